"""The bars a site builds from, read back from the sheets and bills the
examples' roads write, by Debian's /usr/bin/python3 with python3-ezdxf:

    rilievo_armature.py FOLDER

FOLDER is the test area of test_drawings kept with MOVRA_TIENI_PROVE=1
after

    MOVRA_TIENI_PROVE=1 MOVRA_TEST_TMP=FOLDER build/tests/drawings/test_drawings \\
      --gtest_filter='Esempi/TavoleEsempi.*:Computi.ClsEsempio:Computi.FerriEsempio:Computi.FerriSolaiEsempi'

(FOLDER/tavole/<example>/*.dxf: every sheet of each example's sheet run at
the drawing window's defaults; FOLDER/disegni_<example>/lavoro/*.rtf: the
steel and concrete bills). It reads only those files and prints, figure by
figure, what an engineer checks on them (the sheets' own figures, their
geometry at the title box's scale, the bills' rows):

  bars      each storey's beam-line bars as the elevations label them
            ("n ø d L=l", metres per diameter) against the steel bill's
            beam rows; the stirrups drawn (one line each, at the length
            their section prints) against the bill's stirrup row;
            beam lines drawn without a longitudinal bar;
  walls     the wall sheets' vertical bars and their starters, their
            metres per storey and diameter against the bill's walls;
  laps      every lap of the beam lines (two bars of one layer at one
            level running past each other's ends) against l0 in the bond
            of its face, worked here by hand (EN 1992-1-1 8.4.2 (8.2),
            8.4.3 (8.3), 8.7.3 (8.10) with alpha6 = 1.5 of Table 8.3, the
            poor bond of Fig. 8.2 for the top bars of beams deeper than
            250 mm and up to 600 mm); the column lines' laps against
            max(60 ø, l0) and their legs dimensioned under 5 cm;
  rounding  each beam bar's "L=" against the sum of its shape's printed
            segment lengths (one rounding);
  existing  the bars and ties the existing building's sheets draw;
  sections  bars drawn across their stirrup in every rectangular beam,
            column-line and column-table section, and the stirrup's line
            from the face (a beam's hoop drawn by its outer face, at the
            sheet's "Copriferro"; a column line's by its centre line);
  grid      column outlines of the beam lines against their grid line;
  plinths   each plinth sheet's cover, concrete class and starters;
  bill      the concrete bill's totals and lean concrete, units printed.
"""
import collections
import glob
import math
import os
import re
import sys

import ezdxf

ESEMPI = ["esempio", "esempio_pareti", "esempio_esistente", "esempio_muratura", "esempio_plinti"]
ETICHETTA = re.compile(r"^(\d+)[øØ](\d+) L=(\d+)$")


def fogli(cartella, esempio, sigla):
    return sorted(glob.glob(os.path.join(cartella, "tavole", esempio, f"{esempio}_*_{sigla}_*.dxf")))


def testi(msp, livello=None):
    return [e for e in msp.query("TEXT") if livello is None or e.dxf.layer == livello]


def scala(msp):
    """cm of the structure per drawing unit (a paper mm) by the title box's
    one scale ("Scala 1:50" -> 5), else None."""
    s = [t.dxf.text for t in testi(msp, "CARTIGLIO") if re.match(r"Scala 1:\d+$", t.dxf.text)]
    return int(s[0][8:]) / 10.0 if len(s) == 1 else None


def titoli_travate(msp):
    """The beam lines of a sheet, top first: (y of the title, line, storey)
    ("Telaio 1 Piano 1", or "Travata 3 Piano 1" for lines not on a frame)."""
    out = []
    for t in testi(msp, "TITOLI"):
        m = re.match(r"(?:Telaio|Travata) (\d+) (.+)$", t.dxf.text)
        if m:
            out.append((t.dxf.insert.y, int(m.group(1)), m.group(2)))
    return sorted(out, reverse=True)


def titolo_travata(msp):
    t = titoli_travate(msp)
    return (t[0][1], t[0][2]) if t else (None, None)


def linea_di(titoli, y):
    """The line whose drawing holds height y: the lowest title above it."""
    sopra = [t for t in titoli if t[0] > y]
    return min(sopra, key=lambda t: t[0]) if sopra else None


