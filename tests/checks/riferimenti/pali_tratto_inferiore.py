#!/usr/bin/env python3
"""A bored pile whose bars are not uniform along it: the lower stretch, by hand.

The pile: D 60, L 1200 under a single-pile cap 100 x 100 x 100 cm (its weight
2500 daN, 2500 daN/m3), N 100000 daN, My 25000 daN m and Tx 2000 daN at the
top of the cap; C25/30 (fcd = 0.85 fck / 1.5), B450C (fyd = fyk / 1.15), spiral
8 mm, cover 5 cm, Kh 2 daN/cm3, Ecls 300000 daN/cm2; sections every L/5 =
240 cm from the head.

1. Head actions: H = Tx, M0 = 100 My + Tx Hcap (the shear over the cap's
   height); N(z) = N + W + pi D^2/4 z 0.0025 (the shaft's weight above z).
2. Moments along the free-head pile (Hetenyi 1946, semi-infinite beam on
   Winkler springs): lambda = (4 E J / (Kh D))^(1/4),
   M(z) = H lambda e^-b sin b + M0 e^-b (cos b + sin b), b = z / lambda.
   Between the sampled sections the largest moment of the shape is bounded by
   M0 + 0.322 H lambda (e^(-pi/4) sin(pi/4) H lambda, the free-head peak of the
   shear's part); the design carries that bound at the most stressed sampled
   section (the head here).
3. Resistance: the circular section of pali_sezione.py (NTC 2018
   par. 4.1.2.3.4.1, EN 1992-1-1 3.1.7 and 6.1; bars at 0.8 + 5 + fi/20 cm
   from the face).
4. Bars: at least 6 bars in a circular section, at most 30 cm apart (NTC 2018
   par. 4.1.6.1.2; one every 25 cm of the perimeter is laid:
   trunc(pi D / 25) + 1); the least ratio of a pile's longitudinal bars (NTC
   2018 par. 7.2.5): 1 % in the upper stretch, 0.3 % in the lower one, with
   the same bar diameter.
5. The lower stretch: the most stressed section of the trial design (the
   whole pile with the upper ratio) among sections 1..5; the upper stretch's
   rows end one section below it, u = s + 1; the lower stretch starts at
   section u + 1, its length L - u trunc(L / 5). Its least bars and its
   bending check at its top section (NTC 2018 par. 4.1.2.3.4.2: MRd >= MEd).
"""
import contextlib as _ctx
import io as _io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_plinti_pali.cpp",)

with _ctx.redirect_stdout(_io.StringIO()):
    import pali_sezione as _ps  # noqa: E402

D, L, ns = 60.0, 1200.0, 5
E, Kh = 300000.0, 2.0
N0, My, Tx, Hcap = 100000.0, 25000.0, 2000.0, 100.0
W = 100 * 100 * 100 * 0.0025
H = Tx
M0 = 100 * My + Tx * Hcap
J = math.pi * D ** 4 / 64
lam = (4 * E * J / (Kh * D)) ** 0.25
passo = math.trunc(L / ns)
z = [k * passo for k in range(ns + 1)]


def M(zz):
    b = zz / lam
    return H * lam * math.exp(-b) * math.sin(b) + M0 * math.exp(-b) * (math.cos(b) + math.sin(b))


def N(zz):
    return N0 + W + math.pi * D * D / 4 * zz * 0.0025


Ms = [M(x) for x in z]
kmax = max(range(ns), key=lambda k: (abs(Ms[k]), -k))
Ms[kmax] = math.copysign(max(abs(M0 + 0.322 * H * lam), abs(Ms[kmax])), Ms[kmax])
print(f"lambda {lam:.6f} cm, M0 {M0:.1f} daN cm")
for k in range(ns + 1):
    print(f"z {z[k]:6.0f}  N {N(z[k]):10.2f}  M {Ms[k]:12.2f}")
atteso("head M", Ms[0], 2881877.76, 5.0)
atteso("M(480)", Ms[2], 528343.0, 5.0)


def barre(n, fi):
    e = 0.8 + 5 + fi / 20
    _ps.Ab = math.pi * (fi / 20) ** 2
    _ps.bars = [((_ps.R - e) * math.cos(math.pi / 2 + 2 * math.pi * i / n),
                 (_ps.R - e) * math.sin(math.pi / 2 + 2 * math.pi * i / n)) for i in range(n)]
    _ps.ybar = min(b[1] for b in _ps.bars)


