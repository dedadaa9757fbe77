#!/usr/bin/env python3
"""Hand figures of the storey weights of the seismic mass of the framed
example, as the acceptability chapter of the general report prints them
(tests/modules/ovrum/test_ovrum_risultati.cpp,
RisultatiCalcolo.PesiEPeriodiDelTelaio and, once a saved report is reopened
beside them, RisultatiCalcolo.RiapertoConIRisultatiDelProgetto; their sum G1 + G2 in
RisultatiCalcolo.PesiDiUnCalcoloPrecedente; two levels of them go through
LibreOffice in test_ovrum_stampa.cpp, RelazioneGenerale.ConvertitaDaLibreOffice;
level 1 in the calculation report's storey table, tests/report/test_relazione.cpp,
Relazione.ConCalcoloScriveIPesi).

W_i = G1_i + G2_i + psi2_i * Qk_i (NTC 2018 §3.2.4, (3.2.17)); psi2 = 0.3 for
residential floors (category A, NTC 2018 Tab. 2.5.I); snow below 1000 m
has psi2 = 0 and brings no mass. G1: the members' own weight from the
concrete's 25 kN/m3 (NTC 2018 Tab. 3.1.I) and the floors' own 300 daN/m2;
G2: the finishes 200 daN/m2 times the floor area and the 800 daN/m infill of
the perimeter beams of the first two storeys; Qk: 200 daN/m2 times the
floor area. Each column gives half its weight to the level below and half
to the level above; level 0 holds the foundation beams and the lower
halves of the first storey's columns. daN throughout.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_risultati.cpp", "tests/modules/ovrum/test_ovrum_stampa.cpp",
            "tests/report/test_relazione.cpp")

gamma = 2500.0                         # daN/m3
lx, ly, h = 5.00, 4.50, 3.20
l_travi = 6 * lx + 6 * ly              # 57.00 m of beams a level
p_trave = 0.30 * 0.50 * gamma          # 375 daN/m
p_pil = 0.50 * 0.50 * gamma            # 625 daN/m
l_pil = 9 * h                          # 28.80 m of columns a storey
area = (2 * lx) * (2 * ly)             # 90 m2 of floor a storey
perimetro = 2 * (2 * lx) + 2 * (2 * ly)  # 38 m of infilled perimeter beams
psi2 = 0.3

G1, G2, PQ = [], [], []
for k in range(4):
    sotto = 0.5 if k >= 1 else 0.0     # upper half of the storey below
    sopra = 0.5 if k <= 2 else 0.0     # lower half of the storey above
    g1 = l_travi * p_trave + (sotto + sopra) * l_pil * p_pil + (300 * area if k >= 1 else 0)
    g2 = (200 * area if k >= 1 else 0) + (800 * perimetro if k in (1, 2) else 0)
    pq = psi2 * 200 * area if k >= 1 else 0
    G1.append(g1)
    G2.append(g2)
    PQ.append(pq)
W = [a + b + c for a, b, c in zip(G1, G2, PQ)]
for k in range(4):
    print("livello %d: G1 %.2f  G2 %.2f  psi2 Qk %.2f  W %.2f daN" % (k, G1[k], G2[k], PQ[k], W[k]))
    atteso("G1 [daN]", G1[k], [30375.0, 66375.0, 66375.0, 57375.0], 1e-6)
    atteso("G2 [daN]", G2[k], [0.0, 48400.0, 48400.0, 18000.0], 1e-6)
    atteso("psi2 Qk [daN]", PQ[k], [0.0, 5400.0, 5400.0, 5400.0], 1e-6)
    atteso("W [daN]", W[k], [30375.0, 120175.0, 120175.0, 80775.0], 1e-6)
    # One column of a run that kept G2 inside G1 (PesiDiUnCalcoloPrecedente).
    atteso("G1+G2 [daN]", G1[k] + G2[k], [None, 114775.0, None, None], 1e-6)
atteso("peso sismico totale [daN]", sum(W), 351500.0, 1e-6)
# The permanent weight of each storey above ground as the regional data's
# script has it (tests/modules/sierc/riferimenti/pesi_piani_sierc.py).
assert [G1[k] + G2[k] for k in (1, 2, 3)] == [114775.0, 114775.0, 75375.0]