def punti(e):
    return [(p[0], p[1]) for p in e.get_points()]


# ---------------------------------------------------------------- bills
def righe_rtf(nome):
    """The bill's table rows as lists of cell texts (the RTF's \\cell and
    \\row), its paragraphs as one-cell rows."""
    s = open(nome, encoding="latin-1").read()
    s = re.sub(r"\\'([0-9a-f]{2})", lambda m: bytes([int(m.group(1), 16)]).decode("cp1252"), s)
    s = re.sub(r"\\u(\d+)\??", lambda m: chr(int(m.group(1))), s)
    s = re.sub(r"\\cell(?![a-z])", "\x01", s)
    s = re.sub(r"\\(row|par)(?![a-z])", "\x02", s)
    s = re.sub(r"\\[a-zA-Z]+-?\d* ?", "", s)
    s = re.sub(r"[{}]", "", s)
    righe = []
    for r in s.split("\x02"):
        celle = [c.strip() for c in r.split("\x01")]
        if celle and not celle[-1]:
            celle.pop()
        if any(celle):
            righe.append(celle)
    return righe


def bill_ferri(cartella, esempio):
    """{storey: {group: {diameter: metres}}} of the steel bill."""
    nome = os.path.join(cartella, f"disegni_{esempio}", "lavoro", "Archivio.mvq.Contabilita Ferri.rtf")
    if not os.path.exists(nome):
        return None
    out = collections.defaultdict(lambda: collections.defaultdict(dict))
    piano = gruppo = None
    for r in righe_rtf(nome):
        if len(r) == 1 and (r[0].startswith("Piano") or r[0] in ("Fondazione", "Totale Struttura")):
            piano = r[0]
        elif len(r) >= 5 and r[1] == "Tipo Mat":
            gruppo = r[0] or "Totali"
        elif len(r) >= 5 and re.match(r"^\d+$", r[2]) and piano:
            out[piano][gruppo][int(r[2])] = float(r[3])
    return out


# ------------------------------------------------------------------ bars
def punto_barre(cartella):
    print("== Barre delle travate: prospetti, staffe e computo dell'acciaio")
    for es in ESEMPI:
        fs = fogli(cartella, es, "Tel")
        if not fs:
            continue
        bill = bill_ferri(cartella, es)
        lungo = collections.defaultdict(float)
        staffe = collections.defaultdict(float)
        diam_staffe = {}
        senza, non_misurate = [], 0
        for f in fs:
            msp = ezdxf.readfile(f).modelspace()
            titoli = titoli_travate(msp)
            per_linea = collections.defaultdict(lambda: {"n": 0, "L": set(), "d": set(), "righe": 0})
            for t in msp.query("TEXT"):
                q = linea_di(titoli, t.dxf.insert.y)
                if q is None:
                    continue
                m = ETICHETTA.match(t.dxf.text)
                if t.dxf.layer == "QUOTE_FERRI" and m:
                    lungo[(q[2], int(m.group(2)))] += int(m.group(1)) * int(m.group(3)) / 100.0
                    per_linea[q]["n"] += 1
                elif t.dxf.layer == "SEZIONI" and re.match(r"L=\d+$", t.dxf.text):
                    per_linea[q]["L"].add(int(t.dxf.text[2:]))
                elif t.dxf.layer == "QUOTE_STAFFE" and re.match(r"[øØ](\d+)/", t.dxf.text):
                    per_linea[q]["d"].add(int(re.match(r"[øØ](\d+)/", t.dxf.text).group(1)))
            for e in msp.query('LINE[layer=="STAFFE"]'):
                q = linea_di(titoli, max(e.dxf.start.y, e.dxf.end.y))
                if q is not None:
                    per_linea[q]["righe"] += 1
            for q in titoli:
                v = per_linea[q]
                if v["n"] == 0:
                    senza.append(f"{os.path.basename(f)} ({q[1]} {q[2]})")
                if len(v["L"]) == 1 and len(v["d"]) == 1:
                    staffe[q[2]] += v["righe"] * next(iter(v["L"])) / 100.0
                    diam_staffe[q[2]] = next(iter(v["d"]))
                elif v["righe"]:
                    non_misurate += 1
        print(f"{es}: {len(fs)} fogli di travate, travate senza barre longitudinali: {len(senza)} {senza}")
        for (piano, d), l in sorted(lungo.items()):
            b = bill[piano]["Travi"].get(d) if bill else None
            print(f"  {piano:10s} ø{d:<2d} prospetti {l:9.2f} m   computo {b if b is not None else '-'}")
        for piano, l in sorted(staffe.items()):
            d = diam_staffe[piano]
            b = bill[piano]["Travi"].get(d) if bill else None
            print(f"  {piano:10s} staffe ø{d} disegnate {l:9.2f} m   computo {b if b is not None else '-'}")
        if non_misurate:
            print(f"  ({non_misurate} travate con piu' lunghezze o diametri di staffe: staffe non sommate)")


