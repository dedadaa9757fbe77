// Writing the general report: the uniform thermal component and the
// reference life against the hand figures of riferimenti/stampa_relazione.py
// (NTC 2018 §3.5.5 and §2.4.3), the chapter order's files and commands,
// and the general report of each of the five examples written from its
// imported record: read back by unrtf (an independent RTF reader) for the
// chapters in the chosen order with their numbers in the table of
// contents, the site's hazard per limit state (interpolated from the data
// folder's grid by the script), the spectrum parameters (NTC 2018 §3.2.3
// by hand in the script), the material rows; the stop request before the
// first chapter and during the description; LibreOffice converts the five
// documents without error. The acceptability chapter: the validated beam's
// and column's figures as the record holds them, the combinations adding
// up, the differences by hand (riferimenti/giudizio_accettabilita.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumAzioneTermica.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumOrdineCapitoli.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Kalder_class.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Zip.h"
#include "support/cartella_prova.h"
#include "support/esegui_comando.h"

using namespace ovrum;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// The uniform thermal component

struct TCasoTermico {
    const char* nome;
    TTemperatura t;
    float tin, test, deltaTu;
};

class ComponenteUniforme : public ::testing::TestWithParam<TCasoTermico> {};

// ΔTu and the two temperatures the section prints, which are those ΔTu
// is worked with (the stored interior 18 °C gives way to the code's).
TEST_P(ComponenteUniforme, DeltaTu)
{
    const auto& c = GetParam();
    EXPECT_NEAR(DeltaTUniforme(c.t), c.deltaTu, 1e-5) << c.nome;
    const auto usate = TemperatureDeltaTUniforme(c.t);
    EXPECT_NEAR(usate.interna, c.tin, 1e-5) << c.nome;
    EXPECT_NEAR(usate.esterna, c.test, 1e-5) << c.nome;
}

namespace {

TTemperatura Termico(bool def, uint8_t stagione, float T0, float Tmax, float Tmin, float Tint, float Test,
                     uint8_t colore, uint8_t espos, bool interrato, uint8_t prof)
{
    TTemperatura t;
    t.ValoriDefault = def;
    t.Stagione = stagione;
    t.TempIni = T0;
    t.TempMax = Tmax;
    t.TempMin = Tmin;
    t.TempInt = Tint;
    t.TempEst = Test;
    t.TempAria = 99;  // never read
    t.FattAssorb = colore;
    t.Esposizione = espos;
    t.Interrato = interrato;
    t.Prof = prof;
    return t;
}

} // namespace

// Figures of riferimenti/stampa_relazione.py.
INSTANTIATE_TEST_SUITE_P(
    Casi, ComponenteUniforme,
    ::testing::Values(
        TCasoTermico{"EstateScuraSudOvest", Termico(true, 1, 10, 35, -5, 18, 0, 3, 2, false, 0), 25.0f, 77.0f, 41.0f},
        TCasoTermico{"InvernoInterratoProfondo", Termico(true, 2, 10, 35, -5, 18, 0, 3, 2, true, 2), 20.0f, -3.0f, -1.5f},
        TCasoTermico{"EstateInterratoPoco", Termico(true, 1, 15, 35, -5, 18, 0, 1, 1, true, 1), 25.0f, 8.0f, 1.5f},
        TCasoTermico{"InvernoFuoriTerra", Termico(true, 2, 10, 35, -7, 18, 0, 2, 1, false, 0), 20.0f, -7.0f, -3.5f},
        TCasoTermico{"EstateRiflettenteNordEst", Termico(true, 1, 10, 30, -5, 18, 0, 1, 1, false, 0), 25.0f, 30.0f, 17.5f},
        TCasoTermico{"ValoriManuali", Termico(false, 1, 12, 35, -5, 22, 31, 3, 2, true, 1), 22.0f, 31.0f, 14.5f},
        TCasoTermico{"EsposizioneIgnota", Termico(true, 1, 10, 35, -5, 18, 0, 3, 0, false, 0), 25.0f, 35.0f, 20.0f}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(VitaRiferimento, ClasseDUsoEMinimo)
{
    // VR = max(35, VN CU): CU 0.7, 1.0, 1.5, 2.0 for classes I to IV.
    struct {
        int vn, classe, vr;
    } casi[] = {{50, 2, 50}, {50, 1, 35}, {100, 4, 200}, {65, 1, 45}, {100, 3, 150}, {10, 2, 35}};
    for (const auto& c : casi)
        EXPECT_EQ(CalcolaVitaRiferimentoGenerale(c.vn, c.classe), c.vr) << c.vn << " " << c.classe;
}

// ---------------------------------------------------------------------------
// Chapter order

TEST(OrdineCapitoli, FileDiUnOrdine)
{
    cartella_prova::TCartellaProva dir;
    // A folder without orders gets the default with the whole base list,
    // and the index of no selection.
    const OrdineCapitoli o = OrdineInVigore(dir.Percorso(), 0);
    ASSERT_TRUE(fs::exists(dir / "impostazioni.imp"));
    EXPECT_EQ(fs::file_size(dir / "impostazioni.imp"), 5040u);
    EXPECT_EQ(LeggiIndiceOrdine(dir.Percorso()), -1);
    EXPECT_EQ(fs::file_size(dir / NomeFileIndiceOrdine), 4u);
    for (int i = 0; i < NumCapitoli; ++i) {
        EXPECT_EQ(o.Codici[static_cast<std::size_t>(i)], i + 1);
        EXPECT_EQ(o.Titoli[static_cast<std::size_t>(i)], CapitoliBase[static_cast<std::size_t>(i)].titolo);
    }
    // An index that selects none puts the whole base list in force.
    EXPECT_EQ(OrdineInVigore(dir.Percorso(), -1).Codici, OrdineCapitoli::Completo().Codici);

    // Entries 2, 1: their titles at positions 0 and 1, zero bytes after.
    TElencoCapitoli e;
    e.InserisciSingolo(2);
    e.InserisciSingolo(1);
    ScriviOrdineCapitoli(dir / "due.imp", e.Ordine());
    vantor::TFlussoMemoria m;
    m.CaricaDaFile(dir / "due.imp");
    const auto& b = m.Dati();
    ASSERT_EQ(b.size(), 5040u);
    EXPECT_EQ(b[0], 20);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 21), "Soggetti interessati");
    EXPECT_EQ(b[101], 7);
    EXPECT_EQ(std::string(b.begin() + 102, b.begin() + 109), "Oggetto");
    EXPECT_EQ(b[4848], 2);
    EXPECT_EQ(b[4852], 1);
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        nonZero += b[i] != 0 && !(i <= 20 || (i >= 101 && i <= 108) || i == 4848 || i == 4852);
    EXPECT_EQ(nonZero, 0u);
    const auto letto = LeggiOrdineCapitoli(dir / "due.imp");
    EXPECT_EQ(letto, e.Ordine());
    // A short file is refused with its Italian message.
    std::ofstream(dir / "corto.imp") << "abc";
    EXPECT_THROW(LeggiOrdineCapitoli(dir / "corto.imp"), vantor::EFileDanneggiato);
}

TEST(OrdineCapitoli, InserisciEliminaSposta)
{
    auto codici = [](const TElencoCapitoli& e) {
        std::vector<int> c;
        for (const auto& v : e.Voci()) c.push_back(v.codice);
        return c;
    };
    TElencoCapitoli e;
    // "Plinti - SLU" into an empty list brings its two ancestors.
    e.InserisciSingolo(34);
    EXPECT_EQ(codici(e), (std::vector<int>{18, 33, 34}));
    EXPECT_EQ(e.Voci()[2].livello, 3);
    // "Elementi in c.a." brings its group.
    e.InserisciSingolo(19);
    EXPECT_EQ(codici(e), (std::vector<int>{18, 33, 34, 19, 20, 21}));
    // Removing "Plinti" removes its sub-entry; inserting "Plinti - SLE"
    // brings a new "Plinti" under the same parent.
    e.EliminaSingolo(1);
    EXPECT_EQ(codici(e), (std::vector<int>{18, 19, 20, 21}));
    e.InserisciSingolo(35);
    EXPECT_EQ(codici(e), (std::vector<int>{18, 19, 20, 21, 33, 35}));
    // Moving never changes level or parent: "Plinti" up before "Elementi
    // in c.a.", with its sub-entry.
    EXPECT_EQ(e.MuoviSu(4), 1);
    EXPECT_EQ(codici(e), (std::vector<int>{18, 33, 35, 19, 20, 21}));
    EXPECT_EQ(e.MuoviSu(1), 1) << "first child";
    EXPECT_EQ(e.MuoviGiu(3), 3) << "last child";
    EXPECT_EQ(e.MuoviGiu(1), 4);
    EXPECT_EQ(codici(e), (std::vector<int>{18, 19, 20, 21, 33, 35}));
    // Everything in the base order; an order read back loads the same list.
    TElencoCapitoli tutto;
    tutto.InserisciTutti();
    EXPECT_EQ(tutto.Ordine(), [] {
        OrdineCapitoli o = OrdineCapitoli::Completo();
        for (int i = 0; i < NumCapitoli; ++i) o.Titoli[static_cast<std::size_t>(i)] = CapitoliBase[static_cast<std::size_t>(i)].titolo;
        return o;
    }());
    TElencoCapitoli riletto;
    riletto.Carica(e.Ordine());
    EXPECT_EQ(riletto.Voci(), e.Voci());
}

// ---------------------------------------------------------------------------
// The general report of the examples

namespace {

struct TEsempio {
    cartella_prova::TCartellaProva cartella;
    std::unique_ptr<nubrel::TInputMovra> modello = std::make_unique<nubrel::TInputMovra>();
    TCartelleRelazione cartelle;
    std::unique_ptr<TOvrum> r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRespComp resp = RespCompDefault();
    TEsitoImportazione esito;

    explicit TEsempio(const std::string& nome)
        : cartella(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + nome)
    {
        vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / (nome + ".mvq"), cartella.Percorso(), {});
        cartelle = TCartelleRelazione::DaArchivio(cartella / "Archivio.mvq");
        bool conv = false;
        int e = 0;
        if (!modello->ApriFile(cartelle.NomeFileTempArchivio, false, conv, e))
            ADD_FAILURE() << nome << ": " << modello->MessaggioApertura();
        CreaCartellaLavoro(cartelle);
        TRegistroImportazione log;
        esito = ImportaDatiModello(*modello, cartelle, *r, ed, log);
        ImpostazioniDefault(*r, "/opt/movra/Movra", &esito.ElementiPresenti);
        // What the engineer types in the editor.
        r->Oggetto = ListaRighe({"Edificio per civile abitazione", "di tre piani"}, cap::Oggetto);
        r->DescrCarGeo = ListaRighe({"Terreno di fondazione ghiaioso."}, cap::Testo);
        r->Azioni.StampaAzSism = r->Azioni.StampaAzTerm = true;
        r->Azioni.NomeAltro = "Altro";
        r->Azioni.AzTerm.AzTerm = true;
        auto& t = r->Azioni.AzTerm.RAzTerm;
        t = {};
        t.ValoriDefault = true;
        t.Stagione = 1;
        t.TempMax = 35;
        t.TempIni = 10;
        t.TempInt = 18;  // default mode: ΔTu and the print take 25 in summer
        t.FattAssorb = 3;
        t.Esposizione = 2;
        resp.Committente[2] = true;
        resp.Progettista[13] = true;
    }

    TContestoStampa Contesto() const
    {
        TContestoStampa c;
        c.r = r.get();
        c.editori = &ed;
        c.resp = &resp;
        c.cartellaLavoro = cartelle.CartellaLavoro;
        c.materiali = ElenchiMaterialiUsati(*r, ed.Materiali);
        return c;
    }
};

std::string Testo(const fs::path& rtf)
{
    return EseguiComando("unrtf --text '" + rtf.string() + "' 2>/dev/null");
}

// The chapter headings of the text, in order ("12. Vita nominale.").
std::vector<std::string> Capitoli(const std::string& testo)
{
    std::vector<std::string> r;
    // A chapter's title begins with a capital: the numbered items of a
    // theory text ("3. i coefficienti di sicurezza ...") are no chapter.
    static const std::regex titolo(R"(^(\d+)\. ([A-Z][^\t]*)\.\s*$)");
    std::istringstream in(testo);
    std::string riga;
    std::smatch m;
    while (std::getline(in, riga))
        if (std::regex_match(riga, m, titolo))
            r.push_back(m[1].str() + ". " + m[2].str());
    return r;
}

} // namespace

namespace {

bool ProgrammaPresente(const char* nome)
{
    return std::system((std::string("command -v ") + nome + " >/dev/null 2>&1").c_str()) == 0;
}

// The cells of the table row whose first cell is `prima` (unrtf writes a
// row as its cells between tabs).
std::vector<std::string> Riga(const std::string& testo, const std::string& prima)
{
    std::istringstream in(testo);
    std::string riga;
    while (std::getline(in, riga)) {
        std::vector<std::string> celle;
        std::istringstream r(riga);
        std::string cella;
        while (std::getline(r, cella, '\t'))
            celle.push_back(cella);
        if (celle.size() > 2 && celle[0].empty() && celle[1] == prima)
            return {celle.begin() + 2, celle.end()};
    }
    return {};
}

// Site figures of riferimenti/stampa_relazione.py, columns SLV, SLC, SLD, SLO.
struct TSitoAtteso {
    std::array<double, 4> TR, ag, F0, Tc, Ss, TB, TC, TD;
};
const TSitoAtteso LAquila{{474.561, 974.786, 50.289, 30.107},     {0.26066, 0.33405, 0.10416, 0.07893},
                          {2.3635, 2.3998, 2.3320, 2.3995},       {0.34650, 0.36383, 0.28109, 0.27218},
                          {1.33036, 1.21900, 1.5, 1.5},           {0.17205, 0.17777, 0.14955, 0.14636},
                          {0.51616, 0.53332, 0.44866, 0.43908},   {2.64263, 2.93621, 2.01665, 1.91574}};
const TSitoAtteso Perugia{{474.561, 974.786, 50.289, 30.107},     {0.18816, 0.23675, 0.07766, 0.06234},
                          {2.4222, 2.4490, 2.4699, 2.4772},       {0.30696, 0.31720, 0.27750, 0.26877},
                          {1.2, 1.16808, 1.2, 1.2},               {0.14254, 0.14633, 0.13149, 0.12817},
                          {0.42763, 0.43900, 0.39446, 0.38450},   {2.35263, 2.54701, 1.91064, 1.84937}};
const TSitoAtteso Foligno{{474.561, 974.786, 50.289, 30.107},     {0.23081, 0.29374, 0.09517, 0.07293},
                          {2.4063, 2.4187, 2.3443, 2.4027},       {0.31286, 0.32499, 0.27949, 0.27241},
                          {1.17784, 1.11581, 1.2, 1.2},           {0.14473, 0.14920, 0.13224, 0.12956},
                          {0.43419, 0.44760, 0.39673, 0.38867},   {2.52325, 2.77495, 1.98066, 1.89172}};

struct TCasoRelazione {
    const char* nome;
    const TSitoAtteso* sito;
    double etaX;  // 1/q at SLV
};

void ConfrontaRiga(const std::string& testo, const std::string& parametro, const std::array<double, 4>& attesi,
                   int decimali, const char* esempio)
{
    const auto celle = Riga(testo, parametro);
    ASSERT_GE(celle.size(), 4u) << esempio << ": " << parametro;
    const double mezzo = 0.5 * std::pow(10.0, -decimali) + 1e-6;
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(std::stod(celle[k]), attesi[k], mezzo) << esempio << ": " << parametro << " colonna " << k;
}

} // namespace

class RelazioneEsempio : public ::testing::TestWithParam<TCasoRelazione> {};

