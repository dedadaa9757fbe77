// Block-formwork walls on the layered wall sheet: the enlarged details of
// the block with their bars and frame, the bars of the wall laid in the
// block's cores in the sections and schedules, and the sheet itself.
// Expected values from riferimenti/pareti_blocchi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/run/UVerifiche.h"
#include "checks/walls/USezionePareteNuova.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/PaCA_DisegnoAperture.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "support/ControlloDxf.h"
#include "support/cartella_condivisa.h"

namespace pareti_blocchi {

using namespace drawings::pareti;
namespace O = ElemArmProg;
namespace fs = std::filesystem;

// The block of the details' edge case, in the details' own names.
TDimensioniBloccoPSCA BloccoParticolari(int tipo)
{
    TDimensioniBloccoPSCA b;
    b.T = 30, b.I = 9, b.L = 100, b.H = 25, b.G = 10, b.D = 6, b.F = 4;
    b.Tipo = tipo;
    return b;
}

struct TMuroBlocchi {
    checkdata::TInputPSCA in;
    checkdata::TOutputPSCA out;
    vantor2::TMaterCls cls;
    vantor2::TMaterAcciaioArmature acc;
    vantor2::TTipoMuraturaArmata tipo;
};

void Single(checkdata::TDatiOut_Elem& e, std::size_t o, float v) { std::memcpy(e.data() + o, &v, sizeof v); }

// Two storeys 300 high, 500 long, 30 thick, cover 3, cast in blocks of
// module 450 mm, width 300, deduction 50, cores 150, course 250, rib 60
// notched 40, two bars a position; vertical phi 14 at 20, horizontal phi 10.
std::unique_ptr<TMuroBlocchi> MuroBlocchi(uint8_t barre = 2)
{
    auto m = std::make_unique<TMuroBlocchi>();
    m->cls.fck = 250;
    m->cls.Rck = 300;
    m->acc.Nome = "B450C";
    m->acc.fyk = 4500;
    m->acc.GammaS = 1.15f;
    m->tipo.Nome = "Blocco cassero 30";
    m->tipo.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
    auto& b = m->tipo.Cassero;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 450, b.T = 300, b.I = 50, b.S = 250, b.IsoLung = 150, b.a = 60, b.b = 80;
    b.Barre = barre;
    b.FiVertMin = 12, b.FiVertMax = 16, b.FiOrizMin = 8, b.FiOrizMax = 10;
    b.D = 60, b.F = 40;
    m->in.DGen.Normativa = vantor::TNormativa::DM2018;
    m->in.DGen.B_PareteSismica = true;
    m->in.DGen.B_DURISOL = true;
    m->in.DGen.Dt_DURISOL = &m->tipo;
    auto& g = m->in.Geom;
    g.Coprif = 3;
    g.Base = 500;
    g.Factor_Fi_ProAncor = 40;
    for (int j = 0; j < 2; ++j) {
        checkdata::TDatiInp_Elem e;
        e.Geo.Spess = 30;
        const float y = 300.0f * static_cast<float>(j);
        e.Geo.Profilo_Sup = {{500, y + 300}, {0, y + 300}, {0, y}, {500, y}};
        e.Geo.BPolRettangolare = true;
        e.Mat.M_Cls = &m->cls;
        e.Mat.M_Arm_V = e.Mat.M_Arm_O = &m->acc;
        m->in.DIP.push_back(e);
        g.VAltezze.push_back(300);
        checkdata::TDatiOut_Elem d{};
        checkdata::TDatiArm av{}, ao{};
        av.DiametroProgetto = 14, av.Interax = 20;
        ao.DiametroProgetto = 10, ao.Interax = 25;
        std::memcpy(d.data() + O::ArmV, &av, sizeof av);
        std::memcpy(d.data() + O::ArmOr, &ao, sizeof ao);
        d.data()[O::BDispUnifArm] = 1;
        Single(d, O::Coprif_Prog, 3);
        m->out.DOP.push_back(d);
    }
    m->in.N_FiloFisso_Sx = 3, m->in.N_FiloFisso_Dx = 4;
    m->in.Vet_AscisseFF = {0, 500};
    return m;
}

// The same wall as the wall check of block-formwork walls records it: each
// storey one pier over the whole wall, its base and top section (22 core
// positions 22.5 apart, vertical phi 14; horizontal phi 10 at 25 in the
// pier design beside them), nothing at the storey layout's bars. The
// pier's shear results fill the bytes the storey layout keeps for edges,
// ties and cover.
std::unique_ptr<TMuroBlocchi> MuroBlocchiMaschio()
{
    namespace Z = checks::PezzoPareteCA;
    namespace M = checks::PezzoMaschioAperture;
    auto m = MuroBlocchi();
    m->out.DOP.clear();
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k) {
            checkdata::TDatiOut_Elem d{};
            Single(d, Z::Z, k == 0 ? 0.0f : 300.0f);
            Single(d, Z::VEd, 41250);
            Single(d, Z::Passo, 22.5f);
            d.data()[Z::Fi] = 14;
            d.data()[Z::Righe] = 22;
            d.data()[M::Base + M::Marca] = M::MarcaMaschio;
            d.data()[M::Base + M::FiOrizz] = 10;
            Single(d, M::Base + M::PassoOrizz, 25);
            Single(d, M::Base + M::AngoloIncl, 33.7f);
            Single(d, M::Base + M::Vdd, 38120);
            Single(d, M::Base + M::Vid, 27455);
            m->out.DOP.push_back(d);
        }
    return m;
}

bool Vicino(float a, float b) { return std::fabs(a - b) < 1e-3f; }

void Estremi(const TVettPol& v, float& x0, float& y0, float& x1, float& y1)
{
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (const auto& p : v)
        for (const auto& q : p) {
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X);
            y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        }
}

fs::path Cartella()
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_blocchi";
    fs::create_directories(dir);
    return dir;
}

} // namespace pareti_blocchi

using namespace pareti_blocchi;

