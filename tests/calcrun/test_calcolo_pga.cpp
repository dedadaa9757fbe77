// The linear seismic-assessment run with its log: the example building is
// prepared, solved and stepped; a per-step check that fails the SLV
// elements from the fourth step bounds the SLV capacity at the third
// step's multiplier; without per-step checks the run says that no check ran
// and leaves the results flag as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "calcrun/pga/UCalcoloPGA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

namespace {
// Shared fixture for the tests that run the example building to its outcome. The constructor
// leaves a model ready to calculate and both result objects pointing at files in a directory
// private to the test.
struct Ambiente {
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    std::string base;
    Ambiente(const char* nome)
    {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            // Known starting value: a completed run is expected to raise it to 2, a run without
            // checks to leave it at 0.
            d.Stati.StatoCalcolo = 0;
        });
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
        // Wiping the directory keeps files of an earlier run from satisfying, or spoiling, the
        // checks on which result files exist.
        fs::remove_all(dir);
        fs::create_directories(dir);
        base = (dir / "Archivio").string();
        lin.setNomeFileCalcolo(base + ".calcolazione");
        pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    }
};
} // namespace

TEST(CalcoloPGA, PassiConVerificheDelimitanoLaCapacita)
{
    Ambiente a("calcrun_pga");
    int passi = 0;
    // Stands in for the per-step checks. It always returns true, so the run ends through the
    // states written into s, not through the return value.
    corlin::TPGA_CallbackPasso passo = [&](bool primo, bool, double l1, double, double, double, double,
                                          corlin::TPGA_Stato& s) {
        if (primo)
            for (int k = 0; k < 5; ++k)
                s[static_cast<std::size_t>(k)] = 1;
        ++passi;
        // The multiplier l1 grows by 0.1 a step, and the thresholds sit halfway between steps so
        // rounding cannot shift the failing step. Entry 0 first fails at 0.4, which leaves 0.3 as
        // its last passed multiplier; the others fail at 0.8, which leaves 0.7.
        if (l1 > 0.35)
            s[0] = 2;
        if (l1 > 0.75)
            s = {2, 2, 2, 2, 2};
        return true;
    };
    TVistaPGA v;
    TMotoreCalcoloPGA motore(a.m, a.lin, a.pga, v, passo);
    // Called directly instead of by a timer; the whole calculation is finished when it returns, so
    // the results can be read at once.
    motore.Timer1Timer();
    ASSERT_TRUE(motore.riuscito);
    EXPECT_EQ(a.m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_EQ(passi, 8); // every state failed at the eighth step
    const auto r = a.pga.Leggi();
    EXPECT_NEAR(r.Capacita.L[0], 0.3, 1e-12);
    EXPECT_NEAR(r.Capacita.L[1], 0.7, 1e-12);
    EXPECT_TRUE(corlin::FileCalcoloValido(a.lin.getNomeFileCalcolo()));
    bool nodi = false;
    for (const auto& l : motore.Log)
        nodi = nodi || l.Testo.rfind("Nodi : 36 - Elementi beam : 75", 0) == 0;
    EXPECT_TRUE(nodi);
    const std::string rtf = motore.Rtf();
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Nodi : 36"), std::string::npos);
}

TEST(CalcoloPGA, SenzaVerificheNessunRisultato)
{
    Ambiente a("calcrun_pga_senza");
    // Filled by the step callback during the run, so it has to outlive the engine.
    std::vector<TRigaLogPGA> passi;
    TMotoreCalcoloPGA motore(a.m, a.lin, a.pga, {}, PassoPGASenzaVerifiche(passi));
    motore.Timer1Timer();
    EXPECT_FALSE(motore.riuscito);
    EXPECT_EQ(a.m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 0);
    // Fatal on failure, because the next line indexes the first row.
    ASSERT_EQ(passi.size(), 1u);
    EXPECT_NE(passi[0].Testo.find("non disponibili"), std::string::npos);
    EXPECT_FALSE(fs::exists(a.base + ".calcolazionePGA"));
    bool detto = false;
    for (const auto& l : motore.Log)
        detto = detto || l.Testo.find("NESSUNA VERIFICA ESEGUITA") != std::string::npos;
    EXPECT_TRUE(detto);
    EXPECT_TRUE(motore.chiudiAbilitato);
    EXPECT_FALSE(motore.terminaAbilitato);
}

TEST(CalcoloPGA, ErroriDiPreparazioneMaiuscoliEAttesaUnaVolta)
{
    // q = 3.9 on the example's site gives one error per period sample.
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 3.9f; });
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    bool chiamato = false;
    // The callback only records that it was reached: errors in the preparation must end the run
    // before the first step.
    TMotoreCalcoloPGA motore(m, lin, pga, {}, [&](bool, bool, double, double, double, double, double, corlin::TPGA_Stato&) {
        chiamato = true;
        return true;
    });
    motore.Timer1Timer();
    EXPECT_FALSE(motore.riuscito);
    EXPECT_FALSE(chiamato);
    std::size_t sep = 0;
    while (sep < motore.Log.size() && motore.Log[sep].Testo != std::string(73, '-'))
        ++sep;
    // Also fails when no separator was found, since sep then equals the log size. Otherwise it
    // guarantees at least one line between the opening separator and the last one.
    ASSERT_LT(sep + 2, motore.Log.size());
    EXPECT_EQ(motore.Log.back().Testo, std::string(73, '-'));
    EXPECT_NE(motore.Log[sep + 1].Testo.find("SPETTRO SLU"), std::string::npos) << motore.Log[sep + 1].Testo;
    // Accented letters must be converted too, which a plain byte-by-byte ASCII conversion would
    // miss.
    EXPECT_EQ(Maiuscolo("perché è così"), "PERCHÉ È COSÌ");
}

TEST(CalcoloPGA, CountdownDelContinua)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    // The view's callback is built before the engine it drives, so it goes through this pointer,
    // which stays null until the engine exists.
    TMotoreCalcoloPGA* pm = nullptr;
    std::vector<std::string> didascalie;
    TVistaPGA v;
    int pompe = 0;
    v.PompaMessaggi = [&] {
        if (pm && pm->continuaAbilitato) {
            didascalie.push_back(pm->CaptionContinua());
            // Each message pump plays one timer tick, up to 60, enough to bring the countdown from
            // 60 to zero. The caption is stored before the tick, so the first one still shows 60.
            if (++pompe <= 60)
                pm->TimerContinuaTimer();
        }
    };
    TMotoreCalcoloPGA motore(m, lin, pga, v, {});
    pm = &motore;
    // Starts as true so that the later check proves the call itself cleared it.
    bool stop = true;
    motore.MessaggioCalcoloPGA("Avviso", true, true, stop);
    EXPECT_FALSE(stop);
    EXPECT_TRUE(motore.continuaAuto);
    ASSERT_GE(didascalie.size(), 2u);
    EXPECT_EQ(didascalie[0], "&Continua (60)");
    EXPECT_EQ(didascalie[1], "C&ontinua (59)");
    EXPECT_EQ(motore.Log.back().Testo, "AVVISO");
}
