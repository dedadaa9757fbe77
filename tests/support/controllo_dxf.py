"""The DXF check of the drawing tests, run by Debian's /usr/bin/python3 with
python3-ezdxf and python3-matplotlib.

    controllo_dxf.py FILE.dxf OUT.json OUT.png [EXPECTED.json]

Audits the file with ezdxf (an error fails the check), writes a JSON dump of
what a reader finds in it (layers, entity counts per layer and type, texts,
polyline lengths, dimensions with their style's text height, the header's
$DIMSCALE, the extents; apart, under "da_blocchi", what each block
insertion draws, placed as inserted, and under "da_quote" what each
dimension draws), and, given the expected values (a JSON
written by the test's reference script), compares every value it names with
the dump. Any drawing, sheet or not, fails when a tie or hoop drawn in a
tee, double tee, angle or cross section leaves its concrete outline, and
when two of its texts lie one over the other (a drawing that is not a
sheet lists the pairs under "sovrapposti"; a sheet keeps its other rules
too, below; a drawing that overlaps on purpose is named in CONSENTITI with
the reason). Exit 0 when the audit is clean, no tie leaves its section, no
text lies over another and everything expected matches; the differences
are printed one a line.

    controllo_dxf.py --stampe FILE1.pdf OUT1.json FILE2.pdf OUT2.json ...

checks LibreCAD's print of each file (its dump written by a run above):
a paged sheet at 1:1 on its own paper with its frame whole and nothing
outside it; after each file's lines comes "@@stampa N" (0 passed).

The PNG to look at is drawn only with MOVRA_IMMAGINI_DXF=1 in the
environment: no test reads it, and drawing it was more than half of a
sheet's check. To look at the sheets of a run afterwards (kept with
MOVRA_TIENI_PROVE=1):

    controllo_dxf.py --disegna FOLDER_OR_FILE.dxf ...

draws FILE.dxf.png beside every DXF file under each folder named.

    controllo_dxf.py --molti FILE1.dxf OUT1.json OUT1.png EXPECTED1.json FILE2.dxf ...

checks several files in one run, each as above, its expected values "-"
when it has none; after each file's lines comes "@@esito N" (0 passed, 1
failed), and the run exits 0 when every file passed. One run spares the
tests a Python start and the imports for every sheet after the first.
"""
import json
import logging
import math
import os
import re
import sys

# The fonts a CAD text style names ("txt") are not on this system: the
# fall-back font draws them, without a warning per text.
logging.disable(logging.WARNING)

import ezdxf
from ezdxf import bbox
from ezdxf.tools import fonts


def _larghezza_in_memoria():
    """The extents measure every text with matplotlib's glyph outlines, and
    every text style measures " X" and "X" again: most of the dump's time.
    The same string in the same font has the same width, so each is
    measured once a run; the figures are those of ezdxf's own measure."""
    misurate = {}

    def text_width(self, text):
        if not text.strip():
            return 0
        chiave = (self._font_properties, text)
        w = misurate.get(chiave)
        if w is None:
            try:
                path = self._support_lib.get_text_path(text, self._font_properties)
                w = max(path.vertices[:, 0].tolist())
            except Exception as e:  # ezdxf's own answer: a width of nothing
                fonts.logger.error(f"Matplotlib RuntimeError: {str(e)}")
                return 0
            misurate[chiave] = w
        return w * self._width_factor

    fonts.MatplotlibFont.text_width = text_width


_larghezza_in_memoria()


def r(v, n=6):
    return round(float(v), n)


def sviluppo(e):
    if e.dxftype() == "LWPOLYLINE":
        pts = [(p[0], p[1]) for p in e.get_points("xy")]
        chiusa = e.closed
    else:
        pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        chiusa = e.is_closed
    if chiusa and pts:
        pts = pts + [pts[0]]
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:])), pts[:-1] if chiusa else pts


def misura(e):
    """The measured length: between the two points along their own line for
    an aligned dimension, along the dimension's angle for a rotated one."""
    p1, p2 = e.dxf.defpoint2, e.dxf.defpoint3
    if e.dimtype == 1:
        return math.dist((p1.x, p1.y), (p2.x, p2.y))
    a = math.radians(e.dxf.get("angle", 0))
    return abs((p2.x - p1.x) * math.cos(a) + (p2.y - p1.y) * math.sin(a))


def voce(doc, e, out, blocco=None):
    t = e.dxftype()
    prima = {k: len(out[k]) for k in ("testi", "polilinee", "linee", "cerchi", "quote")}
    if t == "TEXT":
        allineato = e.dxf.get("halign", 0) or e.dxf.get("valign", 0)
        p = e.dxf.align_point if allineato and e.dxf.hasattr("align_point") else e.dxf.insert
        out["testi"].append({"testo": e.dxf.text, "altezza": r(e.dxf.height), "rotazione": r(e.dxf.get("rotation", 0)),
                             "layer": e.dxf.layer, "x": r(p.x, 4), "y": r(p.y, 4),
                             "allinea": [e.dxf.get("halign", 0), e.dxf.get("valign", 0)]})
    elif t in ("LWPOLYLINE", "POLYLINE"):
        lung, pts = sviluppo(e)
        out["polilinee"].append({"layer": e.dxf.layer, "lunghezza": r(lung, 4),
                                 "punti": [[r(x, 4), r(y, 4)] for x, y in pts]})
    elif t == "LINE":
        out["linee"].append({"layer": e.dxf.layer, "tipo_linea": e.dxf.get("linetype", "BYLAYER"),
                             "da": [r(e.dxf.start.x, 4), r(e.dxf.start.y, 4)],
                             "a": [r(e.dxf.end.x, 4), r(e.dxf.end.y, 4)]})
    elif t == "CIRCLE":
        out["cerchi"].append({"layer": e.dxf.layer, "centro": [r(e.dxf.center.x, 4), r(e.dxf.center.y, 4)],
                              "raggio": r(e.dxf.radius, 4)})
    elif t == "DIMENSION":
        stile = e.dxf.get("dimstyle", "Standard")
        s = doc.dimstyles.get(stile)
        out["quote"].append({"layer": e.dxf.layer, "stile": stile,
                             "altezza_stile": r(s.dxf.get("dimtxt", 0)) if s else None,
                             "freccia_stile": r(s.dxf.get("dimasz", 0)) if s else None,
                             "testo": e.dxf.get("text", ""),
                             "misura": r(misura(e), 4),
                             "p1": [r(e.dxf.defpoint2.x, 4), r(e.dxf.defpoint2.y, 4)],
                             "p2": [r(e.dxf.defpoint3.x, 4), r(e.dxf.defpoint3.y, 4)]})
    if blocco is not None:
        # Inside a block a dimension's style is the model space's business:
        # only what it measures and shows is kept.
        for k, n in prima.items():
            for x in out[k][n:]:
                x["blocco"] = blocco
                x.pop("altezza_stile", None)
                x.pop("freccia_stile", None)


