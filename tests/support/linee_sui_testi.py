"""Lines drawn through texts: the line segments of the layers named that
cross a text's box, read from DXF files by Debian's /usr/bin/python3 with
python3-ezdxf, with no code of the program.

    linee_sui_testi.py --linee LAYER[,LAYER...] [--testi LAYER[,LAYER...]] [--margine F] [--quote]
                       [--conta] FILE_OR_FOLDER.dxf ...

A segment is a LINE, a side of a (LW)POLYLINE or of the 32-gon round a
CIRCLE on one of the layers named ("*": any), in model space or in what a block
insertion draws (placed as inserted); with --quote only those a dimension
draws (its dimension line and extension lines). A
text is every TEXT, MTEXT and ATTRIB, in model space, in block insertions
and in dimensions (the figure a dimension writes is a text too), on any
layer (only those of the layers --testi names, when given: the bar
marks of a wall sheet), with the box ezdxf's text layout gives it (the rectangle of its
corners, in the fall-back font). A line crosses a text when it passes
through that box drawn in by a quarter of the text's height on every side
(F of it with --margine F): the side bearings and the descender's room are
no ink, so a line that only grazes the box does not count, and one through
the letters ("10|41", read as one more digit) does. With --margine 0 a line
touching the box counts (a hook on a letter, a symbol on a label).

Prints one line per crossing (file, the line's layer, the text, the text's
layer, "(quota)" for a dimension's figure), then
"@@file N" per file with its count of texts crossed and "@@totale N"; with
--conta only the counts. Exits 0 when no text is crossed, 1 otherwise.
"""
import logging
import math
import os
import sys

logging.disable(logging.WARNING)

import ezdxf  # noqa: E402
from ezdxf import disassemble  # noqa: E402


def file_dxf(nomi):
    tutti = []
    for n in nomi:
        if os.path.isdir(n):
            for radice, _, file in os.walk(n):
                tutti += [os.path.join(radice, f) for f in file if f.lower().endswith(".dxf")]
        else:
            tutti.append(n)
    return sorted(tutti)


def raccogli(entita, livelli, segmenti, testi, profondita=0, quota=False):
    """The segments on `livelli` ("*": every layer) and every text of
    `entita`, exploding block insertions and dimensions."""
    if "*" in livelli and not isinstance(livelli, _Tutti):
        livelli = _Tutti()
    for e in entita:
        t = e.dxftype()
        if t in ("TEXT", "MTEXT", "ATTRIB"):
            testo = e.dxf.text if t != "MTEXT" else e.plain_text()
            if not testo.strip():
                continue
            h = e.dxf.char_height if t == "MTEXT" else e.dxf.height
            try:
                v = list(disassemble.make_primitive(e).vertices())
            except Exception:  # a text ezdxf cannot lay out has no box to cross
                v = []
            if v:
                xs, ys = [p.x for p in v], [p.y for p in v]
                testi.append((testo, h, (min(xs), min(ys), max(xs), max(ys)), e.dxf.layer, quota))
        elif t == "LINE" and e.dxf.layer.upper() in livelli:
            segmenti.append((e.dxf.layer, (e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y), quota))
        elif t == "CIRCLE" and e.dxf.layer.upper() in livelli:
            c, r = e.dxf.center, e.dxf.radius
            pts = [(c.x + r * math.cos(2 * math.pi * k / 32), c.y + r * math.sin(2 * math.pi * k / 32))
                   for k in range(33)]
            for a, b in zip(pts, pts[1:]):
                segmenti.append((e.dxf.layer, a, b, quota))
        elif t in ("LWPOLYLINE", "POLYLINE") and e.dxf.layer.upper() in livelli:
            if t == "LWPOLYLINE":
                pts = [(p[0], p[1]) for p in e.get_points("xy")]
                chiusa = e.closed
            else:
                pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                chiusa = e.is_closed
            if chiusa and pts:
                pts.append(pts[0])
            for a, b in zip(pts, pts[1:]):
                segmenti.append((e.dxf.layer, a, b, quota))
        elif t in ("INSERT", "DIMENSION") and profondita < 8:
            try:
                figli = list(e.virtual_entities())
            except Exception:  # an insertion ezdxf cannot place draws nothing here
                continue
            raccogli(figli, livelli, segmenti, testi, profondita + 1, quota or t == "DIMENSION")


class _Tutti(frozenset):
    """Every layer."""

    def __contains__(self, _):
        return True


def attraversa(a, b, box):
    """True when the segment a-b passes through the open box (Liang-Barsky)."""
    x0, y0, x1, y1 = box
    dx, dy = b[0] - a[0], b[1] - a[1]
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q <= 0:
                return False
            continue
        r = q / p
        if p < 0:
            t0 = max(t0, r)
        else:
            t1 = min(t1, r)
        if t0 >= t1:
            return False
    return True


def incroci(file, livelli, margine=0.25, livelli_testi=None, solo_quote=False):
    """The texts crossed in one file, each once, with the layer of the first
    segment through it: (that layer, the text, its layer, a dimension's)."""
    doc = ezdxf.readfile(file)
    segmenti, testi = [], []
    raccogli(doc.modelspace(), livelli, segmenti, testi)
    trovati = []
    for testo, h, (x0, y0, x1, y1), layer_testo, quota in testi:
        if livelli_testi and layer_testo.upper() not in livelli_testi:
            continue
        m = margine * h
        box = (x0 + m, y0 + m, x1 - m, y1 - m)
        if box[2] <= box[0] or box[3] <= box[1]:
            continue
        for layer, a, b, da_quota in segmenti:
            if solo_quote and not da_quota:
                continue
            if max(a[0], b[0]) <= box[0] or min(a[0], b[0]) >= box[2] or \
                    max(a[1], b[1]) <= box[1] or min(a[1], b[1]) >= box[3]:
                continue
            if attraversa(a, b, box):
                trovati.append((layer, testo, layer_testo, quota))
                break
    return trovati


def main():
    args = sys.argv[1:]
    livelli, conta, nomi, margine, livelli_testi, solo_quote = set(), False, [], 0.25, set(), False
    while args:
        a = args.pop(0)
        if a == "--linee":
            livelli |= {x.upper() for x in args.pop(0).split(",") if x}
        elif a == "--testi":
            livelli_testi |= {x.upper() for x in args.pop(0).split(",") if x}
        elif a == "--margine":
            margine = float(args.pop(0))
        elif a == "--quote":
            solo_quote = True
        elif a == "--conta":
            conta = True
        else:
            nomi.append(a)
    if not livelli or not nomi:
        print(__doc__)
        sys.exit(2)
    totale = 0
    for f in file_dxf(nomi):
        trovati = incroci(f, livelli, margine, livelli_testi, solo_quote)
        if not conta:
            for layer, testo, layer_testo, quota in trovati:
                print(f"{os.path.basename(f)}\t{layer}\t{testo!r}\t{layer_testo}{' (quota)' if quota else ''}")
        print(f"@@file {os.path.basename(f)} {len(trovati)}")
        totale += len(trovati)
    print(f"@@totale {totale}", flush=True)
    sys.exit(0 if totale == 0 else 1)


if __name__ == "__main__":
    main()
