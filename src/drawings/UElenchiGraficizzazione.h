#pragma once
// What the drawing window offers: the phases that have something to draw,
// the elements of a phase with their keys and captions under a floor
// filter, read from the working files every time they are asked for (so
// they always say what the files say), and the dispatcher that hands the
// chosen element to the drawing routine of its phase.
//
// A phase is offered only when a drawing routine is registered for it:
// every drawing registers its own (RegistraRoutineFase), so the window
// lists only what it can draw.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "drawings/UGraficizzazioneEntita.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor {
struct DxfDisegno;
}
namespace corlin {
class TDatiCalcoloSEF;
}

namespace drawings {

// Display modes of the drawing window.
inline constexpr int VisDisegni = 0, VisDistinte = 1, VisEsistente = 2;
// The floor filter "Tutti i piani".
inline constexpr int TuttiIPiani = -1;

// The note under every drawing of a building under assessment.
inline constexpr const char* NotaRicostruzioneEsistente =
    "NB: Ricostruzione grafica delle armature considerate nelle verifiche";

// Where the lists read from: the working base name of the result files,
// whether the formwork plans of the second back-end are at hand and the
// last floor index of the model.
struct TFontiElenchi {
    std::filesystem::path Base;
    bool VectorDraw = false;
    int UltimoPiano = 0;
    // The model, for the phases listed from it (the FRP strengthening).
    const nubrel::TInputMovra* Modello = nullptr;
};

// The elements of one phase: captions and keys side by side (the key is,
// for every phase read from a result file, the 1-based record number).
using TListaIndici = std::vector<int>;
struct TElencoElementi {
    std::vector<std::string> Didascalie;
    TListaIndici ListaIndici;
    int NumTotElem() const { return static_cast<int>(ListaIndici.size()); }
};

// The phases a display mode asks for, in the window's order.
const std::vector<TFaseDisegno>& SequenzaFasi(int tipoVisualizzazione);
// The element list of a phase; a missing file gives an empty list, a
// damaged one, or check records not valid for this model and calculation
// (checkdata::RecordVerificheDaLeggere), throw (vantor::EMovra, Italian text).
TElencoElementi CreaElencoElementi(TFaseDisegno fase, const TFontiElenchi& fonti, int piano);
// The phases of the display mode with a registered routine and at least
// one element under the floor filter.
std::vector<TFaseDisegno> ElencoFasi(int tipoVisualizzazione, const TFontiElenchi& fonti, int piano);

// Caption and layer of a rebar-schedule entry (schedule kind, bar kind).
std::string DescrizioneTipoFerroDistinta(uint8_t tipoDistinta, uint8_t tipoFerro);
std::string LivelloTipoFerroDistinta(uint8_t tipoDistinta, uint8_t tipoFerro);

// What a phase's routine is handed: the element, the record read for it
// (where the phase reads one), its floor and the phase's sheet scale and
// rows, and the object to draw through.
struct TRichiestaDisegno {
    TFaseDisegno Fase = Fase_Travata;
    int Chiave = 0;
    int Record = 0;       // Chiave - 1 for the phases read from a file
    int Piano = 0;        // the element's floor (-2 for the column lines)
    bool PianoMarcatore = false; // the title block does not follow the floor
    int Scala = 50;
    int NumRighe = 1;
    bool Tavola = false;  // sheet output (else the preview)
    int TipoVisualizzazione = VisDisegni;
    std::filesystem::path Base;
    TGraficizzazioneEntita* Disegno = nullptr;
    // The model the window draws (section types, materials); none in a
    // routine run without one.
    const nubrel::TInputMovra* Modello = nullptr;
    // The progress text of a long drawing (the window's status bar).
    std::function<void(const std::string&)> Attenz;
    // The records read for the element (only the one of its phase is set).
    std::shared_ptr<checkdata::TTravata> Travata;
    std::shared_ptr<checkdata::TParete> Parete;
    std::shared_ptr<checkdata::TCampata> Campata;
    std::shared_ptr<checkdata::TColonna> Colonna;
    std::vector<uint8_t> Plinto; // the plinth record's bytes
};
using TRoutineFase = std::function<void(TRichiestaDisegno&)>;

// Registers (or with an empty routine removes) the drawing of a phase.
void RegistraRoutineFase(TFaseDisegno fase, TRoutineFase routine);
bool RoutineFaseRegistrata(TFaseDisegno fase);

// The sheet scale and rows field of a phase in the preferences.
void ScalaERigheFase(const checkdata::TPreferenzeGraficizzazione& p, TFaseDisegno fase, int& scala, int& righe);

// The element asked for is not in its file any more (the files changed
// under the window): the lists must be rebuilt.
class EElementoNonPresente : public vantor::EMovra {
public:
    using vantor::EMovra::EMovra;
};

enum class TEsitoDisegno { Disegnato, Vuoto, Occupato, ElementoNonPresente, Errore };

// The dispatcher: one drawing at a time; a request that arrives while a
// drawing runs does nothing. The guard is released on every way out.
class TDispatcherDisegno {
public:
    bool GenerazioneDisegnoInEsecuzione() const { return inEsecuzione_; }
    // Clears the drawing, loads the element's record and runs the phase's
    // routine; in display mode 2 writes the assessment note under it. An
    // error is caught: its Italian text is in Messaggio().
    TEsitoDisegno DisegnaElemento(TFaseDisegno fase, int chiave, bool tavola, int tipoVisualizzazione,
                                  const std::filesystem::path& base, TGraficizzazioneEntita& disegno);
    const std::string& Messaggio() const { return messaggio_; }
    // Handed to the routines as their progress text.
    std::function<void(const std::string&)> Avanzamento;
    // Handed to the routines as the model they draw.
    const nubrel::TInputMovra* Modello = nullptr;
    // The request last handed to a routine.
    const TRichiestaDisegno& UltimaRichiesta() const { return ultima_; }
    // For sheet output: called with the element's record loaded, before its
    // routine (the sheet run starts a title block there); the drawing is
    // cleared again after it.
    std::function<void(const TRichiestaDisegno&)> PrimaDelDisegno;

private:
    bool inEsecuzione_ = false;
    std::string messaggio_;
    TRichiestaDisegno ultima_;
};

// Whether a change of the drawing preferences changes the bar layout
// itself, so that the drawing data must be built again: the separated
// lap bars of columns and walls, the walls down to the foundation's
// soffit, the orthogonal beams, the strengthening arrangements, the TBS
// bottom stubs and the stub legs with their length.
bool ModificaDisposizioneFerri(const checkdata::TPreferenzeGraficizzazione& prima,
                               const checkdata::TPreferenzeGraficizzazione& dopo);
// The drawing data prepared for the window; with `ricostruisci` marked as
// not built first, so that everything is built again. Throws what the
// preparation throws.
// The schedule takes the bars the user edited in the beam rebar editor
// (FerriModificatiPerDistinte) in place of the line's bar record, as the
// elevations draw them.
void PreparaDatiDisegni(nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo, bool ricostruisci);
// The hand-edited bars of beam line `travata` (from 0) in mm, as the
// schedule takes them; empty when it has none. Set by the beam-line
// drawings, which own the edited-bars file; unset, no line has any.
using TFerriModificatiDistinte = std::function<std::vector<checkdata::TFerroTravata>(int travata)>;
TFerriModificatiDistinte& FerriModificatiPerDistinte();
// The sources of the schedule as the drawings have them: the edited bars
// first, the lines' bar record otherwise.
checks::TFontiDistinte FontiDistinteDisegni();

// The drawing's layers and the preferences' layer table: the colour and
// line weight (hundredths of mm) of every layer whose trimmed name is in
// the table stored into it (other names store nothing); and the table reset
// to its built-in defaults and written back into the drawing's layers.
void MemorizzaLivelliDisegno(const vantor::DxfDisegno& d, checkdata::TPreferenzeGraficizzazione& p);
void RipristinaLivelliDisegno(vantor::DxfDisegno& d, checkdata::TPreferenzeGraficizzazione& p);
// One layer: its colour and weight (hundredths of mm) stored under its
// trimmed name; read back (both left untouched for a name outside the table).
void MemorizzaLivelloInPreferenze(checkdata::TPreferenzeGraficizzazione& p, const std::string& Nome, int colore,
                                  float spessore);
void LeggiLivelloDaPreferenze(checkdata::TPreferenzeGraficizzazione& p, const std::string& Nome, int16_t& colore,
                              float& Spessore);

// The note of display mode 2 under the drawing's limits, text height h.
void DisegnaSegnalazione(TGraficizzazioneEntita& disegno, float h);

} // namespace drawings
