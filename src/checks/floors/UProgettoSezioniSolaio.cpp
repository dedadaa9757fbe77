/*
 * Designs or checks the bars of one floor section: it draws the concrete outline, places bars in
 * it and runs the ultimate check against four load triples. The two design routines share one
 * scheme: lay out the current counts, test the triples in order and, when one fails, add steel,
 * lay out again and restart from the first. The routine for existing bars takes the same path
 * once, without growth. The result record carries the shared state: its outline is drawn once,
 * while its bars are replaced after every change of the counts, so counts and section agree only
 * after a layout call.
 */
#include "checks/floors/UProgettoSezioniSolaio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Errori.h"

namespace checkdata {

using quarnet::TSezioneNew;

// The shape follows from comparing the half-widths, and the vertices run clockwise from the bottom
// left. With bf = 25, bl = br = 5, h = 16 and s = 4 the first case applies: a T of eight vertices
// with its underside step at y = 16 and its top at y = 20.
uint8_t CostruisciContornoSezioneSolaio(TSezioneNew& sez, bool& simmetrica, float bf, float bl, float br, float s,
                                        float h)
{
    simmetrica = br == bl;
    quarnet::TPoligonoSezione p;
    auto v = [&](float x, float y) { p.Vertici.push_back({x, y}); };
    const float t = h + s;
    uint8_t forma;
    if (bf > std::min(br, bl)) {
        forma = ContornoSolaioNervatura;
        v(-bl, 0), v(-bl, h), v(-bf, h), v(-bf, t), v(bf, t), v(bf, h), v(br, h), v(br, 0);
    } else if (bl != bf) {
        // The right side runs straight at bf.
        forma = ContornoSolaioGradinoSx;
        v(-bl, 0), v(-bl, h), v(-bf, h), v(-bf, t), v(bf, t), v(bf, 0);
    } else if (br != bf) {
        forma = ContornoSolaioGradinoDx;
        v(-bf, 0), v(-bf, t), v(bf, t), v(bf, h), v(br, h), v(br, 0);
    } else {
        forma = ContornoSolaioRettangolo;
        v(-bf, 0), v(-bf, t), v(bf, t), v(bf, 0);
    }
    // Replaces whatever polygons were there with this single one.
    sez.Poligoni.assign(1, p);
    return forma;
}

// Moves one face to its next step, in place. With diameters 12 and 16 the areas run 1.13, 2.01,
// 2.26, 3.14 and 4.02 cm². At the last step nothing changes and nothing is reported, so callers
// ask CoppiaFerriSolaioIncrementabile first.
void IncrementaCoppiaFerriSolaio(int diam1, int diam2, uint8_t& nS, uint8_t& nL)
{
    const int t = nS + nL;
    // With equal diameters only the total matters, and the result is always written to nS: (0,1)
    // also becomes (2,0).
    if (diam1 == diam2) {
        if (t == 0) {
            nS = 1;
            nL = 0;
        } else if (t == 1) {
            nS = 2;
            nL = 0;
        }
        return;
    }
    // By growing area: (0,0) (1,0) (0,1) (2,0) (1,1) (0,2).
    if (nS == 0 && nL == 0)
        nS = 1;
    else if (nS == 1 && nL == 0)
        nS = 0, nL = 1;
    else if (nS == 0 && nL == 1)
        nS = 2, nL = 0;
    else if (nS == 2 && nL == 0)
        nS = 1, nL = 1;
    else if (nS == 1 && nL == 1)
        nS = 0, nL = 2;
}

// Must accept exactly the states that IncrementaCoppiaFerriSolaio changes; if it returned true for
// another one, the design loop would repeat the same section until its guard ran out. A face that
// starts with three bars is refused, so it keeps them but cannot grow.
bool CoppiaFerriSolaioIncrementabile(int diam1, int diam2, int nS, int nL)
{
    const int t = nS + nL;
    if (diam1 == diam2)
        return t == 0 || t == 1;
    return t == 0 || t == 1 || (nS == 1 && nL == 1) || (nS == 2 && nL == 0);
}

float AreaFerriDueDiametri(int nS, int nL, int d1, int d2)
{
    // Dividing by 20 turns a diameter in mm into a radius in cm: 12 gives 0.6, so two such bars
    // make 2.26 cm².
    const double a1 = d1 / 20.0, a2 = d2 / 20.0;
    return static_cast<float>(nS * std::numbers::pi * a1 * a1 + nL * std::numbers::pi * a2 * a2);
}

bool VerificaSezioneSolaioSLU(bool simmetrica, const TSezioneNew& sez, double N, double M, double My,
                              const quarnet::TMaterialiSLU& m, TRisultatoSezioneSolaioSLU& r)
{
    r = {};
    bool ok;
    // The uniaxial search needs both a symmetric outline and a negligible My. The callers here
    // pass My = 0, so for them the symmetry flag alone decides.
    if (simmetrica && std::fabs(My) < 1) {
        quarnet::TRisultatoFlessione f;
        quarnet::VerSez_FlexCompRetta_B(N, M, m.eps_c2, m.eps_cu, m.Es, m.eps_ud, m.fcd, m.fyd, m.k, sez, 1.0, false,
                                        f);
        r.NRd = f.NRd;
        r.MRd = f.MRd;
        r.x = f.x;
        r.Cs = f.CoeffSicurezza;
        r.Esito = f.Esito;
        ok = f.Esito == quarnet::EsitoSezioneOk && f.Verificata;
    } else {
        // This branch does not set the neutral axis, so r.x stays at the 0 given by the reset
        // above.
        quarnet::TRisultatoDeviata f;
        quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(N, M, My, m, sez, f);
        r.NRd = f.NRd;
        r.MRd = f.MRx;
        r.Cs = f.CoeffSic;
        r.Esito = f.Esito;
        ok = f.Esito == quarnet::EsitoSezioneOk && f.Verificata;
    }
    // A value that is not a number never passes.
    if (!std::isfinite(r.Cs)) {
        // Zero rather than the raw value, because callers compare Cs: a NaN would fail every "less
        // than" test and never be picked as the governing triple, whereas 0 is.
        r.Cs = 0;
        ok = false;
    }
    return ok;
}

quarnet::TMaterialiSLU MaterialiProgettoSolaio(vantor::TNormativa norma, const quarnet::TMaterialiSLU& base, double epsUd,
                                               double k)
{
    quarnet::TMaterialiSLU m = base;
    // Under any other code, the default DM2018 included, the given epsUd and k are ignored.
    const bool dati = norma == vantor::TNormativa::Norm2 || norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008;
    m.eps_ud = dati ? epsUd : 0.01;
    m.k = dati ? k : 1.0;
    return m;
}

namespace {

// Twice the smaller half-width, so that a spread centred on the axis fits both sides: bl = 5 and
// br = 7 give 10.
double LarghezzaArmata(const TDatiSezioneSolaio& d) { return std::min(2.0 * d.bl, 2.0 * d.br); }

// Most bars of diameter φ across the band of a solid slab at a clear
// spacing of max(φ, 2 cm).
int MassimoBarrePiena(const TDatiSezioneSolaio& d, int phi)
{
    const double sp = std::max(phi / 10.0, 2.0);
    // n bars have n - 1 gaps, hence the extra sp in the numerator. A 100 cm band with cover 2 and
    // diameter 12 gives (100 - 4 + 2) / (1.2 + 2) = 30.6, cut to 30. The upper clamp matches the
    // uint8_t counts.
    const double n = (LarghezzaArmata(d) - 2.0 * d.Copriferro + sp) / (phi / 10.0 + sp);
    return std::clamp(static_cast<int>(n), 2, 255);
}

// The bars of one face, in order, spread evenly across the width b.
void DisponiFaccia(const TDatiSezioneSolaio& d, bool sup, const std::vector<int>& diametri, TSezioneNew& sez)
{
    const int n = static_cast<int>(diametri.size());
    // The maximum below is dereferenced, so an empty list must leave here.
    if (n == 0)
        return;
    // Tested before the first bar is added, so a throw leaves no half-filled face.
    if (static_cast<int>(sez.Ferri.size()) + n > quarnet::MaxFerriSezione)
        throw vantor::ERangeError("barre della sezione del solaio oltre 1501");
    const double b = LarghezzaArmata(d);
    const int phiMax = *std::max_element(diametri.begin(), diametri.end());
    // The largest diameter sets the end position, so either end bar keeps its side cover. With b =
    // 10, cover 2 and diameter 16, x0 = -2.2 and two bars sit at -2.2 and 2.2. In a width too
    // narrow for this, x0 becomes 0 and the bars share the axis.
    const double x0 = std::min(0.0, -b / 2 + d.Copriferro + phiMax / 20.0);
    const double H = d.h + d.s;
    for (int i = 0; i < n; ++i) {
        const int phi = diametri[static_cast<std::size_t>(i)];
        const double x = n == 1 ? 0.0 : x0 + (-2 * x0) * i / (n - 1);
        // Uses each bar's own diameter: mixed bars have equal cover but axes at different heights.
        const double a = d.Copriferro + phi / 20.0;
        const double y = sup ? H - a : a;
        sez.Ferri.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<uint8_t>(phi),
                             static_cast<float>(phi)});
    }
}

