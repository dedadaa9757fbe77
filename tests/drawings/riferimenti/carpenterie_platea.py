"""The raft of a foundation plan worked from its check record alone, and
compared with what a reader finds in the plan's DXF file.

    carpenterie_platea.py PLATEA.json DUMP.json

PLATEA.json: the raft's outline (its grid points), its check-record number,
raft or plate, thickness, angle of the local axis 1, the check's new-rule
flag and bar-axis distance, the designed main mesh of each direction
(diameter mm, spacing cm, top and bottom cover cm), the links (diameter,
spacing across, along) and the model's covers of plates and rafts.
DUMP.json: the DXF check's dump (tests/support/controllo_dxf.py).

Rules worked here (cm):
- the cover c that lays the bars out: the check's bar-axis distance under
  the new rule, otherwise the model's cover of rafts (of plates for a
  plate); the bars lie within the outline less c (EN 1992-1-1 4.4.1, the
  nominal cover to the bars);
- rows of a grid of spacing s over a clear width B' = B - 2c:
  floor((B' - phi) / s) + 1, the first at c + phi/2 from the edge; the bars
  of direction 1 run along the local axis 1 (here x), those of direction 2
  across it; each bar in plan runs from edge less c to edge less c (the
  anchorage always runs out of a raft, so both ends are bent down);
- each bar is bent down to the other layer at both ends: legs of
  h = thickness - top cover - bottom cover, so the developed length is
  B - 2c + 2h; the table gives the longest, truncated to whole cm;
- labels: "H= %2.1f" of the thickness, "X= ø%d/%d" and "Y= ø%d/%d" with the
  spacing truncated, then " h'= %2.1f" when the two covers agree (else
  " h'e= ... h'i= ..."), "Doppia armatura"; the link text only with links;
  the name "Platea %2d" (plate: "Piastra").

Prints one line per check and "OK"; exit 1 with the differences otherwise.
"""
import json
import math
import sys

# Run by the C++ test on the plan it writes (the raft and a dump as arguments).
SOLO_CON_ARGOMENTI = "tests/drawings/test_carpenterie_fondazioni.cpp"

TOL = 0.02

with open(sys.argv[1]) as f:
    P = json.load(f)
with open(sys.argv[2]) as f:
    D = json.load(f)

errori = []


def controlla(nome, ok, dettaglio=""):
    print(("ok   " if ok else "ERR  ") + nome + (": " + dettaglio if dettaglio else ""))
    if not ok:
        errori.append(nome)


assert abs(P["angolo"]) < 1e-9, "the worked rules take the local axis 1 along x"
xs = [p[0] for p in P["contorno"]]
ys = [p[1] for p in P["contorno"]]
x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
# The outline is its bounding rectangle (the example's raft is).
for x, y in P["contorno"]:
    assert min(abs(x - x0), abs(x - x1)) < 1e-6 or min(abs(y - y0), abs(y - y1)) < 1e-6
c = P["dist_arm"] if P["nuova"] else (P["copriferri"][1] if P["platea"] else P["copriferri"][0])
print("copriferro di posa c =", c)

fiX, sX, csX, ciX = P["x"]
fiY, sY, csY, ciY = P["y"]


def righe(B, fi, s):
    return math.floor((B - 2 * c - fi / 10.0) / s) + 1


def linee(layer):
    return [l for l in D["linee"] if l["layer"] == layer]


# Direction 1: bars along x at y = y0 + c + fi/20 + k s.
d1 = linee("PLATEE_FERRI_D1")
n1 = righe(y1 - y0, fiX, sX)
controlla("ferri dir. 1", len(d1) == n1, f"{len(d1)} / {n1}")
yy = sorted(l["da"][1] for l in d1)
atteso_y = [y0 + c + fiX / 20.0 + k * sX for k in range(n1)]
controlla("ordinate dir. 1", len(yy) == n1 and all(abs(a - b) < TOL for a, b in zip(yy, atteso_y)))
controlla("estremi dir. 1", all(abs(l["da"][1] - l["a"][1]) < TOL and
                                 abs(abs(l["a"][0] - l["da"][0]) - (x1 - x0 - 2 * c)) < TOL and
                                 abs(min(l["a"][0], l["da"][0]) - (x0 + c)) < TOL for l in d1))
