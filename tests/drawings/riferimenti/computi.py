"""The steel bills of a small rebar schedule worked by hand: every table of
the document "Contabilità Ferri", by family, material and diameter, and by
frame, for the schedule of tests/drawings/test_computi.cpp (the same
entries, written here again), never from the program.

    computi.py ferri            the tables by material (JSON)
    computi.py ferri_telaio     the tables by frame (JSON)
    computi.py scrittore        the writer's own table (JSON)

Rules:
- a bar of d mm and length l m weighs (d/2000)^2 * pi * l * 7850 (its
  cross-section in m^2 times its length times 7850 kg/m^3 of steel), shown
  in the weight column;
- a family's length of diameter d on storey s = sum over its entries of
  (bars on s) x (length of one bar) / 100 m;
- every printed value has one decimal ("%8.1f"); a "TOTALE" is the sum of
  the printed values of its group, a storey's "Totali" row the sum of the
  printed family rows of its material and diameter, a structure row the sum
  of the printed storey rows;
- storeys from the top down to the foundation; a family with no bars on a
  storey has no group there; a value of exactly 0 leaves its cell empty.
"""
import json
import math
import sys

# Run with its arguments by the test that reads its output.
SOLO_CON_ARGOMENTI = "tests/drawings/test_computi.cpp"

S = 2
NOMI_PIANI = {0: "Fondazione", 1: "Piano 1", 2: "Piano 2"}
MATERIALI = {1: "B450C", 2: "B450A"}
FAMIGLIE = [("Travi", ("LongCampata", "StafCampata")), ("Pilastri", ("LongColonna", "StafColonna")),
            ("Pareti", ("OrizParete", "VertParete", "StafParete")), ("Platee", ("OrizPlatea", "VertPlatea"))]
# kind, diameter mm, material, length of one bar cm, bars per storey 0..2,
# bars per storey and frame 0..1
VOCI = [
    ("LongCampata", 16, 1, 450.0, [0, 4, 2], [[0, 0], [3, 1], [0, 2]]),
    ("StafCampata", 8, 1, 180.0, [0, 30, 20], [[0, 0], [20, 10], [20, 0]]),
    ("LongCampata", 16, 2, 600.0, [0, 0, 3], [[0, 0], [0, 0], [0, 3]]),
    ("LongColonna", 20, 1, 320.0, [0, 8, 8], [[0, 0], [0, 0], [0, 0]]),
    ("StafColonna", 8, 1, 140.0, [0, 25, 25], [[0, 0], [0, 0], [0, 0]]),
    ("VertParete", 10, 1, 10000.0, [0, 1, 0], [[0, 0], [0, 0], [0, 0]]),
    ("StafParete", 0, 1, 100.0, [0, 2, 0], [[0, 0], [0, 0], [0, 0]]),
    ("OrizPlatea", 12, 1, 1234.6, [10, 0, 0], [[0, 0], [0, 0], [0, 0]]),
]


def peso(d, l):
    return (d / 2000.0) ** 2 * math.pi * l * 7850.0


def r1(x):
    return round(x + 1e-9, 1)


def f1(x):
    return "%.1f" % x


def cella(x):
    return "" if x == 0 else f1(x)


def totale(righe):
    """The bold closing row of a group: the first total always, the second when positive."""
    l = r1(sum(r1(a) for a, _ in righe))
    w = r1(sum(r1(b) for _, b in righe))
    return ["", "", "TOTALE", f1(l), f1(w) if w > 0 else ""]


