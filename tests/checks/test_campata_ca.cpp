// Member check of RC beam spans: required steel, bars per face, the check
// with the bars, stirrups of three zones for shear and torsion, capacity
// design, into the span's check record. Reference figures: riferimenti/campata_ca.py.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "checks/existing/UTaglioEsistenti.h"
#include "checks/members/UDuttilitaCampataCA.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/strengthening/UPilastriRinforzati.h"

using namespace checks;
using checkdata::TCampata;
using checkdata::TCampataPreFleSLU;
using checkdata::TCampataTaglioSLU;

namespace {

// 30 x 50 cm, d = 46 cm, C25/30, B450C, clear length 600 cm, a section every
// 75 cm; M(x) = -180 (1 - u) - 220 u + 4·340 u (1 - u) kNm, V = dM/dx, seven
// more combinations scaled down by eighths.
TDatiCampataCA CampataDiProva()
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 600;
    const double Mi = -18e5, Mf = -22e5, M0 = 34e5, L = 600;
    for (int i = 0; i < 9; ++i) {
        const double x = 75.0 * i, u = x / L;
        const double M = Mi * (1 - u) + Mf * u + 4 * M0 * u * (1 - u);
        const double V = (Mf - Mi) / L + 4 * M0 * (1 - 2 * u) / L;
        in.Ascisse.push_back(float(x));
        checkdata::TListaCarichiSezione l;
        for (int j = 0; j < 8; ++j) {
            const double a = 1.0 - 0.125 * j;
            l.push_back({0, float(a * M), 0, 0, float(a * V), 0, 0, 0});
        }
        in.Carichi.push_back(l);
    }
    return in;
}

// A span of one zone loaded by a constant shear V (daN) and torsion T (daN·cm).
TDatiCampataCA TrattoUniforme(float V, float T)
{
    TDatiCampataCA in = CampataDiProva();
    for (auto& l : in.Carichi)
        for (auto& c : l)
            c.V1 = V, c.T = T;
    return in;
}

float Zona(const TCampataTaglioSLU& t, int z, std::size_t off)
{
    return t.Get<float>(TCampataTaglioSLU::Staffe + 4 + 212 * std::size_t(z) + off);
}

} // namespace

