"""RC pile sheets worked by hand (tests/drawings/test_pali.cpp), from the
pile's data alone.

Units cm. Sheet conventions: text heights from the drawn length L,
dimensions max(6, trunc(L/200)), labels max(8, trunc(L/200)), sheet titles
max(9, trunc(9 L/1000)).

Bars: inside the spiral (cover c to the spiral of diameter fis), so the bar
centres lie on the circle R - c - fis - fi/2. Above the pile head the bars
run 40 fi into the plinth when 40 fi <= Ha - 10 (Ha the plinth height, or
70 fi for a bare pile), else Ha - 10 with a hook max(60 fi - 2 Ha, 15).

Split into commercial lengths Lb: two pieces overlap by 2 Lo, Lo = 40 fi,
never less than half the anchorage length lbd = fi fyd / (4 fbd) (NTC 2018
4.1.2.1.1.4; EN 1992-1-1 8.4.2, 8.4.3: fbd = 2.25 eta1 eta2 fctk / gamma_c,
fctk = 0.7 * 0.30 fck^(2/3), good bond, fi <= 32 mm, gamma_c = 1.5,
fyd = fyk / 1.15). The first piece with its hook is Lb long (or reaches the
pile's foot), each further one starts 2 Lo above the previous one's foot.
The pieces add up to the bar (height above the foot + hook) plus the laps.

Critical zone at the head: stirrups at the check's pitch sc over its length
Lc, trunc(Lc/sc) + 1 of them; the zones' dimensions are Lc and L - Lc.
Bill: n bars x the sum of the pieces.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ["tests/drawings/test_pali.cpp", "tests/drawings/test_computi.cpp"]


def anc(fi, fck, fyk):
    fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
    fbd = 2.25 * fctk / 1.5
    return fi * (fyk / 1.15) / (4 * fbd)


def palo(L, R, c, n, fi, fis, H, sc, Lc, s, Lb, fck, fyk):
    h1 = max(6, math.trunc(L / 200))
    h2 = max(8, math.trunc(L / 200))
    h3 = max(9, math.trunc(9 * L / 1000))
    Ha = H if H else math.trunc(70 * fi)
    if 40 * fi <= Ha - 10:
        E, K = 40 * fi, 0.0
    else:
        E, K = Ha - 10, max(60 * fi - 2 * Ha, 15)
    Lo = max(40 * fi, math.ceil(anc(fi, fck, fyk) / 2)) if fck > 0 else 40 * fi
    Lb = max(Lb, 400)
    Hv = L
    nc = math.trunc(min(Lc, L) / sc) + 1
    # A bar no longer than Lb (hook included) is one piece; a longer one
    # needs m pieces, the first Lb long, each further one adding Lb - 2 Lo:
    # m = ceil((bar - Lb) / (Lb - 2 Lo)) + 1, the last reaching the foot.
    barra = Hv + E + K
    m = 1 if barra <= Lb else math.ceil((barra - Lb) / (Lb - 2 * Lo)) + 1
    pezzi = []
    t = Hv + E
    b = max(0, t - Lb + K)
    pezzi.append(t - b + K)
    for j in range(1, m):
        t = b + 2 * Lo
        b = max(0, t - Lb)
        pezzi.append(t - b)
    assert b == 0
    return dict(h=(h1, h2, h3), E=E, K=K, Lo=Lo, nc=nc, pezzi=pezzi, barra=barra, lap=(m - 1) * 2 * Lo,
                rho=R - c - fis - fi / 2, zone=(min(Lc, L), L - min(Lc, L)), bill=n * sum(pezzi))


# Case 1: pile 60 (R 30), 15 m, cover 5, 8 bars of 18, spiral of 8 at 10 over
# 3 m at the head, 20 below; plinth 80 high; commercial 1200; C25/30, B450C.
p = palo(1500, 30, 5, 8, 1.8, 0.8, 80, 10, 300, 20, 1200, 25.0, 450.0)
atteso("h1", p["h"][0], 7)
atteso("h2", p["h"][1], 8)
atteso("h3", p["h"][2], 13)
atteso("rho", p["rho"], 23.3, 1e-5)
# 40 x 1.8 = 72 > 80 - 10: bent at 70 with a hook max(108 - 160, 15) = 15.
atteso("E", p["E"], 70)
atteso("K", p["K"], 15)
# lbd = 65.4 cm < 2 x 72: the lap stays 2 x 40 fi.
atteso("lbd", anc(1.8, 25.0, 450.0), 65.4, 0.05)
atteso("Lo", p["Lo"], 72, 1e-5)
atteso("nc", p["nc"], 31)
atteso("zona critica", p["zone"][0], 300)
atteso("zona ordinaria", p["zone"][1], 1200)
atteso("pezzi", len(p["pezzi"]), 2)
atteso("pezzo 1", p["pezzi"][0], 1200, 1e-4)
atteso("pezzo 2", p["pezzi"][1], 529, 1e-4)
atteso("barra + sovrapposizioni", p["barra"] + p["lap"], 1729, 1e-4)
atteso("somma pezzi", sum(p["pezzi"]), 1729, 1e-4)
atteso("distinta 18", p["bill"], 13832, 1e-3)

# Case 2: a bare pile (plinth height 0) 50 (R 25), 6 m, cover 4, 6 bars of
# 16, spiral of 8 at 10 over the whole length: 40 x 1.6 = 64 <= 112 - 10,
# straight; one piece 600 + 64 long; no ordinary zone.
q = palo(600, 25, 4, 6, 1.6, 0.8, 0, 10, 600, 20, 1200, 0.0, 0.0)
atteso("h1 nudo", q["h"][0], 6)
atteso("h3 nudo", q["h"][2], 9)
atteso("E nudo", q["E"], 64, 1e-5)
atteso("nc nudo", q["nc"], 61)
atteso("pezzi nudo", len(q["pezzi"]), 1)
atteso("pezzo unico", q["pezzi"][0], 664, 1e-4)
atteso("rho nudo", q["rho"], 19.4, 1e-5)
atteso("distinta 16", q["bill"], 3984, 1e-3)

# Case 4: the commercial length against the bar. Pile 60, cover 5, 8 bars
# of 16 under a plinth 80 high (40 x 1.6 = 64 <= 70: straight, no hook),
# commercial 1140, C25/30, B450C: lbd = 58.1, Lo = 64, the lap 128 >= lbd.
#  - 10 m: the bar 1000 + 64 = 1064 <= 1140 is one piece (it was cut into
#    1064 and a stub of 128);
#  - 10.76 m: the bar is 1140, exactly the commercial length: one piece;
#  - 20 m: 2064 = 1140 + 1052 - one lap of 128: two pieces (there were three).
atteso("lbd 16", anc(1.6, 25.0, 450.0), 58.1, 0.05)
for L in (1000, 1076, 2000):
    c = palo(L, 30, 5, 8, 1.6, 0.8, 80, 10, 300, 20, 1140, 25.0, 450.0)
    atteso("Lo", c["Lo"], [64, 64, 64])
    atteso("pezzi", len(c["pezzi"]), [1, 1, 2])
    atteso("primo pezzo", c["pezzi"][0], [1064, 1140, 1140], 1e-4)
    atteso("somma pezzi", sum(c["pezzi"]), [1064, 1140, 2192], 1e-4)
    atteso("barra + sovrapposizioni", c["barra"] + c["lap"], [1064, 1140, 2192], 1e-4)
    atteso("distinta", c["bill"], [8512, 9120, 17536], 1e-3)
c = palo(2000, 30, 5, 8, 1.6, 0.8, 80, 10, 300, 20, 1140, 25.0, 450.0)
atteso("secondo pezzo 20 m", c["pezzi"][1], 1052, 1e-4)


# Case 3: a pile whose lower stretch has bars of its own (the sheet split at
# the joint). Pile 60 (R 30), 24 m, cover 5, plinth 80; upper 8 bars of 16,
# lower 10 m with 6 of 16; hoops of 8 at 10 over 3 m at the head (NTC 2018),
# spiral at 20 below, 20 in the lower stretch; commercial 600; C25/30, B450C.
def dettaglio(L, Linf, n, ninf, fi, H, sc, Lc, s, sinf, Lb, fck, fyk):
    Lsup = L - Linf
    Yb, Yj = 0, Linf
    Yt = Yj + Lsup
    Ha = H if H else math.trunc(70 * fi)
    V, K = (40 * fi, 0.0) if 40 * fi <= Ha - 10 else (Ha - 10, max(60 * fi - 2 * Ha, 15))
    Lo = max(40 * fi, math.ceil(anc(fi, fck, fyk) / 2))
    Lb = max(Lb, 400)
    nc = math.trunc(Lc / sc)
    yz = Yt - nc * sc                   # hoops at the head
    no = math.trunc((yz - Yj) / s) if yz > Yj else 0
    y_ultima = yz - no * s              # the last upper stirrup
    dtop = math.trunc(Yt - y_ultima)
    Lr = math.trunc(L - dtop)
    hj = math.trunc(Lsup - dtop)
    Tl = Yb + Lr

    def pezzi(alto, basso, gancio):
        out, t, b = [], alto, max(basso, alto - Lb + gancio)
        while True:
            out.append(t - b + (gancio if not out else 0))
            if b <= basso:
                return out
            t = b + 2 * Lo
            b = max(basso, t - Lb)

    sup = pezzi(Yt + V, Yj, K)
    inf = pezzi(Tl + 2 * Lo, Yb, 0)
    m = math.trunc(Lr / sinf)
    return dict(h=(max(6, math.trunc(Lsup / 200)), max(8, math.trunc(Lsup / 200)), max(9, math.trunc(9 * Lsup / 1000))),
                Lo=Lo, V=V, K=K, nc=nc, no=no, y_ultima=y_ultima, Lr=Lr, hj=hj, m=m, sup=sup, inf=inf,
                zone=(nc * sc, no * s, abs(Linf + hj)), bill=n * sum(sup) + ninf * sum(inf))


d = dettaglio(2400, 1000, 8, 6, 1.6, 80, 10, 300, 20, 20, 600, 25.0, 450.0)
atteso("dettaglio h1", d["h"][0], 7)
atteso("dettaglio h2", d["h"][1], 8)
atteso("dettaglio h3", d["h"][2], 12)
# lbd = 58.1 < 2 x 64: the lap stays 2 x 40 fi; 64 <= 80 - 10: straight bars.
atteso("dettaglio Lo", d["Lo"], 64)
atteso("dettaglio V", d["V"], 64)
atteso("dettaglio nc", d["nc"], 30)
# Ordinary spiral from 2100 down to the joint at 1000: 55 turns, the last at 1000.
atteso("dettaglio no", d["no"], 55)
atteso("dettaglio ultima staffa", d["y_ultima"], 1000)
atteso("dettaglio spire inferiori", d["m"], 50)
atteso("dettaglio zona critica", d["zone"][0], 300)
atteso("dettaglio zona ordinaria", d["zone"][1], 1100)
atteso("dettaglio tratto inferiore", d["zone"][2], 1000)
# Upper bar from 2464 to the joint: 600, 600, 520 (two laps of 128);
# lower bar from 1000 + 128 (its lap into the upper stretch) to the toe:
# 600, 600, 184.
atteso("dettaglio pezzi superiori", len(d["sup"]), 3)
atteso("dettaglio pezzo superiore 1", d["sup"][0], 600)
atteso("dettaglio pezzo superiore 3", d["sup"][2], 520)
atteso("dettaglio somma superiore", sum(d["sup"]), 1720)
atteso("dettaglio pezzi inferiori", len(d["inf"]), 3)
atteso("dettaglio pezzo inferiore 3", d["inf"][2], 184)
atteso("dettaglio somma inferiore", sum(d["inf"]), 1384)
atteso("dettaglio distinta 16", d["bill"], 22064)


# Case 6: the stirrups of a pile as its sheet draws them, on the stirrup's
# centre line r = R - c - fis/2 (the sheet's two circles R - c and
# R - c - fis). Under NTC 2018 (code 6) the head zone holds closed hoops,
# each the circle and two 135 degree hooks of 10 diameters (NTC 2018
# 7.4.6.2.2: 2 pi r + 20 fis, whole cm); under another code a spiral. Below,
# a spiral at the ordinary pitch, and in a lower stretch with bars of its own
# at that stretch's pitch; a spiral of pitch p over a height h is a helix of
# h / p turns of sqrt((2 pi r)^2 + p^2) each.
#  - one stretch: nc = trunc(Lc / sc) + 1 head turns (Lc <= L), nc + 1 hoops
#    (one more at the zone's foot), the ordinary spiral from nc sc below the
#    head to the toe; nothing past the toe (a whole critical pile: nc hoops,
#    its spiral cut at the toe - the sheet drew the last hoop or turn 10 cm
#    below the toe of case 2);
#  - with a lower stretch: nc = trunc(Lc / sc), nc + 1 hoops from the head
#    down, no = trunc((L - Linf - nc sc) / s) ordinary turns, the lower
#    spiral from the last upper stirrup to the toe.
# A line drawn across the pile where a spiral starts is a flat closing turn,
# one whole circle 2 pi r with no pitch: at the head under another code than
# NTC 2018 (under NTC 2018 that line is the first hoop), at the foot of the
# NTC 2018 head zone where the ordinary spiral starts (that line was billed
# as one more hoop, and under it the spiral had no turn of its own; with a
# lower stretch and no ordinary turns it is the lower spiral's, which was
# billed besides a hoop on the same line), and at the joint, where the lower
# stretch's spiral, a piece of its own, starts from it and laps the upper one.
# Coils: the cage is made in the lengths its bars are cut to (the pieces of
# case 1), so a spiral is bent one coil per cage and each next coil starts at
# the top of the bars of the cage below; two coils overlap along the wire by
# the bars' lap rule on the spiral's diameter, 2 max(40 fis, lbd / 2)
# (EN 1992-1-1 8.7.3; NTC 2018 4.1.2.1.1.4): Ø8 in C25/30, B450C lbd = 29.1,
# 2 x 32 = 64 cm. Each joint strictly inside a spiral adds that overlap.
def cime_pezzi(alto, basso, K, Lo, Lb):
    """The tops of the pieces of one bar cut into commercial lengths."""
    cime, t, b = [], alto, max(basso, alto - Lb + K)
    while True:
        cime.append(t)
        if b <= basso:
            return cime
        t = b + 2 * Lo
        b = max(basso, t - Lb)


def giunti(cime, alto, basso):
    return [t for t in cime[1:] if basso < t < alto]


def sovrapposizione(fis, fck, fyk):
    return 2 * (max(40 * fis, math.ceil(anc(fis, fck, fyk) / 2)) if fck > 0 else 40 * fis)


def staffe_palo(L, R, c, fis, sc, Lc, s, norma, Linf=0, sinf=0, giri=True, fi=1.8, H=80, Lb=1200, fck=25.0,
                fyk=450.0, coils=True):
    r = R - c - fis / 2
    anello = round(2 * math.pi * r + 20 * fis)
    giro = 2 * math.pi * r if giri else 0.0
    Ha = H if H else math.trunc(70 * fi)
    E, K = (40 * fi, 0.0) if 40 * fi <= Ha - 10 else (Ha - 10, max(60 * fi - 2 * Ha, 15))
    Lo = max(40 * fi, math.ceil(anc(fi, fck, fyk) / 2)) if fck > 0 else 40 * fi
    Lb = max(Lb, 400)
    l0 = sovrapposizione(fis, fck, fyk) if coils else 0.0

    def elica(p, h):
        return h / p * math.hypot(2 * math.pi * r, p) if h > 0 else 0.0

    if not Linf:
        assert Lc <= L
        nc = math.trunc(Lc / sc) + 1
        ye = L - nc * sc
        # never past the toe: the line at the zone's foot only above it, the
        # spiral cut there
        piede = nc * sc <= L
        ordinaria = Lc < L and ye > 0
        if norma == 6:
            testa = nc * anello + ((giro if ordinaria else anello) if piede else 0)
            alto = ye if ordinaria else 0
        else:
            testa = giro + elica(sc, min(nc * sc, L))
            alto = L
        g = giunti(cime_pezzi(L + E, 0, K, Lo, Lb), alto, 0)
        return testa + (elica(s, L - nc * sc) if Lc < L else 0.0) + len(g) * l0
    nc = math.trunc(Lc / sc)
    yz = L - nc * sc
    assert yz > Linf
    no = math.trunc((yz - Linf) / s)
    assert no > 0
    testa = nc * anello + giro if norma == 6 else giro + elica(sc, nc * sc)
    y_ultima = yz - no * s
    Lr = math.trunc(L - math.trunc(L - y_ultima))
    g = giunti(cime_pezzi(L + E, Linf, K, Lo, Lb), yz if norma == 6 else L, y_ultima)
    g += giunti(cime_pezzi(Lr + 2 * Lo, 0, 0, Lo, Lb), y_ultima, 0)
    return testa + elica(s, no * s) + giro + elica(sinf, y_ultima) + len(g) * l0


# The 15 m pile of case 1: r = 24.6, a hoop round(154.57 + 16) = 171 cm;
# 31 head turns: 31 hoops and the ordinary spiral's flat turn at the zone's
# foot (32 hoops before, 14 745.37), the ordinary spiral over 1500 - 310 =
# 1190 cm; the bar cut at 385 and 529 (case 1): the spiral's second coil
# starts at 529, one overlap of 64 (14 728.93 without it).
assert round(2 * math.pi * 24.6 + 16) == 171
atteso("staffe 15 m NTC", staffe_palo(1500, 30, 5, 0.8, 10, 300, 20, 6), 14792.93, 0.01)
assert abs(staffe_palo(1500, 30, 5, 0.8, 10, 300, 20, 6, coils=False) - 14728.93) < 0.01
atteso("sovrapposizione spirale 8", sovrapposizione(0.8, 25.0, 450.0), 64)
assert abs(anc(0.8, 25.0, 450.0) - 29.06) < 0.005
# The spiral: a flat turn at the head, 2 pi 24.6 = 154.57 cm, then 31 turns
# at 10 and the ordinary spiral (14 074.94 cm without the flat turn), two
# coils (14 229.51 with the flat turn, one coil).
atteso("giro chiuso r 24.6", 2 * math.pi * 24.6, 154.566, 5e-4)
atteso("staffe 15 m spirale", staffe_palo(1500, 30, 5, 0.8, 10, 300, 20, 5), 14293.51, 0.01)
assert abs(staffe_palo(1500, 30, 5, 0.8, 10, 300, 20, 5, coils=False) - 14229.51) < 0.01
assert abs(staffe_palo(1500, 30, 5, 0.8, 10, 300, 20, 5, giri=False, coils=False) - 14074.94) < 0.01
# The bare pile of case 2 (6 m, critical all along, r = 25 - 4 - 0.4 = 20.6,
# hoop round(129.43 + 16) = 145): 61 hoops from the head to the toe (62
# drawn before, the last 10 cm below the toe), or the flat turn at the head
# (2 pi 20.6 = 129.43) and 60 turns of the spiral (7 789.16 without it);
# its bar of 664 is one piece: one coil.
assert round(2 * math.pi * 20.6 + 16) == 145
atteso("staffe nudo NTC", staffe_palo(600, 25, 4, 0.8, 10, 600, 20, 6, fi=1.6, H=0, fck=0), 8845.0, 1e-9)
atteso("staffe nudo spirale", staffe_palo(600, 25, 4, 0.8, 10, 600, 20, 5, fi=1.6, H=0, fck=0), 7918.59, 0.01)
# The 24 m pile of case 3 with its lower spiral at 30 instead of 20:
# 30 hoops and the ordinary spiral's flat turn at 2100 (31 hoops before),
# 55 ordinary turns, the lower spiral's flat turn at the joint and 1000 / 30
# lower turns; the upper bars cut at 1992 and 1520, the lower ones at 656
# and 184 (case 3): four coil joints, 4 x 64 (19 275.95 before, 19 259.51
# without the overlaps); the spiral under another code adds its flat turn
# at the head too (18 776.20 before, with the same four joints).
atteso("staffe 24 m NTC", staffe_palo(2400, 30, 5, 0.8, 10, 300, 20, 6, Linf=1000, sinf=30, fi=1.6, Lb=600), 19515.51,
       0.01)
atteso("staffe 24 m spirale", staffe_palo(2400, 30, 5, 0.8, 10, 300, 20, 5, Linf=1000, sinf=30, fi=1.6, Lb=600),
       19032.20, 0.01)
assert abs(staffe_palo(2400, 30, 5, 0.8, 10, 300, 20, 6, Linf=1000, sinf=30, fi=1.6, Lb=600, coils=False)
           - 19259.51) < 0.01
assert cime_pezzi(2464, 1000, 0, 64, 600) == [2464, 1992, 1520] and cime_pezzi(1128, 0, 0, 64, 600) == [1128, 656, 184]


# Case 5: the pile bill (test_computi.cpp) bills the bars as the sheets lay
# them. Commercial length 600, Ø16 (laps 2 x 64), plinth 80, one pile each.
# A 20 m pile with 8 bars: 2064 cut into four pieces of 600 and one of 176,
# 8 x 2576 = 20608; a 24 m pile with 8 bars above and 6 of its own over the
# lower 10 m: case 3, 22064.
u = palo(2000, 30, 5, 8, 1.6, 0.8, 80, 10, 300, 20, 600, 25.0, 450.0)
assert u["pezzi"] == [600, 600, 600, 600, 176] and u["bill"] == 20608
ml16 = (u["bill"] + d["bill"]) / 100
atteso("bolla Ø16 [m]", ml16, 426.7, 0.05)
# A bar of d mm and l m weighs (d/2000)^2 pi l 7850 kg.
atteso("bolla Ø16 [kg]", (16 / 2000) ** 2 * math.pi * ml16 * 7850, 673.5, 0.05)
# The bill before: the piles' length and 40 diameters, no lap, no lower
# stretch: 8 x 2064 + 8 x 2464 = 36224 cm.
assert 8 * (2000 + 64) + 8 * (2400 + 64) == 36224
# The stirrups before: pi D + 10 long on the pile's outline, round(Lzc / sc)
# + round((L - Lzc) / s) of them, the ordinary pitch down to the toe whatever
# the lower stretch's own: 115 + 135 = 250, 496.2 m.
staffe = (round(300 / 10) + round(1700 / 20)) + (round(300 / 10) + round(2100 / 20))
assert staffe == 250
assert abs(staffe * (math.pi * 60 + 10) / 100 - 496.24) < 0.01
# Now as the sheets draw them (case 6), the lower stretch of the 24 m pile
# at its own pitch of 30 with its flat turn at the joint, the NTC 2018 head
# zones' foot lines as the spirals' flat turns, and the coils' overlaps: the
# 20 m pile's bar cut at 1592, 1120, 648 and 176, all under the head zone's
# foot at 1690 (four joints); 20 m 18 881.31 + 24 m 19 515.51 = 383.97 m
# (379.18 m before: 18 641.74 + 19 275.95).
st20 = staffe_palo(2000, 30, 5, 0.8, 10, 300, 20, 6, fi=1.6, Lb=600)
st24 = staffe_palo(2400, 30, 5, 0.8, 10, 300, 20, 6, Linf=1000, sinf=30, fi=1.6, Lb=600)
assert cime_pezzi(2064, 0, 0, 64, 600) == [2064, 1592, 1120, 648, 176]
assert abs(st20 - 18881.31) < 0.01 and abs(st24 - 19515.51) < 0.01
assert abs(staffe_palo(2000, 30, 5, 0.8, 10, 300, 20, 6, fi=1.6, Lb=600, coils=False) + 171 - 154.566 - 18641.74) < 0.01
atteso("bolla Ø8 [m]", (st20 + st24) / 100, 384.0, 0.05)
# A bar of d mm and l m weighs (d/2000)^2 pi l 7850 kg (0.00617 d^2 kg/m).
atteso("bolla Ø8 [kg]", (8 / 2000) ** 2 * math.pi * (st20 + st24) / 100 * 7850, 151.5, 0.05)
