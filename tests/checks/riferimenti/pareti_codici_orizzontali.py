#!/usr/bin/env python3
"""Hand values of the bars' detailing codes of a storey design,
test_pareti_progetto.cpp (CodiciArmaturaOrizzontale, MinimoVerticaleNonRaggiunto).

The 300 x 30 cm hand wall of pareti_progetto.py (NTC 2018, seismic, critical
storey, storey 300 high, cover 3 cm) lays 8 mm horizontal bars every 10 cm.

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


# (least phi, largest phi, least spacing, largest spacing) -> codes for 8 / 10
casi = [((10, 0, 0, 0), (125, 0)), ((0, 6, 0, 0), (126, 0)), ((0, 0, 12, 0), (0, 129)),
        ((0, 0, 0, 8), (0, 130)), ((8, 8, 10, 10), (0, 0))]
for (fmin, fmax, smin, smax), attesi in casi:
    got = (codice(8, fmin, fmax, 125, 126), codice(10.0, smin, smax, 129, 130))
    print((fmin, fmax, smin, smax), got)
    assert got == attesi
    atteso("diameter code", got[0], [125, 126, 0, 0, 0])
    atteso("spacing code", got[1], [0, 0, 129, 130, 0])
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
