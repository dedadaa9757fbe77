// The bars a prefabricated lattice beam (PREM) gets over its lattice: one
// layer across the whole width of each face, no corner bars, designed at
// the end sections only (riferimenti/progetto_travi_traliccio.py: the
// fewest bars of the two ends by the support tension and a strip
// integration of the section, and the resisting moments).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoTravi.h"

using namespace checks;

namespace {

constexpr double PrmL = 500, PrmQ = 12.8, PrmMe = 3.0e5;
constexpr float PrmVInizio = 30000, PrmVFine = -20000;
// ref: progetto_travi_traliccio.py.
constexpr double PrmMRdInizio = 366181.1, PrmMRdUnoMeno = 267435.0;
constexpr double PrmMinTrazione = 1.8229;

TDatiProgettoTraveCA PrmTrave()
{
    TDatiProgettoTraveCA in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Dissipativa = false;
    in.Geo.Forma.Forma = 'R';
    in.Geo.Forma.B = 60;
    in.Geo.Forma.H = 25;
    in.Geo.Copriferro = 3;
    in.Geo.DiamStaffe = 8;
    in.Geo.Bracci = 4; // a lattice beam keeps two legs whatever is given
    in.Geo.TraliccioPrem = true;
    in.DiamMin = 14;
    in.DiamMax = 14;
    in.PassoGambe = 15;
    in.Mat.Slu.fcd = 0.85 * 250 / 1.5;
    in.Mat.Slu.fyd = 4500 / 1.15;
    in.Mat.Slu.Es = 2.0e6;
    in.Mat.Slu.eps_ud = 0.0675;
    in.Mat.fck = 250;
    in.Mat.fyk = 4500;
    in.Mat.fctm = 25.65f;
    in.Tratti = {float(PrmL / 2), float(PrmL / 2)};
    in.Carichi.assign(2, checkdata::TCARICHIELEMENTO(9));
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const double x = PrmL / 2 * e + PrmL / 16 * s;
            const double m = PrmMe - PrmQ * x * (PrmL - x) / 2;
            float v = float(PrmQ * (PrmL / 2 - x));
            if (e == 0 && s == 0)
                v = PrmVInizio;
            if (e == 1 && s == 8)
                v = PrmVFine;
            // A torsional moment that an ordinary beam would design for.
            in.Carichi[std::size_t(e)][std::size_t(s)].push_back({0, float(m), 0, 0, v, 5.0e4f, 1, 0});
        }
    return in;
}

} // namespace

// The lattice layout: the counts' bars evenly across each face, a single
// bar in the middle, nothing at the stirrup legs; it reports the bottom
// bars' area.
TEST(ProgettoTraveTraliccio, DisposizioneSuTuttaLaFaccia)
{
    TGeometriaSezioneTrave g;
    g.Forma.Forma = 'R';
    g.Forma.B = 60;
    g.Forma.H = 25;
    g.Copriferro = 3;
    g.DiamStaffe = 8;
    g.TraliccioPrem = true;
    TDiametriTrave d{14, 20, 20};
    struct Caso {
        int sup, inf;
    };
    for (const Caso c : {Caso{3, 5}, Caso{1, 2}, Caso{0, 4}}) {
        SCOPED_TRACE(testing::Message() << c.sup << " / " << c.inf);
        TContiFerriTrave conti;
        conti.MainSup = uint8_t(c.sup);
        conti.MainInf = uint8_t(c.inf);
        ContiTraliccioPrem(conti);
        EXPECT_EQ(conti.SpigoliSup, 0);
        EXPECT_EQ(conti.SecInf, 0);
        quarnet::TSezioneNew sez;
        const double as = DisponiArm_TraveAssoPreM(g, d, conti, sez);
        EXPECT_NEAR(as, c.inf * M_PI * 0.49, 1e-9);
        ASSERT_EQ(int(sez.Ferri.size()), c.sup + c.inf);
        // a = 0.8 + 3 + 0.7 = 4.5 cm: bars from -25.5 to 25.5, at y = ±8.
        int k = 0;
        for (int n : {c.sup, c.inf}) {
            const float y = k == 0 ? 8.0f : -8.0f;
            for (int i = 0; i < n; ++i) {
                const auto& f = sez.Ferri[std::size_t(k == 0 ? i : c.sup + i)];
                EXPECT_NEAR(f.Y, y, 1e-4);
                EXPECT_EQ(f.DiamNom, 14);
                EXPECT_NEAR(f.X, n == 1 ? 0.0 : -25.5 + 51.0 * i / (n - 1), 1e-4);
            }
            ++k;
        }
        // The general layout routine lays the same.
        quarnet::TSezioneNew sez2;
        ASSERT_TRUE(DisponiArmaturaSezioneTrave(g, d, conti, sez2));
        EXPECT_EQ(sez2.Ferri.size(), sez.Ferri.size());
        EXPECT_NEAR(AreaFacciaInferiore(conti, d), as, 1e-9);
    }
}

