#!/usr/bin/env python3
"""A column with an end moment on a raft on Winkler soil: the bending
moment at the faces of the column's footprint due to the moment (the
critical section of bending at a column, EN 1992-1-1 9.4.1 and 6.4.2; the
moment at the face of a support, 5.3.2.2(3)). Prints the values copied
into test_piastre_impronta.cpp (CoppiaDelPilastroAllaFacciaDallaParteSicura).

The raft is the infinite Reissner-Mindlin plate on Winkler soil of
pilastro_platea_faccia.py (its kernel of a unit point load, moments Mx, My,
Mxy, positive stretching the bottom face). The column's end moment M about
y presses its c x c footprint with the pressure of a rigid base, linear
across it: p(x, y) = M x / I, I = c^4 / 12 (so that the integral of p x
over the footprint is M and that of p is 0). The face moment is the kernel
integrated against p, the square split into four triangles from the point
where it is read (the kernel's logarithm at a corner of two of them),
Gauss-Legendre in both directions of each; p is smooth, so the same rule
as the force's mean converges (48 and 64 points agree to 1e-9 here).

Checks printed below: the two faces across the moment are equal and
opposite (the symmetric part is the force's alone); an exact point couple
(the derivative of the point load's kernel, central differences) reads
about 9 % below the spread moment at the face.

Values: per daN cm of the moment, daN cm / cm, Mx at the middle of the face
(c / 2, 0). Material: the program's C25/30 (E 314 760 daN/cm^2, nu 0.2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_piastre_impronta.cpp",)

import numpy as np  # noqa: E402

from pilastro_platea_faccia import nucleo, radici  # noqa: E402


def pesato(f, w, c, x0, y0, n=48):
    """Integral over the square footprint of side c (centre 0) of
    w(x, y) f(x0 - x, y0 - y)."""
    g, wg = np.polynomial.legendre.leggauss(n)
    V = [(-c / 2, -c / 2), (c / 2, -c / 2), (c / 2, c / 2), (-c / 2, c / 2)]
    tot = np.zeros(3)
    for i in range(4):
        A, B = V[i], V[(i + 1) % 4]
        croce = (A[0] - x0) * (B[1] - A[1]) - (A[1] - y0) * (B[0] - A[0])
        if abs(croce) < 1e-12:
            continue
        for gu, wu in zip(g, wg):
            u = (gu + 1) / 2
            for gv, wv in zip(g, wg):
                v = (gv + 1) / 2
                qx, qy = A[0] + v * (B[0] - A[0]), A[1] + v * (B[1] - A[1])
                px, py = x0 + u * (qx - x0), y0 + u * (qy - y0)
                tot += abs(croce) * u * 0.25 * wu * wv * w(px, py) * np.array(f(x0 - px, y0 - py))
    return tot


def main():
    E = 314760.0
    for t, k, c in ((30, 1, 40), (30, 1, 70), (60, 5, 40)):
        D, a1, a2 = radici(E, t, k)
        f = lambda u, v: nucleo(D, a1, a2, u, v)  # noqa: E731
        I = c ** 4 / 12
        lineare = lambda x, y: x / I  # noqa: E731
        piu = pesato(f, lineare, c, c / 2, 0)
        meno = pesato(f, lineare, c, -c / 2, 0)
        fine = pesato(f, lineare, c, c / 2, 0, 64)
        assert abs(piu[0] + meno[0]) < 1e-9 * abs(piu[0]), (piu, meno)
        assert abs(fine[0] - piu[0]) < 1e-9, (fine, piu)
        h = 1e-3
        punto = (np.array(f(c / 2 + h, 0)) - np.array(f(c / 2 - h, 0))) / (2 * h)
        print(f"raft {t} cm, k {k}, column {c}: face Mx of the spread moment {abs(piu[0]):.8f} per daN cm; "
              f"point couple {abs(punto[0]):.8f} ({100 * (abs(punto[0]) / abs(piu[0]) - 1):+.2f} %)")
        atteso("face Mx of the spread moment", abs(piu[0]), [0.00519379, 0.00292585, 0.00519991], 5.05e-09)


if __name__ == "__main__":
    main()
