// The non-linear view of the 3D view frame while a pushover runs: the
// step's displacements ten times, a sphere in the stage's colour a fifth of
// the member in from each end past the elastic stage, the control node in
// yellow, and the stage legend listing the stages the step met.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "../../src/calcrun/ui/tools/PortalePushover.h"
#include "calcrun/pushover/UPushoverVistaFrame.h"
#include "checks/view/UFrameVis3D.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/Nl_tabelle.h"

using namespace calcrun;

namespace {

uint32_t ColoreStadio(int s) { return 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[s].Colore; }

const TCernieraFrameNL* Cerniera(const TScenaFrameNL& s, int asta, int estremo)
{
    for (const auto& c : s.Cerniere)
        if (c.Asta == asta && c.Estremo == estremo)
            return &c;
    return nullptr;
}

} // namespace

// Figures: tests/calcrun/riferimenti/pushover_vista_frame.py.
TEST(PushoverVistaFrame, CerniereNodoControlloELegenda)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    // The control node: the top storey's middle node, engine tag 11.
    d.TagNodiNL.resize(m.Nodi.size());
    for (std::size_t k = 0; k < m.Nodi.size(); ++k)
        d.TagNodiNL[k] = int32_t(k);
    d.NodoControllo = 11;
    d.XControllo = 500;
    d.ZControllo = 900;
    const TScenaFrameNL s = ScenaFrameNonLineare(m, d);
    EXPECT_DOUBLE_EQ(s.Scena.ScalaUsata, 10);
    EXPECT_EQ(s.Scena.Titolo, "Deformata passo 42");

    // The step's stages: the three ground columns 4 (the middle one 5) at
    // the foot and 3 at the head, the first-storey left beam 3 at both ends.
    ASSERT_EQ(s.Cerniere.size(), 8u);
    struct TCaso {
        int Asta, Estremo, Stadio;
        double X, Z;
    };
    const TCaso casi[] = {
        {1, 0, 4, 12, 60},    {1, 1, 3, 48, 240},    {2, 0, 5, 512, 59.9},
        {2, 1, 3, 548, 239.6}, {10, 0, 3, 160, 299.9}, {10, 1, 3, 460, 299.6},
    };
    for (const auto& c : casi) {
        const auto* h = Cerniera(s, c.Asta, c.Estremo);
        ASSERT_NE(h, nullptr) << c.Asta << " " << c.Estremo;
        EXPECT_EQ(h->Stadio, c.Stadio) << c.Asta;
        EXPECT_EQ(h->Colore, ColoreStadio(c.Stadio)) << c.Asta;
        EXPECT_NEAR(h->Centro[0], c.X, 1e-9) << c.Asta;
        EXPECT_NEAR(h->Centro[1], 0, 1e-9) << c.Asta;
        EXPECT_NEAR(h->Centro[2], c.Z, 1e-9) << c.Asta;
        // Its sphere: the 3D panel's, one dot of the stage's colour at the
        // centre.
        const auto n = std::count_if(s.Scena.Segmenti.begin(), s.Scena.Segmenti.end(), [&](const auto& g) {
            return g.colore == h->Colore && g.a == h->Centro && g.b == h->Centro;
        });
        EXPECT_EQ(n, 1) << c.Asta;
    }
    ASSERT_TRUE(s.NodoControllo);
    EXPECT_NEAR(s.PosizioneControllo[0], 582, 1e-4);
    EXPECT_NEAR(s.PosizioneControllo[2], 899.5, 1e-4);
    EXPECT_EQ(std::count_if(s.Scena.Segmenti.begin(), s.Scena.Segmenti.end(),
                            [&](const auto& g) {
                                return g.colore == ColoreNodoControlloFrameNL && g.a == s.PosizioneControllo &&
                                       g.b == s.PosizioneControllo;
                            }),
              1);
    EXPECT_TRUE(s.Scena.Poligoni.empty());   // no face: nothing is picked

    // The legend: stages 3, 4 and 5, in order, 11 px apart from (2, 2).
    checks::TStatoVis3D st;
    st.VisSef = st.VisDatiNL = true;
    st.TDatiNLStadi_Presente = s.StadiPresenti;
    const auto voci = checks::LegendaStadiVis3D(st);
    ASSERT_EQ(voci.size(), 3u);
    const int stadi[3] = {3, 4, 5};
    const int y[3] = {2, 13, 24};
    const char* testi[3] = {"Stadio 3 Flessione", "Stadio 4 Flessione", "Rottura Flessione"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(voci[i].Stadio, stadi[i]);
        EXPECT_EQ(voci[i].Colore, ColoreStadio(stadi[i]));
        EXPECT_EQ(voci[i].Testo, testi[i]);
        EXPECT_EQ(voci[i].X, 2);
        EXPECT_EQ(voci[i].Y, y[i]);
        EXPECT_EQ(voci[i].Larghezza, 30);
        EXPECT_EQ(voci[i].Altezza, 10);
        EXPECT_EQ(voci[i].XTesto, 32);
        EXPECT_EQ(voci[i].YTesto, y[i] + 10);
    }
    // No legend without the non-linear results shown.
    st.VisDatiNL = false;
    EXPECT_TRUE(checks::LegendaStadiVis3D(st).empty());
}

