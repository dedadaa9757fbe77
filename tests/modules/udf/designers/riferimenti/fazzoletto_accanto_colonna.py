#!/usr/bin/env python3
"""The gusset of a braced column base beside the column, by hand (EN 1993-1-8
4.5.3.2, EN 1993-1-1 6.2.1 (5); gamma_M0 1.05, gamma_M2 1.25). Lengths in mm,
forces in N. The bolts, the angle, the Whitmore width and the buckling as in
collegamento_controventi.py (imported here).

The brace's axis passes through the column's axis at the plate (the working
point, as the frame was solved); the gusset stands in the column web's plane
against the face of a flange, ec = h / 2 from the axis, welded to the plate
from the face out and to the face from the plate up. x along the plate away
from the column, y up, the brace's direction u = (cos a, sin a), n = (-sin a,
cos a) across it.
- The brace's end and its corners gap 20 clear of the plate and of the face:
  s_end >= (gap + (b/2) cos a) / sin a and >= (ec + gap + (b/2) sin a) / cos a;
  the first bolt s = e1 + s_end; the Whitmore width bw whole in the gusset:
  s >= (ec + (bw/2) sin a) / cos a and >= (bw/2) cos a / sin a.
- Buckling (6.3.1, curve c, Lcr = 2 Lm): Thornton's mean Lm of the lengths
  along the axis from the Whitmore width's middle and ends back to the welded
  edge each meets first (the plate at y / sin a, the face at (x - ec) / cos a).
- The gusset a rectangle: Lh = x_max - ec, Lv = y_max (each up to 5 mm) over
  the points s u, (s + Lj) u, (s + Lj + e1) u, each +- (bw/2) n.
- Forces: H = N cos a along the plate's fillets; V = N sin a along the
  column's, with M = V ec (the vertical share applied at the face, ec from
  the working point: the column takes V through its axis).
- Plate fillets (two, throat a, length Lh - 2a): tau_par = H / (2 a l);
  sqrt(3) tau_par <= fu / (beta_w gamma_M2).
- Column fillets (two, length l = Lv - 2a): the moment's force across them per
  length 6 M / l^2, each throat's plane half normal, half across: sigma_perp =
  tau_perp = 6 M / l^2 / (2 a sqrt2), tau_par = V / (2 a l); sqrt(sigma^2 +
  3 (tau_perp^2 + tau_par^2)) <= fu / (beta_w gamma_M2), sigma <= 0.9 fu /
  gamma_M2; a from 3 up to 0.7 of the thinner of gusset and flange.
- The gusset's sections along the column: sigma = 6 M / (tg Lv^2), tau = V /
  (tg Lv), sqrt(sigma^2 + 3 tau^2) <= fy / gamma_M0; along the plate: sqrt(3)
  H / (tg Lh) <= fy / gamma_M0.
"""
import io
import math
import os as _os
import sys as _sys
from contextlib import redirect_stdout

_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

with redirect_stdout(io.StringIO()):
    import collegamento_controventi as cc  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM2 = 1.05, 1.25


def su5(v):
    return math.ceil(v / 5 - 1e-9) * 5


def gola(rapp, amax):
    for a in range(3, int(amax) + 1):
        if rapp(a) <= 1:
            return a
    return amax


def checks(br, n, d, tg, g, ec, tala):
    r = cc.checks(br, n, d, tg, g)
    if r is None:
        return None
    out, geo = r
    del out["saldatura"]
    al = math.radians(br["alzo"])
    sa, ca = abs(math.sin(al)), abs(math.cos(al))
    e1, bw, Lj = geo["e1"], geo["bw"], (n - 1) * geo["p1"]
    s = max(e1 + (cc.GIOCO + br["b"] / 2 * ca) / sa, e1 + (ec + cc.GIOCO + br["b"] / 2 * sa) / ca,
            (ec + bw / 2 * sa) / ca, bw / 2 * ca / sa)
    # Thornton: from the Whitmore width's middle and ends back along the axis
    # to the welded edge met first, the plate or the column's face.
    Lm = sum(max(0, min((s * sa + k * bw / 2 * ca) / sa, (s * ca - k * bw / 2 * sa - ec) / ca))
             for k in (-1, 0, 1)) / 3
    Nt, Nc = max(br["Nmax"], 0), max(-br["Nmin"], 0)
    N = max(Nt, Nc)
    if Nc > 0:
        out["instabilita"] = (Nc, cc.chi_c(2 * Lm, tg / math.sqrt(12), g["fy"]) * bw * tg * g["fy"] / 1.05)
    xs, ys = [], []
    for l in (s, s + Lj, s + Lj + e1):
        for k in (-1, 1):
            xs.append(l * ca - k * bw / 2 * sa)
            ys.append(l * sa + k * bw / 2 * ca)
    Lh, Lv = su5(max(xs) - ec), su5(max(ys))
    H, V = N * ca, N * sa
    M = V * ec
    fw, fn = g["fu"] / (g["bw"] * GM2), 0.9 * g["fu"] / GM2

    def rp(a):
        return math.sqrt(3) * H / (Lh - 2 * a) / (2 * a) / fw

    def rc(a):
        ll = Lv - 2 * a
        sig = 6 * M / ll ** 2 / (2 * a) / math.sqrt(2)
        tpar = V / ll / (2 * a)
        return max(math.sqrt(sig ** 2 + 3 * (sig ** 2 + tpar ** 2)) / fw, sig / fn)

    ap = gola(rp, max(math.floor(0.7 * min(tg, g["tp"])), 3))
    ac = gola(rc, max(math.floor(0.7 * min(tg, tala)), 3))
    out["saldatura_piastra"] = (rp(ap), 1.0)
    out["saldatura_colonna"] = (rc(ac), 1.0)
    fd = g["fy"] / GM0
    sc_, tc = 6 * M / (tg * Lv ** 2), V / (tg * Lv)
    out["sezione_colonna"] = (math.sqrt(sc_ ** 2 + 3 * tc ** 2) / fd, 1.0)
    out["sezione_piastra"] = (math.sqrt(3) * H / (tg * Lh) / fd, 1.0)
    geo.update(s=s, Lm=Lm, Lw=Lh, Lv=Lv, a=ap, ac=ac)
    return out, geo


