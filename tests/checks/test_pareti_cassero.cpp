// Walls cast in formwork blocks: the cores of a section, a pier's bending
// on the voided section, its shear and axial-force limits, a lintel, bad
// block data, against riferimenti/pareti_cassero.py (NTC 2018 §4.1.2.3.4,
// §4.1.2.3.5, §7.4.4.5.2.1, §7.4.6.2.4, EN 1992-1-1 6.1); and the
// walls-on-raft example built of blocks through the wall check.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

float SingleCaT(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

// The script's block: module 450, cores 150, width 300, deduction 50,
// course 250, web openings 60 x 80, two bars a core, φv 12..16, φh 8..10.
vantor2::TBloccoCassero BloccoCaT()
{
    vantor2::TBloccoCassero b;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 450;
    b.T = 300;
    b.I = 50;
    b.S = 250;
    b.IsoLung = 150;
    b.a = 60;
    b.b = 80;
    b.Barre = 2;
    b.FiVertMin = 12;
    b.FiVertMax = 16;
    b.FiOrizMin = 8;
    b.FiOrizMax = 10;
    return b;
}

TGeometriaBloccoCassero GeoCaT(const vantor2::TBloccoCassero& b = BloccoCaT())
{
    TGeometriaBloccoCassero g;
    EXPECT_EQ(GeometriaBloccoCassero(b, g), 0);
    return g;
}

// C25/30, B450C; a dissipative wall of class B under the 2018 rules, q 3.
TDatiMaschioCassero MaschioCaT(double Lw = 270)
{
    TDatiMaschioCassero d;
    d.Blocco = GeoCaT();
    d.Lw = Lw;
    d.Da = 0;
    d.A = Lw;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.0e6;
    d.EpsUd = 0.0675;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.q = 3;
    return d;
}

TSollSezionePareteCA SollCaT(double N, double M, double V, double MY = 0)
{
    TSollSezionePareteCA s;
    s.N1 = s.N2 = N;
    s.M = M;
    s.V = V;
    s.MFuoriPiano = MY;
    return s;
}

} // namespace

// The solver's plates of a block wall and the checks' sections count the
// same cores: the preparation's core length over the wall's length, times
// the core width, is the checks' equivalent thickness of the whole wall, for
// walls of whole blocks and with cut blocks of every length.
TEST(PareteCassero, NucleiComeNelModelloDiCalcolo)
{
    const auto g = GeoCaT();
    for (double Lw = 40; Lw <= 1000; Lw += 2.5) {
        double r = 0, l = 0;
        ASSERT_TRUE(femprep::NucleiPareteBloccoCassero(BloccoCaT(), Lw, r, l));
        EXPECT_DOUBLE_EQ(r, g.LarghezzaNucleo);
        EXPECT_NEAR(l, LunghezzaNucleiSezione(NucleiSezioneCassero(g, Lw, 0, Lw)), 1e-9) << Lw;
        EXPECT_NEAR(l * r / Lw, SpessoreEquivalenteBlocchi(g, Lw, 0, Lw), 1e-12) << Lw;
    }
}

// The block: web 5 cm, core 15 cm across from 10 cm; the cores along a
// wall of whole blocks, of a wall with a cut block at each end, and of a
// section crossing an opening.
TEST(PareteCassero, Geometria)
{
    const auto g = GeoCaT();
    EXPECT_DOUBLE_EQ(NucleoCalcestruzzoBloccoCassero(BloccoCaT()), 5.0);
    EXPECT_DOUBLE_EQ(g.Anima, 5.0);
    EXPECT_DOUBLE_EQ(g.LarghezzaNucleo, 15.0);
    EXPECT_DOUBLE_EQ(g.XNucleo, 10.0);
    EXPECT_DOUBLE_EQ(g.AreaNucleo(), 225.0);
    EXPECT_DOUBLE_EQ(g.SpessoreTravi(), 3.84);
    // 270 cm: six whole blocks, no cut block.
    const auto n = NucleiSezioneCassero(g, 270, 0, 270);
    ASSERT_EQ(n.size(), 12u);
    EXPECT_DOUBLE_EQ(n.front().first, 5.0);
    EXPECT_DOUBLE_EQ(n.front().second, 20.0);
    EXPECT_DOUBLE_EQ(n.back().second, 265.0);
    EXPECT_DOUBLE_EQ(LunghezzaNucleiSezione(n), 180.0);
    EXPECT_DOUBLE_EQ(SpessoreEquivalenteBlocchi(g, 270, 0, 270), 10.0);
    const auto p = PosizioniBarreCassero(g, 270, 0, 270, 12, 8);
    ASSERT_EQ(p.size(), 12u);
    EXPECT_DOUBLE_EQ(p.front(), 12.5);
    EXPECT_DOUBLE_EQ(p.back(), 257.5);
    const auto tr = PosizioniTrasversaliCassero(g, 12, 8);
    ASSERT_EQ(tr.size(), 2u);
    EXPECT_NEAR(tr[0], 12.9, 1e-12);
    EXPECT_NEAR(tr[1], 22.1, 1e-12);
    // 290 cm: six blocks centred from 10 cm; the cut blocks keep 5 cm of a
    // core at each end, too short for a bar.
    const auto n2 = NucleiSezioneCassero(g, 290, 0, 290);
    EXPECT_DOUBLE_EQ(LunghezzaNucleiSezione(n2), 190.0);
    EXPECT_DOUBLE_EQ(n2.front().first, 0.0);
    EXPECT_DOUBLE_EQ(n2.front().second, 5.0);
    EXPECT_DOUBLE_EQ(n2.back().first, 285.0);
    EXPECT_EQ(PosizioniBarreCassero(g, 290, 0, 290, 12, 8).size(), 12u);
    // An opening over [100, 190] takes 60 cm of cores out of the section
    // and the bars within 2.9 cm of its edges.
    const std::vector<TTrattoCassero> foro{{100, 190}};
    EXPECT_DOUBLE_EQ(LunghezzaNucleiSezione(NucleiSezioneCassero(g, 270, 0, 270, foro)), 120.0);
    EXPECT_EQ(PosizioniBarreCassero(g, 270, 0, 270, 12, 8, foro).size(), 7u); // 12.5..77.5, 192.5.. from 192.9
    // The voided section: one polygon a core, two bars a core.
    const auto sez = SezioneCassero(g, n, p, 12, 8, 0, false);
    EXPECT_EQ(sez.NumPoligoni(), 12);
    EXPECT_EQ(sez.NumFerri(), 24);
    // More cores than the engine's polygons: joined in combs of the same area.
    const auto lunga = NucleiSezioneCassero(g, 900, 0, 900);
    ASSERT_EQ(lunga.size(), 40u);
    const auto sl = SezioneCassero(g, lunga, {}, 12, 8, 0, false);
    EXPECT_EQ(sl.NumPoligoni(), 20);
}

// The pier of the script: MRd of the voided section at 50 000 and 150 000
// daN within 0.5 % of the fibre integration; shear with φ8 every course,
// ε = (q + 1)/2.
TEST(PareteCassero, MaschioAMano)
{
    const auto d = MaschioCaT();
    const auto r = VerificaMaschioCassero(d, {SollCaT(50000, 3.0e6, 15000), SollCaT(150000, 3.0e6, 15000)});
    ASSERT_EQ(r.CodDati, 0);
    EXPECT_TRUE(r.Verificata());
    EXPECT_DOUBLE_EQ(r.AreaNuclei, 2700.0);
    EXPECT_DOUBLE_EQ(r.SpessoreEquivalente, 10.0);
    EXPECT_EQ(r.FiVerticali, 12);
    EXPECT_EQ(r.Posizioni, 12);
    EXPECT_NEAR(r.AreaVerticali, 27.1433605, 1e-6);
    EXPECT_NEAR(r.RapportoNucleo, 2 * 1.1309734 / 225, 1e-8);
    EXPECT_DOUBLE_EQ(r.RapportoMinimo, 0.002);
    EXPECT_EQ(r.FiOrizzontali, 8);
    EXPECT_DOUBLE_EQ(r.PassoOrizzontali, 25.0);
    EXPECT_DOUBLE_EQ(r.Eps, 2.0);
    EXPECT_NEAR(r.Sezioni[0].MRd, 15125608.1, 0.005 * 15125608.1);
    EXPECT_NEAR(r.Sezioni[1].MRd, 18612762.3, 0.005 * 18612762.3);
    EXPECT_NEAR(r.Sezioni[0].CoeffFlessione, r.Sezioni[0].MRd / 3.0e6, 1e-6 * r.Sezioni[0].CoeffFlessione);
    EXPECT_DOUBLE_EQ(r.Sezioni[0].CoeffFuoriPiano, 100000.0);
    const auto& s = r.Sezioni[1];
    EXPECT_NEAR(s.VEd, 30000.0, 1e-9);
    EXPECT_NEAR(s.VRcd, 95625.00, 0.01);
    EXPECT_NEAR(s.VRsd, 33988.21, 0.01);
    EXPECT_DOUBLE_EQ(s.CotTeta, 1.0);
    EXPECT_NEAR(s.CoeffTaglio, 33988.21 / 30000.0, 1e-6);
    EXPECT_NEAR(s.Nu, 150000 / (2700 * d.fcd), 1e-12);
    EXPECT_NEAR(s.NLimite, 153000.0, 1e-6);
    std::cout << "[ cassero ] MRd " << r.Sezioni[0].MRd << " / " << r.Sezioni[1].MRd << " daN cm\n";
    // Across the wall: the cores' band with its two layers of bars.
    const auto ra = VerificaMaschioCassero(d, {SollCaT(50000, 3.0e6, 15000, 5.0e5), SollCaT(150000, 3.0e6, 15000)});
    EXPECT_NEAR(ra.Sezioni[0].MRdFuoriPiano, 821750.6, 0.005 * 821750.6);
    EXPECT_NEAR(ra.Sezioni[0].CoeffFuoriPiano, ra.Sezioni[0].MRdFuoriPiano / 5.0e5, 1e-6);
}

