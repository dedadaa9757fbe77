// Linear-analysis applicability, governing ductility check, seismic data of a
// direction.
#include <gtest/gtest.h>

#include <cmath>

#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"

using namespace checkdata;

TEST(VerificheEsistenti, ApplicabilitaMetodoLineare)
{
    std::vector<float> l;
    AggiungiRapportoDomandaCapacita(vantor::TNormativa::DM2018, true, 1.0f, l); // ratio exactly 1: collected under 6
    AggiungiRapportoDomandaCapacita(vantor::TNormativa::Eurocodici, true, 1.0f, l); // not under 3
    AggiungiRapportoDomandaCapacita(vantor::TNormativa::DM2018, false, 0.5f, l);
    EXPECT_EQ(l.size(), 1u);
    auto r = ValutaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, true, {});
    EXPECT_TRUE(r.Applicabile);
    EXPECT_EQ(r.Testo, "Metodo lineare applicabile (§C8.7.2.2.1) : Coef. Var. Di/Ci = 0.00");
    // Coefficient of variation of 1, 2, 3: sqrt(((0.5)^2 + 0 + (0.5)^2) / 3) = 0.408.
    r = ValutaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, true, {1, 2, 3});
    EXPECT_NEAR(r.Statistica, std::sqrt(0.5 / 3), 1e-6);
    EXPECT_TRUE(r.Applicabile);
    r = ValutaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, true, {1, 4});
    EXPECT_FALSE(r.Applicabile); // 0.6
    EXPECT_EQ(r.Testo.substr(0, 19), "Metodo lineare non ");
    EXPECT_TRUE(ValutaApplicabilitaMetodoLineare(vantor::TNormativa::Eurocodici, true, {1.2f, 3.0f}).Applicabile);  // 2.50
    EXPECT_FALSE(ValutaApplicabilitaMetodoLineare(vantor::TNormativa::Eurocodici, true, {1.0f, 2.51f}).Applicabile);
    EXPECT_NE(ValutaApplicabilitaMetodoLineare(vantor::TNormativa::Eurocodici, true, {1.0f}).Testo.find("(§4.4.2)"), std::string::npos);
    const auto spenta = ValutaApplicabilitaMetodoLineare(vantor::TNormativa::DM2008, true, {1, 9});
    EXPECT_FALSE(spenta.Eseguita);
    EXPECT_TRUE(spenta.Testo.empty());
}

TEST(VerificheEsistenti, DuttilitaGovernante)
{
    float p = 0;
    TEsitoDuttilita d, c; // neither ran
    EXPECT_TRUE(ScegliVerificaDuttilitaGovernante(d, c, p));
    EXPECT_TRUE(std::isinf(p));
    d = {true, true, 12};
    c = {true, true, 10};
    EXPECT_TRUE(ScegliVerificaDuttilitaGovernante(d, c, p));
    EXPECT_EQ(p, 12); // both satisfied: the larger spacing
    d = {true, false, 8};
    c = {true, false, 9};
    EXPECT_FALSE(ScegliVerificaDuttilitaGovernante(d, c, p));
    EXPECT_EQ(p, 8); // neither: the smaller
    d = {true, true, 8};
    c = {true, false, 12};
    EXPECT_TRUE(ScegliVerificaDuttilitaGovernante(d, c, p));
    EXPECT_EQ(p, 8);
    EXPECT_FALSE(c.Eseguita);
}

TEST(VerificheEsistenti, DatiSismiciDirezione)
{
    EXPECT_FLOAT_EQ(DividiPerFattori({1.2f, 1.5f, true}, 3.6f), 2.0f);
    EXPECT_FLOAT_EQ(DividiPerFattori({0, 1.5f, true}, 3.6f), 3.6f);
    EXPECT_EQ(CoefficienteDaFattoreStruttura(false, 2, 1.5f, 1.5f, false, 0), 1.0f);
    EXPECT_EQ(CoefficienteDaFattoreStruttura(false, 2, 3, 2, false, 0), 2.0f);
    EXPECT_EQ(CoefficienteDaFattoreStruttura(true, 2, 3, 2, false, 7), 2.0f);
    EXPECT_EQ(CoefficienteDaFattoreStruttura(false, 4, 3, 2, false, 0), 1.0f);

    TDatiSismiciGenerali g;
    g.CodiceSismico = 7;
    g.qX = 3.9f, g.qY = 2.5f;
    g.T1 = 0.5, g.T2 = 0.4;
    auto d = DatiSismiciDirezione(false, &g, 0);
    EXPECT_EQ(d.Codice, 0);
    EXPECT_EQ(d.q, 0);
    d = DatiSismiciDirezione(true, &g, 0);
    EXPECT_EQ(d.Codice, 7);
    EXPECT_FLOAT_EQ(d.q0, 3); // factor switches off
    EXPECT_FLOAT_EQ(d.q090, 3);
    EXPECT_NEAR(d.q, 2.5, 1e-6);  // qY along X
    EXPECT_NEAR(d.q90, 3.9, 1e-5);
    EXPECT_NEAR(d.T, 0.4, 1e-6);
    g.FattoriX = {1.0f, 1.3f, true};
    g.FattoriY = {1.0f, 1.25f, true};
    d = DatiSismiciDirezione(true, &g, 90);
    EXPECT_NEAR(d.q0, 3.0, 1e-5); // 3.9 / 1.3
    const auto w = DatiDuttilitaParete(true, &g, 0, 3);
    EXPECT_EQ(w.Tipo, 3);
    EXPECT_NEAR(w.q0, 2.0, 1e-5); // 2.5 / 1.25
    EXPECT_EQ(w.NMin, std::numeric_limits<float>::max());
}

