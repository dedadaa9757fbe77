#!/usr/bin/env python3
"""Formwork-block wall as the solver sees it, test_pareti_blocchi.cpp.

Units cm, daN. Block: module L = 60 cm, two cores 15 cm long (IsoLung), width
T = 30 cm, no inner deduction (I = 0). Along a block: web c, core, web c,
core, web c with 3 c + 2 IsoLung = L, so c = (60 - 30)/3 = 10 cm and the
cores stand at a pitch IsoLung + c = 25 cm; across, the core is
r = T - 2 c - I = 10 cm wide (the block's shells of thickness c each side).

Cores of a wall of length Lw: n = floor(Lw/L) whole blocks centred, the first
from z0 = (Lw - n L)/2; each cut block at an end continues the pattern from
the first (last) whole block, its cores clipped at the wall's end.
The solver's plate: thickness r, modulus and unit weight times
phi = (cores' length)/Lw, so that E t_eq = (phi E) r with t_eq = phi r the
equivalent thickness (concrete area over length), and the weight per unit
area gamma t_eq.
Concrete C25/30: Ecm = 22000 (33/10)^0.3 MPa rounded to the MPa = 314760
daN/cm2 (EN 1992-1-1 table 3.1), gamma 2500 daN/m3.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/femprep/test_pareti_blocchi.cpp",)

import math

L, iso, T, I = 60.0, 15.0, 30.0, 0.0
c = (L - 2 * iso) / 3
r = T - 2 * c - I
atteso("anima c", c, 10, 1e-12)
atteso("nucleo r", r, 10, 1e-12)


def nuclei(Lw):
    n = math.floor(Lw / L + 1e-9)
    z0 = max(0.0, (Lw - n * L) / 2)
    s = n * 2 * iso
    def tratto(a, f, lo, hi):
        a, f = max(a, lo), min(f, hi)
        return f - a if f - a > 1e-9 else 0.0
    if z0 > 1e-9:
        s += tratto(z0 - 2 * c - 2 * iso, z0 - 2 * c - iso, 0, z0)
        s += tratto(z0 - c - iso, z0 - c, 0, z0)
        x = Lw - z0
        s += tratto(x + c, x + c + iso, x, Lw)
        s += tratto(x + 2 * c + iso, x + 2 * c + 2 * iso, x, Lw)
    return s


E = round(22000 * (33 / 10) ** 0.3) * 10
gamma = 2500e-6  # daN/cm3
for Lw in (600.0, 650.0):
    s = nuclei(Lw)
    phi = s / Lw
    teq = phi * r
    print(f"Lw {Lw}: cores {s} phi {phi:.6f} t_eq {teq:.6f} E' {phi * E:.3f} "
          f"weight {gamma * teq:.8f} daN/cm2 wall weight (h 300) {gamma * teq * Lw * 300:.3f} daN")
atteso("nuclei 600", nuclei(600.0), 300, 1e-9)
atteso("nuclei 650", nuclei(650.0), 330, 1e-9)
atteso("E' 600", 0.5 * E, 157380, 1e-6)
atteso("peso 600", gamma * 5.0 * 600 * 300, 2250, 1e-9)
atteso("E' 650", 330 / 650 * E, 159801.2308, 5.05e-05)
atteso("t_eq 650", 330 / 650 * r, 5.076923, 5.05e-07)
