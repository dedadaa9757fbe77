#!/usr/bin/env python3
"""Resistance domains of a column section, as built and strengthened, by a
fine fibre integration.

Reference for test_domini_rottura.cpp. Section 30 x 50 cm centred on its
box (x in [-15, 15], y in [-25, 25]); bars 3 phi 20 at y = -21 (x = -11, 0,
11) and 2 phi 16 at y = +21 (x = -11, 11).

Materials: C25/30 and B450C, fcd = 0.85 fck / 1.5 = 141.667 daN/cm2, fyd =
4500 / 1.15, Es = 2e6, eps_ud = 67.5 permille, bars elastic-perfectly
plastic (EN 1992-1-1 3.2.7); concrete by the parabola-rectangle (3.1.7,
n = 2, eps_c2 = 2, eps_cu = 3.5 permille). Ultimate strain planes of NTC
2018 4.1.2.3.4.1 / EN 1992-1-1 6.1 (3): pivot A the lowest bar at -eps_ud,
B the compressed edge at eps_cu (neutral axis from x23 to h), C eps_c2 at
h (eps_cu - eps_c2) / eps_cu from the compressed edge. The gross concrete
is integrated (the bars' holes are not taken away); moments about the
concrete centroid, M = -sum(sigma y dA), compression positive: a positive M
compresses the fibres of negative y.

Cases:
1. plain section about X: axial limits and MRd at N = -30000, 0, 50000,
   150000 daN for both moment signs;
2. the same about Y (the section turned a quarter turn, x' = y, y' = -x):
   MRd at N = 50000;
3. confined concrete (straps, Circolare 2019 C8.7.4.2.2): fcc = 1.3 fcd,
   eps_ccu = 8 permille, the confined branch rising with slope
   (fcc - fcd) / eps_ccu from the top of the parabola at eps_c2 to fcc at
   eps_ccu: MRd at N = 0 and 100000;
4. a jacket on three sides (U: 10 cm under the section, 10 cm on each side
   up to the top), its concrete fcc = 0.85 x 30 / 1.5 = 170 daN/cm2 for the
   whole section (parabola-rectangle), jacket bars 4 phi 16 at y = -31 (x =
   -21, -7, 7, 21) and 2 phi 16 at y = 21 (x = -21, 21), resisting moments
   times 0.9 (Circolare 2019 C8.7.4.2.1, the jacketed member as monolithic):
   axial limits and MRd at N = 0 and 100000;
5. first yield of the plain section (the design of non-dissipative members,
   NTC 2018 7.2.2 / 4.1.2.3.4.1: no bar beyond fyd / Es, no concrete beyond
   eps_c2): MRd at N = 0 and 80000;
6. Mx-My domain of the confined section at N = 80000: the points whose
   neutral axis is turned by 45 and by 90 degrees (compressed side towards
   +v, v = -x sin a + y cos a), and the biaxial ratio of Mx = 2e6, My =
   1e6 daN cm (the plane whose moment points along the demand).
Fibres: squares of 0.2 cm.
"""
import math
import os as _os
import sys as _sys

import numpy as np

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

TEST_CPP = ("tests/checks/test_domini_rottura.cpp",)

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
passo = 0.2


def rettangolo(x0, x1, y0, y1):
    xs = np.arange(x0 + passo / 2, x1 - 1e-9, passo)
    ys = np.arange(y0 + passo / 2, y1 - 1e-9, passo)
    X, Y = np.meshgrid(xs, ys)
    return X.ravel(), Y.ravel()


def area_barra(d):
    return math.pi * (d / 20.0) ** 2


class Sezione:
    def __init__(self, rettangoli, barre):
        xs, ys = zip(*(rettangolo(*r) for r in rettangoli))
        self.xc = np.concatenate(xs)
        self.yc = np.concatenate(ys)
        self.dA = passo * passo
        xG, yG = self.xc.mean(), self.yc.mean()
        self.xc -= xG
        self.yc -= yG
        self.xb = np.array([b[0] for b in barre]) - xG
        self.yb = np.array([b[1] for b in barre]) - yG
        self.Ab = np.array([area_barra(b[2]) for b in barre])
        # the outline's extremes, from the rectangles' corners
        self.vert = np.array([(x, y) for r in rettangoli for x in r[:2] for y in r[2:]], dtype=float)
        self.vert[:, 0] -= xG
        self.vert[:, 1] -= yG

    def quarto_giro(self):
        s = Sezione.__new__(Sezione)
        s.dA = self.dA
        s.xc, s.yc = self.yc.copy(), -self.xc
        s.xb, s.yb = self.yb.copy(), -self.xb
        s.Ab = self.Ab
        s.vert = np.column_stack([self.vert[:, 1], -self.vert[:, 0]])
        return s


