#pragma once
// Front end of the balcony drawing: the balcony's first check entry as the
// scheme reads it, and the scheme's data from the balcony record, that
// entry, the floor type and the support.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/drawing/UDisegnoBalconi.h"
#include "checkdata/records/USolaiVerifiche.h"

namespace nubrel {
struct TSolaio;
}

namespace checkdata {

// The fields of a balcony's check entry (the 1,928-byte slab-strip check
// record) that the drawing reads. The slab calculator stores them at these
// offsets, which are this program's own:
//   0 Cop_Da_Dan single (cover, cm)          4 f1 int16 (bar diameter, mm)
//   6 num_FerriLongSup int16                  8 num_MonconeSx int16
//  10 lung_MonconeSx single (cm)             14 num_MonconeDx int16
//  16 lung_MonconeDx single (cm)             20 dfp_Sx, 24 dfp_Dx single (cm)
//  28 dfsp_Sx, 32 dfsp_Dx single (cm)        36 num_ArmTras int16
//  38 fi_ArmTras int16 (mm)                  40 PassoMolloniBal_CA single (cm)
//  44 PassoMoncBal_CA single (cm)
struct TDatiVerBalcone {
    struct Off {
        static constexpr std::size_t Cop_Da_Dan = 0, f1 = 4, num_FerriLongSup = 6, num_MonconeSx = 8,
                                     lung_MonconeSx = 10, num_MonconeDx = 14, lung_MonconeDx = 16, dfp_Sx = 20,
                                     dfp_Dx = 24, dfsp_Sx = 28, dfsp_Dx = 32, num_ArmTras = 36, fi_ArmTras = 38,
                                     PassoMolloniBal_CA = 40, PassoMoncBal_CA = 44, Fine = 48;
    };
    float Cop_Da_Dan = 0;
    int16_t f1 = 0, num_FerriLongSup = 0, num_MonconeSx = 0;
    float lung_MonconeSx = 0;
    int16_t num_MonconeDx = 0;
    float lung_MonconeDx = 0, dfp_Sx = 0, dfp_Dx = 0, dfsp_Sx = 0, dfsp_Dx = 0;
    int16_t num_ArmTras = 0, fi_ArmTras = 0;
    float PassoMolloniBal_CA = 0, PassoMoncBal_CA = 0;

    static TDatiVerBalcone Leggi(const TDatiVerSolaio& d);
    void Scrivi(TDatiVerSolaio& d) const;
    bool operator==(const TDatiVerBalcone&) const = default;
};

// Ends of the balcony's plan base line.
inline vantor::TPointD PuntoBaseI(const TBalcone& b) { return {b.PuntoBaseIx, b.PuntoBaseIy}; }
inline vantor::TPointD PuntoBaseF(const TBalcone& b) { return {b.PuntoBaseFx, b.PuntoBaseFy}; }

// Slab kinds whose balcony carries the check's longitudinal bars.
bool TipoSolaioConFerriBalcone(uint8_t tipoSolaio);

// The scheme's data: `bs`, `hs` the support's width and height (cm). The
// model keeps the cantilever's length and its support level, not a tip
// level: the scheme is drawn flat. Its floor type keeps one total depth,
// which is the slab's thickness at the support and at the tip (24 cm when
// the type has none). Negative counts in the entry are an error.
TSchemaBalcone SchemaBalconeDaVerifica(const TBalcone& b, const TDatiVerBalcone& v, const nubrel::TSolaio& tipo,
                                       double bs, double hs);

// Slab thickness at the support and at the tip of a balcony of slab kind
// `tipoSolaio` and floor type `tipo` (cm): the type's total depth for the joist, lattice and composite
// kinds (0, 1, 4, 12) and the solid kinds (2, 9); a tapering slab (kind 9)
// keeps its tip thickness as the topping value when it has one. Other kinds
// and a type without a depth: 24.
void SpessoriSolaioBalcone(uint8_t tipoSolaio, const nubrel::TSolaio& tipo, double& ts, double& tt);

// ---------------------------------------------------------------------------
// Bars of the balcony: the values the bar window shows and edits, and the
// bar polylines built from them. Lengths in cm, diameters in mm, angles in
// degrees.

struct TInsiemeFerriBalcone {
    int Numero = 0, Diametro = 0;   // main set
    int Numero2 = 0, Diametro2 = 0; // second-diameter set (0 none)
    bool operator==(const TInsiemeFerriBalcone&) const = default;
};

using TFerroBalcone = std::vector<vantor::TPointD>;

class TInputFerriBalconi {
public:
    // Unit values of the window.
    double Lc = 0;             // cantilever, support axis to tip
    double Angolo = 0;         // slope, positive downwards to the tip
    double HSolRad = 0;        // slab thickness at the support less two covers ("H soletta")
    double HSolPunta = 0;      // the same at the tip
    double bs = 0, hs = 0;     // support width and depth
    double Cop = 0;            // cover
    TInsiemeFerriBalcone Superiori, Inferiori;
    double Luce = 0;           // lower set: length from the support axis towards the tip
    double Luce2 = 0;          // lower set: length from the support axis into the floor behind
    // Top bars without a floor to run into: bent down the support's back
    // face to its bottom (true) or closed by a hook over the slab's depth.
    bool TipoAggancio = true;
    double LungSolaio = 0;     // run of the top bars into the floor behind the support (0 none)
    double AlzoSolaio = 0;     // rise of the floor behind, degrees

