// Concrete shear without stirrups, stirrup shear resistance of a section,
// the shear limit and the zone maxima of segments.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UTaglioResistentePGA.h"
#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

// Mean axial stress σcp of NTC 2018 (4.1.23) / EC2 (6.2a): compression
// positive, so that a tension lowers the resistance; no more than 0.2·fcd
// counts.
double TensioneMediaAssiale(float N, float Ac, float fcd)
{
    // The negated comparison also catches a NaN area, so a section without a usable area gets no
    // axial effect instead of a division by zero.
    if (!(Ac > 0.0f))
        return 0.0;
    // The cap works on the compression side only. With N = 900000, Ac = 150000 and fcd = 14.17 the
    // quotient 6.0 is cut to 2.83, while N = -300000 passes whole as -2.0.
    return std::min(static_cast<double>(N) / Ac, 0.2 * std::max(0.0f, fcd));
}

} // namespace

// Resistance from the minimum strength alone, with no contribution from the longitudinal bars.
// vmin is input and output: with vminDato equal to 0 it is computed here and handed back,
// otherwise the caller's value is used untouched and must already be set. Lengths are in mm,
// because the size factor k divides 200 by d.
void TaglioResistenteMinimoSenzaArmatura(uint8_t vminDato, float& vmin, float& VRd, float fck, float fcd, float N,
                                         float k1, float Ac, float d, float bw)
{
    const double sigma_cp = TensioneMediaAssiale(N, Ac, fcd);
    if (vminDato == 0) {
        // The size factor is capped at 2, which is reached at d = 200 and below; d = 500 gives 1 +
        // sqrt(0.4) = 1.632. The guard on d avoids the root of a negative number or a division by
        // zero.
        const double k = d > 0.0f ? std::min(1.0 + std::sqrt(200.0 / d), 2.0) : 2.0;
        // With k = 1.632 and fck = 25 this gives 0.035 · 2.086 · 5 = 0.365, that is about 54750 N
        // on a 300 × 500 web without axial force.
        vmin = static_cast<float>(0.035 * std::pow(k, 1.5) * std::sqrt(std::max(0.0f, fck)));
    }
    // A large tension leaves no concrete resistance, not a negative one.
    VRd = static_cast<float>(std::max(0.0, (k1 * sigma_cp + vmin) * bw * d));
}

// Takes the larger of the resistance based on the bars and the minimum one, both with the same
// axial term. The coefficient 0.15 is fixed here, whereas TaglioResistenteMinimoSenzaArmatura
// receives it as k1. gammaC is a divisor and must not be zero.
void TaglioResistenteSenzaArmatura(float& VRd, float gammaC, float fck, float fcd, float N, float As1, float As2,
                                   float Ac, float d, float bw)
{
    const double sigma_cp = TensioneMediaAssiale(N, Ac, fcd);
    const double k = d > 0.0f ? std::min(1.0 + std::sqrt(200.0 / d), 2.0) : 2.0;
    const double bd = static_cast<double>(bw) * d;
    // As1 and As2 both count as longitudinal steel, and the ratio stops at 2 %, so further bars
    // add nothing. 1500 mm² on 300 × 500 give 0.01.
    const double rho_l = bd > 0.0 ? std::min((static_cast<double>(As1) + As2) / bd, 0.02) : 0.0;
    const double fc = std::max(0.0f, fck);
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fc);
    const double Vmin = (vmin + 0.15 * sigma_cp) * bd;
    // Continuing with rho_l = 0.01, k = 1.632, fck = 25, gammaC = 1.5 and no axial force, the
    // stress is 0.573 and Vc about 85900 N, above the 54750 N of Vmin.
    const double Vc = (0.18 * k * std::cbrt(100.0 * rho_l * fc) / gammaC + 0.15 * sigma_cp) * bd;
    // The 0.0 in the list keeps the result from going negative when a strong tension outweighs
    // both concrete terms.
    VRd = static_cast<float>(std::max({Vc, Vmin, 0.0}));
}

