#!/usr/bin/env python3
"""Foot ties of a column designed for its explicit curvature-ductility check.

Reference for test_confinamento_colonne.cpp (ConfinamentoColonne.
StaffeDelPiedeProgettatePerLaDuttilita). Independent of the program: strip
integration of the section (numpy, 2000 strips, bars as points, strain
planes found by bisection on N) and the layout search written from the
clauses.

Column "1) Imp.1 Pil. 1" of examples/esempio_pareti.mvq at the foundation:
30 x 40 cm, 12 bars of 12 mm on the ring x = +-10.6, y = +-15.6, +-7.8, 0
(the 30 cm faces three bars, the 40 cm faces five), C25/30 and B450C,
greatest compression at the foot N = 15930 daN; first periods
T1x = 0.154571 s, T1y = 0.18646 s, TC = 0.427625 s, q0 = 3.0.

Clauses:
  demand, NTC 2018 7.4.4.2.2 / EN 1998-1 5.2.3.4(3): 1.2 mu_phi with
    mu_phi = 1 + 2 (q0 - 1) TC / T1 (T1 < TC);
  confining pressure, EN 1998-1 5.4.3.2.2(8) (5.16a,b) on the core within
    the bars' axes (212 x 312 mm): alpha_n alpha_s sqrt(px py), the gaps
    between the bars the legs hold even along each face;
  confined concrete, EN 1992-1-1 3.1.9 (3.24)-(3.27);
  capacity phi_u / phi_y*, phi_y* = phi_y Mu / My (plain concrete at yield);
  spacing in the critical zone, NTC 2018 7.4.6.2.2 (CD "B"): at most
    min(b0 / 2, 175 mm, 8 d_bl) = min(232 / 2, 175, 96) -> 90 mm on the
    10 mm step of the design;
  the design: of the leg layouts that hold bars at equal gaps (2+2, 3+3,
    3+5), each tie diameter of the preferences (8, 10 mm) at its widest
    spacing that passes, the least tie steel per length
    d^2 (n1 B0y + n2 B0x) / s.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_confinamento_colonne.cpp",)

import math  # noqa: E402

import numpy as np  # noqa: E402

fck, gc = 250.0, 1.5
fcd = 0.85 * fck / gc
ec2, ecu = 0.002, 0.0035
fyd, Es, eud = 4500.0 / 1.15, 2.1e6, 0.0675
eyd = fyd / Es
N = 15930.0
q0, TC, T1x, T1y = 3.0, 0.427625, 0.154571, 0.18646
BARS = [(x, y, 12.0) for x in (-10.6, 0.0, 10.6) for y in (-15.6, -7.8, 0.0, 7.8, 15.6)
        if x != 0.0 or abs(y) == 15.6]
NSTRIP = 2000


def pressione(nx, ny, s, dw, lx=212.0, ly=312.0):
    """Tie pressure in daN/cm2 (EN 1998-1 (5.16); mm and N/mm2 inside)."""
    fywd = 450.0 / 1.15
    aw = math.pi * dw * dw / 4
    gaps = [lx / (nx - 1)] * (2 * (nx - 1)) + [ly / (ny - 1)] * (2 * (ny - 1))
    an = max(0.0, 1 - sum(g * g for g in gaps) / (6 * lx * ly))
    as_ = max(0.0, 1 - s / (2 * lx)) * max(0.0, 1 - s / (2 * ly))
    return 10.0 * an * as_ * math.sqrt(nx * aw * fywd / (s * lx) * ny * aw * fywd / (s * ly))


def confinato(s2):
    fckc = fck * (1 + 5 * s2 / fck) if s2 <= 0.05 * fck else fck * (1.125 + 2.5 * s2 / fck)
    return (fckc / fck) ** 2 * ec2, ecu + 0.2 * s2 / fck, 0.85 * fckc / gc


def capacita(B, H, bars, e2c, eu2c, fcc):
    y = -H / 2 + (np.arange(NSTRIP) + 0.5) * H / NSTRIP
    a = B * H / NSTRIP
    yb = np.array([b[1] for b in bars])
    ab = np.array([math.pi * b[2] ** 2 / 400 for b in bars])
    d = H / 2 - yb.min()

    def res(et, k, fc, e2):
        e = et - k * (H / 2 - y)
        ep = np.clip(e, 0, None)
        sc = np.where(ep < e2, fc * (1 - (1 - ep / e2) ** 2), fc)
        sc = np.where(e > 0, sc, 0.0)
        fb = np.clip(Es * (et - k * (H / 2 - yb)), -fyd, fyd) * ab
        return float(sc.sum() * a + fb.sum()), float((sc * y).sum() * a + (fb * yb).sum())

    def risolvi(fam, tmax, fc, e2):
        lo, hi = 0.0, tmax
        for _ in range(80):
            t = 0.5 * (lo + hi)
            if res(*fam(t), fc, e2)[0] < N:
                lo = t
            else:
                hi = t
        et, k = fam(0.5 * (lo + hi))
        return k, res(et, k, fc, e2)[1]

    def snervamento(t):
        if t <= 1:
            et = -eyd + t * (ec2 + eyd)
            return et, (et + eyd) / d
        eb = -eyd + (t - 1) * (ec2 + eyd)
        return ec2, (ec2 - eb) / d

    x23, xc = d * eu2c / (eud + eu2c), H * (eu2c - e2c) / eu2c

    def ultimo(t):
        if t <= 1:
            et = -eud + t * (eu2c + eud)
            return et, (et + eud) / d
        if t <= 2:
            return eu2c, eu2c / (x23 + (t - 1) * (H - x23))
        et = eu2c - (t - 2) * (eu2c - e2c)
        return et, (et - e2c) / xc

    ky, my = risolvi(snervamento, 2.0, fcd, ec2)
    ku, mu = risolvi(ultimo, 3.0, fcc, e2c)
    return ku / (ky * mu / my)


def domanda(T1):
    return 1.2 * (1 + 2 * (q0 - 1) * TC / T1)


def rapporto(nx, ny, s, dw):
    """The least of the two directions' capacity over demand."""
    e2c, eu2c, fcc = confinato(pressione(nx, ny, s, dw))
    rx = capacita(30.0, 40.0, BARS, e2c, eu2c, fcc) / domanda(T1x)
    ry = capacita(40.0, 30.0, [(b[1], b[0], b[2]) for b in BARS], e2c, eu2c, fcc) / domanda(T1y)
    return min(rx, ry)


