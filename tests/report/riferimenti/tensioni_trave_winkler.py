# The soil pressure under an assessed foundation beam, station by station,
# by the beam on elastic (Winkler) soil
# (test_calcolo.cpp, TensioniTerrenoDellaValutazioneAManoLungoLaTrave).
#
# Shallow foundation (NTC 2018 §6.4.2): the pressure on the soil under the
# footing is sigma = k0 * w, w the settlement of the beam on Winkler soil.
#   - beam 600 cm long, free at both ends (nothing else holds it vertically),
#     an inverted tee: footing 100 x 30 cm under a 40 x 50 cm web;
#   - C25/30, Ecm = 22000 (fcm/10)^0.3 MPa, fcm = fck + 8 (NTC 2018
#     §11.2.10.3), rounded to 1 MPa as the material keeps it;
#   - soil k0 = 2 daN/cm3 over the footing's B = 100 cm: k = k0 B per cm;
#   - a point load P = 20 000 daN at the middle. First the bending beam:
#     the closed form of a free finite beam with a central load (Hetenyi,
#     Beams on elastic foundation, 1946, ch. V) at the middle and the ends,
#     checked against the solution of E I w(4) + k w = 0 on the half beam
#     (M = V = 0 at the free end, w' = 0 and E I w(3) = -P/2 at the
#     middle). Then the beam that also deforms in shear, as the members of
#     the calculation do (shear area the whole section, G = E / (2 (1 + nu)),
#     nu = 0.2, NTC 2018 §11.2.10.4): E I w(4) - (E I k / G A) w'' + k w = 0,
#     M = -E I psi', V = M' = G A (w' - psi), V' = k w, with the same end
#     and middle conditions (psi = 0, V = P/2 at the middle). Its pressures
#     are the figures the test keeps (0.8 % more under the load than the
#     bending beam's, 0.4 % less at the ends);
#   - self weight q = A * 2500 daN/m3: a free beam under a uniform load
#     settles uniformly, sigma = q / B.
# The test combines the two with each combination's factors of the
# conditions that carry them.
import cmath
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_calcolo.cpp",)

E = round(22000.0 * ((25.0 + 8.0) / 10.0) ** 0.3) * 10.0     # daN/cm2
A1, y1 = 100 * 30, 15.0
A2, y2 = 40 * 50, 30.0 + 25.0
yg = (A1 * y1 + A2 * y2) / (A1 + A2)
I = 100 * 30 ** 3 / 12 + A1 * (y1 - yg) ** 2 + 40 * 50 ** 3 / 12 + A2 * (y2 - yg) ** 2
k0, B, L, P = 2.0, 100.0, 600.0, 20000.0
k = k0 * B
a = L / 2
EI = E * I
lam = (k / (4 * EI)) ** 0.25
l = lam * L
print("E = %.0f daN/cm2, I = %.1f cm4, lambda = %.6e /cm, lambda L = %.4f" % (E, I, lam, l))
STAZIONI = (0, 50, 100, 150, 200, 250, 300)


def risolvi(M, b):
    n = len(b)
    for i in range(n):
        p = max(range(i, n), key=lambda r: abs(M[r][i]))
        M[i], M[p], b[i], b[p] = M[p], M[i], b[p], b[i]
        for r in range(i + 1, n):
            f = M[r][i] / M[i][i]
            M[r] = [M[r][c] - f * M[i][c] for c in range(n)]
            b[r] -= f * b[i]
    c = [0.0] * n
    for i in reversed(range(n)):
        c[i] = (b[i] - sum(M[i][j] * c[j] for j in range(i + 1, n))) / M[i][i]
    return c


# The bending beam: closed form, and the half beam, w = sum c Re/Im exp(r x),
# r = lambda (+-1 + i).
w_c = P * lam / (2 * k) * (math.cosh(l) + math.cos(l) + 2) / (math.sinh(l) + math.sin(l))
w_e = 2 * P * lam / k * (math.cosh(l / 2) * math.cos(l / 2)) / (math.sinh(l) + math.sin(l))
RF = [complex(1, 1) * lam, complex(-1, 1) * lam]


def baseF(x, n):
    out = []
    for r in RF:
        z = r ** n * cmath.exp(r * x)
        out += [z.real, z.imag]
    return out


cF = risolvi([baseF(0, 2), baseF(0, 3), baseF(a, 1), baseF(a, 3)], [0.0, 0.0, 0.0, -P / 2 / EI])
wF = [sum(ci * bi for ci, bi in zip(cF, baseF(x, 0))) for x in STAZIONI]
assert abs(wF[0] - w_e) < 1e-12 and abs(wF[-1] - w_c) < 1e-12
print("bending beam:  " + ", ".join("%.5f" % (k0 * w) for w in wF))

# The shear-deformable beam: r^4 - (k/S) r^2 + k/EI = 0, S = G A.
G = E / (2 * (1 + 0.2))
S = G * (A1 + A2)
r2 = complex(k / S / 2, math.sqrt(4 * k / EI - (k / S) ** 2) / 2)
RT = [cmath.sqrt(r2), -cmath.sqrt(r2).conjugate()]


def baseT(x, grandezza):
    out = []
    for r in RT:
        f = {"w": 1.0, "psi": -k / (EI * r ** 3), "M": k / r ** 2, "V": k / r}[grandezza]
        z = f * cmath.exp(r * x)
        out += [z.real, z.imag]
    return out


cT = risolvi([baseT(0, "M"), baseT(0, "V"), baseT(a, "psi"), baseT(a, "V")], [0.0, 0.0, 0.0, P / 2])
sigma = [k0 * sum(ci * bi for ci, bi in zip(cT, baseT(x, "w"))) for x in STAZIONI]
print("shear-deformable beam:")
for x, s in zip(STAZIONI, sigma):
    print("x = %3d cm: sigma_P = %.5f daN/cm2" % (x, s))
for s in sigma:
    atteso("sigma_P [daN/cm2]", s, [0.28496, 0.30239, 0.31979, 0.33647, 0.35125, 0.36243, 0.36777], 5e-6)
q = (A1 + A2) / 1e4 * 2500.0 / 100.0                       # daN/cm
atteso("sigma_G [daN/cm2]", q / B, 0.125, 1e-12)
# The ultimate combination with both at gamma_G1 = 1.3 (NTC 2018 Tab. 2.6.I):
atteso("sigma a meta' [daN/cm2]", 1.3 * (sigma[-1] + q / B), 0.640603, 5e-6)
