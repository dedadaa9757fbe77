// Plates and rafts: Wood-Armer moments, the bars and the crack width of a
// strip, shear, punching of an inner, an edge and a corner column, all
// against the hand values of riferimenti/piastre_verifica.py; then the raft
// of the walls example through the check run, the same on 1 and 4 threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/plates/UStrisciaPiastra.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// C25/30 and B450C as the reference script has them.
TMaterialiPiastra PiaMateriali()
{
    TMaterialiPiastra m;
    m.fck = 250;
    m.fcd = 0.85 * 25 / 1.5 * 10;
    m.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    m.Ecm = 22000 * std::pow(3.3, 0.3) * 10;
    m.fyk = 4500;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.coeffOmo = 15;
    return m;
}

} // namespace

// Bottom and top design moments of the bar layers for each sign pattern of
// mx, my, mxy; the script also shows that every result covers the normal
// moment of the field in all directions.
TEST(PiastreVerifica, MomentiWoodArmerPerSegni)
{
    struct Caso {
        double mx, my, mxy, infX, infY, supX, supY;
    };
    const Caso casi[] = {
        {10, 5, 2, 12, 7, 0, 0},            // sagging both ways
        {-10, -5, 2, 0, 0, 12, 7},          // hogging both ways
        {10, -10, 0, 10, 0, 0, 10},         // no twist: each face its own sign
        {2, -8, 5, 5.125, 0, 3, 13},        // bottom y would hog: y gets 0, x takes mxy²/|my|
        {0, 0, 4, 4, 4, 4, 4},              // pure twist: both faces both ways
        {-3, 1, -2, 0, 2.333333, 5, 1},     // bottom x would hog, negative twist
        {6, 1, -8, 14, 9, 2, 7},            // twist larger than both moments
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.mx << " " << c.my << " " << c.mxy);
        const auto w = MomentiWoodArmerPiastra(c.mx, c.my, c.mxy);
        EXPECT_NEAR(w.InfX, c.infX, 1e-6);
        EXPECT_NEAR(w.InfY, c.infY, 1e-6);
        EXPECT_NEAR(w.SupX, c.supX, 1e-6);
        EXPECT_NEAR(w.SupY, c.supY, 1e-6);
    }
}

// A 50 cm raft strip, cover 4 cm, 16 mm bars: the area for 200 kNm/m, the
// least bars, the bars laid, the resistance, the stresses and crack width
// under 120 kNm/m quasi-permanent, and the shear without shear bars.
TEST(PiastreVerifica, StrisciaBarreFessureTaglioAMano)
{
    const auto mat = PiaMateriali();
    const double d = 45.2;
    const auto f = AreaFlessioneStriscia(2.0e6, d, mat);
    EXPECT_TRUE(f.Possibile);
    EXPECT_NEAR(f.x, 4.0493, 1e-3);
    EXPECT_NEAR(f.As, 11.7280, 1e-3);
    EXPECT_NEAR(AreaMinimaFlessionePiastra(d, mat), 6.6985, 1e-3);
    EXPECT_NEAR(AreaMinimaFessurazionePiastra(50, mat), 4.9019, 1e-3);
    const auto b = ScegliBarrePiastra(f.As, 16, 20, 10, 30);
    EXPECT_EQ(b.Fi, 16);
    EXPECT_EQ(b.Passo, 17);
    EXPECT_NEAR(b.Area, 11.8272, 1e-3);
    EXPECT_NEAR(MomentoResistenteStriscia(b.Area, d, mat), 2016271.8, 2.0);
    const auto t = TensioniEsercizioStriscia(1.2e6, b.Area, d, 15);
    EXPECT_NEAR(t.x, 11.0136, 1e-3);
    EXPECT_NEAR(t.SigmaC, 52.4727, 1e-3);
    EXPECT_NEAR(t.SigmaS, 2443.154, 1e-2);
    const auto w = AperturaFessureStriscia(1.2e6, b.Area, d, 50, 4, 16, 17, 0.4, mat);
    EXPECT_NEAR(w.RhoEff, 0.009856, 1e-6);
    EXPECT_NEAR(w.SrMax, 41.1975, 1e-3);
    EXPECT_NEAR(w.Wk, 0.30196, 1e-4);
    EXPECT_NEAR(TaglioResistentePiastra(d, b.Area, mat), 16997.0, 1.0);
    // A moment beyond what the strip can carry with yielding bars.
    EXPECT_FALSE(AreaFlessioneStriscia(4.0e7, d, mat).Possibile);
}

