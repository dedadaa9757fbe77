#!/usr/bin/env python3
"""Anchorage of the bar ends of a beam line at its end supports, by hand.

Lengths: EN 1992-1-1 8.4.3 (8.3), 8.4.4 (8.4) and Table 8.2 (NTC 2018
4.1.2.3.10 / 4.1.2.1.1.4 take the same bond rule):
  lb,rqd = fi/4 * fyd/fbd, fyd = fyk/gamma_s, fbd = 2.25 eta1 eta2 fctd,
  fctd = fctk,0.05/gamma_c, fctk,0.05 = 0.7 * 0.30 fck^(2/3) (NTC 2018
  11.2.10.2), eta1 = 1 good bond / 0.7 poor (EN 8.4.2(2), Fig. 8.2: a top bar
  of a beam deeper than 250 mm lies in poor bond), eta2 = 1 for fi <= 32;
  lbd = a1 a2 lb,rqd >= lb,min = max(0.3 lb,rqd, 10 fi, 100) (8.6); with cd
  not known a1 = a2 = 1.
Italian rule with the materials flag: the anchorage of a beam bar at a node
develops 1.25 fyk (NTC 2018 7.4.6.2.1): L = fi 1.25 fyk / (4 fbd), eta1 0.7,
never below lbd.
Geometry: the elevation of a level line, y = 0 on the top face, cover c to
the bar axes; a bar bent at the far face less the cover keeps a developed
anchorage from the axis equal to its length: straight part Y = w/2 - c, then
the leg; a leg that would pass the other bar line turns along it (double
bend) or, for a top bar, runs on into the column below.
"""
import numpy as np

def fctk(fck):  # MPa
    return 0.7 * 0.30 * fck ** (2.0 / 3.0)

def lbrqd(fi, fck, buona, fyk=450.0, gs=1.15, gc=1.5):
    fbd = 2.25 * (1.0 if buona else 0.7) * (1.0 if fi <= 32 else (132 - fi) / 100) * fctk(fck) / gc
    return fi / 4 * (fyk / gs) / fbd

def lbd(fi, fck, buona):
    lb = lbrqd(fi, fck, buona)
    return max(lb, 0.3 * lb, 10 * fi, 100.0)

def italiana_materiali(fi, fck, buona, fyk=450.0, gc=1.5):
    fbd = 2.25 * (1.0 if buona else 0.7) * fctk(fck) / gc
    return max(fi * 1.25 * fyk / (4 * fbd), lbd(fi, fck, buona))

print("# anchorage lengths, Eurocode rule, cd not known (a1 = a2 = 1)")
print("# fi fck top(poor) bottom(good)")
for fi in (12, 16, 20, 26):
    for fck in (20.0, 25.0, 32.0):
        print(f"{{{fi}, {fck*10:.0f}, {lbd(fi, fck, False):.2f}f, {lbd(fi, fck, True):.2f}f}},")
print(f"Italian rule with materials, fi 16 C25/30: bottom {italiana_materiali(16, 25.0, True):.2f}, "
      f"top {italiana_materiali(16, 25.0, False):.2f}")

# Worked line: C25/30, B450C, h 500, c 30, Eurocode rule.
h, c = 500.0, 30.0
Ls, Li = lbd(16, 25.0, False), lbd(16, 25.0, True)
V = h - 2 * c
print(f"La top {Ls:.2f}, bottom {Li:.2f}, V {V:.0f}")
for w in (300.0, 200.0):
    Y = w / 2 - c
    xF = -Y
    Lt, Lb = Ls - Y, Li - Y
    print(f"support {w:.0f}: far face x {xF:.0f}")
    # top bar: leg down into the column below (Lt > V), or with the double bend V then along the bottom line
    print(f"  top leg end y {-c - Lt:.2f}; double bend: corner ({xF:.0f}, {-(h - c):.0f}), end x {xF + (Lt - V):.2f}")
    # bottom bar: up to the top line, then along it for the rest (no column above)
    rest = Lb - V
    print(f"  bottom: corner ({xF:.0f}, {-c:.0f}), return {rest:.2f} -> lengthened to 100: end x {xF + max(rest, 100):.2f}")
    print(f"  developed beyond the inner face top {w/2 + Y + Lt:.2f} >= {Ls:.2f}, bottom {w/2 + Y + Lb:.2f} >= {Li:.2f}")

# Hairpins: two spans 4000 + 4000, end supports without width, 2+2 bars of 16
# per span; fit test 2 L + Lt + Lb with L the top bar's length.
need = 2 * Ls + 4000 + 4000
print(f"hairpin needs {need:.2f} mm (made with 12000, not with 9600)")

# Inclined first span at 20 deg, level span 1: the straight anchorage of a
# bottom-bond bar along the level bar line reaches La, not La cos 20.
print(f"inclined: first point x {4000 - Li:.2f} (La cos20 would give {4000 - Li*np.cos(np.radians(20)):.2f})")
