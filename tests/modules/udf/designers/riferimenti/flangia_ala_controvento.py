#!/usr/bin/env python3
"""An IPE 300 end plate on the flange of an S275 HEB 200 column (it goes on
past the node) with a brace coming to the joint under the beam, by hand
(EN 1993-1-8; NTC 2018 gamma_M0 = gamma_M1 1.05, gamma_M2 1.25). Lengths in
mm, forces in N.

The gusset in the beam's plane, that is the column's web plane: welded to
the beam's lower flange and to the column's flange face over its web, as a
braced base's gusset beside its column (taglio_estremita_controventi.py,
imported), the face ec = hc / 2 = 100 from the column's axis, its fillets
within 0.7 of the flange's 15. The fillet on the beam's flange hands the beam
H = max(Nt, Nc) cos a + V sin a, with its moment H h / 2 on the end plate
(of either sign) and the pushing share on its axial force; the plate as on
the flange without braces (flange_ali_colonna.py, imported, beta 1): its
MRd, its other sign's MRd on the shear row, the interactions M / MRd + |N|
/ NRd, NRd = Fr1 + Fr2 (6.2.7.1(3)).

The column under the gusset's weld on its flange: the fillets take the
vertical share with the moment across them M = V' ec + V Lc
(anima_sotto_fazzoletti.py's gusset); as a linear line load along the weld
each half pushes or pulls with F = 1.5 M / Lv, which the flange hands the web
in its plane, right under the gusset: the web in transverse compression
(6.2.6.2) over beff = Lv / 2 + 5 (tfc + rc) (the spread of 6.2.6.2(1)
through the flange and its root), lambda_p = 0.932 sqrt(beff dwc fy / (E
tw^2)), rho, kwc 1 (the column unloaded), omega_1 at beta 1 (Table 6.3), and
in transverse tension (6.2.6.3), the least; the end shear's moment C = V x
about the weld (the gusset bent over the face) on the flange's strips beside
the weld at their plastic moment, CRd = 2 mpl,f Lv, mpl,f = tfc^2 fy / 4
gamma_M0 (the web under them left out); F / P + C / CRd <= 1.
"""
import io
import math
import os as _os
import sys as _sys
from contextlib import redirect_stdout

_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

with redirect_stdout(io.StringIO()):
    import collegamento_controventi as cc  # noqa: E402
    import flange_ali_colonna as fa  # noqa: E402
    import taglio_estremita_controventi as te  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = GM1 = 1.05
E = 210000.0
hb, tfb = 300.0, 10.7
hc, bc, twc, tfc, rc, fyc = 200.0, 200.0, 9.0, 15.0, 18.0, 275.0
A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
Avc = max(A - 2 * bc * tfc + (twc + 2 * rc) * tfc, (hc - 2 * tfc) * twc)
dwc = hc - 2 * (tfc + rc)

# An L 80x8 at 45 degrees under the beam, 50 kN pull, 100 kN push, 10 kN end
# shear; the gusset given 8 mm; the beam's M 30 kN m, V 100 kN, N 0.
alzo, Nmax, Nmin, Vb = -45, 50e3, -100e3, 10e3
br = cc.angolare(80, 8, alzo, Nmax, Nmin)
ec = hc / 2
tg, (c, geo) = te.progetta(br, dict(cc.GUSSET, tmin=8, tp=tfb), ec, tfc, Vb)
al = math.radians(alzo)
sa, ca = abs(math.sin(al)), abs(math.cos(al))
Nbr = max(Nmax, -Nmin, 0)
Lc = geo["s"] + (geo["n"] - 1) * geo["p1"] / 2
Mw = (Nbr * sa + Vb * ca) * ec + Vb * Lc
C = 0.0 if geo["sul_piano"] or Vb == 0 else Vb * geo["x"]
print("gusset", tg, {k: geo[k] for k in ("n", "d", "Lw", "Lv", "a", "ac")}, "M %.2f C %.2f" % (Mw, C))
atteso("gusset t", tg, 10)
atteso("bolts", geo["n"], 3)
atteso("diameter", geo["d"], 24)
atteso("plate edge Lw", geo["Lw"], 305)
atteso("column edge Lv", geo["Lv"], 405)
atteso("moment across the column fillets (N mm)", Mw, 11225230.87, 0.01)
atteso("C (N mm)", C, 1437436.87, 0.01)

# The beam's share and the plate.
H = max(Nmax, -Nmin) * ca + Vb * sa
MH = H * hb / 2
M, Mopp = 30e6 + MH, MH
N = -(max(-Nmin, 0) * ca + Vb * sa)
for tp in (10, 12, 15, 20, 25, 30):
    g = fa.giunto(tp, 1.0)
    NRd = g["f1"] + g["f2"]
    if (g["MRd"] >= M and M / g["MRd"] + abs(N) / NRd <= 1 and g["MRd3"] >= Mopp and
            Mopp / g["MRd3"] + abs(N) / NRd <= 1):
        break
print("H %.2f MH %.2f plate %d MRd %.3f NRd %.2f int %.6f int3 %.6f" %
      (H / 1e3, MH / 1e6, tp, g["MRd"] / 1e6, NRd / 1e3, M / g["MRd"] + abs(N) / NRd,
       Mopp / g["MRd3"] + abs(N) / NRd))
