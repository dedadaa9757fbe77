// The report road headless: chapter tree, driver order, the written file
// read back by our reader and by unrtf, and the bad-input paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "EsempioRelazione.h"
#include "app/archive/UGestioneArchivi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Grafica.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_Risultati.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Input.h"
#include "report/input/URelazione_Intro.h"
#include "support/disco_pieno.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

std::string LeggiTesto(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Paragraph texts and table cells in document order.
std::vector<std::string> Testi(const vantor::RtfLetto& l)
{
    std::vector<std::string> t;
    for (const auto& b : l.blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            t.push_back(p->testo);
        else
            for (const auto& r : std::get<vantor::RtfLettoTabella>(b).righe)
                for (const auto& c : r)
                    t.push_back(c);
    }
    return t;
}

std::vector<std::string> Titoli(const vantor::RtfLetto& l)
{
    std::vector<std::string> t;
    for (const auto& b : l.blocchi)
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b); p && p->livelloSommario > 0)
            t.push_back(p->testo);
    return t;
}

bool Contiene(const std::vector<std::string>& v, const std::string& s)
{
    for (const auto& x : v)
        if (x.find(s) != std::string::npos)
            return true;
    return false;
}

class Relazione : public EsempioRelazione {};

// Nothing skipped but the results part: these models are marked calculated
// with a solver input of the test and no result file to read.
bool SoloRisultatiSaltati(const std::vector<TParagrafoSaltato>& saltati)
{
    const auto& r = ParagrafiRisultati();
    return std::all_of(saltati.begin(), saltati.end(),
                       [&](const TParagrafoSaltato& s) { return std::find(r.begin(), r.end(), s.id) != r.end(); });
}


TEST_F(Relazione, AlberoSoloParagrafiConScrittore)
{
    for (const auto& v : AlberoParagrafi.Voci())
        EXPECT_TRUE(EsisteScrittoreParagrafo(v.id) || v.id == 25 || v.id == 31 || v.id == 22 || v.id == 9 || v.id == 3)
            << v.id;
    // Headings and leaves the example needs.
    for (int id : {2, 3, 7, 12, 22, 23, 24, 26, 27, 28, 255, 1851})
        EXPECT_NE(NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    // The concrete building gets the concrete theory chapter under the
    // verification procedure; no steel, timber, panels or masonry.
    EXPECT_EQ(AlberoParagrafi.Voce(NodiAlberoParagrafi[14]).padre, NodiAlberoParagrafi[13]);
    // Checks and results come with their own chapters later: not offered.
    for (int id : {18, 19, 803, 1000, 1850, 256})
        EXPECT_EQ(NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    // Parents are set.
    const auto& v23 = AlberoParagrafi.Voce(NodiAlberoParagrafi[23]);
    EXPECT_EQ(v23.padre, NodiAlberoParagrafi[22]);
}

TEST_F(Relazione, SalvaSelezionePerId)
{
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[7], false);
    SalvaSelezioneParagrafi();
    EXPECT_EQ(ImpostazioniRelazione.SelezioneParagrafi[7], 0);
    EXPECT_EQ(ImpostazioniRelazione.SelezioneParagrafi[23], 1);
    CostruisciAlberoParagrafi();
    EXPECT_FALSE(AlberoParagrafi.ItemSelezionato(NodiAlberoParagrafi[7]));
    EXPECT_TRUE(AlberoParagrafi.ItemSelezionato(NodiAlberoParagrafi[8]));
}

TEST_F(Relazione, EsempioCompletoInOrdine)
{
    // Snow zone II at 714 m: qsk = 0.85 (1 + (714/481)²) kN/m² (NTC 2018 §3.4.2).
    nubrel::TNeve neve = modello.Neve;
    neve.Zona = 2;
    neve.Quota = 714;
    modello.ImpostaNeve(neve);
    // Untick one paragraph: it must not appear.
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[8], false);
    const fs::path file = cartella / "Archivio.mvq.Relazione.rtf";
    const auto esito = CreaRelazioneSuFile(file);
    ASSERT_TRUE(esito.scritto);
    const std::string rtf = LeggiTesto(file);
    const auto letto = vantor::LeggiRtf(rtf);
    const auto titoli = Titoli(letto);
    // The ticked chapters, in the driver's order, numbered from 1.
    const std::vector<std::string> attesi = {
        "1 Introduzione", "1.1 Premessa", "1.1.1 Cenni sulla casa produttrice del software",
        "1.1.2 Descrizione dell’Opera da calcolare", "1.2 Riferimenti Legislativi.", "2 Descrizione del Modello.",
        "2.1 Modello assunto per il calcolo.", "2.2 Tipo di calcolo.", "2.3 Condizioni di carico valutate",
        "2.4 Procedura di Verifica degli elementi.", "2.4.1 Elementi in C.A. .", "3 Dati", "3.1 Dati Generali",
        "3.2 Elenco e Caratteristiche dei materiali.", "3.3 Elenco dei carichi.", "3.3.1 Pesi propri unitari - G1.",
        "3.3.2 Carichi Permanenti unitari - G2.", "3.3.3 Carichi Variabili unitari - Q.", "3.3.4 Carico della Neve.",
        "3.4 Elenco e Caratteristiche delle sezioni trasversali.", "3.5 Geometria Struttura.", "3.5.1 Fili Fissi.",
        "3.5.2 Caratteristiche delle aste.", "4 ALLEGATI.", "4.1 ALLEGATO A - (Pericolosità sismica di base)",
        // The closing chapter: what the run left out.
        "5 Paragrafi non scritti"};
    ASSERT_EQ(titoli.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i)
        EXPECT_NE(titoli[i].find(attesi[i]), std::string::npos) << titoli[i] << " / " << attesi[i];
    EXPECT_FALSE(Contiene(titoli, "Convenzioni"));
    // The table of contents holds every heading.
    EXPECT_EQ(letto.sommario.size(), attesi.size());
    const auto testi = Testi(letto);
    // The example's values: storeys, site, materials, loads, spectra.
    EXPECT_TRUE(Contiene(testi, "Numero Impalcati\t\t\t\t: 3"));
    EXPECT_TRUE(Contiene(testi, "L'Aquila"));
    EXPECT_TRUE(Contiene(testi, "Suolo di fondazione\t\t\t\t: C"));
    EXPECT_TRUE(Contiene(testi, "Classe d’uso\t\t\t\t\t: II"));
    EXPECT_TRUE(Contiene(testi, "Vita di riferimento\t\t\t\t: 50"));
    EXPECT_TRUE(Contiene(testi, "Piano 3"));
    EXPECT_TRUE(Contiene(testi, "Pilastro 50x50"));
    EXPECT_TRUE(Contiene(testi, "0.261")); // ag of SLV
    EXPECT_TRUE(Contiene(testi, "Fattore di comportamento direzione x (qx)\t\t: 3.00"));
    EXPECT_TRUE(Contiene(testi, "Neve"));          // the user load condition
    const double qsk = 85.0 * (1.0 + (714.0 / 481.0) * (714.0 / 481.0));
    EXPECT_TRUE(Contiene(testi, vantor::Format("qsk\t\t: %f daN/m²", {qsk})));
    EXPECT_TRUE(Contiene(testi, vantor::Format("qs\t\t: %f daN/m²", {0.8 * qsk})));
    EXPECT_TRUE(Contiene(testi, "Categoria A"));   // storey use category
    // Spectrum ordinates agree with the model's spectrum routine.
    std::array<nubrel::TSpettroSito, 4> sp{};
    nubrel::TSpettroDM dm;
    modello.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, sp, dm);
    for (double T : {0.1, 0.5, 2.0}) {
        const std::string riga = vantor::Format("%f", {T});
        const std::string atteso = vantor::Format("%1.3f", {sp[0].Sa(T) / 100.0});
        bool trovato = false;
        for (const auto& b : letto.blocchi)
            if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
                for (const auto& r : t->righe)
                    if (r.size() == 5 && r[0] == riga) {
                        EXPECT_EQ(r[1], atteso) << T;
                        trovato = true;
                    }
        EXPECT_TRUE(trovato) << T;
    }
    // A model without a calculation: the storey weights and the nodes of the
    // solved model need one.
    ASSERT_EQ(esito.saltati.size(), 4u);
    EXPECT_EQ(esito.saltati[0].id, 29);
    EXPECT_EQ(esito.saltati[1].id, 32);
    EXPECT_EQ(esito.saltati[2].id, 34);
    // The results part, once.
    EXPECT_EQ(esito.saltati[3].id, 36);
    EXPECT_NE(esito.saltati[0].motivo.find("calcolo"), std::string::npos);
    EXPECT_NE(DescriviParagrafiSaltati(esito.saltati).find("Pesi Totali Impalcati"), std::string::npos);
    EXPECT_NE(DescriviParagrafiSaltati(esito.saltati).find("Caratteristiche Nodi"), std::string::npos);
    // The document lists them itself, each with its reason, after the last
    // chapter and before the table of contents.
    const auto capitolo = std::find_if(testi.begin(), testi.end(), [](const std::string& t) {
        return t.find("5 Paragrafi non scritti") != std::string::npos;
    });
    ASSERT_NE(capitolo, testi.end());
    const auto sommario = std::find(capitolo, testi.end(), "SOMMARIO");
    for (const auto& s : esito.saltati) {
        const std::string riga = "- \"" + s.titolo + "\": " + s.motivo;
        EXPECT_NE(std::find(capitolo, sommario, riga), sommario) << riga;
    }
    // No temporary file is left beside the report.
    EXPECT_FALSE(fs::exists(cartella / "Archivio.mvq.Relazione.rtf.tmp~"));

    // An independent reader opens it.
    if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
        const fs::path testo = cartella / "unrtf.txt";
        // unrtf leaves the pictures it finds in its working folder: run it in
        // the test's own folder, not wherever the test program was started.
        const std::string cmd = "cd '" + cartella.string() + "' && unrtf --text '" + file.string() + "' > '" +
                                testo.string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const std::string t = LeggiTesto(testo);
        EXPECT_NE(t.find("Dati Generali"), std::string::npos);
        EXPECT_NE(t.find("Pilastro 50x50"), std::string::npos);
        EXPECT_LT(t.find("Introduzione"), t.find("Dati Generali"));
    }
}

