#!/usr/bin/env python3
"""A lintel of a class "N" wall with openings bent by the elastic limit, for
test_pareti_aperture.cpp (PareteAperture.TraveClasseNLimiteElastico).

NTC 2018 §7.2.2, §7.4.1: the members of a non-dissipative structure stay
within the elastic range, so the lintel's section moment at each of the
end's axial forces is the first-yield one (pareti_limite_elastico.my: plane
sections, parabola concrete with the edge at most eps_c2 = 2 per mille
(§4.1.2.1.2.1), the most tensioned bar at eps_yd = fyd / Es (§4.1.2.1.2.2),
or the edge at eps_c2 with the bars still elastic), never above the lever
arm's As fyd 0.9 d (the lintel's own rule). The lintel of
trave_aperture_assiale.py: 20 x 90 cm, C25/30, B450C, cover 3 cm, 8 mm
stirrups, n bars of phi at each face at d = h - c - 0.8 - phi/20.

With no axial force the lever arm governs either way (3 phi 12: 1 022 832.6;
first yield 1 062 755.2). Under 200 kN of tension (N1 = -20 000 daN, N2 =
5 000) 4 phi 12 resist 646 536.3 at the ultimate state and 625 418.0 at
first yield: at MEd = 6.3e5 the ultimate check passes them (1.0262), first
yield fails them (0.9927), and the design goes on to phi 14 (at most four
bars of 12 mm a row fit in the 20 cm web): 3 phi 14, first yield 653 750.0.
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture.cpp",)

with contextlib.redirect_stdout(io.StringIO()):
    from pareti_limite_elastico import my  # noqa: E402
    import trave_aperture_assiale as _assiale  # noqa: E402
# That script ends on its 12 cm lintel: its ultimate moment on this one.
_assiale.b = 20.0
mrd_trave = _assiale.mrd_trave

b, h, c, fiw = 20.0, 90.0, 3.0, 8
fck, fyk = 250.0, 4500.0
fcd, fyd = 0.85 * fck / 1.5, fyk / 1.15
Es = 2.0e6
fctm = 0.30 * (fck / 10) ** (2 / 3) * 10
A = lambda fi: math.pi * (fi / 20) ** 2


def my_trave(n, fi, d, Ns):
    m = n * A(fi) * fyd * 0.9 * d
    bars = [(h - d, n * A(fi)), (d, n * A(fi))]
    for N in Ns:
        r = my(N, h, b, bars, fcd, fyd, Es)
        m = min(m, abs(r[0]) if r else 0.0)
    return m


def progetto(M, Ns, mrd):
    for fi in range(12, 21, 2):
        d = h - c - fiw / 10 - fi / 20
        asmin = max(max(0.26 * fctm / fyk, 0.0013) * b * d, 2 * A(12))
        asr = max(M / (0.9 * d * fyd), asmin)
        netta = b - 2 * (c + fiw / 10)
        nmax = 1 + math.floor((netta - fi / 10) / (fi / 10 + max(fi / 10, 2)) + 1e-9)
        n = max(2, math.ceil(asr / A(fi) - 1e-9))
        while n < nmax and mrd(n, fi, d, Ns) < M:
            n += 1
        n = min(n, max(nmax, 2))
        m = mrd(n, fi, d, Ns)
        if m >= M:
            break
    return fi, n, m


d12 = h - c - 0.8 - 0.6
m0 = my_trave(3, 12, d12, [0.0, 0.0])
print("N 0: 3 phi 12 MRd %.1f (first yield %.1f)" % (m0, my(0.0, h, b, [(h - d12, 3 * A(12)), (d12, 3 * A(12))],
                                                              fcd, fyd, Es)[0]))
atteso("N 0 MRd", m0, 1022832.6, 0.5)
Ns = [-20000.0, 5000.0]
mu4, my4 = mrd_trave(4, 12, d12, Ns), my_trave(4, 12, d12, Ns)
print("N -200 kN: 4 phi 12 ultimate %.1f first yield %.1f; factors at 6.3e5 %.4f %.4f" % (
    mu4, my4, mu4 / 6.3e5, my4 / 6.3e5))
atteso("4 phi 12 ultimate", mu4, 646536.3, 3.2)
atteso("4 phi 12 first yield", my4, 625418.0, 3.2)
atteso("ultimate factor", mu4 / 6.3e5, 1.0262, 1e-4)
atteso("first-yield factor", my4 / 6.3e5, 0.9927, 1e-4)
fi, n, m = progetto(6.3e5, Ns, mrd_trave)
print("ultimate design %d phi %d MRd %.1f" % (n, fi, m))
atteso("ultimate design fi", fi, 12)
atteso("ultimate design n", n, 4)
fi, n, m = progetto(6.3e5, Ns, my_trave)
print("first-yield design %d phi %d MRd %.1f" % (n, fi, m))
atteso("first-yield design fi", fi, 14)
atteso("first-yield design n", n, 3)
atteso("first-yield design MRd", m, 653750.0, 3.3)
