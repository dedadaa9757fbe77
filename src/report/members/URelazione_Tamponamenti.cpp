#include "report/members/URelazione_Tamponamenti.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UMuraturaTamponamento.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/results/URelazione_Risultati.h"
#include "report/members/URelazione_Verifiche.h"

namespace fs = std::filesystem;

namespace report {

namespace {

constexpr int IdAllegatoTamp = 1081;
constexpr std::size_t OffPezziTampRel = 38, DimPezzoTampRel = 320, MaxPezziTampRel = 5, OffEsitoTampRel = 1686;
// The safety factor the check stores for a force it did not compute.
constexpr float CsNonCalcolatoTampRel = 100000.0f;

template <class T>
T CampoTampRel(const uint8_t* rec, std::size_t off)
{
    T v{};
    std::memcpy(&v, rec + off, sizeof(T));
    return v;
}

// ---------------------------------------------------------------------------
// Text in the sub-report's style.

int DimCorpoTamp() { return ImpostazioniRelazione.DimTesto > 0 ? ImpostazioniRelazione.DimTesto : 10; }
int DimParTamp() { return ImpostazioniRelazione.DimParagrafo > 0 ? ImpostazioniRelazione.DimParagrafo : 12; }
int DimTitTamp() { return ImpostazioniRelazione.DimCapitolo > 0 ? ImpostazioniRelazione.DimCapitolo : 14; }

// One text: `acapo` ends the line; `grande` writes it two points larger.
void StampaTestoVsec(const std::string& t, bool acapo = true, bool corsivo = false, bool grassetto = false,
               bool grande = false, int dim = 0)
{
    std::string s = vantor::Rtf_Ft;
    if (grassetto && corsivo)
        s += vantor::Rtf_BI1 + t + vantor::Rtf_BI0;
    else if (grassetto)
        s += vantor::Rtf_B1 + t + vantor::Rtf_B0;
    else if (corsivo)
        s += vantor::Rtf_I1 + t + vantor::Rtf_I0;
    else
        s += t;
    const int d = dim > 0 ? dim : DimCorpoTamp();
    vantor::StampaCharSize = grande ? d + 2 : d;
    if (acapo)
        vantor::StampaGenCr(s);
    else
        vantor::StampaGen(s);
}

void VuotaTamp(int dim = 0) { StampaTestoVsec("", true, false, false, false, dim); }

void CapitoloTamp(const std::string& titolo)
{
    vantor::StampaAlign = 3;
    StampaTestoVsec(titolo, true, false, true, true, DimParTamp());
    VuotaTamp();
}

std::string PedTamp(const std::string& base, const std::string& pedice, const std::string& dopo = {})
{
    return base + vantor::Rtf_P1 + pedice + vantor::Rtf_P0 + dopo;
}

// A table of the sub-report: row 0 the header.
void StampaTabellaVsec(const std::vector<std::vector<std::string>>& righe, const std::vector<int>& larghezze)
{
    std::vector<TColonnaRel> colonne;
    for (int w : larghezze)
        colonne.push_back({"", "", w});
    TStileTabellaRel stile;
    stile.PrimaGrassetto = false;
    stile.Punti = DimCorpoTamp();
    stile.Font = "Arial";
    TTabellaRel tab(std::move(colonne), stile);
    tab.SenzaTitoli();
    tab.Apri();
    for (std::size_t r = 0; r < righe.size(); ++r) {
        std::vector<TCellaRel> celle;
        for (std::size_t c = 0; c < larghezze.size(); ++c)
            celle.emplace_back(c < righe[r].size() ? vantor::Rtf_Ft + righe[r][c] : std::string());
        tab.RigaRtf(celle, {}, r == 0);
    }
    // The sub-report keeps its own text size after the table.
    tab.ChiudiSenzaTesto();
}

// ---------------------------------------------------------------------------
// The data of the annex.

struct TDatiTampRel {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    bool Hk = true;          // new building or adaptation: the check under Hk too
    double Alfa = 0, F0 = 0; // site at the life-safety limit state
    int Suolo = 0, Topo = 0;
    double H = 0;            // building height, cm
    int Filtro = 0;
    std::vector<TGruppoTamponamentoRel> Gruppi;
};

// One record's panel with its pieces, after those already read.
void AggiungiPannelliRecordTamponamento(TGruppoTamponamentoRel g, std::vector<TGruppoTamponamentoRel>& gruppi)
{
    gruppi.push_back(std::move(g));
}

// The ag/g the check used: the one the first piece keeps (a run checks
// every piece for the same action), else the site's `sito`.
double AlfaSismicaPezziTamp(const std::vector<TGruppoTamponamentoRel>& gruppi, double sito)
{
    for (const auto& g : gruppi)
        for (const auto& p : g.Pezzi)
            if (p.AlfaSismica > 0)
                return p.AlfaSismica;
    return sito;
}

// Why the records cannot be printed ("" when they can).
std::string StatoRecordTamp(const nubrel::TInputMovra& m, std::vector<TGruppoTamponamentoRel>& gruppi)
{
    const std::string elementi = "dei tamponamenti";
    const fs::path file = NomeFileTmpRel + ".Tamponamenti";
    if (const auto st = StatoFileRecordVerifiche(m, ".Tamponamenti", DimRecordTamponamentoRel);
        st != TStatoRecordVerifiche::Validi)
        return MessaggioRecordVerifiche(st, elementi);
    std::error_code ec;
    const auto dim = fs::file_size(file, ec);
    std::ifstream f(file, std::ios::binary);
    std::vector<uint8_t> rec(DimRecordTamponamentoRel);
    bool verificati = false;
    for (std::size_t i = 0; i < dim / DimRecordTamponamentoRel; ++i) {
        if (!f.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())))
            return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
        auto g = LeggiGruppoTamponamentoRel(rec.data());
        // A record the check did not reach keeps outcome 0.
        if (g.Esito == checkdata::EV_None)
            continue;
        verificati = true;
        if (PianoStampato(g.Piano))
            AggiungiPannelliRecordTamponamento(std::move(g), gruppi);
    }
    if (!verificati)
        return "Verifiche dei tamponamenti non eseguite: nessun pannello ne riporta i risultati.";
    return {};
}

