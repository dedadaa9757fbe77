// What makes the report of a large building large: a measuring tool of the
// bench folder, not a feature of the program. It calculates the framed bench
// building of bench/EdificioBench.h (optionally checks it with the program's
// own checkers, as the check action does), writes its report as "Crea
// Elaborato Unico" does (every paragraph of a fresh selection ticked) or as
// "Crea Elaborato Minimo" does, and splits the document the writer built at
// its chapter headings (level 1) and section headings (level 2): the RTF
// bytes of each part, split into pictures, tables and text, with its tables,
// table rows and pictures, as the writer hands the blocks to the disk
// (measuring adds the time of a second emission of each block to the
// report's). The parts add up to the file.
//
//   misura_relazione <bays> <storeys> [--verifiche] [--minima] [--piani N]
//                    [--sezioni K] [--thread T] [--rtf FILE] [--tempi]
//
// --piani N: only the first N storeys ticked in the storey list of the
// settings (the report's own "piani da stampare"); --sezioni K: the K largest
// sections listed (default 25); --rtf FILE: the RTF kept there; --tempi:
// the times and the peak memory only, the document not split.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "EdificioBench.h"
#include "app/results/URiepilogoVerifiche.h"
#include "app/results/UValidazioneCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/vantor/RtfModello.h"
#include "platform/vantor/RtfScrittura.h"
#include "platform/vantor/Rtfdoc.h"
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

// The bytes of one part of the document.
struct TParte {
    std::string Titolo;
    int Livello = 0;
    double Immagini = 0, Tabelle = 0, Testo = 0, Altro = 0;
    double Contenuto = 0;   // the characters of the table cells themselves
    long NumTabelle = 0, Righe = 0, Celle = 0, NumImmagini = 0, Paragrafi = 0;
    double Totale() const { return Immagini + Tabelle + Testo + Altro; }
    void Somma(const TParte& p)
    {
        Immagini += p.Immagini, Tabelle += p.Tabelle, Testo += p.Testo, Altro += p.Altro;
        Contenuto += p.Contenuto;
        NumTabelle += p.NumTabelle, Righe += p.Righe, Celle += p.Celle, NumImmagini += p.NumImmagini;
        Paragrafi += p.Paragrafi;
    }
};

std::string TestoParagrafo(const vantor::RtfParagrafo& p)
{
    std::string t;
    for (const auto& e : p.elementi)
        if (const auto* r = std::get_if<vantor::RtfRun>(&e))
            t += r->testo;
    return t;
}

// RTF bytes of a document holding only `b`, less those of an empty one.
class TMisuratore {
public:
    explicit TMisuratore(const vantor::RtfImpostazioni& imp)
    {
        doc_.impostazioni = imp;
        vuoto_ = static_cast<double>(vantor::ScriviRtf(doc_).size());
    }
    double Byte(const vantor::RtfBlocco& b)
    {
        doc_.blocchi.assign(1, b);
        const double n = static_cast<double>(vantor::ScriviRtf(doc_).size()) - vuoto_;
        doc_.blocchi.clear();
        return n;
    }

private:
    vantor::RtfDocumento doc_;
    double vuoto_ = 0;
};

void Misura(TMisuratore& m, const vantor::RtfBlocco& b, TParte& p)
{
    if (const auto* par = std::get_if<vantor::RtfParagrafo>(&b)) {
        const double tutto = m.Byte(b);
        long immagini = 0;
        for (const auto& e : par->elementi)
            immagini += std::holds_alternative<vantor::RtfImmagine>(e);
        ++p.Paragrafi;
        if (immagini == 0) {
            p.Testo += tutto;
            return;
        }
        vantor::RtfParagrafo senza = *par;
        std::erase_if(senza.elementi, [](const vantor::RtfElemento& e) {
            return std::holds_alternative<vantor::RtfImmagine>(e);
        });
        const double testo = m.Byte(senza);
        p.Testo += testo;
        p.Immagini += tutto - testo;
        p.NumImmagini += immagini;
    } else if (const auto* t = std::get_if<vantor::RtfTabella>(&b)) {
        p.Tabelle += m.Byte(b);
        ++p.NumTabelle;
        p.Righe += static_cast<long>(t->righe.size());
        for (const auto& r : t->righe) {
            p.Celle += static_cast<long>(r.celle.size());
            for (const auto& c : r.celle)
                for (const auto& run : c.runs)
                    p.Contenuto += static_cast<double>(run.testo.size());
        }
    } else {
        p.Altro += m.Byte(b);
    }
}

