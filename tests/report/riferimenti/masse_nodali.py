"""Nodal masses and rotational spring stiffnesses of the nodes table, in
the units the report prints (test_relazione.cpp, CaratteristicheNodi).

The solver's nodal mass is the weight the node carries over g, with g in
cm/s2 (g = 981 cm/s2): daN s2/cm. The rotational masses are a mass times a
squared distance in cm: daN s2 cm. The rotational springs are in daN cm/rad.
Conversions: 1 daN = 10 N, 1 cm = 0.01 m, 1 N s2/m = 1 kg, 1 t = 1000 kg.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_relazione.cpp",)

g = 981.0                       # cm/s2, the solver's gravity
daN, cm = 10.0, 0.01            # in N and m

# The test's node 2: Masse = {1.5, 200, 300, 400}.
M = 1.5                         # daN s2/cm
W = M * g                       # the weight that gives it, daN
kg = W * daN / (g * cm)         # m = W / g in SI: N / (m/s2)
print(f"M   = {M} daN s2/cm -> weight {W:.1f} daN -> {kg:.1f} kg = {kg / 1000:.3f} t")
atteso("daN ->", kg, 1500, 0.0015)
for nome, J in (("MIx", 200.0), ("MIy", 300.0), ("MIz", 400.0)):
    kgm2 = J * daN * cm         # daN s2 cm = 10 N s2 * 0.01 m = 0.1 kg m2
    print(f"{nome} = {J} daN s2 cm -> {kgm2:.1f} kg m2 = {kgm2 / 1000:.3f} t m2")
    atteso("daN s2 cm ->", kgm2, [20, 30, 40], 4e-05)
    atteso("kg m2", kgm2 / 1000, [0.02, 0.03, 0.04], 1e-06)

# The rotational spring Kr 1 of node 2: 2e6 daN cm/rad.
Kr = 2e6
print(f"Kr1 = {Kr:.0f} daN cm/rad = {Kr * cm:.2f} daN m/rad")
atteso("daN cm/rad", Kr * cm, 20000, 0.02)