// ---------------------------------------------------------------------------
// Chapters.

void StampaVsecIntroduzione(const TDatiTampRel& d)
{
    CapitoloTamp("1. Introduzione");
    if (d.Normativa == vantor::TNormativa::DM2008)
        StampaTestoVsec("La seguente relazione è relativa alla verifica dei tamponamenti secondo i paragrafi 7.3.6.3 e "
                  "7.2.3 del D.M. 14/01/2008. ",
                  false);
    else
        StampaTestoVsec("La seguente relazione è relativa alla verifica dei tamponamenti secondo i paragrafi 7.3.6.2 e "
                  "7.2.3 del D.M. 17/01/2018. ",
                  false);
    StampaTestoVsec("Secondo le “Norme Tecniche per le Costruzioni”, gli elementi costruttivi senza funzione strutturale "
              "devono essere verificati sotto l’azione sismica Fa, ",
              false);
    StampaTestoVsec("al fine di  evitare collassi fragili e prematuri e la possibile espulsione in merito allo ", false);
    StampaTestoVsec("Stato Limite di Salvaguardia della Vita (SLV). ", true, true);
    StampaTestoVsec("L’azione sismica corrispondente allo ", false);
    StampaTestoVsec("SLV", false, true);
    StampaTestoVsec(", calcolata per ogni pannello, viene elaborata considerando una probabilità di superamento nel "
              "periodo di riferimento pari a 10%, ",
              false);
    StampaTestoVsec("e verrà applicata nel baricentro di ogni tamponamento in direzione ortogonale al piano del telaio in "
              "modo da produrre spostamenti e sollecitazioni “fuori piano”. ");
    StampaTestoVsec("La verifica consisterà nel confronto tra le sollecitazioni resistenti con quelle di calcolo generate "
              "dall’azione sismica. ",
              false);
    if (TipologiePannelliPresenti(d.Gruppi) != 0)
        StampaTestoVsec("Per le facciate ventilate verranno verificate le connessioni con la struttura portante.");
    else
        StampaTestoVsec("In presenza di più strati resistenti (ad esempio per le tamponature a cassetta) si considera "
                        "che gli strati siano collegati trasversalmente. Nel caso di un solo strato la connessione non "
                        "è necessaria.");
    VuotaTamp();
}

void StampaVsecDatiSismici(const TDatiTampRel& d)
{
    CapitoloTamp("2. Dati Sismici");
    StampaTestoVsec("Al fine di calcolare l’azione sismica ", false);
    StampaTestoVsec("SLV ", false, true);
    StampaTestoVsec("verranno utilizzati i seguenti parametri:");
    VuotaTamp();
    StampaTestoVsec(FormatoRel("- Ag/g\t\t= %.3f", d.Alfa));
    StampaTestoVsec(PedTamp("- F", "0", FormatoRel("\t\t= %.3f", d.F0)));
    StampaTestoVsec("- Suolo\t\t= " + DescrizioneCategoriaSuolo(d.Suolo));
    StampaTestoVsec("- Cat. T.\t\t= " + DescrizioneCategoriaTopografica(d.Topo));
    VuotaTamp();
    StampaTestoVsec("dove:");
    StampaTestoVsec("Ag/g\t\t: Accelerazione massima orizzontale al sito rapportata a g;");
    StampaTestoVsec(PedTamp("F", "0", "\t\t: Fattore di amplificazione dello spettro in accelerazione orizzontale;"));
    StampaTestoVsec("Suolo\t\t: Categoria del sottosuolo di fondazione (Par. 3.2.2);");
    StampaTestoVsec("Cat. T.\t\t: Categoria topografica del sito (Par. 3.2.2).");
    VuotaTamp();
}

// Rows of the panels the filter keeps, with the four cells of the panel on
// its first piece only.
// `tipo` 0 the rigidly connected pieces only, 1 the anchored ones only,
// any other value every piece.
template <class F>
void PerOgniPezzoTamp(const TDatiTampRel& d, F riga, int tipo = -1)
{
    for (const auto& g : d.Gruppi)
        for (std::size_t i = 0; i < g.Pezzi.size(); ++i) {
            const auto& p = g.Pezzi[i];
            if (!FiltroEsitoPannello(d.Filtro, int(p.Cod) + int(p.CodR)))
                continue;
            if ((tipo == 0 && p.Ancorata) || (tipo == 1 && !p.Ancorata))
                continue;
            std::vector<std::string> r;
            if (i == 0)
                r = {FormatoRel("%d", g.Numero), FormatoRel("%d", g.Filo1), FormatoRel("%d", g.Filo2),
                     FormatoRel("%d", g.Piano)};
            else
                r = {"", "", "", ""};
            r.push_back(FormatoRel("%d", static_cast<int>(i + 1)));
            riga(g, p, r);
        }
}

