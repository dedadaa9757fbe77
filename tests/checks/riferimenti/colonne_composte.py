#!/usr/bin/env python3
"""Hand calculation of an HEB 200 encased in a 40 x 40 cm C25/30 section
with 4 bars of 16 mm, to NTC 2018 par. 4.3.5 / EN 1994-1-1 par. 6.7.3 and
Annex C (plastic neutral axis of an encased I-section), units N, mm.

Prints the values that tests/checks/test_colonne_composte.cpp asserts.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_colonne_composte.cpp", "tests/checks/test_risultati_composte.cpp",
            "tests/report/test_verifiche_pareti_tipi_relazione.cpp")

from math import pi, sqrt

# HEB 200 (catalogue): h, b, tw, tf, A, Iy, Iz, Wpl,y, Wpl,z
h, b, tw, tf = 200.0, 200.0, 9.0, 15.0
Aa, Iay, Iaz, Wpay, Wpaz = 7808.0, 56.96e6, 20.03e6, 642.5e3, 305.8e3
bc = hc = 400.0
c = 40.0                      # cover to the bar centres
dbar = 16.0
As1 = pi * dbar**2 / 4
bars = [(sx * (bc / 2 - c), sy * (hc / 2 - c)) for sx in (-1, 1) for sy in (-1, 1)]
As = 4 * As1
fy, ga = 275.0, 1.05          # S275
fsk, gs = 450.0, 1.15         # B450C
fck, gc = 25.0, 1.5           # C25/30
Ecm = 22000 * (33 / 10) ** 0.3  # NTC 2018 (11.2.5), fcm = fck + 8
Ea = Es = 210000.0
L0 = 4000.0

fyd, fsd = fy / ga, fsk / gs
fcd = 0.85 * fck / gc         # encased section: 0.85 fcd (par. 6.7.3.2 (1))
Ac = bc * hc - Aa - As
# Plastic resistance (6.30) and its characteristic value
NplRd = Aa * fyd + Ac * fcd + As * fsd
NplRk = Aa * fy + 0.85 * Ac * fck + As * fsk
delta = Aa * fyd / NplRd      # (6.38)
# Effective stiffness (6.40), ke = 0.6, about the strong axis y (our x)
Isy = sum(As1 * y**2 for _, y in bars)
Isz = sum(As1 * x**2 for x, _ in bars)
Icy = bc * hc**3 / 12 - Iay - Isy
Icz = hc * bc**3 / 12 - Iaz - Isz
EIy = Ea * Iay + Es * Isy + 0.6 * Ecm * Icy
EIz = Ea * Iaz + Es * Isz + 0.6 * Ecm * Icz
Ncry = pi**2 * EIy / L0**2
Ncrz = pi**2 * EIz / L0**2
lam_y = sqrt(NplRk / Ncry)
lam_z = sqrt(NplRk / Ncrz)
alfa = 0.49                   # curve c (encased I-section, weak axis; taken for both)

def chi_of(lam):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam**2)
    return min(1.0, 1 / (phi + sqrt(phi**2 - lam**2)))

chi_y, chi_z = chi_of(lam_y), chi_of(lam_z)
chi = min(chi_y, chi_z)

# Annex C: Npm,Rd, Mmax,Rd and Mpl,Rd by the neutral axis hn
Npm = Ac * fcd
# strong axis (C.1): bars at |z| = 160 lie outside the band of hn
Wps_y = sum(As1 * abs(y) for _, y in bars)
Wpc_y = bc * hc**2 / 4 - Wpay - Wps_y
Mmax_y = Wpay * fyd + Wps_y * fsd + 0.5 * Wpc_y * fcd
hn_y = Npm / (2 * bc * fcd + 2 * tw * (2 * fyd - fcd))     # in the web?
if hn_y > h / 2 - tf:      # no: in the flanges (C.1, second case)
    hn_y = (Npm + (b - tw) * (h - 2 * tf) * (2 * fyd - fcd)) / (2 * bc * fcd + 2 * b * (2 * fyd - fcd))
    Wpan_y = b * hn_y**2 - (b - tw) * (h / 2 - tf)**2
    case_y = "flange"
else:
    Wpan_y = tw * hn_y**2
    case_y = "web"
assert hn_y <= h / 2 and all(abs(y) >= hn_y for _, y in bars)
Wpcn_y = bc * hn_y**2 - Wpan_y
Mn_y = Wpan_y * fyd + 0.5 * Wpcn_y * fcd
Mpl_y = Mmax_y - Mn_y
# weak axis (C.2)
Wps_z = sum(As1 * abs(x) for x, _ in bars)
Wpc_z = hc * bc**2 / 4 - Wpaz - Wps_z
Mmax_z = Wpaz * fyd + Wps_z * fsd + 0.5 * Wpc_z * fcd
hn_z = Npm / (2 * hc * fcd + 2 * h * (2 * fyd - fcd))
if hn_z > tw / 2:            # in the flanges
    hn_z = (Npm + tw * (2 * tf - h) * (2 * fyd - fcd)) / (2 * hc * fcd + 4 * tf * (2 * fyd - fcd))
    Wpan_z = 2 * tf * hn_z**2 + (h - 2 * tf) * tw**2 / 4
else:
    Wpan_z = h * hn_z**2
assert tw / 2 < hn_z <= b / 2
Wpcn_z = hc * hn_z**2 - Wpan_z
Mn_z = Wpan_z * fyd + 0.5 * Wpcn_z * fcd
Mpl_z = Mmax_z - Mn_z

# E (6.7.3.2 (5), figure 6.19): the neutral axis at yE midway between C's
# (-hn) and the compressed edge; both yE lie beyond the profile and short of
# the bars (|y| = 160), so the band of yE holds the whole profile and no bar:
# N = fcd (Ac + Ac(yE)) / 2 + fyd Aa, M = Mmax - (Wpa fyd + Wc(yE) fcd / 2).
def punto_E(hn, d, w, Wpa):
    yE = (hn + d / 2) / 2
    assert yE > h / 2 and yE > b / 2 and all(abs(u) > yE + dbar / 2 for u in (bc / 2 - c, hc / 2 - c))
    AcE, WcE = 2 * w * yE - Aa, w * yE**2 - Wpa
    return yE, 0.5 * fcd * (Ac + AcE) + fyd * Aa, Mmax_of[Wpa] - (Wpa * fyd + 0.5 * WcE * fcd)


Mmax_of = {Wpay: Mmax_y, Wpaz: Mmax_z}
yE_y, NE_y, ME_y = punto_E(hn_y, hc, bc, Wpay)
yE_z, NE_z, ME_z = punto_E(hn_z, bc, hc, Wpaz)
E_di = {Mpl_y: (NE_y, ME_y), Mpl_z: (NE_z, ME_z)}


def mu_pol(x, Mpl, Mmax):
    xC, xD, muD = Npm / NplRd, Npm / 2 / NplRd, Mmax / Mpl
    NE, ME = E_di[Mpl]
    xE, muE = NE / NplRd, ME / Mpl
    if x >= 1: return 0.0
    if x <= 0: return 1.0
    if x > xE: return muE * (1 - x) / (1 - xE)
    if x > xC: return 1 + (x - xC) * (muE - 1) / (xE - xC)
    if x > xD: return 1 + (x - xC) * (muD - 1) / (xD - xC)
    return 1 + x * (muD - 1) / xD

print("A-D points (kN, kNm):")
print(f"  A: N = {NplRd/1e3:.2f}, M = 0")
atteso("A: N", NplRd / 1000.0, 4504.32, 0.00505)
print(f"  C: N = {Npm/1e3:.2f}, Mx = {Mpl_y/1e6:.3f}, My = {Mpl_z/1e6:.3f}")
atteso("C: N", Npm / 1000.0, 2144.66, 0.00505)
atteso("Mx", Mpl_y / 1000000.0, 272.203, 0.000505)
atteso("My", Mpl_z / 1000000.0, 228.71, 0.000505)
print(f"  D: N = {Npm/2e3:.2f}, Mx = {Mmax_y/1e6:.3f}, My = {Mmax_z/1e6:.3f}")
atteso("D: N", Npm / 2000.0, 1072.33, 0.00505)
atteso("Mx", Mmax_y / 1000000.0, 326.498, 0.000505)
atteso("My", Mmax_z / 1000000.0, 240.699, 0.000505)
print(f"  E: Nx = {NE_y/1e3:.2f}, Mx = {ME_y/1e6:.3f}; Ny = {NE_z/1e3:.2f}, My = {ME_z/1e6:.3f}")
atteso("E: N x", NE_y / 1000.0, 3874.763, 0.000505)
atteso("E: M x", ME_y / 1000000.0, 104.484, 0.000505)
atteso("E: N y", NE_z / 1000.0, 3720.913, 0.000505)
atteso("E: M y", ME_z / 1000000.0, 124.463, 0.000505)
print(f"  B: N = 0, Mx = {Mpl_y/1e6:.3f}, My = {Mpl_z/1e6:.3f}")
atteso("Mx", Mpl_y / 1000000.0, 272.203, 0.000505)
atteso("My", Mpl_z / 1000000.0, 228.71, 0.000505)
print(f"hn x = {hn_y:.3f} mm ({case_y}), hn y = {hn_z:.3f} mm")
atteso("hn x", hn_y, 86.866, 0.000505)
atteso("hn y", hn_z, 32.566, 0.000505)
print(f"NplRd = {NplRd/1e3:.2f} kN, NplRk = {NplRk/1e3:.2f} kN, Npm = {Npm/1e3:.2f} kN, delta = {delta:.4f}")
atteso("NplRd", NplRd / 1000.0, 4504.32, 0.00505)
atteso("NplRk", NplRk / 1000.0, 5726.1, 0.00505)
atteso("Npm", Npm / 1000.0, 2144.66, 0.00505)
atteso("delta", delta, 0.454, 5.05e-05)
print(f"Ecm = {Ecm:.1f} N/mm2")
print(f"EIx = {EIy/1e9:.4f} kNm2, EIy = {EIz/1e9:.4f} kNm2")
atteso("EIx", EIy / 1000000000.0, 55109.7222, 0.0551)
atteso("EIy", EIz / 1000000000.0, 48051.8631, 0.0481)
print(f"Ncr x = {Ncry/1e3:.2f} kN, Ncr y = {Ncrz/1e3:.2f} kN")
atteso("Ncr x", Ncry / 1000.0, 33994.45, 0.00505)
atteso("Ncr y", Ncrz / 1000.0, 29640.8, 0.00505)
print(f"lambda x = {lam_y:.4f}, lambda y = {lam_z:.4f}, chi x = {chi_y:.4f}, chi y = {chi_z:.4f}")
atteso("lambda x", lam_y, 0.4104, 5.05e-05)
atteso("lambda y", lam_z, 0.4395, 5.05e-05)
atteso("chi x", chi_y, 0.8918, 5.05e-05)
atteso("chi y", chi_z, 0.8762, 5.05e-05)
# The buckling resistance of each axis, chi NplRd (6.7.3.5 (2)), as the
# column window's rows give it in daN, with the curve's imperfection factor.
print(f"alfa = {alfa:.2f}, Nb,Rd x = {chi_y * NplRd / 10:.0f} daN, Nb,Rd y = {chi_z * NplRd / 10:.0f} daN")
atteso("Nb,Rd x", chi_y * NplRd / 10, 401694, 1)
atteso("Nb,Rd y", chi_z * NplRd / 10, 394672, 1)

# The second-order growth of the design moments (6.7.3.4 (3), (6.43), beta
# 1.1 of table 6.4 at r = 1) on Ncr,eff of (EI)eff,II = 0.9 (Ea Ia + Es Is +
# 0.5 Ecm Ic) (6.42), the weaker axis: at 1800 kN N/Ncr,eff < 0.1 (k = 1);
# at 4200 kN with 4000 and 1000 daN m (the report's action 2) k = 1.3455.
NcrII = pi**2 * 0.9 * min(Ea * Iay + Es * Isy + 0.5 * Ecm * Icy, Ea * Iaz + Es * Isz + 0.5 * Ecm * Icz) / L0**2

# An action: N = 1800 kN, Mx = 120 kNm, My = 30 kNm, Vx = 150 kN, Vy = 20 kN
def check(N, Mx, My, Vx, Vy):
    Ncr = NcrII
    beta = 1.1                 # end moments of unknown ratio: r = 1
    k = max(1.0, beta / (1 - N / Ncr)) if N / Ncr > 0.1 else 1.0
    xd = N / NplRd
    mux = min(1.0, max(0.0, mu_pol(xd, Mpl_y, Mmax_y) - mu_pol(chi, Mpl_y, Mmax_y) * xd / chi))
    muy = min(1.0, max(0.0, mu_pol(xd, Mpl_z, Mmax_z) - mu_pol(chi, Mpl_z, Mmax_z) * xd / chi))
    MRdx, MRdy = 0.9 * mux * Mpl_y, 0.9 * muy * Mpl_z
    # shear on the profile (web for Vx, flanges for Vy)
    Avx = Aa - 2 * b * tf + tw * tf
    Avy = Aa - tw * h
    Vplx, Vply = Avx * fyd / sqrt(3), Avy * fyd / sqrt(3)
    for V, Vpl, Mf, which in ((Vx, Vplx, fyd * b * tf * (h - tf), 'x'), (Vy, Vply, fyd * h * tw**2 / 4, 'y')):
        if abs(V) > 0.5 * Vpl:
            rho = (2 * abs(V) / Vpl - 1) ** 2
            m = MRdx if which == 'x' else MRdy
            m = Mf + (m - Mf) * (1 - rho) if Mf <= m else (1 - rho) * m
            if which == 'x': MRdx = m
            else: MRdy = m
    MEdx, MEdy = k * Mx, k * My
    fsN = chi * NplRd / N
    fsx, fsy = MRdx / MEdx, MRdy / MEdy
    fsxy = 0.0 if MRdx == 0 or MRdy == 0 else 1 / (MEdx / (MRdx / 0.9) + MEdy / (MRdy / 0.9))
    fsvx, fsvy = Vplx / abs(Vx), Vply / abs(Vy)
    print(f"N={N/1e3:.0f} kN: k = {k:.5f}, mu x = {mux:.5f}, mu y = {muy:.5f}, MRdx = {MRdx/1e6:.3f} kNm, "
          f"MRdy = {MRdy/1e6:.3f} kNm, Vpl x = {Vplx/1e3:.2f} kN, Vpl y = {Vply/1e3:.2f} kN")
    atteso("mu x", mux, [0.90906, None], 5.05e-06)
    atteso("mu y", muy, [0.84019, None], 5.05e-06)
    atteso("MRdx", MRdx / 1000000.0, [222.668, None], 0.000505)
    atteso("MRdy", MRdy / 1000000.0, [172.944, None], 0.000505)
    atteso("Vpl x", Vplx / 1000.0, [293.8, 293.8], 0.00505)
    atteso("Vpl y", Vply / 1000.0, [908.47, 908.47], 0.00505)
    print(f"   fsN = {fsN:.4f}, fsx = {fsx:.4f}, fsy = {fsy:.4f}, fsxy = {fsxy:.4f}, fsVx = {fsvx:.4f}, "
          f"fsVy = {fsvy:.4f}, fs = {min(fsN, fsx, fsy, fsxy, fsvx, fsvy):.4f}")
    atteso("fsN", fsN, [2.1926, 0.9397], 5.05e-05)
    atteso("fsx", fsx, [1.8556, None], 5.05e-05)
    atteso("fsy", fsy, [5.7648, None], 5.05e-05)
    atteso("fsxy", fsxy, [1.5597, None], 5.05e-05)
    atteso("fsVx", fsvx, [1.9587, None], 5.05e-05)
    atteso("fs", min(fsN, fsx, fsy, fsxy, fsvx, fsvy), [1.5597, None], 5.05e-05)

check(1800e3, 120e6, 30e6, 150e3, 20e3)
# failing case: N over the buckling resistance
check(4200e3, 40e6, 10e6, 50e3, 10e3)

assert 1800e3 / NcrII < 0.1
kII = 1.1 / (1 - 4200e3 / NcrII)
print(f"Ncr,eff = {NcrII / 1e3:.2f} kN, k(4200 kN) = {kII:.4f}")
atteso("MEd,x 4200 kN [daNm]", 4000 * kII, 5382, 0.5)
atteso("MEd,y 4200 kN [daNm]", 1000 * kII, 1345, 0.5)