// No heading ends a page alone: every chapter and section title, the
// blank line under it and the line just before each table stay on the
// page of what follows them; the text of the chapters does not.
TEST_F(Relazione, TitoliTenutiConIlTestoCheSegue)
{
    const fs::path file = cartella / "tieni.rtf";
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    const std::string rtf = LeggiTesto(file);
    auto proprieta = [&](const std::string& testo) {
        const auto k = rtf.find(testo);
        if (k == std::string::npos) return std::string("assente");
        const auto a = rtf.rfind("\\pard", k);
        return rtf.substr(a, k - a);
    };
    EXPECT_NE(proprieta("3.1 Dati Generali").find("\\keepn"), std::string::npos);
    EXPECT_EQ(proprieta("Numero Impalcati").find("\\keepn"), std::string::npos);
    const vantor::RtfDocumento d = vantor::LeggiDocumentoRtf(rtf);
    int titoli = 0, corpo = 0, tabelle = 0;
    const vantor::RtfParagrafo* precedente = nullptr;
    for (const auto& b : d.blocchi) {
        const auto* q = std::get_if<vantor::RtfParagrafo>(&b);
        if (!q) {
            std::string t;
            bool soloTesto = precedente != nullptr;
            for (const auto& e : precedente ? precedente->elementi : std::vector<vantor::RtfElemento>{}) {
                if (const auto* r = std::get_if<vantor::RtfRun>(&e)) t += r->testo;
                else soloTesto = false;
            }
            if (std::holds_alternative<vantor::RtfTabella>(b) && soloTesto &&
                t.find_first_not_of(" \t") != std::string::npos) {
                ++tabelle;
                EXPECT_TRUE(precedente->tieniConSeguente) << t;
            }
            precedente = nullptr;
            continue;
        }
        if (q->livelloSommario > 0) {
            ++titoli;
            EXPECT_TRUE(q->tieniConSeguente);
        } else if (!q->tieniConSeguente) {
            ++corpo;
        }
        precedente = q;
    }
    EXPECT_GT(titoli, 20);
    EXPECT_GE(tabelle, 1);
    EXPECT_GT(corpo, 3 * titoli);
}

// The unit loads per storey are those of the floor type that the storey's
// floor loads use (the example's: 300, 200 and 200 daN/m²), as the beams
// receive them; balconies and stairs are absent.
TEST_F(Relazione, CarichiUnitariDaiTipiDiSolaio)
{
    const auto esito = CreaRelazioneSuFile(cartella / "r.rtf");
    ASSERT_TRUE(esito.scritto);
    const auto letto = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    std::map<std::string, std::vector<std::string>> righe; // first header cell + storey -> row
    for (const auto& b : letto.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b); t && !t->righe.empty() && t->righe[0].size() > 1)
            for (const auto& r : t->righe)
                if (!r.empty() && r[0] == "Piano 2")
                    righe[t->righe[0][1]] = r;
    const std::vector<std::pair<std::string, std::vector<std::string>>> attese = {
        {"Solai          [daN/m²]", {"Piano 2", "300", "-", "-"}},
        {"Solai [daN/m²]", {"Piano 2", "200", "200", "200"}},
        {"Carichi d’esercizio [daN/m²]", {"Piano 2", "200", "200", "200"}}};
    for (const auto& [testa, riga] : attese) {
        ASSERT_TRUE(righe.count(testa)) << testa;
        EXPECT_EQ(righe[testa], riga) << testa;
    }
}