// The report in an order where the use class comes before the nominal
// life: the headings in that order, numbered, and listed again by the
// table of contents; the site, spectrum and material figures as the
// record and the hand script give them.
TEST_P(RelazioneEsempio, CapitoliEValori)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    const auto& k = GetParam();
    TEsempio p(k.nome);
    auto c = p.Contesto();
    TElencoCapitoli ordine;
    ordine.InserisciTutti();
    int pos = 0;
    while (ordine.Voci()[static_cast<std::size_t>(pos)].codice != 15) ++pos;
    ordine.MuoviGiu(pos);
    const fs::path f = p.cartelle.CartellaLavoro / "Archivio.rgc.Relazione.rtf";
    ASSERT_EQ(CreaRelazione(c, f, ordine.Ordine(), {}, false), TEsitoRelazione::Creata);
    const std::string testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    const auto titoli = Capitoli(testo);
    ASSERT_FALSE(titoli.empty()) << k.nome;
    ASSERT_EQ(titoli.size() % 2, 0u);
    const std::vector<std::string> corpo(titoli.begin(), titoli.begin() + static_cast<long>(titoli.size() / 2));
    const std::vector<std::string> sommario(titoli.begin() + static_cast<long>(titoli.size() / 2), titoli.end());
    EXPECT_EQ(corpo, sommario) << "the table of contents lists every chapter with its number";
    for (std::size_t i = 0; i < corpo.size(); ++i)
        EXPECT_EQ(corpo[i].substr(0, corpo[i].find('.')), std::to_string(i + 1)) << corpo[i];
    auto indice = [&](const std::string& t) {
        for (std::size_t i = 0; i < corpo.size(); ++i)
            if (corpo[i].substr(corpo[i].find(' ') + 1) == t)
                return static_cast<int>(i);
        return -1;
    };
    const std::vector<std::string> attesi = {"Oggetto", "Soggetti interessati", "Localizzazione",
                                             "Tipologia della costruzione", "Descrizione geometrica", "Confini",
                                             "Caratteristiche geologiche", "Descrizione modello strutturale",
                                             "Caratteristiche dei materiali",
                                             "Classe d'uso e di duttilità", "Vita nominale", "Azioni sulla struttura",
                                             "Stati limite e prestazioni attese di esercizio",
                                             "Verifiche Geotecniche", "Verifica a Stato Limite di Danno",
                                             "Combinazioni di carico adottate", "Informazioni codici di calcolo",
                                             "Responsabilità e Competenze", "Riassunto dei Risultati", "Allegati"};
    int prima = -1;
    for (const auto& t : attesi) {
        // An assessment by PGA has no summary chapter.
        if (t == "Riassunto dei Risultati" && p.r->PGA) {
            EXPECT_EQ(indice(t), -1) << k.nome;
            continue;
        }
        const int i = indice(t);
        EXPECT_GT(i, prima) << k.nome << ": " << t;
        prima = std::max(prima, i);
    }

    // The theory of the checks: the section of each material the model
    // uses, the engineer's page left out.
    ASSERT_GE(indice("Teoria verifiche Stati Limite"), 0) << k.nome;
    // The imported model's calculation type, in its place of the order.
    const int tipo = std::max(indice("Tipo di calcolo"), indice("Tipo di calcolo PGA"));
    EXPECT_GT(tipo, indice("Verifica a Stato Limite di Danno")) << k.nome;
    EXPECT_LT(tipo, indice("Teoria verifiche Stati Limite")) << k.nome;
    const auto& cm = p.r->CarMat;
    EXPECT_TRUE(cm.UsatoCls) << k.nome;
    for (const auto& [usato, titolo] : {std::pair{cm.UsatoCls, "- Elementi in C.A. -"},
                                        std::pair{cm.UsatoAccCarp, "- Elementi in Acciaio -"},
                                        std::pair{cm.UsatoLegno, "- Elementi in Legno -"},
                                        std::pair{cm.UsatoMur, "- Elementi in Muratura -"}})
        EXPECT_EQ(testo.find(std::string(titolo)) != std::string::npos, usato) << k.nome << ": " << titolo;
    EXPECT_NE(testo.find("Le singole verifiche vengono descritte qui di seguito:"), std::string::npos) << k.nome;

    // The site's hazard and the spectrum parameters per limit state.
    const auto& s = *k.sito;
    ConfrontaRiga(testo, "Tempo di ritorno", s.TR, 0, k.nome);
    ConfrontaRiga(testo, "Accelerazione sismica", s.ag, 3, k.nome);
    ConfrontaRiga(testo, "Coefficiente Fo", s.F0, 3, k.nome);
    ConfrontaRiga(testo, "Periodo TC*", s.Tc, 3, k.nome);
    ConfrontaRiga(testo, "Coefficiente Ss", s.Ss, 2, k.nome);
    ConfrontaRiga(testo, "Coefficiente di amplificazione topografica St", {1, 1, 1, 1}, 2, k.nome);
    std::array<double, 4> SsSt = s.Ss;
    ConfrontaRiga(testo, "Prodotto Ss · St", SsSt, 2, k.nome);
    ConfrontaRiga(testo, "Periodo TB", s.TB, 2, k.nome);
    ConfrontaRiga(testo, "Periodo TC", s.TC, 2, k.nome);
    ConfrontaRiga(testo, "Periodo TD", s.TD, 2, k.nome);
    // η: 1/q for SLV x and y, the damping's η for SLC, "*" for SLD and SLO.
    const auto eta = Riga(testo, "Coefficiente ?");
    ASSERT_EQ(eta.size(), 8u) << k.nome;
    EXPECT_NEAR(std::stod(eta[0]), k.etaX, 5e-4);
    EXPECT_NEAR(std::stod(eta[1]), k.etaX, 5e-4);
    EXPECT_EQ(eta[2], "1.000");
    EXPECT_EQ(eta[3], "1.000");
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_EQ(eta[i], "*");

    // One row per listed material, with fck and fyk as the editor holds them.
    const auto& m = p.ed.Materiali;
    for (int i = 1; i <= 10; ++i) {
        const auto& cls = m.Cls(i);
        if (cls.Nome.empty() || !p.r->UsatoCls[static_cast<std::size_t>(i - 1)])
            continue;
        const auto riga = Riga(testo, cls.Nome);
        ASSERT_EQ(riga.size(), 18u) << k.nome << ": " << cls.Nome;
        EXPECT_NEAR(std::stod(riga[9]), cls.fck, 5e-3) << cls.Nome;
        EXPECT_NEAR(std::stod(riga[3]), cls.GetPesoSP(), 5e-3) << cls.Nome;
    }
    for (int i = 1; i <= 10; ++i) {
        const auto& a = m.AcciaioArm(i);
        if (a.Nome.empty() || !p.r->UsatoAccArm[static_cast<std::size_t>(i - 1)])
            continue;
        const auto riga = Riga(testo, a.Nome);
        ASSERT_EQ(riga.size(), 12u) << k.nome << ": " << a.Nome;
        EXPECT_NEAR(std::stod(riga[5]), a.fyk, 5e-3) << a.Nome;
        // fd = fyk / γs and k = ftk / fyk.
        EXPECT_NEAR(std::stod(riga[7]), a.fyk / a.GammaS, 5e-3) << a.Nome;
        EXPECT_NEAR(std::stod(riga[10]), a.ftk / a.fyk, 5e-3) << a.Nome;
    }
    // The examples give their behaviour factors as numbers: no parameters
    // behind them to print (before: a block of zeros and "Regolarità in
    // elevazione: NO" for the regular frame).
    EXPECT_EQ(p.r->datiCalcoloQX.q0, 0.0f) << k.nome;
    EXPECT_EQ(testo.find("Calcolato considerando"), std::string::npos) << k.nome;
    // The thermal section of the summer case: Test = 35 + 42, ΔTu 41.0.
    EXPECT_NE(testo.find(" 77.0°C."), std::string::npos);
    EXPECT_NE(testo.find(" 41.0°C"), std::string::npos);
    EXPECT_NE(testo.find(" 25.0°C."), std::string::npos) << "the interior temperature ΔTu takes";
    EXPECT_EQ(testo.find(" 18.0°C."), std::string::npos) << "not the stored one the formula ignores";
    // The nominal life and the use class with the texts of the model's
    // codes (ordinary works, class II in every example).
    EXPECT_NE(testo.find("La vita nominale della costruzione è posta pari a 50 (Opere Ordinarie)."),
              std::string::npos) << k.nome;
    EXPECT_NE(testo.find("la costruzione viene classificata come II."), std::string::npos) << k.nome;
    EXPECT_EQ(testo.find("()"), std::string::npos) << k.nome;
    EXPECT_EQ(testo.find("come ."), std::string::npos) << k.nome;
}

INSTANTIATE_TEST_SUITE_P(Esempi, RelazioneEsempio,
                         ::testing::Values(TCasoRelazione{"esempio", &LAquila, 0.333},
                                           TCasoRelazione{"esempio_pareti", &Perugia, 0.5},
                                           TCasoRelazione{"esempio_esistente", &LAquila, 1.0},
                                           TCasoRelazione{"esempio_muratura", &Foligno, 0.4},
                                           TCasoRelazione{"esempio_plinti", &LAquila, 0.333}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A stop before the first chapter leaves the title page alone; a stop
// during the description leaves out its later pictures but writes every
// later chapter and the table of contents; neither document is opened.
TEST(RelazioneGenerale, InterruzioneRichiesta)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    int aperti = 0;
    const auto prec = vantor::InstallaApriConProgramma([&](const fs::path&, bool) { return ++aperti > 0; });
    TEsempio p("esempio");
    const fs::path f = p.cartelle.CartellaLavoro / "Archivio.rgc.Relazione.rtf";
    {
        auto c = p.Contesto();
        c.interrompi = [] { return true; };
        ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}), TEsitoRelazione::Interrotta);
        const std::string rtf = EseguiComando("cat '" + f.string() + "'");
        EXPECT_NE(rtf.find("RELAZIONE GENERALE"), std::string::npos) << "the title page";
        EXPECT_TRUE(Capitoli(EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null")).empty());
    }
    // Two level pictures in place of the import's own plans and view: the
    // stop comes after the first is in.
    for (auto& l : p.r->DescrGeom.Liv) l.Immagine.clear();
    p.r->DescrGeom.Ass[0].Immagine.clear();
    vantor::TBitmap(40, 20).SalvaBmp(p.cartelle.CartellaLavoro / "liv1.bmp");
    vantor::TBitmap(40, 20).SalvaBmp(p.cartelle.CartellaLavoro / "liv2.bmp");
    p.r->DescrGeom.Liv[0].Immagine = "liv1.bmp";
    p.r->DescrGeom.Liv[1].Immagine = "liv2.bmp";
    int immagini = 0, massimo = 0;
    auto c = p.Contesto();
    c.avanzaBarra = [&] { ++immagini; };
    c.massimoBarra = [&](int n) { massimo = n; };
    c.interrompi = [&] { return immagini >= 1; };
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}), TEsitoRelazione::Interrotta);
    EXPECT_EQ(massimo, 4) << "2 + the two pictures";
    EXPECT_EQ(immagini, 1);
    const std::string rtf = EseguiComando("cat '" + f.string() + "'");
    std::size_t pict = 0;
    for (auto i = rtf.find("\\pict"); i != std::string::npos; i = rtf.find("\\pict", i + 1)) ++pict;
    EXPECT_EQ(pict, 5u) << "the first level's picture and the spectra's, which no stop leaves out, and the three "
                           "figures of the concrete theory, a text written whole once begun";
    const auto titoli = Capitoli(EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null"));
    // The reference norms the import wrote make a chapter of their own, and
    // so do the imported model's calculation type, the theory of its
    // materials and its load combinations.
    ASSERT_EQ(titoli.size(), 48u) << "24 chapters and their entries in the table of contents";
    EXPECT_EQ(titoli[7], "8. Normative di Riferimento");
    EXPECT_EQ(titoli[17], "18. Tipo di calcolo");
    EXPECT_EQ(titoli[18], "19. Teoria verifiche Stati Limite");
    EXPECT_EQ(titoli[19], "20. Combinazioni di carico adottate");
    EXPECT_EQ(titoli[21], "22. Responsabilit\xe0 e Competenze");
    EXPECT_EQ(titoli[22], "23. Riassunto dei Risultati");
    EXPECT_EQ(titoli[23], "24. Allegati");
    EXPECT_EQ(aperti, 0);
    // Not stopped: the document is opened.
    c.interrompi = {};
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}), TEsitoRelazione::Creata);
    EXPECT_EQ(aperti, 1);
    vantor::InstallaApriConProgramma(prec);
}

