#!/usr/bin/env python3
"""Resisting moment per metre of the raft of the walls example archive
(tests/report/test_relazione_esempi_verifiche.cpp, the report rows X and Y
of its bending table), by hand.

Raft 50 cm thick, the same bars at both faces: along x phi 20 / 10 cm, the
inner layer (cover 4 cm plus the outer bar: 6 cm), along y phi 20 / 20 cm,
the outer layer (cover 4 cm). Concrete C25/30: fcd = 0.85 * 25 / 1.5 MPa
(NTC 2018 4.1.2.1.1.1), parabola to ec2 = 2 per mille (EN 1992-1-1 3.1.7),
no tension; steel B450C, fyd = 450 / 1.15 MPa, Es = 210 000 MPa.
A foundation raft kept elastic (NTC 2018 7.2.5): its MRd is the moment of
first yield, the stretched bars at eyd = fyd / Es or the edge at ec2 first,
the bars of the other face elastic up to fyd; the concrete integrated over
thin fibres, the neutral axis bisected for N = 0. Strip b = 100 cm; units
daN, cm; printed in daN*m per metre, whole.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_relazione_esempi_verifiche.cpp",)

fcd = 0.85 * 25 / 1.5 * 10
fyd = 4500 / 1.15
Es = 2.1e6
ec2 = 0.002
eyd = fyd / Es
B, h = 100.0, 50.0


def snervamento(A, dd, A2, dd2, fibre=4000):
    def piano(xx):
        phi = min(eyd / (dd - xx), ec2 / xx)
        t = xx / fibre
        C = Mc = 0.0
        for i in range(fibre):
            y = (i + 0.5) * t  # depth of the fibre from the compressed edge
            e = phi * (xx - y)
            s = fcd * (1 - (1 - e / ec2) ** 2)
            C += s * B * t
            Mc += s * B * t * (xx - y)
        Ts = A * min(fyd, Es * phi * (dd - xx))
        S2 = A2 * max(-fyd, min(fyd, Es * phi * (xx - dd2)))
        return C + S2 - Ts, Mc + S2 * (xx - dd2) + Ts * (dd - xx)

    lo, hi = 1e-9, dd - 1e-9
    for _ in range(80):
        xx = (lo + hi) / 2
        if piano(xx)[0] < 0:
            lo = xx
        else:
            hi = xx
    return piano((lo + hi) / 2)[1]


for nome, fi, passo, cop in (("X", 20, 10.0, 6.0), ("Y", 20, 20.0, 4.0)):
    A = math.pi * (fi / 20) ** 2 * 100 / passo
    d, d2 = h - cop - fi / 20, cop + fi / 20
    m = snervamento(A, d, A, d2) / 100
    print(f"{nome}: phi {fi}/{passo:.0f} As {A:.3f} cm2/m d {d:.1f} cm  MRd {m:.1f} daNm/m")
    atteso("MRd " + nome + " [daNm/m]", m, [45807, 25054], 1.0)
