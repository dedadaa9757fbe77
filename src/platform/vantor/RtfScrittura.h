#pragma once
// RTF 1.x emission of a report document: Windows-1252 text with \'xx escapes
// and \uN for the characters beyond it, so that any word processor opens it.
#include <cstddef>
#include <string>

#include "platform/vantor/RtfModello.h"

namespace vantor {

std::string ScriviRtf(const RtfDocumento& documento);

// Body rows of one written piece of a long table (see Blocco of a table in
// RtfScrittura.cpp) and the paragraph that joins two pieces: one twip high,
// with an ignorable destination that tells our reader the table goes on.
inline constexpr std::size_t kRigheTabellaSegmento = 200;
inline constexpr const char* kParolaSeguitoTabella = "mvtabellasegue";
inline constexpr const char* kParagrafoSeguitoTabella =
    "\\pard\\plain\\sl-1\\slmult0\\fs2{\\*\\mvtabellasegue}\\par\n";

// Page size in twips (A4).
constexpr int kLarghezzaA4Twip = 11906;
constexpr int kAltezzaA4Twip = 16838;
inline int CmInTwip(double cm) { return static_cast<int>(cm * 1440.0 / 2.54 + (cm >= 0 ? 0.5 : -0.5)); }

} // namespace vantor
