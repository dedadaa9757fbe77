#!/usr/bin/env python3
"""Hand values of the masonry shear routines of test_muratura.cpp.

Independent of the program: the formulas are written here from the code
clauses; units N, mm, MPa (as the test).

- Diagonal cracking, Circolare 2019 (n. 7/2019) C8.7.1.3.1.1, eq. (C8.7.1.16),
  Turnsek-Cacovic:
      Vt = l t (1.5 tau0d / b) sqrt(1 + s0 / (1.5 tau0d))
         = l t (ftd / b) sqrt(1 + s0 / ftd),
  ftd = 1.5 tau0d the design tensile strength of diagonal cracking, s0 = P / (l t)
  the mean compression on the whole section (0 for a tensile P), b = h / l the
  stress-distribution factor, not less than 1 and not greater than 1.5.
  The routine takes ftd already as a design value.
- Sliding shear, NTC 2018 §7.8.2.2.2, eq. (7.8.3): Vt = l' t fvd with l' the
  compressed length of the section that takes no tension and fvd = fvk / gammaM,
  fvk = fvk0 + 0.4 sn (§4.5.6.1, eq. 4.5.8, the whole of fvk divided by gammaM),
  sn = P / (l' t) the mean compression on l'. For a linear stress block on a
  no-tension rectangle the resultant sits at l'/3 from the compressed edge:
  l' = l when e <= l/6, l' = 3 (l/2 - e) beyond (0 once e >= l/2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_muratura.cpp", "tests/checks/test_pareti_muratura_esempio.cpp")

import math

T = 300.0


def b_factor(h, l):
    return min(max(h / l, 1.0), 1.5)


def diagonal(ftd, V, N, l, h, t=T):
    s0 = -N / (l * t) if N <= 0 else 0.0
    if ftd <= 0:
        return 0.0, 9
    b = b_factor(h, l)
    Vt = l * t * ftd / b * math.sqrt(1 + s0 / ftd)
    return Vt, 0 if Vt >= abs(V) else 9


def compressed_length(e, l):
    if e <= l / 6:
        return l
    return max(0.0, 3 * (l / 2 - e))


def sliding(gM, fvk0, V, N, M, l, t=T):
    e = abs(M / N)
    lc = compressed_length(e, l)
    sn = -N / (lc * t) if lc > 0 else 0.0
    Vr = lc * t * (fvk0 + 0.4 * sn) / gM
    code = 19 if Vr == 0 else (0 if Vr >= abs(V) else 5)
    return lc / l, Vr, code


# (l, h, N, ftd, V): b = 1.2, h/l below 1 (b = 1), above 1.5 (b = 1.5), a
# tensile force (s0 = 0) on a pier with h/l = 1.5.
DIAGONALE = [
    (2500, 3000, -450000, 0.15, 250000),
    (4000, 3000, -600000, 0.15, 300000),
    (1500, 3000, -180000, 0.15, 100000),
    (2000, 3000, 100000, 0.15, 50000),
]

# l = 2000, N = -600 kN, fvk0 = 0.2 MPa, gammaM = 2: e as a fraction of l.
SCORRIMENTO_E = [0.0, 0.1, 0.2, 0.3, 0.45, 0.6]

# The base of the 6 m walls of the ground storey of the masonry example, with
# the forces the check stores (daN, cm; M given in daN m): fvk0 = 3 daN/cm2
# (NTC 2018 Tab. 11.10.VIII, solid clay units, mortar M10), gammaM = 2,
# t = 30 cm (test_pareti_muratura_esempio.cpp).
ESEMPIO = dict(l=600.0, t=30.0, N=-16391.873, M=24301.3398 * 100, V=13196.3525, fvk0=3.0, gM=2.0)


def example_wall(before=False):
    d = ESEMPIO
    e = abs(d['M'] / d['N'])
    lc = compressed_length(e, d['l'])
    if before:
        lc = max(d['l'] - 2 * e, 0.0)
    Vr = (lc * d['t'] * d['fvk0'] + 0.4 * -d['N']) / d['gM']
    return e, lc, Vr, Vr / d['V']


if __name__ == '__main__':
    print('Example wall: e %.4f l\' %.4f Vr %.4f ratio %.6f' % example_wall())
    print('   with l - 2e: e %.4f l\' %.4f Vr %.4f ratio %.6f' % example_wall(True))
    for l, h, N, ftd, V in DIAGONALE:
        Vt, c = diagonal(ftd, V, N, l, h)
        print('Diagonal l %g h %g N %g ftd %g V %g: b %.4f Vt %.10g code %d' %
              (l, h, N, ftd, V, b_factor(h, l), Vt, c))
        atteso("N", N, [-450000, -600000, -180000, 100000], 0.6)
        atteso("b", b_factor(h, l), [1.2, None, 1.5, 1.5], 1.5e-06)
        atteso("Vt", Vt, [209631.3729, 374699.8799, 86168.4397, 60000], 0.375)
        # What the routine gave before: no 1/b.
        s0 = -N / (l * T) if N <= 0 else 0.0
        print('   without 1/b: %.10g' % (l * T * ftd * math.sqrt(1 + s0 / ftd)))
        atteso("without 1/b", l * T * ftd * math.sqrt(1 + s0 / ftd), [None, 374699.8799, None, None], 0.375)
    l, N, fvk0, gM = 2000.0, -600000.0, 0.2, 2.0
    for f in SCORRIMENTO_E:
        M = f * l * -N
        fr, Vr, c = sliding(gM, fvk0, 100000, N, M, l)
        print('Sliding e/l %.2f: l\'/l %.10g Vr %.10g code %d' % (f, fr, Vr, c))
        atteso("l'/l", fr, [None, None, 0.9, 0.6, 0.15, None], 1e-06)
        atteso("Vr", Vr, [180000, 180000, 174000, 156000, 129000, None], 0.18)
