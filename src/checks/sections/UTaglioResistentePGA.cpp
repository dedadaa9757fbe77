/*
 * Computes the shear resistance of each segment of each member and compares it with the static and
 * cyclic demands. PGA_CalcoloTaglioResistente loops over the segments, measures the section, and
 * passes the data down to either the variable-inclination truss or the 45-degree one, chosen by
 * design code and flags. The ratios come from CalcolaRapportoSicurezza, which also carries the
 * smallest static ratio and its cot θ from segment to segment. ScegliInclinazioneBielleGovernante
 * runs that whole calculation for two directions and narrows the cot θ range to one value for
 * later runs. The strut efficiency nu is passed by reference through all these levels, so a value
 * set in one segment is still there in the next.
 */
#include "checks/sections/UTaglioResistentePGA.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "checks/sections/UVerificheSlu.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// Divides the whole cyclic resistance, axial share included.
constexpr float GammaElastico = 1.15f;

// Total area of the legs crossing one stirrup plane: 2 legs of 8 mm give 2·π·64/4 = 100.5 mm².
float AreaStaffe(int bracci, float fiW)
{
    return static_cast<float>(bracci * std::numbers::pi * fiW * fiW / 4.0);
}

// Checked access: a matrix smaller than nTratti announces raises an exception instead of being
// read past its end.
float Cella(const TMatS& m, std::size_t i, std::size_t j)
{
    return m.at(i).at(j);
}

// CtgTeta stays 1 when the EC2 truss is used, which matches its 45-degree struts; VRcd and
// VRCiclico then stay 0.
struct TConcioRis {
    float VRTot = 0, VR = 0, VRcd = 0, VRCiclico = 0, CtgTeta = 1;
};

// Resistances of one segment at a stirrup spacing; with a start above the
// floor, a search toward smaller spacings until the demand is met.
struct TConcioDati {
    vantor::TNormativa Norma;
    int Bracci;
    uint8_t FlagSingola, FlagCiclico, FlagNu;
    // d is already net of the bar-axis distance AsseFerri, whatever the code; the cyclic formula
    // adds AsseFerri back to get the full depth.
    float d, bw, Ac, Diametro, AsseFerri;
    float FiW, fck, fcd, fyd, AlfaCw;
    float N, NCiclico, L, MuDeltaPl, ArmTot;
    float CtgIniz, CtgMax;
    float V, VCiclico, Contributo1, Contributo2;
    float Passo, PassoMin, PassoStep;
};

// Evaluates at c.Passo and, unless a single evaluation is asked, reduces the spacing while the
// demand exceeds the resistance. r holds the result of the last spacing evaluated, also when the
// search gives up. codice is written only on that failure, so the caller must initialise it.
void VerificaTaglioResistenteConcio(const TConcioDati& c, float& nu, TConcioRis& r, int32_t& codice)
{
    const float Asw = AreaStaffe(c.Bracci, c.FiW);
    float s = c.Passo;
    // Reads s by reference, so each call after riduci sees the reduced spacing.
    auto traliccio = [&](uint8_t ciclico) {
        const auto t = TaglioResistenteTraliccioVariabile(c.d, c.bw, c.Ac, c.Diametro, c.AsseFerri, Asw, s, c.fcd,
                                                          c.fyd, c.N, c.NCiclico, c.L, c.MuDeltaPl, c.ArmTot,
                                                          c.Bracci, c.FiW, c.CtgIniz, c.CtgMax, ciclico);
        r.VR = t.VR;
        r.VRcd = t.VRcd;
        r.CtgTeta = t.CtgTeta;
        r.VRCiclico = t.VRCiclico;
    };
    // One step toward a smaller spacing; false when the floor is passed.
    auto riduci = [&]() {
        s -= c.PassoStep;
        // Without a positive step the loops below would never end. With start 200, floor 180 and
        // step 10, the spacings 190 and 180 are tried; 170 sets the code and stops.
        if (!(c.PassoStep > 0.0f) || s < c.PassoMin) {
            codice = CodiceVerifica::SezioneTaglioInsufficiente;
            return false;
        }
        return true;
    };
    // Single evaluation: it comes before the choice by code, so it uses the D.M. truss under the
    // Eurocodes too, compares no demand and leaves nu untouched.
    if (c.FlagSingola == 1) {
        traliccio(c.FlagCiclico);
        return;
    }
    if (c.Norma == vantor::TNormativa::Eurocodici) {
        r.VR = TaglioResistenteEC(c.d, c.bw, Asw, s, c.fck, c.fcd, c.fyd, c.AlfaCw, c.FlagNu, nu);
        while (c.V > c.Contributo1 + r.VR + c.Contributo2) {
            if (!riduci())
                return;
            r.VR = TaglioResistenteEC(c.d, c.bw, Asw, s, c.fck, c.fcd, c.fyd, c.AlfaCw, c.FlagNu, nu);
        }
        return;
    }
    // The cyclic resistance is asked regardless of FlagCiclico, because the second loop compares
    // it with its demand.
    traliccio(1);
    while (c.V > c.Contributo1 + r.VR + c.Contributo2) {
        if (!riduci())
            return;
        traliccio(1);
    }
    // Continues from the spacing the static search reached and does not go back to the initial
    // one.
    while (r.VRCiclico < c.VCiclico) {
        if (!riduci())
            return;
        traliccio(1);
    }
}

