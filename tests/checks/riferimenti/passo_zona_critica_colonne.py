#!/usr/bin/env python3
"""Widest tie spacing of designed column ties when the storey's least
spacing lies above the code's limit (tests/checks/test_confinamento_colonne.cpp,
ColonneStaffeProgettate.PassoMinimoOltreIlLimiteDellaZonaCritica and
.EsempioConPassoMinimoSopraOttoDiametri).

NTC 2018 §7.4.6.2.2, in the critical zones of the columns of a dissipative
structure: s <= min(b0 / 3, 125 mm, 6 φL) for CD"A", s <= min(b0 / 2, 175 mm,
8 φL) for CD"B" (EN 1998-1 5.4.3.2.2(11) the same for DCH and DCM), b0 the
confined core's smaller side between the ties' axes, φL the thinnest
longitudinal bar. Outside the critical zones §4.1.6.1.2: s <= min(12 φL,
250 mm). The design lays spacings on its step (10 mm): the widest one within
the limit. The storey's least spacing is a wish of the designer, the limit
is the code's: where the least lies above the limit the limit governs.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_confinamento_colonne.cpp",)

PASSO = 10.0  # mm, the design's step


def critica(classe, b0, phiL):
    if classe == "A":
        return min(b0 / 3, 125.0, 6 * phiL)
    return min(b0 / 2, 175.0, 8 * phiL)


def corrente(phiL):
    return min(12 * phiL, 250.0)


def sul_passo(s):
    return math.floor(s / PASSO + 1e-9) * PASSO


# The fixture: 40 x 40 cm, 8 Ø16 with axes 4 cm from the faces, Ø8 ties:
# core between the ties' axes 32 + 1.6 + 0.8 = 34.4 cm.
b0 = 10 * (32 + 1.6 + 0.8)
lim_B = critica("B", b0, 16)
lim_A = critica("A", b0, 16)
lim_c = corrente(16)
print(f"40x40 8Ø16: b0 {b0:.0f} mm, CD B {lim_B:.2f}, CD A {lim_A:.2f}, outside {lim_c:.0f} mm")
atteso("limite zona critica CD B, 8Ø16", lim_B, 128.0, 1e-9)
atteso("limite zona critica CD A, 8Ø16", lim_A, 96.0, 1e-9)
atteso("limite fuori zona critica, 8Ø16", lim_c, 192.0, 1e-9)
atteso("passo zona critica CD B", sul_passo(lim_B), 120.0, 1e-9)
atteso("passo zona critica CD A", sul_passo(lim_A), 90.0, 1e-9)
atteso("passo fuori zona critica", sul_passo(lim_c), 190.0, 1e-9)

# The frame example's storey-1 columns: 50 x 50 cm, cover 3 cm to the ties,
# Ø12 bars, Ø8 ties: core between the ties' axes 50 - 2·3 - 0.8 = 43.2 cm.
b0e = 10 * (50 - 2 * 3 - 0.8)
lim_e = critica("B", b0e, 12)
print(f"example 50x50 Ø12: b0 {b0e:.0f} mm, CD B {lim_e:.2f} mm (8 φL), outside {corrente(12):.0f} mm")
atteso("limite zona critica dell'esempio (8 φL)", lim_e, 96.0, 1e-9)
atteso("passo zona critica dell'esempio", sul_passo(lim_e), 90.0, 1e-9)
atteso("passo fuori zona critica dell'esempio", sul_passo(corrente(12)), 140.0, 1e-9)
# A least spacing of 100 or 130 mm lies above 96 mm: the critical zone takes 90.
for minimo in (100.0, 130.0):
    assert minimo > lim_e and sul_passo(lim_e) < minimo
