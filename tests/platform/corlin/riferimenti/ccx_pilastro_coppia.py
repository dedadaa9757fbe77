#!/usr/bin/env python3
"""A column's end moment on a raft on springs, computed by CalculiX (ccx,
Debian calculix-ccx): the raft's bending moment at the middle of the face
of the column's footprint, with the moment spread over the footprint as a
linear pressure and as a point couple at the footprint's centre.

Raft 400 x 400 cm, 40 cm thick, E 300 000 daN/cm2, nu 0.2, 80 x 80 S4
shells (ccx expands them to C3D8I bricks), in-plane freedoms held; soil as
nodal springs k A (k = 5 daN/cm3, A the node's share of the raft's area:
h^2 inside, h^2 / 2 along an edge, h^2 / 4 at a corner). Column 40 x 40 cm
at the raft's centre, end moment M = 1 000 000 daN cm about y.

1. Spread: the nodes inside the footprint carry f_i = -M w_i x_i /
   sum(w_j x_j^2) downward (w_i the node's share of the footprint's area,
   x_i from the centre): a linear pressure whose resultant is zero and
   whose moment about y is M (statics, by hand, below).
2. Point couple: M at the centre node (dof 5; ccx makes it a rigid knot
   through the thickness).

The moment per unit width Mx = int sigma_xx z dz at the face's middle
(x = 20 cm from the centre, on the side the moment presses down) from the
expanded bricks' nodal stresses on the top and bottom faces,
Mx = (s_top - s_bottom) / 2 * t^2 / 6 (linear stress through the
thickness). The C++ test (CoppiaDelPilastroAllaFacciaComeCalculiX) puts
the moment at the column's node, as the program's raft joins a column, and
keeps the point couple's value and the spread one's as a bound below: the
point joint reads on the safe side of the column's section. Writes
ccx_pilastro_coppia.txt beside this script
(name value seconds) with --aggiorna. Run: python3 ccx_pilastro_coppia.py
[--aggiorna]
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/platform/corlin/test_piastre.cpp",)
# Runs CalculiX, when it is installed.
RICHIEDE = ("ccx",)

import os
import subprocess
import tempfile
import time

E, NU = 300000.0, 0.2
L, T, N, K = 400.0, 40.0, 80, 5.0
LATO, M = 40.0, 1.0e6
QUI = os.path.dirname(os.path.abspath(__file__))


def nodo(i, j):
    return i * (N + 1) + j + 1


def quota(i, n):
    return 0.5 if i in (0, n) else 1.0


def scrivi(nome, carichi):
    h = L / N
    c = N // 2
    with open(nome, "w") as f:
        f.write("*NODE, NSET=NALL\n")
        for i in range(N + 1):
            for j in range(N + 1):
                f.write(f"{nodo(i, j)}, {i * h:.10g}, {j * h:.10g}, 0\n")
        f.write("*ELEMENT, TYPE=S4, ELSET=EALL\n")
        k = 0
        for i in range(N):
            for j in range(N):
                k += 1
                f.write(f"{k}, {nodo(i, j)}, {nodo(i + 1, j)}, {nodo(i + 1, j + 1)}, {nodo(i, j + 1)}\n")
        # One spring element per node, grouped by stiffness.
        gruppi = {}
        for i in range(N + 1):
            for j in range(N + 1):
                a = h * h * quota(i, N) * quota(j, N)
                gruppi.setdefault(a, []).append(nodo(i, j))
        base = 100000
        for g, (a, nodi) in enumerate(sorted(gruppi.items())):
            f.write(f"*ELEMENT, TYPE=SPRING1, ELSET=MOLLE{g}\n")
            for n in nodi:
                base += 1
                f.write(f"{base}, {n}\n")
            f.write(f"*SPRING, ELSET=MOLLE{g}\n3,\n{K * a:.10e},\n")
        f.write("*MATERIAL, NAME=CLS\n*ELASTIC\n%g, %g\n" % (E, NU))
        f.write(f"*SHELL SECTION, ELSET=EALL, MATERIAL=CLS\n{T}\n")
        f.write("*BOUNDARY\nNALL, 1, 2\nNALL, 6, 6\n")
        f.write("*STEP\n*STATIC\n*CLOAD\n")
        for n, d, v in carichi:
            f.write(f"{n}, {d}, {v:.12g}\n")
        f.write("*NODE FILE, OUTPUT=3D\nS\n*END STEP\n")
    return c


def leggi_frd(nome):
    """Coordinates and stresses of the expanded nodes."""
    xyz, s = {}, {}
    blocco = None
    with open(nome) as f:
        for riga in f:
            if riga.startswith("    2C"):
                blocco = "nodi"
                continue
            if riga.startswith(" -4  STRESS"):
                blocco = "stress"
                continue
            if riga.startswith(" -3"):
                blocco = None
                continue
            if blocco and riga.startswith(" -1"):
                n = int(riga[3:13])
                vals = [float(riga[13 + 12 * k:25 + 12 * k]) for k in range((len(riga.rstrip()) - 13) // 12)]
                if blocco == "nodi":
                    xyz[n] = vals[:3]
                else:
                    s[n] = vals
    return xyz, s


def mx_in(xyz, s, x, y):
    top = bot = None
    for n, (a, b, z) in xyz.items():
        if abs(a - x) < 1e-6 and abs(b - y) < 1e-6 and n in s:
            if abs(z - T / 2) < 1e-6:
                top = s[n][0]
            elif abs(z + T / 2) < 1e-6:
                bot = s[n][0]
    return (top - bot) / 2 * T * T / 6


def esegui(cartella, nome, carichi):
    c = scrivi(os.path.join(cartella, nome + ".inp"), carichi)
    t0 = time.time()
    subprocess.run(["ccx", nome], cwd=cartella, check=True, stdout=subprocess.DEVNULL)
    dt = time.time() - t0
    xyz, s = leggi_frd(os.path.join(cartella, nome + ".frd"))
    h = L / N
    return mx_in(xyz, s, c * h + LATO / 2, c * h), dt


def main():
    h = L / N
    c = N // 2
    m = int(round(LATO / 2 / h))
    # The linear pressure over the footprint: each node's share of its area.
    pesi = {}
    for i in range(c - m, c + m + 1):
        for j in range(c - m, c + m + 1):
            pesi[(i, j)] = h * h * (0.5 if abs(i - c) == m else 1.0) * (0.5 if abs(j - c) == m else 1.0)
    sxx = sum(w * ((i - c) * h) ** 2 for (i, j), w in pesi.items())
    carichi = [(nodo(i, j), 3, -M * w * (i - c) * h / sxx) for (i, j), w in pesi.items()]
    # Statics: no resultant, the moment about y is M.
    atteso("risultante", sum(v for _, _, v in carichi), 0.0, 1e-6)
    atteso("momento", -sum(v * (i - c) * h for ((i, j), _), (_, _, v) in zip(pesi.items(), carichi)), 1.0e6, 1e-6)
    atteso("area impronta", sum(pesi.values()), 1600.0, 1e-9)
    righe = []
    with tempfile.TemporaryDirectory() as d:
        mx, dt = esegui(d, "distribuito", carichi)
        atteso("Mx alla faccia, coppia distribuita", mx, -4969.73333, 0.01)
        righe.append(f"mx_faccia_distribuito {mx:.9g} {dt:.3f}")
        mx, dt = esegui(d, "puntuale", [(nodo(c, c), 5, M)])
        atteso("Mx alla faccia, coppia puntuale", mx, -9478.08, 0.01)
        righe.append(f"mx_faccia_puntuale {mx:.9g} {dt:.3f}")
    # The stored figures are rewritten only on request, so that the suite's
    # runs leave the source tree as it was.
    if "--aggiorna" in _sys.argv[1:]:
        with open(os.path.join(QUI, "ccx_pilastro_coppia.txt"), "w") as f:
            f.write("# name value ccx_seconds (CalculiX %s)\n" % subprocess.run(
                ["sh", "-c", "ccx -v 2>&1 | head -3 | tr -d '\\n'"], capture_output=True, text=True).stdout.strip())
            f.write("\n".join(righe) + "\n")
    print("\n".join(righe))


if __name__ == "__main__":
    main()