TEST(PushoverVistaFrame, PuntoneRottoESenzaSpostamenti)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    // An infill strut crushed (third stage byte 1): its deformed line in the
    // colour of stage 9, stage 9 met.
    d.StadiElementi[11][2] = 1;
    TScenaFrameNL s = ScenaFrameNonLineare(m, d);
    EXPECT_TRUE(s.StadiPresenti[9]);
    EXPECT_FALSE(s.StadiPresenti[10]);
    EXPECT_EQ(std::count_if(s.Scena.Segmenti.begin(), s.Scena.Segmenti.end(),
                            [](const auto& g) { return g.colore == ColoreStadio(9); }),
              1);
    // No displacement set: nothing moves, no hinge, no control node.
    d.ValNodiNL.clear();
    d.NodoControllo = 1;
    s = ScenaFrameNonLineare(m, d);
    EXPECT_TRUE(s.Cerniere.empty());
    EXPECT_FALSE(s.NodoControllo);
    EXPECT_TRUE(s.Scena.Poligoni.empty());
}

namespace {

std::size_t ContaId(const std::vector<int32_t>& ids, int32_t id) { return std::size_t(std::count(ids.begin(), ids.end(), id)); }

double DistanzaDaRetta(const corlin::TPunto3& p, const corlin::TPunto3& a, const corlin::TPunto3& b)
{
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double v[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const double c[3] = {v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

} // namespace

// Every line and face names what it draws: the deformed members their
// solver number, the grey undeformed copy nothing, the spheres at end I
// 500000 + g and at end J 400000 + g.
TEST(PushoverVistaFrame, IdentificativiDiSelezione)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    const TScenaFrameNL s = ScenaFrameNonLineare(m, d);
    ASSERT_EQ(s.IdSegmenti.size(), s.Scena.Segmenti.size());
    ASSERT_EQ(s.IdPoligoni.size(), s.Scena.Poligoni.size());
    // 15 members: 15 grey lines (identifier 0) and 15 deformed ones.
    EXPECT_EQ(ContaId(s.IdSegmenti, 0), 15u);
    for (int g = 1; g <= 15; ++g)
        EXPECT_EQ(ContaId(s.IdSegmenti, g), 1u) << g;
    for (std::size_t i = 0; i < s.IdSegmenti.size(); ++i)
        if (s.IdSegmenti[i] < BaseIdCernieraJFrameNL)   // the members, not the spheres' dots
            EXPECT_EQ(s.Scena.Segmenti[i].colore,
                      s.IdSegmenti[i] == 0 ? ColoreIndeformataFrameNL : ColoreDeformataFrameNL);
    // Each sphere: the 3D panel's, one dot at its centre with its
    // identifier, PuntoSfera(12) = 12 / 2 + 2 = 8 pixels wide; no faces.
    ASSERT_FALSE(s.Cerniere.empty());
    for (const auto& h : s.Cerniere) {
        EXPECT_EQ(h.Id, (h.Estremo == 0 ? 500000 : 400000) + h.Asta);
        EXPECT_EQ(ContaId(s.IdPoligoni, h.Id), 0u) << h.Id;
        ASSERT_EQ(ContaId(s.IdSegmenti, h.Id), 1u) << h.Id;
        const auto k = std::size_t(std::find(s.IdSegmenti.begin(), s.IdSegmenti.end(), h.Id) - s.IdSegmenti.begin());
        const auto& g = s.Scena.Segmenti[k];
        EXPECT_EQ(g.a, h.Centro);
        EXPECT_EQ(g.b, h.Centro);
        EXPECT_FLOAT_EQ(g.spessore, 8.0f);
        EXPECT_EQ(g.colore, h.Colore);
    }
    // What a pick names: a sphere its member and end, a line its member.
    const struct {
        int32_t Id;
        int Tipo, Asta, Estremo;
    } casi[] = {
        {400002, checks::TEVR_Balconi, 2, 2}, {500001, checks::TEVR_Solai, 1, 1}, {7, checks::TEVR_Travi, 7, 0},
        // The cylinder of a member with no hinge at end I: the member, no end.
        {500011, checks::TEVR_Solai, 11, 0},   {0, -1, 0, 0},
    };
    for (const auto& c : casi) {
        const auto sc = SceltaDaIdFrameNL(s.Cerniere, c.Id);
        EXPECT_EQ(sc.Tipo, c.Tipo) << c.Id;
        EXPECT_EQ(sc.Asta, c.Asta) << c.Id;
        EXPECT_EQ(sc.Estremo, c.Estremo) << c.Id;
    }
}

// The stage switches of the grid menu: a hinge of a stage switched off is
// not drawn nor listed by the legend; an infill strut is drawn only with
// the infills shown or a strut failure switched on; a beam out of the
// fibre model only as its grey copy.
TEST(PushoverVistaFrame, InterruttoriStadiEPuntoni)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    // Member 15 (the top right beam) made an infill strut.
    m.Aste[15].Ruolo = TRuoloAstaPushover::Puntone;
    TOpzioniFrameNL o;
    o.StadiVisibili[4] = false;
    TScenaFrameNL s = ScenaFrameNonLineare(m, d, o);
    // Stage 4 was met at the foot of the outer ground columns only.
    EXPECT_EQ(s.Cerniere.size(), 6u);
    EXPECT_FALSE(s.StadiPresenti[4]);
    EXPECT_TRUE(s.StadiPresenti[3]);
    EXPECT_TRUE(s.StadiPresenti[5]);
    EXPECT_EQ(Cerniera(s, 1, 0), nullptr);
    EXPECT_NE(Cerniera(s, 2, 0), nullptr);
    // The strut is drawn while a strut failure is shown ...
    EXPECT_EQ(ContaId(s.IdSegmenti, 15), 1u);
    // ... and left out with both off and the infills hidden, its grey copy
    // too.
    o.StadiVisibili[9] = o.StadiVisibili[10] = false;
    s = ScenaFrameNonLineare(m, d, o);
    EXPECT_EQ(ContaId(s.IdSegmenti, 15), 0u);
    EXPECT_EQ(ContaId(s.IdSegmenti, 0), 14u);
    o.Tamponamenti = true;
    s = ScenaFrameNonLineare(m, d, o);
    EXPECT_EQ(ContaId(s.IdSegmenti, 15), 1u);
    // A beam left out of the fibre model keeps its grey copy alone; a
    // column so marked is still drawn.
    m.Aste[14].Tipo = 3;
    m.Aste[9].Tipo = 3;
    m.Aste[9].Pilastro = true;
    s = ScenaFrameNonLineare(m, d, o);
    EXPECT_EQ(ContaId(s.IdSegmenti, 14), 0u);
    EXPECT_EQ(ContaId(s.IdSegmenti, 9), 1u);
    EXPECT_EQ(ContaId(s.IdSegmenti, 0), 15u);

    // The grid's switches (codes 0..10): the gravity crisis always shown.
    std::array<uint8_t, 11> filtro{};
    filtro[3] = filtro[7] = 1;
    const auto v = StadiVisibiliDaFiltroFrameNL(filtro);
    for (int k = 0; k < corlin::NumStadiNl; ++k)
        EXPECT_EQ(v[std::size_t(k)], k == 3 || k == 7 || k == 11) << k;
}

// The picked member yellow inside a cylinder of ten faces of radius 12,
// its picked end's sphere twice as large, the crosses through the spheres.
// Figures: tests/calcrun/riferimenti/pushover_vista_frame.py.
TEST(PushoverVistaFrame, AstaSceltaCilindroSferaECroce)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    TOpzioniFrameNL o;
    o.AstaSelezionata = 2;
    o.EstremoSelezionato = true;
    o.Estremo = 2;
    o.Croce = true;
    const TScenaFrameNL s = ScenaFrameNonLineare(m, d, o);
    // The middle ground column from (0, 0, 0) to (500 + 60, 0, 300 - 0.5).
    const corlin::TPunto3 a{500, 0, 0}, b{560, 0, 299.5};
    std::size_t facce = 0;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
        const auto& f = s.Scena.Poligoni[i];
        if (s.IdPoligoni[i] != 500002 || f.p.size() != 4u)
            continue;
        ++facce;
        EXPECT_EQ(f.colore, ColoreCilindroFrameNL);
        for (const auto& q : f.p)
            EXPECT_NEAR(DistanzaDaRetta(q, a, b), 12, 1e-9);
    }
    EXPECT_EQ(facce, 10u);
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i)
        if (s.IdSegmenti[i] == 2) {
            EXPECT_EQ(s.Scena.Segmenti[i].colore, ColoreAstaSceltaFrameNL);
        }
    // End J of the picked member: radius 24; end I: 12.
    const auto* j = Cerniera(s, 2, 1);
    const auto* i = Cerniera(s, 2, 0);
    ASSERT_NE(j, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_DOUBLE_EQ(j->Raggio, 24);
    EXPECT_DOUBLE_EQ(i->Raggio, 12);
    // Its dot, over the faces of the cylinder it sits in (segments are
    // drawn after every face): PuntoSfera(24, picked) = 24 / 2 + 2 + 3 = 17
    // pixels; end I's 8.
    std::size_t punti = 0;
    for (std::size_t k = 0; k < s.Scena.Segmenti.size(); ++k) {
        const auto& g = s.Scena.Segmenti[k];
        if ((s.IdSegmenti[k] != j->Id && s.IdSegmenti[k] != i->Id) || g.a != g.b)
            continue;
        ++punti;
        EXPECT_EQ(g.a, s.IdSegmenti[k] == j->Id ? j->Centro : i->Centro);
        EXPECT_FLOAT_EQ(g.spessore, s.IdSegmenti[k] == j->Id ? 17.0f : 8.0f);
    }
    EXPECT_EQ(punti, 2u);
    EXPECT_EQ(ContaId(s.IdPoligoni, j->Id), 0u);
    // The cross of end J: three lines of 48 cm through its centre.
    std::size_t linee = 0;
    for (std::size_t k = 0; k < s.Scena.Segmenti.size(); ++k) {
        if (s.IdSegmenti[k] != j->Id || s.Scena.Segmenti[k].a == s.Scena.Segmenti[k].b)
            continue;
        ++linee;
        const auto& g = s.Scena.Segmenti[k];
        EXPECT_NEAR(std::hypot(g.b[0] - g.a[0], g.b[1] - g.a[1], g.b[2] - g.a[2]), 48, 1e-9);
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR((g.a[c] + g.b[c]) / 2, j->Centro[c], 1e-9);
    }
    EXPECT_EQ(linee, 3u);
    // A sphere picked by its identifier is drawn large too.
    o = {};
    o.IdSelezionato = 400010;
    const auto s2 = ScenaFrameNonLineare(m, d, o);
    EXPECT_DOUBLE_EQ(Cerniera(s2, 10, 1)->Raggio, 24);
    EXPECT_DOUBLE_EQ(Cerniera(s2, 10, 0)->Raggio, 12);
}

