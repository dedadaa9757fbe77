#!/usr/bin/python3
"""Reference figures of the span shear check with the tension bars in layers
(test_campata_ca.cpp, CampataCA.TaglioConBarreTeseInPiuStrati, and
test_campate_esercizio.cpp, CampateEsercizio.BarreInStratiAlBaricentro;
CampataCA.DuttilitaConBarreTeseInPiuStrati). Plain Python.

Section 30 x 50 cm, clear cover 3 cm, stirrups D8 with two legs, D20 bars
(first layer's axes 3 + 0.8 + 1.0 = 4.8 cm from the faces), C25/30, B450C,
V = 200 kN with the face in tension set by the moment's sign.

Layers (EN 1992-1-1 8.2, NTC 2018 4.1.6.1.4): clear spacing s = max(fi, 20 mm);
a layer holds floor((B - 2 a) / (fi + s)) + 1 bars, a = 4.8 cm the first
layer's axis distance; layer k lies k (fi + s) further in. The effective depth
d runs from the compressed edge to the centroid of the bars in tension.

Shear (NTC 2018 4.1.2.3.5.2), alpha = 90 deg, alpha_c = 1, nu fcd = 0.5 fcd:
  VRsd = 0.9 d Asw/s fyd cot(theta)                            (4.1.27)
  VRcd = 0.9 d bw alpha_c 0.5 fcd cot(theta) / (1 + cot^2)     (4.1.28)
the check takes the cot(theta) in [1, 2.5] where the two meet, or the bound:
1 + cot^2 = bw 0.5 fcd / (Asw/s fyd), independent of d.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_campata_ca.cpp", "tests/checks/test_campate_esercizio.cpp")

import math

fck, fyk = 25.0, 450.0            # MPa
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
B, H = 30.0, 50.0                 # cm
a1 = 3.0 + 0.8 + 1.0              # cm, the first layer's axes
fi = 20.0                         # mm
passo = (fi + max(fi, 20.0)) / 10.0    # cm, axis to axis
posti = math.floor((B - 2 * a1) / passo + 1e-9) + 1
atteso("bars a layer holds", posti, 6)


def baricentro(n):
    """Distance (cm) from its face of the centroid of n D20 bars in layers."""
    somma, resto, k = 0.0, n, 0
    while resto > 0:
        m = min(resto, posti)
        somma += m * (a1 + k * passo)
        resto -= m
        k += 1
    return somma / n


Asw = 2 * math.pi * 8.0 ** 2 / 4   # mm^2, two legs of D8
V = 200e3                          # N


def taglio(d_cm, s):
    """cot(theta), VRsd, VRcd (kN) and VRd / VEd at stirrup spacing s (mm)."""
    d = 10 * d_cm
    bw = 10 * B
    c = math.sqrt(bw * 0.5 * fcd / (Asw / s * fyd) - 1)
    c = min(2.5, max(1.0, c))
    vrsd = 0.9 * d * Asw / s * fyd * c
    vrcd = 0.9 * d * bw * 0.5 * fcd * c / (1 + c * c)
    return c, vrsd / 1e3, vrcd / 1e3, min(vrsd, vrcd) / V


# The cases of the C++ table: bars in tension, spacing (mm).
casi = [("6 D20 bottom, sagging (one layer)", 6, 150),
        ("9 D20 bottom, sagging (6 + 3)", 9, 150),
        ("14 D20 bottom, sagging (6 + 6 + 2)", 14, 150),
        ("9 D20 top, hogging", 9, 150),
        ("9 D20 bottom, sagging, stirrups at 60", 9, 60),
        ("6 D20 bottom, sagging, stirrups at 60", 6, 60)]
for (nome, n, s) in casi:
    a = baricentro(n)
    d = H - a
    c, vrsd, vrcd, r = taglio(d, s)
    # One layer: the depth to the first layer, as before.
    d_primo = H - a1
    print(f"{nome}: centroid {a:.4f} cm, d = {d:.4f} cm (first layer {d_primo}), cot = {c:.4f}, "
          f"VRsd = {vrsd:.2f} kN, VRcd = {vrcd:.2f} kN, VRd/VEd = {r:.4f}; "
          f"with the first layer's d VRd would be {min(taglio(d_primo, s)[1:3]):.2f} kN "
          f"({100 * (d_primo / d - 1):.2f} % high)")
    atteso("d, cm", d, [45.2, 43.8667, 42.3429, 43.8667, 43.8667, 45.2], 5e-4)
    atteso("VRd, kN", min(vrsd, vrcd), [266.713, 258.845, 249.854, 258.845, 387.501, 399.280], 5e-3)
    atteso("cot theta", c, [2.5, 2.5, 2.5, 2.5, 1.49704, 1.49704], 5e-4)

# At 150 mm the stirrups govern (VRd,max above VRsd: the strut at cot 2.5
# carries 298.09 kN with one layer, 289.29 and 279.24 kN with the layers); at
# 60 mm the two meet.

# Service stresses (NTC 2018 4.1.2.2.5, n = 15, concrete in tension
# neglected) of the same 30 x 50 section, 9 D20 bottom (6 + 3) and 2 D20 on
# top, M = 150 kNm sagging: the bottom bars at their centroid for the cracked
# section, the steel's stress at the outer layer; one depth of all nine at the
# first layer as the old figures.
n = 15.0
A20 = math.pi * 2.0 ** 2 / 4       # cm^2
As, As2 = 9 * A20, 2 * A20
M = 1.5e6                          # daN cm


def tensioni(d, d_esterno):
    p, q = n * (As + As2), n * (As * d + As2 * a1)
    x = (-p + math.sqrt(p * p + 2 * B * q)) / B
    I = B * x ** 3 / 3 + n * As2 * (x - a1) ** 2 + n * As * (d - x) ** 2
    return x, I, M * x / I, n * M * (d_esterno - x) / I


x, I, sc, ss = tensioni(H - baricentro(9), H - a1)
x0, I0, sc0, ss0 = tensioni(H - a1, H - a1)
print(f"service, layers: x = {x:.4f} cm, Icr = {I:.1f} cm^4, sigma_c = {sc:.3f}, sigma_s (outer) = {ss:.2f} daN/cm2;"
      f" one depth: x = {x0:.4f}, sigma_c = {sc0:.3f}, sigma_s = {ss0:.2f}")
atteso("sigma_c layered, daN/cm2", sc, 99.394, 5e-3)
atteso("sigma_s outer layer, daN/cm2", ss, 1526.69, 5e-2)

# The critical zone's detailing (NTC 2018 7.4.6.2.1, class B) with the nine
# bottom bars in tension: s <= min(d/4, 225 mm, 8 phi_L, 24 phi_w, 0.8 d,
# 333 mm, 1.5 b mm^2/m of stirrups) and rho <= rho' + 3.5/fyk, both ratios
# over b d of the face in tension (d 43.8667 cm, 45.2 cm for the top face).
d_inf, d_sup = H - baricentro(9), H - a1
Asw_cm = Asw / 100
s_max = min(10 * d_inf / 4, 225.0, 8 * 20.0, 24 * 8.0, 0.8 * 10 * d_inf, 1000 / 3, Asw * 1000 / (1.5 * 10 * B))
atteso("s max, mm", s_max, 109.667, 5e-3)
rho, rho_c = As / (B * d_inf), As2 / (B * d_inf)
atteso("rho bottom", rho, 0.0214851, 5e-7)
atteso("rho max bottom", rho_c + 3.5 / fyk, 0.0125522, 5e-7)
print(f"detailing: s max {s_max:.3f} mm (first layer's d: {10 * d_sup / 4:.3f}), rho {rho:.7f}"
      f" (first layer's d: {As / (B * d_sup):.7f}), rho max {rho_c + 3.5 / fyk:.7f}")
