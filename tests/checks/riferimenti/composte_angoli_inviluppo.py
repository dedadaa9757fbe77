#!/usr/bin/env python3
"""Force entries of a composite column at its head: the corners of the
ultimate envelope's box, for test_colonne_composte.cpp
(ColonneComposte.OgniAngoloDellInviluppoDellaTesta).

The envelope keeps each force's least and greatest value over the
combinations; a seismic combination's forces keep no sign (NTC 2018
§7.3.3.1, §7.3.5), so its axial force meets either extreme of each moment.
The record's two entries pair the least values together and the greatest
together; the box has six other corners. The head of the column of
colonne_composte.py (HE 200 B in 40 x 40 cm C25/30, 4 D16, S275, L0 4 m):
N 1700 +- 500 kN (compression), Mx 30 +- 110 kNm, My -25 +- 80 kNm.

Each corner is checked as the column check does (EN 1994-1-1 6.7.3.6,
6.7.3.7 (6.46)-(6.47) with alpha_M 0.9: mu_d from the interaction polygon of
Annex C through its point E (6.7.3.2 (5)) at N/NplRd, the moments grown by k of 6.7.3.4 (6.43), beta 1.1 at
r = 1; the buckling resistance chi NplRd, 6.7.3.5): the factor is the least
of chi NplRd / N, MRd,x / MEd,x, MRd,y / MEd,y and
1 / (MEd,x / (mu_dx Mpl,x) + MEd,y / (mu_dy Mpl,y)).
Here the capacity falls as N grows: the greatest compression with both
moments at their largest magnitude governs and fails, where the two entries
of the old record pass.
Units: kN, kNm here; the record takes daN and daN cm.
"""
import contextlib
import io
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_colonne_composte.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    import colonne_composte as cc  # noqa: E402


def fattore(N, Mx, My):
    """N, Mx, My in N and N mm (N compression positive)."""
    k = max(1.0, 1.1 / (1 - N / cc.NcrII)) if N / cc.NcrII > 0.1 else 1.0
    xd = N / cc.NplRd
    mux = min(1.0, max(0.0, cc.mu_pol(xd, cc.Mpl_y, cc.Mmax_y) - cc.mu_pol(cc.chi, cc.Mpl_y, cc.Mmax_y) * xd / cc.chi))
    muy = min(1.0, max(0.0, cc.mu_pol(xd, cc.Mpl_z, cc.Mmax_z) - cc.mu_pol(cc.chi, cc.Mpl_z, cc.Mmax_z) * xd / cc.chi))
    MRdx, MRdy = 0.9 * mux * cc.Mpl_y, 0.9 * muy * cc.Mpl_z
    MEdx, MEdy = k * abs(Mx), k * abs(My)
    fsN = cc.chi * cc.NplRd / N
    fsxy = 1 / (MEdx / (MRdx / 0.9) + MEdy / (MRdy / 0.9))
    return min(fsN, MRdx / MEdx, MRdy / MEdy, fsxy)


S, E = 1700.0, 500.0
Mxs, Mxe = 30.0, 110.0
Mys, Mye = -25.0, 80.0
minimo = (S + E, Mxs - Mxe, Mys - Mye)      # the least values (N as compression: the greatest)
massimo = (S - E, Mxs + Mxe, Mys + Mye)
kn = lambda t: fattore(t[0] * 1e3, t[1] * 1e6, t[2] * 1e6)
f1, f2 = kn(minimo), kn(massimo)
print(f"least values {minimo}: {f1:.5f}; greatest {massimo}: {f2:.5f}")
atteso("fs minimi", f1, 1.03159, 5e-5)
atteso("fs massimi", f2, 1.29308, 5e-5)
corners = [(n, mx, my) for n in (S + E, S - E) for mx in (Mxs - Mxe, Mxs + Mxe) for my in (Mys - Mye, Mys + Mye)]
for c in corners:
    print(c, f"{kn(c):.5f}")
worst = min(corners, key=kn)
fw = kn(worst)
print(f"governing corner {worst}: {fw:.5f}")
atteso("angolo N [daN]", worst[0] * 100, 220000)
atteso("angolo Mx [N mm]", worst[1] * 1e6, 140e6)
atteso("angolo My [N mm]", worst[2] * 1e6, -105e6)
atteso("fs angolo", fw, 0.80121, 5e-5)
