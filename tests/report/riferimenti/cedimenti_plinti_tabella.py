"""Settlements of the plinths at the serviceability limit state (NTC 2018
§6.4.2.2; EN 1997-1 6.6.2: the total settlement of a shallow foundation is
the immediate settlement plus the consolidation settlement; of a cap on
piles, EN 1997-1 7.6.4.2, the elastic shortening of the piles adds to the
settlement of the soil under their points), worked by hand from the cells
the report prints:

    cedimenti_plinti_tabella.py totale ISTANT CONSOL [ACC_EL]
        prints the total settlement (cm)
    cedimenti_plinti_tabella.py estremi N1 TOT1 N2 TOT2 ...
        prints "Nmax TOTmax Nmin TOTmin": the plinths with the largest and
        the least total settlement, the first one met on a tie

SOLO_CON_ARGOMENTI: the C++ test passes the figures it read from the report.
"""
import sys

SOLO_CON_ARGOMENTI = "tests/report/test_allegati_fondazioni_relazione.cpp"


def totale(*parti):
    return sum(parti)


def estremi(coppie):
    nmax, tmax = coppie[0]
    nmin, tmin = coppie[0]
    for n, t in coppie[1:]:
        if t > tmax:
            nmax, tmax = n, t
        if t < tmin:
            nmin, tmin = n, t
    return nmax, tmax, nmin, tmin


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    a = [float(x) for x in sys.argv[2:]]
    if sys.argv[1] == "totale":
        print("%.9f" % totale(*a))
    elif sys.argv[1] == "estremi" and len(a) % 2 == 0:
        print("%d %.9f %d %.9f" % estremi([(int(a[i]), a[i + 1]) for i in range(0, len(a), 2)]))
    else:
        sys.exit(__doc__)
