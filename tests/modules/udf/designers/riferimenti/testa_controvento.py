#!/usr/bin/env python3
"""A beam on the head of a steel column with a brace coming down to the head,
by hand (EN 1993-1-8; NTC 2018 gamma_M0 1.05, gamma_M2 1.25). Lengths in mm,
forces in N. The head as in testa_colonna.py, the gusset beside the column as
in fazzoletto_accanto_colonna.py (both imported here), upside down: it hangs
under the head's plate against the face of the column's flange, the working
point on the column's axis at the plate's lower face, the brace's angle a
below the plate.

The head takes the column's own forces at its top and the brace's shares,
each at its worst (the sum of the sizes bounds the sum), with Nt, Nc the
brace's tension and compression, V its end shear:
  R   = R_col   + Nc sin a + V cos a   (the push up presses the beam down)
  Rsu = Rsu_col + Nt sin a + V cos a   (the pull lifts it)
  H   = H_col   + max(Nt, Nc) cos a + V sin a
  Hacross = Hacross_col + V.
The gusset's fillets on the plate within 0.7 of the head's plate. Where the
gusset with its fillet (leg sqrt2 a_w) reaches the bolts' row beside the
flange (Lw + sqrt2 a_w > s - e_nut / 2), it must clear the nuts across:
w / 2 - tg / 2 - sqrt2 a_w >= e_nut / 2 (e_nut the nut's width across
corners, ISO 4032). The plate is lengthened to h_col + 2 Lw where the gusset
reaches beyond its end: every check of the head holds with the longer end
distances (alpha_d, leff, the web's kF only grow). The brace's end piece at
the node: its end distance e1 short of its first bolt from the working
point, its axis parallel to its member's through the node, f = h_beam + tp
above the working point: s - e1 + f sin a along the member.
"""
import io
import math
import os as _os
import sys as _sys
from contextlib import redirect_stdout

_sys.path.insert(0, _os.path.dirname(_os.path.abspath(__file__)))
_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../support"))
from riferimento import atteso  # noqa: E402

with redirect_stdout(io.StringIO()):
    import collegamento_controventi as cc  # noqa: E402
    import fazzoletto_accanto_colonna as fa  # noqa: E402
    import testa_colonna as tc  # noqa: E402

TEST_CPP = ("tests/modules/udf/designers/test_udf_designers.cpp", "tests/modules/udf/test_udf_elabora.cpp")

# The head of testa_colonna.py: a HEB 240 column, an IPE 300 beam ending on it.
tc.BEAM = dict(h=300.0, b=150.0, tw=7.1, tf=10.7, r=15.0)


def progetta(Rc, Rsuc, Hc, Hfc, brace, V, tmin):
    a = math.radians(brace["alzo"])
    sa, ca = math.sin(a), math.cos(a)
    Nt, Nc = max(brace["Nmax"], 0.0), max(-brace["Nmin"], 0.0)
    R = Rc + Nc * sa + V * ca
    Rsu = Rsuc + Nt * sa + V * ca
    H = Hc + max(Nt, Nc) * ca + V * sa
    Hf = Hfc + V
    testa = tc.design(R, Rsu, H, Hf, False)
    if testa is None:
        return None
    tp, d, r, i = testa
    tg, sc = fa.progetta([brace], dict(cc.GUSSET, tmin=tmin, tp=tp), tc.COL["h"] / 2, tc.COL["tf"])
    if tg is None:
        return None
    c, geo = sc[0]
    e_nut = tc.BOLTS[d][3]
    gamba = math.sqrt(2) * geo["a"]
    luce = i["w"] / 2 - tg / 2 - gamba
    raggiunge = geo["Lw"] + gamba > i["s"] - e_nut / 2
    Lp = max(i["Lp"], tc.COL["h"] + 2 * geo["Lw"])
    f = tc.BEAM["h"] + tp
    return dict(R=R, Rsu=Rsu, H=H, Hf=Hf, tp=tp, d=d, r=r, i=i, tg=tg, c=c, geo=geo, luce=luce,
                mezzo_dado=e_nut / 2, raggiunge=raggiunge, Lp=Lp,
                estremo=geo["s"] - geo["e1"], concio=geo["s"] - geo["e1"] + f * sa)