// A picture the record names outside the work folder (a record read from
// an archive may say "../x.bmp", an absolute path or a sub-folder) is not
// printed, whatever lies at that path, and its caption is told; a plain
// name of the folder prints. Title page, a level, an action.
TEST(RelazioneGenerale, ImmaginiFuoriDallaCartellaRifiutate)
{
    TEsempio p("esempio");
    const fs::path f = p.cartelle.CartellaLavoro / "Archivio.rgc.Relazione.rtf";
    fs::create_directories(p.cartelle.CartellaLavoro / "sotto");
    for (const fs::path& b : {p.cartella / "fuori.bmp", p.cartelle.CartellaLavoro / "sotto" / "s.bmp",
                              p.cartelle.CartellaLavoro / "dentro.bmp"})
        vantor::TBitmap(40, 20).SalvaBmp(b);
    p.r->Azioni.NomeAltro = "Cedimenti vincolari";
    // The pictures of the document and what the run refused.
    auto stampa = [&] {
        auto c = p.Contesto();
        EXPECT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
        std::ifstream in(f, std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::size_t n = 0;
        for (auto i = rtf.find("\\pict"); i != std::string::npos; i = rtf.find("\\pict", i + 1)) ++n;
        return std::make_pair(n, c.ImmaginiRifiutate);
    };
    // The first level without the plan the import drew for it.
    p.r->DescrGeom.Liv[0].Immagine.clear();
    const auto [senza, nessuna] = stampa();
    EXPECT_TRUE(nessuna.empty());
    const std::string livello = p.r->DescrGeom.Liv[0].NomeLiv;
    const struct {
        std::string* (*posto)(TOvrum&);
        std::string didascalia;
    } casi[] = {
        {[](TOvrum& r) { return &r.Imp.Immagine; }, "Frontespizio"},
        {[](TOvrum& r) { return &r.DescrGeom.Liv[0].Immagine; }, livello},
        {[](TOvrum& r) { return &r.Azioni.ImmAltro; }, "Cedimenti vincolari"},
    };
    const std::string rifiutati[] = {"../fuori.bmp", (p.cartella / "fuori.bmp").string(), "sotto/s.bmp"};
    for (const auto& k : casi) {
        std::string& nome = *k.posto(*p.r);
        for (const auto& n : rifiutati) {
            nome = n;
            const auto [immagini, righe] = stampa();
            EXPECT_EQ(immagini, senza) << k.didascalia << ": " << n;
            EXPECT_EQ(righe, std::vector<std::string>{"Immagine di \"" + k.didascalia + "\" non stampata: \"" + n +
                                                      "\" non è un file della cartella di lavoro della relazione."});
        }
        nome = "dentro.bmp";
        const auto [immagini, righe] = stampa();
        EXPECT_EQ(immagini, senza + 1) << k.didascalia;
        EXPECT_TRUE(righe.empty()) << k.didascalia;
        nome.clear();
    }
}

// A picture of the work folder deleted or damaged (a few bytes) never stops
// the report: where it would be, a line names it; the chapter's texts stay;
// the run lists it for the engineer. The result views (one good, one
// deleted, one damaged, all ticked), then title page, a level, an action.
TEST(RelazioneGenerale, ImmaginiMancantiODanneggiateNonFermanoLaRelazione)
{
    TEsempio p("esempio");
    const fs::path lavoro = p.cartelle.CartellaLavoro;
    const fs::path f = lavoro / "Archivio.rgc.Relazione.rtf";
    vantor::TBitmap(40, 20).SalvaBmp(lavoro / "buona.bmp");
    {
        std::ofstream rotta(lavoro / "rotta.bmp", std::ios::binary);
        rotta << "BM\x10\x00";
    }
    const std::string mancante = "[Immagine non disponibile: Impossibile leggere l'immagine \"cancellata.bmp\"]";
    const std::string danneggiata =
        "[Immagine non disponibile: L'immagine \"rotta.bmp\" non è una bitmap valida o è danneggiata]";
    p.r->Azioni.NomeAltro = "Cedimenti vincolari";
    p.r->DescrGeom.Liv[0].Immagine.clear();
    struct TEsito {
        std::vector<std::string> paragrafi;
        int immagini = 0;
        std::vector<std::string> rifiutate;
    };
    auto stampa = [&] {
        auto c = p.Contesto();
        EXPECT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
        std::ifstream in(f, std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const vantor::RtfLetto letto = vantor::LeggiRtf(rtf);
        TEsito e{{}, letto.immagini, c.ImmaginiRifiutate};
        for (const auto& b : letto.blocchi)
            if (const auto* q = std::get_if<vantor::RtfLettoParagrafo>(&b))
                e.paragrafi.push_back(q->testo);
        return e;
    };
    auto posto = [](const TEsito& e, const std::string& t) {
        const auto i = std::find_if(e.paragrafi.begin(), e.paragrafi.end(),
                                    [&](const std::string& q) { return q.find(t) != std::string::npos; });
        return i == e.paragrafi.end() ? -1 : static_cast<int>(i - e.paragrafi.begin());
    };
    const TEsito senza = stampa();
    ASSERT_TRUE(senza.rifiutate.empty());

    auto& sr = p.r->SommRisult;
    sr = {};
    sr.NumeroViste = 3;
    const std::string viste[] = {"buona.bmp", "cancellata.bmp", "rotta.bmp"};
    for (std::size_t i = 0; i < 3; ++i) {
        sr.ImmViste[i] = viste[i];
        sr.selezionata[i] = true;
        sr.DescrVis[i] = {"Commento della vista " + std::to_string(i + 1)};
    }
    const TEsito e = stampa();
    EXPECT_EQ(e.immagini, senza.immagini + 1);
    const int t1 = posto(e, "Commento della vista 1"), t2 = posto(e, "Commento della vista 2"),
              t3 = posto(e, "Commento della vista 3"), m = posto(e, mancante), d = posto(e, danneggiata);
    for (int k : {t1, t2, t3, m, d}) EXPECT_GE(k, 0);
    // Each line where its picture would be: after the text before, before
    // the view's own text.
    EXPECT_LT(t1, m);
    EXPECT_LT(m, t2);
    EXPECT_LT(t2, d);
    EXPECT_LT(d, t3);
    EXPECT_EQ(e.rifiutate, (std::vector<std::string>{
                               "Immagine di \"cancellata.bmp\" non stampata: Impossibile leggere l'immagine "
                               "\"cancellata.bmp\".",
                               "Immagine di \"rotta.bmp\" non stampata: L'immagine \"rotta.bmp\" non è una bitmap "
                               "valida o è danneggiata."}));
    sr = {};

    const std::string livello = p.r->DescrGeom.Liv[0].NomeLiv;
    const struct {
        std::string* (*posto)(TOvrum&);
        std::string didascalia;
    } casi[] = {
        {[](TOvrum& r) { return &r.Imp.Immagine; }, "Frontespizio"},
        {[](TOvrum& r) { return &r.DescrGeom.Liv[0].Immagine; }, livello},
        {[](TOvrum& r) { return &r.Azioni.ImmAltro; }, "Cedimenti vincolari"},
    };
    const std::pair<std::string, std::string> difetti[] = {
        {"cancellata.bmp", mancante}, {"rotta.bmp", danneggiata}};
    for (const auto& k : casi) {
        std::string& nome = *k.posto(*p.r);
        for (const auto& [n, riga] : difetti) {
            nome = n;
            const TEsito q = stampa();
            EXPECT_EQ(q.immagini, senza.immagini) << k.didascalia << ": " << n;
            EXPECT_GE(posto(q, riga), 0) << k.didascalia << ": " << n;
            ASSERT_EQ(q.rifiutate.size(), 1u) << k.didascalia << ": " << n;
            EXPECT_EQ(q.rifiutate[0].rfind("Immagine di \"" + k.didascalia + "\" non stampata: ", 0), 0u)
                << q.rifiutate[0];
        }
        nome.clear();
    }
}

// The summary chapter fits each ticked view in memory: it writes nothing
// into the work folder. A picture of the engineer's own named "temp.bmp"
// there stays as it was, and a "temp.bmp" that cannot be written (here a
// folder of that name) no longer stops the view (before, the chapter saved
// the fitted view there and read it back).
TEST(RelazioneGenerale, VisteDelRiassuntoSenzaFileDiLavoro)
{
    for (const bool cartella : {false, true}) {
        SCOPED_TRACE(cartella ? "temp.bmp cartella" : "temp.bmp dell'utente");
        TEsempio p("esempio");
        const fs::path lavoro = p.cartelle.CartellaLavoro;
        const fs::path f = lavoro / "Archivio.rgc.Relazione.rtf";
        vantor::TBitmap(1376, 396, vantor::clWhite).SalvaBmp(lavoro / "vista.bmp");
        std::string prima;
        if (cartella) {
            fs::create_directory(lavoro / "temp.bmp");
        } else {
            vantor::TBitmap(10, 10, 0x00FF00).SalvaBmp(lavoro / "temp.bmp");
            std::ifstream in(lavoro / "temp.bmp", std::ios::binary);
            prima.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        auto stampa = [&] {
            auto c = p.Contesto();
            EXPECT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
            EXPECT_TRUE(c.ImmaginiRifiutate.empty());
            std::ifstream in(f, std::ios::binary);
            const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            return vantor::LeggiRtf(rtf).immagini;
        };
        const int senza = stampa();
        auto& sr = p.r->SommRisult;
        sr = {};
        sr.NumeroViste = 1;
        sr.ImmViste[0] = "vista.bmp";
        sr.selezionata[0] = true;
        sr.DescrVis[0] = {"Commento della vista"};
        EXPECT_EQ(stampa(), senza + 1);
        if (cartella) {
            EXPECT_TRUE(fs::is_directory(lavoro / "temp.bmp"));
        } else {
            std::ifstream in(lavoro / "temp.bmp", std::ios::binary);
            const std::string dopo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(dopo, prima);
        }
        sr = {};
    }
}

// The archive kinds the seismic section and the driver tell apart, on the
// first example's record: "gvz" three limit states with η in the table and
// the zone's number; "zvt" the zone, life and classes only; "kdq" without
// geology, limit states and levels.
TEST(RelazioneGenerale, TipiDiArchivio)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    struct {
        const char* ext;
        bool coordinate, suolo, tabella, geologia, statiLimite;
        std::size_t colonne;  // of the parameter table
    } casi[] = {{"mvq", true, true, true, true, true, 4},
                {"gvz", true, true, true, true, true, 3},
                {"zvt", false, false, false, true, true, 0},
                {"kdq", true, true, true, false, false, 4}};
    for (const auto& k : casi) {
        TEsempio p("esempio");
        p.r->extArch = k.ext;
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / (std::string(k.ext) + ".rtf");
        ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
        const std::string t = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
        EXPECT_EQ(t.find("Coordinate del sito") != std::string::npos, k.coordinate) << k.ext;
        EXPECT_EQ(t.find("Suolo di fondazione") != std::string::npos, k.suolo) << k.ext;
        EXPECT_EQ(t.find("Caratteristiche geologiche.") != std::string::npos, k.geologia) << k.ext;
        EXPECT_EQ(t.find("Stati limite e prestazioni attese di esercizio.") != std::string::npos, k.statiLimite) << k.ext;
        EXPECT_NE(t.find("Vita di riferimento") != std::string::npos, std::string(k.ext) == "gvz") << k.ext;
        EXPECT_EQ(Riga(t, "Accelerazione sismica").size(), k.colonne) << k.ext;
        if (std::string(k.ext) == "gvz") {
            EXPECT_EQ(Riga(t, "Coefficiente ?").size(), 3u) << "η as the eleventh row";
            EXPECT_NE(t.find(": 1\n"), std::string::npos) << "the zone's number";
        }
        EXPECT_EQ(t.find("- Livelli -") != std::string::npos, std::string(k.ext) != "kdq") << k.ext;
    }
}

namespace {

// The complete general report of the framed example imported as from the
// frame program's archive `a` (nullptr: none at hand): its text, its raw
// RTF and the run's timber note.
struct TRelazioneKdq {
    std::string testo, grezzo;
    bool legno = false;
};
TRelazioneKdq RelazioneKdq(const quarnet::TKALDER_class* a)
{
    TEsempio p("esempio");
    p.r->Importato = true;
    p.r->extArch = "kdq";
    auto c = p.Contesto();
    c.archivio = a;
    const fs::path f = p.cartelle.CartellaLavoro / "kdq.rtf";
    TRelazioneKdq out;
    EXPECT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
    out.testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    std::ifstream in(f, std::ios::binary);
    out.grezzo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    out.legno = c.PresenzaLegnoKalder;
    return out;
}

} // namespace

// A report imported from the frame program's archive: each material a
// section type in use refers to once, in the types' order, with the
// archive's figures (riferimenti/materiali_archivio_telaio.py); a type no
// member uses adds nothing, a type naming a material the archive lacks says
// so; the timber note only for timber in use.
TEST(RelazioneGenerale, MaterialiDellArchivioDelTelaio)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    using namespace quarnet;
    TMaterialiKalder m;
    m.Cls = {{"C25/30", 30, 31447}};
    m.AcciaioCarp = {{"S235", "S235", 360, 235}, {"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "S275 JR secondo EN 10025-2", 430, 275}};
    m.AcciaioArm = {{"B450C", "B450C", 540, 450}};
    m.Legno = {{"C24", 0, "C24", "abete", 24, 14.5f, 0.4f, 21, 2.5f, 4, 350},
               {"GL24h", 1, "GL24h", "lamellare omogeneo di abete rosso", 24, 19.2f, 0.5f, 24, 2.5f, 3.5f, 385}};
    struct TCaso {
        std::vector<TTipoSezioneKalder> tipi;
        std::vector<int16_t> aste;
        bool legno;
    };
    const TCaso senzaLegno{{{MK_Cls, 1}, {MK_AcciaioCarp, 2}, {MK_Cls, 1}, {MK_Legno, 1}, {MK_AcciaioArm, 1}, {5, 1},
                            {MK_Cls, 3}},
                           {1, 2, 3, 5, 6, 7, 1},
                           false};
    const TCaso conLegno{{{MK_Legno, 1}, {MK_Legno, 2}}, {2}, true};
    for (const TCaso* k : {&senzaLegno, &conLegno}) {
        TKALDER_class a;
        for (const auto& t : k->tipi) a.AggiungiTipo(t);
        for (int16_t n : k->aste) a.AggiungiAsta({n});
        a.ImpostaMateriali(m);
        const auto rel = RelazioneKdq(&a);
        EXPECT_EQ(rel.legno, k->legno);
        const std::string& t = rel.testo;
        const auto volte = [&](const std::string& x) {
            std::size_t n = 0;
            for (auto i = t.find(x); i != std::string::npos; i = t.find(x, i + 1)) ++n;
            return n;
        };
        EXPECT_EQ(volte("Nell'ambito del progetto"), 0u) << "no editor tables for this archive";
        EXPECT_EQ(volte("I materiali utilizzati nel progetto"), 1u);
        if (!k->legno) {
            EXPECT_EQ(volte("Codice identificativo: C25/30"), 1u) << "two types, one material";
            EXPECT_EQ(Riga(t, "Classe Rck"), std::vector<std::string>{": 30.00 N/mmq"});
            // Two blanks before E in the file (the text export shows one).
            EXPECT_NE(rel.grezzo.find("Modulo elastico  E"), std::string::npos);
            EXPECT_EQ(Riga(t, "Modulo elastico E"), std::vector<std::string>{": 31447.00 N/mmq"});
            // The 40-character name cut with its title to 54 characters.
            EXPECT_EQ(volte("Codice identificativo: ABCDEFGHIJABCDEFGHIJABCDEFGHIJ\n"), 1u);
            EXPECT_EQ(volte("Codice identificativo: S235"), 0u) << "no member uses it";
            EXPECT_EQ(Riga(t, "Classe"), (std::vector<std::string>{": S275 JR secondo"}));
            EXPECT_EQ(Riga(t, "Tensione di rottura fu"), std::vector<std::string>{": 430.00 N/mmq"});
            EXPECT_EQ(Riga(t, "Tensione di snervamento fy"), std::vector<std::string>{": 275.00 N/mmq"});
            EXPECT_EQ(Riga(t, "Coefficiente dilatazione termica"), std::vector<std::string>{": = 1.2E-05 1/°C"});
            EXPECT_EQ(Riga(t, "Peso specifico"), std::vector<std::string>{": = 7850.00 daN/mc"});
            EXPECT_EQ(Riga(t, "ftk"), std::vector<std::string>{": 540.00 N/mmq"});
            EXPECT_EQ(Riga(t, "fyk"), std::vector<std::string>{": 450.00 N/mmq"});
            EXPECT_EQ(volte("Modulo elastico\t: E = 210000.00 N/mmq"), 2u);
            EXPECT_EQ(volte("Il tipo di sezione 7 si riferisce al materiale 3 che l'archivio non contiene."), 1u);
            EXPECT_EQ(volte("Codice identificativo: C24"), 0u) << "a timber type no member uses";
        } else {
            EXPECT_EQ(volte("Codice identificativo: C24"), 0u);
            EXPECT_EQ(volte("Codice identificativo: GL24h"), 1u);
            EXPECT_EQ(Riga(t, "Tipo"), std::vector<std::string>{": Legno lamellare incollato"});
            EXPECT_EQ(Riga(t, "Classe"), std::vector<std::string>{": GL24h (lamellare omogeneo di a)"});
            EXPECT_EQ(Riga(t, "Resistenza caratteristica a trazione parallela alle fibre"),
                      std::vector<std::string>{": 19.20 N/mmq"});
            EXPECT_EQ(Riga(t, "Resistenza caratteristica a trazione perpendicolare alle fibre"),
                      std::vector<std::string>{": 0.50 N/mmq"});
            EXPECT_EQ(Riga(t, "Resistenza caratteristica a taglio"), std::vector<std::string>{": 3.50 N/mmq"});
            EXPECT_EQ(Riga(t, "Densità di peso caratteristica"), std::vector<std::string>{": 385.00 daN/mc"});
        }
    }
    // Without the archive the chapter says why it lists no material.
    const auto senza = RelazioneKdq(nullptr);
    EXPECT_NE(senza.testo.find("I materiali non sono descritti: l'archivio del programma di calcolo del telaio"),
              std::string::npos);
    EXPECT_FALSE(senza.legno);
}

// The combinations of a report imported from the frame program's archive:
// per valid family its name and tables of twelve combinations, the user's
// actions by their names after the fixed ones, each coefficient with one
// decimal (riferimenti/materiali_archivio_telaio.py); a family with no
// combination its name alone.
TEST(RelazioneGenerale, CombinazioniDellArchivioDelTelaio)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    quarnet::TKALDER_class a;
    a.ImpostaAzioni({"Pesi propri", "Permanenti", "Variabili"}, {"Neve utente"});
    a.AggiungiFamiglia({"Combinazioni S.L.U.", 0, 23, 2});
    a.AggiungiFamiglia({"Combinazioni S.L.E. Rare", 2, 0, 0});
    a.ImpostaCoefficiente(0, 1, 1, 1.35f);
    a.ImpostaCoefficiente(0, 2, 13, 1.5f);
    a.ImpostaCoefficiente(0, 4, 25, 0.75f);
    EXPECT_THROW(a.ImpostaCoefficiente(0, 51, 1, 1), vantor::ERangeError);
    EXPECT_THROW(a.AggiungiFamiglia({"Troppe", 0, 99, 2}), vantor::ERangeError);
    const std::string t = RelazioneKdq(&a).testo;
    // The chapter's own text: from its sentence to the next heading.
    const auto da = t.find("Gli effetti delle singole azioni di carico");
    ASSERT_NE(da, std::string::npos);
    std::string cap = t.substr(da);
    std::smatch m;
    if (std::regex_search(cap, m, std::regex(R"(\n\d+\. [A-Z])")))
        cap = cap.substr(0, static_cast<std::size_t>(m.position(0)));
    EXPECT_NE(cap.find("Combinazioni S.L.E. Rare"), std::string::npos);
    std::vector<std::vector<std::string>> righe;
    std::istringstream in(cap);
    for (std::string riga; std::getline(in, riga);) {
        std::vector<std::string> celle;
        std::istringstream r(riga);
        for (std::string x; std::getline(r, x, '\t');) celle.push_back(x);
        if (celle.size() > 2 && celle[0].empty())
            righe.emplace_back(celle.begin() + 1, celle.end());
    }
    // Three tables (13, 13 and 2 columns) of a header and four actions.
    ASSERT_EQ(righe.size(), 15u);
    std::vector<std::string> testata{"Nome"};
    for (int k = 1; k <= 12; ++k) testata.push_back("Comb" + std::to_string(k));
    EXPECT_EQ(righe[0], testata);
    EXPECT_EQ(righe[5][1], "Comb13");
    EXPECT_EQ(righe[10], (std::vector<std::string>{"Nome", "Comb25"}));
    EXPECT_EQ(righe[1][0], "Pesi propri");
    EXPECT_EQ(righe[1][1], "1.4");
    EXPECT_EQ(righe[1][2], "0.0");
    EXPECT_EQ(righe[7][0], "Permanenti");
    EXPECT_EQ(righe[7][1], "1.5");
    EXPECT_EQ(righe[14], (std::vector<std::string>{"Neve utente", "0.8"}));
    // Without the archive the chapter says why it has no table.
    EXPECT_NE(RelazioneKdq(nullptr).testo.find("Le combinazioni di carico non sono descritte"), std::string::npos);
}

namespace {

// The chapter written alone into its own file, read back as text.
std::string TestoCombinazioni(const TContestoStampa& c, const fs::path& f)
{
    EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                    std::string(13, ' '), false, false));
    StampaCapCombinazioniAdottateGenerale(c);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f cp1252 -t utf-8");
}

// The cells of a table row (unrtf writes a row as a tab, then its cells
// between tabs); none for a line of text.
std::vector<std::string> CelleRiga(const std::string& riga)
{
    std::vector<std::string> celle;
    std::istringstream r(riga);
    for (std::string x; std::getline(r, x, '\t');) celle.push_back(x);
    if (celle.size() < 2 || !celle[0].empty())
        return {};
    return {celle.begin() + 1, celle.end()};
}

// What a combination chapter's tables show, read back: the coefficient of
// every printed cell by family, element group, combination and action
// number of the model's tables, the storeys' ψ rows and the partial
// factors' rows.
struct TCapitoloCombinazioni {
    struct TCella {
        int famiglia, gruppo, comb, azione;
        double valore;
    };
    std::vector<TCella> celle;
    std::map<std::string, std::vector<double>> righe;  // ψ and partial-factor rows by their first cell, the first of a name
    std::map<std::tuple<int, int>, int> combinazioni;   // rows per (family, group) of the main tables
};

TCapitoloCombinazioni LeggiCapitoloCombinazioni(const std::string& testo, const nubrel::TInputMovra& m,
                                                const TOvrum& r)
{
    TCapitoloCombinazioni k;
    const auto& dg = m.DatiGenModello;
    // The model's action numbers by the column names the chapter gives them.
    std::map<std::string, int> azioni;
    const auto codici = dg.GetAzioniValide();
    const std::map<int, std::string> nomi = {{1, "Car. perm. strutt. (Gk1)"}, {14, "Car. perm. non strutt. (Gk2)"},
                                             {2, "Carichi d'esercizio (Qk)"}, {3, "?t"},
                                             {7, "Torsione Accidentale X"},   {8, "Torsione Accidentale Y"},
                                             {4, "Sisma X"},                  {5, "Sisma Y"},
                                             {6, "Sisma Z"}};
    int utente = 0;
    for (std::size_t i = 0; i < codici.size(); ++i) {
        if (codici[i] == 9) {
            ++utente;
            azioni[m.DatiGenModello.StrutturaDatiGenerali.Azioni.Nomi[utente].substr(0, 12)] = static_cast<int>(i) + 1;
        } else {
            azioni[nomi.at(codici[i])] = static_cast<int>(i) + 1;
        }
    }
    const std::map<std::string, int> famiglie = {
        {"Combinazioni per le verifiche allo Stato Limite di Salvaguardia della Vita", 0},
        {"Combinazioni per le verifiche allo Stato Limite di Collasso", 8},
        {"Combinazioni per le verifiche allo Stato Limite di Danno", 1},
        {"Combinazioni per le verifiche allo Stato Limite di Operatività", 9},
        {"Combinazioni per le verifiche allo stato limite ultimo e di danno.", 0},
        {"Combinazioni Caratteristiche: ", 2},
        {"Combinazioni Frequenti: ", 3},
        {"Combinazioni Quasi Permanenti: ", 4},
        {"Combinazioni quasi permanenti : ", 4}};
    int famiglia = -1, gruppo = 0;
    std::vector<int> colonne;
    bool tabellaCombinazioni = false;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) {
        if (const auto f = famiglie.find(riga); f != famiglie.end()) {
            famiglia = f->second;
            gruppo = famiglia >= 2 && famiglia <= 4 ? 3 : 0;
            continue;
        }
        const auto celle = CelleRiga(riga);
        if (celle.empty())
            continue;
        if (celle.size() == 1) {
            if (celle[0] == "Elementi della Struttura") gruppo = famiglia >= 2 && famiglia <= 4 ? 3 : 0;
            if (celle[0] == "Elementi di fondazione A1") gruppo = 4;
            if (celle[0] == "Elementi di fondazione A2") gruppo = 5;
            continue;
        }
        if (celle[0].empty() && celle.size() > 1 && azioni.count(celle[1])) {
            colonne.clear();
            for (std::size_t i = 1; i < celle.size(); ++i)
                colonne.push_back(azioni.count(celle[i]) ? azioni.at(celle[i]) : -1);
            tabellaCombinazioni = celle[1] == "Car. perm. strutt. (Gk1)";
            continue;
        }
        const std::regex numero(R"((U?)(\d+))");
        std::smatch mt;
        if (famiglia >= 0 && !colonne.empty() && std::regex_match(celle[0], mt, numero)) {
            int comb = std::stoi(mt[2].str());
            if (!mt[1].str().empty())
                comb += dg.GetNumCombinazioniFisse(famiglia);
            for (std::size_t i = 1; i < celle.size() && i <= colonne.size(); ++i)
                k.celle.push_back({famiglia, gruppo, comb, colonne[i - 1], std::stod(celle[i])});
            if (tabellaCombinazioni)
                ++k.combinazioni[{famiglia, gruppo}];
            continue;
        }
        colonne.clear();
        std::vector<double> v;
        for (std::size_t i = 1; i < celle.size(); ++i)
            if (!celle[i].empty() && (std::isdigit(static_cast<unsigned char>(celle[i][0])) || celle[i][0] == '-'))
                v.push_back(std::stod(celle[i]));
        if (!v.empty())
            k.righe.emplace(celle[0], v);  // the first row of that name
    }
    (void)r;
    return k;
}

} // namespace

