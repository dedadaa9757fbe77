#!/usr/bin/env python3
"""Side-by-side run of CalculiX (Debian calculix-ccx) and our solver on the
framed buildings of bench_corlin, with the floors as rigid bodies (the floor
constraint that CalculiX offers: *RIGID BODY ties all six freedoms of the
floor's nodes; our model uses the same kind of master, kind 2).

Per size: wall time of CalculiX's static step (one load case) and of its
12-mode frequency step, each as a separate run; our static solution (four
load conditions) and 12 modes from bench_corlin; the first periods of both
and the top floor's drift under the same storey forces. Both programs run
on one processor (the same one, taken from this process's affinity): the
ratio is CalculiX's two runs over our whole run, static and modes.

Usage: confronto.py BENCH_CORLIN PARTS [bays storeys]...   (e.g. 8 8 10)
PARTS: elements per column in CalculiX (8 for periods within 1%).
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

LUCE, H = 500.0, 320.0
E, NU = 300000.0, 0.2  # daN/cm2; G = E / (2 (1 + nu)) = 125000 as in the bench
MASSA = 25.0  # daN s2/cm per floor node


def inp(campate, piani, passo, parti):
    n = campate + 1
    righe = ["*NODE"]
    ids = {}
    k = 0
    for p in range(piani + 1):
        for i in range(n):
            for j in range(n):
                k += 1
                ids[(p, i, j)] = k
                righe.append(f"{k},{i * LUCE},{j * LUCE},{p * H}")
    ref, rot = {}, {}
    c = campate * LUCE / 2
    for p in range(1, piani + 1):
        k += 1
        ref[p] = k
        righe.append(f"{k},{c},{c},{p * H}")
        k += 1
        rot[p] = k
        righe.append(f"{k},{c},{c},{p * H}")
    e = 0
    # Columns in `parti` elements: CalculiX expands a beam into bricks,
    # and one of them per member cannot bend in double curvature.
    aste = []
    for p in range(1, piani + 1):
        for i in range(n):
            for j in range(n):
                prec = ids[(p - 1, i, j)]
                for q in range(1, parti):
                    k += 1
                    righe.append(f"{k},{i * LUCE},{j * LUCE},{(p - 1 + q / parti) * H}")
                    aste.append((prec, k))
                    prec = k
                aste.append((prec, ids[(p, i, j)]))
    righe.append("*ELEMENT,TYPE=B31,ELSET=PILASTRI")
    for a, b in aste:
        e += 1
        righe.append(f"{e},{a},{b}")
    righe.append("*ELEMENT,TYPE=B31,ELSET=TRAVI")
    for p in range(1, piani + 1):
        for i in range(n):
            for j in range(n):
                if i > 0:
                    e += 1
                    righe.append(f"{e},{ids[(p, i - 1, j)]},{ids[(p, i, j)]}")
                if j > 0:
                    e += 1
                    righe.append(f"{e},{ids[(p, i, j - 1)]},{ids[(p, i, j)]}")
    righe.append("*ELEMENT,TYPE=MASS,ELSET=MASSE")
    for p in range(1, piani + 1):
        for i in range(n):
            for j in range(n):
                e += 1
                righe.append(f"{e},{ids[(p, i, j)]}")
    righe += ["*MATERIAL,NAME=CLS", "*ELASTIC", f"{E},{NU}", "*DENSITY", "1e-12",
              "*BEAM SECTION,ELSET=PILASTRI,MATERIAL=CLS,SECTION=RECT", "60.,40.", "1.,0.,0.",
              "*BEAM SECTION,ELSET=TRAVI,MATERIAL=CLS,SECTION=RECT", "50.,30.", "0.,0.,1.",
              "*MASS,ELSET=MASSE", f"{MASSA}"]
    for p in range(1, piani + 1):
        righe.append(f"*NSET,NSET=PIANO{p}")
        nodi = [str(ids[(p, i, j)]) for i in range(n) for j in range(n)]
        for a in range(0, len(nodi), 12):
            righe.append(",".join(nodi[a:a + 12]))
        righe.append(f"*RIGID BODY,NSET=PIANO{p},REF NODE={ref[p]},ROT NODE={rot[p]}")
    righe.append("*NSET,NSET=BASE")
    base = [str(ids[(0, i, j)]) for i in range(n) for j in range(n)]
    for a in range(0, len(base), 12):
        righe.append(",".join(base[a:a + 12]))
    righe += ["*NSET,NSET=CIMA", str(ref[piani]), "*BOUNDARY", "BASE,1,6"]
    if passo == "statica":
        righe += ["*STEP", "*STATIC", "*CLOAD"]
        righe += [f"{ref[p]},1,{1000.0 * p}" for p in range(1, piani + 1)]
        righe += ["*NODE PRINT,NSET=CIMA", "U", "*END STEP"]
    else:
        righe += ["*STEP", "*FREQUENCY", "12", "*END STEP"]
    return "\n".join(righe) + "\n"


def calculix(campate, piani, passo, parti, cartella):
    nome = f"ed_{campate}_{piani}_{passo}"
    with open(os.path.join(cartella, nome + ".inp"), "w") as f:
        f.write(inp(campate, piani, passo, parti))
    amb = dict(os.environ, OMP_NUM_THREADS="1", CCX_NPROC_EQUATION_SOLVER="1")
    t0 = time.monotonic()
    subprocess.run(UN_PROCESSORE + ["ccx", "-i", nome], cwd=cartella, env=amb, check=True,
                   stdout=subprocess.DEVNULL)
    t = time.monotonic() - t0
    dat = open(os.path.join(cartella, nome + ".dat")).read()
    if passo == "statica":
        m = re.search(r"displacements.*?\n\s*\n\s*(\d+)\s+(\S+)\s+(\S+)\s+(\S+)", dat)
        return t, float(m.group(2))
    periodi = []
    blocco = dat.split("E I G E N V A L U E   O U T P U T")[1]
    for riga in blocco.splitlines():
        v = riga.split()
        if len(v) == 5 and v[0].isdigit():
            periodi.append(1.0 / float(v[3]))
    return t, periodi


# One processor for both programs: our solver sizes its threads from the
# machine, so the processor is fixed from outside (taskset), not by a
# variable only one of the two reads.
UN_PROCESSORE = ["taskset", "-c", str(min(os.sched_getaffinity(0)))]


def nostro(bench, campate, piani):
    amb = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1")
    out = subprocess.run(UN_PROCESSORE + [bench, f"--benchmark_filter=BM_ConfrontoCalculix/{campate}/{piani}/",
                                          "--benchmark_format=json"], env=amb, check=True, capture_output=True,
                         text=True).stdout
    return json.loads(out)["benchmarks"][0]


def main():
    bench = sys.argv[1]
    parti = int(sys.argv[2])
    taglie = [int(x) for x in sys.argv[3:]]
    print(f"CalculiX: {parti} elements per column")
    print("campate piani gdl | ccx statica s, modi s | nostro statica s, modi s, totale s | ccx / nostro totale | T1..T3 ccx / nostro | ux cima ccx / nostro")
    with tempfile.TemporaryDirectory() as cartella:
        for campate, piani in zip(taglie[0::2], taglie[1::2]):
            n = nostro(bench, campate, piani)
            ts, ux = calculix(campate, piani, "statica", parti, cartella)
            tm, periodi = calculix(campate, piani, "modi", parti, cartella)
            tn = [n[f"T{i}"] for i in range(1, 4)]
            print(f"{campate} {piani} {int(n['gdl'])} | {ts:.2f}, {tm:.2f} | {n['statica_s']:.3f}, {n['modale_s']:.3f}, "
                  f"{n['totale_s']:.3f} | {(ts + tm) / n['totale_s']:.1f}x | "
                  + " ".join(f"{a:.5f}/{b:.5f} ({100 * (b - a) / a:+.2f}%)" for a, b in zip(periodi[:3], tn))
                  + f" | {ux:.6g}/{n['ux_cima']:.6g} ({100 * (n['ux_cima'] - ux) / ux:+.2f}%)", flush=True)


if __name__ == "__main__":
    main()
