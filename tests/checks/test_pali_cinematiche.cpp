// Kinematic bending of piles at the interface of a soft layer over a stiffer
// one (Nikolaou, Mylonakis, Gazetas, Tazoh 2001, eq. 11), and the pile
// values of the seismic report block in the plinth record.
//
// Hand reference: riferimenti/pali_cinematiche.py (D 60, L 1500, head 100
// below the table's top, Ep 300 000 daN/cm²; clay 800 cm E 150, γ 0.0018
// over sand E 600, γ 0.0019; amax 0.3 g: τc 0.432 daN/cm², V2/V1
// 1.946657, M 2 008 551.69 daN·cm, 700 cm below the head; with the water
// table at 300 cm and the clay's saturated weight 0.0020: τc 0.462, M
// 2 148 034.44).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"

namespace {

using namespace checks;

constexpr double MkRif = 2008551.69;

void DueStratiPCN(TMatStratigrafia& t, int& n, double E1, double E2)
{
    n = 2;
    auto& a = t[1];
    a[1] = static_cast<float>(E1);
    a[2] = 800;
    a[3] = 0;
    a[4] = 0;
    a[5] = 0.0018f;
    a[6] = 1;
    a[8] = 0.0020f;
    a[9] = 0.6f;
    auto& b = t[2];
    b[1] = static_cast<float>(E2);
    b[2] = 2000;
    b[4] = 32;
    b[5] = 0.0019f;
    b[6] = 1;
    b[8] = 0.0021f;
}

TCalcoloPlintoRun CapoPaliCinematichePCN(bool cinematiche, double amaxSld = 0)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[FamSluA1] = {{200000, 0, 0, 40000, 0}, {200000, 0, 0, 20000, 30000}};
    d.verificaPali = true;
    auto& p = d.pali.palo;
    p.TeoriaCalcCaricoLimite = 0;
    p.TipologiaPalo = 0;
    p.profFondazione = 100;
    p.D = 60;
    p.LunghPalo = 1500;
    DueStratiPCN(p.CaratteristicaTerreni, p.NumeroStrati, 150, 600);
    d.pali.fattori.Approccio = 2;
    d.pali.fattori.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    d.pali.approccio2 = true;
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 1;
    d.pali.Gterreno = 100;
    d.pali.CoeffPoissonT = 0.3;
    d.pali.Ecls = 300000;
    d.pali.My = 2.0e6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    d.pali.NumeroSezioni = 12;
    d.pali.ConsideroAzCinematich = cinematiche;
    d.pali.amaxSlv = 0.3;
    if (amaxSld > 0) {
        d.EseguiSld = true;
        d.pali.amaxSld = amaxSld;
        d.famiglie[FamSldA1] = {{150000, 0, 0, 20000, 0}};
    }
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.cop = 5;
    d.taglio.fck = 250;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    return run;
}

} // namespace

