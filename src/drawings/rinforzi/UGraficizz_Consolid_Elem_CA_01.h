#pragma once
// The section details of strengthened reinforced-concrete members
// ("PARTICOLARE SEZIONE"): a jacketed column or an enlarged beam (types of
// kinds 15 to 19 on a rectangle) and a foundation beam widened at its sides,
// with the stirrups in place and detached, the bars, the micropiles, the
// transverse connection and the dimension chains; and the materials box of
// a strengthening. Every detail draws the geometry of
// checks/strengthening/USezioneConsolidataCA: the bars drawn are the bars
// the checks take. Layers: "Dulma_Sez" (concrete), "Dulma_ArmLong" (bars),
// "Dulma_ArmTrasv" (stirrups), "Dulma_Pali" (micropiles), the dimensions'
// and titles' layers (names from the drawing preferences).
#include <string>

#include "checks/strengthening/USezioneConsolidataCA.h"
#include "drawings/UGraficizzazioneVar.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings::rinforzi {

// A bar seen in section: a filled octagon and a circle of radius R.
void DisegnaBarraSezione(const TContestoDisegno& ctx, const TControlloDxf& c, float xc, float yc, float R);
// The two 135° closing hooks of a stirrup at a top corner (x, y) of its
// outer line: mode 2 a top-right corner, any other a top-left one.
void DisegnaGancioStaffa(const TContestoDisegno& ctx, const TControlloDxf& c, int modo, float x, float y,
                         int diamAngolo, int diamStaffa, float coda);
// A stirrup in place: outer and inner lines, the band between them, the hook.
void DisegnaStaffaChiusa(const TContestoDisegno& ctx, const TControlloDxf& c, const checks::TStaffaSezione& s);
// A detached stirrup with its straight parts and callout.
void DisegnaStaffaEsplosa(const TContestoDisegno& ctx, const TControlloDxf& c, const checks::TStaffaEsplosa& e);

// Draws a section geometry moved by (x0, y0): concrete, stirrups, bars,
// piles, lines, dimensions.
void DisegnaGeometriaSezioneConsolidata(const TContestoDisegno& ctx, const TControlloDxf& c,
                                        const checks::TGeometriaSezioneConsolidata& g, float x0, float y0);

// The detail of a B × H rectangle strengthened by `r` (kinds 15 to 19), the
// existing section's lower-left corner at (x0, y0). Returns the geometry
// drawn (its Lista the bars the checks take); another kind draws the
// existing outline only and returns its outcome and message.
checks::TGeometriaSezioneConsolidata DisegnaSezioneConsolidataCA(const TContestoDisegno& ctx, const TControlloDxf& c,
                                                                 float B, float H, float x0, float y0, float cop,
                                                                 const vantor2::Consolidamento_Record& r,
                                                                 float copArmInterna);
// The detail of a widened foundation tee, the footing's lower-left corner at
// (x0, y0).
checks::TGeometriaSezioneConsolidata DisegnaSezioneTraveFondConsolidata(const TContestoDisegno& ctx,
                                                                        const TControlloDxf& c,
                                                                        const checks::TSezioneTraveFond& s, float x0,
                                                                        float y0, const checks::TConsolTraveFond& f,
                                                                        bool elementiAggiunti = true);

// The materials box at (X, Y): title, the concrete's and the bar steel's
// class (kinds 13 and 15 to 19, as D.M. 2008 names them) and the note on
// the anchoring of the new bars.
void DisegnaMaterialiConsolidamento(const TContestoDisegno& ctx, const TControlloDxf& c, const nubrel::TInputMovra& m,
                                    float X, float Y, const vantor2::Consolidamento_Record& r);

} // namespace drawings::rinforzi
