#!/usr/bin/env python3
"""Anchorage lengths of two beam lines of the frame example, by hand, with
the cd of where their bars lie. Reference for test_ferri_posati.cpp
(FerriPosati.AncoraggiDalCdDoveStannoLeBarre).

Clauses (EN 1992-1-1:2004; NTC 2018 4.1.2.1.1.4 with the Circolare 2019
C4.1.2.1.1.4 take the same anchorage rule, but in poor bond divide fbd by
1.5 where the Eurocode takes eta1 = 0.7: the example is worked to NTC 2018):
  4.4.1.1(1)           the cover is the clear distance from the concrete
                       face to the nearest bar, the stirrup: a main bar's
                       axis lies c + phi_st + phi_max/2 inside the faces.
  8.4.2 (8.2)          fbd = 2.25 eta1 eta2 fctk,0.05/gamma_c, eta1 = 1.0
                       in good bond, 1/1.5 in poor (Fig. 8.2: a top bar of a
                       member 250 < h <= 600 mm deep more than 250 mm above
                       its bottom), eta2 = 1 (phi <= 32).
  8.4.3 (8.3)          lb,rqd = (phi/4) fyd/fbd, fyd = fyk/1.15.
  8.4.4 (8.4)          lbd = a1 a2 a3 a4 a5 lb,rqd >= lb,min, a1 = 1
                       (straight), a3 = a4 = a5 = 1.
  Table 8.2, Fig. 8.3  a2 = 1 - 0.15 (cd - phi)/phi within 0.7 and 1; for
                       straight bars cd = min(a/2, c1, c): a the clear
                       spacing of the layer, c1 and c the covers to the
                       bar's surface at the side and at the face.
  (8.6)                lb,min = max(0.3 lb,rqd, 10 phi, 100 mm).
The example: C25/30 (fctk,0.05 = 1.7955 MPa) and B450C, beams 300 x 500,
cover 30 mm to Ø8 stirrups, main bars of 14, so the axis at 45 mm. A layer
of n bars across the web: a = (b - 2 x 45)/(n - 1) - 14 when the n bars fit
at the least clear spacing max(phi, 20) (8.2(2)), c1 = c = 45 - 7 = 38.
Before, the model's cover was taken for the axis depth: a = (b - 2 x
30)/(n - 1) - 14 and c1 = 30 - 7 = 23 (the bar's surface 15 mm from the
stirrup's inside, the bars drawn across it).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/travate/test_ferri_posati.cpp",)

fyk, fctk, gc, gs = 450.0, 1.7955, 1.5, 1.15
phi, b = 14.0, 300.0
asse = 30.0 + 8.0 + phi / 2
atteso("asse delle barre [mm]", asse, 45.0, 1e-9)


def lb_rqd(buona):
    fbd = 2.25 * (1.0 if buona else 1 / 1.5) * fctk / gc
    return phi / 4 * (fyk / gs) / fbd


def cd(n, profondita):
    luce = b - 2 * profondita
    minimo = max(phi, 20.0)
    posti = int(luce // (phi + minimo)) + 1
    assert n <= posti
    a = luce / (n - 1) - phi
    c1 = profondita - phi / 2
    return min(a / 2, c1)


def lbd(n, buona, profondita=asse):
    lb = lb_rqd(buona)
    a2 = min(1.0, max(0.7, 1 - 0.15 * (cd(n, profondita) - phi) / phi))
    return max(a2 * lb, 0.3 * lb, 10 * phi, 100.0)


# The foundation's Telaio 1: 4 bars on each face.
atteso("cd 4 barre [mm]", cd(4, asse), 28.0, 1e-9)
atteso("lbd 4 superiori (aderenza scarsa) [mm]", lbd(4, False), 648.37, 0.01)
atteso("lbd 4 inferiori [mm]", lbd(4, True), 432.25, 0.01)
# Piano 1 Telaio 1: 7 bars on top (a/2 = 10.5 < phi: a2 = 1), 4 through at
# the bottom, as the foundation's (the span's sagging moments near the
# supports, their response-curve part read on the line between stations,
# no longer ask a stub at each end: with them 5 bars, cd 19.25, 479.92).
atteso("cd 7 barre [mm]", cd(7, asse), 10.5, 1e-9)
atteso("lbd 7 superiori (aderenza scarsa) [mm]", lbd(7, False), 762.78, 0.01)
print(f"before, 5 bars at the bottom: cd {cd(5, asse):.2f}, lbd {lbd(5, True):.2f} mm")
# With the cover taken for the axis: 656.4 and 459.5 for 4 bars, 459.5 for
# 5 (cd 23 both), the 7 top bars 726.5 as now.
for n, buona in ((4, False), (4, True), (5, True), (7, False)):
    print(f"{n} bars, {'good' if buona else 'poor'} bond: lbd {lbd(n, buona):.2f} mm, "
          f"with the cover as axis {lbd(n, buona, 30.0):.2f} mm")
