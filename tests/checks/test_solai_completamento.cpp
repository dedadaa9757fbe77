// Floor strips: the service-stress limits by design code (the preferences'
// coefficients on fck and fyk, code 2 keeping them as divisors, the
// Eurocode's national coefficients of EN 1992-1-1 7.2 in their place), the
// slab cover of the model's general data in the strip checks, and a cover
// that leaves no effective depth refused with its reason, never passed.
// Hand figures: riferimenti/solai_completamento.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVerificaSolai.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace {

vantor2::TMaterCls ClsCompletamento()
{
    vantor2::TMaterCls c;
    c.Nome = "C25/30";
    c.Rck = 300;
    c.Ec = 300000;
    c.fck = 250;
    c.fcd = 141.1f;
    c.fctk005 = 18;
    c.fctm = 26;
    c.GammaMc = 1.5f;
    c.Poisson = 0.2f;
    return c;
}

vantor2::TMaterAcciaioArmature AcciaioCompletamento()
{
    vantor2::TMaterAcciaioArmature a;
    a.Nome = "B450C";
    a.fyk = 4500;
    a.GammaS = 1.15f;
    a.Es = 2100000;
    return a;
}

nubrel::TSolaio TravettiCompletamento(float soletta)
{
    nubrel::TSolaio t;
    t.Nome = "Travetti";
    t.Tipo = 1;
    t.Spessore = 20 + soletta;
    t.SpessoreSoletta = soletta;
    t.Interasse = 50;
    t.LarghezzaTravetto = 10;
    return t;
}

// Two spans of 500 cm, G1 300, G2 200, Q 300 daN/m².
TDatiCalcoloSolaio DueCampateCompletamento(uint8_t norma)
{
    TDatiCalcoloSolaio d;
    d.dati = TravettiCompletamento(4);
    d.MaterCls = ClsCompletamento();
    d.Normativa = static_cast<vantor::TNormativa>(norma);
    auto& s = d.Solaio;
    s.NumAppoggi = 3;
    for (int i = 1; i <= 3; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 300;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    return d;
}

TDatiVerificaSolaio VerificaCompletamento(const TDatiCalcoloSolaio& c)
{
    TDatiVerificaSolaio v;
    v.copriferro = 2;
    v.ffiMin = 10;
    v.ffiMax = 20;
    v.MaterCls = c.MaterCls;
    v.MaterAccArm = AcciaioCompletamento();
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Normativa = c.Normativa;
    v.EsegTenR = v.EsegTenF = v.EsegTenQ = true;
    return v;
}

// The quasi-permanent service-stress blocks of every section of the strip.
std::vector<TDatiSleSezioneSolaio> BlocchiQuasiPermanenti(uint8_t norma, float limCls, float limAcc)
{
    const auto c = DueCampateCompletamento(norma);
    auto v = VerificaCompletamento(c);
    v.TensLimCls.fill(limCls);
    v.TensLimAcc.fill(limAcc);
    TCalcSolaioTraveCont calc;
    calc.CalcoloSolaiTraveContinua(c);
    TdatiParziali parz;
    VerificaSolaiTraveContinua(calc, v, &parz);
    std::vector<TDatiSleSezioneSolaio> b;
    for (std::size_t m = 1; m < parz.size(); ++m)
        for (std::size_t j = 1; j <= 9; ++j)
            b.push_back(parz[m][j].dati_Sle[2]);
    return b;
}

} // namespace