// Without a snow zone the paragraph says where the snow condition's loads
// come from: those the user put on the elements.
TEST_F(Relazione, NeveSenzaZonaConCondizioneDiNeve)
{
    nubrel::TNeve neve = modello.Neve;
    neve.Zona = -1;
    modello.ImpostaNeve(neve);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto testi = Testi(vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf")));
    EXPECT_TRUE(Contiene(testi, "Zona di carico neve non definita: i carichi della condizione di neve sono quelli "
                                "assegnati dall’utente agli elementi."));
    EXPECT_FALSE(Contiene(testi, "il carico della neve non è stato calcolato"));
}

// The storey weights of the run, G1 and G2 apart (the framed example's
// level 1 by hand, tests/modules/ovrum/riferimenti/pesi_piani_telaio.py);
// results of a run that kept G2 inside G1 (no G2 share while the
// non-structural condition loads a node with mass) print their sum in
// one column under the note asking for the calculation again.
TEST_F(Relazione, ConCalcoloScriveIPesi)
{
    const struct {
        bool vecchio;
        std::vector<std::string> testa, riga;
    } casi[] = {
        {false,
         {"Imp. Reale", "G1 [daN]", "G2 [daN]", "", "W (SLV-SLD)   [daN]"},
         {"1", "66375.00", "48400.00", "5400.00", "120175.00"}},
        {true, {"Imp. Reale", "G1+G2 [daN]", "", "W (SLV-SLD)   [daN]"}, {"1", "114775.00", "5400.00", "120175.00"}},
    };
    for (const auto& k : casi) {
        corlin::TSefInput sef;
        sef.NumPiani = 2;
        sef.PesoG = {0, 114775};
        sef.Peso3 = {0, k.vecchio ? 0.0 : 48400.0};
        sef.PesoQ = {0, 5400};
        sef.PesoW = {0, 120175};
        // The non-structural condition's load on a node with mass.
        sef.Azioni.resize(2);
        sef.Azioni[1].Tipo = 14;
        sef.NumNodi = 1;
        sef.Nodi.resize(2);
        sef.Nodi[1].Masse[0] = 1;
        sef.Nodi[1].Forze.resize(2);
        sef.Nodi[1].Forze[1].Z = -981;
        modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 2; });
        ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
        RipristinaAlberoParagrafi();
        const auto esito = CreaRelazioneSuFile(cartella / "r.rtf");
        EXPECT_TRUE(SoloRisultatiSaltati(esito.saltati));
        const auto letto = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
        const auto testi = Testi(letto);
        EXPECT_TRUE(Contiene(testi, "Pesi Impalcati."));
        EXPECT_EQ(Contiene(testi, "Eseguire di nuovo il calcolo della struttura per avere il peso G2 di ogni impalcato."),
                  k.vecchio);
        const vantor::RtfLettoTabella* pesi = nullptr;
        for (const auto& b : letto.blocchi)
            if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b); t && !t->righe.empty() &&
                                                                        !t->righe[0].empty() && t->righe[0][0] == "Imp. Reale")
                pesi = t;
        ASSERT_NE(pesi, nullptr) << k.vecchio;
        ASSERT_EQ(pesi->righe.size(), 3u);
        ASSERT_EQ(pesi->righe[0].size(), k.testa.size());
        for (std::size_t i = 0; i < k.testa.size(); ++i)
            if (!k.testa[i].empty()) // the ψ2 Qk heading is a Symbol-font run
                EXPECT_EQ(pesi->righe[0][i], k.testa[i]) << k.vecchio;
        EXPECT_EQ(pesi->righe[2], k.riga) << k.vecchio;
    }
}

TEST_F(Relazione, ErroreInUnCapitoloLasciaLaRelazionePrecedente)
{
    const fs::path file = cartella / "r.rtf";
    { std::ofstream(file) << "{\\rtf1 precedente}"; }
    // Hazard data without corner period: the spectrum routine refuses it.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.Pericolosita[3].TcStar = 0; });
    EXPECT_THROW(CreaRelazioneSuFile(file), vantor::EMovra);
    EXPECT_EQ(LeggiTesto(file), "{\\rtf1 precedente}");
    EXPECT_FALSE(fs::exists(cartella / "r.rtf.tmp~"));
}

TEST_F(Relazione, CartellaNonScrivibile)
{
    const fs::path file = cartella / "manca" / "r.rtf";
    try {
        CreaRelazioneSuFile(file);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Impossibile creare il file della relazione"), std::string::npos);
    }
    // A report that cannot replace the old one leaves the old one.
    const fs::path vecchio = cartella / "v.rtf";
    { std::ofstream(vecchio) << "vecchio"; }
    // The temporary name is taken by a folder that cannot be removed.
    fs::create_directories(cartella / "v.rtf.tmp~" / "dentro");
    EXPECT_THROW(CreaRelazioneSuFile(vecchio), vantor::EMovra);
    EXPECT_EQ(LeggiTesto(vecchio), "vecchio");
}

// A disk that fills while the report is written: the message gives the
// cause and names the project's report (or the file the user chose), never
// the temporary file; the report written before stays.
TEST_F(Relazione, DiscoPienoNominaLaRelazioneDelProgetto)
{
    const fs::path altrove = cartella / "scelta";
    fs::create_directories(altrove);
    struct TCaso {
        fs::path file;
        std::string nome;
    };
    const std::vector<TCaso> casi = {
        {cartella / "Archivio.mvq.Relazione.rtf", "la relazione del progetto \"esempio.mvq\""},
        {altrove / "Relazione.rtf", "la relazione \"" + (altrove / "Relazione.rtf").string() + "\""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file.string());
        { std::ofstream(c.file) << "{\\rtf1 precedente}"; }
        std::string messaggio;
        {
            disco_pieno::TDiscoPieno pieno(cartella.string());
            try {
                CreaRelazioneSuFile(c.file);
            } catch (const vantor::EMovra& e) {
                messaggio = e.Messaggio();
            }
            EXPECT_GT(disco_pieno::Rifiutate.load(), 0);
        }
        EXPECT_EQ(messaggio, "Impossibile scrivere " + c.nome +
                                 ": disco pieno. La relazione precedente è rimasta invariata.");
        EXPECT_EQ(messaggio.find(".tmp"), std::string::npos);
        EXPECT_EQ(LeggiTesto(c.file), "{\\rtf1 precedente}");
    }
}

// The summary of the limit states that the check action writes: on a full
// disk the write fails with its cause and the previous summary stays whole.
TEST_F(Relazione, RiepilogoVerificheSuDiscoPienoTieneIlPrecedente)
{
    const fs::path file = cartella / "Archivio.mvq.Ovrum";
    TStatiLimite prima;
    prima.InizializzaDati();
    prima.NumPiani = 3;
    prima.ScriviFile(file);
    TStatiLimite dopo = prima;
    dopo.NumPiani = 4;
    std::string causa;
    {
        disco_pieno::TDiscoPieno pieno(cartella.string());
        try {
            dopo.ScriviFile(file);
        } catch (const vantor::EErroreSistema& e) {
            causa = e.Causa();
        }
    }
    EXPECT_EQ(causa, "disco pieno");
    TStatiLimite letto;
    std::string motivo;
    ASSERT_TRUE(letto.LeggiFile(file, &motivo)) << motivo;
    EXPECT_EQ(letto, prima);
}

