#!/usr/bin/env python3
"""Hand reference of the damage-limit bending and shear of a direct footing
(test_geo_plinto_sld.cpp, GeoPlintoSld.FlessioneETaglioComeAMano).

Footing 200 x 200 x 60 cm, clear cover 5 cm to the bottom mesh (the model's
cover is to the outermost bar, EN 1992-1-1 4.4.1.1(1), NTC 2018 par.
4.1.6.1.3): the lower layer 8 bars of 20 mm, d = 60 - 5 - 1.0 = 54 cm, the
upper one 8 bars of 22 mm, d = 60 - 5 - 2.0 - 1.1 = 51.9 cm, C25/30 (fck 250 daN/cm2,
fcd = 0.85 fck / 1.5), B450C (fyd = 4500 / 1.15); centred loads, uniform soil
pressure p = N / (200 200). The cantilever runs from the centre to the edge
(L = 100 cm): M = p B L^2 / 2, V = p B L.

- Bars: designed for the largest of the ultimate and damage-limit moments
  (As = M / (0.89 fyd d)), then raised by the service checks (see
  plinti_armatura_esercizio.py: 8 bars of 20 mm, As = 25.1327 cm2, below,
  8 of 22 mm, As = 30.4106 cm2, above).
- Resisting moment of the bars laid (NTC 2018 par. 4.1.2.3.4.2, rectangular
  stress block 0.8 x deep at fcd, EN 1992-1-1 3.1.7(3)):
      x = As fyd / (0.8 B fcd),  MRd = As fyd (d - 0.4 x),  FS = MRd / Md.
- Shear of the member without shear reinforcement (NTC 2018 eq. 4.1.23,
  EN 1992-1-1 6.2.2), N and mm:
      VRd,c = 0.18/1.6 k (100 rho fck)^(1/3) bw d,  k = 1 + sqrt(200/d) <= 2,
  then, VRd,c < VEd, bent-up bars at 45 degrees over the shear span a:
      VRd = 0.4 VRd,c;  Aw = VEd a / (0.70711 0.9 d fyd 2) + 0.5;
      VRd = 0.70711 0.9 d fyd 2 Aw / a.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_geo_plinto_sld.cpp",)

import math

B, H = 200.0, 60.0
fck = 250.0
fcd = 0.85 * fck / 1.5
fyd = 4500.0 / 1.15


def sld(N, As, d):
    p = N / (200.0 * 200.0)
    L = 100.0
    M = p * B * L * L / 2
    V = p * B * L
    x = As * fyd / (0.8 * B * fcd)
    MRd = As * fyd * (d - 0.4 * x)
    As_prog = M / (0.89 * fyd * d)
    # shear
    rho = min(0.02, As / (B * d))
    fckN = 0.0980665 * fck
    k = min(1 + math.sqrt(200 / (10 * d)), 2.0)
    VRdc = 0.18 / 1.6 * k * (100 * rho * fckN) ** (1 / 3) * (10 * B) * (10 * d) / 10
    VRdc = min(VRdc, 0.9 * B * d * 0.5 * fcd)
    braccio = 0.70711 * 0.9 * d * fyd * 2
    if VRdc < V:
        Aw = V / braccio * L + 0.5
        VRd = braccio * Aw / L
    else:
        Aw, VRd = 0.0, VRdc
    return dict(M=M, V=V, As_prog=As_prog, x=x, MRd=MRd, cs=MRd / M, VRdc=VRdc, Aw=Aw, VRd=VRd, csV=VRd / V)


for fi, d in ((20, 54.0), (22, 51.9)):
    As = 8 * math.pi * (fi / 10) ** 2 / 4
    r = sld(150000.0, As, d)
    print(f"{fi} mm, d {d}: " + ", ".join(f"{k} {v:.6f}" for k, v in r.items()))
    atteso("M", r['M'], 3750000, 0.5)
    atteso("V", r['V'], 75000, 0.01)
    atteso("MRd", r['MRd'], [5139978.12, 5926108.11], 5)
    atteso("cs", r['cs'], [1.370661, 1.580295], 1e-5)
    atteso("Aw", r['Aw'], [28.386457, 29.51481], 1e-5)
    atteso("VRd", r['VRd'], [76344.74, 76292.44], 0.5)
    atteso("csV", r['csV'], [1.01793, 1.017233], 1e-5)
