#!/usr/bin/env python3
"""Longitudinal torsion steel of column sections by the truss of variable
inclination (NTC 2018 4.1.2.3.6, EN 1992-1-1 6.3.2), by hand.

Thin-walled tube (NTC 2018 4.1.2.3.6): t = Ac/u, not less than twice the
distance a of the bars' axis from the edge; A the area inside the wall's
mid-line, um its perimeter.
Strut (4.1.2.3.6, eq. 4.1.27): TRcd = 2 A t f'cd cot(th) / (1 + cot(th)^2),
f'cd = 0.5 fcd; the flattest cot(th) in [1, 2.5] with TRcd >= TEd.
Longitudinal bars (eq. 4.1.29): TRld = 2 A (sum Al / um) fyd / cot(th) >= TEd,
hence sum Al = TEd um cot(th) / (2 A fyd).
Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_progetto_pilastri.cpp",)

import math

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15


def cot_piu_piatta(T, T0, cmin=1.0, cmax=2.5):
    # T0 c / (1 + c^2) = T  ->  c = (1 + sqrt(1 - 4 k^2)) / (2 k), k = T / T0
    k = T / T0
    if k > 0.5:
        return cmin, False
    c = min(cmax, (1 + math.sqrt(1 - 4 * k * k)) / (2 * k))
    if c < cmin:
        return cmin, False
    return c, True


def rettangolo(B, H, a, T, cmin=1.0, cmax=2.5):
    t = max(B * H / (2 * (B + H)), 2 * a)
    A = (B - t) * (H - t)
    um = 2 * ((B - t) + (H - t))
    T0 = 2 * A * t * 0.5 * fcd
    c, ok = cot_piu_piatta(T, T0, cmin, cmax)
    return dict(t=t, A=A, um=um, cot=c, bielle=ok, Asl=T * um * c / (2 * A * fyd))


def cerchio(R, a, T, cmin=1.0, cmax=2.5):
    t = max(R / 2, 2 * a)          # Ac/u = pi R^2 / (2 pi R)
    rm = R - t / 2
    A = math.pi * rm * rm
    um = 2 * math.pi * rm
    T0 = 2 * A * t * 0.5 * fcd
    c, ok = cot_piu_piatta(T, T0, cmin, cmax)
    return dict(t=t, A=A, um=um, cot=c, bielle=ok, Asl=T * um * c / (2 * A * fyd))


if __name__ == "__main__":
    # 40 x 40, ties 8 mm, cover 3 cm, 14 mm bars: a = 0.8 + 3 + 0.7 = 4.5 cm.
    print("rettangolo 40x40 T 2e5:", rettangolo(40, 40, 4.5, 2.0e5))
    atteso("rettangolo 40x40 T 2e5 A", (rettangolo(40, 40, 4.5, 200000.0))['A'], 900, 0.0009)
    atteso("rettangolo 40x40 T 2e5 um", (rettangolo(40, 40, 4.5, 200000.0))['um'], 120, 0.00012)
    atteso("rettangolo 40x40 T 2e5 Asl", (rettangolo(40, 40, 4.5, 200000.0))['Asl'], 8.518518518518517, 8.52e-06)
    # A larger torsion: the strut limits cot(th) below 2.5.
    print("rettangolo 40x40 T 5.5e5:", rettangolo(40, 40, 4.5, 5.5e5))
    atteso("rettangolo 40x40 T 5.5e5 A", (rettangolo(40, 40, 4.5, 550000.0))['A'], 900, 0.0009)
    atteso("rettangolo 40x40 T 5.5e5 um", (rettangolo(40, 40, 4.5, 550000.0))['um'], 120, 0.00012)
    atteso("rettangolo 40x40 T 5.5e5 cot", (rettangolo(40, 40, 4.5, 550000.0))['cot'], 1.7451725890103464, 1.75e-06)
    atteso("rettangolo 40x40 T 5.5e5 Asl", (rettangolo(40, 40, 4.5, 550000.0))['Asl'], 16.352913519245096, 1.64e-05)
    # Cot fixed at 1 (ductility class A under the D.M. 2008 / 2018).
    print("rettangolo 40x40 T 2e5 cot 1:", rettangolo(40, 40, 4.5, 2.0e5, 1.0, 1.0))
    atteso("rettangolo 40x40 T 2e5 cot 1 A", (rettangolo(40, 40, 4.5, 200000.0, 1.0, 1.0))['A'], 900, 0.0009)
    atteso("rettangolo 40x40 T 2e5 cot 1 um", (rettangolo(40, 40, 4.5, 200000.0, 1.0, 1.0))['um'], 120, 0.00012)
    atteso("rettangolo 40x40 T 2e5 cot 1 Asl", (rettangolo(40, 40, 4.5, 200000.0, 1.0, 1.0))['Asl'], 3.407407407407407, 3.41e-06)
    # Circle of 50 cm, 16 mm bars: a = 0.8 + 3 + 0.8 = 4.6 cm.
    print("cerchio R 25 T 1.5e5:", cerchio(25, 4.6, 1.5e5))
    atteso("cerchio R 25 T 1.5e5 t", (cerchio(25, 4.6, 150000.0))['t'], 12.5, 1.25e-05)
    atteso("cerchio R 25 T 1.5e5 A", (cerchio(25, 4.6, 150000.0))['A'], 1104.4661672776617, 0.0011)
    atteso("cerchio R 25 T 1.5e5 um", (cerchio(25, 4.6, 150000.0))['um'], 117.80972450961724, 0.000118)
    atteso("cerchio R 25 T 1.5e5 Asl", (cerchio(25, 4.6, 150000.0))['Asl'], 5.11111111111111, 5.11e-06)
    # A torsion the strut cannot carry: T0 / 2 exceeded.
    r = rettangolo(40, 40, 4.5, 1.0)
    print("T0/2 del 40x40:", 2 * r["A"] * r["t"] * 0.5 * fcd / 2)
