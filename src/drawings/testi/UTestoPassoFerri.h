#pragma once

// The spacing of bars as every sheet prints it, in a mark ("ø8/10") or a
// table cell.

#include <string>

namespace drawings {

// A bar spacing (cm) as the design holds it, to the hundredth and without
// trailing zeros: 20 as "20", 22.5 as "22.5", 20.7 as "20.7", and 9.9999 (a
// designed 10 held in single precision) as "10". Cut to the centimetre it
// read 9 where the bars are 10 apart and 20 where they are 20.7; rounded to
// it, 30 where they are 29.6: a spacing the design never checked, and the
// site lays what it reads. "-" for a spacing that is not a number.
std::string TestoPassoFerri(double passo);

} // namespace drawings
