// Foundation beams on soil moduli computed from the soil layers: the
// member's soil record is a spring per unit length, the modulus of subgrade
// reaction times the width of the beam, and the solved beam settles as a
// beam on elastic foundation does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_MolleTerreno.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_udaticalcolo.h"

using namespace femprep;

namespace {

// A beam 100 x 40 (C25/30), 1000 long on eleven grid lines 100 apart at the
// foundation storey, on one soil layer E 300, nu 0.3, 2000 deep; the user's
// modulus only puts it on soil.
struct TraveSuSuolo : femprep_prova::TelaioProva {
    std::vector<int> tratti;
    TraveSuSuolo() : femprep_prova::TelaioProva(1, Fili())
    {
        auto s = femprep_prova::Rettangolo("F100x40", 100, 40);
        s.Fondazione = true;
        const int tf = m.AggiungiTipologia(s);
        for (int i = 1; i <= 10; ++i)
            tratti.push_back(m.InserisciTrave(i, i + 1, 0, tf));
        vantor2::TColStrato c;
        c.Nome = "Sabbia";
        c.NumStrati = 1;
        c.Strati[1].Val[vantor2::TStrato::Spessore] = 2000;
        c.Strati[1].Val[vantor2::TStrato::ModuloElastico] = 300;
        c.Strati[1].Val[vantor2::TStrato::Poisson] = 0.3f;
        m.ColonneStratigrafiche->aggiungiColonna(c);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Opzioni.ModuliTerreno = 1;
            d.Materiali.WinklerTrasl = 1;
        });
    }
    static std::vector<std::pair<float, float>> Fili()
    {
        std::vector<std::pair<float, float>> f;
        for (int i = 0; i <= 10; ++i)
            f.emplace_back(100.0f * static_cast<float>(i), 0.0f);
        return f;
    }
    // A variable load of 20 daN/cm downwards on the first `n` pieces.
    void Carica(int n)
    {
        nubrel::TCarDist q;
        q.QzGlob = -2000; // daN/m
        for (int i = 0; i < n; ++i)
            m.GestioneAste.setCaricoRipAsta(0, tratti[static_cast<std::size_t>(i)], 2, 0, q, q, true);
    }
};

struct PreparatoTS {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

std::unique_ptr<PreparatoTS> PreparaTS(nubrel::TInputMovra& m)
{
    auto r = std::make_unique<PreparatoTS>();
    PreparaDatiCalcolo(nullptr, false, m, r->sef, r->bordi, r->piani, r->plot, r->errori, {});
    return r;
}

// Settlements (z, cm) under the variable load at x = 0, 500, 1000.
std::vector<double> CedimentiTS(const PreparatoTS& r, nubrel::TInputMovra& m, const std::string& nome)
{
    const auto cartella = std::filesystem::path(MOVRA_TEST_TMP) / "molle_terreno_travi";
    std::filesystem::create_directories(cartella);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((cartella / nome).string());
    EXPECT_TRUE(calc.AvviaSalvaCalcolo(r.sef, &r.bordi, r.plot, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    const int pos = m.DatiGenModello.getPosAzione(2);
    const auto u = calc.GetCinNodi(pos, 0, 0, 0);
    std::vector<double> w;
    for (double x : {0.0, 500.0, 1000.0}) {
        double v = std::nan("");
        for (int k = 1; k <= r.sef.NumNodi; ++k) {
            const auto& n = r.sef.Nodi[static_cast<std::size_t>(k)];
            if (std::fabs(n.X - x) < 1e-6 && std::fabs(n.Y) < 1e-6)
                v = u[static_cast<std::size_t>(k)][2];
        }
        w.push_back(v);
    }
    std::error_code ec;
    std::filesystem::remove_all(cartella / nome, ec);
    return w;
}

} // namespace

// Each piece gets its own record holding Vesic's modulus times the width
// (riferimenti/trave_winkler_vesic.py): 1.856401 daN/cm3 x 100 cm.
TEST(MolleTerrenoTravi, MollaPerUnitaDiLunghezzaDalModuloDiVesic)
{
    TraveSuSuolo t;
    auto r = PreparaTS(t.m);
    int suSuolo = 0;
    std::vector<int> record;
    for (int a = 1; a <= r->sef.NumAste; ++a) {
        const auto& as = r->sef.Aste[static_cast<std::size_t>(a)];
        if (as.Terreno < 1)
            continue;
        ++suSuolo;
        record.push_back(as.Terreno);
        const auto& s = r->sef.Sezioni[static_cast<std::size_t>(as.Sezione)];
        EXPECT_NEAR(s.E, 314760, 1e-6);
        EXPECT_NEAR(std::fabs(s.Geo[6] - s.Geo[5]), 100, 1e-9);
        const auto& K = r->sef.Terreni[static_cast<std::size_t>(as.Terreno)].K;
        // Vesic's modulus, 1.856401 daN/cm3, times the width.
        EXPECT_NEAR(K[2] / 100, 1.856401, 1e-5);
        EXPECT_NEAR(K[2], 185.6401, 1e-3);
        EXPECT_NEAR(K[3], 185.6401 * 0.01, 1e-5);
        EXPECT_NEAR(K[4], K[3], 1e-12);
        EXPECT_NEAR(K[5], K[3], 1e-12);
        EXPECT_GT(K[0], 0);
        EXPECT_EQ(K[0], K[1]);
    }
    EXPECT_EQ(suSuolo, 10);
    // Records are never shared: ten distinct ones.
    std::sort(record.begin(), record.end());
    EXPECT_EQ(std::unique(record.begin(), record.end()), record.end());
}

// The solved beam: under a load over its whole length a free beam settles
// rigidly by q/(ks b); under a load on its left half it bends as Hetenyi's
// finite beam on elastic foundation (within 1 %: the solver's beam also
// deforms in shear).
TEST(MolleTerrenoTravi, CedimentiDellaTraveSuSuoloElastico)
{
    {
        TraveSuSuolo t;
        t.Carica(10);
        auto r = PreparaTS(t.m);
        const auto w = CedimentiTS(*r, t.m, "uniforme.calc");
        for (double v : w)
            EXPECT_NEAR(v, -0.1077353, 1e-5 * 0.1077353);
    }
    {
        TraveSuSuolo t;
        t.Carica(5);
        auto r = PreparaTS(t.m);
        const auto w = CedimentiTS(*r, t.m, "meta.calc");
        const double atteso[] = {-0.1261861, -0.0538677, 0.0184507};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(w[i], atteso[i], 0.01 * std::fabs(atteso[i])) << i;
    }
}
