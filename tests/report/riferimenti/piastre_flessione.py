# Resisting moment of the raft of the walls-on-raft example, per metre of
# width, by hand: rectangular stress block 0.8*x at fcd (EN 1992-1-1 3.1.7,
# NTC 4.1.2.1.2.2), bars yielding at fyd; strip b = 100 cm.
#   x = As*fyd / (0.8*b*fcd),  MRd = As*fyd*(d - 0.4*x)
# Units daN, cm. Concrete C25/30: fcd = 0.85*250/1.5; steel B450C:
# fyd = 4500/1.15. Raft 50 cm thick, cover 4 cm. The bars are the ones the
# raft's design lays, which the C++ test reads from the record (the figures
# below follow them only as long as the design gives these): today
# phi 16 / 12 cm in both layers, the inner, along x (row X), one outer bar
# further in (cover 5.6 cm), the outer, along y (row Y), at the cover.
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the printed resistances (its raft's main rows).
TEST_CPP = ("tests/report/test_verifiche_piastre_relazione.cpp",)

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
h, b = 50.0, 100.0
for nome, phi, passo, cop in (("X", 16, 12.0, 5.6), ("Y", 16, 12.0, 4.0)):
    As = math.pi * (phi / 20) ** 2 * 100 / passo
    d = h - cop - phi / 20
    x = As * fyd / (0.8 * b * fcd)
    MRd = As * fyd * (d - 0.4 * x)
    print(f"{nome}: As={As:.2f} cm2/m d={d:.2f} cm x={x:.2f} cm MRd={MRd / 100:.0f} daNm/m")
    # As printed (daN·m/m, no decimals); the check's own single-precision
    # figure may differ by a unit in the last place.
    atteso("MRd " + nome + " [daNm/m]", MRd / 100, [27069, 28118], 0.6)
