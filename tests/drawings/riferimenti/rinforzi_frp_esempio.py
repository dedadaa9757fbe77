"""The FRP sheets of the existing example worked by hand from the records
the test gives, for tests/drawings/test_rinforzi_frp_esempio.cpp.

The example (examples/esempio_esistente.mvq): storeys 300 high; grid lines
1 and 4, 500 apart, joined on the first storey by a 30 x 50 beam; the first-storey column on grid line 1 is 30 x 40, from z = 0 to
z = 300, with the beam from grid line 1 to 2 (along x, 50 deep) framing in
at its head on its right in the sheet's elevation and the one of the
foundation storey at its foot.

Beam record: bottom sheets 20 cm wide, 2 layers of 0.165 mm over 30 / 40 /
30 % of the span; U strips in the end zones FTI and FTF of 12.5 %, 5 strips
10 cm wide each. A zone of p % is L p / 100 long; the strips of a zone are
laid from its start to its end, so their pitch is (zone - width) / (n - 1);
the sheets' area on the face as the bending check takes it (CNR-DT 200
R1/2013 §4.2.2.3: Af = n tf bf) is the same at every section of a zone.

Column record: continuous wraps in the head and foot zones of 20 %, 3
layers of 0.165 mm. The zones are laid on the height both faces share: the
right face stops under the 50-deep beam at the head, so 300 - 50 = 250,
and each zone is 20 % of it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/test_rinforzi_frp_esempio.cpp",)

# Beam.
L = 500.0
zone = [30.0, 40.0, 30.0]
lunghezze = [L * p / 100 for p in zone]
for v in lunghezze:
    atteso("lunghezza zona", v, [150, 200, 150], 1e-9)
atteso("catena", sum(lunghezze), 500, 1e-9)
n, tf, bf = 2, 0.165, 20.0
Af = n * tf / 10 * bf  # cm²
atteso("Af", Af, 0.66, 1e-12)
zona_t = L * 12.5 / 100
atteso("FTI", zona_t, 62.5, 1e-12)
passo = (zona_t - 10) / (5 - 1)
atteso("passo strisce", passo, 13.125, 1e-12)

# Column.
Lc = 300.0
condivisa = Lc - 50
atteso("altezza condivisa", condivisa, 250, 1e-12)
atteso("zona testa", condivisa * 20 / 100, 50, 1e-12)