void StampaVsecAzioneSismica(const TDatiTampRel& d)
{
    CapitoloTamp("3. Calcolo dell’azione sismica");
    StampaTestoVsec("Per ogni pannello di tamponamento l’azione sismica fuori piano è stata calcolata considerando le "
              "indicazioni del paragrafo 7.2.3. delle N.T.C. La formulazione utilizzata è la seguente:");
    VuotaTamp();
    vantor::StampaAlign = 2;
    StampaTestoVsec(PedTamp("F", "a") + " = " + PedTamp("S", "a") + " · " + PedTamp("W", "a") + " / " + PedTamp("q", "a"));
    vantor::StampaAlign = 3;
    VuotaTamp();
    StampaTestoVsec("dove:");
    if (d.Normativa != vantor::TNormativa::DM2018) {
        StampaTestoVsec(PedTamp("S", "a") + " = (Ag/g) · " + PedTamp("S", "s") + " · " + PedTamp("S", "t") + " · [3 · (1 + Z/H) / (1 + (1 − " +
                  PedTamp("T", "a") + "/" + PedTamp("T", "1") + ")²) − 0.5]");
    } else {
        StampaTestoVsec(PedTamp("S", "a") + " = α·S·(1+Z/H)·[" + PedTamp("a", "p") + " / (1 + (" + PedTamp("a", "p") +
                  "−1)(1 − " + PedTamp("T", "a") + "/(a·" + PedTamp("T", "1") + "))²)] ≥ α·S\tper " +
                  PedTamp("T", "a") + " < a·" + PedTamp("T", "1") + ";");
        StampaTestoVsec(PedTamp("S", "a") + " = α·S·(1+Z/H)·" + PedTamp("a", "p") + "\tper a·" + PedTamp("T", "1") + " < " +
                  PedTamp("T", "a") + " < b·" + PedTamp("T", "1") + ";");
        StampaTestoVsec(PedTamp("S", "a") + " = α·S·(1+Z/H)·[" + PedTamp("a", "p") + " / (1 + (" + PedTamp("a", "p") +
                  "−1)(1 − " + PedTamp("T", "a") + "/(b·" + PedTamp("T", "1") + "))²)] ≥ α·S\tper " +
                  PedTamp("T", "a") + " ≥ b·" + PedTamp("T", "1") + ";");
        VuotaTamp();
        StampaTabellaVsec({{PedTamp("T", "1"), "a", "b", PedTamp("a", "p")},
                     {PedTamp("T", "1") + " < 0,5 s", "0,8", "1,4", "5,0"},
                     {"0,5 s < " + PedTamp("T", "1") + " < 1,0 s", "0,3", "1,2", "4,0"},
                     {PedTamp("T", "1") + " > 1,0 s", "0,3", "1,0", "2,5"}},
                    {2000, 1000, 1000, 1000});
    }
    VuotaTamp(DimParTamp());
    StampaTestoVsec(PedTamp("S", "s", "\t: coefficiente che tiene conto della categoria del sottosuolo, pari a:"));
    VuotaTamp();
    const std::string le = vantor::Rtf_Fs + "£" + vantor::Rtf_Ft;
    StampaTabellaVsec({{"Categoria sottosuolo", PedTamp("S", "s")},
                 {"A", "1.00"},
                 {"B", "1.00 " + le + " 1.40 - 0.40 F Ag/g " + le + " 1.20"},
                 {"C", "1.00 " + le + " 1.70 - 0.60 F Ag/g " + le + " 1.50"},
                 {"D", "0.90 " + le + " 2.40 – 1.50 F Ag/g " + le + " 1.80"},
                 {"E", "1.00 " + le + " 2.00 – 1.10 F Ag/g " + le + " 1.60"}},
                {2000, 3000});
    VuotaTamp();
    StampaTestoVsec(PedTamp("S", "t", "\t: coefficiente che tiene conto della categoria topografica, pari a:"));
    VuotaTamp();
    StampaTabellaVsec({{"Categoria topografica", PedTamp("S", "t")}, {"T1", "1.00"}, {"T2", "1.20"}, {"T3", "1.20"},
                 {"T4", "1.40"}},
                {4000, 1000});
    VuotaTamp();
    StampaTestoVsec(PedTamp("T", "a", "\t: periodo fondamentale di vibrazione dell’elemento non strutturale;"));
    StampaTestoVsec(PedTamp("T", "1", "\t: periodo fondamentale di vibrazione della costruzione;"));
    StampaTestoVsec("Z\t: quota del baricentro del tamponamento;");
    StampaTestoVsec("H\t: altezza della costruzione;");
    StampaTestoVsec(PedTamp("q", "a", "\t: fattore di struttura dell’elemento (2 per i pannelli confinati, 1 per i "
                                "parapetti);"));
    StampaTestoVsec(PedTamp("W", "a", "\t: peso del pannello;"));
    StampaTestoVsec(PedTamp("S", "a", "\t: accelerazione massima, adimensionalizzata rispetto a g, che l’elemento subisce "
                                "(" + PedTamp("q", "a") + " · " + PedTamp("F", "a") + " / " + PedTamp("W", "a") +
                                    ");"));
    StampaTestoVsec(PedTamp("F", "a", "\t: Forza sismica agente sull’elemento."));
    VuotaTamp();
    StampaTestoVsec("Si riportano, per il caso in esame, le azioni sismiche per ogni pannello:");
    VuotaTamp();
    if (d.Gruppi.empty())
        return;
    std::vector<std::vector<std::string>> righe{
        {"Tamp.", "F. In.", "F. Fin.", "Piano", "Pannello", "Z [cm]", "H [cm]", PedTamp("T", "a", " [s]"),
         PedTamp("T", "1", " [s]"), PedTamp("W", "a", " [daN]"), PedTamp("q", "a"), PedTamp("S", "a"),
         PedTamp("F", "a", " [daN]")}};
    PerOgniPezzoTamp(d, [&](const TGruppoTamponamentoRel&, const TPannelloTamponamentoRel& p,
                            std::vector<std::string>& r) {
        const double qa = FattoreStrutturaPannello(p);
        r.push_back(FormatoRel("%.2f", p.Y));
        r.push_back(FormatoRel("%.0f", d.H));
        r.push_back(FormatoRel("%.3f", double(p.Ta)));
        r.push_back(FormatoRel("%.3f", double(p.T1)));
        r.push_back(FormatoRel("%.2f", double(p.W)));
        r.push_back(FormatoRel("%.0f", qa));
        // The record keeps Fa and Wa: the acceleration is the one they came from.
        r.push_back(p.W > 0 ? FormatoRel("%.3f", qa * double(p.Fa) / double(p.W)) : std::string("-"));
        r.push_back(FormatoRel("%.2f", double(p.Fa)));
        righe.push_back(std::move(r));
    });
    StampaTabellaVsec(righe, {700, 700, 700, 700, 1100, 1000, 800, 900, 900, 1100, 600, 900, 1100});
    VuotaTamp();
}