// ---------------------------------------------------------------------------
// The test over the check records. Hand table (ratio = capacity / demand,
// x = 1 / ratio):
//   column 1, ductile:   sections 0.8, 0.5, 0.9    -> 0.5  -> x 2.00
//   column 2, brittle:   sections 0.8, 0.9, 0.95   -> 0.8  -> x 1.25
//   column 3, ductile:   sections 1.25             -> x 0.80 (not collected)
//   span,     ductile:   sections 0.4, 0.6, 0.7    -> 0.4  -> x 2.50
//   wall,     brittle:   elements (0.625, 0.9), (1.1, 2) -> 0.625 -> x 1.60
// Selector 6 takes all: mean 1.8375, coefficient of variation 0.2533.
// Selector 3 takes the ductile ones above 1: 2.5 / 2 = 1.25.
#include <cstring>
#include <memory>

#include "CartellaLavoro.h"

namespace {
void ScriviRapporti(uint8_t* valRes, float a, float b, float c)
{
    for (auto [k, v] : {std::pair{0, a}, {1, b}, {2, c}})
        std::memcpy(valRes + DimValResSez * static_cast<std::size_t>(k) + OffCoeffSicValRes, &v, 4);
}
} // namespace

TEST_F(CartellaLavoro, ApplicabilitaDaiRecord)
{
    TColonna::FileApri(true);
    const struct {
        uint8_t tipo;
        float a, b, c;
    } colonne[] = {{TEPGA_Duttile, 0.8f, 0.5f, 0.9f}, {TEPGA_Fragile, 0.8f, 0.9f, 0.95f}, {TEPGA_Duttile, 1.25f, 1.25f, 1.25f}};
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_unique<TColonna>();
        c->TipoElementoPGA = colonne[i].tipo;
        auto pf = c->Mat_CA.PreFle(0);
        pf.SetBool(TColonnaPreFleSLU::Eseguita, true);
        pf.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + TRecordCodiciErroriVer::OffCoeffSicCalcolati, 1);
        ScriviRapporti(pf.data() + TColonnaPreFleSLU::ValResSezTrave, colonne[i].a, colonne[i].b, colonne[i].c);
        c->FileWrite(i);
    }
    TColonna::FileChiudi();
    TCampata::FileApri(true);
    {
        auto c = std::make_unique<TCampata>();
        c->TipoElementoPGA = TEPGA_Duttile;
        auto pf = c->Mat_CA.PreFle(0);
        pf.SetBool(TCampataPreFleSLU::Eseguita, true);
        pf.SetB(TCampataPreFleSLU::EsitoVerificaSlu + TRecordCodiciErroriVer::OffCoeffSicCalcolati, 1);
        ScriviRapporti(pf.data() + TCampataPreFleSLU::ValResSezTrave, 0.4f, 0.6f, 0.7f);
        c->FileWrite(0);
    }
    TCampata::FileChiudi();
    TParete::FileApri(true);
    {
        auto p = std::make_unique<TParete>();
        p->TipoElementoPGA = TEPGA_Fragile;
        p->EsitoVerifica = EV_KO; // results are stored
        p->NewVer = true;
        p->New_Slu.Eseguita = true;
        p->New_Slu.DatiVer.DOP.resize(2);
        p->New_Slu.DatiVer.DOP[0].Set<float>(D_P_CoeffSic_Ver, 0.625f);
        p->New_Slu.DatiVer.DOP[0].Set<float>(DSec_CoeffSic_Ver, 0.9f);
        p->New_Slu.DatiVer.DOP[1].Set<float>(D_P_CoeffSic_Ver, 1.1f);
        p->New_Slu.DatiVer.DOP[1].Set<float>(DSec_CoeffSic_Ver, 2.0f);
        p->FileWrite(0);
    }
    TParete::FileChiudi();

    auto r = VerificaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, true);
    EXPECT_TRUE(r.Eseguita);
    EXPECT_NEAR(r.Statistica, 0.25335, 1e-4);
    EXPECT_TRUE(r.Applicabile);
    EXPECT_EQ(r.Testo, "Metodo lineare applicabile (§C8.7.2.2.1) : Coef. Var. Di/Ci = 0.25");
    r = VerificaApplicabilitaMetodoLineare(vantor::TNormativa::Eurocodici, true);
    EXPECT_NEAR(r.Statistica, 1.25, 1e-6);
    EXPECT_EQ(r.Testo, "Metodo lineare applicabile (§4.4.2) : Coef. Var. Di/Ci = 1.25");
    // The switch off, or another norm: nothing.
    EXPECT_FALSE(VerificaApplicabilitaMetodoLineare(vantor::TNormativa::DM2018, false).Eseguita);
    const auto z = VerificaApplicabilitaMetodoLineare(vantor::TNormativa::Norm4, true);
    EXPECT_FALSE(z.Eseguita);
    EXPECT_TRUE(z.Testo.empty());
    EXPECT_TRUE(z.Applicabile);
}

