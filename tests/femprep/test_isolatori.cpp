// Isolator sections and members in the preparation: the friction-pendulum
// stiffness, the element codes, the three stiffness values of the solver
// section, and a frame on elastomeric isolators prepared and solved.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

vantor2::TSezione SezioneS(uint8_t tipo, float k1, float k2, float kv)
{
    vantor2::TSezione s;
    s.Forma = 'S';
    s.Nome = tipo == 2 ? "Slitta" : "Isolatore";
    s.NumMateriale = 1; // a steel device
    s.TipoMateriale = 2;
    vantor2::ScriviTipoIsolatore(s, tipo);
    s.E[2] = 150;  // weight (daN)
    s.E[3] = k1;
    s.E[4] = k2;
    s.E[5] = kv;
    s.E[6] = 80;   // E, G of the rubber (daN/cm²)
    s.E[7] = 8;
    s.D[1] = 50;
    s.D[2] = 40;
    return s;
}

vantor2::TSezione SezioneP(float R, float mu, float D, float carico)
{
    vantor2::TSezione s;
    s.Forma = 'P';
    s.Nome = "Pendolo";
    s.NumMateriale = 1;
    s.TipoMateriale = 2;
    s.E[1] = R;
    s.E[2] = mu;
    s.E[3] = D;
    s.E[4] = carico;
    s.D[1] = 60;
    return s;
}

} // namespace

