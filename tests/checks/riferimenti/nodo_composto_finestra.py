#!/usr/bin/env python3
"""The sizes the joint's window prints for a composite column
(NodiVerifica.SezioneCompostaNellaFinestraDelNodo in test_nodi_verifica.cpp).

The joint is checked on the concrete's outline of the column, D1 x D2 of its
section type; where the type is a catalogue tube its outline is the tube's
outer size. The window prints them as the sheets print steel sizes: to the
tenth of a cm, to the hundredth where the catalogue gives a tenth of a mm.
The tubes' sizes are read from the catalogue (data/steel_profiles_CHS.csv:
D_mm; data/steel_profiles_RHS.csv: h_mm, b_mm, the hot-finished row).
A 406.4 mm tube is 40.64 cm: whole centimetres printed 41, 0.36 cm more
than the joint the check took.
"""
import csv
import os as _os
import sys as _sys

_QUI = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_QUI, "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_nodi_verifica.cpp",)
DATI = _os.path.join(_QUI, "../../../data")


def riga(file, nome, processo=None):
    with open(_os.path.join(DATI, file), newline="") as f:
        for r in csv.DictReader(f):
            if r["designation"] == nome and (processo is None or r.get("process") == processo):
                return r
    raise SystemExit(f"{nome} not in {file}")


def testo(cm):
    c = round(cm * 100) / 100
    return f"{c:.1f}" if abs(c * 10 - round(c * 10)) < 1e-6 else f"{c:.2f}"


# CHS 406.4x10: a circle, D1 both ways.
chs = riga("steel_profiles_CHS.csv", "CHS 406.4x10")
d = float(chs["D_mm"]) / 10
atteso("CHS D [cm]", d, 40.64, 1e-9)
atteso("CHS t [cm]", float(chs["t_mm"]) / 10, 1.0, 1e-9)
assert testo(d) == "40.64" and round(d) == 41

# RHS 300x200x10 HF as a 30 x 20 type turned by 90 degrees: Lx 20, Ly 30.
rhs = riga("steel_profiles_RHS.csv", "RHS 300x200x10", "HF")
h, b = float(rhs["h_mm"]) / 10, float(rhs["b_mm"]) / 10
atteso("RHS Lx [cm]", b, 20.0, 1e-9)
atteso("RHS Ly [cm]", h, 30.0, 1e-9)
assert (testo(b), testo(h)) == ("20.0", "30.0")

# HE 200 B encased in 40 x 40: the outline is the concrete's; the profile
# (200 x 200 mm) is inside it.
heb = riga("steel_profiles_I.csv", "HE 200 B")
assert float(heb["b_mm"]) < 400 and float(heb["h_mm"]) < 400
atteso("HEB outline [cm]", 40.0, 40.0, 1e-9)

# HE 200 B in a filled tube D1 = 40.64 cm, wall D3 = 1.0 cm: the catalogue
# holds CHS 406.4x10 (D 406.4 mm, t 10 mm), named with its wall "1.0"; a
# 9.5 mm wall is not in the catalogue for that diameter, so the tube is
# given by its sizes only ("0.95"). The profile fits inside the tube's core:
# its diagonal hypot(200, 200) = 282.8 mm < 406.4 - 2 * 10 = 386.4 mm.
assert float(chs["t_mm"]) == 10.0 and testo(float(chs["t_mm"]) / 10) == "1.0"
with open(_os.path.join(DATI, "steel_profiles_CHS.csv"), newline="") as f:
    pareti = [float(r["t_mm"]) for r in csv.DictReader(f) if abs(float(r["D_mm"]) - 406.4) <= 0.05]
assert all(abs(t - 9.5) > 0.05 for t in pareti) and testo(0.95) == "0.95"
diag = (float(heb["b_mm"]) ** 2 + float(heb["h_mm"]) ** 2) ** 0.5
assert abs(diag - 282.84) < 0.01
assert diag < 406.4 - 2 * 10
