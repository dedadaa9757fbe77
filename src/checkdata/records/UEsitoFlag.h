#pragma once
// The one-byte outcome flag of a single check record: 1 the check passed,
// 0 it did not (the SLD records' `Esito` and `Verificato`, the columns'
// ductility and instability outcomes, the plinth socket's flag, the steel
// drift record, the wall tables' rows). Stored as the byte it always was;
// the names only say which value means what where a flag is read or set.
#include <cstdint>

namespace checkdata {

enum TEsitoFlag : uint8_t { EF_NonSuperata = 0, EF_Superata = 1 };

// The flag of an outcome.
constexpr uint8_t EsitoFlag(bool superata) { return superata ? EF_Superata : EF_NonSuperata; }
// Whether a stored flag says passed: any byte but 0, as the readers always
// took it.
constexpr bool FlagSuperata(uint8_t flag) { return flag != EF_NonSuperata; }

} // namespace checkdata
