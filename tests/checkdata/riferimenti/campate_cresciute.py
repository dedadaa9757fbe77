"""File sizes of a span file whose spans grow once each
(tests/checkdata/test_record_campate.cpp, CampateCresciuteRiusanoIPostiLasciati).

The file: a table of 10 001 slots of 8 bytes, then the records. A concrete
span of two members without the check sections of its given bars takes
283 476 bytes; with them each of its three limit states adds a count and a
number of places (2 + 2 bytes), a1 (4) and 128 places of 77 bytes.

The free space is found here afresh before each write, as the gaps between
the live records (the table and every span as the slot table places them),
not kept as the writer keeps it: a grown span takes the gap that holds its
own old place, if that gap holds it, leaving what is over beside its old
place; else the first gap that holds it; else the end of the file. A gap
reaching the file's end holds anything.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_record_campate.cpp",)

TABELLA = 10001 * 8
A = 283476
S = 3 * (2 + 2 + 4 + 128 * 77)
assert S == 29592


def gaps(live, size):
    """Free byte ranges [a, b) between the live ranges, up to `size`."""
    out, at = [], TABELLA
    for a, b in sorted(live.values()):
        if a > at:
            out.append((at, a))
        at = max(at, b)
    if at < size:
        out.append((at, size))
    return out


def run(order, n=4):
    live = {k: (TABELLA + k * A, TABELLA + (k + 1) * A) for k in range(n)}
    size = TABELLA + n * A
    for k in order:
        a0, b0 = live.pop(k)
        length = b0 - a0 + S
        free = gaps(live, size)
        holds = [g for g in free if g[1] - g[0] >= length or g[1] >= size]
        own = next(g for g in free if g[0] <= a0 < g[1])
        if own in holds:
            # beside the old place: at the end of the gap when it starts there
            p = own[1] - length if (a0 == own[0] and own[1] < size) else own[0]
        elif holds:
            p = holds[0][0]
        else:
            p = size
        live[k] = (p, p + length)
        size = max(size, p + length)
    return size, [live[k][0] for k in range(n)]


size, at = run([0, 1, 2, 3])
atteso("in ordine: dimensione", size, 1526980, 0)
assert at == [TABELLA + 4 * A, TABELLA, TABELLA + A + S, TABELLA + 2 * A + 2 * S]
size, at = run([3, 2, 1, 0])
atteso("a ritroso: dimensione", size, 1556572, 0)
assert at == [TABELLA + A - 2 * S, TABELLA + 2 * A - S, TABELLA + 4 * A + S, TABELLA + 3 * A]
size, at = run([0, 2, 1, 3])
atteso("alternato: dimensione", size, 1840048, 0)
assert at == [TABELLA + 4 * A, TABELLA, TABELLA + 5 * A + S, TABELLA + A + S]
# Each grown span at the end of the file, its old place left unused.
atteso("ognuna in fondo", TABELLA + 4 * A + 4 * (A + S), 2466184, 0)
# Compact, nothing unused.
assert TABELLA + 4 * (A + S) == 1332280
