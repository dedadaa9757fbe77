#!/usr/bin/env python3
"""The SLV keys of "SISMICA" for the two shared examples
(tests/modules/dorarca/test_dorarca_esempi.cpp, DorarCAEsempi): from the
site's ag (g), F0 and Tc* as the file gives them (the national grid's
values for L'Aquila and Perugia), the soil factors of NTC 2018 table 3.2.IV
(soil C: Ss = 1.70 - 0.60 F0 ag within 1.00 .. 1.50, Cc = 1.05 Tc*^-0.33;
soil B: Ss = 1.40 - 0.40 F0 ag within 1.00 .. 1.20, Cc = 1.10 Tc*^-0.20),
T1 (St = 1.0, table 3.2.V), the return period -VN CU / ln(0.9) with VN 50,
class II, and the seismic demand ag Ss St.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca_esempi.cpp",)

atteso("SLV_TR", round(-50 * 1.0 / math.log(1 - 0.10), 3), 474.561, 5e-4)

# The framed example: L'Aquila, soil C.
ag, F0, tc = 0.261, 2.364, 0.346
ss = min(max(1.70 - 0.60 * F0 * ag, 1.00), 1.50)
cc = 1.05 * tc ** -0.33
atteso("telaio SLV_SS", round(ss, 3), 1.330, 5e-4)
atteso("telaio SLV_CC", round(cc, 3), 1.490, 5e-4)
atteso("telaio PGA", round(ag * ss * 1.0, 2), 0.35, 5e-3)
print(f"telaio: Ss {ss:.4f}  Cc {cc:.4f}  PGA {ag * ss:.4f} g")

# The walls example: Perugia, soil B.
ag, F0, tc = 0.188, 2.422, 0.307
ss = min(max(1.40 - 0.40 * F0 * ag, 1.00), 1.20)
cc = 1.10 * tc ** -0.20
atteso("pareti SLV_SS", round(ss, 3), 1.200, 5e-4)
atteso("pareti SLV_CC", round(cc, 3), 1.393, 5e-4)
atteso("pareti PGA", round(ag * ss * 1.0, 2), 0.23, 5e-3)
print(f"pareti: Ss {ss:.4f} (1.40 - 0.40 F0 ag = {1.40 - 0.40 * F0 * ag:.4f})  Cc {cc:.4f}  PGA {ag * ss:.4f} g")

# The walls example's seismic concrete walls, one record per wall and
# storey, two storeys of 300 cm: the core's walls 10-11 and 12-13 (x, 250
# cm each) and 11-12, 13-10 (y, 250 cm), the perimeter walls 7-8 and 8-9
# (x, 500 cm each).
x = [250, 250, 500, 500] * 2
y = [250, 250] * 2
atteso("pareti TS2_NUMERO_PAR_X", len(x), 8)
atteso("pareti TS2_NUMERO_PAR_Y", len(y), 4)
atteso("pareti TS2_TS3_SOMMA_L_X", sum(x) / 100, 30.00, 5e-3)
atteso("pareti TS2_TS3_SOMMA_L_Y", sum(y) / 100, 10.00, 5e-3)
atteso("pareti TS2_TS3_SOMMA_H_X", 300 * len(x) / 100, 24.00, 5e-3)
atteso("pareti TS2_TS3_SOMMA_H_Y", 300 * len(y) / 100, 12.00, 5e-3)

# The storey scheme of both examples: fixed lines on a 3 x 3 grid of bays
# 500 cm in x and 450 cm in y (plan 1000 x 900 cm), 10 cm added to each
# extent, the accidental eccentricity 5 % of the bare extent; storeys of
# 320 cm (frame, three) and 300 cm (walls, two) above the base at 0.
bx, by, e = 500, 450, 5.0
atteso("LX", (2 * bx + 10) / 100, 10.10, 5e-3)
atteso("LY", (2 * by + 10) / 100, 9.10, 5e-3)
atteso("DEX", 2 * bx * e / 100 / 100, 0.50, 5e-3)
atteso("DEY", 2 * by * e / 100 / 100, 0.45, 5e-3)
atteso("base XG", 2 * bx / 2 / 100, 5.00, 5e-3)
atteso("base YG", 2 * by / 2 / 100, 4.50, 5e-3)
atteso("telaio Z1", 320 * 1 / 100, 3.20, 5e-3)
atteso("telaio Z2", 320 * 2 / 100, 6.40, 5e-3)
atteso("telaio Z3", 320 * 3 / 100, 9.60, 5e-3)
atteso("pareti Z1", 300 * 1 / 100, 3.00, 5e-3)
atteso("pareti Z2", 300 * 2 / 100, 6.00, 5e-3)
print(f"LX {(2 * bx + 10) / 100:.2f}  LY {(2 * by + 10) / 100:.2f}  DEX {2 * bx * e / 1e4:.2f}  DEY {2 * by * e / 1e4:.2f}")
