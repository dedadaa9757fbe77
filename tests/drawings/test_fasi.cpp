// The 25 drawing phases: captions and output-file suffixes typed from the
// phase table.
#include <gtest/gtest.h>

#include <set>

#include "drawings/UGraficizzazioneVar.h"
#include "platform/vantor/Errori.h"

using namespace drawings;

namespace fasi_prova {

TEST(FasiDisegno, DidascalieESuffissi)
{
    struct Caso {
        int fase;
        const char* didascalia;
        const char* suffisso;
    };
    const Caso casi[] = {
        {0, "Telai", "_01_Tel"},
        {4, "Muratura Armata", "_05_Mur"},
        {5, "Q.F.-Cons.-Cordoli Acc.", "_05_Qf_Cons"},
        {6, "Telai Acciaio", "_05_TelAcc"},
        {10, "Distinte ferri", "Df"},
        {20, "PARETI DISSIPATIVE", "_18_ParSis"},
        {22, "CONSOLID. PILASTRI", "_20_Consol_Pil"},
        {24, "Scheda B Travi TBS", "_22_SchB_Tbs"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(DidascaliaFase(c.fase), c.didascalia) << c.fase;
        EXPECT_EQ(SuffissoFase(c.fase), c.suffisso) << c.fase;
    }
    EXPECT_EQ(kNumFasiDisegno, 25);
    EXPECT_EQ(static_cast<int>(Fase_DistintaFerri), 10);
    EXPECT_EQ(static_cast<int>(Fase_TabellaBTravi_TBS2), 24);
    // The three phases 4, 5, 6 share "_05"; every other suffix is its own.
    std::set<std::string> suffissi;
    int con05 = 0;
    for (int f = 0; f < kNumFasiDisegno; ++f) {
        suffissi.insert(SuffissoFase(f));
        con05 += SuffissoFase(f).rfind("_05", 0) == 0;
        EXPECT_FALSE(DidascaliaFase(f).empty());
    }
    EXPECT_EQ(con05, 3);
    EXPECT_EQ(suffissi.size(), 25u);
}

TEST(FasiDisegno, FuoriTabellaErroreDiIntervallo)
{
    for (int f : {-1, 25, 255}) {
        EXPECT_THROW(DidascaliaFase(f), vantor::ERangeError) << f;
        EXPECT_THROW(SuffissoFase(f), vantor::ERangeError) << f;
    }
    try {
        SuffissoFase(25);
        FAIL();
    } catch (const vantor::ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find("fase di disegno 25 fuori dall'elenco delle fasi (0..24)"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace fasi_prova