def ferri(per_telaio):
    tabelle = []
    strutt = {}
    for s in range(S, -1, -1):
        righe = []
        piano = {}
        for fam, tipi in FAMIGLIE:
            gruppi = {}
            travi = fam == "Travi"
            for tipo, d, m, luce, n, nt in VOCI:
                if tipo not in tipi:
                    continue
                if per_telaio and travi:
                    for j, c in enumerate(nt[s]):
                        if c > 0:
                            gruppi.setdefault(j, {}).setdefault(d, 0.0)
                            gruppi[j][d] += c * luce
                elif n[s] > 0:
                    chiave = 0 if per_telaio else m
                    gruppi.setdefault(chiave, {}).setdefault(d, 0.0)
                    gruppi[chiave][d] += n[s] * luce
            if not gruppi:
                continue
            righe.append(([fam, ("Telaio" if travi else "") if per_telaio else "Tipo Mat",
                           "Diametro [mm]", "Sviluppo [ml]", "Peso [daN]"], True))
            valori = []
            for g in sorted(gruppi):
                primo = True
                for d in sorted(gruppi[g]):
                    l = gruppi[g][d] / 100.0
                    w = peso(d, l)
                    etichetta = (str(g) if travi else "") if per_telaio else MATERIALI[g]
                    righe.append((["", etichetta if primo else "", str(d), cella(r1(l)), cella(r1(w))], False))
                    primo = False
                    valori.append((l, w))
                    k = (0 if per_telaio else g, d)
                    a = piano.get(k, (0.0, 0.0))
                    piano[k] = (a[0] + r1(l), a[1] + r1(w))
            righe.append((totale(valori), True))
        if not righe:
            continue
        righe.append((["Totali", "" if per_telaio else "Tipo Mat", "Diametro [mm]", "Sviluppo [ml]",
                       "Peso [daN]"], True))
        valori = []
        ultimo = None
        for (g, d) in sorted(piano):
            l, w = piano[(g, d)]
            nome = "" if per_telaio else (MATERIALI[g] if g != ultimo else "")
            ultimo = g
            righe.append((["", nome, str(d), cella(r1(l)), cella(r1(w))], False))
            valori.append((l, w))
            a = strutt.get((g, d), (0.0, 0.0))
            strutt[(g, d)] = (a[0] + r1(l), a[1] + r1(w))
        righe.append((totale(valori), True))
        tabelle.append({"titolo": NOMI_PIANI[s], "righe": righe})
    righe = [(["", "" if per_telaio else "Tipo Mat", "Diametro [mm]", "Sviluppo [ml]", "Peso [daN]"], True)]
    valori = []
    ultimo = None
    for (g, d) in sorted(strutt):
        l, w = strutt[(g, d)]
        nome = "" if per_telaio else (MATERIALI[g] if g != ultimo else "")
        ultimo = g
        righe.append((["", nome, str(d), cella(r1(l)), cella(r1(w))], False))
        valori.append((l, w))
    righe.append((totale(valori), True))
    tabelle.append({"titolo": "Totale Struttura", "righe": righe})
    return tabelle


def scrittore():
    """Two groups of three values per row with patterns %8.1f, %8.2f and
    %8.3f; each TOTALE sums the printed values of its own group."""
    gruppi = [("Travi", [(1.04, 2.004, 0.0), (2.04, 0.0, 0.0004)]), ("Pilastri", [(0.36, 1.111, 0.5554)])]
    formati = ["%.1f", "%.2f", "%.3f"]
    righe = []
    for nome, valori in gruppi:
        righe.append(([nome, "A", "B", "C"], True))
        for v in valori:
            righe.append((["x"] + ["" if x == 0 else formati[i] % x for i, x in enumerate(v)], False))
        t = [round(sum(round(v[i], 1 + i) for v in valori), 1 + i) for i in range(3)]
        righe.append((["TOTALE", formati[0] % t[0]] + [formati[i] % t[i] if t[i] > 0 else "" for i in (1, 2)],
                      True))
    return [{"titolo": "Piano 1", "righe": righe}]


def json_tabelle(tabelle):
    return [{"titolo": t["titolo"], "righe": [c for c, _ in t["righe"]], "grassetto": [b for _, b in t["righe"]]}
            for t in tabelle]


if __name__ == "__main__":
    caso = sys.argv[1] if len(sys.argv) > 1 else "ferri"
    t = {"ferri": lambda: ferri(False), "ferri_telaio": lambda: ferri(True), "scrittore": scrittore}[caso]()
    json.dump(json_tabelle(t), sys.stdout, ensure_ascii=False, indent=1)
