#include "app/results/UReazioniProgetto.h"

#include "app/archive/UGestioneArchivi.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Zip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace app {

namespace {

const TVersionePrecedente kVersioni[NumVersioniPrecedenti] = {
    {"", 0, 0},           {"20.x", 27, 8},  {"21.x", 30, 8},  {"22.x", 36, 8},
    {"23.x", 41, 9},      {"24.x Versione Old", 47, 9},       {"25.x", 59, 11},
    {"26.0", 74, 16},     {"26.2", 77, 17}, {"27.x", 79, 19}, {"28.0", 92, 28},
    {"28.1", 93, 30},     {"29.x", 93, 33}, {"30.3", 100, 33}, {"30.4", 101, 40},
    {"32.*", 104, 41},
};

const std::vector<std::string> kMaschereCalcolo = {"*.Calcolazione*", "*.calcolazioneMur", "*.inviluppi",
                                                   "*.inviluppiTel", "*.iet"};
const std::vector<std::string> kMaschereCatCin = {"*.calcCatCin", "*.calMurCatCin"};
const std::vector<std::string> kMaschereVerifiche = {
    "*.Campate",      "*.Campate2",      "*.PannIrrig",     "*.ArchiTravi",    "*.archivolte",   "*.volte",
    "*.archi",        "*.Colonne",       "*.NodiStru",      "*.NodiGerRes",    "*.ColonneMod",   "*.GerResRis",
    "*.Pilastrate",   "*.TabPil",        "*.Pareti",        "*.Pareti_RisVer", "*.Platee",       "*.PlateeRis",
    "*.Travate",      "*.FerriTelaioMOD", "*.FerriTravate", "*.DistintaFerri", "*.DistintaFerriRec", "*.Plinti", "*.Tamponamenti",
    "*.PlintiGlob",   "*.PlintiGlob2",   "*.SolaiTC",       "*.StcRis",        "*.Balconi",      "*.BalRis",
    "*.CtrlStru",     "*.Eq_Globale",    "*.VerificaSLD",   "*.VerificaSLD2",  "*.VerificaSLO2", "*.VerificaSLEr2",
    "*.VerificaSLEf2", "*.VerificaSLEq2", "*.VerificaSLD3", "*.VerificaSLO3",  "*.VerificaSLEr3", "*.VerificaSLEf3",
    "*.VerificaSLEq3", "*.VerificaBeam", "*.FacciateMur",   "*.SIERC",         "*.DatiSierc",
    "*.ColonneMomMin", "*.NodiStaffe", "*.NodiStruPassi", "*.TimbroVerifiche", "*.VerificheInCorso"};

// The files of a check set (deleted with the checks; left out of the copy
// of a folder whose check run did not end).
const char* const kSuffissiVerifiche[] = {
        ".Campate",      ".Campate2",      ".TabTraSer",     ".TabTraRepBeam", ".TabTraTbs2",    ".TabTraTbs",
        ".PannIrrig",    ".ArchiTravi",    ".archivolte",    ".volte",         ".archi",         ".Colonne",
        ".NodiStru",     ".NodiGerRes",    ".ColonneMod",    ".GerResRis",     ".ColonneMomMin", ".NodiStaffe",    ".Pareti",        ".Pareti_RisVer",
        ".Platee",       ".PlateeRis",     ".Plinti",        ".Tamponamenti",  ".PlintiGlob",    ".PlintiGlob2",
        ".SolaiTC",      ".StcRis",        ".Balconi",       ".BalRis",        ".CtrlStru",      ".Eq_Globale",
        ".VerificaSLD",  ".VerificaSLD2",  ".VerificaSLO2",  ".VerificaSLEr2", ".VerificaSLEf2", ".VerificaSLEq2",
        ".VerificaSLD3", ".VerificaSLO3",  ".VerificaSLEr3", ".VerificaSLEf3", ".VerificaSLEq3", ".VerificaBeam",
        ".FerriMurArm",  ".Ovrum",         ".SIERC",         ".NodiStruPassi", ".TimbroVerifiche", ".VerificheInCorso"};
const char* const kSuffissiVerificheDerivati[] = {".Travate", ".Pilastrate", ".ImpGeo", ".SismaBonus_raw",
                                                  ".SismaBonus_txt"};

// The masks of a check set for a copy of the working folder: the save's
// masks of the check results, every check file and the derived ones.
std::vector<std::string> MaschereInsiemeVerifiche()
{
    std::vector<std::string> m = kMaschereVerifiche;
    for (const char* s : kSuffissiVerifiche)
        m.push_back(std::string("*") + s);
    for (const char* s : kSuffissiVerificheDerivati)
        m.push_back(std::string("*") + s);
    m.push_back("*.Carpenteria_*");
    std::sort(m.begin(), m.end());
    m.erase(std::unique(m.begin(), m.end()), m.end());
    return m;
}

bool Esiste(const std::string& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The first int32 of a file whose first record (of `record` bytes) can be
// read whole; nothing when the file is missing or shorter.
std::optional<int32_t> PrimoIntero(const std::string& p, std::size_t record = 4)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<char> b(record < 4 ? 4 : record);
    if (!in.read(b.data(), static_cast<std::streamsize>(b.size())))
        return std::nullopt;
    const auto* u = reinterpret_cast<const unsigned char*>(b.data());
    return static_cast<int32_t>(u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24);
}

void Cancella(const std::string& p)
{
    std::error_code ec;
    fs::remove(p, ec);
}

} // namespace

