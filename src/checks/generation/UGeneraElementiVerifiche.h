#pragma once
// From a solved model to the check records of every element family: the
// check-data preparation ("Preparazione Dati") and the generators it runs in
// their fixed order. Each generator builds its working file only when it is
// missing or empty, numbers its elements 1, 2, ... in generation order
// (record number + 1) and writes each number back into the model, where the
// checks, drawings and reports find it.
#include <utility>
#include <vector>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// Height of the structure: highest minus lowest end level over the members
// and the walls above the foundation level (model units). Set by every run of
// GeneraElementiVerifiche; 0 for a model without elements.
extern float AltezzaStruttura;
// The seismic-assessment calculation object of the last preparation (none
// for a design calculation), for the generators that read it.
extern const void* CalcoloPGAVerifiche;
float CalcolaAltezzaStruttura(const nubrel::TInputMovra& modello);

// True when the file does not exist or is empty: the generator must build it.
bool FileDaRigenerare(const std::filesystem::path& nome);

// The check-data preparation. Refuses, with "Calcolo non eseguito", a model
// without a current calculation (its state not 2, or changed since: the
// model resets the state on every change) and a solver input that does not
// belong to the model. `datiPGA` is the assessment object the generators
// read (none for a design calculation); `flag` goes to the wall generator.
void GeneraElementiVerifiche(nubrel::TInputMovra& modello, const corlin::TSefInput& sef,
                             corlin::TDatiCalcoloSEF& calcolo, const void* datiPGA, uint8_t flag);

// The generators run by the driver, usable on their own (the pushover runs
// the joints). Each does nothing when its file is already there.
void GeneraNodiStrutturali(nubrel::TInputMovra& modello, const corlin::TSefInput& sef);
void GeneraCampate(nubrel::TInputMovra& modello, const corlin::TSefInput& sef);
// One check wall per model wall of storeys 1 and above, to ".Pareti".
void GeneraPareti(nubrel::TInputMovra& modello, const corlin::TSefInput& sef);
void GeneraColonne(nubrel::TInputMovra& modello, const corlin::TSefInput& sef);

// ".Platee": one 4671-byte raft record per raft or plate mesh not excluded
// from the checks, each mesh numbered back (0 when left out); the plate
// results file goes with a rebuilt ".Platee".
void GeneraPlatee(nubrel::TInputMovra& modello);
// ".SolaiTC": one strip record per continuous strip of floor panels, each
// panel's mesh numbered back and each cantilever load marked with minus its
// strip number.
void GeneraSolaiTraveContinua(nubrel::TInputMovra& modello);
// The floor bays (storey, mesh number) that no strip crosses after
// GeneraSolaiTraveContinua: bays of a floor type, not excluded from the
// checks, left without a strip number. Each is an element the run could
// not check.
std::vector<std::pair<int, int>> CampiSolaioSenzaStriscia(const nubrel::TInputMovra& modello);
// ".Balconi": one record per cantilever side of the loads on beams and walls,
// storey by storey, beams before walls; the load keeps its first balcony.
void GeneraBalconi(nubrel::TInputMovra& modello);
// ".Plinti": one plinth record (934362 bytes) per node plinth with a solver
// node, its head filled from the model, the node numbered back.
void GeneraPlinti(nubrel::TInputMovra& modello, const corlin::TSefInput& sef);

// Rebuilt on every call from ".Campate" (and ".Pareti"): ".Travate", the beam
// lines, each span and wall numbered with its beam line; ".Pilastrate", the
// columns of each fixed line; ".TabPil", the tables of identical columns.
// "Verifiche non eseguite" when the element file they read is missing.
void GeneraTravate(nubrel::TInputMovra& modello);
void AggiornaCopriferroTravate(nubrel::TInputMovra& modello);
void GeneraPilastrate(nubrel::TInputMovra& modello);
void CreaTabellePilastri(nubrel::TInputMovra& modello);
inline constexpr std::size_t DimRecordPilastrata = 212;
inline constexpr int MaxColonnePilastrata = 50;

// ".volte": one 33-byte record per vault that rests on two walls (storey,
// vault, the two walls and their fixed lines, outcome byte), each vault
// numbered back; ".Tamponamenti": one record per infill panel (the infill
// loads of storeys 0 to the last but one, each filling the storey above
// its floor), every load's infill check number reset and each infill load
// numbered back with its record (from 1).
inline constexpr std::size_t DimRecordVolta = 33;
void GeneraVolte(nubrel::TInputMovra& modello);
void GeneraTamponamenti(nubrel::TInputMovra& modello);
// The two walls a four-sided vault rests on: the first pair of opposite
// sides that both carry a wall. False when there is none.
bool SezioneVolta(const nubrel::TInputMovra& modello, int piano, int num, int& muro1, int& muro2);

} // namespace checks
