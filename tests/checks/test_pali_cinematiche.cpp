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

#include <cmath>
#include <cstring>
#include <vector>

#include "checkdata/UStruttureDatiVerifiche.h"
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

TCalcoloPlintoRun CapoPaliCinematichePCN(bool cinematiche)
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
    p.metodo = 0;
    p.tipoPalo = 0;
    p.profFondazione = 100;
    p.D = 60;
    p.L = 1500;
    DueStratiPCN(p.strati, p.numStrati, 150, 600);
    d.pali.fattori.Approccio = 2;
    d.pali.fattori.GammaR3 = {1.35f, 1.15f, 1.30f, 1.25f};
    d.pali.approccio2 = true;
    d.pali.profili = 1;
    d.pali.CsCaricoLimiteVertPali = 1;
    d.pali.Gt = 100;
    d.pali.nu = 0.3;
    d.pali.Ecls = 300000;
    d.pali.My = 2.0e6;
    d.pali.progettaSezione = true;
    d.pali.Kh = 2;
    d.pali.numSezioni = 12;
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
            if (k == 6 && Ma > 0)
                EXPECT_NEAR(a[c][k].Mx * b[c][k].My, a[c][k].My * b[c][k].Mx, 1e-6 * Ma * Mb);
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
