"""The raft of a foundation plan worked from its check record alone, and
compared with what a reader finds in the plan's DXF file.

    carpenterie_platea.py PLATEA.json DUMP.json [RIQUADRO.json]

PLATEA.json: the raft's outline (its grid points), its check-record number,
raft or plate, thickness, angle of the local axis 1, the check's new-rule
flag and bar-axis distance, the designed main mesh of each direction
(diameter mm, spacing cm, top and bottom cover cm; "x" the bars along the
local axis 1, which the check keeps as its inner layer ArmBl_YY, "y" those
across it, its outer layer ArmBl_X), the links (diameter,
spacing across, along) and the model's covers of plates and rafts.
DUMP.json: the DXF check's dump (tests/support/controllo_dxf.py).
RIQUADRO.json: the entities of the raft's detail box (raft as a scheme),
with the mesh's grid lines and the storey's beams and walls; "copia" when
the box holds the raft's copy with its bars (bars not kept in the mesh).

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
- labels: "H= %2.1f" of the thickness, "X= ø%d/s" and "Y= ø%d/s" with the
  spacing s as designed, to the hundredth without trailing zeros (cut to
  the centimetre 9.9999 read 9 and 12.5 read 12), then " h'= %2.1f" when the two covers agree (else
  " h'e= ... h'i= ..."), "Doppia armatura"; the link text only with links;
  the name "Platea %2d" (plate: "Piastra"); in the detail box the name is
  its title, 15 high times the text factor as the "Sezioni usate" key's
  title: 3.0 mm on paper at 1:50, not under a title's 2.5 mm (ISO 3098).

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
# The bars at the plates' cover of the general data, on the ground (a
# foundation raft or a plate on the soil) or above it, 4 cm when unset: the
# check's and the schedule's cover (before, a plate above the ground took
# the floors' cover here).
c = P["copriferri"][1] if (P["platea"] or P["su_terreno"]) else P["copriferri"][0]
c = c if c > 0 else 4.0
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


def passo(s):
    t = ("%.2f" % (round(s * 100) / 100)).rstrip("0").rstrip(".")
    return "0" if t == "-0" else t


def copr(cs, ci):
    return " h'= %2.1f" % cs if cs == ci else " h'e= %2.1f h'i= %2.1f" % (cs, ci)


nome = ("Platea " if P["platea"] else "Piastra ") + "%2d" % P["numero"]
etichette = ["H= %2.1f" % P["spessore"],
             "X= ø%d/%s" % (fiX, passo(sX)) + copr(csX, ciX),
             "Y= ø%d/%s" % (fiY, passo(sY)) + copr(csY, ciY),
             "Doppia armatura", nome]
for e in etichette:
    controlla("etichetta " + e, e in testi)
staffe = any(t.startswith("Staffe") for t in testi)
controlla("staffe", staffe == (P["staffe"][1] > 0))
# The links' rows of the table: the raft's and those of the zones round the
# columns with links (diameter 2 or more), whenever any has them.
zone_staffe = [(k + 1, z) for k, z in enumerate(P["staffe_zone"]) if z[0] >= 2 and z[1] > 0]
tabella_staffe = P["staffe"][1] > 0 or bool(zone_staffe)
print("zone con staffe:", len(zone_staffe), "di", len(P["staffe_zone"]))

# The table: a row per direction with diameter, longest bar, covers, spacing.
L1 = math.trunc((x1 - x0 - 2 * c) + 2 * (P["spessore"] - csX - ciX))
L2 = math.trunc((y1 - y0 - 2 * c) + 2 * (P["spessore"] - csY - ciY))
print("ferro più lungo dir. 1 =", L1, " dir. 2 =", L2)
riga = [str(fiX), str(L1), "%1.1f" % csX, str(math.trunc(sX)), "%1.1f" % ciX, str(math.trunc(sX)),
        str(fiY), str(L2), "%1.1f" % csY, str(math.trunc(sY)), "%1.1f" % ciY, str(math.trunc(sY))]
tab = [t for t in D["testi"] if t["layer"] == "0"]
# The row of the main mesh: the texts on the line of the raft's prefix (the
# top one; with links the links' table below has a row of the prefix too).
pref = [t for t in tab if t["testo"] == ("Platea " if P["platea"] else "Piastra ").strip() or
        t["testo"] == ("Platea " if P["platea"] else "Piastra ")]
controlla("riga della maglia principale", len(pref) == (2 if tabella_staffe else 1), f"{len(pref)} righe")
controlla("intestazione delle staffe",
          sum(t["testo"] == "Armatura a taglio/punzonamento" for t in tab) == (1 if tabella_staffe else 0))
if tabella_staffe and len(pref) == 2:
    # The raft's links row ("-" without links), then each zone's: number,
    # diameter, spacing along (Interasse 1) and across (Interasse 2).
    pref.sort(key=lambda t: -t["y"])
    riga_s = sorted((t for t in tab if abs(t["y"] - pref[1]["y"]) < TOL and t["x"] > pref[1]["x"]),
                    key=lambda t: t["x"])
    attesa_s = ([str(P["staffe"][0]), "%1.0f" % P["staffe"][2], "%1.0f" % P["staffe"][1]]
                if P["staffe"][1] > 0 else ["-", "-", "-"])
    controlla("staffe della platea in tabella", [t["testo"] for t in riga_s] == attesa_s,
              f"{[t['testo'] for t in riga_s]} / {attesa_s}")
    sotto = sorted((t for t in tab if t["y"] < pref[1]["y"] - TOL), key=lambda t: (-t["y"], t["x"]))
    righe_s = {}
    for t in sotto:
        righe_s.setdefault(round(t["y"], 3), []).append(t["testo"])
    trovate = [v for _, v in sorted(righe_s.items(), key=lambda kv: -kv[0])][:len(zone_staffe)]
    attese = [[str(k), str(z[0]), "%1.0f" % z[2], "%1.0f" % z[1]] for k, z in zone_staffe]
    controlla("staffe delle zone in tabella", trovate == attese, f"{trovate[:3]} / {attese[:3]}")
pref.sort(key=lambda t: -t["y"])
if pref:
    stessa = sorted((t for t in tab if abs(t["y"] - pref[0]["y"]) < TOL and t["x"] > pref[0]["x"]),
                    key=lambda t: t["x"])
    trovata = [t["testo"] for t in stessa]
    controlla("valori della tabella", trovata == riga, f"{trovata} / {riga}")
for h in ("Armatura a flessione", "Direzione 1", "Direzione 2", "Estradosso", "Intradosso"):
    controlla("intestazione " + h, any(t["testo"] == h for t in tab))
# The heading over all 13 columns stands at the table's middle; the two
# direction headings over their six columns each, left and right of it.
oriz = [l for l in D["linee"] if l["layer"] == "0" and abs(l["da"][1] - l["a"][1]) < TOL]
if oriz and tab:
    xa = min(min(l["da"][0], l["a"][0]) for l in oriz)
    xb = max(max(l["da"][0], l["a"][0]) for l in oriz)
    af = [t for t in tab if t["testo"] == "Armatura a flessione"]
    controlla("intestazione su tutte le colonne", len(af) == 1 and abs(af[0]["x"] - (xa + xb) / 2) < TOL,
              f"{[t['x'] for t in af]} / {(xa + xb) / 2}")
    d1 = [t["x"] for t in tab if t["testo"] == "Direzione 1"]
    d2 = [t["x"] for t in tab if t["testo"] == "Direzione 2"]
    controlla("direzioni ai due lati", len(d1) == 1 and len(d2) == 1 and xa < d1[0] < (xa + xb) / 2 < d2[0] < xb)


# ---- the edge's detail (third argument: the entities of the raft's box).
# The box hangs below its insertion point: the detail's corner at (50, -70) (up to 1:50),
# its scale s the options' section scale. The support under the edge: the
# first mesh edge (the closing one aside) with a beam (a foundation tee's
# web stands on the raft: Bf; any other beam carries it: Bsup = its width)
# or a wall (Bsup = its thickness); B = max(Bsup, Bf). In detail
# coordinates (x from the edge inwards, y up from the top face):
#   top bar (c, -SX)..(B + 100, -SX - phiX), the U bar of legs
#   LU = min(B + 100, 4 phiX [mm -> cm x 10]) round the edge, the bottom bar;
#   the detail 15 s below its corner and 12 s in, the U bar (phiX + 10) s
#   lower, the section (Sp + 15) s lower again;
#   width (B + 135) s, height (3 (Sp + 10) + 20) s (+ (Sp + 10) s with links);
#   the bars of direction 2 as dots from p: the first of the grid
#   c + phiX + phiY/2 + k IY at or beyond B + phiY/2 (at c + phiX + phiY/2 on a
#   free edge) while x + phiY/2 <= B + 100, at most 30, one at each face;
#   the box 100 wider than the detail, 70 + Hd + 50 high.
W, H = x1 - x0, y1 - y0
if len(sys.argv) > 3:
    with open(sys.argv[3]) as f:
        K = json.load(f)
    s = K["scala"]
    # The header row holds the title, 15 high times the text factor, with a
    # sixth of its height free above and below as at 1:50 (20 for 15),
    # never under 20: 20 at 1:20 and 1:50, 40 at 1:100 (a fixed 20 held a
    # 30-high title there); the box's content starts 50 under it (at -70 up
    # to 1:50).
    testata = 20 * max(1.0, K["fattore_testi"])
    # With the bars in the box (not in the mesh on the plan) the raft's copy
    # comes first: every point moved by (50 - xmin, -(testata + 50) - H -
    # ymin), so its box lies between x 50 .. 50 + W and y -(testata + 50) -
    # H .. -(testata + 50); the details start 50 under it and the box takes
    # H + 50 more.
    copia = K["copia"]
    dxc, dyc = 50 - x0, -(testata + 50) - H - y0
    v = K["vertici"]
    Bsup = Bf = 0.0
    for a, b in zip(v, v[1:]):
        t = [t for t in K["travi"] if {t[0], t[1]} == {a, b}]
        w = [w for w in K["pareti"] if {w[0], w[1]} == {a, b}]
        if t:
            if t[0][2] == "F":
                Bf = t[0][3]
            else:
                Bsup = t[0][3]
            break
        if w:
            Bsup = w[0][2]
            break
    B = max(Bsup, Bf)
    Sp = P["spessore"]
    fX, fY = fiX / 10.0, fiY / 10.0
    LU = min(B + 100, 4 * fiX)
    print("appoggio: Bsup =", Bsup, "Bf =", Bf, " LU =", LU)
    Wd = (B + 135) * s
    Hd = (3 * (Sp + 10) + 20) * s + ((Sp + 10) * s if P["staffe"][1] > 0 else 0)
    Wb, Hb = Wd + 100, testata + 50 + Hd + 50
    x0, y0 = 50 + 12 * s, -(testata + 50) - 15 * s
    if copia:
        Wb, Hb = max(W, Wd) + 100, H + testata + 50 + 50 + Hd + 50
        y0 -= H + 50

    def pt(x, y, yy):
        return (x0 + x * s, yy + y * s)

    U = [(c, -csX), (LU, -csX), (LU, -csX - fX), (c + fX, -csX - fX), (c + fX, -Sp + ciX + fX),
         (LU, -Sp + ciX + fX), (LU, -Sp + ciX), (c, -Sp + ciX)]
    yU = y0 - (fX + 10) * s
    ySez = yU - (Sp + 15) * s
    d1 = [p for p in K["polilinee"] if p["layer"] == "PLATEE_FERRI_D1"]
    for cosa, yy in (("barra a U", yU), ("barra a U nella sezione", ySez)):
        atteso_u = [pt(x, y, yy) for x, y in U]
        trovata = any(len(p["punti"]) == 8 and all(math.dist(a, b) < TOL for a, b in zip(p["punti"], atteso_u))
                      for p in d1)
        controlla(cosa, trovata)
    kt = [t["testo"] for t in K["testi"]]
    controlla("titolo del particolare", "Particolare armatura (scala 1:20)" in kt)
    controlla("nome nel riquadro", nome in kt)
    # The box's title as the "Sezioni usate" key's, 15 high times the text
    # factor: on paper 15 k x 10 / scale mm, at 1:50 3.0 mm, not under the
    # 2.5 mm of a title (ISO 3098; at 12 it was 2.4).
    h_nome = 15 * K["fattore_testi"]
    alt = [t["altezza"] for t in K["testi"] if t["testo"] == nome]
    controlla("altezza del nome nel riquadro", len(alt) == 1 and abs(alt[0] - h_nome) < TOL, f"{alt} / {h_nome}")
    mm = h_nome * 10 / K["scala_stampa"]
    print(f"nome nel riquadro: {h_nome:g} alto, {mm:.1f} mm sulla carta")
    controlla("nome nel riquadro leggibile", mm >= 2.5 - 1e-9, f"{mm} mm")
    # Its row: the title centred in it, the row's line under it.
    pos = [t["y"] for t in K["testi"] if t["testo"] == nome]
    controlla("nome al centro della sua riga", len(pos) == 1 and abs(pos[0] + testata / 2) < TOL, f"{pos}")
    riga = [l for l in K["linee"] if abs(l["da"][1] + testata) < TOL and abs(l["a"][1] + testata) < TOL
            and abs(l["da"][0]) < TOL]
    controlla("riga del titolo alta quanto il titolo e un sesto sopra e sotto", len(riga) == 1
              and testata >= 4 / 3 * h_nome - TOL, f"{testata} per {h_nome}")
    e1 = "ø%d/%s C=%1.1f dir.1"
    controlla("ferro superiore dir. 1", e1 % (fiX, passo(sX), csX) in kt)
    controlla("ferro inferiore dir. 1", e1 % (fiX, passo(sX), ciX) in kt)
    controlla("gambe della U", "L=%d" % (4 * fiX) in kt)
    e2 = "ø%d/%s C=%1.1f dir.2"
    controlla("ferri dir. 2", (e2 % (fiY, passo(sY), csY)) in kt and (e2 % (fiY, passo(sY), ciY)) in kt)
    controlla("bordo libero", ("2ø10" in kt) == (B == 0))

    def punti(B, fX, fY, sY, csX, csY):
        """The dots of direction 2 of one detail and its free-edge bars."""
        p0 = c + fX + fY / 2
        if B > 0:
            while p0 < B + fY / 2:
                p0 += sY
        n, x = 0, p0
        while x + fY / 2 <= B + 100 and n < 30:
            n += 1
            x += sY
        return 2 * n + (0 if B > 0 else 1 + (1 if csX != csY else 0))

    cerchi = punti(B, fX, fY, sY, csX, csY)
    # The governing region's own detail, on a free edge, when its spacings
    # (bars or links) differ from the main mesh's.
    R = K["regione"]
    seconda = R is not None and (R[1] != sX or R[5] != sY or R[10] != P["staffe"][2] or R[9] != P["staffe"][1])
    controlla("particolare dell'infittimento", ("Particolare armatura infittimento (scala 1:20)" in kt) == seconda)
    # The links' caption: in the raft's detail when the raft has links, in
    # the region's when that detail is drawn and the region has its own.
    controlla("staffe del particolare", ("Taglio/Punzonamento" in kt) ==
              (P["staffe"][1] > 0 or (seconda and R[9] > 0)))
    if seconda:
        cerchi += punti(0.0, R[0] / 10.0, R[4] / 10.0, R[5], R[2], R[6])
        Hd2 = (3 * (Sp + 10) + 20) * s + ((Sp + 10) * s if R[9] > 0 else 0)
        Wb = max(Wb, (0 + 135) * s + 100)
        Hb += Hd2 + 50
        print("infittimento: passi", R[1], R[5])
    controlla("punti dir. 2", K["cerchi"] == cerchi, f"{K['cerchi']} / {cerchi}")
    kl = K["linee"]
    b1 = [l for l in kl if l["layer"] == "PLATEE_FERRI_D1"]
    b2 = [l for l in kl if l["layer"] == "PLATEE_FERRI_D2"]
    if not copia:
        controlla("nessun ferro nel riquadro", not b1 and not b2)
    else:
        # The copy's bars: the plan's rows moved with the raft.
        controlla("ferri dir. 1 della copia", len(b1) == n1, f"{len(b1)} / {n1}")
        yc = sorted(l["da"][1] for l in b1)
        controlla("ordinate dir. 1 della copia",
                  len(yc) == n1 and all(abs(a - (b + dyc)) < TOL for a, b in zip(yc, atteso_y)))
        controlla("estremi dir. 1 della copia",
                  all(abs(min(l["a"][0], l["da"][0]) - (50 + c)) < TOL and
                      abs(max(l["a"][0], l["da"][0]) - (50 + W - c)) < TOL for l in b1))
        controlla("ferri dir. 2 della copia", len(b2) == n2, f"{len(b2)} / {n2}")
        xc = sorted(l["da"][0] for l in b2)
        controlla("ascisse dir. 2 della copia",
                  len(xc) == n2 and all(abs(a - (b + dxc)) < TOL for a, b in zip(xc, atteso_x)))
        pc = [p for p in K["polilinee"] if p["layer"] == "Platee"]
        mosso = sorted((x + dxc, y + dyc) for x, y in P["contorno"])
        controlla("contorno della copia", len(pc) == 1 and len(pc[0]["punti"]) == len(mosso) and
                  all(math.dist(a, b) < TOL for a, b in zip(sorted(map(tuple, pc[0]["punti"])), mosso)))
        # The grid-line marks: a cross of 20 at each vertex's grid point; its
        # number 25 from it, in the first of the directions 0, 45, 90, ...
        # degrees that leaves the raft (a point on the edge is inside).
        ff = [l for l in kl if l["layer"] == "FILIFISSI"]
        def fuori(x, y):
            return (x < 50 - 1e-3 or x > 50 + W + 1e-3 or y < -(testata + 50) - H - 1e-3 or
                    y > -(testata + 50) + 1e-3)
        for n, fx, fy in K["fili"]:
            px, py = fx + dxc, fy + dyc
            croce = [((px - 10, py), (px + 10, py)), ((px, py - 10), (px, py + 10))]
            controlla(f"croce del filo {n}", all(any(math.dist(l["da"], a) < TOL and math.dist(l["a"], b) < TOL
                                                     for l in ff) for a, b in croce))
            for j in range(8):
                tx, ty = px + 25 * math.cos(math.radians(45 * j)), py + 25 * math.sin(math.radians(45 * j))
                if fuori(tx, ty):
                    break
            controlla(f"numero del filo {n}", any(t["testo"] == str(n) and t["layer"] == "FILIFISSI" and
                                                  math.dist((t["x"], t["y"]), (tx, ty)) < TOL for t in K["testi"]),
                      f"({tx:.2f}, {ty:.2f})")
        # The local axes at the copy's centre: "1" 42 along axis 1 (x here).
        cxc, cyc = 50 + W / 2, -(testata + 50) - H / 2
        controlla("assi locali della copia", any(t["testo"] == "1" and math.dist((t["x"], t["y"]), (cxc + 42, cyc)) < TOL
                                                 for t in K["testi"]))
    tab = [l for l in K["linee"] if l["layer"] == "TABELLA"]
    cornice = [((0, 0), (Wb, 0)), ((Wb, 0), (Wb, -Hb)), ((Wb, -Hb), (0, -Hb)), ((0, -Hb), (0, 0))]
    for a, b in cornice:
        controlla("cornice del riquadro", any(math.dist(l["da"], a) < TOL and math.dist(l["a"], b) < TOL for l in tab),
                  f"{a} {b}")

if errori:
    print("differenze:", errori)
    sys.exit(1)
print("OK")
