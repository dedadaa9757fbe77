"""The beams' and walls' labels of a formwork plan kept clear of the other
texts, checked on the plan's DXF dump.

    carpenterie_etichette.py ASTE.json DUMP.json [SPOSTATE]

ASTE.json: {"aste": [[x1, y1, x2, y2], ...]} the axes of the storey's beams
and walls (their grid points, cm). DUMP.json: the DXF check's dump
(tests/support/controllo_dxf.py): the model space's texts, those the
inserted blocks draw, placed as inserted, and the dimensions' figures. SPOSTATE: how many labels the
plan must have moved (the case that wrote a text over them); any when not
given.

Rules worked here:
- a text's room: its height h by 0.8 h per character (wider than the
  letters of a CAD program's fonts), placed by its DXF alignment (72: 0
  left, 1 centre, 2 right, 4 middle; 73: 0 baseline, 1 bottom, 2 middle, 3
  top) and turned by its angle; its bounding box; two texts meet when
  their boxes overlap (touching is not meeting);
- a label (a text on "Travi") lies on the axis of one member, wholly
  within its length (the centre at most L / 2 - w / 2 from the middle);
- its room meets the room of no other text;
- one away from its member's middle stands at the nearest such place: at
  every whole centimetre nearer the middle, on either side, its room would
  meet another text's.

Prints one line per moved label and "OK"; exit 1 with the differences.
"""
import json
import math
import sys

# Run by the C++ test on the plan it writes (the axes and a dump as arguments).
SOLO_CON_ARGOMENTI = "tests/drawings/test_carpenterie_schemi.cpp"

TOL = 0.05

with open(sys.argv[1]) as f:
    A = json.load(f)["aste"]
with open(sys.argv[2]) as f:
    D = json.load(f)
spostate_attese = int(sys.argv[3]) if len(sys.argv) > 3 else None

errori = []


def controlla(nome, ok, dettaglio=""):
    if not ok:
        print("ERR  " + nome + (": " + dettaglio if dettaglio else ""))
        errori.append(nome)


def larghezza(t):
    return 0.8 * t["altezza"] * len(t["testo"])


def riquadro(t, x, y):
    h, w = t["altezza"], larghezza(t)
    ah, av = t.get("allinea", [0, 0])
    u0 = -w / 2 if ah in (1, 4) else (-w if ah == 2 else 0.0)
    v0 = -h / 2 if av == 2 or (ah == 4 and av == 0) else (-h if av == 3 else 0.0)
    a = math.radians(t["rotazione"])
    c, s = math.cos(a), math.sin(a)
    xs, ys = [], []
    for u in (u0, u0 + w):
        for v in (v0, v0 + h):
            xs.append(x + u * c - v * s)
            ys.append(y + u * s + v * c)
    return (min(xs), min(ys), max(xs), max(ys))


def incontra(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


# The dimensions' figures are texts as any other (their blocks' texts).
testi = D["testi"] + D["da_blocchi"]["testi"] + D.get("da_quote", {}).get("testi", [])
riquadri = [riquadro(t, t["x"], t["y"]) for t in testi]
etichette = [k for k, t in enumerate(D["testi"]) if t["layer"] == "Travi"]
controlla("etichette sulla pianta", len(etichette) > 0)


def libera(k, r):
    return all(j == k or not incontra(r, q) for j, q in enumerate(riquadri))


spostate = 0
for k in etichette:
    t = testi[k]
    x, y = t["x"], t["y"]
    asta = None
    for x1, y1, x2, y2 in A:
        L = math.hypot(x2 - x1, y2 - y1)
        if L <= 0:
            continue
        ux, uy = (x2 - x1) / L, (y2 - y1) / L
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2
        off = (x - mx) * ux + (y - my) * uy
        dist = abs((x - mx) * uy - (y - my) * ux)
        if dist < TOL and abs(off) <= L / 2 - larghezza(t) / 2 + TOL or dist < TOL and abs(off) < TOL:
            asta = (mx, my, ux, uy, off)
            break
    controlla(f"{t['testo']} sull'asse di un'asta", asta is not None, f"({x}, {y})")
    if asta is None:
        continue
    mx, my, ux, uy, off = asta
    controlla(f"{t['testo']} libera", libera(k, riquadri[k]), f"({x}, {y})")
    if abs(off) > 0.5:
        spostate += 1
        print(f"spostata {t['testo']}: {off:+.2f} cm dal mezzo dell'asta")
        for d in range(0, int(round(abs(off)))):
            for verso in (1, -1):
                r = riquadro(t, mx + verso * d * ux, my + verso * d * uy)
                controlla(f"{t['testo']} al posto libero più vicino", not libera(k, r), f"{verso * d} cm libero")
if spostate_attese is not None:
    controlla("etichette spostate", spostate == spostate_attese, f"{spostate} / {spostate_attese}")
print(f"etichette: {len(etichette)}, spostate: {spostate}")
if errori:
    sys.exit(1)
print("OK")
