// The plan section of a newer concrete wall rebuilt from its storey design
// record: the rows of vertical bars (end bands and web, or uniform), the
// end-zone ties, the openings and the highlighted lintel; a record that does
// not give back its own row count draws no bar and says why.
// Reference rows: riferimenti/sezione_parete_nuova.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/USezionePareteNuova.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"

namespace {

struct TRecordSpn {
    float L = 300, S = 30, Cop = 3;
    uint8_t FiO = 10, Fi = 16, Righe = 23;
    float PassoO = 10;
    float PassoBordo = 54.4f / 6, PassoCentro = 181.6f / 10;
    bool Bande = true;
    uint8_t FiStaffe = 0;
    float PassoStaffe = 0;
};

void SpnSingle(uint8_t* e, std::size_t o, float v) { std::memcpy(e + o, &v, sizeof v); }

std::unique_ptr<checkdata::TParete> PareteSpn(const TRecordSpn& r)
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->Luce = r.L, p->Spess = r.S, p->Cop = r.Cop;
    p->NumPezzi = 1;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(2);
    for (auto& el : p->New_Slu.DatiVer.DOP) {
        uint8_t* e = el.data();
        checkdata::TDatiArm av{}, ao{};
        ao.DiametroProgetto = r.FiO;
        ao.Interax = r.PassoO;
        av.DiametroProgetto = r.Fi;
        av.DiamProg_BlocInt = r.Bande ? r.Fi : 0;
        av.Interax = r.PassoBordo;
        av.Interax_BlocInt = r.Bande ? r.PassoCentro : 0;
        std::memcpy(e + checks::ElemPareteCA::ArmOr, &ao, sizeof ao);
        std::memcpy(e + checks::ElemPareteCA::ArmV, &av, sizeof av);
        e[checks::PezzoPareteCA::Fi] = r.Fi;
        e[checks::PezzoPareteCA::Righe] = r.Righe;
        SpnSingle(e, checks::PezzoPareteCA::Z, 100);
    }
    if (r.FiStaffe > 0) {
        uint8_t* e = p->New_Slu.DatiVer.DOP[0].data();
        e[checks::ElemPareteCA::Effettuate + checks::ElemPareteCA::EffDuttDett] = 1;
        e[checks::ElemPareteCA::DuttDett + checks::BloccoDuttDettParete::FiStaffe] = r.FiStaffe;
        SpnSingle(e, checks::ElemPareteCA::DuttDett + checks::BloccoDuttDettParete::Passo, r.PassoStaffe);
    }
    return p;
}

int ContaSpn(const checks::TGrafPoligoni& g, checks::TTipoElemParete tipo, bool soloLegati = false)
{
    int n = 0;
    for (const auto& e : g)
        n += e.TipoElemParete == tipo && (!soloLegati || e.legatura) ? 1 : 0;
    return n;
}

} // namespace

TEST(SezioneParetePianta, BandeDiEstremitaEAnima)
{
    TRecordSpn r;
    r.FiStaffe = 8, r.PassoStaffe = 5;
    const auto p = PareteSpn(r);
    const auto f = checks::FerriSezionePareteNuova(*p, 0);
    ASSERT_TRUE(f.Decodificata) << f.Avviso;
    EXPECT_TRUE(f.Bande);
    ASSERT_EQ(f.Posizioni.size(), 23u);
    EXPECT_EQ(f.BarreBordo, 7);
    EXPECT_EQ(f.BarreCentro, 9);
    EXPECT_NEAR(f.lc, 60, 1e-9);
    EXPECT_NEAR(f.PassoCentro, 18.16, 1e-5);
    EXPECT_NEAR(f.Faccia, 4.8, 1e-9);
    const double attese[] = {4.8, 13.8667, 22.9333, 32.0, 41.0667, 50.1333, 59.2, 77.36};
    for (std::size_t i = 0; i < std::size(attese); ++i)
        EXPECT_NEAR(f.Posizioni[i], attese[i], 1e-3) << i;
    EXPECT_NEAR(f.Posizioni.back(), 295.2, 1e-3);
    EXPECT_EQ(f.FiStaffe, 8);
    EXPECT_NEAR(f.PassoStaffe, 5, 1e-6);

    checks::TGrafPoligoni g;
    std::string avviso;
    checks::PoligoniSezionePareteNuova(*p, 0, g, avviso);
    EXPECT_TRUE(avviso.empty());
    // Two bars per row; the end bands' bars held by the hoops.
    EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert), 46);
    EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert, true), 28);
    EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Staf), 2);
    EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Oriz), 2);
    for (const auto& e : g)
        if (e.TipoElemParete == checks::TTipoElemParete_Ferro_Vert) {
            EXPECT_TRUE(std::fabs(e.Vert[0].Y - 4.8f) < 1e-4 || std::fabs(e.Vert[0].Y - 25.2f) < 1e-4);
            EXPECT_FLOAT_EQ(e.Vert[1].X, 0.8f);
        }
}