def punto_travate_piano(cartella, esempio, telai, piani):
    print(f"== {esempio}: barre dei telai {telai} dei piani {piani} (prospetto, sezioni)")
    for f in fogli(cartella, esempio, "Tel"):
        msp = ezdxf.readfile(f).modelspace()
        tel, piano = titolo_travata(msp)
        if tel in telai and piano in piani:
            et = [t.dxf.text for t in testi(msp, "QUOTE_FERRI") if ETICHETTA.match(t.dxf.text)]
            cerchi = len(msp.query('CIRCLE[layer=="SEZIONI"]'))
            print(f"  {os.path.basename(f)} Telaio {tel} {piano}: {len(et)} etichette {et}; {cerchi} barre nelle sezioni")


# ----------------------------------------------------------------- walls
def punto_pareti(cartella):
    print("== Pareti: verticali e riprese (n, ø, L cm); i fogli contro il computo")
    metri = collections.defaultdict(float)
    for f in fogli(cartella, "esempio_pareti", "ParSis"):
        msp = ezdxf.readfile(f).modelspace()
        tit = [t.dxf.text for t in msp.query("TEXT") if re.match(r"Parete( Dissipativa)? \d+ ", t.dxf.text)]
        if not tit:
            continue
        piano = "Piano " + re.search(r"Piano (\d+)", tit[0]).group(1)
        righe = collections.defaultdict(list)
        for t in testi(msp, "TABELLA"):
            righe[round(t.dxf.insert.y)].append((t.dxf.insert.x, t.dxf.text))
        tab = [[x for _, x in sorted(r)] for _, r in sorted(righe.items(), reverse=True)]
        vert = [f"{r[1]}ø{r[2]} L={r[3]} {r[4]}" for r in tab
                if len(r) >= 5 and re.search(r"Vert|Riprese", r[4])]
        # A wall by piers lists its bars in its table; a wall laid by panels
        # marks them "n Ø d L=l Pos k" on its two faces.
        for r in tab:
            if len(r) >= 5 and r[0].isdigit() and r[1].isdigit():
                metri[(piano, int(r[2]))] += int(r[1]) * int(r[3]) / 100.0
        marche = collections.Counter(t.dxf.text for t in testi(msp, "TESTI")
                                     if re.match(r"\d+ [øØ]\d+ L=\d+ Pos \d+$", t.dxf.text))
        for m, volte in marche.items():
            n, d, L = re.match(r"(\d+) [øØ](\d+) L=(\d+)", m).groups()
            metri[(piano, int(d))] += int(n) * int(L) / 100.0 * volte
        print(f"  {os.path.basename(f)} {re.sub(' +', ' ', tit[0])}: {vert + sorted(marche)}")
    bill = bill_ferri(cartella, "esempio_pareti")
    for (piano, d), l in sorted(metri.items()):
        b = bill[piano]["Pareti"].get(d) if bill else None
        print(f"  {piano} ø{d}: fogli delle pareti {l:9.2f} m   computo {b if b is not None else '-'}")


# ------------------------------------------------------------------ laps
def fctk(fck):
    """fctk,0.05 = 0.7 fctm, fctm = 0.30 fck^(2/3) (EN 1992-1-1 Table 3.1), MPa."""
    return 0.7 * 0.30 * fck ** (2.0 / 3.0)