// An existing block pier under an assessment, on the bars given (found on
// site, or the least): nothing grown. At M 2e7 its design raises the cores'
// bars above 12 mm; on the given 12/8 it keeps MRd 15 125 608.1 and
// 18 612 762.3 (factors 0.756280, 0.930638) and fails, VRsd 33 988.21 with
// the given φ8; no ratio judged. The least bars of the block: 12 mm two a
// core (1.005 % > 0.2 %), 8 mm in the courses; one bar a core from 6 mm:
// 8 mm (6 gives 0.126 %). Reference: riferimenti/pareti_cassero_esistenti.py.
TEST(PareteCassero, MaschioEsistenteSuiFerriDati)
{
    auto d = MaschioCaT();
    const std::array<TSollSezionePareteCA, 2> soll{SollCaT(50000, 2.0e7, 15000), SollCaT(150000, 2.0e7, 15000)};
    EXPECT_GT(VerificaMaschioCassero(d, soll).FiVerticali, 12);
    d.FiVerticaliDati = 12;
    d.FiOrizzontaliDati = 8;
    const auto r = VerificaMaschioCassero(d, soll);
    ASSERT_EQ(r.CodDati, 0);
    EXPECT_FALSE(r.Verificata());
    EXPECT_EQ(r.CodLimiti, 0);
    EXPECT_EQ(r.FiVerticali, 12);
    EXPECT_EQ(r.FiOrizzontali, 8);
    EXPECT_NEAR(r.Sezioni[0].MRd, 15125608.1, 0.005 * 15125608.1);
    EXPECT_NEAR(r.Sezioni[1].MRd, 18612762.3, 0.005 * 18612762.3);
    EXPECT_NEAR(r.Sezioni[0].CoeffFlessione, 0.756280, 0.005);
    EXPECT_NEAR(r.Sezioni[1].CoeffFlessione, 0.930638, 0.005);
    for (const auto& s : r.Sezioni)
        EXPECT_EQ(s.CodFlessione, CodPareteCAFlessione);
    EXPECT_NEAR(r.Sezioni[1].VRsd, 33988.21, 0.01);

    const auto minimi = FerriMinimiMaschioCassero(GeoCaT(), vantor::TNormativa::DM2018, 'B');
    EXPECT_EQ(minimi.first, 12);
    EXPECT_EQ(minimi.second, 8);
    auto b = BloccoCaT();
    b.Barre = 1;
    b.FiVertMin = 6;
    EXPECT_EQ(FerriMinimiMaschioCassero(GeoCaT(b), vantor::TNormativa::DM2018, 'B').first, 8);
}

// A pier bent to its own resisting moment (N = 0, φ12): the pier's record
// fails a factor of exactly 1, so its design does too, and raises the bars
// to φ14 where the block allows it.
TEST(PareteCassero, MaschioAlFattoreUnoCresce)
{
    auto d = MaschioCaT();
    d.Blocco.FiVertMax = 12;
    const double MRd = VerificaMaschioCassero(d, {SollCaT(0, 1.0e6, 1000), SollCaT(0, 1.0e6, 1000)}).Sezioni[0].MRd;
    auto r = VerificaMaschioCassero(d, {SollCaT(0, MRd, 1000), SollCaT(0, MRd, 1000)});
    ASSERT_EQ(r.CodDati, 0);
    EXPECT_EQ(r.Sezioni[0].CoeffFlessione, 1.0);
    EXPECT_EQ(r.Sezioni[0].CodFlessione, CodPareteCAFlessione);
    EXPECT_EQ(r.FiVerticali, 12);
    d.Blocco.FiVertMax = 16;
    r = VerificaMaschioCassero(d, {SollCaT(0, MRd, 1000), SollCaT(0, MRd, 1000)});
    EXPECT_EQ(r.FiVerticali, 14);
    EXPECT_EQ(r.Sezioni[0].CodFlessione, 0);
    EXPECT_GT(r.Sezioni[0].CoeffFlessione, 1.0);
}

// A class "N" pier bends in its plane by the elastic limit
// (riferimenti/pareti_cassero_limite_elastico.py, NTC 2018 §7.2.2, §7.4.1:
// first yield of its bars with the axial force): at M = 1.3e7 the 12 mm
// bars that pass the ultimate check (MRd 15 125 608.1) reach first yield at
// 11 240 427.5 and fail; the design goes up to 14 mm. Out of its plane the
// pier keeps the ultimate check, as the walls' piers.
TEST(PareteCassero, ClasseNLimiteElastico)
{
    auto d = MaschioCaT();
    d.Blocco.FiVertMax = 12;
    const std::array<TSollSezionePareteCA, 2> soll{SollCaT(50000, 1.3e7, 1000), SollCaT(150000, 1.3e7, 1000)};
    const auto ult = VerificaMaschioCassero(d, soll);
    ASSERT_EQ(ult.CodDati, 0);
    EXPECT_EQ(ult.Sezioni[0].CodFlessione, 0);
    EXPECT_NEAR(ult.Sezioni[0].MRd, 15125608.1, 0.005 * 15125608.1);
    d.Classe = 'N';
    d.q = 1;
    d.LimiteElastico = true;
    const auto el = VerificaMaschioCassero(d, soll);
    ASSERT_EQ(el.CodDati, 0);
    EXPECT_EQ(el.FiVerticali, 12);
    EXPECT_NEAR(el.Sezioni[0].MRd, 11240427.5, 1e-4 * 11240427.5);
    EXPECT_NEAR(el.Sezioni[1].MRd, 15797662.9, 1e-4 * 15797662.9);
    EXPECT_NEAR(el.Sezioni[0].CoeffFlessione, 0.864648, 1e-4);
    EXPECT_EQ(el.Sezioni[0].CodFlessione, CodPareteCAFlessione);
    EXPECT_EQ(el.Sezioni[1].CodFlessione, 0);
    EXPECT_FALSE(el.Verificata());
    d.Blocco.FiVertMax = 16;
    const auto pr = VerificaMaschioCassero(d, soll);
    EXPECT_EQ(pr.FiVerticali, 14);
    EXPECT_NEAR(pr.Sezioni[0].MRd, 13286843.4, 1e-4 * 13286843.4);
    EXPECT_EQ(pr.Sezioni[0].CodFlessione, 0);
    // The same bars across the wall: the ultimate out-of-plane resistance
    // whatever the class.
    const std::array<TSollSezionePareteCA, 2> fuori{SollCaT(50000, 3.0e6, 15000, 5.0e5),
                                                     SollCaT(150000, 3.0e6, 15000)};
    EXPECT_NEAR(VerificaMaschioCassero(d, fuori).Sezioni[0].MRdFuoriPiano, 821750.6, 0.005 * 821750.6);
}

// A pier of 40 cores, more than the section engine's polygons: the combs
// of two cores give the fibre integration's MRd.
TEST(PareteCassero, MaschioLungo)
{
    const auto d = MaschioCaT(900);
    const auto r = VerificaMaschioCassero(d, {SollCaT(100000, 3.0e7, 1000), SollCaT(100000, 3.0e7, 1000)});
    ASSERT_EQ(r.CodDati, 0);
    EXPECT_EQ(r.Nuclei.size(), 40u);
    EXPECT_EQ(r.Posizioni, 40);
    EXPECT_EQ(r.FiVerticali, 12);
    EXPECT_NEAR(r.Sezioni[0].MRd, 154169311.4, 0.005 * 154169311.4);
}

