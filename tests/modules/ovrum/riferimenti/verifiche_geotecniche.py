"""Partial factors the geotechnical checks chapter of the general report
prints (test_ovrum_riassunto.cpp, VerificheGeotecniche), from the code's
tables (D.M. 14/01/2008 and D.M. 17/01/2018, chapter 6):
- Tab. 6.2.I, actions, unfavourable: gamma_G1 1.3 (A1) / 1.0 (A2),
  gamma_G2 1.5 / 1.3, gamma_Qi 1.5 / 1.3;
- Tab. 6.2.II, soil parameters: tan(phi'k) and c'k 1.0 (M1) / 1.25 (M2),
  cuk 1.0 / 1.4, unit weight 1.0 / 1.0;
- Tab. 6.4.I, shallow foundations, bearing capacity: R1 1.0, R2 1.8, R3 2.3;
- Tab. 6.4.II, piles (bored / driven): base R1 1.0, R2 1.70 / 1.45,
  R3 1.35 / 1.15; lateral in compression R2 1.45 / 1.45, R3 1.15 / 1.15;
  total R2 1.60 / 1.45, R3 1.30 / 1.15; lateral in tension R2 1.60 / 1.60,
  R3 1.25 / 1.25 (the R1 and R2 columns are the 2008 decree's; the 2018
  decree keeps R3 only)."""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_riassunto.cpp",)

AZIONI = {"G1": (1.3, 1.0), "G2": (1.5, 1.3), "Qi": (1.5, 1.3)}
TERRENO = {"cu": (1.0, 1.4)}
SUPERFICIALI = {"R1": 1.0, "R2": 1.8, "R3": 2.3}
# (R1, R2, R3)
TRIVELLATI = {"base": (1.0, 1.70, 1.35), "laterale_compressione": (1.0, 1.45, 1.15),
              "totale": (1.0, 1.60, 1.30), "laterale_trazione": (1.0, 1.60, 1.25)}
INFISSI = {"base": (1.0, 1.45, 1.15), "laterale_compressione": (1.0, 1.45, 1.15),
           "totale": (1.0, 1.45, 1.15), "laterale_trazione": (1.0, 1.60, 1.25)}

atteso("gamma_G2 A1", AZIONI["G2"][0], 1.5)
atteso("gamma_G2 A2", AZIONI["G2"][1], 1.3)
atteso("gamma_cu M2", TERRENO["cu"][1], 1.4)
atteso("gamma_R superficiali R2", SUPERFICIALI["R2"], 1.8)
atteso("trivellati base R2", TRIVELLATI["base"][1], 1.70)
atteso("trivellati totale R2", TRIVELLATI["totale"][1], 1.60)
atteso("infissi base R3", INFISSI["base"][2], 1.15)
atteso("infissi laterale in trazione R3", INFISSI["laterale_trazione"][2], 1.25)
