#pragma once
// 3D points of the check records as they sit on disk: three singles.
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

inline void ScriviPunto(vantor::TFlusso& s, const vantor::TPoint3DS& p)
{
    s.ScriviSingle(p.X);
    s.ScriviSingle(p.Y);
    s.ScriviSingle(p.Z);
}

inline vantor::TPoint3DS LeggiPunto(vantor::TFlusso& s)
{
    vantor::TPoint3DS p;
    p.X = s.LeggiSingle();
    p.Y = s.LeggiSingle();
    p.Z = s.LeggiSingle();
    return p;
}

} // namespace checkdata
