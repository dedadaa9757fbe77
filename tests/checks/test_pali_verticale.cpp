// Axial capacity of piles: the static formulas, the design-code factors,
// SPT correlations, the short-term variant, resin piles, micropile shear and
// the layer tables that cannot be used. Expected values:
// tests/checks/riferimenti/pali_verticale.py.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "checks/foundations/Pali_ProcedureComuni.h"
#include "checks/generation/Plinti_StruttureDati.h"

using namespace checks;

namespace {

// Three layers cut at the tip: the head 100 cm below the top of the table,
// D 60, L 1500, water 300 cm down.
TDatiPaloVerticale PaloTreStrati(int metodo)
{
    TDatiPaloVerticale d;
    d.TeoriaCalcCaricoLimite = metodo;
    d.TipologiaPalo = 0;
    d.PresenzaFalda = true;
    d.Profonditafalda = 300;
    d.profFondazione = 150;
    d.profRiferimento = 50;
    d.D = 60;
    d.LunghPalo = 1500;
    d.NumeroStrati = 3;
    struct R {
        float sp, c, fi, g, gs, cu, ocr, nspt;
    };
    const R r[] = {{400, 0, 30, 0.0018f, 0.0009f, 0, 1, 10},
                   {600, 0.1f, 24, 0.0019f, 0.00095f, 0.5f, 2, 15},
                   {600, 0, 34, 0.0020f, 0.0010f, 0, 1, 30}};
    for (int i = 1; i <= 3; ++i) {
        auto& s = d.CaratteristicaTerreni[i];
        const R& x = r[i - 1];
        s[1] = 100000;
        s[2] = x.sp;
        s[3] = x.c;
        s[4] = x.fi;
        s[5] = x.g;
        s[6] = x.ocr;
        s[8] = x.gs;
        s[9] = x.cu;
        s[12] = x.nspt;
    }
    return d;
}

Tvett Carichi(std::initializer_list<float> v)
{
    Tvett t{};
    int i = 1;
    for (float x : v)
        t[i++] = x;
    return t;
}

TFattoriParzialiGeo FattoriNtc()
{
    TFattoriParzialiGeo f;
    f.GammaR1 = {1.0f, 1.0f, 1.0f, 1.0f};
    f.GammaR2 = {1.7f, 1.45f, 1.6f, 1.6f};
    f.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    return f;
}

void Confronta(const TRisPaloVerticale& r, double Qb, double Qs, double Qlim, double SF)
{
    EXPECT_NEAR(r.Qb, Qb, 1e-5 * std::max(1.0, Qb));
    EXPECT_NEAR(r.Qs, Qs, 1e-5 * Qs);
    EXPECT_NEAR(r.Qlim, Qlim, 1e-5 * Qlim);
    EXPECT_NEAR(r.SF, SF, 1e-5 * SF);
}

void Confronta(const TQlimVPalo& r, double Qb, double Qs, double Qlim, double SF)
{
    EXPECT_NEAR(r.CapacitaPortanteBase, Qb, 1e-5 * std::max(1.0, Qb));
    EXPECT_NEAR(r.CapacitaPortanteLaterale, Qs, 1e-5 * Qs);
    EXPECT_NEAR(r.CaricoLimitePalo, Qlim, 1e-5 * Qlim);
    EXPECT_NEAR(r.CoeffSicCaricoLimite, SF, 1e-5 * SF);
}

} // namespace

