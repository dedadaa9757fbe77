#!/usr/bin/env python3
# Areas of the two filled tubes of the composite-column chapter's test
# (EN 1994-1-1 6.7.3.2: Aa the steel tube, Ac the core net of the bars).
# The rectangular tube's corners: outer radius ro, inner ri = ro - t
# (EN 10219-2 cold-formed: ro = 2.5 t for t = 10 mm).
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_colonne_composte_tipi_relazione.cpp",)

# CHS 219.1 x 8
D, t = 219.1, 8.0
Aa = math.pi / 4 * (D**2 - (D - 2 * t)**2)
Ac = math.pi / 4 * (D - 2 * t)**2
print(f"CHS 219.1x8: Aa = {Aa/100:.2f} cm2, Ac = {Ac/100:.2f} cm2")
atteso("CHS Aa [cm2]", Aa / 100, 53.06, 0.005)
atteso("CHS Ac [cm2]", Ac / 100, 323.97, 0.005)

# RHS 300 x 200 x 10 CF, 4 bars of 16 mm
H, B, t, ro = 300.0, 200.0, 10.0, 25.0
ri = ro - t
Aout = B * H - (4 - math.pi) * ro**2
Ain = (B - 2 * t) * (H - 2 * t) - (4 - math.pi) * ri**2
As = 4 * math.pi / 4 * 16**2
print(f"RHS 300x200x10 CF: Aa = {(Aout-Ain)/100:.2f} cm2, Ac = {(Ain-As)/100:.2f} cm2, As = {As/100:.2f} cm2")
atteso("RHS Aa [cm2]", (Aout - Ain) / 100, 92.57, 0.005)
atteso("RHS Ac [cm2]", (Ain - As) / 100, 494.03, 0.005)

# RHS 300 x 200 x 10 hot-finished (EN 10210-2: ro = 1.5 t, ri = t), no bars:
# the catalogue's 94.93 cm2; an older check input, which kept no inner
# radius, takes ri = ro - t = 5 mm.
H, B, t, ro = 300.0, 200.0, 10.0, 15.0
Aout = B * H - (4 - math.pi) * ro**2
for ri in (10.0, ro - t):
    Ain = (B - 2 * t) * (H - 2 * t) - (4 - math.pi) * ri**2
    print(f"RHS 300x200x10 HF ri {ri}: Aa = {(Aout-Ain)/100:.2f} cm2, Ac = {Ain/100:.2f} cm2")
    atteso("RHS HF Aa [cm2]", (Aout - Ain) / 100, [94.93, 94.28], 0.005)
    atteso("RHS HF Ac [cm2]", Ain / 100, [503.14, 503.79], 0.005)

# The bars' cover (ColonneComposteTipiRelazione.CopriferroDelleBarre): the
# joint's hoop phi_h wraps bars phi_b whose centres stand c_b from the face;
# the cover c is to the outermost steel, the hoop (NTC 2018 §4.1.6.1.3), so
# c_b >= c + phi_h/10 + phi_b/20 (cm). HE 200 B in 40 x 40, 4 phi 16, c 3,
# phi_h 8: 3.0 + 0.8 + 0.8 = 4.60 cm; at 4 cm the hoop's outer face stands
# 4 - 0.8 - 0.8 = 2.4 cm from the face (failed), at 5 cm the least is kept.
c, fh, fb = 3.0, 8, 16
minimo = atteso("least cover to centres [cm]", c + fh / 10 + fb / 20, 4.60, 1e-9)
atteso("hoop's outer face at 4 cm [cm]", 4.0 - fb / 20 - fh / 10, 2.4, 1e-9)
assert 4.0 < minimo <= 5.0
