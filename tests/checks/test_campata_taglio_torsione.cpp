// The strut's shear-torsion interaction of the stirrup zones of an RC beam
// span, at the ultimate state and with the damage-limit loads: its factor
// in each block, the outcome codes when the check is asked, the span's
// outcome. Reference figures: riferimenti/taglio_torsione_ca.py.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/sections/UTorsioneColonnaCA.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/results/URisultatiElementi.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataTaglioSLU;

namespace {

// 30 x 50 cm, d = 46 cm, C25/30, B450C, clear length 600 cm (three zones), a
// section every 75 cm under a constant shear V (daN) and torque T (daN·cm)
// and a moderate bending; two-leg stirrups φdiam/passo in every zone.
TDatiCampataCA CampataTTC(float V, float T, float diam, float passo)
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 600;
    for (int i = 0; i < 9; ++i) {
        const double x = 75.0 * i, u = x / 600.0;
        in.Ascisse.push_back(float(x));
        checkdata::TListaCarichiSezione l;
        l.push_back({0, float(-8e5 + 16e5 * u * (1 - u) * 4), 0, 0, V, 0, 0, 0});
        l.back().T = T;
        in.Carichi.push_back(l);
    }
    in.DiamStaffe = diam;
    in.PassiStaffe = {passo, passo, passo};
    return in;
}

float BloccoTTC(const TCampataTaglioSLU& t, int z, std::size_t off)
{
    return t.Get<float>(TCampataTaglioSLU::Staffe + checkdata::TStaffature::OffSect +
                        checkdata::TStaffature::DimBlocco * std::size_t(z) + off);
}

} // namespace

TEST(CampataTaglioTorsione, InterazioneDelPuntoneNeiBlocchi)
{
    const struct {
        float V, T, diam, passo;
        double cot, coeff; // riferimenti/taglio_torsione_ca.py
        bool chiesta;      // the check asked as one of its own
        uint8_t codice;
    } casi[] = {
        {12000, 200000, 8, 180, 2.5, 1.090794, true, 0},
        {30000, 700000, 10, 100, 1.27142, 0.500932, true, CodiceTaglioTorsione},
        // Not asked: the factor is kept, the outcome does not count it.
        {30000, 700000, 10, 100, 1.27142, 0.500932, false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.V) + " " + std::to_string(c.chiesta));
        auto in = CampataTTC(c.V, c.T, c.diam, c.passo);
        in.TaglioTorsione = c.chiesta;
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        const bool ok = VerificaCampataCA(in, *cam, out);
        const auto t = cam->Mat_CA.Taglio(0);
        for (int z = 0; z < 3; ++z) {
            EXPECT_NEAR(out.Zone[std::size_t(z)].CotTeta, c.cot, 2e-4);
            EXPECT_NEAR(out.Zone[std::size_t(z)].CoeffTaglioTorsione, c.coeff, 2e-4 * c.coeff);
            EXPECT_FLOAT_EQ(BloccoTTC(t, z, TBloccoStaffe::CoefSicTagTors), out.Zone[std::size_t(z)].CoeffTaglioTorsione);
        }
        EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTagTors), c.codice);
        // The record's interaction is the largest of the blocks.
        const auto st = checkdata::TStaffature::Leggi(t.data() + TCampataTaglioSLU::Staffe);
        EXPECT_NEAR(st.TaglioTorsione, 1.0 / c.coeff, 2e-4 / c.coeff);
        if (c.coeff >= 1) {
            EXPECT_TRUE(ok) << out.Messaggio;
            EXPECT_TRUE(t.EsitoVerifiche());
        } else {
            // The strut that cannot carry both fails the shear as well.
            EXPECT_FALSE(ok);
            EXPECT_FALSE(t.EsitoVerifiche());
        }
    }
}

