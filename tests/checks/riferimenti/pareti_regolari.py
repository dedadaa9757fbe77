#!/usr/bin/env python3
"""Hand values of the regular reinforced-concrete walls, test_pareti_regolari.cpp.

1. A wall made of two model walls in a line: its end sections' resultants
   from the two walls' own sections. Each wall's cut gives, about the middle
   of its own node row and on its row's axes (axis 1 from the row's first
   node to its last, axis 3 up, axis 2 = 3 x 1), F1 along the row, F2 across
   the wall, F3 axial, M1, M2 (in the wall's plane), M3. A row that runs the
   other way has axes 1 and 2 reversed: F1, F2, M1, M2 change sign. The
   moment about the middle C of the whole row (statics, M_C = M_k + r x F,
   r = d e1 with d the offset of the wall's middle from C along axis 1):
   M2 = M2k - d F3k, M3 = M3k + d F2k; forces add up.
   A uniform compression over both walls (the same stress on each) gives a
   resultant through C: M2 = 0 (closed form).

2. The design of a regular wall 400 x 30 cm, C25/30, B450C, NTC 2018 CD"B",
   dissipative, its storey in the critical height (NTC 2018 §7.4.6.2.4):
   - confined end zones lc = max(0.20 lw, 1.5 bw) = 80 cm, 1 % <= rho <= 4 %
     of lc bw there, at least 0.2 % of the web (lw - 2 lc) bw (§4.1.6.1.4),
     at most 30 cm apart; diameters 10 to 26 mm;
   - the design rule: the least diameter meeting the minima and bending at
     the least spacing 10 cm; then the spacings from 30 cm down in 1 cm
     steps, the end bands first, until minima and bending hold;
   - bars on both faces, the end bars' axis at cover + 8 mm horizontal bar
     + half a bar from the end;
   - bending with axial force: plane sections, parabola-rectangle concrete
     (eps_c2 0.2 %, eps_cu 0.35 %, fcd = 0.85 fck / 1.5), elastic-plastic
     steel (fyd = fyk / 1.15, Es 2.0e6, eps_ud 6.75 %), sezione_parete_ca.mrd;
   - one row fewer in each end band (the innermost): bending fails.
Units daN, cm, daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_regolari.cpp", "tests/checks/test_pareti_regolari_esercizio.cpp")

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402

# --- 1. two model walls ------------------------------------------------------
# wall A: row from x = 0 to 300; wall B: row from x = 500 to 300 (reversed)
A = dict(p=(0.0, 300.0), v=[1200.0, 80.0, -30000.0, 5000.0, 2.0e6, 1000.0])
B = dict(p=(500.0, 300.0), v=[-800.0, -50.0, -20000.0, -3000.0, -1.5e6, 400.0])


def somma(walls):
    xs = [x for w in walls for x in w["p"]]
    c = 0.5 * (min(xs) + max(xs))
    e1 = 1.0 if walls[0]["p"][1] > walls[0]["p"][0] else -1.0
    out = [0.0] * 6
    for w in walls:
        s = 1.0 if (w["p"][1] - w["p"][0]) * e1 > 0 else -1.0
        d = (0.5 * (w["p"][0] + w["p"][1]) - c) * e1
        F1, F2, F3, M1, M2, M3 = w["v"]
        F1, F2, M1, M2 = s * F1, s * F2, s * M1, s * M2
        out[0] += F1
        out[1] += F2
        out[2] += F3
        out[3] += M1
        out[4] += M2 - d * F3
        out[5] += M3 + d * F2
    return out


print("group", ["%.1f" % v for v in somma([A, B])])
[atteso("v", v, [2000, 130, -50000, 8000, 3500000, 900], 3.5) for v in somma([A, B])]
# uniform stress 100 daN/cm over both rows
A2 = dict(p=(0.0, 300.0), v=[0, 0, -30000.0, 0, 0, 0])
B2 = dict(p=(500.0, 300.0), v=[0, 0, -20000.0, 0, 0, 0])
print("uniform", ["%.1f" % v for v in somma([A2, B2])])
[atteso("v", v, [None, None, -50000, None, None, None], 0.05) for v in somma([A2, B2])]

# --- 2. design of a regular wall ---------------------------------------------
L, t, cover = 400.0, 30.0, 3.0
fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es, eud = 2.0e6, 0.0675
phih = 8
# sections: (N larger, N smaller compression, M)
sezioni = [(150000.0, 120000.0, 8.0e7), (130000.0, 100000.0, 2.0e7)]


def A1(fi):
    return math.pi * (fi / 20.0) ** 2


lc = max(0.2 * L, 1.5 * t)
lm = L - 2 * lc
Amin_c = 0.01 * t * lc
Amin_m = 0.002 * t * lm


def even(a, b, s):
    k = max(1, math.ceil((b - a) / s - 1e-9))
    return [a + (b - a) * j / k for j in range(k + 1)]


def layout(fi, sE, sC):
    a = cover + phih / 10 + fi / 20
    end = even(a, lc - fi / 20, sE)
    g0, g1 = end[-1], L - end[-1]
    k = max(1, math.ceil((g1 - g0) / sC - 1e-9))
    web = [g0 + (g1 - g0) * j / k for j in range(1, k)]
    return end, web


def rows_of(end, web):
    return end + web + [L - y for y in reversed(end)]


def minimo(fi, end, web):
    return 2 * len(end) * A1(fi) >= Amin_c - 1e-9 and 2 * len(web) * A1(fi) >= Amin_m - 1e-9


def fattore(fi, rows):
    bars = [(y, 2 * A1(fi)) for y in rows]
    f = 1e30
    for N1, N2, M in sezioni:
        for N in (N1, N2):
            MR, _ = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
            f = min(f, MR / M)
    return f


def ok(fi, sE, sC):
    end, web = layout(fi, sE, sC)
    return minimo(fi, end, web) and fattore(fi, rows_of(end, web)) >= 1.0


fi = 10
while not ok(fi, 10, 10) and fi + 2 <= 26:
    fi += 2
sE = sC = 30.0
while not ok(fi, sE, sC):
    end, web = layout(fi, sE, sC)
    if sE - 1 >= 10:
        sE -= 1
    elif sC - 1 >= 10:
        sC -= 1
    else:
        break
end, web = layout(fi, sE, sC)
rows = rows_of(end, web)
print(f"lc {lc} lm {lm} Amin_c {Amin_c:.3f} Amin_m {Amin_m:.3f}")
atteso("Amin_c", Amin_c, 24, 2.4e-05)
print(f"design fi {fi} sE {sE} sC {sC} end rows {len(end)} web rows {len(web)}")
atteso("design fi", fi, 14, 1.4e-05)
atteso("sC", sC, 17, 1.7e-05)
atteso("web rows", len(web), 14, 1.4e-05)
print(f"rho_end {2 * len(end) * A1(fi) / (t * lc):.6f} rho_web {2 * len(web) * A1(fi) / (t * lm):.6f}")
atteso("rho_end", 2 * len(end) * A1(fi) / (t * lc), 0.011545, 5.05e-07)
atteso("rho_web", 2 * len(web) * A1(fi) / (t * lm), 0.005986, 5.05e-07)
bars = [(y, 2 * A1(fi)) for y in rows]
for N1, N2, M in sezioni:
    for N in (N1, N2):
        MR, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
        print(f"  N {N:.0f}: MRd {MR:.1f} factor {MR / M:.5f}")
        atteso("MRd", MR, [None, 81281071.9, None, None], 81.3)
        atteso("factor", MR / M, [None, 1.01601, None, None], 5.05e-06)
# 2b. The user's largest vertical diameter 12 mm: an 80 cm end band holds at
# most 80/10 + 1 = 9 rows of two 12 mm bars, short of the 1 % it needs
# (NTC 2018 §7.4.6.2.4): the design cannot reach the least steel.
assert 2 * 9 * A1(12) < Amin_c
assert abs(2 * 9 * A1(12) - 20.357520) < 1e-6
# The same wall whose concrete or a steel is from tests on an existing
# building: the code's least ratios give way (0), the 12 mm bands hold.
Amin_c_prove = 0.0 * t * lc
print(f"2b from tests: Amin_c {Amin_c_prove:.3f}")
atteso("Amin_c from tests", Amin_c_prove, 0, 1e-12)
# one row fewer in each end band
red = rows_of(end[:-1], web)
bars = [(y, 2 * A1(fi)) for y in red]
N1, N2, M = sezioni[0]
MR, x = mrd(N2, L, t, bars, fcd, fyd, Es, eud, 1.0)
print(f"one fewer: rho_end {2 * (len(end) - 1) * A1(fi) / (t * lc):.6f} MRd(N {N2:.0f}) {MR:.1f} factor {MR / M:.5f}")
atteso("MR", MR, 78356273.3, 78.4)

# --- 3. the piece's records of the design above ---------------------------------
# NTC 2018 §7.4.4.5.2.1: nu_d = NEd / (Ac fcd) at the most compressed section
# (base, N 150 000 daN) against 0.40 in CD"B"; §7.4.4.5.1: the analysis shear
# (base 15 000 daN, the governing section) amplified by eps (7.4.13), CD"B" as
# CD"A"; the section check does not know the wall's height and takes it
# slender: eps = q sqrt((1.2 MRd / (q MEd))^2 + 0.1 (Se(Tc)/Se(T1))^2) within
# [1.5, q], q 3, Se ratio 1, MRd/MEd the base's 1.01601 (above).
nu = 150000.0 / (L * t * fcd)
atteso("nu_d", nu, 0.088235294, 1e-9)
atteso("limite / nu_d", 0.40 / nu, 4.5333333, 1e-7)
atteso("NSd", nu * L * t * fcd, 150000, 1e-6)
atteso("Ac", L * t, 12000, 0)
fb = mrd(120000.0, L, t, [(y, 2 * A1(fi)) for y in rows], fcd, fyd, Es, eud, 1.0)[0] / 8.0e7
eps = max(1.5, min(3.0, 3.0 * math.sqrt((1.2 * fb / 3.0) ** 2 + 0.1)))
atteso("eps", eps, 1.544826, 5.05e-06)
atteso("eps V", eps * 15000.0, 23172.39, 0.05)
