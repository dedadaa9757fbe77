// Torsion of reinforced-concrete sections and members: design of a section
// and the check of a member by segments.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/sections/UVerificheSlu.h"
#include "checks/sections/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

constexpr double Pi = std::numbers::pi;
// Upper bound on the trials of the strut angle, so the search ends even if the cotangent never
// reaches its maximum.
constexpr int MaxPassiTorsione = 1000;

// The thin-walled parts of EC2 6.3.2: effective thickness, core area and
// core perimeter of one rectangle or of the circle, each a tube of wall
// tef = A/u, never thinner than twice the bars' axis distance a (6.3.2(1)).
struct TParteTorsione {
    double t = 0, Ak = 0, uk = 0;
};

// Splits the section into rectangles that do not overlap, so that their resistances can be added.
// A T with a 300 web, two 200 overhangs, a 150 flange and 450 below it becomes 700 × 150 and 300 ×
// 450. An unknown shape gives an empty list, which the caller reads as zero resistance.
std::vector<TParteTorsione> PartiTorsioneEC(char forma, const TVettS& dim, double aFerri)
{
    std::vector<std::pair<double, double>> rett;
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        rett.emplace_back(Dim(dim, 0), Dim(dim, 1));
        break;
    case TFormaSezione::Circolare: {
        const TTuboTorsioneCA tb = TuboTorsioneCerchioCA(Dim(dim, 0), aFerri);
        // No core is left inside the wall, so the circle has no resisting part at all.
        if (!(tb.A > 0.0))
            return {};
        return {{tb.t, tb.A, tb.um}};
    }
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        rett.emplace_back(Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 3));
        rett.emplace_back(Dim(dim, 0), Dim(dim, 4));
        break;
    case TFormaSezione::DoppioT:
        rett.emplace_back(Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 5));
        rett.emplace_back(Dim(dim, 0), Dim(dim, 6));
        rett.emplace_back(Dim(dim, 0) + Dim(dim, 3) + Dim(dim, 4), Dim(dim, 7));
        break;
    case TFormaSezione::aCroce:
        // The upright of the cross takes the full height; the two side arms follow as separate
        // rectangles, so the crossing is counted once.
        rett.emplace_back(Dim(dim, 3) + Dim(dim, 4) + Dim(dim, 5), Dim(dim, 0));
        rett.emplace_back(Dim(dim, 1), Dim(dim, 4));
        rett.emplace_back(Dim(dim, 2), Dim(dim, 4));
        break;
    default:
        break;
    }
    std::vector<TParteTorsione> parti;
    for (const auto& [a, b] : rett) {
        // A missing flange or arm, or one too thin for the wall, carries nothing.
        const TTuboTorsioneCA tb = TuboTorsioneRettangoloCA(a, b, a * b, aFerri);
        if (tb.A > 0.0)
            parti.push_back({tb.t, tb.A, tb.um});
    }
    return parti;
}

// Strength reduction of the struts: fck = 25 gives 0.7 · 0.575 = 0.4025, and from fck = 40 upwards
// the floor of 0.35 holds.
double NuTorsioneEC(float fck)
{
    return std::max(0.7 * (0.7 - fck / 200.0), 0.35);
}

// One candidate rectangle of the torsion geometry.
struct TRettangolo {
    double a = 0, b = 0;
    // Ranks a rectangle by its smaller side net of the cover on both faces. It may be negative for
    // a thin flange, which then loses the comparison.
    double Valore(double c) const { return std::min(a, b) - 2.0 * c; }
};