Ac = math.pi * D * D / 4
fi = 16
Ab = math.pi * (fi / 20) ** 2
nPer = max(6, math.trunc(math.pi * D / 25) + 1)
nSup = max(nPer, math.ceil(0.01 * Ac / Ab))
nInf = max(nPer, math.ceil(0.003 * Ac / Ab))
print(f"bars: upper {nSup} of {fi} ({nSup * Ab:.3f} cm2 >= {0.01 * Ac:.3f}), "
      f"lower {nInf} of {fi} ({nInf * Ab:.3f} cm2 >= {0.003 * Ac:.3f})")
atteso("upper bars", nSup, 15, 0)
atteso("lower bars", nInf, 8, 0)

barre(nSup, fi)
cs = [(_ps.mrd(N(z[k])) / abs(Ms[k])) for k in range(ns + 1)]
for k in range(ns + 1):
    print(f"trial: z {z[k]:6.0f}  MRd {_ps.mrd(N(z[k])):12.2f}  cs {cs[k]:.6f}")
MRd0 = _ps.mrd(N(z[0]))
atteso("head MRd", MRd0, 3683697.61, 8.0)
atteso("head cs", MRd0 / Ms[0], 1.278228, 1e-4)
# The most stressed section among 1..ns (from 1), the first of equal ones.
s = min(range(1, ns + 1), key=lambda k: (cs[k - 1], k))
u = s + 1 if s + 1 != ns else ns + 2
Linf = math.trunc(L - u * passo)
print(f"most stressed section {s} (z {z[s - 1]:.0f}); upper rows 1..{u}; lower stretch from z {u * passo:.0f}, "
      f"length {Linf}")
atteso("LunghPaloINF", Linf, 720, 0)
atteso("top of the lower stretch", u * passo, 480, 0)

barre(nInf, fi)
MRdInf = _ps.mrd(N(u * passo))
print(f"lower stretch top: N {N(u * passo):.2f}  M {Ms[u]:.2f}  MRd {MRdInf:.2f}  cs {MRdInf / Ms[u]:.6f}")
atteso("N(480)", N(u * passo), 105892.92, 0.01)
atteso("lower MRd", MRdInf, 2892752.46, 8.0)
atteso("lower cs", MRdInf / Ms[u], 5.475141, 1e-4)
assert MRdInf / Ms[u] > 1

# 6. A pulled pile: the cap pulled up by 66000 daN (its weight 2500 daN down),
#    Tx 2000 daN, no moment (M0 = Tx Hcap); the rare set equal to the ultimate
#    one, its steel limit 0.8 fyk (NTC 2018 par. 4.1.2.2.5.2). The whole section
#    is in tension (e = M/N well inside the bars' circle), so the bars carry it
#    alone: sigma = |N|/As + M x / (sum Ab x^2), sum Ab x^2 = As r^2 / 2 for
#    n >= 3 bars evenly on the circle r, x the bar's lever in the bending plane.
print("== pulled pile")
N0, My = -66000.0, 0.0
M0 = 100 * My + Tx * Hcap
Ms = [M(x) for x in z]
kmax = max(range(ns), key=lambda k: (abs(Ms[k]), -k))
Ms[kmax] = math.copysign(max(abs(M0 + 0.322 * H * lam), abs(Ms[kmax])), Ms[kmax])
rb = _ps.R - (0.8 + 5 + fi / 20)


def sigma_s(n, k):
    As = n * Ab
    xmax = max(abs(rb * math.cos(math.pi / 2 + 2 * math.pi * i / n)) for i in range(n))
    return abs(N(z[k])) / As + abs(Ms[k]) * xmax / (As * rb * rb / 2)


barre(nSup, fi)
cs = []
for k in range(ns + 1):
    _ps_N = N(z[k])
    m = _ps.mrd(_ps_N)
    cs.append(m / abs(Ms[k]))
s = min(range(1, ns + 1), key=lambda k: (cs[k - 1], k))
u = s + 1 if s + 1 != ns else ns + 2
print(f"most stressed section {s} (z {z[s - 1]:.0f}, M {Ms[s - 1]:.1f}); lower stretch from z {u * passo:.0f}, "
      f"length {math.trunc(L - u * passo)}")