// Direction 1 pairs depth dr with width t1, direction 2 pairs dq with t2; the pairs must not be
// mixed.
struct TMisureSezione {
    float AsseFerri = 0, Diametro = 0, dq = 0, dr = 0, t1 = 0, t2 = 0, Ac = 0;
};

TMisureSezione MisureTaglio(vantor::TNormativa norma, const TVettS& dim, char forma, float fiL, float fiW)
{
    TMisureSezione m;
    m.AsseFerri = DistanzaAsseFerriSezione(dim, fiL, fiW);
    DimensioniResistentiTaglioSezione(norma, dim, forma, fiL, fiW, m.Diametro, m.dq, m.dr);
    SpessoriMinimiSezione(dim, forma, m.t1, m.t2);
    AreaSezionePerForma(dim, forma, m.Ac);
    return m;
}

TConcioRis CalcolaTaglioResistenteConcio(const TTaglioPGAIn& in, const TMisureSezione& m, float passo, float fiW,
                                         float N, float NCiclico, float armTot, float V, float VCiclico, float& nu)
{
    TConcioRis r;
    // Under the D.M. the resisting depths are gross and lose a' here; under
    // the other codes they already exclude it.
    const bool dm = in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018;
    const float d1 = dm ? m.dr - m.AsseFerri : m.dr;
    const float d2 = dm ? m.dq - m.AsseFerri : m.dq;
    // Must start at zero: the two functions below write only under some codes and otherwise leave
    // the value as it is.
    float c1 = 0.0f, c2 = 0.0f;
    ContributoAggiuntivoTaglioA(in.Norma, in.FlagContributo, in.Classe, c1);
    ContributoAggiuntivoTaglioB(in.Norma, c2);
    TConcioDati c{};
    c.Norma = in.Norma;
    c.Bracci = in.Bracci;
    c.FlagSingola = in.FlagSingola;
    c.FlagCiclico = in.FlagCiclico;
    c.FlagNu = in.FlagNu;
    c.d = in.Direzione == 2 ? d2 : d1;
    c.bw = in.Direzione == 2 ? m.t2 : m.t1;
    c.Ac = m.Ac;
    c.Diametro = m.Diametro;
    c.AsseFerri = m.AsseFerri;
    c.FiW = fiW;
    c.fck = in.fck;
    c.fcd = in.fcd;
    c.fyd = in.fyd;
    c.AlfaCw = in.AlfaCw;
    c.N = N;
    c.NCiclico = NCiclico;
    c.L = in.L;
    c.MuDeltaPl = in.MuDeltaPl;
    c.ArmTot = armTot;
    c.CtgIniz = in.CtgTetaIniz;
    c.CtgMax = in.CtgTetaMax;
    c.V = V;
    c.VCiclico = VCiclico;
    c.Contributo1 = c1;
    c.Contributo2 = c2;
    c.Passo = passo;
    // Start and floor coincide, so the first reduction already ends the search and the resistances
    // are those of the given spacing.
    c.PassoMin = passo;
    c.PassoStep = in.PassoStep;
    // No resistance is defined for the older codes; they get the D.M. truss
    // at the given spacing, the nearest rule of the same family.
    if (in.Norma != vantor::TNormativa::Eurocodici && !dm)
        c.FlagSingola = 1;
    int32_t codice = 0;
    VerificaTaglioResistenteConcio(c, nu, r, codice);
    r.VRTot = c1 + c2 + r.VR;
    return r;
}

