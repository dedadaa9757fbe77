#pragma once
// Dry floors checked member by member under every ultimate combination of
// the floor's calculation. The joists of a timber floor with planking (type
// 8) and of a timber floor strengthened by a topping on studs (type 11) go
// through the timber member check (EN 1995-1-1, NTC 2018 §4.4: bending with
// axial force, shear, deflection with creep), each combination with the
// kmod of its shortest-lasting action; a type-11 joist takes its share of
// the composite section's forces (the γ method with the topping's block),
// the topping itself being checked by the floor check. The rolled profiles
// of steel-profile floors (types 7 and 9) go through the steel member check
// (EN 1993-1-1, NTC 2018 §4.2: section class, resistance to bending and
// shear, deflection). Profiled steel decks laid dry (types 5, 6) are no
// rolled member and are not checked here.
//
// The members are held sideways by the floor laid on their top edge
// (planking, hollow tiles), so lateral-torsional buckling is not checked.
#include <string>
#include <vector>

#include "modules/pendrel/pdl_class.h"
#include "platform/quarnet/Delmor_variabili.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace corlin {
class TPreparaDatiInviluppo;
}

namespace pendrel {

// The floor types whose members are timber joists.
bool TipoSeccoInLegno(int tipo);

// The member check's timber for the module's joist timber: the tabulated
// strength class (EN 338, EN 1194, EN 14080) with the record's fm,k, E0,mean
// and kind; false when none has them (the module's record holds no fc,0,k
// or E0,05 of its own). γM is the Italian code's of the kind, 1.50 solid and
// 1.45 glued-laminated.
bool LegnoMembrature(const WdT_MatWood& legno, quarnet::WdT_MatWood& out);

// The floor types whose members are rolled steel profiles.
bool TipoSeccoInAcciaio(int tipo);
// The check's section of the floor record's profile (its name in the
// catalogue of I and H profiles) with yield strength `fy`; false when the
// name is no catalogue profile.
bool ProfiloMembrature(const TGRUFO_Solaio& s, double fy, quarnet::TSezOmbrik& out);

// The duration class (0 permanent .. 4 instantaneous) of a load type of the
// model's action list (Tpdl_class::GetListaTipiAzioni).
uint8_t DurataTipoCarico(uint8_t tipo);

// What the joists' check lacks, in Italian; empty when it can run.
std::string DatiMancantiSecco(const Tpdl_class& m);

struct TEsitoVerificheSecco {
    // One per member, NumAsta from 1: timber or steel by the floor type.
    std::vector<quarnet::Tbrask_RisVerAstaWood> Legno;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> Acciaio;
    // The governing member's report range.
    quarnet::TGEN_fsRangeRECORD Sommario;
    quarnet::TGEN_fsRangeRECORD_Pontar SommarioAcciaio;
    bool Superata = true;
};

// The checks over the phase-1 envelopes `inv` of a calculated dry floor of
// a timber or steel-profile type. Throws EMovra with DatiMancantiSecco's text when the
// floor lacks data.
TEsitoVerificheSecco VerificaMembratureSecco(const Tpdl_class& m, corlin::TPreparaDatiInviluppo& inv);

// The planking of a dry floor checked as a timber member: a one-metre
// strip of boards, laid flat (1000 mm wide, the boards' thickness deep),
// spanning between the beams, in bending and shear at the support and at
// midspan under the design actions of CalcolaSollecitazioniTavolato, for a
// medium-term load in the floor's service class. Throws EMovra when the
// planking's timber or thickness is missing.
quarnet::TQORVA_Result_Verifiche VerificaTavolato(const Tpdl_class& m);

} // namespace pendrel
