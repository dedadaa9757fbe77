#include "app/archive/UBloccoArchivio.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/vantor/Sistemaoperativo.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::mutex mutexSessioni;
// The sessions of this process that hold a lock now: a lock with this
// process's pid and a session not listed here was left by a manager that is
// gone (a test, a tool), and is stale like one of a dead process.
std::set<std::string>& SessioniVive()
{
    static std::set<std::string> s;
    return s;
}

std::atomic<unsigned> contatoreSessioni{0};

std::string NomeComputer()
{
    char h[256] = {};
    if (::gethostname(h, sizeof h - 1) != 0)
        return "?";
    return h;
}

std::string NomeUtente()
{
    if (const passwd* p = ::getpwuid(::getuid()); p && p->pw_name)
        return p->pw_name;
    if (const char* u = std::getenv("USER"))
        return u;
    return "?";
}

std::optional<TTitolareBlocco> LeggiFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    TTitolareBlocco t;
    std::string pid;
    if (!std::getline(in, pid) || !std::getline(in, t.computer) || !std::getline(in, t.utente) ||
        !std::getline(in, t.dal) || !std::getline(in, t.sessione))
        return std::nullopt;
    try {
        std::size_t n = 0;
        t.pid = std::stol(pid, &n);
        if (n != pid.size())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return t;
}

// A lock that its holder can no longer release: a dead process of this
// computer, or a manager of this process that is gone. An unreadable lock
// file is stale too: the file is made whole by a link, so only a foreign
// hand can have left it half written.
bool Scaduto(const std::optional<TTitolareBlocco>& t)
{
    if (!t)
        return true;
    if (t->computer != NomeComputer())
        return false;
    if (t->pid == static_cast<long>(::getpid())) {
        std::lock_guard<std::mutex> l(mutexSessioni);
        return SessioniVive().count(t->sessione) == 0;
    }
    return !ProcessoVivo(t->pid);
}

} // namespace

std::string TBloccoArchivio::NomeFileBlocco(const std::string& archivio)
{
    const fs::path p(archivio);
    std::string nome = p.filename().string();
    // A name too long for ".~lock." and "#" around it (a name holds 255
    // bytes): its start and a hash of the whole, the same for every session.
    if (nome.size() > 255 - 8) {
        nome = nome.substr(0, 200) + "~" + ImprontaNome(nome);
    }
    return (p.parent_path() / (".~lock." + nome + "#")).string();
}

namespace {

// A folder that cannot be written at all (read-only media, no permission):
// the one case in which an archive opens without its lock.
bool CartellaSolaLettura(int e) { return e == EROFS || e == EACCES || e == EPERM; }

// File systems without hard links (some removable media): the lock is
// created there by an exclusive open, then written.
bool SenzaLinkFisici(int e) { return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK; }

} // namespace

std::optional<TTitolareBlocco> TBloccoArchivio::Titolare(const std::string& archivio)
{
    return LeggiFile(NomeFileBlocco(archivio));
}

bool TBloccoArchivio::OccupatoDaAltri(const std::string& archivio, TTitolareBlocco* chi)
{
    std::error_code ec;
    const std::string f = NomeFileBlocco(archivio);
    if (!fs::exists(f, ec))
        return false;
    const auto t = LeggiFile(f);
    if (Scaduto(t))
        return false;
    if (chi)
        *chi = *t;
    return true;
}

TBloccoArchivio::~TBloccoArchivio() { Rilascia(); }

bool TBloccoArchivio::Tiene(const std::string& archivio) const
{
    return Preso() && archivio_ == PercorsoNormalizzato(archivio).string();
}

TBloccoArchivio::TBloccoArchivio(TBloccoArchivio&& o) noexcept
    : archivio_(std::move(o.archivio_)), sessione_(std::move(o.sessione_))
{
    o.archivio_.clear();
    o.sessione_.clear();
}

TBloccoArchivio& TBloccoArchivio::operator=(TBloccoArchivio&& o) noexcept
{
    if (this != &o) {
        Rilascia();
        archivio_ = std::move(o.archivio_);
        sessione_ = std::move(o.sessione_);
        o.archivio_.clear();
        o.sessione_.clear();
    }
    return *this;
}

