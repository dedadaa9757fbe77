#!/usr/bin/env python3
"""Extended end plate of an IPE 300 (S275) on the flange of a HEA 200
(S275) that carries its own forces, by hand to EN 1993-1-8 (gamma_M0 =
gamma_M1 = 1.05 as NTC 2018 4.2.4.1.1, gamma_M2 1.25). Lengths in mm,
forces in N. M20 8.8 at w = 90, plate 150 wide, rows 40 above and below the
tension flange, ex = 40, welds 6 and 4, as the plate without forces of the
column. What the column's own forces and a second beam change:

- 6.2.6.2(2): sigma_com,Ed, the largest compressive stress in the web at
  its root radius, from the column's least axial force and its moments'
  sizes: N / A + My (h/2 - tf - r) / Iy + Mz (tw/2) / Iz (A with the root
  fillets, Iy and Iz without them, on the safe side); kwc = 1 up to 0.7
  fy, then 1.7 - sigma / fy, into Fc,wc,Rd = omega kwc rho beff twc fy /
  gamma_M1.
- 5.3(3): Vwp,Ed = (Mb1 - Mb2) / z - (Vc1 - Vc2) / 2, z from the
  compression centre to midway between the two tension rows (Figure
  6.15); the beams' extremes at their worst pairing, the column shears'
  sizes added (the envelope does not keep their pairing).
- 5.3(8), Table 5.4: beta = |1 - Mb2 / Mb1| at most 2 (1 for one beam, and
  taken 1 when below); Table 6.3: omega = omega_1 + (beta - 1)(omega_2 -
  omega_1), omega_2 = 1 / sqrt(1 + 5.2 (beff twc / Avc)^2), in the web in
  compression and in tension; 6.2.7.2(7): the rows' sum at most
  Vwp,Rd / beta.
- Where the bare column's web falls short, in this order: transverse
  stiffeners, a pair at each beam flange, flush with the flange's tips
  (bs = (bc - twc)/2 down to 5 mm), snipped over the root radius r, t at
  least the beam's flange and bs sqrt(5.3 fy / E) (EN 1993-1-5 9.2.1(8)):
  the web in compression and in tension left to them, in compression the
  snipped contact 2 (bs - r) ts fy / gamma_M0 and the pair as a strut of
  0.75 (hc - 2 tfc), curve c (EN 1993-1-5 9.4), in tension the snipped
  width, which also bounds the two rows' group; the panel raised by
  6.2.6.1(4): min(4 Mpl,fc / ds, (2 Mpl,fc + 2 Mpl,st) / ds), ds = hb -
  tfb; full-strength fillets a >= ts fy / gamma_M0 / (2 fvw,d). Then a
  supplementary web plate (6.2.6.1(6)-(13)): bs the web between the root
  radii, ts at least twc and bs / (40 eps), Avc + bs twc; its fillets take
  its share bs twc / (Avc + bs twc) of Vwp,Ed as a flow V / bs. Then both.
- Each option with the thinnest end plate whose checks hold.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0 = GM1 = 1.05
GM2 = 1.25
E = 210000.0
fy, fu, betaw = 275.0, 430.0, 0.85
fvw = fu / (math.sqrt(3) * betaw * GM2)
# IPE 300
hb, bb, twb, tfb, Wpl = 300.0, 150.0, 7.1, 10.7, 628.4e3
# HEA 200
hc, bc, twc, tfc, rc = 190.0, 200.0, 6.5, 10.0, 18.0
d0, As, fub = 22.0, 245.0, 800.0
bp, w, ex, su, giu, af, aw = 150.0, 90.0, 40.0, 40.0, 40.0, 6.0, 4.0
Ft = 0.9 * fub * As / GM2

h1 = hb + su - tfb / 2
h2 = hb - tfb - giu - tfb / 2
z = (h1 + h2) / 2
A = 2 * bc * tfc + (hc - 2 * tfc) * twc + (4 - math.pi) * rc ** 2
Avc = max(A - 2 * bc * tfc + (twc + 2 * rc) * tfc, (hc - 2 * tfc) * twc)
Iy = (bc * hc ** 3 - (bc - twc) * (hc - 2 * tfc) ** 3) / 12
Iz = (2 * tfc * bc ** 3 + (hc - 2 * tfc) * twc ** 3) / 12
dwc = hc - 2 * (tfc + rc)


def sigma(forze):
    return max(max(-N, 0) / A + My * (hc / 2 - tfc - rc) / Iy + Mz * (twc / 2) / Iz for N, My, Mz in forze)


def kwc_di(s):
    return 1.0 if s <= 0.7 * fy else 1.7 - s / fy


def tstub(l1, l2, m, n, t, nb):
    return min(l1 * t * t * fy / GM0 / m, (0.5 * l2 * t * t * fy / GM0 + n * nb * Ft) / (m + n), nb * Ft)


def omega(beff, beta):
    x = beff * twc / Avc
    w1, w2 = 1 / math.sqrt(1 + 1.3 * x * x), 1 / math.sqrt(1 + 5.2 * x * x)
    return w1 + (beta - 1) * (w2 - w1)


def costole():
    bs = math.floor((bc - twc) / 2 / 5) * 5
    ts = next(s for s in (8, 10, 12, 15, 20, 25, 30) if s >= max(tfb, bs * math.sqrt(5.3 * fy / E)))
    Ast, I = 2 * bs * ts, ts * (2 * bs + twc) ** 3 / 12
    lam = 0.75 * (hc - 2 * tfc) / math.sqrt(I / Ast) / (93.9 * math.sqrt(235 / fy))
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam ** 2)
    chi = 1.0 if lam <= 0.2 else min(1.0, 1 / (phi + math.sqrt(phi ** 2 - lam ** 2)))
    Fts = 2 * (bs - rc) * ts * fy / GM0
    Fcs = min(Fts, chi * Ast * fy / GM1)
    Mfc = bc * tfc ** 2 * fy / (4 * GM0)
    Mst = (2 * bs + twc) * ts ** 2 * fy / (4 * GM0)
    ds = hb - tfb
    add = min(4 * Mfc / ds, (2 * Mfc + 2 * Mst) / ds)
    a = max(3, math.ceil(ts * fy / GM0 / (2 * fvw) - 1e-9))
    return dict(bs=bs, ts=ts, Fts=Fts, Fcs=Fcs, add=add, a=a)


def giunto(tp, kwc, beta, irr, piatto):
    """Rows, bounds and MRd for a plate tp on the column as reinforced."""
    mx = su - 0.8 * af * math.sqrt(2)
    m = (w - twb) / 2 - 0.8 * aw * math.sqrt(2)
    e = (bp - w) / 2
    c1 = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * e)
    n1 = min(4 * mx + 1.25 * ex, e + 2 * mx + 0.625 * ex, bp / 2, w / 2 + 2 * mx + 0.625 * ex)
    f1 = tstub(min(c1, n1), n1, mx, min(e, ex, 1.25 * mx), tp, 2)
    f2 = min(tstub(min(2 * math.pi * m, 4.45 * m), 4.45 * m, m, min(e, 1.25 * m), tp, 2),
             min(2 * math.pi * m, 4.45 * m) * twb * fy / GM0)
    ec, mc = (bc - w) / 2, (w - twc) / 2 - 0.8 * rc
    nc, p = min(ec, 1.25 * mc), su + tfb + giu

    def lato(l1, l2, nb):
        f = tstub(l1, l2, mc, nc, tfc, nb)
        return f if irr else min(f, omega(l1, beta) * l1 * twc * fy / GM0)

    r1 = lato(min(2 * math.pi * mc, math.pi * mc + 2 * ex, 4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + ex),
              min(4 * mc + 1.25 * ec, 2 * mc + 0.625 * ec + ex), 2)
    r2 = lato(min(2 * math.pi * mc, 4 * mc + 1.25 * ec), 4 * mc + 1.25 * ec, 2)
    ga = (min(math.pi * mc + p, 2 * ex + p), min(2 * mc + 0.625 * ec + 0.5 * p, ex + 0.5 * p))
    gb = (math.pi * mc + p, 2 * mc + 0.625 * ec + 0.5 * p)
    gr = lato(min(ga) + min(gb), ga[1] + gb[1], 4)
    beff = tfb + 2 * math.sqrt(2) * af + 5 * (tfc + rc) + tp
    lp = 0.932 * math.sqrt(beff * dwc * fy / (E * twc ** 2))
    rho = 1.0 if lp <= 0.72 else (lp - 0.2) / lp ** 2
    Fcwc = omega(beff, beta) * kwc * rho * beff * twc * fy / GM1
    Vwp = 0.9 * fy * Avc / (math.sqrt(3) * GM0)
    comp, grp = Fcwc, gr
    if irr:
        s = costole()
        comp, grp, Vwp = s["Fcs"], min(gr, s["Fts"]), Vwp + s["add"]
    if piatto:
        Vwp += 0.9 * fy * dwc * twc / (math.sqrt(3) * GM0)
    f1, f2 = min(f1, r1), min(f2, r2)
    if f1 + f2 > grp:
        f2 = max(grp - f1, 0.0)
    fc = min(Wpl * fy / GM0 / (hb - tfb), comp, Vwp / beta)
    if f1 > fc:
        f1, f2 = fc, 0.0
    elif f1 + f2 > fc:
        f2 = fc - f1
    return dict(f1=f1, f2=f2, MRd=f1 * h1 + f2 * h2, Fcwc=Fcwc, Vwp=Vwp, beff=beff)


def progetta(M, altra=(0.0, 0.0), colonne=((0, 0, 0, 0), (0, 0, 0, 0))):
    """altra: the other beam's (Mmax, Mmin); colonne: (N, My, Mz, V) each."""
    s = sigma([c[:3] for c in colonne])
    k = kwc_di(s)
    beta = 1.0
    if altra != (0.0, 0.0):
        beta = max(beta, max(min(2.0, abs(1 - M2 / M)) for M2 in altra))
    VEd = max(abs(M - M2) for M2 in altra) / z + (colonne[0][3] + colonne[1][3]) / 2
    for irr, piatto in ((False, False), (True, False), (False, True), (True, True)):
        for tp in (10, 12, 15, 20, 25, 30):
            g = giunto(tp, k, beta, irr, piatto)
            if g["MRd"] >= M and VEd <= g["Vwp"]:
                return dict(tp=tp, irr=irr, piatto=piatto, g=g, s=s, kwc=k, beta=beta, VEd=VEd)
    return dict(tp=None, s=s, kwc=k, beta=beta, VEd=VEd, Vwp=giunto(30, k, beta, True, True)["Vwp"])


