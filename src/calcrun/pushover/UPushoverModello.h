#pragma once
// The pushover model from the non-linear solver input: nodes, restraints,
// springs, masters, masses, gravity loads and static seismic forces come
// from the solver input; the reinforced-concrete sections of the members
// (sizes, bars, materials) from the building model through a callback,
// since the solver input holds only their elastic properties.
#include <array>
#include <functional>
#include <vector>

#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"
#include "platform/corlin/Sef_variabili.h"

#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverInput.h"
#include "calcrun/pushover/UPushoverRilasci.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
struct TSezione;
}

namespace calcrun {

struct TFontePushover {
    // The fibre section of a member (its solver index and record); false:
    // the member gets no fibre section (it stays out of the fibre model).
    std::function<bool(int asta, const corlin::TSefAsta&, TSezioneCAPushover&)> Sezione;
    // The quasi-permanent factor ψ2 of a member's loads (by its solver index).
    std::function<double(int asta)> Psi2;
    // ψ2 of a storey's use (nodes, and the walls by their storey).
    std::function<double(int piano)> Psi2Piano;
    // Kinds of the user load conditions 1..20 (entry 0 unused): 1
    // permanent, 2 imposed, 3 non-structural permanent, 8 a further
    // permanent one; the others (wind, snow, ...) are no gravity load.
    std::vector<uint8_t> TipiAzioniUtente;
    // The wall a wall member (negative model member number) stands for;
    // false: the member stays out of the fibre model.
    std::function<bool(int asta, const corlin::TSefAsta&, TMuroPushover&)> Muro;
    // Per solver element: the crushing force of an infill strut (daN), 0
    // for any other element.
    std::vector<double> ResistenzePuntoni;
    bool PuntoniTamponamenti = false, ZoneRigideNodi = false;
    // An existing building (assessment or upgrading): see TModelloPushover.
    bool Esistente = false;
    std::vector<TCalcestruzzoPushover> Calcestruzzi{1};
    std::vector<TAcciaioPushover> Acciai{1};
};

// The factor of a load condition in the gravity loads of the seismic
// combination: 1 for permanent loads (kinds 1 and 14, user kinds 1, 3 and
// 8), ψ2 for imposed ones (kind 2, user kind 2), 0 for all others. A user
// condition (kind 9) is told by its user kind.
double FattoreCondizioneGravita(int tipo, int tipoUtente, double psi2);

// The cracked-stiffness set that the release springs take: the first
// seismic condition of a kind (4 = X) under a check kind, and a member's
// factors for that pair (all 1 when it has none).
TSefCopppiaIndiciRigFes getCoppiaIndiciRigFes(const corlin::TSefInput& sef, int tipoAzione, int tipoVerifica);
std::array<double, 4> GetParamRigFes(const corlin::TSefInput& sef, const corlin::TSefMatriceI& indici,
                                     const TSefCopppiaIndiciRigFes& coppia);

// Gravity loads (FattoreCondizioneGravita): the six components of the
// nodes' loads with ψ2 of the node's storey, the members' vertical
// distributed loads (uniform at the mean of their two ends) with ψ2 of the
// member's storey. Seismic pattern: the static forces of the conditions of
// kinds 4 (X) and 5 (Y). Internal releases and the cracked-stiffness factors
// of the seismic state pass to the members. The pretension of the members
// in the tie-pretension conditions joins the nodes' loads with factor 1
// (each end pulled towards the other, as the linear solver holds a tie;
// less through axial end springs, none through a released end).
TModelloPushover ModelloPushoverDaSefInput(const corlin::TSefInput& sef, const TFontePushover& fonte);

// The building model as the source of the fibre model: the concretes and
// bar steels of its material editor; for a solver member of a model member
// with a concrete section type (rectangle, tee, angle, double tee or circle)
// and a rebar record, the section's outline, its first rebar section and its
// stirrups; ψ2 of the storey of the model member of each element of `nl`.
// Members without rebar stay out of the fibre model.
// Walls: the model wall of the saved plate |model member number| of
// `piastre` (thickness, concrete, storey, grid lines); the model holds no
// positions of a wall's bars, so a wall member gets the code's least
// vertical bars (ArmaturaMinimaMuro) and the first valid bar steel.
// Struts: the strengths of `tamp`, under the general data's switch.
// The fibre outline of a concrete section type: B × H its bounding box,
// the shape for any outline but the rectangle, and (xc, yc) the box centre
// in the frame in which the model gives the type's outline and its bars
// (from the lower-left corner of the box, x along the width, y upwards).
// False for a shape the fibre model does not cut or for sizes that leave a
// part of the outline empty.
bool BoxSezioneCA(const vantor2::TSezione& t, TSezioneCAPushover& sez, double& xc, double& yc);

TFontePushover FontePushoverDaModello(const nubrel::TInputMovra& modello, const corlin::TSefInput& nl,
                                      const corlin::TSefVetPiastre* piastre = nullptr,
                                      const femprep::TVetTampNL* tamp = nullptr);

// The driver's preparation step bound to a non-linear solver input: for each
// direction a copy of the input gets the direction's accidental
// eccentricity (its sign times `eccentricitaPercento`) and the pushover
// model is rebuilt from it, keeping the spectra and the return-period
// function the caller set. Returns the masters of rigid floors that are not
// plane (the model is then left as it was).
std::function<std::vector<int>(TModelloPushover&, corlin::TDirAnalisiNL)>
PassoPreparaInputPushover(const corlin::TSefInput& nl, TFontePushover fonte, double eccentricitaPercento);

// The modal forces of the push (PreparazioneDatiModaliPushover) on the
// nodes and masters of the model, which has the solver input's numbering.
void CombinaRisultati_dynMod2statMod(const TDatiModaliPushover& d, TModelloPushover& m);

// The solver node of a chosen control node (storey, node of the model):
// the node's own, or a node bound to the master that stands for it; a node
// left out of the solver model gives way to the nearest node of its storey
// that is in it, whose number replaces `nodo`. 0 when none is found.
int NodoControlloScelto(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int piano, int& nodo);

} // namespace calcrun