// The typologies the printed panels use, each once in the order they
// first use it, of one kind (0 rigidly connected, 1 anchored closure).
std::vector<int> TipologieUsateTamp(const nubrel::TInputMovra& m, const TDatiTampRel& d, int tipo)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    std::vector<int> usate;
    for (const auto& g : d.Gruppi) {
        if (g.Tipologia < 1 || g.Tipologia > static_cast<int>(tipi.size()) ||
            std::find(usate.begin(), usate.end(), g.Tipologia) != usate.end())
            continue;
        if ((tipi[static_cast<std::size_t>(g.Tipologia - 1)].Tipo == 1) == (tipo == 1))
            usate.push_back(g.Tipologia);
    }
    return usate;
}

// The rigidly connected typologies with their layers; a typology of no
// layers is one connected layer of its thickness and weight, as the check
// takes it.
void StampaTipologiePannelliConnessi(const nubrel::TInputMovra& m, const TDatiTampRel& d)
{
    StampaTestoVsec("- Pannelli rigidamente connessi", true, true);
    VuotaTamp();
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    for (int n : TipologieUsateTamp(m, d, 0)) {
        const auto& t = tipi[static_cast<std::size_t>(n - 1)];
        StampaTestoVsec(vantor::Rtf_S1 + "Pannello Tipo " + std::to_string(n) + vantor::Rtf_S0);
        StampaTestoVsec("Descrizione\t\t: " + t.Nome);
        StampaTestoVsec(FormatoRel("Spessore\t\t\t= %.1f cm", double(t.Spessore)));
        StampaTestoVsec(FormatoRel("Peso\t\t\t= %.0f daN/m²", double(t.Peso)));
        if (t.ModuloElastico > 0)
            StampaTestoVsec(FormatoRel("Modulo elastico\t\t= %.0f daN/cm²", double(t.ModuloElastico)));
        else
            StampaTestoVsec("Modulo elastico\t\t= non assegnato (periodo del pannello pari a quello dell'edificio)");
        // The mortar by its class, and the strengths the checks took: a
        // value the typology does not give says where it comes from.
        StampaTestoVsec("Tipo malta\t\t= " + nubrel::TTipoTamponamento::TestoClasseMalta(t.ClasseMalta) +
                        (t.ClasseMalta > 0 ? "" : " (non data)"));
        StampaTestoVsec(PedTamp("Resistenza malta (f", "m", ")") +
                        FormatoRel("\t= %.2f daN/cm²", double(t.ResistenzaMaltaUsata())) +
                        (t.ResistenzaMalta > 0 ? "" : " (non data: quella della classe)"));
        const int origine = checkdata::OrigineFbkTipoTamponamento(t);
        float fbk = checkdata::FbkTipoTamponamento(t);
        if (origine == 2)
            checkdata::ResistenzaCompressioneMuraturaTabella(1, fbk, t.ClasseMalta);  // the table's first row
        StampaTestoVsec(PedTamp("Resistenza blocco (f", "bk", ")") + FormatoRel("\t= %.2f daN/cm²", double(fbk)) +
                        (origine == 0   ? ""
                         : origine == 1 ? " (non data: E/1000)"
                                        : " (non data: la minima della tabella delle murature)"));
        VuotaTamp();
        std::vector<std::vector<std::string>> righe{{"Strato", "Descrizione", "Spessore [cm]", "Peso [daN/m³]", "Connesso"}};
        if (t.Strati.empty()) {
            // Its one layer: the weight per unit of wall over the thickness,
            // per cubic metre (daN/m² / cm · 100).
            const double gamma = t.Spessore > 0 ? double(t.Peso) / double(t.Spessore) * 100.0 : 0.0;
            righe.push_back({"1", t.Nome, FormatoRel("%.1f", double(t.Spessore)),
                             t.Spessore > 0 ? FormatoRel("%.2f", gamma) : std::string("-"), "SI"});
        }
        for (std::size_t j = 0; j < t.Strati.size(); ++j) {
            const auto& x = t.Strati[j];
            righe.push_back({FormatoRel("%d", static_cast<int>(j + 1)), x.Descrizione, FormatoRel("%.1f", double(x.Spessore)),
                             FormatoRel("%.2f", double(x.Peso)), x.Connesso ? "SI" : "NO"});
        }
        StampaTabellaVsec(righe, {1000, 2500, 1000, 1000, 1000});
        VuotaTamp();
    }
    StampaTestoVsec("Gli strati considerati “connessi” contribuiscono sia come massa che come resistenza, i rimanenti "
                    "strati si considerano solo come massa portata dagli strati connessi.");
    VuotaTamp();
}

