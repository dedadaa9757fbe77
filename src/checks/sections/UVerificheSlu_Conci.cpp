// Shear and torsion check of a member by segments, and the outcome codes and
// combined safety ratios of its segments.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UTaglioResistentePGA.h"
#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

constexpr double PiConci = std::numbers::pi;

// Rebuilds m from scratch with n rows, row i holding nTratti[i] cells set to v. Old contents are
// dropped, a negative count gives an empty row, and an n larger than nTratti makes at() throw.
template <class M>
void Dimensiona(M& m, const TVettI& nTratti, int n, typename M::value_type::value_type v = {})
{
    m.assign(static_cast<std::size_t>(n), {});
    for (int i = 0; i < n; ++i)
        m[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(std::max(nTratti.at(i), 0)), v);
}

// The detailing codes of the spacing and length of the stirrup zones.
struct TCodiciZone {
    // Zero means nothing to report. Inizio can end up as 152 or 156, Fine as 152 or 157 and Mezzo
    // as 153, while Confinamento carries whatever PassoStaffeSezione returned.
    int32_t Inizio = 0, Fine = 0, Mezzo = 0, Confinamento = 0;
};

// Gets the spacing limits from PassoStaffeSezione and the minimum zone length from
// LunghezzeZoneCriticheSezione, then compares the actual layout with them. Both directions write
// the same fields, so exceeding the limit in either one is enough to set a code. Norms other than
// the three tested first return all zeros.
TCodiciZone VerificaPassiZoneStaffe(const TTaglioConciIn& in, const TVettS& dim, char forma, float torsione,
                                    float primo, float mezzo, float ultimo, const TVettS& zone)
{
    TCodiciZone c;
    if (in.Norma != vantor::TNormativa::Eurocodici && in.Norma != vantor::TNormativa::DM2008 && in.Norma != vantor::TNormativa::DM2018)
        return c;
    TPassoStaffeIn p;
    p.Norma = in.Norma;
    p.Tipo = in.TipoElemento;
    p.Forma = forma;
    p.Dim = dim;
    p.nb1 = in.Bracci1;
    p.nb2 = in.Bracci2;
    p.FiL = in.FiL;
    p.FiW = in.FiW;
    p.PassoIniz = in.PassoIniz;
    p.PassoMin = in.PassoMin;
    p.Torsione = torsione;
    p.fck = in.fck;
    p.fyk = in.fyk;
    p.fcd = in.fcd;
    p.fyd = in.fydStaffe;
    p.PassoUtente = in.PassoUtente;
    p.FlagDir1 = in.FlagDir1;
    p.FlagDir2 = in.FlagDir2;
    p.ZonaCritica = in.ZonaCritica;
    p.FlagTorsione = in.FlagTorsione;
    p.Confinamento1 = in.Confinamento1;
    p.Confinamento2 = in.Confinamento2;
    p.SoppressioneDir2 = in.SoppressioneDir2;
    p.Deroga = in.Deroga;
    p.Salta = in.Salta;
    p.FlagPassoUtente = in.FlagPassoUtente;
    p.Classe = in.Classe;
    TPassoStaffeOut o;
    PassoStaffeSezione(p, o);
    c.Confinamento = o.Confinamento;
    // Spacings are rounded to whole millimetres before they reach here.
    auto oltre = [](float s, float limite) { return s > limite + 1e-3f; };
    // Direction 2 is compared only when it is both requested and not suppressed, whereas direction
    // 1 depends on its own flag alone.
    const bool dir2 = in.SoppressioneDir2 == 0 && in.FlagDir2 == 1;
    const std::size_t nz = zone.size();
    const bool critInizio = in.IndicatoreInizio > 0, critFine = in.IndicatoreFine > 0;
    for (int dir = 1; dir <= 2; ++dir) {
        if (dir == 1 && in.FlagDir1 != 1)
            continue;
        if (dir == 2 && !dir2)
            continue;
        const float crit = dir == 1 ? o.CriticoDir1 : o.CriticoDir2;
        const float ord = dir == 1 ? o.OrdinarioDir1 : o.OrdinarioDir2;
        // With three or more zones the two end zones are held to the critical limit whatever the
        // end indicators say, and the interior spacing to the ordinary one.
        if (nz >= 3) {
            if (oltre(primo, crit))
                c.Inizio = 152;
            if (oltre(ultimo, crit))
                c.Fine = 152;
            if (oltre(mezzo, ord))
                c.Mezzo = 153;
        } else if (nz == 2) {
            // With two zones there is no interior one, so each zone takes the critical limit only
            // if the indicator of its own end is positive and the ordinary limit otherwise.
            if (oltre(primo, critInizio ? crit : ord))
                c.Inizio = 152;
            if (oltre(ultimo, critFine ? crit : ord))
                c.Fine = 152;
        } else if (nz == 1) {
            // A single zone covers both ends, so one critical end is enough to impose the critical
            // limit on all of it.
            if (oltre(primo, (critInizio || critFine) ? crit : ord))
                c.Inizio = 152;
        }
    }
    if (nz >= 2) {
        float l2 = 0, l1 = 0;
        LunghezzeZoneCriticheSezione(in.Norma, in.TipoElemento, in.Classe, forma, dim, in.SoppressioneDir2,
                                     (in.Raddoppio1 == 1 || in.Raddoppio2 == 1) ? 1 : 0, in.ZonaCritica, in.L,
                                     in.FiL, in.FiW, l2, l1);
        // The required length is relaxed by 10 before the comparison. With l1 = 600 a zone of 595
        // is accepted, while one of 580 is reported as too short.
        const float l = l1 - 10.0f;
        // A required length greater than the member, or greater than half of it when there are two
        // zones, cannot be fitted, so the length test is skipped.
        if (!(l > in.L) && !(nz == 2 && l > in.L / 2.0f)) {
            // A short first zone replaces any 152 already in Inizio with 156. The last zone is
            // looked at only when the first is long enough, so 156 and 157 are not given together.
            if (zone.front() < l)
                c.Inizio = 156;
            else if (zone.back() < l)
                c.Fine = 157;
        }
    }
    return c;
}