def legge_pr(f, ecu_):
    def sigma(e):
        s = np.where(e < ec2, f * (1 - (1 - e / ec2) ** 2), f)
        return np.where(e > 0, s, 0.0)
    return sigma, ecu_


def legge_confinata(fcc, eccu, pendenza):
    cima = fcc - pendenza * (eccu - ec2)

    def sigma(e):
        s = np.where(e < ec2, cima * (1 - (1 - e / ec2) ** 2), cima + pendenza * (e - ec2))
        return np.where(e > 0, s, 0.0)
    return sigma, eccu


def sigma_acc(e):
    return np.clip(Es * e, -fyd, fyd)


_direzione = {}


def direzione(S, teta):
    """The cells' depths vtop - v across teta, the bars' v, the outline's
    extremes and each run's least cell depth (the runs np.sum adds): made
    once for the plane search, which asks for 49 planes of one direction."""
    chiave = (id(S), teta)
    if chiave not in _direzione:
        _direzione.clear()
        v = -S.xc * math.sin(teta) + S.yc * math.cos(teta)
        vb = -S.xb * math.sin(teta) + S.yb * math.cos(teta)
        vv = -S.vert[:, 0] * math.sin(teta) + S.vert[:, 1] * math.cos(teta)
        vtop, vbot = vv.max(), vv.min()
        prof = vtop - v
        minimi = [prof[i:i + TRATTO_NUMPY].min() for i in range(0, prof.size, TRATTO_NUMPY)]
        _direzione[chiave] = (S, prof, vb, vtop, vbot, minimi)
    return _direzione[chiave][1:]


