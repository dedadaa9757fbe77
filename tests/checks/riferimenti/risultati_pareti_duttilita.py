#!/usr/bin/env python3
"""Hand figures of RisultatiPareti.DuttilitaDelloStratoProgettato.

A layer of a designed wall, its ultimate element result written by the test:
- deformation capacity (Circolare 2019 C8.7.2.3): S = capacity / demand
  = 0.00350 / 0.00420; M in the record in daN cm, shown in daN m;
- detailing ductility of the boundary elements (NTC 2018 (7.4.29),
  EN 1998-1 (5.20)): alpha omega_wd >= 30 mu_phi (nu_d + omega_v) eps_sd
  bc / b0 - 0.035, here 0.45 * 0.12 against
  30 * 8.5 * (0.15 + 0.05) * 0.00196 * 30 / 24 - 0.035: not met, NV;
- curvature ductility (NTC 2018 (7.4.3)): S = mu_phi / mu_Ed = 15 / 11.2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_pareti.cpp",)

if __name__ == "__main__":
    s_cap = 0.00350 / 0.00420
    print("capacity S = %.2f" % s_cap)  # 0.83
    atteso("S capacita", s_cap, 0.83, 5e-3)
    atteso("Msd [daNm]", 3.15e6 / 100, 31500.0, 5e-3)
    r1 = 0.45 * 0.12
    r2 = 30 * 8.5 * (0.15 + 0.05) * 0.00196 * 30 / 24 - 0.035
    print("R1 = %.4f, R2 = %.5f -> %s" % (r1, r2, "V" if r1 >= r2 else "NV"))  # 0.0540, 0.08995, NV
    atteso("R1", r1, 0.0540, 5e-5)
    atteso("R2", r2, 0.08995, 5e-5)
    s_dutt = 15.0 / 11.2
    print("curvature ductility S = %.2f" % s_dutt)  # 1.34
    atteso("S duttilita", s_dutt, 1.34, 5e-3)
