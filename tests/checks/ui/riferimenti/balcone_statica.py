#!/usr/bin/env python3
"""Statics of the balcony the check run makes from a 150 cm cantilever load
on a beam of the framed example: a cantilever of length L under a uniform
load q, x measured from the free tip,

    V(x) = q x,   M(x) = q x^2 / 2

so at the fixed end (x = L) M = V L / 2, and at mid length (x = L / 2) the
shear is half and the moment a quarter of the fixed end's. Integrated here
numerically from the load (no closed form used), L = 1.5 m, any q.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/ui/test_form_risultati.cpp",)

L = 1.5       # m
q = 1.0       # daN/m, the ratios do not depend on it
n = 200000


def taglio_momento(x):
    # The load between the tip and x, and its moment about x (midpoint rule).
    h = x / n
    v = m = 0.0
    for i in range(n):
        s = (i + 0.5) * h
        v += q * h
        m += q * h * (x - s)
    return v, m


v_inc, m_inc = taglio_momento(L)
v_mez, m_mez = taglio_momento(L / 2)
print(f"fixed end: V = {v_inc:.6f} q, M = {m_inc:.6f} q, M/V = {m_inc / v_inc:.6f} m")
print(f"mid length: V/V_end = {v_mez / v_inc:.6f}, M/M_end = {m_mez / m_inc:.6f}")
atteso("M/V", m_inc / v_inc, 0.75, 1e-6)
atteso("V/V_end", v_mez / v_inc, 0.5, 1e-6)
atteso("M/M_end", m_mez / m_inc, 0.25, 1e-6)
# A floor strip's cantilever of the same 150 cm under a uniform load: at mid
# length M = V L / 4; its fixed section at the face of a 30 cm beam, 1.35 m
# from the tip, takes 1.35 / 0.75 times the mid-length shear.
v_faccia, _ = taglio_momento(L - 0.30 / 2)
print(f"strip cantilever: M/V at mid length = {m_mez / v_mez:.6f} m, V_face/V_mid = {v_faccia / v_mez:.6f}")
atteso("M/V mid", m_mez / v_mez, 0.375, 1e-6)
atteso("V_face/V_mid", v_faccia / v_mez, 1.8, 1e-6)
# The window of the run's balcony (Slv group): V_end 988.48 daN gives
# M_end 741.36 daNm, V_mid 494.24 daN, M_mid 185.34 daNm, as it shows.
print(f"V_end 988.48 daN: M_end {0.75 * 988.48:.2f} daNm, V_mid {0.5 * 988.48:.2f} daN, "
      f"M_mid {0.25 * 0.75 * 988.48:.2f} daNm")
