#!/usr/bin/env python3
"""Lintels of walls with openings at the damage state and in service, by hand.

The lintel over the door of the test wall (250 x 300, 20 thick, door 90 x
210 from x = 80): span 90 cm, height h = 90 cm, C25/30, B450C, cover 3,
two-legged stirrups of 8 mm in the depth.

Ultimate design (NTC 2018 par. 4.1.6.1.1, 4.1.2.3.5.2), MEd 8.0e5 daNcm:
  d = h - c - phi_st - phi/2; As = MEd / (0.9 d fyd) >= max(0.26 fctm/fyk,
  0.0013) b d; the fewest bars of 12 mm; MRd = As fyd 0.9 d.
  Stirrups phi 8 at s = min(0.8 d, 33, Asw/(0.0015 b)); cot theta where
  VRsd = VRcd, within [1, 2.5]:
    VRsd = 0.9 d Asw/s fyd cot,  VRcd = 0.9 d b 0.5 fcd cot/(1 + cot^2).
Damage state (NTC 2018 par. 7.3.6.1, elastic members): the laid bars'
  MRd and VRd against the damage-state |M| and |V|, no capacity design.
Service (NTC 2018 par. 4.1.2.2.4-5, EN 1992-1-1 7.3.4): the lintel end as a
  rectangle h x b bent in the wall's plane, two rows of the laid bars at
  h - d and d, the cracked-section stresses and crack widths of
  pareti_aperture_esercizio.py.
Units: daN, cm, daN/cm^2; wk in mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_esercizio.cpp", "tests/checks/test_pareti_aperture_travi.cpp")

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pareti_aperture_esercizio import FCK, FYK, FCTM, area, fessurata, fessura  # noqa: E402

FCD = 0.85 * FCK / 1.5
FYD = FYK / 1.15


def progetto_trave(b, h, c, fist, MEd):
    for fi in range(12, 22, 2):
        d = h - c - fist / 10 - fi / 20
        asmin = max(0.26 * FCTM / FYK, 0.0013) * b * d
        asr = max(MEd / (0.9 * d * FYD), asmin)
        n = max(2, math.ceil(asr / area(fi) - 1e-9))
        netta = b - 2 * (c + fist / 10)
        passo = fi / 10 + max(fi / 10, 2)
        nmax = 1 + math.floor((netta - fi / 10) / passo + 1e-9)
        if n <= nmax:
            break
    As = n * area(fi)
    MRd = As * FYD * 0.9 * d
    asw = 2 * area(fist)
    s = math.floor(min(0.8 * d, 33, asw / (0.0015 * b)))
    c2 = 0.5 * FCD * b * s / (asw * FYD) - 1
    cot = min(max(math.sqrt(c2) if c2 > 0 else 0, 1), 2.5)
    z = 0.9 * d
    vrs = z * asw / s * FYD * cot
    vrc = z * b * 0.5 * FCD * cot / (1 + cot * cot)
    return fi, n, d, As, MRd, s, cot, vrs, vrc, min(vrs, vrc)


if __name__ == "__main__":
    b, h, c = 20.0, 90.0, 3.0
    fi, n, d, As, MRd, s, cot, vrs, vrc, VRd = progetto_trave(b, h, c, 8, 8.0e5)
    print(f"door lintel: {n} phi {fi} a side, d {d:.2f} As {As:.4f} MRd {MRd:.1f}")
    atteso("d", d, 85.6, 8.56e-05)
    atteso("MRd", MRd, 1022832.6, 0.0505)
    print(f"  stirrups phi 8 / {s} cot {cot:.3f} VRsd {vrs:.2f} VRcd {vrc:.2f} VRd {VRd:.2f}")
    atteso("VRsd", vrs, 22959.21, 0.00505)
    atteso("VRd", VRd, 22959.21, 0.00505)
    # Damage state: M 6.0e5, V 3000.
    print(f"  SLD: S_M {MRd / 6.0e5:.5f}  S_V {VRd / 3000:.5f}")
    atteso("SLD: S_M", MRd / 600000.0, 1.70472, 5.05e-06)
    atteso("S_V", VRd / 3000, 7.65307, 5.05e-06)
    print(f"  SLD, M 1.2e6 V 3000: S_M {MRd / 1.2e6:.5f}  S_V {VRd / 3000:.5f}")
    atteso("M 1.2e6 V 3000: S_M", MRd / 1200000.0, 0.85236, 5.05e-06)
    atteso("S_V", VRd / 3000, 7.65307, 5.05e-06)
    print(f"  SLD, M 6.0e5 V 3.0e4: S_M {MRd / 6.0e5:.5f}  S_V {VRd / 3.0e4:.5f}")
    atteso("M 6.0e5 V 3.0e4: S_M", MRd / 600000.0, 1.70472, 5.05e-06)
    atteso("S_V", VRd / 30000.0, 0.76531, 5.05e-06)
    rows = [h - d, d]
    cl = h - d - fi / 20  # the bars' clear cover
    for nome, N, M, wl, scl, ssl in (("rare", 20000, 8.0e5, None, 0.60 * FCK, 0.80 * FYK),
                                     ("frequent", 20000, 8.0e5, 0.4, None, None),
                                     ("quasi-permanent", 20000, 6.0e5, 0.3, 0.45 * FCK, None)):
        x, sc, ss = fessurata(h, b, rows, fi, n, N, M)
        out = f"  {nome}: x {x:.4f} sc {sc:.4f} ss {ss:.4f}"
        atteso("x", x, [43.1829, 43.1829, 57.0638], 5.05e-05)
        atteso("sc", sc, [46.7786, 46.7786, 33.7748], 5.05e-05)
        atteso("ss", ss, [689.237, 689.237, 253.3488], 5.05e-05)
        if scl:
            S = scl / sc
            if ssl and ss > 0:
                S = min(S, ssl / ss)
            out += f" S {S:.5f}"
            atteso("S", S, [3.20659, 3.33088], 5.05e-06)
        if wl:
            sr, rho, wk = fessura(h, b, rows, fi, n, cl, x, ss)
            out += f" sr {sr:.4f} rho {rho:.6f} wk {wk:.5f} S_w {wl / wk:.5f}"
            atteso("wk", wk, [0.05407, 0.01985], 5.05e-06)
            atteso("S_w", wl / wk, [7.39842, None], 5.05e-06)
        print(out)
    # A lintel end of four bars a row: 60 x 25, rows at 5 and 55, 4 phi 14,
    # N 5000, M 1.2e6, clear cover 4.3.
    rows = [5.0, 55.0]
    x, sc, ss = fessurata(60, 25, rows, 14, 4, 5000, 1.2e6)
    sr, rho, wk = fessura(60, 25, rows, 14, 4, 4.3, x, ss)
    print(f"four a row: x {x:.4f} sc {sc:.4f} ss {ss:.4f} sr {sr:.4f} wk {wk:.5f}")
    atteso("four a row: x", x, 16.3551, 5.05e-05)
    atteso("sc", sc, 99.3559, 5.05e-05)
    atteso("ss", ss, 3521.4657, 5.05e-05)
    atteso("wk", wk, 0.39188, 5.05e-06)
    # As the routine took it before: a quarter of the steel (one bar a row).
    x, sc, ss = fessurata(60, 25, rows, 14, 1, 5000, 1.2e6)
    sr, rho, wk = fessura(60, 25, rows, 14, 1, 4.3, x, ss)
    print(f"  before the fix: x {x:.4f} sc {sc:.4f} ss {ss:.4f} wk {wk:.5f}")
