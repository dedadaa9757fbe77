"""Summary of the results in the general report (test_ovrum_riassunto.cpp,
BlocchiDiUnArchivioImportato): the range blocks of an imported archive keep
demand over capacity (Ed/Rd) per entry, as the largest and the least ratio
over its elements; the table prints the safety factor, capacity over
demand Rd/Ed (NTC 2018 §2.3: the check is satisfied for Rd >= Ed), so the
least factor is the inverse of the largest ratio and the largest factor the
inverse of the least; 10000 where nothing acts (Ed = 0), printed "> 1000"
as every factor from 1000 up."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_riassunto.cpp",)


def coeff(rapporto):
    return 1.0 / rapporto if rapporto > 0 else 10000.0


# Steel resistance at SLV (entry 9): ratios 0.8 .. 0.25 over 12 members.
atteso("resistenza SLV, coeff. min", round(coeff(0.8), 2), 1.25)
atteso("resistenza SLV, coeff. max", round(coeff(0.25), 2), 4.00)
# Steel deformability, characteristic combination (entry 2): 0.5 .. 0.
atteso("deformabilita SLE car., coeff. min", round(coeff(0.5), 2), 2.00)
assert coeff(0.0) >= 1000  # printed "> 1000"

# Cast floors of the floor module (RigheDeiSolaiGettati): the two kind-7
# floors of test_riepilogo_fondazioni_solai.cpp merged cell by cell (the
# smaller least, the larger largest factor); cell 3 does not apply there
# and is left out. Printed with two decimals below 1000.
A = {0: (1.40, 2.10), 2: (1.25, 3.00), 7: (1.30, 2.20)}
B = {2: (1.05, 1.50), 4: (1.70, 1.70), 7: (0.85, 1.10), 8: (3.0, 100.0), 10: (0.95, 0.95)}
C = {10: (1.2, 1.5)}
unite = {}
for f in (A, B, C):
    for k, (mn, mx) in f.items():
        a = unite.get(k)
        unite[k] = (mn, mx) if a is None else (min(a[0], mn), max(a[1], mx))
atteso("Fase 2 - Flessione min", round(unite[2][0], 2), 1.05)
atteso("Fase 2 - Flessione max", round(unite[2][1], 2), 3.00)
atteso("Fessurazione QP min", round(unite[7][0], 2), 0.85)
atteso("Fessurazione QP max", round(unite[7][1], 2), 2.20)
atteso("Deformabilita car. max", round(unite[8][1], 2), 100.00)
atteso("Deformabilita QP", round(unite[10][0], 2), 0.95)
atteso("Deformabilita QP max", round(unite[10][1], 2), 1.50)