// The interface moment by hand, and the soils that give none.
TEST(PaliCinematiche, MomentoAllInterfacciaComeNikolaou)
{
    const struct {
        const char* caso;
        double E1, E2, L, amax;
        bool falda;
        int interfacce;
        double tau, rapporto, M;
    } casi[] = {
        {"argilla su sabbia", 150, 600, 1500, 0.3, false, 1, 0.432, 1.946657, MkRif},
        {"con falda a 300 cm", 150, 600, 1500, 0.3, true, 1, 0.462, 1.946657, 2148034.44},
        {"strato rigido su molle", 600, 150, 1500, 0.3, false, 0, 0, 0, 0},
        {"terreno uniforme", 150, 150, 1500, 0.3, false, 0, 0, 0, 0},
        {"interfaccia sotto la punta", 150, 600, 600, 0.3, false, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TMatStratigrafia t{};
        int n = 0;
        DueStratiPCN(t, n, c.E1, c.E2);
        const auto k = CalcolaAzioniCinematichePalo(n, t, c.falda, 300, 100, 60, c.L, 300000, c.amax);
        ASSERT_TRUE(k.eseguita);
        ASSERT_EQ(static_cast<int>(k.interfacce.size()), c.interfacce);
        if (c.interfacce == 0) {
            EXPECT_EQ(k.Mmax, 0);
            continue;
        }
        const auto& f = k.interfacce[0];
        EXPECT_DOUBLE_EQ(f.z, 800);
        EXPECT_DOUBLE_EQ(f.zPalo, 700);
        EXPECT_NEAR(f.tauC, c.tau, 1e-6);
        EXPECT_NEAR(f.rapportoVs, c.rapporto, 1e-6);
        EXPECT_NEAR(f.M, c.M, 1e-6 * c.M);  // the table keeps floats
        EXPECT_DOUBLE_EQ(k.Mmax, f.M);
        EXPECT_DOUBLE_EQ(k.zMax, 700);
    }
    // No acceleration, nothing computed.
    TMatStratigrafia t{};
    int n = 0;
    DueStratiPCN(t, n, 150, 600);
    EXPECT_FALSE(CalcolaAzioniCinematichePalo(n, t, false, 0, 100, 60, 1500, 300000, 0).eseguita);
}

// The kinematic moment lands on the section nearest the interface (6 of
// 12, z 750) of every ultimate combination, along the resultant bending;
// the other sections keep the inertial forces, the record says it.
TEST(PaliCinematiche, SommatoAlleAzioniLungoIlPalo)
{
    const auto senza = CapoPaliCinematichePCN(false);
    const auto con = CapoPaliCinematichePCN(true);
    ASSERT_TRUE(con.Ris.pali.cinematiche.eseguita);
    ASSERT_FALSE(senza.Ris.pali.cinematiche.eseguita);
    EXPECT_NEAR(con.Ris.pali.cinematiche.Mmax, MkRif, 1e-6 * MkRif);
    const auto& a = senza.Ris.pali.sezione.lungo[FamSluA1];
    const auto& b = con.Ris.pali.sezione.lungo[FamSluA1];
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (std::size_t c = 0; c < 2; ++c) {
        ASSERT_EQ(b[c].size(), 13u);
        for (std::size_t k = 0; k < 13; ++k) {
            SCOPED_TRACE(testing::Message() << "combinazione " << c + 1 << " sezione " << k);
            const double Ma = std::hypot(a[c][k].Mx, a[c][k].My), Mb = std::hypot(b[c][k].Mx, b[c][k].My);
            EXPECT_NEAR(Mb - Ma, k == 6 ? MkRif : 0.0, 0.5 + 1e-6 * Ma);
            // Along the resultant: the direction of the bending is kept.
            if (k == 6 && Ma > 0) {
                EXPECT_NEAR(a[c][k].Mx * b[c][k].My, a[c][k].My * b[c][k].Mx, 1e-6 * Ma * Mb);
            }
        }
    }
    // The design envelope of the shaft holds it too.
    const auto& xa = senza.Ris.pali.sezione;
    const auto& xb = con.Ris.pali.sezione;
    EXPECT_GT(std::hypot(xb.Mx[6], xb.My[6]), std::hypot(xa.Mx[6], xa.My[6]) + 0.9 * MkRif);
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoSuPali(blocco.data(), con);
    EXPECT_EQ(blocco[ris_plinto::Inizio + ris_plinto::palo::ConsideroAzCinematich], 1);
    std::fill(blocco.begin(), blocco.end(), 0);
    blocco[0] = 1;
    ScriviRisultatiPlintoSuPali(blocco.data(), senza);
    EXPECT_EQ(blocco[ris_plinto::Inizio + ris_plinto::palo::ConsideroAzCinematich], 0);
}

// The pile values of the seismic report block travel into the record as
// the capacity checks computed them.
TEST(PaliCinematiche, ValoriSismiciDelPaloNelRecord)
{
    const auto run = CapoPaliCinematichePCN(false);
    std::vector<uint8_t> b(checkdata::plinto::DimBlocco, 0);
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b.data(), run);
    const uint8_t* R = b.data() + ris_plinto::Inizio;
    int32_t interi[3];
    float reali[9];
    std::memcpy(interi, R + ris_plinto::EsportazionePaloInteri, sizeof interi);
    std::memcpy(reali, R + ris_plinto::EsportazionePaloReali, sizeof reali);
    const auto& e = run.Ris.pali.verticale.esp;
    EXPECT_EQ(interi[0], e.SisTPPalo);
    EXPECT_EQ(interi[0], 2);  // bored pile
    EXPECT_EQ(interi[2], 1);  // one soil profile
    EXPECT_FLOAT_EQ(reali[0], e.SisCUBPalo);
    EXPECT_FLOAT_EQ(reali[1], e.SisCUSPalo);
    EXPECT_FLOAT_EQ(reali[3], e.SisQSCPalo);
    EXPECT_GT(reali[3], 0);
    EXPECT_FLOAT_EQ(reali[5], e.SisCSI_MIDPalo);
    EXPECT_FLOAT_EQ(reali[7], static_cast<float>(run.Ris.pali.trasversale.SisQTRPalo));
    EXPECT_FLOAT_EQ(reali[8], 2.0f);  // the shaft's subgrade modulus
    const float qb = std::min(e.SisQBPalo, 10000.0f);
    EXPECT_FLOAT_EQ(reali[2], std::fabs(qb) < 0.005f ? 1.0f : qb);
}

