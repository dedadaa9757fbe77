#!/usr/bin/env python3
"""Hand references of test_rotazione_pareti_pacchetto.cpp: the chord rotation
of walls checked on their own sections (an L wall, the cores of a pier cast
in formwork blocks) through the walls' walk.

phi_y: the strain plane in equilibrium with N at which the lowest bar first
reaches fy/Es or the compressed edge eps_c2 = 0.002; phi_u: the collapse
plane with the edge at eps_cu = 0.0035 or the lowest bar at eps_su = 0.075
(NTC 2018); both by the independent numpy fibre integration of
curvatura_snervamento.py (EN 1998-3 A.3.2.4, Circolare 2019 C8.7.2.3.2).
Walls (Circolare 2019 C8.7.2.8a, EN 1998-3 (A.10b)):
  theta_y = phi_y Lv/3 + 0.002 (1 - 0.125 Lv/h) + 0.13 phi_y db fy/sqrt(fc)
  (m, MPa), h the section's length in its plane;
C8.7.2.6, EN 1998-3 (A.9): Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/sqrt(fc);
  theta_u = [theta_y + (phi_u - phi_y) Lpl (1 - 0.5 Lpl/Lv)] / 1.5 / 1.6
  (gamma_el, walls EN 1998-3 A.3.2.2(2)), x 0.85 without seismic
  detailing, x 0.75 at the life-safety state (NTC 2018 C8.3).
Units: daN, cm, daN/cm2; N compression positive; db the bars' mean (mm).
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/calcrun/test_pga_pareti_generiche.cpp", "tests/checks/test_rotazione_pareti_pacchetto.cpp")

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import curvatura_snervamento as cs  # noqa: E402


def rotazioni(s, N, fc, fy, Lv, h, db, delta, fattore):
    phi, My, reg = cs.yield_plane(s, N, fc, fy)
    phiu = cs.ultimate_plane(s, N, fc, fy, 0.075)
    f_c, f_y = fc / 10, fy / 10
    P, L, H = 100 * phi, Lv / 100, h / 100
    thy = P * L / 3 + 0.002 * (1 - 0.125 * L / H) + 0.13 * P * db / 1000 * f_y / np.sqrt(f_c)
    Lpl = 0.1 * Lv + 0.17 * h + 0.24 * db / 10 * f_y / np.sqrt(f_c)
    thu = (thy + (phiu - phi) * Lpl * (1 - 0.5 * min(Lpl / Lv, 2))) / 1.5 / 1.6 * fattore
    dom = delta / Lv
    return phi, phiu, thy, thu, Lpl, thy / dom, thu / dom, reg


def stampa(nome, r):
    phi, phiu, thy, thu, Lpl, ry, ru, reg = r
    print(f"  {nome}: phi_y {phi:.6e} ({reg}) phi_u {phiu:.6e} theta_y {thy:.6e} theta_u {thu:.6e} "
          f"Lpl {Lpl:.6f} ratio_y {ry:.6f} ratio_u {ru:.6f}")
    atteso("phi_y", phi, [1.436621e-05, 1.12263e-05, 1.436621e-05, 4.664995e-05, 4.664995e-05], 1e-06)
    atteso("phi_u", phiu, [7.772554e-05, 0.0003244977, 7.772554e-05, 0.0002020685, 0.0002020685], 1e-06)
    atteso("theta_y", thy, [0.003782862, 0.003270255, 0.003782862, 0.006486626, 0.006486626], 1e-06)
    atteso("theta_u", thu, [0.003394698, 0.01131855, 0.002546023, 0.005752253, 0.005752253], 1e-06)
    atteso("Lpl", Lpl, [103.471528, 103.471528, 103.471528, 71.22, 71.22], 0.000103)
    atteso("ratio_y", ry, [1.418573, 1.226346, 1.418573, 0.972994, 0.972994], 5.05e-07)
    atteso("ratio_u", ru, [1.273012, 4.244457, 0.954759, 0.862838, 0.862838], 5.05e-07)


def parete_l():
    """Web 25 x 200 along y, flange 100 x 25 at its foot; d12 on both faces
    of the web every 16 cm and of the flange. N 80000, Lv 450, h 200,
    delta 1.2 cm; no seismic detailing (x 0.85)."""
    fc, fy = 200.0, 3800.0
    polys = [(0, 25, 0, 200), (25, 100, 0, 25)]
    bars = []
    for y in np.arange(4, 197, 16.0):
        bars += [(4, y, 12), (21, y, 12)]
    for x in (37, 52, 67, 82, 96):
        bars += [(x, 4, 12), (x, 21, 12)]
    s = cs.Sez(polys, bars, 0.5)
    print("L wall, fc 200, fy 3800, N 80000, Lv 450, delta 1.2")
    anima = rotazioni(s, 80000.0, fc, fy, 450.0, 200.0, 12.0, 1.2, 0.85)
    ala = rotazioni(s.flipped(), 80000.0, fc, fy, 450.0, 200.0, 12.0, 1.2, 0.85)
    stampa("M<0, web end compressed", anima)
    stampa("M>0, flange compressed", ala)
    tre = rotazioni(s, 80000.0, fc, fy, 450.0, 200.0, 12.0, 1.2, 0.85 * 0.75)
    stampa("M<0, life safety 3/4", tre)


def maschio_cassero():
    """A pier 90 cm long of two blocks (module 45, width 30, inner 5, core
    15 x 15 cm, webs 5 cm): cores across x 10..25, along y [5,20] [25,40]
    [50,65] [70,85]; two d12 a core at 1.5 + 0.8 + 0.6 = 2.9 cm from its
    faces (x 12.9 and 22.1), at the cores' centres along the pier.
    fc 250, fy 4500, N 30000, Lv 300, h 90, delta 2.0; detailing absent."""
    fc, fy = 250.0, 4500.0
    nuclei = [(5, 20), (25, 40), (50, 65), (70, 85)]
    polys = [(10, 25, a, b) for a, b in nuclei]
    bars = [(x, 0.5 * (a + b), 12) for a, b in nuclei for x in (12.9, 22.1)]
    s = cs.Sez(polys, bars, 0.25)
    print("formwork pier, fc 250, fy 4500, N 30000, Lv 300, delta 2.0")
    stampa("M<0", rotazioni(s, 30000.0, fc, fy, 300.0, 90.0, 12.0, 2.0, 0.85))
    stampa("M>0", rotazioni(s.flipped(), 30000.0, fc, fy, 300.0, 90.0, 12.0, 2.0, 0.85))


if __name__ == "__main__":
    parete_l()
    maschio_cassero()