// The picked member's cylinder face by face, in order: facet k from angle
// 36° k to 36° (k + 1) round the deformed axis a-b, its corners at a, a,
// b, b; the first corner on the horizontal normal y = (0, 1, 0) of the
// axis, the next turning towards z = e × y (e along a-b), radius 12. Open
// at both ends: ten faces, no end caps (the end hinge's sphere shares the
// code, in its own colour).
TEST(PushoverVistaFrame, CilindroFacciaPerFaccia)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    TOpzioniFrameNL o;
    o.AstaSelezionata = 2;
    const TScenaFrameNL s = ScenaFrameNonLineare(m, d, o);
    const corlin::TPunto3 a{500, 0, 0}, b{560, 0, 299.5};
    const double l = std::hypot(b[0] - a[0], b[2] - a[2]);
    const double ex = (b[0] - a[0]) / l, ez = (b[2] - a[2]) / l;
    auto anello = [&](const corlin::TPunto3& c, int k) {
        const double f = 2 * std::numbers::pi * k / 10;
        return corlin::TPunto3{c[0] - 12 * std::sin(f) * ez, c[1] + 12 * std::cos(f), c[2] + 12 * std::sin(f) * ex};
    };
    std::vector<std::size_t> facce;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i)
        if (s.IdPoligoni[i] == 500002 && s.Scena.Poligoni[i].colore == ColoreCilindroFrameNL &&
            s.Scena.Poligoni[i].p.size() == 4u)
            facce.push_back(i);
    ASSERT_EQ(facce.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        const auto& f = s.Scena.Poligoni[facce[std::size_t(k)]];
        const std::array<corlin::TPunto3, 4> attesi{anello(a, k), anello(a, k + 1), anello(b, k + 1), anello(b, k)};
        ASSERT_EQ(f.p.size(), 4u);
        for (std::size_t v = 0; v < 4; ++v)
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(f.p[v][c], attesi[v][c], 1e-9) << k << " " << v;
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(f.Centro[c], (a[c] + b[c]) / 2, 1e-9);
        EXPECT_TRUE(f.Riempito);
    }
}

