#!/usr/bin/env python3
"""The composite column window's plate rows: the record keeps the plates'
moments in N*mm, the window shows them in kN*m (1 kN*m = 10^6 N*mm; a unit
conversion, no code clause). No plate check is made by our composite check
(the rows come from a record written by hand in the test)."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_risultati_composte.cpp",)

testa = {"CLS_MxRd": 85.5e6, "Mx": 42.0e6, "CLS_MyRd": 60.25e6, "My": 12.5e6}
piede = {"CLS_MxRd": 90.0e6, "Mx": 95.75e6, "CLS_MyRd": 64.0e6, "My": 0.0}
for nome in ("CLS_MxRd", "Mx", "CLS_MyRd", "My"):
    t, p = testa[nome] / 1e6, piede[nome] / 1e6
    print(f"{nome}: testa {t:.2f} kNm, piede {p:.2f} kNm")
    atteso("testa kNm", t, [85.5, 42.0, 60.25, 12.5], 1e-9)
    atteso("piede kNm", p, [90.0, 95.75, 64.0, None], 1e-9)
