#!/usr/bin/env python3
"""Chord rotation at yield and at collapse of existing members, by hand.

Reference for test_rotazioni_corda.cpp. Independent of the program: the
concrete is integrated over 20000 strips (the program uses 50 layers), the
neutral axis found by plain bisection on the strain plane, the formulas
typed again from the code:

  Circolare 2019 C8.7.2.3.2 (C8.7.2.7a) / EN 1998-3 (A.10b), beams and columns:
    theta_y = phi_y Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 phi_y db fy/sqrt(fc)
    (m, MPa);
  C8.7.2.6 / EN 1998-3 (A.4) plastic hinge:
    Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc);
    theta_u = 1/gel [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)],
    gel = 1.5 for primary members, x 0.85 without seismic detailing;
  C8.7.2.5 / EN 1998-3 (A.1) empirical:
    theta_u = 1/gel 0.016 0.3^nu [max(0.01,w')/max(0.01,w) fc]^0.225
              (Lv/h)^0.35 25^(alpha rho_sx fyw/fc) 1.25^(100 rho_d);
  C8.7.4.2.1 RC jacket: theta_y, theta_u of the monolithic member x 0.9.

Laws of the analysis: bars elastic-perfectly plastic, Es = 2 100 000
daN/cm2; concrete parabola 1000 fc e (1 - 250 e) up to 0.002, then fc.
Yield: tension bar at depth d at fy/Es (fy/Es with the member's Es); the
beam with linear concrete (Ec), the column with the parabola. Collapse
curvature: concrete edge at 0.0035 with the steel at d up to 0.01, else
the steel at d at 0.04 with the concrete edge up to 0.0035.
Units daN, cm; N positive in compression; bar y from the centre, the
compressed edge at +h/2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rotazioni_corda.cpp",)

import math

import numpy as np

ES_BAR = 2.1e6
STRISCE = 20000
# (i + 0.5) of each strip, as a plain loop over the strips has it.
_META = np.arange(STRISCE, dtype=float) + 0.5


def sig_s(e, fy):
    return ES_BAR * e if e < fy / ES_BAR else fy


def sig_c(e, fc):
    """The parabola over an array of strains."""
    return np.where(e >= 0.002, fc, 1000 * fc * e * (1 - 250 * e))


def area(dmm):
    return math.pi * (dmm / 20.0) ** 2


def forza_barre(barre, yna, scala, fy):
    """scala: strain per cm of distance from the neutral axis."""
    n = 0.0
    for y, dmm in barre:
        f = sig_s(abs(y - yna) * scala, fy) * area(dmm)
        n += -f if y < yna else f
    return n


def forza_cls_parabola(b, x, ec, fc):
    if x <= 0:
        return 0.0
    dt = x / STRISCE
    # The strips as arrays, added one after the other (cumsum) in the order
    # of the plain loop: the same sum as strip by strip.
    e = (x - _META * dt) * ec / x
    return float(np.cumsum(dt * b * sig_c(e, fc))[-1])


def N_snervamento(sez, phi, eps_s, fy, fc, Ec, lineare):
    b, h, d, barre = sez
    X = eps_s / phi
    x = d - X
    n = 0.0
    if x > 0:
        ec = eps_s * x / X
        n += 0.5 * ec * Ec * b * x if lineare else forza_cls_parabola(b, x, ec, fc)
    return n + forza_barre(barre, h / 2 - x, eps_s / X, fy)


def N_ultimo(sez, phi, ecu, fy, fc):
    b, h, d, barre = sez
    x = ecu / phi
    return forza_cls_parabola(b, x, ecu, fc) + forza_barre(barre, h / 2 - x, ecu / x, fy)


def radice(f, lo, hi, Nt):
    flo, fhi = f(lo) - Nt, f(hi) - Nt
    if flo * fhi > 0:
        return None
    for _ in range(80):
        m = 0.5 * (lo + hi)
        fm = f(m) - Nt
        if (fm > 0) == (fhi > 0):
            hi, fhi = m, fm
        else:
            lo, flo = m, fm
    return 0.5 * (lo + hi)


def phi_y(sez, fy, Es, fc, Ec, lineare, Nt):
    # Outside the search range (N above the plane with the concrete edge at
    # 3.5 permille) the curvature of that plane is kept and flagged.
    d = sez[2]
    eps = fy / Es
    p = radice(lambda p: N_snervamento(sez, p, eps, fy, fc, Ec, lineare), eps / d, (eps + 0.0035) / d, Nt)
    if p is None:
        print("  (yield search out of range: the bound with the concrete at 3.5 permille)")
        return (eps + 0.0035) / d
    return p


def phi_u(sez, fy, fc, Nt):
    d = sez[2]
    p = radice(lambda p: N_ultimo(sez, p, 0.0035, fy, fc), 0.0035 / d, 0.0135 / d, Nt)
    if p is not None:
        return p, 'calcestruzzo'
    for es in (0.04, 0.01):
        p = radice(lambda p: N_snervamento(sez, p, es, fy, fc, 0, False), es / d, (es + 0.0035) / d, Nt)
        if p is not None:
            return p, f'acciaio {es}'
    return None, ''


def theta_y(phi, Lv, h, db, fy, fc):
    return phi * Lv / 3 + 0.0013 * (1 + 1.5 * h / Lv) + 0.13 * (100 * phi) * (db / 1000) * (fy / 10) / math.sqrt(fc / 10)


def lpl(db, h, Lv, fy, fc):
    return 0.1 * Lv + 0.17 * h + 0.24 * (db / 10) * (fy / 10) / math.sqrt(fc / 10)


def theta_u_cerniera(ty, py, pu, Lv, L, gel, dettagli):
    t = (ty + (pu - py) * L * (1 - 0.5 * min(L / Lv, 2))) / gel
    return t if dettagli else 0.85 * t


def caso(nome, b, h, barre, fc, fy, Es, Ec, lineare, N, Lv, delta, dettagli, fattore=1.0, staffa=None):
    d = h / 2 + abs(min(y for y, _ in barre))
    sez = (b, h, d, barre)
    db = sum(dm for _, dm in barre) / len(barre)
    py = phi_y(sez, fy, Es, fc, Ec, lineare, N)
    ty = theta_y(py, Lv, h, db, fy, fc)
    # The collapse check takes the yield curvature from the parabola.
    pyu = phi_y(sez, fy, Es, fc, Ec, False, N)
    tyu = theta_y(pyu, Lv, h, db, fy, fc)
    pu, limite = phi_u(sez, fy, fc, N)
    L = lpl(db, h, Lv, fy, fc)
    print(f"{nome}: d={d:.4f} db={db:.4f}")
    atteso("d", d, [46, None, None, None], 4.6e-05)
    print(f"  yield  : phi_y={py:.8e} theta_y={ty * fattore:.8e} demand={delta / Lv:.6e} ratio={ty * fattore / (delta / Lv):.6f}")
    atteso("yield  : phi_y", py, [5.40444601e-05, 0.000215201465, 0.000106501633, 8.45006344e-05], 1e-06)
    atteso("theta_y", ty * fattore, [0.00792806494, 0.0168540624, 0.00986945921, 0.00731475442], 1e-06)
    atteso("demand", delta / Lv, [0.005, None, None, None], 1e-06)
    atteso("ratio", ty * fattore / (delta / Lv), [1.585613, 4.213516, 2.467365, 1.828689], 5.05e-07)
    if pu is None:
        # Neither collapse plane carries N: the empirical formula with the
        # stirrups (one leg of ds at s), fyw = fy, core b x h, sum bi^2 =
        # 2 b^2 + 2 h^2, As and As' the bars within 2 cm of the two faces.
        ds, s = staffa
        ymax = max(y for y, _ in barre)
        ymin = min(y for y, _ in barre)
        As = sum(area(dm) for y, dm in barre if y < ymin + 2)
        Asp = sum(area(dm) for y, dm in barre if y > ymax - 2)
        nu = max(0.0, N / (b * h * fc))
        w, wp = As * fy / (b * h * fc), Asp * fy / (b * h * fc)
        alfa = (1 - s / (2 * b)) * (1 - s / (2 * h)) * (1 - (2 * b * b + 2 * h * h) / (6 * b * h))
        rho = area(ds) / (b * s)
        tu = (1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, wp) / max(0.01, w) * fc / 10) ** 0.225
              * (Lv / h) ** 0.35 * 25 ** (alfa * rho * fy / fc))
        if not dettagli:
            tu *= 0.85
        print(f"  collapse: phi_y={pyu:.8e} theta_y={tyu:.8e} no plane -> empirical Lpl={L:.6f} theta_u={tu * fattore:.8e} ratio={tu * fattore / (delta / Lv):.6f}")
        atteso("collapse: phi_y", pyu, 0.000215201465, 1e-06)
        atteso("theta_y", tyu, 0.0168540624, 1e-06)
        atteso("no plane -> empirical Lpl", L, 57.880605, 5.05e-07)
        atteso("theta_u", tu * fattore, 0.012795584, 1e-06)
        atteso("ratio", tu * fattore / (delta / Lv), 3.198896, 3.2e-06)
        return
    tu = theta_u_cerniera(tyu, pyu, pu, Lv, L, 1.5, dettagli)
    print(f"  collapse: phi_y={pyu:.8e} theta_y={tyu:.8e} phi_u={pu:.8e} ({limite}) Lpl={L:.6f} theta_u={tu * fattore:.8e} ratio={tu * fattore / (delta / Lv):.6f}")
    atteso("collapse: phi_y", pyu, [5.64453657e-05, 0.000106501633, 8.45006344e-05], 1e-06)
    atteso("theta_y", tyu, [None, 0.00986945921, None], 1e-06)
    atteso("phi_u", pu, [0.000939140704, 0.000268060394, 0.000300217664], 1e-06)
    atteso("Lpl", L, [69.196741, 69.025756, 66.727372], 6.67e-05)
    atteso("theta_u", tu * fattore, [0.0414956869, 0.0104580162, 0.00985325347], 1e-06)
    atteso("ratio", tu * fattore / (delta / Lv), [8.299137, 2.614504, 2.463313], 5.05e-07)


# Beam 30 x 50: 2 phi 14 at the bottom, 2 phi 12 at the top, axes 4 cm from
# the faces; fc 200, fy 4400, Es 2 100 000, Ec 300 000 daN/cm2; N = 0;
# Lv 300, delta 1.5 cm; seismic detailing.
trave = [(-21.0, 14)] * 2 + [(21.0, 12)] * 2
caso("trave", 30, 50, trave, 200, 4400, 2.1e6, 3.0e5, True, 0.0, 300, 1.5, True)

# A 30 x 30 column, 4 phi 16 at +-11, nearly crushed (N = 160000 daN):
# no collapse plane carries N, the empirical formula with phi 8 / 15.
pil2 = [(-11.0, 16)] * 2 + [(11.0, 16)] * 2
caso("pilastro compresso", 30, 30, pil2, 200, 4400, 2.1e6, 3.0e5, False, 160000.0, 150, 0.6, True, 1.0, (8, 15))

# Column 40 x 40: 8 phi 20 (corners and face middles, axes 4 cm from the
# faces); N = 60000 daN; Lv 150, delta 0.6 cm; no seismic detailing.
pil = [(-16.0, 20)] * 3 + [(0.0, 20)] * 2 + [(16.0, 20)] * 3
caso("pilastro", 40, 40, pil, 200, 4400, 2.1e6, 3.0e5, False, 60000.0, 150, 0.6, False)

# Column 30 x 30 jacketed to 45 x 45: the old 4 phi 16 at +-11, the jacket's
# 8 phi 20 at +-18.5 (corners and face middles); worked as one section,
# theta x 0.9; N = 40000, Lv 150, delta 0.6; no seismic detailing.
camicia = [(-11.0, 16)] * 2 + [(11.0, 16)] * 2 + [(-18.5, 20)] * 3 + [(0.0, 20)] * 2 + [(18.5, 20)] * 3
caso("camicia", 45, 45, camicia, 200, 4400, 2.1e6, 3.0e5, False, 40000.0, 150, 0.6, False, 0.9)


# Empirical theta_u, the 30 x 30 column of the pushover's test: 3 phi 16 a
# face (6.032 cm2), fy = fyw = 400, fc = 20 MPa, two legs phi 8 / 15 on a
# 24 x 24 core, sum bi^2 = 4 24^2, N = 300 kN, no seismic detailing.
def empirica(Lv, cap=math.inf):
    nu = 30000 / (900 * 200)
    w = 6.032 * 4000 / (900 * 200)
    alfa = (1 - 15 / 48) ** 2 * (1 - 4 * 576 / (6 * 576))
    rho = 2 * math.pi * 0.4 ** 2 / (30 * 15)
    return (1 / 1.5 * 0.016 * 0.3 ** nu * (max(0.01, w) / max(0.01, w) * 20) ** 0.225
            * min(cap, Lv / 30) ** 0.35 * 25 ** (alfa * rho * 400 / 20) * 0.85)


print(f"empirica Lv 150: {empirica(150):.8e}")
atteso("empirica Lv 150", empirica(150), 0.0261525014, 1e-06)
print(f"empirica Lv 600: {empirica(600):.8e}  bounded at Lv/h 9: {empirica(600, 9):.8e}")
atteso("empirica Lv 600", empirica(600), 0.0424848638, 1e-06)
atteso("bounded at Lv/h 9", empirica(600, 9), 0.0321261446, 1e-06)

# The same column wrapped in two layers of 0.165 mm CFRP (Ef 230000 MPa,
# eps_fk 15 permille, eta_a 0.85, gamma_f 1.10), corners rounded to 2 cm:
# EN 1998-3 A.4.4.3 adds alpha_f rho_f ff,e/fc to the exponent of 25, with
# alpha_f = 1 - ((b - 2R)^2 + (h - 2R)^2)/(3 b h), rho_f = 2 tf/bw (the
# wrap parallel to the loading direction over the width across it, A.4.4.3(2)),
# ff,e = Ef min(eta_a eps_fk/gamma_f, 0.004).
tf = 2 * 0.0165
af = 1 - 2 * (30 - 4) ** 2 / (3 * 900)
rf = 2 * tf / 30
ffe = 230000 * min(0.85 * 0.015 / 1.10, 0.004)
print(f"wrap: alpha_f={af:.8f} rho_f={rf:.8e} ffe={ffe:.4f} theta_u={empirica(150) * 25 ** (af * rf * ffe / 20):.8e}")
atteso("wrap: alpha_f", af, 0.49925926, 1e-06)
atteso("rho_f", rf, 0.0022, 1e-06)
atteso("ffe", ffe, 920, 0.00092)
atteso("theta_u", empirica(150) * 25 ** (af * rf * ffe / 20), 0.0307711838, 1e-06)