// One end section by trial: the top face grows for bending, the bottom one
// for the support tension (V <= fyd As of the bottom bars alone).
TEST(ProgettoTraveTraliccio, SezioneDiEstremoControLoScript)
{
    const auto in = PrmTrave();
    TDatiSezioneTrave ds;
    ds.Norma = in.Norma;
    ds.Classe = in.Classe;
    ds.Dissipativa = false;
    ds.Geo = in.Geo;
    ds.Mat = in.Mat;
    ds.Diametri = {14, 14, 14};
    ds.MinTrazInf = ds.MinTrazSup = float(PrmMinTrazione);
    ds.MinInf = ds.MinSup = float(2 * M_PI * 0.36);
    ds.Estremo = true;
    ds.SecondoRegistro = true; // no second register on a lattice beam
    TContiFerriTrave conti;
    conti.MainSup = conti.MainInf = 2;
    quarnet::TSezioneNew sez;
    TEsitoSezioneTrave e;
    ProgettaArmaturaSezioneTrave(ds, in.Carichi[0][0], conti, sez, e);
    EXPECT_TRUE(e.Progettata);
    EXPECT_EQ(conti.MainSup, 3);
    EXPECT_EQ(conti.MainInf, 5);
    EXPECT_EQ(conti.SpigoliSup + conti.SpigoliInf + conti.SecSup + conti.SecInf, 0);
    EXPECT_EQ(sez.Ferri.size(), 8u);
    float pos = 0, neg = 0;
    MomentiResistentiSezione(in.Norma, in.Classe, true, sez, 'R', in.Mat.Slu, 0, pos, neg);
    EXPECT_NEAR(pos, PrmMRdInizio, 0.005 * PrmMRdInizio);
}

// The span: only the two ends are designed (and the second and the
// second-last sections, hogging like the ends, take their bars); every
// other section is left to the lattice, neither checked nor passed.
TEST(ProgettoTraveTraliccio, CampataProgettataAgliEstremi)
{
    const auto in = PrmTrave();
    TRisultatoTraveCA r;
    ProgettaVerificaTraveCA(in, r);
    ASSERT_TRUE(r.Fattibile);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.Bracci, 2);
    EXPECT_EQ(r.ArmaturaTorsione, 0.0f); // the lattice takes no torsion design
    EXPECT_EQ(r.CodiceTorsione, 0);
    EXPECT_NEAR(r.MinTrazSup, PrmMinTrazione, 1e-3);
    const std::pair<int, int> inizio{3, 5}, fine{3, 4}; // ref: (top, bottom)
    int controllate = 0;
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            SCOPED_TRACE(testing::Message() << "element " << e << " section " << s);
            const auto& sp = r.Sezioni[std::size_t(e)][std::size_t(s)];
            const bool estremo = (e == 0 && s <= 1) || (e == 1 && s >= 7);
            EXPECT_EQ(sp.NonVerificata, !estremo);
            EXPECT_EQ(sp.Conti.SpigoliSup + sp.Conti.SpigoliInf, 0);
            if (!estremo) {
                EXPECT_FALSE(sp.Verificata);
                EXPECT_EQ(sp.CoeffSlu, 100.0);
                continue;
            }
            ++controllate;
            EXPECT_TRUE(sp.Verificata);
            EXPECT_GE(sp.CoeffSlu, 1.0);
            const auto atteso = e == 0 ? inizio : fine;
            EXPECT_EQ((std::pair<int, int>(sp.Conti.MainSup, sp.Conti.MainInf)), atteso);
            EXPECT_NEAR(sp.AreaInf, atteso.second * M_PI * 0.49, 1e-4);
        }
    EXPECT_EQ(controllate, 4);
    // One bar fewer fails where it governs: the top bars in bending (ref
    // MRd 267435 < 300000), the bottom ones at the start support (4 Ø14
    // carry 24095 daN < 30000).
    EXPECT_LT(PrmMRdUnoMeno, PrmMe);
    auto c = r.Sezioni[0][0].Conti;
    --c.MainSup;
    quarnet::TSezioneNew sez;
    DisponiArmaturaSezioneTrave(in.Geo, r.Sezioni[0][0].Diametri, c, sez);
    float pos = 0, neg = 0;
    MomentiResistentiSezione(in.Norma, in.Classe, true, sez, 'R', in.Mat.Slu, 0, pos, neg);
    EXPECT_NEAR(pos, PrmMRdUnoMeno, 0.005 * PrmMRdUnoMeno);
    EXPECT_FALSE(VerificaTrazioneArmaturaAppoggio(PrmVInizio, float(in.Mat.Slu.fyd), float(4 * M_PI * 0.49)));
}