// Rebuilt from the section's bars, in their order. The shift by bl moves the origin from the rib
// axis to its left edge: with bl = 5, a bar at x = -2.2 cm lands at 28 mm.
void ArrayFerri(const TDatiSezioneSolaio& d, TEsitoSezioneSolaio& r)
{
    r.Aree.clear();
    r.Centri.clear();
    for (const auto& f : r.Sezione.Ferri) {
        r.Aree.push_back(static_cast<float>(std::numbers::pi * f.Diam * f.Diam / 4));
        r.Centri.push_back({(f.X + d.bl) * 10.0, f.Y * 10.0});
    }
}

// Repeats the checks on the final section, so it must follow the last layout. Entry i belongs to
// load triple i.
void RisultatiFinali(const TDatiSezioneSolaio& d, const quarnet::TMaterialiSLU& m, TEsitoSezioneSolaio& r)
{
    for (std::size_t i = 0; i < 4; ++i) {
        auto& e = r.Risultati[i];
        e = {};
        const auto& c = d.Carichi[i];
        if (std::fabs(c[1]) <= 10) {
            e.Cs = 1000000;
            continue;
        }
        TRisultatoSezioneSolaioSLU v;
        VerificaSezioneSolaioSLU(r.Simmetrica, r.Sezione, c[0], c[1], 0, m, v);
        // Positional: Cs comes before x here, the reverse of the order in
        // TRisultatoSezioneSolaioSLU.
        e = {c[0], c[1], v.NRd, v.MRd, v.Cs, v.x, v.Esito};
    }
}