// The block T 30, I 9 (e 4), L 100, H 25, G 10, D 6, F 4, bars 12 and 8 at
// magnification 2 around (0, 0): the cavities across at 4-13 and 17-26
// (drawn 8-26 and 34-52); one bar a position: two bars at (8.5, 55) and
// (21.5, 55), drawn (17, 110) and (43, 110), d 24; two a position: four at
// v 16.9 and 93.1. The section across the shells notched between 42 and
// 48, 4 deep at top and bottom; the frame 60 left, 30 right, 50 below and
// 70 above the three outlines.
TEST(BlocchiCasseroPSCA, ParticolariDelBlocco)
{
    for (const int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        const auto b = BloccoParticolari(tipo);
        TGraficizzPSCA g;
        ParticolariBloccoCassero(&b, 12, 8, 2, g, 0, 0);
        const auto& P = g.ParticolareSez_Or_Blocco;
        ASSERT_EQ(P.SezioneG.size(), 8u);
        for (const auto& r : P.SezioneG) {
            ASSERT_EQ(r.size(), 5u);
            EXPECT_EQ(r.front(), r.back());
        }
        float x0, y0, x1, y1;
        for (const auto& [k, a, z] : {std::tuple{1, 8.0f, 26.0f}, std::tuple{3, 8.0f, 26.0f},
                                     std::tuple{2, 34.0f, 52.0f}, std::tuple{4, 34.0f, 52.0f}}) {
            Estremi({P.SezioneG[static_cast<std::size_t>(k)]}, x0, y0, x1, y1);
            EXPECT_TRUE(Vicino(x0, a) && Vicino(x1, z)) << k << ": " << x0 << " " << x1;
        }
        EXPECT_EQ(P.Layer_VettArmInSez, checkdata::GDL_LIV_PAR_VERT_IMP);
        if (tipo == 1) {
            ASSERT_EQ(P.VettArm.size(), 2u);
            EXPECT_TRUE(Vicino(P.VettArm[0].p.x, 17) && Vicino(P.VettArm[0].p.Y, 110));
            EXPECT_TRUE(Vicino(P.VettArm[1].p.x, 43) && Vicino(P.VettArm[1].p.Y, 110));
            EXPECT_EQ(P.VettArm[0].id, 1);
            EXPECT_EQ(P.VettArm[1].id, 0);
            ASSERT_EQ(P.Vett_Pol_1_Arm.VPol.size(), 1u);
            EXPECT_TRUE(Vicino(P.Vett_Pol_1_Arm.VPol[0][0].X, -15) && Vicino(P.Vett_Pol_1_Arm.VPol[0][1].X, 75));
        } else {
            ASSERT_EQ(P.VettArm.size(), 4u);
            const float v[4] = {33.8f, 33.8f, 186.2f, 186.2f}, u[4] = {17, 43, 17, 43};
            for (int k = 0; k < 4; ++k)
                EXPECT_TRUE(Vicino(P.VettArm[k].p.x, u[k]) && Vicino(P.VettArm[k].p.Y, v[k]))
                    << k << ": " << P.VettArm[k].p.x << " " << P.VettArm[k].p.Y;
            EXPECT_EQ(P.Vett_Pol_1_Arm.VPol.size(), 2u);
        }
        for (const auto& a : P.VettArm)
            EXPECT_EQ(a.d, 24);
        // Across the shells: 13 points, the notches 42-48 (drawn 234-246
        // from 150) down to 258 and from 292.
        const auto& V = g.ParticolareSez_V_VL_Blocco;
        ASSERT_EQ(V.SezioneG.size(), 1u);
        const auto& q = V.SezioneG[0];
        ASSERT_EQ(q.size(), 13u);
        EXPECT_TRUE(Vicino(q[2].X, 234) && Vicino(q[3].Y, 292) && Vicino(q[4].X, 246));
        EXPECT_TRUE(Vicino(q[9].Y, 258) && Vicino(q[10].X, 234));
        EXPECT_EQ(V.VettArm.size(), tipo == 1 ? 2u : 4u);
        EXPECT_EQ(V.Vett_Pol_1_Arm.VPol.size(), tipo == 1 ? 2u : 4u);
        const auto& F = g.ParticolareSez_V_VFr_Blocco;
        ASSERT_EQ(F.SezioneG.size(), 1u);
        EXPECT_EQ(F.Vett_Pol_1_Arm.VPol.size(), 4u);
        EXPECT_EQ(F.Vett_Pol_2_Arm.VPol.size(), 4u);
        ASSERT_EQ(g.Bordatura_PartSez.SezioneG.size(), 1u);
        Estremi(g.Bordatura_PartSez.SezioneG, x0, y0, x1, y1);
        EXPECT_TRUE(Vicino(x0, -60) && Vicino(y0, -50) && Vicino(x1, 380) && Vicino(y1, 370))
            << x0 << " " << y0 << " " << x1 << " " << y1;
    }
    // Any other wall: every list emptied, no frame.
    const auto b = BloccoParticolari(2);
    TGraficizzPSCA g;
    ParticolariBloccoCassero(&b, 12, 8, 2, g, 0, 0);
    ParticolariBloccoCassero(nullptr, 12, 8, 2, g, 0, 0);
    for (const auto* s : {&g.ParticolareSez_Or_Blocco, &g.ParticolareSez_V_VL_Blocco, &g.ParticolareSez_V_VFr_Blocco,
                          &g.Bordatura_PartSez}) {
        EXPECT_TRUE(s->SezioneG.empty());
        EXPECT_TRUE(s->VettArm.empty());
        EXPECT_TRUE(s->Vett_Pol_1_Arm.VPol.empty());
        EXPECT_TRUE(s->Vett_Pol_2_Arm.VPol.empty());
    }
    // A block without the rib (a type read from an earlier file): plain
    // outlines, no rib pieces.
    auto s = BloccoParticolari(2);
    s.D = s.F = 0;
    ParticolariBloccoCassero(&s, 12, 8, 2, g, 0, 0);
    EXPECT_EQ(g.ParticolareSez_Or_Blocco.SezioneG.size(), 5u);
    ASSERT_EQ(g.ParticolareSez_V_VL_Blocco.SezioneG.size(), 1u);
    EXPECT_EQ(g.ParticolareSez_V_VL_Blocco.SezioneG[0].size(), 5u);
}

// The record's names against the details': the module along the wall is
// the details' T, the width across the details' L, the deduction G.
TEST(BlocchiCasseroPSCA, DimensioniDalRecordDelBlocco)
{
    const auto m = MuroBlocchi();
    const auto d = DimensioniBloccoPSCA(m->tipo.Cassero);
    EXPECT_FLOAT_EQ(d.T, 45);
    EXPECT_FLOAT_EQ(d.L, 30);
    EXPECT_FLOAT_EQ(d.H, 25);
    EXPECT_FLOAT_EQ(d.G, 5);
    EXPECT_FLOAT_EQ(d.I, 15);
    EXPECT_FLOAT_EQ(d.D, 6);
    EXPECT_FLOAT_EQ(d.F, 4);
    EXPECT_FLOAT_EQ(d.e(), 5);
    EXPECT_EQ(d.Tipo, 2);
    const auto s = StratiCasseroPSCA(d, 14, 10);
    EXPECT_NEAR(s.VertVicino, 13.2, 1e-4);
    EXPECT_NEAR(s.VertLontano, 21.8, 1e-4);
    EXPECT_NEAR(s.OrizVicino, 12.0, 1e-4);
    EXPECT_NEAR(s.OrizLontano, 23.0, 1e-4);
    EXPECT_NEAR(s.DistanzaVert(), 8.6, 1e-4);
    EXPECT_NEAR(s.DistanzaOriz(), 11.0, 1e-4);
}

// The wall 500 long cast in those blocks: 11 whole blocks from 2.5, the
// bars at the 22 cores' middles (15, 35, 60, ... 485), two a position at
// 13.2 and 21.8 across (drawn at -106.8 and -98.2), all inside the cores
// 10-25 across; the horizontal bars at 12 and 23; no ties; the block
// details right of the vertical-bar schedule; the sheet passes the DXF
// check.
TEST(BlocchiCasseroPSCA, ParetePerBlocchiSulFoglio)
{
    auto m = MuroBlocchi();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
    const auto& S = g.Sez_Tras_Or_PSCA;
    ASSERT_EQ(S.VettArm.size(), 44u);
    std::set<int> lungo;
    for (std::size_t k = 0; k < S.VettArm.size(); ++k) {
        const auto& a = S.VettArm[k];
        lungo.insert(static_cast<int>(std::lround(a.p.x * 10)));
        EXPECT_TRUE(Vicino(a.p.Y, k % 2 == 0 ? -106.8f : -98.2f)) << k << ": " << a.p.Y;
        EXPECT_EQ(a.d, 14);
        bool inNucleo = false;
        for (const auto& n : S.Sez_PartDurisol) {
            float x0, y0, x1, y1;
            Estremi({n}, x0, y0, x1, y1);
            inNucleo = inNucleo || (a.p.x - 0.7f >= x0 && a.p.x + 0.7f <= x1 && a.p.Y - 0.7f >= y0 && a.p.Y + 0.7f <= y1);
        }
        EXPECT_TRUE(inNucleo) << k;
    }
    std::set<int> attesi;
    for (int m2 = 0; m2 < 11; ++m2)
        for (const float c : {12.5f, 32.5f})
            attesi.insert(static_cast<int>(std::lround((2.5f + 45.0f * m2 + c) * 10)));
    EXPECT_EQ(lungo, attesi);
    ASSERT_EQ(S.Sez_PartDurisol.size(), 22u);
    ASSERT_FALSE(S.Vett_Pol_1_Arm.VPol.empty());
    for (const auto& p : S.Vett_Pol_1_Arm.VPol)
        for (const auto& q : p)
            EXPECT_TRUE(Vicino(q.Y, -108) || Vicino(q.Y, -97)) << q.Y;
    EXPECT_TRUE(S.Legature_Sez.VPol.empty());
    // The vertical section: the bars' straight legs at 13.2 and 21.8 from
    // the section's face.
    const auto& V = g.Sez_Tras_Vert_PSCA;
    ASSERT_FALSE(V.SezioneG.empty());
    float x0, y0, x1, y1;
    Estremi(V.SezioneG, x0, y0, x1, y1);
    ASSERT_FALSE(V.Vett_Pol_1_Arm.VPol.empty());
    for (const auto& p : V.Vett_Pol_1_Arm.VPol) {
        ASSERT_GE(p.size(), 3u);
        const float u = p[1].X - x0;
        EXPECT_TRUE(Vicino(u, 13.2f) || Vicino(u, 21.8f)) << u;
    }
    // The details: 170 right of the vertical-bar schedule, with their frame.
    ASSERT_EQ(g.ParticolareSez_Or_Blocco.SezioneG.size(), 8u);
    EXPECT_EQ(g.ParticolareSez_Or_Blocco.VettArm.size(), 4u);
    ASSERT_EQ(g.Bordatura_PartSez.SezioneG.size(), 1u);
    float d0, e0, d1, e1;
    Estremi(g.Distinta_AV.VetPol, d0, e0, d1, e1);
    Estremi(g.ParticolareSez_Or_Blocco.SezioneG, x0, y0, x1, y1);
    EXPECT_GT(x0, d1);
    EXPECT_EQ(g.QuotatureGen.Titolo.Titolo_TipoPar, "Parete Blocco-cassero ");

    TTavolaPSCA t;
    t.In = &m->in;
    t.Out = &m->out;
    t.NomePiano = "Piano terra";
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaParetePSCA(dest, g, t);
    }
    int cerchiParticolari = 0;
    for (const auto& e : dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Cerchio && !e.punti.empty() && e.punti[0].X >= x0 - 1)
            ++cerchiParticolari;
    EXPECT_GE(cerchiParticolari, 4 + 4);
    const fs::path p = Cartella() / "parete_blocchi.dxf";
    ASSERT_TRUE(dxf.WriteDXF(p.string(), false, 4, 12));
    const auto esito = controllo_dxf::Controlla(p);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// One bar a position: in the middle of the core (17.5 across), the
