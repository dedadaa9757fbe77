#!/usr/bin/python3
"""Reference figures of an inclined span checked bar by bar
(test_sezioni_barre_campata.cpp, LaCampataInclinataVerificataBarraPerBarra).
Plain Python with numpy; the bending resistance of sezioni_barre_campata.py.

A beam line of three spans, 30 x 50 cm, bar axes 4 cm from the faces, C25/30,
B450C, supports 30 cm wide: spans 1 and 3 level, 500 cm; span 2 one member
rising at alpha = 20 degrees, 500 cm along its axis (its ends at different
heights). The bars are laid along the developed top face (x the length along
it, mm) and bent onto the members:
  - bottom 4 D16 over the whole line, -110 to 15110 (the end supports' far
    faces less the cover), turned up there by a vertical leg to 40 mm below
    the top;
  - top 2 D16 over the whole line;
  - a top stub of 4 D16 over the first middle support from 4000 to 5000 +
    10 c mm, c = 100 cm (cut too early) or 250 cm; another over the second
    middle support from 8000 to 11000.
Where the line turns (20 degrees, more than 5) a bar on the concave side is
cut at the kink and each piece runs on straight past the other piece's line
by an anchorage length (872 mm given) beyond the crossing of the two bar
lines: the top bars at the first middle support (the line turns up), the
bottom bars at the second (it turns down); the others are bent round the
kink. In the frame of the member a piece comes from, the crossing at depth
h below the top face of a kink turning by d (positive up) lies h tan(d/2)
past the section through the kink's top (the sections are normal to the
member): 40 tan 10° = 7.05 mm past it for the top bars at the first,
460 tan(-10°) = -81.1 mm (before it) for the bottom bars at the second.

Span 2 is checked along its own axis x (cm from the first middle support's
axis): its sections' moments are those of the member (length along the
slope), M(x) = Mi (1 - x/L) + Mj x/L + q x (L - x) / 2 with Mi = -16000 daNm,
Mj = -10000 daNm and q = 50 daN/cm across the member (the gravity load's
component normal to it); the envelope known at nine sections every 62.5 cm
and read linearly between them.

Rules (as the span check takes them):
  - design anchorage length NTC 2018 §4.1.2.1.1.4 (EN 1992-1-1 8.4.3): top
    bars in poor bond, lbd = 87.176 cm; bottom bars lbd = 58.117 cm
    (sezioni_barre_campata.py);
  - a bar's force grows linearly over lbd from where it ends, counted from
    its end along its centre line (EN 1992-1-1 8.4.3 (3), 9.2.1.3 (3)): a
    bent leg unrolled less 2 r tan(t/2) - r t of the bend, r = 2 phi + phi/2
    (table 8.1N, mandrel 4 phi up to 16 mm), t the angle the bar turns;
  - shift a1 = 0.9 d cot(theta) / 2 = 51.75 cm (NTC 2018 §4.1.2.3.5.2).
"""
import math
import os as _os
import sys as _sys

_qui = _os.path.dirname(_os.path.abspath(__file__))
_sys.path.insert(0, _os.path.join(_qui, "../../support"))
_sys.path.insert(0, _qui)
from riferimento import atteso  # noqa: E402

import sezioni_barre_campata as sb  # noqa: E402

TEST_CPP = ("tests/checks/test_sezioni_barre_campata.cpp",)

alfa = math.radians(20.0)
fi = 16.0
anc = 872.0
L = 500.0
a1 = 51.75
lbd_sup, lbd_inf = 87.176, 58.117

# The pieces cut at a kink start (end) at its section and run on past it by
# the anchorage beyond the crossing of the two bar lines.
oltre_sup = (40.0 * math.tan(alfa / 2) + anc) / 10
oltre_inf = (460.0 * math.tan(-alfa / 2) + anc) / 10
atteso("barre superiori oltre il taglio (cm)", oltre_sup, 87.905, 1e-3)
atteso("barre inferiori oltre il taglio (cm)", oltre_inf, 79.089, 1e-3)

