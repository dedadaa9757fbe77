#include "platform/vantor/Zip.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/vantor/Sistemaoperativo.h"

namespace fs = std::filesystem;

namespace vantor {

namespace {

char Maiuscola(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool Corrisponde(const char* n, const char* m)
{
    // Iterative wildcard match with backtracking on the last "*".
    const char* stella = nullptr;
    const char* ripresa = nullptr;
    while (*n) {
        if (*m == '*') {
            stella = m++;
            ripresa = n;
        } else if (*m == '?' || (*m && Maiuscola(*m) == Maiuscola(*n))) {
            ++m;
            ++n;
        } else if (stella) {
            m = stella + 1;
            n = ++ripresa;
        } else {
            return false;
        }
    }
    while (*m == '*')
        ++m;
    return *m == 0;
}

std::string DescrizioneErroreZip(int codice, int errSistema)
{
    std::string d;
    switch (codice) {
    case ZIP_ER_MULTIDISK: d = "archivio suddiviso su più dischi non supportato"; break;
    case ZIP_ER_RENAME: d = "impossibile rinominare il file temporaneo"; break;
    case ZIP_ER_CLOSE: d = "errore nella chiusura del file"; break;
    case ZIP_ER_SEEK: d = "errore di posizionamento nel file"; break;
    case ZIP_ER_READ: d = "errore di lettura"; break;
    case ZIP_ER_WRITE: d = "errore di scrittura"; break;
    case ZIP_ER_CRC: d = "il controllo di integrità (CRC) dei dati non corrisponde"; break;
    case ZIP_ER_ZIPCLOSED: d = "l'archivio è stato chiuso"; break;
    case ZIP_ER_NOENT: d = "file non trovato"; break;
    case ZIP_ER_EXISTS: d = "voce duplicata"; break;
    case ZIP_ER_OPEN: d = "impossibile aprire il file"; break;
    case ZIP_ER_TMPOPEN: d = "impossibile creare il file temporaneo"; break;
    case ZIP_ER_ZLIB: d = "dati compressi non validi"; break;
    case ZIP_ER_MEMORY: d = "memoria insufficiente"; break;
    case ZIP_ER_CHANGED: d = "voce modificata durante l'operazione"; break;
    case ZIP_ER_COMPNOTSUPP: d = "metodo di compressione non supportato"; break;
    case ZIP_ER_EOF: d = "fine del file inattesa"; break;
    case ZIP_ER_INVAL: d = "richiesta non valida"; break;
    case ZIP_ER_NOZIP: d = "il file non è un archivio ZIP o è troncato"; break;
    case ZIP_ER_INTERNAL: d = "errore interno della libreria ZIP"; break;
    case ZIP_ER_INCONS: d = "la struttura dell'archivio è incoerente"; break;
    case ZIP_ER_REMOVE: d = "impossibile eliminare il file"; break;
    case ZIP_ER_DELETED: d = "voce eliminata"; break;
    case ZIP_ER_ENCRNOTSUPP: d = "archivio cifrato non supportato"; break;
    case ZIP_ER_RDONLY: d = "archivio in sola lettura"; break;
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: d = "archivio cifrato non supportato"; break;
    case ZIP_ER_OPNOTSUPP: d = "operazione non supportata"; break;
    case ZIP_ER_INUSE: d = "risorsa ancora in uso"; break;
    case ZIP_ER_TELL: d = "errore di posizionamento nel file"; break;
    case ZIP_ER_COMPRESSED_DATA: d = "dati compressi non validi"; break;
    case ZIP_ER_CANCELLED: d = "operazione annullata"; break;
    default: d = "errore dell'archivio ZIP non previsto"; break;
    }
    if (errSistema != 0)
        d += " (" + DescrizioneErroreApi(errSistema) + ")";
    return d;
}

std::string DescrizioneErrore(zip_error_t* e)
{
    const int sys = zip_error_system_type(e) == ZIP_ET_SYS ? zip_error_code_system(e) : 0;
    return DescrizioneErroreZip(zip_error_code_zip(e), sys);
}

[[noreturn]] void ErroreLettura(const fs::path& archivio, const std::string& dettaglio)
{
    throw EZip("Errore nella lettura dell'archivio \"" + archivio.string() +
               "\": l'archivio è danneggiato o incompleto (" + dettaglio + ").");
}

[[noreturn]] void ErroreScrittura(const fs::path& archivio, const std::string& dettaglio)
{
    throw EZip("Errore nella scrittura dell'archivio \"" + archivio.string() + "\": " + dettaglio + ".");
}

// Owns an open archive.
struct TArchivio {
    zip_t* z = nullptr;
    ~TArchivio()
    {
        if (z)
            zip_discard(z);
    }
};

zip_t* ApriLettura(const fs::path& archivio)
{
    int err = 0;
    zip_t* z = zip_open(archivio.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        const std::string d = DescrizioneErrore(&e);
        zip_error_fini(&e);
        ErroreLettura(archivio, d);
    }
    return z;
}

bool EUnCollegamento(zip_t* z, zip_uint64_t i)
{
    zip_uint8_t sistema = 0;
    zip_uint32_t attributi = 0;
    if (zip_file_get_external_attributes(z, i, 0, &sistema, &attributi) != 0)
        return false;
    return sistema == ZIP_OPSYS_UNIX && ((attributi >> 16) & S_IFMT) == S_IFLNK;
}

// Reads entry i in blocks, handing each to `blocco`; refuses an entry that
// holds more than it declares or than `limite`.
template <class F>
void LeggiVoce(zip_t* z, zip_uint64_t i, const fs::path& archivio, const std::string& nome, uint64_t limite,
               F&& blocco)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0)
        ErroreLettura(archivio, DescrizioneErrore(zip_get_error(z)));
    const uint64_t dichiarata = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    if (dichiarata > limite)
        throw EZip("L'archivio \"" + archivio.string() + "\" non viene aperto: la voce \"" + nome +
                   "\" è troppo grande (" + std::to_string(dichiarata >> 20) + " MB).");
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f)
        ErroreLettura(archivio, "voce \"" + nome + "\": " + DescrizioneErrore(zip_get_error(z)));
    struct TChiudi {
        zip_file_t* f;
        ~TChiudi() { zip_fclose(f); }
    } chiudi{f};
    uint8_t buf[65536];
    uint64_t letti = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0)
            ErroreLettura(archivio, "voce \"" + nome + "\": " + DescrizioneErrore(zip_file_get_error(f)));
        if (n == 0)
            break;
        letti += static_cast<uint64_t>(n);
        if (letti > dichiarata)
            ErroreLettura(archivio, "voce \"" + nome + "\" più grande di quanto dichiarato");
        blocco(buf, static_cast<std::size_t>(n));
    }
    if (letti != dichiarata)
        ErroreLettura(archivio, "voce \"" + nome + "\" incompleta");
}