// horizontal bar beside it; a single layer, no bend.
TEST(BlocchiCasseroPSCA, UnaBarraPerPosizione)
{
    auto m = MuroBlocchi(1);
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
    const auto& S = g.Sez_Tras_Or_PSCA;
    ASSERT_EQ(S.VettArm.size(), 22u);
    for (const auto& a : S.VettArm) {
        EXPECT_TRUE(Vicino(a.p.Y, -120 + 17.5f)) << a.p.Y;
        EXPECT_EQ(a.id, 1);
    }
    for (const auto& p : S.Vett_Pol_1_Arm.VPol)
        for (const auto& q : p)
            EXPECT_TRUE(Vicino(q.Y, -120 + 17.5f - 0.7f - 0.5f)) << q.Y;
}

// A block the wall check refuses is not drawn from guesses: not drawable,
// with the block's reason.
TEST(BlocchiCasseroPSCA, BloccoNonValidoNonDisegnabile)
{
    auto m = MuroBlocchi();
    m->tipo.Cassero.F = 200; // notches deeper than half the course
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    EXPECT_FALSE(g.BDatiGraf_Ok);
    EXPECT_NE(g.MotivoNonDisegnabile.find("Blocco cassero della parete non valido"), std::string::npos)
        << g.MotivoNonDisegnabile;
    EXPECT_NE(g.MotivoNonDisegnabile.find("tacche"), std::string::npos) << g.MotivoNonDisegnabile;
}

// A panel whose thickness is not the block's width (30) would get its bars
// outside the concrete: not drawable, with the panel and both sizes.
TEST(BlocchiCasseroPSCA, SpessoreDiversoDalBlocco)
{
    auto m = MuroBlocchi();
    m->in.DIP[1].Geo.Spess = 25;
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    EXPECT_FALSE(g.BDatiGraf_Ok);
    EXPECT_EQ(g.MotivoNonDisegnabile, "Parete non disegnabile: spessore 25.0 cm del pannello 2 diverso dalla "
                                      "larghezza 30.0 cm del blocco cassero");
}

// The schedules of the block wall: 22 vertical bars a face a storey, the
// top storey's bent across the core by the layers' distance 8.6; per storey
// 300 / 25 = 12 courses of horizontal bars a face, 500 - 2 x 3.5 = 493
// long, hooked across by 11.
TEST(BlocchiCasseroPSCA, DistinteConLeDistanzeDelBlocco)
{
    auto m = MuroBlocchi();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
    const auto& V = g.Distinta_AV;
    ASSERT_EQ(V.VetPol.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(V.Vett_Num[k], 22) << k;
        EXPECT_EQ(V.Vett_Fi[k], 14) << k;
    }
    for (const std::size_t k : {std::size_t{2}, std::size_t{3}}) {
        ASSERT_EQ(V.VetPol[k].size(), 3u);
        EXPECT_NEAR(std::fabs(V.VetPol[k][2].X - V.VetPol[k][1].X), 8.6, 1e-3) << k;
    }
    const auto& O = g.Distinta_AOr;
    ASSERT_EQ(O.VetPol.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& q = O.VetPol[k];
        EXPECT_EQ(O.Vett_Num[k], 12) << k;
        ASSERT_EQ(q.size(), 4u);
        EXPECT_NEAR(q[2].X - q[1].X, 493, 1e-3) << k;
        EXPECT_NEAR(std::fabs(q[1].Y - q[0].Y), 11, 1e-3) << k;
        EXPECT_NEAR(std::fabs(q[3].Y - q[2].Y), 11, 1e-3) << k;
    }
}

// The wall as its check records it (piers on the cores) is drawn from the
// pier's bars exactly as from the storey layout: the same bars in the same
// cores, the same horizontal bars, no ties or edge stirrups read from the
// pier's shear results. A pier beside an opening, or a plain wall's pier,
// does not stand for its panel: not drawable, with the reason.
TEST(BlocchiCasseroPSCA, ParetePerMaschiComeRegistrataDallaVerifica)
{
    auto a = MuroBlocchi();
    auto b = MuroBlocchiMaschio();
    std::string motivo;
    const auto dop = DatiOutPannelli(b->out, 2, motivo);
    ASSERT_EQ(dop.size(), 2u) << motivo;
    for (const auto& p : dop) {
        EXPECT_TRUE(p.DaMaschio);
        EXPECT_EQ(p.ArmProg.ArmV.DiametroProgetto, 14);
        EXPECT_EQ(p.ArmProg.ArmOr.DiametroProgetto, 10);
        EXPECT_FLOAT_EQ(p.ArmProg.ArmOr.Interax, 25);
        EXPECT_EQ(p.ArmProg.Coprif_Prog, 0.0f);
        EXPECT_EQ(p.ArmProg.DatiArmTrasvAggBordiParete.Diametro, 0);
        EXPECT_EQ(p.ArmProg.DatiArmTrasvAggBordiParete.Byte_Presenza_SX, 0);
        EXPECT_EQ(p.ArmProg.DatiArmLegature.Diametro, 0);
        EXPECT_EQ(p.ArmProg.ArmIncl.NumBarreFascio, 0);
    }
    TGraficizzPSCA ga, gb;
    CalcolaGraficizzPSCA(a->in, {}, a->out, ga);
    CalcolaGraficizzPSCA(b->in, {}, b->out, gb);
    ASSERT_TRUE(gb.BDatiGraf_Ok) << gb.MotivoNonDisegnabile;
    const auto& A = ga.Sez_Tras_Or_PSCA.VettArm;
    const auto& B = gb.Sez_Tras_Or_PSCA.VettArm;
    ASSERT_EQ(B.size(), 44u);
    ASSERT_EQ(A.size(), B.size());
    for (std::size_t k = 0; k < B.size(); ++k) {
        EXPECT_TRUE(Vicino(A[k].p.x, B[k].p.x) && Vicino(A[k].p.Y, B[k].p.Y)) << k;
        EXPECT_EQ(B[k].d, 14);
    }
    // Across the wall as the storey-layout wall (13.2 and 21.8 inside the
    // cores; the horizontal bars at 12 and 23: pareti_blocchi.py).
    for (const auto& p : gb.Sez_Tras_Or_PSCA.Vett_Pol_1_Arm.VPol)
        for (const auto& q : p)
            EXPECT_TRUE(Vicino(q.Y, -108) || Vicino(q.Y, -97)) << q.Y;
    EXPECT_TRUE(gb.Sez_Tras_Or_PSCA.Legature_Sez.VPol.empty());
    EXPECT_EQ(gb.Distinta_AV.Vett_Num, ga.Distinta_AV.Vett_Num);
    EXPECT_EQ(gb.Distinta_AOr.Vett_Num, ga.Distinta_AOr.Vett_Num);
    EXPECT_EQ(gb.ParticolareSez_Or_Blocco.SezioneG.size(), 8u);

    TTavolaPSCA t;
    t.In = &b->in;
    t.Out = &b->out;
    t.NomePiano = "Piano terra";
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaParetePSCA(dest, gb, t);
    }
    const fs::path f = Cartella() / "parete_per_maschi.dxf";
    ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
    const auto esito = controllo_dxf::Controlla(f);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    // A door in the first storey: its pier leaves the door without bars.
    auto c = MuroBlocchiMaschio();
    checkdata::TGeomForo foro;
    foro.P_S = {200, 0};
    foro.L_B = 90, foro.L_H = 210;
    c->in.DIP[0].Geo.GeomForo.push_back(foro);
    TGraficizzPSCA gc;
    CalcolaGraficizzPSCA(c->in, {}, c->out, gc);
    EXPECT_FALSE(gc.BDatiGraf_Ok);
    EXPECT_NE(gc.MotivoNonDisegnabile.find("maschi e travi"), std::string::npos) << gc.MotivoNonDisegnabile;
    // Not cast in blocks: a pier's record is not a storey's.
    auto d = MuroBlocchiMaschio();
    d->in.DGen.B_DURISOL = false;
    d->in.DGen.Dt_DURISOL = nullptr;
    TGraficizzPSCA gd;
    CalcolaGraficizzPSCA(d->in, {}, d->out, gd);
    EXPECT_FALSE(gd.BDatiGraf_Ok);
    EXPECT_NE(gd.MotivoNonDisegnabile.find("maschi e travi"), std::string::npos) << gd.MotivoNonDisegnabile;
    // A pier record without its cores' or its courses' bars says which the
    // check left out, not that the wall's design was not recorded.
    const struct {
        std::size_t byte;
        const char* motivo;
    } mancanti[] = {
        {checks::PezzoPareteCA::Fi,
         "Parete in blocchi cassero: barre verticali dei nuclei non registrate dalla verifica del maschio"},
        {checks::PezzoMaschioAperture::Base + checks::PezzoMaschioAperture::FiOrizz,
         "Parete in blocchi cassero: barre orizzontali dei corsi non registrate dalla verifica del maschio"},
    };
    for (const auto& c : mancanti) {
        auto x = MuroBlocchiMaschio();
        for (auto& r : x->out.DOP)
            r.data()[c.byte] = 0;
        TGraficizzPSCA gx;
        CalcolaGraficizzPSCA(x->in, {}, x->out, gx);
        EXPECT_FALSE(gx.BDatiGraf_Ok);
        EXPECT_EQ(gx.MotivoNonDisegnabile, c.motivo);
    }
}

