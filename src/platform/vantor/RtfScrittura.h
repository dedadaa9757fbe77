#pragma once
// RTF 1.x emission of a report document: Windows-1252 text with \'xx escapes
// and \uN for the characters beyond it, so that any word processor opens it.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/vantor/RtfModello.h"

namespace vantor {

std::string ScriviRtf(const RtfDocumento& documento);

// The same RTF made block by block, for a document written to disk as it
// is made: `Blocco` appends one block's RTF to the body in the document's
// order; `Intestazione`, asked once every block is through, is the opening
// that goes before the body (its colour and font tables list what the body
// named), and the document ends with "}\n". A table of contents reads the
// document's entries when it is emitted, so it is emitted last and placed
// where it stands. The document must outlive the object.
class RtfEmissioneProgressiva {
public:
    explicit RtfEmissioneProgressiva(const RtfDocumento& documento);
    ~RtfEmissioneProgressiva();
    RtfEmissioneProgressiva(const RtfEmissioneProgressiva&) = delete;
    RtfEmissioneProgressiva& operator=(const RtfEmissioneProgressiva&) = delete;
    void Blocco(std::string& corpo, const RtfBlocco& b);
    // The first `n` rows of the table `t` whose later rows are not made yet
    // (a long table leaves memory as it grows): the next Blocco of a table
    // goes on with the rows after them and ends it, the same bytes as the
    // table emitted whole. False, and nothing written, while those rows are
    // all heading rows (how many each piece repeats is not known yet).
    bool PrimeRigheTabella(std::string& corpo, const RtfTabella& t, std::size_t n);
    std::string Intestazione();

private:
    struct Dati;
    std::unique_ptr<Dati> dati_;
};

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
// The text's width between the page's margins (twips), the room a table
// is narrowed to.
inline long LarghezzaTestoTwip(const RtfImpostazioni& i)
{
    return std::max(2000, (i.orizzontale ? kAltezzaA4Twip : kLarghezzaA4Twip) - CmInTwip(i.margineSx) -
                              CmInTwip(i.margineDx));
}

} // namespace vantor
