// The concrete round a base plate's anchors: cone, pull-out and blow-out
// in tension, pry-out and the edge in shear.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

constexpr double kGammaMc = 1.5;

struct TPunto {
    double x = 0, y = 0;
};

// The extent along one axis of a group's cones (1.5 h' each side of an
// anchor, no more than the edge, their overlap once).
double Estensione(std::vector<double> v, double lato, double r)
{
    std::sort(v.begin(), v.end());
    double w = std::min(v.front(), r) + std::min(lato - v.back(), r);
    for (std::size_t i = 1; i < v.size(); ++i)
        w += std::min(v[i] - v[i - 1], 2 * r);
    return w;
}

// The cone resistance of a group (7.2.1.4), design value.
double Cono(const std::vector<TPunto>& g, const TDatiCalcestruzzoTirafondi& d)
{
    std::vector<double> xs, ys;
    for (const auto& p : g)
        xs.push_back(p.x), ys.push_back(p.y);
    const double xmin = *std::min_element(xs.begin(), xs.end()), xmax = *std::max_element(xs.begin(), xs.end());
    const double ymin = *std::min_element(ys.begin(), ys.end()), ymax = *std::max_element(ys.begin(), ys.end());
    const std::array<double, 4> bordi{xmin, d.Bs - xmax, ymin, d.Ls - ymax};
    const double ccr = 1.5 * d.hef;
    // Three edges or more within ccr,N: the narrow member's h' (7.2.1.4(8)).
    double h = d.hef;
    int vicini = 0;
    double cmax = 0;
    for (double c : bordi)
        if (c < ccr)
            ++vicini, cmax = std::max(cmax, c);
    if (vicini >= 3)
        h = std::min(d.hef, std::max(cmax / 1.5, std::max(xmax - xmin, ymax - ymin) / 3));
    const double A = Estensione(xs, d.Bs, 1.5 * h) * Estensione(ys, d.Ls, 1.5 * h), A0 = 9 * h * h;
    const double cmin = *std::min_element(bordi.begin(), bordi.end());
    const double psiS = std::min(1.0, 0.7 + 0.3 * cmin / (1.5 * h));
    const double psiRe = std::min(1.0, 0.5 + d.hef / 200);
    const double N0 = 8.9 * std::sqrt(d.fck) * std::pow(h, 1.5);
    return N0 * A / A0 * psiS * psiRe / kGammaMc;
}

// The edge's resistance in shear (7.2.2.5) of the row of two anchors c1 from
// an edge, `s` apart along it, c2 and c2b from the side edges; h the depth.
double Bordo(double c1, double s, double c2, double c2b, const TDatiCalcestruzzoTirafondi& d)
{
    const double dn = d.Diametro;
    const double lf = dn <= 24 ? std::min(d.hef, 12 * dn) : std::min(d.hef, std::max(8 * dn, 300.0));
    const double alfa = 0.1 * std::sqrt(lf / c1), beta = 0.1 * std::pow(dn / c1, 0.2);
    const double V0 = 1.7 * std::pow(dn, alfa) * std::pow(lf, beta) * std::sqrt(d.fck) * std::pow(c1, 1.5);
    const double A = (std::min(c2, 1.5 * c1) + std::min(s, 3 * c1) + std::min(c2b, 1.5 * c1)) *
                     std::min(1.5 * c1, d.hSupporto);
    const double psiS = std::min(1.0, 0.7 + 0.3 * std::min(c2, c2b) / (1.5 * c1));
    const double psiH = std::max(1.0, std::sqrt(1.5 * c1 / d.hSupporto));
    return V0 * A / (4.5 * c1 * c1) * psiS * psiH / kGammaMc;
}

// Blow-out of the row of two anchors c1 from an edge, s apart along it, c2
// and c2b from the side edges, f from their heads to the support's bottom
// (7.2.1.8), design value.
double BlowOut(double c1, double s, double c2, double c2b, double f, double Ah, const TDatiCalcestruzzoTirafondi& d)
{
    const double N0 = 8.7 * c1 * std::sqrt(Ah) * std::sqrt(d.fck);
    const double A = (std::min(c2, 2 * c1) + std::min(s, 4 * c1) + std::min(c2b, 2 * c1)) * (2 * c1 + std::min(f, 2 * c1));
    const double psiS = std::min(1.0, 0.7 + 0.3 * std::min(c2, c2b) / (2 * c1));
    const double psiG = s < 4 * c1 ? std::max(1.0, std::sqrt(2.0) + (1 - std::sqrt(2.0)) * s / (4 * c1)) : 1.0;
    return N0 * A / (16 * c1 * c1) * psiS * psiG / kGammaMc;
}

} // namespace

