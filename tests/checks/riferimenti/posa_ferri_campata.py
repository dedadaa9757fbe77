#!/usr/bin/env python3
"""The bars of one beam span laid as its beam line lays them, before the
span's check (test_posa_ferri_campata.cpp).

Span of one element, 9 stations, L between support axes, supports 300 mm
wide, web 300 x 500 mm, bars' axis 45 mm from the faces, phi 16 mm,
B450C (fyk 450 MPa, gamma_s 1.15), C25/30 (fctk,0.05 1.8 MPa, gamma_c 1.5).

Anchorage length (NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.2-8.4.4):
  fbd = 2.25 eta1 eta2 fctk / gamma_c, lb,rqd = phi/4 fyd/fbd, alpha = 1
  (cover not known). A top bar 45 mm below the top of a 500 mm member lies
  more than 250 mm above its bottom: poor bond, eta1 = 0.7; a bottom bar
  good bond, eta1 = 1.

Beam-line rules applied to each face (straight bars n = the most asked in
the middle stations 3..5; stubs at an end the most asked over its three
stations less n; top stubs of the two ends joined into straight bars when
the stretch between their zones less an anchorage each side is shorter than
L/8; stubs made straight when an anchorage is longer than 3L/8; stub
groups of 1, 2 and 3 eighths so that each station keeps its count).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_posa_ferri_campata.cpp",)

fyd = 450 / 1.15
fctd = 1.8 / 1.5
phi = 16.0


def lbd(eta1):
    fbd = 2.25 * eta1 * 1.0 * fctd
    lb = phi / 4 * fyd / fbd
    return max(lb, 0.3 * lb, 10 * phi, 100.0)


La_sup, La_inf = lbd(0.7), lbd(1.0)
print(f"La top {La_sup:.1f} mm, bottom {La_inf:.1f} mm")


def posa(C, L, La, superiore):
    M = max(C[3:6])
    S, E = max(C[0:3]), max(C[6:9])
    n = M
    if superiore and M >= S and M >= E:
        Sx = Dx = 0
    else:
        Sx, Dx = max(0, S - M), max(0, E - M)
    # join flags by the reach of the stub zones
    d = max(0, C[3], C[4], C[5])
    eS = 3 if C[2] > d else 2 if C[1] > d else 1 if C[0] > d else 0
    eE = 3 if C[6] > d else 2 if C[7] > d else 1 if C[8] > d else 0
    unisci = L / 8 > L - (eS + eE) * L / 8 - 2 * La
    if La + 3 * L / 8 > 6 * L / 8 and (Sx > 0 or Dx > 0):
        n += max(Sx, Dx)
        Sx = Dx = 0
    if unisci and Sx >= 1 and Dx >= 1:
        m = min(Sx, Dx)
        n, Sx, Dx = n + m, Sx - m, Dx - m
    if L < 2501 and Sx >= 1 and Dx >= 1:
        m = min(Sx, Dx)
        n, Sx, Dx = n + m, Sx - m, Dx - m

    def gruppi(c0, c1, c2, tot):
        if tot < 1:
            return 0, 0, 0
        e3, e2, e1 = c2 - n, c1 - n, c0 - n
        g3 = e3 if e3 >= 1 else 0
        g2 = e2 - g3 if e2 >= 1 and e2 >= g3 else 0
        g1 = e1 - (g2 + g3) if e1 >= 1 and e1 >= g2 + g3 else 0
        return g1, g2, g3

    a1, a2, a3 = gruppi(C[0], C[1], C[2], Sx)
    b1, b2, b3 = gruppi(C[8], C[7], C[6], Dx)
    return [n + a1 + a2 + a3, n + a2 + a3, n + a3, n, n, n, n + b3, n + b2 + b3, n + b1 + b2 + b3]


casi = [
    ("stubs of the top joined, bottom straight through", 6000,
     [5, 4, 3, 2, 2, 2, 3, 4, 5], [2, 2, 3, 4, 4, 4, 3, 2, 2]),
    ("stubs kept at both faces", 6000,
     [5, 4, 2, 2, 2, 2, 2, 4, 5], [3, 3, 2, 2, 2, 2, 2, 3, 3]),
    ("anchorage longer than 3L/8: stubs straight", 2000,
     [4, 3, 2, 2, 2, 2, 2, 2, 2], [2, 2, 2, 2, 2, 2, 2, 2, 3]),
]
for nome, L, sup, inf in casi:
    print(nome, "L", L)
    print("  top   ", sup, "->", posa(sup, L, La_sup, True))
    print("  bottom", inf, "->", posa(inf, L, La_inf, False))


# A span of two elements of nine sections (the design's stations), laid as
# one span: the span's nine stations take the most asked by the element
# sections between their neighbour stations (the end stations their own
# sections), the face laid as above, and each element section gets the
# larger count of the two span stations round it.
def posa_elementi(asked, lung, L, La, superiore):
    S = [0.0]
    for k in range(8):
        S.append(S[-1] + L / 8)
    X = []
    x0 = 0.0
    for l in lung:
        X.append([x0 + l * j / 8 for j in range(9)])
        x0 += l
    C = [0] * 9
    C[0], C[8] = asked[0][0], asked[-1][8]
    for k in range(1, 8):
        C[k] = max(asked[m][j] for m in range(len(lung)) for j in range(9)
                   if S[k - 1] - 1e-3 <= X[m][j] <= S[k + 1] + 1e-3)
    st = posa(C, L, La, superiore)
    out = []
    for m in range(len(lung)):
        r = []
        for j in range(9):
            for k in range(8):
                if S[k] - 1e-3 <= X[m][j] <= S[k + 1] + 1e-3:
                    r.append(max(st[k], st[k + 1]))
                    break
        out.append(r)
    # Two elements or more: the stations off the ends take the most the
    # elements' middles were given, never more than the laid counts there.
    M = len(lung)
    F = max(max(r[3:6]) for r in out)
    ev = [list(r) for r in out]
    for j in range(3, 9):
        ev[0][j] = F
    for m in range(1, M - 1):
        ev[m] = [F] * 9
    for j in range(0, 6):
        ev[M - 1][j] = F
    for j in (0, 1, 2):
        ev[0][j] = max(ev[0][j], ev[0][3])
    for j in (6, 7, 8):
        ev[M - 1][j] = max(ev[M - 1][j], ev[M - 1][5])
    ev = [[min(a, b) for a, b in zip(re, ro)] for re, ro in zip(ev, out)]
    return C, st, ev


# The designed span of the test: two elements of 300 cm between the faces
# of supports 30 cm wide (3150 mm each from axis to face ... to axis), the
# main bars (phi 14) its sections asked for, each face.
# The bottom's first two and last two sections lie in the critical zones
# (x <= h = 50 cm, class B), where NTC 2018 7.4.6.2.1 holds both edges to
# rho >= 1.4/fyk: 1.4/450 x 30 x 50 = 4.667 cm2, 2 + 2 phi 14 = 6.158
# (2 + 1 = 4.618 is short). Before, the design asked none there.
print(f"critical zones' least steel {1.4 / 450 * 30 * 50:.4f} cm2, 2+2 phi14 {4 * math.pi * 1.4 ** 2 / 4:.4f} cm2")
inf_chiesti = [[2, 2, 2, 2, 2, 2, 3, 3, 3], [3, 3, 3, 2, 2, 2, 2, 2, 2]]
sup_chiesti = [[2, 2, 0, 0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0, 0, 2, 2]]
La14_sup, La14_inf = 14 / 16 * La_sup, 14 / 16 * La_inf
for nome, chiesti, La, sup in (("top", sup_chiesti, La14_sup, True), ("bottom", inf_chiesti, La14_inf, False)):
    C, st, ev = posa_elementi(chiesti, [3150, 3150], 6300, La, sup)
    print(f"designed span, {nome}: stations {C} -> laid {st}; sections {ev}")

# The span's check after the layout (NTC 2018 §4.1.2.3.4.2): sections of
# the designed 600 cm span of the test, 300 x 500, every bar phi 14 (the
# design's one diameter per set), cover 30 mm to stirrups of phi 8, so the
# bars' axis 45 mm from the faces. MRd at N = 0: parabola-rectangle
# concrete (§4.1.2.1.2.1, eps_c2 0.2 %, eps_cu 0.35 %, fcd = 0.85 fck /
# 1.5), elastic-perfectly plastic steel (§4.1.2.1.2.2, Es 200 GPa), the
# plane section at the concrete's ultimate strain or at the steel's eps_ud
# 6.75 %, by fibres and bisection on the neutral axis.
def mrd(bars, b=300.0, h=500.0, fck=25.0):
    """bars: (depth from the compressed face mm, area mm2)."""
    fcd = 0.85 * fck / 1.5
    Es, eud = 200000.0, 0.0675

    def forze(x):
        dmax = max(yb for yb, _ in bars)
        k = 0.0035 / x
        if k * (dmax - x) > eud:
            k = eud / (dmax - x)
        N = M = 0.0
        nf = 4000
        for i in range(nf):
            y = (i + 0.5) * h / nf
            e = k * (x - y)
            if e <= 0:
                continue
            s = fcd * (1 - (1 - e / 0.002) ** 2) if e < 0.002 else fcd
            N += s * b * h / nf
            M += s * b * h / nf * (h / 2 - y)
        for yb, A in bars:
            sg = max(-fyd, min(fyd, Es * k * (x - yb)))
            N += sg * A
            M += sg * A * (h / 2 - yb)
        return N, M

    lo, hi = 1.0, h
    for _ in range(100):
        x = 0.5 * (lo + hi)
        if forze(x)[0] > 0:
            hi = x
        else:
            lo = x
    return forze(0.5 * (lo + hi))[1]


A14 = math.pi * 14 ** 2 / 4
a = 30 + 8 + 14 / 2
# midspan: bottom 2 + 3 phi 14 in tension, top 2 phi 14
M_campata = mrd([(500 - a, 5 * A14), (a, 2 * A14)]) / 1e6
print(f"midspan, bottom 5 phi 14, top 2 phi 14: MRd = {M_campata:.4f} kN m")
atteso("MRd midspan [kN m]", M_campata, 127.4344, 5e-5)
# support: top 2 + 2 phi 14 in tension, bottom 5 phi 14
M_appoggio = mrd([(500 - a, 4 * A14), (a, 5 * A14)]) / 1e6
print(f"support, top 4 phi 14, bottom 5 phi 14: MRd = {M_appoggio:.4f} kN m")
atteso("MRd support [kN m]", M_appoggio, 102.9630, 5e-5)

# The layout's frame (LaPosaStaNelRiferimentoDelleSezioniDiVerifica). The
# check sections of a beam start at a column's face and at the axis of any
# other support (NTC 2018 §4.1.2.3.5, EN 1992-1-1 6.1 (8) and 5.3.2.2 (3):
# the face of a column is the design section); the beam line lays a span
# axis to axis, its stations every eighth from its supports' faces. Check
# sections over 600 cm in two elements of 300; the layout's elements reach
# the axes by the check's offset and each support is as wide as puts its
# face on the first check section (one millimetre at a support the check
# takes at its axis).
def posa(filo_in, filo_fi, app_in, app_fi):
    def uno(filo, app):
        if filo < 0:
            return app / 2, app
        return filo, 2 * filo if filo > 0 else (0.1 if app > 0 else 0.0)
    (fi, wi), (ff, wf) = uno(filo_in, app_in), uno(filo_fi, app_fi)
    return [300 + fi, 300 + ff], wi, wf


# beam at the start and column 40 at the end; columns 30 wide; free start;
# no offset given (half the width)
for caso in ((0, 20, 30, 40), (15, 15, 30, 30), (0, 15, 0, 30), (-1, -1, 30, 30)):
    t, wi, wf = posa(*caso)
    for v in t:
        atteso("elemento posato (cm)", v, [300, 320, 315, 315, 300, 315, 315, 315], 1e-9)
    atteso("appoggio iniziale posato (cm)", wi, [0.1, 30, 0, 30], 1e-9)
    atteso("appoggio finale posato (cm)", wf, [40, 30, 30, 30], 1e-9)
    # the first and the last station on the check's first and last section
    assert abs(t[0] - wi / 2 - 300) <= 0.051 and abs(t[1] - wf / 2 - 300) <= 0.051
# Before: a beam support 30 cm wide added 15 cm past its axis, the span laid
# 635 cm long for one of 620 axis to axis.
assert 300 + 15 + 300 + 20 == 635 and 0 + 600 + 20 == 620