// The limits by design code, check method and topping: k fck and k fyk
// (NTC 2018 4.1.2.2.5, EN 1992-1-1 7.2), code 2 Rck / k (a 4 cm topping
// reduced to 0.8, 0.7 under allowable stresses) and fyk / k, never above
// the strength (divisors 0.5 and 0.7: 240 and 4500, not 480 and 6428.57),
// an unknown code as codes 5 and 6, k 0 no limit.
TEST(SolaiCompletamento, TensioniLimitePerNorma)
{
    const auto cls = ClsCompletamento();
    const auto acc = AcciaioCompletamento();
    // norma, metodo, topping, k concrete, k steel, concrete limit, steel limit
    const std::vector<std::tuple<int, int, float, float, float, float, float>> casi = {
        {6, 0, 4, 0.60f, 0.80f, 150, 3600}, {5, 0, 4, 0.45f, 0.80f, 112.5f, 3600},
        {0, 0, 4, 0.50f, 0.70f, 125, 3150}, {1, 1, 4, 0.50f, 0.70f, 125, 3150},
        {3, 0, 4, 0.50f, 0.70f, 125, 3150}, {2, 0, 4, 2.50f, 1.25f, 96, 3600},
        {2, 1, 4, 2.50f, 1.25f, 84, 3600},  {2, 0, 5, 2.50f, 1.25f, 120, 3600},
        {2, 0, 4, 0.50f, 0.70f, 240, 4500}, {7, 0, 4, 0.60f, 0.80f, 150, 3600},
        {6, 0, 4, 0.0f, 0.0f, 0, 0},
        {2, 0, 4, 0.0f, 0.0f, 0, 0},
    };
    for (const auto& [norma, metodo, s, kc, ka, limC, limA] : casi) {
        SCOPED_TRACE(::testing::Message() << "norma " << norma << " metodo " << metodo << " s " << s << " k " << kc);
        const auto dati = TravettiCompletamento(s);
        EXPECT_NEAR(CalcolaResistenzaClsSolaio(static_cast<vantor::TNormativa>(norma), metodo, dati, kc, cls), limC, 1e-3);
        EXPECT_NEAR(CalcolaResistenzaAcciaioSolaio(static_cast<vantor::TNormativa>(norma), metodo, dati, ka, acc), limA, 1e-2);
    }
    std::array<float, 3> c{}, a{};
    TensioniLimiteEurocodiceSolaio(TCoeffTensioniEsercizioEC2{}, cls, acc, c, a);
    EXPECT_EQ(c, (std::array<float, 3>{150, 112.5f, 112.5f}));
    EXPECT_EQ(a, (std::array<float, 3>{3600, 3600, 3600}));
    TensioniLimiteEurocodiceSolaio({0.5f, 0.4f, 0.75f}, cls, acc, c, a);
    EXPECT_EQ(c, (std::array<float, 3>{125, 100, 100}));
    EXPECT_EQ(a, (std::array<float, 3>{3375, 3375, 3375}));
}

// Under the Eurocode the strip's stress check takes 0.45 fck = 112.5 and
// 0.8 fyk = 3600 daN/cm² under the quasi-permanent combination, whatever
// limits the preferences gave (none, or far too lax): every section's
// ratio is min(112.5 / σc, 3600 / σs). Under code 6 the given limits hold.
TEST(SolaiCompletamento, EurocodiceLimitiNazionaliNelleVerifiche)
{
    const auto lasco = BlocchiQuasiPermanenti(3, 1e6f, 1e6f);
    const auto nessuno = BlocchiQuasiPermanenti(3, 0, 0);
    ASSERT_EQ(lasco.size(), 18u);
    ASSERT_EQ(nessuno.size(), lasco.size());
    int conTensioni = 0;
    for (std::size_t i = 0; i < lasco.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& b = lasco[i];
        EXPECT_FLOAT_EQ(b.CsTens, nessuno[i].CsTens);
        EXPECT_FLOAT_EQ(b.SigmaC, nessuno[i].SigmaC);
        if (b.SigmaC <= 0 || b.SigmaS <= 0)
            continue;
        ++conTensioni;
        const double atteso = std::min(112.5 / b.SigmaC, 3600.0 / b.SigmaS);
        EXPECT_NEAR(b.CsTens, atteso, atteso * 1e-6);
        EXPECT_EQ(b.CodTens, atteso < 1 ? 34 : 0);
    }
    EXPECT_GT(conTensioni, 8);
    // Code 6 with the limits the preferences gave (100 and 3000 daN/cm²).
    const auto ntc = BlocchiQuasiPermanenti(6, 100, 3000);
    for (const auto& b : ntc)
        if (b.SigmaC > 0 && b.SigmaS > 0) {
            const double atteso = std::min(100.0 / b.SigmaC, 3000.0 / b.SigmaS);
            EXPECT_NEAR(b.CsTens, atteso, atteso * 1e-6);
        }
}

