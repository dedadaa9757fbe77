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
//
// CartellaCondivisaComune: the same, shared by every test program of the
// build tree (an example calculated once, not once in each of the programs
// that read it), keyed by the sources instead of the program.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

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

// The folder `nome` under `radice`, computed by `calcola` into the empty
// folder it is given when it is missing or its key is not `versione`.
inline std::filesystem::path CartellaCondivisaIn(const std::filesystem::path& radice, const std::string& nome,
                                                 const std::string& versione,
                                                 const std::function<void(const std::filesystem::path&)>& calcola)
{
    namespace fs = std::filesystem;
    fs::create_directories(radice);
    const fs::path cartella = radice / nome;
    const fs::path chiave = cartella / ".versione";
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

// The shared folder `nome` of this program, computed by `calcola` into the
// empty folder it is given when it is missing or was computed by another
// build. `calcola` throws when it fails: nothing is kept then, and the
// exception reaches the caller (every process that asks tries again).
inline std::filesystem::path CartellaCondivisa(const std::string& nome,
                                               const std::function<void(const std::filesystem::path&)>& calcola)
{
    return CartellaCondivisaIn(RadiceCondivisa(), nome, VersioneProgramma(), calcola);
}

#ifdef MOVRA_SOURCE_DIR
// What the shared examples are made of: the path, size and time of writing
// of every file of the program's sources (src/), of the tests' headers
// (where the examples are calculated), of examples/ and of data/. `codice`
// gets the latest time of the files built into the programs (src/ and the
// test headers).
struct TFontiCondivise {
    std::string Chiave;
    std::filesystem::file_time_type UltimoCodice = std::filesystem::file_time_type::min();
};

inline TFontiCondivise FontiCondivise()
{
    namespace fs = std::filesystem;
    const fs::path radice(MOVRA_SOURCE_DIR);
    struct TVoce {
        std::string nome;
        std::uintmax_t dimensione;
        long long tempo;
    };
    std::vector<TVoce> voci;
    TFontiCondivise r;
    const auto scorri = [&](const fs::path& cartella, bool codice, bool soloIntestazioni) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(cartella, fs::directory_options::skip_permission_denied, ec), fine;
             !ec && it != fine; it.increment(ec)) {
            std::error_code e2;
            if (!it->is_regular_file(e2))
                continue;
            if (soloIntestazioni && it->path().extension() != ".h")
                continue;
            const auto t = it->last_write_time(e2);
            voci.push_back({fs::relative(it->path(), radice, e2).string(), it->file_size(e2),
                            static_cast<long long>(t.time_since_epoch().count())});
            if (codice && t > r.UltimoCodice)
                r.UltimoCodice = t;
        }
    };
    scorri(radice / "src", true, false);
    scorri(radice / "tests", true, true);
    scorri(radice / "examples", false, false);
    scorri(radice / "data", false, false);
    std::sort(voci.begin(), voci.end(), [](const TVoce& a, const TVoce& b) { return a.nome < b.nome; });
    // FNV-1a over the list: a key of fixed length for any number of files.
    std::uint64_t h = 14695981039346656037ull;
    const auto mescola = [&](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    for (const auto& v : voci)
        mescola(v.nome + "\t" + std::to_string(v.dimensione) + "\t" + std::to_string(v.tempo) + "\n");
    std::ostringstream s;
    s << "fonti " << radice.string() << " " << voci.size() << " " << std::hex << h << "\n";
    r.Chiave = s.str();
    return r;
}

// The folder `nome` shared by every test program of this build tree, made
// by the first program that asks. A program linked before the latest
// change of the sources it is built from would compute it with older code:
// that program keeps a folder of its own (CartellaCondivisa), as does a
// program that cannot read its own time of writing.
inline std::filesystem::path CartellaCondivisaComune(const std::string& nome,
                                                     const std::function<void(const std::filesystem::path&)>& calcola)
{
    namespace fs = std::filesystem;
    static const TFontiCondivise fonti = FontiCondivise();
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const auto tempoProgramma = ec ? fs::file_time_type::min() : fs::last_write_time(exe, ec);
    if (ec || tempoProgramma < fonti.UltimoCodice)
        return CartellaCondivisa(nome, calcola);
    return CartellaCondivisaIn(RadiceCondivisa().parent_path() / "comuni", nome, fonti.Chiave, calcola);
}
#endif

} // namespace prove
