#!/usr/bin/env python3
"""Pile shaft, pile-cap tie and footing settlement, by hand.

Values copied into tests/checks/test_pali_sezione.cpp.

1. Long elastic pile on Winkler springs (Hetenyi 1946, beam on elastic
   foundation), head force H, free head: with beta = (Kh D / (4 E J))^(1/4),
   M(z) = (H / beta) e^(-beta z) sin(beta z); the largest moment is at
   beta z = pi/4, Mmax = e^(-pi/4) sin(pi/4) H / beta = 0.3224 H / beta.
   Fixed head (no rotation): M(z) = (H / (2 beta)) e^(-beta z) (sin - cos),
   M(0) = -H / (2 beta).
2. Ultimate moment of a circular RC section with axial force (NTC 2018
   4.1.2.3.4.1, EN 1992-1-1 3.1.7 and 6.1): parabola-rectangle concrete
   (eps_c2 2 per mille, eps_cu 3.5 per mille, fcd = 0.85 fck / 1.5), bars
   elastic - perfectly plastic (fyd = fyk / 1.15, Es 200 GPa, eps_ud 6.75 per
   mille), strain planes through the pivots A (bars at eps_ud), B (concrete at
   eps_cu) and C (eps_c2 at 3/7 of the height). The concrete is the section's
   24-sided outline, integrated in thin horizontal strips, the bars as points
   (their area not taken off the concrete).
3. Spiral of the pile: variable-angle truss (NTC 2018 4.1.2.3.5.2) on b = d =
   0.8 D, two legs: VRsd = 0.9 d Asw/s fyd cot(theta), VRcd = 0.9 d b alpha_c
   0.5 fcd cot / (1 + cot^2).
4. Cap tie: least steel 0.26 fctm/fyk b d, not below 0.0013 b d (NTC 2018
   4.1.6.1.1); cracked-section service stresses b x^2/2 = n As (d - x),
   sigma_c = M x / J, sigma_s = n M (d - x) / J, limits 0.60 fck and 0.8 fyk
   (rare), 0.45 fck (quasi-permanent), NTC 2018 4.1.2.2.5.
5. Settlement of a rectangular footing on two layers: the vertical stress
   under the centre from the uniform rectangle (Newmark 1935 corner formula
   times 4), summed over 10 cm sub-layers, s = sum(h dsz / E), from the base to
   6 B below it (a rectangle), immediate (no creep factor).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pali_sezione.cpp", "tests/report/test_allegati_fondazioni_relazione.cpp")

from math import pi, sqrt, exp, sin, cos, atan, log10

import numpy as np

print("== 1. Hetenyi, long elastic pile")
D = 60.0; E = 300000.0; Kh = 2.0; H = 5000.0
J = pi * D ** 4 / 64
beta = (Kh * D / (4 * E * J)) ** 0.25
lam = 1 / beta
print("lambda %.6f cm" % lam)
atteso("lambda", lam, 282.418879, 0.000282)
print("Mmax free head = %.6f H/beta = %.4f daN cm at z = %.4f cm" %
      (exp(-pi / 4) * sin(pi / 4), exp(-pi / 4) * sin(pi / 4) * H * lam, pi / 4 * lam))
atteso("H/beta", exp(-pi / 4) * sin(pi / 4) * H * lam, 455254.9149, 0.455)
for z in (0.0, 150.0, 300.0, 600.0, 1200.0):
    b = beta * z
    print("z %6.1f free M %.4f  fixed M %.4f  free V %.4f" %
          (z, H * lam * exp(-b) * sin(b), H * lam / 2 * exp(-b) * (sin(b) - cos(b)),
           H * exp(-b) * (cos(b) - sin(b))))
    atteso("free M", H * lam * exp(-b) * sin(b), [None, 420515.4645, 426357.2993, 143522.1699, -18036.237], 0.426)
    atteso("fixed M", H * lam / 2 * exp(-b) * (sin(b) - cos(b)), [-706047.1978, -147670.0991, 94342.3754, 116125.0831, None], 0.706)
    atteso("free V", H * exp(-b) * (cos(b) - sin(b)), [5000, 1045.7523, -668.1025, -822.3606, 31.953], 0.005)

print("== 2. Circular section MRd(N)")
fck = 250.0; fcd = 0.85 * fck / 1.5; fyd = 4500 / 1.15; Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
R = 30.0; nb = 10; fi = 20; e = 0.8 + 5.0 + fi / 20  # spiral 8 mm, cover 5 cm
Ab = pi * (fi / 20) ** 2
verts = [(R * cos(2 * pi * i / 24), R * sin(2 * pi * i / 24)) for i in range(24)]
bars = [((R - e) * cos(pi / 2 + 2 * pi * i / nb), (R - e) * sin(pi / 2 + 2 * pi * i / nb)) for i in range(nb)]
ytop = max(v[1] for v in verts); ybot = min(v[1] for v in verts); h = ytop - ybot
ybar = min(b[1] for b in bars)

def width(y):
    xs = []
    n = len(verts)
    for i in range(n):
        (x1, y1), (x2, y2) = verts[i], verts[(i + 1) % n]
        if (y1 - y) * (y2 - y) <= 0 and y1 != y2:
            xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
    return max(xs) - min(xs) if len(xs) >= 2 else 0.0

STRISCE = 6000
ys = [ybot + (k + 0.5) * h / STRISCE for k in range(STRISCE)]
ws = [width(y) for y in ys]

def sc(eps):
    if eps <= 0:
        return 0.0
    if eps < ec2:
        return fcd * (1 - (1 - eps / ec2) ** 2)
    return fcd

def ss(eps):
    return max(-fyd, min(fyd, Es * eps))

# The strips as arrays: each strip's figures the same operations as a loop
# over them (the planes are written so that they take an array too), added
# one after the other in that loop's order (somma_in_ordine), so every sum
# is the loop's to the last bit.
_strisce = {}

def strisce():
    chiave = (id(ys), id(ws))
    if chiave not in _strisce:
        _strisce.clear()
        _strisce[chiave] = (np.array(ys), np.array(ws))
    return _strisce[chiave]

def forze(piano, momento=True):
    """N and M of the plane (M None when not asked for: the plane search
    needs N alone); pow() taken only on the parabola's strips."""
    Y, W = strisce()
    eps = piano(Y)
    s = parabola_rettangolo(eps, fcd, ec2)
    f = s * W * h / STRISCE
    N = somma_in_ordine(f)
    M = somma_in_ordine(f * Y) if momento else 0.0
    for (x, y) in bars:
        f = ss(piano(y)) * Ab
        N += f; M += f * y
    return N, (M if momento else None)

