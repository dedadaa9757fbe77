#!/usr/bin/env python3
"""Damage-limit chord rotation of an existing column, of the same column in a
reinforced-concrete jacket and of an existing beam, by hand, from the yield
curvature of the section up.

Reference for RotazioniSLDPGA.ThetaYColonnaTraveECamicia
(test_rotazioni_sld_pga.cpp).

The existing example (fc = fcm/FC = 200/1.2, fy = 4400/1.2 daN/cm2, Es 2.1e6,
Ec 270 850): column 30 x 40 with four bars of 14 mm at 3 cm from the faces;
beam 30 x 50 with six bars of 14 mm (corners and mid-depth of the sides).
Taken from the step's linear analysis (they do not depend on the capacity):
the axial force N of the governing combination, the shear span Lv = M/V and
the chord-rotation demand of each end and plane.

phi_y, the yield curvature: the curvature at which the farthest tension bar
reaches eps_y = fy/Es with N in equilibrium (C8.7.2.7: phi_y of the section;
EN 1998-3 A.3.2.4(4)). Bars elastic-perfectly plastic; concrete without
tension, for columns the parabola-rectangle of EN 1992-1-1 3.1.7
(eps_c2 0.2 %), for beams linear with Ec; the concrete displaced by the
compression bars not deducted.

theta_y, Circolare 2019 C8.7.2.7a (EN 1998-3 (A.10b)), beams and columns:
  theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy / sqrt(fc)
(phi_y 1/m, Lv and h m, db the bars' mean diameter m, fy and fc MPa).

The jacket, Circolare 2019 C8.7.4.2.1 (EN 1998-3 A.4.2.2): 10 cm of concrete
all round, four corner bars of 20 mm inside stirrups of 8 mm at 3 cm cover
(bar centres 3 + 0.8 + 1.0 = 4.8 cm from the jacket's faces); the member is
one monolithic 50 x 60 section, N on the whole of it, and its theta_y is
0.9 times the monolithic one. The jacket's bars enter as bars of the
existing steel of the same force: area r A, r = fy,jacket / fy; the two
concretes by area. Two jackets: of the column's own materials (r = 1, fc
unchanged) and of C25/30 with B450C (fc 250, fy 4500): r = 1.2273, the
equivalent diameter 22.156 mm (22 in the mean diameter of the bar-slip
term, the whole millimetre the section keeps), fc (166.67 x 1200 + 250 x
1800) / 3000 = 216.67.

The check holds where theta_y / demand >= 1.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_rotazioni_sld_pga.cpp",)

ES = 2.1e6            # daN/cm2
FC = 200.0 / 1.2      # daN/cm2
FY = 4400.0 / 1.2
EC = 270850.0


def area(db_mm):
    return math.pi * (db_mm / 20.0) ** 2   # cm2


def sigma_cls(eps, fc, ec):
    if ec is not None:
        return ec * eps
    if eps >= 0.002:
        return fc
    return fc * (1000.0 * eps - 250000.0 * eps * eps)


def forza_cls(b, x, eps_top, fc, ec):
    """Compressive force of the concrete over the depth x (closed form)."""
    if x <= 0:
        return 0.0
    if ec is not None:
        return 0.5 * ec * eps_top * b * x
    if eps_top <= 0.002:
        return b * x * fc * (500.0 * eps_top - 250000.0 / 3.0 * eps_top ** 2)
    x2 = x * 0.002 / eps_top              # depth of the parabola
    return b * fc * (2.0 / 3.0 * x2 + (x - x2))


def forza_assiale(phi, b, h, barre, fc, fy, ec):
    """N (compression positive) with the lowest bar at eps_y."""
    eps_y = fy / ES
    y_min = min(y for y, _ in barre)
    d = h / 2.0 + abs(y_min)
    X = eps_y / phi                       # from the tension bar to the neutral axis
    x = d - X                             # compressed depth
    N = forza_cls(b, x, eps_y * x / X, fc, ec)
    y_na = h / 2.0 - x
    for y, a in barre:
        s = min(ES * abs(y - y_na) * eps_y / X, fy)
        N += s * a if y > y_na else -s * a
    return N, d


def phi_y(b, h, barre, fc, fy, N, ec=None):
    """Bisection on phi between eps_y/d and (eps_y + 0.35 %)/d (1/cm)."""
    eps_y = fy / ES
    _, d = forza_assiale(1e-9, b, h, barre, fc, fy, ec)
    lo, hi = eps_y / d, (eps_y + 0.0035) / d
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if forza_assiale(mid, b, h, barre, fc, fy, ec)[0] < N:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def theta_y(phi_cm, Lv_cm, h_cm, db_mm, fc, fy):
    phi, L, H, db = phi_cm * 100.0, Lv_cm / 100.0, h_cm / 100.0, db_mm / 1000.0
    return phi * L / 3 + 0.0013 * (1 + 1.5 * H / L) + 0.13 * phi * db * (fy / 10) / math.sqrt(fc / 10)


# The column's four entries (foot plane 1, foot plane 2, head plane 1, head
# plane 2; plane 1 bends the 40 cm depth): N [daN], Lv [cm], demand, from
# the linear analysis at the site's action (the damage state's accidental
# torsion at its own size, Se,SLD(T1)/Sd,SLV(T1) of the SLV one), of the
# governing case: each seismic combination read both ways and at every
# corner of its box (N with either sense of each plane's demand), so that
# a jacket, changing the capacity, may move the governing corner of an end.
N_col = [2521.16675, 2888.51050, 2521.16675, 2888.51050]
Lv_nudo = [159.566391, 142.456085, 95.4931259, 106.476036]
dom_nudo = [0.00117914984, 0.00138358271, 0.000122986021, 0.000525421405]
Lv_camicia = [159.566391, 142.456085, 95.4931259, 106.476036]
dom_camicia = [0.00117914984, 0.00138358271, 0.000122986021, 0.000525421405]

A14, A20 = area(14), area(20)
# Bars about the centre: plane 1 levels along the 40 cm depth, plane 2 along 30.
esistenti = ([(17.0, 2 * A14), (-17.0, 2 * A14)], [(12.0, 2 * A14), (-12.0, 2 * A14)])
giacitura = ((30.0, 40.0), (40.0, 30.0))   # (width, depth) of plane 1, plane 2

fy_b450 = 4500.0
r = fy_b450 / FY
fc_camicia = (FC * 30 * 40 + 250.0 * (50 * 60 - 30 * 40)) / (50 * 60)
d_eq = 20.0 * math.sqrt(r)
print(f"jacket of C25/30, B450C: r = {r:.5f}, equivalent diameter {d_eq:.3f} mm, fc {fc_camicia:.3f}")

casi = [
    # name, jacket (a each side, corner bar area, fc, mean diameter of the bars)
    ("nudo", None, Lv_nudo, dom_nudo),
    ("camicia dei materiali della colonna", (10.0, A20, FC, (4 * 14 + 4 * 20) / 8.0), Lv_camicia, dom_camicia),
    ("camicia C25/30 B450C", (10.0, r * A20, fc_camicia, (4 * 14 + 4 * 22) / 8.0), Lv_camicia, dom_camicia),
]
# The figures the test keeps, case by case in the order above: phi_y of
# plane 1 and 2; theta_y and ratio of the four entries.
for nome, camicia, Lv_col, dom_col in casi:
    phis = []
    for p in range(2):
        b, h = giacitura[p]
        barre = list(esistenti[p])
        fc = FC
        if camicia:
            a, Aj, fc, _ = camicia
            b, h = b + 2 * a, h + 2 * a
            yj = h / 2 - 4.8
            barre += [(yj, 2 * Aj), (-yj, 2 * Aj)]
        phis.append(phi_y(b, h, barre, fc, FY, N_col[p]))
        print(f"{nome}: phi_y plane {p + 1} = {phis[p]:.7e} 1/cm")
        atteso("phi_y", phis[p], [6.232046e-05, 8.647111e-05, 4.202803e-05, 5.170988e-05, 4.136330e-05,
                                  5.085916e-05], 2e-11)
    for e in range(4):
        p = e % 2
        h = giacitura[p][1]
        fc, db, k = FC, 14.0, 1.0
        if camicia:
            h += 2 * camicia[0]
            fc, db, k = camicia[2], camicia[3], 0.9
        t = k * theta_y(phis[p], Lv_col[e], h, db, fc, FY)
        print(f"{nome}: entry {e}: theta_y = {t:.7e}, ratio {t / dom_col[e]:.7g}")
        atteso("theta_y", t, [6.122282e-03, 7.230244e-03, 5.1192445e-03, 6.331932e-03,
                              4.592586e-03, 4.919647e-03, 4.2275077e-03, 4.569640e-03,
                              4.496168e-03, 4.803268e-03, 4.1438676e-03, 4.462443e-03], 5e-10)
        atteso("ratio", t / dom_col[e], [5.192115, 5.225740, 41.62460, 12.05115,
                                         3.894828, 3.555731, 34.37389, 8.697095,
                                         3.813059, 3.471616, 33.69381, 8.493074], 1e-4)

# The beam at the first storey on line 1-2 (N = 0): its two ends.
trave = [(22.0, 2 * A14), (0.0, 2 * A14), (-22.0, 2 * A14)]
phi_t = phi_y(30.0, 50.0, trave, FC, FY, 0.0, EC)
print(f"beam: phi_y = {phi_t:.7e} 1/cm")
atteso("phi_y trave", phi_t, 4.570236e-05, 2e-11)
Lv_t = [99.6457443, 132.386078]
dom_t = [0.000786433462, 0.000459486182]
for e, (Lv, dom) in enumerate(zip(Lv_t, dom_t)):
    t = theta_y(phi_t, Lv, 50.0, 14.0, FC, FY)
    print(f"beam end {e}: theta_y = {t:.7e}, ratio {t / dom:.7g}")
    atteso("theta_y trave", t, [4.5435441e-03, 4.8003303e-03], 5e-10)
    atteso("ratio trave", t / dom, [5.777404, 10.44717], 1e-4)
