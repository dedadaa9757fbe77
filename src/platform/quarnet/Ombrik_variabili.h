#pragma once
// Steel sections of the member check: the input of a rolled I or H profile
// (or of two of them side by side) and the properties the check needs,
// computed from the outline. Lengths mm, areas mm², inertias mm⁴, warping
// mm⁶, strengths N/mm². Axis y-y is the strong axis (bending in the plane of
// the web), z-z the weak one.
#include <string>

namespace quarnet {

// One rolled doubly symmetric I or H profile: height, width, web and flange
// thickness, root radius.
struct TProfiloOmbrikIn {
    std::string Nome;
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
    bool operator==(const TProfiloOmbrikIn&) const = default;
};

struct TSezOmbrik {
    std::string Nome;
    double fy = 0;          // yield strength of the steel
    double Densita = 7850;  // kg/m³
    int TipoInput = 3;      // 3 single profile, 5 two profiles
    TProfiloOmbrikIn P1, P2;
    double Interasse = 0;   // built-up: distance between the webs of the two profiles

    // Computed by CalcolaOmbrik.
    double A = 0, Avz = 0, Avy = 0;
    double Iy = 0, Iz = 0, Wely = 0, Welz = 0, Wply = 0, Wplz = 0;
    double iy = 0, iz = 0, It = 0, Iw = 0;
    double PesoLineare = 0; // kg/m
    bool Calcolata = false;
};

// The profile named `nome` of the program's catalogue of I and H profiles
// (IPE, HE A, HE B, HE M). Raises an Italian error when it is not there.
TProfiloOmbrikIn ConvertiProfInOmbrikIn(const std::string& nome);
// Two equal profiles side by side with their webs `interasse` apart (a laced
// or battened built-up column): the built-up section of the check.
void PosProf_Composti(TSezOmbrik& s, const TProfiloOmbrikIn& p1, const TProfiloOmbrikIn& p2, double interasse);
// Properties of the section from its profile(s). Raises an Italian error for
// an outline that is not a profile (non-positive sizes, flanges thicker than
// half the height, web wider than the flange).
void CalcolaOmbrik(TSezOmbrik& s);

} // namespace quarnet
