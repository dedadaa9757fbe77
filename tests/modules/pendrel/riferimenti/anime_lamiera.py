#!/usr/bin/env python3
"""Hand figures of a steel deck sheet's web checks
(tests/modules/pendrel/test_pdl_verifiche.cpp, PdlVerifiche.AnimeDellaLamiera
and .AppoggiInFaseDiGetto; tests/modules/pendrel/test_pdl_verifiche_secco.cpp,
PdlVerificheSecco.LamieraGrecataASecco). daN, cm for the actions; mm, N/mm²
for the sheet.

EN 1993-1-3:
- 6.1.5: Vb,Rd = (hw / sin φ) t fbv / γM0 per web, two webs a rib, the strip
  900 mm over the rib pitch; λw = 0.346 (sw / t) √(fyb / E) (6.10a); fbv of
  Table 6.1, web without stiffening at the support: 0.58 fyb up to
  λw 0.83, 0.48 fyb / λw below 1.40, 0.67 fyb / λw² beyond.
- 6.1.7.3 (sheeting with two or more webs), (6.18):
  Rw,Rd = α t² √(fyb E) (1 − 0.1 √(r/t)) (0.5 + √(0.02 la / t))
  (2.4 + (φ/90)²) / γM1 per web, within r/t ≤ 10, hw/t ≤ 200 sin φ,
  45° ≤ φ ≤ 90°; α 0.075 in category 1 (an end support with the sheet's end
  within 1.5 hw), 0.15 in category 2 (an inner support); la = 10 mm in
  category 1; in category 2 la = ss for βV ≤ 0.2, 10 mm for βV ≥ 0.3,
  linear between, βV = (|V1| − |V2|) / (|V1| + |V2|). The floor record
  holds no bend radius: r = 10 t (the range's limit, the least Rw,Rd).
- 6.1.10, (6.27): N/NRd + M/My,Rd + (1 − Mf,Rd/Mpl,Rd)(2V/Vw,Rd − 1)² ≤ 1 for
  V > 0.5 Vw,Rd, with Mf,Rd taken as 0 (the safe side), and V ≤ Vw,Rd
  (6.1.5 (1)).
- 6.1.11, (6.28a-c): M/Mc,Rd ≤ 1, F/Rw,Rd ≤ 1, M/Mc,Rd + F/Rw,Rd ≤ 1.25.
γM0 = γM1 = 1.05 under NTC 2018 (Tab. 4.2.VII) and under the Eurocodes
with the Italian national annex (EN 1993-1-3 2(3) recommends 1.00; the
annex's value is not confirmed on its text here).

The constants of (6.18), Table 6.1 and the categories are as the writer
recalls the 2006 text with its corrigendum: not confirmed on the text here.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
from lamiera_efficace import efficace  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_verifiche.cpp", "tests/modules/pendrel/test_pdl_verifiche_secco.cpp")

E = 210000.0


def webs(t, h, proiezione, passo, striscia=900.0):
    sw = math.hypot(h, proiezione)
    phi = math.degrees(math.atan2(h, proiezione))
    return sw, phi, 2 * striscia / passo


def VbRd(t, sw, n, fyb, gM0):
    lw = 0.346 * sw / t * math.sqrt(fyb / E)
    fbv = 0.58 * fyb if lw <= 0.83 else (0.48 * fyb / lw if lw < 1.40 else 0.67 * fyb / lw ** 2)
    return n * sw * t * fbv / gM0 / 10


def RwRd(t, phi, n, fyb, gM1, cat1, la):
    r = 10 * t
    alfa = 0.075 if cat1 else 0.15
    per = alfa * t * t * math.sqrt(fyb * E) * (1 - 0.1 * math.sqrt(r / t)) * (0.5 + math.sqrt(0.02 * la / t)) \
        * (2.4 + (phi / 90) ** 2) / gM1
    return n * per / 10


def la_eff(cat1, betaV, ss):
    if cat1:
        return 10.0
    la = ss if betaV <= 0.2 else (10.0 if betaV >= 0.3 else ss + (10 - ss) * (betaV - 0.2) / 0.1)
    return la if (la >= 10 or ss > 0) else 10.0


def r6110(N, NRd, M, MRd, V, Vw):
    v = abs(V) / Vw
    r = abs(N) / NRd + abs(M) / MRd + ((2 * v - 1) ** 2 if v > 0.5 else 0)
    return max(r, v)


def r6111(M, Mc, F, Rw):
    m, f = abs(M) / Mc, abs(F) / Rw
    return max(m, f, (m + f) / 1.25)


# --- PdlVerifiche.AnimeDellaLamiera: the 0.8 mm S280 sheet of lamiera_secco.py
# (55 deep, webs projecting 15, pitch 150, strip 900 mm), γ 1.05.
sw, phi, n = webs(0.8, 55.0, 15.0, 150.0)
atteso("phi", phi, 74.74488, 1e-4)
atteso("anime", n, 12.0)
atteso("Rw,Rd cat. 1", RwRd(0.8, phi, n, 280, 1.05, True, 10), 888.6967, 1e-3)
atteso("Rw,Rd cat. 2, la 100", RwRd(0.8, phi, n, 280, 1.05, False, 100), 3699.002, 1e-2)
atteso("la interpolata", la_eff(False, 0.25, 100), 55.0, 1e-9)
# The ratios (capacities 1 000): bending alone below half the shear, the
# shear term beyond it, the shear alone, the axial term; 6.1.11's three.
atteso("6.1.10 V 0.4", r6110(0, 1000, 600, 1000, 400, 1000), 0.6, 1e-12)
atteso("6.1.10 V 0.75", r6110(0, 1000, 600, 1000, 750, 1000), 0.85, 1e-12)
atteso("6.1.10 V 1 solo", r6110(0, 1000, 0, 1000, 1000, 1000), 1.0, 1e-12)
atteso("6.1.10 N", r6110(200, 1000, 600, 1000, 0, 1000), 0.8, 1e-12)
atteso("6.1.11 somma", r6111(700, 1000, 700, 1000), 1.12, 1e-12)
atteso("6.1.11 M", r6111(1100, 1000, 0, 1000), 1.1, 1e-12)
atteso("6.1.11 F", r6111(200, 1000, 900, 1000), 0.9, 1e-12)

# --- PdlVerifiche.AppoggiInFaseDiGetto: the 1 mm S280 sheet of six ribs
# (rib bottom and top flanges 60, webs projecting 15 over 55, pitch 150,
# record I 60 cm⁴/m, 900 mm strip), NTC 2018: fyd = 280 / 1.05.
t1, fyd1 = 1.0, 280 / 1.05
sw1, phi1, n1 = webs(t1, 55.0, 15.0, 150.0)
Ig1, vl1, rf1, rw1, psi1, zg1, Ie1, We1 = efficace(60.0, 60.0, t=t1)
W1 = 60.0 * (Ie1 / Ig1) / (max(zg1, 55.0 - zg1) / 10) * 0.9       # cm³, both signs alike
Mc1 = W1 * fyd1 * 10                                            # daN·cm
Vb1 = VbRd(t1, sw1, n1, 280, 1.05)
atteso("Mc,Rd 1 mm", Mc1, 42430.42, 1e-1)
atteso("Vb,Rd 1 mm", Vb1, 10580.83, 1e-1)
# Section 4 of span 1: M 28 000, V 7 400 (V = 0.70 Vb,Rd: the shear term
# counts, 0.159; without it Fs would be 1.515).
atteso("Fs flessione e taglio", 1 / r6110(0, 1, 28000, Mc1, 7400, Vb1), 1.221135, 1e-5)
# End supports (category 1, la 10): F 1 000, M 0.
Rw_est = RwRd(t1, phi1, n1, 280, 1.05, True, 10)
atteso("Rw,Rd estremo", Rw_est, 1315.290, 1e-2)
atteso("Fs estremo", Rw_est / 1000, 1.315290, 1e-5)
# The middle support: shears before and after the node, its moment, its
# width (150 mm, or none: la 10 mm taken). (a) F 4 000, βV 0.1, M −30 000:
# F/Rw 0.645 and M/Mc 0.707 each pass, their sum over 1.25 fails; (b) the
# same with no width; (c) F 2 000, βV 0.2, M −15 000 passes.
for ss, vp, vd, M in ((150.0, -2200.0, 1800.0, -30000.0), (0.0, -2200.0, 1800.0, -30000.0),
                      (150.0, -1200.0, 800.0, -15000.0)):
    F = abs(vd - vp)
    bV = (max(abs(vp), abs(vd)) - min(abs(vp), abs(vd))) / (abs(vp) + abs(vd))
    la = la_eff(False, bV, ss)
    Rw = RwRd(t1, phi1, n1, 280, 1.05, False, la)
    atteso("la centrale", la, [150, 10, 150], 1e-9)
    atteso("Rw,Rd centrale", Rw, [6198.801, 2630.580, 6198.801], 1e-2)
    atteso("Fs centrale", 1 / r6111(M, Mc1, F, Rw), [0.924333, 0.561138, 1.848666], 1e-5)

# --- PdlVerificheSecco.LamieraGrecataASecco: the dry deck of lamiera_secco.py
# over one span between hinges of no width (category 1, la 10 mm): the
# reaction q_d L / 2 against Rw,Rd, no moment at the supports; the shear
# stays below half Vb,Rd, so bending with shear is the bending ratio.
g1 = 0.00785 * 12.5 * 0.9
qd = 1.3 * g1 + 1.5 * 0.9 + 1.5 * 1.8
Rw08 = RwRd(0.8, phi, n, 280, 1.05, True, 10)
for L in (200.0, 250.0):
    atteso("appoggio a secco", (qd * L / 2) / Rw08, [0.468642, 0.585803], 1e-5)
atteso("Rw,Rd a secco, N", 10 * Rw08, 8886.967, 1e-1)

# --- PdlVerificheSecco.LamieraSuDueCampate: the same deck over two 2 m spans
# on hinges of no width. Both spans loaded at the ultimate factors govern
# the middle support: R = 1.25 q_d L from shears of 0.625 q_d L either side
# (βV 0, la = ss, none given: 10 mm taken), M = −q_d L² / 8, category 2,
# against Rw,Rd and the hogging Mc,Rd = Weff− fyb / γM0 (lamiera_secco.py's
# rule: the record's I scaled by Ieff / Ig of the line over the effective
# farther fibre, times the strip).
Ig2, vl2, rf2, rw2, psi2, zg2, Ie2, We2 = efficace(75.0, 45.0)
W_neg = 62.0 * (Ie2 / Ig2) / (max(zg2, 55.0 - zg2) / 10) * 0.9
Mc_neg = W_neg * 10 * 280 / 1.05
L2 = 200.0
R2, M2 = 1.25 * qd * L2, -qd * L2 ** 2 / 8
Rw2 = RwRd(0.8, phi, n, 280, 1.05, False, 10)
atteso("reazione centrale a secco", R2, 1041.198, 1e-2)
atteso("Rw,Rd centrale a secco", Rw2, 1777.393, 1e-2)
atteso("Mc,Rd- a secco", Mc_neg, 40843.60, 1e-1)
atteso("rapporto appoggio centrale a secco", r6111(M2, Mc_neg, R2, Rw2), 0.876521, 1e-4)
