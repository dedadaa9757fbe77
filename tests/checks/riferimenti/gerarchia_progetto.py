#!/usr/bin/env python3
"""Hand figures of the capacity design of the columns at a node
(tests/checks/test_gerarchia_progetto.cpp).

NTC 2018 §7.4.4.2.1 (7.4.4): at every node of a dissipative frame between a
column below and one above, sum Mc,Rd >= gRd sum Mb,Rd in each direction and
sway sense, gRd = 1.30 in CD"A" and CD"B" alike (NTC 2018 §7.4.4.2.1 and
Tab. 7.2.I; D.M. 2008 §7.4.4.2.1 took 1.10 in CD"B", EN 1998-1 (4.29) 1.3), the
beams' resisting moments at their ends over the node (top bars of one side
with the bottom bars of the other), the columns' the least over the axial
force of their ends. The design asks each of the two column ends at the node
for half of gRd sum Mb,Rd of the direction (the larger sway sense): their
sum then meets (7.4.4). The columns' node cases carry the least compression
of every case of their end section, where the check takes the least of
their resisting moments (EN 1998-1 4.4.2.3(4)).

Units: daN cm.

The node: storey 1, fixed line 2 of the example of walls on a raft (30 x 40
columns, 30 x 50 beams). Along X two beams (quadrants 1 and 3), along Y one
(quadrant 2); their end resisting moments as the span records hold them
(bottom and top bars in tension alike: 1029696.2 each).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_gerarchia_progetto.cpp", "tests/checks/test_nodi_verifica.cpp")


# gRd of the hierarchy by (norm, class): 6 NTC 2018, 5 D.M. 2008, 3 EN 1998-1;
# class 1 CD"A", 2 CD"B".
G_RD_NORMA = {(6, 1): 1.3, (6, 2): 1.3, (5, 1): 1.3, (5, 2): 1.1, (3, 1): 1.3, (3, 2): 1.3}
G_RD = G_RD_NORMA[(6, 2)]   # the example: NTC 2018, CD"B"


def arrotonda(r):
    return round(r * 100) / 100


def somme(travi_a, travi_b):
    """The two sway senses: top of side A with bottom of side B, and back."""
    s1 = (travi_a[1] if travi_a else 0) + (travi_b[0] if travi_b else 0)
    s2 = (travi_a[0] if travi_a else 0) + (travi_b[1] if travi_b else 0)
    return s1, s2


if __name__ == '__main__':
    mr = (1029696.2, 1029696.2)            # bottom, top in tension
    x = somme(mr, mr)                       # quadrants 1 and 3
    y = somme(mr, None)                     # quadrant 2 only
    mdx = G_RD * max(x) / 2
    mdy = G_RD * max(y) / 2
    print(f'somme travi X {x[0]:.1f} {x[1]:.1f}  Y {y[0]:.1f} {y[1]:.1f}')
    atteso("somme travi X", x[0], 2059392.4, 2.06)
    atteso("x[1]", x[1], 2059392.4, 2.06)
    print(f'momento di progetto di ciascun estremo: X {mdx:.1f}  Y {mdy:.1f}')
    atteso("omento di progetto di ciascun estremo: X", mdx, 1338605.1, 0.0505)
    atteso("Y", mdy, 669302.5, 0.0505)
    # The columns' least resisting moments at the node after their design
    # (the column check's, below: head, above: foot): about y for X, about
    # x for Y.
    mc_x = (1442960.88, 1370309.25)
    mc_y = (1784047.63, 1745288.00)
    for nome, mc, md in (('X', mc_x, mdx), ('Y', mc_y, mdy)):
        print(f'{nome}: estremi/progetto {mc[0] / md:.4f} {mc[1] / md:.4f} '
              f'(arrotondati {arrotonda(mc[0] / md)} {arrotonda(mc[1] / md)})')
        atteso("estremi/progetto", mc[0] / md, [1.08, None], 0.00505)
        atteso("(arrotondati", arrotonda(mc[0] / md), [1.08, None], 1.08e-06)
    print('gerarchia X', arrotonda(sum(mc_x) / (G_RD * x[0])), arrotonda(sum(mc_x) / (G_RD * x[1])))
    atteso("gerarchia X", arrotonda(sum(mc_x) / (G_RD * x[0])), 1.05, 1.05e-06)
    atteso("arrotonda(sum(mc_x) / (G_RD * x[1]))", arrotonda(sum(mc_x) / (G_RD * x[1])), 1.05, 1.05e-06)
    print('gerarchia Y', arrotonda(sum(mc_y) / (G_RD * y[0])), arrotonda(sum(mc_y) / (G_RD * y[1])))
    atteso("gerarchia Y", arrotonda(sum(mc_y) / (G_RD * y[0])), 2.64, 2.64e-06)
    atteso("arrotonda(sum(mc_y) / (G_RD * y[1]))", arrotonda(sum(mc_y) / (G_RD * y[1])), 2.64, 2.64e-06)
    # Before the design the columns (10 bars of 12 mm) gave 1319916 along X
    # in all: 1319916 / (1.3 * 2059392.4) = 0.49.
    print('prima del progetto X', arrotonda(1319916 / (G_RD * x[0])))
    # The beam of quadrant 1 with twice its resisting moments after the
    # columns' design: the hierarchy along X falls to
    x2 = somme((2 * mr[0], 2 * mr[1]), mr)
    print('travi rinforzate X', arrotonda(sum(mc_x) / (G_RD * max(x2))))
    atteso("travi rinforzate X", arrotonda(sum(mc_x) / (G_RD * max(x2))), 0.7, 1e-06)
    for (norma, classe), g in sorted(G_RD_NORMA.items()):
        print(f'gRd norma {norma} classe {classe}: {g}')
