"""The formwork plan of one storey worked from the model alone, and compared
with what a reader finds in the plan's DXF file.

    carpenterie_pianta.py MODELLO.json DUMP.json

MODELLO.json: the model's grid lines (number, x, y, angle, position code),
the columns shown on the storey (grid line, section type, shape, D1, D2,
angle), its beams (grid lines, section, D1 = width, D2 = depth, span), walls
(grid lines, thickness), slab meshes and rafts (vertex grid lines), plinths (grid line,
B, L, rotation, eccentricities), the span records (clear length Luce, the
support widths at the two ends) and the options. DUMP.json: the DXF check's
dump of the file (tests/support/controllo_dxf.py).

What the plan must show (cm, degrees):
- Layers as the drawing-layer table: FILIFISSI 3, Pilastri 6, Travi 1,
  Pareti 5, Plinti 6, Quote 7.
- Grid marks: a grid line is marked when a column stands on it, a plinth,
  or a beam, wall, slab mesh or raft of the storey has it as an end or
  vertex.
  The mark is two arms of L = 10 by the position code c (1, 4, 7: first arm
  (0,0)-(2L,0); 2, 5, 8: (-L,0)-(L,0); 3, 6, 9: (0,0)-(-2L,0); second arm
  up (0,0)-(0,2L) for 1-3, across (0,-L)-(0,L) for 4-6, down (0,0)-(0,-2L)
  for 7-9; a code outside 1-9 as 5), turned by the grid line's angle, on
  its point. A marked grid
  line without a column gets its number at (x + 10, y + 15).
- Columns: one closed outline per column, centred on its grid point, its
  sides the section's D1 x D2 (turned by 90: D2 x D1); label "n(t)" at 5
  right of and 10 above the outline's corner, or "n" with the two sizes D1
  and D2 written beside the outline on "SEZIONI" when dimensions are asked.
- Beams (and walls): the two faces at +-w/2 from the axis between the grid
  points. No face line runs inside a column. Between two columns at least as
  wide as the member, each face runs from column face to column face: its
  length is the axis length less the two half-depths of the columns along
  it. A member end at a grid line with no column and no other member is
  closed by a line of length w across the axis.
- Labels: one per span (members of the same span share one), at the axis'
  mid-point: "T" + span + "(" + section + ")" + " + P" + the wall between the
  same grid lines, + " L=" + round(Luce - a1/2 - a2/2) of the span record when
  lengths are asked; walls with no beam on them: "P" + n + "(S=" + thickness
  + ")".
- Dimension chains: above the plan the marked grid lines' x (repeats within
  1 once), ascending; right of it their y. Each tick's text is the running
  distance from the first; one dimension per gap, its text the rounded gap,
  the measures summing to the overall distance.
- Plinths: one closed outline B x L per plinth, centred on the grid point
  less the eccentricities.

Prints one line per check and "OK"; exit 1 with the differences otherwise.
"""
import json
import math
import sys

# Run by the C++ test on the plans it writes (a model and a dump as arguments).
SOLO_CON_ARGOMENTI = "tests/drawings/test_carpenterie.cpp"

TOL = 0.02

with open(sys.argv[1]) as f:
    M = json.load(f)
with open(sys.argv[2]) as f:
    D = json.load(f)

diff = []
fili = {g[0]: (g[1], g[2], g[3], g[4]) for g in M["fili"]}


def controlla(nome, cond, dettaglio=""):
    if not cond:
        diff.append(f"{nome}: {dettaglio}")


def arrotonda(v):
    return int(math.floor(v + 0.5))


# ---- layers
for nome, colore in (("FILIFISSI", 3), ("Pilastri", 6), ("Travi", 1), ("Pareti", 5), ("Plinti", 6), ("Quote", 7)):
    l = D["layers"].get(nome)
    controlla(f"layer {nome}", l is not None and l["colore"] == colore, str(l))

linee = {}
for l in D["linee"]:
    linee.setdefault(l["layer"], []).append((tuple(l["da"]), tuple(l["a"])))
testi = {}
for t in D["testi"]:
    testi.setdefault(t["layer"], []).append(t)
poli = {}
for p in D["polilinee"]:
    poli.setdefault(p["layer"], []).append(p)


def stesso_segmento(s, a, b):
    return (math.dist(s[0], a) < TOL and math.dist(s[1], b) < TOL) or (math.dist(s[0], b) < TOL and math.dist(s[1], a) < TOL)


