"""Figures of the column-line editor (tests/drawings/editor/test_editor_pilastrate.cpp).

Foot section of the storey-1 piece of the example's corner column line
(fixed line 1): 50 x 50 cm, clear cover 3 cm, stirrups Ø8, on each face
five Ø12 evenly between the corner bars (24Ø12, the seismic least steel of
1 % of a dissipative column, NTC 2018 §7.4.6.2.2); the corners Ø12 as
designed, then Ø20 as edited. Bar axes at 3 + 0.8 + Ø/2 from the faces, the face bars on
the corners' line (the check's layout). Concrete C25/30, steel B450C.

The governing case of the check there (kept in the record): N = 10639 daN
of compression (the record stores it as -10639), Mx = 614169 daN·cm,
My = 1726664 daN·cm in magnitude (the foot section above the foot's node,
its response-curve moments on the straight line between the column's
first two stations; before, the larger station: Mx 669281, My 1910138,
MRx 971370.8, ratio 1.4514) (biaxial bending): a corner of its seismic
combination's box (N, Mx, My each at S - |E| or S + |E|, the modal
response keeping no sign), the larger My with the other sense's Mx (before,
the two senses alone: N 9556, Mx 1840198, My -560113, MRx 2799438.2, ratio
1.5213). The
resisting moment is the point of the section's domain at that N along the
direction of (Mx, My), as the check takes it (its ratio is MRd / MEd on
that ray).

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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso, somme_a_tratti, TRATTO_NUMPY  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_pilastrate.cpp",)

fcd, fyd, Es = 0.85 * 25.0 / 1.5, 450.0 / 1.15, 200000.0
ec2, ecu, eud = 0.002, 0.0035, 0.0675
b = h = 500.0
nf = 200
xs = (np.arange(nf) + 0.5) * b / nf - b / 2
X, Y = np.meshgrid(xs, xs)
X, Y = X.ravel(), Y.ravel()
dA = (b / nf) ** 2

NEd = 10639.0 * 10.0                     # daN -> N, compression positive
MxEd, MyEd = 614169.0, 1726664.0         # daN·cm (My's sign does not matter: the section is symmetric)


def sigma_c(e):
    e = np.clip(e, 0.0, None)
    return np.where(e < ec2, fcd * (1 - (1 - e / ec2) ** 2), fcd)


_buf = (np.empty(TRATTO_NUMPY), np.empty(TRATTO_NUMPY))

# The sums of a run of fibres all at the plateau fcd (stress times area,
# and its moments), as np.sum adds them.
PLATEAU = []
for _i in range(0, X.size, TRATTO_NUMPY):
    _sA = np.full(min(X.size - _i, TRATTO_NUMPY), fcd) * dA
    PLATEAU.append((float(np.sum(_sA)), float(np.sum(_sA * Y[_i:_i + TRATTO_NUMPY])),
                    float(np.sum(_sA * X[_i:_i + TRATTO_NUMPY]))))


def barre(d_angolo):
    c = b / 2 - 30.0 - 8.0 - d_angolo / 2
    out = [(sx * c, sy * c, d_angolo) for sx in (-1, 1) for sy in (-1, 1)]
    for v in (-2 * c / 3, -c / 3, 0.0, c / 3, 2 * c / 3):
        for s in (-1, 1):
            out += [(v, s * c, 12.0), (s * c, v, 12.0)]
    return out


def mrd(d_angolo):
    bb = barre(d_angolo)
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
            # (np.clip(e, 0.0, None) is np.maximum(e, 0.0))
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
        sb = np.clip(Es * eb, -fyd, fyd) - sigma_c(eb)   # the bars' own area out of the concrete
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

    phi = math.atan2(MyEd, MxEd)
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


mx20, my20 = mrd(20.0)
atteso("MRx 4Ø20 agli spigoli (daN·cm)", mx20, 984369.8, 1.0)
atteso("rapporto MRd / MEd 4Ø20", mx20 / MxEd, 1.6028, 5e-4)
