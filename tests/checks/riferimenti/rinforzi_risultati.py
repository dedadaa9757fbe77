#!/usr/bin/env python3
"""Hand references of test_rinforzi_risultati.cpp.

1. FRP shear of a member end (CNR-DT 200 R1/2013 4.3.3) with stirrups at 90
   degrees and the strut (NTC 2018 4.1.2.3.5.2), units daN, cm, mm, MPa as
   the record keeps them:
   - Gamma_Fd = kb kG sqrt(fck fctm / gamma_c) (4.2), kG = 0.037 mm, kb = 1
     for U-strips and wraps, strengths in MPa;
   - f_bd = 2 Gamma_Fd / s_u, s_u = 0.25 mm (4.3);
   - l_ed = max(1/(1.2 f_bd) sqrt(pi^2 Ef tf Gamma_Fd / 2), 200 mm) (4.1);
   - f_fdd = 1/gamma_fd sqrt(2 Ef Gamma_Fd / tf) (4.5);
   - U-strips: f_fed = f_fdd [1 - 1/3 l_ed sin(beta) / min(0.9 d, hw)] (4.25);
   - closed wrap: f_fed = f_fdd [1 - 1/6 l_ed sin(beta)/min(0.9 d, h)]
       + 1/2 (phi_R f_fd - f_fdd) [1 - l_ed sin(beta)/min(0.9 d, h)] (4.26),
     phi_R = 0.2 + 1.6 r_c / b_w (4.27);
   - V_Rd,f = 1/gamma_Rd 0.9 d f_fed 2 tf (cot theta + cot beta) bf/pf
     (4.23), gamma_Rd = 1.2;
   - V_Rd,s = 0.9 d Asw/s fyd cot theta (NTC 4.1.27);
   - V_Rd,max = 0.9 d bw alpha_c 0.5 fcd cot theta/(1 + cot^2 theta) (4.1.28),
     alpha_c = 1 + sigma_cp/fcd up to 0.25 fcd (4.1.29);
   - V_Rd = min(V_Rd,s + V_Rd,f, V_Rd,max) (CNR (4.19)); theta where the
     truss and the strut fail together, 1 <= cot theta <= 2.5: with beta 90
     degrees (a + b) cot = c cot/(1 + cot^2), cot = sqrt(c/(a + b) - 1).
2. Column jacketed in reinforced concrete (Circolare 2019 C8.7.4.2.1): the
   monolithic 50 x 50 section, concrete strength weighted by area, its
   resisting moment at the acting N times 0.9; parabola-rectangle concrete
   (NTC 2018 4.1.2.1.2.1: eps_c2 2 permille, eps_cu 3.5 permille), elastic-
   plastic bars, strain plane with the top fibre at eps_cu, solved by
   bisection on the neutral axis and integrated over 20000 strips.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_rinforzi_risultati.cpp",)

import math

import numpy as np


def taglio_frp(schema, b, h, c, t1, strati, bf, pf, Ef, fck, fctm, fcd, N, ds, passo, bracci, fyw, VEd, rc=0.0,
               ffd=0.0, hw=None, lato=None):
    tf = t1 * strati
    G = 0.037 * 1.0 * math.sqrt(fck * fctm / (100 * 1.5))
    fbd = 2 * G / 0.25
    led = max(1 / (1.2 * fbd) * math.sqrt(math.pi ** 2 / 2 * Ef * 1000 * tf * G), 200.0)
    ffdd = 1 / 1.2 * math.sqrt(2 * Ef * 1000 * G / tf)
    d = h - c
    if schema == 1:
        z = min(10 * hw, 0.9 * d * 10)
        ffed = ffdd * (1 - led / z / 3)
    else:
        z = min(10 * h, 0.9 * d * 10)
        phiR = min(0.2 + 1.6 * rc / lato, 1.0)
        ffed = ffdd * (1 - led / z / 6) + 0.5 * (phiR * ffd - ffdd) * (1 - led / z)
    w = bf / pf
    # per unit cot theta (daN)
    bfrp = w / 1.2 * 0.9 * d * 10 * ffed * 2 * tf / 10
    Asw = bracci * math.pi * ds ** 2 / 4
    a = 0.9 * d * 10 * Asw / (10 * passo) * 0.1 * fyw / 10
    scp = -N / (b * h)
    ac = 1.0 if scp <= 0 else (1 + scp / fcd if scp < 0.25 * fcd else 1.25)
    cc = b * 10 * 0.9 * d * 10 * ac * 0.5 * 0.1 * fcd / 10
    x = cc / (a + bfrp) - 1
    cot = min(max(math.sqrt(x) if x > 0 else 1.0, 1.0), 2.5)
    Vw, Vf, Vmax = a * cot, bfrp * cot, cc * cot / (1 + cot ** 2)
    VRd = min(Vw + Vf, Vmax)
    return dict(led=led, ffdd=ffdd, ffed=ffed, cot=cot, Vw=Vw, Vf=Vf, Vmax=Vmax, VRd=VRd, cs=VRd / VEd)


def sezione_camicia(N, fc, fyd, barre, B=50.0, H=50.0, ecu=0.0035, ec2=0.002, Es=2.0e6, n=20000):
    dy = H / n
    ym = [-H / 2 + (i + 0.5) * dy for i in range(n)]
    ya = np.array(ym)

    def forze(x):
        # compression positive, top fibre at +H/2; the compressed strips as
        # arrays, summed bottom up as the strip loop adds them
        eps = ecu * (ya - (H / 2 - x)) / x
        k = eps > 0
        sig = parabola_rettangolo(eps[k], fc, ec2)
        Nc = somma_in_ordine(sig * B * dy)
        Mc = somma_in_ordine(sig * ya[k] * B * dy)
        Ns = Ms = 0.0
        for (yb, A) in barre:
            e = ecu * (yb - (H / 2 - x)) / x
            s = max(-fyd, min(fyd, Es * e))
            Ns += s * A
            Ms += s * A * yb
        return Nc + Ns, Mc + Ms

    lo, hi = 1.0, 200.0
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        if forze(mid)[0] > N:
            hi = mid
        else:
            lo = mid
    x = 0.5 * (lo + hi)
    return x, forze(x)[1]


if __name__ == "__main__":
    comune = dict(b=30.0, h=50.0, c=3.0, t1=0.165, strati=2, Ef=230.0, fck=250.0,
                  fctm=0.30 * (25.0 ** (2 / 3)) * 10, fcd=0.85 * 250 / 1.5, fyw=3913.0)
    print("fctm", comune["fctm"], "fcd", comune["fcd"])
    A = taglio_frp(1, bf=100.0, pf=200.0, N=0.0, ds=6, passo=25.0, bracci=2, VEd=15000.0, hw=50.0, **comune)
    print("trave U 2 strati 100/200", {k: round(v, 6) for k, v in A.items()})
    atteso("trave U 2 strati 100/200 ffdd", ({k: round(v, 6) for k, v in A.items()})['ffdd'], 483.920549, 0.000484)
    atteso("trave U 2 strati 100/200 ffed", ({k: round(v, 6) for k, v in A.items()})['ffed'], 407.652535, 0.000408)
    atteso("trave U 2 strati 100/200 Vf", ({k: round(v, 6) for k, v in A.items()})['Vf'], 11855.045289, 0.0119)
    atteso("trave U 2 strati 100/200 VRd", ({k: round(v, 6) for k, v in A.items()})['VRd'], 21214.975122, 0.0212)
    atteso("trave U 2 strati 100/200 cs", ({k: round(v, 6) for k, v in A.items()})['cs'], 1.414332, 1.41e-06)
    ffd = 0.85 * 15.0 * 230.0 / 1.10
    By = taglio_frp(3, bf=150.0, pf=300.0, N=-40000.0, ds=8, passo=25.0, bracci=2, VEd=20000.0, rc=2.0, ffd=ffd,
                    lato=30.0, **comune)
    print("pilastro fasciato Y", {k: round(v, 6) for k, v in By.items()})
    atteso("pilastro fasciato Y ffdd", ({k: round(v, 6) for k, v in By.items()})['ffdd'], 483.920549, 0.000484)
    atteso("pilastro fasciato Y ffed", ({k: round(v, 6) for k, v in By.items()})['ffed'], 533.727859, 0.000534)
    atteso("pilastro fasciato Y Vf", ({k: round(v, 6) for k, v in By.items()})['Vf'], 15521.473295, 0.0155)
    atteso("pilastro fasciato Y VRd", ({k: round(v, 6) for k, v in By.items()})['VRd'], 32161.348555, 0.0322)
    atteso("pilastro fasciato Y cs", ({k: round(v, 6) for k, v in By.items()})['cs'], 1.608067, 1.61e-06)
    cz = dict(comune)
    cz["b"], cz["h"] = 50.0, 30.0
    Bz = taglio_frp(3, bf=150.0, pf=300.0, N=-40000.0, ds=8, passo=25.0, bracci=2, VEd=12000.0, rc=2.0, ffd=ffd,
                    lato=50.0, **cz)
    print("pilastro fasciato Z", {k: round(v, 6) for k, v in Bz.items()})
    atteso("pilastro fasciato Z ffdd", ({k: round(v, 6) for k, v in Bz.items()})['ffdd'], 483.920549, 0.000484)
    atteso("pilastro fasciato Z ffed", ({k: round(v, 6) for k, v in Bz.items()})['ffed'], 436.993484, 0.000437)
    atteso("pilastro fasciato Z Vf", ({k: round(v, 6) for k, v in Bz.items()})['Vf'], 7300.522397, 0.0073)
    atteso("pilastro fasciato Z VRd", ({k: round(v, 6) for k, v in Bz.items()})['VRd'], 16859.599674, 0.0169)
    atteso("pilastro fasciato Z cs", ({k: round(v, 6) for k, v in Bz.items()})['cs'], 1.404967, 1.4e-06)
    # Jacketed column: existing 30 x 30, fc 100, 4 phi 16 at +-12; jacket
    # 10 cm each side, fc 170, 4 phi 20 at +-21 (same steel), fyd 3913.
    fcE, fcJ = 100.0, 170.0
    fc = (fcE * 900 + fcJ * (2500 - 900)) / 2500
    a16, a20 = math.pi * 1.6 ** 2 / 4, math.pi * 2.0 ** 2 / 4
    barre = [(12.0, 2 * a16), (-12.0, 2 * a16), (21.0, 2 * a20), (-21.0, 2 * a20)]
    for N in (50000.0, 150000.0):
        x, M = sezione_camicia(N, fc, 3913.0, barre)
        print(f"camicia N={N}: fc={fc:.4f} x={x:.4f} M={M:.2f} 0.9M={0.9 * M:.2f}")
        atteso("fc", fc, [144.8, 144.8], 0.000145)
        atteso("0.9M", 0.9 * M, [2311762.46, 3150827.98], 3.15)