// The load-combination chapter of each example: every coefficient of every
// printed combination (fixed and user, structure and foundations, each
// limit state's family) equals the model's own combination table, every
// combination of those families is printed, the storeys' ψ and the partial
// factors are the model's; the framed example's figures are also the
// code's by hand (riferimenti/combinazioni_modello.py, NTC 2018 §2.5.3,
// tables 2.5.I and 2.6.I).
TEST(RelazioneGenerale, CombinazioniDelModello)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    for (const char* nome : {"esempio", "esempio_pareti", "esempio_esistente", "esempio_muratura", "esempio_plinti"}) {
        TEsempio p(nome);
        auto c = p.Contesto();
        const std::string t = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "combinazioni.rtf");
        ASSERT_NE(t.find("Combinazioni di carico adottate."), std::string::npos) << nome;
        const auto& m = *p.modello;
        const auto& dg = m.DatiGenModello;
        const auto k = LeggiCapitoloCombinazioni(t, m, *p.r);
        ASSERT_GT(k.celle.size(), 20u) << nome << "\n" << t;
        for (const auto& x : k.celle)
            EXPECT_NEAR(x.valore, dg.GetValCombinazione(x.famiglia, x.gruppo, 0, x.comb, x.azione), 5e-3)
                << nome << ": famiglia " << x.famiglia << " gruppo " << x.gruppo << " comb. " << x.comb << " azione "
                << x.azione;
        // Every combination of the families printed, once a table.
        for (const auto& [chiave, n] : k.combinazioni) {
            const int f = std::get<0>(chiave);
            EXPECT_EQ(n, dg.GetNumCombinazioniFisse(f) + (p.r->PGA ? 0 : dg.getNumCombinazioniUtente(f)))
                << nome << ": famiglia " << f << " gruppo " << std::get<1>(chiave);
        }
        EXPECT_TRUE(k.combinazioni.count({0, 0})) << nome;
        // Each storey's ψ of the model, the thermal action's of table 2.5.I.
        for (int s = 0; s <= dg.StrutturaDatiGenerali.NumPiani; ++s) {
            const auto u = dg.getValDestUso(s);
            const auto riga = k.righe.find(p.r->nomePianoGen.at(static_cast<std::size_t>(s)));
            ASSERT_NE(riga, k.righe.end()) << nome << ": piano " << s;
            const std::vector<double> attesi = p.r->PGA ? std::vector<double>{u.Psi2}
                                                        : std::vector<double>{u.Psi0, u.Psi1, u.Psi2, 0.6, 0.5, 0.0};
            ASSERT_EQ(riga->second.size(), attesi.size()) << nome;
            for (std::size_t i = 0; i < attesi.size(); ++i)
                EXPECT_NEAR(riga->second[i], attesi[i], 0.05) << nome << ": piano " << s << " colonna " << i;
        }
        if (p.r->PGA)
            continue;
        // The partial factors of the structure: SLV, then SLD.
        const auto gamma = k.righe.find("Struttura");
        ASSERT_NE(gamma, k.righe.end()) << nome;
        ASSERT_GE(gamma->second.size(), 12u) << nome;
        for (int f : {0, 1}) {
            const auto cp = dg.getCoeffParziali(f, 0);
            const double x[6] = {cp.G1ns, cp.G2ns, cp.Qns, cp.G1s, cp.G2s, cp.Qs};
            for (std::size_t j = 0; j < 6; ++j)
                EXPECT_NEAR(gamma->second[static_cast<std::size_t>(6 * f) + j], x[j], 0.05) << nome << " " << f << " " << j;
        }
        if (std::string(nome) != "esempio")
            continue;
        // The framed example by hand: residential storeys, snow below 1000 m
        // as its user action, NTC 2018.
        auto cella = [&](int f, int g, int comb, int azione) {
            for (const auto& x : k.celle)
                if (x.famiglia == f && x.gruppo == g && x.comb == comb && x.azione == azione)
                    return x.valore;
            ADD_FAILURE() << "cella " << f << " " << g << " " << comb << " " << azione;
            return -99.0;
        };
        const double fondamentale[3] = {1.30, 1.50, 1.50};
        for (int a = 1; a <= 3; ++a)
            EXPECT_DOUBLE_EQ(cella(0, 0, 1, a), fondamentale[a - 1]);
        EXPECT_DOUBLE_EQ(cella(0, 0, 1, 8), 0.75) << "snow accompanying: 1.5 x 0.5";
        EXPECT_DOUBLE_EQ(cella(0, 0, 3, 3), 1.05) << "the variable load accompanying: 1.5 x 0.7";
        EXPECT_DOUBLE_EQ(cella(0, 0, 3, 8), 1.50) << "snow leading";
        const double sismica[7] = {1.00, 1.00, 0.30, 1.00, 0.30, 1.00, 0.30};
        for (int a = 1; a <= 7; ++a)
            EXPECT_DOUBLE_EQ(cella(0, 0, 6, a), sismica[a - 1]) << a;
        EXPECT_DOUBLE_EQ(cella(4, 3, 1, 3), 0.30) << "quasi-permanent: ψ2 of category A";
        EXPECT_DOUBLE_EQ(cella(3, 3, 3, 8), 0.20) << "frequent, snow leading: ψ1 0.2";
        EXPECT_EQ(k.righe.at("Piano 1"), (std::vector<double>{0.7, 0.5, 0.3, 0.6, 0.5, 0.0}));
        EXPECT_EQ(k.righe.at("C2"), (std::vector<double>{0.7, 0.7, 0.6, 0.6, 0.5, 0.0}));
        const std::vector<double> slv = {1.3, 1.5, 1.5, 1.0, 1.0, 1.0};
        EXPECT_TRUE(std::equal(slv.begin(), slv.end(), gamma->second.begin()));
        // A record saved before the import kept the storeys' ψ and the
        // partial factors: said, the combinations still printed, no zeros.
        p.r->Coeff = {};
        p.r->datiDestUsoPiani = {};
        const std::string senza = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "senza.rtf");
        const std::string frase = "I coefficienti di combinazione dei piani ed i coefficienti parziali non sono tra i "
                                  "dati della relazione: importare di nuovo i dati del modello per riportarli.";
        std::size_t volte = 0;
        for (auto i = senza.find(frase); i != std::string::npos; i = senza.find(frase, i + 1)) ++volte;
        EXPECT_EQ(volte, 3u) << senza;
        const auto k0 = LeggiCapitoloCombinazioni(senza, m, *p.r);
        EXPECT_FALSE(k0.righe.count("Piano 1"));
        EXPECT_FALSE(k0.righe.count("Struttura"));
        EXPECT_EQ(k0.celle.size(), k.celle.size());
    }
    // Use class III: the operational state's tables too, the model's.
    TEsempio p("esempio");
    p.r->indiceClasse = 3;
    auto c = p.Contesto();
    const std::string t = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "classe3.rtf");
    const auto& dg = p.modello->DatiGenModello;
    const auto k = LeggiCapitoloCombinazioni(t, *p.modello, *p.r);
    ASSERT_TRUE(k.combinazioni.count({9, 0})) << t;
    EXPECT_EQ(k.combinazioni.at({9, 0}), dg.GetNumCombinazioniFisse(9) + dg.getNumCombinazioniUtente(9));
    int slo = 0;
    for (const auto& x : k.celle) {
        slo += x.famiglia == 9;
        EXPECT_NEAR(x.valore, dg.GetValCombinazione(x.famiglia, x.gruppo, 0, x.comb, x.azione), 5e-3)
            << "famiglia " << x.famiglia << " comb. " << x.comb << " azione " << x.azione;
    }
    EXPECT_GT(slo, 0);
    const auto gamma = k.righe.find("Struttura");
    ASSERT_NE(gamma, k.righe.end());
    EXPECT_EQ(gamma->second.size(), 18u) << "SLV, SLD and SLO";
}

// The calculation-type chapter: the examples' own (all modal), then the
// framed example's record under the other analyses, a table of cases. The
// equivalent static analysis of a calculation made prints the record's T1
// and C1 and the life-safety curve's TC of the site (L'Aquila, soil of the
// example: riferimenti/stampa_relazione.py, NTC 2018 §3.2.3.2.1).
TEST(RelazioneGenerale, TipoDiCalcoloDelModello)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    auto capitolo = [](TEsempio& p) {
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "tipo.rtf";
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaCapTipoAnalisiGenerale(c);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f cp1252 -t utf-8");
    };
    for (const char* nome : {"esempio", "esempio_pareti", "esempio_esistente", "esempio_muratura", "esempio_plinti"}) {
        TEsempio p(nome);
        const std::string t = capitolo(p);
        EXPECT_NE(t.find(p.r->PGA ? "1. Tipo di calcolo PGA." : "1. Tipo di calcolo."), std::string::npos) << nome;
        EXPECT_NE(t.find("ANALISI ORIZZONTALE DINAMICA LINEARE"), std::string::npos) << nome;
        EXPECT_NE(t.find("combinazione quadratica completa"), std::string::npos) << nome;
        EXPECT_NE(t.find("- torsioni accidentali;"), std::string::npos) << nome;
        EXPECT_NE(t.find("(5%)."), std::string::npos) << nome << ": the model's accidental eccentricity";
        EXPECT_EQ(t.find("Le forze sono computate"), std::string::npos) << nome;
    }
    struct TCaso {
        int zona, oriz, vert;
        bool z, calcolato;
        const char* etichetta;
        bool statica, modale, verticale, cifre;
    };
    const TCaso casi[] = {
        {0, 1, 1, true, true, "ANALISI STATICA LINEARE", false, false, false, false},
        {2, 0, 0, false, true, "ANALISI ORIZZONTALE STATICA LINEARE", true, false, false, true},
        {2, 0, 0, false, false, "ANALISI ORIZZONTALE STATICA LINEARE", true, false, false, false},
        {2, 0, 0, true, true, "ANALISI ORIZZONTALE STATICA LINEARE - ANALISI VERTICALE STATICA LINEARE", true, false,
         true, true},
        {2, 0, 1, true, true, "ANALISI ORIZZONTALE STATICA LINEARE - ANALISI VERTICALE DINAMICA LINEARE", true, true,
         false, true},
        {2, 1, 1, true, true, "ANALISI ORIZZONTALE DINAMICA LINEARE - ANALISI VERTICALE DINAMICA LINEARE", false, true,
         false, false},
    };
    TEsempio p("esempio");
    // A 9 m frame of concrete: T1 = 0.075 x 9^(3/4) = 0.390 s.
    p.r->C1Calcolo = 0.075f;
    p.r->T1Calcolo = 0.3897f;
    for (const auto& k : casi) {
        p.r->ZonaSismica = k.zona;
        p.r->TipoAnalisiOriz = static_cast<nubrel::TTipoAnalisi>(k.oriz);
        p.r->TipoAnalisiVert = static_cast<nubrel::TTipoAnalisi>(k.vert);
        p.r->SismaZ_presente = k.z;
        p.r->EsitoCalcolo = k.calcolato ? nubrel::TEsitoCalcolo::Completato : nubrel::TEsitoCalcolo::NonCompletato;
        const std::string t = capitolo(p);
        const std::string caso = k.etichetta + std::string(k.calcolato ? "" : " (non calcolato)");
        EXPECT_NE(t.find(std::string(k.etichetta) + "\n"), std::string::npos) << caso << "\n" << t;
        EXPECT_EQ(t.find("- torsioni accidentali;") != std::string::npos, k.zona > 0) << caso;
        EXPECT_EQ(t.find("Le forze sono computate") != std::string::npos, k.statica) << caso;
        EXPECT_EQ(t.find("analisi modale.") != std::string::npos, k.modale) << caso;
        EXPECT_EQ(t.find("Travi spingenti.") != std::string::npos, k.verticale) << caso;
        EXPECT_EQ(t.find("Nel caso specifico il valore di T") != std::string::npos, k.cifre) << caso;
        EXPECT_EQ(t.find("(5%).") != std::string::npos, k.zona > 0 && k.oriz == 1) << caso;
        if (k.modale) {
            EXPECT_NE(t.find(k.oriz == 1 ? "nelle componenti orizzontale e verticale" : "nella componente verticale"),
                      std::string::npos) << caso;
            EXPECT_EQ(t.find("\\{"), std::string::npos) << "braces written as braces";
        }
        if (!k.cifre)
            continue;
        EXPECT_NE(t.find("= C1 H3/4 = 0.390\n"), std::string::npos) << caso;
        // TC of the L'Aquila site's life-safety curve: 0.51616 s.
        EXPECT_NE(t.find("Nel caso specifico il valore di TC è pari a: " + FormatoF(LAquila.TC[0]) + "\n"),
                  std::string::npos) << caso;
        EXPECT_EQ(FormatoF(LAquila.TC[0]), "0.52");
        EXPECT_NE(t.find("Nel caso specifico il valore di C1 è pari a: 0.075"), std::string::npos) << caso;
        EXPECT_NE(t.find("Telaio in c.a.\t0.075"), std::string::npos) << caso;
        // ψ2 of the seismic weights: the storeys' 0.3 of category A (the
        // record's single field is not filled by the import).
        EXPECT_NE(t.find("2i = 0.30 ;"), std::string::npos) << caso;
    }
}

