#!/usr/bin/env python3
"""Hand values of the bars' detailing codes of a storey design,
test_pareti_progetto.cpp (CodiciArmaturaOrizzontale, MinimoVerticaleNonRaggiunto).

The 300 x 30 cm hand wall of pareti_progetto.py (NTC 2018, seismic, storey
300 high, cover 3 cm), in its critical storey and outside it, its
horizontal bars designed within the user's limits.

Least horizontal steel over the storey (NTC 2018 §4.1.6.1.4, §7.4.6.2.4:
0.2 % of H s): layers k = (H - 2 c - phi/10)/s_h + 1 (not rounded), two bars
a layer; the code 120 when k 2 A(phi) < 0.002 H s.
- 8 mm every 10: k = (300 - 6 - 0.8)/10 + 1 = 30.32, 30.48 cm2 >= 18: none;
- given 6 mm every 30: k = (300 - 6 - 0.6)/30 + 1 = 10.78, 6.10 cm2 < 18: 120.

The user's limits (warnings, the piece not failed): diameter below the
least 125, above the largest 126; spacing below the least 129, above the
largest 130; a value on a limit passes.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)

H, c, t = 300.0, 3.0, 30.0
need = 0.002 * H * t
assert abs(need - 18.0) < 1e-9
for fi, s, ok in ((8, 10.0, True), (6, 30.0, False)):
    k = (H - 2 * c - fi / 10) / s + 1
    a = k * 2 * math.pi * (fi / 20) ** 2
    print(f"phi {fi} / {s}: layers {k:.4f} area {a:.4f} >= {need}: {a >= need}")
    assert (a >= need) == ok


def codice(v, vmin, vmax, sotto, sopra):
    if vmin > 0 and v < vmin:
        return sotto
    if vmax > 0 and v > vmax:
        return sopra
    return 0


# The section's design of the horizontal bars: within the user's
# diameters (8 or 16 mm at an open end) and spacings (never below 10 cm,
# never above 30), from the least diameter up, at the largest spacing the
# 0.2 % of the section allows, s = floor(2 A(phi) / (0.002 t)) within the
# user's largest, stepping 5 cm down to the least spacing, the first bar
# that carries the shear; only when no bar inside the limits can be laid
# (or carries the shear) the whole 8 to 16 mm at 30 to 10 cm, then flagged.
# Shear: the analysis shear at most q V = 3 x 20000 = 60000 daN (eps <= q,
# NTC 2018 §7.4.4.5.1); the bars' resistance (4.1.28) at cot >= 1 at least
# 0.9 d Ash/s fyd with d >= 290 cm: every bar below carries it.
fyd = 4500 / 1.15


def area(fi):
    return math.pi * (fi / 20) ** 2


def porta(fi, s):
    return 0.9 * 290 * 2 * area(fi) / s * fyd >= 3 * 20000


def progetto(fmin, fmax, smin, smax):
    def prova(da, a, sda, sa):
        for fi in range(da, a + 1, 2):
            s = min(sa, math.floor(2 * area(fi) / (0.002 * t)))
            while s >= sda - 1e-9:
                if porta(fi, s):
                    return fi, s
                s -= 5
        return None
    if fmin or fmax or smin or smax:
        da = fmin if fmin > 0 else min(8, fmax if fmax > 0 else 8)
        a = fmax if fmax > 0 else max(16, da)
        sda, sa = max(10, smin), min(30, smax) if smax > 0 else 30
        if da <= a and sda <= sa:
            got = prova(da, a, sda, sa)
            if got:
                return got
    return prova(8, 16, 10, 30)


# Outside the critical storey the bars stay as designed; the least steel
# over the storey (above) holds for each.
def strati(fi, s):
    k = (H - 2 * c - fi / 10) / s + 1
    return k * 2 * area(fi)


casi = [((0, 0, 0, 0), (8, 16), (0, 0)), ((0, 0, 0, 12), (8, 12), (0, 0)), ((0, 0, 20, 0), (10, 26), (0, 0)),
        ((10, 12, 0, 25), (10, 25), (0, 0)), ((0, 6, 0, 0), (8, 16), (126, 0))]
for (fmin, fmax, smin, smax), laid, attesi in casi:
    fi, s = progetto(fmin, fmax, smin, smax)
    got = (codice(fi, fmin, fmax, 125, 126), codice(s, smin, smax, 129, 130))
    print("storey outside the critical height", (fmin, fmax, smin, smax), (fi, s), got,
          f"storey steel {strati(fi, s):.3f} >= {need}")
    assert strati(fi, s) >= need
    assert (fi, s) == laid and got == attesi
    atteso("outside: diameter", fi, [8, 8, 10, 10, 8])
    atteso("outside: spacing", s, [16, 12, 26, 25, 16])
    atteso("outside: diameter code", got[0], [0, 0, 0, 0, 126])
    atteso("outside: spacing code", got[1], [0, 0, 0, 0, 0])
# Before, the design kept to 8 to 16 mm at 30 to 10 cm whatever the limits:
# 8/16 flagged 130 for a largest spacing of 12 and 129 for a least of 20.
atteso("before: largest 12", codice(16, 0, 12, 129, 130), 130)
atteso("before: least 20", codice(16, 20, 0, 129, 130), 129)

# The critical storey closes the spacing to min(8 phi_v, 10 cm) (NTC 2018
# §7.4.6.2.4), the norm's bound over the user's: the diameter as designed.
# (least phi, largest phi, least spacing, largest spacing) -> laid, codes
casi = [((10, 0, 0, 0), 10, (0, 0)), ((0, 6, 0, 0), 8, (126, 0)), ((0, 0, 12, 0), 8, (0, 129)),
        ((0, 0, 0, 8), 8, (0, 130)), ((8, 8, 10, 10), 8, (0, 0)), ((10, 12, 0, 0), 10, (0, 0))]
for (fmin, fmax, smin, smax), laid, attesi in casi:
    fi, s = progetto(fmin, fmax, smin, smax)
    s = min(s, 10.0)
    got = (codice(fi, fmin, fmax, 125, 126), codice(s, smin, smax, 129, 130))
    print("critical storey", (fmin, fmax, smin, smax), (fi, s), got)
    assert strati(fi, s) >= need
    assert fi == laid and got == attesi
    atteso("critical: diameter", fi, [10, 8, 8, 8, 8, 10])
    atteso("critical: diameter code", got[0], [0, 126, 0, 0, 0, 0])
    atteso("critical: spacing code", got[1], [0, 0, 129, 130, 0, 0])
atteso("diameter code above the largest", codice(8, 0, 6, 125, 126), 126)
atteso("quantity code, 6 every 30", 120 if not (10.78 * 2 * math.pi * 0.09 >= need) else 0, 120)

# Vertical bars short of the confined ends' least ratio (NTC 2018 §7.4.6.2.4,
# 1 % of lc bw, lc = max(0.2 x 300, 1.5 x 30) = 60): 10 mm bars no closer
# than 25 cm, from 3 + 0.8 + 0.5 = 4.3 to 60 - 0.5 = 59.5: ceil(55.2/25) = 3
# intervals, 4 bars a face, 2 x 4 x pi 0.5^2 = 6.283 cm2 < 18: code 119.
span = (60 - 0.5) - (3 + 0.8 + 0.5)
nb = math.ceil(span / 25 - 1e-9) + 1
a_end = 2 * nb * math.pi * 0.5 ** 2
atteso("end bars", nb, 4)
atteso("end area", a_end, 6.283185, 1e-6)
atteso("end least area", 0.01 * 30 * 60, 18, 1e-9)