// The design of a plate from its points: the outer layer (along y) for the
// sagging my, the inner one (along x) at the least bars, and a crack limit
// that asks for more steel than bending.
TEST(PiastreVerifica, ProgettoStratiEFessureGovernanti)
{
    TDatiInput_Pia p;
    p.h = 50;
    p.Copriferro = 4;
    p.Mat = PiaMateriali();
    p.FiTonMin = 16;
    p.FiTonMax = 20;
    p.InteraxMinUtente = 10;
    p.InteraxMaxUtente = 30;
    p.Slu = {{0, 2.0e6, 0, 0, 0}};
    auto e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Fi, 16);
    EXPECT_EQ(e.Y.Barre.Passo, 17);
    EXPECT_NEAR(e.Y.d, 45.2, 1e-9);
    EXPECT_NEAR(e.X.d, 43.6, 1e-9);
    EXPECT_EQ(e.X.Barre.Passo, 30);
    EXPECT_NEAR(e.X.AsRichiesta, 6.4614, 1e-3);

    // 0.3 mm under the quasi-permanent moment: 16/17 cracks 0.302 mm, so
    // the layer goes to 16/16 (0.273 mm), the widest spacing that holds.
    p.Sle[2] = {{0, 1.2e6, 0, 0, 0}};
    p.WLim[2] = 0.3;
    e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Passo, 16);
    EXPECT_NEAR(e.Y.Wk[2], 0.27320, 1e-4);

    // A shear of 18000 daN/m beyond what 16/17 and 16/15 hold without
    // shear bars: the layer goes to 16/14 (VRd,c 18021 daN/m).
    p.Slu = {{0, 2.0e6, 0, 0, 18000}};
    e = VerificaPiastra(p);
    EXPECT_TRUE(e.Verificata());
    EXPECT_EQ(e.Y.Barre.Passo, 14);
    EXPECT_NEAR(e.Y.VRdc, 18021.2, 1.0);
    p.Slu = {{0, 2.0e6, 0, 0, 0}};

    // A slab that is not a raft takes its moments 1.3 times.
    p.Amplificazione = 1.3;
    e = VerificaPiastra(p);
    EXPECT_NEAR(e.Y.MEd, 1.3 * 2.0e6, 1e-6);
    EXPECT_NEAR(e.Y.MEs[2], 1.3 * 1.2e6, 1e-6);
    p.Amplificazione = 1;

    // A 20 cm slab cannot carry the moment: bending fails with its code.
    p.h = 20;
    p.Sle = {};
    p.WLim = {};
    e = VerificaPiastra(p);
    EXPECT_FALSE(e.Verificata());
    ASSERT_FALSE(e.CodiciY.empty());
    EXPECT_EQ(e.CodiciY.front(), CodPiastra::Flessione);
    EXPECT_EQ(MessaggioCodicePiastra(CodPiastra::Flessione), "La verifica a flessione ha avuto esito negativo");
    EXPECT_TRUE(e.CodiciSpessore.empty());

    // A 15 cm plate with 16 mm bars: 2·(4 + 1.6) + 1.6 + 3.2 = 16 cm needed.
    p.h = 15;
    p.Slu = {{0, 1.0e5, 0, 0, 0}};
    e = VerificaPiastra(p);
    EXPECT_NEAR(e.SpessoreMinimo, 16.0, 1e-9);
    ASSERT_EQ(e.CodiciSpessore.size(), 1u);
    EXPECT_EQ(e.CodiciSpessore.front(), CodPiastra::Spessore);
}