namespace pareti_blocchi {

// The walls example with its concrete walls cast in those blocks (30 cm),
// calculated and checked once per build for every entry that draws one of
// its walls (a shared folder: the first entry computes it, the others wait
// and read; each copies the working folder into its own test area).
struct TEsempioBlocchi {
    nubrel::TInputMovra Modello;
    std::string Base;
};

fs::path CartellaEsempioBlocchi()
{
    return prove::CartellaCondivisa("pareti-blocchi", [](const fs::path& d) {
        esempio_test::TEsempioCalcolato e;
        const auto m0 = MuroBlocchi();
        esempio_test::CalcolaModello(e, "disegni_pareti_blocchi", [&](nubrel::TInputMovra& m) {
            nubrel::CreaEdificioPareti(m);
            const int tipo = m.TipiMuraturaArmata.Aggiungi(m0->tipo);
            for (int piano = 0; piano <= nubrel::MaxPiani; ++piano)
                for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
                    auto& w = m.Muri.MutElem(piano, n);
                    if (w.TipoMateriale == 0) {
                        w.TipoMuraturaArmata = tipo;
                        w.Spessore = 30;
                    }
                }
        });
        if (!e.Riuscito)
            throw std::runtime_error("calcolo dell'esempio in blocchi non riuscito");
        // The model's default check preferences, put back at the end (the
        // other tests of the program rely on theirs).
        const auto prima = checkdata::PreferenzeVerifiche();
        checkdata::ImpostaPreferenzeVerificheDefault(e.Modello, false);
        checkdata::ImpostaNomeFileTmp(e.Base);
        checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
        {
            checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
            mv.NumThread = 2;
            mv.Esegui(false);
        }
        checkdata::PreferenzeVerifiche() = prima;
        // The model as the checks left it (their numbering stamps the records).
        e.Modello.SalvaFile(e.Base);
        const fs::path lavoro = fs::path(e.Base).parent_path();
        fs::copy(lavoro, d / "lavoro", fs::copy_options::recursive);
        std::ofstream(d / "base.txt") << fs::path(e.Base).filename().string();
        fs::remove_all(lavoro);
    });
}

// The shared example reopened from this entry's own copy, with the check
// preferences it was checked with (put back by the guard).
struct TEsempioBlocchiAperto {
    TEsempioBlocchi e;
    checkdata::TPreferenzeVerifiche prima = checkdata::PreferenzeVerifiche();
    fs::path dir;
    TEsempioBlocchiAperto()
    {
        const fs::path condivisa = CartellaEsempioBlocchi();
        std::string file;
        std::ifstream(condivisa / "base.txt") >> file;
        dir = fs::path(MOVRA_TEST_TMP) / "pareti_blocchi_esempio";
        fs::remove_all(dir);
        fs::copy(condivisa / "lavoro", dir, fs::copy_options::recursive);
        e.Base = (dir / file).string();
        bool conv = false;
        int esito = -1;
        e.Modello.ApriFile(e.Base, false, conv, esito);
        checkdata::ImpostaPreferenzeVerificheDefault(e.Modello, false);
        checkdata::ImpostaNomeFileTmp(e.Base);
        checkdata::TParete::FileApri(false);
    }
    ~TEsempioBlocchiAperto()
    {
        checkdata::TParete::FileChiudi();
        checkdata::PreferenzeVerifiche() = prima;
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The wall record k and the input the sheet is drawn from.
    void Parete(int64_t k, checkdata::TParete& p, checkdata::TInputPSCA& in) const
    {
        p.FileRead(k);
        checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), p, 0, nullptr, nullptr, in,
                                           false, 40);
    }
};

bool ConAperture(const checkdata::TInputPSCA& in)
{
    bool aperture = false;
    for (const auto& e : in.DIP)
        aperture = aperture || !e.Geo.GeomForo.empty();
    return aperture;
}

constexpr int kPareteEsempioBlocchi = 12;

// The walls of the example, all cast in blocks: the check records the design
// of every block wall (a pier on the cores), so every wall without openings
// has its drawing per panel.
TEST(BlocchiCasseroPSCA, EsempioParetiInBlocchi)
{
    TEsempioBlocchiAperto a;
    const int64_t n = checkdata::TParete::FileSize();
    ASSERT_EQ(n, kPareteEsempioBlocchi);
    int senzaAperture = 0;
    for (int64_t k = 0; k < n; ++k) {
        auto p = std::make_unique<checkdata::TParete>();
        checkdata::TInputPSCA in;
        a.Parete(k, *p, in);
        EXPECT_TRUE(in.DGen.B_DURISOL) << k;
        senzaAperture += ConAperture(in) ? 0 : 1;
    }
    EXPECT_EQ(senzaAperture, 6);
}

