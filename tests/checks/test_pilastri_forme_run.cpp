// A tee column in the check run: the framed example with one column of the
// first storey given a tee section (web 30 x 60, flange 80 x 20), calculated,
// its checks generated and run; the column's record read back is checked,
// designed with the bars round its outline, its shear checked on its arms
// with a closed tie on each in the record, and counted in the run like every
// other column.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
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
                    m.GestioneAste.setTipSezione(p, n, tT);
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
        // Its corner-diameter bars counted as the design counts them.
        EXPECT_EQ(b.NumFerriA1, 10);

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
        // The ties the shear check wrote (their diameter sets the bar axes).
        pz.Staffe = checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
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
        // The record counts the corner-diameter bars the design laid: the
        // 8 corners and the 2 bends of the web's tie on the flange's top
        // face (riferimenti/pilastri_forme_staffe.py), not 4.
        EXPECT_EQ(a.NumFerriA1, 10);
        // The shear record holds the closed tie of each arm the shear was
        // checked on, the web's over the whole depth and the flange's over
        // the whole width (mm about the box's middle), each corner on one
        // of those bars; none round the box of every bar.
        ASSERT_EQ(pz.Staffe.NumStafSez, 2);
        const float z = c->Cop + pz.Staffe.Dia / 10.0f + a.DiamA1 / 20.0f;
        const std::array<std::array<float, 4>, 2> bracci = {
            {{25 + z, 55 - z, z, 60 - z}, {z, 80 - z, 40 + z, 60 - z}}};
        for (int k = 0; k < 2; ++k) {
            const auto& q = pz.Staffe.StaffeSez[k + 1];
            const auto& r = bracci[static_cast<std::size_t>(k)];
            EXPECT_NEAR(q[0].X / 10 + 40, r[0], 1e-2) << k;
            EXPECT_NEAR(q[2].X / 10 + 40, r[1], 1e-2) << k;
            EXPECT_NEAR(q[0].Y / 10 + 30, r[2], 1e-2) << k;
            EXPECT_NEAR(q[2].Y / 10 + 30, r[3], 1e-2) << k;
            for (const auto& v : q)
                EXPECT_TRUE(std::any_of(barre.begin(), barre.end(), [&](const TBarraSezionePilastro& b) {
                    return std::hypot(b.x - (v.X / 10 + 40), b.y - (v.Y / 10 + 30)) < 1e-2f;
                })) << k << ": " << v.X << ", " << v.Y;
        }
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(colonneT, 1);

    // The schedule lists the tee's two ties each by its own length
    // (riferimenti/pilastri_forme_staffe.py: their centre lines at the
    // cover, Ø8, whatever the bars: 169 and 189 cm) and no hoop round the
    // box of its bars (732 x 532 mm on its centre line, 269 cm).
    CreaDistinteFerri(e->Modello, nullptr);
    int ala = 0, riquadro = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri()) {
        if (v.TipoFerro != checkdata::TDF_StafColonna || v.Ferro.Nv != 5)
            continue;
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (int k = 1; k <= 4; ++k) {
            const auto& q = v.Ferro.Vertici[static_cast<std::size_t>(k)];
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        const float a = std::min(x1 - x0, y1 - y0), b = std::max(x1 - x0, y1 - y0);
        if (std::fabs(a - 132) < 0.5f && std::fabs(b - 732) < 0.5f) {
            ++ala;
            EXPECT_FLOAT_EQ(v.Luce, 189);
        }
        if (std::fabs(a - 232) < 0.5f && std::fabs(b - 532) < 0.5f)
            EXPECT_FLOAT_EQ(v.Luce, 169);
        riquadro += std::fabs(a - 532) < 0.5f && std::fabs(b - 732) < 0.5f;
    }
    EXPECT_EQ(ala, 1);
    EXPECT_EQ(riquadro, 0);
}