// Decides whether the concrete alone can carry V. The answer is in necessaria; verificato becomes
// 1 whenever the code is a supported one, whatever the outcome. vmin is passed on only in the
// Eurocode case, so for the D.M. codes it keeps the caller's value.
void NecessitaArmaturaTaglioSezione(vantor::TNormativa norma, const TVettS& dim, char forma, uint8_t& necessaria,
                                    uint8_t& verificato, float& vmin, uint8_t vminDato, float k1, float gammaC,
                                    float fiL, float fiW, float As1, float As2, float V, float N, float fck,
                                    float fcd)
{
    // For other codes the function leaves before writing, so both flags keep what the caller put
    // in them.
    if (norma != vantor::TNormativa::Eurocodici && norma != vantor::TNormativa::DM2008 && norma != vantor::TNormativa::DM2018)
        return;
    verificato = 1;
    necessaria = 0;
    float diam = 0, dq = 0, dr = 0, t1 = 0, t2 = 0, Ac = 0;
    DimensioniResistentiTaglioSezione(norma, dim, forma, fiL, fiW, diam, dq, dr);
    SpessoriMinimiSezione(dim, forma, t1, t2);
    AreaSezionePerForma(dim, forma, Ac);
    // The concrete resists over the web with the effective depth: the D.M.
    // depths are gross and lose a' here, as in the stirrup resistance.
    float d = dr;
    if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018)
        d = dr - DistanzaAsseFerriSezione(dim, fiL, fiW);
    // The web width is the first of the two minimum thicknesses, the one
    // ResistenzeTaglioStaffeSezione pairs with dr in direction 1.
    const float bw = t1;
    float VRd = 0.0f;
    if (norma == vantor::TNormativa::Eurocodici)
        TaglioResistenteMinimoSenzaArmatura(vminDato, vmin, VRd, fck, fcd, N, k1, Ac, d, bw);
    else
        TaglioResistenteSenzaArmatura(VRd, gammaC, fck, fcd, N, As1, As2, Ac, d, bw);
    // Written as a negated comparison so that a NaN on either side asks for stirrups. V equal to
    // VRd still passes without them.
    if (!(V <= VRd))
        necessaria = 1;
}

// Dispatches on tipo: 0 requires stirrups without any calculation and leaves vmin alone, 1 and 2
// compare V with the concrete resistance. Any other value leaves the outputs as they were.
void VerificaNecessitaArmaturaTaglio(vantor::TNormativa norma, int tipo, char forma, const TVettS& dim, uint8_t vminDato,
                                     float V, float N, float fck, float fcd, float gammaC, float As1, float As2,
                                     float fiL, float fiW, float k1, uint8_t& verificato, uint8_t& necessaria,
                                     float& vmin)
{
    if (tipo == 0) {
        verificato = 1;
        necessaria = 1;
    } else if (tipo == 1 || tipo == 2) {
        NecessitaArmaturaTaglioSezione(norma, dim, forma, necessaria, verificato, vmin, vminDato, k1, gammaC, fiL,
                                       fiW, As1, As2, V, N, fck, fcd);
    }
}

// Computes the stirrup resistance separately for the two directions, each enabled by its own flag.
// Direction 1 pairs nb1 with dr and t1, direction 2 pairs nb2 with dq and t2. The additional
// contributions come back in c1a to c2b and are not added to VR1 or VR2.
void ResistenzeTaglioStaffeSezione(vantor::TNormativa norma, int nb1, int nb2, char forma, const TVettS& dim, uint8_t flagNu,
                                   float& nu, uint8_t flagDir2, uint8_t flagDir1, uint8_t dissipativo, char classe,
                                   float alfaCw, float s, float fiW, float fiL, float fyd, float fcd, float fck,
                                   float& VR1, float& VR2, float& c1a, float& c1b, float& c2a, float& c2b)
{
    // Cleared first, so a direction whose flag is not 1 reports zero rather than an old value.
    VR1 = VR2 = c1a = c1b = c2a = c2b = 0.0f;
    float diam = 0, dq = 0, dr = 0, t1 = 0, t2 = 0;
    DimensioniResistentiTaglioSezione(norma, dim, forma, fiL, fiW, diam, dq, dr);
    SpessoriMinimiSezione(dim, forma, t1, t2);
    auto direzione = [&](int nb, float d, float bw, float& VR, float& ca, float& cb) {
        ContributoAggiuntivoTaglioA(norma, dissipativo, classe, ca);
        ContributoAggiuntivoTaglioB(norma, cb);
        // Area of all the legs crossing the crack: 2 legs of 8 mm give 100.5 mm².
        const float Asw = static_cast<float>(nb * std::numbers::pi * fiW * fiW / 4.0);
        // Outside the Eurocode the plain truss with a lever arm of 0.9·d and struts at 45°
        // applies: Asw = 100.5, fyd = 391.3, d = 450 and s = 150 give about 106200 N. A spacing of
        // zero or less means no stirrups and yields 0.
        if (norma == vantor::TNormativa::Eurocodici)
            VR = TaglioResistenteEC(d, bw, Asw, s, fck, fcd, fyd, alfaCw, flagNu, nu);
        else
            VR = s > 0.0f ? Asw * fyd * 0.9f * d / s : 0.0f;
    };
    if (flagDir1 == 1)
        direzione(nb1, dr, t1, VR1, c1a, c1b);
    if (flagDir2 == 1)
        direzione(nb2, dq, t2, VR2, c2a, c2b);
}

