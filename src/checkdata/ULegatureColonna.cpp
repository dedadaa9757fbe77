/*
 * Works out which bars of a concrete column section need a cross-tie. Bars touched by a stirrup
 * vertex start as held, then each outline side is walked in turn and some of its free bars are
 * tied to a free bar off that side. The set of held bars is shared by all sides and polygons, so a
 * tie made for one side counts on the next and the order of the outlines affects the result. Code
 * 5 picks bars by counting and distance, the others by splitting wide gaps.
 */
#include "checkdata/ULegatureColonna.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace checkdata {

namespace {
constexpr double MaxSingolo = std::numeric_limits<float>::max();
double Dist(const TBarraSezione& a, const TBarraSezione& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
} // namespace

// Starts from 5000 cm, in practice no limit, and only ever lowers it. With code 6, class 2 and a
// preference of 18 cm in force, 20 becomes 18; a preference of 25 leaves 20.
double DistanzaMaxBarreTrattenute(const TDatiLegature& d)
{
    double s = 5000;
    if (d.CodiceNorma == 5 || d.CodiceNorma == 6)
        s = d.ClasseDuttilita == 1 ? 15 : 20;
    if (d.Forza || d.Duttilita)
        s = std::min<double>(s, d.PassoMaxLeg);
    return s;
}

void CalcolaLegatureColonna(const TDatiLegature& d, const std::vector<TBarraSezione>& barre,
                            const vantor::TMatPointS& contorni, const vantor::TMatPointS& staffe, TVetLegature& out)
{
    out.clear();
    if (!d.CalcestruzzoArmato)
        return;
    // The limits of the package's section record.
    if (barre.size() > 1501)
        vantor::LanciaRangeError(static_cast<long long>(barre.size()), 0, 1501);
    if (contorni.size() > 22)
        vantor::LanciaRangeError(static_cast<long long>(contorni.size()), 0, 22);
    for (const auto& p : contorni)
        if (p.size() > 50)
            vantor::LanciaRangeError(static_cast<long long>(p.size()), 0, 50);
    const double S = DistanzaMaxBarreTrattenute(d);
    const std::size_t nb = barre.size();
    std::vector<bool> tenuta(nb, false);
    // A vertex holds a bar when it is less than one bar diameter from its centre: 1.6 cm for a 16
    // mm bar. These bars seed the walk; outside code 5, a side without a held bar gets no ties of
    // its own.
    for (std::size_t i = 0; i < nb; ++i)
        for (const auto& st : staffe)
            for (const auto& p : st)
                if (std::hypot(p.X - barre[i].X, p.Y - barre[i].Y) < barre[i].Diametro / 10.0)
                    tenuta[i] = true;
    // Depth in cm within which a bar belongs to a side: an 8 mm stirrup, 3 cm of cover and 16 mm
    // bars give 0.8 + 3 + 1.6 = 5.4. The sides are also lengthened by it at both ends.
    const double D = d.DiaStaffa / 10.0 + d.Cop + d.DiametroLong / 10.0;

    for (const auto& poli : contorni) {
        const std::size_t nv = poli.size();
        for (std::size_t j = 0; j < nv && nv >= 2; ++j) {
            float x1 = poli[j].X, y1 = poli[j].Y, x2 = poli[(j + 1) % nv].X, y2 = poli[(j + 1) % nv].Y;
            vantor::Libreriag::prolungaSegmento(x1, y1, x2, y2, D, D);
            // Side bars, by distance from the extended side's first end.
            std::vector<std::pair<double, std::size_t>> lato;
            // Rebuilt for each side: a corner bar can lie on two sides, and a bar barred as
            // partner here may serve as one for another side.
            std::vector<bool> suLato(nb, false);
            for (std::size_t i = 0; i < nb; ++i) {
                float fx = 0, fy = 0;
                vantor::Matematica::Intort(x1, y1, x2, y2, barre[i].X, barre[i].Y, fx, fy);
                if (!vantor::Libreriag::ptInSegmento({fx, fy}, {x1, y1}, {x2, y2}, 2))
                    continue;
                if (std::hypot(fx - barre[i].X, fy - barre[i].Y) > D)
                    continue;
                lato.push_back({std::hypot(barre[i].X - x1, barre[i].Y - y1), i});
                suLato[i] = true;
            }
            if (lato.empty())
                continue;
            std::stable_sort(lato.begin(), lato.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            int conta = 0;
            // Ties bar b to the nearest free bar across the section on the
            // perpendicular to the side through b.
            const auto lega = [&](std::size_t b) {
                float mx = 0, my = 0;
                vantor::Matematica::Intort(x1, y1, x2, y2, barre[b].X, barre[b].Y, mx, my);
                double minRetta = MaxSingolo, minDist = MaxSingolo;
                std::size_t partner = nb;
                for (std::size_t p = 0; p < nb; ++p) {
                    // Leaving out this side's bars makes the tie cross the section; leaving out
                    // held ones keeps any bar from ending two ties.
                    if (suLato[p] || tenuta[p])
                        continue;
                    const double dr = std::abs(
                        vantor::Matematica::DistPuntoRetta(barre[b].X, barre[b].Y, mx, my, barre[p].X, barre[p].Y));
                    // The partner must lie almost on the perpendicular, off it by less than the
                    // diameter of b.
                    if (dr >= barre[b].Diametro / 10.0 || dr >= minRetta)
                        continue;
                    minRetta = dr;
                    if (Dist(barre[b], barre[p]) < minDist) {
                        minDist = Dist(barre[b], barre[p]);
                        partner = p;
                    }
                }
                // No partner found: nothing has changed, and b stays free.
                if (partner == nb)
                    return false;
                tenuta[b] = tenuta[partner] = true;
                out.push_back({static_cast<int32_t>(b), static_cast<int32_t>(partner)});
                conta = 0;
                return true;
            };
            if (d.CodiceNorma == 5) {
                for (const auto& [x, b] : lato) {
                    // A held bar restarts the count, so conta is the run of free bars since the
                    // last held one.
                    if (tenuta[b]) {
                        conta = 0;
                        continue;
                    }
                    ++conta;
                    double vicina = MaxSingolo;
                    bool esiste = false;
                    for (const auto& [y, o] : lato)
                        if (o != b && tenuta[o]) {
                            esiste = true;
                            vicina = std::min(vicina, Dist(barre[b], barre[o]));
                        }
                    // The second free bar in a row is tied, or an earlier one if its nearest held
                    // bar on the side is beyond S. Without esiste, a side with no held bar would
                    // pass the distance test, since vicina would still be at its maximum.
                    if (conta == 2 || (esiste && vicina > S))
                        lega(b);
                }
            } else {
                // Each tie holds one more bar: the walk ends within the bars.
                std::size_t j = 0;
                while (j + 1 < lato.size()) {
                    bool aggiunta = false;
                    if (tenuta[lato[j].second]) {
                        std::size_t c = j + 1;
                        while (c < lato.size() && !tenuta[lato[c].second])
                            ++c;
                        const auto& A = barre[lato[j].second];
                        // A and C are neighbouring held bars; a free stretch before the first or
                        // after the last held bar is not examined.
                        if (c < lato.size() && Dist(A, barre[lato[c].second]) > S) {
                            const auto& C = barre[lato[c].second];
                            const double mx = (A.X + C.X) / 2, my = (A.Y + C.Y) / 2;
                            std::size_t migliore = 0;
                            double dm = MaxSingolo;
                            for (std::size_t k = j + 1; k < c; ++k) {
                                const auto& B = barre[lato[k].second];
                                const double dd = std::hypot(B.X - mx, B.Y - my);
                                if (dd < dm) {
                                    dm = dd;
                                    migliore = k;
                                }
                            }
                            // Candidates start at j + 1, so 0 can only mean that no free bar lies
                            // between A and C.
                            if (migliore != 0)
                                aggiunta = lega(lato[migliore].second);
                        }
                    }
                    // After a tie j stays put, so the shortened gap is measured again. With S =
                    // 20, held bars at 0 and 50 and free ones at 12, 25 and 38, the bar at 25 is
                    // tied first, then 12, then 38, if each finds a partner.
                    if (!aggiunta)
                        ++j;
                }
            }
        }
    }
}

} // namespace checkdata