// Reduces the spacings of the whole element to three representative values (first, interior,
// last), has them rated by VerificaPassiZoneStaffe and writes the resulting codes into the first
// row of codici. The caller must supply a non-empty LunghezzeZone, since its first row is read
// here without a test.
void VerificaDettagliStaffeElemento(const TTaglioConciIn& in, const TVettS& dim, char forma, float torsione,
                                    TMatI& codici)
{
    const TMatS& p = in.Passi;
    if (p.empty() || p.front().empty())
        return;
    const float primo = p.front().front();
    const float ultimo = p.at(static_cast<std::size_t>(in.n - 1)).back();
    // Takes the first interior cell of the first row that has at least three cells. If no row is
    // that long, the interior spacing stays equal to the first one.
    float mezzo = primo;
    bool trovato = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.n) && !trovato; ++i)
        for (std::size_t j = 1; j + 1 < p[i].size(); ++j) {
            mezzo = p[i][j];
            trovato = true;
            break;
        }
    for (auto& riga : codici)
        std::fill(riga.begin(), riga.end(), 0);
    const TCodiciZone c =
        VerificaPassiZoneStaffe(in, dim, forma, torsione, primo, mezzo, ultimo, in.LunghezzeZone.front());
    if (codici.empty() || codici.front().empty())
        return;
    auto& r = codici.front();
    // In a row of five cells the codes land in cells 0, 4 and 3: the interior code goes next to
    // the last cell. The size tests keep it from overwriting the end codes in rows of one or two
    // cells.
    if (c.Inizio > 0 || c.Fine > 0 || c.Mezzo > 0) {
        r.front() = c.Inizio;
        if (r.size() > 1)
            r.back() = c.Fine;
        if (r.size() > 2)
            r[r.size() - 2] = c.Mezzo;
    } else if (c.Confinamento >= 1) {
        // The confinement code is shown only when no spacing or length code exists, because both
        // would use the first cell.
        r.front() = c.Confinamento;
    }
}

// Turns failure flags into outcome codes cell by cell: a flag of 1 becomes valore and anything
// else becomes 0. The shape of codici follows falliti.
void Codici(const TMatB& falliti, TMatB& codici, uint8_t valore)
{
    copyMatB(falliti, codici);
    for (auto& riga : codici)
        for (auto& c : riga)
            c = c == 1 ? valore : 0;
}

} // namespace