// Resizing keeps values already present and zeroes only new cells, so a reused output still holds
// old numbers wherever the calculation does not write. A negative segment count gives an empty
// row.
void DimensionaMatrice(TMatS& m, const TVettI& nTratti, int n)
{
    m.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        m[static_cast<std::size_t>(i)].resize(static_cast<std::size_t>(std::max(nTratti.at(i), 0)), 0.0f);
}

void DimensionaMatrice(TMatB& m, const TVettI& nTratti, int n)
{
    m.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        m[static_cast<std::size_t>(i)].resize(static_cast<std::size_t>(std::max(nTratti.at(i), 0)), 0);
}

} // namespace

void CalcolaRapportoSicurezza(uint8_t traccia, float& rapporto, float& rapportoMin, float domanda, float capacita,
                              float valoreTag, float& tag, uint8_t& fallito)
{
    // A zero demand cannot fail: the capped ratio, also when the capacity
    // is zero too (0/0 would be no number).
    if (domanda == 0.0f)
        rapporto = RapportoNonVerificato;
    else
        rapporto = capacita / domanda;
    // The comparison comes before the cap, so the minimum may hold a value above it: capacity
    // 300000 over demand 1 is tracked as 300000 but returned as 100000.
    if (traccia == 1 && !(rapporto > rapportoMin)) {
        rapportoMin = rapporto;
        tag = valoreTag;
    }
    if (rapporto > RapportoNonVerificato)
        rapporto = RapportoNonVerificato;
    // A ratio of exactly 1 passes.
    fallito = rapporto >= 1.0f ? 0 : 1;
}

