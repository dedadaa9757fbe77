#!/usr/bin/env python3
"""An HE column and a glulam beam of an existing building, by hand, at the
confidence factors of knowledge levels LC1 (FC 1.35) and LC3 (FC 1.00).

Reference for test_acciaio_legno.cpp (AcciaioLegno.MaterialiEsistentiNellaValutazione,
AcciaioLegno.ColonnaHETraveGLEsistentiConFC) and test_acciaio_legno_pga.cpp
(AcciaioLegnoPGA.MembriDiMaterialiEsistentiAFmSuFC: the factors between the
ratios of members of a material from tests, whose mean over FC is the
strength entered, and of the same members as entered), and the report's
materials table and member lines (Materiali.AcciaioELegnoDaProveConFC,
VerificheAcciaioRelazione.ValutazioneStampaOgniStatoLimiteDalSuoBlocco).

NTC 2018 8.5.4 and Circolare 2019 C8.5.4 (Tab. C8.5.IV): the strengths of
an existing material are the tests' means over the confidence factor FC of
the knowledge level reached; Circolare 2019 C8.7 (NTC 2018 8.7.2): the
ductile mechanisms take fm/FC, the brittle ones fm/(FC gamma_M).
- Steel: yielding of the section (bending, axial force, shear) is ductile:
  fy = fym/FC, gamma_M0 = 1; buckling is not, and keeps gamma_M1 = 1.05
  (NTC 2018 Tab. 4.2.VII), on fy = fym/FC as well.
- Timber: bending and tension along the grain break brittle (the tension
  fibre snaps) as shear and buckling do: gamma_M of the code (NTC 2018
  Tab. 4.4.III: 1.45 glued-laminated) in every mechanism; compression
  along the grain keeps it too, no rule for existing timber lowering it
  at the seismic combinations of the assessment. The tests give the mean bending
  strength fm; the profile's other strengths follow it in proportion,
  fv = fv,k fm/(FC fm,k).
A new design takes the characteristic values with gamma_M0 = gamma_M1 =
1.05 and gamma_M = 1.45.

HE 200 B S275 column (fym 300 N/mm2 from tests), l0 = 4 m about both axes,
uniform NEd = 600 kN and My,Ed = 50 kNm. Stability NTC 2018 4.2.4.1.3.3
eq. 4.2.38 (method A): NEd/(chi_min A fy/gM1) + Meq/(chi_LT Wpl fy/gM1
(1 - NEd/Ncr,y)) <= 1; buckling curves b about y, c about z (Tab. 4.2.VIII,
rolled H, h/b <= 1.2); lateral-torsional buckling 4.2.4.1.3.2 (curve b,
lambda_LT,0 0.4, beta 0.75, C1 = 1). The ratio is 1/k, k the load
multiplier at which the left side reaches 1. Section resistance EN 1993-1-1
6.2.9.1 (6.36): MN,y = Mpl (1 - n)/(1 - 0.5 a).

GL24h beam 160 x 400 mm over 5 m (fm 32 N/mm2 from tests, EN 14080
profile fm,k 24, fv,k 3.5, E0,05 9600, Gmean 650, E0,mean 11500), moment
linear from 30 kNm to 0, shear 40 kN, medium-term load, service class 1:
kmod 0.80 (Tab. 4.4.IV), kh = min((600/h)^0.1, 1.1) (EN 1995-1-1 3.3);
sigma_m,d <= kh kmod fm,k/gM (4.4.8.1.6); shear 1.5 V/(kcr b h) <= kmod
fv,k/gM, kcr 0.67 (4.4.8.1.9, EN 1995-1-1 6.1.7); kcrit = 1 for
lambda_rel,m <= 0.75 (4.4.8.2.1), at the longest effective length the
check may take, l + 2h.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_acciaio_legno.cpp", "tests/calcrun/test_acciaio_legno_pga.cpp",
            "tests/report/test_materiali.cpp", "tests/report/test_verifiche_acciaio_relazione.cpp")

import math

pi = math.pi


def chi(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def bisect(f, a, b):
    for _ in range(200):
        m = 0.5 * (a + b)
        if f(m) > 0:
            b = m
        else:
            a = m
    return 0.5 * (a + b)


# The cases: new design, existing at FC 1.00, existing at FC 1.35.
fym, fm_legno = 300.0, 32.0
casi = [("nuovo", None), ("FC 1.00", 1.00), ("FC 1.35", 1.35)]

print("== materials as the assessment takes them ==")
for nome, FC in casi:
    if FC is None:
        fy, gM0, fmk, fvk, gM, gMv = 275.0, 1.05, 24.0, 3.5, 1.45, 1.45
    else:
        fy, gM0 = fym / FC, 1.0
        fmk = fm_legno / FC
        fvk = 3.5 * fmk / 24.0
        gM, gMv = 1.45, 1.45
    print(f"{nome}: fy={fy:.2f} gM0={gM0} | fm,k={fmk:.4f} fv,k={fvk:.4f} gM={gM} gM shear={gMv}")
    atteso("fy", fy, [275.0, 300.0, 222.2222], 5e-5)
    atteso("fm,k", fmk, [24.0, 32.0, 23.7037], 5e-5)
    atteso("fv,k", fvk, [3.5, 4.6667, 3.4568], 5e-5)

print("== HE 200 B column, l0 = 4 m, N 600 kN, My 50 kNm ==")
E, G = 210000.0, 81000.0
A, Iy, Iz, Wpl, It, Iw = 7808.0, 5696e4, 2003e4, 642.6e3, 59.70e4, 171413e6
b, tf = 200.0, 15.0
L = 4000.0
NEd, MEd = 600e3, 50e6
gM1 = 1.05
Ncry = pi ** 2 * E * Iy / L ** 2
Ncrz = pi ** 2 * E * Iz / L ** 2
Mcr = pi ** 2 * E * Iz / L ** 2 * math.sqrt(Iw / Iz + L ** 2 * G * It / (pi ** 2 * E * Iz))
a = min((A - 2 * b * tf) / A, 0.5)
for nome, FC in casi:
    fy, gM0 = (275.0, 1.05) if FC is None else (fym / FC, 1.0)
    cy = chi(math.sqrt(A * fy / Ncry), 0.34)
    cz = chi(math.sqrt(A * fy / Ncrz), 0.49)
    NbRd = min(cy, cz) * A * fy / gM1
    llt = math.sqrt(Wpl * fy / Mcr)
    philt = 0.5 * (1 + 0.34 * (llt - 0.4) + 0.75 * llt * llt)
    clt = min(1.0, 1 / llt ** 2, 1 / (philt + math.sqrt(philt ** 2 - 0.75 * llt ** 2)))
    kst = bisect(lambda k: (k * NEd / NbRd + k * MEd / (clt * Wpl * fy / gM1 * (1 - k * NEd / Ncry)) - 1)
                 if k * NEd < Ncry else 1.0, 0.0, 50.0)
    Npl, Mpl = A * fy / gM0, Wpl * fy / gM0

    def g(k):
        n = k * NEd / Npl
        if n >= 1:
            return 1.0
        return k * MEd - min(Mpl, Mpl * (1 - n) / (1 - 0.5 * a))
    kres = bisect(g, 0.0, 50.0)
    print(f"{nome}: chi_y={cy:.4f} chi_z={cz:.4f} chi_LT={clt:.4f} Nb,Rd={NbRd / 1e3:.2f} kN "
          f"stability={1 / kst:.4f} resistance={1 / kres:.4f}")
    atteso("Nb,Rd kN", NbRd / 1e3, [1214.46, 1270.18, 1075.78], 5e-3)
    atteso("stability ratio", 1 / kst, [0.8597, 0.8147, 0.9898], 5e-5)
    atteso("resistance ratio", 1 / kres, [0.5561, 0.4855, 0.6554], 5e-5)

print("== GL24h beam 160 x 400, 5 m: M 30 kNm, V 40 kN ==")
bb, h, Lb = 160.0, 400.0, 5000.0
M, V = 30e6, 40e3
kmod = 0.80
kh = min((600.0 / h) ** 0.1, 1.1)
W = bb * h * h / 6
sm = M / W
tau = 1.5 * V / (0.67 * bb * h)
E005, Gm, E0m = 9600.0, 650.0, 11500.0
Izb = h * bb ** 3 / 12
r = bb / h
Itor = (1 / 3 - 0.21 * r * (1 - r ** 4 / 12)) * h * bb ** 3
lef = Lb + 2 * h
scrit = pi * math.sqrt(E005 * Izb * Gm * E005 / E0m * Itor) / (lef * W)
for nome, FC in casi:
    if FC is None:
        fmk, fvk, gM, gMv = 24.0, 3.5, 1.45, 1.45
    else:
        fmk, fvk, gM, gMv = fm_legno / FC, 3.5 * fm_legno / FC / 24.0, 1.45, 1.45
    lrel = math.sqrt(fmk / scrit)
    assert lrel <= 0.75, lrel   # kcrit = 1: the stability line is the bending one
    fmd = kh * kmod * fmk / gM
    fvd = kmod * fvk / gMv
    print(f"{nome}: lambda_rel,m={lrel:.3f} fm,d={fmd:.3f} sigma={sm:.3f} bending={sm / fmd:.4f} "
          f"fv,d={fvd:.4f} tau={tau:.4f} shear={tau / fvd:.4f}")
    atteso("fm,d", fmd, [13.7897, 18.3857, 13.6191], 5e-4)
    atteso("bending ratio", sm / fmd, [0.5099, 0.3824, 0.5163], 5e-5)
    atteso("shear ratio", tau / fvd, [0.7246, 0.5435, 0.7337], 5e-5)

print("== members whose tests' mean over FC is the strength entered ==")
# Every capacity of the steel section is proportional to fy/gM0 and the
# ratio is the load multiplier's inverse: it scales by gM0'/gM0. Buckling
# reads fy and gM1 alone, both unchanged. The timber's bending with axial
# force: all its strengths in proportion (kc, kh unchanged), so its
# multiplier scales with gM/gM', which is 1: every mechanism keeps 1.45.
atteso("steel resistance factor", 1.0 / 1.05, 0.952381, 5e-7)
atteso("timber bending factor", 1.45 / 1.45, 1.0, 5e-7)

print("== report: S275 fym 3000 daN/cm2 at FC 1.35, GL24h fm 300 at FC 1.20 ==")
fy_r = 3000.0 / 1.35
k = 300.0 / 1.20 / 240.0
print(f"fy = {fy_r:.1f} daN/cm2; timber factor {k:.5f}: fm,k {240 * k:.2f} ft,0 {192 * k:.2f} "
      f"fc,0 {240 * k:.2f} fv {35 * k:.2f} daN/cm2")
atteso("report fy", fy_r, 2222.2, 0.05)
atteso("report fm,k", 240 * k, 250.00, 0.005)
atteso("report ft,0,k", 192 * k, 200.00, 0.005)
atteso("report fv,k", 35 * k, 36.46, 0.005)
