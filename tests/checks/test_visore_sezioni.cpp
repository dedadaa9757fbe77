// The check viewer's drawing of members as their sections swept along them,
// cut back at the joints' boxes; faces of solids turned away from the
// viewer left out; walls with their openings and the arches over them; and
// the projection set up once per picture, equal to the result plot's
// camera. Figures: tests/checks/riferimenti/visore_sezioni.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/Panel3d.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

using corlin::TPunto3;

TOpzioniScalaVisVer SpuntateVisoreSez()
{
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    return o;
}

// Volume enclosed by faces (divergence theorem: positive when they all
// face outward, counter-clockwise seen from outside).
double VolumeVisoreSez(const std::vector<std::vector<TPunto3>>& facce)
{
    double v = 0;
    for (const auto& f : facce)
        for (std::size_t i = 1; i + 1 < f.size(); ++i) {
            const auto& a = f[0];
            const auto& b = f[i];
            const auto& c = f[i + 1];
            v += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                  a[2] * (b[0] * c[1] - b[1] * c[0])) /
                 6.0;
        }
    return v;
}

double AreaPianaVisoreSez(const std::vector<std::array<double, 2>>& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& x = p[i];
        const auto& y = p[(i + 1) % p.size()];
        a += x[0] * y[1] - y[0] * x[1];
    }
    return a / 2;
}

