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

Lintel of the example's door under its own weight: the lintel's free body
(90 x 90 x 20 cm, concrete 2500 daN/m3) hangs on its two ends, which carry
its weight together (the test takes the weight and centre of the lintel's
mesh elements, within a few per cent of the strip's).
"""
import contextlib
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sezione_parete_ca import mrd  # noqa: E402
from taglio_pareti_ca import ntc, sliding  # noqa: E402
with contextlib.redirect_stdout(io.StringIO()):
    import trave_accoppiamento  # noqa: E402

fck = 250.0
fcd = 0.85 * fck / 1.5
fyk = 4500.0
fyd = fyk / 1.15
fctm = 0.30 * (fck / 10) ** (2 / 3) * 10
fctd = 0.7 * fctm / 1.5
A = lambda fi: math.pi * (fi / 20) ** 2


def lintel(b, h, luce, c, cls, M, V, last=False):
    fiw = 8
    r = {}
    for fi in range(12, 21, 2):
        d = h - c - fiw / 10 - fi / 20
        asmin = max(0.26 * fctm / fyk, 0.0013) * b * d
        asr = max(M / (0.9 * d * fyd), asmin)
        netta = b - 2 * (c + fiw / 10)
        nmax = 1 + math.floor((netta - fi / 10) / (fi / 10 + max(fi / 10, 2)) + 1e-9)
        n = max(2, math.ceil(asr / A(fi) - 1e-9))
        r.update(fi=fi, d=d, asr=asr, n=min(n, max(nmax, 2)))
        if n <= nmax:
            break
    r['As'] = r['n'] * A(r['fi'])
    r['MRd'] = r['As'] * fyd * 0.9 * r['d']
    bend_ok = r['MRd'] >= M
    d = r['d']
    r['Vc'] = fctd * b * d
    if cls in 'ABHM' and luce < 3 * h and V > r['Vc']:
        k = trave_accoppiamento.design(B=b, H=h, L=luce, c=c, phiL=r['fi'], fyk=fyk, fyd=fyd, fydw=fyd, fck=fck,
                                       fctd=fctd, VEd=V, norma=6, dmin=12, dmax=26, last=last)
        r.update(diag=True, VRd=k['VRd'], phid=k['phi'], bars=2 * (k['t'] + k['u']), sin=k['sin'])
        shear_ok = not k['c192'] and not k['c194']
    else:
        z = 0.9 * d
        shear_ok = False
        for fw in (8, 10, 12):
            asw = 2 * A(fw)
            smax = math.floor(min(0.8 * d, 33, asw / (0.0015 * b)))
            s = smax
            while s >= 5 and not shear_ok:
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

# Pier 80 x 20, 12 mm vertical bars at most 20 cm apart on both faces from
# cover 3 + half bar, 8 mm horizontal bars every 20 cm on both faces;
# N = 20000, V = 5000, M = 1.5e6 (bottom of the pier, critical zone).
L, t, cover = 80.0, 20.0, 3.0
Es, eud = 2.1e6, 0.9 * 0.075
c = cover + 12 / 20
rows = math.ceil((L - 2 * c) / 20 - 1e-9) + 1
passo = (L - 2 * c) / (rows - 1)
bars = [(c + j * passo, 2 * A(12)) for j in range(rows)]
AsV = sum(a for _, a in bars)
N, V, M = 20000.0, 5000.0, 1.5e6
MRd, x = mrd(N, L, t, bars, fcd, fyd, Es, eud, 1.0)
print(f"pier rows {rows} spacing {passo:.4f} AsV {AsV:.4f} MRd {MRd:.1f} x {x:.3f} factor {MRd / M:.5f}")
w = dict(lw=L, bw=t, d=L - c, fck=fck, fcd=fcd, fyd=fyd, Ash=2 * A(8), sh=20.0, AsV=AsV,
         AslTesa=AsV / 2, xi=x / L, cotmin=1.0, cotmax=2.5)
r = ntc('B', V, 1.5, M, N, True, True, w)
r['Vdd'], r['Vfd'] = sliding(N, M, 0.6, 0.8 * w['d'], w)
r['VRd'] = min(r['VRdmax'], r['VRds'], r['Vdd'] + r['Vfd'])
print(f"pier VEd {r['VEd']:.1f} cot {r['cot']:.4f} VRdmax {r['VRdmax']:.1f} VRds {r['VRds']:.1f} "
      f"VRd {r['VRd']:.1f} coeff {r['VRd'] / r['VEd']:.5f}")
print(f"pier nu {N / (L * t * fcd):.6f} lc {max(0.2 * L, 1.5 * t):.2f}")

gamma = 2500e-6
W = gamma * 20 * 90 * 90
print(f"door lintel weight {W:.3f}")
