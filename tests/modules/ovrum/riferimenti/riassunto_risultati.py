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
