#!/usr/bin/env python3
"""The braces' connection at a column base, by hand to EN 1993-1-8 and
EN 1993-1-1 (gamma_M0 = gamma_M1 1.05, gamma_M2 1.25). Lengths in mm,
forces in N.

Each brace is an angle bolted by one leg (width b, thickness t, the other
leg h) to a gusset that stands on the base plate in the brace's plane and
is welded to it by two fillets. The bolts (8.8) in one line on the leg's
middle (e2 = b / 2 to the toe), end distance e1 = 2 d0 and pitch p1 = 3 d0
rounded up to 5 mm; the nut must stay clear of the other leg (b/2 - t at
least half the nut's width across corners). The fewest bolts (2 to 6), then
the least diameter (16, 20, 24), with every check holding; the thinnest
gusset from the one given (8, 10, 12, 15, 20, 25, 30) that holds all braces.

Checks (N the brace's largest tension Nt or compression Nc):
- bolts in shear (Table 3.4, shear plane through the thread, one plane):
  N / n against beta_Lf 0.6 fub As / gamma_M2, beta_Lf of a long joint (3.8);
- bearing on the angle's leg and on the gusset (Table 3.4): k1 alpha_b fu d t /
  gamma_M2, alpha_b the least of e1 / 3d0, p1 / 3d0 - 1/4, fub / fu, 1; k1 of
  the leg from e2 = b/2, of the gusset from its sides at least the Whitmore
  half width bw / 2 away;
- in tension only: the angle's net section on one leg (3.10.3): beta Anet fu /
  gamma_M2, beta2 (2 bolts) 0.4..0.7 or beta3 (3 or more) 0.5..0.7 between p1 =
  2.5 d0 and 5 d0, A = (b + h - t) t (no root fillet), Anet = A - t d0; block
  tearing (3.10.2) of the angle, eccentric: 0.5 fu Ant / gamma_M2 + fy Anv /
  (sqrt3 gamma_M0), Anv = t (e1 + (n-1) p1 - (n - 0.5) d0), Ant = t (e2 - d0/2);
  of the gusset along both sides of the bolt line: fy 2 tg (e1 + (n-1) p1 -
  (n - 0.5) d0) / (sqrt3 gamma_M0); the gusset on its Whitmore width bw =
  2 (n-1) p1 tan30: min(bw tg fy / gamma_M0, 0.9 (bw - d0) tg fu / gamma_M2);
- in compression only: the gusset's buckling out of its plane (EN 1993-1-1
  6.3.1, curve c, i = tg / sqrt12): Thornton's mean Lm of the lengths along the
  axis from the Whitmore width's middle and ends to the plate, s, s - (bw/2)
  cot(alpha) (not below 0) and s + (bw/2) cot(alpha), s = e1 + (gap + (b/2)
  cos(alpha)) / sin(alpha) the first bolt's distance from the plate (the brace's
  end corner 20 mm clear); held at its weld alone, Lcr = 2 Lm;
  Nb,Rd = chi bw tg fy / gamma_M1;
- the gusset's welds (4.5.3.2): two fillets along Lw = bw / sin(alpha) less 2a,
  N sin(alpha) across, N cos(alpha) along: sigma_perp = tau_perp = N sin(alpha)
  / (Lw - 2a) / (2a) / sqrt2, tau_par = N cos(alpha) / (Lw - 2a) / (2a);
  sqrt(sigma^2 + 3 (tau_perp^2 + tau_par^2)) <= fu / (beta_w gamma_M2) and
  sigma <= 0.9 fu / gamma_M2; the least throat from 3 mm to 0.7 of the thinner
  of gusset and plate.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2 = 1.05, 1.05, 1.25
# diameter: d0, As, nut width across corners (ISO 4032)
BULLONI = {16: (18.0, 157.0, 26.75), 20: (22.0, 245.0, 32.95), 24: (26.0, 353.0, 39.55)}
fub = 800.0
GIOCO = 20.0


def su5(v):
    return math.ceil(v / 5 - 1e-9) * 5


def chi_c(Lcr, i, fy):
    lam = Lcr / i / (93.9 * math.sqrt(235 / fy))
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


def bearing(d, d0, t, fu, e1, p1, e2):
    ab = min(e1 / (3 * d0), p1 / (3 * d0) - 0.25, fub / fu, 1.0)
    k1 = min(2.8 * e2 / d0 - 1.7, 2.5)
    return k1 * ab * fu * d * t / GM2


def checks(br, n, d, tg, g):
    """The checks (name, demand, resistance) of one brace; None: the bolt does not fit."""
    d0, As, enut = BULLONI[d]
    e1, p1, e2 = su5(2 * d0), su5(3 * d0), br["b"] / 2
    if e1 < 1.2 * d0 or e2 < 1.2 * d0 or p1 < 2.2 * d0 or e2 - br["t"] < enut / 2:
        return None
    Nt, Nc = max(br["Nmax"], 0), max(-br["Nmin"], 0)
    N = max(Nt, Nc)
    al = math.radians(br["alzo"])
    sa, ca = abs(math.sin(al)), abs(math.cos(al))
    Lj = (n - 1) * p1
    bLf = min(max(1 - (Lj - 15 * d) / (200 * d), 0.75), 1.0) if Lj > 15 * d else 1.0
    bw = 2 * Lj * math.tan(math.pi / 6)
    out = {}
    out["taglio"] = (N / n, bLf * 0.6 * fub * As / GM2)
    out["rif_angolare"] = (N / n, bearing(d, d0, br["t"], br["fu"], e1, p1, e2))
    out["rif_fazzoletto"] = (N / n, bearing(d, d0, tg, g["fu"], e1, p1, bw / 2))
    lungo = e1 + Lj - (n - 0.5) * d0
    t = br["t"]
    if Nt > 0:
        A = (br["b"] + br["h"] - t) * t
        Anet = A - t * d0
        r = min(max((p1 / d0 - 2.5) / 2.5, 0), 1)
        beta = 0.4 + 0.3 * r if n == 2 else 0.5 + 0.2 * r
        out["netta"] = (Nt, beta * Anet * br["fu"] / GM2)
        out["blocco_angolare"] = (Nt, 0.5 * br["fu"] * t * (e2 - 0.5 * d0) / GM2 + br["fy"] * t * lungo / (math.sqrt(3) * GM0))
        out["blocco_fazzoletto"] = (Nt, g["fy"] * 2 * tg * lungo / (math.sqrt(3) * GM0))
        out["whitmore"] = (Nt, min(bw * tg * g["fy"] / GM0, 0.9 * (bw - d0) * tg * g["fu"] / GM2))
    s = e1 + (GIOCO + br["b"] / 2 * ca) / sa
    sp = bw / 2 * ca / sa
    Lm = (s + max(s - sp, 0) + s + sp) / 3
    if Nc > 0:
        out["instabilita"] = (Nc, chi_c(2 * Lm, tg / math.sqrt(12), g["fy"]) * bw * tg * g["fy"] / GM1)
    Lw = bw / sa
    fw, fn = g["fu"] / (g["bw"] * GM2), 0.9 * g["fu"] / GM2

    def rapp(a):
        ll = Lw - 2 * a
        sig = N * sa / ll / (2 * a) / math.sqrt(2)
        tpar = N * ca / ll / (2 * a)
        return max(math.sqrt(sig ** 2 + 3 * (sig ** 2 + tpar ** 2)) / fw, sig / fn)

    amax = max(math.floor(0.7 * min(tg, g["tp"])), 3)
    a = amax
    for x in range(3, int(amax) + 1):
        if rapp(x) <= 1:
            a = x
            break
    out["saldatura"] = (rapp(a), 1.0)
    geo = dict(n=n, d=d, e1=e1, p1=p1, s=s, bw=bw, Lm=Lm, Lw=Lw, a=a)
    return out, geo


def progetta(braces, g):
    lista = [g["tmin"]] + [t for t in (8, 10, 12, 15, 20, 25, 30) if t > g["tmin"]]
    for tg in lista:
        scelte = []
        for br in braces:
            sc = None
            for n in range(2, 7):
                for d in (16, 20, 24):
                    c = checks(br, n, d, tg, g)
                    if c is None:
                        continue
                    if all(v[0] <= v[1] * (1 + 1e-12) for v in c[0].values()):
                        sc = c
                        break
                if sc:
                    break
            if sc is None:
                break
            scelte.append(sc)
        if len(scelte) == len(braces):
            return tg, scelte
    return None, None


S275 = dict(fy=275.0, fu=430.0)


def angolare(b, t, alzo, Nmax, Nmin):
    return dict(b=b, h=b, t=t, alzo=alzo, Nmax=Nmax, Nmin=Nmin, **S275)


GUSSET = dict(fy=275.0, fu=430.0, bw=0.85)



def mostra(nome, tg, scelte):
    print(f"{nome}: gusset {tg} mm")
    for k, (c, g) in enumerate(scelte, 1):
        for x, v in c.items():
            print(f"  brace {k} {x:18s} {v[0]:12.2f} {v[1]:12.2f} {v[0] / v[1]:.4f}")
        print("  ", {x: round(v, 3) for x, v in g.items()})


def governa(c):
    return max(c.items(), key=lambda kv: kv[1][0] / kv[1][1])


A = angolare(100, 10, 70, 300e3, -50e3)
B = angolare(80, 8, 45, 50e3, -200e3)

# A: the brace of the base tests, L 100x10 at 70 degrees, 300 kN pull and 50
# kN push, the gusset given 10 mm, the plate 12 mm: 3 M20 fail in shear (100
# > 94.08 kN), 3 M24 in block tearing (290.5 < 300 kN); 4 M20, the net
# section governs.
tg, sc = progetta([A], dict(GUSSET, tmin=10, tp=12))
mostra("A", tg, sc)
c, g = sc[0]
c3 = checks(A, 3, 24, 10, dict(GUSSET, tmin=10, tp=12))[0]
print("A with 3 M24: block tearing", round(c3["blocco_angolare"][1], 1), "N")
atteso("A 3 M24 block tearing short", int(c3["blocco_angolare"][1] < 300e3), 1)
atteso("A gusset", tg, 10)
atteso("A bolts", g["n"], 4)
atteso("A diameter", g["d"], 20)
atteso("A e1", g["e1"], 45)
atteso("A p1", g["p1"], 70)
atteso("A s", g["s"], 84.482, 1e-3)
atteso("A Whitmore width", g["bw"], 242.487, 1e-3)
atteso("A weld length", g["Lw"], 258.049, 1e-3)
atteso("A throat", g["a"], 3)
atteso("A net section resistance", c["netta"][1], 320482.91, 0.01)
atteso("A Whitmore resistance", c["whitmore"][1], 635085.30, 0.01)
atteso("A governs: net section", int(governa(c)[0] == "netta"), 1)
atteso("A ratio", governa(c)[1][0] / governa(c)[1][1], 0.9361, 5e-5)

# B: L 80x8 at 45 degrees, 50 kN pull, 200 kN push, gusset 8 given: with 3 M20
# the gusset buckles (Whitmore 161.7 mm); 4 M20, buckling governs.
tg, sc = progetta([B], dict(GUSSET, tmin=8, tp=20))
mostra("B", tg, sc)
c, g = sc[0]
atteso("B gusset", tg, 8)
atteso("B bolts", g["n"], 4)
atteso("B diameter", g["d"], 20)
atteso("B governs: buckling", int(governa(c)[0] == "instabilita"), 1)
atteso("B ratio", governa(c)[1][0] / governa(c)[1][1], 0.8653, 5e-5)

# T: L 100x10 at 45 degrees, 350 kN push, gusset 8 given: no layout holds on
# 8 mm; on 10 mm 4 M24.
tg, sc = progetta([angolare(100, 10, 45, 50e3, -350e3)], dict(GUSSET, tmin=8, tp=20))
mostra("T", tg, sc)
c, g = sc[0]
atteso("T gusset", tg, 10)
atteso("T bolts", g["n"], 4)
atteso("T diameter", g["d"], 24)
atteso("T governs: buckling", int(governa(c)[0] == "instabilita"), 1)
atteso("T ratio", governa(c)[1][0] / governa(c)[1][1], 0.9719, 5e-5)

# AB: A and B on one 10 mm gusset (the plate 12): A as alone, B 3 M20.
tg, sc = progetta([A, B], dict(GUSSET, tmin=10, tp=12))
mostra("AB", tg, sc)
atteso("AB gusset", tg, 10)
atteso("AB bolts A", sc[0][1]["n"], 4)
atteso("AB bolts B", sc[1][1]["n"], 3)
atteso("AB diameter B", sc[1][1]["d"], 20)

# C: L 50x5, 400 kN pull: the net section is at most beta3 (A - t d0) fu / gamma_M2
# = 0.7 * (95 * 5 - 5 * 18) * 430 / 1.25 = 92.7 kN with M16; refused.
tg, sc = progetta([angolare(50, 5, 45, 400e3, -10e3)], dict(GUSSET, tmin=10, tp=20))
atteso("C refused", int(tg is None), 1)

# C2: the base test's brace as an L 50x5 (300 kN pull at 70 degrees): the net
# section at most 0.7 * (95 * 5 - 5 * 18) * 430 / 1.25 = 92.7 kN; refused.
tg, sc = progetta([angolare(50, 5, 70, 300e3, -50e3)], dict(GUSSET, tmin=10, tp=12))
atteso("C2 refused", int(tg is None), 1)
