#!/usr/bin/env python3
"""Hand references of tests/checks/test_micropali.cpp.

1. Axial capacity of a micropile by Bustamante and Doix (1985):
       Ds = alpha Dd  (alpha: expansion coefficient of the bonded shaft, by
                       soil and injection; the lower end of their range)
       Qs = sum pi Ds Li qs   (qs: limit grout-soil bond off their charts)
       Qb = 0.15 Qs
   design values as a bored pile under NTC 2018 par. 6.4.3.1.1: one soil
   profile, xi3 = xi4 = 1.70 (Tab. 6.4.IV); R3 of Tab. 6.4.II: base 1.35,
   shaft 1.15, shaft in tension 1.25:
       Rcd = Qb/(xi 1.35) + Qs/(xi 1.15),  Rtd = Qs/(xi 1.25).
2. The steel tube 88.9 x 8 mm, S355 (fyk 3550, ftk 5100 daN/cm2), thread
   depth 2 mm at the joint, gamma_M0 = gamma_M1 = 1.05, gamma_M2 = 1.25
   (NTC 2018 par. 4.2.4.1.1):
       compression and tension of the body A fyk/gamma_M0,
       joint in tension 0.9 Anet ftk/gamma_M2 (EN 1993-1-1 par. 6.2.3(2)b),
       shear A/2 fyk/gamma_M0/sqrt(3) (EN 1993-1-1 par. 6.2.6, Av = 2A/pi
       for tubes; A/2 taken, a little lower),
       buckling through soft soil: a column on an elastic foundation
       (Timoshenko and Gere, par. 2.10): Ncr = min over m of
       m^2 pi^2 EI/L^2 + k L^2/(m^2 pi^2), k = kh Dd; curve c, alpha 0.49
       (EN 1993-1-1 par. 6.3.1.2), Nb,Rd = chi A fyk/gamma_M1.
3. Plastic N-M of the grout-filled tube (steel +-fyd, grout 0.85 fck/1.5 in
   compression only), by numerical integration over thin strips, and the
   wall grown in 0.5 mm steps until 0.7 MRd(N) >= M.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_micropali.cpp", "tests/checks/test_plinti_pali.cpp")

import math

# ---------------------------------------------------------------- 1. Bustamante-Doix
XI, GB, GS, GT = 1.70, 1.35, 1.15, 1.25


def bustamante(Dd, strati, testa, L):
    """strati: (thickness, alpha, qs) from the top; the pile from testa to testa + L."""
    Qs, cima = 0.0, 0.0
    for h, alfa, qs in strati:
        da, a = max(cima, testa), min(cima + h, testa + L)
        if a > da:
            Qs += math.pi * alfa * Dd * (a - da) * qs
        cima += h
    Qb = 0.15 * Qs
    return Qs, Qb, Qb / (XI * GB) + Qs / (XI * GS), Qs / (XI * GT)


# Sand: Dd 20 cm, IRS, head 100 cm down, L 1200: 400 cm of medium sand
# (alpha 1.4, qs 1.5) and 800 cm of gravelly sand (alpha 1.5, qs 2.0).
Qs, Qb, Rcd, Rtd = bustamante(20, [(500, 1.4, 1.5), (1500, 1.5, 2.0)], 100, 1200)
print(f"sand IRS: Qs={Qs:.4f} Qb={Qb:.4f} Qlim={Qs + Qb:.4f} Rcd={Rcd:.4f} Rtd={Rtd:.4f}")
atteso("sand IRS: Qs", Qs, 203575.204, 0.204)
atteso("Qb", Qb, 30536.2806, 0.0305)
atteso("Rtd", Rtd, 95800.096, 0.0958)
# Clay: Dd 18 cm, IGU (alpha 1.2), head at the top, L 1000, qs 0.8.
Qs, Qb, Rcd, Rtd = bustamante(18, [(2000, 1.2, 0.8)], 0, 1000)
print(f"clay IGU: Qs={Qs:.4f} Qb={Qb:.4f} Qlim={Qs + Qb:.4f} Rcd={Rcd:.4f} Rtd={Rtd:.4f}")
atteso("clay IGU: Qs", Qs, 54286.7211, 0.0543)
atteso("Qb", Qb, 8143.0082, 5.05e-05)
atteso("Rcd", Rcd, 31316.2955, 5.05e-05)
atteso("Rtd", Rtd, 25546.6923, 5.05e-05)

# ---------------------------------------------------------------- 2. the tube
De, t, p = 88.9, 8.0, 2.0
fyk, ftk, Es = 3550.0, 5100.0, 2.1e6
A = math.pi * (De**2 - (De - 2 * t) ** 2) / 4 / 100
Anet = math.pi * ((De - 2 * p) ** 2 - (De - 2 * t) ** 2) / 4 / 100
I = math.pi * (De**4 - (De - 2 * t) ** 4) / 64 / 1e4
NcRd = A * fyk / 1.05
NgT = min(NcRd, 0.9 * Anet * ftk / 1.25)
NgC = Anet * fyk / 1.05
VRd = A / 2 * fyk / 1.05 / math.sqrt(3)
print(f"tube: A={A:.6f} Anet={Anet:.6f} I={I:.6f} NcRd={NcRd:.4f} joint C={NgC:.4f} T={NgT:.4f} VRd={VRd:.4f}")
atteso("tube: A", A, 20.332388, 5.05e-07)
atteso("Anet", Anet, 14.8723, 5.05e-07)
atteso("I", I, 167.966109, 5.05e-07)
atteso("NcRd", NcRd, 68742.8344, 0.0687)
atteso("joint C", NgC, 50282.5368, 0.0503)
atteso("T", NgT, 54611.0842, 0.0546)
atteso("VRd", VRd, 19844.347, 0.0198)


def buckling(Lb, kh, Dd, De=De, t=t):
    A = math.pi * (De**2 - (De - 2 * t) ** 2) / 4 / 100
    EI = Es * math.pi * (De**4 - (De - 2 * t) ** 4) / 64 / 1e4
    k = kh * Dd
    Ncr, mb = min((m * m * math.pi**2 * EI / Lb**2 + k * Lb**2 / (m * m * math.pi**2), m) for m in range(1, 50))
    lam = math.sqrt(A * fyk / Ncr)
    phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam)
    chi = min(1.0, 1 / (phi + math.sqrt(phi * phi - lam * lam)))
    return Ncr, mb, lam, chi, chi * A * fyk / 1.05


for Lb, kh in [(300, 0.2), (300, 0.0), (1500, 0.2)]:
    Ncr, m, lam, chi, Nb = buckling(Lb, kh, 20)
    print(f"buckling Lb={Lb} kh={kh}: Ncr={Ncr:.4f} m={m} lambda={lam:.6f} chi={chi:.6f} NbRd={Nb:.4f}")
    atteso("Ncr", Ncr, [75156.6705, 38681.0444, 75156.6705], 0.0752)
    atteso("lambda", lam, [0.979997, None, 0.979997], 5.05e-07)
    atteso("chi", chi, [0.55163, None, 0.55163], 5.05e-07)
    atteso("NbRd", Nb, [37920.5896, 24891.4762, 37920.5896], 0.0379)
print(f"  long layer limit 2 sqrt(k EI) = {2 * math.sqrt(0.2 * 20 * Es * I):.4f}")
atteso("long layer limit 2 sqrt(k EI)", 2 * math.sqrt(0.2 * 20 * Es * I), 75124.3053, 0.0751)


# ---------------------------------------------------------------- 3. N-M
def nm(De, t, N, fyd=fyk / 1.05, fck=250.0, strisce=20000):
    """MRd at N (compression +) by strips: the plastic neutral axis found on
    the strip boundaries by prefix sums, then inside its strip linearly."""
    ro, ri = De / 20, (De / 2 - t) / 10
    fcd = 0.0 if N < 0 else 0.85 * fck / 1.5
    h = 2 * ro / strisce
    ys = [-ro + (i + 0.5) * h for i in range(strisce)]
    ws = [(2 * math.sqrt(max(ro * ro - y * y, 0)) - 2 * math.sqrt(max(ri * ri - y * y, 0))) * h for y in ys]
    wc = [2 * math.sqrt(max(ri * ri - y * y, 0)) * h for y in ys]
    As, Ac = sum(ws), sum(wc)
    Nmax, Nmin = As * fyd + Ac * fcd, -As * fyd
    if N >= Nmax or N <= Nmin:
        return (Nmin if N < 0 else Nmax), 0.0
    # Strip i pressed: +fyd a + fcd c; pulled: -fyd a. Start with all pulled
    # (axis at the top) and press strips from the top down.
    n = Nmin
    m = -fyd * sum(a * y for a, y in zip(ws, ys))
    for i in range(strisce - 1, -1, -1):
        dn = 2 * fyd * ws[i] + fcd * wc[i]
        if n + dn >= N:
            f = (N - n) / dn      # the pressed share of strip i
            return (Nmin if N < 0 else Nmax), m + f * dn * ys[i]
        n += dn
        m += dn * ys[i]
    return Nmax, 0.0


for N in (0.0, 30000.0, -30000.0):
    NRd, MRd = nm(De, t, N)
    print(f"N-M 88.9x8: N={N:.0f} NRd={NRd:.2f} MRd={MRd:.2f}")
    atteso("N-M 88.9x8: N", N, [None, 30000, -30000], 0.03)
    atteso("NRd", NRd, [74655.93, 74655.93, -68742.87], 0.00505)
    atteso("MRd", MRd, [181803.73, 151997.32, 137628.2], 0.00505)

# Wall growth of a 88.9 tube from 5 mm under N 40000, M 120000 daN cm.
tt = 5.0
while True:
    NRd, MRd = nm(De, tt, 40000.0)
    if 0.7 * MRd >= 120000 and NRd >= 40000:
        break
    tt += 0.5
NRd, MRd = nm(De, tt, 40000.0)
print(f"grown wall: t={tt} 0.7 MRd={0.7 * MRd:.2f} SF={0.7 * MRd / 120000:.6f}")
atteso("grown wall: t", tt, 10.5, 1.05e-05)
atteso("0.7 MRd", 0.7 * MRd, 124836.63, 0.00505)
atteso("SF", 0.7 * MRd / 120000, 1.040305, 5.05e-07)
# The last 0.5 mm step below it fails.
NRd, MRd = nm(De, tt - 0.5, 40000.0)
print(f"  one step thinner: t={tt - 0.5} SF={0.7 * MRd / 120000:.6f}")

# ---------------------------------------------------------------- 4. four-pile cap on micropiles
# Hetenyi, a long beam on Winkler soil with the head restrained against
# rotation by the cap: M0 = H / (2 lambda), lambda = (Kh D / (4 EI))^(1/4),
# Kh 2 daN/cm3, D 20 cm (the borehole), EI of the borehole's round section
# with the grout's modulus Ec 300 000 daN/cm2 (the micropile on the Winkler
# solution of a bored pile; the tube alone, Es I, would give lambda
# 0.01297597 and M0(1500) 57 799.157, 38 % less). The cap's shear over four
# piles: 2000/4 (ultimate A1), 6000/4 (damage limit).
EI = 300000.0 * math.pi * 20 ** 4 / 64
lam = (2 * 20 / (4 * EI)) ** 0.25
print(f"cap on micropiles: lambda={lam:.8f} M0(500)={500 / (2 * lam):.3f} M0(1500)={1500 / (2 * lam):.3f}")
atteso("M0(1500)", 1500 / (2 * lam), 92921.037, 0.000505)
print(f"  capacity SF against 67375 daN: {117436.1080 / 67375:.6f}")
atteso("capacity SF against 67375 daN", 117436.108 / 67375, 1.743022, 5.05e-07)
