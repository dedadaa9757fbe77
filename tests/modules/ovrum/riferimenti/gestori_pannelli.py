"""Hand figures of the general report editor's choices that fill other
fields (test_ovrum_competenze.cpp, GestoriPannelli.VitaNominaleAnalisiELimiteDiDanno):

- the nominal life VN of the kind of work, NTC 2018 par. 2.4.1, table 2.4.I
  (the same as NTC 2008 table 2.4.I): temporary works 10 years, ordinary
  works 50, large works 100;
- the interstorey drift limit dr at the damage limit state, in thousandths
  of the storey height h, for each kind of infill of the report's code:
  NTC 2008 par. 7.3.7.2: a) infills rigidly connected to the structure
  dr < 0.005 h, b) infills designed not to be damaged dr <= drp <= 0.01 h,
  c) plain masonry structures dr < 0.003 h, d) reinforced masonry
  dr < 0.004 h; NTC 2018 par. 7.3.6.1 (7.3.11a, 7.3.11b, 7.3.12, 7.3.13,
  7.3.14): brittle infills 0.005 h, ductile infills 0.0075 h, infills
  designed not to be damaged 0.01 h, plain masonry 0.002 h, reinforced
  masonry 0.003 h.
  Only the infills designed not to be damaged have a limit the designer
  states (drp), which the window lets the user type.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_competenze.cpp",)

# NTC 2018 table 2.4.I: VN by kind of construction.
vita = {"Opere Provvisorie": 10, "Opere Ordinarie": 50, "Grandi Opere": 100}
atteso("VN opere provvisorie", vita["Opere Provvisorie"], 10)
atteso("VN opere ordinarie", vita["Opere Ordinarie"], 50)
atteso("VN grandi opere", vita["Grandi Opere"], 100)

# Drift limits dr / h, then in thousandths of h.
ntc2008 = [0.005, 0.010, 0.003, 0.004]
ntc2018 = [0.005, 0.0075, 0.010, 0.002, 0.003]
for v in [x * 1000 for x in ntc2008]:
    atteso("NTC 2008: rigidi, senza danni, muratura ordinaria, muratura armata", v, [5, 10, 3, 4], 1e-9)
for v in [x * 1000 for x in ntc2018]:
    atteso("NTC 2018: fragili, duttili, senza danni, muratura ordinaria, muratura armata", v,
           [5, 7.5, 10, 2, 3], 1e-9)

# Taking the 2008 figure by the list's place under the 2018 code would give
# ordinary masonry (place 3) the 2008 place-3 figure 4 per mille: twice the
# 2018 limit of 2.
atteso("rapporto dell'errore", ntc2008[3] / ntc2018[3], 2, 1e-12)