TEST(CampataCA, ArmaturaRichiestaBarrePerFacciaEVerifica)
{
    const auto in = CampataDiProva();
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
    EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_OK);
    EXPECT_TRUE(out.Progetto);
    // NTC 2018 (4.1.45): 0.26·2.565/450·30·46 = 2.0451 cm².
    EXPECT_NEAR(out.AsMin, 2.0451, 1e-4);
    // riferimenti/campata_ca.py, the bisection on a 4000-strip section.
    const struct {
        std::size_t k;
        double inf, sup;
    } attese[] = {{0, 2.0451, 11.0032}, {4, 8.3837, 2.0451}, {8, 2.0451, 13.8280}};
    for (const auto& a : attese) {
        SCOPED_TRACE(a.k);
        EXPECT_NEAR(out.Sezioni[a.k].AsInfRichiesta, a.inf, 0.003 * a.inf);
        EXPECT_NEAR(out.Sezioni[a.k].AsSupRichiesta, a.sup, 0.003 * a.sup);
    }
    // One diameter per face: bottom D14, top D16, counts from the need.
    EXPECT_FLOAT_EQ(out.DiamInf, 14);
    EXPECT_FLOAT_EQ(out.DiamSup, 16);
    const int nInf[] = {2, 2, 3, 5, 6, 5, 2, 2, 2}, nSup[] = {6, 2, 2, 2, 2, 2, 2, 2, 7};
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(out.Sezioni[k].NInf, nInf[k]) << k;
        EXPECT_EQ(out.Sezioni[k].NSup, nSup[k]) << k;
    }
    EXPECT_FALSE(out.FerriNonContenuti);
    EXPECT_NEAR(out.CoeffFlessione, 1.02789, 0.005 * 1.02789);

    // The block: start, middle, end entries and the end resisting moments.
    const auto pf = cam->Mat_CA.PreFle(0);
    EXPECT_TRUE(pf.Bool(TCampataPreFleSLU::Eseguita));
    EXPECT_TRUE(pf.EsitoVerifiche());
    EXPECT_FLOAT_EQ(pf.Get<float>(TCampataPreFleSLU::Xpos + 4), 300);
    EXPECT_NEAR(out.Momenti.InizioSup, 1973827.8, 0.005 * 1973827.8);
    EXPECT_NEAR(out.Momenti.FineSup, 2261367.9, 0.005 * 2261367.9);
    EXPECT_NEAR(out.Momenti.InizioInf, 537971.4, 0.005 * 537971.4);
    EXPECT_EQ(cam->Mat_CA.V().Get<float>(checkdata::TCampata_Mat_CA::MomResEstrmiTrave + 12), out.Momenti.FineSup);

    // Stirrups of the three zones (two legs D8): 180, 220 (the minimum
    // 1.5 b mm²/m governs), 170 mm.
    const float passi[] = {180, 220, 170};
    const double rapporti[] = {1.02816, 1.54224, 1.02643};
    const auto t = cam->Mat_CA.Taglio(0);
    for (int z = 0; z < 3; ++z) {
        SCOPED_TRACE(z);
        EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Diam, 8);
        EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Passo, passi[z]);
        EXPECT_NEAR(out.Zone[std::size_t(z)].CoeffTaglio, rapporti[z], 1e-4 * rapporti[z]);
        EXPECT_FLOAT_EQ(Zona(t, z, 0), passi[z]);
        EXPECT_NEAR(Zona(t, z, 178), 2.5, 1e-6);
    }
    EXPECT_FLOAT_EQ(Zona(t, 1, 4), 4500); // end of the middle zone, mm
    // The designed zones store their real smallest ratio, never 0.
    EXPECT_NEAR(t.Get<float>(9), 1.02643, 1e-4); // CoefSicTaglio
    EXPECT_TRUE(t.EsitoVerifiche());

    // Given bars 3 D20 a face: the end section fails at 0.71879.
    auto dati = in;
    dati.Inferiori = {3, 20};
    dati.Superiori = {3, 20};
    EXPECT_FALSE(VerificaCampataCA(dati, *cam, out));
    EXPECT_FALSE(out.Progetto);
    EXPECT_NEAR(out.CoeffFlessione, 0.71879, 0.005 * 0.71879);
    EXPECT_NEAR(out.Sezioni[8].Coeff, 0.71879, 0.005 * 0.71879);
    EXPECT_EQ(cam->Mat_CA.PreFle(0).CodiceSlu(1), CodiceSluNonVerificata);
    EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_KO);

    // Given bars strong enough for light loads but below the least steel of
    // 2.0451 cm² on a tensioned face (2 D10 = 1.5708 cm²) fail; 2 D12
    // (2.2619 cm²) pass (riferimenti/campata_ca.py).
    auto leggera = in;
    for (auto& l : leggera.Carichi)
        for (auto& cs : l)
            cs.M1 *= 0.02f;
    leggera.Inferiori = {2, 10};
    leggera.Superiori = {2, 12};
    EXPECT_FALSE(VerificaCampataCA(leggera, *cam, out));
    EXPECT_GT(out.CoeffFlessione, 1.0);
    EXPECT_NE(out.Messaggio.find("minimo di normativa"), std::string::npos) << out.Messaggio;
    leggera.Inferiori = {2, 12};
    EXPECT_TRUE(VerificaCampataCA(leggera, *cam, out)) << out.Messaggio;
}

