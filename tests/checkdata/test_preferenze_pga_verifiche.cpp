// The assessment preferences as the check preparation reads them: the
// elastic forces and permanent loads of the check sections, strengthened
// members, and the switch of the linear-analysis applicability test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checkdata/records/UOpzioniCalcoloPGA.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;
namespace fs = std::filesystem;

TEST(PreferenzePGAVerifiche, OpzioniSezioni)
{
    struct Caso {
        uint8_t esistenti, rinforzati, gravita;
        bool elastico;
    };
    const Caso casi[] = {{0, 0, 0, false}, {1, 0, 1, true}, {0, 1, 2, true}, {1, 1, 2, true}};
    for (const auto& c : casi) {
        corlin::TPGA_PreferenzeCalcolo p;
        p.TaglioEsistentiQ15 = c.esistenti;
        p.TaglioRinforzatiQ15 = c.rinforzati;
        p.CarichiGravitaPGA = c.gravita;
        TOpzioniSezioniColonna col;
        TOpzioniSezioniCampata cam;
        ImpostaOpzioniPGA(col, p);
        ImpostaOpzioniPGA(cam, p);
        EXPECT_EQ(col.PgaElastico, c.elastico);
        EXPECT_EQ(cam.PgaElastico, c.elastico);
        EXPECT_EQ(col.PgaPermanenti, c.gravita);
        EXPECT_EQ(cam.PgaPermanenti, c.gravita);
    }
}

TEST(PreferenzePGAVerifiche, RinforzoEAzioniElastiche)
{
    corlin::TPGA_PreferenzeCalcolo p;
    p.TaglioEsistentiQ15 = 1;
    p.TaglioRinforzatiQ15 = 0;
    EXPECT_TRUE(ElementoRinforzatoPGA(p, true, false));
    EXPECT_TRUE(ElementoRinforzatoPGA(p, false, true));
    EXPECT_FALSE(ElementoRinforzatoPGA(p, false, false));
    p.ApplicaRinforzi = 0; // the strengthening is ignored, a jacketing is not
    EXPECT_FALSE(ElementoRinforzatoPGA(p, true, false));
    EXPECT_TRUE(ElementoRinforzatoPGA(p, true, true));
    // Byte 156 for strengthened members, 155 for the others; never without
    // input reinforcement.
    EXPECT_FALSE(AzioniElastichePGA(p, true, true));
    EXPECT_TRUE(AzioniElastichePGA(p, false, true));
    EXPECT_FALSE(AzioniElastichePGA(p, false, false));
}

TEST(PreferenzePGAVerifiche, ApplicabilitaDallePreferenze)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "preferenze_pga_applicabilita";
    fs::remove_all(d);
    fs::create_directories(d);
    const std::string f = (d / "Archivio.prefCalPGA").string();
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFilePreferenze(f);
    corlin::TPGA_PreferenzeCalcolo p;
    p.VerificaApplicabilitaLineare = 0;
    pga.aggiornaValoriPreferenze(p);
    // Switch off: not performed, whatever the norm.
    const auto r = VerificaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, pga);
    EXPECT_FALSE(r.Eseguita);
    EXPECT_TRUE(r.Applicabile);
    // Switch on, a norm without the test: not performed either.
    p.VerificaApplicabilitaLineare = 1;
    pga.aggiornaValoriPreferenze(p);
    EXPECT_FALSE(VerificaApplicabilitaMetodoLineare(vantor::TNormativa::Norm4, pga).Eseguita);
    // A damaged preference file is an error, not a silent default.
    std::ofstream(f, std::ios::binary | std::ios::trunc) << "MVPG";
    EXPECT_THROW(VerificaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, pga), vantor::EFileDanneggiato);
}

// The record's defaults are those the check preferences assumed without it,
// and every taken-over option follows the record.
TEST(PreferenzePGAVerifiche, OpzioniPerLePreferenzeVerifiche)
{
    const TOpzioniCalcoloPGA prima;
    const TOpzioniCalcoloPGA o = OpzioniCalcoloDaPreferenzePGA(corlin::TPGA_PreferenzeCalcolo{});
    EXPECT_EQ(o.Esegui_Verifica_capacita_portante, prima.Esegui_Verifica_capacita_portante);
    EXPECT_EQ(o.Metodo_verifica_capacita_portante, prima.Metodo_verifica_capacita_portante);
    EXPECT_EQ(o.qlimd_Sld_lt_A2, prima.qlimd_Sld_lt_A2);
    EXPECT_EQ(o.Sld_Drp, prima.Sld_Drp);
    EXPECT_EQ(o.Sld_TipoVerifica, prima.Sld_TipoVerifica);
    EXPECT_EQ(o.PilasCA_VerifSoloTestaPiede, prima.PilasCA_VerifSoloTestaPiede);
    EXPECT_EQ(o.PilasCA_EseguiFlessCompRetta, prima.PilasCA_EseguiFlessCompRetta);
    EXPECT_EQ(o.PilasCA_CotTetaMax, prima.PilasCA_CotTetaMax);
    EXPECT_EQ(o.PareteMur_VerEC6_CarVento, prima.PareteMur_VerEC6_CarVento);
    EXPECT_EQ(o.PareteMur_FsuHmin, prima.PareteMur_FsuHmin);
    EXPECT_EQ(o.Stc_MomMaxCamp, prima.Stc_MomMaxCamp);
    EXPECT_EQ(o.VerTaglio_C8_7_2_8, prima.VerTaglio_C8_7_2_8);

    corlin::TPGA_PreferenzeCalcolo p;
    p.FlessCompRettaPGA = 0;
    p.qlimd_Slc_bt_A1 = 0.7f;
    p.Sld_Drp = 0.005f;
    p.Stc_MomMaxCamp = 10;
    p.VerTaglio_C8_7_2_8 = 1;
    p.PareteMur_VerTaglDiag = 0;
    const auto c = OpzioniCalcoloDaPreferenzePGA(p);
    EXPECT_FALSE(c.PilasCA_EseguiFlessCompRetta);
    EXPECT_FLOAT_EQ(c.qlimd_Slc_bt_A1, 0.7f);
    EXPECT_FLOAT_EQ(c.Sld_Drp, 0.005f);
    EXPECT_EQ(c.Stc_MomMaxCamp, 10);
    EXPECT_TRUE(c.VerTaglio_C8_7_2_8);
    EXPECT_FALSE(c.PareteMur_VerTaglDiag);
}
