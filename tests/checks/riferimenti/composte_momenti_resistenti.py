#!/usr/bin/env python3
"""Resisting moments of one composite section of each of the six kinds, by
hand: the plastic stress blocks of EN 1994-1-1 6.7.3.2 (1)-(2) (concrete at
alpha_c fck/gamma_c in compression only, alpha_c 0.85 for the encased kinds
and 1.0 for the filled tubes; steel at fyd and bars at fsd in tension and in
compression; NTC 2018 par. 4.3.5) and the interaction polygon of 6.7.3.2
(5), figure 6.19: A (Npl,Rd, 0), C (Npm,Rd = Ac fcd, Mpl,Rd), D (Npm,Rd/2,
Mmax,Rd), B (0, Mpl,Rd), and E with its neutral axis midway between that of
C and the compressed edge.

By the plastic moduli, the way the closed forms of the encased I-section go:
for a section symmetric about the bending axis, the band of half-depth y
about it holds Aa(y), As(y), Ac(y) of steel, bars and concrete and has the
plastic moduli Wa(y), Ws(y), Wc(y) (sum of A |u| over the band). Then

  Mmax,Rd = Wpa fyd + Wps fsd + Wpc fcd / 2             (D)
  hn:   fcd (Ac - Ac(hn)) / 2 = fyd Aa(hn) + fsd As(hn)  (B: N = 0)
  Mpl,Rd = Mmax,Rd - (Wa(hn) fyd + Ws(hn) fsd + Wc(hn) fcd / 2)
  the axis at -y: N = fcd (Ac + Ac(y))/2 + fyd Aa(y) + fsd As(y),
                  M = Mmax,Rd - (Wa(y) fyd + Ws(y) fsd + Wc(y) fcd / 2)
  (y = hn gives C, N = Ac fcd; y = (hn + H/2)/2 gives E).

Each figure by its own closed form: a rectangle of width w across the depth
[u0, u1] has in the band w * overlap and w * (F(min(u1, y)) - F(max(u0, -y)))
with F(u) = u |u| / 2; a circle of radius r about the centre has
2 (y sqrt(r^2 - y^2) + r^2 asin(y/r)) and 4/3 (r^3 - (r^2 - y^2)^(3/2));
a bar is its area at its centre (the layouts keep every band edge clear of
the bars, checked below). The profiles are the three plates (no fillets).

Then the check of one action with shear on the steel (6.7.3.2 (3)-(4):
rho = (2 V/Vpl,a,Rd - 1)^2 over half the steel's shear resistance, our
reading on the safe side: the whole resisting moment times 1 - rho), the
moment check with alpha_M (6.7.3.6 (1): 0.9 for S235 to S355, 0.8 for S420
and S460) and the biaxial check (6.7.3.7 (2), (6.47)) on the same reduced
resistances. Units N, mm, N/mm^2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_composte_momenti_resistenti.cpp", "tests/checks/test_colonne_composte.cpp")

from math import asin, pi, sqrt  # noqa: E402

ga, gc, gs = 1.05, 1.5, 1.15
fsk = 450.0


def F(u):
    return u * abs(u) / 2


class Sezione:
    """Figures of one section about one axis: rectangles (material, sign,
    x0, x1, u0, u1), circles about the centre (material, sign, r), bars
    (u, area); u across the bending axis."""

    def __init__(self, fy, fck, tubo, H2):
        self.ret, self.cer, self.barre = [], [], []
        self.fyd, self.fsd = fy / ga, fsk / gs
        self.fcd = (1.0 if tubo else 0.85) * fck / gc
        self.H2 = H2  # half depth across the axis (the compressed edge of E)

    def piatto(self, x0, x1, u0, u1, acciaio=True):
        # a steel plate, and the same hole in the concrete
        if acciaio:
            self.ret.append(("a", 1, x0, x1, u0, u1))
        self.ret.append(("c", -1, x0, x1, u0, u1))

    def fascia(self, y):
        """Areas and moduli of steel, bars, concrete within |u| <= y."""
        A = {"a": 0.0, "s": 0.0, "c": 0.0}
        W = dict(A)
        for m, s, x0, x1, u0, u1 in self.ret:
            lo, hi = max(u0, -y), min(u1, y)
            if hi > lo:
                A[m] += s * (x1 - x0) * (hi - lo)
                W[m] += s * (x1 - x0) * (F(hi) - F(lo))
        for m, s, r in self.cer:
            z = min(y, r)
            A[m] += s * 2 * (z * sqrt(r * r - z * z) + r * r * asin(z / r))
            W[m] += s * 4 / 3 * (r**3 - (r * r - z * z) ** 1.5)
        for u, a in self.barre:
            if abs(u) <= y:
                A["s"] += a
                A["c"] -= a
                W["s"] += a * abs(u)
                W["c"] -= a * abs(u)
        return A, W

    def poligono(self):
        big = 1e6
        At, Wt = self.fascia(big)
        fyd, fsd, fcd = self.fyd, self.fsd, self.fcd
        NA = At["a"] * fyd + At["s"] * fsd + At["c"] * fcd
        Mmax = Wt["a"] * fyd + Wt["s"] * fsd + Wt["c"] * fcd / 2

        def g(y):
            A, _ = self.fascia(y)
            return fcd * (At["c"] - A["c"]) / 2 - fyd * A["a"] - fsd * A["s"]

        lo, hi = 0.0, self.H2
        for _ in range(200):
            c = 0.5 * (lo + hi)
            if g(c) > 0:
                lo = c
            else:
                hi = c
        hn = 0.5 * (lo + hi)

        def punto(y):
            A, W = self.fascia(y)
            return (fcd * (At["c"] + A["c"]) / 2 + fyd * A["a"] + fsd * A["s"],
                    Mmax - (W["a"] * fyd + W["s"] * fsd + W["c"] * fcd / 2))

        yE = (hn + self.H2) / 2
        for e in (0.0, hn, yE):  # the band edges clear of every bar
            assert all(abs(abs(u) - e) > sqrt(a / pi) for u, a in self.barre), e
        C, E = punto(hn), punto(yE)
        return {"hn": hn, "NA": NA, "NC": C[0], "MB": C[1], "ND": At["c"] * fcd / 2, "MD": Mmax,
                "NE": E[0], "ME": E[1], "Aa": At["a"], "As": At["s"], "Ac": At["c"]}


def barra(d):
    return pi * d * d / 4


def profilo(s, h, b, tw, tf, x):
    """The I's three plates; x: bending about the strong axis."""
    if x:
        s.piatto(-b / 2, b / 2, h / 2 - tf, h / 2)
        s.piatto(-b / 2, b / 2, -h / 2, -h / 2 + tf)
        s.piatto(-tw / 2, tw / 2, -h / 2 + tf, h / 2 - tf)
    else:
        # turned: the flanges across the depth b, the web across tw
        s.piatto(h / 2 - tf, h / 2, -b / 2, b / 2)
        s.piatto(-h / 2, -h / 2 + tf, -b / 2, b / 2)
        s.piatto(-h / 2 + tf, h / 2 - tf, -tw / 2, tw / 2)