TTraliccioRis TaglioResistenteTraliccioVariabile(float d, float bw, float Ac, float diametroCerchio, float asseFerri,
                                                 float Asw, float s, float fcd, float fyd, float N, float NCiclico,
                                                 float L, float muDeltaPl, float armTot, int bracci, float fiW,
                                                 float ctgIniz, float ctgMax, uint8_t ciclico)
{
    // Strut factor αc, continuous across its branches; a tensile N leaves it at 1. With fcd = 14,
    // a stress of 2.8 gives 1.2, one between 3.5 and 7 gives 1.25, and 10.5 gives 2.5·(1 - 0.75) =
    // 0.625. From fcd upwards it is zero, and so is the strut.
    double alfaC = 1.0;
    if (N >= 0.0f) {
        // A diameter above 1 mm marks a circular section and replaces Ac with the full circle;
        // this affects only αc, not the cyclic resistance.
        const double A = diametroCerchio > 1.0f ? std::numbers::pi * diametroCerchio * diametroCerchio / 4.0 : Ac;
        const double sigma = A > 0.0 ? std::fabs(N / A) : 0.0;
        if (sigma == 0.0)
            alfaC = 1.0;
        else if (sigma < 0.25 * fcd)
            alfaC = 1.0 + sigma / fcd;
        else if (sigma <= 0.5 * fcd)
            alfaC = 1.25;
        else if (sigma < fcd)
            alfaC = 2.5 * (1.0 - sigma / fcd);
        else
            alfaC = 0.0;
    }
    TTraliccioRis r;
    // The cyclic resistance does not depend on the inclination.
    float ciclicoVR = 0.0f;
    if (ciclico == 1)
        CalcolaTaglioResistenteCiclico(bracci, ciclicoVR, GammaElastico, d, bw, NCiclico, Ac, fcd, fyd, L / 2.0f,
                                       muDeltaPl, armTot, fiW, asseFerri, s);
    // VRsd = A·cot θ grows with the inclination, VRcd = B·cot θ/(1 + cot²θ)
    // falls from cot θ = 1 on: min(VRsd, VRcd) is largest where the two are
    // equal, cot²θ = B/A - 1 (NTC 2018 4.1.2.3.5.2), at the top of VRcd
    // (cot θ = 1) or at an end of the range.
    const double A = s > 0.0f ? 0.9 * d * Asw * fyd / s : 0.0;
    const double B = 0.9 * d * bw * alfaC * (0.5 * fcd);
    auto valuta = [&](double c, double& VRsd, double& VRcd) {
        VRsd = A * c;
        VRcd = B * c / (1.0 + c * c);
        return std::min(VRsd, VRcd);
    };
    // A start at or above the bound is one inclination, the one passed on.
    const double lo = ctgIniz, hi = std::max(ctgIniz, ctgMax);
    std::vector<double> candidati{lo, hi};
    if (lo < 1.0 && 1.0 < hi)
        candidati.push_back(1.0);
    // With B ≤ A the curves do not cross at a positive cot θ and the root would have a negative
    // argument. For A = 100000 and B = 500000 the crossing is at √4 = 2, where both resistances
    // are 200000 N.
    if (A > 0.0 && B > A) {
        const double incrocio = std::sqrt(B / A - 1.0);
        if (incrocio > lo && incrocio < hi)
            candidati.push_back(incrocio);
    }
    double bestVRsd = 0.0, bestVRcd = 0.0, bestCtg = 1.0;
    for (double c : candidati) {
        double VRsd, VRcd;
        // The comparison is strict, so the first of equal candidates stays. If no candidate
        // resists, the results remain zero with cot θ = 1, even when 1 lies outside the range.
        if (valuta(c, VRsd, VRcd) > std::min(bestVRsd, bestVRcd)) {
            bestVRsd = VRsd;
            bestVRcd = VRcd;
            bestCtg = c;
        }
    }
    r.VR = static_cast<float>(std::min(bestVRsd, bestVRcd));
    r.VRcd = static_cast<float>(bestVRcd);
    r.VRsd = static_cast<float>(bestVRsd);
    r.CtgTeta = static_cast<float>(bestCtg);
    r.VRCiclico = ciclicoVR;
    return r;
}

float TaglioResistenteEC(float d, float bw, float Asw, float s, float fck, float fcd, float fyd, float alfaCw,
                         uint8_t flagNu, float& nu)
{
    // With fck = 25 this gives 0.54. Any other flag uses the caller's nu, which must then be set
    // beforehand.
    if (flagNu == 0)
        nu = 0.6f * (1.0f - fck / 250.0f); // EC2 (6.6N)
    const double bielle = 0.9 * alfaCw * bw * d * nu * fcd / 2.0;
    const double staffe = s > 0.0f ? 0.9 * d * Asw * fyd / s : 0.0;
    return static_cast<float>(std::min(bielle, staffe));
}

