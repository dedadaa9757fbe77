"""Steel base plates on the plan worked by hand from the joint data of
tests/drawings/test_carpenterie_fondazioni.cpp (PiastreDiBaseBulloniEDadi),
and compared with what a reader finds in the plan's DXF file.

    carpenterie_unioni.py DUMP.json

The data (lengths in mm in the file, cm on the plan: / 10):
- joint 1 on the node at (200, 300) of storey 1, column roll 120: the plate
  axes turn by a = roll - 90 = 30 degrees (counter-clockwise). Plate 300 x
  400, no extension; outer outline enlarged by G = 100 (40 x 50 cm), its
  corners joined to the plate's; 4 bolts of D 20 at (50, 50), (250, 50),
  (50, 350), (250, 350) from the plate's corner (-w/2, -l/2);
- joint 5 on the same node, roll 90 (a = 0): plate 200 x 300 with an
  extension E = 100 behind the node: its centre moves (L - E)/20 = 10 cm
  along the plate's length and its length grows by E/10 = 10 cm (20 x 40
  cm from y = 290 to 330); the outer flag set but G = 0: no outer outline;
  2 bolts of D 24 at (100, 50) and (100, 350);
- joints 2 (a node of storey 2), 3 (sub-kind 3, not a base plate) and 4 (a
  kind outside the steel-member family 1..49) are not drawn.
Each bolt: a circle of radius D/20 and the nut, a regular hexagon of
circumradius D/10 with a vertex at angle 0 of the plan's axes.

Prints one line per check and "OK"; exit 1 with the differences otherwise.
"""
import json
import math
import sys

# Run by the C++ test on the plan it writes (a dump as argument).
SOLO_CON_ARGOMENTI = "tests/drawings/test_carpenterie_fondazioni.cpp"

TOL = 0.01

with open(sys.argv[1]) as f:
    D = json.load(f)

errori = []


def controlla(nome, ok, dettaglio=""):
    print(("ok   " if ok else "ERR  ") + nome + (": " + dettaglio if dettaglio else ""))
    if not ok:
        errori.append(nome)


def ruota(c, a, x, y):
    r = math.radians(a)
    return (c[0] + x * math.cos(r) - y * math.sin(r), c[1] + x * math.sin(r) + y * math.cos(r))


def rettangolo(c, a, w, l):
    return [ruota(c, a, -w / 2, -l / 2), ruota(c, a, -w / 2, l / 2), ruota(c, a, w / 2, l / 2),
            ruota(c, a, w / 2, -l / 2)]


piastre, esterni, bulloni = [], [], []
# Joint 1.
c1, a1, w1, l1 = (200.0, 300.0), 30.0, 30.0, 40.0
piastre.append(rettangolo(c1, a1, w1, l1))
esterni.append(rettangolo(c1, a1, w1 + 10, l1 + 10))
for bx, by in ((50, 50), (250, 50), (50, 350), (250, 350)):
    bulloni.append((ruota(c1, a1, -w1 / 2 + bx / 10, -l1 / 2 + by / 10), 20.0))
# Joint 5.
L, E = 300.0, 100.0
c5 = ruota((200.0, 300.0), 0.0, 0.0, (L - E) / 20)
w5, l5 = 20.0, L / 10 + E / 10
piastre.append(rettangolo(c5, 0.0, w5, l5))
for bx, by in ((100, 50), (100, 350)):
    bulloni.append((ruota(c5, 0.0, -w5 / 2 + bx / 10, -l5 / 2 + by / 10), 24.0))
print("piastra 5 da y =", c5[1] - l5 / 2, "a", c5[1] + l5 / 2)


def uguali(p, q):
    return len(p) == len(q) and all(math.dist(a, b) < TOL for a, b in zip(p, q))


quad = [[tuple(v) for v in p["punti"]] for p in D["polilinee"] if p["layer"] == "0" and len(p["punti"]) == 4]
esa = [[tuple(v) for v in p["punti"]] for p in D["polilinee"] if p["layer"] == "0" and len(p["punti"]) == 6]
attesi = piastre + esterni
controlla("contorni", len(quad) == len(attesi), f"{len(quad)} / {len(attesi)}")
for i, p in enumerate(attesi):
    controlla(f"contorno {i + 1}", any(uguali(p, q) for q in quad))
linee = [(tuple(l["da"]), tuple(l["a"])) for l in D["linee"] if l["layer"] == "0"]
controlla("raccordi degli spigoli", len(linee) == 4)
for p, q in zip(piastre[0], esterni[0]):
    controlla("raccordo", any(math.dist(p, a) < TOL and math.dist(q, b) < TOL for a, b in linee))
cerchi = [(tuple(c["centro"]), c["raggio"]) for c in D["cerchi"] if c["layer"] == "0"]
controlla("bulloni", len(cerchi) == len(bulloni), f"{len(cerchi)}")
controlla("dadi", len(esa) == len(bulloni), f"{len(esa)}")
for (p, d) in bulloni:
    controlla(f"bullone in ({p[0]:.3f}, {p[1]:.3f})",
              any(math.dist(p, c) < TOL and abs(r - d / 20) < TOL for c, r in cerchi))
    dado = [(p[0] + d / 10 * math.cos(2 * math.pi * k / 6), p[1] + d / 10 * math.sin(2 * math.pi * k / 6))
            for k in range(6)]
    controlla("dado", any(uguali(dado, q) for q in esa))

if errori:
    print("differenze:", errori)
    sys.exit(1)
print("OK")
