// The balconies' outer edge on the plan: every cantilever side of the load
// on a beam or wall gives a polygon, and polygons that join are merged into
// one outline, so that a run of balconies along several beams is drawn as
// one continuous edge.
#include <array>
#include <cmath>

#include "drawings/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace drawings::carpenterie {

TVetPointS TCarpenteria::PoligonoBalcone(int elemento, int lato) const
{
    const auto& m = InputMovra;
    const int piano = PianoCorrente;
    int f1 = 0, f2 = 0;
    if (elemento < 0) {
        const auto w = m.Muri.getMuro(-elemento, piano);
        // A balcony on a wall that carries a beam belongs to the beam.
        if (m.Travi.getNumTraveFF(w.Filo1, w.Filo2, piano) > 0)
            return {};
        f1 = w.Filo1, f2 = w.Filo2;
    } else {
        const auto t = m.Travi.getTrave(elemento, piano);
        f1 = t.Filo1, f2 = t.Filo2;
    }
    const int nF = m.FiliFissi.numFili();
    if (f1 < 1 || f2 < 1 || f1 > nF || f2 > nF)
        return {};
    const int nc = m.Carichi.getNumCaricoFF(f1, f2, piano);
    if (nc < 1)
        return {};
    const auto c = m.Carichi.getCarico(nc, piano);
    // Side 2 is the "Dx" one: left of the way from the load's first grid
    // line to its second.
    const bool dx = lato == 2;
    const auto& l = dx ? c.LatoDx : c.LatoSx;
    if (!(l.Sporto1 > 0 || l.Sporto2 > 0))
        return {};
    const auto a = m.FiliFissi.getFilo(c.Filo1), b = m.FiliFissi.getFilo(c.Filo2);
    const auto n = nubrel::NormaleLatoDx(b.X - a.X, b.Y - a.Y);
    const double verso = dx ? 1 : -1;
    auto p = [](double x, double y) { return TPointS{static_cast<float>(x), static_cast<float>(y)}; };
    return {p(a.X, a.Y), p(b.X, b.Y), p(b.X + verso * n.nx * l.Sporto2, b.Y + verso * n.ny * l.Sporto2),
            p(a.X + verso * n.nx * l.Sporto1, a.Y + verso * n.ny * l.Sporto1)};
}

TMatPointS TCarpenteria::ContorniBalconi() const
{
    const auto& m = InputMovra;
    const int nT = m.Travi.numElementi(PianoCorrente), nW = m.Muri.numElementi(PianoCorrente);
    // Done flags of sides 2 and 3, beams by number, walls by minus theirs.
    std::vector<std::array<bool, 4>> fattoT(nT + 1), fattoW(nW + 1);
    auto fatto = [&](int e, int lato) -> bool& {
        return e < 0 ? fattoW[static_cast<std::size_t>(-e)][lato] : fattoT[static_cast<std::size_t>(e)][lato];
    };
    std::vector<int> elementi;
    for (int e = 1; e <= nT; ++e)
        elementi.push_back(e);
    for (int e = 1; e <= nW; ++e)
        elementi.push_back(-e);
    TMatPointS contorni;
    TVetPointS corrente;
    auto unisci = [&](int e, int lato) {
        const TVetPointS cand = PoligonoBalcone(e, lato);
        if (cand.empty())
            return false;
        if (corrente.size() > 1001 || cand.size() > 1001)
            throw vantor::ERangeError("poligono di balcone oltre 1001 vertici");
        vantor::TPointArrayS p1, p2;
        for (std::size_t k = 0; k < corrente.size(); ++k)
            p1[static_cast<long long>(k)] = corrente[k];
        for (std::size_t k = 0; k < cand.size(); ++k)
            p2[static_cast<long long>(k)] = cand[k];
        vantor::TVetPoligonoS ris;
        vantor::TMatInteger op, lati;
        try {
            if (vantor::Ucombinapoligoni::CombinaPoligoni(static_cast<int>(corrente.size()),
                                                          static_cast<int>(cand.size()), p1, p2,
                                                          vantor::Ucombinapoligoni::OpUnione, ris, op, lati) != 0)
                return false;
        } catch (const vantor::EMovra&) {
            return false;
        }
        // Only a union into one ring joins: two polygons that merely touch
        // at a corner stay two outlines.
        if (ris.size() != 1)
            return false;
        corrente.assign(ris[0].P.begin(), ris[0].P.begin() + ris[0].N);
        fatto(e, lato) = true;
        return true;
    };
    for (int e0 : elementi)
        for (int lato0 : {2, 3}) {
            if (fatto(e0, lato0))
                continue;
            corrente = PoligonoBalcone(e0, lato0);
            if (corrente.empty())
                continue;
            fatto(e0, lato0) = true;
            // One joining side at a time, the first in scan order, until a
            // pass joins nothing.
            for (bool unito = true; unito;) {
                unito = false;
                for (int e : elementi) {
                    for (int lato : {2, 3})
                        if (!fatto(e, lato) && unisci(e, lato)) {
                            unito = true;
                            break;
                        }
                    if (unito)
                        break;
                }
            }
            contorni.push_back(corrente);
        }
    return contorni;
}

void TCarpenteria::DisegnaBordiBalconi()
{
    const std::string liv = Livello(checkdata::GDL_liv_bal);
    for (const auto& c : ContorniBalconi())
        ScriviPolilinea({}, static_cast<int>(c.size()), c, 1, liv, 0, 2, 10.0);
}

} // namespace drawings::carpenterie
