#!/usr/bin/env python3
"""Shear resistance of existing members, bare and strengthened, by hand.

Reference for test_taglio_esistenti.cpp. Units daN, cm, daN/cm2 unless
said; SI where a formula is written so.

1. Cyclic shear resistance, EN 1998-3 (A.12) / Circolare 2019 C8.7.2.3.5
   (C8.7.2.8), gamma_el = 1.15, SI units (m, MN, MPa):
   VR = 1/gel [ (h - x)/(2 Lv) min(N, 0.55 Ac fc)
        + (1 - 0.05 min(5, mu_pl)) (0.16 max(0.5, 100 rho_tot)
          (1 - 0.16 min(5, Lv/h)) sqrt(fc) Ac + Vw) ]
   with the compression depth x = min(0.85 N/(Ac fc) + 0.25, 1) h and the
   truss Vw = 0.9 (h - c) (Asw/s) fyw, as the program's cyclic routine
   takes them. The straps join the truss term: Vw + Vs with
   Vs = f (Aj/sj) kj 0.9 (h - c - cj), kj = 0.5 for separate straps.
2. Straps confining the strut (confined strength, Circolare C8.7.4.2.2 /
   EN 1998-3 A.4.4.2 as the program writes it):
   alpha_n = 1 - ((b - 2R)^2 + (h - 2R)^2)/(3 b h), alpha_s = (1 - s'/2b)
   (1 - s'/2h), rho_s = 2 (b + h) ts w/(b h ps) (mm), fcc = fc (1 + 3.7
   (0.5 alpha_n alpha_s rho_s fy/fc)^0.86) with the strap strength 1.25 fy;
   jacket Vj = 2 0.9 (h - c) ts fy (w/p) cot(theta);
   Vmax = cot(theta) alpha_c b 0.9 (h - c) 0.5 fcc/(1 + cot^2);
   alpha_c NTC 2018 (4.1.22).
3. FRP U-strips, CNR-DT 200 R1/2013 4.3.3: fracture energy
   Gamma_Fd = 0.037 kb sqrt(fck fctm/gamma_c) (MPa, N/mm) with kb = 1 for
   U-strips;
   fbd = 2 Gamma_Fd/su (su 0.25 mm); led = max(1/(1.2 fbd) sqrt(pi^2 Ef tf
   Gamma_Fd/2), 200 mm); ffdd = 1/gamma_fd sqrt(2 Ef Gamma_Fd/tf);
   ffed = ffdd (1 - led sin(beta)/(3 z)) (4.32); VRd,f = 1/gamma_Rd 0.9 d
   ffed 2 tf (cot(theta) + cot(beta)) bf/pf (4.30), with z = 0.9 d;
   stirrups 0.9 d (Asw/s) fyw cot(theta); strut 0.9 d b alpha_c 0.5 fcd
   cot/(1 + cot^2) (NTC 2018 4.1.28-29 with nu fcd = 0.5 fcd); theta where
   the two meet, 1 <= cot(theta) <= 2.5.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio_esistenti.cpp",)

import math

# ---------------------------------------------------------------- 1
def cyclic(b, h, c, N, As, fc, fyw, Lv, mu, truss_daN):
    hm, Ac, n, lv = h / 100, b * h / 1e4, N / 1e5, Lv / 100
    fcm = fc / 10
    x = min(0.85 * n / (Ac * fcm) + 0.25, 1.0) * hm
    ax = (hm - x) / (2 * lv) * min(n, 0.55 * Ac * fcm)
    cls = 0.16 * max(0.5, 100 * As / (b * h)) * (1 - 0.16 * min(5, lv / hm)) * math.sqrt(fcm) * Ac
    vw = truss_daN / 1e5
    return (ax + (1 - 0.05 * min(5, mu)) * (cls + vw)) / 1.15 * 1e5


b, h, c = 30.0, 40.0, 3.0
N, As, fc, fyw, Lv, mu = 30000.0, 8 * math.pi * 0.8 ** 2, 150.0, 3200.0, 150.0, 2.0
Asw = 2 * math.pi * 0.4 ** 2
Vw = 0.9 * (h - c) * Asw / 20 * fyw
Aj = 2 * 0.4 * 4.0 * 1
Vs = 2350 * Aj / 20 * 0.5 * 0.9 * (h - c - 0)
print(f"cyclic: Vw={Vw:.4f} Vs={Vs:.4f}")
atteso("cyclic: Vw", Vw, 5356.2898, 5.05e-05)
atteso("Vs", Vs, 6260.4, 0.00626)
VR0 = cyclic(b, h, c, N, As, fc, fyw, Lv, mu, Vw)
VR1 = cyclic(b, h, c, N, As, fc, fyw, Lv, mu, Vw + Vs)
print(f"  bare VR={VR0:.4f} ratio {VR0 / 15000:.4f}; strapped VR={VR1:.4f} ratio {VR1 / 15000:.4f}")
atteso("bare VR", VR0, 9428.0761, 5.05e-05)
atteso("strapped VR", VR1, 14327.5196, 5.05e-05)

# ---------------------------------------------------------------- 2
bm, hm = 10 * b, 10 * h
R = min(5 * 4.0, 20.0)
an = 1 - ((bm - 2 * R) ** 2 + (hm - 2 * R) ** 2) / (3 * bm * hm)
ps = (160 * 100 * 0.1 - 40) / (8 - 1)
s1 = ps - 40
as_ = (1 - s1 / (2 * bm)) * (1 - s1 / (2 * hm))
rho = 2 * (bm + hm) * 4.0 * 40 / (bm * hm * ps)
k = an * as_ * rho * 1.25 * 2350 / fc
fcc = fc * (1 + 3.7 * (0.5 * k) ** 0.86)
ecu = (0.004 + 0.25 * k) * 1000
sigma = 30000 / (b * h)
ac = 1 + sigma / fc  # sigma = 25 < 0.25 fc = 37.5
cot = 1.0
kk = 4.0 / 20
VjY = 2350 * 4.0 * (h - c) * 0.09 * 2 * kk * cot
VjZ = 2350 * 4.0 * (b - c) * 0.09 * 2 * kk * cot
VmaxY = cot * ac * b * 0.9 * (h - c) * 0.5 * fcc / (1 + cot * cot)
VmaxZ = cot * ac * h * 0.9 * (b - c) * 0.5 * fcc / (1 + cot * cot)
VsY, VsZ = Vw, 0.9 * (b - c) * Asw / 20 * fyw
VRdY, VRdZ = min(VmaxY, VsY + VjY), min(VmaxZ, VsZ + VjZ)
print(f"straps: alpha_n={an:.6f} alpha_s={as_:.6f} rho_s={rho:.6e} fcc={fcc:.6f} ecu={ecu:.6f} alpha_c={ac:.6f}")
atteso("fcc", fcc, 169.105397, 5.05e-07)
atteso("ecu", ecu, 13.94599, 5.05e-07)
print(f"  y: Vj={VjY:.4f} Vmax={VmaxY:.4f} VRd={VRdY:.4f} ratio(20000)={VRdY / 20000:.6f}")
atteso("y: Vj", VjY, 12520.8, 0.0125)
atteso("Vmax", VmaxY, 49273.0852, 0.0493)
atteso("VRd", VRdY, 17877.0898, 0.0179)
atteso("ratio(20000)", VRdY / 20000, 0.893854, 5.05e-07)
print(f"  z: Vj={VjZ:.4f} Vmax={VmaxZ:.4f} VRd={VRdZ:.4f} ratio(5000)={VRdZ / 5000:.6f}")
atteso("z: Vj", VjZ, 9136.8, 0.00914)
atteso("Vmax", VmaxZ, 47941.3802, 0.0479)
atteso("ratio(5000)", VRdZ / 5000, 2.609089, 5.05e-07)


# ---------------------------------------------------------------- 3
def frp(tf_layer, layers, bf, pf, fyw_, ds, s, VEd, N_=0.0):
    b, h, c = 30.0, 50.0, 3.0
    Ef, gfd, gRd, gc = 230000.0, 1.2, 1.2, 1.5
    fck, fctm, fcd = 200.0, 22.0, 113.0
    tf = tf_layer * layers
    G = 0.037 * 1.0 * math.sqrt(fck / 10 * fctm / 10) / math.sqrt(gc)
    fbd = 2 * G / 0.25
    led = max(1 / (1.2 * fbd) * math.sqrt(math.pi ** 2 / 2 * Ef * tf * G), 200.0)
    ffdd = 1 / gfd * math.sqrt(2 * Ef * G / tf)
    z = min(10 * h, 0.9 * (h - c) * 10)  # mm
    ffed = ffdd * (1 - led / (3 * z))
    sig = max(0.0, -N_ / (b * h))
    ac = 1.0 if sig == 0 else 1 + sig / fcd
    Asw = 2 * math.pi * ds ** 2 / 4  # mm2
    def A(cot):  # daN
        vs = z * Asw / (10 * s) * fyw_ / 10 * cot / 10
        vf = bf / pf * tf / gRd * z * ffed * 2 * cot / 10
        return vs, vf
    def B(cot):
        return 10 * b * z * ac * 0.5 * fcd / 10 * cot / (1 + cot * cot) / 10
    lo, hi = 0.1, 5.0
    for _ in range(100):
        m = 0.5 * (lo + hi)
        if sum(A(m)) < B(m):
            lo = m
        else:
            hi = m
    cross = 0.5 * (lo + hi)
    cot = min(max(cross, 1.0), 2.5)
    vs, vf = A(cot)
    vmax = B(cot)
    vrd = min(vmax, vs + vf)
    print(f"frp {layers}x{tf_layer} bf/pf {bf}/{pf} stirrups phi{ds}/{s}: Gamma={G:.6f} led={led:.4f} ffdd={ffdd:.4f} ffed={ffed:.4f}")
    atteso("ffdd", ffdd, [622.8693, 359.6137], 5.05e-05)
    print(f"  crossing cot={cross:.6f} -> {cot:.6f}: Vw={vs:.4f} Vf={vf:.4f} Vmax={vmax:.4f} VRd={vrd:.4f} ratio={vrd / VEd:.6f}")
    atteso("crossing cot", cross, [None, 1.401872], 5.05e-07)
    atteso("cot", cot, [2.5, 1.401872], 2.5e-06)
    atteso("Vw", vs, [7654.4277, 19076.496], 0.0191)
    atteso("Vf", vf, [7629.4999, 14820.2351], 0.00763)
    atteso("Vmax", vmax, [24723.6207, 33896.7311], 0.0339)
    atteso("VRd", vrd, [15283.9276, 33896.7311], 0.0339)


frp(0.165, 1, 100, 200, 3200.0, 6, 25, 12000.0)
frp(0.165, 3, 100, 100, 3200.0, 8, 10, 30000.0)