void CalcolaTaglioResistenteCiclico(int bracci, float& VR, float gammaEl, float d, float bw, float N, float Ac,
                                    float fc, float fyw, float Lv, float muDeltaPl, float As, float fi, float cPrimo,
                                    float s)
{
    // In m, m², MN, MPa as the formula is written.
    const double h = (static_cast<double>(d) + cPrimo) / 1000.0;
    const double ac = Ac / 1e6;
    const double as = As / 1e6;
    // A tensile force carries no share (the rule is written for compression).
    const double n = std::max(0.0, static_cast<double>(N)) / 1e6;
    const double lv = Lv / 1000.0;
    const double bwm = bw / 1000.0;
    const double sm = s / 1000.0;
    const double fim = fi / 1000.0;
    // These quantities are divisors or appear under the root; written as negated comparisons, the
    // tests also reject values that are not numbers.
    if (!(h > 0.0) || !(ac > 0.0) || !(lv > 0.0) || !(sm > 0.0) || !(bwm > 0.0) || !(fc > 0.0) ||
        !(gammaEl > 0.0f)) {
        VR = 0.0f;
        return;
    }
    // Neutral-axis depth over h, capped at the full section. With n = 0.6 MN, ac = 0.1 m² and fc =
    // 17 it is 0.3 + 0.25 = 0.55; for h = 0.5 m and lv = 1.5 m the axial share is then 0.225·0.6/3
    // = 0.045 MN.
    const double xSuH = std::min(0.85 * n / (ac * fc) + 0.25, 1.0);
    const double x = xSuH * h;
    const double assiale = (h - x) * std::min(0.55 * ac * fc, n) / (2.0 * lv);
    const double rhoTot = as / ac;
    // The steel percentage counts as at least 0.5, and the slenderness lv/h as at most 5, so its
    // factor never drops below 0.2.
    const double cls = 0.16 * std::max(0.5, 100.0 * rhoTot) * (1.0 - 0.16 * std::min(5.0, lv / h)) *
                       std::sqrt(static_cast<double>(fc)) * ac;
    const double rhoW = bracci * std::numbers::pi * fim * fim / 4.0 / (sm * bwm);
    // Removing cPrimo from h gives back d, and bwm cancels with the one in rhoW, so the width does
    // not affect this term.
    const double staffe = 0.9 * rhoW * bwm * (h - cPrimo / 1000.0) * fyw;
    // Ductility reduces only the concrete and stirrup terms, by 25% at most (from muDeltaPl = 5
    // on); the axial share stays whole.
    const double v = (assiale + (1.0 - 0.05 * std::min(5.0, static_cast<double>(muDeltaPl))) * (cls + staffe)) /
                     gammaEl;
    VR = static_cast<float>(v * 1e6);
}

void ContributoAggiuntivoTaglioA(vantor::TNormativa norma, uint8_t flag, char classe, float& valore)
{
    if (norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018 || (classe == 'A' && flag == 1))
        valore = 0.0f;
}

void ContributoAggiuntivoTaglioB(vantor::TNormativa norma, float& valore)
{
    if (norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018)
        valore = 0.0f;
}

void PGA_CalcoloTaglioResistente(const TTaglioPGAIn& in, float& nu, TTaglioPGAOut& out)
{
    const int n = in.n;
    // Allows the direct indexing of nTratti in the loop below.
    if (n < 0 || static_cast<std::size_t>(n) > in.nTratti.size())
        throw vantor::ERangeError("numero di aste");
    for (TMatS* m : {&out.VRTot, &out.VRcd, &out.VR, &out.VRCiclico, &out.Rapporto, &out.RapportoCiclico})
        DimensionaMatrice(*m, in.nTratti, n);
    DimensionaMatrice(out.Falliti, in.nTratti, n);
    DimensionaMatrice(out.FallitiCiclici, in.nTratti, n);
    // Only the first member's row is compared, and a mismatch only warns: the calculation goes on.
    if (!in.VSd.empty()) {
        const std::size_t l = in.VSd[0].size();
        if (!in.ArmTot.empty() && l != in.ArmTot[0].size())
            vantor::dialoghi().Messaggio(
                "ATTENZIONE: PGA_CalcoloTaglioResistente -> lunghezza matrice VSd diversa da ArmTot",
                vantor::TTipoMessaggio::Avviso);
        if (!in.nTratti.empty() && l != static_cast<std::size_t>(in.nTratti[0]))
            vantor::dialoghi().Messaggio(
                "ATTENZIONE: PGA_CalcoloTaglioResistente -> lunghezza matrice VSd diversa da nTratti",
                vantor::TTipoMessaggio::Avviso);
    }
    // Fallback for when no segment replaces it; otherwise it ends as the cot θ of the segment with
    // the smallest static ratio.
    out.CtgTeta = in.CtgTetaMax;
    float rapportoMin = LimiteNonApplicabile;
    float scarto = 0.0f;
    for (int i = 0; i < n; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        for (int j = 0; j < in.nTratti[ii]; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const float fiW = Cella(in.FiW, ii, jj);
            // The bar-axis distance depends on the stirrup of the segment.
            const TMisureSezione ms = MisureTaglio(in.Norma, in.Dim, in.Forma, in.FiL, fiW);
            const float V = Cella(in.VSd, ii, jj);
            const float VC = Cella(in.VCiclico, ii, jj);
            const TConcioRis r = CalcolaTaglioResistenteConcio(in, ms, Cella(in.Passi, ii, jj), fiW,
                                                               Cella(in.NAlfa, ii, jj), Cella(in.NCiclico, ii, jj),
                                                               Cella(in.ArmTot, ii, jj), V, VC, nu);
            out.VRTot[ii][jj] = r.VRTot;
            out.VR[ii][jj] = r.VR;
            if (in.Norma != vantor::TNormativa::Eurocodici || in.FlagSingola == 1)
                out.VRcd[ii][jj] = r.VRcd;
            if (in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018 || in.FlagSingola == 1)
                out.VRCiclico[ii][jj] = r.VRCiclico;
            CalcolaRapportoSicurezza(1, out.Rapporto[ii][jj], rapportoMin, V, r.VRTot, r.CtgTeta, out.CtgTeta,
                                     out.Falliti[ii][jj]);
            // With traccia 0 neither the minimum nor the tag is written, so scarto can stand for
            // both.
            CalcolaRapportoSicurezza(0, out.RapportoCiclico[ii][jj], scarto, VC, out.VRCiclico[ii][jj], 0.0f,
                                     scarto, out.FallitiCiclici[ii][jj]);
            // The EC2 truss gives no cyclic resistance, so the ratio just computed is replaced by
            // the capped one and the segment counts as passed.
            if (in.Norma == vantor::TNormativa::Eurocodici) {
                out.RapportoCiclico[ii][jj] = RapportoNonVerificato;
                out.FallitiCiclici[ii][jj] = 0;
            }
        }
    }
}