TEST(CampataCA, StaffeTaglioTorsioneEBielle)
{
    // One-zone figures (riferimenti/campata_ca.py), V in daN and T in daN·cm.
    const struct {
        float V, T;
        float passo;   // 0: the strut crushes
        double cot, rapporto, al;
    } casi[] = {
        {35000, 0, 90, 1.9651, 1.01600, 0},
        {50000, 0, 0, 0, 0, 0},
        {12000, 200000, 180, 2.5, 1.03370, 9.3406},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.V);
        const auto in = TrattoUniforme(c.V, c.T);
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        const bool ok = VerificaCampataCA(in, *cam, out);
        const auto& z = out.Zone[0];
        const auto t = cam->Mat_CA.Taglio(0);
        if (c.passo == 0) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(z.Codice, CodiceBielleSchiacciate);
            EXPECT_LT(z.CoeffTaglio, 1.0f);
            EXPECT_EQ(t.B(TCampataTaglioSLU::EsitoVerificaTaglio), CodiceBielleSchiacciate);
            EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_KO);
            continue;
        }
        EXPECT_TRUE(ok) << out.Messaggio;
        EXPECT_FLOAT_EQ(z.Passo, c.passo);
        EXPECT_NEAR(z.CotTeta, c.cot, 1e-3);
        EXPECT_NEAR(z.CoeffTaglio, c.rapporto, 1e-4 * c.rapporto);
        EXPECT_NEAR(z.AlTorsione, c.al, 1e-3);
        EXPECT_NEAR(Zona(t, 0, 65), c.T * 100, 1e-3 * (c.T * 100 + 1)); // MtSd, N·mm
        if (c.T > 0) {
            EXPECT_NEAR(z.CoeffTorsione, c.rapporto, 1e-4 * c.rapporto);
        } else {
            EXPECT_EQ(z.CoeffTorsione, RapportoDomandaNulla);
        }
        // The torsion switch off: the torsion is not counted.
        if (c.T > 0) {
            auto senza = in;
            senza.Torsione = false;
            VerificaCampataCA(senza, *cam, out);
            EXPECT_EQ(out.Zone[0].TEd, 0.0f);
            EXPECT_EQ(out.Zone[0].AlTorsione, 0.0f);
        }
    }
}

TEST(CampataCA, TaglioDaGerarchiaConIMomentiResistentiDelleBarre)
{
    // Class B, gravity load 100 daN/cm: VEd = 1.1·max(MR+ start + MR- end,
    // MR- start + MR+ end)/600 + 100 |300 - x| = 5 132.12 daN + gravity;
    // the end zones are critical (s <= d/4 = 115 mm) but the shear needs less.
    auto in = CampataDiProva();
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    in.CaricoGravita = 100;
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_TRUE(VerificaCampataCA(in, *cam, out)) << out.Messaggio;
    EXPECT_NEAR(out.GammaRd, 1.1, 1e-6);
    EXPECT_NEAR(out.VGerarchiaSisma, 5132.12, 0.005 * 5132.12);
    EXPECT_NEAR(out.Zone[0].VEd, 5132.12 + 30000, 0.005 * 35132.12);
    EXPECT_NEAR(out.Zone[1].VEd, 5132.12 + 15000, 0.005 * 20132.12);
    // ref: 90, 200, 90 mm, ratios 1.01218, 1.01120, 1.01218.
    const float passi[] = {90, 200, 90};
    const double rapporti[] = {1.01218, 1.01120, 1.01218};
    for (int z = 0; z < 3; ++z) {
        EXPECT_FLOAT_EQ(out.Zone[std::size_t(z)].Passo, passi[z]) << z;
        EXPECT_NEAR(out.Zone[std::size_t(z)].CoeffTaglio, rapporti[z], 0.005 * rapporti[z]) << z;
    }

    // The shear check alone reads the resisting moments from the record.
    TEsitoCampataCA solo;
    solo.DiamInf = out.DiamInf, solo.DiamSup = out.DiamSup;
    EXPECT_TRUE(VerificaTaglioTorsioneCampataCA(in, *cam, solo));
    EXPECT_NEAR(solo.VGerarchiaSisma, out.VGerarchiaSisma, 1e-3);
    EXPECT_FLOAT_EQ(solo.Zone[0].Passo, out.Zone[0].Passo);

    // Not at the damage state: no capacity design, the SLD block filled.
    in.StatoLimite = 1;
    EXPECT_TRUE(VerificaCampataCA(in, *cam, out));
    EXPECT_EQ(out.VGerarchiaSisma, 0.0f);
    EXPECT_TRUE(cam->Mat_CA.Taglio(2).Bool(TCampataTaglioSLU::Eseguita));
}

