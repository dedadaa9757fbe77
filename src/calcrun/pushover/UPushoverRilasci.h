#pragma once
// Internal releases of members in the fibre model of the pushover.
//
// A member end with a release (a hinge, or a partial restraint the user gave
// as a fixity factor or a spring) cannot be the end of a fibre element: its
// fibre hinge would carry a moment the release does not. Before the model is
// built, each released end gets a release node at the end of its rigid zone
// when the zone is as long as the segment's flexible length
// (LunghezzaSegmentoRilascio), which the segment then takes from the zone;
// without such a zone, that length inside the member. The member then runs
// from that node, and the short release segment between the structure's
// node and the release node becomes a release element, a beam-with-hinges
// whose hinge at the release node is an aggregated section of six elastic
// springs. A released freedom's
// spring is the end connection of the linear solver (no stiffness for a
// hinge, v/(1 − v) times the end stiffness for a fixity factor v); a
// restrained freedom's is RigidezzaBloccataNL. Through a hinge of length
// Ls/3, a section stiffness ks makes the end spring ks·3/Ls, so that the
// release element reproduces the linear solver's connection.
#include <array>
#include <vector>

#include "calcrun/pushover/UPushover.h"

namespace corlin {
class TFeCalcolo_Nl;
}

namespace calcrun {

// Least stiffness of a released spring and stiffness of a spring the
// release leaves restrained.
inline constexpr float RigidezzaMinimaMollaNL = 1.0E-4f;
inline constexpr double RigidezzaBloccataNL = 1E30;
// The engine's option of the beam-with-hinges integration, handed unchanged
// to every such element.
inline constexpr double ParametroCerniereNL = 0;

// Effective fixity factors of the two ends (ux uy uz rx ry rz; end I at 2k,
// end J at 2k + 1), 0 released .. 1 restrained.
struct TVincIntSef {
    std::array<double, 12> V{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double Ini(int k) const { return V.at(std::size_t(2 * k)); }
    double Fin(int k) const { return V.at(std::size_t(2 * k + 1)); }
};

// The load condition and check kind whose cracked-stiffness set the release
// springs take: the seismic state of the push.
struct TSefCopppiaIndiciRigFes {
    int Azione = 0;
    int TipoVerifica = 0;
};

// Stiffness coefficients of a member's end connections, indexed 1..12 by
// 1..12 (freedoms 1-6 at end I, 7-12 at end J; row and column 0 unused):
// the diagonal coefficient c of a freedom makes its release spring
// c times the reference stiffness of that freedom over the release
// segment (MolleRilascio); 1 restrained, 0 released.
using TCoefficientiStiffness = std::array<std::array<double, 13>, 13>;

// The release segment's flexible length of a member whose flexible length
// is L (cm): short against the member, so that the member keeps its
// stiffness and the release stays at the member's end: 1 % of it, at
// most 1 cm.
double LunghezzaSegmentoRilascio(double L);

// Whether the end (I when `inizio`) has any release, and whether freedom
// gdl (1..6) is released there.
bool PresenzaVincoloInterno(bool inizio, const TAstaPushover& a);
bool presenzaVincInt(int gdl, bool inizio, const TAstaPushover& a);

// Fixity factors of the member's ends from its release data: factors as
// they are (clamped to 0..1); springs (fattori false) as f k/(f k + kref),
// kref the end stiffness of the cracked member (EA/L, 3EI/L³, GJ/L, 3EI/L)
// and f the factor of the same stiffness, the spring cracking with it. E, G
// in daN/cm², A cm², J, Iy, Iz cm⁴ (Iy bends in the x-z plane), L cm.
TVincIntSef getValoreVincoliInterni(const std::array<double, 4>& parametri, bool fattori, double E, double G,
                                    double A, double J, double Iy, double Iz, double L,
                                    const std::array<double, 12>& gradi);

// Coefficients of the end connections for a member of flexible length L.
TCoefficientiStiffness CoefficientiStiffness(const std::array<double, 4>& parametri, double E, double G, double A,
                                             double J, double Iy, double Iz, double L, const TVincIntSef& v);

// Makes the release nodes and segments of every frame member with a
// released end (once per model: later calls do nothing). A member too
// short to hold its segments keeps its ends as they are.
void PreparaRilasciPushover(TModelloPushover& m);

// The release segment of a member's end (index into SegmentiRilascio), 0
// when the end has none.
int GetIndiceZLEstremo(bool inizio, const TModelloPushover& m, int asta, const std::vector<int>& indNodiZL);

// The six springs of a release element in the engine's creation order:
// aggregated-section codes 2 N, 3 Vy, 5 Vz, 4 My, 1 Mz, 6 T.
struct TMolleRilascio {
    static constexpr std::array<int, 6> Codici{2, 3, 5, 4, 1, 6};
    static constexpr std::array<int, 6> Gdl{1, 2, 3, 5, 6, 4};
    std::array<double, 6> Rigidezza{};
};
TMolleRilascio MolleRilascio(const TAstaPushover& a, const TElasticaPushover& e, bool inizio, double Lmembro,
                             double Ls);

// Engine counters of the pushover model, continued by the release elements.
struct TContatoriNL {
    int& Tag;
    int& Sezioni;
    int& Elementi;
};

// Sends the release element of one end of member `asta` to the engine: its
// six spring materials, their aggregated section, its transformation (the
// member's orientation; the rigid zone of the segment at the structure's
// node) and the beam-with-hinges between the segment's two nodes. The
// engine calls are chained on `esito` (the aggregated section is sent
// whatever it holds). Returns the element's tag, 0 when the end has no
// release segment.
// A segment node that a rigid body stands for (`suCorpo`, as
// BraccioNodoDalCorpo reads it) is reached from the body's engine node by
// its arm.
int AggiungiElementoRilascio(corlin::TFeCalcolo_Nl& fe, bool& esito, const TModelloPushover& m, int asta,
                             bool inizio, const std::vector<int>& tagNodi, const TElasticaPushover& e,
                             int tipoTrasformazione, const std::array<double, 3>& vettore, TContatoriNL contatori,
                             const std::vector<bool>& suCorpo = {});

// The arm (global axes) from the point of the rigid body whose engine node
// stands for node `n` (`suCorpo`[n], NodiSuCorpiRigidi; a part's body is
// its parent's) to the node: an element end at the node is carried by it
// from the body's engine node back to the node's own position, as the
// linear model ties the node to its body, and a load on the node takes the
// same arm's moment. Whether the joints' zones are rigid or not: without the
// arm the member hung from the body's point, longer or askew, while the
// load stood at the node. Zero for a node that is its own engine node.
std::array<double, 3> BraccioNodoDalCorpo(const TModelloPushover& m, const std::vector<bool>& suCorpo, int n);

// The structure's node that a node stands for: itself, or for a release
// node the node at whose end of the member it lies.
int NodoStruttura(const TModelloPushover& m, int nodo);

} // namespace calcrun
