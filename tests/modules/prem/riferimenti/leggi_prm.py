#!/usr/bin/env python3
"""Independent reader of the lattice-beam exchange files for
tests/modules/prem/esportazione/test_prem_esportazione.cpp.

A ".prm" file is ANSI (cp1252) text with CR LF line ends: a tag line
beginning "/", its value lines, an empty line. The force tables of a kind
("/SLUnosismM3max", ...) are a tag, then, when the kind holds rows, "#", a
header, "#" and one row per check section: the section code in the first
columns, then N V2 V3 M1 M2 M3 CMB GAM. The serviceability kinds
("/SLEquasiperm", ...) give the count of their sub-tables after the tag,
each "#", header, "#" and rows NS N M2 M3 CMB QP_COMB FRE.

Usage: leggi_prm.py FILE.prm  -> prints one line per fact:
  nome|NAME, nodi|A B, gerarchia|G, then per span
  campata|NAME|categoria|fondello|esposizione|rck1 rck2|acciaio
  dimensioni|L SX DX, geometria|10 values, inerzia|J2 JT,
  carcon|COUNT, distribuiti|line1|line2,
  sezioni|COD:X COD:X ...,
  KIND|ROWS|NS:M3:CMB ... for SLUini and the twelve SLUnosism kinds,
  sle|KIND|SUBTABLES|ROWS of the first.
Exit 1 with the reason on the first fault (missing CR LF, a row of the
wrong column count, a section code that differs from the abscissa list).
"""
import sys

SOLO_CON_ARGOMENTI = "tests/modules/prem/esportazione/test_prem_esportazione.cpp"

KIND_SLU = ["/SLUini"] + ["/SLUnosism" + c + m for c in ("N", "V2", "V3", "MT", "M2", "M3") for m in ("max", "min")]
KIND_SLE = ["/SLEquasiperm", "/SLEfrequenti", "/SLErare"]


def fallisci(msg):
    print(msg)
    sys.exit(1)


def main():
    raw = open(sys.argv[1], "rb").read()
    if b"\n" in raw.replace(b"\r\n", b""):
        fallisci("a line without CR LF")
    righe = raw.decode("cp1252").split("\r\n")
    out = []
    i = 0
    sezioni = []

    def valore(k):
        return righe[k].strip()

    while i < len(righe):
        r = righe[i].strip()
        if r == "/nometravata":
            out.append("nome|" + valore(i + 1))
        elif r == "/numnodi":
            out.append("nodi|" + " ".join(valore(i + 1).split()))
        elif r == "/gerarchia":
            out.append("gerarchia|" + valore(i + 1))
        elif r == "/nometrave":
            campata = [valore(i + 1)]
            j = i + 4
            for tag in ("/categoria", "/fondello", "/esposizione", "/calcestruzzo", "/acciaio"):
                if righe[j - 1].strip() != tag:
                    fallisci("expected " + tag + " at line %d" % j)
                campata.append(valore(j))
                j += 3
            out.append("campata|" + "|".join(campata))
        elif r in ("/dimensioni", "/geometria", "/inerzia"):
            out.append(r[1:] + "|" + " ".join(valore(i + 1).split()))
        elif r == "/carichiconcentratiprimafase":
            n = 0
            while righe[i + 1 + n].strip():
                n += 1
            out.append("carcon|%d" % n)
        elif r == "/carichidistribuitiprimafase":
            out.append("distribuiti|" + " ".join(valore(i + 1).split()) + "|" + " ".join(valore(i + 2).split()))
        elif r == "/ascissesezioni":
            sezioni = []
            k = i + 1
            while righe[k].strip():
                p = righe[k].split()
                if len(p) != 2:
                    fallisci("section line %d: %r" % (k, righe[k]))
                sezioni.append((p[0], float(p[1])))
                k += 1
            out.append("sezioni|" + " ".join("%s:%.2f" % s for s in sezioni))
        elif r in KIND_SLU:
            k = i + 1
            voci = []
            if k < len(righe) and righe[k].strip() == "#":
                k += 3
                while k < len(righe) and righe[k].strip():
                    p = righe[k].split()
                    if len(p) != 9:
                        fallisci("row %d of %s: %r" % (k, r, righe[k]))
                    voci.append("%s:%s:%s" % (p[0], p[6], p[7]))
                    k += 1
            if voci and [v.split(":")[0] for v in voci] != [s[0] for s in sezioni]:
                fallisci(r + ": codes differ from the section list")
            out.append(r[1:] + "|%d|" % len(voci) + " ".join(voci))
        elif r in KIND_SLE:
            n = int(valore(i + 1))
            k = i + 2
            prime = 0
            for t in range(n):
                if righe[k].strip() != "#":
                    fallisci(r + ": sub-table %d has no header" % t)
                k += 3
                rows = 0
                while k < len(righe) and righe[k].strip() and righe[k].strip() != "#":
                    if len(righe[k].split()) != 7:
                        fallisci("row %d of %s: %r" % (k, r, righe[k]))
                    rows += 1
                    k += 1
                if t == 0:
                    prime = rows
            out.append("sle|%s|%d|%d" % (r[1:], n, prime))
        i += 1
    print("\n".join(out))


if __name__ == "__main__":
    main()
