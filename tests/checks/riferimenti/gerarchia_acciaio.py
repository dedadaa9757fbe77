# Hierarchy of strengths at a steel beam-column node, by hand:
#   sum Mc,pl,Rd >= gammaRd sum Mb,pl,Rd      (NTC § 7.5.4.2; EN 1998-1 (4.29))
# Mpl,Rd = Wpl fy / gammaM0 with the plastic moduli of the profile table
# (data/steel_profiles_I.csv); the columns' moments reduced by their axial
# force per EN 1993-1-1 6.2.9.1(5):
#   n = N / Npl,Rd, a = min((A - 2 b tf) / A, 0.5)
#   y-y: no reduction while N <= 0.25 Npl,Rd and N <= 0.5 hw tw fy/gM0 (6.33),
#        else MN = Mpl (1 - n) / (1 - 0.5 a) <= Mpl               (6.36)
#   z-z: no reduction while N <= hw tw fy/gM0 (6.34) or n <= a,
#        else MN = Mpl [1 - ((n - a)/(1 - a))^2]                   (6.38)
# gammaRd = 1.1 in ductility class B, 1.3 in class A and under the Eurocodes.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_gerarchia_acciaio.cpp", "tests/report/test_verifiche_nodi_relazione.cpp")

import csv, os

here = os.path.dirname(os.path.abspath(__file__))
tab = {}
with open(os.path.join(here, '..', '..', '..', 'data', 'steel_profiles_I.csv')) as f:
    for r in csv.DictReader(f):
        tab[r['designation']] = r

def prof(nome):
    r = tab[nome]
    return dict(h=float(r['h_mm']), b=float(r['b_mm']), tw=float(r['tw_mm']), tf=float(r['tf_mm']),
                A=float(r['A_cm2']) * 100, Wy=float(r['Wpl_y_cm3']) * 1000, Wz=float(r['Wpl_z_cm3']) * 1000)

def mn(p, asse, fy, g, N):
    W = p['Wz'] if asse == 'z' else p['Wy']
    mpl = W * fy / g
    npl = p['A'] * fy / g
    N = abs(N)
    if N >= npl:
        return 0.0
    n = N / npl
    a = min((p['A'] - 2 * p['b'] * p['tf']) / p['A'], 0.5)
    web = (p['h'] - 2 * p['tf']) * p['tw'] * fy / g
    if asse == 'z':
        if N <= web or n <= a:
            return mpl
        return mpl * (1 - ((n - a) / (1 - a)) ** 2)
    if N <= 0.25 * npl and N <= 0.5 * web:
        return mpl
    return min(mpl, mpl * (1 - n) / (1 - 0.5 * a))

# Case: (name, column profile, column fy, beam profile, beam fy, column axis
# bent, N below, N above [kN], gammaRd)
casi = [
    ('forte',  'HE 200 B', 355, 'IPE 240', 355, 'y', 600, 300, 1.1),
    ('debole', 'HE 200 B', 355, 'IPE 240', 355, 'z', 1000, 300, 1.1),
    ('misto',  'HE 200 B', 275, 'IPE 300', 275, 'y', 400, 200, 1.3),
]
for nome, pc, fyc, pb, fyb, asse, ninf, nsup, grd in casi:
    c = prof(pc); b = prof(pb)
    g = 1.05
    m1 = mn(c, asse, fyc, g, ninf * 1e3)
    m2 = mn(c, asse, fyc, g, nsup * 1e3)
    mb = b['Wy'] * fyb / g
    smc = m1 + m2
    smb = 2 * mb
    r = smc / (grd * smb)
    print(f"{nome}: MN inf {m1/1e6:.3f} kNm, MN sup {m2/1e6:.3f} kNm, Mpl,b {mb/1e6:.3f} kNm, "
          f"sum Mc {smc/1e6:.3f}, sum Mb {smb/1e6:.3f}, ratio {r:.4f}, {'V' if r >= 1 else 'NV'}")
    atteso("MN inf", m1 / 1000000.0, [189.862, 99.593, 153.106], 0.000505)
    atteso("MN sup", m2 / 1000000.0, [217.26, 103.39, 168.3], 0.000505)
    atteso("Mpl,b", mb / 1000000.0, [123.946, 123.946, 164.581], 0.000505)
    atteso("ratio", r, [1.493, 0.7444, 0.7511], 5.05e-05)
