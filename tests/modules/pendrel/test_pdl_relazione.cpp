// The floor report: the reduced report another report writes into its own
// document, read back from the RTF (our reader, and LibreOffice when it is
// installed). Every figure a check chapter prints is the output record's,
// moments from daN·cm to daN·m, the factor cell and the outcome mark by
// the report's rule. Figures by hand in riferimenti/relazione_solaio.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <variant>

#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "checkdata/records/UMaterialiVerifica.h"
#include "modules/pendrel/Pdl_Relazione.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "support/esegui_comando.h"

using namespace pendrel;
namespace fs = std::filesystem;

namespace prova_relazione {

fs::path Cartella()
{
    const auto d = fs::path(MOVRA_TEST_TMP) / "pdl_relazione";
    fs::create_directories(d);
    return d;
}

// Opens a document, lets `scrivi` write into it as a caller's annex does,
// closes it and reads it back.
template <class F>
vantor::RtfLetto Documento(const fs::path& file, F scrivi)
{
    EXPECT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5f, 2, false, false, 0, 0, 0, 1,
                                    std::string(13, ' '), false, false));
    vantor::StampaInitVar(0);
    scrivi();
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    std::ifstream f(file, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return vantor::LeggiRtf(ss.str());
}

std::vector<std::string> Paragrafi(const vantor::RtfLetto& d)
{
    std::vector<std::string> p;
    for (const auto& b : d.blocchi)
        if (const auto* q = std::get_if<vantor::RtfLettoParagrafo>(&b))
            p.push_back(q->testo);
    return p;
}

bool Contiene(const vantor::RtfLetto& d, const std::string& t)
{
    for (const auto& p : Paragrafi(d))
        if (p.find(t) != std::string::npos)
            return true;
    return false;
}

// The first table after the `volta`-th paragraph that holds `titolo`.
const vantor::RtfLettoTabella* TabellaDopo(const vantor::RtfLetto& d, const std::string& titolo, int volta = 1)
{
    int visto = 0;
    bool dopo = false;
    for (const auto& b : d.blocchi) {
        if (const auto* q = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
            if (q->testo.find(titolo) != std::string::npos && ++visto == volta)
                dopo = true;
        } else if (dopo)
            return &std::get<vantor::RtfLettoTabella>(b);
    }
    return nullptr;
}

// The numbered headings of a full report, in order.
std::vector<std::string> Titoli(const vantor::RtfLetto& d)
{
    std::vector<std::string> t;
    for (const auto& p : Paragrafi(d))
        if (!p.empty() && p[0] >= '1' && p[0] <= '9' && p.find(". ") != std::string::npos)
            t.push_back(p);
    return t;
}

// ASCII letters in lower case (the accented letters' bytes as they are).
std::string Minuscolo(std::string t)
{
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char k) { return k < 128 ? static_cast<char>(std::tolower(k)) : static_cast<char>(k); });
    return t;
}

vantor::RtfLetto Leggi(const fs::path& file)
{
    std::ifstream f(file, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return vantor::LeggiRtf(ss.str());
}

// A predalle floor (type 3) of two 4 m members in two phases, strip 1 m,
// with a check output filled by hand: distinct figures in every array the
// chapters read, and the factor's edge values along member 1's bending.
struct TPredalle {
    Tpdl_class m;
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TPredalle()
    {
        m.Clear();
        m.AddNodo();
        m.SetPt(1, 4000, 0);
        m.SetPt(2, 8000, 0);
        for (int i = 0; i < 3; ++i)
            m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
        // 500 mm modules with a 380 x 160 block on a 50 mm panel, topping
        // 50; two modules on a 1 m strip.
        TGRUFO_Solaio s = m.solaio();
        s.TipoSolaioGrufo(3);
        s.NumModuli(2);
        s.LarghezzaModulo(500);
        s.LarghezzaAlleggerimento(380);
        s.SpessoreLamiera(50);
        s.AltezzaNervatura(160);
        s.SpessoreSoletta(50);
        s.LarghezzaStriscia(1000);
        m.solaio(s);
        m.TySolaio(0);
        auto g = m.DatiGen();
        g.Normativa(5);
        g.PermPortatiFase1(150);
        g.CaricoEsercizioFase2(200);
        g.SiglaSolaio("P1");
        m.DatiGen(g);
        const std::size_t n = 2;
        o.FlexPredF1.assign(n, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(9));
        o.Flessione.assign(n, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
        o.Taglio.assign(n, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
        o.DefFase1.assign(n, {});
        o.DefCarat.assign(n, {});
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < 9; ++j) {
                auto& f = o.Flessione[i][j];
                f.Nsd = -150.5f;
                f.Msd = 123456;
                f.Nrd = -2000;
                f.Mrd = 234567;
                f.CoefSic = 1.9f;
                auto& t = o.Taglio[i][j];
                t.Vsd = 1500.25f;
                t.Vrd = 3000.5f;
                t.CoefSic = 2.0f;
                ImpostaLarghezzeTaglio(t, 0, 85);
                auto& p = o.FlexPredF1[i][j];
                p.Set<float>(4, 80000);
                p.Set<float>(12, 84000);
                p.Set<float>(16, -50000);
                p.Set<float>(24, -52500);
                p.Set<float>(28, 1200);
                p.Set<float>(32, 1260);
            }
        const float fs[5] = {100.0f, 100.01f, 100000.0f, 1.0f, 0.99f};
        for (std::size_t j = 0; j < 5; ++j)
            o.Flessione[0][j].CoefSic = fs[j];
        o.DefFase1[0] = {5, 4000, 16, 8, 2};
        o.DefFase1[1] = {4, 4000, 16, 20, 0.8f};
        o.DefCarat[0] = {5, 4000, 16, 12, 1.33333f};
        o.DefCarat[1] = {6, 4000, 16, 4, 4};
        o.Presenti = {1, 1, 0, 0};
        o.PunzVsd = 12.5f;
        o.PunzVrd = 30.25f;
        o.PunzCoefSic = 150;
    }
};

} // namespace prova_relazione
using namespace prova_relazione;

// The factor cell and the mark: 100 is a number, above it ">100"; the
// zero-demand value 100000 is ">100" and passes; 1 passes, 0.99 does not.
TEST(PdlRelazione, CellaEsitoDelFattore)
{
    struct {
        float fs;
        const char* cella;
        const char* esito;
    } casi[] = {{100.0f, "100.00", "V"}, {100.01f, ">100", "V"}, {100000.0f, ">100", "V"},
                {1.0f, "1.00", "V"},     {0.99f, "0.99", "NV"},  {1.33333f, "1.33", "V"}};
    for (const auto& c : casi) {
        EXPECT_EQ(TRelazioneSolaio::CellaFs(c.fs), c.cella) << c.fs;
        EXPECT_EQ(TRelazioneSolaio::SiglaEsito(c.fs), c.esito) << c.fs;
    }
}

// The reduced report of a predalle floor into a caller's document: the
// identifying line, the loads, the strip and method lines, then phase-1
// resistances, phase-1 deflection, bending, shear, punching and the SLE
// deflection of phase 2, nine rows per member where per section, each cell
// the record's figure; no crack check (steel decks only). LibreOffice opens
// the file and reads the same figures.
TEST(PdlRelazione, RidottaSolaioPredalle)
{
    TPredalle f;
    const auto file = Cartella() / "predalle.rtf";
    TRelazioneSolaio r;
    const auto d = Documento(file, [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    const auto par = Paragrafi(d);
    ASSERT_FALSE(par.empty());
    EXPECT_EQ(par[0], std::string(28, ' ') + "Sigla del solaio : P1");
    EXPECT_TRUE(Contiene(d, "I risultati delle verifiche si riferiscono ad una fascia larga : 100.00 cm"));
    EXPECT_TRUE(Contiene(d, "Metodo di verifica: Stati Limite."));
    // Headings of the reduced report carry no number.
    EXPECT_TRUE(Contiene(d, " ANALISI DEI CARICHI"));
    EXPECT_FALSE(Contiene(d, "1. ANALISI"));
    EXPECT_FALSE(Contiene(d, "Fessurazione"));
    EXPECT_FALSE(Contiene(d, "Connettori"));

    // Carried permanent loads 1 m x 150 daN/m², service 1 m x 200 daN/m².
    ASSERT_NE(TabellaDopo(d, " Carichi permanenti - Fase 1"), nullptr);
    // The panels' own weight: two 500 x 50 mm panels at 2400 daN/m³.
    bool panelli = false;
    for (const auto& b : d.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& rr : t->righe)
                panelli |= rr.size() == 2 && rr[0] == "Peso proprio profilato Predalle" && rr[1] == "= 120.00 daN/m";
    EXPECT_TRUE(panelli);
    bool portati = false;
    for (const auto& b : d.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& rr : t->righe)
                if (rr.size() == 2 && rr[0] == "Carichi Permanenti Portati" && rr[1] == "= 150.00 daN/m")
                    portati = true;
    EXPECT_TRUE(portati);
    const auto* q = TabellaDopo(d, " Carichi esercizio - Fase 2 ");
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->righe.size(), 2u);
    EXPECT_EQ(q->righe[0][1], "= 200.00 daN/m");

    // Phase-1 required resistances: moments / 100, shears as stored; no factor.
    const auto* f1 = TabellaDopo(d, " Verifiche SLV - Resistenza - Fase 1");
    ASSERT_NE(f1, nullptr);
    ASSERT_EQ(f1->righe.size(), 1u + 18u);
    EXPECT_EQ(f1->righe[1], (std::vector<std::string>{"1", "Iniziale", "800.00", "840.00", "-500.00", "-525.00",
                                                      "1200.00", "1260.00"}));
    EXPECT_EQ(f1->righe[18][1], "Finale");

    // Phase-1 deflection: one row per member, section from its number.
    const auto* df = TabellaDopo(d, " Verifiche - Deformabilità - Fase 1");
    ASSERT_NE(df, nullptr);
    ASSERT_EQ(df->righe.size(), 3u);
    EXPECT_EQ(df->righe[1], (std::vector<std::string>{"1", "4000.00", "1/2", "8.00", "16.00", "2.00", "V"}));
    EXPECT_EQ(df->righe[2], (std::vector<std::string>{"2", "4000.00", "3/8", "20.00", "16.00", "0.80", "NV"}));

    // Bending with axial force: the factor's edge values on member 1.
    const auto* fl = TabellaDopo(d, " Verifiche SLV - Flessione - Fase 2");
    ASSERT_NE(fl, nullptr);
    ASSERT_EQ(fl->righe.size(), 19u);
    EXPECT_EQ(fl->righe[0][6], "FS");
    EXPECT_EQ(fl->righe[1], (std::vector<std::string>{"1", "Iniziale", "-150.50", "1234.56", "-2000.00", "2345.67",
                                                      "100.00", "V"}));
    const char* cella[5][2] = {{"100.00", "V"}, {">100", "V"}, {">100", "V"}, {"1.00", "V"}, {"0.99", "NV"}};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(fl->righe[1 + j][6], cella[j][0]) << j;
        EXPECT_EQ(fl->righe[1 + j][7], cella[j][1]) << j;
    }
    EXPECT_EQ(fl->righe[10][0], "2");
    EXPECT_EQ(fl->righe[10][6], "1.90");

    // Shear with the least width.
    const auto* ta = TabellaDopo(d, " Verifiche SLV - Taglio - Fase 2");
    ASSERT_NE(ta, nullptr);
    ASSERT_EQ(ta->righe.size(), 19u);
    EXPECT_EQ(ta->righe[5], (std::vector<std::string>{"1", "1/2", "85.00", "1500.25", "3000.50", "2.00", "V"}));

    // Punching: one row, a factor above 100 shown as ">100" and passed.
    const auto* pu = TabellaDopo(d, " Verifiche SLV - Punzonamento - Fase 2");
    ASSERT_NE(pu, nullptr);
    ASSERT_EQ(pu->righe.size(), 2u);
    EXPECT_EQ(pu->righe[1], (std::vector<std::string>{"12.50", "30.25", ">100", "V"}));

    // SLE deflection of phase 2, characteristic combination only.
    const auto* d2 = TabellaDopo(d, " Verifiche SLE - Deformabilità - Fase 2");
    ASSERT_NE(d2, nullptr);
    ASSERT_EQ(d2->righe.size(), 3u);
    EXPECT_EQ(d2->righe[1], (std::vector<std::string>{"1", "4000.00", "Caratt.", "1/2", "12.00", "16.00", "1.33", "V"}));
    EXPECT_EQ(d2->righe[2][2], "Caratt.");
    EXPECT_EQ(d2->righe[2][3], "5/8");

    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0) {
        const auto lo = Cartella() / "lo";
        fs::create_directories(lo);
        const std::string cmd = "cd '" + lo.string() + "' && soffice -env:UserInstallation=file://" + lo.string() +
                                "/profilo --headless --convert-to pdf --outdir '" + lo.string() + "' '" +
                                file.string() + "' >/dev/null 2>&1 && pdftotext -layout '" +
                                (lo / "predalle.pdf").string() + "' - 2>/dev/null";
        const std::string testo = EseguiComando(cmd);
        EXPECT_NE(testo.find("Sigla del solaio : P1"), std::string::npos) << testo.substr(0, 400);
        EXPECT_NE(testo.find("1234.56"), std::string::npos);
        EXPECT_NE(testo.find("3000.50"), std::string::npos);
        EXPECT_NE(testo.find(">100"), std::string::npos);
    }
    fs::remove_all(Cartella());
}

