// The plane mesher: quadrilaterals only, given points and lines kept, the
// openings left empty, line mode and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "platform/vantor/Gestionepolconfori.h"
#include "platform/vantor/Libreriag.h"
#include "PoligonoDiProva.h"

using namespace vantor;
using Gestionepolconfori::meshPolConFori;
using Umesh::EMeshError;
using Umesh::TMeshOutput;

namespace {

using test_vantor::Pol;

double AreaQuad(const TMeshOutput& m, const Umesh::TQuad& q)
{
    double a = 0;
    for (int i = 0; i < 4; ++i) {
        const auto &p = m.Punti[q[i]], &r = m.Punti[q[(i + 1) % 4]];
        a += double(p.X) * r.Y - double(r.X) * p.Y;
    }
    return a / 2;
}

int Trova(const TMeshOutput& m, float x, float y)
{
    for (std::size_t i = 0; i < m.Punti.size(); ++i)
        if (std::fabs(m.Punti[i].X - x) < 1e-3 && std::fabs(m.Punti[i].Y - y) < 1e-3)
            return static_cast<int>(i);
    return -1;
}

// Total length of the element edges lying on the segment a-b.
double LunghezzaLatiSu(const TMeshOutput& m, TPointS a, TPointS b)
{
    std::set<std::pair<int, int>> visti;
    double l = 0;
    for (const auto& q : m.Quad)
        for (int i = 0; i < 4; ++i) {
            const int u = q[i], v = q[(i + 1) % 4];
            const TPointS pu{m.Punti[u].X, m.Punti[u].Y}, pv{m.Punti[v].X, m.Punti[v].Y};
            if (Libreriag::ptInSegmento(pu, a, b, 3) && Libreriag::ptInSegmento(pv, a, b, 3) &&
                visti.insert(std::minmax(u, v)).second)
                l += std::hypot(double(pu.X) - pv.X, double(pu.Y) - pv.Y);
        }
    return l;
}

} // namespace

