"""Plinth sheets worked by hand: the geometry, the bar-schedule rows and the
per-diameter totals of the three sheets of tests/drawings/test_plinti.cpp,
from the record's values alone (never from the program).

    plinti.py valori          one "case.key value" a line, for the test
    plinti.py dxf CASE        the expected values of the DXF check (JSON)
    plinti.py strati CASE F   reads sheet F back (ezdxf): the bottom mesh where
                              the check puts it, the hoops the case lists, no
                              position mark under a leader (CASE "-": that
                              alone, for any plinth sheet); exit 1 and the
                              misses if not
    plinti.py bordi F         reads sheet F back: "Riprese pilastro" clear of
                              every plinth outline

Bars: the weight per metre of a bar of d mm is (d/1000)^2 * pi/4 * 7850 kg
(steel 7850 kg/m^3); a bar's length is the developed length of its shape,
rounded to the cm; the bill of a diameter is the sum of count x length over
the schedule rows of that diameter.

Cases (cm, mm):
- unpalo: cap on one pile of diameter 60 (radius 30), margin from the pile's
  edge to the cap's edge 20, so a cap 2(20 + 30) = 100 square, 80 deep,
  cover 5; hoops of 12, vertical closed stirrups 3 per direction of 16, two
  levels of horizontal stirrups of 12; column 40 x 40 centred.
- bicchiere: the same cap with a socket 60 x 60 (walls 10 thick, so a 40 x 40
  precast column with no joint), 60 high, cover 3; 4 vertical bars of 12 per
  wall; stirrups of 8, 3 in the top zone, wall type 1, small eccentricity,
  largest spacing 50.
- duepali: cap on two piles of diameter 50 (radius 25) at 150 (half spacing
  75), margin 25: length 2(25 + 25 + 75) = 250, width 2(25 + 25) = 100, depth
  90, cover 5; stirrups of 10 wished at 25; 2 top and 2 + 3 bottom bars of
  16; 2 bent-up bars of 16; column 50 x 50 centred.
- duepali_bicchiere: the same cap with the socket of "bicchiere" (sheet x
  along the check's y: the square socket reads the same).
- piramidale: a direct pyramidal footing, heel 200 x 180 x 60 with a frustum
  30 high up to a top face 40 x 40, column 40 x 40 20 off the centre along
  x, lean-concrete pad 220 x 200 x 10, cover 5; hoops of 10 at 20; upper
  bars 2 of 14 (along y) and 2 of 12 (along x), lower bars 2 + 6 of 14 and
  2 + 5 of 12; 2 bent-up bars of 14 in section X-X.
- massiccio: a block 300 x 300 x 80 (the example's footing) with no pad,
  column 30 x 30 centred, cover 5; hoops of 10 at 20; lower bars 12 of 14
  each way; 2 bent-up bars of 12 in section X-X.
- massiccio_bicchiere: the same block with the socket of "bicchiere" and no
  bent-up bars.

- quadrato: a square cap on four piles of diameter 50 (radius 25), margin
  25, radius of the pile layout 106 (the check places the piles at
  round(106 cos 45) = 75 from the centre each way: piles at 150), 50 deep,
  cover 5, column 40 x 40 centred; hoops of 12; 2 top and 2 + 3 bottom
  diagonal bars of 16 per diagonal; 2 pile-tie bars of 16 per side; 2
  shaped shear bars of 16 per diagonal, up to 3 shapes; no mesh.
- quadrato_centrale: the same cap on a fifth, central pile, 80 deep, column
  30 x 30, no pile-tie bars, a welded mesh of 8 at 20.

Square caps (side L = sqrt2 Ra + 2e, e = R + Rp the pile centres' distance
from the two nearest sides): the diagonal bars run along each diagonal
spread over the pile's diameter, from the cover line x = c (the 45-degree
line through the pile circle's point facing the lower left corner) to its
mirror, all of the length of the first; the pile-tie bars of a side run 40
diameters past the pile centres, or from cover to cover when the pile
centre is nearer the edge than that (e - c < 40 diameters); the ties along
the diagonals cover the strut from the corner pile's outer edge to the
column's half diagonal (or the central pile's radius, when larger) at the
cap's least tie pitch round(Rp + Ra) div (round((Rp + Ra)/25) + 1); the
shaped shear bar rises at 45 degrees from under the column's edge (its half
diagonal, the strut running along the diagonal) to the top cover line and
runs 20 along it; on a low cap further bars, each bent h = H - 2c further
out, while the bend clears the corner pile (x - R - 2Rp > h). The hoop bars
are 12 U bars and 12 closing bars over the side less two covers with 20
hooks; the welded mesh's bars are trunc((L - 2c)/pitch) each way, with 4
clips per bar.

- triangolo: a triangular cap on three piles of diameter 40 (radius 20) at
  the corners of an equilateral triangle of side 2 x 104 cos 30 = 180 (the
  check places them at (0, 104), (+-round(104 cos 30), -round(104/2)) =
  (+-90, -52) from the centroid), margin 20, 70 deep, cover 5, column 40 x
  40; hoops of 12; 2 top and 2 + 2 bottom bars of 14 per side; 2 shaped
  shear bars of 14 per side; no mesh.
- triangolo_centrale: the same cap on a fourth pile at the centroid, 3
  connecting bars of 14 towards each corner pile, a welded mesh of 8 at 20.

Triangular caps: the triangle of side T = 2 sqrt3 a + s (a = R + Rp the pile
centres' distance from the sides, s the piles' spacing) with each corner cut
at g = a/cos 30 along both sides (the cut edges a from the pile centres
too); the hoop line is that hexagon moved inwards by the cover. The bars of
a side run along it between the hoop line's crossings (40 diameters do not
fit in R + Rp - c here), the first one through the first pile circle's
inner tangent point, spread over the pile's diameter. The hoop bars A are
three pieces along the hoop line, each round a cut corner with 20 returns;
the hoop bars B1-B4 cross the lower corners parallel to the cut edges at a
+ R and a + R + Rp from the base (three corners: 3 bars each, bent down
and U of H - 2c), B5-B6 the inner triangle through the crossing of the
hoop line with the 30-degree line from the lower left corner (flat), B7-B8
the medians from the base's cover to the top hoop (bent down and U). The
connecting bars of the central pile run from the pile's edge to the hoop
line towards each corner pile, 3 groups.

- pentagono: a cap on five piles of diameter 40 (radius 20) on the circle
  of radius 150 (the check places them at 72-degree steps from the top
  one, each co-ordinate rounded), margin 20, 70 deep, cover 5, column 40 x
  40; hoops of 12; 2 top and 2 + 2 bottom bars of 14 per band; 2 shaped
  shear bars of 14 per band; no mesh.
- esagono_centrale: the same on six piles at 60-degree steps (from the
  upper left one) and a seventh in the centre, with a welded mesh of 8 at
  20.

Pentagonal and hexagonal caps: the regular polygon of the pile centres
moved outwards by d = R + Rp, bottom side along x, of side L = 2 (Ra cos b +
d / tan b) (b half the corner angle, 54 or 60 degrees); the hoop line is it
moved in by the cover. The bands join pile 0 (lower left) with pile 2 (the
pentagon's diagonal) or pile 3 (the hexagon's diameter) and their images:
5 bands on the pentagon, 3 on the hexagon, all of one length: from pile 0's
tangent point back to the hoop line (the nearer side of the pile on the
pentagon), or 40 diameters when the hoop line is farther, then as far past
the far pile's tangent point. The hoop A in two halves lapping 20 past the
split points (the pentagon's top corner and the middle of its base; the
hexagon's top and bottom sides' middles), 4 bars.

Direct footings, per section of base B, top face A, heel Hc, frustum Ht
(H = Hc + Ht): the slope angle a = atan(Ht / ((B - A)/2)); the legs of both
bars stop k = c tan((90 deg - a)/2) below the heel's top, so at cover from the
vertical face and from the slope; the upper bar reaches the top run at
s + m, m = c tan(a/2), s = (B - A)/2. The lower bar: hooks of 10 turned in,
legs up the heel, the bottom run at the cover. The hoops stand inside the
legs of the upper bars on one set of levels for both sections (livelli_anello):
from the bottom mesh's upper layer up to under the lower of the two upper
bars' bends, n + 1 levels with n = trunc(h / spacing) + 1; the two halves
of a ring each two sides inside the legs with hooks of 10 (anello), 2n + 2
of them. The bent-up bar
rises at 45 degrees from the column's edge (the shifted one on the far side
for an eccentric column) to the upper bar; on the pyramidal footing it runs
2 on along the bar met and returns 10 towards its start (the far end 10 at
the mirror angle); on the block, when it meets the top run more than 20
from the corner, it runs 20 along it.
"""
import json
import logging
import math
import sys

# The text style's CAD font ("txt") is not on this system: the fall-back
# font measures the marks, without a warning per text.
logging.disable(logging.WARNING)

