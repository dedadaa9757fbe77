/*
 * Wraps the operating system for the rest of the program: user folders are worked out from
 * environment variables, files are deleted or moved to the trash, documents are opened through a
 * replaceable handler, and error codes become Italian text. Deleting with undo ends in
 * SpostaNelCestino, whose destination comes from CartellaDatiUtente, so XDG_DATA_HOME moves the
 * trash as well. File system calls take an error_code, and failure comes back as a false result or
 * an empty path, or is dropped. The only state kept between calls is the handler held by
 * ApriCorrente.
 */
#include "platform/vantor/Sistemaoperativo.h"

#include "platform/vantor/Zip.h" // CorrispondeMaschera

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace vantor {

namespace {

std::string Ambiente(const char* nome)
{
    // getenv gives null for an unset variable, and a std::string cannot be built from null; unset
    // and empty therefore look the same to callers.
    const char* v = std::getenv(nome);
    return v ? std::string(v) : std::string();
}

// Starts xdg-open, found through PATH, with this program's environment. Without `attendi`, true
// means only that the process started; with it, xdg-open must also exit normally with code 0. The
// arguments are local arrays because argv takes pointers to non-const char.
bool ApriConXdg(const fs::path& file, bool attendi)
{
    pid_t pid = 0;
    std::string f = file.string();
    char prog[] = "xdg-open";
    char* argv[] = {prog, f.data(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return false;
    if (!attendi)
        return true;
    int stato = 0;
    if (waitpid(pid, &stato, 0) < 0)
        return false;
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

// The handler lives in a function-local static, so it is constructed at first use and is ready
// even for a call made during the start-up of another source file.
TApriConProgramma& ApriCorrente()
{
    static TApriConProgramma f = ApriConXdg;
    return f;
}

// Percent-encoding of a path for the "Path=" line of a .trashinfo file.
std::string CodificaUri(const std::string& s)
{
    static const char* esa = "0123456789ABCDEF";
    std::string r;
    // Works on bytes, not characters: "à" in UTF-8 is C3 A0 and becomes "%C3%A0", a space "%20".
    // The byte must be unsigned, or the shift could give a negative index into the digits. The
    // slash stays as it is, since it separates the parts of the path.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            r += static_cast<char>(c);
        else {
            r += '%';
            r += esa[c >> 4];
            r += esa[c & 15];
        }
    }
    return r;
}

bool HaJolly(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

} // namespace

std::string CartellaTemp()
{
    std::string t = Ambiente("TMPDIR");
    if (t.empty())
        t = "/tmp";
    if (t.back() != '/')
        t += '/';
    return t;
}

fs::path FileEseguibile()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

std::string DescrizioneErroreApi(int codice)
{
    // errno is read before anything else here can change it. A code missing from the list keeps
    // its number in the text: 32 gives "errore di sistema n. 32".
    const int c = codice == 0 ? errno : codice;
    switch (c) {
    case 0: return "errore di sistema non specificato";
    case ENOSPC: return "disco pieno";
    case EDQUOT: return "spazio disco assegnato all'utente esaurito";
    case EACCES:
    case EPERM: return "permesso negato";
    case EROFS: return "il disco è in sola lettura";
    case ENOENT: return "file o cartella inesistente";
    case EEXIST: return "il file esiste già";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case EISDIR: return "il percorso indica una cartella";
    case ENOTEMPTY: return "la cartella non è vuota";
    case EXDEV: return "il file non può essere spostato su un altro disco";
    case EBUSY: return "il file è in uso";
    case ETXTBSY: return "il file è in uso da un programma";
    case EIO: return "errore di lettura o scrittura sul disco";
    case ENAMETOOLONG: return "nome del file troppo lungo";
    case ELOOP: return "troppi collegamenti simbolici nel percorso";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case ENOMEM: return "memoria insufficiente";
    case EFBIG: return "file troppo grande";
    case EINVAL: return "argomento non valido";
    case EAGAIN: return "risorsa temporaneamente non disponibile";
    case ENODEV:
    case ENXIO: return "dispositivo non disponibile";
    case ESTALE: return "il file di rete non è più disponibile";
    case ETIMEDOUT: return "tempo di attesa scaduto";
    case EINTR: return "operazione interrotta";
    default: break;
    }
    return "errore di sistema n. " + std::to_string(c);
}

fs::path CartellaDatiUtente()
{
    const std::string d = Ambiente("XDG_DATA_HOME");
    // A relative value is ignored and the default under HOME is used, so the result does not
    // follow the current folder when the variable is set badly.
    if (!d.empty() && d.front() == '/')
        return d;
    return fs::path(Ambiente("HOME")) / ".local" / "share";
}

fs::path CartellaConfigurazioneUtente()
{
    const std::string d = Ambiente("XDG_CONFIG_HOME");
    if (!d.empty() && d.front() == '/')
        return d;
    return fs::path(Ambiente("HOME")) / ".config";
}

fs::path FileImpostazioniUtente(const fs::path& cartellaUtente, const fs::path& cartellaVecchia, const std::string& nome)
{
    const fs::path nuovo = cartellaUtente / nome;
    std::error_code ec;
    // The new file wins as soon as it exists, so later changes in the old folder are not picked
    // up. When both folders are the same one there is nothing to copy.
    if (cartellaVecchia.empty() || fs::exists(nuovo, ec) || fs::equivalent(cartellaUtente, cartellaVecchia, ec))
        return nuovo;
    const fs::path vecchio = cartellaVecchia / nome;
    if (!fs::is_regular_file(vecchio, ec))
        return nuovo;
    fs::create_directories(cartellaUtente, ec);
    // Through a private name and a rename that does not replace: a second
    // copy of the program doing the same at once keeps the first one's file.
    const fs::path tmp = cartellaUtente / ("~" + nome + "." + std::to_string(::getpid()) + ".tmp");
    fs::copy_file(vecchio, tmp, fs::copy_options::overwrite_existing, ec);
    // link fails with EEXIST where rename would replace the target; that case is no error, because
    // another process has already put its file there. The temporary name is removed afterwards
    // either way, and the linked file keeps the contents.
    if (!ec && ::link(tmp.c_str(), nuovo.c_str()) != 0 && errno != EEXIST)
        ec = std::error_code(errno, std::generic_category());
    fs::remove(tmp, ec);
    return nuovo;
}

fs::path CartellaCestino() { return CartellaDatiUtente() / "Trash"; }

bool SpostaNelCestino(const fs::path& percorso)
{
    std::error_code ec;
    const fs::path assoluto = fs::absolute(percorso, ec);
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and can be moved.
    if (ec || !fs::exists(fs::symlink_status(assoluto, ec)))
        return false;
    const fs::path cestino = CartellaCestino();
    fs::create_directories(cestino / "files", ec);
    fs::create_directories(cestino / "info", ec);
    // Reserve a unique name by creating its .trashinfo exclusively, as the
    // freedesktop trash rules ask.
    const std::string nome = assoluto.filename().string();
    // The first try keeps the plain name, the next ones add a number: with "a.txt" taken, the
    // entry becomes "a.txt.1". The same name serves in both "info" and "files", which is how the
    // two are paired.
    for (int n = 0; n < 10000; ++n) {
        const std::string voce = n == 0 ? nome : nome + "." + std::to_string(n);
        const fs::path info = cestino / "info" / (voce + ".trashinfo");
        // O_EXCL makes the check and the creation one step, so two processes cannot reserve the
        // same name. Only EEXIST leads to another try; any other error returns with the item still
        // in place.
        const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        char data[32];
        const std::time_t t = std::time(nullptr);
        std::tm tmv{};
        localtime_r(&t, &tmv);
        std::strftime(data, sizeof data, "%Y-%m-%dT%H:%M:%S", &tmv);
        const std::string testo =
            "[Trash Info]\nPath=" + CodificaUri(assoluto.string()) + "\nDeletionDate=" + data + "\n";
        const bool scritto = ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        ::close(fd);
        fs::rename(assoluto, cestino / "files" / voce, ec);
        if (!ec && scritto)
            return true;
        if (ec) {
            // Another file system: the trash of the home cannot take it by a
            // rename; remove it for good rather than copying a whole project.
            fs::remove(info, ec);
            fs::remove_all(assoluto, ec);
            return !ec;
        }
        return true;
    }
    return false;
}

bool DeleteFileWithUndo(const fs::path& percorso, bool annullabile)
{
    std::error_code ec;
    const std::string ultimo = percorso.filename().string();
    if (HaJolly(ultimo)) {
        bool ok = true;
        const fs::path cartella = percorso.parent_path().empty() ? fs::path(".") : percorso.parent_path();
        // The matches are gathered before the first deletion, because removing entries while a
        // directory is being listed may or may not show in the listing.
        std::vector<fs::path> trovati;
        for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            if (CorrispondeMaschera(it->path().filename().string(), ultimo))
                trovati.push_back(it->path());
        for (const auto& p : trovati)
            ok = DeleteFileWithUndo(p, annullabile) && ok;
        return ok;
    }
    // A path that is already absent counts as deleted. The link itself is tested, so a dangling
    // one is still removed.
    if (!fs::exists(fs::symlink_status(percorso, ec)))
        return true;
    if (annullabile)
        return SpostaNelCestino(percorso);
    fs::remove_all(percorso, ec);
    return !ec;
}

void KillFile(const fs::path& maschera, bool annullabile)
{
    std::error_code ec;
    const std::string ultimo = maschera.filename().string();
    const fs::path cartella = maschera.parent_path().empty() ? fs::path(".") : maschera.parent_path();
    std::vector<fs::path> trovati;
    for (auto it = fs::directory_iterator(cartella, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A separate error code for the type tests: the loop condition reads `ec`, and one
        // unreadable entry would otherwise end the listing.
        std::error_code e2;
        // is_directory follows links, so a link to a folder needs the second test to be treated as
        // a file; removing it deletes the link and leaves the folder alone.
        if (it->is_directory(e2) && !it->is_symlink(e2))
            continue;
        if (CorrispondeMaschera(it->path().filename().string(), ultimo))
            trovati.push_back(it->path());
    }
    for (const auto& p : trovati) {
        if (annullabile)
            SpostaNelCestino(p);
        else
            fs::remove(p, ec);
    }
}

bool EsegueEditor(const fs::path& file, bool attendi)
{
    return ApriCorrente() ? ApriCorrente()(file, attendi) : false;
}

TApriConProgramma InstallaApriConProgramma(TApriConProgramma f)
{
    // The previous handler goes back to the caller, who can install it again later. An empty `f`
    // restores ApriConXdg, so the slot is filled again in either case.
    TApriConProgramma vecchio = std::move(ApriCorrente());
    ApriCorrente() = f ? std::move(f) : TApriConProgramma(ApriConXdg);
    return vecchio;
}

TNumeriC::TNumeriC()
{
    // If the locale cannot be created, both pointers stay null, the thread keeps its locale and
    // the destructor does nothing.
    if (const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
        c_ = c;
        prima_ = ::uselocale(c);
    }
}

// uselocale acts on the calling thread, so the object must be destroyed on the thread that built
// it, and nested ones in reverse order. The earlier locale is put back before the "C" one is
// freed, since a locale still in use must not be freed.
TNumeriC::~TNumeriC()
{
    if (c_) {
        ::uselocale(static_cast<locale_t>(prima_));
        ::freelocale(static_cast<locale_t>(c_));
    }
}

} // namespace vantor
