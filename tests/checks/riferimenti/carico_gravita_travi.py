"""Gravity load of the seismic combination on the first-storey beams of the
framed example (daN/cm), as the capacity-design shear of a dissipative beam
adds it (NTC 2018 7.4.4.1.1: V = γRd ΣMRd / lcl + the shear of the gravity
loads of the seismic combination, G1 + G2 + ψ2j Qkj, NTC 2018 2.5.3).

Beams 30 x 50, concrete 2500 daN/m³; floors of joists and blocks spanning
4.5 m in Y between the beams along X: G1 300, G2 200, Q 200 daN/m²
(category A, ψ2 = 0.3); perimeter beams carry 800 daN/m of infill (a
non-structural permanent load)."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_verifiche_famiglie.cpp",)


peso = 0.30 * 0.50 * 2500          # daN/m
solaio = 300 + 200 + 0.3 * 200     # daN/m² in the seismic combination
tamponamento = 800                 # daN/m

casi = {
    "interior beam along X (4.5 m of floor)": peso + solaio * 4.5,
    "edge beam along X (2.25 m of floor, infill)": peso + solaio * 2.25 + tamponamento,
    "perimeter beam along Y (infill)": peso + tamponamento,
    "interior beam along Y": peso,
}
for nome, q in casi.items():
    print(f"{nome}: {q / 100:.4f} daN/cm")
    atteso("q / 100", q / 100, [28.95, 24.35, 11.75, 3.75], 2.89e-05)