# Run with its arguments ("valori", "dxf <file>") by the test that reads its output.
SOLO_CON_ARGOMENTI = "tests/drawings/test_plinti.cpp"


def L(pts):
    """Developed length of a bar through the points, rounded (halves to even)."""
    return round(sum(math.dist(a, b) for a, b in zip(pts, pts[1:])))


def peso(d):
    return (d / 1000.0) ** 2 * math.pi / 4 * 7850


def totali(righe):
    t = {}
    for d, n, l in righe:
        t[d] = t.get(d, 0) + n * l
    return t


def unpalo():
    R, Rp, Hc, c = 20.0, 30.0, 80.0, 5.0
    s = 2 * (R + Rp)
    # The horizontal hoops (ring A, stirrups C, 12 mm) inside the vertical
    # stirrups (16 mm, their surface at the cover): axes eH = c + 16/10 +
    # 12/20 = 7.2 inside every face, a = s - 2 eH = 85.6 (before at the
    # cover, a = 90, overlapping the vertical stirrups by half a hoop).
    eH = c + 16 / 10 + 12 / 20
    a = s - 2 * eH
    # Half ring of hoops: two legs of a and a hook of 10 at each end.
    LA = round(2 * a + 20)
    # Vertical closed stirrup: the check's bars of the faces, their axes
    # e = c + 16/20 inside every face (the cover to the bars' surface); two
    # legs Hc - 2e, the bottom aB = s - 2e, the two top parts aB/2 + h
    # lapping, h = min(2 x diameter (16), round(s/2 - e)) = 32.
    e = c + 16 / 20
    aB = s - 2 * e
    h = min(2 * 16, round(s / 2 - e))
    LB = round(2 * (Hc - 2 * e) + aB + 2 * (aB / 2 + h))
    # Horizontal closed stirrup a x a with 45-degree hooks of 10 at 3/sqrt2.
    p = q = 10 * math.sqrt(2) / 2
    C = [(a - q, a - p - q), (a, a - p), (a, a), (0, a), (0, 0), (a, 0), (a, a), (a - p, a), (a - p - q, a - q)]
    righe = [(12, 4, LA), (16, 6, LB), (12, 2, L(C))]
    # The stirrup drawn out twice 160 below the sections (which stand
    # Hc + 130 below the plan), from x = 0 and s + 100: the shape the row
    # lists; the sections' stirrups on the same axes.
    Y0 = -(Hc + 130)
    forma = [(aB / 2 + h, Hc - e), (0, Hc - e), (0, e), (aB, e), (aB, Hc - e), (aB / 2 - h, Hc - e)]
    assert L(forma) == LB
    sezione = [(e, Hc - e), (e, e), (s - e, e), (s - e, Hc - e)]
    pol = [[(x + ox, y + Y0 - Hc - 160) for x, y in forma] for ox in (0, s + 100)]
    pol += [[(x + ox, y + Y0) for x, y in sezione] for ox in (0, s + 100)]
    # The hoops on PLINTO_FERRI_CERCH: the ring in plan, the stirrup C drawn
    # out under the sections' level, and the two halves of
    # the ring beside the plan (from (s + 100, 10 - c) and (s + 120, -c)).
    # The stirrup C drawn out Hc + 130 + 2s under the sections' level (at
    # Hc + 100 + 2s its title stood on the dimension under the stirrups B).
    yC = Y0 - Hc - 130 - 2 * s
    cerch = [[(eH, eH), (s - eH, eH), (s - eH, s - eH), (eH, s - eH)], [(x, y + yC) for x, y in C],
             [(x + s + 100, y + 10 - c) for x, y in
              [(eH + 10, eH), (eH, eH), (eH, s - eH), (s - eH, s - eH), (s - eH, s - eH - 10)]],
             [(x + s + 120, y - c) for x, y in
              [(eH, eH + 10), (eH, eH), (s - eH, eH), (s - eH, s - eH), (s - eH - 10, s - eH)]]]
    assert L(cerch[2]) == LA
    return {"lato": s, "palo_r": Rp, "palo_x": s / 2, "palo_y": s / 2, "righe": righe,
            "strati": {"polilinee": pol, "cerchi": [], "cerchianti": cerch}}


def righe_bicchiere(Hc, Cop, meta, cb=3.0):
    """The socket's rows over a plinth Hc deep: vertical bars X and Y, the
    stirrup round the socket (half the levels counted on the cap on one
    pile, `meta`, all of them on the cap on two piles), the socket's bars
    at its own cover cb (3 cm, or 4 cm for "bicchiere_cop4")."""
    X, S, Hb, FiOri, FiVer = 60.0, 10.0, 60.0, 8, 12
    # Stirrup levels (wall type 1, small eccentricity): from the top one
    # Hb - cb - 0.5 - FiOri/20 down by (Hb/4 - cb)/(n - 1), n + 1 of them;
    # none further, the spacing 50 not being below 0.75 Hb = 45.
    n = 3
    top = Hb - cb - 0.5 - FiOri / 20
    v = (Hb / 4 - cb) / (n - 1)
    livelli = [top - k * v for k in range(n + 1)]
    N = 2 * len(livelli)  # both outer faces
    # Vertical bar of a section: the piece of plinth is X + 2 round(X/5)
    # wide; the walls' faces at u, u + S and w - u - S, w - u; the bar at
    # cb + FiOri/10 inside them, from Cop above the plinth's bottom to cb
    # below the wall's top, with a drop of 10 at both ends.
    uu = round(X / 5)
    w = X + 2 * uu
    i = cb + FiOri / 10
    T = Hc + Hb
    Yt, Yb = T - cb, Cop
    P6, P7, P2, P3 = uu + S, uu, w - uu, w - uu - S
    bar = [(P6 - i, Yt - 10), (P6 - i, Yt), (P7 + i, Yt), (P7 + i, Yb), (P2 - i, Yb), (P2 - i, Yt), (P3 + i, Yt),
           (P3 + i, Yt - 10)]
    # One stirrup round the socket, X - 2cb square with its two hooks.
    a = X - 2 * cb
    p, q = 3 * math.sqrt(2) / 2, 10 * math.sqrt(2) / 2
    st = [(a - q, a - p - q), (a, a - p), (a, a), (0, a), (0, 0), (a, 0), (a, a), (a - p, a), (a - p - q, a - q)]
    righe_b = [(FiVer, 4, L(bar)), (FiVer, 4, L(bar)), (FiOri, round(N / 2) if meta else N, L(st))]
    return righe_b, livelli


def bicchiere(cb=3.0):
    u = unpalo()
    righe_b, livelli = righe_bicchiere(80.0, 5.0, True, cb)
    return {"righe": u["righe"], "righe_bicchiere": righe_b, "livelli": [round(x, 4) for x in livelli]}


