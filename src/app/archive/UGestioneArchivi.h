#pragma once
// The project archive and its private working folder.
//
// An open project lives in a temporary working folder; every subsystem reads
// and writes its files there under the base name NomeFileTmp() + a suffix of
// its own. The archive on disk (".mvq") is a plain ZIP of that folder. This
// class owns the folder, the names, the container operations (new, open,
// save, backups, recovered copies), the recent-archives list and the save
// options kept in the user's settings folder. It knows nothing of the
// project's content: it fires events, which the project answers
// (TReazioniProgetto).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/archive/UBloccoArchivio.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Dialoghi.h"

namespace app {

// What the save dialog asks: the name, the save options and the compression.
struct TRichiestaSalvataggio {
    std::filesystem::path iniziale;
    // true: plain-save mode (the name is proposed, the options matter);
    // false: choose-a-name mode (new archive or "save as").
    bool salvataggioSemplice = false;
    std::vector<vantor::TFiltroFile> filtri;
    std::string estensionePredefinita;
    std::vector<std::string> didascalie; // one check box per save option
    std::vector<bool> opzioni;           // in: stored state; out: chosen state
    int livello = 9;                     // compression 0..9, in and out
};

// The archive's own file dialogs. The program installs the Qt ones (with the
// option check boxes and the preview pane); the default goes through
// vantor::dialoghi() and leaves options and level as they are.
class TDialoghiArchivio {
public:
    virtual ~TDialoghiArchivio() = default;
    virtual std::optional<std::filesystem::path> ScegliSalvataggio(TRichiestaSalvataggio& richiesta);
    virtual std::optional<std::filesystem::path> ScegliApertura(const std::filesystem::path& iniziale,
                                                                const std::vector<vantor::TFiltroFile>& filtri);
};

// Where the manager lives. Empty fields take the real values: the folder of
// the running program, the system temporary folder, the program file's name.
struct TAmbienteArchivi {
    std::string pathExe;      // with or without trailing separator
    std::string cartellaTemp; // parent of the working folder
    std::string nomeProgramma;
    std::vector<std::string> parametri; // command-line parameters (without the program)
    // The window façade fills `parametri` from the application's own command
    // line when they are empty and this is set.
    bool leggiRigaComando = true;
    std::filesystem::path cartellaDatiUtente; // file-type registration; default $XDG_DATA_HOME
    // The user's own settings (recent list, save options) and data (the
    // folder of new projects, recovered archives). Empty: the program's
    // folder when `pathExe` is given (tools and tests keep everything in one
    // folder), else $XDG_CONFIG_HOME/<product> and $XDG_DATA_HOME/<product>.
    std::filesystem::path cartellaImpostazioni;
    std::filesystem::path cartellaDati;
};

// The preview entries of an archive, read without opening it.
struct TAnteprimaArchivio {
    bool immagineProcessata = false;
    std::vector<uint8_t> immagine; // a BMP file
    bool testoProcessato = false;
    std::vector<std::string> righe; // UTF-8
};

class TGestioneArchivi {
public:
    using TEventSalvaFiles = std::function<void(bool EscludiFilePerEmail, const std::vector<bool>& OpzCheck_Checked,
                                                std::vector<std::string>& vetFilesDaEscludere, int flagUtente)>;
    using TEventLeggeFiles = std::function<void(bool FlagGestioneUltimoFile)>;
    using TEventNuoviFiles = std::function<void()>;
    using TEventChiudiFiles = std::function<void()>;
    using TEventApriFiles = std::function<void()>;

    TGestioneArchivi(const std::string& estensioneFile, const std::string& descrizioneProgramma,
                     const std::vector<std::string>& VetOpzSalva, const std::vector<bool>& VetOpzDefault,
                     bool flagCreaFileBak, bool flagUsaCestino, TAmbienteArchivi ambiente = {});
    ~TGestioneArchivi();
    TGestioneArchivi(const TGestioneArchivi&) = delete;
    TGestioneArchivi& operator=(const TGestioneArchivi&) = delete;

    // Events, answered by the project (TReazioniProgetto).
    TEventSalvaFiles FOnEventSalvaFiles;
    TEventNuoviFiles FOnEventNuoviFiles;
    TEventLeggeFiles FOnEventLeggeFiles;
    TEventChiudiFiles FOnEventChiudiFiles;
    TEventApriFiles FOnEventApriFiles;
    // Masks of the files of a working folder that a run killed in the middle
    // left incomplete; a recovered archive leaves them out.
    std::function<std::vector<std::string>(const std::filesystem::path& cartellaLavoro)> FOnEventFileIncompleti;
    // What a recovered copy of the working folder holds of the results, said
    // beside its name in the list of the recovered archives.
    std::function<std::string(const std::filesystem::path& cartellaLavoro)> FOnEventNotaRecupero;
    // The project became modified (true) or matches its archive again
    // (false): the window titles show it.
    std::function<void(bool)> FOnEventModifiche;
    // Hourglass on (true) and back to the default cursor (false).
    std::function<void(bool)> CursoreAttesa;
    // Entries an archive must hold to be opened, by the tail of their
    // standard name ("Modello") with what they are for the user ("il modello
    // della struttura"), asked when an archive is opened. An archive without
    // one is refused before it replaces the project in the working folder.
    std::function<std::vector<std::pair<std::string, std::string>>()> VociRichieste;

