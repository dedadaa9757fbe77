"""The DXF check of the drawing tests, run by Debian's /usr/bin/python3 with
python3-ezdxf and python3-matplotlib.

    controllo_dxf.py FILE.dxf OUT.json OUT.png [EXPECTED.json]

Audits the file with ezdxf (an error fails the check), writes a JSON dump of
what a reader finds in it (layers, entity counts per layer and type, texts,
polyline lengths, dimensions with their style's text height, the header's
$DIMSCALE, the extents; apart, under "da_blocchi", what each block
insertion draws, placed as inserted), and, given the expected values (a JSON
written by the test's reference script), compares every value it names with
the dump. Exit 0 when the audit is clean and everything expected matches; the
differences are printed one a line.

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
                             "layer": e.dxf.layer, "x": r(p.x, 4), "y": r(p.y, 4)})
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
    try:
        ext = bbox.extents(msp)
        out["estensione"] = [r(ext.extmin.x, 3), r(ext.extmin.y, 3), r(ext.extmax.x, 3), r(ext.extmax.y, 3)]
    except Exception as ex:  # an empty drawing has no extents
        out["estensione"] = str(ex)
    return out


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