double TrazioneMassima(const TDatiSezioneSolaio& d)
{
    double T = 0;
    if (d.ModoTrazione)
        for (const auto& c : d.Carichi)
            T = std::max(T, std::fabs(c[2]));
    return T;
}

} // namespace

void DisponiArmSezSOLAIO(const TDatiSezioneSolaio& d, int dS, int dL, int nSupS, int nSupL, int nInfS, int nInfL,
                         TSezioneNew& sez)
{
    sez.Ferri.clear();
    // Smaller bars come first, so in a mixed pair the smaller one lies on the left.
    auto lista = [&](int nS, int nL) {
        std::vector<int> v;
        if (d.Piena) {
            v.assign(static_cast<std::size_t>(nS + nL), dL); // one diameter over the band
            return v;
        }
        v.assign(static_cast<std::size_t>(nS), dS);
        v.insert(v.end(), static_cast<std::size_t>(nL), dL);
        return v;
    };
    DisponiFaccia(d, false, lista(nInfS, nInfL), sez);
    DisponiFaccia(d, true, lista(nSupS, nSupL), sez);
}

void DisponiArmaturaSezioneSolaio(const TDatiSezioneSolaio& d, TEsitoSezioneSolaio& r)
{
    r = {};
    const int dS = std::min(d.Diam1, d.Diam2), dL = std::max(d.Diam1, d.Diam2);
    const auto m = MaterialiProgettoSolaio(d.Norma, d.Mat, d.EpsUd, d.KAcc);
    r.nSupS = d.nSupIniziale;
    r.nInfS = d.nInfIniziale;
    r.Forma = CostruisciContornoSezioneSolaio(r.Sezione, r.Simmetrica, d.bf, d.bl, d.br, d.s, d.h);
    const double Tmax = TrazioneMassima(d);
    const int maxPiena = MassimoBarrePiena(d, dL);
    auto disponi = [&] { DisponiArmSezSOLAIO(d, dS, dL, r.nSupS, r.nSupL, r.nInfS, r.nInfL, r.Sezione); };
    // Adds one step to a face, or returns false and leaves its counts untouched when the face is
    // full. The section is not updated here; disponi must follow.
    auto cresci = [&](bool sup) {
        uint8_t& nS = sup ? r.nSupS : r.nInfS;
        uint8_t& nL = sup ? r.nSupL : r.nInfL;
        if (d.Piena) {
            if (nS + nL >= maxPiena)
                return false;
            // For a solid slab nS holds the count even though the bars have the larger diameter,
            // which is why areaInf adds both counts and passes them as large bars.
            ++nS;
            return true;
        }
        if (!CoppiaFerriSolaioIncrementabile(dS, dL, nS, nL))
            return false;
        IncrementaCoppiaFerriSolaio(dS, dL, nS, nL);
        return true;
    };
    auto areaInf = [&] {
        return d.Piena ? AreaFerriDueDiametri(0, r.nInfS + r.nInfL, dS, dL)
                       : AreaFerriDueDiametri(r.nInfS, r.nInfL, dS, dL);
    };
    disponi();
    std::size_t i = 0;
    bool trazOk = true;
    // Each step adds a bar to a face that holds at most 255, so the loop is
    // bounded; the guard keeps it so whatever the counts.
    for (int giro = 0; i < 4 && giro < 4 * 520; ++giro) {
        const auto& c = d.Carichi[i];
        const double M = c[1];
        if (M > 10 && r.nSupS + r.nSupL == 0) {
            r.nSupS = 1;
            disponi();
        }
        bool ultimoOk = true;
        if (!(std::fabs(M) <= 10)) { // a value that is not a number is checked, and fails
            TRisultatoSezioneSolaioSLU v;
            ultimoOk = VerificaSezioneSolaioSLU(r.Simmetrica, r.Sezione, c[0], M, 0, m, v);
        }
        // Tested on every round, even for a triple of negligible moment. Two bars of 12 with fyd =
        // 4000 daN/cm² carry about 9048 daN.
        trazOk = !d.ModoTrazione || d.Mat.fyd * areaInf() >= Tmax;
        if (ultimoOk && trazOk) {
            ++i;
            continue;
        }
        // The face the failed check needs: the top for a hogging moment that
        // is not carried, else the bottom.
        if (!cresci(!ultimoOk && M > 0))
            break;
        disponi();
        i = 0; // more steel: every triple again
    }
    r.TrazioneOk = !d.ModoTrazione || d.Mat.fyd * areaInf() >= Tmax;
    // A break on a full face leaves i below 4. The last layout and its arrays are still returned.
    r.Verificata = i >= 4 && r.TrazioneOk;
    ArrayFerri(d, r);
    if (d.ScriviRisultati)
        RisultatiFinali(d, m, r);
}

