#!/usr/bin/env python3
"""Lateral capacity of the piles of a cap with the correlation factor xi.

NTC 2018 par. 6.4.3.1.2 (and NTC 2008, same clause): for piles under
transverse loads "valgono le indicazioni del par. 6.4.3.1.1, applicando i
coefficienti parziali gamma_T della Tabella 6.4.VI". The capacity computed
from the soil's parameters is a calculated one, so par. 6.4.3.1.1 gives
    Rtr,k = min(Rcal,media / xi3, Rcal,min / xi4)   (Tab. 6.4.IV by the number
                                                     of verticals investigated)
    Rtr,d = Rtr,k / gamma_T                          (Tab. 6.4.VI)
One calculated value is both the mean and the least, so xi = max(xi3, xi4):
1.70 with one vertical, 1.60 with three. gamma_T: NTC 2018 R3 1.3; NTC 2008
R1 1.0, R2 1.6, R3 1.3. Under allowable stresses (D.M. 11/03/1988) the check
keeps its 1.7, which is xi3 of one vertical times gamma_T 1.0 of R1.

The capacities Rcal are Broms' (1964a cohesive, 1964b cohesionless), written
here from the mechanisms, not taken from the program:
1. four bored piles D 60, L 1200 under a cap (head restrained), head 100 cm
   below the top of two sand layers (phi 28 over 400 cm, phi 34 over 800 cm
   down to the tip, gamma 0.0018 and 0.0019 daN/cm3, no water), My 2e6 daN cm,
   the reaction 3 Kp sigma'v(L)/L D z with Rankine's Kp on the mean phi; the
   cap's shear 2000 daN, 500 daN a pile;
2. one pile in clay (cu 0.5 daN/cm2, the head free): the shear 2000 daN at
   the column foot reaches the head with the moment of the 100 cm cap, e =
   100 cm; no reaction over 1.5 D, then 9 cu D (short: rotation; long: hinge
   in the shaft at the depth of zero shear).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

D, L, My = 60.0, 1200.0, 2.0e6

# 1. Four piles in sand, restrained head at ground level (e = 0).
fm = (400 * 28.0 + 800 * 34.0) / L
s = math.sin(math.radians(fm))
Kp = (1 + s) / (1 - s)
p = 3 * Kp * (0.0018 * 400 + 0.0019 * 800) / L * D
sabbia = min(p * L * L / 2, p * L * L / 6 + My / L, (3 * My * math.sqrt(p / 2)) ** (2 / 3))

# 2. One pile in clay, free head, the load e = 100 cm above the ground.
cu, e = 0.5, 100.0
a, Lp = 9 * cu * D, L - 1.5 * D
# short pile: Hu (e + 1.5 D + f/2) = 2.25 cu D g^2, f = Hu/a, g = Lp - f:
#   a f (e + 1.5 D + f/2) = (a/4) (Lp - f)^2
c2, c1, c0 = a / 2 - a / 4, a * (e + 1.5 * D) + a / 2 * Lp, -a / 4 * Lp**2
corto = a * (-c1 + math.sqrt(c1 * c1 - 4 * c2 * c0)) / (2 * c2)
# long pile: the shaft yields at the depth of zero shear, a f (e + 1.5 D + f/2) = My
c2, c1, c0 = a / 2, a * (e + 1.5 * D), -My
lungo = a * (-c1 + math.sqrt(c1 * c1 - 4 * c2 * c0)) / (2 * c2)
argilla = min(corto, lungo)
print(f"Rcal: four piles in sand {sabbia:.3f}, one pile in clay (e = 100) {argilla:.3f} daN")


def xi(verticali):
    """Tab. 6.4.IV: (xi3, xi4) by the number of verticals investigated."""
    tab = {1: (1.70, 1.70), 2: (1.65, 1.55), 3: (1.60, 1.48), 4: (1.55, 1.42)}
    return max(tab[verticali])


# The cases of the test, in its order: (cap, code, verticals, gamma_T), the
# allowable-stress one last (its 1.7 whatever the verticals).
casi = [("4 piles", "NTC 2018 R3", 1, 1.3, sabbia, 500.0),
        ("4 piles", "NTC 2018 R3", 3, 1.3, sabbia, 500.0),
        ("1 pile", "NTC 2018 R3", 1, 1.3, argilla, 2000.0),
        ("1 pile", "NTC 2018 R3", 3, 1.3, argilla, 2000.0),
        ("4 piles", "NTC 2008 R1", 1, 1.0, sabbia, 500.0),
        ("4 piles", "NTC 2008 R1", 3, 1.0, sabbia, 500.0)]
for cap, code, n, gT, R, H in casi:
    x = xi(n)
    Rd = R / (x * gT)
    print(f"{cap}, {code}, {n} vertical(s): xi {x:.2f} gamma_T {gT} -> Rtr,d {Rd:.3f} daN, SF {Rd / H:.6f} "
          f"(before, gamma_T alone: SF {R / gT / H:.6f})")
    atteso("xi", x, [1.7, 1.6, 1.7, 1.6, 1.7, 1.6], 1e-12)
    atteso("Rtr,d", Rd, [12217.350, 12980.934, 4354.589, 4626.750, 15882.555, 16875.214], 0.0005)
    atteso("SF", Rd / H, [24.4347, 25.961868, 2.177294, 2.313375, 31.765109, 33.750429], 5.05e-07)

# Allowable stresses (D.M. 2008 run with allowable stresses): 1.7 = 1.70 x 1.0.
ta = sabbia / 1.7
print(f"allowable stresses: Hult/1.7 {ta:.3f} daN, SF {ta / 500:.6f}")
atteso("TA Hult", ta, 15882.555, 0.0005)
atteso("TA SF", ta / 500, 31.765109, 5.05e-07)
