// The plan section of a newer concrete wall rebuilt from its storey design
// record: the rows of vertical bars (end bands and web, or uniform), the
// end-zone ties, the openings and the highlighted lintel; a record that does
// not give back its own row count draws no bar and says why.
// Reference rows: riferimenti/sezione_parete_nuova.py.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UProgettoPareti.h"
#include "checks/USezionePareteNuova.h"
#include "checks/UVerificaPareteAperture.h"
#include "checks/UVerificaPareteCA.h"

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