atteso("first section of the lower stretch", u, 3, 0)
atteso("its length", math.trunc(L - u * passo), 480, 0)
sup = max(sigma_s(nSup, k) for k in range(ns + 1))
inf = [sigma_s(nInf, k) for k in range(u, ns + 1)]
print(f"uniform 15 of 16: largest steel stress {sup:.2f}; lower 8 of 16: {[round(v, 2) for v in inf]}")
print(f"at z {z[u]:.0f}: N {N(z[u]):.2f} daN, M {Ms[u]:.2f} daN cm")
atteso("uniform sigma_s", sup, 3125.53, 0.05)
atteso("lower sigma_s at 720", inf[0], 3739.72, 0.05)
atteso("lower limit 0.8 fyk", 0.8 * 4500, 3600, 0)
assert max(inf) == inf[0] and inf[0] > 0.8 * 4500 > sup
#    The lower stretch's bars come from its ultimate bending; failing its rare
#    steel limit it takes one more bar of 16 at a time, never more than the
#    upper stretch's 15, until its stresses hold.


def alzato(lim):
    n = nInf
    while max(sigma_s(n, k) for k in range(u, ns + 1)) > lim and n < nSup:
        n += 1
    return n


n9 = alzato(0.8 * 4500)
s9 = [sigma_s(n9, k) for k in range(u, ns + 1)]
print(f"raised: {n9} of 16, largest steel stress {max(s9):.2f} at z {z[u]:.0f}")
atteso("raised lower bars", n9, 9, 0)
atteso("lower 9 of 16 sigma_s at 720", s9[0], 3322.74, 0.05)
print(f"its factor {0.8 * 4500 / s9[0]:.6f}")
assert max(s9) == s9[0]
#    fyk 2400 (limit 1920): every design is raised where its own sections
#    break the limit, one bar of 16 at a time while they fit on the circle
#    (the chord 2 (R - e) sin(pi / n) above max(2 fi, fi + 2 cm) = 3.6 cm)
#    within the 4 % ratio: the trial design of the whole pile, whose most
#    stressed section by its ultimate bending still gives the stretches;
#    the upper stretch over its sections down to the lower one's top (720
#    cm); the lower one from 8 bars, at most the upper count.
lim = 0.8 * 2400


def n_per(ks):
    n = nSup
    while max(sigma_s(n, k) for k in ks) > lim:
        n += 1
        assert 2 * rb * math.sin(math.pi / n) > 3.6 and n * Ab <= 0.04 * Ac
    return n


nTrial = n_per(range(ns + 1))
barre(nTrial, fi)
csT = [_ps.mrd(N(z[k])) / abs(Ms[k]) for k in range(ns + 1)]
sT = min(range(1, ns + 1), key=lambda k: (csT[k - 1], k))
uT = sT + 1 if sT + 1 != ns else ns + 2
nUp = n_per(range(u + 1))
nLow = alzato(lim)
while max(sigma_s(nLow, k) for k in range(u, ns + 1)) > lim and nLow < nUp:
    nLow += 1
sUp = max(sigma_s(nUp, k) for k in range(u + 1))
sLow = [sigma_s(nLow, k) for k in range(u, ns + 1)]
print(f"fyk 2400: trial {nTrial} of 16, first lower section {uT}; upper {nUp} of 16 "
      f"(largest steel stress {sUp:.2f}); lower {nLow} of 16, {[round(v, 2) for v in sLow]}")
atteso("fyk 2400 first lower section", uT, 3, 0)
atteso("fyk 2400 upper bars", nUp, 25, 0)
atteso("fyk 2400 lower bars", nLow, 16, 0)
atteso("lower 16 of 16 sigma_s at 720", sLow[0], 1869.86, 0.05)
assert max(sLow) == sLow[0] <= lim and sigma_s(nLow - 1, u) > lim
#    The raised lower stretch's bending at its top (720 cm) on its own bars.
mrdInf = []
for nb_ in (n9, nLow):
    barre(nb_, fi)
    mrdInf.append(_ps.mrd(N(z[u])))
    print(f"{nb_} of 16 at 720: N {N(z[u]):.2f} MRd {mrdInf[-1]:.2f}")
    atteso("MRd 720", mrdInf[-1], [332059.20, 1559242.84], 8.0)