def esplodi(doc, ins, blocco, out, profondita=0):
    try:
        figli = list(ins.virtual_entities())
    except Exception:  # an insertion ezdxf cannot place is left out of this list
        return
    for e in figli:
        if e.dxftype() == "INSERT":
            if profondita < 8:
                esplodi(doc, e, e.dxf.name, out, profondita + 1)
        else:
            voce(doc, e, out, blocco)


def dump(doc):
    msp = doc.modelspace()
    out = {"header": {}, "layers": {}, "conteggi": {}, "testi": [], "polilinee": [], "linee": [],
           "cerchi": [], "quote": [], "stili_quota": {}, "stili_testo": []}
    for var in ("$DIMSCALE", "$DIMTXT", "$DIMASZ"):
        if var in doc.header:
            out["header"][var] = r(doc.header[var])
    # The paper a CAD program prints the file on ($PLIMMAX - $PLIMMIN), when
    # the file states one.
    if "$PLIMMIN" in doc.header and "$PLIMMAX" in doc.header:
        p0, p1 = doc.header["$PLIMMIN"], doc.header["$PLIMMAX"]
        out["carta"] = [r(p1[0] - p0[0], 3), r(p1[1] - p0[1], 3)]
    for l in doc.layers:
        out["layers"][l.dxf.name] = {"colore": l.color, "peso": l.dxf.get("lineweight", -3),
                                     "tipo_linea": l.dxf.get("linetype", "CONTINUOUS")}
    for s in doc.dimstyles:
        out["stili_quota"][s.dxf.name] = {"dimtxt": r(s.dxf.get("dimtxt", 0)), "dimasz": r(s.dxf.get("dimasz", 0)),
                                          "dimscale": r(s.dxf.get("dimscale", 1))}
    out["stili_testo"] = sorted(s.dxf.name for s in doc.styles)
    for e in msp:
        t = e.dxftype()
        out["conteggi"].setdefault(e.dxf.layer, {}).setdefault(t, 0)
        out["conteggi"][e.dxf.layer][t] += 1
        voce(doc, e, out)
    # What the block insertions draw, placed as inserted (kept apart: the
    # lists above are what the model space itself holds). Each item names
    # its block.
    out["da_blocchi"] = {"testi": [], "polilinee": [], "linee": [], "cerchi": [], "quote": []}
    for e in msp.query("INSERT"):
        esplodi(doc, e, e.dxf.name, out["da_blocchi"])
    # What each dimension draws (its block: lines, arrows, its figure), apart.
    out["da_quote"] = {"testi": [], "polilinee": [], "linee": [], "cerchi": [], "quote": []}
    for e in msp.query("DIMENSION"):
        esplodi(doc, e, e.dxf.get("geometry", ""), out["da_quote"])
    try:
        ext = bbox.extents(msp)
        out["estensione"] = [r(ext.extmin.x, 3), r(ext.extmin.y, 3), r(ext.extmax.x, 3), r(ext.extmax.y, 3)]
    except Exception as ex:  # an empty drawing has no extents
        out["estensione"] = str(ex)
    return out


# ---- The rules of a printed sheet: a file holding the paged output's frame
# (the sheet's edge and its printable box, closed polylines on "FOGLIO").
# A CAD program prints it on its paper at 1:1 (millimetres of paper,
# $INSUNITS = 4) with its dimensions reading the real lengths, each at a
# scale its title box states; every text is
# legible (ISO 3098: never below 1.8 mm on paper); everything lies inside
# the printable box and out of its title box, no text against its top line,
# and the header's extents inside the sheet; no text lies
# over another; every entity is on a layer the table declares; a sheet holds
# more than its title block (unless it is the set's cover, its first sheet).

