"""Ductility and deformation capacity of one RC wall by hand.

The wall: 200 x 20 cm, cover 3 cm, 11 rows of two 12 mm bars, in-plane
bending. No horizontal bars given: the check lays the least 8 mm ones it
starts from outside the vertical bars, closing round the end rows, so the
vertical bars' axes lie at cover + 0.8 + 0.6 = 4.4 cm from the faces and
the ends (EN 1992-1-1 9.6.3(1) with 4.4.1.1(1), NTC 2018 §4.1.6.1.3: the
cover is to the outermost bar); the rows evenly from 4.4 to 195.6 cm. Units daN, cm,
daN/cm2; curvatures 1/cm.

1. Curvature-ductility demand of the critical section, NTC 2018 (7.4.3):
   mu_phi = 1.2 (2 q0' - 1) for T1 >= TC, 1.2 (1 + 2 (q0' - 1) TC/T1)
   otherwise, q0' = q0 MEd/MRd (EN 1998-1 5.4.3.4.2(2)), not below 1.
2. Available curvature ductility (NTC 2018 §7.4.4.5 / EN 1998-1 5.2.3.4):
   C25/30 design values fcd = 0.85 fck/1.5, parabola-rectangle (n = 2,
   eps_c2 0.002), B450C fyd = fyk/1.15, Es 2 000 000, elastic-perfectly
   plastic to eps_ud 0.0675. First yield: the lowest bar at fyd/Es or the
   edge at eps_c2, in equilibrium with N. Ultimate: the edge at
   eps_cu2,c = 0.0035 + 0.1 alpha omega_wd (EN 1998-1 (5.21)) or the
   lowest bar at eps_ud. phi_y* = phi_y Mu/My, mu_phi = phi_u / phi_y*.
3. Chord rotation of an existing wall (Circolare 2019 C8.7.2.3.2, EN 1998-3
   A.3.2.2, A.3.2.3), mean strengths over the confidence factor fc 200,
   fy 4000; concrete parabola to fc at 0.002 (flat to 0.0035), steel
   elastic-perfectly plastic with Es 2 100 000.
   phi_y: the plane in equilibrium with N at which the lowest bar first
   reaches fy/Es or the edge eps_c2 = 0.002; phi_u: the collapse plane with
   the edge at 0.0035 or the lowest bar at eps_su = 0.075 (NTC 2018), both
   by the independent numpy fibre integration of curvatura_snervamento.py
   (the planes the assessment's walls take, so one wall has one theta_u).
   The older figures (phi_u by the existing members' search, the edge at
   0.0035 with the steel within 0.01) are printed below for comparison.
   theta_y = phi_y Lv/3 + 0.002 (1 - 0.125 Lv/h) + 0.13 phi_y db fy/sqrt(fc)
   (C8.7.2.8a, EN 1998-3 (A.11); fy, fc MPa, lengths m);
   Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc) (A.9);
   theta_u = [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)] / gamma_el,
   gamma_el 1.5 (A.4), divided by 1.6 for walls (EN 1998-3 A.3.2.2(2)); capacity 3/4 theta_u at SLV, theta_y at SLD.
   Lv = M/V.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_duttilita.cpp",)

import math

import numpy as np

L, t, c, fi = 200.0, 20.0, 3.0, 12
fiH = 8  # the provisional horizontal bars (mm)
a = c + fiH / 10 + fi / 20
rows = [a + (L - 2 * a) * i / 10 for i in range(11)]
Ab = math.pi * (fi / 20) ** 2
bars = [(y - L / 2, 2 * Ab) for y in rows]   # y from the centre, two bars a row


def brent(f, lo, hi, tol=1e-12):
    flo = f(lo)
    for _ in range(300):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
        if hi - lo < tol:
            break
    return 0.5 * (lo + hi)


def conc_force(eps_top, phi, law, layers=4000):
    """Concrete over the compressed depth, edge at +L/2; returns N, M."""
    N = M = 0.0
    if phi <= 0:
        return N, M
    x = eps_top / phi
    x = min(x, L) if x > 0 else 0
    dz = x / layers
    legge_v = _LEGGI_V.get(law)
    if legge_v is None:   # a law without its array form: layer by layer
        for i in range(layers):
            z = (i + 0.5) * dz           # depth from the top
            e = eps_top - phi * z
            s = law(e)
            N += s * t * dz
            M += s * t * dz * (L / 2 - z)
        return N, M
    # the layers as arrays, summed top down as the layer loop adds them
    z = (np.arange(layers, dtype=float) + 0.5) * dz
    F = legge_v(eps_top - phi * z) * t * dz
    return somma_in_ordine(F), somma_in_ordine(F * (L / 2 - z))


def steel_force(eps_top, phi, fy, Es):
    N = M = 0.0
    for y, A in bars:
        e = eps_top - phi * (L / 2 - y)
        s = max(-fy, min(fy, Es * e))
        N += s * A
        M += s * A * y
    return N, M


# --- 2. design section -----------------------------------------------------
fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
Es = 2.0e6
eyd = fyd / Es
d = L / 2 - bars[0][0]


def pr(e, ec2=0.002, ecu=1.0):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd


def pr_v(e, ec2=0.002, ecu=1.0):
    """pr of each strain of an array (the parabola squared with pow(), as
    Python's ** squares it)."""
    return np.where(e <= 0, 0.0, np.where(e < ec2, fcd * (1 - np.power(1 - e / ec2, 2.0)), fcd))


# The concrete laws' array forms, for the layer integration.
_LEGGI_V = {pr: pr_v}


def state(eps_top, phi):
    n1, m1 = conc_force(eps_top, phi, pr)
    n2, m2 = steel_force(eps_top, phi, fyd, Es)
    return n1 + n2, m1 + m2


def yield_state(N):
    # t in [0, 1]: bottom bar at -eyd, top from -eyd to 0.002;
    # t in [1, 2]: top at 0.002, bottom bar from -eyd to 0.002
    def plane(tt):
        if tt <= 1:
            et = -eyd + tt * (0.002 + eyd)
            return et, (et + eyd) / d
        eb = -eyd + (tt - 1) * (0.002 + eyd)
        return 0.002, (0.002 - eb) / d

    def f(tt):
        return state(*plane(tt))[0] - N
    tt = brent(f, 0, 1) if f(1.0) >= 0 else brent(f, 1, 2)
    et, phi = plane(tt)
    return phi, state(et, phi)[1]


def ultimate_state(N, ecu):
    eud = 0.0675
    # pivot A: bottom bar at -eud, top from -eud to ecu
    def fa(tt):
        et = -eud + tt * (ecu + eud)
        return state(et, (et + eud) / d)[0] - N
    if fa(1.0) >= 0:
        tt = brent(fa, 0, 1)
        et = -eud + tt * (ecu + eud)
        phi = (et + eud) / d
    else:
        # pivot B: top at ecu, curvature falling
        def fb(phi):
            return state(ecu, phi)[0] - N
        phi = brent(fb, ecu / L * 1e-3, (ecu + eud) / d)
        et = ecu
    return phi, state(et, phi)[1]


def capacity(N, alfa_omega):
    ecu = 0.0035 + 0.1 * alfa_omega
    phy, My = yield_state(N)
    phu, Mu = ultimate_state(N, ecu)
    phys = phy * abs(Mu) / abs(My)
    return dict(phiY=phy, My=My, phiU=phu, Mu=Mu, phiYstar=phys, mu=phu / phys, ecu=ecu)


def demand(q0, MEd, MRd, TC, T1):
    q = max(1.0, q0 * abs(MEd) / abs(MRd)) if MRd else q0
    return 1.2 * (2 * q - 1) if T1 >= TC else 1.2 * (1 + 2 * (q - 1) * TC / T1)


print("demand q0 3 MEd/MRd 0.6 T1<TC:", demand(3, 1.5e6, 2.5e6, 0.5, 0.4))
atteso("demand q0 3 MEd/MRd 0.6 T1<TC", demand(3, 1500000.0, 2500000.0, 0.5, 0.4), 3.6, 3.6e-06)
print("demand q0 3 MEd/MRd 0.6 T1>TC:", demand(3, 1.5e6, 2.5e6, 0.5, 0.8))
atteso("demand q0 3 MEd/MRd 0.6 T1>TC", demand(3, 1500000.0, 2500000.0, 0.5, 0.8), 3.12, 3.12e-06)
print("demand q0 3 MEd/MRd 0.2 (q0' = 1):", demand(3, 0.5e6, 2.5e6, 0.5, 0.4))
print("demand q0 4 MEd/MRd 1 T1<<TC:", demand(4, 2.5e6, 2.5e6, 0.5, 0.2))
atteso("demand q0 4 MEd/MRd 1 T1<<TC", demand(4, 2500000.0, 2500000.0, 0.5, 0.2), 19.2, 1.92e-05)
for N, ao in [(60000, 0.1), (200000, 0.0)]:
    r = capacity(N, ao)
    print(f"capacity N {N} alpha omega {ao}:", ", ".join(f"{k}={v:.9g}" for k, v in r.items()))
    [atteso("v", v, [1.53857246e-05, None, 0.000319757124, None, 2.10957211e-05, 15.1574399, 0.0135, 1.92487088e-05, None, 3.85194236e-05, None, None, 1.75651722, None], 1.53e-05) for (k, v) in r.items()]


# --- 3. chord rotation -------------------------------------------------------
fc, fy, Esc = 200.0, 4000.0, 2.1e6
ey = fy / Esc


def par(e):
    if e <= 0:
        return 0.0
    if e < 0.002:
        return fc * (1 - (1 - e / 0.002) ** 2)
    return fc


def par_v(e):
    """par of each strain of an array (squared with pow(), as above)."""
    return np.where(e <= 0, 0.0, np.where(e < 0.002, fc * (1 - np.power(1 - e / 0.002, 2.0)), fc))


_LEGGI_V[par] = par_v


def state_c(eps_top, phi):
    n1, m1 = conc_force(eps_top, phi, par)
    n2, m2 = steel_force(eps_top, phi, fy, Esc)
    return n1 + n2, m1 + m2


def phi_yield_c(N):
    def f(x):  # x: neutral-axis depth; bottom bar at ey
        phi = ey / (d - x)
        return state_c(phi * x, phi)[0] - N
    x = brent(f, 1e-6, d * 0.999)
    return ey / (d - x)


def phi_ult_c(N):
    """Concrete edge at 0.0035 with the steel at d within 0.01; where the
    axial force cannot be carried so, the steel at d at 0.04 (else 0.01)
    with the edge within 0.0035 (the existing members' routine)."""
    def f(phi):
        return state_c(0.0035, phi)[0] - N
    lo, hi = 0.0035 / d, (0.0035 + 0.01) / d
    if (f(lo) > 0) != (f(hi) > 0):
        return brent(f, lo, hi)
    for es in (0.04, 0.01):
        def g(x):  # neutral-axis depth, steel at d at es
            phi = es / (d - x)
            return state_c(phi * x, phi)[0] - N
        xmax = 0.0035 * d / (0.0035 + es)
        if (g(1e-9) > 0) != (g(xmax) > 0):
            x = brent(g, 1e-9, xmax)
            return es / (d - x)
    raise ValueError("no ultimate curvature")


def chord(N, M, V, dem, stato):
    Lv = M / V
    phy = phi_yield_c(N)
    phu = phi_ult_c(N)
    db = fi / 1000
    ty = phy * 100 * (Lv / 100) / 3 + 0.002 * (1 - 0.125 * Lv / L) + 0.13 * phy * 100 * db * (fy / 10) / math.sqrt(fc / 10)
    Lpl = 0.1 * Lv + 0.17 * L + 0.24 * (fi / 10) * (fy / 10) / math.sqrt(fc / 10)
    tu = (ty + (phu - phy) * Lpl * (1 - 0.5 * min(Lpl / Lv, 2))) / 1.5 / 1.6
    cap = ty if stato == 1 else (tu if stato == 8 else 0.75 * tu)
    return dict(Lv=Lv, phiY=phy, phiU=phu, thetaY=ty, Lpl=Lpl, thetaU=tu, cap=cap, S=cap / dem)


for name, args in [("SLV pass", (60000, 6e6, 20000, 0.002, 0)), ("SLV fail", (60000, 6e6, 20000, 0.004, 0)),
                   ("SLD pass", (60000, 6e6, 20000, 0.002, 1)), ("SLD fail", (60000, 6e6, 20000, 0.004, 1)),
                   ("SLC fail", (60000, 6e6, 20000, 0.004, 8))]:
    r = chord(*args)
    print(f"chord {name}:", ", ".join(f"{k}={v:.9g}" for k, v in r.items()))
    [atteso("v", v, [300, 1.41144936e-05, None, None, 89.7595031, None, None, None, 300, 1.41144936e-05, None, None, 89.7595031, None, None, None, 300, 1.41144936e-05, None, None, 89.7595031, None, None, None, 300, 1.41144936e-05, None, None, 89.7595031, None, None, None, 300, 1.41144936e-05, None, None, 89.7595031, None, None, None], 0.0003) for (k, v) in r.items()]


# --- 3b. chord rotation on the section engine's planes -----------------------
import os  # noqa: E402
import sys  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curvatura_snervamento as cs  # noqa: E402

sez = cs.Sez([(0, t, 0, L)], [(x, y, fi) for y in rows for x in (a, t - a)], 0.5)


def chord_engine(N, M, V, dem, stato):
    Lv = M / V
    phy = cs.yield_plane(sez, N, fc, fy)[0]
    phu = cs.ultimate_plane(sez, N, fc, fy, 0.075)
    ty = phy * 100 * (Lv / 100) / 3 + 0.002 * (1 - 0.125 * Lv / L) + 0.13 * phy * 100 * (fi / 1000) * (fy / 10) / math.sqrt(fc / 10)
    Lpl = 0.1 * Lv + 0.17 * L + 0.24 * (fi / 10) * (fy / 10) / math.sqrt(fc / 10)
    tu = (ty + (phu - phy) * Lpl * (1 - 0.5 * min(Lpl / Lv, 2))) / 1.5 / 1.6
    cap = ty if stato == 1 else (tu if stato == 8 else 0.75 * tu)
    return dict(Lv=Lv, phiY=phy, phiU=phu, thetaY=ty, Lpl=Lpl, thetaU=tu, cap=cap, S=cap / dem)


print("chord on the engine's planes:",
      ", ".join(f"{k}={v:.9g}" for k, v in chord_engine(60000, 6e6, 20000, 0.004, 8).items()))
[atteso("v", v, [300, 1.41145041e-05, 9.45956748e-05, 0.00323339099, 89.7595031, 0.00390693498, 0.00390693498, None], 0.0003) for (k, v) in chord_engine(60000, 6000000.0, 20000, 0.004, 8).items()]