// Picks the single rectangle that carries torsion, unlike PartiTorsioneEC, which adds up all the
// parts. The candidates may overlap: the web runs through the full depth, flanges included. A 300
// × 600 web against a 700 × 150 flange with c = 30 wins by 240 to 90. An unknown shape gives a 0 ×
// 0 rectangle.
TRettangolo RettangoloTorsione(char forma, const TVettS& dim, double c)
{
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        return {Dim(dim, 0), Dim(dim, 1)};
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione: {
        const TRettangolo anima{Dim(dim, 0), static_cast<double>(Dim(dim, 3)) + Dim(dim, 4)};
        const TRettangolo ala{static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 3)};
        return anima.Valore(c) >= ala.Valore(c) ? anima : ala;
    }
    case TFormaSezione::DoppioT: {
        const TRettangolo anima{Dim(dim, 0), static_cast<double>(Dim(dim, 5)) + Dim(dim, 6) + Dim(dim, 7)};
        const TRettangolo sup{static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 5)};
        const TRettangolo inf{static_cast<double>(Dim(dim, 0)) + Dim(dim, 3) + Dim(dim, 4), Dim(dim, 7)};
        // With equal values the web is kept, since a flange must be strictly better to replace it.
        TRettangolo r = sup.Valore(c) > anima.Valore(c) ? sup : anima;
        if (inf.Valore(c) > r.Valore(c))
            r = inf;
        return r;
    }
    case TFormaSezione::aCroce:
        // The cross is decided by the thickness of its arms alone, without Valore; with equal
        // thickness the horizontal arm is taken.
        if (Dim(dim, 4) >= Dim(dim, 0))
            return {static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 4)};
        return {static_cast<double>(Dim(dim, 3)) + Dim(dim, 4) + Dim(dim, 5), Dim(dim, 0)};
    default:
        return {};
    }
}

// The tube of the D.M. truss (NTC 2018 §4.1.2.3.6, eq. 4.1.36-4.1.39): the
// rectangle (or circle) that carries torsion, wall t = max(Ac/u, 2a), A the
// area inside the wall's mid-line and um its perimeter; the beam design
// takes the same tube.
TTuboTorsioneCA TuboTorsioneSezioneNtc(char forma, const TVettS& dim, double aFerri)
{
    if (FormaSezione(forma) == TFormaSezione::Circolare)
        return TuboTorsioneCerchioCA(Dim(dim, 0), aFerri);
    // The cover serves only to rank the rectangles, and as it is taken off every candidate alike
    // it does not affect the choice. The wall thickness depends on aFerri instead.
    const TRettangolo r = RettangoloTorsione(forma, dim, Copriferro(dim));
    return TuboTorsioneRettangoloCA(r.a, r.b, r.a * r.b, aFerri);
}

} // namespace

// Returns two sets of values for the same figure: p, Ak and uk measured inside the cover, A and u
// on the gross outline. Ak here is not the area within the wall's mid-line used by the member
// check. A 300 × 500 rectangle with c = 30 gives p = 240, Ak = 105600, uk = 1360, A = 150000 and u
// = 1600.
void GeometriaTorsioneSezione(char forma, const TVettS& dim, float& p, float& Ak, float& uk, float& A, float& u)
{
    const TFormaSezione f = FormaSezione(forma);
    // Any other shape returns before the first assignment, and the outputs keep the caller's
    // values.
    if (f != TFormaSezione::Rettangolare && f != TFormaSezione::Circolare && f != TFormaSezione::aT &&
        f != TFormaSezione::Fondazione && f != TFormaSezione::DoppioT && f != TFormaSezione::aCroce)
        return;
    const double c = Copriferro(dim);
    if (f == TFormaSezione::Circolare) {
        const double D = Dim(dim, 0);
        p = static_cast<float>(D - 2 * c);
        Ak = static_cast<float>(Pi * (D - 2 * c) * (D - 2 * c) / 4.0);
        uk = static_cast<float>(Pi * (D - 2 * c));
        A = static_cast<float>(Pi * D * D / 4.0);
        u = static_cast<float>(Pi * D);
        return;
    }
    const TRettangolo r = RettangoloTorsione(forma, dim, c);
    p = static_cast<float>(r.Valore(c));
    Ak = static_cast<float>((r.a - 2 * c) * (r.b - 2 * c));
    uk = static_cast<float>(2.0 * ((r.a - 2 * c) + (r.b - 2 * c)));
    A = static_cast<float>(r.a * r.b);
    u = static_cast<float>(2.0 * (r.a + r.b));
}