// A check that met no demand prints no factor of the floor: its cap is out
// of the table, "-" and "Non sollecitato" where ">100" and "V" stood, one
// row per table kind (bending without moment or axial force, shear of
// round-off, punching without load, members that do not deflect in either
// phase); a factor that fails at 0 with no moment (a section without bars)
// stays a failure; a moment, shear or deflection that is no finite number
// at the check's cap fails, "non numerico" and "NV".
TEST(PdlRelazione, RidottaVerificheSenzaDomanda)
{
    TPredalle f;
    auto& fl = f.o.Flessione[1][0];
    fl.Nsd = 0, fl.Msd = 0, fl.CoefSic = 100;
    auto& fn = f.o.Flessione[1][1];
    fn.Nsd = 0, fn.Msd = 0, fn.CoefSic = 0;
    auto& t = f.o.Taglio[1][0];
    t.Vsd = 0.5f, t.CoefSic = 100;
    f.o.DefFase1[1] = {5, 4000, 16, 0, 100};
    f.o.DefCarat[1] = {5, 4000, 16, 0, 100};
    f.o.PunzVsd = 0, f.o.PunzCoefSic = 100;
    // Values that are no finite number at a check's cap: failed, never
    // "Non sollecitato" nor a pass.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    f.o.Flessione[1][3].Msd = nan, f.o.Flessione[1][3].CoefSic = 100;
    f.o.Taglio[1][1].Vsd = nan, f.o.Taglio[1][1].CoefSic = 100;
    f.o.DefFase1[0] = {5, 4000, 16, nan, 100};
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "senza_domanda.rtf",
                             [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    struct TCaso {
        const char* tabella;
        std::size_t riga, colonna;
        std::vector<std::string> celle;
    };
    const std::vector<std::string> senza = {"-", "Non sollecitato"}, nonNumerico = {"non numerico", "NV"};
    for (const auto& c : {TCaso{" Verifiche SLV - Flessione - Fase 2", 10, 6, senza},
                          TCaso{" Verifiche SLV - Flessione - Fase 2", 13, 6, nonNumerico},
                          TCaso{" Verifiche SLV - Taglio - Fase 2", 11, 5, nonNumerico},
                          TCaso{" Verifiche - Deformabilità - Fase 1", 1, 5, nonNumerico},
                          TCaso{" Verifiche SLV - Flessione - Fase 2", 11, 6, {"0.00", "NV"}},
                          TCaso{" Verifiche SLV - Flessione - Fase 2", 12, 6, {"1.90", "V"}},
                          TCaso{" Verifiche SLV - Taglio - Fase 2", 10, 5, senza},
                          TCaso{" Verifiche SLV - Punzonamento - Fase 2", 1, 2, senza},
                          TCaso{" Verifiche - Deformabilità - Fase 1", 2, 5, senza},
                          TCaso{" Verifiche SLE - Deformabilità - Fase 2", 2, 6, senza},
                          TCaso{" Verifiche SLE - Deformabilità - Fase 2", 1, 6, {"1.33", "V"}}}) {
        SCOPED_TRACE(std::string(c.tabella) + " " + std::to_string(c.riga));
        const auto* tab = TabellaDopo(d, c.tabella);
        ASSERT_NE(tab, nullptr);
        ASSERT_GT(tab->righe.size(), c.riga);
        const auto& riga = tab->righe[c.riga];
        ASSERT_EQ(riga.size(), c.colonna + 2);
        EXPECT_EQ(std::vector<std::string>(riga.begin() + static_cast<long>(c.colonna), riga.end()), c.celle);
    }
    if (std::getenv("MOVRA_TIENI_PROVE"))
        fs::copy_file(Cartella() / "senza_domanda.rtf", fs::path(MOVRA_TEST_TMP) / "predalle_senza_domanda.rtf",
                      fs::copy_options::overwrite_existing);
    fs::remove_all(Cartella());
}

// Two floors in a row on one report object: the second (a type-11 timber
// floor with a cast topping) prints its own slab checks and connectors,
// nothing of the first floor's; its connector rows show the smaller of the
// two resistances, nine rows per member.
TEST(PdlRelazione, DueSolaiDiTipoDiverso)
{
    TPredalle f;
    Tpdl_class m2;
    m2.Clear();
    m2.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
    m2.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
    auto s = m2.solaio();
    s.TipoSolaioGrufo(11);
    s.LarghezzaStriscia(600);
    s.Interasse(500);
    s.LarghezzaAlleggerimento(100);
    s.AltezzaNervatura(200);
    s.SpessoreSoletta(50);
    s.DatiLegnoCls.FerriDia(8);
    s.DatiLegnoCls.FerriNumMetro(5);
    m2.solaio(s);
    m2.TySolaio(1);
    auto g = m2.DatiGen();
    g.Normativa(6);
    g.CopriferroSup(20);
    m2.DatiGen(g);
    quarnet::Tpdl_Dati_Output_ProgTCont o2;
    o2.Flessione.assign(1, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
    o2.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
    o2.Pioli.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    for (auto& p : o2.Pioli[0]) {
        p.Valore = 400;
        p.Limite = 5268.51f;
        p.Calcolato = 5000;
        p.CoefSic = 1.25f;
    }
    o2.Pioli[0][8].Limite = 900;
    o2.Pioli[0][8].CoefSic = 0.833333f;
    const auto file = Cartella() / "due.rtf";
    TRelazioneSolaio r;
    const auto d = Documento(file, [&] {
        r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
        r.RelazioneRidotta(m2, o2, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    // A damaged output (one member's results for two members) stops the
    // report before it writes anything, with the reason.
    auto corto = f.o;
    corto.Flessione.resize(1);
    TRelazioneSolaio r3;
    std::string motivo;
    const auto d3 = Documento(Cartella() / "corto.rtf", [&] {
        try {
            r3.RelazioneRidotta(f.m, corto, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
        } catch (const vantor::EMovra& e) {
            motivo = e.what();
        }
    });
    EXPECT_EQ(motivo, "Risultati delle verifiche del solaio incompleti (flessione): rieseguire le verifiche.");
    EXPECT_TRUE(d3.blocchi.empty());
    // One punching table (the first floor's) and one connector table.
    int punz = 0, conn = 0;
    for (const auto& p : Paragrafi(d)) {
        punz += p.find("Punzonamento - Fase 2") != std::string::npos;
        conn += p == " Verifiche Connettori ";
    }
    EXPECT_EQ(punz, 1);
    EXPECT_EQ(conn, 1);
    EXPECT_TRUE(Contiene(d, "diametro:               8.00 mm"));
    EXPECT_TRUE(Contiene(d, "numero barre al metro:  5.00"));
    EXPECT_TRUE(Contiene(d, "copriferro netto:        20.00 mm"));
    EXPECT_TRUE(Contiene(d, "I risultati delle verifiche si riferiscono ad una fascia larga : 60.00 cm"));
    // The slab's titles carry neither the limit state nor a phase.
    EXPECT_TRUE(Contiene(d, " Verifiche Flessione "));
    const auto* ta = TabellaDopo(d, " Verifiche Taglio ");
    ASSERT_NE(ta, nullptr);
    EXPECT_EQ(ta->righe[0].size(), 6u);
    const auto* c = TabellaDopo(d, " Verifiche Connettori ");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->righe.size(), 10u);
    EXPECT_EQ(c->righe[1], (std::vector<std::string>{"1", "Iniziale", "400.00", "5000.00", "1.25", "V"}));
    EXPECT_EQ(c->righe[9], (std::vector<std::string>{"1", "Finale", "400.00", "900.00", "0.83", "NV"}));
    fs::remove_all(Cartella());
}

namespace prova_relazione {

TGRUFO_Solaio SolaioCompostoProva()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(12);
    s.NumModuli(1);
    s.AltezzaNervatura(240);
    s.LarghezzaAlleggerimento(120);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(600);
    s.SpessoreLamiera(20);
    s.InterasseConnLong(120);
    s.DiamConnettori(16);
    s.DatiConnettori2(100);
    s.NumFileConnettori(1);
    s.LarghezzaStriscia(600);
    return s;
}

WdT_MatWood GL24hProva()
{
    WdT_MatWood w;
    w.TipoLegno(1);
    w.E0mean(11500);
    w.fmk(24);
    w.ft0k(19.2f);
    w.fvk(3.5f);
    w.PesoSpecifico(385);
    w.rhom(488.0295f);
    return w;
}

} // namespace prova_relazione
using namespace prova_relazione;

// The composite floor (type 12) calculated and checked by the module, one
// 5 m span on two hinges under 2 kN/m² on a 0.6 m strip: the report prints
// the span's length, its ultimate actions and the deflections at t = 0 and
// t = inf that the check computed, and the outcome lines; the t = 0 and
// t = inf factors as stored. Without spans: the heading and the two
// overall lines only.
TEST(PdlRelazione, SolaioCompostoLegnoCls)
{
    Tpdl_class m;
    m.Clear();
    m.solaio(SolaioCompostoProva());
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), GL24hProva());
    m.SetPt(0, 0, 0);
    m.SetPt(1, 5000, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
    m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(200);
    g.VerDeformRara(1);
    g.VerDeformFrequente(0);
    g.VerDeformQuasiPerm(0);
    g.RapportoFrecciaRara(250);
    m.DatiGen(g);
    TModuloPendrel modulo;
    const auto dir = Cartella();
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((dir / "composto1.calc").string());
    c2.setNomeFileCalcolo((dir / "composto2.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, &c2)) << msg;
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    modulo.EseguiVerifica(m, &inv1, &inv2, o);
    const auto t0 = LeggiRisultatiLegnoCls(o, false), ti = LeggiRisultatiLegnoCls(o, true);
    ASSERT_EQ(t0.Elementi.size(), 1u);
    TRelazioneSolaio r;
    const auto d = Documento(dir / "composto.rtf",
                             [&] { r.RelazioneRidotta(m, o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    EXPECT_TRUE(Contiene(d, " Verifica solaio composto legno-cls con connessione deformabile"));
    EXPECT_TRUE(Contiene(d, "puntellate durante l'intera fase di getto"));
    EXPECT_TRUE(Contiene(d, "VERIFICA TRATTO SOLAIO 1"));
    EXPECT_TRUE(Contiene(d, "Nodo Iniziale :1 - Nodo Finale :2"));
    EXPECT_TRUE(Contiene(d, "Luce teorica delle travi: 5000.00 mm"));
    // Ultimate 1.5 x 2 kN/m² x 0.6 m over 5 m: qL²/8 and qL/2.
    EXPECT_TRUE(Contiene(d, "Momento flettente max positivo: 562.50 daNm"));
    EXPECT_TRUE(Contiene(d, "Taglio max: 450.00 daN"));
    // The solver's displacement at the service stiffness, t = 0 then t = inf.
    std::vector<std::string> frecce;
    for (const auto& p : Paragrafi(d))
        if (p.rfind("- Freccia di calcolo:", 0) == 0)
            frecce.push_back(p);
    ASSERT_EQ(frecce.size(), 2u);
    EXPECT_EQ(frecce[0], "- Freccia di calcolo: 1.89 mm");
    EXPECT_EQ(frecce[1], "- Freccia di calcolo: 3.64 mm");
    const std::string esito0 = std::string(t0.Ok ? "VERIFICATE" : "NON VERIFICATE") + "  ( F.S.=" +
                               floatS(t0.FsMin, 3) + " )";
    EXPECT_TRUE(Contiene(d, "ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :" + esito0));
    EXPECT_TRUE(Contiene(d, "Fattore di sicurezza per le verifiche del connettore: " +
                                floatS(ti.Elementi[0].FsConnettore, 3)));

    // The full report: its load chapters, then the numbered composite check.
    TRelazioneSolaio rc;
    rc.d_ou = o;
    rc.locClass = &m;
    rc.SelezionaTuttiICapitoli();
    ASSERT_TRUE(rc.CreaRelazione((dir / "Composto").string(), m));
    const auto dc = Leggi(rc.NomeFileRtf);
    EXPECT_EQ(Titoli(dc), (std::vector<std::string>{
                              "1. NORMATIVA DI RIFERIMENTO.", "2. SISTEMA DI RIFERIMENTO.",
                              "3. CARATTERISTICHE DEI MATERIALI", "4. MODELLO DI CALCOLO.",
                              "5. CARATTERISTICHE DELLA SEZIONE TRASVERSALE", "6. ANALISI DEI CARICHI",
                              "6.1. Carichi permanenti ", "6.2. Carichi esercizio ", "7. DATI PER L'ANALISI.",
                              "7.1. Geometria struttura.", "7.1.1. Caratteristiche nodi", "7.1.2. Caratteristiche aste",
                              "7.2. Carichi agenti sulla struttura.", "7.2.1. Carichi concentrati sui nodi.",
                              "7.2.2. Carichi ripartiti sulle aste", "8. COMBINAZIONI DI CARICO",
                              "9. Verifica solaio composto legno-cls con connessione deformabile"}));
    EXPECT_TRUE(Contiene(dc, "Taglio max: 450.00 daN"));
    // No spans (an empty or damaged output): the heading and the two
    // overall lines, nothing per span. Those lines once read "VERIFICATE
    // ( F.S.=1000.000 )", a pass for a check never made: they now say that
    // no span was checked, with no factor.
    quarnet::Tpdl_Dati_Output_ProgTCont vuoto;
    ScriviRisultatiLegnoCls(vuoto, TRisVerLegnoClsTempo{}, TRisVerLegnoClsTempo{});
    TRelazioneSolaio r2;
    const auto d2 = Documento(dir / "vuoto.rtf",
                              [&] { r2.RelazioneRidotta(m, vuoto, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    const auto p2 = Paragrafi(d2);
    for (const char* t : {"(t=0) :", "(t=inf.) :"})
        EXPECT_EQ(std::count(p2.begin(), p2.end(),
                             std::string("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE ") + t +
                                 "Nessuna campata da verificare: verifica non eseguita"),
                  1)
            << t;
    EXPECT_FALSE(Contiene(d2, "VERIFICAT"));
    EXPECT_FALSE(Contiene(d2, "F.S.="));
    EXPECT_FALSE(Contiene(d2, "VERIFICA TRATTO SOLAIO"));

    // The span as an unloaded floor leaves it: no stress, no shear, no
    // force on the connector, every factor at its cap. No outcome passed
    // at 1000 and no factor 1000: "Non sollecitato", as the window.
    auto scarico = [](TRisVerLegnoClsTempo t) {
        for (auto& e : t.Elementi) {
            e.Sigma1 = e.SigmaM1 = e.Sigma1c = e.Sigma1t = e.Sigma2 = e.SigmaM2 = 0;
            e.SfruttamentoFlessione = e.TauMax = e.SfruttamentoTaglio = e.F = 0;
            e.FsCompresso = e.FsTeso = e.FsFlessione = e.FsTaglio = e.FsConnettore = e.FsMin = 1000;
            e.Ok = true;
            // No displacement either: the deflection factors keep their cap.
            for (auto& f : e.Frecce)
                f.Freccia = 0, f.Fs = 1000;
        }
        t.FsMin = 1000;
        t.Ok = true;
        return t;
    };
    quarnet::Tpdl_Dati_Output_ProgTCont senza = o;
    ScriviRisultatiLegnoCls(senza, scarico(t0), scarico(ti));
    TRelazioneSolaio r3;
    const auto d3 = Documento(dir / "scarico.rtf",
                              [&] { r3.RelazioneRidotta(m, senza, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    std::vector<std::string> attese = {"ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :Non sollecitato",
                                       "ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=inf.) :Non sollecitato",
                                       "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) Non sollecitato",
                                       "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) Non sollecitato"};
    for (const char* f : {"lembo compresso", "lembo teso", "per le verifiche a flessione", "per le verifiche a taglio",
                          "per le verifiche del connettore"})
        attese.push_back(std::string("Fattore di sicurezza ") + f + ": Non sollecitato");
    const auto p3 = Paragrafi(d3);
    // The characteristic deflection, the one this floor checks, once per
    // time state.
    EXPECT_EQ(std::count(p3.begin(), p3.end(), "- Fattore di sicurezza: Non sollecitato"), 2);
    EXPECT_FALSE(Contiene(d3, "1000.00"));
    for (const auto& a : attese)
        // Each line once per time state where it belongs to one.
        EXPECT_EQ(std::count(p3.begin(), p3.end(), a), a.rfind("ESITO", 0) == 0 ? 1 : 2) << a;
    EXPECT_FALSE(Contiene(d3, "VERIFICAT"));
    EXPECT_FALSE(Contiene(d3, "1000.000"));
    if (std::getenv("MOVRA_TIENI_PROVE"))
        fs::copy_file(dir / "scarico.rtf", fs::path(MOVRA_TEST_TMP) / "composto_scarico.rtf",
                      fs::copy_options::overwrite_existing);

    // The unloaded record with the sagging moment, the connector's force
    // and the deflection not numbers (a solver fault, written before the
    // check failed them): no "Non sollecitato" for those, the reason in
    // their place, the spans failed at 0; the shear stays without demand.
    auto nonNumerico = [&](TRisVerLegnoClsTempo t) {
        t = scarico(t);
        for (auto& e : t.Elementi) {
            e.MPos = e.F = std::numeric_limits<float>::quiet_NaN();
            e.Frecce[0].Freccia = std::numeric_limits<float>::quiet_NaN();
        }
        return t;
    };
    quarnet::Tpdl_Dati_Output_ProgTCont nn = o;
    ScriviRisultatiLegnoCls(nn, nonNumerico(t0), nonNumerico(ti));
    TRelazioneSolaio r4;
    const auto d4 = Documento(dir / "non_numerico.rtf",
                              [&] { r4.RelazioneRidotta(m, nn, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    const auto p4 = Paragrafi(d4);
    const std::string motivo = ": Valori non numerici: verifica non superata";
    for (const char* f : {"lembo compresso", "lembo teso", "per le verifiche a flessione", "per le verifiche del connettore"})
        EXPECT_EQ(std::count(p4.begin(), p4.end(), std::string("Fattore di sicurezza ") + f + motivo), 2) << f;
    EXPECT_EQ(std::count(p4.begin(), p4.end(), "Fattore di sicurezza per le verifiche a taglio: Non sollecitato"), 2);
    EXPECT_EQ(std::count(p4.begin(), p4.end(), "- Fattore di sicurezza" + motivo), 2);
    // The figures themselves are said so, never "NAN".
    EXPECT_EQ(std::count(p4.begin(), p4.end(), "Momento flettente max positivo: non numerico daNm"), 1);
    EXPECT_FALSE(Contiene(d4, "NAN"));
    EXPECT_EQ(std::count(p4.begin(), p4.end(),
                         "ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :NON VERIFICATE  ( F.S.=0.000 )"),
              1);
    EXPECT_EQ(std::count(p4.begin(), p4.end(), "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) NON VERIFICATA  ( F.S.=0.000 )"),
              1);
    if (std::getenv("MOVRA_TIENI_PROVE"))
        fs::copy_file(dir / "non_numerico.rtf", fs::path(MOVRA_TEST_TMP) / "composto_non_numerico.rtf",
                      fs::copy_options::overwrite_existing);
    fs::remove_all(Cartella());
}

namespace prova_relazione {

// C24 joists 100 x 200 at 500 mm, one in the 500 mm strip, over 4 m between
// two hinges; G1 0.3, G2 1.0, Q 2.0 kN/m² (category A), service class 1.
Tpdl_class SolaioTraviProva()
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(8);
    s.LarghezzaStriscia(500);
    s.Interasse(500);
    s.LarghezzaTravetto(100);
    s.MisuraProfilo(200);
    s.SpessoreLamiera(25);
    s.NumModuli(1);
    s.PesoProprio(30);
    m.solaio(s);
    m.TySolaio(1);
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(),
                   LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false)));
    m.SetPt(1, 4000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.PermPortatiFase1(100);
    g.CaricoEsercizio(200);
    g.B.Set<int32_t>(508, 1);
    m.DatiGen(g);
    m.ClearCombinazioni();
    return m;
}

} // namespace prova_relazione
using namespace prova_relazione;

// A dry timber floor checked member by member by the module: the reduced
// report prints the joist's bending, shear and deflection ratios and its
// stresses as the member check stored them, and the service load over the
// strip; no concrete-floor chapter.
TEST(PdlRelazione, SolaioLegnoTavolato)
{
    auto m = SolaioTraviProva();
    const auto dir = Cartella();
    TModuloPendrel modulo;
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((dir / "travi.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    checkdata::TSolaioMemorizzato dati;
    ASSERT_TRUE(modulo.Verifica_PDLSecco(dir / "travi.ver", m, dati, false, inv, c1));
    TRelazioneSolaio r;
    const auto d = Documento(dir / "legno.rtf", [&] {
        r.RelazioneRidotta(m, dati.Output, dati.RisAcciaio, dati.RisLegno, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_TRUE(Contiene(d, "Asta 1 - verificata"));
    EXPECT_TRUE(Contiene(d, "kmod = 0.80;"));
    // sigma_m,d 7.335 N/mm² by hand, printed as the check stored it.
    const float sm = dati.RisLegno[0].Risultati.Get<float>(quarnet::TQORVA_OffsetOutput::SigmaM);
    EXPECT_NEAR(sm, 7.335, 2e-3);
    EXPECT_TRUE(Contiene(d, " = " + floatS(sm) + " N/mm²; "));
    EXPECT_TRUE(Contiene(d, " = 12.80 N/mm²"));
    const auto* t = TabellaDopo(d, "kmod = ");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->righe.size(), 4u);
    EXPECT_EQ(t->righe[1], (std::vector<std::string>{"Flessione", "0.573", "V"}));
    EXPECT_EQ(t->righe[2], (std::vector<std::string>{"Taglio", "0.257", "V"}));
    EXPECT_EQ(t->righe[3], (std::vector<std::string>{"Deformabilità", "0.631", "V"}));
    // Service load 2 kN/m² over the 0.5 m strip.
    const auto* q = TabellaDopo(d, " Carichi esercizio ");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->righe[0][1], "= 100.00 daN/m");
    EXPECT_FALSE(Contiene(d, "Flessione - Fase 2"));
    fs::remove_all(Cartella());
}


// The full report of the predalle floor with its check output: the load
// chapters, then "VERIFICHE." with one numbered paragraph per check the
// floor has (the phase-1 deflection because its check ran, no cracking on
// a predalle floor), and the contents on the last page. An unticked
// paragraph is left out and the next takes its number; under allowable
// stresses there is no punching paragraph and the tree names the checks
// "TA"; without the check output there is no "Verifiche" item at all.
TEST(PdlRelazione, RelazioneCompletaCapitoli)
{
    TPredalle f;
    const std::string base = (Cartella() / "Predalle").string();
    auto scrivi = [&](const Tpdl_class& m, bool ver, int togli) {
        TRelazioneSolaio r;
        r.d_ou = f.o;
        r.VerificheDisponibili = ver;
        r.locClass = &m;
        r.SelezionaTuttiICapitoli();
        std::vector<std::string> voci;
        for (const auto& v : r.CreaAlberoCapitoli()) {
            voci.push_back(v.Voce);
            if (v.Voce == std::string("Verifiche SLV - Flessione - Fase 2") && togli)
                r.ImpostazioniRelazione.ParagrafiSelezionati[static_cast<std::size_t>(v.Slot) - 1] = 0;
        }
        EXPECT_TRUE(r.CreaRelazione(base, m));
        EXPECT_EQ(r.NomeFileRtf, base + ".Relazione.rtf");
        return std::make_pair(voci, Leggi(r.NomeFileRtf));
    };
    {
        const auto [voci, d] = scrivi(f.m, true, 0);
        EXPECT_EQ(Titoli(d), (std::vector<std::string>{
                                 "1. NORMATIVA DI RIFERIMENTO.", "2. SISTEMA DI RIFERIMENTO.",
                                 "3. CARATTERISTICHE DEI MATERIALI", "4. MODELLI DI CALCOLO.",
                                 "5. CARATTERISTICHE DELLA SEZIONE TRASVERSALE", "6. ANALISI DEI CARICHI",
                                 "6.1. Carichi permanenti - Fase 1", "6.2. Carichi permanenti - Fase 2",
                                 "6.3. Carichi esercizio - Fase 2 ", "7. DATI PER L'ANALISI.",
                                 "7.1. Geometria struttura.", "7.1.1. Caratteristiche nodi",
                                 "7.1.2. Caratteristiche aste", "7.2. Carichi agenti sulla struttura.",
                                 "7.2.1. Carichi concentrati sui nodi - Fase 1",
                                 "7.2.2. Carichi ripartiti sulle aste - Fase 1",
                                 "7.2.3. Carichi concentrati sui nodi - Fase 2",
                                 "7.2.4. Carichi ripartiti sulle aste - Fase 2", "8. COMBINAZIONI DI CARICO",
                                 "9. Armatura longitudinale", "10. VERIFICHE.",
                                 "10.1. Verifiche SLV - Resistenza - Fase 1", "10.2. Verifiche - Deformabilità - Fase 1",
                                 "10.3. Verifiche SLV - Flessione - Fase 2", "10.4. Verifiche SLV - Taglio - Fase 2",
                                 "10.5. Verifiche SLV - Punzonamento.",
                                 "10.6. Verifiche SLE - Deformabilità - Fase 2"}));
        EXPECT_TRUE(Contiene(d, "Sigla del solaio : P1"));
        EXPECT_TRUE(Contiene(d, "Metodo di verifica: Stati Limite."));
        // The predalle writer's own title follows the numbered heading.
        EXPECT_TRUE(Contiene(d, " Verifiche SLV - Resistenza - Fase 1"));
        EXPECT_EQ(d.forme, 2);
        EXPECT_FALSE(d.sommario.empty());
        EXPECT_EQ(voci.front(), "Testata");
    }
    {
        const auto [voci, d] = scrivi(f.m, true, 1);
        const auto t = Titoli(d);
        ASSERT_EQ(t.size(), 26u);
        EXPECT_EQ(t[23], "10.3. Verifiche SLV - Taglio - Fase 2");
        EXPECT_FALSE(Contiene(d, "Flessione - Fase 2"));
    }
    {
        Tpdl_class ta = f.m;
        auto g = ta.DatiGen();
        g.MetodoVerifica(1);
        ta.DatiGen(g);
        const auto [voci, d] = scrivi(ta, true, 0);
        EXPECT_NE(std::find(voci.begin(), voci.end(), "Verifiche TA - Flessione - Fase 2"), voci.end());
        EXPECT_TRUE(Contiene(d, "Metodo di verifica: Tensioni Ammissibili."));
        EXPECT_FALSE(Contiene(d, "Punzonamento"));
    }
    {
        const auto [voci, d] = scrivi(f.m, false, 0);
        EXPECT_EQ(std::find(voci.begin(), voci.end(), "Verifiche"), voci.end());
        EXPECT_FALSE(Contiene(d, "VERIFICHE."));
    }
    fs::remove_all(Cartella());
}

// The planking of the timber floor checked as boards laid flat: C24 boards
// 25 mm thick spanning 500 mm between 100 mm beams (simply supported, L /
// (a/2) = 10), G2 1.0 and Q 2.0 kN/m² in the module's own load fields,
// service class 1. Bending and shear ratios as the hand calculation gives
// them; without the boards' timber the check is not made and the report
// says why.
TEST(PdlRelazione, VerificaDelTavolato)
{
    auto m = SolaioTraviProva();
    const auto w = LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false));
    TRelazioneSolaio r;
    {
        const auto d = Documento(Cartella() / "senza.rtf", [&] {
            r.locClass = &m;
            r.StampaVerificaTavolato();
        });
        EXPECT_TRUE(Contiene(d, "Tavolato - NON verificato"));
        EXPECT_TRUE(Contiene(d, "Verifica del tavolato non eseguibile: dati mancanti (classe di resistenza del legno "
                                "del tavolato)."));
    }
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), w, m.MatLegno());
    // The loads as the module's own fields hold them (the solver's).
    const auto v = VerificaTavolato(m);
    using O = quarnet::TQORVA_OffsetOutput;
    // q = 1.3 x 8.75 + 1.5 x 100 + 1.5 x 200 daN/m², M = qL²/8 on 1000 x 25.
    EXPECT_NEAR(v.Get<float>(O::SigmaM), 1.38413, 1e-4);
    EXPECT_NEAR(v.Get<float>(O::FmD), 16.64, 1e-4);
    EXPECT_NEAR(v.Get<float>(O::RapportoFlessione), 0.0831809, 2e-6);
    EXPECT_NEAR(v.Get<float>(O::RapportoTaglio), 0.0484183, 2e-6);
    const auto d = Documento(Cartella() / "tavolato.rtf", [&] {
        r.locClass = &m;
        r.StampaVerificaTavolato();
    });
    EXPECT_TRUE(Contiene(d, "Tavolato - verificata"));
    const auto* t = TabellaDopo(d, "kmod = ");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->righe.size(), 3u);
    EXPECT_EQ(t->righe[1], (std::vector<std::string>{"Flessione", "0.083", "V"}));
    EXPECT_EQ(t->righe[2], (std::vector<std::string>{"Taglio", "0.048", "V"}));
    fs::remove_all(Cartella());
}

// The results chapters of the full report on the timber floor calculated
// by the module (one 4 m span on two hinges, strip 0.5 m): per condition
// and for the ultimate envelope, the member forces at the ends and middle
// and the reactions of the restrained nodes, as the solver gave them, in
// kN and kN·m. Service load 2 kN/m² x 0.5 m: R = qL/2 = 2 kN, M = qL²/8 =
// 2 kN·m at midspan.
TEST(PdlRelazione, CapitoliDeiRisultati)
{
    auto m = SolaioTraviProva();
    const auto dir = Cartella();
    TModuloPendrel modulo;
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((dir / "risultati.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    TRelazioneSolaio r;
    r.datiCalc1 = &c1;
    r.datiInV1 = &inv;
    r.locClass = &m;
    r.SelezionaTuttiICapitoli();
    ASSERT_TRUE(r.CreaRelazione((dir / "Risultati").string(), m));
    const auto d = Leggi(r.NomeFileRtf);
    const auto t = Titoli(d);
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(t.end() - 5, t.end()),
              (std::vector<std::string>{"9. RISULTATI DI CALCOLO.", "9.1. Risultati ", "9.2. Cinematismi nodali.",
                                        "9.3. Sollecitazioni aste.", "9.4. Reazioni vincolari."}));
    EXPECT_TRUE(Contiene(d, "I risultati si riferiscono ad una fascia larga : 50.00 cm"));
    // The rows of each block's data table, after its title row (the reader
    // may join the title table and the table that follows it).
    std::vector<vantor::RtfLettoTabella> tenute;
    auto blocco = [&](const std::string& titolo) -> const vantor::RtfLettoTabella* {
        bool dopo = false;
        for (const auto& b : d.blocchi)
            if (const auto* q = std::get_if<vantor::RtfLettoTabella>(&b)) {
                if (dopo)
                    return q;
                if (!q->righe.empty() && q->righe[0].size() == 1 && q->righe[0][0].rfind(titolo, 0) == 0) {
                    if (q->righe.size() == 1) {
                        dopo = true;
                        continue;
                    }
                    tenute.push_back({{q->righe.begin() + 1, q->righe.end()}});
                    return &tenute.back();
                }
            }
        return nullptr;
    };
    tenute.reserve(8);
    const auto* rz = blocco("REAZIONI VINCOLARI - Esercizio");
    ASSERT_NE(rz, nullptr);
    ASSERT_EQ(rz->righe.size(), 3u);
    EXPECT_EQ(rz->righe[1], (std::vector<std::string>{"1", "0.00", "2.00", "0.00"}));
    EXPECT_EQ(rz->righe[2], (std::vector<std::string>{"2", "0.00", "2.00", "0.00"}));
    const auto* so = blocco("SOLLECITAZIONI - Esercizio");
    ASSERT_NE(so, nullptr);
    ASSERT_EQ(so->righe.size(), 4u);
    EXPECT_EQ(so->righe[0], (std::vector<std::string>{"Asta", "Nodi", "Sez", "N", "Tz", "My"}));
    EXPECT_EQ(so->righe[1], (std::vector<std::string>{"1", "1-2", "Iniz", "0.00", "2.00", "0.00"}));
    EXPECT_EQ(so->righe[2], (std::vector<std::string>{"", "", "Med", "0.00", "0.00", "2.00"}));
    // The end rotation qL³/(24 E I), E 11000 N/mm², I = 100 x 200³ / 12.
    const auto* ci = blocco("CINEMATISMI NODALI - Esercizio");
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->righe[1][3], "0.004");
    // Ultimate: 1.3 x 0.3 + 1.5 x 1.0 + 1.5 x 2.0 kN·m at midspan, the
    // reactions likewise in kN.
    const auto* mx = blocco("INVILUPPO s.l.u. MASSIMO");
    ASSERT_NE(mx, nullptr);
    EXPECT_EQ(mx->righe[1][3], "0.009");
    bool momento = false, reazione = false;
    for (const auto& b : d.blocchi)
        if (const auto* q = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& rr : q->righe) {
                momento |= rr.size() == 6 && rr[2] == "Med" && rr[5] == "4.89";
                reazione |= rr.size() == 4 && rr[0] == "1" && rr[2] == "4.89";
            }
    EXPECT_TRUE(momento);
    EXPECT_TRUE(reazione);
    fs::remove_all(Cartella());
}

// The results and deflection chapters of a floor of one phase print what
// the calculation made for it whatever its kind byte (1, or 2 as a stored
// file may hold): the service envelopes of phase 1, never the casting
// one, which only a floor of two phases has; the service deflections of
// the check. The old report took kind 2 for a floor of two phases: it
// printed a casting envelope the calculation never built and left out
// the service envelopes and the deflection table. End rotations of the
// characteristic envelope by hand (riferimenti/relazione_solaio.py):
// (0.3 + 1.0 + 2.0) kN/m² x 0.5 m = 1.65 kN/m, qL³/(24 E I) = 0.006 rad.
TEST(PdlRelazione, RisultatiEFrecceComeIlCalcolo)
{
    const auto dir = Cartella();
    std::vector<std::vector<std::string>> frecce1;
    for (uint8_t tipo : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        auto m = SolaioTraviProva();
        m.TySolaio(tipo);
        auto g = m.DatiGen();
        g.VerDeformFase1(1);
        g.VerDeformRara(1);
        m.DatiGen(g);
        TModuloPendrel modulo;
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo((dir / "una_fase.calc").string());
        std::string msg;
        ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        TRelazioneSolaio r;
        r.datiCalc1 = &c1;
        r.datiInV1 = &inv;
        r.locClass = &m;
        r.SelezionaTuttiICapitoli();
        ASSERT_TRUE(r.CreaRelazione((dir / ("UnaFase" + std::to_string(tipo))).string(), m));
        const auto d = Leggi(r.NomeFileRtf);
        // Each block's title row and, in the same table or the next, its rows.
        std::vector<std::string> titoli;
        double rotazione = 0;
        bool dopoRara = false;
        for (const auto& b : d.blocchi) {
            const auto* q = std::get_if<vantor::RtfLettoTabella>(&b);
            if (!q)
                continue;
            for (const auto& rr : q->righe) {
                if (rr.size() == 1) {
                    titoli.push_back(rr[0]);
                    dopoRara = rr[0].rfind("INVILUPPO s.l.e. Rara", 0) == 0;
                } else if (dopoRara && rr.size() == 4 && rr[0] == "1")
                    rotazione = std::max(rotazione, std::abs(std::stod(rr[3])));
            }
        }
        const auto conta = [&](const std::string& t) { return std::count(titoli.begin(), titoli.end(), t); };
        // The nodal displacements' envelopes (the reactions print none).
        EXPECT_EQ(conta("INVILUPPO s.l.e. Rara MINIMO"), 1);
        EXPECT_EQ(conta("INVILUPPO s.l.e. Rara MASSIMO"), 1);
        EXPECT_EQ(conta("INVILUPPO s.l.e. MINIMO"), 0);
        EXPECT_EQ(conta("INVILUPPO s.l.e. MASSIMO"), 0);
        EXPECT_DOUBLE_EQ(rotazione, 0.006);

        // The reduced report of a predalle floor of one phase with the
        // check's characteristic deflections.
        TPredalle f;
        f.m.TySolaio(tipo);
        f.o.Presenti = {0, 1, 0, 0};
        TRelazioneSolaio rr;
        const auto dr = Documento(dir / "frecce_una_fase.rtf", [&] {
            rr.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
        });
        // The check's own chapter, before that of phase 2 which every
        // cast floor has.
        const auto p = Paragrafi(dr);
        EXPECT_EQ(std::count_if(p.begin(), p.end(),
                                [](const std::string& q) {
                                    return q.find("Verifiche SLE - Deformabilità") != std::string::npos &&
                                           q.find("Fase 2") == std::string::npos;
                                }),
                  1);
        const auto* t = TabellaDopo(dr, "Verifiche SLE - Deformabilità");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->righe.size(), 3u);
        EXPECT_EQ(t->righe[0], (std::vector<std::string>{"N.Elem.", "LC", "COMB.", "Sez.", "Frd", "FrC", "Fs", "Esito"}));
        EXPECT_EQ(t->righe[1][2], "Caratt.");
        EXPECT_EQ(t->righe[1][4], "12.00");
        EXPECT_EQ(t->righe[1][5], "16.00");
        EXPECT_EQ(t->righe[1][6], "1.33");
        EXPECT_EQ(t->righe[2][6], "4.00");
        if (tipo == 1)
            frecce1 = t->righe;
        else
            EXPECT_EQ(t->righe, frecce1);
    }
    fs::remove_all(Cartella());
}

// A cast floor of one phase (kind byte 1) of each type calculated in its one
// model: the full report with the solver's results and the check output,
// and the reduced report, are written whole; neither names a phase
// anywhere, tables included. The g2 they print is the load the solver puts
// in its non-structural permanent condition: the carried loads and, on
// cast floors, the concrete cast on the formwork (the old report left the
// cast out for a floor of one phase: 360 daN/m for a load of 1316). A
// results chapter without the solver's results says so without a phase.
// Predalle g2 by hand in riferimenti/relazione_g2_una_fase.py.
TEST(PdlRelazione, SolaioInUnaFaseRisultatiEG2ComeIlCalcolo)
{
    const auto dir = Cartella() / "una_fase_calcolata";
    fs::create_directories(dir);
    // The figure after "= " of the row `voce` in any table.
    auto valore = [](const vantor::RtfLetto& d, const std::string& voce, int volta = 1) {
        int visto = 0;
        for (const auto& b : d.blocchi)
            if (const auto* q = std::get_if<vantor::RtfLettoTabella>(&b))
                for (const auto& r : q->righe)
                    if (r.size() >= 2 && r[0] == voce && r.back().rfind("= ", 0) == 0 && ++visto == volta)
                        return std::stod(r.back().substr(2));
        return std::numeric_limits<double>::quiet_NaN();
    };
    auto senzaFase = [](const vantor::RtfLetto& d) {
        for (const auto& b : d.blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                EXPECT_EQ(Minuscolo(p->testo).find("fase"), std::string::npos) << p->testo;
            else if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
                for (const auto& r : t->righe)
                    for (const auto& c : r)
                        EXPECT_EQ(Minuscolo(c).find("fase"), std::string::npos) << c;
        }
    };
    struct TCaso {
        int tipo;
        double g2; // by hand; NaN where only the solver's load is compared
    };
    const double nd = std::numeric_limits<double>::quiet_NaN();
    for (const TCaso c : {TCaso{1, nd}, TCaso{2, nd}, TCaso{3, 1316.0}, TCaso{4, 1012.0}}) {
        SCOPED_TRACE(c.tipo);
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        if (c.tipo <= 2) {
            // Six 150 mm ribs: type 1 by its pitch, a 40 mm bottom and
            // 60 mm sloping webs; type 2 by its 60 mm gap between ribs.
            const bool t1 = c.tipo == 1;
            s.NumModuli(6);
            s.AltezzaNervatura(55);
            s.LarghezzaAlleggerimento(t1 ? 60 : 15);
            s.LarghezzaModulo2(t1 ? 40 : 60);
            s.LarghezzaModulo(t1 ? 150 : 60);
            s.SpessoreSoletta(60);
            s.SpessoreLamiera(1);
            s.AreaLamiera(12);
            s.InerziaLamiera(60);
            s.LarghezzaStriscia(900);
        } else {
            // 1200 mm panels 50 mm thick, 380 mm blocks 160 high (one per
            // panel for type 3, two for type 4), topping 50, strip 2.4 m.
            s.NumModuli(2);
            s.SpessoreLamiera(50);
            s.AltezzaNervatura(160);
            s.SpessoreSoletta(50);
            s.LarghezzaModulo(1200);
            s.LarghezzaAlleggerimento(380);
            s.LarghezzaStriscia(2400);
            s.NumTralicci(1);
            s.NumCorrSup(1);
            s.DiamCorrSup(8);
            s.DiamCorrInf(6);
            s.DiamParete(6);
            s.AltezzaTraliccio(120);
            s.AffondamentoTraliccio(20);
        }
        m.solaio(s);
        while (m.NumNodi() < 3)
            m.AddNodo();
        for (int i = 0; i < 3; ++i) {
            m.SetPt(i, 4000.0f * static_cast<float>(i), 0);
            m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 200);
        }
        m.TySolaio(1);
        // Reinforced concrete 25 kN/m³.
        auto cls = m.MatCLS();
        cls.PesoNominaleArmato(2500);
        m.SetMateriali(cls, m.MatSteel(), m.MatBarra(), m.MatTavolato(), m.MatLegno());
        auto g = m.DatiGen();
        g.PermPortatiFase1(150);
        g.CaricoEsercizio(200);
        g.VerDeformRara(1);
        m.DatiGen(g);
        TModuloPendrel modulo;
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo((dir / ("tipo" + std::to_string(c.tipo) + ".calc")).string());
        std::string msg;
        ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, nullptr)) << msg;
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        ASSERT_NO_THROW(o = EseguiVerificaSolaio(m, &inv, nullptr));
        // Without the envelopes of its one phase the check names no phase.
        try {
            EseguiVerificaSolaio(m, nullptr, nullptr);
            ADD_FAILURE() << "verifica senza inviluppi";
        } catch (const vantor::EMovra& x) {
            EXPECT_NE(std::string(x.what()).find("(inviluppi del calcolo assenti per i dati delle verifiche del solaio)"),
                      std::string::npos)
                << x.what();
        }
        // The solver's non-structural permanent load (daN/cm, downward) of
        // both members, in daN/m.
        const auto* sefi = c1.GetPSefInput();
        ASSERT_NE(sefi, nullptr);
        ASSERT_GE(sefi->Aste.size(), 3u);
        const double solutore = -sefi->Aste[1].CarichiGlobali[2].Zi * 100.0;
        EXPECT_DOUBLE_EQ(-sefi->Aste[2].CarichiGlobali[2].Zi * 100.0, solutore);
        if (!std::isnan(c.g2))
            EXPECT_NEAR(solutore, c.g2, 1e-3);

        TRelazioneSolaio r;
        r.datiCalc1 = &c1;
        r.datiInV1 = &inv;
        r.d_ou = o;
        r.VerificheDisponibili = true;
        r.locClass = &m;
        r.SelezionaTuttiICapitoli();
        bool scritta = false;
        ASSERT_NO_THROW(scritta = r.CreaRelazione((dir / ("Tipo" + std::to_string(c.tipo))).string(), m));
        ASSERT_TRUE(scritta);
        const auto d = Leggi(r.NomeFileRtf);
        const auto t = Titoli(d);
        for (const std::string h : {". RISULTATI DI CALCOLO.", ". Risultati ", ". Cinematismi nodali.",
                                    ". Sollecitazioni aste.", ". Reazioni vincolari.", ". Carichi permanenti "})
            EXPECT_EQ(std::count_if(t.begin(), t.end(), [&](const std::string& q) { return q.find(h) != std::string::npos; }),
                      1)
                << h;
        senzaFase(d);
        // g2: the cast concrete, then the carried loads, 2.4 or 0.9 m x
        // 150 daN/m².
        const double portati = s.LarghezzaStriscia() * 150 / 1000.0;
        EXPECT_DOUBLE_EQ(valore(d, "Carichi Permanenti Portati"), portati);
        EXPECT_NEAR(valore(d, "Peso proprio getto CLS"), solutore - portati, 0.006);
        EXPECT_NEAR(valore(d, "g2"), solutore, 0.006);
        if (!std::isnan(c.g2))
            EXPECT_DOUBLE_EQ(valore(d, "g2"), c.g2);

        TRelazioneSolaio rr;
        const auto dr = Documento(dir / ("Tipo" + std::to_string(c.tipo) + "_ridotta.rtf"),
                                  [&] { rr.RelazioneRidotta(m, o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
        senzaFase(dr);
        EXPECT_NEAR(valore(dr, "g2"), solutore, 0.006);

        // A results chapter without the solver's results.
        TRelazioneSolaio e;
        e.locClass = &m;
        std::string errore;
        Documento(dir / "senza_risultati.rtf", [&] {
            try {
                e.StampaSollecitazioniFase1();
            } catch (const vantor::EMovra& x) {
                errore = x.what();
            }
        });
        EXPECT_EQ(errore, "Risultati del calcolo non disponibili.");
    }
    // A floor of two phases names the phase it lacks.
    TPredalle f;
    TRelazioneSolaio e;
    e.locClass = &f.m;
    std::string errore;
    Documento(dir / "senza_risultati.rtf", [&] {
        try {
            e.StampaReazioniFase2();
        } catch (const vantor::EMovra& x) {
            errore = x.what();
        }
    });
    EXPECT_EQ(errore, "Risultati del calcolo della fase 2 non disponibili.");
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

// The service deflections of a cast floor of one phase (kind byte 1, or 2
// as a stored file may hold) are printed once, in the reduced and in the
// full report, under the one-phase title with no phase: the check's
// characteristic, frequent and quasi-permanent rows of both members. The
// old reports printed them twice, the second time as "- Fase 2" of a floor
// that has no phase 2 (the full report also under the casting phase's
// slot). A floor of two phases keeps its casting chapter and its phase 2
// one.
TEST(PdlRelazione, FrecceDiEsercizioStampateUnaVolta)
{
    const auto dir = Cartella();
    for (uint8_t tipo : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        TPredalle f;
        f.m.TySolaio(tipo);
        f.o.Presenti = {1, 1, 1, 1};
        f.o.DefFreq = f.o.DefCarat;
        f.o.DefQPerm = f.o.DefCarat;
        const bool una = tipo != 0;
        auto deformabilita = [](const std::vector<std::string>& p) {
            std::vector<std::string> v;
            for (const auto& q : p)
                if (q.find("Deformabilità") != std::string::npos && q.find('\t') == std::string::npos)
                    v.push_back(q);
            return v;
        };
        // The one-phase table: both members, three combinations each.
        auto tabella = [&](const vantor::RtfLetto& d, const std::string& titolo) {
            const auto* t = TabellaDopo(d, titolo);
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(t->righe.size(), 7u);
            const char* comb[] = {"Caratt.", "Freq.", "Q.Perm."};
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(t->righe[1 + i][0], i < 3 ? "1" : "2");
                EXPECT_EQ(t->righe[1 + i][2], comb[i % 3]);
                EXPECT_EQ(t->righe[1 + i][4], i < 3 ? "12.00" : "4.00");
            }
        };

        TRelazioneSolaio rr;
        const auto dr = Documento(dir / "frecce_ridotta.rtf", [&] {
            rr.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
        });
        const auto pr = deformabilita(Paragrafi(dr));
        if (una) {
            EXPECT_EQ(pr, (std::vector<std::string>{" Verifiche SLE - Deformabilità "}));
            tabella(dr, "Verifiche SLE - Deformabilità");
        } else {
            EXPECT_EQ(pr, (std::vector<std::string>{" Verifiche - Deformabilità - Fase 1",
                                                    " Verifiche SLE - Deformabilità - Fase 2"}));
        }

        TRelazioneSolaio r;
        r.d_ou = f.o;
        r.VerificheDisponibili = true;
        r.locClass = &f.m;
        r.SelezionaTuttiICapitoli();
        ASSERT_TRUE(r.CreaRelazione((dir / ("Frecce" + std::to_string(tipo))).string(), f.m));
        const auto d = Leggi(r.NomeFileRtf);
        const auto pc = deformabilita(Titoli(d));
        if (una) {
            ASSERT_EQ(pc.size(), 1u);
            EXPECT_NE(pc[0].find(". Verifiche SLE - Deformabilità."), std::string::npos) << pc[0];
            tabella(d, pc[0]);
        } else {
            ASSERT_EQ(pc.size(), 2u);
            EXPECT_NE(pc[0].find(". Verifiche - Deformabilità - Fase 1"), std::string::npos) << pc[0];
            EXPECT_NE(pc[1].find(". Verifiche SLE - Deformabilità - Fase 2"), std::string::npos) << pc[1];
        }
    }
    fs::remove_all(Cartella());
}

// The check chapters of the finished floor of a steel deck (type 2) and of a
// predalle floor (type 3): on a floor of two phases they are phase 2's; a
// floor of one phase has no phases, and its strength, bending, shear,
// punching, deflection and cracking titles carry none, in the full report
// (numbered headings and the writers' own titles), in the reduced one and in
// the chapter tree, as its deflection chapter always did; nor has its tree a
// casting-phase deflection item, which wrote nothing (its slot stays). Its
// load chapters are named as a dry floor's, with no phase-2 permanent or
// member loads (its one model carries every load), and no heading of its
// reports names a phase.
// Both codes' words.
// With MOVRA_TIENI_PROVE the reports stay in the test folder.
TEST(PdlRelazione, VerificheDelSolaioInUnaFaseSenzaFase2)
{
    const auto dir = Cartella() / "una_fase";
    fs::create_directories(dir);
    struct TCaso {
        int tipo;
        uint8_t kind;
        bool slv;
        std::vector<std::string> completa, ridotta, albero;
    };
    const std::vector<TCaso> casi = {
        {3, 0, true,
         {". Verifiche SLV - Resistenza - Fase 1", " Verifiche SLV - Resistenza - Fase 1",
          ". Verifiche - Deformabilità - Fase 1", ". Verifiche SLV - Flessione - Fase 2",
          " Verifiche SLV - Flessione - Fase 2", ". Verifiche SLV - Taglio - Fase 2", " Verifiche SLV - Taglio - Fase 2",
          ". Verifiche SLV - Punzonamento.", " Verifiche SLV - Punzonamento - Fase 2",
          ". Verifiche SLE - Deformabilità - Fase 2", " Verifiche SLE - Deformabilità - Fase 2"},
         {" Verifiche SLV - Resistenza - Fase 1", " Verifiche - Deformabilità - Fase 1",
          " Verifiche SLV - Flessione - Fase 2", " Verifiche SLV - Taglio - Fase 2",
          " Verifiche SLV - Punzonamento - Fase 2", " Verifiche SLE - Deformabilità - Fase 2"},
         {"Verifiche SLV - Resistenza - Fase 1", "Verifiche - Deformabilità - Fase 1",
          "Verifiche SLV - Flessione - Fase 2", "Verifiche SLV - Taglio - Fase 2", "Verifiche SLV - Punzonamento - Fase 2",
          "Verifiche SLE - Deformabilità - Fase 2"}},
        {3, 1, true,
         {". Verifiche SLV - Resistenza.", " Verifiche SLV - Resistenza ",
          ". Verifiche SLV - Flessione.", " Verifiche SLV - Flessione ", ". Verifiche SLV - Taglio.",
          " Verifiche SLV - Taglio ", ". Verifiche SLV - Punzonamento.", " Verifiche SLV - Punzonamento ",
          ". Verifiche SLE - Deformabilità.", " Verifiche SLE - Deformabilità "},
         {" Verifiche SLV - Resistenza ", " Verifiche SLE - Deformabilità ", " Verifiche SLV - Flessione ",
          " Verifiche SLV - Taglio ", " Verifiche SLV - Punzonamento "},
         {"Verifiche SLV - Resistenza", "Verifiche SLV - Flessione", "Verifiche SLV - Taglio",
          "Verifiche SLV - Punzonamento", "Verifiche SLE - Deformabilità"}},
        {2, 0, false,
         {". Verifiche SLU - Resistenza - Fase 1", ". Verifiche SLU - Flessione - Fase 2",
          " Verifiche SLU - Flessione - Fase 2", ". Verifiche SLU - Taglio - Fase 2", " Verifiche SLU - Taglio - Fase 2",
          ". Verifiche SLU - Punzonamento.", " Verifiche SLU - Punzonamento - Fase 2",
          ". Verifiche SLE - Deformabilità - Fase 2", " Verifiche SLE - Deformabilità - Fase 2",
          ". Verifiche SLE - Fessurazione agli appoggi - Fase 2"},
         {" Verifiche SLU - Resistenza - Fase 1 ", " Verifiche SLU - Flessione - Fase 2", " Verifiche SLU - Taglio - Fase 2",
          " Verifiche SLU - Punzonamento - Fase 2", " Verifiche SLE - Deformabilità - Fase 2",
          " Verifiche SLE - Fessurazione agli appoggi - Fase 2"},
         {"Verifiche SLU - Resistenza - Fase 1", "Verifiche SLU - Flessione - Fase 2", "Verifiche SLU - Taglio - Fase 2",
          "Verifiche SLU - Punzonamento - Fase 2", "Verifiche SLE - Deformabilità - Fase 2",
          "Verifiche SLE - Fessurazione agli appoggi - Fase 2"}},
        {2, 1, false,
         {". Verifiche SLU - Resistenza.", ". Verifiche SLU - Flessione.", " Verifiche SLU - Flessione ",
          ". Verifiche SLU - Taglio.", " Verifiche SLU - Taglio ", ". Verifiche SLU - Punzonamento.",
          " Verifiche SLU - Punzonamento ", ". Verifiche SLE - Deformabilità.", " Verifiche SLE - Deformabilità ",
          ". Verifiche SLE - Fessurazione agli appoggi."},
         {" Verifiche SLU - Resistenza ", " Verifiche SLE - Deformabilità ", " Verifiche SLU - Flessione ",
          " Verifiche SLU - Taglio ", " Verifiche SLU - Punzonamento ", " Verifiche SLE - Fessurazione agli appoggi "},
         {"Verifiche SLU - Resistenza", "Verifiche SLU - Flessione", "Verifiche SLU - Taglio",
          "Verifiche SLU - Punzonamento", "Verifiche SLE - Deformabilità", "Verifiche SLE - Fessurazione agli appoggi"}},
    };
    // The check titles, each without its paragraph number.
    auto verifiche = [](const std::vector<std::string>& p) {
        std::vector<std::string> v;
        for (const auto& q : p) {
            if (q.find("Verifiche") == std::string::npos || q.find('\t') != std::string::npos)
                continue;
            const auto k = q.find_first_not_of("0123456789.");
            v.push_back(k != std::string::npos && k > 0 && q[k] == ' ' ? q.substr(k - 1) : q);
        }
        return v;
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + " kind " + std::to_string(c.kind));
        TPredalle f;
        if (c.tipo == 2) {
            TGRUFO_Solaio s = f.m.solaio();
            s.TipoSolaioGrufo(2);
            s.NumModuli(6);
            s.AltezzaNervatura(55);
            s.LarghezzaAlleggerimento(15);
            s.LarghezzaModulo2(60);
            s.LarghezzaModulo(60);
            s.SpessoreSoletta(60);
            s.SpessoreLamiera(1);
            s.AreaLamiera(12);
            s.InerziaLamiera(60);
            s.LarghezzaStriscia(900);
            f.m.solaio(s);
            f.o.ResistFase1.assign(2, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9, {100, 20000, 1500, 3913, 2.6f, {}}));
            quarnet::Tpdl_RisVer_Fessuraz_Elem fe;
            fe.Presente = 1;
            fe.CoefSic = 1.5f;
            f.o.FessFreq.assign(2, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9, fe));
            f.o.FessQPerm = f.o.FessFreq;
            f.o.Presenti = {0, 1, 0, 0};
        }
        f.m.TySolaio(c.kind);
        auto g = f.m.DatiGen();
        g.Normativa(c.slv ? 5 : 6);
        f.m.DatiGen(g);
        const std::string nome = "Tipo" + std::to_string(c.tipo) + "_" + std::to_string(c.kind);

        TRelazioneSolaio r;
        r.d_ou = f.o;
        r.VerificheDisponibili = true;
        r.locClass = &f.m;
        r.SelezionaTuttiICapitoli();
        ASSERT_TRUE(r.CreaRelazione((dir / nome).string(), f.m));
        EXPECT_EQ(verifiche(Paragrafi(Leggi(r.NomeFileRtf))), c.completa);
        std::vector<std::string> albero, carichi;
        int ver = 0, analisi = 0, car = 0;
        // The run leaves the context its floor: the tree is built again.
        ASSERT_EQ(r.locClass, &f.m);
        for (const auto& v : r.CreaAlberoCapitoli()) {
            // A floor of one phase names no phase anywhere in its tree.
            if (c.kind != 0) {
                EXPECT_EQ(v.Voce.find("Fase"), std::string::npos) << v.Voce;
                EXPECT_EQ(v.Avanzamento.find("ase "), std::string::npos) << v.Avanzamento;
            }
            if (v.Voce == "Analisi dei carichi")
                analisi = v.Slot;
            else if (v.Voce == "Carichi agenti sulla struttura")
                car = v.Slot;
            else if ((analisi != 0 && v.Padre == analisi) || (car != 0 && v.Padre == car))
                carichi.push_back(v.Voce + "|" + v.Avanzamento);
            if (v.Voce == "Verifiche")
                ver = v.Slot;
            else if (ver != 0 && v.Padre == ver) {
                albero.push_back(v.Voce);
                // The progress text names the same check's phase.
                EXPECT_EQ(v.Avanzamento.find("Fase 2") != std::string::npos, v.Voce.find("Fase 2") != std::string::npos)
                    << v.Avanzamento;
            }
        }
        EXPECT_EQ(albero, c.albero);
        // The load items: the two-phase floor's by phase; the one-phase
        // floor's as a dry floor's (no phase-2 permanent loads, no phase-2
        // member loads: its one model carries them all).
        const std::vector<std::string> carichiDue = {
            "Carichi permanenti - Fase 1|Carichi permanenti in  fase 1",
            "Carichi permanenti - Fase 2|Carichi permanenti in  fase 2",
            "Carichi Esercizio  - Fase 2|Carichi esercizio in  fase 2",
            "Carichi concentrati sui nodi - Fase 1|Carichi concentrati sui nodi - Fase 1",
            "Carichi ripartiti sulle aste - Fase 1|Carichi ripartiti sulle aste - Fase 1",
            "Carichi concentrati sui nodi - Fase 2|Carichi concentrati sui nodi - Fase 2",
            "Carichi ripartiti sulle aste - Fase 2|Carichi ripartiti sulle aste - Fase 2"};
        const std::vector<std::string> carichiUna = {"Carichi permanenti |Carichi permanenti",
                                                     "Carichi Esercizio  |Carichi esercizio",
                                                     "Carichi concentrati sui nodi|Carichi concentrati sui nodi",
                                                     "Carichi ripartiti sulle aste|Carichi ripartiti sulle aste"};
        EXPECT_EQ(carichi, c.kind == 0 ? carichiDue : carichiUna);
        // The load headings of both reports.
        auto titoliCarichi = [](const std::vector<std::string>& p) {
            std::vector<std::string> v;
            for (const auto& q : p)
                if (q.find("Carichi ") != std::string::npos && q.find('\t') == std::string::npos && q.size() < 60 &&
                    q.find(':') == std::string::npos) {
                    const auto k = q.find_first_not_of("0123456789.");
                    v.push_back(k != std::string::npos && k > 0 && q[k] == ' ' ? q.substr(k - 1) : q);
                }
            return v;
        };
        const auto pc = Paragrafi(Leggi(r.NomeFileRtf));
        const std::vector<std::string> completaDue = {
            ". Carichi permanenti - Fase 1", ". Carichi permanenti - Fase 2", ". Carichi esercizio - Fase 2 ",
            ". Carichi agenti sulla struttura.", ". Carichi concentrati sui nodi - Fase 1",
            ". Carichi ripartiti sulle aste - Fase 1", ". Carichi concentrati sui nodi - Fase 2",
            ". Carichi ripartiti sulle aste - Fase 2"};
        const std::vector<std::string> completaUna = {". Carichi permanenti ", ". Carichi esercizio ",
                                                      ". Carichi agenti sulla struttura.",
                                                      ". Carichi concentrati sui nodi.", ". Carichi ripartiti sulle aste"};
        EXPECT_EQ(titoliCarichi(pc), c.kind == 0 ? completaDue : completaUna);
        // Nor does its body text: no casting or service phase, any case.
        if (c.kind != 0)
            for (const auto& q : pc)
                EXPECT_EQ(Minuscolo(q).find("fase"), std::string::npos) << q;

        TRelazioneSolaio rr;
        const auto dr = Documento(dir / (nome + "_ridotta.rtf"), [&] {
            rr.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
        });
        EXPECT_EQ(verifiche(Paragrafi(dr)), c.ridotta);
        const std::vector<std::string> ridottaDue = {" Carichi permanenti - Fase 1", " Carichi permanenti - Fase 2",
                                                     " Carichi esercizio - Fase 2 ",
                                                     " Carichi ripartiti sulle aste - Fase 1",
                                                     " Carichi ripartiti sulle aste - Fase 2"};
        const std::vector<std::string> ridottaUna = {" Carichi permanenti ", " Carichi esercizio ",
                                                     " Carichi ripartiti sulle aste"};
        EXPECT_EQ(titoliCarichi(Paragrafi(dr)), c.kind == 0 ? ridottaDue : ridottaUna);
        if (c.kind != 0)
            for (const auto& q : Paragrafi(dr))
                EXPECT_EQ(Minuscolo(q).find("fase"), std::string::npos) << q;
    }
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

// The structural model chapter of a steel-deck or predalle floor: a floor of
// two phases describes the casting model and the service model; a floor of
// one phase has one model carrying the formwork, the concrete and every
// load, and names no phase (the props are supports of that one model).
TEST(PdlRelazione, ModelloStrutturaleDelSolaioInUnaFase)
{
    const auto dir = Cartella() / "modello_una_fase";
    fs::create_directories(dir);
    const std::string trave = "Al fine del calcolo delle caratteristiche di sollecitazione e delle frecce elastiche il "
                              "modello di calcolo cui si fa riferimento è quello di trave continua su più appoggi. "
                              "Vengono considerati come appoggi i puntelli eventualmente presenti. ";
    auto unico = [](const std::string& chi) {
        return "Il solaio è calcolato con un unico modello, che porta il peso proprio " + chi +
               ", il peso del calcestruzzo e dell'armatura aggiuntiva nonché i carichi di progetto riportati nelle "
               "apposite tabelle. ";
    };
    const std::string nonCollab = "La lamiera grecata non viene considerata collaborante con la sezione in cls. ";
    struct TCaso {
        int tipo;
        uint8_t kind, nonCollaborante;
        std::vector<std::string> modello; // the paragraphs after the analysis statement
    };
    const std::vector<TCaso> casi = {
        {1, 1, 0, {"MODELLO STRUTTURALE", unico("della lamiera grecata"), trave}},
        {2, 1, 0, {"MODELLO STRUTTURALE", unico("della lamiera grecata"), trave}},
        {2, 1, 1, {"MODELLO STRUTTURALE", unico("della lamiera grecata"), nonCollab, trave}},
        {3, 1, 0, {"Modello strutturale", unico("del pannello predalle"), trave}},
        {4, 1, 0, {"Modello strutturale", unico("del pannello predalle"), trave}},
        // Two phases: the two models, as before.
        {2, 0, 0, {}},
        {2, 0, 1, {}},
        {3, 0, 0, {}},
        {4, 0, 0, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + " kind " + std::to_string(c.kind) + " non collaborante " +
                     std::to_string(c.nonCollaborante));
        TPredalle f;
        TGRUFO_Solaio s = f.m.solaio();
        s.TipoSolaioGrufo(c.tipo);
        s.LamieraNonCollaborante(c.nonCollaborante);
        f.m.solaio(s);
        f.m.TySolaio(c.kind);
        TRelazioneSolaio r;
        r.locClass = &f.m;
        const auto d = Documento(dir / ("modello_" + std::to_string(c.tipo) + "_" + std::to_string(c.kind) + "_" +
                                        std::to_string(c.nonCollaborante) + ".rtf"),
                                 [&] { r.StampaModelliCalcoloSolaio(); });
        std::vector<std::string> p;
        for (const auto& q : Paragrafi(d))
            if (!q.empty())
                p.push_back(q);
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p[0].substr(p[0].find('.')), ". MODELLI DI CALCOLO.");
        const std::vector<std::string> modello(p.begin() + 2, p.end());
        if (c.kind != 0) {
            EXPECT_EQ(modello, c.modello);
            for (const auto& q : p)
                EXPECT_EQ(Minuscolo(q).find("fase"), std::string::npos) << q;
        } else {
            ASSERT_EQ(modello.size(), 6u + c.nonCollaborante);
            EXPECT_EQ(modello[0], c.tipo <= 2 ? "MODELLO STRUTTURALE IN FASE DI GETTO"
                                              : "Modello strutturale in fase di getto ");
            EXPECT_EQ(modello[3], "MODELLO STRUTTURALE IN FASE DI ESERCIZIO");
            if (c.nonCollaborante)
                EXPECT_EQ(modello[5], "In tale fase la lamiera grecata non viene considerata collaborante con la "
                                      "sezione in clsa. ");
        }
    }
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

// A report run borrows its floor: afterwards the context holds the floor it
// held before, so the window builds its tree again on the same object; a
// context left without a floor refuses to build the tree with its reason
// instead of reading through nothing.
TEST(PdlRelazione, RelazioneLasciaIlSuoSolaioAlContesto)
{
    const auto dir = Cartella() / "contesto";
    fs::create_directories(dir);
    TPredalle f, g, lamiera;
    g.m.TySolaio(1);
    {
        // A steel deck whose check output is the predalle floor's: the run
        // stops at its first check table.
        TGRUFO_Solaio s = lamiera.m.solaio();
        s.TipoSolaioGrufo(2);
        lamiera.m.solaio(s);
    }
    TRelazioneSolaio r;
    auto voci = [&r] {
        std::vector<std::string> v;
        for (const auto& c : r.CreaAlberoCapitoli())
            v.push_back(c.Voce);
        return v;
    };
    // No floor: refused, with the reason.
    try {
        r.CreaAlberoCapitoli();
        ADD_FAILURE() << "albero senza solaio";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Relazione del solaio: nessun solaio assegnato, l'indice dei capitoli non può essere "
                               "costruito.");
    }
    EXPECT_THROW(r.SelezionaTuttiICapitoli(), vantor::EMovra);
    // Its floor set, written, and the tree again: the same items.
    r.d_ou = f.o;
    r.VerificheDisponibili = true;
    r.locClass = &f.m;
    r.SelezionaTuttiICapitoli();
    const auto prima = voci();
    ASSERT_FALSE(prima.empty());
    ASSERT_TRUE(r.CreaRelazione((dir / "predalle").string(), f.m));
    EXPECT_EQ(r.locClass, &f.m);
    EXPECT_EQ(voci(), prima);
    // Another floor written through the same context leaves it the first,
    // also when its run stops on an error.
    ASSERT_TRUE(r.CreaRelazione((dir / "una_fase").string(), g.m));
    EXPECT_EQ(r.locClass, &f.m);
    EXPECT_EQ(voci(), prima);
    EXPECT_THROW(r.CreaRelazione((dir / "lamiera").string(), lamiera.m), vantor::EMovra);
    EXPECT_EQ(r.locClass, &f.m);
    EXPECT_EQ(voci(), prima);
    // A run on a context that held none leaves none: the tree is refused,
    // not built from a floor that may be gone.
    r.locClass = nullptr;
    ASSERT_TRUE(r.CreaRelazione((dir / "senza").string(), f.m));
    EXPECT_EQ(r.locClass, nullptr);
    EXPECT_THROW(r.CreaAlberoCapitoli(), vantor::EMovra);
    // The reduced report the same way.
    r.locClass = &g.m;
    Documento(dir / "ridotta.rtf",
              [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    EXPECT_EQ(r.locClass, &g.m);
    EXPECT_NO_THROW(r.CreaAlberoCapitoli());
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

// A full report of each cast floor type and of the timber floor with a cast
// topping, each with a check output in every array: the check paragraphs
// each type has (cracking on steel decks only, the required panel
// resistances on predalle floors only, no check chapter of its own for
// type 11 in the full report), and LibreOffice opens every file.
TEST(PdlRelazione, RelazioneCompletaPerTipo)
{
    struct TCaso {
        int tipo;
        bool nonCollaborante;
        std::vector<std::string> presenti, assenti;
    } casi[] = {
        {2, true,
         {"10.1. Verifiche SLU - Resistenza - Fase 1",
          "Valore di progetto del momento resistente della sezione in clsa con lamiera grecata non "
          "collaborante[daNm]"},
         {"Resistenze di progetto richieste"}},
        {2, false,
         {"Valore di progetto del momento resistente della sezione composta lamiera grecata-clsa [daNm]",
          "10.6. Verifiche SLE - Fessurazione agli appoggi - Fase 2"},
         {"bw      :   larghezza minima della sezione [mm]"}},
        {3, false, {"Resistenze di progetto richieste", "bw      :   larghezza minima della sezione [mm]"},
         {"Fessurazione"}},
        {4, false, {"Resistenze di progetto richieste", "10.4. Verifiche SLU - Punzonamento."}, {"Fessurazione"}},
        {11, false, {"6. ANALISI DEI CARICHI"}, {"VERIFICHE.", "Connettori"}},
    };
    int indice = 0;
    std::string file;
    for (const auto& c : casi) {
        Tpdl_class m;
        m.Clear();
        m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
        m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        if (c.tipo <= 2) {
            s.LamieraNonCollaborante(c.nonCollaborante ? 1 : 0);
            s.NumModuli(6);
            s.AltezzaNervatura(55);
            s.LarghezzaAlleggerimento(15);
            s.LarghezzaModulo2(60);
            s.LarghezzaModulo(60);
            s.SpessoreSoletta(60);
            s.SpessoreLamiera(1);
            s.AreaLamiera(12);
            s.InerziaLamiera(60);
            s.LarghezzaStriscia(900);
        } else if (c.tipo <= 4) {
            s.NumModuli(2);
            s.LarghezzaModulo(500);
            s.LarghezzaAlleggerimento(380);
            s.SpessoreLamiera(50);
            s.AltezzaNervatura(160);
            s.SpessoreSoletta(50);
            s.LarghezzaStriscia(1000);
        } else {
            s.Interasse(500);
            s.LarghezzaAlleggerimento(100);
            s.AltezzaNervatura(200);
            s.SpessoreSoletta(50);
            s.LarghezzaStriscia(500);
        }
        m.solaio(s);
        m.TySolaio(c.tipo <= 4 ? 0 : 1);
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        o.FlexPredF1.assign(1, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(9));
        o.ResistFase1.assign(1, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9, {100, 20000, 1500, 3913, 2.6f, {}}));
        o.Flessione.assign(1, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
        o.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
        quarnet::Tpdl_RisVer_Fessuraz_Elem fe;
        fe.Presente = 1;
        fe.CoefSic = 1.5f;
        o.FessFreq.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9, fe));
        o.FessQPerm.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9, fe));
        o.Pioli.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9, fe));
        o.DefCarat.assign(1, {5, 5000, 20, 10, 2});
        o.Presenti = {0, 1, 0, 0};
        TRelazioneSolaio r;
        r.d_ou = o;
        r.VerificheDisponibili = true;
        r.locClass = &m;
        r.SelezionaTuttiICapitoli();
        ASSERT_TRUE(r.CreaRelazione((Cartella() / ("Caso" + std::to_string(++indice))).string(), m)) << c.tipo;
        const auto d = Leggi(r.NomeFileRtf);
        for (const auto& t : c.presenti)
            EXPECT_TRUE(Contiene(d, t)) << c.tipo << ": " << t;
        for (const auto& t : c.assenti)
            EXPECT_FALSE(Contiene(d, t)) << c.tipo << ": " << t;
        file += " '" + r.NomeFileRtf + "'";
    }
    if (std::system("command -v soffice >/dev/null 2>&1") == 0) {
        const auto lo = Cartella() / "lo";
        fs::create_directories(lo);
        EseguiComando("soffice -env:UserInstallation=file://" + lo.string() + "/profilo --headless --convert-to pdf "
                      "--outdir '" + lo.string() + "'" + file + " >/dev/null 2>&1");
        for (int k = 1; k <= indice; ++k) {
            const auto pdf = lo / ("Caso" + std::to_string(k) + ".Relazione.pdf");
            EXPECT_TRUE(fs::exists(pdf)) << pdf;
            if (fs::exists(pdf) && std::system("command -v pdftotext >/dev/null 2>&1") == 0)
                EXPECT_NE(EseguiComando("pdftotext '" + pdf.string() + "' - 2>/dev/null").find("ANALISI DEI CARICHI"),
                          std::string::npos)
                    << pdf;
        }
    }
    fs::remove_all(Cartella());
}

// A steel deck of 12 and of 30 ribs on its strip writes its whole report,
// in two phases and in one: phase 2 carries the concrete of the strip's
// outline (1575 and 3937.5 cm², 25 kN/m³) with the sheet (12 cm²/m, 78.5
// kN/m³); one phase prints no phase-2 loads
// (riferimenti/striscia_molte_nervature.py).
TEST(PdlRelazione, LamieraConMolteNervature)
{
    struct TCaso {
        int nervature;
        uint8_t kind;
        double g1; // daN/m of phase 2, NaN for one phase
    };
    const double nd = std::numeric_limits<double>::quiet_NaN();
    int indice = 0;
    for (const TCaso c : {TCaso{12, 0, 410.706}, TCaso{30, 0, 1026.765}, TCaso{12, 1, nd}, TCaso{30, 1, nd}}) {
        SCOPED_TRACE(std::to_string(c.nervature) + " nervature, kind " + std::to_string(c.kind));
        Tpdl_class m;
        m.Clear();
        m.SetPt(1, 4000, 0);
        m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
        m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(2);
        s.NumModuli(static_cast<uint8_t>(c.nervature));
        s.AltezzaNervatura(55);
        s.LarghezzaAlleggerimento(15);
        s.LarghezzaModulo2(60);
        s.LarghezzaModulo(60);
        s.SpessoreSoletta(60);
        s.SpessoreLamiera(1);
        s.AreaLamiera(12);
        s.InerziaLamiera(60);
        s.LarghezzaStriscia(150.0f * static_cast<float>(c.nervature));
        m.solaio(s);
        m.TySolaio(c.kind);
        auto cls = m.MatCLS();
        cls.PesoNominaleArmato(2500);
        m.SetMateriali(cls, m.MatSteel(), m.MatBarra(), m.MatTavolato(), m.MatLegno());
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        o.FlexPredF1.assign(1, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(9));
        o.ResistFase1.assign(1, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9, {100, 20000, 1500, 3913, 2.6f, {}}));
        o.Flessione.assign(1, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
        o.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
        quarnet::Tpdl_RisVer_Fessuraz_Elem fe;
        fe.Presente = 1;
        fe.CoefSic = 1.5f;
        o.FessFreq.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9, fe));
        o.FessQPerm.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9, fe));
        o.DefCarat.assign(1, {5, 4000, 16, 10, 1.6f});
        o.Presenti = {0, 1, 0, 0};
        TRelazioneSolaio r;
        r.d_ou = o;
        r.VerificheDisponibili = true;
        r.locClass = &m;
        r.SelezionaTuttiICapitoli();
        std::string errore;
        bool scritta = false;
        try {
            scritta = r.CreaRelazione((Cartella() / ("Nervature" + std::to_string(++indice))).string(), m);
        } catch (const std::exception& e) {
            errore = e.what();
        }
        ASSERT_TRUE(scritta) << errore;
        const auto d = Leggi(r.NomeFileRtf);
        EXPECT_TRUE(Contiene(d, "ANALISI DEI CARICHI"));
        EXPECT_EQ(Contiene(d, "Carichi permanenti - Fase 2"), c.kind == 0);
        if (c.kind != 0) {
            // Its one model carries the phase-1 section: no second one is built.
            EXPECT_EQ(r.SezioneFase2, TSezioneFEM_Solaio{});
            EXPECT_GT(r.SezioneFase1.Area, 0);
            continue;
        }
        EXPECT_NEAR(r.SezioneFase2.Area, c.g1 > 500 ? 3937.5 : 1575.0, 1e-9);
        // The last own-weight row is phase 2's (the casting phase's comes
        // first).
        double g1 = nd;
        for (const auto& b : d.blocchi)
            if (const auto* q = std::get_if<vantor::RtfLettoTabella>(&b))
                for (const auto& riga : q->righe)
                    if (riga.size() >= 2 && riga[0] == "Peso proprio sezione trasversale " &&
                        riga.back().rfind("= ", 0) == 0)
                        g1 = std::stod(riga.back().substr(2));
        EXPECT_NEAR(g1, c.g1, 0.005);
    }
    fs::remove_all(Cartella());
}

// A steel deck's casting-phase chapter with the sheet's own checks: after
// the stress table, the bending-with-shear table (every section made) and
// the supports' table (the two end sections), each figure as the record
// holds it (moments in daN·m), the note of a support width taken; an output
// without them (an older file) prints the stress table alone.
TEST(PdlRelazione, VerificheDellaLamieraInFase1)
{
    using R = quarnet::Tpdl_RisVer_Resist_Elem;
    Tpdl_class m;
    m.Clear();
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
    m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.AreaLamiera(12);
    s.InerziaLamiera(60);
    s.LarghezzaStriscia(900);
    m.solaio(s);
    m.TySolaio(0);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    R e{100, 20000, 1500, 2666.67f, 1.7f, {}};
    e.MsdFV = 28000;
    e.VsdFV = 7400;
    e.MRdFV = 42430.42f;
    e.VbRd = 10580.83f;
    e.CoefFV = 1.221135f;
    e.Verifiche = R::FlessioneTaglio;
    o.ResistFase1.assign(1, std::vector<R>(9, e));
    for (std::size_t j : {0u, 8u}) {
        auto& a = o.ResistFase1[0][j];
        a.Fed = 1000;
        a.La = 10;
        a.RwRd = 1315.29f;
        a.MedApp = 0;
        a.CoefApp = 0.92f;
        a.Verifiche |= R::Appoggio | R::LarghezzaAssunta;
    }
    o.Flessione.assign(1, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
    o.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
    o.FessFreq.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    o.FessQPerm.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    auto scrivi = [&](const quarnet::Tpdl_Dati_Output_ProgTCont& out, const std::string& nome) {
        TRelazioneSolaio r;
        r.d_ou = out;
        r.VerificheDisponibili = true;
        r.locClass = &m;
        r.SelezionaTuttiICapitoli();
        EXPECT_TRUE(r.CreaRelazione((Cartella() / nome).string(), m));
        return Leggi(r.NomeFileRtf);
    };
    const auto d = scrivi(o, "lamiera_fase1");
    const auto* fv = TabellaDopo(d, "Lamiera: flessione e taglio");
    ASSERT_NE(fv, nullptr);
    ASSERT_EQ(fv->righe.size(), 10u);
    EXPECT_EQ(fv->righe[5], (std::vector<std::string>{"1", NomeSezione(4), "280.00", "7400.00", "424.30", "10580.83",
                                                       "1.22", "V"}));
    EXPECT_TRUE(Contiene(d, "Larghezza dell'appoggio non data: assunta la = 10 mm."));
    const auto* ap = TabellaDopo(d, "Lamiera: appoggi");
    ASSERT_NE(ap, nullptr);
    ASSERT_EQ(ap->righe.size(), 3u);
    EXPECT_EQ(ap->righe[2], (std::vector<std::string>{"1", NomeSezione(8), "1000.00", "10.00", "1315.29", "0.00",
                                                       "0.92", "NV"}));
    auto vecchio = o;
    for (auto& a : vecchio.ResistFase1[0])
        a.Verifiche = 0;
    const auto v = scrivi(vecchio, "lamiera_fase1_vecchia");
    EXPECT_EQ(TabellaDopo(v, "Lamiera: flessione e taglio"), nullptr);
    EXPECT_FALSE(Contiene(v, "Lamiera: appoggi"));
    EXPECT_TRUE(Contiene(d, "Valore di progetto della tensione di snervamento dell'acciaio"));
    EXPECT_FALSE(Contiene(d, "Tensioni ammissibili:"));
    // By allowable stresses: the stresses' limit is the steel's allowable
    // stress, and both tables of the sheet's own checks say their
    // resistances are divided by fy / σ amm (235 / 160 for the default
    // Fe 360, riferimenti/tensioni_ammissibili.py).
    auto g = m.DatiGen();
    g.Normativa(1);
    g.MetodoVerifica(1);
    m.DatiGen(g);
    auto oTa = o;
    for (auto& a : oTa.ResistFase1[0])
        a.Fd = 1600;
    const auto ta = scrivi(oTa, "lamiera_fase1_ta");
    EXPECT_TRUE(Contiene(ta, "Tensione ammissibile dell'acciaio della lamiera [daN/cm²]"));
    EXPECT_FALSE(Contiene(ta, "Valore di progetto della tensione di snervamento dell'acciaio"));
    const std::string nota = "Tensioni ammissibili: azioni senza coefficienti parziali e resistenze della lamiera "
                             "divise per fy/σ amm = 1.47.";
    const auto p = Paragrafi(ta);
    EXPECT_EQ(std::count(p.begin(), p.end(), nota), 2);
    const auto* f1 = TabellaDopo(ta, "Tensione ammissibile dell'acciaio della lamiera");
    ASSERT_NE(f1, nullptr);
    EXPECT_NE(f1->righe[0][5].find("amm"), std::string::npos) << f1->righe[0][5];
    EXPECT_EQ(f1->righe[5][5], "1600.00");
    fs::remove_all(Cartella());
}

// The reduced report's geometry: the predalle strip with a prop on node 2
// and springs on node 3 (Kx rigid, Ky 1500.5 kN/m, Kr 20 kN·m/rad), node 3
// raised by 300 mm. The spring table lists node 3's three springs; the node
// table shows the prop in phase 1 and "assente" in service, the spring
// labels in both phases; member 2 is sqrt(4000² + 300²) = 4011.23 mm long.
// LibreOffice opens the file and reads these and the other model chapters.
// A one-phase floor has one restraint column; a restraint byte above 6
// reads "assente".
TEST(PdlRelazione, RidottaGeometria)
{
    TPredalle f;
    f.m.SetPt(2, 8000, 300);
    f.m.SetVincE(1, Tpdl_VincE::VE_Puntello, 0);
    f.m.SetVincE(2, Tpdl_VincE::VE_Molle, 0);
    f.m.SetMolle(2, 1500.5f, 20, 0, false, false, true);
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "geometria.rtf",
                             [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    EXPECT_TRUE(Contiene(d, " Caratteristiche nodi"));
    EXPECT_TRUE(Contiene(d, "Nodo\t         \t     : numerazione del nodo della sottostruttura solaio;"));
    EXPECT_TRUE(Contiene(d, "Vincolo esterno f2\t : descrizione del vincolo esterno in fase d'esercizio."));
    const auto* k = TabellaDopo(d, "Vincolo esterno f2\t : descrizione");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->righe, (std::vector<std::vector<std::string>>{{"", "Rigidezze Molle Vincolari"},
                                                               {"Kx3", "1E99 KN/m"},
                                                               {"Ky3", "1500.50 KN/m"},
                                                               {"Kr3", "20.00 KN m /rad"}}));
    const auto* n = TabellaDopo(d, "Vincolo esterno f2\t : descrizione");
    const vantor::RtfLettoTabella* nodi = nullptr;
    bool dopo = false;
    for (const auto& b : d.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b)) {
            if (dopo) {
                nodi = t;
                break;
            }
            dopo = t == n;
        }
    ASSERT_NE(nodi, nullptr);
    EXPECT_EQ(nodi->righe,
              (std::vector<std::vector<std::string>>{
                  {"Nodo", "Ascissa", "Quota", "Vincolo esterno f1", "Vincolo esterno f2"},
                  {"1", "0.00", "0.00", "appoggio", "appoggio"},
                  {"2", "4000.00", "0.00", "Puntello", "assente"},
                  {"3", "8000.00", "300.00", "Kx3 + Kz3 + Kr3", "Kx3 + Kz3 + Kr3"}}));
    const auto* a = TabellaDopo(d, "lunghezza : lunghezza teorica (nodo-nodo) [mm].");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->righe, (std::vector<std::vector<std::string>>{{"Asta", "Nodo ini.", "Nodo fin.", "lunghezza"},
                                                               {"1", "1", "2", "4000.00"},
                                                               {"2", "2", "3", "4011.23"}}));
    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0) {
        const auto lo = Cartella() / "lo";
        fs::create_directories(lo);
        const std::string testo = EseguiComando(
            "cd '" + lo.string() + "' && soffice -env:UserInstallation=file://" + lo.string() +
            "/profilo --headless --convert-to pdf --outdir '" + lo.string() + "' '" +
            (Cartella() / "geometria.rtf").string() + "' >/dev/null 2>&1 && pdftotext -layout '" +
            (lo / "geometria.pdf").string() + "' - 2>/dev/null");
        EXPECT_NE(testo.find("Kx3 + Kz3 + Kr3"), std::string::npos) << testo.substr(0, 400);
        EXPECT_NE(testo.find("1500.50 KN/m"), std::string::npos);
        EXPECT_NE(testo.find("4011.23"), std::string::npos);
        // The reduced report's other model chapters on the same pages.
        for (const char* t : {"Caratteristiche della sezione trasversale", "Bs = 500.00 mm", "Carichi ripartiti sulle aste",
                              "COMBINAZIONI DI CARICO", "C.d.C. num.", "ARMATURA LONGITUDINALE"})
            EXPECT_NE(testo.find(t), std::string::npos) << t;
    }

    // One phase: one restraint column, the prop shown as such.
    auto m = SolaioTraviProva();
    m.SetVincE(1, Tpdl_VincE::VE_Puntello, 0);
    const auto d1 = Documento(Cartella() / "geometria1.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_TRUE(Contiene(d1, "Vincolo esterno  : descrizione del vincolo esterno. "));
    const auto* n1 = TabellaDopo(d1, "Vincolo esterno  : descrizione del vincolo esterno. ");
    ASSERT_NE(n1, nullptr);
    EXPECT_EQ(n1->righe[0], (std::vector<std::string>{"Nodo", "Ascissa", "Quota", "Vincolo esterno"}));
    EXPECT_EQ(n1->righe[2], (std::vector<std::string>{"2", "4000.00", "0.00", "Puntello"}));
    EXPECT_EQ(TRelazioneSolaio::NomeVincolo(7), "assente");
    EXPECT_EQ(TRelazioneSolaio::NomeVincolo(0x85), "carrello ux<>0");
    fs::remove_all(Cartella());
}

