#!/usr/bin/env python3
"""Initial stiffness of a squat steel cantilever with fibre hinges at both
ends, pushed at its top, with its shear deformation (test_pushover_rilasci.cpp,
MensolaInAcciaioCerniereATaglioComeLAsta).

HE 200 B without its root fillets (b = 20, h = 20, tw = 0.9, tf = 1.5 cm),
bent about its strong axis; S275, E = 2 100 000 daN/cm², G = E / 2.6
(ν = 0.3, EN 1993-1-1 §3.2.6); h = 60 cm, fixed at its foot. The solver
section's shear area As is a share of its area (1, and 1/2 as a smaller
shear area gives it); the pushover's elements deform in shear on it.

Before yield the hinges are elastic, so the member is the Timoshenko
cantilever, whatever the hinge lengths (unit force at the top, m = x,
v = 1, virtual work):
    δ = h³ / (3 E I) + h / (G As),  K = 1 / δ.
The hinges' shear springs at G·A over a member of shear area As < A made
the hinge lengths stiffer in shear than the member: K too large.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover_rilasci.cpp",)

E = 2.1e6
G = E / 2.6
b, hp, tw, tf = 20.0, 20.0, 0.9, 1.5
h = 60.0
hw = hp - 2 * tf
A = 2 * b * tf + tw * hw
I = 2 * (b * tf ** 3 / 12 + b * tf * (hp / 2 - tf / 2) ** 2) + tw * hw ** 3 / 12
assert abs(A - 75.3) < 1e-9 and abs(I - 5513.475) < 1e-9, (A, I)
for quota in (1.0, 0.5):
    As = quota * A
    d = h ** 3 / (3 * E * I) + h / (G * As)
    K = 1 / d
    print("As/A = %.2f: K = %.2f daN/cm (flexure %.3e, shear %.3e cm/daN)"
          % (quota, K, h ** 3 / (3 * E * I), h / (G * As)))
    atteso("rigidezza iniziale", K, [138791.33, 122076.41], 0.01)

# A solid steel bar 20 x 30 (30 along the push), h = 60, with the elastic
# theory's shear area of a rectangle, As = 5/6 A. CalculiX (C3D20R solid,
# clamped foot, rigid head; bench/calculix/mensola_taglio.py) gives
# 1 130 898 daN/cm, 3 % stiffer than this for the warping its clamped ends
# restrain; without the shear term 1 312 500.
Ar, Ir = 20.0 * 30.0, 20.0 * 30.0 ** 3 / 12
Kr = 1 / (h ** 3 / (3 * E * Ir) + h / (G * 5.0 / 6.0 * Ar))
print("bar 20 x 30: K = %.1f daN/cm" % Kr)
atteso("rigidezza iniziale della barra", Kr, 1098326.4, 0.1)