// Gate to pass before any resistance formula runs. It checks the strengths, the number of
// dimensions the shape needs, their values, and finally the thicknesses that SpessoriMinimiSezione
// derives from them.
bool DatiTaglioValidi(char forma, const TVettS& dim, float fck, float fcd, float fyd)
{
    // Written as negated comparisons so that a NaN strength is refused together with zero and
    // negative ones.
    if (!(fck > 0.0f) || !(fcd > 0.0f) || !(fyd > 0.0f))
        return false;
    std::size_t valori = 0;
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        valori = 3;
        break;
    case TFormaSezione::Circolare:
        valori = 2;
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        valori = 6;
        break;
    case TFormaSezione::DoppioT:
        valori = 9;
        break;
    case TFormaSezione::aCroce:
        valori = 7;
        break;
    default:
        return false;
    }
    // Must come before SpessoriMinimiSezione and dim.back(), which need the values to be present.
    // Extra entries are accepted, and the last one is then the value taken as c.
    if (dim.size() < valori)
        return false;
    for (float v : dim)
        if (!std::isfinite(v) || v < 0.0f)
            return false;
    float t1 = 0, t2 = 0;
    SpessoriMinimiSezione(dim, forma, t1, t2);
    const float c = dim.back();
    // Thickness t1 must be strictly larger than twice the last dimension. With c = 40, t1 = 300
    // passes, but t1 = 80 fails because 80 > 80 is false. The test on dim[0] is waived for
    // circular sections.
    return t1 > 2.0f * c && t2 > 0.0f && (FormaSezione(forma) == TFormaSezione::Circolare || dim[0] > 0.0f);
}

// Finds the single diameter which, given to all the legs, has the same total area as the legs left
// after torsion has taken its share. Only two legs give up area to torsion; the other bracci - 2
// keep the full diameter.
void DiametroEquivalenteStaffeTaglio(int n, int bracci, uint8_t flagTorsione, float fiW, const TVettI& nTratti,
                                     const TMatS& aswTorsione, TMatS& diametri)
{
    Dimensiona(diametri, nTratti, n, 0.0f);
    const double Aphi = PiConci * fiW * fiW / 4.0;
    for (std::size_t i = 0; i < diametri.size(); ++i)
        for (std::size_t j = 0; j < diametri[i].size(); ++j) {
            double fiR = fiW;
            if (flagTorsione == 1) {
                // Torsion may need more than a whole leg. Clamping at zero then leaves no area for
                // shear instead of taking the square root of a negative number.
                const double resto = std::max(0.0, Aphi - aswTorsione.at(i).at(j));
                fiR = std::sqrt(4.0 * resto / PiConci);
            }
            // With fewer than two legs the formula below would count a negative number of inner
            // legs, and with none it would divide by zero.
            if (bracci < 2) {
                diametri[i][j] = static_cast<float>(fiR);
                continue;
            }
            // With fiW = 10, four legs and a torsion share of 28.54, each of the two reduced legs
            // keeps 50 of its 78.54. The total is 2 x 50 + 2 x 78.54 = 257.08, which gives an
            // equivalent diameter of about 9.05.
            const double area = 2.0 * PiConci * fiR * fiR / 4.0 + (bracci - 2) * PiConci * fiW * fiW / 4.0;
            diametri[i][j] = static_cast<float>(std::sqrt(4.0 * area / (bracci * PiConci)));
        }
}