namespace prova_relazione {

// Every table row of a document in order, whichever tables the reader
// joined.
std::vector<std::vector<std::string>> RigheTabelle(const vantor::RtfLetto& d)
{
    std::vector<std::vector<std::string>> r;
    for (const auto& b : d.blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            r.insert(r.end(), t->righe.begin(), t->righe.end());
    return r;
}

// The rows after the title row `titolo`, `n` of them.
std::vector<std::vector<std::string>> DopoTitolo(const vantor::RtfLetto& d, const std::string& titolo, std::size_t n)
{
    const auto r = RigheTabelle(d);
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i] == std::vector<std::string>{titolo})
            return {r.begin() + static_cast<std::ptrdiff_t>(i + 1),
                    r.begin() + static_cast<std::ptrdiff_t>(std::min(r.size(), i + 1 + n))};
    return {};
}

} // namespace prova_relazione

// The reduced report's combination chapter, each coefficient the model's
// table's. The predalle strip (two phases, NTC 2008): phase 1 one
// combination of its two weights at the floor's factors 1.3 and 1.5 (before,
// at 1); phase 2 the fundamental combination
// 1.3 G1 + 1.5 G2 + 1.5 Q and the three load patterns of two spans, each
// alone; the quasi-permanent list G1 + G2 + 0.3 Q. The timber strip (one
// phase, NTC 2018): the fundamental combination and its one pattern
// "Condizione 1" alone.
TEST(PdlRelazione, RidottaCombinazioni)
{
    TPredalle f;
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "combinazioni.rtf",
                             [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    EXPECT_TRUE(Contiene(d, " COMBINAZIONI DI CARICO"));
    EXPECT_TRUE(Contiene(d, "Le combinazioni di carico considerate sono le seguenti :"));
    using R = std::vector<std::vector<std::string>>;
    EXPECT_EQ(DopoTitolo(d, "Fase 1 - s.l.v.  - COMBINAZIONI CARICO ", 4),
              (R{{"", "C.d.C. num."}, {"", "1"}, {"Permanenti strutturali", "1.30"}, {"Permanenti non strutturali", "1.50"}}));
    ASSERT_EQ(f.m.NumFrameCarDin(), 3);
    EXPECT_EQ(DopoTitolo(d, "Fase 2 - s.l.v.  - COMBINAZIONI CARICO ", 8),
              (R{{"", "C.d.C. num."},
                 {"", "1", "2", "3", "4"},
                 {"Permanenti strutturali", "1.30", "0.00", "0.00", "0.00"},
                 {"Permanenti non strutturali", "1.50", "0.00", "0.00", "0.00"},
                 {"Carico esercizio  ", "1.50", "0.00", "0.00", "0.00"},
                 {"Condizione 1", "0.00", "1.00", "0.00", "0.00"},
                 {"Condizione 2", "0.00", "0.00", "1.00", "0.00"},
                 {"Condizione 3", "0.00", "0.00", "0.00", "1.00"}}));
    EXPECT_EQ(DopoTitolo(d, "Fase 2 - s.l.e. Q. Perm. - COMBINAZIONE CARICO ", 5),
              (R{{"", "C.d.C. num."},
                 {"", "1"},
                 {"Permanenti strutturali", "1.00"},
                 {"Permanenti non strutturali", "1.00"},
                 {"Carico esercizio  ", "0.30"}}));

    auto m = SolaioTraviProva();
    const auto d1 = Documento(Cartella() / "combinazioni1.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_EQ(DopoTitolo(d1, " - s.l.u. - COMBINAZIONI CARICO ", 6),
              (R{{"", "C.d.C. num."},
                 {"", "1", "2"},
                 {"Permanenti strutturali", "1.30", "0.00"},
                 {"Permanenti non strutturali", "1.50", "0.00"},
                 {"Esercizio  ", "1.50", "0.00"},
                 {"Condizione 1", "0.00", "1.00"}}));
    EXPECT_FALSE(DopoTitolo(d1, " - s.l.e. Q. Perm. - COMBINAZIONE CARICO ", 1).empty());
    fs::remove_all(Cartella());
}

// The reduced report's member loads of the timber strip (one phase, strip
// 0.5 m, one 4 m member): G1 30 daN/m² x 0.5 = 15 daN/m, G2 100 x 0.5 =
// 50, service 200 x 0.5 = 100, the one load pattern at 1.3 x 15 + 1.5 x 50
// + 1.5 x 100 = 244.5 daN/m, and a user action of 500 daN/m² along Z,
// 250 daN/m, each gravity load downward (-Z). The predalle strip (two
// phases, two members): phase 1 the two weights only, phase 2 the weights,
// the service load and the three patterns.
TEST(PdlRelazione, RidottaCarichiAste)
{
    auto m = SolaioTraviProva();
    auto g = m.DatiGen();
    g.CaricoG2Secco(100);
    g.CaricoQSecco(200);
    m.DatiGen(g);
    m.SetAzioniUtente(0, {"Utente"});
    m.CurrentFaseC(0);
    m.CurrentAzioneUt(1);
    m.SetDatiCaricoRip(0, {0, 500}, {});
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "carichi.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_TRUE(Contiene(d, " Carichi ripartiti sulle aste"));
    const auto* t = TabellaDopo(d, "Qz         :  Carico sull'asta in direzione Z  [daN/m]");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->righe, (std::vector<std::vector<std::string>>{{"Nome Azione", "Asta", "Qx", "Qz"},
                                                               {"Permanenti strutturali", "1", "0", "-15.00"},
                                                               {"Permanenti non strutturali", "1", "0", "-50.00"},
                                                               {"ESERCIZIO", "1", "0", "-100.00"},
                                                               {"Condizione 1", "1", "0", "-244.50"},
                                                               {"Utente", "1", "0.00", "250.00"}}));

    TPredalle f;
    const auto d2 = Documento(Cartella() / "carichi2.rtf",
                              [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    const auto* t1 = TabellaDopo(d2, "Qz         :  Carico sull'asta in direzione Z  [daN/m]", 1);
    const auto* t2 = TabellaDopo(d2, "Qz         :  Carico sull'asta in direzione Z  [daN/m]", 2);
    ASSERT_NE(t1, nullptr);
    ASSERT_NE(t2, nullptr);
    auto nomi = [](const vantor::RtfLettoTabella& x) {
        std::vector<std::string> v;
        for (std::size_t i = 1; i < x.righe.size(); ++i)
            if (!x.righe[i][0].empty())
                v.push_back(x.righe[i][0]);
        return v;
    };
    EXPECT_EQ(t1->righe.size(), 1u + 2u * 2u);
    EXPECT_EQ(nomi(*t1), (std::vector<std::string>{"Permanenti strutturali", "Permanenti non strutturali"}));
    EXPECT_EQ(nomi(*t2), (std::vector<std::string>{"Permanenti strutturali", "Permanenti non strutturali", "ESERCIZIO",
                                                   "Condizione 1", "Condizione 2", "Condizione 3"}));
    // Phase 2's service load 200 daN/m² over 1 m.
    EXPECT_EQ(t2->righe[5], (std::vector<std::string>{"ESERCIZIO", "1", "0", "-200.00"}));
    fs::remove_all(Cartella());
}

// The timber strip of SolaioTraviProva with a cantilever at each end (1.5 m,
// span 4 m, 1 m), the cantilevers' service load 400 daN/m² and a vertical
// seismic load of 300 daN/m² on them; the left one with its own G1 400
// daN/m², a parapet of 200 daN/m and a tip moment of 10 000 daN·cm/m, the
// right one with its own service load 500 daN/m² and a parapet of 100
// daN/m.
Tpdl_class SolaioConSbalziPropri()
{
    auto m = SolaioTraviProva();
    while (m.NumNodi() < 4)
        m.AddNodo();
    const float x[] = {0, 1500, 5500, 6500};
    const Tpdl_VincE v[] = {Tpdl_VincE::VE_Libero, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera,
                            Tpdl_VincE::VE_Libero};
    for (int i = 0; i < 4; ++i) {
        m.SetPt(i, x[i], 0);
        m.SetVincE(i, v[i], 0);
    }
    auto g = m.DatiGen();
    g.CaricoEsercizioSbalzi(400);
    g.CaricoQSbalzo(400);
    g.Sisma(1);
    g.CaricoSismaSbalzi(300);
    m.DatiGen(g);
    checkdata::TCarichiSbalzoSolaio sx, dx;
    sx.Presente = dx.Presente = true;
    sx.G1 = 400;
    sx.CaricoPunta = 200;
    sx.MomentoPunta = 10000;
    dx.Q = 500;
    dx.CaricoPunta = 100;
    m.SetCarichiSbalzi(sx, dx);
    m.ClearCombinazioni();
    return m;
}

// The report of a floor whose cantilevers have loads of their own prints
// them, as the calculation takes them: the load analysis lists each
// cantilever's own loads over the strip, the parapet's tip force, its
// seismic force and the tip couple; the member loads give the cantilever
// its own G1 and service load (they printed the strip's: -15 and -200
// daN/m where the calculation took -200 and -250); the nodal loads give
// the tips' forces and couple in their conditions. Every printed figure
// equals the solver's input. Figures: riferimenti/relazione_sbalzi_propri.py.
TEST(PdlRelazione, CarichiPropriDegliSbalzi)
{
    const auto m = SolaioConSbalziPropri();
    ASSERT_TRUE(m.SismaPresente());
    ASSERT_FLOAT_EQ(m.DatiGen().Psi2(), 0.3f);
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "sbalzi_propri.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_TRUE(Contiene(d, "Carichi propri dello sbalzo iniziale (asta 1, punta al nodo 1)"));
    EXPECT_TRUE(Contiene(d, "Carichi propri dello sbalzo finale (asta 3, punta al nodo 4)"));
    EXPECT_TRUE(Contiene(d, "I carichi ripartiti non indicati sono quelli della fascia."));
    const auto* sx = TabellaDopo(d, "Carichi propri dello sbalzo iniziale");
    const auto* dx = TabellaDopo(d, "Carichi propri dello sbalzo finale");
    ASSERT_NE(sx, nullptr);
    ASSERT_NE(dx, nullptr);
    using Righe = std::vector<std::vector<std::string>>;
    EXPECT_EQ(sx->righe, (Righe{{"permanenti strutturali dello sbalzo", "= 200.00 daN/m"},
                                {"carico del parapetto in punta (200.00 daN/m)", "= 100.00 daN"},
                                {"forza sismica del parapetto in punta", "= 48.39 daN"},
                                {"momento in punta (10000.00 daNcm/m)", "= 50.00 daNm"}}));
    EXPECT_EQ(dx->righe, (Righe{{"carichi esercizio dello sbalzo", "= 250.00 daN/m"},
                                {"carico del parapetto in punta (100.00 daN/m)", "= 50.00 daN"},
                                {"forza sismica del parapetto in punta", "= 53.57 daN"},
                                {"momento in punta (0.00 daNcm/m)", "= 0.00 daNm"}}));
    const auto* t = TabellaDopo(d, "Qz         :  Carico sull'asta in direzione Z  [daN/m]");
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->righe.size(), 13u);
    EXPECT_EQ(Righe(t->righe.begin() + 1, t->righe.begin() + 13),
              (Righe{{"Permanenti strutturali", "1", "0", "-200.00"},
                     {"", "2", "0", "-15.00"},
                     {"", "3", "0", "-15.00"},
                     {"Permanenti non strutturali", "1", "0", "-50.00"},
                     {"", "2", "0", "-50.00"},
                     {"", "3", "0", "-50.00"},
                     {"ESERCIZIO", "1", "0", "-200.00"},
                     {"", "2", "0", "-100.00"},
                     {"", "3", "0", "-250.00"},
                     {"Sisma", "1", "0", "-150.00"},
                     {"", "2", "0", "0"},
                     {"", "3", "0", "-150.00"}}));
    // The nodal chapter of the full report, on the sections the reduced
    // one computed.
    r.locClass = &m;
    const auto n = Documento(Cartella() / "sbalzi_propri_nodi.rtf", [&] {
        vantor::IncrementaParagrafo(1);
        vantor::IncrementaParagrafo(2);
        r.StampaCarichiNodiFase1();
    });
    EXPECT_TRUE(Contiene(n, "Non sono state definite azioni concentrate sui nodi."));
    const auto* tn = TabellaDopo(n, "Carichi in punta agli sbalzi (parapetto)");
    ASSERT_NE(tn, nullptr);
    EXPECT_EQ(tn->righe, (Righe{{"Nome Azione", "Nodo", "Fx", "Fz", "M"},
                                {"Permanenti strutturali", "1", "0.00", "-100.00", "0.00"},
                                {"ESERCIZIO", "1", "0.00", "0.00", "-50.00"},
                                {"Sisma", "1", "0.00", "-48.39", "0.00"},
                                {"Permanenti strutturali", "4", "0.00", "-50.00", "0.00"},
                                {"Sisma", "4", "0.00", "-53.57", "0.00"}}));
    // The solver's input of the same floor: conditions 1 (G1), 2 (G2),
    // 3 (service) and 4 (seismic); line loads daN/cm, forces daN, couples
    // daN·cm.
    auto mc = m;
    corlin::TSefInput sefi;
    corlin::TPlot3DDatiGr plot;
    PreparaSefInputFase1(mc, sefi, plot);
    for (int c = 1; c <= 4; ++c)
        for (int a = 1; a <= 3; ++a) {
            const auto& riga = t->righe.at(static_cast<std::size_t>(3 * (c - 1) + a));
            EXPECT_NEAR(std::stod(riga[3]), sefi.Aste.at(a).CarichiGlobali.at(c).Zi * 100.0, 5e-3) << c << " " << a;
        }
    EXPECT_NEAR(sefi.Nodi.at(1).Forze.at(1).Z, -100.0, 1e-9);
    EXPECT_NEAR(sefi.Nodi.at(1).Momenti.at(3).Y, -5000.0, 1e-9);
    EXPECT_NEAR(sefi.Nodi.at(1).Forze.at(4).Z, -48.387, 5e-3);
    EXPECT_NEAR(sefi.Nodi.at(4).Forze.at(1).Z, -50.0, 1e-9);
    EXPECT_NEAR(sefi.Nodi.at(4).Forze.at(4).Z, -53.571, 5e-3);
    EXPECT_EQ(sefi.Nodi.at(4).Momenti.at(3).Y, 0.0);
    // LibreOffice reads the cantilevers' loads on the load analysis' page.
    if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0) {
        const auto lo = Cartella() / "lo";
        fs::create_directories(lo);
        const std::string testo = EseguiComando(
            "cd '" + lo.string() + "' && soffice -env:UserInstallation=file://" + lo.string() +
            "/profilo --headless --convert-to pdf --outdir '" + lo.string() + "' '" +
            (Cartella() / "sbalzi_propri.rtf").string() + "' >/dev/null 2>&1 && pdftotext -layout '" +
            (lo / "sbalzi_propri.pdf").string() + "' - 2>/dev/null");
        for (const char* t : {"Carichi propri dello sbalzo iniziale (asta 1, punta al nodo 1)",
                              "carico del parapetto in punta (200.00 daN/m)", "= 48.39 daN", "= 50.00 daNm",
                              "Carichi propri dello sbalzo finale (asta 3, punta al nodo 4)", "= 53.57 daN"})
            EXPECT_NE(testo.find(t), std::string::npos) << t;
        if (std::getenv("MOVRA_TIENI_PROVE"))
            fs::copy_file(lo / "sbalzi_propri.pdf", fs::path(MOVRA_TEST_TMP) / "solaio_sbalzi_propri.pdf",
                          fs::copy_options::overwrite_existing);
    }
    fs::remove_all(Cartella());
}

