#pragma once
// The DXF check every drawing test uses: ezdxf audits the file and dumps
// what a reader finds in it (tests/support/controllo_dxf.py, by Debian's
// /usr/bin/python3 with python3-ezdxf and python3-matplotlib), compares it
// with the values of the test's reference script, draws a PNG; LibreCAD
// converts the file to PDF headless. A missing tool skips the check, except
// with CI=true, where it fails it (scripts/setup installs them all).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace controllo_dxf {

struct TEsito {
    bool saltato = false; // a tool is missing outside CI
    bool ok = false;
    std::string log;
    std::filesystem::path json, png, pdf;
};

inline std::string Esegui(const std::string& comando, int& codice)
{
    std::string out;
    FILE* f = popen((comando + " 2>&1").c_str(), "r");
    if (!f) {
        codice = -1;
        return out;
    }
    std::array<char, 4096> buf;
    while (auto n = fread(buf.data(), 1, buf.size(), f)) out.append(buf.data(), n);
    const int s = pclose(f);
    codice = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

inline std::string Virgolette(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline bool InCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

inline constexpr const char* kPython = "/usr/bin/python3";

// Which tool is missing (empty when all are there).
inline std::string StrumentoMancante()
{
    int c = 0;
    Esegui(std::string(kPython) + " -c 'import ezdxf, matplotlib'", c);
    if (c != 0) return "python3-ezdxf e python3-matplotlib per /usr/bin/python3";
    Esegui("command -v librecad", c);
    if (c != 0) return "librecad";
    return {};
}

// The values the reference script computes, written to `json`.
inline bool EseguiRiferimento(const std::filesystem::path& script, const std::string& argomenti,
                              const std::filesystem::path& json, std::string& log)
{
    int c = 0;
    log = Esegui(std::string(kPython) + " " + Virgolette(script) + " " + argomenti + " > " + Virgolette(json), c);
    return c == 0;
}

// The check of `dxf`; `atteso` (optional) the reference values in JSON.
inline TEsito Controlla(const std::filesystem::path& dxf, const std::filesystem::path& atteso = {})
{
    TEsito e;
    if (const std::string m = StrumentoMancante(); !m.empty()) {
        e.log = "strumento mancante: " + m;
        e.saltato = !InCI();
        return e;
    }
    e.json = dxf.string() + ".json";
    e.png = dxf.string() + ".png";
    e.pdf = std::filesystem::path(dxf).replace_extension(".pdf");
    const std::filesystem::path script = std::filesystem::path(MOVRA_SOURCE_DIR) / "tests/support/controllo_dxf.py";
    int c = 0;
    e.log = Esegui(std::string(kPython) + " " + Virgolette(script) + " " + Virgolette(dxf) + " " + Virgolette(e.json) +
                       " " + Virgolette(e.png) + (atteso.empty() ? "" : " " + Virgolette(atteso)),
                   c);
    bool ok = c == 0;
    std::error_code ec;
    std::filesystem::remove(e.pdf, ec);
    int cl = 0;
    const std::string lc = Esegui("QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a -p 420x297 -o " +
                                      Virgolette(e.pdf) + " " + Virgolette(dxf),
                                  cl);
    const bool pdf = std::filesystem::exists(e.pdf, ec) && std::filesystem::file_size(e.pdf, ec) > 0;
    if (cl != 0 || !pdf) {
        ok = false;
        e.log += "librecad dxf2pdf: uscita " + std::to_string(cl) + (pdf ? "" : ", PDF assente o vuoto") + "\n" + lc;
    }
    e.ok = ok;
    return e;
}

} // namespace controllo_dxf