LAYER_FOGLIO = "FOGLIO"
LAYER_TESTATA = "TESTATA"
LAYER_CARTIGLIO = "CARTIGLIO"  # the title box every sheet of a run carries
TESTO_MINIMO_MM = 1.8
# Titles and bar marks (the walls' positions) at least 2.5 mm (ISO 3098).
LAYER_TITOLI = {"TITOLI": 2.5, "PAR_POSFERRI": 2.5, "CARTIGLIO": 2.5}
TOLLERANZA_MM = 1.0           # a text's box is measured in a fall-back font
# A text keeps this much paper clear of the printable box's top line: a
# title set against the frame reads as part of it (the paging leaves 2.5
# mm; a text's box is measured in a fall-back font).
DISTACCO_CORNICE_MM = 1.5
# Bar marks: each keeps half its height clear of every other text, so that
# two marks side by side read as two (not overlapping is not enough).
LAYER_MARCHE = {"PAR_POSFERRI"}
# The bar marks of the beam-line and column-line sheets (a bar's "4ø14
# L=1047", a stirrup zone's "ø8/11") on their dimension layers: at least
# MARCA_MINIMA_MM, as titles. The sheets by their phase in the name.
LAYER_MARCHE_FERRI = {"QUOTE_FERRI", "QUOTE_STAFFE"}
MARCA_FERRO = re.compile(r"^\s*(\d+\s*ø\s*\d+|ø\s*\d+\s*/\s*\d+)")
FOGLI_MARCHE_FERRI = re.compile(r"_\d\d_(Tel|PilSt)_\d+\.dxf$", re.IGNORECASE)
MARCA_MINIMA_MM = 2.5
# A dimension's figure over its printed length reads a scale the sheet
# states within this share (the figures are whole centimetres).
TOLLERANZA_SCALA = 0.03
# ISO 216 sizes A4-A0 (mm), to tell the paper of a sheet in other units (the
# smallest first: an A4 at 1:50 has the units of an A2 at 1:25).
CARTE_ISO = [(297, 210), (420, 297), (594, 420), (841, 594), (1189, 841)]

# A tie drawn in a tee, double tee, angle or cross section keeps inside its
# concrete outline within this share of the outline's size (a hoop's face at
# the cover never touches the outline; its drawing's rounding stays well
# under it), on a sheet or on a drawing in any units.
STAFFE_TOLLERANZA = 1e-3
# The layers the program's section drawings put the concrete outline on, and
# those of its ties and hoops (the column card draws both on SEZIONI). A
# strengthening drawing's own layers are left out: there a tie of the added
# concrete anchors its hook in the old section beside it.
LAYER_CONTORNI_SEZIONE = {"SEZIONI", "CONTORNI"}
LAYER_STAFFE_SEZIONE = {"SEZIONI", "STAFFE", "LEGATURE", "PAR_LEGATURE"}

# Drawings the tests write that do not keep a rule, on purpose or not yet:
# (file pattern, rule, why). A pattern with a "/" is matched against the
# file's whole path (a test's own folder is named "Suite.Test-pid"), any
# other against its name. Each is told in the check's output; none is
# silent. The rules: unita, testi, titoli, cornice, cartiglio, distacco,
# estensione, sovrapposti, vicini, layer, vuoto, quote, marche, scala; a
# drawing that is not a sheet keeps "sovrapposti" alone.
CONSENTITI = [
    # On purpose: the writer's fixture lays one entity of every kind at
    # fixed places to compare the two back-ends, not a drawing of the
    # program (a bar's leg "30" beside the bottom dimension's "1000").
    ("*/drawings/vocabolario_*/*.dxf", "sovrapposti", "disegno di prova con un'entità per tipo in posti fissi"),
    ("*/drawings/controllo_tutti/*.dxf", "sovrapposti", "disegno di prova con un'entità per tipo in posti fissi"),
    ("*/drawings/controllo_rinviato/*.dxf", "sovrapposti", "disegno di prova con un'entità per tipo in posti fissi"),
    # A drawing not yet mended goes here, named with what meets what.
]


def _cornici(doc):
    box = []
    for e in doc.modelspace().query("LWPOLYLINE POLYLINE"):
        if e.dxf.layer != LAYER_FOGLIO:
            continue
        _, pts = sviluppo(e)
        if len(pts) < 4:
            continue
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        box.append((min(xs), min(ys), max(xs), max(ys)))
    box.sort(key=lambda b: -(b[2] - b[0]) * (b[3] - b[1]))
    return box


def _unita_per_mm(w, h, insunits):
    """Drawing units per millimetre of paper: 1 in a sheet in millimetres;
    else the whole multiple that makes the sheet an ISO paper."""
    if insunits == 4:
        return 1.0
    for a, b in CARTE_ISO:
        for cw, ch in ((a, b), (b, a)):
            s = round(w / cw)
            if s >= 1 and abs(w / s - cw) < 0.5 and abs(h / s - ch) < 0.5:
                return float(s)
    return None


def _testi(doc, entita, out, quota=False, profondita=0):
    """Every text of `entita` with its height and box (its corners'
    rectangle), exploding block insertions and dimensions."""
    from ezdxf import disassemble
    for e in entita:
        t = e.dxftype()
        if t in ("TEXT", "MTEXT", "ATTRIB"):
            testo = e.dxf.text if t != "MTEXT" else e.plain_text()
            if not testo.strip():
                continue
            h = e.dxf.char_height if t == "MTEXT" else e.dxf.height
            try:
                v = list(disassemble.make_primitive(e).vertices())
            except Exception:  # a text ezdxf cannot measure keeps no box
                v = []
            if not v:
                continue
            xs, ys = [p.x for p in v], [p.y for p in v]
            out.append({"testo": testo, "altezza": h, "layer": e.dxf.layer, "quota": quota,
                        "box": (min(xs), min(ys), max(xs), max(ys))})
        elif t in ("INSERT", "DIMENSION") and profondita < 8:
            try:
                figli = list(e.virtual_entities())
            except Exception:  # an insertion ezdxf cannot place is left out
                continue
            _testi(doc, figli, out, quota or t == "DIMENSION", profondita + 1)


