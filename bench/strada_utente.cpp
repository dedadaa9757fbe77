// The user's road on the bench building, step by step as the program runs
// it: a measuring tool of the bench folder (a plain program, each step run
// once, its wall time printed beside its goal). The building of
// bench/EdificioBench.h is calculated into a folder of its own first (the
// set-up, not timed: "Calcolo" has its own benches); then, in this order:
//
//   Verifiche        the check action after its preferences (a new archive's
//                    check preferences): the validation of the calculation,
//                    the check elements, the run with every checker of the
//                    program on the threads asked, the summary ".Ovrum"
//   finestra disegni the drawing window opened on the checked building
//                    (TFormGraficizzazione::Prepara: the drawing data
//                    prepared, the storeys, the phases, the first element
//                    drawn)
//   Genera Tavole    the window's "Genera Tavole per Dxf e/o Stampa" with
//                    its options dialog confirmed at once: every phase and
//                    element of the defaults, the sheets written beside the
//                    archive
//   relazione        "Crea Elaborato Unico" (every paragraph of a fresh
//                    selection) written to its RTF file
//
// and the peak memory of the process; beside each step the megabytes the
// check records' digests read in it, its own peak memory (the resident
// memory's high mark, set back at the step's start) and the most the heap
// grew in it (the allocator's count, sampled); last, apart from the road, the check
// stamp's digests of the family files made by blocks on all the cores
// beside the same files hashed each in one sequence. Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen build/bench/strada_utente [campate piani] [--thread T] [--tieni] [--solo-verifiche]
//                                                       [--finestra] [--pausa-relazione S] [--valutazione]
//
// --thread T: the check run's threads (default the smaller of 8 and the
// cores), also asked as the program's thread count ("Thread di calcolo")
// for the steps after it; --tieni: the folder is kept (its path printed) to compare the
// files of two builds; --solo-verifiche: the road ends after "Verifiche" (to
// profile that step alone: `perf record` over the whole program then holds
// little else); --finestra: the check run inside the check window, as the
// action shows it (its table, its 3D model lit element by element, its
// log), closed once the run is over; --pausa-relazione S: a pause of S seconds before the report,
// the process number printed (to attach a memory profiler to that step
// alone: `heaptrack -p PID`); --valutazione: the building as an existing
// one under seismic assessment, with the assessment's preferences saved as
// a new archive has them (every family asked), so that the checkers read
// them.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "EdificioBench.h"
#include "MemoriaProcesso.h"
#include "app/results/URiepilogoVerifiche.h"
#include "app/results/UValidazioneCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/ui/UFormVerifiche.h"
#include "platform/corlin/Fem_Fili.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/nubrel/Inputmovra.h"
#include "drawings/UGenerazioneTavole.h"
#include "drawings/ui/UFormPreferenzeOutPutGraficizzazione.h"
#include "drawings/ui/UGraficizzazione.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace {

namespace fs = std::filesystem;
using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point a) { return std::chrono::duration<double>(Orologio::now() - a).count(); }

double PiccoMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// The step's own peak of the resident memory, beside the process's over
// the whole road (reset by AzzeraPiccoPasso).
using bench_memoria::InUsoMB;
double PiccoPassoMB() { return bench_memoria::PiccoMB(); }

double gInUso = 0;   // the resident memory at the step's start

// The bytes the program holds from the allocator (malloc's own count: the
// memory a step frees stays with the process, so the resident memory of a
// later step says little of what that step itself asks for).
double HeapMB()
{
    const struct mallinfo2 m = ::mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
}

// The largest heap a step holds above the heap at its start, sampled every
// 5 ms beside the road.
std::atomic<double> gHeapInizio{0}, gHeapMassimo{0};
std::atomic<bool> gFineCampioni{false};

void CampionaHeap()
{
    while (!gFineCampioni) {
        const double h = HeapMB();
        double m = gHeapMassimo;
        while (h > m && !gHeapMassimo.compare_exchange_weak(m, h)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void AzzeraPiccoPasso()
{
    gHeapInizio = HeapMB();
    gHeapMassimo = gHeapInizio.load();
    gInUso = InUsoMB();
    bench_memoria::AzzeraPicco();
}

double CaricoMedio()
{
    double c = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &c) != 1)
            c = 0;
        std::fclose(f);
    }
    return c;
}

// The processor time of the whole process (every thread), user and system.
double SecondiCpu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
double gCpu = 0;   // at the start of the step
uint64_t gImpronte = 0;   // bytes hashed at the start of the step

