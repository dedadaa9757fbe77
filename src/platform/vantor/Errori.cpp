#include "platform/vantor/Errori.h"

namespace vantor {

namespace {
std::string conDettaglio(const char* base, const std::string& dettaglio)
{
    return dettaglio.empty() ? std::string(base) : std::string(base) + " (" + dettaglio + ")";
}
} // namespace

ERangeError::ERangeError(const std::string& dettaglio)
    : EMovra(conDettaglio("Indice fuori dai limiti", dettaglio)) {}

EIntOverflow::EIntOverflow(const std::string& dettaglio)
    : EMovra(conDettaglio("Superamento della capacità di un intero", dettaglio)) {}

ESituazioneNonPrevista::ESituazioneNonPrevista(const std::string& dettaglio)
    : EMovra(conDettaglio("Situazione non prevista", dettaglio)) {}

EInvalidOp::EInvalidOp(const std::string& dettaglio)
    : EMovra(conDettaglio("Operazione non valida su un numero reale", dettaglio)) {}

} // namespace vantor
