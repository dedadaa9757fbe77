"""The floor strips' bars in the steel bill, counted by hand: for each strip
of a checked example the bars of one rib as its scheme draws them (count,
diameter, segment lengths in whole cm, span), each span's bay outline, the
floor panel it starts from and the floor type's rib spacing, all written by
tests/drawings/test_computi.cpp from the model and the sheet; the metres of
bars per diameter are worked here, never by the program.

    ferri_solai.py FILE     lines "diameter metres", then "nervature N"
                            (the ribs of every span of every strip)

Rules (a cast floor is built as a row of identical modules, one rib with
its share of topping each, one rib spacing wide; the strip's check and its
sheet give the bars of one module):
- a span's floor width is its bay's extent across the span's plan direction
  (the outline projected on the normal to the line joining its two
  supports), but no wider than the length of the floor panel the span
  starts from, since two panels along one side of a bay share that bay;
  a span without its bay and a cantilever take the panel's length;
- where the bay is not a rectangle on the span its ribs are of other
  lengths than the strip's (the span's, support to support): that width of
  bay, centred on the strip's line and kept inside the bay, counts as
  width x (its area / (width x span)) - the ribs of the span's length its
  area holds; the area is the integral over the band of the bay's length
  along the span, exact by the midpoint rule between the corners;
- its ribs = ceil(width / spacing): a part module at the edge is still
  cast as a rib with its bars (a spacing that divides the width exactly
  gives no further rib); the spacing is the joist spacing, else the
  joist's width, else 100 cm (a solid slab checked per metre);
- a bar's length is the sum of its drawn segments; a diameter's metres =
  sum over the bars of count x ribs of its span x length / 100.
"""
import json
import math
import sys

SOLO_CON_ARGOMENTI = "tests/drawings/test_computi.cpp"


def larghezza(campata):
    w = campata["pannello"]
    poligono = campata["maglia"]
    if campata["sbalzo"] or not poligono:
        return w
    (ax, ay), (bx, by) = campata["a"], campata["b"]
    lung = math.hypot(bx - ax, by - ay)
    if lung <= 0:
        return w
    ux, uy = (bx - ax) / lung, (by - ay) / lung
    nx, ny = -uy, ux
    proiezioni = [x * nx + y * ny for x, y in poligono]
    lo, hi = min(proiezioni), max(proiezioni)
    estensione = hi - lo
    if estensione <= 0:
        return w
    w = min(estensione, w) if w > 0 else estensione
    # the bay in the span's axes: s along the span, t across it
    q = [(x * ux + y * uy, x * nx + y * ny) for x, y in poligono]

    def corda(t):
        xs = []
        for i in range(len(q)):
            (s1, t1), (s2, t2) = q[i], q[(i + 1) % len(q)]
            if (t1 <= t < t2) or (t2 <= t < t1):
                xs.append(s1 + (t - t1) / (t2 - t1) * (s2 - s1))
        xs.sort()
        return sum(xs[k + 1] - xs[k] for k in range(0, len(xs) - 1, 2))

    t1 = min(max(ax * nx + ay * ny - w / 2, lo), hi - w)
    rotture = sorted({t1, t1 + w} | {t for _, t in q if t1 < t < t1 + w})
    area = sum((b - a) * corda((a + b) / 2) for a, b in zip(rotture, rotture[1:]))
    f = area / (w * lung)
    return w * f if area > 0 and abs(f - 1) > 1e-4 else w


def nervature(w, passo):
    if w <= 0 or passo <= 0:
        return 0
    return math.ceil(w / passo - 1e-3)


def main():
    dati = json.load(open(sys.argv[1]))
    metri, totale = {}, 0
    for s in dati["strisce"]:
        passo = s["interasse"] if s["interasse"] > 0 else s["travetto"] if s["travetto"] > 0 else 100.0
        n = [nervature(larghezza(c), passo) for c in s["campate"]]
        totale += sum(n)
        for f in s["ferri"]:
            d = f["diametro"]
            metri[d] = metri.get(d, 0.0) + f["numero"] * n[f["campata"]] * sum(f["segmenti"]) / 100.0
    for d in sorted(metri):
        print(d, repr(metri[d]))
    print("nervature", totale)


if __name__ == "__main__":
    main()
