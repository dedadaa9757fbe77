#!/usr/bin/env python3
"""Hand figures of the beam-column joint check in high ductility under the
Eurocodes (tests/checks/test_nodi_verifica.cpp, NodiVerifica.AltaDuttilitaEurocodici;
tests/drawings/test_pilastrate.cpp, Pilastrate.StaffeDelNodoAltaDuttilita).

EN 1998-1:2004:
- 5.5.2.3(2), (5.22), (5.23): Vjhd = gRd (As1 + As2) fyd - Vc for an interior
  joint, gRd As1 fyd - Vc for an exterior one, gRd = 1.2. The bars' yield
  force As fyd is the beam's end resisting moment over the lever 0.9 d (as the
  program takes it); interior: the larger of the two sway senses; exterior:
  the larger layer of the single beam.
- 5.5.3.3(2) a), (5.33): Vjhd <= eta fcd sqrt(1 - nud/eta) bj hjc,
  eta = 0.6 (1 - fck/250) (fck in MPa), nud of the column above (its greatest
  compression); b): an exterior joint 80 % of it. bj (5.34): min(bc, bw + hc/2)
  when bc > bw, else min(bw, bc + hc/2); hjc = hc - 2 cover to the bars' axis.
- 5.5.3.3(3), (5.35): Ash fywd/(bj hjw) >= [Vjhd/(bj hjc)]^2/(fctd + nud fcd) - fctd,
  hoops of at least 6 mm, hjw = h - 2 c of the deepest beam.
- 5.5.3.3(4), (5.36), (5.37): as an alternative, Ash fywd >= gRd (As1 + As2) fyd
  (1 - 0.8 nud) interior, gRd As2 fyd (1 - 0.8 nud) exterior (As2 the bottom
  bars). Either suffices: the smaller demand is designed. nud of the hoops is
  the least compression of the column above (on the safe side for both).
- 5.5.3.3: whatever the demand, at least one of the column's intermediate
  bars (between corner bars) on each side of the joint, for its integrity.
  A side is the half of the column toward -Y, +Y (its faces parallel to X)
  or -X, +X (faces parallel to Y), split at the middle of the bars' extent;
  any face of that half may carry the bar (a tee's web face serves its
  side); a circle's intermediate bars go by their own place.
  (The clause's paragraph number is not quoted here.)
- 5.5.3.3, (5.38): Asv,i >= (2/3) Ash hjc/hjw, Ash the required hoops,
  Asv,i the column's intermediate bars "between corner bars" of the relevant
  faces, read as the faces parallel to the direction (both of them).
  The reading on each section kind (the end of this script): a face is an
  edge of the polygon of the bar axes (outline moved in by the bars' axis
  distance z = cover + tie + bar/2); its intermediate bars lie strictly
  between its two end corners (a bar where an inner arm's tie bends on a
  face is one of them); a circle's intermediate bars of a direction are all
  but the bars farthest along it on either side.
EN 1992-1-1 3.1.6(2) and Tab. 3.1: fctd = 0.7 fctm / gc, fctm = 0.30 fck^(2/3).

Hoop design (the program's, as for the other codes): from the column's hoops,
at each diameter the spacing lowered by its step to the least spacing
(preferences', never below a clear gap of max(fi, 20 mm)), then the diameter
raised by 2 mm; layers floor(hjw/s) of n legs.

Units: daN, cm, daN/cm2, daN cm; diameters and spacings mm.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_nodi_verifica.cpp", "tests/drawings/test_pilastrate.cpp")

PI = math.pi

# The fixture: a 40 x 40 column, cover to the bars' axis 4; beams 30 x 50,
# cover 4, end resisting moments (bottom, top) in daN cm.
Lx = Ly = 40.0
cop = 4.0
fck = 250.0
fcd = 0.85 * 250 / 1.5
fywd = 4500 / 1.15
fctm = 0.30 * (fck / 10) ** (2 / 3) * 10
fctd = 0.7 * fctm / 1.5
NMax, NMin = 60000.0, 40000.0
gRd = 1.2
T = (30.0, 50.0, 4.0, 0.6e6, 1.0e6)
FORTE = (30.0, 50.0, 4.0, 1.5e6, 2.5e6)
AsvX = 4 * PI * 1.6 ** 2 / 4   # 4 intermediate 16 mm bars on the faces along X
AsvY = 4 * PI * 1.4 ** 2 / 4   # 4 intermediate 14 mm bars on the faces along Y


def forze(t):
    b, h, c, mi, ms = t
    z = 0.9 * (h - c)
    return mi / z, ms / z


def nodo(dx, dy, vcx=0.0, vcy=0.0, asvx=AsvX, asvy=AsvY, ac=Lx * Ly):
    """dx, dy: the beams of each direction (one or two); ac the column's
    gross concrete area, over which nud is taken (EN 1998-1 5.5.3.3, nud of
    the column above: NEd / (Ac fcd)); the joint's sides stay Lx, Ly."""
    nuc = NMax / (ac * fcd)
    nut = NMin / (ac * fcd)
    eta = 0.6 * (1 - fck / 2500)
    hjw = max(t[1] - 2 * t[2] for t in dx + dy)
    out = {}
    for nome, travi, hc, bc, vc, asv in (("X", dx, Lx, Ly, vcx, asvx), ("Y", dy, Ly, Lx, vcy, asvy)):
        bw = max(t[0] for t in travi)
        bj = min(bc, bw + hc / 2) if bc > bw else min(bw, bc + hc / 2)
        hjc = hc - 2 * cop
        if len(travi) == 2:
            (ia, sa), (ib, sb) = forze(travi[0]), forze(travi[1])
            barre = gRd * max(sa + ib, sb + ia)
            staffe = barre                                   # (5.36)
            quota = 1.0
        else:
            i, s = forze(travi[0])
            barre = gRd * max(i, s)
            staffe = gRd * i                                 # (5.37)
            quota = 0.8                                      # 5.5.3.3(2) b)
        vjhd = abs(barre - vc)                               # (5.22), (5.23)
        vrd = quota * eta * fcd * bj * hjc * math.sqrt(1 - nuc / eta)   # (5.33)
        integrita = (1 - 0.8 * nut) * staffe / fywd
        tau = vjhd / (bj * hjc)
        trazione = max(0.0, tau ** 2 / (fctd + nut * fcd) - fctd) * bj * hjw / fywd   # (5.35)
        ash = min(trazione, integrita)
        out[nome] = dict(vjhd=vjhd, rc=round(vrd / vjhd, 2), trazione=trazione, integrita=integrita, ash=ash,
                         asv=2 / 3 * ash * hjc / hjw, hjc=hjc)   # (5.38)
        out[nome]["rv"] = round(asv / out[nome]["asv"], 2)
    # Hoop design, 2 legs each way.
    fi, s, trovate = 8, 100, False
    while fi <= 12 and not trovate:
        smin = max(50, fi + max(fi, 20))
        s = 100
        while True:
            strati = math.floor(hjw * 10 / s + 1e-9)
            forn = strati * 2 * PI * fi ** 2 / 400
            if all(forn >= out[d]["ash"] - 1e-9 for d in "XY"):
                trovate = True
                break
            if s - 10 < smin - 1e-9:
                break
            s -= 10
        if not trovate:
            fi += 2
    if not trovate:
        fi, s = 12, max(50, 12 + 20)
    strati = math.floor(hjw * 10 / s + 1e-9)
    forn = strati * 2 * PI * fi ** 2 / 400
    out["fi"], out["s"], out["forn"], out["trovate"] = fi, s, forn, trovate
    out["sigt"] = min(round(forn / out[d]["ash"], 2) for d in "XY")
    out["sigv"] = min(out[d]["rv"] for d in "XY")
    return out