namespace {

// The kinematic moment of the micropile by hand
// (riferimenti/pali_cinematiche_micropali.py): borehole D 20 with the
// grout's modulus 300 000 daN/cm², L 1200 from 100 cm down in the
// clay-over-sand column above; the moment at the interface (700 cm below
// the head), whatever the tube's wall.
constexpr double MkMicropalo = 96734.77;

TCalcoloPlintoRun CapoMicropaliCinematichePCN(bool cinematiche, double N, double Tx, double tMax)
{
    TDatiCalcoloPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;
    d.geometria.tipo = 5;
    d.geometria.Ra = 100 * std::sqrt(2.0);
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Hc = d.geometria.H = 100;
    d.geometria.pesoProprio = true;
    d.famiglie[FamSluA1] = {{N, 0, 0, Tx, 0}};
    d.verificaPali = true;
    auto& p = d.pali.palo;
    p.TeoriaCalcCaricoLimite = 0;
    p.TipologiaPalo = 0;
    p.profFondazione = 100;
    p.D = 20;
    p.LunghPalo = 1200;
    DueStratiPCN(p.CaratteristicaTerreni, p.NumeroStrati, 150, 600);
    d.pali.fattori.Approccio = 2;
    d.pali.fattori.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    d.pali.approccio2 = true;
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 1;
    d.pali.Gterreno = 100;
    d.pali.CoeffPoissonT = 0.3;
    d.pali.Ecls = 300000;
    d.pali.Kh = 2;
    d.pali.NumeroSezioni = 12;
    d.pali.micropali = true;
    auto& m = d.pali.micropalo;
    m.tubo.De = 88.9;
    m.tubo.t = 8;
    m.tubo.tMax = tMax;
    m.tubo.fyk = 3550;
    m.tubo.ftk = 5100;
    m.tubo.fck = 250;
    m.iniezione = TIniezioneMicropalo::Ripetuta;
    m.strati = {{800, TTerrenoMicropalo::SabbiaMedia, 1.5}, {1500, TTerrenoMicropalo::SabbiaGhiaiosa, 2.0}};
    d.pali.ConsideroAzCinematich = cinematiche;
    d.pali.amaxSlv = 0.3;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.cop = 5;
    d.taglio.fck = 250;
    TCalcoloPlintoRun run;
    run.Dati = d;
    run.Ris = CalcoloPlinto(d);
    return run;
}

} // namespace