// Runs torsion first, then shear in each direction with the stirrup area torsion leaves, then the
// optional second evaluation. It rewrites in along the way (AzioniA, Forma), so a caller that
// wants to reuse its input must pass a copy.
void VerificaTaglioConciElemento(TTaglioConciIn& in, float& ctgTorsione, TTaglioConciOut& out)
{
    const int n = in.n;
    if (n < 1 || static_cast<std::size_t>(n) > in.nTratti.size())
        throw vantor::ERangeError("numero di aste");
    float ctgIniz = in.CtgTetaIniz, ctgMax = in.CtgTetaMax;
    // A torsion inclination already fixed by the caller collapses the search range to that one
    // value, so that shear and torsion use the same strut angle.
    if (in.FlagTorsione == 1 && ctgTorsione > 0.1f)
        ctgIniz = ctgMax = ctgTorsione;
    // Comes after the torsion rule on purpose: for class A under these two norms the inclination
    // is 1 even if torsion had fixed another value.
    if ((in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018) && in.Classe == 'A')
        ctgIniz = ctgMax = 1.0f;
    const uint8_t raddoppio = (in.Raddoppio1 == 1 || in.Raddoppio2 == 1) ? 1 : 0;
    (void)raddoppio;
    const bool segno = in.Norma == vantor::TNormativa::Norm1 && in.MetodoVerifica == 1;
    ValoriAssolutiSollecitazioni(1, 1, 1, segno ? 0 : 1, segno ? 0 : 1, 1, 1, 1, in.AzioniA);
    Dimensiona(out.CodiciDettagli, in.nTratti, n, 0);

    char forma = in.Forma;
    uint8_t ruotata = 0;
    TVettSmallInt angoli(static_cast<std::size_t>(n), in.Angolo);
    TVettS salvate, dim;
    // Has to precede everything that uses the shape or the dimensions, since forma and dim are
    // taken from here on in their normalised form. The new shape is also written back to in.
    NormalizzaSezioneElemento(n, in.nTratti, in.Sezioni, forma, ruotata, angoli, salvate, dim);
    in.Forma = forma;

    // Filled before the data are validated, so the acting torsion is reported even when the
    // section is rejected. The largest value over all segments goes to the stirrup detailing
    // check.
    Dimensiona(out.T, in.nTratti, n, 0.0f);
    float torsioneMax = 0.0f;
    for (std::size_t i = 0; i < out.T.size(); ++i)
        for (std::size_t j = 0; j < out.T[i].size(); ++j) {
            out.T[i][j] = static_cast<float>(std::fabs(in.AzioniA.at(i).at(j)[5]));
            torsioneMax = std::max(torsioneMax, out.T[i][j]);
        }

    // Data that no formula can take: every segment fails with code 7.
    if (!DatiTaglioValidi(forma, dim, in.fck, in.fcd, in.fydStaffe) || !(in.FiW > 0.0f)) {
        // Gives the main results their full shape, so callers can index them as after a normal
        // run. The zero ratios read as failures. AzioniB extracts and the inclinations are not
        // written on this path and keep what out held on entry.
        for (TMatS* m : {&out.Rapporto1, &out.Rapporto2, &out.RapportoT, &out.RapportoCiclico1,
                         &out.RapportoCiclico2, &out.VRTot1, &out.VRTot2, &out.TRd, &out.VR1, &out.VR2,
                         &out.VRcd1, &out.VRcd2, &out.VRCiclico1, &out.VRCiclico2, &out.TRcd, &out.AswTaglio,
                         &out.AswTorsione})
            Dimensiona(*m, in.nTratti, n, 0.0f);
        EstraiAzioniAssolute(n, in.nTratti, in.AzioniA, out.N, out.V1, out.V2);
        for (TMatB* m : {&out.Codici1, &out.Codici2, &out.CodiciT, &out.CodiciCiclici1, &out.CodiciCiclici2})
            Dimensiona(*m, in.nTratti, n, 0);
        // Replaces the zeros just written by the loop, so the order of these two statements
        // matters.
        Dimensiona(out.Codici1, in.nTratti, n, 52);
        Dimensiona(out.CodiciDettagli, in.nTratti, n, 7);
        return;
    }

    // Torsion goes before shear because its AswT decides how much of each leg remains available to
    // the shear resistance.
    TTorsioneConciOut tor;
    VerificaTorsioneConciElemento(in.Norma, n, in.FlagTorsione, in.fck, in.fcd, in.fydStaffe, in.fydFerri, in.FiW,
                                  in.FiL, in.AreaLongTorsione, forma, in.Passi, out.T, dim, in.nTratti, ctgIniz, ctgMax,
                                  ctgTorsione, tor);
    out.TRcd = tor.TRcd;
    out.TRd = tor.TRd;
    out.RapportoT = tor.Rapporto;
    out.AswTorsione = tor.AswT;

    TMatS fi1, fi2;
    // One matrix for each direction, since the number of legs may differ and the torsion share
    // weighs more when there are few of them.
    DiametroEquivalenteStaffeTaglio(n, in.Bracci1, in.FlagTorsione, in.FiW, in.nTratti, out.AswTorsione, fi1);
    DiametroEquivalenteStaffeTaglio(n, in.Bracci2, in.FlagTorsione, in.FiW, in.nTratti, out.AswTorsione, fi2);

    Dimensiona(out.CodiciT, in.nTratti, n, 0);
    for (std::size_t i = 0; i < out.CodiciT.size(); ++i)
        for (std::size_t j = 0; j < out.CodiciT[i].size(); ++j)
            if (RapportoInsufficiente(out.RapportoT[i][j]))
                out.CodiciT[i][j] = 161;

    // When this condition does not hold, CodiciDettagli keeps the zeros it was given at the start.
    // The emptiness tests protect the access to the first row of LunghezzeZone.
    if (((in.FlagSingola == 0 && in.Confinamento2 == 1) || in.SoppressioneDir2 == 1 || in.Salta == 0) &&
        !in.LunghezzeZone.empty() && !in.LunghezzeZone.front().empty())
        VerificaDettagliStaffeElemento(in, dim, forma, torsioneMax, out.CodiciDettagli);

    EstraiAzioniAssolute(n, in.nTratti, in.AzioniA, out.N, out.V1, out.V2);
    EstraiAzioniAssolute(n, in.nTratti, in.AzioniB, out.NB, out.V1B, out.V2B);

    float nu = in.Nazionali.Nu;
    // Builds the shear input for one direction. It captures by reference, so each call reads
    // ctgIniz and ctgMax as they stand at that moment, and calls made after the choice of the
    // inclination see its outcome.
    auto ingresso = [&](int dir) {
        TTaglioPGAIn p;
        p.Norma = in.Norma;
        p.n = n;
        p.Bracci = dir == 1 ? in.Bracci1 : in.Bracci2;
        p.Direzione = dir;
        p.fck = in.fck;
        p.fcd = in.fcd;
        p.fyd = in.fydStaffe;
        p.FiL = in.FiL;
        p.AlfaCw = in.Nazionali.AlfaCw;
        p.PassoStep = in.PassoStep;
        p.CtgTetaIniz = ctgIniz;
        p.CtgTetaMax = ctgMax;
        p.MuDeltaPl = in.MuDeltaPl;
        p.L = in.L;
        p.Classe = in.Classe;
        p.FlagContributo = in.ZonaCritica;
        p.FlagSingola = in.FlagSingola;
        p.FlagNu = in.Nazionali.NuDato;
        p.FlagCiclico = in.FlagCiclico;
        p.Forma = forma;
        p.nTratti = in.nTratti;
        p.FiW = dir == 1 ? fi1 : fi2;
        p.Passi = in.Passi;
        p.NAlfa = out.N;
        p.NCiclico = out.NB;
        p.VSd = dir == 1 ? out.V1 : out.V2;
        p.VCiclico = dir == 1 ? out.V1B : out.V2B;
        p.ArmTot = in.ArmTot;
        p.Dim = dim;
        return p;
    };
    // Looks at both directions together and must stay ahead of the two calls to direzione, which
    // take their inclination range from here.
    ScegliInclinazioneBielleGovernante(ingresso(1), ingresso(2), nu, ctgIniz, ctgMax);

    auto direzione = [&](int dir, uint8_t flag, TMatS& VRTot, TMatS& VRcd, TMatS& VR, TMatS& VRCic, TMatS& rapp,
                         TMatS& rappCic, float& ctg, TMatB& codici, TMatB& codiciCic) {
        if (flag == 1) {
            TTaglioPGAOut o;
            PGA_CalcoloTaglioResistente(ingresso(dir), nu, o);
            VRTot = o.VRTot;
            VRcd = o.VRcd;
            VR = o.VR;
            VRCic = o.VRCiclico;
            rapp = o.Rapporto;
            rappCic = o.RapportoCiclico;
            ctg = o.CtgTeta;
            Codici(o.Falliti, codici, 52);
            Codici(o.FallitiCiclici, codiciCic, 222);
        } else {
            // A direction that is not requested gets zero resistances but the not-verified ratio
            // and zero codes, so that it is not mistaken for a failure. Its ctg is left untouched.
            for (TMatS* m : {&VRTot, &VRcd, &VR, &VRCic})
                Dimensiona(*m, in.nTratti, n, 0.0f);
            Dimensiona(rapp, in.nTratti, n, RapportoNonVerificato);
            Dimensiona(rappCic, in.nTratti, n, RapportoNonVerificato);
            Dimensiona(codici, in.nTratti, n, 0);
            Dimensiona(codiciCic, in.nTratti, n, 0);
        }
    };
    direzione(1, in.FlagDir1, out.VRTot1, out.VRcd1, out.VR1, out.VRCiclico1, out.Rapporto1, out.RapportoCiclico1,
              out.CtgTeta1, out.Codici1, out.CodiciCiclici1);
    direzione(2, in.FlagDir2, out.VRTot2, out.VRcd2, out.VR2, out.VRCiclico2, out.Rapporto2, out.RapportoCiclico2,
              out.CtgTeta2, out.Codici2, out.CodiciCiclici2);

    // Splits the area of one leg between shear and torsion. With FiW = 8 the leg has 50.27: a
    // torsion need of 20 leaves 30.27 for shear, while a need of 60 is capped at 50.27 and leaves
    // 0.
    const float Aphi = static_cast<float>(PiConci * in.FiW * in.FiW / 4.0);
    out.AswTaglio = out.AswTorsione;
    for (std::size_t i = 0; i < out.AswTaglio.size(); ++i)
        for (std::size_t j = 0; j < out.AswTaglio[i].size(); ++j) {
            out.AswTaglio[i][j] = std::max(0.0f, Aphi - out.AswTorsione[i][j]);
            out.AswTorsione[i][j] = std::min(out.AswTorsione[i][j], Aphi);
        }

    // Repeats the shear check on AzioniC with the strengths fcd2 and fyd2. Torsion is not
    // recomputed, so the equivalent diameters of the first evaluation are used again.
    if (in.SecondaValutazione == 1) {
        EstraiAzioniAssolute(n, in.nTratti, in.AzioniC, out.NC, out.V1C, out.V2C);
        auto seconda = [&](int dir, uint8_t flag, float ctg, TMatS& VRTot, TMatS& VRcd, TMatS& VR, TMatS& rapp,
                           TMatB& codici) {
            if (flag != 1) {
                Dimensiona(codici, in.nTratti, n, 0);
                Dimensiona(rapp, in.nTratti, n, RapportoNonVerificato);
                return;
            }
            TTaglioPGAIn p = ingresso(dir);
            p.fcd = in.fcd2;
            p.fyd = in.fyd2;
            p.FlagCiclico = 0;
            // Both ends of the range are set to the inclination found by the first evaluation, so
            // this run verifies that strut angle and does not look for another.
            p.CtgTetaIniz = p.CtgTetaMax = ctg;
            p.NAlfa = out.NC;
            p.NCiclico = out.NC;
            p.VSd = dir == 1 ? out.V1C : out.V2C;
            p.VCiclico = p.VSd;
            TTaglioPGAOut o;
            PGA_CalcoloTaglioResistente(p, nu, o);
            VRTot = o.VRTot;
            VRcd = o.VRcd;
            VR = o.VR;
            rapp = o.Rapporto;
            Codici(o.Falliti, codici, 52);
        };
        seconda(1, in.FlagDir1, out.CtgTeta1, out.VRTot1C, out.VRcd1C, out.VR1C, out.Rapporto1C, out.Codici1C);
        seconda(2, in.FlagDir2, out.CtgTeta2, out.VRTot2C, out.VRcd2C, out.VR2C, out.Rapporto2C, out.Codici2C);
    }
}

