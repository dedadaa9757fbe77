"""The steel bills of a small rebar schedule worked by hand: every table of
the document "Contabilità Ferri", by family, material and diameter, and by
frame, for the schedule of tests/drawings/test_computi.cpp (the same
entries, written here again), never from the program.

    computi.py ferri            the tables by material (JSON)
    computi.py ferri_telaio     the tables by frame (JSON)
    computi.py scrittore        the writer's own table (JSON)
    computi.py pali_materiale   the pile bill, piles by concrete (JSON)
    computi.py pali_camicia     the same, the casing length kept in the record
    computi.py pali_diametro    the pile bill, piles by diameter (JSON)
    computi.py legno            the timber bill of the hand members (JSON)
    computi.py solai FILE       the floor bill of the geometry in FILE (JSON
                                written by the test from the model: storeys,
                                fixed-line coordinates of each floor panel,
                                balcony sides with their two extents)
    computi.py cls FILE         the concrete bill of the records and section
                                dimensions in FILE (JSON written by the test)
    computi.py acciaio          the structural-steel bill of the hand members (JSON)
    computi.py legno_pannelli   the timber bill of hand walls and slabs (JSON)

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
import struct
import sys

# Run with its arguments by the test that reads its output.
SOLO_CON_ARGOMENTI = "tests/drawings/test_computi.cpp"

S = 2
NOMI_PIANI = {0: "Fondazione", 1: "Piano 1", 2: "Piano 2"}
MATERIALI = {1: "B450C", 2: "B450A"}
FAMIGLIE = [("Travi", ("LongCampata", "StafCampata")), ("Pilastri", ("LongColonna", "StafColonna")),
            ("Pareti", ("OrizParete", "VertParete", "StafParete")), ("Platee", ("OrizPlatea", "VertPlatea")),
            ("Travi di accoppiamento", ("TraviAccoppiamento",))]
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
    # A coupling beam's top bars, as its sheet lists them: 3 of 180 cm.
    ("TraviAccoppiamento", 14, 1, 180.0, [0, 0, 3], [[0, 0], [0, 0], [0, 0]]),
]


def singola(x):
    """x as a 32-bit float holds it."""
    return struct.unpack("f", struct.pack("f", x))[0]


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
                           "Diametro [mm]", "Sviluppo [ml]", "Peso [kg]"], True))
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
                       "Peso [kg]"], True))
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
    righe = [(["", "" if per_telaio else "Tipo Mat", "Diametro [mm]", "Sviluppo [ml]", "Peso [kg]"], True)]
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


# The pile bill. Plinth types (cm): pile diameter D, pile length L, cap
# height Hb, concrete, reinforcing steel, casing steel, pile kind (0 bored,
# 1 micropile).
TIPI_PLINTO = {1: dict(D=60.0, L=1000.0, Hb=80.0, cls=1, acc=1, carp=0, kind=0),
               2: dict(D=20.0, L=1200.0, Hb=60.0, cls=2, acc=1, carp=1, kind=1)}
CLS = {1: "C25/30", 2: "C30/37"}
CARP = {1: "S275"}
# Piles under a layout: 1 and 13 one, 2 two, 3 three, 4 and 5 four.
PALI_SCHEMA = {1: 1, 13: 1, 2: 2, 3: 3, 4: 4, 5: 4}
# The plinth records in file order: fixed line, type, layout, check outcome,
# longitudinal bars (count, mm), hoops (mm, critical zone length, spacing
# there and outside, cm), casing (wall mm, steel area cm2).
PLINTI = [
    dict(filo=5, tipo=1, schema=4, esito=1, nb=10, fi=16, fs=8, lzc=310.0, pzc=10.0, pn=20.0),
    dict(filo=7, tipo=2, schema=13, esito=1, spes=8.8, area=25.2),
    dict(filo=8, tipo=1, schema=4, esito=3, nb=10, fi=16, fs=8, lzc=310.0, pzc=10.0, pn=20.0),
    dict(filo=6, tipo=1, schema=11, esito=1),
    dict(filo=9, tipo=1, schema=1, esito=1, nb=6, fi=20, fs=0, lzc=300.0, pzc=10.0, pn=20.0),
    dict(filo=10, tipo=2, schema=2, esito=1),
]


def pari(x):
    """Rounding with halves to the even neighbour (Python's round)."""
    return round(x)


def lunghezza_camicia(L, Hfond, fi_anc):
    """The casing of a micropile: its length and the anchorage into the cap,
    the cap's depth less 20 cm of concrete over the casing's top, at least
    trunc(41 diameters) of the anchorage bars (41 x 12 mm = 49.2 -> 49 cm)."""
    return L + max(Hfond - 20, math.trunc(41 * fi_anc / 10))


# The anchorage bars of the micropiles' heads (plinth preferences, mm).
FI_ANCORAGGIO = 12


# The commercial bar length of the preferences (cm).
LUNG_COMMERCIALE = 1140


def barra_palo(L, Hb, fi_mm, Lb=LUNG_COMMERCIALE):
    """One longitudinal bar of a pile as its sheet lays it (cm, pieces summed):
    40 diameters into the cap when they fit in Hb - 10, else Hb - 10 and a hook
    max(60 fi - 2 Hb, 15); a bar no longer than the commercial length is one
    piece, a longer one is cut, each next piece starting 2 Lo = 80 fi above the
    previous one's foot (the hand plinths' materials have no strength, so the
    lap is 2 x 40 fi)."""
    fi = fi_mm / 10
    E, K = (40 * fi, 0.0) if 40 * fi <= Hb - 10 else (Hb - 10, max(60 * fi - 2 * Hb, 15))
    Lo, Lb = 40 * fi, max(Lb, 400)
    t, b = L + E, max(0, L + E - Lb + K)
    somma = t - b + K
    while b > 0:
        t = b + 2 * Lo
        b = max(0, t - Lb)
        somma += t - b
    return somma


def cime_barra_palo(L, Hb, fi_mm, Lb=LUNG_COMMERCIALE):
    """The tops of the pieces of barra_palo's bar, from the top (cm)."""
    fi = fi_mm / 10
    E, K = (40 * fi, 0.0) if 40 * fi <= Hb - 10 else (Hb - 10, max(60 * fi - 2 * Hb, 15))
    Lo, Lb = 40 * fi, max(Lb, 400)
    t = L + E
    b = max(0, t - Lb + K)
    cime = [t]
    while b > 0:
        t = b + 2 * Lo
        b = max(0, t - Lb)
        cime.append(t)
    return cime


def staffe_palo(L, R, c, fis, sc, Lc, s, fi_mm, Hb, Lb=LUNG_COMMERCIALE):
    """The stirrups of one pile of one stretch as its sheet draws them under
    NTC 2018 (the hand model's code), cm, on the stirrup's centre line
    r = R - c - fis / 2: trunc(Lc / sc) + 1 head turns, as many closed hoops
    a pitch apart, each the circle and two hooks of 10 diameters (2 pi r +
    20 fis, whole cm), and a pitch below the last one the flat turn, a whole
    circle 2 pi r, that the spiral at the ordinary pitch starts from (a hoop
    where no spiral follows); the spiral to the toe, h / s turns of
    sqrt((2 pi r)^2 + s^2) each (a helix), one coil per cage of the bars
    (the tops of barra_palo's pieces after the first), two coils lapped
    2 x 40 fis along the wire (the hand materials have no strength)."""
    r = R - c - fis / 2
    anello = round(2 * math.pi * r + 20 * fis)
    nc = math.trunc(Lc / sc) + 1
    h = L - nc * sc
    ordinaria = Lc < L and h > 0
    piede = (2 * math.pi * r if ordinaria else anello) if nc * sc <= L else 0
    spirale = h / s * math.hypot(2 * math.pi * r, s) if ordinaria else 0.0
    giunti = [t for t in cime_barra_palo(L, Hb, fi_mm, Lb)[1:] if 0 < t < h] if ordinaria else []
    return nc * anello + piede + spirale + len(giunti) * 80 * fis


def pali(per_materiale, camicia_tenuta=False):
    """Bars of a concrete pile: n x count x the bar its sheet lays (barra_palo);
    stirrups as its sheet draws them (staffe_palo, the hand records keep no
    cover);
    the casing of a single micropile L x its steel area, 7850 kg/m3; a pile's
    concrete n x pi D^2 / 4 x L. Only satisfied plinths on piles (layouts
    other than 11 and 12) are billed."""
    billed = [p for p in PLINTI if p["esito"] == 1 and p["schema"] not in (11, 12)]
    barre = {}
    camicie = {}
    for p in billed:
        t = TIPI_PLINTO[p["tipo"]]
        n = PALI_SCHEMA[p["schema"]]
        if t["kind"] == 0:
            lb = barra_palo(t["L"], t["Hb"], p["fi"])
            k = (t["acc"], p["fi"])
            barre[k] = barre.get(k, 0.0) + p["nb"] * lb * n / 100
            if p["fs"]:
                k = (t["acc"], p["fs"])
                ls = staffe_palo(t["L"], t["D"] / 2, 0.0, p["fs"] / 10, p["pzc"], p["lzc"], p["pn"], p["fi"], t["Hb"])
                barre[k] = barre.get(k, 0.0) + ls * n / 100
        elif p["schema"] == 13 and t["kind"] == 1:
            k = (t["carp"], pari(p["spes"] * 10))
            # A record that keeps the casing length bills it; an older one
            # bills the micropile's own length.
            lc = lunghezza_camicia(t["L"], t["Hb"], FI_ANCORAGGIO) if camicia_tenuta else t["L"]
            camicie[k] = camicie.get(k, 0.0) + lc * p["area"] * n / 1e6

    def tabella(intest, valori, nomi, etichetta, peso, f3):
        righe = [(intest, True)]
        tutte = []
        for ma in sorted({k[0] for k in valori}):
            gr = []
            for (m2, c) in sorted(valori):
                if m2 != ma:
                    continue
                v = valori[(m2, c)]
                w = peso(c, v)
                righe.append((["", nomi[ma] if not gr else "", etichetta(c), f3 % v, "%.1f" % w], False))
                gr.append((round(v, 3 if f3 == "%.3f" else 1), round(w, 1)))
            tutte += gr
            righe.append((["", "", "TOTALE", f3 % sum(a for a, _ in gr), "%.1f" % sum(b for _, b in gr)], True))
        righe.append((["", "", "TOTALE", f3 % sum(a for a, _ in tutte), "%.1f" % sum(b for _, b in tutte)], True))
        return {"titolo": "Contabilità Pali", "righe": righe}

    t1 = tabella(["Arm.", "Tipo Mat", "Diametro [mm]", "Sviluppo [ml]", "Peso [kg]"], barre, {1: "B450C"},
                 str, lambda d, l: peso(d, l), "%.1f")
    t2 = tabella(["Camicia", "Tipo Mat", "Spessore [mm]", "Volume [m³]", "Peso [kg]"], camicie, CARP,
                 lambda k: "%.1f" % (k / 10), lambda k, v: 7850 * v, "%.3f")
    righe = [(["CLS" if per_materiale else "Diametri", "Tipo Mat" if per_materiale else "Diametro [cm]", "Filo",
               "TIPO", "Num", "Profondità [ml]", "Lunghezza [ml]", "Volume [m³]"], True)]
    chiave = (lambda p: TIPI_PLINTO[p["tipo"]]["cls"]) if per_materiale else (lambda p: int(TIPI_PLINTO[p["tipo"]]["D"]))
    etichetta = (lambda g: CLS[g]) if per_materiale else str
    tutte = []
    for g in sorted({chiave(p) for p in billed}):
        gr = []
        for p in billed:
            if chiave(p) != g:
                continue
            t = TIPI_PLINTO[p["tipo"]]
            n = PALI_SCHEMA[p["schema"]]
            lung = n * t["L"] / 100
            vol = (t["D"] / 2) ** 2 * math.pi * t["L"] * n / 1e6
            righe.append((["", etichetta(g) if not gr else "", str(p["filo"]), str(p["tipo"]), str(n),
                           "%.2f" % (t["L"] / 100), "%.2f" % lung, "%.3f" % vol], False))
            gr.append((round(lung, 2), round(vol, 3)))
        tutte += gr
        righe.append((["", "", "", "", "", "TOTALE", "%.2f" % sum(a for a, _ in gr), "%.3f" % sum(b for _, b in gr)],
                      True))
    righe.append((["", "", "", "", "", "TOTALE", "%.2f" % sum(a for a, _ in tutte), "%.3f" % sum(b for _, b in tutte)],
                  True))
    return [t1, t2, {"titolo": "Contabilità Pali", "righe": righe}]


def area_poligono(p):
    """Shoelace area of a plane polygon (cm2)."""
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(p, p[1:] + p[:1]))) / 2


