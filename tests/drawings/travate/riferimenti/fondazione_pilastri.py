"""The foundation beam lines of examples/esempio.mvq read back from their
DXF files (ezdxf), against the example building's grid worked here, not
from the drawing code.

Usage: fondazione_pilastri.py DIR    (DIR/telaio_N.dxf, N = frame 1..6)

The building (src/platform/nubrel/EsempioEdificio.cpp): fixed lines on a
grid of bays 500 cm along X and 450 cm along Y, numbered row by row
(1 2 3 / 4 5 6 / 7 8 9); frames 1-3 along X, 4-6 along Y; foundation beams
30 x 50 on storey 0 with their top at level 0; columns 50 x 50 from
storey 1 on every fixed line, each centred on its fixed line (its centroid
on it); nothing stands below a foundation beam.

What each elevation must show:
  - one axis (layer ASSI, its vertical lines at one abscissa) at every
    support, at the running sum of the grid distances between the frame's
    fixed lines;
  - the column above every support, end and inner alike: its two faces
    (vertical lines on CONTORNI rising from the beam's top at level 0) at
    the axis -+ 25, and its width dimensioned (layer "Quote") from
    axis - 25 to axis + 25, reading 50;
  - the top and bottom bars in place (layers TRA_DIRITTI_SUP and
    TRA_DIRITTI_INF) running to the beam's ends less the bars' depth: a
    foundation beam ends at the outer face of the column above its end
    support, axis -+ 25, and the line's bar axes (3 cm clear cover, the
    Ø8 stirrup and half a Ø14 bar, 4.5 cm inside every face) put the
    last bar point at axis -+ 20.5; every bar that reaches an end
    is anchored there by a leg square to the bar, down from the top bars
    and up from the bottom ones, inside the beam's depth (before: the
    bars stopped 3 cm past the end axis, 28 cm inside the beam's end);
  - the cross-section's stirrup (the 38-point hoop outline on SEZIONI)
    wrapping the bars: its outer edge at the clear cover of the record,
    3 cm, from each face of the 30 x 50 outline (the shear check keeps
    the hoop's corners on the centres of the corner bars, 3 + 0.8 + 1.4/2
    = 4.5 cm in), no bar circle crossing its inner edge (0.8 further in).
A file that breaks a rule makes the script exit 1, naming it.
"""
import glob
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

SOLO_CON_ARGOMENTI = "tests/drawings/travate/test_travate.cpp"

import ezdxf  # noqa: E402

bx, by = 500.0, 450.0
fili = {1 + i + 3 * j: (bx * i, by * j) for j in range(3) for i in range(3)}
telai = {1: [1, 2, 3], 2: [4, 5, 6], 3: [7, 8, 9], 4: [1, 4, 7], 5: [2, 5, 8], 6: [3, 6, 9]}
pilastro = 50.0
b_trave, h_trave = 30.0, 50.0
copriferro, d_staffa, d_barra = 3.0, 0.8, 1.4


def ascisse(linea):
    x = [0.0]
    for a, b in zip(linea, linea[1:]):
        x.append(x[-1] + math.dist(fili[a], fili[b]))
    return x


atteso("appoggio interno lungo X", ascisse(telai[1])[1], 500)
atteso("appoggio interno lungo Y", ascisse(telai[4])[1], 450)
atteso("faccia sinistra del pilastro interno lungo X", ascisse(telai[1])[1] - pilastro / 2, 475)
atteso("faccia destra del pilastro interno lungo X", ascisse(telai[1])[1] + pilastro / 2, 525)
bordo_staffa = copriferro
atteso("staffa dal bordo", bordo_staffa, 3)
# The bars lie at one depth inside every face of the beam, the end faces
# included: the cover to the stirrup, the stirrup and half the largest bar.
asse_ferri = copriferro + d_staffa + d_barra / 2
atteso("angolo della staffa dal bordo", asse_ferri, 4.5)
fine_ferri = pilastro / 2 - asse_ferri
atteso("fine dei ferri oltre l'asse d'estremità", fine_ferri, 20.5)

TOL = 0.01
errori = []


