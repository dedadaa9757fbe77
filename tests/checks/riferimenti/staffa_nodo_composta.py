#!/usr/bin/env python3
"""Where the head-node hoop of a composite column runs, worked by hand:
the distance from the concrete's outer face to the hoop's centre line, the
square hoop's centre-line side and the round one's radius. Reference for
ColonneComposte.StaffaNodoAttornoAlleBarre in test_ferri_pilastrata.cpp.

The hoop holds the longitudinal bars (EN 1992-1-1 9.5.3(6): every corner
bar held by the transverse reinforcement), so its inner face lies on the
bars' outer face: with the bars' centres at the cover c_b from the outer
face (from the tube's inner face in a filled tube of wall t), the hoop's
centre line at t + c_b - phi_b/2 - phi_h/2. A type without bars: the hoop's
outer face at the column's cover c, its centre line at c + phi_h/2. Never
outside the concrete: at least phi_h/2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_ferri_pilastrata.cpp",)

# name, D1, D2 (0 round), tube wall t (cm, from the catalogue or D3), bars
# (count, diameter mm, cover to centres cm), column cover c (cm), hoop mm,
# the C++ table's expected centre-line inset, side or radius.
casi = [
    ("HE 200 B in 40 x 40, no bars", 40, 40, 0, (0, 0, 0), 3, 8),
    ("HE 200 B in 40 x 40, 4 phi 16 at 4", 40, 40, 0, (4, 16, 4), 3, 8),
    ("HE 200 B in a 45 circle, 8 phi 16 at 4", 45, 0, 0, (8, 16, 4), 3, 8),
    ("HE 200 B in a 45 circle, no bars", 45, 0, 0, (0, 0, 0), 3, 8),
    ("HE 200 B in a 45 x 0.8 tube, 8 phi 16 at 4", 45, 0, 0.8, (8, 16, 4), 3, 8),
    ("CHS 219.1x8 filled, 6 phi 12 at 3", 21.91, 0, 0.8, (6, 12, 3), 3, 8),
    ("HE 200 B in 40 x 40, 4 phi 16 at 1.2", 40, 40, 0, (4, 16, 1.2), 3, 8),
    ("HE 200 B in 40 x 40, bars without a diameter", 40, 40, 0, (4, 0, 4), 3, 8),
]
for nome, d1, d2, t, (n, db, cb), c, fh in casi:
    if n > 0 and db > 0 and cb > 0:
        inset = max(fh / 20, t + cb - db / 20 - fh / 20)
    else:
        inset = c + fh / 20
    atteso(nome + ": inset (cm)", inset, [3.4, 2.8, 2.8, 3.4, 3.6, 2.8, 0.4, 3.4], 1e-6)
    # Square: the side 2 (D/2 - inset); round: the radius D/2 - inset.
    lato = d1 - 2 * inset if d2 > 0 else d1 / 2 - inset
    atteso(nome + ": side or radius (cm)", lato, [33.2, 34.4, 19.7, 19.1, 18.9, 8.155, 39.2, 33.2], 1e-5)

# The bars' outer face and the hoop's inner face coincide (square, 4 phi 16
# at 4, phi 8): 4 - 0.8 = 3.2 from the face, and 2.8 + 0.4 = 3.2; the
# hoop's outer face 2.4 from the concrete's.
assert abs((4 - 16 / 20) - (2.8 + 8 / 20)) < 1e-9
