// Conventions of the plane and space maths that callers rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Matematica3d.h"

using namespace vantor;
using namespace vantor::Matematica;

TEST(GeomMatematica, RotazIs360LessTheDirection)
{
    struct Caso {
        float x2, y2;
        double rotaz, rad;
    } casi[] = {
        {1, 0, 360, 0},          {1, 1, 315, PiGreco / 4},      {0, 1, 270, PiGreco / 2},
        {-1, 0, 180, PiGreco},   {0, -1, 90, 3 * PiGreco / 2}, {1, -1, 45, 7 * PiGreco / 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
        EXPECT_NEAR(Rotaz(0, 0, c.x2, c.y2), c.rotaz, 1e-9);
        EXPECT_NEAR(RotazRad(0, 0, c.x2, c.y2), c.rad, 1e-9);
        // What callers do to get the direction back.
        EXPECT_NEAR(RiportaAngoloIn360(360 - Rotaz(0, 0, c.x2, c.y2)), RadToDeg(c.rad), 1e-9);
    }
    EXPECT_DOUBLE_EQ(RotazRad(5, 5, 5, 5), 0.0);
    EXPECT_DOUBLE_EQ(RiportaAngoloIn360(-90), 270);
    EXPECT_DOUBLE_EQ(RiportaAngoloIn360(720), 0);
}

TEST(GeomMatematica, EqDistPositiveIsLeftAndMayOverwriteInput)
{
    struct Caso {
        TPointS p1, p2;
        double d;
        TPointS q1, q2;
    } casi[] = {
        {{0, 0}, {10, 0}, 2, {0, 2}, {10, 2}},     // towards +x: left is up
        {{0, 0}, {10, 0}, -2, {0, -2}, {10, -2}},
        {{10, 0}, {0, 0}, 2, {10, -2}, {0, -2}},   // towards -x: left is down
        {{0, 0}, {0, 10}, 3, {-3, 0}, {-3, 10}},
        {{1, 1}, {1, 1}, 5, {1, 1}, {1, 1}},       // no length: stays
    };
    for (const auto& c : casi) {
        TPointS a = c.p1, b = c.p2;
        EqDist(a, b, c.d, a, b);
        EXPECT_NEAR(a.X, c.q1.X, 1e-5);
        EXPECT_NEAR(a.Y, c.q1.Y, 1e-5);
        EXPECT_NEAR(b.X, c.q2.X, 1e-5);
        EXPECT_NEAR(b.Y, c.q2.Y, 1e-5);
    }
    float x1 = 0, y1 = 0, x2 = 3, y2 = 4;
    EqDist(x1, y1, x2, y2, 5, x1, y1, x2, y2);
    EXPECT_NEAR(x1, -4, 1e-5);
    EXPECT_NEAR(y1, 3, 1e-5);
}

TEST(GeomMatematica, IntersSegCodes)
{
    struct Caso {
        float v[8];
        int codice;
        float x, y;
    } casi[] = {
        {{0, 0, 10, 0, 5, -5, 5, 5}, 3, 5, 0},    // proper crossing
        {{0, 0, 10, 0, 15, -5, 15, 5}, 2, 15, 0}, // beyond the first's end, on the second
        {{0, 0, 10, 0, 5, 1, 5, 5}, 1, 5, 0},     // on the first only
        {{0, 0, 1, 0, 50, 7, 50, 9}, 0, 50, 0},   // lines only (far vertical)
        {{0, 0, 10, 0, 0, 1, 10, 1}, 4, -1, -1},  // parallel
        {{0, 0, 10, 0, 20, 0, 30, 0}, 5, -1, -1}, // same line
        {{0, 0, 10, 0, 10, 0, 10, 5}, 3, 10, 0},  // meeting at an end
        {{0, 0, 0, 0, 5, 5, 6, 6}, 4, -1, -1},    // a segment without length
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "codice atteso " << c.codice);
        float X = -1, Y = -1;
        int codice = -9;
        IntersSeg(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.v[7], X, Y, codice, 2, 2);
        EXPECT_EQ(codice, c.codice);
        EXPECT_NEAR(X, c.x, 1e-4);
        EXPECT_NEAR(Y, c.y, 1e-4);
    }
    // The on-segment tests follow the precisions: 0.004 beyond the end is on
    // the segment at 2 decimals, not at 4.
    float X, Y;
    int codice;
    IntersSeg(0.f, 0.f, 10.f, 0.f, 10.004f, -1.f, 10.004f, 1.f, X, Y, codice, 2, 2);
    EXPECT_EQ(codice, 3);
    IntersSeg(0.f, 0.f, 10.f, 0.f, 10.004f, -1.f, 10.004f, 1.f, X, Y, codice, 4, 6);
    EXPECT_EQ(codice, 2);
    Inters(0.f, 0.f, 10.f, 10.f, 0.f, 10.f, 10.f, 0.f, X, Y, codice, 2);
    EXPECT_EQ(codice, 3);
    EXPECT_NEAR(X, 5, 1e-5);
}

