#!/usr/bin/env python3
"""Load cases of an existing column section at a step of the linear seismic
assessment, and the biaxial check of each, for test_pilastro_deviata.cpp
(PilastroDeviata.OgniAngoloDelPassoDiValutazione).

The step reads each combination as written, the response curve's part
added to the static one, and again with the seismic part reversed (NTC 2018
§7.3.3.1: the modal combination keeps no sign; §7.3.5 with the sign
variants). Of the combination each force is then known only as
S - |E| .. S + |E|, the axial force and the two moments independently: the
cases are the eight corners of the box, the two senses two of them. The
assessment checks the ductile members' bending and the brittle ones' shear
on the combination's forces (NTC 2018 §8.7.2, Circolare 2019 C8.7.2.2.1 with
the elastic forces divided by q = 1.5 for the shear); the capacities that
depend on N read the corner's N, the shear the larger magnitude of the two
senses: Va 2000 +- 9000 -> 11000, Vb -1500 +- 4000 -> 5500 (design), with
twice |E| in the elastic list: 20000 and 9500.

Each corner is checked for biaxial bending with axial force (NTC 2018
§4.1.2.3.4.2) by pilastro_deviata.py's domain: the 30 x 50 cm column with
4 D20 at the corners and 2 D16 at mid-depth of the long sides, C25/30,
B450C; safety factor = |MR| / |MEd| along the acting moment at NEd. The
least compression with both moments at their largest governs and fails;
both senses pass.
Units: daN, daN*cm, N compression positive, as the checker takes them.
"""
import contextlib
import io
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pilastro_deviata.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    from pilastro_deviata import safety  # noqa: E402

Cs, En, Mxs, Ex, Mys, Ey = 50000, 45000, 300000, 800000, -100000, 600000
# As written: S + |E| of the solver's components (tension positive, Ma = -Mx,
# Mb = My): the least compression, Mx - |E|, My + |E|; the reverse the other.
scritta = (Cs - En, Mxs - Ex, Mys + Ey)
opposta = (Cs + En, Mxs + Ex, Mys - Ey)
c1, c2 = safety(*scritta), safety(*opposta)
print(f"senses {scritta}: {c1:.5f}, {opposta}: {c2:.5f}")
atteso("CoeffSic come scritta", c1, 1.54004, 5e-5)
atteso("CoeffSic opposta", c2, 1.22515, 5e-5)
print(f"vertical loads alone: {safety(Cs, Mxs, Mys):.5f}")
corners = [(N, mx, my) for N in (Cs + En, Cs - En) for mx in (Mxs + Ex, Mxs - Ex) for my in (Mys - Ey, Mys + Ey)]
for c in corners:
    print(c, f"{safety(*c):.5f}")
worst = min(corners, key=lambda c: safety(*c))
cw = safety(*worst)
print(f"governing corner {worst}: {cw:.5f}")
atteso("angolo N", worst[0], 5000)
atteso("angolo Mx", worst[1], 1100000)
atteso("angolo My", worst[2], -700000)
atteso("CoeffSic angolo", cw, 0.94663, 5e-5)
# The shears of every corner.
atteso("V1", max(abs(2000 + 9000), abs(2000 - 9000)), 11000)
atteso("V2", max(abs(-1500 + 4000), abs(-1500 - 4000)), 5500)
atteso("V1 elastico", max(abs(2000 + 18000), abs(2000 - 18000)), 20000)
atteso("V2 elastico", max(abs(-1500 + 8000), abs(-1500 - 8000)), 9500)