def l0_mano(fi, fck, fyk, buona):
    """l0 (mm) of a contact lap of more than half the bars: lb,rqd = fi/4
    fyd/fbd (8.3), fbd = 2.25 eta1 eta2 fctd (8.2), eta1 1.0 in good bond
    and 0.7 in poor, fctd = fctk/1.5; l0 = alpha6 lb,rqd, alpha6 = 1.5
    (8.10, Table 8.3), at least max(0.3 alpha6 lb,rqd, 15 fi, 200 mm)."""
    fbd = 2.25 * (1.0 if buona else 0.7) * fctk(fck) / 1.5
    lb = fi / 4.0 * (fyk / 1.15) / fbd
    return max(1.5 * lb, 0.45 * lb, 15 * fi, 200.0)


def corsa(pts):
    """The longest level segment of a bar: (x0, x1, y)."""
    best = None
    for a, b in zip(pts, pts[1:]):
        if abs(a[1] - b[1]) < 1e-3 and (best is None or abs(b[0] - a[0]) > best[1] - best[0]):
            best = (min(a[0], b[0]), max(a[0], b[0]), a[1])
    return best


def materiali_nota(msp):
    for t in testi(msp, "TESTI"):
        m = re.match(r"Copriferro ([\d.]+) cm - Cls C(\d+)/\d+ - Acciaio B450C", t.dxf.text)
        if m:
            return float(m.group(1)), float(m.group(2)), 450.0
    return None


def punto_sovrapposizioni(cartella):
    print("== Sovrapposizioni delle travate (l0 a mano, aderenza della faccia)")
    for es in ESEMPI:
        fs = fogli(cartella, es, "Tel")
        n, peggiore, corte = 0, None, []
        for f in fs:
            msp = ezdxf.readfile(f).modelspace()
            k, mat = scala(msp), materiali_nota(msp)
            if k is None or mat is None:
                continue
            tel, piano = titolo_travata(msp)
            diam = {int(m.group(2)) for t in testi(msp, "QUOTE_FERRI") for m in [ETICHETTA.match(t.dxf.text)] if m}
            if len(diam) != 1:
                continue
            fi = diam.pop()
            for liv, buona in (("TRA_DIRITTI_SUP", False), ("TRA_DIRITTI_INF", True)):
                barre = [c for e in msp.query(f'LWPOLYLINE[layer=="{liv}"]') for c in [corsa(punti(e))] if c]
                l0 = l0_mano(fi, mat[1], mat[2], buona) / 10.0
                for a in barre:
                    for b in barre:
                        if a is b or abs(a[2] - b[2]) > 0.05 or not (a[0] < b[0] < a[1] < b[1]):
                            continue
                        lap = (a[1] - b[0]) * k
                        if lap > 2.5 * l0:
                            continue
                        n += 1
                        r = lap / l0
                        if peggiore is None or r < peggiore[0]:
                            peggiore = (r, lap, l0, f"Telaio {tel} {piano} {'sup' if not buona else 'inf'}")
                        if lap < l0 - 1.0:
                            corte.append(f"Telaio {tel} {piano} ø{fi} {lap:.1f} < {l0:.1f}")
        if n:
            print(f"{es}: {n} sovrapposizioni, la piu' corta {peggiore[1]:.1f} cm su l0 {peggiore[2]:.1f} "
                  f"({peggiore[0]:.3f} l0, {peggiore[3]}); sotto l0: {len(corte)} {corte[:6]}")
    print(f"   l0 a mano C25/30 B450C ø14: scarsa aderenza {l0_mano(14, 25, 450, False):.1f} mm, "
          f"buona {l0_mano(14, 25, 450, True):.1f} mm")


def corsa_verticale(pts):
    best = None
    for a, b in zip(pts, pts[1:]):
        if abs(a[0] - b[0]) < 1e-3 and (best is None or abs(b[1] - a[1]) > best[2] - best[1]):
            best = (a[0], min(a[1], b[1]), max(a[1], b[1]))
    return best


