#!/usr/bin/env python3
"""Hand reference of the shear amplification of a block-formwork pier of a
storey above the wall's base (test_pareti_cassero.cpp,
PareteCassero.AmplificazioneDalRapportoDiBase), and under the Italian rules
(PareteCassero.AmplificazioneItalianaSenzaSovraresistenza).

EN 1998-1 5.5.2.4.1(7), a DCH wall: epsilon = q sqrt((gamma_Rd / q
MRd / MEd)^2 + 0.1 (Se(Tc) / Se(T1))^2) <= q, at least 1.5, gamma_Rd 1.2,
MEd and MRd at the base of the wall. q = 4, Se(Tc)/Se(T1) = 1.

The pier of pareti_cassero.py (270 cm, 2 phi 12 a core) at N 150 000 daN,
M 3e6 daN cm: its own MRd 18 612 762.3 gives MRd/MEd = 6.2043, epsilon at
its cap q = 4; at a storey above a base whose MRd/MEd is 1.3 the clause's
ratio gives epsilon = 4 sqrt(0.39^2 + 0.1) = 2.00838.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_cassero.cpp",)


def eps(q, rapporto, rse=1.0):
    e = q * math.sqrt((1.2 * rapporto / q) ** 2 + 0.1 * rse * rse)
    return max(1.5, min(e, q))


proprio = 18612762.3 / 3.0e6
print("own ratio %.4f epsilon %.5f; base 1.3 epsilon %.5f" % (proprio, eps(4, proprio), eps(4, 1.3)))
atteso("own ratio epsilon", eps(4, proprio), 4.0, 1e-12)
atteso("base ratio epsilon", eps(4, 1.3), 2.00838, 5e-6)

# NTC 2018, class B, q = 3: a block wall is a lightly reinforced wall, whose
# shear is amplified by (q + 1)/2 whatever the bars' overstrength (the
# lightly reinforced walls' rule of NTC 2018 §7.4.4.5.1, as EN 1998-1
# 5.4.2.5(2)); a cast squat pier would take min(q, 1.2 MRd/MEd) (7.4.14).
q = 3.0
for rapporto in (proprio, 1.3):
    e = (q + 1) / 2
    print("NTC block pier, MRd/MEd %.4f: epsilon %.5f, VEd %.1f (cast squat pier %.5f)"
          % (rapporto, e, e * 15000, min(q, 1.2 * rapporto)))
    atteso("NTC block epsilon", e, 2.0, 1e-12)
    atteso("NTC block VEd", e * 15000, 30000.0, 1e-9)
