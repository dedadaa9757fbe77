#!/usr/bin/env python3
"""A 50 x 50 column of an existing building assessed with the bars and ties
found on site: 4 phi 14 at the corners, axes 4 cm from the faces, phi 6
two-legged ties at 20 cm; C25/30 and B450C.

Bending with axial force (NTC 2018 4.1.2.3.4.2): the section's equilibrium
at the ultimate strains, parabola-rectangle concrete (4.1.2.1.2.1: eps_c2
2 per mille, eps_cu 3.5 per mille, fcd = 0.85 fck / 1.5), elastic-plastic
steel (fyd = fyk / 1.15, Es 210 000 MPa, eps_ud 0.9 eps_uk = 67.5 per
mille); the resisting moment on the ray of the design moments (MRx, MRy in
the ratio of MEx, MEy) at the design axial force, by a fibre integration;
the same with the bars found in a steel of their own (fyk 3800 daN/cm2,
fyd = fyk / 1.15, 4.1.2.1.1.3).

Shear (4.1.2.3.5.2), vertical ties: VRsd = 0.9 d Asw/s fyd cot(theta),
VRcd = 0.9 d bw alpha_c nu fcd cot(theta) / (1 + cot^2), nu = 0.5,
1 <= cot(theta) <= 2.5 (the check's variable inclination).

The strengths are the materials' as the check takes them (no confidence
factor: the materials of the model hold the strengths to assess with).
Units: cm, daN, daN/cm2 (moments daN cm).
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = (
    "tests/checks/test_colonne_armature_rilevate.cpp",
    "tests/app/test_riepiloghi_esempi.cpp",
    "tests/report/test_relazione_esempi_verifiche.cpp",
)

B = H = 50.0
a = 4.0
fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 2.1e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
phi = 1.4
As1 = math.pi * phi ** 2 / 4
barre = [(a, a), (B - a, a), (B - a, H - a), (a, H - a)]

n = 160


def imposta(b_, h_, barre_):
    """The section the functions below integrate: b_ x h_, bars (x, y, phi)."""
    global B, H, X, Y, dA, bx, by, Asb
    B, H = b_, h_
    xs = (np.arange(n) + 0.5) * B / n - B / 2
    ys = (np.arange(n) + 0.5) * H / n - H / 2
    X, Y = np.meshgrid(xs, ys)
    X, Y = X.ravel(), Y.ravel()
    dA = (B / n) * (H / n)
    bx = np.array([p[0] - B / 2 for p in barre_])
    by = np.array([p[1] - H / 2 for p in barre_])
    Asb = np.array([math.pi * p[2] ** 2 / 4 for p in barre_])


imposta(B, H, [(x, y, phi) for x, y in barre])


def sigma_c(e):
    e = np.clip(e, 0, None)
    return np.where(e < ec2, fcd * (1 - (1 - e / ec2) ** 2), fcd)


def sigma_s(e):
    return np.clip(Es * e, -fyd, fyd)


def risultanti(alfa, x):
    """N (compression +) and the moments about the centroid of the strain plane
    whose compressed side faces direction alfa, neutral axis x deep."""
    ux, uy = math.cos(alfa), math.sin(alfa)
    t = X * ux + Y * uy
    tb = bx * ux + by * uy
    tmax = t.max() + 0.5 * (B / n) * (abs(ux) + abs(uy))
    tmin = tmax - (abs(ux) * B + abs(uy) * H)
    h = tmax - tmin
    ds = tmax - tb.min()
    if x >= h:  # whole section compressed: pivot eps_c2 at (1 - ec2/ecu) h
        k = ec2 / (x - (1 - ec2 / ecu) * h) if x > (1 - ec2 / ecu) * h else 0
        eps = lambda s: ec2 + k * (s - (tmax - (1 - ec2 / ecu) * h))  # noqa: E731
        # at x -> infinity the plane is uniform at eps_c2
    elif x <= ds * ecu / (ecu + eud):
        k = eud / (ds - x)
        eps = lambda s: k * (s - (tmax - x))  # noqa: E731
    else:
        k = ecu / x
        eps = lambda s: k * (s - (tmax - x))  # noqa: E731
    sc = sigma_c(eps(t))
    ss = sigma_s(eps(tb))
    N = (sc * dA).sum() + (ss * Asb).sum()
    # Mx about the x axis (from y), My about the y axis (from x), both
    # positive when the compressed side is at +y / +x.
    Mx = (sc * dA * Y).sum() + (ss * Asb * by).sum()
    My = (sc * dA * X).sum() + (ss * Asb * bx).sum()
    return N, Mx, My


def profondita(alfa, NEd):
    lo, hi = 1e-3, 50 * H
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        if risultanti(alfa, mid)[0] < NEd:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def resistenza(NEd, MEx, MEy):
    """MRx, MRy on the ray of (MEx, MEy) at NEd (magnitudes, first quadrant)."""
    target = math.atan2(abs(MEy), abs(MEx))
    lo, hi = 0.0, math.pi / 2
    for _ in range(40):
        mid = 0.5 * (lo + hi)
        _, mx, my = risultanti(mid, profondita(mid, NEd))
        # the compressed side towards +x (alfa 0) gives My alone, towards
        # +y (alfa 90 degrees) Mx alone: the moment's angle falls as alfa grows
        if math.atan2(my, mx) > target:
            lo = mid
        else:
            hi = mid
    alfa = 0.5 * (lo + hi)
    _, mx, my = risultanti(alfa, profondita(alfa, NEd))
    return mx, my


if __name__ == "__main__":
    # The design forces of the foot, middle and head of the column, as the
    # check recorded them (daN, daN cm): each section's governing corner of
    # its seismic combinations (N, Mx, My each at S - |E| or S + |E|, the
    # modal response keeping no sign): the least compression with the
    # largest moments of either sense (before, the two senses alone gave
    # My -687 809 at the foot, Mx 202 610 and 231 222 higher up). The foot
    # and head sections lie between the column's end stations: their
    # response-curve moments are read on the straight line between them
    # (before, the larger station: 2.19925e6 / 852 811 at the foot,
    # 395 284 / 1.05145e6 at the head).
    casi = [
        # NEd (compression), MEx, MEy
        (6041.0, 1.9793e6, 786907.0),
        (6496.0, 253404.0, 753270.0),
        (5652.0, 331216.0, 843665.0),
    ]
    for NEd, MEx, MEy in casi:
        mx, my = resistenza(NEd, MEx, MEy)
        atteso("MRx", abs(mx), [676254, 231368, 262216], tol=700)
        atteso("MRy", abs(my), [268716, 687765, 668505], tol=700)
    # The same bars found in a steel of their own, fyk 3800 daN/cm2 with
    # gamma_s 1.15 (4.1.2.1.1.3): the column is checked in it, and the
    # domain of each section is drawn in it. The foot's resisting moments
    # on the ray of its design moments.
    fyd = 3800.0 / 1.15
    mx, my = resistenza(6041.0, 1.9793e6, 786907.0)
    atteso("MRx acciaio rilevato", abs(mx), 598164, tol=700)
    atteso("MRy acciaio rilevato", abs(my), 237703, tol=700)
    fyd = fyk / 1.15
    d = H - a
    Asw = 2 * math.pi * 0.6 ** 2 / 4
    s = 20.0
    cot = 2.5
    VRsd = 0.9 * d * Asw / s * fyd * cot
    # The strut at cot 2.5 with the least compression of the three sections
    # (alpha_c = 1 + sigma_cp / fcd) is far stronger: the ties govern.
    alfa_c = 1 + 5652.0 / (B * H) / fcd
    VRcd = 0.9 * d * B * alfa_c * 0.5 * fcd * cot / (1 + cot ** 2)
    assert VRcd > VRsd
    atteso("VRd (N)", 10 * min(VRsd, VRcd), 114511, tol=10)
    # Imported ties phi 6 at 10 cm over the ends and 25 cm in the middle:
    # the record's one spacing is the widest, 25 cm, in every block.
    atteso("VRd passo 25 (N)", 10 * 0.9 * d * Asw / 25.0 * fyd * cot, 91609, tol=10)

    # The 30 x 50 beam span: 3 phi 14 at the bottom, 2 phi 12 at the top,
    # axes 4 cm from the faces, no axial force. Sagging: the bottom face in
    # tension (the compressed side up, alfa 90 degrees); hogging: down.
    imposta(30.0, 50.0, [(4, 4, 1.4), (15, 4, 1.4), (26, 4, 1.4), (4, 46, 1.2), (26, 46, 1.2)])
    for nome, alfa, cpp in (("MRd+", math.pi / 2, 792010.0), ("MRd-", -math.pi / 2, 402800.0)):
        _, mx, _ = risultanti(alfa, profondita(alfa, 0.0))
        atteso(nome, abs(mx), [792010, 402800], tol=400)
    # Its stirrups: the same ties and d = 46 cm; the 30 cm web's strut at cot
    # 2.5 (no axial force, alpha_c = 1) still stronger than the ties.
    VRcd_t = 0.9 * d * 30.0 * 1.0 * 0.5 * fcd * cot / (1 + cot ** 2)
    assert VRcd_t > VRsd
    atteso("VRd trave (N)", 10 * min(VRsd, VRcd_t), 114511, tol=10)

    # The same column found with its bars closer to the faces (4 phi 14,
    # axes 2.5 cm) and jacketed 10 cm all round (Circolare 2019 C8.7.4.2.1,
    # EN 1998-3 A.4.2.2: one monolithic 70 x 70 section, the jacket's
    # concrete and steel the column's own, the resisting moments times 0.9).
    # The jacket's bars: phi 20 at the corners, one phi 16 in the middle of
    # each face, inside phi 8 ties at the model's column cover c = 3 cm:
    # corner axes c + 0.8 + 1.0 = 4.8 cm, middle axes c + 0.8 + 0.8 = 4.6 cm
    # from the jacket's faces; the existing bars 10 + 2.5 = 12.5 cm in.
    def incamiciata(c):
        j = [(12.5, 12.5, 1.4), (57.5, 12.5, 1.4), (57.5, 57.5, 1.4), (12.5, 57.5, 1.4)]
        k, m = c + 0.8 + 1.0, c + 0.8 + 0.8
        j += [(k, k, 2.0), (70 - k, k, 2.0), (70 - k, 70 - k, 2.0), (k, 70 - k, 2.0)]
        j += [(35, m, 1.6), (35, 70 - m, 1.6), (m, 35, 1.6), (70 - m, 35, 1.6)]
        imposta(70.0, 70.0, j)
    incamiciata(3.0)
    # The jacketed section's governing corners: at the foot the greater
    # compression with the larger moments of its combination.
    # (before, the larger station: 796 067 / 2 272 908 at the foot, 395 284 /
    # 1.05145e6 at the head).
    for NEd, MEx, MEy in ((7340.0, 730081.0, 2053237.0), (6496.0, 253404.0, 753270.0),
                          (5652.0, 331216.0, 843665.0)):
        mx, my = resistenza(NEd, MEx, MEy)
        atteso("camicia MRx*", 0.9 * abs(mx), [1.0821e6, 1.02002e6, 1.17222e6], tol=600)
        atteso("camicia MRy*", 0.9 * abs(my), [3.04315e6, 3.03212e6, 2.98584e6], tol=600)
    # Before: the jacket's ties at the existing bars' 2.5 cm axis distance.
    incamiciata(2.5)
    mx, my = resistenza(7340.0, 730081.0, 2053237.0)
    print("camicia con copriferro 2.5 (prima): piede MRx* %.0f MRy* %.0f" % (0.9 * abs(mx), 0.9 * abs(my)))
    # The shear of the existing section with the ties found (the check does
    # not count the jacket in shear, on the safe side of C8.7.4.2.1's
    # 0.9 VR of the monolithic member): d = 50 - 2.5 cm.
    atteso("camicia VRd esistente (N)", 10 * 0.9 * 47.5 * Asw / s * fyd * cot, 118247, tol=10)

    # The existing example (examples/esempio_esistente.mvq), column 1 of
    # storey 1: 30 x 40, 4 phi 14 with axes 3 cm from the faces, its
    # materials' fcd 166.667 and fyd 3666.67 daN/cm2 (the strengths to
    # assess with, gamma 1). The design forces of its head and foot as its
    # check records them (N in tension): the ratios MRd/MEd on their rays
    # are the summary's "Testa" and "Piede" (tests/app/golden).
    fcd, fyd = 166.667, 3666.67
    imposta(30.0, 40.0, [(3, 3, 1.4), (27, 3, 1.4), (27, 37, 1.4), (3, 37, 1.4)])
    for nome, NEd, MEx, MEy, cpp in (("Testa", -968.0, 255299.0, 1.0322e6, 0.28),
                                     ("Piede", -218.0, 339161.0, 887654.0, 0.33)):
        mx, my = resistenza(NEd, MEx, MEy)
        rapporto = math.hypot(mx, my) / math.hypot(MEx, MEy)
        print("pilastro 1", nome, "MRd/MEd %.4f (riepilogo %.2f)" % (rapporto, cpp))
        assert abs(rapporto - cpp) < 0.005

    # Its first beam span (30 x 50, axes 3 cm from the faces, d = 47 cm):
    # the damage-limit shear resistance with the stirrups found on site,
    # phi 6 at 20 cm with two legs, the strut at cot 2.5 (the report's
    # table); shear, a brittle mechanism, takes fyd over gamma_s = 1.15
    # (Circolare 2019 C8.7.2.2).
    atteso("VRd SLD campata 1 (daN)", 0.9 * 47.0 * (2 * math.pi * 0.6 ** 2 / 4) / 20.0 * fyd / 1.15 * 2.5, 9533,
           tol=0.5)