# ---- columns: outlines as rectangles about the grid point
colonne = {}
for p in M["pilastri"]:
    if p["forma"] != "R":
        continue
    x, y, ang, _ = fili[p["filo"]]
    b, h = p["d1"], p["d2"]
    a = math.radians(ang + p["angolo"])
    c, s = math.cos(a), math.sin(a)
    ang_q = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, h / 2), (-b / 2, h / 2)]
    colonne[p["filo"]] = [(x + u * c - v * s, y + u * s + v * c) for u, v in ang_q]


def dentro(poligono, px, py):
    d = False
    n = len(poligono)
    for i in range(n):
        (xi, yi), (xj, yj) = poligono[i], poligono[i - 1]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            d = not d
    if not d:
        return False
    # farther than the tolerance from every side
    for i in range(n):
        (ax, ay), (bx, by) = poligono[i - 1], poligono[i]
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey)))
        if math.hypot(ax + t * ex - px, ay + t * ey - py) < 0.05:
            return False
    return True


# ---- grid marks
piano = M["piano"]
usati = set(p["filo"] for p in M["pilastri"])
usati |= set(p["filo"] for p in M["plinti"])
for t in M["travi"] + M["pareti"]:
    usati |= set(t["fili"])
for v in M["maglie"]:
    usati |= set(v)
L = 10
for g in sorted(usati):
    x, y, ang, c = fili[g]
    if c not in range(1, 10):
        c = 5  # placed by its centre: the centred cross
    if c in (1, 4, 7):
        a1 = ((0, 0), (2 * L, 0))
    elif c in (2, 5, 8):
        a1 = ((-L, 0), (L, 0))
    else:
        a1 = ((0, 0), (-2 * L, 0))
    if c in (1, 2, 3):
        a2 = ((0, 0), (0, 2 * L))
    elif c in (4, 5, 6):
        a2 = ((0, -L), (0, L))
    else:
        a2 = ((0, 0), (0, -2 * L))
    r = math.radians(ang)
    for braccio in (a1, a2):
        pts = [(x + u * math.cos(r) - v * math.sin(r), y + u * math.sin(r) + v * math.cos(r)) for u, v in braccio]
        controlla(f"filo {g}", any(stesso_segmento(s, *pts) for s in linee.get("FILIFISSI", [])),
                  f"braccio {pts} assente")
controlla("segni dei fili", len(linee.get("FILIFISSI", [])) == 2 * len(usati),
          f"{len(linee.get('FILIFISSI', []))} linee per {len(usati)} fili")
numeri = sorted((int(t["testo"]), round(t["x"], 2), round(t["y"], 2)) for t in testi.get("FILIFISSI", []))
attesi = sorted((g, round(fili[g][0] + 10, 2), round(fili[g][1] + 15, 2)) for g in usati if g not in colonne
                and g not in set(p["filo"] for p in M["pilastri"]))
controlla("numeri dei fili", numeri == attesi, f"{numeri} invece di {attesi}")
print(f"fili segnati: {len(usati)}, numerati: {len(attesi)}")

# ---- columns
contorni = [p for p in poli.get("Pilastri", [])]
for g, q in colonne.items():
    trovato = any(len(p["punti"]) == 4 and all(any(math.dist(v, w) < TOL for w in p["punti"]) for v in q)
                  for p in contorni)
    controlla(f"pilastro {g}", trovato, f"contorno {q} assente")
controlla("pilastri", len(contorni) == len(M["pilastri"]), f"{len(contorni)} contorni, {len(M['pilastri'])} pilastri")
if M["opzioni"]["Pil_Sez"] == 0:
    for p in M["pilastri"]:
        if p["filo"] not in colonne:
            continue
        q = colonne[p["filo"]]
        xm, ym = max(v[0] for v in q), max(v[1] for v in q)
        atteso_t = f"{p['filo']}({p['sezione']})"
        controlla(f"etichetta pilastro {p['filo']}", any(t["testo"] == atteso_t and abs(t["x"] - xm - 5) < TOL
                                                          and abs(t["y"] - ym - 10) < TOL for t in testi.get("Pilastri", [])),
                  atteso_t)
else:
    # the grid number alone, and the section's two sizes on "SEZIONI"
    for p in M["pilastri"]:
        if p["filo"] not in colonne:
            continue
        q = colonne[p["filo"]]
        xm, ym = max(v[0] for v in q), max(v[1] for v in q)
        controlla(f"etichetta pilastro {p['filo']}", any(t["testo"] == str(p["filo"]) and abs(t["x"] - xm - 5) < TOL
                                                          and abs(t["y"] - ym - 10) < TOL for t in testi.get("Pilastri", [])),
                  str(p["filo"]))
    attese = sorted(str(arrotonda(v)) for p in M["pilastri"] if p["forma"] == "R" for v in (p["d1"], p["d2"]))
    lette = sorted(t["testo"] for t in testi.get("SEZIONI", []))
    controlla("dimensioni dei pilastri", lette == attese, f"{lette} invece di {attese}")
