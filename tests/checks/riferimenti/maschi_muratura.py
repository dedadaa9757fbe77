#!/usr/bin/env python3
"""Hand values of the masonry pier checks of test_pareti_muratura.cpp.

Independent of the program: the formulas are written here from the code
clauses, units daN, cm, daN/cm2 (moments daN*cm unless said).

- In-plane bending, NTC 2018 (7.8.2): Mu = (l^2 t s0 / 2) (1 - s0 / (0.85 fd)),
  s0 = N / (l t), fd = fk / gammaM (fk at the damage state).
- Sliding shear, NTC 2018 §7.8.2.2.2 (7.8.3): Vt = l' t fvd, fvd = (fvk0 + 0.4 sn) / gammaM
  (§4.5.6.1) on the compressed length l' of the section that takes no
  tension (linear stresses, resultant at l'/3 from the compressed edge:
  l' = l when e <= l/6, l' = 3 (l/2 - e) beyond, 0 once e >= l/2),
  sn = N / (l' t).
- Slenderness, NTC 2018 §4.5.4: lambda = h0 / t (rho = 1), limit 20.
- Vertical loads, NTC 2018 §4.5.6.2 and Tab. 4.5.III: NRd = Phi A fd with
  A = t l, fd = fk / gammaM, Phi(lambda, m = 6 e / t) bilinear between the
  table's cells; ratio = NRd / |N|.
- Out-of-plane action, NTC 2008 §7.2.3 (7.2.2)-(7.2.3): Sa = a S [3 (1 + Z/H) /
  (1 + (1 - Ta/T1)^2) - 0.5] >= a S, Fa = Wa Sa gammaI / qa with qa = 3, the strip
  simply supported at both ends M = Fa h / 8; its period from the strip's
  bending frequency reduced by the axial force, Ta = 2 pi / sqrt(k),
  k = pi^4 E I g (1 - N/Ncr) / (t l h^4 w), Ncr = pi^2 E I / h^2.
  Resistance Mu = (l t^2 s0 / 2)(1 - s0 / (0.85 fk / gammaM)).
- Diagonal cracking, Circolare 2019 C8.7.1.3.1.1 eq. (C8.7.1.16) (Turnsek-Cacovic):
  Vt = l t (ftd / b) sqrt(1 + s0 / ftd), ftd = 1.5 tau0d, tau0d = tau0 / gammaM
  the design value of the material's strength of diagonal cracking tau0,
  the material's own value beside the sliding strength fv0 (Circolare 2019
  Tab. C8.5.I gives the two apart; sliding, NTC 2018 §7.8.2.2.2, reads fv0)
  (the model keeps an existing masonry's strengths already divided by the
  confidence factor FC, so no FC is applied here), b = h / l with 1 <= b <= 1.5,
  s0 = N / (l t) on the whole section.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_muratura.cpp",)

import math

# NTC 2018 Tab. 4.5.III: rows m, columns lambda; None where the table is empty.
LAM = [0, 5, 10, 15, 20]
MM = [0, 0.5, 1.0, 1.5, 2.0]
PHI = [[1.00, 0.97, 0.86, 0.69, 0.53],
       [0.74, 0.71, 0.61, 0.48, 0.36],
       [0.59, 0.55, 0.45, 0.32, 0.23],
       [0.44, 0.39, 0.27, 0.17, None],
       [0.33, 0.27, 0.16, None, None]]


def f32(x):
    import struct
    return struct.unpack('f', struct.pack('f', x))[0]


def phi(lam, m):
    """Bilinear in the table; None outside it or next to an empty cell."""
    if lam < 0 or m < 0 or lam > 20 or m > 2:
        return None
    def idx(keys, x):
        for i in range(len(keys) - 1):
            if x <= keys[i + 1]:
                return i, (x - keys[i]) / (keys[i + 1] - keys[i])
        return len(keys) - 2, 1.0
    i, wi = idx(MM, m)
    j, wj = idx(LAM, lam)
    cells = [(i, j), (i, j + 1), (i + 1, j), (i + 1, j + 1)]
    w = [(1 - wi) * (1 - wj), (1 - wi) * wj, wi * (1 - wj), wi * wj]
    v = 0.0
    for (r, c), ww in zip(cells, w):
        if ww == 0:
            continue
        if PHI[r][c] is None:
            return None
        v += ww * f32(PHI[r][c])
    return v


MAT = dict(fk=40.0, fvk0=2.0, tau0=2.0, E=40000.0, G=16000.0, gM=2.0, ps=1800.0)
T, H = 30.0, 300.0
Z, HED, T1, AGS, GAMMAI = 150.0, 600.0, 0.25, 0.25 * 980.6 * 1.2, 1.0
G = 980.6


def bending(M, N, L, fd, t=T):
    s0 = -N / (L * t)
    if s0 <= 0:
        return 0.0, 0.0, 16
    Mu = abs((1 - s0 / (0.85 * fd)) * s0 * t * L * L / 2)
    if M == 0:
        return Mu, 100000.0, 2
    return Mu, abs(Mu / M), 0 if Mu >= abs(M) else 1


def sliding(gamma, V, N, M, L, t=T):
    if N >= 0:
        return None
    e = abs(M / N)
    if e > L / 6:
        lc = max(3 * (L / 2 - e), 0)
        fr = lc / L
        sn = abs(N) / (t * lc) if lc > 0 else 0
    else:
        fr, sn = 1.0, abs(N) / (L * t)
    Vr = L * t * fr * (MAT['fvk0'] + 0.4 * sn) / gamma
    if V == 0:
        return fr, Vr, 100000.0, 6
    if Vr == 0:
        return fr, Vr, 0.0, 19
    return fr, Vr, abs(Vr / V), 0 if Vr >= abs(V) else 5


def governing(results, ratio_index):
    best = None
    for r in results:
        if best is None or best[ratio_index] > r[ratio_index]:
            best = r
    return best


def section(rows, L, sld=False):
    (V1, N1, Mo1, M1), (V2, N2, Mo2, M2) = rows
    M = max(abs(M1), abs(M2))
    V = max(abs(V1), abs(V2))
    fd = MAT['fk'] if sld else MAT['fk'] / MAT['gM']
    pf = governing([(N,) + bending(M, N, L, fd) for N in (N1, N2)], 2)
    gs = 1.0 if sld else MAT['gM']
    ts = governing([(N,) + sliding(gs, V, N, M, L) for N in (N1, N2)], 3)
    return dict(PF=dict(N=pf[0], M=M / 100, Mrd=pf[1] / 100, ratio=pf[2], code=pf[3]),
                TS=dict(N=ts[0], M=M / 100, V=V, frac=ts[1], Vrd=ts[2], ratio=ts[3], code=ts[4]))


def out_of_plane(N, L, ag=AGS, t=T, h=H):
    w = MAT['ps'] / 1e6
    E, nu = MAT['E'], MAT['E'] / (2 * MAT['G']) - 1
    W = L * h * t * w
    I = t ** 3 * L / 12
    Ncr = I * E * math.pi ** 2 / h ** 2
    k = I * E * math.pi ** 4 / (t * L * h ** 4 * w) * G * (1 - abs(N) / Ncr)
    Ta = 2 * math.pi / math.sqrt(k)
    a = ag / G
    Sa = max(a, a * (3 * (Z / HED + 1) / (1 + (1 - Ta / T1) ** 2) - 0.5))
    Fa = W * Sa * GAMMAI / 3
    M = h * Fa * 0.125
    s0 = -N / (L * t)
    fd85 = 0.85 * MAT['fk'] / MAT['gM']
    Mu = max(0.0, (1 - s0 / fd85) * s0 * L * t * t / 2) if s0 > 0 else 0.0
    # Moments stored in daN·m.
    return dict(N=N, Ta=Ta, Fa=Fa, Mrd=Mu / 100, M=M / 100, ratio=abs(Mu / M), code=0 if Mu >= M else 7)


def vertical(N, Mo, L, lam, t=T, h=H):
    # NTC 2018 4.5.6.2: e1 = |es| + ea at the end sections, ea = h/200 of
    # the construction tolerances; the moment kept is N e1 with the sign of
    # the load's.
    Mo = math.copysign(abs(Mo) + abs(N) * h / 200, Mo)
    e = abs(Mo / N)
    p2 = phi(lam, 6 * e / t)
    p1 = phi(lam, 0.0)
    if p2 is None:
        return dict(code=9)
    ratio = abs(t * L * p2 * (MAT['fk'] / MAT['gM']) / N)
    return dict(N=N, M=Mo / 100, phi1=p1, phi2=p2, fd=MAT['fk'] / MAT['gM'], ratio=ratio,
                code=1 if ratio < 1 else 0)


PIERS = {
    100: dict(s0=[(3000, -8000, 12000, 400000), (-2500, -5000, -9000, -350000)],
              s1=[(2800, -7000, 10000, 250000), (-2400, -4500, -8000, -200000)],
              v0=(-7500, 15000), v1=(-7000, -20000)),
    250: dict(s0=[(6000, -30000, 20000, 1200000), (-5000, -22000, -15000, -1000000)],
              s1=[(5800, -28000, 18000, 700000), (-4800, -21000, -12000, -600000)],
              v0=(-27000, 40000), v1=(-25000, -60000)),
    400: dict(s0=[(15000, -20000, 30000, 2000000), (-14000, -12000, -25000, -1800000)],
              s1=[(14500, -19000, 25000, 1500000), (-13000, -11500, -20000, -1400000)],
              v0=(-18000, 50000), v1=(-17000, -40000)),
}


def pier(L):
    p = PIERS[L]
    lam = H / T
    r0 = section(p['s0'], L)
    r1 = section(p['s1'], L)
    Nfp = 0
    for rows in (p['s0'], p['s1']):
        for row in rows:
            if abs(row[1]) > abs(Nfp):
                Nfp = row[1]
    fp = out_of_plane(Nfp, L)
    cv0 = vertical(p['v0'][0], p['v0'][1], L, lam)
    cv1 = vertical(p['v1'][0], p['v1'][1], L, lam)
    total = (r0['PF']['code'] + r1['PF']['code'] + r0['TS']['code'] + r1['TS']['code'] + fp['code'] +
             cv0['code'] + cv1['code'])
    return dict(lam=lam, s0=r0, s1=r1, fp=fp, cv0=cv0, cv1=cv1, passed=total == 0)


def diagonal(V, N, L, t=T, h=H, gM=MAT['gM'], tau0=MAT['tau0']):
    s0 = abs(N) / (L * t) if N <= 0 else 0
    ftd = 1.5 * tau0 / gM
    b = min(max(h / L, 1.0), 1.5)
    Vt = L * t * ftd / b * math.sqrt(1 + s0 / ftd)
    return Vt, abs(Vt / V), 0 if Vt >= abs(V) else 9


def diagonal_before(V, N, L, t=T):
    """What the program gave: fvk0 itself as ftd and no 1/b."""
    s0 = abs(N) / (L * t) if N <= 0 else 0
    ft = MAT['fvk0']
    Vt = L * t * ft * math.sqrt(1 + s0 / ft)
    return Vt, abs(Vt / V)


if __name__ == '__main__':
    print('Reduction factor at lambda 10, m 2 (Tab. 4.5.III):', phi(10, 2.0))
    print('Reduction factor at lambda 7.5, m 1.75:', phi(7.5, 1.75))
    atteso("m 1.75", phi(7.5, 1.75), 0.27250000089406967, 1e-06)
    for L in (100, 250, 400):
        r = pier(L)
        print('Pier', L, 'passed' if r['passed'] else 'failed')
        for k in ('s0', 's1'):
            print(' ', k, 'PF', r[k]['PF'])
            atteso("PF N", (r[k]['PF'])['N'], [-5000, -4500, -22000, -21000, -12000, -11500], 0.022)
            atteso("PF Mrd", (r[k]['PF'])['Mrd'], [2254.9019607843134, 2051.470588235294, 22754.901960784307, 21926.470588235297, 22588.235294117647, 21703.43137254902], 0.0228)
            atteso("PF ratio", (r[k]['PF'])['ratio'], [0.5637254901960783, 0.8205882352941177, 1.896241830065359, 3.132352941176471, 1.1294117647058823, 1.4468954248366015], 3.13e-06)
            print(' ', k, 'TS', r[k]['TS'])
            atteso("TS N", (r[k]['TS'])['N'], [-8000, -4500, -22000, -21000, -12000, -11500], 0.022)
            atteso("TS frac", (r[k]['TS'])['frac'], [None, None, 0.8454545454545455, None, 0.25000000000000006, 0.5217391304347826], 1e-06)
            atteso("TS Vrd", (r[k]['TS'])['Vrd'], [None, None, 10740.909090909092, 11700, 5400, 8560.869565217392], 0.0117)
            atteso("TS ratio", (r[k]['TS'])['ratio'], [None, None, 1.7901515151515153, 2.0172413793103448, 0.36, 0.5904047976011995], 2.02e-06)
        print('  FP', r['fp'])
        atteso("FP N", (r['fp'])['N'], [-8000, -30000, -20000], 0.03)
        atteso("FP Ta", (r['fp'])['Ta'], [0.0450007357781041, 0.045092954235175474, 0.0449319420307329], 1e-06)
        atteso("FP Fa", (r['fp'])['Fa'], [282.25146693631535, 705.9572071550906, 1128.6138232328328], 0.0012)
        atteso("FP Mrd", (r['fp'])['Mrd'], [1011.7647058823529, 3441.176470588235, 2705.8823529411766], 0.00344)
        atteso("FP M", (r['fp'])['M'], [105.84430010111826, 264.733952683159, 423.2301837123123], 0.00043)
        atteso("FP ratio", (r['fp'])['ratio'], [9.55899094156005, 12.998621581066073, 6.3934058984329925], 1.3e-05)
        print('  CV0', r['cv0'])
        atteso("CV0 N", (r['cv0'])['N'], [-7500, -27000, -18000], 0.027)
        atteso("CV0 M", (r['cv0'])['M'], [262.5, 805.0, 770.0], 0.0008)
        atteso("CV0 phi1", (r['cv0'])['phi1'], [0.8600000143051147, 0.8600000143051147, 0.8600000143051147], 1e-06)
        atteso("CV0 phi2", (r['cv0'])['phi2'], [0.5460000038146973, 0.5791851944393582, 0.49622221787770593], 1e-06)
        atteso("CV0 ratio", (r['cv0'])['ratio'], [4.368000030517578, 3.217695524663102, 6.6162962383694115], 6.7e-06)
        print('  CV1', r['cv1'])
        atteso("CV1 N", (r['cv1'])['N'], [-7000, -25000, -17000], 0.025)
        atteso("CV1 M", (r['cv1'])['M'], [-305.0, -975.0, -655.0], 0.001)
        atteso("CV1 phi1", (r['cv1'])['phi1'], [0.8600000143051147, 0.8600000143051147, 0.8600000143051147], 1e-06)
        atteso("CV1 phi2", (r['cv1'])['phi2'], [0.491142851965768, 0.5203999996185302, 0.5234117648180793], 1e-06)
        atteso("CV1 ratio", (r['cv1'])['ratio'], [4.209795873992297, 3.122399997711181, 7.38934256213759], 7.4e-06)
    # Slenderness switch: t = 12, h = 300.
    print('Slender pier lambda', 300 / 12.0)
    atteso("Slender pier lambda", 300 / 12.0, 25, 2.5e-05)
    # Vertical loads by the material factor: fk 40, t 30, l 100, N -30000,
    # e 2.5 (m 0.5), lambda 12; NRd = Phi t l fk / gammaM (NTC 2018 §4.5.6.2).
    p = phi(12, 6 * 2.5 / 30)
    for gm in (2.0, 2.5, 3.0):
        fd = 40 / gm
        print('Vertical loads gammaM', gm, 'Phi', p, 'fd', fd, 'ratio', p * 30 * 100 * fd / 30000)
        atteso("Phi", p, [0.5580000042915345, 0.5580000042915345, 0.5580000042915345], 1e-06)
        atteso("ratio", p * 30 * 100 * fd / 30000, [1.116000008583069, 0.8928000068664553, 0.7440000057220462], 1.12e-06)
    # Assessment of the 250 cm pier, rows of the two combinations as sections s0 / s1.
    for V, N in ((6000, -30000), (5000, -22000), (5800, -28000), (4800, -21000)):
        print('Diagonal cracking V', V, 'N', N, diagonal(V, N, 250), 'before', diagonal_before(V, N, 250))
        atteso("N", N, [-30000, -22000, -28000, -21000], 0.03)
        atteso("diagonal(V, N, 250)[0]", (diagonal(V, N, 250))[0], [17951.75827043134, None, 17511.157157652375, None], 0.018)
        atteso("diagonal(V, N, 250)[1]", (diagonal(V, N, 250))[1], [2.9919597117385566, None, 3.019165027181444, None], 3.02e-06)
    # Diagonal cracking by pier length (b = h/l: 3 -> 1.5, 1.2, 0.75 -> 1) and
    # partial factor, one combination V = 6000, N = -30000.
    for L in (100, 250, 400):
        for gM in (2.0, 3.0):
            print('Diagonal cracking L', L, 'gammaM', gM, diagonal(6000, -30000, L, gM=gM))
            atteso("diagonal(6000, -30000, L, gM=gM)[0]", (diagonal(6000, -30000, L, gM=gM))[0], [8306.623862918075, 6633.2495807108, 17951.75827043134, 13975.424859373687, 29393.876913398137, 22449.944320643648], 0.0294)
            atteso("diagonal(6000, -30000, L, gM=gM)[1]", (diagonal(6000, -30000, L, gM=gM))[1], [1.3844373104863459, 1.1055415967851332, 2.9919597117385566, 2.329237476562281, 4.898979485566356, 3.7416573867739413], 4.9e-06)
    # Damage state of the 250 cm pier (use class III): fd = fk, gamma = 1.
    print('SLD s0', section(PIERS[250]['s0'], 250, sld=True))


def lateral(G, Q, L, lam=10.0, t=T):
    """Older rules, the end of a pier under 1.4 G + 1.5 Q (Eurocode 6 / D.M. 1987
    vertical-load method): Phi(lambda, m = 6 e / t), NRd = Phi t L fd, fd = fk / gammaM.
    G and Q: (N, out-of-plane moment)."""
    N = 1.4 * G[0] + 1.5 * Q[0]
    M = 1.4 * G[1] + 1.5 * Q[1]
    m = 6 * abs(M / N) / t
    p = phi(lam, m)
    NRd = t * L * p * MAT['fk'] / MAT['gM']
    return dict(N=N, M=M / 100, m=m, phi=p, NRd=NRd, ratio=abs(NRd / N), code=0 if NRd >= abs(N) else 3)


if __name__ == '__main__':
    print('Lateral s0', lateral((-15000, 60000), (-4000, 20000), 250))
    atteso("Lateral s0 N", (lateral((-15000, 60000), (-4000, 20000), 250))['N'], -27000, 0.027)
    atteso("Lateral s0 M", (lateral((-15000, 60000), (-4000, 20000), 250))['M'], 1140, 0.00114)
    atteso("Lateral s0 phi", (lateral((-15000, 60000), (-4000, 20000), 250))['phi'], 0.4997777740160624, 1e-06)
    atteso("Lateral s0 NRd", (lateral((-15000, 60000), (-4000, 20000), 250))['NRd'], 74966.66610240935, 0.075)
    atteso("Lateral s0 ratio", (lateral((-15000, 60000), (-4000, 20000), 250))['ratio'], 2.776543188978124, 2.78e-06)
    print('Lateral s1', lateral((-13000, -45000), (-3500, -15000), 250))
    atteso("Lateral s1 M", (lateral((-13000, -45000), (-3500, -15000), 250))['M'], -855, 0.000855)
    atteso("Lateral s1 phi", (lateral((-13000, -45000), (-3500, -15000), 250))['phi'], 0.536652454308101, 1e-06)
    atteso("Lateral s1 NRd", (lateral((-13000, -45000), (-3500, -15000), 250))['NRd'], 80497.86814621516, 0.0805)
    # Assessment, section 0 of the 250 cm pier: the combination with the smaller ratio.
    for M, N in ((1200000, -30000), (-1000000, -22000)):
        Mu, r, c = bending(M, N, 250, MAT['fk'] / MAT['gM'])
        print('Assessment bending M', M, 'N', N, 'Mu', Mu, 'ratio', r)
        atteso("Assessment bending M", M, [1200000, -1000000], 1.2)
        atteso("N", N, [-30000, -22000], 0.03)
        atteso("ratio", r, [None, 2.275490196078431], 2.28e-06)


# Worked case of the two shear strengths: solid bricks and lime mortar at the
# means of the Circolare 2019 Tab. C8.5.I (tau0 0.05-0.13, fv0 0.13-0.27 MPa:
# tau0 0.09, fv0 0.20 MPa = 0.9 and 2.0 daN/cm2), gammaM 1, a pier 100 x 40 cm
# with h = 120 cm (b = 1.2) under N = -16000 daN (s0 = 0.4 MPa).
if __name__ == '__main__':
    TAU0, FV0 = f32(0.9), 2.0
    for V in (6000, 10000):
        Vt, r, c = diagonal(V, -16000, 100, t=40, h=120, gM=1.0, tau0=TAU0)
        print('Diagonal cracking on tau0, V', V, ': Vt', Vt, 'ratio', r, 'code', c)
        atteso("Vt tau0", Vt, [8958.236284987084, 8958.236284987084], 0.009)
        atteso("Vt/V tau0", r, [1.4930393808311806, 0.8958236284987084], 1.5e-06)
        atteso("code", c, [0, 9], 0)
    # fv0 read as tau0, as the check did: 152.75 kN for 89.58 kN.
    Vt_prima = diagonal(6000, -16000, 100, t=40, h=120, gM=1.0, tau0=FV0)[0]
    print('Diagonal cracking on fv0 (before):', Vt_prima)
    atteso("Vt fv0 (before)", Vt_prima, 15275.252316519465, 0.016)
    # Sliding on fv0 (NTC 2018 7.8.2.2.2), M = 0: l t (fv0 + 0.4 s0) / gammaM.
    Vr = 100 * 40 * (FV0 + 0.4 * 4.0) / 1.0
    print('Sliding on fv0:', Vr)
    atteso("Vr fv0", Vr, 14400, 0.0144)