TEST_F(Relazione, InterruzioneSenzaSommario)
{
    int chiamate = 0;
    ElaboraMessaggiRelazione = [&] {
        if (++chiamate == 4000 + 8)
            StopRelazione = true;
    };
    const auto esito = CreaRelazioneSuFile(cartella / "r.rtf");
    EXPECT_TRUE(esito.interrotto);
    EXPECT_FALSE(StopRelazione); // the run lowers the flag
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(l.sommario.empty());
    EXPECT_LT(Titoli(l).size(), 10u);
}

TEST_F(Relazione, NienteSpuntatoSoloSommario)
{
    for (const auto& v : AlberoParagrafi.Voci())
        AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    ImpostazioniRelazione.Sommario = false;
    const auto esito = CreaRelazioneSuFile(cartella / "r.rtf");
    EXPECT_TRUE(esito.scritto);
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(Titoli(l).empty());
    EXPECT_EQ(l.saltiPagina, 0);
}

// The title page's date: the one of the general data when given, else the
// day the report is written.
TEST_F(Relazione, DataDelFrontespizio)
{
    std::tm t{};
    t.tm_year = 2025 - 1900, t.tm_mon = 1, t.tm_mday = 3, t.tm_hour = 12, t.tm_isdst = -1;
    const std::time_t giorno = std::mktime(&t);
    EXPECT_EQ(DataFrontespizio("", giorno), "03/02/2025");
    EXPECT_EQ(DataFrontespizio("  ", giorno), "03/02/2025");
    EXPECT_EQ(DataFrontespizio(" 15 giugno 2024 ", giorno), "15 giugno 2024");

    const fs::path file = cartella / "r.rtf";
    const std::string prima = DataFrontespizio("", std::time(nullptr));
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    const std::string dopo = DataFrontespizio("", std::time(nullptr));
    const std::string rtf = LeggiTesto(file);
    EXPECT_TRUE(rtf.find("Data: " + prima) != std::string::npos || rtf.find("Data: " + dopo) != std::string::npos)
        << prima;
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Intestazione.Data = "15/06/2024"; });
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    EXPECT_NE(LeggiTesto(file).find("Data: 15/06/2024"), std::string::npos);
}

TEST_F(Relazione, ImmaginiDelParagrafo)
{
    const fs::path dir = CartellaImmaginiParagrafo(23);
    fs::create_directories(dir);
    vantor::TBitmap b(300, 200, vantor::clWhite);
    b.SetPixel(10, 10, vantor::clRed);
    b.SalvaBmp(dir / "a.bmp");
    { std::ofstream(dir / "b.bmp") << "non una bitmap"; }
    // The cross-section and concrete-theory chapters carry drawings of their own.
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[30], false);
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[14], false);
    // The hazard annex carries its spectrum plots.
    AlberoParagrafi.ImpostaSelezionato(NodiAlberoParagrafi[1778], false);
    CreaRelazioneSuFile(cartella / "r.rtf");
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    // The structure picture of the title page, the good picture, and the
    // general data's spectrum plots of X and Y.
    EXPECT_EQ(l.immagini, 4);
    EXPECT_TRUE(Contiene(Testi(l), "Immagine non disponibile"));
    // The attached picture was fitted to 600 x 600 in place.
    const auto r = CaricaBmp(dir / "a.bmp");
    EXPECT_EQ(r.Width(), 600);
    EXPECT_EQ(r.Height(), 400);
}

TEST(Immagini, Ridimensiona)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / ("img-" + std::to_string(::getpid()));
    fs::create_directories(d);
    struct Caso {
        bool limitato;
        int w, h, ew, eh;
    };
    for (const auto& c : {Caso{true, 3000, 1500, 1200, 600}, Caso{true, 1000, 800, 1000, 800},
                          Caso{false, 300, 200, 600, 400}, Caso{false, 1200, 2400, 300, 600}}) {
        const auto t = RidimensionaImmagineFile(c.limitato, d / "x.bmp", vantor::TBitmap(c.w, c.h));
        EXPECT_EQ(t.Width(), c.ew);
        EXPECT_EQ(t.Height(), c.eh);
        const auto l = CaricaBmp(d / "x.bmp");
        EXPECT_EQ(l.Width(), c.ew);
    }
    { std::ofstream(d / "corto.bmp", std::ios::binary) << "BM\x10"; }
    EXPECT_THROW(CaricaBmp(d / "corto.bmp"), vantor::EMovra);
    fs::remove_all(d);
}

// Each example archive, read through the program's archive code: its
// report holds the archive's own values and LibreOffice converts it.
class RelazioneArchivio : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Esempi, RelazioneArchivio,
                         ::testing::Values("esempio", "esempio_pareti", "esempio_esistente"));

TEST_P(RelazioneArchivio, EsempioMvq)
{
    const std::string nome = GetParam();
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("relesempio-" + nome + "-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path mvq = radice / "prog" / (nome + ".mvq");
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / (nome + ".mvq"), mvq);
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* dialoghi = scriptati.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(scriptati));
    app::TAmbienteArchivi amb;
    amb.pathExe = (radice / "exe").string();
    amb.cartellaTemp = (radice / "tmp").string();
    amb.nomeProgramma = "movra";
    amb.leggiRigaComando = false;
    nubrel::TInputMovra modello;
    {
        app::TGestioneArchivi archivi("mvq", "Movra", {}, {}, false, false, amb);
        int esito = -1;
        archivi.FOnEventLeggeFiles = [&](bool) {
            bool conv = false;
            modello.ApriFile(archivi.NomeFileTmp(), false, conv, esito);
        };
        archivi.SetNomeFile(mvq.string());
        const bool aperto = archivi.ApriFile(false);
        for (const auto& m : dialoghi->mostrati)
            ADD_FAILURE() << m.testo;
        ASSERT_TRUE(aperto);
        ASSERT_EQ(esito, 0);
        ImpostaContestoRelazione(modello, nullptr, archivi.NomeFileTmp(), archivi.NomeArch());
        ImpostazioniRelazione = {};
        ImpostazioniDefault(ImpostazioniRelazione);
        RipristinaAlberoParagrafi();
        const fs::path out = radice / "esempio.rtf";
        const auto e = CreaRelazioneSuFile(out);
        ASSERT_TRUE(e.scritto);
        const auto l = vantor::LeggiRtf(LeggiTesto(out));
        const auto testi = Testi(l);
        const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
        EXPECT_TRUE(Contiene(testi, vantor::Format("Numero Impalcati\t\t\t\t: %d", {modello.numPianiUsati()})));
        EXPECT_TRUE(Contiene(testi, d.Intestazione.Comune));
        EXPECT_TRUE(Contiene(testi, vantor::Format("%1.3f", {d.Sito.Pericolosita[3].ag})));
        EXPECT_TRUE(Contiene(Titoli(l), "Dati Generali"));
        // The load conditions: the archive's actions, the combination
        // factors as symbols (γG2s of the seismic combinations, the 30 % of
        // the secondary direction) and its user condition.
        EXPECT_TRUE(Contiene(testi, "Car. perm. strutt. (Gk1)"));
        EXPECT_TRUE(Contiene(testi, "γG2ns"));
        EXPECT_TRUE(Contiene(testi, "0.30"));
        if (nome == "esempio") {
            EXPECT_TRUE(Contiene(testi, "γQsΨ2"));
            EXPECT_TRUE(Contiene(testi, d.Azioni.Nomi[1]));
        }
        // Kept for the hand checks with LibreOffice (MOVRA_RELAZIONE_ESEMPIO).
        if (const char* dove = std::getenv("MOVRA_RELAZIONE_ESEMPIO"); dove && nome == "esempio")
            fs::copy_file(out, dove, fs::copy_options::overwrite_existing);
        if (std::system("command -v soffice >/dev/null 2>&1") == 0) {
            const std::string cmd = "HOME='" + radice.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                                    (radice / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                                    radice.string() + "' '" + out.string() + "' >'" + (radice / "lo.log").string() +
                                    "' 2>&1";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << LeggiTesto(radice / "lo.log");
            EXPECT_EQ(LeggiTesto(radice / "esempio.pdf").substr(0, 5), "%PDF-") << LeggiTesto(radice / "lo.log");
        }
    }
    InputMovraRel = nullptr;
    vantor::InstallaDialoghi(std::move(vecchi));
    fs::remove_all(radice);
}