# The web's stress and kwc, a table of the column's forces: at 0.8 and
# 0.9 fy by its axial force alone; 600 kN with 20 kN m about the strong and
# 2 kN m about the weak axis; in tension.
N08, N09 = -0.8 * fy * A, -0.9 * fy * A
for nome, f in (("0.8 fy", (N08, 0, 0)), ("0.9 fy", (N09, 0, 0)), ("600 kN + M", (-600e3, 20e6, 2e6)),
                ("trazione", (300e3, 0, 0))):
    s = sigma([f])
    print("%s: sigma %.2f kwc %.3f" % (nome, s, kwc_di(s)))
    atteso("sigma", s, [220.0, 247.5, 150.13, 0.0], 0.005)
    atteso("kwc", kwc_di(s), [0.9, 0.8, 1.0, 1.0], 5e-4)

# 62 kN m with the column at 0.8 fy: the bare web's 15 mm plate held it
# without the column's stress (62.552 kN m); kwc 0.9 cuts Fc,wc,Rd 231.10
# -> 207.99 kN and the rows to 61.949 kN m: 20 mm (62.357).
col08 = ((N08, 0, 0, 0), (0, 0, 0, 0))
g15 = giunto(15, 0.9, 1.0, False, False)
print("0.8 fy, 15 mm: Fcwc %.2f MRd %.3f" % (g15["Fcwc"] / 1e3, g15["MRd"] / 1e6))
atteso("0.8 fy Fcwc 15 kN", g15["Fcwc"] / 1e3, 207.99, 0.005)
atteso("0.8 fy MRd 15 kNm", g15["MRd"] / 1e6, 61.949, 5e-4)
atteso("kwc 1 MRd 15 kNm", giunto(15, 1.0, 1.0, False, False)["MRd"] / 1e6, 62.552, 5e-4)
r = progetta(62e6, colonne=col08)
print("0.8 fy, 62 kNm:", r["tp"], r["irr"], r["piatto"], "MRd %.3f" % (r["g"]["MRd"] / 1e6))
atteso("0.8 fy 62 kNm spessore", r["tp"], 20)
atteso("0.8 fy 62 kNm rinforzi", r["irr"] or r["piatto"], 0)
atteso("0.8 fy 62 kNm MRd", r["g"]["MRd"] / 1e6, 62.357, 5e-4)