// The cores' axial-force limit in a seismic zone for every class: a
// non-dissipative pier (class "N", DCL) of a seismic site at N = 160 000 daN,
// nu 0.418301 > 0.40, fails (before: passed); at exactly 0.40 fcd Ac
// (153 000) it passes; with one bar a core 100 000 > 95 625 fails; out of
// the seismic zone nothing limits it.
TEST(PareteCassero, SforzoNormaleZonaSismica)
{
    struct TCaso {
        vantor::TNormativa norma;
        char classe;
        bool zona;
        int barre;
        double N;
        uint8_t cod;
    };
    const std::vector<TCaso> casi = {
        {vantor::TNormativa::DM2018, 'N', true, 2, 160000, CodCasseroSforzo40},
        {vantor::TNormativa::Eurocodici, 'L', true, 2, 160000, CodCasseroSforzo40},
        {vantor::TNormativa::DM2018, 'N', true, 2, 153000, 0},
        {vantor::TNormativa::DM2018, 'N', true, 1, 100000, CodCasseroSforzo25},
        {vantor::TNormativa::DM2018, 'N', false, 2, 160000, 0},
        {vantor::TNormativa::DM2018, 'B', false, 2, 160000, CodCasseroSforzo40},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(1, k.classe) + " zona " + std::to_string(k.zona) + " N " + std::to_string(k.N));
        auto b = BloccoCaT();
        b.Barre = static_cast<uint8_t>(k.barre);
        auto d = MaschioCaT();
        d.Blocco = GeoCaT(b);
        d.Normativa = k.norma;
        d.Classe = k.classe;
        d.ZonaSismica = k.zona;
        const auto s = SollCaT(k.N, 3.0e6, 1000);
        const auto r = VerificaMaschioCassero(d, {s, s});
        ASSERT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.Sezioni[0].CodSforzoNormale, k.cod);
        EXPECT_EQ(r.Sezioni[1].CodSforzoNormale, k.cod);
    }
    auto d = MaschioCaT();
    d.Classe = 'N';
    d.ZonaSismica = true;
    const auto s = SollCaT(160000, 3.0e6, 1000);
    EXPECT_NEAR(VerificaMaschioCassero(d, {s, s}).Sezioni[0].Nu, 0.418301, 5e-7);
}

// Cases that grow the bars or fail: the shear asks for φ10 (VRsd 53 106.57)
// or fails at φ8 when the block allows no more (33 988.21 < 40 000); the
// axial force beyond 0.40 fcd Ac (153 000 daN), and beyond 0.25 fcd Ac
// (95 625 daN) with one bar a core; a moment no bar of the block carries.
TEST(PareteCassero, MaschioCasi)
{
    struct TCaso {
        const char* nome;
        int barre;
        int fiOrizMax;
        TSollSezionePareteCA s;
        uint8_t codTaglio, codSforzo, codFless;
        uint8_t fiH, fiV;
    };
    const std::vector<TCaso> casi = {
        {"shear grows the horizontal bars", 2, 10, SollCaT(150000, 3.0e6, 20000), 0, 0, 0, 10, 12},
        {"shear fails at the block's largest", 2, 8, SollCaT(150000, 3.0e6, 20000), CodTaglioNegativo, 0, 0, 8, 12},
        {"axial force over 40 %", 2, 10, SollCaT(160000, 3.0e6, 1000), 0, CodCasseroSforzo40, 0, 8, 12},
        {"axial force over 25 %, one bar", 1, 10, SollCaT(100000, 3.0e6, 1000), 0, CodCasseroSforzo25, 0, 8, 12},
        {"bending beyond the block's bars", 2, 10, SollCaT(50000, 6.0e7, 1000), 0, 0, CodPareteCAFlessione, 8, 16},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto b = BloccoCaT();
        b.Barre = static_cast<uint8_t>(k.barre);
        b.FiOrizMax = static_cast<uint8_t>(k.fiOrizMax);
        auto d = MaschioCaT();
        d.Blocco = GeoCaT(b);
        const auto r = VerificaMaschioCassero(d, {k.s, k.s});
        ASSERT_EQ(r.CodDati, 0);
        EXPECT_EQ(r.Sezioni[0].CodTaglio, k.codTaglio);
        EXPECT_EQ(r.Sezioni[0].CodSforzoNormale, k.codSforzo);
        EXPECT_EQ(r.Sezioni[0].CodFlessione, k.codFless);
        EXPECT_EQ(r.FiOrizzontali, k.fiH);
        EXPECT_EQ(r.FiVerticali, k.fiV);
        EXPECT_EQ(r.Verificata(), k.codTaglio == 0 && k.codSforzo == 0 && k.codFless == 0);
        EXPECT_FALSE(TestoCodicePareteAperture(r.Sezioni[0].CodSforzoNormale).empty() && k.codSforzo != 0);
    }
    auto d = MaschioCaT();
    const auto r = VerificaMaschioCassero(d, {SollCaT(150000, 3.0e6, 20000), SollCaT(150000, 3.0e6, 20000)});
    EXPECT_NEAR(r.Sezioni[0].VRsd, 53106.57, 0.01);
    auto b = BloccoCaT();
    b.FiOrizMax = 8;
    d.Blocco = GeoCaT(b);
    const auto f = VerificaMaschioCassero(d, {SollCaT(150000, 3.0e6, 20000), SollCaT(150000, 3.0e6, 20000)});
    EXPECT_NEAR(f.Sezioni[0].CoeffTaglio, 33988.21 / 40000.0, 1e-6);
    // A pier [0, 100] of the 270 cm wall ends in a cut core ([95, 100]):
    // the cores' centroid at 3187.5 / 65 cm, 0.9615 cm off the middle, adds
    // |N| e to the moment.
    auto dc = MaschioCaT();
    dc.A = 100;
    const auto rc = VerificaMaschioCassero(dc, {SollCaT(50000, 1.0e6, 1000), SollCaT(50000, 1.0e6, 1000)});
    ASSERT_EQ(rc.CodDati, 0);
    EXPECT_DOUBLE_EQ(rc.LunghezzaNuclei, 65.0);
    EXPECT_NEAR(rc.Sezioni[0].MEd, 1.0e6 + 50000 * (50 - 3187.5 / 65), 1e-6);
    EXPECT_NE(TestoCodicePareteAperture(CodCasseroSforzo40).find("40%"), std::string::npos);
    EXPECT_NE(TestoCodicePareteAperture(CodCasseroSforzo25).find("25%"), std::string::npos);
    // The regular wall's texts, which the result rows of a wall without
    // openings read, know the block codes too.
    EXPECT_EQ(TestoCodicePareteCA(CodCasseroSforzo25), TestoCodicePareteAperture(CodCasseroSforzo25));
    EXPECT_EQ(TestoCodicePareteCA(CodCasseroBlocco), TestoCodicePareteAperture(CodCasseroBlocco));
}

// The pier's shear under other rules (N 150 000, V 15 000 daN, φ8 every
// course): a non-dissipative wall with the inclination where bars and strut
// meet (cot 2.151035, 73 109.82 daN), and the Eurocode's class M (ε 1.5,
// ν1 0.54: VRcd 103 275).
TEST(PareteCassero, TaglioAltreRegole)
{
    struct TCaso {
        const char* nome;
        uint8_t normativa;
        char classe;
        double eps, cot, VRsd, VRcd;
    };
    const std::vector<TCaso> casi = {
        {"non-dissipative", 6, 'N', 1.0, 2.151035, 73109.82, 73109.82},
        {"Eurocode class M", 3, 'M', 1.5, 1.0, 33988.21, 103275.00},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto d = MaschioCaT();
        d.Normativa = static_cast<vantor::TNormativa>(k.normativa);
        d.Classe = k.classe;
        const auto r = VerificaMaschioCassero(d, {SollCaT(150000, 3.0e6, 15000), SollCaT(150000, 3.0e6, 15000)});
        ASSERT_EQ(r.CodDati, 0);
        EXPECT_DOUBLE_EQ(r.Eps, k.eps);
        const auto& s = r.Sezioni[0];
        EXPECT_NEAR(s.VEd, k.eps * 15000, 1e-9);
        EXPECT_NEAR(s.CotTeta, k.cot, 1e-6);
        EXPECT_NEAR(s.VRsd, k.VRsd, 0.01);
        EXPECT_NEAR(s.VRcd, k.VRcd, 0.01);
        EXPECT_EQ(s.CodTaglio, 0);
    }
}

// A DCH block pier of a storey above the wall's base takes the base's
// MRd/MEd for its shear amplification, as the cast piers of the same wall
// (EN 1998-1 5.5.2.4.1(7)); at the base (no ratio given) its own
// (pareti_cassero_rapporto_base.py).
TEST(PareteCassero, AmplificazioneDalRapportoDiBase)
{
    auto d = MaschioCaT();
    d.Normativa = vantor::TNormativa::Eurocodici;
    d.Classe = 'H';
    d.q = 4;
    const std::array<TSollSezionePareteCA, 2> soll{SollCaT(150000, 3.0e6, 15000), SollCaT(150000, 3.0e6, 15000)};
    const auto proprio = VerificaMaschioCassero(d, soll);
    ASSERT_EQ(proprio.CodDati, 0);
    EXPECT_DOUBLE_EQ(proprio.Eps, 4.0);
    d.RapportoMomentiBase = 1.3;
    const auto base = VerificaMaschioCassero(d, soll);
    ASSERT_EQ(base.CodDati, 0);
    EXPECT_NEAR(base.Eps, 2.00838, 5e-6);
    EXPECT_NEAR(base.Sezioni[0].VEd, base.Eps * 15000, 1e-6);
}