// LibreOffice (an independent RTF reader) opens the example's report and
// turns it into a PDF of several pages without error.
TEST_F(Relazione, LibreOfficeLoConverteInPdf)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    const fs::path file = cartella / "relazione.rtf";
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    // A profile of its own: other tests may run LibreOffice at the same time.
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + file.string() + "' >'" + (cartella / "lo.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << LeggiTesto(cartella / "lo.log");
    const fs::path pdf = cartella / "relazione.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << LeggiTesto(cartella / "lo.log");
    const std::string p = LeggiTesto(pdf);
    EXPECT_EQ(p.substr(0, 5), "%PDF-");
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const std::string info = (cartella / "info.txt").string();
        ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + info + "'").c_str()), 0);
        const std::string t = LeggiTesto(info);
        const auto k = t.find("Pages:");
        ASSERT_NE(k, std::string::npos);
        EXPECT_GT(std::stoi(t.substr(k + 6)), 5);
    }
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string txt = (cartella / "r.txt").string();
        ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt + "'").c_str()), 0);
        const std::string t = LeggiTesto(txt);
        EXPECT_NE(t.find("Dati Generali"), std::string::npos);
        EXPECT_NE(t.find("L'Aquila"), std::string::npos);
        EXPECT_LT(t.find("Introduzione"), t.find("Geometria Struttura"));
        // The table of contents, on the last pages, gives each heading the
        // page LibreOffice laid it on (pages end in a form feed), never the
        // "-" the file stores for a word processor that does not compute.
        const std::string lay = (cartella / "l.txt").string();
        ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + lay + "'").c_str()), 0);
        const std::string l = LeggiTesto(lay);
        const auto inizio = l.rfind("SOMMARIO");
        ASSERT_NE(inizio, std::string::npos);
        auto paginaDi = [&](std::size_t pos) { return 1 + std::count(l.begin(), l.begin() + pos, '\f'); };
        int voci = 0;
        for (const char* titolo : {"1.1 Premessa", "3.1 Dati Generali", "3.5.2 Caratteristiche delle aste."}) {
            const auto k = l.find(titolo, inizio);
            ASSERT_NE(k, std::string::npos) << titolo;
            std::string riga = l.substr(k, l.find('\n', k) - k);
            while (!riga.empty() && riga.back() == ' ')
                riga.pop_back();
            const std::string numero = riga.substr(riga.find_last_of(". ") + 1);
            ASSERT_FALSE(numero.empty()) << riga;
            ASSERT_TRUE(std::all_of(numero.begin(), numero.end(), ::isdigit)) << riga;
            // The heading itself: its first occurrence, in the body.
            EXPECT_EQ(std::stoi(numero), paginaDi(l.find(titolo))) << riga;
            ++voci;
        }
        EXPECT_EQ(voci, 3);
        EXPECT_EQ(l.find(" -\n", inizio), std::string::npos) << l.substr(inizio);
    }
}

