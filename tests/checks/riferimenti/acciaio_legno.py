#!/usr/bin/env python3
"""Steel, timber and masonry members by hand.

Reference for test_acciaio_legno.cpp. Section properties are the
catalogue's (HE 200 B, IPE 300: A, I, Wpl, It, Iw, Avz), not the outline
integration of the program; E = 210000 N/mm2, G = 81000 N/mm2 (EN 1993-1-1
3.2.6).

Steel (NTC 2018 4.2.4.1, EN 1993-1-1):
- gamma_M0 = gamma_M1 = 1.05 (NTC 2018 Tab. 4.2.VII).
- Flexural buckling (NTC 4.2.4.1.3.1, EC3 6.3.1.2): Ncr = pi^2 E I / l0^2,
  lambda = sqrt(A fy / Ncr), Phi = 0.5 (1 + alpha (lambda - 0.2) + lambda^2),
  chi = 1 / (Phi + sqrt(Phi^2 - lambda^2)); rolled H with h/b <= 1.2,
  tf <= 100: curve b (alpha 0.34) about y, c (0.49) about z (Tab. 4.2.VIII).
- Lateral-torsional buckling (NTC 4.2.4.1.3.2, EC3 6.3.2.3 rolled
  sections): Mcr = C1 pi^2 E Iz / L^2 sqrt(Iw/Iz + L^2 G It/(pi^2 E Iz)),
  C1 = 1 (uniform moment, on the safe side for any other diagram);
  lambda_LT = sqrt(Wpl fy / Mcr), lambda_LT,0 = 0.4, beta = 0.75,
  curve b for h/b <= 2; chi_LT <= 1 / lambda_LT^2.
- Compression and bending (NTC 2018 4.2.4.1.3.3, eq. 4.2.38, method A):
  NEd / (chi_min A fy / gM1) + Meq,y / (chi_LT Wy fy / gM1 (1 - NEd/Ncr,y))
  + Meq,z / (Wz fy / gM1 (1 - NEd/Ncr,z)) <= 1, Meq = 1.3 Mm within
  [0.75 Mmax, Mmax]; uniform moment: Meq = M.
- Bending alone (NTC 4.2.4.1.3.2, eq. 4.2.49): MEd <= chi_LT Wpl fy / gM1.
- Resistance (EC3 6.2.9.1 (6.36): MN,y = Mpl (1 - n) / (1 - 0.5 a),
  a = min((A - 2 b tf)/A, 0.5); 6.2.6: Vpl = Av fy / (sqrt 3 gM0); 6.2.8
  (6.30): My,V = (Wpl - rho Aw^2 / (4 tw)) fy / gM0, rho = (2 V/Vpl - 1)^2,
  Aw = (h - 2 tf) tw).

Timber (NTC 2018 4.4, EN 1995-1-1):
- fd = kmod fk / gM; kmod service class 1, medium term 0.80 (Tab. 4.4.IV);
  gM = 1.45 glulam, 1.50 solid (NTC 2018 Tab. 4.4.III).
- kh (EC5 3.3, 3.2): glulam min((600/h)^0.1, 1.1) for h < 600; solid
  min((150/h)^0.2, 1.3) for h < 150.
- Columns (NTC 4.4.8.2.2, EC5 6.3.2): lambda_rel = lambda/pi sqrt(fc0k /
  E0,05), k = 0.5 (1 + beta_c (lambda_rel - 0.3) + lambda_rel^2), beta_c 0.1
  glulam, 0.2 solid; kc = 1 / (k + sqrt(k^2 - lambda_rel^2));
  sigma_c / (kc fc0d) + sigma_m / fmd <= 1 (6.23, km = 0.7 on the other axis).
- Beams (EC5 6.3.3): sigma_crit = pi sqrt(E0,05 Iz G0,05 Itor) / (lef Wy)
  (6.31), G0,05 = Gmean E0,05 / E0,mean, Itor of the rectangle
  (1/3 - 0.21 r (1 - r^4/12)) h b^3, r = b/h; lambda_rel,m =
  sqrt(fmk / sigma_crit); kcrit 1 (<= 0.75), 1.56 - 0.75 l (<= 1.4),
  1/l^2; sigma_m <= kcrit fmd (6.33). Shear (6.1.7): tau = 1.5 V /
  (kcr b h), kcr = 0.67, tau <= fvd.

Masonry column (NTC 2018 4.5.6.2): NRd = Phi fd A, fd = fk / gM,
lambda = h0 / t, e1 = |es| + ea, ea = h0/200, e2 = e1/2 + |ev|, m = 6 e / t,
Phi from Tab. 4.5.III by linear interpolation (no extrapolation).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_acciaio_legno.cpp",)

import math

pi = math.pi
E, G = 210000.0, 81000.0
gM0 = gM1 = 1.05


def chi(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def chi_lt(Wpl, fy, Iz, Iw, It, L, alfa):
    Mcr = pi ** 2 * E * Iz / L ** 2 * math.sqrt(Iw / Iz + L ** 2 * G * It / (pi ** 2 * E * Iz))
    lam = math.sqrt(Wpl * fy / Mcr)
    if lam <= 0.4:
        return 1.0, lam
    phi = 0.5 * (1 + alfa * (lam - 0.4) + 0.75 * lam * lam)
    return min(1.0, 1 / lam ** 2, 1 / (phi + math.sqrt(phi * phi - 0.75 * lam * lam))), lam


def bisect(f, a, b):
    for _ in range(200):
        m = 0.5 * (a + b)
        if f(m) > 0:
            b = m
        else:
            a = m
    return 0.5 * (a + b)


print("== HE 200 B S275, l0 = 4 m, uniform NEd and My ==")
A, Iy, Iz, Wpl, It, Iw = 7808.0, 5696e4, 2003e4, 642.6e3, 59.70e4, 171413e6
h, b, tw, tf, r = 200.0, 200.0, 9.0, 15.0, 18.0
fy = 275.0
eps = math.sqrt(235 / fy)
print(f"flange c/t = {(b - tw - 2 * r) / 2 / tf:.3f} (class 1 up to {9 * eps:.3f}); "
      f"web c/t = {(h - 2 * tf - 2 * r) / tw:.3f} (class 1 in compression up to {33 * eps:.3f})")
L = 4000.0
Ncry = pi ** 2 * E * Iy / L ** 2
Ncrz = pi ** 2 * E * Iz / L ** 2
ly, lz = math.sqrt(A * fy / Ncry), math.sqrt(A * fy / Ncrz)
cy, cz = chi(ly, 0.34), chi(lz, 0.49)
NbRd = min(cy, cz) * A * fy / gM1
clt, llt = chi_lt(Wpl, fy, Iz, Iw, It, L, 0.34)
print(f"lambda_y={ly:.4f} chi_y={cy:.4f} lambda_z={lz:.4f} chi_z={cz:.4f} NbRd={NbRd / 1e3:.2f} kN")
atteso("chi_y", cy, 0.8663, 5.05e-05)
atteso("chi_z", cz, 0.5939, 5.05e-05)
atteso("NbRd", NbRd / 1000.0, 1214.46, 0.00505)
print(f"lambda_LT={llt:.4f} chi_LT={clt:.4f}")
atteso("chi_LT", clt, 0.8975, 5.05e-05)
Npl = A * fy / gM0
Mpl = Wpl * fy / gM0
a = min((A - 2 * b * tf) / A, 0.5)
for NEd, MEd in ((600e3, 50e6), (300e3, 80e6), (900e3, 20e6)):
    ratio = NEd / NbRd + MEd / (clt * Wpl * fy / gM1 * (1 - NEd / Ncry))
    # The program states the utilisation as 1/k, k the load multiplier at
    # which the left side of 4.2.38 reaches 1 (the same pass/fail, linear in
    # the loads): k NEd / NbRd + k MEd / (... (1 - k NEd / Ncr,y)) = 1.
    kst = bisect(lambda k: k * NEd / NbRd + k * MEd / (clt * Wpl * fy / gM1 * (1 - k * NEd / Ncry)) - 1
                 if k * NEd < Ncry else 1.0, 0.0, 50.0)
    # resistance: multiplier k at which k MEd = MN,y(k NEd)
    def g(k):
        n = k * NEd / Npl
        if n >= 1:
            return 1.0
        MN = min(Mpl, Mpl * (1 - n) / (1 - 0.5 * a))
        return k * MEd - MN
    k = bisect(g, 0.0, 50.0)
    print(f"NEd={NEd / 1e3:.0f} kN MEd={MEd / 1e6:.0f} kNm: left side of 4.2.38 = {ratio:.4f}, "
          f"utilisation 1/k = {1 / kst:.4f}, "
          f"resistance ratio = {1 / k:.4f}")
    atteso("NEd", NEd / 1000.0, [600, 300, 900], 0.0009)
    atteso("utilisation 1/k", 1 / kst, [0.8597, 0.8049, 0.8944], 5.05e-05)
    atteso("resistance ratio", 1 / k, [0.5561, 0.567, 0.5452], 5.05e-05)

print("== IPE 300 S275 span, L = 6 m, M linear from Mmax to 0, constant V ==")
A, Iz, Wpl, It, Iw, Avz = 5381.0, 603.8e4, 628.4e3, 19.92e4, 126332e6, 2568.0
h, b, tw, tf = 300.0, 150.0, 7.1, 10.7
L = 6000.0
Mpl = Wpl * fy / gM0
Vpl = Avz * fy / (math.sqrt(3) * gM0)
clt, llt = chi_lt(Wpl, fy, Iz, Iw, It, L, 0.34)
print(f"MplRd={Mpl / 1e6:.3f} kNm VplRd={Vpl / 1e3:.2f} kN lambda_LT={llt:.4f} chi_LT={clt:.4f}")
atteso("chi_LT", clt, 0.4806, 5.05e-05)
hw = h - 2 * tf
Aw = hw * tw
for MEd, VEd in ((60e6, 40e3), (100e6, 250e3)):
    rv = VEd / Vpl
    rho = (2 * rv - 1) ** 2 if rv > 0.5 else 0.0
    MV = (Wpl - rho * Aw ** 2 / (4 * tw)) * fy / gM0
    rres = max(MEd / MV, rv)
    rlt = MEd / (clt * Wpl * fy / gM1)
    print(f"MEd={MEd / 1e6:.0f} kNm VEd={VEd / 1e3:.0f} kN: shear ratio={rv:.4f} rho={rho:.5f} "
          f"resistance ratio={rres:.4f} LTB ratio (4.2.49)={rlt:.4f}")
    atteso("MEd", MEd / 1000000.0, [60, 100], 0.0001)
    atteso("kNm VEd", VEd / 1000.0, [40, 250], 0.00025)
    atteso("kN: shear ratio", rv, [0.103, 0.6438], 5.05e-05)
    atteso("resistance ratio", rres, [0.3646, 0.6438], 5.05e-05)
    atteso("LTB ratio (4.2.49)", rlt, [0.7586, 1.2644], 5.05e-05)

print("== GL24h column 160 x 160, l0 = 3 m, medium term, service class 1 ==")
fmk, fc0k, E005 = 24.0, 24.0, 9600.0
kmod, gM = 0.80, 1.45
bb = hh = 160.0
A = bb * hh
i = hh / math.sqrt(12)
fc0d = kmod * fc0k / gM
kh = min((600 / hh) ** 0.1, 1.1)
fmd = kmod * kh * fmk / gM
for L, NEd, MEd in ((3000.0, 200e3, 0.0), (3000.0, 100e3, 5e6), (4500.0, 150e3, 0.0)):
    lrel = L / i / pi * math.sqrt(fc0k / E005)
    k = 0.5 * (1 + 0.1 * (lrel - 0.3) + lrel ** 2)
    kc = min(1.0, 1 / (k + math.sqrt(k * k - lrel ** 2)))
    sc = NEd / A
    sm = MEd / (bb * hh ** 2 / 6)
    rst = sc / (kc * fc0d) + sm / fmd
    # 6.2.4 (6.19): (sc/fc0d)^2 + sm/fmd <= 1, stated as 1/k with k the
    # load multiplier at which the left side reaches 1.
    kr = bisect(lambda k: (k * sc / fc0d) ** 2 + k * sm / fmd - 1, 0.0, 50.0)
    rres = 1 / kr
    print(f"L={L:.0f} NEd={NEd / 1e3:.0f} kN MEd={MEd / 1e6:.0f} kNm: lambda_rel={lrel:.4f} kc={kc:.4f} "
          f"fc0d={fc0d:.4f} kh={kh:.4f} fmd={fmd:.4f} stability ratio={rst:.4f} resistance ratio={rres:.4f}")
    atteso("kc", kc, [0.7402, 0.7402, 0.3835], 5.05e-05)
    atteso("stability ratio", rst, [0.7971, 0.9014, 1.1537], 5.05e-05)
    atteso("resistance ratio", rres, [0.59, 0.639, 0.4425], 5.05e-05)

print("== C24 beam 80 x 280, L = 4 m, M linear from Mmax to 0, constant V ==")
fmk, fvk, E0mean, E005, Gmean = 24.0, 4.0, 11000.0, 7400.0, 690.0
kmod, gM = 0.80, 1.50
bb, hh, L = 80.0, 280.0, 4000.0
Wy = bb * hh ** 2 / 6
Izz = hh * bb ** 3 / 12
rr = bb / hh
Itor = (1 / 3 - 0.21 * rr * (1 - rr ** 4 / 12)) * hh * bb ** 3
G005 = Gmean * E005 / E0mean
scrit = pi * math.sqrt(E005 * Izz * G005 * Itor) / (L * Wy)
lrm = math.sqrt(fmk / scrit)
kcrit = 1.0 if lrm <= 0.75 else (1.56 - 0.75 * lrm if lrm <= 1.4 else 1 / lrm ** 2)
fmd = kmod * fmk / gM
fvd = kmod * fvk / gM
print(f"sigma_crit={scrit:.4f} lambda_rel,m={lrm:.4f} kcrit={kcrit:.4f} fmd={fmd:.4f} fvd={fvd:.4f}")
atteso("kcrit", kcrit, 0.8906, 5.05e-05)
print(f"(EC5 6.32 softwood shortcut 0.78 b^2 E0,05 / (h lef) = {0.78 * bb ** 2 * E005 / (hh * L):.3f})")
for MEd, VEd in ((10e6, 5e3), (12e6, 20e3)):
    sm = MEd / Wy
    tau = 1.5 * VEd / (0.67 * bb * hh)
    print(f"MEd={MEd / 1e6:.0f} kNm VEd={VEd / 1e3:.0f} kN: bending ratio={sm / fmd:.4f} "
          f"shear ratio={tau / fvd:.4f} LTB ratio={sm / (kcrit * fmd):.4f}")
    atteso("kN: bending ratio", sm / fmd, [0.7474, 0.8968], 5.05e-05)
    atteso("shear ratio", tau / fvd, [0.2343, 0.937], 5.05e-05)
    atteso("LTB ratio", sm / (kcrit * fmd), [0.8391, 1.007], 5.05e-05)

print("== Masonry column: Phi of NTC 2018 Tab. 4.5.III ==")
T = [[1.00, 0.74, 0.59, 0.44, 0.33],
     [0.97, 0.71, 0.55, 0.39, 0.27],
     [0.86, 0.61, 0.45, 0.27, 0.16],
     [0.69, 0.48, 0.32, 0.17, None],
     [0.53, 0.36, 0.23, None, None]]


def phi(lam, m):
    x, y = lam / 5, m / 0.5
    i, j = min(int(x), 3), min(int(y), 3)
    fx, fy_ = x - i, y - j
    v = 0.0
    for di in (0, 1):
        for dj in (0, 1):
            w = (fx if di else 1 - fx) * (fy_ if dj else 1 - fy_)
            if w <= 1e-12:
                continue
            t = T[i + di][j + dj]
            if t is None:
                return None
            v += w * t
    return v


for lam, m in ((0, 0), (10, 1.0), (7.5, 0.25), (12, 0.8), (20, 1.0), (17.5, 0.75), (16, 1.6)):
    p = phi(lam, m)
    print(f"lambda={lam} m={m}: Phi={'outside the table' if p is None else f'{p:.4f}'}")
    (None if p is None else atteso("p", p, [None, 0.45, 0.7875, 0.462, 0.23, 0.3475], 1e-06))
B, t, h0, fk, gm, NEd, es = 50.0, 38.0, 300.0, 50.0, 3.0, 20000.0, 2.0
lam = h0 / t
ea = h0 / 200
e1 = abs(es) + ea
e2 = e1 / 2
m1, m2 = 6 * e1 / t, 6 * e2 / t
p1, p2 = phi(lam, m1), phi(lam, m2)
fd = fk / gm
NRd = min(p1, p2) * fd * B * t
print(f"column 50 x 38, h0 300 cm, fk 50 daN/cm2, gM 3, NEd 20000 daN, es 2 cm: lambda={lam:.4f} e1={e1:.3f} "
      f"m1={m1:.4f} Phi1={p1:.4f} e2={e2:.3f} m2={m2:.4f} Phi2={p2:.4f} NRd={NRd:.1f} daN ratio={NEd / NRd:.4f}")
atteso("es 2 cm: lambda", lam, 7.8947, 5.05e-05)
atteso("e1", e1, 3.5, 3.5e-06)
atteso("Phi1", p1, 0.6353, 5.05e-05)
atteso("Phi2", p2, 0.7658, 5.05e-05)
atteso("NRd", NRd, 20116.7, 0.0505)
atteso("daN ratio", NEd / NRd, 0.9942, 5.05e-05)

print("== Span deflection from the chord of its ends ==")
# Simply supported beam, point load at mid-span: delta = P L^3 / (48 E I).
E_t, I_t = 300000.0, 30 * 50 ** 3 / 12  # daN/cm2, cm4 (the solver test section)
for P in (1000.0, 500.0):
    d = P * 600 ** 3 / (48 * E_t * I_t)
    print(f"P={P:.0f} daN, L=600 cm: delta={d:.5f} cm = {100 * d:.3f} (cm x 100)")
    atteso("L=600 cm: delta", d, [0.048, None], 1e-06)
