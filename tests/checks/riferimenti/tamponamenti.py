#!/usr/bin/env python3
"""Hand references of the infill-panel out-of-plane checks.

Written from the code's own formulas, not from the program:
- seismic force on a non-structural element, NTC 2018 §7.2.3 (7.2.1)
  Fa = Sa·Wa/qa, with Sa of the floor spectrum for frame buildings of the
  Circolare 7/2019 C7.2.3 (C7.2.6..C7.2.8 and Table C7.2.I: a, b, ap by T1);
  D.M. 14/01/2008 §7.2.3 (7.2.2) for the old rule;
- S = Ss·ST, NTC 2018 Tables 3.2.IV (stratigraphic) and 3.2.V (topographic);
- masonry fk of artificial solid/semi-solid units, NTC 2018 Table 11.10.VI;
- out-of-plane flexure of a masonry section with the stress block 0.85·fd
  (NTC 2018 §7.8.2.2.2 / §4.5.6.2): Mu = N·(t − N/(0.85·fk/γM·l))/2, the
  compression depth capped at the thickness of the outer connected layer;
- arching (three-hinge) mechanism of a confined panel: Fu = 4(2Mm + Mp)/H,
  a cantilever parapet: Fu = (4Mp + 2W·t)/H;
- service horizontal line load Hk on walls (NTC 2018 §3.1.4.1), at 120 cm.
- panel period: Euler–Bernoulli strip, simply supported ω = (π/H)²·√(EI/m),
  cantilever ω = 3.516/H²·√(EI/m), E = 1000·fbk.
Units cm, daN, s. Prints the values asserted by test_tamponamenti_verifica.cpp.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_tamponamenti_verifica.cpp",)

import math

TAB = [(20, [12, 12, 12, 12]), (30, [20, 22, 22, 22]), (50, [30, 33, 34, 35]), (75, [35, 41, 45, 50]),
       (100, [41, 47, 53, 62]), (150, [51, 60, 67, 82]), (200, [61, 70, 80, 97]),
       (300, [72, 86, 100, 120]), (400, [None, 104, 120, 143])]


def fk_tab(fbk, classe):
    c = min(classe, 4) - 1
    fbk = max(fbk, 20)
    righe = [(f, v[c]) for f, v in TAB if v[c] is not None]
    for (f0, v0), (f1, v1) in zip(righe, righe[1:]):
        if f0 <= fbk < f1:
            return v0 + (v1 - v0) * (fbk - f0) / (f1 - f0)
    return righe[-1][1]


def S_sito(suolo, topo, F0, alfa):
    fa = F0 * alfa
    ss = {1: 1.0, 2: min(max(1.40 - 0.40 * fa, 1.0), 1.2), 3: min(max(1.70 - 0.60 * fa, 1.0), 1.5),
          4: min(max(2.40 - 1.50 * fa, 0.9), 1.8), 5: min(max(2.00 - 1.10 * fa, 1.0), 1.6)}[suolo]
    return ss * {1: 1.0, 2: 1.2, 3: 1.2, 4: 1.4}[topo]


def Sa18(alfa, S, Z, H, T1, Ta):
    a, b, ap = (0.8, 1.4, 5.0) if T1 < 0.5 else ((0.3, 1.2, 4.0) if T1 <= 1.0 else (0.3, 1.0, 2.5))
    B = alfa * S * (1 + Z / H)
    if Ta < a * T1:
        return max(alfa * S, B * ap / (1 + (ap - 1) * (1 - Ta / (a * T1)) ** 2))
    if Ta < b * T1:
        return B * ap
    return max(alfa * S, B * ap / (1 + (ap - 1) * (1 - Ta / (b * T1)) ** 2))


def Mu(N, t, l, fk, g, c):
    return N * (t - min(N / (0.85 * fk * l / g), c)) / 2


def periodo(E, L, t, w_area, H, mensola):
    m = w_area * L / 1e4 / 980.6           # mass per cm of height
    k = math.sqrt(E * L * t ** 3 / 12 / m)
    return 2 * math.pi / (3.516 * k / H ** 2) if mensola else 2 * math.pi / (k * (math.pi / H) ** 2)


# Panel: 400 x 300 on storey 1 (0..300) of a 600 cm building, along X (T1 = Tx).
# Layers: plaster 1.5 (1800 daN/m³), blocks 25 connected (800), plaster 1.5.
alfa, F0, suolo, topo, Hed, T1 = 0.25, 2.5, 3, 1, 600.0, 0.45
L, Hp, pres = 400.0, 300.0, 0.8
w_area = 1.5 * 1800 / 100 + 25 * 800 / 100 + 1.5 * 1800 / 100
s = tf = tl = 25.0
fk = fk_tab(50, 2)
W = w_area * L * Hp * pres / 1e4
Ta = periodo(1000 * 50, L, 25.0, w_area, Hp, False)
S = S_sito(suolo, topo, F0, alfa)
Sa = Sa18(alfa, S, 150.0, Hed, T1, Ta)
Fa = Sa * W / 2
MuM = Mu(W / 2, s, L, fk, 2, tl)
MuP = Mu(W, s, L, fk, 2, tf)
Fu = 4 * (2 * MuM + MuP) / Hp
q, h = 100.0, 120.0
Hk = q * L / 100
MuMHk = Mu((1 - h / Hp) * W, s, L, fk, 3, tl)
MuPHk = Mu(W, s, L, fk, 3, tf)
FuHk = (Hp / h) * MuMHk / (Hp - h) + MuPHk / h
print("pannello: w_area %.1f fk %.4f W %.4f Ta %.6f S %.4f Sa %.6f Fa %.4f" % (w_area, fk, W, Ta, S, Sa, Fa))
atteso("pannello: w_area", w_area, 254, 0.000254)
atteso("W", W, 2438.4, 0.00244)
atteso("Ta", Ta, 0.03614, 5.05e-07)
atteso("S", S, 1.325, 1.32e-06)
atteso("Fa", Fa, 595.706, 5.05e-05)
print("  MuM %.3f MuP %.3f Fu %.4f Cs %.2f" % (MuM, MuP, Fu, round(Fu / Fa, 2)))
atteso("MuM", MuM, 15107.518, 0.000505)
atteso("MuP", MuP, 29950.072, 0.000505)
atteso("Fu", Fu, 802.2014, 5.05e-05)
atteso("Cs", round(Fu / Fa, 2), 1.35, 1.35e-06)
print("  Hk %.2f MuMHk %.3f MuPHk %.3f FuHk %.4f CsHk %.2f" % (Hk, MuMHk, MuPHk, FuHk, round(FuHk / Hk, 2)))
atteso("MuMHk", MuMHk, 18001.839, 0.000505)
atteso("MuPHk", MuPHk, 29685.108, 0.000505)
atteso("FuHk", FuHk, 497.4014, 5.05e-05)
atteso("CsHk", round(FuHk / Hk, 2), 1.24, 1.24e-06)

# The same panel as a parapet of the roof (storey 2: 300..600, Z = 450, qa = 1).
Tap = periodo(1000 * 50, L, 25.0, w_area, Hp, True)
Sap = Sa18(alfa, S, 450.0, Hed, T1, Tap)
Fap = Sap * W / 1
MuPp = Mu(W, s, L, fk, 2, tf)
Fup = (4 * MuPp + 2 * W * s) / Hp
MuPpHk = Mu(W, s, L, fk, 3, tf)
print("parapetto: Ta %.6f Sa %.6f Fa %.4f MuP %.3f Fu %.4f Cs %.2f FuHk %.4f CsHk %.2f"
      % (Tap, Sap, Fap, MuPp, Fup, round(Fup / Fap, 2), MuPpHk / Hp, round(MuPpHk / Hp / Hk, 2)))
atteso("parapetto: Ta", Tap, 0.101447, 5.05e-07)
atteso("Fa", Fap, 2307.2005, 5.05e-05)
atteso("MuP", MuPp, 29950.072, 0.000505)
atteso("Fu", Fup, 805.7343, 5.05e-05)
atteso("Cs", round(Fup / Fap, 2), 0.35, 1e-06)
atteso("FuHk", MuPpHk / Hp, 98.9504, 5.05e-05)

# The D.M. 2008 rule on the first panel.
Sa08 = max(alfa * S, alfa * S * (3 * (1 + 150 / Hed) / (1 + (1 - Ta / T1) ** 2) - 0.5))
print("DM08: Sa %.6f Fa %.4f" % (Sa08, Sa08 * W / 2))
atteso("Fa", Sa08 * W / 2, 618.5557, 5.05e-05)

# Tie beam at 150: pieces 155..300 (upper, first) and 0..145 (lower, N0 = W upper).
Wsup = w_area * L * 145 * pres / 1e4
Winf = Wsup
MuMi = Mu(Winf / 2 + Wsup, s, L, fk, 2, tl)
MuPi = Mu(Wsup + Winf, s, L, fk, 2, tf)
print("cordolo: Wsup %.4f MuM inf %.3f MuP inf %.3f" % (Wsup, MuMi, MuPi))
atteso("cordolo: Wsup", Wsup, 1178.56, 0.00118)
atteso("MuM inf", MuMi, 21819.456, 0.000505)
atteso("MuP inf", MuPi, 28968.812, 0.000505)

# Table and floor-spectrum cases.
print("fk(15,2) %.2f fk(350,1) %.2f fk(350,3) %.2f fk(60,4) %.2f" % (fk_tab(15, 2), fk_tab(350, 1), fk_tab(350, 3),
                                                                  fk_tab(60, 4)))
atteso("fk(350,3)", fk_tab(350, 3), 110, 0.00011)
B = 0.25 * S * (1 + 150 / 600)
print("B %.6f  T1 0.8 Ta 0.3: Sa %.6f = B*4  T1 1.2 Ta 1.2: Sa %.6f = B*2.5"
      % (B, Sa18(0.25, S, 150, 600, 0.8, 0.3), Sa18(0.25, S, 150, 600, 1.2, 1.2)))
atteso("T1 0.8 Ta 0.3: Sa", Sa18(0.25, S, 150, 600, 0.8, 0.3), 1.65625, 1.66e-06)
atteso("B*4  T1 1.2 Ta 1.2: Sa", Sa18(0.25, S, 150, 600, 1.2, 1.2), 1.035156, 5.05e-07)
print("S D: %.4f  S E T4: %.4f" % (S_sito(4, 1, 2.5, 0.25), S_sito(5, 4, 2.5, 0.25)))
atteso("S D", S_sito(4, 1, 2.5, 0.25), 1.4625, 1.46e-06)
atteso("S E T4", S_sito(5, 4, 2.5, 0.25), 1.8375, 1.84e-06)
print("T1 0.5 Ta 0.3: Sa %.6f  T1 0.49 Ta 0.3: Sa %.6f"
      % (Sa18(0.25, S, 150, 600, 0.5, 0.3), Sa18(0.25, S, 150, 600, 0.49, 0.3)))
atteso("T1 0.5 Ta 0.3: Sa", Sa18(0.25, S, 150, 600, 0.5, 0.3), 1.65625, 1.66e-06)
atteso("T1 0.49 Ta 0.3: Sa", Sa18(0.25, S, 150, 600, 0.49, 0.3), 1.696526, 5.05e-07)

# Modal combination (Circolare C7.2.3, floor spectra from the modes):
# eta_i = [(1 - Ta/Ti)^2 + (0.1 Ta/Ti)^2]^-0.45, Sa = max(a S, SRSS(eta_i a_i)).
def Sa_modale(acc, per, Ta, alfa, S):
    return max(alfa * S, math.sqrt(sum((((1 - Ta / T) ** 2 + (0.1 * Ta / T) ** 2) ** -0.45 * a) ** 2
                                       for a, T in zip(acc, per))))
print("modale: Sa %.6f  (floor a*S %.6f)" % (Sa_modale([0.3, 0.1], [0.45, 0.15], 0.2, 0.25, S),
                                             Sa_modale([0.05], [0.45], 0.2, 0.25, S)))
atteso("modale: Sa", Sa_modale([0.3, 0.1], [0.45, 0.15], 0.2, 0.25, S), 0.566557, 5.05e-07)
atteso("(floor a*S", Sa_modale([0.05], [0.45], 0.2, 0.25, S), 0.33125, 1e-06)
