#!/usr/bin/env python3
"""Hand references of a plate strip in service and of its bar design
(tests/checks/test_piastre_striscia.cpp).

Strip 100 cm wide and 30 cm deep, the same bars at both faces, cover 3 cm
to the bars. Concrete C25/30 (EN 1992-1-1 table 3.1): fck 25 MPa,
fctm = 0.30 fck^(2/3), Ecm = 22000 (fcm/10)^0.3, fcd = 0.85 fck / 1.5
(NTC 2018 4.1.2.1.1.1); steel B450C, fyk 450 MPa, fyd = fyk/1.15, Es 200 GPa;
modular ratio n = 15 for the service stresses. Units daN, cm.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checks/test_piastre_striscia.cpp",)

fck = 250.0
fcd = 0.85 * 25 / 1.5 * 10
fctm = 0.30 * 25 ** (2 / 3) * 10
Ecm = 22000 * ((25 + 8) / 10) ** 0.3 * 10
fyk = 4500.0
fyd = fyk / 1.15
Es = 2.0e6
n = 15.0
B = 100.0
h = 30.0
c = 3.0
ae = Es / Ecm


def sezione(M, A, d, A2, d2):
    """Cracked section (EN 1992-1-1 7.2, concrete in tension neglected):
    b x^2/2 + n A2 (x - d2) = n A (d - x); I about the neutral axis."""
    a = n * (A + A2) / B
    q = 2 * n * (A * d + A2 * d2) / B
    x = -a + math.sqrt(a * a + q)
    I = B * x ** 3 / 3 + n * A * (d - x) ** 2 + n * A2 * (x - d2) ** 2
    return x, M * x / I, n * M * (d - x) / I


def fessura(M, A, d, fi, s, kt, A2, d2):
    """EN 1992-1-1 7.3.4: wk = sr,max (esm - ecm), eq. (7.8), (7.9), (7.11),
    (7.14); k1 0.8, k2 0.5, k3 3.4, k4 0.425; hc,ef per 7.3.2(3)."""
    x, sc, ss = sezione(M, A, d, A2, d2)
    hc = min(2.5 * (h - d), (h - x) / 3, h / 2)
    rho = A / (B * hc)
    eps = max((ss - kt * fctm / rho * (1 + ae * rho)) / Es, 0.6 * ss / Es)
    if s <= 5 * (c + fi / 20):
        sr = 3.4 * c + 0.8 * 0.5 * 0.425 * (fi / 10) / rho
    else:
        sr = 1.3 * (h - x)
    return x, sc, ss, hc, rho, eps, sr, sr * eps * 10


# --- 1. 14 mm at 20 cm at both faces under M = 80 kN m/m (8e5 daN cm/m),
# long-term kt = 0.4.
A14 = math.pi * 1.4 ** 2 / 4 * 100 / 20
d = h - c - 0.7
d2 = c + 0.7
x, sc, ss, hc, rho, eps, sr, wk = fessura(8e5, A14, d, 14, 20, 0.4, A14, d2)
print("14/20: As %.4f d %.2f x %.4f sigma_c %.4f sigma_s %.3f" % (A14, d, x, sc, ss))
print("       hc,ef %.4f rho %.6f esm-ecm %.6e sr,max %.4f (s 20 > 5(c + phi/2) = %.1f) wk %.5f mm"
      % (hc, rho, eps, sr, 5 * (c + 0.7), wk))
atteso("As14", A14, 7.6969, 5e-5)
atteso("x", x, 6.3283, 5e-4)
atteso("sigma_c", sc, 91.5549, 5e-3)
atteso("sigma_s", ss, 4334.13, 5e-2)
atteso("sr,max", sr, 30.7732, 5e-4)
atteso("wk", wk, 0.49501, 5e-5)
# The bars of the compressed face neglected, as the strip was computed before.
x0, sc0, ss0 = sezione(8e5, A14, d, 0, 0)
w0 = fessura(8e5, A14, d, 14, 20, 0.4, 0, 0)[-1]
print("  without the compressed bars: x %.4f sigma_c %.4f sigma_s %.3f wk %.5f" % (x0, sc0, ss0, w0))


# --- 2. Design of the strip (the outer layer) under MEd = 80 kN m/m and a
# quasi-permanent 70 kN m/m with wk <= 0.3 mm: bars 10 to 20 mm, spacing 10
# to 30 cm in whole cm; the least diameter, at it the widest spacing, that
# meets: the stress block of NTC 2018 4.1.2.3.4.2 (0.8 x at fcd), the least
# steel of EN 1992-1-1 9.3.1.1(1) / 9.2.1.1(1) max(0.26 fctm/fyk, 0.0013) b d
# and of 7.3.2(2) kc k fct,eff Act / fyk (kc 0.4, k 1 at h 30 cm, Act b h/2),
# and the crack width.
Med, Mqp = 8e5, 7e5


def mrd(A, dd):
    xx = A * fyd / (0.8 * B * fcd)
    assert xx / dd <= 0.0035 / (0.0035 + fyd / Es)
    return A * fyd * (dd - 0.4 * xx)


def as_richiesta(dd):
    mu = Med / (B * dd * dd * fcd)
    xi = (0.8 - math.sqrt(0.64 - 1.28 * mu)) / 0.64
    return max(0.8 * xi * dd * B * fcd / fyd, max(0.26 * fctm / fyk, 0.0013) * B * dd,
               0.4 * 1.0 * fctm * (B * h / 2) / fyk)


def regge(fi, s):
    dd = h - c - fi / 20
    A = math.pi * (fi / 10) ** 2 / 4 * 100 / s
    return A >= as_richiesta(dd) and mrd(A, dd) >= Med and fessura(Mqp, A, dd, fi, s, 0.4, A, h - dd)[-1] <= 0.3


scelta = next((fi, s) for fi in range(10, 21, 2) for s in range(30, 9, -1) if regge(fi, s))
fi, s = scelta
dd = h - c - fi / 20
A = math.pi * (fi / 10) ** 2 / 4 * 100 / s
w = fessura(Mqp, A, dd, fi, s, 0.4, A, h - dd)[-1]
A1 = math.pi * (fi / 10) ** 2 / 4 * 100 / (s + 1)
w1 = fessura(Mqp, A1, dd, fi, s + 1, 0.4, A1, h - dd)[-1]
A10 = math.pi * 1.0 ** 2 / 4 * 100 / 10
print("design: %d mm at %d cm, As %.4f (needed %.4f), MRd %.1f, wk %.5f" % (fi, s, A, as_richiesta(dd),
      mrd(A, dd), w))
print("  one step less: %d/%d wk %.5f > 0.3; 10/10 As %.4f < %.4f" % (fi, s + 1, w1, A10, as_richiesta(h - c - 0.5)))
atteso("fi", fi, 12, 1e-12)
atteso("s", s, 12, 1e-12)
atteso("wk design", w, 0.29615, 5e-5)
atteso("wk one step less", w1, 0.33755, 5e-5)
assert w1 > 0.3 and A10 < as_richiesta(h - c - 0.5)
assert mrd(A1, dd) >= Med  # the wider spacing fails by the crack alone


# --- 3. The resistance at the damage limit state (NTC 2018 §7.3.6.1) with
# the resistances of the ultimate check: a 50 cm plate, cover 4, 16 mm bars
# (d = 45.2), ultimate 200 kN m/m, damage-limit 220 kN m/m: the bars hold the
# larger (stress block as above); the least steel of 9.2.1.1 is below it.
h5, c5 = 50.0, 4.0
d5 = h5 - c5 - 0.8
a16 = math.pi * 1.6 ** 2 / 4


def as_flex(M, dd):
    mu = M / (B * dd * dd * fcd)
    xi = (0.8 - math.sqrt(0.64 - 1.28 * mu)) / 0.64
    return 0.8 * xi * dd * B * fcd / fyd


req5 = max(as_flex(2.2e6, d5), max(0.26 * fctm / fyk, 0.0013) * B * d5)
s5 = next(sp for sp in range(30, 9, -1) if a16 * 100 / sp >= req5)
A5 = a16 * 100 / s5
x5 = A5 * fyd / (0.8 * B * fcd)
mrd5 = A5 * fyd * (d5 - 0.4 * x5)
print("SLD bending: As %.4f -> 16/%d (%.4f), MRd %.1f, ratio %.5f" % (req5, s5, A5, mrd5, mrd5 / 2.2e6))
atteso("s5", s5, 15, 1e-12)
atteso("mrd5", mrd5, 2273684.7, 0.5)
atteso("ratio5", mrd5 / 2.2e6, 1.03349, 5e-5)
# The same bars and a damage-limit shear of 180 kN/m: VRd,c of 6.2.2(1)
# (CRd,c 0.18/1.5, k = 1 + sqrt(200/d), vmin 0.035 k^1.5 fck^0.5) at 16/15
# falls short, so the bars tighten to the widest spacing that carries it.
def vrdc(sp):
    A = a16 * 100 / sp
    dmm = d5 * 10
    k = min(2.0, 1 + math.sqrt(200 / dmm))
    r = min(0.02, A / (B * d5))
    return max(0.18 / 1.5 * k * (100 * r * 25) ** (1 / 3), 0.035 * k ** 1.5 * 5) * 1000 * dmm / 10


s6 = next(sp for sp in range(s5, 9, -1) if vrdc(sp) >= 18000)
print("SLD shear: 16/%d VRd,c %.1f < 18000; 16/%d VRd,c %.1f, ratio %.5f" % (s5, vrdc(s5), s6, vrdc(s6),
      vrdc(s6) / 18000))
atteso("s6", s6, 14, 1e-12)
atteso("vrdc6", vrdc(s6), 18021.2, 0.05)
atteso("ratio6", vrdc(s6) / 18000, 1.00118, 5e-5)


# --- 4. EN 1992-1-1 9.3.2(1): a slab with shear reinforcement is at least
# 200 mm deep. An 18 cm plate (cover 3, d at most 18 - 3 - 0.5 = 14.5 cm)
# under 150 kN/m needs links whatever its bars: VRd,c of 6.2.2(1) with
# k and rho at their caps (2 and 0.02) stays below it.
d7 = 18 - 3 - 0.5
vmax7 = 0.18 / 1.5 * 2 * (100 * 0.02 * 25) ** (1 / 3) * 1000 * d7 * 10 / 10
print("18 cm plate: VRd,c at most %.1f daN/m < 15000: links, so h >= 20 cm" % vmax7)
atteso("vmax7", vmax7, 12820.4, 0.5)
assert vmax7 < 15000


# --- 5. The least thickness that holds the bar rows: two covers, the outer
# rows at both faces, the inner rows and a gap of max(2 cm, two inner bar
# diameters) between the top and bottom rows (EN 1992-1-1 8.2(2): a clear
# gap of at least max(k1 phi, dg + k2, 20 mm)); 10 mm bars both ways, cover
# 3 cm. A plate of 11 cm holds; 10.99 cm does not.
c8, fe8, fi8 = 3.0, 1.0, 1.0
hmin8 = 2 * (c8 + fe8) + fi8 + max(2.0, 2 * fi8)
print("least thickness for the bar rows: %.2f cm" % hmin8)
atteso("hmin8", hmin8, 11.0, 1e-12)
assert 11.0 >= hmin8 and 10.99 < hmin8
# The 10.99 cm plate under 150 kN/m needs links whatever its bars (VRd,c at
# its caps as in case 4): under the Eurocode rule its least thickness is
# 20 cm, the bars' code kept.
d8 = 10.99 - 3 - 0.5
vmax8 = 0.18 / 1.5 * 2 * (100 * 0.02 * 25) ** (1 / 3) * 1000 * d8 * 10 / 10
atteso("vmax8", vmax8, 6622.4, 0.5)
assert vmax8 < 15000


# --- 6. A foundation raft kept elastic (NTC 2008 §7.2.5: "le fondazioni
# superficiali devono essere progettate per rimanere in campo elastico"):
# its bars must not yield under the design moment. The resistance is the
# moment of first yield: the stretched bars at eyd = fyd/Es, or the edge at
# ec2 = 2 per mille first (EN 1992-1-1 3.1.7 parabola at fcd, no tension),
# the bars of the other face elastic up to fyd; found here by integrating
# the concrete over thin fibres and bisecting the neutral axis for N = 0.
ec2 = 0.002
eyd = fyd / Es


def snervamento(A, dd, A2, dd2, fibre=4000):
    def piano(xx):
        phi = min(eyd / (dd - xx), ec2 / xx)
        t = xx / fibre
        C = Mc = 0.0
        for i in range(fibre):
            y = (i + 0.5) * t  # depth of the fibre from the compressed edge
            e = phi * (xx - y)
            s = fcd * (1 - (1 - e / ec2) ** 2)
            C += s * B * t
            Mc += s * B * t * (xx - y)
        Ts = A * min(fyd, Es * phi * (dd - xx))
        S2 = A2 * max(-fyd, min(fyd, Es * phi * (xx - dd2)))
        return C + S2 - Ts, Mc + S2 * (xx - dd2) + Ts * (dd - xx), phi * xx
    lo, hi = 1e-9, dd - 1e-9
    for _ in range(80):
        xx = (lo + hi) / 2
        if piano(xx)[0] < 0:
            lo = xx
        else:
            hi = xx
    N, M, et = piano((lo + hi) / 2)
    return (lo + hi) / 2, M, et


xa, mya, eta = snervamento(A14, d, A14, d2)
print("14/20 first yield: x %.4f, edge strain %.4f per mille, My %.1f (ultimate MRd %.1f)" % (xa, eta * 1000, mya,
      mrd(A14, d)))
atteso("My 14/20", mya, 719262.3, 1.0)
atteso("MRd 14/20", mrd(A14, d), 760095.9, 0.5)
assert eta < ec2 and mya < mrd(A14, d)
# A heavily reinforced strip, 40 cm2 stretched and no bars at the other
# face: the edge reaches ec2 before the bars yield.
xb, myb, etb = snervamento(40.0, d, 0.0, d2)
print("40 cm2: x %.4f, edge %.4f per mille, My %.1f" % (xb, etb * 1000, myb))
atteso("My 40", myb, 2823858.3, 1.0)
assert abs(etb - ec2) < 1e-12


# The design of the raft's strip under MEd = 84 kN m/m (no service check),
# as case 2 but against the moment of first yield: the least diameter and
# at it the widest spacing; one step less fails. The ultimate design keeps
# 12/13, the elastic one needs 12/12.
Mel = 8.4e5
def regge_el(fi, s):
    dd = h - c - fi / 20
    A = math.pi * (fi / 10) ** 2 / 4 * 100 / s
    return A >= max(0.26 * fctm / fyk, 0.0013) * B * dd and snervamento(A, dd, A, h - dd, 1000)[1] >= Mel


def regge_u(fi, s):
    dd = h - c - fi / 20
    A = math.pi * (fi / 10) ** 2 / 4 * 100 / s
    return A >= max(0.26 * fctm / fyk, 0.0013) * B * dd and mrd(A, dd) >= Mel


fu, su = next((fi, s) for fi in range(10, 21, 2) for s in range(30, 9, -1) if regge_u(fi, s))
fe, se = next((fi, s) for fi in range(10, 21, 2) for s in range(30, 9, -1) if regge_el(fi, s))
de = h - c - fe / 20
Ae = math.pi * (fe / 10) ** 2 / 4 * 100 / se
Ae1 = math.pi * (fe / 10) ** 2 / 4 * 100 / (se + 1)
mye = snervamento(Ae, de, Ae, h - de)[1]
mye1 = snervamento(Ae1, de, Ae1, h - de)[1]
print("raft strip, 84 kN m/m: ultimate design %d/%d; kept elastic %d/%d, My %.1f (%d/%d: %.1f < 8.4e5)"
      % (fu, su, fe, se, mye, fe, se + 1, mye1))
atteso("fi el", fe, 12, 1e-12)
atteso("s el", se, 12, 1e-12)
atteso("My el", mye, 877558.5, 1.0)
atteso("My el one step less", mye1, 812676.8, 1.0)
assert (fu, su) == (12, 13) and mye1 < Mel <= mye


# --- 7. Under D.M. 14/01/2008 §7.2.5 a foundation kept elastic has at least
# 0.2 % of its gross section at each face (the rule taken for rafts). A
# 50 cm raft, cover 4, a light moment: the least steel of bending,
# max(0.26 fctm/fyk, 0.0013) b d at d = 45.5, asks 6.743 cm2/m: 10 mm at
# 11 cm (whole cm; 10 to 30 cm allowed); 0.2 % asks 10 cm2/m, which 10 mm
# bars give only below 10 cm: 12 mm at 11 cm (10.28 cm2/m).
h9, c9 = 50.0, 4.0
amin9 = max(0.26 * fctm / fyk, 0.0013) * B * (h9 - c9 - 0.5)
s10 = math.floor(math.pi * 1.0 ** 2 / 4 * 100 / amin9)
a02 = 0.002 * B * h9
s10b = math.pi * 1.0 ** 2 / 4 * 100 / a02
s12 = math.floor(math.pi * 1.2 ** 2 / 4 * 100 / a02)
print("50 cm raft: least steel %.3f cm2/m -> 10/%d; 0.2 %% %.1f cm2/m -> 10 mm at %.2f cm (< 10), 12/%d"
      % (amin9, s10, a02, s10b, s12))
atteso("amin9", amin9, 6.743, 5e-4)
atteso("s10", s10, 11, 1e-12)
atteso("s12", s12, 11, 1e-12)
assert s10b < 10