std::vector<uint8_t> LeggiDati(zip_t* z, zip_uint64_t i, const fs::path& archivio, const std::string& nome,
                               uint64_t limite)
{
    std::vector<uint8_t> dati;
    LeggiVoce(z, i, archivio, nome, limite,
              [&](const uint8_t* b, std::size_t n) { dati.insert(dati.end(), b, b + n); });
    return dati;
}

[[noreturn]] void ErroreFile(const fs::path& p, int e)
{
    throw EZip("Impossibile scrivere il file \"" + p.filename().string() + "\": " + DescrizioneErroreApi(e) + ".");
}

// A file written whole or not at all, with the data handed by `scrivi`.
class TFileScritto {
public:
    explicit TFileScritto(const fs::path& p) : p_(p)
    {
        // O_NOFOLLOW: a link planted where the file should go is not followed.
        fd_ = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0)
            ErroreFile(p_, errno);
    }
    ~TFileScritto()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    void Scrivi(const uint8_t* dati, std::size_t n)
    {
        std::size_t fatto = 0;
        while (fatto < n) {
            const ssize_t k = ::write(fd_, dati + fatto, n - fatto);
            if (k < 0) {
                if (errno == EINTR)
                    continue;
                ErroreFile(p_, errno);
            }
            fatto += static_cast<std::size_t>(k);
        }
    }
    void Chiudi()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            ErroreFile(p_, errno);
    }