// The member-load chapter prints the conditions the calculation builds:
// the service ones in phase 1 of every floor of one phase (a kind byte
// other than 0, not only 1), the cantilevers' seismic one only where the
// floor has it (a seismic floor with a tip free, propped or held only
// horizontally, none of which holds it vertically; a seismic floor whose
// ends are all supported has none). Each row equals the solver's input of
// its condition; the old report left out the 2nd floor's service and
// seismic rows.
TEST(PdlRelazione, CarichiAsteComeIlCalcolo)
{
    struct Caso {
        const char* nome;
        uint8_t tipo;
        Tpdl_VincE punta;
        bool sisma;
    };
    for (const Caso& k : {Caso{"tipo 1", 1, Tpdl_VincE::VE_Libero, true}, Caso{"tipo 2", 2, Tpdl_VincE::VE_Libero, true},
                          Caso{"punta trattenuta", 1, Tpdl_VincE::VE_SoloOrizzontale, true},
                          Caso{"punte appoggiate", 1, Tpdl_VincE::VE_SoloVerticale, false}}) {
        SCOPED_TRACE(k.nome);
        auto m = SolaioConSbalziPropri();
        m.TySolaio(k.tipo);
        m.SetVincE(0, k.punta, 0);
        m.SetVincE(3, k.punta, 0);
        m.ClearCombinazioni();
        ASSERT_EQ(m.SismaPresente(), k.sisma);
        ASSERT_EQ(m.GetAsteSbalzi().size(), k.sisma ? 2u : 0u);
        TRelazioneSolaio r;
        const auto d = Documento(Cartella() / "carichi_calcolo.rtf", [&] {
            r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
        });
        const auto* t = TabellaDopo(d, "Qz         :  Carico sull'asta in direzione Z  [daN/m]");
        ASSERT_NE(t, nullptr);
        auto mc = m;
        corlin::TSefInput sefi;
        corlin::TPlot3DDatiGr plot;
        PreparaSefInputFase1(mc, sefi, plot);
        // One row per member and condition, in the solver's order.
        const int n = 3, C = sefi.NumAzioni();
        EXPECT_EQ(t->righe.size(), static_cast<std::size_t>(1 + n * C));
        if (t->righe.size() != static_cast<std::size_t>(1 + n * C))
            continue;
        std::vector<std::string> nomi;
        for (int c = 1; c <= C; ++c)
            for (int a = 1; a <= n; ++a) {
                const auto& riga = t->righe.at(static_cast<std::size_t>(n * (c - 1) + a));
                if (a == 1)
                    nomi.push_back(riga[0]);
                EXPECT_NEAR(std::stod(riga[3]), sefi.Aste.at(a).CarichiGlobali.at(c).Zi * 100.0, 5e-3)
                    << c << " " << a;
            }
        ASSERT_GE(nomi.size(), 4u);
        EXPECT_EQ(nomi[2], "ESERCIZIO");
        EXPECT_EQ(nomi[3] == "Sisma", k.sisma);
        EXPECT_EQ(std::count(nomi.begin(), nomi.end(), "Sisma"), k.sisma ? 1 : 0);
        // The cantilevers' service load 400 daN/m² x 0.5 (the right one its
        // own 500); the floor's 200 on a supported end span.
        EXPECT_EQ(t->righe[7], (std::vector<std::string>{"ESERCIZIO", "1", "0", k.sisma ? "-200.00" : "-100.00"}));
        if (k.sisma)
            EXPECT_EQ(t->righe[10], (std::vector<std::string>{"Sisma", "1", "0", "-150.00"}));
    }
    fs::remove_all(Cartella());
}

