#!/usr/bin/env python3
"""Hand values of the confined ends of the piers of a wall with openings
checked by the detailing rule of ductility, test_pareti_aperture_progetto.cpp
(PareteApertureProgetto.DuttilitaMaschiDCH, .DuttilitaPassoInizialeSottoCinque).

Units daN, cm, daN/cm2; bar diameters in mm. Clauses:
- EN 1998-1 5.4.3.4.2(4) (5.20), NTC 2018 §7.4.6.2.4 (7.4.29):
  alpha omega_wd >= 30 mu_phi (nu_d + omega_v) eps_syd bc/b0 - 0.035;
  alpha = alpha_n alpha_s (EN 1998-1 (5.16a), (5.17a)) with every row of
  the zone restrained, b0 and h0 to the hoops' centreline; omega_wd the
  hoop and one cross-tie per inner row over the core (5.15);
  mu_phi = 1.2 (1 + 2 (q - 1) TC/T1) for T1 < TC (5.4), q = q0 MEd/MRd,
  not below 1 (5.4.3.4.2(2));
- EN 1998-1 5.5.3.4.5: in DCH walls omega_wd >= 0.12, the hoops of the
  boundary elements as a DCH column's (5.5.3.2.2(12)):
  s <= min(b0/3, 12.5 cm, 6 dbL), diameter >= 0.4 dbL sqrt(fydL/fydw);
- EN 1998-1 5.4.3.4.2(6): the element at least xu (1 - eps_cu2/eps_cu2,c)
  long (5.21), (5.22), and max(0.15 lw, 1.5 bw), at most half the pier.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_progetto.cpp",)

fcd, fyd, Es = 0.85 * 250 / 1.5, 4500 / 1.15, 2.0e6


def mu_phi(q0, MEd, MRd, TC, T1):
    q = max(1.0, q0 * abs(MEd) / abs(MRd))
    return 1.2 * (1 + 2 * (q - 1) * TC / T1) if T1 < TC else 1.2 * (2 * q - 1)


def regola(L, t, c, lc, fiV, sv, area_v, N, mu, fiw, s):
    """The detailing rule at hoops fiw (mm) every s (cm)."""
    aw = math.pi * (fiw / 20) ** 2
    b0 = t - 2 * c - fiw / 10
    h0 = lc - c - fiw / 20
    primo = c + fiw / 10 + fiV / 20   # the first row inside the hoop
    nz = 1 + math.floor((lc - primo) / sv + 1e-9)
    somma = 2 * b0 * b0 + 2 * (nz - 1) * sv * sv
    an = max(0.0, 1 - somma / (6 * b0 * h0))
    a_s = max(0.0, (1 - s / (2 * b0)) * (1 - s / (2 * h0)))
    omwd = aw * (2 * b0 + 2 * h0 + max(0, nz - 2) * b0) / (b0 * h0 * s) * fyd / fcd
    nud = max(0.0, N) / (L * t * fcd)
    omv = area_v / (L * t) * fyd / fcd
    req = 30 * mu * (nud + omv) * fyd / Es * t / b0 - 0.035
    return dict(alfa=an * a_s, omwd=omwd, aw=an * a_s * omwd, req=req, b0=b0, h0=h0, nud=nud, omv=omv)


# 1. The DCH wall 250 x 300 x 20 with a door 90 x 210 at 80 cm: two piers
# 80 cm long, the check's own end bands (2 rows of two 10 mm bars 25.2 cm
# apart in each 30 cm end, one row of two 10 mm bars in the 20 cm web),
# horizontal bars 16 mm every 10 cm. The fixture's forces leave the piers
# no compression (nu_d = 0) and a moment far below MRd (q = 1).
L, t, c = 80.0, 20.0, 3.0
lc = max(0.15 * L, 1.5 * t)            # 5.4.3.4.2(6): 30 cm
fiV, sv = 10, 25.2
area_web = 2 * math.pi * (fiV / 20) ** 2   # one row, both faces, over lm = 20
lm = L - 2 * lc
area_v = area_web / (t * lm) * L * t       # omega_v of the web's ratio
fiw = max(6, 2 * math.ceil(math.floor(0.4 * fiV * math.sqrt(1.0)) / 2))   # 0.4 dbL: 4 -> 6 mm
b0 = t - 2 * c - fiw / 10
s0 = min(30.0, 10.0, b0 / 3, 12.5, 6 * fiV / 10)   # b0/3 = 4.4667 cm
mu = mu_phi(3.0, 1000.0, 1.07903e6, 0.5, 0.4)
r = regola(L, t, c, lc, fiV, sv, area_v, 0.0, mu, fiw, s0)
print(f"DCH pier: s0 {s0:.5f} mu {mu:.4f} alpha {r['alfa']:.6f} omega_wd {r['omwd']:.6f} "
      f"alpha omega {r['aw']:.6f} >= {r['req']:.6f} (omega_wd >= 0.12)")
atteso("fi hoops", fiw, 6)
atteso("s hoops", s0, 4.4666667, 5e-8)
atteso("mu_phi", mu, 1.2, 1e-9)
atteso("omega_v", r["omv"], 0.108469, 5e-6)
atteso("alpha", r["alfa"], 0.184081, 5e-6)
atteso("omega_wd", r["omwd"], 0.391935, 5e-6)
atteso("alpha omega_wd", r["aw"], 0.0721477, 5e-7)
atteso("richiesto", r["req"], -0.023597, 5e-6)
assert r["aw"] >= r["req"] and r["omwd"] >= 0.12
xu = (r["nud"] + r["omv"]) * L * t / r["b0"]
ecc = 0.0035 + 0.1 * r["aw"]
lc_xu = min(max(xu * (1 - 0.0035 / ecc), 0.15 * L, 1.5 * t), L / 2)
print(f"xu {xu:.4f} eps_cu2,c {ecc:.6f}: the element {lc_xu:.3f} cm")
atteso("lc", lc_xu, 30.0, 1e-9)

# 1b. The same wall in DCM (EN 1998-1 5.4.3.4.2(4), no least omega_wd;
# hoops 6 mm, the DCM column's spacing 5.4.3.2.2(11): min(b0/2, 17.5 cm,
# 8 dbL) with the shear design's horizontal bars 8 mm every 25 cm).
s0m = min(30.0, 25.0, b0 / 2, 17.5, 8 * fiV / 10)
rm = regola(L, t, c, lc, fiV, sv, area_v, 0.0, mu, 6, s0m)
print(f"DCM pier: s0 {s0m:.5f} alpha {rm['alfa']:.6f} omega_wd {rm['omwd']:.6f} "
      f"alpha omega {rm['aw']:.7f} >= {rm['req']:.6f}")
atteso("DCM s hoops", s0m, 6.7, 1e-9)
atteso("DCM alpha", rm["alfa"], 0.158111, 5e-6)
atteso("DCM omega_wd", rm["omwd"], 0.26129, 5e-6)
atteso("DCM alpha omega_wd", rm["aw"], 0.0413129, 5e-7)
assert rm["aw"] >= rm["req"]

# 2. The 80 x 20 pier end of DuttilitaProgApT (lc 30, 12 mm rows every
# 10.4, web area 18.0955737, N 20000, MEd/MRd 0.6, q0 3, TC 0.5, T1 0.4)
# with the layout's spacing b0/3 = 4.4667 cm, below the 5 cm the search
# goes down to: the rule is taken at that spacing (before: never taken,
# the zone failed with no figure).
mu2 = mu_phi(3.0, 1.5e6, 2.5e6, 0.5, 0.4)
r2 = None
for fi in range(6, 13, 2):
    r2 = regola(80.0, 20.0, 3.0, 30.0, 12, 10.4, 18.0955737, 20000.0, mu2, fi, 13.4 / 3)
    if r2["aw"] >= r2["req"]:
        break
print(f"s 4.4667: hoops {fi} mm, alpha omega {r2['aw']:.7f} >= {r2['req']:.7f}")
atteso("fi passo basso", fi, 6)
atteso("alpha omega passo basso", r2["aw"], 0.2204673, 5e-7)
atteso("richiesto passo basso", r2["req"], 0.0913496, 5e-7)