# The bottom bars' leg at the far end of span 3: 420 mm, the bar turning by
# 90 degrees.
r = 2 * fi + fi / 2
t = math.pi / 2
gamba = 420.0 - (2 * r * math.tan(t / 2) - r * t)
atteso("gamba inferiore svolta (cm)", gamba / 10, 40.283, 1e-3)

# The envelope at the nine sections.
Mi, Mj, q = -1.6e6, -1.0e6, 50.0
stazioni = [62.5 * i for i in range(9)]


def momento(x):
    return Mi * (1 - x / L) + Mj * x / L + q * x * (L - x) / 2


M_staz = [momento(x) for x in stazioni]
_b = (Mj - Mi) / L + q * L / 2
print(f"hogging up to x = {(_b - math.sqrt(_b * _b + 2 * q * Mi)) / q:.2f} cm")


def interpola(x):
    x = min(max(x, 0.0), L)
    for k in range(8):
        if x <= stazioni[k + 1] or k == 7:
            u = (x - stazioni[k]) / 62.5
            return M_staz[k] + (M_staz[k + 1] - M_staz[k]) * u


def traslati(x):
    x0, x1 = max(x - a1, 0.0), min(x + a1, L)
    v = [interpola(p) for p in [x0, x1] + [s for s in stazioni if x0 < s < x1]]
    return [m for m in (max(0.0, max(v)), min(0.0, min(v))) if m != 0]


def barre(c):
    """(top, n, start, end, beyond start, beyond end) in span 2's frame."""
    return [(False, 4, -511.0, L, 0.0, oltre_inf), (False, 4, L, 1011.0, oltre_inf, gamba / 10),
            (True, 2, -511.0, 0.0, 0.0, oltre_sup), (True, 2, 0.0, 1011.0, oltre_sup, 0.0),
            (True, 4, -100.0, 0.0, 0.0, oltre_sup), (True, 4, 0.0, c, oltre_sup, 0.0),
            (True, 4, 300.0, 600.0, 0.0, 0.0)]


def sviluppata(x, c):
    a_inf = a_sup = 0.0
    for sup, n, x0, x1, o0, o1 in barre(c):
        if not (x0 - 1e-4 <= x <= x1 + 1e-4):
            continue
        lbd = lbd_sup if sup else lbd_inf
        s = min(1.0, (x - x0 + o0) / lbd, (x1 - x + o1) / lbd)
        s = min(max(s, 0.0), 1.0)
        if sup:
            a_sup += s * sb.area(n, fi)
        else:
            a_inf += s * sb.area(n, fi)
    return a_inf, a_sup


def rapporto(x, c):
    a_inf, a_sup = sviluppata(x, c)
    return min((sb.MRd(a_inf, a_sup) if m > 0 else sb.MRd(a_sup, a_inf)) / abs(m) for m in traslati(x))


# The stub cut at 100 cm along the slope (94 cm of it horizontally), short
# of the zero of the moment shifted by a1 and of its anchorage: at its end
# only the two bars running on carry the hogging moment of x - a1.
m_taglio = traslati(100.0)
atteso("MEd traslato al taglio (daN cm)", min(m_taglio), -1014365.6, 0.5)
r100 = rapporto(100.0, 100.0)
print(f"ratio at the cut, 100 cm: {r100:.4f}")
atteso("coefficiente al taglio a 100 cm", r100, 0.6835, 5e-4)
# Where the stub's force has grown over its anchorage from the cut.
atteso("As sup a 100 - lbd", sviluppata(100.0 - lbd_sup, 100.0)[1], 12.0637, 1e-4)

# The stub cut at 250 cm: the least ratio along the span, sampled every
# 0.25 cm, is above 1.
r250 = min(rapporto(0.25 * i, 250.0) for i in range(int(L / 0.25) + 1))
print(f"least ratio with the stub to 250 cm: {r250:.4f}")
atteso("coefficiente minimo col moncone a 250 cm", r250, 1.2560, 5e-4)
