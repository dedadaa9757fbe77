// The assessment preferences as the check preparation reads them: the
// elastic forces and permanent loads of the check sections, strengthened
// members, and the switch of the linear-analysis applicability test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checkdata/UPreparaSezioniCampata.h"
#include "checkdata/UPreparaSezioniColonna.h"
#include "checkdata/UVerificheEsistenti.h"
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
    const auto r = VerificaApplicabilitaMetodoLineare(6, pga, false);
    EXPECT_FALSE(r.Eseguita);
    EXPECT_TRUE(r.Applicabile);
    // Switch on, a norm without the test: not performed either.
    p.VerificaApplicabilitaLineare = 1;
    pga.aggiornaValoriPreferenze(p);
    EXPECT_FALSE(VerificaApplicabilitaMetodoLineare(4, pga, false).Eseguita);
    // A damaged preference file is an error, not a silent default.
    std::ofstream(f, std::ios::binary | std::ios::trunc) << "MVPG";
    EXPECT_THROW(VerificaApplicabilitaMetodoLineare(6, pga, false), vantor::EFileDanneggiato);
}