TEST_F(Relazione, TeoriaBucklingEModi)
{
    const fs::path file = cartella / "b.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    StampaTeoriaBuckling({4.71, 6.0, 12.3456});
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const auto l = vantor::LeggiRtf(LeggiTesto(file));
    const auto t = Testi(l);
    EXPECT_TRUE(Contiene(t, "Determinazione del moltiplicatore di carico critico (Linear Buckling Analysis)"));
    // The non-trivial solutions are a small picture inside the sentence.
    const std::string rtf = LeggiTesto(file);
    const auto pict = rtf.find("\\pict");
    ASSERT_NE(pict, std::string::npos);
    EXPECT_LT(rtf.find("il problema ammette soluzioni "), pict);
    EXPECT_GT(rtf.find(" dette "), pict);
    EXPECT_EQ(l.immagini, 3);
    std::vector<std::vector<std::string>> righe;
    for (const auto& b : l.blocchi)
        if (const auto* tab = std::get_if<vantor::RtfLettoTabella>(&b))
            righe = tab->righe;
    const std::vector<std::vector<std::string>> attese = {
        {"Modo", "Moltiplicatore"}, {"1", "4.710"}, {"2", "6.000"}, {"3", "12.346"}};
    EXPECT_EQ(righe, attese);

    // The calculation chapter adds the section only when the buckling file
    // exists; a damaged one is named and the report is still written.
    { std::ofstream(NomeFileBucklingRel(), std::ios::binary) << "rotto"; }
    ASSERT_TRUE(BucklingDisponibile());
    const auto esito = CreaRelazioneSuFile(cartella / "r.rtf");
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(Contiene(Testi(vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"))), "Risultati del calcolo di buckling non leggibili"));
}

TEST_F(Relazione, PressioneTerrenoPareti)
{
    // No wall with soil pressures: the paragraph is not offered.
    EXPECT_EQ(NodiAlberoParagrafi[201], 0);
    // Two basement walls of storey 1: one with the soil data, one with
    // pressures given directly.
    const int a = modello.InserisciMuro(1, 2, 1, 30, 0, 1);
    const int b = modello.InserisciMuro(2, 3, 1, 30, 0, 1);
    nubrel::TMur w = modello.Muri.getMuro(a, 1);
    w.PressioniTerreno[1] = 0.5f;
    w.PressioniTerreno[2] = 0.125f;
    w.PressioniTerreno[3] = 0.75f;
    w.SpintaTerreno = 1;
    w.QuotaTerreno = 300;
    w.BetaM = 0.38f;
    w.SpintaARiposo = 1;
    modello.Muri.Sostituisci(1, a, w, 0, true);
    w = modello.Muri.getMuro(b, 1);
    w.PressioniTerreno[4] = 0.2f;
    modello.Muri.Sostituisci(1, b, w, 0, true);
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[201], 0);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(Contiene(Titoli(l), "Pressione Terreno Pareti."));
    std::vector<std::vector<std::vector<std::string>>> tabelle;
    for (const auto& x : l.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&x))
            if (t->righe.size() >= 2 && (Contiene(t->righe[0], "Quota testa [cm]") || Contiene(t->righe[0], "Pressioni Statiche")))
                tabelle.push_back(t->righe);
    ASSERT_EQ(tabelle.size(), 2u);
    // The merged heading over the pressures.
    EXPECT_EQ(tabelle[1][0], (std::vector<std::string>{"", "Pressioni Statiche", "Pressioni Dinamiche"}));
    // The data table holds only the wall with soil data.
    ASSERT_EQ(tabelle[0].size(), 2u);
    EXPECT_EQ(tabelle[0][1][2], "1 - 2");
    EXPECT_EQ(tabelle[0][1][5], "300.00");
    EXPECT_EQ(tabelle[0][1][9], "SI");
    // The pressure table holds both, numbered from 1.
    ASSERT_EQ(tabelle[1].size(), 4u);
    EXPECT_EQ(tabelle[1][2], (std::vector<std::string>{"1", "Piano 1", "1 - 2", "0.500", "0.125", "0.750", "0.000"}));
    EXPECT_EQ(tabelle[1][3][0], "2");
    EXPECT_EQ(tabelle[1][3][6], "0.200");
}

TEST_F(Relazione, CaratteristicheNodi)
{
    // Four nodes: a fixed base, two on springs (two equal translational
    // values share a code), one tied to a rigid floor and one to a rigid block.
    corlin::TSefInput sef;
    corlin::initZeroSefInput(4, 0, 0, 0, 0, 2, nullptr, nullptr, sef, false);
    auto& n = sef.Nodi;
    n[1].Vincoli = {1, 1, 1, 1, 1, 1};
    n[2].Molle = {500, 500.001, 0, 0, 0, 2e6};
    n[2].Piano = 1;
    n[2].Masse = {1.5, 200, 300, 400};
    n[3].Master = 1;
    n[3].Piano = 1;
    n[3].Molle[2] = 800;
    n[4].Master = 2;
    sef.Master[1].Tipo = 0;
    sef.Master[1].X = 250;
    sef.Master[2].Tipo = 2;
    sef.Master[2].Dipende = 1;
    sef.PesoG = {0, 1};
    sef.PesoQ = {0, 1};
    sef.PesoW = {0, 1};
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 2; });
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    RipristinaAlberoParagrafi();
    ASSERT_TRUE(SoloRisultatiSaltati(CreaRelazioneSuFile(cartella / "r.rtf").saltati));
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(Contiene(Titoli(l), "Caratteristiche dei nodi."));
    std::map<std::string, std::vector<std::string>> righe; // by first cell
    std::vector<std::vector<std::string>> rigidezze;
    for (const auto& b : l.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b)) {
            if (t->righe.size() > 1 && t->righe[1].size() == 16)
                for (const auto& r : t->righe)
                    righe[r[0]] = r;
            if (!t->righe.empty() && t->righe[0].size() == 2 && t->righe[0][0] == "Codice")
                for (const auto& r : t->righe)
                    rigidezze.push_back(r);
        }
    ASSERT_EQ(righe.count("1"), 1u);
    EXPECT_EQ(std::vector<std::string>(righe["1"].begin() + 5, righe["1"].begin() + 12),
              (std::vector<std::string>{"-", "p", "p", "p", "p", "p", "p"}));
    // Node 2: Kt 1 for both translations (0 took index 0), Kr 1 for Rz.
    EXPECT_EQ(std::vector<std::string>(righe["2"].begin() + 6, righe["2"].begin() + 12),
              (std::vector<std::string>{"Kt 1", "Kt 1", "np", "np", "np", "Kr 1"}));
    EXPECT_EQ(righe["2"][4], "Piano 1");
    // The masses in t and t·m² (riferimenti/masse_nodali.py): 1.5 daN·s²/cm
    // is 1500 kg, 200, 300 and 400 daN·s²·cm are 20, 30 and 40 kg·m².
    ASSERT_EQ(righe.count(""), 1u);
    EXPECT_EQ(std::vector<std::string>(righe[""].begin() + 12, righe[""].end()),
              (std::vector<std::string>{"M [t]", "MIx [t·m²]", "MIy [t·m²]", "MIz [t·m²]"}));
    EXPECT_EQ(std::vector<std::string>(righe["2"].begin() + 12, righe["2"].end()),
              (std::vector<std::string>{"1.500", "0.020", "0.030", "0.040"}));
    EXPECT_EQ(righe["3"][5], "M1");
    EXPECT_EQ(righe["3"][8], "Kt 2");
    EXPECT_EQ(righe["4"][5], "CR2");
    ASSERT_EQ(righe.count("CR2"), 1u);
    EXPECT_EQ(righe["CR2"][5], "M1");
    EXPECT_TRUE(Contiene(Testi(l), "Impalcato Rigido"));
    // Translational table: Kt 1 and Kt 2 (daN/m), never the value 0; the
    // rotational one in daN·m/rad: 2e6 daN·cm/rad is 20000 daN·m/rad
    // (riferimenti/masse_nodali.py).
    const std::vector<std::vector<std::string>> attese = {{"Codice", "Valore [daN/m]"}, {"Kt1", "50000.00"}, {"Kt2", "80000.00"},
                                                          {"Codice", "Valore [daNm/rad]"}, {"Kr1", "20000.00"}};
    EXPECT_EQ(rigidezze, attese);
}