// The anchored closures: the closure's one layer and the design axial
// resistances of its anchors.
void StampaTipologieChiusureAncorate(const nubrel::TInputMovra& m, const TDatiTampRel& d)
{
    StampaTestoVsec("- Chiusure ancorate", true, true);
    VuotaTamp();
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    for (int n : TipologieUsateTamp(m, d, 1)) {
        const auto& t = tipi[static_cast<std::size_t>(n - 1)];
        StampaTestoVsec(vantor::Rtf_S1 + "Pannello Tipo " + std::to_string(n) + vantor::Rtf_S0);
        StampaTestoVsec("Descrizione Chiusura\t: ", false);
        StampaTestoVsec(t.Nome);
        StampaTestoVsec("Descrizione Strato\t\t: ", false);
        StampaTestoVsec(t.Strati.empty() ? t.Nome : t.Strati[0].Descrizione);
        StampaTestoVsec(FormatoRel("Spessore\t\t\t\t\t= %.1f cm", double(t.Spessore)));
        StampaTestoVsec(FormatoRel("Res. assiale ancoraggio/parete\t\t= %.2f daN", double(t.ResAncoraggio)));
        StampaTestoVsec(FormatoRel("Res. assiale connessione struttura\t= %.2f daN", double(t.ResConnessione)));
        VuotaTamp();
    }
}

// Chapter 4: the typologies of the printed panels, by kind.
void StampaVsecTipologie(const nubrel::TInputMovra& m, const TDatiTampRel& d, int tipi)
{
    CapitoloTamp("4. Tipologie di pannelli presenti");
    StampaTestoVsec("I pannelli di tamponamento presenti nella presente relazione hanno le seguenti caratteristiche "
              "tipologiche:");
    VuotaTamp();
    if (tipi != 1)
        StampaTipologiePannelliConnessi(m, d);
    if (tipi != 0)
        StampaTipologieChiusureAncorate(m, d);
}

// Chapter 6: the anchors of the anchored closures, every piece whatever
// the outcome filter.
void StampaVsecVerificaAncorati(const TDatiTampRel& d)
{
    CapitoloTamp("6. Verifica pannelli ancorati");
    StampaTestoVsec("La verifica dei pannelli ancorati consiste nel controllare che le sollecitazioni prodotte "
                    "dall’azione ", false);
    StampaTestoVsec("sismica “fuori piano” siano inferiori della resistenza assiale dell’ancoraggio stesso. Gli "
                    "ancoraggi da verificare sono relativi a:");
    VuotaTamp();
    StampaTestoVsec("- connessione pannello/guida\";", true, true);
    StampaTestoVsec("- connessione guida/struttura\";", true, true);
    VuotaTamp();
    StampaTestoVsec("Dopo aver calcolato le sollecitazioni scaricate ad ogni connessione, si procede a verificare "
                    "esclusivamente quelli più caricati.");
    const std::string le = " " + vantor::Rtf_Fs + "£" + vantor::Rtf_Ft + " ";
    StampaTestoVsec("Per la “connessione pannello/guida” la verifica ha esito positivo se:");
    VuotaTamp();
    vantor::StampaAlign = 2;
    StampaTestoVsec(PedTamp("Fc", "d") + le + PedTamp("Rc", "r"));
    vantor::StampaAlign = 3;
    StampaTestoVsec("dove:");
    StampaTestoVsec(PedTamp("Fc", "d", "\t: Azione assiale agente sull’ancoraggio pannello/guida;"));
    StampaTestoVsec(PedTamp("Rc", "r", "\t: Resistenza di progetto del sistema d’ancoraggio."));
    StampaTestoVsec(PedTamp("s", "c", "\t: ") + PedTamp("Rc", "r") + " / " + PedTamp("Fc", "d"));
    VuotaTamp();
    StampaTestoVsec("Per la “connessione guida/struttura” la verifica ha esito positivo se:");
    VuotaTamp();
    vantor::StampaAlign = 2;
    StampaTestoVsec(PedTamp("Fa", "d") + le + PedTamp("Ra", "r"));
    vantor::StampaAlign = 3;
    StampaTestoVsec("dove:");
    StampaTestoVsec(PedTamp("Fa", "d", "\t: Azione assiale agente sull’ancoraggio guida/struttura;"));
    StampaTestoVsec(PedTamp("Ra", "r", "\t: Resistenza di progetto del sistema d’ancoraggio alla struttura."));
    StampaTestoVsec(PedTamp("s", "a", "\t: ") + PedTamp("Ra", "r") + " / " + PedTamp("Fa", "d"));
    VuotaTamp();
    StampaTestoVsec("Si riportano i dati relativi alla verifica dei singoli pannelli:");
    VuotaTamp();
    auto cs = [](float v) { return v >= CsNonCalcolatoTampRel ? std::string("-") : FormatoRel("%.2f", double(v)); };
    std::vector<std::vector<std::string>> righe{{"Pannello", "Tipo", PedTamp("Fc", "d", " [daN]"),
                                                 PedTamp("Rc", "r", " [daN]"), PedTamp("s", "c"),
                                                 PedTamp("Fa", "d", " [daN]"), PedTamp("Ra", "r", " [daN]"),
                                                 PedTamp("s", "a"), "Esito"}};
    TDatiTampRel tutti = d;
    tutti.Filtro = 0;
    PerOgniPezzoTamp(tutti, [&](const TGruppoTamponamentoRel& g, const TPannelloTamponamentoRel& p,
                                std::vector<std::string>& r) {
        righe.push_back({r[4], FormatoRel("%d", g.Tipologia), FormatoRel("%.2f", p.Anc_FmaxSin),
                         FormatoRel("%.2f", double(p.ResAncoraggio)), cs(p.Cs), FormatoRel("%.2f", p.Anc_RMax),
                         FormatoRel("%.2f", double(p.ResConnessione)), cs(p.CsR),
                         p.Cod == 0 && p.CodR == 0 ? "V" : "NV"});
    }, 1);
    StampaTabellaVsec(righe, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    VuotaTamp();
}

// The construction details of cavity walls: the leaves tied across.
// Numbered after the chapters written before it.
void StampaVsecIndicazioniCostruttive(const nubrel::TInputMovra& m, const TDatiTampRel& d, int numero)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    std::vector<nubrel::TTipoTamponamento> usate;
    for (int n : TipologieUsateTamp(m, d, 0))
        usate.push_back(tipi[static_cast<std::size_t>(n - 1)]);
    if (!RichiedeConnessioniTrasversali(usate))
        return;
    CapitoloTamp(std::to_string(numero) + ". Indicazioni costruttive");
    StampaTestoVsec("La realizzazione della muratura dovrà essere completata mediante elementi di connessione "
                    "trasversale tra i paramenti verticali del tamponamento. La soluzione tecnologica proposta "
                    "riguarda l’utilizzo di appositi connettori (in numero pari a 4/m²) oppure mediante strisce di "
                    "rete elettrosaldata posta orizzontalmente tra i letti di malta.");
    VuotaTamp();
}