// The concrete or the steel from tests on an existing building: the code's
// least steel of a face (EN 1992-1-1 9.2.1.1; the 0.2 % of a raft kept
// elastic, D.M. 14/01/2008 7.2.5) is waived and the bars carry the moment
// alone (riferimenti/piastre_materiali_esistenti.py).
TEST(PiastreVerifica, MaterialiDaProveSenzaMinimi)
{
    struct Caso {
        double RapportoMinimo;
        bool DaProve;
        double AsY, AsX;
        double PassoY, PassoX;
    };
    const Caso casi[] = {
        {0, false, 6.7282, 6.5503, 16, 17},
        {0, true, 2.8390, 0, 30, 30},
        {0.002, false, 10.0, 10.0, 11, 11},
        {0.002, true, 2.8390, 0, 30, 30},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.RapportoMinimo << " " << c.DaProve);
        TDatiInput_Pia p;
        p.h = 50;
        p.Copriferro = 4;
        p.Mat = PiaMateriali();
        p.FiTonMin = 12;
        p.FiTonMax = 20;
        p.InteraxMinUtente = 10;
        p.InteraxMaxUtente = 30;
        p.RapportoMinimoFaccia = c.RapportoMinimo;
        p.BTrascuraPrescrMinArm = c.DaProve;
        p.Slu = {{0, 5.0e5, 0, 0, 0}};
        const auto e = VerificaPiastra(p);
        EXPECT_TRUE(e.Verificata());
        EXPECT_NEAR(e.Y.AsRichiesta, c.AsY, 1e-3);
        EXPECT_NEAR(e.X.AsRichiesta, c.AsX, 1e-3);
        EXPECT_EQ(e.Y.Barre.Fi, 12);
        EXPECT_EQ(e.X.Barre.Fi, 12);
        EXPECT_DOUBLE_EQ(e.Y.Barre.Passo, c.PassoY);
        EXPECT_DOUBLE_EQ(e.X.Barre.Passo, c.PassoX);
        EXPECT_GE(e.Y.MRd, e.Y.MEd);
    }
}

// The user allows bars up to 40 cm apart, the least steel of bending
// would let them lie wider still: the code's greatest spacing of a slab's
// bars binds them, 2h and 35 cm (25 cm under the Eurocode rules), in the
// strip design and in the check by blocks alike; materials from tests keep
// the user's (riferimenti/piastre_passo_massimo.py).
TEST(PiastreVerifica, PassoMassimoDiNormativa)
{
    using vantor::TNormativa;
    struct Caso {
        TNormativa Norma;
        double h;
        int Fi;
        bool DaProve;
        double Passo;
    };
    const Caso casi[] = {
        {TNormativa::DM2018, 15, 12, false, 30},
        {TNormativa::DM2018, 50, 20, false, 35},
        {TNormativa::Eurocodici, 50, 20, false, 25},
        {TNormativa::DM2018, 15, 12, true, 40},
    };
    for (const auto& c : casi) {
        for (const bool blocchi : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.Norma) << " h " << c.h << " " << c.DaProve << " "
                                            << blocchi);
            TDatiInput_Pia p;
            p.h = c.h;
            p.Copriferro = 4;
            p.Mat = PiaMateriali();
            p.FiTonMin = p.FiTonMax = c.Fi;
            p.InteraxMinUtente = 10;
            p.InteraxMaxUtente = 40;
            p.B_Normativa = c.Norma;
            p.BTrascuraPrescrMinArm = c.DaProve;
            p.Slu = {{0, 1.0e4, 0, 0, 0}};
            // By blocks, a column far from the results: its zone takes the
            // plate's bars.
            p.PerBlocchi = blocchi;
            if (blocchi) {
                TPilastroSuPiastra col;
                col.X = col.Y = 1000;
                col.cx = col.cy = 40;
                col.BVerPunz_Necess = false;
                p.Pilastri.push_back(col);
            }
            EXPECT_DOUBLE_EQ(PassoMassimoPiastra(p), c.Passo);
            const auto e = VerificaPiastra(p);
            EXPECT_TRUE(e.Verificata());
            EXPECT_EQ(e.Y.Barre.Fi, c.Fi);
            EXPECT_EQ(e.X.Barre.Fi, c.Fi);
            EXPECT_DOUBLE_EQ(e.Y.Barre.Passo, c.Passo);
            EXPECT_DOUBLE_EQ(e.X.Barre.Passo, c.Passo);
            ASSERT_EQ(e.Blocchi.size(), blocchi ? 1u : 0u);
            for (const auto& b : e.Blocchi) {
                EXPECT_DOUBLE_EQ(b.Y.Barre.Passo, c.Passo);
                EXPECT_DOUBLE_EQ(b.X.Barre.Passo, c.Passo);
            }
        }
    }
}

