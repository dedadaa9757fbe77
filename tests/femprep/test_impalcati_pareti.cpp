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

namespace {

// One 400 x 300 x 20 wall on each of two storeys, carrying a 3 m floor span
// along its top; `qParete` a variable load on the wall's own surface
// (daN/m², downward), `sismico` a static seismic analysis on a site.
struct PareteDuePiani {
    femprep_prova::TelaioProva t{2, {{0, 0}, {400, 0}}};
    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PareteDuePiani(bool sismico, float qParete)
    {
        t.m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Opzioni.PassoMeshPareti = 50;
            d.Opzioni.ImpalcatiRigidi = 1;
            d.Sito.ZonaSismica = sismico ? 1 : 0;
            if (sismico) {
                d.Sito.CategoriaSuolo = 1;
                d.Sito.Pericolosita[1] = {0.1f, 2.4f, 0.3f};
                d.Sito.Pericolosita[2] = {0.12f, 2.4f, 0.3f};
                d.Sito.Pericolosita[3] = {0.25f, 2.4f, 0.3f};
                d.Sito.Pericolosita[4] = {0.3f, 2.4f, 0.3f};
                d.Sito.qX = d.Sito.qY = 3.0f;
                d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
            }
            d.TipiSolaio = {nubrel::SolaioEsempio()};
        });
        for (int p = 1; p <= 2; ++p) {
            const int n = t.m.InserisciMuro(1, 2, p, 20, 0, 1);
            if (qParete != 0) {
                auto w = t.m.Muri.getMuro(n, p);
                w.Q.QzGlob = -qParete;
                t.m.Muri.Sostituisci(p, n, w, 0, true);
            }
            nubrel::TCarico c;
            c.Filo1 = 1;
            c.Filo2 = 2;
            c.Tipo = 5;
            c.TipoSolaio1 = c.TipoSolaio2 = 1;
            c.LuceDx = 300;
            t.m.InserisciCarico(c, p, false);
        }
        t.Incastra(1);
        t.Incastra(2);
        PreparaDatiCalcolo(nullptr, false, t.m, s, bordi, piani, plot, errori, {});
    }
};

} // namespace

// The storey weights hold the walls: half of each storey's wall at the
// floor above it and half at the floor below, with the floor that rests on
// the wall's top (G1 + G2 + psi2 Qk); a variable load on the wall's own
// surface at psi2 too. Reference: riferimenti/pesi_piani_parete.py.
TEST(ImpalcatiRigidiPareti, IPesiDeiPianiContanoLePareti)
{
    struct Caso {
        float qParete;
        double pesoQ[3];
    };
    for (const Caso& c : {Caso{0, {0, 360, 360}}, Caso{200, {360, 1080, 720}}}) {
        SCOPED_TRACE(c.qParete);
        PareteDuePiani f(false, c.qParete);
        for (const auto& e : f.errori)
            ASSERT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(f.t.m, e);
        const auto& s = f.s;
        ASSERT_EQ(s.NumPianiReali, 3);
        ASSERT_EQ(s.PesoG.size(), 3u);
        const double pesoG[] = {3000, 9000, 6000};
        for (std::size_t p = 0; p < 3; ++p) {
            EXPECT_NEAR(s.PesoG[p], pesoG[p], 1) << "piano " << p;
            EXPECT_NEAR(s.PesoQ[p], c.pesoQ[p], 1) << "piano " << p;
            EXPECT_NEAR(s.PesoW[p], pesoG[p] + c.pesoQ[p], 1) << "piano " << p;
            EXPECT_NEAR(f.piani.CenMasse[p].X, 200, 0.5) << "piano " << p;
            EXPECT_NEAR(f.piani.CenMasse[p].Y, 0, 0.5) << "piano " << p;
        }
    }
}