casi = [
    ("interno", nodo([T, T], [T, T])),
    ("taglio del pilastro", nodo([T, T], [T, T], 10000, 10000)),
    ("esterno in X", nodo([T], [T, T])),
    ("puntone schiacciato", nodo([FORTE, FORTE], [FORTE, FORTE])),
    ("barre verticali scarse", nodo([T, T], [T, T], asvy=2 * PI * 1.2 ** 2 / 4)),
    # A column whose concrete is less than its sides' box (1200 of 1600 cm2,
    # as a tee's or an angle's): nud 0.16941 / 0.11294 instead of 0.12706 /
    # 0.08471, a weaker strut and fewer hoops for the integrity rule.
    ("area lorda minore", nodo([T, T], [T, T], ac=1200.0)),
]
for nome, o in casi:
    x, y = o["X"], o["Y"]
    print(f"{nome:24s} VjhdX {x['vjhd']:.3f} rcX {x['rc']} AshT {x['trazione']:.5f} AshI {x['integrita']:.5f} "
          f"Ash {x['ash']:.5f} AsvX {x['asv']:.5f} rvX {x['rv']} | Y rc {y['rc']} rv {y['rv']} | "
          f"fi {o['fi']} s {o['s']} sigt {o['sigt']} sigv {o['sigv']} forn {o['forn']:.4f}")

