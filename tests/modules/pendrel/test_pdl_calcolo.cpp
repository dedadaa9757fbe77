// The floor module's calculation: the pre-calculation checks, the solver
// inputs of the casting and the service phase, and the two-phase run on a
// steel-deck strip, against closed forms of the continuous beam; the
// finite-element sections of a steel deck by phase against a hand polygon
// integration. The figures: riferimenti/calcolo_solaio.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UMaterialiVerifica.h"
#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_Deformabilita.h"
#include "modules/pendrel/Pdl_Punzonamento.h"
#include "modules/pendrel/Pdl_SezioniFEM.h"
#include "modules/pendrel/Pdl_TaglioLamiera.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Libreriag.h"

using namespace pendrel;
namespace fs = std::filesystem;

namespace {

// The steel deck of the tests (floor type 2, mm): sheet 55 high and 1 thick,
// webs projecting 15, rib bottom 60, top gap 60 (pitch 150), topping 60;
// sheet 12 cm²/m and 60 cm⁴/m.
TGRUFO_Solaio Lamiera()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.AreaLamiera(12);
    s.InerziaLamiera(60);
    s.LarghezzaStriscia(1000);
    return s;
}

// A cast deck on the given nodes (mm) and restraints.
Tpdl_class Striscia(const std::vector<float>& x, const std::vector<Tpdl_VincE>& v)
{
    Tpdl_class m;
    m.Clear();
    m.solaio(Lamiera());
    while (m.NumNodi() < static_cast<int>(x.size()))
        m.AddNodo();
    for (std::size_t i = 0; i < x.size(); ++i) {
        m.SetPt(static_cast<int>(i), x[i], 0);
        m.SetVincE(static_cast<int>(i), v[i], 200);
    }
    return m;
}

// A uniform load of user action 1 of phase `fase` (daN/m² over the strip).
void Carico(Tpdl_class& m, int fase, float q)
{
    m.SetAzioniUtente(fase, {"Carico"});
    m.CurrentFaseC(fase);
    m.CurrentAzioneUt(1);
    for (int a = 0; a < m.NumAste(); ++a)
        m.SetDatiCaricoRip(a, {0, q}, {});
}

std::string File(const std::string& n)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "pdl_calcolo";
    fs::create_directories(d);
    return (d / n).string();
}

// The vertical reaction (daN, upward) of node `i` (from 1) in condition `c`.
double Reazione(corlin::TDatiCalcoloSEF& calc, int c, int i, corlin::TTipoVerifica tipo)
{
    return calc.GetReazNodi(c, tipo)[static_cast<std::size_t>(i)][2];
}

} // namespace

