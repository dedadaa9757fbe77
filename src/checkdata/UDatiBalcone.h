#pragma once
// Front end of the balcony drawing: the balcony's first check entry as the
// scheme reads it, and the scheme's data from the balcony record, that
// entry, the floor type and the support.
#include <cstdint>

#include "checkdata/UDisegnoBalconi.h"
#include "checkdata/USolaiVerifiche.h"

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

// Slab kinds whose balcony carries the check's longitudinal bars.
bool TipoSolaioConFerriBalcone(uint8_t tipoSolaio);

// The scheme's data: `bs`, `hs` the support's width and height (cm). The
// model keeps the cantilever's length and its support level, not a tip
// level: the scheme is drawn flat. Its floor type keeps one total depth,
// which is the slab's thickness at the support and at the tip (24 cm when
// the type has none). Negative counts in the entry are an error.
TSchemaBalcone SchemaBalconeDaVerifica(const TBalcone& b, const TDatiVerBalcone& v, const nubrel::TSolaio& tipo,
                                       double bs, double hs);

} // namespace checkdata
