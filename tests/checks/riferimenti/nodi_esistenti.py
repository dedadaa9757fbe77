#!/usr/bin/env python3
"""Beam-column joints of an existing structure, unconfined and FRP-wrapped.

Reference for test_nodi_esistenti.cpp. Units daN, cm, daN/cm2.

Unconfined joint, Circolare 2019 C8.7.2.3.5 / NTC 2018 7.4.4.3.1:
  the joint shear V = |sum of the beams' bar forces| - |column shear|, the
  bar force of a beam M/(0.9 d) bounded by its bars' As fy;
  principal stresses on the joint area Ag with the column's N:
    sigma_nt = |N/(2Ag) - sqrt((N/(2Ag))^2 + (V/Ag)^2)| <= 0.3 sqrt(fc)
    sigma_nc =  N/(2Ag) + sqrt((N/(2Ag))^2 + (V/Ag)^2)  <= 0.5 fc
  (fc in MPa inside the root, 0.3 sqrt(fc) brought back to daN/cm2); ratios
  rounded to two decimals, failing below 1.
  Stirrup method: the stirrups in the joint, Ash = (floor(hmax/s) + 1)
  bars of phi, at the stress (1 - 0.8 nu) |V|/(n Ash) against fyw.
  The capacity: the column shear T (steps of 100 daN) at which the joint
  first fails when the column shear is all there is.

FRP-wrapped joint, CNR-DT 200 R1/2013 4.7 as the program writes it: the
beams' bars at 1.2 fy (overstrength) reduced by (1 - 0.8 nu), one layer for
an open joint; the column term added; the sheets at min(4 permille Ef,
ffd) and the diagonal strips by their cos(angle) component; the bond
length le = sqrt(Ef t/(2 fctm)) (mm) against the available one.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_esistenti.cpp",)

import math

Ag, fc = 1600.0, 200.0
N = 80000.0


def forza(M, d, AsNeg, AsPos, fy):
    f = M / (0.9 * d)
    if f < 0:
        return -min(-f, AsNeg * fy)
    return min(f, AsPos * fy)


def tensioni(V):
    a = N / (2 * Ag)
    r = math.sqrt(a * a + (V / Ag) ** 2)
    st, sc = abs(a - r), abs(a + r)
    rt = round(0.3 * math.sqrt(fc / 10) * 10 / st, 2) if st > 1e-6 else 100000
    rc = round(0.5 * fc / sc, 2)
    return st, sc, rt, rc


def caso(nome, beams, Vcx):
    F = [forza(*b[1:]) for b in beams]
    X = sum(f * math.cos(math.radians(b[0])) for f, b in zip(F, beams))
    V = abs(X) - abs(Vcx)
    st, sc, rt, rc = tensioni(V)
    print(f"{nome}: F={[round(f, 4) for f in F]} X={X:.4f} V={V:.4f}")
    atteso("V", V, [55752, 33478.2609], 0.0558)
    print(f"  sigma_t={st:.6f} sigma_c={sc:.6f} ratio_t={rt} ratio_c={rc}")
    atteso("sigma_t", st, [17.885592, 7.600769], 5.05e-07)
    atteso("sigma_c", sc, [67.885592, 57.600769], 5.76e-05)
    atteso("ratio_t", rt, [0.75, 1.77], 1.77e-06)
    atteso("ratio_c", rc, [1.47, 1.74], 1.74e-06)
    # Capacity: the first T at which either ratio falls below 1.
    T = 0
    while True:
        _, _, rt, rc = tensioni(abs(X) - T)
        if rt < 1 or rc < 1:
            break
        T += 100
    print(f"  capacity T={T}")
    atteso("capacity T", T, [None, 90300], 0.0903)
    # Stirrups phi 8 / 10 in a joint between 50 cm beams, two legs, fyw 3200.
    nu = min(N / (Ag * fc), 1)
    Ash = (math.floor(50 / 10) + 1) * math.pi * 0.4 ** 2
    u = (1 - 0.8 * nu) * abs(V) / (2 * Ash)
    print(f"  stirrups: Ash={Ash:.6f} u={u:.6f} ratio={round(3200 / u, 2)}")
    atteso("ratio", round(3200 / u, 2), [0.43, 0.72], 1e-06)


# Beams at 0 and 180 degrees, d 46: (angle, M, d, AsNeg, AsPos, fy).
caso("sbilanciato", [(0, -2.0e6, 46, 10.05, 6.03, 4400), (180, 1.5e6, 46, 10.05, 6.03, 4400)], 15000)
caso("moderato", [(0, -1.0e6, 46, 10.05, 6.03, 4400), (180, 0.8e6, 46, 10.05, 6.03, 4400)], 10000)

# FRP-wrapped exterior joint: beam at 0 degrees with 6.03 cm2 below, beam
# at 90 degrees with 4.02 cm2 below, open joint; N = 80000 on A = 1600,
# fc = 200 (nu = 0.25); column term of x -5000 daN.
nu = 0.25
Tx = (1 - 0.8 * nu) * 1.2 * 6.03 * 4400
Ty = (1 - 0.8 * nu) * 1.2 * 4.02 * 4400
X = Tx - 5000
Y = Ty


def resistenza(strati, diag):
    R = sum(n * t / 10 * w / 10 * 10 * min(4 * Ef, ffd) for n, t, w, ffd, Ef in strati)
    if diag:
        ang, w, t, n, ffd = diag
        R += math.cos(math.radians(ang)) * w / 10 * t / 10 * n * 10 * ffd
    return R


for nome, strati, diag in [
    ("frp", [(2, 0.165, 300, 1500, 230)], (45, 100, 0.165, 2, 1000)),
    ("frp forte", [(6, 0.165, 300, 1500, 230)], (45, 100, 0.165, 4, 1000)),
]:
    R = resistenza(strati, diag)
    le = math.sqrt(230 * 1000 * 0.165 * strati[0][0] / (2 * 2.2))
    print(f"{nome}: X={X:.4f} Y={Y:.4f} R={R:.4f} ratio_x={round(R / X, 2)} ratio_y={round(R / Y, 2)} le={le:.4f} anchorage(200)={200 / le:.6f}")
    atteso("X", X, [20470.72, 20470.72], 0.0205)
    atteso("Y", Y, [16980.48, 16980.48], 0.017)
    atteso("R", R, [11441.4524, 31990.9048], 5.05e-05)
    atteso("ratio_x", round(R / X, 2), [0.56, 1.56], 1.56e-06)
    atteso("ratio_y", round(R / Y, 2), [0.67, 1.88], 1.88e-06)
    atteso("anchorage(200)", 200 / le, [1.522774, 0.879174], 5.05e-07)

# The strong wrap with 300 mm of anchorage passes; its capacity: the column
# term of x (given negative) and of y (0, taken positive) raised by 100 daN
# until the direction's ratio falls below 1.
R = resistenza([(6, 0.165, 300, 1500, 230)], (45, 100, 0.165, 4, 1000))
for nome, base, segno in (("x", Tx, -1), ("y", Ty, 1)):
    T = 0
    while round(abs(R / (base + segno * T)), 2) >= 1:
        T += 100
    print(f"frp forte, anchorage 300: capacity {nome} T={T}")
    atteso("T", T, [57700, 15200], 0.0577)


# ---------------------------------------------------------------------------
# The joint shear of the analysis, combination by combination
# (NodiEsistenti.TaglioDelNodoDalleSollecitazioni). Two beams along X (towards
# +X and -X), d = 45 cm, bars at yield 10 cm2 on top and 6 cm2 at the bottom
# at fy 4000 daN/cm2: caps 40 000 (top) and 24 000 daN (bottom). Each value is
# its part without the seismic action and the seismic magnitude, the seismic
# term taken with either sign, both beams' moments in the same combination:
#   sense 1: beam A hogs (s - t), beam B sags (s + t); sense 2 the reverse;
#   F = M/(0.9 d) capped; X = F_A cos 0 + F_B cos 180; V = |X| - min|Vc s -/+ t|
# with the least compression of the combination for the tension check and
# the greatest for the compression. Ag 1600 cm2, fc 200 daN/cm2.
print("joint shear of the analysis")
CAP_SUP, CAP_INF = 10 * 4000.0, 6 * 4000.0
LEVA = 0.9 * 45


def f_trave(m):
    f = m / LEVA
    return -min(-f, CAP_SUP) if f < 0 else min(f, CAP_INF)


COMB = {
    # number: (Ms, Mt (both beams), N s, N t, Vc s, Vc t)
    1: (-500000.0, 1000000.0, 60000.0, 5000.0, 0.0, 3000.0),
    2: (-500000.0, 3000000.0, 60000.0, 15000.0, 0.0, 3000.0),
}
for k, (ms, mt, ns, nt, vs, vt) in COMB.items():
    s1 = abs(f_trave(ms - mt) - f_trave(ms + mt))
    s2 = abs(f_trave(ms + mt) - f_trave(ms - mt))
    V = max(s1, s2) - min(abs(vs - vt), abs(vs + vt))
    for nome, nn in (("tension", ns - nt), ("compression", ns + nt)):
        a = nn / (2 * Ag)
        r = math.sqrt(a * a + (V / Ag) ** 2)
        if nome == "tension":
            rap = round(0.3 * math.sqrt(fc / 10) * 10 / abs(a - r), 2)
        else:
            rap = round(0.5 * fc / abs(a + r), 2)
        print(f"  comb {k}: V = {V:.4f} daN, N = {nn:.1f}, {nome} ratio {rap:.2f}")
        atteso("V", V, [46382.716, 46382.716, 61000, 61000], 0.061)
        atteso("N", nn, [55000, 65000, None, None], 0.065)
        atteso("ratio", rap, [0.81, 1.8, 0.5, 1.47], 1.8e-06)