// The calculation-type chapter of the masonry program's archives (a record
// made from the framed example's): the title names the analysis; the
// equivalent static text prints the solver's T1, the site's TC and the
// masonry C1; the modal text; the capacity curve's, the calculation
// report's own text (riferimenti/combinazioni_modello.py for T1 and TC).
TEST(RelazioneGenerale, TipoDiCalcoloDiUnArchivioDiMurature)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    p.r->extArch = "gvz";
    p.r->T1 = 0.3897f;
    auto testo = [&](int oriz) {
        p.r->TipoAnalisiOriz = static_cast<nubrel::TTipoAnalisi>(oriz);
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "tipo_gvz.rtf";
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaCapTipoAnalisiGenerale(c);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f cp1252 -t utf-8");
    };
    const std::string statica = testo(0), dinamica = testo(1), pushover = testo(2);
    EXPECT_NE(statica.find("1. Tipo di calcolo. (ANALISI STATICA LINEARE)."), std::string::npos) << statica;
    EXPECT_NE(dinamica.find("1. Tipo di calcolo. (ANALISI DINAMICA)."), std::string::npos) << dinamica;
    EXPECT_NE(pushover.find("1. Tipo di calcolo. (ANALISI STATICA NON LINEARE)."), std::string::npos) << pushover;
    for (const auto* t : {&statica, &dinamica, &pushover}) {
        EXPECT_NE(t->find("- delta termico;"), std::string::npos);
        EXPECT_EQ(t->find("- carichi utente;"), std::string::npos) << "three conditions only";
    }
    EXPECT_NE(statica.find("- forze statiche equivalenti al sisma."), std::string::npos);
    EXPECT_NE(statica.find("= C1 H3/4 = 0.390\n"), std::string::npos) << statica;
    EXPECT_NE(statica.find("Nel caso specifico il valore di TC è pari a: 0.52\n"), std::string::npos) << statica;
    EXPECT_NE(statica.find("Per le strutture in muratura C1 è pari a 0.050"), std::string::npos);
    EXPECT_NE(statica.find("FV = SdV (T1) Wtot"), std::string::npos) << statica;
    EXPECT_EQ(statica.find("analisi modale."), std::string::npos);
    EXPECT_NE(dinamica.find("L'analisi sismica è basata sulla teoria ed i concetti propri dell'analisi modale."),
              std::string::npos) << dinamica;
    EXPECT_NE(dinamica.find("(vedi punto 3.2.5 norma)."), std::string::npos);
    EXPECT_EQ(dinamica.find("Le forze sono computate"), std::string::npos);
    EXPECT_NE(pushover.find("curva di capacità"), std::string::npos) << pushover;
    EXPECT_NE(pushover.find("tabella 3.2.VI del punto 3.2.3.2.2 del D.M. 17/01/2018."), std::string::npos) << pushover;
    EXPECT_EQ(pushover.find("analisi modale."), std::string::npos);
}

// A record of the masonry program's archives (made here from the framed
// example's): under a non-linear static analysis the shorter chapter (the
// seismic combination's factors, the storeys with that program's use
// names, the serviceability tables, no ultimate or foundation tables);
// under a linear one the whole chapter.
TEST(RelazioneGenerale, CombinazioniDiUnArchivioDiMurature)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    p.r->extArch = "gvz";
    p.r->CarMat.UsatoCls = false;
    p.r->CarMat.UsatoMur = true;
    p.r->TipoAnalisiOriz = static_cast<nubrel::TTipoAnalisi>(2);
    auto c = p.Contesto();
    const std::string t = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "gvz.rtf");
    EXPECT_NE(t.find("Combinazioni di carico per elementi soggetti a sisma."), std::string::npos) << t;
    const auto& dg = p.modello->DatiGenModello;
    const auto k = LeggiCapitoloCombinazioni(t, *p.modello, *p.r);
    const auto cp = dg.getCoeffParziali(0, 0);
    EXPECT_EQ(k.righe.at("Struttura").front(), cp.G1s);
    EXPECT_EQ(k.righe.at("Struttura").size(), 2u) << "γG1s, γG2s: the seismic factors' table comes first";
    EXPECT_NE(t.find("\tPiano 1\tAbitazione\t0.7\t0.5\t0.3\t0.6\t0.5\t0.0"), std::string::npos) << t;
    // Masonry counts as the structure: the three serviceability families,
    // the model's values; nothing of the ultimate states, no foundations.
    for (int f : {2, 3, 4})
        EXPECT_EQ(k.combinazioni.count({f, 3}), 1u) << f;
    for (const auto& [chiave, n] : k.combinazioni) {
        EXPECT_GE(std::get<0>(chiave), 2) << "no ultimate combinations";
        EXPECT_EQ(std::get<1>(chiave), 3) << "no foundation tables";
    }
    for (const auto& x : k.celle)
        EXPECT_NEAR(x.valore, dg.GetValCombinazione(x.famiglia, x.gruppo, 0, x.comb, x.azione), 5e-3);
    EXPECT_FALSE(k.celle.empty());
    // Nothing of the materials in use: only the quasi-permanent line.
    p.r->CarMat.UsatoMur = false;
    const std::string nulla = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "gvz0.rtf");
    EXPECT_NE(nulla.find("Combinazioni quasi permanenti : "), std::string::npos);
    EXPECT_EQ(nulla.find("Combinazioni Caratteristiche: "), std::string::npos);
    EXPECT_EQ(nulla.find("Car. perm. strutt. (Gk1)"), std::string::npos);
    // A linear analysis of the same archive: the whole chapter.
    p.r->TipoAnalisiOriz = nubrel::TTipoAnalisi::Dinamica;
    const std::string lineare = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "gvz1.rtf");
    EXPECT_NE(lineare.find("Combinazioni per le verifiche allo Stato Limite di Salvaguardia della Vita"),
              std::string::npos);
}

// A report typed by hand (not imported) keeps the engineer's text.
TEST(RelazioneGenerale, CombinazioniScritteDallUtente)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    p.r->Importato = false;
    p.r->ConCarVal = ListaRighe({"Combinazioni secondo il D.M. 17/01/2018."}, cap::Testo);
    auto c = p.Contesto();
    const std::string t = TestoCombinazioni(c, p.cartelle.CartellaLavoro / "combinazioni.rtf");
    EXPECT_NE(t.find("Combinazioni secondo il D.M. 17/01/2018."), std::string::npos);
    EXPECT_EQ(t.find("Coefficienti di combinazione."), std::string::npos);
}

// The masonry tables: each masonry's mortar class and fvk0; the
// masonry program's existing-masonry table leaves both out ("-") for a
// masonry of an existing type only (riferimenti/relazione_materiali.py).
TEST(RelazioneGenerale, TabelleDelleMurature)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    using vantor2::TTipoMateriale;
    for (const char* ext : {"mvq", "gvz"}) {
        TEsempio p("esempio_muratura");
        p.r->extArch = ext;
        auto& ed = p.ed.Materiali;
        ed.Generico(TTipoMateriale::Muratura, 1) = {"Mattoni M12", 45.5f, 2.0f, 15000, 6000, 2.0f, 1800, true};
        ed.TaglioMuratura(1) = {0, 0.9f, false, 5};
        ed.Generico(TTipoMateriale::Muratura, 2) = {"Pietra esistente", 24, 1.3f, 12000, 4000, 3.0f, 1700, true};
        ed.TaglioMuratura(2) = {7, 0.6f, false, 3};
        auto c = p.Contesto();
        c.materiali[EM_Mur] = {"mattoni m12", "Pietra esistente"};
        const fs::path f = p.cartelle.CartellaLavoro / "mur.rtf";
        ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
        const std::string t = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
        const bool gvz = std::string(ext) == "gvz";
        EXPECT_NE(t.find("\tNome\tTipo\tMalta\t"), std::string::npos) << ext;
        EXPECT_EQ(Riga(t, "Mattoni M12"), (std::vector<std::string>{"-", "M 12", "2.00", "15000.00", "6000.00",
                                                                     "45.50", "2.00", "0.90", "1800.00"}))
            << ext;
        EXPECT_EQ(Riga(t, "Pietra esistente"),
                  (std::vector<std::string>{"Muratura in mattoni pieni e malta di calce", gvz ? "-" : "M 8", "3.00",
                                            "12000.00", "4000.00", "24.00", gvz ? "-" : "1.30", "0.60", "1700.00"}))
            << ext;
    }
}

// The thermal section of a winter case below ground, deeper than one
// metre: Test -3.0 as "%3d.0", Tin 20 in ΔTu = (-3 + 20)/2 - 10 = -1.5,
// and 20.0 printed as the interior temperature.
TEST(RelazioneGenerale, AzioneTermicaInvernoInterrato)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    auto& t = p.r->Azioni.AzTerm.RAzTerm;
    t.Stagione = 2;
    t.Interrato = true;
    t.Prof = 2;
    p.r->Azioni.StampaAzSism = false;
    OrdineCapitoli o;
    o.Codici[0] = 17;
    auto c = p.Contesto();
    const fs::path f = p.cartelle.CartellaLavoro / "termica.rtf";
    ASSERT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
    const std::string testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    EXPECT_NE(testo.find(" -3.0°C."), std::string::npos) << testo;
    EXPECT_NE(testo.find(" -1.5°C"), std::string::npos);
    EXPECT_NE(testo.find(" 20.0°C."), std::string::npos) << "the winter interior temperature ΔTu takes";
    EXPECT_EQ(testo.find(" 18.0°C."), std::string::npos);
    EXPECT_NE(testo.find("maggiore di un metro"), std::string::npos);
    EXPECT_NE(testo.find("Inverno"), std::string::npos);
    EXPECT_EQ(testo.find("Spettri di calcolo"), std::string::npos);
}

// The piles' bearing cell is the ratio to the factor the engineer asked:
// the check list names that factor beside "Carico", and says nothing of a
// factor no pile was checked against.
TEST(RelazioneGenerale, PaliColCoefficienteRichiesto)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    for (const float fattore : {1.3f, 0.0f}) {
        SCOPED_TRACE(fattore);
        TEsempio p("esempio_plinti");
        p.r->CarMat.UsatoCls = true;
        p.r->Elementi[ER_Pali] = true;
        p.r->SL.Verifiche[report::FR_Pali][report::SR_SLV][report::VR_CarLim].Eseguita = true;
        p.r->SL.Verifiche[report::FR_Pali][report::SR_SLV][report::VR_Taglio].Eseguita = true;
        p.r->SL.CoeffPortanzaPali = fattore;
        OrdineCapitoli o;
        o.Codici[0] = 37;
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "pali.rtf";
        ASSERT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
        const std::string testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
        EXPECT_NE(testo.find("Pali di fondazione - Verifiche SLV"), std::string::npos) << testo;
        EXPECT_NE(testo.find("Taglio"), std::string::npos);
        const bool nominato = testo.find("Carico (rapporto al coefficiente di sicurezza richiesto 1.30)") != std::string::npos;
        EXPECT_EQ(nominato, fattore > 0) << testo;
        EXPECT_NE(testo.find("Carico"), std::string::npos);
    }
}

// A family whose records could not be read when the summary was made says
// so under its list (piles, floors), instead of an empty list that reads as
// nothing checked; a family read prints no such line.
TEST(RelazioneGenerale, RecordGuastiDettiSottoLaLista)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    const std::string danneggiati =
        "Risultati delle verifiche danneggiati o non validi per questo modello: eseguire di nuovo le verifiche.";
    const std::string mancanti = "Risultati delle verifiche mancanti: eseguire di nuovo le verifiche.";
    struct TCaso {
        int codice;
        uint8_t pali, solai;
        std::string atteso;
    };
    const TCaso casi[] = {{37, report::TStatiLimite::RF_NonValidi, 0, danneggiati},
                          {37, report::TStatiLimite::RF_Letti, 0, ""},
                          {31, 0, report::TStatiLimite::RF_Mancanti, mancanti},
                          {32, 0, report::TStatiLimite::RF_Mancanti, mancanti}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.codice);
        TEsempio p("esempio_plinti");
        p.r->CarMat.UsatoCls = true;
        p.r->Elementi[ER_Pali] = true;
        p.r->Elementi[ER_Solai] = true;
        p.r->SL.StatoRecord[report::FR_Pali] = caso.pali;
        p.r->SL.StatoRecordSolai = caso.solai;
        OrdineCapitoli o;
        o.Codici[0] = caso.codice;
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "record_guasti.rtf";
        ASSERT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
        const std::string testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
        if (caso.atteso.empty()) {
            EXPECT_NE(testo.find("Pali di fondazione"), std::string::npos) << testo;
            EXPECT_EQ(testo.find("Risultati delle verifiche"), std::string::npos) << testo;
        } else {
            EXPECT_NE(testo.find(caso.atteso), std::string::npos) << testo;
        }
    }
}

// Timber-concrete floors have no tick among the floor kinds: the floors'
// SLV list names them whenever their slot holds the floor module's cells,
// with the checks those cells hold, in the summary table's words; nothing
// without cells; the name alone over the note when the records are unread.
TEST(RelazioneGenerale, SolaioLegnoCalcestruzzoNellElencoDeiSolai)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    const std::string nome = "SOLAIO COMPOSTO LEGNO-CALCESTRUZZO";
    const std::string mancanti = "Risultati delle verifiche mancanti: eseguire di nuovo le verifiche.";
    struct TCaso {
        bool celle;
        uint8_t stato;
        std::vector<std::string> righe; // after the name, in order; empty: no name
    };
    const TCaso casi[] = {
        {false, 0, {}},
        {true, report::TStatiLimite::RF_Mancanti, {mancanti}},
        {true, 0, {"Fase 2 - Flessione", "Fase 2 - Taglio", "Deformabilità S.L.E. - Caratteristiche"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.righe.size());
        TEsempio p("esempio_plinti");
        p.r->CarMat.UsatoCls = true;
        p.r->Elementi[ER_Solai] = true;
        p.r->Solaio.fill(99);
        p.r->SL.StatoRecordSolai = caso.stato;
        auto& sm = p.r->SL.SolaiModulo[13];
        sm = {};
        p.r->SL.EsitiSolai[13] = {};
        if (caso.celle) {
            for (const std::size_t k : {2u, 3u, 8u}) {
                sm.DatiSolaio.Set<float>(12 * k, 1.5f);
                sm.DatiSolaio.Set<float>(12 * k + 4, 3.0f);
                sm.DatiSolaio.Set<uint8_t>(12 * k + 8, 1);
            }
            p.r->SL.EsitiSolai[13].Superati = 1;
        }
        OrdineCapitoli o;
        o.Codici[0] = 31;
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "legno_cls.rtf";
        ASSERT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
        const std::string testo = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
        ASSERT_NE(testo.find("Solai a trave continua - Verifiche SLV"), std::string::npos) << testo;
        auto pos = testo.find(nome);
        EXPECT_EQ(pos != std::string::npos, !caso.righe.empty()) << testo;
        for (const auto& riga : caso.righe) {
            pos = testo.find(riga, pos);
            ASSERT_NE(pos, std::string::npos) << riga << "\n" << testo;
        }
        if (caso.stato != 0)
            EXPECT_EQ(testo.find("Fase 2 - Flessione"), std::string::npos) << testo;
        if (std::getenv("MOVRA_TIENI_PROVE") && caso.celle && caso.stato == 0)
            fs::copy_file(f, fs::path(MOVRA_TEST_TMP) / "elenco_solai_legno_cls.rtf",
                          fs::copy_options::overwrite_existing);
    }
}

