#!/usr/bin/env python3
"""Hand figures of the SI-ERC pages compiled from the frame fixture of
tests/modules/sierc/test_sierc_compila.cpp (the sources of SorgentiTelaio in
test_sierc.cpp with floor loads, materials, two picked columns and one
wall on two storeys), and of the page rules the compile applies.

Units as the data file writes them (D.M. 17/01/2018 §3.1, §3.2.4, §4.1.2.1):
the solver's storey mass is already in t (daN s²/cm), levels in m (cm/100),
floor loads in kN/m² (daN / 100 / m²), fcd = αcc fck / γc with αcc 0.85
and γc 1.5 in daN/cm².
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc_compila.cpp",)

# Storeys: three solver levels (the base and two storeys), no basement.
livelli = 3
interrati = 0
piani = livelli - 1
atteso("numero di piani dell'edificio (fuori terra)", piani - interrati, 2)

# Geometry page, storey grid: mean levels 300 and 600 cm, masses 25 and 20 t.
atteso("quota del piano 1 [m]", 300 / 100, 3.00)
atteso("quota del piano 2 [m]", 600 / 100, 6.00)
atteso("massa sismica del piano 1 [t]", 25, 25.00)
atteso("massa sismica del piano 2 [t]", 20, 20.00)
atteso("rigidezza torsionale del piano 1 [kN m]", 5e9 / 1e4, 500000.00)
# Identification page: the total seismic mass of the storeys above ground.
atteso("massa sismica totale [t]", 25 + 20, 45.00)

# Loads page: level 1 carries 30 000 daN of G1 on 100 m², 20 000 of G2 and
# 20 000 of Qk on the same area; level 2 12 000 daN of Qk on 80 m².
atteso("G1 al m² del piano 1 [kN/m²]", 30000 / 100 / 100, 3.00)
atteso("G2 al m² del piano 1 [kN/m²]", 20000 / 100 / 100, 2.00)
atteso("Qk1 del piano 2 [kN/m²]", 12000 / 100 / 80, 1.50)
# The fundamental combination's first row: γG1, γG2, γQ, 0.5 γQ (NTC 2018 tab. 2.6.I).
atteso("SLU riga Qk1, Qk2 [-]", 0.5 * 1.5, 0.75)

# Structural data page: the least strengths of the picks.
fcd_travi = 0.85 * 280 / 1.5
fcd_pilastri = 0.85 * 250 / 1.5
atteso("fcd delle travi [daN/cm²]", round(fcd_travi, 2), 158.67)
atteso("fcd di pilastri e pareti [daN/cm²]", round(fcd_pilastri, 2), 141.67)
# The class bands of the page (upper bounds of fcd, inclusive): 158.67 is
# the bound of item 5 (C 28/35), 141.67 that of item 4 (C 25/30).
bande = [45.33, 68, 90.67, 113.33, 141.67, 158.67, 181.33, 198.33, 226.67, 255]


def classe(v):
    for k, b in enumerate(bande):
        if v <= b:
            return k
    return 10


atteso("voce della classe delle travi", classe(round(fcd_travi, 2)), 5)
atteso("voce della classe di pilastri e pareti", classe(round(fcd_pilastri, 2)), 4)
atteso("voce per 45.33", classe(45.33), 0)
atteso("voce per 255", classe(255), 9)
atteso("voce per 255.01", classe(255.01), 10)

# Element lists: two picked columns (storey 1 interior, storey 2 corner),
# one wall on the two storeys.
atteso("righe dei pilastri", 2, 2)
atteso("righe delle pareti", 1 * 2, 2)
# Beam types: (L - 4) div 2 with L the last index of the structural data;
# five values give none, nine give two.
atteso("tipi di trave con 5 valori", (4 - 4) // 2, 0)
atteso("tipi di trave con 9 valori", (8 - 4) // 2, 2)

# Marks of a file fresh from the generator, intervention on an existing
# building, both systems with sub-types, no isolation: 2 (the regularity
# marks) + 7 open items on page 4.
atteso("voci aperte della tipologia", 2 + 7, 9)
# Peak ground acceleration shown in m/s² (value in g times 9.81).
atteso("ag dopo l'intervento [m/s²]", round(0.25 * 9.81, 4), 2.4525)
# The message of beam data without beam types: 25 + 1 + 40 characters.
atteso("caratteri del messaggio", len("Errore nei dati di input:\rNon sono state selezionate Travi in C.A."), 66)

# Identification page with one basement storey and isolators (NTC 2018
# §7.3.6: SLC checked with isolation): SLD, SLV, SLC give 1 + 2·3 columns,
# one storey above the basement with its 20 t.
atteso("colonne degli spostamenti", 1 + 2 * 3, 7)
atteso("massa sismica sopra l'interrato [t]", 20, 20.00)
# Accidental eccentricity 10 % (§7.2.6): the third item ("2").
e = 10
atteso("voce dell'eccentricità", 0 if e < 5 else 1 if e < 10 else 2, 2)
# Non-linear static with two storeys of 5 values: the pushover block at w.
atteso("w della statica non lineare", 10 + 5 * 2, 20)
