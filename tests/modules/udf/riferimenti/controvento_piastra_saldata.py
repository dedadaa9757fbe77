#!/usr/bin/env python3
"""A timber brace on the beam's slotted plate welded to a steel column's
face (kinds 25 and 26), the plate's fillets by hand: EN 1993-1-8 4.5.3.3,
the simplified method, a fillet each side of the 8 mm S275 plate along its
depth, throat a = 5 mm (fu 430, beta_w 0.85, gamma_M2 1.25).

The beam's side as riferimenti/saldatura_inserto_acciaio.py lays it
(GL24h 120 x 240, 20 kN of end shear across the grain, 4 dowels a row in
2 rows at a2 = 156 from a4,t = 48 below the top edge, plate depth
hp = 156 + 2 x 20 = 196, lever to the group's centroid e = 148). The
brace's group as riferimenti/controvento_su_piastra.py lays it: 1 500 daN
of pull along its axis, rising at 45 degrees in the beam's plane.

Our model of the fillets with the brace on the same plate:
- the brace's end force acts at the node, where its axis meets the beam's
  and the column's; in the plate's plane it splits square to the face
  (along the beam) and along the face (upright), each share's size taken
  (added whatever the envelopes' senses: the safe side);
- the node lies on the beam's axis, h / 2 below its top edge, and half the
  column's depth along the beam (120 / 2 = 60) from the face; the
  fillets' middle at the middle of the rows, a4,t + a2 / 2 below the top
  edge: each share turns about it with its lever from the node, the share
  square to the face with the height between them, the one along it with
  the face's distance;
- they add to the beam's: N + Nb square to the fillets, V + Vb along
  them, M + Mb; per unit length at the fillets' end (elastic, two lines of
  L = hp - 2 a): (N + Nb) / (2 L) + (M + Mb) / (2 L^2 / 6) across,
  (V + Vb) / (2 L) along, Fw,Ed their resultant against
  Fw,Rd = fu a / (sqrt(3) beta_w gamma_M2).

The plate's own section at the face takes the same sums (as
riferimenti/piastra_tra_i_gruppi.py reads it, EN 1993-1-1 6.2.5, 6.2.6,
6.2.8, 6.2.9.1, gamma_M0 1.05): the net section through a line of the two
rows' 13 mm holes, Vpl,Rd = Av fy / (sqrt3 gamma_M0), fy reduced by rho
past 0.5 Vpl,Rd, MN,Rd = Wpl,net fy (1 - rho) / gamma_M0 (1 - (N / Npl)^2).
The fillets are drawn over the length they are checked on, L = hp - 2 a
about the middle of the rows, not along the taller edge the brace's
group gives the plate.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_legno_tipi.cpp", "tests/modules/udf/ui/test_udf_ui.cpp")

a, fu, bw, gM2 = 5.0, 430.0, 0.85, 1.25
h, a4t, a2 = 240.0, 48.0, 156.0
hp = a2 + 2 * math.ceil(1.5 * 13)
L = hp - 2 * a
V, N, M = 20000.0, 0.0, 20000.0 * 148
faccia = 120.0 / 2
atteso("distanza della faccia dal nodo", faccia, 60, 1e-9)
quota = h / 2 - (a4t + a2 / 2)
atteso("centro dei cordoni sotto il nodo", quota, -6, 1e-9)
fwrd = fu / (math.sqrt(3) * bw * gM2) * a
atteso("fw,Rd", fwrd, 1168.29, 0.01)


def cordoni(Nb, Vb):
    Mb = Nb * abs(quota) + Vb * faccia
    fn = (N + Nb) / (2 * L) + (M + Mb) / (2 * L * L / 6)
    fv = (V + Vb) / (2 * L)
    return Mb, math.hypot(fn, fv)


# The beam alone (saldatura_inserto_acciaio.py's figure).
atteso("fw,Ed della trave sola", cordoni(0, 0)[1], 262.25, 0.01)
# The brace's 15 kN along its axis at 45 degrees.
Fb, th = 15000.0, math.radians(45)
Nb, Vb = Fb * math.cos(th), Fb * math.sin(th)
atteso("controvento ortogonale alla faccia", Nb, 10606.60, 0.01)
atteso("controvento lungo la faccia", Vb, 10606.60, 0.01)
Mb, fw = cordoni(Nb, Vb)
atteso("momento dei controventi", Mb, 700035.71, 0.01)
atteso("fw,Ed con il controvento", fw, 355.54, 0.01)
atteso("rapporto con il controvento", fw / fwrd, 0.30433, 1e-5)
atteso("rapporto con il controvento (finestra)", fw / fwrd, 0.304, 5e-4)
# The node in the plate's plane: the beam's end 10 mm clear of the face,
# the brace's cut 10 mm past the farthest point along its axis of what its
# band (120 either side of the axis) meets: the beam's top z = 120 at
# x = 120 + 120 sqrt(2), the column's face x = 60 at z = 60 + 120 sqrt(2)
# (as riferimenti/controvento_su_piastra.py); the cut at 45 degrees. The
# same outline (a column 120 deep along the beams) for the plate through a
# timber column into both beams: the other beam's end at -70.
atteso("estremità della trave", faccia + 10, 70, 1e-9)
r2 = math.sqrt(2)
taglio = max((120 + 120 * r2 + 120) / r2, (faccia + faccia + 120 * r2) / r2) + 10
atteso("taglio del controvento", taglio, 299.71, 0.01)
atteso("origine del gruppo del controvento", taglio * math.cos(th), 211.92, 0.01)


def piastra(Nb, Vb):
    t, d0, fy, G0, m = 8.0, 13.0, 275.0, 1.05, 2
    W = t * hp * hp / 4
    for j in range(m):
        y = abs(j * a2 - (m - 1) * a2 / 2)
        W -= t * (d0 * y if y >= d0 / 2 else y * y + d0 * d0 / 4)
    An = t * (hp - m * d0)
    Vpl = An * fy / (math.sqrt(3) * G0)
    Mb = Nb * abs(quota) + Vb * faccia
    VEd, NEd, MEd = V + Vb, N + Nb, M + Mb
    rho = (2 * VEd / Vpl - 1) ** 2 if VEd > 0.5 * Vpl else 0
    fyr = (1 - rho) * fy
    n = NEd / (An * fyr / G0)
    return VEd, NEd, MEd, Vpl, W * fyr / G0 * (1 - n * n)


atteso("lunghezza dei cordoni disegnata", L, 186, 1e-9)
# On paper: the beam's sheet at 1:5, the node's at 1:10.
atteso("cordoni sul foglio della trave", L / 5, 37.2, 1e-4)
atteso("gola sul foglio della trave", a / 5, 1.0, 1e-4)
atteso("cordoni sul foglio del nodo", L / 10, 18.6, 1e-4)
atteso("gola sul foglio del nodo", a / 10, 0.5, 1e-4)
VEd, NEd, MEd, Vpl, MRd = piastra(Nb, Vb)
atteso("VEd della piastra con il controvento", VEd, 30606.60, 0.01)
atteso("NEd della piastra con il controvento", NEd, 10606.60, 0.01)
atteso("MEd della piastra con il controvento", MEd, 3660035.71, 0.01)
atteso("Vpl,Rd della piastra", Vpl, 205646.67, 0.01)
atteso("MRd della piastra con il controvento", MRd, 15859448.39, 0.01)
atteso("flessione della piastra con il controvento", MEd / MRd, 0.23078, 1e-5)
# The beam alone: the figures the plate was checked with before.
atteso("flessione della piastra della trave sola", piastra(0, 0)[2] / piastra(0, 0)[4], 0.18647, 1e-5)
# Braces of 130 kN each way: the plate, sound under the beam alone, fails.
VEd, NEd, MEd, Vpl, MRd = piastra(130000.0, 130000.0)
atteso("VEd della piastra con 130 kN", VEd, 150000, 1e-6)
atteso("MEd della piastra con 130 kN", MEd, 11540000, 1e-6)
atteso("MRd della piastra con 130 kN", MRd, 9853767.38, 0.01)
atteso("flessione della piastra con 130 kN", MEd / MRd, 1.17113, 1e-5)
assert MEd > MRd
# Braces of 110 kN each way: past Fw,Rd.
Mf, ff = cordoni(110000.0, 110000.0)
atteso("fw,Ed con 110 kN", ff, 1232.51, 0.01)
assert ff > fwrd