// The annexes numbered from 1 over the ticked entries, "Altro" standing
// for the user's own list; a typed analysis text as its own chapter only
// when the data were not imported and the text holds a line.
TEST(RelazioneGenerale, AllegatiETestiLiberi)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    auto& a = p.r->Allegati;
    a.NumListaForn = 7;
    a.NomeTipoListaForn = {"Relazione di calcolo", "Relazione sulle fondazioni", "Relazioni sui materiali",
                           "Relazione geologica", "Disegni architettonici", "Disegni esecutivi", "Altro"};
    a.TipoListaForn = {true, false, false, true, false, false, true};
    a.NumListaUtente = 2;
    a.NomeTipoListaUtente = {"Tavola 1", "Tavola 2"};
    OrdineCapitoli o;
    o.Codici[0] = 48;
    o.Codici[1] = 41;
    p.r->TipoAnalisi = ListaRighe({"Analisi dinamica lineare."}, cap::Testo);
    auto scrivi = [&] {
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "allegati.rtf";
        EXPECT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
        return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    };
    p.r->Importato = false;
    std::string t = scrivi();
    EXPECT_NE(t.find("1) Relazione di calcolo\n2) Relazione geologica\n3) Tavola 1\n4) Tavola 2\n"), std::string::npos) << t;
    EXPECT_NE(t.find("2. Tipo di Analisi."), std::string::npos);
    EXPECT_NE(t.find("Analisi dinamica lineare."), std::string::npos);
    // "Altro" alone with an empty user list: no numbered line.
    a.TipoListaForn = {false, false, false, false, false, false, true};
    a.NumListaUtente = 0;
    p.r->TipoAnalisi = ListaRighe({}, cap::Testo);
    t = scrivi();
    EXPECT_EQ(t.find("1) "), std::string::npos);
    EXPECT_EQ(t.find("Tipo di Analisi."), std::string::npos) << "an empty text box writes no chapter";
}

// The declaration of responsibility: the object's lines joined as they are,
// the client and the designer, one row per topic, the place and the
// report's date; a file that cannot be created writes nothing.
TEST(DichiarazioneResponsabilita, LetteraETabella)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    p.r->Oggetto = {std::string(73, 'a'), std::string(73, 'b'), std::string(73, 'c'), ""};
    p.r->Imp.Data = 46023;  // 01/01/2026
    p.r->Sogg.Progettista = "Ing. Rossi";
    p.resp.Committente[5] = p.resp.Progettista[5] = true;
    auto c = p.Contesto();
    const fs::path f = p.cartelle.CartellaLavoro / "Archivio.rgc.Responsabilità.rtf";
    ASSERT_TRUE(ScriviDichiarazioneResponsabilita(c, f));
    const std::string t = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    EXPECT_NE(t.find("OGGETTO: Dichiarazione di Responsabilità. " + std::string(73, 'a') + std::string(73, 'b') +
                     std::string(73, 'c')),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Esempio, residente a"), std::string::npos);
    EXPECT_NE(t.find("Ing. Rossi, residente a"), std::string::npos);
    EXPECT_NE(t.find("in qualità di Progettista dell'opera in oggetto."), std::string::npos);
    EXPECT_NE(t.find("L'Aquila, li 01/01/2026"), std::string::npos);
    EXPECT_NE(t.find("\tAzioni di calcolo\tX\tX\n"), std::string::npos);
    EXPECT_NE(t.find("\tVita nominale e classe d'uso\tX\t\n"), std::string::npos);
    EXPECT_NE(t.find("\tVerifiche strutturali\t\tX\n"), std::string::npos);
    EXPECT_NE(t.find("\tModello di calcolo\t\t\n"), std::string::npos);
    EXPECT_FALSE(ScriviDichiarazioneResponsabilita(c, p.cartelle.CartellaLavoro / "manca" / "x.rtf"));
}

// The spectra's picture: the four curves in their colours, the highest
// plateau (SLC, the longest return period) touching the top of the plot.
TEST(RelazioneGenerale, GraficoDegliSpettri)
{
    TEsempio p("esempio");
    const auto b = GraficoSpettriGenerale(SpettriRelazione(*p.r), 1);
    ASSERT_EQ(b.Width(), 400);
    ASSERT_EQ(b.Height(), 335);
    int rossi = 0, blu = 0, verdi = 0, neriInAlto = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 41; x < b.Width(); ++x) {
            const auto c = b.Pixel(x, y);
            rossi += c == vantor::clRed;
            blu += c == vantor::clBlue;
            verdi += c == vantor::clGreen;
            neriInAlto += y == 15 && c == vantor::clBlack;
        }
    EXPECT_GT(rossi, 300);
    EXPECT_GT(blu, 300);
    EXPECT_GT(verdi, 300);
    EXPECT_GT(neriInAlto, 5);
}

// The parameters behind a behaviour factor worked out by the model: the
// kind of structure in the construction panel's words (a masonry building
// was printed "Acciaio/C.A.", a steel and concrete one with nothing), a
// concrete structure's typology from the model's code; a factor given as a
// number (no q0) has none.
TEST(RelazioneGenerale, ParametriDelFattoreDiStruttura)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TContestoStampa c;
    c.r = r.get();
    cartella_prova::TCartellaProva d("fattore_struttura");
    const fs::path f = d / "q.rtf";
    auto testo = [&](const nubrel::TDatiCalcoloQ& q) {
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaParametriFattoreStrutturaGenerale(c, q);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        // Tabs and line ends as one blank (unrtf ends the line at a tab stop).
        return std::regex_replace(
            EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8"),
            std::regex("[ \t\n]+"), " ");
    };
    nubrel::TDatiCalcoloQ q;
    q.q0 = 3.9f, q.KR = 1, q.KW = 1, q.AlfaUSuAlfa1 = 1.3f, q.Regolare = 1, q.Tipologia = 0;
    r->TipoCostr.indTipoStrutt = 0;
    const std::string ca = testo(q);
    for (const char* riga : {"Tipo Struttura : C.A. ", "Regolarità in elevazione : SI ",
                             "Tipologia Strutturale : Strutture a telaio, a pareti accoppiate, miste ",
                             "u / ?1 : 1.30 ", "Kr : 1.00 ", "q0 : 3.90 "})
        EXPECT_NE(ca.find(riga), std::string::npos) << riga << "\n" << ca;
    // The plan's regularity only as the global checks found it.
    EXPECT_EQ(ca.find("Regolarità in pianta"), std::string::npos) << "not known: not printed\n" << ca;
    for (const auto& [regolarita, riga] : {std::pair{int8_t{1}, "Regolarità in elevazione : SI Regolarità in pianta : SI "},
                                           std::pair{int8_t{0}, "Regolarità in elevazione : SI Regolarità in pianta : NO "}}) {
        r->RegolaritaPianta = regolarita;
        const std::string t = testo(q);
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    }
    r->RegolaritaPianta = -1;
    r->TipoCostr.indTipoStrutt = 3;
    q.q0 = 2.0f, q.Tipologia = 1;
    const std::string mur = testo(q);
    EXPECT_NE(mur.find("Tipo Struttura : Muratura "), std::string::npos) << mur;
    EXPECT_EQ(mur.find("Tipologia Strutturale"), std::string::npos) << "the concrete typologies only";
    r->TipoCostr.indTipoStrutt = 4;
    EXPECT_NE(testo(q).find("Tipo Struttura : Acciaio/C.A. "), std::string::npos);
    q.q0 = 0;
    EXPECT_EQ(testo(q).find("Calcolato"), std::string::npos);
}

// The damage-limit chapter prints the drift limit the check used: the
// designer's own figure only for infills designed not to be damaged (third
// item under the 2018 code, second under the 2008 one), the code's figure
// of the kind otherwise, and two thirds of it at the operational state
// (NTC 2018 §7.3.6.1, NTC 2008 §7.3.7.2; riferimenti/limite_danno_relazione.py).
TEST(RelazioneGenerale, LimiteDiDannoDelTipoDiTamponamento)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    cartella_prova::TCartellaProva d("limite_danno");
    const fs::path f = d / "sld.rtf";
    struct TCaso {
        vantor::TNormativa normativa;
        const char *codice, *vallim, *limite, *slo;
        bool tamponamenti;
    };
    const TCaso casi[] = {
        {vantor::TNormativa::DM2018, "10", "12.50", "12.50", "0.0125", true},
        {vantor::TNormativa::DM2018, "10", "12,5", "12.5", "0.0125", true},
        {vantor::TNormativa::DM2018, "7.5", "7.5", "7.5", "0.0075", false},
        // An older record kept the preferences' figure beside every kind.
        {vantor::TNormativa::DM2018, "2", "7.50", "2", "0.0020", false},
        {vantor::TNormativa::DM2008, "10", "8.00", "8.00", "0.0080", true},
        {vantor::TNormativa::DM2008, "5", "7.50", "5", "0.0050", false},
    };
    for (const auto& k : casi) {
        auto r = std::make_unique<TOvrum>();
        TEditoriRelazione ed;
        InizializzaRelazione(*r, k.normativa, &ed.Materiali);
        ImpostazioniDefault(*r, "/opt/movra/Movra");
        r->SLD.EseguiVerifica = true;
        r->indiceClasse = 2;
        r->SLD.IndiceTamp = k.codice;
        r->SLD.ValLim = k.vallim;
        for (const auto& v : VociValoreLimiteSLD(k.normativa))
            if (v.codice == k.codice)
                r->SLD.DescrValLim = v.testo;
        r->SLD.NumTamp = 1;
        r->SLD.NomeTamp[0] = "Laterizio";
        TContestoStampa c;
        c.r = r.get();
        ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaCapStatoLimiteDanno(c);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = std::regex_replace(
            EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8"),
            std::regex("[ \t\n]+"), " ");
        const std::string caso = std::string(k.codice) + "/" + k.vallim;
        EXPECT_NE(t.find(std::string("pari al ") + k.limite + " per mille."), std::string::npos) << caso << "\n" << t;
        EXPECT_NE(t.find(std::string("(2/3) ") ), std::string::npos) << caso << "\n" << t;
        EXPECT_NE(t.find(std::string(k.slo) + " h"), std::string::npos) << caso << "\n" << t;
        EXPECT_EQ(t.find("Il numero dei tamponamenti usati") != std::string::npos, k.tamponamenti) << caso << "\n" << t;
    }
}

// A too long object asks before anything is written; "No" leaves the old
// document untouched.
TEST(RelazioneGenerale, OggettoTroppoLungo)
{
    TEsempio p("esempio");
    p.r->Imp.indiceCar = 1;  // Courier New: 330 characters
    p.r->Oggetto = ListaRighe(std::vector<std::string>(5, std::string(66, 'x')), cap::Oggetto);
    auto c = p.Contesto();
    const fs::path f = p.cartelle.CartellaLavoro / "vecchio.rtf";
    std::ofstream(f) << "vecchio";
    int domande = 0;
    auto no = [&](const std::string& t) {
        ++domande;
        EXPECT_EQ(t, "Il testo del'Oggetto è troppo lungo e verrà troncato! Continuare?");
        return false;
    };
    EXPECT_EQ(CreaRelazione(c, f, {}, no, false), TEsitoRelazione::Creata) << "330 characters: no question";
    EXPECT_EQ(domande, 0);
    std::ofstream(f) << "vecchio";
    p.r->Oggetto.insert(p.r->Oggetto.begin(), "y");
    EXPECT_EQ(CreaRelazione(c, f, {}, no, false), TEsitoRelazione::Annullata);
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(EseguiComando("cat '" + f.string() + "'"), "vecchio");
}

namespace {
void Validazione(TOvrum& r, bool trave, bool pilastro);
} // namespace

// LibreOffice opens the general report of each example and converts it,
// and the materials document of the masonry example with every kind ticked
// (the framed example's with a validated beam and column and two storeys
// of the run's weights, riferimenti/pesi_piani_telaio.py).
TEST(RelazioneGenerale, ConvertitaDaLibreOffice)
{
    if (!ProgrammaPresente("soffice"))
        GTEST_SKIP() << "LibreOffice non installato";
    cartella_prova::TCartellaProva dir;
    std::string file;
    const char* esempi[] = {"esempio", "esempio_pareti", "esempio_esistente", "esempio_muratura", "esempio_plinti"};
    for (const char* n : esempi) {
        TEsempio p(n);
        if (std::string(n) == "esempio")
            Validazione(*p.r, true, true);
        // The engineer's norms and one factor of the check summary.
        p.r->Normative = ListaRighe({"D.M. 17/01/2018"}, cap::Testo);
        p.r->SL.AssegnaVerifica(report::FR_TraveCA, report::SR_SLV, report::VR_FlessComp, 7.77f);
        auto c = p.Contesto();
        if (std::string(n) == "esempio")
            c.calcolo = TDatiCalcoloGenerale{{{30375, 0, 0, 30375}, {66375, 48400, 5400, 120175}}, true, 0.42, 0.45};
        const fs::path f = dir / (std::string(n) + ".rtf");
        ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
        file += " '" + f.string() + "'";
    }
    {
        TEsempio p("esempio");
        auto c = p.Contesto();
        const fs::path f = dir / "dichiarazione.rtf";
        ASSERT_TRUE(ScriviDichiarazioneResponsabilita(c, f));
        file += " '" + f.string() + "'";
    }
    {
        TEsempio p("esempio_muratura");
        p.r->CarMat.UsatoCls = p.r->CarMat.UsatoAccCarp = p.r->CarMat.UsatoLegno = p.r->CarMat.UsatoMur = true;
        auto c = p.Contesto();
        const fs::path f = dir / "materiali.rtf";
        ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false, TDocumentoRelazione::Materiali),
                  TEsitoRelazione::Creata);
        file += " '" + f.string() + "'";
    }
    const std::string out = EseguiComando("cd '" + dir.Percorso().string() + "' && HOME='" + dir.Percorso().string() +
                                          "' timeout 300 soffice -env:UserInstallation=file://" +
                                          (dir / "profilo").string() + " --headless --convert-to txt:Text" + file +
                                          " 2>&1; echo esito=$?");
    EXPECT_NE(out.find("esito=0"), std::string::npos) << out;
    for (const char* n : esempi) {
        const fs::path t = dir / (std::string(n) + ".txt");
        ASSERT_TRUE(fs::exists(t)) << n << "\n" << out;
        const std::string testo = EseguiComando("cat '" + t.string() + "'");
        EXPECT_NE(testo.find("Azioni sulla struttura."), std::string::npos) << n;
        EXPECT_NE(testo.find("Accelerazione sismica"), std::string::npos) << n;
        for (const char* t : {"Normative di Riferimento.", "D.M. 17/01/2018", "Descrizione modello strutturale.",
                              "Verifiche Geotecniche.", "L'approccio progettuale scelto",
                              "Combinazioni di carico adottate.", "Car. perm. strutt. (Gk1)"})
            EXPECT_NE(testo.find(t), std::string::npos) << n << ": " << t;
        // The existing building is assessed by PGA: its summary is that
        // assessment's, the chapter is not written.
        const bool riassunto = std::string(n) != "esempio_esistente";
        for (const char* t : {"Riassunto dei Risultati.", "Riassunto Risultati Verifiche.", "COEFF. SIC. MIN",
                              "S.L.V. - Flessione Composta", "7.77"})
            EXPECT_EQ(testo.find(t) != std::string::npos, riassunto) << n << ": " << t;
        EXPECT_EQ(testo.find("D I C H I A R A") != std::string::npos, std::string(n) == "esempio") << n;
        EXPECT_EQ(testo.find("66375.00") != std::string::npos, std::string(n) == "esempio") << n;
    }
    EXPECT_NE(EseguiComando("cat '" + (dir / "dichiarazione.txt").string() + "'").find("I SOTTOSCRITTI:"),
              std::string::npos);
    const std::string materiali = EseguiComando("cat '" + (dir / "materiali.txt").string() + "'");
    for (const char* t : {"Opere di nuova costruzione", "Elementi per muratura.", "Prove sui materiali."})
        EXPECT_NE(materiali.find(t), std::string::npos) << t;
}

