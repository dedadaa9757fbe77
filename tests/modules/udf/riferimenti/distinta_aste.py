#!/usr/bin/env python3
"""The members' bill of the joint model, by hand (cm, daN/m, daN).

The example building: grid 500 x 450 cm, storeys every 320 cm. Its top
storey (3) has a steel column HE 200 B on line 1 (the storey below's too),
a timber column GL24h 30 x 30 on line 3, a steel beam IPE 300 from line 1
to line 2 (500 cm) and a timber beam GL24h 20 x 40 from line 1 to line 4
(450 cm). Materials of the model: steel S275 7850 daN/m3 (NTC 2018
Tab. 3.1.I, 78.5 kN/m3), timber GL24h 420 daN/m3.

Unit weight = area x unit weight of the material: a steel type named after
a catalogue profile takes the profile's area (data/steel_profiles_I.csv,
A_cm2, root radii included), a timber type its outline b x h.
Clear length = distance of the member's nodes - its two end pieces; a line
is one row however many pieces the joint model cut it into; weight = unit
weight x clear length / 100.

The timber joints' fasteners: per kind, diameter and fu,k, the number of
each designed joint's sides and groups, per row x rows x groups.

End pieces of the test: the IPE 10 cm at line 1 and 12.5 cm at line 2; the
lower HE column 5 cm at its foot, the upper 30 cm at their common node.
"""
import csv
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_distinta.cpp",)

_dati = _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../../data/steel_profiles_I.csv")
with open(_dati, newline="") as f:
    area = {r["designation"]: float(r["A_cm2"]) for r in csv.DictReader(f)}

g_acciaio, g_legno = 7850.0, 420.0  # daN/m3
pu_ipe = area["IPE 300"] / 1e4 * g_acciaio
pu_he = area["HE 200 B"] / 1e4 * g_acciaio
pu_trave = 20 * 40 / 1e4 * g_legno
pu_colonna = 30 * 30 / 1e4 * g_legno
print(f"unit weights: IPE 300 {pu_ipe:.4f}, HE 200 B {pu_he:.4f}, beam {pu_trave}, column {pu_colonna} daN/m")
atteso("peso unitario IPE 300 (stampato)", round(pu_ipe, 1), 42.2, 1e-9)


def peso(pu, luce):
    return pu * luce / 100


# As imported: the run of the two HE columns (320 - 5 + 320 - 30), the
# IPE's line (500 - 10 - 12.5), the timber beam and column whole.
run = 320 - 5 + 320 - 30
ipe = 500 - 10 - 12.5
atteso("luce colonne HE", run, 605.0)
atteso("peso colonne HE", peso(pu_he, run), 370.822, 2e-3)
atteso("luce IPE", ipe, 477.5)
atteso("peso IPE", peso(pu_ipe, ipe), 201.700, 2e-3)
atteso("luce trave legno", 450.0, 450.0)
atteso("peso trave legno", peso(pu_trave, 450), 151.200, 2e-3)
atteso("luce colonna legno", 320.0, 320.0)
atteso("peso colonna legno", peso(pu_colonna, 320), 120.960, 2e-3)

# The IPE cut at 150 and 350 cm from line 1: pieces 150, 200, 150.
# A joint at the first cut that does not keep the pieces joined breaks
# the line: 150 - 10, then 200 + 150 - 12.5.
atteso("luce primo pezzo", 150 - 10, 140.0)
atteso("peso primo pezzo", peso(pu_ipe, 140), 59.137, 2e-3)
atteso("luce resto", 200 + 150 - 12.5, 337.5)
atteso("peso resto", peso(pu_ipe, 337.5), 142.563, 2e-3)
# The middle piece of HE 200 B: three rows.
atteso("luce pezzo HE", 200.0, 200.0)
atteso("peso pezzo HE", peso(pu_he, 200), 122.586, 2e-3)
atteso("luce ultimo pezzo", 150 - 12.5, 137.5)
atteso("peso ultimo pezzo", peso(pu_ipe, 137.5), 58.081, 2e-3)

# The column run cut at the common node: 320 - 5 and 320 - 30.
atteso("luce colonna sotto", 320 - 5, 315.0)
atteso("peso colonna sotto", peso(pu_he, 315), 193.073, 2e-3)
atteso("luce colonna sopra", 320 - 30, 290.0)
atteso("peso colonna sopra", peso(pu_he, 290), 177.749, 2e-3)

# The structure's table: each weight as printed (one decimal), summed.
stampati = [round(peso(pu_he, run), 1), round(peso(pu_ipe, ipe), 1), round(peso(pu_trave, 450), 1),
            round(peso(pu_colonna, 320), 1)]
print("printed weights", stampati)
atteso("peso HE stampato", stampati[0], 370.8, 1e-9)
atteso("peso IPE stampato", stampati[1], 201.7, 1e-9)
atteso("totale struttura", round(sum(stampati), 1), 844.7, 1e-9)
atteso("luce totale", run + ipe + 450 + 320, 1852.5)
# A lattice girder without a record: its member by unit weight.
atteso("travatura senza record", peso(pu_trave, 450), 151.2, 2e-3)

# The fasteners: a joint of 2 x 3 bolts M12 (fu,k 800) with its support's
# side of 2 groups of 2 x 2 and a brace's group of 1 x 2; a joint of 1 x 4
# dowels 16 mm; a joint only listed (2 x 2) with its support's side (3 x 3)
# and screws kept "da verificare": nothing; a shoe's flaps 1 x 2 bolts M10.
bulloni12 = 2 * 3 + 2 * 2 * 2 + 1 * 2
atteso("bulloni M12", bulloni12, 16, 0)
atteso("spinotti 16", 1 * 4, 4, 0)
atteso("bulloni M10 della scarpa", 1 * 2, 2, 0)
