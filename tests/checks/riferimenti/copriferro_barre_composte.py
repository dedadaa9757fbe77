#!/usr/bin/env python3
"""The least cover to the centres of a composite column's bars, worked by
hand. Reference for ColonneCompostaCorsa.BarreNelCopriferroAvvisate in
test_colonne_composte_run.cpp and RisultatiComposte.CopriferroDelleBarreNeiRequisiti
in test_risultati_composte.cpp.

NTC 2018 §4.1.6.1.3: the cover is measured to the outer face of the
outermost steel, the hoops included. The joint's hoop wraps the bars (its
inner face on their outer face), so bars of phi_b (mm) inside a hoop of
phi_h (mm) keep the column's cover c (cm) only with their centres at least
c + phi_h/10 + phi_b/20 cm from the concrete's face; the hoop's outer face
then at c_b - phi_b/20 - phi_h/10. The hoop is the storey's least (8 mm
when the storey gives none): the joint check starts there. A
filled tube's bars stand inside the steel: no rule of concrete cover there.
Bars short of the least fail the check's detailing (its outcome, the
window's row, the report's line); the resistances are those of the bars
where they are.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_colonne_composte_run.cpp", "tests/checks/test_risultati_composte.cpp")

# name, bar diameter mm, cover to centres cm, column cover c cm, filled
# tube, the storey's least hoop mm (unset: 8)
casi = [
    ("HE 200 B in 40 x 40, 8 phi 16 at 4, c 3", 16, 4.0, 3, False, 8),
    ("HE 200 B in 40 x 40, 8 phi 16 at 4.6, c 3", 16, 4.6, 3, False, 8),
    ("HE 200 B in 40 x 40, 8 phi 16 at 5, c 3", 16, 5.0, 3, False, 8),
    ("HE 200 B in 40 x 40, 8 phi 16 at 4, c 2.5", 16, 4.0, 2.5, False, 8),
    ("HE 200 B in a 45 circle, 8 phi 20 at 4, c 3", 20, 4.0, 3, False, 8),
    ("CHS 219.1x8 filled, 6 phi 12 at 3, c 3", 12, 3.0, 3, True, 8),
    ("HE 200 B in 40 x 40, 8 phi 16 at 4.6, c 3, hoop 10", 16, 4.6, 3, False, 10),
]
avvisati = []
for nome, fb, cb, c, tubo, fh in casi:
    minimo = c + fh / 10 + fb / 20
    atteso(nome + ": least cover to centres (cm)", minimo, [4.6, 4.6, 4.6, 4.1, 4.8, 4.4, 4.8], 1e-9)
    avvisati.append(not tubo and cb < minimo - 1e-3)
    if not tubo and cb < minimo - 1e-3:
        # the figure the notice gives for the hoop's outer face
        atteso(nome + ": hoop's outer face (cm)", cb - fb / 20 - fh / 10, [2.4, 2.4, 2.2, 2.8], 1e-9)
assert avvisati == [True, False, False, True, True, False, True], avvisati
# The 40 x 40 bars are laid at their own cover: centres 200 - 10 c_b mm from the axis.
atteso("8 phi 16 at 4: centre from the axis (mm)", 200 - 10 * 4.0, 160, 1e-9)

# The result window's rows (HE 200 B in 40 x 40, 4 phi 16): bars' cover
# 4.0 and 4.6 with c 3 and the hoop phi 8, 4.0 with c 2.5 and phi 10.
finestra = [(4.0, 3.0, 8, 16), (4.6, 3.0, 8, 16), (4.0, 2.5, 10, 16)]
for cb, c, fh, fb in finestra:
    minimo = c + fh / 10 + fb / 20
    atteso("window: least cover (cm)", minimo, [4.6, 4.6, 4.3], 1e-9)
    rispettato = cb >= minimo - 1e-3
    assert rispettato == (cb == 4.6), (cb, c)
    if not rispettato:
        atteso("window: hoop's outer face (cm)", cb - fb / 20 - fh / 10, [2.4, 2.2], 1e-9)
