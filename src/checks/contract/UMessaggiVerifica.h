#pragma once
// The check and design messages: the outcome codes that the reinforcement
// design and the column, beam, wall and plate checks store in their records,
// by name, and the Italian text of each code.
#include <cstdint>
#include <string>

namespace checks {

// Number of codes of the table (0..222).
constexpr int NumMessaggiVerifica = 223;

// Codes that the reinforcement design and the column checks store.
namespace CodiceVerifica {
constexpr uint8_t Ok = 0, NonEseguita = 1, TorsioneSpigoli = 17, LarghezzaTrave = 20, ResistenzaTA = 29,
                  ResistenzaSLU = 30, Instabilita = 31, TensioniRare = 32, TensioniFrequenti = 33,
                  TensioniQuasiPermanenti = 34, FessureRare = 35, FessureFrequenti = 36,
                  FessureQuasiPermanenti = 37, DimensioniMinime = 41, RapportoLati = 42, RapportoBH = 43,
                  DiametroMassimo = 44, ArmaturaMassima = 45, SforzoNormalizzato = 151, Compressione55 = 162,
                  Compressione65 = 163, BarreTraReggistaffe = 167, NumeroBarre = 168, AreaSuperioreMassimi = 169,
                  AreaInferioreMinimi = 170, ResistenzaSLD = 180, Duttilita = 221;
// Beam sections and coupling beams.
constexpr uint8_t TorsioneLongitudinale = 19, MinimoIntradosso = 48, MinimoEstradosso = 49,
                  TrazioneAppoggio = 100, TaglioTraveAccoppiamento = 192, TraveNonDiAccoppiamento = 193,
                  IncompatibilitaGeometrica = 194, DiametroEstradosso = 197, DiametroIntradosso = 198,
                  MinimiEstradosso = 199, MinimiIntradosso = 200;
// Stirrup design of a section: the concrete cannot carry the shear (the
// design stops), the acting shear beyond its upper limit, a spacing below the
// user's least one, a spacing the D.M. 2008 confinement rule (7.4.28) refuses.
constexpr uint8_t SezioneTaglioInsufficiente = 22, TaglioOltreLimite = 24, PassoStaffeMinimoUtente = 149,
                  PassoStaffeConfinamento = 173;
// Shear and torsion blocks of beams and columns: the spacing needed below the
// least allowed, the allowable shear stress passed, the member too short for
// the shear check, the strut crushed, the stirrups too weak, torsion, the
// cyclic shear of existing members (Circolare 2019 C8.7.2.3.5).
constexpr uint8_t PassoStaffeSottoMinimo = 23, TensioneTangenzialeAmmissibile = 28, TaglioElementoCorto = 39,
                  BielleSchiacciate = 38, TaglioNonVerificato = 52, TorsioneNonVerificata = 161,
                  TaglioCiclico = 222;
}

// Text of a code; "" for an empty slot or a code outside the table. The
// texts of two sentences hold a line break between them.
const char* MessaggiVerifica(int codice);
// The same as a string.
std::string TestoMessaggioVerifica(int codice);

// Check-message table of the reinforced-concrete outcome codes (0..222).

constexpr int NumMessaggiVerificaCA = 223;
// Text of an outcome code; "" for an unused entry or a code out of the table.
const char* MessaggioVerificaCA(int codice);

} // namespace checks