// A cover as deep as the floor (24 cm) leaves no effective depth: the
// checks refuse it with the reason, the strip gets outcome 3 and no entries.
TEST(SolaiCompletamento, CopriferroSenzaAltezzaUtileRifiutato)
{
    const auto c = DueCampateCompletamento(6);
    for (const float cop : {24.0f, 30.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(cop);
        auto v = VerificaCompletamento(c);
        v.copriferro = cop;
        const auto r = CalcolaVerificaStrisciaSolaio(c, v);
        EXPECT_EQ(r.Esito, 3);
        EXPECT_TRUE(r.Risultati.empty());
        EXPECT_NE(r.Messaggio.find("Copriferro del solaio"), std::string::npos) << r.Messaggio;
    }
    auto v = VerificaCompletamento(c);
    v.copriferro = 23.5f;
    EXPECT_NO_THROW({
        TCalcSolaioTraveCont calc;
        calc.CalcoloSolaiTraveContinua(c);
        VerificaSolaiTraveContinua(calc, v);
    });
}

namespace {

nubrel::TInputMovra& ModelloCompletamento()
{
    static nubrel::TInputMovra* m = [] {
        auto* p = new nubrel::TInputMovra;
        nubrel::CreaEdificioEsempio(*p);
        auto& c = p->EditorMateriali.Cls(1);
        c = ClsCompletamento();
        c.epsC2 = 2;
        c.epsCu = 3.5f;
        auto& a = p->EditorMateriali.AcciaioArm(1);
        a = AcciaioCompletamento();
        a.ftk = 5400;
        a.epsUk = 75;
        return p;
    }();
    return *m;
}

// The model's slab cover set for one test, put back after it.
class TCopriferroSolaiProva {
public:
    TCopriferroSolaiProva(nubrel::TInputMovra& m, float cop)
        : m_(m), prima_(m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[4])
    {
        m_.ModificaDatiGenerali([cop](nubrel::TStrutturaDatiGenerali& d) { d.Materiali.Copriferri[4] = cop; });
    }
    ~TCopriferroSolaiProva()
    {
        const float p = prima_;
        m_.ModificaDatiGenerali([p](nubrel::TStrutturaDatiGenerali& d) { d.Materiali.Copriferri[4] = p; });
    }

private:
    nubrel::TInputMovra& m_;
    float prima_;
};

// One span of 500 cm on the first storey, G1 300, G2 200, Q 200 daN/m².
nubrel::TSolaiATrCont CampataCompletamento()
{
    nubrel::TSolaiATrCont s;
    s.NumAppoggi = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.Z = 320;
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 200;
    }
    s.TipoSolaio = 1;
    s.Piano = 1;
    return s;
}

} // namespace