TEST(GeomMatematica, DistancesPolarAndFeet)
{
    float d;
    Distanza(0, 0, 3, 4, d);
    EXPECT_FLOAT_EQ(d, 5);
    EXPECT_FLOAT_EQ(Distanza(TPointS{1, 1}, TPointS{4, 5}), 5);
    EXPECT_DOUBLE_EQ(Distanza(TPointD{0, 0}, TPointD{6, 8}), 10);
    float X, Y;
    Polar(1, 1, PiGreco / 2, -2, X, Y);
    EXPECT_NEAR(X, 1, 1e-6);
    EXPECT_NEAR(Y, -1, 1e-6);
    EXPECT_NEAR(DistPuntoRetta(0, 0, 10, 0, 3, 2), 2, 1e-12);   // left: positive
    EXPECT_NEAR(DistPuntoRetta(0, 0, 10, 0, 3, -2), -2, 1e-12);
    EXPECT_NEAR(DistPuntoRetta(1, 1, 1, 1, 4, 5), 5, 1e-12);    // no line: from P1
    Intort(0, 0, 10, 10, 10, 0, X, Y);
    EXPECT_NEAR(X, 5, 1e-6);
    EXPECT_NEAR(Y, 5, 1e-6);
    EXPECT_FLOAT_EQ(Matematica3d::Distanza3D(TPoint3DS{0, 0, 0}, TPoint3DS{2, 3, 6}), 7);
    const TPoint3DS q = Matematica3d::PuntoSuRettaDist3D({0, 0, 0}, {0, 0, 10}, 4);
    EXPECT_FLOAT_EQ(q.Z, 4);
    EXPECT_NEAR(Matematica3d::DistanzaPuntoRetta3D({0, 3, 4}, {0, 0, 0}, {1, 0, 0}), 5, 1e-9);
    TPoint3DS r;
    ASSERT_TRUE(Matematica3d::interSPianoRetta(0, 0, 1, -2, {1, 1, 0}, {1, 1, 10}, r));
    EXPECT_FLOAT_EQ(r.Z, 2);
    EXPECT_FALSE(Matematica3d::interSPianoRetta(0, 0, 1, -2, {0, 0, 0}, {1, 0, 0}, r));
}

TEST(GeomMatematica, DomainErrorsRaiseInsteadOfNaN)
{
    EXPECT_NEAR(ArcSin(1.0), PiGreco / 2, 1e-15);
    EXPECT_THROW(ArcSin(1.0000001), EInvalidOp);
    EXPECT_THROW(ArcCos(-1.5), EInvalidOp);
    EXPECT_THROW(ArcSin(std::nan("")), EInvalidOp);
    EXPECT_THROW(RadiceQ(-1e-9), EInvalidOp);
    EXPECT_THROW(Logaritmo(0), EInvalidOp);
    EXPECT_THROW(ArcTan2(0, 0), EInvalidOp);
    EXPECT_THROW(Matematica3d::angoloRette3D({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}), EInvalidOp);
    EXPECT_THROW(CintS(1e12), EIntOverflow);
}