// Under the Italian rules a block pier is a lightly reinforced wall's: ε =
// (q + 1)/2 = 2 with q 3, whether its own MRd/MEd (6.2043) or a base's
// (1.3) stands, where a cast pier's squat rule would give 3 or 1.56
// (pareti_cassero_rapporto_base.py).
TEST(PareteCassero, AmplificazioneItalianaSenzaSovraresistenza)
{
    auto d = MaschioCaT();
    const std::array<TSollSezionePareteCA, 2> soll{SollCaT(150000, 3.0e6, 15000), SollCaT(150000, 3.0e6, 15000)};
    for (double rapporto : {0.0, 1.3}) {
        SCOPED_TRACE(rapporto);
        d.RapportoMomentiBase = rapporto;
        const auto r = VerificaMaschioCassero(d, soll);
        ASSERT_EQ(r.CodDati, 0);
        EXPECT_DOUBLE_EQ(r.Eps, 2.0);
        EXPECT_NEAR(r.Sezioni[0].VEd, 30000.0, 1e-9);
    }
}

// Bad block data: a code and an Italian reason, never NaN.
TEST(PareteCassero, DatiErrati)
{
    struct TCaso {
        const char* nome;
        void (*modifica)(vantor2::TBloccoCassero&);
        const char* perche;
    };
    const std::vector<TCaso> casi = {
        {"no block data", [](vantor2::TBloccoCassero& b) { b.Versione = 0; }, "non definiti"},
        {"zero thickness", [](vantor2::TBloccoCassero& b) { b.T = 0; }, "spessore del blocco nullo"},
        {"no core", [](vantor2::TBloccoCassero& b) { b.IsoLung = 0; }, "senza nuclei"},
        {"cores fill the block", [](vantor2::TBloccoCassero& b) { b.L = 300; }, "non ha anime"},
        {"core of no width", [](vantor2::TBloccoCassero& b) { b.T = 150; }, "larghezza nulla"},
        {"three bars a core", [](vantor2::TBloccoCassero& b) { b.Barre = 3; }, "diverso da 1 e 2"},
        {"no diameters", [](vantor2::TBloccoCassero& b) { b.FiVertMax = 0; }, "diametri"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto b = BloccoCaT();
        k.modifica(b);
        TGeometriaBloccoCassero g;
        std::string perche;
        EXPECT_EQ(GeometriaBloccoCassero(b, g, &perche), CodCasseroBlocco);
        EXPECT_NE(perche.find(k.perche), std::string::npos) << perche;
        auto d = MaschioCaT();
        d.Blocco = g;
        const auto r = VerificaMaschioCassero(d, {SollCaT(50000, 1e6, 1000), SollCaT(50000, 1e6, 1000)});
        EXPECT_NE(r.CodDati, 0);
        EXPECT_FALSE(r.Verificata());
    }
    EXPECT_NE(TestoCodicePareteAperture(CodCasseroBlocco).find("blocchi cassero"), std::string::npos);
    // A pier within one web: no core.
    auto d = MaschioCaT();
    d.A = 4;
    auto r = VerificaMaschioCassero(d, {SollCaT(50000, 1e6, 1000), SollCaT(50000, 1e6, 1000)});
    EXPECT_EQ(r.CodDati, CodCasseroSenzaNuclei);
    EXPECT_NE(TestoCodicePareteAperture(r.CodDati).find("senza nuclei"), std::string::npos);
    // Forces that are not numbers.
    d = MaschioCaT();
    r = VerificaMaschioCassero(d, {SollCaT(std::numeric_limits<double>::quiet_NaN(), 1e6, 1000), SollCaT(0, 0, 0)});
    EXPECT_EQ(r.CodDati, CodPareteCASollecitazioni);
    for (const auto& s : r.Sezioni)
        for (double v : {s.MRd, s.VRd, s.CoeffFlessione, s.CoeffTaglio, s.Nu})
            EXPECT_FALSE(std::isnan(v));
}

// The lintel's section and check: 60 cm over an opening, rows of 2 φ8
// every course; the cores' 2 φ12 every 22.5 cm as links.
TEST(PareteCassero, TraveAMano)
{
    // Height 50, spacing 20: three rows, the first at 5 cm.
    auto t = SezioneTraveBlocchiCassero(2, 8, 20, 50, 4);
    ASSERT_EQ(t.Sezione.NumFerri(), 6);
    EXPECT_FLOAT_EQ(t.Sezione.Ferri[0].Y, 5.0f);
    EXPECT_DOUBLE_EQ(t.d, 45.0);
    // The tension bars of the concrete's shear: the rows at 5 and 25 cm of
    // the lower half, four of the six.
    EXPECT_NEAR(t.As, 3.0159289, 1e-6);
    EXPECT_NEAR(t.AsTesa, 2.0106193, 1e-6);
    // Spacing equal to the height, one bar a row: its area split between
    // the two edges.
    t = SezioneTraveBlocchiCassero(1, 12, 25, 25, 4);
    ASSERT_EQ(t.Sezione.NumFerri(), 2);
    EXPECT_FLOAT_EQ(t.Sezione.Ferri[0].Y, 0.0f);
    EXPECT_FLOAT_EQ(t.Sezione.Ferri[1].Y, 25.0f);
    EXPECT_NEAR(t.Sezione.Ferri[0].Diam, 12 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(t.As, 1.1309734, 1e-6);
    EXPECT_NEAR(t.AsTesa, 0.5654867, 1e-6); // the bottom one
    // A course taller than the lintel: one row at mid-height.
    t = SezioneTraveBlocchiCassero(2, 8, 25, 20, 4);
    ASSERT_EQ(t.Sezione.NumFerri(), 2);
    EXPECT_FLOAT_EQ(t.Sezione.Ferri[0].Y, 10.0f);
    EXPECT_NEAR(t.AsTesa, t.As, 1e-12); // the one row at mid-height

    TDatiTraveCassero d;
    d.Blocco = GeoCaT();
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.FiOrizzontali = 8;
    d.FiVerticali = 12;
    d.PassoVerticali = 22.5;
    struct TCaso {
        const char* nome;
        TEstremoTraveCassero e;
        uint8_t codice;
        double VRd;
    };
    const std::vector<TCaso> casi = {
        {"passes, cot 2.5", {60, 0, 4000, 2.0e5}, 0, 4642.76},
        {"shear fails, cot 1", {60, 0, 8000, 2.0e5}, CodTraveTaglio, 6732.00},
        {"bending fails", {60, 0, 4000, 4.0e5}, CodTraveFlessione, 4642.76},
        {"both fail", {60, 0, 8000, 4.0e5}, CodTraveFlessioneTaglio, 6732.00},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto r = VerificaTraveBlocchiCassero(d, {k.e, TEstremoTraveCassero{}});
        EXPECT_EQ(r.Codice, k.codice);
        const auto& o = r.Estremi[0];
        ASSERT_TRUE(o.Presente);
        EXPECT_NEAR(o.b, 3.84, 1e-12);
        EXPECT_NEAR(o.As, 3.01593, 1e-5);
        EXPECT_DOUBLE_EQ(o.d, 55.0);
        EXPECT_NEAR(o.MResd, 298837.1, 0.005 * 298837.1);
        EXPECT_NEAR(o.VRdc, 1168.62, 0.01);
        EXPECT_NEAR(o.VResd, k.VRd, 10.0); // the strut's inclination is searched to 10 daN
        EXPECT_NEAR(o.FS_Tg, o.VResd / k.e.VSd, 1e-9);
        // No right end: the largest factors.
        EXPECT_FALSE(r.Estremi[1].Presente);
        EXPECT_EQ(r.Estremi[1].FS_Flex, std::numeric_limits<float>::max());
        EXPECT_EQ(r.Estremi[1].FS_Tg, std::numeric_limits<float>::max());
    }
    // The design raises the course bars of a lintel whose bending fails, up
    // to the block's largest: φ10 resists 456 041.5 daN·cm.
    {
        auto dp = d;
        const auto r = ProgettaTraveBlocchiCassero(dp, {casi[2].e, TEstremoTraveCassero{}});
        EXPECT_EQ(dp.FiOrizzontali, 10);
        EXPECT_EQ(r.Codice, 0);
        EXPECT_NEAR(r.Estremi[0].MResd, 456041.5, 0.005 * 456041.5);
        dp = d;
        dp.Blocco.FiOrizMax = 8;
        EXPECT_EQ(ProgettaTraveBlocchiCassero(dp, {casi[2].e, TEstremoTraveCassero{}}).Codice, CodTraveFlessione);
        EXPECT_EQ(dp.FiOrizzontali, 8);
    }
    // No shear at an end: factor 1000.
    const auto r0 = VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{60, 0, 0, 1e5}, TEstremoTraveCassero{}});
    EXPECT_DOUBLE_EQ(r0.Estremi[0].FS_Tg, 1000.0);
    // A block with no web openings gives no lintel: a data code.
    d.Blocco.AperturaA = 0;
    const auto rb = VerificaTraveBlocchiCassero(d, {casi[0].e, casi[0].e});
    EXPECT_EQ(rb.Codice, CodCasseroBlocco);
    EXPECT_FALSE(std::isnan(rb.Estremi[0].FS_Flex));
}

