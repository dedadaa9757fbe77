#!/usr/bin/env python3
"""Hand references of the regular RC walls' axial-force and drift tables.

Axial force (NTC 2018 §7.4.4.5.2.1, EN 1998-1 5.4.3.4.1(2)):
    nu_d = NEd / (Ac fcd) <= 0.40 (0.35 for high ductility, EN 1998-1 5.5.3.4.2(1))
    fcd  = alpha_cc fck / gamma_c, alpha_cc = 0.85, gamma_c = 1.5 (NTC 2018 §4.1.2.1.1.1)
so the table's NEd is nu_d * L * t * fcd of the wall's data.

Drift (NTC 2018 §4.1.2.2.2, limit as a fraction of the storey height):
    delta_lim = r h; satisfied when max(dx, dy) <= delta_lim.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione_pareti_regolari_tabelle.cpp",)


def fcd(fck):
    return 0.85 * fck / 1.5

# The test's existing concrete (NTC 2018 §8.7.2, ductile mechanisms): the
# cores' mean strength over the confidence factor, partial factors 1.
fcm, FC = 200.0, 1.20
print("existing concrete: fcd = fcm / FC = %.2f daN/cm2" % (fcm / FC))  # 166.67

r_q = 0.005
casi = [  # storey, dx, dy, h (cm)
    (1, 0.45, 0.30, 300.0),
    (2, 0.20, 1.62, 320.0),
]
for piano, dx, dy, h in casi:
    lim = r_q * h
    esito = "V" if max(dx, dy) <= lim else "NV"
    print("storey %d: dx %.4f dy %.4f H %.4f dlim %.4f -> %s" % (piano, dx, dy, h, lim, esito))
    atteso("dlim", lim, [1.5, 1.6], 1.6e-06)
# storey 1: dlim 1.5000 -> V ; storey 2: dlim 1.6000 -> NV
