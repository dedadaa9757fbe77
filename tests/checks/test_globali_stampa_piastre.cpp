// Wall and raft diagrams for printing: every element of a solver plate group
// as a face laid flat in the group's plane with the vertex values of one
// plate force under a load condition, against the solver's own values on
// the example of walls on a raft; the flat faces keep the lengths of the 3D
// elements (a plane figure is only turned, never stretched).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "checks/results/UStampaSchemiTelai.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"

using namespace checks;

TEST(GlobaliStampaPiastre, NomiComponenti)
{
    const char* attesi[] = {"Nx", "Ny", "Nxy", "Mx", "My", "Mxy", "Qx", "Qy"};
    for (int c = 0; c < NumComponentiPiastraStampa; ++c) {
        EXPECT_STREQ(NomeComponentePiastraStampa(c), attesi[c]);
        EXPECT_STREQ(UnitaComponentePiastraStampa(c), c >= 3 && c <= 5 ? "daN*cm/cm" : "daN/cm");
    }
    EXPECT_STREQ(NomeComponentePiastraStampa(8), "");
}

TEST(GlobaliStampaPiastre, PareteEPlateaDellEsempio)
{
    auto e = esempio_test::EsempioCondiviso("globali_stampa_piastre", true);
    ASSERT_TRUE(e->Riuscito);
    corlin::TSefInput in;
    e->Calcolo.GetSefInput(in);
    const auto pareti = GruppiPiastreStampa(in, true);
    const auto platee = GruppiPiastreStampa(in, false);
    ASSERT_FALSE(pareti.empty());
    ASSERT_FALSE(platee.empty());
    const corlin::TTipoVerifica tipo = in.TipiVerifica.empty() ? 0 : in.TipiVerifica.front();
    for (int g : {pareti.front(), platee.front()}) {
        SCOPED_TRACE(g);
        const auto& pg = in.Piastre[static_cast<std::size_t>(g)];
        for (int comp : {0, 3, 7}) {
            const auto d = DiagrammaPiastraStampa(in, e->Calcolo, g, 1, tipo, comp);
            const auto v = e->Calcolo.getDiagPiastre(g, 1, tipo);
            ASSERT_EQ(d.Facce.size() + 1, pg.Elementi.size());
            EXPECT_EQ(d.Parete, pg.Tipo == 1);
            EXPECT_EQ(d.Numero, pg.NumeroGlobale);
            double mn = 1e300, mx = -1e300;
            for (std::size_t f = 0; f < d.Facce.size(); ++f) {
                const auto& el = pg.Elementi[f + 1];
                const auto& fa = d.Facce[f];
                ASSERT_EQ(static_cast<int>(fa.Punti.size()), el.NumVertici());
                for (int k = 0; k < el.NumVertici(); ++k) {
                    const double x = v[f + 1][static_cast<std::size_t>(k)][static_cast<std::size_t>(comp)];
                    EXPECT_DOUBLE_EQ(fa.Valori[static_cast<std::size_t>(k)], x);
                    mn = std::min(mn, x);
                    mx = std::max(mx, x);
                    // Each edge keeps its length in the drawing plane.
                    const int k1 = (k + 1) % el.NumVertici();
                    const auto& a = in.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
                    const auto& b = in.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k1)])];
                    const double l3 = std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
                    const auto& p = fa.Punti[static_cast<std::size_t>(k)];
                    const auto& q = fa.Punti[static_cast<std::size_t>(k1)];
                    EXPECT_NEAR(std::hypot(q[0] - p[0], q[1] - p[1]), l3, 1e-6 * std::max(1.0, l3));
                }
            }
            EXPECT_DOUBLE_EQ(d.VMin, mn);
            EXPECT_DOUBLE_EQ(d.VMax, mx);
            EXPECT_NE(d.Titolo.find(NomeComponentePiastraStampa(comp)), std::string::npos) << d.Titolo;
            EXPECT_GT(d.UMax - d.UMin, 0);
            EXPECT_GT(d.WMax - d.WMin, 0);
        }
    }
    // A group out of range draws nothing and never throws.
    EXPECT_TRUE(DiagrammaPiastraStampa(in, e->Calcolo, 0, 1, tipo, 0).Vuoto());
    EXPECT_TRUE(DiagrammaPiastraStampa(in, e->Calcolo, in.NumPiastre + 1, 1, tipo, 0).Vuoto());
}

