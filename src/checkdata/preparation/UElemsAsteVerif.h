#pragma once
// The member lists of the checks: the element list of a beam span or a
// column expanded into one entry per finite-element member, with lengths,
// station counts, solver indices and orientation.
#include <functional>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace corlin {
struct TSefInput;
}
namespace nubrel {
class TInputMovra;
}

namespace checkdata {

// What the lists need of a model member: its first finite-element member and
// its first model node.
struct TAstaModelloSef {
    int32_t IndSef = 0;
    int32_t NodoIniziale = 0;
};
using TAstaModelloDi = std::function<TAstaModelloSef(int32_t glob)>;
// The lookup of a solved model: first finite-element member of each model
// member and its first model node; a member the solver does not hold raises
// an Italian error. The model must outlive the lookup.
TAstaModelloDi AsteModelloDaSef(const nubrel::TInputMovra& m, const corlin::TSefInput& sef);

// Span: one entry per finite-element member; writes the station counts back
// into the element list.
void RiempiElemsAsteVerifCampata(const corlin::TSefInput& sef, const TAstaModelloDi& asta, TListaElem& aste,
                                 TElemsAsteVerif& el);
void CopiaElemsAsteVerif(const TElemsAsteVerif& da, TElemsAsteVerif& a);
// Column: elements from the last to the first (the list starts at the top);
// elements of length 1 or less are skipped.
void RiempiElemsAsteVerifColonna(const corlin::TSefInput& sef, const TAstaModelloDi& asta, const TListaElem& aste,
                                 TElemsAsteVerif& el);

} // namespace checkdata