TEST(CampataCA, TaglioDaGerarchiaLimitatoAlTaglioElastico)
{
    // riferimenti/limita_taglio_elastico.py: the capacity shear of the
    // zones (35 132.12, 20 132.12, 35 132.12 daN) cut to the elastic end
    // shears, never below the envelope's (22 000, 12 000, 23 333.33).
    auto in = CampataDiProva();
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    in.CaricoGravita = 100;
    struct Caso {
        std::array<float, 2> elastico;
        std::array<double, 3> VEd;
    };
    const Caso casi[] = {
        {{28000, 30000}, {28000, 20132.12, 30000}},    // cut at both ends, the middle under both
        {{40000, 40000}, {35132.12, 20132.12, 35132.12}}, // the elastic shear above: unchanged
        {{15000, 15000}, {22000, 15000, 23333.33}},    // below the envelope: the envelope's
        {{-1, -1}, {35132.12, 20132.12, 35132.12}},    // none given
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.elastico[0]);
        in.TaglioElasticoEstremi = c.elastico;
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        EXPECT_NEAR(out.VGerarchiaSisma, 5132.12, 0.005 * 5132.12);
        for (std::size_t z = 0; z < 3; ++z)
            EXPECT_NEAR(out.Zone[z].VEd, c.VEd[z], 0.005 * c.VEd[z]) << z;
    }
}

// Bars a beam line laid with two diameters on a face (the top face's 2 Ø14
// and, from the next span, 2 Ø20 at both supports): the check counts 4 Ø14
// there, the ends' resisting moments and the capacity shear take the steel
// laid. riferimenti/campata_ca.py ("laid", "counted").
TEST(CampataCA, MomentiResistentiDegliEstremiDalleBarrePosate)
{
    auto in = CampataDiProva();
    for (auto& l : in.Carichi)
        for (auto& c : l)
            c.M1 *= 0.1f, c.V1 *= 0.1f;
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    in.Inferiori = {2, 14};
    in.Superiori = {2, 14};
    const float a14 = static_cast<float>(std::numbers::pi * 14 * 14 / 400);
    const float a20 = static_cast<float>(std::numbers::pi * 20 * 20 / 400);
    for (std::size_t k = 0; k < 9; ++k)
        in.FerriSezioni.push_back({2, k == 0 || k == 8 ? 4 : 2});
    struct Caso {
        bool posate;
        double sup, inf, vg;
    };
    const Caso casi[] = {
        {false, 1044576.8, 537844.7, 2901.11},
        {true, 1560089.1, 537930.5, 3846.37},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.posate);
        in.AreeSezioni.clear();
        if (c.posate)
            for (std::size_t k = 0; k < 9; ++k)
                in.AreeSezioni.push_back({2 * a14, k == 0 || k == 8 ? 2 * a14 + 2 * a20 : 2 * a14});
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        EXPECT_FLOAT_EQ(out.DiamSup, 14);
        EXPECT_NEAR(out.Momenti.InizioSup, c.sup, 0.005 * c.sup);
        EXPECT_NEAR(out.Momenti.FineSup, c.sup, 0.005 * c.sup);
        EXPECT_NEAR(out.Momenti.InizioInf, c.inf, 0.005 * c.inf);
        EXPECT_NEAR(out.Momenti.FineInf, c.inf, 0.005 * c.inf);
        EXPECT_NEAR(out.VGerarchiaSisma, c.vg, 0.005 * c.vg);
        EXPECT_EQ(cam->Mat_CA.V().Get<float>(checkdata::TCampata_Mat_CA::MomResEstrmiTrave + 4), out.Momenti.InizioSup);
    }
    // An area below the counted bars' (none is laid there) leaves the counts.
    in.AreeSezioni.assign(9, {1.0f, 1.0f});
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    EXPECT_NEAR(out.Momenti.InizioSup, 1044576.8, 0.005 * 1044576.8);
}

