#!/usr/bin/env python3
"""Hand check of a 5-layer CLT wall panel (30/30/40/30/30 mm, grain
90/0/90/0/90, C24 boards), 300 x 300 cm, two mesh nodes, two base actions,
two ultimate combinations. Independent of the program's code.

Clauses:
- net-section stiffness of the layers along each direction (layers across
  the grain neglected), Steiner terms: EN 1995-1-1 9.1 / usual CLT design;
- design strength f_d = k_mod f_k / gamma_M: EN 1995-1-1 (2.14), k_mod
  Table 3.1 (service class 1: permanent 0.6, medium 0.8);
- system strength factor k_sys = min(1 + 0.025 n, 1.1): EN 1995-1-1 6.6;
- tension + bending (6.17) linear; compression + bending taken linear
  (on the safe side of (6.19));
- buckling (6.21)-(6.29): lambda_rel = lambda/pi sqrt(fc0k/E005),
  k = 0.5(1 + beta_c(lambda_rel - 0.3) + lambda_rel^2), k_c = 1/(k + sqrt(k^2 - lambda_rel^2)),
  beta_c = 0.2 solid timber; (6.23) sigma_c/(k_c fc0d) + sigma_m/fm_d <= 1;
- transverse shear tau = T S / (E J) with S the first moment of the
  layers above; board shear against k_sys f_v,d, rolling shear against
  f_R,d = 2.5 f_t90,d (C24: 1.0 N/mm^2 characteristic);
- in-plane shear of crossed layers: tau0 = n_xy / sum t*, tau_V = 2 tau0,
  tau_T = 3 tau0 t*/b (b board width 100 mm), interaction
  (tau_V / (k_sys f_v,d))^2 + (tau_T / f_T,d)^2, f_T,k = 2.5 N/mm^2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/modules/xelpa/test_xelpa_verifiche.cpp",)

import math

t = [30.0, 30.0, 40.0, 30.0, 30.0]
o = [90, 0, 90, 0, 90]
E, G, E005 = 11000.0, 690.0, 7400.0
fmk, ft0k, ft90k, fc0k, fvk = 24.0, 14.5, 0.4, 21.0, 4.0
gM = 1.45
b = 100.0
L = 3000.0  # mm, both extents
H = sum(t)
zs = []
top = H / 2
for s in t:
    zs.append((top, top - s / 2, top - s))
    top -= s

def rig(dirn):  # dirn 0: x (grain 0), 1: y (grain 90)
    EA = EJ = 0.0
    for s, g, z in zip(t, o, zs):
        e = E if (g == 90) == (dirn == 1) else 0.0
        EA += e * s
        EJ += e * (s ** 3 / 12 + s * z[1] ** 2)
    return EA, EJ

EAx, EJx = rig(0)
EAy, EJy = rig(1)
ksys = min(1 + 0.025 * len(t), 1.1)

def kc(EA, EJ):
    i = math.sqrt(EJ / EA)
    lr = L / i / math.pi * math.sqrt(fc0k / E005)
    if lr <= 0.3:
        return 1.0
    k = 0.5 * (1 + 0.2 * (lr - 0.3) + lr * lr)
    return min(1.0, 1 / (k + math.sqrt(k * k - lr * lr)))

kcx, kcy = kc(EAx, EJx), kc(EAy, EJy)

# base actions per node: Nx, Ny, Nxy, Mx, My, Mxy, Tx, Ty
nodi = {
    11: [[0, -300, 20, 1500, 0, 0, 0, 15], [-20, -200, 30, 2000, 300, 0, 3, 10]],
    12: [[0, -150, 10, 500, 0, 0, 0, 5], [0, -100, 60, 800, 0, 0, 0, 40]],
}
combs = {1: ([1.3, 1.5], 0.8), 2: ([1.0, 0.0], 0.6)}

def stress(SG):
    Nx, Ny, Nxy, Mx, My, Mxy, Tx, Ty = SG
    out = []
    pxz = pyz = 0.0
    for s, g, z in zip(t, o, zs):
        ex = E if g != 90 else 0.0
        ey = E if g == 90 else 0.0
        sn = (Nx * ex / EAx, Ny * ey / EAy)
        sm = [(-My * ex * zz / EJx, -Mx * ey * zz / EJy) for zz in z]
        # first moments of the layers above each station
        mid_xz = pxz + Tx * ex * (s / 2) * (z[1] + s / 4) / EJx
        mid_yz = pyz + Ty * ey * (s / 2) * (z[1] + s / 4) / EJy
        bot_xz = pxz + Tx * ex * s * (z[2] + s / 2) / EJx
        bot_yz = pyz + Ty * ey * s * (z[2] + s / 2) / EJy
        tau = [(pxz, pyz), (mid_xz, mid_yz), (bot_xz, bot_yz)]
        out.append((g, sn, sm, tau))
        pxz, pyz = bot_xz, bot_yz
    return out

tstar = []
n = len(t)
for k in range(n - 1):
    if k == 0:
        tstar.append(min(t[1], 2 * t[0]))
    elif k == n - 2:
        tstar.append(min(t[k], 2 * t[k + 1]))
    else:
        tstar.append(min(t[k], t[k + 1]))

best = {}
def offer(key, u, nodo, c, extra=None):
    if key not in best or u > best[key][0]:
        best[key] = (u, nodo, c, extra)

for c, (coef, kmod) in combs.items():
    fm = ksys * kmod * fmk / gM
    ft0, fc0 = kmod * ft0k / gM, kmod * fc0k / gM
    fv = ksys * kmod * fvk / gM
    fR = 2 * 1.25 * kmod * ft90k / gM
    fT = kmod * 2.5 / gM
    for nodo, az in nodi.items():
        SG = [sum(coef[j] * az[j][q] for j in range(2)) for q in range(8)]
        st = stress(SG)
        for d, N, kcd in ((0, SG[0], kcx), (1, SG[1], kcy)):
            sn = [x[1][d] for x in st]
            sm = [mm[d] for x in st for mm in x[2]]
            if N > 0:
                u = max(sn) / ft0 + max(sm) / fm
            elif N < 0:
                u = abs(min(sn)) / fc0 + abs(min(sm)) / fm
                us = abs(min(sn)) / (kcd * fc0) + abs(min(sm)) / fm
                offer(('stab', d), us, nodo, c, (min(sn), kcd * fc0, min(sm), fm))
            else:
                u = abs(min(sm)) / fm
            offer(('N', d), u, nodo, c, (min(sn), min(sm)))
        tau0 = abs(SG[2]) / sum(tstar)
        tv = 2 * tau0
        u = max((tv / fv) ** 2 + (3 * tau0 * ts / b / fT) ** 2 for ts in tstar)
        offer('T_XY', u, nodo, c)
        cTx = cTy = cRx = cRy = -1e11
        for g, sn, sm, tau in st:
            for txz, tyz in tau:
                if g == 0:
                    cTx = max(cTx, abs(txz) / fv); cRy = max(cRy, abs(tyz) / fR)
                else:
                    cRx = max(cRx, abs(txz) / fR); cTy = max(cTy, abs(tyz) / fv)
        offer('T_XZ', cTx, nodo, c); offer('T_YZ', cTy, nodo, c)
        offer('R_XZ', cRx, nodo, c); offer('R_YZ', cRy, nodo, c)

print(f"EAx {EAx:.1f} EJx {EJx:.1f} EAy {EAy:.1f} EJy {EJy:.1f} kcx {kcx:.6f} kcy {kcy:.6f}")
atteso("kcx", kcx, 0.421152, 5.05e-07)
atteso("kcy", kcy, 0.695792, 5.05e-07)
for k, v in best.items():
    print(k, f"u={v[0]:.6f} nodo={v[1]} comb={v[2]}", v[3] if v[3] else "")
    atteso("u", v[0], [0.122273, 0.062959, 0.959154, 0.698779, 0.813731, 0.024954, 0.223656, 0.109796, 0.892542], 5.05e-07)