def risultanti(S, legge, teta, t, snervamento=False, momenti=True):
    """N, Mx, My of the plane t across teta (the moments None when not asked
    for: the plane search needs N alone)."""
    sigma, ecu_ = legge
    prof, vb, vtop, vbot, minimi = direzione(S, teta)
    h = vtop - vbot
    d = vtop - vb.min()
    if snervamento:
        eyd = fyd / Es
        if t <= 1:
            eT = -eyd + t * (ec2 + eyd)
            k = (eT + eyd) / d
        else:
            eB = -eyd + min(t - 1, 1) * (ec2 + eyd)
            eT = ec2
            k = (ec2 - eB) / d
    else:
        x23 = d * ecu_ / (eud + ecu_)
        xC = h * (ecu_ - ec2) / ecu_
        if t <= 1:
            eT = -eud + t * (ecu_ + eud)
            k = (eT + eud) / d
        elif t <= 2:
            x = x23 + (t - 1) * (h - x23)
            eT = ecu_
            k = ecu_ / x
        else:
            eT = ecu_ - min(t - 2, 1) * (ecu_ - ec2)
            k = (eT - ec2) / xC
    es = eT - k * (vtop - vb)
    ss = sigma_acc(es) * S.Ab
    if not momenti:
        # The concrete a run at a time, as np.sum adds it: a run wholly
        # stretched carries nothing (either law).
        def tratto(i, j):
            if eT - k * minimi[i // TRATTO_NUMPY] <= 0:
                return None
            return (sigma(eT - k * prof[i:j]) * S.dA,)

        return somme_a_tratti(prof.size, tratto, 1)[0] + ss.sum(), None, None
    ec = eT - k * prof
    sc = sigma(ec) * S.dA
    N = sc.sum() + ss.sum()
    Mx = -(sc * S.yc).sum() - (ss * S.yb).sum()
    My = -(sc * S.xc).sum() - (ss * S.xb).sum()
    return N, Mx, My


def piano(S, legge, teta, NEd, snervamento=False):
    a, b = 0.0, (2.0 if snervamento else 3.0)
    for _ in range(48):
        m = 0.5 * (a + b)
        if risultanti(S, legge, teta, m, snervamento, False)[0] < NEd:
            a = m
        else:
            b = m
    return risultanti(S, legge, teta, 0.5 * (a + b), snervamento)


def limiti(S, legge, snervamento=False):
    return (risultanti(S, legge, 0.0, 0.0, snervamento)[0],
            risultanti(S, legge, 0.0, 2.0 if snervamento else 3.0, snervamento)[0])


def momenti(S, legge, N, fattore=1.0, snervamento=False):
    """MRd for the positive and for the negative moment at N."""
    pos = piano(S, legge, math.pi, N, snervamento)[1] * fattore
    neg = piano(S, legge, 0.0, N, snervamento)[1] * fattore
    return pos, neg


def verifica_deviata(S, legge, NEd, MxEd, MyEd):
    bersaglio = math.atan2(MyEd, MxEd)

    def scarto(teta):
        _, mx, my = piano(S, legge, teta, NEd)
        return math.remainder(math.atan2(my, mx) - bersaglio, 2 * math.pi)

    passi = np.linspace(0, 2 * math.pi, 73)
    prec = scarto(passi[0])
    for a, b in zip(passi[:-1], passi[1:]):
        cur = scarto(b)
        if abs(prec) < math.pi / 2 and abs(cur) < math.pi / 2 and prec * cur <= 0:
            fa = prec
            for _ in range(40):
                m = 0.5 * (a + b)
                fm = scarto(m)
                if fm * fa > 0:
                    a, fa = m, fm
                else:
                    b = m
            _, mx, my = piano(S, legge, 0.5 * (a + b), NEd)
            return (mx * MxEd + my * MyEd) / (MxEd ** 2 + MyEd ** 2)
        prec = cur
    raise RuntimeError("nessun piano")


BARRE = [(-11, -21, 20), (0, -21, 20), (11, -21, 20), (-11, 21, 16), (11, 21, 16)]
ESISTENTE = [(-15, 15, -25, 25)]
PR = legge_pr(fcd, ecu)

if __name__ == "__main__":
    S = Sezione(ESISTENTE, BARRE)
    nmin, nmax = limiti(S, PR)
    print(f"1 limits {nmin:.1f} {nmax:.1f}")
    atteso("NMin", nmin, -52614.8, 1.0)
    atteso("NMax", nmax, 265114.8, 1.0)
    for N in (-30000.0, 0.0, 50000.0, 150000.0):
        p, n = momenti(S, PR, N)
        print(f"1 N {N:.0f}: MRd+ {p:.1f} MRd- {n:.1f}")
        atteso("MRd+ X", p, [58865.3, 693245.7, 1722025.8, 2204875.4], 0.1)
        atteso("MRd- X", n, [-949229.5, -1574315.9, -2271560.2, -1603586.9], 0.1)

    # Near the tensile limit both moments lie on the side of the bars'
    # eccentricity.
    p, n = momenti(S, PR, -52000.0)
    print(f"1 N -52000: MRd+ {p:.1f} MRd- {n:.1f}")
    atteso("MRd- N -52000", n, -459298.2, 0.1)

    R = S.quarto_giro()
    p, n = momenti(R, PR, 50000.0)
    print(f"2 Y N 50000: MRd+ {p:.1f} MRd- {n:.1f}")
    atteso("MRd Y", p, 1080449.4, 0.1)

    fcc = 1.3 * fcd
    conf = legge_confinata(fcc, 0.008, (fcc - fcd) / 0.008)
    for N in (0.0, 100000.0):
        p, n = momenti(S, conf, N)
        print(f"3 conf N {N:.0f}: MRd+ {p:.1f} MRd- {n:.1f}")
        atteso("MRd+ conf", p, [699644.8, 2469535.5], 0.1)
        atteso("MRd- conf", n, [-1589263.1, -2701466.6], 0.1)

    camicia = [(-15, 15, -25, 25), (-25, 25, -35, -25), (-25, -15, -25, 25), (15, 25, -25, 25)]
    barre_c = BARRE + [(-21, -31, 16), (-7, -31, 16), (7, -31, 16), (21, -31, 16), (-21, 21, 16), (21, 21, 16)]
    C = Sezione(camicia, barre_c)
    leggeC = legge_pr(170.0, ecu)
    nmin, nmax = limiti(C, leggeC)
    print(f"4 jacket limits {nmin:.1f} {nmax:.1f}")
    atteso("NMin camicia", nmin, -99820.7, 0.1)
    atteso("NMax camicia", nmax, 609820.7, 0.1)
    for N in (0.0, 100000.0):
        p, n = momenti(C, leggeC, N, 0.9)
        print(f"4 jacket N {N:.0f}: MRd+ {p:.1f} MRd- {n:.1f}")
        atteso("MRd+ camicia", p, [1855415.4, 3626102.3], 0.1)
        atteso("MRd- camicia", n, [-2917546.9, -4680271.3], 0.1)

    for N in (0.0, 80000.0):
        p, n = momenti(S, PR, N, 1.0, True)
        print(f"5 yield N {N:.0f}: MRd+ {p:.1f} MRd- {n:.1f}")
        atteso("MRd+ snervamento", p, [667597.9, 2039248.7], 0.1)
        atteso("MRd- snervamento", n, [-1496796.7, -1876014.6], 0.1)

    for teta in (math.pi / 4, math.pi / 2):
        _, mx, my = piano(S, conf, teta, 80000.0)
        print(f"6 teta {math.degrees(teta):.0f}: Mx {mx:.1f} My {my:.1f}")
        atteso("Mx deviata", mx, [-2393608.9, -249915.7], 0.1)
        atteso("My deviata", my, [379812.2, 1327567.4], 0.1)
    r = verifica_deviata(S, conf, 80000.0, 2.0e6, 1.0e6)
    print(f"6 ratio {r:.5f}")
    atteso("rapporto deviata", r, 0.77688, 1e-5)