// A control point made of several nodes: each of them marked in yellow
// where it moved. Figures: tests/calcrun/riferimenti/pushover_vista_frame.py.
TEST(PushoverVistaFrame, NodiMonitorati)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    d.TagNodiNL.resize(m.Nodi.size());
    for (std::size_t k = 0; k < m.Nodi.size(); ++k)
        d.TagNodiNL[k] = int32_t(100 + k);
    d.NodoControllo = -1;
    d.NodiMultiNodo = {110, 112};   // the top storey's outer nodes
    const TScenaFrameNL s = ScenaFrameNonLineare(m, d);
    EXPECT_FALSE(s.NodoControllo);
    ASSERT_EQ(s.NodiMonitorati.size(), 2u);
    EXPECT_NEAR(s.NodiMonitorati[0][0], 82, 1e-9);
    EXPECT_NEAR(s.NodiMonitorati[0][2], 900, 1e-9);
    EXPECT_NEAR(s.NodiMonitorati[1][0], 1082, 1e-9);
    EXPECT_NEAR(s.NodiMonitorati[1][2], 899, 1e-9);
    // One yellow dot at each, the panel's sphere of radius 12.
    std::vector<corlin::TPunto3> gialli;
    for (const auto& g : s.Scena.Segmenti)
        if (g.colore == ColoreNodoControlloFrameNL) {
            EXPECT_EQ(g.a, g.b);
            EXPECT_FLOAT_EQ(g.spessore, 8.0f);
            gialli.push_back(g.a);
        }
    ASSERT_EQ(gialli.size(), 2u);
    EXPECT_EQ(gialli[0], s.NodiMonitorati[0]);
    EXPECT_EQ(gialli[1], s.NodiMonitorati[1]);
    EXPECT_TRUE(std::none_of(s.Scena.Poligoni.begin(), s.Scena.Poligoni.end(),
                             [](const auto& p) { return p.colore == ColoreNodoControlloFrameNL; }));
}