// What the raft check takes from the model: the code's least steel gives
// way when the raft's concrete (2) or the raft steel of its storey's
// preferences (3 on storey 1; steel 1 where the entry is blank) is from
// tests; the link steel does not count.
TEST(PiastreVerifica, MaterialiDaProveDelModello)
{
    auto p = std::make_unique<checkdata::TPreferenzeVerifiche>();
    p->Piano[1].b[prefs::piano::Pla_CA_Lon_Mat] = 3;
    p->Piano[1].b[prefs::piano::Pla_CA_Sta_Mat] = 4;
    struct Caso {
        vantor2::TTipoMateriale Tipo;
        int Numero, Piano;
        bool Atteso;
    };
    using vantor2::TTipoMateriale;
    const Caso casi[] = {
        {TTipoMateriale::Cls, 2, 1, true},
        {TTipoMateriale::Cls, 5, 1, false},
        {TTipoMateriale::AcciaioArmature, 3, 1, true},
        {TTipoMateriale::AcciaioArmature, 4, 1, false}, // the links' steel
        {TTipoMateriale::AcciaioArmature, 1, 1, false},
        {TTipoMateriale::AcciaioArmature, 1, 6, true},  // blank entry: steel 1
    };
    EXPECT_EQ(AcciaioPiastraPiano(*p, 1), 3);
    EXPECT_EQ(AcciaioPiastraPiano(*p, 6), 1);
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Tipo) << " " << c.Numero << " " << c.Piano);
        vantor2::TEditorMaterialiDialog e;
        EXPECT_FALSE(TrascuraPrescrMinArmPiastra(e, *p, c.Piano, 2));
        e.setEsistente(c.Tipo, c.Numero, true);
        EXPECT_EQ(TrascuraPrescrMinArmPiastra(e, *p, c.Piano, 2), c.Atteso);
    }
}

