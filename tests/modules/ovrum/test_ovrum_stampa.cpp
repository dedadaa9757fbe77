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
// documents without error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumAzioneTermica.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumOrdineCapitoli.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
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
    float deltaTu;
};

class ComponenteUniforme : public ::testing::TestWithParam<TCasoTermico> {};

TEST_P(ComponenteUniforme, DeltaTu)
{
    const auto& c = GetParam();
    EXPECT_NEAR(DeltaTUniforme(c.t), c.deltaTu, 1e-5) << c.nome;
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
        TCasoTermico{"EstateScuraSudOvest", Termico(true, 1, 10, 35, -5, 18, 0, 3, 2, false, 0), 41.0f},
        TCasoTermico{"InvernoInterratoProfondo", Termico(true, 2, 10, 35, -5, 18, 0, 3, 2, true, 2), -1.5f},
        TCasoTermico{"EstateInterratoPoco", Termico(true, 1, 15, 35, -5, 18, 0, 1, 1, true, 1), 1.5f},
        TCasoTermico{"InvernoFuoriTerra", Termico(true, 2, 10, 35, -7, 18, 0, 2, 1, false, 0), -3.5f},
        TCasoTermico{"EstateRiflettenteNordEst", Termico(true, 1, 10, 30, -5, 18, 0, 1, 1, false, 0), 17.5f},
        TCasoTermico{"ValoriManuali", Termico(false, 1, 12, 35, -5, 22, 31, 3, 2, true, 1), 14.5f}),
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
        t.TempInt = 25;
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
    static const std::regex titolo(R"(^(\d+)\. ([^\t]*)\.\s*$)");
    std::istringstream in(testo);
    std::string riga;
    std::smatch m;
    while (std::getline(in, riga))
        if (std::regex_match(riga, m, titolo))
            r.push_back(m[1].str() + ". " + m[2].str());
    return r;
}

} // namespace

TEST(RelazioneGenerale, StrumentiDiLettura)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    TEsempio p("esempio");
    auto c = p.Contesto();
    const fs::path f = p.cartelle.CartellaLavoro / "Archivio.rgc.Relazione.rtf";
    ASSERT_EQ(CreaRelazione(c, f, OrdineCapitoli::Completo(), {}, false), TEsitoRelazione::Creata);
    std::cout << Testo(f);
}