def _sovrapposti(testi, h_min):
    """Pairs of texts whose boxes, each drawn in by a quarter of its height
    (the descender and the letters' side bearings), still meet."""
    b = []
    for k, t in enumerate(testi):
        x0, y0, x1, y1 = t["box"]
        m = 0.25 * max(t["altezza"], h_min)
        if x1 - x0 > 2 * m and y1 - y0 > 2 * m:
            b.append((x0 + m, y0 + m, x1 - m, y1 - m, k))
    b.sort()
    coppie = []
    attivi = []
    for box in b:
        attivi = [a for a in attivi if a[2] > box[0]]
        for a in attivi:
            if a[1] < box[3] and box[1] < a[3]:
                coppie.append((testi[a[4]]["testo"], testi[box[4]]["testo"]))
        attivi.append(box)
    return coppie


def _vicini(testi):
    """Pairs of texts, one of them a bar mark, closer than half a text
    height: their boxes, each grown by a quarter of its height, meet."""
    b = []
    for k, t in enumerate(testi):
        x0, y0, x1, y1 = t["box"]
        m = 0.25 * t["altezza"]
        b.append((x0 - m, y0 - m, x1 + m, y1 + m, k))
    b.sort()
    coppie = []
    attivi = []
    for box in b:
        attivi = [a for a in attivi if a[2] > box[0]]
        for a in attivi:
            ta, tb = testi[a[4]], testi[box[4]]
            if (ta["layer"] in LAYER_MARCHE or tb["layer"] in LAYER_MARCHE) and a[1] < box[3] and box[1] < a[3]:
                coppie.append((ta["testo"], tb["testo"]))
        attivi.append(box)
    return coppie


def _lfac(doc, e):
    v = None
    try:
        v = e.override().get("dimlfac")
    except Exception:  # no override readable
        v = None
    if v is None:
        s = doc.dimstyles.get(e.dxf.get("dimstyle", "Standard"))
        v = s.dxf.get("dimlfac") if s is not None else None
    if v is None:
        v = doc.header.get("$DIMLFAC", 1.0)
    return float(v)


def misure_foglio(doc):
    """What the rules of a printed sheet look at, or None when the file is
    not a sheet (no frame on FOGLIO)."""
    cornici = _cornici(doc)
    if not cornici:
        return None
    msp = doc.modelspace()
    esterna = cornici[0]
    interna = cornici[1] if len(cornici) > 1 else esterna
    insunits = doc.header.get("$INSUNITS", 0)
    s = _unita_per_mm(esterna[2] - esterna[0], esterna[3] - esterna[1], insunits)
    m = {"insunits": insunits, "unita_per_mm": s,
         "carta_mm": None if s is None else [r((esterna[2] - esterna[0]) / s, 1), r((esterna[3] - esterna[1]) / s, 1)]}
    if s is None:
        s = 1.0
    # The printable box in paper millimetres from the sheet's lower-left
    # corner (where its print looks for it).
    m["cornice_mm"] = [r((v - o) / s, 3) for v, o in zip(interna, (esterna[0], esterna[1]) * 2)]
    toll = TOLLERANZA_MM * s
    # Texts: heights in paper millimetres.
    testi = []
    _testi(doc, msp, testi)
    m["testi"] = len(testi)
    m["testi_piccoli"] = [[t["testo"], r(t["altezza"] / s, 3), t["layer"]] for t in testi
                          if t["altezza"] / s < TESTO_MINIMO_MM - 1e-6]
    m["titoli_piccoli"] = [[t["testo"], r(t["altezza"] / s, 3), t["layer"]] for t in testi
                           if t["altezza"] / s < LAYER_TITOLI.get(t["layer"], 0) - 1e-6]
    m["marche_piccole"] = [[t["testo"], r(t["altezza"] / s, 3), t["layer"]] for t in testi
                           if t["layer"].upper() in LAYER_MARCHE_FERRI and MARCA_FERRO.match(t["testo"]) and
                           t["altezza"] / s < MARCA_MINIMA_MM - 1e-6]
    m["altezze_mm"] = sorted(r(t["altezza"] / s, 3) for t in testi)
    m["sovrapposti"] = [list(c) for c in _sovrapposti(testi, 0.0)]
    # Pairs already overlapping are told by the rule above, not twice.
    gia = {tuple(c) for c in m["sovrapposti"]} | {tuple(reversed(c)) for c in m["sovrapposti"]}
    m["vicini"] = [list(c) for c in _vicini(testi) if c not in gia]
    # Entities beyond the printable box (a block insertion as a whole).
    fuori = []
    for e in msp:
        if e.dxf.layer == LAYER_FOGLIO:
            continue
        try:
            box = bbox.extents([e])
        except Exception:  # an entity without extents is nowhere
            continue
        if not box.has_data:
            continue
        if (box.extmin.x < interna[0] - toll or box.extmin.y < interna[1] - toll or
                box.extmax.x > interna[2] + toll or box.extmax.y > interna[3] + toll):
            fuori.append([e.dxftype(), e.dxf.layer, r(box.extmin.x / s, 1), r(box.extmin.y / s, 1),
                          r(box.extmax.x / s, 1), r(box.extmax.y / s, 1)])
    m["fuori_cornice"] = fuori
    # Entities inside the title box (its outline, the largest closed
    # polyline on CARTIGLIO, drawn in by the tolerance): the frame's rule
    # holds for the title box too, nothing of the drawings enters it.
    riquadri = []
    for e in msp.query("LWPOLYLINE POLYLINE"):
        if e.dxf.layer != LAYER_CARTIGLIO:
            continue
        _, pts = sviluppo(e)
        if len(pts) >= 4:
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            riquadri.append((min(xs), min(ys), max(xs), max(ys)))
    dentro = []
    if riquadri:
        c0, c1, c2, c3 = max(riquadri, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]))
        for e in msp:
            if e.dxf.layer in (LAYER_FOGLIO, LAYER_CARTIGLIO):
                continue
            try:
                box = bbox.extents([e])
            except Exception:  # an entity without extents is nowhere
                continue
            if not box.has_data:
                continue
            if (box.extmin.x < c2 - toll and box.extmax.x > c0 + toll and
                    box.extmin.y < c3 - toll and box.extmax.y > c1 + toll):
                dentro.append([e.dxftype(), e.dxf.layer, r(box.extmin.x / s, 1), r(box.extmin.y / s, 1),
                               r(box.extmax.x / s, 1), r(box.extmax.y / s, 1)])
    m["nel_cartiglio"] = dentro
    # Texts against the printable box's top line (under it by less than
    # DISTACCO_CORNICE_MM; those beyond it are outside the frame). The
    # title box's own texts stand in their cells.
    m["sotto_cornice"] = [[t["testo"], r((interna[3] - t["box"][3]) / s, 2), t["layer"]] for t in testi
                          if t["layer"] not in (LAYER_FOGLIO, LAYER_CARTIGLIO) and
                          interna[0] - toll <= t["box"][0] and t["box"][2] <= interna[2] + toll and
                          interna[3] - DISTACCO_CORNICE_MM * s < t["box"][3] <= interna[3] + toll]
    e0, e1 = doc.header.get("$EXTMIN", (0, 0, 0)), doc.header.get("$EXTMAX", (0, 0, 0))
    m["estensione_fuori"] = bool(e0[0] < esterna[0] - toll or e0[1] < esterna[1] - toll or
                                 e1[0] > esterna[2] + toll or e1[1] > esterna[3] + toll)
    # Layers the table does not declare, in the model space and the blocks.
    dichiarati = {l.dxf.name.upper() for l in doc.layers}
    ignoti = {}
    for blocco in doc.blocks:
        for e in blocco:
            if e.dxftype() in ("BLOCK", "ENDBLK"):
                continue
            n = e.dxf.get("layer", "0")
            if n.upper() not in dichiarati:
                ignoti[n] = ignoti.get(n, 0) + 1
    m["layer_non_definiti"] = ignoti
    # A sheet of its title block alone.
    m["solo_testata"] = not any(e.dxf.layer not in (LAYER_FOGLIO, LAYER_TESTATA, LAYER_CARTIGLIO) for e in msp)
    # Dimensions whose figure is not the length they measure (lengths in cm).
    diverse = []
    for e in msp.query("DIMENSION"):
        testo = e.dxf.get("text", "")
        try:
            valore = float(testo.replace(",", "."))
        except ValueError:
            continue
        letta = misura(e) * _lfac(doc, e)
        if abs(letta - valore) > max(0.6, 0.01 * abs(valore)):
            diverse.append([testo, r(letta, 2)])
    m["quote_diverse"] = diverse
    m["scale_cartiglio"], m["quote_fuori_scala"] = _quote_fuori_scala(doc, msp, s)
    return m


