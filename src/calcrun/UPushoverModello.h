#pragma once
// The pushover model from the non-linear solver input: nodes, restraints,
// springs, masters, masses, gravity loads and static seismic forces come
// from the solver input; the reinforced-concrete sections of the members
// (sizes, bars, materials) from the building model through a callback,
// since the solver input holds only their elastic properties.
#include <functional>

#include "calcrun/UPushover.h"

namespace corlin {
struct TSefInput;
struct TSefAsta;
} // namespace corlin
namespace nubrel {
class TInputMovra;
}

namespace calcrun {

struct TFontePushover {
    // The fibre section of a member (its solver index and record); false:
    // the member gets no fibre section (it stays out of the fibre model).
    std::function<bool(int asta, const corlin::TSefAsta&, TSezioneCAPushover&)> Sezione;
    // The quasi-permanent factor ψ2 of a member's loads (by its solver index).
    std::function<double(int asta)> Psi2;
    std::vector<TCalcestruzzoPushover> Calcestruzzi{1};
    std::vector<TAcciaioPushover> Acciai{1};
};

// Gravity loads: conditions of kinds 1 and 14 with factor 1, of kind 2 with
// ψ2 (node forces along Z and the members' vertical distributed loads,
// taken as uniform at the mean of their two ends). Seismic pattern: the
// static forces of the conditions of kinds 4 (X) and 5 (Y).
TModelloPushover ModelloPushoverDaSefInput(const corlin::TSefInput& sef, const TFontePushover& fonte);

// The building model as the source of the fibre model: the concretes and
// bar steels of its material editor; for a solver member of a model member
// with a rectangular concrete section type and a rebar record, the section's
// sizes, its first rebar section (bars measured from the outline's lower
// corner, as the rebar editor gives them) and its stirrups; ψ2 of the
// storey of the model member of each element of `nl`. Members without
// rebar stay out of the fibre model.
TFontePushover FontePushoverDaModello(const nubrel::TInputMovra& modello, const corlin::TSefInput& nl);

// The driver's preparation step bound to a non-linear solver input: for each
// direction a copy of the input gets the direction's accidental
// eccentricity (its sign times `eccentricitaPercento`) and the pushover
// model is rebuilt from it, keeping the spectra and the return-period
// function the caller set. Returns the masters of rigid floors that are not
// plane (the model is then left as it was).
std::function<std::vector<int>(TModelloPushover&, corlin::TDirAnalisiNL)>
PassoPreparaInputPushover(const corlin::TSefInput& nl, TFontePushover fonte, double eccentricitaPercento);

} // namespace calcrun
