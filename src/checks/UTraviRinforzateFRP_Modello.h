#pragma once
// The FRP strips a model lays on a beam span, as its bending check takes
// them: the strengthening record of the span's first member (classes of
// FRP, element kinds 3 and 4), read at every check section for the strips'
// area on each face (longitudinal strips, and continuous end wraps, which
// act along the beam too) and their debonding strength and strain
// (CNR-DT 200 R1/2013 §4.1.3 at the member ends, §4.1.4 inside).
namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
}

namespace checks {

struct TDatiCampataCA;

// Fills `in.Frp` (cleared first) from the model for the sections of `in`
// (its web B x H, clear length and check abscissae must be set). `fck` the
// span's concrete (daN/cm²). True when some check section carries strips;
// false, with `in.Frp` empty, for a span without an FRP record of a beam,
// with a material the record names missing, or without length.
bool FrpFlessioneCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c, double fck,
                                TDatiCampataCA& in);

} // namespace checks
