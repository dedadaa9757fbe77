"""Resisting moments of the example's storey-1 columns whose ties' design
lays Ø10 ties (tests/checks/test_confinamento_colonne.cpp,
ColonneStaffeProgettate).

Foot section of fixed lines 2, 4, 6 and 8 of examples/esempio.mvq with the
ground storey's bars set to Ø14 (its preferences' least and largest bar):
50 x 50 cm, clear cover 3 cm to the ties, corners 4Ø14, on each face four
Ø14 evenly between the corner bars (the check's layout; 20Ø14, 1.23 %).
Six bars a face take two legs or six: the design of these columns' ties
(shear and the foot's confinement) lays Ø10 ties with two legs a face (the
storey's least is Ø8): the bars lie inside them, their axes at
3 + 1.0 + 0.7 = 4.7 cm from the faces, 40.6 cm apart; inside Ø8 ties they
would lie at 4.5 cm, 41.0 cm apart. Concrete C25/30, steel B450C.

The governing combination of each foot (the check run's envelope, kept in
the record; compression positive, daN and daN·cm) and the resisting moment
on the ray of (Mx, My) at that N, as the check takes it (ratio MRd / MEd).

Resistance by NTC 2018 §4.1.2.3.4.2 (plane sections, concrete without
tension, the ultimate strain at the most compressed fibre or at the bars):
concrete parabola-rectangle (§4.1.2.1.2.1, eps_c2 = 0.20 %, eps_cu = 0.35 %,
fcd = 0.85 fck / 1.5), steel elastic-perfectly plastic at fyd = fyk / 1.15,
Es = 200 GPa, eps_ud = 6.75 %. The section integrated over 200 x 200
fibres, the strain plane found by bisection on N, the neutral axis'
direction by bisection on the moment's direction. Units: N, mm inside;
daN·cm out.
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

TEST_CPP = ("tests/checks/test_confinamento_colonne.cpp",)

fcd, fyd, Es = 0.85 * 25.0 / 1.5, 450.0 / 1.15, 200000.0
ec2, ecu, eud = 0.002, 0.0035, 0.0675
b = h = 500.0
nf = 200
xs = (np.arange(nf) + 0.5) * b / nf - b / 2
X, Y = np.meshgrid(xs, xs)
X, Y = X.ravel(), Y.ravel()
dA = (b / nf) ** 2


def sigma_c(e):
    # clip(e, 0, None) without np.clip's checks: the same values.
    e = np.maximum(e, 0.0)
    return np.where(e < ec2, fcd * (1 - (1 - e / ec2) ** 2), fcd)


_buf = (np.empty(TRATTO_NUMPY), np.empty(TRATTO_NUMPY))

# The sums of a run of fibres all at the plateau fcd (stress times area,
# and its moments), as np.sum adds them.
PLATEAU = []
for _i in range(0, X.size, TRATTO_NUMPY):
    _sA = np.full(min(X.size - _i, TRATTO_NUMPY), fcd) * dA
    PLATEAU.append((float(np.sum(_sA)), float(np.sum(_sA * Y[_i:_i + TRATTO_NUMPY])),
                    float(np.sum(_sA * X[_i:_i + TRATTO_NUMPY]))))


PHI = 14.0  # mm, the storey's bars


def barre(staffa):
    """Bar axes (mm) inside ties of diameter `staffa` (mm): 4Ø14 corners, 4Ø14 per face."""
    c = b / 2 - 30.0 - staffa - PHI / 2
    out = [(sx * c, sy * c, PHI) for sx in (-1, 1) for sy in (-1, 1)]
    for v in (-0.6 * c, -0.2 * c, 0.2 * c, 0.6 * c):
        for s in (-1, 1):
            out += [(v, s * c, PHI), (s * c, v, PHI)]
    return out


def mrd(staffa, NEd, MxEd, MyEd):
    """MRx, MRy (daN·cm) on the ray of (MxEd, MyEd) at NEd (daN, compression positive)."""
    NEd = NEd * 10.0
    bb = barre(staffa)
    bx = np.array([p[0] for p in bb])
    by = np.array([p[1] for p in bb])
    bA = np.array([math.pi * p[2] ** 2 / 4 for p in bb])

    direzione = {}

    def fibre(th):
        """The fibres' distances t - tmin from the least stretched bar across
        th, and each run's least and greatest: the same for every plane of
        the direction (the search of p meets it 61 times)."""
        if th not in direzione:
            direzione.clear()
            u = (math.cos(th), math.sin(th))    # towards the compressed side
            t = X * u[0] + Y * u[1]
            ts = bx * u[0] + by * u[1]
            tmax = abs(b / 2 * u[0]) + abs(h / 2 * u[1])
            tmin = ts.min()
            dt = t - tmin
            estremi = [(dt[i:i + TRATTO_NUMPY].min(), dt[i:i + TRATTO_NUMPY].max())
                       for i in range(0, dt.size, TRATTO_NUMPY)]
            direzione[th] = (dt, ts, tmax, tmin, estremi)
        return direzione[th]

    def forze(th, p, momenti=True):
        """N, Mx, My of the strain plane p across the direction th (the
        moments None when not asked for: the search of p needs N alone)."""
        dt, ts, tmax, tmin, estremi = fibre(th)
        if p < 1:   # the bars at eps_ud
            es, et = -eud, -eud + p * (ecu + eud)
        else:       # the concrete at eps_cu
            es, et = -eud + (p - 1) * (eud + ecu * 0.999), ecu
        k = (et - es) / (tmax - tmin)

        # The concrete a run at a time, as np.sum adds it: a run wholly
        # stretched carries nothing, one wholly past eps_c2 the plateau's sums.
        def tratto(i, j):
            dmin, dmax = estremi[i // TRATTO_NUMPY]
            if es + dmax * k <= 0:
                return None
            if es + dmin * k >= ec2:
                return PLATEAU[i // TRATTO_NUMPY]
            # sigma_c(es + dt * k) * dA in two buffers: the same operations
            n = j - i
            e = np.multiply(dt[i:j], k, out=_buf[0][:n])
            np.add(es, e, out=e)
            np.maximum(e, 0.0, out=e)
            sA = np.divide(e, ec2, out=_buf[1][:n])
            np.subtract(1, sA, out=sA)
            np.square(sA, out=sA)
            np.subtract(1, sA, out=sA)
            np.multiply(fcd, sA, out=sA)
            sA[e >= ec2] = fcd
            np.multiply(sA, dA, out=sA)
            return (sA, sA * Y[i:j], sA * X[i:j]) if momenti else (sA,)

        sAs, sAY, sAX = somme_a_tratti(dt.size, tratto, 3 if momenti else 1) + [None] * (0 if momenti else 2)
        eb = es + (ts - tmin) * k
        sb = np.minimum(np.maximum(Es * eb, -fyd), fyd) - sigma_c(eb)   # the bars' own area out of the concrete
        sbA = sb * bA
        N = sAs + sbA.sum()
        if not momenti:
            return N, None, None
        return N, sAY + (sbA * by).sum(), sAX + (sbA * bx).sum()

    def a_N(th):
        lo, hi = 0.0, 2.0
        for _ in range(60):
            m = (lo + hi) / 2
            if forze(th, m, False)[0] > NEd:
                hi = m
            else:
                lo = m
        return forze(th, (lo + hi) / 2)

    phi = math.atan2(abs(MyEd), abs(MxEd))   # the section is symmetric: the signs do not matter
    lo, hi = 0.0, math.pi / 2
    for _ in range(50):
        th = (lo + hi) / 2
        _, mx, my = a_N(th)
        if math.atan2(my, mx) > phi:
            lo = th
        else:
            hi = th
    _, mx, my = a_N((lo + hi) / 2)
    return mx / 100.0, my / 100.0   # N·mm -> daN·cm


# Fixed line, N, Mx, My of the foot's governing case. Each seismic
# combination gives every corner of its box (N, Mx, My each at S - |E| or
# S + |E|): lines 4 and 8 now govern with the least compression and the
# largest moments of their combinations, the cases lines 6 and 2 had
# (before, 42080 with the moments of line 6, and Mx 485826 with line 2's).
# The foot section lies above the foot's node, between the column's first
# two stations: its response-curve moments are read on the straight line
# between them (before, the larger station: Mx 510833, My 2120657 on lines
# 2 and 8, Mx 2111963, My 611940 on lines 4 and 6).
casi = {2: (36459.0, 455723.0, 1867642.0), 4: (34792.0, 1857271.0, 556898.0),
        6: (34792.0, 1857271.0, 556898.0), 8: (36459.0, 455723.0, 1867642.0)}
S10, S8 = {}, {}
for filo, (N, Mx, My) in casi.items():
    med = math.hypot(Mx, My)
    S10[filo] = math.hypot(*mrd(10.0, N, Mx, My)) / med
    S8[filo] = math.hypot(*mrd(8.0, N, Mx, My)) / med
    # What moved: inside Ø8 ties the lever arm gave more resistance.
    print(f"filo {filo}: MRd / MEd Ø10 {S10[filo]:.5f}, Ø8 {S8[filo]:.5f}, Ø10 / Ø8 {S10[filo] / S8[filo]:.5f}")

# The corner bars' axes from the centre (cm), inside Ø10 and Ø8 ties.
atteso("asse delle barre d'angolo, staffe Ø10", barre(10.0)[0][0] / -10.0, 20.3, 1e-9)
print(f"inside Ø8 ties: {barre(8.0)[0][0] / -10.0:.1f} cm")

# MRd / MEd inside the Ø10 ties, the figures of the C++ test.
atteso("MRd / MEd al piede del filo 2, staffe Ø10", S10[2], 1.52974, 5e-5)
atteso("MRd / MEd al piede del filo 4, staffe Ø10", S10[4], 1.49601, 5e-5)
atteso("MRd / MEd al piede del filo 6, staffe Ø10", S10[6], 1.49601, 5e-5)
atteso("MRd / MEd al piede del filo 8, staffe Ø10", S10[8], 1.52974, 5e-5)
