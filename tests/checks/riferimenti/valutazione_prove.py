#!/usr/bin/env python3
"""The checks of an assessment on existing materials known from tests, by hand.

An existing material stores the tests' mean strength fm and the confidence
factor FC (NTC 2018 8.5.4; Circolare 2019 C8.5.4). The assessment takes
fc = fm / FC with partial factors 1 for the ductile mechanisms (bending)
and fm / (FC gamma) for the brittle ones (shear, punching) (NTC 2018 8.7.2;
Circolare 2019 C8.7.2.2). With no mean stored the strength entered for the
existing concrete is that fc; a design keeps the class entered.

1. Floor rib shear without shear reinforcement (NTC 2018 4.1.2.3.5.1,
   (4.1.23)), N = 0:
       VRd = max(0.18 k (100 rho_l fck)^(1/3) / gamma_c, vmin) bw d
       k = 1 + sqrt(200 / d) <= 2,  vmin = 0.035 k^1.5 fck^0.5  (MPa, mm)
   fck is fc for an existing concrete (before: 0.83 Rck of the class
   entered with it) and gamma_c the larger of the record's and 1.5.
   The allowable stresses of the older method from the cube strength fc
   stands for, Rck = fc / 0.83 (D.M. 14/02/1992 / D.M. 09/01/1996:
   sigma_c = 60 + (Rck - 150)/4, tau_c0 = 4 + (Rck - 150)/75, daN/cm2).

2. FRP end debonding (CNR-DT 200 R1/2013 4.1.3, (4.2), (4.4)), no bond
   length given (anchorage taken as sufficient):
       Gamma_Fd = kb kG / FC sqrt(fcm fctm),  kG = 0.023 mm
       kb = sqrt((2 - bf/b) / (1 + bf/b)) >= 1,  bf/b >= 0.25
       ffdd = sqrt(2 Ef Gamma_Fd / tf) / gamma_f,d
   fcm the tests' mean itself, fctm from it by EN 1992-1-1 Table 3.1
   (fctm = 0.30 (fcm - 8)^(2/3)); before: fcm = fc + 8, fctm = 0.30 fc^(2/3),
   FC 1.

4. Anchorage of the bars (NTC 2018 4.1.2.1.1.4, (4.1.7); EN 1992-1-1
   8.4.2, 8.4.3, 8.4.4): fbd = 2.25 eta1 eta2 fctk / gamma_c, lb,rqd =
   phi/4 fyd / fbd, lbd = max(lb,rqd, 0.3 lb,rqd, 10 phi, 100 mm) for a
   straight bar; an existing steel fyd = fym / FC (gamma_s 1), an existing
   concrete fctk = 0.7 * 0.30 fc^(2/3), fc = fm/FC, over the brittle
   gamma_c 1.5 (bond is taken brittle: no yield precedes a pull-out).

3. Foundations: the concrete crushing in compression with no bar yielding
   first (a footing under the soil pressure, Rcd = fcd against p max; a
   pile's section against 0.45 fcd Ac, NTC 2018 7.2.5) is taken as a
   brittle mechanism: fcd = fm / (FC gamma_c); the bending of the cap and
   the shaft at the damage limit keeps fm / FC.

Fixture: the existing example (fm 200 daN/cm2, FC 1.20, concrete entered
as C20/25 with fck = fm/FC and factors 1), its 20+4 floor type (rib 10 cm,
cover 2 cm) over 500 cm, 2 phi 12 on top at the supports; or the concrete
entered as C25/30 (Rck 300, fck 250, gamma_c 1.5, alpha_cc 0.85).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_valutazione_prove.cpp", "tests/calcrun/test_pushover_sezioni_nl.cpp", "tests/checks/test_plinti_pali.cpp",
            "tests/checks/test_plinti_materiali_esistenti.cpp")

fm, FC = 200.0, 1.20
fc = fm / FC

# --- 1. floor rib shear -------------------------------------------------
bw, H, cop = 100.0, 240.0, 20.0          # mm
d = H - cop
As = 2 * math.pi * 12 ** 2 / 4           # mm2, 2 phi 12 on top
rho = min(As / (bw * d), 0.02)
k = min(1 + math.sqrt(200 / d), 2.0)


# The floor's checks convert daN/cm2 to MPa as kgf/cm2 (0.0980665) and
# back from N to daN by 10: kept here as the code computes it.
VER_SOL_MPA = 0.0980665


def vrd(fck, gc):
    fckM = VER_SOL_MPA * fck  # MPa
    v = 0.18 * k / gc * (100 * rho * fckM) ** (1 / 3)
    vmin = 0.035 * k ** 1.5 * fckM ** 0.5
    return max(v, vmin) * bw * d / 10  # N -> daN


# (case, fck read, gamma_c of the shear, fcd of bending, fcd of the brittle)
casi = [
    ("esempio, media", fc, max(1.0, 1.5), fc, fc / 1.5),
    ("esempio, progetto", 0.83 * 250, 1.0, fc, None),
    ("C25/30, media", fc, 1.5, fc, fc / 1.5),
    ("C25/30, senza media", 250.0, 1.5, 0.85 * 250 / 1.5, 0.85 * 250 / 1.5),
    ("C25/30, progetto", 0.83 * 300, 1.5, 0.85 * 250 / 1.5, None),
]
v = [vrd(f, g) for _, f, g, _, _ in casi]
for (nome, f, g, fcd, fcdf), x in zip(casi, v):
    print(f"{nome}: fck {f:.4f} gamma_c {g} fcd {fcd:.4f} VRd {x:.3f} daN")
for (_, f, _, fcd, fcdf), x in zip(casi, v):
    atteso("fck", f, [166.667, 207.5, 166.667, 250.0, 249.0], 1e-3)
    atteso("fcd", fcd, [166.667, 166.667, 166.667, 141.667, 141.667], 1e-3)
    atteso("fcd fragile", fcdf, [111.111, None, 111.111, 141.667, None], 1e-3)
    atteso("VRd", x, [1320.947, 2131.571, 1320.947, 1512.108, 1510.088], 2e-3)
# The example's rib before: fck 0.83 Rck = 207.5 and gamma_c 1 of the record.
atteso("VRd prima", vrd(0.83 * 250, 1.0), 2131.571, 2e-3)

# allowable stresses from the cube strength of fc
Rck = fc / 0.83
atteso("sigma amm", 60 + (Rck - 150) / 4, [72.701], 1e-3)
atteso("tau c0", 4 + (Rck - 150) / 75, [4.677], 1e-3)

# --- 2. FRP end debonding -----------------------------------------------
Ef, tf, gfd = 230000.0, 0.165, 1.2       # N/mm2, mm
bf, b = 100.0, 300.0                     # mm
r = max(0.25, bf / b)
kb = max(1.0, math.sqrt((2 - r) / (1 + r)))


def ffdd(fcm, fctm, fcf):
    G = kb * 0.023 / fcf * math.sqrt(fcm * fctm)
    return math.sqrt(2 * Ef * G / tf) / gfd * 10  # daN/cm2


fcm_n = fm / 10
fctm_n = 0.30 * (fcm_n - 8) ** (2 / 3)
dopo = ffdd(fcm_n, fctm_n, FC)
prima = ffdd(fc / 10 + 8, 0.30 * (fc / 10) ** (2 / 3), 1.0)
print(f"FRP: fcm {fcm_n} fctm {fctm_n:.5f} FC {FC}; ffdd {dopo:.2f} (before {prima:.2f}) daN/cm2")
atteso("fcm prima", fc / 10 + 8, 24.66667, 1e-5)
atteso("fctm", fctm_n, 1.57244, 1e-5)
atteso("fctm prima", 0.30 * (fc / 10) ** (2 / 3), 1.95743, 1e-5)
atteso("ffdd", dopo, 4823.45, 0.01)
atteso("ffdd prima", prima, 5881.61, 0.01)
# The pushover's strip: 200 mm on a 300 mm face (kb 1), its strain ffdd/Ef.
kb_nl = max(1.0, math.sqrt((2 - 200 / 300) / (1 + 200 / 300)))


def eps_nl(fcm, fctm, fcf):
    G = kb_nl * 0.023 / fcf * math.sqrt(fcm * fctm)
    return math.sqrt(2 * Ef * G / tf) / gfd / Ef * 1000


atteso("eps pushover", eps_nl(fcm_n, fctm_n, FC), 1.98336, 1e-4)
atteso("eps pushover prima", eps_nl(fc / 10 + 8, 0.30 * (fc / 10) ** (2 / 3), 1.0), 2.41847, 1e-4)

# --- 3. foundations -----------------------------------------------------
fm3, FC3 = 200.0, 1.2                  # the footing's tests (C25/30 entered)
atteso("Rcd schiacciamento", fm3 / FC3 / 1.5, 111.111, 1e-3)
atteso("Rcd progetto", 0.85 * 250 / 1.5, 141.667, 1e-3)
Ap = math.pi * 60 ** 2 / 4            # the 60 cm pile
atteso("Nrd palo", math.trunc(Ap * 0.45 * 111.111), 141371, 0.5)
print("pile Nrd before (fm/FC):", math.trunc(Ap * 0.45 * 166.667))

# --- 4. anchorage ---------------------------------------------------------
fyd = 4400.0 / 1.2                      # fym / FC, gamma_s 1
phi = 16.0


def lbd(fctk, gc):
    fbd = 2.25 * 1.0 * 1.0 * fctk / gc
    l = phi / 4 * fyd / fbd
    return max(l, 0.3 * l, 10 * phi, 100.0)


fctk_prove = 0.7 * 0.30 * (fc / 10) ** (2 / 3) * 10
fctk_classe = 0.7 * 0.30 * 20 ** (2 / 3) * 10       # C20/25 as entered
for nome, fk, gc in (("media", fctk_prove, 1.5), ("senza media", fctk_classe, 1.5), ("progetto", fctk_classe, 1.0)):
    x = lbd(fk, gc)
    print(f"anchorage {nome}: fctk {fk:.3f} gamma_c {gc} lbd {x:.2f} mm")
    atteso("fctk", fk, [13.702, 15.473, 15.473], 1e-3)
    atteso("lbd", x, [713.60, 631.93, 421.29], 0.01)