void StampaVsecVerificaConnessi(const TDatiTampRel& d)
{
    CapitoloTamp("5. Verifica pannelli rigidamente connessi");
    StampaTestoVsec("I pannelli rigidamente connessi, ovvero che interferiscono con la deformabilità della struttura, "
              "vengono verificati, utilizzando",
              false);
    StampaTestoVsec(" l’azione sismica “fuori piano”, ipotizzando lo schema “dell’articolazione”, tenendo conto del "
              "meccanismo resistente ad arco",
              false);
    StampaTestoVsec(", in base al quale sotto l’azione “fuori piano” si formano delle cerniere agli estremi del pannello "
              "e in mezzeria.");
    StampaTestoVsec("La verifica verrà effettuata confrontando il valore resistente della forza orizzontale (relativa allo "
              "schema di plasticizzazione) con la forza sismica agente sul pannello.",
              false);
    StampaTestoVsec(" La forza resistente viene calcolata mediante l’analisi plastica del modello iniziale vincolato con:");
    StampaTestoVsec("- Cerniera in testa");
    StampaTestoVsec("- Incastro al piede");
    VuotaTamp();
    StampaTestoVsec("Il modello finale, equilibrato dai momenti resistenti applicati al piede e in mezzeria presenta i "
              "seguenti vincoli:");
    StampaTestoVsec("- Cerniera in testa");
    StampaTestoVsec("- Cerniera in mezzeria");
    StampaTestoVsec("- Cerniera al piede");
    VuotaTamp();
    bool parapetti = false;
    for (const auto& g : d.Gruppi)
        for (const auto& p : g.Pezzi)
            parapetti = parapetti || p.Parapetto;
    if (parapetti) {
        StampaTestoVsec("I pannelli semplicemente appoggiati (ad es. parapetti), ovvero in assenza di travi e pilastri di "
                  "confinamento, vengono verificati, utilizzando",
                  false);
        StampaTestoVsec(" l’azione sismica “fuori piano”, ipotizzando lo schema a mensola, tenendo conto del meccanismo a "
                  "ribaltamento mediante equilibrio a rotazione.");
        VuotaTamp();
    }
    StampaTestoVsec("La verifica all’azione sismica ha esito positivo se:");
    vantor::StampaAlign = 2;
    StampaTestoVsec(PedTamp("F", "s") + " " + vantor::Rtf_Fs + "£" + vantor::Rtf_Ft + " " + PedTamp("F", "u"));
    vantor::StampaAlign = 3;
    VuotaTamp();
    if (d.Hk) {
        StampaTestoVsec("La verifica ai carichi orizzontali Hk ha esito positivo se:");
        vantor::StampaAlign = 2;
        StampaTestoVsec(PedTamp("H", "k") + " " + vantor::Rtf_Fs + "£" + vantor::Rtf_Ft + " " + PedTamp("F", "u", "_Hk"));
        vantor::StampaAlign = 3;
    }
    StampaTestoVsec("dove:");
    StampaTestoVsec(PedTamp("F", "s", "\t: Forza sismica agente sul tamponamento;"));
    if (d.Hk)
        StampaTestoVsec(PedTamp("H", "k", "\t: Carico variabile totale orizzontale (punto 3.1.4.1) agente sul tamponamento;"));
    StampaTestoVsec(PedTamp("F", "u", "\t: Forza massima resistente del meccanismo di collasso del tamponamento (azione "
                                "sismica);"));
    if (d.Hk)
        StampaTestoVsec(PedTamp("F", "u", "_Hk\t: Forza massima resistente del meccanismo di collasso del tamponamento "
                                    "(azione Hk);"));
    StampaTestoVsec(PedTamp("Mu", "P", "\t: Momento resistente al piede del pannello;"));
    StampaTestoVsec(PedTamp("Mu", "M", "\t: Momento resistente in mezzeria del pannello;"));
    VuotaTamp();
    StampaTestoVsec("I momenti resistenti sono calcolati mediante la seguente relazione:");
    vantor::StampaAlign = 2;
    StampaTestoVsec(PedTamp("M", "r") + " = (" + "t² · " + PedTamp("l", "c") + " · " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft +
              PedTamp("", "0") + " / 2) · (1 − " + vantor::Rtf_Fs + "s" + vantor::Rtf_Ft + PedTamp("", "0") +
              " / (0.85 · " + PedTamp("f", "m") + "))");
    vantor::StampaAlign = 3;
    VuotaTamp();
    StampaTestoVsec("t\t: spessore della sezione da verificare considerando gli strati \"connessi\";");
    StampaTestoVsec(PedTamp("l", "c", "\t: lunghezza della sezione da verificare;"));
    StampaTestoVsec(vantor::Rtf_Fs + "s" + vantor::Rtf_Ft +
              PedTamp("", "0", "\t: tensione media agente sulla sezione calcolata come N/(l t);"));
    StampaTestoVsec(PedTamp("f", "m", "\t: resistenza unitaria della muratura;"));
    StampaTestoVsec("s\t: " + PedTamp("F", "u") + " / " + PedTamp("F", "s"));
    VuotaTamp();

    // A safety factor the check did not compute (no force) prints "-".
    auto cs = [](float v) { return v >= CsNonCalcolatoTampRel ? std::string("-") : FormatoRel("%.2f", double(v)); };
    auto tabella = [&](bool hk) {
        std::vector<std::vector<std::string>> righe{
            {"Tamp.", "F. In.", "F. Fin.", "Piano", "Pannello", "Tipo", "t [cm]", PedTamp("l", "c", " [cm]"),
             PedTamp("f", "m", " [daN/cm²]"), PedTamp("Mu", "P", " [daNcm]"), PedTamp("Mu", "M", " [daNcm]"),
             hk ? "Fu_Hk [daN]" : "Fu [daN]", hk ? "Hk [daN]" : "Fs [daN]", "s", "Esito"}};
        PerOgniPezzoTamp(d, [&](const TGruppoTamponamentoRel& g, const TPannelloTamponamentoRel& p,
                                std::vector<std::string>& r) {
            r.push_back(FormatoRel("%d", g.Tipologia));
            r.push_back(FormatoRel("%.0f", double(p.s)));
            r.push_back(FormatoRel("%.0f", double(p.Lc)));
            r.push_back(FormatoRel("%.1f", double(p.fk) / (hk ? 3.0 : 2.0)));
            r.push_back(FormatoRel("%.1f", double(hk ? p.Rig_Mu_P_Hk : p.Rig_Mu_P)));
            r.push_back(p.Parapetto ? std::string(" - ") : FormatoRel("%.1f", double(hk ? p.Rig_Mu_M_Hk : p.Rig_Mu_M)));
            r.push_back(FormatoRel("%.1f", double(hk ? p.Rig_Fu_Hk : p.Rig_Fu)));
            r.push_back(FormatoRel("%.1f", double(hk ? p.Hk : p.Fa)));
            r.push_back(cs(hk ? p.Cs_Hk : p.Cs));
            // Without a load under Hk nothing was checked: never "V".
            if (hk && p.Cs_Hk >= CsNonCalcolatoTampRel && p.Cod_Hk == 0)
                r.push_back("-");
            else
                r.push_back((hk ? p.Cod_Hk : p.Cod) != 0 ? "NV" : "V");
            righe.push_back(std::move(r));
        }, 0);
        StampaTabellaVsec(righe, {700, 600, 600, 700, 1100, 600, 600, 600, 1100, 1300, 1300, 1000, 1000, 700, 800});
    };
    StampaTestoVsec("Si riportano i dati relativi alla verifica all’azione sismica dei singoli pannelli:");
    VuotaTamp();
    tabella(false);
    VuotaTamp();
    if (!d.Hk)
        return;
    StampaTestoVsec("Si riportano i dati relativi alla verifica ai carichi orizzontali Hk (punto 3.1.4.1 NTC) per i "
              "singoli pannelli:");
    VuotaTamp();
    tabella(true);
    VuotaTamp(10);
}