atteso("H (N)", H, 77781.7459, 1e-3)
atteso("H h/2 (N mm)", MH, 11667261.89, 0.01)
atteso("plate t", tp, 12)
atteso("plate MRd (kN m)", g["MRd"] / 1e6, 69.443, 5e-4)
atteso("interaction", M / g["MRd"] + abs(N) / NRd, 0.907462, 5e-6)
atteso("other sign's interaction", Mopp / g["MRd3"] + abs(N) / NRd, 0.580440, 5e-6)

# The column's web under the weld's half, the flange's strips for C.
Lv = geo["Lv"]
F = 1.5 * Mw / Lv
beff = Lv / 2 + 5 * (tfc + rc)
x = beff * twc / Avc
om = 1 / math.sqrt(1 + 1.3 * x * x)
lp = 0.932 * math.sqrt(beff * dwc * fyc / (E * twc ** 2))
rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
P = min(om * rho * beff * twc * fyc / GM1, om * beff * twc * fyc / GM0)
mplf = tfc ** 2 * fyc / (4 * GM0)
CRd = 2 * mplf * Lv
print("F %.2f beff %.2f rho %.4f P %.2f C %.2f CRd %.2f ratio %.6f" % (F, beff, rho, P, C, CRd, F / P + C / CRd))
atteso("half's push F (N)", F, 41574.93, 0.01)
atteso("web's effective length (mm)", beff, 367.5, 1e-9)
atteso("web's resistance P (N)", P, 435087.81, 0.01)
atteso("CRd (N mm)", CRd, 11933035.71, 0.01)
atteso("ratio", F / P + C / CRd, 0.216014, 5e-6)
# A beam on each flange with the same brace under each (kind 18): the other
# beam's moment in the panel widened by its own share both ways, so beta
# |1 - Mb2 / Mb1| reaches 2 (the other sign's M against the other beam's
# share the other way): omega_2 on the web under the weld.
Mb1 = (M, -Mopp)
Mb2 = (MH, -MH)
beta2 = max(1.0, max(min(2.0, abs(1 - b / a)) for a in Mb1 for b in Mb2))
om2 = 1 / math.sqrt(1 + 5.2 * x * x)
P2 = min(om2 * rho * beff * twc * fyc / GM1, om2 * beff * twc * fyc / GM0)
print("two flanges: beta %.3f P %.2f" % (beta2, P2))
atteso("two flanges: beta", beta2, 2.0, 1e-12)
atteso("two flanges: P (N)", P2, 247405.32, 0.01)


def caso(Vb, M0=30e6):
    """The same joint for the brace's end shear Vb and the beam's moment M0."""
    tg, (c, geo) = te.progetta(br, dict(cc.GUSSET, tmin=8, tp=tfb), ec, tfc, Vb)
    Lc = geo["s"] + (geo["n"] - 1) * geo["p1"] / 2
    Mw = (Nbr * sa + Vb * ca) * ec + Vb * Lc
    C = 0.0 if geo["sul_piano"] or Vb == 0 else Vb * geo["x"]
    H = max(Nmax, -Nmin) * ca + Vb * sa
    M, Mopp = M0 + H * hb / 2, H * hb / 2
    N = -(max(-Nmin, 0) * ca + Vb * sa)
    for tp in (10, 12, 15, 20, 25, 30):
        g = fa.giunto(tp, 1.0)
        NRd = g["f1"] + g["f2"]
        if (g["MRd"] >= M and M / g["MRd"] + abs(N) / NRd <= 1 and g["MRd3"] >= Mopp and
                Mopp / g["MRd3"] + abs(N) / NRd <= 1):
            break
    Lv = geo["Lv"]
    F = 1.5 * Mw / Lv
    beff = Lv / 2 + 5 * (tfc + rc)
    x = beff * twc / Avc
    om = 1 / math.sqrt(1 + 1.3 * x * x)
    lp = 0.932 * math.sqrt(beff * dwc * fyc / (E * twc ** 2))
    rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
    P = min(om * rho * beff * twc * fyc / GM1, om * beff * twc * fyc / GM0)
    return dict(tg=tg, geo=geo, H=H, tp=tp, F=F, P=P, ratio=F / P + C / (2 * mplf * Lv),
                estremo=geo["s"] - geo["e1"] + hb / 2 * math.sin(abs(al)))


# Through the joint's record (no end shear kept for the brace): the gusset,
# the plate, the web under the weld's half, the brace's end from the node
# along it (its first bolt's distance less its end distance, the working
# point h / 2 across the beam).
r0 = caso(0.0)
print("no end shear:", r0["tg"], r0["geo"]["n"], r0["geo"]["d"], r0["geo"]["Lv"], "plate", r0["tp"],
      "F %.4f P %.2f estremo %.4f" % (r0["F"], r0["P"], r0["estremo"]))
atteso("record: gusset", r0["tg"], 8)
atteso("record: bolts", r0["geo"]["n"], 3)
atteso("record: diameter", r0["geo"]["d"], 16)
atteso("record: plate", r0["tp"], 12)
atteso("record: F (N)", r0["F"], 32141.2173, 1e-3)
atteso("record: P (N)", r0["P"], 435562.39, 0.01)
atteso("record: brace's end (mm)", r0["estremo"], 315.7716, 1e-3)
atteso("record: brace's end piece (cm)", r0["estremo"] / 10, 31.57716, 1e-4)