def duepali(bicchiere=False):
    R, Rp, Ra, H, c = 25.0, 25.0, 75.0, 90.0, 5.0
    Lp, B = 2 * (R + Rp + Ra), 2 * (R + Rp)
    Hp = H - 2 * c
    # Stirrups A of 10, closed round the cap's section with their outer
    # face on the cover line (EN 1992-1-1 4.4.1.1(1): the cover is to the
    # outermost bar): their axis eA = c + 10/20 = 5.5 inside every face
    # (before on the cover line, eA = c). Count int(net/pitch) + 2 over the
    # net length L - 2 eA between the first and last axes, at net/(nA - 1).
    fiA = 10
    eA = c + fiA / 20
    net = Lp - 2 * eA
    nA = int(net / 25) + 2
    sA = net / (nA - 1)
    O, Rk = 3 * math.sqrt(2) / 2, 10 * math.sqrt(2) / 2
    HA, WA = H - 2 * eA, B - 2 * eA
    A = [(HA - Rk, WA - O - Rk), (HA, WA - O), (HA, WA), (0, WA), (0, 0), (HA, 0), (HA, WA), (HA - O, WA),
         (HA - O - Rk, WA - Rk)]
    # Drawn out right of the plan from (L + 100, eA); 2 (HA + WA) + 2 O +
    # 2 x 10 = 360.2 (before 2 (80 + 90) + 24.2 = 364.2).
    assert L(A) == 360
    piano_A = [[(eA + k * sA, eA), (eA + k * sA, B - eA)] for k in range(nA)]
    # Suspension stirrups F of 8: pitch round(Rp + Ra) div (round((Rp + Ra)/25) + 1).
    Rr = round(Rp + Ra)
    pF = Rr // (round((Rp + Ra) / 25) + 1)
    nF = round((2 * Ra + 2 * Rp) / pF) + 1
    # They close round the tie: their corners on the axes of its outer bars
    # (16 mm) at +-Rp across and, up the section, where the check lays the
    # tie: on the thicker of the stirrups A (10) and F (8), both with their
    # outer face on the cover line, so at c + max(10, 8)/10 + 16/20 over
    # the bottom (d = H - c - 1.0 - 0.8), and as far under the top; each
    # hoop on its centre line, half a bar and half a hoop outside those
    # axes, with its two hooks of 10 diameters: 2 (Wf + Hf) + 2 x 8 = 278.4
    # (before the tie on F alone, at c + 0.8 + 0.8, 279; before that at c +
    # 16/20, the hoop's face 0.8 outside the cover line, 282).
    e = (16 / 2 + 8 / 2) / 10
    Wf = 2 * Rp + 2 * e
    Hf = (H - 2 * (c + max(fiA, 8) / 10 + 16 / 20)) + 2 * e
    # The hoop's outer face 0.2 inside the cover line, where the bars rest
    # on the thicker stirrup A.
    assert abs((H - Hf) / 2 - 8 / 20 - c - (fiA - 8) / 10) < 1e-9
    LF = round(2 * (Wf + Hf) + 2 * 8)
    assert LF == 278
    # Drawn out with the hooks at the top right corner: O along the sides,
    # then 45 degrees inwards to make 10 diameters each.
    kF = (8 - O) / math.sqrt(2)
    F = [(Wf - kF, Hf - O - kF), (Wf, Hf - O), (Wf, Hf), (0, Hf), (0, 0), (Wf, 0), (Wf, Hf), (Wf - O, Hf),
         (Wf - O - kF, Hf - kF)]
    assert L(F) == LF
    # The bars the stirrups A hold lie inside them. The hoop bars C (of the
    # hoops' 10) at the stirrups' corners, their end legs inside the first
    # and last stirrup: eC = c + 10/10 + 10/20 = 6.5 inside every face
    # (before on the cover line, their axis at c, the end legs on the first
    # stirrup). The bent-up bars (16) as deep as the tie, on the thicker of
    # the stirrups A (10) and F (8), over the bottom and under the top: zB =
    # c + 1.0 + 0.8 = 6.8; their end legs inside the end stirrups A, xB = c +
    # 1.0 + 0.8 = 6.8 inside the ends (before zB = xB = c).
    eC = c + fiA / 10 + fiA / 20
    zB = c + max(fiA, 8) / 10 + 16 / 20
    xB = c + fiA / 10 + 16 / 20
    HpB = H - 2 * zB
    # Bent-up bar under the column faces (column 50): from the bottom at
    # x = L/2 - 25 up at 45 degrees to the top line (rise HpB = 76.4), so it
    # meets it 16.8 from the corner (x = xB): under 20, so it runs to the
    # corner and turns down 3.2 (20 less 16.8) along the side; 306 cm
    # (before 15 from the corner, down 5, 316 cm).
    # With the socket the bars bend under its outer faces (60 wide), and the
    # rise meets the top 11.8 from the corner: it turns down 8.2 along the
    # side, 316 cm (before 10 and 10, 326 cm).
    PLx = Lp / 2 - (30 if bicchiere else 25)
    Gx = PLx - HpB
    g = Gx - xB
    assert 0 < g < 20
    yb, top = zB, H - zB
    bar = [(xB, top - (20 - g)), (xB, top), (Gx, top), (PLx, yb), (Lp - PLx, yb), (Lp - Gx, top), (Lp - xB, top),
           (Lp - xB, top - (20 - g))]
    # The section stands Hb + H + 130 under the plan (Hb the socket's height).
    ys = -((60.0 if bicchiere else 0.0) + H + 130)
    cerch_C = [[(eC, eC), (Lp - eC, eC), (Lp - eC, B - eC), (eC, B - eC)],
               [(eC, ys + eC), (Lp - eC, ys + eC), (Lp - eC, ys + H - eC), (eC, ys + H - eC)]]
    # Longitudinal bars (16): R + Rp - c = 45 < 40 diameters (64), so they
    # run to the cap's ends, inside the end stirrups A as the bent-up bars
    # (their cover to the end face is c to the outermost bar, EN 1992-1-1
    # 4.4.1.1(1)): x0 = c + 1.0 + 0.8 = 6.8 (before on the cover line, x0 =
    # c, across the stirrups with 4.2 cm to the face); their end legs make
    # up the 40 diameters along the bar past the pile's axis: 64 - (50 -
    # 6.8) = 20.8 (before 20), under the 90 - 2 x 6.8 between the bottom
    # and top bars: 2 x 20.8 + 250 - 13.6 = 278 cm (before 280).
    x0 = c + fiA / 10 + 16 / 20
    gamba = max(20.0, 4.0 * 16 - (R + Rp - x0))
    assert abs(gamba - 20.8) < 1e-9 and gamba < H - 2 * x0
    lon = [(x0, -gamba), (x0, 0), (Lp - x0, 0), (Lp - x0, -gamba)]
    assert L(lon) == 278
    nI = 0 if R - c <= 30 else int((R - c) / 30)
    assert nI == 0
    righe = [(10, nA, L(A)), (8, nF, LF), (16, 2, L(bar)),
             (10, 2 * (2 * nI + 2), L([(eC, -20), (eC, 0), (Lp - eC, 0), (Lp - eC, -20)])),
             (16, 2, L(lon)), (16, 5, L(lon))]
    assert L(bar) == (316 if bicchiere else 306) and righe[3][2] == 277
    # The hoop F drawn out right of the stirrup A (which stands from
    # (L + 100, eA)), 100 past its right side.
    taglio = [[(x + Lp + 100 + HA + 100, y + eA) for x, y in F]]
    staffoni = [trasla(A, Lp + 100, eA)] + piano_A + cerch_C
    r = {"lunghezza": Lp, "larghezza": B, "pali": [[R + Rp, B / 2], [Lp - R - Rp, B / 2]], "palo_r": Rp,
         "nA": nA, "righe": righe, "ferri_pianta": [x0, Lp - x0],
         "strati": {"polilinee": [trasla(bar, 0, ys)], "cerchi": [], "taglio": taglio, "cerchianti": staffoni}}
    if bicchiere:
        r["righe_bicchiere"] = righe_bicchiere(H, c, False)[0]
    return r


def incrocio(q, ang, U):
    """The last side of the polyline U (in point order) the ray from q at
    `ang` crosses: the crossing and the side's direction."""
    best = None
    q2 = (q[0] + 1e5 * math.cos(ang), q[1] + 1e5 * math.sin(ang))
    for a, b in zip(U, U[1:]):
        d1 = (q2[0] - q[0], q2[1] - q[1])
        d2 = (b[0] - a[0], b[1] - a[1])
        den = d1[0] * d2[1] - d1[1] * d2[0]
        if abs(den) < 1e-12:
            continue
        t = ((a[0] - q[0]) * d2[1] - (a[1] - q[1]) * d2[0]) / den
        u = ((a[0] - q[0]) * d1[1] - (a[1] - q[1]) * d1[0]) / den
        if 1e-9 < t <= 1 and -1e-9 <= u <= 1 + 1e-9:
            best = ((q[0] + t * d1[0], q[1] + t * d1[1]), math.atan2(d2[1], d2[0]))
    return best


def polar(p, a, l):
    return (p[0] + l * math.cos(a), p[1] + l * math.sin(a))


def strati(c, fiX, fiY):
    """Axes above the bottom face of the bottom mesh's two layers: the cover
    c is to the bars' surface (EN 1992-1-1 4.4.1.1(1), NTC 2018 par.
    4.1.6.1.3), the lower layer (the bars across X, along y, of fiX mm) on
    it, the upper (along x, fiY mm) on the lower one, as the check takes the
    depths d = H - c - fiX/2 and H - c - fiX - fiY/2."""
    return c + fiX / 20, c + fiX / 10 + fiY / 20


def sezione_diretta(B, A, Hc, Ht, c, z, fi):
    """Lower and upper bar of a section (see the head), each at its true
    depth, the cover c to the bars' surface: the lower bar's bottom run at
    its layer's axis z, its legs up the heel with their axis half the bar fi
    (mm) inside the side faces, stopping at the cover c under the slope (the
    heel's top for a block); the upper bar's legs likewise, their ends c
    over the bottom, its run z under the top face and under the slope (its
    layer of the top mesh, which mirrors the bottom one)."""
    al = math.atan2(Ht, (B - A) / 2)
    a = c + fi / 20
    # Where a leg a inside the side meets the line `af` inside the slope
    # rising at al from the heel's edge at Hc: the slope's inward normal
    # (sin al, -cos al), x sin al - (y - Hc) cos al = af at x = a.
    sotto = lambda af: Hc + (a * math.sin(al) - af) / math.cos(al)
    yi, ys = sotto(c), sotto(z)
    H = Hc + Ht
    inf = [(a + 10, yi), (a, yi), (a, z), (B - a, z), (B - a, yi), (B - a - 10, yi)]
    if A > 0.1:
        # The run z under the top meets the line z inside the slope.
        xs = (z + (Ht - z) * math.cos(al)) / math.sin(al)
        sup = [(a, c), (a, ys), (xs, H - z), (B - xs, H - z), (B - a, ys), (B - a, c)]
    else:
        sup = [(a, c), (a, ys), (B - a, ys), (B - a, c)]
    return inf, sup