// A micropile bends at the interface as its grouted borehole: under the
// axial force alone the tube's
// only bending is the kinematic moment, which its check takes at the
// section of the interface (7 of 12).
TEST(PaliCinematiche, MicropaloFlessoAllInterfaccia)
{
    const auto senza = CapoMicropaliCinematichePCN(false, 40000, 0, 12);
    const auto con = CapoMicropaliCinematichePCN(true, 40000, 0, 12);
    ASSERT_TRUE(con.Ris.pali.micropalo.slu.eseguita) << con.Ris.pali.messaggio;
    const auto& k = con.Ris.pali.cinematiche;
    ASSERT_TRUE(k.eseguita);
    ASSERT_EQ(k.interfacce.size(), 1u);
    EXPECT_DOUBLE_EQ(k.zMax, 700);
    EXPECT_NEAR(k.Mmax, MkMicropalo, 0.01);
    // The grout's modulus on the borehole, by hand.
    TMatStratigrafia t{};
    int n = 0;
    DueStratiPCN(t, n, 150, 600);
    EXPECT_NEAR(CalcolaAzioniCinematichePalo(n, t, false, 0, 100, 20, 1200, 300000, 0.3).Mmax, MkMicropalo, 0.01);
    EXPECT_FALSE(senza.Ris.pali.cinematiche.eseguita);
    EXPECT_NEAR(senza.Ris.pali.micropalo.slu.Msd, 0, 1e-6);
    EXPECT_NEAR(con.Ris.pali.micropalo.slu.Msd, MkMicropalo, 0.01);
    EXPECT_LT(con.Ris.pali.micropalo.slu.CoeffSicPreFle, senza.Ris.pali.micropalo.slu.CoeffSicPreFle);
    // The actions along the micropile kept for the report: at section 7 only.
    const auto& a = senza.Ris.pali.sezione.lungo[FamSluA1];
    const auto& b = con.Ris.pali.sezione.lungo[FamSluA1];
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].size(), 13u);
    for (std::size_t s = 0; s < 13; ++s) {
        SCOPED_TRACE(testing::Message() << "sezione " << s);
        const double Ma = std::hypot(a[0][s].Mx, a[0][s].My), Mb = std::hypot(b[0][s].Mx, b[0][s].My);
        EXPECT_NEAR(Mb - Ma, s == 7 ? MkMicropalo : 0.0, 0.01);
    }
}

// A tube whose wall grows under the head's shear keeps the same kinematic
// moment at the interface (the grouted borehole's stiffness, not the
// wall's), and the wall it ends with carries it with the head's moment.
TEST(PaliCinematiche, MicropaloParetaCresciutaRifaIlMomento)
{
    // Head shears of a micropile (daN) under 50 000 daN: the kinematic
    // moment alone grows the wall from 8 to 11 mm, the head's fixing moment
    // of these shears adds to other sections; the walls the check ends with.
    const struct {
        double H, t;
    } casi[] = {{0, 11}, {500, 11}, {1000, 11}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "H " << c.H);
        const auto con = CapoMicropaliCinematichePCN(true, 200000, 4 * c.H, 12);
        const auto& m = con.Ris.pali.micropalo;
        ASSERT_TRUE(m.slu.eseguita) << con.Ris.pali.messaggio;
        EXPECT_DOUBLE_EQ(m.slu.t, c.t);
        EXPECT_GE(m.slu.CoeffSicPreFle, 1);
        EXPECT_NEAR(con.Ris.pali.cinematiche.Mmax, MkMicropalo, 0.01);
        // The actions kept for the report carry the moment of that wall.
        const auto& lungo = con.Ris.pali.sezione.lungo[FamSluA1];
        ASSERT_EQ(lungo.size(), 1u);
        const auto senza = CapoMicropaliCinematichePCN(false, 200000, 4 * c.H, 12);
        const auto& a = senza.Ris.pali.sezione.lungo[FamSluA1][0][7];
        const auto& b = lungo[0][7];
        EXPECT_NEAR(std::hypot(b.Mx, b.My) - std::hypot(a.Mx, a.My), MkMicropalo, 0.05);
    }
}

