#pragma once
// A folder that the tests of one program compute once and then only read:
// an example building calculated, checked and reported, which several
// suites (several ctest entries, each a process of its own) look at. The
// first process that asks computes it, the others wait on a file lock and
// find it done; the finished folder appears by a rename, so that no reader
// ever sees half of it. It is recomputed when the test program is not the
// one that computed it (another build), since then the sources may differ.
//
// Readers never write into the shared folder: a test that writes copies
// what it needs into its own test area first.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace prove {

// Where the shared folders of the test programs live: beside the test areas
// of the ctest entries, which come and go with them.
inline std::filesystem::path RadiceCondivisa()
{
    if (const char* d = std::getenv("MOVRA_TEST_CONDIVISI"); d && *d)
        return d;
    return std::filesystem::path(MOVRA_TEST_CONDIVISI);
}

// What tells one build of the running program from another: its path, size
// and time of writing.
inline std::string VersioneProgramma()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "?";
    std::ostringstream s;
    s << exe.string() << " " << fs::file_size(exe, ec) << " "
      << fs::last_write_time(exe, ec).time_since_epoch().count() << "\n";
    return s.str();
}

// The shared folder `nome` of this program, computed by `calcola` into the
// empty folder it is given when it is missing or was computed by another
// build. `calcola` throws when it fails: nothing is kept then, and the
// exception reaches the caller (every process that asks tries again).
inline std::filesystem::path CartellaCondivisa(const std::string& nome,
                                               const std::function<void(const std::filesystem::path&)>& calcola)
{
    namespace fs = std::filesystem;
    const fs::path radice = RadiceCondivisa();
    fs::create_directories(radice);
    const fs::path cartella = radice / nome;
    const fs::path chiave = cartella / ".versione";
    const std::string versione = VersioneProgramma();
    const auto fatta = [&] {
        std::ifstream f(chiave, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return f && o.str() == versione;
    };
    if (fatta())
        return cartella;

    const std::string fileBlocco = (radice / (nome + ".lock")).string();
    const int fd = ::open(fileBlocco.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("impossibile aprire " + fileBlocco);
    struct TBlocco {
        int fd;
        ~TBlocco()
        {
            ::flock(fd, LOCK_UN);
            ::close(fd);
        }
    } blocco{fd};
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            throw std::runtime_error("impossibile bloccare " + fileBlocco);
    // Another process may have made it while this one waited.
    if (fatta())
        return cartella;
    const fs::path nuova = radice / (nome + ".nuova-" + std::to_string(::getpid()));
    fs::remove_all(nuova);
    fs::create_directories(nuova);
    try {
        calcola(nuova);
        std::ofstream(nuova / ".versione", std::ios::binary) << versione;
    } catch (...) {
        std::error_code ec;
        fs::remove_all(nuova, ec);
        throw;
    }
    // The stale folder out of the way first: rename does not replace a
    // folder that holds files.
    const fs::path vecchia = radice / (nome + ".vecchia-" + std::to_string(::getpid()));
    std::error_code ec;
    if (fs::exists(cartella))
        fs::rename(cartella, vecchia);
    fs::rename(nuova, cartella);
    fs::remove_all(vecchia, ec);
    return cartella;
}

} // namespace prove