// ---------------------------------------------------------------------------

void CodiciEsitoDaCoefficienti(const TVettS& A, const TVettS& B, const TVettS& C, const TVettS& D, const TVettS& E,
                               const TVettS& F, int32_t& K1, int32_t& K2, int32_t& K3, int32_t& K4)
{
    // An empty vector has no insufficient ratio, so passing one disables its test.
    auto qualcuno = [](const TVettS& v) {
        return std::any_of(v.begin(), v.end(), [](float x) { return RapportoInsufficiente(x); });
    };
    // The codes are written only on failure and never reset here. The caller must initialise them,
    // and a code from an earlier call survives a successful one.
    if (qualcuno(A) || qualcuno(B))
        K1 = 52;
    if (qualcuno(C))
        K2 = 161;
    if (qualcuno(D))
        K3 = 59;
    if (qualcuno(E) || qualcuno(F))
        K4 = 52;
}

// Keeps only the first row of each matrix; at(0) throws if a matrix has no rows.
void EstraiPrimeRighe(const TMatS& M1, const TMatS& M2, const TMatS& M3, const TMatS& M4, TVettS& v1, TVettS& v2,
                      TVettS& v3, TVettS& v4)
{
    v1 = M1.at(0);
    v2 = M2.at(0);
    v3 = M3.at(0);
    v4 = M4.at(0);
}

