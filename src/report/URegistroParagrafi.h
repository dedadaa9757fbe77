#pragma once
// The paragraph registry: which writer each paragraph id has, which ones need
// a calculation, and the tick tree built from the outline and the saved ticks.
#include <functional>
#include <string>
#include <vector>

#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"

namespace report {

// One paragraph of the main report and its writer; an empty writer: the
// paragraph comes with a later subsystem.
struct TRigaDriver {
    int id;
    std::string stato; // status text shown before the paragraph
    std::function<void()> scrittore;
    bool richiedeCalcolo = false;
};
// The main report in writing order (the title page first); the results,
// checks and annexes the driver writes between its rows.
const std::vector<TRigaDriver>& RigheDriver();
// The element theory chapters written in this run.
extern int ContatoreTeoriaRelazione;

// The paragraphs of the outline that have no writer yet, in outline order:
// the tree never offers them.
const std::vector<int>& ParagrafiSenzaScrittore();

// The fixed order in which the driver writes the paragraphs: every id of
// the main report in writing order.
const std::vector<int>& OrdineParagrafi();
// A writer exists for the paragraph (only those are offered in the tree).
bool EsisteScrittoreParagrafo(int id);
// The paragraph needs the results of a calculation.
bool ParagrafoRichiedeCalcolo(int id);

// Builds the tree from the content scan and the saved ticks of the settings
// record; `relazioneMinima` is the "Relazione Minima" box.
void CostruisciAlberoParagrafi(bool relazioneMinima = false);
// Every saved tick set, then the tree rebuilt ("Valori di default").
void RipristinaAlberoParagrafi(bool relazioneMinima = false);
// Stores the tree ticks into the settings record, id by id.
void SalvaSelezioneParagrafi();

// Why a paragraph that needs a calculation cannot be written now; empty
// when it can.
std::string MotivoParagrafoNonScrivibile(int id);

} // namespace report