// The reduced report's longitudinal reinforcement of the predalle strip
// (type 3, 500 mm panels on a 1 m strip: r = 2, two lattices a panel):
// base top bars 8 at 250 mm, cover 20, 4 of them on the strip (the count
// the checks and the sheet use); no panel bars, so the bottom base
// reinforcement is the lattices' top bars, 2 each: round(2 x 2) x 2 = 8
// bars of 8 mm, net cover 120 + 50 - 10 - 8/2 - 6/2 = 153 mm. Without
// added bars one line says so; with 2 D12 at the bottom of member 1's
// mid-span and 3 D10 at the top of member 2's start, a row each, the
// empty side "-", the bottom cover 8 mm on a predalle floor.
TEST(PdlRelazione, RidottaArmaturaLongitudinale)
{
    TPredalle f;
    auto s = f.m.solaio();
    s.NumCorrSup(2);
    s.DiamCorrSup(8);
    s.DiamCorrInf(6);
    s.AltezzaTraliccio(120);
    s.AffondamentoTraliccio(10);
    f.m.solaio(s);
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "armatura.rtf",
                             [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    const auto p = Paragrafi(d);
    const auto i = std::find(p.begin(), p.end(), "ARMATURA LONGITUDINALE");
    ASSERT_NE(i, p.end());
    const std::vector<std::string> attese = {
        "L'armatura longitudinale di base all'estradosso ha le seguenti caratteristiche:",
        "diametro        : 8.00 mm",
        "interasse       : 250.00 mm",
        "numero tondini  : 4 su una fascia di solaio larga 1000.00 mm",
        "copriferro netto: 20.00 mm",
        "",
        "L'armatura longitudinale di base all'intradosso è quella dei correnti superiori dei tralicci;",
        "essa è riferita ad una fascia di solaio larga 1000.00 mm  ed ha le seguenti caratteristiche:",
        "diametro          : 8.00 mm",
        "numero di tondini : 8.00",
        "copriferro netto riferito all'intradosso  del pannello prefabbricato: 153.00 mm",
        "",
        "Non è presente armatura in aggiunta a quella di base nelle varie sezioni."};
    std::vector<std::string> lette(i + 1, p.end());
    // The heading's own empty line.
    ASSERT_GT(lette.size(), attese.size());
    EXPECT_EQ(std::vector<std::string>(lette.begin() + 1, lette.begin() + 1 + static_cast<std::ptrdiff_t>(attese.size())),
              attese);

    f.o.ArmProgCamp.assign(2, quarnet::Tpdl_ArmProgCamp(9, 0));
    f.o.ArmProgCamp[0][4] = ImpaccaArmProg(0, 0, 2, 12);
    f.o.ArmProgCamp[1][0] = ImpaccaArmProg(3, 10, 0, 0);
    const auto d2 = Documento(Cartella() / "armatura2.rtf",
                              [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    EXPECT_TRUE(Contiene(d2, "copriferro netto per armatura aggiunta all'estradosso: 20.00 mm"));
    EXPECT_TRUE(Contiene(d2, "copriferro netto per armatura aggiunta all'intradosso: 8.00 mm"));
    const auto* t = TabellaDopo(d2, "Fi Intr:   diametro tondini aggiunti all'intradosso [mm]");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->righe, (std::vector<std::vector<std::string>>{{"N.Elem.", "Sez.", "n. Estr", "Fi Estr", "n. Int", "Fi Intr"},
                                                               {"1", "1/2", "-", "-", "2", "12"},
                                                               {"2", "Iniziale", "3", "10", "-", "-"}}));
    fs::remove_all(Cartella());
}

// The reduced report's cross-section in words: the predalle strip (type 3)
// with its five sizes, the last ending with a full stop; the timber strip
// (type 8, one 100 x 200 beam, 25 mm planking) rotated by 5 degrees; with
// the caller's flag the chapter is left out.
TEST(PdlRelazione, RidottaSezioneTrasversale)
{
    TPredalle f;
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "sezione.rtf",
                             [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false); });
    const auto p = Paragrafi(d);
    const auto i = std::find(p.begin(), p.end(),
                             "La sezione trasversale è larga 100.00cm; essa è composta da un pannello prefabbricato di "
                             "tipo predalle sul quale viene effettuato un getto in calcestruzzo armato; di seguito sono "
                             "riportate le caratteristiche geometriche: ");
    ASSERT_NE(i, p.end());
    EXPECT_EQ(std::vector<std::string>(i + 2, i + 7),
              (std::vector<std::string>{"  Bs = 500.00 mm;  ", "  Hs = 50.00 mm;  ", "  Ba = 380.00 mm;  ",
                                        "  Ha = 160.00 mm;  ", "  Hp = 50.00 mm.  "}));
    const auto d0 = Documento(Cartella() / "sezione0.rtf",
                              [&] { r.RelazioneRidotta(f.m, f.o, {}, {}, Tbrask_RelazioneImp{}, 0, 0, true); });
    EXPECT_FALSE(Contiene(d0, "Caratteristiche della sezione trasversale"));

    auto m = SolaioTraviProva();
    auto s = m.solaio();
    s.NomeProfilo("100x200");
    m.solaio(s);
    auto g = m.DatiGen();
    g.Inclinazione(5);
    m.DatiGen(g);
    const auto d1 = Documento(Cartella() / "sezione1.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_TRUE(Contiene(d1, "La sezione trasversale è larga 50.00cm; essa è costituita da  1.00 profilo di tipo "
                             "100x200 sul quale è disposto un tavolato dello spessore di 25.00 mm."));
    EXPECT_TRUE(Contiene(d1, "La sezione trasversale e' ruotata di 5.00 ° rispetto all'asse del travetto ."));
    fs::remove_all(Cartella());
}

