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

} // namespace calcrun