# 7. The same free-head pile under the allowable-stress method (D.M.
#    14/02/1992 par. 3.1.3 - 3.1.4, D.M. 09/01/1996): Rck 300 gives sigma_c
#    97.5 daN/cm2 (60 + (Rck - 150)/4), 70 % of it in centred compression,
#    FeB44k sigma_s 2550 daN/cm2, n = 15, the cracked section (no tension in
#    the concrete; the strips of pali_sezione.py, the neutral axis on
#    B1 - e A1 = 0; a section wholly in tension by the bars alone, as in 6).
#    The stretches are found on the design's strengths as above; then each
#    stretch's sections are checked with its own bars, the upper ones before
#    the lower stretch's first section, the lower ones from it to the tip.
#    A lower stretch that does not hold its allowed stresses takes one more
#    bar of the same diameter at a time (at most the upper stretch's).
#    a) N 100000 daN, My 8000 daN m: both stretches pass with 15 and 8 of 16.
#    b) the cap pulled up by 48000 daN, no moment: the uniform 15 of 16 pass
#       (2528.70 at 240 cm governs), 8 of 16 from 720 cm down do not (2620.67 > 2550 at 720 cm),
#       9 of 16 do.
print("== allowable stresses")
sig_c_amm, sig_s_amm = 60 + (300 - 150) / 4, 2550.0
atteso("sigma_c allowed", sig_c_amm, 97.5, 0)


def tens_amm(n, NN, MM):
    barre(n, fi)
    if NN < 0:
        s_ = sigma_s(n, None, NN, MM)
        return 0.0, s_, sig_s_amm / s_
    if abs(MM) < 1:
        A24 = 0.5 * 24 * _ps.R ** 2 * math.sin(2 * math.pi / 24)
        sc_ = NN / (A24 + 15 * n * Ab)
        return sc_, 0.0, 0.7 * sig_c_amm / sc_
    ecc = abs(MM) / NN
    f = lambda yn: (lambda a: a[1] - ecc * a[0])(_ps.integrali(yn))  # noqa: E731
    lo, hi = _ps.ybot - 1.0e6, _ps.ytop - 1e-9
    flo = f(lo)
    assert flo * f(hi) < 0
    for _ in range(90):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if fm * flo <= 0:
            hi = mid
        else:
            lo, flo = mid, fm
    yn = 0.5 * (lo + hi)
    A1, _B1 = _ps.integrali(yn)
    k = NN / A1
    sc_ = k * (_ps.ytop - yn)
    ss_ = 15 * k * (yn - min(b[1] for b in _ps.bars))
    return sc_, ss_, min(sig_c_amm / sc_, sig_s_amm / ss_ if ss_ > 0 else 1000.0)


def sigma_s(n, _k, NN, MM):
    As = n * Ab
    xmax = max(abs(rb * math.cos(math.pi / 2 + 2 * math.pi * i / n)) for i in range(n))
    # Wholly in tension: the eccentricity inside the bars' core.
    assert abs(MM) / abs(NN) < rb / 2
    return abs(NN) / As + abs(MM) * xmax / (As * rb * rb / 2)