const TVersionePrecedente& VersioniPrecedenti(int indice)
{
    if (indice < 0 || indice >= NumVersioniPrecedenti)
        throw vantor::ERangeError("VersioniPrecedenti[" + std::to_string(indice) + "]");
    return kVersioni[indice];
}

TReazioniProgetto::TReazioniProgetto(TGestioneArchivi& gestione) : g_(gestione) {}

void TReazioniProgetto::Collega()
{
    g_.FOnEventSalvaFiles = [this](bool e, const std::vector<bool>& o, std::vector<std::string>& v, int f) {
        GestioneSalvaFiles(e, o, v, f);
    };
    g_.FOnEventLeggeFiles = [this](bool f) { GestioneLeggeFiles(f); };
    g_.FOnEventNuoviFiles = [this] { GestioneNuoviFiles(); };
    g_.FOnEventApriFiles = [this] { GestioneApriFiles(); };
    g_.FOnEventFileIncompleti = [this](const fs::path& cartella) { return MaschereRisultatiIncompleti(cartella); };
    g_.FOnEventNotaRecupero = [this](const fs::path& cartella) { return NotaRecupero(cartella); };
    // Without its model an archive is no project: it is refused whole
    // rather than opened as a new one (when the project reads a model).
    g_.VociRichieste = [this] {
        std::vector<std::pair<std::string, std::string>> v;
        if (aganci.ApriModello)
            v.emplace_back("Modello", "il modello della struttura");
        return v;
    };
}

std::vector<std::string> TReazioniProgetto::MaschereRisultatiIncompleti(const fs::path& cartella) const
{
    // A calculation killed in the middle leaves its previous results set
    // aside and a part of the new ones: neither is a result set of the model.
    // The checks made on the results left out go with them. A check run
    // killed in the middle leaves the records of a part of the elements:
    // the copy holds the last complete check set or none.
    std::vector<std::string> m;
    const bool calcolo = CalcoloInterrotto(cartella);
    if (calcolo)
        m = kMaschereCalcolo;
    if (calcolo || checkdata::InsiemeVerifiche(cartella / ("Archivio." + g_.EstensioneFile())) ==
                       checkdata::TInsiemeVerifiche::Incompleto) {
        const auto v = MaschereInsiemeVerifiche();
        m.insert(m.end(), v.begin(), v.end());
    }
    return m;
}

bool TReazioniProgetto::CalcoloInterrotto(const fs::path& cartella) const
{
    std::error_code ec;
    return fs::is_directory(cartella / ("Archivio." + g_.EstensioneFile() + calcrun::SuffissoRisultatiPrecedenti), ec);
}

