// The outline of a designed timber joint seen across its fasteners: member
// 1 cut at its loaded end, the plate or member 2 coming in from that end,
// each fastener's hole, and the chains of its spacings and distances along
// the force and across it, on an A4 sheet at 1:5 with its title box.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

namespace {


const char* NomeConnettoreDisegno(TConnettoreLegno c)
{
    switch (c) {
    case TConnettoreLegno::Spinotto: return "spinotti";
    case TConnettoreLegno::Vite: return "viti";
    case TConnettoreLegno::Bullone: break;
    }
    return "bulloni";
}

} // namespace

std::vector<std::filesystem::path> DisegnaUnioneLegno(const std::filesystem::path& nome, const TDatiUnioneLegno& d,
                                                      const TUnioneLegno& p, const std::string& descrizione)
{
    if (!p.Progettato)
        return {};
    // Distances not given (no end or edge on that side) are drawn at their
    // least values, so that the member has an outline.
    const TDistanzeLegno m = DistanzeMinimeLegno(d.Connettore, d.d, d.Alfa1);
    const auto o = [](double v, double minimo) { return v > 0 ? v : minimo; };
    const double a1 = d.PerRiga > 1 ? d.Distanze.a1 : 0, a2 = d.Righe > 1 ? o(d.Distanze.a2, m.a2) : 0;
    // A group with no loaded end (a support's, the member running on
    // beyond the force) is drawn from the unloaded end it keeps.
    const bool scarico = !(d.Distanze.a3t > 0) && d.Distanze.a3c > 0;
    // A support's group with no end at all lies in a main beam running on
    // both ways, which the force bears down on: its loaded edge is the
    // lower one, drawn so (elsewhere the loaded edge is the upper one).
    const bool continuo = d.LatoSupporto && !(d.Distanze.a3t > 0) && !(d.Distanze.a3c > 0);
    const double a3 = scarico ? d.Distanze.a3c : o(d.Distanze.a3t, m.a3t);
    double a4t = o(d.Distanze.a4t, m.a4t), a4c = o(d.Distanze.a4c, m.a4c);
    if (continuo)
        std::swap(a4t, a4c);
    const double lungo = (d.PerRiga - 1) * a1, largo = (d.Righe - 1) * a2;
    const double H = a4c + largo + a4t;
    // Member 1 runs on past the group; the plate or member 2 comes in over
    // its loaded end (x = 0) from the left.
    // A brace's group: the plate drawn back to the node, where the
    // brace's force is taken (its end cut DistanzaForza from it), with
    // the plate's free length before the cut.
    const bool controvento = d.Controvento > 0 && d.DistanzaForza > 0;
    const double L1 = a3 + lungo + std::max(150.0, 2 * a3),
                 fuori = controvento ? std::max(150.0, d.DistanzaForza) : 150;
    const double xUltimo = a3 + lungo;

    vantor::TImpaginato imp;
    ApriTavolaUnioneLegno(imp, nome, 5,
                          d.LatoSupporto         ? "Unione in legno: lato del supporto"
                          : descrizione.empty() ? std::string("Unione in legno")
                                                : "Unione in legno: " + descrizione,
                          {"LEGNO", "LEGNO2", "PIASTRA", "SALDATURE", "CONNETTORI", "QUOTE", "TESTI"});
    // Room left of the member for the plate and the chain across, below
    // for the chain along and above for the legend (real mm at 1:5: 12.5
    // is 2.5 mm of paper).
    const double mx = fuori + 120, my = 120, h = 12.5;
    double yMin = 0, yMax = H;
    if (d.AcciaioLegno) {
        yMin = std::min(yMin, a4c - d.E2Piastra);
        yMax = std::max(yMax, a4c + largo + d.E2Piastra);
    }
    const double dy = my - yMin;
    const bool saldata = d.GolaSaldatura > 0 && p.SaldaturaCalcolata && d.AcciaioLegno;
    imp.IngombroDisegno(mx + L1 + 40, dy + yMax + (controvento ? 150 : 130) + (saldata ? 30 : 0));
    const auto P = [&](double x, double y) {
        return vantor::TPointS{static_cast<float>(x + mx), static_cast<float>(y + dy)};
    };
    const auto Rett = [&](double x0, double y0, double x1, double y1, const char* layer) {
        const std::vector<vantor::TPointS> r{P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)};
        imp.PolyS(r, 4, 1, layer, 0);
    };
    const auto T = [&](const std::string& s, double x, double y, float rot = 0) {
        const auto a = P(x, y);
        imp.Testo2S(s, "CC", a.X, a.Y, static_cast<float>(h), rot, "TESTI");
    };
    Rett(0, 0, L1, H, "LEGNO");
    if (d.AcciaioLegno)
        Rett(-fuori, a4c - d.E2Piastra, xUltimo + d.E1Piastra, a4c + largo + d.E2Piastra, "PIASTRA");
    const double a3Secondo = o(d.Distanze2.a3t, DistanzeMinimeLegno(d.Connettore, d.d, d.Alfa2).a3t);
    if (!d.AcciaioLegno)
        Rett(-fuori, 0, xUltimo + a3Secondo, H, "LEGNO2");
    const double foro = d.AcciaioLegno ? p.d0 : d.d;
    for (int j = 0; j < d.Righe; ++j)
        for (int i = 0; i < d.PerRiga; ++i) {
            const auto c = P(a3 + i * a1, a4c + j * a2);
            imp.CerchioS(c.X, c.Y, static_cast<float>(foro / 2), "CONNETTORI");
        }
    // A chain of dimensions: a line with a tick at every station and each
    // length written over its middle.
    const auto Catena = [&](const std::vector<double>& st, bool orizzontale, double pos) {
        const auto Q = [&](double s, double t) { return orizzontale ? P(s, t) : P(t, s); };
        const auto a = Q(st.front(), pos), b = Q(st.back(), pos);
        imp.LineaS(a.X, a.Y, b.X, b.Y, "QUOTE");
        // Two short lengths side by side (a length of nothing between them,
        // as one row's) would write over each other: the second goes on
        // the chain's other side.
        bool cortoPrima = false;
        for (size_t k = 0; k < st.size(); ++k) {
            const auto u = Q(st[k], pos - 8), v = Q(st[k], pos + 8);
            imp.LineaS(u.X, u.Y, v.X, v.Y, "QUOTE");
            if (k + 1 < st.size() && st[k + 1] - st[k] > 1e-6) {
                const double c = (st[k] + st[k + 1]) / 2;
                const auto testo = MmFoglio(st[k + 1] - st[k]);
                const bool corto = st[k + 1] - st[k] < (0.8 * static_cast<double>(testo.size()) + 0.6) * h;
                const bool girato = corto && cortoPrima;
                const double lato = (orizzontale ? 14 : -14) * (girato ? -1 : 1);
                const auto t = Q(c, pos + lato);
                imp.Testo2S(testo, "CC", t.X, t.Y, static_cast<float>(h), orizzontale ? 0.f : 90.f, "TESTI");
                cortoPrima = corto && !girato;
            }
        }
    };
    std::vector<double> lungo1{0};
    for (int i = 0; i < d.PerRiga; ++i)
        lungo1.push_back(a3 + i * a1);
    lungo1.push_back(xUltimo + (d.AcciaioLegno ? d.E1Piastra : a3Secondo));
    Catena(lungo1, true, yMin - 45);
    std::vector<double> largo1{0};
    for (int j = 0; j < d.Righe; ++j)
        largo1.push_back(a4c + j * a2);
    largo1.push_back(H);
    Catena(largo1, false, -fuori - 45);
    if (d.AcciaioLegno)
        Catena({a4c - d.E2Piastra, a4c, a4c + largo, a4c + largo + d.E2Piastra}, false, L1 + 25);
    if (controvento) {
        // The node on the brace's axis, the chain of the cut and of the
        // plate's free length below the chain along the group.
        const double yAsse = a4c + largo / 2, yCatena = yMin - 90;
        const auto n = P(-d.DistanzaForza, yAsse);
        imp.CerchioS(n.X, n.Y, 6, "QUOTE");
        const auto a = P(-d.DistanzaForza - 15, yAsse), b = P(-d.DistanzaForza + 15, yAsse);
        imp.LineaS(a.X, a.Y, b.X, b.Y, "QUOTE");
        std::vector<double> st{-d.DistanzaForza};
        if (d.LiberoPiastra > 0 && d.LiberoPiastra < d.DistanzaForza)
            st.push_back(-d.LiberoPiastra);
        st.push_back(0);
        Catena(st, true, yCatena);
        T("nodo", -d.DistanzaForza, yAsse - 25);
    }
    // Each chain's name beside it, the joint's legend above.
    T(scarico ? "a3,c  a1" : continuo ? "a1" : "a3,t  a1", -fuori / 2, yMin - 45);
    if (continuo) {
        T("Elemento 1 continuo: nessuna estremità vicina", L1 / 2, yMin - 80);
        T("bordo sollecitato (a4,t) in basso", L1 / 2, yMin - 100);
    }
    T(std::to_string(d.Righe * d.PerRiga) + " " + NomeConnettoreDisegno(d.Connettore) + " d " + MmFoglio(d.d) +
      " mm: " +
          std::to_string(d.Righe) + " x " + std::to_string(d.PerRiga) +
          (d.Gruppi > 1 ? " per ala, " + std::to_string(d.Gruppi) + " ali" : std::string()),
      L1 / 2, yMax + 95);
    T(d.AcciaioLegno ? "Piastra sp. " + MmFoglio(d.SpessorePiastra) + " mm, fori d0 " + MmFoglio(p.d0) + " mm"
                     : "Elemento 2 sp. " + MmFoglio(d.t2) + " mm",
      L1 / 2, yMax + 65);
    T("Elemento 1 sp. " + MmFoglio(d.t1) + " mm, FRd " + CifreIntere(p.FRd / 1e3) + " kN", L1 / 2, yMax + 35);
    if (controvento)
        T("Controvento " + std::to_string(d.Controvento) + ": taglio in squadro a " + MmFoglio(d.DistanzaForza) +
              " mm dal nodo, piastra libera " + MmFoglio(d.LiberoPiastra) + " mm",
          L1 / 2, yMax + 125);
    if (d.GolaSaldatura > 0 && p.SaldaturaCalcolata && d.AcciaioLegno) {
        // The plate welded to the steel face DistanzaForza beyond member
        // 1's end: the face across the plate's depth, the fillets named.
        const double xf = -std::max(0.0, d.DistanzaForza);
        const auto a = P(xf, a4c - d.E2Piastra - 20), b = P(xf, a4c + largo + d.E2Piastra + 20);
        imp.LineaS(a.X, a.Y, b.X, b.Y, "PIASTRA");
        // The fillets as checked: their effective length about the middle
        // of the rows, a throat wide on the plate's side of the face.
        const double ym = a4c + largo / 2, l = p.LSaldatura / 2, g = d.GolaSaldatura;
        Rett(xf, ym - l, xf + g, ym + l, "SALDATURE");
        T("Saldatura alla faccia in acciaio: 2 cordoni d'angolo a = " + MmFoglio(d.GolaSaldatura) + " mm, L = " +
              MmFoglio(p.LSaldatura) + " mm",
          L1 / 2, yMax + (controvento ? 155 : 125));
    }
    imp.Chiudi();
    return imp.FileScritti();
}