namespace {
// 1/(|V/VR| + |T/TR|); the torsion term is left out when |TR| ≤ 1 and a zero
// resistance with a demand counts as a failed segment (ratio 0).
float InterazioneDirezione(double V, double VR, double T, double TR)
{
    double t = 0.0;
    if (VR != 0.0)
        t += std::fabs(V / VR);
    else if (V != 0.0)
        return 0.0f;
    // With V = 60, VR = 100, T = 10 and TR = 50 the sum is 0.6 + 0.2 = 0.8 and the returned ratio
    // is 1.25.
    if (std::fabs(TR) > 1.0)
        t += std::fabs(T / TR);
    // Practically no demand: returning the not-verified ratio avoids dividing by a value near
    // zero.
    if (std::fabs(t) <= 1e-5)
        return RapportoNonVerificato;
    return static_cast<float>(1.0 / t);
}
} // namespace

// The torsion term enters both directions in full, and the worse of the two ratios is kept for
// each segment. All input matrices must cover the shape given by conteggi, otherwise at() throws.
void CoefficientiInterazioneTaglioTorsione(int n, const TVettI& conteggi, const TMatS& V1, const TMatS& V2,
                                           const TMatS& VR1, const TMatS& VR2, const TMatS& T, const TMatS& TR,
                                           TMatS& R)
{
    Dimensiona(R, conteggi, n, 0.0f);
    for (std::size_t i = 0; i < R.size(); ++i)
        for (std::size_t j = 0; j < R[i].size(); ++j) {
            const float r1 = InterazioneDirezione(V1.at(i).at(j), VR1.at(i).at(j), T.at(i).at(j), TR.at(i).at(j));
            const float r2 = InterazioneDirezione(V2.at(i).at(j), VR2.at(i).at(j), T.at(i).at(j), TR.at(i).at(j));
            R[i][j] = std::min(r1, r2);
        }
}

