# Summary of the critical-zone confinement check kept in the ultimate shear
# block of concrete columns and spans (EN 1998-1 (5.15), NTC 2018 (7.4.29)):
#   alpha * omega_wd >= 30 mu_phi nu_d eps_syd bc/b0 - 0.035.
# A column's ratio of the two sides goes to the SLV ductility cell; a
# failed check fails the element at SLV even when its bending passes.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/app/test_riepilogo_verifiche.cpp",)

fyd = 450 / 1.15                 # B450C, gamma_s 1.15 (NTC 2018 4.1.2.1.1.2)
eps_syd = fyd / 200000           # Es 200 000 N/mm2
mu_phi, nu_d, bc, b0 = 5.0, 0.3, 300.0, 240.0
R2 = 30 * mu_phi * nu_d * eps_syd * bc / b0 - 0.035
print("eps_syd", round(eps_syd, 7), "R2", round(R2, 6))           # 0.0019565, 0.075054
for alpha, omega in [(0.5, 0.12), (0.5, 0.30)]:
    R1 = alpha * omega
    S = atteso("S duttilita", R1 / R2, [0.799421, 1.998552], 2e-6)
    print("R1", R1, "S", round(S, 6), "passed" if R1 >= R2 else "failed")
# R1 0.06  S 0.799421 failed   -> column 1 fails at SLV, cell min 0.799421
# R1 0.15  S 1.998552 passed   -> column 2 passes, cell max 1.998552
# Column 3: only the spacing rules ran (no demand term): failed, no ratio.
# Bending of every column and span 1.5 / 2.0 / 1.8: passed by itself.
# PilastroCA SLV counts: 1 passed, 2 failed; ductility cell (0.799421, 1.998552);
# family SLV cell min 0.799421 (the least over its kinds).
# Span with a failed confinement block and bending 2.0: failed at SLV, no
# ductility cell for the beams (the span's block keeps no ratio).
# SoloConfinamentoContaComeVerificato: the same two columns with no bending
# or shear run: column 1 (S 0.799421) failed, column 2 (S 1.998552) passed,
# none "not checked"; spans with only the confinement block: one failed,
# one passed; a span with nothing run stays not checked; nothing at SLD.
