"""Parallel-chord lattice girders laid out from span, depth and panels.

The node and member tables below are drawn by hand (bottom chord left to
right, then top chord; members: bottom chord, top chord, posts, diagonals
panel by panel). Each is then solved by the method of joints (equilibrium
of every node, two equations each, pin at the left support, roller at the
right) under 5 kN at every top node: the truss must be simple (members +
reactions = 2 x nodes, the equilibrium matrix invertible, so no mechanism),
the Pratt diagonals in tension and the Howe ones in compression, as the
two schemes are meant to be; in the end panel the diagonal carries the
panel's shear V / sin(theta) (V = R - load of the end top node). Figures of
test_inputmodello_travatura.cpp.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/app/test_inputmodello_travatura.cpp",)

BASSI_4 = [(0, 0), (300, 0), (600, 0), (900, 0), (1200, 0)]
CORRENTI_4 = [(0, 1), (1, 2), (2, 3), (3, 4), (5, 6), (6, 7), (7, 8), (8, 9)]
MONTANTI_4 = [(0, 5), (1, 6), (2, 7), (3, 8), (4, 9)]
CASI = {
    "Pratt 1200/150/4": (BASSI_4 + [(0, 150), (300, 150), (600, 150), (900, 150), (1200, 150)],
                         CORRENTI_4 + MONTANTI_4, [(5, 1), (6, 2), (2, 8), (3, 9)], +1),
    "Howe 1200/150/4": (BASSI_4 + [(0, 150), (300, 150), (600, 150), (900, 150), (1200, 150)],
                        CORRENTI_4 + MONTANTI_4, [(0, 6), (1, 7), (7, 3), (8, 4)], -1),
    "Warren 1200/150/4": (BASSI_4 + [(150, 150), (450, 150), (750, 150), (1050, 150)],
                          [(0, 1), (1, 2), (2, 3), (3, 4), (5, 6), (6, 7), (7, 8)],
                          [(0, 5), (5, 1), (1, 6), (6, 2), (2, 7), (7, 3), (3, 8), (8, 4)], 0),
    # odd count: the middle panel takes the left half's diagonal
    "Pratt 900/100/3": ([(0, 0), (300, 0), (600, 0), (900, 0), (0, 100), (300, 100), (600, 100), (900, 100)],
                        [(0, 1), (1, 2), (2, 3), (4, 5), (5, 6), (6, 7), (0, 4), (1, 5), (2, 6), (3, 7)],
                        [(4, 1), (5, 2), (2, 7)], +1),
}


def risolvi(nodi, aste, appoggi, carichi):
    """Bar forces (tension +) and reactions by the equilibrium of the nodes."""
    n = len(nodi)
    reazioni = [(appoggi[0], 0), (appoggi[0], 1), (appoggi[1], 1)]
    A = np.zeros((2 * n, len(aste) + 3))
    for k, (i, j) in enumerate(aste):
        dx, dy = nodi[j][0] - nodi[i][0], nodi[j][1] - nodi[i][1]
        L = math.hypot(dx, dy)
        A[2 * i, k] += dx / L
        A[2 * i + 1, k] += dy / L
        A[2 * j, k] -= dx / L
        A[2 * j + 1, k] -= dy / L
    for r, (i, d) in enumerate(reazioni):
        A[2 * i + d, len(aste) + r] = 1
    F = np.zeros(2 * n)
    for i, fy in carichi.items():
        F[2 * i + 1] = fy
    x = np.linalg.solve(A, -F)
    return x[:len(aste)], x[len(aste):]


for nome, (nodi, aste_pre, diagonali, segno) in CASI.items():
    aste = aste_pre + diagonali
    # in the order of CASI: Pratt, Howe, Warren of 4 panels, Pratt of 3
    atteso(nome + ": nodi", len(nodi), [10, 10, 9, 8])
    atteso(nome + ": aste", len(aste), [17, 17, 15, 13])
    assert len(aste) + 3 == 2 * len(nodi), nome
    bassi = [i for i, p in enumerate(nodi) if p[1] == 0]
    alti = [i for i, p in enumerate(nodi) if p[1] > 0]
    N, R = risolvi(nodi, aste, (bassi[0], bassi[-1]), {i: -5.0 for i in alti})
    print(nome, "reazioni", np.round(R, 3), "diagonali", np.round(N[len(aste_pre):], 3))
    assert abs(R[1] - 2.5 * len(alti)) < 1e-9 and abs(R[2] - 2.5 * len(alti)) < 1e-9
    for d, Nd in zip(diagonali, N[len(aste_pre):]):
        if segno:
            centro = (nodi[d[0]][0] + nodi[d[1]][0]) / 2
            luce = nodi[bassi[-1]][0]
            if abs(centro - luce / 2) < 1e-9:
                assert abs(Nd) < 1e-9, (nome, d, Nd)   # symmetric load: no shear at midspan
            else:
                assert segno * Nd > 0, (nome, d, Nd)
    if segno:
        (i, j) = diagonali[0]
        dx, dy = nodi[j][0] - nodi[i][0], nodi[j][1] - nodi[i][1]
        V = R[1] - 5.0
        assert abs(abs(N[len(aste_pre)]) - V * math.hypot(dx, dy) / abs(dy)) < 1e-9

# The most panels within 150 nodes and 250 members: Pratt and Howe 2n + 2
# nodes, 4n + 1 members; Warren 2n + 1 and 4n - 1.
npratt = max(n for n in range(1, 200) if 2 * n + 2 <= 150 and 4 * n + 1 <= 250)
nwarren = max(n for n in range(1, 200) if 2 * n + 1 <= 150 and 4 * n - 1 <= 250)
atteso("campi massimi Pratt/Howe", npratt, 62)
atteso("campi massimi Warren", nwarren, 62)
atteso("Pratt a 62 campi: aste", 4 * npratt + 1, 249)
atteso("Pratt a 62 campi: nodi", 2 * npratt + 2, 126)
atteso("Warren a 62 campi: aste", 4 * nwarren - 1, 247)
atteso("Warren a 62 campi: nodi", 2 * nwarren + 1, 125)
# The girder saved in the model file: Pratt of 6 panels.
atteso("Pratt a 6 campi: nodi", 2 * 6 + 2, 14)
atteso("Pratt a 6 campi: aste", 4 * 6 + 1, 25)
