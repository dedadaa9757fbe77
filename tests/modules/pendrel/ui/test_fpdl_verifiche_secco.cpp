// The dry-floor check window: a calculated timber floor with planking lists
// its joist's checks with the ratios of riferimenti/verifiche_secco.py and
// enables "Verifica tavolato", whose rows are the planking's of
// riferimenti/tavolato.py; a steel-profile floor without its profile keeps
// the planking disabled and says what it lacks, failing, before any
// envelope is read.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_VerificheSecco.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace pendrel;

namespace {

// C24 joists 100 × 200 at 500 mm over 4 m, 25 mm C24 boards; G1 0.3, G2
// 1.0, Q 2.0 kN/m², service class 1; calculated, with its envelopes.
void Modello(int tipo, Tpdl_class& m, bool scarico = false)
{
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(static_cast<uint8_t>(tipo));
    s.LarghezzaStriscia(500);
    s.Interasse(500);
    s.LarghezzaTravetto(100);
    s.MisuraProfilo(200);
    s.SpessoreLamiera(25);
    s.NumModuli(1);
    s.PesoProprio(scarico ? 0 : 30);
    m.solaio(s);
    m.TySolaio(1);
    const auto c24 = LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false));
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), c24, c24);
    m.SetPt(1, 4000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.PermPortatiFase1(scarico ? 0 : 100);
    g.CaricoEsercizio(scarico ? 0 : 200);
    g.B.Set<int32_t>(508, 1);
    m.DatiGen(g);
    m.ClearCombinazioni();
}

void Calcolato(int tipo, Tpdl_class& m, corlin::TDatiCalcoloSEF& c1, corlin::TPreparaDatiInviluppo& inv,
               bool scarico = false)
{
    Modello(tipo, m, scarico);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "fpdl_verifiche_secco";
    std::filesystem::create_directories(dir);
    c1.setNomeFileCalcolo((dir / ("tipo" + std::to_string(tipo) + ".calc")).string());
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
}

} // namespace

TEST(FpdlVerificheSecco, TraviETavolato)
{
    Tpdl_class m;
    corlin::TDatiCalcoloSEF c1;
    corlin::TPreparaDatiInviluppo inv;
    Calcolato(8, m, c1, inv);
    TFpdl_VerificheSecco w;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> acciaio;
    std::vector<quarnet::Tbrask_RisVerAstaWood> legno;
    EXPECT_TRUE(w.Verifica_PDLSecco(m, inv, false, acciaio, legno));
    EXPECT_TRUE(acciaio.empty());
    ASSERT_EQ(legno.size(), 1u);
    EXPECT_TRUE(w.TavolatoAbilitato());
    EXPECT_EQ(w.Righe(), (QStringList{"Asta 1 | Flessione | 0.573 | V", "Asta 1 | Taglio | 0.257 | V",
                                      "Asta 1 | Deformabilità | 0.631 | V"}));
    EXPECT_EQ(w.TestoStato().toStdString(), "Verifiche delle membrature soddisfatte.");
    w.SpeedButton2Click();
    EXPECT_EQ(w.Righe(), (QStringList{"Tavolato | Flessione | 0.083 | V", "Tavolato | Taglio | 0.048 | V"}));
    // Back to the members.
    w.MostraTavolato(false);
}

TEST(FpdlVerificheSecco, ProfiliSenzaNomeTavolatoDisabilitato)
{
    // Refused before any envelope is read.
    Tpdl_class m;
    Modello(7, m);
    corlin::TPreparaDatiInviluppo inv;
    TFpdl_VerificheSecco w;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> acciaio;
    std::vector<quarnet::Tbrask_RisVerAstaWood> legno;
    EXPECT_FALSE(w.Verifica_PDLSecco(m, inv, false, acciaio, legno));
    EXPECT_FALSE(w.TavolatoAbilitato());
    EXPECT_TRUE(w.Righe().isEmpty());
    EXPECT_FALSE(w.TestoStato().isEmpty());
    EXPECT_EQ(w.TestoStato().toStdString(), DatiMancantiSecco(m));
}

// The same floor without weights or loads: every check of its joist met
// no demand, so none passed. The status line says so (before: "Verifiche
// delle membrature soddisfatte.") and the floor is not counted verified,
// from the check and from its stored rows alike; the loaded floor's rows
// kept as they were.
TEST(FpdlVerificheSecco, SolaioScaricoNonVerificato)
{
    Tpdl_class m;
    corlin::TDatiCalcoloSEF c1;
    corlin::TPreparaDatiInviluppo inv;
    Calcolato(8, m, c1, inv, true);
    TFpdl_VerificheSecco w;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> acciaio;
    std::vector<quarnet::Tbrask_RisVerAstaWood> legno;
    EXPECT_FALSE(w.Verifica_PDLSecco(m, inv, false, acciaio, legno));
    ASSERT_EQ(legno.size(), 1u);
    EXPECT_EQ(w.Righe(), (QStringList{"Asta 1 | Flessione | - | Non sollecitato", "Asta 1 | Taglio | - | Non sollecitato",
                                      "Asta 1 | Deformabilità | - | Non sollecitato"}));
    EXPECT_EQ(w.TestoStato().toStdString(), TestoMembratureSenzaDomanda);
    auto p = std::make_shared<Tpdl_class>(m);
    TFpdl_VerificheSecco memorizzata;
    memorizzata.MostraMemorizzato(p, acciaio, legno, true, "");
    EXPECT_EQ(memorizzata.TestoStato().toStdString(), TestoMembratureSenzaDomanda);
    const auto e = VerificaMembratureSecco(m, inv);
    EXPECT_TRUE(e.SenzaDomanda);
    EXPECT_TRUE(e.Superata);
    // Nor is its span counted passed (before: 1, from the member's byte).
    checkdata::TSolaioMemorizzato d;
    d.RisLegno = legno;
    checkdata::TSolaiTraveContinua s;
    checkdata::EsitiCampateSolaio(true, d, 1, s);
    EXPECT_EQ(s.EsitiCamp[1], 0);
}

// A stored timber member whose check stopped shows the failing row saying
// why (before: no row at all, only the status line).
TEST(FpdlVerificheSecco, AstaInLegnoNonCompletata)
{
    struct TCaso {
        int32_t esito;
        const char* riga;
    };
    Tpdl_class m;
    corlin::TDatiCalcoloSEF c1;
    corlin::TPreparaDatiInviluppo inv;
    Calcolato(8, m, c1, inv, true);
    auto p = std::make_shared<Tpdl_class>(m);
    for (const auto& c :
         {TCaso{quarnet::EsitoQorvaDatiNonValidi,
                "Asta 1 | Dati della sezione o del legno mancanti: verifica non eseguita | - | NV"},
          TCaso{quarnet::EsitoQorvaSuperata, "Asta 1 | Verifica non completata | - | NV"}}) {
        SCOPED_TRACE(c.riga);
        quarnet::Tbrask_RisVerAstaWood w;
        w.NumAsta = 1;
        w.Risultati.SetEsito(c.esito);
        TFpdl_VerificheSecco f;
        f.MostraMemorizzato(p, {}, {w}, false, "");
        EXPECT_EQ(f.Righe(), QStringList{c.riga});
        EXPECT_NE(f.TestoStato().toStdString(), TestoMembratureSenzaDomanda);
    }
}

