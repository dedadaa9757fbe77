#!/usr/bin/env python3
"""Design envelopes of a slender dissipative wall over its height, by hand.

Moments (NTC 2018 par. 7.4.4.5.1, EN 1998-1 5.5.2.4.1(5), figure 5.3):
  z <= hcr: the base section's M0, min(0, Mmin0), max(0, Mmax0);
  z > hcr:  v = v_base - (v_base - v_top) (z - hcr) / (H - hcr);
  never below the analysis value (the envelope covers the diagram).
Shear of walls in dual systems (EN 1998-1 5.5.2.4.1(7), figure 5.4):
  V(H/3) = max(Vb/2, Va + (Vb3 - Va) (za - H/3) / (za - zb)), zb the last
  section below H/3, za the first above;
  z > H/3: V = Vb/2 + (V(H/3) - Vb/2) (H - z) / (2H/3), never below the
  section's own design shear.
The test wall: five storeys of 300 cm (H 1500), hcr 300, sections every
150 cm. Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_inviluppi.cpp",)


H, HCR = 1500.0, 300.0
Z = [150.0 * i for i in range(11)]
M = [1.2e7, 9.0e6, 6.5e6, 4.6e6, 3.2e6, 2.4e6, 2.0e6, 1.5e6, 0.9e6, 3.0e6, 0.1e6]
MMIN = [-0.9 * m for m in M]
MMAX = list(M)
V = [4.0e4, 3.8e4, 3.5e4, 3.0e4, 2.5e4, 2.0e4, 1.5e4, 1.0e4, 0.8e4, 0.5e4, 0.3e4]


def momenti():
    base = (abs(M[0]), min(0, MMIN[0]), max(0, MMAX[0]))
    top = (abs(M[-1]), MMIN[-1], MMAX[-1])
    out = []
    for z, m, mn, mx in zip(Z, M, MMIN, MMAX):
        v = list(base)
        if z > HCR:
            f = (z - HCR) / (H - HCR)
            v = [b - (b - t) * f for b, t in zip(base, top)]
        out.append((z, max(abs(m), v[0]), min(mn, v[1]), max(mx, v[2])))
    return out


def tagli():
    t = H / 3
    vb = abs(V[0])
    zb, vb3 = 0.0, vb
    za = va3 = None
    for z, v in zip(Z, V):
        if z < t:
            zb, vb3 = z, abs(v)
        elif z > t and za is None:
            za, va3 = z, abs(v)
    v3 = max(vb / 2, va3 + (vb3 - va3) * (za - t) / (za - zb))
    out = []
    for z, v in zip(Z, V):
        if z > t:
            v = max(abs(v), vb / 2 + (v3 - vb / 2) * (H - z) / (2 * H / 3))
        out.append((z, v))
    return v3, out


if __name__ == "__main__":
    for z, m, mn, mx in momenti():
        print(f"z {z:6.0f}: M {m:.1f}  Mmin {mn:.1f}  Mmax {mx:.1f}")
        atteso("M", m, [12000000, 12000000, 12000000, 10512500, 9025000, 7537500, 6050000, 4562500, 3075000, 3000000, 100000], 12)
        atteso("Mmin", mn, [-10800000, -10800000, -10800000, -9461250, -8122500, -6783750, -5445000, -4106250, -2767500, -2700000, -90000], 10.8)
        atteso("Mmax", mx, [12000000, 12000000, 12000000, 10512500, 9025000, 7537500, 6050000, 4562500, 3075000, 3000000, 100000], 12)
    v3, out = tagli()
    print(f"V(H/3) {v3:.4f}")
    for z, v in out:
        print(f"z {z:6.0f}: V {v:.4f}")
        atteso("V", v, [40000, 38000, 35000, 30000, 27500, 26250, 25000, 23750, 22500, 21250, 20000], 0.04)
