#!/usr/bin/env python3
"""Hand values of the storey design of a reinforced-concrete wall, test_pareti_progetto.cpp.

Units daN, cm, daN/cm2 (fck/10 = MPa). The wall: 300 x 30 cm, C25/30
(fcd = 0.85 fck / 1.5, NTC 2018 §4.1.2.1.1.1), B450C (fyd = fyk / 1.15,
Es 2.0e6, eps_ud 0.0675), cover 3 cm, NTC 2018, class CD"B", dissipative,
the storey inside the critical height.

Bars (NTC 2018 §7.4.6.2.4, §4.1.6.1.4):
- confined end zones lc = max(0.20 lw, 1.5 bw) = 60 cm; vertical bars there
  1 % <= rho <= 4 % of lc bw; elsewhere at least 0.2 % of the web (lw - 2 lc) bw;
  at most 30 cm apart; diameter at most bw/10 (30 mm here);
- design: the least diameter (from 10 mm, 2 mm steps) meeting the minima at
  the least spacing 10 cm, then the widest spacings (1 cm steps down from
  30 cm) still meeting them (the checks pass with margin here);
- bars on both faces; the end bars' axis at cover + horizontal bar (8 mm)
  + half a bar from the wall's end; each end band's bars evenly up to
  lc - half a bar; the web's bars evenly between the bands' last bars;
- horizontal bars in the confined zones at most 8 vertical diameters and
  10 cm apart; 9 ties per m2 (NTC 2018 §7.4.6.2.4).

Checks:
- MRd at two axial forces: fine fibre integration of plane sections,
  parabola-rectangle concrete, elastic-plastic steel (sezione_parete_ca.mrd).
- Shear NTC 2018 §7.4.4.5.2.2 for a CD"B" wall: the analysis shear times
  eps of §7.4.4.5.1 (7.4.13), CD"B" as CD"A": the wall's height unknown to
  the section check, it is taken slender, eps = q sqrt((1.2 MRd / (q MEd))^2
  + 0.1 (Se(Tc)/Se(T1))^2) within [1.5, q], q 3, Se ratio 1; web crushing and horizontal bars (4.1.28)-(4.1.29) on 0.9 d, sliding
  (7.4.20)-(7.4.23) on the section's bars (taglio_pareti_ca).
- Damage state: the section's MRd at the SLD axial force over the SLD moment.
- Service: cracked section, concrete without tension, steel n = 15 times the
  concrete (NTC 2018 §4.1.2.2.5), integrated here in 0.005 cm fibres; limits
  0.60 fck (characteristic) and 0.45 fck (quasi-permanent) for concrete,
  0.80 fyk for steel (characteristic).
- Cracks EN 1992-1-1 7.3.4: sr,max = 3.4 c + 0.425 k1 k2 phi / rho_p,eff
  (k1 0.8, k2 0.5), eps_sm - eps_cm = max((sigma_s - kt fct,eff / rho (1 +
  alpha_e rho)) / Es, 0.6 sigma_s / Es) (kt 0.4), hc,eff = min(2.5 (h - d),
  (h - x)/3, h/2) at the tensioned end; c = 3 + 0.8 cm; Ecm = 22000
  ((fck+8)/10)^0.3 MPa, fctm = 0.30 fck^(2/3) MPa; limits 0.4 mm (frequent),
  0.3 mm (quasi-permanent) (NTC 2018 §4.1.2.2.4).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_progetto.cpp",)

import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402
from taglio_pareti_ca import ntc, sliding  # noqa: E402

L, t, cover = 300.0, 30.0, 3.0
fck, fyk = 250.0, 4500.0
fcd = 0.85 * fck / 1.5
fyd = fyk / 1.15
Es, eud = 2.0e6, 0.0675
n_omog = 15.0
phih0 = 8


def A1(fi):
    return math.pi * (fi / 20.0) ** 2


# --- layout -----------------------------------------------------------------
lc = max(0.2 * L, 1.5 * t)
lm = L - 2 * lc
Amin_c = 0.01 * t * lc
Amin_m = 0.002 * t * lm
print(f"lc {lc} lm {lm} Amin_c {Amin_c:.4f} Amin_m {Amin_m:.4f} Amax_c {0.04 * t * lc:.4f}")
atteso("lm", lm, 180, 0.00018)
atteso("Amin_c", Amin_c, 18, 1.8e-05)
atteso("Amin_m", Amin_m, 10.8, 1.08e-05)


def even(a, b, s):
    k = max(1, math.ceil((b - a) / s - 1e-9))
    return [a + (b - a) * j / k for j in range(k + 1)]


def layout(fi, sE, sC, phih=phih0):
    a = cover + phih / 10 + fi / 20
    end = even(a, lc - fi / 20, sE)
    g0, g1 = end[-1], L - end[-1]
    k = max(1, math.ceil((g1 - g0) / sC - 1e-9))
    web = [g0 + (g1 - g0) * j / k for j in range(1, k)]
    rows = end + web + [L - y for y in reversed(end)]
    return rows, len(end), len(web)


def minima(fi, sE, sC):
    rows, ne, nw = layout(fi, sE, sC)
    return 2 * ne * A1(fi) >= Amin_c - 1e-9 and 2 * nw * A1(fi) >= Amin_m - 1e-9


fi = 10
while not minima(fi, 10, 10):
    fi += 2
sE = sC = 30.0
while not minima(fi, sE, sC):
    rows, ne, nw = layout(fi, sE, sC)
    if 2 * ne * A1(fi) < Amin_c:
        sE -= 1
    else:
        sC -= 1
rows, ne, nw = layout(fi, sE, sC)
print(f"design fi {fi} sE {sE} sC {sC} end bars {ne} web bars {nw} rows {len(rows)}")
atteso("design fi", fi, 14, 1.4e-05)
atteso("sE", sE, 13, 1.3e-05)
atteso("rows", len(rows), 18, 1.8e-05)
print(f"rho_end {2 * ne * A1(fi) / (t * lc):.6f} rho_web {2 * nw * A1(fi) / (t * lm):.6f}")
atteso("rho_end", 2 * ne * A1(fi) / (t * lc), 0.010263, 5.05e-07)
AsV = 2 * len(rows) * A1(fi)
print(f"AsV {AsV:.4f}")
# horizontal: 8 mm; in the confined zone min(8 phi_v/10, 10) cm
sh = min(16.0, 8 * fi / 10, 10.0)
print(f"horizontal 8 / {sh}")
# untied bars: floor(100/sh) floor(100/sv) crossings, 9 ties per m2
k = math.floor(100 / sh) * math.floor(100 / sC)
print(f"untied {k // 9 - 1 if k > 9 else 0}")

# --- bending ----------------------------------------------------------------
bars = [(y, 2 * A1(fi)) for y in rows]
for N in (60000.0, 150000.0):
    M, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
    print(f"MRd N {N:.0f}: {M:.1f} x {x:.4f}")
    atteso("M", M, [35300223.4, 44203557.9], 44.2)

# the base section: N 150000 / 60000, M 2.0e7, V 20000
Nb1, Nb2, Mb, Vb = 150000.0, 60000.0, 2.0e7, 20000.0
gov = []
for N in (Nb1, Nb2):
    M, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
    gov.append((M / Mb, M, x, N))
f, MRd, x, N = min(gov)
print(f"base: factor {f:.6f} MRd {MRd:.1f} x {x:.4f}")
atteso("base: factor", f, 1.765011, 5.05e-07)
atteso("MRd", MRd, 35300223.4, 35.3)
d = L - (cover + fi / 20)
w = dict(lw=L, bw=t, d=d, fck=fck, fcd=fcd, fyd=fyd, Ash=2 * A1(8), sh=sh, AsV=AsV,
         AslTesa=AsV / 2, xi=x / L, cotmin=1.0, cotmax=2.5)
q = 3.0
eps = max(1.5, min(q, q * math.sqrt((1.2 * MRd / (q * Mb)) ** 2 + 0.1)))
atteso("eps", eps, 2.320772, 5.05e-07)
r = ntc('B', Vb, eps, Mb, Nb2, True, True, w)
r['Vdd'], r['Vfd'] = sliding(Nb2, Mb, 0.6, 0.9 * w['d'], w)
r['VRd'] = min(r['VRdmax'], r['VRds'], r['Vdd'] + r['Vfd'])
print(f"shear: VEd {r['VEd']:.1f} cot {r['cot']:.4f} VRdmax {r['VRdmax']:.1f} VRds {r['VRds']:.1f} "
      f"Vdd {r['Vdd']:.1f} Vfd {r['Vfd']:.1f} VRd {r['VRd']:.1f} factor {r['VRd'] / r['VEd']:.6f}")
atteso("shear: VEd", r['VEd'], 46415.4, 0.05)
atteso("VRdmax", r['VRdmax'], 204600.3, 0.0505)
atteso("VRds", r['VRds'], 262258.0, 0.0505)
atteso("VRd", r['VRd'], 110117.8, 0.0505)
atteso("factor", r['VRd'] / r['VEd'], 2.372440, 5.05e-07)

# the damage state at the base: N 120000, M 1.2e7, V 8000 (no amplification)
Nd, Md = 120000.0, 1.2e7
M, x = mrd(Nd, L, t, bars, fcd, fyd, Es, eud, 1.0)
print(f"SLD: MRd {M:.1f} factor {M / Md:.6f}")
atteso("SLD: MRd", M, 41387256.9, 0.0505)
atteso("factor", M / Md, 3.448938, 5.05e-07)


# --- service ----------------------------------------------------------------
def cracked(N, M):
    """Neutral axis x from the compressed end, k the stress slope."""
    nf = 60000
    dy = L / nf
    ys = [(j + 0.5) * dy for j in range(nf)]
    As = 2 * A1(fi)

    # the strips as an array, the compressed ones (y < x) summed in the
    # loop's order
    ya = np.array(ys)

    def sums(x):
        yc = ya[ya < x]
        F = t * dy * (x - yc)
        SN = somma_in_ordine(F)
        SM = somma_in_ordine(F * (L / 2 - yc))
        for y in rows:
            SN += n_omog * As * (x - y)
            SM += n_omog * As * (x - y) * (L / 2 - y)
        return SN, SM

    def g(x):
        SN, SM = sums(x)
        return M * SN - N * SM

    lo, hi = 1.0, L
    glo = g(lo)
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        gm = g(mid)
        if (gm > 0) == (glo > 0):
            lo, glo = mid, gm
        else:
            hi = mid
    x = 0.5 * (lo + hi)
    SN, SM = sums(x)
    k = N / SN
    return x, k * x, max(n_omog * k * (y - x) for y in rows)


Ecm = 10 * 22000 * ((fck / 10 + 8) / 10) ** 0.3
fctm = 10 * 0.30 * (fck / 10) ** (2 / 3)
print(f"Ecm {Ecm:.1f} fctm {fctm:.4f}")
for name, N, M in (("rare", 100000.0, 1.5e7), ("freq", 90000.0, 1.0e7), ("qp", 80000.0, 0.5e7)):
    x, sc, ss = cracked(N, M)
    ymax = max(rows)
    hc = min(2.5 * (L - ymax), (L - x) / 3, L / 2)
    As = sum(2 * A1(fi) for y in rows if y >= L - hc - 1e-9)
    rho = As / (hc * t)
    sr = 3.4 * (cover + 0.8) + 0.425 * 0.8 * 0.5 * (fi / 10) / rho
    ae = Es / Ecm
    de = max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    wk = sr * de * 10
    print(f"{name}: x {x:.4f} sigma_c {sc:.4f} sigma_s {ss:.4f} hc {hc:.4f} rho {rho:.6f} "
          f"sr {sr:.4f} wk {wk:.6f}")
    atteso("x", x, [129.9342, None, None], 5.05e-05)
    atteso("sigma_c", sc, [54.9257, None, 18.1814], 5.05e-05)
    atteso("sigma_s", ss, [1049.8182, 404.4663, None], 5.05e-05)
    atteso("wk", wk, [None, 0.047335, 0.003002], 5.05e-07)
print(f"limits: sc rare {0.6 * fck} sc qp {0.45 * fck} ss rare {0.8 * fyk}")
atteso("limits: sc rare", 0.6 * fck, 150, 0.00015)

# The same wall under Eurocode 8 (ZoneConfinateEurocodice): its confined
# ends max(0.15 lw, 1.5 bw) = 45 cm (EN 1998-1 5.4.3.4.2(6)) and their bars
# are in pareti_zone_confinate.py.

# --- the bounds of a pile's uniform bars ------------------------------------
# A least diameter from the storeys above and a largest spacing of the
# pile's closest rows: the same design started at the raised diameter and
# from the lowered spacing (the web meets its 0.2 % at once in each case).


def progetto_limitato(fi0, smax):
    f = fi0
    while not minima(f, 10, 10):
        f += 2
    e = c = smax
    while not minima(f, e, c):
        r, ne_, nw_ = layout(f, e, c)
        if 2 * ne_ * A1(f) < Amin_c:
            e -= 1
        else:
            c -= 1
    r, ne_, nw_ = layout(f, e, c)
    g0 = r[ne_ - 1]
    return f, ne_, nw_, (g0 - r[0]) / (ne_ - 1), (L - 2 * g0) / (nw_ + 1)


for nome, fi0, smax in (("least 18", 18, 30.0), ("largest 20", 10, 20.0), ("both", 18, 20.0)):
    f, ne_, nw_, pe, pc = progetto_limitato(fi0, smax)
    atteso(nome + " fi", f, [18, 14, 18])
    atteso(nome + " end bars", ne_, [4, 6, 4])
    atteso(nome + " web bars", nw_, [6, 9, 9])
    atteso(nome + " end spacing", pe, [18.133333, 10.96, 18.133333], 1e-6)
    atteso(nome + " web spacing", pc, [25.971429, 18.14, 18.18], 1e-6)
