#pragma once
// Which strengthening the assessment took into account in a member's chord
// rotation, read from the same model records the run reads: the PGA chapters
// name it beside the figures, the content scan offers their paragraphs by it.
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TColonna;
struct TCampata;
}

namespace report {

// The strengthening the assessment's chord rotation of column `c` takes
// into account: "Camicia in C.A.", "Fasciatura FRP", "Nastri in acciaio",
// "Camicia in acciaio" (a jacket with a wrap: both, joined by " + "), ""
// for none.
std::string RinforzoColonnaPGARel(const nubrel::TInputMovra& m, const checkdata::TColonna& c);
// The strengthening the assessment's chord rotation of span `c` takes into
// account: "Strisce FRP" for FRP strips at an end of its first member, ""
// for none.
std::string RinforzoTravePGARel(const nubrel::TInputMovra& m, const checkdata::TCampata& c);

} // namespace report