def sezione(tipo, x):
    if tipo == 1:   # CHS 219.1 x 8 filled, S355, C30/37, no bars
        D, t = 219.1, 8.0
        s = Sezione(355, 30, True, D / 2)
        s.cer += [("a", 1, D / 2), ("a", -1, D / 2 - t), ("c", 1, D / 2 - t)]
    elif tipo == 2:  # RHS 250 x 150 x 8 square corners, S355, C30/37, 4 bars 16 at (+-100, +-30)
        B, H, t = 250.0, 150.0, 8.0
        W, D = (B, H) if x else (H, B)
        s = Sezione(355, 30, True, D / 2)
        s.ret += [("a", 1, -W / 2, W / 2, -D / 2, D / 2), ("a", -1, -W / 2 + t, W / 2 - t, -D / 2 + t, D / 2 - t),
                  ("c", 1, -W / 2 + t, W / 2 - t, -D / 2 + t, D / 2 - t)]
        s.barre += [((30.0 if x else 100.0) * sy, barra(16)) for sy in (-1, -1, 1, 1)]
    elif tipo == 3:  # plates 200/200/9/15 in 400 x 400, S275, C25/30, 4 bars 16 at +-160
        s = Sezione(275, 25, False, 200.0)
        s.ret.append(("c", 1, -200.0, 200.0, -200.0, 200.0))
        profilo(s, 200, 200, 9, 15, x)
        s.barre += [(160.0 * sy, barra(16)) for sy in (-1, -1, 1, 1)]
    elif tipo == 4:  # plates 300/300/11/19 partly encased, S355, C25/30, 4 bars 20 at (+-115, +-115)
        s = Sezione(355, 25, False, 150.0)
        s.ret.append(("c", 1, -150.0, 150.0, -150.0, 150.0))
        profilo(s, 300, 300, 11, 19, x)
        s.barre += [(115.0 * sy, barra(20)) for sy in (-1, -1, 1, 1)]
    elif tipo == 5:  # plates 200/200/9/15 in a circle of 400, S275, C25/30, 4 bars 16 at (+-120, +-120)
        s = Sezione(275, 25, False, 200.0)
        s.cer.append(("c", 1, 200.0))
        profilo(s, 200, 200, 9, 15, x)
        s.barre += [(120.0 * sy, barra(16)) for sy in (-1, -1, 1, 1)]
    else:            # plates 200/200/9/15 in CHS 406.4 x 10 filled, S355, C30/37, no bars
        D, t = 406.4, 10.0
        s = Sezione(355, 30, True, D / 2)
        s.cer += [("a", 1, D / 2), ("a", -1, D / 2 - t), ("c", 1, D / 2 - t)]
        profilo(s, 200, 200, 9, 15, x)
    return s


