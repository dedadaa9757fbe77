/*
 * Checks a wall as a plate in two ways: VerificaLastraParetePiastre chooses bar diameters and
 * spacings, while CalcolaArmaturaLastraParete tests the bars already held in the output. Both
 * validate the input, turn loads into face stresses, find the tensions left to the steel and
 * convert them into steel ratios. Results and one-byte error codes gather in one
 * TDatiOutProgParete_Ec2, which later steps read back, so the section data must come after the
 * bars are known. Verificata reduces the codes to pass or fail and TestoCodiceLastraParete words
 * them in Italian. Lengths are in cm, bar diameters in mm, stresses in daN/cm².
 */
#include "checks/walls/UVerificaPareteGenerica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/walls/UProgettoPareti.h"

namespace checks {

namespace {

// Dividing by 20 turns a diameter in mm into a radius in cm, so the area comes out in cm²: d = 12
// gives π · 0.6² = 1.131.
double AreaBarraLastra(int d) { return std::numbers::pi * (d / 20.0) * (d / 20.0); }

// coeffSic of a stress record: the limit over the value, 1000 for a value
// within 0.01 of zero.
double CoeffVerificaTensione(double calc, double confronto)
{
    return std::fabs(calc) <= 0.01 ? 1000.0 : std::fabs(confronto) / std::fabs(calc);
}

// Keeps the load's index and its whole stress state beside the two compared values, so the
// governing case can be traced back. It overwrites blindly; the callers decide whether the new
// value is worse than the stored one.
void RegistraVerificaTensione(T_Ver_Tensioni& r, int i, const TTensLas_Prover& p, double calc, double confronto)
{
    r.nunCdc = i;
    r.TensLas_Prover = p;
    r.ValoreCalc = calc;
    r.ValoreConfronto = confronto;
    r.coeffSic = CoeffVerificaTensione(calc, confronto);
}

void InizializzaVerificaTensione(T_Ver_Tensioni& r) { r = T_Ver_Tensioni{}; }

void AzzeraVerCapPortante(TRecordVerCapPortante& r)
{
    // A factor of 1000 reads as amply satisfied, so a record that no load ever writes to does not
    // look like a failed check.
    for (T_Ver_Tensioni* v : {&r.T_SigmaC_Max, &r.T_Tau_XY_MAx, &r.T_SigmaX_fcd, &r.T_SigmaY_fcd, &r.T_SigmaX_ftdx,
                              &r.T_SigmaY_ftdy, &r.T_A218, &r.T_A219})
        v->coeffSic = 1000;
}

using CodGen = checkdata::TPareteGen::Codice;

// Returns a reference into the code array, with the enum value as index, so the same call serves
// to clear a byte and to set it.
uint8_t& CodiceLastra(TDatiOutProgParete_Ec2& out, CodGen c) { return out.RecordCodiciErrori[static_cast<std::size_t>(c)]; }

bool FinitoLastra(double v) { return std::isfinite(v); }

} // namespace

void AggiungiCaricoLastraParete(TArrayCarichi_LasPia& lista, const std::array<double, 8>& d)
{
    // The order of the eight numbers is a contract with the caller: three membrane forces, three
    // moments, then two shears. Swapping two entries would still compile and would silently change
    // the stresses.
    TCarichi_LasPia c;
    c.fxx = static_cast<float>(d[0]);
    c.fyy = static_cast<float>(d[1]);
    c.f_XY = static_cast<float>(d[2]);
    c.m_xx = static_cast<float>(d[3]);
    c.m_yy = static_cast<float>(d[4]);
    c.m_xy = static_cast<float>(d[5]);
    c.Vxz = static_cast<float>(d[6]);
    c.Vyz = static_cast<float>(d[7]);
    lista.push_back(c);
}

bool TDatiOutProgParete_Ec2::Verificata() const
{
    // The bytes for a diameter above the user's maximum and for a spacing below the user's minimum
    // are left out of this list: they are reported, but a wall carrying only those still passes.
    for (CodGen c : {CodGen::byte_Ris_Prog_Vert, CodGen::byte_Ris_Prog_Orizz, CodGen::byte_PercArmVert_Sup_PrescrNorm,
                  CodGen::byte_PercArmOrizz_Sup_PrescrNorm, CodGen::byte_NotPossibleDispArmVert_Comptbl_PrescrNorm,
                  CodGen::byte_NotPossibleDispArmOrizz_Comptbl_PrescrNorm, CodGen::byte_ControlloTensioneCls,
                  CodGen::byte_ControlloTensioneTau_yx, CodGen::byte_ControlloTensioni})
        if (RecordCodiciErrori[static_cast<std::size_t>(c)] != 0)
            return false;
    return true;
}

bool PareteGenericaRifiutata(const checkdata::TPareteGen& g)
{
    // A refused wall is one that was never really checked, as opposed to one checked and found
    // insufficient. RifiutaLastra writes its code into this byte, so looking at this byte alone is
    // enough to tell the two apart.
    switch (g.Cod(checkdata::TPareteGen::byte_Ris_Prog_Vert)) {
    case CodPareteCASenzaModello:
    case CodPareteCASollecitazioni:
    case CodPareteCAFerriRilevati:
    case CodLastraSenzaRisultati:
    case CodLastraGeometria: return true;
    default: return false;
    }
}

std::string TestoCodiceLastraParete(uint8_t codice)
{
    // Zero means no error and gives an empty text. A code without a case falls through to the
    // generic sentence at the end, where the byte is promoted to int and so prints as a number,
    // not as a character.
    switch (codice) {
    case 0: return "";
    case CodLastraTensioni: return "I valori delle tensioni di calcolo sono superiori a quanto prescritto dalle norme";
    case CodLastraPercVert:
        return "La quantità d'armatura verticale necessaria è superiore a quanto prescritto dalle norme";
    case CodLastraPercOrizz:
        return "La quantità d'armatura orizzontale necessaria è superiore a quanto prescritto dalle norme";
    case CodLastraDispVert:
        return "Non è possibile definire una disposizione d'armatura verticale compatibile con le prescrizioni di "
               "normativa";
    case CodLastraDispOrizz:
        return "Non è possibile definire una disposizione d'armatura orizzontale compatibile con le prescrizioni di "
               "normativa";
    case CodLastraFiVert:
        return "Il diametro di progetto delle armature verticali è superiore al diametro massimo definito "
               "dall'utente in fase d'input";
    case CodLastraFiOrizz:
        return "Il diametro di progetto delle armature orizzontali è superiore al massimo definito dall'utente in "
               "fase d'input";
    case CodLastraCls:
        return "Il valore della tensione del calcestruzzo è superiore al limite previsto dalle prescrizioni di "
               "normativa";
    case CodLastraTau:
        return "Il valore della tensione di taglio è superiore al limite previsto dalle prescrizioni di normativa";
    case CodLastraPassoVert:
        return "L'interasse di progetto dell'armatura verticale è inferiore all'interasse minimo definito "
               "dall'utente";
    case CodLastraPassoOrizz:
        return "L'interasse di progetto dell'armatura orizzontale è inferiore all'interasse minimo definito "
               "dall'utente";
    case CodLastraSenzaRisultati:
        return "Risultati del calcolo assenti per le piastre della parete: parete non verificata.";
    case CodLastraGeometria:
        return "Spessore, lunghezza o materiali della parete non validi: parete non verificata.";
    case CodGruppoSenzaBarre:
        return "Pareti senza armatura verticale: sezione non verificabile a pressoflessione, parete non verificata.";
    case CodGruppoGeometria:
        return "Sezione delle pareti degenere (una parete di lunghezza o spessore nulli): parete non verificata.";
    // The wall's own refusals the plate check shares with the wall check.
    case CodPareteCASenzaModello:
    case CodPareteCASollecitazioni:
    case CodPareteCAFerriRilevati: return TestoCodicePareteCA(codice);
    default: break;
    }
    return "Verifica non soddisfatta (codice " + std::to_string(codice) + ").";
}

// ---------------------------------------------------------------------------
// Layout rules.

TLimitiPercentualiLastra PercentualiLimiteArmaturaLastra(vantor::TNormativa sel, bool circ, bool ignora, double H, double L,
                                                         double t)
{
    // The limits are fractions of the section, and callers multiply them by 100 to show
    // percentages. With the prescriptions ignored the minimum is zero, so only the stresses ask
    // for steel.
    if (ignora)
        return {0, 0.2, 0, 0.2};
    // A wall much taller than its larger plan side is held to the higher minimum. With L = 60 and
    // t = 30 the threshold is 240 cm, so H = 300 gives 0.01; with L = 100 it is 400 cm and the
    // same height gives 0.0025.
    if (sel == vantor::TNormativa::Norm0 || (sel == vantor::TNormativa::Norm1 && circ))
        return {H > 4 * std::max(L, t) ? 0.01 : 0.0025, 0.04, 0, 0.1};
    switch (sel) {
    case vantor::TNormativa::Norm1: return {0.003, 0.06, 0.003, 0.06};
    case vantor::TNormativa::Norm2: return {0.003, 0.25, 0.003, 0.25};
    case vantor::TNormativa::Eurocodici: return {0.002, 0.04, 0.001, 0.04};
    // D.M. 2008 and 2018 alike: 0.2 % of the section each way, at most 4 %
    // (NTC 2018 §4.1.6.1.4, §7.4.6.2.4).
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018: return {0.002, 0.04, 0.002, 0.04};
    default: return {0.005, 0.04, 0.002, 0.04};
    }
}

namespace {

// A diameter above a tenth of the thickness (mm against cm: d/10 > t/10)
// becomes 10 floor(t/10) mm.
TLimitiDiametro LimitiDiametro(uint8_t fiMin, uint8_t fiMax, bool estendi, bool ignora, vantor::TNormativa sel, double t)
{
    if (ignora || sel == vantor::TNormativa::Eurocodici)
        return {fiMin, fiMax, fiMax};
    const double lim = 10 * std::floor(t / 10);
    // The clamp comes before the cast because a thick wall can exceed what a byte holds: t = 300
    // gives 300 mm, which is cut to 255 instead of wrapping.
    const uint8_t l = static_cast<uint8_t>(std::clamp(lim, 0.0, 255.0));
    TLimitiDiametro r{fiMin, fiMax, fiMax};
    if (fiMin > t)
        r.Min = l;
    if (fiMax > t)
        r.Max = l;
    // Sup is how far the search may go past Max when the user allows it, up to 24 mm but within
    // the thickness rule. With t = 25 and fiMax = 16, l is 20, so Sup becomes 20; without the
    // extension it stays 16.
    r.Sup = estendi ? std::max<uint8_t>(r.Max, std::min<uint8_t>(24, l)) : r.Max;
    return r;
}

} // namespace

TLimitiDiametro LimitiDiametroArmaturaVerticale(uint8_t fiMin, uint8_t fiMax, bool estendi, bool limita, bool ignora,
                                               vantor::TNormativa sel, double t)
{
    // Here the thickness sets no bound and the search may reach at least 24 mm.
    // VerificaLastraParetePiastre passes limita as true, so its vertical bars take the thickness
    // rule below instead.
    if (!ignora && sel != vantor::TNormativa::Eurocodici && !limita)
        return {fiMin, fiMax, std::max<uint8_t>(24, fiMax)};
    return LimitiDiametro(fiMin, fiMax, estendi, ignora, sel, t);
}

TLimitiDiametro LimitiDiametroArmaturaOrizzontale(uint8_t fiMin, uint8_t fiMax, bool estendi, bool ignora,
                                                 vantor::TNormativa sel, double t)
{
    return LimitiDiametro(fiMin, fiMax, estendi, ignora, sel, t);
}

void LimitiInterasseArmaturaLastra(vantor::TNormativa sel, bool ignora, bool cap30, bool cap3t, double t, double& interMax,
                                   double& interMin)
{
    if (ignora)
        return;
    if (sel == vantor::TNormativa::Eurocodici) {
        // EN 1992-1-1 9.6.2(3): at most 3 t and 400 mm.
        interMax = std::min(interMax, 40.0);
        // The minimum is lowered with the same caps as the maximum, so a user minimum that did not
        // exceed the maximum still does not afterwards. With t = 12 and cap3t, a range of 38 to 50
        // collapses to 36 and 36.
        interMin = std::min(interMin, 40.0);
        if (cap3t) {
            interMax = std::min(interMax, 3 * t);
            interMin = std::min(interMin, 3 * t);
        }
        return;
    }
    if (cap30) {
        // NTC 2018 §7.4.6.2.4: at most 30 cm.
        interMax = std::min(interMax, 30.0);
        interMin = std::min(interMin, 30.0);
    }
}

double PercentualeArmaturaPerFaccia(int d, double s, double t, double l)
{
    // Written as negated comparisons so that a NaN also ends here. No bar, no spacing or no
    // section counts as no steel, which keeps the division below defined.
    if (!(s > 0) || !(l > 0) || !(t > 0) || d <= 0)
        return 0;
    // Only whole bars count, and the section is taken no deeper than 30 cm. For d = 12, s = 20, l
    // = 100 and t = 25 this is 5 · 1.131 / 2500 = 0.00226; with t = 40 the divisor is 3000 and the
    // ratio 0.00188.
    return std::floor(l / s) * AreaBarraLastra(d) / (l * std::min(30.0, t));
}

// Starts from the widest spacing and tightens it until one face reaches the ratio meta, so the
// first hit uses the fewest bars. With d = 8, t = 20, interMax = 30 and meta = 0.001, spacings 30
// to 26 give 3 bars per metre and 0.00075; 25 gives 4 bars and 0.001005, and is taken. A meta of
// zero accepts interMax at once.
TSceltaInterasse ScegliInterasseBarre(int d, int fiMaxUtente, double t, double interMax, double interMinUtente,
                                      double meta)
{
    TSceltaInterasse r;
    // A bar thinner than the user's largest may not go below the user's spacing, since a thicker
    // bar can still be tried. From the largest diameter upward the floor is the bars' own minimum,
    // so the user's spacing may be undercut and reported.
    const double g = d < fiMaxUtente ? interMinUtente : InterasseMinimoBarreParete(d);
    double s = interMax;
    // The spacing falls by 1 cm down to the user's least, then by 0.2 cm
    // down to the bars' own least; never to zero.
    for (int n = 0; n < 100000 && s > 1e-9; ++n) {
        const double ro = PercentualeArmaturaPerFaccia(d, s, t, 100);
        r.Percentuale = ro;
        if (ro >= meta) {
            r.Interasse = s;
            // Reaching the ratio is not enough, because a 1 cm step can jump past the floor.
            // Starting from 30.5 with a floor of 10, the search goes from 10.5 to 9.5, and a ratio
            // first met there is refused.
            r.Trovato = s >= g - 1e-9;
            return r;
        }
        if (s > interMinUtente + 1e-9)
            s -= 1;
        else if (s <= g + 1e-9)
            return r;
        else
            s -= 0.2;
    }
    return r;
}

// Designs the two layers independently with the same routine, each from its own limits and its
// required ratio for one face. The error codes belong to the layer, so one direction can fail
// while the other gets its bars.
TProgettoStrati ProgettaDiametriEInterassi(const TLimitiStrato& v, const TLimitiStrato& h, double t, double metaRoV,
                                           double /*roVMax*/, double metaRoH, double /*roHMax*/)
{
    TProgettoStrati r;
    auto strato = [&](const TLimitiStrato& l, double meta, uint8_t& fi, double& passo, double& ro, uint8_t& codFi,
                      uint8_t& codPasso, uint8_t& codDisp, uint8_t cFi, uint8_t cPasso, uint8_t cDisp) {
        bool trovato = false;
        // Diameters rise by 2 mm from at least 6, and the first one with an admissible spacing
        // wins, so the thinnest workable bar is chosen even if a thicker one would allow wider
        // spacing.
        for (int d = std::max<int>(l.Fi.Min, 6); !trovato && d <= l.Fi.Sup; d += 2) {
            const auto s = ScegliInterasseBarre(d, l.FiMaxUtente, t, l.InterMax, l.InterMin, meta);
            ro = s.Percentuale;
            if (s.Trovato) {
                trovato = true;
                fi = static_cast<uint8_t>(d);
                passo = s.Interasse;
                // Both codes compare with the user's own wishes. A diameter between the user's
                // maximum and Sup is still used, only flagged; the same holds for a spacing below
                // InterMin.
                codFi = d > l.FiMaxUtente ? cFi : 0;
                codPasso = s.Interasse < l.InterMin - 1e-9 ? cPasso : 0;
            }
        }
        // The last ratio tried is discarded, so that a layer without a layout counts as having no
        // steel. VerificaTensioniArmatura then gives it a factor of 0 whenever there is tension to
        // carry.
        if (!trovato) {
            codDisp = cDisp;
            ro = 0;
        }
    };
    strato(v, metaRoV, r.FiV, r.PassoV, r.RoFacciaV, r.Cod76, r.Cod98, r.Cod74, CodLastraFiVert, CodLastraPassoVert,
           CodLastraDispVert);
    strato(h, metaRoH, r.FiH, r.PassoH, r.RoFacciaH, r.Cod77, r.Cod99, r.Cod75, CodLastraFiOrizz, CodLastraPassoOrizz,
           CodLastraDispOrizz);
    return r;
}

TDatiLegatureLastra ProgettaLegatureLastra(const TDAtiInputLastra_Ec2& /*in*/, const TDatiOutProgParete_Ec2& out)
{
    // The ties follow the main bars, so the design spacings must already be in the output when
    // this runs.
    const auto& v = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    const auto& o = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    TDatiLegatureLastra l;
    // NTC 2018 §7.4.6.2.4: at least 9 ties per m².
    l.NumLegature_X_mq = 9;
    l.Diametro = 6;
    l.Interax_Vert_ZonaConf = l.Interax_Vert_NOTNOTConf = o.InteraxProgetto;
    l.NumBarreNonLegate_ZonaConf = NumeroBarreNonLegate(9, v.InteraxProgetto, o.InteraxProgetto);
    return l;
}

// ---------------------------------------------------------------------------
// Stresses.

std::vector<TTensLas> TensioniLastraDaCarichi(const TArrayCarichi_LasPia& carichi, double t)
{
    std::vector<TTensLas> r;
    r.reserve(carichi.size());
    // Section modulus of a strip of unit width. With t = 20 it is 66.7, so a moment of 1000 gives
    // 15 at the faces. Callers validate t beforehand, since it is also a divisor.
    const double w = t * t / 6;
    for (const auto& c : carichi) {
        TTensLas s;
        // The axes swap here: the load's yy components become the X stresses and its xx components
        // the Y stresses. From this point X is the direction of the vertical bars and Y that of
        // the horizontal ones.
        s.sigma_X_f = c.fyy / t;
        s.sigma_Y_f = c.fxx / t;
        s.Tau_XY_f = c.f_XY / t;
        s.sigma_X_M = c.m_yy / w;
        s.sigma_Y_M = c.m_xx / w;
        r.push_back(s);
    }
    return r;
}

// Splits a face's stress state, tension positive, into the tensions left to the two bar directions
// and the compression in the concrete. For sx = -5, sy = 10 and tau = 8 the first branch gives 3,
// 18 and 16. For sx = -20, sy = 5 and tau = 8 the second gives 0, 5 + 64/20 = 8.2 and 20 · 1.16 =
// 23.2.
void ArmaturaMembranaDaTensioni(double sx, double sy, double tau, double& ftdx, double& ftdy, double& sc)
{
    const double a = std::fabs(tau);
    const bool xMin = sy >= sx;
    const double smin = xMin ? sx : sy, smax = xMin ? sy : sx;
    double fMin, fMax;
    if (smin >= -a) {
        // EN 1992-1-1 (F.2), (F.3): both layers in tension, the struts at 45°.
        fMin = smin + a;
        fMax = smax + a;
        sc = 2 * a;
    } else {
        // (F.4), (F.5): the strong compression carries the shear.
        fMin = 0;
        // The divisor cannot be zero, because smin lies below -a. The result can be negative when
        // both directions are compressed; VerificaTensioniLastra keeps only values above zero, so
        // such a state asks for no steel.
        fMax = smax + tau * tau / std::fabs(smin);
        const double q = tau / smin;
        sc = std::fabs(smin) * (1 + q * q);
    }
    // The formulas worked on the smaller and the larger stress, so the two tensions are now handed
    // back to the axes they came from.
    ftdx = xMin ? fMin : fMax;
    ftdy = xMin ? fMax : fMin;
}

double RckDaTensioneAmmissibile(double sigmaAmm) { return 4 * (sigmaAmm - 60) + 150; }

void TauC0TauC1(double Rck, double& tauC0, double& tauC1)
{
    // D.M. 9 January 1996 §3.1.4 (daN/cm²).
    tauC0 = 4 + (Rck - 150) / 75;
    tauC1 = 14 + (Rck - 150) / 35;
}

double TauLimiteLastra(vantor::TNormativa sel, bool statiLimite, double fck, double fcd, double sigmaAmm)
{
    const double f = fck / 10; // N/mm²
    // The power law works in N/mm² and the final 10 returns to daN/cm²: fck = 250 gives 21.5. The
    // max keeps a negative strength from producing a NaN through the fractional power.
    if (statiLimite && (sel == vantor::TNormativa::DM2008 || sel == vantor::TNormativa::DM2018))
        return 1.2 * 0.7 * 0.3 * std::pow(std::max(f, 0.0), 2.0 / 3.0) * 10;
    if (statiLimite && (sel == vantor::TNormativa::Norm0 || sel == vantor::TNormativa::Norm1 || sel == vantor::TNormativa::Eurocodici)) {
        const double nu = std::max(0.5, 0.7 - f / 200);
        // The smaller of two shear limits applies, and a strength of zero or less gives no shear
        // capacity rather than a division by zero. With fck = 250 and fcd = 140, nu is 0.575 and
        // the limits are 28 and 40.25, so 28 governs.
        return std::min(f > 0 ? fcd / std::sqrt(f) : 0.0, nu * fcd / 2);
    }
    // Reached by the allowable stress method under every norm, and by limit states under a norm
    // not handled above. It depends only on sigmaAmm, not on fck or fcd.
    double c0, c1;
    TauC0TauC1(RckDaTensioneAmmissibile(sigmaAmm), c0, c1);
    return c1;
}

bool ControlloTensioniCls(double sigmaC, double fcd) { return sigmaC <= fcd; }

void ControlloFormuleA218A219(const TTensLas_Prover& q, double fcd, double& a218, double& a219)
{
    // Both conditions are met when the result is not positive. With the tensions from
    // ArmaturaMembranaDaTensioni the product equals tau² in either branch, so a218 is zero apart
    // from rounding.
    a218 = q.tau * q.tau - (q.ftdx - q.sigmaX) * (q.ftdy - q.sigmaY);
    a219 = q.tau * q.tau - (fcd - q.sigmaX) * (fcd - q.sigmaY);
}

void ControlloCapacitaPortanteLastra(const TTensLas_Prover& q, double fck, double fcd, TDatiOutProgParete_Ec2& out,
                                     double& a218, double& a219)
{
    // The membrane's capacity: the concrete, the shear, the two yield
    // conditions of the orthogonal net (EN 1992-2 (A2.18), (A2.19)).
    const double f = fck / 10;
    const double nu = std::max(0.5, 0.7 - f / 200);
    // This routine only raises codes and never clears them, so one good face cannot hide an
    // earlier bad one. VerificaTensioniLastra resets the bytes once before its loop.
    if (!ControlloTensioniCls(q.sigmaC, fcd))
        CodiceLastra(out, CodGen::byte_ControlloTensioneCls) = CodLastraCls;
    const double tLim = std::min(f > 0 ? fcd / std::sqrt(f) : 0.0, nu * fcd / 2);
    if (!(std::fabs(q.tau) <= tLim))
        CodiceLastra(out, CodGen::byte_ControlloTensioneTau_yx) = CodLastraTau;
    ControlloFormuleA218A219(q, fcd, a218, a219);
    // The 0.001 margin absorbs rounding, as a218 normally sits right on its boundary. The tests of
    // ftdx and ftdy against the stresses are needed because two negative factors would give a
    // positive product and satisfy the formula by mistake.
    const bool ok = a218 <= 0.001 && a219 <= 0.001 && nu * fcd / 2 >= std::fabs(q.tau) && q.ftdx >= q.sigmaX &&
                    q.ftdy >= q.sigmaY && q.sigmaX >= -fcd && q.sigmaY >= -fcd;
    if (!ok)
        CodiceLastra(out, CodGen::byte_ControlloTensioni) = CodLastraTensioni;
}

void VerificaTensioniLastra(const TDAtiInputLastra_Ec2& in, const std::vector<TTensLas>& tens, double fck,
                            double fcd, TDatiOutProgParete_Ec2& out, double& ftdxMax, double& ftdyMax)
{
    const vantor::TNormativa sel = in.BTipo_Norm;
    const double tauLim =
        TauLimiteLastra(sel, in.BVerSLimite, fck, fcd, in.Dati_Materiali.Dati_RES_Cls.SigmaAmm);
    // Starting from zero means only tension can raise these maxima: a wall compressed everywhere,
    // or without loads, leaves both at zero and asks for no steel by stress.
    ftdxMax = ftdyMax = 0;
    double scMax = 0, tauMax = 0;
    // Only the three stress bytes and the stress records are reset, since the caller's other codes
    // and the bars must survive this call. Without the reset, results of an earlier run would
    // remain in the output.
    CodiceLastra(out, CodGen::byte_ControlloTensioneCls) = 0;
    CodiceLastra(out, CodGen::byte_ControlloTensioneTau_yx) = 0;
    CodiceLastra(out, CodGen::byte_ControlloTensioni) = 0;
    auto& rv = out.RecordVerCapPortante;
    rv = TRecordVerCapPortante{};
    AzzeraVerCapPortante(rv);
    auto& dv = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    auto& dh = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    dv.DatiTensioni = {};
    dh.DatiTensioni = {};
    dv.ftd_Prog = dh.ftd_Prog = 0;
    const bool capacita = sel == vantor::TNormativa::Norm0 && in.B_Ver_Capac_Sopp_CombTens;
    bool visti[6] = {};
    for (std::size_t i = 0; i < tens.size(); ++i) {
        const auto& s = tens[i];
        const int ii = static_cast<int>(i);
        // With the shear check switched off tau is zero everywhere, so it also drops out of the
        // steel tensions and the concrete compression, not only out of the shear test.
        const double tau = in.BEffVer_Taglio ? s.Tau_XY_f : 0.0;
        TTensLas_Prover p[2];
        for (int k = 0; k < 2; ++k) {
            // The two entries are the two faces, membrane stress plus and minus bending. A
            // membrane stress of -10 with a bending stress of 15 gives 5 on one face and -25 on
            // the other, so bending alone can call for steel in a compressed wall.
            const double seg = k == 0 ? 1.0 : -1.0;
            auto& q = p[k];
            q.sigmaX = s.sigma_X_f + seg * s.sigma_X_M;
            q.sigmaY = s.sigma_Y_f + seg * s.sigma_Y_M;
            q.tau = tau;
            q.fcd = fcd;
            ArmaturaMembranaDaTensioni(q.sigmaX, q.sigmaY, tau, q.ftdx, q.ftdy, q.sigmaC);
        }
        for (const auto& q : p) {
            if (q.sigmaC > scMax) {
                scMax = q.sigmaC;
                RegistraVerificaTensione(rv.T_SigmaC_Max, ii, q, q.sigmaC, fcd);
            }
            if (fcd < scMax)
                CodiceLastra(out, CodGen::byte_ControlloTensioneCls) = CodLastraCls;
        }
        if (std::fabs(tau) > tauMax) {
            tauMax = std::fabs(tau);
            // The shear has no bending part and is the same on both faces, so the first one stands
            // for both.
            RegistraVerificaTensione(rv.T_Tau_XY_MAx, ii, p[0], std::fabs(tau), tauLim);
            if (rv.T_Tau_XY_MAx.coeffSic < 1)
                CodiceLastra(out, CodGen::byte_ControlloTensioneTau_yx) = CodLastraTau;
        }
        // The two directions are maximised separately, so the vertical and the horizontal steel
        // may be governed by different loads or faces. Each layer therefore stores its own stress
        // state and load index. Ties keep the first load found.
        for (const auto& q : p)
            if (q.ftdx > ftdxMax) {
                ftdxMax = q.ftdx;
                dv.ftd_Prog = q.ftdx;
                dv.DatiTensioni = {ii, q.sigmaX, q.sigmaY, q.tau, q.ftdx, q.ftdy, q.sigmaC};
            }
        for (const auto& q : p)
            if (q.ftdy > ftdyMax) {
                ftdyMax = q.ftdy;
                dh.ftd_Prog = q.ftdy;
                dh.DatiTensioni = {ii, q.sigmaX, q.sigmaY, q.tau, q.ftdx, q.ftdy, q.sigmaC};
            }
        if (!capacita)
            continue;
        for (const auto& q : p) {
            auto piu = [&](int k, T_Ver_Tensioni& r, double v, double confr, bool minore) {
                // The flag lets the first value in whatever its sign, since comparing it with the
                // record's starting value could reject it. After that minore selects the
                // direction: the lowest stress is kept for compression, the highest value for the
                // others.
                if (!visti[k] || (minore ? v < r.ValoreCalc : v > r.ValoreCalc)) {
                    visti[k] = true;
                    RegistraVerificaTensione(r, ii, q, v, confr);
                }
            };
            piu(0, rv.T_SigmaX_fcd, q.sigmaX, -fcd, true);
            piu(1, rv.T_SigmaY_fcd, q.sigmaY, -fcd, true);
            // The ratio makes sense only where the steel is asked to pull; the test also prevents
            // a division by zero.
            if (q.ftdx > 0)
                piu(2, rv.T_SigmaX_ftdx, q.sigmaX / q.ftdx, q.ftdx, false);
            if (q.ftdy > 0)
                piu(3, rv.T_SigmaY_ftdy, q.sigmaY / q.ftdy, q.ftdy, false);
            double a218 = 0, a219 = 0;
            ControlloCapacitaPortanteLastra(q, fck, fcd, out, a218, a219);
            piu(4, rv.T_A218, a218, 0, false);
            piu(5, rv.T_A219, a219, 0, false);
        }
    }
    // Without the capacity check these six records go back to their blank state, replacing the
    // 1000 set at the start. The concrete and shear records are kept, because they are evaluated
    // in both cases.
    if (!capacita)
        for (T_Ver_Tensioni* r : {&rv.T_SigmaX_fcd, &rv.T_SigmaY_fcd, &rv.T_SigmaX_ftdx, &rv.T_SigmaY_ftdy, &rv.T_A218,
                                  &rv.T_A219})
            InizializzaVerificaTensione(*r);
}

void PercentualiArmaturaDaFtd(double t, double ftdxMax, double ftdyMax, double fydV, double fydH, double& roV,
                              double& roH)
{
    const double tc = std::min(30.0, t);
    // Up to 30 cm the thickness cancels and the ratio is simply ftd over fyd: 39 over 3900 gives
    // 0.01. A missing strength or thickness gives zero instead of a division by zero.
    roV = fydV > 0 && t > 0 ? tc * ftdxMax / (fydV * t) : 0.0;
    roH = fydH > 0 && t > 0 ? tc * ftdyMax / (fydH * t) : 0.0;
}

T_VerArm VerificaTensioniArmatura(double roReq, double roProv, double ftdMax, double fyd)
{
    T_VerArm v;
    v.sigmaLim = fyd;
    // The steel stress of the bars laid when the ratio the stresses ask
    // would just reach fyd: (ρreq / ρprov) fyd; without bars and with a
    // tension to carry, the layer cannot carry it (factor 0).
    if (roReq <= 0 || ftdMax <= 0) {
        v.sigmaMax = 0;
        v.coeffSic = 10000000;
    } else if (!(roProv > 0)) {
        v.sigmaMax = 0;
        v.coeffSic = 0;
    } else {
        // The factor reduces to provided over required steel. With 0.004 required, 0.005 laid and
        // fyd = 3900, the stress is 3120 and the factor 1.25.
        v.sigmaMax = roReq / roProv * fyd;
        v.coeffSic = v.sigmaMax > 0 ? fyd / v.sigmaMax : 10000000;
    }
    return v;
}

namespace {

// Gathers the numbers both entry points share. They must pass DatiValidiLastra before use, because
// the later formulas divide by several of them.
struct TDatiLettiLastra {
    double t = 0, L = 0, H = 0, Hel = 0, fck = 0, fcd = 0, fydV = 0, fydH = 0;
};

// The working values of the input (`LeggiDatiLastraEc2`): the concrete's
// design strength by the method (fcd, or the allowable stress).
TDatiLettiLastra LeggiDatiLastraEc2(const TDAtiInputLastra_Ec2& in)
{
    TDatiLettiLastra d;
    d.t = in.DatiGeometrici_Input.Spessore;
    d.L = in.DatiGeometrici_Input.LunghezzaBase;
    d.H = in.DatiGeometrici_Input.AltezzaTotale;
    d.Hel = in.DatiGeometrici_Input.AltezzaElem;
    const auto& m = in.Dati_Materiali;
    d.fck = m.Dati_RES_Cls.fck;
    d.fcd = in.BVerSLimite ? m.Dati_RES_Cls.fcd : m.Dati_RES_Cls.SigmaAmm;
    d.fydV = m.Dati_RES_ArmaturaVerticale.fyd;
    d.fydH = m.Dati_RES_ArmaturaOrizz.fyd;
    return d;
}

bool DatiValidiLastra(const TDatiLettiLastra& d)
{
    // Thickness, length and the strengths must be finite and positive. For fck and the two heights
    // finite is enough: TauLimiteLastra copes with a zero fck, and CalcolaArmaturaLastraParete
    // replaces a zero Hel with the length.
    for (double v : {d.t, d.L, d.fcd, d.fydV, d.fydH})
        if (!FinitoLastra(v) || !(v > 0))
            return false;
    return FinitoLastra(d.fck) && FinitoLastra(d.H) && FinitoLastra(d.Hel);
}

void SezioneLastra(const TDAtiInputLastra_Ec2& in, TDatiOutProgParete_Ec2& out, const TDatiLettiLastra& d)
{
    const auto& v = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    const auto& o = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    auto& s = out.DatiSez_Res;
    s = TDatiSez_Res_NewCalc{};
    s.M_B1_N = d.L;
    const double c = in.Dati_Materiali.copriferro;
    // The horizontal bars lie outside the vertical ones, so their diameter, turned from mm to cm,
    // adds to the cover: 2.5 with an 8 mm bar gives 3.3. The bars in the output must therefore be
    // final before this call.
    s.M_DB1_N = s.M_D_B1_Dx_N = c + o.DiametroProgetto / 10.0;
    s.M_n1_N = NumeroFerriPerPassoMassimo(v.DiametroProgetto, v.InteraxProgetto, s.M_D_B1_Dx_N, s.M_DB1_N, s.M_B1_N);
    s.M_Fi1_N = v.DiametroProgetto;
    s.Interax_Ton1_N = v.InteraxProgetto;
}

// Data that cannot be checked: the wall fails with its code in the first
// byte (the design's own, which the design otherwise leaves clear).
void RifiutaLastra(TDatiOutProgParete_Ec2& out, uint8_t codice)
{
    // The whole output is wiped first, so no result of an earlier run stands beside the refusal
    // code. A caller that needs the bars afterwards has to save them.
    out = TDatiOutProgParete_Ec2{};
    CodiceLastra(out, CodGen::byte_Ris_Prog_Vert) = codice;
}

} // namespace

// Designs the bars. The order matters: stresses give the tensions, these give the required ratios,
// the limits bound the search, and only then can the layout be stored and used for the steel
// check, the section and the ties.
void VerificaLastraParetePiastre(const TDAtiInputLastra_Ec2& in, TDatiOutProgParete_Ec2& out)
{
    out.RecordCodiciErrori.fill(0);
    const auto d = LeggiDatiLastraEc2(in);
    if (!DatiValidiLastra(d))
        return RifiutaLastra(out, CodLastraGeometria);
    const vantor::TNormativa sel = in.BTipo_Norm;
    const bool ign = in.B_TrascuraPrescr_Armatura;
    auto& dv = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    auto& dh = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    const auto lim = PercentualiLimiteArmaturaLastra(sel, in.BAll_Circ10Apr97, ign, d.H, d.L, d.t);
    dv.RoMax = 100 * lim.RoVMax;
    dh.RoMax = 100 * lim.RoHMax;
    const auto tens = TensioniLastraDaCarichi(in.ArrayCarichi_Las, d.t);
    double fx = 0, fy = 0, roV = 0, roH = 0;
    VerificaTensioniLastra(in, tens, d.fck, d.fcd, out, fx, fy);
    PercentualiArmaturaDaFtd(d.t, fx, fy, d.fydV, d.fydH, roV, roH);
    dv.RoArmMin_da_ftd_Prog = 100 * roV;
    dh.RoArmMin_da_ftd_Prog = 100 * roH;
    // The steel must meet both the norm's minimum and the demand of the stresses, so the larger
    // governs.
    const double reqV = std::max(lim.RoVMin, roV);
    double reqH = std::max(lim.RoHMin, roH);
    // EN 1992-1-1 9.6.3(1): the horizontal bars at least a quarter of the vertical.
    if (sel == vantor::TNormativa::Eurocodici)
        reqH = std::max(reqH, 0.25 * reqV);
    // Exceeding the maximum ratio is recorded but does not stop the design, so the output still
    // shows which bars would be needed.
    CodiceLastra(out, CodGen::byte_PercArmVert_Sup_PrescrNorm) = reqV > lim.RoVMax ? CodLastraPercVert : 0;
    CodiceLastra(out, CodGen::byte_PercArmOrizz_Sup_PrescrNorm) = reqH > lim.RoHMax ? CodLastraPercOrizz : 0;

    const auto& mv = in.Dati_Materiali.ArmaturaVerticale;
    const auto& mh = in.Dati_Materiali.ArmaturaOrizzontale;
    TLimitiStrato lv, lh;
    lv.Fi = LimitiDiametroArmaturaVerticale(mv.FiMinUtente, mv.FiMaxUtente, mv.BEstendiFiMax, true, ign, sel, d.t);
    lv.InterMax = mv.InteraxMax_Utente;
    lv.InterMin = mv.InteraxMin_Utente;
    LimitiInterasseArmaturaLastra(sel, ign, true, true, d.t, lv.InterMax, lv.InterMin);
    // The user's own maximum is kept beside the limits cut by the thickness, because the codes and
    // the spacing floor refer to what the user entered.
    lv.FiMaxUtente = mv.FiMaxUtente;
    lh.Fi = LimitiDiametroArmaturaOrizzontale(mh.FiMinUtente, mh.FiMaxUtente, mh.BEstendiFiMax, ign, sel, d.t);
    lh.InterMax = mh.InteraxMax_Utente;
    lh.InterMin = mh.InteraxMin_Utente;
    LimitiInterasseArmaturaLastra(sel, ign, true, false, d.t, lh.InterMax, lh.InterMin);
    lh.FiMaxUtente = mh.FiMaxUtente;
    // Required ratios cover the whole section while the search works on one face, hence the
    // halves. The factors of 200 and 2 further down add the second face again: 0.00226 per face is
    // shown as 0.452 %.
    const auto p = ProgettaDiametriEInterassi(lv, lh, d.t, reqV / 2, lim.RoVMax / 2, reqH / 2, lim.RoHMax / 2);
    CodiceLastra(out, CodGen::byte_NotPossibleDispArmVert_Comptbl_PrescrNorm) = p.Cod74;
    CodiceLastra(out, CodGen::byte_NotPossibleDispArmOrizz_Comptbl_PrescrNorm) = p.Cod75;
    CodiceLastra(out, CodGen::byte_DiametroArmVert_Magg_DefUtente) = p.Cod76;
    CodiceLastra(out, CodGen::byte_DiametroArmOrizz_Magg_DefUtente) = p.Cod77;
    CodiceLastra(out, CodGen::byte_InteraxArmVert_Minore_DefUtente) = p.Cod98;
    CodiceLastra(out, CodGen::byte_InteraxArmOrizz_Minore_DefUtente) = p.Cod99;
    dv.DiametroProgetto = p.FiV;
    dv.InteraxProgetto = p.PassoV;
    dv.RoArmMinNec = 100 * lim.RoVMin;
    dv.RoArmEffDisp = 200 * p.RoFacciaV;
    dv.codiceErrorDiametro = p.Cod76;
    dh.DiametroProgetto = p.FiH;
    dh.InteraxProgetto = p.PassoH;
    dh.RoArmMinNec = 100 * lim.RoHMin;
    dh.RoArmEffDisp = 200 * p.RoFacciaH;
    dh.codiceErrorDiametro = p.Cod77;
    // The factor uses the ratio from the stresses, not the norm's minimum, so it measures strength
    // alone. A wall without tension gets the very large factor even though minimum steel is laid.
    dv.Ver_Armatura = VerificaTensioniArmatura(roV, 2 * p.RoFacciaV, fx, d.fydV);
    dh.Ver_Armatura = VerificaTensioniArmatura(roH, 2 * p.RoFacciaH, fy, d.fydH);
    SezioneLastra(in, out, d);
    out.DatiProgettoArmaturaPar_Ec2.DatiArmLegature = ProgettaLegatureLastra(in, out);
}

// Checks given bars instead of choosing them: out is also an input, and its diameters and spacings
// must be filled in before the call.
void CalcolaArmaturaLastraParete(const TDAtiInputLastra_Ec2& in, TDatiOutProgParete_Ec2& out)
{
    out.RecordCodiciErrori.fill(0);
    const auto d = LeggiDatiLastraEc2(in);
    if (!DatiValidiLastra(d)) {
        // RifiutaLastra clears the whole output, so the given bars are set aside and put back; a
        // refused wall still shows the bars it came with.
        const auto bars = out.DatiProgettoArmaturaPar_Ec2;
        RifiutaLastra(out, CodLastraGeometria);
        out.DatiProgettoArmaturaPar_Ec2 = bars;
        return;
    }
    auto& dv = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaVerticale;
    auto& dh = out.DatiProgettoArmaturaPar_Ec2.DatiProgArmaturaOrizzontale;
    // The vertical bars stand along the wall's length, the horizontal ones
    // up its height: each counted over its own length.
    const double rv = PercentualeArmaturaPerFaccia(dv.DiametroProgetto, dv.InteraxProgetto, d.t, d.L);
    const double rh =
        PercentualeArmaturaPerFaccia(dh.DiametroProgetto, dh.InteraxProgetto, d.t, d.Hel > 0 ? d.Hel : d.L);
    dv.RoMax = dh.RoMax = 50;
    const auto tens = TensioniLastraDaCarichi(in.ArrayCarichi_Las, d.t);
    double fx = 0, fy = 0, roV = 0, roH = 0;
    VerificaTensioniLastra(in, tens, d.fck, d.fcd, out, fx, fy);
    PercentualiArmaturaDaFtd(d.t, fx, fy, d.fydV, d.fydH, roV, roH);
    // No norm minimum applies to given bars, so the necessary ratio is just the one the stresses
    // ask for.
    dv.RoArmMin_da_ftd_Prog = dv.RoArmMinNec = 100 * roV;
    dh.RoArmMin_da_ftd_Prog = dh.RoArmMinNec = 100 * roH;
    dv.RoArmEffDisp = 200 * rv;
    dh.RoArmEffDisp = 200 * rh;
    dv.Ver_Armatura = VerificaTensioniArmatura(roV, 2 * rv, fx, d.fydV);
    dh.Ver_Armatura = VerificaTensioniArmatura(roH, 2 * rh, fy, d.fydH);
    // Given bars that cannot carry the tension fail the wall: their steel
    // is over its strength.
    if (dv.Ver_Armatura.coeffSic < 1 || dh.Ver_Armatura.coeffSic < 1)
        CodiceLastra(out, CodGen::byte_ControlloTensioni) = CodLastraTensioni;
    SezioneLastra(in, out, d);
}

} // namespace checks
