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

TEST_CPP = ("tests/checks/test_valutazione_prove.cpp", "tests/calcrun/test_pushover_sezioni_nl.cpp",
            "tests/calcrun/test_strisce_frp_pga.cpp", "tests/drawings/test_accoppiamento.cpp", "tests/checks/test_plinti_pali.cpp",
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

# --- 5. FRP shear strips of an existing concrete (CNR-DT 200 R1/2013 4.1.3,
# 4.3.3.2) --------------------------------------------------------------
# The strips' debonding in shear reads the concrete as the strips in bending
# do (section 2): an existing concrete known from its tests takes the
# document's Gamma_Fd = kb kG / FC sqrt(fcm fctm) of the tests' mean, with
# kG 0.037 mm (systems impregnated in place, the value the shear rule takes);
# any other concrete keeps the rule Gamma_Fd = 0.037 kb sqrt(fck fctm /
# gamma_c), fctm = 0.30 fck^(2/3) (EN 1992-1-1 Table 3.1), gamma_c 1.5.
#   fbd = 2 Gamma_Fd / su, su = 0.25 mm
#   led = max(1 / (1.2 fbd) sqrt(pi^2 Ef tf Gamma_Fd / 2), 200 mm)
#   ffdd = sqrt(2 Ef Gamma_Fd / tf) / gamma_f,d
# A closed continuous wrap (kb 1) round a 30 x 50 column, cover 3, two
# layers of 0.165 mm, corners 2 cm, Ef 230 GPa, ffd = 0.85 15 230 / 1.1 MPa,
# gamma_f,d = gamma_Rd = 1.2, at cot theta = 1, beta 90 degrees (4.3.3.2):
#   phiR = min(0.2 + 1.6 rc / bw, 1), z = min(h, 0.9 d)
#   ffed = ffdd (1 - led / (6 z)) + 0.5 (phiR ffd - ffdd)(1 - led / z)
#   VRd,f = cot theta tf 0.9 d ffed 2 / gamma_Rd    (N -> daN / 10)
Ef_t, tf_t, ffd_t = 230000.0, 2 * 0.165, 0.85 * 15 * 230 / 1.1


def taglio_frp(G):
    fbd = 2 * G / 0.25
    led = max(1 / (1.2 * fbd) * math.sqrt(math.pi ** 2 / 2 * Ef_t * tf_t * G), 200.0)
    ff = math.sqrt(2 * Ef_t * G / tf_t) / 1.2
    d_y = (50 - 3) * 10.0
    zy = min(500.0, 0.9 * d_y)
    phiR = min(0.2 + 1.6 * 2 / 30, 1.0)
    fe = max(ff * (1 - led / zy / 6) + 0.5 * (phiR * ffd_t - ff) * (1 - led / zy), 0.0)
    return led, ff, 1.0 * tf_t * 0.9 / 1.2 * d_y * fe * 2 / 10


fck_t = fc                                   # the column's strength read (fm/FC, daN/cm2)
fctm_t = 0.30 * (fck_t / 10) ** (2 / 3) * 10
G_regola = 0.037 * math.sqrt(fck_t * fctm_t / (100 * 1.5))
G_prove = 0.037 / FC * math.sqrt(fcm_n * fctm_n)
for nome, G in (("media", G_prove), ("senza media / progetto (before: every case)", G_regola)):
    led_t, ff_t, v_t = taglio_frp(G)
    print(f"FRP shear {nome}: Gamma_Fd {G:.6f} N/mm, led {led_t:.4f} mm, ffdd {ff_t:.4f} MPa, VRd,f {v_t:.3f} daN")
for G in (G_prove, G_regola):
    led_t, ff_t, v_t = taglio_frp(G)
    atteso("Gamma taglio", G, [0.172911, 0.172554], 1e-6)
    atteso("ffdd taglio", ff_t, [409.1215, 408.6982], 1e-4)
    atteso("VRdf taglio", v_t, [11272.82, 11266.34], 0.01)
# The same wrap of a preformed system, or of a material that does not say
# how its system is made: kG 0.023 mm (4.1.3) in both readings.
for nome, G in (("media", G_prove), ("senza media", G_regola)):
    Gp = G * 0.023 / 0.037
    led_t, ff_t, v_t = taglio_frp(Gp)
    print(f"FRP shear preformed {nome}: Gamma_Fd {Gp:.6f} N/mm, led {led_t:.4f} mm, ffdd {ff_t:.4f} MPa,"
          f" VRd,f {v_t:.3f} daN")
    atteso("VRdf taglio preformato", v_t, [9948.55, 9943.45], 0.01)

# --- 6. The strips in the linear assessment's steps (CNR-DT 200 R1/2013
# 4.1.3, end debonding, the strip anchored along the span) ------------
# A carbon strip of one 1.2 mm ply, 100 mm wide, on the bottom face of a
# 300 mm wide beam, Ef 165 GPa, gamma_f,d 1.2, kG of its system (the
# model's carbon class is impregnated in place: 0.037 mm; it was taken at
# the preformed strips' 0.023 mm for every system before): the steps read
# the concrete as the checks do, the tests' mean and FC (section 2); with no
# mean stored, or in a design, fcm = fc + 8, fctm = 0.30 fc^(2/3), FC 1.
# Before, the steps took fcm = fc, fctm = 0.30 (fc - 8)^(2/3), FC 1.
Ef6, tf6, bf6, b6 = 165000.0, 1.2, 100.0, 300.0
r6 = max(0.25, bf6 / b6)
kb6 = max(1.0, math.sqrt((2 - r6) / (1 + r6)))


def eps_striscia(fcm, fctm, fcf, kG=0.037):
    G = kb6 * kG / fcf * math.sqrt(fcm * fctm)
    return math.sqrt(2 * Ef6 * G / tf6) / gfd / Ef6


for nome, args in (("media", (fcm_n, fctm_n, FC)),
                   ("senza media / progetto", (fc / 10 + 8, 0.30 * (fc / 10) ** (2 / 3), 1.0))):
    e6 = eps_striscia(*args)
    print(f"PGA step strip {nome}: eps_fdd {e6 * 1000:.5f} per mille")
    atteso("eps striscia passo", e6, [0.00116450, 0.00141997], 1e-8)
    print(f"  at kG 0.023 (before): {eps_striscia(*args, kG=0.023) * 1000:.5f} per mille")
prima6 = eps_striscia(fc / 10, 0.30 * (fc / 10 - 8) ** (2 / 3), 1.0, kG=0.023)
# 0.91021 per mille, 0.86 % below the checks' (the figure the test's comment gives).
print(f"PGA step strip with the mean, before: {prima6 * 1000:.5f} per mille")

# --- 7. Anchorages drawn for walls and coupling beams (NTC 2018
# 4.1.2.1.1.4; EN 1992-1-1 8.4.2, 8.4.3, 8.4.4; EN 1998-1 5.5.3.5(3)) -----
# The walls' and coupling beams' sheets lay the bars on the bond the checks
# read (section 4): an existing steel at fym/FC (gamma_s 1), an existing
# concrete's fctk from fc = fm/FC over the brittle gamma_c 1.5. The concrete
# entered as C25/30 (fck 250, fctk,0.05 17.955 daN/cm2, gamma_c 1.5), the
# tests' means fm 200 and fym 4400 at FC 1.2 stored with it; phi 16 mm.
#   plain (the wall's):  lb = phi/4 fyd / fbd, fbd = 2.25 0.7 0.30 fck^(2/3)
#                        / 1.5, 40 phi below 100 mm, never under the wall's
#                        40 diameters;
#   bar into a pier:     lbd = max(lb, 0.3 lb, 10 phi, 100 mm), fbd = 2.25
#                        fctk / gamma_c (good bond), never under the plain;
#   diagonal (EN 1998-1 5.5.3.5(3)): 1.5 lbd, never under the plain;
#   coupling beam sheet: 1.5 lb of the plain rule (its top and bottom bars).
fyd7 = 4400.0 / 1.2


def lb_piano(fck, fyd):
    fbd = 2.25 * 0.7 * 0.30 * (fck / 10) ** (2 / 3) / 1.5
    l = phi / 4 * (fyd / 10) / fbd
    return 40 * phi if l < 100 else l


def lbd_ec(fctk, gc, fyd):
    l = phi / 4 * (fyd / 10) / (2.25 * fctk / 10 / gc)
    return max(l, 0.3 * l, 10 * phi, 100.0)


letture7 = {
    # the assessment's reading: fc = fm/FC, fctk from it, gamma_c 1.5
    "valutazione": (fc, 0.7 * 0.30 * (fc / 10) ** (2 / 3) * 10, 1.5),
    # the records as entered (before, also under assessment)
    "registrato": (250.0, 0.7 * 0.30 * 25 ** (2 / 3) * 10, 1.5),
}
for nome, (fck7, fctk7, gc7) in letture7.items():
    piano = max(40 * phi / 10, lb_piano(fck7, fyd7) / 10)                  # cm
    lungo = max(piano, lbd_ec(fctk7, gc7, fyd7) / 10)
    diag = max(piano, 1.5 * lbd_ec(fctk7, gc7, fyd7) / 10)
    trave = 1.5 * lb_piano(fck7, fyd7) / 10
    print(f"anchorages drawn, {nome}: wall {piano:.3f}, lintel bar {lungo:.3f}, diagonal {diag:.3f}, "
          f"coupling beam bar {trave:.3f} cm")
    atteso("ancoraggio parete", piano, [71.360, 64.0], 1e-3)
    atteso("ancoraggio architrave", lungo, [71.360, 64.0], 1e-3)
    atteso("ancoraggio diagonale", diag, [107.040, 81.687], 1e-3)
    atteso("ancoraggio trave accoppiamento", trave, [107.040, 81.687], 1e-3)
