#include "calcrun/pushover/UPushoverVista3D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/corlin/Nl_tabelle.h"

namespace calcrun {

namespace {

using corlin::TPunto3;

TPunto3 PosizioneNodoV3D(const TModelloPushover& m, int k)
{
    const auto& n = m.Nodi[std::size_t(k)];
    return {n.X, n.Y, n.Z};
}

bool NodoValidoV3D(const TModelloPushover& m, int k) { return k >= 1 && std::size_t(k) < m.Nodi.size(); }

// Box of the nodes that members join (the model as drawn).
void IngombroModelloV3D(const TModelloPushover& m, TPunto3& mn, TPunto3& mx)
{
    mn = {DBL_MAX, DBL_MAX, DBL_MAX};
    mx = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    bool vuoto = true;
    for (std::size_t i = 1; i < m.Aste.size(); ++i)
        for (int k : {m.Aste[i].NodoI, m.Aste[i].NodoJ})
            if (NodoValidoV3D(m, k)) {
                const TPunto3 p = PosizioneNodoV3D(m, k);
                for (int c = 0; c < 3; ++c) {
                    mn[std::size_t(c)] = std::min(mn[std::size_t(c)], p[std::size_t(c)]);
                    mx[std::size_t(c)] = std::max(mx[std::size_t(c)], p[std::size_t(c)]);
                }
                vuoto = false;
            }
    if (vuoto)
        mn = mx = {0, 0, 0};
}

double DiagonaleV3D(const TPunto3& a, const TPunto3& b)
{
    return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

uint32_t ColoreStadioV3D(uint8_t stadio)
{
    return stadio < corlin::NumStadiNl ? 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[stadio].Colore : 0xFF000000u;
}

} // namespace

corlin::TPunto3 SpostamentoNodoPushover(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d, int nodo)
{
    if (!NodoValidoV3D(m, nodo) || std::size_t(nodo) >= d.ValNodiNL.size())
        return {0, 0, 0};
    const auto& v = d.ValNodiNL[std::size_t(nodo)];
    TPunto3 u{v[0], v[1], v[2]};
    // A node on a rigid body holds its body's row: its own displacement adds
    // the body's rotation times the arm from the body's centre.
    const auto& n = m.Nodi[std::size_t(nodo)];
    const bool suMaster = std::size_t(nodo) < d.NodoSuMaster.size() && d.NodoSuMaster[std::size_t(nodo)] != 0;
    if (suMaster && n.Master >= 1 && std::size_t(n.Master) < m.Master.size()) {
        int mi = n.Master;
        if (m.Master[std::size_t(mi)].Tipo == 3 && m.Master[std::size_t(mi)].Padre >= 1 &&
            std::size_t(m.Master[std::size_t(mi)].Padre) < m.Master.size())
            mi = m.Master[std::size_t(mi)].Padre;
        const auto& ms = m.Master[std::size_t(mi)];
        const double r[3] = {n.X - ms.X, n.Y - ms.Y, n.Z - ms.Z};
        const double t[3] = {v[3], v[4], v[5]};
        u[0] += t[1] * r[2] - t[2] * r[1];
        u[1] += t[2] * r[0] - t[0] * r[2];
        u[2] += t[0] * r[1] - t[1] * r[0];
    }
    return u;
}

corlin::TScenaPlot ScenaDeformataPushover(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                          double scala, const TInquadraturaPushover& inquadratura)
{
    corlin::TScenaPlot s;
    IngombroModelloV3D(m, s.Minimo, s.Massimo);
    const double dimensione = DiagonaleV3D(s.Minimo, s.Massimo);
    std::vector<TPunto3> u(m.Nodi.size(), TPunto3{0, 0, 0});
    double uMax = 0;
    for (std::size_t k = 1; k < m.Nodi.size(); ++k) {
        u[k] = SpostamentoNodoPushover(m, d, int(k));
        const double t = std::sqrt(u[k][0] * u[k][0] + u[k][1] * u[k][1] + u[k][2] * u[k][2]);
        if (std::isfinite(t))
            uMax = std::max(uMax, t);
        else
            u[k] = {0, 0, 0}; // a diverged step draws the node where it was
    }
    if (!(scala > 0))
        scala = uMax > 0 ? dimensione / 12 / uMax : 0;
    s.ScalaUsata = scala;
    // No colour scale: the colours are those of the stages, not of a value.
    s.ValoreMin = s.ValoreMax = 0;
    const int passi = int(d.DatiPassi.size()) - 1;
    s.Titolo = passi >= 1 ? "Deformata passo " + std::to_string(passi) : "Indeformata";
    auto deformata = [&](int k) {
        const TPunto3 p = PosizioneNodoV3D(m, k);
        return TPunto3{p[0] + scala * u[std::size_t(k)][0], p[1] + scala * u[std::size_t(k)][1],
                       p[2] + scala * u[std::size_t(k)][2]};
    };
    for (std::size_t i = 1; i < m.Aste.size(); ++i) {
        const auto& a = m.Aste[i];
        if (!NodoValidoV3D(m, a.NodoI) || !NodoValidoV3D(m, a.NodoJ))
            continue;
        s.Segmenti.push_back({PosizioneNodoV3D(m, a.NodoI), PosizioneNodoV3D(m, a.NodoJ), 0xFFB4B4B4u, 1.0f});
        const TPunto3 pi = deformata(a.NodoI), pj = deformata(a.NodoJ);
        s.Segmenti.push_back({pi, pj, 0xFF1F3A93u, 2.0f});
        // The ends that left the elastic stage, in the colour of their stage,
        // over the member's first and last eighth.
        if (i < d.StadiElementi.size())
            for (int e = 0; e < 2; ++e) {
                const uint8_t st = d.StadiElementi[i][std::size_t(e)];
                if (st == 0)
                    continue;
                const TPunto3& da = e == 0 ? pi : pj;
                const TPunto3& verso = e == 0 ? pj : pi;
                const TPunto3 fine{da[0] + (verso[0] - da[0]) / 8, da[1] + (verso[1] - da[1]) / 8,
                                   da[2] + (verso[2] - da[2]) / 8};
                s.Segmenti.push_back({da, fine, ColoreStadioV3D(st), 5.0f});
            }
    }
    if (inquadratura.Attiva) {
        s.Minimo = inquadratura.Minimo;
        s.Massimo = inquadratura.Massimo;
    }
    return s;
}

TInquadraturaPushover IngombroElementiStadio(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                             uint8_t stadio)
{
    TInquadraturaPushover r;
    std::array<double, 3> mn{FLT_MAX, FLT_MAX, FLT_MAX}, mx{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (std::size_t i = 1; i < m.Aste.size() && i < d.StadiElementi.size(); ++i) {
        if (d.StadiElementi[i][0] != stadio && d.StadiElementi[i][1] != stadio)
            continue;
        for (int k : {m.Aste[i].NodoI, m.Aste[i].NodoJ})
            if (NodoValidoV3D(m, k)) {
                const TPunto3 p = PosizioneNodoV3D(m, k);
                for (std::size_t c = 0; c < 3; ++c) {
                    mn[c] = std::min(mn[c], p[c]);
                    mx[c] = std::max(mx[c], p[c]);
                }
                r.Attiva = true;
            }
    }
    if (!r.Attiva)
        return r;
    r.Zoom = DiagonaleV3D(mn, mx) / 200;
    // A lone column or beam gives a flat box: it is opened by a share of its
    // size so that the view keeps some of the members around it.
    const double margine = std::max(DiagonaleV3D(mn, mx) * 0.25, 50.0);
    for (std::size_t c = 0; c < 3; ++c) {
        r.Minimo[c] = mn[c] - margine;
        r.Massimo[c] = mx[c] + margine;
    }
    return r;
}

TInquadraturaPushover InquadraturaNodoPushover(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                               int nodo, double amplifica)
{
    TInquadraturaPushover r;
    if (!NodoValidoV3D(m, nodo))
        return r;
    TPunto3 mn, mx;
    IngombroModelloV3D(m, mn, mx);
    const double mezzo = std::max(DiagonaleV3D(mn, mx) / 6, 50.0);
    const TPunto3 p = PosizioneNodoV3D(m, nodo);
    TPunto3 u = SpostamentoNodoPushover(m, d, nodo);
    // A structure that gave way under its weight can report metres of
    // displacement: the amplified offset is held to half the box, so that
    // the node, where it is and as the scene draws it (at most 1/12 of the
    // model's size away), stays in view.
    double lu = 0;
    for (double& c : u) {
        if (!std::isfinite(c))
            c = 0;
        lu += c * c;
    }
    lu = amplifica * std::sqrt(lu);
    const double riduzione = lu > mezzo / 2 ? mezzo / 2 / lu : 1.0;
    r.Attiva = true;
    r.Zoom = amplifica;
    for (std::size_t c = 0; c < 3; ++c) {
        const double centro = p[c] + amplifica * u[c] * riduzione;
        r.Minimo[c] = centro - mezzo;
        r.Massimo[c] = centro + mezzo;
    }
    return r;
}

} // namespace calcrun