def punto_pilastrate(cartella):
    print("== Pilastrate: sovrapposizioni contro max(60 ø, l0) e gambe quotate sotto 5 cm")
    for es in ESEMPI:
        fs = fogli(cartella, es, "PilSt")
        n, peggiore, corte, gambe = 0, None, [], []
        for f in fs:
            msp = ezdxf.readfile(f).modelspace()
            k = scala(msp)
            mat = [t.dxf.text for t in testi(msp, "SEZIONI") if t.dxf.text.startswith("Cls =C")]
            if k is None or not mat:
                continue
            fck = float(re.match(r"Cls =C(\d+)", mat[0]).group(1))
            # Each exploded bar carries its mark; its drawn twin in the
            # elevation has the same extent.
            esplosi = []
            for e in msp.query('LWPOLYLINE[layer=="ARM_LONG_ESP"]'):
                c = corsa_verticale(punti(e))
                if c:
                    esplosi.append(c)
            marche = [(t.dxf.insert.x, t.dxf.insert.y, ETICHETTA.match(t.dxf.text))
                      for t in testi(msp, "QUOTE_FERRI") if ETICHETTA.match(t.dxf.text)]

            def diametro(c):
                for x, y0, y1 in esplosi:
                    if abs(y0 - c[1]) < 0.2 and abs(y1 - c[2]) < 0.2:
                        vicine = [m for m in marche if 0 < x - m[0] < 8 and y0 <= m[1] <= y1]
                        if vicine:
                            return int(vicine[0][2].group(2))
                return None

            barre = []
            for e in msp.query('LWPOLYLINE[layer=="ARM_LONG"]'):
                p = punti(e)
                c = corsa_verticale(p)
                if not c:
                    continue
                # A bar whose top turns into a leg is anchored there, not lapped.
                piega = max(p, key=lambda q: q[1])
                gamba = abs(p[-1][1] - c[2]) < 1e-3 and abs(p[-1][0] - c[0]) > 1e-3 or \
                    abs(p[0][1] - c[2]) < 1e-3 and abs(p[0][0] - c[0]) > 1e-3
                barre.append((c, diametro(c), gamba and piega[1] >= c[2] - 1e-3))
            for a, da, ga in barre:
                for b, db, _ in barre:
                    # Bars of one face are drawn on one line: a lap joins
                    # bars of one diameter (a change of diameter stands on
                    # starters of its own).
                    if a is b or ga or not da or da != db or abs(a[0] - b[0]) > 1.0 or \
                            not (a[1] < b[1] < a[2] < b[2]):
                        continue
                    fi = da
                    lap = (a[2] - b[1]) * k
                    reg = max(60 * fi, l0_mano(fi, fck, 450, True)) / 10.0
                    n += 1
                    if peggiore is None or lap / reg < peggiore[0]:
                        peggiore = (lap / reg, lap, reg, os.path.basename(f))
                    if lap < reg - 1.0:
                        corte.append(f"{os.path.basename(f)} ø{fi} {lap:.1f} < {reg:.1f}")
            for t in testi(msp, "QUOTE_FERRI"):
                if re.match(r"^\d+$", t.dxf.text) and int(t.dxf.text) < 5:
                    gambe.append(f"{os.path.basename(f)} '{t.dxf.text}'")
        if n or gambe:
            print(f"{es}: {n} sovrapposizioni, la piu' corta {peggiore[1]:.1f} cm su {peggiore[2]:.1f} "
                  f"({peggiore[0]:.3f}, {peggiore[3]}); corte: {len(corte)} {corte[:4]}; "
                  f"gambe sotto 5 cm: {len(gambe)} {gambe[:4]}")


