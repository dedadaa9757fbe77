#!/usr/bin/python3
"""Casting stage of a lattice-girder floor: one girder alone between the
temporary props, by hand (independent of the program's code).

Continuous beam: solved here by a finite-element beam model (Hermite cubic
elements, numpy), not by the three-moment equation the program uses; the
4-span figures are checked against the classical coefficients (support
moment 0.1071 q a², span moment 0.0772 q a², shear 0.607 q a, deflection
0.0065 q a^4 / (E I), as the usual tables of continuous beams give them).

Loads: NTC 2018 §2.5.3 eq. 2.5.1, Tab. 2.6.I (gamma_G1 = 1.3 on the precast
base, gamma_Q = 1.5 on the fresh concrete, EN 1991-1-6 §4.11.2, and on the
construction surcharge of 100 daN/m²); fresh concrete 25 kN/m³ (EN 1991-1-1
Tab. A.1).
Buckling: EN 1993-1-1 §6.3.1.2 eq. 6.47-6.50, curve c (alpha = 0.49),
gamma = gamma_s = 1.15 (NTC 2018 §4.1.2.1.1.3).
Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_solai_tralicci_fase1.cpp",)

import math
import numpy as np

E = 2.1e6
FYK = 4500.0
GS = 1.15


def area(phi):
    return math.pi * phi ** 2 / 400.0


def inerzia(phi):
    return math.pi * (phi / 10.0) ** 4 / 64.0


def nb_rd(phi, L):
    A = area(phi)
    ncr = math.pi ** 2 * E * inerzia(phi) / L ** 2 if L > 0 else math.inf
    lam = math.sqrt(A * FYK / ncr)
    if lam <= 0.2:
        chi = 1.0
    else:
        Phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam ** 2)
        chi = min(1.0, 1 / (Phi + math.sqrt(Phi ** 2 - lam ** 2)))
    return chi * A * FYK / GS


def trave_continua_fem(nspan, a, q, EI, nel=40):
    """Continuous beam on nspan+1 simple supports: support moments, largest
    sagging moment, largest shear, largest deflection (downward positive)."""
    ne = nspan * nel
    le = a / nel
    nd = 2 * (ne + 1)
    K = np.zeros((nd, nd))
    F = np.zeros(nd)
    k = EI / le ** 3 * np.array([[12, 6 * le, -12, 6 * le],
                                 [6 * le, 4 * le ** 2, -6 * le, 2 * le ** 2],
                                 [-12, -6 * le, 12, -6 * le],
                                 [6 * le, 2 * le ** 2, -6 * le, 4 * le ** 2]])
    f = q * np.array([le / 2, le ** 2 / 12, le / 2, -le ** 2 / 12])  # downward load, w downward
    for e in range(ne):
        idx = [2 * e, 2 * e + 1, 2 * e + 2, 2 * e + 3]
        K[np.ix_(idx, idx)] += k
        F[idx] += f
    fissi = [2 * (s * nel) for s in range(nspan + 1)]
    liberi = [i for i in range(nd) if i not in fissi]
    U = np.zeros(nd)
    U[liberi] = np.linalg.solve(K[np.ix_(liberi, liberi)], F[liberi])
    # Support reactions (upward) from the solution, then the moment and the
    # shear along the beam by statics (sagging positive).
    R = -(K @ U - F)[fissi]
    xs = np.array([s * a for s in range(nspan + 1)])
    x = np.linspace(0, nspan * a, nspan * 2000 + 1)
    M = -q * x ** 2 / 2
    Vsx = -q * x
    for r_, xr in zip(R, xs):
        M += np.where(x >= xr, r_ * (x - xr), 0.0)
    Mmax = float(np.max(M))
    Msup = float(-np.min(M))
    # Shear just beside each support, both sides.
    Vmax = 0.0
    for k_, xr in enumerate(xs):
        left = sum(R[:k_]) - q * xr
        right = left + R[k_]
        Vmax = max(Vmax, abs(left), abs(right))
    wmax = float(max(U[0::2]))
    return Mmax, Msup, Vmax, wmax


def caso(Htral=12, FiSup=8, FiInf=6, FiDiag=6, NumAgg=0, FiAgg=0, Alfa=60, Btral=12, Hfond=4, Hp=16, Hs=4,
         Lup=50, Peso=300, L=600, Np=3, NumTral=1):
    z = Htral - (FiSup + FiInf) / 20
    bo = NumTral * Btral
    base = 2.5e-3 * bo * Hfond
    cls = 2.5e-3 * (bo * max(0, Hp - Hfond) + Lup * Hs)
    fresco = max(Peso * Lup * 1e-4 - base, cls)
    qc = 100 * Lup * 1e-4
    gP, gF, qC = base / NumTral, fresco / NumTral, qc / NumTral
    qk = gP + gF + qC
    qd = 1.3 * gP + 1.5 * (gF + qC)
    n = Np + 1
    a = L / n
    As = area(FiSup)
    Ai = 2 * area(FiInf) + (NumAgg * area(FiAgg) if Hfond > 0 else 0)
    J = As * Ai * z ** 2 / (As + Ai)
    Md, Msd, Vd, _ = trave_continua_fem(n, a, qd, 1.0)
    _, _, _, w = trave_continua_fem(n, a, qk, E * J)
    alfa = math.radians(Alfa)
    p = 2 * z / math.tan(alfa)
    bt = Btral - 3.0
    Ld = math.sqrt((z / math.sin(alfa)) ** 2 + bt ** 2 / 4)
    fyd = FYK / GS
    r = dict(z=z, qk=qk, qd=qd, a=a, Mcamp=Md, Mapp=Msd, V=Vd, freccia=w, flim=a / 500,
             Nsup=Md / z, NbSup=nb_rd(FiSup, p), NtSup=Msd / z, NtRdSup=As * fyd,
             Ninf=Md / z, NtRdInf=Ai * fyd, NcInf=Msd / z,
             NcRdInf=Ai * fyd if Hfond > 0 else 2 * nb_rd(FiInf, p),
             Ndiag=Vd * Ld / (2 * z), NbDiag=nb_rd(FiDiag, Ld), Ld=Ld, p=p)
    cod = []
    if r['NtSup'] > r['NtRdSup'] or r['Ninf'] > r['NtRdInf'] or (Hfond > 0 and r['NcInf'] > r['NcRdInf']):
        cod.append(25)
    if r['Nsup'] > r['NbSup'] or (Hfond <= 0 and r['NcInf'] > r['NcRdInf']):
        cod.append(26)
    if r['Ndiag'] > r['NbDiag']:
        cod.append(27)
    if w > a / 500:
        cod.append(28)
    r['codici'] = cod
    r['Cs'] = min(r['NbSup'] / r['Nsup'], r['NtRdSup'] / r['NtSup'], r['NtRdInf'] / r['Ninf'],
                  r['NcRdInf'] / r['NcInf'], r['NbDiag'] / r['Ndiag'], r['flim'] / w)
    return r


if __name__ == "__main__":
    # Classical coefficients of four equal spans.
    Mm, Ms, V, w = trave_continua_fem(4, 100.0, 1.0, 1.0, nel=200)
    print("4 campate: Mcamp/qa2 %.4f Mapp/qa2 %.4f V/qa %.4f w EI/(q a^4) %.8f" % (Mm / 1e4, Ms / 1e4, V / 100,
                                                                                      w / 1e8))
    atteso("4 campate: Mcamp/qa2", Mm / 10000.0, 0.0772, 5.05e-05)
    atteso("Mapp/qa2", Ms / 10000.0, 0.1071, 5.05e-05)
    atteso("V/qa", V / 100, 0.6071, 5.05e-05)
    atteso("w EI/(q a^4)", w / 100000000.0, 0.00646037, 5.05e-09)
    casi = {
        "base_600": dict(),
        "base_900": dict(L=900),
        "diag4_600": dict(FiDiag=4),
        "nudo_600": dict(Hfond=0),
        "nudo_900": dict(Hfond=0, L=900),
        "basso_rigido": dict(Htral=8, FiSup=12, FiInf=10, FiDiag=8, L=1000),
        "aggiunti": dict(NumAgg=2, FiAgg=10, L=750),
        "tensione": dict(FiSup=6, FiInf=8, Alfa=75, L=800),
        "due_tralicci": dict(NumTral=2, L=900, Lup=60),
    }
    for nome, kw in casi.items():
        r = caso(**kw)
        print(nome, {k: (round(v, 4) if isinstance(v, float) else v) for k, v in r.items()})
