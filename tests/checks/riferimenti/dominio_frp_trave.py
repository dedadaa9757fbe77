#!/usr/bin/env python3
"""N-M interaction domain of a rectangular beam section with an FRP strip
bonded to its bottom face (test_dominio_frp.cpp).

CNR-DT 200 R1/2013 4.2.2.3: plane sections (4.2.2.2), no slip of bars or
strip; the section fails with the strip at its design strain eps_fd
(region 1, concrete below eps_cu) or with the concrete at eps_cu (region
2, strip below eps_fd); the strip is linear elastic, sigma_f = Ef eps_f,
and carries nothing in compression; no strain at bonding (eps_0 = 0).
Concrete: parabola-rectangle of NTC 2018 4.1.2.1.2.1 (eps_c2 = 2 per
mille, eps_cu = 3.5 per mille), fcd = 0.85 fck / 1.5 (4.1.2.1.1.1), no
tension. Bars elastic-perfectly plastic, fyd = fyk / 1.15, Es = 200 GPa
(4.1.2.1.2.2); the gross concrete section (bars do not displace it).

Section b = 30 cm, h = 50 cm, about its centre: 3 phi 16 at y = -21 cm,
2 phi 16 at y = +21 cm; C25/30, B450C. Strip: Af = 1.2 cm2 at y = -25 cm,
Ef = 165 GPa, eps_fd = 6 per mille, so ffd = Ef eps_fd = 990 MPa.

Units daN, cm; N positive in compression; M about the centre, positive when
it compresses the fibres of negative y (the section engine's sign), printed
in daN m.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_dominio_frp.cpp",)

import math

import numpy as np

b, h = 30.0, 50.0
fcd = 0.85 * 250.0 / 1.5          # daN/cm2
fyd = 4500.0 / 1.15
Es = 2.0e6
ec2, ecu = 0.002, 0.0035
A16 = math.pi * 1.6 ** 2 / 4.0
barre = [(-21.0, 3 * A16), (21.0, 2 * A16)]
Af, yf, Ef, efd = 1.2, -25.0, 1.65e6, 0.006


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1.0 - (1.0 - e / ec2) ** 2)
    return fcd


def forze(e_top, e_bot, frp=True):
    """Strains positive in compression, linear from y = +h/2 to -h/2."""
    def eps(y):
        return e_bot + (e_top - e_bot) * (y + h / 2) / h
    n_strisce = 20000
    dy = h / n_strisce
    # The strips as arrays, each the same operations as a loop over them,
    # added one after the other in that loop's order (somma_in_ordine; M
    # subtracts each strip, which is adding its negative), so N and M are
    # the loop's to the last bit.
    y = -h / 2 + (np.arange(n_strisce) + 0.5) * dy
    e = eps(y)
    F = np.where(e <= 0, 0.0, np.where(e < ec2, fcd * (1.0 - np.power(1.0 - e / ec2, 2.0)), fcd)) * b * dy
    N = somma_in_ordine(F)
    M = somma_in_ordine(-(F * y))
    for y, A in barre:
        s = max(-fyd, min(fyd, Es * eps(y)))
        N += s * A
        M -= s * A * y
    if frp:
        e = eps(yf)
        if e < 0:
            F = Ef * e * Af          # tension negative
            N += F
            M -= F * yf
    return N, M


# Balanced point: strip at eps_fd and concrete at eps_cu together.
Nb, Mb = forze(ecu, -efd)
xb = h * ecu / (ecu + efd)
print(f"balanced: x = {xb:.4f} cm, N = {Nb:.1f} daN, M = {Mb / 100:.2f} daN m")
atteso("N", Nb, 43629.6, 0.0505)
atteso("M", Mb / 100, -22219.02, 0.00505)


def bisezione(f, lo, hi):
    flo = f(lo)
    for _ in range(100):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


# Pure bending with the strip in tension (top compressed, M < 0).
if forze(ecu, -efd)[0] > 0:
    # region 1: the strip at eps_fd, the top below eps_cu
    et = bisezione(lambda e: forze(e, -efd)[0], 1e-6, ecu)
    N0, M0 = forze(et, -efd)
    regione = 1
else:
    eb = bisezione(lambda e: forze(ecu, e)[0], -efd, 0.0)
    N0, M0 = forze(ecu, eb)
    regione = 2
print(f"pure bending, strip in tension: region {regione}, N = {N0:.3f}, M = {M0 / 100:.2f} daN m")
atteso("N", N0, -1e-09, 1e-06)
atteso("M", M0 / 100, -15400.86, 0.00505)


# Pure bending the other way (bottom compressed, top bars in tension, the
# strip compressed carries nothing): plain section, bars at eps_ud = 67.5
# per mille at most or concrete at eps_cu at the bottom.
eud = 0.0675
# top bar at eps_ud: strain at the top fibre
def piano_rottura_pos(t):
    """t in [0, 1]: pivot on the top bar at -eud, the bottom fibre from 0 to ecu;
    returns strains (top, bottom)."""
    e_bot = t * ecu
    # strain linear: eps(y=21) = -eud, eps(y=-25) = e_bot
    g = (e_bot + eud) / (21.0 + 25.0)
    e_top = -eud - g * (25.0 - 21.0)
    return e_top, e_bot


def n_pos(t):
    et, eb = piano_rottura_pos(t)
    return forze(et, eb, frp=False)[0]


if n_pos(1.0) > 0:
    t = bisezione(n_pos, 1e-9, 1.0)
    Np, Mp = forze(*piano_rottura_pos(t), frp=False)
else:
    # concrete at ecu at the bottom, top bar below eud
    def f(e21):
        g = (ecu - e21) / (21.0 + 25.0)
        return forze(e21 - g * 4.0, ecu, frp=False)[0]
    e21 = bisezione(f, -eud, 0.0)
    g = (ecu - e21) / 46.0
    Np, Mp = forze(e21 - g * 4.0, ecu, frp=False)
print(f"pure bending, strip compressed: N = {Np:.3f}, M = {Mp / 100:.2f} daN m")
atteso("M", Mp / 100, 6933.36, 0.00505)

# Tensile end: every bar yielded and the strip at eps_fd.
Nt = -(fyd * sum(A for _, A in barre) + Ef * efd * Af)
print(f"tensile resistance with the strip: N = {Nt:.1f} daN")
atteso("tensile resistance with the strip: N", Nt, -51218.2, 0.0505)


# Second section (test CampataConStrisceDelModello): the existing building's
# 30 x 50 span, 3 phi 14 on each face at 4 cm, fcd = 166.667, fyd =
# 3666.67 daN/cm2, Es = 210 GPa; the carbon strip (1.2 cm2, Ef = 165 GPa).
# Its debonding strains, end (CNR-DT 200 R1/2013 4.1.3, (4.4)) and
# intermediate (4.1.4, (4.7)), go as the square root of the fracture energy
# Gamma_Fd = kb kG / FC sqrt(fcm fctm) (4.2): the concrete read with fcm =
# fm/FC + 8, fctm = 0.30 (fm/FC)^(2/3), FC 1 gave the routine's 1.11955 and
# 2.33441475 per mille; read with the tests' mean fcm = fm = 20 MPa, fctm =
# 0.30 (fcm - 8)^(2/3) (EN 1992-1-1 Table 3.1) and FC = 1.2, both scale by
# the root of the energies' ratio (the bond lengths are past the optimal
# one at both, so no reduction enters).
fm_, FC_ = 20.0, 1.2
G_prima = math.sqrt((fm_ / FC_ + 8) * 0.30 * (fm_ / FC_) ** (2 / 3))
G_dopo = math.sqrt(fm_ * 0.30 * (fm_ - 8) ** (2 / 3)) / FC_
scala = math.sqrt(G_dopo / G_prima)
# The routine's end strain was taken with kG 0.023 mm (preformed); the
# model's carbon class is impregnated in place, kG 0.037 mm (4.1.3): the end
# strain by sqrt(0.037/0.023), the intermediate one (kG,2) unchanged.
efd_estremo = atteso("efd estremo", 0.00111955 * scala * math.sqrt(0.037 / 0.023), 0.00116450, 1e-8)
efd = atteso("efd", 0.00233441475 * scala, 0.00191443, 1e-8)
print(f"debonding strains: end {efd_estremo * 1000:.6f}, intermediate {efd * 1000:.6f} per mille")
# Pure bending with the strip stretched, M positive for the span (bottom in
# tension): printed with its magnitude.
fcd, fyd, Es = 166.667, 3666.67, 2.1e6
A14 = math.pi * 1.4 ** 2 / 4.0
barre = [(-21.0, 3 * A14), (21.0, 3 * A14)]
if forze(ecu, -efd)[0] > 0:
    et = bisezione(lambda e: forze(e, -efd)[0], 1e-6, ecu)
    N2, M2 = forze(et, -efd)
else:
    eb = bisezione(lambda e: forze(ecu, e)[0], -efd, 0.0)
    N2, M2 = forze(ecu, eb)
print(f"span middle section, strip stretched: N = {N2:.3f}, |M| = {abs(M2) / 100:.2f} daN m")
atteso("abs(M2) / 100", abs(M2) / 100, 8698.13, 0.00505)
# The bare section (symmetric: either face), bars at eps_ud or concrete at eps_cu.
if n_pos(1.0) > 0:
    t = bisezione(n_pos, 1e-9, 1.0)
    Nb2, Mb2 = forze(*piano_rottura_pos(t), frp=False)
else:
    def f2(e21):
        g = (ecu - e21) / 46.0
        return forze(e21 - g * 4.0, ecu, frp=False)[0]
    e21 = bisezione(f2, -eud, 0.0)
    g = (ecu - e21) / 46.0
    Nb2, Mb2 = forze(e21 - g * 4.0, ecu, frp=False)
print(f"span section bare: N = {Nb2:.3f}, |M| = {abs(Mb2) / 100:.2f} daN m")
atteso("span section bare: N", Nb2, -1e-09, 1e-06)
atteso("abs(Mb2) / 100", abs(Mb2) / 100, 7491.74, 0.00505)
