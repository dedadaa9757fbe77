#!/usr/bin/env python3
"""Capacity design of the steel members of a dissipative frame in the check
run, by hand, for test_acciaio_legno.cpp
(AcciaioLegnoEsempio.GerarchiaDelleResistenzeDelTelaioDissipativo).

The framed example, q 2.5, NTC 2018 CD"B": on its top storey the beam IPE 300
(S275) frames into the head of the column HE 200 B (S275).

NTC 2018 §7.5.4.1 (beams): MEd / Mpl,Rd <= 1 at the seismic combinations;
  Omega = Mpl,Rd / MEd, so MEd / Mpl,Rd = 1 / Omega.
NTC 2018 §7.5.4.2 (columns): NEd = NEd,G + 1.1 gamma_ov Omega NEd,E, and the
  same for MEd and VEd, Omega the least of the dissipative beams framing
  into the column; VEd / Vpl,Rd <= 0.5.
NTC 2018 §7.5.1: gamma_ov = 1.25 for S235, S275 and S355.
Mpl,Rd = Wpl fy / gamma_M0 (NTC 2018 §4.2.4.1.2), gamma_M0 = 1.05; Wpl of
IPE 300 from its outline (flanges, web and the four root fillets, r 15),
628.4 cm3 as the catalogue's.
"""
import os as _os
import sys as _sys
from math import pi

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_acciaio_legno.cpp",)

h, b, tw, tf, r = 300.0, 150.0, 7.1, 10.7, 15.0
e = (10 - 3 * pi) / (12 - 3 * pi) * r
Wpl = b * tf * (h - tf) + tw * (h - 2 * tf) ** 2 / 4 + 4 * (1 - pi / 4) * r * r * (h / 2 - tf - e)
Mpl = Wpl * 275 / 1.05          # N mm
Mpl_daNm = Mpl / 1e4            # 1 daN m = 10 N x 1000 mm
atteso("Mpl,Rd IPE 300 S275 (daNm)", Mpl_daNm, 16458.0, 3.0)

gamma_ov = 1.25                 # S275
atteso("gamma_ov S275", gamma_ov, 1.25)


def amplificata(G, E, omega):
    """A column's force of a seismic combination: the gravity part plus the
    seismic part times 1.1 gamma_ov Omega."""
    return G + 1.1 * gamma_ov * omega * E


# The rule as the test applies it to the column's stored base actions, with
# the Omega of the beam's record: Omega 2, G 10, E 4 give 10 + 2.75 x 4 = 21.
assert abs(amplificata(10.0, 4.0, 2.0) - 21.0) < 1e-12
print(f"Wpl = {Wpl:.0f} mm3, Mpl,Rd = {Mpl / 1e6:.3f} kNm = {Mpl_daNm:.0f} daNm; gamma_ov = {gamma_ov}")