// The sections of a column that enter the test are those its record holds,
// as the column saver writes them, whatever the preferences say now.
// Column A (ductile), five stations; first direction 0.8 at the foot, 0.6,
// 0.25 at mid-height, 0.7, 0.9 at the head; second direction 0.7, 0.6, 0.2,
// 0.6, 0.4. Column B (ductile): 0.5 at every section, x = 2. Selector 3:
// the largest x over the smallest (x = 1 / ratio):
//   every station, biaxial:           A 0.25 -> x 4    -> 4 / 2    = 2
//   head and foot, biaxial:           A 0.8  -> x 1.25 -> 2 / 1.25 = 1.6
//   every station, uniaxial each way: A 0.2  -> x 5    -> 5 / 2    = 2.5
//   head and foot, uniaxial each way: A 0.4  -> x 2.5  -> 2.5 / 2  = 1.25
TEST_F(CartellaLavoro, ApplicabilitaDalleSezioniScritte)
{
    const float x[5] = {0.8f, 0.6f, 0.25f, 0.7f, 0.9f}, y[5] = {0.7f, 0.6f, 0.2f, 0.6f, 0.4f};
    auto voce = [](float s) {
        TMomResELEMENTO v;
        v.Set<float>(0, 1000.0f);
        v.Set<float>(24, s);
        return v;
    };
    struct TCaso {
        int soloTestaPiede;
        bool retta;
        double statistica;
    };
    for (const TCaso cs : {TCaso{0, false, 2.0}, TCaso{1, false, 1.6}, TCaso{0, true, 2.5}, TCaso{1, true, 1.25}}) {
        SCOPED_TRACE("soloTestaPiede " + std::to_string(cs.soloTestaPiede) + " retta " + std::to_string(cs.retta));
        TColonna::FileApri(true);
        for (int i = 0; i < 2; ++i) {
            auto c = std::make_unique<TColonna>();
            c->TipoElementoPGA = TEPGA_Duttile;
            c->Forma = u'R';
            c->Mat_CA.V().SetBool(TColonna_Mat_CA::FlessCompRetta, cs.retta);
            auto pf = c->Mat_CA.PreFle(0);
            pf.SetBool(TColonnaPreFleSLU::Eseguita, true);
            pf.SetB(TColonnaPreFleSLU::EsitoVerificaSlu + TRecordCodiciErroriVer::OffCoeffSicCalcolati, 1);
            std::vector<std::vector<TMomResELEMENTO>> slu;
            for (int k = 0; k < 5; ++k)
                slu.push_back(i == 0 ? std::vector{voce(x[k]), voce(y[k])} : std::vector{voce(0.5f), voce(0.5f)});
            TOpzioniSalvaColonna o;
            o.Luce = 400;
            o.VerifSoloTestaPiede = cs.soloTestaPiede;
            o.FlessCompRetta = cs.retta;
            SalvaValResSezColonna({5}, {400}, slu, nullptr, o, pf);
            c->FileWrite(i);
        }
        TColonna::FileChiudi();
        const auto r = VerificaApplicabilitaMetodoLineare(vantor::TNormativa::Eurocodici, true);
        EXPECT_TRUE(r.Eseguita);
        EXPECT_NEAR(r.Statistica, cs.statistica, 1e-5);
    }
}
