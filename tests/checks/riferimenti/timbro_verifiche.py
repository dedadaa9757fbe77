#!/usr/bin/env python3
"""The stamp of a check set recomputed from the files themselves.

Usage: timbro_verifiche.py <working base name>
       timbro_verifiche.py --blocchi <file>   (prints the version 2 hash of the file)

Reads <base>.TimbroVerifiche and checks, against the files of the folder:
- the last line ("Controllo") is the hash of all the lines before it;
- "Calcolo": the serial is the hash of the whole <base>.calcolazione, its
  size, and the hashes of its first and last 64 KiB;
- one "File" line for every family file present, none for a file absent,
  each with the file's size, its record count (the count of the slot table
  of an indexed file, 10,001 little-endian int64 offsets; the size over the
  record size of a typed file; 0 for a file of its own layout and for a
  companion file) and the hash of its bytes.
The hash: 64-bit words little-endian, h = rotl(h ^ w*P1, 31)*P2 from
h0 = 0x243F6A8885A308D3, the tail zero-padded as one more word, then the
byte count as a word, then the avalanche of MurmurHash3's fmix64. A stamp
of version 1 keeps that hash of each file's bytes; version 2 the same hash
over the hashes of the file's 1 MiB blocks (the last one shorter), each as
a word, and the file's size as a word (the byte count of these words then
closes it as for any byte string).
Prints "OK <files>" or the first difference, exit status 1 then.
"""
# The test that writes the files runs this with their working base.
SOLO_CON_ARGOMENTI = "tests/checks/test_timbro_verifiche.cpp"
import os
import struct
import sys

M = (1 << 64) - 1
P1, P2 = 0x9E3779B185EBCA87, 0xC2B2AE3D27D4EB4F


def rotl(x, r):
    return ((x << r) | (x >> (64 - r))) & M


def impronta(b):
    h = 0x243F6A8885A308D3
    n8 = len(b) // 8 * 8
    for (w,) in struct.iter_unpack("<Q", b[:n8]):
        h = (rotl(h ^ ((w * P1) & M), 31) * P2) & M
    resto = b[n8:] + bytes(8 - (len(b) - n8))
    for w in (struct.unpack("<Q", resto[:8])[0], len(b)):
        h = (rotl(h ^ ((w * P1) & M), 31) * P2) & M
    h ^= h >> 33
    h = (h * 0xFF51AFD7ED558CCD) & M
    h ^= h >> 33
    h = (h * 0xC4CEB9FE1A85EC53) & M
    h ^= h >> 33
    return h


BLOCCO = 1 << 20


def impronta_blocchi(b):
    parole = b"".join(struct.pack("<Q", impronta(b[i:i + BLOCCO])) for i in range(0, len(b), BLOCCO))
    return impronta(parole + struct.pack("<q", len(b)))


# Family files: suffix -> (kind, record size); the first of a family is
# its main file, the others its companions.
INDICIZZATO, TIPIZZATO, LIBERO, COMPAGNO = "i", "t", "l", "c"
FAMIGLIE = [
    [(".Campate", INDICIZZATO, 0), (".Campate2", COMPAGNO, 0)],
    [(".Colonne", INDICIZZATO, 0)],
    [(".Pareti", INDICIZZATO, 0), (".Pareti_RisVer", COMPAGNO, 0)],
    [(".NodiStru", INDICIZZATO, 0)],
    [(".Platee", TIPIZZATO, 4671), (".PlateeRis", COMPAGNO, 0)],
    [(".SolaiTC", TIPIZZATO, 16985), (".StcRis", COMPAGNO, 0)],
    [(".Balconi", TIPIZZATO, 686), (".BalRis", COMPAGNO, 0)],
    [(".Plinti", TIPIZZATO, 934362)],
    [(".Tamponamenti", TIPIZZATO, 1687)],
    [(".volte", TIPIZZATO, 33)],
    [(".archi", TIPIZZATO, 21)],
    [(".Travate", INDICIZZATO, 0)],
    [(".CtrlStru", LIBERO, 0)],
    [(s, LIBERO, 0) for s in (".VerificaSLD", ".VerificaSLD2", ".VerificaSLO2", ".VerificaSLEr2",
                              ".VerificaSLEf2", ".VerificaSLEq2", ".VerificaSLD3", ".VerificaSLO3",
                              ".VerificaSLEr3", ".VerificaSLEf3", ".VerificaSLEq3")],
    [(".Eq_Globale", LIBERO, 0)],
]


def record(b, tipo, dim):
    if tipo == INDICIZZATO:
        return struct.unpack("<q", b[:8])[0]
    if tipo == TIPIZZATO:
        return len(b) // dim
    return 0


def fallisci(msg):
    print(msg)
    sys.exit(1)


def main():
    if sys.argv[1] == "--blocchi":
        print("%016x" % impronta_blocchi(open(sys.argv[2], "rb").read()))
        return
    base = sys.argv[1]
    testo = open(base + ".TimbroVerifiche", "rb").read().decode("ascii")
    corpo, _, controllo = testo.rpartition("Controllo ")
    if controllo.strip() != "%016x" % impronta(corpo.encode("ascii")):
        fallisci("riga di controllo diversa")
    righe = corpo.splitlines()
    versioni = {"MOVRA TIMBRO VERIFICHE 1": impronta, "MOVRA TIMBRO VERIFICHE 2": impronta_blocchi}
    if righe[0] not in versioni:
        fallisci("intestazione " + righe[0])
    impronta_file = versioni[righe[0]]
    voci = {}
    for r in righe[1:]:
        c = r.split()
        if c[0] == "Calcolo":
            calc = open(base + ".calcolazione", "rb").read()
            k = min(len(calc), 64 * 1024)
            attese = ["%016x" % impronta(calc), str(len(calc)), "%016x" % impronta(calc[:k]),
                      "%016x" % impronta(calc[len(calc) - k:])]
            if c[1:] != attese:
                fallisci("calcolo: %s invece di %s" % (c[1:], attese))
        elif c[0] == "File":
            voci[c[1]] = c[2:]
    n = 0
    for famiglia in FAMIGLIE:
        for s, tipo, dim in famiglia:
            p = base + s
            if not os.path.isfile(p):
                if s in voci:
                    fallisci("%s nel timbro ma assente" % s)
                continue
            b = open(p, "rb").read()
            attese = [str(record(b, tipo, dim)), str(len(b)), "%016x" % impronta_file(b)]
            if voci.get(s) != attese:
                fallisci("%s: %s invece di %s" % (s, voci.get(s), attese))
            n += 1
    if n != len(voci):
        fallisci("voci del timbro senza file: %d contro %d" % (len(voci), n))
    print("OK %d" % n)


if __name__ == "__main__":
    main()
