#pragma once
// RTF 1.x emission of a report document: Windows-1252 text with \'xx escapes
// and \uN for the characters beyond it, so that any word processor opens it.
#include <string>

#include "platform/vantor/RtfModello.h"

namespace vantor {

std::string ScriviRtf(const RtfDocumento& documento);

// Page size in twips (A4).
constexpr int kLarghezzaA4Twip = 11906;
constexpr int kAltezzaA4Twip = 16838;
inline int CmInTwip(double cm) { return static_cast<int>(cm * 1440.0 / 2.54 + (cm >= 0 ? 0.5 : -0.5)); }

} // namespace vantor