print(f"pilastri: {len(colonne)}")

# ---- beams and walls
membri = []
for t in M["travi"]:
    w = t["d2"] if t["angolo"] in (90, 270, -90) else t["d1"]
    membri.append(("Travi", t, w))
travi_ff = {tuple(sorted(t["fili"])): t for t in M["travi"]}
for p in M["pareti"]:
    membri.append(("Pareti", p, p["spessore"]))
per_nodo = {}
for _, t, _ in membri:
    for g in set(t["fili"]):
        per_nodo[g] = per_nodo.get(g, 0) + 1

for lay in ("Travi", "Pareti"):
    for s in linee.get(lay, []):
        for k in range(1, 10):
            px = s[0][0] + (s[1][0] - s[0][0]) * k / 10
            py = s[0][1] + (s[1][1] - s[0][1]) * k / 10
            for g, q in colonne.items():
                controlla(f"{lay} dentro il pilastro {g}", not dentro(q, px, py), f"linea {s}")

facce_controllate = 0
for lay, t, w in membri:
    f1, f2 = t["fili"]
    (x1, y1, _, _), (x2, y2, _, _) = fili[f1], fili[f2]
    lung = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / lung, (y2 - y1) / lung
    nx, ny = -uy, ux
    for lato in (-1, 1):
        ox, oy = x1 + lato * w / 2 * nx, y1 + lato * w / 2 * ny
        somma = 0.0
        for s in linee.get(lay, []):
            # on the face's line and within the member
            d0 = (s[0][0] - ox) * nx + (s[0][1] - oy) * ny
            d1 = (s[1][0] - ox) * nx + (s[1][1] - oy) * ny
            if abs(d0) > TOL or abs(d1) > TOL:
                continue
            t0 = (s[0][0] - ox) * ux + (s[0][1] - oy) * uy
            t1 = (s[1][0] - ox) * ux + (s[1][1] - oy) * uy
            if min(t0, t1) < -TOL or max(t0, t1) > lung + TOL:
                continue
            somma += abs(t1 - t0)
        # between two columns that cover the member's width
        mezzi = []
        for g in (f1, f2):
            p = next((p for p in M["pilastri"] if p["filo"] == g and p["forma"] == "R"), None)
            if p is None:
                break
            b, h = (p["d2"], p["d1"]) if p["angolo"] in (90, 270) else (p["d1"], p["d2"])
            along, across = (b, h) if abs(ux) > 0.999 else (h, b) if abs(uy) > 0.999 else (None, None)
            if along is None or across < w:
                break
            mezzi.append(along / 2)
        if len(mezzi) == 2 and per_nodo.get(f1) and lay == "Travi":
            atteso_l = lung - mezzi[0] - mezzi[1]
            controlla(f"faccia {lay} {t['numero']} lato {lato}", abs(somma - atteso_l) < 0.05,
                      f"lunga {somma:.3f} invece di {atteso_l:.3f}")
            facce_controllate += 1
    # free ends closed across the axis
    for g, (px, py) in ((f1, (x1, y1)), (f2, (x2, y2))):
        if per_nodo[g] == 1 and g not in set(p["filo"] for p in M["pilastri"]):
            a = (px - w / 2 * nx, py - w / 2 * ny)
            b = (px + w / 2 * nx, py + w / 2 * ny)
            controlla(f"chiusura {lay} {t['numero']} al filo {g}", any(stesso_segmento(s, a, b) for s in linee.get(lay, [])),
                      f"{a}-{b}")
print(f"facce tra pilastri controllate: {facce_controllate}")

# ---- labels: span r + 1 is the span record r, holding its members
# (storey, member number)
etichette = []
fatte = set()
campate = M["campate"]
campata_di = {}
for r, c in enumerate(campate):
    for pia, num in c["aste"]:
        if pia == piano and num > 0:
            campata_di.setdefault(num, r + 1)
for t in M["travi"]:
    t["campata"] = campata_di.get(t["asta"], 0)
