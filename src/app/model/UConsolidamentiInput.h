#pragma once
// Entering the strengthening types of the model and giving them to section
// types, without the window. The strengthening record is a variant record:
// the same bytes mean different things per kind, so the fields of each kind
// are listed once here (label, range, the record field it reads and
// writes) and the window, the checks and the tests all go through that list.
// The labels are those of the report's strengthening tables, so that what an
// engineer types is what the report prints under the same heading.
//
// Every value is checked before the model is touched; each accepted change
// is one operation of the model (one "Annulla" takes it back) and makes the
// calculation stale, since the jacketed sections change the stiffness.
// Types are never removed: sections refer to them by their position.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {
class TInputMovra;
}

namespace movra {

enum class TGenereCampoCons {
    Reale,      // a length or a value (cm unless the label says otherwise)
    Intero,     // a count, a diameter in mm, a spacing in cm
    Cls,        // the number (1..10) of a concrete of the model
    Acciaio,    // the number (1..10) of a reinforcing steel of the model (0 allowed where Min is 0)
    Frp,        // the number (1..10) of an FRP material of the model
    Carpenteria,// the number (1..10) of a structural steel of the model
    SiNo,       // 0 or 1
    Scelta,     // one of `Scelte`, stored as its position from 1
    Colonna,    // the number of a stratigraphic column of the model
};

struct TCampoConsolidamento {
    std::string Etichetta;
    TGenereCampoCons Genere = TGenereCampoCons::Reale;
    double Min = 0, Max = 0;
    std::vector<std::string> Scelte;
    std::function<double(const vantor2::Consolidamento_Record&)> Leggi;
    std::function<void(vantor2::Consolidamento_Record&, double)> Scrivi;
};

// The kinds that can be entered, in the order the window offers them.
const std::vector<uint8_t>& TipiConsolidamentoInseribili();
std::string NomeTipoConsolidamento(uint8_t tipo);
// The members a kind applies to ("pilastri", "travi", "travi di fondazione", "solai").
std::string ElementiTipoConsolidamento(uint8_t tipo);

// The fields of a kind. For soil resin (kind 12) the increments of every
// stratum of the chosen column follow the column's own field, so the list
// depends on the record (its column) and on the model (its strata).
std::vector<TCampoConsolidamento> CampiConsolidamento(const nubrel::TInputMovra& m,
                                                      const vantor2::Consolidamento_Record& r);

// Writes a typed value into its field, refusing (vantor::EMovra naming the
// field) a value that is not a number, out of the field's range or not whole
// where the field keeps whole numbers: the record's bytes would otherwise
// round or wrap it silently.
void ImpostaCampoConsolidamento(const TCampoConsolidamento& c, vantor2::Consolidamento_Record& r, double v);

// A new record of a kind with the values an engineer would start from.
vantor2::Consolidamento_Record NuovoConsolidamento(uint8_t tipo);

// Throws vantor::EMovra (Italian, naming the field) when the record cannot
// be stored; `indice` is the type being edited (from 0), -1 for a new one.
void ControllaConsolidamento(const nubrel::TInputMovra& m, const vantor2::Consolidamento_Record& r, int indice);

// Whether section type `sezione` may carry a strengthening of kind `tipo`:
// its foundation flag decides between the kinds of foundation beams and
// those of the elevation; there a column jacket goes on a section that
// columns use and a beam strengthening on one that beams use (a section no
// member uses yet takes either).
bool ConsolidamentoAdattoSezione(const nubrel::TInputMovra& m, int sezione, uint8_t tipo);
// Throws when the list cannot be given to section type `sezione`.
void ControllaConsolidamentiSezione(const nubrel::TInputMovra& m, int sezione, const std::vector<int>& numeri);

// Throws when strengthening type `numero` (0 none) cannot be given to
// floor type `tipoSolaio` (from 1): only the floor kinds (20 to 22) go on
// floors.
void ControllaConsolidamentoTipoSolaio(const nubrel::TInputMovra& m, int tipoSolaio, int numero);

// Model operations (one journaled step each).
int AggiungiTipoConsolidamento(nubrel::TInputMovra& m, const vantor2::Consolidamento_Record& r); // its number from 1
void ModificaTipoConsolidamento(nubrel::TInputMovra& m, int numero, const vantor2::Consolidamento_Record& r);
void ImpostaConsolidamentiSezione(nubrel::TInputMovra& m, int sezione, const std::vector<int>& numeri);
void ImpostaConsolidamentoTipoSolaio(nubrel::TInputMovra& m, int tipoSolaio, int numero);

} // namespace movra