TEST_F(Relazione, PretensioneECarichiConcentrati)
{
    // A second user condition of kind 7 (pretension) and one of kind 0.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 3;
        d.Azioni.Nomi[2] = "Tiranti";
        d.Azioni.Tipi[2] = 7;
        d.Azioni.Nomi[3] = "Macchina";
        d.Azioni.Tipi[3] = 0;
        d.Stati.StatoCalcolo = 2;
    });
    // Member 1 of storey 1 pretensioned in "Tiranti"; a value in "Macchina"
    // (not a pretension action) is not listed.
    nubrel::TElementoAsta e = modello.GestioneAste.Elem(1, 1);
    e.Asta.Pretensione[2] = 1200;
    e.Asta.Pretensione[3] = 99;
    modello.GestioneAste.Sostituisci(1, 1, e, 0, true);
    corlin::TSefInput sef;
    corlin::initZeroSefInput(3, 0, 0, 2, 0, 1, nullptr, nullptr, sef, false);
    int glob = 0;
    for (int p = 0; p < 1; ++p)
        glob += modello.GestioneAste.numElementi(p);
    sef.Aste[2].AstaModello = glob + 1;
    // Four fixed conditions, then the three user ones.
    for (auto& n : sef.Nodi) {
        n.Forze.assign(8, {});
        n.Momenti.assign(8, {});
    }
    sef.Nodi[2].Forze[5 + 2] = {0, 0, -1.5};     // "Macchina": 1.5 daN, listed
    sef.Nodi[3].Momenti[5 + 2] = {50, 0, 0};      // 50 daNcm alone: not listed
    sef.Master[1].Tipo = 2;
    sef.Master[1].Forze.assign(8, {});
    sef.Master[1].Momenti.assign(8, {});
    sef.Master[1].Momenti[5 + 1] = {0, 0, 2000}; // "Tiranti" on a rigid block
    sef.PesoG = sef.PesoQ = sef.PesoW = {0, 1};
    // Every beam element of a member joins two nodes of the input.
    for (std::size_t i = 1; i < sef.Aste.size(); ++i)
        if (sef.Aste[i].AstaModello > 0 && sef.Aste[i].NodoI == 0) {
            sef.Aste[i].NodoI = 1;
            sef.Aste[i].NodoJ = 2;
        }
    // Apart, as the ends of a real member are.
    if (sef.Nodi.size() > 2 && sef.Nodi[1].X == sef.Nodi[2].X && sef.Nodi[1].Y == sef.Nodi[2].Y &&
        sef.Nodi[1].Z == sef.Nodi[2].Z)
        sef.Nodi[2].Z += 300;
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[1650], 0);
    ASSERT_NE(NodiAlberoParagrafi[35], 0);
    ASSERT_TRUE(SoloRisultatiSaltati(CreaRelazioneSuFile(cartella / "r.rtf").saltati));
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    const auto titoli = Titoli(l);
    EXPECT_TRUE(Contiene(titoli, "Pretensionamento sulle aste."));
    EXPECT_TRUE(Contiene(titoli, "Carichi concentrati sui nodi."));
    std::vector<std::vector<std::string>> pret, conc;
    for (const auto& b : l.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b)) {
            if (!t->righe.empty() && Contiene(t->righe[0], "Pretensione [daN]"))
                pret = t->righe;
            if (!t->righe.empty() && Contiene(t->righe[0], "Fx     [daN]"))
                conc = t->righe;
        }
    ASSERT_EQ(pret.size(), 2u);
    // Member 1 of storey 1 is the column on line 1.
    EXPECT_EQ(pret[1], (std::vector<std::string>{"2", "Piano 1", "1", "Tiranti", "1200.00"}));
    ASSERT_EQ(conc.size(), 3u);
    EXPECT_EQ(conc[1], (std::vector<std::string>{"2", "Macchina", "0.00", "0.00", "-1.50", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(conc[2][0], "CR1");
    EXPECT_EQ(conc[2][1], "Tiranti");
    EXPECT_EQ(conc[2][7], "-20.00");
}

TEST_F(Relazione, CarichiDistribuitiSugliElementi)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 2; });
    // Records: 3 fixed conditions, 1 other, then the user condition "Neve".
    constexpr int nRec = 5;
    corlin::TSefInput sef;
    corlin::initZeroSefInput(4, 0, 0, 2, 2, 0, nullptr, nullptr, sef, false);
    int glob = 0;
    for (int p = 0; p < 1; ++p)
        glob += modello.GestioneAste.numElementi(p);
    for (int i = 1; i <= 2; ++i) {
        auto& a = sef.Aste[static_cast<std::size_t>(i)];
        a.AstaModello = glob + 9 + i; // beams after the nine columns of storey 1
        a.NodoI = i;
        a.NodoJ = i + 1;
        sef.Nodi[static_cast<std::size_t>(i + 1)].X = 400.0 * i;
        a.CarichiLocali.assign(nRec + 1, {});
        a.CarichiGlobali.assign(nRec + 1, {});
    }
    // Beam 1: permanent 8 daN/cm downwards in local axes, snow in the user
    // condition; beam 2 only in condition 3, which the presence scan skips.
    sef.Aste[1].CarichiLocali[1] = {0, 0, -8, 0, 0, -8, 0, 0};
    sef.Aste[1].CarichiLocali[5] = {0, 0, -1.2, 0, 0, -1.2, 0, 0};
    sef.Aste[2].CarichiLocali[3] = {0, 0, -2, 0, 0, -2, 0, 0};
    // A slab mesh and a wall head.
    auto& pl = sef.Piastre[1];
    pl.Tipo = 2;
    pl.NumeroGlobale = 1;
    pl.CarichiGlobali.assign(nRec + 1, {});
    pl.CarichiGlobali[2] = {0, 0, -0.02}; // 200 daN/m²
    auto& pw = sef.Piastre[2];
    pw.Tipo = 1;
    pw.NumeroGlobale = 1;
    pw.CarLati.resize(3);
    pw.UltimoCarLato = 2;
    for (int k = 1; k <= 2; ++k)
        pw.CarLati[static_cast<std::size_t>(k)].CarichiLocali.assign(nRec + 1, {});
    pw.CarLati[1].CarichiLocali[1] = {0, 0, -5, 0, 0, -6, 0, 0};
    pw.CarLati[2].CarichiLocali[1] = {0, 0, -6, 0, 0, -7, 0, 0};
    modello.InserisciMuro(1, 2, 1, 30, 0, 1);
    sef.PesoG = sef.PesoQ = sef.PesoW = {0, 1};
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    RipristinaAlberoParagrafi();
    ASSERT_TRUE(SoloRisultatiSaltati(CreaRelazioneSuFile(cartella / "r.rtf").saltati));
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(Contiene(Titoli(l), "Carichi distribuiti sugli elementi."));
    std::map<std::string, std::vector<std::vector<std::string>>> tabelle; // by the first heading cell after the ids
    for (const auto& b : l.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            if (!t->righe.empty() && t->righe[0].size() >= 4)
                tabelle[t->righe[0][0] + "/" + t->righe[0][t->righe[0].size() - 1]] = t->righe;
    // Beam local table: beam 1 with G1 and "Neve", beam 2 not listed;
    // no global table (nothing global on the beams).
    const auto& aste = tabelle["Asta/Mom. Torcente [daNm/m]"];
    ASSERT_EQ(aste.size(), 5u); // two heading rows, G1 and Neve of beam 1, condition 3 of beam 2
    EXPECT_EQ(aste[2][0], "1");
    EXPECT_EQ(aste[2][5], "Car. Perm. G1");
    EXPECT_EQ(aste[2][10], "-800.00");
    EXPECT_EQ(aste[3][0], "");
    EXPECT_EQ(aste[3][5], "Neve");
    EXPECT_EQ(aste[3][10], "-120.00");
    EXPECT_EQ(aste[4][0], "2");
    EXPECT_EQ(aste[4][5], "Car. Eserc.");
    EXPECT_EQ(tabelle.count("Asta/DGlob Z [daN/m]"), 0u);
    // Slab mesh: the three fixed conditions always, G2 with 200 daN/m².
    const auto& piastre = tabelle["Piastra/DGlob Z [daN/m²]"];
    ASSERT_EQ(piastre.size(), 4u);
    EXPECT_EQ(piastre[1][0], "1");
    EXPECT_EQ(piastre[2][3], "Car. Permanenti G2");
    EXPECT_EQ(piastre[2][6], "-200.00");
    // Wall head: in. from the first segment, fin. from the last.
    const auto& testa = tabelle["Parete/DLoc Z [daN/m]"];
    ASSERT_GE(testa.size(), 5u);
    EXPECT_EQ(testa[2][2], "1-2");
    EXPECT_EQ(testa[2][3], "Car. perm. G1 in Testa");
    EXPECT_EQ(testa[2][8], "-500.00");
    EXPECT_EQ(testa[2][9], "-700.00");
}