namespace {

// Every file of the working folder, name and bytes.
std::vector<std::pair<std::string, std::string>> FileCartella(const std::filesystem::path& cartella)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& x : std::filesystem::directory_iterator(cartella)) {
        if (!x.is_regular_file())
            continue;
        std::ifstream f(x.path(), std::ios::binary);
        r.emplace_back(x.path().filename().string(),
                       std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()));
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

// The envelope of the raft reads every load condition's results in turn. A
// stop asked from another thread while a worker reads ends the reading at
// the next condition: the diagram comes back empty and marked, never half
// read, and the results file is the same byte for byte.
TEST(GlobaliStampaPiastre, InterrompiLaLetturaDellInviluppo)
{
    auto e = esempio_test::EsempioCondiviso("globali_stampa_piastre_interrotta", true);
    ASSERT_TRUE(e->Riuscito);
    corlin::TSefInput in;
    e->Calcolo.GetSefInput(in);
    const auto platee = GruppiPiastreStampa(in, false);
    ASSERT_FALSE(platee.empty());
    const int g = platee.front();
    corlin::TVetDatiInviluppo definizioni;
    e->Modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inviluppi;
    inviluppi.inizializza(definizioni, &e->Calcolo);
    const corlin::TTipoVerifica tipo = in.TipiVerifica.empty() ? 0 : in.TipiVerifica.front();
    ASSERT_GE(inviluppi.getDatiInviluppi(tipo), 1);
    TCasoPiastraStampa inviluppo;
    inviluppo.Tipo = 2;
    inviluppo.Verifica = tipo;
    const auto cartella = std::filesystem::path(e->Calcolo.getNomeFileCalcolo()).parent_path();
    const auto prima = FileCartella(cartella);
    ASSERT_FALSE(prima.empty());

    // The whole reading: one question per condition read, the same faces
    // as without the question.
    int domande = 0;
    const auto intera = DiagrammaPiastraStampa(in, e->Calcolo, &inviluppi, g, inviluppo, 3, [&] {
        ++domande;
        return false;
    });
    const auto senza = DiagrammaPiastraStampa(in, e->Calcolo, &inviluppi, g, inviluppo, 3);
    EXPECT_FALSE(intera.Interrotto);
    ASSERT_FALSE(intera.Vuoto());
    EXPECT_EQ(intera.Facce.size(), senza.Facce.size());
    EXPECT_DOUBLE_EQ(intera.VMax, senza.VMax);
    EXPECT_DOUBLE_EQ(intera.VMin, senza.VMin);
    ASSERT_GE(domande, 4) << "too few conditions to stop mid-way";

    struct TCaso {
        int Fermata;  // the question at which the other thread asks to stop
    };
    for (const TCaso c : {TCaso{1}, TCaso{3}, TCaso{domande}}) {
        SCOPED_TRACE(c.Fermata);
        std::atomic<bool> stop{false};
        std::atomic<int> lette{0};
        std::promise<void> aMeta;
        // The worker waits at the stop's question until the other thread
        // has pressed: the press lands mid-reading, at a known place.
        auto lavoro = std::async(std::launch::async, [&] {
            return DiagrammaPiastraStampa(in, e->Calcolo, &inviluppi, g, inviluppo, 3, [&] {
                if (++lette == c.Fermata) {
                    aMeta.set_value();
                    while (!stop.load())
                        std::this_thread::yield();
                }
                return stop.load();
            });
        });
        aMeta.get_future().wait();
        stop = true;
        const auto d = lavoro.get();
        EXPECT_TRUE(d.Interrotto);
        EXPECT_TRUE(d.Vuoto());
        // Not one condition read after the press.
        EXPECT_EQ(lette.load(), c.Fermata);
    }
    EXPECT_TRUE(FileCartella(cartella) == prima);
    // A later reading is whole again.
    const auto dopo = DiagrammaPiastraStampa(in, e->Calcolo, &inviluppi, g, inviluppo, 3);
    EXPECT_EQ(dopo.Facce.size(), senza.Facce.size());
    EXPECT_DOUBLE_EQ(dopo.VMax, senza.VMax);
}