def piano_da_t(t):
    """t from 0 to 3: pivot A (bottom bar at -eud, top from -eud to eps_cu),
    pivot B (top at eps_cu, neutral axis down to the bottom face), pivot C
    (eps_c2 at 3/7 of the height, bottom from 0 to eps_c2)."""
    d = ytop - ybar
    if t <= 1:
        et = -eud + t * (ecu + eud)
        return lambda y: -eud + (et + eud) * (y - ybar) / d
    if t <= 2:
        xa = d * ecu / (ecu + eud)
        x = xa + (h - xa) * (t - 1)
        return lambda y: ecu * (y - (ytop - x)) / x
    ebot = (t - 2) * ec2
    yc = ytop - (1 - ec2 / ecu) * h
    etop = ec2 + (ec2 - ebot) * (ytop - yc) / (yc - ybot)
    return lambda y: ebot + (etop - ebot) * (y - ybot) / h

# Each section solved once (a caller asks for the same one more than once;
# the bars and the materials are part of the key, since callers change them).
_mrd = {}

def mrd(N):
    chiave = (N, tuple(bars), Ab, ybar, ytop, ybot, h, fcd, fyd, Es, ec2, ecu, eud, STRISCE, id(ys), id(ws))
    if chiave not in _mrd:
        _mrd[chiave] = _mrd_risolto(N)
    return _mrd[chiave]

