# The storey heights of the annex (test_sitas_allegato.cpp,
# AllegatoSITAS.AltezzeDellaStruttura), by hand from the framed example's
# input: three storeys of h = 320 cm above the foundation level 0
# (platform/nubrel/EsempioEdificio.cpp). A storey's height is the mean
# level of its nodes less that of the storey below, in metres; the total
# the span from the lowest node to the highest. No storey is left out as a
# stiff base storey: that needs a storey more than ten times as stiff as the
# least one, which three equal frame storeys are not.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sitas/test_sitas_allegato.cpp",)


h = 320.0
livelli = [0.0, h, 2 * h, 3 * h]  # cm
for j in range(1, len(livelli)):
    atteso("Piano %d" % j, (livelli[j] - livelli[j - 1]) / 100, 3.20, 1e-12)
atteso("Totale", (max(livelli) - min(livelli)) / 100, 9.60, 1e-12)


# The stiff base storeys (AllegatoSITAS.PianiRigidiAllaBase): from storey 1,
# while a storey's stiffness exceeds ten times the least storey's along X or
# along Y (the foundation, entry 0, left out).
def rigidi(kx, ky):
    mx, my = min(kx[1:]), min(ky[1:])
    n = 0
    for a, b in zip(kx[1:], ky[1:]):
        if not (a > 10 * mx or b > 10 * my):
            break
        n += 1
    return n


atteso("rigidi uniformi", rigidi([0, 100, 100, 100], [0, 80, 80, 80]), 0)
atteso("rigidi X", rigidi([0, 2000, 100, 120], [0, 50, 100, 100]), 1)
atteso("rigidi Y", rigidi([0, 90, 100, 120], [0, 5000, 100, 100]), 1)
atteso("rigidi due", rigidi([0, 5000, 4000, 100], [0, 800, 900, 80]), 2)
atteso("dieci volte", rigidi([0, 1000, 100, 120], [0, 500, 50, 60]), 0)
atteso("si ferma", rigidi([0, 5000, 100, 5000], [0, 800, 80, 800]), 1)
