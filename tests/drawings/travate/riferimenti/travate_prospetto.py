"""What the elevation of the first beam line of storey 1 of
examples/esempio.mvq must show, worked from the example building's geometry
and from the stirrup zones of its span records, not from the drawing code.

The building (src/platform/nubrel/EsempioEdificio.cpp): fixed lines on a
grid of bays 500 cm along X and 450 cm along Y, numbered row by row; the
first frame runs over fixed lines 1, 2, 3; storeys 320 cm high; columns
50 x 50, beams 30 x 50 (rectangular: no flange lines).

Supports: along the line at the running sum of the distances between
consecutive fixed lines; a column face at the axis +- half the column's
width; the beam's top at the storey level, its soffit 50 below. Every
support has a column below and above: one break line at each free end (two
per support). The level mark "Q=" + the level, the column widths below and
above dimensioned (one dimension each).

Stirrups of a span (the shear check's zones): the clear stirred length is
the span minus half a column at each end; zones in span order, the first
and the last of their recorded lengths, the middle one between them; in
each zone the whole number of intervals whose even spacing comes nearest
the recorded spacing (zone length / intervals), neighbouring zones sharing
their boundary stirrup; the first stirrup at the face of the first column.
The zone text "ø" + diameter + "/" + spacing in cm, the zone length (first
to last stirrup of the zone) rounded up from one hundredth of a cm.

Axes: one at every support (every one has a column), vertical, at the
support's abscissa; an axis broken round the texts across it is several
lines at one abscissa, so the axes are read by their position.

    travate_prospetto.py           -> the expected layer counts (JSON) on stdout
    travate_prospetto.py assi FILE -> exit 0 when FILE's axes (layer ASSI)
                                      stand at the supports, 1 naming the fault
"""
import json
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_travate.cpp",)

bx, by, h_piano = 500.0, 450.0, 320.0
fili = {1 + i + 3 * j: (bx * i, by * j) for j in range(3) for i in range(3)}
linea = [1, 2, 3]
pilastro, h_trave = 50.0, 50.0

x = [0.0]
for a, b in zip(linea, linea[1:]):
    x.append(x[-1] + math.dist(fili[a], fili[b]))
atteso("ascissa appoggio 2", x[1], 500)
atteso("ascissa appoggio 3", x[2], 1000)
facce = [(xi - pilastro / 2, xi + pilastro / 2) for xi in x]
atteso("faccia sinistra del primo pilastro", facce[0][0], -25)
atteso("faccia destra del primo pilastro", facce[0][1], 25)
atteso("faccia destra dell'ultimo pilastro", facce[-1][1], 1025)
# The top face of each span runs between the faces of the columns above.
atteso("estradosso della prima campata", facce[1][0] - facce[0][1], 450)
atteso("quota dell'intradosso", h_piano - h_trave, 270)
interruzioni = 2 * len(x)

# The span records' stirrups (mm): diameter, zones (spacing, length).
diametro = 8
# (The middle block's 200 mm was 210 before the span's response-curve
# forces between stations were read on the line between them: the span was
# designed again, 4 bottom bars through and no stubs.)
zone_record = [(110.0, 1125.0), (200.0, 2250.0), (110.0, 1125.0)]
luce = (bx - pilastro) * 10  # clear stirred length, mm
fine = [zone_record[0][1], luce - zone_record[2][1], luce]
posizioni = [0.0]
passi, testi_sopra, testi_sotto = [], [], []
inizio = 0.0
for (s, _), f in zip(zone_record, fine):
    L = f - inizio
    # The fewest spaces that keep the laid spacing at or under the designed
    # one (NTC 2018 §4.1.6.1.1, §7.4.6.2.1: s is a largest spacing); the
    # mark prints the laid spacing in cm cut down to the hundredth.
    m = max(1, math.ceil((L - 1e-6 * L) / s))
    passi.append(L / m / 10)
    posizioni += [inizio + L * (i + 1) / m for i in range(m)]
    testo = f"{math.floor(L / m * 10 + 1e-6) / 100:.2f}".rstrip("0").rstrip(".")
    testi_sopra.append(f"ø{diametro}/{testo}")
    testi_sotto.append(str(math.floor(L / 10 + 0.99)))
    inizio = f
staffe_campata = len(posizioni)
# (12 + 12 + 11: the nearest count laid 11 + 11 + 10, 32, at 11.25 and
# 20.45, wider than the 11 and 20 designed.)
atteso("staffe per campata", staffe_campata, 35)
atteso("passo zona d'estremità", passi[0], 10.227273, 1e-4)
atteso("passo zona centrale", passi[1], 18.75, 1e-4)
atteso("prima staffa", facce[0][1] + posizioni[0] / 10, 25)
atteso("ultima staffa", facce[0][1] + posizioni[-1] / 10, 475)
assert testi_sopra == ["ø8/10.22", "ø8/18.75", "ø8/10.22"], testi_sopra
assert testi_sotto == ["113", "225", "113"], testi_sotto
atteso("lunghezza zona d'estremità", int(testi_sotto[0]), 113)
atteso("lunghezza zona centrale", int(testi_sotto[1]), 225)

campate = len(x) - 1
zone = campate * len(zone_record)
atteso("interasse della prima campata", x[1] - x[0], 500)
atteso("luce netta della prima campata", facce[1][0] - facce[0][1], 450)


def assi(file):
    import ezdxf
    linee = list(ezdxf.readfile(file).modelspace().query("LINE[layer=='ASSI']"))
    storte = [e for e in linee if abs(e.dxf.start.x - e.dxf.end.x) > 1e-3]
    posizioni = sorted({round(e.dxf.start.x, 2) for e in linee})
    if storte or len(posizioni) != len(x) or any(abs(a - b) > 0.01 for a, b in zip(posizioni, x)):
        print(f"assi a {posizioni} ({len(storte)} non verticali), attesi a {x}")
        _sys.exit(1)
    print(f"{len(x)} assi a {posizioni} in {len(linee)} tratti")


if len(_sys.argv) > 2 and _sys.argv[1] == "assi":
    assi(_sys.argv[2])
    _sys.exit(0)

print(json.dumps({"conteggi": {
    "STAFFE": {"LINE": staffe_campata * campate},
    # per zone its dimension line and two ticks, two texts
    "QUOTE_STAFFE": {"LINE": 3 * zone, "TEXT": 2 * zone},
    "TITOLI": {"TEXT": 1},
    "FILIFISSI": {"TEXT": len(x)},
    # a level mark per support, the column below and above dimensioned;
    # under the bars the span chains, axis to axis and clear between the
    # faces: one dimension per span each
    "Quote": {"TEXT": len(x), "DIMENSION": 2 * len(x) + 2 * campate},
    "CONTORNI": {"LWPOLYLINE": interruzioni},
}}, ensure_ascii=False))