risultati = {}
for tipo in range(1, 7):
    for x in ((True,) if tipo == 1 else (True, False)):
        risultati[(tipo, x)] = sezione(tipo, x).poligono()

# Per kind and axis, in the order of the C++ table (1 x, 2 x, 2 y, ... 6 y):
CASI = [(1, True), (2, True), (2, False), (3, True), (3, False), (4, True), (4, False), (5, True), (5, False),
        (6, True), (6, False)]
for tipo, x in CASI:
    p = risultati[(tipo, x)]
    atteso("hn", p["hn"], [
        21.70278, 19.71202, 22.63252, 86.88443, 32.66004, 45.73558, 2.60003, 82.37617, 21.06456, 40.34891,
        14.54123], 1e-4)
    atteso("NA", p["NA"], [
        2441719, 3002998, 3002998, 4435447, 4435447, 6375273, 6375273, 3949016, 3949016, 8950926, 8950926], 5)
    atteso("NC", p["NC"], [
        647947.4, 611035, 611035, 2148598, 2148598, 1054869, 1054869, 1662167, 1662167, 2194677, 2194677], 5)
    atteso("ND", p["ND"], [
        323973.7, 305517.5, 305517.5, 1074299, 1074299, 527434.7, 527434.7, 831083.7, 831083.7, 1097338,
        1097338], 5)
    atteso("NE", p["NE"], [
        1336977, 1346154, 1301967, 3805944, 3652308, 1656072, 3725158, 3786355, 3342705, 6215858, 5921117], 5)
    atteso("MB", p["MB"], [
        1.310325e+08, 1.369954e+08, 2.177861e+08, 2.663045e+08, 2.280446e+08, 6.839435e+08, 3.882905e+08,
        2.366833e+08, 1.844373e+08, 8.087972e+08, 7.216239e+08], 500)
    atteso("MD", p["MD"], [
        1.345536e+08, 1.400066e+08, 2.212434e+08, 3.207704e+08, 2.400984e+08, 6.960047e+08, 3.889761e+08,
        2.706323e+08, 1.899603e+08, 8.309514e+08, 7.270822e+08], 500)
    atteso("ME", p["ME"], [
        1.006585e+08, 1.134276e+08, 1.844663e+08, 1.04477e+08, 1.244322e+08, 6.407761e+08, 3.007537e+08,
        2.684511e+07, 8.081677e+07, 4.64251e+08, 4.982491e+08], 500)


# ---------------------------------------------------------------- one action
# The RHS of kind 2 on a 0.5 m column: lambda below 0.2 (chi = 1, so mu_k =
# 0 and mu = mu_d) and N/Ncr,eff below 0.1 (k = 1, 6.7.3.4 (3)), so that the
# action shows the polygon, alpha_M and the shear alone. N = 1000 kN lies
# between C and E: mu_d on the line E-C. Vx (with Mx) = 360 kN on the webs'
# shear area Av = Aa H/(B + H) (EN 1993-1-1 6.2.6 (3)).
def mu_poligono(p, chi):
    xs = [0.0, p["ND"] / p["NA"], p["NC"] / p["NA"], p["NE"] / p["NA"], 1.0]
    ms = [1.0, p["MD"] / p["MB"], 1.0, p["ME"] / p["MB"], 0.0]
    for i in range(4):
        if chi <= xs[i + 1]:
            return ms[i] + (chi - xs[i]) * (ms[i + 1] - ms[i]) / (xs[i + 1] - xs[i])
    return 0.0