# 60 kN m at 0.9 fy: no bare plate holds (30 mm: 57.33 kN m); the
# stiffeners 95 x 12 take the web's compression and tension: 15 mm,
# 62.552 kN m.
col09 = ((N09, 0, 0, 0), (0, 0, 0, 0))
atteso("0.9 fy nudo 30 mm MRd", giunto(30, 0.8, 1.0, False, False)["MRd"] / 1e6, 57.325, 5e-4)
r = progetta(60e6, colonne=col09)
s = costole()
print("0.9 fy, 60 kNm:", r["tp"], r["irr"], r["piatto"], "MRd %.3f" % (r["g"]["MRd"] / 1e6), s)
atteso("0.9 fy spessore", r["tp"], 15)
atteso("0.9 fy costole", r["irr"] and not r["piatto"], 1)
atteso("0.9 fy MRd", r["g"]["MRd"] / 1e6, 62.552, 5e-4)
atteso("costole bs", s["bs"], 95)
atteso("costole ts", s["ts"], 12)
atteso("costole a", s["a"], 7)
atteso("costole Fc kN", s["Fcs"] / 1e3, 484.00, 0.005)
atteso("costole Ft kN", s["Fts"] / 1e3, 484.00, 0.005)
atteso("pannello con costole kN", r["g"]["Vwp"] / 1e3, 264.17, 0.005)