// A lintel whose links govern its shear (a wide web, one φ12 a core every
// 22.5 cm): VRsd on z = 0.9 d, as the strut; a lintel with its right end
// only; an end's outcome at a factor of exactly 1 (bending fails, shear
// passes, as the other lintels of walls with openings) and the design
// raising the bars there; one bar a core lies in the middle of the core; a
// stretch of no length has no cores.
TEST(PareteCassero, TraveStaffeNucleiEstremiEFattoreUno)
{
    TDatiTraveCassero d;
    d.Blocco = GeoCaT();
    d.Blocco.AperturaA = 20; // webs' openings 20 x 20 over a 25 cm course: b = 32 cm
    d.Blocco.AperturaB = 20;
    d.Blocco.Barre = 1;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.FiOrizzontali = 8;
    d.FiVerticali = 12;
    d.PassoVerticali = 22.5;
    const TEstremoTraveCassero forte{60, 0, 25000, 1e5}, debole{60, 0, 20000, 1e5};
    auto r = VerificaTraveBlocchiCassero(d, {forte, TEstremoTraveCassero{}});
    const auto& o = r.Estremi[0];
    EXPECT_NEAR(o.b, 32.0, 1e-12);
    EXPECT_DOUBLE_EQ(o.d, 55.0);
    EXPECT_NEAR(o.VRdc, 3812.50, 0.01);
    EXPECT_NEAR(o.VRdmax, 38689.66, 10.0); // the strut's inclination is searched to 10 daN
    EXPECT_DOUBLE_EQ(o.CotTeta, 2.5);
    EXPECT_NEAR(o.VRds, 24340.51, 0.01);
    EXPECT_NEAR(o.VResd, 24340.51, 0.01);
    EXPECT_NEAR(o.FS_Tg, 0.973621, 1e-6);
    EXPECT_EQ(r.Codice, CodTraveTaglio);
    EXPECT_EQ(CodiceEstremoTraveCassero(o), CodTraveTaglio);

    // The right end only: the left keeps the largest factors and passes.
    r = VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{}, debole});
    EXPECT_FALSE(r.Estremi[0].Presente);
    EXPECT_EQ(r.Estremi[0].FS_Flex, std::numeric_limits<float>::max());
    EXPECT_EQ(r.Estremi[0].FS_Tg, std::numeric_limits<float>::max());
    EXPECT_EQ(CodiceEstremoTraveCassero(r.Estremi[0]), 0);
    ASSERT_TRUE(r.Estremi[1].Presente);
    EXPECT_NEAR(r.Estremi[1].FS_Tg, 1.217026, 1e-6);
    EXPECT_EQ(r.Codice, 0);

    // An end's outcome about a factor of 1.
    const double sotto = std::nextafter(1.0, 0.0), soglia = SogliaEsercizioAperture;
    struct TCaso {
        double flex, taglio;
        uint8_t codice;
    };
    for (const TCaso& k : {TCaso{soglia, 1.0, 0}, TCaso{1.0, 1.0, CodTraveFlessione}, TCaso{soglia, sotto, CodTraveTaglio},
                           TCaso{1.0, sotto, CodTraveFlessioneTaglio},
                           TCaso{std::numeric_limits<double>::quiet_NaN(), 1.0, CodTraveFlessione},
                           TCaso{soglia, std::numeric_limits<double>::quiet_NaN(), CodTraveTaglio}}) {
        TRisultatoEstremoTraveCassero e;
        e.Presente = true;
        e.FS_Flex = k.flex;
        e.FS_Tg = k.taglio;
        EXPECT_EQ(CodiceEstremoTraveCassero(e), k.codice) << k.flex << " " << k.taglio;
    }

    // At the resisting moment itself a lintel end's bending fails, a hair
    // below it passes (the factor is MRd / MEd, MRd independent of MEd);
    // the design raises the courses' bars from φ8 to φ10 there.
    {
        auto dm = d;
        dm.Blocco = GeoCaT();
        const double MRd = VerificaTraveBlocchiCassero(dm, {TEstremoTraveCassero{60, 0, 4000, 2e5}, {}}).Estremi[0].MResd;
        auto ru = VerificaTraveBlocchiCassero(dm, {TEstremoTraveCassero{60, 0, 4000, MRd}, {}});
        EXPECT_EQ(ru.Estremi[0].FS_Flex, 1.0);
        EXPECT_EQ(ru.Codice, CodTraveFlessione);
        ru = VerificaTraveBlocchiCassero(dm, {TEstremoTraveCassero{60, 0, 4000, MRd / (1 + 1e-9)}, {}});
        EXPECT_EQ(ru.Codice, 0);
        ru = ProgettaTraveBlocchiCassero(dm, {TEstremoTraveCassero{60, 0, 4000, MRd}, {}});
        EXPECT_EQ(dm.FiOrizzontali, 10);
        EXPECT_EQ(ru.Codice, 0);
    }

    // The strut of the wide lintel under axial compression: at 0.75 fcd
    // αc = 2.5 (1 - 0.75) = 0.625; at fcd and beyond nothing is left.
    {
        double VRdMax = -1, cot = 0;
        TaglioBielleCompressione('B', false, false, 2.5, 1.0, 1000, 0.75 * d.fcd * 60 * 32, d.fcd, 55, 60, 32, VRdMax,
                                 cot);
        EXPECT_DOUBLE_EQ(cot, 2.5);
        EXPECT_NEAR(VRdMax, 24181.03, 0.01);
        for (double k : {1.0, 1.5}) {
            TaglioBielleCompressione('B', false, false, 2.5, 1.0, 1000, k * d.fcd * 60 * 32, d.fcd, 55, 60, 32, VRdMax,
                                     cot);
            EXPECT_EQ(VRdMax, 0.0) << k;
        }
    }

    // One bar a core: across the wall in the core's middle, c + I + r/2.
    auto b1 = BloccoCaT();
    b1.Barre = 1;
    const auto tr = PosizioniTrasversaliCassero(GeoCaT(b1), 12, 8);
    ASSERT_EQ(tr.size(), 1u);
    EXPECT_DOUBLE_EQ(tr[0], 17.5);
    // A stretch whose end is not past its start: no cores, no thickness.
    const auto g = GeoCaT();
    EXPECT_TRUE(NucleiSezioneCassero(g, 270, 100, 100).empty());
    EXPECT_TRUE(NucleiSezioneCassero(g, 270, 100, 90).empty());
    EXPECT_EQ(SpessoreEquivalenteBlocchi(g, 270, 100, 90), 0.0);
}