// Each wall of it down the road the sheet takes, one entry a wall: a wall
// whose check recorded its design (one pier on the cores over the whole
// storey) is drawn with its bars in the cores and the block's details; one
// with openings, designed by piers and lintels, has no panel layout and is
// drawn from its piers' and lintels' records. The sheet passes the DXF check.
void DisegnaParete(const TEsempioBlocchiAperto& a, const TMuroBlocchi& m0, int64_t k, std::vector<fs::path>& fogli)
{
    SCOPED_TRACE("parete " + std::to_string(k));
    auto p = std::make_unique<checkdata::TParete>();
    checkdata::TInputPSCA in;
    a.Parete(k, *p, in);
    ASSERT_TRUE(in.DGen.B_DURISOL);
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(in, {}, p->New_Slu.DatiVer, g);
    TTavolaPSCA t;
    t.In = &in;
    t.Out = &p->New_Slu.DatiVer;
    t.Indice = static_cast<int>(k);
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaParetePSCA(dest, g, t);
    }
    const fs::path f = Cartella() / ("esempio_parete_" + std::to_string(k) + ".dxf");
    ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
    fogli.push_back(f);
    // Only a wall with openings, whose piers leave its openings and lintels
    // out, has no design per panel.
    EXPECT_EQ(g.BDatiGraf_Ok, !ConAperture(in)) << g.MotivoNonDisegnabile;
    if (!g.BDatiGraf_Ok) {
        EXPECT_NE(g.MotivoNonDisegnabile.find("maschi e travi"), std::string::npos) << g.MotivoNonDisegnabile;
        // The sheet draws its elevation from the piers' and lintels'
        // records instead, and says the wall is in blocks.
        const auto ap = CalcolaGraficizzAperture(in, p->New_Slu.DatiVer);
        EXPECT_TRUE(ap.Ok) << ap.Motivo;
        // The lintels' bars as their check counted them, every course's:
        // the schedule holds each lintel's record count once.
        int registrate = 0, schedulate = 0;
        for (const auto& t : ap.Travi) {
            EXPECT_TRUE(t.Ferri.Coerente);
            EXPECT_EQ(t.Ferri.Totale(), t.NumLong);
            registrate += t.NumLong;
        }
        for (const auto& gr : ap.Gruppi)
            if (gr.Tipo == TTipoFerroAperture::Longitudinale)
                schedulate += gr.Numero;
        EXPECT_GT(registrate, 0);
        EXPECT_EQ(schedulate, registrate);
        // The result window finds the wall's block in the model, as the
        // check took it.
        checks::TGeometriaBloccoCassero gb, gi;
        ASSERT_TRUE(checks::BloccoCasseroPareteCA(a.e.Modello, *p, gb));
        ASSERT_EQ(checks::GeometriaBloccoCassero(in.DGen.Dt_DURISOL->Cassero, gi), 0);
        EXPECT_EQ(gb.Corso, gi.Corso);
        EXPECT_EQ(gb.Barre, gi.Barre);
        EXPECT_EQ(gb.SpessoreTravi(), gi.SpessoreTravi());
        // Its tree: a lintel end's bars are its section's, in its courses.
        const auto pezzi = checks::PezziPareteCA(*p);
        int righe = 0, maschi = 0;
        for (std::size_t i = 0; i < pezzi.size(); ++i) {
            if (!pezzi[i].Trave && pezzi[i].Val[0][0]) {
                // A pier in plan: its rows at the cores of the block
                // pattern as the check counted them, where the sheet's
                // elevation puts them, the block's bars at each.
                const auto pl = checks::FerriSezionePareteNuova(*p, static_cast<int>(i), &gb);
                ASSERT_TRUE(pl.Decodificata) << pl.Avviso;
                EXPECT_EQ(pl.Posizioni.size(), std::size_t{pezzi[i].Val[0][0][checks::PezzoPareteCA::Righe]});
                EXPECT_EQ(pl.YVerticali.size(), static_cast<std::size_t>(gb.Barre));
                for (const auto& m : ap.Maschi)
                    if (std::fabs(m.Geo.Da - pl.Inizio) < 1e-3 && std::fabs(m.Geo.A - pl.Fine) < 1e-3 &&
                        m.PosizioniV.size() == pl.Posizioni.size()) {
                        for (std::size_t j = 0; j < m.PosizioniV.size(); ++j)
                            EXPECT_NEAR(pl.Inizio + pl.Posizioni[j], m.PosizioniV[j], 1e-6);
                        ++maschi;
                        break;
                    }
                continue;
            }
            if (!pezzi[i].Trave || !pezzi[i].Val[0][0])
                continue;
            const uint8_t* v = pezzi[i].Val[0][0];
            // The record keeps the block its check laid the bars in: the
            // readers need no model.
            const auto bt = checks::BloccoTraveDaRecord(v);
            ASSERT_TRUE(bt.Presente());
            EXPECT_EQ(bt.Barre, gi.Barre);
            EXPECT_FLOAT_EQ(static_cast<float>(bt.Corso), static_cast<float>(gi.Corso));
            EXPECT_FLOAT_EQ(static_cast<float>(bt.Spessore), static_cast<float>(gi.SpessoreTravi()));
            const auto f = checks::FerriLongitudinaliTrave(v, &gb);
            const auto f0 = checks::FerriLongitudinaliTrave(v, nullptr);
            EXPECT_EQ(f0.Righe, f.Righe);
            EXPECT_EQ(f0.PerRiga, f.PerRiga);
            EXPECT_EQ(f0.Quote, f.Quote);
            const std::string attesa = "Longitudinali (sezione, " + std::to_string(f.Righe) +
                                       (f.Righe == 1 ? " corso)" : " corsi)");
            // With the model's block and without any model, the same rows.
            for (const checks::TGeometriaBloccoCassero* conBlocco :
                 std::initializer_list<const checks::TGeometriaBloccoCassero*>{&gb, nullptr}) {
                const auto r = checks::RisultatiPareteRegolareCA(*p, checks::NormaRisultatiModello(a.e.Modello),
                                                                 static_cast<int>(i), nullptr, nullptr, nullptr,
                                                                 nullptr, nullptr, conBlocco);
                bool nuclei = false;
                for (const auto& x : r.Righe) {
                    EXPECT_NE(x.Didascalia, "Longitudinali (per lato)");
                    EXPECT_NE(x.Didascalia, "Staffe");
                    nuclei = nuclei || (x.Didascalia == "Verticali nei nuclei" &&
                                        x.Valore.rfind(std::to_string(gi.Barre) + "Ø", 0) == 0);
                    if (x.Didascalia == attesa &&
                        x.Valore == std::to_string(v[checks::PezzoTraveAperture::NumLong]) + "Ø" +
                                        std::to_string(v[checks::PezzoTraveAperture::FiLong]))
                        ++righe;
                }
                EXPECT_TRUE(nuclei);
            }
            // In plan: one course's bars, the note naming them all.
            const auto pl = checks::FerriSezionePareteNuova(*p, static_cast<int>(i), &gb);
            ASSERT_TRUE(pl.Decodificata) << pl.Nota;
            EXPECT_EQ(pl.NumLong, f.PerRiga);
            EXPECT_EQ(pl.YLong.size(), static_cast<std::size_t>(f.PerRiga));
            EXPECT_NE(pl.Nota.find(std::to_string(v[checks::PezzoTraveAperture::NumLong]) + " Ø"), std::string::npos)
                << pl.Nota;
            EXPECT_NE(pl.Nota.find(" dei blocchi cassero"), std::string::npos) << pl.Nota;
            // Its links are the cores' vertical bars, seen end-on in the
            // cores where the sheet's elevation has them, not stirrups;
            // without the model's block the note says they are not drawn.
            EXPECT_EQ(pl.YVerticali.size(), static_cast<std::size_t>(gb.Barre));
            EXPECT_FALSE(pl.XStaffe.empty());
            for (const auto& tg : ap.Gruppi)
                if (tg.Tipo == TTipoFerroAperture::Verticale && tg.Descrizione.rfind("Verticali nei nuclei", 0) == 0 &&
                    tg.Barre.size() == pl.XStaffe.size() && !tg.Barre.empty() &&
                    std::fabs(tg.Barre.front().front().X - pl.XStaffe.front()) < 1e-3)
                    for (std::size_t j = 0; j < pl.XStaffe.size(); ++j)
                        EXPECT_NEAR(tg.Barre[j].front().X, pl.XStaffe[j], 1e-3);
            EXPECT_NE(pl.Nota.find("verticali nei nuclei " + std::to_string(gb.Barre) + " Ø"), std::string::npos)
                << pl.Nota;
            const auto pl0 = checks::FerriSezionePareteNuova(*p, static_cast<int>(i), nullptr);
            EXPECT_EQ(pl0.NumLong, pl.NumLong);
            EXPECT_TRUE(pl0.XStaffe.empty());
            EXPECT_NE(pl0.Nota.find("non disegnati (blocco del modello non disponibile)"), std::string::npos)
                << pl0.Nota;
        }
        EXPECT_GT(righe, 0);
        EXPECT_EQ(righe % 2, 0);
        EXPECT_GT(maschi, 0);
        bool detto = false;
        for (const auto& en : dxf.Disegno().entita)
            detto = detto || (en.tipo == vantor::DxfTipo::Testo &&
                              en.testo == "Parete progettata per maschi e travi di collegamento - blocchi cassero");
        EXPECT_TRUE(detto);
    } else {
        const auto& S = g.Sez_Tras_Or_PSCA;
        ASSERT_FALSE(S.Sez_PartDurisol.empty());
        // As many bars as the check laid: its core positions, as many bars
        // a position as the block holds.
        const uint8_t* e0 = p->New_Slu.DatiVer.DOP.front().data();
        EXPECT_EQ(S.VettArm.size(), std::size_t{e0[checks::PezzoPareteCA::Righe]} * m0.tipo.Cassero.Barre);
        // In plan, with the wall's block: the same rows in the cores.
        checks::TGeometriaBloccoCassero gb;
        ASSERT_TRUE(checks::BloccoCasseroPareteCA(a.e.Modello, *p, gb));
        const auto pl = checks::FerriSezionePareteNuova(*p, 0, &gb);
        ASSERT_TRUE(pl.Decodificata) << pl.Avviso;
        EXPECT_EQ(pl.Posizioni.size() * pl.YVerticali.size(), S.VettArm.size());
        for (const auto& b : S.VettArm)
            EXPECT_EQ(b.d, e0[checks::PezzoPareteCA::Fi]);
        for (const auto& b : S.VettArm) {
            bool inNucleo = false;
            for (const auto& q : S.Sez_PartDurisol) {
                float x0, y0, x1, y1;
                Estremi({q}, x0, y0, x1, y1);
                inNucleo = inNucleo || (b.p.x >= x0 && b.p.x <= x1 && b.p.Y >= y0 && b.p.Y <= y1);
            }
            EXPECT_TRUE(inNucleo) << b.p.x << " " << b.p.Y;
        }
        EXPECT_EQ(g.ParticolareSez_Or_Blocco.SezioneG.size(), 8u);
        EXPECT_EQ(g.Bordatura_PartSez.SezioneG.size(), 1u);
    }
}

// Three walls an entry, their sheets through the DXF check in one run.
constexpr int kPareteEntrata = 3;

void DisegnaPareti(int64_t prima)
{
    const auto m0 = MuroBlocchi();
    TEsempioBlocchiAperto a;
    std::vector<fs::path> fogli;
    for (int64_t k = prima; k < prima + kPareteEntrata; ++k) {
        ASSERT_LT(k, checkdata::TParete::FileSize());
        DisegnaParete(a, *m0, k, fogli);
    }
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
        std::error_code ec;
        fs::remove(fogli[i], ec);
    }
}