// With the end-zone design every section within the zone of an end is
// designed; a rebuild touches only the first three sections of the first
// element and the seventh on of the last.
TEST(ProgettoTraveTraliccio, ZoneDiEstremoERicostruzione)
{
    auto in = PrmTrave();
    in.ProgettoZoneEstremi = true;
    in.LunghezzaZonaEstremi = 100;
    TRisultatoTraveCA r;
    ProgettaArmatureTraveCA(in, r);
    ASSERT_TRUE(r.Fattibile);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const auto& sp = r.Sezioni[std::size_t(e)][std::size_t(s)];
            const bool zona = sp.x <= 100.001f || sp.x >= 399.999f;
            EXPECT_EQ(sp.NonVerificata, !zona) << e << " " << s;
        }
    // Sections 2 and 3 of the first element (x 62.5 and 93.75) both fail
    // with too few bars: only the first is within the rebuild's reach.
    for (int s : {2, 3}) {
        auto& sp = r.Sezioni[0][std::size_t(s)];
        sp.Conti.MainSup = 0;
        sp.Verificata = false;
    }
    r.Sezioni[0][0].Verificata = r.Sezioni[0][1].Verificata = true;
    for (auto& sp : r.Sezioni[1])
        sp.Verificata = true;
    ASSERT_TRUE(RicostruisciArmatureTraveCA(in, r));
    EXPECT_GT(r.Sezioni[0][2].Conti.MainSup, 0);
    EXPECT_EQ(r.Sezioni[0][3].Conti.MainSup, 0);
}

