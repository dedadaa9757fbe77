#!/usr/bin/env python3
"""The strengths a plinth's checks take, by hand: ductile and brittle
mechanisms of an existing footing under assessment, and of a design.

An existing material known from tests stores its mean strength fm and the
confidence factor FC (NTC 2018 8.5.4; Circolare 2019 C8.5.4). The foundations
of an existing building are checked as its members (NTC 2018 8.7.2, 7.2.5;
Circolare 2019 C8.7.2, C8.7.2.2, C8.7.2.3):
  ductile (bending of the body and of the cap, the bars in tension):
      fcd = fm / FC, fyd = fym / FC  (partial factors 1);
  brittle (shear of the body, of the cap and of the piles, punching, the
  socket's walls in tension):
      fcd = fm / (FC gamma_c), fyd = fym / (FC gamma_s), gamma_c 1.5,
      gamma_s 1.15, the larger of the record's factor and the code's.
The tensile strengths follow fc = fm/FC (NTC 2018 11.2.10.2, (11.2.3),
(11.2.4)): fctm = 0.30 fc^(2/3), fctk = 0.7 fctm, fctd = fctk / gamma_c
(4.1.2.1.1.2). Shear without links (NTC 2018 4.1.2.3.5.1, (4.1.23)):
CRd,c = 0.18 / gamma_c. Punching at the column face (NTC 2018 4.1.2.3.5.4,
Circolare C4.1.2.3.5.4, EN 1992-1-1 6.4.5(3)): vRd,max = 0.4 nu fcd,
nu = 0.6 (1 - fck/250), fcd = alpha_cc fck / gamma_c (N/mm2).

Fixture: the existing example's concrete 1 and steel 1 under a
vulnerability assessment; means fcm 200, fym 4400 daN/cm2, FC 1.2.
Cases: the record entered by its class (C25/30, alpha_cc 0.85, gamma_c 1.5;
B450C, gamma_s 1.15) with the means stored; entered as fm/FC with factors 1
and C20/25's tensile strengths (fctk 15.473), no mean; a design of the
C25/30 record. Units daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_materiali_esistenti.cpp",)

fcm, fym, FC = 200.0, 4400.0, 1.2


def fctm_da(fc):  # daN/cm2 from daN/cm2, fc <= 50 MPa
    return 0.30 * (fc / 10) ** (2 / 3) * 10


# Existing, means stored, class-entered record: the assessment's record has
# fc = fm/FC with gamma 1, alpha_cc 1.
fc = fcm / FC
fy = fym / FC
fctk = 0.7 * fctm_da(fc)
casi = {
    "media": dict(fcd=fc, fcdF=fc / 1.5, gF=1.5, fctdF=fctk / 1.5, fyd=fy, fydF=fy / 1.15),
}
# Existing, no mean: entered fm/FC, gamma_c 1, alpha_cc 1, C20/25's fctk.
fctk2025 = 0.7 * fctm_da(200.0)
casi["senza media"] = dict(fcd=fc, fcdF=fc / 1.5, gF=1.5, fctdF=fctk2025 / 1.5, fyd=fy, fydF=fy / 1.15)
# Design: C25/30 as entered.
fctk2530 = 0.7 * fctm_da(250.0)
casi["progetto"] = dict(fcd=0.85 * 250 / 1.5, fcdF=0.85 * 250 / 1.5, gF=1.5, fctdF=fctk2530 / 1.5,
                        fyd=4500 / 1.15, fydF=4500 / 1.15)
for nome, c in casi.items():
    print(nome, " ".join(f"{k}={v:.4f}" for k, v in c.items()))
    atteso("fcd", c["fcd"], [166.667, 166.667, 141.667], 1e-3)
    atteso("fcdFragile", c["fcdF"], [111.111, 111.111, 141.667], 1e-3)
    atteso("fctdFragile", c["fctdF"], [9.135, 10.315, 11.970], 1e-3)
    atteso("fyd", c["fyd"], [3666.67, 3666.67, 3913.04], 1e-2)
    atteso("fydFragile", c["fydF"], [3188.41, 3188.41, 3913.04], 1e-2)
# The plinth's data of the first case: the minimum steel's fyk and fctm
# ductile (fym/FC, 0.30 fc^(2/3)), CRd,c = 0.18/1.5 brittle.
print(f"dati: fyk {fy:.2f} fctm {fctm_da(fc):.3f} CRd,c {0.18 / 1.5:.2f}")
atteso("fctm", fctm_da(fc), 19.574, 1e-3)
atteso("CRd,c", 0.18 / 1.5, 0.12, 1e-12)
# Before, the run read the class as entered: shear fctd 17.955/1.5.
atteso("prima, classe", fctk2530 / 1.5, 11.970, 1e-3)
# Before: the plinth read the entered record; with gamma_c 1 the shear's
# fctd was fctk/1 = 15.473 (no mean) and the struts 0.85 fck/1.5 = 141.667
# for the class-entered one, where the brittle rule gives 9.135 and 111.111.
print(f"prima: fctd {fctk2025:.3f}, puntoni {0.85 * 250 / 1.5:.3f}")

# Shear without links, CRd,c = 0.18/1.5 in place of 0.18/1.6: taglio_plinto.py.

# Punching at the column face of an existing footing: fck = fc = 166.667
# daN/cm2, alpha_cc 1, gamma_c 1.5 (brittle); and a record whose own gamma_c
# 1.6 exceeds the code's.
for gc in (1.5, 1.6):
    f = 0.0980665 * fc
    v = 0.4 * 0.6 * (1 - f / 250) * 1.0 * f / gc
    print(f"punzonamento gamma_c {gc}: vRd,max {v:.6f} N/mm2")
    atteso("punzonamento vRd,max", v, [2.444137, 2.291379], 1e-6)