TEST(CampataCA, DatiNonValidiDannoUnCodiceEUnMessaggio)
{
    auto in = CampataDiProva();
    in.Copriferro = 30; // the bars' axes outside the 50 cm depth's half
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_NE(out.Messaggio.find("esterno"), std::string::npos) << out.Messaggio;
    EXPECT_EQ(cam->Mat_CA.PreFle(0).CodiceSlu(0), CodiceDatiNonCorretti);
    EXPECT_FALSE(cam->Mat_CA.PreFle(0).EsitoVerifiche());
    EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_KO);

    in = CampataDiProva();
    in.Carichi[4][0].V1 = std::nanf("");
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_NE(out.Messaggio.find("non numerici"), std::string::npos) << out.Messaggio;
    EXPECT_FALSE(VerificaTaglioTorsioneCampataCA(in, *cam, out));
    EXPECT_EQ(cam->EsitoVerifica, checkdata::EV_KO);

    in = CampataDiProva();
    in.DiamStaffe = 8; // given stirrups without a spacing
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_NE(out.Messaggio.find("passo"), std::string::npos) << out.Messaggio;

    in = CampataDiProva();
    in.B = 0;
    EXPECT_FALSE(VerificaCampataCA(in, *cam, out));
    EXPECT_NE(out.Messaggio.find("senza area"), std::string::npos) << out.Messaggio;
}

namespace {

// A span of three sections under one moment M (daN·cm, positive with the
// bottom in tension) with given bars: bottom `inf`, top `sup`, axes 4 cm
// from the faces; a web bw x 60 under a flange bf x hf (bf 0: a rectangle).
TDatiCampataCA CampataConAla(float bw, float bf, float hf, TFerriFacciaCA inf, TFerriFacciaCA sup, float M)
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.B = bw;
    in.H = 60;
    in.Copriferro = 4;
    in.BAla = bf;
    in.HAla = hf;
    in.Inferiori = inf;
    in.Superiori = sup;
    in.Luce = 600;
    in.Ascisse = {0, 300, 600};
    for (int k = 0; k < 3; ++k)
        in.Carichi.push_back({{0, M, 0, 0, 0, 0, 0, 0}});
    return in;
}

} // namespace

