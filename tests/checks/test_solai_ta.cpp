// Floor ribs by the allowable-stress method (D.M. 14/02/1992, n = 15): the
// section check on the cracked section, its allowable stresses, and a whole
// strip through the checks and its result entry. Reference values:
// riferimenti/solai_ta.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/results/URisultatiElementi.h"

using namespace checkdata;

namespace {

const double A12 = M_PI * 1.44 / 4;
// Rib module: half width, half rib left and right, flange 4, rib 20, cover 2.
TGeometriaSezioneSolaio RibTA(double B) { return {B / 2, 5, 5, 4, 20, 2}; }
const std::vector<TBarraSolaio> DueInf = {{21.4, A12, 12}, {21.4, A12, 12}};
const std::vector<TBarraSolaio> DueSup = {{2.6, A12, 12}, {2.6, A12, 12}};

TMinMaxSezSolaio Inviluppo(double Mmin, double Mmax)
{
    TMinMaxSezSolaio e;
    e.Min.M = Mmin;
    e.Max.M = Mmax;
    return e;
}

TDatiCalcoloSolaio DueCampateTA(float q)
{
    TDatiCalcoloSolaio d;
    d.dati.Nome = "Travetti 20+4";
    d.dati.Tipo = 1;
    d.dati.Spessore = 24;
    d.dati.SpessoreSoletta = 4;
    d.dati.Interasse = 50;
    d.dati.LarghezzaTravetto = 10;
    d.MaterCls.Nome = "Rck 300";
    d.MaterCls.Rck = 300;
    d.MaterCls.Ec = 285000;
    d.MaterCls.fck = 249;
    d.MaterCls.fcd = 97.5f;
    d.MaterCls.fctk005 = 18;
    d.MaterCls.GammaMc = 1.6f;
    d.Normativa = vantor::TNormativa::Norm1;
    d.MetodoVerifica = 1;
    auto& s = d.Solaio;
    s.NumAppoggi = 3;
    for (int i = 1; i <= 3; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.G1Sx = a.G1Dx = 1.5f * q;
        a.G2Sx = a.G2Dx = q;
        a.QSx = a.QDx = q;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    return d;
}

TDatiVerificaSolaio VerificaTA(const TDatiCalcoloSolaio& c, int ffiMax)
{
    TDatiVerificaSolaio v;
    v.copriferro = 2;
    v.ffiMin = 10;
    v.ffiMax = ffiMax;
    v.MaterCls = c.MaterCls;
    v.MaterAccArm.Nome = "FeB44k";
    v.MaterAccArm.fyk = 4300;
    v.MaterAccArm.GammaS = 1.15f;
    v.MaterAccArm.Es = 2100000;
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Normativa = vantor::TNormativa::Norm1;
    v.MetodoVerifica = 1;
    TensioniAmmissibiliSolaio(300, 4300, v.SigmaAmmCls, v.SigmaAmmAcc, v.TauC0);
    return v;
}

} // namespace

// Allowable stresses by concrete and steel grade.
TEST(SolaiTA, TensioniAmmissibili)
{
    struct Caso {
        double Rck, fyk;
        float sc, ss, tau;
    };
    for (const Caso k : {Caso{300, 4300, 97.5f, 2550, 6}, Caso{250, 3750, 85, 2150, 5.333333f},
                         Caso{300, 3150, 97.5f, 1550, 6}, Caso{300, 2150, 97.5f, 1150, 6}, Caso{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(k.fyk);
        float sc = -1, ss = -1, tau = -1;
        TensioniAmmissibiliSolaio(k.Rck, k.fyk, sc, ss, tau);
        EXPECT_FLOAT_EQ(sc, k.sc);
        EXPECT_FLOAT_EQ(ss, k.ss);
        EXPECT_NEAR(tau, k.tau, 1e-5);
    }
}

// The rib 10 x 20 + 4 with 2 Ø12 (n = 15, σc,amm 97.5, σs,amm 2550): the
// neutral axis in a 100 cm flange (b x²/2 = n As (d - x)), in the rib of the
// 50 cm module, a hogging moment on the rib, and a moment that exceeds the
// steel's allowable stress (code 6); a section without bars fails with
// ratio 0, never passed.
TEST(SolaiTA, SezioneNervatura)
{
    struct Caso {
        double B;
        std::vector<TBarraSolaio> barre;
        double M;
        double sc, ss, cs;
        bool ok;
    };
    const std::vector<Caso> casi = {
        {100, DueInf, 60000, 17.00691, 1310.7051, 1.945518, true},
        {50, DueInf, 60000, 25.74724, 1335.6013, 1.909252, true},
        {50, DueSup, -40000, 47.75022, 963.2832, 2.041875, true},
        {50, DueInf, 200000, 85.82413, 4452.0044, 0.572776, false},
        {50, {}, 60000, 0, 0, 0, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.M);
        TDatiParzialiSezione w;
        w.codeErrorPressoTensoFle = 9; // a previous attempt's code goes
        const bool ok = VerificaTensioniAmmissibiliSezione(RibTA(k.B), k.barre, Inviluppo(k.M, k.M), 97.5, 2550, 15, w);
        EXPECT_EQ(ok, k.ok);
        EXPECT_EQ(w.codeErrorPressoTensoFle, k.ok ? 0 : 6);
        EXPECT_NEAR(w.SigmaMaxcls, k.sc, 1e-4 * k.sc + 1e-6);
        EXPECT_NEAR(w.SigmaMaxAcc, k.ss, 1e-4 * k.ss + 1e-6);
        EXPECT_NEAR(w.CoeffSic_TA, k.cs, 1e-4 * k.cs + 1e-6);
        EXPECT_FLOAT_EQ(w.resistenze.MEd, static_cast<float>(k.M));
        EXPECT_FLOAT_EQ(w.resistenze.Cs, w.CoeffSic_TA);
    }
}

// Both faces reinforced under an envelope from -40 000 to +60 000 daN*cm:
// the sagging pair governs (ratio 1.902656 against 2.714952), with its
// stresses and its moment.
TEST(SolaiTA, CoppiaGovernante)
{
    auto barre = DueInf;
    barre.insert(barre.end(), DueSup.begin(), DueSup.end());
    TDatiParzialiSezione w;
    EXPECT_TRUE(VerificaTensioniAmmissibiliSezione(RibTA(50), barre, Inviluppo(-40000, 60000), 97.5, 2550, 15, w));
    EXPECT_NEAR(w.CoeffSic_TA, 1.902656, 2e-4);
    EXPECT_NEAR(w.SigmaMaxcls, 23.97995, 3e-3);
    EXPECT_NEAR(w.SigmaMaxAcc, 1340.2320, 0.15);
    EXPECT_FLOAT_EQ(w.resistenze.MEd, 60000.0f);
}

// A two-span strip by the allowable-stress method (G1 225, G2 150, Q 150
// daN/m²; on its 4 cm topping the concrete's limit is 68.25): the bars are
// raised until the stresses pass; the entry holds the stresses of each position, within
// the allowable ones, and the shear ratio τc0 / τ, and the stored entry reads
// them back. Under a load the largest bars allowed cannot carry, the bending
// code is 6 with a ratio below 1.
TEST(SolaiTA, StrisciaTensioniAmmissibili)
{
    const auto dc = DueCampateTA(150);
    const auto r = CalcolaVerificaStrisciaSolaio(dc, VerificaTA(dc, 20));
    ASSERT_EQ(r.Risultati.size(), 3u);
    for (int m = 1; m <= 2; ++m) {
        const auto& E = r.Risultati[static_cast<std::size_t>(m)];
        EXPECT_EQ(E.CodeErrorSluPreTensFless, 0) << m;
        for (std::size_t p = 0; p < 3; ++p) {
            const auto& ta = E.dati_TA[p];
            EXPECT_GT(ta.SigmaMaxcls, 0.0f);
            EXPECT_LE(ta.SigmaMaxcls, 68.25f); // the 4 cm topping's cut limit
            EXPECT_LE(ta.SigmaMaxAcc, 2550.0f);
            EXPECT_GE(ta.CoeffSic_TA, 1.0f);
            EXPECT_LE(ta.CoeffSic_TA, 100.0f);
            EXPECT_GT(ta.TaoTA, 0.0f);
            EXPECT_NEAR(E.dati_Slu[p].ControlloTaglio, std::min(6.0f / ta.TaoTA, 100.0f), 1e-4);
        }
        const auto back = LeggiVoceVerSolaio(VoceVerSolaio(E, 2));
        for (std::size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(back.dati_TA[p].SigmaMaxcls, E.dati_TA[p].SigmaMaxcls);
            EXPECT_EQ(back.dati_TA[p].SigmaMaxAcc, E.dati_TA[p].SigmaMaxAcc);
            EXPECT_EQ(back.dati_TA[p].CoeffSic_TA, E.dati_TA[p].CoeffSic_TA);
            EXPECT_EQ(back.dati_TA[p].TaoTA, E.dati_TA[p].TaoTA);
        }
    }
    const auto dp = DueCampateTA(2000);
    const auto f = CalcolaVerificaStrisciaSolaio(dp, VerificaTA(dp, 12));
    ASSERT_EQ(f.Risultati.size(), 3u);
    EXPECT_EQ(f.Risultati[1].CodeErrorSluPreTensFless, 6);
    EXPECT_EQ(f.Risultati[1].CodeErrorSlu, 1);
    EXPECT_LT(f.Risultati[1].dati_TA[2].CoeffSic_TA, 1.0f);
    EXPECT_EQ(f.Esito, 3);
}

// A slab or topping under 5 cm is a thin cast element: by allowable
// stresses its concrete's limit is cut by 30 %, on the compressed slab's
// thickness (the topping of a rib floor, the slab itself for a solid one),
// and the entry keeps the cut limit the sections were checked against.
// Two 5 m spans, G1 300 and Q 200 daN/m² on the 50 cm module (2.5 daN/cm,
// central support -78 125 daN*cm), bars Ø12 only: on the 20+4 rib the
// support's σc 78.5511 passes the grade's 97.5 (ratio 1.24123) but not the
// cut 68.25 (0.868861, code 6); on 20+5 it passes (72.8819 against 97.5,
// 1.33778). soletta_sottile_ta.py.
TEST(SolaiTA, SolettaSottileTensioneAmmissibileRidotta)
{
    struct Caso {
        const char* nome;
        uint8_t tipo;
        float spessore, soletta, amm;
    };
    const Caso casi[] = {
        {"travetti 20+4", 1, 24, 4, 68.25f},   {"travetti 20+4.9", 1, 24.9f, 4.9f, 68.25f},
        {"travetti 20+5", 1, 25, 5, 97.5f},    {"soletta piena da 4 cm", 9, 4, 0, 68.25f},
        {"soletta piena da 5 cm", 9, 5, 0, 97.5f},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto dc = DueCampateTA(200);
        dc.dati.Tipo = k.tipo;
        dc.dati.Spessore = k.spessore;
        dc.dati.SpessoreSoletta = k.soletta;
        for (int i = 1; i <= 3; ++i)
            dc.Solaio.Appoggi[i].G2Sx = dc.Solaio.Appoggi[i].G2Dx = 0;
        auto dv = VerificaTA(dc, 12);
        dv.ffiMin = 12;
        const auto r = CalcolaVerificaStrisciaSolaio(dc, dv);
        ASSERT_EQ(r.Risultati.size(), 3u);
        for (int m = 1; m <= 2; ++m) {
            const auto& E = r.Risultati[static_cast<std::size_t>(m)];
            EXPECT_FLOAT_EQ(E.SigmaAmmCls, k.amm) << m;
            EXPECT_FLOAT_EQ(E.SigmaAmmAcc, 2550.0f) << m;
            EXPECT_NEAR(E.TauC0, 6.0, 1e-5) << m; // τc0 is not cut
            // Each section's factor is its stresses against the kept limits.
            for (const auto& ta : E.dati_TA)
                if (ta.SigmaMaxcls > 0 && ta.SigmaMaxAcc > 0 && ta.CoeffSic_TA < 100)
                    EXPECT_NEAR(ta.CoeffSic_TA, std::min(k.amm / ta.SigmaMaxcls, 2550.0f / ta.SigmaMaxAcc),
                                1e-5 * ta.CoeffSic_TA);
        }
        if (k.tipo != 1 || k.soletta == 4.9f)
            continue;
        // The central support (member 1, end section): hogging on 1 Ø12
        // below and 2 Ø12 above.
        const auto& E = r.Risultati[1];
        const auto& ta = E.dati_TA[2];
        EXPECT_NEAR(E.dati_Slu[2].resistenze.MEd, -78125.0, 0.5);
        EXPECT_EQ(E.dati_Slu[2].nf1_in, 1);
        EXPECT_EQ(E.dati_Slu[2].nf1_es, 2);
        EXPECT_EQ(E.f1, 12);
        const bool sottile = k.soletta < 5;
        EXPECT_NEAR(ta.SigmaMaxcls, sottile ? 78.5511 : 72.8819, 2e-4);
        EXPECT_NEAR(ta.SigmaMaxAcc, sottile ? 1850.622 : 1762.420, 2e-3);
        EXPECT_NEAR(ta.CoeffSic_TA, sottile ? 0.868861 : 1.33778, 1e-5);
        // The same stresses against the grade's limit would pass.
        EXPECT_NEAR(std::min(97.5f / ta.SigmaMaxcls, 2550.0f / ta.SigmaMaxAcc), sottile ? 1.24123 : 1.33778, 1e-5);
        EXPECT_EQ(E.CodeErrorSluPreTensFless, sottile ? 6 : 0);
        EXPECT_EQ(r.Esito, sottile ? 3 : 1);
    }
}

// The non-structural permanent load G2 loads the strip under every code:
// the older ones (no action of its own) add it to the structural one, as
// the building's analysis does. Two 5 m spans, G1 300, G2 200, Q 200
// daN/m² on the 50 cm module (3.5 daN/cm): central support -3.5 x 500² / 8
// = -109 375 daN*cm in the rare and allowable-stress envelopes, the span's
// largest +62 500 (the imposed load on one span); without G2 -78 125 and
// +46 875. carichi_g2_solaio.py.
TEST(SolaiTA, PermanentiNonStrutturaliInOgniNorma)
{
    struct Caso {
        vantor::TNormativa codice;
        uint8_t metodo;
        TTipoVerSolai tipo;
    };
    const Caso casi[] = {
        {vantor::TNormativa::Norm1, 1, TTensAmm}, {vantor::TNormativa::Norm1, 0, TSleRare},
        {vantor::TNormativa::Norm0, 0, TSleRare}, {vantor::TNormativa::Norm2, 0, TSleRare},
        {vantor::TNormativa::DM2018, 0, TSleRare},
    };
    for (const auto& k : casi)
        for (const bool g2 : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(k.codice)) + " metodo " + std::to_string(k.metodo) +
                         (g2 ? " con G2" : " senza G2"));
            auto dc = DueCampateTA(200);
            dc.Normativa = k.codice;
            dc.MetodoVerifica = k.metodo;
            if (!g2)
                for (int i = 1; i <= 3; ++i)
                    dc.Solaio.Appoggi[i].G2Sx = dc.Solaio.Appoggi[i].G2Dx = 0;
            TCalcSolaioTraveCont c;
            c.CalcoloSolaiTraveContinua(dc);
            const auto& inv = c.Inviluppo[k.tipo];
            EXPECT_NEAR(inv[1][9].Min.M, g2 ? -109375.0 : -78125.0, 0.5);
            EXPECT_NEAR(inv[2][1].Min.M, g2 ? -109375.0 : -78125.0, 0.5);
            EXPECT_NEAR(inv[1][5].Max.M, g2 ? 62500.0 : 46875.0, 0.5);
        }
}

// Least span moment q L² / n (n = 10) of a two-span strip with a snow action
// (design code 6, 50 daN/m² of snow on the 50 cm module): q is the
// permanent and imposed load alone, (1.3 G1 + 1.5 G2 + 1.5 Q) L²/10 =
// (1.3 x 300 + 1.5 x 200 + 1.5 x 200) x 0.5 / 100 x 500² / 10 = 123 750
// daN*cm, with G2 the action before the snow alternatives; the snow enters
// the envelope through its own combinations only.
TEST(SolaiTA, MomentoMinimoConNeve)
{
    TDatiCalcoloSolaio dc = DueCampateTA(200);
    dc.Normativa = vantor::TNormativa::DM2018;
    dc.MetodoVerifica = 0;
    dc.MaterCls.fcd = 141.1f;
    dc.MaterCls.GammaMc = 1.5f;
    for (int i = 1; i <= 3; ++i) {
        auto& a = dc.Solaio.Appoggi[i];
        a.G1Sx = a.G1Dx = 300;
        a.CarUtSx[1].Qz = a.CarUtDx[1].Qz = -50; // downward
    }
    dc.AzioniUtente = {TTipoAzioneSolBal::Tneve};
    auto dv = VerificaTA(dc, 20);
    dv.Normativa = vantor::TNormativa::DM2018;
    dv.MetodoVerifica = 0;
    dv.MaterAccArm.fyk = 4500;
    dv.DenomCarichi = 10;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(dc);
    ASSERT_EQ(c.NumAzioniTotali(), c.NumAzioniBase() + 1);
    EXPECT_NEAR(c.CaricoZAsta(1, c.NumAzioniTotali()), -0.25, 1e-6); // the snow, daN/cm
    EXPECT_NEAR(c.CaricoZAsta(1, c.NumAzioniBase()), -1.0, 1e-6);    // G2
    const double m4 = c.Inviluppo[TSlu][1][4].Max.M;
    ASSERT_LT(m4, 123750.0);
    VerificaSolaiTraveContinua(c, dv);
    EXPECT_NEAR(c.Inviluppo[TSlu][1][4].Max.M, 123750.0, 0.5);
}

// The strip's and the balcony's result windows on the entries the check
// wrote by the allowable-stress method: per section the acting shear stress
// τ, the allowable τc0 the check compared with (Rck 300: 6.0, solai_ta.py)
// and their ratio as the factor, never the ratio over the acting force; the
// stresses and their factor of each bending section with its mark, no
// resisting N and M (the method works none out, the entry holds 0). Cases:
// the strip that passes, the one whose first span fails its stresses (code
// 6), a balcony on each entry, and a check not run (no rows but its notice).
// The passing strip carries G1 225, G2 150, Q 150 daN/m²: at 200 its
// support's rib no longer passes the 4 cm topping's cut limit.
TEST(SolaiTA, FinestreStrisciaEBalconeTensioniAmmissibili)
{
    const auto dc = DueCampateTA(150), dp = DueCampateTA(2000);
    const auto passa = CalcolaVerificaStrisciaSolaio(dc, VerificaTA(dc, 20));
    const auto fallisce = CalcolaVerificaStrisciaSolaio(dp, VerificaTA(dp, 12));
    ASSERT_EQ(passa.Risultati.size(), 3u);
    ASSERT_EQ(fallisce.Risultati.size(), 3u);
    checks::TNormaRisultati n;
    n.Normativa = vantor::TNormativa::Norm1;
    n.Metodo = 1;
    const char* sezioni[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
    struct Caso {
        const char* nome;
        const TVerificaCampataSolaio* voce;
        bool balcone, eseguita, fallita;
    };
    const Caso casi[] = {
        {"striscia verificata", &passa.Risultati[1], false, true, false},
        {"striscia non verificata", &fallisce.Risultati[1], false, true, true},
        {"balcone verificato", &passa.Risultati[1], true, true, false},
        {"balcone non verificato", &fallisce.Risultati[1], true, true, true},
        {"striscia non verificata ancora", &passa.Risultati[1], false, false, false},
        {"balcone non verificato ancora", &passa.Risultati[1], true, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto& E = *c.voce;
        const TDatiVerSolaio voce = VoceVerSolaio(E, 2);
        checks::TRisultatiElemento r;
        std::string radice;
        if (c.balcone) {
            checks::TBalconeRisultati b;
            b.Record = std::make_shared<TBalcone>();
            b.Record->EsitoVerifica = !c.eseguita ? EV_None : c.fallita ? EV_KO : EV_OK;
            b.Voce = std::make_shared<vantor::TImmagineByte<1928>>();
            std::memcpy(b.Voce->data(), voce.data(), TDatiVerSolaio::Dimensione);
            r = checks::RisultatiBalcone(b, n);
            radice = "Ta/";
        } else {
            checks::TStrisciaRisultati st;
            st.Record = std::make_shared<TSolaiTraveContinua>();
            st.Record->NAste = 1;
            st.Record->numAppoggi = 2;
            st.Record->EsitoVerifica = !c.eseguita ? EV_None : c.fallita ? EV_KO : EV_OK;
            st.Record->EsitiCamp[1] = c.fallita ? 0 : 1;
            st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
            std::memcpy(st.Blocco->data(), voce.data(), TDatiVerSolaio::Dimensione);
            r = checks::RisultatiStrisciaSolaio(st, n);
            radice = "Campata 1/Ta/";
        }
        if (!c.eseguita) {
            EXPECT_GE(r.Percorso("Verifiche non effettuate"), 0);
            EXPECT_LT(r.Percorso(radice + "Taglio"), 0);
            continue;
        }
        const std::string tau = c.balcone ? "σ max [daN/cm²]" : "Tau max [daN/cm²]";
        const std::string tauC0 = c.balcone ? "σ amm [daN/cm²]" : "Tau c0 [daN/cm²]";
        const std::string flessione = c.balcone ? "Presso-Tenso-Flessione/" : "Flessione Composta/";
        bool unaFallita = false;
        for (std::size_t p = 0; p < 3; ++p) {
            SCOPED_TRACE(sezioni[p]);
            const std::string g = radice + "Taglio/" + sezioni[p] + "/";
            // Captions holding a slash are looked up under their group.
            const int gt = r.Percorso(radice + "Taglio/" + sezioni[p]);
            ASSERT_GE(gt, 0);
            const int it = r.Cerca(gt, tau), ic = r.Cerca(gt, tauC0), is = r.Percorso(g + "S");
            ASSERT_GE(it, 0);
            ASSERT_GE(ic, 0);
            ASSERT_GE(is, 0);
            EXPECT_LT(r.Cerca(gt, "Vrdxz [daN]"), 0);
            const auto& ta = E.dati_TA[p];
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(it)].Valore), ta.TaoTA, 0.006);
            const float rapporto = E.dati_Slu[p].ControlloTaglio;
            // Both windows show the τc0 the entry keeps, also where the
            // ratio is capped at 100.
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(ic)].Valore), 6.0, 0.006);
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(is)].Valore), rapporto, 0.006);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(is)].Esito, rapporto >= 0.995f ? 0 : 1);
            // The stresses' factor of the bending section, marked by it.
            // The strip's factor row is its "S", the balcony's "*".
            const int iz = r.Percorso(radice + flessione + sezioni[p] + (c.balcone ? "/*" : "/S"));
            ASSERT_GE(iz, 0);
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(iz)].Valore), ta.CoeffSic_TA, 0.006);
            // The stresses it comes from; no resisting N and M, which this
            // method does not work out.
            const int gz = r.Percorso(radice + flessione + sezioni[p]);
            const int isc = r.Cerca(gz, "σ max CLS [daN/cm²]"), iss = r.Cerca(gz, "σ max FE [daN/cm²]");
            ASSERT_GE(isc, 0);
            ASSERT_GE(iss, 0);
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(isc)].Valore), ta.SigmaMaxcls, 0.006);
            EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(iss)].Valore), ta.SigmaMaxAcc, 0.006);
            // Beside them the limits the check compared them with: the 4 cm
            // topping's concrete cut to 0.7 x 97.5 = 68.25.
            const int iac = r.Cerca(gz, "σ amm CLS [daN/cm²]"), iaa = r.Cerca(gz, "σ amm FE [daN/cm²]");
            ASSERT_GE(iac, 0);
            ASSERT_GE(iaa, 0);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(iac)].Valore, "68.25");
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(iaa)].Valore, "2550.00");
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(iac)].Esito,
                      ta.SigmaMaxcls > 68.25f ? checks::EsitoRigaFallita : checks::EsitoRigaSemplice);
            EXPECT_LT(r.Cerca(gz, "MRdXZ [daNm]"), 0);
            EXPECT_LT(r.Cerca(gz, "NRd [daN]"), 0);
            const bool ko = ta.CoeffSic_TA < 0.995f;
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(iz)].Esito, ko ? 1 : 0);
            unaFallita = unaFallita || ko;
        }
        EXPECT_EQ(unaFallita, c.fallita);
    }
}

