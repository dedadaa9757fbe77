// Damage-limit residual settlement, crushing of the foundation soil, tie-beam
// force and differential settlements of plinths. Expected values:
// tests/checks/riferimenti/fondazioni_sld.py.
#include <gtest/gtest.h>

#include <filesystem>

#include "checks/geotech/ModComuni_GEO_02.h"
#include "platform/vantor/Flussi.h"
#include "support/cartella_prova.h"

using namespace checks;

TEST(FondazioniSld, SpostamentoResiduo)
{
    double u = 0, ur = 0, cs = 0;
    uint8_t esito = 99;
    VerificaSpostamentoResiduoSLD(u, ur, cs, esito, 10, 3, 4, 2);  // σ = σlim/2
    EXPECT_NEAR(u, 13.333333, 1e-6);
    EXPECT_NEAR(ur, 6.666667, 1e-6);
    EXPECT_DOUBLE_EQ(cs, 1.5);
    EXPECT_EQ(esito, 0);
    VerificaSpostamentoResiduoSLD(u, ur, cs, esito, 10, 3, 4, 3.2);
    EXPECT_NEAR(ur, 42.666667, 1e-6);
    EXPECT_DOUBLE_EQ(cs, 0.23);  // truncated, not rounded
    EXPECT_EQ(esito, 11);
    VerificaSpostamentoResiduoSLD(u, ur, cs, esito, 10, 3, 4, 4);
    EXPECT_EQ(esito, 10);
    EXPECT_EQ(u, 0);
    // No subgrade stiffness: no bounded displacement, the check fails.
    VerificaSpostamentoResiduoSLD(u, ur, cs, esito, 10, 0, 4, 2);
    EXPECT_EQ(esito, 11);
    VerificaSpostamentoResiduoSLD(u, ur, cs, esito, 10, 3, 4, 0);
    EXPECT_EQ(cs, 100000);
}

TEST(FondazioniSld, SchiacciamentoECatene)
{
    TRisSchiacc r;
    EXPECT_FALSE(VerificaSchiacciamentoFondazione(1, r, 10, 50, 0));  // no action
    EXPECT_EQ(r.cs, 100);
    EXPECT_TRUE(r.esito);
    EXPECT_TRUE(VerificaSchiacciamentoFondazione(2, r, 0, 50, 0));
    EXPECT_EQ(r.cs, 0);
    EXPECT_EQ(r.MessErr, "Verifica a schiacciamento fond. non soddisfatta");
    EXPECT_TRUE(VerificaSchiacciamentoFondazione(1, r, 10, 50, 12));
    EXPECT_NEAR(r.cs, 10.0 / 12, 1e-6);
    EXPECT_FALSE(VerificaSchiacciamentoFondazione(3, r, 0, 50, 12));
    EXPECT_EQ(r.cs, 100);

    double F = -1;
    ASSERT_TRUE(CalcolaSforzoCollegamentiFondazione(2, 3, F, -100000, 60000, 0.25, 1.2));
    EXPECT_NEAR(F, 8640, 1e-9);
    EXPECT_FALSE(CalcolaSforzoCollegamentiFondazione(9, 1, F, 1, 1, 1, 1));
    EXPECT_NEAR(F, 8640, 1e-9);
}

// Two close plinths settle apart far more than the two extremes of the
// foundation: the close pair governs.
TEST(FondazioniSld, CedimentiDifferenziali)
{
    TDaticed_In d;
    d.cedlim = 2;
    d.CedTot_i.resize(4);
    d.Posizione.resize(4);
    const double x[3] = {0, 200, 3000}, c[3] = {0.5, 2.0, 3.0};
    for (int i = 1; i <= 3; ++i) {
        d.Posizione[i] = {x[i - 1], 0};
        d.CedTot_i[i].Cedtot = {static_cast<float>(c[i - 1]), static_cast<float>(c[i - 1]), 0.0f};
    }
    TRisCedimentiDifferenziali r;
    VerificaCedimentiDifferenzialiPlinti(3, vantor::TNormativa::DM2018, false, r, true, false, true, d);
    EXPECT_NEAR(r.comb[0].cs, 0.266667, 1e-6);
    EXPECT_EQ(r.comb[0].iMin, 1);
    EXPECT_EQ(r.comb[0].iMax, 2);
    EXPECT_NEAR(r.comb[0].ammesso, 0.4, 1e-9);
    EXPECT_FALSE(r.comb[0].verificata);
    EXPECT_EQ(r.codici[0], 152);
    // Failed but not requested: passed, no code.
    EXPECT_TRUE(r.comb[1].verificata);
    EXPECT_EQ(r.codici[1], 0);
    // Equal settlements: safety factor 100.
    EXPECT_EQ(r.comb[2].cs, 100);
    EXPECT_TRUE(r.comb[2].verificata);
}

// The plinth settlement file: read back as written; a damaged count or a
// missing file reads as nothing.
TEST(FondazioniSld, FileCedimentiPlinti)
{
    TDaticed_In d;
    d.cedlim = 2;
    d.CedTot_i.resize(3);
    d.Posizione.resize(3);
    d.CedTot_i[2].Cedtot = {1.5f, 1.25f, 1.0f};
    d.CedTot_i[2].CedPaloAccorc[1] = 0.125f;
    d.Posizione[2] = {300, -40};
    const cartella_prova::TCartellaProva cartella;
    const auto p = cartella / "cedimenti.PlintiGlob2";
    SalvaCedimentiPlinti(d, p);
    EXPECT_EQ(std::filesystem::file_size(p), 8u + 3 * 56);
    TDaticed_In l;
    ASSERT_TRUE(LeggiCedimentiPlinti(l, p));
    ASSERT_EQ(l.CedTot_i.size(), 3u);
    EXPECT_EQ(l.CedTot_i[2].Cedtot, d.CedTot_i[2].Cedtot);
    EXPECT_EQ(l.CedTot_i[2].CedPaloAccorc[1], 0.125f);
    EXPECT_EQ(l.Posizione[2].x, 300);
    EXPECT_EQ(l.cedlim, 2);
    // A count that promises more than the file holds.
    {
        vantor::TFlussoMemoria f;
        f.CaricaDaFile(p);
        f.Dati()[0] = 0xFF;
        f.Dati()[3] = 0x7F;
        f.SalvaSuFile(p);
    }
    EXPECT_FALSE(LeggiCedimentiPlinti(l, p));
    EXPECT_TRUE(l.CedTot_i.empty());
    std::filesystem::remove(p);
    EXPECT_FALSE(LeggiCedimentiPlinti(l, p));
}
