#pragma once
// Helpers shared by the member checks.
#include <functional>

#include <numbers>

namespace quarnet {

inline constexpr double Pi = std::numbers::pi;
// The member input holds the solver's forces in daN and daNm; the checks
// work in N and N·mm.
inline constexpr double DaN_N = 10.0;
inline constexpr double DaNm_Nmm = 1.0e4;

// Utilisation of a check whose left-hand side g(k) grows with the load
// multiplier k applied to the forces (g(0) = 0, the check holds while
// g(k) <= 1): 1 / k* where g(k*) = 1, so that the figure reads as a linear
// ratio even for interaction formulas with powers. 0 when no multiplier up
// to 1e9 reaches 1; 1e9 when even a vanishing one does.
double UtilizzoDaMoltiplicatore(const std::function<double(double)>& g);

} // namespace quarnet