def perimetro(p):
    return sum(math.hypot(p[(i + 1) % len(p)][0] - p[i][0], p[(i + 1) % len(p)][1] - p[i][1]) for i in range(len(p)))


def ritaglia(poligono, convesso):
    """Sutherland-Hodgman: the part of `poligono` inside the convex,
    counter-clockwise `convesso`."""
    out = list(poligono)
    for i in range(len(convesso)):
        a, b = convesso[i], convesso[(i + 1) % len(convesso)]
        dentro = lambda p: (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= -1e-9
        def taglio(p, q):
            d1 = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
            d2 = (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])
            t = d1 / (d1 - d2)
            return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))
        ingresso, out = out, []
        for j in range(len(ingresso)):
            p, q = ingresso[j], ingresso[(j + 1) % len(ingresso)]
            if dentro(q):
                if not dentro(p):
                    out.append(taglio(p, q))
                out.append(q)
            elif dentro(p):
                out.append(taglio(p, q))
        if not out:
            break
    return out


def solai(file):
    """Floor areas: a panel's area is that of its outline through its fixed
    lines; a balcony side between fixed lines A and B standing out s1 at A
    and s2 at B, perpendicular to AB on its side (the right side "Dx" is the
    left of the way from A to B), has the outline A, B, B + s2 n, A + s1 n.
    Per storey (from the top), per slab kind and per floor type: panels then
    balconies, each area /1e4 m2 printed with one decimal; a group's TOTALE
    sums its printed rows; the storey's rows per kind sum the group totals;
    the structure's rows per kind and type sum the storeys'."""
    g = json.load(open(file))
    genere = {int(t): k for t, k in g["generi"].items()}
    tabelle = []
    strutt = {}
    for s in range(g["piani"], -1, -1):
        righe = []
        piano = {}
        for k in range(14):
            intest = False
            for t in sorted(genere):
                if genere[t] != k:
                    continue
                voci = [(p["fili"], area_poligono(p["punti"])) for p in g["maglie"] if p["piano"] == s and p["tipo"] == t]
                for b in g["balconi"]:
                    if b["piano"] != s or b["tipo"] != t:
                        continue
                    (ax, ay), (bx, by) = b["a"], b["b"]
                    l = math.hypot(bx - ax, by - ay)
                    nx, ny = -(by - ay) / l, (bx - ax) / l
                    v = 1 if b["dx"] else -1
                    pol = [(ax, ay), (bx, by), (bx + v * nx * b["s2"], by + v * ny * b["s2"]),
                           (ax + v * nx * b["s1"], ay + v * ny * b["s1"])]
                    voci.append((b["fili"], area_poligono(pol)))
                if not voci:
                    continue
                if not intest:
                    righe.append((["solaio di tipo %d" % k, "Tipo Sol", "Fili", "Area [m²]"], True))
                    intest = True
                tot = 0.0
                for i, (fili, a) in enumerate(voci):
                    righe.append((["", str(t) if i == 0 else "", fili, cella(r1(a / 1e4))], False))
                    tot += r1(a / 1e4)
                righe.append((["", "", "TOTALE", f1(tot)], True))
                piano[k] = piano.get(k, 0.0) + r1(tot)
                strutt[(k, t)] = strutt.get((k, t), 0.0) + r1(tot)
        if not righe:
            continue
        righe.append((["Totali", "", "", "Area [m²]"], False))
        for k in sorted(piano):
            righe.append((["", "", "solaio di tipo %d" % k, f1(piano[k])], False))
        righe.append((["", "", "TOTALE", f1(sum(r1(x) for x in piano.values()))], True))
        tabelle.append({"titolo": g["nomi"][str(s)], "righe": righe})
    righe = [(["", "Tipo Sol", "", "Area [m²]"], False)]
    ultimo = None
    for (k, t) in sorted(strutt):
        righe.append((["solaio di tipo %d" % k if k != ultimo else "", str(t), "", f1(strutt[(k, t)])], False))
        ultimo = k
    righe.append((["", "", "TOTALE", f1(sum(r1(x) for x in strutt.values()))], True))
    tabelle.append({"titolo": "Totale Struttura", "righe": righe})
    return tabelle


