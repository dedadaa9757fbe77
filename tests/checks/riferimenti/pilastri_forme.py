#!/usr/bin/env python3
"""Hand reference of test_pilastri_forme.cpp: the resisting moment MRd(N)
about x of a tee and of a cross column section with their bars, and the
safety ratio MRd / MEd of a demand at constant N.

Sections (cm, origin at the middle of the bounding box, y up):
  tee:   web 30 wide over the whole 60 cm height, flange 80 x 20 on top
         (overhangs 25 and 25);
  cross: vertical arm 30 x 70, horizontal arm 70 x 30 across its middle
         (20 cm above and below it).
Bars: 16 mm, their axes at z = 0.8 (tie) + 3.0 (cover) + 0.8 (half bar)
= 4.6 cm from every face: one at each corner of the outline moved inwards
by z (convex and re-entrant corners alike), one at each bend of the closed
tie of an arm that falls on a face away from a corner (EN 1992-1-1 9.5.3(6)
and NTC 2018 7.4.6.2.2: every bar that a tie turns round is held; each arm
of the section has a tie of its own, the web's running across the flange
to the flange's outer face), and on each run of that polygon between two
such bars as many bars as keep every bay of the runs of one direction
within (longest run of that direction) / (n + 1): n = 0 along x and 1
along y for the tee (bays of at most 25 cm, NTC 2018 4.1.6.1.2 and
7.4.6.2.2), 1 and 1 for the cross. The bends are listed here by hand from
the arms' rectangles, not searched for.

The ultimate strain plane (EN 1992-1-1 6.1(3), fig. 6.1; NTC 2018
4.1.2.3.4.1): the compressed edge at eps_cu = 3.5 per mille unless the most
stretched bar passes eps_ud = 67.5 per mille (then the bar at eps_ud); a
section compressed all through turns about the point at depth
h (eps_cu - eps_c2) / eps_cu at eps_c2 = 2 per mille. Concrete: parabola-
rectangle, EN 1992-1-1 3.1.7 eq. 3.17 with n = 2, fcd = 0.85 * 25 / 1.5 MPa,
integrated in strips across the depth (the bars' area not taken off).
Steel: elastic-perfectly plastic, fyd = 450 / 1.15 MPa, Es = 200 GPa.
The neutral axis depth is found by bisection on N; moments about the
concrete centroid. Units daN, cm; printed in daN m.

Shear of the tee on its arms (NTC 2018 4.1.2.3.5.2, EN 1992-1-1 6.2.3):
V1 (along y) on the web alone, 30 wide over the whole 60 cm depth; V2
(along x) on the flange alone, 20 wide over its 80 cm length; each arm
with a closed tie D8 at 150 mm of its own (two legs), d = depth - z,
z_arm = 0.9 d, VRsd = z_arm Asw/s fywd cot, VRcd = z_arm bw alpha_c nu'
fcd cot/(1 + cot^2), nu' = 0.5, alpha_c from sigma_cp = N/Ac of the whole
section (NTC 2018 eq. 4.1.28), cot theta in [1, 2.5] where the two meet.

Torsion of the tee (EN 1992-1-1 6.3.1(3), 6.3.2; NTC 2018 4.1.2.3.6): the
flange 80 x 20 and the web below it 30 x 40, each a thin-walled tube of wall
t = max(Ac/u, 2 a) (a = 4.6 cm, the bars' axes) round A = (b - t)(h - t),
taking the share of T of its Saint-Venant stiffness
J = p q^3 (1/3 - 0.21 q/p (1 - (q/p)^4 / 12)); the flattest cot theta in
[1, 2.5] that keeps the strut, TRcd = 2 A t 0.5 fcd cot/(1 + cot^2); the
longitudinal steel sum of Ti um cot/(2 A fyd).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine, parabola_rettangolo  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pilastri_forme.cpp",)

import math

import numpy as np

fcd = 0.85 * 250.0 / 1.5
fyd = 4500.0 / 1.15
Es, eps_ud, eps_c2, eps_cu = 2.0e6, 0.0675, 0.002, 0.0035
z = 0.8 + 3.0 + 0.8
A16 = math.pi * 0.8 ** 2


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e >= eps_c2:
        return fcd
    return fcd * (1 - (1 - e / eps_c2) ** 2)


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def bars_on_polygon(P, n1, n2):
    """P: the polygon of the bar axes, counter-clockwise, edges along x or y,
    with the bends of the arms' ties on its faces listed among its corners
    (each edge of P is then one run between held bars)."""
    edges = [(P[i], P[(i + 1) % len(P)]) for i in range(len(P))]
    def length(a, b):
        return abs(b[0] - a[0]) + abs(b[1] - a[1])
    lx = max(length(a, b) for a, b in edges if a[1] == b[1])
    ly = max(length(a, b) for a, b in edges if a[0] == b[0])
    out = []
    bays = {True: 0.0, False: 0.0}
    for a, b in edges:
        out.append(a)
        horiz = a[1] == b[1]
        lmax, n = (lx, n1) if horiz else (ly, n2)
        k = 0 if n == 0 else max(0, math.ceil(length(a, b) / (lmax / (n + 1)) - 1e-6) - 1)
        bays[horiz] = max(bays[horiz], length(a, b) / (k + 1))
        for j in range(1, k + 1):
            t = j / (k + 1)
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out, bays[True], bays[False]


# Tee: rectangles (x0, x1, y0, y1) and the polygon of the bar axes by hand:
# the re-entrant corners (15, 10) and (-15, 10) move to (15 - z, 10 + z);
# the web's tie (x within 15 - z, y from -30 + z to 30 - z) bends on the
# flange's top face at (15 - z, 30 - z) and (-15 + z, 30 - z); the flange's
# tie has its corners on the polygon's.
TEE = [(-15, 15, -30, 10), (-40, 40, 10, 30)]
TEE_AXES = [(-15 + z, -30 + z), (15 - z, -30 + z), (15 - z, 10 + z), (40 - z, 10 + z), (40 - z, 30 - z),
            (15 - z, 30 - z), (-15 + z, 30 - z),
            (-40 + z, 30 - z), (-40 + z, 10 + z), (-15 + z, 10 + z)]
TEE_BARS = bars_on_polygon(TEE_AXES, 0, 1)[0]

# Cross: each arm's tie has its corners at the polygon's corners, no bend
# on a face.
CROSS = [(-15, 15, -35, -15), (-35, 35, -15, 15), (-15, 15, 15, 35)]
CROSS_AXES = [(-15 + z, -35 + z), (15 - z, -35 + z), (15 - z, -15 + z), (35 - z, -15 + z), (35 - z, 15 - z),
              (15 - z, 15 - z), (15 - z, 35 - z), (-15 + z, 35 - z), (-15 + z, 15 - z), (-35 + z, 15 - z),
              (-35 + z, -15 + z), (-15 + z, -15 + z)]
CROSS_BARS = bars_on_polygon(CROSS_AXES, 1, 1)[0]

# Double tee 60 x 70 (web 30 x 40, flanges 60 x 15): the web's tie bends on
# both flanges' outer faces at x = +-(15 - z).
I_AXES = [(-30 + z, -35 + z), (-15 + z, -35 + z), (15 - z, -35 + z), (30 - z, -35 + z), (30 - z, -20 - z),
          (15 - z, -20 - z), (15 - z, 20 + z), (30 - z, 20 + z), (30 - z, 35 - z), (15 - z, 35 - z),
          (-15 + z, 35 - z), (-30 + z, 35 - z), (-30 + z, 20 + z), (-15 + z, 20 + z), (-15 + z, -20 - z),
          (-30 + z, -20 - z)]
# Angle 70 x 60 ('F' with the overhang on the right only): flange 70 x 25 at
# the bottom (y from -30 to -5), web 30 wide (x from -35 to -5) above it.
# The web's tie bends on the flange's bottom face at x = -5 - z, the
# flange's tie on the web's left face at y = -5 - z.
L_AXES = [(-35 + z, -30 + z), (-5 - z, -30 + z), (35 - z, -30 + z), (35 - z, -5 - z), (-5 - z, -5 - z),
          (-5 - z, 30 - z), (-35 + z, 30 - z), (-35 + z, -5 - z)]


def geometry(rects):
    A = sum((x1 - x0) * (y1 - y0) for x0, x1, y0, y1 in rects)
    yg = sum((x1 - x0) * (y1 - y0) * (y0 + y1) / 2 for x0, x1, y0, y1 in rects) / A
    top = max(r[3] for r in rects)
    bot = min(r[2] for r in rects)
    return A, yg, top, bot


def width(rects, y):
    return sum(x1 - x0 for x0, x1, y0, y1 in rects if y0 <= y < y1)


_strisce = {}


def strisce(rects, strips):
    """The strips' ordinates and the section's width at each (made once)."""
    chiave = (tuple(rects), strips)
    if chiave not in _strisce:
        A, yg, top, bot = geometry(rects)
        dy = (top - bot) / strips
        y = bot + (np.arange(strips) + 0.5) * dy
        _strisce[chiave] = (y, np.array([width(rects, v) for v in y.tolist()], dtype=float))
    return _strisce[chiave]


def forces(rects, bars, top_compressed, x, strips, momento=True):
    """Strain plane of neutral-axis depth x from the compressed edge (M None
    when not asked for: the search of x needs N alone); pow() taken only on
    the parabola's strips."""
    A, yg, top, bot = geometry(rects)
    h = top - bot
    depth = (lambda y: top - y) if top_compressed else (lambda y: y - bot)
    dmax = max(depth(b[1]) for b in bars)
    if x <= h:
        k, e0 = -eps_cu / x, eps_cu
        if e0 + k * dmax < -eps_ud:
            k = -eps_ud / (dmax - x)
            e0 = -k * x
    else:
        yc = h * (eps_cu - eps_c2) / eps_cu
        k = -eps_c2 / (x - yc)
        e0 = eps_c2 * x / (x - yc)
    # The strips as arrays, each the same operations as a loop over them,
    # added one after the other in that loop's order (somma_in_ordine), so N
    # and M are the loop's to the last bit.
    dy = h / strips
    y, w = strisce(rects, strips)
    e = e0 + k * depth(y)
    s = parabola_rettangolo(e, fcd, eps_c2)
    f = s * w * dy
    N = somma_in_ordine(f)
    M = somma_in_ordine(f * (y - yg)) if momento else 0.0
    for bx, by in bars:
        f = sigma_s(e0 + k * depth(by)) * A16
        N += f
        M += f * (by - yg)
    # The program's sign: a positive Mx compresses the fibres of negative y.
    return N, (-M if momento else None)


