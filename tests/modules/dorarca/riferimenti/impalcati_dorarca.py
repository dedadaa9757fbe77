# The plan areas of the DORAR.CA level inventory ("F2_IND_DET"): the area
# each level's members and walls enclose, by the shoelace formula on the
# outer outline of each connected part of the level's plan graph (cm, cm²;
# the table in m² with two decimals).
#
# Unit cases (test_dorarca.cpp, DorarCATabelle.InventarioDeiLivelli): two
# bays of 500 x 450 (the inner member adds nothing, nor a cantilever); an L
# of 600 x 600 less a 300 x 300 corner; the two bays and a separate block
# of 400 x 300; a 250 x 250 core standing inside the second bay, not joined
# to its beams, counted once; one member alone encloses nothing.
# Examples (test_dorarca_esempi.cpp, DorarCAEsempi): the framed building
# (src/platform/nubrel/EsempioEdificio.cpp) has beams on its 2 x 2 bays of
# 5.00 x 4.50 m at levels 0 to 3; the walls' building
# (src/platform/nubrel/EsempioPareti.cpp) has no beam at its base, where the
# level holds the raft over the whole grid (lines 1-2-3-6-9-8-7-4: the plan
# takes the sides of plates and floor slabs as well as beams and walls),
# with the stair core's walls (corners 600/850 by 100/350 cm) inside it,
# counted once; its floors are the grid closed by the wall of line 7-9.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca.cpp", "tests/modules/dorarca/test_dorarca_esempi.cpp")


def area(p):
    """Shoelace area of a closed outline given without its repeated point."""
    s = 0.0
    for i in range(len(p)):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % len(p)]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


due_campate = area([(0, 0), (500, 0), (1000, 0), (1000, 450), (500, 450), (0, 450)])
elle = area([(0, 0), (600, 0), (600, 300), (300, 300), (300, 600), (0, 600)])
blocco = area([(2000, 0), (2400, 0), (2400, 300), (2000, 300)])
nucleo = area([(600, 100), (850, 100), (850, 350), (600, 350)])
print("due campate %.0f  elle %.0f  due corpi %.0f  nucleo %.0f cm2" % (due_campate, elle, due_campate + blocco, nucleo))
atteso("due campate [cm2]", due_campate, 450000, 1.0)
atteso("elle [cm2]", elle, 270000, 1.0)
atteso("due corpi [cm2]", due_campate + blocco, 570000, 1.0)

telaio = area([(0, 0), (1000, 0), (1000, 900), (0, 900)]) / 1e4
platea = area([(0, 0), (500, 0), (1000, 0), (1000, 450), (1000, 900), (500, 900), (0, 900), (0, 450)])
print("esempio a telaio: %.2f m2 per livello; pareti: base %.2f, piani %.2f m2" % (telaio, platea / 1e4, telaio))
atteso("telaio [m2]", round(telaio, 2), 90.00, 1e-9)
atteso("base pareti [m2]", round(platea / 1e4, 2), 90.00, 1e-9)
atteso("riga 0 [m2]", round(due_campate / 1e4, 2), 45.00, 1e-9)
atteso("riga 2 [m2]", round(1234.5 / 1e4, 2), 0.12, 1e-9)
