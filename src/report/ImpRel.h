#pragma once
// The report road without its window: the content scan, the chapter tree
// with its paragraph ids, the driver that writes the ticked paragraphs in
// one fixed order, and the report run that writes the RTF file.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

// ---------------------------------------------------------------------------
// Presence flags of the content scan

struct TPresenzeRelazione {
    bool PresPesiImpalcati = false;
    bool PresPressioneTerrenoPareti = false;
    bool PresVento = false;
    bool PresNeve = false;
    bool PresPretensione = false;
    bool PresCarichiConcentrati = false;
    bool PresTraviFondazione = false;
    bool PresPlinti = false;
    bool PresPlateeFondazione = false;
    bool PresPaliFondazione = false;
    bool PresPareteCAGenerica = false;
    bool PresMuratura = false;
    bool PresPiastreCA = false;
    bool PresConsolidamentiFondazione = false;
    bool PresConsolidamentiElevazione = false;
    bool PresIsolatori = false;
    bool SismaVerticale = false;
};
extern TPresenzeRelazione Presenze;

// Sets the presence flags from the model and the solver-input copy.
void RilevaContenutiRelazione(const nubrel::TInputMovra& modello);
// Some member, wall or slab carries a thermal load of its own.
bool EsistonoCarichiTermici(const nubrel::TInputMovra& modello);

// ---------------------------------------------------------------------------
// Chapter tree

struct TVoceAlbero {
    int id = 0;
    std::string didascalia;
    int padre = 0; // handle of the parent item, 0 top level
    bool spuntato = false;
};

// The tick tree the settings window shows; handles count from 1.
class TAlberoParagrafi {
public:
    void Svuota() { voci_.clear(); }
    int ItemAggiungi(const std::string& didascalia, int padre, bool spuntato, int id);
    bool ItemSelezionato(int handle) const;
    void ImpostaSelezionato(int handle, bool v);
    const std::vector<TVoceAlbero>& Voci() const { return voci_; }
    const TVoceAlbero& Voce(int handle) const { return voci_.at(static_cast<std::size_t>(handle - 1)); }

private:
    std::vector<TVoceAlbero> voci_;
};

extern TAlberoParagrafi AlberoParagrafi;
extern std::array<int, 4001> NodiAlberoParagrafi; // [1..4000], 0 = no item

// The fixed order in which the driver writes the paragraphs: every id of
// the main report in writing order.
const std::vector<int>& OrdineParagrafi();
// A writer exists for the paragraph (only those are offered in the tree).
bool EsisteScrittoreParagrafo(int id);
// The paragraph needs the results of a calculation.
bool ParagrafoRichiedeCalcolo(int id);
std::string DidascaliaParagrafo(int id);

// Builds the tree from the content scan and the saved ticks of the settings
// record; `relazioneMinima` is the "Relazione Minima" box.
void CostruisciAlberoParagrafi(bool relazioneMinima = false);
// Every saved tick set, then the tree rebuilt ("Valori di default").
void RipristinaAlberoParagrafi(bool relazioneMinima = false);
// False once a stop was asked; true when the paragraph's item exists and is
// ticked. With `avanza`, a true answer advances the progress.
bool ParagrafoSelezionato(int id, bool avanza);
// Stores the tree ticks into the settings record, id by id.
void SalvaSelezioneParagrafi();

// ---------------------------------------------------------------------------
// Driver and run

// Status line and progress of a run, installed by the window.
extern std::function<void(const std::string&)> MostraStatoRelazione;
extern std::function<void(int valore, int massimo)> ProgressoRelazione;

struct TParagrafoSaltato {
    int id = 0;
    std::string titolo;
    std::string motivo;
};

// Paragraphs ticked but not written in the last run, with the reason.
extern std::vector<TParagrafoSaltato> ParagrafiSaltati;

// The driver: writes the ticked paragraphs into the open document.
void ScriviRelazione();

struct TEsitoRelazione {
    bool scritto = false;   // the file holds the new report
    bool interrotto = false;
    std::filesystem::path file;
    std::vector<TParagrafoSaltato> saltati;
};

// A whole run into `file`: settings of the record, first chapter number and
// first page; the document is written beside the file and renamed over it
// only when complete, so a failed run (a writer's error, a full disk, a
// folder that cannot be written) leaves the earlier report as it was. Errors
// reach the caller as EMovra with an Italian message.
TEsitoRelazione CreaRelazioneSuFile(const std::filesystem::path& file, int primoCapitolo = 1, int primaPagina = 1);

// Lines of the skipped-paragraph notice ("Paragrafi non scritti: ...").
std::string DescriviParagrafiSaltati(const std::vector<TParagrafoSaltato>& saltati);

} // namespace report
