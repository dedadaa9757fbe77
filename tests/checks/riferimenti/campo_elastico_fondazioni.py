#!/usr/bin/env python3
"""Foundations held in the elastic range (NTC 2018 §7.2.5): the bending of a
foundation beam and of a plinth section against the moment at first yield
of the bars, by hand.

Section model (NTC 2018 §4.1.2.3.4): plane sections; concrete by the
parabola-rectangle law (§4.1.2.1.2.1: parabola to εc2 = 2 ‰ at fcd, flat to
εcu = 3.5 ‰, no tension); bars elastic-perfectly plastic (Es, fyd). The
ultimate moment has the edge at εcu (or the bars at εud); the first-yield
moment has the tension bars at εyd = fyd/Es or, when the concrete comes
first, the compressed edge at εc2. Concrete integrated in closed form
over the compressed depth, bars as points. Units: cm, daN, daN/cm².

Cases:
1. foundation beam 40 × 80, 4φ20 at each face, axes 4 cm from the faces,
   C25/30 (fcd = 0.85·250/1.5), B450C (fyd = 4500/1.15, Es = 2.0e6): the
   ultimate MRd and the first-yield My at N = 0, and the safety factors at
   M = √(MRd·My), one above 1 and one below; the first yield under 100 and
   300 kN of compression.
2. plinth sections B × H with the bars' axis c = 6 cm from the faces,
   Md = 4e6 daN·cm: the plinth's first estimate As = Md/(0.89 fyd d),
   As' = As/2 (D.M. 2018: both at least 0.1 % of B·H), its MRd from the
   section's equilibrium (the ultimate plane above); near 1 % of steel the
   lever arm is shorter than 0.89 d (the neutral axis at the compression
   bars), the estimate falls short of Md and As grows (As' = As/2) until
   MRd = Md; held elastic, As grows further until My = Md; the resistance
   reported is the lesser of My and MRd.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_campo_elastico_fondazioni.cpp",)

fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
eyd = fyd / Es


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e >= ec2:
        return fcd
    u = e / ec2
    return fcd * (2 * u - u * u)


def cls(b, x, et):
    """Force and moment about the compressed edge of the concrete of a
    rectangle of width b over the depth x, the edge at strain et (linear to
    0 at x): closed form of the parabola-rectangle."""
    if x <= 0 or et <= 0:
        return 0.0, 0.0
    k = et / x
    # depth where the strain is ec2
    yp = 0.0 if et <= ec2 else x - ec2 / k
    # rectangle part 0..yp
    F = fcd * b * yp
    Mt = fcd * b * yp * yp / 2
    # parabola part yp..x, strain e(y) = k (x - y)
    n = 200
    h = (x - yp) / n
    # Simpson on the smooth parabola
    s0 = s1 = 0.0
    for i in range(n + 1):
        y = yp + i * h
        w = 1 if i in (0, n) else (4 if i % 2 else 2)
        sc = sigma_c(k * (x - y))
        s0 += w * sc
        s1 += w * sc * y
    F += b * s0 * h / 3
    Mt += b * s1 * h / 3
    return F, Mt


def sigma_s(e):
    return max(-fyd, min(fyd, Es * e))


def stato(b, h, bars, et, x):
    """N and M about mid-depth of the plane with edge strain et and neutral
    axis depth x (x may exceed h: the section is clipped)."""
    k = et / x
    xc = min(x, h)
    # concrete: clip the compressed depth at h
    if x <= h:
        F, Mt = cls(b, x, et)
    else:
        # strain at depth y: k (x - y); integrate numerically to h
        n = 400
        hh = h / n
        F = Mt = 0.0
        for i in range(n + 1):
            y = i * hh
            w = 1 if i in (0, n) else (4 if i % 2 else 2)
            sc = sigma_c(k * (x - y))
            F += w * sc
            Mt += w * sc * y
        F *= b * hh / 3
        Mt *= b * hh / 3
    N = F
    M = F * h / 2 - Mt  # about mid-depth, compression at the top positive
    for A, y in bars:  # y depth from the compressed edge
        s = sigma_s(k * (x - y)) * A
        N += s
        M += s * (h / 2 - y)
    return N, M


def bisect(f, lo, hi, it=200):
    flo = f(lo)
    for _ in range(it):
        mid = (lo + hi) / 2
        if (f(mid) > 0) == (flo > 0):
            lo, flo = mid, f(mid)
        else:
            hi = mid
    return (lo + hi) / 2


def m_ultimo(b, h, bars, N=0.0):
    d = max(y for _, y in bars)
    # edge at ecu, bars within eud; x from tiny to h
    def f(x):
        et = ecu
        if (x - d) / x * ecu < -eud:  # steel governs
            et = eud * x / (d - x)
        return stato(b, h, bars, et, x)[0] - N
    x = bisect(f, 1e-6, h)
    et = ecu if (x - d) / x * ecu >= -eud else eud * x / (d - x)
    return stato(b, h, bars, et, x)[1]


def m_snervamento(b, h, bars, N=0.0):
    d = max(y for _, y in bars)
    # for a neutral axis x: the plane of bars at -eyd or edge at ec2, first reached
    def piano(x):
        return ec2 if x >= d else min(ec2, eyd * x / (d - x))
    def f(x):
        return stato(b, h, bars, piano(x), x)[0] - N
    x = bisect(f, 1e-6, 50 * h)
    return stato(b, h, bars, piano(x), x)[1]


def area(n, fi_mm):
    return n * math.pi * (fi_mm / 20.0) ** 2


print("1. foundation beam 40 x 80, 4φ20 + 4φ20, C25/30, B450C")
b, h = 40.0, 80.0
A = area(4, 20)
bars = [(A, 4.0), (A, 76.0)]
MRd = atteso("MRd trave", m_ultimo(b, h, bars), 3583644.8, 1.0)
My = atteso("My trave", m_snervamento(b, h, bars), 3438796.1, 1.0)
M = math.sqrt(MRd * My)
atteso("fattore senza campo elastico", MRd / M, 1.020844, 2e-6)
atteso("fattore in campo elastico", My / M, 0.979582, 2e-6)
print(f"   MRd = {MRd:.1f} daN·cm, My = {My:.1f} daN·cm")
print(f"   M = sqrt(MRd·My) = {M:.1f}: factor off {MRd / M:.6f}, on {My / M:.6f}")
for N in (1.0e5, 3.0e5):
    MyN = atteso("My con N", m_snervamento(b, h, bars, N), [6181905.3, 5614979.7], 5.0)
    print(f"   first yield at N = {N:.0f} daN: My = {MyN:.1f} daN·cm")


print("2. plinth sections, c = 6 cm, Md = 4e6 daN·cm")
Md = 4e6
for B, H in ((100.0, 40.0), (200.0, 60.0)):
    c = 6.0
    d = H - c
    As0 = max(Md / (0.89 * fyd * d), 2.0, 0.001 * H * B)
    comp = lambda a: max(a / 2, 0.001 * H * B)
    mu = lambda a: m_ultimo(B, H, [(comp(a), c), (a, d)])
    # the estimate's own equilibrium, and the bars grown until it carries Md
    MRd0 = mu(As0)
    As = As0 if MRd0 >= Md else bisect(lambda a: mu(a) - Md, As0, 0.04 * H * B)
    MRdU = mu(As)
    my = lambda a: m_snervamento(B, H, [(comp(a), c), (a, d)])
    My0 = my(As)
    AsE = As
    if My0 < Md:
        AsE = bisect(lambda a: my(a) - Md, As, 0.04 * H * B)
    MyE = my(AsE)
    MRdE = min(mu(AsE), MyE)
    atteso("As stima", As0, [33.7813, 21.2697], 1e-4)
    atteso("MRd della stima", MRd0, [3941513.6, None], 1.0)
    atteso("As ultimo", As, [34.3235, 21.2697], 1e-3)
    atteso("MRd ultimo", MRdU, [4000000.0, 4429653.3], 50.0)
    atteso("As elastico", AsE, [35.6461, 21.2697], 1e-3)
    atteso("MRd elastico", MRdE, [4000000.0, 4157811.3], 50.0)
    print(f"   {B:.0f} x {H:.0f}: estimate As {As0:.4f} cm² carries {MRd0:.1f}; "
          f"ultimate As {As:.4f} cm², MRd {MRdU:.1f} (factor {MRdU / Md:.5f}); "
          f"My of those bars {My0:.1f}")
    print(f"            elastic As {AsE:.4f} cm², My {MyE:.1f}, reported MRd {MRdE:.1f} (factor {MRdE / Md:.5f})")
