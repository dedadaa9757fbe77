#pragma once
// What the project does when the archive manager fires its events: before a
// save it writes the model, the check and drawing preferences and the preview
// into the working folder and names the result files to leave out; after an
// open it reads them back, tests the version of every family of result files
// and deletes the stale ones; for a new archive it empties the model.
//
// The model component, the preference files and the solver's version tests
// are reached through hooks (TAganciProgetto) that the program connects to
// the real objects, so that this class stays free of them.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

class TGestioneArchivi;

// One row of the table of file versions for copies aimed at older releases.
struct TVersionePrecedente {
    const char* Etichetta;
    int VersionePreferenze;
    int VersioneModello;
};
// Index = flagUtente, 0..15; another index raises ERangeError.
const TVersionePrecedente& VersioniPrecedenti(int indice);
constexpr int NumVersioniPrecedenti = 16;

// The pushover analyses' file after the linear result file's name (the
// non-linear package names it so; kept here to spare the hooks a solver header).
inline constexpr const char* SuffissoCalcoloNonLineare = ".NL";

// State of the model's general data that the reactions read.
struct TStatoModelloArchivio {
    bool valutazionePGA = false; // a PGA assessment kind is set
    int tipoAnalisi = 0;         // 2 = non-linear static
    int versioneModelloLetta = 0;
    int versioneModelloCorrente = 0;
};

// Status bytes of the general data that the reactions reset to 0.
enum class TStatoDaAzzerare { Calcolo, Verifiche, Graficizzazione, Unioni, Ulteriore };

// Header data of the preview card.
struct TDatiAnteprima {
    int numFili = 0;
    int numPiani = 0;
    std::string data; // already in the short date format
    std::string comune, provincia, committente;
    std::array<std::string, 8> oggetto;
};

struct TAganciProgetto {
    // Model component.
    std::function<void(const std::string& nomeFileTmp, int versioneModello)> SalvaModello;
    // Outcome 0 read, 1 read with a warning (message), other values refused.
    std::function<int(const std::string& nomeFileTmp, bool& convertito, std::string& messaggio)> ApriModello;
    // The model just read is not what its archive holds (the reader brought
    // records in step): the project opens marked modified.
    std::function<bool()> ModelloModificatoInApertura;
    std::function<void(bool archivioDurisol)> NuovoModello;
    std::function<TStatoModelloArchivio()> StatoModello;
    std::function<void(TStatoDaAzzerare)> AzzeraStato;
    std::function<TDatiAnteprima()> DatiAnteprima;
    // Writes a 300 x 300 BMP picture of the model to the file.
    std::function<void(const std::string& fileBmp, int larghezza, int altezza)> SalvaBMP3D;
    // Check preferences: file = NomeFileTmp + ".PreferenzeVerifiche".
    std::function<void(const std::string& file, int versione)> ScriviPreferenzeVerifiche;
    std::function<void(const std::string& nomeFileTmp)> LeggiPreferenzeVerifiche;
    std::function<void()> ImpostaPreferenzeVerificheDefault;
    // Drawing preferences.
    std::function<void(const std::string& nomeFileTmp)> SalvaPreferenzeGraficizzazione;
    std::function<void(const std::string& nomeFileTmp)> LeggiPreferenzeGraficizzazione;
    // Solver version tests (absent: the results count as stale).
    std::function<bool(const std::string& fileCalcolo)> CalcoloLineareValido;
    // The pushover analyses stored beside the linear file (fileCalcolo + ".NL").
    std::function<bool(const std::string& fileCalcolo)> CalcoloNonLineareValido;
    std::function<bool(const std::string& fileCalcoloPGA)> CalcoloPGAValido;
    // Versions of ".CtrlStru" and ".Eq_Globale" (absent: the first int32 of the file).
    std::function<int(const std::string& file)> VersioneCtrlStru;
    std::function<int(const std::string& file)> VersioneEquilibrioGlobale;
    // Main window: archive name shown (status bar and caption), save action,
    // change notice to a visible 3D frame editor (13 open, 14 new archive).
    std::function<void(const std::string& nomeFile)> MostraNomeFile;
    std::function<void(bool)> AbilitaSalva;
    std::function<void(int tipo)> NotificaEditor3D;
};

class TReazioniProgetto {
public:
    explicit TReazioniProgetto(TGestioneArchivi& gestione);

    TAganciProgetto aganci;
    bool vecchiaNormativaConvertita = false;
    // Set by the open that corrected the model, used by the end of that
    // open only: a save writes the corrections, and the next open of the
    // saved archive finds nothing to correct.
    bool modificatoInApertura = false;
    bool archivioDurisol = false;

    // Connects the four handlers to the manager's events.
    void Collega();

    // The program's own entry points of the archive (what the main window
    // calls through its façade).
    bool NuovoFile(bool archivioDurisol);
    // A plain save without calculation results in the working folder shows
    // no dialog unless the archive is new; the archive's model versions are
    // handed to the version warning.
    bool SalvaFile(bool escludiFilePerEmail, bool salvaConNome, int flagVersionePrec);
    bool SalvaConNome();
    void SalvaFileImportato(const std::string& nomeFile);

    void GestioneSalvaFiles(bool escludiFilePerEmail, const std::vector<bool>& opzCheckChecked,
                            std::vector<std::string>& vetFilesDaEscludere, int flagUtente);
    void GestioneLeggeFiles(bool flagGestioneUltimoFile);
    void GestioneNuoviFiles();
    void GestioneApriFiles();

    // The masks that a save leaves out, by save option.
    static std::vector<std::string> MaschereEscluse(bool escludiFilePerEmail, const std::vector<bool>& opzioni,
                                                    const std::string& nomeFileTmp);

    bool FileCalcoloValidi() const;
    // Masks of the result files that a calculation or a check run killed in
    // the middle left in the working folder `cartella` (none when no run was
    // interrupted): a check set is kept only when its run ended.
    std::vector<std::string> MaschereRisultatiIncompleti(const std::filesystem::path& cartella) const;
    // What the recovered copy of `cartella` holds of the checks, for the
    // list of the recovered archives ("" when there are none).
    std::string NotaRecupero(const std::filesystem::path& cartella) const;
    bool FileVerificheValidi() const;
    bool FileGraficizzazioneValidi() const;
    bool FileUDFValidi() const;
    void visualizzaNomeFileControlli() const;

    void EliminaFileCalcolo() const;
    void EliminaFileCalcoloCatCin() const;
    // The joints' files, with the mark that says why they went ("" for a
    // change of the model).
    void EliminaFileUDF(const std::string& motivo = {}) const;
    void SegnaUnioniDaVerificare() const;
    void EliminaFileVerifiche() const;
    void EliminaFileGraficizzazione() const;

    // The ten lines of the preview card, written in ANSI with CR LF.
    static std::vector<std::string> RighePreview(const TDatiAnteprima& d);
    void CreaFilePreviewTxt(const std::string& base) const;
    void CreaFilePreviewBmp(const std::string& base) const;

private:
    // A calculation killed in the middle left its previous results set aside.
    bool CalcoloInterrotto(const std::filesystem::path& cartella) const;
    TStatoModelloArchivio Stato() const;
    void Azzera(TStatoDaAzzerare s) const;
    TGestioneArchivi& g_;
};

} // namespace app
