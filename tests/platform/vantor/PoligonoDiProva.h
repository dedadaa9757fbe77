#pragma once
// A polygon of the listed vertices, for the geometry tests.
#include <initializer_list>

#include "platform/vantor/Libreriag.h"

namespace test_vantor {

inline vantor::TpoligonoS Pol(std::initializer_list<vantor::TPointS> pts)
{
    vantor::TpoligonoS p;
    for (const auto& q : pts)
        p.P[p.N++] = q;
    return p;
}

} // namespace test_vantor