def mrd(rects, bars, top_compressed, NEd):
    lo, hi = 0.01, 1.0e5
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        N, _ = forces(rects, bars, top_compressed, mid, 3000, False)
        if N < NEd:
            lo = mid
        else:
            hi = mid
    return forces(rects, bars, top_compressed, 0.5 * (lo + hi), 30000)


def shear_arm(bw, h, N, Ac, s=15.0, diam=0.8):
    d = h - z
    zz = 0.9 * d
    Asw = 2 * math.pi * diam ** 2 / 4
    scp = N / Ac
    if scp <= 0:
        ac = 1.0
    elif scp <= 0.25 * fcd:
        ac = 1 + scp / fcd
    elif scp <= 0.5 * fcd:
        ac = 1.25
    else:
        ac = 2.5 * (1 - scp / fcd)
    c2 = bw * ac * 0.5 * fcd * s / (Asw * fyd) - 1
    c = min(2.5, max(1.0, math.sqrt(c2) if c2 > 0 else 1.0))
    VRsd = zz * Asw / s * fyd * c
    VRcd = zz * bw * ac * 0.5 * fcd * c / (1 + c * c)
    return min(VRsd, VRcd), c


def torsion_tee(T, a=z, cmin=1.0, cmax=2.5):
    total = 0.0
    parts = [(80.0, 20.0), (30.0, 40.0)]
    def J(b, h):
        p, q = max(b, h), min(b, h)
        return p * q ** 3 * (1 / 3 - 0.21 * q / p * (1 - (q / p) ** 4 / 12))
    Jt = sum(J(b, h) for b, h in parts)
    cots = []
    for b, h in parts:
        Ti = T * J(b, h) / Jt
        t = max(b * h / (2 * (b + h)), 2 * a)
        A = (b - t) * (h - t)
        um = 2 * ((b - t) + (h - t))
        k = abs(Ti) / (2 * A * t * 0.5 * fcd)
        c = cmax if k == 0 else min(cmax, (1 + math.sqrt(1 - 4 * k * k)) / (2 * k))
        c = max(c, cmin)
        cots.append(c)
        total += abs(Ti) * um * c / (2 * A * fyd)
    return total, min(cots)