# The timber bill. Section types: number -> (area cm2, timber material).
SEZIONI_LEGNO = {1: (20 * 40, 1), 2: (30 * 30, 2)}
LEGNI = {1: "GL24h", 2: "C24"}
# Supports whose connection takes half its length off a span's end: a
# column under the span (concrete or masonry) and a wall across it.
DEDUCE = {"PilCa", "PilM", "ParOrt"}
# Spans: storey, fixed lines, type, span length, connections and supports at
# both ends, material (3 timber, 0 concrete).
CAMPATE = [
    (2, 1, 2, 1, 500, 30, "PilCa", 40, "PilCaSu", 3),
    (2, 2, 3, 2, 420, 30, "ParOrt", 30, "PilM", 3),
    (2, 4, 5, 1, 600, 30, "TraOrt", 30, "TraOrt", 3),
    (2, 5, 6, 1, 500, 30, "PilCa", 30, "PilCa", 0),
    (1, 1, 4, 1, 450, 0, "None", 0, "None", 3),
]
# Columns: storey, fixed line, type, height, material.
COLONNE = [(2, 3, 2, 300, 3), (1, 3, 2, 320, 3), (1, 4, 2, 320, 0)]


def legno():
    """Volume of a timber beam = A x clear length, of a column A x height
    (cm3 / 1e6 = m3); only members of material 3 count, whatever their check
    outcome; rows by timber material in record order, a family TOTALE, the
    storey's and the structure's totals by material (printed values added)."""
    tabelle = []
    strutt = {}
    for s in (2, 1):
        righe = []
        piano = {}
        for fam, col3, elementi in (("Travi", "Luce [ml]", CAMPATE), ("Pilastri", "Altezza [ml]", COLONNE)):
            gruppo = []
            for k in sorted(LEGNI):
                primo = True
                for e in elementi:
                    if fam == "Travi":
                        pi, ni, nf, tipo, luce, ci, ni_s, cf, nf_s, mt = e
                        L = luce - (ci / 2 if ni_s in DEDUCE else 0) - (cf / 2 if nf_s in DEDUCE else 0)
                        fili = "%d-%d" % (ni, nf)
                    else:
                        pi, filo, tipo, L, mt = e
                        fili = str(filo)
                    if pi != s or mt != 3 or SEZIONI_LEGNO[tipo][1] != k:
                        continue
                    vol = SEZIONI_LEGNO[tipo][0] * L / 1e6
                    gruppo.append((["", LEGNI[k] if primo else "", fili, "%.2f" % (L / 100), str(tipo), "%.3f" % vol],
                                   False))
                    primo = False
                    piano[k] = piano.get(k, 0.0) + round(vol, 3)
            if gruppo:
                righe.append(([fam, "Tipo Mat", "Fili", col3, "TIPO", "Volume [m³]"], True))
                righe += gruppo
                righe.append((["", "", "", "", "TOTALE", "%.3f" % sum(float(r[5]) for r, _ in gruppo)], True))
        if not righe:
            continue
        righe.append((["Totali", "Tipo Mat", "", "", "", "Volume [m³]"], False))
        for k in sorted(piano):
            righe.append((["", LEGNI[k], "", "", "", "%.3f" % piano[k]], False))
            strutt[k] = strutt.get(k, 0.0) + round(piano[k], 3)
        righe.append((["", "", "", "", "TOTALE", "%.3f" % sum(round(x, 3) for x in piano.values())], True))
        tabelle.append({"titolo": "Piano %d" % s, "righe": righe})
    righe = [(["", "Tipo Mat", "", "", "", "Volume [m³]"], False)]
    for k in sorted(strutt):
        righe.append((["", LEGNI[k], "", "", "", "%.3f" % strutt[k]], False))
    righe.append((["", "", "", "", "TOTALE", "%.3f" % sum(round(x, 3) for x in strutt.values())], True))
    tabelle.append({"titolo": "Totale Struttura", "righe": righe})
    return tabelle


# Supports that take half their connection off a span's clear length: a
# column below (PilCa 1, PilM 2) or a wall across it (ParOrt 6).
APPOGGI = (1, 2, 6)


