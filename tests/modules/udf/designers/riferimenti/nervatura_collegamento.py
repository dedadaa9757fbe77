#!/usr/bin/env python3
"""Connecting ribs of an IPE 300 (S275), by hand to EN 1993-1-8 and
EN 1993-1-1 (gamma_M0 = gamma_M1 1.05, gamma_M2 1.25). Lengths in mm, forces
in N.

One vertical row of M20 8.8 bolts (d0 22, As 245) through a 10 mm S275 rib
welded along its height by two 5 mm fillets to the support's face and
through the beam's web: e1 = 40, p1 = 70, e2 = 40, the beam's end 10 clear
of the face, so the bolts act e = 50 from the welds. The top bolt takes
V / n down and |N| / n + V e z / sum z^2 across (the group turning about
its centre). With two ribs, one on each face of the web, each bolt shears
in two planes and each rib, its fillets and the face under them take half
the forces; the beam's web bears the whole.

Checks (Table 3.4 for the bolts; the fillets by the directional method's
simplified form, 4.5.3.3, fvw,d = fu / (sqrt 3 beta_w gamma_M2)): bolt shear
of the resultant; bearing on the rib and the web, each component against its
own Fb,Rd, combined as sqrt((Fv / Fb,v)^2 + (Fh / Fb,h)^2); the rib at the
welds in shear, gross (6.2.6) and net of the holes (fu / (sqrt 3 gamma_M2)),
in bending V e with N on the plastic resistances of its rectangle reduced
for the shear (6.2.8: rho = (2 V / Vpl - 1)^2 beyond half Vpl; 6.2.9:
M / Mpl + (N / Npl)^2 <= 1), the net section in tension 0.9 Anet fu /
gamma_M2 and, pushed, the strut from the welds to the bolts held at the
welds alone, Lcr = 2 e, curve c (6.3.1.2, lambda = Lcr / i / (93.9 eps));
block tearing of each rib (along the row from its top edge, torn to its
free edge) and of a beam notched at the top (along the row from the
notch, torn to its end), eccentric, 3.10.2(3);
the face sheared along each rib's two weld lines, 2 hp t fy / (sqrt 3
gamma_M0) per rib, by the resultant of V (with a beam's on the face's
other side) and N; a notched beam's web between the notches in shear; the
fillets per mm from V, V e (elastic, 2 hp^2 / 6) and N. The fewest bolts
whose every check holds, the rib centred in the band of the beam's depth it
may take.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2 = 1.05, 1.05, 1.25
fy, fu = 275.0, 430.0
# IPE 300
h, b, tw, tf, r = 300.0, 150.0, 7.1, 10.7, 15.0
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
tp, a, bw = 10.0, 5.0, 0.85
e1, p1, e2, gioco = 40.0, 70.0, 40.0, 10.0
ecc = gioco + e2
FwRd = fu / (math.sqrt(3) * bw * GM2) * a


def Fb(k1, ab, t):
    return k1 * ab * fu * d * t / GM2


def chi_c(L, i):
    lam = L / i / (93.9 * math.sqrt(235 / fy))
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam ** 2)
    return min(1.0, 1 / (phi + math.sqrt(phi ** 2 - lam ** 2)))


def verifiche(n, V, N, nr, tS, VOpp, sopra, sotto_, da_, a_):
    hp = 2 * e1 + (n - 1) * p1
    z = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(x) for x in z), sum(x * x for x in z)
    Fv, Fh = V / n, abs(N) / n + V * ecc * zmax / s2
    R = math.hypot(Fv, Fh)
    kp = 1.4 * p1 / d0 - 1.7
    v = {}
    v["taglio bulloni"] = R / (nr * 0.6 * fub * As / GM2)
    v["rifollamento nervatura"] = math.hypot(
        Fv / nr / Fb(min(2.8 * e2 / d0 - 1.7, 2.5), min(e1 / (3 * d0), fub / fu, 1), tp),
        Fh / nr / Fb(min(2.8 * e1 / d0 - 1.7, kp, 2.5), min(e2 / (3 * d0), fub / fu, 1), tp))
    v["rifollamento anima"] = math.hypot(
        Fv / Fb(min(2.8 * e2 / d0 - 1.7, 2.5), min(p1 / (3 * d0) - 0.25, fub / fu, 1), tw),
        Fh / Fb(min(kp, 2.5), min(e2 / (3 * d0), fub / fu, 1), tw))
    Vr, Nr = V / nr, abs(N) / nr
    Vpl = hp * tp * fy / (math.sqrt(3) * GM0)
    v["taglio lordo"] = Vr / Vpl
    v["taglio netto"] = Vr / ((hp - n * d0) * tp * fu / (math.sqrt(3) * GM2))
    rho = min((2 * Vr / Vpl - 1) ** 2, 1.0) if Vr > 0.5 * Vpl else 0.0
    Mpl = (1 - rho) * tp * hp ** 2 / 4 * fy / GM0
    Npl = (1 - rho) * hp * tp * fy / GM0
    v["flessione"] = Vr * ecc / Mpl + (Nr / Npl) ** 2 if rho < 1 else math.inf
    if Nr > 0:
        v["trazione netta"] = Nr / (0.9 * (hp - n * d0) * tp * fu / GM2)
        v["instabilita"] = Nr / (chi_c(2 * ecc, tp / math.sqrt(12)) * hp * tp * fy / GM1)
    # Block tearing, eccentric (3.10.2(3)): 0.5 fu Ant / gM2 + fy Anv / (sqrt 3 gM0).
    quota = da_ + (a_ - da_ - hp) / 2

    def blocco(t, lv, lt):
        return 0.5 * fu * t * (lt - d0 / 2) / GM2 + fy * t * (lv + (n - 1) * p1 - (n - 0.5) * d0) / (math.sqrt(3) * GM0)
    v["blocco nervatura"] = Vr / blocco(tp, e1, e2)
    if sopra > 0:
        v["blocco trave"] = V / blocco(tw, quota + e1 - sopra, e2)
    if tS > 0:
        v["faccia"] = math.hypot(V + VOpp, N) / (2 * nr * hp * tS * fy / (math.sqrt(3) * GM0))
    if sopra > 0 or sotto_ > 0:
        hw = h - max(sopra, tf) - max(sotto_, tf)
        v["trave intagliata"] = V / (hw * tw * fy / (math.sqrt(3) * GM0))
    w = math.hypot(Vr / (2 * hp), Vr * ecc / (2 * hp ** 2 / 6) + Nr / (2 * hp))
    v["saldature"] = w / FwRd
    return v, hp


def progetta(nome, V, N=0.0, nr=1, tS=0.0, VOpp=0.0, da=tf + r, a_=h - tf - r, sopra=0.0, sotto_=0.0):
    libera = a_ - da
    nmax = int((libera - 2 * e1) // p1) + 1
    for n in range(2, nmax + 1):
        v, hp = verifiche(n, V, N, nr, tS, VOpp, sopra, sotto_, da, a_)
        if max(v.values()) <= 1:
            quota = da + (libera - hp) / 2
            print(nome, n, "bulloni, nervatura", hp, "a", quota, {k: round(x, 4) for k, x in v.items()})
            return n, hp, quota, v
    print(nome, "nessun numero di bulloni fino a", nmax, {k: round(x, 4) for k, x in v.items()})
    return None, hp, None, v


# 1. One rib on a HEB 200's web (tw 9, S275) under V = 150 kN (its bolts
#    between the column's flanges fit along their axis:
#    nervatura_chiave.py).
n, hp, q, v = progetta("su anima HEB 200", 150e3, tS=9.0)
# 1b. The same on a HEB 200's flange (tf 15): the face's shear along the
#     welds.
nA, _, _, vA = progetta("su ala HEB 200", 150e3, tS=15.0)
# 2. The same beam, 400 kN: no number of bolts holds (the three its web
#    takes fail in shear).
n4, _, _, v4 = progetta("400 kN", 400e3, tS=9.0)
# 3. On an IPE 450 primary's web (h 450, b 190, tw 9.4, tf 14.6, r 21), the
#    tops level: the secondary notched 35.6 deep (tf + r of the primary),
#    88.3 long ((b - tw) / 2 + 8 - 10); the rib between 35.6 and the
#    secondary's lower root 274.3. A single rib under V = 120 kN, N = 40 kN
#    either sign, with 60 kN of a secondary on the web's other face; two
#    ribs under V = 160 kN (the beam's web bears the whole).
hP, bP, twP, tfP, rP = 450.0, 190.0, 9.4, 14.6, 21.0
sopra = tfP + rP
lung = (bP - twP) / 2 + 8 - gioco
da, a_ = max(tf + r, sopra), min(h - tf - r, hP - tfP - rP)
n22, hp22, q22, v22 = progetta("innesto", 120e3, N=40e3, tS=twP, VOpp=60e3, da=da, a_=a_, sopra=sopra)
n35, hp35, q35, v35 = progetta("doppia", 160e3, nr=2, tS=twP, da=da, a_=a_, sopra=sopra)

atteso("bulloni", n, 3)
atteso("altezza", hp, 220.0, 1e-9)
atteso("quota", q, 40.0, 1e-9)
atteso("snellezza", 2 * ecc / (tp / math.sqrt(12)), 34.641, 5e-4)
for x in v.values():
    atteso("rapporto su anima", x,
           [0.7789, 0.7030, 0.8826, 0.4509, 0.4904, 0.2367, 0.6279, 0.2505, 0.4934], 5e-4)
atteso("su ala: faccia", vA["faccia"], 0.1503, 5e-4)
atteso("400 kN: taglio dei tre bulloni", v4["taglio bulloni"], 2.0771, 5e-4)
atteso("intaglio", sopra, 35.6, 1e-9)
# The secondary's notch as the member keeps it (cm): 3.56 deep, 8.83 long.
atteso("profondita intaglio (cm)", sopra / 10, 3.56, 1e-9)
atteso("lunghezza intaglio (cm)", lung / 10, 8.83, 1e-9)
# The beams' end pieces (cm): on a HEB 200's web the column's half web
# rounded to the mm, 5, and the gap; on its flange the half depth, 100, and
# the gap; on the IPE 450's web its half web and the gap.
atteso("concio su anima", (math.floor(9.0 / 2 + 0.5) + gioco) / 10, 1.5, 1e-9)
atteso("concio su ala", (200.0 / 2 + gioco) / 10, 11.0, 1e-9)
atteso("concio su principale", (twP / 2 + gioco) / 10, 1.47, 1e-9)
atteso("innesto: bulloni", n22, 3)
atteso("innesto: quota", q22, 44.95, 1e-9)
for x in v22.values():
    atteso("rapporto innesto", x,
           [0.7331, 0.6617, 0.8600, 0.3607, 0.3923, 0.1942, 0.0839, 0.0773, 0.5023, 0.6680, 0.2948, 0.4406, 0.4598],
           5e-4)
atteso("doppia: bulloni", n35, 3)
for x in v35.values():
    atteso("rapporto doppia", x,
           [0.4154, 0.3749, 0.9415, 0.2405, 0.2616, 0.1262, 0.3349, 0.8906, 0.1279, 0.5874, 0.2632], 5e-4)