private:
    fs::path p_;
    int fd_ = -1;
};

void ScriviFile(const fs::path& p, const std::vector<uint8_t>& dati)
{
    TFileScritto f(p);
    f.Scrivi(dati.data(), dati.size());
    f.Chiudi();
}

// Creates the folders of `relativo` below base, refusing any link on the way.
void CreaCartelle(const fs::path& base, const fs::path& relativo)
{
    fs::path corrente = base;
    for (const auto& parte : relativo) {
        corrente /= parte;
        std::error_code ec;
        const auto st = fs::symlink_status(corrente, ec);
        if (fs::is_symlink(st))
            throw EZip("Voce dell'archivio non sicura: \"" + relativo.string() + "\".");
        if (!fs::exists(st)) {
            fs::create_directory(corrente, ec);
            if (ec)
                throw EZip("Impossibile creare la cartella \"" + corrente.string() + "\".");
        } else if (!fs::is_directory(st)) {
            throw EZip("Voce dell'archivio non sicura: \"" + relativo.string() + "\".");
        }
    }
}

struct TStatoProgresso {
    const TProgressoZip* cb;
};

void RichiamoProgresso(zip_t*, double frazione, void* ud)
{
    auto* s = static_cast<TStatoProgresso*>(ud);
    if (s->cb && *s->cb)
        (*s->cb)(frazione * 100.0, TFaseZip::Elaborazione);
}

} // namespace

bool CorrispondeMaschera(const std::string& nome, const std::string& maschera)
{
    if (maschera == "*.*" || maschera == "*")
        return true;
    return Corrisponde(nome.c_str(), maschera.c_str());
}

bool CorrispondeAlcuna(const std::string& nome, const std::vector<std::string>& maschere)
{
    return std::any_of(maschere.begin(), maschere.end(),
                       [&](const std::string& m) { return CorrispondeMaschera(nome, m); });
}

std::optional<fs::path> NomeVoceSicuro(const std::string& nome)
{
    if (nome.empty() || nome.find('\0') != std::string::npos)
        return std::nullopt;
    std::string n = nome;
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n.front() == '/')
        return std::nullopt;
    // A drive letter ("C:") is absolute on the system that wrote the archive.
    if (n.size() >= 2 && n[1] == ':')
        return std::nullopt;
    fs::path risultato;
    std::size_t inizio = 0;
    while (inizio <= n.size()) {
        const std::size_t fine = std::min(n.find('/', inizio), n.size());
        const std::string parte = n.substr(inizio, fine - inizio);
        if (parte == "..")
            return std::nullopt;
        if (!parte.empty() && parte != ".")
            risultato /= parte;
        inizio = fine + 1;
    }
    if (risultato.empty())
        return std::nullopt;
    return risultato;
}