// A lintel end with its two axial forces (compression positive): a
// tension lowers the resisting moment and the end fails where it passed
// with none, the design raises the course bars for it; a tension beyond
// the bars' resistance leaves no moment; a compression is not credited;
// the shear keeps the resistance of the least compression
// (pareti_cassero_trave_assiale.py).
TEST(PareteCassero, TraveConSforzoNormale)
{
    TDatiTraveCassero d;
    d.Blocco = GeoCaT();
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.FiOrizzontali = 8;
    d.FiVerticali = 12;
    d.PassoVerticali = 22.5;
    struct TCaso {
        const char* nome;
        TEstremoTraveCassero e;
        double MRd;
        uint8_t codice;
    };
    const std::vector<TCaso> casi = {
        {"no axial force", {60, 0, 4000, 2e5}, 298837.1, 0},
        {"tension 5000 as the other force", {60, 3000, 4000, 2e5, -5000.0}, 176580.8, CodTraveFlessione},
        {"tension 10000", {60, -10000, 4000, 2e5}, 50318.7, CodTraveFlessione},
        {"tension beyond As fyd", {60, -12000, 4000, 2e5}, 0.0, CodTraveFlessione},
        {"compression not credited", {60, 2000, 4000, 2e5}, 298837.1, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto r = VerificaTraveBlocchiCassero(d, {k.e, TEstremoTraveCassero{}});
        EXPECT_EQ(r.Codice, k.codice);
        EXPECT_NEAR(r.Estremi[0].MResd, k.MRd, 0.005 * k.MRd + 1e-9);
        EXPECT_NEAR(r.Estremi[0].FS_Flex, r.Estremi[0].MResd / 2e5, 1e-6);
        std::cout << "[ cassero ] lintel " << k.nome << ": MRd " << r.Estremi[0].MResd << " daN cm\n";
    }
    EXPECT_NEAR(casi[0].MRd / 2e5, 1.494, 0.01);
    EXPECT_NEAR(casi[1].MRd / 2e5, 0.883, 0.01);
    // The bars' tensile resistance, As fyd.
    EXPECT_NEAR(VerificaTraveBlocchiCassero(d, {casi[0].e, {}}).Estremi[0].As * d.fyd, 11801.46, 0.005);
    // A lintel of a class "N" wall bends by first yield: 224 076.3 with no
    // axial force, 119 772.4 under 5000 daN of tension.
    {
        auto de = d;
        de.LimiteElastico = true;
        const auto r0 = VerificaTraveBlocchiCassero(de, {casi[0].e, {}});
        EXPECT_NEAR(r0.Estremi[0].MResd, 224076.3, 0.005 * 224076.3);
        EXPECT_EQ(r0.Codice, 0);
        const auto rt = VerificaTraveBlocchiCassero(de, {casi[1].e, {}});
        EXPECT_NEAR(rt.Estremi[0].MResd, 119772.4, 0.005 * 119772.4);
        EXPECT_EQ(rt.Codice, CodTraveFlessione);
    }
    // The design goes up to phi 10 under the tension.
    {
        auto dp = d;
        const auto r = ProgettaTraveBlocchiCassero(dp, {casi[1].e, TEstremoTraveCassero{}});
        EXPECT_EQ(dp.FiOrizzontali, 10);
        EXPECT_EQ(r.Codice, 0);
        EXPECT_NEAR(r.Estremi[0].MResd, 342066.9, 0.005 * 342066.9);
    }
    // Shear at 2000 and 0 daN of compression: the strut of the least
    // (αc 1), not the 4927.2 that the larger alone gives (αc 1.06127).
    const auto sola = VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{60, 2000, 4000, 2e5}, {}});
    EXPECT_NEAR(sola.Estremi[0].VResd, 4927.2, 0.005 * 4927.2);
    const auto due = VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{60, 2000, 4000, 2e5, 0.0}, {}});
    EXPECT_NEAR(due.Estremi[0].VResd, 4642.76, 10.0); // the strut's inclination is searched to 10 daN
    EXPECT_NEAR(due.Estremi[0].VRdc, 1168.62, 0.01);
    // A non-finite other axial force is refused with the forces' code.
    const auto nan =
        VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{60, 0, 4000, 2e5, std::nan("")}, {}});
    EXPECT_EQ(nan.Codice, CodPareteCASollecitazioni);
}

// A block lintel of a dissipative wall takes the capacity-design shear of
// its course bars, γRd (MRd,1 + MRd,2) / l, each end's MRd the largest
// ultimate moment at no axial force and at its own (a compression
// credited, a tension not lowering it), the analysis shear kept when
// larger; checked against the end's resistance. A lintel of a wall that
// is not dissipative keeps the analysis shear
// (pareti_cassero_trave_gerarchia.py).
TEST(PareteCassero, TraveGerarchiaResistenze)
{
    TDatiTraveCassero d;
    d.Blocco = GeoCaT();
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.FiOrizzontali = 8;
    d.FiVerticali = 12;
    d.PassoVerticali = 22.5;
    struct TCaso {
        const char* nome;
        bool gerarchia;
        double gammaRd, luce, N0, N1;
        double vGerarchia, VEd;
        std::array<double, 2> VRd;
        uint8_t codice;
    };
    const std::vector<TCaso> casi = {
        {"not dissipative", false, 1.0, 100, 0, 0, 0.0, 4000, {4642.76, 4642.76}, 0},
        {"class B span 150", true, 1.1, 150, 0, 0, 4382.94, 4382.94, {4642.76, 4642.76}, 0},
        {"class A span 100 fails", true, 1.2, 100, 0, 0, 7172.09, 7172.09, {6732.0, 6732.0}, CodTraveTaglio},
        {"analysis shear larger", true, 1.0, 300, 0, 0, 1992.25, 4000, {4642.76, 4642.76}, 0},
        {"compression credited, tension not", true, 1.1, 160, 2000, -5000, 4401.96, 4401.96, {4927.24, 4642.76}, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto dk = d;
        dk.GerarchiaResistenze = k.gerarchia;
        dk.GammaRd = k.gammaRd;
        dk.Luce = k.luce;
        const auto r = VerificaTraveBlocchiCassero(dk, {TEstremoTraveCassero{60, k.N0, 4000, 1e5},
                                                        TEstremoTraveCassero{60, k.N1, -4000, -1e5}});
        EXPECT_EQ(r.Codice, k.codice);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& o = r.Estremi[i];
            EXPECT_NEAR(o.VSdGerarchia, k.vGerarchia, 0.0005 * k.vGerarchia);
            EXPECT_NEAR(o.VSd, k.VEd, 0.0005 * k.VEd);
            EXPECT_DOUBLE_EQ(o.VSdAnalisi, 4000.0);
            EXPECT_NEAR(o.VResd, k.VRd[i], 0.0005 * k.VRd[i]);
            EXPECT_NEAR(o.FS_Tg, o.VResd / o.VSd, 1e-12);
            // The bending check still leaves the compression out.
            EXPECT_NEAR(o.MResd, i == 1 && k.N1 < 0 ? 176580.8 : 298837.1, 0.005 * 298837.1);
        }
    }
    // The compressed end develops 341 447.4 (298 837.1 with none): the
    // capacity shear of the last case, 1.1 (341 447.4 + 298 837.1) / 160.
    EXPECT_NEAR(1.1 * (341447.4 + 298837.1) / 160, casi[4].vGerarchia, 0.01);
    // The same lintel on the analysis shear alone passes where the
    // capacity shear fails it (class A, span 100).
    EXPECT_EQ(VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{60, 0, 4000, 1e5}, {60, 0, -4000, -1e5}}).Codice,
              0);
    // A missing end develops the other's section with no axial force; a
    // span that is not positive is refused as a lintel of no span.
    {
        auto dg = d;
        dg.GerarchiaResistenze = true;
        dg.GammaRd = 1.1;
        dg.Luce = 150;
        const auto r = VerificaTraveBlocchiCassero(dg, {TEstremoTraveCassero{60, 0, 4000, 1e5}, {}});
        EXPECT_NEAR(r.Estremi[0].VSd, 4382.94, 0.0005 * 4382.94);
        for (double luce : {0.0, -10.0, std::nan("")}) {
            dg.Luce = luce;
            const auto rn = VerificaTraveBlocchiCassero(dg, {TEstremoTraveCassero{60, 0, 4000, 1e5}, {}});
            EXPECT_EQ(rn.Codice, CodPareteCAGeometriaNulla) << luce;
            EXPECT_EQ(rn.Estremi[0].FS_Tg, 0.0);
        }
    }
}

// A lintel end whose height is not a number (a broken outline) is refused
// with its own code and Italian text, at either end and by the design
// too, never taken for a missing end that passes; the other end keeps its
// own check (VRd,c 1 168.62 daN, pareti_cassero.py, 4).
TEST(PareteCassero, TraveAltezzaNonNumerica)
{
    TDatiTraveCassero d;
    d.Blocco = GeoCaT();
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.FiOrizzontali = 8;
    d.FiVerticali = 12;
    d.PassoVerticali = 22.5;
    const TEstremoTraveCassero buono{60, 0, 4000, 2.0e5};
    const double inf = std::numeric_limits<double>::infinity();
    for (double H : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::to_string(H) + (k == 0 ? " left" : " right"));
            std::array<TEstremoTraveCassero, 2> e{buono, buono};
            e[k].H = H;
            const auto r = VerificaTraveBlocchiCassero(d, e);
            EXPECT_EQ(r.Codice, CodCasseroAltezzaTrave);
            const auto& o = r.Estremi[k];
            EXPECT_TRUE(o.Presente);
            EXPECT_EQ(o.CodDati, CodCasseroAltezzaTrave);
            EXPECT_EQ(CodiceEstremoTraveCassero(o), CodCasseroAltezzaTrave);
            EXPECT_EQ(o.FS_Flex, 0.0);
            EXPECT_EQ(o.FS_Tg, 0.0);
            // The other end is checked as it would be alone.
            const auto& a = r.Estremi[1 - k];
            EXPECT_EQ(CodiceEstremoTraveCassero(a), 0);
            EXPECT_NEAR(a.VRdc, 1168.62, 0.01);
            // The design stops at the refusal, its bars not raised.
            auto dp = d;
            EXPECT_EQ(ProgettaTraveBlocchiCassero(dp, e).Codice, CodCasseroAltezzaTrave);
            EXPECT_EQ(dp.FiOrizzontali, 8);
        }
    }
    // A height of 0 or less is still a missing end that passes.
    for (double H : {0.0, -5.0}) {
        const auto r = VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{H, 0, 4000, 2e5}, buono});
        EXPECT_FALSE(r.Estremi[0].Presente);
        EXPECT_EQ(r.Codice, 0);
    }
    // The wall code table carries its text, for both kinds of wall.
    const std::string t = TestoCodicePareteAperture(CodCasseroAltezzaTrave);
    EXPECT_NE(t.find("blocchi cassero"), std::string::npos) << t;
    EXPECT_NE(t.find("altezza dell'architrave"), std::string::npos) << t;
    EXPECT_NE(t.find("non eseguibile"), std::string::npos) << t;
    EXPECT_EQ(TestoCodicePareteCA(CodCasseroAltezzaTrave), t);
}

