#!/usr/bin/env python3
"""Slender column by the nominal-curvature method, by hand.

Reference for test_instabilita_pilastri.cpp. Column 30 x 30 cm, 6 m, N = 40 t
(40000 daN), 4 bars of 16 mm at the corners, bar axes 4 cm from the faces
(d = 26 cm). C25/30: fck = 250, fcd = 0.85*250/1.5 daN/cm2, Ec = 314758
daN/cm2. B450C: fyd = 4500/1.15, Es = 2e6 daN/cm2.

EN 1992-1-1 5.8.3.2: k = (theta/M)(EI/l), at least 0.1;
  braced (5.15): l0 = 0.5 l sqrt((1 + k1/(0.45 + k1))(1 + k2/(0.45 + k2)))
  sway (5.16):   l0 = l max(sqrt(1 + 10 k1 k2/(k1 + k2)),
                            (1 + k1/(1 + k1))(1 + k2/(1 + k2)))
  lambda = l0 / i, i = sqrt(I/A).
NTC 2018 (4.1.41): lambda_lim = 25 / sqrt(nu), nu = NEd/(Ac fcd).

Nominal curvature, EN 1992-1-1 5.8.8 (NTC 2018 §4.1.2.3.9.2, Circolare
C4.1.2.3.9.2):
  imperfection 5.2(7), isolated member: ei = theta_i l0/2,
    theta_i = theta0 alpha_h alpha_m, theta0 = 1/200,
    alpha_h = 2/sqrt(l) (l the member's length, m), 2/3 <= alpha_h <= 1,
    alpha_m = 1;
  5.8.8.2(3): M0e = 0.6 M02 + 0.4 M01 >= 0.4 M02, |M02| >= |M01|, M01 and
    M02 of the same sign when they stretch the same side; the imperfection
    N ei is added to both ends in the sense of M02;
  5.8.8.3: 1/r = Kr Kphi 1/r0, 1/r0 = eyd/(0.45 d);
    Kr = (nu - n)/(nu - nbal) <= 1, n = NEd/(Ac fcd), nu = 1 + omega,
    omega = As fyd/(Ac fcd), nbal = 0.4;
    Kphi = 1 + beta phi_ef >= 1, beta = 0.35 + fck/200 - lambda/150 (MPa);
  5.8.4(2): phi_ef = phi(inf, t0) M0Eqp/M0Ed; phi(inf, t0) = 2 (the
    program's default, as its long-term deflection), M0Eqp/M0Ed at the end
    of the larger moment, the imperfection in both; 1 when the
    quasi-permanent combination is not known;
  5.8.4(4): phi_ef = 0 when phi(inf, t0) <= 2, lambda <= 75 and
    M0Ed/NEd >= h;
  5.8.8.2(3) e2 = (1/r) l0^2/c, c = 10; M2 = NEd e2;
  MEd = max(M0e + M2, M02) (the end moment checked beside it).
The end moments are signed as the section checks take them (a column in
single curvature has the same sign at both ends); each sense is tried and
the larger MEd governs. With an envelope each end's extreme in the sense
is taken.
MRd: the ultimate strain plane carrying NEd (parabola-rectangle,
  eps_cu = 3.5 permille, bars elastic-perfectly plastic), 3000 strips.

The former reading (the faulty one): MEd = M0 + N L/300 + N e2 with M0 the
larger end moment and Kr = Kphi = 1; printed as "before".
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_instabilita_pilastri.cpp",)

import math

import numpy as np

b = h = 30.0
L = 600.0
fck = 250.0
fcd = 0.85 * fck / 1.5
Ec = 314758.0
fyd, Es, eud = 4500 / 1.15, 2.0e6, 0.0675
eyd = fyd / Es
a = 4.0
d = h - a
I = b * h ** 3 / 12
A = b * h
EIl = Ec * I / L

# End rotations and moments of the analysis in direction 1: k1 = 1, k2 = 0.5.
M_end1, M_end2 = 1.0e6, 1.0e6
rot1, rot2 = 1.0 * M_end1 / EIl, 0.5 * M_end2 / EIl


def k_of(rot, M):
    return max(rot / M * EIl if M != 0 else 0.0, 0.1)


k1, k2 = k_of(rot1, M_end1), k_of(rot2, M_end2)
l0_braced = 0.5 * L * math.sqrt((1 + k1 / (0.45 + k1)) * (1 + k2 / (0.45 + k2)))
l0_sway = L * max(math.sqrt(1 + 10 * k1 * k2 / (k1 + k2)), (1 + k1 / (1 + k1)) * (1 + k2 / (1 + k2)))
i = math.sqrt(I / A)

bars = [(x, y) for x in (-b / 2 + a, b / 2 - a) for y in (-h / 2 + a, h / 2 - a)]
As1 = math.pi * 16 ** 2 / 400
As = 4 * As1
NS = 3000


# The strips' heights, bottom up as the strip loop takes them.
_Y = -h / 2 + (np.arange(NS, dtype=float) + 0.5) * (h / NS)


def resultants(et, k):
    # the strips as arrays, summed bottom up as the strip loop adds them
    dy = h / NS
    F = parabola_rettangolo(et - k * (h / 2 - _Y), fcd, 0.002) * b * dy
    Nr = somma_in_ordine(F)
    Mr = somma_in_ordine(F * _Y)
    for x, y in bars:
        e = et - k * (h / 2 - y)
        F = max(-fyd, min(fyd, Es * e)) * As1
        Nr += F
        Mr += F * y
    return Nr, Mr


def MRd(Ned):
    ecu = 0.0035
    x23 = d * ecu / (eud + ecu)

    def fam(t):
        if t <= 1:
            et = -eud + t * (ecu + eud)
            return et, (et + eud) / d
        x = x23 + (t - 1) * (h - x23)
        return ecu, ecu / x
    lo, hi = 0.0, 2.0
    for _ in range(100):
        t = 0.5 * (lo + hi)
        if resultants(*fam(t))[0] < Ned:
            lo = t
        else:
            hi = t
    return resultants(*fam(0.5 * (lo + hi)))[1]


def curvatura_nominale(N, l0, ends, qp=None, phi_inf=2.0):
    """ends: (MaxA, MinA, MaxB, MinB); qp: (Mqp, Nqp) or None."""
    lam = l0 / i
    ah = min(max(2 / math.sqrt(L / 100), 2 / 3), 1.0)
    ei = ah / 200 * l0 / 2
    omega = As * fyd / (A * fcd)
    n = N / (A * fcd)
    Kr = min((1 + omega - n) / (1 + omega - 0.4), 1.0)
    beta = 0.35 + fck / 10 / 200 - lam / 150
    r0 = eyd / (0.45 * d)
    M0max = max(abs(v) for v in ends)
    ratio = 1.0 if qp is None else (qp[0] + qp[1] * ei) / (M0max + N * ei)
    best = None
    for s in (1, -1):
        pa = ends[0] if s > 0 else -ends[1]
        pb = ends[2] if s > 0 else -ends[3]
        if max(pa, pb) < 0:
            continue
        M02 = max(pa, pb) + N * ei
        M01 = min(pa, pb) + N * ei
        M0e = max(0.6 * M02 + 0.4 * M01, 0.4 * M02)
        exempt = phi_inf <= 2 and lam <= 75 and M0e / N >= h
        phief = 0.0 if exempt else phi_inf * ratio
        Kphi = max(1.0, 1 + beta * phief)
        M2 = N * Kr * Kphi * r0 * l0 ** 2 / 10
        MEd = max(M0e + M2, M02)
        if best is None or MEd > best[0]:
            best = (MEd, s, M0e, M2, Kphi, phief)
    MEd, s, M0e, M2, Kphi, phief = best
    return dict(lam=lam, ei=ei, Kr=Kr, Kphi=Kphi, phief=phief, M0e=M0e, M2=M2, MEd=s * MEd)


def before(N, l0, Ma, Mb):
    # The former constant 0.222 for 1/0.45 l0^2/10.
    M0 = Ma if abs(Ma) >= abs(Mb) else Mb
    e2 = 0.222 * eyd * l0 ** 2 / d
    M1 = M0 + math.copysign(abs(N * L / 300), M0)
    return M1 + math.copysign(abs(N * e2), M1)


print(f"k1={k1:.6f} k2={k2:.6f} i={i:.5f}")
for N in (40000.0, 80000.0):
    nu = N / (A * fcd)
    print(f"N={N}: nu={nu:.6f} lambda_lim={25 / math.sqrt(nu):.4f} MRd={MRd(N):.1f}")
    atteso("lambda_lim", 25 / math.sqrt(nu), [44.6339, None], 5.05e-05)
    atteso("MRd", MRd(N), [752730.2, 706106.6], 0.0505)
print(f"l0 braced={l0_braced:.4f} lambda={l0_braced / i:.4f}; sway={l0_sway:.4f} lambda={l0_sway / i:.4f}")
atteso("l0 braced", l0_braced, 481.773, 5.05e-05)
atteso("lambda", l0_braced / i, 55.6304, 5.05e-05)
atteso("sway", l0_sway, 1248.9996, 0.00125)
atteso("lambda", l0_sway / i, 144.2221, 5.05e-05)

cases = [
    ("braced, double curvature 300000/-150000", 40000.0, l0_braced, (3e5, 3e5, -1.5e5, -1.5e5), None),
    ("braced, single curvature 300000/150000", 40000.0, l0_braced, (3e5, 3e5, 1.5e5, 1.5e5), None),
    ("sway, 300000/-150000", 40000.0, l0_sway, (3e5, 3e5, -1.5e5, -1.5e5), None),
    ("braced, single curvature, quasi-permanent 180000 at 28000", 40000.0, l0_braced,
     (3e5, 3e5, 1.5e5, 1.5e5), (1.8e5, 28000.0)),
    ("braced, both ends -1.2e6 (creep ignored, 5.8.4(4))", 40000.0, l0_braced,
     (-1.2e6, -1.2e6, -1.2e6, -1.2e6), None),
    ("braced, N 80 t (Kr < 1), 300000/150000", 80000.0, l0_braced, (3e5, 3e5, 1.5e5, 1.5e5), None),
    ("braced, envelope foot [-100000, 300000] head [-250000, 120000]", 40000.0, l0_braced,
     (3e5, -1e5, 1.2e5, -2.5e5), None),
]
for name, N, l0, ends, qp in cases:
    r = curvatura_nominale(N, l0, ends, qp)
    mrd = MRd(N)
    print(f"{name}:")
    print(f"  ei={r['ei']:.6f} Kr={r['Kr']:.6f} Kphi={r['Kphi']:.6f} phi_ef={r['phief']:.6f} "
          f"M0e={r['M0e']:.1f} M2={r['M2']:.1f} MEd={r['MEd']:.1f} ratio={mrd / abs(r['MEd']):.5f} "
          f"passes={mrd >= abs(r['MEd'])}")
    atteso("ei", r['ei'], [0.983415, 0.983415, 2.54951, 0.983415, 0.983415, 0.983415, 0.983415], 5.05e-07)
    atteso("Kr", r['Kr'], [None, None, None, None, None, 0.731408, None], 5.05e-07)
    atteso("Kphi", r['Kphi'], [1.208262, 1.208262, None, 1.127371, None, 1.208262, 1.208262], 5.05e-07)
    atteso("phi_ef", r['phief'], [None, None, None, 1.223184, None, None, None], 5.05e-07)
    atteso("M0e", r['M0e'], [159336.6, 279336.6, 221980.4, 279336.6, 1239336.6, 318673.2, 267336.6], 0.0505)
    atteso("M2", r['M2'], [187587.9, 187587.9, 1043478.3, 175029.3, 155254.4, 274406.7, 187587.9], 0.0505)
    atteso("MEd", r['MEd'], [346924.5, 466924.5, 1265458.7, 454365.9, -1394591, 593079.9, 454924.5], 0.0505)
    atteso("ratio", mrd / abs(r['MEd']), [2.16972, None, 0.59483, None, None, None, None], 5.05e-06)
    if ends[0] == ends[1] and ends[2] == ends[3]:
        print(f"  before: MEd={before(N, l0, ends[0], ends[2]):.1f}")

# Direction 2 with a preset l0 = 350 cm and no end moments: not slender.
print(f"dir2 preset: lambda={350 / i:.4f}")
atteso("dir2 preset: lambda", 350 / i, 40.4145, 5.05e-05)
# Eurocode (EN 1992-1-1 5.8.3.1 (5.13N)): lambda_lim = 20 A B C / sqrt(n)
# with the recommended A = 0.7, B = 1.1, C = 0.7: 10.78 / sqrt(n), n = nu.
nu = 40000.0 / (A * fcd)
print(f"EN 1992-1-1 lambda_lim = {20 * 0.7 * 1.1 * 0.7 / math.sqrt(nu):.4f}")
atteso("EN 1992-1-1 lambda_lim", 20 * 0.7 * 1.1 * 0.7 / math.sqrt(nu), 19.2461, 5.05e-05)