def anello(Bx, By, c, diam, fiX, fiY):
    """The hoop ring's axes inside the faces of a direct footing: inside
    the bars' legs it holds, whose surface is on the cover, a leg and half a
    hoop in (eX from the faces x = 0, Bx, where the legs of the bars along x,
    of fiY, stand; eY from y = 0, By, the legs of fiX); the two halves of the
    ring, each two sides with a hook of 10 at its ends, and its plan."""
    eX, eY = c + fiY / 10 + diam / 20, c + fiX / 10 + diam / 20
    A = [(eX + 10, eY), (eX, eY), (eX, By - eY), (Bx - eX, By - eY), (Bx - eX, By - eY - 10)]
    Bm = [(eX, eY + 10), (eX, eY), (Bx - eX, eY), (Bx - eX, By - eY), (Bx - eX - 10, By - eY)]
    return eX, eY, A, Bm


def livelli_anello(Bx, By, Ax, Ay, Hc, Ht, c, diam, passo, fiX, fiY):
    """The hoop ring's levels above the bottom face, one set for both
    sections (the ring is one in plan, both halves at every level): the
    lowest on the bottom mesh's upper layer, its axis c + fiX + fiY + diam/2
    (the hoop's underside on that layer, which is where the mesh lies:
    strati); the highest with the hoop against the underside of the lower of
    the two sections' upper bars at their bends (the legs' top, sup[1]),
    the axes half a bar and half a hoop apart; between them n + 1 levels at
    equal steps, n = trunc(h / spacing) + 1 over h = highest - lowest, none
    twice. (Before: each section on its own upper bar, from d = diam/20 +
    0.05 over the bar's lower end, on the cover, across the lower layer, to
    d under its bend, the lowest drawn twice.)"""
    zE, zD = strati(c, fiX, fiY)
    _, supX = sezione_diretta(Bx, Ax, Hc, Ht, c, zD, fiY)
    _, supY = sezione_diretta(By, Ay, Hc, Ht, c, zE, fiX)
    basso = c + fiX / 10 + fiY / 10 + diam / 20
    alto = min(supX[1][1] - fiY / 20 - diam / 20, supY[1][1] - fiX / 20 - diam / 20)
    h = alto - basso
    n = int(h / passo) + 1
    return [alto - k * h / n for k in range(n + 1)]


def cerchianti(Bx, By, livelli, c, diam, fiX, fiY):
    """The ring's row: two halves a level."""
    # Before on the cover line, through the legs' axes: 10 + (Bx - 2c) +
    # (By - 2c) + 10.
    eX, eY, _, Bm = anello(Bx, By, c, diam, fiX, fiY)
    assert L(Bm) == round(10 + (Bx - 2 * eX) + (By - 2 * eY) + 10)
    return (diam, 2 * len(livelli), round(10 + (Bx - 2 * eX) + (By - 2 * eY) + 10))


def anelli_sezioni(Bx, By, xY, c, diam, fiX, fiY, livelli):
    """The ring's cross-sections in the sections, each level once on each
    leg: in X-X (from x = 0) eX inside the faces x = 0, Bx, in Y-Y (from xY)
    eY inside y = 0, By (anello)."""
    eX, eY, _, _ = anello(Bx, By, c, diam, fiX, fiY)
    return [(x, y, diam / 20) for y in livelli for x in (eX, Bx - eX, xY + eY, xY + By - eY)]


def posti_diretto(Bx, By, H, W, gx, gy, xY, n_righe, riprese=0.0):
    """Where a direct footing's sheet lays its parts, lying (A1 at 1:25
    for a 340 x 340 block, A0 before with the plans one over the other):
    the plans side by side over the sections, their bottom yP = H + W + gy
    + 170 (the sections' titles at H + W + 80 and the marks 40 under the
    lower plan between); the upper bars' plan from x = 0, the lower bars'
    from xI = Bx + 2 gx + 200, the tables from xT = xI + Bx + gx + 180,
    their top at yP + By; the ring's halves right of section Y-Y from xA =
    xY + max(By, Cy) + gy + 200, their top (title included, Cy + 30 over
    their origin) at H + W + 90, or 30 under the tables (materials 4 rows
    and the schedule 2 + n, 12 each and 10 under each table) and the
    starters' shapes (`riprese` their longest run) where they reach over
    it. A footing without a socket: the ring is drawn there."""
    Cx, Cy = Bx + 2 * gx, By + 2 * gy
    yP = H + W + gy + 170
    xI = Bx + 2 * gx + 200
    xT = xI + Bx + gx + 180
    fondo = yP + By - (4 * 12 + 10) - ((2 + n_righe) * 12 + 10)
    fondo = min(fondo, yP + By - riprese)
    xA = xY + max(By, Cy) + gy + 200
    cima = min(H + W + 90, fondo - 30) if xA + max(Bx, Cx) + 160 > xT else H + W + 90
    return {"yP": yP, "xI": xI, "xT": xT, "xA": xA, "yA": cima - Cy - 30}


def anello_foglio(Bx, By, c, diam, fiX, fiY, posti, massiccio):
    """Where the sheet draws the ring: its half A in the plans of the lower
    (from (xI, yP)) and upper bars (from (0, yP)), and its two halves in the
    schedule, A from (xA, yA), B from (xI, yP) in the lower plan and from
    (xA + 30, yA, 5 lower for a block) (posti_diretto)."""
    _, _, A, Bm = anello(Bx, By, c, diam, fiX, fiY)
    xI, yP, xA, yA = posti["xI"], posti["yP"], posti["xA"], posti["yA"]
    return [trasla(A, xI, yP), trasla(A, 0, yP), trasla(A, xA, yA), trasla(Bm, xI, yP),
            trasla(Bm, xA + 30, yA - 5 if massiccio else yA)]


def piramidale():
    Bx, By, Hc, Ht, Ax, Ay, c, P, e = 200.0, 180.0, 60.0, 30.0, 40.0, 40.0, 5.0, 40.0, 20.0
    zE, zD = strati(c, 14, 12)
    # Section X-X: the bars along x, of 12 (the bottom mesh's upper layer,
    # the top mesh's inner one); Y-Y those along y, of 14 (the outer layers).
    infX, supX = sezione_diretta(Bx, Ax, Hc, Ht, c, zD, 12)
    infY, supY = sezione_diretta(By, Ay, Hc, Ht, c, zE, 14)
    # Bent-up bar of X-X, column 20 to the right, its bottom run in the
    # layer of the bars along x: from the centred column's left edge
    # up-left, from the shifted column's right edge up-right.
    Q = ((Bx - P) / 2, zD)
    I, th = incrocio(Q, 3 * math.pi / 4, supX)
    F1 = polar(I, th, 2)
    F0 = polar(F1, math.atan2(Q[1] - I[1], Q[0] - I[0]), 10)
    F4 = (Q[0] + P + e, zD)
    I2, th2 = incrocio(F4, math.pi / 4, supX)
    F6 = polar(I2, th2 + math.pi, 2)
    F7 = polar(F6, math.pi - th2, 10)
    F = [F0, F1, I, Q, F4, I2, F6, F7]
    # The ring of 10 at 20: X-X's upper bar of 12 bends at 54.62 (the
    # lower), Y-Y's of 14 at 56.24; levels 53.52 / 38.38 / 23.24 / 8.10 in
    # both (before 55.69 / 38.98 / 22.26 / 5.55 in Y-Y, X-X apart).
    livelli = livelli_anello(Bx, By, Ax, Ay, Hc, Ht, c, 10, 20, 14, 12)
    righe = [cerchianti(Bx, By, livelli, c, 10, 14, 12), (12, 2, L(supX)), (14, 2, L(supY)), (12, 2 + 5, L(infX)),
             (14, 2 + 6, L(infY)), (14, 2, L(F))]
    # The column in plan: (Bx - P)/2 + e from the base's left edge.
    # Section Y-Y from xY = max(Bx, Cx) + 100 + max(By, Cy)/2, the pad 220 x 200.
    xY = 220 + 100 + 200 / 2
    H = Hc + Ht
    mesh = strati_foglio(Bx, By, H, xY, infX, infY, zE, zD, 14, 12, 8, 7)
    # The upper bars and the bent-up one, in the sections and 3 H (6 H;
    # at 5 H it met the lower bar's shape 4 H below) below the base in the
    # schedule; the upper bars cut in the other
    # section on their axes, 2 a side spread over the top face (40 wide,
    # from (B - 40)/2).
    mesh["polilinee"] += [supX, trasla(supY, xY, 0), trasla(supX, 0, -3 * H), trasla(supY, xY, -3 * H), F,
                            trasla(F, 0, -6 * H)]
    mesh["cerchi"] += [((Bx - Ax) / 2 + i * Ax / 3, H - zE, 14 / 20) for i in (1, 2)]
    mesh["cerchi"] += [(xY + (By - Ay) / 2 + i * Ay / 3, H - zD, 12 / 20) for i in (1, 2)]
    # The hoop ring of 10 inside the legs (eX = 5 + 1.2 + 0.5 = 6.7, eY =
    # 5 + 1.4 + 0.5 = 6.9): 10 + 186.6 + 166.2 + 10 = 373 (before 360).
    # The pad 10 wider than the base each way: gx = gy = 10; yP = 90 + 10
    # + 170 = 270, xI = 200 + 20 + 200 = 420, xT = 420 + 200 + 10 + 180 =
    # 810, xA = 420 + 200 + 10 + 200 = 830; the tables down to 270 + 180 -
    # 58 - 106 = 286, so the ring's top stays at 90 + 90 = 180: yA = 180 -
    # 200 - 30 = -50.
    posti = posti_diretto(Bx, By, H, 0.0, 10.0, 10.0, xY, len(righe))
    assert (posti["yP"], posti["xI"], posti["xT"], posti["xA"], posti["yA"]) == (270, 420, 810, 830, -50)
    mesh["cerchianti"] = anello_foglio(Bx, By, c, 10, 14, 12, posti, False)
    mesh["anelli"] = anelli_sezioni(Bx, By, xY, c, 10, 14, 12, livelli)
    # The column in the upper bars' plan (from x = 0) and in the lower
    # bars' (from xI).
    x0 = (Bx - P) / 2 + e
    return {"colonna": [x0, x0 + P, posti["xI"] + x0, posti["xI"] + x0 + P],
            "magrone": [-10.0, -10.0, 210.0, 0.0], "righe": righe, "strati": mesh}


