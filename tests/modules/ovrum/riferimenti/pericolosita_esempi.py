"""Seismic hazard at SLV of the five example sites, from the data folder's
grid of the national hazard map (NTC 2008 Annex A, kept by NTC 2018 3.2):

- return period TR = -VR / ln(1 - PVR), VR = VN * CU (CU = 1.0 for use
  class II), PVR = 10 % at SLV (NTC 2018 3.2.1, table 3.2.I, eq. 3.2.0);
- at a grid period, the value at the site is the mean of the four nearest
  grid nodes weighted by the inverse of their distance (Annex A eq. 1);
- between the two grid periods around TR, the value is interpolated on the
  logarithms: log p = log p1 + log(p2 / p1) log(TR / TR1) / log(TR2 / TR1)
  (Annex A eq. 2), applied here node by node before the spatial mean;
  ag columns of the grid are in g/10.
Distances on the sphere of radius 6371 km.
"""
import csv
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_importa.cpp",)

_qui = _os.path.dirname(_os.path.abspath(__file__))
GRIGLIA = _os.path.join(_qui, "../../../../data/ntc_seismic_hazard_grid.csv")
PERIODI = [30, 50, 72, 101, 140, 201, 475, 975, 2475]

nodi = []
with open(GRIGLIA, newline="") as f:
    r = csv.reader(f)
    next(r)
    for riga in r:
        v = [float(x) for x in riga]
        lon, lat = v[1], v[2]
        valori = [(v[3 + 3 * k] / 10.0, v[4 + 3 * k], v[5 + 3 * k]) for k in range(9)]
        nodi.append((lat, lon, valori))


def distanza(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dp, dl = p2 - p1, math.radians(lon2 - lon1)
    a = math.sin(dp / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2) ** 2
    return 2 * 6371.0 * math.asin(math.sqrt(a))


def slv(lat, lon, VN, CU):
    VR = max(VN * CU, 35.0)
    TR = -VR / math.log(1 - 0.10)
    k = max(i for i in range(8) if PERIODI[i] <= TR)
    T1, T2 = PERIODI[k], PERIODI[k + 1]
    vicini = sorted(nodi, key=lambda n: distanza(lat, lon, n[0], n[1]))[:4]
    somma, pesi = [0.0, 0.0, 0.0], 0.0
    for n in vicini:
        w = 1.0 / distanza(lat, lon, n[0], n[1])
        for j in range(3):
            p1, p2 = n[2][k][j], n[2][k + 1][j]
            p = math.exp(math.log(p1) + math.log(p2 / p1) * math.log(TR / T1) / math.log(T2 / T1))
            somma[j] += w * p
        pesi += w
    return [s / pesi for s in somma]


# (name, latitude, longitude, VN, CU) as the example archives hold them.
SITI = [("L'Aquila", 42.35, 13.4, 50, 1.0), ("Perugia", 43.112, 12.389, 50, 1.0), ("Foligno", 42.956, 12.703, 50, 1.0)]
for nome, lat, lon, VN, CU in SITI:
    ag, F0, Tc = slv(lat, lon, VN, CU)
    print(f"{nome}: ag = {ag:.5f} g, F0 = {F0:.4f}, Tc* = {Tc:.5f} s")
    atteso(nome + " ag", ag, [0.26066, 0.18816, 0.23081], 5e-6)
    atteso(nome + " F0", F0, [2.3635, 2.4222, 2.4063], 5e-5)
    atteso(nome + " Tc*", Tc, [0.34650, 0.30696, 0.31286], 5e-6)
