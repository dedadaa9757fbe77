#!/usr/bin/env python3
"""Masonry column under vertical load: hand reference of the load-case
walk (head and foot, both planes of the section).

NTC 2018 4.5.6.2: NRd = Phi * fd * A, fd = fk / gammaM;
  lambda = h0 / t (h0 = rho h, rho = 1 for an isolated member), lambda <= 20;
  e1 = |es| + ea, ea = h0 / 200 (end sections), e2 = e1 / 2 + |ev| (mid-height),
  e <= 0.33 t; m = 6 e / t; Phi from table 4.5.III, linear interpolation.
The end eccentricity of each plane is that plane's own moment over N
(EN 1996-1-1 6.1.2.2, NTC 2018 4.5.6.2: each plane checked on its own): M1
bends the plane of the side h (thickness h), M2 the plane of the side b.
Units cm, daN, daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_colonna_muratura.cpp",)


LAM = [0, 5, 10, 15, 20]
MM = [0, 0.5, 1.0, 1.5, 2.0]
# NTC 2018 table 4.5.III (rows lambda, columns m); None: not allowed.
TAB = [[1.00, 0.74, 0.59, 0.44, 0.33],
       [0.97, 0.71, 0.55, 0.39, 0.27],
       [0.86, 0.61, 0.45, 0.27, 0.16],
       [0.69, 0.48, 0.32, 0.17, None],
       [0.53, 0.36, 0.23, None, None]]


def phi(lam, m):
    # bilinear between the table's four surrounding entries
    i = min(int(lam // 5), 3)
    j = min(int(m // 0.5), 3)
    fx = (lam - LAM[i]) / 5
    fy = (m - MM[j]) / 0.5
    v = 0.0
    for di in (0, 1):
        for dj in (0, 1):
            w = (fx if di else 1 - fx) * (fy if dj else 1 - fy)
            if w > 1e-12:
                t = TAB[i + di][j + dj]
                assert t is not None
                v += w * t
    return v


def pilastro(b_other, t, h0, fk, gm, N, es):
    lam = h0 / t
    e1 = abs(es) + h0 / 200
    e2 = e1 / 2
    assert e1 <= 0.33 * t
    p = min(phi(lam, 6 * e1 / t), phi(lam, 6 * e2 / t))
    nrd = p * fk / gm * b_other * t
    return dict(lam=lam, phi=p, NRd=nrd, ratio=N / nrd, t=t, N=N, es=es)


def colonna(b, h, h0, fk, gm, casi):
    worst = None
    for N, M1, M2 in casi:
        for t, other, m in ((b, h, abs(M2)), (h, b, abs(M1))):
            r = pilastro(other, t, h0, fk, gm, N, m / N)
            if worst is None or r["ratio"] > worst["ratio"]:
                worst = r
    return worst


if __name__ == "__main__":
    # 50 x 50 cm, h0 300 cm, masonry fk 60 daN/cm2, gammaM 2;
    # head and foot cases of two combinations (N daN, M daN cm).
    casi = [(40000, 100000, 20000), (42000, -50000, 0),
            (30000, 20000, -180000), (31500, 0, 60000)]
    r = colonna(50, 50, 300, 60, 2, casi)
    print("50x50:", {k: round(v, 5) for k, v in r.items()})
    atteso("50x50 phi", ({k: round(v, 5) for k, v in r.items()})['phi'], 0.70032, 1e-06)
    atteso("50x50 NRd", ({k: round(v, 5) for k, v in r.items()})['NRd'], 52524, 0.0525)
    atteso("50x50 ratio", ({k: round(v, 5) for k, v in r.items()})['ratio'], 0.76156, 1e-06)
    atteso("50x50 es", ({k: round(v, 5) for k, v in r.items()})['es'], 2.5, 2.5e-06)
    # 50 x 38 cm: the thin side governs.
    r = colonna(50, 38, 300, 60, 2, [(25000, 30000, 10000)])
    print("50x38:", {k: round(v, 5) for k, v in r.items()})
    atteso("50x38 lam", ({k: round(v, 5) for k, v in r.items()})['lam'], 7.89474, 7.89e-06)
    atteso("50x38 phi", ({k: round(v, 5) for k, v in r.items()})['phi'], 0.68957, 1e-06)
    atteso("50x38 NRd", ({k: round(v, 5) for k, v in r.items()})['NRd'], 39305.37, 0.00505)
    atteso("50x38 ratio", ({k: round(v, 5) for k, v in r.items()})['ratio'], 0.63605, 1e-06)
    atteso("50x38 es", ({k: round(v, 5) for k, v in r.items()})['es'], 1.2, 1.2e-06)
    # beyond the resistance: the first case's eccentricity under 60000 daN
    r = colonna(50, 50, 300, 60, 2, [(60000, 150000, 0)])
    print("50x50 KO:", {k: round(v, 5) for k, v in r.items()})
    atteso("50x50 KO phi", ({k: round(v, 5) for k, v in r.items()})['phi'], 0.70032, 1e-06)
    atteso("50x50 KO NRd", ({k: round(v, 5) for k, v in r.items()})['NRd'], 52524, 0.0525)
    atteso("50x50 KO ratio", ({k: round(v, 5) for k, v in r.items()})['ratio'], 1.14233, 1.14e-06)
    atteso("50x50 KO es", ({k: round(v, 5) for k, v in r.items()})['es'], 2.5, 2.5e-06)
    # 60 x 30 cm: each plane with its own moment. M1 bends the thin plane
    # (t = 30), M2 the thick one (t = 60); the thin plane governs with its
    # own eccentricity 2 cm, not the 3 cm of the larger moment.
    r = colonna(60, 30, 300, 60, 2, [(28000, 56000, 84000)])
    print("60x30:", {k: round(v, 5) for k, v in r.items()})
    atteso("60x30 phi", ({k: round(v, 5) for k, v in r.items()})['phi'], 0.546, 1e-06)
    atteso("60x30 NRd", ({k: round(v, 5) for k, v in r.items()})['NRd'], 29484, 0.0295)
    atteso("60x30 ratio", ({k: round(v, 5) for k, v in r.items()})['ratio'], 0.94967, 1e-06)
    # A large moment of the thick plane (es 12 cm, within 0.33 x 60) that the
    # thin plane (0.33 x 30 = 9.9 cm) could not take.
    r = colonna(60, 30, 300, 60, 2, [(20000, 20000, 240000)])
    print("60x30 M2:", {k: round(v, 5) for k, v in r.items()})
    atteso("60x30 M2 phi", ({k: round(v, 5) for k, v in r.items()})['phi'], 0.438, 1e-06)
    atteso("60x30 M2 NRd", ({k: round(v, 5) for k, v in r.items()})['NRd'], 23652, 0.0237)
    atteso("60x30 M2 ratio", ({k: round(v, 5) for k, v in r.items()})['ratio'], 0.84559, 1e-06)
    atteso("60x30 M2 es", ({k: round(v, 5) for k, v in r.items()})['es'], 12, 1.2e-05)
    # The framed example's masonry column in the check run (fk 6 daN/cm2,
    # gammaM 2, 50 x 50 cm, h0 = storey height 320 cm): the governing case
    # the run reports, NEd 43510 daN with es 14.162 cm at an end section.
    r = pilastro(50, 50, 320, 6, 2, 43510, 14.162)
    print("esempio:", {k: round(v, 5) for k, v in r.items()})
