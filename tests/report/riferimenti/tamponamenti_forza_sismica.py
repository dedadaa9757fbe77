"""Out-of-plane seismic force of an infill panel worked by hand from the
code clauses, for the rows the infill annex prints (its chapter "Calcolo
dell'azione sismica"): the C++ test hands the printed site data and one
panel row, the script gives back Sa and Fa.

    tamponamenti_forza_sismica.py NORMA AG F0 SUOLO TOPO H Z TA T1 WA QA

NORMA 2018 or 2008; AG = ag/g of the life-safety limit state, F0 its
amplification factor; SUOLO A..E, TOPO T1..T4; H building height, Z height
of the panel's centroid (cm); TA, T1 periods of the panel and of the
building (s); WA weight of the panel (daN); QA its behaviour factor.
Prints "Sa Fa Sa_min Sa_max Fa_min Fa_max": the figures of the printed
values, then their range over the values these stand for (each number
within half a unit of its last printed digit, three points a number).

Force (NTC 2018 7.2.3, eq. 7.2.1): Fa = Sa Wa / qa.
Sa for frame buildings (Circolare 21/01/2019 n. 7, C7.2.3, eq. C7.2.1,
alpha = ag/g, S = Ss St):
  Ta <  a T1:        Sa = alpha S (1 + Z/H) ap / (1 + (ap - 1)(1 - Ta/(a T1))^2) >= alpha S
  a T1 <= Ta < b T1: Sa = alpha S (1 + Z/H) ap
  Ta >= b T1:        Sa = alpha S (1 + Z/H) ap / (1 + (ap - 1)(1 - Ta/(b T1))^2) >= alpha S
with a, b, ap of Tab. C7.2.I: T1 < 0.5 s: 0.8, 1.4, 5.0; 0.5 <= T1 <= 1.0 s:
0.3, 1.2, 4.0; T1 > 1.0 s: 0.3, 1.0, 2.5.
D.M. 14/01/2008 7.2.3 (eq. 7.2.2): Sa = alpha S [3 (1 + Z/H) / (1 + (1 - Ta/T1)^2) - 0.5] >= alpha S.
Ss (NTC 2018 Tab. 3.2.IV, F0 and ag/g of the site): A 1.00; B 1.00 <=
1.40 - 0.40 F0 ag/g <= 1.20; C 1.00 <= 1.70 - 0.60 F0 ag/g <= 1.50; D 0.90
<= 2.40 - 1.50 F0 ag/g <= 1.80; E 1.00 <= 2.00 - 1.10 F0 ag/g <= 1.60.
St (Tab. 3.2.V, top of the relief): T1 1.0, T2 1.2, T3 1.2, T4 1.4.
qa (Circolare C7.2.3, Tab. C7.2.I): 2 for outer and inner walls and
facades, 1 for parapets and cantilevered elements.
"""
import itertools
import sys

SOLO_CON_ARGOMENTI = "tests/report/test_tamponamenti_relazione.cpp"


def ss(suolo, f0, ag):
    limiti = {"A": None, "B": (1.00, 1.40, 0.40, 1.20), "C": (1.00, 1.70, 0.60, 1.50),
              "D": (0.90, 2.40, 1.50, 1.80), "E": (1.00, 2.00, 1.10, 1.60)}
    l = limiti[suolo]
    if l is None:
        return 1.0
    basso, c0, c1, alto = l
    return min(alto, max(basso, c0 - c1 * f0 * ag))


def st(topo):
    return {"T1": 1.0, "T2": 1.2, "T3": 1.2, "T4": 1.4}[topo]


def sa_2018(alfa, S, z, H, ta, t1):
    if t1 < 0.5:
        a, b, ap = 0.8, 1.4, 5.0
    elif t1 <= 1.0:
        a, b, ap = 0.3, 1.2, 4.0
    else:
        a, b, ap = 0.3, 1.0, 2.5
    base = alfa * S * (1 + z / H)
    if ta < a * t1:
        return max(alfa * S, base * ap / (1 + (ap - 1) * (1 - ta / (a * t1)) ** 2))
    if ta < b * t1:
        return base * ap
    return max(alfa * S, base * ap / (1 + (ap - 1) * (1 - ta / (b * t1)) ** 2))


def sa_2008(alfa, S, z, H, ta, t1):
    return max(alfa * S, alfa * S * (3 * (1 + z / H) / (1 + (1 - ta / t1) ** 2) - 0.5))


def forza(norma, suolo, topo, qa, ag, f0, H, z, ta, t1, wa):
    S = ss(suolo, f0, ag) * st(topo)
    sa = (sa_2018 if norma == "2018" else sa_2008)(ag, S, z, H, ta, t1)
    return sa, sa * wa / qa


def mezza_unita(testo):
    """Half a unit of the last printed digit of `testo`."""
    dec = len(testo.split(".")[1]) if "." in testo else 0
    return 0.5 * 10.0 ** (-dec)


def main(a):
    norma, suolo, topo, qa = a[0], a[3], a[4], float(a[10])
    testi = [a[1], a[2], a[5], a[6], a[7], a[8], a[9]]  # ag, F0, H, Z, Ta, T1, Wa
    valori = [float(t) for t in testi]
    sa, fa = forza(norma, suolo, topo, qa, *valori)
    sas, fas = [], []
    for k in itertools.product((-1, 0, 1), repeat=len(valori)):
        v = [x + d * mezza_unita(t) for x, d, t in zip(valori, k, testi)]
        s, f = forza(norma, suolo, topo, qa, *v)
        sas.append(s)
        fas.append(f)
    print(f"{sa:.6f} {fa:.6f} {min(sas):.6f} {max(sas):.6f} {min(fas):.6f} {max(fas):.6f}")


if __name__ == "__main__":
    if len(sys.argv) != 12:
        sys.exit(__doc__)
    main(sys.argv[1:])
