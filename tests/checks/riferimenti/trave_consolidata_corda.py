#!/usr/bin/env python3
"""A beam widened in reinforced concrete, as the assessment's chord
rotations take it (test_trave_consolidata_corda.cpp).

Beam 30 x 50 (fc 200, fy 4400 daN/cm2, Es 2 100 000, Ec 300 000): 2 phi 14
at the bottom and 2 phi 12 at the top, axes 4 cm from the faces (in the
section's own axes x 0..30, y 0..50: (4, 4), (26, 4), (4, 46), (26, 46)).
Widening (kind 17): 5 cm each side, 10 cm below, none above: the new
rectangle 40 x 60, x -20..20, y -35..25 about the old centre (Part of the
strengthened beam's outline: P0 and P1 left by SX, P2 and P3 right by DX,
P0 and P3 down by the bottom increase). Its bars, about the old centre,
area pi (phi 20) of a steel 1.21 times as strong: bottom (-15, -31),
(0, -31), (15, -31), top (-17, 21), (17, 21) (kind 17 takes bars below
y = 0 as lower, the others as upper), each entering with the diameter
sqrt(4 r A/pi) = 22 mm in the existing steel. Jacket concrete 300: the
area-weighted strength (200 x 1500 + 300 x 900)/2400 = 237.5.

Circolare 2019 C8.7.4.2.1: the jacketed member is the monolithic one with
My* = 0.9 My, theta_y* = 0.9 theta_y, theta_u* = theta_u. The chord
rotations of the monolithic 40 x 60 by the formulas of rotazioni_corda.py
(C8.7.2.7a theta_y with phi_y of linear concrete for the yield check and of
the parabola for the collapse one, C8.7.2.6 plastic hinge, gamma_el 1.5,
x 0.85 without seismic detailing), N = 0, Lv = 300, delta = 1.5 cm, the
bottom bars in tension.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_trave_consolidata_corda.cpp",)

import contextlib
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
with contextlib.redirect_stdout(io.StringIO()):
    import rotazioni_corda as rc

B, H = 30.0, 50.0
r = 1.21
esistenti = [(4, 4, 14), (26, 4, 14), (4, 46, 12), (26, 46, 12)]
rinforzo = [(-15, -31), (0, -31), (15, -31), (-17, 21), (17, 21)]
x0, y0, Bn, Hn = -20.0, -35.0, 40.0, 60.0
d22 = math.sqrt(4 * r * math.pi / math.pi) * 10
print(f"new rectangle {Bn} x {Hn}; added bar diameter {d22:.6f} mm")
atteso("added bar diameter", d22, 22, 2.2e-05)
barre = []
for x, y, d in esistenti:
    xc, yc = x - B / 2, y - H / 2
    barre.append((xc - x0, yc - y0, d))
for x, y in rinforzo:
    barre.append((x - x0, y - y0, round(d22)))
print("bars in the new axes: " + ", ".join(f"({x:g}, {y:g}, {d})" for x, y, d in barre))
[atteso("x", x, [None, 31, None, 31, None, 20, 35, None, 37], 3.7e-05) for (x, y, d) in barre]
[atteso("y", y, [14, 14, 56, 56, None, None, None, 56, 56], 5.6e-05) for (x, y, d) in barre]
[atteso("d", d, [14, 14, 12, 12, 22, 22, 22, 22, 22], 2.2e-05) for (x, y, d) in barre]
fc = (200 * B * H + 300 * (Bn * Hn - B * H)) / (Bn * Hn)
print(f"fc = {fc:.4f}")
atteso("fc", fc, 237.5, 0.000237)

fy, Es, Ec = 4400.0, 2.1e6, 3.0e5
Lv, delta = 300.0, 1.5
# About the new centre, the compressed edge at the top (+h/2).
yb = [(y - Hn / 2, d) for _, y, d in barre]
d = Hn / 2 + abs(min(y for y, _ in yb))
sez = (Bn, Hn, d, yb)
db = sum(dm for _, dm in yb) / len(yb)
py = rc.phi_y(sez, fy, Es, fc, Ec, True, 0.0)
ty = rc.theta_y(py, Lv, Hn, db, fy, fc)
pyu = rc.phi_y(sez, fy, Es, fc, Ec, False, 0.0)
tyu = rc.theta_y(pyu, Lv, Hn, db, fy, fc)
pu, lim = rc.phi_u(sez, fy, fc, 0.0)
L = rc.lpl(db, Hn, Lv, fy, fc)
tu = rc.theta_u_cerniera(tyu, pyu, pu, Lv, L, 1.5, False)
dom = delta / Lv
print(f"d = {d:.4f}, db = {db:.6f} mm")
atteso("d", d, 56, 5.6e-05)
print(f"yield:    phi_y = {py:.8e} theta_y = {ty:.8e} jacketed 0.9 theta_y = {0.9 * ty:.8e} ratio {0.9 * ty / dom:.6f}")
atteso("yield:    phi_y", py, 4.89597879e-05, 1e-06)
atteso("jacketed 0.9 theta_y", 0.9 * ty, 0.00685831464, 1e-06)
atteso("ratio", 0.9 * ty / dom, 1.371663, 5.05e-07)
print(f"collapse: phi_y = {pyu:.8e} theta_y = {tyu:.8e} (jacketed {0.9 * tyu:.8e}) phi_u = {pu:.8e} ({lim}) "
      f"Lpl = {L:.6f} theta_u = {tu:.8e} ratio {tu / dom:.6f}")
atteso("(jacketed", 0.9 * tyu, 0.00711055541, 1e-06)
atteso("phi_u", pu, 0.00020854895, 1e-06)
atteso("Lpl", L, 79.203593, 7.92e-05)
atteso("theta_u", tu, 0.0106040446, 1e-06)
atteso("ratio", tu / dom, 2.120809, 5.05e-07)
# Before: the beam's strengthening ignored, the bare 30 x 50 (the same formulas).
yb0 = [(y - H / 2, dd) for _, y, dd in esistenti]
d0 = H / 2 + abs(min(y for y, _ in yb0))
s0 = (B, H, d0, yb0)
db0 = sum(dm for _, dm in yb0) / len(yb0)
p0 = rc.phi_y(s0, fy, Es, 200, Ec, True, 0.0)
pu0, _ = rc.phi_u(s0, fy, 200, 0.0)
pyu0 = rc.phi_y(s0, fy, Es, 200, Ec, False, 0.0)
tyu0 = rc.theta_y(pyu0, Lv, H, db0, fy, 200)
tu0 = rc.theta_u_cerniera(tyu0, pyu0, pu0, Lv, rc.lpl(db0, H, Lv, fy, 200), 1.5, False)
print(f"bare beam (before): theta_y = {rc.theta_y(p0, Lv, H, db0, fy, 200):.8e} theta_u = {tu0:.8e}")
