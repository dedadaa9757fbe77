#!/usr/bin/env python3
"""Long-term effects on the stiffness of composite columns, by hand.

1. Current codes (EN 1994-1-1 6.7.3.3 (4), (6.41); NTC 2018 par. 4.3.5.2.2):
   Ec,eff = Ecm / (1 + (NG,Ed/NEd) phi_t), on the encased HEB 200 in a
   40 x 40 C25/30 section with 4 bars of 16 mm (the column of
   colonne_composte.py), L0 = 4 m, phi_t = 2, N = 1800 kN, NG = 900 kN.
2. Older codes (ENV 1994-1-1 4.8.3.5, as D.M. 9/1/1996 refers to it): where
   lambda' = sqrt(Npl,Rd/Ncr) > 0.8/(1 - delta) or e/b < 2, the concrete's
   modulus is (1 - 0.5 NG/N) Ec; the same column with Mx = 120 kN m,
   My = 30 kN m (weaker axis y: e = My/N), and the filled CHS 219.1 x 8 of
   composte_sezioni.py with N = 1000 kN, NG = 500 kN, M = 0 and e/b = 2.
Units N, mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_colonne_composte.cpp", "tests/checks/test_composte_sezioni.cpp")

from math import pi, sqrt

Ea = Es = 210000.0


def chi_of(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + sqrt(phi * phi - lam * lam)))


# ------------------------------------------------ the encased column
h, b, tw, tf = 200.0, 200.0, 9.0, 15.0
Aa, Iay, Iaz = 7808.0, 56.96e6, 20.03e6
bc = hc = 400.0
As1 = pi * 16.0**2 / 4
bars = [(sx * 160.0, sy * 160.0) for sx in (-1, 1) for sy in (-1, 1)]
As = 4 * As1
fy, ga, fsk, gs, fck, gc = 275.0, 1.05, 450.0, 1.15, 25.0, 1.5
Ecm = 22000 * (33 / 10) ** 0.3
L0 = 4000.0
Ac = bc * hc - Aa - As
NplRd = Aa * fy / ga + Ac * 0.85 * fck / gc + As * fsk / gs
NplRk = Aa * fy + 0.85 * Ac * fck + As * fsk
delta = Aa * fy / ga / NplRd
Isy = sum(As1 * y**2 for _, y in bars)
Isz = sum(As1 * x**2 for x, _ in bars)
Icy = bc * hc**3 / 12 - Iay - Isy
Icz = hc * bc**3 / 12 - Iaz - Isz


def buckling(Ec):
    EIx = Ea * Iay + Es * Isy + 0.6 * Ec * Icy
    EIy = Ea * Iaz + Es * Isz + 0.6 * Ec * Icz
    Ncrx, Ncry = pi**2 * EIx / L0**2, pi**2 * EIy / L0**2
    chi = min(chi_of(sqrt(NplRk / Ncrx), 0.49), chi_of(sqrt(NplRk / Ncry), 0.49))
    return EIx, EIy, min(Ncrx, Ncry), chi


N, NG, fit = 1800e3, 900e3, 2.0
Ece = Ecm / (1 + NG / N * fit)                      # (6.41)
atteso("Ec,eff (6.41)", Ece, 15737.90, 0.01)
_, _, Ncr0, chi0 = buckling(Ecm)
atteso("chi a breve termine", chi0, 0.8762, 1e-4)
_, _, Ncr1, chi1 = buckling(Ece)
atteso("Ncr lungo termine [kN]", Ncr1 / 1e3, 17451.25, 0.01)
atteso("chi lungo termine", chi1, 0.8014, 1e-4)
atteso("FsN lungo termine", chi1 * NplRd / N, 2.0054, 1e-4)
# Second order factor (the column road's beta 1.1, table 6.4 with r = 1) at
# N/Ncr,eff > 0.1, Ncr,eff on (EI)eff,II = 0.9 (Ea Ia + Es Is + 0.5 Ec,eff Ic)
# (6.42), 6.7.3.4 (3), of the weaker axis.
NcrII = pi**2 * 0.9 * min(Ea * Iay + Es * Isy + 0.5 * Ece * Icy, Ea * Iaz + Es * Isz + 0.5 * Ece * Icz) / L0**2
print(f"Ncr,eff lungo termine = {NcrII / 1e3:.2f} kN")
atteso("k lungo termine", max(1.0, 1.1 / (1 - N / NcrII)), 1.2639, 1e-4)

# Older rule on the same column: weaker axis y (EIy <= EIx), e = My/N
EIx0, EIy0, _, _ = buckling(Ecm)
assert EIy0 <= EIx0
lam_p = sqrt(NplRd / (pi**2 * EIy0 / L0**2))       # lambda' with Npl,Rd
limite = 0.8 / (1 - delta)
e = 30e6 / N
# Intermediate steps: lambda' 0.3898 under 0.8/(1 - delta) = 1.4652, but
# e/b = 0.0833 < 2: the rule applies.
print(f"lambda' = {lam_p:.4f}, 0.8/(1 - delta) = {limite:.4f}, e/b = {e / b:.4f}")
assert lam_p <= limite and e / b < 2
Eca = (1 - 0.5 * NG / N) * Ecm
atteso("Ec (1 - 0.5 NG/N)", Eca, 23606.85, 0.01)
_, _, _, chia = buckling(Eca)
atteso("chi norme anteriori", chia, 0.8468, 1e-4)

# ------------------------------------------------ the filled CHS
D, t, fyc, fckc, L0c = 219.1, 8.0, 355.0, 30.0, 3500.0
Ecmc = 22000.0 * ((fckc + 8.0) / 10.0) ** 0.3
Ri = D / 2 - t
Aac = pi / 4 * (D**2 - (D - 2 * t) ** 2)
Acc = pi * Ri**2
Iac = pi / 64 * (D**4 - (D - 2 * t) ** 4)
Icc = pi * Ri**4 / 4
NplRdc = Aac * fyc / 1.05 + Acc * fckc / 1.5
NplRkc = Aac * fyc + Acc * fckc
deltac = Aac * fyc / 1.05 / NplRdc
EIc = Ea * Iac + 0.6 * Ecmc * Icc
lamc_p = sqrt(NplRdc / (pi**2 * EIc / L0c**2))
# lambda' 0.6209 under the limit 3.0147: at e/b = 2 the modulus stays.
print(f"CHS lambda' = {lamc_p:.4f}, 0.8/(1 - delta) = {0.8 / (1 - deltac):.4f}")
assert lamc_p <= 0.8 / (1 - deltac)
Ecc = (1 - 0.5 * 500e3 / 1000e3) * Ecmc              # e = 0 < 2 b
atteso("CHS Ec (1 - 0.5 NG/N)", Ecc, 24627.42, 0.01)
EIcl = Ea * Iac + 0.6 * Ecc * Icc
lamcl = sqrt(NplRkc / (pi**2 * EIcl / L0c**2))
atteso("CHS lambda norme anteriori", lamcl, 0.6897, 1e-4)
atteso("CHS chi norme anteriori", chi_of(lamcl, 0.21), 0.8525, 1e-4)
# e/b = 2 exactly, lambda' under the limit: not reduced; NG = N halves.
atteso("CHS NG = N", (1 - 0.5) * Ecmc, 16418.28, 0.01)
