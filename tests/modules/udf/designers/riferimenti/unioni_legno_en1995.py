#!/usr/bin/env python3
"""Dowel-type timber joints by hand to EN 1995-1-1 (section 8) with the
partial factor of connections of NTC 2018 (gamma_M 1.5) and of EN 1995-1-1
(1.3). Lengths in mm, forces in N, moments in N mm.

- embedment, 8.5.1.1: fh,0,k = 0.082 (1 - 0.01 d) rho_k, and at an angle
  fh,a,k = fh,0,k / (k90 sin2 a + cos2 a), k90 = 1.35 + 0.015 d (softwood);
- yield moment, 8.5.1.1: My,Rk = 0.3 fu,k d^2.6;
- timber to timber, single shear, 8.2.2 (8.6) modes (a) to (f), double
  shear (8.7) modes (g), (h), (j), (k);
- steel to timber, 8.2.3: the plate inserted between two timber members,
  two shear planes, (8.11) modes (f), (g), (h);
- rope effect: Fax,Rk / 4 added to the modes that take it, at most 25 %
  of their Johansen part for bolts;
- effective number along the grain, 8.5.1.1(4), (8.34):
  nef = min(n, n^0.9 (a1 / 13 d)^0.25);
- Table 8.4 (bolts): a1 (4 + |cos a|) d, a2 4d, a3,t max(7d, 80),
  a3,c 4d for a <= 30 deg (table angle 180 - a in [150, 210]),
  (1 + 6 sin a) d above; a4,t max((2 + 2 sin a) d, 3d), a4,c 3d;
  Table 8.5 (dowels): a1 (3 + 2 |cos a|) d, a2 3d, a3,c 3d for a <= 30 deg,
  max(a3,t sin a, 3d) above, a4 as bolts;
- Fv,Rd = kmod Fv,Rk / gamma_M.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_legno.cpp",)


def fh0(d, rho):
    return 0.082 * (1 - 0.01 * d) * rho


def fha(d, rho, a_deg):
    k90 = 1.35 + 0.015 * d
    a = math.radians(a_deg)
    return fh0(d, rho) / (k90 * math.sin(a) ** 2 + math.cos(a) ** 2)


def my(d, fu):
    return 0.3 * fu * d ** 2.6


def rope(johansen, fax, share):
    return johansen + min(fax / 4, share * johansen)


def legno_legno_1(fh1, fh2, t1, t2, d, My, fax=0.0, share=0.25):
    b = fh2 / fh1
    a = fh1 * t1 * d
    bb = fh2 * t2 * d
    c = fh1 * t1 * d / (1 + b) * (math.sqrt(b + 2 * b * b * (1 + t2 / t1 + (t2 / t1) ** 2) + b ** 3 * (t2 / t1) ** 2)
                                  - b * (1 + t2 / t1))
    dd = 1.05 * fh1 * t1 * d / (2 + b) * (math.sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 ** 2)) - b)
    e = 1.05 * fh1 * t2 * d / (1 + 2 * b) * (math.sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * My
                                                       / (fh1 * d * t2 ** 2)) - b)
    f = 1.15 * math.sqrt(2 * b / (1 + b)) * math.sqrt(2 * My * fh1 * d)
    return [a, bb, rope(c, fax, share), rope(dd, fax, share), rope(e, fax, share), rope(f, fax, share)]


def legno_legno_2(fh1, fh2, t1, t2, d, My, fax=0.0, share=0.25):
    b = fh2 / fh1
    g = fh1 * t1 * d
    h = 0.5 * fh2 * t2 * d
    j = 1.05 * fh1 * t1 * d / (2 + b) * (math.sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 ** 2)) - b)
    k = 1.15 * math.sqrt(2 * b / (1 + b)) * math.sqrt(2 * My * fh1 * d)
    return [g, h, rope(j, fax, share), rope(k, fax, share)]


def piastra_interna(fh1, t1, d, My, fax=0.0, share=0.25):
    f = fh1 * t1 * d
    g = fh1 * t1 * d * (math.sqrt(2 + 4 * My / (fh1 * d * t1 ** 2)) - 1)
    h = 2.3 * math.sqrt(My * fh1 * d)
    return [f, rope(g, fax, share), rope(h, fax, share)]


def nef(n, a1, d):
    return min(n, n ** 0.9 * (a1 / (13 * d)) ** 0.25)


def minimi(d, a_deg):
    a = math.radians(a_deg)
    return [(4 + abs(math.cos(a))) * d, 4 * d, max(7 * d, 80.0),
            4 * d if a_deg <= 30 else max((1 + 6 * math.sin(a)) * d, 4 * d),
            max((2 + 2 * math.sin(a)) * d, 3 * d), 3 * d]


d, fu, rho, kmod = 12.0, 800.0, 385.0, 0.8
f0 = fh0(d, rho)
M = my(d, fu)
print("fh,0,k %.4f N/mm2  My,Rk %.1f N mm" % (f0, M))
atteso("fh,0,k", f0, 27.78, 5e-3)
atteso("My,Rk", M, 153491, 0.5)

# The worked case: two 80 mm members, single shear, no rope effect.
modi = legno_legno_1(f0, f0, 80, 80, d, M)
print("modes (a)..(f):", ["%.0f" % m for m in modi])
for m in modi:
    atteso("mode", m, [26670, 26670, 11047, 11251, 11251, 11634], 0.5)
fvrk = min(modi)
print("Fv,Rk %.1f  Fv,Rd NTC %.1f  EC5 %.1f" % (fvrk, kmod * fvrk / 1.5, kmod * fvrk / 1.3))
atteso("Fv,Rd NTC kN", kmod * fvrk / 1.5 / 1e3, 5.89, 5e-3)
atteso("Fv,Rd EC5 kN", kmod * fvrk / 1.3 / 1e3, 6.80, 5e-3)

# Rope effect on the same joint, Fax,Rk 8 kN: 2 kN added to (c)..(f), each
# within 25 % of its Johansen part (the cap binds nowhere: 2000 < 0.25 x 11047).
corda = legno_legno_1(f0, f0, 80, 80, d, M, fax=8000)
print("rope, Fax 8 kN:", ["%.0f" % m for m in corda])
atteso("rope (c)", corda[2], 13047, 0.5)
# Fax 60 kN: the quarter 15 kN is capped at 25 % of (c): 1.25 x 11047.
capped = legno_legno_1(f0, f0, 80, 80, d, M, fax=60000)
atteso("rope capped (c)", capped[2], 13809, 0.5)

# Double shear, side members 80 mm, middle 120 mm, the load at 90 degrees
# to the middle member's grain: fh,2 = fh,90,k.
f90 = fha(d, rho, 90)
print("fh,90,k %.4f" % f90)
atteso("fh,90,k", f90, 18.1579, 5e-4)
doppio = legno_legno_2(f0, f90, 80, 120, d, M)
print("modes (g)(h)(j)(k):", ["%.0f" % m for m in doppio])
for m in doppio:
    atteso("double mode", m, [26670, 13074, 10316, 10344], 0.5)

# Steel to timber: an 8 mm plate inserted in a 2 x 80 mm member, along the
# grain, two shear planes; per plane modes (f)(g)(h).
piastra = piastra_interna(f0, 80, d, M)
print("inserted plate (f)(g)(h):", ["%.0f" % m for m in piastra])
for m in piastra:
    atteso("plate mode", m, [26670, 13669, 16453], 0.5)
atteso("plate Fv,Rk 2 planes kN", 2 * min(piastra) / 1e3, 27.339, 5e-3)

# Row of 5 bolts at a1 = 7d along the grain.
ne = nef(5, 7 * d, d)
print("nef %.4f" % ne)
atteso("nef", ne, 3.6464, 5e-4)
atteso("nef a1 13d", nef(5, 13 * d, d), 4.2567, 5e-4)

# Table 8.4 for d 12 along the grain and at 90 degrees.
for a in (0, 90):
    print("minima at %d deg:" % a, ["%.1f" % v for v in minimi(d, a)])
atteso("a1 0", minimi(d, 0)[0], 60.0, 1e-9)
atteso("a2", minimi(d, 0)[1], 48.0, 1e-9)
atteso("a3t", minimi(d, 0)[2], 84.0, 1e-9)
atteso("a3c 0", minimi(d, 0)[3], 48.0, 1e-9)
atteso("a4t 0", minimi(d, 0)[4], 36.0, 1e-9)
atteso("a1 90", minimi(d, 90)[0], 48.0, 1e-9)
atteso("a3c 90", minimi(d, 90)[3], 84.0, 1e-9)
atteso("a4t 90", minimi(d, 90)[4], 48.0, 1e-9)

# Dowels (Table 8.5) for d 12: a1 (3 + 2 |cos a|) d, a2 3d, a3,c at 90
# degrees max(a3,t sin a, 3d).
atteso("dowel a1 0", (3 + 2) * d, 60.0, 1e-9)
atteso("dowel a1 90", 3 * d, 36.0, 1e-9)
atteso("dowel a2", 3 * d, 36.0, 1e-9)
atteso("dowel a3c 0", 3 * d, 36.0, 1e-9)
atteso("dowel a3c 90", max(max(7 * d, 80.0) * 1.0, 3 * d), 84.0, 1e-9)

# One 9 mm plate on one side of an 80 mm member: between thin (0.5 d = 6)
# and thick (d = 12), lambda = (9 / 12 - 0.5) / 0.5 = 0.5.
sottile = [0.4 * f0 * 80 * d, 1.15 * math.sqrt(2 * M * f0 * d)]
spessa = [f0 * 80 * d, f0 * 80 * d * (math.sqrt(2 + 4 * M / (f0 * d * 80 ** 2)) - 1), 2.3 * math.sqrt(M * f0 * d)]
lam = (9 / d - 0.5) / 0.5
interp = (1 - lam) * min(sottile) + lam * min(spessa)
print("outer plate thin", ["%.0f" % v for v in sottile], "thick", ["%.0f" % v for v in spessa],
      "lambda %.2f Fv,Rk %.1f" % (lam, interp))
atteso("outer plate 9 mm Fv,Rk", interp, 12169, 0.5)

# The joint: 2 rows of 5 bolts at a1 = 7d along the grain through the
# inserted 8 mm plate, kmod 0.8, gamma_M 1.5: FRd = nef rows planes Fv,Rd.
FRd = nef(5, 7 * d, d) * 2 * 2 * kmod * min(piastra) / 1.5
print("joint FRd %.1f N" % FRd)
atteso("joint FRd kN", FRd / 1e3, 106.334, 5e-3)
# At 90 degrees to the grain of the member: fh,90,k and nef = n.
p90 = piastra_interna(f90, 80, d, M)
FRd90 = 5 * 2 * 2 * kmod * min(p90) / 1.5
print("joint at 90 deg: modes", ["%.0f" % v for v in p90], "FRd %.1f N" % FRd90)
atteso("joint FRd 90 kN", FRd90 / 1e3, 104.522, 5e-3)