uint32_t ArgbVisoreSez(vantor::TColor c)
{
    return 0xFF000000u | (static_cast<uint32_t>(c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

} // namespace

// The projection made once per picture gives the camera's own points and
// depths, orthographic and in perspective, zoomed and moved.
TEST(VisoreSezioni, ProiezioneComeLaCamera)
{
    const TPunto3 mn{-120, 40, -80}, mx{1500, 900, 3100};
    struct TCaso {
        double az, el, zoom, px, py;
        bool orto;
    };
    for (const auto& k : std::vector<TCaso>{{-60, 25, 1, 0, 0, true},
                                            {37, -12, 2.5, 40, -15, false},
                                            {180, 90, 0.3, -7, 9, true},
                                            {-90, 0, 1, 0, 0, false}}) {
        corlin::TCameraPlot cam;
        cam.Azimut = k.az, cam.Elevazione = k.el, cam.Zoom = k.zoom, cam.PanX = k.px, cam.PanY = k.py;
        cam.Ortografica = k.orto;
        const corlin::TProiettorePlot pr(cam, mn, mx, 1400, 1000);
        for (const TPunto3& p : {TPunto3{0, 0, 0}, TPunto3{1500, 900, 3100}, TPunto3{-300, 450, 20}, TPunto3{777, -5, 1234}}) {
            const auto a = cam.Proietta(p, mn, mx, 1400, 1000);
            const auto b = pr(p);
            EXPECT_NEAR(a[0], b[0], 1e-9);
            EXPECT_NEAR(a[1], b[1], 1e-9);
            EXPECT_NEAR(cam.Profondita(p), pr.Profondita(p), 1e-9);
        }
    }
}

// A box swept from its section: six faces enclosing section x length,
// whichever way the section's outline runs; seen from any side three
// faces of a cube turn to the viewer, seen from the X+ side along the axis
// only the X+ face (orthographic), and the top from above.
TEST(VisoreSezioni, PrismaEFacceVisibili)
{
    const std::vector<std::array<double, 2>> antiorario{{-15, -50}, {15, -50}, {15, 0}, {-15, 0}};
    const std::vector<std::array<double, 2>> orario(antiorario.rbegin(), antiorario.rend());
    for (const auto* anello : {&antiorario, &orario}) {
        // A beam along X: width across Y, height up.
        const auto f = corlin::FacceAstaEx(*anello, {0, 0, 0}, {500, 0, 0}, {0, 1, 0}, {0, 0, 1});
        ASSERT_EQ(f.size(), 6u);
        EXPECT_NEAR(VolumeVisoreSez(f), 750000, 1e-6);
    }
    const std::vector<std::array<double, 2>> quadrato{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    const auto cubo = corlin::FacceAstaEx(quadrato, {0, 0, -50}, {0, 0, 50}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(cubo.size(), 6u);
    EXPECT_NEAR(VolumeVisoreSez(cubo), 1e6, 1e-6);
    const TPunto3 mn{-50, -50, -50}, mx{50, 50, 50};
    auto visibili = [&](double az, double el, bool orto) {
        corlin::TCameraPlot cam;
        cam.Azimut = az, cam.Elevazione = el, cam.Ortografica = orto;
        const corlin::TProiettorePlot pr(cam, mn, mx, 800, 600);
        std::vector<int> v;
        for (std::size_t i = 0; i < cubo.size(); ++i)
            if (pr.FacciaVisibile(cubo[i]))
                v.push_back(static_cast<int>(i));
        return v;
    };
    EXPECT_EQ(visibili(-60, 25, true).size(), 3u);
    EXPECT_EQ(visibili(-60, 25, false).size(), 3u);
    EXPECT_EQ(visibili(130, -40, true).size(), 3u);
    // From X+ on the axis: the side whose outward normal is +X (side 1,
    // from (50,-50) to (50,50)).
    EXPECT_EQ(visibili(0, 0, true), std::vector<int>{1});
    // From straight above: the top cap (face 4) alone.
    EXPECT_EQ(visibili(-90, 90, true), std::vector<int>{4});
    // In perspective from X+ the eye is 4 radii out: the near face only.
    EXPECT_EQ(visibili(0, 0, false), std::vector<int>{1});
}

// A wall 500 x 300 with a window (u 100..220, v 90..210) and a door
// (u 300..390, v 0..210): the pieces cover 116,700 cm² and never an
// opening; with the top sloping from 300 to 340, 126,700. An opening
// reaching past the wall's end is cut at it. The arch over the window
// (span 120, rise 30) lies on its circle of radius 75, crown at the rise,
// its area tending to the segment's 2,516.04 cm².
TEST(VisoreSezioni, PareteForataEArco)
{
    const std::vector<std::array<double, 4>> fori{{100, 90, 220, 210}, {300, 0, 390, 210}};
    auto area = [](const std::vector<std::array<std::array<double, 2>, 4>>& pz) {
        double a = 0;
        for (const auto& q : pz)
            a += AreaPianaVisoreSez({q.begin(), q.end()});
        return a;
    };
    const auto piana = PezziPareteForataVisVer(500, 300, 300, fori);
    EXPECT_NEAR(area(piana), 116700, 1e-6);
    for (const auto& q : piana) {
        EXPECT_GT(AreaPianaVisoreSez({q.begin(), q.end()}), 0);   // counter-clockwise
        double u = 0, v = 0;
        for (const auto& p : q)
            u += p[0] / 4, v += p[1] / 4;
        for (const auto& f : fori)
            EXPECT_FALSE(u > f[0] && u < f[2] && v > f[1] && v < f[3]) << u << " " << v;
    }
    EXPECT_NEAR(area(PezziPareteForataVisVer(500, 300, 340, fori)), 126700, 1e-6);
    // Past the end, and none at all.
    EXPECT_NEAR(area(PezziPareteForataVisVer(500, 300, 300, {{450, 0, 560, 200}})), 150000 - 50 * 200, 1e-6);
    EXPECT_NEAR(area(PezziPareteForataVisVer(500, 300, 300, {})), 150000, 1e-6);
    EXPECT_TRUE(PezziPareteForataVisVer(0, 300, 300, fori).empty());

    // Which openings the wall's one face can have cut out along seams:
    // inside the wall (under its top where it slopes) and apart.
    struct TCaso {
        double hFin;
        std::vector<std::array<double, 4>> fori;
        bool separati;
    };
    for (const auto& k : std::vector<TCaso>{
             {300, fori, true},
             {300, {}, true},
             {300, {{100, 90, 220, 210}, {220, 90, 300, 210}}, true},   // side by side, touching
             {300, {{100, 90, 220, 210}, {200, 100, 260, 200}}, false}, // overlapping
             {300, {{450, 0, 560, 200}}, false},                        // past the end
             {300, {{100, 90, 220, 310}}, false},                       // past the top
             {200, {{0, 100, 50, 290}}, true},                          // the top at u = 50: 290
             {200, {{400, 100, 450, 230}}, false},                      // the top at u = 450: 210
         })
        EXPECT_EQ(ForiSeparatiVisVer(500, 300, k.hFin, k.fori), k.separati) << k.fori.size() << " " << k.hFin;
    EXPECT_FALSE(ForiSeparatiVisVer(0, 300, 300, fori));

    const auto arco = ArcoForoVisVer(100, 220, 210, 30);
    ASSERT_EQ(arco.size(), 13u);
    EXPECT_EQ(arco.front(), (std::array<double, 2>{100, 210}));
    EXPECT_EQ(arco.back(), (std::array<double, 2>{220, 210}));
    double alto = 0;
    for (const auto& p : arco) {
        EXPECT_NEAR(std::hypot(p[0] - 160, p[1] - (210 - 45)), 75, 1e-9);
        alto = std::max(alto, p[1]);
    }
    EXPECT_NEAR(alto, 240, 1e-9);
    const auto fine = ArcoForoVisVer(100, 220, 210, 30, 400);
    EXPECT_NEAR(std::fabs(AreaPianaVisoreSez(fine)), 2516.0156, 1e-3);
    EXPECT_TRUE(ArcoForoVisVer(100, 220, 210, 0).empty());
    EXPECT_TRUE(ArcoForoVisVer(100, 100, 210, 30).empty());
}

// The framed example in the solid view: every beam and column a closed
// box of six faces in the colour of its value, spanning its section (a
// column 50 x 50 about its axis, a beam 30 x 50 hanging below its nodes);
// a joint record at a beam's end cuts the beam back by half the joint's
// side it frames into and the column below the joint by the joint's
// height. With the sections off, the members are lines again.
TEST(VisoreSezioni, AsteComeSezioni)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& aste = m.GestioneAste;
    // Check numbers for every member, as the generation gives them.
    int trave = 0, colonna = 0;
    int travePiano = -1, traveNum = 0;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const bool col = !nubrel::AstaOrizzontale(aste.Elem(s, n).Asta.TipoAsta);
            aste.setIndiceVerifica(s, n, col ? ++colonna : ++trave);
            if (!col && travePiano < 0 && s > 0)
                travePiano = s, traveNum = n;
        }
    ASSERT_GT(trave, 0);
    ASSERT_GT(colonna, 0);
    ASSERT_GT(travePiano, 0);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_sezioni";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();

    // Values: beam 1 fails, every other member passes.
    TDatiVer dati;
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)].assign(static_cast<std::size_t>(trave) + 1, {1, true});
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)].assign(static_cast<std::size_t>(colonna) + 1, {1, true});
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)][1] = {0, true};
    const auto o = SpuntateVisoreSez();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const auto& tip = m.EditorTipologie;

    auto scatola = [](const TScenaVisVer& s, int32_t id, std::array<double, 6>& ext) {
        ext = {1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
        int facce = 0;
        for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
            if (s.IdPoligoni[i] != id || !s.Scena.Poligoni[i].Riempito)
                continue;
            ++facce;
            EXPECT_EQ(s.Chiuse[i], 2);   // a member's box: its axis while the view turns
            for (const auto& p : s.Scena.Poligoni[i].p)
                for (std::size_t k = 0; k < 3; ++k) {
                    ext[2 * k] = std::min(ext[2 * k], p[k]);
                    ext[2 * k + 1] = std::max(ext[2 * k + 1], p[k]);
                }
        }
        return facce;
    };
    const auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    ASSERT_EQ(s.Chiuse.size(), s.Scena.Poligoni.size());
    for (const auto id : s.IdSegmenti)
        EXPECT_TRUE(id == 0 || id >= 200000) << id;   // no member drawn as a line
    // While the view turns, each box is drawn as its member's axis.
    EXPECT_EQ(static_cast<int>(s.AssiMovimento.size()), trave + colonna);
    // The beam of the first floor: along one plan axis.
    const auto& a = aste.Elem(travePiano, traveNum).Asta;
    const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    const auto& st = tip.Tipologia(a.Sezione);
    ASSERT_EQ(st.Forma, 'R');
    const double b = st.D[1], h = st.D[2];
    const bool lungoX = std::fabs(n2.X - n1.X) > std::fabs(n2.Y - n1.Y);
    const int32_t idTrave = a.IndiceVerifica;
    std::array<double, 6> e{};
    ASSERT_EQ(scatola(s, idTrave, e), 6);
    const double l = std::hypot(n2.X - n1.X, n2.Y - n1.Y);
    EXPECT_NEAR(lungoX ? e[1] - e[0] : e[3] - e[2], l, 1e-3);
    EXPECT_NEAR(lungoX ? e[3] - e[2] : e[1] - e[0], b, 1e-3);
    EXPECT_NEAR(e[5] - e[4], h, 1e-3);
    EXPECT_NEAR(e[5], std::max(n1.Z, n2.Z), 1e-3);   // the top at the nodes
    // Its top face in the colour of its outcome, the sides shaded darker.
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
        const auto& f = s.Scena.Poligoni[i];
        if (s.IdPoligoni[i] != idTrave || !f.Riempito)
            continue;
        const bool cima = std::all_of(f.p.begin(), f.p.end(), [&](const TPunto3& q) { return std::fabs(q[2] - e[5]) < 1e-6; });
        const auto col = ColoreEsito(Vis_Esito_Verifiche, dati[0][static_cast<std::size_t>(idTrave)]);
        if (cima) {
            EXPECT_EQ(f.colore, ArgbVisoreSez(col));
        } else {
            EXPECT_NE(f.colore, ArgbVisoreSez(col));
        }
    }
    // A column: 50 x 50 about its axis, one storey high.
    int pianoCol = -1, numCol = 0;
    for (int sp = 1; sp <= aste.numPiani() && pianoCol < 0; ++sp)
        for (int n = 1; n <= aste.numElementi(sp); ++n)
            if (!nubrel::AstaOrizzontale(aste.Elem(sp, n).Asta.TipoAsta) &&
                aste.Elem(sp, n).Asta.Filo1 == a.Filo1) {
                pianoCol = sp, numCol = n;
                break;
            }
    ASSERT_GT(pianoCol, 0);
    const auto& ac = aste.Elem(pianoCol, numCol).Asta;
    const auto c1 = m.GestioneNodi.getNodo(ac.Piano1, ac.Filo1), c2 = m.GestioneNodi.getNodo(ac.Piano2, ac.Filo2);
    const int32_t idCol = IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, ac.IndiceVerifica);
    ASSERT_EQ(scatola(s, idCol, e), 6);
    const double bc = tip.Tipologia(ac.Sezione).D[1], hc = tip.Tipologia(ac.Sezione).D[2];
    EXPECT_NEAR(e[5] - e[4], std::fabs(c2.Z - c1.Z), 1e-3);
    EXPECT_NEAR((e[1] - e[0]) * (e[3] - e[2]), bc * hc, 1e-2);   // turned by a right angle or not
    EXPECT_NEAR((e[0] + e[1]) / 2, c1.X, 1e-3);
    EXPECT_NEAR((e[2] + e[3]) / 2, c1.Y, 1e-3);

    // A joint at the beam's start node, 40 x 30, the beam in its quadrant
    // 2 (across the depth): the beam loses 15 there; a column whose top is
    // that node stops 50 below it (the deepest beam of the joint).
    const int globTrave = aste.getIdGlobale(travePiano, traveNum);
    {
        checkdata::ImpostaNomeFileTmp(base);
        checkdata::TNodoStru::FileApri(true);
        auto r = std::make_unique<checkdata::TNodoStru>();
        r->Piano = a.Piano1, r->Nodo = a.Filo1;
        r->xy_width = 40, r->xy_height = 30;
        r->TraQuad2.NumAstaGlob = globTrave;
        r->TraQuad2.Alte = 50;
        r->FileWrite(0);
        checkdata::TNodoStru::FileChiudi();
    }
    const auto t = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    ASSERT_EQ(scatola(t, idTrave, e), 6);
    EXPECT_NEAR(lungoX ? e[1] - e[0] : e[3] - e[2], l - 15, 1e-3);
    const double estremo = lungoX ? (n1.X < n2.X ? e[0] : e[1]) : (n1.Y < n2.Y ? e[2] : e[3]);
    EXPECT_NEAR(std::fabs(estremo - (lungoX ? n1.X : n1.Y)), 15, 1e-3);
    // The column below the joint (its top at the joint's node).
    bool trovata = false;
    for (int sp = 0; sp <= aste.numPiani(); ++sp)
    for (int n = 1; n <= aste.numElementi(sp) && !trovata; ++n) {
        const auto& q = aste.Elem(sp, n).Asta;
        if (nubrel::AstaOrizzontale(q.TipoAsta) || !((q.Piano2 == a.Piano1 && q.Filo2 == a.Filo1) ||
                                                      (q.Piano1 == a.Piano1 && q.Filo1 == a.Filo1)))
            continue;
        const auto q1 = m.GestioneNodi.getNodo(q.Piano1, q.Filo1), q2 = m.GestioneNodi.getNodo(q.Piano2, q.Filo2);
        const double zTop = std::max(q1.Z, q2.Z), zBot = std::min(q1.Z, q2.Z);
        if (std::fabs(zTop - n1.Z) > 1e-3)
            continue;
        trovata = true;
        ASSERT_EQ(scatola(t, IdElementoVisVer(TVisVerSelElem::SelElem_Pilastri, q.IndiceVerifica), e), 6);
        EXPECT_NEAR(e[5], zTop - 50, 1e-3);
        EXPECT_NEAR(e[4], zBot, 1e-3);
    }
    EXPECT_TRUE(trovata);

    // Sections off: members as lines, in their colour.
    TOpzioniDisegnoVisVer linee;
    linee.Sezioni = false;
    const auto u = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, linee);
    std::set<int32_t> travi;
    for (std::size_t i = 0; i < u.IdSegmenti.size(); ++i)
        if (u.IdSegmenti[i] > 0 && u.IdSegmenti[i] < 100000) {
            travi.insert(u.IdSegmenti[i]);
            EXPECT_EQ(u.Scena.Segmenti[i].colore,
                      ArgbVisoreSez(ColoreEsito(Vis_Esito_Verifiche, dati[0][static_cast<std::size_t>(u.IdSegmenti[i])])));
        }
    EXPECT_EQ(static_cast<int>(travi.size()), trave);
    for (std::size_t i = 0; i < u.IdPoligoni.size(); ++i)
        EXPECT_FALSE(u.IdPoligoni[i] > 0 && u.IdPoligoni[i] < 200000) << u.IdPoligoni[i];

    // Picking in the solid view: the middle of a beam of the top storey
    // (nothing above it), seen from above, is the beam (its top face in
    // front of its sides and bottom).
    corlin::TCameraPlot cam;
    cam.Azimut = -90, cam.Elevazione = 90;
    int32_t alta = 0;
    double zAlta = -1e30;
    for (int32_t k = 1; k <= trave; ++k)
        if (scatola(s, k, e) == 6 && e[5] > zAlta + 1e-6)
            zAlta = e[5], alta = k;
    ASSERT_EQ(scatola(s, alta, e), 6);
    const corlin::TProiettorePlot pr(cam, s.Scena.Minimo, s.Scena.Massimo, 1000, 800);
    const auto centro = pr({(e[0] + e[1]) / 2, (e[2] + e[3]) / 2, e[5]});
    EXPECT_EQ(ElementoSottoPuntoVisVer(s, cam, 1000, 800, centro[0], centro[1]), alta);
    fs::remove_all(dir);
}