TBloccoArchivio::TEsito TBloccoArchivio::Prendi(const std::string& archivio, TTitolareBlocco* chi)
{
    const std::string nome = PercorsoNormalizzato(archivio).string();
    if (Preso() && archivio_ == nome)
        return TEsito::Preso;

    const std::string sessione =
        std::to_string(::getpid()) + "-" + std::to_string(contatoreSessioni++) + "-" + std::to_string(std::time(nullptr));
    char data[32];
    const std::time_t ora = std::time(nullptr);
    std::tm tmv{};
    localtime_r(&ora, &tmv);
    std::strftime(data, sizeof data, "%d/%m/%Y %H:%M", &tmv);
    const std::string testo = std::to_string(::getpid()) + "\n" + NomeComputer() + "\n" + NomeUtente() + "\n" +
                              data + "\n" + sessione + "\n";

    causa_.clear();
    const std::string blocco = NomeFileBlocco(nome);
    // The temporary's name is short whatever the archive's: only the
    // session, which makes it private.
    const std::string temporaneo = (fs::path(blocco).parent_path() / (".~lock~" + sessione + ".tmp")).string();
    auto fallito = [this](int e) {
        causa_ = vantor::DescrizioneErroreApi(e == 0 ? EIO : e);
        return CartellaSolaLettura(e) ? TEsito::NonScrivibile : TEsito::Errore;
    };
    auto scrivi = [&testo](int fd) {
        bool ok = ::write(fd, testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        const int e = ok ? 0 : (errno == 0 ? EIO : errno);
        ok = ::close(fd) == 0 && ok;
        return ok ? 0 : (e != 0 ? e : (errno == 0 ? EIO : errno));
    };
    const int fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return fallito(errno);
    std::error_code ec;
    if (const int e = scrivi(fd); e != 0) {
        fs::remove(temporaneo, ec);
        return fallito(e);
    }

    // The link is the test and the creation in one step: of two sessions
    // that start together, one gets the lock.
    TEsito esito = TEsito::Occupato;
    for (int tentativo = 0; tentativo < 3; ++tentativo) {
        if (::link(temporaneo.c_str(), blocco.c_str()) == 0) {
            esito = TEsito::Preso;
            break;
        }
        int e = errno;
        if (SenzaLinkFisici(e)) {
            // The exclusive open is the test there, and the lock is written after.
            const int fb = ::open(blocco.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fb >= 0) {
                if (const int w = scrivi(fb); w != 0) {
                    fs::remove(blocco, ec);
                    esito = fallito(w);
                } else {
                    esito = TEsito::Preso;
                }
                break;
            }
            e = errno;
        }
        if (e != EEXIST) {
            esito = fallito(e);
            break;
        }
        const auto t = LeggiFile(blocco);
        if (!Scaduto(t)) {
            if (chi && t)
                *chi = *t;
            esito = TEsito::Occupato;
            break;
        }
        // A stale lock: taken over. Another session may take it over at the
        // same moment; the link decides again.
        fs::remove(blocco, ec);
    }
    fs::remove(temporaneo, ec);
    if (esito != TEsito::Preso)
        return esito;

    Rilascia();
    archivio_ = nome;
    sessione_ = sessione;
    std::lock_guard<std::mutex> l(mutexSessioni);
    SessioniVive().insert(sessione_);
    return esito;
}

void TBloccoArchivio::Rilascia()
{
    if (archivio_.empty())
        return;
    const std::string blocco = NomeFileBlocco(archivio_);
    // Only our own lock goes: one taken over after we were thought dead
    // belongs to its new holder.
    if (const auto t = LeggiFile(blocco); t && t->sessione == sessione_) {
        std::error_code ec;
        fs::remove(blocco, ec);
    }
    {
        std::lock_guard<std::mutex> l(mutexSessioni);
        SessioniVive().erase(sessione_);
    }
    archivio_.clear();
    sessione_.clear();
}

std::string MessaggioArchivioOccupato(const std::string& archivio, const TTitolareBlocco& chi)
{
    std::ostringstream m;
    m << "Archivio già aperto da un'altra sessione del programma:\n" << archivio << "\n(utente " << chi.utente
      << " sul computer " << chi.computer << ", dal " << chi.dal << ").";
    return m.str();
}

bool ProcessoVivo(long pid)
{
    if (pid <= 0)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) == 0)
        return true;
    // EPERM: it runs, under another user.
    return errno == EPERM;
}

fs::path PercorsoNormalizzato(const std::string& p)
{
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec)
        r = fs::absolute(p, ec).lexically_normal();
    if (!r.has_filename() && r.has_relative_path())
        r = r.parent_path();
    return r;
}

std::string ImprontaNome(const std::string& nome)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : nome)
        h = (h ^ c) * 1099511628211ull;
    char esa[17];
    std::snprintf(esa, sizeof esa, "%016llx", static_cast<unsigned long long>(h));
    return esa;
}

} // namespace app
