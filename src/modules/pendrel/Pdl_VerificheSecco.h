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
// shear, deflection). Profiled steel decks laid dry (types 5, 6) are thin
// cold-formed sheets: the sheet of the strip is checked on its own section
// per metre (EN 1993-1-3: bending on the effective modulus, shear of the
// webs with their buckling, bending with shear, the reaction on the webs
// at each support with the moment there, the characteristic deflection).
//
// The members are held sideways by the floor laid on their top edge
// (planking, hollow tiles), so lateral-torsional buckling is not checked.
#include <string>
#include <vector>

#include "modules/pendrel/Pdl_AnimeLamiera.h"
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

// The floor types of a profiled steel sheet laid dry.
bool TipoSeccoLamiera(int tipo);

// The resistances of the strip's sheet alone (daN·cm, daN): bending on the
// effective modulus of each sign, Mc,Rd = Weff fyb / γM0 (EN 1993-1-3
// 6.1.4.1), and the shear of its webs, Vb,Rd = n sw t fbv / γM0 (6.1.5,
// webs without stiffening at the support: fbv of Table 6.1 on the web's
// slenderness λw = 0.346 (sw / t) √(fyb / E)), sw the web's slant height.
// The solver bends the strip on the sheet's gross second moment; the
// deflection is carried onto the sagging effective one (EN 1993-1-3 7.1),
// taken at the yield stress, on the safe side: `FattoreFreccia` = Igross /
// Ieff.
// Besides, the axial resistances (daN: the effective area in compression,
// the gross one in tension) and the webs for the support checks
// (Pdl_AnimeLamiera.h).
struct TResistenzeLamiera {
    double MRdPos = 0, MRdNeg = 0, VbRd = 0, LambdaW = 0, fbv = 0; // fbv N/mm²
    double FattoreFreccia = 1;
    double NRdC = 0, NRdT = 0;
    TAnimeLamiera Anime;
};
TResistenzeLamiera ResistenzeLamieraSecco(const TGRUFO_Solaio& s, double fyb, double E, double gammaM0);

// What the joists' check lacks, in Italian; empty when it can run.
std::string DatiMancantiSecco(const Tpdl_class& m);

struct TEsitoVerificheSecco {
    // One per member, NumAsta from 1: timber or steel by the floor type.
    std::vector<quarnet::Tbrask_RisVerAstaWood> Legno;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> Acciaio;
    // The governing member's report range.
    quarnet::TGEN_fsRangeRECORD Sommario;
    quarnet::TGEN_fsRangeRECORD_Pontar SommarioAcciaio;
    // No member failed; and whether no member met a demand either
    // (MembratureSenzaDomanda): such a floor passed no check.
    bool Superata = true;
    bool SenzaDomanda = false;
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
