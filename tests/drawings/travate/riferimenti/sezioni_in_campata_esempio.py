"""Where the cross-sections above the spans of a beam line go, worked by
hand from the line's geometry and the bar counts of its check sections.

Usage: sezioni_in_campata_esempio.py CAMPATE ATTESI

CAMPATE: one span a line, "L ConIn ConFi Wt H Lmax xi xf Ns1 Ns2 Nm1 Nm2
Ne1 Ne2": the sum of its pieces' horizontal lengths, the support widths at
its ends, the width and height of its section type, the highest level of
its supports, the inner faces of its end supports (axis +- half the column
width) and the (top, bottom) bar counts of its start, middle and end check
sections (cm).

ATTESI: one section a line, "left centre bars": the section's left edge,
its centre level and its bar count. A section is Wt wide; it is placed
10 cm inside the first support's face (start), centred between the faces
(middle), or 10 cm inside the last face (end); its centre H/2 + 30 above
the highest support (20 cm clear of the top face, 10 more without the
section code). The choice of sections: sezioni_in_campata.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
SOLO_CON_ARGOMENTI = "tests/drawings/travate/test_ferri_prospetto.cpp"

from sezioni_in_campata import scelta  # noqa: E402

righe = []
for testo in open(sys.argv[1], encoding="utf-8"):
    v = [float(x) for x in testo.split()]
    if not v:
        continue
    Lsum, ci, cf, Wt, H, Lmax, xi, xf = v[:8]
    Ns, Nm, Ne = (int(v[8]), int(v[9])), (int(v[10]), int(v[11])), (int(v[12]), int(v[13]))
    L = Lsum - ci / 2 - cf / 2
    c = scelta(Ns, Nm, Ne, L, Wt, False)
    yc = H / 2 + Lmax + 20 + 10
    if c // 100:
        righe.append(f"{xi + 10:.3f} {yc:.3f} {sum(Ns)}")
    if c // 10 % 10:
        righe.append(f"{(xi + xf) / 2 - Wt / 2:.3f} {yc:.3f} {sum(Nm)}")
    if c % 10:
        righe.append(f"{xf - 10 - Wt:.3f} {yc:.3f} {sum(Ne)}")
with open(sys.argv[2], "w", encoding="utf-8") as f:
    f.write("\n".join(righe) + "\n")