// The strip checks take the slab cover of the model's general data (it was
// always 2 cm): with 3.5 cm the rib's effective depth at the support is
// 20.5 cm and its shear resistance 1465.91 daN (1510.09 with 2 cm), NTC
// 2018 4.1.2.3.5.1; a model that never set it (0, negative, not a number)
// takes 2 cm, the report's figure too; a cover beyond the floor's height
// fails the strip with the reason.
TEST(SolaiCompletamento, CopriferroSolaiDaiDatiGenerali)
{
    auto& m = ModelloCompletamento();
    // model cover; cover of the checks; rib shear resistance at the support
    // (two 12 mm top bars, d = 24 cm - cover)
    const std::vector<std::tuple<float, float, double>> casi = {
        {3.5f, 3.5f, 1465.9143}, {2.0f, 2.0f, 1510.0880}, {0.0f, 2.0f, 1510.0880}, {-1.0f, 2.0f, 1510.0880},
        {std::numeric_limits<float>::quiet_NaN(), 2.0f, 1510.0880}};
    for (const auto& [cop, atteso, VRd] : casi) {
        SCOPED_TRACE(cop);
        TCopriferroSolaiProva prova(m, cop);
        const auto d = checks::DatiStrisciaDaModello(m, CampataCompletamento(), 1, 1, false);
        EXPECT_FLOAT_EQ(d.Calcolo.Cop, atteso);
        EXPECT_FLOAT_EQ(d.Verifica.copriferro, atteso);
        // The figure the report's covers block prints, bit for bit.
        EXPECT_EQ(d.Calcolo.Cop, checkdata::CopriferroSolaiModello(m.DatiGenModello.StrutturaDatiGenerali));
        const auto r = CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
        ASSERT_EQ(r.Risultati.size(), 2u) << r.Messaggio;
        const auto& app = r.Risultati[1].dati_Slu[0];
        ASSERT_EQ(app.nf1_es, 2);
        ASSERT_EQ(r.Risultati[1].f1, 12);
        EXPECT_NEAR(app.ControlloTaglio, VRd, VRd * 1e-5);
    }
    TCopriferroSolaiProva troppo(m, 40);
    const auto d = checks::DatiStrisciaDaModello(m, CampataCompletamento(), 1, 1, false);
    const auto r = CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
    EXPECT_EQ(r.Esito, 3);
    EXPECT_TRUE(r.Risultati.empty());
    EXPECT_NE(r.Messaggio.find("Copriferro del solaio (40.00 cm)"), std::string::npos) << r.Messaggio;
}

// The limits the check window hands to the checks and keeps in the strip's
// record, from preference coefficients 0.5 (concrete) and 0.7 (bars) of the
// three combinations: code 6 0.5 fck = 125 and 0.7 fyk = 3150; code 2
// (divisors, the limits never above the strengths) 0.8 Rck = 240 under the
// 4 cm topping and fyk = 4500; the Eurocode 150, 112.5, 112.5 and 3600
// whatever the preferences.
TEST(SolaiCompletamento, LimitiTensioneDellaFinestraPerNorma)
{
    auto& m = ModelloCompletamento();
    const auto primaPref = std::make_unique<TPreferenzeVerifiche>(PreferenzeVerifiche());
    const auto primaNorma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    auto& p = PreferenzeVerifiche();
    for (auto* c : {&p.Sle.Stc.Rara, &p.Sle.Stc.Freq, &p.Sle.Stc.Perm}) {
        c->CoefTensLimCLS = 0.5f;
        c->CoefTensLimACC = 0.7f;
    }
    using N = vantor::TNormativa;
    // code; concrete limits; steel limits
    const std::vector<std::tuple<N, std::array<float, 3>, float>> casi = {
        {N::DM2018, {125, 125, 125}, 3150},
        {N::Norm2, {240, 240, 240}, 4500},
        {N::Eurocodici, {150, 112.5f, 112.5f}, 3600},
    };
    for (const auto& [norma, cls, acc] : casi) {
        SCOPED_TRACE(static_cast<int>(norma));
        m.ModificaDatiGenerali([n = norma](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = n; });
        const auto d = checks::DatiStrisciaDaModello(m, CampataCompletamento(), 1, 1, false);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(d.Verifica.TensLimCls[k], cls[k], 1e-3);
            EXPECT_NEAR(d.Verifica.TensLimAcc[k], acc, 1e-2);
        }
    }
    m.ModificaDatiGenerali([primaNorma](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = primaNorma; });
    PreferenzeVerifiche() = *primaPref;
}