namespace {

using TPuntoProspetto = std::array<double, 2>;

// The convex hull of points, counter-clockwise (Andrew's monotone chain).
std::vector<TPuntoProspetto> Inviluppo(std::vector<TPuntoProspetto> q)
{
    std::sort(q.begin(), q.end());
    q.erase(std::unique(q.begin(), q.end()), q.end());
    if (q.size() < 3)
        return q;
    const auto giro = [](const TPuntoProspetto& o, const TPuntoProspetto& a, const TPuntoProspetto& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    std::vector<TPuntoProspetto> h(2 * q.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        while (k >= 2 && giro(h[k - 2], h[k - 1], q[i]) <= 1e-9)
            --k;
        h[k++] = q[i];
    }
    for (std::size_t i = q.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && giro(h[k - 2], h[k - 1], q[i - 1]) <= 1e-9)
            --k;
        h[k++] = q[i - 1];
    }
    h.resize(k - 1);
    return h;
}

} // namespace

std::vector<std::array<double, 2>> SagomaPiastraNodoLegno(const TProspettoNodoLegno& v)
{
    // A point of a group's frame: along its member's axis from its end,
    // across it from the axis, positive on the member's upper side (its
    // rows measured from its upper edge; an upright member's from its
    // left).
    const auto Locale = [](const TGruppoProspettoLegno& g, double lungo, double traverso) {
        if (g.Asse[0] < -1e-9)
            traverso = -traverso;
        return TPuntoProspetto{g.Origine[0] + lungo * g.Asse[0] - traverso * g.Asse[1],
                               g.Origine[1] + lungo * g.Asse[1] + traverso * g.Asse[0]};
    };
    // Each group's plate to past its last line of holes, across its rows
    // with the plate's edge distance, the joint's own from the node, each
    // brace's from its cut (its free length joins the rest), a column's
    // dowels (a support's side) from before its first line of holes; the
    // plate is their hull with the node, short of the face it is fixed
    // to.
    std::vector<TPuntoProspetto> piastra{{0, 0}};
    for (const auto& g : v.Gruppi) {
        const auto& d = g.Dati;
        const double a1 = d.PerRiga > 1 ? d.Distanze.a1 : 0, a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
        const double a3 = d.Distanze.a3t > 0 ? d.Distanze.a3t : d.Distanze.a3c;
        const double su = g.Altezza / 2 - d.Distanze.a4t + d.E2Piastra,
                     giu = g.Altezza / 2 - d.Distanze.a4t - (d.Righe - 1) * a2 - d.E2Piastra;
        const double indietro = d.LatoSupporto ? a3 - d.E1Piastra
                                : g.DalNodo    ? std::min(0.0, -(g.Origine[0] * g.Asse[0] + g.Origine[1] * g.Asse[1]))
                                               : 0;
        for (const double l : {indietro, a3 + (d.PerRiga - 1) * a1 + d.E1Piastra})
            for (const double t : {su, giu})
                piastra.push_back(Locale(g, l, t));
    }
    piastra = Inviluppo(piastra);
    if (v.Faccia >= 0) {
        // Cut at the face: the part with x >= Faccia.
        std::vector<TPuntoProspetto> r;
        for (std::size_t i = 0; i < piastra.size(); ++i) {
            const auto& a = piastra[i];
            const auto& b = piastra[(i + 1) % piastra.size()];
            if (a[0] >= v.Faccia)
                r.push_back(a);
            if ((a[0] - v.Faccia) * (b[0] - v.Faccia) < 0) {
                const double t = (v.Faccia - a[0]) / (b[0] - a[0]);
                r.push_back({v.Faccia, a[1] + t * (b[1] - a[1])});
            }
        }
        piastra = r;
    }
    return piastra;
}

