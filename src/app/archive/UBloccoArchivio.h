#pragma once
// The lock that tells other sessions of the program that an archive is open.
//
// Two sessions on one archive would each save their own project over the
// other's: whichever saves last silently drops the other's work. While an
// archive is open its session keeps a small file beside it,
// ".~lock.<archive>#", naming the process, the computer, the user and the
// time; a second session sees it and offers a read-only open or a copy. The
// file is created whole by a hard link (never half written), removed on
// close, and a lock whose process no longer runs on this computer (a crash,
// a kill) is recognised as stale and taken over.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Who holds a lock, as its file says.
struct TTitolareBlocco {
    long pid = 0;
    std::string computer;
    std::string utente;
    std::string dal; // "dd/mm/yyyy hh:mm"
    std::string sessione; // distinguishes two sessions of one process (tests, tools)
};

class TBloccoArchivio {
public:
    enum class TEsito {
        Preso,        // the lock is this session's
        Occupato,     // another live session holds it
        NonScrivibile, // the archive's folder is read-only (read-only media, no permission)
        Errore         // the lock could not be made in a folder that can be written (Causa says why)
    };

    TBloccoArchivio() = default;
    ~TBloccoArchivio();
    TBloccoArchivio(const TBloccoArchivio&) = delete;
    TBloccoArchivio& operator=(const TBloccoArchivio&) = delete;
    TBloccoArchivio(TBloccoArchivio&& o) noexcept;
    TBloccoArchivio& operator=(TBloccoArchivio&& o) noexcept;

    // The lock file of an archive, beside it.
    static std::string NomeFileBlocco(const std::string& archivio);
    // The holder of an archive's lock, when a readable lock file exists.
    static std::optional<TTitolareBlocco> Titolare(const std::string& archivio);
    // True when the lock exists and its holder still runs (or runs on
    // another computer, which cannot be asked).
    static bool OccupatoDaAltri(const std::string& archivio, TTitolareBlocco* chi = nullptr);

    // Takes the lock of `archivio` (releasing the one held before, if it is
    // another archive). On Occupato `chi` receives the holder.
    TEsito Prendi(const std::string& archivio, TTitolareBlocco* chi = nullptr);
    // Removes the lock file, when it is still this session's.
    void Rilascia();
    bool Preso() const { return !archivio_.empty(); }
    // True when this lock is the one of `archivio` (any spelling of its path).
    bool Tiene(const std::string& archivio) const;
    const std::string& Archivio() const { return archivio_; }
    // Why the last Prendi did not take the lock (NonScrivibile, Errore).
    const std::string& Causa() const { return causa_; }

private:
    std::string archivio_;
    std::string sessione_;
    std::string causa_;
};

// The user's message for an archive another session holds.
std::string MessaggioArchivioOccupato(const std::string& archivio, const TTitolareBlocco& chi);

// Whether the process `pid` runs, under any user.
bool ProcessoVivo(long pid);
// Sixteen hex digits of a hash of a name (FNV-1a), the same in every
// session: what a shortened lock or temporary name keeps of the whole.
std::string ImprontaNome(const std::string& nome);
// Absolute, without "." and "..", links resolved where they exist, without
// a trailing separator.
std::filesystem::path PercorsoNormalizzato(const std::string& p);

} // namespace app
