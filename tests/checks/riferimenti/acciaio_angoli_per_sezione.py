#!/usr/bin/env python3
"""A steel column whose seismic box has its worst corner at the head in one
sense and at the foot in the other, by hand.

Reference for AcciaioLegno.StabilitaColonnaOgniSezioneAlSuoAngolo
(test_acciaio_legno.cpp).

HE 200 B, S275, l0 = 4 m about both axes, three check sections (head,
middle, foot). The combination is G + Ex: G the static part S, Ex a
condition solved by modes, which holds the magnitudes of its modal
combination (CQC) and no sign. Each force of each section lies anywhere
between S - |E| and S + |E| (NTC 2018 §7.3.5, §7.3.3.3): the sign of a
modal response is lost section by section, and a sway mode bends a column's
two ends the opposite ways, so that the head's worst moment is S + |E| and
the foot's S - |E|.

  S:   N -450 kN, My +30 / 0 / -30 kNm (head / middle / foot), Mz 4 kNm
  |E|: N  150 kN, My  40 / 0 /  40 kNm,                        Mz 2 kNm

Check of compression and bending of the member, NTC 2018 §4.2.4.1.3.3
(eq. 4.2.38, method A) with the equivalent moment of C4.2.4.1.3.3:
Meq = 1.3 Mm, 0.75 Mmax <= Meq <= Mmax, Mm the mean of the magnitudes over
the sections. The same formula as acciaio_angoli_sismici.py (chi curves b
and c, chi_LT of rolled sections with C1 = 1, class 1: plastic moduli),
catalogue properties.

One sense held along the whole member (the old reading): My 70 / 0 / 10 or
-10 / 0 / -70, Mm = 26.67, Meq = 0.75 x 70 = 52.5 kNm: passes. Each
section at its own worst sense: 70 / 0 / 70, Mm = 46.67, Meq = 60.67 kNm:
fails.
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


def utilizzo(N, My, Mz):
    """1 / k of eq. 4.2.38 (N compression positive, N; moments N mm)."""
    def g(k):
        n = k * N
        ay, az = 1 - n / Ncry, 1 - n / Ncrz
        if ay <= 0 or az <= 0:
            return 2.0
        return n / NbRd + k * My / (clt * Wply * fy / gM1 * ay) + k * Mz / (Wplz * fy / gM1 * az)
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


def equivalente(m):
    """Meq of C4.2.4.1.3.3 from the section moments' magnitudes."""
    a = [abs(x) for x in m]
    return min(max(1.3 * sum(a) / len(a), 0.75 * max(a)), max(a))


# Forces in kN and kNm per section (head, middle, foot); N tension positive.
SN, SMy, SMz = -450.0, [30.0, 0.0, -30.0], [4.0, 4.0, 4.0]
EN, EMy, EMz = 150.0, [40.0, 0.0, 40.0], [2.0, 2.0, 2.0]


def rapporto(N, My, Mz):
    return utilizzo(-N * 1e3, equivalente(My) * 1e6, equivalente(Mz) * 1e6)


# One sense of each force held along the member: the eight corners.
vecchi = {}
for m in range(8):
    s = [1 if (m >> j) & 1 else -1 for j in range(3)]
    N = SN + s[0] * EN
    My = [a + s[1] * b for a, b in zip(SMy, EMy)]
    Mz = [a + s[2] * b for a, b in zip(SMz, EMz)]
    vecchi[m] = rapporto(N, My, Mz)
    print(f"corner {m}: N {N:6.1f} My {My} Meq,y {equivalente(My):6.2f} Mz {Mz}  ratio {vecchi[m]:.4f}")
vecchio = max(vecchi.values())
print(f"one sense along the member: largest {vecchio:.4f} (passes)")
# (The old reading is no longer the program's: its figure, 0.9717, is
# printed for the record, not kept by the test.)

# Every sense of each section's moments on its own (N one sense: the column's
# axial force is one along it): the worst is the largest magnitude at every
# section, with the most compression.
nuovo = 0.0
for sN in (1, -1):
    for sy in itertools.product((1, -1), repeat=3):
        for sz in itertools.product((1, -1), repeat=3):
            My = [a + k * b for a, b, k in zip(SMy, EMy, sy)]
            Mz = [a + k * b for a, b, k in zip(SMz, EMz, sz)]
            nuovo = max(nuovo, rapporto(SN + sN * EN, My, Mz))
print(f"each section its own corner: Meq,y {equivalente([70.0, 0.0, 70.0]):.3f} kNm, ratio {nuovo:.4f} (fails)")
atteso("per section", nuovo, 1.0269, 5e-5)