// The sub-report: its title and its chapters, in their order.
void StampaRelazioneTamponamentiFuoriPiano(const nubrel::TInputMovra& m, const TDatiTampRel& d)
{
    const int dimTit = DimTitTamp();
    vantor::StampaAlign = 3;
    StampaTestoVsec("VERIFICA FUORI PIANO DI PANNELLI DI TAMPONAMENTO", true, false, true, true, dimTit);
    vantor::StampaAlign = 2;
    StampaTestoVsec(d.Normativa == vantor::TNormativa::DM2008 ? "Ai sensi del par. 7.3.6.3 e 7.2.3 del D.M. 14/01/2008"
                               : "Ai sensi del par. 7.3.6.2 e 7.2.3 del D.M. 17/01/2018",
              true, false, false, false, std::max(6, dimTit - 4));
    VuotaTamp();
    StampaVsecIntroduzione(d);
    StampaVsecDatiSismici(d);
    StampaVsecAzioneSismica(d);
    const int tipi = TipologiePannelliPresenti(d.Gruppi);
    StampaVsecTipologie(m, d, tipi);
    if (tipi != 1)
        StampaVsecVerificaConnessi(d);
    if (tipi != 0)
        StampaVsecVerificaAncorati(d);
    // Both chapters "6." when anchored closures are printed: the details follow as 7.
    StampaVsecIndicazioniCostruttive(m, d, tipi != 0 ? 7 : 6);
}

} // namespace

// ---------------------------------------------------------------------------
// Public

