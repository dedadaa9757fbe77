"""Hand figures of the general report's writing (test_ovrum_stampa.cpp):

- the uniform component of the thermal action, NTC 2018 3.5.5 (eq.
  3.5.2): ΔTu = T - T0 with T = (Test + Tin) / 2; with the indicative
  values of table 3.5.III and 3.5.5 the exterior temperature in summer is
  Tmax plus the solar term of the surface (reflecting 0.5: 0 North-East,
  18 South-West or horizontal; light 0.7: 2, 30; dark 0.9: 4, 42), in
  winter Tmin; below ground 8 / -5 within one metre of depth and 5 / -3
  deeper; the interior temperature 25 in summer, 20 in winter whatever
  the record stores (18 in these cases), and the section prints these two
  temperatures, the ones the formula takes (an orientation code other
  than the two adds no solar term to either);
- the reference life VR = max(35, VN CU), CU 0.7, 1.0, 1.5, 2.0 for the
  use classes I to IV (NTC 2018 2.4.3);
- the site hazard of the examples for the four limit states: TR = -VR /
  ln(1 - PVR) with PVR 81 % SLO, 63 % SLD, 10 % SLV, 5 % SLC (table
  3.2.I), values from the data folder's grid (the four nearest nodes,
  inverse-distance mean, logarithmic interpolation between the grid's
  periods: Annex A, as pericolosita_esempi.py does for SLV);
- the spectrum parameters of NTC 2018 3.2.3.2.1: Ss and CC of table
  3.2.IV for the example's soil, St = 1 for T1 (table 3.2.V), TC = CC TC*,
  TB = TC / 3, TD = 4 ag/g + 1.6; η = 1 at 5 % damping (eq. 3.2.4);
- the η row of the design spectra at SLV: 1/q of x and y.
"""
import math
import struct
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_qui, "../../../support"))
_sys.path.insert(0, _qui)
from riferimento import atteso  # noqa: E402
import pericolosita_esempi as pe  # noqa: E402  (the grid, read once)

TEST_CPP = ("tests/modules/ovrum/test_ovrum_stampa.cpp",)


def temperature(default, stagione, T0, Tmax, Tmin, Tint, Test, colore, espos, interrato, prof):
    """(Tin, Test) the uniform component is worked with."""
    solare = {(1, 1): 0, (1, 2): 18, (2, 1): 2, (2, 2): 30, (3, 1): 4, (3, 2): 42}
    if default:
        tin = 25 if stagione == 1 else 20
        if not interrato:
            test = Tmax + solare.get((colore, espos), 0) if stagione == 1 else Tmin
        else:
            test = {(1, 1): 8, (2, 1): -5, (1, 2): 5, (2, 2): -3}[(stagione, prof)]
    else:
        tin, test = Tint, Test
    return tin, test


def delta_tu(*caso):
    tin, test = temperature(*caso)
    return (test + tin) / 2 - caso[2]


CASI_TERMICI = [(True, 1, 10, 35, -5, 18, 0, 3, 2, False, 0), (True, 2, 10, 35, -5, 18, 0, 3, 2, True, 2),
                (True, 1, 15, 35, -5, 18, 0, 1, 1, True, 1), (True, 2, 10, 35, -7, 18, 0, 2, 1, False, 0),
                (True, 1, 10, 30, -5, 18, 0, 1, 1, False, 0), (False, 1, 12, 35, -5, 22, 31, 3, 2, True, 1),
                (True, 1, 10, 35, -5, 18, 0, 3, 0, False, 0)]
for caso in CASI_TERMICI:
    tin, test = temperature(*caso)
    atteso("Tin", tin, [25.0, 20.0, 25.0, 20.0, 25.0, 22.0, 25.0], 1e-9)
    atteso("Test", test, [77.0, -3.0, 8.0, -7.0, 30.0, 31.0, 35.0], 1e-9)
    atteso("ΔTu", delta_tu(*caso), [41.0, -1.5, 1.5, -3.5, 17.5, 14.5, 20.0], 1e-9)


def vita_riferimento(VN, classe):
    # CU = 0.7 as a single-precision number lies just below 0.7, so 65 x 0.7
    # rounds to 45 (the program keeps the coefficient so); halves to even.
    CU = {1: struct.unpack("f", struct.pack("f", 0.7))[0], 2: 1.0, 3: 1.5, 4: 2.0}[classe]
    return max(35, round(VN * CU))


for VN, cl in [(50, 2), (50, 1), (100, 4), (65, 1), (100, 3), (10, 2)]:
    atteso("VR", vita_riferimento(VN, cl), [50, 35, 200, 45, 150, 35], 0)


