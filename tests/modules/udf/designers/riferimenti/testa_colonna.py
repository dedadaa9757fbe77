#!/usr/bin/env python3
"""An IPE 300 beam on the head of a HEB 240 column, in the column's web
plane, S275 (fy 275, fu 430, beta_w 0.85), bolts 8.8, by hand (NTC 2018
gamma_M0 1.05, gamma_M1 1.05, gamma_M2 1.25). Lengths in mm, forces in N.

Layout: a plate welded on the column's end, Bp = max(b_col, b_beam) wide,
bolted to the beam's lower flange by one row of two bolts beyond each
column flange. Bolts at e = ex = 1.5 d0 up to 5 mm from the beam flange's
edges and from the plate's ends, gauge w = b_beam - 2 e; the rows at
s = sqrt2 a_f + (nut across corners) / 2 up to 5 mm from the flange faces;
plate length Lp = h_col + 2 (s + ex). Table 3.3: e1, e2 >= 1.2 d0, p2 >= 2.4 d0.

Web of the beam under the reaction R, EN 1993-1-5 6 (E 210000): stiff
bearing ss = h_col; beam ending on the head: type (c), c = s + ex,
kF = min(6, 2 + 6 (ss + c) / hw); running over: type (a), kF = 6.
Fcr = 0.9 kF E tw^3 / hw (6.4); m1 = b / tw, m2 = 0.02 (hw / tf)^2, taken 0
when lambdaF <= 0.5 (6.5); ly of (a) ss + 2 tf (1 + sqrt(m1 + m2)), of (c)
min(le + tf sqrt(m1 / 2 + (le / tf)^2 + m2), le + tf sqrt(m1 + m2)),
le = min(kF E tw^2 / (2 fy hw), ss + c); chiF = min(1, 0.5 / lambdaF);
FRd = fy chiF ly tw / gamma_M1 (6.2).

Uplift Rsu: each row Ft = Rsu / 2. EN 1993-1-8 Table 6.6, the plate's
extension: mx = s - 0.8 sqrt2 a_f, e = (Bp - w) / 2, leff,cp = min(2 pi mx,
pi mx + w, pi mx + 2 e), leff,nc = min(4 mx + 1.25 ex, e + 2 mx + 0.625 ex,
Bp / 2, w / 2 + 2 mx + 0.625 ex), n = min(e, ex, 1.25 mx). Table 6.4, the
beam's flange as an unstiffened column flange, row on its own:
m = w / 2 - tw / 2 - 0.8 r, leff,cp = 2 pi m, leff,nc = 4 m + 1.25 e; at the
beam's end (e1 = ex) min(2 pi m, pi m + 2 e1) and min(4 m + 1.25 e,
2 m + 0.625 e + e1); n = min(e, 1.25 m). Table 6.2: Mpl = 0.25 leff t^2 fy /
gamma_M0, Lb* = 8.8 m^3 As 2 / (leff,1 t^3), Lb = tp + tf + 2 washers +
(head + nut) / 2; prying (Lb <= Lb*): min(4 Mpl1 / m, (2 Mpl2 + n 2 Ft,Rd) /
(m + n), 2 Ft,Rd), else min(2 Mpl1 / m, 2 Ft,Rd); Q = max(0, (Ft m -
2 Mpl2) / n) with prying.
Bolts (Table 3.4): Fv,Rd = 0.6 fub As / gamma_M2, Ft,Rd = 0.9 fub As /
gamma_M2, Fv = hypot(H, Hacross) / 4, Fv / Fv,Rd + Ft,b / (1.4 Ft,Rd) <= 1
with Ft,b = (Ft + max Q) / 2; punching 0.6 pi dm t fu / gamma_M2 on the
thinner of plate and flange; bearing k1 alpha_b fu d t / gamma_M2 along
(e1 = ex, p1 = h_col + 2 s, e2 = e, p2 = w) and across (e1 = e, p1 = w,
e2 = ex, p2 = h_col + 2 s), alpha_d the least of e1 / 3 d0 and
p1 / 3 d0 - 1/4, the root of the squares of the two ratios.
Welds (4.5.3.3, fvw,d = fu / (sqrt3 beta_w gamma_M2)): each flange's,
L = 2 b - tw - 2 r, hypot(Rsu / 2, Hacross / 2) / L; the web's,
L = 2 (h - 2 tf - 2 r), H / L; throats the least whole mm >= 3, within 0.7
of the flange / web and of the plate.

With a seat: a pair of stiffeners on the beam's web over each column
flange (at h_col / 2 - tf_col / 2 from the axis) in place of the bare web's
check. Outstand bs = (b - tw) / 2 - 5 down to 5 mm, thickness the least of
8, 10, 12, 15, 20 with bs / ts <= 14 eps (EN 1993-1-1 Table 5.2, outstand in
compression, class 3), height hs = hw - 2 r. EN 1993-1-5 9.4: the strut is
the pair with 15 eps tw of web each side (on a beam ending on the head the
outer side up to the beam's end, s + ex + tf_col / 2 - ts / 2), buckling
length 0.75 hw, curve c (alpha 0.49); EN 1993-1-1 6.3.1.2: lambda =
Lcr / i / (93.9 eps), chi, Nb,Rd = chi A fy / gamma_M1 against R / 2. Its
four fillets on the web along hs carry R / 2: R / 2 / (4 hs) per mm, the
throat the least whole mm >= 3 within 0.7 of ts and tw. The stiffeners'
inner corners are cut by r to clear the root radii, so each end meets the
lower flange over bs - r (at least 30 mm, the least fillet that carries
load, EN 1993-1-8 4.5.2): the pair's ends bear on it with the cross section
2 (bs - r) ts in compression, Nc,Rd = A fy / gamma_M0 (EN 1993-1-1 6.2.4),
against R / 2; their four fillets on the flange carry R / 2 should the ends
not bear, R / 2 / (4 (bs - r)) per mm (4.5.3.3), the throat the least whole
mm >= 3 within 0.7 of ts and tf and a sixth of bs - r. The thickness is the
least of the list for which the four checks of the seat hold.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

GM0, GM1, GM2, E = 1.05, 1.05, 1.25, 210000.0
fy, fu, bw = 275.0, 430.0, 0.85
COL = dict(h=240.0, b=240.0, tw=10.0, tf=17.0, r=21.0)
BEAM = dict(h=300.0, b=150.0, tw=7.1, tf=10.7, r=15.0)
# d: d0, As, nut across flats, across corners, head, nut height, washer
BOLTS = {16: (18, 157, 24, 26.17, 10, 14.8, 3), 20: (22, 245, 30, 32.95, 12.5, 18, 3),
         24: (26, 353, 36, 39.55, 15, 21.5, 4), 27: (30, 459, 41, 45.2, 17, 23.8, 4)}
fub = 800.0
fvw = fu / (math.sqrt(3) * bw * GM2)


def up5(v):
    return math.ceil(v / 5 - 1e-9) * 5


def web(ss, c):
    t = BEAM
    hw = t["h"] - 2 * t["tf"]
    kF = 6.0 if c < 0 else min(6.0, 2 + 6 * (ss + c) / hw)
    Fcr = 0.9 * kF * E * t["tw"] ** 3 / hw
    m1 = t["b"] / t["tw"]

    def ly(m2):
        if c < 0:
            return ss + 2 * t["tf"] * (1 + math.sqrt(m1 + m2))
        le = min(kF * E * t["tw"] ** 2 / (2 * fy * hw), ss + c)
        return min(le + t["tf"] * math.sqrt(m1 / 2 + (le / t["tf"]) ** 2 + m2), le + t["tf"] * math.sqrt(m1 + m2))

    l = ly(0.02 * (hw / t["tf"]) ** 2)
    lam = math.sqrt(l * t["tw"] * fy / Fcr)
    if lam <= 0.5:
        l = ly(0)
        lam = math.sqrt(l * t["tw"] * fy / Fcr)
    chi = min(1.0, 0.5 / lam)
    return l, fy * chi * l * t["tw"] / GM1


def tstub(m, n, l1, l2, t, As, FtRd, Lb):
    Mpl1 = 0.25 * l1 * t * t * fy / GM0
    Mpl2 = 0.25 * l2 * t * t * fy / GM0
    leva = Lb <= 8.8 * m ** 3 * As * 2 / (l1 * t ** 3)
    if leva:
        F = min(4 * Mpl1 / m, (2 * Mpl2 + n * 2 * FtRd) / (m + n), 2 * FtRd)
    else:
        F = min(2 * Mpl1 / m, 2 * FtRd)
    return F, (lambda Ft: max(0.0, (Ft * m - 2 * Mpl2) / n) if leva else 0.0)


def seat(outer, ts, R):
    t = BEAM
    eps = math.sqrt(235 / fy)
    hw = t["h"] - 2 * t["tf"]
    bs = math.floor(((t["b"] - t["tw"]) / 2 - 5) / 5) * 5
    out = 15 * eps * t["tw"] if outer < 0 else min(15 * eps * t["tw"], outer - ts / 2)
    webw = 15 * eps * t["tw"] + out + ts
    A = 2 * bs * ts + webw * t["tw"]
    I = ts * (2 * bs + t["tw"]) ** 3 / 12 + (webw - ts) * t["tw"] ** 3 / 12
    lam = 0.75 * hw / math.sqrt(I / A) / (93.9 * eps)
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    chi = min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))
    hs = hw - 2 * t["r"]
    q = R / 2 / (4 * hs)
    a = min(max(3.0, math.ceil(q / fvw - 1e-9)), math.floor(0.7 * min(ts, t["tw"])))
    c = bs - t["r"]
    Ab = 2 * c * ts
    qf = R / 2 / (4 * c)
    af = min(max(3.0, math.ceil(qf / fvw - 1e-9)), math.floor(0.7 * min(ts, t["tf"])), math.floor(c / 6))
    NbRd = chi * A * fy / GM1
    r = {"stiff": R / 2 / NbRd, "sw": q / (fvw * a), "bearing": R / 2 / (Ab * fy / GM0), "fw": qf / (fvw * af)}
    return r, dict(bs=bs, ts=ts, hs=hs, A=A, lam=lam, chi=chi, NbRd=NbRd, a=a, Ab=Ab, FcRd=Ab * fy / GM0, af_s=af)


def seat_design(outer, R):
    eps = math.sqrt(235 / fy)
    t = BEAM
    bs = math.floor(((t["b"] - t["tw"]) / 2 - 5) / 5) * 5
    fits = [x for x in (8, 10, 12, 15, 20) if bs / x <= 14 * eps]
    for ts in fits:
        r, i = seat(outer, ts, R)
        if all(v <= 1 + 1e-12 for v in r.values()):
            return r, i
    return r, i


def checks(tp, d, R, Rsu, H, Hf, passante, sedia=False):
    c, t = COL, BEAM
    d0, As, sf, ec, head, nut, wash = BOLTS[d]
    Lf = 2 * c["b"] - c["tw"] - 2 * c["r"]
    Lw = 2 * (c["h"] - 2 * c["tf"] - 2 * c["r"])
    fA, fW = math.hypot(Rsu / 2 / Lf, Hf / 2 / Lf), H / Lw
    af = min(max(3.0, math.ceil(fA / fvw - 1e-9)), math.floor(0.7 * c["tf"]))
    aw = min(max(3.0, math.ceil(fW / fvw - 1e-9)), math.floor(0.7 * c["tw"]))
    if af > 0.7 * tp or aw > 0.7 * tp:
        return None
    Bp = max(c["b"], t["b"])
    e = ex = up5(1.5 * d0)
    w = t["b"] - 2 * e
    eP = (Bp - w) / 2
    mT = w / 2 - t["tw"] / 2 - 0.8 * t["r"]
    if w < 2.4 * d0 or mT <= ec / 2:
        return None
    s = up5(math.sqrt(2) * af + ec / 2)
    p1 = c["h"] + 2 * s
    Lb = tp + t["tf"] + 2 * wash + (head + nut) / 2
    FtRd = 0.9 * fub * As / GM2
    FvRd = 0.6 * fub * As / GM2
    mx = s - 0.8 * af * math.sqrt(2)
    cp = min(2 * math.pi * mx, math.pi * mx + w, math.pi * mx + 2 * eP)
    nc = min(4 * mx + 1.25 * ex, eP + 2 * mx + 0.625 * ex, 0.5 * Bp, 0.5 * w + 2 * mx + 0.625 * ex)
    FP, QP = tstub(mx, min(eP, ex, 1.25 * mx), min(cp, nc), nc, tp, As, FtRd, Lb)
    cpT, ncT = 2 * math.pi * mT, 4 * mT + 1.25 * e
    if not passante:
        cpT, ncT = min(cpT, math.pi * mT + 2 * ex), min(ncT, 2 * mT + 0.625 * e + ex)
    FT, QT = tstub(mT, min(e, 1.25 * mT), min(cpT, ncT), ncT, t["tf"], As, FtRd, Lb)
    ly, FRd = web(c["h"], -1 if passante else s + ex)
    Ft = Rsu / 2
    Fv = math.hypot(H, Hf) / 4
    Ftb = (Ft + max(QP(Ft), QT(Ft))) / 2 if Ft > 0 else 0.0
    tmin = min(tp, t["tf"])
    dm = (sf + ec) / 2

    def bearing(e1, p1_, e2, p2):
        ad = min(e1 / (3 * d0), p1_ / (3 * d0) - 0.25)
        ab = min(ad, fub / fu, 1.0)
        k1 = min(2.5, 2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7)
        return k1 * ab * fu * d * tmin / GM2

    em = min(e, eP)
    r = {
        "web": R / FRd, "tsP": Ft / FP, "tsT": Ft / FT, "shear": Fv / FvRd,
        "inter": Fv / FvRd + Ftb / (1.4 * FtRd), "punch": Ftb / (0.6 * math.pi * dm * tmin * fu / GM2),
        "bear": math.hypot(H / 4 / bearing(ex, p1, em, w), Hf / 4 / bearing(em, w, ex, p1)),
        "wf": fA / (fvw * af), "ww": fW / (fvw * aw),
    }
    info = dict(af=af, aw=aw, s=s, w=w, Lp=c["h"] + 2 * (s + ex), ly=ly, FRd=FRd, FP=FP, FT=FT, Ftb=Ftb)
    if sedia:
        del r["web"]
        rs, st = seat_design(-1 if passante else s + ex + c["tf"] / 2, R)
        r.update(rs)
        info.update(st)
    return r, info


def design(R, Rsu, H, Hf, passante, plates=(10, 12, 15, 20, 25, 30), bolts=(16, 20, 24, 27), sedia=False):
    for tp in plates:
        for d in bolts:
            x = checks(tp, d, R, Rsu, H, Hf, passante, sedia)
            if x and all(v <= 1 + 1e-12 for v in x[0].values()):
                return tp, d, x[0], x[1]
    return None


# Case A: the beam ends on the head: R 400 kN, uplift 150 kN, H 60 kN,
# 15 kN across: 10 mm, M16; the web of type (c) governs.
tp, d, r, i = design(400e3, 150e3, 60e3, 15e3, False)
atteso("A: plate t (mm)", tp, 10)
atteso("A: bolt d", d, 16)
atteso("A: rows' distance s (mm)", i["s"], 20)
atteso("A: gauge w (mm)", i["w"], 90)
atteso("A: plate length Lp (mm)", i["Lp"], 340)
atteso("A: web ly (mm)", i["ly"], 353.017157, 1e-6)
atteso("A: web FRd (N)", i["FRd"], 477174.9395, 1e-3)
atteso("A: web", r["web"], 0.83827, 5e-6)
atteso("A: plate T-stub", r["tsP"], 0.55777, 5e-6)
atteso("A: flange T-stub", r["tsT"], 0.68426, 5e-6)
atteso("A: flange T-stub FT,Rd (N)", i["FT"], 109607.3518, 1e-3)
atteso("A: bolt tension with prying (N)", i["Ftb"], 47413.0291, 1e-3)
atteso("A: shear and tension", r["inter"], 0.63096, 5e-6)
atteso("A: bearing", r["bear"], 0.20226, 5e-6)
atteso("A: flange welds", r["wf"], 0.25123, 5e-6)
atteso("A: web welds", r["ww"], 0.26096, 5e-6)

# The beam's shear, 450 kN, above the column's compression: the reaction.
atteso("A: web under 450 kN", 450e3 / i["FRd"], 0.94305, 5e-6)

# Case B: the same beam running over the head: web of type (a), the
# flange's row an inner one.
tp, d, r, i = design(400e3, 150e3, 60e3, 15e3, True)
atteso("B: web ly (mm)", i["ly"], 387.434313, 1e-6)
atteso("B: web", r["web"], 0.80017, 5e-6)
atteso("B: flange T-stub", r["tsT"], 0.575, 5e-6)

# Case C: 600 kN on the running beam: its web (FRd 499.9 kN) does not hold
# whatever the plate.
atteso("C: designed", 0 if design(600e3, 0, 20e3, 0, True) is None else 1, 0)

# Case D: the same 600 kN on the running beam with a seat: the pairs of
# stiffeners take what the bare web did not. 8 mm, enough for the strut,
# would crush at its ends (2 x 50 x 8 mm bear 209.5 kN of the pair's 300):
# 12 mm.
atteso("D: 8 mm ends' bearing", seat(-1, 8, 600e3)[0]["bearing"], 1.43182, 5e-6)
tp, d, r, i = design(600e3, 0, 20e3, 0, True, sedia=True)
atteso("D: plate t (mm)", tp, 10)
atteso("D: bolt d", d, 16)
atteso("D: stiffener outstand bs (mm)", i["bs"], 65)
atteso("D: stiffener thickness ts (mm)", i["ts"], 12)
atteso("D: stiffener height hs (mm)", i["hs"], 248.6, 1e-9)
atteso("D: strut area (mm2)", i["A"], 3043.1947, 1e-4)
atteso("D: strut Nb,Rd (N)", i["NbRd"], 797027.1930, 1e-3)
atteso("D: stiffeners", r["stiff"], 0.37640, 5e-6)
atteso("D: stiffeners' welds", r["sw"], 0.43039, 5e-6)
atteso("D: bearing area (mm2)", i["Ab"], 1200, 1e-9)
atteso("D: bearing Fc,Rd (N)", i["FcRd"], 314285.7143, 1e-3)
atteso("D: ends' bearing", r["bearing"], 0.95455, 5e-6)
atteso("D: flange welds' throat (mm)", i["af_s"], 7)
atteso("D: stiffeners' flange welds", r["fw"], 0.91710, 5e-6)

# Case E: the beam of case A ending on the head, with a seat: the outer
# pair's web on the end's side only 54.5 mm.
tp, d, r, i = design(400e3, 150e3, 60e3, 15e3, False, sedia=True)
atteso("E: strut area (mm2)", i["A"], 2182.7474, 1e-4)
atteso("E: strut Nb,Rd (N)", i["NbRd"], 571671.9298, 1e-3)
atteso("E: stiffeners", r["stiff"], 0.34985, 5e-6)
atteso("E: stiffeners' welds", r["sw"], 0.28693, 5e-6)
atteso("E: flange T-stub as without the seat", r["tsT"], 0.68426, 5e-6)
atteso("E: stiffener thickness ts (mm)", i["ts"], 8)
atteso("E: ends' bearing", r["bearing"], 0.95455, 5e-6)
atteso("E: stiffeners' flange welds", r["fw"], 0.85596, 5e-6)

# Case F: 800 kN on the running beam with a seat: the flange's fillets,
# 7 mm at most (0.7 of its 10.7 mm), carry 1635.6 N/mm of the 2000 asked
# whatever the stiffeners' thickness: refused.
atteso("F: flange welds at 20 mm", seat(-1, 20, 800e3)[0]["fw"], 1.22279, 5e-6)
atteso("F: designed", 0 if design(800e3, 0, 20e3, 0, True, sedia=True) is None else 1, 0)

# Case G: a slender welded girder 1200 x 150 x 8 x 12 (r 10) running over
# the head with a seat, 400 kN: the strut buckles (lambda 0.411, curve c).
BEAM = dict(h=1200.0, b=150.0, tw=8.0, tf=12.0, r=10.0)
tp, d, r, i = design(400e3, 0, 20e3, 0, True, sedia=True)
atteso("G: stiffener thickness ts (mm)", i["ts"], 8)
atteso("G: slenderness", i["lam"], 0.410775, 5e-6)
atteso("G: chi", i["chi"], 0.891608, 5e-6)
atteso("G: strut Nb,Rd (N)", i["NbRd"], 672265.2460, 1e-3)
atteso("G: stiffeners", r["stiff"], 0.29750, 5e-6)
atteso("G: ends' bearing", r["bearing"], 0.86777, 5e-6)
atteso("G: stiffeners' flange welds", r["fw"], 0.97268, 5e-6)
