// The calculation report: the input-data report of a framed building (chapter
// tree and the whole run into an RTF file, every input chapter ticked) for a
// family of sizes; the writer on a long document against the same document
// held whole and emitted at once; and the report editor opening, laying out
// in pages and saving a report that holds one very long table.
#include <benchmark/benchmark.h>

#include "MemoriaProcesso.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "TelaioRegolare.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfModello.h"
#include "platform/vantor/RtfScrittura.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/ui/UEditorMain.h"

namespace {

void Edificio(nubrel::TInputMovra& m, int campate, int piani)
{
    TelaioRegolareCA(m, campate, piani, 40, 60, 30, 50, false);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        auto& s = d.Sito;
        s.ZonaSismica = 1;
        s.CategoriaSuolo = 3;
        s.Pericolosita[1] = {0.104f, 2.33f, 0.28f};
        s.Pericolosita[2] = {0.131f, 2.34f, 0.29f};
        s.Pericolosita[3] = {0.261f, 2.36f, 0.35f};
        s.Pericolosita[4] = {0.334f, 2.40f, 0.36f};
        s.qX = s.qY = 3.9f;
    });
}

void BM_RelazioneDatiInput(benchmark::State& st)
{
    nubrel::TInputMovra m;
    Edificio(m, static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    const auto cartella = std::filesystem::temp_directory_path() / ("bench-relazione-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    report::ImpostaContestoRelazione(m, nullptr, (cartella / "Archivio.mvq").string(), "bench");
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    for (auto _ : st) {
        report::RipristinaAlberoParagrafi();
        const auto e = report::CreaRelazioneSuFile(cartella / "r.rtf");
        benchmark::DoNotOptimize(e.scritto);
    }
    st.counters["byte"] = static_cast<double>(std::filesystem::file_size(cartella / "r.rtf"));
    std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_RelazioneDatiInput)->Args({2, 3})->Args({12, 10})->Unit(benchmark::kMillisecond);

using bench_memoria::AzzeraPicco;
using bench_memoria::InUsoMB;

// A document of some `mb` megabytes written through the report's writer as
// the results chapters write it: per chapter a heading, twenty lines of
// text and a table of 500 rows of twelve figures; then the table of
// contents at the end. `intero` 0: the writer as the report uses it (each
// block to the file once no later write can change it); 1: the reference,
// the same blocks held whole and emitted at once into one string written
// at the end (the writer of before). Counters: the file's size, the memory
// the run added at its peak over what was in use before it.
void BM_ScritturaDocumentoLungo(benchmark::State& st)
{
    namespace fs = std::filesystem;
    const double mb = static_cast<double>(st.range(0));
    const bool intero = st.range(1) != 0;
    const auto cartella = fs::temp_directory_path() / ("bench-scrittura-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const fs::path file = cartella / "r.rtf";
    std::array<int32_t, 12> larghezze{}, allineamenti{};
    std::array<bool, 12> grassetto{};
    std::array<std::string, 12> celle;
    larghezze.fill(800);
    allineamenti.fill(2);
    double picco = 0, rtf = 0;
    for (auto _ : st) {
        fs::remove(file);
        const double base = InUsoMB();
        AzzeraPicco();
        vantor::RtfDocumento tutto;
        if (intero)
            vantor::Rtf_OsservaBlocchi([&](const vantor::RtfBlocco& b) { tutto.blocchi.push_back(b); });
        vantor::Rtf_OpenDoc((intero ? cartella / "scarto.rtf" : file).string(), "Relazione", ".", 2, 2, 2, 2, false,
                            false, 0, 0, 0, 1, "", false, true);
        char numero[32];
        for (int capitolo = 0;; ++capitolo) {
            vantor::IncrementaParagrafo(1);
            vantor::StampaVoceToc = true;
            vantor::StampaCr3(vantor::GeneraIndiceParagrafo() + " Risultati " + std::to_string(capitolo));
            vantor::StampaVoceToc = false;
            for (int k = 0; k < 20; ++k)
                vantor::StampaCr3("Spostamenti dei nodi nella combinazione " + std::to_string(k) + " (cm, rad).");
            vantor::Rtf_ApriTabella(true, 1, 12, larghezze, allineamenti, grassetto);
            for (int c = 0; c < 12; ++c)
                celle[static_cast<std::size_t>(c)] = "C" + std::to_string(c);
            vantor::Rtf_RigaTabella(celle, true);
            for (int r = 0; r < 500; ++r) {
                for (int c = 0; c < 12; ++c) {
                    std::snprintf(numero, sizeof numero, "%.4f", 0.001 * (r * 12 + c) - 1.5);
                    celle[static_cast<std::size_t>(c)] = numero;
                }
                vantor::Rtf_RigaTabella(celle, false);
            }
            vantor::Rtf_ChiudiTabella();
            // About 0.93 MB of RTF a chapter.
            if ((capitolo + 1) * 0.93 >= mb)
                break;
        }
        vantor::StampaSaltoPagina();
        vantor::Rtf_InserisciSommarioTOC();
        vantor::StampaCr3("");
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        if (intero) {
            vantor::Rtf_OsservaBlocchi({});
            tutto.impostazioni = vantor::Rtf_Documento().impostazioni;
            tutto.sommario = vantor::Rtf_Documento().sommario;
            const std::string r = vantor::ScriviRtf(tutto);
            vantor::SalvaFileSicuro(file, r.data(), r.size());
        }
        picco = bench_memoria::PiccoMB() - base;
        rtf = static_cast<double>(fs::file_size(file)) / 1e6;
    }
    st.counters["rtf_MB"] = rtf;
    st.counters["picco_MB"] = picco;
    st.counters["MB_s"] = benchmark::Counter(rtf, benchmark::Counter::kIsIterationInvariantRate);
    fs::remove_all(cartella);
}
BENCHMARK(BM_ScritturaDocumentoLungo)
    ->ArgsProduct({{50, 150}, {0, 1}})
    ->ArgNames({"MB", "intero"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A report of a heading and one table of `righe` rows as the report writes
// the results of a big model (a header row, five columns of numbers, a cell
// merged over three rows every 40 rows and a shaded row every 500), and a
// closing heading; with `sommario` a summary first, whose page numbers need
// the pages laid out before the report is shown.
vantor::RtfDocumento RelazioneTabellaLunga(int righe, bool sommario)
{
    vantor::RtfDocumento d;
    if (sommario) {
        d.blocchi.emplace_back(vantor::RtfSommario{});
        d.blocchi.emplace_back(vantor::RtfSaltoPagina{});
    }
    vantor::RtfParagrafo titolo;
    titolo.livelloSommario = 1;
    titolo.segnalibro = 1;
    titolo.elementi.emplace_back(vantor::RtfRun{"1 Spostamenti nodali", {vantor::RtfFont::TimesNewRoman, 14, true}});
    d.blocchi.emplace_back(titolo);
    d.sommario.push_back({"1 Spostamenti nodali", 1, 1});
    vantor::RtfTabella t;
    const vantor::RtfFormatoCarattere f{vantor::RtfFont::TimesNewRoman, 8};
    auto cella = [&](const std::string& testo) {
        vantor::RtfCella c;
        c.larghezza = 1400;
        c.allineamento = 2;
        c.runs.push_back({testo, f});
        return c;
    };
    vantor::RtfRiga testa;
    testa.intestazione = true;
    for (const char* s : {"Nodo", "Comb.", "dx [mm]", "dy [mm]", "dz [mm]"})
        testa.celle.push_back(cella(s));
    t.righe.push_back(testa);
    for (int r = 0; r < righe; ++r) {
        vantor::RtfRiga riga;
        riga.celle.push_back(cella(r % 40 == 1 || r % 40 == 2 ? "" : std::to_string(r / 3 + 1)));
        riga.celle.back().unioneVerticaleInizio = r % 40 == 0;
        riga.celle.back().unioneVerticaleSegue = r % 40 == 1 || r % 40 == 2;
        riga.celle.push_back(cella(std::to_string(r % 3 + 1)));
        for (int k = 0; k < 3; ++k)
            riga.celle.push_back(cella(std::to_string((r * 7 + k * 13) % 1000 / 100.0).substr(0, 5)));
        if (r % 500 == 250)
            for (auto& c : riga.celle)
                c.sfondo = 0xC0C0C0;
        t.righe.push_back(std::move(riga));
    }
    d.blocchi.emplace_back(std::move(t));
    vantor::RtfParagrafo fine = titolo;
    fine.segnalibro = 2;
    fine.elementi = {vantor::RtfRun{"2 Conclusioni", {vantor::RtfFont::TimesNewRoman, 14, true}}};
    d.blocchi.emplace_back(fine);
    d.sommario.push_back({"2 Conclusioni", 1, 2});
    return d;
}

long PiccoMemoriaMB()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Opening the report in the editor (the call returns with the window usable),
// the pages laid out (the window in use meanwhile), then the document saved. The RTF is made in a temporary
// folder and removed after.
void BM_EditorTabellaLunga(benchmark::State& st)
{
    namespace fs = std::filesystem;
    using orologio = std::chrono::steady_clock;
    const int righe = static_cast<int>(st.range(0));
    const bool sommario = st.range(1) != 0;
    const fs::path cartella = fs::temp_directory_path() / ("bench-editor-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const fs::path rtf = cartella / "tabella.rtf";
    {
        const std::string testo = vantor::ScriviRtf(RelazioneTabellaLunga(righe, sommario));
        vantor::SalvaFileSicuro(rtf, testo.data(), testo.size());
    }
    double apertura = 0, pagine = 0, salvataggio = 0, bloccoMax = 0;
    int numeroPagine = 0;
    for (auto _ : st) {
        TFEditorBrivonMain e;
        const auto t0 = orologio::now();
        if (!e.LoadRTF(rtf)) {
            st.SkipWithError("relazione non aperta");
            break;
        }
        const auto t1 = orologio::now();
        // The window at work while the text and the pages are laid out
        // behind it: the longest wait between two ticks of a 10 ms timer is
        // how long the window stays frozen at worst.
        {
            QTimer tic;
            auto ultimo = orologio::now();
            QEventLoop ciclo;
            QObject::connect(&tic, &QTimer::timeout, [&] {
                const auto ora = orologio::now();
                bloccoMax = std::max(bloccoMax, std::chrono::duration<double>(ora - ultimo).count());
                ultimo = ora;
                if (!e.ImpaginazioneInCorso())
                    ciclo.quit();
            });
            tic.start(10);
            ciclo.exec();
        }
        numeroPagine = e.NumeroPagine();
        const auto t2 = orologio::now();
        if (!e.SalvaRtf(cartella / "salvata.rtf")) {
            st.SkipWithError("relazione non salvata");
            break;
        }
        const auto t3 = orologio::now();
        apertura = std::chrono::duration<double>(t1 - t0).count();
        pagine = std::chrono::duration<double>(t2 - t1).count();
        salvataggio = std::chrono::duration<double>(t3 - t2).count();
    }
    st.counters["apertura_s"] = apertura;
    st.counters["pagine_s"] = pagine;
    st.counters["salva_s"] = salvataggio;
    st.counters["pagine"] = numeroPagine;
    st.counters["blocco_max_s"] = bloccoMax;
    st.counters["rtf_MB"] = static_cast<double>(fs::file_size(rtf)) / 1e6;
    st.counters["picco_MB"] = static_cast<double>(PiccoMemoriaMB());
    fs::remove_all(cartella);
}
BENCHMARK(BM_EditorTabellaLunga)
    ->ArgsProduct({{2000, 20000, 200000}, {0, 1}})
    ->ArgNames({"righe", "sommario"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // The editor is a window: without a display it is drawn offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
