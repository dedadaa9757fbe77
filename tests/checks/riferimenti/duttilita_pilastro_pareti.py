#!/usr/bin/env python3
"""Curvature ductility at the foot of column 1 of the walls example.

Reference for test_duttilita_sezioni.cpp (DuttilitaSezioni.
PilastroAlPiedeDellEdificioAPareti). Independent of the program: the same
strip integration as duttilita_curvatura.py (4000 strips, bars as points,
strain planes found by bisection on N), on the example's first-storey column
as its run designs it.

Column "1) Imp.1 Pil. 1" of examples/esempio_pareti.mvq, at the foundation,
with the foot ties its run laid before they were designed for this check
(duttilita_piede_progettata.py has the layout the design now lays):
30 x 40 cm, 12 bars of 12 mm on the ring x = +-10.6, y = +-15.6, +-7.8, 0
(the 40 cm faces carry five bars each, the 30 cm faces one more in the
middle), ties of 8 mm at 80 mm, two legs each way (the perimeter hoop).
C25/30: fck = 250 daN/cm2, gamma_c 1.5, fcd = 0.85 fck / 1.5;
B450C: fyd = 4500 / 1.15, Es = 2.1e6 daN/cm2 (the model's steel),
eps_ud = 67.5 permille. Greatest compression at the foot in the SLV
combinations: N = 15995 daN (the run's record).
Building: first periods T1x = 0.157792 s, T1y = 0.187761 s (modal SLV run),
TC = 0.427625 s (Perugia, soil B, SLV), q0 = 3.0 (NTC 2018 table 7.3.II,
mixed frame-wall structure, CD "B"; the designer's q = 2.0 does not enter).

Clauses:
  demand, NTC 2018 7.4.4.2.2 (7.4.3) / EN 1998-1 5.2.3.4(3):
    mu_phi = 2 q0 - 1 for T1 >= TC, else 1 + 2 (q0 - 1) TC / T1, asked
    1.2 mu_phi (the program's reading of the NTC clause);
  confining pressure of the ties, EN 1998-1 5.4.3.2.2(8) (5.16a,b) on the
    core within the outer bars' axes (b0, h0 = 212, 312 mm):
    alpha_n = 1 - sum b_i^2 / (6 b0 h0), alpha_s = (1 - s/2b0)(1 - s/2h0),
    b_i the gaps between the bars the legs hold, even along each face (the
    perimeter hoop holds the corners: 212, 312 mm); each direction's
    lateral pressure n Aw fywd / (s b), their geometric mean:
    sigma2 = alpha_n alpha_s sqrt(px py);
  confined concrete, EN 1992-1-1 3.1.9 (3.24)-(3.27), over the whole section;
  capacity mu_phi = phi_u / phi_y*, phi_y* = phi_y Mu / My
    (C7.4.4 / EN 1998-1 5.2.3.4 bilinear idealisation; phi_y first yield
    with the plain concrete).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_duttilita_sezioni.cpp",)

import math

import numpy as np

fck, gc = 250.0, 1.5
fcd = 0.85 * fck / gc
ec2, ecu = 0.002, 0.0035
fyd, Es, eud = 4500.0 / 1.15, 2.1e6, 0.0675
eyd = fyd / Es
N = 15995.0
q0, TC, T1x, T1y = 3.0, 0.427625, 0.157792, 0.187761
BARS = [(x, y, 12.0) for x in (-10.6, 0.0, 10.6) for y in (-15.6, -7.8, 0.0, 7.8, 15.6)
        if x != 0.0 or abs(y) == 15.6]
NSTRIP = 4000


def confining_pressure(lx=212.0, ly=312.0, nx=2, ny=2, s=80.0, dw=8.0):
    """Tie pressure in daN/cm2 (EN 1998-1 (5.16); mm and N/mm2 inside)."""
    fywd = 450.0 / 1.15
    aw = math.pi * dw * dw / 4
    gaps = [lx / (nx - 1)] * (2 * (nx - 1)) + [ly / (ny - 1)] * (2 * (ny - 1))
    an = 1 - sum(g * g for g in gaps) / (6 * lx * ly)
    as_ = (1 - s / (2 * lx)) * (1 - s / (2 * ly))
    px = nx * aw * fywd / (s * lx)
    py = ny * aw * fywd / (s * ly)
    return 10.0 * an * as_ * math.sqrt(px * py)


def confined(s2):
    fckc = fck * (1 + 5 * s2 / fck) if s2 <= 0.05 * fck else fck * (1.125 + 2.5 * s2 / fck)
    return (fckc / fck) ** 2 * ec2, ecu + 0.2 * s2 / fck, 0.85 * fckc / gc


def capacity(B, H, bars, fcc, e2c, eu2c):
    """Bending with the depth H along y, compressed side at +H/2."""
    dy = H / NSTRIP
    strips = [(-H / 2 + (i + 0.5) * dy, B * dy) for i in range(NSTRIP)]
    d = H / 2 - min(y for _, y, _ in bars)

    # the strips as arrays, summed bottom up as the strip list runs
    strip_y = np.array([y for y, a in strips])
    strip_a = np.array([a for y, a in strips])

    def res(et, k, fc, e2):
        F = parabola_rettangolo(et - k * (H / 2 - strip_y), fc, e2) * strip_a
        n = somma_in_ordine(F)
        m = somma_in_ordine(F * strip_y)
        for _, y, db in bars:
            f = max(-fyd, min(fyd, Es * (et - k * (H / 2 - y)))) * math.pi * db * db / 400
            n += f
            m += f * y
        return n, m

    def solve(fam, tmax, fc, e2):
        lo, hi = 0.0, tmax
        for _ in range(100):
            t = 0.5 * (lo + hi)
            et, k = fam(t)
            if res(et, k, fc, e2)[0] < N:
                lo = t
            else:
                hi = t
        et, k = fam(0.5 * (lo + hi))
        return k, res(et, k, fc, e2)[1]

    def yield_family(t):
        if t <= 1:
            et = -eyd + t * (ec2 + eyd)
            return et, (et + eyd) / d
        eb = -eyd + (t - 1) * (ec2 + eyd)
        return ec2, (ec2 - eb) / d

    x23, xc = d * eu2c / (eud + eu2c), H * (eu2c - e2c) / eu2c

    def ultimate_family(t):
        if t <= 1:
            et = -eud + t * (eu2c + eud)
            return et, (et + eud) / d
        if t <= 2:
            return eu2c, eu2c / (x23 + (t - 1) * (H - x23))
        et = eu2c - (t - 2) * (eu2c - e2c)
        return et, (et - e2c) / xc

    ky, my = solve(yield_family, 2.0, fcd, ec2)
    ku, mu_ = solve(ultimate_family, 3.0, fcc, e2c)
    kys = ky * mu_ / my
    return ku / kys, kys, ku


def demand(T1):
    mu = 2 * q0 - 1 if T1 >= TC else 1 + 2 * (q0 - 1) * TC / T1
    return 1.2 * mu


if __name__ == "__main__":
    s2 = confining_pressure()
    print(f"sigma2 = {s2:.4f} daN/cm2")
    atteso("sigma2", s2, 3.8263, 5e-4)
    # Column 3 of the example: four legs along the 30 cm face, three along
    # the 40 cm one, 8 mm at 90 mm, bars' axes 208 x 308 mm.
    s2_3 = confining_pressure(208.0, 308.0, 4, 3, 90.0)
    print(f"sigma2 (4 x 3 legs) = {s2_3:.4f} daN/cm2")
    atteso("sigma2 4x3", s2_3, 13.5735, 5e-4)
    e2c, eu2c, fcc = confined(s2)
    print(f"eps_c2,c = {e2c:.6e} eps_cu2,c = {eu2c:.6e} fcd,c = {fcc:.3f}")
    # Direction X: the section as it is (depth 40 along y), the X period;
    # direction Y: a quarter turn (depth 30), the Y period.
    cases = (("X", 30.0, 40.0, BARS, T1x), ("Y", 40.0, 30.0, [(y, x, db) for x, y, db in BARS], T1y))
    for name, B, H, bars, T1 in cases:
        mu_c, kys, ku = capacity(B, H, bars, fcc, e2c, eu2c)
        mu_d = demand(T1)
        print(f"{name}: phi_y* = {kys:.5e} phi_u = {ku:.5e} mu_phi = {mu_c:.4f} "
              f"demand = {mu_d:.4f} ratio = {mu_c / mu_d:.4f}")
        atteso("mu_phi", mu_c, [5.6756, 8.1144], 0.003)
        atteso("demand", mu_d, [14.2083, 12.1320], 2e-4)
        atteso("ratio", mu_c / mu_d, [0.3995, 0.6688], 3e-4)
    # For comparison only: the deemed-to-satisfy detailing of EN 1998-1
    # 5.4.3.2.2(8) (5.15) with the same hoop, alpha omega_wd >= 30 mu_phi
    # nu_d eps_sy,d bc/b0 - 0.035 (mu_phi of the stiffer direction).
    vol = 2 * (math.pi * 16) * (220.0 + 320.0) / (220.0 * 320.0 * 80.0)
    alpha = (1 - (2 * 212.0 ** 2 + 2 * 312.0 ** 2) / (6 * 220 * 320)) * (1 - 80 / 440) * (1 - 80 / 640)
    a_w = alpha * vol * (450 / 1.15) / (0.85 * 25 / 1.5)
    nud = N * 10 / (300 * 400 * 0.85 * 25 / 1.5)
    req = 30 * demand(T1x) / 1.2 * nud * (450 / 1.15 / 210000) * 300 / 220 - 0.035
    print(f"(5.15): alpha omega_wd = {a_w:.4f}, asked {req:.4f}")