print(f"fctd {fctd:.4f}")
for nome, o in casi:
    atteso("Vjhd X", o["X"]["vjhd"], [46376.812, 36376.812, 28985.507, 115942.029, 46376.812, 46376.812], 5e-3)
    atteso("S comp X", o["X"]["rc"], [1.51, 1.92, 1.93, 0.60, 1.51, 1.24], 1e-9)
    atteso("Ash (5.35) X", o["X"]["trazione"], [10.10601, 4.24038, 0.81605, 90.14254, 10.10601, 7.30174], 5e-5)
    atteso("Ash (5.36)/(5.37) X", o["X"]["integrita"], [10.17865, 10.17865, 3.81699, 25.44662, 10.17865, 9.62092], 5e-5)
    atteso("Asv X", o["X"]["asv"], [5.13321, 2.15385, 0.41450, 12.92527, 5.13321, 3.70882], 5e-5)
    atteso("fi", o["fi"], [10, 8, 10, 12, 10, 8])
    atteso("passo", o["s"], [60, 80, 60, 50, 60, 50])
    atteso("S traz", o["sigt"], [1.09, 1.19, 1.09, 0.71, 1.09, 1.1], 1e-9)
    atteso("S vert", o["sigv"], [1.2, 2.86, 1.2, 0.48, 0.44, 1.66], 1e-9)

# The column line (tests/drawings/test_pilastrate.cpp): the interior joint's
# hoops, 10/60, laid over the node's depth less the cover, 50 - 3 = 47 cm, in
# floor(L/s) + 1 rows of 2 legs: at least the steel the joint asks for.
o = casi[0][1]
righe = math.floor(47 / (o["s"] / 10) + 1e-4) + 1
fornita = righe * 2 * PI * o["fi"] ** 2 / 400
atteso("righe del nodo", righe, 8)
atteso("staffe della pilastrata", fornita, 12.566, 5e-4)
assert fornita >= o["X"]["ash"] and fornita >= o["Y"]["ash"]


# ---------------------------------------------------------------------------
# (5.38) on the column's own section (NodiVerifica.BarreIntermedieDelPilastroPerForma):
# the bars as the column check lays them, written out by hand, then read face
# by face and set against the interior joint's demand (5.13321 cm2 each way).
# Every section: clear cover 3 cm, ties 8 mm; corner bars 20 mm (circle 16).
TOLL = 0.01


def area(d):
    return PI * d * d / 400


def lato(c, m):
    """0 below (left of) the middle line, 1 above (right), None on it."""
    return 0 if c < m - TOLL else 1 if c > m + TOLL else None


