#!/usr/bin/env python3
"""Hand figures of the service results of regular concrete walls, as the
check-results viewer shows them from the pieces of the life-safety block.

Materials: C25/30 (fck = 25 MPa), B450C (fyk = 450 MPa).
Stress limits, NTC 2018 §4.1.2.2.5.1 (and §4.1.2.2.5.2 for the steel):
  characteristic (rare) combination  sigma_c <= 0.60 fck, sigma_s <= 0.80 fyk
  quasi-permanent combination        sigma_c <= 0.45 fck
Crack-width limits, NTC 2018 §4.1.2.2.4 Tab. 4.1.IV (ordinary environment,
little-sensitive bars): frequent w3 = 0.4 mm, quasi-permanent w2 = 0.3 mm.
Every ratio is limit over value (>= 1 passes): the smaller one of the
concrete and the steel where both are limited.
The wall's value: the least ratio over its pieces and combinations, the
largest concrete stress (compression positive), the steel stress of largest
magnitude with its sign, the largest crack width; the outcome fails when any
piece fails any service check.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_chiusura.cpp",)

fck, fyk = 25.0, 450.0
sc_rare, sc_qp, ss_rare = 0.60 * fck, 0.45 * fck, 0.80 * fyk
w_freq, w_qp = 0.4, 0.3


def ratio_tens(sc, sclim, ss=None, sslim=None):
    r = sclim / abs(sc)
    if ss is not None and sslim:
        r = min(r, sslim / abs(ss))
    return r


# Wall 1: piece 1 rare + quasi-permanent stresses, frequent + QP cracks;
# piece 2 rare stresses with its steel in compression. All pass.
p1_rare = ratio_tens(8.6, sc_rare, 212.0, ss_rare)
p1_qp = ratio_tens(6.1, sc_qp)
p1_wf = w_freq / 0.21
p1_wqp = w_qp / 0.17
p2_rare = ratio_tens(13.2, sc_rare, -95.0, ss_rare)
wall1 = dict(ratio_tens=min(p1_rare, p1_qp, p2_rare), sigma_c=max(8.6, 6.1, 13.2),
             sigma_s=max((212.0, 150.0, -95.0), key=abs), ratio_fess=min(p1_wf, p1_wqp),
             wk=max(0.21, 0.17), esito=1)
# Wall 2: piece 1 fails its rare concrete stress, piece 2 passes all.
q1_rare = ratio_tens(16.4, sc_rare, 180.0, ss_rare)
q2_rare = ratio_tens(7.0, sc_rare, -250.0, ss_rare)
wall2 = dict(ratio_tens=min(q1_rare, q2_rare), sigma_c=max(16.4, 7.0),
             sigma_s=max((180.0, -250.0), key=abs), esito=0)

if __name__ == "__main__":
    print("limits: sc_rare %.2f sc_qp %.4f ss_rare %.1f" % (sc_rare, sc_qp, ss_rare))
    atteso("limits: sc_rare", sc_rare, 15, 1.5e-05)
    atteso("sc_qp", sc_qp, 11.25, 1.12e-05)
    atteso("ss_rare", ss_rare, 360, 0.00036)
    print("piece ratios: p1_rare %.6f p1_qp %.6f p1_wf %.6f p1_wqp %.6f p2_rare %.6f" %
          (p1_rare, p1_qp, p1_wf, p1_wqp, p2_rare))
    atteso("piece ratios: p1_rare", p1_rare, 1.698113, 5.05e-07)
    atteso("p1_qp", p1_qp, 1.844262, 5.05e-07)
    atteso("p1_wf", p1_wf, 1.904762, 5.05e-07)
    atteso("p1_wqp", p1_wqp, 1.764706, 5.05e-07)
    atteso("p2_rare", p2_rare, 1.136364, 5.05e-07)
    print("piece ratios: q1_rare %.6f q2_rare %.6f" % (q1_rare, q2_rare))
    atteso("piece ratios: q1_rare", q1_rare, 0.914634, 5.05e-07)
    atteso("q2_rare", q2_rare, 1.44, 1.44e-06)
    print("wall 1:", {k: round(v, 6) for k, v in wall1.items()})
    atteso("wall 1 ratio_tens", ({k: round(v, 6) for k, v in wall1.items()})['ratio_tens'], 1.136364, 1.14e-06)
    atteso("wall 1 ratio_fess", ({k: round(v, 6) for k, v in wall1.items()})['ratio_fess'], 1.764706, 1.76e-06)
    print("wall 2:", {k: round(v, 6) for k, v in wall2.items()})
    atteso("wall 2 ratio_tens", ({k: round(v, 6) for k, v in wall2.items()})['ratio_tens'], 0.914634, 1e-06)
    atteso("wall 2 sigma_s", ({k: round(v, 6) for k, v in wall2.items()})['sigma_s'], -250, 0.00025)
