#!/usr/bin/env python3
"""Beam-column joint of an existing structure jacketed with steel plates,
by hand (Circolare 2019 C8.7.2.3.5 and C8.7.4.2.3; NTC 2018 (7.4.8) for
the diagonal compression of the panel).

The joint: column 40 (a1, along x) x 50 (a2, along y), cover 4 cm, N =
60000 daN, column shears Vcx 8000, Vcy 3000 daN; concrete fcd 110 daN/cm2,
shear modulus Gc 125000 daN/cm2, joint area Aj = 40 x 50.
Beams 30 x 50 (d 46, taken off the depth for the stirrups' height: 4 cm):
  at 0 deg  M = +1 200 000 daN cm, As+ 6.03 cm2;
  at 180 deg M = -900 000, As- 4.02 cm2;
  at 90 deg M = +500 000, As+ 6.03 cm2; fy 4400 daN/cm2.
Bar forces F = M/(0.9 d), capped by As fy (C8.7.2.3.5: the tension in the
beams' bars); the joint enclosed by the building (alpha_j 0.6).
Stirrup term F G 2 J n with F = 2, G = 10, J = 3913 daN/cm2, n = 2 legs.
Plates: 6 mm x 40 cm in both directions, fp 2750 daN/cm2, gamma 1.05;
steel shear modulus 807692 daN/cm2.

Shares by stiffness: kc = f Aj/hmax (f = Gc for type 1, Gc/2 for type 2),
kp = Gs 0.1 t hp/(1.2 hmax); Vp = V kp/(kc + kp), Mp = Vp hmax/8.
Plates (t in mm, hp in cm): shear hp 0.1 t fp/sqrt(3)/1.05 over Vp;
bending fp W/1.05 over Mp with the plate's section modulus
W = hp (0.1 t)^2/6 (cm3: the thickness in cm, squared); both below 1:
the plates give way.
Type 2: eta = alpha_j (1 - 1.5 fcd/10/250), nu = N/(fcd a1 a2),
  compression sqrt(1 - nu/eta) fcd eta bj (a - 2c) / |V - Vp|,
  stirrups |F G 2 J n 0.1 / (|S| - |Vp|)|, S = sum (1 - 0.8 nu) F cos(alpha).
Type 1: sw = F G 2 J n/(bj emax) 0.5/10, a = N/(2 Aj),
  st = |sqrt((a - sw/2)^2 + (Vc/Aj)^2) - (a + sw/2)| against 0.3 sqrt(fc),
  sc = sqrt(...) + (a + sw/2) against 0.5 fc.
Ratios rounded to two decimals.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_piastre.cpp",)

import math

a1, a2, c, N, Vcx, Vcy = 40.0, 50.0, 4.0, 60000.0, 8000.0, 3000.0
fc, Gc, Aj = 110.0, 125000.0, 2000.0
travi = [(0.0, 1.2e6, 46.0, 4.02, 6.03), (180.0, -0.9e6, 46.0, 4.02, 6.03), (90.0, 0.5e6, 46.0, 4.02, 6.03)]
fy, hb, wb, rid = 4400.0, 50.0, 30.0, 4.0
FF, GG, JJ, n = 2.0, 10.0, 3913.0, 2
tp, hp, fp = 6.0, 40.0, 2750.0
r2 = lambda v: round(v * 100) / 100

F = []
for al, M, d, an, ap in travi:
    f = M / (0.9 * d)
    f = max(f, -an * fy) if f < 0 else min(f, ap * fy)
    F.append(f)
X = sum(f * math.cos(math.radians(t[0])) for f, t in zip(F, travi))
Y = sum(f * math.sin(math.radians(t[0])) for f, t in zip(F, travi))
print("bar forces", ["%.4f" % f for f in F], "X=%.4f Y=%.4f" % (X, Y))
atteso("X", X, 44220, 0.0442)
atteso("Y", Y, 12077.2947, 5.05e-05)
[atteso("f", f, [None, None, 12077.2947], 5.05e-05) for f in F]

# Effective widths: the beam along the direction gives
# min(max(bw, bc), bw + hc/2, bc + hc/2); a beam across it gives bc.
bjx = min(max(wb, a1), wb + a2 / 2, a1 + a2 / 2, a1)  # beams at 0/180 along x, the one at 90 across
bjy = min(max(wb, a2), wb + a1 / 2, a2 + a1 / 2, a2)
print("bjx=%.4f bjy=%.4f" % (bjx, bjy))

hmax, emax = hb, hb - rid
nu = N / (fc * a1 * a2)
eta = 0.6 * (1 - 1.5 * fc / 10 / 250)


def caso(tipo, tp, hp, Vcx, Vcy, Gc=Gc):
    f = Gc if tipo == 1 else 0.5 * Gc
    kc = f * Aj / hmax
    kp = 807692 * 0.1 * tp * hp / (1.2 * hmax)
    out = []
    for somma, Vc, bj, prof, ang in ((X, Vcx, bjx, a2 - 2 * c, math.cos), (Y, Vcy, bjy, a1 - 2 * c, math.sin)):
        V = abs(somma) - abs(Vc)
        Vp = V * kp / (kc + kp)
        Mp = Vp * hmax / 8
        rt = r2(hp * 0.1 * tp * fp / math.sqrt(3) / 1.05 / abs(Vp)) if Vp else 100000
        rf = r2(fp * hp * (0.1 * tp) ** 2 / 6 / 1.05 / abs(Mp)) if Vp else 100000
        Vcls = V - Vp
        st = FF * GG * 2 * JJ * n
        if tipo == 2:
            S = sum((1 - 0.8 * nu) * fi * ang(math.radians(t[0])) for fi, t in zip(F, travi))
            Sn = abs(S) - abs(Vp)
            ra = r2(math.sqrt(1 - nu / eta) * fc * eta * bj * prof / abs(Vcls))
            rb = r2(abs(st * 0.1 / Sn))
            A, B = ra, rb
        else:
            sw = st / (bj * emax) * 0.5 / 10
            a = N * 0.5 / Aj
            r = math.sqrt((a - sw / 2) ** 2 + (Vcls / Aj) ** 2)
            A = abs(r - (a + sw / 2))
            B = r + (a + sw / 2)
            ra = r2(0.3 * math.sqrt(fc / 10) * 10 / A)
            rb = r2(0.5 * fc / B)
        cod = 10 if rt < 1 and rf < 1 else 0
        rapp = rt if cod == 10 else min(ra, rb)
        out.append((V, Vp, rt, rf, cod, A, B, ra, rb, rapp))
    return out


def stampa(nome, r):
    for k, (V, Vp, rt, rf, cod, A, B, ra, rb, rapp) in enumerate(r):
        print(f"{nome} dir {'xy'[k]}: V={V:.4f} Vp={Vp:.6f} plate shear={rt:.2f} "
              f"bending={rf:.2f} code={cod} A={A:.6f} B={B:.6f} ratios {ra:.2f} {rb:.2f} -> {rapp:.2f}")
        atteso("V", V, [36220, 9077.2947, 36220, 9077.2947, 36220, 9077.2947, 36220, 9077.2947], 0.0362)
        atteso("Vp", Vp, [4145.066722, 1038.818115, 2198.322913, 550.933873, None, None, 5216.870727, 1307.428849], 0.00522)
        atteso("plate shear", rt, [8.76, 34.93, 16.51, 65.87, 100000, 100000, 0.29, 1.16], 0.1)
        atteso("bending", rf, [0.24, 0.97, 0.46, 1.83, 100000, 100000, None, 0.01], 0.1)
        atteso("A", A, [2.31, 8.79, 0.867898, 6.046469, 2.05, 7.78, 2.39, 9.09], 9.09e-06)
        atteso("B", B, [1.03, 3.73, 39.37442, 30.758749, 0.91, 3.32, 1.07, 3.85], 3.85e-06)
        atteso("ratios", ra, [2.31, 8.79, 11.46, 1.65, 2.05, 7.78, 2.39, 9.09], 1.15e-05)
        atteso("rb", rb, [1.03, 3.73, 1.4, 1.79, 0.91, 3.32, 1.07, 3.85], 3.85e-06)
        atteso("rapp", rapp, [1.03, 3.73, 1.4, 1.65, 0.91, 3.32, 0.29, 3.85], 3.85e-06)


stampa("type 2, plates 6 x 40", caso(2, 6.0, 40.0, Vcx, Vcy))
stampa("type 1, plates 6 x 40", caso(1, 6.0, 40.0, Vcx, Vcy))
stampa("type 2, no plates", caso(2, 0.0, 0.0, Vcx, Vcy))
# A cracked panel (Gc 4000) with thin plates 1 mm x 10 cm: they give way.
stampa("type 2, Gc 4000, plates 1 x 10", caso(2, 1.0, 10.0, Vcx, Vcy, 4000.0))

# Capacity along x of type 1 with the 6 mm plates: the column shear T (in
# steps of 100 daN, Vcy = 0, the sign of Vcx) at which a check of direction
# x first fails.
T = 0.0
while True:
    r = caso(1, 6.0, 40.0, T, 0.0)[0]
    if r[7] < 1 or r[8] < 1 or r[4] == 10:
        break
    T += 100
print("capacity x (type 1):", T)
atteso("capacity x (type 1)", T, 102200, 0.102)