// A 30 x 40 column bringing 600 kN, inside the plate, flush with a free
// edge, 10 cm from it, and at a corner (EN 1992-1-1 6.4.2, 6.4.4, 6.4.5).
TEST(PiastreVerifica, PunzonamentoInternoBordoAngolo)
{
    const auto mat = PiaMateriali();
    struct Caso {
        const char* nome;
        std::array<double, 4> bordi;
        TPosizionePunzonamento pos;
        double u1, u0, vEd, ratio;
        bool ok;
    };
    const Caso casi[] = {
        {"interno", {-1, -1, -1, -1}, TPosizionePunzonamento::Interna, 700.4601, 140, 2.88087, 1.52806, true},
        {"bordo", {-1, 0, -1, -1}, TPosizionePunzonamento::Bordo, 380.2301, 100, 5.30715, 0.82948, false},
        {"bordo a 10 cm", {-1, 10, -1, -1}, TPosizionePunzonamento::Bordo, 400.2301, 100, 5.04194, 0.87311, false},
        {"angolo", {-1, 0, -1, 0}, TPosizionePunzonamento::Angolo, 210.1150, 70, 9.60396, 0.45837, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto per = PerimetriPunzonamento(30, 40, 44.6, c.bordi);
        EXPECT_EQ(per.Posizione, c.pos);
        EXPECT_NEAR(per.u1, c.u1, 1e-3);
        EXPECT_NEAR(per.u0, c.u0, 1e-9);
        const auto v = VerificaPunzonamentoPiastra(60000, 1.5, per, 44.0, 45.2, 0.004, 0.0045, mat);
        EXPECT_NEAR(v.vRdc, 4.40215, 1e-4);
        EXPECT_NEAR(v.vRdMax, 30.6, 1e-9);
        EXPECT_NEAR(v.vEd, c.vEd, 1e-4);
        EXPECT_NEAR(v.CoeffSic, c.ratio, 1e-4);
        EXPECT_EQ(v.Verificata, c.ok);
    }
}

// A 30 x 40 column on a 1000 x 900 plate, and on an L-shaped one (the
// quadrant x > 600, y > 500 cut away): the distances of its faces from the
// free edges, and the part of a column standing out of the plate.
TEST(PiastreVerifica, PilastroRispettoAiBordi)
{
    const std::vector<std::array<double, 2>> rett = {{0, 0}, {1000, 0}, {1000, 900}, {0, 900}};
    const std::vector<std::array<double, 2>> rettOrario(rett.rbegin(), rett.rend());
    const std::vector<std::array<double, 2>> elle = {{0, 0}, {1000, 0}, {1000, 500}, {600, 500}, {600, 900}, {0, 900}};
    struct Caso {
        const char* nome;
        const std::vector<std::array<double, 2>>* pol;
        double X, Y, cx, cy;
        std::array<double, 4> bordi;
    };
    const Caso casi[] = {
        {"interno", &rett, 500, 450, 30, 40, {485, 485, 430, 430}},
        {"interno, contorno orario", &rettOrario, 500, 450, 30, 40, {485, 485, 430, 430}},
        {"sul bordo", &rett, 500, 0, 30, 20, {485, 485, 0, 880}},
        {"sull'angolo", &rett, 0, 0, 15, 20, {0, 985, 0, 880}},
        {"a 10 cm dal bordo", &rett, 975, 450, 30, 40, {960, 10, 430, 430}},
        {"nella L, davanti al rientro", &elle, 500, 700, 30, 40, {485, 85, 680, 180}},
        {"fuori", &rett, 1100, 450, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = PilastroSuContornoPiastra(*c.pol, c.X, c.Y, 30, 40);
        EXPECT_NEAR(p.cx, c.cx, 1e-9);
        EXPECT_NEAR(p.cy, c.cy, 1e-9);
        if (c.cx > 0) {
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(p.Bordi[k], c.bordi[k], 1e-6) << k;
        }
    }
}

// The raft of the walls example through the check run: a raft checker
// only, so the other families stay unchecked; the raft gets its outcome,
// its bars and its output block, the six columns standing on it their
// punching check, and 1 and 4 threads write the same bytes.
TEST(PiastreVerifica, PlateaEsempioPareti1E4Thread)
{
    auto e = esempio_test::EsempioCondiviso("pia_pareti", true);
    ASSERT_TRUE(e->Riuscito);
    // The program's preferences for this model, put back afterwards.
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    const fs::path origine = fs::path(e->Base).parent_path();
    ASSERT_EQ(fs::file_size(e->Base + ".Platee"), sizeof(checkdata::TPLatea));

    std::vector<uint8_t> platee[2], ris[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("pia_pareti_" + std::to_string(i));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(origine))
            if (f.is_regular_file())
                fs::copy_file(f.path(), dir / f.path().filename());
        const std::string base = (dir / "Archivio").string();
        TMotoreVerifiche mv(e->Modello, base, base + ".calcolazione");
        mv.NumThread = i == 0 ? 1 : 4;
        TRegistroVerificatori reg;
        reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
        mv.Verificatori = reg;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        EXPECT_TRUE(mv.Esegui(false));
        const auto& fase = mv.PerFase.at(TTipoFaseVerifica::FaseVerPlatee);
        EXPECT_EQ(fase.Elementi, 1);
        EXPECT_EQ(fase.NonVerificati, 0);
        platee[i] = vantor::CaricaFile(base + ".Platee");
        ris[i] = vantor::CaricaFile(base + ".PlateeRis");

        checkdata::TPLatea p;
        ASSERT_EQ(platee[i].size(), sizeof p);
        std::memcpy(p.data(), platee[i].data(), sizeof p);
        const uint8_t esito = p.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica);
        // With the program's preferences the raft holds, the punching of its
        // six columns within its limits.
        EXPECT_EQ(esito, checkdata::EV_OK);
        EXPECT_TRUE(p.Eseguita(checkdata::TPLatea::Slu));
        EXPECT_EQ(p.NumPosRisultati(checkdata::TPLatea::Slu), 0);
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TDatiOutput_Pia out;
        checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, 0);
        const auto x = checkdata::T_Arm_Prog::Leggi(out.DatiArmPia.Arm_Prog_BloccoP.data() +
                                                    checkdata::T_Arm_Prog::OffArmBl_X);
        const auto yy = checkdata::T_Arm_Prog::Leggi(out.DatiArmPia.Arm_Prog_BloccoP.data() +
                                                     checkdata::T_Arm_Prog::OffArmBl_YY);
        EXPECT_GE(x.FiTond, 10);
        EXPECT_GE(yy.FiTond, 10);
        EXPECT_GT(x.Interax_AP, 0);
        EXPECT_GT(yy.Interax_AP, 0);
        // The inner layer lies one outer bar inside the outer one.
        EXPECT_NEAR(yy.Copr_Sup - x.Copr_Sup, x.FiTond / 10.0, 1e-5);
        // Flexure, service stresses, cracks and shear ran, and punching
        // under the columns.
        for (int k : {26, 27, 28, 29, 31})
            EXPECT_EQ(out.RecordCodiciErrorPia.data()[k], 1) << k;
        EXPECT_EQ(out.RecordCodiciError_BlSec.data()[34], 1);
        // The bending record of each direction: design moment, resistance,
        // their ratio.
        for (std::size_t k = 0; k < 2; ++k) {
            float mEd = 0, mRd = 0, coeff = 0;
            std::memcpy(&mEd, out.DatiVerifiche.FlexSlu.data() + 32 * k, 4);
            std::memcpy(&mRd, out.DatiVerifiche.FlexSlu.data() + 32 * k + 4, 4);
            std::memcpy(&coeff, out.DatiVerifiche.FlexSlu.data() + 32 * k + 16, 4);
            EXPECT_GT(mEd, 0);
            EXPECT_GE(mRd, mEd);
            EXPECT_NEAR(coeff, mRd / mEd, 1e-4);
        }
        checkdata::TRecordCodiciErrorPia pia, sec;
        std::memcpy(pia.data(), out.RecordCodiciErrorPia.data(), 35);
        std::memcpy(sec.data(), out.RecordCodiciError_BlSec.data(), 35);
        const bool codici = checkdata::TPlateaSlu_EsitoVerifiche(true, pia, sec);
        EXPECT_EQ(codici, esito == checkdata::EV_OK);
    }
    EXPECT_TRUE(platee[0] == platee[1]);
    EXPECT_TRUE(ris[0] == ris[1]);

    // A crack limit of 0.01 mm under the quasi-permanent loads: no bars of
    // the preferences reach it, the raft fails and the log says why.
    checkdata::PreferenzeVerifiche().Sle.PlateeCA.Perm.AmpiezzaMax = 0.01f;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pia_pareti_fess";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(origine))
        if (f.is_regular_file())
            fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / "Archivio").string();
    TMotoreVerifiche mv(e->Modello, base, base + ".calcolazione");
    mv.NumThread = 2;
    TRegistroVerificatori reg;
    reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
    mv.Verificatori = reg;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    EXPECT_TRUE(mv.Esegui(false));
    EXPECT_EQ(mv.PerFase.at(TTipoFaseVerifica::FaseVerPlatee).Falliti, 1);
    EXPECT_NE(g.Testo().find("La verifica a fessurazione per condizioni di carico Quasi Permanenti ha avuto esito "
                             "negativo (armatura in direzione"),
              std::string::npos)
        << g.Testo();
    // The zones round the columns have bars of their own and fail as well.
    EXPECT_NE(g.Testo().find("La verifica a fessurazione per condizioni di carico Quasi Permanenti ha avuto esito "
                             "negativo (zona dei pilastri, armatura in direzione"),
              std::string::npos)
        << g.Testo();
}