// The end adjustments of a lattice beam.
TEST(ProgettoTraveTraliccio, PropagazioneEConteggiEstremi)
{
    // Propagation: a hogging moment in both of the first two sections.
    struct Caso {
        float m0, m1;
        bool copia;
    };
    for (const Caso c : {Caso{1e5f, 2e4f, true}, Caso{1e5f, -2e4f, false}, Caso{0, 2e4f, false}}) {
        std::vector<checkdata::TCARICHIELEMENTO> car(1, checkdata::TCARICHIELEMENTO(3));
        car[0][0].push_back({0, c.m0, 0, 0, 0, 0, 1, 0});
        car[0][1].push_back({0, c.m1, 0, 0, 0, 0, 1, 0});
        car[0][2].push_back({0, -1e5f, 0, 0, 0, 0, 1, 0});
        std::vector<std::vector<TSezioneTraveProgettata>> sez(1, std::vector<TSezioneTraveProgettata>(3));
        sez[0][0].Conti = {4, 3, 0, 0, 0, 0};
        sez[0][1].NonVerificata = true;
        PropagaArmatureSezioniEstremeTrave(car, sez);
        EXPECT_EQ(sez[0][1].Conti.MainSup, c.copia ? 4 : 0);
        EXPECT_EQ(sez[0][1].NonVerificata, !c.copia);
        // The last element (the same one): its last two sections sag.
        EXPECT_EQ(sez[0][2].Conti.MainSup, 0);
    }
    // Counts: the first section takes the largest of the run of sections
    // with main bars; a first section without bars stays as it is.
    std::vector<std::vector<TSezioneTraveProgettata>> s(2, std::vector<TSezioneTraveProgettata>(4));
    const int inf[4] = {3, 2, 0, 9}, sup[4] = {2, 4, 0, 9};
    for (int i = 0; i < 4; ++i) {
        s[0][std::size_t(i)].Conti = {uint8_t(sup[i]), uint8_t(inf[i]), 0, 0, 0, 0};
        s[1][std::size_t(i)].Conti = {uint8_t(sup[3 - i]), uint8_t(inf[3 - i]), 0, 0, 0, 0};
    }
    s[1][3].Conti = {0, 0, 0, 0, 0, 0};
    UniformaConteggiFerriEstremiTrave(s);
    EXPECT_EQ(s[0][0].Conti.MainSup, 4);
    EXPECT_EQ(s[0][0].Conti.MainInf, 3);
    EXPECT_EQ(s[0][1].Conti.MainSup, 4); // only the end section changes
    EXPECT_EQ(s[0][1].Conti.MainInf, 2);
    EXPECT_EQ(s[1][3].Conti.MainSup, 0);
    EXPECT_EQ(s[1][3].Conti.MainInf, 0);
}

// The fullest layout of a lattice beam is main bars across the face: a
// minimum beyond a full layer ends with code 48 and the layer's area.
TEST(ProgettoTraveTraliccio, FattibilitaStratoPieno)
{
    const auto in = PrmTrave();
    TDatiSezioneTrave ds;
    ds.Norma = in.Norma;
    ds.Classe = in.Classe;
    ds.Geo = in.Geo;
    ds.Mat = in.Mat;
    ds.Diametri = {14, 14, 14};
    ds.MinInf = 40;
    ds.SecondoRegistro = true;
    std::vector<checkdata::TListaCarichiSezione> car{in.Carichi[0][0], in.Carichi[1][8]};
    TEsitoFattibilitaTrave e;
    EXPECT_FALSE(VerificaFattibilitaSezioneTrave(ds, car, true, true, e));
    EXPECT_EQ(e.CodiceInf, CodiceVerifica::MinimoIntradosso);
    EXPECT_EQ(e.ControlliSezione, 0);
    // At most 16 bars of 14 mm across 51 cm at 3.4 cm (max(2φ, φ + 2 cm)).
    EXPECT_GE(e.NumMain, 14);
    EXPECT_LE(e.NumMain, 16);
    EXPECT_NEAR(e.AreaInf, e.NumMain * M_PI * 0.49, 1e-3);
    EXPECT_NEAR(e.AreaSup, e.AreaInf, 1e-6);
}

// A lattice beam whose ends no full layer can carry: the fullest layout
// (main bars only) is kept and shown as failing, the sections left to the
// lattice stay unchecked, and nothing passes.
TEST(ProgettoTraveTraliccio, StratoPienoInsufficiente)
{
    auto in = PrmTrave();
    for (auto& el : in.Carichi)
        for (auto& l : el)
            l.front().M1 *= 20; // 6000 kNm at the ends of a 25 cm deep beam
    TRisultatoTraveCA r;
    ProgettaVerificaTraveCA(in, r);
    EXPECT_FALSE(r.Fattibile);
    EXPECT_TRUE(r.ArmaturaMassima);
    EXPECT_FALSE(r.SecondoRegistro); // no second register on a lattice beam
    EXPECT_FALSE(r.Verificata);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            const auto& sp = r.Sezioni[std::size_t(e)][std::size_t(s)];
            EXPECT_FALSE(sp.Verificata);
            EXPECT_EQ(sp.NonVerificata, !((e == 0 && s == 0) || (e == 1 && s == 8)));
            EXPECT_EQ(sp.Conti.SpigoliSup + sp.Conti.SecSup, 0);
            EXPECT_GE(sp.Conti.MainSup, 14);
        }
}
