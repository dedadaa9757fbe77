#pragma once
// One storey of three walls under a rigid floor, two along X and one along
// Y, each a cantilever member of its section fixed at the base (the
// solver's members bend without shear strain, so the storey's stiffnesses,
// centres and torsional radii follow by hand: riferimenti/baricentri.py).
// E 300 000, G 125 000 daN/cm², h 300 cm; W1 400 x 25 at (200, 0), W2
// 300 x 25 at (250, 600), W3 25 x 500 at (800, 300), J = L t³ / 3; top
// masses 300, 200, 250; floor weights G 700 000 (G2 100 000), ψ2 Q 50 000.
#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace esempio_test {

inline corlin::TSefInput PianoTrePareti()
{
    using namespace corlin;
    TSefInput s;
    initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.Azioni[1].Tipo = 9;
    s.TipiVerifica = {0};
    const double h = 300;
    TSefNodoMaster m;
    m.X = 400;
    m.Y = 300;
    m.Z = h;
    m.PianoReale = 1;
    SetLengthZero(m.Forze, s);
    SetLengthZero(m.Momenti, s);
    SetLengthZero(m.Spostamenti, s);
    s.Master.push_back(m);
    s.NumMaster = 1;
    const auto nodo = [&](double x, double y, double z, int piano) {
        TSefNodo n;
        n.X = x;
        n.Y = y;
        n.Z = z;
        n.PianoReale = piano;
        SetLengthZero(n.Forze, s);
        SetLengthZero(n.Momenti, s);
        SetLengthZero(n.Spostamenti, s);
        s.Nodi.push_back(n);
        return s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
    };
    struct TParete {
        double x, y, lx, ly, massa;
    };
    const TParete pareti[3] = {{200, 0, 400, 25, 300}, {250, 600, 300, 25, 200}, {800, 300, 25, 500, 250}};
    for (const auto& w : pareti) {
        // Vertical members: Geo[3] bends under an X force, Geo[2] under a Y force.
        const double lungo = std::max(w.lx, w.ly), sottile = std::min(w.lx, w.ly);
        TSefSezione sz;
        sz.E = 300000.0;
        sz.G = 125000.0;
        sz.Geo = {w.lx * w.ly, 0.0, w.lx * w.ly * w.ly * w.ly / 12, w.ly * w.lx * w.lx * w.lx / 12,
                  lungo * sottile * sottile * sottile / 3, 0, 0};
        s.Sezioni.push_back(sz);
        s.NumSezioni = static_cast<int>(s.Sezioni.size()) - 1;
        const int i = nodo(w.x, w.y, 0, 0);
        s.Nodi[static_cast<std::size_t>(i)].Vincoli = {1, 1, 1, 1, 1, 1};
        const int j = nodo(w.x, w.y, h, 1);
        s.Nodi[static_cast<std::size_t>(j)].Master = 1;
        s.Nodi[static_cast<std::size_t>(j)].Masse[0] = w.massa;
        TSefAsta a;
        a.NodoI = i;
        a.NodoJ = j;
        a.Sezione = s.NumSezioni;
        SetLengthZero(a.CarichiGlobali, s);
        SetLengthZero(a.CarichiLocali, s);
        s.Aste.push_back(a);
        s.NumAste = static_cast<int>(s.Aste.size()) - 1;
    }
    s.Master[1].Forze[1].X = 1000;
    s.NumPianiReali = 2;
    s.NumPiani = 2;
    s.PesoG = {0, 700000};
    s.Peso3 = {0, 100000};
    s.PesoQ = {0, 50000};
    s.PesoW = {0, 750000};
    return s;
}

// The storey solved in `dir` (created): false when the solver refuses it.
inline bool CalcolaPianoTrePareti(corlin::TDatiCalcoloSEF& calc, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    calc.setNomeFileCalcolo((dir / "piano.calc").string());
    corlin::TPlot3DDatiGr plot;
    return calc.AvviaSalvaCalcolo(PianoTrePareti(), nullptr, plot, nullptr, false, nullptr, nullptr);
}

} // namespace esempio_test