std::string TReazioniProgetto::NotaRecupero(const fs::path& cartella) const
{
    if (CalcoloInterrotto(cartella))
        return "senza risultati né verifiche: il calcolo è stato interrotto";
    switch (checkdata::InsiemeVerifiche(cartella / ("Archivio." + g_.EstensioneFile()))) {
    case checkdata::TInsiemeVerifiche::Completo: return "con le verifiche dell'ultima esecuzione completa";
    // Records of an archive of an earlier release, as it held them.
    case checkdata::TInsiemeVerifiche::SenzaTimbro: return "con le verifiche come erano nell'archivio";
    case checkdata::TInsiemeVerifiche::Incompleto: return "senza verifiche: l'ultima esecuzione delle verifiche è stata interrotta";
    case checkdata::TInsiemeVerifiche::Nessuno: break;
    }
    return {};
}

bool TReazioniProgetto::NuovoFile(bool durisol)
{
    archivioDurisol = durisol;
    return g_.NuovoFile();
}

bool TReazioniProgetto::SalvaFile(bool escludi, bool salvaConNome, int flagVersionePrec)
{
    // A plain save of an archive that has its name writes it in place with
    // the options last chosen: the dialog (and its question whether to
    // overwrite the very archive open) belongs to "Salva con nome" and to a
    // new archive.
    if (!salvaConNome)
        g_.SetSceltaOpzioni(false);
    const TStatoModelloArchivio s = Stato();
    const bool esito = g_.SalvaFile(escludi, salvaConNome, s.versioneModelloLetta, s.versioneModelloCorrente,
                                    flagVersionePrec);
    if (esito && !escludi && aganci.AbilitaSalva)
        aganci.AbilitaSalva(false);
    return esito;
}

bool TReazioniProgetto::SalvaConNome()
{
    g_.SetSceltaOpzioni(true);
    return SalvaFile(false, true, 0);
}

void TReazioniProgetto::SalvaFileImportato(const std::string& nomeFile)
{
    g_.SetSceltaOpzioni(false);
    g_.SetEnuovoFile(false);
    g_.SetNomeFile(nomeFile);
    SalvaFile(false, false, 0);
    g_.SetSceltaOpzioni(true);
}

TStatoModelloArchivio TReazioniProgetto::Stato() const
{
    return aganci.StatoModello ? aganci.StatoModello() : TStatoModelloArchivio{};
}

void TReazioniProgetto::Azzera(TStatoDaAzzerare s) const
{
    if (aganci.AzzeraStato)
        aganci.AzzeraStato(s);
}

std::vector<std::string> TReazioniProgetto::MaschereEscluse(bool escludi, const std::vector<bool>& opzioni,
                                                            const std::string& nomeFileTmp)
{
    auto spento = [&](std::size_t i) { return escludi || i >= opzioni.size() || !opzioni[i]; };
    std::vector<std::string> m;
    auto aggiungi = [&](const std::vector<std::string>& g) { m.insert(m.end(), g.begin(), g.end()); };
    if (spento(0))
        aggiungi(kMaschereCalcolo);
    aggiungi(kMaschereCatCin);
    if (spento(1))
        aggiungi(kMaschereVerifiche);
    if (spento(2))
        m.push_back(fs::path(nomeFileTmp + ".rtf").filename().string());
    if (spento(3))
        m.push_back("*.Carpenteria_*");
    if (spento(4))
        aggiungi({"*.3dUnioniN", "*.3dUnioniT", "*.3dUnioniU"});
    if (spento(5))
        aggiungi({"*.Unione*.rtf", "*.Unione*.dxf"});
    return m;
}

void TReazioniProgetto::GestioneSalvaFiles(bool escludi, const std::vector<bool>& opzioni,
                                           std::vector<std::string>& esclusi, int flagUtente)
{
    const TVersionePrecedente& v = VersioniPrecedenti(flagUtente);
    const std::string& tmp = g_.NomeFileTmp();
    if (aganci.SalvaModello)
        aganci.SalvaModello(tmp, v.VersioneModello);
    if (aganci.ScriviPreferenzeVerifiche)
        aganci.ScriviPreferenzeVerifiche(tmp + ".PreferenzeVerifiche", v.VersionePreferenze);
    if (aganci.SalvaPreferenzeGraficizzazione)
        aganci.SalvaPreferenzeGraficizzazione(tmp);
    visualizzaNomeFileControlli();
    CreaFilePreviewTxt(tmp);
    CreaFilePreviewBmp(tmp);
    const auto m = MaschereEscluse(escludi, opzioni, tmp);
    esclusi.insert(esclusi.end(), m.begin(), m.end());
}