// The strip's and the balcony's windows show the rows of the method the
// check used, decided by the same rule as the check: allowable stresses only
// with method 1 under the D.M. 14/02/1992 code; method 1 under any other code
// is checked by limit states, and its entries hold resisting forces, not
// stresses. Table of method x code on entries the check wrote: the group's
// caption, the shear rows (the limit-state factor is resisting over acting
// shear, never the resisting shear itself), the bending rows, and the
// service group only where the check wrote deflections.
TEST(SolaiTA, RigheDelMetodoCheLaVerificaHaUsato)
{
    struct Caso {
        vantor::TNormativa codice;
        int metodo;
        bool ta;
        const char* gruppo;
    };
    const Caso casi[] = {
        {vantor::TNormativa::Norm1, 1, true, "Ta"},   {vantor::TNormativa::Norm1, 0, false, "Slu"},
        {vantor::TNormativa::Norm0, 1, false, "Slu"}, {vantor::TNormativa::Norm2, 1, false, "Slu"},
        {vantor::TNormativa::DM2018, 1, false, "Slv"}, {vantor::TNormativa::DM2018, 0, false, "Slv"},
    };
    const char* sezioni[3] = {"Estremo iniziale", "Mezzeria", "Estremo finale"};
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.codice)) + " metodo " + std::to_string(k.metodo));
        EXPECT_EQ(SolaioVerificatoTensioniAmmissibili(k.codice, k.metodo), k.ta);
        auto dc = DueCampateTA(200);
        dc.Normativa = k.codice;
        dc.MetodoVerifica = static_cast<uint8_t>(k.metodo);
        auto dv = VerificaTA(dc, 20);
        dv.Normativa = k.codice;
        dv.MetodoVerifica = static_cast<uint8_t>(k.metodo);
        dv.EsegDefR = dv.EsegDefF = dv.EsegDefQ = true;
        const auto f = CalcolaVerificaStrisciaSolaio(dc, dv);
        ASSERT_EQ(f.Risultati.size(), 3u);
        const auto& E = f.Risultati[1];
        const TDatiVerSolaio voce = VoceVerSolaio(E, 2);
        checks::TNormaRisultati n;
        n.Normativa = k.codice;
        n.Metodo = k.metodo;
        bool deformabilita = false;
        for (const auto& d : E.dati_Sle_defo)
            deformabilita = deformabilita || d.CsFreccia < 100000.0;
        EXPECT_EQ(deformabilita, !k.ta);
        for (const bool balcone : {false, true}) {
            SCOPED_TRACE(balcone ? "balcone" : "striscia");
            checks::TRisultatiElemento r;
            std::string radice;
            if (balcone) {
                checks::TBalconeRisultati b;
                b.Record = std::make_shared<TBalcone>();
                b.Record->EsitoVerifica = EV_OK;
                b.Voce = std::make_shared<vantor::TImmagineByte<1928>>();
                std::memcpy(b.Voce->data(), voce.data(), TDatiVerSolaio::Dimensione);
                r = checks::RisultatiBalcone(b, n);
            } else {
                checks::TStrisciaRisultati st;
                st.Record = std::make_shared<TSolaiTraveContinua>();
                st.Record->NAste = 1;
                st.Record->numAppoggi = 2;
                st.Record->EsitoVerifica = EV_OK;
                st.Record->EsitiCamp[1] = 1;
                st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
                std::memcpy(st.Blocco->data(), voce.data(), TDatiVerSolaio::Dimensione);
                r = checks::RisultatiStrisciaSolaio(st, n);
                radice = "Campata 1/";
            }
            const std::string gs = radice + k.gruppo + "/";
            ASSERT_GE(r.Percorso(radice + k.gruppo), 0);
            EXPECT_LT(r.Percorso(radice + (k.ta ? "Slu" : "Ta")), 0);
            const std::string flessione = gs + (balcone ? "Presso-Tenso-Flessione/" : "Flessione Composta/");
            for (std::size_t p = 0; p < 3; ++p) {
                SCOPED_TRACE(sezioni[p]);
                const int gt = r.Percorso(gs + "Taglio/" + sezioni[p]);
                const int gz = r.Percorso(flessione + sezioni[p]);
                ASSERT_GE(gt, 0);
                ASSERT_GE(gz, 0);
                const auto& s = E.dati_Slu[p];
                const int iv = r.Cerca(gt, "Vrdxz [daN]");
                const int it = r.Cerca(gt, balcone ? "σ max [daN/cm²]" : "Tau max [daN/cm²]");
                const int isc = r.Cerca(gz, "σ max CLS [daN/cm²]"), imr = r.Cerca(gz, "MRdXZ [daNm]");
                EXPECT_EQ(it >= 0, k.ta);
                EXPECT_EQ(isc >= 0, k.ta);
                EXPECT_EQ(iv >= 0, !k.ta);
                EXPECT_EQ(imr >= 0, !k.ta);
                if (k.ta)
                    continue;
                EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(iv)].Valore), s.ControlloTaglio, 0.006);
                const double vsd = std::fabs(s.Tmax);
                ASSERT_GT(vsd, 0.0);
                const int is = r.Cerca(gt, "S");
                ASSERT_GE(is, 0);
                double atteso = s.ControlloTaglio / vsd;
                if (balcone && atteso > 100)
                    atteso = 10000.0;
                EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(is)].Valore), atteso, 0.006);
                if (imr >= 0 && r.Righe[static_cast<std::size_t>(imr)].Valore != "-")
                    EXPECT_NEAR(std::stod(r.Righe[static_cast<std::size_t>(imr)].Valore), s.resistenze.MRd / 100.0, 0.006);
            }
            // The service group: the deflections the check wrote, none under
            // allowable stresses.
            EXPECT_EQ(r.Percorso(radice + "Sle/Deformabilità") >= 0, !k.ta);
        }
    }
}