# A beam on the other flange turning the other way, 45 kN m each, and the
# column's shears 20 kN above and below: beta 2, Vwp,Ed = 90e6 / z + 20 kN
# = 331.10 kN over the bare 246.07 and the stiffened 264.17: the web
# plate (Avc + bs twc) holds, 364.60 kN, at 12 mm; the plate 6.5 -> 8 mm.
r = progetta(45e6, altra=(0.0, -45e6), colonne=((N08 * 0, 0, 0, 20e3), (0, 0, 0, 20e3)))
print("45/-45 kNm: tp", r["tp"], r["irr"], r["piatto"], "beta %.2f VEd %.2f Vwp %.2f MRd %.3f Fcwc %.2f" %
      (r["beta"], r["VEd"] / 1e3, r["g"]["Vwp"] / 1e3, r["g"]["MRd"] / 1e6, r["g"]["Fcwc"] / 1e3))
atteso("z mm", z, 289.3, 0.05)
atteso("45/-45 beta", r["beta"], 2.0)
atteso("45/-45 Vwp,Ed kN", r["VEd"] / 1e3, 331.10, 0.005)
atteso("45/-45 spessore", r["tp"], 12)
atteso("45/-45 piatto", r["piatto"] and not r["irr"], 1)
atteso("45/-45 Vwp,Rd kN", r["g"]["Vwp"] / 1e3, 364.60, 0.005)
atteso("45/-45 MRd kNm", r["g"]["MRd"] / 1e6, 46.852, 5e-4)
ts_p = next(t for t in (8, 10, 12, 15, 20, 25, 30) if t >= max(twc, dwc / (40 * math.sqrt(235 / fy))))
q = r["VEd"] * dwc * twc / (Avc + dwc * twc) / dwc
a_p = max(3, math.ceil(q / fvw - 1e-9))
l_p = math.ceil(hb + su + ex - tfb / 2 + r["g"]["beff"] / 2)
print("  plate %d x %d x %d, a %d (flow %.1f N/mm)" % (l_p, dwc, ts_p, a_p, q))
atteso("piatto ts", ts_p, 8)
atteso("piatto bs", dwc, 134)
atteso("piatto a", a_p, 4)
atteso("piatto ls", l_p, 465)

# 54 and -54 kN m: 373.31 kN, over the plate alone (364.60): the plate and
# the stiffeners together (382.71).
r = progetta(54e6, altra=(0.0, -54e6))
q = r["VEd"] * dwc * twc / (Avc + dwc * twc) / dwc
l_p = math.ceil(hb + su + ex - tfb / 2 + r["g"]["beff"] / 2)
print("54/-54: tp", r["tp"], r["irr"], r["piatto"], "VEd %.2f Vwp %.2f MRd %.3f a %d ls %d" %
      (r["VEd"] / 1e3, r["g"]["Vwp"] / 1e3, r["g"]["MRd"] / 1e6, max(3, math.ceil(q / fvw - 1e-9)), l_p))
atteso("54/-54 Vwp,Ed", r["VEd"] / 1e3, 373.31, 0.005)
atteso("54/-54 entrambi", r["irr"] and r["piatto"], 1)
atteso("54/-54 Vwp,Rd", r["g"]["Vwp"] / 1e3, 382.71, 0.005)
atteso("54/-54 spessore", r["tp"], 12)
atteso("54/-54 MRd", r["g"]["MRd"] / 1e6, 54.405, 5e-4)
atteso("54/-54 piatto a", max(3, math.ceil(q / fvw - 1e-9)), 4)
atteso("54/-54 piatto ls", l_p, 465)

# 60 and -60 kN m: 414.79 kN, over the plate and stiffeners together
# (382.71): refused.
r = progetta(60e6, altra=(0.0, -60e6))
print("60/-60: VEd %.2f Vwp max %.2f" % (r["VEd"] / 1e3, r["Vwp"] / 1e3))
atteso("60/-60 rifiutata", r["tp"] is None, 1)
atteso("60/-60 Vwp,Ed", r["VEd"] / 1e3, 414.79, 0.005)