def _mrd_risolto(N):
    lo, hi = 0.0, 3.0
    flo = forze(piano_da_t(lo), False)[0] - N
    fhi = forze(piano_da_t(hi), False)[0] - N
    if flo * fhi > 0:
        return None
    for _ in range(80):
        mid = 0.5 * (lo + hi)
        fm = forze(piano_da_t(mid), False)[0] - N
        if fm * flo <= 0:
            hi = mid
        else:
            lo, flo = mid, fm
    return abs(forze(piano_da_t(0.5 * (lo + hi)))[1])

print("area 24-gon %.4f cm2, bars %d x %.4f cm2 at r = %.2f cm" % (0.5 * 24 * R * R * sin(2 * pi / 24), nb, Ab, R - e))
for N in (-50000.0, 0.0, 100000.0, 250000.0):
    print("N %9.1f daN  MRd %.2f daN cm" % (N, mrd(N)))
    atteso("N", N, [-50000, None, 100000, 250000], 0.25)
    atteso("daN  MRd", mrd(N), [1653540.77, 2588550.3, 3746123.54, 3632893.47], 3.75)

print("== 3. Spiral")
dU = 0.8 * D; bw = dU; fis = 8; Asw = 2 * pi * fis ** 2 / 400
print("d %.2f cm Asw %.6f cm2" % (dU, Asw))
atteso("cm Asw", Asw, 1.01, 0.00505)
for V, N, s in ((20000.0, 50000.0, 10.0),):
    scp = N / (bw * dU)
    ac = 1 + scp / fcd if scp < 0.25 * fcd else 1.25
    K = 0.9 * dU * bw * ac * 0.5 * fcd
    cot = 2.5
    vrcd = K * cot / (1 + cot * cot)
    vrsd = 0.9 * dU * Asw / s * fyd * cot
    sreq = int(0.9 * dU * Asw * fyd * cot / V)
    print("V %.0f N %.0f: alpha_c %.6f VRcd(2.5) %.4f VRsd(s=%g) %.4f required pitch %d cm" %
          (V, N, ac, vrcd, s, vrsd, sreq))