def _scale_dichiarate(msp):
    """The scales n of "Scala 1:n, 1:m" the title box states (the big
    title block's when there is no title box); None when neither states
    one."""
    for layer in (LAYER_CARTIGLIO, LAYER_TESTATA):
        for e in msp.query("TEXT"):
            if e.dxf.layer == layer and e.dxf.text.startswith("Scala "):
                return [int(x) for x in re.findall(r"1:(\d+)", e.dxf.text)]
    return None


def _quote_fuori_scala(doc, msp, s):
    """The dimensions whose figure (cm) over their printed length (paper
    mm) gives a scale the sheet does not state: a 50 cm column at 1:50
    measures 10 mm. A figure is whole centimetres: half a centimetre of it
    is allowed besides TOLLERANZA_SCALA. (stated scales, [figure, printed
    mm, scale read])."""
    scale = _scale_dichiarate(msp)
    if scale is None:
        return None, []
    fuori = []
    for e in msp.query("DIMENSION"):
        testo = e.dxf.get("text", "")
        try:
            valore = float(testo.replace(",", "."))
        except ValueError:
            continue
        mm = misura(e) / s
        if valore <= 0 or mm <= 1e-6:
            continue
        letta = valore * 10.0 / mm
        if not any(abs(letta - k) <= TOLLERANZA_SCALA * k + 5.0 / mm for k in scale):
            fuori.append([testo, r(mm, 2), r(letta, 2)])
    return scale, fuori


def _contorni_a_gradini(polilinee):
    """The outlines of tee, double tee, angle and cross sections: closed
    polylines of six or more vertices whose every side runs along x or y."""
    out = []
    for pts, chiusa in polilinee:
        if not chiusa or len(pts) < 6:
            continue
        lati = zip(pts, pts[1:] + pts[:1])
        if all(abs(a[0] - b[0]) < 1e-6 or abs(a[1] - b[1]) < 1e-6 for a, b in lati):
            out.append(pts)
    return out


def _nel_poligono(p, poli, toll):
    """Inside the polygon, or within toll of its boundary."""
    x, y = p
    dentro = False
    n = len(poli)
    for i in range(n):
        (x1, y1), (x2, y2) = poli[i], poli[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        l2 = dx * dx + dy * dy
        t = 0 if l2 == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / l2))
        if math.hypot(x - x1 - t * dx, y - y1 - t * dy) <= toll:
            return True
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            dentro = not dentro
    return dentro