// The interfaces' moments in the pile record, apart from the actions; a
// record written before (nothing there) and a damaged count read as not
// stored.
TEST(PaliCinematiche, MomentiDelleInterfacceNelRecord)
{
    const auto con = CapoPaliCinematichePCN(true);
    std::vector<uint8_t> b(checkdata::plinto::DimBlocco, 0);
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b.data(), con);
    ScriviRisultatiPlintoAggiunti(b.data(), con);
    const auto r = LeggiCinematichePalo(b.data());
    ASSERT_TRUE(r.tenuto);
    ASSERT_TRUE(r.slu.eseguita);
    EXPECT_FALSE(r.sld.eseguita);
    EXPECT_FLOAT_EQ(r.slu.amax, 0.3f);
    ASSERT_EQ(r.slu.interfacce.size(), 1u);
    EXPECT_FLOAT_EQ(r.slu.interfacce[0].z, 700);
    EXPECT_NEAR(r.slu.interfacce[0].M, MkRif, 1e-6 * MkRif);
    EXPECT_NEAR(r.slu.interfacce[0].tauC, 0.432, 1e-6);
    EXPECT_NEAR(r.slu.interfacce[0].rapportoVs, 1.946657, 1e-6);
    // The actions along the pile still hold the moment added.
    EXPECT_EQ(b[ris_plinto::Inizio + ris_plinto::palo::ConsideroAzCinematich], 1);

    // Written without the kinematic actions: nothing kept.
    std::vector<uint8_t> s(checkdata::plinto::DimBlocco, 0);
    s[0] = 1;
    const auto senza = CapoPaliCinematichePCN(false);
    ScriviRisultatiPlintoSuPali(s.data(), senza);
    ScriviRisultatiPlintoAggiunti(s.data(), senza);
    EXPECT_FALSE(LeggiCinematichePalo(s.data()).tenuto);

    // A record written before: zeros there.
    namespace K = ris_plinto::palo::cinematiche;
    auto vecchio = b;
    std::fill(vecchio.begin() + ris_plinto::Inizio + K::Tenuto, vecchio.begin() + ris_plinto::Inizio + K::Fine,
              uint8_t{0});
    EXPECT_FALSE(LeggiCinematichePalo(vecchio.data()).tenuto);
    // A damaged count or figure.
    auto guasto = b;
    guasto[ris_plinto::Inizio + K::Slu + K::S_Numero] = 200;
    EXPECT_FALSE(LeggiCinematichePalo(guasto.data()).tenuto);
    guasto = b;
    const float nan = std::nanf("");
    std::memcpy(guasto.data() + ris_plinto::Inizio + K::Slu + K::S_Interfacce + K::I_M, &nan, sizeof nan);
    EXPECT_FALSE(LeggiCinematichePalo(guasto.data()).tenuto);
    // With the damage-limit set (amax 0.15 g) its own series: τc and the
    // moment halve.
    const auto sld = CapoPaliCinematichePCN(true, 0.15);
    std::vector<uint8_t> d(checkdata::plinto::DimBlocco, 0);
    d[0] = 1;
    ScriviRisultatiPlintoSuPali(d.data(), sld);
    ScriviRisultatiPlintoAggiunti(d.data(), sld);
    const auto rs = LeggiCinematichePalo(d.data());
    ASSERT_TRUE(rs.tenuto);
    ASSERT_TRUE(rs.sld.eseguita);
    EXPECT_FLOAT_EQ(rs.sld.amax, 0.15f);
    ASSERT_EQ(rs.sld.interfacce.size(), 1u);
    EXPECT_FLOAT_EQ(rs.sld.interfacce[0].z, 700);
    EXPECT_NEAR(rs.sld.interfacce[0].M, 1004275.85, 1e-6 * 1004275.85);
    EXPECT_NEAR(rs.sld.interfacce[0].tauC, 0.216, 1e-6);
    EXPECT_NEAR(rs.slu.interfacce.at(0).M, MkRif, 1e-6 * MkRif);
    // The micropile rows stop where the interfaces start.
    static_assert(K::Tenuto == ris_plinto::palo::microp::Fine);
}

// The kinematic push on the head (riferimenti/pali_cinematiche_testa.py):
// D 60, L 1000, Ep 314 000 daN/cm², ag 0.25 g, Kh 0.5 daN/cm³ gives the
// denominator 0.998498184, T 5 000 daN → Ph 2 611.240925 daN, MomPh
// 326 405.115583 daN·cm; a head shear of either sign pushes the same way
// (T −2 000 → 1 044.496370); with Kh 400 the denominator is −0.201452743:
// outside the expression's range, no push (never a negative or infinite
// one).
TEST(PaliCinematiche, SpintaInTestaNelCampoEFuori)
{
    struct Caso {
        double T, Kh;
        bool valida;
        double den, Ph, M;
    };
    const Caso casi[] = {
        {5000, 0.5, true, 0.998498184, 2611.240925, 326405.115583},
        {-2000, 0.5, true, 0.998498184, 1044.496370, 130562.046233},
        {0, 0.5, true, 0.998498184, 0, 0},
        {5000, 400, false, -0.201452743, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "T " << c.T << " Kh " << c.Kh);
        const auto f = ForzaCinematicaTestaPalo(c.T, 60, 1000, c.Kh, 314000, 0.25, 1.0);
        EXPECT_EQ(f.valida, c.valida);
        EXPECT_NEAR(f.denominatore, c.den, 1e-9);
        EXPECT_NEAR(f.Ph, c.Ph, 1e-6);
        EXPECT_NEAR(f.MomPh, c.M, 1e-5);
        EXPECT_GE(f.Ph, 0);
    }
    // No shaft stiffness: nothing.
    EXPECT_FALSE(ForzaCinematicaTestaPalo(5000, 60, 1000, 0.5, 0, 0.25, 1.0).valida);
}