// The four static formulas on one soil, with the head 100 cm down: the shaft
// runs from the head to the tip and every depth is that of the table. The
// tip lies 1300 cm under the water table: its Nq carries the effective
// stress only, and the clay-silt layer the α of a bored pile on its cu.
TEST(PaliVerticale, FormuleStaticheSuTreStrati)
{
    struct Caso {
        int metodo;
        double Qb, Qs, Qlim, SF;
    };
    const Caso casi[] = {{0, 351567.39, 82054.23, 423018.74, 3.525156},
                         {1, 178688.86, 212176.57, 380262.56, 3.168855},
                         {2, 188222.42, 82054.23, 259673.77, 2.163948},
                         {3, 236518.40, 82054.23, 307969.75, 2.566415}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.metodo);
        const TRisPaloVerticale r =
            CaricoLimitePaloFormuleStatiche(1, Carichi({120000}), PaloTreStrati(c.metodo), false);
        Confronta(r, c.Qb, c.Qs, c.Qlim, c.SF);
        EXPECT_EQ(r.N, 120000);
    }
    // A tension load: no base, 70 % of the shaft times η, the weight helps.
    TDatiPaloVerticale d = PaloTreStrati(0);
    d.eta = 0.9;
    const TRisPaloVerticale t = CaricoLimitePaloFormuleStatiche(1, Carichi({-30000}), d, false);
    Confronta(t, 0, 51694.16, 62297.04, 2.076568);
    EXPECT_EQ(t.N, -30000);
}

// Terzaghi's base (method 2) takes his own Nq, e^(2(3π/4 − φ/2) tan φ) /
// (2 cos²(45° + φ/2)): 28.52 at 32° as his table, 36.504 at 34° (the tip
// of the test pile). The curve 0.4219·e^(0.1388 φ) gave 35.8 and 47.3.
TEST(PaliVerticale, PuntaTerzaghiFattoreInFormaChiusa)
{
    double Nc = 0, Nq = 0, Ng = 0;
    FattoriPortanzaTerzaghiRoccia(32, Nc, Nq, Ng);
    EXPECT_NEAR(Nq, 28.52, 0.005);
    FattoriPortanzaTerzaghiRoccia(34, Nc, Nq, Ng);
    EXPECT_NEAR(Nq, 36.504, 0.0005);
    const TRisPaloVerticale r = CaricoLimitePaloFormuleStatiche(1, Carichi({120000}), PaloTreStrati(2), false);
    EXPECT_NEAR(r.Qb, 188222.42, 1e-2);
}

// γR of piles by kind, typed from D.M. 2008 Tab. 6.4.II (NTC 2018 Tab.
// 6.4.II keeps R3): base, shaft in compression, total, shaft in tension.
TEST(PaliVerticale, FattoriResistenzaPerTipoDiPalo)
{
    struct Caso {
        TTipoPaloResistenza tipo;
        int insieme;
        float b, s, t, st;
    };
    using T = TTipoPaloResistenza;
    const Caso casi[] = {
        {T::Infisso, 1, 1.0f, 1.0f, 1.0f, 1.0f},        {T::Infisso, 2, 1.45f, 1.45f, 1.45f, 1.6f},
        {T::Infisso, 3, 1.15f, 1.15f, 1.15f, 1.25f},    {T::Trivellato, 1, 1.0f, 1.0f, 1.0f, 1.0f},
        {T::Trivellato, 2, 1.7f, 1.45f, 1.6f, 1.6f},    {T::Trivellato, 3, 1.35f, 1.15f, 1.3f, 1.25f},
        {T::ElicaContinua, 2, 1.6f, 1.45f, 1.55f, 1.6f}, {T::ElicaContinua, 3, 1.3f, 1.15f, 1.25f, 1.25f},
    };
    for (const auto& c : casi) {
        const auto f = FattoriResistenzaPaloNorma(c.tipo, c.insieme);
        SCOPED_TRACE(static_cast<int>(c.tipo) * 10 + c.insieme);
        EXPECT_EQ(f.Base, c.b);
        EXPECT_EQ(f.Laterale, c.s);
        EXPECT_EQ(f.Totale, c.t);
        EXPECT_EQ(f.Trazione, c.st);
    }
    EXPECT_THROW(FattoriResistenzaPaloNorma(T::Infisso, 4), std::out_of_range);

    // A driven pile with its own row: NTC 2018 approach 2, R3, ξ 1.70,
    // base and shaft over 1.15 (1.590201 with the bored base factor 1.35);
    // D.M. 2008 approach 1, set 2 (R2) in tension: the shaft over 1.6,
    // where the total 1.45 was taken on the pull (0.777053).
    TDatiPaloVerticale d = PaloTreStrati(0);
    d.TipologiaPalo = 1;
    TFattoriParzialiGeo f;
    f.GammaR1 = FattoriResistenzaPaloNorma(T::Infisso, 1);
    f.GammaR2 = FattoriResistenzaPaloNorma(T::Infisso, 2);
    f.GammaR3 = FattoriResistenzaPaloNorma(T::Infisso, 3);
    f.Approccio = 2;
    TRisCaricoVerticale r;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({120000}), 0, Carichi({}), d, false, 0,
                                     nullptr, f, true, 1, r);
    EXPECT_NEAR(r.lungo.CapacitaPortanteBase, 179829.87, 0.05);
    EXPECT_NEAR(r.lungo.CoeffSicCaricoLimite, 1.812213, 1e-5);
    f.Approccio = 1;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2008, 0, Carichi({}), 1, Carichi({-40000}), d, false, 0,
                                     nullptr, f, false, 1, r);
    EXPECT_NEAR(r.lungo.CoeffSicCaricoLimite, 1.131859, 1e-5);
}