// Length of one set of stirrups: a closed hoop plus the straight extra legs. The hoop already
// supplies two legs in each direction, so bracciA and bracciB should be at least 2, or length is
// subtracted. For a shape it does not know, lunghezza is left unchanged.
void LunghezzaStaffeSezione(char forma, const TVettS& dim, int bracciA, int bracciB, float& lunghezza)
{
    const double c2 = 2.0 * Copriferro(dim);
    const double a2 = bracciA - 2.0, b2 = bracciB - 2.0;
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare:
        // For 300 × 500 with a cover of 30, bracciA = 2 and bracciB = 4, the hoop measures 2 ·
        // (240 + 440) = 1360 and the two extra legs 880, in total 2240.
        lunghezza = static_cast<float>(2.0 * ((Dim(dim, 0) - c2) + (Dim(dim, 1) - c2)) + a2 * (Dim(dim, 0) - c2) +
                                       b2 * (Dim(dim, 1) - c2));
        return;
    // The circle has a single hoop, and the numbers of legs play no part.
    case TFormaSezione::Circolare:
        lunghezza = static_cast<float>(Pi * (Dim(dim, 0) - c2));
        return;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
    case TFormaSezione::DoppioT:
    case TFormaSezione::aCroce:
        break;
    default:
        return;
    }
    // The hoop encloses the same rectangle that resists torsion, while the extra legs below are
    // measured on the overall width of the flanges and the overall depth.
    const TRettangolo r = RettangoloTorsione(forma, dim, c2 / 2.0);
    double l = 2.0 * ((r.a - c2) + (r.b - c2));
    if (FormaSezione(forma) == TFormaSezione::aT || FormaSezione(forma) == TFormaSezione::Fondazione) {
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2) - c2);
        l += b2 * (static_cast<double>(Dim(dim, 3)) + Dim(dim, 4) - c2);
    } else if (FormaSezione(forma) == TFormaSezione::DoppioT) {
        // The extra legs along the width are repeated in both flanges, each with its own width.
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2) - c2);
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 3) + Dim(dim, 4) - c2);
        l += b2 * (static_cast<double>(Dim(dim, 5)) + Dim(dim, 6) + Dim(dim, 7) - c2);
    } else {
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2) - c2);
        l += b2 * (static_cast<double>(Dim(dim, 3)) + Dim(dim, 4) - c2);
    }
    lunghezza = static_cast<float>(l);
}

