#!/usr/bin/env python3
# Areas of the two filled tubes of the composite-column chapter's test
# (EN 1994-1-1 6.7.3.2: Aa the steel tube, Ac the core net of the bars).
# The rectangular tube's corners: outer radius ro, inner ri = ro - t
# (EN 10219-2 cold-formed: ro = 2.5 t for t = 10 mm).
import math

# CHS 219.1 x 8
D, t = 219.1, 8.0
Aa = math.pi / 4 * (D**2 - (D - 2 * t)**2)
Ac = math.pi / 4 * (D - 2 * t)**2
print(f"CHS 219.1x8: Aa = {Aa/100:.2f} cm2, Ac = {Ac/100:.2f} cm2")   # 53.06, 323.97

# RHS 300 x 200 x 10 CF, 4 bars of 16 mm
H, B, t, ro = 300.0, 200.0, 10.0, 25.0
ri = ro - t
Aout = B * H - (4 - math.pi) * ro**2
Ain = (B - 2 * t) * (H - 2 * t) - (4 - math.pi) * ri**2
As = 4 * math.pi / 4 * 16**2
print(f"RHS 300x200x10 CF: Aa = {(Aout-Ain)/100:.2f} cm2, Ac = {(Ain-As)/100:.2f} cm2, As = {As/100:.2f} cm2")