// A clay shaft keeps α·cu, α of the AGI Recommendations (1984) by the pile's
// installation, whatever the method that adds friction to it (φ = 0 here)
// and in the undrained variant as well: 50 kPa gives 0.50556 to a bored
// pile and 0.72222 to a driven one.
TEST(PaliVerticale, FustoInArgillaAlfaPerTipoDiPalo)
{
    TDatiPaloVerticale d;
    d.D = 60;
    d.LunghPalo = 1000;
    d.NumeroStrati = 1;
    auto& s = d.CaratteristicaTerreni[1];
    s[1] = 100000;
    s[2] = 2000;
    s[5] = 0.0019f;
    s[6] = 1;
    s[8] = 0.0009f;
    s[9] = 0.5f;
    const double atteso[] = {47647.4886, 68067.8408};  // bored, driven
    for (int tipo : {0, 1})
        for (int metodo : {0, 2, 3})
            for (bool nonDrenata : {false, true}) {
                d.TipologiaPalo = tipo;
                d.TeoriaCalcCaricoLimite = metodo;
                const TRisPaloVerticale r = CaricoLimitePaloFormuleStatiche(1, Carichi({50000}), d, nonDrenata);
                EXPECT_NEAR(r.Qs, atteso[tipo], 1e-3) << "tipo " << tipo << " metodo " << metodo << " "
                                                      << nonDrenata;
            }
}

// The driver under the 2018 and 2008 codes: correlation factor 1.70 of one
// soil profile, then base and shaft factored apart; the group efficiency η
// counts once.
TEST(PaliVerticale, FattoriNtcCompressioneTrazioneEApproccio1)
{
    TFattoriParzialiGeo f = FattoriNtc();
    f.Approccio = 2;
    TRisCaricoVerticale r;
    // NTC 2018, approach 2 (R3): set 1 compression, set 2 tension.
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({120000}), 1, Carichi({-40000}), PaloTreStrati(0), false, 0,
                                     nullptr, f, true, 1, r);
    Confronta(r.lungo, 0, 38613.75, 49216.63, 1.230416);  // tension governs
    EXPECT_EQ(r.lungo.NmaxCalcolo, -40000);
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({120000}), 0, Carichi({}), PaloTreStrati(0), false, 0, nullptr,
                                     f, true, 1, r);
    Confronta(r.lungo, 153188.40, 41971.47, 184557.00, 1.537975);
    EXPECT_TRUE(r.lungo.Eseguita);
    EXPECT_FALSE(r.breve.Eseguita);
    const TEsportazionePalo& e = r.esp;
    EXPECT_EQ(e.SisTPPalo, 2);
    EXPECT_EQ(e.SisNSPalo, 1);
    EXPECT_FLOAT_EQ(e.SisCSI_MIDPalo, 1.7f);

    // NTC 2008 approach 1, η 0.9, m 2: set 1 R1, set 2 R2; set 2 governs.
    f.Approccio = 1;
    TDatiPaloVerticale d = PaloTreStrati(0);
    d.eta = 0.9;
    d.moltiplicatore = 2;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2008, 1, Carichi({120000}), 1, Carichi({100000}), d, false, 0, nullptr, f, false,
                                     1, r);
    Confronta(r.lungo, 121649.62, 29958.95, 282011.38, 2.820114);
}

