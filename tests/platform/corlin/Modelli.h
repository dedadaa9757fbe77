#pragma once
// Small solver inputs built in the tests.
#include <filesystem>
#include <string>

#include "platform/corlin/Sef_variabili.h"

namespace corlin::prova {

inline constexpr double E = 300000.0;  // daN/cm^2
inline constexpr double G = 125000.0;
inline constexpr double B = 30.0, H = 50.0; // rectangular section (cm)
inline constexpr double A = B * H;
inline constexpr double Iforte = B * H * H * H / 12; // bending in the local x-z plane
inline constexpr double Idebole = H * B * B * B / 12;
inline constexpr double Jt = 0.196 * H * B * B * B; // any positive torsion constant
inline constexpr double As = A * 5.0 / 6.0;

// An input with `nc` static load conditions (kind 9) and one section.
inline TSefInput Vuoto(int nc, bool taglio)
{
    TSefInput s;
    initZeroSefInput(s, 0);
    s.Azioni.resize(static_cast<std::size_t>(nc + 1));
    for (int c = 1; c <= nc; ++c)
        s.Azioni[static_cast<std::size_t>(c)].Tipo = 9;
    s.TipiVerifica = {0};
    TSefSezione sz;
    sz.E = E;
    sz.G = G;
    sz.Geo = {A, taglio ? As : 0.0, Idebole, Iforte, Jt, 0, 0};
    s.Sezioni.push_back(sz);
    s.NumSezioni = 1;
    return s;
}

inline int Nodo(TSefInput& s, double x, double y, double z, bool incastro = false)
{
    TSefNodo n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    if (incastro)
        n.Vincoli = {1, 1, 1, 1, 1, 1};
    SetLengthZero(n.Forze, s);
    SetLengthZero(n.Momenti, s);
    SetLengthZero(n.Spostamenti, s);
    s.Nodi.push_back(n);
    return s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
}

inline int Asta(TSefInput& s, int i, int j)
{
    TSefAsta a;
    a.NodoI = i;
    a.NodoJ = j;
    a.Sezione = 1;
    SetLengthZero(a.CarichiGlobali, s);
    SetLengthZero(a.CarichiLocali, s);
    s.Aste.push_back(a);
    return s.NumAste = static_cast<int>(s.Aste.size()) - 1;
}

inline int Master(TSefInput& s, uint8_t tipo, double x, double y, double z)
{
    TSefNodoMaster m;
    m.Tipo = tipo;
    m.X = x;
    m.Y = y;
    m.Z = z;
    SetLengthZero(m.Forze, s);
    SetLengthZero(m.Momenti, s);
    SetLengthZero(m.Spostamenti, s);
    s.Master.push_back(m);
    return s.NumMaster = static_cast<int>(s.Master.size()) - 1;
}

// Shear-type frame: rigid floors (mass m each, no rotational inertia) on
// four columns whose top rotations are held, so every storey is a spring
// of 4 * 12EI/h^3 in each direction.
inline TSefInput TelaioShearType(int piani, double m, double h)
{
    const double a = 500;
    TSefInput s = Vuoto(1, false);
    int base[4];
    const double xy[4][2] = {{0, 0}, {a, 0}, {a, a}, {0, a}};
    for (int k = 0; k < 4; ++k)
        base[k] = Nodo(s, xy[k][0], xy[k][1], 0, true);
    for (int p = 1; p <= piani; ++p) {
        const int mm = Master(s, 0, a / 2, a / 2, p * h);
        s.Master[static_cast<std::size_t>(mm)].Masse[0] = m;
        for (int k = 0; k < 4; ++k) {
            const int n = Nodo(s, xy[k][0], xy[k][1], p * h);
            s.Nodi[static_cast<std::size_t>(n)].Master = mm;
            s.Nodi[static_cast<std::size_t>(n)].Vincoli = {0, 0, 0, 1, 1, 0};
            Asta(s, base[k], n);
            base[k] = n;
        }
    }
    return s;
}

// The same frame under one seismic X condition (condition 2) on a flat
// spectrum Sa with damping xi, with no other load on nodes or members.
inline TSefInput TelaioShearTypeSpettrale(int piani, double m, double h, double Sa, double xi)
{
    TSefInput s = TelaioShearType(piani, m, h);
    s.TipoAnalisiH = 2;
    s.Azioni.push_back({4, 0, 0, 0, 0});
    for (auto& n : s.Nodi) {
        SetLengthZero(n.Forze, s);
        SetLengthZero(n.Momenti, s);
        SetLengthZero(n.Spostamenti, s);
    }
    for (auto& n : s.Master) {
        SetLengthZero(n.Forze, s);
        SetLengthZero(n.Momenti, s);
        SetLengthZero(n.Spostamenti, s);
    }
    for (auto& a : s.Aste) {
        SetLengthZero(a.CarichiGlobali, s);
        SetLengthZero(a.CarichiLocali, s);
    }
    s.Spettri[0].Periodi = {0.0, 4.0};
    s.Spettri[0].Accelerazioni = {Sa, Sa};
    s.Smorzamento = 100 * xi;
    s.MassaModaleMinima = 100.0;
    return s;
}

inline std::string FileProva(const std::string& nome)
{
    const std::filesystem::path d = std::filesystem::path(MOVRA_TEST_TMP) / "corlin";
    std::filesystem::create_directories(d);
    return (d / nome).string();
}

} // namespace corlin::prova
