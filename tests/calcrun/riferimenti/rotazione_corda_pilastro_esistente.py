"""Chord-rotation capacity of a ground-storey column of the existing-building
example (30x40, 4 Ø14 at the corners, cover 3 cm to the bar axes, Ø6/20
two-leg ties, fc = 200/1.2, fy = 4400/1.2 daN/cm², ribbed bars, no seismic
detailing), by Circolare 2019 C8.7.2.3.2 (NTC 2018 §8.7.2):

  θy  (C8.7.2.7a) = φy Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 φy db fy/√fc
  θu  (C8.7.2.5)  = 1/γel · 0.016 · 0.3^ν · [max(0.01,ω')/max(0.01,ω) fc]^0.225
                    · (Lv/h)^0.35 · 25^(α ρsx fyw/fc) · 1.25^(100 ρd),
                    × 0.85 for members without seismic detailing, γel = 1.5
  θu  (C8.7.2.1)  = 1/γel [θy + (φu − φy) Lpl (1 − 0.5 Lpl/Lv)],
      Lpl (C8.7.2.6) = 0.1 Lv + 0.17 h + 0.24 db fy/√fc
  SLV: θ ≤ 3/4 θu (C8.7.2.3.2 / NTC 2018 §8.7.2).

Units: MPa, m, rad. φy, φu from a layered section (parabola-rectangle
concrete, elastic-perfectly plastic steel), εcu = 0.0035 unconfined (the
Ø6/20 ties give α ρsx fyw ≈ 0.04 MPa: no confinement worth counting),
εsu = 0.04 (EN 1998-3 A.3.2.2; the steel limit does not govern here).

Also the strain the pushover's fibre engine takes as the core's ultimate
strain (Kent and Park, stress down to 20 % fc), to show where its SLV falls.
Cantilever of the pushover test (mensola): the same column L long, fixed at
its foot, pushed at its top along the 40 cm side. Its foot's chord rotation
is the top displacement over L (the foot does not turn: θ = δ/L holds the
elastic part and the plastic part alike) and its shear span Lv = M/V = L,
so the push reaches SLV at δ = 3/4 θu L and SLC at δ = θu L, θu by the
empirical formula with Lv = L (Lv/h below the bound 9 of the fibre model).
Run: python3 rotazione_corda_pilastro_esistente.py [N_kN]
     python3 rotazione_corda_pilastro_esistente.py mensola [L_cm N_kN]
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso, and the
# cantilever it runs.
TEST_CPP = ("tests/calcrun/test_pushover_corda.cpp",)
ARGOMENTI = ((), ("mensola", "300", "200"))

import sys
import numpy as np

fc = 20.0 / 1.2          # MPa
fy = 440.0 / 1.2         # MPa
Es = 200000.0
b_, h_ = 0.30, 0.40      # m
c = 0.03                 # bar axis from the edge
db = 0.014
As1 = 2 * np.pi * db**2 / 4   # one face
dst, s = 0.006, 0.20
Lv = 1.50                # half the 3.00 m storey


def sigma_c(e):
    e = np.asarray(e)
    return np.where(e <= 0, 0.0, np.where(e < 0.002, fc * (2 * e / 0.002 - (e / 0.002) ** 2), fc))


def sigma_s(e):
    return np.clip(Es * e, -fy, fy)


# The layers of a section, made once (the same operations each time).
_strati = {}


def strati(h):
    if h not in _strati:
        y = np.linspace(0, h, 401)
        yc = 0.5 * (y[1:] + y[:-1])
        dy = y[1] - y[0]
        _strati[h] = (yc, dy)
    return _strati[h]


def forza_calcestruzzo(phi, eps_top, b, h):
    yc, dy = strati(h)
    ec = eps_top - phi * (h - yc)
    return sigma_c(ec) * b * dy, yc


def stato(phi, eps_top, b, h, N):
    """Force (MN, compression +) and moment of the plane eps(y) = eps_top - phi (h - y)."""
    fc_, yc = forza_calcestruzzo(phi, eps_top, b, h)
    Fc = np.sum(fc_)
    Mc = np.sum(fc_ * (yc - h / 2))
    F, M = Fc, Mc
    for ys in (c, h - c):
        es = eps_top - phi * (h - ys)
        F += sigma_s(es) * As1
        M += sigma_s(es) * As1 * (ys - h / 2)
    return F - N, M


# Each section's layer depths below the top, h - y, made once.
_sotto_il_lembo = {}


def forza(phi, eps_top, b, h, N):
    """stato's force alone (the same operations, with less of numpy's
    overhead per call: the plane searches make tens of thousands)."""
    if h not in _sotto_il_lembo:
        _sotto_il_lembo[h] = h - strati(h)[0]
    dy = strati(h)[1]
    ec = eps_top - phi * _sotto_il_lembo[h]
    r = ec / 0.002
    sc = np.where(ec <= 0, 0.0, np.where(ec < 0.002, fc * (2 * ec / 0.002 - r ** 2), fc))
    F = np.sum(sc * b * dy)
    for ys in (c, h - c):
        es = Es * (eps_top - phi * (h - ys))
        # np.clip of one number, as min and max
        F += (fy if es > fy else -fy if es < -fy else es) * As1
    return F - N


def piano(phi, b, h, N):
    lo, hi = -0.05, 0.05
    for _ in range(200):
        m = 0.5 * (lo + hi)
        if forza(phi, m, b, h, N) > 0:
            hi = m
        else:
            lo = m
    return 0.5 * (lo + hi)


def phi_y(b, h, N):
    # first yield of the tension bars (or the concrete edge at 0.002 first)
    d = h - c
    lo, hi = 1e-5, 0.1
    for _ in range(100):
        phi = 0.5 * (lo + hi)
        et = piano(phi, b, h, N)
        es = et - phi * d
        if -es >= fy / Es or et >= 0.002:
            hi = phi
        else:
            lo = phi
    return hi


def phi_u(b, h, N, ecu=0.0035, esu=0.04):
    d = h - c
    lo, hi = 1e-4, 1.0
    for _ in range(100):
        phi = 0.5 * (lo + hi)
        et = piano(phi, b, h, N)
        if et >= ecu or -(et - phi * d) >= esu:
            hi = phi
        else:
            lo = phi
    return hi


def theta_u_empirica(b, h, N, Lv_, gamma_el=1.5, dettagli=0.85):
    """Circolare 2019 (C8.7.2.1): 1/γel 0.016 0.3^ν [max(0.01,ω')/max(0.01,ω) fc]^0.225
    (Lv/h)^0.35 25^(α ρsx fyw/fc) 1.25^(100 ρd), × 0.85 without seismic detailing;
    symmetric bars (ω' = ω), ρd = 0, fyw = fy."""
    nu = max(N, 0.0) / (b * h * fc)
    b0, h0 = b - 2 * c, h - 2 * c
    sbi2 = 2 * b0**2 + 2 * h0**2
    alfa = (1 - s / (2 * b0)) * (1 - s / (2 * h0)) * (1 - sbi2 / (6 * b0 * h0))
    rsx = 2 * np.pi * dst**2 / 4 / (b * s)
    return (dettagli / gamma_el * 0.016 * 0.3**nu * fc ** 0.225
            * (Lv_ / h) ** 0.35 * 25 ** (alfa * rsx * fy / fc))


def mensola(L_cm, N_kN):
    """SLV and SLC top displacements (cm) of the cantilever pushed along the 40 cm side."""
    tu = theta_u_empirica(b_, h_, N_kN / 1000, L_cm / 100)
    return dict(thetau=tu, slv=0.75 * tu, d_slv=0.75 * tu * L_cm, d_slc=tu * L_cm)


def capacita(b, h, N, gamma_el=1.5, dettagli=0.85):
    py, pu = phi_y(b, h, N), phi_u(b, h, N)
    ty = py * Lv / 3 + 0.0013 * (1 + 1.5 * h / Lv) + 0.13 * py * db * fy / np.sqrt(fc)
    nu = N / (b * h * fc)
    w = As1 * fy / (b * h * fc)
    b0, h0 = b - 2 * c, h - 2 * c
    sbi2 = 2 * b0**2 + 2 * h0**2
    alfa = (1 - s / (2 * b0)) * (1 - s / (2 * h0)) * (1 - sbi2 / (6 * b0 * h0))
    rsx = 2 * np.pi * dst**2 / 4 / (b * s)
    tu_emp = (dettagli / gamma_el * 0.016 * 0.3**nu * (max(0.01, w) / max(0.01, w) * fc) ** 0.225
              * (Lv / h) ** 0.35 * 25 ** (alfa * rsx * fy / fc))
    Lpl = 0.1 * Lv + 0.17 * h + 0.24 * db * fy / np.sqrt(fc)
    tu_cer = (ty + (pu - py) * Lpl * (1 - 0.5 * Lpl / Lv)) / gamma_el
    return dict(phiy=py, phiu=pu, thetay=ty, Lpl=Lpl, thetau_emp=tu_emp, thetau_cer=tu_cer,
                slv_emp=0.75 * tu_emp, slv_cer=0.75 * tu_cer, nu=nu, alfa=alfa, rhosx=rsx)


def kent_park_eu(g=0.2, eps0=0.002):
    # the fibre engine's core: Kent and Park, strain where the stress is g fc
    A = np.pi * dst**2 / 4 * 1e4  # cm²
    b1, b2, cc = 30.0, 40.0, 3.0
    core = (b2 - 2 * cc) * (b1 - 2 * cc)
    rho = (2 * (b1 + b2) - 8 * cc) * (100 / (s * 100) * A) / (core * 100)
    r = np.sqrt((min(b1, b2) - 2 * cc) / (s * 100))
    e50h = 0.75 * rho * r
    e50u = (0.29 * fc + 3) / (145 * fc - 1000)
    K = 1 + rho * fy / fc
    Z = 0.5 / (e50u + e50h - K * eps0)
    return eps0 + (1 - g) / Z


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "mensola":
        L_cm = float(sys.argv[2]) if len(sys.argv) > 2 else 300.0
        N_kN = float(sys.argv[3]) if len(sys.argv) > 3 else 200.0
        print("mensola L =", L_cm, "cm, N =", N_kN, "kN:",
              {k: round(v, 5) for k, v in mensola(L_cm, N_kN).items()})
        if (L_cm, N_kN) == (300.0, 200.0):
            r = mensola(L_cm, N_kN)
            atteso("mensola thetau", r["thetau"], 0.030891432703465536, 1e-9)
            atteso("mensola d_slv", r["d_slv"], 6.950572358279746, 1e-9)
            atteso("mensola d_slc", r["d_slc"], 9.26742981103966, 1e-9)
        sys.exit(0)
    N = (float(sys.argv[1]) if len(sys.argv) > 1 else 200.0) / 1000  # MN
    for nome, b, h in (("flessione nel lato 40", b_, h_), ("flessione nel lato 30", h_, b_)):
        r = capacita(b, h, N)
        print(nome, {k: round(v, 5) for k, v in r.items()})
    print("Kent-Park eu core", round(kent_park_eu(), 5), "3/4:", round(0.75 * kent_park_eu(), 5))
