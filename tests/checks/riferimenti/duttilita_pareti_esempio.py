#!/usr/bin/env python3
"""By hand: the base curvature-ductility demand of the columns of the example
of walls on a raft (examples/esempio_pareti.mvq), and the diagonal
compression of its interior joint at fixed line 5, storey 1.

Demand, NTC 2018 §7.4.4.2.2 (7.4.3) (EN 1998-1 5.2.3.4 (5.4)-(5.5) without
the factor 1.2):
  mu_phi = 1.2 (2 q0 - 1)                 for T1 >= TC
  mu_phi = 1.2 (1 + 2 (q0 - 1) TC / T1)   for T1 <  TC
q0 the basic behaviour factor (3.0, NTC 2018 Tab. 7.3.II, CD"B"), T1 the
fundamental period in the plane of bending, TC the corner period of the
ultimate spectrum. The short periods of a walled building (T1 < TC / 2.3)
raise the demand far above 1.2 (2 q0 - 1) = 6.

Joint, NTC 2018 §7.4.4.3.1 (7.4.8):
  Vjbd <= eta fcd bj hjc sqrt(1 - nu_d / eta),  eta = alpha_j (1 - fck/250),
  alpha_j = 0.6 interior; bj = min(max(bc, bw), min(bc, bw) + hc/2);
  Vjbd = gRd (As1 + As2) fyd - Vc (7.4.6), gRd = 1.1 (CD"B"), the bar
  forces as the beams' end resisting moments over 0.9 d; hjc the distance
  between the column's outer bar layers.
Units daN, cm.
"""
import math

# What the calculation gives (first periods of the SLV modal analysis, the
# SLV spectrum's TC) and the site's q0.
T1X, T1Y, TC, Q0 = 0.157882, 0.187356, 0.427625, 3.0


def domanda(q0, t1, tc):
    mu = 2 * q0 - 1 if t1 >= tc else 1 + 2 * (q0 - 1) * tc / t1
    return 1.2 * mu


def resistenza_nodo(fck, bc, hc, bw, copriferro, n):
    fcd = 0.85 * fck / 1.5
    eta = 0.6 * (1 - fck / 2500.0)
    bj = min(max(bc, bw), min(bc, bw) + hc / 2)
    hjc = hc - 2 * copriferro
    nud = n / (bc * hc * fcd)
    return eta * fcd * bj * hjc * math.sqrt(1 - nud / eta), nud


if __name__ == '__main__':
    dx, dy = domanda(Q0, T1X, TC), domanda(Q0, T1Y, TC)
    print(f'domanda X {dx:.4f}  Y {dy:.4f}  (con T1 >= TC sarebbe {domanda(Q0, TC, TC):.1f})')
    # The check's capacities (phi_u / phi_y*) at the foot of the ground
    # storey columns, fixed lines 1-6, directions 1 and 2: even 7.8 (line 1)
    # stays below 12.2; the capacity needed is the demand.
    cap = {1: (5.51346, 7.8219), 2: (3.05977, 3.43957), 3: (5.16022, 7.19031),
           4: (6.06375, 6.08265), 5: (3.77579, 3.81957), 6: (6.04965, 6.05659)}
    for f, (c1, c2) in cap.items():
        print(f'filo {f}: capacita/domanda {c1 / dx:.4f} {c2 / dy:.4f}')
    # With the foot ties of the ground storey held at 12 mm every 5 cm (the
    # storey's tie preferences) the confined concrete lifts the capacities
    # to 16.0 / 18.6 (line 1) but 8.8 / 10.9 (line 2) and 10.7 / 10.7
    # (line 5): the demand is met at the corners only.
    cap12 = {1: (16.0091, 18.6376), 2: (8.81968, 10.9017), 5: (10.6642, 10.7398)}
    for f, (c1, c2) in cap12.items():
        print(f'staffe 12/5, filo {f}: capacita/domanda {c1 / dx:.4f} {c2 / dy:.4f}')
    # The joint of storey 1, fixed line 5, along X (beams on both sides):
    # column 30 x 40 (hc = 30 along X, bc = 40), bars' axes 4.7 cm inside
    # the faces; beams 30 x 50, d = 50 - 5 = 45 cm, end resisting moments
    # 1.02961e6 (bottom) and 1.2765e6 (top) daN cm on both sides; the
    # greatest compression of the column above 19717.5 daN, its shear
    # 439.675 daN (the check's inputs as it reads them from the records).
    fck = 250.0
    g_nodo = 1.1
    vjbd = g_nodo * (1.2765e6 + 1.02961e6) / (0.9 * 45) - 439.675
    v, nud = resistenza_nodo(fck, 40, 30, 30, 4.7, 19717.5)
    print(f'nodo filo 5: nu_d {nud:.5f} Vjbd {vjbd:.1f} VRd {v:.1f} VRd/Vjbd {v / vjbd:.3f}')
    # The same joint with the column 40 cm deep along X (bj = 40, hjc 30.6).
    v40, nud40 = resistenza_nodo(fck, 40, 40, 30, 4.7, 19717.5)
    print(f'con pilastro 40 x 40: nu_d {nud40:.5f} VRd {v40:.1f} VRd/Vjbd {v40 / vjbd:.3f}')