TEST_F(Relazione, CaratteristichePiastre)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 2; });
    const int w = modello.InserisciMuro(1, 2, 1, 25, 0, 1);
    ASSERT_EQ(w, 1);
    // A cross-laminated panel type of three layers, 40 + 30 + 40 mm.
    vantor2::TTipoMuraturaArmata x;
    x.Nome = "XL 110";
    x.Tipo = 5;
    x.Strati = {{40, 0, 1}, {30, 90, 1}, {40, 0, 1}};
    const int tx = modello.TipiMuraturaArmata.Aggiungi(x);
    const int w2 = modello.InserisciMuro(2, 3, 1, 11, 0, 1);
    nubrel::TMur mw = modello.Muri.getMuro(w2, 1);
    mw.TipoMuraturaArmata = tx;
    modello.Muri.Sostituisci(1, w2, mw, 0, true);
    corlin::TSefInput sef;
    corlin::initZeroSefInput(4, 0, 0, 0, 2, 0, nullptr, nullptr, sef, false);
    sef.Piastre[1] = {};
    sef.Piastre[1].Tipo = 1;
    sef.Piastre[1].NumeroGlobale = 1;
    sef.Piastre[1].NumElementi = 24;
    sef.Piastre[1].Spessore = 25;
    sef.Piastre[2].Tipo = 1;
    sef.Piastre[2].NumeroGlobale = 2;
    sef.Piastre[2].Spessore = 11;
    sef.PesoG = sef.PesoQ = sef.PesoW = {0, 1};
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[280], 0);
    ASSERT_TRUE(SoloRisultatiSaltati(CreaRelazioneSuFile(cartella / "r.rtf").saltati));
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(Contiene(Titoli(l), "Caratteristiche delle Piastre."));
    std::vector<std::vector<std::string>> righe;
    for (const auto& b : l.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            if (!t->righe.empty() && t->righe[0].size() == 9 && t->righe[0][0] == "Piastra")
                righe = t->righe;
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1][1], "Piano 1");
    EXPECT_EQ(righe[1][2], "1-2");
    EXPECT_EQ(righe[1][3], "25.00");
    EXPECT_EQ(righe[1][4], "Parete in Cls");
    EXPECT_EQ(righe[1][5], "24");
    EXPECT_EQ(righe[1][7], "-");
    EXPECT_EQ(righe[2][4], "Parete Xlam");
    EXPECT_EQ(righe[2][3], "11.00");
    EXPECT_EQ(righe[2][6], "XL 110");
    // The cross-laminated type, layer by layer, once.
    std::vector<std::vector<std::string>> xlam;
    for (const auto& b : l.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            if (!t->righe.empty() && t->righe[0][0] == "Tipologia")
                xlam = t->righe;
    ASSERT_EQ(xlam.size(), 5u);
    EXPECT_EQ(xlam[2][0], "XL 110");
    EXPECT_EQ(xlam[2][1], "3");
    EXPECT_EQ(xlam[2][5], "Strato 1");
    EXPECT_EQ(xlam[3][0], "");
    EXPECT_EQ(xlam[3][6], "30.00");
    EXPECT_EQ(xlam[3][7], "90.00");
}

TEST_F(Relazione, ColonneStratigrafiche)
{
    // Two strata under a footing on line 5; line 1 has a footing without a column.
    vantor2::TColStrato c;
    c.Nome = "Sondaggio 1";
    c.PresFalda = true;
    c.ProfFalda = 0;
    c.NumStrati = 2;
    c.PosPianoPosa = 150;
    c.Strati[1].Nome = "Limo";
    c.Strati[1].Val[vantor2::TStrato::Spessore] = 300;
    c.Strati[1].Val[vantor2::TStrato::PesoVolume] = 1800;
    c.Strati[1].Val[vantor2::TStrato::PesoVolumeSommerso] = 950;
    c.Strati[1].Val[vantor2::TStrato::AngoloAttrito] = 28;
    c.Strati[1].Val[vantor2::TStrato::ModuloElastico] = 250;
    c.Strati[1].Val[vantor2::TStrato::Poisson] = 0.25f;
    c.Strati[2].Nome = "Ghiaia";
    c.Strati[2].Val[vantor2::TStrato::Nspt] = 35;
    // A stratum with its own G and cone resistance: printed as entered (the
    // checks read them), not G from E and ν nor "-".
    c.Strati[2].Val[vantor2::TStrato::ModuloElastico] = 300;
    c.Strati[2].Val[vantor2::TStrato::Poisson] = 0.3f;
    c.Strati[2].Val[vantor2::TStrato::ModuloTaglio] = 120;
    c.Strati[2].Val[vantor2::TStrato::ResistenzaPunta] = 45;
    const int nc = modello.ColonneStratigrafiche->aggiungiColonna(c);
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto";
    const int tp = modello.EditorTipologiePlinti.Aggiungi(t);
    nubrel::TPlinto p;
    p.Tipo = tp;
    p.ColonnaStrati = nc;
    modello.ImpostaPlinto(5, 0, p);
    p.ColonnaStrati = 0;
    modello.ImpostaPlinto(1, 0, p);
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[256], 0);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = vantor::LeggiRtf(LeggiTesto(cartella / "r.rtf"));
    EXPECT_TRUE(Contiene(Titoli(l), "Elenco e caratteristiche delle colonne stratigrafiche."));
    std::vector<std::vector<std::string>> assegnazioni, stratiT;
    for (const auto& b : l.blocchi)
        if (const auto* tab = std::get_if<vantor::RtfLettoTabella>(&b)) {
            if (!tab->righe.empty() && tab->righe[0][0] == "Filo" && tab->righe[0].size() == 8)
                assegnazioni = tab->righe;
            if (!tab->righe.empty() && tab->righe[0].size() == 15)
                stratiT = tab->righe;
        }
    ASSERT_EQ(assegnazioni.size(), 3u);
    EXPECT_EQ(assegnazioni[1][1], "non assegnata");
    EXPECT_EQ(assegnazioni[2], (std::vector<std::string>{"5", "Sondaggio 1", "Fondazione", "Presente", "0.00", "150.00", "2", "-"}));
    ASSERT_EQ(stratiT.size(), 3u);
    EXPECT_EQ(stratiT[1][0], "Sondaggio 1");
    EXPECT_EQ(stratiT[1][4], "950.0");   // the submerged weight as entered
    EXPECT_EQ(stratiT[2][4], "0.0");
    EXPECT_EQ(stratiT[1][5], "-");       // no blow count
    EXPECT_EQ(stratiT[1][11], "100.00"); // G = 250 / (2 · 1.25)
    EXPECT_EQ(stratiT[2][0], "");
    EXPECT_EQ(stratiT[2][5], "35");
    EXPECT_EQ(stratiT[1][6], "-");       // no cone resistance
    EXPECT_EQ(stratiT[2][6], "45.00");
    EXPECT_EQ(stratiT[2][11], "120.00"); // as entered, not 300 / (2 · 1.3) = 115.38
}

} // namespace
