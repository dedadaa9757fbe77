#!/usr/bin/env python3
"""A beam's end butt-welded on its support's face, by hand.

The beam's section at the cut as for the butt-welded splice (its script
saldatura_testa.py, imported), on the weaker of the two steels. Then the
support (gamma_M0 = gamma_M1 = 1.05, NTC 2018 Tab. 4.2.VII; E 210 000
N/mm2). Lengths mm, forces N, moments N mm; N tension positive.

Flange forces: z = hb - tfb; Ft = M/z + N/2, Fc = M/z - N/2 at their worst.
On a column's flange (one-sided welded joint, EN 1993-1-8):
- flange in transverse bending, welded (6.2.6.4.3 eq. 6.20 with 4.10 eq.
  4.6): k = min(1, tfc/tfb fyc/fyb), beff = min(bb, twc + 2 rc + 7 k tfc),
  Ffc,Rd = beff tfb fyb / gM0; 4.10: beff not below fyb/fub bb;
- web in transverse compression (6.2.6.2 eq. 6.9, 6.10, 6.13, Table 6.3,
  beta 1): beff,c,wc = tfb + 5 (tfc + rc) (no fillet throat at a
  full-penetration weld), Avc = (hc - 2 tfc) twc + (twc + 2 rc) tfc,
  omega = 1 / sqrt(1 + 1.3 (beff twc / Avc)^2), dwc = hc - 2 (tfc + rc),
  lambda_p = 0.932 sqrt(beff dwc fy / (E twc^2)), rho = 1 up to 0.72,
  else (lambda_p - 0.2) / lambda_p^2; kwc = 1 up to sigma 0.7 fy, else
  1.7 - sigma / fy; Fc,wc,Rd = min(w kwc beff twc fy / gM0, w kwc rho
  beff twc fy / gM1);
- web in transverse tension (6.2.6.3 eq. 6.15): w beff twc fy / gM0;
- web panel in shear (6.2.6.1 eq. 6.7, d/tw <= 69 eps): Vwp,Rd = 0.9 fy
  Avc / (sqrt3 gM0); Vwp,Ed = M/z + |N|/2 (5.3(3), beta 1, the column's
  own shears left out).
On a web: the beam's shear and the opposite beam's along the web weld,
Lw = hb - 2 tfb, in the support's web: Lw tw fy / (sqrt3 gM0) (our rule,
one shear plane on the safe side).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
from saldatura_testa import progetta  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = GM1 = 1.05
E = 210000.0
R3 = math.sqrt(3)

HEB200 = (200, 200, 9, 15, 18)
HEB300 = (300, 300, 11, 19, 27)
IPE200 = (200, 100, 5.6, 8.5, 12)
IPE300 = (300, 150, 7.1, 10.7, 15)
IPE400 = (400, 180, 8.6, 13.5, 21)


def ala_colonna(trave, colonna, fyb, fub, fyc, Nmax, Nmin, M, sigma=0.0):
    hb, bb, twb, tfb, rb = trave
    hc, bc, twc, tfc, rc = colonna
    z = hb - tfb
    Ft = max(M / z + N / 2 for N in (Nmax, Nmin))
    Fc = max(M / z - N / 2 for N in (Nmax, Nmin))
    k = min(1.0, tfc / tfb * fyc / fyb)
    beff = min(bb, twc + 2 * rc + 7 * k * tfc)
    bmin = fyb / fub * bb
    Ffc = beff * tfb * fyb / GM0
    bw = tfb + 5 * (tfc + rc)
    Avc = (hc - 2 * tfc) * twc + (twc + 2 * rc) * tfc
    w = 1 / math.sqrt(1 + 1.3 * (bw * twc / Avc) ** 2)
    dwc = hc - 2 * (tfc + rc)
    lp = 0.932 * math.sqrt(bw * dwc * fyc / (E * twc ** 2))
    rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
    kwc = 1.0 if sigma <= 0.7 * fyc else 1.7 - sigma / fyc
    Fcwc = min(w * kwc * bw * twc * fyc / GM0, w * kwc * rho * bw * twc * fyc / GM1)
    Ftwc = w * bw * twc * fyc / GM0
    Vwp = M / z + max(abs(Nmax), abs(Nmin)) / 2
    Vwp_Rd = 0.9 * fyc * Avc / (R3 * GM0)
    assert dwc / twc <= 69 * math.sqrt(235 / fyc)
    return dict(z=z, Ft=Ft, Fc=Fc, k=k, beff=beff, bmin=bmin, Ffc=Ffc, bw=bw, Avc=Avc, w=w, lp=lp, rho=rho,
                kwc=kwc, Fcwc=Fcwc, Ftwc=Ftwc, Vwp=Vwp, VwpRd=Vwp_Rd,
                rAla=max(Fc, Ft) / Ffc, rC=Fc / Fcwc, rT=Ft / Ftwc, rP=Vwp / Vwp_Rd)


def anima(trave, appoggio, fy, V, Vopp):
    hb, bb, twb, tfb, rb = trave
    Lw = hb - 2 * tfb
    VwRd = Lw * appoggio[2] * fy / (R3 * GM0)
    return dict(Lw=Lw, VwRd=VwRd, r=(V + Vopp) / VwRd)


# F: IPE 300 S275 (fu 430) on a HEB 200 S275 flange: N +/- 20 kN, M 60 kNm,
# V 100 kN; the column unloaded.
f = ala_colonna(IPE300, HEB200, 275, 430, 275, 20e3, -20e3, 60e6)
sf = progetta(*IPE300, 275, 20e3, -20e3, 60e6, 0, 100e3, 0, 0)
atteso("F: section u", sf["u"], 0.444319, 5e-6)
atteso("F: flange forces (N)", f["Fc"], 217397.17, 0.01)
atteso("F: k", f["k"], 1.0, 1e-12)
atteso("F: flange beff (mm)", f["beff"], 150.0, 1e-9)
atteso("F: least width fy/fu b (mm)", f["bmin"], 95.9302, 5e-4)
atteso("F: Ffc,Rd (N)", f["Ffc"], 420357.14, 0.01)
atteso("F: web beff (mm)", f["bw"], 175.7, 1e-9)
atteso("F: Avc (mm2)", f["Avc"], 2205.0, 1e-9)
atteso("F: omega", f["w"], 0.774152, 5e-6)
atteso("F: lambda_p", f["lp"], 0.575001, 5e-6)
atteso("F: Fc,wc,Rd (N)", f["Fcwc"], 320615.03, 0.01)
atteso("F: Vwp,Rd (N)", f["VwpRd"], 300077.80, 0.01)
atteso("F: flange ratio", f["rAla"], 0.517173, 5e-6)
atteso("F: web compression ratio", f["rC"], 0.678063, 5e-6)
atteso("F: panel ratio", f["rP"], 0.724469, 5e-6)
# F2: F with an IPE 300 on the column's other flange under 40 kNm: its
# flange force 40e6 / z in the panel too (beta 2, safe side).
atteso("F2: other flange's force (daN)", 40e6 / 289.3 / 10, 13826.478, 5e-3)
atteso("F2: panel ratio", (f["Vwp"] + 40e6 / 289.3) / f["VwpRd"], 1.185232, 5e-6)
# G: the same under M 90 kNm: the panel fails first.
g = ala_colonna(IPE300, HEB200, 275, 430, 275, 20e3, -20e3, 90e6)
atteso("G: panel ratio", g["rP"], 1.070042, 5e-6)
atteso("G: web compression ratio", g["rC"], 1.001499, 5e-6)
# H: F with the column's web root compressed by 230 N/mm2 (over 0.7 fy).
h = ala_colonna(IPE300, HEB200, 275, 430, 275, 20e3, -20e3, 60e6, 230.0)
atteso("H: kwc", h["kwc"], 0.863636, 5e-6)
atteso("H: web compression ratio", h["rC"], 0.785125, 5e-6)
# I: IPE 200 on a HEB 300 column's web, V 50 kN; J: on an IPE 400 web
# (secondary on primary) V 60 kN with 40 kN of the beam on the other side.
i = anima(IPE200, HEB300, 275, 50e3, 0)
atteso("I: Lw (mm)", i["Lw"], 183.0, 1e-9)
atteso("I: web shear ratio", i["r"], 0.164264, 5e-6)
# I2: the same IPE 200 on a HEB 200 column's web, 50 kN with 30 kN of the
# beam on the web's other side.
atteso("I2: web shear ratio", anima(IPE200, HEB200, 275, 50e3, 30e3)["r"], 0.321224, 5e-6)
j = anima(IPE200, IPE400, 275, 60e3, 40e3)
atteso("J: web shear resistance (N)", j["VwRd"], 237975.53, 0.01)
atteso("J: web shear ratio", j["r"], 0.420211, 5e-6)
# The same secondary under M 10 kNm and N +/- 20 kN: its flanges' force
# across the primary's web, M / z + N / 2 (kN), left to check apart.
atteso("K: flange force across the web (kN)", (10e6 / (200 - 8.5) + 20e3 / 2) / 1e3, 62.22, 5e-3)
# Room on the faces: an IPE 300's straight web 248.6 mm (an IPE 300
# secondary does not fit it); a HEB 200's 134 mm (an IPE 200's 100 mm
# flanges fit, a HEB 200 beam on an IPE 200 column's 100 mm flange not).
atteso("IPE 300 straight web (mm)", 300 - 2 * (10.7 + 15), 248.6, 1e-9)