def staffe_fuori(doc):
    """The ties and hoops drawn in a tee, double tee, angle or cross section
    that leave its concrete: every polyline within the outline's box whose
    box's middle lies inside such an outline must lie inside it wholly (a tie
    drawn beside the section, for its length, is in none; the concrete round
    a steel profile of that shape is larger than its box)."""
    polilinee = []
    for e in doc.modelspace().query("LWPOLYLINE POLYLINE"):
        if e.dxf.layer == LAYER_FOGLIO:
            continue
        chiusa = e.closed if e.dxftype() == "LWPOLYLINE" else e.is_closed
        _, pts = sviluppo(e)
        if pts:
            polilinee.append((pts, chiusa, e.dxf.layer))
    contorni = _contorni_a_gradini([(p, c) for p, c, l in polilinee if l.upper() in LAYER_CONTORNI_SEZIONE])
    fuori = []
    for pts, _, layer in polilinee:
        if layer.upper() not in LAYER_STAFFE_SEZIONE:
            continue
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        centro = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
        for c in contorni:
            if pts is c or pts == c or not _nel_poligono(centro, c, 0):
                continue
            cx, cy = [q[0] for q in c], [q[1] for q in c]
            toll = STAFFE_TOLLERANZA * max(max(cx) - min(cx), max(cy) - min(cy))
            if (min(xs) < min(cx) - toll or max(xs) > max(cx) + toll or
                    min(ys) < min(cy) - toll or max(ys) > max(cy) + toll):
                continue
            lontani = [q for q in pts if not _nel_poligono(q, c, toll)]
            if lontani:
                fuori.append([layer, r(lontani[0][0], 1), r(lontani[0][1], 1), len(lontani)])
            break
    return fuori


def consentito(file, regola):
    import fnmatch
    percorso = os.path.abspath(file).replace(os.sep, "/")
    for modello, rr, motivo in CONSENTITI:
        if rr == regola and fnmatch.fnmatch(percorso if "/" in modello else os.path.basename(file), modello):
            return motivo
    return None


def regole_foglio(m, file=""):
    """The faults of a sheet, one line each; a rule the allowance lists for
    this file is told, not failed: (faults, allowed)."""
    difetti = []
    if m["unita_per_mm"] != 1.0 or m["insunits"] != 4:
        difetti.append(("unita", f"il foglio non è in millimetri di carta ($INSUNITS {m['insunits']}, "
                                 f"{m['unita_per_mm']} unità per mm)"))
    if m["testi_piccoli"]:
        es = ", ".join(f"{t!r} {h} mm" for t, h, _ in m["testi_piccoli"][:5])
        difetti.append(("testi", f"{len(m['testi_piccoli'])} testi sotto {TESTO_MINIMO_MM} mm sulla carta: {es}"))
    if m["titoli_piccoli"]:
        es = ", ".join(f"{t!r} {h} mm" for t, h, _ in m["titoli_piccoli"][:5])
        difetti.append(("titoli", f"{len(m['titoli_piccoli'])} titoli o marche dei ferri sotto 2.5 mm: {es}"))
    if m.get("marche_piccole") and FOGLI_MARCHE_FERRI.search(os.path.basename(file)):
        es = ", ".join(f"{t!r} {h} mm" for t, h, _ in m["marche_piccole"][:5])
        difetti.append(("marche", f"{len(m['marche_piccole'])} marche dei ferri sotto {MARCA_MINIMA_MM} mm: {es}"))
    if m["fuori_cornice"]:
        difetti.append(("cornice", f"{len(m['fuori_cornice'])} entità fuori dalla cornice: {m['fuori_cornice'][:3]}"))
    if m.get("nel_cartiglio"):
        difetti.append(("cartiglio", f"{len(m['nel_cartiglio'])} entità nel riquadro del cartiglio: "
                                     f"{m['nel_cartiglio'][:3]}"))
    if m.get("sotto_cornice"):
        difetti.append(("distacco", f"{len(m['sotto_cornice'])} testi a meno di {DISTACCO_CORNICE_MM} mm sotto la "
                                    f"linea superiore della cornice: {m['sotto_cornice'][:5]}"))
    if m["estensione_fuori"]:
        difetti.append(("estensione", "$EXTMIN/$EXTMAX oltre il foglio"))
    if m["sovrapposti"]:
        difetti.append(("sovrapposti", f"{len(m['sovrapposti'])} coppie di testi sovrapposti: {m['sovrapposti'][:5]}"))
    if m.get("vicini"):
        difetti.append(("vicini", f"{len(m['vicini'])} marche dei ferri a meno di mezza altezza da un altro testo: "
                                  f"{m['vicini'][:5]}"))
    if m["layer_non_definiti"]:
        difetti.append(("layer", f"entità su layer non definiti: {m['layer_non_definiti']}"))
    # The title block alone is the set's cover on its first sheet (an A4
    # holds nothing beside it); on any other sheet it is a sheet wasted.
    if m["solo_testata"] and not re.search(r"_0*1\.dxf$", os.path.basename(file), re.IGNORECASE):
        difetti.append(("vuoto", "il foglio porta solo la testata"))
    if m["quote_diverse"]:
        difetti.append(("quote", f"{len(m['quote_diverse'])} quote che non leggono la lunghezza misurata: "
                                 f"{m['quote_diverse'][:5]}"))
    if m.get("quote_fuori_scala"):
        difetti.append(("scala", f"{len(m['quote_fuori_scala'])} quote stampate a una scala che il foglio non "
                                 f"dichiara ({m['scale_cartiglio']}): {m['quote_fuori_scala'][:5]}"))
    falliti, ammessi = [], []
    for regola, testo in difetti:
        motivo = consentito(file, regola)
        if motivo:
            ammessi.append(f"{testo} (consentito: {motivo})")
        else:
            falliti.append(testo)
    return falliti, ammessi


