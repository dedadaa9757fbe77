// Confinement of the foot's critical zone of dissipative RC columns and the
// critical length by ductility class. Reference figures:
// riferimenti/confinamento_colonne.py.
#include <gtest/gtest.h>

#include <memory>

#include "checks/UConfinamentoColonnaCA.h"
#include "checks/UVerificaColonnaCA.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

constexpr float FcdConf = 0.85f * 250 / 1.5f, FydConf = 4500 / 1.15f; // daN/cm²

// 40 x 40 cm, 8 D16 with axes 4 cm from the faces, D8 ties at 100 mm:
// core to the ties' centrelines 32 + 1.6 + 0.8 = 34.4 cm.
TDatiConfinamentoCA Dati40(float N, int bracci)
{
    TDatiConfinamentoCA d;
    d.Bx = d.By = 40;
    d.B0x = d.B0y = 34.4f;
    d.SpanFerriX = d.SpanFerriY = 32;
    d.DiamStaffa = 8, d.Passo = 100;
    d.BracciV1 = d.BracciV2 = bracci;
    d.NEd = N;
    d.fcd = FcdConf, d.fyd = d.fywd = FydConf;
    d.q0 = 3.9f, d.T1 = 0.5f, d.Tc = 0.4f;
    return d;
}

TDatiColonnaCA Colonna40(float N)
{
    TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-16.f, 0.f, 16.f})
        for (float y : {-16.f, 0.f, 16.f})
            if (x != 0 || y != 0)
                in.Sezione.Ferri.push_back({x, y, 16, 16.f});
    in.Materiali.fcd = FcdConf;
    in.Materiali.fyd = FydConf;
    in.Luce = 300;
    in.Ascisse = {0, 150, 300};
    const checkdata::TCarichiSEZIONE c{N, 2e5f, 1e5f, 2000, 1000, 0, 0, 0};
    in.Carichi = {{c}, {c}, {c}};
    in.ClasseDuttilita = 2;
    in.DiamStaffe = 8;
    in.BracciV1 = in.BracciV2 = 3;
    in.PassiStaffe = {100, 100, 100};
    in.Confinamento = {true, 3.9f, 0.5f, 0.4f};
    return in;
}

} // namespace

TEST(ConfinamentoColonne, OgniTermineAMano)
{
    struct Caso {
        float N;
        int bracci;
        float T1;
        double alfaN, omega, mu, nud, r1, r2, S;
        bool ok;
    };
    // riferimenti/confinamento_colonne.py
    const Caso casi[] = {
        {80000, 2, 0.5f, 0.423112, 0.161443, 8.16, 0.352941, 0.049894, 0.161562, 0.308824, false},
        {80000, 3, 0.5f, 0.711556, 0.242164, 8.16, 0.352941, 0.125863, 0.161562, 0.779034, false},
        {30000, 3, 0.5f, 0.711556, 0.242164, 8.16, 0.132353, 0.125863, 0.038711, 3.027051, true},
        {30000, 3, 0.2f, 0.711556, 0.242164, 15.12, 0.132353, 0.125863, 0.101582, 1.239026, true},
    };
    for (const auto& c : casi) {
        auto d = Dati40(c.N, c.bracci);
        d.T1 = c.T1;
        const auto r = VerificaConfinamentoColonnaCA(d);
        const double t = 1e-4;
        EXPECT_NEAR(r.AlfaN, c.alfaN, t * c.alfaN) << c.N << " " << c.bracci;
        EXPECT_NEAR(r.AlfaS, 0.730429, t);
        EXPECT_NEAR(r.Alfa, c.alfaN * 0.730429, t);
        EXPECT_NEAR(r.OmegaWd, c.omega, t * c.omega);
        EXPECT_NEAR(r.MuPhi, c.mu, t * c.mu);
        EXPECT_NEAR(r.NuD, c.nud, t * c.nud);
        EXPECT_NEAR(r.EpsSyd, 0.0019565, 1e-6);
        EXPECT_NEAR(r.R1, c.r1, t * c.r1);
        EXPECT_NEAR(r.R2, c.r2, t * c.r2);
        EXPECT_NEAR(r.S, c.S, t * c.S);
        EXPECT_FLOAT_EQ(r.Bc, 40);
        EXPECT_FLOAT_EQ(r.B0, 34.4f);
        EXPECT_EQ(r.Esito, c.ok);
        EXPECT_EQ(r.Codice, c.ok ? 0 : CodiceConfinamentoNonVerificato);
    }
    // Class A asks ωwd ≥ 0.12 at the base: 0.1614 with 2 + 2 legs passes it.
    auto d = Dati40(0, 2);
    d.ClasseDuttilita = 1;
    EXPECT_FLOAT_EQ(VerificaConfinamentoColonnaCA(d).OmegaMin, 0.12f);
    EXPECT_TRUE(VerificaConfinamentoColonnaCA(d).Esito);
    // Data that cannot give a check are refused, never passed.
    d.q0 = 0;
    EXPECT_THROW(VerificaConfinamentoColonnaCA(d), vantor::EMovra);
    d = Dati40(0, 2);
    d.Passo = 0;
    EXPECT_THROW(VerificaConfinamentoColonnaCA(d), vantor::EMovra);
}

