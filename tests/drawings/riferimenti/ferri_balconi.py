"""The balconies' bars in the steel bill, counted by hand: for each balcony
of the test's fixture the labels its scheme prints ("nØd L=l" of each bar
set, "Arm.Trasv.nØd/ml" of the transverse bars), its base line's length
along the support, its cantilever, cover and slab kind and its floor type's
rib spacing, all written by tests/drawings/test_computi.cpp from the record
and the sheet; the metres of bars per diameter are worked here, never by the
program.

    ferri_balconi.py FILE     lines "diameter metres", then "file N"
                              (the rows of bars across every balcony)

Rules (a cast balcony is built as the floor is, a row of identical modules
one rib spacing wide, each with the bars the check gives for one rib):
- the rows across a balcony = ceil(width / spacing), a part module at the
  edge still a row; the spacing is the joist spacing, else the joist's
  width, else 100 cm (a solid slab checked per metre); a solid slab's sets
  (kind 9) are laid at the spacing the check gives them instead;
- a set's metres = count x rows x length / 100, the length as printed;
- the transverse bars: n per metre of cantilever (rounded up over the
  cantilever), top and bottom on a solid slab, each across the width less
  two covers.
"""
import json
import math
import re
import sys

SOLO_CON_ARGOMENTI = "tests/drawings/test_computi.cpp"


def file_(w, passo):
    if w <= 0 or passo <= 0:
        return 0
    return math.ceil(w / passo - 1e-3)


def main():
    dati = json.load(open(sys.argv[1]))
    metri, righe = {}, 0
    for b in dati["balconi"]:
        w = b["larghezza"]
        passo = b["interasse"] if b["interasse"] > 0 else b["travetto"] if b["travetto"] > 0 else 100.0
        for e in b["etichette"]:
            m = re.match(r"^(\d+)\u00d8(\d+) L=(\d+)$", e["testo"])
            if m:
                n, d, l = int(m.group(1)), int(m.group(2)), float(m.group(3))
                p = e["passo"] if b["tipo"] == 9 and e["passo"] > 0 else passo
                f = file_(w, p)
                righe += f
                metri[d] = metri.get(d, 0.0) + n * f * l / 100.0
                continue
            m = re.search(r"Arm\.Trasv\.(Sup\+Inf)?(\d+)\u00d8(\d+)/ml", e["testo"])
            if m and w > 2 * b["cop"]:
                n, d = int(m.group(2)), int(m.group(3))
                conta = math.ceil(n * b["lc"] / 100.0 - 1e-3) * (2 if m.group(1) else 1)
                metri[d] = metri.get(d, 0.0) + conta * (w - 2 * b["cop"]) / 100.0
    for d in sorted(metri):
        print(d, repr(metri[d]))
    print("file", righe)


if __name__ == "__main__":
    main()
