#!/usr/bin/env python3
"""Axial capacity of a bored pile by hand, for test_pali_verticale.cpp.

Static formulas of the pile capacity, each from its published source:
 - method 0, Bowles (Foundation Analysis and Design, 5th ed., McGraw-Hill
   1996, ch. 16): shaft fs = alpha c + K sigma'v tan delta (K = K0 = 1 - sin
   phi, delta = 2/3 phi), alpha of the alpha-method from the clay's cu; point
   qp = c Nc + q' Nq sq dq with q' the EFFECTIVE overburden at the point,
   Nq = e^(pi tan phi) tan^2(45 + phi/2), Hansen and Vesic's shape and depth
   factors of a circular point (Bowles Table 4-5, B = L): sq = 1 + tan phi,
   dq = 1 + 2 tan phi (1 - sin phi)^2 arctan(L/D);
 - method 1, Caquot and Kerisel (Traite de mecanique des sols, 1956; Kerisel
   1961): a deep-point Nq, read from their figures by the program's curves
   for bored and driven piles; the depth is inside that Nq, so no dq;
 - method 2, Terzaghi (Theoretical Soil Mechanics, 1943, circular point at
   depth): qp = 0.3 D gamma' Ngamma + q' Nq + 1.2 c Nc, with his closed-form
   Nq = e^(2 (3 pi/4 - phi/2) tan phi) / (2 cos^2(45 + phi/2)) (28.52 at
   32 deg, as his table); before the mend the program took the curve
   0.4219 e^(0.1388 phi) (35.8 at 32 deg), kept by `prima=True`;
 - method 3, Lancellotta (Geotecnica; Lancellotta and Calavera, Fondazioni,
   1999): granular point qp = Nq q', cohesive point qp = sigma_v + 9 cu; shaft
   K0 tan delta sigma'v + alpha c;
 - alpha (methods 0, 2, 3, drained and undrained): the AGI Recommendations
   on piles (1984), as in Viggiani (Fondazioni, 1999): bored piles 0.7 for
   cu <= 25 kPa, 0.35 from 70 kPa, straight between; driven piles 1.0 and
   0.5. Before this, the program had one table for both kinds (0.9, 0.8,
   0.6, 0.4 by steps of 25 kPa), method 0 entered it with 0.3 sigma'v
   sqrt(OCR) in place of cu, methods 2 and 3 took 0.9 cu undrained whatever
   cu, the Nq terms took the total stress sigma_v (the pore pressure times
   Nq) and method 1 a depth factor on Caquot-Kerisel's deep Nq:
   `statica(..., prima=True)` keeps those readings for the note's before
   values.
The design-code factors:
 - NTC 2018 par. 6.4.3.1.1: Rc,k = Rc,cal / xi (one soil profile: xi3 = xi4 =
   1.70, Tab. 6.4.IV); Rc,d = Rb,k/gamma_b + Rs,k/gamma_s (Tab. 6.4.II, bored
   piles, R3: gamma_b 1.35, gamma_s 1.15, gamma_st 1.25);
 - NTC 2008 par. 6.4.3.1 approach 1 combination 2 (R2: 1.7, 1.45, 1.6);
 - Meyerhof (1976) from SPT: shaft 2 N kPa, base 40 N kPa.
Units: cm, daN, daN/cm2, unit weights daN/cm3 (1 daN/cm2 = 100 kPa). Depths
from the top of the layer table; the pile head is v below it and the tip v + L.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pali_verticale.cpp",)

import math

PI = math.pi
RAD = PI / 180


def stress(layers, falda, z, b, zw):
    """Total and effective vertical stress at z (water 0.001 daN/cm3)."""
    se = 0.0
    top = 0.0
    for (sp, g, gs) in ((l['sp'], l['g'], l['gs']) for l in layers):
        if top >= z:
            break
        bot = min(top + sp, z)
        if not falda or zw > bot:
            se += g * (bot - top)
        elif zw >= top:
            se += g * (zw - top) + gs * (bot - zw)
        else:
            se += gs * (bot - top)
        top += sp
    u = 0.001 * (z - zw) if (falda and zw < b and z > zw) else 0.0
    return se + u, se


def alfa_agi(cu, K):
    """AGI (1984): K = 0 bored, 1 driven; cu in daN/cm2 (0.25 = 25 kPa)."""
    hi, lo = (1.0, 0.5) if K == 1 else (0.7, 0.35)
    cu_kpa = 100 * cu
    if cu_kpa <= 25:
        return hi
    if cu_kpa >= 70:
        return lo
    return hi + (lo - hi) * (cu_kpa - 25) / 45


def nq_terzaghi(fi):
    """Terzaghi (1943), closed form of his Nq."""
    r = fi * RAD
    return math.exp(2 * (0.75 * PI - r / 2) * math.tan(r)) / (2 * math.cos((45 + fi / 2) * RAD) ** 2)


def alfa_prima(s):
    return 0.9 if s <= 0.25 else 0.8 if s <= 0.5 else 0.6 if s <= 0.75 else 0.4


def statica(layers, metodo, K, falda, zw, m, eta, v, D, L, loads, undrained=False, q=0.0, prima=False):
    A = PI * D * D / 4
    W = A * L * 0.0025
    tip = v + L
    b = L + v
    Qs = 0.0
    fric = 0.0
    cus = 0.0
    top = 0.0
    alfa = (lambda s: alfa_prima(s)) if prima else (lambda s: alfa_agi(s, K))
    parti = []
    for l in layers:
        bot = top + l['sp']
        a, c = max(top, v), min(bot, tip)
        h = max(0.0, c - a)
        mid = (a + c) / 2
        top = bot
        if h <= 0:
            continue
        fi, cp, cu = l['fi'], l['c'], l['cu']
        K0 = 1 - math.sin(fi * RAD)
        td = math.tan(2 / 3 * fi * RAD)
        sv, se = stress(layers, falda, mid, b, zw)
        sv += q
        se += q
        if metodo == 0:
            ci = cp if (bot < zw or cu == 0) else cu
            al = alfa_prima(0.3 * se * math.sqrt(l['ocr'])) if prima else alfa(max(ci, cu))
            fr = K0 * se * td
            if undrained and ci > 0:
                f = al * ci
            else:
                f = al * ci + K0 * ((se if ci > 0 else sv) if prima else se) * td
        elif metodo == 1:
            k = 0.0636 * math.exp(0.1133 * fi)
            fr = math.tan(fi / 2 * RAD) * se * k
            if cp > 0 or cu > 0:
                ci = cu if (zw <= mid and cu != 0) else cp
                f = ci if undrained else 0.4 * ci + fr
            else:
                f = fr
        elif metodo == 2:
            ci = cp if (bot < zw or cu == 0) else cu
            al = alfa(max(ci, cu))
            fr = K0 * se * td
            f = ((0.9 if prima else al) * ci) if (undrained and ci > 0) else al * ci + fr
        else:
            ci = cp if (zw > bot or cu == 0) else cu
            al = alfa(max(cu, ci))
            fr = td * K0 * se
            f = ((0.9 if prima else al) * ci) if (undrained and ci > 0) else fr + al * ci
        Qs += PI * D * h * f
        fric += PI * D * h * fr
        cus += cu * h
        parti.append((h, f))
    t = layers[-1]
    fi, cp, cu = t['fi'], t['c'], t['cu']
    tf = math.tan(fi * RAD)
    sv, se = stress(layers, falda, tip, b, zw)
    sv += q
    se += q
    totale = undrained and cu > 0
    sNq = sv if (prima or totale) else se      # q' of the Nq term
    dq = max(1.0, 1 + 2 * tf * (1 - math.sin(fi * RAD)) ** 2 * math.atan(L / D))
    if metodo == 0:
        Nq = 2.71828 ** (PI * tf) * math.tan((45 + fi / 2) * RAD) ** 2
        Nqs = 1.0 if totale else Nq * (1 + tf) * dq
        Nc = 9 if D <= 50 else 8 if D <= 80 else 7
        cb = cu if (zw <= tip and cu != 0) else cp
        qb = sNq * Nqs + cb * Nc
    elif metodo == 1:
        Nq = 0.8717 * math.exp(0.1087 * fi) if K == 0 else 0.8315 * math.exp(0.1447 * fi)
        Nqs = 1.0 if totale else Nq * (dq if prima else 1.0)
        Nc = 9.5 if D <= 50 else 8 if D <= 80 else 7
        cb = cu if (zw <= tip and cu != 0) else cp
        qb = sNq * Nqs + cb * Nc
    elif metodo == 2:
        Nq = 1.0 if totale else (0.4219 * math.exp(0.1388 * fi) if prima else nq_terzaghi(fi))
        Ng = 2 * (Nq - 1) * tf
        cb = cp if (tip < zw or cu == 0) else cu
        g = t['g'] if (prima or not (falda and zw < tip)) else t['gs']
        qb = 0.3 * D * g * Ng + sNq * Nq + 1.2 * cb * 9
    else:
        if cp <= 0 and cu <= 0:
            Nq = 1.8572 * math.exp(0.0947 * fi)
            s = (se if (not undrained and zw >= tip) else sv) if prima else se
            qb = Nq * s + 9 * cp
        else:
            cb = cu if (cu != 0 or zw <= tip) else cp
            qb = sv + 9 * cb
    Qb0 = qb * A
    best = None
    for N in loads:
        if N == 0:
            continue
        tens = N < 0
        qs = Qs * (0.7 if tens else 1.0)
        qbb = 0.0 if tens else Qb0
        if K == 0:
            qs *= eta
        Ql = m * ((qbb + qs + W) if tens else (qbb + qs - W))
        sf = Ql / abs(N)
        if best is None or sf < best['SF']:
            best = dict(Qb=qbb, Qs=qs, Qlim=Ql, SF=sf, N=N, tens=tens, W=W, qb=qb, parti=parti)
    return best


def per_parti(r, gb, gs, gst, m, xi=1.0):
    """NTC: Rd = Rb,k/gb + Rs,k/gs - W (tension Rs,k/gst + W); Rk = Rcal/xi."""
    Qb, Qs = r['Qb'] / xi, r['Qs'] / xi
    if r['tens']:
        Qs = Qs / 0.7 / gst
        Ql = m * (Qs + r['W'])
    else:
        Qb, Qs = Qb / gb, Qs / gs
        Ql = m * (Qb + Qs - r['W'])
    return dict(Qb=Qb, Qs=Qs, Qlim=Ql, SF=Ql / abs(r['N']))


# ---- the soil of the tests: three layers, cut at the tip (v + L = 1600 cm)
STRATI = [
    dict(sp=400, c=0.0, fi=30, g=0.0018, gs=0.0009, cu=0.0, ocr=1.0),
    dict(sp=600, c=0.1, fi=24, g=0.0019, gs=0.00095, cu=0.5, ocr=2.0),
    dict(sp=600, c=0.0, fi=34, g=0.0020, gs=0.0010, cu=0.0, ocr=1.0),
]
V, D, L, ZW = 100.0, 60.0, 1500.0, 300.0


def fonti():
    """The test pile by hand, layer by layer, from the sources (no loop
    shared with statica): sand 0-400 (phi 30), clay-silt 400-1000 (c' 0.1,
    phi 24, cu 0.5), sand 1000-1600 (phi 34); head at 100, tip at 1600,
    water at 300 cm."""
    g1, g1s, g2s, g3s, w = 0.0018, 0.0009, 0.00095, 0.0010, 0.001
    # sigma'v: 300 cm dry and 100 submerged in layer 1, then submerged.
    s1 = g1 * 200                                  # mid of 100-300, dry part
    s1w = g1 * 300 + g1s * 50                      # mid of 300-400
    # the program takes one mid-depth per layer: layer 1 from 100 to 400, mid 250
    sv1 = g1 * 250
    sv2 = g1 * 300 + g1s * 100 + g2s * 300         # mid 700
    sv3 = g1 * 300 + g1s * 100 + g2s * 600 + g3s * 300   # mid 1300
    svp = g1 * 300 + g1s * 100 + g2s * 600 + g3s * 600   # tip 1600, effective
    up = w * (1600 - 300)
    del s1, s1w
    beta = lambda fi: (1 - math.sin(fi * RAD)) * math.tan(2 / 3 * fi * RAD)
    # Shaft, sand: K0 tan delta sigma'v; the cohesive layer below the water
    # takes cu with the AGI alpha of a bored pile (50 kPa: 0.50556) plus its
    # friction (the general fs = alpha c + K sigma'v tan delta of Bowles).
    al = 0.7 - 0.35 * 25 / 45
    f1, f2, f3 = beta(30) * sv1, al * 0.5 + beta(24) * sv2, beta(34) * sv3
    P = PI * 60
    Qs = P * (300 * f1 + 600 * f2 + 600 * f3)
    A = PI * 60 ** 2 / 4
    t34 = math.tan(34 * RAD)
    Nq = math.exp(PI * t34) * math.tan((45 + 17) * RAD) ** 2
    sq, dq = 1 + t34, 1 + 2 * t34 * (1 - math.sin(34 * RAD)) ** 2 * math.atan(1500 / 60)
    print(f"fonti: sigma'v mid {sv1:.4f} {sv2:.4f} {sv3:.4f}, tip {svp:.4f} (u {up:.2f}); "
          f"alpha bored 50 kPa {al:.5f}; Qs = {Qs:.2f}")
    atteso("(u", up, 1.3, 1.3e-06)
    atteso("Qs", Qs, 82054.23, 0.00505)
    print(f"  Bowles: Nq {Nq:.4f} sq {sq:.4f} dq {dq:.4f}: Qb = {A * svp * Nq * sq * dq:.2f} "
          f"(with sigma_v in place of sigma'v: {A * (svp + up) * Nq * sq * dq:.2f})")
    # Terzaghi (1943): Nq in closed form, written out here apart from
    # nq_terzaghi, against his table (28.52 at 32 deg) and the curve the
    # program took before (0.4219 e^(0.1388 phi)); the base of the test pile
    # by method 2 from it: qp = 0.3 D gamma' Ng + sigma'v Nq (c = 0 at the
    # sand of the tip), Ng = 2 (Nq - 1) tan phi as the program writes it.
    at = math.exp((0.75 * PI - 17 * RAD) * t34)
    NqT = at * at / (2 * math.cos((45 + 17) * RAD) ** 2)
    a32 = math.exp((0.75 * PI - 16 * RAD) * math.tan(32 * RAD))
    NqT32 = a32 * a32 / (2 * math.cos((45 + 16) * RAD) ** 2)
    print(f"  Terzaghi Nq closed form: 32 deg {NqT32:.3f} (the curve before "
          f"{0.4219 * math.exp(0.1388 * 32):.3f}), 34 deg {NqT:.3f} (before {0.4219 * math.exp(0.1388 * 34):.3f})")
    atteso("Terzaghi Nq(32)", NqT32, 28.52, 0.005)
    atteso("Terzaghi Nq(34)", NqT, 36.504, 0.0005)
    NgT = 2 * (NqT - 1) * t34
    QbT = A * (0.3 * 60 * 0.0010 * NgT + svp * NqT)
    print(f"  Terzaghi base: Ng {NgT:.4f} Qb = {QbT:.2f}")
    atteso("Terzaghi Qb", QbT, 188222.42, 0.00505)
    NqK = 0.8717 * math.exp(0.1087 * 34)
    print(f"  Caquot-Kerisel bored Nq(34) {NqK:.3f}: Qb = {A * svp * NqK:.2f} "
          f"(with dq {dq:.4f} and sigma_v, before: {A * (svp + up) * NqK * dq:.2f})")
    atteso("Qb", A * svp * NqK, 178688.86, 0.00505)
    NqL = 1.8572 * math.exp(0.0947 * 34)
    print(f"  Lancellotta Nq(34) {NqL:.3f}: Qb = {A * svp * NqL:.2f} (sigma_v, before: {A * (svp + up) * NqL:.2f})")
    atteso("Qb", A * svp * NqL, 236518.4, 0.00505)


def alfa_argilla():
    """One clay layer, cu 0.5 daN/cm2 (50 kPa), phi 0, no water, D 60, L 1000:
    the shaft is alpha cu pi D L, drained and undrained, methods 0, 2, 3."""
    for K in (0, 1):
        a = alfa_agi(0.5, K)
        print(f"argilla K {K}: alpha {a:.6f} Qs = {a * 0.5 * PI * 60 * 1000:.4f}")
        atteso("Qs", a * 0.5 * PI * 60 * 1000, [47647.4886, 68067.8408], 0.0681)


def stampa(nome, r):
    print(f"{nome}: Qb={r['Qb']:.2f} Qs={r['Qs']:.2f} Qlim={r['Qlim']:.2f} SF={r['SF']:.6f}")
    atteso("Qb", r['Qb'], [351567.39, None, 178688.86, None, 188222.42, None, 236518.4, None, None, 153188.4, None, None, 121649.62, 178688.86, None, 130210.14], 0.00505)
    atteso("Qs", r['Qs'], [82054.23, None, 212176.57, 212176.57, 82054.23, None, 82054.23, None, 51694.16, 41971.47, 38613.75, None, 29958.95, 212176.57, None, 28906.91], 0.00505)
    atteso("Qlim", r['Qlim'], [423018.74, None, 380262.56, None, 259673.77, None, 307969.75, None, 62297.04, 184557, 49216.63, None, 282011.38, 380262.56, None, 148514.18], 0.315)
    atteso("SF", r['SF'], [3.525156, None, 3.168855, None, 2.163948, None, 2.566415, None, 2.076568, 1.537975, 1.230416, None, 2.820114, 3.168855, None, 1.237618], 5.05e-07)


if __name__ == '__main__':
    # 1. The four static formulas, no factors, compression 120000 daN; before
    #    the mend (the program's former readings) for the note.
    for met in range(4):
        stampa(f"metodo {met}", statica(STRATI, met, 0, True, ZW, 1, 1.0, V, D, L, [120000.0]))
        stampa(f"  prima  {met}", statica(STRATI, met, 0, True, ZW, 1, 1.0, V, D, L, [120000.0], prima=True))
    fonti()
    alfa_argilla()
    # 2. Bowles in tension, eta 0.9: 70 % of the shaft times eta plus W.
    stampa("trazione", statica(STRATI, 0, 0, True, ZW, 1, 0.9, V, D, L, [-30000.0]))
    # 3. NTC 2018, approach 2, R3, xi 1.70, bored pile, eta 1; the pull of
    #    40000 daN governs over the push of 120000.
    rc = statica(STRATI, 0, 0, True, ZW, 1, 1.0, V, D, L, [120000.0])
    rt = statica(STRATI, 0, 0, True, ZW, 1, 1.0, V, D, L, [-40000.0])
    stampa("ntc2018 compressione", per_parti(rc, 1.35, 1.15, 1.25, 1, 1.7))
    stampa("ntc2018 trazione", per_parti(rt, 1.35, 1.15, 1.25, 1, 1.7))
    # 4. NTC 2008 approach 1, bored, eta 0.9, m 2: set 1 R1 (1, 1, 1), set 2 R2
    #    (1.7, 1.45, 1.6); eta applied once, on the shaft.
    r1 = statica(STRATI, 0, 0, True, ZW, 2, 0.9, V, D, L, [120000.0])
    r2 = statica(STRATI, 0, 0, True, ZW, 2, 0.9, V, D, L, [100000.0])
    stampa("ntc2008 A1 set1", per_parti(r1, 1.0, 1.0, 1.0, 2, 1.7))
    stampa("ntc2008 A1 set2", per_parti(r2, 1.7, 1.45, 1.6, 2, 1.7))
    # 4b. A driven pile takes its own row of Tab. 6.4.II (D.M. 2008; NTC 2018
    #     keeps R3): R3 base 1.15, shaft 1.15, tension 1.25; R2 base 1.45,
    #     shaft 1.45, tension 1.6 (the bored row's 1.35 and 1.7 before, and
    #     under approach 1 the total 1.45 on the pull as well).
    dc = statica(STRATI, 0, 1, True, ZW, 1, 1.0, V, D, L, [120000.0])
    dt = statica(STRATI, 0, 1, True, ZW, 1, 1.0, V, D, L, [-40000.0])
    stampa_infisso = lambda nome, r: print(f"{nome}: Qb={r['Qb']:.2f} Qs={r['Qs']:.2f} Qlim={r['Qlim']:.2f} SF={r['SF']:.6f}")
    r18 = per_parti(dc, 1.15, 1.15, 1.25, 1, 1.7)
    stampa_infisso("infisso ntc2018 compressione", r18)
    print(f"  with the bored factors (before): SF={per_parti(dc, 1.35, 1.15, 1.25, 1, 1.7)['SF']:.6f}")
    atteso("infisso R3 Qb", r18["Qb"], 179829.87, 0.00505)
    atteso("infisso R3 SF", r18["SF"], 1.812213, 5.05e-07)
    r08 = per_parti(dt, 1.45, 1.45, 1.6, 1, 1.7)
    stampa_infisso("infisso ntc2008 A1 set2 trazione", r08)
    print(f"  before (the total 1.45 on the pull): SF={dt['Qlim'] / 1.7 / 1.45 / 40000:.6f}")
    atteso("infisso R2 trazione SF", r08["SF"], 1.131859, 5.05e-07)

    # 5. Kerisel-Caquot, head 100 cm down: the tip stress at v + L.
    stampa("kerisel", statica(STRATI, 1, 0, True, ZW, 1, 1.0, V, D, L, [120000.0]))

    # 6. SPT (Meyerhof 1976): shaft 2·N kPa on the perimeter between head and
    #    tip, base 40·N kPa at the tip; N = 10, 15, 30 in the three layers.
    P = PI * D / 100                     # m
    hs = [300.0, 600.0, 600.0]           # shaft inside each layer, cm
    Ns = [10, 15, 30]
    Qs = sum(0.2 * P * h / 100 * n for h, n in zip(hs, Ns)) * 1000
    Qb = PI * (D / 100) ** 2 / 4 * 40 * Ns[-1] * 1000
    W = PI * D * D / 4 * L * 0.0025
    Ql = Qb + Qs - W
    print(f"spt: Qb={Qb:.2f} Qs={Qs:.2f} W={W:.2f} Qlim={Ql:.2f} SF={Ql / 120000:.6f}")
    atteso("spt: Qb", Qb, 339292.01, 0.00505)
    atteso("Qs", Qs, 113097.34, 0.00505)
    atteso("Qlim", Ql, 441786.47, 0.00505)
    atteso("SF", Ql / 120000, 3.681554, 5.05e-07)
    print(f"spt xi 1.7: Qb={Qb / 1.7:.2f} Qs={Qs / 1.7:.2f} Qlim={Ql / 1.7:.2f} SF={Ql / 1.7 / 120000:.6f}")
    atteso("spt xi 1.7: Qb", Qb / 1.7, 199583.53, 0.00505)
    atteso("Qs", Qs / 1.7, 66527.84, 0.00505)
    atteso("Qlim", Ql / 1.7, 259874.39, 0.00505)
    atteso("SF", Ql / 1.7 / 120000, 2.16562, 5.05e-07)
    # NTC 2018 R3 with xi: Rd = Qb/1.7/1.35 + Qs/1.7/1.15 - W
    Qd = Qb / 1.7 / 1.35 + Qs / 1.7 / 1.15 - W
    print(f"spt ntc2018: Qlim={Qd:.2f} SF={Qd / 120000:.6f}")
    atteso("spt ntc2018: Qlim", Qd, 195087.08, 0.00505)
    atteso("SF", Qd / 120000, 1.625726, 5.05e-07)

    # 7. Short term under NTC 2018: undrained, water table at the top.
    bt = statica(STRATI, 0, 0, True, 0.0, 1, 1.0, V, D, L, [120000.0], undrained=True)
    stampa("breve grezzo", bt)
    stampa("breve ntc2018", per_parti(bt, 1.35, 1.15, 1.25, 1, 1.7))

    # 8. Resin pile: 20 cm, 600 cm long from 100 cm down, readings every
    #    100 cm from 0 to 800, SG1 with N = 20, alpha 1.2:
    #    Si = 0.1 + (20 - 12)/190 MPa; only the six intervals 100..700 count.
    Si = 0.1 + (20 - 12) / 190
    S = 6 * 100 * (PI * 20 / 100) * 1.2 * Si * 1019.7
    print(f"resina: Si={Si:.7f} Qs={S / 1.35:.2f} Qb={0.15 * S / 1.15:.2f} "
          f"Qlim={S / 1.35 + 0.15 * S / 1.15:.2f} SF={(S / 1.35 + 0.15 * S / 1.15) / 20000:.6f}")
    atteso("resina: Si", Si, 0.1421053, 5.05e-08)
    atteso("Qs", S / 1.35, 48558.04, 0.00505)
    atteso("Qb", 0.15 * S / 1.15, 8550.44, 0.00505)
    atteso("Qlim", S / 1.35 + 0.15 * S / 1.15, 57108.48, 0.00505)
    atteso("SF", (S / 1.35 + 0.15 * S / 1.15) / 20000, 2.855424, 5.05e-07)
    S7 = 7 * 100 * (PI * 20 / 100) * 1.2 * Si * 1019.7
    print(f"resina con l'intervallo sotto la punta (prima): Qs={S7 / 1.35:.2f}")

    # 9. Micropile shear (EN 1993-1-1 §6.2.6: Vpl,Rd = Av·fy/√3/γM0).
    Dc, t = 88.9, 8.0
    A = PI * ((Dc / 10) ** 2 - ((Dc - 2 * t) / 10) ** 2) / 4
    f = 3550 / 1.05
    VRd = A / 2 * f / math.sqrt(3)
    print(f"camicia: A={A:.4f} VRd={VRd:.2f} cs={VRd / 5000:.6f}")
    atteso("camicia: A", A, 20.3324, 5.05e-05)
    atteso("VRd", VRd, 19844.35, 0.00505)
    atteso("cs", VRd / 5000, 3.968869, 5.05e-07)
    tau = 5000 / (A / 2)
    print(f"camicia TA: tau={tau:.4f} cs={(1600 / math.sqrt(3)) / tau:.6f}")
    atteso("camicia TA: tau", tau, 491.8262, 5.05e-05)
    atteso("cs", 1600 / math.sqrt(3) / tau, 1.878226, 5.05e-07)
    # HEA 100: b 100, h 96, tw 5, tf 8 mm: flanges 2·b·tf, web h·tw (cm²)
    Af, Aw = 2 * 100 * 8 / 100, 96 * 5 / 100
    Rf, Rw = f * Af / math.sqrt(3), f * Aw / math.sqrt(3)
    print(f"profilato: Rf={Rf:.2f} csf={Rf / 20000:.6f} Rw={Rw:.2f} csw={Rw / 8000:.6f}")
    atteso("Rw", Rw, 9369.57, 0.00505)
    atteso("csw", Rw / 8000, 1.171196, 5.05e-07)