def area_sezione(f, d, h):
    """Concrete area (cm2) of a section from its plates: 'R' b D1 x h D2;
    'T' web D1 x (D2 - D4) under a flange D3 x D4; 'I' two flanges D1 x D4
    and a web D3 x (D2 - 2 D4); 'F' a footing (D3 + D1 + D2) x H1 under a
    web D1 x H2."""
    if f == "R":
        return d[1] * d[2]
    if f == "T":
        return d[1] * (d[2] - d[4]) + d[3] * d[4]
    if f == "I":
        return 2 * d[1] * d[4] + d[3] * (d[2] - 2 * d[4])
    if f == "F":
        return (d[3] + d[1] + d[2]) * h[1] + d[1] * h[2]
    if f == "C":
        return math.pi * d[1] ** 2 / 4
    if f == "L":
        # the upright leg D3 x D2 and the rest of the lower leg (D1 - D3) x D4
        return d[3] * d[2] + (d[1] - d[3]) * d[4]
    if f == "+":
        # the upright D1 x (H1 + H2 + H3) and the cross arm's two reaches
        # (D2 + D3) x H2
        return d[1] * (h[1] + h[2] + h[3]) + (d[2] + d[3]) * h[2]
    raise SystemExit("forma %s non trattata qui" % f)


def cassero_trave(f, d, h):
    """Formed faces of a beam per cm (cm): the soffit, both sides and every
    face fresh concrete stands above (walked face by face in
    cassero_travi.py): under a tee's flange its overhangs' undersides; an
    I's upper flange's undersides and lower flange's tops; an angle's ledge
    top; a cross's arms' undersides and tops; a round beam in a round form
    all round; a foundation beam stands on its lean concrete: the top of its
    footing's overhangs and its sides."""
    if f == "C":
        return math.pi * d[1]
    if f == "+":
        return d[1] + 2 * (d[2] + d[3]) + 2 * (h[1] + h[2] + h[3])
    return {"K": d[1] + 2 * d[2], "R": d[1] + 2 * d[2], "T": d[3] + 2 * d[2], "I": d[1] + 2 * (d[1] - d[3]) + 2 * d[2],
            "L": d[1] + (d[1] - d[3]) + 2 * d[2], "F": d[2] + d[3] + 2 * (h[1] + h[2])}.get(f, 0.0)


def tubo_riempito(nome):
    return nome.replace(" ", "").upper()[:3] in ("CHS", "RHS", "SHS")


def sotto_solaio(c, t, lato):
    """What a slab t thick flush with a beam's top takes off its left (lato
    0) or right (1) side: on a round beam the arc above its soffit (at most
    half the round); on an outline the faces of that side the slab's
    concrete touches, walked face by face in cassero_travi.py (the vertical
    faces down to its soffit, never below the beam's; a flange's underside
    or a ledge's top it runs past; a ledge's top it bears on); a filled tube
    and a generic section have no form."""
    f, d, h = c["forma"], c["d"], c["h"]
    if f == "C" or (f == "K" and d[2] == 0 and not tubo_riempito(c["nome"])):
        if d[1] <= 0:
            return 0.0
        r = d[1] / 2.0
        return r * math.acos(1 - min(max(t, 0.0), 2 * r) / r)
    p = contorno_trave(c)
    return ct().coperto_dal_solaio(p, t, destro=lato == 1) if p else 0.0


def ct():
    """The outline walks of cassero_travi.py beside this script."""
    import os
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import cassero_travi
    return cassero_travi


def contorno_trave(c):
    """A beam's concrete outline in the section's own axes (upright of an
    angle on the left, a cross's D2 arm on the left), None when it has none
    to walk."""
    f, d, h = c["forma"], c["d"], c["h"]
    k = ct()
    if f == "R":
        return k.rett(d[1], d[2])
    if f == "K":
        return None if tubo_riempito(c["nome"]) or d[2] == 0 else k.rett(d[1], d[2])
    if f == "T":
        return k.tee(d[1], d[2], d[3], d[4])
    if f == "I":
        return k.doppio_t(d[1], d[2], d[3], d[4])
    if f == "L":
        return k.elle(d[1], d[2], d[3], d[4])
    if f == "+":
        return k.croce(d[1], d[2], d[3], h[1], h[2], h[3])
    if f == "F":
        return k.fondazione(d[1], d[2], d[3], h[1], h[2])
    if f == "Z" and c["sottotipo"] == 1:
        e = c["e"]
        return k.zeta(e[6], e[1], e[7], e[2] + e[3])
    return None


def cassero_pilastro(f, d, h):
    """A column is formed on its whole outline; a composite column ('K') on
    its outer concrete D1 x D2. The outlines walked side by side: a circle
    pi D; an angle D1 + D4 + (D1 - D3) + (D2 - D4) + D3 + D2; a cross the
    upright's two ends 2 D1 and its sides beside the reaches 2 (H1 + H3),
    the cross arm's two ends 2 H2 and its faces 2 (D2 + D3); a foundation
    tee standing as a column its footing's and its web's faces."""
    if f == "C":
        return math.pi * d[1]
    if f == "L":
        return d[1] + d[4] + (d[1] - d[3]) + (d[2] - d[4]) + d[3] + d[2]
    if f == "+":
        return 2 * d[1] + 2 * (h[1] + h[3]) + 2 * h[2] + 2 * (d[2] + d[3])
    if f == "F":
        # the footing's underside and ends, its overhangs' tops, the web's
        # sides and top
        return (d[3] + d[1] + d[2]) + 2 * h[1] + (d[3] + d[2]) + 2 * h[2] + d[1]
    return {"R": 2 * (d[1] + d[2]), "T": 2 * (d[3] + d[2]), "I": 2 * d[1] + 2 * (d[1] - d[3]) + 2 * d[2],
            "K": 2 * (d[1] + d[2])}.get(f, 0.0)


def area_pilastro(c):
    """Concrete area (cm2) of a column: a composite column ('K') is its outer
    concrete D1 x D2 less the encased profile's area A (cm2) as the catalogue
    of the data folder gives it (HE 200 B: A = 78.08 cm2, so 40 x 40 leaves
    1600 - 78.08 = 1521.92 cm2); a profile outside the catalogue leaves the
    gross outline. The steel is billed with the structural steel."""
    if c["forma"] != "K":
        return area_sezione(c["forma"], c["d"], c["h"])
    A = c["d"][1] * c["d"][2]
    return A - aree_catalogo().get(c["nome"].replace(" ", "").upper(), 0.0)


def aree_catalogo():
    import csv
    import os
    cartella = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data")
    a = {}
    for nome in ("I", "U", "L", "CHS", "RHS"):
        with open(os.path.join(cartella, "steel_profiles_%s.csv" % nome)) as f:
            for r in csv.DictReader(f):
                a[r["designation"].replace(" ", "").upper()] = float(r["A_cm2"])
    return a