// Compares the shear with an upper limit on the gross web, regardless of stirrups. codice1 is
// reset at every call, but codice2 and direzione are written only when a limit is exceeded, so the
// caller must initialise them.
void VerificaLimiteTaglioSezione(float angolo, char forma, const TVettS& dim, float V2, float V1, float fck,
                                 int32_t& codice1, int32_t& codice2, uint8_t& direzione)
{
    codice1 = 0;
    // For fck = 25 tau is 8.55 / 28 = 0.305; the limit 10·tau·bw·d on bw = 300 and d = 460 is then
    // about 421000 N.
    const double tau = std::pow(static_cast<double>(fck), 2.0 / 3.0) / 28.0;
    const float c = Copriferro(dim);
    // The angle is a float in degrees, hence a tolerance instead of equality. An oblique angle
    // matches neither test and leaves codice1 at 0.
    auto vicino = [&](double v) { return std::fabs(angolo - v) <= 0.01; };
    if (vicino(0) || vicino(180) || vicino(360)) {
        // A shape not listed in the switch keeps bw = d = 0, which makes the limit zero, so any
        // positive shear exceeds it.
        double bw = 0, d = 0;
        switch (FormaSezione(forma)) {
        case TFormaSezione::Rettangolare:
            bw = Dim(dim, 0), d = Dim(dim, 1) - c;
            break;
        case TFormaSezione::Circolare:
            bw = Dim(dim, 0), d = Dim(dim, 0) - c;
            break;
        case TFormaSezione::aT:
            bw = Dim(dim, 0), d = Dim(dim, 3) + Dim(dim, 4) - c;
            break;
        case TFormaSezione::DoppioT:
            bw = Dim(dim, 0), d = Dim(dim, 5) + Dim(dim, 6) + Dim(dim, 7) - c;
            break;
        case TFormaSezione::aCroce:
            bw = Dim(dim, 0), d = Dim(dim, 3) + Dim(dim, 4) + Dim(dim, 5) - c;
            break;
        default:
            break;
        }
        // A failure here ends the function, so direction 1 is examined only if direction 0 passes.
        if (V1 > 10.0 * tau * bw * d) {
            codice2 = CodiceVerifica::SezioneTaglioInsufficiente;
            direzione = 0;
            return;
        }
    }
    const double a90 = angolo + 90.0;
    if (std::fabs(a90 - 90.0) <= 0.01 || std::fabs(a90 - 270.0) <= 0.01) {
        double bw = 0, d = 0;
        switch (FormaSezione(forma)) {
        case TFormaSezione::Rettangolare:
            bw = Dim(dim, 1), d = Dim(dim, 0) - c;
            break;
        case TFormaSezione::Circolare:
            bw = Dim(dim, 0), d = Dim(dim, 0) - c;
            break;
        case TFormaSezione::aT:
            bw = Dim(dim, 3), d = Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2) - c;
            break;
        case TFormaSezione::DoppioT:
            // Across the web both flanges resist, so their thicknesses add up, and the depth is
            // that of the wider flange.
            bw = Dim(dim, 5) + Dim(dim, 7);
            d = std::max(Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 0) + Dim(dim, 3) + Dim(dim, 4)) - c;
            break;
        case TFormaSezione::aCroce:
            bw = Dim(dim, 4), d = Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2) - c;
            break;
        default:
            break;
        }
        if (V2 > 10.0 * tau * bw * d) {
            codice2 = CodiceVerifica::TaglioOltreLimite;
            codice1 = CodiceVerifica::SezioneTaglioInsufficiente;
            direzione = 1;
        }
    }
}