// Five added actions of kind 2 and two of kind 4 on the timber strip: 1 +
// 3 x 5 x 2 = 31 ultimate combinations and the pattern's, 32, written as
// three tables of 15, 15 and 2, each with its title and numbering row.
TEST(PdlRelazione, RidottaCombinazioniInGruppi)
{
    auto m = SolaioTraviProva();
    std::vector<checkdata::TPdl_Carichi_Agg> agg;
    for (int i = 0; i < 7; ++i)
        agg.push_back({"A" + std::to_string(i + 1), static_cast<uint8_t>(i < 5 ? 2 : 4), 2, {{0, 100}}});
    m.SetCarichi_Agg(agg);
    m.ClearCombinazioni();
    ASSERT_EQ(m.GetNumCombinazioniFisse(0, 0), 32);
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "gruppi.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    const auto righe = RigheTabelle(d);
    std::vector<std::vector<std::string>> numeri;
    for (std::size_t i = 0; i + 2 < righe.size(); ++i)
        if (righe[i] == std::vector<std::string>{" - s.l.u. - COMBINAZIONI CARICO "}) {
            EXPECT_EQ(righe[i + 1], (std::vector<std::string>{"", "C.d.C. num."}));
            numeri.push_back(righe[i + 2]);
        }
    ASSERT_EQ(numeri.size(), 3u);
    EXPECT_EQ(numeri[0].size(), 16u);
    EXPECT_EQ(numeri[0][1], "1");
    EXPECT_EQ(numeri[1][1], "16");
    EXPECT_EQ(numeri[1][15], "30");
    EXPECT_EQ(numeri[2], (std::vector<std::string>{"", "31", "32"}));
    fs::remove_all(Cartella());
}

