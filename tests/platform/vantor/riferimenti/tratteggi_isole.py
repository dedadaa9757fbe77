"""Hatches with islands and their patterns, by hand and by ezdxf.

    tratteggi_isole.py            the figures worked by hand
    tratteggi_isole.py FILE.dxf   what ezdxf's own hatching makes of FILE

By hand (no argument):

- SOLID over the square [0, 100] x [0, 100] with the island [40, 60] x
  [40, 60] (a 20 x 20 column inside a wall): filled area 100^2 - 20^2.
- BRICK (courses 50 high, bricks 100 long, the head joints of one course
  halfway along the bricks of the next) over [5, 205] x [5, 105], scale 1:
  bed joints at y = 50 and 100, each 200 long; head joints at x = 0, 100,
  200 in the courses 0-50, 100-150 ... and at x = 50, 150 in 50-100,
  clipped to the rectangle.
- The same at scale 0.1 over [0.5, 20.5] x [0.5, 10.5]: every length a tenth.

With a DXF (the test's AutoCAD 2000 file): every HATCH is drawn out by
ezdxf.render.hatching.hatch_entity (ezdxf's own reading of the boundary
paths, the odd-parity rule and the pattern definition lines written in the
entity), and the script prints one JSON object per hatch, by handle order:
its pattern name, the number of boundary paths, the number of pattern
lines, the total length of the segments and how many of their middles
fall inside the island, [40, 60] x [40, 60] from the outline's lower left
corner (more than 0.01 inside its edges).
"""
import json
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/platform/vantor/test_dxf_scrittura.cpp",)


def giunti_mattoni(x0, y0, x1, y1, corso, mattone):
    """Bed and head joint lengths of a brick bond clipped to a rectangle."""
    orizzontali = 0.0
    k = math.ceil(y0 / corso)
    while k * corso <= y1:
        if y0 < k * corso < y1:
            orizzontali += x1 - x0
        k += 1
    verticali = 0.0
    c = math.floor(y0 / corso)
    while c * corso < y1:
        a, b = max(y0, c * corso), min(y1, (c + 1) * corso)
        sfalsa = (c % 2) * mattone / 2
        i = math.ceil((x0 - sfalsa) / mattone)
        while i * mattone + sfalsa <= x1:
            x = i * mattone + sfalsa
            if x0 < x < x1 and b > a:
                verticali += b - a
            i += 1
        c += 1
    return orizzontali, verticali


def a_mano():
    atteso("area piena con isola", 100.0 ** 2 - 20.0 ** 2, 9600, 1e-9)
    o, v = giunti_mattoni(5, 5, 205, 105, 50, 100)
    atteso("letti dei mattoni", o, 400, 1e-9)
    atteso("giunti verticali dei mattoni", v, 200, 1e-9)
    o, v = giunti_mattoni(0.5, 0.5, 20.5, 10.5, 5, 10)
    atteso("mattoni in scala 0.1", o + v, 60, 1e-9)


def con_ezdxf(percorso):
    import ezdxf
    from ezdxf.render import hatching

    doc = ezdxf.readfile(percorso)
    errori = len(doc.audit().errors)
    out = []
    for h in doc.modelspace().query("HATCH"):
        lunghezza, dentro, n = 0.0, 0, 0
        esterno = h.paths[0].vertices
        ox = min(v[0] for v in esterno)
        oy = min(v[1] for v in esterno)
        if h.dxf.solid_fill:
            righe = 0
        else:
            righe = len(h.pattern.lines)
            for seg in hatching.hatch_entity(h):
                a, b = seg
                lunghezza += math.hypot(b.x - a.x, b.y - a.y)
                mx, my = (a.x + b.x) / 2, (a.y + b.y) / 2
                # Strictly inside: a joint lying on the island's edge is
                # the edge, not a line across the island.
                if 40.01 < mx - ox < 59.99 and 40.01 < my - oy < 59.99:
                    dentro += 1
                n += 1
        out.append({"motivo": h.dxf.pattern_name, "percorsi": len(h.paths), "righe": righe,
                    "segmenti": n, "lunghezza": lunghezza, "nell_isola": dentro})
    print(json.dumps({"errori": errori, "tratteggi": out}))


if len(_sys.argv) > 1:
    con_ezdxf(_sys.argv[1])
else:
    a_mano()
