#!/usr/bin/python3
"""Initial strain of the substrate at bonding and one point of the N-M curve
of an FRP-strengthened rectangle (test_dominio_frp_iniziale.cpp).

Section b x h = 30 x 50 cm, 3 bars of 16 mm at 4 cm from the bottom face, a
strip of Af = 1.2 cm^2 on the bottom face; the moment stretches the bottom.
Concrete fcd = 141.667 daN/cm^2, parabola-rectangle (eps_c2 2 per mille,
eps_cu 3.5 per mille, EN 1992-1-1 3.1.7); bars fyd = 3913.04 daN/cm^2,
Es = 2e6 daN/cm^2 elastic-perfectly plastic; strip linear up to
eps_fd = 8 per mille, ffd = 18400 daN/cm^2; Ec = 314760 daN/cm^2.

1. CNR-DT 200 R1/2013 §4.2.2.4: the moment M0 acting at bonding strains the
   substrate at the strip's level by eps0, from the cracked elastic section
   (n = Es/Ec, concrete in tension neglected):
       b x^2 / 2 = n As (d - x);  sigma_c = M0 / (b x / 2 (d - x / 3))
       eps0 = (sigma_c / Ec) (h - x) / x.
2. CNR-DT 200 R1/2013 §4.2.2.3 (4.20)-(4.23): at collapse either the strip
   reaches eps_fd beyond eps0 (the substrate at eps_fd + eps0) or the
   concrete eps_cu, the strip then at eps_cu (h - x)/x - eps0; plane
   sections; the strip's stress Ef * eps_f. N = 0: x from equilibrium, the
   resisting moment about the centroid (depth h/2).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somma_in_ordine, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_dominio_frp_iniziale.cpp",)

import math

import numpy as np

b, h, d = 30.0, 50.0, 46.0
As = 3 * math.pi * 0.8 ** 2
Af = 2.4
fcd, ec2, ecu = 0.85 * 250 / 1.5, 0.002, 0.0035
fyd, Es = 4500 / 1.15, 2.0e6
efd, ffd = 0.008, 18400.0
Ef = ffd / efd
Ec = 314760.0
M0 = 600000.0  # daN*cm, stretching the bottom

# 1. Service section.
n = Es / Ec
# b x^2/2 + n As x - n As d = 0
a2, a1, a0 = b / 2, n * As, -n * As * d
x0 = (-a1 + math.sqrt(a1 * a1 - 4 * a2 * a0)) / (2 * a2)
sc = M0 / (b * x0 / 2 * (d - x0 / 3))
eps0 = sc / Ec * (h - x0) / x0


def sigma_c(e):
    if e <= 0:
        return 0.0
    if e < ec2:
        return fcd * (1 - (1 - e / ec2) ** 2)
    return fcd


def sigma_c_v(e):
    """sigma_c of each strain of an array (the parabola squared with pow(),
    as Python's ** squares it)."""
    return np.where(e <= 0, 0.0,
                    np.where(e < ec2, fcd * (1 - np.power(1 - e / ec2, 2.0)), fcd))


_STRISCE = np.arange(4000, dtype=float)


def risultanti(x, eps0):
    # Curvature from the first limit reached: the strip or the concrete.
    k = min(ecu / x, (efd + eps0) / (h - x))
    campo = "FRP" if (efd + eps0) / (h - x) <= ecu / x else "calcestruzzo"
    # Concrete: strips of 1/4000 of x, summed top down.
    m = 4000
    y = (_STRISCE + 0.5) * x / m  # depth from the top
    s = sigma_c_v(k * (x - y))
    forza = s * b * x / m
    C = somma_in_ordine(forza)
    Mc = somma_in_ordine(forza * (h / 2 - y))
    es = k * (d - x)
    ss = max(-fyd, min(fyd, Es * es))
    ef = max(0.0, k * (h - x) - eps0)
    sf = Ef * ef
    N = C - As * ss - Af * sf
    M = Mc + As * ss * (d - h / 2) + Af * sf * (h / 2)
    return N, M, campo, k * x, ef


def punto_n0(eps0):
    lo, hi = 0.5, d
    for _ in range(200):
        mid = (lo + hi) / 2
        N = risultanti(mid, eps0)[0]
        if N > 0:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


print(f"service: n = {n:.4f}, x = {x0:.4f} cm, sigma_c = {sc:.3f} daN/cm2, eps0 = {eps0 * 1000:.5f} per mille")
for e0 in (eps0, 0.0):
    x = punto_n0(e0)
    N, M, campo, ec, ef = risultanti(x, e0)
    print(f"eps0 = {e0 * 1000:.5f}: x = {x:.4f} cm, MRd = {M:.1f} daN*cm = {M / 100:.2f} daNm, "
          f"governs {campo}, eps_c top = {ec * 1000:.4f}, eps_f = {ef * 1000:.4f} per mille")
    atteso("daN*cm", M / 100, [23354.53, 24643.34], 0.00505)

# 3. The Mx-My slice at N = 0 along a skew neutral axis: the compressed side
#    towards u = (cos a, sin a), a = 135 degrees (the top-left corner most
#    compressed, the bottom-right most stretched). Same limits (concrete
#    eps_cu at the farthest compressed corner, bars eps_ud = 67.5 per mille,
#    the strip eps_fd beyond eps0), the concrete integrated on a 1500 x 2500
#    grid. Moments about the centroid with the section engine's signs:
#    Mx = -sum(sigma A y), My = -sum(sigma A x), compression positive.

eud = 0.0675
a = math.radians(135.0)
ux, uy = math.cos(a), math.sin(a)
gx = (np.arange(1500) + 0.5) / 1500 * b - b / 2
gy = (np.arange(2500) + 0.5) / 2500 * h - h / 2
X, Y = np.meshgrid(gx, gy)
dA = (b / 1500) * (h / 2500)
corners = [(-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, h / 2), (-b / 2, h / 2)]
vmax = max(cx * ux + cy * uy for cx, cy in corners)
barre = [(-11.0, -21.0), (0.0, -21.0), (11.0, -21.0)]
Ab = math.pi * 0.8 ** 2
strip = (0.0, -25.0)


def z(px, py):
    return vmax - (px * ux + py * uy)


Zc = vmax - (X * ux + Y * uy)
# The grid taken a run at a time (the runs np.sum adds), each run's least
# depth kept to pass over the runs wholly out of compression.
_TRATTO = TRATTO_NUMPY
_buf = (np.empty(_TRATTO), np.empty(_TRATTO))
_Zc, _X, _Y = Zc.ravel(), X.ravel(), Y.ravel()
_Zc_min = [float(_Zc[i:i + _TRATTO].min()) for i in range(0, _Zc.size, _TRATTO)]


def piano(x, eps0, momenti=True):
    k = ecu / x
    for bx, by in barre:
        zb = z(bx, by)
        if zb > x:
            k = min(k, eud / (zb - x))
    zf = z(*strip)
    if zf > x:
        k = min(k, (efd + eps0) / (zf - x))

    def tratto(i, j):
        if _Zc_min[i // _TRATTO] >= x:
            return None   # out of compression: no stress
        # k (x - Zc) and the parabola-rectangle in two buffers: the same
        # operations as the whole-array expression
        n = j - i
        e = np.subtract(x, _Zc[i:j], out=_buf[0][:n])
        np.multiply(k, e, out=e)
        s = np.divide(e, ec2, out=_buf[1][:n])
        np.subtract(1, s, out=s)
        np.square(s, out=s)
        np.subtract(1, s, out=s)
        np.multiply(fcd, s, out=s)
        s[e >= ec2] = fcd
        s[e <= 0] = 0.0
        return (s, s * _Y[i:j], s * _X[i:j]) if momenti else (s,)

    somme = somme_a_tratti(_Zc.size, tratto, 3 if momenti else 1)
    N = float(somme[0] * dA)
    Sx = float(somme[1] * dA) if momenti else 0.0
    Sy = float(somme[2] * dA) if momenti else 0.0
    for bx, by in barre:
        eb = k * (x - z(bx, by))
        sb = max(-fyd, min(fyd, Es * eb))
        N += sb * Ab
        Sx += sb * Ab * by
        Sy += sb * Ab * bx
    ef = -k * (x - zf) - eps0
    if ef > 0:
        sf = -Ef * ef
        N += sf * Af
        Sx += sf * Af * strip[1]
        Sy += sf * Af * strip[0]
    return (N, -Sx, -Sy) if momenti else (N, None, None)


for e0 in (eps0, 0.0):
    lo, hi = 0.5, 60.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if piano(mid, e0, False)[0] > 0:
            hi = mid
        else:
            lo = mid
    N, Mx, My = piano((lo + hi) / 2, e0)
    print(f"slice N = 0, a = 135 deg, eps0 = {e0 * 1000:.5f}: Mx = {Mx / 100:.2f} daNm, My = {My / 100:.2f} daNm, "
          f"|M| = {math.hypot(Mx, My) / 100:.2f} daNm, direction {math.degrees(math.atan2(My, Mx)):.3f} deg")
    atteso("math.hypot(Mx, My) / 100", math.hypot(Mx, My) / 100, [16130.76, 17903.31], 0.00505)
    atteso("direction", math.degrees(math.atan2(My, Mx)), [170.281, 170.9], 0.000505)