px, py = risultati[(2, True)], risultati[(2, False)]
N, Mx, My, Vx = 1000e3, 40e6, 60e6, 360e3
chid = N / px["NA"]
assert px["NC"] < N < px["NE"] and py["NC"] < N < py["NE"]
mux, muy = mu_poligono(px, chid), mu_poligono(py, chid)
alfaM = 0.9                                   # S355
Avx = px["Aa"] * 150.0 / (250.0 + 150.0)
Vplx = Avx * (355 / ga) / sqrt(3)
rho = (2 * Vx / Vplx - 1) ** 2
MRdx = alfaM * mux * px["MB"] * (1 - rho)
MRdy = alfaM * muy * py["MB"]
fsxy = 1 / (Mx / (mux * px["MB"] * (1 - rho)) + My / (muy * py["MB"]))
atteso("mu x", mux, 0.9089741, 1e-6)
atteso("mu y", muy, 0.9138715, 1e-6)
atteso("Vpl,a,Rd x", Vplx, 449739.4, 0.1)
print(f"rho = {rho:.7f}")
atteso("MRd x", MRdx, 7.160174e7, 100)
atteso("MRd y", MRdy, 1.791256e8, 100)
atteso("Fs x", MRdx / Mx, 1.790044, 1e-6)
atteso("Fs y", MRdy / My, 2.985427, 1e-6)
atteso("Fs biassiale", fsxy, 1.243402, 1e-6)


# alpha_M by the steel (6.7.3.6 (1)): S275, S355, S420, S460.
def alfa_M(fy):
    return 0.9 if fy <= 355 else 0.8


for fy in (275, 355, 420, 460):
    atteso("alfa_M", alfa_M(fy), [0.9, 0.9, 0.8, 0.8], 1e-12)

# ---------------------------------------------------------------- buckling curve
# The filled CHS 219.1 x 8 (S355, C30/37, L0 = 3.5 m) with n bars of 16 mm on
# a ring of 80 mm: the buckling curve of table 6.5 (6.7.3.5 (2)) is a while
# the bars are at most 3 % of the concrete (rho_s = As/Ac), b above it;
# lambda by (6.39)-(6.40) (Ke 0.6, Ecm of EN 1992-1-1 table 3.1), chi by
# EN 1993-1-1 (6.49). Four bars: 2.55 %, curve a; six bars: 3.87 %, curve b.
def chi_curva(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + sqrt(phi * phi - lam * lam)))


for n in (4, 6):
    D, t, L0 = 219.1, 8.0, 3500.0
    fy, fck = 355.0, 30.0
    Ecm = 22000 * ((fck + 8) / 10) ** 0.3
    Ri = D / 2 - t
    Ab = barra(16)
    As = n * Ab
    Aa = pi * (D**2 - (D - 2 * t) ** 2) / 4
    Ac = pi * Ri**2 - As
    Ia = pi * (D**4 - (D - 2 * t) ** 4) / 64
    Is = n * (Ab * 80.0**2 / 2 + pi * 16**4 / 64)   # sum of y^2 over a ring: n r^2 / 2; each disc its own
    Ic = pi * Ri**4 / 4 - Is
    NplRk = Aa * fy + Ac * fck + As * fsk
    NplRd = Aa * fy / ga + Ac * fck / gc + As * fsk / gs
    lam = sqrt(NplRk / (pi**2 * (210000 * (Ia + Is) + 0.6 * Ecm * Ic) / L0**2))
    alfa = 0.34 if As / Ac > 0.03 else 0.21
    atteso("rho_s", As / Ac, [0.02546, 0.03868], 1e-5)
    atteso("lambda", lam, [0.6888, 0.6966], 1e-4)
    atteso("alfa", alfa, [0.21, 0.34], 1e-12)
    atteso("chi", chi_curva(lam, alfa), [0.8529, 0.7856], 1e-4)
    atteso("Nb,Rd", chi_curva(lam, alfa) * NplRd, [2337303, 2270159], 1)


if __name__ == "__main__":
    for (tipo, x), p in risultati.items():
        print(tipo, "x" if x else "y", " ".join(f"{k}={p[k]:.6g}" for k in
                                               ("hn", "NA", "NC", "ND", "NE", "MB", "MD", "ME", "Aa", "As", "Ac")))