def in_opera(c):
    """A concrete (material 0) beam or column is billed when its check was
    satisfied (outcome 1), or when it is an existing member that was
    assessed (any outcome but 0): it stands whether or not it passed. A
    member is existing in a model under assessment, by its record's mark or
    by bars put in for its first member."""
    e = c.get("esistente", {})
    esistente = e.get("valutazione", False) and (e.get("marcato", False) or e.get("armature", False))
    return c["mater"] == 0 and (c["esito"] == 1 or (esistente and c["esito"] != 0))


def cls(file):
    """Concrete volume [m3] = area x clear length (beams; half the support
    taken off at a column or a crossing wall, none for a foundation beam),
    area x height (columns), B x L x H (plinths), cm3 / 1e6; formwork [m2] =
    formed outline x length (cm2 / 1e4), less, for every member of a beam,
    the faces of that side the slab covers (sotto_solaio) x its share of the
    clear length (its axis length x clear / axis length of the beam) of each
    floor panel that has the member's two fixed lines as a side (the slab's
    own formwork covers that strip of the beam's side, where the beam is
    formed); plinths 2 (B + L) H. Only checked (outcome 1) concrete
    (material 0) members, and assessed existing beams and columns whatever
    their outcome (in_opera); plinths of outcome 1 but single piles (kind 13).
    Rows by concrete in record order, a family TOTALE of the printed values,
    the storey's materials with a positive total, the structure's every
    named concrete."""
    g = json.load(open(file))
    S = g["piani"]
    nomi = {int(k): v for k, v in g["nomi"].items()}
    mats = {int(k): v for k, v in g["cls"].items()}
    f3 = lambda x: "%.3f" % x
    c3 = lambda x: "" if x == 0 else f3(x)
    r3 = lambda x: round(x, 3)
    intest = ["Volume [m³]", "Sup.Carp. [m²]", "Magro [m³]"]
    strutt = {}
    tabelle = []
    for s in range(S, -1, -1):
        righe = []
        piano = {}
        maglie = [mg for mg in g["maglie"] if mg["piano"] == s]

        def detrazione(f1, f2, l, lato_coperto=lambda t, lato: t):
            t = 0.0
            for lato in (0, 1):
                for mg in maglie:
                    v = mg["fili"]
                    lati = [(v[i], v[(i + 1) % len(v)]) for i in range(len(v))]
                    if (f1, f2) in lati if lato == 0 else (f2, f1) in lati:
                        t += lato_coperto(mg["spessore"], lato) * l / 1e4
                        break
            return t

        def mezzo_muro(s, f, altro):
            """Half the thickness of the thickest wall of storey s with an end
            at fixed line f standing across the span f-altro (its line more
            than 10 degrees off the span's: |sin| of the angle above sin 10)."""
            if str(f) not in g["fili"] or str(altro) not in g["fili"]:
                return 0.0
            a, b = g["fili"][str(f)], g["fili"][str(altro)]
            u = (b[0] - a[0], b[1] - a[1])
            mezzo = 0.0
            for w in g["muri"]:
                if w[0] != s or f not in (w[1], w[2]):
                    continue
                o = w[2] if w[1] == f else w[1]
                if str(o) not in g["fili"]:
                    continue
                d = g["fili"][str(o)]
                v = (d[0] - a[0], d[1] - a[1])
                seno = abs(u[0] * v[1] - u[1] * v[0]) / (math.hypot(*u) * math.hypot(*v))
                if seno > math.sin(math.radians(10)):
                    mezzo = max(mezzo, w[3] / 2)
            return mezzo

        # Lattice-girder beams (a "rep" entry: the girder type's kind,
        # precast height in mm, its concrete): the fixed lines take " Tbs1"
        # (kind 1), " Tbs2" (kind 0) or " Tbs3" (kind 2); with a precast base
        # (kinds 1 and 2) its h x width is not cast and both sides are h
        # lower; a kind-1 base is billed in a row of its own under its
        # concrete, h x width x L, right after its beam (text cells empty)
        # when the concrete is the beam's.
        fam = []
        for c in g["campate"]:
            if c["piano"] != s or not in_opera(c):
                continue
            L = c["luce"]
            if c["forma"] != "F":
                L -= (c["ci"] / 2 if c["si"] in APPOGGI else 0) + (c["cf"] / 2 if c["sf"] in APPOGGI else 0)
                # an end on no column framing into a wall across it
                L -= (0 if c["si"] in APPOGGI else mezzo_muro(s, c["ni"], c["nf"])) + \
                     (0 if c["sf"] in APPOGGI else mezzo_muro(s, c["nf"], c["ni"]))
            if c["forma"] == "K":
                # a composite beam: its concrete round the profile, formed
                # as its rectangle (30 x 50 round an HE 200 B: 1500 - 78.08
                # cm2; soffit 30, sides 2 x 50)
                A = area_pilastro(c)
                P = 0.0 if tubo_riempito(c["nome"]) else cassero_trave("K", c["d"], c["h"])
            elif c["forma"] == "Z":
                # a lattice beam, sub-kind 1: a web E6 x (E2 + E3) under a
                # top layer (E6 + E7) x E1 (30 x 30 under 70 x 10: 1600 cm2),
                # formed as a tee, top width + 2 x height (70 + 2 x 40); on
                # a precast base Hb thick the soffit E6 and the base's sides
                # 2 Hb come off (150 - 30 - 10 = 110)
                e = c["e"]
                H = e[1] + e[2] + e[3]
                A = e[6] * (e[2] + e[3]) + (e[6] + e[7]) * e[1]
                P = (e[6] + e[7]) + 2 * H
                if c["fondello"] > 0:
                    P -= e[6] + 2 * min(c["fondello"], H)
            else:
                A = area_sezione(c["forma"], c["d"], c["h"])
                P = cassero_trave(c["forma"], c["d"], c["h"])
            fili = "%d-%d" % (c["ni"], c["nf"])
            base = None
            if "rep" in c:
                kind, hmm, mp = c["rep"]
                h = hmm / 10.0
                fili += {1: " Tbs1", 0: " Tbs2", 2: " Tbs3"}[kind]
                if kind in (1, 2):
                    A -= h * c["d"][1]
                    P -= 2 * h
                if kind == 1:
                    base = (mp, h * c["d"][1] * L / 1e6)
            vol = A * L / 1e6
            carp = P * L / 1e4
            # the slab's strip over the formed (clear) length: each
            # member's share of the axis length scaled to L
            asse = sum(l for a, b, l in c["aste"])
            coperto = lambda t, lato: sotto_solaio(c, t, lato)
            carp -= sum(detrazione(a, b, l * L / asse, coperto) for a, b, l in c["aste"]) if asse > 0 else 0.0
            celle = [fili, "%.2f" % (L / 100), str(c["tipo"])]
            righe_el = [(c["mat"], celle, vol, carp, 0.0, False)]
            if base:
                righe_el.append((base[0], celle, base[1], 0.0, 0.0, base[0] == c["mat"]))
            fam.append(righe_el)
        gruppi = [("Travi", "Luce [ml]", "TIPO", "Magro [m³]", fam)]
        fam = []
        for c in g["colonne"]:
            if c["piano"] != s or not in_opera(c):
                continue
            vol = area_pilastro(c) * c["luce"] / 1e6
            carp = cassero_pilastro(c["forma"], c["d"], c["h"]) * c["luce"] / 1e4
            fam.append([(c["mat"], [str(c["filo"]), "%.2f" % (c["luce"] / 100), str(c["tipo"])], vol, carp, 0.0, False)])
        gruppi.append(("Pilastri", "Altezza [ml]", "TIPO", "", fam))
        # Walls: each piece's elevation (a trapezium l x (h + dz) at its two
        # ends) times the thickness, both faces formed; a free end (no
        # connection, no column and no other wall of the storey at its fixed
        # line) formed over the wall's height there; each opening cut
        # to the elevation takes its concrete and both faces' formwork and
        # adds its reveals (perimeter x thickness); the slabs bearing on a
        # wall with no beam on it take their thickness x length per side.
        fam = []
        travi = {(t[1], t[2]) for t in g["travi"] if t[0] == s} | {(t[2], t[1]) for t in g["travi"] if t[0] == s}
        pilastri = {f for t, f in g.get("pilastri", []) if t == s}

        def libera(f):
            # no column, no other wall of the storey at the end
            return f not in pilastri and sum(f in (t[1], t[2]) for t in g["muri"] if t[0] == s) <= 1

        for w in g["pareti"]:
            if w["piano"] != s or w["mater"] != 0 or w["esito"] != 1 or not w["pezzi"]:
                continue
            vol = carp = 0.0
            sp = w["spess"]
            n = len(w["pezzi"])
            for k, q in enumerate(w["pezzi"]):
                l, h0, h1 = q["l"], q["h"] + q["dzi"], q["h"] + q["dzf"]
                cont = [(0, 0), (l, 0), (l, h1), (0, h0)]
                E = area_poligono(cont)
                vol += E * sp / 1e6
                carp += 2 * E / 1e4
                fi, ff = (w["ni"], w["nf"]) if w["nuova"] else (w["nodi"][0], w["nodi"][-1])
                if k == 0 and w["ci"] == 0 and libera(fi):
                    carp += h0 * sp / 1e4
                if k == n - 1 and w["cf"] == 0 and libera(ff):
                    carp += h1 * sp / 1e4
                for x, z, b, h in q["fori"]:
                    o = ritaglia([(x, z), (x + b, z), (x + b, z + h), (x, z + h)], cont)
                    if len(o) < 3:
                        continue
                    O = area_poligono(o)
                    vol -= sp * O / 1e6
                    carp -= 2 * O / 1e4
                    carp += sp * perimetro(o) / 1e4
            if (w["ni"], w["nf"]) not in travi:
                carp -= detrazione(w["ni"], w["nf"], w["luce"])
            fili = "%d-%d" % (w["ni"], w["nf"]) if w["nuova"] else "-".join(str(x) for x in w["nodi"])
            fam.append([(w["pezzi"][0]["mat"], [fili, "%.2f" % (w["luce"] / 100), ""], vol, carp, 0.0, False)])
        gruppi.append(("Pareti", "Luce [ml]", "", "", fam))
        # Rafts: plan area x the record's thickness; the underside formed
        # unless cast on the ground; every edge with neither a beam nor a wall
        # on it formed over the panel's thickness.
        fam = []
        muri = {(t[1], t[2]) for t in g["muri"] if t[0] == s} | {(t[2], t[1]) for t in g["muri"] if t[0] == s}
        for r in g["platee"]:
            if r["piano"] != s or r["mater"] != 0 or r["esito"] != 1:
                continue
            mg = next(x for x in g["lastre"] if x["piano"] == s and x["num"] == r["num"])
            pts = [tuple(g["fili"][str(f)]) for f in mg["fili"]]
            R = area_poligono(pts)
            vol = R * r["spess"] / 1e6
            carp = 0.0 if mg["terreno"] else R / 1e4
            v = mg["fili"]
            for i in range(len(v)):
                a, b = v[i], v[(i + 1) % len(v)]
                if (a, b) in travi or (a, b) in muri:
                    continue
                pa, pb = g["fili"][str(a)], g["fili"][str(b)]
                carp += mg["spessore"] * math.hypot(pb[0] - pa[0], pb[1] - pa[1]) / 1e4
            fam.append([(mg["mat"], ["-".join(str(x) for x in v), "%.2f" % (r["spess"] / 100), ""], vol, carp, 0.0,
                         False)])
        gruppi.append(("Platee", "Spessore [ml]", "", "", fam))
        # Plinths: the base B x L x H formed on its four sides; a frustum
        # footing (kind 11) carries a centred frustum ht high up to ax x ay
        # (prismoid volume ht/3 (A1 + A2 + sqrt(A1 A2)), four sloped
        # trapezia formed, each its two parallel sides times the 3-D
        # distance of their midpoints); a socket of outer X x Y, walls S,
        # height Hs: the ring's concrete, both its faces, the base's top
        # face outside the ring and inside the hole; the lean-concrete pad
        # Cx x Cy x Hs of a direct footing (kinds 11 and 12).
        fam = []
        for p in g["plinti"]:
            if p["piano"] != s or p["esito"] != 1 or p["genere"] == 13:
                continue
            B, L, H = p["B"], p["L"], p["H"]
            vol = B * L * H
            carp = 2 * (B + L) * H
            tetto = B * L
            ht, ax, ay = p.get("tronco", [0, 0, 0])
            if p["genere"] == 11 and ht > 0 and ax > 0 and ay > 0:
                A1, A2 = B * L, ax * ay
                vol += ht / 3 * (A1 + A2 + math.sqrt(A1 * A2))
                # bottom side along x at y = 0 and its top side at y = (L - ay)/2, z = ht
                mb, mt = (B / 2, 0.0, 0.0), (B / 2, (L - ay) / 2, ht)
                fx = (B + ax) / 2 * math.dist(mb, mt)
                mb, mt = (0.0, L / 2, 0.0), ((B - ax) / 2, L / 2, ht)
                fy = (L + ay) / 2 * math.dist(mb, mt)
                carp += 2 * fx + 2 * fy
                tetto = A2
            bic, X, Y, S_, Hs = p.get("bicchiere", [0, 0, 0, 0, 0])
            if bic and X > 0 and Y > 0 and Hs > 0:
                xi, yi = X - 2 * S_, Y - 2 * S_
                vol += Hs * (X * Y - xi * yi)
                carp += (tetto - X * Y) + Hs * 2 * (X + Y) + xi * yi + Hs * 2 * (xi + yi)
            cx, cy, hs = p.get("magro", [0, 0, 0])
            magro = cx * cy * hs / 1e6 if p["genere"] in (11, 12) and cx > 0 and cy > 0 and hs > 0 else 0.0
            fam.append([(p["mat"], [str(p["filo"]), "", str(p["tipo"])], vol / 1e6, carp / 1e4, magro, False)])
        gruppi.append(("Plinti", "", "TIPO", "Magro [m³]", fam))
        for nome, col3, col4, col7, fam in gruppi:
            if not fam:
                continue
            righe.append(([nome, "Tipo Mat", "Fili", col3, col4] + intest[:2] + [col7], True))
            tv = tc = tm = 0.0
            for k in sorted(set(x[0] for el in fam for x in el)):
                primo = True
                for el in fam:
                    for mk, celle, vol, carp, magro, segue in el:
                        if mk != k:
                            continue
                        # The bill keeps each row's figures in single
                        # precision (its cells are 32-bit): a volume of
                        # exactly 0.6975 m3 is 0.69749999 there, "0.697".
                        vol, carp, magro = singola(vol), singola(carp), singola(magro)
                        testo = ["", "", "", ""] if segue else [mats[k] if primo else ""] + celle
                        righe.append(([""] + testo + [c3(vol), c3(carp), c3(magro)], False))
                        primo = False
                        tv += r3(vol)
                        tc += r3(carp)
                        tm += r3(magro)
                        pv = piano.setdefault(k, [0.0, 0.0, 0.0])
                        pv[0] += r3(vol)
                        pv[1] += r3(carp)
                        pv[2] += r3(magro)
            righe.append((["", "", "", "", "TOTALE", f3(tv), f3(tc) if tc > 0 else "", f3(tm) if tm > 0 else ""],
                          True))
        if not righe:
            continue
        righe.append((["Totali", "Tipo Mat", "", "", ""] + intest, False))
        tv = tc = tm = 0.0
        for k in sorted(piano):
            v, c, mg = piano[k]
            if not (v > 0 or c > 0 or mg > 0):
                continue
            righe.append((["", mats[k], "", "", "", f3(v), f3(c), c3(mg)], False))
            tv += r3(v)
            tc += r3(c)
            tm += r3(mg)
            sv = strutt.setdefault(k, [0.0, 0.0, 0.0])
            sv[0] += r3(v)
            sv[1] += r3(c)
            sv[2] += r3(mg)
        righe.append((["", "", "", "", "TOTALE", f3(tv), f3(tc), c3(tm)], True))
        tabelle.append({"titolo": nomi[s], "righe": righe})
    righe = [(["", "Tipo Mat", "", "", ""] + intest, False)]
    tv = tc = tm = 0.0
    for k in sorted(mats):
        if not mats[k]:
            continue
        v, c, mg = strutt.get(k, [0.0, 0.0, 0.0])
        righe.append((["", mats[k], "", "", "", f3(v), f3(c), c3(mg)], False))
        tv += r3(v)
        tc += r3(c)
        tm += r3(mg)
    righe.append((["", "", "", "", "TOTALE", f3(tv), f3(tc), f3(tm)], True))
    tabelle.append({"titolo": "Totale Struttura", "righe": righe})
    return tabelle