// SPT correlation: no factor under the older codes, ξ = 1.70 under the 2005
// code, ξ and the R3 factors under the 2018 code.
TEST(PaliVerticale, CorrelazioneSpt)
{
    const TDatiPaloVerticale d = PaloTreStrati(5);
    const TRisPaloVerticale r = CaricoLimitePaloDaProveInSito(1, Carichi({120000}), d);
    Confronta(r, 339292.01, 113097.34, 441786.47, 3.681554);
    TFattoriParzialiGeo f = FattoriNtc();
    f.Approccio = 2;
    TRisCaricoVerticale v;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::Norm2, 1, Carichi({120000}), 0, Carichi({}), d, false, 0, nullptr, f, false, 1, v);
    Confronta(v.lungo, 199583.53, 66527.84, 259874.39, 2.165620);
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::Norm0, 1, Carichi({120000}), 0, Carichi({}), d, false, 0, nullptr, f, false, 1, v);
    EXPECT_NEAR(v.lungo.CoeffSicCaricoLimite, 3.681554, 1e-5);
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({120000}), 0, Carichi({}), d, false, 0, nullptr, f, true, 1, v);
    EXPECT_NEAR(v.lungo.CaricoLimitePalo, 195087.08, 0.05);
    EXPECT_NEAR(v.lungo.CoeffSicCaricoLimite, 1.625726, 1e-5);
}

// The short-term capacity is a design value too: it carries the factors of
// its action set.
TEST(PaliVerticale, BreveTermineConIFattori)
{
    TFattoriParzialiGeo f = FattoriNtc();
    f.Approccio = 2;
    TRisCaricoVerticale r;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({120000}), 0, Carichi({}), PaloTreStrati(0), true, 0, nullptr, f,
                                     true, 1, r);
    EXPECT_TRUE(r.breve.Eseguita);
    Confronta(r.breve, 130210.14, 28906.91, 148514.18, 1.237618);
    // The smaller of the two governs the long-term record as well.
    EXPECT_NEAR(r.lungo.CoeffSicCaricoLimite, 1.237618, 1e-5);
}

// Resin pile: only the readings between head and tip carry shaft; the
// user's capacity replaces the readings when given.
TEST(PaliVerticale, PaloResina)
{
    TPaloResinaArmato p;
    p.Input.Diam = 20;
    p.Input.Lpalo = 600;
    p.Input.ProfPosaFond = 100;
    p.Input.NumLetture = 9;
    p.Input.DaNspt = true;
    p.Input.CaricoLimiteDaProvaInSito = true;
    for (int i = 1; i <= 9; ++i) {
        p.Input.prof[i] = static_cast<float>(100 * (i - 1));
        p.Input.nspt_Pl[i] = 20;
        p.Input.Alfai[i] = 1.2f;
    }
    TDatiPaloVerticale d;
    d.TeoriaCalcCaricoLimite = 7;
    TRisCaricoVerticale r;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({20000}), 1, Carichi({15000}), d, false, 2.5, &p,
                                     FattoriNtc(), true, 1, r);
    EXPECT_NEAR(p.Output.Si[3], 0.1421053, 1e-6);
    Confronta(r.lungo, 8550.44, 48558.04, 57108.48, 2.855424);
    EXPECT_TRUE(p.Output.EsitoQlim);

    p.Input.CaricoLimiteDaProvaInSito = false;
    p.Input.CaricoLimiteUtente = 40000;
    d.moltiplicatore = 2;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({20000}), 0, Carichi({}), d, false, 2.5, &p, FattoriNtc(), true,
                                     1, r);
    EXPECT_EQ(r.lungo.CapacitaPortanteBase, 0);
    EXPECT_EQ(r.lungo.CapacitaPortanteLaterale, 40000);
    EXPECT_EQ(r.lungo.CaricoLimitePalo, 80000);
    EXPECT_FLOAT_EQ(r.lungo.CoeffSicCaricoLimite, 4.0f);
}

