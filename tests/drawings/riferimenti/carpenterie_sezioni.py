"""The key of the section types of a storey ("Sezioni usate") worked from the
model alone, and compared with what a reader finds in the plan's DXF file.

    carpenterie_sezioni.py SEZIONI.json DUMP.json

SEZIONI.json: the options' section scale f, the section types of the
storey's columns (one per grid line that has one) and beams, and every
section type of the model (number, shape letter, D1, D2, concrete name);
the floor types of its slab meshes, its loads' cantilever sides (two
extents and the floor type) and every floor type's kind and depth.
DUMP.json: the DXF check's dump (tests/support/controllo_dxf.py).

What the key must show, with columns and beams labelled by type number:
- one cell per type a column or a beam of the storey uses, none for the
  others (a 'V' type never); each cell "Tipo n", the type's material name,
  the scale "(Scala 1:20)";
- every cell of one size: width max(70 f, widest outline x f) + 30 f,
  height tallest outline x f + 30 f (a rectangle's outline is D1 x D2, a
  circle's D1 x D1);
- the outline's dimensions: a rectangle D1 and D2, a circle its diameter,
  the values rounded to whole cm;
- right of it the floor key: one cell per floor type of a slab mesh with a
  depth or of a cantilever side with both extents, kinds 2, 3, 5 to 11 and
  13 left out; each with the floor's depth dimensioned.

Prints one line per check and "OK"; exit 1 with the differences otherwise.
"""
import json
import sys

# Run by the C++ test on the plan it writes (the model and a dump as arguments).
SOLO_CON_ARGOMENTI = "tests/drawings/test_carpenterie_fondazioni.cpp"

TOL = 0.02

with open(sys.argv[1]) as f:
    M = json.load(f)
with open(sys.argv[2]) as f:
    D = json.load(f)

errori = []


def controlla(nome, ok, dettaglio=""):
    print(("ok   " if ok else "ERR  ") + nome + (": " + dettaglio if dettaglio else ""))
    if not ok:
        errori.append(nome)


tipi = {t["numero"]: t for t in M["tipi"]}
usati = sorted(t for t in set(M["pilastri"]) | set(M["travi"]) if t in tipi and tipi[t]["forma"] != "V")
print("tipi usati:", usati)
f = M["scala"]

# The floor types: those of the slab meshes with a depth, and of the
# cantilever sides with both extents; solid slabs, slabs on ground and the
# kinds of other elements (2, 3, 5 to 11, 13) are not shown.
solai = {t["numero"]: t for t in M["solai"]}
s_usati = {k for k in M["maglie"] if k in solai and solai[k]["spessore"] > 0}
s_usati |= {s[2] for s in M["sbalzi"] if s[0] != 0 and s[1] != 0 and s[2] in solai}
s_usati = sorted(k for k in s_usati if solai[k]["tipo"] not in (2, 3, 5, 6, 7, 8, 9, 10, 11, 13))
print("solai usati:", s_usati)

testi = D["testi"]
titoli = sorted(t["x"] for t in testi if t["testo"] == "Sezioni usate")
controlla("titoli", len(titoli) == (1 if usati else 0) + (1 if s_usati else 0), f"{len(titoli)}")
# The floor key stands right of the members' one.
confine = titoli[1] - 1 if len(titoli) > 1 else float("inf")
tipo = [t for t in testi if t["layer"] == "TESTI" and t["testo"].startswith("Tipo ")]
celle = sorted(int(t["testo"][5:]) for t in tipo if t["x"] < confine)
controlla("una cella per tipo usato", celle == usati, f"{celle} / {usati}")
celle_s = sorted(int(t["testo"][5:]) for t in tipo if t["x"] >= confine)
controlla("una cella per solaio usato", celle_s == s_usati, f"{celle_s} / {s_usati}")
controlla("scala", sum(1 for t in testi if t["testo"] == "(Scala 1:20)") == len(usati))
for n in usati:
    nome = tipi[n]["materiale"].strip()
    if nome:
        controlla(f"materiale del tipo {n}", any(t["testo"] == nome and t["layer"] == "TESTI" for t in testi), nome)


def ingombro(t):
    return (t["d1"], t["d1"]) if t["forma"] == "C" else (t["d1"], t["d2"])


W = max([70 * f] + [ingombro(tipi[n])[0] * f for n in usati]) + 30 * f
H = max(ingombro(tipi[n])[1] * f for n in usati) + 30 * f
cornici = [p for p in D["polilinee"] if p["layer"] == "TABELLA" and len(p["punti"]) == 4 and
           max(q[0] for q in p["punti"]) < confine]
controlla("cornici", len(cornici) == len(usati), f"{len(cornici)}")
for p in cornici:
    xs = [q[0] for q in p["punti"]]
    ys = [q[1] for q in p["punti"]]
    controlla("misure della cornice", abs(max(xs) - min(xs) - W) < TOL and abs(max(ys) - min(ys) - H) < TOL,
              f"{max(xs) - min(xs)} x {max(ys) - min(ys)} / {W} x {H}")

quote = sorted(q["testo"] for q in D["quote"] if q["layer"] == "SEZIONI" and max(q["p1"][0], q["p2"][0]) < confine)
quote_s = sorted(q["testo"] for q in D["quote"] if q["layer"] == "SEZIONI" and max(q["p1"][0], q["p2"][0]) >= confine)
controlla("spessori dei solai", quote_s == sorted(str(round(solai[k]["spessore"])) for k in s_usati), f"{quote_s}")
attese = []
for n in usati:
    t = tipi[n]
    attese += [str(round(t["d1"]))] if t["forma"] == "C" else [str(round(t["d1"])), str(round(t["d2"]))]
controlla("quote delle sezioni", quote == sorted(attese), f"{quote} / {sorted(attese)}")

if errori:
    print("differenze:", errori)
    sys.exit(1)
print("OK")