    // Container operations.
    bool DialogSalvaModifiche();
    bool NuovoFile();
    bool ApriFile(bool FlagGestioneUltimoFile);
    bool ScegliEdApri(bool FlagGestioneUltimoFile);
    bool SalvaFile(bool EscludiFilePerEmail, bool salvaConNome, int versioneoriginalearchivio = 0,
                   int numVersione = 0, int flagUtente = 0);
    bool SalvaConNome();
    void SalvaFileImportato(const std::string& nomeFile);
    void RinominaArchivio(const std::string& path, const std::string& NuovoNome);
    // The standard name of a working file (Archivio.<ext>.<tail>), or nothing
    // when the name has no split point.
    std::optional<std::string> NomeStandard(const std::string& nomeFile) const;
    // The message for the first required entry missing among the files
    // unpacked into `cartella`, or nothing.
    std::optional<std::string> VoceRichiestaMancante(const std::string& cartella) const;

    // Initial archive, command line, last archive, dropped files.
    void GestioneArchivioIniziale(bool FlagApriUltimoArchivio);
    // What runs that ended without closing (killed, crashed) left behind,
    // once their program no longer runs: working folders, and temporary
    // archives of interrupted saves beside the recent archives. The user
    // chooses to save each folder as a recovered archive named after its
    // project, beside the project's archive (Sì), to remove them (No) or to
    // leave them (Annulla); a temporary archive that reads back whole is
    // recovered in the same way, a partial one removed. Returns how many
    // items were found.
    int GestioneCartelleResidue();
    bool GestioneCommandString();
    bool ApriUltimoArchivio();
    bool GestioneDropFile(const std::vector<std::string>& fileTrascinati);
    // Opens entry `indice` of the recent list after asking to save changes.
    bool ApriDaElenco(std::size_t indice);

    // Recent archives and save options.
    void AggiornaElencoUltimiFile();
    void PulisciElencoUltimiFile();
    void CaricaElencoUltimiFile();
    void ScriviElencoUltimiFile() const;
    void LeggiOpzioniSalvataggio();
    void SalvaOpzioniSalvataggio() const;
    // Desktop entry and MIME type of the archive for the current user.
    // Returns false (after the message) on an error.
    bool RegistraTipoFile();
    void SettaEstensione(const std::string& nomeProgramma, const std::string& estensioneFile);

    // Names.
    void AggiornaNomiArchivio();
    bool PercorsoTemporaneoValido(const std::string& path) const;
    // The preview entries of an archive (empty for another extension); a
    // read error is shown and gives an empty preview.
    TAnteprimaArchivio LeggiAnteprima(const std::string& nomeFile) const;
    // The backup an archive's save keeps of the previous version: the
    // archive's name and ".bak", shortened as its save temporary is when
    // that passes the 255 bytes of a name.
    std::string NomeCopiaSicurezza(const std::string& archivio) const;
    // The name of the recovered copy of a ".bak" archive: "X Recuperato.mvq",
    // then "X Recuperato 2.mvq", ... for `numero` 2, 3, ...
    std::string NomeCopiaRecuperata(const std::string& nomeBak, int numero = 1) const;
    // Progress of the ZIP operations (percent, phase 0 start, 1 process, 2 end).
    void ZipForge1OverallProgress(double progresso, int fase);
    // The same for an operation of its own text (the recovered archives).
    static void ProgressoZip(const std::string& operazione, double progresso, int fase);