// Does nothing unless modo is 1, leaving codes and map as they were. The codes summarise only the
// first row of each matrix, whereas the map covers every row.
void CombinaEsitiSezioni(int n, uint8_t modo, const TVettI& conteggi, const TMatS& V1, const TMatS& V2,
                         const TMatS& VR1, const TMatS& VR2, const TMatS& T, const TMatS& TR, const TMatS& R1,
                         const TMatS& R2, const TMatS& RT, int32_t& K1, int32_t& K2, int32_t& K3, int32_t& K4,
                         TMatB& mappa)
{
    if (modo != 1)
        return;
    TMatS R;
    CoefficientiInterazioneTaglioTorsione(n, conteggi, V1, V2, VR1, VR2, T, TR, R);
    TVettS a, b, c, d;
    EstraiPrimeRighe(R1, R2, RT, R, a, b, c, d);
    // The last two vectors are empty, so K4 keeps the value it came in with.
    CodiciEsitoDaCoefficienti(a, b, c, d, {}, {}, K1, K2, K3, K4);
    Dimensiona(mappa, conteggi, n, 0);
    for (std::size_t i = 0; i < mappa.size(); ++i)
        for (std::size_t j = 0; j < mappa[i].size(); ++j) {
            // Written as a conjunction of passing tests, so a NaN ratio marks the segment as
            // failed (1).
            const bool ok = R1.at(i).at(j) >= 1.0f && R2.at(i).at(j) >= 1.0f && RT.at(i).at(j) >= 1.0f &&
                            R[i][j] >= 1.0f;
            mappa[i][j] = ok ? 0 : 1;
        }
}

} // namespace checks
