#!/usr/bin/env python3
"""Capacity design of the members of a dissipative steel moment frame, by
hand, for test_verifiche_membrature.cpp (VerificaAcciaio.Gerarchia*).

NTC 2018 §7.5.4.1 (beams, NTC 2008 §7.5.4.1 the same; EN 1998-1 6.6.2):
  MEd / Mpl,Rd <= 1       NEd / Npl,Rd <= 0.15
  (VEd,G + VEd,M) / Vpl,Rd <= 0.5,  VEd,M = (Mpl,Rd,A + Mpl,Rd,B) / L
NTC 2018 §7.5.4.2 (columns; EN 1998-1 6.6.3(4)):
  seismic part of the forces times 1.1 gamma_ov Omega, and VEd / Vpl,Rd <= 0.5;
  gamma_ov by grade under NTC 2018 (§7.5.1: 1.25 for S235, S275, S355, 1.15
  for S420, S460), 1.25 under D.M. 2008 §7.5.1 and EN 1998-1 6.2(3)
  (recommended value).
Resistances (NTC 2018 §4.2.4.1.2, EN 1993-1-1 6.2): fyd = fy / gamma_M0,
gamma_M0 = 1.05; Vpl,Rd = Av fyd / sqrt(3), Av = A - 2 b tf + (tw + 2 r) tf.
IPE 300 (h 300, b 150, tw 7.1, tf 10.7, r 15), S275.
"""
import os as _os
import sys as _sys
from math import pi, sqrt

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/platform/quarnet/test_verifiche_membrature.cpp",
            "tests/checkdata/test_verifica_aste_driver.cpp")

h, b, tw, tf, r = 300.0, 150.0, 7.1, 10.7, 15.0
fyd = 275 / 1.05
A = 2 * b * tf + (h - 2 * tf) * tw + (4 - pi) * r * r
# Wpl about y: flanges, web, and the four fillets (area (1 - pi/4) r^2,
# centroid 0.2234 r from the flange's inner face).
e = (10 - 3 * pi) / (12 - 3 * pi) * r
Wpl = b * tf * (h - tf) + tw * (h - 2 * tf) ** 2 / 4 + 4 * (1 - pi / 4) * r * r * (h / 2 - tf - e)
Av = max(A - 2 * b * tf + (tw + 2 * r) * tf, (h - 2 * tf) * tw)
Npl = A * fyd / 1e3           # kN
Mpl = Wpl * fyd / 1e6         # kNm
Vpl = Av * fyd / sqrt(3) / 1e3
print(f"A = {A:.1f} mm2, Wpl = {Wpl:.0f} mm3, Av = {Av:.1f} mm2")
print(f"Npl,Rd = {Npl:.2f} kN, Mpl,Rd = {Mpl:.3f} kNm, Vpl,Rd = {Vpl:.2f} kN")


def trave(L_m, NG, VG, MG, ME, VE=0.0, inviluppo=False):
    """Beam, G and E base actions (kN, kNm); the seismic combination G + E.
    With combination envelopes the gravity shear is not known apart: the
    whole shear of the seismic combination stands for it (safe side)."""
    VM = 2 * Mpl / L_m
    VGuse = VG + VE if inviluppo else VG
    rM = abs(MG + ME) / Mpl
    rN = abs(NG) / (0.15 * Npl)
    rV = (abs(VGuse) + VM) / (0.5 * Vpl)
    return VM, rM, rN, rV


for caso in [dict(L_m=6.0, NG=0, VG=30, MG=30, ME=80, VE=20),
             dict(L_m=6.0, NG=0, VG=30, MG=30, ME=80, VE=20, inviluppo=True),
             dict(L_m=6.0, NG=250, VG=30, MG=30, ME=80),
             dict(L_m=1.5, NG=0, VG=30, MG=30, ME=80)]:
    VM, rM, rN, rV = trave(**caso)
    print(caso, f"VEd,M = {VM:.3f} kN  rM = {rM:.4f}  rN = {rN:.4f}  rV = {rV:.4f}")
    atteso("VEd,M", VM, [54.856, 54.856, 54.856, 219.426], 5e-4)
    atteso("MEd/Mpl,Rd", rM, [0.6684, 0.6684, 0.6684, 0.6684], 5e-5)
    atteso("NEd/0.15 Npl,Rd", rN, [0, 0, 1.1826, 0], 5e-5)
    atteso("VEd/0.5 Vpl,Rd", rV, [0.4370, 0.5400, 0.4370, 1.2846], 5e-5)