// The inputs are taken by value so that the common range can be written into them without changing
// the caller's. The second run starts from the nu left by the first.
void ScegliInclinazioneBielleGovernante(TTaglioPGAIn in1, TTaglioPGAIn in2, float& nu, float& ctgIniz,
                                        float& ctgMax)
{
    in1.CtgTetaIniz = in2.CtgTetaIniz = ctgIniz;
    in1.CtgTetaMax = in2.CtgTetaMax = ctgMax;
    TTaglioPGAOut o1, o2;
    PGA_CalcoloTaglioResistente(in1, nu, o1);
    PGA_CalcoloTaglioResistente(in2, nu, o2);
    auto minimo = [](const TMatS& m) {
        float v = 1e7f;
        for (const auto& riga : m)
            for (float x : riga)
                v = std::min(v, x);
        return v;
    };
    // On a tie the second direction decides. Once both bounds are equal, the truss evaluates just
    // that inclination.
    const float c = minimo(o1.Rapporto) < minimo(o2.Rapporto) ? o1.CtgTeta : o2.CtgTeta;
    ctgIniz = c;
    ctgMax = c;
}

// Codes other than these leave nu and codice untouched. codice is also unchanged when the struts
// resist, so an earlier code survives.
void VerificaBielleCompresse45(vantor::TNormativa norma, char forma, uint8_t flagNu, float V1, float V2, float fcd, float fck,
                               float fiW, float fiL, const TVettS& dim, int32_t& codice, float& nu)
{
    if (norma == vantor::TNormativa::Eurocodici) {
        if (flagNu != 1)
            nu = 0.6f * (1.0f - fck / 250.0f);
    } else if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
        nu = 0.5f;
    } else {
        return;
    }
    float diametro = 0, dq = 0, dr = 0, t1 = 0, t2 = 0;
    DimensioniResistentiTaglioSezione(norma, dim, forma, fiL, fiW, diametro, dq, dr);
    // V1 is checked on t1·dr and V2 on t2·dq. With 300 mm, 450 mm, nu = 0.5 and fcd = 14 the limit
    // is 0.5·300·450·0.5·14 = 472500 N; a demand equal to it passes.
    SpessoriMinimiSezione(dim, forma, t1, t2);
    if (!(0.5f * t1 * dr * nu * fcd >= V1) || !(0.5f * t2 * dq * nu * fcd >= V2))
        codice = CodiceEsitoTaglio(18);
}

} // namespace checks