// Plain cases, not parameters: ctest runs them after the example is made
// (a fixture of the suite above, which makes it), holding no slot meanwhile.
TEST(BlocchiCasseroEsempio, Pareti0a2) { DisegnaPareti(0); }
TEST(BlocchiCasseroEsempio, Pareti3a5) { DisegnaPareti(3); }
TEST(BlocchiCasseroEsempio, Pareti6a8) { DisegnaPareti(6); }
TEST(BlocchiCasseroEsempio, Pareti9a11) { DisegnaPareti(9); }
static_assert(kPareteEsempioBlocchi == 4 * kPareteEntrata);


// One storey of the block wall with a door 90 × 210 at x 200, as the wall
// check of block walls records it: piers [0, 200] and [290, 500], each its
// base and top section with 9 rows of φ14 at the cores (φ10 at 25 beside
// them), the lintel over the door its two ends (the whole section's 8φ10,
// four courses of two, the cores' φ14 at 45 as links). `barre` the
// block's bars a position, `porta` the door's height, `longitudinali`
// the lintel record's count.
std::unique_ptr<TMuroBlocchi> MuroBlocchiPorta(int righe = 9, uint8_t barre = 2, float porta = 210,
                                              int longitudinali = 8)
{
    namespace Z = checks::PezzoPareteCA;
    namespace M = checks::PezzoMaschioAperture;
    namespace T = checks::PezzoTraveAperture;
    auto m = MuroBlocchi(barre);
    m->in.DIP.resize(1);
    m->in.Geom.VAltezze = {300};
    checkdata::TGeomForo foro;
    foro.P_S = {200, 0};
    foro.L_B = 90, foro.L_H = porta;
    m->in.DIP[0].Geo.GeomForo.push_back(foro);
    m->out.DOP.clear();
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k) {
            checkdata::TDatiOut_Elem d{};
            Single(d, Z::Z, k == 0 ? 0.0f : 300.0f);
            d.data()[Z::Fi] = 14;
            d.data()[Z::Righe] = static_cast<uint8_t>(righe);
            Single(d, Z::Passo, 22.5f);
            d.data()[M::Base + M::Marca] = M::MarcaMaschio;
            d.data()[M::Base + M::FiOrizz] = 10;
            Single(d, M::Base + M::PassoOrizz, 25);
            m->out.DOP.push_back(d);
        }
    for (int k = 0; k < 2; ++k) {
        checkdata::TDatiOut_Elem d{};
        d.data()[T::Tipo] = T::MarcaTrave;
        d.data()[T::FiLong] = 10;
        d.data()[T::NumLong] = static_cast<uint8_t>(longitudinali);
        d.data()[T::FiStaffe] = 14;
        Single(d, T::PassoStaffe, 45);
        Single(d, T::Da, 200);
        Single(d, T::ZBase, porta);
        Single(d, T::Luce, 90);
        Single(d, T::Altezza, 300 - porta);
        m->out.DOP.push_back(d);
    }
    return m;
}

} // namespace pareti_blocchi

// The block wall with a door, drawn from its piers' records: each pier's
// verticals stand at the block pattern's cores inside the pier
// (riferimenti/pareti_blocchi.py: 15, 35, 60, ... 195 and 305, 330, ...
// 485; two bars a row, 18 a pier), not spread evenly; each pier's section
// below the elevation with its bars inside the cores, the sizes of the
// pier and the count of its bars. A record with another count of rows was
// designed on another block: not drawable, with both counts.
TEST(BlocchiCasseroPSCA, ParetePerMaschiConPortaBarreNeiNuclei)
{
    const auto m = MuroBlocchiPorta();
    const auto a = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(a.Ok) << a.Motivo;
    ASSERT_EQ(a.Maschi.size(), 2u);
    const std::vector<std::vector<double>> attese = {{15, 35, 60, 80, 105, 125, 150, 170, 195},
                                                     {305, 330, 350, 375, 395, 420, 440, 465, 485}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& p = a.Maschi[i];
        ASSERT_EQ(p.PosizioniV.size(), attese[i].size());
        for (std::size_t k = 0; k < attese[i].size(); ++k)
            EXPECT_NEAR(p.PosizioniV[k], attese[i][k], 1e-9) << k;
        ASSERT_EQ(p.PosizioniT.size(), 2u);
        EXPECT_NEAR(p.PosizioniT[0], 13.2, 1e-9);
        EXPECT_NEAR(p.PosizioniT[1], 21.8, 1e-9);
        ASSERT_EQ(p.PosizioniO.size(), 2u);
        EXPECT_NEAR(p.PosizioniO[0], 12.0, 1e-9);
        EXPECT_NEAR(p.PosizioniO[1], 23.0, 1e-9);
        // The section: 18 bars, every one inside a core of the pier.
        const auto& s = p.Sezione;
        ASSERT_EQ(s.Barre.size(), 18u);
        ASSERT_FALSE(s.Nuclei.empty());
        for (const auto& b : s.Barre) {
            bool dentro = false;
            for (const auto& n : s.Nuclei) {
                float x0, y0, x1, y1;
                Estremi({n}, x0, y0, x1, y1);
                dentro = dentro || (b.x - 0.7 >= x0 - 1e-4 && b.x + 0.7 <= x1 + 1e-4 && b.y - 0.7 >= y0 - 1e-4 &&
                                    b.y + 0.7 <= y1 + 1e-4);
            }
            EXPECT_TRUE(dentro) << b.x << " " << b.y;
        }
        EXPECT_EQ(s.Orizzontali.size(), 2u);
        EXPECT_TRUE(s.Legature.empty());
    }
    // The lintel over the door has no stirrups: its check's links are the
    // cores' φ14 over the door, drawn and scheduled as straight bars in the
    // cores 215, 240, 260, 285, two a core, from 213 to 297 (84 long).
    const TGruppoFerriAperture* nuclei = nullptr;
    for (const auto& gr : a.Gruppi) {
        EXPECT_NE(gr.Tipo, TTipoFerroAperture::Staffa) << gr.Descrizione;
        if (gr.Descrizione == "Verticali nei nuclei trave sopra il foro 1")
            nuclei = &gr;
    }
    ASSERT_NE(nuclei, nullptr);
    EXPECT_EQ(nuclei->Tipo, TTipoFerroAperture::Verticale);
    EXPECT_EQ(nuclei->Fi, 14);
    EXPECT_EQ(nuclei->Numero, 8);
    EXPECT_NEAR(nuclei->Lunghezza, 84, 1e-9);
    const double xNuclei[] = {215, 240, 260, 285};
    ASSERT_EQ(nuclei->Barre.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_EQ(nuclei->Barre[k].size(), 2u);
        EXPECT_NEAR(nuclei->Barre[k][0].X, xNuclei[k], 1e-3);
        EXPECT_NEAR(nuclei->Barre[k][0].Y, 213, 1e-3);
        EXPECT_NEAR(nuclei->Barre[k][1].Y, 297, 1e-3);
    }
    // The elevation's vertical groups of the piers: the rows at the same
    // abscissae, 18 bars each.
    int verticali = 0;
    for (const auto& gr : a.Gruppi)
        if (gr.Tipo == TTipoFerroAperture::Verticale && &gr != nuclei) {
            const auto& att = attese[static_cast<std::size_t>(verticali)];
            ASSERT_EQ(gr.Barre.size(), att.size());
            for (std::size_t k = 0; k < att.size(); ++k)
                EXPECT_NEAR(gr.Barre[k].front().X, att[k], 1e-3);
            EXPECT_EQ(gr.Numero, 18);
            ++verticali;
        }
    EXPECT_EQ(verticali, 2);

    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, a, "Parete 1");
    }
    std::set<std::string> testi;
    int cerchi = 0;
    for (const auto& e : dxf.Disegno().entita) {
        if (e.tipo == vantor::DxfTipo::Testo)
            testi.insert(e.testo);
        if (e.tipo == vantor::DxfTipo::Cerchio && !e.punti.empty() && e.punti[0].Y < -100)
            ++cerchi;
    }
    EXPECT_TRUE(testi.count("Sezione maschio 1") && testi.count("Sezione maschio 2"));
    EXPECT_TRUE(testi.count("18Ø14"));
    EXPECT_EQ(cerchi, 36);
    const fs::path f = Cartella() / "parete_blocchi_porta.dxf";
    ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
    const auto esito = controllo_dxf::Controlla(f);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    const auto n = MuroBlocchiPorta(8);
    const auto b = CalcolaGraficizzAperture(n->in, n->out);
    EXPECT_FALSE(b.Ok);
    EXPECT_EQ(b.Motivo, "Barre verticali del maschio 1 (8 file) diverse dai nuclei dei blocchi cassero (9): "
                        "prospetto non disegnabile");
}

