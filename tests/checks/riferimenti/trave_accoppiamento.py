#!/usr/bin/env python3
"""Hand references of test_trave_accoppiamento.cpp: diagonal bars of
coupling beams, EN 1998-1 5.5.3.5 (NTC 2018 7.4.4.6).

- VRd = 2 As fyd sin(alpha) (EN 1998-1 (5.54)), As the steel of one cage.
- Each cage at least 0.5 bw deep (5.5.3.5(3)); its axis runs through the
  middle of the beam at o = phi/2 + phi_w + c + hc/2 from the beam faces at
  both ends (the length with two laps on the last storey): the inclination
  is found here by bisection on the geometry, not by the closed form.
- Hoops (EN 1998-1 5.5.3.5(3) with 5.4.3.2.2(10)): diameter
  0.4 phi sqrt(fyd/fywd), rounded and made even; spacing
  min(s/3, hc/3, 125 mm, 6 phi); NTC 2018 7.4.4.6: 10 mm every 10 cm. The
  first set is taken for the first diameter tried, the second (the cages'
  hoops, which the sheet draws) for the diameter laid.
- Lap 1.5 lb,rqd, lb,rqd = phi/4 sigma/fbd, fbd = 2.25 fctk,0.05/1.5
  (EN 1992-1-1 8.4.2, 8.4.3, 8.7.3).
- Below VEd = fctd b d, or for l >= 3 h, the beam is an ordinary one
  (5.5.3.5(2), NTC 2018 7.4.4.6).
- Bars at least max(phi + 2 cm, 2 phi) apart; a cage grows by one bar in
  each row across (t, up to the most that fit) then by one on each side
  (u), then by a larger diameter.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_trave_accoppiamento.cpp", "tests/checks/test_campate_esercizio.cpp",
            "tests/checks/test_pareti_aperture.cpp")

import math

def smin(phi):
    return max(phi / 10 + 2, 2 * phi / 10)

def lap_cm(phi, fyk, fck, sigma=None):
    """sigma: the stress the lap develops (daN/cm2), fyk / 1.15 unless given."""
    fck_mpa = fck / 10
    fctk = 0.7 * 0.3 * fck_mpa ** (2 / 3)
    fbd = 2.25 * fctk / 1.5
    lb = phi / 4 * ((fyk / 1.15 if sigma is None else sigma) / 10) / fbd
    if lb < 100:
        lb = 40 * phi
    return 1.5 * lb / 10

def sin_alpha(Ld, H, o):
    # axis through the middle at distance o from the corners (0,0), (Ld,H):
    # H cos a - Ld sin a = 2 o, a in (0, pi/2)
    f = lambda a: H * math.cos(a) - Ld * math.sin(a) - 2 * o
    if f(0) <= 0:
        return 0.0
    lo, hi = 0.0, math.pi / 2
    for _ in range(200):
        m = 0.5 * (lo + hi)
        if f(m) > 0:
            lo = m
        else:
            hi = m
    return math.sin(0.5 * (lo + hi))

def design(B, H, L, c, phiL, fyk, fyd, fydw, fck, fctd, VEd, norma, dmin, dmax, last, sigma_lap=None):
    phiw = 10
    phi = max(10, dmin)
    def geo(phi):
        s = B - 2 * (phiw / 10 + c + phiL / 10) - 2 * phiL / 10 - phi / 10
        hc = max(B / 2, s / 2, phi / 10 + 2, 2 * phi / 10)
        o = phi / 20 + phiw / 10 + c + hc / 2
        Ld = L + 2 * lap_cm(phi, fyk, fck, sigma_lap) if last else L
        sa = sin_alpha(Ld, H, o)
        As = VEd / (2 * fyd * sa) if sa > 0 else 0
        tmax = 2
        while s / tmax >= smin(phi):
            tmax += 1
        umax = 0
        while hc / (umax + 2) >= smin(phi):
            umax += 1
        return s, hc, sa, As, tmax, umax
    def hoops(phi, s, hc):
        if norma != 3:
            return 10, 10
        d = round(0.4 * phi * math.sqrt(fyd / fydw))
        d += d % 2
        return d, min(s / 3, hc / 3, 12.5, 6 * phi / 10)
    s, hc, sa, As, tmax, umax = geo(phi)
    h1 = hoops(phi, s, hc)
    t, u = 2, 0
    A = lambda: 2 * (t + u) * math.pi * (phi / 20) ** 2
    while sa > 0 and A() < As:
        if t < tmax:
            t += 1
        elif u < umax:
            u += 1
        elif phi < dmax:
            phi += 2; t, u = 2, 0
            s, hc, sa, As, tmax, umax = geo(phi)
        else:
            break
    h2 = hoops(phi, s, hc)
    VRd = 2 * A() * fyd * sa
    ratio = 100 if VEd == 0 else VRd / VEd
    c194 = sa <= 0 or s / (t - 1) < smin(phi) or hc / (u + 1) < smin(phi)
    Vc = fctd * B * (H - (phiw / 10 + c + phiL / 20))
    return dict(phi=phi, t=t, u=u, s=s, hc=hc, sin=sa, deg=math.degrees(math.asin(sa)), A=A(), VRd=VRd,
                ratio=ratio, c192=ratio < 1, c193=Vc >= VEd or L >= 3 * H, c194=c194, hoops=h1, hoops2=h2, Vc=Vc)

fyd = 4500 / 1.15
cases = [
    ("EC8 30x80 L150 VEd 60000", dict(B=30, H=80, L=150, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd, fck=250,
                                      fctd=11.97, VEd=60000, norma=3, dmin=14, dmax=24, last=False)),
    ("EC8 30x80 L150 VEd 150000", dict(B=30, H=80, L=150, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd, fck=250,
                                       fctd=11.97, VEd=150000, norma=3, dmin=14, dmax=24, last=False)),
    ("NTC last storey 30x80 L150 VEd 60000", dict(B=30, H=80, L=150, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd,
                                                  fck=250, fctd=11.97, VEd=60000, norma=6, dmin=8, dmax=20,
                                                  last=True)),
    ("VEd 0", dict(B=30, H=80, L=150, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd, fck=250, fctd=11.97, VEd=0,
                   norma=3, dmin=14, dmax=24, last=False)),
    ("L >= 3H", dict(B=30, H=80, L=240, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd, fck=250, fctd=11.97,
                     VEd=60000, norma=3, dmin=14, dmax=24, last=False)),
    ("no cage fits (D < 0)", dict(B=200, H=60, L=40, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd, fck=250,
                                  fctd=11.97, VEd=60000, norma=3, dmin=14, dmax=24, last=False)),
    ("no inclination (sin <= 0)", dict(B=200, H=80, L=150, c=3, phiL=16, fyk=4500, fyd=fyd, fydw=fyd, fck=250,
                                       fctd=11.97, VEd=60000, norma=3, dmin=14, dmax=24, last=False)),
]
print(f"lap phi14: {lap_cm(14, 4500, 250):.4f} cm")
for name, k in cases:
    r = design(**k)
    print(name + ":", ", ".join(f"{a}={v:.6g}" if isinstance(v, float) else f"{a}={v}" for a, v in r.items()))
    [(atteso("v", v, [None, 15, 0.339072, None, None, 65358.6, 1.08931, None, None, 15, 0.333472, None, None, 118064, 0.787091, None, None, 15, 0.147115, None, None, 43404.4, 0.723407, None, None, 15, 0.339072, None, None, 16339.7, None, None, 15, 0.22093, None, None, 65182.4, 1.08637, None, None, 100, None, None, None, None, None, None, None, 100, None, None, None, None, None, None], 0.505) if isinstance(v, float) else None) for (a, v) in r.items()]

# The two hoop sets of each case: the first (diameter, spacing), then the
# cages' (before, a case that kept its first diameter left them at 10 / 10:
# under Eurocode 8 10 cm where s/3 = 4.73 or 6 phi = 8.4 cm is the limit).
for name, k in cases:
    r = design(**k)
    (f1, s1), (f2, s2) = r['hoops'], r['hoops2']
    print(f"{name}: first set {f1}/{s1:.6g}, cages {f2}/{s2:.6g}")
    atteso("first set diameter", f1, [6, 6, 10, 6, 6, 6, 6])
    atteso("first set spacing", s1, [4.733333, 4.733333, 10, 4.733333, 4.733333, 8.4, 8.4], 1e-6)
    atteso("cages diameter", f2, [6, 10, 10, 6, 8, 6, 6])
    atteso("cages spacing", s2, [4.733333, 4.4, 10, 4.733333, 4.533333, 8.4, 8.4], 1e-6)

# The mesh of each lateral face of a coupling beam (EN 1998-1 5.5.3.5(3)d,
# with EN 1992-1-1 9.7(1)-(2) at the recommended values): in each face and
# direction As,dbmin = 0.1 % of the section, 0.001 b 100 cm2/m, not under
# 150 mm2/m; spacing at most min(2 b, 300 mm); bars of phi at the whole
# centimetres that give As,dbmin.
def rete_pelle(b, phi):
    amin = max(0.001 * b * 100, 1.5)
    a = math.pi * (phi / 20) ** 2
    return amin, max(1, math.floor(min(2 * b, 30.0, 100 * a / amin) + 1e-9))


for (b, phi) in ((20, 8), (25, 8), (10, 8), (50, 10)):
    amin, s = rete_pelle(b, phi)
    print(f"skin mesh b {b}: As,dbmin {amin:.3f} cm2/m a face, phi {phi} at {s}")
    atteso("pelle As,dbmin", amin, [2.0, 2.5, 1.5, 5.0], 1e-9)
    atteso("pelle passo", s, [25, 20, 20, 15])

# The mesh under the model's code, and whether the beam's stirrups (one leg
# a face) are its transverse bars.
# - Eurocodes: the mesh above with phi 8; the stirrups stand for its
#   transverse bars when a leg a face gives As,dbmin a metre (EN 1992-1-1
#   9.7(1)) at no more than min(2 b, 300 mm) (9.7(2)): a face bar may serve
#   as a link and the link as a face bar (Annex J.1(4), the surface
#   reinforcement's transverse bars taken as shear reinforcement).
# - Italian rules (D.M. 2008 and D.M. 2018, §7.4.6.2.4, coupling beams with
#   diagonal bars): beside the diagonals, bars of at least 10 mm every 10 cm
#   lengthwise and crosswise, whatever the width: phi 10 at 10, 7.85 cm2/m;
#   stirrups of at least 10 mm at no more than 10 cm are the crosswise bars.
# - older codes: no mesh.
def staffe_bastano(norma, b, phi_st, s_st):
    if norma == "EC":
        amin, _ = rete_pelle(b, 8)
        return s_st <= min(2 * b, 30.0) and 100 * math.pi * (phi_st / 20) ** 2 / s_st >= amin
    return phi_st >= 10 and s_st <= 10


atteso("NTC pelle As a metro", 100 * math.pi * 0.5 ** 2 / 10, 7.853982, 1e-6)
# (code, b, stirrups phi, spacing): transverse bars needed?
for norma, b, phi_st, s_st in (("EC", 25, 8, 10), ("EC", 50, 8, 10), ("EC", 50, 8, 15), ("EC", 50, 6, 6),
                               ("EC", 10, 8, 25), ("NTC", 25, 10, 10), ("NTC", 25, 8, 10), ("NTC", 25, 10, 12)):
    ok = staffe_bastano(norma, b, phi_st, s_st)
    leg = 100 * math.pi * (phi_st / 20) ** 2 / s_st
    esito = "bastano" if ok else "barre trasversali"
    print(f"{norma} b {b} staffe phi {phi_st}/{s_st}: {leg:.3f} cm2/m a face -> {esito}")
    atteso("staffe come pelle (1 si, 0 no)", 1 if ok else 0, [1, 1, 0, 0, 0, 1, 0, 0])

# A coupling beam of an existing frame under assessment (test_campate_
# esercizio.cpp), on the last storey: its steel known from tests, read at
# fym/FC = 3666.67 daN/cm2 with gamma_s 1, its concrete at fcm/FC = 166.667.
# The diagonals' shear and the cages' hoops are a brittle mechanism, at
# fym/(FC gamma_s) = 3188.41 (NTC 2018 8.7.2, Circolare 2019 C8.7.2.2), as
# the lintels of walls with openings take them; the laps develop the steel
# as the bending reads it, 3666.67 (EN 1992-1-1 8.4.3, 8.7.3, the bond over
# gamma_c 1.5). Before: the shear at 3666.67 and the laps at 3666.67 / 1.15,
# 1.15 times shorter, a steeper cage: 20 mm bars passed at VRd 42 370.83 > VEd.
fym_fc, fcm_fc = 4400 / 1.2, 200 / 1.2
esistente = dict(B=30, H=80, L=120, c=3, phiL=16, fyk=fym_fc, fydw=fym_fc / 1.15, fck=fcm_fc,
                 fctd=0.7 * 25.6 / 1.5, VEd=40000, norma=6, dmin=16, dmax=26, last=True)
for nome, fyd_v, sigma in (("now", fym_fc / 1.15, fym_fc), ("before", fym_fc, None)):
    r = design(**esistente, fyd=fyd_v, sigma_lap=sigma)
    print(f"existing frame coupling beam, {nome}: lap {lap_cm(16, fym_fc, fcm_fc, sigma):.4f} cm, "
          f"phi {r['phi']} t {r['t']} u {r['u']} sin {r['sin']:.6f}, A {r['A']:.4f} cm2, VRd {r['VRd']:.2f} daN")
    if nome == "now":
        atteso("esistente phi", r["phi"], 26)
        atteso("esistente sin", r["sin"], 0.115132, 1e-6)
        atteso("esistente VRd", r["VRd"], 31183.62, 0.05)

# The lintel of an existing wall with openings (test_pareti_aperture.cpp,
# 20 x 90 over a 90 cm opening, cover 3, 12 mm bars) of a dissipative wall
# on the last storey under 30000 daN, its materials the tests' means over FC
# (fcm/FC 200, fym/FC 3666.67 with factors 1; shear brittle at 3188.41):
# the laps at 3666.67 (before: fyk/1.15 = 3188.41, 22 mm bars at sin 0.213845).
r = design(B=20, H=90, L=90, c=3, phiL=12, fyk=fym_fc, fyd=fym_fc / 1.15, fydw=fym_fc / 1.15, fck=200, fctd=0,
           VEd=30000, norma=6, dmin=12, dmax=26, last=True, sigma_lap=fym_fc)
r0 = design(B=20, H=90, L=90, c=3, phiL=12, fyk=fym_fc, fyd=fym_fc / 1.15, fydw=fym_fc / 1.15, fck=200, fctd=0,
            VEd=30000, norma=6, dmin=12, dmax=26, last=True)
print(f"existing lintel: phi {r['phi']} t {r['t']} u {r['u']} sin {r['sin']:.6f} VRd {r['VRd']:.2f}; "
      f"before phi {r0['phi']} sin {r0['sin']:.6f} VRd {r0['VRd']:.2f}")
atteso("architrave phi", r["phi"], 24)
atteso("architrave barre", 2 * (r["t"] + r["u"]), 6)
atteso("architrave sin", r["sin"], 0.181903, 1e-6)
atteso("architrave VRd", r["VRd"], 31485.20, 0.05)