// Two equal spans of 4.0 m under 5 kN/m in phase 2: support moment
// -qL²/8 = -10.0 kN·m, end reactions 3qL/8 = 7.5 kN, central 10qL/8 = 25.0 kN.
TEST(PdlCalcolo, DueCampateInFase2)
{
    auto m = Striscia({0, 4000, 8000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    Carico(m, 1, 500);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("due1.calc"));
    c2.setNomeFileCalcolo(File("due2.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    EXPECT_TRUE(msg.empty());
    EXPECT_EQ(calc.Stato(), "Calcolo completato con successo");
    const int C = m.GetNumAzioniFisse(1) + 1; // the user action is the last condition
    ASSERT_EQ(calc.SefInput2().NumAzioni(), C);
    EXPECT_NEAR(Reazione(c2, C, 1, 0), 750.0, 1e-6);
    EXPECT_NEAR(Reazione(c2, C, 2, 0), 2500.0, 1e-6);
    EXPECT_NEAR(Reazione(c2, C, 3, 0), 750.0, 1e-6);
    const auto d = c2.GetDiagAsta(1, C, 0, 0, nullptr, 1.0);
    EXPECT_NEAR(d[8][5], -100000.0, 1e-4); // daN·cm at the central support
    // Phase 1 carries no phase-2 action: the same condition does not exist.
    EXPECT_EQ(calc.SefInput1().NumAzioni(), m.GetNumAzioniFisse(0) + m.getNumAzioniUtente(0));
}

// A temporary prop at mid-span of a 5 m span: in phase 1 it carries 5qa/8
// from each half (a = 2.5 m), the ends 3qa/8; in phase 2 its node is free
// but for uy, rx, rz and the span works whole.
TEST(PdlCalcolo, PuntelloDellaFase1)
{
    auto m = Striscia({0, 2500, 5000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Puntello, Tpdl_VincE::VE_Cerniera});
    Carico(m, 0, 500);
    Carico(m, 1, 500);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("punt1.calc"));
    c2.setNomeFileCalcolo(File("punt2.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    const int C1 = m.GetNumAzioniFisse(0) + 1, C2 = m.GetNumAzioniFisse(1) + 1;
    EXPECT_NEAR(Reazione(c1, C1, 2, 0), 1562.5, 1e-6);
    EXPECT_NEAR(Reazione(c1, C1, 1, 0), 468.75, 1e-6);
    EXPECT_NEAR(Reazione(c1, C1, 3, 0), 468.75, 1e-6);
    EXPECT_EQ(calc.SefInput1().Nodi[2].Vincoli, (std::array<int32_t, 6>{1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(calc.SefInput2().Nodi[2].Vincoli, (std::array<int32_t, 6>{0, 1, 0, 1, 0, 1}));
    EXPECT_NEAR(Reazione(c2, C2, 1, 0), 1250.0, 1e-6);
    EXPECT_NEAR(Reazione(c2, C2, 3, 0), 1250.0, 1e-6);
    EXPECT_NEAR(Reazione(c2, C2, 2, 0), 0.0, 1e-9);
    const auto d = c2.GetDiagAsta(1, C2, 0, 0, nullptr, 1.0);
    EXPECT_NEAR(d[8][5], 156250.0, 1e-3); // qL²/8 at the prop node
    // The phase-1 conditions: the two permanent ones and the user action.
    EXPECT_EQ(calc.SefInput1().Azioni[1].Tipo, 1);
    EXPECT_EQ(calc.SefInput1().Azioni[C1].Tipo, 9);
}

// Refused before the solver: each with its message, nothing solved.
TEST(PdlCalcolo, ControlliPreCalcolo)
{
    using V = Tpdl_VincE;
    struct Caso {
        std::vector<float> x;
        std::vector<V> v;
        int diam, passo;
        std::string atteso;
    };
    const std::vector<Caso> casi = {
        {{0, 0}, {V::VE_Cerniera, V::VE_Cerniera}, 8, 250, "Controllo pre-calcolo : l'asta 1 ha lunghezza nulla"},
        {{0, 4000}, {V::VE_Cerniera, V::VE_Cerniera}, 8, 250,
         "Controllo pre-calcolo : controlli per gli angoli delle campate non soddisfatti"},
        {{0, 4000}, {V::VE_Libero, V::VE_Libero}, 8, 250, "Controllo pre-calcolo : Struttura labile"},
        {{0, 4000}, {V::VE_SoloVerticale, V::VE_SoloVerticale}, 8, 250, "Controllo pre-calcolo : Struttura labile"},
        {{0, 2000, 4000}, {V::VE_Puntello, V::VE_Cerniera, V::VE_Puntello}, 8, 250,
         "Controllo pre-calcolo : Struttura labile: senza i puntelli della fase 1 la campata 1 resta senza appoggi"},
        {{0, 4000}, {V::VE_Cerniera, V::VE_Cerniera}, 0, 0,
         "Controllo pre-calcolo : diametro armatura longitudinale di base non corretto"},
        {{0, 4000}, {V::VE_Cerniera, V::VE_Cerniera}, 8, 0,
         "Controllo pre-calcolo : Interasse armatura longitudinale di base non corretto"},
        {{0, 4000}, {V::VE_Cerniera, V::VE_Cerniera}, 8, 1200,
         "Controllo pre-calcolo : interasse armatura longitudinale > larghezza fascia"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        auto m = Striscia(c.x, c.v);
        if (c.atteso.find("angoli") != std::string::npos)
            m.SetPt(1, 4000, 4100); // a span rising more than 45°
        auto g = m.DatiGen();
        g.DiamArmBaseLong(c.diam);
        g.PassoArmBaseLong(c.passo);
        m.DatiGen(g);
        corlin::TDatiCalcoloSEF c1, c2;
        c1.setNomeFileCalcolo(File("rifiuto1.calc"));
        c2.setNomeFileCalcolo(File("rifiuto2.calc"));
        fs::remove(File("rifiuto1.calc"));
        TCalcoloSolaio calc;
        std::string msg;
        EXPECT_FALSE(calc.EseguiCalcolo(m, &c1, &c2, msg));
        EXPECT_EQ(msg, c.atteso);
        EXPECT_FALSE(fs::exists(File("rifiuto1.calc")));
    }
    // Supports 340 apart, 300 wide each (40 clear): merged into one node
    // while the strip has more than two.
    auto u = Striscia({0, 4000, 4340}, {V::VE_Cerniera, V::VE_Cerniera, V::VE_Cerniera});
    for (int i = 0; i < 3; ++i)
        u.SetVincE(i, V::VE_Cerniera, 300);
    std::string t0;
    EXPECT_TRUE(ControlloCampate(u, t0));
    EXPECT_EQ(u.NumNodi(), 2);
    EXPECT_EQ(u.getNodo(1).x, 4340);
    // A single fixed end passes (a balcony); one pin and one roller too.
    auto b = Striscia({0, 1500}, {V::VE_Incastro, V::VE_Libero});
    std::string msg;
    EXPECT_FALSE(ControlloPreCalcolo(b, msg)) << msg;
    auto r = Striscia({0, 4000}, {V::VE_Cerniera, V::VE_SoloVerticale});
    EXPECT_FALSE(ControlloPreCalcolo(r, msg)) << msg;
    // A floor type without a section rule.
    auto t = Striscia({0, 4000}, {V::VE_Cerniera, V::VE_Cerniera});
    auto s = t.solaio();
    s.TipoSolaioGrufo(10);
    t.solaio(s);
    EXPECT_TRUE(ControlloPreCalcolo(t, msg));
    EXPECT_EQ(msg, "Controllo pre-calcolo : sezione di calcolo non definita per il solaio di tipo 10 nella fase 1");
    // A floor of one phase has one model: its section names no phase, nor
    // does the calculation missing its data.
    t.TySolaio(1);
    EXPECT_TRUE(ControlloPreCalcolo(t, msg));
    EXPECT_EQ(msg, "Controllo pre-calcolo : sezione di calcolo non definita per il solaio di tipo 10");
    auto pu = Striscia({0, 2000, 4000}, {V::VE_Puntello, V::VE_Cerniera, V::VE_Puntello});
    pu.TySolaio(1);
    EXPECT_TRUE(ControlloPreCalcolo(pu, msg));
    EXPECT_EQ(msg, "Controllo pre-calcolo : Struttura labile: senza i puntelli la campata 1 resta senza appoggi");
    auto u1 = Striscia({0, 4000}, {V::VE_Cerniera, V::VE_Cerniera});
    auto gu = u1.DatiGen();
    gu.DiamArmBaseLong(8);
    gu.PassoArmBaseLong(250);
    u1.DatiGen(gu);
    for (uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
        u1.TySolaio(kind);
        TCalcoloSolaio calc;
        try {
            calc.EseguiCalcolo(u1, nullptr, nullptr, msg);
            ADD_FAILURE() << "calcolo senza dati";
        } catch (const std::exception& e) {
            const std::string w = e.what(), atteso = kind == 0 ? "calcolo del solaio senza i dati di calcolo della fase 1"
                                                                : "calcolo del solaio senza i dati di calcolo";
            EXPECT_NE(w.find("(" + atteso + ")"), std::string::npos) << w;
        }
    }
}

// The steel deck's sections: phase 1 the sheet (12 cm²/m, 60 cm⁴/m) carrying
// the fresh concrete of its modules; phase 2 the concrete of seven modules
// (1000/150 rounded) measured on its outline.
TEST(PdlCalcolo, SezioniDellaLamiera)
{
    const auto s = Lamiera();
    TMat_Concrete cls;
    cls.Ecm(31476);
    cls.PesoNominaleArmato(2500);
    WdT_MatWood legno;
    TSezioneFEM_Solaio f1, f2;
    ASSERT_TRUE(CalcolaSezioneSolaioFase1(s, cls, legno, f1, 4000));
    EXPECT_DOUBLE_EQ(f1.E_Mod, 2100000);
    EXPECT_DOUBLE_EQ(f1.Area, 12);
    EXPECT_DOUBLE_EQ(f1.Inerzia, 60);
    EXPECT_NEAR(f1.Peso_Sez, 0.0942, 1e-12);
    // One module: topping 15 × 6 and rib (6 + 9)/2 × 5.5 = 131.25 cm².
    EXPECT_NEAR(f1.Peso_Getto, 0.0025 * 131.25 * 1000 / 150, 2.1875 * 1e-7); // the record's single precision
    ASSERT_TRUE(CalcolaSezioneSolaioFase2(s, cls, legno, f2, 4000));
    EXPECT_NEAR(f2.Area, 918.75, 1e-9);
    EXPECT_NEAR(f2.Inerzia, 8743.76542, 1e-3);
    EXPECT_NEAR(f2.E_Mod, 314760, 1e-6);
    // Types without a rule in a phase leave the record as it was.
    auto secca = s;
    secca.TipoSolaioGrufo(6);
    TSezioneFEM_Solaio x;
    EXPECT_FALSE(CalcolaSezioneSolaioFase2(secca, cls, legno, x, 4000));
    EXPECT_EQ(x, TSezioneFEM_Solaio{});
    EXPECT_DOUBLE_EQ(InerziaLateraleElementi(1, 7, 3, 500), 7);
    EXPECT_DOUBLE_EQ(InerziaLateraleElementi(2, 7, 3, 500), 14 + 2 * 3 * 25.0 * 25.0);
}

// A strip of many ribs: the service outline holds four corners of the
// topping and four per rib, with no fixed limit; its area, centroid and
// second moment are those of the module times the ribs
// (riferimenti/striscia_molte_nervature.py).
TEST(PdlCalcolo, StrisciaDiLamieraConMolteNervature)
{
    struct TCaso {
        int nervature;
        float larghezza;
        double area, inerzia;
    };
    TMat_Concrete cls;
    cls.Ecm(31476);
    cls.PesoNominaleArmato(2500);
    WdT_MatWood legno;
    for (const TCaso c : {TCaso{12, 1800, 1575.0, 14989.3121}, TCaso{30, 4500, 3937.5, 37473.2804}}) {
        SCOPED_TRACE(c.nervature);
        auto s = Lamiera();
        s.LarghezzaStriscia(c.larghezza);
        TGeometriaNervatura g;
        GeometriaNervaturaLamiera(s, g);
        const auto p = PoligonoStrisciaLamiera(g, c.nervature);
        EXPECT_EQ(p.size(), 4 + 4 * static_cast<std::size_t>(c.nervature));
        const auto a = vantor::Libreriag::GeomAreeD(p);
        EXPECT_NEAR(a.Area, c.area, 1e-9);
        EXPECT_NEAR(a.Yg, 6.75047619, 1e-8);
        EXPECT_NEAR(a.Ix, c.inerzia, 1e-4);
        TSezioneFEM_Solaio f2;
        ASSERT_TRUE(CalcolaSezioneSolaioFase2(s, cls, legno, f2, 4000));
        EXPECT_NEAR(f2.Area, c.area, 1e-9);
        EXPECT_NEAR(f2.Inerzia, c.inerzia, 1e-4);
        // The unit weight read from the record's single precision.
        EXPECT_NEAR(f2.Peso_Sez, 12 * c.larghezza / 1000 * 0.00785 + 0.0025 * c.area, 1e-7);
    }
    // More modules than the record counts (255): a plain refusal.
    auto s = Lamiera();
    s.LarghezzaStriscia(45000);
    TSezioneFEM_Solaio f2;
    try {
        CalcolaSezioneSolaioFase2(s, cls, legno, f2, 4000);
        ADD_FAILURE() << "a strip of 300 modules was accepted";
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Striscia di solaio di 300 moduli (larghezza 45000 mm, passo 150 mm): al più 255 "
                               "moduli per striscia.");
    }
}

// The check input of the two-span strip: the copies and the geometry alone,
// then the forces and deflections of each combination at the nine points.
// Phase 2 carries its own weight w1 = 12 × 0.00785 + 0.0024 × 918.75 daN/cm
// and the service load 5 daN/cm: the first ultimate combination gives
// -(1.3 w1 + 1.5 × 5) L²/8 at the central support, the characteristic one
// (w1 + 5) L⁴ / (192 E I) at mid-span.
TEST(PdlCalcolo, DatiInputDelleVerifiche)
{
    auto m = Striscia({0, 4000, 8000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    m.DatiGen(g);
    const auto vuoto = BuildDatiInputVerifiche(m, nullptr, nullptr, false);
    ASSERT_EQ(vuoto.NumAste, 2);
    EXPECT_FLOAT_EQ(vuoto.Aste[1].L, 4000);
    EXPECT_EQ(vuoto.Aste[1].LargFin, 200);
    EXPECT_TRUE(vuoto.Aste[0].SollSlu[0].empty());
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("dati1.calc"));
    c2.setNomeFileCalcolo(File("dati2.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    const auto d = BuildDatiInputVerifiche(m, &inv1, &inv2, true);
    const auto& a = d.Aste[0];
    ASSERT_EQ(static_cast<int>(a.SollSlu[8].size()), m.GetNumCombinazioniFisse(1, 0));
    EXPECT_NEAR(a.SollSlu[8][0][2], -209779.2, 0.05);
    EXPECT_NEAR(a.DefRara[4], -0.353619, 1e-5);
    EXPECT_EQ(a.SollRara[4].size(), 1u);
    EXPECT_EQ(a.SollSluFaseGetto[0].size(), 1u); // the casting phase's one combination
    // Its ultimate combination takes the sheet's weight with γG1 and the wet
    // concrete, the casting phase's second action, with γG2: -(1.3 × 0.0942
    // + 1.5 × 2.1) L²/8 at the central support (before, both at 1: -43 884).
    EXPECT_NEAR(a.SollSluFaseGetto[8][0][2], -65449.2, 0.05);
    EXPECT_EQ(a.DefFase0[0], 0);
}

// Punching (riferimenti/punzonamento_solaio.py): the pieces of the two
// rules. Precast panels, Rck 25, topping 40 mm, print 100 mm: fctd 0.84
// (γ 2.0), u 560; topping 50 mm: fctd 1.05. Steel sheet, fck 25:
// τRd = 0.25 (0.7 × 0.23 × 25^(2/3)) / 1.5, u = 4 (c + (π/2) min(d, hc) +
// |d − hc|); past 600 mm of depth the size factor stays 1.
TEST(PdlCalcolo, Punzonamento)
{
    EXPECT_NEAR(ResistenzaTrazioneCls(25, 40), 0.84, 1e-12);
    EXPECT_NEAR(ResistenzaTrazioneCls(25, 50), 1.05, 1e-12);
    EXPECT_DOUBLE_EQ(PerimetroPunzonamento(100, 40), 560.0);
    EXPECT_NEAR(TensioneTangenzialeRd(25), 0.229421773, 1e-9);
    EXPECT_NEAR(CalcolaPerimetroCriticoPunzonamento(100, 60, 100), 936.991118, 1e-6);
    EXPECT_NEAR(CalcolaPerimetroCriticoPunzonamento(60, 60, 100), 776.991118, 1e-6);
    EXPECT_NEAR(ResistenzaPunzonamento(0, 100, 700, 60, 25),
                1.2 * TensioneTangenzialeRd(25) * CalcolaPerimetroCriticoPunzonamento(700, 60, 100) * 60, 1e-6);
}

// The check of a strip by its type, print 100 mm: precast panels (Rck 25)
// by the topping's tensile strength, VpRd = 0.5 fctd u h; steel sheets (fck
// 25) by 1.2 τRd k u hc with d = rib depth + H2 − the bottom bars' distance
// (type 1 without the sheet's thickness, type 2 with it): d 100 mm, k 1.5;
// d = hc = 60, k 1.54. No force: Fs 100, the cap, left out of the summary
// (its entry once passed at 100); a sheet with no topping has no
// resistance: Fs 0, failed under a force only, in the summary either way.
// Other types: no check.
TEST(PdlCalcolo, PunzonamentoCasi)
{
    const struct {
        int tipo;
        float H2;
        double F, dist, VpRd, Fs;
        uint8_t codice;
    } casi[] = {
        {3, 40, 5, 0, 9.408, 1.8816, 0},      {4, 40, 10, 0, 9.408, 0.9408, 8},
        {3, 40, 0, 0, 9.408, 100, 0},         {3, 50, 5, 0, 15.75, 3.15, 0},
        {2, 60, 5, 16, 23.2163457, 4.6432691, 0}, {1, 60, 5, 15, 23.2163457, 4.6432691, 0},
        {2, 60, 0, 16, 23.2163457, 100, 0},   {1, 60, 5, 55, 19.7653224, 3.9530645, 0},
        {2, 0, 5, 16, 0, 0, 8},               {2, 0, 0, 16, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.tipo << ", H2 " << c.H2 << ", F " << c.F);
        auto s = Lamiera();
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        s.SpessoreSoletta(c.H2);
        quarnet::Tpdl_Dati_Output_ProgTCont o;
        TVoceRiepilogo r;
        EXPECT_EQ(VerificaPunzonamento(s, 25, 25, c.F, 100, c.dist, o, r), c.codice);
        EXPECT_FLOAT_EQ(o.PunzVsd, static_cast<float>(c.F));
        EXPECT_NEAR(o.PunzVrd, c.VpRd, 1e-5);
        EXPECT_NEAR(o.PunzCoefSic, c.Fs, 1e-5);
        const bool senzaForza = c.F == 0 && c.VpRd > 0;
        EXPECT_EQ(r.Applicabile, !senzaForza);
        if (!senzaForza) {
            EXPECT_FLOAT_EQ(r.Min, o.PunzCoefSic);
            EXPECT_FLOAT_EQ(r.Max, o.PunzCoefSic);
        }
    }
    auto s = Lamiera();
    s.TipoSolaioGrufo(5);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    TVoceRiepilogo r;
    EXPECT_EQ(VerificaPunzonamento(s, 25, 25, 5, 100, 16, o, r), 0);
    EXPECT_FALSE(r.Applicabile);
    EXPECT_FLOAT_EQ(o.PunzCoefSic, quarnet::Tpdl_Dati_Output_ProgTCont{}.PunzCoefSic);
}

// The bars' share of punching stops at 1.5 % of A = hc u (same deck, d 100
// mm, print 100 mm): below it the bars add, past it nothing more (before,
// 3000 mm² counted 5.3 % and gave 1.85 times the capped resistance).
TEST(PdlCalcolo, PunzonamentoLimiteArmatura)
{
    const struct {
        double As, VRd;
    } casi[] = {{500, 30098.9988}, {1500, 34824.5185}, {3000, 34824.5185}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.As);
        EXPECT_NEAR(ResistenzaPunzonamento(c.As, 100, 100, 60, 25), c.VRd, 1e-4);
    }
}

// Deflections (riferimenti/calcolo_solaio.py): a 5 m simply supported strip
// in service, the quasi-permanent combination G1 + ψ2 Q (w1 + 0.3 × 5 daN/cm)
// gives 5 q L⁴ / (384 E I) with the phase-2 section, against L/250 = 20 mm.
TEST(PdlCalcolo, Deformabilita)
{
    auto m = Striscia({0, 5000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    g.VerDeformQuasiPerm(1);
    g.RapportoFrecciaQP(250);
    m.DatiGen(g);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("def1.calc"));
    c2.setNomeFileCalcolo(File("def2.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    const auto in = BuildDatiInputVerifiche(m, &inv1, &inv2, true);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    VerificaDeformabilitaEsercizio(in, out);
    ASSERT_EQ(out.DefQPerm.size(), 1u);
    EXPECT_EQ(out.DefQPerm[0].Sezione, 5);
    EXPECT_FLOAT_EQ(out.DefQPerm[0].Luce, 5000);
    EXPECT_FLOAT_EQ(out.DefQPerm[0].FrecciaAmm, 20);
    EXPECT_NEAR(out.DefQPerm[0].Freccia, 11.23396, 1e-4);
    EXPECT_NEAR(out.DefQPerm[0].CoefSic, 20 / 11.23396, 1e-4);
    EXPECT_EQ(out.Presenti[3], 1);
    // The switched-off families: records of Fs 100.
    EXPECT_EQ(out.DefCarat[0].CoefSic, 100);
    EXPECT_EQ(out.Presenti[1], 0);

    // Bays: three 4,000 mm members on kinds 1, 3, 1, 1.
    Tpdl_DatiInput_ProgTCont t;
    using V = Tpdl_VincE;
    const V v[] = {V::VE_Cerniera, V::VE_Puntello, V::VE_Cerniera, V::VE_Cerniera};
    for (int i = 0; i < 3; ++i) {
        TDatiAstaVerifica a;
        a.L = 4000;
        a.VincIni = v[i];
        a.VincFin = v[i + 1];
        a.DefFase0[4] = -0.8f; // cm
        a.DefQuasiPerm[4] = -1.2f;
        t.Aste.push_back(a);
    }
    EXPECT_EQ(LuciTraAppoggi(t, true), (std::vector<float>{4000, 4000, 4000}));
    EXPECT_EQ(LuciTraAppoggi(t, false), (std::vector<float>{8000, 4000}));
    EXPECT_EQ(IndiciLuciTraAppoggi(t, false), (std::vector<int>{1, 1, 2}));
    // A ratio of 0: L/100.
    t.DatiGen.VerDeformFase1(1);
    VerificaDeformabilitaFaseGetto(t, out);
    EXPECT_FLOAT_EQ(out.DefFase1[1].FrecciaAmm, 40);
    EXPECT_FLOAT_EQ(out.DefFase1[1].Freccia, 8);
    EXPECT_FLOAT_EQ(out.DefFase1[1].CoefSic, 5);
    // A free first node: the first member takes the cantilever ratio in service.
    t.Aste[0].VincIni = V::VE_Libero;
    t.DatiGen.VerDeformQuasiPerm(1);
    t.DatiGen.RapportoFrecciaQP(250);
    t.DatiGen.RapportoFrecciaQPSbalzo(125);
    VerificaDeformabilitaEsercizio(t, out);
    EXPECT_FLOAT_EQ(out.DefQPerm[0].FrecciaAmm, 8000 / 125.0f);
    EXPECT_FLOAT_EQ(out.DefQPerm[1].FrecciaAmm, 8000 / 250.0f);
    EXPECT_FLOAT_EQ(out.DefQPerm[2].FrecciaAmm, 4000 / 250.0f);
}

// Load patterns of three 4 m spans in service: the pattern with span 2
// alone loaded (γQ Q = 7.5 daN/cm) gives the largest mid-span moment of span
// 2, 3 q L² / 40 = 90000 daN·cm (support moments -q L² / 20 each); the
// chessboard of spans 1 and 3 gives -q L² / 20 = -60000 there.
TEST(PdlCalcolo, CarichiAlternatiCampataCentrale)
{
    auto m = Striscia({0, 4000, 8000, 12000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera,
                                               Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    m.DatiGen(g);
    ASSERT_EQ(m.NumFrameCarDin(), 4);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("alt1.calc"));
    c2.setNomeFileCalcolo(File("alt2.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    int migliore = -1;
    double massimo = -1e30;
    std::vector<double> mezzeria;
    for (int f = 0; f < m.NumFrameCarDin(); ++f) {
        const auto d = c2.GetDiagAsta(2, 4 + f, 0, 0, nullptr, 1.0);
        mezzeria.push_back(d[4][5]);
        if (d[4][5] > massimo) {
            massimo = d[4][5];
            migliore = f;
        }
    }
    EXPECT_EQ(migliore, 1);
    EXPECT_NEAR(mezzeria[1], 90000.0, 1e-3);
    EXPECT_NEAR(mezzeria[0], -60000.0, 1e-3);
}

// Shear of a steel-deck section: the solid strip of the shear figures
// (bw 1000, d 150, C25/30) with 750 mm² at the bottom and none at the top:
// under sagging the form with the least value gives 8354.86 daN, under
// hogging (no top bars) the least value 7424.62 daN, which governs; the NTC
// form gives 0 without bars. No action: VEd 0, VRd 100, Fs 100.
TEST(PdlCalcolo, TaglioSezioneLamiera)
{
    const TMaterialiTaglio m{25 * 0.85 / 1.5, 25, false, 1};
    quarnet::Tpdl_RisVer_Taglio_Elem e;
    VerificaTaglioSezioneLamiera(m, {}, e, 750, 0, 180, 150, 150, 1000);
    EXPECT_FLOAT_EQ(e.Vrd, 100);
    EXPECT_FLOAT_EQ(e.CoefSic, 100);
    const Tpdl_ArrayCarSollSez azioni = {{0, 3000, 50000, 0}, {0, -4000, -80000, 0}};
    VerificaTaglioSezioneLamiera(m, azioni, e, 750, 0, 180, 150, 150, 1000);
    EXPECT_FLOAT_EQ(e.Vsd, 4000);
    EXPECT_NEAR(e.Vrd, 7424.6212, 1e-2);
    EXPECT_NEAR(e.CoefSic, 7424.6212 / 4000, 1e-5);
    VerificaTaglioSezioneLamiera(m, {{0, 3000, 50000, 0}}, e, 750, 0, 180, 150, 150, 1000);
    EXPECT_NEAR(e.Vrd, 8354.8599, 1e-2);
    VerificaTaglioSezioneLamieraNTC(m, azioni, e, 750, 0, 180, 150, 150, 1000);
    EXPECT_FLOAT_EQ(e.Vrd, 0);
    EXPECT_FLOAT_EQ(e.CoefSic, 0);
}

namespace {

// C24 joists 100 x 200 at 500 mm, one in the 500 mm strip (floor type 8,
// one phase), G1 30 daN/m², G2 100 daN/m² in both of the general data's
// fields (the solver's conditions and the load patterns).
Tpdl_class StrisciaLegno(const std::vector<float>& x, const std::vector<Tpdl_VincE>& v)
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
    while (m.NumNodi() < static_cast<int>(x.size()))
        m.AddNodo();
    for (std::size_t i = 0; i < x.size(); ++i) {
        m.SetPt(static_cast<int>(i), x[i], 0);
        m.SetVincE(static_cast<int>(i), v[i], 0);
    }
    auto g = m.DatiGen();
    g.PermPortatiFase1(100);
    g.CaricoG2Secco(100);
    m.DatiGen(g);
    m.ClearCombinazioni();
    return m;
}

} // namespace

// A timber strip (one phase, 500 mm wide: 500 daN/m² are 2.5 daN/cm) with
// a temporary prop at mid-span of 5 m: its one model is its service model,
// the prop gone and the span whole (ends qL/2 = 625, qL²/8 = 78 125 daN·cm
// at the prop node), as the stability check, which counts no prop, and the
// checks' spans take it. Before, the one model kept the prop as a hinge
// and the service checks read two 2.5 m spans.
TEST(PdlCalcolo, PuntelloAssenteInUnaFase)
{
    auto m = StrisciaLegno({0, 2500, 5000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Puntello, Tpdl_VincE::VE_Cerniera});
    Carico(m, 0, 500);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo(File("punt_una1.calc"));
    c2.setNomeFileCalcolo(File("punt_una2.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    const int C1 = m.GetNumAzioniFisse(0) + 1;
    EXPECT_EQ(calc.SefInput1().Nodi[2].Vincoli, (std::array<int32_t, 6>{0, 1, 0, 1, 0, 1}));
    EXPECT_NEAR(Reazione(c1, C1, 1, 0), 625.0, 1e-6);
    EXPECT_NEAR(Reazione(c1, C1, 3, 0), 625.0, 1e-6);
    EXPECT_NEAR(Reazione(c1, C1, 2, 0), 0.0, 1e-9);
    EXPECT_NEAR(c1.GetDiagAsta(1, C1, 0, 0, nullptr, 1.0)[8][5], 78125.0, 1e-3);
}

// One 4 m span of the timber floor, service load 200 daN/m²: the extra
// condition "Condizione 1" is the strip's one load pattern (a single span:
// every span loaded) at the factored loads, 1.3 G1 + 1.5 G2 + 1.5 Q; it
// stands alone in the second ultimate combination (no weight counted
// twice) and gives the first one's mid-span moment, (19.5 + 75 + 150)
// daN/m x 4² / 8 = 489 daN·m.
TEST(PdlCalcolo, CarichiAlternatiCampataUnica)
{
    auto m = StrisciaLegno({0, 4000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizio(200);
    g.CaricoQSecco(200);
    m.DatiGen(g);
    m.ClearCombinazioni();
    ASSERT_EQ(m.NumFrameCarDin(), 1);
    EXPECT_EQ(m.GetNomiAzioniFisse(0, 0)[3], "Condizione 1");
    ASSERT_EQ(m.GetNumCombinazioniFisse(0, 0), 2);
    const float atteso[2][4] = {{1.3f, 1.5f, 1.5f, 0}, {0, 0, 0, 1}};
    for (int c = 0; c < 2; ++c)
        for (int a = 0; a < 4; ++a)
            EXPECT_FLOAT_EQ(m.GetDatiCC(0).Coeff(0, a, c), atteso[c][a]) << c << " " << a;
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo(File("unica.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    double m1 = 0;
    for (int c = 1; c <= 3; ++c)
        m1 += m.GetDatiCC(0).Coeff(0, c - 1, 0) * c1.GetDiagAsta(1, c, 0, 0, nullptr, 1.0)[4][5];
    EXPECT_NEAR(m1, 48900.0, 1e-2); // daN·cm
    EXPECT_NEAR(c1.GetDiagAsta(1, 4, 0, 0, nullptr, 1.0)[4][5], 48900.0, 1e-2);
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}

// A timber floor (type 8, one phase, strip 0.5 m) with a 1.5 m overhang
// before a 4 m span, under G1 0.3, G2 1.0 kN/m², service load 2.0 kN/m²
// on the overhang and a vertical seismic load of 3.0 kN/m² on it. The two
// seismic combinations carry the weights at 1 and the service load at ψ2
// = 0.3: with the action upward the overhang's root turns to sagging,
// +61.875 daN·m, which the factored weights (1.3, 1.5, 1.5) hid (the
// envelope's largest was -16.875 daN·m, the overhang unloaded); with the
// action downward -275.625 daN·m (it was -443.8125). Figures:
// riferimenti/sbalzo_sisma.py.
TEST(PdlCalcolo, SbalzoSottoSisma)
{
    auto m = StrisciaLegno({0, 1500, 5500},
                           {Tpdl_VincE::VE_Libero, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizioSbalzi(200);
    g.CaricoQSbalzo(200);
    g.Sisma(1);
    g.CaricoSismaSbalzi(300);
    m.DatiGen(g);
    ASSERT_TRUE(m.SismaPresente());
    const auto& cc = m.GetDatiCC(0);
    const float atteso[3][4] = {{1.3f, 1.5f, 1.5f, 0}, {1, 1, 0.3f, 1}, {1, 1, 0.3f, -1}};
    for (int c = 0; c < 3; ++c)
        for (int a = 0; a < 4; ++a)
            EXPECT_FLOAT_EQ(cc.Coeff(0, a, c), atteso[c][a]) << c << " " << a;
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo(File("sisma.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    // The seismic condition alone: -q Lc² / 2 = -150 daN/m x 1.5² / 2.
    EXPECT_NEAR(c1.GetDiagAsta(1, 4, 0, 0, nullptr, 1.0)[8][5], -16875.0, 1e-3);
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    const auto d = inv.GetDiagAsta(1, 0, 4, nullptr, 1.0);
    EXPECT_NEAR(d.Max.Valori[8][5], 6187.5, 1e-2);   // daN·cm
    EXPECT_NEAR(d.Min.Valori[8][5], -27562.5, 1e-2);
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}

// The overhang of SbalzoSottoSisma with a parapet of 200 daN/m and a tip
// moment of 10 000 daN·cm/m. The parapet's weight shakes with the overhang:
// the seismic condition carries, besides the equivalent load, a tip force
// of the parapet's weight by the acceleration that load stands for over the
// overhang's seismic weight G1 + G2 + ψ2 Q (300 / 190 g: 157.89 daN). The
// tip moment, a thrust, stays in the service condition, at ψ2 in the
// seismic combinations. The seismic root moment was -16 875 daN·cm, the
// parapet left out; the envelope's least was the fundamental -54 506.25 and
// the action upward never turned the root to sagging. Figures:
// riferimenti/sbalzo_sisma_parapetto.py.
TEST(PdlCalcolo, SbalzoConParapettoSottoSisma)
{
    auto m = StrisciaLegno({0, 1500, 5500},
                           {Tpdl_VincE::VE_Libero, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizioSbalzi(200);
    g.CaricoQSbalzo(200);
    g.Sisma(1);
    g.CaricoSismaSbalzi(300);
    m.DatiGen(g);
    checkdata::TCarichiSbalzoSolaio sx;
    sx.Presente = true;
    sx.CaricoPunta = 200;
    sx.MomentoPunta = 10000;
    m.SetCarichiSbalzi(sx, {});
    ASSERT_TRUE(m.SismaPresente());
    ASSERT_FLOAT_EQ(m.DatiGen().Psi2(), 0.3f);
    corlin::TSefInput sefi;
    corlin::TPlot3DDatiGr plot;
    PreparaSefInputFase1(m, sefi, plot);
    // The tip is node 1: the parapet's weight in condition 1, its seismic
    // force in condition 4, no force of it in the service condition.
    EXPECT_NEAR(sefi.Nodi.at(1).Forze.at(1).Z, -100.0, 1e-9);
    EXPECT_NEAR(sefi.Nodi.at(1).Forze.at(4).Z, -157.8947368, 1e-4);
    EXPECT_EQ(sefi.Nodi.at(1).Forze.at(3).Z, 0.0);
    EXPECT_EQ(sefi.Nodi.at(1).Momenti.at(4).Y, 0.0);
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo(File("sisma_parapetto.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    EXPECT_NEAR(c1.GetDiagAsta(1, 1, 0, 0, nullptr, 1.0)[8][5], -16687.5, 1e-2);
    EXPECT_NEAR(c1.GetDiagAsta(1, 3, 0, 0, nullptr, 1.0)[8][5], -16250.0, 1e-2);
    EXPECT_NEAR(c1.GetDiagAsta(1, 4, 0, 0, nullptr, 1.0)[8][5], -40559.2105, 1e-2);
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    const auto d = inv.GetDiagAsta(1, 0, 4, nullptr, 1.0);
    EXPECT_NEAR(d.Max.Valori[8][5], 13371.7105, 1e-2);
    EXPECT_NEAR(d.Min.Valori[8][5], -67746.7105, 1e-2);
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}

// A tip held only horizontally has no vertical support: its member is a
// cantilever like a free tip's, and a seismic floor gives it the vertical
// action; only a vertical support at the tip makes it a span. The timber
// strip of SbalzoSottoSisma with a 4.5 m cantilever before a 5 m span and a
// parapet of 200 daN/m at the tip. The equivalent load as the building's
// checks give it: the seismic weight G1 + G2 + ψ2 Q = 190 daN/m² by the SLV
// vertical design plateau 0.28125 g (ag 0.25 g, F0 2.5, q 1.5), rounded up,
// 54 daN/m²; on the strip 0.27 daN/cm, the parapet's seismic force 100 daN
// x 0.27 / 0.95 = 28.42 daN, the root moment -40 126.97 daN·cm. Before, the
// horizontally held tip took no seismic action at all. Figures:
// riferimenti/sbalzo_punta_orizzontale.py.
TEST(PdlCalcolo, SbalzoConPuntaTrattenutaOrizzontalmenteSottoSisma)
{
    nubrel::TSolaiATrCont st;
    st.NumAppoggi = 2;
    st.Appoggi[2].X = 500;
    st.SbalzoSx.Esiste = 1;
    st.SbalzoSx.Luce = 450;
    st.SbalzoSx.G1 = 30;
    st.SbalzoSx.G2 = 100;
    st.SbalzoSx.Q = 200;
    checkdata::TSismaSbalziSolaio ss;
    ss.Sismico = true;
    ss.Norma = vantor::TNormativa::DM2018;
    ss.ag = 0.25;
    ss.Sv = 0.28125;
    ss.Psi2 = 0.3f;
    const int32_t carico = checkdata::CaricoSismaSbalziDaAppoggi(st, ss);
    EXPECT_EQ(carico, 54);

    struct Caso {
        const char* nome;
        Tpdl_VincE punta;
        bool sbalzo; // the first member is a cantilever and takes the action
    };
    for (const Caso& k : {Caso{"punta libera", Tpdl_VincE::VE_Libero, true},
                          Caso{"punta trattenuta orizzontalmente", Tpdl_VincE::VE_SoloOrizzontale, true},
                          Caso{"punta appoggiata in verticale", Tpdl_VincE::VE_SoloVerticale, false},
                          Caso{"punta a cerniera", Tpdl_VincE::VE_Cerniera, false}}) {
        SCOPED_TRACE(k.nome);
        auto m = StrisciaLegno({0, 4500, 9500}, {k.punta, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
        auto g = m.DatiGen();
        g.CaricoEsercizioSbalzi(200);
        g.CaricoQSbalzo(200);
        g.Sisma(1);
        g.CaricoSismaSbalzi(carico);
        m.DatiGen(g);
        checkdata::TCarichiSbalzoSolaio sx;
        sx.Presente = true;
        sx.CaricoPunta = 200;
        m.SetCarichiSbalzi(sx, {});
        EXPECT_EQ(m.GetAsteSbalzi() == std::vector<int>{0}, k.sbalzo);
        ASSERT_EQ(m.SismaPresente(), k.sbalzo);
        if (!k.sbalzo)
            continue;
        const auto& cc = m.GetDatiCC(0);
        const float atteso[3][4] = {{1.3f, 1.5f, 1.5f, 0}, {1, 1, 0.3f, 1}, {1, 1, 0.3f, -1}};
        for (int c = 0; c < 3; ++c)
            for (int a = 0; a < 4; ++a)
                EXPECT_FLOAT_EQ(cc.Coeff(0, a, c), atteso[c][a]) << c << " " << a;
        corlin::TSefInput sefi;
        corlin::TPlot3DDatiGr plot;
        auto mc = m;
        PreparaSefInputFase1(mc, sefi, plot);
        EXPECT_NEAR(sefi.Aste.at(1).CarichiGlobali.at(4).Zi, -0.27, 1e-9);
        EXPECT_EQ(sefi.Aste.at(2).CarichiGlobali.at(4).Zi, 0.0);
        EXPECT_NEAR(sefi.Nodi.at(1).Forze.at(4).Z, -28.4210526, 1e-4);
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo(File("punta_orizzontale.calc"));
        TCalcoloSolaio calc;
        std::string msg;
        ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
        EXPECT_NEAR(c1.GetDiagAsta(1, 4, 0, 0, nullptr, 1.0)[8][5], -40126.9737, 1e-2);
    }
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}

// A dry timber strip with both ends free (1.5 m cantilever, 4 m span,
// 1 m cantilever) under its cantilevers' own loads: the own G1 and the
// parapet's tip force in the structural permanent condition, the own
// service load and the tip moment in the service condition, hogging along
// the cantilever. Figures: riferimenti/sbalzi_carichi_propri.py.
TEST(PdlCalcolo, SbalziConICaricoPropri)
{
    auto m = StrisciaLegno({0, 1500, 5500, 6500}, {Tpdl_VincE::VE_Libero, Tpdl_VincE::VE_Cerniera,
                                                   Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Libero});
    auto g = m.DatiGen();
    g.CaricoEsercizioSbalzi(200);
    g.CaricoQSbalzo(200);
    m.DatiGen(g);
    checkdata::TCarichiSbalzoSolaio sx, dx;
    sx.Presente = dx.Presente = true;
    sx.G1 = 400;
    sx.CaricoPunta = 200;
    sx.MomentoPunta = 10000;
    dx.G1 = 300;
    dx.Q = 500;
    dx.CaricoPunta = 100;
    m.SetCarichiSbalzi(sx, dx);
    m.ClearCombinazioni();
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo(File("sbalzi_propri.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    EXPECT_NEAR(c1.GetDiagAsta(1, 1, 0, 0, nullptr, 1.0)[8][5], -37500.0, 1e-2);
    EXPECT_NEAR(c1.GetDiagAsta(1, 3, 0, 0, nullptr, 1.0)[8][5], -16250.0, 1e-2);
    EXPECT_NEAR(c1.GetDiagAsta(1, 3, 0, 0, nullptr, 1.0)[0][5], -5000.0, 1e-2);
    EXPECT_NEAR(c1.GetDiagAsta(3, 1, 0, 0, nullptr, 1.0)[0][5], -12500.0, 1e-2);
    EXPECT_NEAR(c1.GetDiagAsta(3, 3, 0, 0, nullptr, 1.0)[0][5], -12500.0, 1e-2);
    // The load patterns carry the cantilevers' own loads too: the left one
    // loaded at 1.3 G1 + 1.5 G2 + 1.5 Q, the floor's G2 100 daN/m².
    ASSERT_GE(m.NumFrameCarDin(), 1);
    bool caricato = false;
    for (int f = 0; f < m.NumFrameCarDin(); ++f)
        caricato = caricato || std::abs(m.GetCaricoDin(f, 0).PermanenteNormale - 335.0) < 1e-3;
    EXPECT_TRUE(caricato);
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}

// Three 4 m spans of the timber floor filled only as the module's own window
// fills it (carried load 100, service load 200 daN/m² in the phase's fields,
// the check road's fields left at 0). The load patterns carry the same loads
// as the conditions: 244.5 daN/m on a loaded span, 15 daN/m (G1 at 1.0, G2
// and Q at 0) on an unloaded one, so the envelope holds the alternate-span
// extremes. The patterns had read only the check road's fields, and the
// middle span's largest sagging was 97.8 daN·m instead of 281.4, its hogging
// never showed (least +2.4 daN·m instead of -177.6). A two-phase floor takes
// the second phase's fields. Figures: riferimenti/campate_alterne.py.
TEST(PdlCalcolo, CampateAlterneDaiCarichiDelModulo)
{
    auto m = StrisciaLegno({0, 4000, 8000, 12000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera,
                                                    Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoG2Secco(0);
    g.CaricoEsercizio(200);
    m.DatiGen(g);
    m.ClearCombinazioni();
    ASSERT_EQ(m.NumFrameCarDin(), 4);
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo(File("alterne.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    const auto d1 = inv.GetDiagAsta(1, 0, 4, nullptr, 1.0), d2 = inv.GetDiagAsta(2, 0, 4, nullptr, 1.0);
    EXPECT_NEAR(d1.Max.Valori[4][5], 38520.0, 0.1); // daN·cm
    EXPECT_NEAR(d2.Max.Valori[4][5], 28140.0, 0.1);
    EXPECT_NEAR(d2.Min.Valori[4][5], -17760.0, 0.1);
    EXPECT_NEAR(d1.Min.Valori[8][5], -45240.0, 0.1);
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");

    g = m.DatiGen();
    g.PermPortatiFase1(0);
    g.CaricoEsercizio(0);
    g.PermPortatiFase2(100);
    g.CaricoEsercizioFase2(200);
    m.DatiGen(g);
    m.TySolaio(0);
    const auto& p = m.CarDin().at(0);
    EXPECT_NEAR(p.at(0).PermanenteNormale, 94.5, 1e-4); // daN/m: 1.3 x 15 + 1.5 x 50
    EXPECT_NEAR(p.at(0).VariabileNormale, 150.0, 1e-4);
    EXPECT_NEAR(p.at(1).PermanenteNormale, 15.0, 1e-4);
    EXPECT_NEAR(p.at(1).VariabileNormale, 0.0, 1e-4);
}

// The overhang strip of the seismic test stored while its first node was a
// pin (no seismic action, its tables without one) and read back with that
// node free, as a loader that restores the records and skips the
// completion leaves it: the run rebuilds the action and the tables before
// solving and the envelope holds the overhang's reversal, +61.875 daN·m at
// the root as on the strip built free. The completion after reading does
// the same. Had the tables held combinations the user added, the rebuild
// keeps them on their actions' new rows (none on the new seismic action)
// and the run stops, saying what it rebuilt and kept, until he looks.
TEST(PdlCalcolo, CombinazioniDelModelloCambiato)
{
    auto m = StrisciaLegno({0, 1500, 5500},
                           {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
    auto g = m.DatiGen();
    g.CaricoEsercizioSbalzi(200);
    g.CaricoQSbalzo(200);
    g.Sisma(1);
    g.CaricoSismaSbalzi(300);
    m.DatiGen(g);
    ASSERT_FALSE(m.SismaPresente());
    vantor::TFlussoMemoria f;
    m.salva_Stream(f);
    m.salvaCarichi_Agg_stream(f);
    auto dati = f.Dati();
    // Version, node count, then node 0: its restraint byte follows x and y.
    ASSERT_EQ(dati.at(4 + 4 + 8), static_cast<uint8_t>(Tpdl_VincE::VE_Cerniera));
    dati[4 + 4 + 8] = static_cast<uint8_t>(Tpdl_VincE::VE_Libero);
    auto leggi = [&](bool completa) {
        vantor::TFlussoMemoria r(dati);
        Tpdl_class l;
        l.apri_stream(r);
        l.apriCarichi_Agg_stream(r);
        if (completa)
            l.CompletaDati();
        return l;
    };
    {
        const auto l = leggi(true);
        EXPECT_TRUE(l.SismaPresente());
        EXPECT_FLOAT_EQ(l.GetDatiCC(0).Coeff(0, 3, 1), 1);
        EXPECT_FLOAT_EQ(l.GetDatiCC(0).Coeff(0, 3, 2), -1);
    }
    auto l = leggi(false);
    ASSERT_FALSE(l.SismaPresente());
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo(File("cambiato.calc"));
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(l, &c1, nullptr, msg)) << msg << calc.Stato();
    ASSERT_TRUE(l.SismaPresente());
    EXPECT_EQ(l.GetNumAzioniFisse(0), 3 + 1 + l.NumFrameCarDin());
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, l.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, l);
    const auto d = inv.GetDiagAsta(1, 0, 4, nullptr, 1.0);
    EXPECT_NEAR(d.Max.Valori[8][5], 6187.5, 1e-2); // daN·cm
    EXPECT_NEAR(d.Min.Valori[8][5], -27562.5, 1e-2);

    auto u = leggi(false);
    auto cc = u.GetDatiCC(0);
    const int fisse = u.GetNumCombinazioniFisse(0, 0);
    cc.NumCombUtente(0, 1);
    cc.Coeff(0, 0, fisse, 1.1f);
    cc.Coeff(0, 2, fisse, 1.2f);
    cc.Coeff(0, 3, fisse, 1.3f); // the first pattern, before the seismic action came
    u.setDatiCombinazioni(0, cc);
    EXPECT_FALSE(calc.EseguiCalcolo(u, &c1, nullptr, msg));
    const std::string inizio = "Calcolo interrotto: controllare le combinazioni aggiunte. Attenzione: combinazioni di "
                               "carico ricostruite: è stata aggiunta l'azione sismica \"Sisma\"";
    EXPECT_EQ(msg.substr(0, inizio.size()), inizio) << msg;
    EXPECT_NE(msg.find("Slv: predefinite " + std::to_string(fisse) + ", ora " + std::to_string(fisse + 2) +
                       "; conservate le combinazioni aggiunte n. " + std::to_string(fisse + 1) + ", ora dalla n. " +
                       std::to_string(fisse + 3) + ", senza l'azione sismica."),
              std::string::npos)
        << msg;
    ASSERT_EQ(u.GetDatiCC(0).NumCombUtente(0), 1);
    // G1, Q and the pattern (now row 4) as he typed them; the seismic row 0.
    const float atteso[5] = {1.1f, 0, 1.2f, 0, 1.3f};
    for (int a = 0; a < 5; ++a)
        EXPECT_FLOAT_EQ(u.GetDatiCC(0).Coeff(0, a, fisse + 2), atteso[a]) << a;
    EXPECT_TRUE(u.SismaPresente());
    EXPECT_FALSE(u.AggiornaCombinazioni());
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}

// Cast floors (steel decks, types 1 and 2) calculated in one phase: the one
// model carries the service loads, and the seismic, pattern and added
// conditions, as a dry floor's does; a temporary prop carries nothing in
// it. Before, the model listed the casting conditions alone while writing
// the service ones: the run ended with a range error. The user loads left in
// the second phase's data belong to no model of a floor of one phase.
// Closed forms: riferimenti/solaio_una_fase.py.
TEST(PdlCalcolo, GettoInUnaFase)
{
    using V = Tpdl_VincE;
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<float> x;
        std::vector<V> v;
        bool sisma, caricoFase2;
        std::vector<double> reazioni; // service condition, daN, node 1 on
        double momento;               // service condition, daN·cm, member 1 end `punto`
        int punto;
    };
    const std::vector<Caso> casi = {
        {"una campata", 2, {0, 5000}, {V::VE_Cerniera, V::VE_Cerniera}, false, false, {500, 500}, 62500, 4},
        {"puntello in mezzeria", 2, {0, 2500, 5000}, {V::VE_Cerniera, V::VE_Puntello, V::VE_Cerniera}, false, true,
         {500, 0, 500}, 62500, 8},
        {"due campate", 1, {0, 2500, 5000}, {V::VE_Cerniera, V::VE_Cerniera, V::VE_Cerniera}, false, false,
         {187.5, 625, 187.5}, -15625, 8},
        {"sbalzo con sisma", 2, {0, 1500, 5500}, {V::VE_Libero, V::VE_Cerniera, V::VE_Cerniera}, true, true,
         {0, 934.375, 315.625}, -33750, 8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto m = Striscia(c.x, c.v);
        auto s = m.solaio();
        s.TipoSolaioGrufo(c.tipo);
        m.solaio(s);
        auto g = m.DatiGen();
        g.CaricoEsercizio(200);
        g.CaricoEsercizioSbalzi(300);
        if (c.sisma) {
            g.Sisma(1);
            g.CaricoSismaSbalzi(300);
        }
        m.DatiGen(g);
        Carico(m, 0, 100);
        if (c.caricoFase2)
            Carico(m, 1, 400);
        m.TySolaio(1);
        m.ClearCombinazioni();
        corlin::TDatiCalcoloSEF c1;
        c1.setNomeFileCalcolo(File("una_fase.calc"));
        TCalcoloSolaio calc;
        std::string msg;
        ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
        const int sis = c.sisma ? 1 : 0;
        const int C = 3 + sis + m.NumFrameCarDin() + m.NumCarAgg() + 1;
        ASSERT_EQ(calc.SefInput1().NumAzioni(), C);
        EXPECT_EQ(calc.SefInput1().Azioni[3].Tipo, 2);
        EXPECT_EQ(calc.SefInput1().Azioni[C].Tipo, 9);
        for (std::size_t i = 0; i < c.reazioni.size(); ++i)
            EXPECT_NEAR(Reazione(c1, 3, static_cast<int>(i) + 1, 0), c.reazioni[i], 1e-6) << "nodo " << i + 1;
        EXPECT_NEAR(c1.GetDiagAsta(1, 3, 0, 0, nullptr, 1.0)[static_cast<std::size_t>(c.punto)][5], c.momento, 1e-3);
        // The seismic condition of the overhang: -qE Lc² / 2 at its root.
        if (c.sisma)
            EXPECT_NEAR(c1.GetDiagAsta(1, 4, 0, 0, nullptr, 1.0)[8][5], -33750.0, 1e-3);
        // The check input of the one phase reads its envelopes whole.
        corlin::TPreparaDatiInviluppo inv;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        const auto d = BuildDatiInputVerifiche(m, &inv, nullptr, true);
        EXPECT_EQ(static_cast<int>(d.Aste[0].SollSlu[0].size() + d.Aste[0].SollSluFaseGetto[0].size()),
                  m.GetNumCombinazioniFisse(0, 0));
    }
    fs::remove_all(fs::path(MOVRA_TEST_TMP) / "pdl_calcolo");
}
