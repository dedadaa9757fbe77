#!/usr/bin/env python3
"""Ductile or brittle members of an existing building, by hand.

Reference for test_identifica_elementi_pga.cpp. Independent of the program:
the concrete is integrated over 20000 strips, the neutral axis found by
plain bisection on its depth. The strips are taken as numpy arrays and
summed one after the other (cumsum), in the order of a plain loop, so the
figures are those of the strip-by-strip sum.

NTC 2018 C8.7.2.2 / Circolare 2019 C8.7.2.3: a member is brittle when its
shear resistance is below the shear it carries when both ends yield in
bending, one end in each sense (double bending over the clear length L):

    Vd = (My+ + My-) / L

Yield moment: the tension bar farthest from the compressed edge at
eps_y = fy/Es, parabolic concrete 1000 fc e (1 - 250 e) up to 0.002, then
fc; bars elastic-perfectly plastic, Es = 2 100 000 daN/cm2; equilibrium
with N (compression positive); M about the section's centre.

Shear resistance, NTC 2018 4.1.2.3.5.2, stirrups at 90 degrees:
    VRsd = 0.9 d Asw/s fyw cot(theta)                      (4.1.27)
    VRcd = 0.9 d bw alpha_c 0.5 fc cot(theta)/(1 + cot^2)  (4.1.28)
    cot(theta) where VRsd = VRcd, 1 <= cot(theta) <= 2.5
    alpha_c = 1 + sigma_cp/fc up to 0.25 fc, 1.25 up to 0.5 fc (4.1.29)

Requirements (C8.7.2.2): rectangular section, symmetric bars,
VR > Vd, N/(Ac fc) <= 0.4 (columns). Exclusion codes: 4 shear, 5 axial.

Units daN, cm. Strengths of the existing building: means / FC (1.20),
partial factors 1: fc = 200/1.2, fy = fyw = 4400/1.2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_identifica_elementi_pga.cpp",)

import math

import numpy as np

ES = 2.1e6
STRISCE = 20000
# Mid-depth of each strip in strips, (i + 0.5), as a plain loop has it.
_META = np.arange(STRISCE, dtype=float) + 0.5


def sig_s(e, fy):
    e = abs(e)
    return ES * e if e < fy / ES else fy


def sig_c(e, fc):
    """The parabola over an array of strains (compression positive)."""
    parabola = 1000 * fc * e * (1 - 250 * e)
    return np.where(e <= 0, 0.0, np.where(e >= 0.002, fc, parabola))


def somma(v):
    """The sum from the first element to the last, as a loop adds them."""
    return float(np.cumsum(v)[-1])


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def stato(barre, b, h, x, d, fy, fc, momento=True):
    """Compressed edge at +h/2, neutral axis depth x, bar at depth d at eps_y
    (M None when not asked for: the search of x needs N alone)."""
    phi = (fy / ES) / (d - x)
    N = M = 0.0
    if x > 0:
        dt = x / STRISCE
        t = _META * dt
        F = sig_c(phi * (x - t), fc) * b * dt
        N = somma(F)
        if momento:
            M = somma(F * (h / 2 - t))
    yna = h / 2 - x
    for y, dmm in barre:
        F = sig_s(phi * (y - yna), fy) * area(dmm)
        if y < yna:
            F = -F
        N += F
        M += F * y
    return N, (M if momento else None), phi * x


def momento_snervamento(barre, b, h, fy, fc, Nt):
    d = h / 2 - min(y for y, _ in barre)
    lo, hi = -5 * h, d - 1e-9
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        N, _, _ = stato(barre, b, h, mid, d, fy, fc, False)
        if N < Nt:
            lo = mid
        else:
            hi = mid
    N, M, ec = stato(barre, b, h, 0.5 * (lo + hi), d, fy, fc)
    assert ec <= 0.0035, "yield beyond the concrete's 3.5 per mille"
    return abs(M)


def taglio(d, bw, Ac, Asw, s, fc, fyw, N):
    sig = max(N, 0) / Ac
    if sig <= 0:
        ac = 1.0
    elif sig < 0.25 * fc:
        ac = 1 + sig / fc
    elif sig <= 0.5 * fc:
        ac = 1.25
    else:
        ac = 2.5 * (1 - sig / fc)
    st = Asw / s * fyw
    pu = bw * ac * 0.5 * fc
    cot = min(max(math.sqrt(max(pu / st - 1, 0)), 1.0), 2.5)
    vrsd = 0.9 * d * st * cot
    vrcd = 0.9 * d * pu * cot / (1 + cot * cot)
    return min(vrsd, vrcd), cot


def caso(nome, B, H, barre_sez, diam_st, passo, L, N, colonna, fc, fy):
    # Bars given in the section's own axes 0..B, 0..H: about the centre.
    barre = [(y - H / 2, dmm) for x, y, dmm in barre_sez]
    pos = momento_snervamento(barre, B, H, fy, fc, N)
    neg = momento_snervamento([(-y, dmm) for y, dmm in barre], B, H, fy, fc, N)
    Vd = (pos + neg) / L
    d = H / 2 - min(min(y for y, _ in barre), min(-y for y, _ in barre))
    VR, cot = taglio(d, B, B * H, 2 * area(diam_st), passo, fc, fy, N)
    codice = 0
    if not VR > Vd + 0.005:
        codice = 4
    elif colonna and N / (B * H * fc) > 0.4 + 0.005:
        codice = 5
    print(f"{nome}: My+ = {pos:.1f}  My- = {neg:.1f}  Vd = {Vd:.2f}  VR = {VR:.2f}  cot = {cot:.4f}"
          f"  {'duttile' if codice == 0 else 'fragile'} (codice {codice})")
    atteso("My+", pos, [583846.9, 660939.6, 1144201.6, 887663.1, None, None, None, None, None, None], 0.0505)
    atteso("My-", neg, [583846.9, 660939.6, 1144201.6, 887663.1, None, None, None, None, None, None], 0.0505)
    atteso("Vd", Vd, [2780.22, 5287.52, 38140.05, 7101.31, None, None, None, None, None, None], 0.00505)
    atteso("VR", VR, [10963.37, 6298.11, 5038.49, 22393.27, None, 6298.11, None, 6298.11, None, 6298.11], 0.00505)


def angoli(B, H, c, dmm, mezzeria=False):
    b = [(c, c, dmm), (B - c, c, dmm), (B - c, H - c, dmm), (c, H - c, dmm)]
    if mezzeria:
        b += [(c, H / 2, dmm), (B - c, H / 2, dmm)]
    return b


if __name__ == "__main__":
    fc = 200 / 1.2
    fy = 4400 / 1.2
    # The existing example's beam: 30 x 50, 6 phi14 (corners and mid-depth),
    # phi6/20 two legs, clear span 420 cm.
    caso("trave 30x50", 30, 50, angoli(30, 50, 3, 14, True), 6, 20, 420, 0, False, fc, fy)
    # A 30 x 30 column, 4 phi16, phi6/20, clear height 250 cm, N = 30000.
    caso("pilastro 30x30", 30, 30, angoli(30, 30, 3, 16), 6, 20, 250, 30000, True, fc, fy)
    # A squat 30 x 30 column (clear 60 cm between a window sill and the
    # beam), 8 phi20, phi6/25: shear before flexure.
    caso("pilastro tozzo", 30, 30, angoli(30, 30, 3, 20) + [(15, 3, 20), (15, 27, 20), (3, 15, 20), (27, 15, 20)],
         6, 25, 60, 30000, True, fc, fy)
    # The 30 x 30 column heavily loaded, phi8/10: the shear holds, N/(Ac fc)
    # is above 0.4.
    caso("pilastro compresso", 30, 30, angoli(30, 30, 3, 16), 8, 10, 250, 65000, True, fc, fy)
    # The existing example (examples/esempio_esistente.mvq): its beams are
    # the 30 x 50 above (clear spans 420 and 470 cm: Vd only falls); its
    # columns 30 x 40, 4 phi14, phi6/20, storeys 300 cm under 50 cm beams
    # (clear 250 cm), in both planes, over the range of axial forces a
    # two-storey frame gives them: every member ductile.
    for N in (0, 20000, 40000):
        caso(f"esempio pilastro 30x40 N={N}", 30, 40, angoli(30, 40, 3, 14), 6, 20, 250, N, True, fc, fy)
        caso(f"esempio pilastro 40x30 N={N}", 40, 30, angoli(40, 30, 3, 14), 6, 20, 250, N, True, fc, fy)

    # Behaviour factor of the 30 x 50 beam from its own ductility
    # (EN 1998-1 equal-energy rule q = sqrt(2 mu - 1)): at each end
    # mu = 1 + 6 m (1 - m)(phi_u/phi_y - 1), m = Lpl/L, Lpl of C8.7.2.6 with
    # Lv = L/2, then x 0.8 (irregular structure), within [qF, qD] = [1.5, 3].
    # phi_y with the parabola, phi_u concrete at 3.5 permille, else the
    # steel at 4 % (the chord-rotation reference's own routines).
    import rotazioni_corda as rc
    barre = [(y - 25, dmm) for _, y, dmm in angoli(30, 50, 3, 14, True)]
    sez = (30, 50, 25 + 22, barre)
    py = rc.phi_y(sez, fy, 2.1e6, fc, 0, False, 0)
    pu, modo = rc.phi_u(sez, fy, fc, 0)
    L = 420
    lp = rc.lpl(14, 50, L / 2, fy, fc)
    m = lp / L
    mu = 1 + 6 * m * (1 - m) * (pu / py - 1)
    q = min(max(0.8 * math.sqrt(2 * mu - 1), 1.5), 3.0)
    print(f"q trave 30x50: phi_y = {py:.8e}  phi_u = {pu:.8e} ({modo})  Lpl = {lp:.4f}  mu = {mu:.6f}"
          f"  q = {0.8 * math.sqrt(2 * mu - 1):.6f} -> {q:.6f}")
    atteso("q trave 30x50: phi_y", py, 4.84185057e-05, 1e-06)
    atteso("phi_u", pu, 0.000245024755, 1e-06)
    atteso("Lpl", lp, 59.6777, 5.05e-05)
    atteso("q", 0.8 * math.sqrt(2 * mu - 1), 2.10748, 5.05e-07)
    atteso("q", q, 2.10748, 5.05e-07)
