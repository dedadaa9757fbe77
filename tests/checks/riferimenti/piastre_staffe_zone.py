#!/usr/bin/env python3
"""Hand references of the link grids of plates laid on the bars they hook,
checked as laid, and of the grid of a column's zone
(tests/checks/test_piastre_staffe_zone.cpp).

NTC 2018 §4.1.2.3.5.1 (VRd,c without links), §4.1.2.3.5.2 (vertical legs,
alpha = 90 deg): VRsd = 0.9 d (Asw/s) fyd cot(theta), VRcd = 0.9 d b nu fcd
cot(theta)/(1 + cot^2(theta)) with nu fcd = 0.5 fcd, 1 <= cot(theta) <= 2.5;
EN 1992-1-1 9.3.2: legs at most 1.5 d apart across and 0.75 d along,
rho_w,min = 0.08 sqrt(fck)/fyk.
Units: daN, cm; forces per metre of width (daN/m), link areas per square
metre of plate (cm2/m2). C25/30, B450C, gamma_c 1.5.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_staffe_zone.cpp",)

import math

fck = 250.0
fcd = 0.85 * 25 / 1.5 * 10
fyk = 4500.0
fyd = 4500 / 1.15
b = 100.0


def a_leg(fi):
    return math.pi * (fi / 20.0) ** 2


def grid(fi, fimax, st_max, sl_max, sb, req):
    """The grid rule of the legs hooking bars sb apart: sl a multiple of sb
    within sl_max, st within st_max and 100; the tighter spacing eased
    first, the diameter raised when neither can shrink."""
    if sb > sl_max + 1e-9:
        sb = 1.0  # bars too far apart: the legs at their own spacing
    st0 = max(1.0, min(math.floor(st_max), 100.0))
    sl0 = sb * max(1.0, math.floor(sl_max / sb + 1e-9))
    st, sl = st0, sl0
    ok = True
    steps = 0

    def area():
        return (100 / st) * (100 / sl) * a_leg(fi)

    def can():
        k = 3 if fimax - fi > 2 else (2 if fimax - fi == 2 else 1)
        return st - 1 >= k * max(fi / 10 + 2, 2 * fi / 10) - 1e-9

    while area() < req * (1 - 1e-12):
        steps += 1
        if sl <= sb + 1e-9 or sl < 2 * sb - 1e-9:
            if can():
                st -= 1
            elif fi < fimax:
                fi = min(fi + 2, fimax)
                st, sl = st0, sl0
            else:
                ok = False
                break
        elif st < sl / 2:
            sl -= sb
        elif can():
            st -= 1
        else:
            sl -= sb
    return fi, st, sl, area(), ok


def check(VEd, vrdc, d, fi, st, sl, cmin=1.0, cmax=2.5):
    """The strip with the grid laid: the concrete when it suffices, else
    the cotangent that gives the most of min(VRsd, VRcd)."""
    asw = (100 / st) * (100 / sl) * a_leg(fi)
    if VEd <= vrdc:
        return dict(asw=asw, cot=0.0, vrsd=0.0, vrcd=0.0, vrd=vrdc, s=min(1000, vrdc / VEd))
    K = 0.9 * d * b * 0.5 * fcd
    A = 0.9 * d * asw / 100 * fyd
    # scan the cotangent finely: the best of min(VRsd, VRcd)
    best = None
    n = 150000
    for i in range(n + 1):
        c = cmin + (cmax - cmin) * i / n
        v = min(A * c, K * c / (1 + c * c))
        if best is None or v > best[1]:
            best = (c, v)
    # the closed form where the two meet
    c = math.sqrt(K / A - 1) if K / A > 1 else cmin
    c = min(max(c, cmin), cmax)
    if A * cmax <= K * cmax / (1 + cmax ** 2):
        c = cmax
    elif A * cmin >= K * cmin / (1 + cmin ** 2):
        c = cmin
    assert abs(c - best[0]) < 1e-4, (c, best)
    vrsd, vrcd = A * c, K * c / (1 + c * c)
    vrd = min(vrsd, vrcd)
    return dict(asw=asw, cot=c, vrsd=vrsd, vrcd=vrcd, vrd=vrd, s=vrd / VEd)


def design(VEd, vrdc, d, fimin, fimax, sb, cmin=1.0, cmax=2.5):
    K = 0.9 * d * b * 0.5 * fcd
    q = VEd / K
    if K * cmax / (1 + cmax ** 2) >= VEd:
        cot = cmax
    elif q <= 0.5 and (1 + math.sqrt(1 - 4 * q * q)) / (2 * q) >= cmin:
        cot = (1 + math.sqrt(1 - 4 * q * q)) / (2 * q)
    else:
        cot = cmin
    req = max(VEd / (0.9 * d * fyd * cot) * 100, 0.08 * math.sqrt(fck / 10) / (fyk / 10) * 1e4)
    g = grid(fimin, fimax, math.floor(1.5 * d), math.floor(0.75 * d), sb, req)
    return req, g


# 1. A strip d = 20 cm (VRd,c 11 140 daN/m), links 8..12 mm hooking bars
#    10 cm apart: the grid laid and checked as laid.
print("strip d 20, bars 10 cm apart")
for VEd in (30000.0, 50000.0, 70000.0):
    req, (fi, st, sl, asw, ok) = design(VEd, 11140, 20, 8, 12, 10)
    c = check(VEd, 11140, 20, fi, st, sl)
    print("VEd %.0f Asw,req %.5f fi %d st %d sl %d Asw %.5f ok %s cot %.6f VRsd %.3f VRcd %.3f VRd %.3f S %.5f"
          % (VEd, req, fi, st, sl, asw, ok, c["cot"], c["vrsd"], c["vrcd"], c["vrd"], c["s"]))
    atteso("Asw,req", req, [17.03704, 34.36054, 99.38272], 5e-5)
    atteso("fi", fi, [8, 8, 10], 0)
    atteso("st", st, [29, 14, 7], 0)
    atteso("sl", sl, [10, 10, 10], 0)
    atteso("Asw", asw, [17.33292, 35.90392, 112.19974], 5e-5)
    atteso("cot", c["cot"], [2.5, 2.010410, 1.0], 5e-6)
    atteso("VRd", c["vrd"], [30521.02, 50840.95, 63750.0], 5e-2)
    atteso("S", c["s"], [1.017367, 1.016819, 0.910714], 5e-6)

# 2. The record of a grid 25 x 20 cm: round(100/25) + 1 = 5 legs across,
#    round(100/20) = 5 along, 25 per square metre.
nt = round(100 / 25) + 1
nl = round(100 / 20)
print("legs across %d along %d per m2 %d" % (nt, nl, nt * nl))
atteso("legs per m2", nt * nl, 25, 0)

# 3. Given links, a tighter strut limit: Ø8 at 20 x 10 cm on d 20, VEd
#    40 000, cot in [1, 2]: the legs meet the struts beyond 2, so cot 2.
c = check(40000, 11140, 20, 8, 20, 10, 1.0, 2.0)
print("given 8/20x10 cot<=2: Asw %.5f cot %.6f VRsd %.3f VRcd %.3f VRd %.3f S %.5f"
      % (c["asw"], c["cot"], c["vrsd"], c["vrcd"], c["vrd"], c["s"]))
atteso("Asw data", c["asw"], 25.13274, 5e-5)
atteso("cot data", c["cot"], 2.0, 1e-9)
atteso("VRd data", c["vrd"], 35404.38, 5e-2)
atteso("S data", c["s"], 0.885110, 5e-6)
# with no links at all the concrete alone, which falls short
print("no links: VRd %.1f S %.6f" % (11140, 11140 / 40000))
atteso("S senza staffe", 11140 / 40000, 0.2785, 1e-9)

# 4. The zone of column 1 of the 30 cm plate (bars 16 mm, the zone's inner
#    layer 10 cm apart, d = 30 - 3 - 1.6 - 0.8 = 24.6 cm): 20 000 daN/m
#    across it on VRd,c 15 347.218 needs links of its own; the plate (16 mm
#    at 25 cm, 5 000 daN/m) needs none.
def vrdc(As, d):
    dmm = 10 * d
    k = min(2, 1 + math.sqrt(200 / dmm))
    rho = min(0.02, As / (b * d))
    v = 0.18 / 1.5 * k * (100 * rho * 25) ** (1 / 3)
    vmin = 0.035 * k ** 1.5 * 25 ** 0.5
    return max(v, vmin) * dmm * 100


dz = 30 - 3 - 1.6 - 0.8
vz = vrdc(a_leg(16) * 100 / 10, dz)
vp = vrdc(a_leg(16) * 100 / 25, dz)
print("zone VRd,c %.3f plate %.3f" % (vz, vp))
atteso("VRdc zona", vz, 15347.218, 5e-3)
req, (fi, st, sl, asw, ok) = design(20000, vz, dz, 8, 12, 10)
c = check(20000, vz, dz, fi, st, sl)
print("zone grid: Asw,req %.5f fi %d st %d sl %d Asw %.5f cot %.6f VRsd %.3f VRcd %.3f VRd %.3f S %.5f"
      % (req, fi, st, sl, asw, c["cot"], c["vrsd"], c["vrcd"], c["vrd"], c["s"]))
atteso("zona Asw,req", req, 9.23417, 5e-5)
atteso("zona fi", fi, 8, 0)
atteso("zona st", st, 36, 0)
atteso("zona sl", sl, 10, 0)
atteso("zona Asw", asw, 13.96263, 5e-5)
atteso("zona cot", c["cot"], 2.5, 1e-9)
atteso("zona VRd", c["vrd"], 30241.24, 5e-2)
atteso("zona S", c["s"], 1.512062, 5e-6)
# legs of the record: round(100/36) + 1 = 4 across, round(100/10) = 10 along
atteso("zona gambe", (round(100 / 36) + 1) * round(100 / 10), 40, 0)

# 5. The plate itself needs links: 30 000 daN/m outside the zones is more
#    than the concrete of any bars carries (VRd,c at the 2 % cap, 20 680
#    daN/m), so the plate keeps its 16 mm bars at 25 cm, which lie beyond
#    0.75 d = 18.45 cm: the legs go along at their own 18 cm. The first
#    zone's 40 000 exceeds what the plate's grid gives it: the zone keeps a
#    grid of its own, along at its bars' 10 cm.
vmax = vrdc(100 * 0.02 * b * dz / 100, dz)
print("VRd,c at 2 %% %.1f" % vmax)
atteso("VRdc massimo", vmax, 20681.15, 5e-2)
req, (fi, st, sl, asw, ok) = design(30000, vp, dz, 8, 12, 25)
c = check(30000, vp, dz, fi, st, sl)
print("plate grid: Asw,req %.5f fi %d st %d sl %d Asw %.5f cot %.6f VRd %.3f S %.5f"
      % (req, fi, st, sl, asw, c["cot"], c["vrd"], c["s"]))
atteso("piastra Asw,req", req, 13.85125, 5e-5)
atteso("piastra st", st, 20, 0)
atteso("piastra sl", sl, 18, 0)
atteso("piastra Asw", asw, 13.96263, 5e-5)
atteso("piastra VRd", c["vrd"], 30241.24, 5e-2)
atteso("piastra S", c["s"], 1.008041, 5e-6)
cz = check(40000, vz, dz, fi, st, sl)
print("the zone on the plate's grid: VRd %.3f S %.5f (falls short)" % (cz["vrd"], cz["s"]))
atteso("zona su griglia piastra S", cz["s"], 0.756031, 5e-6)
req, (fi, st, sl, asw, ok) = design(40000, vz, dz, 8, 12, 10)
c = check(40000, vz, dz, fi, st, sl)
print("zone grid: Asw,req %.5f fi %d st %d sl %d Asw %.5f cot %.6f VRd %.3f S %.5f"
      % (req, fi, st, sl, asw, c["cot"], c["vrd"], c["s"]))
atteso("zona 2 Asw,req", req, 18.46833, 5e-5)
atteso("zona 2 st", st, 27, 0)
atteso("zona 2 sl", sl, 10, 0)
atteso("zona 2 Asw", asw, 18.61685, 5e-5)
atteso("zona 2 VRd", c["vrd"], 40321.66, 5e-2)
atteso("zona 2 S", c["s"], 1.008041, 5e-6)

# 6. The zone's one grid of its shear links (Ø8 at 27 x 10) and its
#    column's punching legs (Ø10, sr 15, st 30): Ø10 at 15 x 10 cm.
disp = (100 / 15) * (100 / 10) * a_leg(10)
print("joined grid: Ø10 at 15 x 10, %.5f cm2/m2" % disp)
atteso("griglia unita", disp, 52.3599, 5e-5)