# Direction 2: bars along y at x = x0 + c + fi/20 + k s.
d2 = linee("PLATEE_FERRI_D2")
n2 = righe(x1 - x0, fiY, sY)
controlla("ferri dir. 2", len(d2) == n2, f"{len(d2)} / {n2}")
xx = sorted(l["da"][0] for l in d2)
atteso_x = [x0 + c + fiY / 20.0 + k * sY for k in range(n2)]
controlla("ascisse dir. 2", len(xx) == n2 and all(abs(a - b) < TOL for a, b in zip(xx, atteso_x)))
controlla("estremi dir. 2", all(abs(l["da"][0] - l["a"][0]) < TOL and
                                 abs(abs(l["a"][1] - l["da"][1]) - (y1 - y0 - 2 * c)) < TOL for l in d2))

# The outline: one closed polyline through the grid points.
pl = [p for p in D["polilinee"] if p["layer"] == "Platee"]
controlla("contorno", len(pl) == 1 and sorted(map(tuple, pl[0]["punti"])) == sorted(map(tuple, P["contorno"])))

testi = [t["testo"] for t in D["testi"]]


def copr(cs, ci):
    return " h'= %2.1f" % cs if cs == ci else " h'e= %2.1f h'i= %2.1f" % (cs, ci)


nome = ("Platea " if P["platea"] else "Piastra ") + "%2d" % P["numero"]
etichette = ["H= %2.1f" % P["spessore"],
             "X= ø%d/%d" % (fiX, math.trunc(sX)) + copr(csX, ciX),
             "Y= ø%d/%d" % (fiY, math.trunc(sY)) + copr(csY, ciY),
             "Doppia armatura", nome]
for e in etichette:
    controlla("etichetta " + e, e in testi)
staffe = any(t.startswith("Staffe") for t in testi)
controlla("staffe", staffe == (P["staffe"][1] > 0))

# The table: a row per direction with diameter, longest bar, covers, spacing.
L1 = math.trunc((x1 - x0 - 2 * c) + 2 * (P["spessore"] - csX - ciX))
L2 = math.trunc((y1 - y0 - 2 * c) + 2 * (P["spessore"] - csY - ciY))
print("ferro più lungo dir. 1 =", L1, " dir. 2 =", L2)
riga = [str(fiX), str(L1), "%1.1f" % csX, str(math.trunc(sX)), "%1.1f" % ciX, str(math.trunc(sX)),
        str(fiY), str(L2), "%1.1f" % csY, str(math.trunc(sY)), "%1.1f" % ciY, str(math.trunc(sY))]
tab = [t for t in D["testi"] if t["layer"] == "0"]
# The row of the main mesh: the texts on the line of the raft's prefix.
pref = [t for t in tab if t["testo"] == ("Platea " if P["platea"] else "Piastra ").strip() or
        t["testo"] == ("Platea " if P["platea"] else "Piastra ")]
controlla("riga della maglia principale", len(pref) == 1)
if pref:
    stessa = sorted((t for t in tab if abs(t["y"] - pref[0]["y"]) < TOL and t["x"] > pref[0]["x"]),
                    key=lambda t: t["x"])
    trovata = [t["testo"] for t in stessa]
    controlla("valori della tabella", trovata == riga, f"{trovata} / {riga}")
for h in ("Armatura a flessione", "Direzione 1", "Direzione 2", "Estradosso", "Intradosso"):
    controlla("intestazione " + h, any(t["testo"] == h for t in tab))

if errori:
    print("differenze:", errori)
    sys.exit(1)
print("OK")