void Riga(const char* passo, double s, double obiettivo, const std::string& nota, bool piccoDelPasso = true)
{
    const double cpu = SecondiCpu() - gCpu;
    const double mb = static_cast<double>(checkdata::ByteLettiPerImpronte() - gImpronte) / 1e6;
    const std::string picco =
        piccoDelPasso ? "; picco del passo " + std::to_string(static_cast<long>(PiccoPassoMB() + 0.5)) +
                            " MB (in uso all'inizio " + std::to_string(static_cast<long>(gInUso + 0.5)) +
                            " MB), heap del passo al massimo +" +
                            std::to_string(static_cast<long>(std::max(HeapMB(), gHeapMassimo.load()) - gHeapInizio + 0.5)) +
                            " MB"
                      : "";
    std::printf("| %s | %.2f s | %.2f s | < %.1f s | %.2f | %s; %.0f MB letti per le impronte%s |\n", passo, s, cpu,
                obiettivo, s / obiettivo, nota.c_str(), mb, picco.c_str());
    std::fflush(stdout);
}

std::uintmax_t ByteCartella(const fs::path& d)
{
    std::uintmax_t n = 0;
    for (const auto& f : fs::recursive_directory_iterator(d))
        if (f.is_regular_file())
            n += f.file_size();
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::thread campioni(CampionaHeap);
    struct TFineCampioni {
        std::thread& t;
        ~TFineCampioni()
        {
            gFineCampioni = true;
            t.join();
        }
    } fineCampioni{campioni};
    int campate = 12, piani = 10;
    int thread = std::min(8, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    bool tieni = false, soloVerifiche = false, lettoreCalcolo = false, finestra = false, valutazione = false;
    int pausaRelazione = 0;
    int posizionale = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--thread" && i + 1 < argc)
            thread = std::atoi(argv[++i]);
        else if (a == "--tieni")
            tieni = true;
        else if (a == "--solo-verifiche")
            soloVerifiche = true;
        else if (a == "--finestra")
            finestra = true;
        else if (a == "--valutazione")
            valutazione = true;
        else if (a == "--lettore-calcolo")
            lettoreCalcolo = true;
        else if (a == "--pausa-relazione" && i + 1 < argc)
            pausaRelazione = std::atoi(argv[++i]);
        else if (posizionale == 0 && ++posizionale)
            campate = std::atoi(a.c_str());
        else if (posizionale == 1 && ++posizionale)
            piani = std::atoi(a.c_str());
    }

    auto t0 = Orologio::now();
    auto e = CalcolaEdificioBench("strada-utente", campate, piani, [valutazione](nubrel::TInputMovra& m) {
        if (valutazione)
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
                d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            });
    });
    if (!e->Riuscito) {
        std::fprintf(stderr, "calcolo non riuscito\n");
        return 1;
    }
    if (valutazione)
        corlin::ScriviPreferenzeCalcoloPGA(e->Base + ".prefCalPGA", corlin::TPGA_PreferenzeCalcolo{});
    auto& m = e->Modello;
    std::printf("Edificio %d x %d campate, %d piani: %d aste; calcolo %.1f s (non nel percorso); "
                "%d thread per le verifiche su %u core, carico %.1f\n\n",
                campate, campate, piani, e->Calcolo.GetPSefInput()->NumAste, Secondi(t0), thread,
                std::thread::hardware_concurrency(), CaricoMedio());
    std::printf("| passo | nostro | processore | obiettivo | rapporto | note |\n|---|---|---|---|---|---|\n");
    // The thread count asked in the program's options ("Thread di calcolo"),
    // as the user who asks for T threads runs every step after the check run.
    corlin::fem::FiliCalcolo::Richiesti(thread);
    const double cpuInizio = SecondiCpu();
    double totale = 0;

    // Verifiche, as the check action runs it after its preferences.
    t0 = Orologio::now();
    gCpu = SecondiCpu();
        AzzeraPiccoPasso();
        gImpronte = checkdata::ByteLettiPerImpronte();
    {
        report::TStatiLimite riepilogo;
        riepilogo.InizializzaDati();
        riepilogo.NumPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        checkdata::AvviaTimbroVerifiche(e->Base);
        app::EseguiValidazioneCalcolo(m, e->Calcolo, checkdata::PreferenzeVerifiche(), riepilogo);
        const double tValidazione = Secondi(t0);
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        const double tGenerazione = Secondi(t0);
        // In the check window (`--finestra`) as the action shows it: the
        // run started by its first timer tick, the model drawn beside it,
        // closed with "Chiudi" once the run is over; else the engine alone.
        std::unique_ptr<TFormVerifiche> finestraVer;
        std::unique_ptr<checks::TMotoreVerifiche> motore;
        checks::TGiornaleVerifiche g;
        if (finestra) {
            finestraVer = std::make_unique<TFormVerifiche>(nullptr, m, e->Base, e->Base + calcrun::SuffissoCalcolo);
            finestraVer->Motore().EsitoVerificheGlob = m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche;
        } else {
            motore = std::make_unique<checks::TMotoreVerifiche>(m, e->Base, e->Base + calcrun::SuffissoCalcolo);
            motore->Giornale = &g;
        }
        checks::TMotoreVerifiche& mv = finestra ? finestraVer->Motore() : *motore;
        mv.NumThread = thread;
        // Each phase's wall time, from its start to its end, and what is
        // left of the run (the files' check before, the stamp after).
        std::string fasi;
        double inFasi = 0;
        Orologio::time_point inizioFase;
        const auto inizioDellaVista = mv.Vista.InizioFase;
        const auto fineDellaVista = mv.Vista.FineFase;
        mv.Vista.InizioFase = [&](checks::TTipoFaseVerifica f, int n) {
            if (inizioDellaVista)
                inizioDellaVista(f, n);
            inizioFase = Orologio::now();
        };
        mv.Vista.FineFase = [&](checks::TTipoFaseVerifica f, const checks::TContatoriVerifiche& c) {
            if (fineDellaVista)
                fineDellaVista(f, c);
            const double d = Secondi(inizioFase);
            inFasi += d;
            if (d >= 0.05)
                fasi += " fase " + std::to_string(static_cast<int>(f)) + " " + std::to_string(d).substr(0, 4) + " s;";
            // A phase with no element has no start of its own: it is timed
            // from the end of the one before.
            inizioFase = Orologio::now();
        };
        const auto inizioCorsa = Orologio::now();
        inizioFase = inizioCorsa;
        bool finita = false;
        if (finestra) {
            QTimer chiudi;
            chiudi.setInterval(10);
            QObject::connect(&chiudi, &QTimer::timeout, [&] {
                if (finestraVer->PrimaEsecuzioneAutomaticaEseguita &&
                    finestraVer->Button2->text() == QStringLiteral("Riavvia"))
                    finestraVer->Button5->click();
            });
            chiudi.start();
            finita = finestraVer->ShowModal() == 1 && !mv.Interrotta();
        } else {
            finita = mv.Esegui(false);
        }
        const double tCorsa = Secondi(inizioCorsa);
        const uint64_t dopoCorsa = checkdata::ByteLettiPerImpronte();
        app::CompilaRiepilogoVerifiche(m, e->Base, riepilogo);
        riepilogo.ScriviFile(e->Base + ".Ovrum");
        std::printf("Verifiche: validazione %.2f s, generazione %.2f s, corsa %.2f s (fasi %.2f s:%s "
                    "lettura %.2f, verifica %.2f, scrittura %.2f s del chiamante; controllo dei file %.2f s, "
                    "riverifica delle campate %.2f s, timbro %.2f s), riepilogo %.2f s\n",
                    tValidazione, tGenerazione - tValidazione, tCorsa, inFasi, fasi.c_str(), mv.Tempi.Lettura,
                    mv.Tempi.Verifica, mv.Tempi.Scrittura, mv.Tempi.Controllo, mv.Tempi.Riverifica, mv.Tempi.Timbro,
                    Secondi(inizioCorsa) - tCorsa);
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = finita ? 2 : 1;
        const double s = Secondi(t0);
        totale += s;
        Riga("Verifiche", s, 3.0,
             std::to_string(mv.Totali.Elementi) + " elementi, " + std::to_string(mv.Totali.Superati) + " superati, " +
                 std::to_string(mv.Totali.Falliti) + " falliti, " + std::to_string(mv.Totali.NonVerificati) +
                 " non verificati; carico " + std::to_string(CaricoMedio()).substr(0, 4) + "; riepilogo " +
                 std::to_string((checkdata::ByteLettiPerImpronte() - dopoCorsa) / 1000000) + " MB di impronte");
    }
    if (soloVerifiche) {
        if (tieni)
            std::printf("\ncartella: %s\n", e->Cartella.c_str());
        else
            fs::remove_all(e->Cartella);
        return 0;
    }

    // The drawing window opened, then its sheet run.
    {
        const fs::path archivio = e->Cartella / "Archivio.mvq";
        t0 = Orologio::now();
        gCpu = SecondiCpu();
        AzzeraPiccoPasso();
        gImpronte = checkdata::ByteLettiPerImpronte();
        drawings::TFormGraficizzazione f;
        f.Archivio = archivio;
        f.Prepara(m, drawings::VisDisegni, &e->Calcolo, e->Base);
        double s = Secondi(t0);
        totale += s;
        Riga("finestra disegni", s, 0.5,
             std::to_string(f.FasiElencate().size()) + " fasi, " + std::to_string(f.Elementi().NumTotElem()) +
                 " elementi nella prima" + (f.ListeAggiornate ? "" : ", elenchi non aggiornati") + "; carico " +
                 std::to_string(CaricoMedio()).substr(0, 4));

        std::shared_ptr<drawings::TEsitoGenerazione> esito;
        f.MostraElencoTavole = [&](const drawings::TEsitoGenerazione& x) {
            esito = std::make_shared<drawings::TEsitoGenerazione>(x);
        };
        // The options dialog confirmed as soon as it shows.
        QTimer conferma;
        conferma.setInterval(0);
        QObject::connect(&conferma, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<drawings::TFormPreferenzeOutPutGraficizzazione*>(QApplication::activeModalWidget()))
                d->accept();
        });
        conferma.start();
        t0 = Orologio::now();
        gCpu = SecondiCpu();
        AzzeraPiccoPasso();
        gImpronte = checkdata::ByteLettiPerImpronte();
        const bool generate = f.GeneraTavoleDxf();
        s = Secondi(t0);
        conferma.stop();
        totale += s;
        std::string nota = "non generate";
        if (generate && esito) {
            const auto cartella = esito->File.empty() ? fs::path() : esito->File.front().parent_path();
            nota = std::to_string(esito->File.size()) + " file, " +
                   (cartella.empty() ? std::string("0") : std::to_string(ByteCartella(cartella) / 1000000)) + " MB, " +
                   std::to_string(esito->FasiFallite.size()) + " fasi fallite";
        }
        Riga("Genera Tavole", s, 3.0, nota + "; carico " + std::to_string(CaricoMedio()).substr(0, 4));
    }

    // "Crea Elaborato Unico".
    if (pausaRelazione > 0) {
        std::printf("pausa di %d s prima della relazione (processo %d)\n", pausaRelazione, static_cast<int>(::getpid()));
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(pausaRelazione));
    }
    {
        // As the report action: the program's reader of the results file
        // opened when the report is asked for, whose reading the report
        // shares (`--lettore-calcolo`; without it the reading of the run,
        // made as the file was written and so never shared).
        if (lettoreCalcolo)
            e->Calcolo.setNomeFileCalcolo(e->Base + calcrun::SuffissoCalcolo);
        report::ImpostaContestoRelazione(m, e->Calcolo.GetSefInputCondiviso(), e->Base, "bench");
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi(false);
        const fs::path rtf = e->Cartella / "Relazione.rtf";
        t0 = Orologio::now();
        gCpu = SecondiCpu();
        AzzeraPiccoPasso();
        gImpronte = checkdata::ByteLettiPerImpronte();
        const auto esito = report::CreaRelazioneSuFile(rtf);
        const double s = Secondi(t0);
        totale += s;
        Riga("relazione", s, 3.0,
             std::to_string(fs::file_size(rtf) / 1000000) + " MB di RTF, " + std::to_string(esito.saltati.size()) +
                 " paragrafi non scritti; carico " + std::to_string(CaricoMedio()).substr(0, 4));
        report::ChiudiCalcoliRelazione();
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
    }
    gCpu = cpuInizio;
    gImpronte = 0;
    Riga("percorso intero", totale, 10.0, "carico " + std::to_string(CaricoMedio()).substr(0, 4), false);
    std::printf("| picco di memoria | %.0f MB | | < 1024 MB | %.2f | |\n", PiccoMB(), PiccoMB() / 1024.0);

    // The check stamp's digests of the family files (what the run's end and
    // the first reader of a new session make), not in the road: the hash of
    // each file in one sequence, the files side by side (the earlier stamps),
    // beside the hash by blocks on all the cores (the stamps now).
    {
        std::vector<fs::path> file;
        for (const auto& s : checkdata::SuffissiFileRecordVerifiche())
            if (const fs::path f = e->Base + s; fs::is_regular_file(f) && s != checkdata::SuffissoTimbroVerifiche)
                file.push_back(f);
        const auto misura = [&](auto&& fai) {
            double migliore = 1e9;
            for (int giro = 0; giro < 3; ++giro) {
                const auto t = Orologio::now();
                fai();
                migliore = std::min(migliore, Secondi(t));
            }
            return migliore;
        };
        const double sequenza = misura([&] {
            std::vector<std::thread> th;
            for (const auto& f : file)
                th.emplace_back([&f] { (void)checkdata::ImprontaFile(f); });
            for (auto& t : th)
                t.join();
        });
        const double blocchi = misura([&] {
            for (const auto& f : file)
                (void)checkdata::ImprontaFileBlocchi(f);
        });
        std::uintmax_t byte = 0;
        for (const auto& f : file)
            byte += fs::file_size(f);
        std::printf("\nimpronte del timbro (%zu file, %ju MB, il migliore di 3): a blocchi %.3f s, in sequenza "
                    "%.3f s, rapporto %.2f\n",
                    file.size(), byte / 1000000, blocchi, sequenza, blocchi / sequenza);
    }
    if (tieni)
        std::printf("\ncartella: %s\n", e->Cartella.c_str());
    else
        fs::remove_all(e->Cartella);
    return 0;
}