def massiccio():
    B, Hc, c, P = 300.0, 80.0, 5.0, 30.0
    zE, zD = strati(c, 14, 14)
    infD, sup = sezione_diretta(B, 0.0, Hc, 0.0, c, zD, 14)
    inf, _ = sezione_diretta(B, 0.0, Hc, 0.0, c, zE, 14)
    # Bent-up bar, centred column, its bottom run in the layer of the bars
    # along x: the ray from (135, zD) at 135 degrees meets the upper bar's
    # run (a block has no upper bars: the line they would take) and runs on
    # 20 along it.
    Q = ((B - P) / 2, zD)
    I, _ = incrocio(Q, 3 * math.pi / 4, sup)
    E = (I[0] - 20, I[1])
    F = [E, I, Q, (Q[0] + P, zD), (B - I[0], I[1]), (B - E[0], E[1])]
    # The ring of 10 at 20 under the upper bar of X-X (14 at 7.1 under the
    # top, 72.9; Y-Y's at 74.3): 71.70 / 55.85 / 40.00 / 24.15 / 8.30 (before
    # 73.75 / 56.70 / 39.65 / 22.60 / 5.55).
    livelli = livelli_anello(B, B, 0.0, 0.0, Hc, 0.0, c, 10, 20, 14, 14)
    righe = [cerchianti(B, B, livelli, c, 10, 14, 14), (14, 12, L(infD)), (14, 12, L(inf)), (12, 2, L(F))]
    # No upper bars: their row of shapes (3 H under the base) is left out,
    # the lower bars' shapes 3 H under it (4 H before, an empty row of 80
    # over them), the bent-up bar's 5 H.
    mesh = strati_foglio(B, B, Hc, B + 100 + B / 2, infD, inf, zE, zD, 14, 14, 12, 12, riga=3)
    mesh["polilinee"] += [F, trasla(F, 0, -5 * Hc)]
    # The hoop ring of 10 inside the legs of 14 (e = 5 + 1.4 + 0.5 = 6.9
    # from every face): 10 + 2 x 286.2 + 10 = 592 (before 600).
    # No pad: yP = 80 + 170 = 250, xI = 500, xT = 980, xA = 550 + 300 +
    # 200 = 1050; the tables down to 250 + 300 - 58 - 82 = 410: yA = 80 +
    # 90 - 300 - 30 = -160.
    posti = posti_diretto(B, B, Hc, 0.0, 0.0, 0.0, B + 100 + B / 2, len(righe))
    assert (posti["yP"], posti["xI"], posti["xT"], posti["xA"], posti["yA"]) == (250, 500, 980, 1050, -160)
    mesh["cerchianti"] = anello_foglio(B, B, c, 10, 14, 14, posti, True)
    mesh["anelli"] = anelli_sezioni(B, B, B + 100 + B / 2, c, 10, 14, 14, livelli)
    return {"righe": righe, "strati": mesh}


def trasla(p, dx, dy):
    return [(x + dx, y + dy) for x, y in p]


def strati_foglio(Bx, By, H, xY, infX, infY, zE, zD, fiX, fiY, nE, nD, riga=4):
    """Where the sheet draws the bottom mesh: the lower bars in section X-X
    (from x = 0) and Y-Y (from xY), their shapes in the schedule `riga` H
    below the base (4, under the upper bars' row at 3), and the cut bars of
    the other layer on their axes, spread over the side at B/(n + 1)."""
    pol = [trasla(infX, 0, 0), trasla(infY, xY, 0), trasla(infX, 0, -riga * H), trasla(infY, xY, -riga * H)]
    cer = [(i * Bx / (nE + 1), zE, fiX / 20) for i in range(1, nE + 1)]
    cer += [(xY + i * By / (nD + 1), zD, fiY / 20) for i in range(1, nD + 1)]
    return {"polilinee": pol, "cerchi": cer}


def box_testi(msp, filtro):
    """The texts whose string passes `filtro`, each with its box as ezdxf
    lays its glyphs out (the descender included)."""
    from ezdxf import disassemble
    out = []
    for e in msp.query("TEXT"):
        if not filtro(e.dxf.text):
            continue
        v = list(disassemble.make_primitive(e).vertices())
        if v:
            out.append((e.dxf.text, e.dxf.height, (min(p.x for p in v), min(p.y for p in v),
                                                   max(p.x for p in v), max(p.y for p in v))))
    return out


def taglia(a, b, box):
    """Whether the segment a-b enters the rectangle box (Liang-Barsky)."""
    x0, y0, x1, y1 = box
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if abs(p) < 1e-12:
            if q < 0:
                return False
        else:
            t = q / p
            if p < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
    return t0 < t1


def segni_sui_richiami(msp):
    """The position marks ("Pos ...", "Riprese pilastro") that a leader line
    (QUOTE) runs into: each mark's box drawn in by a quarter of its height
    (the descender under the letters, the side bearings), so that the tail
    a mark stands on, along its foot, does not count. One line a fault."""
    segni = box_testi(msp, lambda t: t.startswith(("Pos ", "POS ")) or t == "Riprese pilastro")
    linee = [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)) for e in msp.query("LINE[layer=='QUOTE']")]
    errori = []
    for t, h, (x0, y0, x1, y1) in segni:
        m = 0.25 * h
        b = (x0 + m, y0 + m, x1 - m, y1 - m)
        for a, c in linee:
            if taglia(a, c, b):
                errori.append(f"segno \"{t}\" a ({x0:.2f}, {y0:.2f}) sul richiamo "
                              f"({a[0]:.2f}, {a[1]:.2f})-({c[0]:.2f}, {c[1]:.2f})")
    return errori


