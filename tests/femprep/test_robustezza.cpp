// Generated frames of every shape the model allows (irregular grids, missing
// columns, beams over intermediate nodes, cantilevers, foundation beams on
// soil, releases, rigid joints on and off, rigid floors on and off, static
// and modal analyses): the preparation either lists its problems or gives a
// solver input that the solver solves and whose reactions balance the loads.
// No other outcome (a crash, an unexpected exception, an unbalanced
// solution) is acceptable. MOVRA_ROBUSTEZZA=N runs N models instead of 25.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

struct Generatore {
    std::mt19937 rng;
    explicit Generatore(unsigned seme) : rng(seme) {}
    int intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    bool moneta(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
};

void CreaTelaio(femprep_prova::TelaioProva& t, Generatore& g)
{
    auto& m = t.m;
    const int nx = g.intero(1, 3), ny = g.intero(1, 3), piani = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
    std::vector<int> fili;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            fili.push_back(m.AggiungiFiloFisso(static_cast<float>(i * g.intero(300, 600)),
                                               static_cast<float>(j * g.intero(300, 600)), false));
    auto fondazione = femprep_prova::Rettangolo("TF60x80", 60, 80);
    fondazione.Fondazione = true;
    const int tf = m.AggiungiTipologia(fondazione);
    const bool suTravi = g.moneta(0.3);
    for (int f : fili)
        m.GestioneNodi.setVincoliEsterni(0, f, suTravi ? 1 + 2 + 32 : 63, false);
    auto filo = [&](int i, int j) { return fili[static_cast<std::size_t>(i * (ny + 1) + j)]; };
    for (int p = 1; p <= piani; ++p)
        for (int f : fili)
            if (p == 1 || g.moneta(0.9))
                m.InserisciPilastro(f, p, t.pil, false);
    for (int p = suTravi ? 0 : 1; p <= piani; ++p) {
        const int sez = p == 0 ? tf : t.tra;
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j) {
                if (i < nx && g.moneta(0.85))
                    m.InserisciTrave(filo(i, j), filo(i + 1, j), p, sez, false);
                if (j < ny && g.moneta(0.85))
                    m.InserisciTrave(filo(i, j), filo(i, j + 1), p, sez, false);
            }
        // A beam over an intermediate grid line now and then.
        if (p > 0 && nx >= 2 && g.moneta(0.3))
            m.InserisciTrave(filo(0, 0), filo(2, 0), p, sez, false);
    }
    // A cantilever off the last corner.
    if (g.moneta(0.4)) {
        const int c = m.AggiungiFiloFisso(-200, -200, false);
        m.InserisciTrave(filo(0, 0), c, piani, t.tra, false);
    }
    // Releases and loads on some beams.
    for (int p = 1; p <= piani; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            if (g.moneta(0.15))
                m.GestioneAste.setVincoliInterniAsta(p, n, 16 + 32, g.intero(0, 1), false);
            if (g.moneta(0.5)) {
                nubrel::TCarDist q;
                q.QzGlob = -static_cast<float>(g.intero(500, 3000));
                m.GestioneAste.setCaricoRipAsta(p, n, 1, 0, q, q, false);
            }
        }
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Materiali.WinklerTrasl = suTravi ? 3.0f : 0.0f;
        d.Opzioni.ImpalcatiRigidi = g.moneta(0.7) ? 1 : 0;
        d.Opzioni.NodiConcioRigido = g.moneta(0.3) ? 1 : 0;
        d.Codici.TipoAnalisiOriz = g.moneta(0.5) ? nubrel::TTipoAnalisi::Statica : nubrel::TTipoAnalisi::Dinamica;
    });
}

} // namespace

TEST(Robustezza, TelaiGenerati)
{
    const char* env = std::getenv("MOVRA_ROBUSTEZZA");
    const int n = env != nullptr ? std::max(1, std::atoi(env)) : 25;
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep_robustezza";
    std::filesystem::create_directories(dir);
    int risolti = 0;
    for (int seme = 1; seme <= n; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        Generatore g(static_cast<unsigned>(seme));
        femprep_prova::TelaioProva t(g.intero(1, 3));
        CreaTelaio(t, g);
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        TVetPreparaDatiCalcoloErrori errori;
        try {
            PreparaDatiCalcolo(nullptr, false, t.m, sef, bordi, piani, plot, errori, {});
        } catch (const vantor::EMovra& e) {
            ADD_FAILURE() << "eccezione nella preparazione: " << e.what();
            continue;
        }
        if (ContieneErrori(errori))
            continue; // listed problems are an acceptable outcome
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo((dir / ("t" + std::to_string(seme) + ".calcolazione")).string());
        if (!calc.AvviaSalvaCalcolo(sef, &bordi, plot, nullptr, false, {}, {})) {
            // Only a mechanism the generator built may stop the solver.
            EXPECT_NE(calc.GetInfoUscita().Dettaglio.find("labile"), std::string::npos)
                << calc.GetInfoUscita().Dettaglio;
            continue;
        }
        ++risolti;
        // Static conditions without soil: the reactions balance the loads.
        bool terreno = false;
        for (int k = 1; k <= sef.NumAste; ++k)
            terreno = terreno || sef.Aste[k].Terreno > 0;
        if (terreno)
            continue;
        for (int c = 1; c <= sef.NumAzioni(); ++c) {
            if (sef.Azioni[static_cast<std::size_t>(c)].Tipo == 4 || sef.Azioni[static_cast<std::size_t>(c)].Tipo == 5)
                if (sef.TipoAnalisiH == 2)
                    continue; // response-spectrum conditions have no applied loads
            double F = 0, scala = 1;
            for (int i = 1; i <= sef.NumNodi; ++i) {
                F += sef.Nodi[i].Forze[c].Z;
                scala += std::fabs(sef.Nodi[i].Forze[c].Z);
            }
            for (int i = 1; i <= sef.NumMaster; ++i) {
                F += sef.Master[i].Forze[c].Z;
                scala += std::fabs(sef.Master[i].Forze[c].Z);
            }
            for (int k = 1; k <= sef.NumAste; ++k) {
                const auto& q = sef.Aste[k].CarichiGlobali[c];
                const double L = LunghezzaAsta(sef, k);
                F += (q.Zi + q.Zf) / 2 * L;
                scala += std::fabs(q.Zi + q.Zf) / 2 * L;
            }
            double R = 0;
            for (const auto& r : calc.GetReazNodi(c, sef.TipiVerifica[0]))
                R += r[2];
            for (const auto& r : calc.GetReazNodiMaster(c, sef.TipiVerifica[0]))
                R += r[2];
            EXPECT_NEAR(R + F, 0.0, 1e-6 * scala) << "condizione " << c;
        }
    }
    EXPECT_GT(risolti, 0);
}