TEST(CampataCA, TraveATMomentoResistenteConAlaCompressaETesa)
{
    // riferimenti/campata_ala.py: A the neutral axis in the flange (x = 3.7
    // cm of 12), B below it (x = 16.0 cm of 10); B's 8 D24 take two layers
    // (7 + 1, the second 4.8 cm further in).
    const struct {
        const char* nome;
        float bw, bf, hf;
        TFerriFacciaCA inf, sup;
        double positivo, anima, negativo;
    } casi[] = {{"A", 30, 120, 12, {4, 20}, {2, 14}, 2682291.8, 2538843.6, 658450.5},
                {"B", 40, 80, 10, {8, 24}, {2, 14}, 7029354.8, 6275083.4, 754835.0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto verifica = [&](float bf, float M) {
            auto cam = std::make_unique<TCampata>();
            TEsitoCampataCA out;
            VerificaCampataCA(CampataConAla(c.bw, bf, c.hf, c.inf, c.sup, M), *cam, out);
            EXPECT_EQ(out.EsitoSezione, 0) << out.Messaggio;
            EXPECT_FALSE(out.Progetto);
            return out.Sezioni.at(1).MRd;
        };
        EXPECT_NEAR(verifica(c.bf, 2.0e6f), c.positivo, 0.005 * c.positivo);
        EXPECT_NEAR(verifica(0, 2.0e6f), c.anima, 0.005 * c.anima);
        // Hogging: the flange in tension, the web's bottom compressed.
        EXPECT_NEAR(verifica(c.bf, -5.0e5f), c.negativo, 0.005 * c.negativo);
    }
}

TEST(CampataCA, LarghezzaEfficaceAla)
{
    // EN 1992-1-1 (5.7): l0 = 0.7 x 600 cm.
    EXPECT_FLOAT_EQ(LarghezzaEfficaceAla(30, 60, 2, 420), 138);
    EXPECT_FLOAT_EQ(LarghezzaEfficaceAla(30, 100, 1, 420), 92);
    EXPECT_FLOAT_EQ(LarghezzaEfficaceAla(30, 10, 2, 420), 50);
    EXPECT_FLOAT_EQ(LarghezzaEfficaceAla(30, 0, 2, 420), 30);
    EXPECT_FLOAT_EQ(LarghezzaEfficaceAla(30, 60, 2, 0), 30);
}

TEST(CampataCA, TraveAdAlaInferioreUnilatera)
{
    // An L whose flange lies at the bottom and on one side: in hogging its
    // flange is compressed, in sagging the web alone works; mirrored, it is
    // the tee of case A.
    auto in = CampataConAla(30, 120, 12, {2, 14}, {4, 20}, -2.0e6f);
    in.AlaInferiore = true;
    in.AlaUnilatera = true;
    auto cam = std::make_unique<TCampata>();
    TEsitoCampataCA out;
    VerificaCampataCA(in, *cam, out);
    EXPECT_NEAR(out.Sezioni.at(1).MRd, 2682291.8, 0.005 * 2682291.8);
}

// Given bars a layer cannot hold lie in further layers, each at its own
// depth: 30 x 50 cm, clear cover 3 cm, stirrups D8 (first layer's axes
// 4.8 cm from the faces), 9 D20 on the bottom face (6 + 3, the second
// layer's axes 8.8 cm up), 2 D20 on top, N = 0. References:
// riferimenti/strati_barre_campata.py (NTC 2018 4.1.2.3.4.2): 384.004 kNm
// layered; 398.756 kNm with every bar at the first layer's depth (the lever
// arm overstated); 292.356 kNm for 6 D20, one layer.
TEST(CampataCA, BarreInPiuStratiAlleLoroAltezze)
{
    TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.B = 30, in.H = 50, in.Copriferro = 4.8f;
    in.Luce = 600;
    for (int i = 0; i < 3; ++i) {
        in.Ascisse.push_back(300.0f * float(i));
        in.Carichi.push_back({{0, 2.5e6f, 0, 0, 0, 0, 0, 0}});
    }
    in.Superiori = {2, 20};
    const struct {
        int n;
        double MRd; // daN·cm
    } casi[] = {{9, 384.004 * 1e4}, {6, 292.356 * 1e4}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.n);
        in.Inferiori = {c.n, 20};
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
        ASSERT_EQ(out.Sezioni.size(), 3u);
        for (const auto& z : out.Sezioni)
            EXPECT_NEAR(z.MRd, c.MRd, 0.003 * c.MRd);
        // Not the one-depth figure of the nine bars.
        if (c.n == 9) {
            EXPECT_LT(out.Sezioni[1].MRd, 0.98 * 398.756 * 1e4);
        }
    }
}