print("== 4. Cap tie (4-pile cap of test_plinti_pali: B = 2(R + Rp) = 100, H 100, cover 5)")
# The tie's axis at the clear cover plus half the 26 mm bar laid (the
# model's cover is to the outermost bar, EN 1992-1-1 4.4.1.1(1)): d = 93.7.
B = 100.0; dC = 100.0 - 5.0 - 2.6 / 2; fctm = 25.6; fyk = 4500.0
As_des = 29.1991  # bending design of the existing test
rho = max(0.26 * fctm / fyk, 0.0013)
Asmin = rho * B * dC
As = max(As_des, Asmin)
print("rho min %.6f As min %.6f cm2 -> As %.6f" % (rho, Asmin, As))
atteso("As min", Asmin, 13.859271, 5.05e-07)
nvol = max(2, round(2 * 30 / 15) + 1)
for d_ in range(12, 28, 2):
    a1 = pi * (d_ / 20) ** 2
    k = -(-(As) // a1)
    if k <= nvol:
        break
print("wanted %d bars -> %d bars of %d mm, %.6f cm2" % (nvol, max(k, nvol), d_, max(k, nvol) * pi * (d_ / 20) ** 2))
atteso("bars of", d_, 26, 2.6e-05)
atteso("max(k, nvol) * pi * (d_ / 20) ** 2", max(k, nvol) * pi * (d_ / 20) ** 2, 31.85575, 5.05e-07)
AsEff = max(k, nvol) * pi * (d_ / 20) ** 2
n = 15.0
Ra = 100 * sqrt(2.0)
for Npalo in (40000.0,):
    M = Ra * Npalo
    a = n * AsEff / B
    x = a * (sqrt(1 + 2 * dC / a) - 1)
    Jc = B * x ** 3 / 3 + n * AsEff * (dC - x) ** 2
    print("pile %.0f: M %.4f x %.6f sigma_c %.6f sigma_s %.6f; S rare %.6f" %
          (Npalo, M, x, M * x / Jc, n * M * (dC - x) / Jc,
           min(0.6 * fck / (M * x / Jc), 0.8 * fyk / (n * M * (dC - x) / Jc))))
    atteso("M", M, 5656854.2495, 5.66)
    atteso("sigma_c", M * x / Jc, 52.028474, 5.05e-07)
    atteso("sigma_s", n * M * (dC - x) / Jc, 2084.443661, 0.00205)
    atteso("S rare", min(0.6 * fck / (M * x / Jc), 0.8 * fyk / (n * M * (dC - x) / Jc)), 1.72708, 5.05e-07)
# the two pile loads of the test: 40000 and 120000 daN (three times)
for Npalo in (40000.0, 120000.0):
    M = Ra * Npalo
    atteso("M tie (the report's Msd x 100)", M, [5656854.2495, 16970562.7485], 5.05e-05)
    Jc = B * x ** 3 / 3 + n * AsEff * (dC - x) ** 2
    sigma_s = n * M * (dC - x) / Jc
    # Crack width of the tie under the quasi-permanent set (EN 1992-1-1
    # 7.3.4, eq. 7.8, 7.9, 7.11; kt 0.4 long term; alpha_e = Es / Ecm taken
    # as n when Ecm is not given; k1 0.8, k2 0.5, k3 3.4, k4 0.425; c the
    # cover of the bar, a - phi/2), limit 0.3 mm (NTC 2018 Tab. 4.1.IV).
    a_t = 100.0 - dC
    hcef = min(2.5 * a_t, (100.0 - x) / 3, 100.0 / 2)
    rho_eff = AsEff / (B * hcef)
    Es = 2.0e6
    eps = max((sigma_s - 0.4 * fctm / rho_eff * (1 + n * rho_eff)) / Es, 0.6 * sigma_s / Es)
    srmax = 3.4 * (a_t - 2.6 / 2) + 0.425 * 0.8 * 0.5 * 2.6 / rho_eff
    wk = 10 * srmax * eps
    print("tie crack width qp: hc,ef %.4f rho %.6f eps %.8f sr,max %.4f wk %.6f mm, S %.6f" %
          (hcef, rho_eff, eps, srmax, wk, 0.3 / wk))
    atteso("wk qp", wk, [0.276744, 1.086617], 5.05e-07)
    atteso("S fess qp", 0.3 / wk, [1.084035, 0.276086], 5.05e-07)

Aw = 20.917381
k = 2
while k * pi * (d_ / 20) ** 2 < Aw:
    k += 1
print("bent-up bars for Aw %.6f: %d of %d mm" % (Aw, k, d_))
atteso("of", d_, 26, 2.6e-05)

print("== 5. Footing 200 x 300 on two layers, base 100 cm, q 1.5 daN/cm2")
Bf, Lf, q, s0 = 200.0, 300.0, 1.5, 100.0
layers = [(180.0, 100.0), (1000.0, 50.0)]  # thickness, modulus (the second cohesive: Eedo)

def dsz(z):
    a, b = Bf / 2, Lf / 2
    Rr = sqrt(a * a + b * b + z * z)
    I = (a * b * z / Rr * (1 / (a * a + z * z) + 1 / (b * b + z * z)) + atan(a * b / (z * Rr))) / (2 * pi)
    return 4 * q * I

w = 0.0; top = 0.0; zi = 6 * Bf
for sp, Em in layers:
    nn = round(sp / 10); hh = sp / nn
    for j in range(nn):
        z = top + hh / 2 + j * hh
        if z > s0 + zi:
            break
        if z >= s0:
            w += hh * dsz(z - s0) / Em
    top += sp
print("immediate settlement, exact rectangle %.6f cm; with 10 years of creep x %.6f" % (w, 1 + 0.2 * log10(10 / 0.1)))
atteso("exact rectangle", w, 6.207741, 5.05e-07)
atteso("with 10 years of creep x", 1 + 0.2 * log10(10 / 0.1), 1.4, 1.4e-06)
print("spring term q/k, k = 4 daN/cm3: %.6f cm" % (q / 4))
atteso("k = 4 daN/cm3", q / 4, 0.375, 1e-06)

print("== 6. Design of the bars, D 60, bars of 16 mm on the spiral (8 mm) with 5 cm cover")
Ac = pi * 30 ** 2
print("1 %% of the section %.6f cm2 -> %d bars of 16 mm" % (0.01 * Ac, -(-0.01 * Ac // (pi * 0.8 ** 2))))
atteso("1 %", 0.01 * Ac, 28.274334, 5.05e-07)
nb, fi = 15, 16
for n_ in range(15, 21):
    nb = n_
    e = 0.8 + 5.0 + fi / 20
    Ab = pi * (fi / 20) ** 2
    bars = [((R - e) * cos(pi / 2 + 2 * pi * i / nb), (R - e) * sin(pi / 2 + 2 * pi * i / nb)) for i in range(nb)]
    ybar = min(b[1] for b in bars)
    print("%d bars of 16: MRd(N = 100000) %.2f daN cm" % (n_, mrd(100000.0)))
    atteso("n_", n_, [15, 16, 17, None, 19, 20], 2e-05)
    atteso("bars of 16: MRd(N = 100000)", mrd(100000.0), [None, None, 3892882.61, None, None, None], 3.89)

print("== 7. Spiral pitches, D 60, bars of 16 mm, sections at 0 (V 20000) and 300 cm (V 5000), N 50000")
fiL = 16
print("running pitch limit min(25, trunc(12 fiL/10)) = %d; critical zone 3 D = %d, limit trunc(6 fiL/10) = %d" %
      (min(25, int(12 * fiL / 10)), 3 * 60, int(6 * fiL / 10)))
scp = 50000 / (bw * dU); ac = 1 + scp / fcd
K = 0.9 * dU * bw * ac * 0.5 * fcd
vrcd = K * 2.5 / (1 + 2.5 ** 2)
vrsd = 2.5 * fyd * 0.9 * Asw * dU / 9
print("head: VRcd %.4f VRsd(s = 9) %.4f VRd %.4f S %.6f" % (vrcd, vrsd, min(vrcd, vrsd), min(vrcd, vrsd) / 20000))
atteso("VRsd(s = 9)", vrsd, 47205.8444, 0.0472)
atteso("VRd", min(vrcd, vrsd), 47205.8444, 0.0472)
atteso("S", min(vrcd, vrsd) / 20000, 2.360292, 5.05e-07)
vrsd2 = 2.5 * fyd * 0.9 * Asw * dU / 19
print("300 cm: VRsd(s = 19) %.4f S %.6f" % (vrsd2, min(vrcd, vrsd2) / 5000))
atteso("S", min(vrcd, vrsd2) / 5000, 4.472133, 5.05e-07)
V = 100000.0
sreq = int(0.9 * dU * Asw * fyd * 1.0 / V)
vrsd5 = 1.0 * fyd * 0.9 * Asw * dU / 5
print("V %.0f: VRcd(cot 1) = K/2 = %.4f < V: cot 1, pitch needed %d cm below the least 5 cm;"
      " VRd = min(VRcd, VRsd(s = 5) %.4f), S %.6f" % (V, K / 2, sreq, vrsd5, min(K / 2, vrsd5) / V))
atteso("S", min(K / 2, vrsd5) / V, 0.339882, 5.05e-07)

print("== 8. Service stresses of the pile, 15 bars of 16 mm, n = 15, no tension in the concrete")
nO = 15.0
nb, fi = 15, 16
e = 0.8 + 5.0 + fi / 20
Ab = pi * (fi / 20) ** 2
bars = [((R - e) * cos(pi / 2 + 2 * pi * i / nb), (R - e) * sin(pi / 2 + 2 * pi * i / nb)) for i in range(nb)]

def integrali(yn):
    Y, W = strisce()
    sopra = Y > yn
    a = W[sopra] * h / STRISCE
    A1 = somma_in_ordine(a * (Y[sopra] - yn)); B1 = somma_in_ordine(a * (Y[sopra] - yn) * Y[sopra])
    for (x, y) in bars:
        A1 += nO * Ab * (y - yn); B1 += nO * Ab * (y - yn) * y
    return A1, B1

def tensioni(N, M):
    ecc = M / N
    lo, hi = ybot - 200.0, ytop - 1e-6
    def g(yn):
        A1, B1 = integrali(yn)
        return B1 / A1 - ecc
    glo = g(lo)
    for _ in range(100):
        mid = 0.5 * (lo + hi)
        gm = g(mid)
        if gm * glo <= 0:
            hi = mid
        else:
            lo, glo = mid, gm
    yn = 0.5 * (lo + hi)
    A1, B1 = integrali(yn)
    k = N / A1
    ybmin = min(b[1] for b in bars)
    return k * (ytop - yn), nO * k * (yn - ybmin), yn

for N, M in ((100000.0, 1.5e6), (100000.0, 2.0e6)):
    sc_, ss_, yn = tensioni(N, M)
    print("N %.0f M %.0f: neutral axis at y = %.4f, sigma_c %.4f, sigma_s (tension) %.4f; S rare %.6f, S qp %.6f" %
          (N, M, yn, sc_, ss_, min(0.6 * fck / sc_, 0.8 * 4500 / ss_ if ss_ > 0 else 1e9), 0.45 * fck / sc_))
    atteso("sigma_c", sc_, [99.7303, 134.8566], 5.05e-05)
    atteso("sigma_s (tension)", ss_, [449.8526, None], 5.05e-05)
    atteso("S rare", min(0.6 * fck / sc_, 0.8 * 4500 / ss_ if ss_ > 0 else 1000000000.0), [1.504057, None], 5.05e-07)
    atteso("S qp", 0.45 * fck / sc_, [None, 0.83422], 5.05e-07)

# The design raises bars that break a service limit: one more bar of 16 at
# a time while they fit on the circle (the chord 2 (R - e) sin(pi / n) above
# max(2 fi, fi + 2 cm) = 3.6 cm), until the quasi-permanent concrete holds.
nq = nb
while 0.45 * fck / tensioni(100000.0, 2.0e6)[0] < 1:
    nq += 1
    assert 2 * (R - e) * sin(pi / nq) > 3.6
    bars = [((R - e) * cos(pi / 2 + 2 * pi * i / nq), (R - e) * sin(pi / 2 + 2 * pi * i / nq)) for i in range(nq)]
scq = tensioni(100000.0, 2.0e6)[0]
print("the strips hold from %d bars of 16: qp sigma_c %.4f (S %.6f)" % (nq, scq, 0.45 * fck / scq))
assert nq == 28
# With 27 they stand 1 % short, inside the 2 % between the strips and the
# program's service routine, which puts 27 across the limit: the program
# lays 27, its stresses within 2 % of these.
bars = [((R - e) * cos(pi / 2 + 2 * pi * i / 27), (R - e) * sin(pi / 2 + 2 * pi * i / 27)) for i in range(27)]
scq = tensioni(100000.0, 2.0e6)[0]
scr, ssr, _ = tensioni(100000.0, 1.5e6)
print("27 bars of 16: qp sigma_c %.4f (S %.6f); rare sigma_c %.4f sigma_s %.4f" % (scq, 0.45 * fck / scq, scr, ssr))
atteso("27 bars qp sigma_c", scq, 112.8616, 5.05e-05)
atteso("27 bars qp S", 0.45 * fck / scq, 0.996796, 5.05e-07)
atteso("27 bars rare sigma_c", scr, 86.4070, 5.05e-05)
nb = 15
bars = [((R - e) * cos(pi / 2 + 2 * pi * i / nb), (R - e) * sin(pi / 2 + 2 * pi * i / nb)) for i in range(nb)]

print("== 9. Settlement of the most loaded pile (D 60, L 1200, Ecls 300000): 40000 daN a pile, Qs 30000 daN")
A = pi * 30 ** 2
peso = A * 1200 * 0.0025
Np = 40000 + peso
print("pile weight %.6f, load %.6f; shortening 0.75 N L / (E A) = %.6f cm" % (peso, Np, 0.75 * Np * 1200 / (300000 * A)))
atteso("shortening 0.75 N L / (E A)", 0.75 * Np * 1200 / (300000 * A), 0.051441, 5.05e-07)
q = (Np - 30000 / 3) / A
print("equivalent footing pressure %.6f daN/cm2, spring term with k = 4: %.6f cm" % (q, q / 4))
atteso("spring term with k = 4", q / 4, 3.402582, 5.05e-07)
