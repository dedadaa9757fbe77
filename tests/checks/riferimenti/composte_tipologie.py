#!/usr/bin/env python3
"""Composite columns of the six kinds prepared from a 'K' section type, by hand.

Plastic resistance to compression Npl,Rd = Aa fyd + alpha Ac fck/gamma_c +
As fsd (EN 1994-1-1 (6.30); NTC 2018 par. 4.3.5.2.1: gamma_a 1.05, gamma_c
1.5, gamma_s 1.15; alpha 1.0 for a filled tube, 0.85 for the encased kinds).
The I-profiles as three plates and four root fillets (h, b, tw, tf, r; each
fillet a square r x r less a quarter disc: the catalogue's area), a filled
rectangular tube with outer corners Ro and inner corners Ro - t, the bars'
centres at the cover from the concrete's outer face (the tube's inner face).
The filled circular tube CHS 219.1x8 also by (6.39)-(6.40) with Ke 0.6 and
curve a (alpha 0.21), and, 1 m long, by the confinement of (6.33)-(6.36)
(eta_a, eta_c at lambda <= 0.5 and e/d < 0.1). Units N, mm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_colonne_composte_tipologie.cpp", "tests/checks/ui/test_form_risultati.cpp")

ga, gc, gs = 1.05, 1.5, 1.15
fsk = 450.0


def ecm(fck):
    return 22000 * ((fck + 8) / 10) ** 0.3


def area_i(h, b, tw, tf, r):
    return 2 * b * tf + (h - 2 * tf) * tw + 4 * (1 - math.pi / 4) * r * r


def bar(d):
    return math.pi * d * d / 4


def npl(Aa, fy, Ac, fck, alfa, As):
    return Aa * fy / ga + alfa * Ac * fck / gc + As * fsk / gs


# 1. CHS 219.1x8 S355 filled with C30/37, no bars.
D, t = 219.1, 8.0
Aa1 = math.pi / 4 * (D ** 2 - (D - 2 * t) ** 2)
Ac1 = math.pi / 4 * (D - 2 * t) ** 2
N1 = npl(Aa1, 355, Ac1, 30, 1.0, 0)
NplRk1 = Aa1 * 355 + Ac1 * 30
Ia = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
Ic = math.pi / 64 * (D - 2 * t) ** 4
EI = 210000 * Ia + 0.6 * ecm(30) * Ic


def chi_a(lam, alfa=0.21):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


L0 = 3500.0
Ncr = math.pi ** 2 * EI / L0 ** 2
lam = math.sqrt(NplRk1 / Ncr)
chi = chi_a(lam)
print(f"CHS: Aa {Aa1:.1f}, Ac {Ac1:.1f}, Npl,Rd {N1/1e3:.2f} kN, EIeff {EI:.4e}, Ncr {Ncr/1e3:.1f} kN, "
      f"lambda {lam:.4f}, chi {chi:.4f}, Nb,Rd {chi*N1/1e3:.1f} kN")
atteso("Npl,Rd tubo circolare [kN]", N1 / 1e3, 2441.72, 0.01)
atteso("lambda tubo circolare", lam, 0.6715, 5e-5)
atteso("chi tubo circolare", chi, 0.8607, 5e-5)

# The same tube 1 m long under N 2500 kN, M 2 kN m: confined core.
Lc, Nc, Mc = 1000.0, 2500e3, 2e6
lam_c = math.sqrt(NplRk1 / (math.pi ** 2 * EI / Lc ** 2))
e = Mc / Nc
ha0 = min(1.0, 0.25 * (3 + 2 * lam_c))
hc0 = max(0.0, 4.9 - 18.5 * lam_c + 17 * lam_c ** 2)
ha = ha0 + (1 - ha0) * 10 * e / D
hc = hc0 * (1 - 10 * e / D)
Nconf = ha * Aa1 * 355 / ga + Ac1 * 30 / gc * (1 + hc * t / D * 355 / 30)
print(f"CHS 1 m: lambda {lam_c:.4f} chi {chi_a(lam_c):.3f}, eta_a {ha:.4f}, eta_c {hc:.4f}, "
      f"Npl,Rd confined {Nconf/1e3:.1f} kN; N/Npl,Rd plain {Nc/N1:.4f}; Nb,Rd/N {chi_a(lam_c)*N1/Nc:.4f}")
atteso("lambda 1 m", lam_c, 0.1918, 5e-5)
atteso("Npl,Rd confinato [kN]", Nconf / 1e3, 2708.6, 0.1)
atteso("FsN 1 m", chi_a(lam_c) * N1 / Nc, 0.97669, 5e-5)

# 2. RHS 300x200x10 cold-formed (Ro 25) S355 filled with C30/37, 4 bars of 16
#    at 40 mm from the tube's inner face.
B, H, t2, Ro = 200.0, 300.0, 10.0, 25.0
Ri = Ro - t2
Aout = B * H - (4 - math.pi) * Ro ** 2
Ain = (B - 2 * t2) * (H - 2 * t2) - (4 - math.pi) * Ri ** 2
Aa2 = Aout - Ain
As2 = 4 * bar(16)
N2 = npl(Aa2, 355, Ain - As2, 30, 1.0, As2)
print(f"RHS: Aa {Aa2:.1f} (catalogue 9257), Ac {Ain-As2:.1f}, Npl,Rd {N2/1e3:.2f} kN")
atteso("Npl,Rd tubo rettangolare [kN]", N2 / 1e3, 4432.38, 0.01)

# 3. HE 200 B encased in 40 x 40 C25/30, S275 (the encased road takes the
#    catalogue's area with its fillets, 78.08 cm2): see composte_corsa.py.

# 4. HE 300 B partially encased (D1 x D2 = 30 x 30), S355, C25/30, 4 bars of
#    20 at 50 mm from the flanges' inner faces and the flange tips.
h, b, tw, tf, r = 300.0, 300.0, 11.0, 19.0, 27.0
Aa4 = area_i(h, b, tw, tf, r)
assert abs(Aa4 - 14910) < 5  # the catalogue's 149.1 cm2
As4 = 4 * bar(20)
N4 = npl(Aa4, 355, b * h - Aa4 - As4, 25, 0.85, As4)
print(f"partial: Aa {Aa4:.1f}, Ac {b*h-Aa4-As4:.1f}, Npl,Rd {N4/1e3:.2f} kN")
atteso("Npl,Rd parzialmente rivestito [kN]", N4 / 1e3, 6577.98, 0.01)

# 5. HE 200 B in a concrete circle of 40 cm, S275, C25/30, 6 bars of 16 at 40 mm.
h, b, tw, tf, r = 200.0, 200.0, 9.0, 15.0, 18.0
Aa5 = area_i(h, b, tw, tf, r)
assert abs(Aa5 - 7808) < 5  # the catalogue's 78.08 cm2
As5 = 6 * bar(16)
N5 = npl(Aa5, 275, math.pi * 200 ** 2 - Aa5 - As5, 25, 0.85, As5)
print(f"in circle: Aa {Aa5:.1f}, Ac {math.pi*200**2-Aa5-As5:.1f}, Npl,Rd {N5/1e3:.2f} kN")
atteso("Npl,Rd profilo nel cerchio [kN]", N5 / 1e3, 4169.57, 0.01)

# 6. HE 200 B in a CHS 406.4 x 10 filled with C30/37, one steel S355, no bars.
D6, t6 = 406.4, 10.0
Aa6 = area_i(h, b, tw, tf, r) + math.pi / 4 * (D6 ** 2 - (D6 - 2 * t6) ** 2)
Ac6 = math.pi / 4 * (D6 - 2 * t6) ** 2 - area_i(h, b, tw, tf, r)
N6 = npl(Aa6, 355, Ac6, 30, 1.0, 0)
print(f"in tube: Aa {Aa6:.1f}, Ac {Ac6:.1f}, Npl,Rd {N6/1e3:.2f} kN")
atteso("Npl,Rd profilo nel tubo [kN]", N6 / 1e3, 9039.40, 0.01)

# The same tube with 6 bars of 16 (B450C, fsd 391.30) at 40 mm from the
# tube's inner face, edited in the column's window: the bars take the place
# of concrete.
As_b = 6 * bar(16)
N1b = npl(Aa1, 355, Ac1 - As_b, 30, 1.0, As_b)
print(f"CHS with 6 bars of 16: As {As_b:.2f}, Npl,Rd {N1b/1e3:.2f} kN")
atteso("Npl,Rd tubo circolare con barre [kN]", N1b / 1e3, 2889.65, 0.01)

# The picture of kind 3 (HE 200 B encased in 40 x 40): the profile drawn as
# its three plates and its four root fillets, so the drawn steel is the area
# the check takes (plates alone would be 75.30 cm2, 0.27 % less). The fillet
# arc is drawn by 64 chords: the square less the inscribed 64-gon's quarter.
h, b, tw, tf, r = 200.0, 200.0, 9.0, 15.0, 18.0
piastre = 2 * b * tf + (h - 2 * tf) * tw
quarto_poligono = 64 * 0.5 * r * r * math.sin(math.pi / 2 / 64)
raccordi = 4 * (r * r - quarto_poligono)
print(f"kind 3 picture: plates {piastre:.1f}, fillets {raccordi:.3f}, drawn steel {piastre + raccordi:.3f} mm2"
      f" (exact fillets {4 * (1 - math.pi / 4) * r * r:.3f})")
assert piastre == 7530.0
atteso("acciaio disegnato con i raccordi [mm2]", piastre + raccordi, 7808.2262, 1e-3)