# Timber walls and slabs of test_computi.cpp (storey 1): fixed lines, the
# panel types, a timber column of GL24h 20 x 40 x 300, walls (fixed lines,
# record thickness, panel type, length, heights at both ends, openings x z b
# h in the wall's plane, new-format record), the cross-laminated slab.
FILI_LEGNO = {1: (0, 0), 2: (500, 0), 3: (500, 400), 4: (0, 400)}
PANNELLI = {1: "XLAM 100", 2: "XLAM 140", 3: "XLAM 200"}
PARETI_LEGNO = [(1, 2, 10, 1, 300, 300, [(100, 0, 90, 210), (450, 100, 100, 100)], True),
                (2, 3, 14, 2, 300, 320, [], False)]
LASTRE_LEGNO = [((1, 2, 3, 4), 20, 3)]


def legno_pannelli():
    """Timber walls: per wall the elevation (the trapezium of its length and
    its heights at the two ends) x the record's thickness, less the part of
    each opening inside the elevation (clipped) x the thickness; slabs: plan
    area x thickness; grouped by panel type apart from the timber materials
    (same numbers, separate totals); m3 with three decimals, totals of the
    printed values."""
    righe = [(["Pilastri", "Tipo Mat", "Fili", "Altezza [ml]", "TIPO", "Volume [m³]"], True)]
    vc = round(20 * 40 * 300 / 1e6, 3)
    righe.append((["", "GL24h", "3", "3.00", "1", "%.3f" % vc], False))
    righe.append((["", "", "", "", "TOTALE", "%.3f" % vc], True))
    tot = {"GL24h": vc}
    righe.append((["Pareti", "Tipo Mat", "Fili", "Luce [ml]", "", "Volume [m³]"], True))
    fam = 0.0
    for t in sorted(PANNELLI):
        primo = True
        for i, j, sp, tp, h0, h1, fori, nuova in PARETI_LEGNO:
            if tp != t:
                continue
            a, b = FILI_LEGNO[i], FILI_LEGNO[j]
            l = math.hypot(b[0] - a[0], b[1] - a[1])
            cont = [(0, 0), (l, 0), (l, h1), (0, h0)]
            v = area_poligono(cont) * sp
            for x, z, bb, hh in fori:
                o = ritaglia([(x, z), (x + bb, z), (x + bb, z + hh), (x, z + hh)], cont)
                if len(o) >= 3:
                    v -= area_poligono(o) * sp
            v = round(v / 1e6, 3)
            righe.append((["", PANNELLI[t] if primo else "", "%d-%d" % (i, j), "%.2f" % (l / 100), "", "%.3f" % v],
                          False))
            primo = False
            fam += v
            tot[PANNELLI[t]] = tot.get(PANNELLI[t], 0.0) + v
    righe.append((["", "", "", "", "TOTALE", "%.3f" % fam], True))
    righe.append((["Platee", "Tipo Mat", "Fili", "Spessore [ml]", "", "Volume [m³]"], True))
    fam = 0.0
    for fili, sp, t in LASTRE_LEGNO:
        v = round(area_poligono([FILI_LEGNO[f] for f in fili]) * sp / 1e6, 3)
        righe.append((["", PANNELLI[t], "-".join(str(f) for f in fili), "%.2f" % (sp / 100), "", "%.3f" % v], False))
        fam += v
        tot[PANNELLI[t]] = tot.get(PANNELLI[t], 0.0) + v
    righe.append((["", "", "", "", "TOTALE", "%.3f" % fam], True))
    ordine = ["GL24h"] + [PANNELLI[t] for t in sorted(PANNELLI)]
    sommario = [(["", n, "", "", "", "%.3f" % tot[n]], False) for n in ordine if tot.get(n, 0) > 0]
    somma = "%.3f" % sum(tot.values())
    righe.append((["Totali", "Tipo Mat", "", "", "", "Volume [m³]"], False))
    righe += sommario
    righe.append((["", "", "", "", "TOTALE", somma], True))
    strutt = [(["", "Tipo Mat", "", "", "", "Volume [m³]"], False)] + sommario
    strutt.append((["", "", "", "", "TOTALE", somma], True))
    return [{"titolo": "Piano 1", "righe": righe}, {"titolo": "Totale Struttura", "righe": strutt}]


