#!/usr/bin/env python3
"""Existing walls without bars found on site, under an assessment: checked
on the least bars the code asks, the same bars the pushover's fibre wall
stands on (tests/checks/test_pareti_ferri_rilevati.cpp).

The least bars of a wall L x t (cm), cover c:
- horizontal bars on both faces, 8 mm up, at the spacing that gives 0.2 %
  of the section per unit height, 2 A(phi) / (0.002 t) in whole
  centimetres, at most 30, never under 10 cm (NTC 2018 §7.4.6.2.4: 0.2 %,
  at most 30 cm apart);
- vertical bars no thicker than a tenth of the wall (t cm -> t mm, even,
  at most 26 mm as the storey design) and from 10 mm (§7.4.6.2.4);
- at each end a confined zone lc = min(max(0.2 L, 1.5 t), L / 2)
  (§7.4.6.1.4) with rho >= 1 % of lc t (§7.4.6.2.4): rows from the end row
  (its axis at c + phi_h + phi_v / 2, inside the horizontal bars) to the
  zone's inner edge, no more than 30 cm apart, of the least diameter whose
  rows give the area, else the largest in as many rows as the area asks;
- between the zones, 0.2 % of (L - 2 lc) t (§7.4.6.2.4) in rows strictly
  between the zones' innermost rows, spaces no wider than 30 cm, the least
  diameter that gives the area with them, else the largest in more rows;
- a wall whose middle is no longer than the end rows' spacing (all
  confined zone): one zone of evenly spaced rows no farther apart than the
  end rows, so that each end keeps its rows.
The record keeps each spacing a hair under (1 - 1e-5): the layout
(pareti_ferri_rilevati.righe) floors the rows a span holds; the largest
spacing is taken a hundredth of a millimetre under 30 cm, so that rows laid
in single precision never stand farther apart (a span of a whole multiple
of 30 cm gets one row more, thinner bars).

Bending at N: plane sections, parabola-rectangle concrete, elastic-perfectly
plastic bars (NTC 2018 §4.1.2.3.4.2), sezione_parete_ca.mrd. Units cm, daN.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from pareti_ferri_rilevati import righe  # noqa: E402
from sezione_parete_ca import mrd  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_ferri_rilevati.cpp", "tests/calcrun/test_pushover_pareti.cpp")

R = 1 - 1e-5
PMAX = 30 - 1e-3  # 30 cm, a hundredth of a millimetre under (single precision)


def A(fi):
    return math.pi * (fi / 20) ** 2


def minimi(L, t, c):
    """(zi, li, zc, zf, lf) as pareti_ferri_rilevati.righe takes them."""
    fiH, sH = 16, 10
    for fi in range(8, 17, 2):
        s = min(30.0, math.floor(2 * A(fi) / (0.002 * t)))
        if s >= 10:
            fiH, sH = fi, s
            break
    fiMax = min(max(2 * int(t // 2), 6), 26)
    fiMin = min(10, fiMax)
    lc = min(max(0.2 * L, 1.5 * t), L / 2)
    lm = L - 2 * lc
    aE = 0.01 * lc * t
    fiE = fiMin
    for _ in range(4):
        a0 = c + fiH / 10 + fiE / 20
        n = max(2, math.ceil((lc - a0) / PMAX) + 1)
        fi = next((d for d in range(fiMin, fiMax + 1, 2) if n * 2 * A(d) >= aE * (1 - 1e-12)), 0)
        nE = n if fi else max(n, math.ceil(aE / (2 * A(fiMax)) - 1e-9))
        fi = fi or fiMax
        stabile = fi == fiE
        fiE = fi
        if stabile:
            break
    a0 = c + fiH / 10 + fiE / 20
    sE = (lc - a0) / (nE - 1)
    if not lm > sE:
        tratto = L - 2 * a0
        k = max(1, math.ceil(tratto / (sE * R) - 1e-9))
        z = (fiE, tratto / k * R, fiH, sH)
        return z, 0.0, z, z, 0.0, lc
    aM = 0.002 * lm * t
    kP = max(1, math.ceil(lm / PMAX))
    fiM = next((d for d in range(fiMin, fiMax + 1, 2) if (kP - 1) * 2 * A(d) >= aM * (1 - 1e-12)), 0)
    k = kP
    if not fiM:
        fiM = fiMax
        k = max(kP, math.ceil(aM / (2 * A(fiMax)) - 1e-9) + 1)
    ze = (fiE, sE * R, fiH, sH)
    return ze, lc, (fiM, lm / k * R, fiH, sH), ze, lc, lc


def zone(L, r, lc):
    """Areas (both faces) of the rows within [0, lc], (lc, L - lc), [L - lc, L]."""
    sx = sum(2 * A(fi) for x, fi in r if x <= lc)
    dx = sum(2 * A(fi) for x, fi in r if x >= L - lc)
    return sx, sum(2 * A(fi) for x, fi in r) - sx - dx, dx


C = 3.0
# 1. The layout of five walls: rows, end and middle areas against their least.
casi = [(200, 20), (500, 30), (60, 25), (100, 30), (1200, 40)]
for L, t in casi:
    zi, li, zc, zf, lf, lc = minimi(L, t, C)
    r = righe(L, C, zi, li, zc, zf, lf)
    sx, m, dx = zone(L, r, lc)
    print(f"{L} x {t}: lc {lc:.2f}, ends {zi[0]}/{zi[1] / R:.6f}, middle {zc[0]}/{zc[1] / R:.6f}, "
          f"horizontal {zi[2]}/{zi[3]}, {len(r)} rows, areas {sx:.4f} {m:.4f} {dx:.4f}")
    # per wall, in the order above
    atteso("rows", len(r), [10, 20, 4, 6, 44])
    atteso("end diameter", zi[0], [14, 20, 16, 18, 26])
    atteso("end spacing", zi[1] / R, [17.75, 23.8, 16.933333, 18.12, 26.1], 1e-6)
    atteso("middle diameter", zc[0], [10, 12, 16, 18, 14])
    atteso("middle spacing", zc[1] / R, [24.0, 27.272727, 16.933333, 18.12, 28.8], 1e-6)
    atteso("horizontal diameter", zi[2], [8, 8, 8, 8, 8])
    atteso("horizontal spacing", zi[3], [25, 16, 20, 16, 12])
    assert sx >= 0.01 * lc * t and dx >= 0.01 * lc * t
    # the middle's 0.2 % where the wall keeps a middle zone of its own
    assert li == 0 or m >= 0.002 * (L - 2 * lc) * t
    assert all(r[k + 1][0] - r[k][0] <= 30 + 1e-3 for k in range(len(r) - 1))
    assert 2 * len(r) <= 100  # the fibre section's bars
    if L == 500:
        # the pushover's fibre wall: two bars a row, the horizontal grid its transverse bars
        atteso("fibre bars of 500 x 30", 2 * len(r), 40)

# 2. The 200 x 20 wall: its rows and area, the check's MRd at N 30 000 daN
#    (compression), C25/30 fcd 0.85 x 250 / 1.5, steel 4400 / 1.20 (the
#    model's material, partial factor 1), Es 2e6, eud 0.9 x 0.06.
zi, li, zc, zf, lf, lc = minimi(200, 20, C)
r = righe(200, C, zi, li, zc, zf, lf)
area = sum(2 * A(fi) for _, fi in r)
atteso("200 x 20 area", area, 24.755750, 1e-5)
atteso("first row", r[0][0], 4.5, 1e-9)
atteso("first middle row", r[3][0], 64.0, 1e-3)
fcd = 0.85 * 250 / 1.5
fyd = 4400 / 1.2
barre = [(y, 2 * A(fi)) for y, fi in r]
M, x = mrd(30000, 200, 20, barre, fcd, fyd, 2e6, 0.054, 1.0)
print(f"200 x 20 on the least bars: {len(r)} rows, {area:.6f} cm2, MRd at N 30000 {M:.1f} daN cm, x {x:.3f}")
atteso("MRd on the least bars", M, 10334791, 1)
# A demand of 6e6 daN cm passes, 12e6 fails (before: bars designed for it).
atteso("factor at 6e6", M / 6e6, 1.722, 5e-4)
atteso("factor at 12e6", M / 12e6, 0.861, 5e-4)

# 3. The wall 500 x 20 with a door from 200 to 300: each pier on its stretch
#    of the whole wall's least bars (as found bars are taken): the left pier
#    the start zone (100 cm) and the middle, the right one the middle and
#    the end zone.
zi, li, zc, zf, lf, lc = minimi(500, 20, C)
atteso("500 x 20 confined zone", lc, 100.0)
sinistro = righe(200, C, zi, li, zc, zc, 0.0)
destro = righe(200, C, zc, 0.0, zc, zf, lf)
for nome, r in (("left", sinistro), ("right", destro)):
    ar = sum(2 * A(fi) for _, fi in r)
    print(f"{nome} pier: {len(r)} rows {[round(p, 3) for p, _ in r]}, {ar:.6f} cm2")
    atteso("pier rows", len(r), [8, 8])
    atteso("pier area", ar, [24.818582, 24.818582], 1e-5)
# The lintel over the door (90 deep), in the middle zone: its stirrups the
# middle's vertical bars, its chords the horizontal grid's outermost rows one
# spacing inside the cover (pareti_travi_ferri_rilevati.py).
atteso("middle of 500 x 20", zc[0], 10)
atteso("its spacing", zc[1] / R, 27.272727, 1e-6)
atteso("lintel chord depth", 90 - C - zc[2] / 20 - zc[3], 61.6, 1e-9)