def caso(N0_, My_):
    global N0, My, M0
    N0, My = N0_, My_
    M0 = 100 * My + Tx * Hcap
    Ms = [M(x) for x in z]
    kmax = max(range(ns), key=lambda k: (abs(Ms[k]), -k))
    Ms[kmax] = math.copysign(max(abs(M0 + 0.322 * H * lam), abs(Ms[kmax])), Ms[kmax])
    barre(nSup, fi)
    cs = [_ps.mrd(N(z[k])) / abs(Ms[k]) for k in range(ns + 1)]
    s = min(range(1, ns + 1), key=lambda k: (cs[k - 1], k))
    u = s + 1 if s + 1 != ns else ns + 2
    gov = lambda n, r: min((tens_amm(n, N(z[k]), Ms[k]) + (k,) for k in r), key=lambda t: t[2])  # noqa: E731
    nS = nSup
    sup = gov(nS, range(u))
    # The upper stretch raised likewise, one bar of 16 at a time while they
    # fit on the circle (the chord 2 (R - e) sin(pi / n) above the least
    # clear spacing of 16 mm bars, max(2 fi, fi + 2 cm) = 3.6 cm) and the
    # ratio stays within 4 %.
    while sup[2] < 1:
        nS += 1
        assert 2 * rb * math.sin(math.pi / nS) > 3.6 and nS * Ab <= 0.04 * Ac
        sup = gov(nS, range(u))
    n = nInf
    inf = gov(n, range(u, ns + 1))
    prove = [(n, inf[2])]
    while inf[2] < 1 and n < nS:
        n += 1
        inf = gov(n, range(u, ns + 1))
        prove.append((n, inf[2]))
    uni = gov(nSup, range(ns + 1))
    print(f"N {N0_:.0f} My {My_:.0f}: lower stretch from z {u * passo}, length {math.trunc(L - u * passo)}")
    for nome, t, nb in (("upper", sup, nS), ("lower", inf, n), ("uniform", uni, nSup)):
        k = t[3]
        print(f"  {nome}: {nb} of {fi}, z {z[k]} N {N(z[k]):.2f} M {Ms[k]:.2f} sigma_c {t[0]:.4f} "
              f"sigma_s {t[1]:.4f} S {t[2]:.6f}")
    print("  lower bars tried:", [(a, round(b, 6)) for a, b in prove])
    return u, sup, inf, n, uni, Ms, nS


u, sup, inf, nb, uni, Ms, _nS = caso(100000.0, 8000.0)
atteso("a) first lower section", u, 2, 0)
atteso("a) upper z", z[sup[3]], 0, 0)
atteso("a) upper sigma_c", sup[0], 81.2818, 5e-4)
atteso("a) upper S", sup[2], 1.199530, 5e-6)
atteso("a) upper sigma_s", sup[1], 121.08, 0.005)
atteso("a) lower bars", nb, 8, 0)
atteso("a) lower z", z[inf[3]], 480, 0)
atteso("a) lower N", N(z[inf[3]]), 105892.92, 0.005)
assert abs(Ms[inf[3]] - 260139.26) < 0.005
atteso("a) lower sigma_c", inf[0], 46.2190, 5e-4)
atteso("a) lower S", inf[2], 2.109523, 5e-6)

u, sup, inf, nb, uni, Ms, _nS = caso(-48000.0, 0.0)
atteso("b) first lower section", u, 3, 0)
atteso("b) uniform sigma_s", uni[1], 2528.70, 0.05)
atteso("b) upper sigma_s", sup[1], 2528.70, 0.05)
atteso("b) lower bars", nb, 9, 0)
atteso("b) lower z", z[inf[3]], 720, 0)
atteso("b) lower sigma_s", inf[1], 2328.02, 0.05)
atteso("b) lower S", inf[2], 1.095353, 5e-6)
barre(nInf, fi)
s8 = sigma_s(nInf, None, N(720), Ms[3])
print(f"b) 8 of 16 at 720: sigma_s {s8:.4f}")
assert abs(s8 - 2620.67) < 0.05
assert s8 > sig_s_amm > inf[1]
#    c) pulled up by 50000 daN: the upper 15 of 16 break sigma_s at 240 cm
#       (2595.02), 16 of 16 hold; the lower stretch's 8 of 16 do not, 9 do.
u, sup, inf, nb, uni, Ms, nS = caso(-50000.0, 0.0)
atteso("c) first lower section", u, 3, 0)
assert abs(uni[1] - 2595.02) < 0.05 and uni[1] > sig_s_amm
atteso("c) upper bars", nS, 16, 0)
atteso("c) upper z", z[sup[3]], 240, 0)
atteso("c) upper sigma_s", sup[1], 2438.39, 0.05)
atteso("c) upper S", sup[2], 1.045774, 5e-6)
atteso("c) lower bars", nb, 9, 0)
atteso("c) lower sigma_s", inf[1], 2438.54, 0.05)
#    With uniform bars the whole pile is raised to 16 of 16, 240 cm governing.
uni16 = min((tens_amm(16, N(z[k]), Ms[k]) + (k,) for k in range(ns + 1)), key=lambda t: t[2])
print(f"c) uniform 16 of 16: z {z[uni16[3]]} sigma_s {uni16[1]:.4f} S {uni16[2]:.6f}")
atteso("c) uniform 16 z", z[uni16[3]], 240, 0)
atteso("c) uniform 16 sigma_s", uni16[1], 2438.39, 0.05)