// The shear takes its effective depth to the centroid of the bars in
// tension, laid in layers as the bending check lays them: 30 x 50 cm,
// clear cover 3 cm, stirrups D8 with two legs (the first layer's axes
// 4.8 cm from the faces), D20 bars, V = 200 kN in every zone, the moment's
// sign putting one face in tension. References:
// riferimenti/taglio_strati_campata.py (NTC 2018 4.1.2.3.5.2). Nine bars
// (6 + 3) give d = 43.8667 cm, fourteen (6 + 6 + 2) 42.3429 cm; the first
// layer's 45.2 cm overstated VRd by 3.04 % and 6.75 %. A face of one layer
// keeps d = H - Copriferro, and the layered face in compression is not the
// one the depth is measured to.
TEST(CampataCA, TaglioConBarreTeseInPiuStrati)
{
    auto campata = [](int nInf, int nSup, float passo, std::vector<float> momenti) {
        TDatiCampataCA in;
        in.Materiali.fcd = 0.85 * 250 / 1.5;
        in.Materiali.fyd = 4500 / 1.15;
        in.B = 30, in.H = 50, in.Copriferro = 4.8f;
        in.Luce = 600;
        for (int i = 0; i < 3; ++i) {
            in.Ascisse.push_back(300.0f * float(i));
            checkdata::TListaCarichiSezione l;
            for (float m : momenti)
                l.push_back({0, m, 0, 0, 2.0e4f, 0, 0, 0});
            in.Carichi.push_back(l);
        }
        in.Inferiori = {nInf, 20};
        in.Superiori = {nSup, 20};
        in.DiamStaffe = 8;
        in.Bracci = 2;
        in.PassiStaffe = {passo, passo, passo};
        return in;
    };
    const float piu = 2.0e6f, meno = -2.0e6f; // daN·cm
    const struct {
        const char* nome;
        int nInf, nSup;
        float passo;
        std::vector<float> momenti;
        double d, cot, VRd; // cm, -, kN
    } casi[] = {
        {"6 D20 tesi, uno strato", 6, 2, 150, {piu}, 45.2, 2.5, 266.713},
        {"9 D20 tesi, 6 + 3", 9, 2, 150, {piu}, 43.8667, 2.5, 258.845},
        {"14 D20 tesi, 6 + 6 + 2", 14, 2, 150, {piu}, 42.3429, 2.5, 249.854},
        {"9 D20 superiori tesi", 2, 9, 150, {meno}, 43.8667, 2.5, 258.845},
        {"9 D20 superiori compressi", 2, 9, 150, {piu}, 45.2, 2.5, 266.713},
        {"9 D20 superiori, momenti dei due segni", 2, 9, 150, {piu, meno}, 43.8667, 2.5, 258.845},
        {"9 D20 tesi, staffe a 60 mm", 9, 2, 60, {piu}, 43.8667, 1.49704, 387.501},
        {"6 D20 tesi, staffe a 60 mm", 6, 2, 60, {piu}, 45.2, 1.49704, 399.280},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto in = campata(c.nInf, c.nSup, c.passo, c.momenti);
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(in, *cam, out);
        ASSERT_EQ(out.EsitoSezione, 0) << out.Messaggio;
        const auto t = cam->Mat_CA.Taglio(0);
        for (int zi = 0; zi < 3; ++zi) {
            SCOPED_TRACE(zi);
            const auto& z = out.Zone[static_cast<std::size_t>(zi)];
            EXPECT_NEAR(z.d, c.d, 1e-4);
            EXPECT_NEAR(z.CotTeta, c.cot, 1e-4);
            EXPECT_NEAR(z.VRd / 100.0, c.VRd, 2e-3);            // daN -> kN
            EXPECT_NEAR(z.CoeffTaglio, c.VRd / 200.0, 1e-5);
            EXPECT_NEAR(Zona(t, zi, 28) / 1000.0, c.VRd, 2e-3); // the record's VRd, N
        }
        if (c.d == 45.2) {
            // One layer in tension: the depth to the first layer, as it ever was.
            EXPECT_EQ(out.Zone[0].d, in.H - in.Copriferro);
        }
    }
    // A face of one layer: the shear block does not hang on how many bars
    // the layer holds (the depth is the first layer's, byte for byte).
    auto blocco = [&](int nInf) {
        auto cam = std::make_unique<TCampata>();
        TEsitoCampataCA out;
        VerificaCampataCA(campata(nInf, 2, 150, {piu}), *cam, out);
        const auto t = cam->Mat_CA.Taglio(0);
        return std::vector<uint8_t>(t.data(), t.data() + TCampataTaglioSLU::Dimensione);
    };
    EXPECT_EQ(blocco(6), blocco(2));
    EXPECT_NE(blocco(9), blocco(6));
}

// The least distance of a face's bars from it: the first layer's axes for
// one layer, the centroid of the layers beyond (the bending check's own
// layout, riferimenti/taglio_strati_campata.py).
TEST(CampataCA, DistanzaBaricentroBarreDellaFaccia)
{
    TDatiCampataCA in;
    in.B = 30, in.H = 50, in.Copriferro = 4.8f;
    EXPECT_EQ(DistanzaBarreFacciaCampataCA(in, 6, 20, true), double(in.Copriferro));
    EXPECT_EQ(DistanzaBarreFacciaCampataCA(in, 0, 20, false), double(in.Copriferro));
    EXPECT_NEAR(DistanzaBarreFacciaCampataCA(in, 9, 20, true), 50 - 43.8667, 1e-4);
    EXPECT_NEAR(DistanzaBarreFacciaCampataCA(in, 14, 20, false), 50 - 42.3429, 1e-4);
}