def leggi_poligono(assi, barre):
    """(bars on faces parallel to X, their area, the same along Y, and the
    intermediate bars on each side: [-Y, +Y] and [-X, +X])."""
    nx = ny = 0
    ax = ay = 0.0
    xm = (min(p[0] for p in assi) + max(p[0] for p in assi)) / 2
    ym = (min(p[1] for p in assi) + max(p[1] for p in assi)) / 2
    lati_x, lati_y = [0, 0], [0, 0]
    for x, y, d in barre:
        n = len(assi)
        for i in range(n):
            p, q = assi[i], assi[(i + 1) % n]
            if math.hypot(x - p[0], y - p[1]) <= TOLL:
                break                                   # a corner bar
            if abs(p[1] - q[1]) <= TOLL and abs(y - p[1]) <= TOLL and \
                    min(p[0], q[0]) + TOLL < x < max(p[0], q[0]) - TOLL:
                nx, ax = nx + 1, ax + area(d)
                if lato(p[1], ym) is not None:
                    lati_x[lato(p[1], ym)] += 1
                break
            if abs(p[0] - q[0]) <= TOLL and abs(x - p[0]) <= TOLL and \
                    min(p[1], q[1]) + TOLL < y < max(p[1], q[1]) - TOLL:
                ny, ay = ny + 1, ay + area(d)
                if lato(p[0], xm) is not None:
                    lati_y[lato(p[0], xm)] += 1
                break
        else:
            raise AssertionError(f"bar {x, y} off every face")
    return nx, ax, ny, ay, lati_x, lati_y


def leggi_cerchio(barre):
    xs = [b[0] for b in barre]
    ys = [b[1] for b in barre]
    dentro_x = [b for b in barre if min(xs) + TOLL < b[0] < max(xs) - TOLL]
    dentro_y = [b for b in barre if min(ys) + TOLL < b[1] < max(ys) - TOLL]
    xm, ym = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    lati_x = [sum(1 for b in dentro_x if lato(b[1], ym) == k) for k in (0, 1)]
    lati_y = [sum(1 for b in dentro_y if lato(b[0], xm) == k) for k in (0, 1)]
    return (len(dentro_x), sum(area(b[2]) for b in dentro_x),
            len(dentro_y), sum(area(b[2]) for b in dentro_y), lati_x, lati_y)


def lungo(p, q, k, d):
    """k bars of diameter d evenly between p and q."""
    return [(p[0] + (q[0] - p[0]) * j / (k + 1), p[1] + (q[1] - p[1]) * j / (k + 1), d) for j in range(1, k + 1)]


def bay(l, lmax, n):
    """Intermediate bars of a run l when the longest run of its direction holds n."""
    return max(0, math.ceil(l / (lmax / (n + 1)) - 1e-6) - 1)


z = 3 + 0.8 + 2.0 / 2    # 4.8 to the axes of 20 mm corner bars
forme = {}

# Rectangle 40 x 40: 4 corners, 2 bars of 16 mm on each face parallel to X,
# 2 of 14 mm on each face parallel to Y.
a = 20 - z
assi = [(-a, -a), (a, -a), (a, a), (-a, a)]
barre = [(x, y, 20) for x, y in assi]
for y in (-a, a):
    barre += lungo((-a, y), (a, y), 2, 16)
for x in (-a, a):
    barre += lungo((x, -a), (x, a), 2, 14)
forme["rettangolo"] = leggi_poligono(assi, barre)

# Circle of 40 cm, 8 and 6 bars of 16 mm, the first at 90 degrees, their axes
# at 20 - (3 + 0.8 + 0.8) = 15.4 from the centre. 8 bars: one at each end
# along X (0 and 180 deg), 6 between; 6 bars: two at each end along X
# (+-30 and 180 +- 30 deg), 2 between; along Y one at 90 and one at 270 deg.
R = 20 - (3 + 0.8 + 0.8)
for nb in (8, 6):
    barre = [(R * math.cos(PI / 2 + 2 * PI * i / nb), R * math.sin(PI / 2 + 2 * PI * i / nb), 16) for i in range(nb)]
    forme[f"cerchio {nb}"] = leggi_cerchio(barre)