def pericolosita(lat, lon, TR):
    P = pe.PERIODI
    k = max(i for i in range(8) if P[i] <= TR)
    T1, T2 = P[k], P[k + 1]
    vicini = sorted(pe.nodi, key=lambda n: pe.distanza(lat, lon, n[0], n[1]))[:4]
    somma, pesi = [0.0, 0.0, 0.0], 0.0
    for n in vicini:
        w = 1.0 / pe.distanza(lat, lon, n[0], n[1])
        for j in range(3):
            p1, p2 = n[2][k][j], n[2][k + 1][j]
            somma[j] += w * math.exp(math.log(p1) + math.log(p2 / p1) * math.log(TR / T1) / math.log(T2 / T1))
        pesi += w
    return [s / pesi for s in somma]


def suolo(cat, ag, F0, Tc):
    # table 3.2.IV: (a, b, lower, upper) of Ss = a - b F0 ag/g, CC = c Tc*^d
    t = {"A": (1.0, 0.0, 1.0, 1.0, 1.0, 0.0), "B": (1.40, 0.40, 1.00, 1.20, 1.10, -0.20),
         "C": (1.70, 0.60, 1.00, 1.50, 1.05, -0.33), "D": (2.40, 1.50, 0.90, 1.80, 1.25, -0.50),
         "E": (2.00, 1.10, 1.00, 1.60, 1.15, -0.40)}[cat]
    Ss = min(max(t[0] - t[1] * F0 * ag, t[2]), t[3])
    return Ss, t[4] * Tc ** t[5]


# (site, latitude, longitude, soil) as the example archives hold them;
# VN 50, use class II, T1, 5 % damping for all.
SITI = [("L'Aquila", 42.35, 13.4, "C"), ("Perugia", 43.112, 12.389, "B"), ("Foligno", 42.956, 12.703, "B")]
PVR = {"SLV": 0.10, "SLC": 0.05, "SLD": 0.63, "SLO": 0.81}
VR = 50.0
# Each list: the three sites in turn, each SLV, SLC, SLD, SLO.
for nome, lat, lon, cat in SITI:
    for sl in ["SLV", "SLC", "SLD", "SLO"]:
        TR = -VR / math.log(1 - PVR[sl])
        ag, F0, Tc = pericolosita(lat, lon, TR)
        Ss, CC = suolo(cat, ag, F0, Tc)
        TC = CC * Tc
        print(f"{nome} {sl}: TR {TR:.3f} ag {ag:.5f} F0 {F0:.4f} Tc* {Tc:.5f} Ss {Ss:.5f} "
              f"TB {TC / 3:.5f} TC {TC:.5f} TD {4 * ag + 1.6:.5f}")
        atteso("TR", TR, [474.561, 974.786, 50.289, 30.107, 474.561, 974.786, 50.289, 30.107,
                          474.561, 974.786, 50.289, 30.107], 5e-4)
        atteso("ag", ag, [0.26066, 0.33405, 0.10416, 0.07893, 0.18816, 0.23675, 0.07766, 0.06234,
                          0.23081, 0.29374, 0.09517, 0.07293], 5e-6)
        atteso("F0", F0, [2.3635, 2.3998, 2.3320, 2.3995, 2.4222, 2.4490, 2.4699, 2.4772,
                          2.4063, 2.4187, 2.3443, 2.4027], 5e-5)
        atteso("Tc*", Tc, [0.34650, 0.36383, 0.28109, 0.27218, 0.30696, 0.31720, 0.27750, 0.26877,
                           0.31286, 0.32499, 0.27949, 0.27241], 5e-6)
        atteso("Ss", Ss, [1.33036, 1.21900, 1.5, 1.5, 1.2, 1.16808, 1.2, 1.2,
                          1.17784, 1.11581, 1.2, 1.2], 5e-6)
        atteso("TB", TC / 3, [0.17205, 0.17777, 0.14955, 0.14636, 0.14254, 0.14633, 0.13149, 0.12817,
                              0.14473, 0.14920, 0.13224, 0.12956], 5e-6)
        atteso("TC", TC, [0.51616, 0.53332, 0.44866, 0.43908, 0.42763, 0.43900, 0.39446, 0.38450,
                          0.43419, 0.44760, 0.39673, 0.38867], 5e-6)
        atteso("TD", 4 * ag + 1.6, [2.64263, 2.93621, 2.01665, 1.91574, 2.35263, 2.54701, 1.91064, 1.84937,
                                    2.52325, 2.77495, 1.98066, 1.89172], 5e-6)

# η of the design spectrum at SLV: 1/q (q 3, 2, 1, 2.5 of the examples).
for q in [3.0, 2.0, 1.0, 2.5]:
    atteso("1/q", 1 / q, [0.333, 0.5, 1.0, 0.4], 5e-4)
