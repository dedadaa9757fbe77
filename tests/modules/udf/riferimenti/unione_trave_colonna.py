#!/usr/bin/env python3
"""A beam-to-column joint designed through the joint model: an IPE 300
(S275) on the flange of a HEB 200 by a fin plate, the beam's end forces
brought to the joint as the joint routine hands them over (daN -> N), by
hand to EN 1993-1-8 (gamma_M0 1.05, gamma_M2 1.25; NTC 2018 4.2.8 takes
the same resistances). Lengths in mm, forces in N.

Plate 10 mm S275 welded to the column's flange by two 5 mm fillets, one
row of M20 8.8 bolts (d0 22, As 245): e1 = 40, p1 = 70, e2 = 40, the
beam's end 10 clear of the flange, so the bolts act e = 50 from the welds.
At most 3 bolts between the web's root radii (300 - 2 10.7 - 2 15 = 248.6).

Most loaded (top) bolt: V / n down; across the row the share N / n of the
beam's axial force plus the turn V e zmax / sum z^2, added whatever N's
sign. Checks (Table 3.4, 3.6.1; 4.5.3.3; EN 1993-1-1 6.2.3, 6.2.6):
1 shear of the bolt: the resultant against Fv,Rd = 0.6 fub As / gamma_M2;
2 bearing on the plate, 3 on the beam's web: sqrt((Fv / Fb,v)^2 + (Fh /
  Fb,h)^2), each Fb = k1 alpha_b fu d t / gamma_M2 with the end and edge
  distances of its direction (the web runs on below the bolts: an inner
  bolt downwards; across, the beam's end at e2);
4 plate in shear, gross: hp tp fy / (sqrt 3 gamma_M0); 5 net: (hp - n d0)
  tp fu / (sqrt 3 gamma_M2);
6 with an axial force, the plate in tension: the lesser of hp tp fy /
  gamma_M0 and 0.9 (hp - n d0) tp fu / gamma_M2;
6b with an axial force, the plate in compression buckling out of its plane
  (EN 1993-1-1 6.3.1, gamma_M1 1.05): a strut hp x tp from the welds to the
  bolts, e = 50, held at the welds only, Lcr = 2 e; i = tp / sqrt 12,
  lambda_1 = 93.9 sqrt(235 / fy), curve c (alpha 0.49, a solid plate):
  Nb,Rd = chi hp tp fy / gamma_M1. Either sign of N is taken as a
  compression too (the callers' axes do not all agree on which pulls);
7 the welds per mm: along V / (2 hp), across V e / (2 hp^2 / 6) + N / (2 hp),
  their resultant against fu / (sqrt 3 beta_w gamma_M2) a.
The fewest bolts whose every check holds; none: the joint is not designed.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_elabora.cpp", "tests/modules/udf/designers/test_udf_designers.cpp")

GM0, GM1, GM2 = 1.05, 1.05, 1.25
fy, fu = 275.0, 430.0
h, tw, tf, r = 300.0, 7.1, 10.7, 15.0
d, d0, As, fub = 20.0, 22.0, 245.0, 800.0
tp, a, bw = 10.0, 5.0, 0.85
e1, p1, e2, gioco = 40.0, 70.0, 40.0, 10.0
e = gioco + e2
FvRd = 0.6 * fub * As / GM2
fvwd = fu / (math.sqrt(3) * bw * GM2)
FwRd = fvwd * a


def Fb(k1, ab, t):
    return k1 * ab * fu * d * t / GM2


def chi(Lcr):
    lam = Lcr / (tp / math.sqrt(12)) / (93.9 * math.sqrt(235 / fy))
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam ** 2)
    return min(1.0, 1 / (phi + math.sqrt(phi ** 2 - lam ** 2)))


def verifiche(n, V, N):
    hp = 2 * e1 + (n - 1) * p1
    z = [(i - (n - 1) / 2) * p1 for i in range(n)]
    zmax, s2 = max(abs(x) for x in z), sum(x * x for x in z)
    Fv = V / n
    Fh = abs(N) / n + V * e * zmax / s2
    kp = 1.4 * p1 / d0 - 1.7
    ab_e1 = min(e1 / (3 * d0), fub / fu, 1)
    ab_e2 = min(e2 / (3 * d0), fub / fu, 1)
    ab_p1 = min(p1 / (3 * d0) - 0.25, fub / fu, 1)
    k_e2 = min(2.8 * e2 / d0 - 1.7, 2.5)
    v = [("Taglio dei bulloni", math.hypot(Fv, Fh), FvRd),
         ("Rifollamento della piastra",
          math.hypot(Fv / Fb(k_e2, ab_e1, tp), Fh / Fb(min(2.8 * e1 / d0 - 1.7, kp, 2.5), ab_e2, tp)), 1.0),
         ("Rifollamento dell'anima della trave",
          math.hypot(Fv / Fb(k_e2, ab_p1, tw), Fh / Fb(min(kp, 2.5), ab_e2, tw)), 1.0),
         ("Taglio della piastra, sezione lorda", V, hp * tp * fy / (math.sqrt(3) * GM0)),
         ("Taglio della piastra, sezione netta", V, (hp - n * d0) * tp * fu / (math.sqrt(3) * GM2))]
    if N != 0:
        v.append(("Sforzo normale della piastra", abs(N),
                  min(hp * tp * fy / GM0, 0.9 * (hp - n * d0) * tp * fu / GM2)))
        v.append(("Instabilità della piastra compressa", abs(N), chi(2 * e) * hp * tp * fy / GM1))
    w = math.hypot(V / (2 * hp), V * e / (2 * hp ** 2 / 6) + abs(N) / (2 * hp))
    v.append(("Saldature a cordone d'angolo (per mm)", w, FwRd))
    return v, hp


def progetto(V, N):
    nmax = int((h - 2 * tf - 2 * r - 2 * e1) // p1) + 1
    for n in range(2, nmax + 1):
        v, hp = verifiche(n, V, N)
        if all(s <= R for _, s, R in v):
            return True, n, hp, v
    return False, n, hp, v


print(f"fvw,d {fvwd:.2f} N/mm2")
# The joint routine hands the beam's end shear T13 = 15 000 daN and its axial
# force 3 000 daN over as 150 kN and 30 kN.
V, N = 15000 * 10.0, 3000 * 10.0
ok, n, hp, v = progetto(V, N)
for nome, s, R in v:
    print(f"{nome}: {s:.2f} / {R:.2f} = {s / R:.4f}")
atteso("verificato con N", ok, 1)
atteso("bulloni con N", n, 3)
atteso("altezza piastra", hp, 220.0)
atteso("taglio bulloni: sollecitazione", v[0][1], 80878.5, 0.05)
atteso("taglio bulloni: resistenza", v[0][2], 94080.0, 1e-6)
atteso("rifollamento piastra", v[1][1], 0.7759, 5e-5)
atteso("rifollamento anima", v[2][1], 0.9964, 5e-5)
atteso("taglio lordo: resistenza", v[3][2], 332663.7, 0.05)
atteso("taglio netto: resistenza", v[4][2], 305857.1, 0.05)
atteso("sforzo normale: resistenza", v[5][2], 476784.0, 0.05)
print(f"chi {chi(2 * e):.4f}")
atteso("instabilita: resistenza", v[6][2], 517308.6, 0.05)
# The beam's end 60 clear of the support, the bolts 100 from the welds:
# Lcr 200, the three-bolt plate 220 high.
print(f"chi, gioco 60: {chi(2 * 100.0):.4f}")
atteso("instabilita con gioco 60", chi(2 * 100.0) * 220 * tp * fy / GM1, 382194.9, 0.5)
atteso("saldature: sollecitazione", v[7][1], 632.75, 5e-3)
atteso("saldature: resistenza", v[7][2], 1168.29, 5e-3)
# Without the axial force the same joint as the designer's own figures.
ok0, n0, _, v0 = progetto(V, 0.0)
atteso("bulloni senza N", n0, 3)
atteso("rifollamento anima senza N", v0[2][1], 0.8826, 5e-5)
# 60 kN of axial force: three bolts fail in bearing on the web (1.1150) and no more
# fit: the joint is not designed.
okf, nf, _, vf = progetto(V, 6000 * 10.0)
atteso("verificato con 60 kN", okf, 0)
atteso("rifollamento anima con 60 kN", vf[2][1], 1.1150, 5e-5)
# The batch run over a column node with one such beam on each flange, one
# without axial force and one with 60 kN: the first side holds (3 bolts),
# the other is refused, so the node counts among the refused ones (partly
# designed), with one message for the refused side, and one joint registered.
lati = [progetto(V, 0.0), progetto(V, 6000 * 10.0)]
atteso("nodo a lati misti: lato progettato, bulloni", lati[0][1], 3)
atteso("nodo a lati misti: nodi progettati", int(all(x[0] for x in lati)), 0)
atteso("nodo a lati misti: nodi rifiutati", int(not all(x[0] for x in lati)), 1)
atteso("nodo a lati misti: parziali", int(any(x[0] for x in lati) and not all(x[0] for x in lati)), 1)
atteso("nodo a lati misti: messaggi", sum(1 for x in lati if not x[0]), 1)
atteso("nodo a lati misti: unioni registrate", sum(1 for x in lati if x[0]), 1)
# One plate on the column's web for two beams, 50 and 150 kN: the larger
# governs, 3 bolts 220 high; the first beam's 50 kN alone took 2, 150 high.
ok2, n2, hp2, _ = progetto(150e3, 0.0)
atteso("due travi: bulloni", n2, 3)
atteso("due travi: altezza", hp2, 220.0)
ok50, n50, hp50, _ = progetto(50e3, 0.0)
atteso("prima trave sola: bulloni", n50, 2)
atteso("prima trave sola: altezza", hp50, 150.0)
# The column's web (HEB 200, tw 9, S275) behind the plate on it, sheared
# along the two weld lines, each 220 x 9 (EN 1993-1-1 6.2.6); a beam on the
# other side too: twice the larger beam's shear, 300 kN.
VwRd = 2 * 220.0 * 9.0 * 275.0 / (math.sqrt(3) * GM0)
print(f"web local shear {VwRd:.1f} N, ratio {300e3 / VwRd:.4f}")
atteso("taglio locale anima: resistenza", VwRd, 598794.7, 0.5)
atteso("taglio locale anima: sollecitazione", 2 * 150e3, 300000.0)
# Two beams on the two faces of the web, each on a plate of its own: the web
# behind one plate, sheared along its two weld lines, takes that plate's
# shear and the other face's beam's, V + V' against 2 hp tw fy / (sqrt 3
# gamma_M0) with this plate's hp; the fewest bolts whose every check holds.
def progetto_su_anima(V, Valtro):
    nmax = int((h - 2 * tf - 2 * r - 2 * e1) // p1) + 1
    for n in range(2, nmax + 1):
        v, hp = verifiche(n, V, 0.0)
        web = 2 * hp * 9.0 * fy / (math.sqrt(3) * GM0)
        if all(s <= R for _, s, R in v) and V + Valtro <= web:
            return n, V + Valtro, web
    return None


n_, s_, R_ = progetto_su_anima(50e3, 400e3)
print(f"50 kN contro 400 kN: {n_} bulloni, anima {s_:.1f} / {R_:.1f}")
atteso("anima, 50 kN contro 400 kN: bulloni", n_, 3)
atteso("anima, 50 kN contro 400 kN: taglio", s_, 450000.0)
atteso("anima, 50 kN contro 400 kN: resistenza", R_, 598794.7, 0.5)
n_, s_, R_ = progetto_su_anima(50e3, 150e3)
print(f"50 kN contro 150 kN: {n_} bulloni, anima {s_:.1f} / {R_:.1f}")
atteso("anima, 50 kN contro 150 kN: bulloni", n_, 2)
atteso("anima, 50 kN contro 150 kN: taglio", s_, 200000.0)
atteso("anima, 50 kN contro 150 kN: resistenza", R_, 408269.1, 0.5)
n_, s_, R_ = progetto_su_anima(150e3, 50e3)
print(f"150 kN contro 50 kN: {n_} bulloni, anima {s_:.1f} / {R_:.1f}")
atteso("anima, 150 kN contro 50 kN: bulloni", n_, 3)
atteso("anima, 150 kN contro 50 kN: resistenza", R_, 598794.7, 0.5)
# Before the other face's shear was taken: 50 kN alone, 2 bolts.
atteso("anima, 50 kN senza l'altra faccia: bulloni", progetto_su_anima(50e3, 0.0)[0], 2)
# The batch run over that node takes one plate for both faces (the kind
# joins them): 50 and 150 kN, 3 bolts as above ("due travi"); 50 and 400 kN,
# the larger governs and no number of bolts holds.
atteso("una piastra, 50 e 400 kN: verificata", int(progetto(400e3, 0.0)[0]), 0)
