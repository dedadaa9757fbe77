#!/usr/bin/env python3
"""The beam's shear about its minor axis on a fin plate and on an end plate,
by hand to EN 1993-1-8 and EN 1993-1-1 (gamma_M0 1.05, gamma_M2 1.25).
Lengths in mm, forces in N.

Fin plate (as piastra_d_anima.py): IPE 300 (tw 7.1), S275, 3 M20 8.8 in a 10
mm plate, e1 40, p1 70, e2 40, gap 10 (bolts e = 50 from the welds), hp 220,
fillets a 5, V = 150 kN; across the plate VF:
- each bolt pulled VF / n (Table 3.4): Ft,Rd = 0.9 fub As / gamma_M2; with its
  shear Fv,Ed / Fv,Rd + Ft,Ed / (1.4 Ft,Rd) <= 1 (Fv,Ed the top bolt's
  resultant); punching Bp,Rd = 0.6 pi dm t fu / gamma_M2 on the thinner of
  plate (10) and web (7.1), dm the nut's mean of 30 across flats and 32.95
  across corners;
- the plate bent about its weak axis at the welds (6.2.5): VF e against hp tp^2
  / 4 fy / gamma_M0 (V below half the plate's Vpl: no reduction, 6.2.8);
- the gross section in shear with hypot(V, VF);
- the welds (4.5.3.3): per mm the in-plane resultant of piastra_d_anima.py and,
  across, VF / (2 hp) + VF e / (tp hp) (the moment as a couple of the two
  fillets a plate's thickness apart), added as vectors.
40 kN across bends the plate beyond its resistance with the 3 bolts the web
takes: refused.

End plate (as flangia_estesa.py): IPE 300, 15 mm plate, M20 8.8, w 90, bp 150
(e = 30 to the side edges), shear row e1 40 from the lower edge; V = 100 kN,
VF = 50 kN: the shear row's two bolts with hypot(V, VF) against 2 Fv,Rd;
bearing of each bolt, V / 2 downwards (end distance e1 40, edge e 30) and VF / 2
across (end distance e 30, the other bolt w 90 away, edge e1 40), combined as
sqrt((Fv / Fb,v)^2 + (Fh / Fb,h)^2).
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)

GM0, GM2 = 1.05, 1.25
fy, fu = 275.0, 430.0
tw = 7.1
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
dm = (30.0 + 32.95) / 2
tp, a = 10.0, 5.0
e1, p1, e2, gioco = 40.0, 70.0, 40.0, 10.0
ecc = gioco + e2
V, n = 150e3, 3
hp = 2 * e1 + (n - 1) * p1
FvRd = 0.6 * fub * As / GM2
FtRd = 0.9 * fub * As / GM2
FwRd = fu / (math.sqrt(3) * 0.85 * GM2) * a
z = [(i - (n - 1) / 2) * p1 for i in range(n)]
Fv, Fh = V / n, V * ecc * max(abs(x) for x in z) / sum(x * x for x in z)
R = math.hypot(Fv, Fh)


def fin(VF):
    Ft = VF / n
    out = {}
    out["trazione"] = Ft / FtRd
    out["taglio e trazione"] = R / FvRd + Ft / (1.4 * FtRd)
    out["punzonamento"] = Ft / (0.6 * math.pi * dm * min(tp, tw) * fu / GM2)
    Vpl = hp * tp * fy / (math.sqrt(3) * GM0)
    assert V <= 0.5 * Vpl
    out["flessione"] = VF * ecc / (hp * tp * tp / 4 * fy / GM0)
    out["taglio lordo"] = math.hypot(V, VF) / Vpl
    w_in = math.hypot(V / (2 * hp), V * ecc / (2 * hp ** 2 / 6))
    w_out = VF / (2 * hp) + VF * ecc / (tp * hp)
    out["saldature"] = math.hypot(w_in, w_out) / FwRd
    return out


v10 = fin(10e3)
print("fin plate, 10 kN across:", {k: round(x, 4) for k, x in v10.items()})
atteso("trazione", v10["trazione"] * FtRd, 3333.33, 0.01)
atteso("taglio e trazione", v10["taglio e trazione"], 0.7958, 5e-4)
atteso("punzonamento resistente", 0.6 * math.pi * dm * min(tp, tw) * fu / GM2, 144905.09, 0.01)
atteso("flessione fuori piano", v10["flessione"], 0.3471, 5e-4)
atteso("flessione resistente", hp * tp * tp / 4 * fy / GM0, 1440476.19, 0.01)
atteso("saldature", v10["saldature"], 0.5378, 5e-4)
v40 = fin(40e3)
print("fin plate, 40 kN across:", {k: round(x, 4) for k, x in v40.items()})
atteso("40 kN: flessione", v40["flessione"], 1.3884, 5e-4)

# End plate.
tpf, w, bp, e1t = 15.0, 90.0, 150.0, 40.0
e = (bp - w) / 2
Vf, VFf = 100e3, 50e3


def Fb(t, e1_, p1_, e2_):
    ab = min(e1_ / (3 * d0), p1_ / (3 * d0) - 0.25 if p1_ > 0 else 1e9, fub / fu, 1.0)
    k1 = min(2.8 * e2_ / d0 - 1.7, 2.5)
    return k1 * ab * fu * d * t / GM2


taglio = math.hypot(Vf, VFf) / (2 * FvRd)
rif = math.hypot(Vf / 2 / Fb(tpf, e1t, 0, e), VFf / 2 / Fb(tpf, e, w, e1t))
print(f"end plate: shear row {taglio:.4f}, bearing {rif:.4f}")
atteso("flangia: taglio della fila", taglio, 0.5942, 5e-4)
atteso("flangia: rifollamento", rif, 0.4335, 5e-4)
