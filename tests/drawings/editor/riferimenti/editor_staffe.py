"""Figures of the beam editor's live shear and service checks
(tests/drawings/editor/test_editor_staffe.cpp,
tests/drawings/ui/test_finestra_manipolazione_staffe.cpp).

Span 1 of beam line 1 of the example building: 30 x 50 cm, clear cover 3 cm,
stirrups Ø8 with 2 legs, longitudinal bars Ø14 (axes at 3 + 0.8 + 0.7 = 4.5
cm from the faces, d = 45.5 cm), concrete C25/30, steel B450C.

Shear of a stirrup block (NTC 2018 §4.1.2.3.5.2, EN 1992-1-1 6.2.3), vertical
stirrups, z = 0.9 d, alpha_c = 1 (no compression on the span):
  VRsd = Asw / s * z * fywd * cot(theta)
  VRcd = z * bw * alpha_c * nu fcd * cot(theta) / (1 + cot(theta)^2), nu fcd = 0.5 fcd
with cot(theta) chosen in 1..2.5 where the two meet (the best strut), else
at the bound; VRd = min(VRsd, VRcd). Spacings 11 cm (the designed end block)
and 15 cm (the end block widened).

The largest spacing of an end block (critical zone of a dissipative beam,
ductility class B): NTC 2018 §7.4.6.2.1, s <= min(d/4, 225 mm, 8 dbl, 24 dbw),
and §4.1.6.1.1: s <= 0.8 d, at least 3 stirrups a metre, at least 1.5 b mm²
of stirrups a metre. 150 mm exceeds it: the block fails.

Service stresses at mid-span (quasi-permanent combination, M = 39063 daN·cm,
N = 0, from the check run's envelope): cracked section, concrete in tension
ignored, n = 15 (NTC 2018 §4.1.2.2.5 stresses, EN 1992-1-1 7.2), bars 4Ø14 on
top; bottom 4Ø14, then 2Ø14. Limit of the steel 0.8 fyk (NTC 2018 §4.1.2.2.5.2).
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_staffe.cpp",
            "tests/drawings/ui/test_finestra_manipolazione_staffe.cpp")

fck, fyk = 25.0, 450.0                    # MPa
fcd, fywd = 0.85 * fck / 1.5, fyk / 1.15  # NTC 2018 §4.1.2.1.1.1, §4.1.2.1.1.3
b, h, c = 300.0, 500.0, 30.0 + 8.0 + 14.0 / 2  # mm
d = h - c
z = 0.9 * d
Asw = 2 * math.pi * 8.0 ** 2 / 4


def vrd(s):
    k_s = Asw / s * z * fywd                     # VRsd / cot
    k_c = z * b * 0.5 * fcd                      # VRcd (1 + cot²) / cot
    cot = math.sqrt(max(k_c / k_s - 1.0, 0.0))   # VRsd = VRcd
    cot = min(max(cot, 1.0), 2.5)
    return min(k_s * cot, k_c * cot / (1 + cot * cot)) / 10.0  # N -> daN


atteso("VRd, s = 11 cm (daN)", vrd(110.0), 32555.9, 0.1)
atteso("VRd, s = 15 cm (daN)", vrd(150.0), 26848.3, 0.1)
# Block A at 10 cm, then 20 cm: the strut governs at 10 (cot 2.10), the
# ties reach cot 2.5 at 20, so the resistance does not halve.
atteso("VRd, s = 10 cm (daN)", vrd(100.0), 33797.7, 0.1)
atteso("VRd, s = 20 cm (daN)", vrd(200.0), 20136.2, 0.1)
atteso("VRd(20) / VRd(10)", vrd(200.0) / vrd(100.0), 0.596, 0.001)
atteso("N -> daN", 123450.0 / 10.0, 12345.0, 1e-9)
atteso("N·mm -> daN·cm", 920200.0 / 10.0 / 10.0, 9202.0, 1e-9)

dbl, dbw = 14.0, 8.0
s_max = min(d / 4, 225.0, 8 * dbl, 24 * dbw, 0.8 * d, 1000.0 / 3, Asw * 1000.0 / (1.5 * b))
print(f"largest spacing of the end block {s_max:.2f} mm")
assert 110.0 <= s_max < 150.0

# The capacity-design shear of beam line 10, span 1, block A (NTC 2018
# §7.4.4.1.1, ductility class B: gamma_Rd = 1.1): VEd = gamma_Rd (MRb,1 +
# MRb,2)/lcl + q lcl/2, the larger of the two senses of the sway, with the
# resisting moments of the end sections from the bars the span was checked
# with (6Ø14 top + 5Ø14 bottom at both ends; before, 7Ø14 + 6Ø14 at the
# start, laid for the face moment the response-curve case was read at as
# the larger of its two stations, now on the line between them; Ø14 axes at
# 4.5 cm from the faces) and, from the check run's envelope, the clear length
# lcl = 450 - 50 = 400 cm between the column faces and the gravity load of
# the seismic combination q = 11.75 daN/cm. Resisting moments in pure
# bending (NTC 2018 §4.1.2.3.4.2): parabola-rectangle concrete (eps_c2 =
# 0.2 %, eps_cu = 0.35 %, fcd), bars elastic-perfectly plastic at fyd, the
# strain plane through eps_cu at the compressed face; moments about
# mid-depth.
A14 = math.pi * 14.0 ** 2 / 4  # mm²


_META_2000 = np.arange(2000, dtype=float)


def mrd(n_tesi, n_compressi):
    d_ = h - c

    def sforzi(x):
        n = 2000
        # the strips as arrays, summed from the top as the strip loop adds them
        y = (_META_2000 + 0.5) * x / n
        f = parabola_rettangolo(0.0035 * (x - y) / x, fcd, 0.002) * b * x / n
        N = somma_in_ordine(f)
        M = somma_in_ordine(f * (h / 2 - y))
        for A, y in ((n_compressi * A14, c), (n_tesi * A14, d_)):
            f = max(-fywd, min(fywd, 200000.0 * 0.0035 * (x - y) / x)) * A
            N += f
            M += f * (h / 2 - y)
        return N, M

    lo, hi = 1.0, h
    for _ in range(80):
        x = (lo + hi) / 2
        if sforzi(x)[0] > 0:
            hi = x
        else:
            lo = x
    return sforzi((lo + hi) / 2)[1] / 100.0  # N·mm -> daN·cm


def ved_gerarchia(inizio, fine, lcl=400.0, q=11.75, gamma_rd=1.1):
    # inizio / fine: (top bars, bottom bars); a sagging moment at one end
    # with a hogging one at the other.
    i_inf, i_sup = mrd(inizio[1], inizio[0]), mrd(inizio[0], inizio[1])
    f_inf, f_sup = mrd(fine[1], fine[0]), mrd(fine[0], fine[1])
    return gamma_rd * max(i_inf + f_sup, i_sup + f_inf) / lcl + q * lcl / 2


VEd_A = atteso("VEd di gerarchia, blocco A (daN)", ved_gerarchia((6, 5), (6, 5)), 10049.09, 2.0)
# Before: 7Ø14 + 6Ø14 at the start, 10727.95 daN.
print(f"VEd with the start's bars as checked before: {ved_gerarchia((7, 6), (6, 5)):.2f} daN")

# Torsion with shear in a block (NTC 2018 §4.1.2.3.6 and §4.1.2.3.7, EN
# 1992-1-1 6.3.2): beam line 10, span 1, block A (30 x 50, c = 4.5 cm, Ø8 with
# 2 legs at 11 cm), TEd = 9202 daN·cm as the block's largest from the check
# run's envelope and VEd the capacity-design shear above. Thin-walled tube t = Ac/u (not less
# than 2c), A and um on the wall's mid-line; one common strut angle: the
# stirrups carry the sum of the two demands, VEd/(z fywd cot n) per leg and
# TEd/(2 A fywd cot), the strut VEd/VRcd + TEd/TRcd <= 1 with VRcd = z b 0.5 fcd
# cot/(1 + cot²) and TRcd = 2 A t 0.5 fcd cot/(1 + cot²); the angle where the
# two usages meet (1 <= cot <= 2.5). The block's ratio R scales both actions;
# its torque resistance is R TEd.
V, T = VEd_A * 10, 9202.0 * 100   # N, N·mm
t_tubo = max(b * h / (2 * (b + h)), 2 * c)
A_t = (b - t_tubo) * (h - t_tubo)
T0 = 2 * A_t * t_tubo * 0.5 * fcd
V0 = z * b * 0.5 * fcd
a_leg = Asw / 2


def usi(ct):
    staffe = (V / (z * fywd * ct * 2) + T / (2 * A_t * fywd * ct)) / (a_leg / 110.0)
    biella = (V / V0 + T / T0) * (1 + ct * ct) / ct
    return staffe, biella


lo, hi = 1.0, 2.5
for _ in range(100):
    m = (lo + hi) / 2
    st_, bi_ = usi(m)
    if st_ > bi_:
        lo = m
    else:
        hi = m
R = 1 / max(usi((lo + hi) / 2))
atteso("R taglio e torsione, blocco A", R, 3.05384, 0.001)
atteso("TRd = R TEd (daN·cm)", R * 9202.0, 28101.45, 2.0)
# The strut's interaction at the same angle, NTC 2018 (4.1.40):
# TEd/TRcd + VEd/VRcd <= 1; the block's factor is its inverse.
ct = (lo + hi) / 2
f = ct / (1 + ct * ct)
atteso("1 / (TEd/TRcd + VEd/VRcd)", 1 / (T / (T0 * f) + V / (V0 * f)), 3.05384, 0.01)

# Where block C lies in the drawing: span 1 from axis 0 to axis 500, the
# check runs between the faces, half the 50 cm rigid end of each node past
# the axes (clear span 450); the end blocks are a quarter of it, longer than
# the critical length h = 50 cm of a class-B beam (NTC 2018 §7.4.6.1.1).
luce = 500.0 - 50.0 / 2 - 50.0 / 2
lz = max(luce / 4, 50.0)
atteso("block C start (cm)", 25.0 + luce - lz, 362.5, 1e-9)
atteso("block C end (cm)", 25.0 + luce, 475.0, 1e-9)
atteso("mid-span section (cm)", 25.0 + luce / 2, 250.0, 1e-9)
# Its mark as laid: the fewest spaces no wider than designed, ceil(L/s),
# the spacing cut down to the hundredth of a cm.
def marca(L, s):
    m = math.ceil(L / s - 1e-9)
    return f"{math.floor(L / m * 100 + 1e-6) / 100:.2f}"
assert marca(lz, 15.0) == "14.06" and marca(lz, 11.0) == "10.22", (marca(lz, 15.0), marca(lz, 11.0))

# Cracked section in pure bending: b x²/2 + n As'(x - d') = n As (d - x).
n = 15.0
A14 = math.pi * 1.4 ** 2 / 4  # cm²
M = 39063.0                   # daN·cm


def tensioni(As, As2, bb=30.0, dd=45.5, d2=4.5):
    p = n * (As + As2)
    q = n * (As * dd + As2 * d2)
    x = (-p + math.sqrt(p * p + 2 * bb * q)) / bb
    I = bb * x ** 3 / 3 + n * As2 * (x - d2) ** 2 + n * As * (dd - x) ** 2
    return M * x / I, n * M * (dd - x) / I   # daN/cm²


sc0, ss0 = tensioni(4 * A14, 4 * A14)
sc1, ss1 = tensioni(2 * A14, 4 * A14)
atteso("sigma c, 4Ø14 (daN/cm²)", sc0, 3.855, 0.005)
atteso("sigma s, 4Ø14 (daN/cm²)", ss0, 153.72, 0.2)
atteso("sigma c, 2Ø14 (daN/cm²)", sc1, 5.048, 0.005)
atteso("sigma s, 2Ø14 (daN/cm²)", ss1, 301.49, 0.3)
atteso("0.8 fyk (daN/cm²)", 0.8 * 4500.0, 3600.0, 1e-9)
