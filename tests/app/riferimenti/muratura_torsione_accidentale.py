#!/usr/bin/env python3
"""The masonry example with its accidental torsion (golden esempio_muratura.txt).

Two storeys of 300 cm, four 30 cm brick walls round an 800 x 600 cm plan on
rigid floors: the long walls (along X, y = 0 and 600) with two windows
100 x 120 cm (sill 90) leave piers of 240, 120, 240 cm; the short walls
(along Y, x = 0 and 800) are solid, 600 cm, and carry no floor (the floors
span between the long walls). E = 1000 fk = 60 000 daN/cm2, G = 0.4 E,
fvk0 = 3 daN/cm2, gamma_M = 2.

1. Torsion, NTC 2018 7.2.6 / 7.3.3.2: M = e F, e = 0.05 of the plan across
   the force, with the equivalent static floor forces 12 931.5 and
   17 922.3 daN. On a rigid floor the moment goes to the walls by k d over
   the polar stiffness sum k d^2 about the centre of stiffness (the plan's
   middle by symmetry). The walls' stiffnesses are those of fixed-fixed
   piers with shear (a long wall: spandrel bands of 90 cm in series with the
   three 120 cm piers side by side), a rough estimate of the mesh's.
2. Sliding, NTC 2018 7.8.2.2.2: Vt = l' t fvd, fvd = (fvk0 + 0.4 sigma_n) /
   gamma_M, sigma_n = N / (l' t); beyond the kern l' = 3 (l/2 - e), e = M/N.
   The head forces (V, M, N) are those the run gave at the piers' head
   cuts, before (no torsion: the floors carried by walls alone got none) and
   after: the short roof walls failed (0.46).
3. The redesign that the summary now holds: every wall carries its floor's
   ring beam (30 x 24 cm of concrete, 1.8 daN/cm, as loads on its head) and
   the long walls' windows are 80 x 120 cm at 250 and 470 (piers 250, 140,
   250 cm). The added weight, the masses, and the governing factors of the
   summary on the run's forces at the sections that govern them.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from riferimento import atteso  # noqa: E402

# The C++ test that compares the run with the stored summary, and that
# summary, which keeps the factors checked here with atteso.
TEST_CPP = ("tests/app/test_riepiloghi_esempi.cpp", "tests/app/golden/esempio_muratura.txt")

E, t = 60000.0, 30.0
G = 0.4 * E
fvk0, gM = 3.0, 2.0


def flessibilita(L, h):
    I, A = t * L ** 3 / 12, t * L
    return h ** 3 / (12 * E * I) + 1.2 * h / (G * A)


ky = 1 / flessibilita(600, 300)
kx = 1 / (2 * flessibilita(800, 90) + 1 / (2 / flessibilita(240, 120) + 1 / flessibilita(120, 120)))
Kt = 2 * ky * 400 ** 2 + 2 * kx * 300 ** 2
F = [12931.5, 17922.3]
MtY = [0.05 * 800 * f for f in F]
MtX = [0.05 * 600 * f for f in F]
print(f"roof: MtY {MtY[1]:.0f}, MtX {MtX[1]:.0f} daN cm")
# Top storey, the seismic action along Y with 30 % of that along X (7.3.5):
# the short wall takes k d / Kt of each moment.
dV_corto = (MtY[1] + 0.3 * MtX[1]) * ky * 400 / Kt
dV_lungo = (MtX[1] + 0.3 * MtY[1]) * kx * 300 / Kt
print(f"ky {ky:.4g} kx {kx:.4g} daN/cm; polar {Kt:.4g} daN cm")
print(f"roof storey: torsion shear on a short wall {dV_corto:.0f} daN (run: 6213.0 - 5589.0 = 624)")
print(f"roof storey: torsion shear on a long wall {dV_lungo:.0f} daN (run: 13155.7 - 12620.9 = 535)")
# The estimate of the stiffnesses is rough: within 6 % of the run's.


def scorrimento(l, V, M, N):
    e = abs(M / N)
    lc = min(l, 3 * (l / 2 - e)) if e > l / 6 else l
    lc = max(lc, 0.0)
    Vr = lc * t * (fvk0 + 0.4 * abs(N) / (lc * t)) / gM
    return e, lc, Vr, Vr / V


casi = (
    # wall, pier length, (V, M, N) before, after, golden factors
    ("wall 6 (8) head", 600, (5588.96, 108089, -430.238), (6213.03, 120126, -430.02)),
    ("wall 5 (7) pier 1 head", 240, (5234.99, 328733, -4002.46), (5441.2, 337132, -3997.34)),
)
for nome, l, prima, dopo in casi:
    for lab, (V, M, N) in (("before", prima), ("after", dopo)):
        e, lc, Vr, c = scorrimento(l, V, M, N)
        print(f"{nome} {lab}: e {e:.1f} cm, l' {lc:.1f} cm, Vt {Vr:.1f} daN, V {V:.1f} daN, factor {c:.3f}")
        # the summary's head sliding factors of that building (before: 1.19,
        # 1.13): 0.46 (walls 6, 8), 1.03 (walls 5, 7, pier 1)

# 3. The redesigned building.
# Weight added: the ring beams on 2800 cm of walls at both floors, and the
# masonry of the windows' narrower openings (8 x 20 x 120 cm); g 981 cm/s2
# as the solver's masses (daN s2/cm): 138.6 -> 150.0 (both summary figures
# rounded to four digits, so within 0.1).
cordolo = 0.30 * 0.24 * 2500 / 100
dW = 2 * 2800 * cordolo + 8 * 20 * 120 * t * 1800e-6
print(f"weight added {dW:.1f} daN: ring beams {2 * 2800 * cordolo:.0f}, masonry {dW - 2 * 2800 * cordolo:.1f}")
massa = 138.6 + dW / 981
print(f"total mass {massa:.2f} daN s2/cm (summary: 150)")
atteso("total mass", massa, 150.0, 0.1)
# Along Y only the short walls resist in their plane and they are unchanged:
# the period grows with the root of the mass, 0.05345 -> 0.05560 (the run's
# 0.05574, within 0.3 %; the long walls' out-of-plane share is not here).
print(f"Ty by the masses {0.05345 * (massa / 138.6) ** 0.5:.5f} s (summary: 0.05574)")

# Bending, NTC 2018 7.8.2.2.1 (7.8.2): Mu = l^2 t s0 / 2 (1 - s0 / (0.85 fd)),
# fd = fk / gamma_M = 30 daN/cm2.
def flessione(l, M, N):
    s0 = abs(N) / (l * t)
    return l * l * t * s0 / 2 * (1 - s0 / (0.85 * 30.0)) / abs(M)


# The run's forces (V daN, M daN cm, N daN) at each governing section, and
# the summary's factors they give.
nuovi = (
    ("wall 6 (8) head", 600, (7053.98389, 116894.482, -1457.11877)),
    ("wall 6 (8) foot", 600, (9930.53418, 895467.285, -11978.7832)),
    ("wall 5 (7) pier 1 head", 250, (5680.33594, 340182.69, -4306.99414)),
    ("wall 1 (3) pier 1 foot", 250, (7602.3457, 606812.939, -8414.99902)),
    ("wall 2 (4) foot", 600, (15463.6787, 2667556.05, -17584.3301)),
)
for nome, l, (V, M, N) in nuovi:
    e, lc, Vr, c = scorrimento(l, V, M, N)
    f = flessione(l, M, N)
    print(f"{nome}: e {e:.1f} cm, l' {lc:.1f} cm, Vt {Vr:.1f} daN, sliding {c:.3f}, bending {f:.3f}")
    atteso("sliding factor", c, [3.87, 2.96, 1.25, 1.16, 1.52], 0.005)
    atteso("bending factor", f, [3.73, 3.91, 1.55, 1.66, 1.9], 0.005)