// The head push against the head shear it comes from: whatever the units,
// Ph/T = Kh·D·L⁴/(288·EJ·den) = (L/λ)⁴/(72·den), the sway y = T·L³/(12·EJ)/den
// being that of a beam with no soil over its whole length. For the cap of
// the tests (D 60, L 1500, Kh 2, Ep 300 000: λ 282.4189) the push is 11.2921
// times the head shear on a sway of 15.0561 cm, where the Winkler solution
// of the same pile, its head held by the cap, sways 0.295070 cm and the
// soil over the top L/16 pushes back 0.32 T; the grouted micropile (D 20,
// L 1200, Ec 300 000) would take 172.9735 times its shear on a sway of
// 129.7302 cm. Reported beside the checks, never added to the head actions
// (riferimenti/pali_cinematiche_testa.py).
TEST(PaliCinematiche, SpintaInTestaControIlTaglio)
{
    struct Caso {
        double T, D, L;
        double den, rapporto, y, lambda;
    };
    const Caso casi[] = {
        {10000, 60, 1500, 0.978779341, 11.2921, 15.0561, 282.4189},
        {1500, 20, 1200, 0.706646, 172.9735, 129.7302, 123.8947},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.D);
        const auto f = ForzaCinematicaTestaPalo(c.T, c.D, c.L, 2, 300000, 0.3, 1.0);
        ASSERT_TRUE(f.valida);
        EXPECT_NEAR(f.denominatore, c.den, 1e-6);
        EXPECT_NEAR(f.Ph / c.T, c.rapporto, 1e-4);
        EXPECT_NEAR(f.Ph / (c.L / 16 * 2.0 / 3.0 * c.D * 2), c.y, 1e-4);
        // The same pile on the Winkler springs, head held: its sway is a
        // fiftieth of the expression's, and the cap's shear is balanced.
        Tvett z{}, N{}, M{}, T{}, rot{}, y{};
        double lambda = 0;
        SollecitazioniPaloWinkler(true, 10, z, 300000, c.D, c.L, 0, c.T, 0, 2.0, N, M, T, rot, y, lambda);
        EXPECT_NEAR(lambda, c.lambda, 1e-4);
        EXPECT_NEAR(y[1], c.T / (2.0 * c.D * lambda), 1e-3 * y[1]);
        EXPECT_GT(f.Ph / (c.L / 16 * 2.0 / 3.0 * c.D * 2), 40 * y[1]);
    }
    const double y0 = 10000 / (2.0 * 60 * 282.4189);
    EXPECT_NEAR(y0, 0.295070, 1e-6);
}

