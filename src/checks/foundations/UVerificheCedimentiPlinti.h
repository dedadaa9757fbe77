#pragma once
// The differential settlements of the plinths, after the plinth phase of a
// check run: each plinth's total settlement per service combination (rare
// or allowable-stress, frequent, quasi-permanent) from its ultimate block,
// its plan position, the check of the angular distortion between plinths
// against the allowed one (NTC 2018 §6.4.2.2, EN 1997-1 2.4.9 and annex H:
// the allowed settlement difference is the distance times the per mille
// limit of the preferences) and the two files of the foundation: the
// global record ".PlintiGlob" and the summary ".PlintiGlob2".
//
// Units: settlements cm, positions cm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/geotech/ModComuni_GEO_02.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// One plinth as its record keeps it: whether its ultimate block ran, its
// plan position, its settlements.
struct TPlintoCedimenti {
    bool Calcolato = false;
    float X = 0, Y = 0;
    TDatiCed Ced;
};
// From a ".Plinti" record (934,362 bytes); a shorter buffer is refused.
TPlintoCedimenti CedimentiRecordPlinto(const uint8_t* record, std::size_t dimensione);

// What the analysis gives. `Ris` speaks of plinths by their number in the
// file (from 1); only the plinths whose block ran and whose settlements are
// numbers take part. `Riepilogo` holds every plinth (entry 0 empty).
struct TAnalisiCedimentiPlinti {
    TRisCedimentiDifferenziali Ris;
    TDaticed_In Riepilogo;
    int Partecipanti = 0;
    std::vector<std::string> Messaggi; // one per failed combination
    bool Verificata() const { return Messaggi.empty(); }
};
// `rara`, `frequente`, `quasiPermanente`: which combinations the
// preferences check; `normativa` the code selector and
// `tensioniAmmissibili` the allowable-stress method (they choose the
// message of the first combination); `millesimi` the allowed distortion.
TAnalisiCedimentiPlinti AnalisiCedimentiPlinti(const std::vector<TPlintoCedimenti>& plinti, vantor::TNormativa normativa,
                                               bool tensioniAmmissibili, bool rara, bool frequente,
                                               bool quasiPermanente, float millesimi);

// The 111 bytes of ".PlintiGlob": per combination the ratio, the least and
// the largest settlement, their plinths (int32), the difference, the passed
// flags (bytes), the codes (int32), the distance and the allowed
// difference.
inline constexpr std::size_t DimRecordCedimentiGlob = 111;
std::array<uint8_t, DimRecordCedimentiGlob> RecordCedimentiGlobPlinti(const TRisCedimentiDifferenziali& r);
// Both files beside the plinth file `base` + ".Plinti".
void SalvaAnalisiCedimentiPlinti(const TAnalisiCedimentiPlinti& a, const std::string& base);

} // namespace checks