    // Properties.
    const std::string& NomeFileTmp() const { return nomeFileTmp_; }
    const std::string& PathArchTmp() const { return pathArchTmp_; }
    const std::string& PathExe() const { return pathExe_; }
    // Per-user folders (with trailing separator): settings files, and the
    // folder of new projects and of recovered archives without a project.
    const std::string& CartellaImpostazioni() const { return cartellaImpostazioni_; }
    const std::string& CartellaArchivi() const { return cartellaArchivi_; }
    const std::string& PathArchOrig() const { return pathArchOrig_; }
    const std::string& NomeArch() const { return nomeArch_; }
    const std::string& NomeFile() const { return nomeFile_; }
    void SetNomeFile(const std::string& n) { nomeFile_ = n; }
    const std::string& EstensioneFile() const { return estensioneFile_; }
    const std::string& NomeProgramma() const { return nomeProgramma_; }
    const std::string& DescrizioneProgramma() const { return descrizioneProgramma_; }
    const std::string& ArchTemp() const { return archTemp_; }
    std::vector<std::string>& ElencoUltimiFile() { return elencoUltimiFile_; }
    const std::vector<std::string>& ElencoUltimiFile() const { return elencoUltimiFile_; }
    // The archive was opened while another session of the program holds it:
    // its changes are saved under another name only.
    bool SolaLettura() const { return solaLettura_; }
    // Said in the status bar after an open: the archive was opened without
    // its lock, in a read-only folder ("" when it holds its lock).
    const std::string& AvvisoBlocco() const { return avvisoBlocco_; }
    // The lock this session keeps on its archive while it is open.
    const TBloccoArchivio& Blocco() const { return blocco_; }
    bool FlagModifiche() const { return flagModifiche_; }
    void SetFlagModifiche(bool f);
    bool SceltaOpzioni() const { return sceltaOpzioni_; }
    void SetSceltaOpzioni(bool f) { sceltaOpzioni_ = f; }
    bool EnuovoFile() const { return enuovoFile_; }
    void SetEnuovoFile(bool f) { enuovoFile_ = f; }
    bool FlagCreaFileBak() const { return fFlagCreaFileBak; }
    void SetFlagCreaFileBak(bool f) { fFlagCreaFileBak = f; }
    bool FlagUsaCestino() const { return flagUsaCestino_; }
    void SetFlagUsaCestino(bool f) { flagUsaCestino_ = f; }
    const std::string& ZipOperation() const { return zipOperation_; }
    int NumOpzioni() const { return static_cast<int>(didascalie_.size()); }
    const std::vector<std::string>& Didascalie() const { return didascalie_; }
    const std::vector<bool>& VetOpzDef() const { return vetOpzDef_; }
    // Save options and compression as the last read or chosen.
    const std::vector<bool>& Opzioni() const { return opzioni_; }
    void SetOpzioni(const std::vector<bool>& o, int livello);
    int LivelloCompressione() const { return livello_; }
    const std::vector<vantor::TFiltroFile>& FiltriApertura() const { return filtriApertura_; }
    const std::vector<vantor::TFiltroFile>& FiltriSalvataggio() const { return filtriSalvataggio_; }
    std::string CartellaLavoro() const { return fDirTmpPath + fDirTmpNome; }

    // The dialogs in use (the default goes through vantor::dialoghi()).
    void InstallaDialoghi(std::unique_ptr<TDialoghiArchivio> d);
    TDialoghiArchivio& Dialoghi() { return *dialoghi_; }

private:
    struct TStato {
        std::string nomeFile;
        bool enuovoFile, sceltaOpzioni;
    };
    bool EstensioneValida(const std::string& nome) const;
    std::optional<std::string> NomeStandardDopoEstensione(const std::string& nomeFile) const;
    void SvuotaCartellaLavoro();
    bool ScriviArchivio(int livello, const std::vector<std::string>& esclusioni);
    void CreaCartellaLavoro();
    void RimuoviTemporaneiOrfani() const;
    void ImpostaCartelleUtente();
    void RegistraArchivioCartellaLavoro() const;
    std::string SalvaRecuperato(const std::filesystem::path& sorgente, const std::string& archivio, bool cartella,
                                const std::vector<std::string>& esclusioni) const;

    std::string estensioneFile_, descrizioneProgramma_, nomeProgramma_;
    std::vector<std::string> didascalie_;
    std::vector<bool> vetOpzDef_, opzioni_;
    int livello_ = 9;
    bool fRinominaFiles = true, fFlagCreaFileBak = false, flagUsaCestino_ = false;
    std::string fDirTmpPath, fDirTmpNome, archTemp_;
    std::string zipOperation_;
    bool enuovoFile_ = false, sceltaOpzioni_ = false, flagModifiche_ = false;
    std::string nomeFile_, pathExe_, pathArchOrig_, nomeFileTmp_, pathArchTmp_, nomeArch_;
    std::string cartellaImpostazioni_, cartellaArchivi_;
    // The archive whose project is in the working folder (for a failed open).
    std::string nomeFileCaricato_;
    std::vector<std::string> elencoUltimiFile_;
    std::vector<vantor::TFiltroFile> filtriApertura_, filtriSalvataggio_;
    std::unique_ptr<TDialoghiArchivio> dialoghi_;
    TAmbienteArchivi ambiente_;
    TBloccoArchivio blocco_;
    bool solaLettura_ = false;
    std::string avvisoBlocco_;
};

// Letter case folded as the archive manager compares names.
using vantor::Maiuscolo;

} // namespace app
