#!/usr/bin/env python3
"""How a joint's report prints a length the site cuts or sets out (mm):
whole where it is whole, otherwise to the hundredth with halves away from
zero and the trailing zeros dropped, with a decimal comma. A rounded-down
whole number would show a 34.5 mm notch as 34 (it would not clear the
root it is cut for) and a 1.2 d0 = 26.4 mm end distance as 26, below the
minimum of EN 1993-1-8 Table 3.3 it meets.

Done here with decimal arithmetic on the value's shortest decimal text,
not with the binary rounding of the program, and checked on every pair of
the C++ table (value, text): the text read back is never shorter than the
value by a hundredth or more, and a whole length keeps its whole text.
"""
import os as _os
import re
import sys as _sys
from decimal import ROUND_HALF_UP, Decimal

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp",)


def misura(v):
    r = Decimal(repr(v)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)
    if r == 0:
        r = Decimal(0)
    s = format(r, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return s.replace(".", ",")


def valore(espr):
    # The table's values: a literal, or a product / quotient of two.
    m = re.fullmatch(r"\s*([-\d.e]+)\s*([*/])\s*([-\d.e]+)\s*", espr)
    if m:
        a, op, b = float(m.group(1)), m.group(2), float(m.group(3))
        return a * b if op == "*" else a / b
    return float(espr)


QUI = _os.path.dirname(_os.path.abspath(__file__))
with open(_os.path.join(QUI, "..", "test_udf_designers.cpp"), encoding="utf-8") as f:
    testo = f.read()
corpo = testo[testo.index("TEST(UdfDesigners, MisureDelleRelazioni)"):]
corpo = corpo[: corpo.index("for (const auto&")]
coppie = re.findall(r'\{([^{}"]+),\s*"([^"]*)"\}', corpo)
print(len(coppie), "casi")
sbagliati = 0
for espr, scritto in coppie:
    v = valore(espr)
    atteso_ = misura(v)
    letto = float(scritto.replace(",", "."))
    ok = atteso_ == scritto and letto > v - 0.01 + 1e-12 and (v != round(v) or "," not in scritto)
    print("%-16s %-12s %-12s %s" % (espr.strip(), scritto, atteso_, "ok" if ok else "NO"))
    sbagliati += not ok
if sbagliati or len(coppie) < 10:
    raise SystemExit("tabella delle misure: %d casi diversi" % sbagliati)

# The figures the table turns on.
atteso("intaglio sulla piattabanda e il raccordo", 13.5 + 21, 34.5, 1e-9)
atteso("intaglio lungo", (180 - 8.6) / 2 + 8 - 8, 85.7, 1e-9)
atteso("e1 minimo 1,2 d0", 1.2 * 22, 26.4, 1e-9)
atteso("p1 minimo 2,2 d0", 2.2 * 22, 48.4, 1e-9)