// Walls with openings in the scene: the 3D panel's one face of the wall
// with its openings cut out along seams (4 corners, then 2 + 4 for each
// opening), filled in the wall's colour without an outline and picked as
// the wall, the openings left open (its area the wall's less the
// openings'), the arch over the window in the colour of masonry; in the
// wire view the outline, the openings' outlines and the arch as lines of
// the wall.
TEST(VisoreSezioni, PareteConAperture)
{
    nubrel::TInputMovra m;
    nubrel::TMur w;
    w.X1 = 0, w.Y1 = 0, w.X2 = 500, w.Y2 = 0, w.Z1 = w.Z2 = 0;
    w.Altezza = 300;
    w.Spessore = 30;
    w.IndiceVerifica = 1;
    w.NumFori = 2;
    w.Fori[1] = {100, 90, 120, 120};
    w.Fori[2] = {300, 0, 90, 210};
    w.ElementiFori[1].FrecciaArco = 30;
    m.Muri.Inserisci(0, w, 0, true);
    TDatiVer dati;
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pareti)] = {{}, {0, true}};
    const auto o = SpuntateVisoreSez();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const std::string base = (fs::path(MOVRA_TEST_TMP) / "visore_parete_nessuna" / "Archivio").string();
    const auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Pareti, 1);
    const uint32_t rosso = ArgbVisoreSez(ColoreEsitoKo);
    double area = 0;
    int archi = 0, contorni = 0, pareti = 0;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
        const auto& f = s.Scena.Poligoni[i];
        EXPECT_EQ(s.IdPoligoni[i], id);
        std::vector<std::array<double, 2>> piano;
        for (const auto& q : f.p) {
            EXPECT_NEAR(q[1], 0, 1e-9);   // in the wall's plane
            piano.push_back({q[0], q[2]});
        }
        if (!f.Riempito) {
            ++contorni;
            continue;
        }
        if ((f.colore & 0x00FFFFFFu) == (rosso & 0x00FFFFFFu)) {
            area += std::fabs(AreaPianaVisoreSez(piano));
            ++pareti;
            EXPECT_EQ(f.p.size(), 16u);
            EXPECT_EQ(s.Chiuse[i], 3);
        } else {
            ++archi;
            double alto = 0;
            for (const auto& q : piano)
                alto = std::max(alto, q[1]);
            EXPECT_NEAR(alto, 240, 1e-9);
        }
    }
    EXPECT_NEAR(area, 116700, 1e-6);
    EXPECT_EQ(pareti, 1);
    EXPECT_EQ(archi, 1);
    EXPECT_EQ(contorni, 3);   // the wall and its two openings
    // Picked in the window's opening: nothing; on the wall beside: the wall.
    corlin::TCameraPlot cam;
    cam.Azimut = -90, cam.Elevazione = 0;
    const corlin::TProiettorePlot pr(cam, s.Scena.Minimo, s.Scena.Massimo, 1000, 800);
    const auto vano = pr({160, 0, 150}), pieno = pr({50, 0, 150});
    EXPECT_EQ(ElementoSottoPuntoVisVer(s, cam, 1000, 800, vano[0], vano[1]), 0);
    EXPECT_EQ(ElementoSottoPuntoVisVer(s, cam, 1000, 800, pieno[0], pieno[1]), id);

    TOpzioniDisegnoVisVer filo;
    filo.Solida = false;
    const auto t = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, filo);
    EXPECT_TRUE(t.Scena.Poligoni.empty());
    // 4 sides of the wall, 4 of each opening, 13 of the arch (12 chords and
    // its springing line).
    EXPECT_EQ(t.Scena.Segmenti.size(), 4u + 8u + 13u);
    for (const auto x : t.IdSegmenti)
        EXPECT_EQ(x, id);
}