std::string MB(double b)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.1f", b / 1e6);
    return s;
}

std::string Percento(double a, double b)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.1f %%", b > 0 ? 100.0 * a / b : 0.0);
    return s;
}

void RigaTabella(const TParte& p, double file)
{
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %ld | %ld | %.0f | %ld |\n", p.Titolo.c_str(),
                MB(p.Totale()).c_str(), Percento(p.Totale(), file).c_str(), MB(p.Tabelle).c_str(),
                MB(p.Contenuto).c_str(), MB(p.Immagini).c_str(), MB(p.Testo + p.Altro).c_str(), p.NumTabelle,
                p.Righe, p.Righe > 0 ? p.Tabelle / static_cast<double>(p.Righe) : 0.0, p.NumImmagini);
}

const char* IntestazioneTabella(const char* prima)
{
    static std::string t;
    t = std::string("| ") + prima +
        " | MB | del file | tabelle MB | di cui testo delle celle MB | immagini MB | testo MB | tabelle | righe | "
        "byte per riga | immagini |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    return t.c_str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "uso: %s <campate> <piani> [--verifiche] [--minima] [--piani N] [--sezioni K] [--thread T]\n"
                     "       [--rtf FILE] [--tempi]\n",
                     argv[0]);
        return 2;
    }
    const int campate = std::atoi(argv[1]);
    const int piani = std::atoi(argv[2]);
    bool verifiche = false, minima = false, tempi = false;
    int pianiStampa = -1, sezioni = 25, thread = 4;
    std::string copia;   // where to keep the RTF written ("" nowhere)
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--verifiche")
            verifiche = true;
        else if (a == "--minima")
            minima = true;
        else if (a == "--piani" && i + 1 < argc)
            pianiStampa = std::atoi(argv[++i]);
        else if (a == "--sezioni" && i + 1 < argc)
            sezioni = std::atoi(argv[++i]);
        else if (a == "--thread" && i + 1 < argc)
            thread = std::atoi(argv[++i]);
        else if (a == "--tempi")
            tempi = true;
        else if (a == "--rtf" && i + 1 < argc)
            copia = argv[++i];
    }

    auto t0 = Orologio::now();
    auto e = CalcolaEdificioBench("misura-relazione", campate, piani);
    if (!e->Riuscito) {
        std::fprintf(stderr, "calcolo non riuscito\n");
        return 1;
    }
    auto& m = e->Modello;
    std::printf("Edificio %d x %d campate, %d piani: %d aste; calcolo %.1f s\n", campate, campate, piani,
                e->Calcolo.GetPSefInput()->NumAste, Secondi(t0));

    if (verifiche) {
        // As the check action does: the check elements, the run with every
        // checker of the program, the summary of the limit states.
        t0 = Orologio::now();
        report::TStatiLimite riepilogo;
        riepilogo.InizializzaDati();
        riepilogo.NumPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        app::EseguiValidazioneCalcolo(m, e->Calcolo, checkdata::PreferenzeVerifiche(), riepilogo);
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(m, e->Base, e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = thread;
        checks::TGiornaleVerifiche g;
        mv.Giornale = &g;
        const bool finita = mv.Esegui(false);
        app::CompilaRiepilogoVerifiche(m, e->Base, riepilogo);
        riepilogo.ScriviFile(e->Base + ".Ovrum");
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = finita ? 2 : 1;
        std::printf("Verifiche: %s, %d elementi, %d verificati, %d superati, %d falliti, %d non verificati; %.1f s\n",
                    mv.MessaggioFinale.c_str(), mv.Totali.Elementi, mv.Totali.Verificati, mv.Totali.Superati,
                    mv.Totali.Falliti, mv.Totali.NonVerificati, Secondi(t0));
    }

    report::ImpostaContestoRelazione(m, e->Calcolo.GetPSefInput(), e->Base, "bench");
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    if (pianiStampa >= 0)
        for (int k = 0; k < report::NumPianiStampaMax; ++k)
            report::ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(k)] = k < pianiStampa ? 1 : 0;
    report::RipristinaAlberoParagrafi(minima);
    int spuntati = 0;
    for (const auto& v : report::AlberoParagrafi.Voci())
        spuntati += v.spuntato;
    // The document split at its headings as the writer hands its blocks
    // to the disk.
    std::unique_ptr<TMisuratore> misura;
    std::vector<TParte> capitoli(1), paragrafi(1);
    capitoli[0].Titolo = paragrafi[0].Titolo = "(frontespizio e testo prima del primo capitolo)";
    TParte tutto;
    std::size_t blocchi = 0;
    if (!tempi)
        vantor::Rtf_OsservaBlocchi([&](const vantor::RtfBlocco& b) {
            if (!misura)
                misura = std::make_unique<TMisuratore>(vantor::Rtf_Documento().impostazioni);
            ++blocchi;
            if (const auto* p = std::get_if<vantor::RtfParagrafo>(&b); p && p->livelloSommario == 1) {
                capitoli.push_back({TestoParagrafo(*p), 1});
                paragrafi.push_back({TestoParagrafo(*p), 1});
            } else if (p && p->livelloSommario == 2) {
                paragrafi.push_back({capitoli.back().Titolo + " / " + TestoParagrafo(*p), 2});
            }
            TParte q;
            Misura(*misura, b, q);
            capitoli.back().Somma(q);
            paragrafi.back().Somma(q);
            tutto.Somma(q);
        });
    const fs::path rtf = e->Cartella / "r.rtf";
    t0 = Orologio::now();
    const auto esito = report::CreaRelazioneSuFile(rtf);
    const double tRelazione = Secondi(t0);
    vantor::Rtf_OsservaBlocchi({});
    const double file = static_cast<double>(fs::file_size(rtf));
    std::printf("Relazione (%s%s): %d voci spuntate di %zu, %s MB in %.1f s, %zu paragrafi non scritti; picco %.0f MB\n",
                minima ? "Elaborato Minimo" : "Elaborato Unico",
                pianiStampa >= 0 ? (", " + std::to_string(pianiStampa) + " piani stampati").c_str() : "", spuntati,
                report::AlberoParagrafi.Voci().size(), MB(file).c_str(), tRelazione, esito.saltati.size(), PiccoMB());
    for (const auto& s : esito.saltati)
        std::fprintf(stderr, "  non scritto %d \"%s\": %s\n", s.id, s.titolo.c_str(), s.motivo.c_str());
    if (!copia.empty())
        fs::copy_file(rtf, copia, fs::copy_options::overwrite_existing);
    fs::remove(rtf);

    if (tempi) {
        std::printf("picco di memoria %.0f MB\n", PiccoMB());
        fs::remove_all(e->Cartella);
        return 0;
    }
    tutto.Titolo = "**totale**";
    std::printf("\nBlocchi %zu; somma delle parti %s MB (file %s MB: intestazione, sommario e chiusura %s MB)\n\n",
                blocchi, MB(tutto.Totale()).c_str(), MB(file).c_str(),
                MB(file - tutto.Totale()).c_str());
    std::printf("%s", IntestazioneTabella("Capitolo"));
    for (const auto& c : capitoli)
        if (c.Totale() > 0)
            RigaTabella(c, file);
    RigaTabella(tutto, file);
    std::sort(paragrafi.begin(), paragrafi.end(), [](const TParte& a, const TParte& b) { return a.Totale() > b.Totale(); });
    std::printf("\n%s", IntestazioneTabella(("Paragrafo (i " + std::to_string(sezioni) + " maggiori)").c_str()));
    for (int k = 0; k < sezioni && k < static_cast<int>(paragrafi.size()); ++k)
        RigaTabella(paragrafi[static_cast<std::size_t>(k)], file);
    std::printf("\npicco di memoria %.0f MB\n", PiccoMB());
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    fs::remove_all(e->Cartella);
    return 0;
}
