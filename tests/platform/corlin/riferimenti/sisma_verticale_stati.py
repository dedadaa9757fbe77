#!/usr/bin/python3
"""Vertical static seismic loads of each limit state (test_sisma_verticale.cpp).

A continuous beam on three supports, spans L1 = 600 cm and L2 = 400 cm,
constant EI, no shear deformation.  The preparation loads each span with
the vertical seismic action of its own first vertical period, sized on the
SLV design curve: q1 = 2.0 daN/cm (T1v = 0.02 s) and q2 = 3.0 daN/cm
(T2v = 0.10 s).  Every other limit state takes each span's load at its
own curve's ordinate at that span's period over the SLV one (NTC 2018
§7.3.3.2, the action of the limit state considered; §7.2.2 and §3.2.3.1
the vertical component).

Curves: NTC 2018 §3.2.3.2.2 (3.2.8) elastic vertical curve with
Fv = 1.35 F0 (ag/g)^0.5 (3.2.11), table 3.2.VII: Ss = 1, TB = 0.05 s,
TC = 0.15 s, TD = 1.0 s whatever the soil; topography St = 1 (T1),
5 % damping (eta = 1).  SLV and SLC take the design curve of §3.2.3.5
(eta -> 1/q) with q = 1.5 for the vertical component (§7.3.1); SLD and
SLO the elastic one (§3.2.3.4, the limit states of use).  Below TB the
ratio of two curves changes with the period, so span 1 (0.02 s) and span
2 (0.10 s, plateau) take different factors.

Continuous beam: three-moment equation, M_B = (q1 L1^3 + q2 L2^3) /
(8 (L1 + L2)) hogging; end reactions q L / 2 - M_B / L; the middle one
the rest of the total load.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_sisma_verticale.cpp",)

g = 981.0
SITI = {  # ag (g), F0
    "SLO": (0.082, 2.340),
    "SLD": (0.104, 2.351),
    "SLV": (0.261, 2.399),
    "SLC": (0.334, 2.400),
}
QV = {"SLO": 1.0, "SLD": 1.0, "SLV": 1.5, "SLC": 1.5}
TB, TC, TD = 0.05, 0.15, 1.0


def Sv(stato, T):
    ag, F0 = SITI[stato]
    Fv = 1.35 * F0 * ag ** 0.5
    eta = 1.0 / QV[stato]
    a = ag * g * 1.0 * 1.0  # Ss St
    if T < TB:
        return a * eta * Fv * (T / TB + 1.0 / (eta * Fv) * (1 - T / TB))
    if T < TC:
        return a * eta * Fv
    if T < TD:
        return a * eta * Fv * TC / T
    return a * eta * Fv * TC * TD / T ** 2


L1, L2 = 600.0, 400.0
q1, q2 = 2.0, 3.0
T1v, T2v = 0.02, 0.10


def trave(p1, p2):
    MB = (p1 * L1 ** 3 + p2 * L2 ** 3) / (8 * (L1 + L2))
    RA = p1 * L1 / 2 - MB / L1
    RC = p2 * L2 / 2 - MB / L2
    RB = p1 * L1 + p2 * L2 - RA - RC
    M1 = RA * L1 / 2 - p1 * L1 ** 2 / 8
    return MB, RA, RB, RC, M1


print("SLV: M_B, R_A, R_B, R_C, M(L1/2) =", trave(q1, q2))
atteso("SLV M_B", trave(q1, q2)[0], 78000.0, 1e-6)
atteso("SLV R_B", trave(q1, q2)[2], 1525.0, 1e-6)
for stato in ("SLD", "SLC", "SLO"):
    f1 = Sv(stato, T1v) / Sv("SLV", T1v)
    f2 = Sv(stato, T2v) / Sv("SLV", T2v)
    MB, RA, RB, RC, M1 = trave(f1 * q1, f2 * q2)
    print("%s: f1 = %.6f f2 = %.6f  M_B = %.2f  R_A = %.3f R_B = %.3f R_C = %.3f  M(L1/2) = %.2f"
          % (stato, f1, f2, MB, RA, RB, RC, M1))
    # One pass per state, in the order SLD, SLC, SLO.
    atteso(stato + " f1", f1, [0.386296, 1.351114, 0.290225], 5e-7)
    atteso(stato + " f2", f2, [0.369745, 1.448238, 0.257654], 5e-7)
    atteso(stato + " M_B", MB, [29733.90, 107717.89, 21855.84], 0.005)
    atteso(stato + " R_B", RB, [577.516, 2128.436, 419.793], 5e-4)
    atteso(stato + " M(L1/2)", M1, [19899.73, 67741.36, 15192.32], 0.005)

# The elastic envelope of the static vertical condition (the cap of the
# capacity-design shear, the non-dissipative members' and the assessment's
# elastic actions: NTC 2018 §7.3.3.2 with q = 1, §7.2.2): every span's load
# at the state's elastic vertical curve (eta = 1, q = 1) over the SLV design
# one at its own period.  SLD is elastic already: the same as its reading.
def Sve(stato, T):
    q = QV[stato]
    QV[stato] = 1.0
    v = Sv(stato, T)
    QV[stato] = q
    return v


for stato in ("SLV", "SLC", "SLD"):
    f1 = Sve(stato, T1v) / Sv("SLV", T1v)
    f2 = Sve(stato, T2v) / Sv("SLV", T2v)
    MB, RA, RB, RC, M1 = trave(f1 * q1, f2 * q2)
    print("%s elastic: f1 = %.6f f2 = %.6f  M_B = %.2f  R_B = %.3f  M(L1/2) = %.2f" % (stato, f1, f2, MB, RB, M1))
    # One pass per state, in the order SLV, SLC, SLD.
    atteso(stato + " elastic M_B", MB, [101441.30, 141666.47, 29733.90], 0.005)
    atteso(stato + " elastic R_B", RB, [2049.798, 2888.468, 577.516], 5e-4)
    atteso(stato + " elastic M(L1/2)", M1, [58348.18, 78383.27, 19899.73], 0.005)
    if stato == "SLV":
        # 1.211876 below TB, 1.5 on the plateau; the design reading the
        # elastic envelope took before gave M_B 78 000 (1.300529 times less).
        print("SLV elastic over design M_B = %.6f" % (MB / 78000.0))

# Both spans on the plateau (the second at 0.12 s): one ratio, 1.5.
atteso("SLV elastic plateau M_B", trave(1.5 * q1, 1.5 * q2)[0], 117000.0, 1e-9)