// The allowable stresses the check used stay in its entry (version 1) and
// read back; an entry of an older file (version 0) reads as before, with no
// limits whatever its spare bytes hold. The strip of Rck 300 and FeB44k on
// a 4 cm topping: 0.7 x 97.5 = 68.25, 2550, 6.0
// (soletta_sottile_ta.py, balcone_tensioni_ammissibili.py, solai_ta.py).
TEST(SolaiTA, VoceConservaLeTensioniAmmissibili)
{
    const auto dc = DueCampateTA(200);
    const auto f = CalcolaVerificaStrisciaSolaio(dc, VerificaTA(dc, 20));
    ASSERT_EQ(f.Risultati.size(), 3u);
    const auto& E = f.Risultati[1];
    EXPECT_FLOAT_EQ(E.SigmaAmmCls, 68.25f);
    EXPECT_FLOAT_EQ(E.SigmaAmmAcc, 2550.0f);
    EXPECT_NEAR(E.TauC0, 6.0, 1e-5);
    const TDatiVerSolaio voce = VoceVerSolaio(E, 2);
    EXPECT_EQ(VersioneVoceSolaio(voce), VersioneVoceVerSolaio);
    const auto letta = LeggiVoceVerSolaio(voce);
    EXPECT_FLOAT_EQ(letta.SigmaAmmCls, 68.25f);
    EXPECT_FLOAT_EQ(letta.SigmaAmmAcc, 2550.0f);
    EXPECT_NEAR(letta.TauC0, 6.0, 1e-5);
    // Limit states keep none.
    auto dl = DueCampateTA(200);
    dl.Normativa = vantor::TNormativa::DM2018;
    dl.MetodoVerifica = 0;
    auto vl = VerificaTA(dl, 20);
    vl.Normativa = dl.Normativa;
    vl.MetodoVerifica = 0;
    const auto fl = CalcolaVerificaStrisciaSolaio(dl, vl);
    ASSERT_EQ(fl.Risultati.size(), 3u);
    EXPECT_EQ(LeggiVoceVerSolaio(VoceVerSolaio(fl.Risultati[1], 2)).SigmaAmmCls, 0.0f);

    // An older entry: the same bytes without the version; its spare bytes
    // written over to show they are not read.
    TDatiVerSolaio vecchia = voce;
    vecchia.Set<uint8_t>(TOffVoceVerSolaio::Versione, 0);
    vecchia.Set<float>(TOffVoceVerSolaio::SigmaAmmCls, 12.0f);
    const auto lv = LeggiVoceVerSolaio(vecchia);
    EXPECT_EQ(lv.SigmaAmmCls, 0.0f);
    EXPECT_EQ(lv.SigmaAmmAcc, 0.0f);
    EXPECT_EQ(lv.TauC0, 0.0f);
    // Everything else as before: written again, only the version and the
    // limits' bytes differ from the old entry.
    const TDatiVerSolaio riscritta = VoceVerSolaio(lv, 2);
    for (std::size_t i = 0; i < TDatiVerSolaio::Dimensione; ++i) {
        const bool nuovi = i == TOffVoceVerSolaio::Versione ||
                           (i >= TOffVoceVerSolaio::SigmaAmmCls && i < TOffVoceVerSolaio::TauC0 + 4);
        if (!nuovi)
            EXPECT_EQ(riscritta.data()[i], voce.data()[i]) << "byte " << i;
    }
}