bool DisponiArmaturaSezioneSolaioEsistente(const TDatiSezioneSolaio& d, const TFerriSezioneSolaioEsistente& ferri,
                                           TEsitoSezioneSolaio& r)
{
    r = {};
    const auto m = MaterialiProgettoSolaio(d.Norma, d.Mat, d.EpsUd, d.KAcc);
    r.Forma = CostruisciContornoSezioneSolaio(r.Sezione, r.Simmetrica, d.bf, d.bl, d.br, d.s, d.h);
    std::vector<int> inf, sup;
    double Ainf = 0;
    for (std::size_t g = 0; g < 3; ++g) {
        inf.insert(inf.end(), ferri.NumInf[g], ferri.DiamInf[g]);
        sup.insert(sup.end(), ferri.NumSup[g], ferri.DiamSup[g]);
        // One diameter per call, so the second count and diameter are zero.
        Ainf += AreaFerriDueDiametri(ferri.NumInf[g], 0, ferri.DiamInf[g], 0);
    }
    DisponiFaccia(d, false, inf, r.Sezione);
    DisponiFaccia(d, true, sup, r.Sezione);
    // Only the reported total is capped at 255; the section holds all the bars.
    r.nInfS = static_cast<uint8_t>(std::min<std::size_t>(inf.size(), 255));
    r.nSupS = static_cast<uint8_t>(std::min<std::size_t>(sup.size(), 255));
    r.TrazioneOk = !d.ModoTrazione || d.Mat.fyd * Ainf >= TrazioneMassima(d);
    ArrayFerri(d, r);
    // Runs whatever ScriviRisultati says, because the verdict below is read from these entries.
    // Negligible triples carry a Cs of 1000000 and pass.
    RisultatiFinali(d, m, r);
    bool ok = true;
    for (const auto& e : r.Risultati)
        ok = ok && e.Cs >= 1 && e.Esito == 0;
    r.Verificata = ok && r.TrazioneOk;
    return r.Verificata;
}

void DisponiArmSezSOLAIO_P(const TDatiSezioneSolaioP& d, int nInf, int nSup, TSezioneNew& sez)
{
    sez.Ferri.clear();
    const auto& b = d.Base;
    const double H = b.h + b.s;
    auto gruppo = [&](int n, int phi, double y) {
        if (n <= 0)
            return;
        if (static_cast<int>(sez.Ferri.size()) + n > quarnet::MaxFerriSezione)
            throw vantor::ERangeError("barre della sezione del solaio oltre 1501");
        // Across the rib, clear of its sides by the cover.
        const double x0 = std::min(0.0, -b.bl + b.Copriferro + phi / 20.0);
        // Left and right limits are separate here, so the spread follows an off-centre rib. With
        // bl = 5, br = 7, cover 2 and diameter 12 the range is -2.4 to 4.4, and a lone bar sits at
        // 1.0.
        const double x1 = std::max(0.0, b.br - b.Copriferro - phi / 20.0);
        for (int i = 0; i < n; ++i) {
            const double x = n == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * i / (n - 1);
            sez.Ferri.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<uint8_t>(phi),
                                 static_cast<float>(phi)});
        }
    };
    for (const auto& g : d.Fissi)
        gruppo(g.Num, g.Diam, g.Asse);
    gruppo(nInf, d.DiamInf, d.AsseInf);
    gruppo(nSup, d.DiamSup, H - d.AsseSup);
}

