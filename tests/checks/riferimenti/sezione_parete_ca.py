#!/usr/bin/env python3
"""Ultimate bending with axial force of rectangular wall sections by fine
integration, and the growth of their vertical bars, for
test_taglio_pareti_ca.cpp and test_pareti_muratura.cpp.

EN 1992-1-1 / NTC 2018 §4.1.2.3.4: plane sections; concrete (or masonry,
NTC 2018 §4.5.6.2 / §7.8.3 with fd in place of fcd) parabola-rectangle
sigma = fd [1 - (1 - eps/eps_c2)^2] up to eps_c2 = 2 per mille, fd to eps_cu
= 3.5 per mille; bars elastic to fyd/Es, then hardening to k fyd at eps_ud;
the ultimate planes pivot on the lowest bar at eps_ud, on the compressed edge
at eps_cu, or (whole section compressed) on the fibre at h (eps_cu -
eps_c2)/eps_cu at eps_c2. The axial force positive in compression, moments
about the middle of the section. The concrete stresses are integrated in
closed form over the strain (exact for the parabola-rectangle law).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura.cpp", "tests/checks/test_taglio_pareti_ca.cpp")

import math


def steel(eps, fyd, Es, eud, k):
    ey = fyd / Es
    a = abs(eps)
    if a <= ey:
        s = Es * a
    else:
        s = fyd + (k * fyd - fyd) * (a - ey) / (eud - ey) if eud > ey else fyd
    return math.copysign(s, eps)


def conc_integrals(a, b, fd, ec2=0.002):
    """Integrals over the strain from a to b (0 <= a <= b) of sigma and sigma*eps."""
    def P0(e):
        return fd * (e * e / ec2 - e ** 3 / (3 * ec2 * ec2))
    def P1(e):
        return fd * (2 * e ** 3 / (3 * ec2) - e ** 4 / (4 * ec2 * ec2))
    F0 = F1 = 0.0
    lo, hi = a, min(b, ec2)
    if hi > lo:
        F0 += P0(hi) - P0(lo)
        F1 += P1(hi) - P1(lo)
    lo, hi = max(a, ec2), b
    if hi > lo:
        F0 += fd * (hi - lo)
        F1 += fd * (hi * hi - lo * lo) / 2
    return F0, F1


def plane_forces(h, b, bars, fd, fyd, Es, eud, k, e_top, e_bot):
    """Strain e_top at y = h (compressed edge), e_bot at y = 0; bars (y, area)."""
    D = e_top - e_bot
    if abs(D) < 1e-15:
        s = 0.0 if e_top <= 0 else (fd * (1 - (1 - e_top / 0.002) ** 2) if e_top < 0.002 else fd)
        N, M = s * b * h, 0.0
    elif e_top <= 0:
        N = M = 0.0
    else:
        F0, F1 = conc_integrals(max(e_bot, 0.0), e_top, fd)
        N = b * h / D * F0
        M = N * (-e_bot * h / D - h / 2) + b * (h / D) ** 2 * F1
    for (yb, A) in bars:
        es = e_bot + (e_top - e_bot) * yb / h
        sb = steel(es, fyd, Es, eud, k)
        N += sb * A
        M += sb * A * (yb - h / 2)
    return N, M


def mrd(N, h, b, bars, fd, fyd, Es, eud, k, ecu=0.0035, ec2=0.002):
    """Resisting moment with the top compressed and neutral axis depth x."""
    ymin = min(yb for yb, _ in bars)
    dmax = h - ymin
    # parameter t in [0, 3]: 0..1 steel pivot (top strain -eud..ecu), 1..2 concrete pivot
    # (x from the balanced depth to h), 2..3 whole compression (x from h to infinity)
    xlim = dmax * ecu / (ecu + eud)
    def plane(t):
        if t <= 1:
            et = -eud + (ecu + eud) * t
            eb_bar = -eud
            slope = (et - eb_bar) / dmax
            return et, et - slope * h
        if t <= 2:
            x = xlim + (h - xlim) * (t - 1)
            return ecu, ecu * (x - h) / x
        u = t - 2  # x = h / (1 - u) -> infinity
        x = h / max(1 - u, 1e-12)
        xc = h * (ecu - ec2) / ecu
        # strain ec2 at depth xc from top; zero at x
        slope = ec2 / (x - xc)
        et = slope * x
        return et, et - slope * h
    lo, hi = 0.0, 3.0
    flo = plane_forces(h, b, bars, fd, fyd, Es, eud, k, *plane(lo))[0] - N
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        f = plane_forces(h, b, bars, fd, fyd, Es, eud, k, *plane(mid))[0] - N
        if (f > 0) == (flo > 0):
            lo, flo = mid, f
        else:
            hi = mid
        if hi - lo < 1e-13:
            break
    et, eb = plane(0.5 * (lo + hi))
    Nr, M = plane_forces(h, b, bars, fd, fyd, Es, eud, k, et, eb)
    x = h * et / (et - eb) if et != eb else float('inf')
    return M, x


def A1(fi):
    return math.pi * (fi / 20.0) ** 2


def layout_bars(inp, lay, rotated):
    """Bars as (coordinate along the bending depth, area)."""
    L, t = inp['L'], inp['t']
    rows = []
    if inp['disp'] == 2:
        rows += [(inp['c'], lay['k1'], lay['fi1']), (L - inp['c'], lay['k1'], lay['fi1'])]
        rows += [(lay['first2'] + j * lay['s2'], lay['k2'], lay['fi2']) for j in range(lay['rows2'])]
    else:
        rows += [(inp['c'] + j * lay['s1'], lay['k1'], lay['fi1']) for j in range(lay['rows1'])]
    bars = []
    for (y, k, fi) in rows:
        A = max(fi / 10 + 2, 2 * fi / 10)
        xs = [t / 2] if k <= 1 else [t / 2 - A, t / 2 + A]
        for x in xs:
            bars.append((x if rotated else y, A1(fi)))
    return bars


def area(lay, inp):
    a = lay['k1'] * lay['rows1'] * A1(lay['fi1'])
    if inp['disp'] == 2:
        a += lay['k2'] * lay['rows2'] * A1(lay['fi2'])
    return a


def initial(inp):
    L, c = inp['L'], inp['c']
    lay = {}
    if inp['disp'] == 2:
        i = 0
        while L - 2 * c - (i + 1) * inp['s2'] > 2 * inp['a2']:
            i += 1
        lay.update(rows2=i + 1, s2=inp['s2'], first2=c + (L - 2 * c - inp['s2'] * i) / 2, rows1=2, s1=L - 2 * c)
    else:
        n = 0
        while (L - c) / (n + 1) > inp['smax']:
            n += 1
        lay.update(s1=(L - 2 * c) / (n + 1), rows1=n + 2, rows2=0)
    k, fi = inp['k01'], inp['fimin1']
    while k * A1(fi) < inp['A0']:
        if fi + 2 <= inp['fimax1']:
            fi += 2
        elif k < inp['kmax1']:
            k, fi = k + 1, inp['fimin1']
        else:
            break
    lay.update(k1=k, fi1=fi, k2=inp['k02'], fi2=inp['fimin2'])
    return lay


def grow(lay, inp, old=False):
    before = area(lay, inp)
    if inp['disp'] != 2:
        if lay['fi1'] + 2 <= inp['fimax1']:
            lay['fi1'] += 2
        elif lay['k1'] < inp['kmax1']:
            lay['k1'] += 1
            lay['fi1'] = inp['fimin1']
            while area(lay, inp) < before and lay['fi1'] + 2 <= inp['fimax1']:
                lay['fi1'] += 2
        else:
            return False
        return True
    if lay['k1'] < inp['kmax1']:
        lay['k1'] += 1
    elif lay['fi2'] < lay['fi1'] and (old or lay['fi2'] + 2 <= inp['fimax2']):
        lay['fi2'] += 2
    elif lay['k2'] < lay['k1'] and lay['k2'] < inp['kmax2']:
        lay['k2'] += 1
        lay['fi2'] = inp['fimin2']
        while area(lay, inp) < before and lay['fi2'] + 2 <= inp['fimax2']:
            lay['fi2'] += 2
    elif lay['fi1'] + 2 <= inp['fimax1']:
        lay['fi1'] += 2
    else:
        return False
    return True


def design(inp, old=False):
    lay = initial(inp)
    m = inp['mat']
    for _ in range(2000):
        if area(lay, inp) < inp['Asmin']:
            if not grow(lay, inp, old):
                break
            continue
        res = []
        for (N, M, rot) in ((inp['N1'], inp['M1'], False), (inp['N2'], inp['M1'], False),
                            (inp['N1'], inp['M2'], True), (inp['N2'], inp['M2'], True)):
            if M == 0:
                res.append((10000.0, 0, 0))
                continue
            h, b = (inp['t'], inp['L']) if rot else (inp['L'], inp['t'])
            Mr, x = mrd(N, h, b, layout_bars(inp, lay, rot), m['fd'], m['fyd'], m['Es'], m['eud'], m['k'])
            res.append((abs(Mr / M), Mr, x))
        if all(r[0] > 1.001 for r in res):
            return 0, lay, res
        if not grow(lay, inp, old):
            return 5, lay, res
    return 5, lay, res


CORE = dict(L=250.0, t=20.0, N1=50000.0, N2=20000.0, M1=1.2e7, M2=2.0e5, Asmin=0.0005 * 250 * 20,
            fimin1=12, fimax1=20, k01=1, kmax1=2, c=5.0, smax=400.0, A0=2.0, fimin2=8, fimax2=10,
            a2=30.0, s2=30.0, k02=1, kmax2=2, disp=2,
            mat=dict(fd=0.85 * 250 / 1.5, fyd=4500 / 1.15, Es=2.1e6, eud=0.0675, k=1.15))
PIER = dict(L=250.0, t=30.0, N1=40000.0, N2=25000.0, M1=5.0e6, M2=60000.0, Asmin=0.0005 * 250 * 30,
            fimin1=12, fimax1=16, k01=1, kmax1=2, c=15.0, smax=400.0, A0=2.0, fimin2=12, fimax2=16,
            a2=30.0, s2=30.0, k02=1, kmax2=2, disp=1,
            mat=dict(fd=60 / 2.0, fyd=4500 / 1.15, Es=2.1e6, eud=0.075, k=5400 / 4500))

if __name__ == '__main__':
    for name, inp in (('core wall 250x20', CORE), ('reinforced masonry pier 250x30', PIER)):
        code, lay, res = design(inp)
        print(name, 'code', code, 'layout', lay, 'area', area(lay, inp))
        atteso("area", area(lay, inp), [21.991148575128552, 6.157521601035993], 2.2e-05)
        for r in res:
            print('   ratio %.12g  MRd %.12g daN cm  x %.12g' % r)
            atteso("ratio[1]", (r)[1], [15631190.3565, 12905214.9786, 1078266.80826, 905221.691875, None, None, None, None], 15.6)
            atteso("ratio[2]", (r)[2], [37.5, None, None, None, 55.3008997488, 35.1236729956, 9.43545383214, 7.87803483746], 0.0505)

    # The second group as it grew before: past its own largest diameter (10).
    code, lay, res = design(CORE, old=True)
    print('core wall, old growth: code', code, 'layout', lay, 'area', area(lay, CORE))
    atteso("layout first2", (lay)['first2'], 50, 5e-05)
    atteso("layout s1", (lay)['s1'], 240, 0.00024)
