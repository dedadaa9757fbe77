// Polygons: areas, inside tests, crossings, offsets, Boolean operations,
// hulls, outer outlines and the small containers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vantor/Classivettorematrice.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "PoligonoDiProva.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/U_convex_hull.h"
#include "platform/vantor/U_trovapoligonoesterno.h"
#include "platform/vantor/Ucombinapoligoni.h"
#include "platform/vantor/Usort.h"

using namespace vantor;

namespace {

using test_vantor::Pol;

// Corners run counter-clockwise from (x0, y0) as long as x0 < x1 and y0 < y1. Side i goes from
// vertex i to the next one, so counting from 0 the sides are bottom, right, top, left, and the
// side numbers expected further down rest on this order.
TpoligonoS Rett(float x0, float y0, float x1, float y1)
{
    return Pol({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Sums signed areas, so the sense of each ring counts. An empty list gives 0, which the row with
// the empty intersection relies on.
double AreaTot(const TVetPoligonoS& v)
{
    double a = 0;
    for (const auto& p : v)
        a += Libreriag::AreaConSegno(p.N, p.P);
    return a;
}

} // namespace

TEST(GeomPoligoni, AreasCentroidsAndSecondMoments)
{
    // L shape: 0..4 x 0..1 plus 0..1 x 1..3 (area 6), by hand:
    // centroid x = (4*2 + 2*0.5)/6 = 1.5, y = (4*0.5 + 2*2)/6 = 1;
    // Ix = 4/12 + 4*0.25 + 8/12 + 2*1 = 4; Iy = 64/12 + 4*0.25 + 2/12 + 2*1 = 8.5;
    // Ixy = 4*(0.5)(-0.5) + 2*(-1)(1) = -3.
    struct Caso {
        TpoligonoS p;
        double a, xg, yg, ix, iy, ixy;
    } casi[] = {
        {Rett(0, 0, 30, 50), 1500, 15, 25, 30 * 125000 / 12.0, 50 * 27000 / 12.0, 0},
        {Pol({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}), 6, 1.5, 1, 4, 8.5, -3},
        {Pol({{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}), 6, 1.5, 1, 4, 8.5, -3}, // clockwise
        {Pol({{0, 0}, {6, 0}, {0, 3}}), 9, 2, 1, 6 * 27 / 36.0, 3 * 216 / 36.0, -6 * 6 * 9 / 72.0},
        {Pol({{0, 0}, {1, 1}, {2, 2}}), 0, 1, 1, 0, 0, 0}, // no area
    };
    for (const auto& c : casi) {
        // The area comes back positive for either sense: both listings of the L expect 6 and the
        // same Ixy of -3. The moments are about the centroid. The collinear row has no area to
        // divide by, yet it must still give a finite centroid, (1, 1), the mean of its vertices.
        const auto g = Libreriag::GeomAree(c.p.N, c.p.P);
        EXPECT_NEAR(g.Area, c.a, 1e-9);
        EXPECT_NEAR(g.Xg, c.xg, 1e-9);
        EXPECT_NEAR(g.Yg, c.yg, 1e-9);
        EXPECT_NEAR(g.Ix, c.ix, 1e-6);
        EXPECT_NEAR(g.Iy, c.iy, 1e-6);
        EXPECT_NEAR(g.Ixy, c.ixy, 1e-6);
    }
    double a, x, y;
    Libreriag::GeomAreeD({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, a, x, y);
    EXPECT_DOUBLE_EQ(a, 4);
    EXPECT_DOUBLE_EQ(x, 1);
    // This 3 x 4 rectangle lies in the plane x = 0. Its projection on the xy plane is a mere line,
    // so 12 can come only from measuring in the polygon's own plane.
    EXPECT_NEAR(Libreriag::AreaPoligonoPiano3D({{0, 0, 0}, {0, 3, 0}, {0, 3, 4}, {0, 0, 4}}), 12, 1e-9);
}

TEST(GeomPoligoni, InsideTestAndBoundary)
{
    const TpoligonoS l = Pol({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
    // lato counts sides from 1, with 0 for no side: 1 is the bottom, 6 the closing side at x = 0.
    // Vertex (1, 1) belongs to sides 3 and 4 and is expected to report the lower one.
    struct Caso {
        double x, y;
        bool dentro, dentroConBordo;
        int lato;
    } casi[] = {
        {0.5, 2, true, true, 0}, {3, 0.5, true, true, 0}, {3, 2, false, false, 0},
        {-1, 0, false, false, 0},                          // on the line of a side, outside
        {2, 0, false, true, 1},    {0, 1.5, false, true, 6}, {1, 1, false, true, 3},
        {0.5, 1, true, true, 0},   // the ray passes through vertex (1, 1)
        {2, 1.0005, false, true, 3}, // within the side tolerance
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(Poligoni::In_Poligono(l.N, l.P, c.x, c.y, 0.001, 0.0001, false), c.dentro);
        // Starts at a value no row expects, so the 0 of a point on no side has to be written by
        // the call.
        int lato = -1;
        EXPECT_EQ(Poligoni::In_PoligonoSEx(l.N, l.P, c.x, c.y, 0.001, 0.0001, true, lato), c.dentroConBordo);
        EXPECT_EQ(lato, c.lato);
    }
}

TEST(GeomPoligoni, SegmentCrossingsInSideOrder)
{
    const TpoligonoS r = Rett(0, 0, 10, 10);
    int n = 0;
    TPointArrayS pts;
    TVetInteger lati;
    // The sides returned here count from 0, unlike the ones In_PoligonoSEx reports. The points
    // follow the order of the polygon's sides, not the way along the segment, which meets x = 0
    // first.
    Libreriag::IntersSegPoligonoEx(-5, 5, 15, 5, r.N, r.P, n, pts, lati, 2, false);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(lati, (TVetInteger{1, 3})); // side 1 (right) comes before side 3 (left)
    EXPECT_EQ(pts[0], (TPointS{10, 5}));
    EXPECT_EQ(pts[1], (TPointS{0, 5}));
    // Through a corner: the vertex is given once.
    Libreriag::IntersSegPoligono(-5, -5, 15, 15, r.N, r.P, n, pts, 2, false);
    // The diagonal meets sides 3 and 0 at (0, 0) and sides 1 and 2 at (10, 10). Without merging
    // equal points there would be four.
    EXPECT_EQ(n, 2);
    // A short segment inside: none, unless taken as a line.
    Libreriag::IntersSegPoligono(4, 5, 6, 5, r.N, r.P, n, pts, 2, false);
    // n still holds 2 from the previous call, so a call that finds nothing must set it back to 0.
    EXPECT_EQ(n, 0);
    Poligoni::Inter_RettaPoligono(4, 5, 6, 5, r.N, r.P, n, pts, true);
    EXPECT_EQ(n, 2);
}

TEST(GeomPoligoni, OffsetsMoveSidesOutwardsKeepingVertices)
{
    // The L grown by 0.25 has a foot of 4.5 x 1.5. Its inner corner moves from (1, 1) to (1.25,
    // 1.25), so the upright is 1.5 wide from y 1.25 to 3.25, and the sum is 6.75 + 3 = 9.75.
    struct Caso {
        TpoligonoS p;
        double d, area;
    } casi[] = {
        {Rett(0, 0, 10, 20), 2, 14 * 24},
        {Rett(0, 0, 10, 20), -2, 6 * 16},
        {Pol({{0, 20}, {10, 20}, {10, 0}, {0, 0}}), 2, 14 * 24}, // clockwise: still outwards
        {Pol({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}), 0.25, 4.5 * 1.5 + 1.5 * 2},
    };
    for (const auto& c : casi) {
        TPointArrayS out;
        Poligoni::OffSet_Poligono(c.p.N, c.p.P, c.d, out);
        // The result carries no count of its own: the input's N is valid for it because no vertex
        // is added or dropped.
        EXPECT_NEAR(Libreriag::GeomAree(c.p.N, out).Area, c.area, 1e-3);
        // Vertex i stays vertex i: it moved by d / sin(45 deg) at a right corner.
        EXPECT_NEAR(Matematica::Distanza(c.p.P[0], out[0]), std::fabs(c.d) * std::sqrt(2.0), 1e-4);
    }
    TpoligonoS r = Rett(0, 0, 10, 20);
    int n;
    TPointArrayS out;
    Libreriag::RidimensionaPoligono(r.N, -1, r.P, n, out, true, 1.0);
    EXPECT_EQ(n, 4);
    // The negative distance shrinks the outline, so the corner (10, 20) comes in by 1 on both
    // axes.
    EXPECT_EQ(out[2], (TPointS{9, 19}));
    // One side only: the right side of the rectangle moved out by 5.
    Poligoni::OffSet_LatoPoligono(r.N, r.P, 1, 5);
    // The polygon is changed in place. Side 1 owns vertices 1 and 2, so only these move, and the
    // neighbouring sides stretch to follow them.
    EXPECT_EQ(r.P[1], (TPointS{15, 0}));
    EXPECT_EQ(r.P[2], (TPointS{15, 20}));
    EXPECT_EQ(r.P[0], (TPointS{0, 0}));
}

TEST(GeomPoligoni, CombinaPoligoniOperationCodes)
{
    const TpoligonoS a = Rett(0, 0, 10, 10), b = Rett(5, 5, 15, 15), lontano = Rett(20, 20, 30, 30);
    // Code 0 is the intersection, 1 the first polygon less the second, 2 the union. a and b share
    // a 5 x 5 square, hence 25, 100 - 25 = 75 and 200 - 25 = 175. esito is 1 where nothing is
    // left.
    struct Caso {
        TpoligonoS p1, p2;
        int codice;
        uint8_t esito;
        std::size_t poligoni;
        double area;
    } casi[] = {
        {a, b, 0, 0, 1, 25},   {a, b, 1, 0, 1, 75},      {a, b, 2, 0, 1, 175},
        {a, lontano, 0, 1, 0, 0},                          // empty intersection
        {a, lontano, 2, 0, 2, 200},                        // two pieces
        {a, Rett(2, 2, 4, 4), 1, 0, 2, 96},                // outline less an inner opening: ring + hole
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "codice " << c.codice);
        TVetPoligonoS ris;
        TMatInteger operandi, lati;
        EXPECT_EQ(Ucombinapoligoni::CombinaPoligoni(c.p1.N, c.p2.N, c.p1.P, c.p2.P, c.codice, ris, operandi, lati),
                  c.esito);
        ASSERT_EQ(ris.size(), c.poligoni);
        EXPECT_NEAR(AreaTot(ris), c.area, 1e-3); // holes are clockwise: they subtract
        if (!ris.empty()) {
            EXPECT_GT(Libreriag::AreaConSegno(ris[0].N, ris[0].P), 0); // the first is an outer ring
        }
    }
    // The tags of the intersection square: two vertices on a's sides only,
    // one on b's only ... and the two crossings on both.
    TVetPoligonoS ris;
    TMatInteger operandi, lati;
    Ucombinapoligoni::CombinaPoligoni(a.N, b.N, a.P, b.P, 0, ris, operandi, lati);
    ASSERT_EQ(ris[0].N, 4);
    // The square's corner (5, 5) is b's and carries tag 2, (10, 10) is a's and carries 1, and the
    // crossings (10, 5) and (5, 10) carry 3. Counting the tags keeps the check independent of the
    // vertex the ring starts from.
    int suEntrambi = 0, soloA = 0, soloB = 0;
    for (int i = 0; i < 4; ++i) {
        suEntrambi += operandi[0][i] == 3;
        soloA += operandi[0][i] == 1;
        soloB += operandi[0][i] == 2;
        if (ris[0].P[i] == (TPointS{10, 10})) {
            EXPECT_EQ(operandi[0][i], 1); // a's corner, inside b
        }
    }
    EXPECT_EQ(suEntrambi, 2);
    EXPECT_EQ(soloA, 1);
    EXPECT_EQ(soloB, 1);
    EXPECT_THROW(Ucombinapoligoni::CombinaPoligoni(a.N, b.N, a.P, b.P, 7, ris, operandi, lati), EMovra);
    // A strip less two column outlines.
    TVetPoligonoS strisce;
    // The outlines overhang the strip on their outer sides, so no edges coincide. They cut it at x
    // 10 and x 90, which leaves one piece 80 long.
    EXPECT_EQ(Ucombinapoligoni::CombinaPoligoniNew(Rett(0, 0, 100, 20), {Rett(-5, -5, 10, 25), Rett(90, -5, 105, 25)},
                                                   strisce),
              0);
    ASSERT_EQ(strisce.size(), 1u);
    EXPECT_NEAR(AreaTot(strisce), 80 * 20, 1e-3);
}

TEST(GeomPoligoni, HullOuterOutlineAndConvexPieces)
{
    const TVetPointS punti{{0, 0}, {2, 1}, {4, 0}, {4, 4}, {2, 2}, {0, 4}, {2, 0}};
    const TVetPointS h = U_convex_hull::FindConvexHull(punti);
    // (2, 0) lies on the bottom side and is left out just like the inner points. The exact
    // comparison also fixes the start at (0, 0) and the counter-clockwise sense.
    EXPECT_EQ(h, (TVetPointS{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));

    // A square with a diagonal and a tail: the outer walk skips the diagonal.
    const TVetPointS p{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 1}};
    const U_trovapoligonoesterno::TVetLatiGrafo lati{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {2, 4}};
    // The tail is walked out to vertex 4 and back, so vertex 2 appears twice. A caller can't take
    // the indices as distinct.
    EXPECT_EQ(U_trovapoligonoesterno::ElaboraPoligonoEsterno(p, lati, 0), (TVetInteger{0, 1, 2, 4, 2, 3}));
    EXPECT_TRUE(U_trovapoligonoesterno::ElaboraPoligonoEsterno(p, {}, 0).empty());
    EXPECT_THROW(U_trovapoligonoesterno::ElaboraPoligonoEsterno(p, {{0, 9}}, 0), ERangeError);

    const TpoligonoS l = Pol({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
    const TVetPoligonoS pezzi = Poligoni::DividiPoligonoConcavo(l.N, l.P, 1e-4);
    // The L has a single reflex corner, (1, 1), so one cut is enough. The signed areas adding up
    // to 6 show that the pieces keep a counter-clockwise sense.
    EXPECT_EQ(pezzi.size(), 2u);
    EXPECT_NEAR(AreaTot(pezzi), 6, 1e-9);
    // The sides (0,0)-(2,2) and (2,0)-(0,2) cross at (1, 1). A self-crossing outline is refused
    // rather than divided.
    const TpoligonoS farfalla = Pol({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_THROW(Poligoni::DividiPoligonoConcavo(farfalla.N, farfalla.P, 1e-4), EMovra);
}

TEST(GeomPoligoni, PointAndSegmentTests)
{
    using Libreriag::posPuntoSegmento;
    const TPointS a{0, 0}, b{10, 0};
    // pos is 0 before a, 1 at a, 2 at b, 3 between them, 4 beyond b and -1 off the line. lato is 0
    // on the left going from a to b, 1 on the right, 2 on the line. At 1 decimal the offset of
    // 0.04 vanishes, so that point counts as a itself.
    struct Caso {
        TPointS p;
        int pos, lato;
    } casi[] = {
        {{-1, 0}, 0, 2}, {{0, 0.04f}, 1, 2}, {{10, 0}, 2, 2}, {{5, 0}, 3, 2},
        {{11, 0}, 4, 2}, {{5, 1}, -1, 0},    {{5, -1}, -1, 1},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(posPuntoSegmento(c.p, a, b, 1), c.pos) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(Libreriag::LatoPuntoRetta(c.p, a, b, 1, 2), c.lato);
    }
    EXPECT_TRUE(Libreriag::ptInSegmento({5, 0.004f}, a, b, 2));
    EXPECT_FALSE(Libreriag::ptInSegmento({5, 0.006f}, a, b, 2));
    EXPECT_TRUE(Libreriag::ptInSegmentoDist({12, 0}, a, b, 2, 2));
    EXPECT_TRUE(Libreriag::puntiUguali({1, 1}, {1.004f, 0.996f}, 2));
    EXPECT_FALSE(Libreriag::puntiUguali({1, 1}, {1.006f, 1}, 2));
    // The remainder keeps the sign of the dividend: -370 gives -10, not 350.
    EXPECT_DOUBLE_EQ(Libreriag::modS(-370, 360), -10);
    // Opposite senses count as one direction: 190.5 is 0.5 away from 10 + 180, within the
    // tolerance of 1. angoliUguali below tells them apart, but does compare across 0, where 359.5
    // and 0.2 are 0.7 apart.
    EXPECT_TRUE(Libreriag::angoliStessaDirezione(10, 190.5, 1));
    EXPECT_FALSE(Libreriag::angoliUguali(10, 190, 1));
    EXPECT_TRUE(Libreriag::angoliUguali(359.5, 0.2, 1));
    float x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    // Each end has its own length, and the coordinates are overwritten. The first end goes out by
    // 2, while the negative value draws the second back from 10 to 7.
    Libreriag::prolungaSegmento(x1, y1, x2, y2, 2, -3);
    EXPECT_FLOAT_EQ(x1, -2);
    EXPECT_FLOAT_EQ(x2, 7);
    int n;
    TPointArrayS d;
    Libreriag::dividiSegmento(0, 0, 9, 0, 2, n, d);
    // Two inner points cut the length of 9 into three parts of 3, and n counts the ends too. By
    // the same count 1000 inner points need 1002 places, more than the fixed buffer has.
    ASSERT_EQ(n, 4);
    EXPECT_FLOAT_EQ(d[1].X, 3);
    EXPECT_THROW(Libreriag::dividiSegmento(0, 0, 9, 0, 1000, n, d), ERangeError);
}

TEST(GeomPoligoni, SegmentsOnOneLineAnglesAndSweeps)
{
    const TPointS a1{0, 0}, a2{100, 0};
    // Code 1 is the same extent, here with its ends swapped, 2 is b within a, 3 is a within b, 4 a
    // partial overlap. Offsets of 10 and 5 pass the tolerance of 25 but 40 does not, and segments
    // that merely touch at an end give 0.
    struct Caso {
        TPointS b1, b2;
        int atteso;
    } casi[] = {
        {{100, 10}, {0, -10}, 1}, {{20, 0}, {60, 5}, 2}, {{-50, 0}, {150, 0}, 3},
        {{50, 0}, {150, 0}, 4},   {{100, 0}, {150, 0}, 0}, {{20, 40}, {60, 40}, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Libreriag::posSegmentiStessaRetta(a1, a2, c.b1, c.b2, 25), c.atteso) << c.b1.X << "," << c.b2.X;
    using Matematica::PiGreco;
    EXPECT_TRUE(Matematica::DentroAng(PiGreco / 2, 0, PiGreco));
    EXPECT_FALSE(Matematica::DentroAng(3 * PiGreco / 2, 0, PiGreco));
    EXPECT_TRUE(Matematica::DentroAng(-PiGreco / 4, 3 * PiGreco / 2, 2 * PiGreco)); // across 0
    EXPECT_TRUE(Matematica::SeAstaADestra(90, 0));
    EXPECT_FALSE(Matematica::SeAstaADestra(0, 90));
    EXPECT_TRUE(Matematica::Cerca({50, 150}, {0, 0}, {100, 0}, 200));
    // The point lies on the line through the segment but 250 past its end, more than the reach of
    // 200, so the ends of the segment matter.
    EXPECT_FALSE(Matematica::Cerca({350, 0}, {0, 0}, {100, 0}, 200));
    TVetPointS p{{3, 1}, {1, 2}, {2, 0}};
    // Only the first two points are put in order of X. (2, 0) stays last although its X falls
    // between theirs.
    Libreriag::ordinaPunti(p, 1, 1);
    EXPECT_EQ(p, (TVetPointS{{1, 2}, {3, 1}, {2, 0}}));
    EXPECT_NEAR(Libreriag::areaFerri(20, 2), 628.3185, 1e-4);
}

TEST(GeomPoligoni, FramesRoundTrip)
{
    const TPoint3DS p1{1, 2, 3}, p2{4, 6, 3}, p3{1, 2, 10};
    const auto m = Libreriag::MatRot3P(p1, p2, p3, 2);
    const TPoint3DS q{7, -1, 5};
    const TPoint3DS loc = Libreriag::RotoTraslaGlob_Loc(q, m, p1);
    const TPoint3DS back = Libreriag::RotoTraslaLoc_Glob(loc, m, p1);
    EXPECT_NEAR(back.X, q.X, 1e-5);
    EXPECT_NEAR(back.Y, q.Y, 1e-5);
    EXPECT_NEAR(back.Z, q.Z, 1e-5);
    // The round trip would also succeed with wrong axes, as long as the two transforms undo each
    // other. This ties the frame to the points: P2 is 5 away from P1, from the differences 3 and
    // 4.
    const TPoint3DS l2 = Libreriag::RotoTraslaGlob_Loc(p2, m, p1);
    EXPECT_NEAR(l2.X, 5, 1e-5); // x runs from P1 to P2
    EXPECT_NEAR(l2.Y, 0, 1e-5);
    // The rise of 9 is ignored for the x axis, which stays horizontal along (0, 1, 0). The rows of
    // the matrix are the local axes, so m2[0][1] is the y component of x.
    const auto m2 = Libreriag::MatRot2P({0, 0, 0}, {0, 5, 9}, 2);
    EXPECT_NEAR(m2[2][2], 1, 1e-12); // z vertical
    EXPECT_NEAR(m2[0][1], 1, 1e-12); // x horizontal towards P2
    EXPECT_THROW(Libreriag::MatRot3P(p1, p2, {7, 10, 3}, 2), EInvalidOp); // aligned
}

TEST(GeomPoligoni, SortedVectorAndSort)
{
    // With a comparison the vector keeps itself sorted and add returns the position taken: 1 goes
    // in before 5 and pushes it to position 1. A refusal is negative, so check the sign before
    // using the result as an index.
    Classivettorematrice::TVettore<int> v(10, [](const int& a, const int& b) { return a < b ? -1 : (a > b ? 1 : 0); });
    EXPECT_EQ(v.add(5), 0);
    EXPECT_EQ(v.add(1), 0);
    EXPECT_EQ(v.add(9), 2);
    EXPECT_EQ(v.add(5), -2); // refused: equal to the item at position 1
    EXPECT_EQ(v.Count(), 3);
    EXPECT_EQ(v.indexOf(9), 2);
    EXPECT_EQ(v.indexOf(4), -1);
    EXPECT_THROW(v.GetItem(3), ERangeError);
    EXPECT_THROW(v.SetItem(0, 7), EMovra); // would break the order
    // Without a comparison add appends, and equal items are accepted.
    Classivettorematrice::TVettore<int> app;
    EXPECT_EQ(app.add(3), 0);
    EXPECT_EQ(app.add(3), 1);

    TVetDouble val{3, 1, 2, 1};
    TVetInteger ind;
    Usort::Sort_bubble(val, &ind);
    EXPECT_EQ(val, (TVetDouble{1, 1, 2, 3}));
    // ind[k] is the position that the value now at k had before sorting. The two 1s, from
    // positions 1 and 3, keep their order.
    EXPECT_EQ(ind, (TVetInteger{1, 3, 2, 0}));
}
