"""Hand figures of the general report's damage-limit chapter
(test_ovrum_stampa.cpp, RelazioneGenerale.LimiteDiDannoDelTipoDiTamponamento).

The drift limit printed is the one the check used, in thousandths of the
storey height h:
- NTC 2018 par. 7.3.6.1 (7.3.11a-b, 7.3.12-14): brittle infills 5, ductile
  infills 7.5, infills designed not to be damaged drp <= 10 (the designer's
  own figure), plain masonry 2, reinforced masonry 3;
- NTC 2008 par. 7.3.7.2: infills rigidly connected 5, infills designed not
  to be damaged drp <= 10, plain masonry 3, reinforced masonry 4.
At the operational limit state (NTC 2018 par. 7.3.6.1, NTC 2008 par. 7.3.7.2)
the drift must stay below 2/3 of the damage limit: dr < (2/3) * limit/1000 * h;
the chapter prints the limit/1000 factor with four decimals.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_stampa.cpp",)

# Cases of the test: (the code's item, the figure the record kept beside it).
# Only the "not damaged" item (code 10) takes the kept figure.
casi = [("10", 12.5), ("10", 12.5), ("7.5", 7.5), ("2", 7.5), ("10", 8.0), ("5", 7.5)]
limiti = [kept if code == "10" else float(code) for code, kept in casi]
for lim in limiti:
    atteso("limite di danno per mille", lim, [12.50, 12.5, 7.5, 2, 8.00, 5], 1e-9)
for lim in limiti:
    atteso("fattore di h all'operativita' (prima dei 2/3)", round(lim / 1000.0, 4),
           [0.0125, 0.0125, 0.0075, 0.0020, 0.0080, 0.0050], 1e-12)