// The raft of the walls example under the older rules (the project's code
// D.M. 9/1/1996): the check run designs its strips with the crack width of
// ENV 1992-1-1 4.4.2.4, and the width it stores for the bars along y under
// the quasi-permanent moment is that formula's for the stored bars
// (CalcolaAperturaFessure, against riferimenti/piastre_striscia_norme.py).
TEST(PiastreVerifica, PlateaEsempioPareteNormeStoriche)
{
    auto e = esempio_test::EsempioCondiviso("pia_pareti_storiche", true);
    ASSERT_TRUE(e->Riuscito);
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    e->Modello.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::Norm2; });
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    // The crack check of the quasi-permanent loads, 0.2 mm.
    checkdata::PreferenzeVerifiche().Sle.PlateeCA.Perm.Fessurazione = true;
    checkdata::PreferenzeVerifiche().Sle.PlateeCA.Perm.AmpiezzaMax = 0.2f;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    const std::string base = e->Base;
    TMotoreVerifiche mv(e->Modello, base, base + ".calcolazione");
    TRegistroVerificatori reg;
    reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
    mv.Verificatori = reg;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    ASSERT_EQ(mv.PerFase.at(TTipoFaseVerifica::FaseVerPlatee).NonVerificati, 0) << g.Testo();
    checkdata::TPLatea p;
    const auto rec = vantor::CaricaFile(base + ".Platee");
    ASSERT_EQ(rec.size(), sizeof p);
    std::memcpy(p.data(), rec.data(), sizeof p);
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TDatiOutput_Pia out;
    checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, p.NumPosRisultati(checkdata::TPLatea::Slu));
    // The bars along y (outer layer) and the quasi-permanent crack record of
    // their direction.
    const auto y = checkdata::T_Arm_Prog::Leggi(out.DatiArmPia.Arm_Prog_BloccoP.data() +
                                                checkdata::T_Arm_Prog::OffArmBl_X);
    const uint8_t* fe = out.DatiVerifiche.SLE.data() + 32 * 2;
    float mEs = 0, wLim = 0;
    double wk = 0;
    std::memcpy(&mEs, fe, 4);
    std::memcpy(&wLim, fe + 8, 4);
    std::memcpy(&wk, fe + 16, 8);
    ASSERT_GT(wLim, 0);
    ASSERT_GT(y.FiTond, 0);
    ASSERT_GT(y.Interax_AP, 0);
    const int piano = p.Get<uint8_t>(checkdata::TPLatea::Piano);
    const auto sol = e->Modello.SolaiPlatee.getMaglia(p.Get<int32_t>(checkdata::TPLatea::NumPla), piano);
    const double h = p.Get<float>(checkdata::TPLatea::Spess) > 0 ? p.Get<float>(checkdata::TPLatea::Spess) : sol.Spessore;
    const auto& cls = e->Modello.EditorMateriali.Cls(sol.NumMateriale);
    const auto& dg = e->Modello.DatiGenModello.StrutturaDatiGenerali;
    const double n = dg.Materiali.CoeffOmogeneizzazione > 0 ? dg.Materiali.CoeffOmogeneizzazione : 15;
    const auto& pp = checkdata::PreferenzeVerifiche().Piano[std::clamp(piano, 0, 51)];
    int nAcc = pp.b[prefs::piano::Pla_CA_Lon_Mat];
    if (nAcc < 1 || nAcc > vantor2::NumMaterialiPerTipo)
        nAcc = 1;
    const auto& acc = e->Modello.EditorMateriali.AcciaioArm(nAcc);
    const double Es = acc.Es > 0 ? acc.Es : 2.0e6;
    const double a1 = 3.14159265358979323846 * (y.FiTond / 20.0) * (y.FiTond / 20.0);
    const double area = a1 * 100 / y.Interax_AP;
    const double a = y.Copr_Sup + y.FiTond / 20.0;
    const auto f = CalcolaAperturaFessure(1, wLim, mEs, y.FiTond, h, 100, a, a, area, area, n, Es, cls.Ec, cls.fck);
    EXPECT_NEAR(wk, f.AperturaFessure, 1e-4 * std::max(1e-3, f.AperturaFessure));
    // and not the current rules' figure for the same bars: its
    // quasi-permanent moment (about 40 kN·m/m on 50 cm) lies below the
    // cracking moment, so that the older rule finds no crack where EN
    // 1992-1-1 7.3.4 gives some 0.15 mm.
    {
        TMaterialiPiastra mat;
        mat.fck = cls.fck;
        mat.fctm = cls.fctm;
        mat.Ecm = cls.Ec;
        mat.Es = Es;
        const double w73 = AperturaFessureStriscia(mEs, area, h - a, h, y.Copr_Sup, y.FiTond, y.Interax_AP, 0.4, mat,
                                                   area, h - (h - a)).Wk;
        EXPECT_GT(std::fabs(w73 - f.AperturaFessure), 1e-4);
    }
}
