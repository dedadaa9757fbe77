// A tee column in the check run: the framed example with one column of the
// first storey given a tee section (web 30 x 60, flange 80 x 20), calculated,
// its checks generated and run; the column's record read back is checked,
// designed with the bars round its outline, its shear checked on its arms,
// and counted in the run like every other column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"

using namespace checks;

TEST(PilastroTCA, NelControlloDelModello)
{
    int tT = 0;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "pilastro_t", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
        ASSERT_EQ(c.Forma, 'R');
        c.Forma = 'T';
        c.Nome = "Pilastro T 30x60 ala 80x20";
        c.D[1] = 30;
        c.D[2] = 60;
        c.D[3] = 80;
        c.D[4] = 20;
        tT = m.AggiungiTipologia(c);
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    m.GestioneAste.MutElem(p, n).Asta.Sezione = static_cast<int16_t>(tT);
                    return;
                }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(tT, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto& col = mv.PerFase[TTipoFaseVerifica::FaseVerColonne];
    EXPECT_GT(col.Elementi, 0);
    EXPECT_EQ(col.NonVerificati, 0);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TColonna::FileApri(false);
    int colonneT = 0;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Tipologia != tT)
            continue;
        ++colonneT;
        EXPECT_TRUE(c->EsitoVerifica == checkdata::EV_OK || c->EsitoVerifica == checkdata::EV_KO);
        const auto pf = c->Mat_CA.PreFle(0);
        EXPECT_TRUE(pf.Bool(checkdata::TColonnaPreFleSLU::Eseguita));
        // The bars round the outline: the bends of the web's tie split the
        // 70.8 cm flange edge into runs of at most 25 cm, which the spacing
        // lets go without an intermediate bar; the 40 cm web edges ask one.
        const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
        EXPECT_GE(a.DiamA1, 12);
        EXPECT_GE(a.NumFerriCD, 2);
        // The normalised axial force on the concrete area of the tee (NTC 2018
        // 7.4.4.2.2.1), wherever the check applies.
        if (pf.CodiceSlu(SlotPilastro::SforzoNormaleApplicato) != 0) {
            EXPECT_NEAR(c->Mat_CA.V().Get<float>(checkdata::TColonna_Mat_CA::Contr_Sf_Assiale_Norm + 8), 2800.0, 0.5);
        }
        const float cs = pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + MomRes::CoeffSic);
        EXPECT_GT(cs, 0.0f);
        if (c->EsitoVerifica == checkdata::EV_OK) {
            EXPECT_GE(cs, 1.0f);
        }
        // The shear was checked, on the web along y and the flange along x.
        const auto t = c->Mat_CA.Taglio(0);
        EXPECT_TRUE(t.Bool(checkdata::TColonnaTaglioSLU::Eseguita));
        EXPECT_GT(t.Get<float>(17), 0.0f);

        // Bars edited by hand, the intermediate ones taken away: the run
        // checks them as given and marks the 70.8 cm bay (NTC 2018
        // 7.4.6.2.2: at most 25 cm); the column fails.
        auto arm = ArmaturaColonnaCA(*c);
        arm.NumLato1 = arm.NumLato2 = 0;
        auto modificata = std::make_unique<checkdata::TColonna>(*c);
        ImpostaArmaturaColonnaCA(e->Modello, *modificata, arm);
        {
            TRisorseVerifica ris(e->Modello, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
            EXPECT_FALSE(VerificaColonnaCAModello(*modificata, ris));
        }
        const auto pm = modificata->Mat_CA.PreFle(0);
        EXPECT_EQ(pm.CodiceSlu(SlotPilastro::NumeroBarre), CodiceVerifica::NumeroBarre);
        EXPECT_EQ(modificata->EsitoVerifica, checkdata::EV_KO);
        const auto b = TArmInSezTrasv::Leggi(pm.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
        EXPECT_EQ(b.NumFerriContInf, 0);
        EXPECT_EQ(b.NumFerriCD, 0);

        // The column line draws and schedules the designed bars on the tee's
        // own outline from its box's lower-left corner (web x 25..55 over the
        // whole depth, flange y 40..60): every bar inside the concrete, its
        // axis at least cover + tie + half a bar from every face.
        TPezzoPilastrata pz;
        pz.NumColonna = 1;
        pz.MatCls = true;
        pz.Larg = 80;
        pz.Prof = 60;
        pz.Cop = c->Cop;
        pz.Staffe.Dia = 8;
        pz.Contorno = ContornoPoligonalePilastrata(e->Modello, tT);
        const vantor::TVetPointS tee = {{25, 0}, {55, 0}, {55, 40}, {80, 40}, {80, 60}, {0, 60}, {0, 40}, {25, 40}};
        for (const auto& q : pz.Contorno)
            EXPECT_TRUE(std::any_of(tee.begin(), tee.end(), [&](const vantor::TPointS& t) {
                return std::fabs(t.X - q.X) < 1e-3f && std::fabs(t.Y - q.Y) < 1e-3f;
            })) << q.X << ", " << q.Y;
        for (const auto& t : tee)
            EXPECT_TRUE(std::any_of(pz.Contorno.begin(), pz.Contorno.end(), [&](const vantor::TPointS& q) {
                return std::fabs(t.X - q.X) < 1e-3f && std::fabs(t.Y - q.Y) < 1e-3f;
            })) << t.X << ", " << t.Y;
        pz.Sezioni = {a, a, a};
        TPilastrataDis dis;
        dis.Pil.push_back(pz);
        const auto barre = LeggiArmaturaSezionePilastro(dis, 0, 1);
        EXPECT_GE(barre.size(), 14u);
        const float zMin = c->Cop + 0.8f + a.DiamA1 / 20.0f - 1e-3f;
        for (const auto& f : barre) {
            const bool nellAnima = f.x >= 25 + zMin && f.x <= 55 - zMin && f.y >= zMin && f.y <= 60 - zMin;
            const bool nellAla = f.x >= zMin && f.x <= 80 - zMin && f.y >= 40 + zMin && f.y <= 60 - zMin;
            EXPECT_TRUE(nellAnima || nellAla) << f.x << ", " << f.y;
        }
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(colonneT, 1);
}