// The block wall with a door in plan (the check-section viewer's drawing of
// a wall with openings): each pier's rows stand at the cores of the block
// pattern laid over the whole wall, as its check counted and placed them,
// the block's bars at each across the wall and the course bars inside
// the cores; the cores drawn cut at the pier's ends
// (riferimenti/pareti_blocchi.py: pier 1 rows 15, 35, ... 195, pier 2
// 15, 40, ... 195 from its start at 290; across 13.2 and 21.8, courses at
// 12 and 23, with one bar a row 17.5 and 16.3; cores between 10 and 25,
// 9 and 10 of them). Not on a grid spread evenly from end to end, and a
// record of another count of rows is not drawn.
TEST(BlocchiCasseroPSCA, PiantaMaschiNeiNuclei)
{
    struct TCaso {
        int Pezzo;
        uint8_t Barre;
        std::vector<double> Posizioni, YV, YO;
        std::size_t Nuclei;
        double PrimoNucleoFine, UltimoNucleoFine;
    };
    const std::vector<double> p1 = {15, 35, 60, 80, 105, 125, 150, 170, 195},
                              p2 = {15, 40, 60, 85, 105, 130, 150, 175, 195};
    const TCaso casi[] = {
        {0, 2, p1, {13.2, 21.8}, {12, 23}, 9, 22.5, 200},
        {1, 2, p2, {13.2, 21.8}, {12, 23}, 10, 2.5, 202.5},
        {0, 1, p1, {17.5}, {16.3}, 9, 22.5, 200},
    };
    auto parete = [](const TMuroBlocchi& m) {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->NewVer = true;
        p->Luce = 500, p->Spess = 30, p->Cop = 3;
        p->NumPezzi = 3;
        p->EsitoVerifica = checkdata::EV_OK;
        p->New_Slu.Eseguita = true;
        p->New_Slu.DatiVer.DOP = m.out.DOP;
        p->Posizioni_M2.Set<float>(0, 0), p->Luci_M2.Set<float>(0, 200);
        p->Posizioni_M2.Set<float>(4, 290), p->Luci_M2.Set<float>(4, 210);
        return p;
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.Pezzo) + " " + std::to_string(k.Barre));
        const auto m = MuroBlocchiPorta(9, k.Barre);
        const auto p = parete(*m);
        checks::TGeometriaBloccoCassero g;
        ASSERT_EQ(checks::GeometriaBloccoCassero(m->tipo.Cassero, g), 0);
        const auto f = checks::FerriSezionePareteNuova(*p, k.Pezzo, &g);
        ASSERT_TRUE(f.Decodificata) << f.Avviso;
        EXPECT_TRUE(f.Maschio);
        EXPECT_FALSE(f.Bande);
        ASSERT_EQ(f.Posizioni.size(), k.Posizioni.size());
        for (std::size_t j = 0; j < k.Posizioni.size(); ++j)
            EXPECT_NEAR(f.Posizioni[j], k.Posizioni[j], 1e-9) << j;
        ASSERT_EQ(f.YVerticali.size(), k.YV.size());
        for (std::size_t j = 0; j < k.YV.size(); ++j)
            EXPECT_NEAR(f.YVerticali[j], k.YV[j], 1e-9);
        ASSERT_EQ(f.YOrizzontali.size(), k.YO.size());
        for (std::size_t j = 0; j < k.YO.size(); ++j)
            EXPECT_NEAR(f.YOrizzontali[j], k.YO[j], 1e-9);
        ASSERT_EQ(f.Nuclei.size(), k.Nuclei);
        EXPECT_NEAR(f.Nuclei.front().second, k.PrimoNucleoFine, 1e-9);
        EXPECT_NEAR(f.Nuclei.back().second, k.UltimoNucleoFine, 1e-9);
        EXPECT_NEAR(f.YNuclei[0], 10, 1e-9);
        EXPECT_NEAR(f.YNuclei[1], 25, 1e-9);
        EXPECT_EQ(f.Nota, "Maschio " + std::to_string(k.Pezzo + 1) + ": 9 file di " + std::to_string(k.Barre) +
                              " Ø14 nei nuclei dei blocchi cassero");
        // The drawing: every vertical bar inside a core of the pier.
        checks::TGrafPoligoni pol;
        std::string avviso;
        checks::PoligoniSezionePareteNuova(*p, k.Pezzo, pol, avviso, &g);
        EXPECT_EQ(avviso, f.Nota);
        std::size_t barre = 0;
        for (const auto& q : pol) {
            if (q.TipoElemGrafPoligono != checks::TEGP_Cerchio)
                continue;
            ++barre;
            const double x = q.Vert[0].X - f.Inizio, y = q.Vert[0].Y, r = q.Vert[1].X;
            bool dentro = false;
            for (const auto& [u, v] : f.Nuclei)
                dentro = dentro || (x - r >= u - 1e-4 && x + r <= v + 1e-4 && y - r >= 10 - 1e-4 && y + r <= 25 + 1e-4);
            EXPECT_TRUE(dentro) << x << " " << y;
        }
        EXPECT_EQ(barre, 9u * k.Barre);
    }
    // The lintel over the door: its course bars inside the cores, its
    // links the cores' phi 14 end-on at 215, 240, 260, 285, two a core (the
    // sheet's "Verticali nei nuclei"), no stirrup across the wall.
    const auto m = MuroBlocchiPorta();
    const auto p = parete(*m);
    {
        checks::TGeometriaBloccoCassero g;
        ASSERT_EQ(checks::GeometriaBloccoCassero(m->tipo.Cassero, g), 0);
        const auto t = checks::FerriSezionePareteNuova(*p, 2, &g);
        ASSERT_TRUE(t.Decodificata) << t.Avviso;
        EXPECT_TRUE(t.Trave);
        const std::vector<double> xs = {215, 240, 260, 285};
        ASSERT_EQ(t.XStaffe.size(), xs.size());
        for (std::size_t j = 0; j < xs.size(); ++j)
            EXPECT_NEAR(t.XStaffe[j], xs[j], 1e-9);
        ASSERT_EQ(t.YVerticali.size(), 2u);
        EXPECT_NEAR(t.YVerticali[0], 13.2, 1e-9);
        EXPECT_NEAR(t.YVerticali[1], 21.8, 1e-9);
        ASSERT_EQ(t.YLong.size(), 2u);
        EXPECT_NEAR(t.YLong[0], 12, 1e-9);
        EXPECT_NEAR(t.YLong[1], 23, 1e-9);
        EXPECT_EQ(t.Nota, "Trave di collegamento (pezzo 3): 8 Ø10 in 4 corsi dei blocchi cassero, verticali nei "
                          "nuclei 2 Ø14/45.00 cm");
        checks::TGrafPoligoni pol;
        std::string avviso;
        checks::PoligoniSezionePareteNuova(*p, 2, pol, avviso, &g);
        std::size_t cerchi = 0, staffe = 0;
        for (const auto& q : pol) {
            cerchi += q.TipoElemGrafPoligono == checks::TEGP_Cerchio ? 1 : 0;
            staffe += q.TipoElemParete == checks::TTipoElemParete_Ferro_Staf ? 1 : 0;
        }
        EXPECT_EQ(cerchi, 8u);
        EXPECT_EQ(staffe, 0u);
        // The record that keeps its block, without the model.
        for (std::size_t k = 4; k < 6; ++k) {
            auto& d = p->New_Slu.DatiVer.DOP[k];
            d.data()[checks::PezzoTraveAperture::BarreCorso] = 2;
            Single(d, checks::PezzoTraveAperture::CorsoBlocchi, 25);
            Single(d, checks::PezzoTraveAperture::SpessoreBlocchi, 3.84f);
        }
        const auto t0 = checks::FerriSezionePareteNuova(*p, 2, nullptr);
        ASSERT_TRUE(t0.Decodificata) << t0.Avviso;
        EXPECT_TRUE(t0.XStaffe.empty());
        EXPECT_EQ(t0.Nota, "Trave di collegamento (pezzo 3): 8 Ø10 in 4 corsi dei blocchi cassero; verticali nei "
                           "nuclei 2 Ø14/45.00 cm non disegnati (blocco del modello non disponibile)");
    }
    // Without the block the rows are not spread over the pier as a grid.
    EXPECT_FALSE(checks::FerriSezionePareteNuova(*p, 0, nullptr).Decodificata);
    // A record of another count of rows: another block, not drawn.
    checks::TGeometriaBloccoCassero g;
    ASSERT_EQ(checks::GeometriaBloccoCassero(m->tipo.Cassero, g), 0);
    const auto n = MuroBlocchiPorta(8);
    const auto q = parete(*n);
    const auto f = checks::FerriSezionePareteNuova(*q, 0, &g);
    EXPECT_FALSE(f.Decodificata);
    EXPECT_EQ(f.Avviso, "Barre verticali del maschio 1 (8 file) diverse dai nuclei dei blocchi cassero (9): "
                        "disposizione non ricostruibile");
}

