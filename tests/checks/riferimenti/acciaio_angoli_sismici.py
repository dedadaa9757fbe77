#!/usr/bin/env python3
"""A steel column's seismic combination at every corner of its box, by hand.

Reference for AcciaioLegno.ColonnaSismicaAdOgniAngoloDellaScatola
(test_acciaio_legno.cpp).

HE 200 B, S275, l0 = 4 m about both axes, forces uniform along the column.
The combination is G + Ex + 0.3 Ey: G the static part S, Ex and Ey
conditions solved by modes, so that each holds the magnitudes of its modal
combination (CQC) and no sign. The seismic part's magnitude per force is the
sum the combination's coefficients give, |E| = |Ex| + 0.3 |Ey| (the 30 %
rule of NTC 2018 §7.3.5 / EN 1998-1 4.3.3.5.1), and N, My, Mz each lie
anywhere between S - |E| and S + |E|: the check takes the eight corners of
that box, the shears and the torsion at their larger magnitude.

Check of compression and bending, NTC 2018 §4.2.4.1.3.3 (eq. 4.2.38,
method A; the form of EN 1993-1-1 6.3.3 with the amplification of the
Italian code):
  NEd / (chi_min A fy / gM1) + Meq,y / (chi_LT Wy fy / gM1 (1 - NEd/Ncr,y))
  + Meq,z / (Wz fy / gM1 (1 - NEd/Ncr,z)) <= 1,
uniform moments (Meq = M), class 1 section: plastic moduli. The program
states the utilisation as 1 / k, k the load multiplier at which the left
side reaches 1. chi from curve b about y (alpha 0.34), c about z (0.49);
chi_LT for rolled sections (EN 1993-1-1 6.3.2.3, lambda_LT,0 0.4, beta
0.75, curve b), C1 = 1. Catalogue properties (not the program's outline
integration).
"""
import itertools
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_acciaio_legno.cpp",)

pi = math.pi
E, G = 210000.0, 81000.0
gM1 = 1.05
fy = 275.0
A, Iy, Iz, Wply, Wplz, It, Iw = 7808.0, 5696e4, 2003e4, 642.6e3, 305.8e3, 59.70e4, 171413e6
L = 4000.0


def chi(lam, alfa):
    if lam <= 0.2:
        return 1.0
    phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam)
    return min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))


Ncry = pi ** 2 * E * Iy / L ** 2
Ncrz = pi ** 2 * E * Iz / L ** 2
cy = chi(math.sqrt(A * fy / Ncry), 0.34)
cz = chi(math.sqrt(A * fy / Ncrz), 0.49)
Mcr = pi ** 2 * E * Iz / L ** 2 * math.sqrt(Iw / Iz + L ** 2 * G * It / (pi ** 2 * E * Iz))
llt = math.sqrt(Wply * fy / Mcr)
phi = 0.5 * (1 + 0.34 * (llt - 0.4) + 0.75 * llt * llt)
clt = min(1.0, 1 / llt ** 2, 1 / (phi + math.sqrt(phi * phi - 0.75 * llt * llt)))
NbRd = min(cy, cz) * A * fy / gM1
print(f"Ncr,y={Ncry / 1e3:.1f} kN Ncr,z={Ncrz / 1e3:.1f} kN chi_y={cy:.4f} chi_z={cz:.4f} "
      f"chi_LT={clt:.4f} NbRd={NbRd / 1e3:.2f} kN")


def utilizzo(N, My, Mz):
    """1 / k of eq. 4.2.38 (N in compression positive, N; moments N mm)."""
    def g(k):
        n = k * N
        ay, az = 1 - n / Ncry, 1 - n / Ncrz
        if ay <= 0 or az <= 0:
            return 2.0
        return n / NbRd + k * abs(My) / (clt * Wply * fy / gM1 * ay) + k * abs(Mz) / (Wplz * fy / gM1 * az)
    lo, hi = 0.0, 1.0
    while g(hi) < 1:
        lo, hi = hi, 2 * hi
    for _ in range(200):
        m = 0.5 * (lo + hi)
        if g(m) < 1:
            lo = m
        else:
            hi = m
    return 1 / (0.5 * (lo + hi))


# Forces in kN and kNm; N tension positive as the solver gives it.
S = {"N": -450.0, "My": 15.0, "Mz": 4.0}
Ex = {"N": 170.0, "My": 19.0, "Mz": 2.0}
Ey = {"N": 100.0, "My": 20.0, "Mz": 20.0}
Emod = {k: abs(Ex[k]) + 0.3 * abs(Ey[k]) for k in S}
print("|E| =", Emod)


def rapporto(N, My, Mz):
    return utilizzo(-N * 1e3, My * 1e6, Mz * 1e6)


# The two senses the check took before: every seismic term with one sign.
piu = rapporto(*(S[k] + Emod[k] for k in ("N", "My", "Mz")))
meno = rapporto(*(S[k] - Emod[k] for k in ("N", "My", "Mz")))
print(f"S + |E|: {piu:.4f}   S - |E|: {meno:.4f}  (both pass)")
atteso("sense S+|E|", piu, 0.6604, 5e-5)
atteso("sense S-|E|", meno, 0.6896, 5e-5)
# Every sign choice of the two conditions, as the old check made them: the
# same two senses and two points inside the box.
vecchi = max(rapporto(*(S[k] + sx * Ex[k] + sy * 0.3 * Ey[k] for k in ("N", "My", "Mz")))
             for sx, sy in itertools.product((1, -1), repeat=2))
print(f"old check, every sign of Ex and Ey: largest {vecchi:.4f}")
atteso("old largest", vecchi, 0.6896, 5e-5)
# The eight corners: mask bit 0 N, bit 1 My, bit 2 Mz from S + |E|.
angoli = {}
for m in range(8):
    v = [S[k] + (1 if (m >> j) & 1 else -1) * Emod[k] for j, k in enumerate(("N", "My", "Mz"))]
    angoli[m] = rapporto(*v)
    print(f"corner {m}: N {v[0]:8.1f} My {v[1]:6.1f} Mz {v[2]:6.1f}  ratio {angoli[m]:.4f}")
peggiore = max(angoli, key=angoli.get)
print(f"governing corner {peggiore}: the most compression with both moments at S + |E|")
atteso("governing corner", peggiore, 6)
atteso("corner ratio", angoli[6], 1.0234, 5e-5)
