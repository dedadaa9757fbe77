#!/usr/bin/env python3
"""Reference values of two plate cases computed by CalculiX (ccx, Debian
calculix-ccx): S4 shells, which ccx expands to C3D8I bricks.

1. Wall: in-plane cantilever 200 x 600 cm, 20 cm thick, clamped at its base,
   8 x 24 elements, 10000 daN horizontal at its top (nodal forces, the end
   nodes half): mean horizontal displacement of the top row.
2. Raft-like plate: simply supported square 400 x 400 cm, 20 cm thick, 16 x 16
   elements, 0.05 daN/cm^2 downward (hard support: w and the rotation about
   the edge's normal held), in-plane freedoms held: centre deflection.

E = 300000 daN/cm^2, nu = 0.2. Writes ccx_piastre.txt beside this script
(name value seconds) with --aggiorna. Run: python3 ccx_piastre.py [--aggiorna]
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
import re
import subprocess
import tempfile
import time

E, NU = 300000.0, 0.2
QUI = os.path.dirname(os.path.abspath(__file__))


def griglia(nx, ny, f):
    nodi = {}
    for i in range(nx + 1):
        for j in range(ny + 1):
            nodi[(i, j)] = len(nodi) + 1
    coord = {nodi[(i, j)]: f(i / nx, j / ny) for (i, j) in nodi}
    el = []
    for i in range(nx):
        for j in range(ny):
            el.append((nodi[(i, j)], nodi[(i + 1, j)], nodi[(i + 1, j + 1)], nodi[(i, j + 1)]))
    return nodi, coord, el


def scrivi(nome, coord, el, t, vincoli, carichi, dload):
    with open(nome, "w") as f:
        f.write("*NODE, NSET=NALL\n")
        for n, (x, y, z) in sorted(coord.items()):
            f.write(f"{n}, {x:.10g}, {y:.10g}, {z:.10g}\n")
            atteso("x", x, [None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, None, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200], 0.0002)
            atteso("z", z, [None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600, None, 25, 50, None, 100, None, None, None, 200, None, None, 275, 300, None, None, None, 400, None, None, None, 500, None, None, None, 600], 0.0006)
        f.write("*ELEMENT, TYPE=S4, ELSET=EALL\n")
        for k, e in enumerate(el, 1):
            f.write(f"{k}, {e[0]}, {e[1]}, {e[2]}, {e[3]}\n")
        f.write("*MATERIAL, NAME=CLS\n*ELASTIC\n%g, %g\n" % (E, NU))
        f.write(f"*SHELL SECTION, ELSET=EALL, MATERIAL=CLS\n{t}\n")
        f.write("*BOUNDARY\n")
        for n, a, b in vincoli:
            f.write(f"{n}, {a}, {b}\n")
        f.write("*STEP\n*STATIC\n")
        if carichi:
            f.write("*CLOAD\n")
            for n, d, v in carichi:
                f.write(f"{n}, {d}, {v:.10g}\n")
                atteso("n", n, [25, 50, None, 100, None, None, None, 200, None], 0.0002)
        if dload:
            f.write("*DLOAD\n")
            for k in range(1, len(el) + 1):
                f.write(f"{k}, P, {dload:.10g}\n")
        f.write("*NODE PRINT, NSET=NALL\nU\n*END STEP\n")


def esegui(cartella, nome):
    t0 = time.time()
    subprocess.run(["ccx", nome], cwd=cartella, check=True, stdout=subprocess.DEVNULL)
    dt = time.time() - t0
    u = {}
    with open(os.path.join(cartella, nome + ".dat")) as f:
        for riga in f:
            m = re.match(r"\s*(\d+)\s+(\S+)\s+(\S+)\s+(\S+)\s*$", riga)
            if m:
                u[int(m.group(1))] = tuple(float(m.group(k)) for k in (2, 3, 4))
    return u, dt


def main():
    righe = []
    with tempfile.TemporaryDirectory() as d:
        # 1. wall
        b, H, t, P, nx, nz = 200.0, 600.0, 20.0, 10000.0, 8, 24
        nodi, coord, el = griglia(nx, nz, lambda u, v: (b * u, 0.0, H * v))
        vincoli = [(nodi[(i, 0)], 1, 6) for i in range(nx + 1)]
        carichi = []
        for i in range(nx + 1):
            quota = P / nx * (0.5 if i in (0, nx) else 1.0)
            carichi.append((nodi[(i, nz)], 1, quota))
        scrivi(os.path.join(d, "parete.inp"), coord, el, t, vincoli, carichi, 0)
        u, dt = esegui(d, "parete")
        media = sum(u[nodi[(i, nz)]][0] for i in range(nx + 1)) / (nx + 1)
        righe.append(f"parete_ux_cima {media:.9g} {dt:.3f}")
        # 2. simply supported plate
        a, t, q, n = 400.0, 20.0, 0.05, 16
        nodi, coord, el = griglia(n, n, lambda u, v: (a * u, a * v, 0.0))
        vincoli = []
        for (i, j), k in nodi.items():
            vincoli.append((k, 1, 2))
            vincoli.append((k, 6, 6))
            if i in (0, n):
                vincoli.append((k, 3, 4))
            if j in (0, n):
                vincoli.append((k, 3, 3))
                vincoli.append((k, 5, 5))
        scrivi(os.path.join(d, "piastra.inp"), coord, el, t, vincoli, [], q)
        u, dt = esegui(d, "piastra")
        righe.append(f"piastra_w_centro {u[nodi[(n // 2, n // 2)]][2]:.9g} {dt:.3f}")
    # The stored figures are rewritten only on request, so that the suite's
    # runs leave the source tree as it was.
    if "--aggiorna" in _sys.argv[1:]:
        with open(os.path.join(QUI, "ccx_piastre.txt"), "w") as f:
            f.write("# name value ccx_seconds (CalculiX %s)\n" % subprocess.run(
                ["sh", "-c", "ccx -v 2>&1 | head -3 | tr -d '\\n'"], capture_output=True, text=True).stdout.strip())
            f.write("\n".join(righe) + "\n")
    print("\n".join(righe))


if __name__ == "__main__":
    main()
