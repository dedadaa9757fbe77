// The check and design messages: one table, kept with the shear and
// stirrup routines that were the first to store its codes.
#include "checks/contract/UMessaggiVerifica.h"

namespace checks {

static_assert(NumMessaggiVerifica == NumMessaggiVerificaCA);

const char* MessaggiVerifica(int codice) { return MessaggioVerificaCA(codice); }

std::string TestoMessaggioVerifica(int codice) { return MessaggiVerifica(codice); }

} // namespace checks
