#!/usr/bin/env python3
"""Critical zones and their ties of one column and one beam of the framed
example by the structure's ductility class, capacity design asked or not
(tests/checks/test_verifiche_famiglie.cpp,
VerificheFamiglieCA.ZoneCriticheDellaClasseConESenzaGerarchia and
.ZoneCriticheDelleTraviConESenzaGerarchia).

The detailing of the critical zones belongs to the structure's ductility
class (a dissipative structure, q above the non-dissipative value), not to
the capacity-design amplification of the actions: NTC 2018 §7.4.6.1.2 and
§7.4.6.2.2 and EN 1998-1 5.4.3.2.2 (DCM) and 5.5.3.2.2 (DCH) set them for
every column of a structure designed in the class; capacity design
(§7.4.4.2.1, EN 1998-1 5.4.2.3, 5.5.2.2) sets the shear demand only. So the
figures below are the same with capacity design on and off; without a class
(non-dissipative, DCL) the ordinary rules of §4.1.6.1.2 (EN 1992-1-1
9.5.3) hold.

The column: ground storey, line 5, 50 x 50 cm, thinnest bar 14 mm, Ø8 ties
at 3 cm of clear cover; the check takes its clear height lc = 270 cm (the
three blocks add up to it).

Critical length (mm):
  - NTC 2018 §7.4.6.1.2, both classes: max(hc, lc/6, 450);
  - EN 1998-1 5.5.3.2.2(4), DCH: max(1.5 hc, lc/6, 600).
Largest tie spacing in the critical zones (mm), b0 the confined core's
smaller side between the ties' axes, φL the thinnest bar:
  - CD"A" (EN DCH 5.5.3.2.2(12)): min(b0/3, 125, 6 φL);
  - CD"B" (EN DCM 5.4.3.2.2(11)): min(b0/2, 175, 8 φL);
  - outside them and without a class, §4.1.6.1.2: min(12 φL, 250).
The design lays the widest spacing on its 10 mm step.
Given ties of Ø8 at 160 mm in every block pass the ordinary rule and
exceed both classes' critical limits: detailing code 152 (critical zone's
spacing too wide), the column fails.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_verifiche_famiglie.cpp",)

PASSO = 10.0  # mm
hc, lc = 500.0, 2700.0
phiL, phiW, cop = 14.0, 8.0, 30.0


def sul_passo(s):
    return math.floor(s / PASSO + 1e-9) * PASSO


lcr_ntc = max(hc, lc / 6, 450.0)
lcr_dch = max(1.5 * hc, lc / 6, 600.0)
print(f"lcr NTC 2018 = {lcr_ntc:.0f} mm, EN DCH = {lcr_dch:.0f} mm")
atteso("lcr NTC 2018", lcr_ntc, 500.0)
atteso("lcr EN DCH", lcr_dch, 750.0)
atteso("blocco medio NTC", lc - 2 * lcr_ntc, 1700.0)
atteso("blocco medio EN DCH", lc - 2 * lcr_dch, 1200.0)

b0 = hc - 2 * cop - phiW  # between the ties' axes
lim_A = min(b0 / 3, 125.0, 6 * phiL)
lim_B = min(b0 / 2, 175.0, 8 * phiL)
lim_0 = min(12 * phiL, 250.0)
print(f"b0 = {b0:.0f} mm; critical CD A {lim_A:.0f}, CD B {lim_B:.0f}, ordinary {lim_0:.0f} mm")
atteso("limite CD A", lim_A, 84.0)
atteso("limite CD B", lim_B, 112.0)
atteso("limite ordinario", lim_0, 168.0)
atteso("passo CD A / DCH", sul_passo(lim_A), 80.0)
atteso("passo CD B", sul_passo(lim_B), 110.0)
atteso("passo ordinario", sul_passo(lim_0), 160.0)

# Given ties at 160 mm: within the ordinary rule, beyond either class's.
date = 160.0
assert date <= lim_0 and date > lim_B > lim_A

# The beam (VerificheFamiglieCA.ZoneCriticheDelleTraviConESenzaGerarchia):
# the first span of storey 1, 30 x 50 cm, clear span 450 cm, Ø8 stirrups at
# 3 cm of clear cover; designed bars of 18 mm (NTC 2018) and 16 mm
# (Eurocodes), d = h - 3 - 0.8 - φL/2.
# Critical length NTC 2018 §7.4.6.1.1: 1.5 h in CD"A", h in CD"B" (EN 1998-1
# 5.5.3.1.3(1) DCH 1.5 hw, 5.4.3.1.2(1) DCM hw). The check's end zones are a
# quarter of the span, or the critical length when longer.
# Spacing in the critical zones, NTC 2018 §7.4.6.2.1 (EN 5.5.3.1.3(6) DCH,
# 5.4.3.1.2(6) DCM): min(d/4, 175 (A) or 225 (B) mm, 6 (A) or 8 (B) φL,
# 24 φw).
hb, Lb, phiWb = 500.0, 4500.0, 8.0
atteso("lcr trave CD A", 1.5 * hb / 10, 75.0)
atteso("lcr trave CD B", 1.0 * hb / 10, 50.0)
atteso("zona d'estremità della trave", max(Lb / 4, 1.5 * hb), 1125.0)


def critica_trave(alta, phi):
    d = hb - 30 - phiWb - phi / 2
    return min(d / 4, 175.0 if alta else 225.0, (6 if alta else 8) * phi, 24 * phiWb)


# The designed bars are 16 mm (NTC 2018) and 14 mm (Eurocodes) since the
# span's response-curve forces between stations are read on the line
# between them (18 and 16 before: limits 108, 113.25, 96, 113.5).
atteso("limite trave NTC CD A", critica_trave(True, 16), 96.0)
atteso("passo trave NTC CD A", sul_passo(critica_trave(True, 16)), 90.0)
atteso("limite trave NTC CD B", critica_trave(False, 16), 113.5)
atteso("passo trave NTC CD B", sul_passo(critica_trave(False, 16)), 110.0)
atteso("limite trave EN DCH", critica_trave(True, 14), 84.0)
atteso("passo trave EN DCH", sul_passo(critica_trave(True, 14)), 80.0)
atteso("limite trave EN DCM", critica_trave(False, 14), 112.0)
atteso("passo trave EN DCM", sul_passo(critica_trave(False, 14)), 110.0)

# The beam's ductility record (the same test): written whenever the class's
# detailing binds the span, capacity design on or off. Its spacing limit is
# the one above; the tension steel of the end section NTC 2018 §7.4.6.2.1
# (7.4.26): rho < rho' + 3.5/fyk (fyk in MPa), rho' >= rho/2 in the critical
# zones (7.4.25). The designed end section under NTC 2018 holds 6 Ø16 at the
# top, 4 Ø16 at the bottom, in one row each: d = 50 - 3 - 0.8 - 1.6/2
# (before 6 Ø18 over 4 Ø18: 0.0112348, 0.0152677).
a16 = math.pi * 1.6 ** 2 / 4
d16 = 50 - 3 - 0.8 - 0.8
rho = 6 * a16 / (30 * d16)
rho_c = 4 * a16 / (30 * d16)
atteso("rho trave NTC", rho, 0.0088574, 1e-6)
atteso("rho max trave NTC", rho_c + 3.5 / 450, 0.0136827, 1e-6)
assert rho_c >= 0.5 * rho

