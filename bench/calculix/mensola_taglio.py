#!/usr/bin/env python3
"""A squat solid steel cantilever in CalculiX (Debian calculix-ccx), as a
check of the shear deformation of the pushover's members
(tests/calcrun/test_pushover_rilasci.cpp, MensolaInAcciaioCerniereATaglioComeLAsta,
and riferimenti/mensola_acciaio_taglio_cerniere.py).

Bar 20 (Y) x 30 (X, along the push), h = 60 and 120 cm high, E = 2 100 000
daN/cm2, nu = 0.3; C3D20R solid elements (6 x 4 across, 5 cm along the
height), the foot clamped, the head a rigid body whose reference node is
pushed along X by 1000 daN, its other rotations and Y held. Prints the
stiffness beside the Timoshenko cantilever's (As = 5/6 A) and the
Euler-Bernoulli one's. The clamped ends restrain the section's warping, so
the solid is a little stiffer than Timoshenko's beam: 3.0 % at h = 60,
1.5 % at h = 120 (Euler-Bernoulli is 16 % and 4.7 % off).

Usage: mensola_taglio.py [folder]   (runs ccx there; default a temporary one)
"""
import subprocess
import sys
import tempfile
E, NU = 2.1e6, 0.3
G = E / (2 * (1 + NU))
b, H = 20.0, 30.0   # b along Y, H along X (the push)

def deck(h, nx, ny, nz):
    idx = {}
    righe = ["*NODE"]
    k = 0
    for kz in range(2 * nz + 1):
        for ky in range(2 * ny + 1):
            for kx in range(2 * nx + 1):
                if (kx % 2) + (ky % 2) + (kz % 2) > 1:
                    continue
                k += 1
                idx[(kx, ky, kz)] = k
                righe.append(f"{k},{kx * H / (2 * nx) - H / 2},{ky * b / (2 * ny) - b / 2},{kz * h / (2 * nz)}")
    rif = k + 1
    righe.append(f"{rif},0,0,{h}")
    righe.append("*ELEMENT,TYPE=C3D20R,ELSET=E")
    e = 0
    for iz in range(nz):
        for iy in range(ny):
            for ix in range(nx):
                x, y, z = 2 * ix, 2 * iy, 2 * iz
                c = [(x, y, z), (x + 2, y, z), (x + 2, y + 2, z), (x, y + 2, z),
                     (x, y, z + 2), (x + 2, y, z + 2), (x + 2, y + 2, z + 2), (x, y + 2, z + 2)]
                m = [(x + 1, y, z), (x + 2, y + 1, z), (x + 1, y + 2, z), (x, y + 1, z),
                     (x + 1, y, z + 2), (x + 2, y + 1, z + 2), (x + 1, y + 2, z + 2), (x, y + 1, z + 2),
                     (x, y, z + 1), (x + 2, y, z + 1), (x + 2, y + 2, z + 1), (x, y + 2, z + 1)]
                n = [idx[p] for p in c + m]
                e += 1
                righe.append(f"{e}," + ",".join(map(str, n[:15])) + ",")
                righe.append(",".join(map(str, n[15:])))
    base = [v for (kx, ky, kz), v in idx.items() if kz == 0]
    top = [v for (kx, ky, kz), v in idx.items() if kz == 2 * nz]
    righe.append("*NSET,NSET=BASE")
    righe += [",".join(map(str, base[i:i + 16])) for i in range(0, len(base), 16)]
    righe.append("*NSET,NSET=TOP")
    righe += [",".join(map(str, top[i:i + 16])) for i in range(0, len(top), 16)]
    righe += ["*MATERIAL,NAME=S", "*ELASTIC", f"{E},{NU}", "*SOLID SECTION,ELSET=E,MATERIAL=S",
              f"*RIGID BODY,NSET=TOP,REF NODE={rif}",
              "*BOUNDARY", "BASE,1,3", f"{rif},2,2", f"{rif},4,6",
              "*STEP", "*STATIC", "*CLOAD", f"{rif},1,1000.", "*NODE PRINT,NSET=R", "U", "*END STEP"]
    righe.insert(righe.index("*MATERIAL,NAME=S"), f"*NSET,NSET=R\n{rif}")
    return "\n".join(righe) + "\n"

cartella = sys.argv[1] if len(sys.argv) > 1 else tempfile.mkdtemp()
for h in (60.0, 120.0):
    nz = int(h / 5)
    with open(f"{cartella}/m{int(h)}.inp", "w") as f:
        f.write(deck(h, 6, 4, nz))
    subprocess.run(["ccx", f"m{int(h)}"], cwd=cartella, capture_output=True)
    txt = open(f"{cartella}/m{int(h)}.dat").read()
    u = float(txt.strip().split("\n")[-1].split()[1])
    A = b * H
    I = b * H ** 3 / 12
    eb = h ** 3 / (3 * E * I)
    ti = eb + h / (G * 5 / 6 * A)
    print(f"h {h:.0f}: CalculiX K {1000 / u:.1f}, Timoshenko (As = 5/6 A) {1 / ti:.1f}, "
          f"Euler-Bernoulli {1 / eb:.1f} daN/cm; CalculiX / Timoshenko {1000 / u * ti:.4f}")
