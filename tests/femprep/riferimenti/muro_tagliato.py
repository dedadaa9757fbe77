#!/usr/bin/env python3
"""A wall cut under its beam (the general data's cut-wall option), by hand,
for test_mesh.cpp (MuroTagliatoSottoLaTraveFasciaRigidaSenzaPeso).

Wall 500 cm long, 300 cm high, 20 cm thick, C25/30 (unit weight
2500 daN/m3 = 0.0025 daN/cm3), under a beam 30 x 50 on the same storey and a
slab panel of 20 cm on the wall's line.
- top allowance: the larger of the beam's section height and the slab's
  thickness, 50 cm;
- the wall meshed up to 300 - 50 = 250 cm: its self-weight
  gamma * t * L * (H - a) = 0.0025 * 20 * 500 * 250 = 6250 daN;
- the strip above, 50 cm, weighs nothing (the beam's weight is the beam's);
  its modulus is 1000 times the wall's.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_mesh.cpp",)

L, H, t, gamma = 500.0, 300.0, 20.0, 0.0025
h_trave, s_solaio = 50.0, 20.0
a = max(h_trave, s_solaio)
print(f"altezza di testa = {a:.1f} cm")
atteso("altezza di testa", a, 50.0, 1e-9)
peso = gamma * t * L * (H - a)
print(f"peso del muro tagliato = {peso:.1f} daN")
atteso("peso del muro tagliato", peso, 6250.0, 1e-9)

# Case by case (MuroTagliatoAltezzaDiTestaCasoPerCaso):
# - a slab of 20 cm alone: allowance 20, the wall 500 x 280 below;
a_solaio = s_solaio
print(f"solo solaio: testa {a_solaio:.1f} cm, muro {L * (H - a_solaio):.0f} cm2")
atteso("testa del solo solaio", a_solaio, 20.0, 1e-9)
# - a door 100 cm wide and 270 cm high under the 50 cm beam: the cut stays
#   at the door's top, 300 - 270 = 30 cm; the wall below it is 500 x 270
#   less the door, 100 x 270.
a_porta = min(h_trave, H - 270.0)
print(f"porta alta: testa {a_porta:.1f} cm, muro {L * (H - a_porta) - 100 * 270:.0f} cm2")
atteso("testa sopra la porta", a_porta, 30.0, 1e-9)