// A click on a sphere names the sphere, not the member line through it;
// off the spheres, nothing.
TEST(PushoverVistaFrame, ClicSullaSfera)
{
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    const TScenaFrameNL s = ScenaFrameNonLineare(m, d);
    corlin::TCameraPlot cam;
    const int w = 800, h = 600;
    const corlin::TProiettorePlot pr(cam, s.Scena.Minimo, s.Scena.Massimo, w, h);
    const auto* j = Cerniera(s, 2, 1);
    ASSERT_NE(j, nullptr);
    const auto p = pr(j->Centro);
    EXPECT_EQ(CernieraSottoPuntoFrameNL(s.Cerniere, cam, s.Scena.Minimo, s.Scena.Massimo, w, h, p[0], p[1]), 400002);
    // Half way along the beam 10, far from its spheres.
    const auto q = pr({310, 0, 300});
    EXPECT_EQ(CernieraSottoPuntoFrameNL(s.Cerniere, cam, s.Scena.Minimo, s.Scena.Massimo, w, h, q[0], q[1]), 0);
    // From afar the sphere's image is smaller than its dot: the dot, 8
    // pixels wide, is still picked within its 4 pixels, not past them.
    const corlin::TPunto3 lontano{j->Centro[0], j->Centro[1], j->Centro[2]};
    corlin::TPunto3 mn = s.Scena.Minimo, mx = s.Scena.Massimo;
    for (std::size_t k = 0; k < 3; ++k) {
        const double c = (mn[k] + mx[k]) / 2, mezzo = (mx[k] - mn[k]) / 2 * 4;
        mn[k] = c - mezzo;
        mx[k] = c + mezzo;
    }
    const corlin::TProiettorePlot pl(cam, mn, mx, w, h);
    const auto c0 = pl(lontano);
    for (std::size_t k = 0; k < 3; ++k)
        for (const double verso : {-1.0, 1.0}) {
            corlin::TPunto3 bordo = lontano;
            bordo[k] += verso * j->Raggio;
            const auto c1 = pl(bordo);
            ASSERT_LT(std::hypot(c1[0] - c0[0], c1[1] - c0[1]), 3.0);
        }
    EXPECT_EQ(CernieraSottoPuntoFrameNL(s.Cerniere, cam, mn, mx, w, h, c0[0] + 3.5, c0[1]), 400002);
    EXPECT_EQ(CernieraSottoPuntoFrameNL(s.Cerniere, cam, mn, mx, w, h, c0[0] + 4.5, c0[1]), 0);
}
