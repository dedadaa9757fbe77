#!/usr/bin/env python3
"""Hand reference of the interaction-domain window's figures.

1. A 30 x 50 cm section, C25/30 and B450C, 4 bars of 16 mm at 4 cm from
   each long face (bar centres), bending about the strong axis:
   NTC 2018 4.1.2.1.2.1 (parabola-rectangle concrete, fcd = acc fck / gc,
   acc = 0.85, gc = 1.5, ec2 = 2 permille, ecu = 3.5 permille), 4.1.2.1.2.2
   (elastic-perfectly plastic steel, fyd = fyk / 1.15, Es = 200000 MPa,
   eud = 0.9 euk = 67.5 permille), 4.1.2.3.4.2 (plane sections, concrete
   in tension neglected). Printed: MRd at N = 0 and the balanced point
   (concrete at ecu, tension bars at eyd).
2. A 30 x 40 column of the existing example, the materials the assessment
   checks with: the mean strengths of the tests divided by the confidence
   factor of LC2, FC = 1.20 (C8.5.4.2), partial factors 1 (C8.7.2.2):
   fcd = 200 / 1.2, fyd = 4400 / 1.2; 3 bars of 16 mm at 4 cm from each
   face of width 30 (bending about x), its MRd at N = 30000 daN.
Units: cm, daN, daN/cm2, moments in daNm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/ui/test_finestre_dominio.cpp",)

import math


def stress_c(e, fcd, ec2=0.002, ecu=0.0035):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd


def stress_s(e, fyd, Es=2.0e6):
    return max(-fyd, min(fyd, Es * e))


def forze(x, b, h, bars, fcd, fyd, ecu=0.0035, eud=0.0675, n=4000, Es=2.0e6):
    """Strain plane with the top fibre at ecu (or the lowest bar at eud),
    neutral axis depth x from the top; returns N (compression +) and M
    about the centroid (daN cm)."""
    dmax = max(h / 2 - y for y, _ in bars)
    et = ecu
    # pivot on the steel when the concrete strain plane would overrun eud
    if ecu * (dmax - x) / x > eud:
        et = eud * x / (dmax - x)
    N = 0.0
    M = 0.0
    dy = h / n
    for i in range(n):
        yy = h / 2 - (i + 0.5) * dy  # fibre ordinate from the centroid
        depth = h / 2 - yy
        e = et * (x - depth) / x
        s = stress_c(e, fcd)
        N += s * b * dy
        M += s * b * dy * yy
    for y, a in bars:
        depth = h / 2 - y
        e = et * (x - depth) / x
        s = stress_s(e, fyd, Es)
        # the bar displaces the concrete it stands in
        s_net = s - stress_c(e, fcd)
        N += s_net * a
        M += s_net * a * y
    return N, M


def mrd(Ned, b, h, bars, fcd, fyd, Es=2.0e6):
    lo, hi = 0.01, 10 * h
    for _ in range(200):
        x = 0.5 * (lo + hi)
        N, _ = forze(x, b, h, bars, fcd, fyd, Es=Es)
        if N > Ned:
            hi = x
        else:
            lo = x
    return forze(0.5 * (lo + hi), b, h, bars, fcd, fyd, Es=Es)


a16 = math.pi * 1.6 ** 2 / 4
# 1. The 30 x 50 section.
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
bars = [(21.0, a16)] * 4 + [(-21.0, a16)] * 4
N0, M0 = mrd(0.0, 30, 50, bars, fcd, fyd)
print(f"30x50: fcd={fcd:.3f} fyd={fyd:.3f} As=As'={4*a16:.4f} cm2")
print(f"  N = 0: MRd = {M0/100:.1f} daNm")
atteso("MRd a N = 0", M0 / 100, 13544.8, 0.05)
eyd = fyd / 2.0e6
xb = 0.0035 / (0.0035 + eyd) * 46
Nb, Mb = forze(xb, 30, 50, bars, fcd, fyd)
print(f"  balanced point: x = {xb:.3f} cm, N = {Nb:.0f} daN, M = {Mb/100:.1f} daNm")
atteso("N bilanciato", Nb, 100375.0, 0.5)
atteso("M bilanciato", Mb / 100, 25897.6, 0.05)
# 2. The existing example's column 30 x 40 with its assessment materials.
fce = 200 / 1.2
fye = 4400 / 1.2
bars2 = [(16.0, a16)] * 3 + [(-16.0, a16)] * 3
Ne, Me = mrd(30000.0, 30, 40, bars2, fce, fye)
print(f"esistente: fcd={fce:.3f} fyd={fye:.3f}")
print(f"  N = 30000: MRd = {Me/100:.1f} daNm")
atteso("MRd esistente", Me / 100, 12101.2, 0.05)


# 3. The same 30 x 50 section as a span of a model whose B450C has
#    Es = 210000 MPa, held within first yield as the check holds a span of
#    a non-dissipative model under D.M. 2008 and NTC 2018: the lowest bar
#    not beyond eyd = fyd / Es in tension, the compressed edge not beyond
#    ec2 (parabola only); the first-yield planes take the concrete over the
#    whole outline (the bars do not displace it). Under the Eurocodes, or
#    with a dissipative class, the ultimate planes of part 1 with that Es.
def forze_el(x, b, h, bars, fcd, fyd, ec2=0.002, Es=2.1e6, n=4000):
    dmax = max(h / 2 - y for y, _ in bars)
    eyd = fyd / Es
    et = ec2
    if x < dmax and ec2 * (dmax - x) / x > eyd:
        et = eyd * x / (dmax - x)
    N = 0.0
    M = 0.0
    dy = h / n
    for i in range(n):
        yy = h / 2 - (i + 0.5) * dy
        e = et * (x - (h / 2 - yy)) / x
        s = stress_c(e, fcd)
        N += s * b * dy
        M += s * b * dy * yy
    for y, a in bars:
        e = et * (x - (h / 2 - y)) / x
        s = stress_s(e, fyd, Es)
        N += s * a
        M += s * a * y
    return N, M


def mrd_el(Ned, b, h, bars, fcd, fyd):
    lo, hi = 0.01, 10 * h
    for _ in range(200):
        x = 0.5 * (lo + hi)
        N, _ = forze_el(x, b, h, bars, fcd, fyd)
        if N > Ned:
            hi = x
        else:
            lo = x
    return forze_el(0.5 * (lo + hi), b, h, bars, fcd, fyd)


for Ni in (0.0, 100375.0):
    _, Mu = mrd(Ni, 30, 50, bars, fcd, fyd, Es=2.1e6)
    _, Mel = mrd_el(Ni, 30, 50, bars, fcd, fyd)
    print(f"30x50, Es 210000 MPa, N = {Ni:.0f}: MRd ultimate {Mu/100:.1f}, within first yield {Mel/100:.1f} daNm")
    atteso("MRd ultimo, Es 210000", Mu / 100, [13545.6, 25897.6], 0.05)
    atteso("MRd primo snervamento", Mel / 100, [13023.7, 21388.4], 0.05)

# 4. The 30 x 50 section of part 1 as a span of the existing example, on the
#    materials its assessment checks with (part 2's, the steel's Es
#    210000 MPa of its B450C): MRd at N = 0.
Ns, Ms = mrd(0.0, 30, 50, bars, fce, fye, Es=2.1e6)
print(f"30x50 esistente: N = 0: MRd = {Ms/100:.1f} daNm")
atteso("MRd trave esistente", Ms / 100, 12774.6, 0.05)


# 5. Part 2's column on the same materials (the tests' mean strengths over
#    FC = 1.20, partial factors 1: the ductile mechanisms of an assessment,
#    NTC 2018 8.7.2, Circolare 2019 C8.7.2.2), Es 210000 MPa: pure bending
#    (N = 0) and the axial limits, the whole section at ec2 = 2 permille in
#    compression (the bars there at Es ec2 = 4200 > fyd, so at fyd; the
#    concrete over the whole outline, as the axial limit is taken) and the
#    bars alone at fyd in tension.
_, Mb0 = mrd(0.0, 30, 40, bars2, fce, fye, Es=2.1e6)
As2 = 6 * a16
Nc2 = fce * 30 * 40 + fye * As2
Nt2 = -fye * As2
print(f"esistente: N = 0: MRd = {Mb0/100:.1f} daNm; NRd = {Nc2:.1f} daN, {Nt2:.1f} daN")
atteso("MRd esistente a N = 0", Mb0 / 100, 7464.4, 0.05)
atteso("NRd compressione esistente", Nc2, 244233.6, 0.05)
atteso("NRd trazione esistente", Nt2, -44233.6, 0.05)
