#!/usr/bin/env python3
"""Hand figures of the planking's design actions
(tests/modules/pendrel/test_pdl_tavolato.cpp). daN, m, daN/m2.

The boards are a one-metre strip over the beams. Design load (NTC 2018
2.5.3, (2.5.1); EN 1990 6.4.3.2): the permanent loads by their unfavourable
or favourable factors, whichever sum is larger, the variable load by its
factor, never below 0. Moments of a board over many beams: continuous on
wide beams, -qL^2/12 at the support and qL^2/24 at midspan (a beam fixed at
both ends); on narrow beams simply supported, qL^2/8; for L / (a/2) between
4 and 10 both move linearly from the one to the other. V = qL/2.

The loads G2 and Q are those of the floor's load conditions: a one-phase
floor's carried and service loads; a two-phase floor's carried loads of
both phases (the casting phase's stay on the boards) and its service
phase's service load. The boards' check (EN 1995-1-1 6.1.6 bending, 6.1.7
shear with kcr 0.67, 3.2(3) kh, 2.4.1 (2.14) Xd = kmod Xk / gamma_M; NTC
2018 4.4.6 (4.4.1), Tab. 4.4.III kmod 0.8 medium term in service class 1,
Tab. 4.4.IV gamma_M 1.5): a strip b = 1000 mm wide of boards t thick laid
flat, W = b t^2 / 6, tau = 1.5 V / (kcr b t).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_tavolato.cpp", "tests/modules/pendrel/ui/test_fpdl_verifiche_secco.cpp")


def carichi(kind, perm1, perm2, eser1, eser2):
    """G2 and Q of the floor's load conditions (kind 0: two phases)."""
    if kind == 0:
        return perm1 + perm2, eser2
    return perm1, eser1


def carico(tT, gT, tG, gG, G2, Q, g1=1.3, g1f=1.0, g2=1.5, g2f=0.0, gq=1.5, gqf=0.0):
    G1 = tT / 1000 * gT + tG / 1000 * gG
    return max(g1 * G1 + g2 * G2, g1f * G1 + g2f * G2) + max(gq * Q, gqf * Q, 0)


def tavola(q, L, a):
    Lm = L / 1000
    V = 0.5 * q * Lm
    M0 = q * Lm * Lm
    # the two limit schemes and the linear passage between them
    incastro = (-M0 / 12, M0 / 24)
    appoggio = (0.0, M0 / 8)
    r = L / (a / 2)
    if r <= 4:
        ms, mc = incastro
    elif r >= 10:
        ms, mc = appoggio
    else:
        t = (r - 4) / 6
        ms = incastro[0] + t * (appoggio[0] - incastro[0])
        mc = incastro[1] + t * (appoggio[1] - incastro[1])
    return V, ms, mc


# Boards 25 mm (370 daN/m3), a 40 mm screed (2000 daN/m3), G2 100, Q 200.
q = carico(25, 370, 40, 2000, 100, 200)
atteso("q", q, 566.025, 1e-9)
# Favourable factors larger than the unfavourable ones, no G2: the larger
# sum; a negative variable load counts 0.
atteso("q favorevole", carico(25, 370, 40, 2000, 0, -50, g1f=1.6), 142.8, 1e-9)

# Spans and beam widths: r = 2, 4, 7, 10, 20.
for L, a in ((500, 500), (500, 250), (700, 200), (500, 100), (1000, 100)):
    V, ms, mc = tavola(q, L, a)
    atteso("V", V, [141.50625, 141.50625, 198.10875, 141.50625, 283.0125], 1e-6)
    atteso("Msup", ms, [-11.792, -11.792, -11.556, 0.0, 0.0], 1e-3)
    atteso("Mcamp", mc, [5.8961, 5.8961, 23.112, 17.688, 70.753], 1e-3)
    print(f"L {L} a {a}: V {V:.5f} Msup {ms:.4f} Mcamp {mc:.4f}")


# The loads by the floor's fields: (kind, perm1, perm2, eser1, eser2); the
# check road's copies (CaricoG2Secco, CaricoQSecco) are no load condition.
for caso in ((1, 100, 0, 200, 0), (0, 40, 60, 0, 200), (0, 0, 100, 999, 200), (1, 0, 0, 0, 0), (1, 0, 100, 0, 200)):
    G2, Q = carichi(*caso)
    atteso("q per campi", carico(25, 370, 40, 2000, G2, Q), [566.025, 566.025, 566.025, 116.025, 116.025], 1e-9)


def verifica(G2, Q, t=25.0, gT=350.0, L=500.0, b=1000.0):
    """sigma_m,d, bending and shear ratios of C24 boards (fm,k 24, fv,k 4)."""
    q = carico(t, gT, 0, 0, G2, Q)
    V, ms, mc = tavola(q, L, 100.0)
    M = max(abs(ms), abs(mc)) * 1e4          # daN*m -> N*mm per metre
    W = b * t ** 2 / 6
    sigma = M / W
    kh = min((150 / t) ** 0.2, 1.3)
    fmd = 0.8 * kh * 24 / 1.5
    tau = 1.5 * V * 10 / (0.67 * b * t)
    return sigma, fmd, sigma / fmd, tau / (0.8 * 4 / 1.5)


# The dry floor's boards from its own fields, on one and on two phases, and
# from the check road's copies only (G1 alone).
for caso in ((1, 100, 0, 200, 0), (0, 0, 100, 0, 200), (1, 0, 0, 0, 0)):
    sigma, fmd, rf, rt = verifica(*carichi(*caso))
    atteso("sigma_m,d", sigma, [1.38413, 1.38413, 0.0341250], 2e-5)
    atteso("fm,d", fmd, 16.64, 1e-4)
    atteso("rapporto flessione", rf, [0.0831809, 0.0831809, 0.00205078], 2e-6)
    atteso("rapporto taglio", rt, [0.0484183, 0.0484183, 0.00119374], 2e-6)
    print(f"tavolato {caso}: sigma {sigma:.6f} flessione {rf:.7f} taglio {rt:.7f}")

# The dry-floor window lists the one-phase floor's planking ratios with
# three decimals.
sigma, fmd, rf, rt = verifica(*carichi(1, 100, 0, 200, 0))
atteso("rapporto flessione mostrato", round(rf, 3), 0.083, 1e-9)
atteso("rapporto taglio mostrato", round(rt, 3), 0.048, 1e-9)