// The floors lie at their own levels, 3.00 and 6.00 m, not at the mean
// height of the wall's mesh below them; the equivalent static forces
// split by z W over those levels.
// Reference: riferimenti/pesi_piani_parete.py.
TEST(ImpalcatiRigidiPareti, QuoteDeiPianiAlLivelloDegliImpalcati)
{
    PareteDuePiani f(true, 0);
    for (const auto& e : f.errori)
        ASSERT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(f.t.m, e);
    const auto& s = f.s;
    ASSERT_EQ(s.NumPianiReali, 3);
    ASSERT_EQ(f.piani.Quote.size(), 3u);
    const double quote[] = {0, 3, 6}, quota[] = {0, 0.423913, 0.576087};
    double Fx = 0, Fy = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_NEAR(f.piani.Quote[p], quote[p], 1e-9) << "piano " << p;
        Fx += s.ForzaStaticaX[p];
        Fy += s.ForzaStaticaY[p];
    }
    ASSERT_GT(Fx, 0);
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_NEAR(s.ForzaStaticaX[p] / Fx, quota[p], 1e-6) << "piano " << p;
        EXPECT_NEAR(s.ForzaStaticaY[p] / Fy, quota[p], 1e-6) << "piano " << p;
    }
}

// A floor carried by the wall alone gets its whole force and torsion, on
// the wall's row at the floor's level only, each node by its share of the
// row's mass: about 1/16 at the two ends, 1/8 along the middle of the
// 400 cm row meshed at 50 cm (the mesh's elements lump their masses a few
// per cent unevenly); the torsion of the Y force e F 400 cm. The rows
// between the floors get none. Reference: riferimenti/pesi_piani_parete.py.
TEST(ImpalcatiRigidiPareti, ForzeETorsioneDeiPianiSulleRigheDellaParete)
{
    PareteDuePiani f(true, 0);
    for (const auto& e : f.errori)
        ASSERT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(f.t.m, e);
    const auto& s = f.s;
    ASSERT_EQ(s.NumPianiReali, 3);
    const auto& dg = f.t.m.DatiGenModello;
    const double ecc = dg.StrutturaDatiGenerali.Sito.EccentricitaAccidentale / 100.0;
    const int pos4 = dg.getPosAzione(4), pos5 = dg.getPosAzione(5), pos7 = dg.getPosAzione(7),
              pos8 = dg.getPosAzione(8);
    ASSERT_GT(pos4, 0);
    ASSERT_GT(pos5, 0);
    ASSERT_GT(pos7, 0);
    ASSERT_GT(pos8, 0);
    for (int32_t p = 1; p < 3; ++p) {
        SCOPED_TRACE(p);
        const double Fx = s.ForzaStaticaX[static_cast<std::size_t>(p)], Fy = s.ForzaStaticaY[static_cast<std::size_t>(p)];
        ASSERT_GT(Fx, 0);
        const double zPiano = 300.0 * p;
        double sFx = 0, sFy = 0, sMx = 0, sMy = 0;
        int nodiRiga = 0;
        for (int i = 1; i <= s.NumNodi; ++i) {
            const auto& n = s.Nodi[static_cast<std::size_t>(i)];
            if (n.PianoReale != p)
                continue;
            const double fx = n.Forze[static_cast<std::size_t>(pos4)].X;
            sFx += fx;
            sFy += n.Forze[static_cast<std::size_t>(pos5)].Y;
            sMx += n.Momenti[static_cast<std::size_t>(pos7)].Z;
            sMy += n.Momenti[static_cast<std::size_t>(pos8)].Z;
            if (std::fabs(n.Z - zPiano) > 0.5) {
                EXPECT_EQ(fx, 0.0) << "nodo " << i << " a z " << n.Z;
                continue;
            }
            ++nodiRiga;
            const bool estremo = std::fabs(n.X) < 0.5 || std::fabs(n.X - 400) < 0.5;
            EXPECT_NEAR(fx / Fx, estremo ? 0.0625 : 0.125, 0.01) << "nodo " << i << " a x " << n.X;
        }
        EXPECT_EQ(nodiRiga, 9);
        EXPECT_NEAR(sFx, Fx, 1e-9 * Fx);
        EXPECT_NEAR(sFy, Fy, 1e-9 * Fy);
        EXPECT_NEAR(sMx, 0.0, 1e-9 * Fx);
        EXPECT_NEAR(sMy, ecc * Fy * 400, 1e-9 * Fy * 400);
    }
}
