#pragma once
// The non-linear part of the calculation preferences belongs to the
// assessment preferences of the solver package; the calculation road names
// it here.
#include "platform/corlin/Pga_preferenze.h"

namespace calcrun {

using corlin::LeggiPreferenzeCalcoloNL;
using corlin::ScriviPreferenzeCalcoloNL;
using corlin::TPGA_PreferenzeCalcoloNL;

// The pushover analyses of the existing-building example: the set the code
// asks for (NTC 2018 §7.3.4.2, Circolare C7.3.4.2), the static-force pattern
// and the mass pattern, each along +X, −X, +Y and −Y with both signs of the
// accidental eccentricity, 16 analyses, pushed in steps of 0.4 cm until the
// base shear drops by 15%.
inline TPGA_PreferenzeCalcoloNL PreferenzePushoverEsistente()
{
    TPGA_PreferenzeCalcoloNL p;
    p.Analisi = TPGA_PreferenzeCalcoloNL::AnalisiPredefinite();
    p.UsaPassoSpostamento = 1;
    p.PassoSpostamento = 0.4f;
    p.ArrestoDecadimentoTaglio = true;
    p.PercDecadimentoTaglio = 15;
    return p;
}

} // namespace calcrun
