#pragma once
// The colour map of the internal forces of a panel ("FoSollecitazioni"):
// one generalised force component, of one load condition or one
// combination, over the plate mesh, each element divided into N x N cells
// valued at their centres from the corner values (the bilinear shape
// functions of the element), with the eleven-step colour scale that always
// holds 0, the node pick and the forces of a picked node that the section
// stress diagram shows. Drawing data only: the window paints it.
//
// Units: the panel's (forces N/mm, moments N·mm/mm; node points as the mesh
// keeps them).
#include <array>
#include <string>
#include <vector>

#include "checkdata/walls/UPreparaXlamInput.h"
#include "modules/xelpa/Xelpa_Tipi.h"
#include "platform/vantor/Strutture.h"

namespace xelpa {

// What a case of the map is: a load condition of the mesh's forces, or an
// active combination of the panel's table.
enum class TTipoCasoMappa { Condizione, Combinazione };

// The list of cases: the descriptions of the first node's load conditions,
// or the names of the active combinations in table order ("Combinazione k"
// for one without a name).
std::vector<std::string> ElencoCasiMappa(const checkdata::TXelpa_Verifiche_Input& in, TTipoCasoMappa tipo);

// The table entry of case `caso` (0..) of the list: the condition itself,
// or the caso-th active combination (an inactive one before it is skipped,
// so the map never shows another combination than the one named); -1 when
// there is none.
int IndiceCasoMappa(const checkdata::TXelpa_Verifiche_Input& in, TTipoCasoMappa tipo, int caso);

// The eight forces of node `nodo` (position in the mesh's node list) for
// the case: the condition's, or Σ c_j·SG_j over the node's conditions with
// the combination's coefficients (at most 50). Zero for a node or case the
// input does not hold.
TSforziGeneralizzati SforziNodoMappa(const checkdata::TXelpa_Verifiche_Input& in, int nodo, TTipoCasoMappa tipo,
                                     int caso);

struct TCellaMappa {
    std::vector<vantor::TPointS> Punti;
    double Valore = 0;
};
struct TMappaSollecitazioni {
    // Per element: its corners with their values, and its cells (an element
    // of neither 3 nor 4 corners has none).
    std::vector<std::vector<std::pair<vantor::TPointS, double>>> Nodi;
    std::vector<std::vector<TCellaMappa>> Celle;
};
// The map of `componente` for the case with `celle` cells along an
// element's side (1 to 32).
TMappaSollecitazioni CalcolaMappaSollecitazioni(const checkdata::TXelpa_Verifiche_Input& in,
                                                TComponentiSforziGeneralizzati componente, TTipoCasoMappa tipo,
                                                int caso, int celle);

// Largest and smallest corner value (from -1e9 and 1e9 on an empty mesh).
void EstremiMappa(const TMappaSollecitazioni& m, double& massimo, double& minimo);

// The colour scale: eleven values evenly from the least to the largest,
// the range widened to hold 0 (an all-zero field -10..10); labels "%6.0f"
// (formato 0) or "%3.1f".
struct TScalaColoriMappa {
    std::array<double, 11> Valori{};
    std::array<std::string, 11> Etichette;
    double Minimo = 0, Massimo = 0;
};
TScalaColoriMappa ScalaColoriMappa(double minimo, double massimo, int formato);
// The colour of a value: the ten bands of the scale from blue (least) to
// red (largest), each band shaded linearly between its two steps; values
// outside the scale take the end colours. RGB.
std::array<int, 3> ColoreMappa(const TScalaColoriMappa& s, double v);
// The eleven colour steps, blue to red.
const std::array<std::array<int, 3>, 11>& PassiColoreMappa();

// The first node (position in the list) whose point lies within toll/2 of
// P along both axes, bounds included; -1 for none.
int NodoSullaSelezione(const checkdata::TMeshXlam& mesh, vantor::TPointS P, float toll);
// The mesh nodes' box (minimum x, minimum y, maximum x, maximum y), each
// side pushed out by 5 % as the view shows it; the pick reach is its
// original width / 200.
std::array<double, 4> EstensioneMappa(const checkdata::TMeshXlam& mesh, double& tolleranza);

} // namespace xelpa