TEST(GeomMatematica, PointListsCleanedAndSorted)
{
    TPointArrayS p;
    const TPointS in[] = {{0, 0}, {0.005f, 0}, {1, 0}, {1, 0.009f}, {1, 0.5f}, {0, 0}};
    int n = 6;
    for (int i = 0; i < n; ++i)
        p[i] = in[i];
    EliminaPuntiRipetuti(n, p, 0.01);
    ASSERT_EQ(n, 4); // drops the points within 0.01 of the last kept one
    EXPECT_EQ(p[1], (TPointS{1, 0}));
    EXPECT_EQ(p[2], (TPointS{1, 0.5f}));
    EXPECT_EQ(p[3], (TPointS{0, 0})); // not close to its predecessor: kept

    TVetPointS v{{5, 0}, {1, 0}, {3, 0}, {1, 0}};
    TVetInteger ind;
    OrdinaPuntiSuRettaIndici(v, 0, 0, ind);
    EXPECT_EQ(ind, (TVetInteger{1, 3, 2, 0})); // stable on ties
    EXPECT_EQ(v[3], (TPointS{5, 0}));

    TVetDouble valori{1.0, 1.0004, 2.0, 0.9999};
    EliminaValoriRipetuti(valori, 0.001);
    EXPECT_EQ(valori, (TVetDouble{1.0, 2.0}));

    // The fixed buffer stops at point 1000.
    EXPECT_THROW(p[1001], ERangeError);
    int troppi = 1002;
    EXPECT_THROW(EliminaPuntiRipetuti(troppi, p, 0.1), ERangeError);
}

TEST(GeomMatematica, SignedExtremes)
{
    struct Caso {
        TVetDouble v;
        double maxSgn, minSgn;
    } casi[] = {
        {{3, -5, 4}, -5, 3},
        {{-2, 2}, -2, -2}, // ties keep the first
        {{0, -0.1}, -0.1, 0},
        {{7}, 7, 7},
    };
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(MaxAbsSgn(c.v), c.maxSgn);
        EXPECT_DOUBLE_EQ(MaxAbs(c.v), std::fabs(c.maxSgn));
        EXPECT_DOUBLE_EQ(MinAbsSgn(c.v), c.minSgn);
        EXPECT_DOUBLE_EQ(MinAbs(c.v), std::fabs(c.minSgn));
    }
    EXPECT_DOUBLE_EQ(MaxAbsSgn(-3.0, 2.0), -3.0);
    EXPECT_THROW(MaxAbsSgn(TVetDouble{}), ERangeError);
}

TEST(GeomMatematica, ValTabellatoInterpolatesBilinearlyAndClampsOutside)
{
    const TMatSingle tab{
        {0, 10, 20},
        {1, 100, 200},
        {3, 300, 400},
    };
    struct Caso {
        double r, c, v;
    } casi[] = {
        {1, 10, 100}, {3, 20, 400}, {2, 15, 250}, {1, 15, 150}, {2, 10, 200},
        {0, 10, 100},   // below the row keys: first row
        {5, 30, 400},   // beyond both: last corner
    };
    for (const auto& c : casi)
        EXPECT_NEAR(ValTabellato(tab, c.r, c.c), c.v, 1e-4) << c.r << "," << c.c;
    EXPECT_THROW(ValTabellato(TMatSingle{{0}}, 1, 1), ERangeError);
}

// The construction lines of the bar layout of a beam line, the removal of
// a point and the sense of turning from one direction to another.
TEST(GeomMatematica, ConstructionLinesPointRemovalAndTurningSense)
{
    // Left turn from east to north, right turn from north to east.
    EXPECT_EQ(VersoRotazioneDirezioni(0.0, PiGreco / 2), 1);
    EXPECT_EQ(VersoRotazioneDirezioni(PiGreco / 2, 0.0), 0);
    vantor::TVetPointS s;
    RettaVerticale(5, -10, 20, s);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FLOAT_EQ(s[1].X, 5);
    EXPECT_FLOAT_EQ(s[1].Y, 20);
    // Perpendicular to the 3-4-5 segment at 5 from its start, 100 each side.
    vantor::TVetPointS o;
    RettaOrtogonalePassantePunto(100, 5, {{0, 0}, {3, 4}}, o);
    EXPECT_NEAR((o[0].X + o[1].X) / 2, 3, 1e-4);
    EXPECT_NEAR((o[0].Y + o[1].Y) / 2, 4, 1e-4);
    EXPECT_NEAR((o[1].X - o[0].X) * 3 + (o[1].Y - o[0].Y) * 4, 0, 1e-3);
    EXPECT_NEAR(std::hypot(o[1].X - o[0].X, o[1].Y - o[0].Y), 200, 1e-3);
    vantor::TVetPointS p{{0, 0}, {1, 0}, {2, 0}};
    EliminaPuntoPoligonale(1, p, 2);
    EXPECT_FLOAT_EQ(p[1].X, 2);
}
