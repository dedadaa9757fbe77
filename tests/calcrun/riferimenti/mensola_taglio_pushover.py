#!/usr/bin/env python3
"""Initial stiffness of a short deep timber cantilever pushed at its top,
with its shear deformation (test_pushover_rilasci.cpp,
MensolaTozzaConDeformazioneATaglio).

GL24h-like member E = 110 000, G = 6 900 daN/cm² (EN 338 / EN 14080 moduli,
G about E/16), 20 x 60 cm bending about its strong axis, h = 150 cm, fixed
at its foot. The linear solver's section carries the shear area As = 1000
(5/6 of the section, the elastic theory's factor of a rectangle); the
pushover takes the same. Timoshenko cantilever by virtual work (unit force
at the top, m = x, v = 1):
    K = 1 / (h^3 / (3 E I) + h / (G As)).
Without the shear term (as the pushover's elements were) K is 1.77 times
as large.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/calcrun/test_pushover_rilasci.cpp",)

E, G = 110000.0, 6900.0
B, H, h = 20.0, 60.0, 150.0
A = B * H
I = B * H ** 3 / 12
As = 5.0 / 6.0 * A
atteso("area a taglio", As, 1000.0, 1e-9)
K = 1 / (h ** 3 / (3 * E * I) + h / (G * As))
K0 = 3 * E * I / h ** 3
print("K = %.4f daN/cm; without shear %.4f (x %.3f)" % (K, K0, K0 / K))
atteso("rigidezza con deformazione a taglio", K, 19940.8867, 1e-3)
atteso("rigidezza senza deformazione a taglio", K0, 35200.0, 1e-6)