void TReazioniProgetto::GestioneLeggeFiles(bool)
{
    const std::string& tmp = g_.NomeFileTmp();
    modificatoInApertura = false;
    if (aganci.ApriModello) {
        std::string messaggio;
        const int esito = aganci.ApriModello(tmp, vecchiaNormativaConvertita, messaggio);
        modificatoInApertura = esito == 1 && aganci.ModelloModificatoInApertura && aganci.ModelloModificatoInApertura();
        if (esito == 1) {
            vantor::dialoghi().Messaggio(messaggio, vantor::TTipoMessaggio::Avviso);
            if (g_.CursoreAttesa)
                g_.CursoreAttesa(false);
        } else if (esito != 0) {
            vantor::dialoghi().Messaggio(messaggio, vantor::TTipoMessaggio::Errore);
            if (g_.CursoreAttesa)
                g_.CursoreAttesa(false);
            archivioDurisol = false;
            g_.NuovoFile();
            return;
        }
    }
    visualizzaNomeFileControlli();
    if (aganci.AbilitaSalva)
        aganci.AbilitaSalva(vecchiaNormativaConvertita || modificatoInApertura);
    if (!FileCalcoloValidi()) {
        Azzera(TStatoDaAzzerare::Calcolo);
        EliminaFileCalcolo();
    }
    if (!FileCalcoloValidi() || !FileVerificheValidi()) {
        Azzera(TStatoDaAzzerare::Verifiche);
        if (Stato().valutazionePGA)
            Azzera(TStatoDaAzzerare::Calcolo);
        EliminaFileVerifiche();
    }
    if (!FileCalcoloValidi() || !FileGraficizzazioneValidi()) {
        Azzera(TStatoDaAzzerare::Graficizzazione);
        EliminaFileGraficizzazione();
    }
    // Joints stored without the results they were designed on stay, to be
    // checked again; a joints' file that cannot be read as ours goes, but
    // one a later release wrote is the engineer's design: it stays as it
    // is, unread, and the steel joints count as not checked.
    if (const int32_t recente = nubrel::VersioneUnioniPiuRecente(tmp); recente != 0) {
        Azzera(TStatoDaAzzerare::Unioni);
        vantor::dialoghi().Messaggio(nubrel::TestoUnioniPiuRecenti(nubrel::FileUnioniDiForza(tmp), recente),
                                     vantor::TTipoMessaggio::Avviso);
    } else if (!FileUDFValidi()) {
        Azzera(TStatoDaAzzerare::Unioni);
        EliminaFileUDF("il file delle unioni non è della versione che il programma legge");
    } else if (!FileCalcoloValidi()) {
        Azzera(TStatoDaAzzerare::Unioni);
        SegnaUnioniDaVerificare();
    }
    Azzera(TStatoDaAzzerare::Ulteriore);
    if (aganci.LeggiPreferenzeVerifiche)
        aganci.LeggiPreferenzeVerifiche(tmp);
    if (aganci.LeggiPreferenzeGraficizzazione)
        aganci.LeggiPreferenzeGraficizzazione(tmp);
    if (aganci.NotificaEditor3D)
        aganci.NotificaEditor3D(13);
}

void TReazioniProgetto::GestioneNuoviFiles()
{
    if (aganci.NuovoModello)
        aganci.NuovoModello(archivioDurisol);
    if (aganci.ImpostaPreferenzeVerificheDefault)
        aganci.ImpostaPreferenzeVerificheDefault();
    visualizzaNomeFileControlli();
    if (aganci.NotificaEditor3D)
        aganci.NotificaEditor3D(14);
}

