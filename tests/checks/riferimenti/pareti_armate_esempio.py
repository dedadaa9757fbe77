#!/usr/bin/env python3
"""Hand values of the first pier of the walls example made of reinforced
masonry (test_pareti_muratura_esempio.cpp, PareteMuraturaArmataEsempio).

Wall 10-11 of the first storey: 250 x 20 cm, 300 cm high, the door 90 cm wide
from 80 cm: the first pier is the 80 cm strip before the door, its height the
storey's. Masonry fk = 6 MPa, fvk0 = 0.3 MPa, gammaM = 2 (fd = fk / gammaM);
bars B450C (fyd = 450 / 1.15 MPa, Es = 210000 MPa, eps_ud = 7.5 %, k =
ftk / fyk = 1.2); blocks 25 x 20 cm, vertical bars phi 12..16 at half a
block from the ends, horizontal bars phi 6..8 in the bed joints.

The forces are those the calculation gave the pier and the record keeps
(envelope of the seismic and static combinations, daN and daN cm; axial
force positive in compression for the section):
  most compressed N = 12198.17, most tensile N = -10933.28,
  in-plane M = 370783.96, out-of-plane M = 23655.97, V = 4767.2866.

- Vertical bars and bending with axial force, NTC 2018 §7.8.3.2.1 and
  §4.5.6.2 (plane sections, the masonry's parabola-rectangle law with fd,
  eps_mu = 3.5 per mille): sezione_parete_ca.py, the bars grown from 1 phi
  12 per end row until every MRd/M exceeds 1; least area 0.05 % of the
  section (§7.8.3.1 / §4.5.7).
- Least horizontal bars, NTC 2018 §4.5.7 / §7.8.3.1: area >= 0.05 % of t h,
  spacing the largest multiple of the block height within 60 cm.
- Shear, NTC 2018 §7.8.3.2.2: Vt = Vt,M + Vt,S, Vt,M = d t fvk / gammaM
  (fvk = fvk0 + 0.4 sigma_n on the effective length d, sigma_n = 0 under
  tension), Vt,S = 0.6 d Asw fyd / s; d = L less the least neutral-axis
  depth of the two in-plane bending checks; Vt <= 0.3 fd t d. The case of
  the smaller ratio (here the tensile one) is the one kept; the record
  stores fvk in the field the window calls fvd.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura_esempio.cpp",)

import math
import sezione_parete_ca as sez

L, T, H = 80.0, 20.0, 300.0
FK, FVK0, GM = 60.0, 3.0, 2.0
FYD = 4500 / 1.15
BLOCK_L, BLOCK_H = 25.0, 20.0
N_COMP, N_TENS = 12198.17, -10933.28
M_IN, M_OUT, V = 370783.96, 23655.97, 4767.2866

PIER = dict(L=L, t=T, N1=N_COMP, N2=N_TENS, M1=M_IN, M2=M_OUT, Asmin=0.0005 * L * T,
            fimin1=12, fimax1=16, k01=1, kmax1=2, c=BLOCK_L / 2, smax=400.0, A0=2.0, fimin2=12, fimax2=16,
            a2=BLOCK_L, s2=BLOCK_L, k02=1, kmax2=2, disp=1,
            mat=dict(fd=FK / GM, fyd=FYD, Es=2.1e6, eud=0.075, k=5400 / 4500))


def least_horizontal(fimin, fimax, nb=2):
    amin = 0.0005 * T * H
    step = BLOCK_H * math.floor(60 / BLOCK_H)
    layers = math.floor(H / step)
    if H - layers * step >= BLOCK_H:
        layers += 1
    for fi in range(fimin, fimax + 1, 2):
        if layers * nb * math.pi * (fi / 20) ** 2 >= amin:
            return fi, step, layers
    return None


def shear_case(N, d, fi, s, nb=2):
    """N in the solver's sign (compression negative)."""
    s0 = abs(N) / (T * d) if N <= 0 else 0.0
    fvk = FVK0 + 0.4 * s0
    Vm = T * d * fvk / GM
    Vs = FYD * 0.6 * d * nb * math.pi * (fi / 20) ** 2 / s
    assert abs(V) - Vm < Vs and Vm + Vs <= 0.3 * FK / GM * T * d
    return dict(N=N, fvk=fvk, Vres=Vm + Vs, ratio=(Vm + Vs) / abs(V))


if __name__ == '__main__':
    code, lay, res = sez.design(PIER)
    print('Section code', code, 'layout', lay, 'area', sez.area(lay, PIER))
    atteso("bars per row", lay['k1'], 2, 0)
    atteso("fi1", lay['fi1'], 14, 0)
    atteso("rows1", lay['rows1'], 2, 0)
    atteso("area", sez.area(lay, PIER), 6.157521601035993, 1e-5)
    for r in res:
        print('   MRd %.9g daN m  x %.9g  MRd/M %.9g' % (r[1] / 100, r[2], r[0]))
        atteso("MRd daN m", r[1] / 100, [10261.3184, 4338.78467, 1675.81006, 888.933044], 1e-3)
        atteso("x", r[2], [25.9890442, 10.7913609, 8.96571541, 4.84977722], 1e-5)
        atteso("MRd/M", r[0], [2.76746559, 1.17016518, 7.0840888, 3.75775337], 1e-6)
    fi, step, layers = least_horizontal(6, 8)
    print('Horizontal bars: phi', fi, 'spacing', step, 'layers', layers)
    atteso("fi", fi, 8, 0)
    atteso("spacing", step, 60, 0)
    atteso("layers", layers, 5, 0)
    d = L - min(res[0][2], res[1][2])
    print('Effective length', d)
    A = shear_case(-N_TENS, d, fi, step)
    B = shear_case(-N_COMP, d, fi, step)
    print('Tensile case', A)
    print('Compressed case', B)
    kept = A if A['ratio'] <= B['ratio'] else B
    atteso("kept N", kept['N'], 10933.28, 1e-2)
    atteso("fvk", kept['fvk'], 3.0, 1e-6)
    atteso("Vres", kept['Vres'], 4798.80273, 2e-2)
    atteso("Vres/V", kept['ratio'], 1.00661087, 5e-6)