// A raft in the solid view: the slab of its thickness (50 cm in the walled
// example) below its level, a closed solid whose top carries the colour of
// its value; in the wire view its outline at its level.
TEST(VisoreSezioni, PlateaConIlSuoSpessore)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioPareti(m);
    ASSERT_GE(m.SolaiPlatee.numElementi(0), 1);
    auto& sol = m.SolaiPlatee.Elem(0, 1);
    ASSERT_NEAR(sol.Spessore, 50, 1e-6);
    const int nv = sol.NumVertici;
    nubrel::TSol x = sol;
    x.NumPlat = 1;
    m.SolaiPlatee.Sostituisci(0, 1, x, 0, true);
    TDatiVer dati;
    dati[IndiceFamiglia(TVisVerSelElem::SelElem_Platee)] = {{}, {1, true}};
    const auto o = SpuntateVisoreSez();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const std::string base = (fs::path(MOVRA_TEST_TMP) / "visore_platea_nessuna" / "Archivio").string();
    const auto s = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, {});
    const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_Platee, 1);
    const double z = m.DatiGenModello.getQuotaPiano(0) - sol.AbbassamentoZ;
    std::vector<std::vector<TPunto3>> facce;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i)
        if (s.IdPoligoni[i] == id && s.Scena.Poligoni[i].Riempito) {
            facce.push_back(s.Scena.Poligoni[i].p);
            EXPECT_EQ(s.Chiuse[i], 1);
            const auto& q = s.Scena.Poligoni[i].p;
            if (std::all_of(q.begin(), q.end(), [&](const TPunto3& a) { return std::fabs(a[2] - z) < 1e-6; })) {
                EXPECT_EQ(s.Scena.Poligoni[i].colore, ArgbVisoreSez(ColoreEsitoOk));
            }
        }
    ASSERT_EQ(static_cast<int>(facce.size()), nv + 2);
    double zmin = 1e30, zmax = -1e30, area = 0;
    for (const auto& f : facce)
        for (const auto& q : f)
            zmin = std::min(zmin, q[2]), zmax = std::max(zmax, q[2]);
    EXPECT_NEAR(zmax, z, 1e-6);
    EXPECT_NEAR(zmax - zmin, 50, 1e-6);
    // Closed and outward: its volume is its plan area times 50.
    for (const auto& f : facce)
        if (std::all_of(f.begin(), f.end(), [&](const TPunto3& a) { return std::fabs(a[2] - z) < 1e-6; })) {
            std::vector<std::array<double, 2>> pianta;
            for (const auto& q : f)
                pianta.push_back({q[0], q[1]});
            area = AreaPianaVisoreSez(pianta);
        }
    EXPECT_GT(area, 0);
    EXPECT_NEAR(VolumeVisoreSez(facce), area * 50, 1e-6 * area * 50);
    TOpzioniDisegnoVisVer filo;
    filo.Solida = false;
    const auto w = CreaScenaVisVer(m, base, Vis_Esito_Verifiche, dati, sc, o, filo);
    int lati = 0;
    for (std::size_t i = 0; i < w.Scena.Segmenti.size(); ++i)
        if (w.IdSegmenti[i] == id) {
            ++lati;
            EXPECT_NEAR(w.Scena.Segmenti[i].a[2], z, 1e-6);
        }
    EXPECT_EQ(lati, nv);
}