// The arch term the caller adds to the lintel's shear resistance: on the
// concrete alone (no links: NTC 2018 (4.1.23)) and on the links within
// the strut, never on a factor of an end with no shear
// (pareti_cassero.py, 10).
TEST(PareteCassero, TraveTermineArco)
{
    TDatiTraveCassero d;
    d.Blocco = GeoCaT();
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.FiOrizzontali = 8;
    struct TCaso {
        const char* nome;
        uint8_t fiV;
        double passo, arco, V, VRd, fs;
        uint8_t codice;
    };
    const std::vector<TCaso> casi = {
        {"concrete alone fails", 0, 0, 0, 2500, 1168.62, 0.467448, CodTraveTaglio},
        {"concrete and arch pass", 0, 0, 1500, 2500, 2668.62, 1.067448, 0},
        {"links and arch", 12, 22.5, 1500, 4000, 6142.76, 1.535690, 0},
        {"no shear", 12, 22.5, 1500, 0, 6142.76, 1000.0, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        d.FiVerticali = k.fiV;
        d.PassoVerticali = k.passo;
        d.VRdArco = k.arco;
        const auto r = VerificaTraveBlocchiCassero(d, {TEstremoTraveCassero{}, TEstremoTraveCassero{60, 0, k.V, 1e5}});
        const auto& o = r.Estremi[1];
        ASSERT_TRUE(o.Presente);
        EXPECT_NEAR(o.VRdc, 1168.62, 0.01);
        EXPECT_NEAR(o.VResd, k.VRd, k.fiV > 0 ? 10.0 : 0.01); // the strut's inclination is searched to 10 daN
        EXPECT_NEAR(o.FS_Tg, k.fs, k.fiV > 0 && k.V > 0 ? 10.0 / k.V : 1e-6);
        EXPECT_EQ(r.Codice, k.codice);
        EXPECT_EQ(r.Estremi[0].FS_Tg, std::numeric_limits<float>::max());
        if (k.fiV == 0)
            EXPECT_EQ(o.VRds, 0.0);
    }
}

namespace {

struct TEsempioCaT : esempio_test::TEsempioCalcolato {
    corlin::TPreparaDatiInviluppo Inviluppi;
    int Tipo = 0;
};

// The walls-on-raft example with its concrete walls cast in the script's
// blocks (30 cm).
TEsempioCaT& EsempioCaT()
{
    static std::unique_ptr<TEsempioCaT> e;
    if (e)
        return *e;
    e = std::make_unique<TEsempioCaT>();
    esempio_test::CalcolaModello(*e, "checks_esempio_pareti_cassero", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        vantor2::TTipoMuraturaArmata t;
        t.Nome = "Blocco cassero 30";
        t.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
        t.Cassero = BloccoCaT();
        e->Tipo = m.TipiMuraturaArmata.Aggiungi(t);
        for (int piano = 0; piano <= nubrel::MaxPiani; ++piano)
            for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
                auto& w = m.Muri.MutElem(piano, n);
                if (w.TipoMateriale == 0) {
                    w.TipoMuraturaArmata = e->Tipo;
                    w.Spessore = 30;
                }
            }
    });
    if (e->Riuscito) {
        corlin::TVetDatiInviluppo def;
        e->Modello.DatiGenModello.getDatiInviluppi(def);
        e->Inviluppi.inizializza(def, &e->Calcolo);
    }
    return *e;
}

} // namespace

// Every wall of the example goes through the block-wall check: one result
// per pier section and lintel end, the pier's vertical bars those of its
// cores, finite values, messages exactly for the failures; a type whose
// block is missing refuses the walls with the block's code.
TEST(PareteCasseroEsempio, PareteABlocchi)
{
    auto& e = EsempioCaT();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    checkdata::TParete::FileApri(false);
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(pareti.size(), 12u);
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    const auto geo = GeoCaT();
    int conAperture = 0, passate = 0;
    for (auto& p : pareti) {
        const auto& id = p->Elem.Id[1];
        const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
        ASSERT_TRUE(PareteCassero(m, muro));
        const std::string nome = std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano);
        SCOPED_TRACE(nome);
        std::vector<std::string> msg;
        auto copia = std::make_unique<checkdata::TParete>(*p);
        const bool ok = VerificaPareteCA(c, *p, corlin::TV_SLV, &msg);
        passate += ok ? 1 : 0;
        EXPECT_EQ(ok, msg.empty());
        for (const auto& s : msg)
            std::cout << "[ cassero ] " << s << "\n";
        std::vector<TForoParete> f;
        for (int i = 1; i <= muro.NumFori; ++i)
            f.push_back({muro.Fori[i].X, muro.Fori[i].Z, muro.Fori[i].B, muro.Fori[i].H});
        conAperture += muro.NumFori > 0 ? 1 : 0;
        const auto g = GeometriaPareteAperture(p->Luce, muro.Altezza, f);
        ASSERT_EQ(g.Codice, 0);
        ASSERT_TRUE(p->New_Slu.Eseguita);
        ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 2 * (g.Maschi.size() + g.Travi.size()));
        EXPECT_EQ(p->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
        for (std::size_t k = 0; k < p->New_Slu.DatiVer.DOP.size(); ++k) {
            const uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
            const uint8_t* cod = el + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            EXPECT_EQ(cod[PezzoPareteCA::CodDati], 0) << k;
            if (k < 2 * g.Maschi.size()) {
                using namespace PezzoPareteCA;
                for (std::size_t o : {NEd, MEd, MRd, CoeffFless, VEd, VRd, VRdMax, VRds, CoeffTaglio, Eps, Nu, Area})
                    EXPECT_TRUE(std::isfinite(SingleCaT(el, o))) << k << " " << o;
                const auto& mm = g.Maschi[k / 2];
                const int pos = static_cast<int>(
                    PosizioniBarreCassero(geo, p->Luce, mm.Da, mm.A, el[Fi], el[PezzoMaschioAperture::Base +
                                                                               PezzoMaschioAperture::FiOrizz])
                        .size());
                EXPECT_EQ(el[Righe], pos) << k;
                EXPECT_NEAR(SingleCaT(el, Area), pos * 2 * std::numbers::pi * std::pow(el[Fi] / 20.0, 2), 1e-4) << k;
                EXPECT_GE(el[Fi], 12);
                EXPECT_LE(el[Fi], 16);
                // The ratio nu is taken on the cores, and the record keeps
                // their area: the pier's cores (their layout checked by hand
                // in Geometria) 15 cm across, about a third of the gross L t
                // of the 30-cm wall; a whole wall of 250 cm by hand in
                // tests/report (test_relazione_pareti_cassero.cpp).
                const double an = SingleCaT(el, AreaNu);
                EXPECT_NEAR(an, 15.0 * LunghezzaNucleiSezione(NucleiSezioneCassero(geo, p->Luce, mm.Da, mm.A)), 1e-3)
                    << k;
                EXPECT_LT(an, 0.4 * 30.0 * mm.L()) << k;
                EXPECT_FLOAT_EQ(SingleCaT(el + PezzoMaschioAperture::Base, PezzoMaschioAperture::PassoOrizz), 25.0f);
                if (!p->New_Slu.DatiVer.DOP[k].Verificato())
                    std::cout << "[ cassero ] " << nome << " maschio " << k / 2 + 1 << " (" << mm.L()
                              << " cm): NEd " << SingleCaT(el, NEd) << " MEd " << SingleCaT(el, MEd) << " MRd "
                              << SingleCaT(el, MRd) << " Ø" << int(el[Fi]) << " VEd " << SingleCaT(el, VEd)
                              << " VRd " << SingleCaT(el, VRd) << " fuori piano MRd " << SingleCaT(el, MRdFuoriPiano)
                              << " S " << SingleCaT(el, CoeffFuoriPiano) << "\n";
            } else {
                using namespace PezzoTraveAperture;
                EXPECT_EQ(el[Tipo], MarcaTrave);
                for (std::size_t o : {MEd, MRd, CoeffFless, VEd, VRd, CoeffTaglio, AreaLong})
                    EXPECT_TRUE(std::isfinite(SingleCaT(el, o))) << k << " " << o;
                EXPECT_GT(SingleCaT(el, MRd), 0.0f) << k;
            }
        }
        // The result window's rows read the record as a wall with openings.
        TRisultatiElemento righe;
        EXPECT_NO_THROW(righe = RisultatiPareteCA(*p));
        EXPECT_FALSE(righe.Righe.empty());
        // The type without its block: refused with the block's code.
        auto& tipo = m.TipiMuraturaArmata.Tipi()[static_cast<std::size_t>(e.Tipo - 1)];
        const auto salvo = tipo.Cassero;
        tipo.Cassero.Versione = 0;
        std::vector<std::string> msg2;
        EXPECT_FALSE(VerificaPareteCA(c, *copia, corlin::TV_SLV, &msg2));
        tipo.Cassero = salvo;
        ASSERT_FALSE(msg2.empty());
        EXPECT_NE(msg2[0].find("non definiti"), std::string::npos) << msg2[0];
        EXPECT_EQ(copia->EsitoVerifica, checkdata::EV_KO);
    }
    EXPECT_EQ(conAperture, 6);
    std::cout << "[ cassero ] pareti verificate " << passate << " su " << pareti.size() << "\n";
}

