"""Covers the general data chapter prints for the plinths' bodies and piles
when the general data take them from the durability data
(tests/report/test_relazione_copriferri.cpp, CopriferriDeiPlintiNeiDatiGenerali,
DuePlintiDiDueCalcestruzzi, CalcestruzzoEsistenteColSuoCopriferro (the new
concrete's XC2 figures beside the existing one's general data),
BloccoCopriferri.OgniCopriferroConLaSuaFonte: the
socket's bars laid at the larger of its own general-data cover, 4.5 cm,
and the class's at its least bar, 8 mm).

Least cover for durability, NTC 2018 §4.1.6.1.3 with the Circolare 2019
Table C4.1.IV, bars of members other than slabs, 50 years: the environment
of NTC Table 4.1.III (ordinary X0, XC1-XC3; very aggressive XD2, XD3, XS2,
XS3), by the concrete's class against Cmin and C0 of each environment (C >= C0
the lower figure, Cmin <= C < C0 the higher, 5 mm more below Cmin). The
model's C25/30 holds fck = 250 daN/cm², ten times its class, and is read as
that class (C25/30 = Cmin of the ordinary environment).

Nominal clear cover (EN 1992-1-1 4.4.1.1 (4.1), 4.4.1.2 (4.2), 4.4.1.3(1)P
with the recommended deviation 10 mm): c_nom = max(phi, c_min,dur, 10 mm)
+ 10 mm, phi the least bar the design starts from: 12 mm the body, 16 mm
the piles, or the 32 mm the plinth preferences give the piles.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/report/test_relazione_copriferri.cpp",)

fck = 250.0 / 10                 # the class, N/mm²
AMBIENTI = {"ordinario": (25, 35, (20, 25)), "molto aggressivo": (35, 45, (40, 45))}
CLASSI = {2: ("XC2", "ordinario"), 10: ("XS3", "molto aggressivo")}


def c_dur(classe):
    cmin, c0, (basso, alto) = AMBIENTI[CLASSI[classe][1]]
    if fck >= c0:
        return basso
    return alto if fck >= cmin else alto + 5


def c_nom(classe, phi):
    return (max(phi, c_dur(classe), 10) + 10) / 10.0   # cm


atteso("XC2 corpo (cm)", c_nom(2, 12), 3.5, 1e-12)
atteso("XC2 pali (cm)", c_nom(2, 16), 3.5, 1e-12)
atteso("XS3 corpo (cm)", c_nom(10, 12), 6.0, 1e-12)
atteso("XS3 pali (cm)", c_nom(10, 16), 6.0, 1e-12)
atteso("XC2 pali da 32 mm (cm)", c_nom(2, 32), 4.2, 1e-12)

# A second plinth type of C35/45 (fck 350 daN/cm², the class 35 N/mm² = C0
# C35/45 of the ordinary environment): XC2 the lower figure 20 mm, body and
# piles max(phi, 20, 10) + 10 = 3.0 cm; the line gives 3.0 to 3.5 cm.
fck = 350.0 / 10
atteso("XC2 C35/45 corpo (cm)", c_nom(2, 12), 3.0, 1e-12)
atteso("XC2 C35/45 pali (cm)", c_nom(2, 16), 3.0, 1e-12)

# The socket of a plinth on piles (OgniCopriferroConLaSuaFonte): its own
# "Copriferro Bicchiere Plinti" 4.5 cm, or the class's nominal cover at the
# socket's least bar (8 mm) when larger; the piles' at 16 mm.
fck = 250.0 / 10
BICCHIERE = 4.5
atteso("XS3 bicchiere (cm)", max(BICCHIERE, c_nom(10, 8)), 6.0, 1e-12)
atteso("XC2 bicchiere (cm)", max(BICCHIERE, c_nom(2, 8)), 4.5, 1e-12)
atteso("XS3 pali del plinto a bicchiere (cm)", c_nom(10, 16), 6.0, 1e-12)

# The beams' and the columns' lines (CopriferriMembrature): printed only for
# members of that kind whose bars their checks lay, concrete sections and
# composite columns with bars in their concrete, each at the general data's
# figure as entered (no formula: the checks take it as given), 3.5 cm the
# beams, 2.5 cm the columns. Which cases print which line, by that rule:
CASI = {  # case: (beam material, column material, composite column bars)
    "calcestruzzo": ("ca", "ca", 0), "tutto in acciaio": ("acciaio", "acciaio", 0),
    "tutto in legno": ("legno", "legno", 0), "travi in acciaio": ("acciaio", "ca", 0),
    "pilastri in acciaio": ("ca", "acciaio", 0), "pilastri composti con ferri": ("acciaio", "composta", 8),
    "pilastri composti senza ferri": ("acciaio", "composta", 0),
}
for nome, (trave, pilastro, barre) in CASI.items():
    righe = (trave == "ca") + (pilastro == "ca" or (pilastro == "composta" and barre > 0))
    print(f"{nome}: {righe} righe")
atteso("Copriferro Travi di Elevazione in C.A. (cm)", 3.5, 3.5, 0)
atteso("Copriferro Pilastri in C.A. (cm)", 2.5, 2.5, 0)
