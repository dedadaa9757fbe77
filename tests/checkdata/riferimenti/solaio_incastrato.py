"""Two spans of 5 m on clamped supports (a strip whose supports restrain the
rotation, with no cantilever): each span is a fixed-end beam, whatever the
load on the other span. Fixed-end moments of a uniform load q over L:
M(end) = -q L^2 / 12, M(mid-span) = +q L^2 / 24 (closed form of the
built-in beam, by the slope-deflection equations).

Loads of one rib (module 50 cm): G1 300, G2 200, Q 200 daN/m².
Ultimate (NTC 2018 Tab. 2.6.I, γG1 1.3, γG2 1.5, γQ 1.5) and rare
(characteristic, NTC 2018 2.5.3) combinations, with every span loaded."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checkdata/test_calc_solaio_trave_cont.cpp",)


L = 500.0                                   # cm
modulo = 0.5                                # m of width per rib
slu = (1.3 * 300 + 1.5 * 200 + 1.5 * 200) * modulo / 100   # daN/cm
rara = (300 + 200 + 200) * modulo / 100
for nome, q in (("ultimate", slu), ("rare", rara)):
    print(f"{nome}: q = {q:.4f} daN/cm, end moment {-q * L * L / 12:.4f}, "
          f"mid-span {q * L * L / 24:.4f} daN*cm")
    atteso("q", q, [4.95, 3.5], 4.95e-06)