if __name__ == "__main__":
    atteso("demand X", domanda(T1x), 14.4794, 2e-4)
    atteso("demand Y", domanda(T1y), 12.2082, 2e-4)
    # The walls example's design before: two legs a face, 8 mm at 80 mm.
    r0 = rapporto(2, 2, 80.0, 8.0)
    print(f"2+2 legs 8/80: sigma2 {pressione(2, 2, 80.0, 8.0):.4f} ratio {r0:.4f}")
    atteso("2+2 8/80", r0, 0.3924, 3e-3)
    # The search, as the design does it.
    scelta, vmin = None, float("inf")
    for nx, ny in ((2, 2), (3, 3), (3, 5)):
        for dw in (8.0, 10.0):
            for s in range(90, 49, -10):
                r = rapporto(nx, ny, float(s), dw)
                if r >= 1:
                    b0x, b0y = 21.2 + (12 + dw) / 10, 31.2 + (12 + dw) / 10
                    v = dw * dw * (nx * b0y + ny * b0x) / s
                    print(f"{nx}+{ny} {dw:.0f}/{s}: ratio {r:.4f} steel {v:.1f}")
                    if v < vmin * (1 - 1e-9):
                        scelta, vmin = (nx, ny, dw, s), v
                    break
            else:
                print(f"{nx}+{ny} {dw:.0f}: none passes down to 50 mm")
    print("chosen", scelta)
    atteso("legs x", scelta[0], 3, 0)
    atteso("legs y", scelta[1], 5, 0)
    atteso("tie", scelta[2], 8, 0)
    atteso("spacing", scelta[3], 90, 0)
    s2 = pressione(3, 5, 90.0, 8.0)
    atteso("sigma2 3+5 8/90", s2, 16.9526, 5e-4)
    atteso("ratio 3+5 8/90", rapporto(3, 5, 90.0, 8.0), 1.1908, 3e-3)
    # Two legs a face at the least spacing (8 and 10 mm) fall short.
    atteso("2+2 8/50", rapporto(2, 2, 50.0, 8.0), 0.5544, 3e-3)
    atteso("2+2 10/50", rapporto(2, 2, 50.0, 10.0), 0.8017, 3e-3)
    atteso("3+3 8/80", rapporto(3, 3, 80.0, 8.0), 0.9357, 3e-3)
