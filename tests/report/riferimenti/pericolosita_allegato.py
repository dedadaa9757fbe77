#!/usr/bin/env python3
"""Reference values of the base seismic hazard annex for the sites of the two
design examples: the framed building (L'Aquila, lat 42.350, lon 13.400 ED50)
and the walls on a raft (Perugia, lat 43.112, lon 12.389), both VN = 50
years, use class II.

NTC 2008/2018 §3.2.1 and Annex A:
  - VR = VN * CU (CU = 1.0 for class II), at least 35 years;
  - TR = -VR / ln(1 - PVR), PVR = 81 % SLO, 63 % SLD, 10 % SLV, 5 % SLC;
  - the four nodes of the reference grid nearest to the site (great-circle
    distance); for each node the parameter p at TR interpolated on the
    logarithms between the two bracketing grid periods:
        log p = log p1 + log(p2/p1) * log(TR/TR1) / log(TR2/TR1).
The grid file gives ag in g/10.

Prints, for each site and each of the four nodes (nearest first): id, lat, lon and
ag, Fo, Tc* for SLV, SLC, SLD, SLO, formatted as the annex prints them.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_risultati.cpp",)

import csv
import math
import os

GRID = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "ntc_seismic_hazard_grid.csv")
TRS = [30, 50, 72, 101, 140, 201, 475, 975, 2475]
VN, CU = 50.0, 1.0


def distanza(lat1, lon1, lat2, lon2):
    r, k = 6371.0, math.pi / 180
    dlat, dlon = (lat2 - lat1) * k, (lon2 - lon1) * k
    a = math.sin(dlat / 2) ** 2 + math.cos(lat1 * k) * math.cos(lat2 * k) * math.sin(dlon / 2) ** 2
    return 2 * r * math.asin(min(1.0, math.sqrt(a)))


def tr(pvr):
    vr = max(35.0, VN * CU)
    return -vr / math.log(1 - pvr)


def interpola(valori, t):
    t = min(max(t, TRS[0]), TRS[-1])
    k = 0
    while k + 2 < len(TRS) and t > TRS[k + 1]:
        k += 1
    p1, p2 = valori[k], valori[k + 1]
    return math.exp(math.log(p1) + math.log(p2 / p1) * math.log(t / TRS[k]) / math.log(TRS[k + 1] / TRS[k]))


nodi = []
with open(GRID) as f:
    for r in csv.DictReader(f):
        nodi.append(r)
stati = [("SLV", 0.10), ("SLC", 0.05), ("SLD", 0.63), ("SLO", 0.81)]
for nome, LAT, LON in (("telai", 42.350, 13.400), ("pareti", 43.112, 12.389)):
    print(nome)
    vicini = sorted(nodi, key=lambda r: distanza(LAT, LON, float(r["lat"]), float(r["lon"])))
    for r in vicini[:4]:
        celle = [r["id"], "%1.4f" % float(r["lat"]), "%1.4f" % float(r["lon"])]
        atteso("float(r['lat'])", float(r['lat']), [42.3349, 42.3349, 42.3849, 42.3849, 43.1297, 43.0797, 43.129, 43.0791], 5.05e-05)
        atteso("float(r['lon'])", float(r['lon']), [13.4225, 13.3549, 13.4225, 13.3548, 12.394, 12.3948, 12.3255, 12.3264], 5.05e-05)
        for _, pvr in stati:
            t = tr(pvr)
            ag = interpola([float(r["ag_g10_TR%d" % x]) / 10 for x in TRS], t)
            f0 = interpola([float(r["F0_TR%d" % x]) for x in TRS], t)
            tc = interpola([float(r["Tc_s_TR%d" % x]) for x in TRS], t)
            celle += ["%1.3f" % ag, "%1.3f" % f0, "%1.3f" % tc]
            atteso("ag", ag, [0.261, 0.334, 0.104, None, 0.26, 0.334, 0.104, None, 0.261, 0.334, 0.104, None, 0.261, 0.334, 0.104, None, 0.197, 0.25, None, None, 0.187, 0.234, None, None, 0.18, 0.225, None, None, 0.172, 0.214, None, None], 0.000505)
            atteso("f0", f0, [2.364, 2.4, 2.332, 2.399, 2.362, 2.4, 2.333, 2.402, 2.365, 2.4, 2.331, 2.397, 2.363, 2.399, 2.333, 2.401, 2.415, 2.438, 2.46, 2.461, 2.422, 2.454, 2.471, 2.48, 2.426, 2.463, 2.476, 2.492, 2.439, 2.459, 2.491, 2.505], 0.000505)
            atteso("tc", tc, [0.347, 0.364, 0.281, 0.272, 0.346, 0.363, 0.281, 0.272, 0.347, 0.364, 0.281, 0.273, 0.346, 0.364, 0.281, 0.272, 0.306, 0.317, 0.277, 0.269, 0.308, 0.318, 0.278, 0.269, 0.306, 0.317, 0.277, 0.269, 0.308, 0.317, 0.278, 0.268], 0.000505)
        print('{"' + '", "'.join(celle) + '"},')