def progetta(braces, g, ec, tala):
    lista = [g["tmin"]] + [t for t in (8, 10, 12, 15, 20, 25, 30) if t > g["tmin"]]
    for tg in lista:
        scelte = []
        for br in braces:
            sc = None
            for n in range(2, 7):
                for d in (16, 20, 24):
                    c = checks(br, n, d, tg, g, ec, tala)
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


# The base tests' brace (L 100x10 at 70 degrees, 300 kN pull, 50 kN push), the
# gusset given 10, the plate 12, on a HEB 200 (ec 100, flange 15).
g = dict(cc.GUSSET, tmin=10, tp=12)
tg, sc = progetta([cc.A], g, 100, 15)
c, geo = sc[0]
print(f"A beside a HEB 200: gusset {tg}, {geo['n']} M{geo['d']}")
for k, v in c.items():
    print(f"  {k:18s} {v[0]:12.4f} {v[1]:12.2f} {v[0] / v[1]:.4f}")
print("  ", {k: round(v, 3) for k, v in geo.items()})
atteso("A gusset", tg, 10)
atteso("A bolts", geo["n"], 4)
atteso("A diameter", geo["d"], 20)
atteso("A first bolt", geo["s"], 625.494, 1e-3)
# The brace's end e1 short of its first bolt: its end piece at the base.
atteso("A brace's end from the working point", geo["s"] - geo["e1"], 580.494, 1e-3)
atteso("A plate edge", geo["Lw"], 320)
atteso("A column edge", geo["Lv"], 870)
atteso("A plate throat", geo["a"], 3)
atteso("A column throat", geo["ac"], 3)
atteso("A column weld ratio", c["saldatura_colonna"][0], 0.2675, 5e-5)
atteso("A plate weld ratio", c["saldatura_piastra"][0], 0.2331, 5e-5)
atteso("A gusset along the column", c["sezione_colonna"][0], 0.2307, 5e-5)
atteso("A gusset along the plate", c["sezione_piastra"][0], 0.2121, 5e-5)
atteso("A Thornton length", geo["Lm"], 304.826, 1e-3)
atteso("A buckling", c["instabilita"][1], 88324.67, 0.01)

# B (L 80x8 at 45 degrees, 50 kN pull, 200 kN push), the gusset given 8, the
# plate 20, on the same column.
tg, sc = progetta([cc.B], dict(cc.GUSSET, tmin=8, tp=20), 100, 15)
c, geo = sc[0]
print(f"B beside a HEB 200: gusset {tg}, {geo['n']} M{geo['d']}")
for k, v in c.items():
    print(f"  {k:18s} {v[0]:12.5f} {v[1]:12.2f} {v[0] / v[1]:.5f}")
print("  ", {k: round(v, 4) for k, v in geo.items()})
atteso("B gusset", tg, 8)
atteso("B bolts", geo["n"], 4)
atteso("B diameter", geo["d"], 16)
atteso("B Thornton length", geo["Lm"], 91.916, 1e-3)
atteso("B buckling", c["instabilita"][1], 235284.19, 0.01)
atteso("B plate edge", geo["Lw"], 290)
atteso("B column edge", geo["Lv"], 390)
atteso("B column weld ratio", c["saldatura_colonna"][0], 0.4258, 5e-5)
atteso("B first bolt", geo["s"], 249.706, 1e-3)
