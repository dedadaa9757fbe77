#pragma once
// Operating-system helpers: the temporary folder, deleting files (through the
// desktop's trash when asked), opening a file in the program associated with
// its type, the running program's own path.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/vantor/Errori.h"

namespace vantor {

// The system temporary folder ($TMPDIR, else /tmp) with a trailing separator.
std::string CartellaTemp();

// The running program file (from /proc/self/exe; argv[0] is not needed).
std::filesystem::path FileEseguibile();

// Description of an operating-system error code; 0 means the last one (errno).
std::string DescrizioneErroreApi(int codice = 0);

// A read or write the system refused, with its reason in Italian ("disco
// pieno") apart, for callers that name the file in their own words.
class EErroreSistema : public EErroreIO {
public:
    EErroreSistema(const std::string& messaggio, std::string causa)
        : EErroreIO(messaggio), causa_(std::move(causa))
    {
    }
    const std::string& Causa() const { return causa_; }

private:
    std::string causa_;
};

// Deletes a file, a folder with everything in it, or every file matching a
// mask with "*" and "?" in its last part. With `annullabile` the items go to
// the freedesktop trash of the user ($XDG_DATA_HOME/Trash), so that the file
// manager can restore them. Returns false when something could not be removed.
bool DeleteFileWithUndo(const std::filesystem::path& percorso, bool annullabile);

// Moves one file or folder to the user's trash, writing its ".trashinfo".
bool SpostaNelCestino(const std::filesystem::path& percorso);

// Deletes every file matching the mask (folders are left alone); missing files
// and errors are ignored. `annullabile` as for DeleteFileWithUndo.
void KillFile(const std::filesystem::path& maschera, bool annullabile);

// The trash folder in use ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash).
std::filesystem::path CartellaCestino();

// The user's data folder ($XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path CartellaDatiUtente();

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path CartellaConfigurazioneUtente();

// The settings file `nome` in the user's folder `cartellaUtente`. When it is
// not there yet and earlier releases kept one in `cartellaVecchia` (beside
// the program), that one is copied there first, once; the old file stays for
// other users. Failures are silent: the caller reads what is there.
std::filesystem::path FileImpostazioniUtente(const std::filesystem::path& cartellaUtente,
                                             const std::filesystem::path& cartellaVecchia, const std::string& nome);

// Holds the "C" numeric locale on the calling thread while it lives. The
// program runs in the user's locale (Qt sets it at start), where the C
// library's number printing follows the user's decimal comma; a library
// that prints a file's numbers that way (libxlsxwriter) is called inside one.
class TNumeriC {
public:
    TNumeriC();
    ~TNumeriC();
    TNumeriC(const TNumeriC&) = delete;
    TNumeriC& operator=(const TNumeriC&) = delete;

private:
    void* c_ = nullptr;     // locale_t, kept out of this header
    void* prima_ = nullptr; // the thread's locale before
};

// Opens a file in the program associated with its type. The default uses
// xdg-open without waiting; tests replace it.
using TApriConProgramma = std::function<bool(const std::filesystem::path& file, bool attendi)>;
bool EsegueEditor(const std::filesystem::path& file, bool attendi = false);
TApriConProgramma InstallaApriConProgramma(TApriConProgramma f);

} // namespace vantor
