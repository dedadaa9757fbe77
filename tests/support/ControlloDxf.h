#pragma once
// The DXF check every drawing test uses: ezdxf audits the file and dumps
// what a reader finds in it (tests/support/controllo_dxf.py, by Debian's
// /usr/bin/python3 with python3-ezdxf and python3-matplotlib), compares it
// with the values of the test's reference script; LibreCAD converts the
// file to PDF headless. A missing tool skips the check, except with
// CI=true, where it fails it (scripts/setup installs them all). Every
// drawing, sheet or not, fails with a text over another, unless the
// check's allowance (CONSENTITI in controllo_dxf.py) names it with the
// reason.
//
// The PNG of each sheet, for a person to look at, is drawn only with
// MOVRA_IMMAGINI_DXF=1 in the environment (no test reads it, and drawing it
// cost more than the check); or afterwards, of a run kept with
// MOVRA_TIENI_PROVE=1:
//   /usr/bin/python3 tests/support/controllo_dxf.py --disegna build/test-tmp/test_drawings
// draws FILE.dxf.png beside every DXF file under the folders named.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// A path as one shell word: a quote in it (a sheet of "l'Aquila") closes
// and reopens the quoting instead of ending it.
inline std::string Virgolette(const std::filesystem::path& p)
{
    std::string r = "'";
    for (char c : p.string())
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

inline bool InCI()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

inline constexpr const char* kPython = "/usr/bin/python3";

// Which tool is missing (empty when all are there). Asked once per process:
// the tools do not come and go while the tests run. The modules are looked
// for, not imported: importing them was a second of CPU in every program
// that checks a sheet.
inline std::string StrumentoMancante()
{
    static const std::string mancante = [] {
        int c = 0;
        Esegui(std::string(kPython) +
                   " -c 'import importlib.util as u, sys; "
                   "sys.exit(0 if u.find_spec(\"ezdxf\") and u.find_spec(\"matplotlib\") else 1)'",
               c);
        if (c != 0) return std::string("python3-ezdxf e python3-matplotlib per /usr/bin/python3");
        Esegui("command -v librecad", c);
        if (c != 0) return std::string("librecad");
        return std::string();
    }();
    return mancante;
}

// The values the reference script computes, written to `json`.
inline bool EseguiRiferimento(const std::filesystem::path& script, const std::string& argomenti,
                              const std::filesystem::path& json, std::string& log)
{
    int c = 0;
    log = Esegui(std::string(kPython) + " " + Virgolette(script) + " " + argomenti + " > " + Virgolette(json), c);
    return c == 0;
}

// Whether the file's header states its paper ($PLIMMAX): the paged sheets.
inline bool DichiaraCarta(const std::filesystem::path& dxf)
{
    std::ifstream in(dxf, std::ios::binary);
    std::string testa(8192, '\0');
    in.read(testa.data(), static_cast<std::streamsize>(testa.size()));
    testa.resize(static_cast<std::size_t>(in.gcount()));
    const auto fine = testa.find("ENDSEC");
    return testa.substr(0, fine).find("$PLIMMAX") != std::string::npos;
}

// LibreCAD's conversion of a file to PDF, started: it runs while ezdxf
// audits and draws (both only read the file). `Attendi` waits for it and
// tells the outcome.
class TConversionePdf {
public:
    TConversionePdf(const std::filesystem::path& dxf, const std::filesystem::path& pdf) : pdf_(pdf)
    {
        std::error_code ec;
        std::filesystem::remove(pdf, ec);
        // LibreCAD waits forever on some damaged files (it opens a dialog
        // no one sees): the conversion has a time limit, and fails past it.
        // A paged sheet (its header states its paper) at 1:1 on its paper,
        // as a site prints it; any other drawing fitted and centred inside
        // margins on LibreCAD's page (controllo_dxf.py, "The printed PDF").
        // A paper given here would override the sheet's.
        const std::string modo = DichiaraCarta(dxf) ? "-s 1 -f 0,0,0,0" : "-a -f 5,5,5,5";
        processo_ = popen(("QT_QPA_PLATFORM=offscreen timeout 300 librecad dxf2pdf " + modo + " -o " + Virgolette(pdf) +
                           " " + Virgolette(dxf) + " 2>&1")
                              .c_str(),
                          "r");
    }
    TConversionePdf(const TConversionePdf&) = delete;
    TConversionePdf& operator=(const TConversionePdf&) = delete;
    ~TConversionePdf()
    {
        if (processo_) pclose(processo_);
    }
    // True when LibreCAD ended well with a PDF that is not empty; otherwise
    // what it said is added to `log`.
    bool Attendi(std::string& log)
    {
        int cl = -1;
        std::string lc;
        if (processo_) {
            std::array<char, 4096> buf;
            while (auto n = fread(buf.data(), 1, buf.size(), processo_)) lc.append(buf.data(), n);
            const int s = pclose(processo_);
            processo_ = nullptr;
            cl = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        }
        std::error_code ec;
        const bool pdf = std::filesystem::exists(pdf_, ec) && std::filesystem::file_size(pdf_, ec) > 0;
        if (cl == 0 && pdf) return true;
        log += "librecad dxf2pdf: uscita " + std::to_string(cl) + (pdf ? "" : ", PDF assente o vuoto") + "\n" + lc;
        return false;
    }

private:
    std::filesystem::path pdf_;
    FILE* processo_ = nullptr;
};

inline std::filesystem::path ScriptControllo()
{
    return std::filesystem::path(MOVRA_SOURCE_DIR) / "tests/support/controllo_dxf.py";
}

// The printed PDFs of files whose dumps are written (controllo_dxf.py
// --stampe): each on its sheet's paper and whole, nothing of it lost past
// the page or its margins. One Python run for all; true for each that
// passed, what it found added to `log`.
inline std::vector<bool> ControllaStampe(const std::vector<std::filesystem::path>& pdf,
                                         const std::vector<std::filesystem::path>& json,
                                         std::vector<std::string>& log)
{
    std::vector<bool> ok(pdf.size(), false);
    if (pdf.empty()) return ok;
    std::string comando = std::string(kPython) + " " + Virgolette(ScriptControllo()) + " --stampe";
    for (std::size_t k = 0; k < pdf.size(); ++k) comando += " " + Virgolette(pdf[k]) + " " + Virgolette(json[k]);
    int c = 0;
    const std::string out = Esegui(comando, c);
    std::size_t k = 0, inizio = 0;
    while (k < pdf.size() && inizio < out.size()) {
        const std::size_t fine = out.find('\n', inizio);
        const std::string riga = out.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        if (riga.rfind("@@stampa ", 0) == 0) {
            ok[k] = riga == "@@stampa 0";
            ++k;
        } else if (!riga.empty()) {
            log[k] += riga + "\n";
        }
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    if (k < pdf.size()) log[k] += "controllo della stampa non eseguito\n" + out;
    return ok;
}

// The outcome of `dxf` with its files named, before it is checked.
inline TEsito EsitoDi(const std::filesystem::path& dxf)
{
    TEsito e;
    e.json = dxf.string() + ".json";
    e.png = dxf.string() + ".png";
    e.pdf = std::filesystem::path(dxf).replace_extension(".pdf");
    return e;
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
    e = EsitoDi(dxf);
    TConversionePdf pdf(dxf, e.pdf);
    int c = 0;
    e.log = Esegui(std::string(kPython) + " " + Virgolette(ScriptControllo()) + " " + Virgolette(dxf) + " " +
                       Virgolette(e.json) + " " + Virgolette(e.png) + (atteso.empty() ? "" : " " + Virgolette(atteso)),
                   c);
    const bool ok = c == 0;
    e.ok = pdf.Attendi(e.log) && ok;
    if (e.ok) {
        std::vector<std::string> log(1);
        e.ok = ControllaStampe({e.pdf}, {e.json}, log)[0];
        e.log += log[0];
    }
    return e;
}

// The same check of every file of `dxf`, one outcome each in the same
// order: one Python run audits and dumps them all, LibreCAD converts them
// one after another meanwhile. `attesi`, empty or one a file, the reference
// values of each (an empty path: none). For the tests that draw every wall,
// plinth or column line of an example, or several sheets of one case.
inline std::vector<TEsito> ControllaTutti(const std::vector<std::filesystem::path>& dxf,
                                          const std::vector<std::filesystem::path>& attesi = {})
{
    std::vector<TEsito> esiti;
    if (const std::string m = StrumentoMancante(); !m.empty()) {
        for (std::size_t k = 0; k < dxf.size(); ++k) {
            TEsito e;
            e.log = "strumento mancante: " + m;
            e.saltato = !InCI();
            esiti.push_back(e);
        }
        return esiti;
    }
    if (dxf.empty()) return esiti;
    std::string comando = std::string(kPython) + " " + Virgolette(ScriptControllo()) + " --molti";
    for (std::size_t k = 0; k < dxf.size(); ++k) {
        esiti.push_back(EsitoDi(dxf[k]));
        const bool atteso = k < attesi.size() && !attesi[k].empty();
        comando += " " + Virgolette(dxf[k]) + " " + Virgolette(esiti.back().json) + " " +
                   Virgolette(esiti.back().png) + " " + (atteso ? Virgolette(attesi[k]) : std::string("-"));
    }
    FILE* python = popen((comando + " 2>&1").c_str(), "r");
    std::vector<bool> pdf(dxf.size());
    std::vector<std::string> logPdf(dxf.size());
    for (std::size_t k = 0; k < dxf.size(); ++k) {
        TConversionePdf c(dxf[k], esiti[k].pdf);
        pdf[k] = c.Attendi(logPdf[k]);
    }
    std::string out;
    if (python) {
        std::array<char, 4096> buf;
        while (auto n = fread(buf.data(), 1, buf.size(), python)) out.append(buf.data(), n);
        pclose(python);
    }
    // Each file's lines end with its "@@esito N"; a file the run never
    // reached has none and fails.
    std::size_t k = 0, inizio = 0;
    while (k < dxf.size()) {
        const std::size_t fine = out.find('\n', inizio);
        const std::string riga = out.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        if (riga.rfind("@@esito ", 0) == 0) {
            esiti[k].ok = riga == "@@esito 0";
            ++k;
        } else if (!riga.empty()) {
            esiti[k].log += riga + "\n";
        }
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    for (std::size_t i = 0; i < dxf.size(); ++i) {
        if (i >= k) esiti[i].log += "controllo non eseguito\n" + (i == k ? out : std::string());
        esiti[i].ok = pdf[i] && esiti[i].ok && i < k;
        esiti[i].log += logPdf[i];
    }
    // The prints of those that passed the rest.
    std::vector<std::size_t> quali;
    std::vector<std::filesystem::path> stampe, dump;
    for (std::size_t i = 0; i < dxf.size(); ++i)
        if (esiti[i].ok) {
            quali.push_back(i);
            stampe.push_back(esiti[i].pdf);
            dump.push_back(esiti[i].json);
        }
    std::vector<std::string> log(quali.size());
    const auto ok = ControllaStampe(stampe, dump, log);
    for (std::size_t j = 0; j < quali.size(); ++j) {
        esiti[quali[j]].ok = ok[j];
        esiti[quali[j]].log += log[j];
    }
    return esiti;
}

// The check of a sheet put off to the end of the program's run: the sheets
// of every case, which used to start a Python each, audited, dumped,
// compared and converted in one run once the tests are over (gtest tears
// this environment down after the last test), each failure told with its
// file and failing the program. For the helpers that only want a sheet to
// pass; a test that reads the dump or the outcome checks at once with
// `Controlla`. The file, and its reference values, must stay where they
// are until then.
class TControlliRinviati : public ::testing::Environment {
public:
    static void Aggiungi(const std::filesystem::path& dxf, const std::filesystem::path& atteso = {})
    {
        Istanza().dxf_.push_back(dxf);
        Istanza().attesi_.push_back(atteso);
    }
    void TearDown() override
    {
        if (dxf_.empty()) return;
        const auto esiti = ControllaTutti(dxf_, attesi_);
        for (std::size_t k = 0; k < esiti.size(); ++k) {
            if (!esiti[k].saltato) {
                EXPECT_TRUE(esiti[k].ok) << dxf_[k].string() << "\n" << esiti[k].log;
            }
        }
        dxf_.clear();
        attesi_.clear();
    }

private:
    static TControlliRinviati& Istanza()
    {
        // Registered at the first sheet, while the tests run: gtest reads
        // its environments again when it tears them down.
        static TControlliRinviati* const e =
            static_cast<TControlliRinviati*>(::testing::AddGlobalTestEnvironment(new TControlliRinviati));
        return *e;
    }
    std::vector<std::filesystem::path> dxf_, attesi_;
};

// The texts that the lines (and circles) of `layers` (comma-separated)
// cross in the files named (tests/support/linee_sui_testi.py): one line per
// text crossed, then "@@file NAME N" per file and "@@totale N". Each text's
// box is drawn in by `margine` of its height first (0: a touch counts).
// `codice` 0 when none is crossed, 1 when some are, another value when the
// reader failed. With `testi` only the texts of those layers are read;
// with `soloQuote` only the lines a dimension draws count.
inline std::string LineeSuiTesti(const std::vector<std::filesystem::path>& file, const std::string& layers,
                                 int& codice, double margine = 0.25, const std::string& testi = {},
                                 bool soloQuote = false)
{
    std::string comando = std::string(kPython) + " " +
                          Virgolette(std::filesystem::path(MOVRA_SOURCE_DIR) / "tests/support/linee_sui_testi.py") +
                          " --linee " + Virgolette(layers) + " --margine " + std::to_string(margine);
    if (!testi.empty())
        comando += " --testi " + Virgolette(testi);
    if (soloQuote)
        comando += " --quote";
    for (const auto& f : file) comando += " " + Virgolette(f);
    return Esegui(comando, codice);
}

} // namespace controllo_dxf