// The check run on the block-wall example: every wall written by the run
// carries the block check's results (bars of the cores, horizontal bars
// every course) and its outcome is that of its pieces.
TEST(PareteCasseroEsempio, CorsaVerifiche)
{
    auto& e = EsempioCaT();
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    checkdata::TParete::FileApri(false);
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(pareti.size(), 12u);
    int ok = 0;
    for (const auto& p : pareti) {
        SCOPED_TRACE(std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano));
        ASSERT_TRUE(p->New_Slu.Eseguita);
        ASSERT_FALSE(p->New_Slu.DatiVer.DOP.empty());
        bool tutti = true;
        for (const auto& el : p->New_Slu.DatiVer.DOP) {
            tutti = tutti && el.Verificato();
            const uint8_t* b = el.data();
            if (b[PezzoTraveAperture::Tipo] == PezzoTraveAperture::MarcaTrave)
                continue;
            using namespace PezzoPareteCA;
            EXPECT_FLOAT_EQ(SingleCaT(b + PezzoMaschioAperture::Base, PezzoMaschioAperture::PassoOrizz), 25.0f);
            EXPECT_NEAR(SingleCaT(b, Area), b[Righe] * 2 * std::numbers::pi * std::pow(b[Fi] / 20.0, 2), 1e-4);
            EXPECT_EQ(b[checkdata::TDatiOut_Elem::ByteRisProgEtVer + CodDati], 0);
        }
        EXPECT_EQ(p->EsitoVerifica == checkdata::EV_OK, tutti && p->New_Slu.DatiVer.EsitoGen);
        ok += p->EsitoVerifica == checkdata::EV_OK ? 1 : 0;
    }
    std::cout << "[ cassero ] corsa delle verifiche: pareti verificate " << ok << " su " << pareti.size() << "\n";
}

// The block lintels of the example under each class: in a dissipative one
// each end's record keeps the analysis shear and the capacity shear of its
// course bars, checks the larger, and its outcome is that shear's against
// its resistance; with no dissipation the capacity shear is 0 and the
// analysis shear is checked (pareti_cassero_trave_gerarchia.py, 2).
TEST(PareteCasseroEsempio, TraviGerarchiaResistenze)
{
    auto& e = EsempioCaT();
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraPareti(m, *e.Calcolo.GetPSefInput());
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMaschiSolver soll(e.Calcolo, e.Inviluppi);
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, e.Calcolo);
    auto& classe = m.DatiGenModello.StrutturaDatiGenerali.Codici.ClasseDuttilita;
    const uint8_t salvata = classe;
    std::vector<float> vgA, vgB;
    std::vector<int> fallitiClasse;
    struct TCaso {
        uint8_t classe;
        double gammaRd;
    };
    for (const TCaso k : {TCaso{1, 1.2}, TCaso{2, 1.1}, TCaso{4, 0.0}}) {
        classe = k.classe;
        const char cd = m.DatiGenModello.getCodiceDuttilita();
        SCOPED_TRACE(std::string("classe ") + cd);
        checkdata::TParete::FileApri(false);
        const int64_t n = checkdata::TParete::FileSize();
        checkdata::TParete::FileChiudi();
        int estremi = 0, gerarchia = 0, falliti = 0;
        for (int64_t w = 0; w < n; ++w) {
            auto p = std::make_unique<checkdata::TParete>();
            checkdata::TParete::FileApri(false);
            p->FileRead(w);
            checkdata::TParete::FileChiudi();
            const std::string nome =
                std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano);
            std::vector<std::string> msg;
            VerificaPareteCA(c, *p, corlin::TV_SLV, &msg);
            std::vector<std::string> vsd;
            for (const auto& el : p->New_Slu.DatiVer.DOP) {
                const uint8_t* v = el.data();
                namespace T = PezzoTraveAperture;
                if (v[T::Tipo] != T::MarcaTrave)
                    continue;
                const uint8_t* cod = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
                ++estremi;
                const float va = SingleCaT(v, T::VEdAnalisi), vg = SingleCaT(v, T::VEdGerarchia),
                            ved = SingleCaT(v, T::VEd), vrd = SingleCaT(v, T::VRd);
                std::cout << "[ cassero ] " << cd << " " << nome << " luce " << SingleCaT(v, T::Luce) << " H "
                          << SingleCaT(v, T::Altezza) << " " << int(v[T::NumLong]) << "Ø" << int(v[T::FiLong])
                          << " MRd " << SingleCaT(v, T::MRd) << " V " << va << " Vcap " << vg << " VEd " << ved
                          << " VRd " << vrd << " FS " << SingleCaT(v, T::CoeffTaglio) << " cod "
                          << int(cod[PezzoPareteCA::CodTaglio]) << "\n";
                EXPECT_FLOAT_EQ(ved, std::max(va, vg));
                const double luce = SingleCaT(v, T::Luce), h = SingleCaT(v, T::Altezza);
                if (k.gammaRd > 0) {
                    // Each end develops at least its section's moment with
                    // no axial force: γRd 2 MRd(0) / l by hand.
                    const double m0 = h < 80 ? 321035.6 : v[T::FiLong] == 8 ? 590612.3 : 849882.9;
                    ASSERT_TRUE(luce == 120 || luce == 90) << luce;
                    EXPECT_GE(vg, k.gammaRd * 2 * m0 / luce * (1 - 0.005)) << nome << " H " << h;
                    gerarchia += vg > va ? 1 : 0;
                    // Same bars and forces under either class: the capacity
                    // shears stand as their γRd.
                    const std::string chiave = nome + " " + std::to_string(vgB.size());
                    if (k.classe == 1)
                        vgA.push_back(vg);
                    else if (vgB.size() < vgA.size()) {
                        EXPECT_NEAR(vgA[vgB.size()] / vg, 1.2 / 1.1, 1e-5) << chiave;
                        vgB.push_back(vg);
                    }
                } else
                    EXPECT_EQ(vg, 0.0f);
                EXPECT_NEAR(SingleCaT(v, T::CoeffTaglio), vrd / ved, 1e-5 * vrd / ved);
                // A failing shear is told by its code, or with the bending
                // by the code of both.
                const bool taglioKo = cod[PezzoPareteCA::CodTaglio] == CodTraveTaglio ||
                                      cod[PezzoPareteCA::CodFlessione] == CodTraveFlessioneTaglio;
                EXPECT_EQ(taglioKo, SingleCaT(v, T::CoeffTaglio) < 1.0f) << nome;
                falliti += taglioKo ? 1 : 0;
                vsd.push_back(FormatoNumeroRisultato("%5.2f", ved));
            }
            // The result window shows the shear checked, as for the
            // ordinary lintels.
            TNormaRisultati norma;
            norma.Normativa = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
            const auto geo = GeoCaT();
            std::multiset<std::string> mostrati;
            const std::size_t pezzi = PezziPareteCA(*p).size();
            for (std::size_t i = 0; i < pezzi; ++i)
                for (const auto& r :
                     RisultatiPareteRegolareCA(*p, norma, static_cast<int>(i), nullptr, nullptr, nullptr, nullptr,
                                               nullptr, &geo)
                         .Righe)
                    if (r.Didascalia == "Vsd [daN]")
                        mostrati.insert(r.Valore);
            for (const auto& s : vsd)
                EXPECT_TRUE(mostrati.count(s)) << nome << " " << s;
        }
        EXPECT_EQ(estremi, 36);
        if (k.gammaRd > 0)
            EXPECT_EQ(gerarchia, estremi);
        fallitiClasse.push_back(falliti);
        std::cout << "[ cassero ] classe " << cd << ": " << gerarchia << " estremi su " << estremi
                  << " col taglio da gerarchia maggiore, " << falliti << " a taglio non verificati\n";
    }
    classe = salvata;
    EXPECT_EQ(vgB.size(), vgA.size());
    // The capacity shear fails the 16 ends of the 90-cm lintels of walls
    // 7-8 and 8-9 and the 4 of wall 10-11 (class A also a 70-cm lintel of
    // 7-8 on floor 1, factor 0.999), where the analysis shear fails only
    // the lintel of 10-11 on floor 1.
    EXPECT_EQ(fallitiClasse, (std::vector<int>{22, 20, 2}));
}