def controlla(file, linea):
    doc = ezdxf.readfile(file)
    msp = doc.modelspace()
    x = ascisse(linea)
    nome = os.path.basename(file)
    # An axis broken round the texts across it is several lines at one
    # abscissa: the axes are read by their position.
    assi = sorted({round(e.dxf.start.x, 2) for e in msp.query("LINE[layer=='ASSI']")})
    if len(assi) != len(x) or any(abs(a - b) > TOL for a, b in zip(assi, x)):
        errori.append(f"{nome}: assi {assi}, attesi {x}")
    facce = sorted(e.dxf.start.x for e in msp.query("LINE[layer=='CONTORNI']")
                   if abs(e.dxf.start.x - e.dxf.end.x) < TOL and abs(min(e.dxf.start.y, e.dxf.end.y)) < TOL
                   and max(e.dxf.start.y, e.dxf.end.y) > TOL)
    attese = sorted(xi + s * pilastro / 2 for xi in x for s in (-1, 1))
    if len(facce) != len(attese) or any(abs(a - b) > TOL for a, b in zip(facce, attese)):
        errori.append(f"{nome}: facce dei pilastri {facce}, attese {attese}")
    # The columns' own dimensions: those that span no more than a column
    # (the axis-to-axis and clear-span chains run under the spans).
    quote = sorted(q for q in ((min(e.dxf.defpoint2.x, e.dxf.defpoint3.x), max(e.dxf.defpoint2.x, e.dxf.defpoint3.x),
                                e.dxf.get("text", "")) for e in msp.query("DIMENSION[layer=='Quote']"))
                   if q[1] - q[0] <= pilastro + TOL)
    attese_q = [(xi - pilastro / 2, xi + pilastro / 2) for xi in x]
    if len(quote) != len(attese_q) or any(abs(q[0] - a[0]) > TOL or abs(q[1] - a[1]) > TOL or q[2] != "50"
                                          for q, a in zip(quote, attese_q)):
        errori.append(f"{nome}: quote dei pilastri {quote}, attese {attese_q} di 50")
    # The bars in place: their ends at the beam's end faces less the cover,
    # bent into the section there.
    for livello, verso in (("TRA_DIRITTI_SUP", -1), ("TRA_DIRITTI_INF", 1)):
        barre = [[(p[0], p[1]) for p in e.get_points("xy")] for e in msp.query(f"LWPOLYLINE[layer=='{livello}']")]
        barre += [[(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
                  for e in msp.query(f"LINE[layer=='{livello}']")]
        if not barre:
            errori.append(f"{nome}: nessun ferro su {livello}")
            continue
        xs = [p[0] for b in barre for p in b]
        for estremo, atteso_x in ((min(xs), x[0] - fine_ferri), (max(xs), x[-1] + fine_ferri)):
            if abs(estremo - atteso_x) > TOL:
                errori.append(f"{nome}: {livello} finisce a {estremo}, atteso a {atteso_x}")
        for b in barre:
            for atteso_x in (x[0] - fine_ferri, x[-1] + fine_ferri):
                if all(abs(p[0] - atteso_x) > TOL for p in b):
                    continue
                # A leg on the face: a segment along it reaching below the
                # top bar's run (above the bottom bar's).
                gambe = [(p, q) for p, q in zip(b, b[1:])
                         if abs(p[0] - atteso_x) < TOL and abs(q[0] - atteso_x) < TOL and abs(p[1] - q[1]) > TOL]
                corsa = max(p[1] for p in b) if verso < 0 else min(p[1] for p in b)
                dentro = [min(p[1], q[1]) < corsa - TOL if verso < 0 else max(p[1], q[1]) > corsa + TOL
                          for p, q in gambe]
                if not gambe or not all(dentro):
                    errori.append(f"{nome}: {livello} senza piega verso l'interno all'estremo {atteso_x}: {b}")
    # The cross-sections: the 4-point outline, the hoops drawn in it.
    sezioni = [e for e in msp.query("LWPOLYLINE[layer=='SEZIONI']")]
    contorni = [[(p[0], p[1]) for p in e.get_points("xy")] for e in sezioni if len(e) == 4]
    staffe = [[(p[0], p[1]) for p in e.get_points("xy")] for e in sezioni if len(e) == 38]
    cerchi = [(e.dxf.center.x, e.dxf.center.y, e.dxf.radius) for e in msp.query("CIRCLE[layer=='SEZIONI']")]
    if not contorni:
        errori.append(f"{nome}: nessuna sezione")
    for c in contorni:
        x0, x1 = min(p[0] for p in c), max(p[0] for p in c)
        y0, y1 = min(p[1] for p in c), max(p[1] for p in c)
        if abs(x1 - x0 - b_trave) > TOL or abs(y1 - y0 - h_trave) > TOL:
            errori.append(f"{nome}: sezione {x1 - x0} x {y1 - y0}")
        dentro = [s for s in staffe if x0 <= min(p[0] for p in s) and max(p[0] for p in s) <= x1]
        if len(dentro) != 1:
            errori.append(f"{nome}: {len(dentro)} staffe nella sezione a x {x0}")
            continue
        s = dentro[0]
        lati = (min(p[0] for p in s) - x0, x1 - max(p[0] for p in s), min(p[1] for p in s) - y0,
                y1 - max(p[1] for p in s))
        if any(abs(v - bordo_staffa) > TOL for v in lati):
            errori.append(f"{nome}: staffa a {lati} dai bordi, attesa a {bordo_staffa}")
        for cx, cy, r in cerchi:
            if x0 < cx < x1 and y0 < cy < y1:
                libero = min(cx - x0, x1 - cx, cy - y0, y1 - cy) - r
                if libero < bordo_staffa + d_staffa - TOL:
                    errori.append(f"{nome}: barra a ({cx}, {cy}) sulla staffa ({libero} dal bordo)")


if len(sys.argv) > 1:
    file = sorted(glob.glob(os.path.join(sys.argv[1], "telaio_*.dxf")))
    if len(file) != len(telai):
        errori.append(f"{len(file)} file, attesi {len(telai)}")
    for f in file:
        n = int(os.path.basename(f)[len("telaio_"):-len(".dxf")])
        controlla(f, telai[n])
    for e in errori:
        print(e)
    print(f"{len(file)} travate di fondazione controllate, {len(errori)} errori")
    sys.exit(1 if errori else 0)