// Finds for each segment j of each member i the area of one stirrup leg needed for torsion, the
// resistance and the ratio between resistance and torsion, where 1 or more passes. The D.M. branch
// searches one strut angle common to all segments; the Eurocode branch works at 45°. torsione and
// passi must have a value for every segment declared in nTratti.
void VerificaTorsioneConciElemento(vantor::TNormativa norma, int n, uint8_t verifica, float fck, float fcd, float fydStaffe,
                                   float fydFerri, float fiW, float fiL, float sumAl, char forma, const TMatS& passi,
                                   const TMatS& torsione, const TVettS& dim, const TVettI& nTratti,
                                   float& ctgIniz, float& ctgMax, float& ctgTeta, TTorsioneConciOut& out)
{
    // Area of one stirrup bar, the most that a segment can be given: torsion runs around the tube,
    // so a single leg of the hoop works in each wall.
    const double Aphi = Pi * fiW * fiW / 4.0;
    // The bars' axis from the faces: the cover to the stirrups, the stirrup
    // and half the bar.
    const double aFerri = static_cast<double>(Copriferro(dim)) + fiW + fiL / 2.0;
    // Checked before the outputs are touched; the test on the sign comes first because a negative
    // n would turn into a huge unsigned number.
    if (n < 0 || static_cast<std::size_t>(n) > nTratti.size())
        throw vantor::ERangeError("numero di aste");
    const auto righe = static_cast<std::size_t>(n);
    // All four tables take the shape of nTratti and start from zero, a negative count being
    // treated as no segments. The early exits below rely on these zeros.
    for (TMatS* m : {&out.AswT, &out.Rapporto, &out.TRd, &out.TRcd}) {
        m->assign(righe, {});
        for (std::size_t i = 0; i < righe; ++i)
            (*m)[i].assign(static_cast<std::size_t>(std::max(nTratti[i], 0)), 0.0f);
    }
    // Visits every segment and hands over the torsion as a magnitude, so its sign has no influence
    // on the results.
    auto perOgni = [&](auto&& f) {
        for (std::size_t i = 0; i < righe; ++i)
            for (std::size_t j = 0; j < out.Rapporto[i].size(); ++j)
                f(i, j, std::fabs(static_cast<double>(torsione.at(i).at(j))),
                  static_cast<double>(passi.at(i).at(j)));
    };
    // Without longitudinal bars there is no torsion truss to check. The segments get the marker
    // value, and the three cotangents are left as they came.
    if (verifica == 0 || sumAl == 0.0f) {
        perOgni([&](std::size_t i, std::size_t j, double, double) { out.Rapporto[i][j] = RapportoNonVerificato; });
        return;
    }
    const double AlMm2 = sumAl * 100.0; // cm² -> mm²
    auto rapporto = [](double TRd, double T) {
        // A torsion of 0.1 or less counts as absent and gives exactly 1, which also avoids
        // dividing by zero. The cap at 1e30 keeps the quotient within the range of a float.
        return T <= 0.1 ? 1.0f : static_cast<float>(std::min(std::fabs(TRd / T), 1e30));
    };
    if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
        bool tuttiNulli = true;
        perOgni([&](std::size_t, std::size_t, double T, double) {
            if (T > 0.1)
                tuttiNulli = false;
        });
        if (tuttiNulli) {
            perOgni([&](std::size_t i, std::size_t j, double, double) { out.Rapporto[i][j] = 1.0f; });
            // The negative cotangent signals that no angle was sought. Returning here also skips
            // the last step, so ctgIniz and ctgMax remain usable for another call.
            ctgTeta = -1.0f;
            return;
        }
        const TTuboTorsioneCA tubo = TuboTorsioneSezioneNtc(forma, dim, aFerri);
        const double t = tubo.t, A = tubo.A, um = tubo.um;
        // The three resistances below divide by um or depend on the other factors, so they are
        // computed only if all are positive. The zeros already in the tables are then the result,
        // and the closing update of the range is repeated because this exit bypasses it.
        if (!(A > 0.0) || !(um > 0.0) || !(fydStaffe > 0.0f) || !(fydFerri > 0.0f)) {
            // No truss to speak of: nothing resists.
            ctgTeta = ctgIniz;
            if (verifica == 1)
                ctgMax = ctgIniz = ctgTeta;
            return;
        }
        auto areaRichiesta = [&](double T, double s, double cot) {
            // Stirrup resistance solved for the area. The factor 1.001 keeps rounding from
            // bringing the resistance just below T. With T = 10000000, s = 150, A = 70000, fyd =
            // 391.3 it asks for 27.4 mm² at cot = 1 and 13.7 at cot = 2. Where Aphi cuts the
            // request, TRsd falls short of T and the angle is rejected.
            return std::min(1.001 * T * s / (2.0 * A * fydStaffe * cot), Aphi);
        };
        // Copied for its shape only; the areas of the starting angle are filled in next. They
        // remain in force if no angle satisfies every segment, and the ratios then show the
        // shortfall.
        TMatS areaMin = out.AswT;
        float cot = ctgIniz;
        float migliore = ctgIniz;
        perOgni([&](std::size_t i, std::size_t j, double T, double s) {
            areaMin[i][j] = static_cast<float>(areaRichiesta(T, s, cot));
        });
        // Flatter struts need less stirrup steel, but TRld drops as 1/c and TRcd shrinks once c
        // exceeds 1: c/(1 + c²) is 0.5 at 1 and 0.4 at 2. The search therefore goes through the
        // whole range and keeps the last angle that passes everywhere and lowers some area.
        for (int k = 0; k < MaxPassiTorsione; ++k) {
            bool tutti = true;
            const double c = cot;
            perOgni([&](std::size_t, std::size_t, double T, double s) {
                const double TRcd = 2.0 * t * A * (0.5 * fcd) * c / (1.0 + c * c);
                const double asw = areaRichiesta(T, s, c);
                const double TRsd = s > 0.0 ? 2.0 * asw * A * fydStaffe * c / s : 0.0;
                const double TRld = 2.0 * A * AlMm2 * fydFerri / (um * c);
                if (!(std::min({TRcd, TRsd, TRld}) >= T))
                    tutti = false;
            });
            // Areas are updated only after all segments have passed, since one angle must serve
            // them all.
            if (tutti) {
                bool diminuita = false;
                perOgni([&](std::size_t i, std::size_t j, double T, double s) {
                    const double asw = areaRichiesta(T, s, c);
                    if (asw < areaMin[i][j]) {
                        areaMin[i][j] = static_cast<float>(asw);
                        diminuita = true;
                    }
                });
                if (diminuita)
                    migliore = cot;
            }
            // Half a step of tolerance absorbs the rounding piled up by the 0.1 increments, so a
            // range from 1.0 to 2.5 still tries 2.5 and stops there. The test follows the trial,
            // so the starting angle is tried even when the range is a single value.
            if (cot >= ctgMax - 0.05f)
                break;
            cot = static_cast<float>(static_cast<long double>(cot) + 0.1L);
        }
        ctgTeta = migliore;
        const double c = migliore;
        // The resistances are worked out again with the chosen angle and areas, because the search
        // kept only the areas. The weakest of stirrups, struts and longitudinal bars governs.
        perOgni([&](std::size_t i, std::size_t j, double T, double s) {
            const double asw = areaMin[i][j];
            const double TRsd = s > 0.0 ? 2.0 * asw * A * fydStaffe * c / s : 0.0;
            const double TRcd = 2.0 * t * A * (0.5 * fcd) * c / (1.0 + c * c);
            const double TRld = 2.0 * A * AlMm2 * fydFerri / (um * c);
            const double TRd = std::min({TRsd, TRcd, TRld});
            out.AswT[i][j] = static_cast<float>(asw);
            out.TRcd[i][j] = static_cast<float>(TRcd);
            out.TRd[i][j] = static_cast<float>(TRd);
            out.Rapporto[i][j] = rapporto(TRd, T);
        });
    } else if (norma == vantor::TNormativa::Eurocodici) {
        const double nu = NuTorsioneEC(fck);
        const double cot = 1.0, tan = 1.0;
        double sumAk = 0, TRdMax = 0;
        for (const auto& pt : PartiTorsioneEC(forma, dim, aFerri)) {
            sumAk += pt.Ak;
            // Strut crushing, summed over the parts. With nu = 0.4025, fcd = 14.17, t = 93.75 and
            // Ak = 83789, one part gives about 44.8 million N·mm.
            TRdMax += 2.0 * nu * fcd * pt.t * pt.Ak / (cot + tan);
        }
        perOgni([&](std::size_t i, std::size_t j, double T, double s) {
            // The stirrups are sized on the sum of the core areas. If no part is left the whole
            // bar is assigned, but sumAk = 0 makes the resistance zero.
            double asw = sumAk > 0.0 && fydStaffe > 0.0f ? 1.001 * T * s / (cot * 2.0 * sumAk * fydStaffe) : Aphi;
            asw = std::min(asw, Aphi);
            const double TRds = s > 0.0 ? cot * 2.0 * sumAk * fydStaffe * asw / s : 0.0;
            const double TRd = std::min(TRdMax, TRds);
            out.AswT[i][j] = static_cast<float>(asw);
            out.TRd[i][j] = static_cast<float>(TRd);
            out.Rapporto[i][j] = rapporto(TRd, T);
        });
    }
    // In this mode the range closes on the angle just found, so a later D.M. call given the same
    // variables tries that angle alone. Other values of verifica leave the range open.
    if (verifica == 1) {
        ctgIniz = ctgTeta;
        ctgMax = ctgTeta;
    }
}

} // namespace checks