// A block lintel's longitudinal bars are its courses' bars as its check
// laid and counted them: the record's count is the whole section's (round
// As / A of the check's section), laid in the courses over the lintel's
// depth, the block's bars a course; the schedule and the bill carry that
// many (riferimenti/pareti_blocchi_architrave.py: with two bars a course
// 8 phi 10, 6 of 170 in the three lower courses and 2 of 200 in poor bond
// at the top, 8.7549 kg; the sheet used to schedule twice the count at
// the lintel's top and bottom, 18.2496 kg). A count that is not whole
// courses of the wall's block is refused.
TEST(BlocchiCasseroPSCA, LongitudinaliTraveNeiCorsi)
{
    struct TPosizione {
        int Numero;
        double Lunghezza;
        std::vector<double> Quote;
        std::string Descrizione;
    };
    struct TCaso {
        uint8_t Barre;
        float Porta;
        int Registrate;
        std::vector<TPosizione> Posizioni;
        double Kg;
    };
    const std::string t = " trave sopra il foro 1";
    const std::vector<TCaso> casi = {
        {2, 210, 8,
         {{6, 170.0, {217.5, 242.5, 267.5}, "Longitudinali corsi 1-3" + t},
          {2, 200.0, {292.5}, "Longitudinali corso 4" + t}},
         8.7549},
        {1, 210, 4,
         {{3, 170.0, {217.5, 242.5, 267.5}, "Longitudinali corsi 1-3" + t},
          {1, 200.0, {292.5}, "Longitudinali corso 4" + t}},
         4.3774},
        // A course as deep as the lintel: one bar in it (the check splits
        // its area between the edges), at mid-height.
        {1, 275, 1, {{1, 200.0, {287.5}, "Longitudinali" + t}}, 1.2331},
        {2, 280, 2, {{2, 200.0, {290.0}, "Longitudinali" + t}}, 2.4662},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.Barre) + " " + std::to_string(k.Porta));
        const auto m = MuroBlocchiPorta(9, k.Barre, k.Porta, k.Registrate);
        // The bond of the wall's materials, as the sheets take it from the
        // model: C25/30 (fctk,0.05 17.9555 daN/cm²), B450C, NTC 2018.
        m->in.DIP[0].Mat.Aderenza = {250, 17.9555f, 1.5f, 4500, 1.15f, vantor::TNormativa::DM2018};
        // The count the check records for this block and depth.
        checks::TGeometriaBloccoCassero g;
        ASSERT_EQ(checks::GeometriaBloccoCassero(m->tipo.Cassero, g), 0);
        const auto sez = checks::SezioneTraveBlocchiCassero(g.Barre, 10, g.Corso, 300 - k.Porta, g.SpessoreTravi());
        EXPECT_EQ(std::lround(sez.As / (std::numbers::pi * 0.25)), k.Registrate);
        const auto a = CalcolaGraficizzAperture(m->in, m->out);
        ASSERT_TRUE(a.Ok) << a.Motivo;
        std::vector<const TGruppoFerriAperture*> l;
        for (const auto& gr : a.Gruppi)
            if (gr.Tipo == TTipoFerroAperture::Longitudinale)
                l.push_back(&gr);
        ASSERT_EQ(l.size(), k.Posizioni.size());
        int totale = 0;
        for (std::size_t i = 0; i < l.size(); ++i) {
            const auto& e = k.Posizioni[i];
            EXPECT_EQ(l[i]->Fi, 10);
            EXPECT_EQ(l[i]->Numero, e.Numero);
            EXPECT_NEAR(l[i]->Lunghezza, e.Lunghezza, 1e-9);
            EXPECT_EQ(l[i]->Descrizione, e.Descrizione);
            ASSERT_EQ(l[i]->Barre.size(), e.Quote.size());
            for (std::size_t r = 0; r < e.Quote.size(); ++r)
                for (const auto& q : l[i]->Barre[r])
                    EXPECT_NEAR(q.Y, e.Quote[r], 1e-3);
            totale += l[i]->Numero;
        }
        EXPECT_EQ(totale, k.Registrate);
        // The bill: each position's count times its developed length.
        const auto f = GrafFerriDaAperture(a);
        double kg = 0;
        const auto& d = f.Distinta_AOr;
        for (std::size_t i = 0; i < d.VetPol.size(); ++i)
            for (const auto* gr : l)
                if (d.Vett_id.at(i) == gr->Posizione) {
                    EXPECT_EQ(d.Vett_Num.at(i), gr->Numero);
                    double sv = 0;
                    for (std::size_t j = 1; j < d.VetPol[i].size(); ++j)
                        sv += std::hypot(double(d.VetPol[i][j].X) - d.VetPol[i][j - 1].X,
                                         double(d.VetPol[i][j].Y) - d.VetPol[i][j - 1].Y);
                    kg += d.Vett_Num.at(i) * std::numbers::pi * 1e-4 / 4 * 7850.0 * sv / 100.0;
                }
        EXPECT_NEAR(kg, k.Kg, 5e-4);
        if (k.Barre == 2 && k.Porta == 210) {
            vantor::TDXFReaderD dxf;
            {
                drawings::TContestoDisegno ctx;
                drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
                DisegnaPareteAperture(dest, a, "Parete 1");
            }
            const fs::path out = Cartella() / "parete_blocchi_architrave_corsi.dxf";
            ASSERT_TRUE(dxf.WriteDXF(out.string(), false, 4, 12));
            const auto esito = controllo_dxf::Controlla(out);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
    // The count of an ordinary lintel's face read as the section's.
    const auto n = MuroBlocchiPorta(9, 2, 210, 2);
    const auto b = CalcolaGraficizzAperture(n->in, n->out);
    EXPECT_FALSE(b.Ok);
    EXPECT_EQ(b.Motivo, "Barre longitudinali della trave di collegamento 1 (2) diverse dai corsi dei blocchi cassero: "
                        "prospetto non disegnabile");
}

// The block details on the sheet: the section, the front and the side view
// with their captions and their sizes in the block's real centimetres
// (the drawing is magnified 2: riferimenti/pareti_blocchi.py, plan 45 × 30,
// its cavity 15 × 15, front 45 × 25, side 30 × 25), the frame with the
// details' title; a wall not in blocks has none of them.
TEST(BlocchiCasseroPSCA, ParticolariSulFoglioConLeMisureReali)
{
    auto m = MuroBlocchi();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
    ASSERT_FLOAT_EQ(g.FactAmpl_PartSez, 2);
    float x0, y0, x1, y1;
    Estremi(g.Bordatura_PartSez.SezioneG, x0, y0, x1, y1);
    TTavolaPSCA t;
    t.In = &m->in;
    t.Out = &m->out;
    auto disegna = [&](const TTavolaPSCA& tt, const TGraficizzPSCA& gg, std::vector<std::string>& testi,
                       std::vector<int>& quote, const fs::path& file) {
        vantor::TDXFReaderD dxf;
        {
            drawings::TContestoDisegno ctx;
            drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
            DisegnaParetePSCA(dest, gg, tt);
        }
        for (const auto& e : dxf.Disegno().entita) {
            // The frame's title stands 45 above it.
            if (e.punti.empty() || e.punti[0].X < x0 || e.punti[0].X > x1 || e.punti[0].Y < y0 ||
                e.punti[0].Y > y1 + 50)
                continue;
            if (e.tipo == vantor::DxfTipo::Testo)
                testi.push_back(e.testo);
            else if (e.tipo == vantor::DxfTipo::Quota)
                quote.push_back(std::stoi(e.testo));
        }
        if (file.empty())
            return;
        ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 12));
        const auto esito = controllo_dxf::Controlla(file);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    };
    std::vector<std::string> testi;
    std::vector<int> quote;
    disegna(t, g, testi, quote, Cartella() / "parete_blocchi_particolari.dxf");
    std::sort(testi.begin(), testi.end());
    // The file keeps the captions without their trailing blank.
    const std::vector<std::string> didascalie = {"PARTICOLARI BLOCCO DURISOL", "Sezione", "Vista Frontale",
                                                 "Vista Laterale"};
    EXPECT_EQ(testi, didascalie);
    std::sort(quote.begin(), quote.end());
    EXPECT_EQ(quote, (std::vector<int>{15, 15, 25, 25, 30, 30, 45, 45}));
    // Not a block wall (its input says so): no details, whatever the record.
    auto n = MuroBlocchi();
    n->in.DGen.B_DURISOL = false;
    TTavolaPSCA tn = t;
    tn.In = &n->in;
    testi.clear();
    quote.clear();
    disegna(tn, g, testi, quote, {});
    EXPECT_TRUE(testi.empty());
    EXPECT_TRUE(quote.empty());
}
