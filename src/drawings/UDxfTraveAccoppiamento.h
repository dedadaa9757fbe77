#pragma once
// The sheet of one coupling beam: its drawing record computed
// (UDisegnoTraveAccoppiamento.h) and written element by element, in a fixed
// order, on the layers the elements name. Polylines and bar dots go to the
// layer's name in the drawing preferences, texts and reference lines to the
// layer's standard name.
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/accoppiamento/UDisegnoTraveAccoppiamento.h"

namespace drawings::accoppiamento {

// Writes the record (already computed) onto the drawing.
void ScriviTraveAccoppiamentoDxf(const TContestoDisegno& ctx, const TControlloDxf& c, const TGraficizzTAcc& g);
// Computes the record of `dati` and writes it; returns the record.
TGraficizzTAcc DisegnaTraveAccoppiamentoDxf(const TContestoDisegno& ctx, const TControlloDxf& c,
                                            const TInpDisegnoTraveAcc& dati);

} // namespace drawings::accoppiamento