void ZipCreaDaCartella(const fs::path& archivio, const fs::path& base, const TOpzioniZip& opzioni)
{
    // Gather first, so that a file the project writes later is not half-packed.
    std::vector<std::pair<fs::path, std::string>> voci;
    std::error_code ec;
    auto aggiungi = [&](const fs::directory_entry& d) {
        if (!d.is_regular_file(ec) || d.is_symlink(ec))
            return;
        const std::string nome = d.path().filename().string();
        if (!CorrispondeAlcuna(nome, opzioni.maschere) || CorrispondeAlcuna(nome, opzioni.esclusioni))
            return;
        voci.emplace_back(d.path(), d.path().lexically_relative(base).generic_string());
    };
    if (opzioni.sottocartelle) {
        for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_symlink(ec)) {
                it.disable_recursion_pending();
                continue;
            }
            aggiungi(*it);
        }
    } else {
        for (auto it = fs::directory_iterator(base, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            aggiungi(*it);
    }
    const fs::path mostrato = opzioni.nomeMostrato.empty() ? archivio : fs::path(opzioni.nomeMostrato);
    if (ec)
        ErroreScrittura(mostrato, "impossibile leggere i file del progetto (" + DescrizioneErroreApi(ec.value()) + ")");
    std::sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    if (opzioni.progresso)
        opzioni.progresso(0.0, TFaseZip::Inizio);
    int err = 0;
    TArchivio a;
    a.z = zip_open(archivio.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!a.z) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        const std::string d = DescrizioneErrore(&e);
        zip_error_fini(&e);
        ErroreScrittura(mostrato, d);
    }
    const int livello = std::clamp(opzioni.livello, 0, 9);
    for (const auto& [percorso, nome] : voci) {
        zip_source_t* src = zip_source_file(a.z, percorso.c_str(), 0, -1);
        if (!src)
            ErroreScrittura(mostrato, "file \"" + nome + "\": " + DescrizioneErrore(zip_get_error(a.z)));
        const zip_int64_t i = zip_file_add(a.z, nome.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (i < 0) {
            zip_source_free(src);
            ErroreScrittura(mostrato, "file \"" + nome + "\": " + DescrizioneErrore(zip_get_error(a.z)));
        }
        const int rc = livello == 0
                           ? zip_set_file_compression(a.z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0)
                           : zip_set_file_compression(a.z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE,
                                                      static_cast<zip_uint32_t>(livello));
        if (rc != 0)
            ErroreScrittura(mostrato, DescrizioneErrore(zip_get_error(a.z)));
    }
    TStatoProgresso stato{&opzioni.progresso};
    zip_register_progress_callback_with_state(a.z, 0.01, RichiamoProgresso, nullptr, &stato);
    if (zip_close(a.z) != 0)
        ErroreScrittura(mostrato, DescrizioneErrore(zip_get_error(a.z))); // a.z still owned, discarded
    a.z = nullptr;
    if (voci.empty() && !fs::exists(archivio)) {
        // libzip writes nothing for an empty archive; an empty ZIP is still an archive.
        static const uint8_t vuoto[22] = {0x50, 0x4b, 0x05, 0x06};
        ScriviFile(archivio, std::vector<uint8_t>(vuoto, vuoto + sizeof vuoto));
    }
    if (opzioni.progresso)
        opzioni.progresso(100.0, TFaseZip::Fine);
}

std::vector<std::string> ZipElenco(const fs::path& archivio)
{
    TArchivio a;
    a.z = ApriLettura(archivio);
    std::vector<std::string> nomi;
    const zip_int64_t n = zip_get_num_entries(a.z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nome = zip_get_name(a.z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!nome)
            ErroreLettura(archivio, DescrizioneErrore(zip_get_error(a.z)));
        nomi.emplace_back(nome);
    }
    return nomi;
}

void ZipEstrai(const fs::path& archivio, const fs::path& base, const TOpzioniZip& opzioni)
{
    const fs::path mostrato = opzioni.nomeMostrato.empty() ? archivio : fs::path(opzioni.nomeMostrato);
    TArchivio a;
    a.z = ApriLettura(archivio);
    const zip_int64_t n = zip_get_num_entries(a.z, 0);
    struct TVoce {
        zip_uint64_t indice;
        std::string nome;
        fs::path relativo;
        bool cartella;
    };
    // Every name is checked and every size added before anything is written:
    // an archive that would fill the disk is refused at once.
    std::vector<TVoce> voci;
    uint64_t totale = 0;
    for (zip_int64_t k = 0; k < n; ++k) {
        const auto i = static_cast<zip_uint64_t>(k);
        const char* c = zip_get_name(a.z, i, ZIP_FL_ENC_GUESS);
        if (!c)
            ErroreLettura(mostrato, DescrizioneErrore(zip_get_error(a.z)));
        const std::string nome = c;
        const bool cartella = !nome.empty() && (nome.back() == '/' || nome.back() == '\\');
        const auto relativo = NomeVoceSicuro(nome);
        if (!relativo || EUnCollegamento(a.z, i))
            throw EZip("L'archivio \"" + mostrato.string() + "\" contiene una voce non sicura (\"" + nome +
                       "\") e non viene aperto.");
        if (!cartella) {
            const std::string file = relativo->filename().string();
            if (!CorrispondeAlcuna(file, opzioni.maschere) || CorrispondeAlcuna(file, opzioni.esclusioni))
                continue;
            if (!opzioni.sottocartelle && relativo->has_parent_path())
                continue;
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(a.z, i, 0, &st) != 0)
                ErroreLettura(mostrato, DescrizioneErrore(zip_get_error(a.z)));
            if (st.valid & ZIP_STAT_SIZE)
                totale += std::min<uint64_t>(st.size, uint64_t(1) << 62);
        } else if (!opzioni.sottocartelle) {
            continue;
        }
        voci.push_back({i, nome, *relativo, cartella});
    }
    auto mb = [](uint64_t b) { return std::to_string((b + (1u << 19)) >> 20) + " MB"; };
    if (totale > opzioni.limiteEstrazione)
        throw EZip("L'archivio \"" + mostrato.string() + "\" non viene aperto: i suoi file occuperebbero " +
                   mb(totale) + ", oltre il limite di " + mb(opzioni.limiteEstrazione) +
                   " di un progetto (archivio danneggiato o non creato dal programma).");
    struct statvfs sv {};
    if (::statvfs(base.c_str(), &sv) == 0) {
        const uint64_t libero = static_cast<uint64_t>(sv.f_bavail) * sv.f_frsize;
        if (totale > libero)
            throw EZip("L'archivio \"" + mostrato.string() + "\" non viene aperto: i suoi file occupano " +
                       mb(totale) + " e nella cartella temporanea restano " + mb(libero) + " liberi (disco pieno).");
    }

    if (opzioni.progresso)
        opzioni.progresso(0.0, TFaseZip::Inizio);
    uint64_t rimanente = totale;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const TVoce& v = voci[k];
        if (v.cartella) {
            CreaCartelle(base, v.relativo);
            continue;
        }
        if (v.relativo.has_parent_path())
            CreaCartelle(base, v.relativo.parent_path());
        TFileScritto f(base / v.relativo);
        uint64_t scritti = 0;
        LeggiVoce(a.z, v.indice, mostrato, v.nome, rimanente, [&](const uint8_t* b, std::size_t m) {
            f.Scrivi(b, m);
            scritti += m;
        });
        f.Chiudi();
        rimanente -= std::min(rimanente, scritti);
        if (opzioni.progresso)
            opzioni.progresso(100.0 * static_cast<double>(k + 1) / static_cast<double>(voci.size()),
                              TFaseZip::Elaborazione);
    }
    if (opzioni.progresso)
        opzioni.progresso(100.0, TFaseZip::Fine);
}

std::optional<std::vector<uint8_t>> ZipLeggiVoce(const fs::path& archivio, const std::string& nomeVoce,
                                                 uint64_t limite)
{
    TArchivio a;
    a.z = ApriLettura(archivio);
    const zip_int64_t i = zip_name_locate(a.z, nomeVoce.c_str(), ZIP_FL_NOCASE);
    if (i < 0)
        return std::nullopt;
    return LeggiDati(a.z, static_cast<zip_uint64_t>(i), archivio, nomeVoce, limite);
}

} // namespace vantor
