#!/usr/bin/python3
"""Reference figures of the check sections of a beam span with given bars
(test_sezioni_barre_campata.cpp). Plain Python with numpy.

Beam of two equal spans L = 500 cm, 30 x 50 cm, bar axes 4 cm from the faces
(d = 46 cm), C25/30, B450C, supports 30 cm wide. The first span is checked,
from the end support (x = 0) to the middle support (x = 500). Uniform load
q = 50 daN/cm, three patterns (the elastic two-span beam, EI constant):
  1 both spans loaded:  M(x) = 3qL/8 x - q x^2/2, M(L) = -qL^2/8
  2 this span only:     M(x) = 7qL/16 x - q x^2/2, M(L) = -qL^2/16
  3 the other span only: M(x) = -qL^2/16 x/L
(M positive with the bottom in tension). The envelope is known at nine
check sections every 62.5 cm; between them each combination's values are
taken linearly.

Bars: bottom 4 D16 over the whole span, top 2 D16 over the whole span (both
anchored in the supports), top 3 D16 over the middle support curtailed at
x = 400 cm, 100 cm from it.

Rules:
- design anchorage length (NTC 2018 §4.1.2.1.1.4): lbd = (phi/4) fyd/fbd,
  fbd = 2.25 eta fctk / gamma_c, fctk = 0.7 * 0.30 fck^(2/3), gamma_c 1.5;
  the bond of the bar's place in the pour (EN 1992-1-1 8.4.2 (2), Fig. 8.2:
  a member up to 250 mm deep all good; up to 600 mm the bars within 250 mm
  of the bottom; deeper, the bars at least 300 mm below the top), the bar
  axes 4 cm from the faces; poor bond fbd / 1.5 (NTC), eta1 = 0.7 (EN);
- a bar develops its force linearly over lbd from a curtailed end (EN
  1992-1-1 9.2.1.3 (3), figure 9.2);
- shift of the moment diagram (NTC 2018 §4.1.2.3.5.2, EN 1992-1-1 9.2.1.3
  (2)): a1 = 0.9 d (cot theta - cot alpha)/2, vertical stirrups, cot theta
  2.5: a1 = 51.75 cm; at a section x each combination takes its largest
  sagging and hogging moment over [x - a1, x + a1];
- check sections: support axes 0 and 500, faces 15 and 485, the curtailed
  end 400 and the end of its anchorage 400 + lbd, midspan 250, the nine
  envelope sections and the points a1 each side of them (inside the span;
  two within 0.5 cm are one);
- bending (NTC 2018 §4.1.2.3.4.1): parabola-rectangle concrete fcd = 0.85
  fck / 1.5, eps_c2 2, eps_cu 3.5 per mille, steel elastic-perfectly plastic
  to eps_ud 67.5 per mille; N = 0; ratio MRd / |MEd|.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_sezioni_barre_campata.cpp", "tests/drawings/editor/test_editor_barre_date.cpp")

import math

import numpy as np

fck, fyk = 250.0, 4500.0  # daN/cm2
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es = 2.0e6
ec2, ecu, eud = 0.002, 0.0035, 0.0675
B, H, c = 30.0, 50.0, 4.0
d = H - c
L = 500.0
q = 50.0


def area(n, phi):
    return n * math.pi * phi * phi / 400.0


# Anchorage.
fctk = 0.7 * 0.30 * (fck / 10) ** (2 / 3)  # MPa
fbd_buona = 2.25 * fctk / 1.5
fbd_ntc = fbd_buona / 1.5
fbd_ec = 2.25 * 0.7 * fctk / 1.5
lbd_sup = 1.6 / 4 * (fyd / 10) / fbd_ntc
lbd_inf = 1.6 / 4 * (fyd / 10) / fbd_buona
lbd_ec = 1.6 / 4 * (fyd / 10) / fbd_ec
print(f"fctk = {fctk:.5f} MPa, lbd D16 top {lbd_sup:.3f}, bottom {lbd_inf:.3f}, top EC {lbd_ec:.3f} cm")
atteso("lbd D16 superiore NTC", lbd_sup, 87.176, 5e-3)
atteso("lbd D16 inferiore", lbd_inf, 58.117, 5e-3)
atteso("lbd D16 superiore EC", lbd_ec, 83.024, 5e-3)


def buona(h_mm, prof_mm):
    """EN 1992-1-1 Fig. 8.2 for a bar prof_mm below the top of a member h_mm deep."""
    if h_mm <= 250:
        return True
    if h_mm <= 600:
        return h_mm - prof_mm <= 250
    return prof_mm >= 300


# The same bars in beams of other depths: (H cm, top bar?, code) -> lbd cm.
for Hb, sup, ec in ((24, True, False), (28, True, False), (29, True, False), (29.5, True, False),
                    (50, False, False), (70, True, True), (70, False, True), (70, True, False)):
    prof = c if sup else Hb - c
    g = buona(10 * Hb, 10 * prof)
    fbd = fbd_buona if g else (fbd_ec if ec else fbd_ntc)
    l = 1.6 / 4 * (fyd / 10) / fbd
    print(f"H {Hb} {'top' if sup else 'bottom'} {'EC' if ec else 'NTC'}: {'good' if g else 'poor'} bond, "
          f"lbd {l:.3f} cm")
    atteso("lbd by the bar's place", l, [58.117, 58.117, 58.117, 87.176, 58.117, 83.024, 58.117, 87.176], 5e-3)

a1 = 0.9 * d * 2.5 / 2
atteso("a1", a1, 51.75, 1e-9)

# The envelope at the nine sections.
stazioni = [62.5 * i for i in range(9)]


def momenti(x):
    return [3 * q * L / 8 * x - q * x * x / 2, 7 * q * L / 16 * x - q * x * x / 2, -q * L * L / 16 * x / L]


M_staz = [momenti(x) for x in stazioni]


def interpola(x, j):
    x = min(max(x, stazioni[0]), stazioni[-1])
    for k in range(len(stazioni) - 1):
        if x <= stazioni[k + 1] or k == len(stazioni) - 2:
            t = (x - stazioni[k]) / (stazioni[k + 1] - stazioni[k])
            return M_staz[k][j] + (M_staz[k + 1][j] - M_staz[k][j]) * t


def traslati(x):
    x0, x1 = max(x - a1, 0.0), min(x + a1, L)
    punti = [x0, x1] + [s for s in stazioni if x0 < s < x1]
    out = []
    for j in range(3):
        v = [interpola(p, j) for p in punti]
        for m in (max(0.0, max(v)), min(0.0, min(v))):
            if m != 0:
                out.append((j, m))
    return out


# Bars: (top, n, phi, start, end, start anchored, end anchored).
barre = [(False, 4, 16, 0.0, L, True, True), (True, 2, 16, 0.0, L, True, True), (True, 3, 16, 400.0, L, False, True)]
fine_anc = 400.0 + lbd_sup


def sviluppata(x):
    a_inf = a_sup = 0.0
    for sup, n, phi, x0, x1, a0, a1_ in barre:
        if not (x0 - 1e-4 <= x <= x1 + 1e-4):
            continue
        lbd = lbd_sup if sup else lbd_inf
        s = 1.0
        if not a0:
            s = min(s, (x - x0) / lbd)
        if not a1_:
            s = min(s, (x1 - x) / lbd)
        s = min(max(s, 0.0), 1.0)
        if sup:
            a_sup += s * area(n, phi)
        else:
            a_inf += s * area(n, phi)
    return a_inf, a_sup


# Bending resistance: strain plane search on N = 0, concrete in 4000 Simpson strips.
NS = 4000
_I = np.arange(NS + 1, dtype=float)
_W = np.where((_I == 0) | (_I == NS), 1.0, np.where(_I % 2 == 1, 4.0, 2.0))
_Z = _I * (H / NS)


def sigc(e):
    r = e / ec2
    return np.where(e <= 0, 0.0, np.where(e < ec2, fcd * (2 * r - r * r), fcd))


def sigs(e):
    return max(-fyd, min(fyd, Es * e))


def forze(k, As_t, As_c):
    """Strain plane by its depth of neutral axis k (cm from the compressed
    edge): the tension bars at d reach eps_ud or the edge eps_cu, whichever
    first. N (compression positive) and M about mid-depth."""
    et = min(ecu, eud * k / (d - k)) if k < d else ecu
    eps = lambda z: et * (k - z) / k
    f = _W * sigc(eps(_Z)) * B * (H / NS) / 3
    N = float(np.sum(f))
    M = float(np.sum(f * (H / 2 - _Z)))
    for z, A in ((d, As_t), (c, As_c)):
        s = sigs(eps(z)) * A
        N += s
        M += s * (H / 2 - z)
    return N, M


def MRd(As_t, As_c):
    lo, hi = 1e-3, H
    for _ in range(80):
        k = 0.5 * (lo + hi)
        if forze(k, As_t, As_c)[0] < 0:
            lo = k
        else:
            hi = k
    return forze(0.5 * (lo + hi), As_t, As_c)[1]


def rapporto(x):
    a_inf, a_sup = sviluppata(x)
    migliore = (1e30, None, None)
    for j, m in traslati(x):
        mrd = MRd(a_inf, a_sup) if m > 0 else MRd(a_sup, a_inf)
        r = mrd / abs(m)
        if r < migliore[0]:
            migliore = (r, m, mrd, j)
    return migliore, a_inf, a_sup


# The check sections.
punti = [(0.0, 0), (L, 0), (15.0, 1), (L - 15.0, 1), (400.0, 2), (fine_anc, 3), (L / 2, 4)]
for s in stazioni:
    punti += [(s, 5), (s - a1, 6), (s + a1, 6)]
punti = sorted([(min(max(x, 0.0), L), t) for x, t in punti if -1e-3 <= x <= L + 1e-3], key=lambda p: p[0])
sezioni = []
i = 0
while i < len(punti):
    j = i
    tipo = punti[i][1]
    while j < len(punti) and punti[j][0] - punti[i][0] < 0.5:
        tipo = min(tipo, punti[j][1])
        j += 1
    x = [p[0] for p in punti[i:j] if p[1] == tipo][-1]
    sezioni.append((x, tipo))
    i = j
print(f"{len(sezioni)} check sections")
atteso("sezioni", len(sezioni), 29, 0)

risultati = []
for x, t in sezioni:
    (r, m, mrd, j), ai, asup = rapporto(x)
    risultati.append((r, x, t, m, mrd, j, ai, asup))
    print(f"x = {x:7.2f} kind {t}  As inf {ai:6.3f} sup {asup:6.3f}  MEd {m:12.1f} (comb {j})  MRd {mrd:12.1f}  "
          f"ratio {r:.4f}")
gov = min(risultati)
print(f"governing: x = {gov[1]:.2f} kind {gov[2]} ratio {gov[0]:.4f} MEd {gov[3]:.1f} MRd {gov[4]:.1f}")
atteso("x governante", gov[1], 400.0, 1e-6)
atteso("coefficiente governante", gov[0], 0.7843, 5e-4)
atteso("MEd governante", gov[3], -883984.4, 0.5)
atteso("MRd 2D16 (3D16 compressi)", gov[4], 693279.1, 700.0)

# Developed steel at three sections.
atteso("As sup a 400", sviluppata(400.0)[1], 4.0212, 1e-4)
atteso("As sup a 437.5", sviluppata(437.5)[1], 6.6160, 1e-4)
atteso("As sup a fine ancoraggio", sviluppata(fine_anc)[1], 10.0531, 1e-4)

# The envelope's own sections with the bars that cross them, no shift (the
# check before): the section at 437.5 holds 5 D16 and passes.
def senza_traslazione(x, a_inf, a_sup):
    r = 1e30
    for j in range(3):
        m = interpola(x, j)
        if m == 0:
            continue
        mrd = MRd(a_inf, a_sup) if m > 0 else MRd(a_sup, a_inf)
        r = min(r, mrd / abs(m))
    return r


r_prima = min(senza_traslazione(x, area(4, 16), area(5 if x > 400 else 2, 16)) for x in stazioni)
print(f"least ratio of the nine sections with the bars crossing them, unshifted: {r_prima:.4f}")
atteso("coefficiente stazioni senza traslazione", r_prima, 1.0773, 5e-4)

# The shifted moments of the first combination at the inflection point
# x = 375 (M = 0 there): both signs act within a1.
t375 = [m for j, m in traslati(375.0) if j == 0]
print(f"combination 1 at x = 375 shifted: {t375}")
atteso("M traslato positivo a 375", t375[0], 404296.9, 0.05)
atteso("M traslato negativo a 375", t375[1], -566015.6, 0.05)

# The curtailed end unshifted: the other span loaded gives M = -qL^2/16 x/L.
r400 = MRd(area(2, 16), area(4, 16)) / abs(interpola(400.0, 2))
print(f"x = 400 unshifted: ratio {r400:.4f}")
atteso("coefficiente a 400 senza traslazione", r400, 1.1093, 5e-4)

# What the span's record keeps of the curtailed end x = 400 (the check's
# sections stored with the span): each sense's governing combination, its
# shifted moment and the resistance the developed bars give that sense,
# and the largest shear there over the combinations (V linear between the
# sections, so exact: V1(x) = 3qL/8 - q x).
pos = [(m, j) for j, m in traslati(400.0) if m > 0]
neg = [(m, j) for j, m in traslati(400.0) if m < 0]
ai400, as400 = sviluppata(400.0)
m_pos, j_pos = max(pos)
m_neg, j_neg = min(neg)
mrd_pos, mrd_neg = MRd(ai400, as400), MRd(as400, ai400)
v400 = max(abs(3 * q * L / 8 - q * 400.0), abs(7 * q * L / 16 - q * 400.0), abs(-q * L / 16))
print(f"x = 400: M+ {m_pos:.1f} (comb {j_pos}) MRd+ {mrd_pos:.1f}; M- {m_neg:.1f} (comb {j_neg}) MRd- {mrd_neg:.1f};"
      f" V {v400:.1f}")
atteso("M+ a 400 (combinazione 2, questa campata)", m_pos, 753125.0, 0.5)
atteso("combinazione di M+ a 400", j_pos, 1, 0)
atteso("MRd+ a 400 (4D16 tesi, 2D16 compressi)", mrd_pos, 1351979.4, 1400.0)
atteso("combinazione di M- a 400", j_neg, 0, 0)
atteso("V a 400", v400, 10625.0, 1e-9)

# Along a curtailed bar's anchorage the check sections hold the least ratio
# of the stretch (the developed steel linear, MRd concave in it; each
# combination's shifted moment the largest of lines, convex in magnitude):
# sampled every centimetre from each curtailed end to its full development,
# nothing lower than at the sections of the stretch. Two layouts: the bars
# above (hogging governs at the curtailed end) and the same with the bottom
# bars 2 D16 over the span and 3 D16 curtailed at 80 and 420 cm (sagging).
def sezioni_di(barre_, a1_):
    p = [(0.0, 0), (L, 0), (15.0, 1), (L - 15.0, 1), (L / 2, 4)]
    for sup, n, phi, x0, x1, a0, a1e in barre_:
        lbd = lbd_sup if sup else lbd_inf
        if not a0:
            p += [(x0, 2), (x0 + lbd, 3)]
        if not a1e:
            p += [(x1, 2), (x1 - lbd, 3)]
    for s in stazioni:
        p += [(s, 5)]
        if a1_ > 0:
            p += [(s - a1_, 6), (s + a1_, 6)]
    p = sorted([(min(max(x, 0.0), L), t) for x, t in p if -1e-3 <= x <= L + 1e-3], key=lambda q: q[0])
    out, i = [], 0
    while i < len(p):
        j, tipo = i, p[i][1]
        while j < len(p) and p[j][0] - p[i][0] < 0.5:
            tipo = min(tipo, p[j][1])
            j += 1
        out.append([q[0] for q in p[i:j] if q[1] == tipo][-1])
        i = j
    return out


def rapporto_di(barre_, a1_, x):
    global barre, a1
    salva = barre, a1
    barre, a1 = barre_, a1_
    try:
        return rapporto(x)[0][0]
    finally:
        barre, a1 = salva


barre_inf = [(False, 2, 16, 0.0, L, True, True), (False, 3, 16, 80.0, 420.0, False, False),
             (True, 2, 16, 0.0, L, True, True), (True, 3, 16, 400.0, L, False, True)]
for nome, bb, aa in (("barre superiori interrotte, a1 51.75", barre, a1), ("senza traslazione", barre, 0.0),
                     ("barre inferiori interrotte, a1 51.75", barre_inf, a1)):
    sez = sezioni_di(bb, aa)
    tratti = []
    for sup, n, phi, x0, x1, a0, a1e in bb:
        lbd = lbd_sup if sup else lbd_inf
        if not a0:
            tratti.append((x0, x0 + lbd))
        if not a1e:
            tratti.append((x1 - lbd, x1))
    minimi = []
    for u, v in tratti:
        n_p = int(math.ceil(v - u))
        fitto = min(rapporto_di(bb, aa, u + (v - u) * k / n_p) for k in range(n_p + 1))
        alle = min(rapporto_di(bb, aa, x) for x in sez if u - 1e-6 <= x <= v + 1e-6)
        print(f"{nome}: stretch {u:.2f}-{v:.2f}: least ratio sampled {fitto:.4f}, at the sections {alle:.4f}")
        assert fitto >= alle - 1e-9, (nome, u, v, fitto, alle)
        minimi.append((alle, u))
    if nome.startswith("barre inferiori"):
        r_inf, x_inf = min(minimi)
        print(f"bottom bars curtailed: least ratio along the anchorages {r_inf:.4f}, stretch from {x_inf:.2f}")
        atteso("minimo lungo gli ancoraggi, barre inferiori interrotte", r_inf, 0.6951, 5e-4)
        atteso("tratto del minimo, barre inferiori interrotte", x_inf, 80.0, 1e-9)

# A lattice beam checked bar by bar at its ends (the lattice carries the span
# between): at the middle support x = L the stub reaching it unanchored
# develops nothing there, 2 D16 against M = -qL^2/8 (both spans loaded).
m500 = momenti(L)[0]
mrd_2 = MRd(area(2, 16), area(4, 16))
print(f"lattice end x = L: M {m500:.1f}, stub unanchored MRd {mrd_2:.1f} ratio {mrd_2 / abs(m500):.4f}")
atteso("M all'appoggio intermedio", m500, -1562500.0, 0.5)
atteso("As sup all'estremo, moncone non ancorato", area(2, 16), 4.0212, 1e-4)
atteso("coefficiente all'estremo, moncone non ancorato", mrd_2 / abs(m500), 0.4437, 5e-4)
atteso("As sup all'estremo, moncone ancorato", area(5, 16), 10.0531, 1e-4)
atteso("coefficiente all'estremo, moncone ancorato", MRd(area(5, 16), area(4, 16)) / abs(m500), 1.0773, 5e-4)
