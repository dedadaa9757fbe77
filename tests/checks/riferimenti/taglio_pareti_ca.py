#!/usr/bin/env python3
"""Hand values of the shear of reinforced-concrete walls, test_taglio_pareti_ca.cpp.

Units daN, cm, daN/cm2 (fck/10 = MPa). Formulas written from the clauses:
- NTC 2018 §4.1.2.3.5.2 (4.1.28)-(4.1.29): web crushing with vertical links,
  VRcd = 0.9 d bw alpha_c f'cd cot / (1 + cot^2), f'cd = 0.5 fcd, alpha_c from
  sigma_cp / fcd; links VRsd = 0.9 d Asw/s fyd cot, on the strut's own
  lever arm 0.9 d (outside seismic zones and for class B; 0.8 lw for class
  A when alpha_s >= 2, below).
- NTC 2018 §7.4.4.5.2.1: class A, crushing at cot = 1 on 0.8 lw, 0.4 of it in
  the critical zone; alpha_s = M / (V lw) < 2: VRd,c + 0.75 rho_h fyd,h bw alpha_s lw,
  VRd,c of (4.1.23) with gamma_c = 1.5 and 0.15 sigma_cp (0 in the critical
  zone under tension).
- NTC 2018 §7.4.4.5 / EN 1998-1 5.5.3.4.4: sliding, Vdd = min(1.3
  sum Asj sqrt(fcd fyd), 0.25 fyd sum Asj), Vfd = min(mu ((sum Asj fyd + N) xi
  + M/z), 0.5 eta fcd xi lw bw), eta = 0.6 (1 - fck/250), mu 0.6 (NTC) or 0.7
  (EC8), z the internal lever arm, 0.9 d on both roads (NTC 2018
  §4.1.2.3.5.2: before, the national road took 0.8 d, an eighth more M/z).
  Under the national rules on the
  sliding planes within the critical zones only, for CD"A" and CD"B" alike
  (NTC 2018 §7.4.4.5.1, D.M. 2008 §7.4.4.5.2.2): a CD"B" section above its
  critical zone is not checked for sliding.
- EN 1992-1-1 6.2.3 (6.9), (6.8): VRd,max = bw z nu1 fcd / (cot + tan),
  nu1 = nu = 0.6 (1 - fck/250) (6.6N), the recommended value of 6.2.3(3):
  its Note 2's 0.6 asks the links stressed below 0.8 fyk, and they work
  at fyd = fyk / 1.15;
  VRd,s = Asw/s z fywd cot; the strut inclination the largest cot in
  [cotmin, cotmax] that still resists VEd.
- EN 1998-1 5.5.3.4.2(1): ductile walls, VRd,max of EN 1992-1-1 on
  z = 0.8 lw at tan(theta) = 1, in the critical zone 40 % of it; the links
  of alpha_s >= 2 on the same z and theta; 5.5.3.4.3: alpha_s < 2, VRd,c + 0.75 rho_h fyd,h bw0 alpha_s lw,
  VRd,c of EN 1992-1-1 6.2.2(1) (CRd,c = 0.18/1.5, k1 = 0.15).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_taglio_pareti_ca.cpp",)

import math

W = dict(lw=250.0, bw=20.0, d=240.0, fck=250.0, fcd=0.85 * 250.0 / 1.5, fyd=4500.0 / 1.15,
         Ash=2 * math.pi * 0.5 ** 2, sh=20.0, AsV=2 * 12.5 * math.pi * 0.6 ** 2, AslTesa=8.0, xi=0.3,
         cotmin=1.0, cotmax=2.5)


def cot_search(R, V, cotmax, cotmin):
    """The largest cot whose resistance reaches V: R falls as cot grows."""
    if cotmax == cotmin:
        return cotmax, R(cotmax)
    if R(cotmax) >= V:
        return cotmax, R(cotmax)
    if V > R(cotmin):
        return cotmin, R(cotmin)
    lo, hi = cotmin, cotmax
    while True:
        x = 0.5 * (lo + hi)
        C = R(x)
        if 0 < C - V < 10:
            return x, C
        if C > V:
            lo = x
        else:
            hi = x
        if abs(hi - lo) <= 0.01:
            return lo, R(lo)


def cot_search_old(R, V, cotmax, cotmin):
    """The search as it was: it ended on the last midpoint."""
    lo, hi = cotmin, cotmax
    while True:
        x = 0.5 * (lo + hi)
        C = R(x)
        if 0 < C - V < 10:
            return x, C
        if C > V:
            lo = x
        else:
            hi = x
        if abs(hi - lo) <= 0.01:
            return x, C


def alpha_c(N, h, bw, fcd):
    if N <= 0:
        return 1.0
    s = N / (h * bw)
    if s <= 0.25 * fcd:
        return 1 + s / fcd
    if s <= 0.5 * fcd:
        return 1.25
    if s < fcd:
        return 2.5 * (1 - s / fcd)
    return 2.5


def vrdc_gammac(N, Asl, gc, fcd, fck, h, bw, d):
    k = min(2.0, 1 + math.sqrt(200 / (10 * d)))
    rho = min(0.02, Asl / (bw * d))
    scp = 0 if N <= 0 else min(0.2 * fcd / 10, 10 * N / (10 * bw * 10 * h))
    return (0.18 * k * (100 * rho * fck / 10) ** (1 / 3) / gc + 0.15 * scp) * (10 * bw) * (10 * d) / 10


def vrdc_ec2(N, fcd, fck, d, h, bw, Asl, k1=0.15, crdc=0.18 / 1.5):
    k = min(2.0, 1 + math.sqrt(200 / (10 * d)))
    rho = min(0.02, Asl / (bw * d))
    vmin = 0.035 * k ** 1.5 * math.sqrt(fck / 10)
    scp = 0 if N <= 0 else min(0.2 * fcd / 10, 10 * N / (100 * bw * h))
    v = max(crdc * k * (100 * rho * fck / 10) ** (1 / 3) + k1 * scp, vmin + k1 * scp)
    return v * (10 * bw) * (10 * d) / 10


def sliding(N, M, mu, z, w=W):
    Vdd = min(1.3 * w['AsV'] * math.sqrt(w['fcd'] * w['fyd']), 0.25 * w['fyd'] * w['AsV'])
    eta = 0.6 * (1 - w['fck'] / 10 / 250)
    Vfd = min(mu * ((w['AsV'] * w['fyd'] + N) * w['xi'] + abs(M) / z), 0.5 * eta * w['fcd'] * w['xi'] * w['lw'] * w['bw'])
    return Vdd, Vfd


def ntc(cls, V, eps, M, N, critical, seismic, w=W):
    VEd = eps * V
    ac = alpha_c(N, w['lw'], w['bw'], w['fcd'])
    f1 = 0.5 * w['fcd']
    r = dict(VEd=VEd, codes=[0, 0, 0, 0])
    if seismic and cls != 'B':
        r['cot'] = 1.0
        r['VRdmax'] = w['bw'] * 0.8 * w['lw'] * ac * f1 * 0.5 * (0.4 if critical else 1.0)
    else:
        z = 0.9 * w['d']
        R = lambda x: f1 * ac * w['bw'] * z * x / (x * x + 1)
        r['cot'], r['VRdmax'] = cot_search(R, abs(VEd), w['cotmax'], w['cotmin'])
    VRd = r['VRdmax']
    if abs(VEd) > r['VRdmax']:
        r['codes'][1] = 196
    rho_h = w['Ash'] / (w['bw'] * w['sh'])
    r['VRdc'] = 0
    def links(z):
        return w['Ash'] / w['sh'] * z * w['fyd'] * r['cot']
    if not seismic or cls != 'A':
        r['VRds'] = links(0.9 * w['d'])
        VRd = min(VRd, r['VRds'])
        if abs(VEd) > r['VRds']:
            r['codes'][2] = 55
    else:
        a_s = abs(M) / (w['lw'] * abs(V))
        if a_s < 2:
            r['VRdc'] = 0 if (critical and N < 0) else vrdc_gammac(N, w['AslTesa'], 1.5, w['fcd'], w['fck'], w['lw'], w['bw'], w['d'])
            V1 = r['VRdc'] + 0.75 * rho_h * w['fyd'] * w['bw'] * a_s * w['lw']
            r['VRds'] = V1
            if abs(VEd) > V1:
                r['codes'][1] = 94
            VRd = min(VRd, V1)
            z = 0.8 * w['lw']
            rho_v = w['AsV'] / (w['lw'] * w['bw'])
            if N + z * w['bw'] * rho_v * w['fyd'] < z * w['bw'] * rho_h * w['fyd']:
                r['codes'][3] = 55
        else:
            r['VRds'] = links(0.8 * w['lw'])
            VRd = min(VRd, r['VRds'])
            if abs(VEd) > r['VRds']:
                r['codes'][2] = 55
    r['Vdd'] = r['Vfd'] = 0
    if seismic and critical and cls in ('A', 'B'):
        r['Vdd'], r['Vfd'] = sliding(N, M, 0.6, 0.9 * w['d'])
        Vsl = r['Vdd'] + r['Vfd']
        if abs(VEd) > Vsl:
            r['codes'][1], r['codes'][3] = 94, 55
        VRd = min(VRd, Vsl)
    r['VRd'] = VRd
    r['coeff'] = abs(VRd / VEd)
    if VRd < abs(VEd) and r['codes'][0] == 0:
        r['codes'][0] = 94
    return r


def ec8_simple(V, eps, w=W):
    VEd = eps * V
    z = 0.9 * w['d']
    nu1 = 0.6 * (1 - w['fck'] / 10 / 250)
    u = w['bw'] * z * w['fcd'] * 1.0 * nu1
    R = lambda x: u / (x + 1 / x)
    cot, VRdmax = cot_search(R, abs(VEd), w['cotmax'], w['cotmin'])
    VRds = w['Ash'] / w['sh'] * z * w['fyd'] * cot
    VRd = min(VRdmax, VRds)
    return dict(VEd=VEd, cot=cot, VRdmax=VRdmax, VRds=VRds, VRd=VRd, coeff=abs(VRd / VEd))


def ec8_ductile(V, eps, M, N, critical, w=W):
    VEd = eps * V
    cot = 1.0  # tan(theta) = 1, EN 1998-1 5.5.3.4.2(1)a, whatever cotmin
    z = 0.8 * w['lw']
    VRdmax = w['bw'] * z * 0.6 * (1 - w['fck'] / 10 / 250) * w['fcd'] / (cot + 1 / cot) * (0.4 if critical else 1)
    VRdc = 0 if (critical and N < 0) else vrdc_ec2(N, w['fcd'], w['fck'], w['d'], w['lw'], w['bw'], w['AslTesa'])
    a_s = abs(M) / (abs(V) * w['lw'])
    rho_h = w['Ash'] / (w['bw'] * w['sh'])
    assert a_s < 2
    V1 = VRdc + 0.75 * rho_h * w['fyd'] * w['bw'] * a_s * w['lw']
    # Sliding on the planes within the critical region only (EN 1998-1
    # 5.5.3.4.4(1)).
    Vdd, Vfd = sliding(N, M, 0.7, 0.9 * w['d']) if critical else (0.0, 0.0)
    VRd = min(VRdmax, V1, Vdd + Vfd) if critical else min(VRdmax, V1)
    return dict(VEd=VEd, cot=cot, VRdmax=VRdmax, VRdc=VRdc, VRds=V1, Vdd=Vdd, Vfd=Vfd, VRd=VRd, coeff=abs(VRd / VEd))


CASI_NTC = [
    ('B', 120000, 1.0, 5e6, 60000, False, False),
    ('B', 60000, 1.5, 8e6, 80000, False, True),
    ('A', 20000, 1.2, 3e6, 50000, True, True),
    ('A', 20000, 1.0, 12e6, 50000, False, True),
    ('B', 60000, 1.5, 8e6, 80000, True, True),
    # Sliding on the lever arm 0.9 d: Vdd + Vfd = 64 615.28 fails VEd = 65 000
    # at 0.994081; on 0.8 d (Vfd 38 289.97) it passed at 1.010107.
    ('B', 65000, 1.0, 3e6, 50000, True, True),
]


def hcr(heights, lw):
    hw = sum(heights)
    hs = heights[0]
    return min(max(hw / 6, lw), 2 * lw, hs if len(heights) <= 6 else 2 * hs)


if __name__ == '__main__':
    for c in CASI_NTC:
        print('NTC', c, ntc(*c))
        atteso("ntc(*c) cot", (ntc(*c))['cot'], [2.3359375, 2.5, None, None, 2.5, 2.5], 2.5e-06)
        atteso("ntc(*c) VRdmax", (ntc(*c))['VRdmax'], [120085.47752516896, 117434.48275862067, 60666.666666666664, 151666.66666666666, 117434.48275862067, 112965.51724137929], 0.152)
        atteso("ntc(*c) VRdc", (ntc(*c))['VRdc'], [None, None, 19144.340761502623, None, None, None], 0.0191)
        atteso("ntc(*c) VRds", (ntc(*c))['VRds'], [155067.04988578372, 165958.04670050432, 53718.93382410769, 61465.943222409005, 165958.04670050432, 165958.04670050432], 0.173)
        atteso("ntc(*c) Vdd", (ntc(*c))['Vdd'], [None, 0, 27366.982143221507, None, 27366.982143221507, 27366.982143221507], 0.0274)
        atteso("ntc(*c) Vfd", (ntc(*c))['Vfd'], [None, 0, 37248.29893739385, None, 56537.18782628273, 37248.29893739385], 0.0574)
        atteso("ntc(*c) VRd", (ntc(*c))['VRd'], [120085.47752516896, 117434.48275862067, 53718.93382410769, 61465.943222409005, 83904.16996950423, 64615.28108061536], 0.12)
        atteso("ntc(*c) coeff", (ntc(*c))['coeff'], [1.0007123127097413, 1.3048275862068963, 2.2382889093378204, 3.07329716112045, 0.9322685552167137, 0.9940812473940824], 3.07e-06)
    print('EC8 M', ec8_simple(30000, 1.5))
    atteso("EC8 M VEd", (ec8_simple(30000, 1.5))['VEd'], 45000, 0.045)
    atteso("EC8 M VRdmax", (ec8_simple(30000, 1.5))['VRdmax'], 113958.62068965517, 0.114)
    atteso("EC8 M VRds", (ec8_simple(30000, 1.5))['VRds'], 165958.04670050432, 0.166)
    atteso("EC8 M VRd", (ec8_simple(30000, 1.5))['VRd'], 113958.62068965517, 0.114)
    atteso("EC8 M coeff", (ec8_simple(30000, 1.5))['coeff'], 2.5324137931034483, 2.53e-06)
    print('EC8 H', ec8_ductile(25000, 1.3, 4e6, 60000, True))
    atteso("EC8 H VRdmax", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['VRdmax'], 61200, 0.0612)
    atteso("EC8 H VRdc", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['VRdc'], 20928.375087148324, 0.0209)
    atteso("EC8 H VRds", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['VRds'], 57807.94102059373, 0.0578)
    atteso("EC8 H Vdd", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['Vdd'], 27366.982143221507, 0.0274)
    atteso("EC8 H Vfd", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['Vfd'], 48797.089501033566, 0.0488)
    atteso("EC8 H VRd", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['VRd'], 57807.94102059373, 0.0578)
    atteso("EC8 H coeff", (ec8_ductile(25000, 1.3, 4000000.0, 60000, True))['coeff'], 1.7787058775567302, 1.78e-06)
    # The strut search that ended just short: u = 100000, cot in [1, 2.5].
    u = 100000.0
    R = lambda x: u / (x + 1 / x)
    for V in [40000 + 37.0 * i for i in range(200)]:
        xo, Co = cot_search_old(R, V, 2.5, 1.0)
        if Co < V:
            x, C = cot_search(R, V, 2.5, 1.0)
            print('Strut search: V', V, 'old cot', xo, 'VRd', Co, 'new cot', x, 'VRd', C)
            atteso("new cot", x, 1.99609375, 2e-06)
            atteso("VRd", C, 40046.89934702149, 0.04)
            break
    print('hcr 10 storeys 300, lw 400:', hcr([300.0] * 10, 400))
    atteso("lw 400", hcr([300.0] * 10, 400), 500, 0.0005)
    print('hcr 2 storeys 300, lw 250:', hcr([300.0] * 2, 250))


def ec8_ductile_slender(V, eps, M, N, critical, w=W):
    """alpha_s >= 2: EN 1998-1 5.5.3.4.3 sends the check to EN 1992-1-1 6.2:
    the concrete alone when it suffices, else the links (cot = cotmin)."""
    VEd = eps * V
    cot = 1.0  # tan(theta) = 1, EN 1998-1 5.5.3.4.2(1)a, whatever cotmin
    z = 0.8 * w['lw']
    VRdmax = w['bw'] * z * 0.6 * (1 - w['fck'] / 10 / 250) * w['fcd'] / (cot + 1 / cot) * (0.4 if critical else 1)
    VRdc = 0 if (critical and N < 0) else vrdc_ec2(N, w['fcd'], w['fck'], w['d'], w['lw'], w['bw'], w['AslTesa'])
    VRds = w['Ash'] / w['sh'] * z * w['fyd'] * cot
    Vdd, Vfd = sliding(N, M, 0.7, 0.9 * w['d']) if critical else (0.0, 0.0)
    VRd = min(VRdmax, max(VRdc, VRds), Vdd + Vfd) if critical else min(VRdmax, max(VRdc, VRds))
    return dict(VEd=VEd, VRdmax=VRdmax, VRdc=VRdc, VRds=VRds, Vdd=Vdd, Vfd=Vfd, VRd=VRd, coeff=abs(VRd / VEd))


if __name__ == '__main__':
    # Links short outside a seismic zone: the resistance below the demand
    # used to show only in the steel code.
    w = dict(W, Ash=2 * math.pi * 0.3 ** 2, sh=30.0)
    print('NTC links short', ntc('B', 90000, 1.0, 5e6, 60000, False, False, w))
    atteso("NTC links short VRds", (ntc('B', 90000, 1.0, 5000000.0, 60000, False, False, w))['VRds'], 39829.93120812104, 0.0415)
    atteso("NTC links short VRd", (ntc('B', 90000, 1.0, 5000000.0, 60000, False, False, w))['VRd'], 39829.93120812104, 0.0415)
    atteso("NTC links short coeff", (ntc('B', 90000, 1.0, 5000000.0, 60000, False, False, w))['coeff'], 0.44255479120134483, 1e-06)
    print('EC8 H alpha_s >= 2', ec8_ductile_slender(40000, 1.2, 2.5e7, 60000, False))
    atteso("EC8 H alpha_s >= 2 VRdmax", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['VRdmax'], 153000, 0.153)
    atteso("EC8 H alpha_s >= 2 VRdc", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['VRdc'], 20928.375087148324, 0.0209)
    atteso("EC8 H alpha_s >= 2 VRds", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['VRds'], 61465.943222409005, 0.059)
    atteso("EC8 H alpha_s >= 2 Vdd", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['Vdd'], 0, 0.0274)
    atteso("EC8 H alpha_s >= 2 Vfd", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['Vfd'], 0, 0.0574)
    atteso("EC8 H alpha_s >= 2 VRd", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['VRd'], 61465.943222409005, 0.059)
    atteso("EC8 H alpha_s >= 2 coeff", (ec8_ductile_slender(40000, 1.2, 25000000.0, 60000, False))['coeff'], 1.2805404838001877, 1.23e-06)
    # A DCH wall above its critical region: no sliding check (EN 1998-1
    # 5.5.3.4.4(1) asks it within critical regions); before, sliding
    # (Vdd + Vfd = 84 741.98) failed it at 0.931. The same section inside
    # the critical region fails on 0.4 VRd,max.
    sopra = ec8_ductile(70000, 1.3, 2.8e7, 20000, False)
    dentro = ec8_ductile(70000, 1.3, 2.8e7, 20000, True)
    print('EC8 H above the critical region', sopra)
    print('EC8 H inside it', dentro)
    atteso("EC8 H above VRd", sopra['VRd'], 107367.29, 0.005)
    atteso("EC8 H above coeff", sopra['coeff'], 1.179860, 5e-6)
    atteso("EC8 H sliding before", 27366.982143221507 + 57375, 84741.98214322151, 1e-6)
    atteso("EC8 H sliding before coeff", (27366.982143221507 + 57375) / 91000, 0.931230, 5e-6)
    atteso("EC8 H inside VRd", dentro['VRd'], 61200, 0.0612)
    atteso("EC8 H inside coeff", dentro['coeff'], 0.672527, 5e-6)


if __name__ == '__main__':
    # The horizontal bars' lever arm of an 80 x 20 pier (d = 75 cm, 2 phi 8
    # every 20 cm, class B in a seismic zone above its critical zone, N
    # 20 000 daN, V 34 000 daN): NTC 2018 (4.1.28) takes the bars on 0.9 d,
    # as the strut (4.1.29). On 0.9 lw the bars resisted 35 404.38 daN and
    # the pier passed at 1.041305; on 0.9 d it fails at 0.976224.
    w = dict(W, lw=80.0, d=75.0, Ash=2 * math.pi * 0.4 ** 2, sh=20.0)
    r = ntc('B', 34000, 1.0, 1.5e6, 20000, False, True, w)
    prima = w['Ash'] / w['sh'] * 0.9 * w['lw'] * w['fyd'] * r['cot']
    print('NTC pier 80, bars on 0.9 d', r, 'on 0.9 lw', prima, min(prima, r['VRdmax']) / 34000)
    atteso("pier 80 cot", r['cot'], 2.5, 1e-9)
    atteso("pier 80 VRdmax", r['VRdmax'], 35883.62068965517, 1e-6)
    atteso("pier 80 VRds", r['VRds'], 33191.60934010086, 1e-6)
    atteso("pier 80 coeff", r['coeff'], 0.9762238041206136, 1e-9)
    # the figures before, named in the test's comment
    assert abs(prima - 35404.38) < 0.005 and abs(min(prima, r['VRdmax']) / 34000 - 1.041305) < 5e-7
    assert r['codes'] == [94, 0, 55, 0], r['codes']


if __name__ == '__main__':
    # A ductile wall whose storey allows struts down to cot 1.5: the code's
    # truss stays at 45 degrees, the links of the slender case resist
    # 61 465.94 daN (at cot 1.5 they were credited 92 198.91).
    r = ec8_ductile_slender(40000, 1.2, 2.5e7, 60000, False, dict(W, cotmin=1.5))
    print('EC8 H alpha_s >= 2, cotmin 1.5', r)
    atteso("EC8 H cotmin 1.5 VRds", r['VRds'], 61465.943222409005, 1e-6)
    atteso("EC8 H cotmin 1.5 VRdmax", r['VRdmax'], 153000, 1e-6)
    assert abs(r['VRds'] * 1.5 - 92198.91) < 0.01
