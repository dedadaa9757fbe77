#!/usr/bin/env python3
"""The cross-section of a lintel end of the walls example as its check laid
the longitudinal bars: b = 20 cm (the wall), h = 90 cm (the lintel), nominal
cover c = 3 cm measured to the stirrups (EN 1992-1-1 4.4.1.1(1) and NTC 2018
§4.1.6.1.3: the cover is the distance from the surface to the nearest bar,
here the Ø10 stirrup), 3Ø12 along each face inside the stirrups.

    a = c + phi_w + phi/2        bar axis from the face
    d = h - a                    the depth the bending is checked at
    bars across the thickness from -(b/2 - a) to b/2 - a, evenly spaced

Centred on the section: y = +-(h/2 - a), x = -(b/2 - a), 0, b/2 - a.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/ui/test_form_risultati_pareti.cpp",)

b, h, c = 20.0, 90.0, 3.0       # cm
phi_w, phi, n = 10, 12, 3       # mm, mm, bars a face

a = c + phi_w / 10 + phi / 20
d = h - a
y = h / 2 - a
xs = [-(b / 2 - a) + k * (b - 2 * a) / (n - 1) for k in range(n)]

atteso("asse delle barre dalla faccia a [cm]", a, 4.6, 1e-9)
atteso("altezza utile d [cm]", d, 85.4, 1e-9)
atteso("y delle barre [cm]", y, 40.4, 1e-9)
atteso("distanza tra le file d - a [cm]", 2 * y, 80.8, 1e-9)
atteso("x della prima barra [cm]", xs[0], -5.4, 1e-9)
atteso("x della barra di mezzo [cm]", xs[1], 0.0, 1e-9)
atteso("x dell'ultima barra [cm]", xs[2], 5.4, 1e-9)

print(f"a = {a:.2f} cm, d = {d:.2f} cm, bars at y = +-{y:.2f} cm, x = " + ", ".join(f"{x:.2f}" for x in xs) + " cm")