def confronta(atteso, reale, dove, diff):
    if isinstance(atteso, dict):
        if not isinstance(reale, dict):
            diff.append(f"{dove}: atteso un dizionario, trovato {reale!r}")
            return
        for k, v in atteso.items():
            if k not in reale:
                diff.append(f"{dove}/{k}: mancante")
            else:
                confronta(v, reale[k], f"{dove}/{k}", diff)
    elif isinstance(atteso, list):
        if not isinstance(reale, list) or len(reale) != len(atteso):
            diff.append(f"{dove}: attesi {len(atteso)} elementi, trovati {reale!r}")
            return
        for i, (a, b) in enumerate(zip(atteso, reale)):
            confronta(a, b, f"{dove}[{i}]", diff)
    elif isinstance(atteso, float) or (isinstance(atteso, int) and isinstance(reale, float)):
        if not isinstance(reale, (int, float)) or abs(atteso - reale) > 1e-3 * max(1.0, abs(atteso)):
            diff.append(f"{dove}: atteso {atteso}, trovato {reale!r}")
    elif atteso != reale:
        diff.append(f"{dove}: atteso {atteso!r}, trovato {reale!r}")


# ---- The printed PDF (LibreCAD's dxf2pdf: ControlloDxf.h). A paged sheet
# prints at 1:1 on the paper it states ($PLIMMAX), as a site prints it:
# the page is its paper, the printable box's frame is printed whole where
# it stands, and nothing is inked outside it but the sheet's edge and its
# folding marks (within MARGINE_BORDO_MM of the page's edge): what LibreCAD
# draws itself (a dimension's arrows from its style, a text in its font)
# is held there too. Any other drawing prints fitted inside margins and
# is only converted.
MARGINE_BORDO_MM = 6.0
DPI_STAMPA = 36
TOLLERANZA_CARTA_MM = 1.5
# Of a side of the frame, the share that must be inked.
LATO_INTERO = 0.97


def _pagina_grigia(pdf):
    """The PDF's first page as grey levels (rows of bytes, the top first),
    with its size in millimetres."""
    import subprocess
    import tempfile
    import numpy as np
    with tempfile.TemporaryDirectory() as d:
        base = os.path.join(d, "p")
        subprocess.run(["pdftoppm", "-r", str(DPI_STAMPA), "-gray", "-singlefile", "-f", "1", "-l", "1", pdf, base],
                       check=True, capture_output=True)
        with open(base + ".pgm", "rb") as f:
            dati = f.read()
    # P5 width height maxval, then the pixels.
    campi, k = [], 0
    while len(campi) < 4:
        while dati[k:k + 1].isspace():
            k += 1
        j = k
        while not dati[j:j + 1].isspace():
            j += 1
        campi.append(dati[k:j])
        k = j
    w, h = int(campi[1]), int(campi[2])
    a = np.frombuffer(dati[k + 1:k + 1 + w * h], dtype=np.uint8).reshape(h, w)
    mm = 25.4 / DPI_STAMPA
    return a, w * mm, h * mm


LATI = ("sinistro", "superiore", "destro", "inferiore")


def _difetti_foglio_stampato(nero, pw, ph, foglio):
    difetti = []
    carta = foglio.get("carta_mm")
    if carta and (abs(pw - carta[0]) > TOLLERANZA_CARTA_MM or abs(ph - carta[1]) > TOLLERANZA_CARTA_MM):
        difetti.append(f"il PDF è su una pagina di {pw:.0f} x {ph:.0f} mm, il foglio di {carta[0]:.0f} x "
                       f"{carta[1]:.0f} mm")
        return difetti
    cornice = foglio.get("cornice_mm")
    if not cornice:
        return difetti
    px = DPI_STAMPA / 25.4
    H, W = nero.shape
    # The printable box in pixels: columns from the left, rows from the top.
    x0, x1 = int(round(cornice[0] * px)), int(round(cornice[2] * px))
    r0, r1 = int(round((ph - cornice[3]) * px)), int(round((ph - cornice[1]) * px))
    x0, x1 = min(max(x0, 0), W - 1), min(max(x1, 0), W - 1)
    r0, r1 = min(max(r0, 0), H - 1), min(max(r1, 0), H - 1)
    for k, (a0, a1, b0, b1, lungo_x) in enumerate(((x0 - 2, x0 + 3, r0, r1 + 1, False),
                                                    (r0 - 2, r0 + 3, x0, x1 + 1, True),
                                                    (x1 - 2, x1 + 3, r0, r1 + 1, False),
                                                    (r1 - 2, r1 + 3, x0, x1 + 1, True))):
        a0, a1 = max(a0, 0), max(a1, 0)
        fascia = nero[a0:a1, b0:b1] if lungo_x else nero[b0:b1, a0:a1]
        tratto = fascia.any(axis=0) if lungo_x else fascia.any(axis=1)
        quota = float(tratto.mean()) if tratto.size else 0.0
        if quota < LATO_INTERO:
            difetti.append(f"la cornice del foglio non è stampata intera: lato {LATI[k]} al {100 * quota:.0f} %")
    # Inked between the page's edge band and the frame (two pixels clear
    # of the frame's line).
    b = int(round(MARGINE_BORDO_MM * px))
    fuori = nero.copy()
    fuori[:b, :] = fuori[H - b:, :] = False
    fuori[:, :b] = fuori[:, W - b:] = False
    fuori[max(r0 - 2, 0):r1 + 3, max(x0 - 2, 0):x1 + 3] = False
    if fuori.any():
        rr, cc = fuori.nonzero()
        mm = 25.4 / DPI_STAMPA
        difetti.append(f"stampato fuori dalla cornice: {int(fuori.sum())} punti, il primo a "
                       f"({cc[0] * mm:.0f}, {ph - rr[0] * mm:.0f}) mm")
    return difetti


