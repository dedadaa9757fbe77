#!/usr/bin/env python3
"""Torsion truss of a rectangular beam on the stirrup road, by hand.

Reference for test_torsione.cpp (Torsione.TuboDelTraliccio*, NtcCheckBySegments).
Units N, mm, N/mm2 (moments N mm).

NTC 2018 §4.1.2.3.6 (EN 1992-1-1 6.3.2): the section works as a thin-walled
tube of wall t = Ac/u, never thinner than twice the distance a of the bars'
axes from the faces (6.3.2(1)); A is the area inside the wall's mid-line,
A = (b - t)(h - t), um its perimeter 2((b - t) + (h - t)).
  (4.1.36) TRcd = 2 A t f'cd cot(theta) / (1 + cot^2(theta)), f'cd = 0.5 fcd
  (4.1.37) TRsd = 2 A (As/s) fyd cot(theta)
  (4.1.38) TRld = 2 A (sum Al / um) fyd / cot(theta)
  (4.1.39) TRd = min(TRcd, TRsd, TRld)
As is one leg of the perimeter stirrup: the leg the torque needs,
T s / (2 A fyd cot(theta)) (times 1.001, the program's margin), at most the
leg phi_w that is there.
EN 1992-1-1 6.3.2 at theta = 45 deg: the same tube (tef, Ak inside its
mid-line, uk); the stirrups' TRd,s = 2 Ak fyd Asw / s (6.28 with cot = 1).
The EC case below is one where TRd,s governs, so that its TRd depends on Ak
alone (the strut's TRd,max, printed too, takes the program's nu).

Where the strut inclination is left to the design, the flattest on the grid
1.0, 1.1, ... within the range at which every segment holds: the program's
choice within the code's 1 <= cot(theta) <= 2.5 (NTC 2018 4.1.2.3.6).

The former stirrup-road reading (the faulty one) took the area inside the
stirrup line, (b - 2c)(h - 2c), with t = A/u of the gross section: printed as
"before".
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_torsione.cpp",)

import math

fcd, fyd, fck = 14.17, 391.3, 25.0


def tube(b, h, a):
    t = max(b * h / (2 * (b + h)), 2 * a)
    return t, (b - t) * (h - t), 2 * ((b - t) + (h - t))


def dm(A, t, um, T, s, fiw, Al, cot):
    Aphi = math.pi * fiw ** 2 / 4
    asw = min(1.001 * T * s / (2 * A * fyd * cot), Aphi)
    TRcd = 2 * A * t * 0.5 * fcd * cot / (1 + cot ** 2)
    TRsd = 2 * A * asw / s * fyd * cot
    TRld = 2 * A * Al / um * fyd / cot
    return dict(asw=asw, TRcd=TRcd, TRsd=TRsd, TRld=TRld, TRd=min(TRcd, TRsd, TRld))


def case(b, h, c, fiw, fil, T, s, Al_cm2, cot):
    a = c + fiw + fil / 2
    t, A, um = tube(b, h, a)
    r = dm(A, t, um, T, s, fiw, Al_cm2 * 100, cot)
    Ak, uk = (b - 2 * c) * (h - 2 * c), 2 * ((b - 2 * c) + (h - 2 * c))
    r0 = dm(Ak, b * h / (2 * (b + h)), uk, T, s, fiw, Al_cm2 * 100, cot)
    return a, t, A, um, r, r0


print("Worked beam 300 x 500, clear cover 25, stirrups phi 8 / 150, bars phi 16,"
      " sum Al 4 phi 16 = 8.04 cm2, T = 30 kNm, cot = 1")
a, t, A, um, r, r0 = case(300, 500, 25, 8, 16, 3.0e7, 150, 4 * math.pi * 0.8 ** 2, 1.0)
print(f"  a={a} t={t} A={A:.4f} um={um}")
atteso("A", A, 83789.0625, 0.0838)
print(f"  after : asw={r['asw']:.5f} TRcd={r['TRcd']:.1f} TRsd={r['TRsd']:.1f} TRld={r['TRld']:.1f} "
      f"TRd={r['TRd']:.1f} ratio={r['TRd'] / 3.0e7:.6f}")
atteso("after : asw", r['asw'], 50.26548, 5.05e-06)
atteso("TRcd", r['TRcd'], 55654266.4, 55.7)
atteso("TRsd", r['TRsd'], 21973830.5, 0.0505)
atteso("TRd", r['TRd'], 21973830.5, 0.0505)
print(f"  before: asw={r0['asw']:.5f} TRcd={r0['TRcd']:.1f} TRsd={r0['TRsd']:.1f} TRld={r0['TRld']:.1f} "
      f"TRd={r0['TRd']:.1f}  TRcd ratio {r0['TRcd'] / r['TRcd']:.4f} TRd ratio {r0['TRd'] / r['TRd']:.4f}")
atteso("before: asw", r0['asw'], 50.26548, 5.05e-06)

print("Wall from the bars: cover 40, phi 8, bars phi 12 (a = 54, 2a = 108 > Ac/u),"
      " T = 10 kNm, s = 150, sum Al 3 cm2, cot = 2")
a, t, A, um, r, r0 = case(300, 500, 40, 8, 12, 1.0e7, 150, 3.0, 2.0)
print(f"  a={a} t={t} A={A} um={um}")
print(f"  asw={r['asw']:.5f} TRcd={r['TRcd']:.1f} TRsd={r['TRsd']:.1f} TRld={r['TRld']:.1f} "
      f"TRd={r['TRd']:.1f} ratio={r['TRd'] / 1.0e7:.6f}")
atteso("asw", r['asw'], 12.74583, 5.05e-06)
atteso("TRcd", r['TRcd'], 46072406, 46.1)
atteso("TRld", r['TRld'], 7564418.6, 0.0505)
atteso("TRd", r['TRd'], 7564418.6, 0.0505)

print("Check by segments, cover 40, phi 8 / 150, 4 phi 12 (4.52 cm2), T = 10 kNm,"
      " cot 1..2.5: the flattest grid value that holds")
a = 40 + 8 + 6
t, A, um = tube(300, 500, a)
best = None
for k in range(16):
    cot = round(1.0 + 0.1 * k, 10)
    r = dm(A, t, um, 1.0e7, 150, 8, 452.0, cot)
    if r['TRd'] >= 1.0e7:
        best = (cot, r)
cot, r = best
print(f"  t={t} A={A} um={um} cot={cot} asw={r['asw']:.6f} TRd={r['TRd']:.1f} ratio={r['TRd'] / 1.0e7:.6f}")
atteso("cot", cot, 2.2, 2.2e-06)
atteso("asw", r['asw'], 11.58712, 5.05e-07)
r = dm(A, t, um, 1.0e7, 150, 8, 100.0, 1.0)
print(f"  sum Al 1 cm2 at cot 1: TRld={r['TRld']:.1f} (ratio < 1)")

print("EC2 at 45 deg, cover 40, bars phi 12 (tef = 2a = 108), T = 30 kNm, s = 150")
nu = max(0.7 * (0.7 - fck / 200), 0.35)
t, Ak, uk = tube(300, 500, 54)
TRdmax = 2 * nu * fcd * t * Ak / 2
Aphi = math.pi * 16
asw = min(1.001 * 3.0e7 * 150 / (2 * Ak * fyd), Aphi)
TRds = 2 * Ak * fyd * asw / 150
print(f"  tef={t} Ak={Ak} TRd,max={TRdmax:.1f} asw={asw:.5f} TRd,s={TRds:.1f} TRd={min(TRdmax, TRds):.1f} "
      f"ratio={min(TRdmax, TRds) / 3.0e7:.6f}")
atteso("asw", asw, 50.26548, 5.05e-06)
atteso("TRd,s", TRds, 19738117.8, 0.0505)
atteso("TRd", min(TRdmax, TRds), 19738117.8, 0.0505)