# The structural-steel hand case of test_computi.cpp: six fixed lines and six
# nodes a storey (node f of storey p is global node 6 p + f); section types
# 1 concrete, 2 IPE 300, 3 HE 200 B, 4 two UPN 200, 5 "IPE 999" (no such
# profile), 6 a composite column named HE 220 A.
PROFILI = {2: ("IPE 300", 1), 3: ("HE 200 B", 1), 4: ("UPN 200", 2), 5: ("IPE 999", 1), 6: ("HE 220 A", 1),
           7: ("HE 200 B", 1)}
NFILI = 6
# storey, fixed lines i j, node storeys, type, clear span cm, material (2 steel)
TRAVI_ACC = [(2, 1, 2, 2, 2, 2, 600, 2), (2, 2, 3, 2, 2, 2, 450, 2), (2, 3, 7, 2, 2, 3, 380, 2),
             (2, 4, 5, 2, 2, 1, 500, 0), (1, 1, 2, 1, 1, 5, 500, 2), (1, 2, 3, 1, 1, 4, 420, 2)]
# storey, top line and its node storey, foot line and its node storey, type, height, material, composite
PILASTRI_ACC = [(2, 1, 2, 1, 1, 3, 300, 2, False), (1, 1, 1, 1, 0, 3, 320, 2, False),
                (1, 2, 1, 2, 0, 6, 320, 0, True), (1, 3, 1, 3, 0, 1, 320, 0, False),
                (1, 4, 1, 4, 0, 7, 320, 0, True)]


