#!/usr/bin/env python3
"""Forces at the ends of the piers and of the spandrel of a wall with a door,
from the stress field integrated across each end section.

Wall 600 x 300 cm, 30 cm thick, a door 120 x 210 cm from x = 240 (the piers
0-240 and 360-600 up to z = 210, the spandrel 240-360 from 210 to 300),
clamped along its base, E = 300000 daN/cm2, nu = 0.2, no weight. Two loads,
uniform along the top of the two piers' strips (0-240 and 360-600, none over
the spandrel): (1) 60000 daN downwards, (2) 10000 daN along +x.

By statics and the wall's symmetry about x = 300 (exact on any symmetric
mesh): (1) each pier carries N = -30000 (compression) and no shear, its two
moments opposite; (2) each pier's shear is P/2 = 5000, the two axial forces
opposite, the moments equal; the spandrel's shear equal at its ends, its
moment at midspan zero (the antisymmetric response).

The rest, statically indeterminate, from CalculiX (ccx, Debian
calculix-ccx): C3D20R bricks 5 x 5 cm in the wall's plane and one through
its thickness; *SECTION PRINT integrates the stresses over the element faces
of each end section (the force the rest of the wall passes to the piece,
and its moment about its centre). The cuts lie away from the door's corners, where
the stresses are singular: each pier at half its height (z = 105), the
spandrel at midspan (x = 300); each unloaded piece's statics carries the
cut's force and moment to its two ends. The figures kept are these CalculiX
values (at 2.5 x 2.5 cm they move by 0.2 % at most: the spandrel's shear
2418.44 -> 2414.93, the pier's base moment 1064621 -> 1065252 daN cm); the
C++ test's piers and spandrel (bilinear plates 10 x 10 cm, the forces from
the nodal forces at the pieces' ends) keep them within 1 % of the load
case's scale. Then the design values the check reads from the ultimate
envelope of two combinations, from the same figures.

Components as the check reads them at each end (TForzePezzoPiastra): a
pier's 1 along the wall, 3 the outward normal (negative: compression), 5
the in-plane moment about axis 2 = 3 x 1; the spandrel's 1 up, 3 the
outward normal, 5 as above.

Run: python3 pareti_aperture_forze.py
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_aperture_forze.cpp",)
# Runs CalculiX, when it is installed.
RICHIEDE = ("ccx",)

import re
import subprocess
import tempfile

L, H, T = 600.0, 300.0, 30.0
XF, BF, HF = 240.0, 120.0, 210.0
E, NU = 300000.0, 0.2
V, P = 60000.0, 10000.0
PASSO = 5.0
NX, NZ = int(L / PASSO), int(H / PASSO)
ZM, XM = HF / 2, XF + BF / 2   # the cuts


def nel_foro(i, k):
    x, z = (i + 0.5) * PASSO, (k + 0.5) * PASSO
    return XF < x < XF + BF and z < HF


def modello(cartella, nome, carico):
    nid = {}

    def nodo(i, k, j):
        if (i, k, j) not in nid:
            nid[(i, k, j)] = len(nid) + 1
        return nid[(i, k, j)]

    el = {}
    for i in range(NX):
        for k in range(NZ):
            if nel_foro(i, k):
                continue
            I, K = 2 * i, 2 * k
            c = [(I, K, 2), (I + 2, K, 2), (I + 2, K + 2, 2), (I, K + 2, 2),
                 (I, K, 0), (I + 2, K, 0), (I + 2, K + 2, 0), (I, K + 2, 0)]
            m = [(I + 1, K, 2), (I + 2, K + 1, 2), (I + 1, K + 2, 2), (I, K + 1, 2),
                 (I + 1, K, 0), (I + 2, K + 1, 0), (I + 1, K + 2, 0), (I, K + 1, 0),
                 (I, K, 1), (I + 2, K, 1), (I + 2, K + 2, 1), (I, K + 2, 1)]
            el[(i, k)] = [nodo(*p) for p in c + m]
    num = {ik: n for n, ik in enumerate(sorted(el), 1)}
    # Faces of C3D20R: S3 bottom (z low), S4 right (x high), S5 top, S6 left.
    # Cuts away from the corners, where the stresses are singular: each
    # pier at half its height, the spandrel at midspan; the faces of the
    # elements below (left of) the cut: the force the part above (right)
    # passes across it.
    km, im = int(ZM / PASSO) - 1, int(XM / PASSO) - 1
    superfici = {
        "M1": [(num[(i, km)], "S5") for i in range(0, int(XF / PASSO))],
        "M2": [(num[(i, km)], "S5") for i in range(int((XF + BF) / PASSO), NX)],
        "A": [(num[(im, k)], "S4") for k in range(int(HF / PASSO), NZ)],
    }
    with open(os.path.join(cartella, nome + ".inp"), "w") as f:
        f.write("*NODE, NSET=NALL\n")
        for (i, k, j), n in sorted(nid.items(), key=lambda a: a[1]):
            f.write(f"{n}, {i * PASSO / 2:.6g}, {j * T / 2:.6g}, {k * PASSO / 2:.6g}\n")
        f.write("*ELEMENT, TYPE=C3D20R, ELSET=EALL\n")
        for ik, n in num.items():
            e = el[ik]
            f.write(f"{n}, " + ", ".join(map(str, e[:15])) + ",\n" + ", ".join(map(str, e[15:])) + "\n")
        f.write("*NSET, NSET=BASE\n")
        for (i, k, j), n in nid.items():
            if k == 0:
                f.write(f"{n}\n")
        f.write("*MATERIAL, NAME=CLS\n*ELASTIC\n%g, %g\n" % (E, NU))
        f.write("*SOLID SECTION, ELSET=EALL, MATERIAL=CLS\n")
        for s, facce in superfici.items():
            f.write(f"*SURFACE, NAME={s}\n")
            for n, fc in facce:
                f.write(f"{n}, {fc}\n")
        f.write("*BOUNDARY\nBASE, 1, 3\n*STEP\n*STATIC\n*CLOAD\n")
        # Uniform traction on the top faces over the piers: consistent loads
        # of a 20-node face, corners -1/12 and mid-sides 1/3 of the face's.
        dof, tot = (3, -V) if carico == 1 else (1, P)
        facce = [i for i in range(NX) if not (XF <= i * PASSO < XF + BF)]
        q = tot / len(facce)
        forze = {}
        for i in facce:
            I, K = 2 * i, 2 * NZ
            for p, w in (((I, K, 0), -1 / 12), ((I + 2, K, 0), -1 / 12), ((I, K, 2), -1 / 12),
                         ((I + 2, K, 2), -1 / 12), ((I + 1, K, 0), 1 / 3), ((I + 1, K, 2), 1 / 3),
                         ((I, K, 1), 1 / 3), ((I + 2, K, 1), 1 / 3)):
                forze[nid[p]] = forze.get(nid[p], 0.0) + w * q
        for n, v in sorted(forze.items()):
            f.write(f"{n}, {dof}, {v:.12g}\n")
        for s in superfici:
            f.write(f"*SECTION PRINT, SURFACE={s}, NAME=P{s}\nSOF, SOM\n")
        f.write("*END STEP\n")
    subprocess.run(["ccx", nome], cwd=cartella, check=True, stdout=subprocess.DEVNULL)
    testo = open(os.path.join(cartella, nome + ".dat")).read()
    blocchi = re.findall(r"statistics for surface set (\S+).*?moment about the origin\(mx,my,mz\)\s+(.*?)\n"
                         r".*?center of gravity and mean normal\s+(.*?)\n"
                         r".*?moment about the center of gravity\(mx,my,mz\)\s+(.*?)\n", testo, re.S)
    r = {}
    for nome_s, fm, cg, mg in blocchi:
        fm = [float(v) for v in fm.split()]
        cg = [float(v) for v in cg.split()]
        mg = [float(v) for v in mg.split()]
        r[nome_s] = (fm[:3], cg[:3], mg)
    return r


def estremi(s, F, M):
    """The check's components 1, 3, 5 at the piece's two ends, by the statics
    of the unloaded piece between its cut and each end, from the force F and
    the moment M (about the cut's centre) the part above (right) passes
    across the cut."""
    fx, fz, my = F[0], F[2], M[1]
    if s in ("M1", "M2"):
        # base: e1 = x, e3 = -z, e2 = -y; top: e1 = x, e3 = z, e2 = y
        return (-fx, fz, my + ZM * fx), (fx, fz, my - (HF - ZM) * fx)
    a = XM - XF
    # left end: e1 = z, e3 = -x, e2 = y; right end: e1 = z, e3 = x, e2 = -y
    return (-fz, fx, -my + a * fz), (fz, fx, -my - a * fz)


import os  # noqa: E402


def main():
    with tempfile.TemporaryDirectory() as d:
        ris = {c: modello(d, f"porta{c}", c) for c in (1, 2)}
    nomi = {"M1": ("maschio 1 piede", "maschio 1 testa"), "M2": ("maschio 2 piede", "maschio 2 testa"),
            "A": ("architrave sx", "architrave dx")}
    valori = {}
    for c in (1, 2):
        for s in ("M1", "M2", "A"):
            F, G, M = ris[c][s]
            for nome, (v1, v3, v5) in zip(nomi[s], estremi(s, F, M)):
                print(f"carico {c} {nome:16s}: 1 {v1:11.2f}  3 {v3:11.2f}  5 {v5:13.1f}")
                atteso("1", v1, [427.72, -427.72, -427.72, 427.72, 0, 0,
                                 -4999.80, 4999.80, -4999.80, 4999.80, -2418.44, 2418.44], 0.006)
                atteso("3", v3, [-29998.80, -29998.80, -29998.80, -29998.80, -427.72, -427.72,
                                 2418.44, 2418.44, -2418.44, -2418.44, 0, 0], 0.006)
                atteso("5", v5, [-90102.2, -280.6, 90102.2, 280.6, -18966.9, -18966.9,
                                 1064621.5, 14663.5, 1064621.5, 14663.5, 145106.2, -145106.2], 0.06)
                valori[(c, nome)] = (v1, v3, v5)
    # The design values the check reads at each end: the ultimate envelope
    # of 1.3 (1) + 1.5 (2) and 1.0 (1), component by component; N positive
    # in compression (its largest and least), the largest |M| and |V|.
    for s in ("M1", "M2", "A"):
        for nome in nomi[s]:
            a, b = valori[(1, nome)], valori[(2, nome)]
            c1 = [1.3 * a[i] + 1.5 * b[i] for i in range(3)]
            c2 = list(a)
            N1, N2 = max(-c1[1], -c2[1]), min(-c1[1], -c2[1])
            M, V = max(abs(c1[2]), abs(c2[2])), max(abs(c1[0]), abs(c2[0]))
            print(f"progetto {nome:16s}: N {N2:10.2f} .. {N1:10.2f}  M {M:12.1f}  V {V:9.2f}")
            atteso("N1", N1, [35370.79, 35370.79, 42626.10, 42626.10, 556.04, 556.04], 0.006)
            atteso("N2", N2, [29998.80, 29998.80, 29998.80, 29998.80, 427.72, 427.72], 0.006)
            atteso("M", M, [1479799.4, 21630.5, 1714065.1, 22360.0, 193002.2, 242316.3], 0.06)
            atteso("V", V, [6943.66, 6943.66, 8055.74, 8055.74, 3627.66, 3627.66], 0.006)


if __name__ == "__main__":
    main()
