#pragma once
// The annex of floors and balconies: its lettered heading, the scan of the
// floor strips that decides whether the slab model is described, the slab
// model description, and the check tables of the floor strips solved as
// continuous beams (".SolaiTC" and their result blocks in ".StcRis") and of
// the balconies (".Balconi", ".BalRis"), in the compact layout (one table
// per section for the whole chapter) and in the extended one (one block per
// strip or balcony).
//
// A file of strips or balconies that is missing or cut ends the report run
// with an Italian error (the earlier report stays as it was); records older
// than the calculation, or that the check never reached, give one line and
// no table: an element whose check did not run is never printed as checked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

// What the scan of ".SolaiTC" at the annex heading finds.
struct TScansioneSolaiAllegato {
    int64_t Record = 0;      // strips in the file
    int64_t AltriTipi = 0;   // strips of a floor kind the annex's own tables do not describe
    bool Esistenti = false;  // some strip belongs to an existing floor
    bool Consolidati = false; // some described strip carries a floor strengthening (kinds 20..22)
    // The slab model is described when some strip is of a described kind.
    bool ModelloDaDescrivere() const { return AltriTipi != Record; }
};
// Raises vantor::EMovra when the file is missing, EFileDanneggiato when it
// is not a whole number of records.
TScansioneSolaiAllegato ScansioneSolaiAllegato(const nubrel::TInputMovra& m);

// " ALLEGATO x (Verifica Solai e Balconi)": the next annex letter.
void StampaTitoloAllegatoSolaiBalconi();

// Whether some strip of the slab chapter (described kind, checkable, not
// strengthened) carries a user distributed load the slab calculation took.
bool CarichiUtenteStrisceSolai(const nubrel::TInputMovra& m);

// The description of the slab model (continuous beam, loads and
// combinations, checks, legends, floor types). `carichiUtente` comes back
// true when some strip of the slab chapter carries a user distributed load
// (the chapter prints them whatever it is told).
void StampaModelloSolai(const nubrel::TInputMovra& m, bool consolidati, bool esistenti, bool& carichiUtente);
// The description of the balcony model, at the head of the balcony chapter.
void StampaModelloBalconi(const nubrel::TInputMovra& m);
// The check chapters of the floor strips (152): `esistenti` the chapter of
// existing floors. Besides the geometry and the results they print the
// user distributed loads of the strips that carry some (one block per load
// condition) and, for existing floors, the joists' bars the check took.
void StampaVerificaSolaiCompatta(const nubrel::TInputMovra& m, bool carichiUtente, bool esistenti);
void StampaVerificaSolaiEstesa(const nubrel::TInputMovra& m, bool esistenti);
// The strengthened existing floors (1521): per floor, each strip with its
// strengthening as the check took it, its ultimate envelope, the bending
// of the strengthened joist, shear and, under a connected topping, the
// topping's bending and shear and the connectors.
void StampaVerificaSolaiConsolidati(const nubrel::TInputMovra& m);
// The chapters of the floor kinds not solved as continuous beams, by
// chapter kind `tipo` (1 predalles, 2 collaborating deck, 3 non-collaborating
// deck, 4 side-by-side profiles, 5 steel beams and hollow tiles, 6 timber
// and planking): heading, the kind's structural model, one block per strip
// or balcony of the kind with its stored outcome (an element the check
// never reached is written as not checked). `TipoCapitoloModuloSolai` is
// the chapter kind of a floor kind (0 none).
void StampaVerificaSolaiModuloSolai(int tipo, const nubrel::TInputMovra& m);
void StampaVerificaBalconiModuloSolai(int tipo, const nubrel::TInputMovra& m);
int TipoCapitoloModuloSolai(int tipoSolaio);
// The balcony chapters (154 the most stressed of each floor, 155 all).
void StampaVerificaBalconiCompatta(const nubrel::TInputMovra& m, bool tutti);
void StampaVerificaBalconiEstesa(const nubrel::TInputMovra& m, bool tutti);

// The paragraph ids of the annex this unit writes, in writing order, and
// whether an id is one of them.
const std::vector<int>& ParagrafiAllegatoSolai();
bool ParagrafoAllegatoSolaiConScrittore(int id);
// The annex in the report run: heading and scan (151), the slab chapter
// (152), the balcony chapter (154 or 155), each behind its tick. `prima`
// writes the annexes' chapter heading when none was written yet.
void ScriviAllegatoSolaiBalconi(const nubrel::TInputMovra& m, const std::function<void()>& prima);

} // namespace report