for lay, t, w in membri:
    f1, f2 = t["fili"]
    (x1, y1, _, _), (x2, y2, _, _) = fili[f1], fili[f2]
    lung = math.hypot(x2 - x1, y2 - y1)
    if lay == "Travi":
        n = t["campata"] if t["campata"] > 0 else t["numero"]
        if t["campata"] > 0:
            if t["campata"] in fatte:
                continue
            fatte.add(t["campata"])
            if t["campata"] <= len(campate):
                c = campate[t["campata"] - 1]
                luce, (a1, a2) = c["luce"], c["appoggi"]
                lung = luce - a1 / 2 - a2 / 2
        testo = f"T{n}({t['sezione']})"
        muro = next((p for p in M["pareti"] if sorted(p["fili"]) == sorted(t["fili"])), None)
        if muro:
            testo += f" + P{muro['numero']}"
    else:
        if tuple(sorted(t["fili"])) in travi_ff:
            continue
        testo = f"P{t['numero']}(S={arrotonda(w)})"
    if M["opzioni"]["Tra_Luce"]:
        testo += f" L={arrotonda(lung)}"
    etichette.append((testo, round((x1 + x2) / 2, 1), round((y1 + y2) / 2, 1)))
trovate = sorted((t["testo"], round(t["x"], 1), round(t["y"], 1)) for t in testi.get("Travi", []))
controlla("etichette", trovate == sorted(etichette), f"{trovate} invece di {sorted(etichette)}")
print(f"etichette: {len(etichette)}")

# ---- dimension chains
def catena(valori):
    r = []
    for v in sorted(valori):
        if not r or abs(v - r[-1]) > 1.0:
            r.append(v)
    return r


cx = catena(fili[g][0] for g in usati)
cy = catena(fili[g][1] for g in usati)
# The plan's chains are on "Quote" (the key of the sections used has its own).
quote = [q for q in D["quote"] if q["layer"] == "Quote"]
orizzontali = [q for q in quote if abs(q["p1"][1] - q["p2"][1]) < TOL and abs(q["p1"][0] - q["p2"][0]) > TOL]
verticali = [q for q in quote if abs(q["p1"][0] - q["p2"][0]) < TOL and abs(q["p1"][1] - q["p2"][1]) > TOL]
for nome, c, q in (("sopra", cx, orizzontali), ("destra", cy, verticali)):
    gap = [b - a for a, b in zip(c, c[1:])]
    controlla(f"quote {nome}", len(q) == len(gap), f"{len(q)} quote per {len(gap)} intervalli")
    controlla(f"quote {nome} somma", abs(sum(x["misura"] for x in q) - (c[-1] - c[0] if c else 0)) < 0.05,
              f"{sum(x['misura'] for x in q)}")
    controlla(f"quote {nome} testi", sorted(x["testo"] for x in q) == sorted(str(arrotonda(g)) for g in gap),
              str([x["testo"] for x in q]))
    progressive = [str(round(v - c[0])) for v in c]
    rot = 90 if nome == "sopra" else 0
    lette = [t for t in testi.get("Quote", []) if abs((t["rotazione"] % 360) - rot) < 0.01]
    lette.sort(key=lambda t: t["x"] if nome == "sopra" else t["y"])
    controlla(f"progressive {nome}", [t["testo"] for t in lette] == progressive,
              f"{[t['testo'] for t in lette]} invece di {progressive}")
    print(f"catena {nome}: {len(c)} fili, totale {c[-1] - c[0] if c else 0}")

# ---- plinths
for p in M["plinti"]:
    x, y, ang, _ = fili[p["filo"]]
    a = math.radians(ang + p["rotazione"])
    c, s = math.cos(a), math.sin(a)
    ex, ey = p["ecc"]
    cx0, cy0 = x - (ex * c - ey * s), y - (ex * s + ey * c)
    q = [(cx0 + u * c - v * s, cy0 + u * s + v * c) for u, v in
         ((-p["b"] / 2, -p["l"] / 2), (p["b"] / 2, -p["l"] / 2), (p["b"] / 2, p["l"] / 2), (-p["b"] / 2, p["l"] / 2))]
    controlla(f"plinto {p['filo']}", any(len(k["punti"]) == 4 and all(any(math.dist(v, w) < TOL for w in k["punti"]) for v in q)
                                         for k in poli.get("Plinti", [])), str(q))
controlla("plinti", len(poli.get("Plinti", [])) == len(M["plinti"]), f"{len(poli.get('Plinti', []))}")
print(f"plinti: {len(M['plinti'])}")

if diff:
    print("\n".join(diff[:60]))
    sys.exit(1)
print("OK")