# Tee 40 x 40: web 20 wide, flange 40 wide and 15 thick on top. Axes polygon
# (centred): web x = +-5.2 from y = -15.2 to 9.8, flange x = +-15.2 from 9.8
# to 15.2. The two re-entrant corners (+-5.2, 9.8): the web's sides carried
# up meet the top face at (+-5.2, 15.2), where the web's tie bends round a
# 20 mm bar. Runs along X: web bottom 10.4 (the longest), flange underside
# 10 each side, top 10 + 10.4 + 10; along Y: web sides 25 (longest), flange
# ends 5.4. One intermediate bar (16 mm) asked on the longest X run, one
# (14 mm) on the longest Y run; the others by the same bay bound.
w, fl, yb, yf, yt = 10 - z, 20 - z, -20 + z, 5 + z, 20 - z
assi = [(-w, yb), (w, yb), (w, yf), (fl, yf), (fl, yt), (-fl, yt), (-fl, yf), (-w, yf)]
barre = [(x, y, 20) for x, y in assi] + [(w, yt, 20), (-w, yt, 20)]   # corners and the two bends
l1, l2 = 2 * w, yf - yb
assert abs(l1 - 10.4) < 1e-9 and abs(l2 - 25) < 1e-9
tratti_x = [((-w, yb), (w, yb)), ((w, yf), (fl, yf)), ((fl, yt), (w, yt)), ((w, yt), (-w, yt)),
            ((-w, yt), (-fl, yt)), ((-fl, yf), (-w, yf))]
tratti_y = [((w, yb), (w, yf)), ((fl, yf), (fl, yt)), ((-fl, yt), (-fl, yf)), ((-w, yf), (-w, yb))]
for p, q in tratti_x:
    barre += lungo(p, q, bay(abs(q[0] - p[0]), l1, 1), 16)
for p, q in tratti_y:
    barre += lungo(p, q, bay(abs(q[1] - p[1]), l2, 1), 14)
atteso("barre del T", len(barre), 18)
forme["T"] = leggi_poligono(assi, barre)

# Angle 40 x 40: vertical leg 20 thick on the left, horizontal leg 15 thick
# at the bottom. Axes polygon: (-15.2,-15.2) (15.2,-15.2) (15.2,-9.8)
# (-4.8,-9.8) (-4.8,15.2) (-15.2,15.2); the re-entrant corner (-4.8,-9.8)
# sends the legs' ties to bend at (-15.2,-9.8) on the left face and at
# (-4.8,-15.2) on the bottom face. Runs along X: 10.4 and 20 at the bottom,
# 20 above the horizontal leg, 10.4 on top (longest 20); along Y: 5.4 and
# 25 on the left, 25 inside, 5.4 at the right end (longest 25).
# The outer faces at +-20, the inner ones at x = 0 and y = -5: moved in by z.
e, xi, yi = 20 - z, 0 - z, -5 - z
assert abs(e - 15.2) < 1e-9 and abs(xi + 4.8) < 1e-9 and abs(yi + 9.8) < 1e-9
assi = [(-15.2, -15.2), (15.2, -15.2), (15.2, -9.8), (-4.8, -9.8), (-4.8, 15.2), (-15.2, 15.2)]
barre = [(x, y, 20) for x, y in assi] + [(-15.2, -9.8, 20), (-4.8, -15.2, 20)]
tratti_x = [((-15.2, -15.2), (-4.8, -15.2)), ((-4.8, -15.2), (15.2, -15.2)), ((15.2, -9.8), (-4.8, -9.8)),
            ((-4.8, 15.2), (-15.2, 15.2))]
tratti_y = [((15.2, -15.2), (15.2, -9.8)), ((-4.8, -9.8), (-4.8, 15.2)), ((-15.2, 15.2), (-15.2, -9.8)),
            ((-15.2, -9.8), (-15.2, -15.2))]
for p, q in tratti_x:
    barre += lungo(p, q, bay(abs(q[0] - p[0]), 20, 1), 16)
