#pragma once
// Uniform bars over a pile of storey walls kept as separate records: the
// concrete walls of the newer kind (with or without openings, cast or in
// formwork blocks), one model wall each, on the same grid lines and on
// consecutive storeys of one pile. The rounds are those of the panels of
// one record (UniformaArmatureElementi); each storey outside its bounds is
// checked again by the caller within them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "checks/walls/UPareteApertureProgetto.h"

namespace checkdata {
struct TParete;
}
namespace nubrel {
class TInputMovra;
}

namespace checks {

// The vertical bars of one storey as its ultimate record holds them: the
// pier sections of a wall with openings (their diameter and rows); a wall
// without openings its base section's diameter and rows (the web's where
// its ends are confined). A record without designed bars gives none.
// `cassero`: the storey is cast in formwork blocks (it keeps the blocks'
// bars: neither gives nor takes a bound).
TStatoVerticaliElemento StatoVerticaliRecordParete(const checkdata::TParete& p, bool cassero);

// MRd/MEd at a storey's base as its ultimate record holds them, for the
// shear amplification of the storeys above it: a wall with openings the
// sum of its piers' resisting moments at their bases over the sum of
// their design moments there (the wall's base as a whole); a wall without
// openings its base section's. 0 where the record has no design moment
// (or no ultimate result).
double RapportoMomentiBaseRecordParete(const checkdata::TParete& p);

// Whether a record can stand in a pile: a concrete wall of the newer kind
// of one model wall.
bool PianoPilaParete(const checkdata::TParete& p);

// The piles among the records (`pareti[k]` the record k, null to leave it
// out): records of PianoPilaParete on the same two grid lines with the
// same pile bounds (`PiaEstrInf`, `PiaEstrSup`), on consecutive storeys;
// each pile bottom first, by record index, the piles in the order of their
// lowest record. Piles of one storey are left out.
std::vector<std::vector<std::size_t>> PileParetiApert(const std::vector<const checkdata::TParete*>& pareti);

// Whether the storey's model wall is cast in formwork blocks.
bool CasseroPianoPila(const nubrel::TInputMovra& m, const checkdata::TParete& p);

// The uniform bars over one pile (bottom first): the rounds of
// UniformaArmatureElementi on the storeys as `pila` holds them now;
// `ricontrolla(k, fiMin, passoMax)` checks storey k again within the
// bounds and leaves its new record in `*pila[k]`. Per storey, whether it
// was checked again.
std::vector<bool> UniformaPileParetiApert(const std::vector<checkdata::TParete*>& pila,
                                          const std::vector<bool>& cassero, bool diametri, bool interassi,
                                          const std::function<void(std::size_t, uint8_t, double)>& ricontrolla);

// A storey wall checked again alone (a results window) as the run checks
// it within its pile: when `p` (just checked, its result `e`) is a storey
// of a pile of the working folder's wall records and the preferences ask
// uniform bars, the pile's other storeys are checked on copies, the same
// rounds run over them and `p`, and `p` and `e` take its last check: the
// run's record. A storey above its pile's base is first checked again with
// the base record's MRd/MEd for its shear amplification, as the run's pile
// pass checks it (whatever the preferences). Nothing else is written.
class TRisorseVerifica;
class TRegistroVerificatori;
struct TRisultatoElemento;
void UniformaPianoPilaRiverifica(const nubrel::TInputMovra& m, checkdata::TParete& p, TRisorseVerifica& ris,
                                 const TRegistroVerificatori& reg, TRisultatoElemento& e);
// The same on records given (`pareti[k]` the record k): `indice` the
// storey of `p` among them.
void UniformaPianoPilaParete(const nubrel::TInputMovra& m, const std::vector<const checkdata::TParete*>& pareti,
                             std::size_t indice, checkdata::TParete& p, TRisorseVerifica& ris,
                             const TRegistroVerificatori& reg, TRisultatoElemento& e);

} // namespace checks
