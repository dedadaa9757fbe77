#!/usr/bin/env python3
"""Hand values of the check of walls with openings, test_pareti_aperture.cpp.

Units daN, cm, daN/cm2. C25/30: fcd = 0.85 fck / 1.5 (NTC 2018 §4.1.2.1.1.1),
fctm = 0.30 fck^(2/3) (MPa, NTC 2018 §11.2.10.2), fctd = 0.7 fctm / 1.5
(§4.1.2.1.1.2); B450C: fyd = fyk / 1.15.

Lintel (the strip over an opening) as a beam, at one end:
- longitudinal bars equal at top and bottom, As = MEd / (0.9 d fyd), at least
  max(0.26 fctm / fyk, 0.0013) b d (NTC 2018 §4.1.6.1.1), d = h - c - phi_w -
  phi/2; from 12 mm up, in one row with a clear gap of max(phi, 2 cm);
  MRd = As fyd 0.9 d.
- shear with two-legged stirrups, NTC 2018 §4.1.2.3.5.2 (4.1.27)-(4.1.28):
  VRsd = 0.9 d Asw/s fyd cot(theta), VRcd = 0.9 d b nu fcd cot/(1 + cot^2),
  nu = 0.5, cot where the two meet within [1, 2.5] (1 in high ductility);
  spacing at most 0.8 d, 33 cm and Asw / (1.5 b mm2/m) (§4.1.6.1.1), tried
  from the largest down by 1 cm, then 10 and 12 mm.
- a dissipative wall's lintel with l < 3 h and VEd > fctd b d is a coupling
  beam: diagonal bars, VRd = 2 As fyd sin(alpha) (NTC 2018 §7.4.4.6, EN 1998-1
  5.5.3.5), by trave_accoppiamento.design.

Pier (the strip between openings) as a wall section, NTC 2018 §7.4.4.5:
bending with axial force by plane sections (sezione_parete_ca.mrd), shear of
a low-ductility wall amplified by 1.5 (§7.4.4.5.1) with web crushing,
horizontal bars and sliding (taglio_pareti_ca.ntc); confined edge length
max(0.20 lw, 1.5 bw) (§7.4.6.2.4); nu_d = N / (Ac fcd).

Design of a pier (test_pareti_aperture_progetto.cpp, second half of this
script): the capacity-design factor of its shear (NTC 2018 §7.4.4.5.1), the
horizontal bars and the two crossing bundles of inclined bars against
sliding (§7.4.4.5.2.2), the least vertical bars (§7.4.6.2.4), the ties and
edge bars of the confined zones, their ductility by the detailing rule
(§7.4.6.2.4 with (7.4.29), EN 1998-1 5.4.3.4.2(4)), the capacity-design
shear of a dissipative wall's lintel.

Lintel of the example's door under its own weight: the lintel's free body
(90 x 90 x 20 cm, concrete 2500 daN/m3) hangs on its two ends, which carry
its weight together (the test takes the weight and centre of the lintel's
mesh elements, within a few per cent of the strip's).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture.cpp", "tests/checks/test_pareti_aperture_progetto.cpp",
            "tests/checks/test_pareti_aperture_esercizio.cpp")

import contextlib
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402
from taglio_pareti_ca import alpha_c, cot_search, ntc, sliding  # noqa: E402
with contextlib.redirect_stdout(io.StringIO()):
    import trave_accoppiamento  # noqa: E402

fck = 250.0
fcd = 0.85 * fck / 1.5
fyk = 4500.0
fyd = fyk / 1.15
fctm = 0.30 * (fck / 10) ** (2 / 3) * 10
fctd = 0.7 * fctm / 1.5
A = lambda fi: math.pi * (fi / 20) ** 2


def crit(cls, d, fil, fiw):
    """Largest stirrup spacing at a beam's critical zone, NTC 2018 §7.4.6.2.1:
    the least of d/4, 175 mm (CD"A") or 225 mm (CD"B"), 6 (CD"A") or 8 (CD"B")
    times the least longitudinal bar and 24 times the stirrup's diameter. A
    dissipative wall's lintel is such a beam at both its ends (its shear by
    capacity design, §7.4.4.1.1 through §7.4.4.6)."""
    if cls not in 'ABHM':
        return 1e30
    high = cls in 'AH'
    return min(d / 4, 17.5 if high else 22.5, (6 if high else 8) * fil / 10, 24 * fiw / 10)


def lintel(b, h, luce, c, cls, M, V, last=False, g=None):
    fiw = 8
    r = {}
    # Least steel of each face (the moment changes sign along the lintel):
    # a beam's, 2 phi 12 and max(0.26 fctm / fyk, 0.0013) b d (NTC 2018
    # §4.1.6.1.1); in a dissipative wall (class A or B, NTC 2018 §7.4.6.2.1)
    # the beams' of a dissipative structure: at least two 14 mm bars at top
    # and bottom along the whole length and rho = As / (b h) >= 1.4 / fyk
    # (fyk in MPa); equal faces give rho' = rho >= 0.25 rho (0.5 rho in the
    # critical zones).
    # A lintel whose shear, with these bars, exceeds fctd b d is a coupling
    # beam (§7.4.4.6, diagonal bars), no longer checked as a beam: its
    # longitudinal bars the least of §4.1.6.1.1 only. V is the analysis
    # shear; with g (gamma_Rd) the capacity-design shear g 2 MRd / l of each
    # pass's bars is the design shear when larger, each end at the moment its
    # section resists (no axial force here: the plane-section moment at N 0,
    # above the lever arm's, NTC 2018 §4.1.2.3.4.2; Es 2e6 and eps_ud 0.0675
    # as the lintel check's defaults; trave_aperture_gerarchia_assiale.py
    # takes the ends' axial forces).
    def bars(dissip):
        for fi in range(14 if dissip else 12, 21, 2):
            d = h - c - fiw / 10 - fi / 20
            asmin = max(max(0.26 * fctm / fyk, 0.0013) * b * d, 2 * A(12))
            if dissip:
                asmin = max(asmin, 2 * A(14), 1.4 / (fyk / 10) * b * h)
            asr = max(M / (0.9 * d * fyd), asmin)
            netta = b - 2 * (c + fiw / 10)
            nmax = 1 + math.floor((netta - fi / 10) / (fi / 10 + max(fi / 10, 2)) + 1e-9)
            n = max(2, math.ceil(asr / A(fi) - 1e-9))
            r.update(fi=fi, d=d, asr=asr, n=min(n, max(nmax, 2)))
            if n <= nmax:
                break
        r['As'] = r['n'] * A(r['fi'])
        r['MRd'] = r['As'] * fyd * 0.9 * r['d']
        r['Vc'] = fctd * b * r['d']
        msez = abs(mrd(0.0, h, b, [(h - r['d'], r['As']), (r['d'], r['As'])], fcd, fyd, 2.0e6, 0.0675, 1.0)[0])
        r['Vcap'] = g * 2 * max(r['MRd'], msez) / luce if g else 0.0
        r['VEd'] = max(V, r['Vcap'])
    bars(cls in 'AB')
    coupling = cls in 'ABHM' and luce < 3 * h and r['VEd'] > r['Vc']
    if coupling and cls in 'AB':
        bars(False)
    V = r.pop('VEd')
    Vcap = r.pop('Vcap')
    bend_ok = r['MRd'] >= M
    d = r['d']
    if g:
        r['Vcap'] = Vcap
    if coupling:
        while True:
            k = trave_accoppiamento.design(B=b, H=h, L=luce, c=c, phiL=r['fi'], fyk=fyk, fyd=fyd, fydw=fyd, fck=fck,
                                           fctd=fctd, VEd=V, norma=6, dmin=12, dmax=26, last=last)
            # The beam's stirrups are the design's first hoop set (10 mm
            # every 10 cm under NTC 2018 §7.4.4.6), never under the 8 mm
            # the bars were first laid inside: the bars lie inside them
            # (d = h - c - phi_w - phi_l / 2), bending, capacity shear and
            # the cages again.
            fw = max(k['hoops'][0], 8)
            if fw <= fiw:
                break
            fiw = fw
            bars(False)
            V = r.pop('VEd')
            Vcap = r.pop('Vcap')
            if g:
                r['Vcap'] = Vcap
            bend_ok = r['MRd'] >= M
            d = r['d']
        r.update(diag=True, VRd=k['VRd'], phid=k['phi'], bars=2 * (k['t'] + k['u']), sin=k['sin'])
        shear_ok = not k['c192'] and not k['c194']
    else:
      fw_from = 8
      while True:
        z = 0.9 * d
        shear_ok = False
        for fw in range(fw_from, 13, 2):
            asw = 2 * A(fw)
            smax = math.floor(min(0.8 * d, 33, asw / (0.0015 * b), crit(cls, d, r['fi'], fw)) + 1e-9)
            s = smax
            while s >= min(5, max(smax, 1)) and not shear_ok:
                cot = 1.0
                if cls not in 'AH':
                    c2 = 0.5 * fcd * b * s / (asw * fyd) - 1
                    cot = min(max(math.sqrt(c2) if c2 > 0 else 0, 1), 2.5)
                VRs = z * asw / s * fyd * cot
                VRc = z * b * 0.5 * fcd * cot / (1 + cot * cot)
                r.update(diag=False, fw=fw, s=s, cot=cot, VRs=VRs, VRc=VRc, VRd=min(VRs, VRc))
                shear_ok = r['VRd'] >= V
                s -= 1
            if shear_ok:
                break
        # Larger stirrups than the bars were laid inside: the bars lie
        # inside those (d = h - c - phi_w - phi_l / 2), bending and shear
        # again from that diameter (trave_aperture_staffe.py).
        if r['fw'] <= fiw:
            break
        fiw = fw_from = r['fw']
        bars(cls in 'AB')
        V = r.pop('VEd')
        r.pop('Vcap')
        bend_ok = r['MRd'] >= M
        d = r['d']
    r['code'] = 0 if bend_ok and shear_ok else (208 if shear_ok else (209 if bend_ok else 210))
    if r['diag'] and not shear_ok:
        r['code'] = 192 if bend_ok else 210
    return r


print(f"fctd {fctd:.5f}")
for name, cls, M, V in [("N M4e5 V15000", 'N', 4e5, 15000), ("B M4e5 V15000", 'B', 4e5, 15000),
                        ("A M4e5 V15000", 'A', 4e5, 15000), ("B M4e5 V30000", 'B', 4e5, 30000),
                        ("N M8e6 V15000", 'N', 8e6, 15000), ("N M4e5 V2e5", 'N', 4e5, 2e5)]:
    r = lintel(20, 90, 90, 3, cls, M, V)
    print(name + ": " + ", ".join(f"{k}={v:.6g}" if isinstance(v, float) else f"{k}={v}" for k, v in r.items()))
    [(atteso("v", v, [None, None, None, 1022832.63, None, 2.5, 22959.2, None, 22959.2, None, None, None, 1854083.3, 20468.4, 1.72086, 47356.2, None, 47356.2, None, None, None, 1854083.3, 20468.4, None, 37838.4, None, 37838.4, None, None, None, 1020442.84, 20444.5, 31457.6, 0.592349, None, None, None, 2827930, None, 2.5, 22851.9, None, 22851.9, None, None, None, 1018053.0, None, None, 54315.0, 54315.0], 5.05) if isinstance(v, float) else None) for (k, v) in r.items()]

# The same lintel under Eurocode 8 (M 4e5): a DCM or DCH wall's lintel
# checked as a beam takes rho >= 0.5 fctm / fyk along its length (EN 1998-1
# 5.4.3.1.2(5), (5.12), over b h as the beams take it), DCH also two 14 mm
# bars at least (5.5.3.1.3(5)); DCL the least of EN 1992-1-1 9.2.1.1.
# 0.5 fctm / fyk b h = 5.12993 cm2: five 12 mm bars do not fit in the 12.4 cm
# between the stirrups (four at most), four 14 mm do (6.15752 cm2).
for cls in ('M', 'H', 'L'):
    fi0 = 14 if cls == 'H' else 12
    for fi in range(fi0, 21, 2):
        d = 90 - 3 - 0.8 - fi / 20
        asmin = max(0.26 * fctm / fyk * 20 * d, 0.0013 * 20 * d)
        if cls in 'MH':
            asmin = max(asmin, 0.5 * fctm / fyk * 20 * 90, 2 * A(14) if cls == 'H' else 0)
        asr = max(4e5 / (0.9 * d * fyd), asmin)
        nmax = 1 + math.floor((12.4 - fi / 10) / (fi / 10 + max(fi / 10, 2)) + 1e-9)
        n = max(2, math.ceil(asr / A(fi) - 1e-9))
        if n <= nmax:
            break
    print(f"EC8 lintel {cls}: As,req {asr:.6g} bars {n} phi {fi}")
    atteso("EC8 lintel As,req", asr, [5.12993, 5.12993, None], 1e-4)
    atteso("EC8 lintel bars", n, [4, 4, 3])
    atteso("EC8 lintel phi", fi, [14, 14, 12])

# Pier 80 x 20, 12 mm vertical bars at most 20 cm apart on both faces,
# inside the 8 mm horizontal bars every 20 cm on both faces that close
# round the end rows: the vertical bars' axes at cover 3 + 0.8 + half bar
# from the faces and the ends (EN 1992-1-1 9.6.3(1) with 4.4.1.1(1), NTC
# 2018 §4.1.6.1.3: the cover is to the outermost bar); N = 20000, V = 5000,
# M = 1.5e6 (bottom of the pier, critical zone).
L, t, cover = 80.0, 20.0, 3.0
Es, eud = 2.1e6, 0.9 * 0.075
c = cover + 8 / 10 + 12 / 20
rows = math.ceil((L - 2 * c) / 20 - 1e-9) + 1
passo = (L - 2 * c) / (rows - 1)
bars = [(c + j * passo, 2 * A(12)) for j in range(rows)]
AsV = sum(a for _, a in bars)
N, V, M = 20000.0, 5000.0, 1.5e6
MRd, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
print(f"pier rows {rows} spacing {passo:.4f} AsV {AsV:.4f} MRd {MRd:.1f} x {x:.3f} factor {MRd / M:.5f}")
atteso("spacing", passo, 17.8, 1.82e-05)
atteso("AsV", AsV, 11.3097, 5.05e-05)
atteso("MRd", MRd, 2067689.7, 0.0505)
w = dict(lw=L, bw=t, d=L - c, fck=fck, fcd=fcd, fyd=fyd, Ash=2 * A(8), sh=20.0, AsV=AsV,
         AslTesa=AsV / 2, xi=x / L, cotmin=1.0, cotmax=2.5)
# Checked on its own (the section check, no wall height given: slender),
# CD"B" under NTC 2018 §7.4.4.5.1 (7.4.13), q 3, Se ratio 1.
eps_pier = max(1.5, min(3.0, 3.0 * math.sqrt((1.2 * MRd / (3.0 * M)) ** 2 + 0.1)))
atteso("pier eps", eps_pier, 1.906887, 5.05e-07)
r = ntc('B', V, eps_pier, M, N, True, True, w)
r['Vdd'], r['Vfd'] = sliding(N, M, 0.6, 0.9 * w['d'], w)
r['VRd'] = min(r['VRdmax'], r['VRds'], r['Vdd'] + r['Vfd'])
print(f"pier VEd {r['VEd']:.1f} cot {r['cot']:.4f} VRdmax {r['VRdmax']:.1f} VRds {r['VRds']:.1f} "
      f"VRd {r['VRd']:.1f} coeff {r['VRd'] / r['VEd']:.5f}")
atteso("pier VEd", r['VEd'], 9534.44, 0.05)
atteso("VRdmax", r['VRdmax'], 36170.7, 0.0505)
atteso("VRds", r['VRds'], 33457.1, 0.0505)
atteso("VRd", r['VRd'], 24782.8, 0.0505)
print(f"pier nu {N / (L * t * fcd):.6f} lc {max(0.2 * L, 1.5 * t):.2f}")
atteso("pier nu", N / (L * t * fcd), 0.0882352941, 1e-06)

gamma = 2500e-6
W = gamma * 20 * 90 * 90
print(f"door lintel weight {W:.3f}")


# ---- Design of a pier of a wall with openings (test_pareti_aperture_progetto.cpp)
#
# Capacity design of the shear, NTC 2018 §7.4.4.5.1 (7.4.13) and EN 1998-1
# 5.5.2.4.1 (5.25): slender walls (H/L > 2) eps = q sqrt((1.2/q MRd/MEd)^2 +
# 0.1 (Se(TC)/Se(T1))^2) within [1.5, q]; squat walls eps = 1.2 MRd/MEd <= q;
# D.M. 2008 class B and EC8 DCM: 1.5 for a ductile wall, (q + 1)/2 otherwise.
def eps(norm, cls, slender, q, MRd, MEd, se, ductile=False, block=False):
    if norm == 6 and cls == 'N':
        return 1.0
    r = MRd / MEd if MEd else 1e30
    def sl():
        return min(q, max(1.5, q * math.sqrt((1.2 / q * r) ** 2 + 0.1 * se * se)))
    if norm in (5, 6):
        if block:
            e = (q + 1) / 2
        elif norm == 5 and cls == 'B':
            e = 1.5 if ductile else (q + 1) / 2
        else:
            e = sl() if slender else min(q, 1.2 * r)
    elif cls == 'M':
        e = 1.5 if ductile else (q + 1) / 2
    elif cls == 'H':
        e = sl() if slender else min(q, 1.2 * r)
    else:
        e = 1.0
    return max(1.0, e)


for name, args in [("6B slender", (6, 'B', True, 3.0, 2.0e6, 1.0e6, 2.0)),
                   ("6B squat", (6, 'B', False, 3.0, 2.0e6, 1.0e6, 2.0)),
                   ("6B squat capped", (6, 'B', False, 3.0, 4.0e6, 1.0e6, 2.0)),
                   ("6B squat weak", (6, 'B', False, 3.0, 0.5e6, 1.0e6, 2.0)),
                   ("6N", (6, 'N', True, 3.0, 2.0e6, 1.0e6, 2.0)),
                   ("6A no moment", (6, 'A', True, 3.0, 2.0e6, 0.0, 2.0)),
                   ("5B", (5, 'B', True, 3.0, 2.0e6, 1.0e6, 2.0)),
                   ("3M", (3, 'M', True, 3.0, 2.0e6, 1.0e6, 2.0)),
                   ("3H slender low", (3, 'H', True, 3.0, 0.8e6, 1.0e6, 0.5))]:
    print(f"eps {name}: {eps(*args):.9g}")
    atteso("eps(*args)", eps(*args), [None, 2.4, None, None, None, None, None, None, 1.5], 2.4e-06)


# Inclined bars (two crossing bundles over the pier's free rectangle): x =
# (w - sqrt((w^2 + h^2) h^2/Lb^2 - h^2)) / (1 - h^2/Lb^2) with Lb the room
# across the thickness, angle atan(h / (w - x)); their horizontal force
# Vid = Asi fyd cos(angle), Asi = bars per bundle * 4 bars' area (NTC 2018
# §7.4.4.5, EN 1998-1 5.5.3.4.4); with inclined bars they carry
# at least half the design shear.
def incl(t, c, fih, fiv, fii, Lp, Hp):
    m = t - 2 * c - 2 * fih / 10 - 2 * fiv / 10 - fii / 10
    h = Hp - 2 * c - 2 * fih / 10
    w = Lp - 2 * c - 2 * fih / 10
    k = h * h / (m * m)
    x = (w - math.sqrt((w * w + h * h) * k - h * h)) / (1 - k)
    ang = math.degrees(math.atan(h / (w - x)))
    return x, ang


# NTC 2018 §7.4.4.5.2 class B in the critical zone: web crushing (4.1.28)
# with alpha_c and cot searched in [1, 2.5], horizontal bars (4.1.28) on the
# strut's lever arm, VRsd = 0.9 d Ash/s fyd cot, sliding Vdd + Vid + Vfd
# with z = 0.9 d (the internal lever arm, NTC 2018 §4.1.2.3.5.2), mu 0.6.
def pier_shear(L, t, c, fih, sh, fiv, AsV, x, N, M, V, e, nb=0, fii=0, Hp=0):
    d = max(L - c - fih / 10 - fiv / 10, 0.5 * L)
    VEd = e * V
    ac = alpha_c(N, L, t, fcd)
    R = lambda k: 0.5 * fcd * ac * t * 0.9 * d * k / (k * k + 1)
    cot, VRdmax = cot_search(R, VEd, 2.5, 1.0)
    Ash = 2 * A(fih)
    VRds = Ash / sh * 0.9 * d * fyd * cot
    w = dict(AsV=AsV, fcd=fcd, fyd=fyd, fck=fck, xi=x / L, lw=L, bw=t)
    Vdd, Vfd = sliding(N, M, 0.6, 0.9 * d, w)
    Vid = 0.0
    ang = 0.0
    if nb:
        _, ang = incl(t, c, fih, fiv, fii, L, Hp)
        Vid = nb * A(fii) * 4 * fyd * math.cos(math.radians(ang))
    VRd = min(VRdmax, VRds, Vdd + Vid + Vfd)
    ok = VEd <= VRd and (not nb or Vid >= 0.5 * VEd)
    return dict(VEd=VEd, cot=cot, VRdmax=VRdmax, VRds=VRds, Vdd=Vdd, Vid=Vid, Vfd=Vfd, VRd=VRd, ang=ang, ok=ok,
                slide=VEd > Vdd + Vid + Vfd or (nb and Vid < 0.5 * VEd), steel=VEd > VRds)


def design(L, t, c, fih, sh, fiv, AsV, x, N, M, V, e, Hp, smin=10, smax=30, fihmax=16, fiimin=10, fiimax=26):
    nb, fii = 0, 0
    r = pier_shear(L, t, c, fih, sh, fiv, AsV, x, N, M, V, e, nb, fii, Hp)
    steps = 0
    while not r['ok']:
        grown = False
        if r['steel']:
            if sh - 1 >= smin:
                sh -= 1
                grown = True
            elif fih + 2 <= fihmax:
                fih, sh, grown = fih + 2, smax, True
        if r['slide']:
            nb = 2
            if fii < fiimin:
                fii, grown = fiimin, True
            elif fii + 2 <= fiimax:
                fii, grown = fii + 2, True
        if not grown:
            break
        steps += 1
        r = pier_shear(L, t, c, fih, sh, fiv, AsV, x, N, M, V, e, nb, fii, Hp)
    r.update(fih=fih, sh=sh, nb=nb, fii=fii, steps=steps)
    return r


def show(name, r):
    print(name + ": " + ", ".join(f"{k}={v:.9g}" if isinstance(v, float) else f"{k}={v}" for k, v in r.items()))
    [(atteso("v", v, [18000, 2.5, 33410.5603, 26553.2875, 7743.27197, 10549.7775, 8701.20773, 26553.2875, 72.6637174, 30000, 2.5, 35883.6207, 30174.1903, None, None, 22950, 30174.1903, None, None, None, 51615, None, None, None, 22950, 51615, None, 8.1, 0.373602781, 0.252240112, 3.6, 0.0882352941, 0.312391618, 0.0942376074, 0.0913495646, 9.6, 0.332256013, 0.212827594, 3.6, 0.0882352941, 0.312391618, 0.070713248, 0.0913495646, 5.1, None, None, 19.2, None, 0.312391618, 0.747460947, 1.13656427], 0.0518) if isinstance(v, float) else None) for (k, v) in r.items()]


# Pier 80 x 20 beside a door 210 cm high, cover 3, vertical bars 12 mm.
xg, ag = incl(20, 3, 8, 12, 12, 80, 210)
print(f"inclined geometry fi12: x {xg:.9g} angle {ag:.9g}")
atteso("inclined geometry fi12: x", xg, 9.2187884, 9.22e-06)
atteso("angle", ag, 72.6637174, 7.27e-05)
# Sliding short: low vertical steel, the inclined bars grow to 12 mm.
show("pier sliding", design(80, 20, 3, 8, 25, 12, 8.0, 20.0, 3000.0, 4.0e5, 12000.0, 1.5, 210))
# Horizontal bars short: their spacing falls from 30 cm.
show("pier links", design(80, 20, 3, 8, 30, 12, 40.0, 30.0, 20000.0, 2.0e6, 20000.0, 1.5, 210))
# Failing: the web crushes whatever the bars.
show("pier crushing", design(80, 20, 3, 8, 25, 12, 40.0, 30.0, 20000.0, 2.0e6, 40000.0, 1.5, 210))
# The storey's user limits (horizontal bars 10..16 mm at 10..20 cm): the
# design starts from 10 mm at 20 cm and the spacing falls to 15 cm.
ru = design(80, 20, 3, 10, 20, 12, 40.0, 30.0, 20000.0, 2.0e6, 30000.0, 1.5, 210, smin=10, smax=20, fihmax=16)
print("pier user limits: fih %d sh %d steps %d VRds %.5f VRdmax %.5f VRd %.5f cot %.5f" %
      (ru['fih'], ru['sh'], ru['steps'], ru['VRds'], ru['VRdmax'], ru['VRd'], ru['cot']))
atteso("user fih", ru['fih'], 10, 1e-9)
atteso("user sh", ru['sh'], 15, 1e-9)
atteso("user steps", ru['steps'], 5, 1e-9)
atteso("user VRds", ru['VRds'], 47628.8069, 0.01)
atteso("user VRd", ru['VRd'], 45011.4232, 0.01)


# The horizontal bars (mm) a pier's design starts from, before its shear
# design lays them: they lie outside the vertical bars and close round the
# end rows, so the rows' axes lie at cover + FIH/10 + half a bar from the
# ends (EN 1992-1-1 9.6.3(1) with 4.4.1.1(1), NTC 2018 §4.1.6.1.3).
FIH = 8


# Vertical bars of a pier in the critical zone: at least 1 % of t L
# (NTC 2018 §7.4.6.2.4), uniform rows from c + half a bar (c the inset the
# caller hands over), rows at
# least max(10, fi/10 + 2, 2 fi/10) cm apart, the fewest rows of the
# smallest diameter from 10 mm.
def vertical(rho, L, t, c, fi, fimax):
    req = rho * L * t
    while fi <= fimax:
        u = L - 2 * (c + fi / 20)
        n = max(2, math.ceil(req / (2 * A(fi)) - 1e-9))
        s = u / (n - 1)
        if s >= max(10, fi / 10 + 2, 2 * fi / 10) - 1e-9:
            return fi, n, s, 2 * n * A(fi)
        fi += 2
    return None


# The rows inside the provisional FIH horizontal bars (VerticaliELegature).
print("vertical 80x20 1%%: fi %d rows %d spacing %.9g As %.9g" % vertical(0.01, 80, 20, 3 + FIH / 10, 10, 20))
print("vertical 250x20 0.5%%: fi %d rows %d spacing %.9g As %.9g" % vertical(0.005, 250, 20, 3 + FIH / 10, 10, 20))
atteso("vertical 80x20 1%: fi", vertical(0.01, 80, 20, 3 + FIH / 10, 10, 20)[0], 12, 0)
atteso("vertical 80x20 1%: spacing", vertical(0.01, 80, 20, 3 + FIH / 10, 10, 20)[2], 10.171429, 1e-6)
atteso("vertical 250x20 0.5%: spacing", vertical(0.005, 250, 20, 3 + FIH / 10, 10, 20)[2], 16.093333, 1e-6)


# The same with the user's spacing range (test_pareti_aperture_progetto.cpp,
# VerticaliNonPiuVicineDelMinimoUtente): rows never closer than the user's
# least spacing s_min (the diameter is raised instead), and never fewer
# than keep them within the largest s_max (NTC 2018 §7.4.6.2.4: at most
# 30 cm), so a larger bar laid in fewer rows stays within it.
def vertical_range(rho, L, t, c, fih, fi, fimax, smin, smax):
    req = rho * L * t
    last = None
    while fi <= fimax:
        # The end rows inside the horizontal bars fih (mm) that close round
        # them: the least spacing is compared where the rows lie.
        u = L - 2 * (c + fih / 10 + fi / 20)
        n = max(2, math.ceil(req / (2 * A(fi)) - 1e-9))
        if smax > 0:
            n = max(n, math.ceil(u / smax - 1e-9) + 1)
        s = u / (n - 1)
        last = (False, fi, s)
        if s >= max(10, fi / 10 + 2, 2 * fi / 10, smin) - 1e-9:
            return True, fi, s
        fi += 2
    return last


# Inside the provisional FIH horizontal bars. The 68 cm pier: measured at
# cover + half a bar (the old depth) 7 rows of Ø12 passed at 10.133 cm,
# while laid inside the horizontal bars they stand (68 - 2·4.4)/6 = 9.867
# cm apart, closer than the 10 cm least: Ø14 in 5 rows instead.
for rho, L, smin, smax in [(0.01, 80, 0, 0), (0.01, 80, 12, 0), (0.01, 80, 12, 30), (0.005, 250, 20, 30),
                           (0.002, 250, 25, 30), (0.01, 80, 30, 30), (0.01, 68, 0, 30)]:
    ok, fi, s = vertical_range(rho, L, 20, 3, FIH, 10, 20, smin, smax)
    print(f"vertical {L}x20 {rho:.3%} s {smin}-{smax}: {'ok' if ok else 'none'} fi {fi} spacing {s:.6f}")
    atteso("vertical range ok", int(ok), [1, 1, 1, 1, 1, 0, 1], 0)
    atteso("vertical range fi", fi, [12, 14, 14, 12, 10, 20, 14], 0)
    atteso("vertical range spacing", s, [10.171429, 14.2, 14.2, 21.927273, 26.822222, 23.466667, 14.75], 1e-6)
ok, fi, s = vertical_range(0.01, 68, 20, 3, 0, 10, 20, 0, 30)
# (The old depth's figures, not the program's: asserted here alone.)
assert fi == 12 and abs(s - 10.133333) < 1e-6, (fi, s)
assert abs((68 - 2 * (3 + FIH / 10 + 12 / 20)) / 6 - 9.866667) < 1e-6


# The same piers in a wall's check (test_pareti_aperture_esercizio.cpp,
# LimitiUtenteNeiMaschiDellaVerifica): the rows inset by the cover and the
# FIH horizontal bars outside them.
for smin in (10, 12):
    ok, fi, s = vertical_range(0.01, 80, 20, 3, FIH, 10, 20, smin, 30)
    print(f"wall's pier 80x20 1 % s {smin}-30: fi {fi} spacing {s:.6f}")
    atteso("wall's pier fi", fi, [12, 14], 0)
    atteso("wall's pier spacing", s, [10.171429, 14.2], 1e-6)


# Ties: 9 per m2 in a seismic zone; diameter 6, class A max(0.4 fiv, 6)
# made even; edge bars of the confined zone every min(b0/2, 17.5, 8 fiv/10)
# (class A min(b0/3, 12.5, 6 fiv/10)), at most the horizontal spacing and
# 30 cm (NTC 2018 §7.4.6.2.4 by the column rule §7.4.6.2.2); unrestrained
# bars floor(k/9) - 1, k the bar crossings per m2.
def ties(cls, L, t, fiv, sv, sh):
    fi = 6 if cls != 'A' else max(6, (lambda v: v if v % 2 == 0 else v + 1)(math.floor(0.4 * fiv)))
    s = min(sh, 30, t / 3, 12.5, 6 * fiv / 10) if cls == 'A' else min(sh, 30, t / 2, 17.5, 8 * fiv / 10)
    k = math.floor(100 / sh) * math.floor(100 / sv)
    return fi, s, (k // 9 - 1 if k > 9 else 0), min(max(0.2 * L, 1.5 * t), L / 2)


print("ties B: fi %d s %.9g free %d lc %.9g" % ties('B', 80, 20, 12, 10.4, 25))
print("ties A: fi %d s %.9g free %d lc %.9g" % ties('A', 80, 20, 20, 10.4, 25))


# Capacity design of a dissipative wall's lintel (NTC 2018 §7.4.4.1.1 for
# the coupling beams of §7.4.4.6): VEd = max(V analysis, gRd (MRd+ + MRd-)
# / l), gRd 1.1 in class B, 1.2 in class A; the bars one set for the larger
# end moment.
for name, cls, g, M, Mother, V in [("B cap", 'B', 1.1, 4e5, 8e5, 15000), ("A cap", 'A', 1.2, 4e5, 4e5, 5000)]:
    r = lintel(20, 90, 90, 3, cls, max(M, Mother), V, g=g)
    Vcap = r.pop('Vcap')
    print(f"lintel {name}: MRd {r['MRd']:.9g} Vcap {Vcap:.9g} coeffM {r['MRd'] / M:.9g} " +
          ", ".join(f"{k}={v:.6g}" if isinstance(v, float) else f"{k}={v}" for k, v in r.items()))
    atteso("MRd", r['MRd'], [1020442.84, 1020442.84], 0.00505)
    atteso("Vcap", Vcap, [26928.9953, 29377.0858], 0.05)
    atteso("coeffM", r['MRd'] / M, [2.55110709, 2.55110709], 5.05e-09)
    [(atteso("v", v, [None, None, None, 1020442.84, 20444.5, 31457.6, 0.592349, None, None, None, 1020442.84, 20444.5, 31457.6, 0.592349], 0.0505) if isinstance(v, float) else None) for (k, v) in r.items()]


# Ductility of a pier's confined edge zone by the detailing rule, NTC 2018
# §7.4.6.2.4 with (7.4.29) / EN 1998-1 5.4.3.4.2(4) (5.20):
# alpha omega_wd >= 30 mu_phi (nu_d + omega_v) eps_syd bc/b0 - 0.035;
# mu_phi = 1.2 (1 + 2 (q0' - 1) TC/T1) for T1 < TC, else 1.2 (2 q0' - 1)
# (NTC 2018 (7.4.3)), q0' = q0 MEd/MRd and not below 1 (EN 1998-1
# 5.4.3.4.2(2): q0 replaced by q0 times MEd/MRd); alpha_n = 1 - sum bi^2 /
# (6 b0 h0), alpha_s = (1 - s/2b0)(1 - s/2h0) (EN 1998-1 (5.16a), (5.17a));
# omega_wd = hoop volume / core volume * fyd/fcd with the hoop and one
# cross-tie per inner row.
def ductility(L, t, c, lc, fiv, sv, AsV, N, MRd, MEd, q0, TC, T1, Es, fiw, s):
    aw = A(fiw)
    b0 = t - 2 * c - fiw / 10
    h0 = lc - c - fiw / 20
    first = c + fiv / 20
    nz = 1 + math.floor((lc - first) / sv + 1e-9)
    sb2 = 2 * b0 * b0 + 2 * (nz - 1) * sv * sv
    alpha = max(0, 1 - sb2 / (6 * b0 * h0)) * max(0, (1 - s / (2 * b0)) * (1 - s / (2 * h0)))
    omega = aw * (2 * b0 + 2 * h0 + max(0, nz - 2) * b0) / (b0 * h0 * s) * fyd / fcd
    qr = max(1.0, q0 * abs(MEd / MRd))
    mu = 1.2 * (2 * qr - 1 if T1 >= TC else 1 + 2 * (qr - 1) * TC / T1)
    nud = N / (L * t * fcd)
    omv = AsV / (L * t) * fyd / fcd
    esy = fyd / Es
    req = 30 * mu * (nud + omv) * esy * t / b0 - 0.035
    return dict(fiw=fiw, s=s, alpha=alpha, omega=omega, mu=mu, nud=nud, omv=omv, ao=alpha * omega, req=req,
                ok=alpha * omega >= req)


def ductility_design(*a, fiw=6, s0=9.6):
    for f in range(fiw, 13, 2):
        s = s0
        while s >= 5 - 1e-9:
            r = ductility(*a, f, s)
            if r['ok']:
                return r
            s -= 0.5
    return r


show("ductility pier", ductility_design(80, 20, 3, 30, 12, 10.4, 18.0955737, 20000, 2.5e6, 1.5e6, 3, 0.5, 0.4, 2e6))
show("ductility pier one", ductility(80, 20, 3, 30, 12, 10.4, 18.0955737, 20000, 2.5e6, 1.5e6, 3, 0.5, 0.4, 2e6, 6, 9.6))
show("ductility failing", ductility_design(80, 20, 3, 30, 12, 10.4, 18.0955737, 80000, 2.5e6, 2.5e6, 4, 0.5, 0.2, 2e6))
# The confined core's width the pier's element result keeps beside them
# (DuttilitaECodiciNelRisultatoElemento; bc = t = 20): b0 = t - 2 c - fiw/10
# for the passing design's 6 mm ties and the failing one's 12 mm.
for fiw in (6, 12):
    atteso("b0 of the ties", 20 - 2 * 3 - fiw / 10, [13.4, 12.8], 1e-12)


# ---- Least thickness and the lintels' stirrups of a dissipative wall
#
# NTC 2018 §7.4.6.1.4 (as D.M. 2008 §7.4.6.1.4): a wall at least max(150 mm,
# 1/20 of the storey height), 200 mm when its coupling beams need diagonal
# bars by §7.4.4.6; EN 1998-1 5.4.1.2.3(1): max(0.15 m, hs/20), no 200 mm
# step. A wall of no dissipative class takes none of them.
def least_thickness(norm, cls, hs, diagonal):
    if cls not in 'ABHM':
        return 0.0
    t = max(15.0, hs / 20)
    if diagonal and norm != 3:
        t = max(t, 20.0)
    return t


for args in [(6, 'B', 300, True), (6, 'B', 300, False), (6, 'A', 450, True), (5, 'B', 300, True),
             (3, 'M', 300, True), (6, 'N', 300, True)]:
    print(f"least thickness {args}: {least_thickness(*args):.9g}")
    atteso("least thickness", least_thickness(*args), [20.0, 15.0, 22.5, 20.0, 15.0, 0.0], 1e-9)


# Stirrups at a beam's critical zone: NTC 2018 §7.4.6.2.1 (d/4) and EN 1998-1
# 5.4.3.1.2(6) DCM, 5.5.3.1.3(6) DCH (hw/4, the beam's depth): 225 / 175 mm,
# 8 / 6 times the longitudinal bar, 24 times the stirrup.
def crit_norm(norm, cls, d, h, fil, fiw):
    if cls not in 'ABHM':
        return 1e30
    high = cls in 'AH'
    return min((h if norm == 3 else d) / 4, 17.5 if high else 22.5, (6 if high else 8) * fil / 10, 24 * fiw / 10)


for args in [(6, 'B', 85.6, 90, 12, 8), (6, 'A', 85.6, 90, 12, 8), (3, 'M', 85.6, 90, 20, 8),
             (3, 'H', 85.6, 90, 20, 8), (6, 'B', 25.6, 30, 12, 8), (6, 'B', 85.6, 90, 20, 6)]:
    print(f"critical stirrup spacing {args}: {crit_norm(*args):.9g}")
    atteso("critical stirrup spacing", crit_norm(*args), [9.6, 7.2, 16.0, 12.0, 6.4, 14.4], 1e-9)


# Least vertical ratio in the confined zones of a pier of a seismic wall
# under Eurocode 8: the boundary elements at least 0.5 % (EN 1998-1
# 5.4.3.4.2(8), DCM; DCH by 5.5.3.4.5), the web 0.2 % (EN 1992-1-1 9.6.2(1));
# DCL and walls out of the seismic design keep 0.2 %.
def ec8_confined(cls, seismic):
    return 0.005 if seismic and cls in 'MH' else 0.002


for cls, seismic in [('M', True), ('H', True), ('L', True), ('M', False)]:
    print(f"EC8 confined least ratio {cls} {seismic}: {ec8_confined(cls, seismic)}")
    atteso("EC8 confined least ratio", ec8_confined(cls, seismic), [0.005, 0.005, 0.002, 0.002], 1e-12)


# The 18 cm wall 250 x 300 with a 90 x 210 door (test SpessoreConTraviDiagonali):
# its 90 x 90 lintel, under V = 20000 daN over
# fctd b d is a coupling beam (NTC 2018 §7.4.4.6: l = 90 < 3 h; its bars
# then the least of §4.1.6.1.1, 3 phi 12, inside its 10 mm stirrups,
# d = 90 - 3 - 1.0 - 0.6 = 85.4), so the wall
# takes the 20 cm least thickness of §7.4.6.1.4; 18 < 20 fails, 20 passes.
r18 = lintel(18, 90, 90, 3, 'B', 20000, 20000)
print(f"18 cm lintel: fctd b d {r18['Vc']:.6g}, diagonal {r18['diag']}, least thickness "
      f"{least_thickness(6, 'B', 300, r18['diag'])}")
atteso("fctd b d (b 18)", r18['Vc'], 18400.0, 0.1)
assert r18['diag'] and 18 < least_thickness(6, 'B', 300, True) <= 20


# Hoops of the boundary elements under Eurocode 8, as a column's: DCM
# (EN 1998-1 5.4.3.4.2(9) with 5.4.3.2.2(11)) s <= min(b0/2, 175 mm, 8 dbL);
# DCH (5.5.3.4.5 with 5.5.3.2.2(12)) s <= min(b0/3, 125 mm, 6 dbL) and dbw >=
# 0.4 dbL sqrt(fydL/fydw); b0 the core to the hoops' centreline, t - 2 c -
# dbw; never above the horizontal bars' spacing. DCL: no boundary element.
def ties_ec8(cls, t, c, fiv, sh):
    if cls not in 'MH':
        return 6, sh
    fi = 6 if cls == 'M' else max(6, (lambda v: v if v % 2 == 0 else v + 1)(math.floor(0.4 * fiv)))
    b0 = t - 2 * c - fi / 10
    s = min(sh, 30, b0 / 3, 12.5, 6 * fiv / 10) if cls == 'H' else min(sh, 30, b0 / 2, 17.5, 8 * fiv / 10)
    return fi, s


for cls, fiv in [('M', 12), ('H', 20), ('L', 12)]:
    fi, s = ties_ec8(cls, 20, 3, fiv, 25)
    print(f"EC8 boundary hoops {cls}: fi {fi} s {s:.9g}")
    atteso("EC8 boundary hoop spacing", s, [6.7, 4.4, 25.0], 1e-9)


# Vertical bars of a pier grown within the storey's limits
# (test_pareti_aperture_progetto.cpp, VerticaliNeiLimitiUtente): a pier
# 200 x 30 cm, cover 3 cm, under forces the least layout resists. The first
# layout: rows from c = cover + FIH + phi_min/2 at each end, the fewest rows n + 2
# with (L - c)/(n + 1) <= s_max, two bars (one a face) a row of the least
# diameter phi_min (the wall's input asks no starting area). Without
# limits phi 10 to 26 mm and s_max 30 cm; with the storey's limits phi 14 to
# 16 mm, s <= 20 cm (NTC 2018 par. 7.4.6.2.4: at most 30 cm).
def first_layout(L, cover, fimin, fimax, smax):
    c = cover + FIH / 10 + fimin / 20
    n = 0
    while (L - c) / (n + 1) > smax:
        n += 1
    fi = fimin
    return fi, n + 2, (L - 2 * c) / (n + 1), 2 * (n + 2) * math.pi * fi ** 2 / 400


for fimin, fimax, smax in [(10, 26, 30), (14, 16, 20)]:
    fi, rows, s, As = first_layout(200, 3, fimin, fimax, smax)
    print(f"pier 200 x 30, phi {fimin}-{fimax}, s_max {smax}: {rows} rows of 2 phi {fi} at {s:.6f} cm, "
          f"As {As:.4f} cm2 (least 0.002 L t = {0.002*200*30:.1f})")
    atteso("pier bar diameter", fi, [10, 14], 0)
    atteso("pier rows", rows, [8, 11], 0)
    atteso("pier row spacing", s, [27.342857, 19.1], 1e-6)


# A storey whose least vertical diameter, 22 mm, passes the norm's largest
# in a 20 cm seismic wall (a tenth of the thickness, NTC 2018 §7.4.6.2.4:
# 20 mm; test_pareti_aperture_esercizio.cpp, DiametroOltreIlMassimoDellaNorma):
# the 80 x 20 door pier's first layout at phi 22 already holds the 1 % of
# the critical zone; it fails with code 87.
fi, rows, s, As = first_layout(80, 3, 22, 22, 30)
print(f"pier 80 x 20, phi 22: {rows} rows at {s:.6f} cm, As {As:.4f} cm2 against 1 % = {0.01*80*20:.1f}; "
      f"largest of the norm {int(20)} mm")
atteso("pier phi 22 rows", rows, 4, 0)
atteso("pier phi 22 spacing", s, 23.4, 1e-6)

# With "uniform diameters" a storey above the pile's lowest takes that
# storey's least diameter, 16 mm (LimitiUtenteNeiMaschiDellaVerifica): the
# 80 x 20 pier's first layout, 4 rows 24.1333 cm apart, 16.08 cm2, already
# holds the 1 % (16 cm2).
fi, rows, s, As = first_layout(80, 3, 16, 20, 30)
print(f"pier 80 x 20, phi 16: {rows} rows at {s:.7f} cm, As {As:.4f} cm2")
atteso("pier phi 16 rows", rows, 4, 0)
atteso("pier phi 16 spacing", s, 23.6, 1e-6)
atteso("pier phi 16 area over 1 %", As >= 16, 1, 0)