# ------------------------------------------------------------- rounding
def punto_arrotondamento(cartella):
    print("== Una sola lunghezza: L= delle etichette contro la somma delle quote dei suoi tratti")
    for es in ESEMPI:
        uguali, diverse, esempi = 0, 0, []
        for f in fogli(cartella, es, "Tel"):
            msp = ezdxf.readfile(f).modelspace()
            k = scala(msp)
            if k is None:
                continue
            tt = [(t.dxf.insert.x, t.dxf.insert.y, t.dxf.text) for t in testi(msp, "QUOTE_FERRI")]
            numeri = [t for t in tt if re.match(r"^\d+$", t[2])]
            marche = [t for t in tt if ETICHETTA.match(t[2])]
            for e in msp.query("LWPOLYLINE"):
                if not (e.dxf.layer.startswith("TRA_") and e.dxf.layer.endswith("_ESP")):
                    continue
                p = punti(e)
                somma, lungo = 0, None
                for a, b in zip(p, p[1:]):
                    m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
                    # The segment's figure: of those written by it, the one
                    # reading its drawn length (a figure moved clear of
                    # another text may stand nearer a neighbour).
                    presso = [t for t in numeri if math.hypot(t[0] - m[0], t[1] - m[1]) <= 8]
                    vicino = min(presso, key=lambda t: abs(int(t[2]) - math.dist(a, b) * k), default=None)
                    if vicino is None or abs(int(vicino[2]) - math.dist(a, b) * k) > 1.5:
                        somma = None
                        break
                    somma += int(vicino[2])
                    if lungo is None or math.dist(a, b) > lungo[0]:
                        lungo = (math.dist(a, b), m)
                if somma is None or lungo is None:
                    continue
                m = lungo[1]
                marca = min(marche, key=lambda t: math.hypot(t[0] - m[0], t[1] - m[1]), default=None)
                if marca is None or math.hypot(marca[0] - m[0], marca[1] - m[1]) > 6:
                    continue
                L = int(ETICHETTA.match(marca[2]).group(3))
                if L == somma:
                    uguali += 1
                else:
                    diverse += 1
                    esempi.append(f"{os.path.basename(f)} {marca[2]} / {somma}")
        if uguali or diverse:
            print(f"{es}: {uguali} barre con L= la somma dei tratti quotati, {diverse} diverse {esempi[:4]}")


# -------------------------------------------------------------- existing
def punto_esistente(cartella):
    print("== Edificio esistente: barre e staffe disegnate")
    for sigla in ("Tel", "PilSt", "Pil"):
        c = collections.Counter()
        for f in fogli(cartella, "esempio_esistente", sigla):
            for t in testi(ezdxf.readfile(f).modelspace()):
                if t.dxf.layer in ("CARTIGLIO", "TESTATA"):
                    continue
                s = t.dxf.text.strip()
                if re.match(r"^\d+[øØ]\d+( L=\d+)?$", s):
                    c[re.sub(r" L=\d+", "", s)] += 1
                elif re.match(r"^[øØ] ?\d+ ?/ ?\d+", s):
                    c[re.sub(r"^([øØ]) ?(\d+) ?/ ?(\d+).*", r"\1\2/\3", s)] += 1
        print(f"  {sigla}: {dict(sorted(c.items()))}")


# -------------------------------------------------------------- sections
def punto_sezioni(cartella):
    print("== Sezioni: barre attraverso la staffa, staffa dalla faccia")
    for es in ESEMPI:
        riga = []
        for sigla in ("Tel", "PilSt", "Pil"):
            barre = attraverso = sezioni = 0
            facce = collections.Counter()
            for f in fogli(cartella, es, sigla):
                msp = ezdxf.readfile(f).modelspace()
                # The column table's cards each print their own scale.
                k = scala(msp) if sigla != "Pil" else None
                poly = [punti(e) for e in msp.query('LWPOLYLINE[layer=="SEZIONI"]') if e.closed]
                contorni = [p for p in poly if len(p) == 4]
                # A beam's hoop on the section's layer with its rounded
                # corners, a column line's on the stirrups' layer.
                staffe = [p for p in poly if len(p) > 4] + \
                    [punti(e) for e in msp.query('LWPOLYLINE[layer=="STAFFE"]') if e.closed]
                cerchi = [(c.dxf.center.x, c.dxf.center.y, c.dxf.radius) for c in msp.query('CIRCLE[layer=="SEZIONI"]')]
                for p in contorni:
                    x0, x1 = min(q[0] for q in p), max(q[0] for q in p)
                    y0, y1 = min(q[1] for q in p), max(q[1] for q in p)
                    dentro = [s for s in staffe if all(x0 <= q[0] <= x1 and y0 <= q[1] <= y1 for q in s)]
                    if len(dentro) != 1:
                        continue
                    s = dentro[0]
                    sx0, sx1 = min(q[0] for q in s), max(q[0] for q in s)
                    sy0, sy1 = min(q[1] for q in s), max(q[1] for q in s)
                    sezioni += 1
                    if k:
                        facce[round((sx0 - x0) * k, 1)] += 1
                    for cx, cy, r in cerchi:
                        if x0 < cx < x1 and y0 < cy < y1:
                            barre += 1
                            gioco = min(cx - sx0, sx1 - cx, cy - sy0, sy1 - cy) - r
                            attraverso += gioco < -1e-3
            if sezioni:
                riga.append(f"{sigla} {sezioni} sezioni, {barre} barre, attraverso la staffa {attraverso}"
                            + (f", linea della staffa dalla faccia {dict(facce)} cm" if facce else ""))
        if riga:
            print(f"{es}: " + "; ".join(riga))


