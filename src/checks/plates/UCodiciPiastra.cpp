/*
 * Resets a plate's record of check codes and reduces it to a single pass or fail. The reset
 * carries two values across the wipe, and the verdict reads a code only where the flag of its
 * check is set.
 */
#include "checks/plates/UCodiciPiastra.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checks {

void AzzeraCodiciPiastra(checkdata::TRecordCodiciErrorPia& r)
{
    using C = checkdata::TRecordCodiciErrorPia;
    // Both values must be read before the loop zeroes bytes 0 to 34, and written back only after
    // it.
    const uint8_t staffa = r.Cod(C::ByteControlloFiStaffa);
    const bool spessore = r.GetBoolean(Bool_Eff_Controllo_Spess);
    for (std::size_t i = 0; i < 35; ++i)
        r.Set<uint8_t>(i, 0);
    r.SetCod(C::ByteControlloFiStaffa, staffa);
    r.SetBoolean(Bool_Eff_Controllo_Spess, spessore);
}

// A nonzero code fails the plate only if its check was flagged: a shear code of 1 with
// Bool_Eff_VerTaglio off is ignored. With none of these flags set the result is true.
bool EsitoCodiciPiastra(const checkdata::TRecordCodiciErrorPia& r)
{
    using C = checkdata::TRecordCodiciErrorPia;
    auto uno = [&](std::initializer_list<C::Codice> codici) {
        for (auto c : codici)
            if (r.Cod(c) != 0)
                return true;
        return false;
    };
    if (r.GetBoolean(Bool_Eff_VerFlex) && uno({C::ByteVerSLU_X, C::ByteVerSLU_Y}))
        return false;
    if (r.GetBoolean(Bool_Eff_Ver_SLD) && uno({C::ByteVerSLD_X, C::ByteVerSLD_YY}))
        return false;
    if (r.GetBoolean(Bool_Eff_VerTaglio) && uno({C::ByteVerTaglio}))
        return false;
    if (r.GetBoolean(Bool_Eff_Ver_TAGLIO_SLD) && uno({C::ByteVerTAGLIO_SLD}))
        return false;
    if (r.GetBoolean(Bool_Eff_VerSLE_TensEser) &&
        uno({C::ByteVerSLE_TensEs_RR_X, C::ByteVerSLE_TensEs_FF_X, C::ByteVerSLE_TensEs_QP_X,
             C::ByteVerSLE_TensEs_RR_Y, C::ByteVerSLE_TensEs_FF_Y, C::ByteVerSLE_TensEs_QP_Y}))
        return false;
    if (r.GetBoolean(Bool_Eff_VerSLE_Fess) &&
        uno({C::ByteVerSLE_Fess_RR_X, C::ByteVerSLE_Fess_FF_X, C::ByteVerSLE_Fess_QP_X, C::ByteVerSLE_Fess_RR_Y,
             C::ByteVerSLE_Fess_FF_Y, C::ByteVerSLE_Fess_QP_Y}))
        return false;
    if (r.GetBoolean(Bool_Eff_Ver_Punz) && uno({C::Byte_Ver_Punz}))
        return false;
    return true;
}

} // namespace checks
