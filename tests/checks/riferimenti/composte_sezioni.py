#!/usr/bin/env python3
"""Hand and fibre references of the composite steel-concrete sections of six
kinds, units N, mm, N/mm².

- Concrete-filled CHS 219.1 x 8 S355, C30/37, L0 = 3.5 m, by hand:
  areas; plastic resistance EN 1994-1-1 (6.30) with alpha_c = 1.0 for filled
  tubes (6.7.3.2 (1)) and its characteristic value; steel contribution ratio
  (6.38), 0.2 <= delta <= 0.9 (6.7.1 (4)); effective stiffness (6.40) with
  Ke = 0.6; Ncr; relative slenderness (6.39); buckling curve a for filled
  tubes (table 6.5) with EN 1993-1-1 (6.49); Nb,Rd (6.44); the confinement of
  the core (6.7.3.2 (6), (6.33)-(6.36)) on a short column; the second-order
  factor (6.7.3.4, (EI)eff,II (6.42), k (6.43) with beta = 0.66 + 0.44 r,
  r = 1) and MRd = 0.9 mu Mpl (6.7.3.6 (1), (6.46)) at one action; the
  long-term effects (6.41) with phi_t = 2 and half of N permanent.
- Service stresses (NTC 2018 §4.3.4.2.2, EN 1994-1-1 7.2.1 and 5.4.2.2):
  n = Ea/Ecm, the whole homogenised section and the cracked one (concrete in
  tension of no account), by a fine fibre integration.
- Points A, E, C, D, B of the interaction polygon (6.7.3.2 (5), figure 6.19)
  of every kind, about both axes, by a fine fibre integration of the plastic
  stress blocks (concrete at alpha_c fck / gamma_c in compression only, steel
  and bars at +-fyd, fsd); E with its neutral axis midway between that of C
  and the compressed edge.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, TRATTO_NUMPY  # noqa: E402

TEST_CPP = ("tests/checks/test_composte_sezioni.cpp",)

from math import pi, sqrt  # noqa: E402

import numpy as np  # noqa: E402

Ea = Es = 210000.0


def Ecm_of(fck):
    # NTC 2018 (11.2.5), EN 1992-1-1 table 3.1: Ecm = 22000 (fcm/10)^0.3, fcm = fck + 8
    return 22000.0 * ((fck + 8.0) / 10.0) ** 0.3


def chi_of(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + sqrt(phi * phi - lam * lam)))


# ---------------------------------------------------------------- CHS by hand
D, t, fy, fck, L0 = 219.1, 8.0, 355.0, 30.0, 3500.0
ga, gc = 1.05, 1.5
Ecm = Ecm_of(fck)
Ri = D / 2 - t
Aa = pi / 4 * (D**2 - (D - 2 * t) ** 2)
Ac = pi * Ri**2
Ia = pi / 64 * (D**4 - (D - 2 * t) ** 4)
Ic = pi * Ri**4 / 4
atteso("Aa", Aa, 5305.5, 0.1)
atteso("Ac", Ac, 32397.4, 0.1)
NplRd = Aa * fy / ga + Ac * fck / gc
NplRk = Aa * fy + Ac * fck
atteso("NplRd", NplRd, 2441.7e3, 100)
atteso("NplRk", NplRk, 2855.4e3, 100)
EI = Ea * Ia + 0.6 * Ecm * Ic
Ncr = pi**2 * EI / L0**2
lam = sqrt(NplRk / Ncr)
chi = chi_of(lam, 0.21)
delta = Aa * fy / ga / NplRd
atteso("EIeff", EI, 7.861e12, 1e9)
atteso("Ncr", Ncr, 6333.3e3, 200)
atteso("lambda", lam, 0.6715, 1e-4)
atteso("chi", chi, 0.8607, 1e-4)
atteso("NbRd", chi * NplRd, 2101.7e3, 200)
atteso("delta", delta, 0.7346, 1e-4)

# Long-term effects (EN 1994-1-1 6.7.3.3 (4), (6.41); NTC 2018 §4.3.5.2.2):
# phi_t = 2, N = 1000 kN of which NG = 500 kN permanent: Ec,eff = Ecm/(1 +
# 0.5*2) = Ecm/2 in (6.40) and in (EI)eff,II (6.42); the second-order factor
# (6.43) at M = 50 kN m with beta = 0.66 + 0.44 r (table 6.4), r = 1, and at
# r = 0 (beta 0.66: k = 1) and r = -1 (beta not below 0.44: k = 1).
Nl, NGl, fit = 1000e3, 500e3, 2.0
Ece = Ecm / (1 + NGl / Nl * fit)
EIl = Ea * Ia + 0.6 * Ece * Ic
Ncrl = pi**2 * EIl / L0**2
laml = sqrt(NplRk / Ncrl)
chil = chi_of(laml, 0.21)
NcrIIl = pi**2 * 0.9 * (Ea * Ia + 0.5 * Ece * Ic) / L0**2
atteso("Ec,eff", Ece, 16418.28, 0.01)
atteso("EIeff lungo termine", EIl, 7.038e12, 1e9)
atteso("lambda lungo termine", laml, 0.7096, 1e-4)
atteso("chi lungo termine", chil, 0.8432, 1e-4)
atteso("NbRd lungo termine", chil * NplRd, 2058.8e3, 200)
atteso("k r = 1 lungo termine", max(1.0, 1.1 / (1 - Nl / NcrIIl)), 1.3747, 1e-4)
atteso("k r = 0", max(1.0, 0.66 / (1 - Nl / NcrIIl)), 1.0, 1e-9)

# Confinement on a 1 m column (lambda <= 0.5), e = 0 and e = 10 mm.
lam1 = sqrt(NplRk / (pi**2 * EI / 1000.0**2))
atteso("lambda 1 m", lam1, 0.1918, 1e-4)
for e in (0.0, 10.0):
    ha0 = min(1.0, 0.25 * (3 + 2 * lam1))          # (6.35)
    hc0 = max(0.0, 4.9 - 18.5 * lam1 + 17 * lam1**2)  # (6.36)
    ha = ha0 + (1 - ha0) * 10 * e / D                # (6.33)
    hc = hc0 * (1 - 10 * e / D)                      # (6.34)
    Nconf = ha * Aa * fy / ga + Ac * fck / gc * (1 + hc * t / D * fy / fck)  # (6.32)
    atteso("Npl,Rd confinato", Nconf, [2718.7e3, 2592.3e3], 200)

# ---------------------------------------------------------------- fibres
# Square cells of side H; a bar is a disc of cells of side H/8 (their areas
# scaled to the bar's). A cell crossed by the neutral axis counts with the
# fraction of its depth beyond the axis, so that the forces grow smoothly.
H = 0.5


# The cells' faces y + hh, y - hh and depths 2 hh of each set of fibres, made
# once: the searches of the neutral axis meet the same fibres hundreds of
# times (the same IEEE operations as computing them at each call).
_facce = {}


def facce(f):
    y, A, hh = f
    k = id(f)
    if k not in _facce:
        # Only the three sets of the section in hand are kept.
        if len(_facce) >= 3:
            del _facce[next(iter(_facce))]
        _facce[k] = (f, y + hh, y - hh, 2 * hh)
    return _facce[k][1:]


# A set of fibres taken a run at a time (the runs np.sum adds): an axis
# above every cell's top leaves a run wholly out of it (share 0), one below
# every cell's bottom by more than a cell's depth wholly in (share 1); a
# run wholly out or in sums to the same figures at any such axis, found once.
_tratti = {}
_costanti = {}


def tratti(f):
    """Each run's bounds, its cells' highest top face and the axis below
    which the run is wholly in."""
    k = id(f)
    if k not in _tratti:
        if len(_tratti) >= 3:
            del _tratti[next(iter(_tratti))]
        sopra, sotto, alto = facce(f)
        rr = []
        for i in range(0, len(f[0]), TRATTO_NUMPY):
            j = min(len(f[0]), i + TRATTO_NUMPY)
            rr.append((i, j, float(sopra[i:j].max()), float(sotto[i:j].min() - alto[i:j].max())))
        _tratti[k] = (f, rr)
    return _tratti[k][1]


def beyond_parte(f, i, j, c, giu=True, solo_w=False):
    """Fraction of each of the cells i..j-1 beyond the line y = c and the
    depth of its two parts' centres (the lower one only when giu; the
    fractions alone when solo_w)."""
    y, A, hh = f
    sopra, sotto, alto = facce(f)
    y, hh, sopra, sotto, alto = y[i:j], hh[i:j], sopra[i:j], sotto[i:j], alto[i:j]
    w = np.minimum(np.maximum((sopra - c) / alto, 0.0), 1.0)
    if solo_w:
        return w, None, None
    ysu = 0.5 * (np.maximum(c, sotto) + y + hh)
    ygiu = 0.5 * (sotto + np.minimum(c, sopra)) if giu else None
    return w, ysu, ygiu


def somme(f, c, termini, quante, nome, fuori_nulli):
    """np.sum of each of the arrays termini(f, i, j, c, quante) (the first
    `quante` of its terms) over all the fibres
    of f, as np.sum adds them: the runs one after the other, a run wholly out
    or in taken from its sums at an axis of the same state (kept under
    `nome`); wholly out skipped when fuori_nulli (its terms are zeros)."""
    tot = [0.0] * quante
    for r, (i, j, smax, soglia) in enumerate(tratti(f)):
        if c >= smax:
            if fuori_nulli:
                continue
            stato, cc = 0, smax
        elif c <= soglia:
            stato, cc = 1, soglia
        else:
            for q, t in enumerate(termini(f, i, j, c, quante)):
                tot[q] += float(np.sum(t))
            continue
        chiave = (nome, id(f), r, stato, quante)
        if chiave not in _costanti:
            _costanti[chiave] = (f, [float(np.sum(t)) for t in termini(f, i, j, cc, quante)])
        for q in range(quante):
            tot[q] += _costanti[chiave][1][q]
    return tot


def termini_acciaio(f, i, j, c, quante):
    A = f[1][i:j]
    w, ysu, ygiu = beyond_parte(f, i, j, c, solo_w=quante < 2)
    return (A * (2 * w - 1), A * (w * ysu - (1 - w) * ygiu)) if quante > 1 else (A * (2 * w - 1),)


def termini_cls(f, i, j, c, quante):
    A = f[1][i:j]
    w, ysu, _ = beyond_parte(f, i, j, c, False, solo_w=quante < 2)
    return (A * w, A * w * ysu) if quante > 1 else (A * w,)


class Sezione:
    """Fibres (y, area, half depth) of steel, bars and concrete; y across the bending axis."""

    def __init__(self, acc, cls, barre, fyd, fsd, fcd):
        self.acc, self.cls, self.barre = acc, cls, barre
        self.fyd, self.fsd, self.fcd = fyd, fsd, fcd

    def N_M(self, c, momento=True):
        """N and M at the axis c (M None when not asked for: the axis search
        needs N alone)."""
        N = M = 0.0
        q = 2 if momento else 1
        for f, fd in ((self.acc, self.fyd), (self.barre, self.fsd)):
            sN, sM = (somme(f, c, termini_acciaio, q, "acciaio", False) + [None])[:2]
            if momento:
                M += fd * sM
            N += fd * sN
        sN, sM = (somme(self.cls, c, termini_cls, q, "cls", True) + [None])[:2]
        if momento:
            M += self.fcd * sM
        N += self.fcd * sN
        return N, (M if momento else None)

    def poligono(self):
        ymax = max(np.max(self.acc[0]), np.max(self.cls[0])) + H / 2
        lo, hi = -ymax, ymax
        for _ in range(60):
            c = 0.5 * (lo + hi)
            if self.N_M(c, False)[0] > 0:
                lo = c
            else:
                hi = c
        hn = 0.5 * (lo + hi)
        NA = self.N_M(-1e9)[0]
        return {"A": (NA, 0.0), "B": (0.0, self.N_M(hn)[1]), "C": self.N_M(-hn), "D": self.N_M(0.0),
                "E": self.N_M(-(hn + ymax) / 2), "hn": hn}


def griglia(xmin, xmax, ymin, ymax, h=None):
    h = h or H
    # cells placed symmetrically about the centre of the box
    mx, my = int(np.ceil((xmax - xmin) / h)), int(np.ceil((ymax - ymin) / h))
    xs = (xmin + xmax) / 2 + (np.arange(mx) - (mx - 1) / 2) * h
    ys = (ymin + ymax) / 2 + (np.arange(my) - (my - 1) / 2) * h
    X, Y = np.meshgrid(xs, ys)
    return X.ravel(), Y.ravel()


def in_cerchio(X, Y, r):
    return X**2 + Y**2 <= r * r


def in_rett(X, Y, B, Hh, r=0.0):
    dx = np.maximum(np.abs(X) - (B / 2 - r), 0)
    dy = np.maximum(np.abs(Y) - (Hh / 2 - r), 0)
    return (np.abs(X) <= B / 2) & (np.abs(Y) <= Hh / 2) & (dx * dx + dy * dy <= r * r + 1e-12)


def in_profilo(X, Y, h, b, tw, tf):
    fl = (np.abs(X) <= b / 2) & (np.abs(Y) >= h / 2 - tf) & (np.abs(Y) <= h / 2)
    we = (np.abs(X) <= tw / 2) & (np.abs(Y) < h / 2 - tf)
    return fl | we


# Each geometry's cells and their shares of steel and concrete, sampled once:
# a geometry is taken about both axes and for the service stresses too.
_campioni = {}


def sezione(kind, g, asse_x, fyd, fsd, fcd):
    """Fibres of a kind; g the geometry. Bending about y: the depth is x."""
    chiave = (kind, id(g))
    if chiave not in _campioni:
        _campioni[chiave] = (g, campiona(kind, g))
    X, Y, fa, fc = _campioni[chiave][1]
    return fibre(kind, g, asse_x, fyd, fsd, fcd, X, Y, fa, fc)


def campiona(kind, g):
    """The cells of a kind and each cell's share of a material from 4 x 4
    samples inside it."""
    e = g["estensione"]
    X0, Y0 = griglia(-e, e, -e, e)
    fa = np.zeros(len(X0))
    fc = np.zeros(len(X0))
    for i in range(4):
        for j in range(4):
            X, Y = X0 + (i - 1.5) * H / 4, Y0 + (j - 1.5) * H / 4
            if kind == 1:
                acc = in_cerchio(X, Y, g["D"] / 2) & ~in_cerchio(X, Y, g["D"] / 2 - g["t"])
                cls = in_cerchio(X, Y, g["D"] / 2 - g["t"])
            elif kind == 2:
                B, Hh, t, Ro = g["B"], g["H"], g["t"], g["Ro"]
                acc = in_rett(X, Y, B, Hh, Ro) & ~in_rett(X, Y, B - 2 * t, Hh - 2 * t, max(0, Ro - t))
                cls = in_rett(X, Y, B - 2 * t, Hh - 2 * t, max(0, Ro - t))
            else:
                prof = in_profilo(X, Y, g["h"], g["b"], g["tw"], g["tf"])
                if kind == 3:
                    gross = in_rett(X, Y, g["Bc"], g["Hc"])
                elif kind == 4:
                    gross = in_rett(X, Y, g["b"], g["h"])
                elif kind == 5:
                    gross = in_cerchio(X, Y, g["Dc"] / 2)
                else:
                    tubo = in_cerchio(X, Y, g["D"] / 2) & ~in_cerchio(X, Y, g["D"] / 2 - g["t"])
                    gross = in_cerchio(X, Y, g["D"] / 2 - g["t"])
                acc = prof | tubo if kind == 6 else prof
                cls = gross & ~prof
            fa += acc / 16.0
            fc += cls / 16.0
    return X0, Y0, fa, fc


def fibre(kind, g, asse_x, fyd, fsd, fcd, X, Y, fa, fc):
    acc, cls = fa > 0, fc > 0
    dA = H * H
    yy = Y if asse_x else X
    # bars: discs of fine cells, their area scaled to pi d^2/4
    yb, Ab = [], []
    for bx, by, d in g["barre"]:
        h8 = H / 8
        u, v = griglia(-d / 2, d / 2, -d / 2, d / 2, h8)
        k = in_cerchio(u, v, d / 2)
        yl = (by + v[k]) if asse_x else (bx + u[k])
        yb.append(yl)
        Ab.append(np.full(len(yl), pi * d * d / 4 / np.count_nonzero(k)))
    yb = np.concatenate(yb) if yb else np.zeros(0)
    Ab = np.concatenate(Ab) if Ab else np.zeros(0)
    hb = np.full(len(yb), H / 16)
    nc, na = np.count_nonzero(cls), np.count_nonzero(acc)
    # the concrete net of the bars: their cells taken off
    cls_f = (np.concatenate([yy[cls], yb]), np.concatenate([dA * fc[cls], -Ab]),
             np.concatenate([np.full(nc, H / 2), hb]))
    return Sezione((yy[acc], dA * fa[acc], np.full(na, H / 2)), cls_f, (yb, Ab, hb), fyd, fsd, fcd)


def estremi(f):
    """Extreme fibres of a material (its cells' outer faces)."""
    y, A, hh = f
    k = A > 0
    return np.min(y[k] - hh[k]), np.max(y[k] + hh[k])


def tensioni(s, N, M, n, rs=1.0):
    """Elastic stresses (compression negative) of the homogenised section,
    concrete only where compressed: the neutral axis c of sigma = k (y - c)."""

    # The steel's and the bars' terms do not depend on the axis: summed once.
    A0 = S0 = I0 = 0.0
    for f, r in ((s.acc, 1.0), (s.barre, rs)):
        A0 += r * np.sum(f[1])
        S0 += r * np.sum(f[1] * f[0])
        I0 += r * np.sum(f[1] * f[0] ** 2)

    def termini_eff(f, i, j, c, quante):
        w, ysu, _ = beyond_parte(f, i, j, c, False)
        a = f[1][i:j] * w / n
        return a, a * ysu, a * ysu**2

    def sezione_eff(c, tutto=False):
        A, S, I = A0, S0, I0
        if tutto:
            w, ysu = np.ones_like(s.cls[0]), s.cls[0]
            a = s.cls[1] * w / n
            return A + np.sum(a), S + np.sum(a * ysu), I + np.sum(a * ysu**2)
        # each call's n its own: its runs' sums kept apart
        sa, say, say2 = somme(s.cls, c, termini_eff, 3, ("eff", n), True)
        return A + sa, S + say, I + say2

    A, S, I = sezione_eff(0, True)
    det = A * I - S * S
    k, q = (A * M - S * N) / det, (S * M - I * N) / det
    cmin, cmax = estremi(s.cls)
    if k * cmin - q >= 0:
        sig = lambda y: -(k * y - q)  # noqa: E731
        return dict(cls_sup=sig(cmax) / n, cls_inf=sig(cmin) / n, sig=sig, c=None)

    def g(c):
        A, S, I = sezione_eff(c)
        return M * (S - c * A) - N * (I - c * S)

    cs = np.linspace(cmin, cmax, 60)
    # The first change of sign along the section, each point computed once
    # and none past the change.
    gs = [g(cs[0])]
    for i in range(len(cs) - 1):
        gs.append(g(cs[i + 1]))
        if (gs[i] <= 0) != (gs[i + 1] <= 0):
            a, b = cs[i], cs[i + 1]
            ga_ = gs[i]
            for _ in range(45):
                m = 0.5 * (a + b)
                gm = g(m)
                if (gm <= 0) == (ga_ <= 0):
                    a, ga_ = m, gm
                else:
                    b = m
            c = 0.5 * (a + b)
            break
    A, S, I = sezione_eff(c)
    k = M / (I - c * S)
    # equilibrium of the stresses found
    assert abs(k * (S - c * A) - N) < 1e-6 * max(1.0, abs(N))
    sig = lambda y: -k * (y - c)  # noqa: E731
    return dict(cls_sup=sig(cmax) / n, cls_inf=0.0, sig=sig, c=c)


# CHS service stresses: n = Ea/Ecm, N = 1000 kN, M = 20 and 50 kN m.
n = Ea / Ecm
atteso("n", n, 6.3953, 1e-4)
fyd, fcd = fy / ga, fck / gc
chs = dict(D=D, t=t, barre=[], estensione=D / 2)
s1 = sezione(1, chs, True, fyd, 0, fcd)
# the inner face of the tube, on both sides, and the outer fibres of the tube
R = D / 2
for M in (20e6, 50e6):
    r = tensioni(s1, 1000e3, M, n)
    atteso("sigma cls sup", r["cls_sup"], [-22.52, -33.74], 0.05)
    atteso("sigma cls inf", r["cls_inf"], [-7.63, 0.0], 0.02)
    atteso("sigma acc sup", r["sig"](R), [-147.78, -225.17], 0.2)
    atteso("sigma acc inf", r["sig"](-R), [-45.06, 32.80], 0.2)
    if M == 50e6:
        atteso("asse neutro M=50", r["c"], -81.70, 0.1)
# the uncracked formula at 50 kN m would leave the inner face in tension
Ah = Aa + Ac / n
Ih = Ia + Ic / n
atteso("cls non fessurato M=50", (-1000e3 / Ah + 50e6 * Ri / Ih) / n, 3.54, 0.01)

# CHS polygon
p = s1.poligono()
atteso("CHS E N", p["E"][0], 1336.98e3, 6600)
for k_ in ("E", "C", "D"):
    if k_ != "E":
        atteso("CHS N", p[k_][0], [647.9e3, 324.0e3], 1600)
    atteso("CHS M", p[k_][1], [100.66e6, 131.03e6, 134.55e6], 0.5e6)
atteso("CHS B M", p["B"][1], 131.03e6, 0.5e6)

# Ultimate check of one action: N = 1000 kN, M = 50 kN m.
Mpl = p["B"][1]
NcrII = pi**2 * 0.9 * (Ea * Ia + 0.5 * Ecm * Ic) / L0**2      # (6.42)
kampl = max(1.0, 1.1 / (1 - 1000e3 / NcrII))                   # (6.43), beta (table 6.4), r = 1
MEd = kampl * 50e6
pts = [(0.0, 1.0), (p["D"][0] / NplRd, p["D"][1] / Mpl), (p["C"][0] / NplRd, p["C"][1] / Mpl),
       (p["E"][0] / NplRd, p["E"][1] / Mpl), (1.0, 0.0)]


def mu_at(x):
    for (x0, m0), (x1, m1) in zip(pts, pts[1:]):
        if x <= x1:
            return m0 + (x - x0) * (m1 - m0) / (x1 - x0)
    return 0.0


chid = 1000e3 / NplRd
mu = min(1.0, mu_at(chid) - mu_at(chi) * chid / chi)
MRd = 0.9 * mu * Mpl
atteso("k II", kampl, 1.3444, 1e-4)
atteso("MEd", MEd, 67.22e6, 0.01e6)
atteso("MRd", MRd, 90.69e6, 0.45e6)

# ---------------------------------------------------------------- polygons of the kinds
CASI = {
    # HE 200 B (plates) in 400 x 400 C25/30 with 4 bars of 16 mm, S275, B450C
    3: (dict(h=200.0, b=200.0, tw=9.0, tf=15.0, Bc=400.0, Hc=400.0,
             barre=[(sx * 160.0, sy * 160.0, 16.0) for sx in (-1, 1) for sy in (-1, 1)], estensione=200.0),
        275.0, 450.0, 25.0),
    # RHS 250 x 150 x 8, outer corner radius 20, S355, C30/37, no bars
    2: (dict(B=250.0, H=150.0, t=8.0, Ro=20.0, barre=[], estensione=125.0), 355.0, 450.0, 30.0),
    # HE 300 B partially encased, 4 bars of 20 mm between the flanges, S355, C25/30
    4: (dict(h=300.0, b=300.0, tw=11.0, tf=19.0,
             barre=[(sx * 110.0, sy * 91.0, 20.0) for sx in (-1, 1) for sy in (-1, 1)], estensione=150.0),
        355.0, 450.0, 25.0),
    # HE 200 B in a circle of 400 mm, 6 bars of 16 mm on a radius of 160 mm, S275, C25/30
    5: (dict(h=200.0, b=200.0, tw=9.0, tf=15.0, Dc=400.0,
             barre=[(160.0 * np.cos(pi / 2 + 2 * pi * i / 6), 160.0 * np.sin(pi / 2 + 2 * pi * i / 6), 16.0)
                    for i in range(6)], estensione=200.0),
        275.0, 450.0, 25.0),
    # CHS 406.4 x 10 filled C30/37 with an HE 200 B inside, S355, no bars
    6: (dict(D=406.4, t=10.0, h=200.0, b=200.0, tw=9.0, tf=15.0, barre=[], estensione=203.2), 355.0, 450.0, 30.0),
}

# Kinds 3, 2, 4, 5, 6, each about x and then about y; the tolerances 0.5 %
# of the least value of each list.
for kind, (g, fy_, fsk_, fck_) in CASI.items():
    alfa_c = 1.0 if kind in (1, 2, 6) else 0.85
    for asse_x in (True, False):
        s = sezione(kind, g, asse_x, fy_ / 1.05, fsk_ / 1.15, alfa_c * fck_ / 1.5)
        p = s.poligono()
        print(kind, "x" if asse_x else "y", " ".join("%.4e" % v for v in (
            p["A"][0], p["E"][0], p["C"][0], p["D"][0], p["E"][1], p["B"][1], p["D"][1])))
        atteso("NA", p["A"][0], [4.4354e6, 4.4354e6, 2.6275e6, 2.6275e6, 6.3753e6, 6.3753e6, 4.1007e6, 4.1007e6,
                                 8.9509e6, 8.9509e6], 13000)
        atteso("NE", p["E"][0], [3.8059e6, 3.6523e6, 1.0497e6, 1.3122e6, 2.0906e6, 3.7252e6, 3.7705e6, 3.4765e6,
                                 6.2159e6, 5.9211e6], 5000)
        atteso("NC", p["C"][0], [2.1486e6, 2.1486e6, 6.2464e5, 6.2464e5, 1.0549e6, 1.0549e6, 1.6565e6, 1.6565e6,
                                 2.1947e6, 2.1947e6], 3000)
        atteso("ND", p["D"][0], [1.0743e6, 1.0743e6, 3.1232e5, 3.1232e5, 5.2743e5, 5.2743e5, 8.2824e5, 8.2824e5,
                                 1.0973e6, 1.0973e6], 1500)
        atteso("ME", p["E"][1], [1.0448e8, 1.2443e8, 1.0768e8, 1.4418e8, 5.9004e8, 2.9834e8, 5.3379e7, 8.8496e7,
                                 4.6425e8, 4.9825e8], 2.6e5)
        atteso("MB", p["B"][1], [2.6630e8, 2.2804e8, 1.2207e8, 1.7759e8, 6.7236e8, 3.8588e8, 2.4956e8, 1.9290e8,
                                 8.0880e8, 7.2162e8], 6e5)
        atteso("MD", p["D"][1], [3.2077e8, 2.4010e8, 1.2522e8, 1.8121e8, 6.8442e8, 3.8656e8, 2.8299e8, 1.9622e8,
                                 8.3095e8, 7.2708e8], 6e5)

# ---------------------------------------------------------------- service stresses of the kinds
# N = 800 kN with a moment about x that cracks each section, n = Ea/Ecm.
# N = 800 kN with a moment about x that cracks each section (kinds 3, 2, 4,
# 5, 6: 250, 90, 400, 150, 450 kN m), n = Ea/Ecm; tolerances 0.3 %.
for kind, M in ((3, 250e6), (2, 90e6), (4, 400e6), (5, 150e6), (6, 450e6)):
    g, fy_, fsk_, fck_ = CASI[kind]
    s = sezione(kind, g, True, 1, 1, 1)
    r = tensioni(s, 800e3, M, Ea / Ecm_of(fck_))
    ymina, ymaxa = estremi(s.acc)
    print("servizio", kind, r["cls_sup"], r["sig"](ymaxa), r["sig"](ymina), "c", r["c"])
    atteso("servizio cls sup", r["cls_sup"], [-32.53, -44.09, -29.38, -28.27, -35.56], 0.08)
    atteso("servizio acc sup", r["sig"](ymaxa), [-91.85, -308.4, -222.5, -97.83, -239.2], 0.27)
    atteso("servizio acc inf", r["sig"](ymina), [158.6, 186.3, 194.8, 83.69, 241.4], 0.25)
    if kind == 6:
        # the profile's flanges, y = +-h/2
        atteso("servizio tipo 6 profilo", r["sig"](100.0), -117.2, 0.35)
        atteso("servizio tipo 6 profilo", r["sig"](-100.0), 119.4, 0.36)

# Kind 6 about y, My = 200 kN m with the same N: the depth is x.
g, fy_, fsk_, fck_ = CASI[6]
s = sezione(6, g, False, 1, 1, 1)
r = tensioni(s, 800e3, 200e6, Ea / Ecm_of(fck_))
ymina, ymaxa = estremi(s.acc)
atteso("tipo 6 y cls", r["cls_sup"], -18.62, 0.06)
atteso("tipo 6 y acc sup", r["sig"](ymaxa), -124.5, 0.37)
atteso("tipo 6 y acc inf", r["sig"](ymina), 96.87, 0.29)
atteso("tipo 6 y profilo", r["sig"](100.0), -68.31, 0.2)
atteso("tipo 6 y Xn", ymaxa - r["c"], 228.6, 0.5)

# Kinds 3, 2, 4 about y with N = 800 kN (the round kind 5 is the same about
# both axes): My = 200, 120, 250 kN m crack each section; the depth is x.
for kind, M in ((3, 200e6), (2, 120e6), (4, 250e6)):
    g, fy_, fsk_, fck_ = CASI[kind]
    s = sezione(kind, g, False, 1, 1, 1)
    r = tensioni(s, 800e3, M, Ea / Ecm_of(fck_))
    ymina, ymaxa = estremi(s.acc)
    assert r["c"] is not None
    atteso("servizio y cls sup", r["cls_sup"], [-31.19, -43.65, -39.30], 0.01)
    atteso("servizio y acc sup", r["sig"](ymaxa), [-88.42, -294.0, -262.2], 0.1)
    atteso("servizio y acc inf", r["sig"](ymina), [150.9, 171.1, 257.1], 0.1)

# The whole section at work (no concrete in tension): N = 2000 kN with a
# small moment about x (kinds 3, 2, 4, 5, 6: 20, 5, 20, 10, 20 kN m), both
# concrete fibres compressed.
for kind, M in ((3, 20e6), (2, 5e6), (4, 20e6), (5, 10e6), (6, 20e6)):
    g, fy_, fsk_, fck_ = CASI[kind]
    s = sezione(kind, g, True, 1, 1, 1)
    r = tensioni(s, 2000e3, M, Ea / Ecm_of(fck_))
    ymina, ymaxa = estremi(s.acc)
    assert r["c"] is None and r["cls_inf"] < 0
    atteso("intera cls sup", r["cls_sup"], [-11.21, -30.71, -12.47, -12.62, -9.727], 0.01)
    atteso("intera cls inf", r["cls_inf"], [-8.089, -27.16, -9.984, -10.21, -7.113], 0.01)
    atteso("intera acc sup", r["sig"](ymaxa), [-69.58, -197.8, -84.41, -80.18, -62.64], 0.1)
    atteso("intera acc inf", r["sig"](ymina), [-59.17, -172.3, -65.40, -72.13, -45.06], 0.1)

# ---------------------------------------------------------------- filled tube columns
# Default wall: EN 1998-1 table 7.3, eps = sqrt(235/fy), fy = 355.
eps = sqrt(235 / 355.0)
# CHS 219.1, q = 3 (below 4): d/t <= 85 eps^2, walls from 2 mm by 1 mm
s_ = 2
while 219.1 / s_ > 85 * eps**2:
    s_ += 1
atteso("spessore C", s_, 4, 0)
# RHS 300 x 200, q = 4: h/t <= 24 eps, from 4 mm by 2 mm
s_ = 4
while 300 / s_ > 24 * eps:
    s_ += 2
atteso("spessore R", s_, 16, 0)
# the same, design kind 1 (q up to 2): h/t <= 52 eps, from 2 by 1
s_ = 2
while 300 / s_ > 52 * eps:
    s_ += 1
atteso("spessore R tipo 1", s_, 8, 0)
# Torsion constant: core polar moment + Bredt's 4 Am^2 s / Um.
Dt, st = 219.1, 8.0
rm = (Dt - st) / 2
Jt = pi * (Dt / 2 - st) ** 4 / 2 + 4 * (pi * rm**2) ** 2 * st / (2 * pi * rm)
atteso("Jt C", Jt, 2.26155e8, 5e3)
a_, b_, st = 300.0, 200.0, 10.0
Am, Um = (a_ - st) * (b_ - st), 2 * ((a_ - st) + (b_ - st))
Jt = (b_ - 2 * st) ** 3 * (a_ - 2 * st) / 2 + 4 * Am**2 * st / Um
atteso("Jt R", Jt, 9.42980e8, 2e4)
# Weight per cm of the CHS in cm and daN/cm3 (7850 and 2500 daN/m3).
Dc_, sc_ = 21.91, 0.8
Acc = pi * (Dc_ - 2 * sc_) ** 2 / 4
Aac = pi * Dc_**2 / 4 - Acc
atteso("peso", 7850e-6 * Aac + 2500e-6 * Acc, 1.22642, 1e-5)
# Equivalent modulus (Ea Ia + 0.8 Ec Ic)/(Ia + Ic), daN/cm2, Ec = 330000.
Ia_ = pi / 64 * (21.91**4 - (21.91 - 1.6) ** 4)
Ic_ = pi * (10.955 - 0.8) ** 4 / 4
atteso("E equivalente C", (2.1e6 * Ia_ + 0.8 * 330000 * Ic_) / (Ia_ + Ic_), 744364.8, 1.0)
