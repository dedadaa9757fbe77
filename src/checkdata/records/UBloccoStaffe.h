#pragma once
// One zone entry of a stirrup record (`TStaffature::Sect`, 212 bytes) under
// its names: the spacing and length of the stretch in which the stirrups
// stay the same, and the figures of its shear checks as the span and column
// checks write them: the ultimate check, the check on the seismic
// combinations alone (cyclic conditions, `_Sis`), the damage limit state's
// (`_sld`) and its seismic-only one (`_sld_Sis`). Shears in N, lengths in
// mm; the safety ratios are capacity over demand, 100000 when nothing acts.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace checkdata {

struct TBloccoStaffe {
    static constexpr std::size_t OffInterasseStaffe = 0, OffLunghezzaTratto = 20, OffCotTeta = 178,
                                 OffCotTeta_sld = 182;
    // Offsets of the six figures of one shear check.
    struct TCampiTaglio {
        std::size_t VSdXY, VSdXZ, VRdXY, VRdXZ, CoefSicXY, CoefSicXZ;
    };
    static constexpr TCampiTaglio Taglio{12, 8, 28, 24, 36, 40};
    static constexpr TCampiTaglio Taglio_Sis{82, 78, 90, 86, 98, 94};
    static constexpr TCampiTaglio Taglio_sld{106, 102, 122, 118, 126, 130};
    static constexpr TCampiTaglio Taglio_sld_Sis{150, 146, 158, 154, 166, 162};

    float InterasseStaffe = 0, LunghezzaTratto = 0, CotTeta = 0, CotTeta_sld = 0;
    float VSdXY = 0, VSdXZ = 0, VRdXY = 0, VRdXZ = 0, CoefSicXY = 0, CoefSicXZ = 0;
    float VSdXY_Sis = 0, VSdXZ_Sis = 0, VRdXY_Sis = 0, VRdXZ_Sis = 0, CoefSicXY_Sis = 0, CoefSicXZ_Sis = 0;
    float VSdXY_sld = 0, VSdXZ_sld = 0, VRdXY_sld = 0, VRdXZ_sld = 0, CoefSicXY_sld = 0, CoefSicXZ_sld = 0;
    float VSdXY_sld_Sis = 0, VSdXZ_sld_Sis = 0, VRdXY_sld_Sis = 0, VRdXZ_sld_Sis = 0, CoefSicXY_sld_Sis = 0,
          CoefSicXZ_sld_Sis = 0;

    // The six figures of one shear check: the ultimate state's or the damage
    // limit state's, in cyclic conditions or not.
    struct TTaglio {
        float VSdXY = 0, VSdXZ = 0, VRdXY = 0, VRdXZ = 0, CoefSicXY = 0, CoefSicXZ = 0;
    };
    TTaglio Verifica(bool sld, bool ciclico) const
    {
        if (sld)
            return ciclico ? TTaglio{VSdXY_sld_Sis, VSdXZ_sld_Sis, VRdXY_sld_Sis, VRdXZ_sld_Sis, CoefSicXY_sld_Sis,
                                     CoefSicXZ_sld_Sis}
                           : TTaglio{VSdXY_sld, VSdXZ_sld, VRdXY_sld, VRdXZ_sld, CoefSicXY_sld, CoefSicXZ_sld};
        return ciclico ? TTaglio{VSdXY_Sis, VSdXZ_Sis, VRdXY_Sis, VRdXZ_Sis, CoefSicXY_Sis, CoefSicXZ_Sis}
                       : TTaglio{VSdXY, VSdXZ, VRdXY, VRdXZ, CoefSicXY, CoefSicXZ};
    }

    static float Leggi(const uint8_t* p, std::size_t off)
    {
        float v;
        std::memcpy(&v, p + off, sizeof v);
        return v;
    }
    // From the 212 bytes of a zone entry at `p`.
    static TBloccoStaffe Leggi(const uint8_t* p)
    {
        TBloccoStaffe b;
        b.InterasseStaffe = Leggi(p, OffInterasseStaffe);
        b.LunghezzaTratto = Leggi(p, OffLunghezzaTratto);
        b.CotTeta = Leggi(p, OffCotTeta);
        b.CotTeta_sld = Leggi(p, OffCotTeta_sld);
        auto sei = [p](const TCampiTaglio& o, float& vxy, float& vxz, float& rxy, float& rxz, float& sxy, float& sxz) {
            vxy = Leggi(p, o.VSdXY), vxz = Leggi(p, o.VSdXZ), rxy = Leggi(p, o.VRdXY), rxz = Leggi(p, o.VRdXZ);
            sxy = Leggi(p, o.CoefSicXY), sxz = Leggi(p, o.CoefSicXZ);
        };
        sei(Taglio, b.VSdXY, b.VSdXZ, b.VRdXY, b.VRdXZ, b.CoefSicXY, b.CoefSicXZ);
        sei(Taglio_Sis, b.VSdXY_Sis, b.VSdXZ_Sis, b.VRdXY_Sis, b.VRdXZ_Sis, b.CoefSicXY_Sis, b.CoefSicXZ_Sis);
        sei(Taglio_sld, b.VSdXY_sld, b.VSdXZ_sld, b.VRdXY_sld, b.VRdXZ_sld, b.CoefSicXY_sld, b.CoefSicXZ_sld);
        sei(Taglio_sld_Sis, b.VSdXY_sld_Sis, b.VSdXZ_sld_Sis, b.VRdXY_sld_Sis, b.VRdXZ_sld_Sis, b.CoefSicXY_sld_Sis,
            b.CoefSicXZ_sld_Sis);
        return b;
    }
};

} // namespace checkdata
