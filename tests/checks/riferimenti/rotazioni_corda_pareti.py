#!/usr/bin/env python3
"""Chord rotation at yield and at collapse of an existing RC wall, by hand.

Reference for test_rotazioni_corda.cpp (walls). Independent of the
program: the concrete integrated over 20000 strips, the neutral axis by
plain bisection on the strain plane, the formulas typed again:

  Circolare 2019 C8.7.2.3.2 (C8.7.2.8a) / EN 1998-3 (A.10b), walls:
    theta_y = phi_y Lv/3 + 0.002 (1 - 0.125 Lv/h) + 0.13 phi_y db fy/sqrt(fc)
    (m, MPa);
  C8.7.2.6 / EN 1998-3 (A.4), (A.9) plastic hinge:
    Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc);
    theta_u = 1/gel [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)],
    gel = 1.5, x 0.85 without seismic detailing,
    walls: / 1.6 (EN 1998-3 A.3.2.2(2), Circolare C8.7.2.3.2).

Laws: bars elastic-perfectly plastic, Es = 2 100 000 daN/cm2; concrete
parabola 1000 fc e (1 - 250 e) up to 0.002, then fc. Yield: the tension
bar at depth d at fy/Es with the parabola; collapse: the concrete edge at
0.0035 with the steel at d up to 0.01, else the steel at d at 0.04.
Units daN, cm; N positive in compression.

The wall: segment L = 200 cm, t = 25 cm, cover 3 cm to the horizontal bars
phi 8, vertical bars phi 12 at most 20 cm apart on both faces. The bar
count: the least n >= 2 with u/(n - 1) <= 20, u = L - 2 (3 + 0.8) - 1.2 -
max(1.2 + 2, 2.4); the bars spread evenly with their axes 3 + 0.8 + 0.6 =
4.4 cm from the segment's ends.
fc 200, fy 4400 daN/cm2; N = 50000 daN; Lv 600 cm; delta 1.8 cm (a second
combination: delta 3.0 cm, the same N).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rotazioni_corda.cpp", "tests/checks/test_rotazioni_corda_pareti.cpp")

import math

import numpy as np

ES_BAR = 2.1e6
STRISCE = 20000


def sig_s(e, fy):
    return ES_BAR * e if e < fy / ES_BAR else fy


def sig_c(e, fc):
    return fc if e >= 0.002 else 1000 * fc * e * (1 - 250 * e)


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def forza_barre(barre, yna, scala, fy):
    n = 0.0
    for y, dmm in barre:
        f = sig_s(abs(y - yna) * scala, fy) * area(dmm)
        n += -f if y < yna else f
    return n


# (i + 0.5) of each strip, as the strip loop has it
_META = np.arange(STRISCE, dtype=float) + 0.5


def forza_cls(b, x, ec, fc):
    if x <= 0:
        return 0.0
    dt = x / STRISCE
    # the strips as arrays, summed from the top as the loop's sum() adds them
    e = (x - _META * dt) * ec / x
    return somma_in_ordine(dt * b * np.where(e >= 0.002, fc, 1000 * fc * e * (1 - 250 * e)))


def N_snerv(sez, phi, eps_s, fy, fc):
    b, h, d, barre = sez
    X = eps_s / phi
    x = d - X
    n = 0.0
    if x > 0:
        n += forza_cls(b, x, eps_s * x / X, fc)
    return n + forza_barre(barre, h / 2 - x, eps_s / X, fy)


def N_ult(sez, phi, ecu, fy, fc):
    b, h, d, barre = sez
    x = ecu / phi
    return forza_cls(b, x, ecu, fc) + forza_barre(barre, h / 2 - x, ecu / x, fy)


def radice(f, lo, hi, Nt):
    flo, fhi = f(lo) - Nt, f(hi) - Nt
    if flo * fhi > 0:
        return None
    for _ in range(60):
        m = 0.5 * (lo + hi)
        fm = f(m) - Nt
        if (fm > 0) == (fhi > 0):
            hi, fhi = m, fm
        else:
            lo, flo = m, fm
    return 0.5 * (lo + hi)


L, t, c, fh, fv, passo = 200.0, 25.0, 3.0, 8, 12, 20.0
off = c + fh / 10
u = L - 2 * off - fv / 10 - max(fv / 10 + 2, 2 * fv / 10)
n = 2
while u / (n - 1) > passo:
    n += 1
a = off + fv / 20
ys = [-L / 2 + a + (L - 2 * a) * i / (n - 1) for i in range(n)]
barre = [(y, fv) for y in ys for _ in range(2)]
fc, fy, N, Lv = 200.0, 4400.0, 50000.0, 600.0
h, b = L, t
d = h / 2 + abs(min(ys))
sez = (b, h, d, barre)
db = fv
eps = fy / ES_BAR
print(f"bars per face n={n}, spacing={(L - 2 * a) / (n - 1):.4f}, d={d:.4f}")
atteso("bars per face n", n, 11, 1.1e-05)
atteso("spacing", (L - 2 * a) / (n - 1), 19.12, 1.91e-05)

# Damage limitation: the concrete edge bounded at eps_cu = 3.5 permille.
py = radice(lambda p: N_snerv(sez, p, eps, fy, fc), eps / d, (eps + 0.0035) / d, N)
ty = py * Lv / 3 + 0.002 * (1 - 0.125 * Lv / h) + 0.13 * (100 * py) * (db / 1000) * (fy / 10) / math.sqrt(fc / 10)
for delta in (1.8, 3.0):
    print(f"yield: phi_y={py:.8e} theta_y={ty:.8e} delta={delta} ratio={ty / (delta / Lv):.8f}")
    atteso("yield: phi_y", py, [1.46015396e-05, 1.46015396e-05], 1e-06)
    atteso("ratio", ty / (delta / Lv), [1.46480652, 0.87888391], 0.0003)

pu = radice(lambda p: N_ult(sez, p, 0.0035, fy, fc), 0.0035 / d, 0.0135 / d, N)
lim = 'calcestruzzo'
for es in (0.04, 0.01):
    if pu is None:
        lim = f'acciaio {es}'
        pu = radice(lambda p: N_snerv(sez, p, es, fy, fc), es / d, (es + 0.0035) / d, N)
Lpl = 0.1 * Lv + 0.17 * h + 0.24 * (db / 10) * (fy / 10) / math.sqrt(fc / 10)
for dettagli in (True, False):
    tu = (ty + (pu - py) * Lpl * (1 - 0.5 * min(Lpl / Lv, 2))) / 1.5 / 1.6
    if not dettagli:
        tu *= 0.85
    for delta in (1.8, 3.0):
        print(f"collapse (detailing {dettagli}): phi_u={pu:.8e} ({lim}) Lpl={Lpl:.6f} theta_u={tu:.8e} "
              f"delta={delta} ratio={tu / (delta / Lv):.8f}")
        atteso("Lpl", Lpl, [122.335453, 122.335453, 122.335453, 122.335453], 5.05e-07)

# ---------------------------------------------------------------------------
# The wall walk on the section engine (the path the walls take): the yield
# plane at which the lowest bar first reaches fy/Es or the compressed edge
# eps_c2 = 0.002, the collapse plane with the concrete at 0.0035 or the
# lowest bar at eps_su = 0.075 (NTC 2018), both in equilibrium with N, by
# the independent numpy fibre integration of curvatura_snervamento.py
# (EN 1998-3 A.3.2.4, Circolare 2019 C8.7.2.3.2). theta_y by the wall
# formula; theta_u = [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)]
# / 1.5 / 1.6 (x 0.85 without seismic detailing; x 0.75 at the life-safety
# state).
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curvatura_snervamento as cs  # noqa: E402

sp = cs.Sez([(-t / 2, t / 2, -L / 2, L / 2)], [(x, y, fv) for y in ys for x in (-t / 2 + a, t / 2 - a)], 0.25)
pyk, Myk, reg = cs.yield_plane(sp, N, fc, fy)
puk = cs.ultimate_plane(sp, N, fc, fy, 0.075)
tyk = pyk * Lv / 3 + 0.002 * (1 - 0.125 * Lv / h) + 0.13 * (100 * pyk) * (db / 1000) * (fy / 10) / math.sqrt(fc / 10)
print(f"engine yield ({reg}): phi_y={pyk:.8e} My={Myk:.6e} theta_y={tyk:.8e} "
      f"ratios {tyk / (1.8 / Lv):.8f} {tyk / (3.0 / Lv):.8f}")
atteso("phi_y", pyk, 1.46015396e-05, 1e-06)
atteso("theta_y", tyk, 0.00439441955, 1e-06)
atteso("ratios", tyk / (1.8 / Lv), 1.46480652, 5.05e-09)
atteso("tyk / (3.0 / Lv)", tyk / (3.0 / Lv), 0.87888391, 1e-06)
for nome, fattore in (("detailing", 1.0), ("no detailing", 0.85), ("no detailing, 3/4", 0.85 * 0.75)):
    tuk = (tyk + (puk - pyk) * Lpl * (1 - 0.5 * min(Lpl / Lv, 2))) / 1.5 / 1.6 * fattore
    print(f"engine collapse ({nome}): phi_u={puk:.8e} theta_u={tuk:.8e} "
          f"ratios {tuk / (1.8 / Lv):.8f} {tuk / (3.0 / Lv):.8f}")
    atteso("phi_u", puk, [0.00011545669, 0.00011545669, 0.00011545669], 1e-06)
    atteso("theta_u", tuk, [0.0064478127, 0.00548064079, 0.0041104806], 1e-06)
    atteso("ratios", tuk / (1.8 / Lv), [None, 1.82688026, None], 5.05e-09)
    atteso("tuk / (3.0 / Lv)", tuk / (3.0 / Lv), [1.28956254, None, 0.82209612], 1.29e-06)