// A storey designed under Eurocode 8 keeps its end bands' length, 45 cm
// (max(0.15 L, 1.5 s)): the rows are laid in them, not in the 60 cm the
// Italian rule would give (the record above keeps none: a file written
// before, read by the rule it was designed with).
TEST(SezioneParetePianta, BandeDellaLunghezzaRegistrata)
{
    TRecordSpn r;
    r.Righe = 20;
    r.PassoBordo = 9.85f;
    r.PassoCentro = 211.6f / 11;
    const auto p = PareteSpn(r);
    for (auto& el : p->New_Slu.DatiVer.DOP)
        SpnSingle(el.data(), checks::ElemPareteCA::LungConfinataElem, 45);
    const auto f = checks::FerriSezionePareteNuova(*p, 0);
    ASSERT_TRUE(f.Decodificata) << f.Avviso;
    EXPECT_TRUE(f.Bande);
    EXPECT_NEAR(f.lc, 45, 1e-9);
    ASSERT_EQ(f.Posizioni.size(), 20u);
    EXPECT_EQ(f.BarreBordo, 5);
    const double attese[] = {4.8, 14.65, 24.5, 34.35, 44.2, 63.436364};
    for (std::size_t i = 0; i < std::size(attese); ++i)
        EXPECT_NEAR(f.Posizioni[i], attese[i], 1e-4) << i;
}

TEST(SezioneParetePianta, Uniforme)
{
    TRecordSpn r;
    r.L = 250, r.S = 20, r.Cop = 2.5f, r.FiO = 8, r.Fi = 12, r.Righe = 11;
    r.PassoBordo = 24.22f, r.Bande = false;
    const auto f = checks::FerriSezionePareteNuova(*PareteSpn(r), 0);
    ASSERT_TRUE(f.Decodificata) << f.Avviso;
    EXPECT_FALSE(f.Bande);
    ASSERT_EQ(f.Posizioni.size(), 11u);
    EXPECT_NEAR(f.Posizioni[0], 3.9, 1e-4);
    EXPECT_NEAR(f.Posizioni[1], 28.12, 1e-3);
    EXPECT_NEAR(f.Posizioni.back(), 246.1, 1e-4);
    EXPECT_EQ(f.FiStaffe, 0);
}

// Records that do not give back their own layout: no bar at a made-up place.
TEST(SezioneParetePianta, RecordNonDecodificabile)
{
    struct Caso {
        const char* nome;
        void (*guasta)(TRecordSpn&);
    };
    const Caso casi[] = {
        {"righe diverse", [](TRecordSpn& r) { r.Righe = 22; }},
        {"passo d'estremita incoerente", [](TRecordSpn& r) { r.PassoBordo = 9.5f; }},
        {"passo d'anima incoerente", [](TRecordSpn& r) { r.PassoCentro = 17.0f; }},
        {"senza diametro", [](TRecordSpn& r) { r.Fi = 0; }},
        {"copriferro oltre lo spessore", [](TRecordSpn& r) { r.Cop = 16; }},
    };
    for (const auto& c : casi) {
        TRecordSpn r;
        c.guasta(r);
        const auto p = PareteSpn(r);
        EXPECT_FALSE(checks::FerriSezionePareteNuova(*p, 0).Decodificata) << c.nome;
        checks::TGrafPoligoni g;
        std::string avviso;
        checks::PoligoniSezionePareteNuova(*p, 0, g, avviso);
        EXPECT_FALSE(avviso.empty()) << c.nome;
        EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert), 0) << c.nome;
        EXPECT_FALSE(g.empty()) << c.nome; // the outline stays
    }
}