TGruppoTamponamentoRel LeggiGruppoTamponamentoRel(const uint8_t* rec)
{
    TGruppoTamponamentoRel g;
    g.Filo1 = CampoTampRel<int32_t>(rec, 0);
    g.Filo2 = CampoTampRel<int32_t>(rec, 4);
    g.Numero = CampoTampRel<int32_t>(rec, 8);
    g.Piano = CampoTampRel<int32_t>(rec, 16);
    g.Tipologia = CampoTampRel<int32_t>(rec, 20);
    g.Esito = rec[OffEsitoTampRel];
    const int32_t n = std::clamp<int32_t>(CampoTampRel<int32_t>(rec, 34), 0, int32_t(MaxPezziTampRel));
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t* b = rec + OffPezziTampRel + DimPezzoTampRel * static_cast<std::size_t>(i);
        TPannelloTamponamentoRel p;
        p.indT = CampoTampRel<int32_t>(b, 0);
        p.mat = CampoTampRel<int32_t>(b, 16);
        p.fk = CampoTampRel<float>(b, 20);
        p.W = CampoTampRel<float>(b, 24);
        p.Fa = CampoTampRel<float>(b, 28);
        p.Rig_Mu_P = CampoTampRel<float>(b, 36);
        p.Rig_Fu = CampoTampRel<float>(b, 40);
        p.Y = CampoTampRel<double>(b, 56);
        p.H = CampoTampRel<float>(b, 72);
        p.s = CampoTampRel<float>(b, 76);
        p.Lc = CampoTampRel<float>(b, 80);
        p.Ta = CampoTampRel<float>(b, 84);
        p.Cs = CampoTampRel<float>(b, 88);
        p.CsR = CampoTampRel<float>(b, 92);
        p.T1 = CampoTampRel<float>(b, 96);
        p.Cod = b[120];
        p.CodR = b[121];
        p.Parapetto = b[128] != 0;
        p.Rig_Mu_M = CampoTampRel<float>(b, 132);
        p.Hk = CampoTampRel<float>(b, 136);
        p.Rig_Mu_M_Hk = CampoTampRel<float>(b, 140);
        p.Rig_Mu_P_Hk = CampoTampRel<float>(b, 144);
        p.Rig_Fu_Hk = CampoTampRel<float>(b, 148);
        p.Cs_Hk = CampoTampRel<float>(b, 152);
        p.Cod_Hk = b[156];
        p.AlfaSismica = CampoTampRel<float>(b, 164);
        p.Anc_FmaxSin = CampoTampRel<double>(b, 104);
        p.Anc_RMax = CampoTampRel<double>(b, 112);
        p.Ancorata = b[168] != 0;
        p.ResAncoraggio = CampoTampRel<float>(b, 172);
        p.ResConnessione = CampoTampRel<float>(b, 176);
        g.Pezzi.push_back(p);
    }
    return g;
}

int TipologiePannelliPresenti(const std::vector<TGruppoTamponamentoRel>& gruppi)
{
    bool ancorati = false, connessi = false;
    for (const auto& g : gruppi)
        for (const auto& p : g.Pezzi)
            (p.Ancorata ? ancorati : connessi) = true;
    return !ancorati ? 0 : connessi ? 2 : 1;
}

bool StratiConnessiSeparati(const nubrel::TTipoTamponamento& t)
{
    int a = 0, b = 0;
    for (std::size_t j = 0; j < t.Strati.size(); ++j)
        if (t.Strati[j].Connesso) {
            if (a == 0)
                a = static_cast<int>(j + 1);
            else if (b == 0)
                b = static_cast<int>(j + 1);
        }
    return b != 0 && b - a > 1;
}

bool RichiedeConnessioniTrasversali(const std::vector<nubrel::TTipoTamponamento>& tipi)
{
    return std::any_of(tipi.begin(), tipi.end(),
                       [](const nubrel::TTipoTamponamento& t) { return t.Tipo == 0 && StratiConnessiSeparati(t); });
}

bool FiltroEsitoPannello(int filtro, int codici)
{
    switch (filtro) {
    case 0: return true;
    case 1: return codici == 0;
    case 2: return codici != 0;
    default: return false;
    }
}

double FattoreStrutturaPannello(const TPannelloTamponamentoRel& p) { return p.Parapetto ? 1.0 : 2.0; }

std::string DescrizioneCategoriaSuolo(int codice)
{
    return codice >= 1 && codice <= 5 ? std::string(1, static_cast<char>('A' + codice - 1)) : std::string();
}

std::string DescrizioneCategoriaTopografica(int codice)
{
    return codice >= 1 && codice <= 4 ? "T" + std::to_string(codice) : std::string();
}

void StampaAllegatoTamponamenti(const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(2);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Verifica Tamponamenti)");
    vantor::StampaBold = false;

    const auto& sdg = m.DatiGenModello.StrutturaDatiGenerali;
    TDatiTampRel d;
    const std::string motivo = StatoRecordTamp(m, d.Gruppi);
    if (!motivo.empty()) {
        ParagrafoNonVerificato(IdAllegatoTamp, motivo);
        return;
    }
    d.Normativa = sdg.Codici.Normativa;
    d.Hk = sdg.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto ||
           sdg.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Adeguamento;
    // The site values at the life-safety limit state, as the check took them:
    // in a PGA assessment the pieces were checked for the step's action, whose
    // ag/g they keep (files written before keep none: the site's).
    d.Alfa = AlfaSismicaPezziTamp(d.Gruppi, sdg.Sito.Pericolosita[3].ag);
    d.F0 = sdg.Sito.Pericolosita[3].F0;
    d.Suolo = sdg.Sito.CategoriaSuolo;
    d.Topo = sdg.Sito.CategoriaTopografica;
    d.H = m.DatiGenModello.getQuotaPiano(sdg.NumPiani) - m.DatiGenModello.getQuotaPiano(0);
    d.Filtro = !ImpostazioniRelazione.FiltraElementi ? 0 : ImpostazioniRelazione.SoloVerificati ? 1 : 2;

    StampaRelazioneTamponamentiFuoriPiano(m, d);
    vantor::StampaCharSize = DimCorpoTamp();
    vantor::StampaAlign = 0;
}

} // namespace report