def catalogo():
    """Linear mass G (kg/m) of the steel-profile tables of the data folder,
    each checked against its own area: G = A x 7850 kg/m3 = 0.785 A (A in
    cm2), to the table's four significant digits."""
    import csv
    import os
    cartella = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data")
    g = {}
    for nome in ("I", "U", "L", "CHS", "RHS"):
        with open(os.path.join(cartella, "steel_profiles_%s.csv" % nome)) as f:
            for r in csv.DictReader(f):
                G, A = float(r["G_kg_m"]), float(r["A_cm2"])
                assert abs(G - 0.785 * A) <= 0.0015 * G, r["designation"]
                g[r["designation"].replace(" ", "").upper()] = G
    return g


def acciaio():
    """Steel beams (material 2) and steel or composite columns, storey by
    storey from the top, by section type: a row per member with its fixed
    lines ("A" past the last fixed line), its end nodes, the unit weight u
    (kg/m, the profile's mass per metre; twice for a pair), the clear span
    L (cm) and the weight L/100 x u; a type's TOTALE; the storey's types
    with their length and weight (the printed type totals added); the
    structure's. A profile the catalogue lacks has "n.d." for u and weight,
    and its lengths count, its weights do not. One decimal everywhere."""
    G = catalogo()
    peso = {}
    for q, (nome, n) in PROFILI.items():
        k = nome.replace(" ", "").upper()
        peso[q] = n * G[k] if k in G else None
    et = lambda q: "%d (%s)" % (q, PROFILI[q][0])
    fl = lambda f: "A" if f > NFILI else str(f)
    nodo = lambda p, f: "" if f > NFILI else str(6 * p + f)
    cu = lambda q: "n.d." if peso[q] is None else f1(peso[q])
    intest = ["TIPO", "Fili Fissi (A=Nodo aggiunto)", "Nodi", "Peso Un.[kg/m]", "Luce Netta [cm]", "Peso [kg]"]
    tabelle = []
    strutt = {}
    for s in (2, 1, 0):
        righe = []
        piano = {}
        aste = {"Travi": [(ti, tj, ni, nj, q, L) for (p, ti, tj, ni, nj, q, L, mt) in TRAVI_ACC if p == s and mt == 2],
                "Pilastri": [(t, b, nt, nb, q, L) for (p, t, nt, b, nb, q, L, mt, comp) in PILASTRI_ACC
                             if p == s and (mt == 2 or (mt == 0 and comp))]}
        for fam in ("Travi", "Pilastri"):
            primo_fam = True
            for q in sorted(PROFILI):
                gr = [a for a in aste[fam] if a[4] == q]
                if not gr:
                    continue
                if primo_fam:
                    righe.append(([fam] + intest, True))
                    primo_fam = False
                tl = tw = 0.0
                for k, (i, j, pi, pj, _, L) in enumerate(gr):
                    a, b = nodo(pi, i), nodo(pj, j)
                    w = None if peso[q] is None else L / 100 * peso[q]
                    righe.append((["", et(q) if k == 0 else "", fl(i) + "-" + fl(j), a + "-" + b if a and b else "",
                                   cu(q), f1(L), "n.d." if w is None else f1(w)], False))
                    tl += r1(L)
                    tw += 0 if w is None else r1(w)
                righe.append((["", "", "", "", "TOTALE", f1(tl), f1(tw) if tw > 0 else ""], True))
                x = piano.setdefault(q, [0.0, 0.0])
                x[0] += r1(tl)
                x[1] += r1(tw)
        if not righe:
            continue
        righe.append((["Totali"] + intest, True))
        tl = tw = 0.0
        for q in sorted(piano):
            l, w = piano[q]
            righe.append((["", et(q), "", "", cu(q), f1(l), "n.d." if peso[q] is None else f1(w)], False))
            tl += r1(l)
            tw += r1(w)
            x = strutt.setdefault(q, [0.0, 0.0])
            x[0] += r1(l)
            x[1] += r1(w)
        righe.append((["", "", "", "", "TOTALE", f1(tl), f1(tw) if tw > 0 else ""], True))
        tabelle.append({"titolo": "Piano %d" % s, "righe": righe})
    righe = [(["", "TIPO", "", "Nodi"] + intest[3:], True)]
    tl = tw = 0.0
    for q in sorted(strutt):
        l, w = strutt[q]
        righe.append((["", et(q), "", "", cu(q), f1(l), "n.d." if peso[q] is None else f1(w)], False))
        tl += r1(l)
        tw += r1(w)
    righe.append((["", "", "", "", "TOTALE", f1(tl), f1(tw) if tw > 0 else ""], True))
    tabelle.append({"titolo": "Totale Struttura", "righe": righe})
    return tabelle


def json_tabelle(tabelle):
    return [{"titolo": t["titolo"], "righe": [c for c, _ in t["righe"]], "grassetto": [b for _, b in t["righe"]]}
            for t in tabelle]


if __name__ == "__main__":
    caso = sys.argv[1] if len(sys.argv) > 1 else "ferri"
    t = {"ferri": lambda: ferri(False), "ferri_telaio": lambda: ferri(True), "scrittore": scrittore,
         "pali_materiale": lambda: pali(True), "pali_diametro": lambda: pali(False),
         "pali_camicia": lambda: pali(True, True),
         "legno": legno, "solai": lambda: solai(sys.argv[2]), "cls": lambda: cls(sys.argv[2]),
         "acciaio": acciaio, "legno_pannelli": legno_pannelli}[caso]()
    json.dump(json_tabelle(t), sys.stdout, ensure_ascii=False, indent=1)
