/*
 * Takes the concentrated loads of a wall from its record to the pieces the wall is cut into.
 * CarichiConciMuro builds the load list; DistribuisciCarichiConciMuro then places each load by
 * comparing its x with the pieces' x extents. A load outside them is shared by
 * RipartisciCaricoConc or shifted whole to a piece end, and passes through Sposta, which corrects
 * its height before appending it. Nothing is kept between calls: everything travels in the
 * argument and result lists.
 */
#include "femprep/UPreparaDatiCalcolo_CarichiMuri.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

void AccodaCaricoConcMuro(const nubrel::TCaricoConcMuro& carico, TVetCarichiConciMuro& lista)
{
    lista.push_back(carico);
}

void RipartisciCaricoConc(float& valoreA, float& valoreB, double x1, double x2, double x)
{
    // The value is read before A is overwritten, because both shares derive from it. With A = 100,
    // x1 = 0, x2 = 200 and x = 50, A becomes 75 and B 25; the two shares add up to v.
    const double v = valoreA;
    const double l = x2 - x1;
    if (!(std::fabs(l) > 0)) {
        valoreB = 0;
        return;
    }
    valoreA = static_cast<float>(v * (x2 - x) / l);
    valoreB = static_cast<float>(v * (x - x1) / l);
}

void AdattaQuotaCaricoConc(vantor::TPointS& punto, const vantor::TMatPointS& pezzi)
{
    float ymin = std::numeric_limits<float>::max(), ymax = std::numeric_limits<float>::lowest();
    bool trovato = false;
    for (const auto& p : pezzi)
        for (const auto& v : p)
            if (confrS(v.X, punto.X, 1) == 0) {
                ymin = std::min(ymin, v.Y);
                ymax = std::max(ymax, v.Y);
                trovato = true;
            }
    if (!trovato)
        throw vantor::EMovra("Errore interno");
    if (confrS(punto.Y, ymin, 1) >= 0 && confrS(punto.Y, ymax, 1) <= 0)
        return;
    punto.Y = std::fabs(punto.Y - ymin) < std::fabs(punto.Y - ymax) ? ymin : ymax;
}

namespace {

struct Ingombro {
    double xmin, xmax;
};

Ingombro IngombroX(const vantor::TVetPointS& p)
{
    Ingombro r{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const auto& v : p) {
        r.xmin = std::min<double>(r.xmin, v.X);
        r.xmax = std::max<double>(r.xmax, v.X);
    }
    return r;
}

void Sposta(nubrel::TCaricoConcMuro c, float xPrima, const vantor::TMatPointS& pezzi, TVetCarichiConciMuro& risultato)
{
    // A load whose x did not change keeps its height untouched. A shifted one has taken the x of a
    // piece's extreme vertex, so AdattaQuotaCaricoConc finds at least that vertex.
    if (confrS(c.X, xPrima, 1) != 0) {
        vantor::TPointS p{c.X, c.Z};
        AdattaQuotaCaricoConc(p, pezzi);
        c.Z = p.Y;
    }
    AccodaCaricoConcMuro(c, risultato);
}

} // namespace

void DistribuisciCarichiConciMuro(bool tagliato, const TVetCarichiConciMuro& carichi, const vantor::TMatPointS& pezzi,
                                  TVetCarichiConciMuro& risultato)
{
    risultato.clear();
    if (!tagliato || pezzi.empty()) {
        for (const auto& c : carichi)
            AccodaCaricoConcMuro(c, risultato);
        return;
    }
    std::vector<Ingombro> ing;
    ing.reserve(pezzi.size());
    for (const auto& p : pezzi)
        ing.push_back(IngombroX(p));
    for (const auto& c : carichi) {
        const double x = c.X;
        for (std::size_t j = 0; j < ing.size(); ++j) {
            // The pieces are walked in x order, so the first one starting beyond the load closes
            // the gap it lies in. With pieces 0 to 100 and 150 to 300, a force of 10 at x = 120
            // gives 6 at x = 100 and 4 at x = 150.
            if (x < ing[j].xmin) {
                if (j > 0) {
                    // Over the gap after piece j - 1: shared by its end and
                    // the start of piece j.
                    nubrel::TCaricoConcMuro a = c, b = c;
                    RipartisciCaricoConc(a.F, b.F, ing[j - 1].xmax, ing[j].xmin, x);
                    a.X = static_cast<float>(ing[j - 1].xmax);
                    b.X = static_cast<float>(ing[j].xmin);
                    Sposta(a, c.X, pezzi, risultato);
                    Sposta(b, c.X, pezzi, risultato);
                } else {
                    nubrel::TCaricoConcMuro a = c;
                    a.X = static_cast<float>(ing[0].xmin);
                    Sposta(a, c.X, pezzi, risultato);
                }
                break;
            }
            if (x <= ing[j].xmax) {
                AccodaCaricoConcMuro(c, risultato);
                break;
            }
            if (j + 1 == ing.size()) {
                nubrel::TCaricoConcMuro a = c;
                a.X = static_cast<float>(ing[j].xmax);
                Sposta(a, c.X, pezzi, risultato);
            }
        }
    }
}

TVetCarichiConciMuro CarichiConciMuro(const nubrel::TMur& muro)
{
    TVetCarichiConciMuro r;
    const int n = std::clamp(muro.NumCarichiConc, 0, nubrel::TMur::MaxCarichiConc);
    for (int i = 1; i <= n; ++i)
        AccodaCaricoConcMuro(muro.CarichiConc[i], r);
    return r;
}

} // namespace femprep
