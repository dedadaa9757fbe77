#!/usr/bin/python3
"""Counts of the drawing window's element lists, read straight from the
working files of a checked example (not through the program's lists).

Usage: elenchi_fasi.py BASE   (BASE: the working base name; files BASE.Travate ...)

Record layouts read here:
- ".Travate", ".TabPil": a table of 10001 little-endian 64-bit slots (slot 0
  the record count, slot k+1 the file offset of record k), each record
  starting with two 32-bit integers: floor and frame number (beam line) or
  floor and column line (column table); ".Travate" then the span count.
- ".Pilastrate": typed file of 212-byte records; first two 32-bit integers
  the floor field and the column-line number.
- ".Plinti": typed file of 934,362-byte records; byte 1 the floor index,
  32-bit integers at byte 2 (plinth number) and 15 (kind code), byte 221
  the status, byte 132,470 the pile flag. A plinth is drawn when its status
  is 1 and its kind below 13; its piles when the status is 1 and the flag set.
- ".DistintaFerriRec": one 64-bit offset per rebar-schedule entry.
- ".SolaiTC": typed file of 16,985-byte floor-strip records; 32-bit
  integers at byte 0 (floor) and 16,968 (scheme number). Every strip is
  listed (phase 7), captioned "<record>) Imp.<floor> STC<scheme>".

Prints one line per phase and floor: "<phase> <floor|tutti> <count>", and
"ultima_travata <key> <floor> <frame> <spans>" and, for every beam line,
"travata <key> <floor> <frame>", and for every floor strip
"solai <key> <floor> <scheme>".
"""

# Run on the checked example's working files by the C++ test that makes them.
SOLO_CON_ARGOMENTI = "tests/drawings/test_elenchi_fasi.cpp"
import os
import struct
import sys

base = sys.argv[1]
righe = []


def conta(fase, piani):
    righe.append(f"{fase} tutti {len(piani)}")
    for p in sorted(set(piani)):
        righe.append(f"{fase} {p} {piani.count(p)}")


def slot(nome):
    f = base + nome
    if not os.path.exists(f):
        return None, []
    d = open(f, "rb").read()
    s = struct.unpack_from("<10001q", d, 0)
    return d, [s[k + 1] for k in range(s[0])]


d, pos = slot(".Travate")
if d:
    rec = [struct.unpack_from("<iii", d, p) for p in pos]
    conta(0, [r[0] for r in rec])
    if rec:
        righe.append(f"ultima_travata {len(rec)} {rec[-1][0]} {rec[-1][1]} {rec[-1][2]}")
    for k, r in enumerate(rec, 1):
        righe.append(f"travata {k} {r[0]} {r[1]}")

d, pos = slot(".TabPil")
if d:
    conta(1, [struct.unpack_from("<i", d, p)[0] for p in pos])

f = base + ".Pilastrate"
if os.path.exists(f):
    d = open(f, "rb").read()
    conta(2, [struct.unpack_from("<i", d, k * 212)[0] for k in range(len(d) // 212)])

f = base + ".Plinti"
if os.path.exists(f):
    n = os.path.getsize(f) // 934362
    plinti, pali = [], []
    with open(f, "rb") as h:
        for k in range(n):
            h.seek(k * 934362)
            r = h.read(934362)
            stato, piano = r[221], r[1]
            if stato == 1 and struct.unpack_from("<i", r, 15)[0] < 13:
                plinti.append(piano)
            if stato == 1 and r[132470] != 0:
                pali.append(piano)
    conta(8, plinti)
    conta(9, pali)

f = base + ".DistintaFerriRec"
if os.path.exists(f):
    righe.append(f"10 tutti {os.path.getsize(f) // 8}")

f = base + ".SolaiTC"
if os.path.exists(f):
    d = open(f, "rb").read()
    strisce = [(struct.unpack_from("<i", d, k * 16985)[0], struct.unpack_from("<i", d, k * 16985 + 16968)[0])
               for k in range(len(d) // 16985)]
    conta(7, [p for p, _ in strisce])
    for k, (p, n) in enumerate(strisce, 1):
        righe.append(f"solai {k} {p} {n}")

print("\n".join(righe))