# ------------------------------------------------------------------ grid
def punto_fili(cartella):
    print("== Pilastri dei prospetti sul loro filo (quota della larghezza del pilastro)")
    for es in ESEMPI:
        fuori, pilastri, peggiore = 0, 0, 0.0
        for f in fogli(cartella, es, "Tel"):
            msp = ezdxf.readfile(f).modelspace()
            k = scala(msp)
            assi = sorted({round(e.dxf.start.x, 2) for e in msp.query('LINE[layer=="ASSI"]')
                           if abs(e.dxf.start.x - e.dxf.end.x) < 1e-3})
            for d in msp.query('DIMENSION[layer=="Quote"]'):
                a, b = sorted((d.dxf.defpoint2.x, d.dxf.defpoint3.x))
                tra = [x for x in assi if a < x < b]
                # A column's width, not a chain of spans across a grid line.
                if len(tra) != 1 or not k or (b - a) * k > 120:
                    continue
                pilastri += 1
                dx = abs((a + b) / 2 - tra[0]) * k
                peggiore = max(peggiore, dx)
                fuori += dx > 0.5
        if pilastri:
            print(f"{es}: {pilastri} pilastri quotati, fuori dal filo {fuori}, scarto massimo {peggiore:.1f} cm")


# --------------------------------------------------------------- plinths
def punto_plinti(cartella):
    print("== Plinti: copriferro, classe, riprese")
    for es in ("esempio", "esempio_plinti"):
        c = collections.Counter()
        for f in fogli(cartella, es, "Pli"):
            tt = [t.dxf.text for t in testi(ezdxf.readfile(f).modelspace(), "PLINTO_LEGENDA")]
            for i, t in enumerate(tt):
                if t in ("COPRIFERRO", "CLASSE CALCESTRUZZO") and i + 1 < len(tt):
                    c[f"{t} {tt[i + 1]}"] += 1
                elif t.startswith("Pos R") or re.search(r"magr", t, re.I):
                    c[t] += 1
        print(f"  {es}: {dict(c)}")


# ------------------------------------------------------------------ bill
def punto_computo(cartella):
    print("== Computi: totali del calcestruzzo, magrone, unita'")
    for es in ESEMPI:
        nome = os.path.join(cartella, f"disegni_{es}", "lavoro", "Archivio.mvq.Contabilita Cls.rtf")
        if not os.path.exists(nome):
            continue
        righe = righe_rtf(nome)
        tot = [r for r in righe if "TOTALE" in r]
        intest = [r for r in righe if "Volume [m³]" in r or "Sup.Carp. [m²]" in r]
        print(f"  {es}: Totale Struttura {tot[-1][-3:] if tot else '-'} (volume m³, casseri m², magro m³); "
              f"colonne {intest[0][5:] if intest else '-'}")
    for es in ESEMPI:
        for nome in glob.glob(os.path.join(cartella, f"disegni_{es}", "lavoro", "*.rtf")):
            daN = sum(" ".join(r).count("daN") for r in righe_rtf(nome))
            if "Contabilita" in nome:
                print(f"  {os.path.basename(nome)} ({es}): 'daN' {daN} volte")


def main(argv):
    if len(argv) != 2 or not os.path.isdir(os.path.join(argv[1], "tavole")):
        print(__doc__)
        return 2
    c = argv[1]
    punto_barre(c)
    punto_travate_piano(c, "esempio_plinti", {1, 2, 3}, {"Piano 1", "Piano 2"})
    punto_pareti(c)
    punto_sovrapposizioni(c)
    punto_pilastrate(c)
    punto_arrotondamento(c)
    punto_esistente(c)
    punto_sezioni(c)
    punto_fili(c)
    punto_plinti(c)
    punto_computo(c)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
