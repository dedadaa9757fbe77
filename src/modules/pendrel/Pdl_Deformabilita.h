#pragma once
// Deflection checks of cast floors: in the casting phase and in each service
// family, member by member, the largest displacement of the nine check
// sections against a fraction of the bay between supports (the props end a
// bay in the casting phase only; a cantilever takes its own ratio in
// service). A ratio of 0 gives L/100; a member without displacement Fs 100.
#include <vector>

#include "modules/pendrel/Pdl_DatiInput.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace pendrel {

// Bay lengths (mm) in strip order, and each member's bay (from 1).
std::vector<float> LuciTraAppoggi(const Tpdl_DatiInput_ProgTCont& in, bool conPuntelli);
std::vector<int> IndiciLuciTraAppoggi(const Tpdl_DatiInput_ProgTCont& in, bool conPuntelli);
// Limit, deflection (mm) and safety factor (100 without deflection, at most 100).
void EsitoDeformabilita(quarnet::Tpdl_RisVer_Deform_TravCont& r, float Frd, float FrC);
void VerificaDeformabilitaFaseGetto(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);
void VerificaDeformabilitaEsercizio(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);

} // namespace pendrel