TEST(CampataTaglioTorsione, SenzaTorcenteNessunaDomanda)
{
    auto in = CampataTTC(12000, 0, 8, 180);
    in.TaglioTorsione = true;
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
    const auto t = cam->Mat_CA.Taglio(0);
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(BloccoTTC(t, z, TBloccoStaffe::CoefSicTagTors), RapportoDomandaNulla);
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTagTors), 0);
    // The torque switched off for the span: no demand either.
    auto senza = CampataTTC(12000, 200000, 8, 180);
    senza.Torsione = false;
    senza.TaglioTorsione = true;
    EXPECT_TRUE(VerificaCampataCA(senza, *cam, out)) << out.Messaggio;
    EXPECT_EQ(BloccoTTC(cam->Mat_CA.Taglio(0), 0, TBloccoStaffe::CoefSicTagTors), RapportoDomandaNulla);
}

TEST(CampataTaglioTorsione, DannoNeiValoriSldDelBlocco)
{
    auto in = CampataTTC(12000, 200000, 8, 180);
    in.TaglioTorsione = true;
    const auto sld = CampataTTC(6000, 100000, 8, 180);
    in.CarichiSld = sld.Carichi;
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
    const auto t = cam->Mat_CA.Taglio(0);
    for (int z = 0; z < 3; ++z) {
        EXPECT_NEAR(out.Zone[std::size_t(z)].CoeffTaglioTorsioneSld, 2.181587, 2e-4 * 2.181587);
        EXPECT_FLOAT_EQ(BloccoTTC(t, z, TBloccoStaffe::CoefSicTagTorsSld), out.Zone[std::size_t(z)].CoeffTaglioTorsioneSld);
        EXPECT_NEAR(BloccoTTC(t, z, TBloccoStaffe::CoefSicTagTors), 1.090794, 2e-4);
    }
    EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTagTors_sld), 0);
    // The span window shows both factors block by block.
    auto riga = [](const TRisultatiElemento& r, const std::string& p) -> const TRigaRisultato* {
        const int i = r.Percorso(p);
        return i >= 0 ? &r.Righe[std::size_t(i)] : nullptr;
    };
    cam->EsitoVerifica = checkdata::EV_OK;
    auto r = RisultatiCampataCA(*cam, true, vantor::TNormativa::DM2018);
    for (int z = 1; z <= 3; ++z) {
        SCOPED_TRACE(z);
        const std::string b = "TaglioTorsione/Blocco " + std::to_string(z) + "/S";
        ASSERT_NE(riga(r, "Slv/" + b), nullptr);
        EXPECT_EQ(riga(r, "Slv/" + b)->Valore, "1.09");
        ASSERT_NE(riga(r, "Sld/" + b), nullptr);
        EXPECT_EQ(riga(r, "Sld/" + b)->Valore, "2.18");
    }
    // The Eurocodes do not ask it.
    EXPECT_EQ(riga(RisultatiCampataCA(*cam, true, vantor::TNormativa::Eurocodici), "Slv/TaglioTorsione"), nullptr);

    // Damage-limit loads the strut cannot carry with torque: the SLD code.
    const auto forte = CampataTTC(30000, 700000, 8, 180);
    in.CarichiSld = forte.Carichi;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_EQ(cam->Mat_CA.Taglio(0).B(TCampataTaglioSLU::EsitoVerificaTagTors_sld), CodiceTaglioTorsione);
    EXPECT_LT(out.Zone[0].CoeffTaglioTorsioneSld, 1.0f);
    cam->EsitoVerifica = checkdata::EV_KO;
    r = RisultatiCampataCA(*cam, true, vantor::TNormativa::DM2018);
    ASSERT_NE(riga(r, "Sld/TaglioTorsione"), nullptr);
    EXPECT_EQ(riga(r, "Sld/TaglioTorsione")->Esito, 1);
    EXPECT_EQ(riga(r, "Sld/TaglioTorsione/Blocco 1")->Esito, 1);
    EXPECT_EQ(riga(r, "Slv/TaglioTorsione")->Esito, 0);
}

// The routine the columns and the spans share.
TEST(CampataTaglioTorsione, InterazioneSommaDelleQuote)
{
    EXPECT_DOUBLE_EQ(InterazioneTaglioTorsioneCA(100, 400, 30, 60), 0.75);
    EXPECT_DOUBLE_EQ(InterazioneTaglioTorsioneCA(0, 400, 30, 60), 0.5);
    EXPECT_GE(InterazioneTaglioTorsioneCA(1, 0, 0, 60), 1e30);
}
