// A wall under a rigid floor: only the rows of its mesh at the floor's
// level move with the floor. The rows between floors bend and shear with
// the wall, so its displacements follow the cantilever's (Timoshenko)
// instead of jumping to the floor's value in the first row above the base.
// Reference: riferimenti/parete_impalcato_rigido.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "ModelloProva.h"

using namespace femprep;

TEST(ImpalcatiRigidiPareti, SoloLeRigheAlLivelloDelPianoNeSeguonoLImpalcato)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.ImpalcatiRigidi = 1;
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Spinta";
        d.Azioni.Tipi[1] = 2;
    });
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    t.Incastra(1);
    t.Incastra(2);
    constexpr double F = 10000;
    t.m.GestioneNodi.setCarichi(1, 1, 1, static_cast<float>(F), 0, 0);

    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PreparaDatiCalcolo(nullptr, false, t.m, s, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    ASSERT_EQ(s.NumMaster, 1);
    // The wall's rows by height: the top row in the floor, none below it.
    std::map<long, std::vector<int>> righe;
    for (int i = 1; i <= s.NumNodi; ++i) {
        const auto& n = s.Nodi[i];
        if (std::fabs(n.Y) < 0.5 && n.X > -0.5 && n.X < 400.5 && n.Z > 0.5)
            righe[std::lround(n.Z)].push_back(i);
    }
    ASSERT_GE(righe.size(), 4u);
    for (const auto& [z, nodi] : righe)
        for (int i : nodi)
            EXPECT_EQ(s.Nodi[i].Master, z == 300 ? 1 : 0) << "nodo " << i << " a z " << z;

    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "impalcato_parete.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &bordi, plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    const int c = s.NumAzioni();
    const auto media = [&](long z) {
        double u = 0;
        for (int i : righe.at(z))
            u += calc.GetCinNodo(i, c, s.TipiVerifica[0])[0];
        return u / static_cast<double>(righe.at(z).size());
    };
    // Timoshenko's cantilever with the wall's own E and nu.
    const auto& p = s.Piastre[1];
    const double L = 400, H = 300, tw = 20, G = p.E / (2 * (1 + p.Nu));
    const double I = tw * L * L * L / 12, A = tw * L, k = 5.0 / 6.0;
    const auto u = [&](double x) { return F * x * x * (3 * H - x) / (6 * p.E * I) + F * x / (k * G * A); };
    const double cima = media(300), mezzo = media(150);
    EXPECT_NEAR(cima, u(H), 0.08 * u(H));
    // Tied to the floor the mid-height row would move as the top (ratio 1).
    EXPECT_NEAR(mezzo / cima, u(H / 2) / u(H), 0.05);
}

// The storey weights hold the walls: half of each storey's wall at the
// floor above it and half at the floor below, with the floor that rests on
// the wall's top (G1 + G2 + psi2 Qk). Reference: riferimenti/pesi_piani_parete.py.
TEST(ImpalcatiRigidiPareti, IPesiDeiPianiContanoLePareti)
{
    femprep_prova::TelaioProva t(2, {{0, 0}, {400, 0}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.ImpalcatiRigidi = 1;
        d.Sito.ZonaSismica = 0;
        d.TipiSolaio = {nubrel::SolaioEsempio()};
    });
    for (int s = 1; s <= 2; ++s) {
        t.m.InserisciMuro(1, 2, s, 20, 0, 1);
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.Tipo = 5;
        c.TipoSolaio1 = c.TipoSolaio2 = 1;
        c.LuceDx = 300;
        t.m.InserisciCarico(c, s, false);
    }
    t.Incastra(1);
    t.Incastra(2);

    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PreparaDatiCalcolo(nullptr, false, t.m, s, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    ASSERT_EQ(s.NumPianiReali, 3);
    ASSERT_EQ(s.PesoG.size(), 3u);
    const double pesoG[] = {3000, 9000, 6000}, pesoQ[] = {0, 360, 360};
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_NEAR(s.PesoG[p], pesoG[p], 1) << "piano " << p;
        EXPECT_NEAR(s.PesoQ[p], pesoQ[p], 1) << "piano " << p;
        EXPECT_NEAR(s.PesoW[p], pesoG[p] + pesoQ[p], 1) << "piano " << p;
        EXPECT_NEAR(piani.CenMasse[p].X, 200, 0.5) << "piano " << p;
        EXPECT_NEAR(piani.CenMasse[p].Y, 0, 0.5) << "piano " << p;
    }
}