// The strengthened span's shear routines (FRP strips, steel straps) take
// the zone's effective depth along h when the bars in tension are layered:
// with no strip and no strap the stirrups and strut of the plain check,
// 30 x 50 cm, D8/150 mm two legs, fcd 14.17, fyw 391.3 MPa, V 200 kN,
// d 43.8667 cm (9 D20 as 6 + 3): VRd 258.845 kN at cot 2.5; no depth given,
// h - c = 45.2 cm: 266.713 kN (riferimenti/taglio_strati_campata.py).
TEST(CampataCA, RinforziATaglioConLAltezzaUtileDegliStrati)
{
    const struct {
        double dY, VRd; // cm, kN
    } casi[] = {{43.8667, 258.845}, {0, 266.713}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.dY);
        TTaglioFRPIn f;
        f.Frp.Schema = 1;
        f.b = 30, f.h = 50, f.c = 4.8, f.dY = c.dY;
        f.fck = 250, f.fctm = 25.6, f.fcd = 0.85 * 250 / 1.5;
        f.DiamStaffe = 8, f.PassoStaffe = 15, f.fyw = 4500 / 1.15;
        f.BracciY = f.BracciZ = 2;
        f.VEdY = 2.0e4;
        const auto o = CalcolaTaglioRinforzoFRP(f);
        EXPECT_NEAR(o.Y.CotTheta, 2.5, 1e-9);
        EXPECT_NEAR(o.Y.VRd / 100.0, c.VRd, 2e-3);
        // The other direction keeps b - c.
        TTaglioFRPIn g = f;
        g.dY = 0;
        EXPECT_DOUBLE_EQ(o.Z.Vmax, CalcolaTaglioRinforzoFRP(g).Z.Vmax);

        TTaglioAcciaioColonnaIn a;
        a.b = 30, a.h = 50, a.c = 4.8, a.dY = c.dY;
        a.fcd = f.fcd;
        a.DiamStaffe = 8, a.PassoStaffe = 15, a.fyw = f.fyw;
        a.VEdY = 2.0e4;
        const auto s = VerificaTaglioAcciaioColonna(a);
        EXPECT_NEAR(s.Y.CotTheta, 2.5, 1e-9);
        EXPECT_NEAR(s.Y.VRd / 100.0, c.VRd, 2e-3);
    }
}

// The critical zone's detailing with the tension bars in layers (NTC 2018
// 7.4.6.2.1, class B): 30 x 50 cm, first layer's axes 4.8 cm, 9 D20 bottom
// (d 43.8667 cm), 2 D20 top (d 45.2 cm), D8 two legs; spacing at most d/4 =
// 109.667 mm (113 with the first layer's d), rho = As/(b d) = 0.0214851
// against rho' + 3.5/fyk = 0.0125522 (riferimenti/taglio_strati_campata.py).
TEST(CampataCA, DuttilitaConBarreTeseInPiuStrati)
{
    TDuttilitaCampataCA d;
    d.B = 30, d.H = 50, d.Copriferro = 4.8f;
    d.fcd = 0.85f * 250 / 1.5f, d.fyd = 4500 / 1.15f, d.fyk = 4500;
    d.AsInf = float(9 * std::numbers::pi * 2.0 * 2.0 / 4), d.AsSup = float(2 * std::numbers::pi * 2.0 * 2.0 / 4);
    d.dInf = 43.8667f, d.dSup = 45.2f, d.dZona = 43.8667f;
    d.DiamLongMin = 20, d.DiamStaffe = 8, d.Bracci = 2, d.Passo = 100;
    d.ClasseDuttilita = 2;
    d.q0 = {3.9f, 3.9f};
    d.T1 = {0.45f, 0.6f};
    d.TC = 0.5f;
    const auto e = VerificaDuttilitaCampataCA(d);
    EXPECT_NEAR(e.PassoMax, 109.667, 1e-3);
    EXPECT_NEAR(e.Rho, 0.0214851, 1e-6);
    EXPECT_NEAR(e.RhoMax, 0.0125522, 1e-6);
    EXPECT_TRUE(e.PassoOk);
    EXPECT_FALSE(e.RhoOk);
    // No depths given: the first layer's, as before.
    d.dInf = d.dSup = d.dZona = 0;
    EXPECT_NEAR(VerificaDuttilitaCampataCA(d).PassoMax, 113.0, 1e-3);
}
