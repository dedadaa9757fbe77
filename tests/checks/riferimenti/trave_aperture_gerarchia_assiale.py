#!/usr/bin/env python3
"""The capacity-design shear of a lintel of a dissipative wall with
openings at its ends' axial forces, for test_pareti_aperture.cpp
(PareteAperture.TaglioGerarchiaConSforzoNormale), test_pareti_aperture_progetto.cpp
(PareteApertureProgetto.ArchitraveGerarchia) and test_pareti_ferri_rilevati.cpp
(PareteFerriRilevati.ArchitraveGerarchiaConSforzoNormale).

The lintel is a beam of the wall's dissipative structure: its shear is at
least the one that brings both ends to their resisting moments,
V = gamma_Rd (MRd,1 + MRd,2) / l (NTC 2018 §7.4.4.1.1, applied to the
coupling beams of §7.4.4.6; EN 1998-1 5.4.2.2, 5.5.2.1). A member with an
axial force resists at its ends the moments of its section at that force
(the columns' rule, NTC 2018 §7.4.4.2.1, EN 1998-1 5.5.2.2): each end's
MRd is the larger of the lever arm's As fyd 0.9 d and the plane-section
moment at either of the end's two axial forces (NTC 2018 §4.1.2.3.4.2,
sezione_parete_ca.mrd: parabola-rectangle concrete, bars without
hardening), compression positive; a tension never takes it below the lever
arm's. Units cm, daN.
"""
import contextlib
import io
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_pareti_aperture.cpp", "tests/checks/test_pareti_aperture_progetto.cpp",
            "tests/checks/test_pareti_ferri_rilevati.cpp")

with contextlib.redirect_stdout(io.StringIO()):
    from sezione_parete_ca import mrd  # noqa: E402

b, h = 20.0, 90.0
Es = 2.0e6
A = lambda fi: math.pi * (fi / 20) ** 2


def sezione(N, d, As, fcd, fyd, eud):
    try:
        return abs(mrd(N, h, b, [(h - d, As), (d, As)], fcd, fyd, Es, eud, 1.0)[0])
    except Exception:
        return 0.0


def estremo(Ns, d, As, fcd, fyd, eud):
    m = As * fyd * 0.9 * d
    for N in Ns:
        m = max(m, sezione(N, d, As, fcd, fyd, eud))
    return m


def taglio(gamma, luce, N, Naltro, d, As, fcd, fyd, eud):
    return gamma * (estremo(N, d, As, fcd, fyd, eud) + estremo(Naltro, d, As, fcd, fyd, eud)) / luce


# C25/30, B450C (fyd 450 / 1.15 MPa, eps_ud 0.0675).
fcd, fyd, eud = 0.85 * 250 / 1.5, 4500 / 1.15, 0.0675

# 1. A designed lintel 20 x 90 of 300 cm, class B (gamma_Rd 1.1): the
#    beams' least steel of a dissipative structure, rho >= 1.4 / fyk over
#    b h = 5.6 cm2 and phi >= 14, lays 4 phi 14 at each face (6.158 cm2),
#    d = 90 - 3 - 0.8 - 0.7 = 85.5 with the 8 mm stirrups.
As, d = 4 * A(14), 85.5
leva = As * fyd * 0.9 * d
m0 = sezione(0.0, d, As, fcd, fyd, eud)
print(f"4 phi 14: lever arm {leva:.1f}, section at N 0 {m0:.1f}")
atteso("leva 4 fi 14", leva, 1854083.3, 0.1)
assert abs(m0 - 1979309.7) < 3.0, m0
atteso("taglio con la leva", 1.1 * 2 * leva / 300, 13596.6, 0.05)
casi = [((0.0, 0.0), (0.0, 0.0)), ((50000.0, 5000.0), (20000.0, 5000.0)), ((-20000.0, -20000.0), (-20000.0, -20000.0))]
for N, Na in casi:
    v = taglio(1.1, 300.0, N, Na, d, As, fcd, fyd, eud)
    print(f"N {N}, other end {Na}: VEd,cap {v:.1f}")
    atteso("taglio di gerarchia", v, [14514.9, 23916.0, 13596.6], 0.1)
print(f"  ends at 500 and 200 kN: {sezione(50000.0, d, As, fcd, fyd, eud):.1f} "
      f"{sezione(20000.0, d, As, fcd, fyd, eud):.1f}")

# 2. The short lintel of 90 cm of the design test, 3 phi 12 at d 85.4 (the
#    10 mm stirrups), no axial force: gamma_Rd 1.1 (class B) and 1.2 (A).
As, d = 3 * A(12), 85.4
m0 = sezione(0.0, d, As, fcd, fyd, eud)
print(f"3 phi 12: lever arm {As * fyd * 0.9 * d:.1f}, section at N 0 {m0:.1f}")
for g in (1.1, 1.2):
    v = taglio(g, 90.0, (0.0, 0.0), (0.0, 0.0), d, As, fcd, fyd, eud)
    print(f"  gamma {g}: VEd,cap {v:.4f} (lever arm {g * 2 * As * fyd * 0.9 * d / 90:.4f})")
    atteso("architrave corto", v, [26928.9953, 29377.0858], 0.05)

# The lintel of the record test (a 250 x 300 wall of class B with a door
# 90 x 210, every plate force 1000): 10 kN of tension at both ends of its
# 3 phi 12, which still resist more than the lever arm's.
v = taglio(1.1, 90.0, (-1000.0, -1000.0), (-1000.0, -1000.0), d, As, fcd, fyd, eud)
print(f"  record test, 10 kN of tension: section {sezione(-1000.0, d, As, fcd, fyd, eud):.1f}, VEd,cap {v:.2f}")
atteso("registro: taglio di gerarchia", v, 25936.96, 0.5)

# 3. An existing wall's lintel 20 x 90 over a door 100 wide on the found
#    grids (chords 2 phi 8 at d 66.6, stirrups 2 phi 12 / 20: VRd 38637.4,
#    pareti_travi_ferri_rilevati.py), C25/30 with fyd 440 / 1.2 MPa,
#    eps_ud 0.054, in class B: the shear 20 000 of the analysis; with
#    500 kN of compression at both ends the capacity shear passes VRd.
fcd, fyd, eud = 0.85 * 250 / 1.5, 4400 / 1.2, 0.054
As, d = 2 * A(8), 66.6
for N in (0.0, 50000.0):
    v = taglio(1.1, 100.0, (N, N), (N, N), d, As, fcd, fyd, eud)
    ved = max(20000.0, v)
    print(f"found bars, N {N}: VEd,cap {v:.1f}, VEd {ved:.1f}, factor {38637.4 / ved:.6f}")
    atteso("ferri rilevati: taglio di gerarchia", v, [7078.05, 43401.31], 0.5)
    atteso("ferri rilevati: fattore", 38637.4 / ved, [1.93187, 0.890237], 1e-4)
assert abs(1.1 * 2 * As * fyd * 0.9 * d / 100 - 4860.83) < 0.01  # the lever arm's, before