// The balcony's and the strip's windows: "σ amm CLS" and "σ amm FE" rows
// beside the section's stresses, on entries made by hand (Rck 250, FeB38k:
// 85, 2150, τc0 5.33, balcone_tensioni_ammissibili.py): failed where the
// stress exceeds its limit, with the figures; "-" and the reason on an older
// entry. The shear's τc0 the one the entry keeps; on an older entry the
// balcony still derives it from the ratio, the strip says it is not kept.
TEST(SolaiTA, BalconeTensioniAmmissibiliAccantoAlleTensioni)
{
    struct Caso {
        const char* nome;
        float sc, ss;
        bool vecchia, koCls, koAcc;
    };
    const Caso casi[] = {
        {"passa", 80.0f, 2000.0f, false, false, false},
        {"cls oltre", 90.0f, 2000.0f, false, true, false},
        {"acciaio oltre", 80.0f, 2200.0f, false, false, true},
        {"voce di un file precedente", 90.0f, 2200.0f, true, false, false},
    };
    checks::TNormaRisultati n;
    n.Normativa = vantor::TNormativa::Norm1;
    n.Metodo = 1;
    for (const bool balcone : {true, false})
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(balcone ? "balcone " : "striscia ") + c.nome);
        TVerificaCampataSolaio E;
        E.f1 = 12;
        E.SigmaAmmCls = 85.0f;
        E.SigmaAmmAcc = 2150.0f;
        E.TauC0 = 5.333333f;
        for (auto& ta : E.dati_TA) {
            ta.SigmaMaxcls = c.sc;
            ta.SigmaMaxAcc = c.ss;
            ta.CoeffSic_TA = std::min(85.0f / c.sc, 2150.0f / c.ss);
            ta.TaoTA = 2.0f;
        }
        for (auto& s : E.dati_Slu)
            s.ControlloTaglio = 5.333333f / 2.0f;
        if (c.koCls || c.koAcc)
            E.CodeErrorSluPreTensFless = 6;
        TDatiVerSolaio voce = VoceVerSolaio(E, 2);
        if (c.vecchia)
            voce.Set<uint8_t>(TOffVoceVerSolaio::Versione, 0);
        checks::TRisultatiElemento r;
        std::string radice, flessione = "Presso-Tenso-Flessione";
        if (balcone) {
            checks::TBalconeRisultati b;
            b.Record = std::make_shared<TBalcone>();
            b.Record->EsitoVerifica = c.koCls || c.koAcc ? EV_KO : EV_OK;
            b.Voce = std::make_shared<vantor::TImmagineByte<1928>>();
            std::memcpy(b.Voce->data(), voce.data(), TDatiVerSolaio::Dimensione);
            r = checks::RisultatiBalcone(b, n);
            radice = "Ta/";
        } else {
            checks::TStrisciaRisultati st;
            st.Record = std::make_shared<TSolaiTraveContinua>();
            st.Record->NAste = 1;
            st.Record->numAppoggi = 2;
            st.Record->EsitoVerifica = c.koCls || c.koAcc ? EV_KO : EV_OK;
            st.Record->EsitiCamp[1] = c.koCls || c.koAcc ? 0 : 1;
            st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
            std::memcpy(st.Blocco->data(), voce.data(), TDatiVerSolaio::Dimensione);
            r = checks::RisultatiStrisciaSolaio(st, n);
            radice = "Campata 1/Ta/";
            flessione = "Flessione Composta";
        }
        const int gz = r.Percorso(radice + flessione + "/Mezzeria");
        const int gt = r.Percorso(radice + "Taglio/Mezzeria");
        ASSERT_GE(gz, 0);
        ASSERT_GE(gt, 0);
        const int ic = r.Cerca(gz, "σ amm CLS [daN/cm²]"), ia = r.Cerca(gz, "σ amm FE [daN/cm²]");
        const int it = r.Cerca(gt, balcone ? "σ amm [daN/cm²]" : "Tau c0 [daN/cm²]");
        ASSERT_GE(ic, 0);
        ASSERT_GE(ia, 0);
        ASSERT_GE(it, 0);
        // Beside the stresses, before the factor.
        EXPECT_EQ(r.Cerca(gz, "σ max FE [daN/cm²]") + 1, ic);
        EXPECT_EQ(ic + 1, ia);
        const auto& rc = r.Righe[static_cast<std::size_t>(ic)];
        const auto& ra = r.Righe[static_cast<std::size_t>(ia)];
        const auto& rt = r.Righe[static_cast<std::size_t>(it)];
        const std::string elemento = balcone ? "del balcone." : "della striscia di solaio.";
        if (c.vecchia) {
            EXPECT_EQ(rc.Valore, "-");
            EXPECT_EQ(ra.Valore, "-");
            EXPECT_EQ(rc.Esito, checks::EsitoRigaSemplice);
            EXPECT_EQ(rc.Messaggio, "Tensione ammissibile non conservata nel risultato (verifica eseguita con una "
                                    "versione precedente): eseguire di nuovo la verifica " + elemento);
            EXPECT_EQ(ra.Messaggio, rc.Messaggio);
            if (balcone) {
                // The shear's limit from the ratio the entry holds, as before.
                EXPECT_NEAR(std::stod(rt.Valore), 5.333333, 0.006);
            } else {
                // No figure made up from a ratio that may be capped.
                EXPECT_EQ(rt.Valore, "-");
                EXPECT_EQ(rt.Esito, checks::EsitoRigaSemplice);
                EXPECT_EQ(rt.Messaggio, rc.Messaggio);
            }
            continue;
        }
        EXPECT_NEAR(std::stod(rc.Valore), 85.0, 0.006);
        EXPECT_NEAR(std::stod(ra.Valore), 2150.0, 0.006);
        EXPECT_NEAR(std::stod(rt.Valore), 5.333333, 0.006);
        EXPECT_EQ(rc.Esito, c.koCls ? checks::EsitoRigaFallita : checks::EsitoRigaSemplice);
        EXPECT_EQ(ra.Esito, c.koAcc ? checks::EsitoRigaFallita : checks::EsitoRigaSemplice);
        if (c.koCls)
            EXPECT_EQ(rc.Messaggio, "σ max CLS 90.00 > 85.00 daN/cm²: tensione ammissibile superata.");
        if (c.koAcc)
            EXPECT_EQ(ra.Messaggio, "σ max FE 2200.00 > 2150.00 daN/cm²: tensione ammissibile superata.");
        // The section's factor row keeps its own mark.
        const int iz = r.Cerca(gz, balcone ? "*" : "S");
        ASSERT_GE(iz, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(iz)].Esito,
                  c.koCls || c.koAcc ? checks::EsitoRigaFallita : checks::EsitoRigaSuperata);
    }
}
