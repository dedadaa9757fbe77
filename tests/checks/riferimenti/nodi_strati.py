#!/usr/bin/env python3
"""A beam face laid in layers at a beam-column joint against the same face in
one layer (NodiVerifica.FacciaAStratiControUnoStrato).

NTC 2018 §7.4.4.3.1: the joint shear of an interior joint is
    Vjbd = gamma_Rd (As1 + As2) fyd - VC,
the bars' yield forces As fyd taken here from the beams' resisting moments
over the lever 0.9 d, d the depth of the face in tension to its bars'
centroid. Beam 30 x 50, first layer's axes 4 cm from the faces (d = 46 cm
for one layer), end moments MR 0.6e6 (bottom) / 1.0e6 (top) daN cm, class B
(gamma_Rd = 1.1), no column shear.
The layered top face: 8 phi16 across the 30 cm web at the least clear spacing
max(phi, 20 mm) (EN 1992-1-1 §8.2): axes 3.6 cm apart over 30 - 2*4 = 22 cm,
7 bars a layer, the 8th in a second layer 3.6 cm further in; the centroid
3.6 / 8 = 0.45 cm past the first layer.
The existing-building check (Circolare 2019 C8.7.2.3.5) takes the force of a
beam's end moment as M / (0.9 d) with the d of the face in tension: a hogging
moment -0.8e6 on the top face's d, a sagging 0.5e6 on the bottom's.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_verifica.cpp",)

b, h, c = 30.0, 50.0, 4.0
n, phi = 8, 16.0
passo = (phi + max(phi, 20.0)) / 10.0
posti = int(math.floor((b - 2 * c) / passo + 1e-4)) + 1
strati = []
resto = n
while resto > 0:
    strati.append(min(resto, posti))
    resto -= strati[-1]
oltre = passo * sum(k * m for k, m in enumerate(strati)) / n
d1 = h - c
d_sup = d1 - oltre
print(f"{posti} bars a layer, layers {strati}, centroid {oltre:.4f} cm past the first: d top {d_sup:.4f} cm")
atteso("d top", d_sup, [45.55], 1e-9)

MRinf, MRsup = 0.6e6, 1.0e6
gRd = 1.1
for nome, ds in (("one layer", d1), ("layered top", d_sup)):
    T_inf = MRinf / (0.9 * d1)
    T_sup = MRsup / (0.9 * ds)
    V = gRd * (T_inf + T_sup)
    print(f"{nome}: T bottom {T_inf:.4f}  T top {T_sup:.4f}  Vjbd {V:.4f} daN")
    atteso("T top", T_sup, [24154.589, 24393.219], 5e-4)
    atteso("Vjbd", V, [42512.077, 42774.570], 5e-4)
atteso("T bottom", MRinf / (0.9 * d1), [14492.754], 5e-4)

# Existing building: the moment's force on the face it puts in tension.
for nome, ds in (("one layer", d1), ("layered top", d_sup)):
    f_neg = -0.8e6 / (0.9 * ds)
    f_pos = 0.5e6 / (0.9 * d1)
    print(f"{nome}: hogging force {f_neg:.4f}, sagging {f_pos:.4f} daN")
    atteso("hogging force", f_neg, [-19323.671, -19514.575], 5e-4)
atteso("sagging force", 0.5e6 / (0.9 * d1), [12077.295], 5e-4)
