#pragma once
// Bars of a section summarised as (number of bars, diameter) lists, aligned
// over several sections for the result windows, and the input rebar of a
// member at an abscissa.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
class TEditorTipologieDialog;
}

namespace checkdata {

struct TDatoDiam {
    int16_t NumFer = 0;
    uint8_t Diam = 0;
    bool operator==(const TDatoDiam&) const = default;
};
using TListaDiam = std::vector<TDatoDiam>;

// From the bar diameters of a section (mm): one entry per diameter 1..50 in
// increasing order.
TListaDiam ListaDiametriSezione(const std::vector<uint8_t>& diametri);
void AllineaListeDiametri(std::vector<TListaDiam>& liste);
// The text of column c of list r ("2Ø12") and its colour (BGR); empty text
// and white when there is nothing to show. Columns above 5 are a range error.
struct TTestoDiametro {
    std::string Testo;
    uint32_t Colore = 0xFFFFFF;
};
TTestoDiametro MostraDiametriInTesto(const std::vector<TListaDiam>& liste, int c, int r);

// Group g (1..10) of the member's input rebar at abscissa x (section 2x,
// rounded), with the section type's outline. Empty outputs without input.
struct TSezioneArmataInput {
    std::vector<vantor::TPointS> Contorno, Barre;
    std::vector<float> Diametri;
};
TSezioneArmataInput SezioneArmataGruppoAsta(const IModelloArmature& m, int num, int piano, int gruppo, double x,
                                            const std::function<std::vector<vantor::TPointS>()>& contorno);
// Group 1, only under a seismic assessment or a non-linear static analysis.
TSezioneArmataInput SezioneArmataAsta(const IModelloArmature& m, int num, int piano, double x,
                                      const std::function<std::vector<vantor::TPointS>()>& contorno);

// Outline of section type `tipo` as the rebar package draws it: the outer
// ring of the section's vertices, at most 1,001 points (empty for a type
// without outline). A type outside the editor is a range error.
std::vector<vantor::TPointS> getPoligonoTipologia(const vantor2::TEditorTipologieDialog& ed, int tipo);

// The same services on the model itself, the outline from the section type
// `tipologia`; the Glob variants take the member's global index.
TSezioneArmataInput SezioneArmataGruppoAsta(const nubrel::TInputMovra& m, int num, int piano, int gruppo,
                                            int tipologia, double x);
TSezioneArmataInput SezioneArmataGruppoAstaGlob(const nubrel::TInputMovra& m, int glob, int gruppo, int tipologia,
                                                double x);
TSezioneArmataInput SezioneArmataAsta(const nubrel::TInputMovra& m, int num, int piano, int tipologia, double x);
TSezioneArmataInput SezioneArmataAstaGlob(const nubrel::TInputMovra& m, int glob, int tipologia, double x);

} // namespace checkdata