// The run keeps the head push of each ultimate combination and its state:
// computed where the kinematic actions are asked, nothing where they are
// not; out of range its figures stay 0 and the denominator says why.
TEST(PaliCinematiche, SpintaInTestaNelRecord)
{
    namespace K = ris_plinto::palo::testa_cinematica;
    const auto con = CapoPaliCinematichePCN(true);
    ASSERT_TRUE(con.Ris.pali.cinematicheTesta);
    std::vector<uint8_t> b(checkdata::plinto::DimBlocco, 0);
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b.data(), con);
    ScriviRisultatiPlintoAggiunti(b.data(), con);
    const uint8_t* R = b.data() + ris_plinto::Inizio;
    float den = 0, phx = 0, mphx = 0;
    std::memcpy(&den, R + K::Denominatore, sizeof den);
    std::memcpy(&phx, R + ris_plinto::palo::PhX, sizeof phx);
    std::memcpy(&mphx, R + ris_plinto::palo::MomPhX, sizeof mphx);
    // Kh 2, D 60, L 1500, Ep 300 000: 0.978779341; the first combination's
    // pile shear 40 000 / 4 = 10 000 daN along X → PhX 112 920.5138 daN,
    // the second's 30 000 / 4 = 7 500 along Y → PhY 84 690.3853 (the
    // fixture's ag 0: no head moment).
    EXPECT_NEAR(den, 0.978779341, 1e-6);
    EXPECT_EQ(R[K::Stato], K::Calcolata);
    EXPECT_NEAR(phx, 112920.5138, 0.05);
    EXPECT_EQ(mphx, 0);
    float phy2 = 0;
    std::memcpy(&phy2, R + ris_plinto::palo::PhY + 4, sizeof phy2);
    EXPECT_NEAR(phy2, 84690.3853, 0.05);
    // A soil far stiffer than the shaft (Kh 400): out of range, no figure.
    auto datiRigido = con.Dati;
    datiRigido.pali.Kh = 400;
    TCalcoloPlintoRun rigido;
    rigido.Dati = datiRigido;
    rigido.Ris = CalcoloPlinto(datiRigido);
    ASSERT_TRUE(rigido.Ris.pali.cinematicheTesta);
    EXPECT_TRUE(rigido.Ris.pali.cinematicheTestaFuoriCampo);
    std::vector<uint8_t> g(checkdata::plinto::DimBlocco, 0);
    g[0] = 1;
    ScriviRisultatiPlintoSuPali(g.data(), rigido);
    ScriviRisultatiPlintoAggiunti(g.data(), rigido);
    const uint8_t* G = g.data() + ris_plinto::Inizio;
    EXPECT_EQ(G[K::Stato], K::FuoriCampo);
    std::memcpy(&den, G + K::Denominatore, sizeof den);
    EXPECT_LT(den, 0);
    for (const std::size_t o : {ris_plinto::palo::PhX, ris_plinto::palo::PhY, ris_plinto::palo::MomPhX,
                                ris_plinto::palo::MomPhY}) {
        float v = 1;
        std::memcpy(&v, G + o, sizeof v);
        EXPECT_EQ(v, 0);
    }
    const auto senza = CapoPaliCinematichePCN(false);
    std::vector<uint8_t> s(checkdata::plinto::DimBlocco, 0);
    s[0] = 1;
    ScriviRisultatiPlintoSuPali(s.data(), senza);
    ScriviRisultatiPlintoAggiunti(s.data(), senza);
    EXPECT_EQ(s[ris_plinto::Inizio + K::Stato], K::NonCalcolata);
}

// The casing's length with its anchorage into the cap
// (riferimenti/pali_cinematiche_testa.py): L + max(Hfond − 20,
// trunc(41·Ø/10)); the run keeps it in the record (cap 100 cm, micropile
// 1200 cm, no anchorage bars given: 1280).
TEST(PaliCinematiche, LunghezzaCamiciaConAncoraggio)
{
    struct Caso {
        double L, H;
        int fi;
        double atteso;
    };
    for (const auto& c : {Caso{1200, 60, 12, 1249}, Caso{1200, 100, 12, 1280}, Caso{900, 80, 16, 965},
                          Caso{900, 10, 0, 900}})
        EXPECT_DOUBLE_EQ(LunghezzaCamiciaMicropalo(c.L, c.H, c.fi), c.atteso) << c.L << " " << c.H << " " << c.fi;
    const auto run = CapoMicropaliCinematichePCN(false, 40000, 0, 12);
    ASSERT_TRUE(run.Ris.pali.micropalo.eseguita);
    EXPECT_DOUBLE_EQ(run.Ris.pali.micropalo.LunghCamicia, 1280);
    std::vector<uint8_t> b(checkdata::plinto::DimBlocco, 0);
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b.data(), run);
    ScriviRisultatiPlintoAggiunti(b.data(), run);
    namespace C = ris_plinto::palo::camicia;
    const uint8_t* R = b.data() + ris_plinto::Inizio;
    EXPECT_EQ(R[C::Tenuto], 1);
    float lc = 0;
    std::memcpy(&lc, R + C::LunghCamicia, sizeof lc);
    EXPECT_FLOAT_EQ(lc, 1280);
}