// A block-formwork wall of one piece, checked as one pier: its record
// keeps the pier's bars (no storey design), which stand in the blocks'
// cores; the plan section says so instead of "not recorded".
TEST(SezioneParetePianta, ParetePerBlocchiVerificataComeMaschio)
{
    TRecordSpn r;
    r.Fi = 0, r.FiO = 0, r.Bande = false;
    auto p = PareteSpn(r);
    for (auto& el : p->New_Slu.DatiVer.DOP) {
        uint8_t* e = el.data();
        e[checks::PezzoPareteCA::Fi] = 14;
        e[checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Marca] =
            checks::PezzoMaschioAperture::MarcaMaschio;
    }
    const auto f = checks::FerriSezionePareteNuova(*p, 0);
    EXPECT_FALSE(f.Decodificata);
    EXPECT_EQ(f.Avviso, checks::TestoSezioneParetePerBlocchi);
    // Without the pier's mark: a storey design with no bars.
    for (auto& el : p->New_Slu.DatiVer.DOP)
        el.data()[checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::Marca] = 0;
    EXPECT_EQ(checks::FerriSezionePareteNuova(*p, 0).Avviso, "Armature di progetto della parete non registrate");
}

TEST(SezioneParetePianta, ApertureETraveEvidenziata)
{
    TRecordSpn r;
    auto p = PareteSpn(r);
    p->NumPezzi = 2;
    p->New_Slu.DatiVer.DOP.resize(4);
    p->Posizioni_M2.Set<float>(0, 0.0f);
    p->Luci_M2.Set<float>(0, 120.0f);
    uint8_t* t = p->New_Slu.DatiVer.DOP[2].data();
    t[checks::PezzoTraveAperture::Tipo] = checks::PezzoTraveAperture::MarcaTrave;
    SpnSingle(t, checks::PezzoTraveAperture::Da, 120);
    SpnSingle(t, checks::PezzoTraveAperture::Luce, 80);
    std::memcpy(p->New_Slu.DatiVer.DOP[3].data(), t, 1056);

    checks::TGrafPoligoni g;
    std::string avviso;
    checks::PoligoniSezionePareteNuova(*p, 1, g, avviso);
    // Outline, the opening (grey), the lintel highlighted over it.
    ASSERT_GE(g.size(), 3u);
    EXPECT_EQ(g[1].Brush_Color, checks::RGB(230, 230, 230));
    EXPECT_EQ(g[2].Brush_Color, checks::RGB(255, 230, 230));
    EXPECT_FLOAT_EQ(g[2].Vert[0].X, 120);
    EXPECT_FLOAT_EQ(g[2].Vert[1].X, 200);
    EXPECT_FALSE(avviso.empty());
    // The pier: from its start, its length; its bars are not kept as a layout.
    checks::PoligoniSezionePareteNuova(*p, 0, g, avviso);
    EXPECT_FLOAT_EQ(g[2].Vert[0].X, 0);
    EXPECT_FLOAT_EQ(g[2].Vert[1].X, 120);
    EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert), 0);
    EXPECT_FALSE(avviso.empty());
}