    // Bars built by GenerazioneFerri (and the second-diameter copies).
    TFerroBalcone FerroSup, FerroInf, FerroSup2, FerroInf2;

    // A 200 x 20 cm cantilever on a 30 x 50 support with 3 cm cover,
    // 5 Ø12 above and 3 Ø10 below.
    void AssegnaValoriDefault();
    void Azzera();
    // Builds the upper and lower bars. In elevation (soloFerri false) the
    // drawing's origin is the support's back face at the slab's top, placed
    // so that the support's bottom lies at (posX, posY). Bars only (plan):
    // the support's axis at (posX, posY). Then mirrored about the support
    // when `specchia`, and turned by `angGradBal` counter-clockwise about
    // that point. `tralicciato`: lattice slab, whose panels bring their own
    // bottom chord; its lower bars start at the support's back face.
    void GenerazioneFerri(bool tralicciato, bool soloFerri, bool specchia, double angGradBal, double posY,
                          double posX);
    // The main bars copied into the sets that have a second diameter.
    void GenerazioneFerriSecondoDiametro();

    // Validation of edited values: empty when acceptable, else the Italian message.
    std::string Controlla() const;
};

double LunghezzaFerro(const TFerroBalcone& f);

// Run of the top bars into the floor panel behind the support: the line
// through the support's middle `m` at `betaGradi` (plan degrees) is cut by
// the panel `pannello` (plan outline with its levels); the chord between
// the first and last crossing bounds the run. LungSolaio = min(lc, chord) -
// cop, at least 40 diameters of each set (4·Ø cm, Ø in mm); AlzoSolaio the slope between the
// first two crossings on the panel's plane. False with fewer than two
// crossings.
bool AgganciaSolaioBalcone(const std::vector<std::array<double, 3>>& pannello, vantor::TPointD m, double betaGradi,
                           double lc, double cop, const std::vector<int>& diametri, double& lungSolaio,
                           double& alzoSolaio);

// One bar of the balconies' schedule: its storey, steel, the bars of the
// whole balcony and the shape in cm as the balcony's scheme lays it.
struct TFerroBalconeDistinta {
    int Piano = 0;
    int32_t Acciaio = 0;
    int Numero = 0, Diametro = 0;
    TFerroBalcone Ferro;
    uint8_t TipoFerro = 0; // the schedule's bar kind (TTipoFerro)
};
// The bars of every balcony of ".Balconi" (through the readers' gate) whose
// checks passed, as its scheme lays them in elevation (top bars bent down
// the support where no floor lies behind): each set of the check's rib
// counted on every rib across the balcony's width (its base line over the
// floor type's rib spacing, rounded up), a solid slab's sets at their
// spacing instead, and the transverse bars per metre of cantilever across
// the width. The floor module's kinds and the steel deck, whose bars are not
// the check entry's, give none.
std::vector<TFerroBalconeDistinta> FerriBalconiDistinta(const nubrel::TInputMovra& m);

} // namespace checkdata
