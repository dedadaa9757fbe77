#!/usr/bin/env python3
"""A purlin's bearing on a concrete wall's top, by hand (FinestraUnioniLegno.
AppoggioSullaTestaDelMuro, UdfLegnoTipi.AppoggioSullaTestaDelMuro).

The purlin GL24h 120 x 240 ends on the top of a wall 300 mm thick, C25/30
(fck 25), 3.2 m high, no wall of the storey above on its lines: 15 kN on
the seat, 3 kN of axial force (the flaps' bolts carry it, so the seat
plate is anchored). Lengths in mm, forces in N.

- The seat along the purlin: the wall's depth along it (its thickness
  across it, the purlin centred on the wall's axis) less 30 mm on
  concrete, 140 at most; the contact across it: the purlin's width or the
  narrower top. Along the wall (the purlin meeting the wall's end), the
  seat's length from the wall's length behind the end, the top's width its
  thickness; the seat 15 mm off the end, its anchors' concrete taken the
  seat and that clearance mirrored about the seat's centre (Ls = l + 30).
- The seat alone on the concrete: fcd = 0.85 fck / 1.5 (NTC 2018
  4.1.2.1.1.1) times b l.
- The seat plate (EN 1993-1-8 6.2.5): anchors M12 (d0 13) at e = 1.5 d0 up
  to whole 5 mm = 20 mm, beside the flaps (8 mm each side of the purlin):
  B = b + 16 + 4 e, L = l. alpha = min(Bs / B, Ls / L, 3, (B + h) / B,
  (L + h) / L) >= 1 with the top Bs x Ls and the depth h under it (the
  wall's height up to 700 mm, as a column's head); fjd = 2/3 alpha fcd;
  c = t sqrt(fy / (3 fjd gM0)), t 8 mm S275, gM0 1.05; Aeff = min(b + 16 +
  2 c, B) x min(l + 2 c, L); NRd = fjd Aeff.
- The wall's own concrete under the plate (EN 1992-1-1 6.7, 6.63): FRdu =
  Ac0 fcd sqrt(Ac1 / Ac0) <= 3 fcd Ac0, Ac0 = B x L, Ac1 of its shape about
  its centre, spread over the depth h down the wall (b2 - b1 <= h, d2 - d1
  <= h, b2 <= 3 b1, d2 <= 3 d1) within the top: across the purlin the face
  along the wall either way (twice the shorter wall from the node), along
  it the wall's thickness.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/ui/test_udf_ui.cpp", "tests/modules/udf/test_udf_legno_tipi.cpp")

FCK = 25.0
FCD = 0.85 * FCK / 1.5
FY, GM0, T, TS = 275.0, 1.05, 8.0, 8.0
E = 5 * math.ceil(1.5 * 13 / 5 - 1e-9)
b = 120.0
V = 15000.0
spessore, altezza = 300.0, 3200.0
h = min(700.0, altezza)


def piastra(l, Bs, Ls):
    B, L = b + 2 * TS + 4 * E, l
    alfa = max(1.0, min(Bs / B, Ls / L, 3.0, (B + h) / B, (L + h) / L))
    fjd = 2.0 / 3.0 * alfa * FCD
    c = T * math.sqrt(FY / (3 * fjd * GM0))
    Aeff = min(b + 2 * TS + 2 * c, B) * min(l + 2 * c, L)
    b2 = min(3 * B, B + h, Bs)
    d2 = min(3 * L, L + h, Ls)
    k = max(1.0, min(b2 / B, d2 / L))
    FRdu = B * L * FCD * math.sqrt((k * B) * (k * L) / (B * L))
    assert FRdu <= 3 * FCD * B * L + 1e-9
    return dict(B=B, L=L, alfa=alfa, fjd=fjd, c=c, Aeff=Aeff, NRd=fjd * Aeff, FRdu=FRdu)


atteso("e", E, 20)
# Across the wall, the wall running on 4.5 m both ways from the node.
l = min(spessore - 30, 140.0)
atteso("sede", l, 140)
bc = min(b, 2 * 4500.0)
atteso("contatto", bc, 120)
atteso("calcestruzzo sotto la sede", FCD * bc * l, 238000.0, 0.01)
p = piastra(l, 2 * 4500.0, spessore)
atteso("piastra: B", p["B"], 216)
atteso("piastra: L", p["L"], 140)
atteso("profondita'", h, 700)
atteso("alfa", p["alfa"], 2.142857143, 1e-9)
atteso("c", p["c"], 16.615608, 1e-6)
atteso("NRd (6.2.5)", p["NRd"], 479488.45, 0.01)
atteso("FRdu (6.7)", p["FRdu"], 918000.0, 0.01)
atteso("rapporto 6.7", V / p["FRdu"], 0.016339869, 1e-9)
# Along the wall, on its end, the wall 4.5 m long behind it: the seat 140,
# the contact as wide as the wall (120 of the purlin), the top 300 across,
# the seat and its 30 mm along.
l2 = min(4500.0 - 30, 140.0)
bc2 = min(b, spessore)
atteso("lungo il muro: sede", l2, 140)
atteso("lungo il muro: calcestruzzo sotto la sede", FCD * bc2 * l2, 238000.0, 0.01)
p2 = piastra(l2, spessore, l2 + 30)
atteso("lungo il muro: Ls", l2 + 30, 170)
atteso("lungo il muro: alfa", p2["alfa"], 1.214285714, 1e-9)
atteso("lungo il muro: FRdu (6.7)", p2["FRdu"], 520200.0, 0.01)
if "--mostra" in _sys.argv:
    print(p)
    print(p2)