// A newer wall with one opening (riferimenti/sezione_parete_aperture.py):
// 250 x 20 cm, cover 3, the opening from 80 to 170, a column 40 cm wide
// at the start. Piers of five rows of Ø12 with Ø8 horizontal bars and
// confined zones 25 cm long held by Ø8 hoops every 5 cm; the lintel with
// 3 Ø14 and its ends' stirrups Ø8/15 and Ø8/12.
namespace {

struct TApertureSpn {
    uint8_t Righe = 5;
    // (80 - 2 (3 + 0.8 + 0.6)) / 4: the rows inside the Ø8 horizontal bars.
    float Passo = 17.8f;
    uint8_t RigheTesta = 5;
};

std::unique_ptr<checkdata::TParete> ParetePerApertureSpn(const TApertureSpn& r)
{
    namespace M = checks::PezzoMaschioAperture;
    namespace T = checks::PezzoTraveAperture;
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->Luce = 250, p->Spess = 20, p->Cop = 3;
    p->NatPilIn2 = checkdata::NP_PilCa;
    p->ConIn = 40;
    p->NumPezzi = 3;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(6);
    for (int i = 0; i < 2; ++i) {
        p->Posizioni_M2.Set<float>(4 * static_cast<std::size_t>(i), i == 0 ? 0.0f : 170.0f);
        p->Luci_M2.Set<float>(4 * static_cast<std::size_t>(i), 80.0f);
        for (int k = 0; k < 2; ++k) {
            uint8_t* e = p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(2 * i + k)].data();
            e[checks::PezzoPareteCA::Fi] = 12;
            e[checks::PezzoPareteCA::Righe] = k == 0 ? r.Righe : r.RigheTesta;
            SpnSingle(e, checks::PezzoPareteCA::Passo, r.Passo);
            uint8_t* x = e + M::Base;
            x[M::Marca] = M::MarcaMaschio;
            x[M::FiOrizz] = 8;
            SpnSingle(x, M::PassoOrizz, 20);
            x[M::FiLegature] = 6;
            SpnSingle(x, M::PassoConfinato, 9.6f);
            SpnSingle(x, M::LungConfinata, 25);
            x[M::DuttilitaEseguita] = 1;
            x[M::FiStaffeDutt] = 8;
            SpnSingle(x, M::PassoDutt, 5);
        }
    }
    for (int k = 0; k < 2; ++k) {
        uint8_t* t = p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(4 + k)].data();
        t[T::Tipo] = T::MarcaTrave;
        t[T::FiLong] = 14;
        t[T::NumLong] = 3;
        t[T::FiStaffe] = 8;
        SpnSingle(t, T::PassoStaffe, k == 0 ? 15.0f : 12.0f);
        SpnSingle(t, T::Da, 80);
        SpnSingle(t, T::Luce, 90);
    }
    return p;
}

} // namespace