TEST(ConfinamentoColonne, LaVerificaDelPilastroScriveIlRecordEContaLEsito)
{
    using T = checkdata::TColonnaTaglioSLU;
    for (const float N : {30000.f, 80000.f}) {
        const auto in = Colonna40(N);
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        const bool ok = VerificaColonnaCA(in, *col, out);
        ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
        ASSERT_TRUE(out.ConfinamentoEseguito);
        const auto t = col->Mat_CA.Taglio(0);
        const std::size_t o = T::VerDuttilita;
        EXPECT_TRUE(t.Bool(o));
        EXPECT_NEAR(t.Get<float>(o + 4), 0.519741, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 8), 0.242164, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 12), 8.16, 1e-4);
        EXPECT_NEAR(t.Get<float>(o + 36), 0.125863, 1e-5);
        EXPECT_FLOAT_EQ(t.Get<float>(o + 28), 40);
        EXPECT_NEAR(t.Get<float>(o + 32), 34.4, 1e-4);
        const bool atteso = N < 50000;
        EXPECT_NEAR(t.Get<float>(o + 40), atteso ? 0.038711 : 0.161562, 1e-5);
        EXPECT_EQ(t.Bool(o + 48), atteso);
        EXPECT_EQ(t.Get<int32_t>(o + 52), atteso ? 0 : CodiceConfinamentoNonVerificato);
        // A failing confinement fails the column.
        EXPECT_EQ(ok, atteso);
        EXPECT_EQ(t.EsitoVerifiche(), atteso);
        EXPECT_EQ(col->EsitoVerifica, atteso ? checkdata::EV_OK : checkdata::EV_KO);
    }
    // Not dissipative, or not on the foundation: no confinement record.
    for (int caso = 0; caso < 2; ++caso) {
        auto in = Colonna40(80000);
        if (caso == 0)
            in.ClasseDuttilita = 0;
        else
            in.Confinamento.Base = false;
        auto col = std::make_unique<checkdata::TColonna>();
        TEsitoColonnaCA out;
        EXPECT_TRUE(VerificaColonnaCA(in, *col, out)) << caso;
        EXPECT_FALSE(col->Mat_CA.Taglio(0).Bool(T::VerDuttilita));
    }
}

TEST(ConfinamentoColonne, LunghezzaCriticaPerClasse)
{
    struct Caso {
        float h, lc, B, A;
    };
    // riferimenti/confinamento_colonne.py
    const Caso casi[] = {{40, 300, 50, 60},   {40, 330, 55, 60},   {60, 240, 60, 90},    {30, 240, 45, 60},
                         {40, 110, 110, 110}, {40, 400, 66.6667f, 66.6667f}, {70, 420, 70, 105}};
    for (const auto& c : casi) {
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(c.h, c.lc, 2), c.B, 1e-3) << c.h << " " << c.lc;
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(c.h, c.lc, 0), c.B, 1e-3);
        EXPECT_NEAR(LunghezzaCriticaColonnaCA(c.h, c.lc, 1), c.A, 1e-3);
    }
    // A squat column is one critical block the whole length.
    auto in = Colonna40(30000);
    in.Luce = 110;
    in.Ascisse = {0, 55, 110};
    auto col = std::make_unique<checkdata::TColonna>();
    TEsitoColonnaCA out;
    VerificaColonnaCA(in, *col, out);
    EXPECT_FLOAT_EQ(out.LunghezzaCritica, 110);
    EXPECT_EQ(out.NumBlocchi, 1);
}