// A chapter's title on its filled band, as LibreOffice prints it: the
// title's glyphs are dark on the band's colour (a band drawn as a shape
// lay in front of the title and covered it whole).
TEST(RelazioneGenerale, TitoloDelCapitoloSopraLaFascia)
{
    if (!ProgrammaPresente("soffice") || !ProgrammaPresente("pdftoppm") || !ProgrammaPresente("pdftotext"))
        GTEST_SKIP() << "LibreOffice o poppler non installati";
    TEsempio p("esempio");
    ASSERT_TRUE(p.r->Imp.PresTB);
    OrdineCapitoli o;
    o.Codici[0] = 1; // "Oggetto"
    auto c = p.Contesto();
    const fs::path dir = p.cartelle.CartellaLavoro;
    const fs::path f = dir / "fascia.rtf";
    ASSERT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
    const std::string out = EseguiComando("cd '" + dir.string() + "' && HOME='" + dir.string() +
                                          "' timeout 300 soffice -env:UserInstallation=file://" +
                                          (dir / "profilo").string() + " --headless --convert-to pdf '" + f.string() +
                                          "' 2>&1; echo esito=$?");
    ASSERT_NE(out.find("esito=0"), std::string::npos) << out;
    const fs::path pdf = dir / "fascia.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << out;
    // The title's last place in the text (the contents list names it first)
    // and its page.
    const std::string bbox = EseguiComando("pdftotext -bbox '" + pdf.string() + "' -");
    const auto k = bbox.rfind(">Oggetto.</word>");
    ASSERT_NE(k, std::string::npos) << bbox;
    int pagina = 0;
    for (auto q = bbox.find("<page "); q != std::string::npos && q < k; q = bbox.find("<page ", q + 1)) ++pagina;
    const auto w = bbox.rfind("<word ", k);
    auto coord = [&](const char* nome) {
        const auto a = bbox.find(std::string(nome) + "=\"", w);
        return std::stod(bbox.substr(a + std::strlen(nome) + 2));
    };
    // 144 dpi: two pixels a point.
    const int x0 = static_cast<int>(coord("xMin") * 2), y0 = static_cast<int>(coord("yMin") * 2);
    const int x1 = static_cast<int>(coord("xMax") * 2), y1 = static_cast<int>(coord("yMax") * 2);
    ASSERT_GT(x1 - x0, 20);
    ASSERT_GT(y1 - y0, 10);
    const std::string pag = std::to_string(pagina);
    ASSERT_EQ(std::system(("pdftoppm -r 144 -f " + pag + " -l " + pag + " -x " + std::to_string(x0) + " -y " +
                           std::to_string(y0) + " -W " + std::to_string(x1 - x0) + " -H " + std::to_string(y1 - y0) +
                           " -singlefile '" + pdf.string() + "' '" + (dir / "titolo").string() + "'")
                              .c_str()),
              0);
    std::ifstream in(dir / "titolo.ppm", std::ios::binary);
    std::string magia;
    int larg = 0, alt = 0, massimo = 0;
    in >> magia >> larg >> alt >> massimo;
    in.get();
    ASSERT_EQ(magia, "P6");
    ASSERT_GT(larg * alt, 0);
    std::vector<unsigned char> px(static_cast<std::size_t>(larg) * static_cast<std::size_t>(alt) * 3);
    in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
    ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(px.size()));
    // The band's colour (0xEFD3C6 as the settings store it, blue first)
    // and the title's dark glyphs, both in the title's box.
    const auto colore = static_cast<vantor::TColor>(p.r->Imp.ColoreRiemp);
    const int rb = colore & 0xFF, gb = (colore >> 8) & 0xFF, bb = (colore >> 16) & 0xFF;
    // The middle half of the box's height only: the band's dark outline
    // runs along its top and bottom.
    std::size_t scuri = 0, fascia = 0, n = 0;
    for (int y = alt / 4; y < alt - alt / 4; ++y)
        for (int x = 0; x < larg; ++x, ++n) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(larg) + static_cast<std::size_t>(x)) * 3;
            const int r = px[i], g = px[i + 1], b = px[i + 2];
            if (r + g + b < 3 * 100) ++scuri;
            if (std::abs(r - rb) <= 8 && std::abs(g - gb) <= 8 && std::abs(b - bb) <= 8) ++fascia;
        }
    EXPECT_GT(scuri, n / 20) << "il titolo non si legge: " << scuri << " pixel scuri su " << n;
    EXPECT_GT(fascia, n / 5) << "la fascia manca sotto il titolo: " << fascia << " su " << n;
}

// No title of the report ends a page alone: every chapter and section
// title (the contents list's entries) stays on the page of what follows
// it, with the two blank lines under it; the chapters' text does not.
TEST(RelazioneGenerale, TitoliTenutiConIlTestoCheSegue)
{
    TEsempio p("esempio");
    auto c = p.Contesto();
    const fs::path f = p.cartelle.CartellaLavoro / "tieni.rtf";
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
    std::ifstream in(f, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto proprieta = [&](const std::string& testo) {
        const auto k = rtf.find(testo);
        if (k == std::string::npos) return std::string("assente");
        const auto a = rtf.rfind("\\pard", k);
        return rtf.substr(a, k - a);
    };
    EXPECT_NE(proprieta("Oggetto.}").find("\\keepn"), std::string::npos);
    EXPECT_EQ(proprieta("Edificio per civile abitazione").find("\\keepn"), std::string::npos);
    const vantor::RtfDocumento d = vantor::LeggiDocumentoRtf(rtf);
    int titoli = 0, corpo = 0;
    int dopoTitolo = 0; // blank lines still to be kept under the last title
    for (const auto& b : d.blocchi) {
        const auto* q = std::get_if<vantor::RtfParagrafo>(&b);
        if (!q) {
            dopoTitolo = 0;
            continue;
        }
        std::string t;
        for (const auto& e : q->elementi)
            if (const auto* r = std::get_if<vantor::RtfRun>(&e)) t += r->testo;
        const bool vuoto = t.find_first_not_of(" \t") == std::string::npos;
        if (q->livelloSommario > 0) {
            ++titoli;
            EXPECT_TRUE(q->tieniConSeguente) << t;
            dopoTitolo = 2;
        } else if (dopoTitolo > 0 && vuoto) {
            EXPECT_TRUE(q->tieniConSeguente) << "riga vuota sotto un titolo";
            --dopoTitolo;
        } else {
            dopoTitolo = 0;
            if (!vuoto && !q->tieniConSeguente) ++corpo;
        }
    }
    EXPECT_GT(titoli, 20);
    EXPECT_GT(corpo, 5 * titoli);
}

// ---------------------------------------------------------------------------
// The acceptability judgement

namespace {

// A beam and a column validated as the check run stores them: the hand
// parts already times their coefficients, the solver's parts plain, the
// differences as the run takes them (riferimenti/giudizio_accettabilita.py).
void Validazione(TOvrum& r, bool trave, bool pilastro)
{
    auto& t = r.SL.datiValid_Trave;
    t = {};
    t.Eseguita = trave;
    t.Fi = 3;
    t.Ff = 7;
    t.PesoTrave = 250;
    t.ScalaSx = {.Presente = true, .CPerm = 110, .PProprio = 210, .CEsercizio = 400, .ITram = 0, .PBalaustra = 99};
    t.BalconeSx = {.Presente = true, .CPerm = 90, .PProprio = 180, .CEsercizio = 240, .ITram = 0, .PBalaustra = 60};
    t.SolaioDx = {.Presente = true, .CPerm = 150, .PProprio = 320, .CEsercizio = 200, .ITram = 80};
    t.G1 = 1200, t.G2 = 800, t.Q = 600;
    t.GamG1 = 1.3f, t.GamG2 = 1.5f, t.GamQ = 1.5f;
    t.ltrave = 650;
    t.MG1 = 5492.5f, t.MG2 = 4225, t.MQ = 3168.75f, t.MInc = 12886.25f;
    t.TG1 = 5070, t.TG2 = 3900, t.TQ = 2925, t.TInc = 11895;
    t.MMovraG1 = 4000, t.MMovraG2 = 2700, t.MMovraQ = 2050, t.MMovraTOT = 12325;
    t.TMovraG1 = 3700, t.TMovraG2 = 2500, t.TMovraQ = 1900, t.TMovraTOT = 11410;
    t.DiffMom = report::DifferenzaRelativaValidazione(t.MMovraTOT, t.MInc);
    t.DiffTag = report::DifferenzaRelativaValidazione(t.TMovraTOT, t.TInc);
    auto& p = r.SL.datiValid_Pilastro;
    p = {};
    p.Eseguita = pilastro;
    p.Filo = 5;
    p.MatIndAste = {{}, {4, 7}, {9}};
    p.VetTipiCarico = {{}, {.Presente = true, .CPerm = 3000, .PProprio = 9000, .CEsercizio = 4500, .ITram = 1500},
                       {.Presente = true, .CPerm = 2500, .PProprio = 7000, .CEsercizio = 3000, .ITram = 1000}};
    p.VetPesiG1 = {0, 20000, 15000};
    p.VetPesiG2 = {0, 8000, 6000};
    p.VetPesiQ = {0, 6000, 4000};
    p.PesoPil = {0, 1200, 1000};
    p.VetForze = {0, 3000, 5000};
    p.psi2 = {0, 0.3f, 0.3f};
    p.GamG1 = 1.3f, p.GamG2 = 1.5f, p.GamQ = 1.5f;
    p.HCol = 300, p.AreaSez = 1600;
    p.NPiede = 84360, p.FTesta = 8000, p.MPiede = 12000;
    p.NMovraG1 = 37000, p.NMovraG2 = 13500, p.NMovraQ = 9800, p.NMovraTOT = 83050;
    p.MMovraX = 11200, p.MMovraY = -3000, p.MMovraTOT = 11200;
    p.DiffMom = report::DifferenzaRelativaValidazione(p.MMovraTOT, p.MPiede);
    p.DiffNorm = report::DifferenzaRelativaValidazione(p.NMovraTOT, p.NPiede);
    r.SL.stampaT1 = true;
    r.SL.dx = 0.01234f, r.SL.T1x = 0.22217f, r.SL.dy = 0.02f, r.SL.T1y = 0.28284f;
    r.ValTravePiano = "Piano 2";
    r.ValPilPiano = "Piano 1";
    r.NomePianoTraviConv = {"", "Piano 1", "Piano 2"};
    r.NodoInTraviConv = {{}, {1, 2}, {6}};
    r.NodoFinTraviConv = {{}, {2, 3}, {8}};
    r.Sogg.Qual_Calc = "Ing.";
    r.Sogg.Calcolatore = "Mario Rossi";
}

std::string TestoGiudizio(const fs::path& f)
{
    return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
}

// The text with every run of blanks, tabs and line ends as one blank
// (unrtf ends the line at a tab stop).
std::string Compatta(const std::string& s)
{
    return std::regex_replace(s, std::regex("[ \t\n]+"), " ");
}

} // namespace

// The chapter alone, for a beam and a column, only the column, and
// neither: every load and solver figure as the record holds it, each
// combination line adding up, the differences and the simplified period
// as the script gives them, and without the run's results no storey
// table and one line where the solver's periods would stand; with neither
// member one line and no declaration.
TEST(RelazioneGenerale, GiudizioAccettabilita)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    struct TCaso {
        bool trave, pilastro;
        std::vector<std::string> presenti, assenti;
        std::vector<const char*> combinazioni;  // regexes over the compacted text
    };
    const std::vector<std::string> giudizio = {"GIUDIZIO MOTIVATO DI ACCETTABILITÀ DEI RISULTATI", "D I C H I A R A",
                                               "progettista strutturale Ing. Mario Rossi, con la presente"};
    const std::vector<std::string> trave = {
        "- Peso trave : 250.00daN/m", "- Pannello scala sinistro: ", "- Peso proprio : 210.00daN/m",
        "- Pannello balcone sinistro: ", "- Peso balaustra : 60.00daN/m", "- Pannello solaio destro: ",
        "- Incidenza tramezzi : 80.00daN/m", "Carichi permanenti strutturali G1 : 1200.00daN/m",
        "Carichi permanenti non strutturali G2 : 800.00daN/m", "Carichi d'esercizio Q : 600.00daN/m",
        "Lunghezza trave : 6.50 m", "Momento : 4.55 %", "Taglio : 4.25 %",
        "una trave incastrata agli estremi del livello \"Piano 2\" posta ai fili 3 e 7 della struttura"};
    const std::vector<std::string> pilastro = {
        "Piano \"Piano 1\" : - 4 (Fili1-2) - 7 (Fili2-3)", "Piano \"Piano 2\" : - 9 (Fili6-8)",
        "- Carichi area influenza piano: \"Piano 2\": ", "- Carico totale da Peso proprio : 7000.00daN",
        "- Carico totale da Peso balaustra : 0.00daN", "Colonna Piano \"Piano 1\" : 1200.00 daN",
        "Piano \"Piano 2\" : 15000.00 daN", "Piano \"Piano 2\" : 0.30", "Piano \"Piano 2\" : 5000.00 daN",
        "- Altezza colonna : 3.00 m", "- Area sezione colonna : 0.16 m²", "Ft: 8000.00 daN",
        "Mp = ql/2 = 12000.00 daNm", "= 84360.00 daN", "Mx : 11200.00 daNm", "My : -3000.00 daNm",
        "Momento di confronto : 11200.00 daNm", "Momento : 7.14 %", "Sforzo normale : 1.58 %",
        "d laterale elastico del punto più alto dell'edificio : 0.01234 m", "edificio : 0.02000 m"};
    auto unisci = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const TCaso casi[] = {
        {true, true,
         unisci(unisci(unisci(trave, pilastro), giudizio),
                {"singoli elementi monodimensionali", "Come per la trave, le sollecitazione così ottenute",
                 "calcolato dal software : non disponibile (il calcolo non ha fornito i modi di vibrare della "
                 "struttura)"}),
         {"Pannello scala destro", "Pannello balcone destro", "99.00", "Peso tamponamento",
          "un elemento monodimensionale", "Non è stato eseguito", "Imp. Reale", "software : 0.000"},
         {R"(1.30 \S+ 4225.00 \+ 1.50 \S+ 2816.67 \+ 1.50 \S+ 2112.50 = 12886.25 daNm)",
          R"(1.30 \S+ 3900.00 \+ 1.50 \S+ 2600.00 \+ 1.50 \S+ 1950.00 = 11895.00 daN\b)",
          R"(1.30 \S+ 4000.00 \+ 1.50 \S+ 2700.00 \+ 1.50 \S+ 2050.00 = 12325.00 daNm)",
          R"(1.30 \S+ 3700.00 \+ 1.50 \S+ 2500.00 \+ 1.50 \S+ 1900.00 = 11410.00 daN\b)",
          R"(1.30 \S+ 37000.00 \+ 1.50 \S+ 13500.00 \+ 1.50 \S+ 9800.00 = 83050.00 daN\b)",
          R"(formula 2 \S*d : 0.222 s)", R"(formula 2 \S*d : 0.283 s)"}},
        {false, true, unisci(unisci(pilastro, giudizio), {"un elemento monodimensionale", "Le sollecitazione così"}),
         {"Peso trave", "singoli elementi monodimensionali", "Come per la trave", "Non è stato eseguito"},
         {R"(1.30 \S+ 37000.00 \+ 1.50 \S+ 13500.00 \+ 1.50 \S+ 9800.00 = 83050.00 daN\b)"}},
        {false, false, {"Giudizio motivato di accettabilità dei risultati.",
                        "Non è stato eseguito alcun calcolo di validazione dei risultati."},
         unisci(giudizio, {"elemento monodimensional", "Peso trave", "ambito degli obblighi", "Travi convergenti"}), {}},
    };
    for (const auto& k : casi) {
        TEsempio p("esempio");
        Validazione(*p.r, k.trave, k.pilastro);
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "giudizio.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaGiudizioAccettabilita(c, p.r->Sogg.Qual_Calc, p.r->Sogg.Calcolatore, "1.0", k.trave, k.pilastro);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        const std::string t = Compatta(TestoGiudizio(f));
        const std::string caso = std::string(k.trave ? "trave " : "") + (k.pilastro ? "pilastro" : "nessuno");
        for (const auto& s : k.presenti)
            EXPECT_NE(t.find(s), std::string::npos) << caso << ": " << s;
        for (const auto& s : k.assenti)
            EXPECT_EQ(t.find(s), std::string::npos) << caso << ": " << s;
        for (const char* e : k.combinazioni)
            EXPECT_TRUE(std::regex_search(t, std::regex(e))) << caso << ": " << e;
    }
}

