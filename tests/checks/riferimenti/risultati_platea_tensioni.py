#!/usr/bin/env python3
"""Service stress limits of a raft or a wall and their factors, by hand.

The raft's concrete fck = 250 daN/cm^2 (C25/30), its bars fyk = 4500
daN/cm^2 (B450C). NTC 2018 §4.1.2.2.5.1: sigma_c <= 0.60 fck under the
rare (characteristic) combination, 0.45 fck under the quasi-permanent one;
§4.1.2.2.5.2: sigma_s <= 0.80 fyk under the rare combination (no steel
limit under the quasi-permanent one). The frequent combination has no
stress limit. Factor = limit / stress.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_risultati_altri.cpp", "tests/checks/test_risultati_pareti.cpp")

fck, fyk = 250.0, 4500.0
sc_rara, sc_qp, ss_rara = 0.60 * fck, 0.45 * fck, 0.80 * fyk
atteso("sigma_c,lim rara", sc_rara, 150, 1e-9)
atteso("sigma_c,lim quasi permanente", sc_qp, 112.5, 1e-9)
atteso("sigma_s,lim rara", ss_rara, 3600, 1e-9)

# The stresses of the fixture, direction X and Y.
sigma_c = {"rara": (60.0, 48.0), "qp": (90.0, 72.0)}
sigma_s = {"rara": (2000.0, 1600.0)}
for d in range(2):
    atteso("Sc rara", sc_rara / sigma_c["rara"][d], [2.5, 3.125], 1e-9)
    atteso("Ss rara", ss_rara / sigma_s["rara"][d], [1.8, 2.25], 1e-9)
    atteso("Sc quasi permanente", sc_qp / sigma_c["qp"][d], [1.25, 1.5625], 1e-9)