# Column: G gives Vz 20 kN, E 40 kN; Omega 1.2, gamma_ov 1.25.
f = 1.1 * 1.25 * 1.2
for VE in (40, 120):
    VEd = 20 + f * VE
    atteso("VEd colonna", VEd, [86.0, None], 5e-3)
    atteso("VEd/0.5 Vpl,Rd colonna", VEd / (0.5 * Vpl), [0.4429, 1.1227], 5e-5)
    print(f"column, E shear {VE} kN: factor {f:.3f}, VEd = {VEd:.2f} kN, "
          f"VEd / (0.5 Vpl,Rd) = {VEd / (0.5 * Vpl):.4f}")

# Beam with a fundamental combination 2 G (My 120 kNm, Vz 60 kN) beside the
# seismic G + E (My 60 + 40 kNm, Vz 30 kN): Omega and the checks belong to
# the seismic design situation alone (EN 1998-1 6.6.3(1)).
MEd_sismica = 60 + 40
atteso("Omega", Mpl / MEd_sismica, 1.6457, 5e-5)
atteso("rM sismica", MEd_sismica / Mpl, 0.6076, 5e-5)
print(f"Omega = {Mpl / MEd_sismica:.4f} (not {Mpl / 120:.4f}); rM = {MEd_sismica / Mpl:.4f}; "
      f"rV = {(30 + 2 * Mpl / 6.0) / (0.5 * Vpl):.4f} (the fundamental one would give "
      f"{(60 + 2 * Mpl / 6.0) / (0.5 * Vpl):.4f})")


# gamma_ov by grade (NTC 2018 §7.5.1): S235, S275, S355 1.25 (their thick
# plates yield at or below 355); S420, S460 1.15 (S420 over 40 mm: 390);
# 1.25 beyond S460 and under the other codes.
GRADI = {"S235": 1.25, "S275": 1.25, "S355": 1.25, "S420": 1.15, "S460": 1.15}


def gamma_ov(norma, fy):
    if norma != "NTC2018" or fy > 460:
        return 1.25
    return GRADI["S355"] if fy <= 355 else GRADI["S420"]


for norma, fy in [("NTC2018", 235), ("NTC2018", 275), ("NTC2018", 355), ("NTC2018", 420), ("NTC2018", 460),
                  ("NTC2018", 335), ("NTC2018", 390), ("NTC2018", 500), ("DM2008", 420), ("EC8", 460)]:
    atteso("gamma_ov", gamma_ov(norma, fy), [1.25, 1.25, 1.25, 1.15, 1.15, 1.25, 1.15, 1.25, 1.25, 1.25], 1e-12)

# Column fed the envelope of one combination G + E (G: N 200 kN, E: N 50 kN
# of compression): min = -250, max = -150 kN. Kept apart, G = (max + min)/2,
# |E| = (max - min)/2, and each sense G -+ 1.1 gamma_ov Omega |E| with the
# S420 beams' gamma_ov 1.15 and Omega 1.2 (NTC 2018 §7.5.4.2).
mn, mx = -250.0, -150.0
NG, NE = (mx + mn) / 2, (mx - mn) / 2
f = 1.1 * gamma_ov("NTC2018", 420) * 1.2
NEd = abs(NG) + f * NE
atteso("1.1 gamma_ov Omega", f, 1.518, 5e-9)
atteso("NEd / Npl,Rd amplificato", NEd / Npl, 0.19576, 5e-5)
print(f"envelope column: G = {NG} kN, |E| = {NE} kN, factor {f:.3f}, NEd = {NEd:.2f} kN, "
      f"NEd / Npl,Rd = {NEd / Npl:.5f}")
