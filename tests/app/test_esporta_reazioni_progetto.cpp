// The base-reaction exchange file of the example building after its linear
// run: the nodes between the two heights, their plan box, and one node's
// six reaction components for one combination as the result file gives
// them, two decimals, blank between fields.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/results/UEsportaReazioniProgetto.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Righe(const fs::path& file)
{
    std::ifstream f(file, std::ios::binary);
    std::vector<std::string> r;
    for (std::string s; std::getline(f, s);) {
        EXPECT_TRUE(!s.empty() && s.back() == '\r') << s;
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        r.push_back(s);
    }
    return r;
}

std::string Due(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return std::string(b) == "-0.00" ? "0.00" : b;
}

} // namespace

TEST(EsportaReazioniProgetto, EsempioTraZeroEDieciCentimetri)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "app_reazioni_aztec";
    fs::remove_all(dir);
    fs::create_directories(dir);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio").string() + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo c(m, lin);
    calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    ASSERT_TRUE(motore.riuscito);

    // Nothing between 100 and 200 cm: no file, no half file.
    const fs::path file = dir / "reazioni.txt";
    EXPECT_FALSE(app::EsportaReazioniProgetto(m, lin, 100, 200, file.string(), false));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + ".parziale"));
    EXPECT_FALSE(app::QuoteAztecValide(10.0005, 10.0));
    EXPECT_TRUE(app::QuoteAztecValide(10.0004, 10.0));

    ASSERT_TRUE(app::EsportaReazioniProgetto(m, lin, 0, 10, file.string(), false));
    EXPECT_FALSE(fs::exists(file.string() + ".parziale"));
    const auto r = Righe(file);
    ASSERT_GE(r.size(), 15u);
    const int n = std::stoi(r[0]);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(r[2], "daN");
    EXPECT_EQ(r[3], "cm");
    EXPECT_EQ(r[4], "0.00 0.00 1000.00 900.00");
    const int blocchi = std::stoi(r[1]);
    ASSERT_GT(blocchi, 0);
    ASSERT_EQ(r.size(), static_cast<std::size_t>(5 + n + blocchi * (n + 1)));
    // The first block: the first ultimate combination, set A1-M1 of approach 1.
    EXPECT_EQ(r[5 + n], "A1M1_AP1");

    // Node line 1 and its first reaction line against the results.
    std::istringstream riga(r[5]);
    int pos = 0;
    double x = 0, y = 0;
    riga >> pos >> x >> y;
    ASSERT_EQ(pos, 1);
    const corlin::TSefInput& in = *lin.GetPSefInput();
    int nodo = 0;
    for (int i = 1; i <= in.NumNodi && !nodo; ++i) {
        const auto& q = in.Nodi[static_cast<std::size_t>(i)];
        if (std::abs(q.Z) < 1e-3 && std::abs(q.X - x) < 5e-3 && std::abs(q.Y - y) < 5e-3)
            nodo = i;
    }
    ASSERT_GT(nodo, 0);
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &lin);
    corlin::TDatiInviluppo def;
    inv.getDatiInviluppoCombSingola(0, 1, def);
    const auto v = inv.getReazNodoUtente(nodo, 0, def, 4).Max;
    EXPECT_EQ(r[6 + n], Due(v[2]) + " " + Due(v[0]) + " " + Due(v[1]) + " " + Due(v[3]) + " " + Due(v[4]) + " " +
                            Due(v[5]));
    // The base carries the building: upward reaction.
    EXPECT_GT(v[2], 0.0);
}