# The bars test_pilastri_forme.cpp looks for, per layout (cm), each found
# among the bars laid here.
PUNTI = {
    ("tee", 0, 1): [(-15 + z, -30 + z), (15 - z, -5.4), (15 - z, 10 + z), (40 - z, 10 + z), (15 - z, 30 - z),
                    (-15 + z, 30 - z)],
    ("tee", 1, 1): [(15 - z, 30 - z), (22.9, 30 - z), (0, 30 - z), (22.9, 10 + z), (0, -30 + z)],
    ("cross", 1, 1): [(0, -35 + z), (15 - z, -15 + z), (20.4, -15 + z), (35 - z, 0), (-15 + z, 20.4)],
    ("double tee", 0, 0): [(15 - z, 35 - z), (-15 + z, 35 - z), (15 - z, -35 + z), (-15 + z, -35 + z)],
    ("angle", 0, 0): [(-5 - z, -30 + z), (-35 + z, -5 - z)],
}


if __name__ == "__main__":
    for T in (1.0e5, 8.0e5):
        asl, c = torsion_tee(T)
        print(f"tee torsion T = {T:.0f} daN cm: longitudinal steel {asl:.4f} cm2, cot theta {c:.4f}")
        atteso("daN cm: longitudinal steel", asl, [5.949242, 31.635347], 5.05e-07)
        atteso("cot theta", c, [2.5, 1.098359], 2.5e-06)
    for name, bw, h in (("web, V1", 30.0, 60.0), ("flange, V2", 20.0, 80.0)):
        v, c = shear_arm(bw, h, 80000.0, 2800.0)
        print(f"tee shear {name}: VRd = {v:.1f} daN, cot theta {c:.4f}")
        atteso("VRd", v, [32690, 41703.8], 0.0505)
    # Bar counts and the widest bay of each direction (cm) of the layouts
    # the tests lay: the tee with 0 and 1, 1 and 1, 0 and 0, 1 and 0
    # intermediate bars on its longest runs along x and y; the cross with 1
    # and 1; the double tee and the angle with none.
    for name, P, n1, n2 in (("tee", TEE_AXES, 0, 1), ("tee", TEE_AXES, 1, 1), ("tee", TEE_AXES, 0, 0),
                            ("tee", TEE_AXES, 1, 0), ("cross", CROSS_AXES, 1, 1), ("double tee", I_AXES, 0, 0),
                            ("angle", L_AXES, 0, 0)):
        bars, bx, by = bars_on_polygon(P, n1, n2)
        print(f"{name} with {n1} and {n2}: {len(bars)} bars, widest bay along x {bx:.2f}, along y {by:.2f} cm")
        atteso("bars", len(bars), [12, 18, 10, 16, 24, 16, 8], 1e-9)
        atteso("bay x", bx, [25.0, None, 25.0, None, None, None, None], 1e-6)
        atteso("bay y", by, [20.0, 20.0, 40.0, 40.0, None, None, None], 1e-6)
        # The bars the test looks for in each layout.
        for q in PUNTI.get((name, n1, n2), []):
            b = min(bars, key=lambda b: math.hypot(b[0] - q[0], b[1] - q[1]))
            assert math.hypot(b[0] - q[0], b[1] - q[1]) < 1e-9, (name, q)
            atteso("bar x", b[0], [-10.4, 10.4, 10.4, 35.4, 10.4, -10.4, 10.4, 22.9, 0, 22.9, 0, 0, 10.4, 20.4, 30.4,
                                   -10.4, 10.4, -10.4, 10.4, -10.4, -9.6, -30.4], 1e-9)
            atteso("bar y", b[1], [-25.4, -5.4, 14.6, 14.6, 25.4, 25.4, 25.4, 25.4, 25.4, 14.6, -25.4, -30.4, -10.4,
                                   -10.4, 0, 20.4, 30.4, 30.4, -30.4, -30.4, -25.4, -9.6], 1e-9)
    # The bends of the arms' ties (bars the old layout round the polygon's
    # corners alone left out): the tee's web tie on the flange's top face,
    # the double tee's on both flanges, the angle's two ties.
    for name, p in (("tee", (15 - z, 30 - z)), ("double tee top", (15 - z, 35 - z)),
                    ("double tee bottom", (-(15 - z), -35 + z)), ("angle web tie", (-5 - z, -30 + z)),
                    ("angle flange tie", (-35 + z, -5 - z))):
        print(f"   bend of {name}: ({p[0]:.1f}, {p[1]:.1f})")
        atteso("bend x", p[0], [10.4, 10.4, -10.4, -9.6, -30.4], 1e-9)
        atteso("bend y", p[1], [25.4, 30.4, -30.4, -25.4, -9.6], 1e-9)
    for name, rects, bars in (("tee", TEE, TEE_BARS), ("cross", CROSS, CROSS_BARS)):
        A, yg, top, bot = geometry(rects)
        print(f"{name}: Ac = {A:.1f} cm2, centroid y = {yg:.4f} cm, {len(bars)} bars")
        for b in bars:
            print(f"   bar ({b[0]:8.3f}, {b[1]:8.3f})")
        for NEd in (0.0, 0.2 * A * fcd, 0.5 * A * fcd):
            for top_c in (False, True):
                N, M = mrd(rects, bars, top_c, NEd)
                side = "flange/top compressed (Mx < 0)" if top_c else "bottom compressed (Mx > 0)"
                print(f"   N = {NEd:10.1f} daN, {side}: MRd = {M / 100:10.2f} daN m (N found {N:10.1f})")
                atteso("N", NEd, [None, None, 79333.3, 79333.3, 198333.3, 198333.3, None, None, 93500, 93500, 233750, 233750], 0.234)
                atteso("MRd", M / 100, [29466.19, -17404.64, 39598.94, -29712.64, 36076.93, -40603.01, 43421.4, -43421.4, 52810.28, -52810.28, 55027.34, -55027.34], 0.00505)
                atteso("daN m (N found", N, [None, None, 79333.3, 79333.3, None, 198333.3, None, None, None, None, None, None], 0.0505)
