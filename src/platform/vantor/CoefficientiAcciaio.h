#pragma once
// The structural steel's partial factors of each design code, the one table
// that every check of steel parts reads (member checks apart, which keep
// the factors the engineer's material holds): γM0 and γM1 of sections and
// members, γM2 of net sections, bolts and welds.
#include "platform/vantor/Strutture.h"

namespace vantor {

struct TCoefficientiAcciaio {
    double M0 = 1.05, M1 = 1.05, M2 = 1.25;
};

// D.M. 2005, NTC 2008 and NTC 2018 (Tab. 4.2.VII, 4.2.XII): 1.05, 1.05,
// 1.25. The Eurocodes leave them to the national annex (EN 1993-1-1 6.1,
// EN 1993-1-8 Table 2.1): the Italian annex sets the same 1.05, 1.05,
// 1.25. The older limit-state codes divide fy by 1.00.
inline TCoefficientiAcciaio CoefficientiAcciaio(TNormativa norma)
{
    switch (norma) {
    case TNormativa::Norm2:
    case TNormativa::Eurocodici:
    case TNormativa::DM2008:
    case TNormativa::DM2018:
        return {1.05, 1.05, 1.25};
    default:
        return {1.00, 1.00, 1.25};
    }
}

} // namespace vantor
