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
print(f"midspan, bottom 5 phi 14, top 2 phi 14: MRd = {mrd([(500 - a, 5 * A14), (a, 2 * A14)]) / 1e6:.4f} kN m")
# support: top 2 + 2 phi 14 in tension, bottom 5 phi 14
print(f"support, top 4 phi 14, bottom 5 phi 14: MRd = {mrd([(500 - a, 4 * A14), (a, 5 * A14)]) / 1e6:.4f} kN m")
