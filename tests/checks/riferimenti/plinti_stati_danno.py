#!/usr/bin/env python3
"""The damage-state and seismic checks of a direct footing, by hand, for
test_plinti_stati_danno.cpp.

1. Crushing of the footing's concrete under its largest contact pressure.
   Footing 200 x 200 cm, N = 60000 daN with the eccentricity e along x, no
   own weight. Rigid footing, linear pressure, no tension:
   - inside the kern (e <= B/6): p max = N/A (1 + 6 e/B);
   - outside it: p max = 2 N / (3 B (B/2 - e)) (the triangle of length
     3 (B/2 - e), EN 1997-1 6.5.4 effective base by the resultant).
   Resistance: the concrete's design strength fcd = alpha_cc fck / gamma_c
   (NTC 2018 §4.1.2.1.1.1, EN 1992-1-1 3.1.6: 0.85 x 250 / 1.5 daN/cm² for
   C25/30), cs = fcd / p max; below 1 it fails.

2. The tie force of a plinth tied by foundation beams, NTC 2018 §7.2.5 (and
   D.M. 14/01/2008 §7.2.5): in the absence of a finer analysis the ties
   carry +/-0.3 Nsd amax/g on soil B, 0.4 on soil C, 0.6 on soil D, with
   amax = ag S and S = Ss ST (NTC 2018 §3.2.3.2.1, Tab. 3.2.V: ST = 1.0 for
   T1, 1.2 for T2 and T3, 1.4 for T4). Nsd here is the largest axial force
   of the column over its ultimate combinations.

3. The residual settlement at the damage limit state (NTC 2018
   §7.11.5.3.1) on the hyperbolic law u = (sigma/k)/(1 - sigma/sigmaLim),
   residual ur = u - sigma/k, cs = allowed/ur truncated to two decimals;
   sigma >= sigmaLim is code 10 (pressure too high), cs < 1 code 11. The
   plinth's codes for them are 192 and 193.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_stati_danno.cpp",)

# 1. Crushing.
N, B = 60000.0, 200.0
A = B * B
fcd = 0.85 * 250 / 1.5
for e, f in ((25.0, fcd), (45.0, fcd), (45.0, 3.0)):
    pmax = N / A * (1 + 6 * e / B) if e <= B / 6 else 2 * N / (3 * B * (B / 2 - e))
    cs = f / pmax
    print(f"e = {e} cm: p max = {pmax:.6f} daN/cm2, Rcd = {f:.4f}, cs = {cs:.5f}, "
          f"{'verificato' if cs >= 1 else 'non verificato'}")
    atteso("p max", pmax, [2.625, 3.636364, 3.636364], 5e-7)
    atteso("cs", cs, [53.96825, 38.95833, 0.825], 5e-6)

# 2. Tie force: (soil, f, topography, ST, ag, Ss).
Nsd = 60000.0
for suolo, f, topo, ST, ag, Ss in (("B", 0.3, "T1", 1.0, 0.25, 1.2), ("C", 0.4, "T2", 1.2, 0.25, 1.35),
                                   ("D", 0.6, "T4", 1.4, 0.25, 1.5)):
    a = ag * Ss * ST
    F = f * Nsd * a
    print(f"suolo {suolo}, {topo}: amax/g = {a:.4f}, F = {f} x {Nsd:.0f} x {a:.4f} = {F:.2f} daN")
    atteso("amax/g", a, [0.3, 0.405, 0.525], 1e-9)
    atteso("F", F, [5400.0, 9720.0, 18900.0], 1e-6)

# 3. Residual settlement (sigma, sigmaLim, k, allowed mm).
for s, lim, k, amm in ((1.5, 4.6, 3.0, 2.0), (5.0, 4.6, 3.0, 5.0)):
    if s >= lim:
        print(f"sigma = {s} >= sigmaLim = {lim}: codice 10, plinto 192")
        atteso("codice plinto", 192, 192, 0)
        continue
    el = s / k
    u = el / (1 - s / lim)
    ur = 10 * (u - el)
    cs = math.trunc(amm / ur * 100) / 100
    print(f"sigma = {s}, sigmaLim = {lim}: ur = {ur:.6f} mm, cs = {cs}: codice 11, plinto 193")
    atteso("ur", ur, 2.419355, 5e-7)
    atteso("cs", cs, 0.82, 1e-9)
    atteso("codice plinto", 193 if cs < 1 else 0, 193, 0)

# 4. Allowable stresses (D.M. 14/02/1992 §3.1.3-3.1.4 with D.M. 09/01/1996):
#    concrete of Rck 300: sigma_c = 60 + (Rck - 150)/4 in bending,
#    tau_c0 = 4 + (Rck - 150)/75, tau_c1 = 14 + (Rck - 150)/35; FeB44k bars
#    sigma_s = 2550 daN/cm². Footing 200 x 200 x 60 cm, N = 60000 daN at
#    e = 25 cm along x: uniform 1.5 daN/cm² across and 1.5 -> 2.625 along,
#    the cantilevers measured from the column axis (L = 100 cm, strip 200):
#    M across = 1.5 x 200 x 100²/2, M along = 200 (1.5 x 100²/2 + 1.125 x 100²/3).
#    Cracked section (Stato II) with n = 15, the bars the design laid As
#    and As' = As/2, no bar laid under allowable stresses, so the layers on
#    the least bar, 12 mm, below a clear cover of 5 cm (the cover is to the
#    outermost bar, EN 1992-1-1 4.4.1.1(1)): across (the lower layer) at
#    c = 5 + 0.6 = 5.6 cm, d = 54.4 cm; along (the upper layer) at
#    c = 5 + 1.2 + 0.6 = 6.8 cm, d = 53.2 cm; As' at c:
#      b x²/2 + n As' (x - c) = n As (d - x),
#      I = b x³/3 + n As (d - x)² + n As' (x - c)²,
#      sigma_c = M x / I, sigma_s = n M (d - x) / I.
Rck = 300.0
atteso("sigma_c amm", 60 + (Rck - 150) / 4, 97.5, 1e-9)
atteso("tau_c0", 4 + (Rck - 150) / 75, 6.0, 1e-9)
atteso("tau_c1", 14 + (Rck - 150) / 35, 18.285714, 5e-7)
n, b = 15.0, 200.0
Mt = 1.5 * 200 * 100 ** 2 / 2
Ml = 200 * (1.5 * 100 ** 2 / 2 + 1.125 * 100 ** 2 / 3)
for M, As, c in ((Mt, 11.814609, 5.6), (Ml, 18.228424, 6.8)):
    d = 60.0 - c
    A1 = As / 2
    aa, bb, cc = b / 2, n * (As + A1), -n * (As * d + A1 * c)
    x = (-bb + math.sqrt(bb * bb - 4 * aa * cc)) / (2 * aa)
    I = b * x ** 3 / 3 + n * (As * (d - x) ** 2 + A1 * (x - c) ** 2)
    sc, ss = M * x / I, n * M * (d - x) / I
    print(f"M = {M:.0f} daNcm, As = {As} cm2: x = {x:.4f} cm, sigma_c = {sc:.4f}, sigma_s = {ss:.3f} daN/cm2")
    atteso("M", M, [1500000.0, 2250000.0], 1e-6)
    atteso("sigma_c", sc, [31.91513, 41.12755], 5e-5)
    atteso("sigma_s", ss, [2471.810, 2491.780], 5e-3)
