#pragma once
// The FRP strips a model lays on a beam span, as its bending check takes
// them: the strengthening record of the span's first member (classes of
// FRP, element kinds 3 and 4), read at every check section for the strips'
// area on each face (longitudinal strips, and continuous end wraps, which
// act along the beam too) and their debonding strength and strain
// (CNR-DT 200 R1/2013 §4.1.3 at the member ends, §4.1.4 inside).
#include <cstdint>
#include <optional>
#include <vector>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Materiali.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
struct TListaElem;
}

namespace checks {

struct TDatiCampataCA;

// An FRP material of the model and a concrete of strength fck (daN/cm²) as
// the debonding and confinement formulas take them: Ef (the design modulus,
// N/mm²), εfk (‰), ηa (0.85 when not given), γf,d (1.2 when not given),
// kG of end debonding by its system (checkdata::KGSistemaFrp);
// fcm = fck + 8 and fctm = 0.30 fck^(2/3) (NTC 2018 (11.2.2), (11.2.3), MPa).
checkdata::TMaterialeFRP MaterialeFrpModello(const vantor2::TMaterFrp& f);
checkdata::TCalcestruzzoFRP CalcestruzzoFrpModello(double fck);
// The concrete `nCls` of the model as those formulas take it, `fck`
// (daN/cm²) the strength the check reads for it: an existing concrete of
// an assessment with its tests' mean fm stored has fcm = fm itself (not
// fm/FC + 8, above what the tests found), fctm from it as EN 1992-1-1
// Table 3.1 relates the two (0.30 (fcm − 8)^(2/3) MPa) and its confidence
// factor, which divides the debonding energy once; any other concrete is
// CalcestruzzoFrpModello(fck).
checkdata::TCalcestruzzoFRP CalcestruzzoFrpValutazione(const nubrel::TInputMovra& m, int nCls, double fck);
// The same for an existing concrete of an assessment known from its tests
// (their mean fm stored): fcm = fm, its fctm and FC; none for any other
// concrete, which the debonding then reads from its strength with the
// code's factors. Every FRP debonding (bending and shear strips, the
// checks, the pushover and the assessment's steps) asks this one.
std::optional<checkdata::TCalcestruzzoFRP> CalcestruzzoFrpDalleProve(const nubrel::TInputMovra& m, int nCls);

// The FRP strengthening record of a span's model member `asta` (1 the
// first): class 0 (FRP), a beam kind (3 or 4) and a material of the model's
// FRP table with its design modulus; its number in the model and the record
// as the strengthened-section routines read it. None otherwise.
struct TRecordFrpCampata {
    int32_t Id = 0;
    nubrel::TRecordFrp Record;
    checkdata::TRinforzoAsta Rinforzo;
};
std::optional<TRecordFrpCampata> RecordFrpCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                         int asta = 1);
// The same for member `asta` of the list of model members `aste` of a
// beam's element.
std::optional<TRecordFrpCampata> RecordFrpCampataModello(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste,
                                                         int asta = 1);

// Fills `in.Frp` (cleared first) from the model for the sections of `in`
// (its web B x H, clear length and check abscissae must be set). `fck` the
// span's concrete (daN/cm²). `sezioniPerElemento`, the check sections of
// each member of the span in order: each member's sections take that
// member's record, along the stretch its sections cover; empty, or not
// matching the span's members: the first member's record along the whole
// span. True when some check
// section carries strips;
// false, with `in.Frp` empty, for a span without an FRP record of a beam,
// with a material the record names missing, without length, or a
// foundation beam.
bool FrpFlessioneCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c, double fck,
                                TDatiCampataCA& in, const std::vector<int>& sezioniPerElemento = {});

} // namespace checks
