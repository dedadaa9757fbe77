# Verification summary of the piles' bearing capacity and of the steel,
# timber and composite members of test_riepilogo_membrature.cpp, by hand.
# Every summary cell keeps capacity over demand (>= 1 satisfied).
# - Pile axial bearing capacity (NTC 2018 §6.4.3.1, D.M. 11/03/1988 §C.5.3):
#   the check passes it when Qu/Qsd reaches the factor the plinth
#   preferences ask (taken as 1 below 1); the cell keeps (Qu/Qsd) / asked,
#   so that the cell is >= 1 exactly when the check passed. The transverse
#   limit load's factor Hult/Hsd is judged against 1 and kept as it is; a
#   resin pile has none; a cap whose piles were not checked gives nothing.
# - Steel (NTC 2018 §4.2.4.1) and timber (NTC 2018 §4.4.8) member checks
#   keep demand over capacity Sd/Rd (<= 1 satisfied): the cell takes Rd/Sd,
#   10000 with no demand (Sd/Rd = 0).
# - Composite columns (EN 1994-1-1 §6.7.3): the stored factors of each
#   action are already capacity over demand; bending is left out where the
#   compression leaves no bending resistance (mu = 0).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/app/test_riepilogo_membrature.cpp",)


def cs_chiesto(pref):
    return pref if pref >= 1 else 1.0


# (asked factor, Qu/Qsd, Hult/Hsd or None, SLD Qu/Qsd or None, pile checked)
pali = [
    (2.0, 1.8, 2.5, 2.4, True),    # fails against 2: 0.9
    (1.5, 1.8, 3.0, None, True),   # passes: 1.2
    (0.5, 1.8, 1.1, None, True),   # asked below 1 -> 1: 1.8, transverse 1.1
    (2.5, 3.0, None, None, True),  # resin pile: 1.2, no transverse factor
    (2.0, 1.8, 2.5, None, False),  # piles not checked (code 103): nothing
    (1.0, 0.95, 1.3, None, True),  # one pile of the column's section: 0.95
]
for pref, sf, hult, sld, fatto in pali:
    if not fatto:
        print("palo non verificato: nessuna cella")
        continue
    cs = cs_chiesto(pref)
    v = [sf / cs] + ([hult] if hult is not None else [])
    print("Pali SLV CarLim", pref, sf, "->", min(v), max(v))
    atteso("Pali SLV CarLim min", min(v), [0.9, 1.2, 1.1, 1.2, 0.95], 1e-6)
    atteso("Pali SLV CarLim max", max(v), [2.5, 3.0, 1.8, 1.2, 1.3], 1e-6)
    if sld is not None:
        atteso("Pali SLD CarLim", sld / cs, 1.2, 1e-6)
        print("Pali SLD CarLim", sld / cs)
    # The check's own outcome and the cell's agree.
    assert (sf >= cs) == (sf / cs >= 1)


def rd_su_sd(r):
    return 1.0 / r if r > 0 else 10000.0


# Steel beam: SLV resistance 0.8, stability 1.25, deformability 0.5; SLD
# resistance 0.4.
atteso("TraveME SLV FlessComp", rd_su_sd(0.8), 1.25, 1e-6)
atteso("TraveME SLV StabEl", rd_su_sd(1.25), 0.8, 1e-6)
atteso("TraveME SLV Deform", rd_su_sd(0.5), 2.0, 1e-6)
atteso("TraveME SLD FlessComp", rd_su_sd(0.4), 2.5, 1e-6)
# Timber beam: bending 0.4, shear 0.25, lateral-torsional buckling 0.625,
# deflection 0.5.
for x in (0.4, 0.25, 0.625, 0.5):
    atteso("TraveLE SLV", rd_su_sd(x), [2.5, 4.0, 1.6, 2.0], 1e-6)
# Steel column: SLV resistance 0.9; SLC resistance with no demand.
atteso("PilastroME SLV FlessComp", rd_su_sd(0.9), 1.1111111, 1e-6)
atteso("PilastroME SLC FlessComp", rd_su_sd(0.0), 10000.0)
# Timber column: bending 1.6 (fails).
atteso("PilastroLE SLV FlessComp", rd_su_sd(1.6), 0.625, 1e-6)
# Composite column: action 1 (FsN 1.4, bending 2.0, 3.0, 1.6, shear 5, 6);
# action 2 compressed with mu = 0 (FsN 0.8, shear 4, 7; bending left out).
# The factors go into the concrete columns' family cell only.
composta = [1.4, 2.0, 3.0, 1.6, 5.0, 6.0, 0.8, 4.0, 7.0]
atteso("composta minimo", min(composta), 0.8)
atteso("composta massimo", max(composta), 7.0)
# Least at SLV over every family: the timber column's 1 / 1.6.
atteso("minimo SLV", min([1.25, 0.8, 2.0, 2.5, 4.0, 1.6, 2.0, 1.0 / 0.9, 0.625] + composta), 0.625)
print("acciaio, legno, composta: ok")
