#!/usr/bin/env python3
"""The refusals of a lapped purlin on fractional lengths, built by hand.

Bolted through the two flanges (EN 1993-1-8 Table 3.3): the holes' centres at
least e2 = 1.2 d0 from the flange's edges; with two lines the gauge is twice
the larger of the web's root clearance (tw/2 + r + d0/2, up to the whole mm)
and 1.2 d0; with one line (a channel) the centre lies between tw + r + d0/2
(up to the whole mm) from the web's back and the toe less 1.2 d0 (down to
the whole mm). Flanges under 3 mm are thin sheet and refused. Holes d0 =
d + 2 for M16 and M20, d + 1 for M12 (EN 1090-2 normal clearance).

Each length is printed as the site lays it out (to the hundredth, halves
away from zero, trailing zeros dropped, decimal comma), done here with
decimal arithmetic, and the texts composed here must stand in the C++ test.
"""
import os as _os
import re
import sys as _sys
from decimal import ROUND_HALF_UP, Decimal

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)


def misura(v):
    r = Decimal(v).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    s = format(r, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s.replace(".", ",")


def D(x):
    return Decimal(str(x))


QUI = _os.path.dirname(_os.path.abspath(__file__))
with open(_os.path.join(QUI, "..", "test_udf_designers.cpp"), encoding="utf-8") as f:
    testo = f.read()
corpo = testo[testo.index("TEST(UdfDesigners, RifiutiDegliArcarecciConMisureFrazionarie)"):]
corpo = corpo[: corpo.index("\n}\n")]
# The C++ strings of the test, adjacent literals joined.
stringhe = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', corpo))

# The refusals for want of room share their opening, written once in the test.
testi = ["I bulloni dell'arcareccio non trovano posto sulle ali sovrapposte: "]

# Thin flange, 2.75 mm.
t = D(2.75)
assert t < 3
testi.append("Dati dell'unione non validi: ala di " + misura(t) + " mm, sotto 3 mm")

# IPE 120 (tw 4.4, r 7) with b = 63.5, M16 (d0 18): two lines.
d0 = D(18)
radice = (D(4.4) / 2 + D(7) + d0 / 2).to_integral_value(rounding="ROUND_CEILING")
mezzo = max(radice, D("1.2") * d0)
e2 = D(63.5) / 2 - mezzo
assert e2 < D("1.2") * d0
atteso("due linee: e2 = b/2 - g/2", float(e2), 10.15, 1e-9)
testi.append("M16 (foro " + misura(d0) + " mm) a " + misura(mezzo) + " mm dall'asse dell'arcareccio "
             "resta a " + misura(e2) + " mm dal bordo della sua ala, meno di 1,2 d0 = " + misura(D("1.2") * d0) + " mm")

# UPN 80 (tw 6, r 8) with b = 45.5, M20 (d0 22): one line, no room.
d0 = D(22)
b = D(45.5)
lo = (D(6) + D(8) + d0 / 2).to_integral_value(rounding="ROUND_CEILING")
hi = (b - D("1.2") * d0).to_integral_value(rounding="ROUND_FLOOR")
assert lo > hi
testi.append("M20 (foro " + misura(d0) + " mm) sull'ala di " + misura(b) + " mm dell'arcareccio a una "
             "sola fila resta fra " + misura(lo) + " mm dal dorso dell'anima (raccordo) e " +
             misura(b - D("1.2") * d0) + " mm dal bordo (1,2 d0): non c'è posto")

# IPE 120 on a 100.5 mm support flange, undrilled 50.25 +- 30 mm, M12 (d0 13):
# each strip narrower than its edge distance and half a hole.
d0 = D(13)
B, c, m = D(100.5), D(50.25), D(30)
assert (c - m - d0 / 2) < D("1.2") * d0 and (B - D("1.2") * d0) < (c + m + d0 / 2)
testi.append("M12 (foro " + misura(d0) + " mm) non entra sull'ala di " + misura(B) +
             " mm fuori dalla zona non forabile")

# Welds 120.25 mm long.
testi.append("mm, saldature lunghe " + misura(D(120.25)) + " mm)")

# The report of an IPE 120 with b 64.5, tf 6.35, M12: the gauge and the zone.
d0 = D(13)
radice = (D(4.4) / 2 + D(7) + d0 / 2).to_integral_value(rounding="ROUND_CEILING")
mezzo = max(radice, D("1.2") * d0)
e2 = D(64.5) / 2 - mezzo
atteso("relazione: e2", float(e2), 16.25, 1e-9)
zona = D(7.1) / 2 + 15
testi.append("Arcareccio: IPE 120 (b " + misura(D(64.5)) + ", h 120, tw " + misura(D(4.4)) + ", tf " +
             misura(D(6.35)) + ", r 7 mm")
testi.append("su due linee a interasse " + misura(2 * mezzo) + " mm, a " + misura(e2) +
             " mm dai bordi dell'ala dell'arcareccio")
testi.append("Zona non forabile dell'ala d'appoggio: da " + misura(D(75) - zona) + " a " + misura(D(75) + zona) +
             " mm dal bordo")

mancanti = [x for x in testi if x not in stringhe]
for x in testi:
    print("ok " if x in stringhe else "NO ", x)
if mancanti:
    raise SystemExit("%d testi diversi dal test C++" % len(mancanti))
