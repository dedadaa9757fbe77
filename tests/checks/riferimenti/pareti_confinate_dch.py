#!/usr/bin/env python3
"""Hand values of the boundary elements of a plain DCH wall under Eurocode 8,
test_pareti_progetto.cpp (PareteProgetto.ElementiConfinatiDCH).

Units daN, cm, daN/cm2; bar diameters in mm. The wall's critical storey:
400 x 30 cm, cover 3 cm, fcd = 141.667, fyd = 3913.04 (B450C / 1.15),
Es = 2.0e6; 25 rows of two 16 mm vertical bars (6 in each end band at 10 cm,
13 in the web over 280 cm), q0 = 3 (the demand scaled by MEd/MRd), TC 0.5 s, T1 0.4 s;
base section N = 120000 daN, MEd 3.0e7, MRd 8.0e7 daN cm; the hoops
searched from 6 mm every 14 cm (the storey's ties and horizontal bars of the
case).

Clauses (EN 1998-1):
- 5.4.3.4.2(4) (5.20): alpha omega_wd >= 30 mu_phi (nu_d + omega_v)
  eps_syd bc/b0 - 0.035, mu_phi the demand of the storey design (1.2 (1 +
  2 (q - 1) TC/T1) with q = q0 MEd/MRd, T1 < TC); alpha = alpha_n alpha_s
  (5.16a, 5.17a) with every row of the element restrained (one cross-tie
  per inner row), b0 and h0 to the hoops' centreline;
- 5.5.3.4.5: in DCH walls omega_wd >= 0.12 in the boundary elements, the
  hoops as a DCH column's (5.5.3.2.2(12): s <= min(b0/3, 125 mm, 6 dbL),
  diameter >= 0.4 dbL sqrt(fydL/fydw));
- 5.4.3.4.2(6): the element at least xu (1 - eps_cu2/eps_cu2,c) long,
  xu = (nu_d + omega_v) lw bc/b0 (5.21), eps_cu2,c = 0.0035 + 0.1 alpha
  omega_wd (5.22, EN 1992-1-1 3.1.9), and max(0.15 lw, 1.5 bw).
The hoops grow (spacing down by 0.5 cm from the storey's 14 cm to 5 cm,
then the diameter by 2 mm to 12 mm) until both rules hold; where the
element must be longer, the hoops are designed again on it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)

L, t, c = 400.0, 30.0, 3.0
fcd, fyd, Es = 0.85 * 250 / 1.5, 4500 / 1.15, 2.0e6
fiV, sv, righe = 16, 10.0, 25
# omega_v of the web's bars (13 rows over lm = L - 2 x 60 cm), as (5.20)
# and (5.21) read it.
lm, web = L - 2 * 60.0, 13
rho_web = 2 * web * math.pi * (fiV / 20) ** 2 / (t * lm)
N, MEd, MRd = 120000.0, 3.0e7, 8.0e7
q0, TC, T1 = 3.0, 0.5, 0.4

q = max(1.0, q0 * MEd / MRd)
mu = 1.2 * (1 + 2 * (q - 1) * TC / T1)
nud = N / (L * t * fcd)
omv = rho_web * fyd / fcd
esyd = fyd / Es


def staffe(lc, fi, s):
    aw = math.pi * (fi / 20) ** 2
    b0 = t - 2 * c - fi / 10
    h0 = lc - c - fi / 20
    primo = c + fiV / 20
    nz = 1 + math.floor((lc - primo) / sv + 1e-9)
    somma = 2 * b0 * b0 + 2 * (nz - 1) * sv * sv
    an = max(0.0, 1 - somma / (6 * b0 * h0))
    a_s = max(0.0, (1 - s / (2 * b0)) * (1 - s / (2 * h0)))
    vol = aw * (2 * b0 + 2 * h0 + max(0, nz - 2) * b0)
    omwd = vol / (b0 * h0 * s) * fyd / fcd
    req = 30 * mu * (nud + omv) * esyd * t / b0 - 0.035
    return an * a_s, omwd, req, b0


def progetta(lc):
    for fi in range(6, 13, 2):
        s = 14.0
        while s >= 5 - 1e-9:
            a, om, req, b0 = staffe(lc, fi, s)
            if a * om >= req and om >= 0.12:
                return fi, s, a, om, req, b0
            s -= 0.5
    return None


def lunghezza(a, om, b0):
    xu = (nud + omv) * L * t / b0
    ecc = 0.0035 + 0.1 * a * om
    return min(max(xu * (1 - 0.0035 / ecc), 0.15 * L, 1.5 * t), L / 2)


lc = max(0.15 * L, 1.5 * t)
# Without the least omega_wd the rule alone holds at 6 mm every 14 cm.
a14, om14, req14, _ = staffe(lc, 6, 14.0)
print(f"6 mm / 14 cm: omega_wd {om14:.5f} alpha omega {a14 * om14:.5f} >= {req14:.5f}")
atteso("omega_wd 14", om14, 0.10670, 5e-5)
print(f"mu_phi {mu:.5f} nu_d {nud:.5f} omega_v {omv:.5f}")
fi, s, a, om, req, b0 = progetta(lc)
for _ in range(5):
    nuovo = lunghezza(a, om, b0)
    print(f"lc {lc:.3f}: hoops {fi} mm / {s} cm, alpha {a:.5f} omega_wd {om:.5f} "
          f"alpha omega {a * om:.5f} >= {req:.5f}; xu rule asks {nuovo:.3f}")
    if not nuovo > lc + 1e-6:
        break
    lc = nuovo
    fi, s, a, om, req, b0 = progetta(lc)
atteso("lc", lc, 80.905, 0.005)
atteso("fi", fi, 6)
atteso("s", s, 12.0, 1e-9)
atteso("omega_wd", om, 0.12272, 5e-5)
atteso("alpha omega", a * om, 0.06491, 5e-5)
atteso("richiesto", req, -0.00626, 5e-5)

# The same storey in DCM (EN 1998-1 5.4.3.4.2(4) and (6)): the rule (5.20)
# and the element's length by xu, no least omega_wd.
def progetta_m(lc):
    for fi in range(6, 13, 2):
        s = 14.0
        while s >= 5 - 1e-9:
            a, om, req, b0 = staffe(lc, fi, s)
            if a * om >= req:
                return fi, s, a, om, req, b0
            s -= 0.5
    return None


lc = max(0.15 * L, 1.5 * t)
fi, s, a, om, req, b0 = progetta_m(lc)
for _ in range(5):
    nuovo = lunghezza(a, om, b0)
    print(f"DCM lc {lc:.3f}: hoops {fi} mm / {s} cm, omega_wd {om:.5f} "
          f"alpha omega {a * om:.5f} >= {req:.5f}; xu rule asks {nuovo:.3f}")
    if not nuovo > lc + 1e-6:
        break
    lc = nuovo
    fi, s, a, om, req, b0 = progetta_m(lc)
atteso("DCM lc", lc, 73.224, 0.005)
atteso("DCM fi", fi, 6)
atteso("DCM s", s, 14.0, 1e-9)
atteso("DCM omega_wd", om, 0.10352, 5e-5)
atteso("DCM alpha omega", a * om, 0.05003, 5e-5)
