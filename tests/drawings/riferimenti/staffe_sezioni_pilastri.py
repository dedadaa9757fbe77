#!/usr/bin/env python3
"""A column section read back from a sheet with ezdxf: the hoop round its
bars, centred in the outline, its outer face at the cover.

The model's cover is the clear cover to the outermost bar, the hoop
(EN 1992-1-1 4.4.1.1(1), NTC 2018 §4.1.6.1.3): the hoop's outer face lies
`cop` inside every face of the outline and the bars lie inside the hoop,
the corner bars against its inner face, a hoop's diameter inside its outer
face.

Usage: staffe_sezioni_pilastri.py FILE.dxf LAYER_SECTIONS LAYER_HOOPS
       LARG PROF COP DIA_STAFFA [LAYER_BARS]
(cm, the stirrup mm). Each closed four-vertex polyline on the sections'
layer whose sides are LARG x PROF at one scale is a section's outline; the
polylines on the hoops' layer inside it are its hoops (the outermost the
perimeter hoop): an outline of more than four vertices, or a closed
four-vertex centre line; the circles inside it its bars.
Prints one line per section; exits 1 on a section that does not hold.
"""
import sys

import ezdxf

# Run with its arguments by the tests that write the sheets (the column
# table's here, the column line's in tests/drawings/test_pilastrate.cpp).
SOLO_CON_ARGOMENTI = "tests/drawings/distinte/test_distinte.cpp"

TOL = 0.02  # cm: the drawing's single precision and rounding of the arcs


def punti(e):
    if e.dxftype() == "LWPOLYLINE":
        return [(p[0], p[1]) for p in e.get_points("xy")]
    if e.dxftype() == "POLYLINE":
        return [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
    return []


def scatola(p):
    xs = [q[0] for q in p]
    ys = [q[1] for q in p]
    return min(xs), min(ys), max(xs), max(ys)


def dentro(b, s):
    return b[0] >= s[0] - 1e-6 and b[1] >= s[1] - 1e-6 and b[2] <= s[2] + 1e-6 and b[3] <= s[3] + 1e-6


def main():
    nome, ls, lst = sys.argv[1], sys.argv[2], sys.argv[3]
    larg, prof, cop, dst = (float(v) for v in sys.argv[4:8])
    lb = sys.argv[8] if len(sys.argv) > 8 else ls
    msp = ezdxf.readfile(nome).modelspace()
    contorni, staffe, barre = [], [], []
    for e in msp:
        layer = e.dxf.layer
        if e.dxftype() == "CIRCLE" and layer == lb:
            c = e.dxf.center
            barre.append((c.x, c.y, e.dxf.radius))
            continue
        p = punti(e)
        if not p:
            continue
        if layer == ls and len(p) == 4:
            b = scatola(p)
            w, h = b[2] - b[0], b[3] - b[1]
            if w > 0 and h > 0 and abs(w / h - larg / prof) < 1e-3:
                contorni.append(b)
        elif layer == lst and len(p) > 4:
            staffe.append(scatola(p))
        elif layer == lst and len(p) == 4 and e.is_closed:
            # A hoop drawn as its centre line: its outer face half a hoop
            # outside (in the outline's units, scaled below).
            staffe.append(("asse",) + scatola(p))
    sezioni = 0
    errori = []
    for o in contorni:
        k = (o[2] - o[0]) / larg  # drawing units per cm
        r = dst / 20 * k
        facce_esterne = [(b[1] - r, b[2] - r, b[3] + r, b[4] + r) if b[0] == "asse" else b for b in staffe]
        interne = [s for s in facce_esterne if dentro(s, o) and s != o]
        if not interne:
            continue
        sezioni += 1
        s = max(interne, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]))
        facce = [(s[0] - o[0]) / k, (s[1] - o[1]) / k, (o[2] - s[2]) / k, (o[3] - s[3]) / k]
        print(f"section at ({o[0]:.2f}, {o[1]:.2f}): hoop's outer face from the faces "
              + ", ".join(f"{f:.3f}" for f in facce) + f" cm (cover {cop})")
        for f in facce:
            if abs(f - cop) > TOL:
                errori.append(f"section at ({o[0]:.2f}, {o[1]:.2f}): hoop {f:.3f} cm from a face, cover {cop}")
        # The bars inside the hoop's inner face, the corner ones against it.
        b_in = [b for b in barre if dentro((b[0] - b[2], b[1] - b[2], b[0] + b[2], b[1] + b[2]), o)]
        if not b_in:
            errori.append(f"section at ({o[0]:.2f}, {o[1]:.2f}): no bars")
            continue
        vuoti = []
        for x, y, r in b_in:
            vuoti += [(x - r - s[0]) / k, (y - r - s[1]) / k, (s[2] - x - r) / k, (s[3] - y - r) / k]
        piu_vicino = min(vuoti)
        print(f"  bars: the nearest {piu_vicino:.3f} cm inside the hoop's outer face (hoop {dst / 10:.2f} cm)")
        if abs(piu_vicino - dst / 10) > TOL:
            errori.append(f"section at ({o[0]:.2f}, {o[1]:.2f}): nearest bar {piu_vicino:.3f} cm inside the "
                          f"hoop's outer face, not its {dst / 10:.2f} cm")
    if sezioni == 0:
        errori.append("no section with a hoop")
    for e in errori:
        print("ERROR: " + e)
    sys.exit(1 if errori else 0)


if __name__ == "__main__":
    main()