// Steel profiles side by side (type 7) and steel beams with hollow tiles
// (type 9), two in a 1 m strip over 4 m: the cross-section chapter names
// the floor's profile, and the member checks say which profile they read;
// a floor that names none says so where the name goes, never a blank.
TEST(PdlRelazione, ProfiliInAcciaio)
{
    struct Caso {
        int tipo;
        const char* nome;
        const char *sezione, *verifica;
    };
    for (const auto& c :
         {Caso{7, "IPE 140", "essa è costituita da  2.00 profili di tipo IPE 140.", "Profilo delle travi: IPE 140."},
          Caso{7, "  ", "essa è costituita da  2.00 profili in acciaio di tipo non assegnato nei dati del solaio.",
               "Profilo delle travi: non assegnato."},
          Caso{9, "IPE 140", " profili di tipo IPE 140; all'interno dei profili sono disposti tavelloni",
               "Profilo delle travi: IPE 140."},
          Caso{9, "", " profili in acciaio di tipo non assegnato nei dati del solaio; all'interno dei profili sono",
               "Profilo delle travi: non assegnato."}}) {
        SCOPED_TRACE(std::to_string(c.tipo) + " '" + c.nome + "'");
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        s.LarghezzaStriscia(1000);
        s.Interasse(500);
        s.NumModuli(2);
        s.PesoProprio(150);
        s.MisuraProfilo(140);
        s.SpessoreLamiera(60);
        s.NomeProfilo(c.nome);
        s.AreaProfilo(16.43f);
        s.JxProfilo(541.2f);
        s.JyProfilo(44.92f);
        m.solaio(s);
        m.TySolaio(1);
        m.SetPt(1, 4000, 0);
        for (int i = 0; i < 2; ++i)
            m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
        TRelazioneSolaio r;
        const auto d = Documento(Cartella() / "profili.rtf", [&] {
            r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {quarnet::Tbrask_RisVerAstaSteel{}}, {},
                               Tbrask_RelazioneImp{}, 0, 0, false);
        });
        EXPECT_TRUE(Contiene(d, c.sezione));
        EXPECT_TRUE(Contiene(d, c.verifica));
        EXPECT_FALSE(Contiene(d, "di tipo ."));
        EXPECT_FALSE(Contiene(d, "di tipo ;"));
    }
    fs::remove_all(Cartella());
}

// A dry steel deck's member table in the reduced report: after the
// resistance, the sheet's bending with shear and its worse support (its
// node named), each with its ratio and outcome, under the note of what the
// checks take on the safe side.
TEST(PdlRelazione, LamieraASeccoAppoggi)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(5);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(45);
    s.LarghezzaModulo(75);
    s.SpessoreLamiera(0.8f);
    s.AreaLamiera(12.5f);
    s.InerziaLamiera(62);
    s.LarghezzaStriscia(900);
    m.solaio(s);
    m.TySolaio(1);
    m.SetPt(1, 2000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    using O = quarnet::TPontar_OffsetOutput;
    quarnet::Tbrask_RisVerAstaSteel a;
    a.NumAsta = 1;
    auto& o = a.Output;
    o.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, true);
    o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, 0.519305f);
    o.Set<uint8_t>(O::LamieraVerifiche, 3);
    o.Set<float>(O::RapportoFlessioneTaglio, 0.519305f);
    o.Set<float>(O::RapportoAppoggio, 1.2f);
    o.Set<int16_t>(O::NodoAppoggio, 2);
    o.SetNumVerificheFallite(1);
    TRelazioneSolaio r;
    const auto d = Documento(Cartella() / "lamiera_secco.rtf", [&] {
        r.RelazioneRidotta(m, quarnet::Tpdl_Dati_Output_ProgTCont{}, {a}, {}, Tbrask_RelazioneImp{}, 0, 0, false);
    });
    EXPECT_TRUE(Contiene(d, "raggio interno di piega non dato: assunto r = 10 t"));
    const auto* t = TabellaDopo(d, "Asta 1");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->righe, (std::vector<std::vector<std::string>>{{"Verifica", "Rapporto", "Esito"},
                                                               {"Resistenza", "0.519", "V"},
                                                               {"Flessione e taglio", "0.519", "V"},
                                                               {"Appoggio nodo 2", "1.200", "NV"}}));
    fs::remove_all(Cartella());
}