# Case A: the column's own forces R 100 kN, H 10 kN; an L 80x8 at 45 degrees
# below the plate, 50 kN pull, 100 kN push; the gusset given 8 mm.
A = progetta(100e3, 0.0, 10e3, 0.0, cc.angolare(80, 8, 45, 50e3, -100e3), 0.0, 8)
atteso("A: reaction R (N)", A["R"], 170710.6781, 1e-3)
atteso("A: uplift Rsu (N)", A["Rsu"], 35355.3391, 1e-3)
atteso("A: force along the beam H (N)", A["H"], 80710.6781, 1e-3)
atteso("A: head plate t (mm)", A["tp"], 10)
atteso("A: head bolts d", A["d"], 16)
atteso("A: head plate length as designed (mm)", A["i"]["Lp"], 340)
atteso("A: head web", A["r"]["web"], 0.357753, 5e-6)
atteso("A: head flange T-stub", A["r"]["tsT"], 0.161282, 5e-6)
atteso("A: head shear and tension", A["r"]["inter"], 0.404502, 5e-6)
atteso("A: head bearing", A["r"]["bear"], 0.263952, 5e-6)
atteso("A: head web welds", A["r"]["ww"], 0.351040, 5e-6)
atteso("A: gusset t (mm)", A["tg"], 8)
atteso("A: brace bolts", A["geo"]["n"], 3)
atteso("A: brace bolt d", A["geo"]["d"], 16)
atteso("A: brace's first bolt from the working point (mm)", A["geo"]["s"], 277.9899, 1e-4)
atteso("A: gusset on the plate Lw (mm)", A["geo"]["Lw"], 230)
atteso("A: gusset on the column Lv (mm)", A["geo"]["Lv"], 350)
atteso("A: plate throat (mm)", A["geo"]["a"], 3)
atteso("A: column throat (mm)", A["geo"]["ac"], 3)
atteso("A: buckling Nb,Rd (N)", A["c"]["instabilita"][1], 131682.18, 0.01)
atteso("A: column weld", A["c"]["saldatura_colonna"][0], 0.290313, 5e-6)
atteso("A: plate weld", A["c"]["saldatura_piastra"][0], 0.225168, 5e-6)
atteso("A: gusset reaches the bolts' row", 1 if A["raggiunge"] else 0, 1)
atteso("A: clear distance (mm)", A["luce"], 36.757359, 1e-5)
atteso("A: half nut (mm)", A["mezzo_dado"], 13.085, 1e-9)
atteso("A: plate length as built (mm)", A["Lp"], 700)
atteso("A: bolts' end distance as built (mm)", A["geo"]["Lw"] - A["i"]["s"], 210)
atteso("A: brace's end from the working point (mm)", A["estremo"], 237.9899, 1e-4)
atteso("A: brace's end piece from the node (cm)", A["concio"] / 10, 45.71930, 1e-5)

# Case B: the same forces on a narrow beam, 220 x 110 x 5.9 x 9.2, r 9, and a
# gusset given 20 mm: the gusset's 20 mm with its 3 mm fillets leaves
# 10.757 mm to the head's bolts across, under the M16 nut's 13.085: refused.
tc.BEAM = dict(h=220.0, b=110.0, tw=5.9, tf=9.2, r=9.0)
B = progetta(100e3, 0.0, 10e3, 0.0, cc.angolare(80, 8, 45, 50e3, -100e3), 0.0, 20)
atteso("B: head bolts d", B["d"], 16)
atteso("B: gauge w (mm)", B["i"]["w"], 50)
atteso("B: gusset t (mm)", B["tg"], 20)
atteso("B: clear distance (mm)", B["luce"], 10.757359, 1e-5)
