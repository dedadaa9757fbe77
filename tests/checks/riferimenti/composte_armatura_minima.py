#!/usr/bin/env python3
"""The least longitudinal bars of a composite column whose concrete is cast
round a steel profile, worked by hand. Reference for the tests
ArmaturaMinimaComposte.* in test_composte_armatura_minima.cpp and
ColonneComposteTipiRelazione.ArmaturaMinimaDelleSezioniRivestite in
test_colonne_composte_tipi_relazione.cpp.

EN 1994-1-1 6.7.5.2 (1): the longitudinal bars of a concrete-encased column
that are counted in the resistance of the section are not less than 0.3 %
of the concrete's cross-section; a concrete-filled hollow section normally
needs none. The concrete Ac is that of the resistance (6.7.3.2 (1)): the
outline less the steel profile and the bars. Partly encased sections (the
concrete between the flanges) and an I in a concrete circle are held to the
same share (their concrete is cast round the profile, with no tube to hold
it); a filled tube and a section without bars are not held.
"""
import csv
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_composte_armatura_minima.cpp",
            "tests/report/test_colonne_composte_tipi_relazione.cpp")

MINIMO = 0.003  # EN 1994-1-1 6.7.5.2 (1)


def barre(n, fi):
    """Area of n bars of fi mm (mm^2)."""
    return n * math.pi * fi * fi / 4


# The I of three plates 200/200/9/15 (no fillets): Aa = 2 b tf + (h - 2 tf) tw.
h, b, tw, tf = 200.0, 200.0, 9.0, 15.0
Aa = 2 * b * tf + (h - 2 * tf) * tw
assert Aa == 7530, Aa

# Concrete outlines: encased 400 x 400; between the flanges (b - tw)(h - 2 tf);
# a circle of 400 round the I.
casi = [
    ("encased 400x400, 4 phi 12", 400 * 400 - Aa, 4, 12),
    ("encased 400x400, 4 phi 14", 400 * 400 - Aa, 4, 14),
    ("partly encased, 4 phi 5", (b - tw) * (h - 2 * tf), 4, 5),
    ("partly encased, 4 phi 6", (b - tw) * (h - 2 * tf), 4, 6),
    ("I in a 400 circle, 4 phi 10", math.pi * 200 ** 2 - Aa, 4, 10),
    ("I in a 400 circle, 4 phi 12", math.pi * 200 ** 2 - Aa, 4, 12),
]
esiti = []
for nome, lordo, n, fi in casi:
    As = barre(n, fi)
    Ac = lordo - As
    r = 100 * As / Ac
    atteso(nome + ": As/Ac (%)", r, [0.297590, 0.405489, 0.242471, 0.349531, 0.266644, 0.384419], 5e-6)
    esiti.append(r / 100 >= MINIMO)
assert esiti == [False, True, False, True, False, True], esiti

# A filled CHS 219.1 x 8 with 4 phi 5 would be short (0.243 %), but a
# filled tube is not held to the share.
Ac_tubo = math.pi * (219.1 - 2 * 8) ** 2 / 4 - barre(4, 5)
assert barre(4, 5) / Ac_tubo < MINIMO

# The run's input: HE 200 B (catalogue area 78.08 cm^2) in 40 x 40, bars
# 4 phi 12 or 4 phi 14 at 4 cm: As in cm^2 to two decimals, As/Ac in % to three.
with open(_os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../data/steel_profiles_I.csv")) as f:
    riga = next(r for r in csv.reader(f) if r and r[0] == "HE 200 B")
A_heb = float(riga[8]) * 100  # mm^2
assert A_heb == 7808, A_heb
for n, fi, passa in [(4, 12, False), (4, 14, True)]:
    As = barre(n, fi)
    Ac = 400 * 400 - A_heb - As
    atteso("HE 200 B in 40x40, 4 phi %d: As/Ac (%%)" % fi, 100 * As / Ac, [0.298135, 0.406233], 5e-6)
    atteso("HE 200 B in 40x40, 4 phi %d: As (cm^2)" % fi, round(As / 100, 2), [4.52, 6.16], 1e-9)
    assert (As / Ac >= MINIMO) == passa

# ColonneComposte.ProporzioniDellaSezioneNelMetodoSemplificato: HE 200 B in
# 28 x 140 cm (the ratio 5.0 that passes) with 4 phi 16 would be short
# (0.21 %); its 4 phi 20 keep the least (0.33 %).
for fi, passa in [(16, False), (20, True)]:
    As = barre(4, fi)
    Ac = 280 * 1400 - A_heb - As
    assert (As / Ac >= MINIMO) == passa, (fi, 100 * As / Ac)