// The materials chapter by floor type, with the values the checks use: the
// concrete's fcd = 0.85 fck / 1.5 and fctd = 0.7 fctm / 1.5, the bars' fd =
// fyk / 1.15 and the modulus the sections take, the structural steel's
// grade and its strengths over 40 mm, the timber of the beams and of the
// planking as the member checks read it from the timber table (the
// planking's confidence factor before its partial factor), the
// connectors' Kser and Ku of the composite check. A timber the table does
// not hold is said to have no grade. Figures: riferimenti/relazione_materiali.py.
TEST(PdlRelazione, CapitoloMateriali)
{
    const std::vector<std::string> cls = {
        "  Classe : C25/30",
        "  Peso proprio cls armato [daN/m³] : 2400.0",
        "  Resistenza caratteristica cubica Rck [N/mm²] : 30.0",
        "  Resistenza caratteristica cilindrica fck [N/mm²] : 25.0",
        "  Modulo di elasticità normale Ecm [N/mm²] : 31476.0",
        "  Fattore di confidenza : 1.0",
        "  Resistenza di calcolo del cls compresso fcd [N/mm²] : 14.2",
        "  Resistenza di calcolo del cls teso fctd [N/mm²] : 1.2"};
    const std::vector<std::string> barre = {"  Classe :  B450C", "  Tensione caratteristica di snervamento fy [N/mm²] : 450.0",
                                            "  Tensione caratteristica di rottura ft [N/mm²] : 540.0",
                                            "  Resistenza di Calcolo fd [N/mm²] : 391.3",
                                            "  Modulo elastico  : 210000 N/mm²"};
    const std::vector<std::string> acciaio = {
        "  Classe :  S235", "  Tensione caratteristica di snervamento fy [N/mm²] : 235.0",
        "  Tensione caratteristica di rottura ft [N/mm²] : 360.0",
        "  Tensione caratteristica di snervamento (t>40 mm) fy [N/mm²] : 215.0",
        "  Tensione caratteristica di rottura (t>40 mm) ft [N/mm²] : 360.0",
        "  Modulo di elasticità normale Ecm [N/mm²] : 210000.0"};
    const std::vector<std::string> legno = {
        "classe                                                        : C24",
        "Densità di peso caratteristica                                : 350.00 daN/m³",
        "Fattore di confidenza                                         : 1.00",
        "Modulo di Elasticità medio per tensioni parallele alle fibre  : 11000.00N/mm²",
        "Modulo di Elasticità tangenziale medio                        : 690.00N/mm²",
        "Resistenza Caratteristica a flessione parallela alle fibre    : 24.00N/mm²",
        "Resistenza Caratteristica a trazione parallela alle fibre     : 14.00N/mm²",
        "Resistenza Caratteristica a compressione parallela alle fibre : 21.00N/mm²",
        "Resistenza Caratteristica a taglio                            : 4.00N/mm²"};
    const auto c24 = LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false));
    EXPECT_FLOAT_EQ(c24.fmk(), 24);
    EXPECT_FLOAT_EQ(c24.ft0k(), 14);
    EXPECT_FLOAT_EQ(c24.fvk(), 4.0f);
    EXPECT_FLOAT_EQ(c24.E0mean(), 11000);
    EXPECT_FLOAT_EQ(c24.Gmean(), 690);
    EXPECT_FLOAT_EQ(c24.PesoSpecifico(), 350);
    checkdata::TProfiloLegno tabella;
    std::string classe;
    ASSERT_TRUE(checkdata::ProfiloLegnoTabellato(5, tabella, classe));
    EXPECT_FLOAT_EQ(tabella.fc0k, 21);
    struct Caso {
        int tipo;
        float getto;
        bool tavolatoC24;
        std::vector<std::vector<std::string>> presenti;
        std::vector<std::string> assenti;
    };
    const std::vector<Caso> casi = {
        {3, 0, true, {cls, barre}, {"Acciaio per carpenteria.", "Legno per travi."}},
        {2, 0, true, {{"Calcestruzzo per getti in opera.", "Acciaio per carpenteria."}, cls, barre, acciaio}, {}},
        {7, 0, true, {{"Acciaio per carpenteria."}, acciaio}, {"Calcestruzzo", "Acciaio per barre di armatura."}},
        {9, 0, true, {acciaio, {"Calcestruzzo non collaborante."}}, {"  Classe : C25/30"}},
        {8, 40, true, {{"Legno per travi.", "Legno per tavolato.", "Calcestruzzo non collaborante."}, legno},
         {"Calcestruzzo per getti in opera."}},
        {8, 0, false,
         {{"Classe di resistenza non assegnata: il legno non è tra quelli delle tabelle del programma."}, legno},
         {"Calcestruzzo non collaborante."}},
        {11, 0, true, {legno, cls, barre}, {"Acciaio per carpenteria."}},
        {12, 0, true,
         {legno, cls,
          {"Caratteristiche del connettore", "Acciaio Classe:S235", "Resistenza allo snervamento, fy:235.00 MPa",
           "Resistenza a rottura a trazione, fu:360.00 MPa", "Kser:15000.00 N/mm", "Ku:10000.00 N/mm"}},
         {"Acciaio per barre di armatura."}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.tavolatoC24 ? "" : " tavolato fuori tabella"));
        auto m = SolaioTraviProva();
        auto s = m.solaio();
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        s.AltezzaNervatura(c.getto);
        m.solaio(s);
        if (c.tavolatoC24)
            m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), c24, m.MatLegno());
        TRelazioneSolaio r;
        TRisVerLegnoClsTempo t0;
        t0.Kser = 15000;
        t0.Ku = 10000;
        ScriviRisultatiLegnoCls(r.d_ou, t0, TRisVerLegnoClsTempo{});
        r.locClass = &m;
        r.Bool_ChiamanteEsterno = true;
        r.DatiInputRelazione = BuildDatiInputVerifiche(m, nullptr, nullptr, false);
        const auto d = Documento(Cartella() / "materiali.rtf", [&] { r.StampaMateriali(); });
        const auto p = Paragrafi(d);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front(), " CARATTERISTICHE DEI MATERIALI");
        for (const auto& gruppo : c.presenti)
            for (const auto& t : gruppo)
                EXPECT_NE(std::find(p.begin(), p.end(), t), p.end()) << t;
        for (const auto& t : c.assenti)
            EXPECT_FALSE(Contiene(d, t)) << t;
        if (c.tipo == 8 && c.tavolatoC24) {
            // The beams: partial factor, then confidence; the planking the
            // other way round.
            const auto gM = [&](const std::string& q) { return q.find(std::string(60, ' ') + ": 1.50") != std::string::npos; };
            const auto travi = std::find(p.begin(), p.end(), "Legno per travi.");
            const auto tav = std::find(p.begin(), p.end(), "Legno per tavolato.");
            ASSERT_TRUE(travi + 5 < p.end() && tav + 5 < p.end());
            EXPECT_TRUE(gM(travi[3]));
            EXPECT_EQ(travi[4], legno[2]);
            EXPECT_EQ(tav[3], legno[2]);
            EXPECT_TRUE(gM(tav[4]));
        }
    }
    fs::remove_all(Cartella());
}

// The full report's opening chapters: the title page with the general
// data's heading lines (a line of blanks left out) and the designer; the
// norms of each code, the Eurocodes by floor type (concrete for cast
// floors, steel for deck and profile floors, none for timber); the
// reference system with and without a rotated section; the analysis data,
// with the two models only for a two-phase floor.
TEST(PdlRelazione, CapitoliDiApertura)
{
    TPredalle f;
    auto m = f.m;
    auto g = m.DatiGen();
    g.B.SetStringa(40, 30, "Comune di Roma");
    g.B.SetStringa(40 + 31, 30, "    ");
    g.B.SetStringa(40 + 2 * 31, 30, "Solaio del primo piano");
    g.Progettista("Ing. Mario Rossi");
    m.DatiGen(g);
    TRelazioneSolaio r;
    r.locClass = &m;
    auto scrivi = [&](TRelazioneSolaio::TScrittore w) {
        return Paragrafi(Documento(Cartella() / "apertura.rtf", [&] { (r.*w)(); }));
    };
    {
        auto p = scrivi(&TRelazioneSolaio::StampaIntestazione);
        p.erase(std::remove(p.begin(), p.end(), std::string()), p.end());
        EXPECT_EQ(p, (std::vector<std::string>{"Comune di Roma", "Solaio del primo piano", "Relazione di Calcolo",
                                               "Progettista", "Ing. Mario Rossi"}));
    }
    const std::string ec2 = " Norma UNI EN 1992-1-1: 2005 - Eurocodice 2: \" Progettazione delle strutture in "
                            "calcestruzzo - Parte 1-1: Regole generali e regole per gli edifici \".";
    const std::string ec3 = " Norma UNI ENV 1993-1-1: Eurocodice 3: ",
                      ec3b = " \"Progettazione delle strutture di acciaio - Parte 1-1: Regole generali e regole per "
                             "gli edifici.\"";
    struct Norma {
        uint8_t codice;
        int tipo;
        std::vector<std::string> righe; // after the heading and the introduction
    };
    for (const auto& c : {Norma{5, 3, {" D.M. 14/01/2008: \"Norme tecniche per le costruzioni\"."}},
                          Norma{6, 8, {" D.M. 17/01/2018: \"Aggiornamento delle Norme tecniche per le costruzioni\"."}},
                          Norma{3, 3, {ec2, ""}}, Norma{3, 7, {ec3, ec3b}}, Norma{3, 1, {ec2, "", ec3, ec3b}},
                          Norma{3, 8, {}}, Norma{4, 3, {}},
                          Norma{2, 3, {" D.M. 14/09/2005: \" Norme tecniche per le costruzioni \"."}},
                          Norma{1, 3,
                                {" D.M. 09/01/1996:", "\" Norme tecniche per il calcolo, l'esecuzione ed il collaudo "
                                                      "delle strutture in cemento armato normale e precompresso e per "
                                                      "le strutture metalliche.\""}},
                          Norma{0, 3,
                                {" Ordinanza del Presidente del Consiglio 3274 - 08/05/2003:",
                                 "\" Primi elementi in materia di criteri generali per la classificazione sismica del "
                                 "territorio nazionale e di normative tecniche per le costruzioni in zona sismica \".",
                                 "", " Ordinanza del Presidente del Consiglio 3431 - 03/05/2005:",
                                 "\"Ulteriori modifiche ed integrazioni all'Ordinanza del Presidente del Consiglio "
                                 "3274 - 08/05/2003 \"."}}}) {
        SCOPED_TRACE(std::to_string(c.codice) + " " + std::to_string(c.tipo));
        auto n = m;
        auto gn = n.DatiGen();
        gn.Normativa(c.codice);
        n.DatiGen(gn);
        auto s = n.solaio();
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        n.solaio(s);
        r.locClass = &n;
        const auto p = scrivi(&TRelazioneSolaio::StampaNormativa);
        ASSERT_GE(p.size(), 3u);
        EXPECT_EQ(p[0], "1. NORMATIVA DI RIFERIMENTO.");
        EXPECT_EQ(p[2], "Le calcolazioni e le verifiche, di cui alle pagine seguenti, fanno riferimento alla normativa "
                        "sotto indicata:");
        // The lines, then the closing empty line.
        ASSERT_EQ(p.size(), 3 + c.righe.size() + 1);
        EXPECT_EQ(std::vector<std::string>(p.begin() + 3, p.end() - 1), c.righe);
        EXPECT_EQ(p.back(), "");
    }
    r.locClass = &m;
    for (const float alfa : {0.0f, 5.0f}) {
        auto n = m;
        auto gn = n.DatiGen();
        gn.Inclinazione(alfa);
        n.DatiGen(gn);
        r.locClass = &n;
        const auto p = scrivi(&TRelazioneSolaio::StampaSistemaRiferimento);
        EXPECT_EQ(p[0], "1. SISTEMA DI RIFERIMENTO.");
        const bool ruotata = alfa != 0;
        EXPECT_EQ(p.size(), 2u + 4u + (ruotata ? 5u : 2u) + 1u) << alfa;
        EXPECT_EQ(std::find(p.begin(), p.end(), "L'asse Y è tale da formare con gli assi X e Z un sistema levogiro.") !=
                      p.end(),
                  !ruotata);
        EXPECT_EQ(std::find(p.begin(), p.end(),
                            "La nuova posizione assunta dall'asse r dopo la rotazione coincide con l'asse Z del "
                            "U.C.S.W.") != p.end(),
                  ruotata);
    }
    const std::string modelli = "In particolare si sono definiti due modelli (A e B)  al fine di riprodurre le fasi "
                                "costruttive.";
    r.locClass = &m;
    auto p = scrivi(&TRelazioneSolaio::StampaDatiAnalisi);
    EXPECT_EQ(p[0], "1. DATI PER L'ANALISI.");
    EXPECT_NE(std::find(p.begin(), p.end(), modelli), p.end());
    EXPECT_EQ(p.at(p.size() - 2), "Le aste sono tutte schematizzate mediante elementi tipo \"beam\".");
    const auto legno = SolaioTraviProva();
    r.locClass = &legno;
    p = scrivi(&TRelazioneSolaio::StampaDatiAnalisi);
    EXPECT_EQ(std::find(p.begin(), p.end(), modelli), p.end());
    // The calculation model: the predalle floor's two phases, the timber
    // floor's one model with its planking, a type-11 floor's statement
    // without a heading (the number still taken).
    r.locClass = &m;
    p = scrivi(&TRelazioneSolaio::StampaModelliCalcoloSolaio);
    EXPECT_EQ(p[0], "1. MODELLI DI CALCOLO.");
    EXPECT_NE(std::find(p.begin(), p.end(), "Modello strutturale in fase di getto "), p.end());
    EXPECT_NE(std::find(p.begin(), p.end(), "MODELLO STRUTTURALE IN FASE DI ESERCIZIO"), p.end());
    r.locClass = &legno;
    p = scrivi(&TRelazioneSolaio::StampaModelliCalcoloSolaio);
    EXPECT_EQ(p[0], "1. MODELLO DI CALCOLO.");
    EXPECT_NE(std::find(p.begin(), p.end(),
                        "Il tavolato stesso ha funzione strutturale; esso è costituiti da profilati in legno affiancati "
                        "ed ha il compito di portare il peso proprio,  nonché i carichi di progetto riportati nelle "
                        "apposite tabelle. "),
              p.end());
    auto t11 = legno;
    auto s11 = t11.solaio();
    s11.TipoSolaioGrufo(11);
    t11.solaio(s11);
    r.locClass = &t11;
    p = scrivi(&TRelazioneSolaio::StampaModelliCalcoloSolaio);
    p.erase(std::remove(p.begin(), p.end(), std::string()), p.end());
    EXPECT_EQ(p, (std::vector<std::string>{"L'analisi globale del solaio è stata effettuata in campo elastico lineare ."}));
    fs::remove_all(Cartella());
}

// The nodes' concentrated loads of the predalle floor (two phases): phase 1
// has two user actions, the second loading node 2 with Fx 120.5, Fz -300
// daN and a couple of 45 daN·m; the first loads nothing. Phase 1 states
// the introduction once, then per action a table of the loaded nodes or
// the line of an action without loads; phase 2, without user actions,
// says so. A one-phase floor's chapter has no phase in its title.
TEST(PdlRelazione, CarichiConcentratiSuiNodi)
{
    TPredalle f;
    auto m = f.m;
    m.SetAzioniUtente(0, {"Vuota", "Tramezzo"});
    m.CurrentFaseC(0);
    m.CurrentAzioneUt(2);
    m.SetDatiCaricoConc(1, {120.5f, -300}, 45);
    TRelazioneSolaio r;
    r.locClass = &m;
    // Under "1.1. Carichi agenti sulla struttura.".
    auto d = Documento(Cartella() / "nodi.rtf", [&] {
        vantor::IncrementaParagrafo(1);
        vantor::IncrementaParagrafo(2);
        r.StampaCarichiNodiFase1();
        r.StampaCarichiNodiFase2();
    });
    auto p = Paragrafi(d);
    p.erase(std::remove(p.begin(), p.end(), std::string()), p.end());
    EXPECT_EQ(p, (std::vector<std::string>{
                     "1.1.1. Carichi concentrati sui nodi - Fase 1",
                     "Nelle tabelle successive sono riportati i soli nodi della struttura interessati da azioni "
                     "concentrate definite dall'utente nella relativa condizione di carico ed in modo particolare si "
                     "sono elencati:",
                     "Fx     :  Azione  sul nodo in direzione X [daN]", "Fz     :  Azione  sul nodo in direzione Z [daN]",
                     "M      :  Coppia  sul nodo [daNm]", "Non sono stati inseriti valori <>0 per l'azione Vuota",
                     "Tramezzo", "1.1.2. Carichi concentrati sui nodi - Fase 2",
                     "Non sono state definite azioni concentrate sui nodi."}));
    const auto* t = TabellaDopo(d, "Tramezzo");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->righe.size(), 2u);
    EXPECT_EQ(t->righe[0], (std::vector<std::string>{"Nodo", "Fx", "Fz", "M"}));
    EXPECT_EQ(t->righe[1], (std::vector<std::string>{"2", "120.50", "-300.00", "45.00"}));
    const auto legno = SolaioTraviProva();
    r.locClass = &legno;
    d = Documento(Cartella() / "nodi1.rtf", [&] {
        vantor::IncrementaParagrafo(1);
        vantor::IncrementaParagrafo(2);
        r.StampaCarichiNodiFase1();
    });
    EXPECT_TRUE(Contiene(d, "1.1.1. Carichi concentrati sui nodi."));
    fs::remove_all(Cartella());
}

// A dry-floor steel member's rows in the report: a check without demand
// (ratio 0) prints "Non sollecitato" without a ratio (before: "0.000",
// "V"), and its heading "non sollecitata" (before: "verificata"); a section
// of class 4 fails the resistance row under its name.
// A timber member whose check stopped keeps its table, with the row that
// says why, and no figures of a check it did not make.
TEST(PdlRelazione, RigheDelleAsteInLegnoNonCompletate)
{
    using R = std::vector<std::string>;
    struct TCaso {
        const char* nome;
        int32_t esito;
        R riga;
    };
    for (const auto& c : {TCaso{"dati non validi", quarnet::EsitoQorvaDatiNonValidi,
                                R{"Dati della sezione o del legno mancanti: verifica non eseguita", "-", "NV"}},
                          TCaso{"interrotta", quarnet::EsitoQorvaSuperata, R{"Verifica non completata", "-", "NV"}}}) {
        SCOPED_TRACE(c.nome);
        quarnet::Tbrask_RisVerAstaWood w;
        w.NumAsta = 1;
        w.Risultati.SetCompletata(false);
        w.Risultati.SetEsito(c.esito);
        TRelazioneSolaio r;
        const auto d =
            Documento(Cartella() / "aste_legno_non_completate.rtf", [&] { r.Stampa_DelmorWoodAsta("Asta 1", w); });
        EXPECT_TRUE(Contiene(d, "Asta 1 - NON verificata"));
        EXPECT_FALSE(Contiene(d, "kmod"));
        const auto* t = TabellaDopo(d, "Asta 1");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->righe.size(), 2u);
        EXPECT_EQ(t->righe[1], c.riga);
    }
}

TEST(PdlRelazione, RigheDelleAsteSenzaDomanda)
{
    using R = std::vector<std::string>;
    struct TCaso {
        const char* nome;
        float resistenza;
        uint8_t classe;
        int fallite;
        uint8_t codice;
        std::vector<R> righe;
        const char* titolo;
    };
    // A member whose checks met no demand passed none: its heading says so.
    // One failing on its slenderness alone, or on missing data, has the row
    // that says why, without a ratio.
    for (const auto& c :
         {TCaso{"scarica", 0, 1, 0, 0, {R{"Resistenza", "-", "Non sollecitato"}}, "Asta 1 - non sollecitata"},
          TCaso{"classe 4", 0, 4, 1, quarnet::PontarClasse4, {R{"Resistenza (sezione di classe 4)", "0.000", "NV"}},
                "Asta 1 - NON verificata"},
          TCaso{"caricata", 0.4f, 1, 0, 0, {R{"Resistenza", "0.400", "V"}}, "Asta 1 - verificata"},
          TCaso{"snellezza", 0.4f, 1, 1, quarnet::PontarSnellezza,
                {R{"Resistenza", "0.400", "V"}, R{"Snellezza dell'asta oltre il limite", "-", "NV"}},
                "Asta 1 - NON verificata"},
          TCaso{"dati mancanti", -1, 0, 1, quarnet::PontarDatiMancanti,
                {R{"Dati della sezione o del materiale mancanti: verifica non eseguita", "-", "NV"}},
                "Asta 1 - NON verificata"}}) {
        SCOPED_TRACE(c.nome);
        quarnet::Tbrask_RisVerAstaSteel e;
        auto& o = e.Output;
        // A negative ratio here: the check stopped before any.
        o.SetBoolean(quarnet::TPontar_Output::OffResistenzaEseguita, c.resistenza >= 0);
        o.Set<float>(quarnet::TPontar_Output::OffRapportoResistenza, std::max(0.0f, c.resistenza));
        o.Set<uint8_t>(quarnet::TPontar_Output::OffClasseSezione, c.classe);
        o.Set<uint8_t>(quarnet::TPontar_Output::OffCodiceErrore, c.codice);
        o.SetNumVerificheFallite(c.fallite);
        TRelazioneSolaio r;
        const auto d = Documento(Cartella() / "aste_senza_domanda.rtf", [&] { r.Stampa_DelmorSteelAsta_Movra("Asta 1", e); });
        EXPECT_TRUE(Contiene(d, c.titolo));
        const auto* t = TabellaDopo(d, "Asta 1");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->righe.size(), c.righe.size() + 1);
        for (std::size_t i = 0; i < c.righe.size(); ++i)
            EXPECT_EQ(t->righe[i + 1], c.righe[i]) << i;
    }
}