std::vector<std::filesystem::path> DisegnaProspettoNodoLegno(const std::filesystem::path& nome,
                                                             const TProspettoNodoLegno& v)
{
    if (std::none_of(v.Gruppi.begin(), v.Gruppi.end(), [](const auto& g) { return g.Esito.Progettato; }))
        return {};
    // A point of a group's frame: along its member's axis from its end,
    // across it from the axis, positive on the member's upper side (its
    // rows measured from its upper edge; an upright member's from its
    // left).
    const auto Locale = [](const TGruppoProspettoLegno& g, double lungo, double traverso) {
        if (g.Asse[0] < -1e-9)
            traverso = -traverso;
        return TPuntoProspetto{g.Origine[0] + lungo * g.Asse[0] - traverso * g.Asse[1],
                               g.Origine[1] + lungo * g.Asse[1] + traverso * g.Asse[0]};
    };
    std::vector<TPuntoProspetto> piastra = SagomaPiastraNodoLegno(v);
    // The members' outlines.
    std::vector<std::vector<TPuntoProspetto>> membri;
    for (const auto& m : v.Membri) {
        const double nx = -m.Asse[1] * m.Larghezza / 2, ny = m.Asse[0] * m.Larghezza / 2;
        membri.push_back({{m.Inizio * m.Asse[0] - nx, m.Inizio * m.Asse[1] - ny},
                          {m.Fine * m.Asse[0] - nx, m.Fine * m.Asse[1] - ny},
                          {m.Fine * m.Asse[0] + nx, m.Fine * m.Asse[1] + ny},
                          {m.Inizio * m.Asse[0] + nx, m.Inizio * m.Asse[1] + ny}});
    }
    const bool nucleo = v.Nucleo[1] > v.Nucleo[0] && v.Nucleo[3] > v.Nucleo[2];
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    const auto Allarga = [&](const TPuntoProspetto& q) {
        x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), z0 = std::min(z0, q[1]), z1 = std::max(z1, q[1]);
    };
    for (const auto& m : membri)
        for (const auto& q : m)
            Allarga(q);
    for (const auto& q : piastra)
        Allarga(q);
    if (nucleo) {
        Allarga({v.Nucleo[0], v.Nucleo[2]});
        Allarga({v.Nucleo[1], v.Nucleo[3]});
    }
    // The least usual scale at which the node fits the sheet's room (A4
    // across, with a band for the legend).
    int scala = 5;
    for (const int s : {5, 10, 15, 20, 25, 50})
        if (scala = s; (x1 - x0) / s <= 240 && (z1 - z0) / s <= 120)
            break;
    const double h = 2.5 * scala, margine = 10.0 * scala;
    vantor::TImpaginato imp;
    ApriTavolaUnioneLegno(imp, nome, scala, "Unione in legno: nodo in prospetto",
                          {"LEGNO", "PIASTRA", "SALDATURE", "CONNETTORI", "QUOTE", "TESTI"});
    const double legenda = (4 + v.Gruppi.size()) * 2 * h;
    // The legend's lines, as wide as their characters need (0.9 h each,
    // on the safe side of the font's), centred over the drawing.
    std::vector<std::string> righe{v.Titolo,
                                   "Piastra sp. " + MmFoglio(v.Gruppi.front().Dati.SpessorePiastra) +
                                       " mm nel piano del nodo"};
    // Where the plate is fixed to the column's face: welded to a steel
    // one, anchored to a concrete one.
    if (v.Faccia >= 0) {
        const auto& t = v.Gruppi.front();
        righe.push_back(t.Dati.GolaSaldatura > 0
                            ? "Piastra saldata alla faccia della colonna: 2 cordoni d'angolo a = " +
                                  MmFoglio(t.Dati.GolaSaldatura) + " mm, L = " + MmFoglio(t.Esito.LSaldatura) +
                                  " mm"
                            : std::string("Piastra fissata alla faccia della colonna: ancoranti da progettare a parte"));
    }
    for (const auto& g : v.Gruppi) {
        const auto& d = g.Dati;
        righe.push_back(g.Nome + ": " + std::to_string(d.Righe * d.PerRiga) + " " + NomeConnettoreDisegno(d.Connettore) +
                        " d " + MmFoglio(d.d) + " mm (" + std::to_string(d.Righe) + " x " +
                        std::to_string(d.PerRiga) + ")");
    }
    double testi = 0;
    for (const auto& r : righe)
        testi = std::max(testi, 0.9 * h * static_cast<double>(r.size()));
    const double largo = std::max(x1 - x0 + 2 * margine, testi + 2 * margine);
    imp.IngombroDisegno(largo, z1 - z0 + 2 * margine + legenda);
    const auto P = [&](const TPuntoProspetto& q) {
        return vantor::TPointS{static_cast<float>(q[0] - x0 + margine), static_cast<float>(q[1] - z0 + margine)};
    };
    const auto Poligono = [&](const std::vector<TPuntoProspetto>& q, const char* layer) {
        std::vector<vantor::TPointS> r;
        for (const auto& x : q)
            r.push_back(P(x));
        imp.PolyS(r, static_cast<int>(r.size()), 1, layer, 0);
    };
    const auto T = [&](const std::string& t, const TPuntoProspetto& q) {
        const auto a = P(q);
        imp.Testo2S(t, "CC", a.X, a.Y, static_cast<float>(h), 0, "TESTI");
    };
    for (const auto& m : membri)
        Poligono(m, "LEGNO");
    if (nucleo)
        Poligono({{v.Nucleo[0], v.Nucleo[2]}, {v.Nucleo[1], v.Nucleo[2]}, {v.Nucleo[1], v.Nucleo[3]},
                  {v.Nucleo[0], v.Nucleo[3]}},
                 "LEGNO");
    Poligono(piastra, "PIASTRA");
    if (v.Faccia >= 0 && v.Gruppi.front().Dati.GolaSaldatura > 0 && v.Gruppi.front().Esito.SaldaturaCalcolata) {
        // The fillets as checked on the member's plate, not along the
        // whole edge the braces' groups make taller: their effective
        // length about the middle of its rows, where that line meets the
        // face, a throat wide on the plate's side.
        const auto& g = v.Gruppi.front();
        const auto& d = g.Dati;
        const double a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
        const double tm = g.Altezza / 2 - d.Distanze.a4t - (d.Righe - 1) * a2 / 2;
        const auto q0 = Locale(g, 0, tm), q1 = Locale(g, 1, tm);
        const double zm = std::abs(q1[0] - q0[0]) > 1e-9 ? q0[1] + (v.Faccia - q0[0]) / (q1[0] - q0[0]) * (q1[1] - q0[1])
                                                          : q0[1];
        const double l = g.Esito.LSaldatura / 2, a = d.GolaSaldatura;
        Poligono({{v.Faccia, zm - l}, {v.Faccia + a, zm - l}, {v.Faccia + a, zm + l}, {v.Faccia, zm + l}}, "SALDATURE");
    }
    for (const auto& g : v.Gruppi) {
        const auto& d = g.Dati;
        const double a1 = d.PerRiga > 1 ? d.Distanze.a1 : 0, a2 = d.Righe > 1 ? d.Distanze.a2 : 0;
        const double a3 = d.Distanze.a3t > 0 ? d.Distanze.a3t : d.Distanze.a3c;
        const double foro = g.Esito.d0 > 0 ? g.Esito.d0 : d.d;
        for (int j = 0; j < d.Righe; ++j)
            for (int i = 0; i < d.PerRiga; ++i) {
                const auto c = P(Locale(g, a3 + i * a1, g.Altezza / 2 - d.Distanze.a4t - j * a2));
                imp.CerchioS(c.X, c.Y, static_cast<float>(foro / 2), "CONNETTORI");
            }
    }
    // The node: a small cross.
    {
        const auto a = P({-2 * h, 0}), b = P({2 * h, 0}), c = P({0, -2 * h}), e = P({0, 2 * h});
        imp.LineaS(a.X, a.Y, b.X, b.Y, "QUOTE");
        imp.LineaS(c.X, c.Y, e.X, e.Y, "QUOTE");
    }
    // The legend above the node: the title, the plate, each group's
    // fasteners.
    const double xc = x0 - margine + largo / 2;
    double zt = z1 + margine / 2 + legenda - h;
    for (const auto& r : righe) {
        T(r, {xc, zt});
        zt -= 2 * h;
    }
    imp.Chiudi();
    return imp.FileScritti();
}

void ApriTavolaUnioneLegno(vantor::TImpaginato& imp, const std::filesystem::path& nome, int scala,
                           const std::string& titolo, std::initializer_list<const char*> strati)
{
    static constexpr TStratoFoglio Strati[] = {{"LEGNO", 30, 0.5f},   {"LEGNO2", 40, 0.5f},    {"SUPPORTO", 8, 0.35f},
                                               {"PIASTRA", 7, 0.5f},  {"SALDATURE", 1, 0.5f},  {"CONNETTORI", 3, 0.25f},
                                               {"QUOTE", 1, 0.18f},   {"TESTI", 7, 0.18f}};
    std::vector<TStratoFoglio> v;
    for (const char* s : strati) {
        const auto* st = std::find_if(std::begin(Strati), std::end(Strati),
                                      [&](const TStratoFoglio& x) { return std::string_view(x.Nome) == s; });
        if (st == std::end(Strati))
            throw std::logic_error(std::string("strato senza colore: ") + s);
        v.push_back(*st);
    }
    ApriFoglioUnione(imp, nome, scala, titolo, v);
}

} // namespace udf::progettisti
