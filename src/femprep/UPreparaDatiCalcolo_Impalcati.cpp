// Rigid floors: one master per floor at the floor's centre of mass.
#include <algorithm>
#include <cstddef>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Controlli.h"

namespace femprep {

namespace {

bool LegabileAlPiano(const corlin::TSefNodo& n, int32_t numPianiReali)
{
    // A support in the floor's own plane (x, y or about z) keeps its node
    // still while the floor moves: the node stays out of the floor.
    return n.Piano >= 1 && n.PianoReale >= 0 && n.PianoReale < numPianiReali && n.Master == 0 && n.Vincoli[0] == 0 &&
           n.Vincoli[1] == 0 && n.Vincoli[5] == 0;
}

double Massa(const std::vector<double>& massaNodo, int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < massaNodo.size() ? massaNodo[static_cast<std::size_t>(i)] : 0.0;
}

} // namespace

std::vector<int32_t> CreaMasterImpalcatiRigidi(corlin::TSefInput& sef, const std::vector<double>& massaNodo)
{
    const int32_t nr = sef.NumPianiReali;
    std::vector<int32_t> masterDelPiano(static_cast<std::size_t>(std::max(nr, 0)), 0);
    if (nr <= 0)
        return masterDelPiano;
    std::vector<std::vector<int32_t>> nodi(static_cast<std::size_t>(nr));
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
        if (LegabileAlPiano(n, nr))
            nodi[static_cast<std::size_t>(n.PianoReale)].push_back(i);
    }
    for (int32_t p = 0; p < nr; ++p) {
        const auto& lista = nodi[static_cast<std::size_t>(p)];
        // One node alone moves as it likes: a floor needs two.
        if (lista.size() < 2)
            continue;
        double mt = 0, x = 0, y = 0, z = 0, xg = 0, yg = 0, zg = 0;
        for (const int32_t i : lista) {
            const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
            const double mi = Massa(massaNodo, i);
            mt += mi;
            x += mi * n.X;
            y += mi * n.Y;
            z += mi * n.Z;
            xg += n.X;
            yg += n.Y;
            zg += n.Z;
        }
        const double nn = static_cast<double>(lista.size());
        sef.NumMaster = vantor::SommaChk(sef.NumMaster, int32_t{1});
        if (sef.Master.size() < static_cast<std::size_t>(sef.NumMaster) + 1)
            sef.Master.resize(static_cast<std::size_t>(sef.NumMaster) + 1);
        corlin::TSefNodoMaster& m = sef.Master[static_cast<std::size_t>(sef.NumMaster)];
        m = corlin::TSefNodoMaster{};
        m.Tipo = 0;
        // A massless floor (a model without loads) takes the middle of its
        // nodes.
        m.X = mt > 0 ? x / mt : xg / nn;
        m.Y = mt > 0 ? y / mt : yg / nn;
        m.Z = mt > 0 ? z / mt : zg / nn;
        const corlin::TSefNodo& primo = vantor::At(sef.Nodi, lista.front());
        m.Piano = primo.Piano;
        m.PianoReale = p;
        m.BloccoCoeff = primo.BloccoCoeff;
        corlin::SetLengthZero(m.Forze, sef);
        corlin::SetLengthZero(m.Momenti, sef);
        corlin::SetLengthZero(m.Spostamenti, sef);
        // The master carries no mass of its own: the solver brings the
        // masses of the tied nodes onto the floor's freedoms through the
        // constraint, which gives the master the floor's whole mass and its
        // polar inertia about the centre of mass, and the nodes keep their
        // vertical mass. A copy here would count the floor twice.
        for (const int32_t i : lista)
            vantor::At(sef.Nodi, i).Master = sef.NumMaster;
        masterDelPiano[static_cast<std::size_t>(p)] = sef.NumMaster;
    }
    return masterDelPiano;
}

double InerziaPolarePiano(const corlin::TSefInput& sef, const std::vector<double>& massaNodo, int32_t pianoReale,
                          double xc, double yc)
{
    double J = 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
        if (n.PianoReale != pianoReale)
            continue;
        const double dx = n.X - xc, dy = n.Y - yc;
        J += Massa(massaNodo, i) * (dx * dx + dy * dy) + n.Masse[3];
    }
    return J;
}

} // namespace femprep
