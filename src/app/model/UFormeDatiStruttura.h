#pragma once
// The "Struttura" data forms of the main window, without the window: which
// form each command opens (a panel of the graphic-input window, or a table
// of the model's own data), the tables read from the model and their values
// written back. Every value is checked before the model is touched (an
// Italian message naming the row and the column); a table is written in one
// operation of the model, so that one "Annulla" takes it all back. The
// heading, which only the report shows, leaves the results current; every
// other table makes them stale as any change of the general data does.
//
// Types already used by elements are numbered by their position: rows of a
// type table are added at the end and never removed here, so that no element
// ends up on another type or on none. The user's load combinations, which no
// element refers to, may be removed.
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace movra {

enum class TFormaDatiStruttura {
    Intestazione,
    DatiGenerali,
    Combinazioni,
    TipiMateriali,
    TipiSolai,
    AltezzePiani,
    DatiTipoPiani,
    TipiTamponamenti,
    TipiPREM,
    TipiSER,
    TipiREP_BEAM,
    Profilati,
    TipiPiastre,
    TipiConsolidamento,
    Stratigrafie,
    // The members' section types: opened from the 3D editor's "Tipologie".
    TipiSezioni,
};

struct TVoceFormaDati {
    const char* Azione;          // the action's object name
    TFormaDatiStruttura Forma;
    const char* Pannello;        // tab of the graphic-input window, or nullptr (a table)
};

// The commands of the handler of data forms, in the menu's order.
const std::vector<TVoceFormaDati>& VociFormeDati();
// nullptr when the action is not one of them.
const TVoceFormaDati* FormaDatiDaAzione(const std::string& nomeAzione);

// Why a form has nothing to show or edit in this model (empty: it has).
std::string AvvisoFormaDati(const nubrel::TInputMovra& m, TFormaDatiStruttura forma);

enum class TTipoCella { Testo, Reale, Intero };

struct TColonnaDati {
    std::string Titolo;
    TTipoCella Tipo = TTipoCella::Reale;
    double Min = -std::numeric_limits<double>::infinity();
    double Max = std::numeric_limits<double>::infinity();
    std::size_t MaxCaratteri = 0;    // text: 0 no limit
};

struct TTabellaDati {
    std::string Titolo;                       // the window's title
    std::string Nota;                         // shown above the table
    std::vector<std::string> Gruppi;          // selector (combination families, profile families); may be empty
    int Gruppo = 0;                           // index into Gruppi
    std::vector<TColonnaDati> Colonne;
    std::vector<std::string> TitoliRighe;
    std::vector<std::vector<std::string>> Celle;
    std::vector<bool> RigheBloccate;          // rows shown but not editable (the code's own combinations)
    bool SolaLettura = false;                 // nothing of the table is written back
    std::size_t MaxRighe = 0;                 // rows may be added up to this count; 0: rows fixed
    bool RigheEliminabili = false;            // unlocked rows may be removed
    std::vector<std::string> RigaNuova;       // cells of an added row
};

// The table of a form (not for the forms that open a panel). `gruppo`
// selects the combination family or the profile family.
TTabellaDati LeggiFormaDati(const nubrel::TInputMovra& m, TFormaDatiStruttura forma, int gruppo = 0);

// Checks every cell of `t` (read by LeggiFormaDati of the same form and
// group, then edited) and writes the model in one operation. Throws
// vantor::EMovra with the Italian reason; then the model is unchanged.
void ScriviFormaDati(nubrel::TInputMovra& m, TFormaDatiStruttura forma, const TTabellaDati& t);

// A number as the tables show it: the shortest text that reads back to the
// same single-precision value ("0.1", not "0.100000001").
std::string TestoNumero(double v, bool singolaPrecisione = true);

} // namespace movra