void TReazioniProgetto::GestioneApriFiles()
{
    if (vecchiaNormativaConvertita || modificatoInApertura)
        g_.SetFlagModifiche(true);
    modificatoInApertura = false;
    // A save shows its new name while it writes; when the name was refused
    // or the write failed the project keeps its old name, and so do the
    // title and the status bar.
    visualizzaNomeFileControlli();
}

bool TReazioniProgetto::FileCalcoloValidi() const
{
    const std::string& tmp = g_.NomeFileTmp();
    const std::string calc = tmp + ".calcolazione";
    if (!Esiste(calc) || !aganci.CalcoloLineareValido || !aganci.CalcoloLineareValido(calc))
        return false;
    const TStatoModelloArchivio s = Stato();
    if (!s.valutazionePGA)
        return true;
    if (s.tipoAnalisi == 2)
        return Esiste(calc + SuffissoCalcoloNonLineare) && aganci.CalcoloNonLineareValido &&
               aganci.CalcoloNonLineareValido(calc);
    const std::string pga = tmp + ".calcolazionePGA";
    return Esiste(pga) && aganci.CalcoloPGAValido && aganci.CalcoloPGAValido(pga);
}

bool TReazioniProgetto::FileVerificheValidi() const
{
    const std::string& tmp = g_.NomeFileTmp();
    const auto sld = PrimoIntero(tmp + ".VerificaSLD", 2081);
    bool risultato = sld && *sld == 288;
    const TStatoModelloArchivio s = Stato();
    if (s.valutazionePGA)
        return s.tipoAnalisi == 2 ? true : risultato;
    auto versione = [](const std::function<int(const std::string&)>& f, const std::string& p) {
        if (f)
            return f(p);
        const auto v = PrimoIntero(p);
        return v ? static_cast<int>(*v) : -1;
    };
    if (risultato) {
        const std::string ctrl = tmp + ".CtrlStru";
        risultato = Esiste(ctrl) && versione(aganci.VersioneCtrlStru, ctrl) == 3;
        const std::string eq = tmp + ".Eq_Globale";
        if (risultato && Esiste(eq))
            risultato = versione(aganci.VersioneEquilibrioGlobale, eq) == 1;
    }
    return risultato;
}

bool TReazioniProgetto::FileGraficizzazioneValidi() const
{
    const auto v = PrimoIntero(g_.NomeFileTmp() + ".Graficizzazione", 404);
    return v && *v == 14;
}

bool TReazioniProgetto::FileUDFValidi() const
{
    // A file too short to hold its version is as stale as a wrong version.
    const auto v = PrimoIntero(g_.NomeFileTmp() + ".UnioniDiForza");
    return v && *v == 10;
}

void TReazioniProgetto::visualizzaNomeFileControlli() const
{
    if (aganci.MostraNomeFile)
        aganci.MostraNomeFile(g_.NomeFile());
}

void TReazioniProgetto::EliminaFileCalcolo() const
{
    const std::string& tmp = g_.NomeFileTmp();
    vantor::KillFile(tmp + ".calcolazione*", false);
    vantor::KillFile(tmp + ".inviluppi", false);
    vantor::KillFile(tmp + ".inviluppiTel", false);
    vantor::KillFile(tmp + ".iet", false);
    EliminaFileVerifiche();
}

void TReazioniProgetto::EliminaFileCalcoloCatCin() const
{
    const std::string& tmp = g_.NomeFileTmp();
    Cancella(tmp + ".calcCatCin");
    Cancella(tmp + ".calMurCatCin");
}

