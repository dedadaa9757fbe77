#!/usr/bin/env python3
"""Hand values of the reinforced masonry pier of test_pareti_muratura.cpp.

Pier 250 x 30 cm, h = 300 cm, masonry fk = 6 MPa, fvk0 = 0.3 MPa, gammaM = 2;
bars B450C (fyd = 450 / 1.15 MPa, eps_ud = 7.5 %, k = 1.2). Blocks 30 x 19 cm.
- Vertical bars and bending with axial force: sezione_parete_ca.py (the section
  as a parabola-rectangle material of strength fd = fk / gammaM, NTC 2018
  §4.5.6.2 and §7.8.3.2.1).
- Least horizontal bars, NTC 2018 §4.5.7 / §7.8.3.1: area >= 0.05 % of t h,
  spacing the largest multiple of the block height within 60 cm.
- Shear, NTC 2018 §7.8.3.2.2: Vt = Vt,M + Vt,S, Vt,M = d t fvd (fvd = fvk /
  gammaM, fvk = fvk0 + 0.4 sigma_n on the effective length d),
  Vt,S = 0.6 d Asw fyd / s; d = L less the neutral-axis depth of the
  in-plane bending checks.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura.cpp",)

import math
import sezione_parete_ca as sez

L, T, H = 250.0, 30.0, 300.0
FK, FVK0, GM = 60.0, 3.0, 2.0
FYD = 4500 / 1.15
BLOCK_H = 19.0


def least_horizontal(fimin, fimax, nb=2):
    amin = 0.0005 * T * H
    step = BLOCK_H * math.floor(60 / BLOCK_H)
    layers = math.floor(H / step)
    if H - layers * step >= BLOCK_H:
        layers += 1
    for fi in range(fimin, fimax + 1, 2):
        if layers * nb * math.pi * (fi / 20) ** 2 >= amin:
            return fi, step, layers, amin, 0.005 * T * H
    return None


def shear_case(N, V, d, fi, s, nb=2):
    s0 = abs(N) / (T * d) if N <= 0 else 0.0
    fvk = FVK0 + 0.4 * s0
    Vm = T * d * fvk / GM
    Vs = FYD * 0.6 * d * nb * math.pi * (fi / 20) ** 2 / s
    assert abs(V) - Vm < Vs  # no growth of the bars needed
    return dict(N=N, V=V, fvk=fvk, Vres=Vm + Vs, ratio=abs((Vm + Vs) / V))


if __name__ == '__main__':
    code, lay, res = sez.design(sez.PIER)
    print('Section code', code, 'layout', lay, 'area', sez.area(lay, sez.PIER))
    atteso("layout fi1", (lay)['fi1'], 14, 1.4e-05)
    atteso("layout fi2", (lay)['fi2'], 12, 1.2e-05)
    for r in res:
        print('   ratio %.12g  MRd %.12g daN cm (%.12g daN m)  x %.12g' % (r[0], r[1], r[1] / 100, r[2]))
        atteso("daN cm", r[1] / 100, [67968.7825844, 55412.3645329, 6579.34269308, 5656.48507941], 0.068)
        atteso("daN m)  x", r[2], [55.3008997488, 35.1236729956, 9.43545383214, 7.87803483746], 5.53e-05)
    fi, step, layers, amin, amax = least_horizontal(6, 8)
    print('Horizontal bars: phi', fi, 'spacing', step, 'layers', layers, 'Amin', amin, 'Amax', amax)
    atteso("spacing", step, 57, 5.7e-05)
    d = L - min(res[0][2], res[1][2])
    print('Effective length', d)
    A = shear_case(-40000.0, 20000.0, d, fi, step)
    B = shear_case(-25000.0, 20000.0, d, fi, step)
    print('Case A', A)
    atteso("Case A N", (A)['N'], -40000, 0.04)
    print('Case B', B)
    atteso("Case B N", (B)['N'], -25000, 0.025)
    atteso("Case B fvk", (B)['fvk'], 4.551279929159074, 4.55e-06)
    atteso("Case B Vres", (B)['Vres'], 23567.170203528818, 0.0236)
    atteso("Case B ratio", (B)['ratio'], 1.1783585101764409, 1.18e-06)
    print('Stored:', 'B' if B['ratio'] <= A['ratio'] else 'A')