for p, q in tratti_y:
    barre += lungo(p, q, bay(abs(q[1] - p[1]), 25, 1), 14)
atteso("barre della L", len(barre), 14)
forme["L"] = leggi_poligono(assi, barre)

richiesta = casi[0][1]["X"]["asv"]
assert abs(richiesta - casi[0][1]["Y"]["asv"]) < 1e-12
for nome, (nx, ax, ny, ay, lx, ly) in forme.items():
    rx, ry = round(ax / richiesta, 2), round(ay / richiesta, 2)
    print(f"{nome:12s} X {nx} bars {ax:.5f} cm2 -> {rx} | Y {ny} bars {ay:.5f} cm2 -> {ry} | S vert {min(rx, ry)}"
          f" | sides -Y {lx[0]} +Y {lx[1]} -X {ly[0]} +X {ly[1]}")
    # The side rule: the L's short leg end (5.4 between its corners' axes)
    # is the only face of its +X half and holds no bar: the joint fails.
    atteso("lato -Y", lx[0], [2, 3, 1, 1, 4])
    atteso("lato +Y", lx[1], [2, 3, 1, 7, 1])
    atteso("lato -X", ly[0], [2, 3, 2, 1, 3])
    atteso("lato +X", ly[1], [2, 3, 2, 1, 0])
    atteso("barre sul lato meno armato", min(lx + ly), [2, 3, 1, 1, 0])
    atteso("barre in X", nx, [4, 6, 2, 8, 5])
    atteso("Asv X", ax, [8.04248, 12.06372, 4.02124, 18.34690, 11.18407], 5e-5)
    atteso("barre in Y", ny, [4, 6, 4, 2, 3])
    atteso("Asv Y", ay, [6.15752, 12.06372, 8.04248, 3.07876, 6.22035], 5e-5)
    atteso("S vert", min(rx, ry), [1.2, 2.35, 0.78, 0.6, 1.21], 1e-9)

# ---------------------------------------------------------------------------
# The side rule on the interior joint (NodiVerifica.BarraIntermediaSuOgniLato):
# code 150 when the fewest bars on a side is 0, whatever (5.38) gives; the
# vertical bars' code keeps (5.38)'s failure (120) when there is one, else
# takes 150 too. -1: the sides not read, the rule not judged; under DCM the
# rule is not asked.
ERR_TRAZ, ERR_LATO = 120, 150
casi_lati = [
    # name, fewest bars on a side, S vert of (5.38), ductility class
    ("ogni lato armato", 2, 1.2, 1),
    ("un lato senza barre", 0, 1.2, 1),
    ("un lato senza barre, barre scarse", 0, 0.44, 1),
    ("lati non letti", -1, 1.2, 1),
    ("classe media", 0, None, 2),
]
for nome, minimo, sv, classe in casi_lati:
    lati = ERR_LATO if classe == 1 and 0 <= minimo < 1 else 0
    vert = 0 if classe != 1 else ERR_TRAZ if sv < 1 else lati
    print(f"{nome:36s} codice lati {lati:3d} codice barre verticali {vert:3d}")
    atteso("codice lati", lati, [0, 150, 150, 0, 0])
    atteso("codice barre verticali", vert, [0, 150, 120, 0, 0])

# ---------------------------------------------------------------------------
# The gross concrete nud is taken over (NodiVerifica.AreaDelPilastroPerNud):
# rectangle 40 x 40; tee: web 30 over the 60 depth, flange 80 x 20; circle
# 40 across; angle 40 x 40, vertical leg 20 thick, horizontal leg 15 thick.
atteso("Ac rettangolo", 40 * 40, 1600)
atteso("Ac T", 30 * (60 - 20) + 80 * 20, 2800, 1e-6)
atteso("Ac cerchio", PI * 20 ** 2, 1256.637, 1e-3)
atteso("Ac L", 20 * 40 + (40 - 20) * 15, 1100, 1e-6)
