/*
 * Copies the balcony fields between the raw check entry and a typed struct, then merges that
 * struct with the balcony record, the floor type and the support size into the data the scheme is
 * drawn from. Leggi and Scrivi mirror each other over the same offsets, so a field changed in one
 * must change in the other with the same width. The scheme builder never touches the raw entry, so
 * its caller has to supply an already filled struct.
 */
#include "checkdata/UDatiBalcone.h"

#include <cmath>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Errori.h"

namespace checkdata {

// The fields are packed: lung_MonconeSx starts at byte 10, where an ordinary struct would usually
// align it to 12, so each one is read by offset and not by overlaying a struct.
TDatiVerBalcone TDatiVerBalcone::Leggi(const TDatiVerSolaio& d)
{
    using O = Off;
    TDatiVerBalcone v;
    v.Cop_Da_Dan = d.Get<float>(O::Cop_Da_Dan);
    v.f1 = d.Get<int16_t>(O::f1);
    v.num_FerriLongSup = d.Get<int16_t>(O::num_FerriLongSup);
    v.num_MonconeSx = d.Get<int16_t>(O::num_MonconeSx);
    v.lung_MonconeSx = d.Get<float>(O::lung_MonconeSx);
    v.num_MonconeDx = d.Get<int16_t>(O::num_MonconeDx);
    v.lung_MonconeDx = d.Get<float>(O::lung_MonconeDx);
    v.dfp_Sx = d.Get<float>(O::dfp_Sx);
    v.dfp_Dx = d.Get<float>(O::dfp_Dx);
    v.dfsp_Sx = d.Get<float>(O::dfsp_Sx);
    v.dfsp_Dx = d.Get<float>(O::dfsp_Dx);
    v.num_ArmTras = d.Get<int16_t>(O::num_ArmTras);
    v.fi_ArmTras = d.Get<int16_t>(O::fi_ArmTras);
    v.PassoMolloniBal_CA = d.Get<float>(O::PassoMolloniBal_CA);
    v.PassoMoncBal_CA = d.Get<float>(O::PassoMoncBal_CA);
    return v;
}

void TDatiVerBalcone::Scrivi(TDatiVerSolaio& d) const
{
    using O = Off;
    d.Set<float>(O::Cop_Da_Dan, Cop_Da_Dan);
    d.Set<int16_t>(O::f1, f1);
    d.Set<int16_t>(O::num_FerriLongSup, num_FerriLongSup);
    d.Set<int16_t>(O::num_MonconeSx, num_MonconeSx);
    d.Set<float>(O::lung_MonconeSx, lung_MonconeSx);
    d.Set<int16_t>(O::num_MonconeDx, num_MonconeDx);
    d.Set<float>(O::lung_MonconeDx, lung_MonconeDx);
    d.Set<float>(O::dfp_Sx, dfp_Sx);
    d.Set<float>(O::dfp_Dx, dfp_Dx);
    d.Set<float>(O::dfsp_Sx, dfsp_Sx);
    d.Set<float>(O::dfsp_Dx, dfsp_Dx);
    d.Set<int16_t>(O::num_ArmTras, num_ArmTras);
    d.Set<int16_t>(O::fi_ArmTras, fi_ArmTras);
    d.Set<float>(O::PassoMolloniBal_CA, PassoMolloniBal_CA);
    d.Set<float>(O::PassoMoncBal_CA, PassoMoncBal_CA);
}

bool TipoSolaioConFerriBalcone(uint8_t t)
{
    return t == 0 || t == 1 || t == 4 || t == 9 || t == 12;
}

TSchemaBalcone SchemaBalconeDaVerifica(const TBalcone& b, const TDatiVerBalcone& v, const nubrel::TSolaio& tipo,
                                       double bs, double hs)
{
    // Zero is valid and means no such bars. The check comes before anything is filled in.
    for (int n : {int(v.num_FerriLongSup), int(v.num_MonconeSx), int(v.num_MonconeDx), int(v.num_ArmTras)})
        if (n < 0)
            throw vantor::EMovra("Dati di verifica del balcone non validi: numero di ferri negativo");
    TSchemaBalcone s;
    s.NumSchema = b.NumSchema;
    s.NumApp = b.NumApp;
    s.Piano = b.Piano;
    s.NumAppIndVer = b.NumAppIndVer;
    s.TipoSolaio = b.TipoSolaio;
    // Equal levels give the drawing a slope of zero.
    s.LivelloP = s.LivelloT = b.appoggio.Z;
    s.Lc = b.sbalzo.Luce;
    s.bs = bs;
    s.hs = hs;
    s.ts = s.tt = tipo.Spessore > 0 ? tipo.Spessore : 24.0;
    s.Cop = v.Cop_Da_Dan;
    // Whole centimetres, halves to even.
    s.LivelloStampato = std::nearbyint(b.appoggio.Z);
    s.NumArmTras = v.num_ArmTras;
    s.FiArmTras = v.fi_ArmTras;
    if (TipoSolaioConFerriBalcone(b.TipoSolaio)) {
        // The zero length is a placeholder, since the drawing works out the upper bar's length
        // itself.
        s.Superiori = {v.num_FerriLongSup, v.f1, 0};
        // The stubs on the cantilever's side: the right ones when there are
        // any, else the left ones.
        if (v.num_MonconeDx != 0)
            s.Inferiori = {v.num_MonconeDx, v.f1, v.lung_MonconeDx};
        else
            s.Inferiori = {v.num_MonconeSx, v.f1, v.lung_MonconeSx};
    }
    return s;
}

} // namespace checkdata
