#pragma once
// Helpers shared by the UVerificheSlu_*.cpp files only.
#include <cmath>

#include "checks/contract/UTipiVerificheSlu.h"

namespace checks {

// Checked access to a dimension vector (ERangeError when too short).
float Dim(const TVettS& dim, std::size_t i);
// The cover: the last value of a dimension vector.
float Copriferro(const TVettS& dim);

// A ratio that is not a number counts as below 1 (failure).
inline bool RapportoInsufficiente(double r) { return !(r >= 1.0); }

} // namespace checks