TEST(PaliVerticale, TaglioMicropali)
{
    double R = 0, tau = 0, cs = 0, V = 0;
    const double A = 20.3324;  // tube 88.9 × 8 mm, cm²
    VerificaTaglioCamicia(0, R, tau, 5000, 3550 / 1.05, A / 2, cs);
    EXPECT_NEAR(R, 19844.35, 0.05);
    EXPECT_NEAR(cs, 3.968869, 1e-5);
    VerificaTaglioCamicia(1, R, tau, 5000, 1600, A / 2, cs);
    EXPECT_NEAR(tau, 491.8262, 1e-3);
    EXPECT_NEAR(cs, 1.878226, 1e-5);
    VerificaTaglioCamicia(0, R, tau, 0, 3550, A / 2, cs);
    EXPECT_EQ(cs, 100);
    // A profile: the web (Vy) governs here.
    VerificaTaglioProfilato(0, R, V, 20000, 8000, 3550 / 1.05, 16, 4.8, tau, cs);
    EXPECT_NEAR(R, 9369.57, 0.05);
    EXPECT_EQ(V, 8000);
    EXPECT_NEAR(cs, 1.171196, 1e-5);
}

// Layer tables that cannot carry a pile: an Italian message and code 47.
TEST(PaliVerticale, StratigrafiaNonValida)
{
    std::string msg;
    TDatiPaloVerticale d = PaloTreStrati(0);
    EXPECT_EQ(ControllaStratiPalo(d, msg), 0);
    EXPECT_TRUE(msg.empty());
    d.CaratteristicaTerreni[2][2] = 0;  // a layer of no thickness
    EXPECT_EQ(ControllaStratiPalo(d, msg), 47);
    EXPECT_NE(msg.find("spessore nullo"), std::string::npos);
    d = PaloTreStrati(0);
    d.CaratteristicaTerreni[3][2] = 500;  // the table ends 100 cm above the tip
    EXPECT_EQ(ControllaStratiPalo(d, msg), 47);
    EXPECT_NE(msg.find("sopra la punta"), std::string::npos);
    // The driver refuses it: no capacity, code 47 and the reason.
    TRisCaricoVerticale r;
    CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa::DM2018, 1, Carichi({120000}), 0, Carichi({}), d, true, 0, nullptr,
                                     TFattoriParzialiGeo{}, true, 1, r);
    EXPECT_EQ(r.lungo.CodError, 47);
    EXPECT_FALSE(r.lungo.Eseguita);
    EXPECT_EQ(r.lungo.CaricoLimitePalo, 0);
    EXPECT_NE(r.messaggio.find("sopra la punta"), std::string::npos);
    EXPECT_EQ(IdentificaErrorePlinto(47), "La stratigrafia assegnata non è corretta");
    EXPECT_EQ(IdentificaErrorePlinto(151, 0.8567),
              "Verifica cedimenti non superata per la combinazione rara! Coefficiente di sicurezza pari a 0,86");
    EXPECT_EQ(IdentificaErrorePlinto(55), "");
}
