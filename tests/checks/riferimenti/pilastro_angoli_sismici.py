#!/usr/bin/env python3
"""Load cases of a column section under a seismic combination, and the
biaxial check of each, for test_pilastro_deviata.cpp
(PilastroDeviata.OgniAngoloDelleCombinazioniSismiche).

The modal response of a seismic action keeps no sign (NTC 2018 §7.3.3.1,
SRSS/CQC of the modes, and §7.3.5, 1.00 E_x + 0.30 E_y with the sign
variants): of a seismic combination each force is known only as
S - |E| .. S + |E|, the axial force and the two moments independently. The
cases are the eight corners of that box (N, Mx, My each at either end); the
two "senses" (all at S - |E|, all at S + |E|) are two of them.

Each corner is checked for biaxial bending with axial force (NTC 2018
§4.1.2.3.4.2, plane sections, parabola-rectangle concrete, elastic-plastic
steel) by pilastro_deviata.py's domain: the 30 x 50 cm column with 4 D20 at
the corners and 2 D16 at mid-depth of the long sides, C25/30, B450C; safety
factor = |MR| / |MEd| along the acting moment at NEd.

Row 1: least compression with both moments at their largest governs and
fails while both senses pass. Row 2: a column above the balanced axial
force: the greatest compression with the larger moments (of the other
sense) governs and fails while both senses pass.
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

# Static part S and seismic part |E| of the case's N, Mx, My.
righe = [
    # Cs, En, Mxs, Ex, Mys, Ey
    (60000, 50000, 420000, 840000, -140000, 560000),
    (150000, 40000, -340000, 680000, 170000, 510000),
]
for Cs, En, Mxs, Ex, Mys, Ey in righe:
    # The two senses as the modal box gives them: the greatest compression
    # with Mx + |E| and My - |E|, the least with Mx - |E| and My + |E|.
    s1 = (Cs + En, Mxs + Ex, Mys - Ey)
    s2 = (Cs - En, Mxs - Ex, Mys + Ey)
    cs1, cs2 = safety(*s1), safety(*s2)
    print(f"senses {s1}: {cs1:.5f}, {s2}: {cs2:.5f}")
    atteso("CoeffSic senso 1", cs1, [1.13138, 2.15849], 5e-5)
    atteso("CoeffSic senso 2", cs2, [1.92102, 1.27649], 5e-5)
    corners = [(N, mx, my) for N in (Cs + En, Cs - En) for mx in (Mxs + Ex, Mxs - Ex) for my in (Mys - Ey, Mys + Ey)]
    worst = min(corners, key=lambda c: safety(*c))
    cw = safety(*worst)
    print(f"governing corner {worst}: {cw:.5f}")
    atteso("CoeffSic angolo", cw, [0.90940, 0.92511], 5e-5)
