#pragma once
// The bars of the two faces of each check section of a reinforced-concrete
// span, as the check run records them in the span's ultimate bending block:
// one 96-byte bar record per check section (element e, section s), its top
// and bottom counts and diameters, and beside them the face areas and the
// depth of the bars' axes the check used. The bar list of the beam line
// lays its bars from these records, the span window draws the section's
// interaction domain from them.
//
// Bytes of a section's bar record used here beyond the shared bar fields
// (the bar record's reserved bytes 4..19, which older files leave at 0):
//
// | byte | width | field        | meaning                                          |
// |------|-------|--------------|--------------------------------------------------|
// |  4   | 4     | AreaSup      | steel of the top face, cm²                       |
// |  8   | 4     | AreaInf      | steel of the bottom face, cm²                    |
// | 12   | 4     | Copriferro   | concrete face to the bars' axes, cm              |
// | 16   | 1     | Origine      | 0 given by the user (or an older file), 1 laid   |
// |      |       |              | by the check run's design, 2 laid by the beam    |
// |      |       |              | line in the run's second check                   |
//
// The bars of a face are its corner count and diameter (A2 top, A1 bottom).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// Where a section's bars come from.
// Posate: the bars a beam line laid from the designed ones, checked by the
// run's second check; like designed bars they are the run's own, not the
// user's, and the next run designs the span again.
enum class TOrigineFerriFacce : uint8_t { Date = 0, Progettate = 1, Posate = 2 };

struct TFerriFacceSezione {
    int32_t NumSup = 0, NumInf = 0;
    uint8_t DiamSup = 0, DiamInf = 0; // mm
    float AreaSup = 0, AreaInf = 0;   // cm²
    float Copriferro = 0;             // cm, 0 when the record does not say
    TOrigineFerriFacce Origine = TOrigineFerriFacce::Date;
    bool Vuota() const { return NumSup <= 0 && NumInf <= 0; }
};

// Whether a section's 96-byte bar record holds bars the run designed or
// laid (not given by the user).
bool FerriFacceProgettate(const uint8_t* record);

// Area (cm²) of `n` bars of diameter `diam` (mm).
float AreaFerriFaccia(int32_t n, float diam);

// The run's bars of a span: `sezioniPerElemento[e]` check sections of
// element e, in the order of `sezioni` (element by element from the
// start). `scelte` are the flat indices of the start, middle and end
// sections the block's three result entries show. Elements beyond 101 or
// more than 9 sections in an element cannot be stored: refused with an
// Italian error, the record left as it was.
void ScriviFerriFacceCampata(checkdata::TCampata& c, const std::vector<int>& sezioniPerElemento,
                             const std::vector<TFerriFacceSezione>& sezioni, const std::size_t (&scelte)[3]);

// The bar records of the sections in `tab` ([element][section], as
// LeggiFerriFacceCampata gives them) written back in place: the elements,
// their section counts and the result entries' numbers stay.
void AggiornaFerriFacceCampata(checkdata::TCampata& c, const std::vector<std::vector<TFerriFacceSezione>>& tab);

// Every check section's bars [element][section] as the record holds them;
// empty when the record holds no element.
std::vector<std::vector<TFerriFacceSezione>> LeggiFerriFacceCampata(const checkdata::TCampata& c);

// The bars of result entry `k` (0 start, 1 middle, 2 end): the section its
// element and section numbers point at; a record of an older run without
// those numbers gives the first section's bars when the user gave them.
// Nothing when the record keeps no bars for it.
std::optional<TFerriFacceSezione> FerriFacceEntrataCampata(const checkdata::TCampata& c, int k);

// The element and the section (both from 0) whose bars result entry `k`
// shows; nothing for a record of an older run without those numbers.
std::optional<std::pair<int, int>> PosizioneEntrataCampata(const checkdata::TCampata& c, int k);

// The bars a span's hoops wrap, for their centre line (StaffeAttornoAlleBarre):
// the largest top or bottom diameter (mm) of its check sections, the bar
// the shear check put the hoop's corners on; 0 when the record keeps none.
uint8_t DiametroFerriStaffeCampata(const checkdata::TCampata& c);

} // namespace checks