TEST(MeshPolConFori, RectangleWithOpeningFixedPointAndInnerLine)
{
    const TpoligonoS contorno = Pol({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    const TVetPoligonoS fori{Pol({{100, 100}, {200, 100}, {200, 200}, {100, 200}})};
    const TVetPointS fissi{{310, 140}};
    const TVetPoligonoS linee{Pol({{250, 40}, {250, 260}, {350, 260}})};
    const TMeshOutput m = meshPolConFori(contorno.N, contorno.P, fissi, linee, fori, 50, 0, 0, 1.0, 179.0, 181.0);

    ASSERT_FALSE(m.Quad.empty());
    double area = 0;
    for (const auto& q : m.Quad) {
        const double a = AreaQuad(m, q);
        EXPECT_GT(a, 0); // counter-clockwise, not degenerate
        area += a;
        double cx = 0, cy = 0;
        for (int i : q) {
            cx += m.Punti[i].X / 4;
            cy += m.Punti[i].Y / 4;
        }
        EXPECT_FALSE(cx > 100 && cx < 200 && cy > 100 && cy < 200) << "elemento nel foro";
    }
    EXPECT_NEAR(area, 400 * 300 - 100 * 100, 1e-2);

    // Given points are nodes with their kinds.
    struct Atteso {
        float x, y;
        uint8_t tipo;
    } attesi[] = {
        {0, 0, 1}, {400, 0, 1}, {400, 300, 1}, {0, 300, 1}, {200, 200, 2},
        {310, 140, 3}, {250, 40, 4}, {250, 260, 4}, {350, 260, 4},
    };
    for (const auto& a : attesi) {
        const int i = Trova(m, a.x, a.y);
        ASSERT_GE(i, 0) << a.x << "," << a.y;
        EXPECT_EQ(m.Punti[i].Tipo, a.tipo) << a.x << "," << a.y;
    }
    // The outline sides are divided at the size exactly (400 / 50 = 8): no
    // other point lies on them.
    for (float x = 0; x <= 400; x += 50)
        EXPECT_GE(Trova(m, x, 0), 0) << x;
    EXPECT_EQ(std::count_if(m.Punti.begin(), m.Punti.end(), [](const auto& p) { return p.Tipo == 1; }),
              2 * (8 + 6));
    // The inner line is made of element edges.
    EXPECT_NEAR(LunghezzaLatiSu(m, {250, 40}, {250, 260}), 220, 1e-2);
    EXPECT_NEAR(LunghezzaLatiSu(m, {250, 260}, {350, 260}), 100, 1e-2);
    // Every point is used by an element.
    std::vector<bool> usato(m.Punti.size());
    for (const auto& q : m.Quad)
        for (int i : q)
            usato[i] = true;
    EXPECT_EQ(std::count(usato.begin(), usato.end(), false), 0);
}

TEST(MeshPolConFori, OddDivisionsAndCrossingLinesStillGiveQuadrilaterals)
{
    // A triangle whose sides divide into 3 + 3 + 5 parts (odd), and an inner
    // line running from side to side beyond the outline.
    const TpoligonoS tri = Pol({{0, 0}, {300, 0}, {0, 300}});
    const TVetPoligonoS linee{Pol({{-50, 100}, {400, 100}})};
    const TMeshOutput m = meshPolConFori(tri.N, tri.P, {}, linee, {}, 100, 0, 0, 1.0, 179.0, 181.0);
    double area = 0;
    for (const auto& q : m.Quad)
        area += AreaQuad(m, q);
    EXPECT_NEAR(area, 45000, 1e-2);
    EXPECT_NEAR(LunghezzaLatiSu(m, {0, 100}, {200, 100}), 200, 1e-2);
    EXPECT_EQ(m.Punti[Trova(m, 0, 100)].Tipo, 1); // where the line meets the outline
    // 11 divisions of the outline (with the line's two crossings as corners)
    // are odd: one side gets one more, and no other point is added.
    EXPECT_EQ(std::count_if(m.Punti.begin(), m.Punti.end(), [](const auto& p) { return p.Tipo == 1; }), 12);
}

TEST(MeshPolConFori, LineModeKeepsOwnPointsAndAddsDivisions)
{
    TPointArrayS p;
    p[0] = {0, 0};
    p[1] = {0, 50};
    p[2] = {0, 120};
    const TMeshOutput m = meshPolConFori(3, p, {}, {}, {}, 30, 0, Gestionepolconfori::ModoLinea, 1.0, 179.0, 181.0);
    const float y[] = {0, 25, 50, 50 + 70 / 3.f, 50 + 140 / 3.f, 120};
    const uint8_t tipo[] = {1, 0, 1, 0, 0, 1};
    ASSERT_EQ(m.Punti.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(m.Punti[i].Y, y[i], 1e-4);
        EXPECT_EQ(m.Punti[i].Tipo, tipo[i]);
    }
    EXPECT_TRUE(m.Quad.empty());
    // A stretch already at the size is not divided again.
    p[1] = {0, 30};
    EXPECT_EQ(meshPolConFori(2, p, {}, {}, {}, 30, 0, Gestionepolconfori::ModoLinea).Punti.size(), 2u);
}

TEST(MeshPolConFori, BadInputGivesMeshErrorInItalian)
{
    const TpoligonoS quadrato = Pol({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Caso {
        const char* nome;
        TpoligonoS contorno;
        TVetPoligonoS fori;
        TVetPointS fissi;
        double dim;
        const char* messaggio;
    } casi[] = {
        {"farfalla", Pol({{0, 0}, {100, 100}, {100, 0}, {0, 100}}), {}, {}, 20, "si autointerseca"},
        {"foro esterno", quadrato, {Pol({{200, 0}, {300, 0}, {300, 50}})}, {}, 20, "Il foro 1 è esterno"},
        {"foro incrociato", quadrato, {Pol({{10, 10}, {50, 50}, {50, 10}, {10, 50}})}, {}, 20, "Il foro 1 si autointerseca"},
        {"punto esterno", quadrato, {}, {{150, 50}}, 20, "Il punto fisso 1 è esterno"},
        {"due vertici", Pol({{0, 0}, {100, 0}}), {}, {}, 20, "meno di tre vertici"},
        {"allineati", Pol({{0, 0}, {50, 0}, {100, 0}}), {}, {}, 20, "non racchiude alcuna area"},
        {"dimensione nulla", quadrato, {}, {}, 0, "Dimensione della mesh non valida"},
        {"foro che copre", quadrato, {Pol({{-10, -10}, {110, -10}, {110, 110}, {-10, 110}})}, {}, 20, "coprono"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            meshPolConFori(c.contorno.N, c.contorno.P, c.fissi, {}, c.fori, c.dim, 0, 0, 1.0, 179.0, 181.0);
            ADD_FAILURE() << "nessun errore";
        } catch (const EMeshError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(meshPolConFori(quadrato.N, quadrato.P, {}, {}, {}, 20, 0, 7), EMeshError);
}

TEST(MeshPolConFori, SameMeshWhicheverThreadAsks)
{
    const TpoligonoS r = Pol({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    const TVetPointS fissi{{70, 40}};
    auto mesh = [&] { return meshPolConFori(r.N, r.P, fissi, {}, {}, 25); };
    const TMeshOutput m0 = mesh();
    TMeshOutput m1, m2;
    std::thread t1([&] { m1 = mesh(); });
    std::thread t2([&] { m2 = mesh(); });
    t1.join();
    t2.join();
    for (const TMeshOutput* m : {&m1, &m2}) {
        ASSERT_EQ(m->Quad, m0.Quad);
        ASSERT_EQ(m->Punti.size(), m0.Punti.size());
        for (std::size_t i = 0; i < m0.Punti.size(); ++i) {
            EXPECT_EQ(m->Punti[i].X, m0.Punti[i].X);
            EXPECT_EQ(m->Punti[i].Y, m0.Punti[i].Y);
            EXPECT_EQ(m->Punti[i].Tipo, m0.Punti[i].Tipo);
        }
    }
}

TEST(MeshPolConFori, GeneraMeshWithTrianglesOrQuadrilaterals)
{
    // A closed list (first point repeated at the end), as panels pass it.
    Umesh::TMeshInput in;
    in.Poligoni = {Pol({{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}})};
    in.Esclusi = {{false, false, false, false, false}};
    in.Dimensione = 0.5;
    for (int opzione : {0, 1}) {
        in.Opzione = opzione;
        const TMeshOutput m = Umesh::GeneraMesh(in);
        double area = 0;
        int triangoli = 0;
        for (const auto& q : m.Quad) {
            area += AreaQuad(m, q);
            triangoli += q[3] == q[0];
        }
        EXPECT_NEAR(area, 6, 1e-4);
        if (opzione == 0) {
            EXPECT_EQ(triangoli, static_cast<int>(m.Quad.size()));
        } else {
            EXPECT_EQ(triangoli, 0);
        }
        for (const auto& v : {TPointS{0, 0}, TPointS{3, 0}, TPointS{3, 2}, TPointS{0, 2}})
            EXPECT_GE(Trova(m, v.X, v.Y), 0);
    }
    in.MaxElementi = 10;
    EXPECT_THROW(Umesh::GeneraMesh(in), EMeshError);
}

TEST(MeshPolConFori, WallWithDoorOnItsBottomEdgeAndDividedOutline)
{
    // A wall whose outline already holds the nodes of its lines (every 60 cm
    // along the bottom and top, 50 along the sides) and a door reaching the
    // bottom edge.
    TpoligonoS muro;
    for (int x = 0; x < 600; x += 60)
        muro.P[muro.N++] = {float(x), 0};
    for (int y = 0; y < 300; y += 50)
        muro.P[muro.N++] = {600, float(y)};
    for (int x = 600; x > 0; x -= 60)
        muro.P[muro.N++] = {float(x), 300};
    for (int y = 300; y > 0; y -= 50)
        muro.P[muro.N++] = {0, float(y)};
    const TVetPoligonoS porta{Pol({{240, 0}, {330, 0}, {330, 210}, {240, 210}})};
    const TMeshOutput m = meshPolConFori(muro.N, muro.P, {}, {}, porta, 60, 0, 0, 1.0, 179.0, 181.0);
    double area = 0;
    for (const auto& q : m.Quad)
        area += AreaQuad(m, q);
    EXPECT_NEAR(area, 600 * 300 - 90 * 210, 1e-2);
    for (int i = 0; i < muro.N; ++i) {
        const TPointS& v = muro.P[i];
        if (v.Y == 0 && v.X > 240 && v.X < 330) {
            EXPECT_LT(Trova(m, v.X, v.Y), 0) << "nodo nella porta"; // the door took it away
        } else {
            EXPECT_GE(Trova(m, v.X, v.Y), 0) << v.X << "," << v.Y;
        }
    }
    EXPECT_EQ(m.Punti[Trova(m, 330, 210)].Tipo, 2);
    EXPECT_EQ(m.Punti[Trova(m, 240, 0)].Tipo, 1);
    // No point added on the outline: the vertex at x = 300 went with the
    // door, its corner at x = 330 came in (the odd division went to a door side).
    EXPECT_EQ(std::count_if(m.Punti.begin(), m.Punti.end(), [](const auto& p) { return p.Tipo == 1; }), muro.N);
}

// Outlines with an odd count of divisions (a trapezoid, 7 + 4 + 7 + 5, and
// a triangle, 7 + 9 + 5): the mixed mesh keeps the divisions of the
// triangle mesh on the outline (so that it meets its neighbours' meshes
// node to node) and is made of quadrilaterals but for the few triangles
// that the odd count and the sharp corners need.
TEST(MeshPolConFori, MixedMeshOnAnOddOutline)
{
    for (const TpoligonoS& contorno : {Pol({{0, 0}, {325, 0}, {325, 200}, {0, 250}}), Pol({{0, 0}, {350, 0}, {0, 250}})}) {
        auto mesh = [&](bool quad, bool misti) {
            return Gestionepolconfori::meshPolConForiEx(contorno.N, contorno.P, {}, {}, {}, 50, 0,
                                                        Gestionepolconfori::ModoPoligono, 1.0, 179.0, 181.0, quad, 1e6,
                                                        misti);
        };
        const TMeshOutput t = mesh(false, false), m = mesh(true, true);
        auto sulContorno = [](const TMeshOutput& x) {
            std::set<std::pair<float, float>> r;
            for (const auto& p : x.Punti)
                if (p.Tipo == Umesh::TPM_Contorno)
                    r.insert({p.X, p.Y});
            return r;
        };
        EXPECT_EQ(sulContorno(m), sulContorno(t));
        EXPECT_EQ(sulContorno(m).size() % 2, 1u);
        int triangoli = 0;
        double area = 0;
        for (const auto& q : m.Quad) {
            const double a = AreaQuad(m, q);
            EXPECT_GT(a, 0);
            area += a;
            triangoli += q[3] == q[0];
        }
        double attesa = 0;
        for (int i = 0; i < contorno.N; ++i) {
            const auto &p = contorno.P[i], &r = contorno.P[(i + 1) % contorno.N];
            attesa += (double(p.X) * r.Y - double(r.X) * p.Y) / 2;
        }
        EXPECT_NEAR(area, attesa, 1e-2);
        EXPECT_GE(triangoli, 1);
        EXPECT_LE(5 * triangoli, static_cast<int>(m.Quad.size())) << triangoli << " triangoli su " << m.Quad.size();
    }
}

// The mesher's library is opened at the first mesh only, and a missing or
// unsuitable one is a clear error, not a crash. A fresh process (the
// threadsafe style runs the body in the program started again), since an
// earlier test of this run may have meshed already.
namespace {

bool GmshCaricato()
{
    std::ifstream f("/proc/self/maps");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.find("libgmsh") != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(MeshPolConForiGeneratore, CaricatoAllaPrimaMesh)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (GmshCaricato())
                std::_Exit(2);
            const TpoligonoS c = Pol({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
            const TMeshOutput m = meshPolConFori(c.N, c.P, {}, {}, {}, 20);
            if (m.Quad.empty())
                std::_Exit(3);
            std::_Exit(GmshCaricato() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MeshPolConForiGeneratore, LibreriaMancanteOIncompleta)
{
    try {
        Gestionepolconfori::ApriGeneratoreMesh("libgmsh-assente.so.0");
        FAIL() << "nessun errore";
    } catch (const EMeshError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("Generatore di mesh non disponibile: impossibile aprire la libreria libgmsh-assente.so.0"),
                  std::string::npos)
            << m;
    }
    // A library that opens but is not the mesher.
    try {
        Gestionepolconfori::ApriGeneratoreMesh("libm.so.6");
        FAIL() << "nessun errore";
    } catch (const EMeshError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Generatore di mesh non utilizzabile: la libreria libm.so.6 non contiene la funzione "
                  "gmshInitialize. Installare la versione di gmsh con cui il programma è stato compilato.");
    }
}