void DisponiArmaturaSezioneSolaioTipoP(const TDatiSezioneSolaioP& d, TEsitoSezioneSolaioP& r)
{
    r = {};
    const auto& b = d.Base;
    const auto m = MaterialiProgettoSolaio(b.Norma, b.Mat, b.EpsUd, b.KAcc);
    CostruisciContornoSezioneSolaio(r.Sezione, r.Simmetrica, b.bf, b.bl, b.br, b.s, b.h);
    r.nInf = std::clamp(d.nInfIniziale, 0, 255);
    r.nSup = std::clamp(d.nSupIniziale, 0, 255);
    const int maxInf = std::clamp(d.nInfMax, 0, 255), maxSup = std::clamp(d.nSupMax, 0, 255);
    const double Tmax = TrazioneMassima(b);
    // Counts the designed bottom bars only, not the fixed groups.
    auto trazione = [&] { return !b.ModoTrazione || b.Mat.fyd * AreaFerriDueDiametri(r.nInf, 0, d.DiamInf, 0) >= Tmax; };
    DisponiArmSezSOLAIO_P(d, r.nInf, r.nSup, r.Sezione);
    // At most 510 bars can be added, with up to four rounds for each and four more to finish: 2044
    // rounds, within the guard's 2080.
    std::size_t i = 0;
    for (int giro = 0; i < 4 && giro < 4 * 520; ++giro) {
        const auto& c = b.Carichi[i];
        const double M = c[1];
        bool ultimoOk = true;
        if (!(std::fabs(M) <= 10)) { // a value that is not a number is checked, and fails
            TRisultatoSezioneSolaioSLU v;
            ultimoOk = VerificaSezioneSolaioSLU(r.Simmetrica, r.Sezione, c[0], M, 0, m, v);
        }
        const bool trazOk = trazione();
        if (ultimoOk && trazOk) {
            ++i;
            continue;
        }
        bool cresciuto = false;
        // Returns true when it adds a bar, so the || below tries the second face only if the first
        // is full, and a round never adds more than one bar.
        auto cresci = [&](int& n, int massimo) {
            if (n >= massimo)
                return false;
            ++n;
            return cresciuto = true;
        };
        // Short tension comes first and has no fallback to the top face, since top bars do not
        // enter that sum.
        if (!trazOk)
            cresci(r.nInf, maxInf);
        else if (M > 0)
            cresci(r.nSup, maxSup) || cresci(r.nInf, maxInf);
        else
            cresci(r.nInf, maxInf) || cresci(r.nSup, maxSup);
        if (!cresciuto)
            break;
        DisponiArmSezSOLAIO_P(d, r.nInf, r.nSup, r.Sezione);
        i = 0;
    }
    r.TrazioneOk = trazione();
    r.Verificata = i >= 4 && r.TrazioneOk;
    r.Aree.clear();
    r.Centri.clear();
    for (const auto& f : r.Sezione.Ferri) {
        r.Aree.push_back(static_cast<float>(std::numbers::pi * f.Diam * f.Diam / 4));
        r.Centri.push_back({(f.X + b.bl) * 10.0, f.Y * 10.0});
    }
    // The governing triple.
    r.Governante = {};
    // A start value above ordinary safety factors, which remains if no triple counts or results
    // are not requested. The strict comparison below keeps the first of equal triples.
    r.Governante.Cs = 2147483648.0;
    if (!b.ScriviRisultati)
        return;
    for (const auto& c : b.Carichi) {
        if (std::fabs(c[1]) <= 10)
            continue;
        TRisultatoSezioneSolaioSLU v;
        VerificaSezioneSolaioSLU(r.Simmetrica, r.Sezione, c[0], c[1], 0, m, v);
        if (v.Cs < r.Governante.Cs)
            r.Governante = {c[0], c[1], v.NRd, v.MRd, v.Cs, v.x, v.Esito};
    }
}

} // namespace checkdata