// Reduces the values of the segments to one maximum per zone; the size of confini selects the
// scheme: two limits give three zones, one gives two, none gives one. A, B and C are flat lists
// running through all n elements in order, so they need at least as many entries as the sum of
// numConci. With more than two limits nothing is written.
void MassimiZoneConci(vantor::TNormativa norma, uint8_t modo, int n, const TVettS& confini, const TVettS& lunghezzeConcio,
                      const TVettI& numConci, const TVettS& A, const TVettS& B, const TVettS& C, TVettS& maxA,
                      TVettS& maxB, TVettS& valC)
{
    auto aggiorna = [&](std::size_t z, float a, float b, float c) {
        // valC is not a maximum of its own: it is the C of the segment that gave maxA. The strict
        // comparison keeps the first of equal values, and the zero start ignores negative ones.
        if (a > maxA[z]) {
            maxA[z] = a;
            valC[z] = c;
        }
        if (b > maxB[z])
            maxB[z] = b;
    };
    if (confini.size() == 2) {
        const bool variantA = norma == vantor::TNormativa::Norm1 && modo == 1;
        const bool variantB = norma == vantor::TNormativa::Norm0 || norma == vantor::TNormativa::Norm2 || norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018 ||
                              (norma == vantor::TNormativa::Norm1 && modo == 0);
        // This exit comes before the assignments, so with an unsupported code the output vectors
        // keep their old size and content.
        if (!variantA && !variantB)
            return;
        maxA.assign(3, 0.0f);
        maxB.assign(3, 0.0f);
        valC.assign(3, 0.0f);
        const float Z0 = confini[0], Z1 = confini[1];
        std::size_t i = 0;
        const std::size_t tot = A.size();
        for (int e = 0; e < n; ++e) {
            const float lc = lunghezzeConcio.at(static_cast<std::size_t>(e));
            // x and fine are the ends of the current segment and restart with each element, while
            // i keeps running along the flat lists.
            float x = 0.0f, fine = lc;
            for (int k = 0; k < numConci.at(static_cast<std::size_t>(e)); ++k, ++i) {
                const float a = A.at(i), b = B.at(i), c = C.at(i);
                if (x <= Z0)
                    aggiorna(0, a, b, c);
                // The middle zone looks only at the segments holding a limit. With lc = 100, Z0 =
                // 250 and Z1 = 750 these are 200-300 and 700-800; both also count in zones 0 and
                // 2.
                if ((x <= Z0 && Z0 < fine) || (x < Z1 && Z1 <= fine)) {
                    if (variantA) {
                        aggiorna(1, a, b, c);
                    } else {
                        // The middle zone keeps the smaller of two neighbours.
                        const std::size_t altro = i + 1 < tot ? i + 1 : (i > 0 ? i - 1 : i);
                        // The neighbour is the following segment, the preceding one at the end of
                        // the list, or the segment itself if it is alone.
                        const float am = std::min(a, A.at(altro)), bm = std::min(b, B.at(altro));
                        if (a > maxA[1]) {
                            maxA[1] = am;
                            valC[1] = c;
                        }
                        if (b > maxB[1])
                            maxB[1] = bm;
                    }
                }
                if (fine >= Z1)
                    aggiorna(2, a, b, c);
                x += lc;
                fine += lc;
            }
        }
    } else if (confini.size() == 1) {
        maxA.assign(2, 0.0f);
        maxB.assign(2, 0.0f);
        valC.assign(2, 0.0f);
        const float Z0 = confini[0];
        // Unlike the scheme with two limits, the abscissa is not reset between elements: Z0 is
        // measured from the start of the first one.
        float fine = 0.0f;
        std::size_t i = 0;
        for (int e = 0; e < n; ++e) {
            const float lc = lunghezzeConcio.at(static_cast<std::size_t>(e));
            for (int k = 0; k < numConci.at(static_cast<std::size_t>(e)); ++k, ++i) {
                fine += lc;
                if (fine <= Z0)
                    aggiorna(0, A.at(i), B.at(i), C.at(i));
            }
        }
        // The second zone takes the values of the very last segment, wherever Z0 lies; with no
        // segments it stays at zero.
        if (i > 0) {
            const float a = A.at(i - 1), b = B.at(i - 1), c = C.at(i - 1);
            if (a > 0.0f) {
                maxA[1] = a;
                valC[1] = c;
            }
            if (b > 0.0f)
                maxB[1] = b;
        }
    } else if (confini.empty()) {
        maxA.assign(1, 0.0f);
        maxB.assign(1, 0.0f);
        valC.assign(1, 0.0f);
        for (std::size_t i = 0; i < A.size(); ++i)
            aggiorna(0, A[i], B.at(i), C.at(i));
    }
}

} // namespace checks
