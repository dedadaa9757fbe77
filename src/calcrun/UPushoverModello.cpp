#include "calcrun/UPushoverModello.h"

#include "platform/corlin/Sef_variabili.h"

namespace calcrun {

namespace {

// Position of the first condition of a kind (0: none).
int PosizioneAzione(const corlin::TSefInput& sef, int tipo)
{
    for (std::size_t i = 1; i < sef.Azioni.size(); ++i)
        if (sef.Azioni[i].Tipo == tipo)
            return int(i);
    return 0;
}

template <class V> double Componente(const V& vettore, int pos, char asse)
{
    if (pos <= 0 || pos >= int(vettore.size()))
        return 0;
    const auto& p = vettore[std::size_t(pos)];
    return asse == 'X' ? p.X : asse == 'Y' ? p.Y : p.Z;
}

// What nodes and masters share: position, storey, model node, restraints,
// springs, static seismic forces and mass.
template <class D, class S> void CopiaPunto(D& d, const S& s, int posX, int posY)
{
    d.X = s.X;
    d.Y = s.Y;
    d.Z = s.Z;
    d.Piano = s.Piano;
    d.NodoModello = s.NodoModello;
    d.Vincoli = s.Vincoli;
    d.Molle = s.Molle;
    d.FxSismica = Componente(s.Forze, posX, 'X');
    d.FySismica = Componente(s.Forze, posY, 'Y');
    d.Massa = s.Masse[0];
}

} // namespace

TModelloPushover ModelloPushoverDaSefInput(const corlin::TSefInput& sef, const TFontePushover& fonte)
{
    TModelloPushover m;
    m.Calcestruzzi = fonte.Calcestruzzi;
    m.Acciai = fonte.Acciai;
    const int posX = PosizioneAzione(sef, 4), posY = PosizioneAzione(sef, 5);
    // Gravity conditions with their kind's factor (ψ2 applied per member).
    std::vector<std::pair<int, bool>> gravita; // position, quasi-permanent
    for (std::size_t i = 1; i < sef.Azioni.size(); ++i) {
        const int t = sef.Azioni[i].Tipo;
        if (t == 1 || t == 14)
            gravita.push_back({int(i), false});
        else if (t == 2)
            gravita.push_back({int(i), true});
    }
    const std::size_t nn = std::min<std::size_t>(sef.Nodi.size(), std::size_t(std::max(sef.NumNodi, 0)) + 1);
    const std::size_t nm = std::min<std::size_t>(sef.Master.size(), std::size_t(std::max(sef.NumMaster, 0)) + 1);
    const std::size_t na = std::min<std::size_t>(sef.Aste.size(), std::size_t(std::max(sef.NumAste, 0)) + 1);
    int pianoMax = 0;
    for (std::size_t k = 1; k < nm; ++k) {
        const auto& s = sef.Master[k];
        TMasterPushover ms;
        CopiaPunto(ms, s, posX, posY);
        ms.Tipo = s.Tipo;
        ms.Padre = s.Dipende;
        pianoMax = std::max(pianoMax, s.Piano);
        m.Master.push_back(ms);
    }
    // The quasi-permanent factor of a node: that of the first member at it.
    std::vector<double> psiNodo(nn, 0);
    for (std::size_t i = 1; i < na; ++i)
        for (int n : {sef.Aste[i].NodoI, sef.Aste[i].NodoJ})
            if (n > 0 && std::size_t(n) < nn && psiNodo[std::size_t(n)] == 0 && fonte.Psi2)
                psiNodo[std::size_t(n)] = fonte.Psi2(int(i));
    for (std::size_t k = 1; k < nn; ++k) {
        const auto& s = sef.Nodi[k];
        TNodoPushover n;
        CopiaPunto(n, s, posX, posY);
        n.Master = s.Master >= 0 && std::size_t(s.Master) < nm ? s.Master : 0;
        for (const auto& [pos, qp] : gravita)
            n.CaricoZ += (qp ? psiNodo[k] : 1.0) * Componente(s.Forze, pos, 'Z');
        pianoMax = std::max(pianoMax, s.Piano);
        m.Nodi.push_back(n);
    }
    for (std::size_t i = 1; i < na; ++i) {
        const auto& s = sef.Aste[i];
        TAstaPushover a;
        a.NodoI = s.NodoI;
        a.NodoJ = s.NodoJ;
        a.Pilastro = s.Pilastro;
        a.AstaModello = s.AstaModello;
        a.Angolo = s.Angolo;
        a.ZonaRigidaI = s.ZonaRigidaIni;
        a.ZonaRigidaJ = s.ZonaRigidaFin;
        const bool nodiValidi = s.NodoI > 0 && s.NodoJ > 0 && std::size_t(s.NodoI) < nn && std::size_t(s.NodoJ) < nn;
        a.Tipo = (s.Tipo == 3 || s.Tipo == 4 || s.Truss || !nodiValidi) ? 3 : 1;
        if (a.Tipo != 3 && !(fonte.Sezione && fonte.Sezione(int(i), s, a.Sezione)))
            a.Tipo = 3;
        const double psi = fonte.Psi2 ? fonte.Psi2(int(i)) : 0;
        for (const auto& [pos, qp] : gravita)
            if (pos < int(s.CarichiGlobali.size())) {
                const auto& c = s.CarichiGlobali[std::size_t(pos)];
                a.CaricoZ += (qp ? psi : 1.0) * (c.Zi + c.Zf) / 2;
            }
        m.Aste.push_back(a);
    }
    m.NumPiani = pianoMax;
    m.MassePiano.assign(std::size_t(pianoMax) + 1, 0);
    for (std::size_t k = 1; k < m.Nodi.size(); ++k)
        if (m.Nodi[k].Piano >= 0) // a mass sits on the node or on its master, never on both
            m.MassePiano[std::size_t(m.Nodi[k].Piano)] += m.Nodi[k].Massa;
    for (std::size_t k = 1; k < m.Master.size(); ++k)
        if (m.Master[k].Piano >= 0)
            m.MassePiano[std::size_t(m.Master[k].Piano)] += m.Master[k].Massa;
    return m;
}

} // namespace calcrun
