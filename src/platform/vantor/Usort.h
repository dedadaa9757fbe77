#pragma once
// Stable sorting of value lists with the permutation that sorted them.
#include "platform/vantor/Strutture.h"

namespace vantor::Usort {

// Ascending (Decrescente: descending) and stable: equal values keep their
// order. Indici, when given, receives for each sorted place the old position.
void Sort_bubble(TVetDouble& Valori, TVetInteger* Indici = nullptr, bool Decrescente = false);
void Sort_bubble(TVetSingle& Valori, TVetInteger* Indici = nullptr, bool Decrescente = false);
void Sort_bubble(TVetInteger& Valori, TVetInteger* Indici = nullptr, bool Decrescente = false);

} // namespace vantor::Usort