TEST(SezioneParetePianta, MaschiETraveDiParetiConAperture)
{
    const auto p = ParetePerApertureSpn({});
    // The piers: rows from the script, at the pier's place along the wall.
    const double righe[] = {4.4, 22.2, 40.0, 57.8, 75.6};
    for (int pezzo = 0; pezzo < 2; ++pezzo) {
        SCOPED_TRACE(pezzo);
        const auto f = checks::FerriSezionePareteNuova(*p, pezzo);
        ASSERT_TRUE(f.Decodificata) << f.Avviso;
        EXPECT_TRUE(f.Maschio);
        EXPECT_DOUBLE_EQ(f.Inizio, pezzo == 0 ? 0.0 : 170.0);
        ASSERT_EQ(f.Posizioni.size(), 5u);
        for (std::size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(f.Posizioni[j], righe[j], 1e-9) << j;
        EXPECT_NEAR(f.Faccia, 4.4, 1e-9);
        EXPECT_TRUE(f.Bande);
        EXPECT_EQ(f.BarreBordo, 2);
        EXPECT_EQ(f.BarreCentro, 1);
        EXPECT_EQ(f.FiStaffe, 8); // the ductility rule's hoops, not the layout ties
        EXPECT_NEAR(f.PassoStaffe, 5, 1e-6);

        checks::TGrafPoligoni g;
        std::string avviso;
        checks::PoligoniSezionePareteNuova(*p, pezzo, g, avviso);
        EXPECT_TRUE(avviso.empty()) << avviso;
        std::vector<float> xs;
        for (const auto& e : g)
            if (e.TipoElemParete == checks::TTipoElemParete_Ferro_Vert) {
                EXPECT_TRUE(std::fabs(e.Vert[0].Y - 4.4f) < 1e-4 || std::fabs(e.Vert[0].Y - 15.6f) < 1e-4);
                EXPECT_FLOAT_EQ(e.Vert[1].X, 0.6f);
                xs.push_back(e.Vert[0].X);
            }
        ASSERT_EQ(xs.size(), 10u);
        for (std::size_t j = 0; j < 5; ++j)
            EXPECT_NEAR(xs[2 * j], (pezzo == 0 ? 0.0 : 170.0) + righe[j], 1e-4) << j;
        EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert, true), 8);
        EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Staf), 2);
        EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Oriz), 2);
        // The start column beyond the wall's start, hatched.
        ASSERT_EQ(ContaSpn(g, checks::TTipoElemParete_Pilastro), 1);
        EXPECT_FLOAT_EQ(g[0].Vert[0].X, -20.0f);
        EXPECT_EQ(g[1].TipoElemParete, checks::TTipoElemParete_Pilastro);
        EXPECT_FLOAT_EQ(g[1].Vert[0].X, -20.0f);
        EXPECT_FLOAT_EQ(g[1].Vert[1].X, 0.0f);
    }

    // The lintel: 3 bars across, the Ø8/12 end's stirrups centred.
    const auto t = checks::FerriSezionePareteNuova(*p, 2);
    ASSERT_TRUE(t.Decodificata) << t.Avviso;
    EXPECT_TRUE(t.Trave);
    EXPECT_EQ(t.FiLong, 14);
    ASSERT_EQ(t.YLong.size(), 3u);
    EXPECT_NEAR(t.YLong[0], 4.5, 1e-9);
    EXPECT_NEAR(t.YLong[1], 10.0, 1e-9);
    EXPECT_NEAR(t.YLong[2], 15.5, 1e-9);
    EXPECT_EQ(t.FiStaffe, 8);
    EXPECT_NEAR(t.PassoStaffe, 12, 1e-6);
    ASSERT_EQ(t.XStaffe.size(), 8u);
    EXPECT_NEAR(t.XStaffe.front(), 83, 1e-6);
    EXPECT_NEAR(t.XStaffe.back(), 167, 1e-6);
    checks::TGrafPoligoni g;
    std::string avviso;
    checks::PoligoniSezionePareteNuova(*p, 2, g, avviso);
    int longitudinali = 0, staffe = 0;
    for (const auto& e : g) {
        if (e.TipoElemParete == checks::TTipoElemParete_Ferro_Oriz) {
            ++longitudinali;
            EXPECT_FLOAT_EQ(e.Vert[0].X, 80);
            EXPECT_FLOAT_EQ(e.Vert[1].X, 170);
            EXPECT_EQ(e.diametro, 14);
        }
        if (e.TipoElemParete == checks::TTipoElemParete_Ferro_Staf) {
            ++staffe;
            EXPECT_FLOAT_EQ(e.Vert[0].Y, 3.4f);
            EXPECT_FLOAT_EQ(e.Vert[1].Y, 16.6f);
        }
    }
    EXPECT_EQ(longitudinali, 3);
    EXPECT_EQ(staffe, 8);
    EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert), 0);
}

// Pier records that do not give back their layout draw no bar and say why.
TEST(SezioneParetePianta, MaschioNonRicostruibile)
{
    const TApertureSpn casi[] = {
        {5, 17.0f, 5}, // 2 c + 4 x 17 = 76.8 cm, not the pier's 80
        {5, 17.8f, 6}, // another row count at the top
        {0, 17.8f, 0}, // no rows
    };
    for (const auto& c : casi) {
        const auto p = ParetePerApertureSpn(c);
        EXPECT_FALSE(checks::FerriSezionePareteNuova(*p, 0).Decodificata);
        checks::TGrafPoligoni g;
        std::string avviso;
        checks::PoligoniSezionePareteNuova(*p, 0, g, avviso);
        EXPECT_FALSE(avviso.empty());
        EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Vert), 0);
    }
}

