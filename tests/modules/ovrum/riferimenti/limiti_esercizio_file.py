"""Hand figures of the serviceability limits the general report keeps in
its data file and prints beside the members' checks
(test_ovrum.cpp: FileRelazione.Versione3ConILimitiDellePreferenze and the
older layouts; test_ovrum_pannelli.cpp:
PannelliRelazione.LimitiDiEsercizioSalvatiERiaperti; test_ovrum_riassunto.cpp:
RiassuntoRisultati.TabelleSLEConILimitiDellaRelazione).

A file written before the limits were kept reads the default check
preferences of NTC 2018:
- stresses, NTC 2018 par. 4.1.2.2.5.1 and 4.1.2.2.5.2: concrete
  sigma_c <= 0.60 fck in the characteristic combination, <= 0.45 fck in the
  quasi-permanent one (the frequent row keeps the same 0.45); steel
  sigma_s <= 0.80 fyk;
- crack widths, NTC 2018 par. 4.1.2.2.4, table 4.1.IV (ordinary
  environment, bars little sensitive to corrosion): frequent w3 = 0.4 mm,
  quasi-permanent w2 = 0.3 mm; the rafts' characteristic row the tightest
  w1 = 0.2 mm; the beams' characteristic row 0.5 mm (a width the code does
  not bind, the preferences' own); the columns 0.4 mm in every row;
- deflection, Circolare 2019 C4.1.2.2.2: 1/500 of the span for beams that
  carry brittle partitions; the rafts 1/100 (the preferences' own).

The file's block: one Integer (the 15 families of the summary), then per
family 3 combinations x 4 Singles.

The printed cells: two decimals for the factors and the crack width, three
for the deflection ratio (0.2 mm prints "0.20", 1/250 prints "0.004").
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum.cpp", "tests/modules/ovrum/test_ovrum_pannelli.cpp",
            "tests/modules/ovrum/test_ovrum_riassunto.cpp")

atteso("sigma_c caratteristica / fck", 0.60, 0.6, 1e-9)
atteso("sigma_c quasi permanente / fck", 0.45, 0.45, 1e-9)
atteso("sigma_s / fyk", 0.80, 0.8, 1e-9)
atteso("w3 frequente (mm)", 0.4, 0.4, 1e-9)
atteso("w2 quasi permanente (mm)", 0.3, 0.3, 1e-9)
atteso("w1 platee caratteristica (mm)", 0.2, 0.2, 1e-9)
atteso("freccia / luce travi", 1 / 500, 0.002, 1e-12)
atteso("freccia / luce platee", 1 / 100, 0.01, 1e-12)

famiglie, combinazioni, valori = 15, 3, 4
# The first Single of the block (family 0, characteristic, fck) sits 720
# bytes before the file's end.
atteso("posizione del primo limite dalla fine", famiglie * combinazioni * valori * 4, 720, 0)

# The engineer's figures of the panels' test: a comma read as the decimal
# point, a deflection of 1/250 of the span.
atteso("0,75 letto", float("0,75".replace(",", ".")), 0.75, 1e-12)
atteso("freccia 1/250", 1 / 250, 0.004, 1e-12)
atteso("stampa 0.2 mm", float("%.2f" % 0.2), 0.20, 1e-12)
assert "%.2f" % 0.2 == "0.20" and "%.3f" % (1 / 250) == "0.004"
