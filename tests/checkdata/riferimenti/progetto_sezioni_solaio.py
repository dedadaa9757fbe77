#!/usr/bin/env python3
"""Hand references of the floor-strip section design (test_progetto_sezioni_solaio.cpp).

Rib module: topping half-width bf, rib half-widths bl = br, topping s on a rib
of height h (cm); origin at the bottom face on the rib axis.
Ultimate bending with axial force (NTC 2018 §4.1.2.3.4.2, EN 1992-1-1 6.1):
plane sections, concrete parabola-rectangle (NTC 2018 (4.1.11)/EN 1992-1-1
3.1.7: sigma = fcd [1 - (1 - e/ec2)^2] for e < ec2 = 0.002, fcd to ecu = 0.0035),
no concrete tension; bars elastic - perfectly plastic (NTC 2018 §4.1.2.1.2.2
model b with k = 1), steel strain limited to eud = 0.01.
The ultimate planes pivot on the steel (eud at the farthest tensioned bar) or
on the concrete (ecu at the compressed edge); the plane carrying N is found by
bisection on the neutral-axis depth, the concrete by 20000 strips. Moments
about the centroid of the gross concrete section. N compression positive.
The design repeats the face steps by growing area: equal diameters 0, 1, 2
bars; different ones (0,0) (1,0) (0,1) (2,0) (1,1) (0,2); a solid band one
bar at a time.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine, parabola_rettangolo  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_progetto_sezioni_solaio.cpp", "tests/checkdata/test_verifica_solaio_trave_cont.cpp")

import math

import numpy as np

fcd = 0.85 * 250 / 1.5        # daN/cm², C25/30 taken as 250 daN/cm²
fyd = 4500 / 1.15             # daN/cm²
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.01
cop = 2.0                     # cover to the bar surface (cm)

def larghezza(y, bf, bl, h, s):
    return 2 * bl if y < h else 2 * bf

def sigma_c(e):
    if e <= 0: return 0.0
    if e < ec2: return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd

def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))  # compression positive

def baricentro(bf, bl, h, s):
    A1, A2 = 2 * bl * h, 2 * bf * s
    return (A1 * h / 2 + A2 * (h + s / 2)) / (A1 + A2)

# Each section solved once: the prints and the checks ask for the same ones
# (fcd and Es change further down, so they are part of the key).
_risolte = {}


def resistenza(bf, bl, h, s, bars, N, sagging, strisce=20000):
    """MRd (magnitude) at N; bars = [(y, diam mm)]."""
    chiave = (bf, bl, h, s, tuple(bars), N, sagging, strisce, fcd, Es)
    if chiave not in _risolte:
        _risolte[chiave] = _resistenza(bf, bl, h, s, bars, N, sagging, strisce)
    return _risolte[chiave]


def _resistenza(bf, bl, h, s, bars, N, sagging, strisce):
    H = h + s
    yg = baricentro(bf, bl, h, s)
    # depth coordinate t from the compressed edge
    def t_of(y): return H - y if sagging else y
    tb = [(t_of(y), math.pi * (d / 20) ** 2) for y, d in bars]
    dmax = max(t for t, _ in tb)  # the farthest bar from the compressed edge
    # The strips as arrays, each strip's figures the same operations as a
    # loop's and the strips added one after the other in the loop's order
    # (somma_in_ordine), so the sums are the loop's to the last bit.
    dt = H / strisce
    T = (np.arange(strisce) + 0.5) * dt
    Y = H - T if sagging else T
    W = np.where(Y < h, 2 * bl, 2 * bf)
    def forze(x, momento=True):
        # (M None when not asked for: the search of x needs N alone)
        # strain at depth t: e(t) = ec * (x - t) / x (compression positive)
        if x <= 0: return None
        xlim = ecu / (ecu + eud) * dmax
        if x < xlim: ec = eud * x / (dmax - x)
        else: ec = ecu
        kappa = ec / x
        e = kappa * (x - T)
        dentro = e > 0
        ed = e[dentro]
        sc = parabola_rettangolo(ed, fcd, ec2)   # pow() only on the parabola's strips
        f = sc * W[dentro] * dt
        Nc = somma_in_ordine(f)
        Mc = somma_in_ordine(f * (Y[dentro] - yg)) if momento else 0.0
        Ns = Ms = 0.0
        for (t, A), (y, d) in zip(tb, bars):
            f = sigma_s(kappa * (x - t)) * A
            Ns += f
            Ms += f * (y - yg)
        return Nc + Ns, (Mc + Ms if momento else None)
    lo, hi = 1e-6, 50 * H
    for _ in range(70):
        mid = 0.5 * (lo + hi)
        if forze(mid, False)[0] > N: hi = mid
        else: lo = mid
    n, m = forze(0.5 * (lo + hi))
    return abs(m)


def barre_faccia(n, diam, h, s, sup):
    H = h + s
    a = cop + diam / 20
    return [(H - a if sup else a, diam)] * n

bf, bl, h, s = 25.0, 5.0, 20.0, 4.0
print("rib 50/10, 4+20, bars Ø12: MRd at N = 0")
for n in (1, 2):
    bars = barre_faccia(n, 12, h, s, False) + barre_faccia(0, 12, h, s, True)
    print(f"  sagging {n}Ø12 bottom: {resistenza(bf, bl, h, s, bars, 0, True):.1f}")
    atteso("Ø12 bottom", resistenza(bf, bl, h, s, bars, 0, True), [92101, 181662.4], 0.0505)
for n in (1, 2):
    bars = barre_faccia(1, 12, h, s, False) + barre_faccia(n, 12, h, s, True)
    print(f"  hogging 1Ø12 bottom, {n}Ø12 top: {resistenza(bf, bl, h, s, bars, 0, False):.1f}")
    atteso("Ø12 top", resistenza(bf, bl, h, s, bars, 0, False), [87426.9, 169552.1], 0.0505)
print("sagging with N = +3000 daN (compression), 2Ø12 bottom:",
      f"{resistenza(bf, bl, h, s, barre_faccia(2, 12, h, s, False), 3000, True):.1f}",
      " 1Ø12:", f"{resistenza(bf, bl, h, s, barre_faccia(1, 12, h, s, False), 3000, True):.1f}")
atteso("resistenza(bf, bl, h, s, barre_faccia(2,", resistenza(bf, bl, h, s, barre_faccia(2, 12, h, s, False), 3000, True), 200973.4, 0.0505)
atteso("resistenza(bf, bl, h, s, barre_faccia(1,", resistenza(bf, bl, h, s, barre_faccia(1, 12, h, s, False), 3000, True), 112846.3, 0.0505)
print("two diameters 10/14, sagging, the steps:")
for nS, nL in ((1, 0), (0, 1), (2, 0), (1, 1), (0, 2)):
    bars = barre_faccia(nS, 10, h, s, False) + barre_faccia(nL, 14, h, s, False)
    print(f"  ({nS},{nL}): {resistenza(bf, bl, h, s, bars, 0, True):.1f}")
    atteso("resistenza(bf, bl, h, s, bars, 0, True)", resistenza(bf, bl, h, s, bars, 0, True), [None, 124098, None, 186265.9, 243848.2], 0.0505)
print("support tension: fyd·1Ø12 =", f"{fyd * math.pi * 0.36:.2f}", " fyd·2Ø12 =", f"{2 * fyd * math.pi * 0.36:.2f}")
print("solid band 100 x 20, Ø12 bottom, sagging:")
for n in (6, 7, 8):
    bars = barre_faccia(n, 12, 0.0, 20.0, False)
    print(f"  {n}Ø12: {resistenza(50, 50, 0.0, 20.0, bars, 0, True):.1f}")
    atteso("Ø12", resistenza(50, 50, 0.0, 20.0, bars, 0, True), [433807.7, 501958.5, None], 0.0505)

# The two-span strip of test_verifica_solaio_trave_cont.cpp (5 + 5 m, 20+4,
# fcd 141.1, Es 2 100 000, Ø10 to Ø20): the middle support carries
# MEd = -154 687.5 daN·cm (hogging). Its start counts are 1 bottom and 2 top
# bars (the two that a face holds at most): 2Ø10 do not carry it, so the
# design goes to Ø12. The topping is thinner than 5 cm: fcd x 0.8
# (NTC 2018 §4.1.2.1.1.1).
fcd, Es = 0.8 * 141.1, 2.1e6
for phi in (10, 12):
    bars = barre_faccia(1, phi, h, s, False) + barre_faccia(2, phi, h, s, True)
    print(f"strip support, 1Ø{phi} bottom + 2Ø{phi} top, hogging: {resistenza(bf, bl, h, s, bars, 0, False):.1f}")
    atteso("hogging", resistenza(bf, bl, h, s, bars, 0, False), [119329.7, 168333.2], 0.0505)

# Lattice-girder rib (kind P): the girder's own bars stay - two bottom chords
# Ø8 at 3 cm and a top chord Ø10 at 18 cm from the bottom face - and added
# Ø12 bottom bars (axis 2.6 cm up) and Ø12 top bars (axis 2.6 cm down)
# are designed one bar at a time. fcd and Es of the first cases.
fcd, Es = 0.85 * 250 / 1.5, 2.0e6
fissi = [(3.0, 8), (3.0, 8), (18.0, 10)]
for nInf in (0, 1, 2):
    bars = fissi + [(2.6, 12)] * nInf
    print(f"girder + {nInf}Ø12 bottom, sagging: {resistenza(bf, bl, h, s, bars, 0, True):.1f}")
    atteso("sagging", resistenza(bf, bl, h, s, bars, 0, True), [None, 182467.2, 267266], 0.0505)
for nSup in (0, 1, 2):
    bars = fissi + [(21.4, 12)] * nSup
    print(f"girder + {nSup}Ø12 top, hogging: {resistenza(bf, bl, h, s, bars, 0, False):.1f}")
    atteso("hogging", resistenza(bf, bl, h, s, bars, 0, False), [None, 133099.4, 209772.5], 0.0505)
