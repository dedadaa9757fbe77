#!/usr/bin/env python3
"""Rows of a raft's result window built from a record made by hand
(test_risultati_altri, RisultatiAltri.PlateaDirezioniSldECedimenti).

The plate's records keep moments in daN*cm per metre (shown in daN*m/m) and
the factors S = MRd / MEd, VRd / VEd, limit / demand; a factor passes when it
is at least 1 as printed with two decimals and the checker left no code.
A row is a direction of the bars, as the sheets lay them: row X the bars
along x, their own records and their code (the bars along y's code marks
row Y).

Service settlement: difference of the total settlements of the most and
least settled points against the limit the preferences give as a fraction
of the distance between them (here 1/500), S = limit / difference.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_risultati_altri.cpp",)


def passa(s, codice=0):
    return codice == 0 and round(s, 2) >= 1.0


# Ultimate bending: (MEd, MRd) daN*cm/m of rows X and Y; the code 51 of
# the bars along y falls on row Y.
for nome, med, mrd, cod in (("X", 1.0e5, 1.5e5, 0), ("Y", 2.0e5, 1.6e5, 51)):
    s = mrd / med
    print(f"Slv {nome}: Msd {med / 100:.2f}  Mrd {mrd / 100:.2f} daNm/m  S {s:.2f}  "
          f"{'V' if passa(s, cod) else 'NV'}")
    atteso("Msd [daNm/m]", med / 100, [1000, 2000], 1e-9)
    atteso("S", round(s, 2), [1.5, 0.8], 1e-9)
# Damage limit's bending: the code 180 of the bars along x falls on row X.
for nome, med, mrd, cod in (("X", 1.2e5, 1.0e5, 180), ("Y", 0.5e5, 1.6e5, 0)):
    s = mrd / med
    print(f"Sld {nome}: Msd {med / 100:.2f}  Mrd {mrd / 100:.2f} daNm/m  S {s:.2f}  "
          f"{'V' if passa(s, cod) else 'NV'}")
    atteso("Msd SLD [daNm/m]", med / 100, [1200, 500], 1e-9)
    atteso("S SLD", round(s, 2), [0.83, 3.2], 1e-9)
# Damage limit's shear of the governing strip.
ved, vrd = 4000.0, 6000.0
print(f"Sld taglio: Vsd {ved:.0f}  Vrd {vrd:.0f} daN/m  S {vrd / ved:.2f}")
atteso("S taglio SLD", round(vrd / ved, 2), 1.5, 1e-9)
# Rare combination's settlement.
tmax, tmin, dist = -1.2, -0.9, 500.0
diff = abs(tmax - tmin)
lim = dist / 500
s = lim / diff
print(f"Cedimento rara: Diff {diff:.4f} cm  Lim {lim:.4f} cm  S {s:.2f}")
atteso("Diff [cm]", diff, 0.3, 1e-12)
atteso("Lim [cm]", lim, 1.0, 1e-12)
atteso("S cedimento", round(s, 2), 3.33, 1e-9)
# The governing zone round a column: bending of row X, punching stress
# against the resistance on the control perimeter (daN/cm^2).
med, mrd = 8.0e4, 1.2e5
print(f"Zona critica X: Msd {med / 100:.2f} daNm/m  S {mrd / med:.2f}")
atteso("Msd zona [daNm/m]", med / 100, 800, 1e-9)
atteso("S zona", round(mrd / med, 2), 1.5, 1e-9)
vsd, vrd = 9.5, 7.6
print(f"Punzonamento: vsd {vsd:.2f}  vrd {vrd:.2f}  S {vrd / vsd:.2f}  {'V' if passa(vrd / vsd) else 'NV'}")
atteso("S punzonamento", round(vrd / vsd, 2), 0.8, 1e-9)
# The frequent combination's crack of row X: the check keeps the widths in
# mm (the preferences' limit 0.4 mm, D.M. 17/01/2018 Tab. 4.1.IV w3); shown
# as kept, S = limit / width.
wk, wlim = 0.11, 0.4
print(f"Fessura frequente X: Wk {wk:.3f} mm  Wk max {wlim:.3f} mm  S {wlim / wk:.2f}")
atteso("Wk [mm]", wk, 0.11, 1e-12)
atteso("Wk max [mm]", wlim, 0.4, 1e-12)
atteso("S fessura", round(wlim / wk, 2), 3.64, 1e-9)