void TReazioniProgetto::EliminaFileUDF(const std::string& motivo) const
{
    const std::string& tmp = g_.NomeFileTmp();
    // Never silently: the joints' window says they were dropped.
    if (motivo.empty())
        nubrel::SegnaUnioniAnnullate(tmp);
    else
        nubrel::SegnaUnioniAnnullate(tmp, motivo);
    // A later release's joints' file is never deleted here.
    const bool recente = nubrel::VersioneUnioniPiuRecente(tmp) != 0;
    for (const char* s : {".3dUnioniN", ".3dUnioniT", ".3dUnioniU", ".3dQuillet", ".UnioniDiForza"})
        if (!recente || std::string_view(s) != ".UnioniDiForza")
            Cancella(tmp + s);
    const fs::path lavoro = g_.PathArchTmp();
    std::error_code ec;
    // The timber joints designed on the old geometry go with the joints'
    // file; a mark left in their place (or not yet read) tells the
    // designer's window that they are to be designed again. What else the
    // engineer keeps in the designer's folder stays there, with the folder.
    const bool legno = fs::exists(nubrel::FileDatiUnioniLegno(lavoro), ec) ||
                       fs::exists(nubrel::FileUnioniLegnoAnnullate(lavoro), ec);
    const auto esito = nubrel::EliminaFileProgettistaLegno(lavoro);
    if (legno)
        nubrel::SegnaUnioniLegnoAnnullate(lavoro);
    vantor::KillFile(tmp + ".Unione*.rtf", false);
    vantor::KillFile(tmp + ".Unione*.dxf", false);
    // Only a file of the designer's that stays is an error, said once
    // everything else is gone.
    if (const auto t = nubrel::TestoFileLegnoNonEliminati(lavoro, esito); !t.empty())
        throw vantor::EErroreIO(t);
}

void TReazioniProgetto::EliminaFileVerifiche() const
{
    const std::string& tmp = g_.NomeFileTmp();
    for (const char* s : kSuffissiVerifiche)
        Cancella(tmp + s);
    // Under non-linear static analysis the SI-ERC data stay.
    if (Stato().tipoAnalisi != 2)
        Cancella(tmp + ".DatiSierc");
    vantor::KillFile(tmp + ".Carpenteria_*", false);
    for (const char* s : kSuffissiVerificheDerivati)
        Cancella(tmp + s);
    EliminaFileGraficizzazione();
    // The joints are the engineer's design: kept, to be checked again.
    SegnaUnioniDaVerificare();
}

void TReazioniProgetto::SegnaUnioniDaVerificare() const
{
    // A mark that cannot be written is said; the reset goes on, the
    // joints untouched.
    try {
        nubrel::SegnaUnioniDaVerificare(g_.NomeFileTmp(), nubrel::MotivoUnioniDaVerificareRisultati);
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}


void TReazioniProgetto::EliminaFileGraficizzazione() const
{
    const std::string& tmp = g_.NomeFileTmp();
    for (const char* s : {".DistintaFerri", ".DistintaFerriRec", ".TabPil", ".FerriTelaioMOD", ".FacciateMur", ".FerriTravate"})
        Cancella(tmp + s);
}

std::vector<std::string> TReazioniProgetto::RighePreview(const TDatiAnteprima& d)
{
    std::string oggetto;
    for (std::size_t i = 0; i < d.oggetto.size(); ++i)
        oggetto += (i ? " " : "") + vantor::Rifila(d.oggetto[i], " \t");
    return {"Fili   : " + std::to_string(d.numFili) + "        Piani  : " + std::to_string(d.numPiani),
            "",
            "Data   : " + d.data,
            "Comune : " + vantor::Rifila(d.comune, " \t"),
            "Prov.  : " + vantor::Rifila(d.provincia, " \t"),
            "Comm.  : " + vantor::Rifila(d.committente, " \t"),
            "",
            "Ogg : " + oggetto,
            "",
            "Programma Vers 2026.1.1"};
}

void TReazioniProgetto::CreaFilePreviewTxt(const std::string& base) const
{
    const TDatiAnteprima d = aganci.DatiAnteprima ? aganci.DatiAnteprima() : TDatiAnteprima{};
    std::string testo;
    for (const auto& r : RighePreview(d))
        testo += r + "\r\n";
    const std::string ansi = vantor::Utf8ToAnsi(testo);
    vantor::SalvaFileSicuro(base + ".Preview.txt", ansi.data(), ansi.size());
}

void TReazioniProgetto::CreaFilePreviewBmp(const std::string& base) const
{
    if (aganci.SalvaBMP3D)
        aganci.SalvaBMP3D(base + ".Preview.bmp", 300, 300);
}

} // namespace app
