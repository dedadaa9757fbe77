#!/usr/bin/env python3
"""Hazard values of the example's site, by hand from the national grid.

L'Aquila, 42.35 N 13.40 E, nominal life 50 years, class II (CU = 1):
TR = -VR / ln(1 - PVR) for PVR 81, 63, 10, 5 %; the four nearest grid nodes
(great-circle distance) weighted by the inverse of their distance; between
two grid periods, log(p) interpolated on log(TR) (NTC 2008, Annex A).

    python3 pericolosita_esempio.py ../../../../data/ntc_seismic_hazard_grid.csv

Another site by its latitude and longitude (the walls example, Perugia):

    python3 pericolosita_esempio.py ../../../../data/ntc_seismic_hazard_grid.csv 43.112 12.389
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/nubrel/test_esempio.cpp",)
# Run with the national grid (the example's site, the figures checked here).
ARGOMENTI = (("data/ntc_seismic_hazard_grid.csv",),)

import csv
import math
import sys

LAT, LON, VR = 42.35, 13.40, 50.0
if len(sys.argv) > 3:
    LAT, LON = float(sys.argv[2]), float(sys.argv[3])
PERIODI = [30, 50, 72, 101, 140, 201, 475, 975, 2475]


def distanza(lat1, lon1, lat2, lon2):
    k = math.pi / 180
    a = (math.sin((lat2 - lat1) * k / 2) ** 2
         + math.cos(lat1 * k) * math.cos(lat2 * k) * math.sin((lon2 - lon1) * k / 2) ** 2)
    return 2 * 6371.0 * math.asin(min(1.0, math.sqrt(a)))


nodi = []
with open(sys.argv[1], newline="") as f:
    for r in csv.DictReader(f):
        valori = [(float(r[f"ag_g10_TR{t}"]) / 10, float(r[f"F0_TR{t}"]), float(r[f"Tc_s_TR{t}"])) for t in PERIODI]
        nodi.append((distanza(LAT, LON, float(r["lat"]), float(r["lon"])), valori))
vicini = sorted(nodi, key=lambda n: n[0])[:4]


def sito(j):
    pesi = [1 / d for d, _ in vicini]
    return [sum(w * v[j][c] for w, (_, v) in zip(pesi, vicini)) / sum(pesi) for c in range(3)]


for nome, pvr in (("SLO", 0.81), ("SLD", 0.63), ("SLV", 0.10), ("SLC", 0.05)):
    tr = -VR / math.log(1 - pvr)
    j = max(i for i, t in enumerate(PERIODI) if t <= tr + 1e-9)
    if PERIODI[j] >= tr - 1e-9 or j == len(PERIODI) - 1:
        p = sito(j)
    else:
        a, b = sito(j), sito(j + 1)
        x = math.log(tr / PERIODI[j]) / math.log(PERIODI[j + 1] / PERIODI[j])
        p = [math.exp(math.log(u) + math.log(w / u) * x) for u, w in zip(a, b)]
    print(f"{nome} TR {tr:8.3f}: ag {p[0]:.6f} g, F0 {p[1]:.6f}, TC* {p[2]:.6f} s")
    atteso("ag", p[0], [0.078935, 0.104163, 0.260657, 0.334052], 5.05e-07)
    atteso("F0", p[1], [2.399518, 2.33201, 2.363505, 2.399833], 5.05e-07)
    atteso("TC*", p[2], [0.27218, 0.281094, 0.346496, 0.363831], 5.05e-07)
