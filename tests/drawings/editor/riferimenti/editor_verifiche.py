"""Figures of the beam editor's live checks (tests/drawings/editor/test_editor_verifiche.cpp).

Mid-span section of span 1 of beam line 1 of the example building: 30 x 50
cm, clear cover 3 cm, stirrups Ø8, bars Ø14 (axes at 3 + 0.8 + 0.7 = 4.5 cm
from the faces), concrete C25/30, steel B450C; the governing combination of
the check run's envelope there carries N = -13077 daN (tension). Resisting
moment with the rectangular stress block (EN 1992-1-1 3.1.7(3), NTC 2018
§4.1.2.3.4.2: 0.8 x deep at fcd = 0.85 fck / 1.5, eps_cu = 0.0035), steel
elastic-perfectly plastic at fyd = fyk / 1.15 with Es = 200 GPa (EN 1992-1-1
3.2.7), plane sections, concrete in tension ignored; the neutral axis from
the balance of forces with N, the moment about the concrete's centroid.
With 4Ø14 on both faces, then with the bottom bar cut to 2Ø14.
The record keeps moments in daN·cm, the editor's overlay in daN·m.
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_verifiche.cpp",)

fck, fyk, Es, ecu = 25.0, 450.0, 200000.0, 0.0035  # MPa
fcd, fyd = 0.85 * fck / 1.5, fyk / 1.15
b, h, c = 300.0, 500.0, 30.0 + 8.0 + 14.0 / 2  # mm
d = h - c
N = -13077.0 * 10.0  # daN -> N, compression positive
A14 = math.pi * 14.0 ** 2 / 4


def mrd(as_tesa, as_compressa):
    def forze(x):
        st = np.clip(Es * ecu * (d - x) / x, -fyd, fyd)  # tension positive
        sc = np.clip(Es * ecu * (x - c) / x, -fyd, fyd)  # compression positive
        fc = 0.8 * x * b * fcd
        return fc + as_compressa * sc - as_tesa * st, fc, st, sc

    lo, hi = 1e-3, h
    for _ in range(200):
        x = (lo + hi) / 2
        if forze(x)[0] > N:
            hi = x
        else:
            lo = x
    _, fc, st, sc = forze(x)
    m = fc * (h / 2 - 0.4 * x) + as_compressa * sc * (h / 2 - c) + as_tesa * st * (d - h / 2)  # N·mm
    return m / 1e4  # daN·m


atteso("MRd 4Ø14 + 4Ø14 (daN·m)", mrd(4 * A14, 4 * A14), 7600.22, 0.01)
atteso("MRd 2Ø14 tesi, 4Ø14 compressi (daN·m)", mrd(2 * A14, 4 * A14), 2625.67, 0.01)
atteso("daN·cm -> daN·m", 795640.0 / 100.0, 7956.4, 1e-9)
# A bottom bar 2Ø14 added from 150 to 300 in span 1: the sections at its
# ends (and the evenly spaced ones between) hold 6Ø14 at the bottom, the
# governing moment sagging there, the 4Ø14 on top compressed.
atteso("MRd 6Ø14 tesi, 4Ø14 compressi (daN·m)", mrd(6 * A14, 4 * A14), 12564.81, 0.01)

# Service stresses at every check section of that span, quasi-permanent
# combination (the example's loads are permanent: the rare one alike), from
# the moment of the check run's envelope at the section: cracked section,
# concrete in tension ignored, n = 15 (NTC 2018 §4.1.2.2.5, EN 1992-1-1 7.2),
# limits 0.45 fck (quasi-permanent), 0.60 fck (rare) and 0.80 fyk
# (NTC 2018 §4.1.2.2.5.1, §4.1.2.2.5.2). The neutral axis by bisection on
# the first moment of the transformed section. Units daN, cm.
def fessurata(M, n_tesi, n_compressi, n=15.0):
    B, H, a = 30.0, 50.0, 4.5
    At, Ac = n_tesi * math.pi * 1.4 ** 2 / 4, n_compressi * math.pi * 1.4 ** 2 / 4
    dd = H - a
    S = lambda x: B * x * x / 2 + n * Ac * (x - a) - n * At * (dd - x)
    lo, hi = 1e-6, H
    for _ in range(200):
        x = (lo + hi) / 2
        if S(x) > 0:
            hi = x
        else:
            lo = x
    I = B * x ** 3 / 3 + n * Ac * (x - a) ** 2 + n * At * (dd - x) ** 2
    return M * x / I, n * M * (dd - x) / I  # concrete, steel (daN/cm²)


# The added section at 150 (6Ø14 at the bottom, M 20313 daN·cm), the base
# section at 306.25 just past the bar's end (4Ø14, M 33130 daN·cm).
sc150, ss150 = fessurata(20313.0, 6, 4)
atteso("sigma_s sezione aggiunta a 150 (daN/cm²)", ss150, 54.092, 0.002)
atteso("sigma_c sezione aggiunta a 150 (daN/cm²)", sc150, 1.7427, 2e-4)
atteso("quasi permanente, rapporto a 150", min(112.5 / sc150, 3600.0 / ss150), 64.555, 0.002)
atteso("rara, rapporto a 150", min(150.0 / sc150, 3600.0 / ss150), 66.553, 0.002)
sc306, ss306 = fessurata(33130.0, 4, 4)
atteso("sigma_s a 306.25, 4Ø14 (daN/cm²)", ss306, 130.374, 0.002)
atteso("sigma_c a 306.25, 4Ø14 (daN/cm²)", sc306, 3.2698, 2e-4)