def controlla_strati(caso, file):
    """Reads the sheet back with ezdxf: every bar of strati_foglio (of a cap
    on one pile: its vertical stirrups) on PLINTO_FERRI where it is worked
    out here, with the lengths of the schedule rows; the hoops where the
    case lists them (the ring's cross-sections of a direct footing, each
    once); on every sheet (case "-": that alone) no position mark under a
    leader line."""
    import ezdxf
    msp = ezdxf.readfile(file).modelspace()
    errori = 0
    for riga in segni_sui_richiami(msp):
        print(riga)
        errori += 1
    if caso == "-":
        print("ok" if errori == 0 else f"errori {errori}")
        return errori == 0
    atteso = {"piramidale": piramidale, "massiccio": massiccio, "unpalo": unpalo, "duepali": duepali,
              "duepali_bicchiere": lambda: duepali(True)}[caso]()["strati"]
    pol = [[(v[0], v[1]) for v in e.get_points("xy")] for e in msp.query("LWPOLYLINE[layer=='PLINTO_FERRI']")]
    cer = [(e.dxf.center.x, e.dxf.center.y, e.dxf.radius) for e in msp.query("CIRCLE[layer=='PLINTO_FERRI']")]
    vicini = lambda a, b: len(a) == len(b) and all(abs(x - y) < 1e-3 for x, y in zip(a, b))
    for p in atteso["polilinee"]:
        if not any(len(q) == len(p) and all(vicini(a, b) for a, b in zip(p, q)) for q in pol):
            print("ferro inferiore non trovato:", [(round(x, 3), round(y, 3)) for x, y in p])
            errori += 1
    for c in atteso["cerchi"]:
        if not any(vicini(c, q) for q in cer):
            print("sezione di ferro non trovata:", tuple(round(x, 3) for x in c))
            errori += 1
    # The hoops, where the case lists them: polylines (two-point ones are
    # the plan's lines of a cap's vertical stirrups, drawn as lines).
    cerch = [[(v[0], v[1]) for v in e.get_points("xy")]
             for e in msp.query("LWPOLYLINE[layer=='PLINTO_FERRI_CERCH']")]
    cerch += [[(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
              for e in msp.query("LINE[layer=='PLINTO_FERRI_CERCH']")]
    for p in atteso.get("cerchianti", []):
        if not any(len(q) == len(p) and all(vicini(a, b) for a, b in zip(p, q)) for q in cerch):
            print("cerchiante non trovato:", [(round(x, 3), round(y, 3)) for x, y in p])
            errori += 1
    if "anelli" in atteso:
        anelli = [(e.dxf.center.x, e.dxf.center.y, e.dxf.radius)
                  for e in msp.query("CIRCLE[layer=='PLINTO_FERRI_CERCH']")]
        for c in atteso["anelli"]:
            n = sum(1 for q in anelli if vicini(c, q))
            if n != 1:
                print(f"sezione del cerchiante a ({c[0]:.3f}, {c[1]:.3f}) disegnata {n} volte")
                errori += 1
        if len(anelli) != len(atteso["anelli"]):
            print(f"sezioni dei cerchianti: {len(anelli)}, attese {len(atteso['anelli'])}")
            errori += 1
    taglio = [[(v[0], v[1]) for v in e.get_points("xy")]
              for e in msp.query("LWPOLYLINE[layer=='PLINTO_FERRI_TAGLIO']")]
    for p in atteso.get("taglio", []):
        if not any(len(q) == len(p) and all(vicini(a, b) for a, b in zip(p, q)) for q in taglio):
            print("staffa di sospensione non trovata:", [(round(x, 3), round(y, 3)) for x, y in p])
            errori += 1
    print("ok" if errori == 0 else f"errori {errori}")
    return errori == 0


def controlla_bordi(file):
    """Reads the sheet back with ezdxf: the mark "Riprese pilastro" (at
    least one) clear of every outline of the plinth, its sections and its
    pad (PLINTO_BORDI: each entity's bounding box, so never across an
    outline nor inside one)."""
    import ezdxf
    msp = ezdxf.readfile(file).modelspace()
    segni = box_testi(msp, lambda t: t == "Riprese pilastro")
    bordi = []
    for e in msp.query("*[layer=='PLINTO_BORDI']"):
        if e.dxftype() == "LWPOLYLINE":
            p = [(v[0], v[1]) for v in e.get_points("xy")]
        elif e.dxftype() == "LINE":
            p = [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
        else:
            continue
        bordi.append((min(x for x, _ in p), min(y for _, y in p), max(x for x, _ in p), max(y for _, y in p)))
    errori = 0 if segni else 1
    if not segni:
        print("nessun segno \"Riprese pilastro\"")
    for t, h, (x0, y0, x1, y1) in segni:
        for b in bordi:
            if x0 < b[2] and b[0] < x1 and y0 < b[3] and b[1] < y1:
                print(f"\"{t}\" a ({x0:.2f}, {y0:.2f})-({x1:.2f}, {y1:.2f}) sul contorno "
                      f"({b[0]:.2f}, {b[1]:.2f})-({b[2]:.2f}, {b[3]:.2f})")
                errori += 1
    print("ok" if errori == 0 else f"errori {errori}")
    return errori == 0


def quadrato(centrale):
    R, Rp, Ra, c = 25.0, 25.0, 106, 5.0
    H, col = (80.0, 30.0) if centrale else (50.0, 40.0)
    nC, nDx, fi, nE, nF, nSag = 2, 3, 16, 2, 0 if centrale else 2, 3
    e = R + Rp
    Lt = math.sqrt(2) * Ra + 2 * e
    h = H - 2 * c
    A40 = 4 * fi
    k = math.sqrt(2) / 2
    # The piles where the check put them: at round(Ra cos 45) each way.
    m = round(Ra * k)
    pali = ([[Lt / 2, Lt / 2]] if centrale else []) + [[Lt / 2 + sx * m, Lt / 2 + sy * m]
                                                        for sx, sy in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
    # Diagonal bars: from the cover line at the 45-degree line through the
    # pile circle's point (e - Rp k, L - e - Rp k) to its mirror about the
    # diagonal (the pile edge start needs sqrt2 (e - c) >= 40 diameters: 63.6 < 64 here).
    assert math.sqrt(2) * (e - c) < A40
    P1 = (e - Rp * k, Lt - e - Rp * k)
    s1 = (c, P1[1] + (P1[0] - c))
    lenC = math.dist(s1, (s1[1], s1[0]))
    n = nC + nDx
    C = [(0, -120), (0, -100), (lenC, -100), (lenC, -120)]
    righe = [(fi, 2 * nC, L(C)), (fi, 2 * n, L(C))]
    # Pile-tie bars: e - c = 45 < 64, from cover to cover.
    if nF:
        lenF = Lt - 2 * c
        righe.append((fi, 4 * nF, L([(0, -20), (0, 0), (lenF, 0), (lenF, -20)])))
    # Shaped shear bar in the section along the diagonal.
    dcol = math.sqrt(2) * col
    Sb = (lenC / 2 - dcol / 2, c)
    T = (Sb[0] - h, H - c)          # the 45-degree leg reaches the top cover line
    assert T[0] - c > 20
    mir = lambda p: (lenC - p[0], p[1])
    E1 = [(T[0] - 20, T[1]), T, Sb, mir(Sb), mir(T), mir((T[0] - 20, T[1]))]
    righe.append((fi, 2 * nE, L(E1)))
    b, g, j = Sb, Sb[0] - R - 2 * Rp, 1
    while g > h and j < nSag:
        U = [(b[0] - 2 * h - 20, b[1] + h), (b[0] - 2 * h, b[1] + h), (b[0] - h, b[1])]
        U += [mir(U[2]), mir(U[1]), mir(U[0])]
        b, g = U[2], U[2][0] - R - 2 * Rp
        if U[0][0] > c:
            righe.append((fi, 2 * nE, L(U)))
            j += 1
    # Ties of 8: 2Rp wide, h high, the closing leg 2Rp - c along the bottom.
    rho = max(math.hypot(col, col) / 2, Rp if centrale else 0)
    Rr = round(Rp + Ra)
    passo = Rr // (round((Rp + Ra) / 25) + 1)
    nI = math.ceil((Ra + Rp - rho) / passo)
    I = [(0, c), (2 * Rp, c), (2 * Rp, H - c), (0, H - c), (0, 2 * c), (2 * Rp - c, 2 * c)]
    righe.append((8, 4 * nI, L(I)))
    # Hoop ring: two halves of two sides L - 2c with hooks of 10, 4 bars.
    righe.append((12, 4, round(2 * (Lt - 2 * c) + 20)))
    if centrale:
        nm = int((Lt - 2 * c) / 20)
        righe.append((8, 4 * nm, L([(0, 0), (40, 0), (40, h), (0, h)])))
    else:
        a = Lt - 2 * c
        righe.append((12, 12, L([(20, h), (0, h), (0, 0), (a, 0), (a, h), (a - 20, h)])))
        righe.append((12, 12, L([(0, -20), (0, 0), (a, 0), (a, -20)])))
    r = {"lato": Lt, "pali": pali, "palo_r": Rp, "righe": righe, "nI": nI, "ndiag": n, "nF": nF}
    if centrale:
        r["nm"] = nm
    return r


def rientra(h, d):
    """The convex counter-clockwise outline with every side moved in by d."""
    n = len(h)
    o = []
    for i in range(n):
        a, b, c = h[i - 1], h[i], h[(i + 1) % n]
        # the two moved sides' lines: points q with (q - a).n1 = d and (q - b).n2 = d
        def nor(p, q):
            l = math.dist(p, q)
            return (-(q[1] - p[1]) / l, (q[0] - p[0]) / l)
        n1, n2 = nor(a, b), nor(b, c)
        # solve q.n1 = a.n1 + d, q.n2 = b.n2 + d
        r1 = a[0] * n1[0] + a[1] * n1[1] + d
        r2 = b[0] * n2[0] + b[1] * n2[1] + d
        det = n1[0] * n2[1] - n1[1] * n2[0]
        o.append(((r1 * n2[1] - n1[1] * r2) / det, (n1[0] * r2 - r1 * n2[0]) / det))
    return o


def incroci(p, q, z):
    """Crossings of the segment p-q with the closed outline z, side by side."""
    r = []
    for k in range(len(z)):
        a, b = z[k], z[(k + 1) % len(z)]
        d1 = (q[0] - p[0], q[1] - p[1])
        d2 = (b[0] - a[0], b[1] - a[1])
        den = d1[0] * d2[1] - d1[1] * d2[0]
        if abs(den) < 1e-12:
            continue
        t = ((a[0] - p[0]) * d2[1] - (a[1] - p[1]) * d2[0]) / den
        u = ((a[0] - p[0]) * d1[1] - (a[1] - p[1]) * d1[0]) / den
        if -1e-9 <= t <= 1 + 1e-9 and -1e-9 <= u <= 1 + 1e-9:
            x = (p[0] + t * d1[0], p[1] + t * d1[1])
            if not r or math.dist(r[-1], x) > 1e-3:
                r.append(x)
    return r


def triangolo(centrale):
    R, Rp, Ra, H, c, col = 20.0, 20.0, 104, 70.0, 5.0, 40.0
    fi, nC, nDx, nE, fiE = 14, 2, 2, 2, 14
    a = R + Rp
    s = 2 * Ra * math.cos(math.pi / 6)
    T = 2 * math.sqrt(3) * a + s
    Ht = T * math.sqrt(3) / 2
    g = a / math.cos(math.pi / 6)
    h = H - 2 * c
    c60, s60 = 0.5, math.sqrt(3) / 2
    hx = [(g, 0), (T - g, 0), (T - g * c60, g * s60), (T / 2 + g / 2, Ht - g * s60), (T / 2 - g / 2, Ht - g * s60),
          (g * c60, g * s60)]
    o = rientra(hx, round(c))
    C = (T / 2, Ht / 3)
    m30, m52 = round(Ra * math.cos(math.pi / 6)), round(Ra / 2)
    pali = ([list(C)] if centrale else []) + [[C[0], C[1] + Ra], [C[0] + m30, C[1] - m52], [C[0] - m30, C[1] - m52]]
    # Side bars: from the first pile's inner tangent point back along the
    # left side to the hoop line, then along the side to the hoop line.
    u = (c60, s60)
    nn = (s60, -0.5)
    P1 = (math.sqrt(3) * a, a)
    aO = (P1[0] + Rp * nn[0], P1[1] + Rp * nn[1])
    assert R + Rp - c < 4 * fi
    a3 = incroci(aO, (aO[0] - 1e4 * u[0], aO[1] - 1e4 * u[1]), o)[0]
    y = incroci(a3, (a3[0] + 1e4 * u[0], a3[1] + 1e4 * u[1]), o)
    fine = y[1] if len(y) >= 2 and abs(y[0][0] - a3[0]) < 1 else y[0]
    Lb = math.dist(a3, fine)
    nb = nC + nDx
    C_ = [(0, -20), (0, 0), (Lb, 0), (Lb, -20)]
    righe = [(fi, 3 * nC, L(C_)), (fi, 3 * nb, L(C_))]
    # Connecting bars of the central pile: from the pile's edge up to the
    # hoop line towards the top pile (3 groups).
    nH = 3 if centrale else 0
    Lh = 0
    if nH:
        V0 = (C[0] - Rp, C[1] - Rp)
        V1 = incroci(V0, (C[0] - Rp, Ht - 2 * a + Rp), o)
        V1 = V1[0] if V1 else (C[0] - Rp, Ht - 2 * a + Rp)
        Lh = math.dist(V0, V1)
        righe.append((fi, 3 * nH, L([(0, 10), (0, 0), (Lh, 0), (Lh, 10)])))
    # Shaped shear bar in the section along the side (hoop line from c to Lb - c).
    e = math.sqrt(2) * col
    PL = (Lb / 2 - e / 2, c)
    G = (PL[0] - h, H - c)
    assert G[0] - c > 20
    mir = lambda p: (Lb - p[0], p[1])
    E = [(G[0] - 20, G[1]), G, PL, mir(PL), mir(G), mir((G[0] - 20, G[1]))]
    righe.append((fiE, 3 * nE, L(E)))
    # Hoop A: three pieces along the hoop line, each round a cut corner.
    A = [(o[5][0] + 10, o[5][1] - 20 * s60), o[5], o[4], o[3], (o[3][0] + 10, o[3][1] - 20 * s60)]
    righe.append((12, 6, L(A)))
    if centrale:
        nm = int((T - g) / 20)
        righe.append((8, 4 * nm, L([(0, 0), (40, 0), (40, h), (0, h)])))
    else:
        Q = incroci((0, 0), (1e4 * math.cos(math.pi / 6), 1e4 * 0.5), o)
        l56 = abs(T - 2 * Q[0][0])
        l78 = o[3][1] - c
        ls = []
        for f in (a + R, a + R + Rp):
            U = incroci((f / math.tan(math.pi / 3), f), (f / s60, 0), o)
            ls.append(math.dist(U[0], U[1]))
        for l, piatto in ((ls[0], False), (ls[1], False), (l56, True), (l78, False)):
            righe.append((12, 3, L([(0, -20), (0, 0), (l, 0), (l, -20)])))
            righe.append((12, 3, L([(0, 20), (0, 0), (l, 0), (l, 20)]) if piatto else
                          L([(20, h), (0, h), (0, 0), (l, 0), (l, h), (l - 20, h)])))
    r = {"lato": T, "hx": [list(p) for p in hx], "pali": pali, "palo_r": Rp, "righe": righe, "nb": nb}
    if centrale:
        r["nm"] = nm
    return r


def poligono(N, centrale):
    R, Rp, Ra, H, c, col = 20.0, 20.0, 150, 70.0, 5.0, 40.0
    fi, nC, nDx, nE = 14, 2, 2, 2
    gr = math.pi / 180
    b = (54 if N == 5 else 60) * gr
    th = (36 if N == 5 else 60) * gr
    d = R + Rp
    Lt = 2 * (Ra * math.cos(b) + d / math.tan(b))
    # The regular polygon from its lower left corner, counter-clockwise.
    Pv = [(0.0, 0.0)]
    for k in range(N - 1):
        a = k * 2 * math.pi / N
        Pv.append((Pv[-1][0] + Lt * math.cos(a), Pv[-1][1] + Lt * math.sin(a)))
    T = max(p[1] for p in Pv)
    O = (Lt / 2, (Lt / 2) / math.tan(math.pi / N))
    Hh = rientra(Pv, round(c))
    Cp = rientra(Pv, round(d))
    u = (math.cos(th), math.sin(th))
    v = (math.sin(th), -math.cos(th))
    A40 = 4 * fi

    def dietro(p):
        return incroci(p, (p[0] - 1e4 * u[0], p[1] - 1e4 * u[1]), Hh)[0]

    A1 = (Cp[0][0] + Rp * v[0], Cp[0][1] + Rp * v[1])
    X1 = dietro(A1)
    ext = math.dist(A1, X1)
    if N == 5:
        A2 = (Cp[0][0] - Rp * v[0], Cp[0][1] - Rp * v[1])
        X2 = dietro(A2)
        if ext > math.dist(A2, X2):
            ext = math.dist(A2, X2)
            X1 = (X2[0] + 2 * Rp * v[0], X2[1] + 2 * Rp * v[1])
    if ext > A40:
        ext = A40
        X1 = (A1[0] - A40 * u[0], A1[1] - A40 * u[1])
    CF = Cp[2 if N == 5 else 3]
    E1 = (CF[0] + Rp * v[0] + ext * u[0], CF[1] + Rp * v[1] + ext * u[1])
    lenB = math.dist(X1, E1)
    B = 5 if N == 5 else 3
    h = H - 2 * c
    # Shaped bar: up at 45 degrees from under the column's edge to the top cover.
    w = math.sqrt(2) * col
    F = (lenB / 2 - w / 2, c)
    Q = (F[0] - h, H - c)
    assert Q[0] - c > 20
    E = [(Q[0] - 20, Q[1]), Q, F, (lenB - F[0], c), (lenB - Q[0], Q[1]), (lenB - Q[0] + 20, Q[1])]
    n = nC + nDx
    Cb = [(0, -20), (0, 0), (lenB, 0), (lenB, -20)]
    righe = [(fi, B * nE, L(E)), (fi, B * nC, L(Cb)), (fi, B * n, L(Cb))]
    # Hoop: the half from 20 short of the base's middle round the right.
    mb = Hh[0][0] + abs(Hh[1][0] - Hh[0][0]) / 2
    if N == 5:
        fine = (Hh[3][0] - 20 * math.sin(54 * gr), Hh[3][1] - 20 * math.cos(54 * gr))
    else:
        mt = Hh[4][0] + abs(Hh[3][0] - Hh[4][0]) / 2
        fine = (mt - 20, Hh[3][1])
    righe.append((12, 4, L([(mb - 20, Hh[0][1]), Hh[1], Hh[2], Hh[3], fine])))
    # The piles where the check puts them, from the centre.
    if N == 5:
        ang = [1.5 * math.pi + k * 2 * math.pi / 5 for k in range(5)]
    else:
        ang = [4 * math.pi / 3 + k * math.pi / 3 for k in range(6)]
    pali = ([list(O)] if centrale else []) + [[O[0] + round(Ra * math.cos(a)), O[1] - round(Ra * math.sin(a))]
                                              for a in ang]
    r = {"pv": [list(p) for p in Pv], "pali": pali, "palo_r": Rp, "righe": righe, "bande": B * n}
    if centrale:
        W = Pv[2][0] - Pv[5 if N == 6 else 4][0]
        nm = int(W / 20)
        righe.append((8, 4 * nm, L([(0, 0), (40, 0), (40, h), (0, h)])))
    return r


LIVELLI = {"QUOTE": 6, "PLINTO_BORDI": 7, "PLINTO_PILASTRO": 7, "PLINTO_FERRI": 5, "PLINTO_FERRI_SUPP": 140,
           "PLINTO_FERRI_CERCH": 1, "PLINTO_FERRI_FLESS": 7, "PLINTO_FERRI_TAGLIO": 3, "PLINTO_PALO": 7,
           "PLINTO_RETE_ELETTRO": 3, "PLINTO_BICCHIERE": 7, "PLINTO_FERRI_ORIZ_BIC": 1,
           "PLINTO_FERRI_VERT_BIC": 5, "PLINTO_LEGENDA": 30}


def livelli_bicchiere(tipo, ecc, n, nb, H, c, fiori, s, lato, S, fiver):
    """Stirrup levels of a socket section: wall type 1 from the top level
    H - c - 0.5 - fiori/20 down by (H/4 - c)/(n - 1), n + 1 levels (n with
    the stirrups on the inner faces too), then every s while above 0 when s
    is below 0.75 H; wall type 2 n top levels, nb bottom ones from c by
    (H/4 - c)/(nb - 1), then trunc(0.5 H/s) - 1 more from the last top one
    when s is below 0.5 H. Each face's copy: outer faces at x and lato - x,
    inner ones at S - x and lato - S + x."""
    u = H - c - 0.5 - fiori / 20
    v = (H / 4 - c) / (n - 1) if n > 1 else 0
    if tipo == 1:
        y = [u - k * v for k in range(1 if n <= 1 else (n + 1 if ecc == 0 else n))]
        if s < 0.75 * H:
            q = y[-1] - s
            while q > 0:
                y.append(q)
                q -= s
    else:
        y = [u - k * v for k in range(max(n, 1))]
        ultimo = y[-1]
        y += [c] if nb == 1 else [c + k * (H / 4 - c) / (nb - 1) for k in range(nb)]
        if s < 0.5 * H:
            y += [ultimo - k * s for k in range(1, int(0.5 * H / s))]
    x = c + 0.5 + fiori / 20 - fiver / 20
    xs = [x, lato - x] + ([S - x, lato - S + x] if ecc == 1 else [])
    return [(a, b) for a in xs for b in y]


# The cases of the socket levels: wall type, eccentricity, top and bottom
# stirrups, then H 60, cover 3, stirrups of 8, spacing 50 (or 20), side 60,
# walls 10, vertical bars of 12.
CASI_LIVELLI = [(1, 0, 3, 0, 50), (1, 1, 3, 0, 50), (2, 0, 2, 2, 50), (1, 0, 2, 0, 20), (2, 0, 2, 2, 12)]


def a1_cm():
    """The room an A1 sheet gives a plinth drawing at the plinth sheets'
    scale (1:25, the drawing preferences' default), lying and standing, cm
    of the plinth: ISO 216 A1 is 841 x 594 mm; the sheet keeps 10 mm
    margins on each side and its title band (12 + 2 mm) at the foot:
    lying 821 x 560 mm, standing 574 x 807 mm; 1 mm of paper is 2.5 cm of
    the plinth at 1:25 (25 mm / 10)."""
    a, b, m, banda, scala = 841.0, 594.0, 10.0, 12.0 + 2.0, 25
    cm = scala / 10.0
    lying = ((a - 2 * m) * cm, (b - 2 * m - banda) * cm)
    standing = ((b - 2 * m) * cm, (a - 2 * m - banda) * cm)
    assert lying == (2052.5, 1400.0) and standing == (1435.0, 2017.5)
    return lying + standing


def valori():
    print("a1.cm " + " ".join(str(x) for x in a1_cm()))
    # A bar's mark ("4Ø12 L=341", "Pos A") at least 2.5 mm high on paper
    # (ISO 3098's size for marks): 2.5 x 25 / 10 = 6.25 cm of the plinth
    # at 1:25.
    print(f"marca.cm {2.5 * 25 / 10}")
    for j, (tipo, ecc, n, nb, s) in enumerate(CASI_LIVELLI):
        p = livelli_bicchiere(tipo, ecc, n, nb, 60, 3, 8, s, 60, 10, 12)
        print(f"livelli.{j} " + " ".join(f"{a:.6f} {b:.6f}" for a, b in p))
    casi = {"unpalo": unpalo(), "bicchiere": bicchiere(), "bicchiere_cop4": bicchiere(4.0), "duepali": duepali(), "duepali_bicchiere": duepali(True),
            "piramidale": piramidale(), "massiccio": massiccio(),
            "quadrato": quadrato(False), "quadrato_centrale": quadrato(True),
            "triangolo": triangolo(False), "triangolo_centrale": triangolo(True),
            "pentagono": poligono(5, False), "esagono_centrale": poligono(6, True),
            # The block with the socket of "bicchiere" and no bent-up bars:
            # every socket stirrup counted, the socket 80 deep.
            "massiccio_bicchiere": {"righe": massiccio()["righe"][:3],
                                    "righe_bicchiere": righe_bicchiere(80.0, 5.0, False)[0]}}
    for nome, c in casi.items():
        for k, v in c.items():
            if k == "strati":
                continue
            if k.startswith("righe"):
                for j, (d, n, l) in enumerate(v):
                    print(f"{nome}.{k}.{j} {d} {n} {l}")
                for d, t in sorted(totali(v).items()):
                    print(f"{nome}.{k}.totale.{d} {t}")
            elif isinstance(v, list):
                print(f"{nome}.{k} " + " ".join(str(x) for x in (sum(v, []) if isinstance(v[0], list) else v)))
            else:
                print(f"{nome}.{k} {v}")
        tutte = c.get("righe", []) + c.get("righe_bicchiere", [])
        for d, t in sorted(totali(tutte).items()):
            print(f"{nome}.distinta.{d} {t}")
    # A schedule row of 4 bars of 12 and 250: weight per metre and total.
    print(f"riga.peso {peso(12):.2f}")
    print(f"riga.pesotot {peso(12) * 2.5 * 4:.2f}")
    # Round weights keep their two decimals on the sheet.
    for fi, L, n in ((18, 100, 1), (10, 811, 1), (20, 300, 3)):
        print(f"riga{fi}.peso {peso(fi):.2f}")
        print(f"riga{fi}.pesotot {peso(fi) * L / 100 * n:.2f}")


def dxf(caso):
    atteso = {"layers": {k: {"colore": v} for k, v in LIVELLI.items()},
              "stili_quota": {"DimBrivonPlinti": {"dimtxt": 8.0, "dimasz": 2.0}}}
    if caso == "unpalo":
        u = unpalo()
        atteso["cerchi"] = [{"layer": "PLINTO_PALO", "centro": [u["palo_x"], u["palo_y"]], "raggio": u["palo_r"]}]
    elif caso in ("quadrato", "quadrato_centrale", "triangolo", "triangolo_centrale", "pentagono",
                  "esagono_centrale"):
        q = {"quadrato": lambda: quadrato(False), "quadrato_centrale": lambda: quadrato(True),
             "triangolo": lambda: triangolo(False), "triangolo_centrale": lambda: triangolo(True),
             "pentagono": lambda: poligono(5, False), "esagono_centrale": lambda: poligono(6, True)}[caso]()
        atteso["cerchi"] = [{"layer": "PLINTO_PALO", "centro": p, "raggio": q["palo_r"]} for p in q["pali"]]
    elif caso == "duepali":
        d = duepali()
        atteso["cerchi"] = [{"layer": "PLINTO_PALO", "centro": p, "raggio": d["palo_r"]} for p in d["pali"]]
    print(json.dumps(atteso))


if __name__ == "__main__":
    if sys.argv[1] == "valori":
        valori()
    elif sys.argv[1] == "strati":
        sys.exit(0 if controlla_strati(sys.argv[2], sys.argv[3]) else 1)
    elif sys.argv[1] == "bordi":
        sys.exit(0 if controlla_bordi(sys.argv[2]) else 1)
    else:
        dxf(sys.argv[2])