TEST(IsolatoriPreparazione, RigidezzaEfficacePendolo)
{
    // K = |min(0, N)| (1/R + mu/|D|); tension and zero load give none.
    struct Caso {
        double N;
        float R, mu, D;
        double K;
    } casi[] = {
        {-1000, 200, 0.05f, 10, 1000 * (1.0 / 200 + 0.05 / 10)},
        {-2000, 250, 0.03f, -15, 2000 * (1.0 / 250 + 0.03 / 15)},
        {-500, 400, 0, 12, 500.0 / 400},
        {0, 200, 0.05f, 10, 0},
        {300, 200, 0.05f, 10, 0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(RigidezzaEfficaceIsolatoreFP(c.N, c.R, c.mu, c.D), c.K, 1e-6 * std::max(1.0, c.K)) << c.N;
}

TEST(IsolatoriPreparazione, CodiciEValoriDelleSezioni)
{
    const int codici[] = {3, 3, 4, 3, 3, 0};
    for (uint8_t t = 0; t < 6; ++t)
        EXPECT_EQ(CodiceElementoIsolatore(SezioneS(t, 1, 2, 3)), codici[t]) << int(t);
    EXPECT_EQ(CodiceElementoIsolatore(SezioneP(200, 0.05f, 10, 1000)), 3);
    EXPECT_EQ(CodiceElementoIsolatore(femprep_prova::Rettangolo("R", 30, 30)), 0);

    EXPECT_EQ(RigidezzeIsolatoreSezione(SezioneS(0, 110, 120, 50000)), (std::array<double, 3>{110, 120, 50000}));
    EXPECT_EQ(RigidezzeIsolatoreSezione(SezioneS(3, 110, 120, 0)), (std::array<double, 3>{110, 120, 0}));
    // A pendulum: the effective stiffness under its design vertical load
    // (a downward load, hence a compression), twice, and 800 times it.
    const auto p = RigidezzeIsolatoreSezione(SezioneP(200, 0.05f, 10, 1000));
    EXPECT_NEAR(p[0], 10.0, 1e-6);
    EXPECT_NEAR(p[1], 10.0, 1e-6);
    EXPECT_NEAR(p[2], 8000.0, 1e-3);
    EXPECT_EQ(RigidezzeIsolatoreSezione(SezioneP(200, 0.05f, 10, 0)), (std::array<double, 3>{0, 0, 0}));
    EXPECT_THROW(RigidezzeIsolatoreSezione(SezioneP(0, 0.05f, 10, 1000)), vantor::EMovra);
    EXPECT_THROW(RigidezzeIsolatoreSezione(SezioneP(200, 0.05f, 0, 1000)), vantor::EMovra);
    EXPECT_EQ(RigidezzeIsolatoreSezione(femprep_prova::Rettangolo("R", 30, 30)), (std::array<double, 3>{0, 0, 0}));
}

TEST(IsolatoriPreparazione, TelaioSuIsolatoriPreparatoERisolto)
{
    // Two 20 cm isolators under a base beam, a one-storey frame on top. A
    // user condition pushes the upper beam sideways.
    const float K1 = 100, K2 = 140, KV = 60000;
    femprep_prova::TelaioProva t(2, {{0, 0}, {500, 0}});
    t.m.ImpostaPiano(1, "Isolamento", 20);
    const int iso = t.m.AggiungiTipologia(SezioneS(0, K1, K2, KV));
    const int slitta = t.m.AggiungiTipologia(SezioneS(2, 0, 0, 0));
    t.m.InserisciPilastro(1, 1, iso);
    t.m.InserisciPilastro(2, 1, slitta);
    for (int f = 1; f <= 2; ++f) {
        t.m.InserisciPilastro(f, 2, t.pil);
        t.Incastra(f);
    }
    t.m.InserisciTrave(1, 2, 1, t.tra);
    const int trave = t.m.InserisciTrave(1, 2, 2, t.tra);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Tipi[1] = 3;
        d.Azioni.Nomi[1] = "Vento";
    });
    nubrel::TCarDist q;
    q.QzGlob = -1200; // daN/m
    t.m.GestioneAste.setCaricoRipAsta(2, trave, 1, 0, q, q);
    nubrel::TCarDist h;
    h.QxGlob = 400; // daN/m
    t.m.GestioneAste.setCaricoRipAsta(2, trave, 9, 1, h, h);

    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PreparaDatiCalcolo(nullptr, false, t.m, sef, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);

    // The isolator and the slider: codes 3 and 4, the whole 20 cm of the
    // device (no joint zone), the section's stiffness values; the slider
    // takes the isolators' mean vertical stiffness.
    const int kIso = t.m.GestioneAste.getIndiceSEF(1, 1), kSl = t.m.GestioneAste.getIndiceSEF(1, 2);
    ASSERT_GT(kIso, 0);
    ASSERT_GT(kSl, 0);
    const auto& aIso = sef.Aste[static_cast<std::size_t>(kIso)];
    const auto& aSl = sef.Aste[static_cast<std::size_t>(kSl)];
    EXPECT_EQ(aIso.Tipo, 3);
    EXPECT_EQ(aSl.Tipo, 4);
    EXPECT_DOUBLE_EQ(aIso.ZonaRigidaIni, 0);
    EXPECT_NEAR(LunghezzaAsta(sef, kIso), 20, 1e-9);
    const auto& zIso = sef.Sezioni[static_cast<std::size_t>(aIso.Sezione)];
    EXPECT_EQ(zIso.Isolatore, (std::array<double, 3>{K1, K2, KV}));
    EXPECT_DOUBLE_EQ(zIso.E, 80);
    EXPECT_DOUBLE_EQ(zIso.Geo[0], 50 * 40);
    EXPECT_DOUBLE_EQ(sef.Sezioni[static_cast<std::size_t>(aSl.Sezione)].Isolatore[2], KV);

    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "isolatori.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, &bordi, plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    const auto tv = sef.TipiVerifica[0];

    // Reactions balance the loads in every condition.
    for (int c = 1; c <= sef.NumAzioni(); ++c) {
        double F[3] = {0, 0, 0};
        for (int k = 1; k <= sef.NumAste; ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            const auto& g = a.CarichiGlobali[static_cast<std::size_t>(c)];
            const double L = LunghezzaAsta(sef, k);
            F[0] += (g.Xi + g.Xf) / 2 * L;
            F[1] += (g.Yi + g.Yf) / 2 * L;
            F[2] += (g.Zi + g.Zf) / 2 * L;
        }
        for (int i = 1; i <= sef.NumNodi; ++i) {
            const auto& f = sef.Nodi[static_cast<std::size_t>(i)].Forze[static_cast<std::size_t>(c)];
            F[0] += f.X;
            F[1] += f.Y;
            F[2] += f.Z;
        }
        const auto R = calc.GetReazNodi(c, tv);
        for (int i = 1; i <= sef.NumNodi; ++i)
            for (int k = 0; k < 3; ++k)
                F[k] += R[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(F[k], 0.0, 1e-6 * 1200 * 500) << "condizione " << c << " componente " << k;
    }

    // The sideways load goes down through the isolator alone: the slider
    // has no shear stiffness. The isolator drifts by its shear over K1 (the
    // section's x lies along X) and settles by its axial force over KV.
    const int cu = sef.NumAzioni();
    const double H = 4.0 * 500;
    const auto dIso = calc.GetDiagAsta(kIso, cu, tv, 0, nullptr, 1.0);
    const auto dSl = calc.GetDiagAsta(kSl, cu, tv, 0, nullptr, 1.0);
    EXPECT_NEAR(std::abs(dIso[0][8]), H, 1e-6 * H);
    EXPECT_NEAR(dSl[0][8], 0.0, 1e-6 * H);
    EXPECT_NEAR(dSl[0][6], 0.0, 1e-6 * H);
    // The spring sits at mid-height: the rotation of the upper node over
    // half the height adds to the drift it sees.
    const auto uSu = calc.GetCinNodo(aIso.NodoI, cu, tv), uGiu = calc.GetCinNodo(aIso.NodoJ, cu, tv);
    EXPECT_NEAR(uSu[0] - uSu[4] * 10 - uGiu[0], H / K1, 1e-6 * H / K1);
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    const double N = calc.GetDiagAsta(kIso, posG, tv, 0, nullptr, 1.0)[0][3];
    EXPECT_LT(N, 0);
    const double w = calc.GetCinNodo(aIso.NodoI, posG, tv)[2] - calc.GetCinNodo(aIso.NodoJ, posG, tv)[2];
    EXPECT_NEAR(w, N / KV, 1e-6 * std::abs(N / KV));
}
