#include "app/archive/UGestioneArchivi.h"

#include "app/archive/UBloccoArchivio.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Zip.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vantor::dialoghi;
using vantor::TRisposta;
using vantor::TTipoMessaggio;

namespace app {

namespace {

std::string ConSeparatore(std::string s)
{
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

// Folder part of a path with its trailing separator ("" when none).
std::string CartellaDi(const std::string& p)
{
    const auto i = p.find_last_of('/');
    return i == std::string::npos ? std::string() : p.substr(0, i + 1);
}

std::string NomeDi(const std::string& p)
{
    const auto i = p.find_last_of('/');
    return i == std::string::npos ? p : p.substr(i + 1);
}

std::string EstensioneDi(const std::string& p)
{
    const std::string n = NomeDi(p);
    const auto i = n.find_last_of('.');
    return i == std::string::npos ? std::string() : n.substr(i);
}

// The first bytes of s, at most n, not cutting a UTF-8 character.
std::string InizioUtf8(const std::string& s, std::size_t n)
{
    if (s.size() <= n)
        return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

// The archive's name as its save temporary carries it. Around it go ".~",
// the process, the counter, ".tmp" and the ZIP library's own ".XXXXXX": a
// name past 200 bytes keeps its start, a hash of the whole and its
// extension, so that the temporary stays within the 255 bytes of a name
// (the save of an archive named near that limit failed) and a killed save's
// leftover is still told apart and recognised as this archive's.
std::string NomeInTemporaneo(const std::string& nome)
{
    if (nome.size() <= 200)
        return nome;
    std::string est = EstensioneDi(nome);
    if (est.size() > 16)
        est.clear();
    return InizioUtf8(nome, 170) + "~" + app::ImprontaNome(nome) + est;
}

bool Vuoto(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// Restores the default cursor however an operation ends.
class TCursore {
public:
    explicit TCursore(const std::function<void(bool)>& f) : f_(f)
    {
        if (f_)
            f_(true);
    }
    ~TCursore() { Rilascia(); }
    void Rilascia()
    {
        if (f_ && attivo_)
            f_(false);
        attivo_ = false;
    }

private:
    const std::function<void(bool)>& f_;
    bool attivo_ = true;
};

std::string TestoFile(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// Lines of a text file kept by a string list: UTF-8 with a byte-order mark,
// else ANSI (Windows-1252); a file without mark that is valid UTF-8 and not
// plain ASCII is taken as UTF-8, as a Linux user may have edited it.
std::vector<std::string> LeggiRigheTesto(const fs::path& p)
{
    std::string t = TestoFile(vantor::CaricaFile(p));
    bool utf8 = false;
    if (t.size() >= 3 && static_cast<uint8_t>(t[0]) == 0xEF && static_cast<uint8_t>(t[1]) == 0xBB &&
        static_cast<uint8_t>(t[2]) == 0xBF) {
        t.erase(0, 3);
        utf8 = true;
    } else {
        utf8 = vantor::AnsiToUtf8(vantor::Utf8ToAnsi(t)) == t;
    }
    if (!utf8)
        t = vantor::AnsiToUtf8(t);
    std::vector<std::string> righe;
    std::istringstream in(t);
    std::string r;
    while (std::getline(in, r)) {
        if (!r.empty() && r.back() == '\r')
            r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

std::atomic<unsigned> contatoreTemporanei{0};

// The working folder "X" names the process that owns it in "X.pid", beside it.
std::string FileProprietario(const std::string& cartella) { return cartella + ".pid"; }

long LeggiPid(const fs::path& f)
{
    std::ifstream in(f);
    long pid = 0;
    in >> pid;
    return in ? pid : 0;
}

// The archive recorded in the owner file ("" for a project never saved).
std::string LeggiArchivioRegistrato(const fs::path& f)
{
    std::ifstream in(f);
    std::string pid, nuovo, archivio;
    std::getline(in, pid);
    std::getline(in, nuovo);
    std::getline(in, archivio);
    return nuovo == "0" ? archivio : std::string();
}

bool Dentro(const fs::path& p, const fs::path& cartella)
{
    auto a = p.begin();
    for (auto b = cartella.begin(); b != cartella.end(); ++b, ++a)
        if (a == p.end() || *a != *b)
            return false;
    return true;
}

// ".~Casa.mvq.<pid>.<n>.tmp" of a save, or the ZIP library's own temporary
// of that file, ".~Casa.mvq.<pid>.<n>.tmp.XXXXXX": the pid, or 0 when the
// name is neither. `archivio` receives the archive's name ("Casa.mvq").
long PidTemporaneoSalvataggio(const std::string& n, const std::string& estensione, std::string& archivio)
{
    if (n.rfind(".~", 0) != 0)
        return 0;
    std::string resto = n;
    const auto t = resto.rfind(".tmp");
    if (t == std::string::npos)
        return 0;
    const std::string coda = resto.substr(t + 4);
    if (!coda.empty() && (coda.size() != 7 || coda[0] != '.'))
        return 0;
    resto.erase(t);
    // resto: ".~Casa.mvq.<pid>.<n>"
    const auto k2 = resto.rfind('.');
    if (k2 == std::string::npos || k2 < 3)
        return 0;
    const auto k1 = resto.rfind('.', k2 - 1);
    if (k1 == std::string::npos || k1 < 2)
        return 0;
    const std::string pid = resto.substr(k1 + 1, k2 - k1 - 1), num = resto.substr(k2 + 1);
    auto cifre = [](const std::string& x) {
        return !x.empty() && std::all_of(x.begin(), x.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    if (!cifre(pid) || !cifre(num) || pid.size() > 9)
        return 0;
    archivio = resto.substr(2, k1 - 2);
    if (Maiuscolo(EstensioneDi(archivio)) != "." + Maiuscolo(estensione))
        return 0;
    return std::atol(pid.c_str());
}

} // namespace


// ---------------------------------------------------------------------------
// Dialogs

std::optional<fs::path> TDialoghiArchivio::ScegliSalvataggio(TRichiestaSalvataggio& r)
{
    return dialoghi().ScegliFileDaSalvare("Salva archivio", r.filtri, r.iniziale);
}

std::optional<fs::path> TDialoghiArchivio::ScegliApertura(const fs::path& iniziale,
                                                          const std::vector<vantor::TFiltroFile>& filtri)
{
    return dialoghi().ScegliFileDaAprire("Apri archivio", filtri, iniziale);
}

// ---------------------------------------------------------------------------
// Creation and destruction

TGestioneArchivi::TGestioneArchivi(const std::string& estensioneFile, const std::string& descrizioneProgramma,
                                   const std::vector<std::string>& VetOpzSalva, const std::vector<bool>& VetOpzDefault,
                                   bool flagCreaFileBak, bool flagUsaCestino, TAmbienteArchivi ambiente)
    : descrizioneProgramma_(descrizioneProgramma), didascalie_(VetOpzSalva), fFlagCreaFileBak(flagCreaFileBak),
      flagUsaCestino_(flagUsaCestino), dialoghi_(std::make_unique<TDialoghiArchivio>()), ambiente_(std::move(ambiente))
{
    vetOpzDef_.assign(didascalie_.size(), false);
    for (std::size_t i = 0; i < vetOpzDef_.size() && i < VetOpzDefault.size(); ++i)
        vetOpzDef_[i] = VetOpzDefault[i];
    opzioni_ = vetOpzDef_;

    const fs::path exe = vantor::FileEseguibile();
    pathExe_ = ConSeparatore(ambiente_.pathExe.empty() ? exe.parent_path().string() : ambiente_.pathExe);
    nomeProgramma_ = ambiente_.nomeProgramma;
    if (nomeProgramma_.empty()) {
        nomeProgramma_ = exe.stem().string();
        // The program file is lower case on Linux; the product keeps its spelling.
        if (Maiuscolo(nomeProgramma_) == Maiuscolo(descrizioneProgramma_))
            nomeProgramma_ = descrizioneProgramma_;
    }
    SettaEstensione(nomeProgramma_, estensioneFile);
    ImpostaCartelleUtente();
    CreaCartellaLavoro();
    SetFlagModifiche(false);
    if (fs::exists(cartellaImpostazioni_ + "UltimiFile.dat")) {
        CaricaElencoUltimiFile();
        PulisciElencoUltimiFile();
    }
}

void TGestioneArchivi::ImpostaCartelleUtente()
{
    // Settings beside the program were shared by every user and every
    // running copy, and lost on a read-only installation.
    const bool exeDato = !ambiente_.pathExe.empty();
    auto scegli = [&](const fs::path& data, const fs::path& xdg) {
        if (!data.empty())
            return ConSeparatore(data.string());
        return exeDato ? pathExe_ : ConSeparatore((xdg / descrizioneProgramma_).string());
    };
    cartellaImpostazioni_ = scegli(ambiente_.cartellaImpostazioni, vantor::CartellaConfigurazioneUtente());
    cartellaArchivi_ = scegli(ambiente_.cartellaDati, vantor::CartellaDatiUtente()) + "Archivi/";
    std::error_code ec;
    fs::create_directories(cartellaImpostazioni_, ec);
    // The files of earlier releases are taken over once.
    for (const char* f : {"UltimiFile.dat", "OpzioniSalvataggio2.dat"})
        vantor::FileImpostazioniUtente(cartellaImpostazioni_, pathExe_, f);
    if (!fs::exists(cartellaImpostazioni_ + "OpzioniSalvataggio2.dat", ec))
        vantor::FileImpostazioniUtente(cartellaImpostazioni_, pathExe_, "OpzioniSalvataggio.dat");
}

void TGestioneArchivi::CreaCartellaLavoro()
{
    fDirTmpPath = ConSeparatore(ambiente_.cartellaTemp.empty() ? vantor::CartellaTemp() : ambiente_.cartellaTemp);
    char data[64];
    const std::time_t t = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", &tmv);
    std::string nome = nomeProgramma_ + " " + data;
    for (char& c : nome)
        if (c == '/' || c == ':' || c == '.')
            c = '-';
    // mkdir is the uniqueness test: two programs started in the same second
    // cannot both create the same folder.
    for (int n = 0;; ++n) {
        std::string candidato = nome + (n == 0 ? std::string() : "(" + std::to_string(n) + ")");
        const auto a = candidato.find_first_not_of(' ');
        const auto b = candidato.find_last_not_of(' ');
        candidato = a == std::string::npos ? std::string() : candidato.substr(a, b - a + 1);
        std::error_code ec;
        if (fs::exists(fDirTmpPath + candidato, ec))
            continue;
        if (::mkdir((fDirTmpPath + candidato).c_str(), 0700) == 0 || n > 1000) {
            fDirTmpNome = candidato;
            break;
        }
        if (errno != EEXIST) {
            // Not creatable (a failure is not reported here: later writes fail).
            fDirTmpNome = candidato;
            break;
        }
    }
    archTemp_ = fDirTmpPath + fDirTmpNome + "/";
    std::ofstream(FileProprietario(fDirTmpPath + fDirTmpNome)) << ::getpid() << "\n";
}

void TGestioneArchivi::RegistraArchivioCartellaLavoro() const
{
    // Beside the pid: the project's archive, so that a recovery after a kill
    // can name the recovered copy after it and put it beside it.
    const std::string testo = std::to_string(::getpid()) + "\n" + (enuovoFile_ ? "1" : "0") + "\n" + nomeFile_ + "\n";
    try {
        vantor::SalvaFileSicuro(FileProprietario(fDirTmpPath + fDirTmpNome), testo.data(), testo.size());
    } catch (const vantor::EMovra&) {
        // Without it a recovery names the copy after the working folder.
    }
}

std::string TGestioneArchivi::SalvaRecuperato(const fs::path& sorgente, const std::string& archivio, bool cartella,
                                              const std::vector<std::string>& esclusioni) const
{
    // "Casa Recuperato.mvq" beside "Casa.mvq", then "Casa Recuperato 2.mvq",
    // ...: an earlier recovered copy is never overwritten (the link fails on
    // an existing name). A project never saved, or a folder that cannot be
    // written, gives the copy to the user's projects folder.
    std::error_code ec;
    std::string base = NomeDi(archivio);
    if (EstensioneValida(base))
        base.erase(base.size() - estensioneFile_.size() - 1);
    std::vector<std::string> cartelle;
    if (!Vuoto(archivio))
        cartelle.push_back(CartellaDi(archivio));
    else
        base = sorgente.filename().string();
    cartelle.push_back(cartellaArchivi_);
    // " Recuperato 1000." and the extension must still fit in a name.
    base = InizioUtf8(base, 255 - 18 - estensioneFile_.size());
    std::string ultimoErrore;
    // Packing a large project takes a while: the shared progress dialog says
    // what is being written, as for the other archive operations.
    const std::string operazione =
        "Salvataggio dell'archivio recuperato \"" + base + " Recuperato." + estensioneFile_ + "\"";
    struct TChiudiProgresso {
        ~TChiudiProgresso() { vantor::progresso().Close(); }
    } chiudi;
    for (const auto& dove : cartelle) {
        fs::create_directories(dove, ec);
        // Named as a save's temporary, so that a kill now leaves a file the
        // next start recognises.
        const std::string temporaneo = dove + ".~" + NomeInTemporaneo(base + " Recuperato." + estensioneFile_) + "." +
                                       std::to_string(::getpid()) + "." + std::to_string(contatoreTemporanei++) +
                                       ".tmp";
        try {
            if (cartella) {
                vantor::TOpzioniZip o;
                o.esclusioni = esclusioni;
                o.esclusioni.push_back("~*.*");
                o.nomeMostrato = dove + base + " Recuperato." + estensioneFile_;
                o.progresso = [&operazione](double p, vantor::TFaseZip f) {
                    ProgressoZip(operazione, p, static_cast<int>(f));
                };
                vantor::ZipCreaDaCartella(temporaneo, sorgente, o);
            } else {
                ProgressoZip(operazione, 0, 0);
                fs::copy_file(sorgente, temporaneo, fs::copy_options::overwrite_existing, ec);
                if (ec)
                    throw vantor::EErroreIO("Impossibile scrivere il file \"" + temporaneo + "\": " +
                                            vantor::DescrizioneErroreApi(ec.value()));
            }
            vantor::ZipElenco(temporaneo);
            vantor::ForzaSuDisco(temporaneo, temporaneo);
        } catch (const vantor::EMovra& e) {
            fs::remove(temporaneo, ec);
            ultimoErrore = e.Messaggio();
            continue;
        }
        for (int n = 1; n <= 1000; ++n) {
            const std::string nome = dove + base + " Recuperato" + (n > 1 ? " " + std::to_string(n) : "") + "." +
                                     estensioneFile_;
            if (::link(temporaneo.c_str(), nome.c_str()) == 0) {
                fs::remove(temporaneo, ec);
                vantor::ForzaCartellaSuDisco(dove);
                return nome;
            }
            if (errno != EEXIST)
                break;
        }
        fs::remove(temporaneo, ec);
    }
    throw vantor::EErroreIO(ultimoErrore.empty()
                                ? "Impossibile salvare l'archivio recuperato di \"" + sorgente.string() + "\""
                                : ultimoErrore);
}

int TGestioneArchivi::GestioneCartelleResidue()
{
    struct TResiduo {
        fs::path percorso;
        std::string archivio; // the project's archive ("" when never saved)
        bool cartella;
    };
    std::vector<TResiduo> cartelle, temporanei;
    std::error_code ec;
    const std::string prefisso = nomeProgramma_ + " ";
    for (auto it = fs::directory_iterator(fDirTmpPath, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        const std::string n = it->path().filename().string();
        if (!it->is_directory(e2) || it->is_symlink(e2) || n == fDirTmpNome || n.rfind(prefisso, 0) != 0)
            continue;
        const fs::path pid = FileProprietario(it->path().string());
        if (fs::exists(pid, e2) && !ProcessoVivo(LeggiPid(pid)))
            cartelle.push_back({it->path(), LeggiArchivioRegistrato(pid), true});
    }
    // Interrupted saves leave their temporary archive beside the archive:
    // the folders of the recent archives and of the projects above are
    // looked at.
    std::vector<std::string> dove;
    for (const auto& a : elencoUltimiFile_)
        dove.push_back(CartellaDi(a));
    for (const auto& c : cartelle)
        if (!c.archivio.empty())
            dove.push_back(CartellaDi(c.archivio));
    dove.push_back(cartellaArchivi_);
    std::sort(dove.begin(), dove.end());
    dove.erase(std::unique(dove.begin(), dove.end()), dove.end());
    for (const auto& d : dove) {
        if (Vuoto(d))
            continue;
        ec.clear();
        for (auto it = fs::directory_iterator(d, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code e2;
            std::string archivio;
            const long pid = PidTemporaneoSalvataggio(it->path().filename().string(), estensioneFile_, archivio);
            if (pid > 0 && !ProcessoVivo(pid) && it->is_regular_file(e2) && !it->is_symlink(e2))
                temporanei.push_back({it->path(), d + archivio, false});
        }
    }
    if (cartelle.empty() && temporanei.empty())
        return 0;
    auto perNome = [](const TResiduo& a, const TResiduo& b) { return a.percorso < b.percorso; };
    std::sort(cartelle.begin(), cartelle.end(), perNome);
    std::sort(temporanei.begin(), temporanei.end(), perNome);

    const std::size_t nc = cartelle.size(), nt = temporanei.size();
    std::string testo;
    if (nc == 1)
        testo = "È stata trovata 1 cartella di lavoro di una sessione precedente di " + descrizioneProgramma_ +
                " terminata senza chiudere il programma";
    else if (nc > 1)
        testo = "Sono state trovate " + std::to_string(nc) + " cartelle di lavoro di sessioni precedenti di " +
                descrizioneProgramma_ + " terminate senza chiudere il programma";
    if (nt > 0) {
        const std::string file = nt == 1 ? "1 file temporaneo di un salvataggio interrotto"
                                         : std::to_string(nt) + " file temporanei di salvataggi interrotti";
        if (testo.empty())
            testo = (nt == 1 ? "È stato trovato " : "Sono stati trovati ") + file;
        else
            testo += " e " + file;
    }
    // The pronoun follows what was found: one folder (la), one file (lo),
    // several (li).
    const std::string pr = nc + nt > 1 ? "li" : nc == 1 ? "la" : "lo";
    std::string archivi = cartellaArchivi_;
    if (archivi.size() > 1 && archivi.back() == '/')
        archivi.pop_back();
    testo += ".\nSalvar" + pr + (nc + nt > 1 ? " come archivi recuperati" : " come archivio recuperato") +
             " accanto all'archivio del progetto (Sì), eliminar" + pr + " (No) o lasciar" + pr + " dove " +
             (nc + nt > 1 ? "si trovano" : "si trova") + " (Annulla)?\n" +
             "Un progetto mai salvato è recuperato nella cartella \"" + archivi +
             "\". Un archivio recuperato contiene l'ultimo stato aperto o salvato del progetto, senza i "
             "risultati di un calcolo interrotto, e delle verifiche l'ultima esecuzione completa o nessuna, se "
             "l'ultima è stata interrotta.";
    const TRisposta r = dialoghi().Domanda(testo, true);
    const int trovati = static_cast<int>(nc + nt);
    if (r == TRisposta::Annulla)
        return trovati;
    const bool recupera = r == TRisposta::Si || r == TRisposta::Ok;
    std::vector<std::string> salvati;
    std::vector<TResiduo> tutti = cartelle;
    tutti.insert(tutti.end(), temporanei.begin(), temporanei.end());
    for (const auto& c : tutti) {
        bool togli = true;
        if (recupera && c.cartella) {
            try {
                const std::vector<std::string> incompleti =
                    FOnEventFileIncompleti ? FOnEventFileIncompleti(c.percorso) : std::vector<std::string>{};
                const std::string nota = FOnEventNotaRecupero ? FOnEventNotaRecupero(c.percorso) : std::string();
                salvati.push_back(SalvaRecuperato(c.percorso, c.archivio, true, incompleti) +
                                  (nota.empty() ? "" : " (" + nota + ")"));
            } catch (const vantor::EMovra& e) {
                dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Errore);
                togli = false; // kept: nothing is removed that was not saved
            }
        } else if (recupera) {
            // A temporary that the ZIP library finished holds a whole save
            // (the previous archive may already be in the trash); the
            // library's own partial temporary holds nothing readable.
            bool intero = false;
            try {
                vantor::ZipElenco(c.percorso);
                intero = true;
            } catch (const vantor::EMovra&) {
            }
            if (intero) {
                try {
                    salvati.push_back(SalvaRecuperato(c.percorso, c.archivio, false, {}));
                } catch (const vantor::EMovra& e) {
                    dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Errore);
                    togli = false;
                }
            }
        }
        if (!togli)
            continue;
        if (c.cartella) {
            fs::remove_all(c.percorso, ec);
            fs::remove(FileProprietario(c.percorso.string()), ec);
        } else {
            fs::remove(c.percorso, ec);
        }
    }
    if (!salvati.empty()) {
        std::string elenco;
        for (const auto& a : salvati)
            elenco += "\n" + a;
        dialoghi().Messaggio("Archivi recuperati:" + elenco);
    }
    return trovati;
}

void TGestioneArchivi::RimuoviTemporaneiOrfani() const
{
    // The temporary archive of a save that was killed, or the ZIP library's
    // own temporary of it, superseded by this save.
    const std::string cartella = CartellaDi(nomeFile_);
    std::error_code ec;
    std::vector<fs::path> orfani;
    for (auto it = fs::directory_iterator(cartella.empty() ? "." : cartella, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string archivio;
        const long pid = PidTemporaneoSalvataggio(it->path().filename().string(), estensioneFile_, archivio);
        if (archivio != NomeInTemporaneo(NomeDi(nomeFile_)))
            continue;
        std::error_code e2;
        if (pid > 0 && !ProcessoVivo(pid) && it->is_regular_file(e2) && !it->is_symlink(e2))
            orfani.push_back(it->path());
    }
    for (const auto& f : orfani)
        fs::remove(f, ec);
}

TGestioneArchivi::~TGestioneArchivi()
{
    try {
        ScriviElencoUltimiFile();
    } catch (const std::exception&) {
        // The program's folder may be read-only; the list is then not kept.
    }
    if (PercorsoTemporaneoValido(fDirTmpPath) && !fDirTmpNome.empty()) {
        // The working folder is private to this run: it goes for good.
        std::error_code ec;
        fs::remove_all(fDirTmpPath + fDirTmpNome, ec);
        fs::remove(FileProprietario(fDirTmpPath + fDirTmpNome), ec);
    }
}

void TGestioneArchivi::InstallaDialoghi(std::unique_ptr<TDialoghiArchivio> d)
{
    dialoghi_ = d ? std::move(d) : std::make_unique<TDialoghiArchivio>();
}

void TGestioneArchivi::SetOpzioni(const std::vector<bool>& o, int livello)
{
    for (std::size_t i = 0; i < opzioni_.size() && i < o.size(); ++i)
        opzioni_[i] = o[i];
    livello_ = std::clamp(livello, 0, 9);
}

// ---------------------------------------------------------------------------
// Names

void TGestioneArchivi::AggiornaNomiArchivio()
{
    pathArchOrig_ = CartellaDi(nomeFile_);
    if (Vuoto(pathArchOrig_))
        pathArchOrig_ = cartellaArchivi_;
    const std::string nome = NomeDi(nomeFile_);
    nomeArch_ = nome.size() > 4 ? nome.substr(0, nome.size() - 4) : std::string();
    nomeFileTmp_ = archTemp_ + "Archivio." + estensioneFile_;
    pathArchTmp_ = CartellaDi(nomeFileTmp_);
}

bool TGestioneArchivi::PercorsoTemporaneoValido(const std::string& path) const
{
    // The working folder is emptied and removed with everything in it: it
    // must not be the file system's root, nor the program's folder, the
    // user's settings or projects folder or a folder inside them. A word in
    // the path says nothing: a user's own temporary folder may well be
    // called "Archivi".
    bool valido = !Vuoto(path);
    if (valido) {
        const fs::path p = PercorsoNormalizzato(path);
        valido = p.has_relative_path();
        for (const std::string& c : {pathExe_, cartellaImpostazioni_, cartellaArchivi_})
            valido = valido && (Vuoto(c) || !Dentro(p, PercorsoNormalizzato(c)));
    }
    if (!valido)
        dialoghi().Messaggio("Attenzione: Percorso temporaneo corrotto", TTipoMessaggio::Avviso);
    return valido;
}

bool TGestioneArchivi::EstensioneValida(const std::string& nome) const
{
    return Maiuscolo(EstensioneDi(nome)) == "." + Maiuscolo(estensioneFile_);
}

void TGestioneArchivi::SettaEstensione(const std::string& nomeProgramma, const std::string& estensioneFile)
{
    estensioneFile_ = estensioneFile;
    const std::string e = estensioneFile;
    filtriApertura_ = {{"Archivio " + nomeProgramma + " (*." + e + ")", {"*." + e}},
                       {"Backup Archivio " + nomeProgramma + " (*." + e + ".bak)", {"*." + e + ".bak"}}};
    filtriSalvataggio_ = {{"Archivio " + nomeProgramma + " (*." + e + ")", {"*." + e}}};
}

std::string TGestioneArchivi::NomeCopiaSicurezza(const std::string& archivio) const
{
    // A name of 252 bytes or more has no room for ".bak": the backup takes
    // the archive's short name of its save temporary, which still ends in
    // the archive's extension and ".bak", so that the opening filter lists
    // it and its recovery finds the archive's own name again.
    const std::string nome = NomeDi(archivio);
    if (nome.size() + 4 <= 255)
        return archivio + ".bak";
    return CartellaDi(archivio) + NomeInTemporaneo(nome) + ".bak";
}

std::string TGestioneArchivi::NomeCopiaRecuperata(const std::string& nomeBak, int numero) const
{
    const std::size_t togli = ("." + estensioneFile_ + ".BAK").size();
    const std::string nome = NomeDi(nomeBak);
    std::string originale = nome.size() > togli ? nome.substr(0, nome.size() - togli) : std::string();
    // The short backup of a long name: the archive beside it whose backup
    // it is gives the copy its name, as a short name's backup does.
    if (nome.size() > togli && nome.size() < 255 - 4 && originale.find('~') != std::string::npos) {
        std::error_code ec;
        const std::string cartella = CartellaDi(nomeBak);
        for (auto it = fs::directory_iterator(cartella.empty() ? "." : cartella, ec);
             !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const std::string candidato = it->path().filename().string();
            if (candidato.size() + 4 > 255 && EstensioneValida(candidato) &&
                NomeDi(NomeCopiaSicurezza(candidato)) == nome) {
                originale = candidato.substr(0, candidato.size() - estensioneFile_.size() - 1);
                break;
            }
        }
    }
    const std::string base = InizioUtf8(originale, 255 - 18 - estensioneFile_.size());
    const std::string n = numero > 1 ? " " + std::to_string(numero) : std::string();
    return CartellaDi(nomeBak) + base + " Recuperato" + n + "." + estensioneFile_;
}

void TGestioneArchivi::SvuotaCartellaLavoro()
{
    std::error_code ec;
    std::vector<fs::path> voci;
    for (auto it = fs::directory_iterator(archTemp_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        voci.push_back(it->path());
    for (const auto& v : voci)
        fs::remove_all(v, ec);
}

// ---------------------------------------------------------------------------
// Renaming working files

std::optional<std::string> TGestioneArchivi::NomeStandardDopoEstensione(const std::string& f) const
{
    const std::string separatore = "." + Maiuscolo(estensioneFile_) + ".";
    const auto k = Maiuscolo(f).rfind(separatore);
    if (k == std::string::npos || k == 0 || k + separatore.size() >= f.size())
        return std::nullopt;
    std::string coda = f.substr(k + separatore.size());
    if (Maiuscolo(coda) == "RTF")
        coda = "Relazione.rtf";
    return "Archivio." + estensioneFile_ + "." + coda;
}

std::optional<std::string> TGestioneArchivi::NomeStandard(const std::string& f) const
{
    // A suffix may hold dots of its own (".calcolazione.NL"): after the
    // archive's extension the whole tail is the suffix, whatever it holds.
    if (auto n = NomeStandardDopoEstensione(f))
        return n;
    static const std::string ammesse = "[bmp][txt][dxf][vdf][rtf][dat][dwg]";
    std::string coda;
    bool diviso = false;
    for (std::size_t k = f.size(); k-- > 0;) {
        const char c = f[k];
        if (c != '.') {
            coda.insert(coda.begin(), c);
            continue;
        }
        std::string minuscolo = coda;
        for (char& x : minuscolo)
            x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
        if (k > 0 && ammesse.find("[" + minuscolo + "]") != std::string::npos) {
            coda.insert(coda.begin(), '.');
            continue;
        }
        // A dot in first position ends the scan like the first character.
        diviso = k > 0;
        break;
    }
    if (!diviso)
        return std::nullopt;
    if (Maiuscolo(coda) == Maiuscolo(estensioneFile_ + ".rtf"))
        coda = "Relazione.rtf";
    return "Archivio." + estensioneFile_ + "." + coda;
}

std::optional<std::string> TGestioneArchivi::VoceRichiestaMancante(const std::string& cartella) const
{
    if (!VociRichieste)
        return std::nullopt;
    std::vector<std::string> presenti;
    std::error_code ec;
    for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2))
            continue;
        const std::string n = it->path().filename().string();
        presenti.push_back(Maiuscolo(NomeStandard(n).value_or(n)));
    }
    for (const auto& [coda, descrizione] : VociRichieste()) {
        const std::string voce = "Archivio." + estensioneFile_ + "." + coda;
        if (std::find(presenti.begin(), presenti.end(), Maiuscolo(voce)) == presenti.end())
            return "Impossibile aprire l'archivio \"" + nomeFile_ + "\": non contiene " + descrizione + " (voce \"" +
                   voce + "\" mancante).";
    }
    return std::nullopt;
}

void TGestioneArchivi::RinominaArchivio(const std::string& path, const std::string&)
{
    std::error_code ec;
    std::vector<std::string> nomi;
    for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2) || it->is_symlink(e2))
            continue;
        const std::string n = it->path().filename().string();
        // Hidden files are not visited; "~" files are scratch files that must
        // keep their prefix, or they would end up in the archive.
        if (!n.empty() && n.front() != '.' && n.front() != '~')
            nomi.push_back(n);
    }
    const std::string cartella = ConSeparatore(path);
    for (const auto& f : nomi) {
        const auto nuovo = NomeStandard(f);
        if (nuovo && cartella + f != cartella + *nuovo)
            fs::rename(cartella + f, cartella + *nuovo, ec);
    }
}

// ---------------------------------------------------------------------------
// Container operations

void TGestioneArchivi::SetFlagModifiche(bool f)
{
    if (f == flagModifiche_)
        return;
    flagModifiche_ = f;
    if (FOnEventModifiche)
        FOnEventModifiche(f);
}

bool TGestioneArchivi::DialogSalvaModifiche()
{
    if (!flagModifiche_)
        return true;
    const TRisposta r = dialoghi().Domanda("Salvare le modifiche all'archivio " + nomeFile_ + "?", true);
    if (r == TRisposta::Annulla)
        return false;
    if (r == TRisposta::Si || r == TRisposta::Ok)
        return SalvaFile(false, false, 0, 0, 0);
    return true;
}

bool TGestioneArchivi::NuovoFile()
{
    if (FOnEventChiudiFiles)
        FOnEventChiudiFiles();
    if (!DialogSalvaModifiche())
        return false;
    if (!PercorsoTemporaneoValido(archTemp_))
        return false;
    SvuotaCartellaLavoro();
    blocco_.Rilascia();
    solaLettura_ = false;
    sceltaOpzioni_ = true;
    enuovoFile_ = true;
    if (Vuoto(pathArchOrig_))
        AggiornaNomiArchivio();
    nomeFile_ = pathArchOrig_ + "nuovo." + estensioneFile_;
    if (FOnEventNuoviFiles)
        FOnEventNuoviFiles();
    AggiornaNomiArchivio();
    nomeFileCaricato_ = nomeFile_;
    RegistraArchivioCartellaLavoro();
    SetFlagModifiche(false);
    if (FOnEventApriFiles)
        FOnEventApriFiles();
    return true;
}

bool TGestioneArchivi::ApriFile(bool FlagGestioneUltimoFile)
{
    zipOperation_ = "Lettura";
    // The project in the working folder stays when the archive cannot be
    // read: its name and state come back with it.
    const TStato prima{nomeFileCaricato_.empty() ? nomeFile_ : nomeFileCaricato_, enuovoFile_, sceltaOpzioni_};
    auto ripristina = [&] {
        nomeFile_ = prima.nomeFile;
        enuovoFile_ = prima.enuovoFile;
        sceltaOpzioni_ = prima.sceltaOpzioni;
    };
    std::error_code ec;
    if (!fs::is_regular_file(nomeFile_, ec)) {
        dialoghi().Messaggio("File " + nomeFile_ + " non trovato", TTipoMessaggio::Errore);
        if (!nomeFileCaricato_.empty())
            ripristina();
        return false;
    }
    TCursore cursore(CursoreAttesa);
    vantor::ElaboraMessaggi();
    if (FOnEventChiudiFiles)
        FOnEventChiudiFiles();
    sceltaOpzioni_ = true;
    enuovoFile_ = false;

    if (Maiuscolo(nomeFile_).find("." + Maiuscolo(estensioneFile_) + ".BAK") != std::string::npos) {
        // An earlier recovered copy may hold later work: it is never
        // overwritten. The exclusive create picks the first free name.
        std::string copia;
        for (int n = 1; n <= 1000; ++n) {
            copia = NomeCopiaRecuperata(nomeFile_, n);
            ec.clear();
            fs::copy_file(nomeFile_, copia, fs::copy_options::none, ec);
            if (ec != std::errc::file_exists)
                break;
        }
        if (ec) {
            dialoghi().Messaggio("Impossibile creare la copia recuperata \"" + copia + "\": " +
                                     vantor::DescrizioneErroreApi(ec.value()) + ".",
                                 TTipoMessaggio::Errore);
            ripristina();
            return false;
        }
        nomeFile_ = copia;
        dialoghi().Messaggio("Il file recuperato è stato rinominato in\n" + nomeFile_);
    }
    if (!PercorsoTemporaneoValido(archTemp_)) {
        ripristina();
        return false;
    }
    if (!EstensioneValida(nomeFile_)) {
        SvuotaCartellaLavoro();
        dialoghi().Messaggio("Attenzione. Il file non e' un archivio " + descrizioneProgramma_ + " valido.",
                             TTipoMessaggio::Avviso);
        cursore.Rilascia();
        NuovoFile();
        return false;
    }

    // Another session holding this archive would save over this one's work
    // or lose its own: the user chooses a read-only open or a copy.
    TBloccoArchivio bloccoNuovo;
    bool solaLettura = false, comeCopia = false;
    std::string avvisoBlocco;
    if (!blocco_.Tiene(nomeFile_)) {
        TTitolareBlocco chi;
        const auto esito = bloccoNuovo.Prendi(nomeFile_, &chi);
        if (esito == TBloccoArchivio::TEsito::NonScrivibile)
            avvisoBlocco = "Archivio in una cartella di sola lettura (" + bloccoNuovo.Causa() +
                           "): aperto senza blocco, altre sessioni possono aprirlo";
        // A lock that cannot be made where it could be: another session
        // would not see this one; the same choice as for a held archive.
        if (esito == TBloccoArchivio::TEsito::Occupato || esito == TBloccoArchivio::TEsito::Errore) {
            cursore.Rilascia();
            const std::string motivo =
                esito == TBloccoArchivio::TEsito::Occupato
                    ? MessaggioArchivioOccupato(nomeFile_, chi)
                    : "Impossibile creare il blocco dell'archivio \"" + nomeFile_ + "\": " + bloccoNuovo.Causa() +
                          ".\nUn'altra sessione del programma potrebbe aprirlo e salvarlo insieme a questa.";
            const TRisposta r = dialoghi().Domanda(
                motivo +
                    "\n\nSì: aprirlo in sola lettura (le modifiche si salvano solo con un altro nome).\n"
                    "No: aprirne una copia.\nAnnulla: non aprirlo.",
                true);
            if (r == TRisposta::Annulla) {
                ripristina();
                return false;
            }
            solaLettura = r == TRisposta::Si || r == TRisposta::Ok;
            comeCopia = !solaLettura;
        }
    }

    // Unpack beside the working folder and swap only when every entry came
    // out whole: a damaged archive leaves the previous project as it was.
    const std::string cartella = fDirTmpPath + fDirTmpNome;
    const std::string nuova = cartella + ".~apertura";
    const std::string vecchia = cartella + ".~precedente";
    fs::remove_all(nuova, ec);
    fs::remove_all(vecchia, ec);
    if (::mkdir(nuova.c_str(), 0700) != 0) {
        dialoghi().Messaggio("Impossibile aprire l'archivio \"" + nomeFile_ + "\": " +
                                 vantor::DescrizioneErroreApi(errno) + " nella cartella temporanea.",
                             TTipoMessaggio::Errore);
        ripristina();
        return false;
    }
    try {
        vantor::TOpzioniZip o;
        o.esclusioni = {"~*.*"};
        o.nomeMostrato = nomeFile_;
        o.progresso = [this](double p, vantor::TFaseZip f) { ZipForge1OverallProgress(p, static_cast<int>(f)); };
        vantor::ZipEstrai(nomeFile_, nuova, o);
    } catch (const vantor::EMovra& e) {
        fs::remove_all(nuova, ec);
        vantor::progresso().Close();
        cursore.Rilascia();
        dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Errore);
        ripristina();
        return false;
    }
    vantor::progresso().Close();
    if (const auto mancante = VoceRichiestaMancante(nuova)) {
        fs::remove_all(nuova, ec);
        cursore.Rilascia();
        dialoghi().Messaggio(*mancante, TTipoMessaggio::Errore);
        ripristina();
        return false;
    }
    fs::rename(cartella, vecchia, ec);
    if (!ec) {
        fs::rename(nuova, cartella, ec);
        if (ec)
            fs::rename(vecchia, cartella, ec);
    }
    if (ec) {
        const std::string d = vantor::DescrizioneErroreApi(ec.value());
        fs::remove_all(nuova, ec);
        dialoghi().Messaggio("Impossibile aprire l'archivio \"" + nomeFile_ + "\": " + d + " nella cartella temporanea.",
                             TTipoMessaggio::Errore);
        ripristina();
        return false;
    }
    fs::remove_all(vecchia, ec);

    // The previous project's archive is free for other sessions now.
    if (bloccoNuovo.Preso())
        blocco_ = std::move(bloccoNuovo);
    else if (!blocco_.Tiene(nomeFile_))
        blocco_.Rilascia();
    solaLettura_ = solaLettura;
    avvisoBlocco_ = avvisoBlocco;
    const std::string originale = nomeFile_;
    if (comeCopia) {
        // A copy has no archive yet: its first save asks where, proposing a
        // name beside the original that does not exist.
        std::string base = nomeFile_.substr(0, nomeFile_.size() - estensioneFile_.size() - 1);
        for (int n = 1; n <= 1000; ++n) {
            nomeFile_ = base + " (copia" + (n > 1 ? " " + std::to_string(n) : std::string()) + ")." + estensioneFile_;
            if (!fs::exists(nomeFile_, ec))
                break;
        }
        enuovoFile_ = true;
    }
    if (fRinominaFiles)
        RinominaArchivio(archTemp_, NomeDi(nomeFile_));
    AggiornaNomiArchivio();
    nomeFileCaricato_ = nomeFile_;
    RegistraArchivioCartellaLavoro();
    // The previous project is gone: a model that the project refuses must
    // not be offered for saving over the archive it came from.
    SetFlagModifiche(false);
    if (FOnEventLeggeFiles)
        FOnEventLeggeFiles(FlagGestioneUltimoFile);
    if (FlagGestioneUltimoFile) {
        const std::string copia = nomeFile_;
        nomeFile_ = originale;
        AggiornaElencoUltimiFile();
        nomeFile_ = copia;
    }
    if (solaLettura_)
        dialoghi().Messaggio("L'archivio \"" + nomeFile_ +
                                 "\" è aperto in sola lettura: le modifiche si potranno salvare solo con un altro "
                                 "nome.",
                             TTipoMessaggio::Avviso);
    SetFlagModifiche(false);
    if (FOnEventApriFiles)
        FOnEventApriFiles();
    return true;
}

bool TGestioneArchivi::ScegliEdApri(bool FlagGestioneUltimoFile)
{
    if (!DialogSalvaModifiche())
        return false;
    const auto scelto = dialoghi_->ScegliApertura(nomeFile_, filtriApertura_);
    if (!scelto)
        return false;
    nomeFile_ = scelto->string();
    return ApriFile(FlagGestioneUltimoFile);
}

bool TGestioneArchivi::ScriviArchivio(int livello, const std::vector<std::string>& esclusioni)
{
    // The new archive is written beside the old one, forced to the disk and
    // put in its place by a rename: a failure or a power cut at any point
    // leaves the previous archive or the new one whole.
    const std::string cartella = CartellaDi(nomeFile_);
    const std::string temporaneo = cartella + ".~" + NomeInTemporaneo(NomeDi(nomeFile_)) + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(contatoreTemporanei++) + ".tmp";
    RimuoviTemporaneiOrfani();
    std::error_code ec;
    try {
        vantor::TOpzioniZip o;
        o.esclusioni = esclusioni;
        o.esclusioni.push_back("~*.*");
        o.livello = livello;
        o.nomeMostrato = nomeFile_;
        o.progresso = [this](double p, vantor::TFaseZip f) { ZipForge1OverallProgress(p, static_cast<int>(f)); };
        vantor::ZipCreaDaCartella(temporaneo, archTemp_, o);
        // Read it back before it replaces anything.
        vantor::ZipElenco(temporaneo);
        vantor::ForzaSuDisco(temporaneo, nomeFile_);
    } catch (const vantor::EMovra& e) {
        fs::remove(temporaneo, ec);
        vantor::progresso().Close();
        // A message naming the temporary file would send the user looking
        // for a file that is gone.
        std::string m = e.Messaggio();
        for (std::size_t k; (k = m.find(temporaneo)) != std::string::npos;)
            m.replace(k, temporaneo.size(), nomeFile_);
        dialoghi().Messaggio(m, TTipoMessaggio::Errore);
        return false;
    }
    if (fs::exists(nomeFile_, ec)) {
        // The previous archive's permissions carry over.
        struct stat st {};
        if (::stat(nomeFile_.c_str(), &st) == 0)
            ::chmod(temporaneo.c_str(), st.st_mode & 07777);
        if (fFlagCreaFileBak) {
            const std::string bak = NomeCopiaSicurezza(nomeFile_);
            fs::remove(bak, ec);
            fs::create_hard_link(nomeFile_, bak, ec);
            if (ec)
                fs::copy_file(nomeFile_, bak, fs::copy_options::overwrite_existing, ec);
            if (ec)
                dialoghi().Messaggio("Impossibile creare la copia di sicurezza \"" + bak + "\": " +
                                         vantor::DescrizioneErroreApi(ec.value()) + ".",
                                     TTipoMessaggio::Errore);
        } else if (flagUsaCestino_) {
            if (!vantor::SpostaNelCestino(nomeFile_))
                dialoghi().Messaggio("Impossibile spostare nel cestino la versione precedente di \"" + nomeFile_ +
                                         "\": " + vantor::DescrizioneErroreApi(errno) + ".",
                                     TTipoMessaggio::Errore);
        }
    }
    fs::rename(temporaneo, nomeFile_, ec);
    if (ec) {
        const std::string d = vantor::DescrizioneErroreApi(ec.value());
        fs::remove(temporaneo, ec);
        vantor::progresso().Close();
        dialoghi().Messaggio("Errore nella scrittura dell'archivio \"" + nomeFile_ + "\": " + d + ".",
                             TTipoMessaggio::Errore);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    vantor::ForzaCartellaSuDisco(cartella.empty() ? std::string(".") : cartella);
    vantor::progresso().Close();
    return true;
}

bool TGestioneArchivi::SalvaFile(bool EscludiFilePerEmail, bool salvaConNome, int versioneoriginalearchivio,
                                 int numVersione, int flagUtente)
{
    zipOperation_ = EscludiFilePerEmail ? "Creazione Allegato" : "Salvataggio";
    const std::string precedente = nomeFile_;
    LeggiOpzioniSalvataggio();
    // Another session holds the archive this one opened read-only: a plain
    // save would write over its work.
    const bool forzaNome = !EscludiFilePerEmail && solaLettura_ && !enuovoFile_;
    if (forzaNome && !salvaConNome)
        dialoghi().Messaggio("L'archivio \"" + nomeFile_ +
                                 "\" è aperto in sola lettura da questa sessione: salvarlo con un altro nome.",
                             TTipoMessaggio::Avviso);
    if (forzaNome)
        salvaConNome = true;
    TBloccoArchivio bloccoNuovo;
    for (;;) {
        const bool conDialogo = !EscludiFilePerEmail && (sceltaOpzioni_ || enuovoFile_ || forzaNome);
        if (conDialogo) {
            TRichiestaSalvataggio r;
            r.iniziale = nomeFile_;
            r.salvataggioSemplice = !(salvaConNome || enuovoFile_);
            r.filtri = filtriSalvataggio_;
            r.estensionePredefinita = estensioneFile_;
            r.didascalie = didascalie_;
            r.opzioni = opzioni_;
            r.livello = livello_;
            const auto scelto = dialoghi_->ScegliSalvataggio(r);
            if (!scelto)
                return false;
            SetOpzioni(r.opzioni, r.livello);
            nomeFile_ = scelto->string();
            if (fRinominaFiles)
                RinominaArchivio(archTemp_, NomeDi(nomeFile_));
        }
        // The archive written must not be one that another session has open.
        TTitolareBlocco chi;
        const bool occupato =
            EscludiFilePerEmail
                ? TBloccoArchivio::OccupatoDaAltri(nomeFile_, &chi)
                : !blocco_.Tiene(nomeFile_) && bloccoNuovo.Prendi(nomeFile_, &chi) == TBloccoArchivio::TEsito::Occupato;
        if (occupato) {
            dialoghi().Messaggio(MessaggioArchivioOccupato(nomeFile_, chi) +
                                     "\nL'archivio non è stato salvato: sceglierne un altro nome.",
                                 TTipoMessaggio::Errore);
            if (!EscludiFilePerEmail)
                nomeFile_ = precedente;
            return false;
        }
        try {
            SalvaOpzioniSalvataggio();
        } catch (const vantor::EMovra& e) {
            // The settings folder may be read-only: the archive is saved anyway.
            dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Avviso);
        }
        if (!EscludiFilePerEmail && nomeFile_ == precedente && versioneoriginalearchivio < numVersione) {
            const TRisposta r = dialoghi().Domanda(
                "Attenzione! Salvando l'archivio con questa versione non sarà più possibile aprirlo con la "
                "versione precedente, si consiglia pertanto di cliccare su Annulla e salvarlo con un altro nome o "
                "in un'altra cartella",
                false);
            if (r != TRisposta::Si && r != TRisposta::Ok) {
                if (conDialogo)
                    continue;
                return false;
            }
        }
        break;
    }

    TCursore cursore(CursoreAttesa);
    vantor::ElaboraMessaggi();
    if (FOnEventChiudiFiles)
        FOnEventChiudiFiles();
    const std::vector<bool> opzioni = opzioni_;
    std::vector<std::string> esclusioni;
    bool risultato = true;
    try {
        if (FOnEventSalvaFiles)
            FOnEventSalvaFiles(EscludiFilePerEmail, opzioni, esclusioni, flagUtente);
    } catch (const vantor::EMovra& e) {
        // The project could not write its data: an archive without it would
        // look complete and be wrong.
        dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Errore);
        risultato = false;
    }
    if (risultato) {
        if (EstensioneValida(nomeFile_)) {
            risultato = ScriviArchivio(EscludiFilePerEmail ? 4 : livello_, esclusioni);
        } else {
            dialoghi().Messaggio("Archivio non salvato: il nome \"" + nomeFile_ + "\" non ha l'estensione ." +
                                     estensioneFile_ + ".",
                                 TTipoMessaggio::Avviso);
            risultato = false;
        }
    }
    if (!risultato && !EscludiFilePerEmail) {
        // A refused or failed name is not the project's name: the next plain
        // save goes where the project came from (or asks again).
        nomeFile_ = precedente;
    }
    if (risultato && !EscludiFilePerEmail) {
        if (bloccoNuovo.Preso())
            blocco_ = std::move(bloccoNuovo);
        solaLettura_ = false;
        enuovoFile_ = false;
        AggiornaNomiArchivio();
        nomeFileCaricato_ = nomeFile_;
        RegistraArchivioCartellaLavoro();
        AggiornaElencoUltimiFile();
        SetFlagModifiche(false);
    }
    if (FOnEventApriFiles)
        FOnEventApriFiles();
    cursore.Rilascia();
    return risultato;
}

bool TGestioneArchivi::SalvaConNome()
{
    sceltaOpzioni_ = true;
    return SalvaFile(false, true, 0, 0, 0);
}

void TGestioneArchivi::SalvaFileImportato(const std::string& nomeFile)
{
    sceltaOpzioni_ = false;
    enuovoFile_ = false;
    nomeFile_ = nomeFile;
    SalvaFile(false, false, 0, 0, 0);
    sceltaOpzioni_ = true;
}

void TGestioneArchivi::ZipForge1OverallProgress(double p, int fase) { ProgressoZip(zipOperation_, p, fase); }

void TGestioneArchivi::ProgressoZip(const std::string& operazione, double p, int fase)
{
    auto& d = vantor::progresso();
    const int valore = static_cast<int>(std::lround(p));
    if (fase == 0) {
        d.SetText(operazione);
        d.SetMaximum(1000);
        d.SetValue(valore);
        d.Show();
    } else {
        d.SetValue(valore * 10);
        if (fase == 2)
            d.Close();
    }
    vantor::ElaboraMessaggi();
}

// ---------------------------------------------------------------------------
// Initial archive, command line, drops

void TGestioneArchivi::GestioneArchivioIniziale(bool FlagApriUltimoArchivio)
{
    if (GestioneCommandString())
        return;
    if (FlagApriUltimoArchivio && ApriUltimoArchivio())
        return;
    nomeFile_ = cartellaArchivi_ + "nuovo." + estensioneFile_;
    AggiornaNomiArchivio();
    NuovoFile();
}

bool TGestioneArchivi::GestioneCommandString()
{
    if (ambiente_.parametri.empty())
        return false;
    std::string nome;
    for (const auto& p : ambiente_.parametri)
        nome += p;
    std::error_code ec;
    if (!fs::is_regular_file(nome, ec)) {
        // The program still starts, with a new project, but not silently.
        if (fs::is_directory(nome, ec))
            dialoghi().Messaggio("\"" + nome + "\" è una cartella, non un archivio " + descrizioneProgramma_ +
                                     ": si apre un archivio nuovo.",
                                 TTipoMessaggio::Avviso);
        else
            dialoghi().Messaggio("Il file \"" + nome + "\" non esiste: si apre un archivio nuovo.",
                                 TTipoMessaggio::Avviso);
        return false;
    }
    nomeFile_ = fs::absolute(nome, ec).string();
    return ApriFile(true);
}

bool TGestioneArchivi::ApriUltimoArchivio()
{
    if (elencoUltimiFile_.empty()) {
        nomeFile_ = cartellaArchivi_ + "nuovo." + estensioneFile_;
        AggiornaNomiArchivio();
        return false;
    }
    nomeFile_ = elencoUltimiFile_.front();
    return ApriFile(true);
}

bool TGestioneArchivi::GestioneDropFile(const std::vector<std::string>& fileTrascinati)
{
    if (!DialogSalvaModifiche())
        return false;
    if (fileTrascinati.empty())
        return false;
    nomeFile_ = fileTrascinati.front();
    return ApriFile(true);
}

bool TGestioneArchivi::ApriDaElenco(std::size_t indice)
{
    if (indice >= elencoUltimiFile_.size())
        return false;
    const std::string nome = elencoUltimiFile_[indice];
    if (!DialogSalvaModifiche())
        return false;
    nomeFile_ = nome;
    return ApriFile(true);
}

// ---------------------------------------------------------------------------
// Recent archives

void TGestioneArchivi::AggiornaElencoUltimiFile()
{
    const std::string chiave = Maiuscolo(nomeFile_);
    auto it = std::find_if(elencoUltimiFile_.begin(), elencoUltimiFile_.end(),
                           [&](const std::string& s) { return Maiuscolo(s) == chiave; });
    if (it == elencoUltimiFile_.begin() && it != elencoUltimiFile_.end())
        return;
    if (it != elencoUltimiFile_.end())
        elencoUltimiFile_.erase(it);
    elencoUltimiFile_.insert(elencoUltimiFile_.begin(), nomeFile_);
    try {
        ScriviElencoUltimiFile();
    } catch (const vantor::EMovra& e) {
        dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Avviso);
    }
}

void TGestioneArchivi::PulisciElencoUltimiFile()
{
    auto& l = elencoUltimiFile_;
    for (std::size_t i = 0; i < l.size(); ++i)
        for (std::size_t j = l.size(); j-- > i + 1;)
            if (l[j] == l[i])
                l.erase(l.begin() + static_cast<std::ptrdiff_t>(j));
    for (std::size_t i = l.size(); i-- > 0;) {
        std::error_code ec;
        if (!fs::exists(l[i], ec))
            l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TGestioneArchivi::CaricaElencoUltimiFile()
{
    elencoUltimiFile_.clear();
    try {
        for (auto& r : LeggiRigheTesto(cartellaImpostazioni_ + "UltimiFile.dat"))
            if (!r.empty())
                elencoUltimiFile_.push_back(r);
    } catch (const vantor::EMovra&) {
        elencoUltimiFile_.clear();
    }
}

void TGestioneArchivi::ScriviElencoUltimiFile() const
{
    // ANSI as the list always was, unless a name has no ANSI form: then
    // UTF-8 with its byte-order mark, so that nothing is lost.
    std::string testo;
    for (const auto& s : elencoUltimiFile_)
        testo += s + "\r\n";
    std::string dati = vantor::Utf8ToAnsi(testo);
    if (vantor::AnsiToUtf8(dati) != testo)
        dati = "\xEF\xBB\xBF" + testo;
    vantor::SalvaFileSicuro(cartellaImpostazioni_ + "UltimiFile.dat", dati.data(), dati.size());
}

// ---------------------------------------------------------------------------
// Save options

void TGestioneArchivi::LeggiOpzioniSalvataggio()
{
    const std::size_t n = opzioni_.size();
    std::error_code ec;
    const std::string vecchio = cartellaImpostazioni_ + "OpzioniSalvataggio.dat";
    const std::string nuovo = cartellaImpostazioni_ + "OpzioniSalvataggio2.dat";
    if (fs::exists(vecchio, ec)) {
        try {
            const auto b = vantor::CaricaFile(vecchio);
            if (n > 4)
                opzioni_[4] = true;
            if (n > 5)
                opzioni_[5] = false;
            livello_ = 9;
            for (std::size_t i = 0; i < std::min<std::size_t>(4, n); ++i) {
                if (i >= b.size())
                    throw vantor::EFileDanneggiato("breve");
                opzioni_[i] = b[i] != 0;
            }
            if (n > 4 && b.size() > 4)
                opzioni_[4] = b[4] != 0;
            if (n > 5 && b.size() > 5)
                opzioni_[5] = b[5] != 0;
        } catch (const vantor::EMovra&) {
        }
        try {
            SalvaOpzioniSalvataggio();
            fs::remove(vecchio, ec);
        } catch (const vantor::EMovra&) {
            return;
        }
    }
    if (!fs::exists(nuovo, ec)) {
        opzioni_ = vetOpzDef_;
        livello_ = 9;
        return;
    }
    std::vector<uint8_t> b;
    try {
        b = vantor::CaricaFile(nuovo);
    } catch (const vantor::EMovra&) {
        return;
    }
    std::size_t pos = 0;
    auto leggiByte = [&](uint8_t& v) {
        if (pos >= b.size())
            return false;
        v = b[pos++];
        return true;
    };
    auto leggiInt = [&](int32_t& v) {
        if (pos + 4 > b.size())
            return false;
        v = static_cast<int32_t>(b[pos] | b[pos + 1] << 8 | b[pos + 2] << 16 | static_cast<uint32_t>(b[pos + 3]) << 24);
        pos += 4;
        return true;
    };
    int32_t versione = 0;
    if (!leggiInt(versione))
        return;
    uint8_t v = 0;
    if (versione >= 2) {
        int32_t quante = 0;
        if (!leggiInt(quante) || quante < 0)
            return;
        for (std::size_t i = static_cast<std::size_t>(quante); i < n; ++i)
            opzioni_[i] = vetOpzDef_[i];
        for (int32_t i = 0; i < quante; ++i) {
            if (!leggiByte(v))
                return;
            if (static_cast<std::size_t>(i) < n)
                opzioni_[static_cast<std::size_t>(i)] = v != 0;
        }
    } else {
        const std::size_t quante = 4 + (n > 4 ? 1 : 0) + (n > 5 ? 1 : 0);
        for (std::size_t i = 0; i < quante; ++i) {
            if (!leggiByte(v))
                return;
            if (i < n)
                opzioni_[i] = v != 0;
        }
    }
    if (leggiByte(v))
        livello_ = std::min<int>(v, 9);
}

void TGestioneArchivi::SalvaOpzioniSalvataggio() const
{
    vantor::TFlussoMemoria f;
    f.ScriviInteger(2);
    f.ScriviInteger(static_cast<int32_t>(opzioni_.size()));
    for (bool o : opzioni_)
        f.ScriviByte(o ? 1 : 0);
    f.ScriviByte(static_cast<uint8_t>(livello_));
    f.SalvaSuFile(cartellaImpostazioni_ + "OpzioniSalvataggio2.dat");
}

// ---------------------------------------------------------------------------
// File type

bool TGestioneArchivi::RegistraTipoFile()
{
    const fs::path dati =
        ambiente_.cartellaDatiUtente.empty() ? vantor::CartellaDatiUtente() : ambiente_.cartellaDatiUtente;
    const std::string id = "Archivio " + descrizioneProgramma_;
    std::string minuscolo = descrizioneProgramma_;
    for (char& c : minuscolo)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string tipo = "application/x-" + minuscolo + "-" + estensioneFile_;
    const std::string mime = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"" + tipo + "\">\n"
                             "    <comment>" + id + "</comment>\n"
                             "    <glob pattern=\"*." + estensioneFile_ + "\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n";
    std::string exe = vantor::FileEseguibile().string();
    if (exe.empty())
        exe = pathExe_ + minuscolo;
    const std::string desktop = "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=" + descrizioneProgramma_ + "\n"
                                "Comment=" + id + "\n"
                                "Exec=\"" + exe + "\" %f\n"
                                "Icon=" + minuscolo + "\n"
                                "Terminal=false\n"
                                "Categories=Science;Engineering;\n"
                                "MimeType=" + tipo + ";\n";
    try {
        std::error_code ec;
        fs::create_directories(dati / "mime" / "packages", ec);
        fs::create_directories(dati / "applications", ec);
        vantor::SalvaFileSicuro(dati / "mime" / "packages" / (minuscolo + "-" + estensioneFile_ + ".xml"), mime.data(),
                                mime.size());
        vantor::SalvaFileSicuro(dati / "applications" / (minuscolo + ".desktop"), desktop.data(), desktop.size());
        // The desktop reads the new type once its caches are rebuilt; without
        // the tools it finds it at the next login.
        if (dati.string().find('\'') == std::string::npos) {
            std::system(("update-mime-database '" + (dati / "mime").string() + "' >/dev/null 2>&1").c_str());
            std::system(("update-desktop-database '" + (dati / "applications").string() + "' >/dev/null 2>&1").c_str());
        }
    } catch (const vantor::EMovra&) {
        dialoghi().Messaggio("Errore durante la gestione del registro", TTipoMessaggio::Errore);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Preview

TAnteprimaArchivio TGestioneArchivi::LeggiAnteprima(const std::string& nomeFile) const
{
    TAnteprimaArchivio a;
    if (!EstensioneValida(nomeFile))
        return a;
    const std::string n = NomeDi(nomeFile);
    const std::string s = "Archivio." + estensioneFile_;
    try {
        for (const auto& base : {n, s}) {
            if (auto b = vantor::ZipLeggiVoce(nomeFile, base + ".Preview.bmp")) {
                a.immagine = std::move(*b);
                a.immagineProcessata = true;
                break;
            }
        }
        for (const auto& base : {n, s}) {
            if (auto b = vantor::ZipLeggiVoce(nomeFile, base + ".Preview.txt")) {
                std::string t = TestoFile(*b);
                if (t.size() >= 3 && t.compare(0, 3, "\xEF\xBB\xBF") == 0)
                    t.erase(0, 3);
                else
                    t = vantor::AnsiToUtf8(t);
                std::istringstream in(t);
                std::string r;
                while (std::getline(in, r)) {
                    if (!r.empty() && r.back() == '\r')
                        r.pop_back();
                    a.righe.push_back(r);
                }
                a.testoProcessato = true;
                break;
            }
        }
    } catch (const vantor::EMovra& e) {
        dialoghi().Messaggio(e.Messaggio(), TTipoMessaggio::Errore);
        return {};
    }
    return a;
}

} // namespace app