def difetti_stampa(pdf, d):
    """The faults of the printed PDF of a file whose dump is `d`, one line
    each."""
    foglio = d.get("foglio")
    if not foglio:
        return []
    a, pw, ph = _pagina_grigia(pdf)
    nero = a < 250
    if d.get("carta"):
        return _difetti_foglio_stampato(nero, pw, ph, foglio)
    return ["il foglio non dichiara la sua carta ($PLIMMIN, $PLIMMAX): stampato su "
            f"{pw:.0f} x {ph:.0f} mm invece di {foglio['carta_mm'][0]:.0f} x {foglio['carta_mm'][1]:.0f}"]


def controlla_stampe(coppie):
    """Each (PDF, dump JSON): its faults, then "@@stampa N" (0 passed)."""
    tutti = True
    for pdf, js in coppie:
        try:
            with open(js, encoding="utf-8") as f:
                d = json.load(f)
            difetti = difetti_stampa(pdf, d)
        except Exception as e:  # a PDF that cannot be read fails alone
            difetti = [f"errore: {e!r}"]
        for x in difetti:
            print("stampa:", x)
        print("@@stampa", 1 if difetti else 0, flush=True)
        tutti = tutti and not difetti
    return tutti


def disegna(doc, png):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    fig = plt.figure(figsize=(16, 11))
    ax = fig.add_axes([0, 0, 1, 1])
    # The picture's extents from each patch's control points: matplotlib's
    # own update solves for every Bezier segment's extrema, which made the
    # texts' glyphs most of the check's time; a control polygon holds its
    # curve, so the extents can only grow by a hair at a curved edge.
    def limiti(patch):
        p = patch.get_path()
        if len(p.vertices):
            ax.update_datalim((patch.get_transform() - ax.transData).transform(p.vertices))
    ax._update_patch_limits = limiti
    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
    fig.savefig(png, dpi=100, facecolor="white")
    plt.close(fig)


def controlla(dxf, uscita, png, file_atteso=None):
    """True when the audit is clean and every expected value matches."""
    doc = ezdxf.readfile(dxf)
    auditor = doc.audit()
    fallito = False
    for e in auditor.errors:
        print("audit:", e.message)
        fallito = True
    d = dump(doc)
    # Sheet or not: no tie of a tee, double tee, angle or cross section
    # runs outside its concrete.
    d["staffe_fuori"] = staffe_fuori(doc)
    if d["staffe_fuori"]:
        print(f"staffe: {len(d['staffe_fuori'])} staffe o legature fuori dal contorno della sezione a T, "
              f"doppio T, L o croce: {d['staffe_fuori'][:3]}")
        fallito = True
    foglio = misure_foglio(doc)
    if foglio is not None:
        d["foglio"] = foglio
        falliti, ammessi = regole_foglio(foglio, dxf)
        for x in falliti:
            print("regola del foglio:", x)
        for x in ammessi:
            print("regola del foglio:", x)
        fallito = fallito or bool(falliti)
    else:
        # A drawing not yet paged (a card, an elevation, a detail) is read
        # as it will be on its sheet: no text over another, as there. The
        # pairs are in the dump; a drawing the allowance names is told.
        testi = []
        _testi(doc, doc.modelspace(), testi)
        d["sovrapposti"] = [list(c) for c in _sovrapposti(testi, 0.0)]
        if d["sovrapposti"]:
            testo = f"{len(d['sovrapposti'])} coppie di testi sovrapposti: {d['sovrapposti'][:5]}"
            motivo = consentito(dxf, "sovrapposti")
            if motivo:
                print(f"regola del disegno: {testo} (consentito: {motivo})")
            else:
                print("regola del disegno:", testo)
                fallito = True
    with open(uscita, "w", encoding="utf-8") as f:
        json.dump(d, f, ensure_ascii=False, indent=1)
    if os.environ.get("MOVRA_IMMAGINI_DXF") == "1":
        disegna(doc, png)
    if file_atteso:
        with open(file_atteso, encoding="utf-8") as f:
            atteso = json.load(f)
        diff = []
        confronta(atteso, d, "", diff)
        for x in diff:
            print("differenza:", x)
        fallito = fallito or bool(diff)
    print("errori", len(auditor.errors))
    return not fallito


def disegna_cartelle(nomi):
    """The PNG of every DXF file under the folders (or of the files) named."""
    tutti = []
    for n in nomi:
        if os.path.isdir(n):
            for radice, _, file in os.walk(n):
                tutti += [os.path.join(radice, f) for f in sorted(file) if f.lower().endswith(".dxf")]
        else:
            tutti.append(n)
    falliti = 0
    for f in sorted(tutti):
        try:
            disegna(ezdxf.readfile(f), f + ".png")
            print(f + ".png")
        except Exception as e:  # a file that cannot be read or drawn is told, the others drawn
            print("errore:", f, repr(e))
            falliti += 1
    return falliti == 0


def main():
    if sys.argv[1] == "--disegna":
        sys.exit(0 if disegna_cartelle(sys.argv[2:]) else 1)
    if sys.argv[1] == "--stampe":
        args = sys.argv[2:]
        sys.exit(0 if controlla_stampe(list(zip(args[0::2], args[1::2]))) else 1)
    if sys.argv[1] == "--molti":
        args = sys.argv[2:]
        tutti = True
        for k in range(0, len(args) - 3, 4):
            dxf, uscita, png, atteso = args[k:k + 4]
            try:
                ok = controlla(dxf, uscita, png, None if atteso == "-" else atteso)
            except Exception as e:  # a file that cannot be read fails alone
                print("errore:", repr(e))
                ok = False
            print("@@esito", 0 if ok else 1, flush=True)
            tutti = tutti and ok
        sys.exit(0 if tutti else 1)
    dxf, uscita, png = sys.argv[1:4]
    sys.exit(0 if controlla(dxf, uscita, png, sys.argv[4] if len(sys.argv) > 4 else None) else 1)


if __name__ == "__main__":
    main()