// Code 46 in the driver: written for this program's archives that carry a
// validation, left out without one and for the other archive kinds.
TEST(RelazioneGenerale, GiudizioNellOrdineDeiCapitoli)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    const struct {
        const char* ext;
        bool trave, pilastro, scritto;
    } casi[] = {{"mvq", true, false, true}, {"mvq", false, false, false}, {"gvz", true, true, false}};
    OrdineCapitoli o;
    o.Codici[0] = 1;
    o.Codici[1] = 46;
    for (const auto& k : casi) {
        TEsempio p("esempio");
        Validazione(*p.r, k.trave, k.pilastro);
        p.r->extArch = k.ext;
        p.r->Imp.PresIntest = false;
        auto c = p.Contesto();
        const fs::path f = p.cartelle.CartellaLavoro / "ordine.rtf";
        ASSERT_EQ(CreaRelazione(c, f, o, {}, false), TEsitoRelazione::Creata);
        const auto titoli = Capitoli(TestoGiudizio(f));
        const bool c2 = std::find(titoli.begin(), titoli.end(),
                                  "2. Giudizio motivato di accettabilità dei risultati") != titoli.end();
        EXPECT_EQ(c2, k.scritto) << k.ext << " " << k.trave << k.pilastro;
    }
}

// The context of a run from the report window: the materials the record
// uses, of the kinds ticked only; the title colour of the print settings;
// the pictures left out told under one heading.
TEST(ContestoStampa, DallaFinestraDellaRelazione)
{
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    ed.Materiali.Cls(1).Nome = "C25/30";
    ed.Materiali.Cls(2).Nome = "C30/37";
    ed.Materiali.AcciaioArm(1).Nome = "B450C";
    r->UsatoCls[1] = true;
    r->UsatoAccArm[0] = true;
    r->CarMat.UsatoCls = true;
    r->CarMat.UsatoAccCls = false;
    r->Imp.ColoreTesto = 1;
    TRespComp resp;
    TContestoStampa c = ContestoStampaRelazione(*r, ed, resp, "/tmp/lavoro", 2);
    EXPECT_EQ(c.r, r.get());
    EXPECT_EQ(c.editori, &ed);
    EXPECT_EQ(c.resp, &resp);
    EXPECT_EQ(c.cartellaLavoro, fs::path("/tmp/lavoro"));
    EXPECT_EQ(c.colonnaGeologia, 2);
    EXPECT_EQ(c.materiali[EM_Cls], std::vector<std::string>{"C30/37"});
    EXPECT_TRUE(c.materiali[EM_AccArm].empty());
    EXPECT_EQ(c.coloreTesto, ColoreListaImpostazioni(1));
    EXPECT_EQ(MessaggioImmaginiRifiutate(c), "");
    EXPECT_FALSE(ImmagineDaStampare(c, "../fuori.bmp", "Prospetto 1"));
    EXPECT_FALSE(ImmagineDaStampare(c, "/etc/x.bmp", "Frontespizio"));
    EXPECT_EQ(MessaggioImmaginiRifiutate(c),
              "2 immagini non sono state stampate nella relazione:\n- Immagine di \"Prospetto 1\" non stampata: "
              "\"../fuori.bmp\" non è un file della cartella di lavoro della relazione.\n- Immagine di "
              "\"Frontespizio\" non stampata: \"/etc/x.bmp\" non è un file della cartella di lavoro della relazione.");
}

// ---------------------------------------------------------------------------
// The materials document

namespace {

// The number written right after `prima` in the text (the blanks of the
// text's line ends taken as one).
double NumeroDopo(const std::string& testo, const std::string& prima, std::size_t da = 0)
{
    const auto p = testo.find(prima, da);
    if (p == std::string::npos)
        return -1;
    return std::stod(testo.substr(p + prima.size()));
}

} // namespace

// Every kind ticked on the framed example, with hand-made materials: the
// reinforcing steels listed numbered by their place in the editor (the
// first not listed), fyk and ftk turned into N/mm² with two decimals; the
// concrete listed under its name in other letter case with the mix as
// typed; the structural steels with their standard and grade, or "-" for
// a user steel, fy and fu rounded to the whole; timber kind, standard and
// class; the new masonry alone in its table (riferimenti/relazione_materiali.py),
// its mortar "-" while it states none, then its class once given.
// Under the 2008 code with no kind ticked: the general prescriptions, the
// tests' closing paragraphs and the closing line, nothing else.
TEST(RelazioneMateriali, SezioniDeiMaterialiUsati)
{
    if (!ProgrammaPresente("unrtf"))
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    auto& m = p.ed.Materiali;
    using vantor2::TTipoMateriale;
    m.AcciaioArm(1) = {.Nome = "B450C", .fyk = 4500, .ftk = 5400, .Es = 2060000, .GammaS = 1.15f};
    m.AcciaioArm(2) = {.Nome = "Barre prova", .fyk = 4412.34f, .ftk = 5406.78f, .Es = 2060000, .GammaS = 1.15f};
    m.Generico(TTipoMateriale::AcciaioCarpenteria, 1) = {.Nome = "S275", .fk = 2750, .fk2 = 4300};
    m.Generico(TTipoMateriale::AcciaioCarpenteria, 2) = {.Nome = "Acciaio speciale", .fk = 2754.6f, .fk2 = 4300.4f};
    m.Generico(TTipoMateriale::Legno, 1) = {.Nome = "Abete", .fk = 200, .fk2 = 25, .E = 90000};
    m.Generico(TTipoMateriale::Muratura, 1) = {.Nome = "Mattoni pieni", .fk = 45.5f};
    m.Generico(TTipoMateriale::Muratura, 2) = {.Nome = "Pietrame", .fk = 20};
    m.TaglioMuratura(2).TipoEsistente = 1;
    auto& r = *p.r;
    r.CarMat.UsatoCls = r.CarMat.UsatoAccCarp = r.CarMat.UsatoLegno = r.CarMat.UsatoMur = true;
    r.CarMat.classeEspo[0] = "XC2";
    r.Consistenza[0] = "S4";
    r.CarMat.dimMaxAgg[0] = "25 mm";
    r.CarMat.TipoCemento[0] = "CEM II/A-LL 42.5R";
    r.CarMat.Cemento[0] = "3,5";
    r.Loc.Comune = "Foligno";
    r.Imp.Data = 45658;  // 01/01/2025
    auto c = p.Contesto();
    const std::string cls = m.Cls(1).Nome;
    ASSERT_FALSE(cls.empty());
    std::string minuscolo = cls;
    std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(), [](unsigned char ch) { return std::tolower(ch); });
    c.materiali[EM_Cls] = {minuscolo};
    c.materiali[EM_AccArm] = {"Barre prova"};
    c.materiali[EM_AccCarp] = {"S275", "Acciaio speciale"};
    c.materiali[EM_Legno] = {"Abete"};
    c.materiali[EM_Mur] = {"Mattoni pieni", "Pietrame"};
    const fs::path f = p.cartelle.CartellaLavoro / "Archivio.rgc.RelMater.rtf";
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false, TDocumentoRelazione::Materiali),
              TEsitoRelazione::Creata);
    const std::string testo = Compatta(TestoGiudizio(f));
    // The title page's boxes, which unrtf does not read, and the signs of
    // the Symbol font, which it shows as "?", in the file itself.
    auto grezzo = [&] {
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string rtf = grezzo();
    EXPECT_NE(rtf.find("RELAZIONE SUI MATERIALI"), std::string::npos);
    EXPECT_NE(rtf.find("Conforme al capitolo 11 del D.M. 17/01/2018"), std::string::npos);
    EXPECT_EQ(rtf.find("RELAZIONE GENERALE"), std::string::npos);
    EXPECT_TRUE(std::regex_search(rtf, std::regex(R"(\\u8805\\'3f\}\{\\f0\\fs\d+  450\})")));  // ≥ 450
    EXPECT_TRUE(std::regex_search(rtf, std::regex(R"(\\u8804\\'3f\}\{\\f0\\fs\d+  1,25\})")));  // ≤ 1,25
    for (const char* t : {"Materiali in genere.", "Cementi.", "Acqua di impasto.", "Aggregati.", "Additivi.",
                          "Acciai per c.a..", "Conglomerato cementizio.", "Acciai per carpenteria.",
                          "Processo di saldatura.", "Bulloni.", "Chiodi.", "Connettori a piolo.",
                          "Legno da costruzione.", "Elementi per muratura.", "Prove sui materiali."})
        EXPECT_NE(testo.find(t), std::string::npos) << t;
    EXPECT_LT(testo.find("Acciai per carpenteria."), testo.find("Legno da costruzione."));
    EXPECT_LT(testo.find("Legno da costruzione."), testo.find("Elementi per muratura."));
    // The second steel alone, numbered 2.
    EXPECT_EQ(testo.find("1) B450C"), std::string::npos);
    const auto barra = testo.find("2) Utente (ad aderenza migliorata)");
    ASSERT_NE(barra, std::string::npos) << testo.substr(testo.find("Acciai per c.a.."), 400);
    EXPECT_NEAR(NumeroDopo(testo, "snervamento minima garantita di ", barra), 441.23, 1e-9);
    EXPECT_NEAR(NumeroDopo(testo, "rottura minima garantita di ", barra), 540.68, 1e-9);
    EXPECT_NE(testo.find("540.68 N/mm²."), std::string::npos);
    EXPECT_NE(testo.find("specificato nel D.M. 17/01/2018."), std::string::npos);
    EXPECT_NE(testo.find("paragrafo 11.3.2.10.4 del D.M. 17/01/2018."), std::string::npos);
    EXPECT_NE(testo.find("HRC 32÷ 40"), std::string::npos);
    const std::string righe = TestoGiudizio(f);
    const auto impasto = Riga(righe, m.Cls(1).TipoDaNorm(r.normativa));
    ASSERT_EQ(impasto.size(), 8u) << righe;
    EXPECT_EQ(impasto[0], "XC2");
    EXPECT_EQ(impasto[1], "S4");
    EXPECT_EQ(impasto[2], "Dmax 25 mm");
    EXPECT_EQ(impasto[3], "CEM II/A-LL 42.5R");
    EXPECT_EQ(impasto[4], "3,5");
    const auto s275 = Riga(righe, "S275");
    ASSERT_EQ(s275.size(), 3u);
    EXPECT_EQ(s275[0], "UNI EN 10025-2");
    EXPECT_EQ(std::stod(s275[1]), 2750);
    EXPECT_EQ(std::stod(s275[2]), 4300);
    const auto utente = Riga(righe, "-");
    ASSERT_EQ(utente.size(), 3u);
    EXPECT_EQ(utente[0], "-");
    EXPECT_EQ(std::stod(utente[1]), 2755);
    EXPECT_EQ(std::stod(utente[2]), 4300);
    EXPECT_EQ(s275[1].find('.'), std::string::npos);
    const auto legno = Riga(righe, "Utente");
    ASSERT_EQ(legno.size(), 2u);
    EXPECT_EQ(legno[0], "Utente");
    EXPECT_EQ(legno[1], "-");
    const auto muratura = Riga(righe, "Mattoni pieni");
    ASSERT_EQ(muratura.size(), 2u);
    EXPECT_EQ(muratura[0], "-");
    EXPECT_NEAR(std::stod(muratura[1]), 45.50, 1e-9);
    EXPECT_TRUE(Riga(righe, "Pietrame").empty()) << "the existing masonry is no supply";
    EXPECT_NE(testo.find("Foligno, li 01/01/2025"), std::string::npos);
    m.TaglioMuratura(1).Malta = 4;  // M 10
    m.TaglioMuratura(2).Malta = 2;  // existing: still not listed
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false, TDocumentoRelazione::Materiali),
              TEsitoRelazione::Creata);
    const std::string conMalta = TestoGiudizio(f);
    const auto conClasse = Riga(conMalta, "Mattoni pieni");
    ASSERT_EQ(conClasse.size(), 2u) << conMalta;
    EXPECT_EQ(conClasse[0], "M 10");
    EXPECT_NEAR(std::stod(conClasse[1]), 45.50, 1e-9);
    EXPECT_TRUE(Riga(conMalta, "Pietrame").empty());

    // The 2008 code, no kind ticked.
    r.normativa = vantor::TNormativa::DM2008;
    r.CarMat.UsatoCls = r.CarMat.UsatoAccCarp = r.CarMat.UsatoLegno = r.CarMat.UsatoMur = false;
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false, TDocumentoRelazione::Materiali),
              TEsitoRelazione::Creata);
    const std::string vuoto = Compatta(TestoGiudizio(f));
    EXPECT_NE(grezzo().find("Conforme al capitolo 11 del D.M. 14/01/2008"), std::string::npos);
    for (const char* t : {"Materiali in genere.", "Prove sui materiali.", "a carico dell'Impresa",
                          "Foligno, li 01/01/2025"})
        EXPECT_NE(vuoto.find(t), std::string::npos) << t;
    for (const char* t : {"Cementi.", "Acciai per c.a..", "Acciai per carpenteria.", "Legno da costruzione.",
                          "Elementi per muratura.", "cono di Abrams", "UNI EN ISO 377"})
        EXPECT_EQ(vuoto.find(t), std::string::npos) << t;
}

// The split of a timber kind text at its dashes.
TEST(RelazioneMateriali, TipoLegnoDivisoAiTrattini)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> casi = {
        {"UNI EN 338 - Massiccio di conifere", "UNI EN 338 ", "Massiccio di conifere"},
        {"A - B - C", "A ", "C"},
        {" Utente ", "Utente", "Utente"},
    };
    for (const auto& [testo, norma, tipo] : casi) {
        const auto d = DivisioneTipoLegno(testo);
        EXPECT_EQ(d.first, norma) << testo;
        EXPECT_EQ(d.second, tipo) << testo;
    }
}

// The print-settings window's rules: the size lists (6 to 18 by 2, another
// size leaves the list as it was), the title-block picture's limit and fit
// (riferimenti of the window, impostazioni_stampa.py), its name in the work
// folder (a second ".bmp" when the name is taken), today's date.
TEST(ImpostazioniStampa, RegoleDellaFinestra)
{
    for (const auto& [dimensione, voce] : std::vector<std::pair<int, int>>{{6, 0}, {14, 4}, {18, 6}, {11, -1}, {20, -1}})
        EXPECT_EQ(VoceDaDimensione(dimensione), voce) << dimensione;
    for (int voce = 0; voce < 7; ++voce)
        EXPECT_EQ(VoceDaDimensione(DimensioneDaVoce(voce)), voce);
    EXPECT_TRUE(ImmagineIntestazioneAmmessa(326, 290));
    EXPECT_FALSE(ImmagineIntestazioneAmmessa(327, 290));
    EXPECT_FALSE(ImmagineIntestazioneAmmessa(326, 291));
    EXPECT_EQ(DimensioniIntestazioneAdattata(652, 290), std::make_pair(326, 145));
    EXPECT_EQ(DimensioniIntestazioneAdattata(1200, 800), std::make_pair(326, 217));
    cartella_prova::TCartellaProva lavoro;
    { std::ofstream(lavoro / "logo.bmp") << "x"; }
    EXPECT_EQ(NomeImmagineIntestazione(lavoro.Percorso(), "logo.bmp"), "logo.bmp.bmp");
    EXPECT_EQ(NomeImmagineIntestazione(lavoro.Percorso(), "altro.bmp"), "altro.bmp");
    const std::time_t t = std::time(nullptr);
    std::tm oggi{};
    localtime_r(&t, &oggi);
    char atteso[16];
    std::strftime(atteso, sizeof atteso, "%d/%m/%Y", &oggi);
    EXPECT_EQ(DataBreve(GiornoDiOggi()), std::string(atteso));
    // Day 1 is 31/12/1899 by the stored days' count; a date never set is
    // left blank on the title page and the letters.
    EXPECT_EQ(DataBreve(1), "31/12/1899");
    EXPECT_EQ(DataBreve(0), "");
    EXPECT_EQ(DataBreve(-3), "");
}

// Settings never set take the defaults and keep the title-page picture the
// import drew; the "Default" button takes the picture away too.
TEST(ImpostazioniStampa, InizialiConLImmagineDellImportazione)
{
    for (const std::string imm : {"Intestazione.bmp", "...", ""}) {
        auto r = std::make_unique<TOvrum>();
        r->Imp.Immagine = imm;
        ImpostazioniIniziali(*r, "/opt/movra/Movra");
        EXPECT_EQ(r->Imp.Immagine, imm == "Intestazione.bmp" ? imm : "...") << imm;
        EXPECT_EQ(r->Imp.CarText, 10);
        EXPECT_TRUE(r->Imp.PresIntest);
        ImpostazioniDefault(*r, "/opt/movra/Movra");
        EXPECT_EQ(r->Imp.Immagine, "...");
    }
}