// A lintel whose ends keep no stirrups, or that is a coupling beam with
// diagonal bars: its longitudinal bars are drawn and the caption says what
// is not.
TEST(SezioneParetePianta, TraveSenzaStaffeODiAccoppiamento)
{
    namespace T = checks::PezzoTraveAperture;
    for (const bool accoppiamento : {false, true}) {
        const auto p = ParetePerApertureSpn({});
        for (int k = 4; k < 6; ++k) {
            uint8_t* t = p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(k)].data();
            if (accoppiamento) {
                t[T::Accoppiamento] = 1;
                t[T::FiDiag] = 16;
                t[T::BarreDiag] = 4;
            } else
                t[T::FiStaffe] = 0;
        }
        const auto f = checks::FerriSezionePareteNuova(*p, 2);
        ASSERT_TRUE(f.Decodificata) << f.Avviso;
        EXPECT_EQ(f.YLong.size(), 3u);
        EXPECT_EQ(f.XStaffe.empty(), !accoppiamento);
        checks::TGrafPoligoni g;
        std::string avviso;
        checks::PoligoniSezionePareteNuova(*p, 2, g, avviso);
        EXPECT_NE(avviso.find(accoppiamento ? "4 Ø16 per diagonale" : "staffe non registrate"), std::string::npos)
            << avviso;
        EXPECT_EQ(ContaSpn(g, checks::TTipoElemParete_Ferro_Oriz), 3);
    }
}

// A critical-zone pier with confined end bands and a web of another
// diameter, as its record keeps them (pier 1, 80 × 20: lc 30, three Ø12
// rows a band from 4.4 to 29.4, one Ø8 web row at 40): the rows and their
// diameters where the check laid them, the web bar against the same
// horizontal bars (its axis 3 + 0.8 + 0.4 = 4.2 from the face).
TEST(SezioneParetePianta, MaschioConBandeConfinate)
{
    auto p = ParetePerApertureSpn({});
    checks::TBandeVerticaliAperture b;
    ASSERT_TRUE(checks::DisponiBandeAperture(80, 30, 3, 8, 12, 3, 8, 1, b));
    for (int k = 0; k < 2; ++k) {
        uint8_t* e = p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(k)].data();
        e[checks::PezzoPareteCA::Righe] = 7;
        SpnSingle(e, checks::PezzoPareteCA::Passo, 12.5f);
        checks::ScriviBandeMaschioAperture(e, true, b);
    }
    const auto f = checks::FerriSezionePareteNuova(*p, 0);
    ASSERT_TRUE(f.Decodificata) << f.Avviso;
    const double righe[] = {4.4, 16.9, 29.4, 40, 50.6, 63.1, 75.6};
    ASSERT_EQ(f.Posizioni.size(), 7u);
    for (std::size_t j = 0; j < 7; ++j) {
        EXPECT_NEAR(f.Posizioni[j], righe[j], 1e-4) << j;
        EXPECT_EQ(f.Diametri[j], j == 3 ? 8 : 12) << j;
    }
    EXPECT_TRUE(f.Bande);
    EXPECT_EQ(f.BarreBordo, 3);
    EXPECT_EQ(f.BarreCentro, 1);
    EXPECT_EQ(f.FiCentro, 8);
    checks::TGrafPoligoni g;
    std::string avviso;
    checks::PoligoniSezionePareteNuova(*p, 0, g, avviso);
    EXPECT_TRUE(avviso.empty()) << avviso;
    int web = 0;
    for (const auto& e : g)
        if (e.TipoElemParete == checks::TTipoElemParete_Ferro_Vert && e.diametro == 8) {
            ++web;
            EXPECT_NEAR(e.Vert[0].X, 40, 1e-4);
            EXPECT_TRUE(std::fabs(e.Vert[0].Y - 4.2f) < 1e-4 || std::fabs(e.Vert[0].Y - 15.8f) < 1e-4);
            EXPECT_FLOAT_EQ(e.Vert[1].X, 0.4f);
        }
    EXPECT_EQ(web, 2);
    // The other pier keeps its uniform rows.
    const auto f2 = checks::FerriSezionePareteNuova(*p, 1);
    ASSERT_TRUE(f2.Decodificata) << f2.Avviso;
    EXPECT_TRUE(f2.Diametri.empty());
    EXPECT_EQ(f2.Posizioni.size(), 5u);
}
