#!/usr/bin/env python3
"""Hand values of the confined end bands of a critical-zone pier of a wall
with openings, test_pareti_aperture_bande.cpp.

Pier 250 x 20 cm, cover 3 cm, C25/30 (fcd = 0.85 fck / 1.5 = 141.667
daN/cm2), B450C (fyd = 4500 / 1.15 = 3913.04 daN/cm2, Es = 2.0e6, elastic
perfectly plastic up to 0.0675), N = 50 000 daN (compression), a critical
zone of a seismic wall under NTC 2018.

Layout (NTC 2018 §7.4.6.2.4; least ratio of the confined ends 1 % of t lc,
of the web 0.2 % of t lm, §4.1.6.1.4 and §7.4.6.2.4): lc = max(0.2 L, 1.5 t)
= 50 cm, lm = L - 2 lc = 150 cm. The end rows inside provisional 8 mm
horizontal bars: the first axis at c + 0.8 + phi/20 from the pier's end,
the last at lc - phi/20; rows at most 30 cm and at least max(10 cm,
phi/10 + 2, 2 phi/10) apart. The web rows evenly between the two bands'
inner rows, the fewest that hold 0.2 % t lm within 30 cm.

Design: the least end diameter (from 8 mm), then the fewest end rows from
those the ratio asks up to those the least spacing allows, such that the
section passes bending, MRd / MEd > 1 (exactly 1 fails). MRd by this
script's own fibre integration: the pier cut into 2 500 strips of 0.1 cm
along its length (parabola-rectangle concrete, eps_c2 0.002, eps_cu 0.0035,
no tension), two bars a row, the plane at the ultimate strain found by
bisection on the axial force, moments about the pier's middle.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture_bande.cpp",)

import math

import numpy as np

L, t, c = 250.0, 20.0, 3.0
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es, eud, ec2, ecu = 2.0e6, 0.0675, 0.002, 0.0035
N = 50000.0
fiH = 8


def area(fi):
    return math.pi * (fi / 20.0) ** 2


def passo_minimo(fi):
    return max(10.0, fi / 10 + 2, 2 * fi / 10)


lc = max(0.2 * L, 1.5 * t)
lm = L - 2 * lc
atteso("lc", lc, 50.0)


def bande(fiB, nB, fiC, nC):
    primo = c + fiH / 10 + fiB / 20
    ultimo = lc - fiB / 20
    pB = (ultimo - primo) / (nB - 1)
    pC = (L - 2 * ultimo) / (nC + 1)
    righe = [(primo + pB * j, fiB) for j in range(nB)]
    righe += [(ultimo + pC * j, fiC) for j in range(1, nC + 1)]
    righe += [(L - (primo + pB * j), fiB) for j in reversed(range(nB))]
    return righe, pB, pC


def acciaio(e):
    return max(-fyd, min(fyd, Es * e))


STRISCE = 2500


def forze(righe, etop, ebot):
    """Strain etop at y = L (compressed end), ebot at y = 0."""
    dy = L / STRISCE
    # the strips as arrays, summed from y = 0 as the strip loop adds them
    y = (np.arange(STRISCE, dtype=float) + 0.5) * dy
    e = ebot + (etop - ebot) * y / L
    F = parabola_rettangolo(e, fcd, ec2) * t * dy
    Nr = somma_in_ordine(F)
    Mr = somma_in_ordine(F * (y - L / 2))
    for (y, fi) in righe:
        e = ebot + (etop - ebot) * y / L
        Fs = 2 * area(fi) * acciaio(e)
        Nr += Fs
        Mr += Fs * (y - L / 2)
    return Nr, Mr


def mrd(righe):
    ymin = min(y for y, _ in righe)
    d = L - ymin
    xlim = d * ecu / (ecu + eud)

    def piano(u):
        if u <= 1:  # steel at eud, top from -eud to ecu
            et = -eud + (ecu + eud) * u
            slope = (et + eud) / d
            return et, et - slope * L
        x = xlim + (L - xlim) * (u - 1)  # concrete at ecu
        return ecu, ecu * (x - L) / x

    lo, hi = 0.0, 2.0
    flo = forze(righe, *piano(lo))[0] - N
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        f = forze(righe, *piano(mid))[0] - N
        if (f > 0) == (flo > 0):
            lo, flo = mid, f
        else:
            hi = mid
    et, eb = piano(0.5 * (lo + hi))
    M = forze(righe, et, eb)[1]
    x = L * et / (et - eb)
    return M, x


def righe_centro(luce, richiesta, fi, pmin, pmax):
    n = max(0, math.ceil(richiesta / (2 * area(fi)) - 1e-9))
    n = max(n, math.ceil(luce / pmax - 1e-9) - 1)
    return n if luce / (n + 1) >= pmin - 1e-9 else -1


def progetto(MEd, due_diametri, fiMin=8, fiMax=20, log=None, rhoB=0.01):
    for fiB in range(fiMin, fiMax + 1, 2):
        primo = c + fiH / 10 + fiB / 20
        ultimo = lc - fiB / 20
        utile = ultimo - primo
        pmin = passo_minimo(fiB)
        n0 = max(2, math.ceil(rhoB * t * lc / (2 * area(fiB)) - 1e-9), math.ceil(utile / 30 - 1e-9) + 1)
        n1 = math.floor(utile / pmin + 1e-9) + 1
        n1 = min(n1, math.floor(0.04 * t * lc / (2 * area(fiB)) + 1e-9))
        if n0 > n1:
            continue
        luce = L - 2 * ultimo
        nC = -1
        for fiC in (range(fiMin, fiB + 1, 2) if due_diametri else [fiB]):
            nC = righe_centro(luce, 0.002 * t * lm, fiC, max(passo_minimo(max(fiB, fiC)), 0), 30)
            if nC >= 0:
                break
        if nC < 0:
            continue
        for n in range(n0, n1 + 1):
            righe, pB, pC = bande(fiB, n, fiC, nC)
            M, x = mrd(righe)
            if log is not None:
                log.append((fiB, n, M / MEd))
            if M / MEd >= 1.0000000001:
                return fiB, n, pB, fiC, nC, pC, righe, M, x
    return None


# --- M = 2.0e6 daN cm, two diameters ------------------------------------
fiB, nB, pB, fiC, nC, pC, righe, M, x = progetto(2.0e6, True)
atteso("Fi estremi", fiB, 12)
atteso("righe estremi", nB, 5)
atteso("passo estremi", pB, 11.25, 1e-9)
atteso("Fi anima", fiC, 8)
atteso("righe anima", nC, 6)
atteso("passo anima", pC, 21.6, 1e-9)
Ab = 2 * nB * area(fiB)
Ac = 2 * nC * area(fiC)
atteso("area estremo", Ab, 11.309734, 1e-6)
atteso("rapporto estremo %", Ab / (t * lc) * 100, 1.130973, 1e-6)
atteso("area anima", Ac, 6.031858, 1e-6)
atteso("rapporto anima %", Ac / (t * lm) * 100, 0.201062, 1e-6)
atteso("area totale", 2 * Ab + Ac, 28.651326, 1e-6)
atteso("area uniforme 1 %", 0.01 * L * t, 50.0)
print(f"M 2e6: ends {nB} x Fi{fiB} at {pB:.4f}, web {nC} x Fi{fiC} at {pC:.4f}, "
      f"MRd {M:.1f}, factor {M / 2e6:.6f}, x {x:.4f}")
atteso("MRd 2e6", M, 17162045.0, 1.0)
atteso("x 2e6", x, 41.840, 1e-3)

# One diameter: the web of the end diameter.
fiB1, nB1, pB1, fiC1, nC1, pC1, _, _, _ = progetto(2.0e6, False)
atteso("una: Fi anima", fiC1, 12)
atteso("una: righe anima", nC1, 5)
atteso("una: passo anima", pC1, 25.2, 1e-9)

# --- M = 2.0e7 daN cm ----------------------------------------------------
log = []
fiB, nB, pB, fiC, nC, pC, righe, M, x = progetto(2.0e7, True, log=log)
atteso("2e7: Fi estremi", fiB, 14)
atteso("2e7: righe estremi", nB, 5)
atteso("2e7: passo estremi", pB, 11.2, 1e-9)
atteso("2e7: Fi anima", fiC, 8)
atteso("2e7: righe anima", nC, 6)
atteso("2e7: passo anima", pC, 21.628571, 1e-6)
print(f"M 2e7: ends {nB} x Fi{fiB} at {pB:.4f}, web {nC} x Fi{fiC} at {pC:.4f}, "
      f"MRd {M:.1f}, factor {M / 2e7:.6f}, x {x:.4f}")
atteso("fattore 2e7", M / 2e7, 1.01677, 1e-5)
# The neighbours that fail: 12 mm at its closest rows (5), 14 mm one row fewer (4).
vicini = {(f, n): k for (f, n, k) in log}
print("tried:", [(f, n, round(k, 4)) for (f, n, k) in log])
atteso("Fi12 5 righe", vicini[(12, 5)], 0.8581, 1e-4)
atteso("Fi14 4 righe", vicini[(14, 4)], 0.8989, 1e-4)
assert vicini[(12, 5)] < 1 and vicini[(14, 4)] < 1

# --- Service: the banded section of M 2e6 wholly compressed --------------
# N = 50 000, M = 2.0e6, n = 15: the homogenised section (no crack),
# sigma = N/Ai + M (y - yG)/Ii, yG = L/2 by symmetry.
righe = bande(12, 5, 8, 6)[0]
n = 15
Ai = L * t + sum(n * 2 * area(fi) for (_, fi) in righe)
Ii = t * L ** 3 / 12 + sum(n * 2 * area(fi) * (y - L / 2) ** 2 for (y, fi) in righe)
sc = N / Ai + 2.0e6 * (L / 2) / Ii
atteso("sigma c compressa", sc, 17.678508, 1e-6)

# --- Crack width on the equivalent diameter (EN 1992-1-1 7.3.4, (7.12)) ---
# A section 100 x 20 with rows at 5 (16 mm), 50 and 88 (10 mm), 95 (16 mm),
# cover 3, a cracked state of sigma_s 2000 daN/cm2 with the neutral axis
# at 40 cm; C25/30 Ecm 314 758, fctm 25.6 daN/cm2; k1 0.8, k2 0.5, kt 0.4.
Lf, tf, cf = 100.0, 20.0, 3.0
rf = [(5.0, 16), (50.0, 10), (88.0, 10), (95.0, 16)]
xf, ss, Ecm, fctm = 40.0, 2000.0, 314758.0, 25.6
hc = min(2.5 * (Lf - 95.0), (Lf - xf) / 3, Lf / 2)
dentro = [(y, fi) for (y, fi) in rf if y >= Lf - hc - 1e-9]
As = sum(2 * area(fi) for (_, fi) in dentro)
rho = As / (hc * tf)
fieq = sum(2 * fi * fi for (_, fi) in dentro) / sum(2 * fi for (_, fi) in dentro)
assert abs(fieq - 712 / 52) < 1e-12  # (2·10² + 2·16²) / (2·10 + 2·16)
sr = 3.4 * cf + 0.425 * 0.8 * 0.5 * (fieq / 10) / rho
ae = Es / Ecm
de = max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
wk = sr * de * 10
print(f"crack: hc {hc}, rho {rho:.6f}, fi_eq {fieq:.6f}, sr {sr:.6f}, wk {wk:.6f}")
atteso("sr", sr, 20.606285, 1e-6)
atteso("wk", wk, 0.152192, 1e-6)

# --- The confined ends' ties from the end bars ---------------------------
# NTC 2018 §7.4.6.2.4, class B: the edge bars every min(b0/2, 17.5 cm,
# 8 phi_v), b0 the thickness 20 cm, phi_v the end bars' 12 mm (not the
# web's 8 mm, which would give 6.4 cm).
passo_staffe = min(20 / 2, 17.5, 8 * 12 / 10)
atteso("passo staffe zone confinate", passo_staffe, 9.6, 1e-12)

# --- Eurocode 8, DCM: the boundary elements' length and ratio ------------
# EN 1998-1 5.4.3.4.2(6): lc at least max(0.15 lw, 1.5 bw) = max(37.5, 30)
# = 37.5 cm (not the Italian 0.2 lw = 50); 5.4.3.4.2(8): at least 0.5 % of
# t lc; the web 0.2 % of t lm (EN 1992-1-1 9.6.2), lm = 250 - 75 = 175.
lc = max(0.15 * L, 1.5 * t)
lm = L - 2 * lc
atteso("lc EC8", lc, 37.5)
atteso("lc EC8, 1.5 bw governa", max(0.15 * 150, 1.5 * 30), 45.0)
fiB, nB, pB, fiC, nC, pC, righe, M, x = progetto(2.0e6, True, rhoB=0.005)
print(f"EC8 M 2e6: ends {nB} x Fi{fiB} at {pB:.6f}, web {nC} x Fi{fiC} at {pC:.6f}, "
      f"MRd {M:.1f}, factor {M / 2e6:.6f}")
atteso("EC8: Fi estremi", fiB, 8)
atteso("EC8: righe estremi", nB, 4)
atteso("EC8: passo estremi", pB, 10.966667, 1e-6)
atteso("EC8: Fi anima", fiC, 8)
atteso("EC8: righe anima", nC, 7)
atteso("EC8: passo anima", pC, 21.975, 1e-9)
atteso("EC8: fattore", M / 2e6, 5.955903, 1e-5)