std::vector<TVerifica> VerificheCalcestruzzoTirafondi(const TDatiCalcestruzzoTirafondi& d)
{
    std::vector<TVerifica> v;
    const double x1 = (d.Bs - d.B) / 2 + d.DistBordo, x2 = (d.Bs + d.B) / 2 - d.DistBordo;
    const double y1 = (d.Ls - d.L) / 2 + d.DistBordo, y2 = (d.Ls + d.L) / 2 - d.DistBordo;
    const TBullone b = Bullone(d.Diametro, "8.8");
    // The head under the nut, its bearing face less the shank.
    const double Ah = std::sqrt(3.0) / 2 * b.s * b.s - 3.14159265358979323846 / 4 * b.d * b.d;
    const bool valido = d.hef > 0 && d.fck > 0 && x1 > 0 && y1 > 0;
    // Within the support, a nut and 50 mm of cover under it.
    v.push_back({"Calcestruzzo: profondità di ancoraggio nel plinto", d.hef, d.hSupporto - 50,
                 valido && d.hSupporto > 0});
    if (!valido || d.hSupporto <= 0)
        return v;
    double bN = 0, bV = 0;
    const std::vector<TPunto> quattro{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}, lato{{x1, y2}, {x2, y2}};
    if (d.Ft > 0) {
        if (d.Nt > 0) {
            v.push_back({"Calcestruzzo: cono dei quattro tirafondi tesi", d.Nt, Cono(quattro, d), true});
            bN = std::max(bN, v.back().Rapporto());
        }
        if (d.Nlato > 0) {
            v.push_back({"Calcestruzzo: cono dei tirafondi tesi di un lato", d.Nlato, Cono(lato, d), true});
            bN = std::max(bN, v.back().Rapporto());
        }
        v.push_back({"Calcestruzzo: sfilamento del tirafondo", d.Ft, 7.5 * Ah * d.fck / kGammaMc, true});
        bN = std::max(bN, v.back().Rapporto());
        // An anchor nearer an edge than hef / 2 may blow the side out
        // (7.2.1.8): the row of two along that edge, each as loaded as the
        // most loaded anchor.
        const double f = d.hSupporto - d.hef;
        double NRdcb = -1;
        for (const auto& r : {std::array<double, 4>{x1, y2 - y1, y1, d.Ls - y2}, std::array<double, 4>{y1, x2 - x1, x1, d.Bs - x2}})
            if (r[0] < 0.5 * d.hef)
                NRdcb = NRdcb < 0 ? BlowOut(r[0], r[1], r[2], r[3], f, Ah, d) : std::min(NRdcb, BlowOut(r[0], r[1], r[2], r[3], f, Ah, d));
        if (NRdcb >= 0) {
            v.push_back({"Calcestruzzo: rottura laterale (blow-out)", 2 * d.Ft, NRdcb, true});
            bN = std::max(bN, v.back().Rapporto());
        }
    }
    if (d.V > 0) {
        v.push_back({"Calcestruzzo: pry-out dei tirafondi", d.V, 2 * Cono(quattro, d), true});
        bV = std::max(bV, v.back().Rapporto());
        // Its direction unknown, the shear goes to the weaker edge, taken
        // by the row nearest it.
        const double Vx = Bordo(x1, y2 - y1, y1, d.Ls - y2, d), Vy = Bordo(y1, x2 - x1, x1, d.Bs - x2, d);
        v.push_back({"Calcestruzzo: rottura del bordo a taglio", d.V, std::min(Vx, Vy), true});
        bV = std::max(bV, v.back().Rapporto());
    }
    if (bN > 0 && bV > 0)
        v.push_back({"Calcestruzzo: trazione e taglio", std::pow(bN, 1.5) + std::pow(bV, 1.5), 1.0, true});
    return v;
}

} // namespace udf::progettisti
