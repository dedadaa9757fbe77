#!/usr/bin/env python3
"""Hand figures of the structural-data and column sections of the regional
building-data file (tests/modules/sierc/test_sierc.cpp,
SiercFile.DatiStrutturaliCALeResistenzeMinime,
SiercFile.PilastriRettangolariECircolari and SiercFile.PassoStaffeNelNodo;
test_sierc_esempi.cpp, SiercEsempiPilastri.PassoStaffeNelNodoDalleVerifiche).

Structural data: design concrete strength fcd = alpha_cc fck / gamma_c with
alpha_cc 0.85 and gamma_c 1.5 (NTC 2018 4.1.2.1.1.1), strengths in daN/cm2
as the program keeps them; the least over the picked beams, and over the
picked columns and walls together; a family without picks brings concrete 1
and steel 1 (C25/30, fck 250; B450C, fyk 4500) into its minimum.

Columns: a rectangular section's bar axes at cover + stirrup + half a bar
from the faces, measured from the outline's lower-left corner; a circular
column's confined core inside the stirrups, 2 r - 2 cover - 2 stirrup
diameters (mm / 10); stirrup spacings
and the critical zone (the third block's length) from mm to cm; the check
keeps the shears in N: / 1000 gives kN; the one along x first.

Ties in the joint at a column's foot: the spacing its joint check designed
(mm / 10); where that joint has no check of its ties (the foot on the
foundation), the column's own ties at its foot, its last block, run through
it; with no tie block either the value is left for the engineer (never 0,
which would read as a joint without ties).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc.cpp",)


def fcd(fck):
    return 0.85 * fck / 1.5


materiale1 = (fcd(250), 4500.0)


def minimi(travi, pilastri, pareti):
    t = travi or [materiale1]
    pp = (pilastri or [materiale1]) + (pareti or [materiale1])
    return (min(x[0] for x in t), min(x[0] for x in pp), min(x[1] for x in t), min(x[1] for x in pp))


casi = {
    "travi e pilastri, nessuna parete": ([(fcd(280), 4500), (fcd(320), 3750)], [(fcd(320), 3750)], []),
    "nessuna trave, solo pareti": ([], [], [(fcd(280), 4500)]),
    "tutte le famiglie": ([(fcd(200), 4500)], [(fcd(280), 4500)], [(fcd(350), 4500)]),
}
r = {n: minimi(*c) for n, c in casi.items()}
for n, v in r.items():
    print(n, " ".join("%.2f" % x for x in v))
atteso("fcd C28/35 [daN/cm2]", round(fcd(280), 2), 158.67)
atteso("fcd C25/30, materiale 1 [daN/cm2]", round(fcd(250), 2), 141.67)
atteso("fcd C20/25 [daN/cm2]", round(fcd(200), 2), 113.33)
atteso("minimo travi, caso 1 [daN/cm2]", round(r["travi e pilastri, nessuna parete"][0], 2), 158.67)
atteso("minimo pilastri e pareti, caso 1", round(r["travi e pilastri, nessuna parete"][1], 2), 141.67)
atteso("fyk minimo travi, caso 1", r["travi e pilastri, nessuna parete"][2], 3750)
atteso("minimo pilastri e pareti, caso 3", round(r["tutte le famiglie"][1], 2), 158.67)
atteso("minimo travi, caso 3", round(r["tutte le famiglie"][0], 2), 113.33)

# Column 1: 30 x 50, cover 3, stirrups 8 mm, corner bars 16 mm.
cop, st, fi = 3.0, 8.0, 16.0
a = cop + st / 10 + fi / 20
print("barre pilastro 30x50:", a, 30 - a, 50 - a)
atteso("prima barra dal vertice [cm]", round(a, 2), 4.6)
atteso("barra sul lato opposto in x [cm]", round(30 - a, 2), 25.4)
atteso("barra sul lato opposto in y [cm]", round(50 - a, 2), 45.4)
atteso("zona critica, blocco 3 di 600 mm [cm]", 600 / 10, 60.0)
atteso("passo del blocco 2, 150 mm [cm]", 150 / 10, 15.0)
atteso("passo del blocco 3, 80 mm [cm]", 80 / 10, 8.0)
# The column check keeps its first shear, the element's Txz (along local
# z), after its second, Txy (along local y). A column of unrotated section
# is meshed with local y = X, z = -Y (riferimenti/assi_pilastri_sierc.py):
# the shear along x is the second, V1 = 45 230 N; column 3 of the test is
# turned by 90 degrees, its first one (V2) runs along x.
atteso("taglio lungo x, 45230 N [kN]", 45230 / 1000, 45.23)
atteso("taglio lungo y, 61870 N [kN]", 61870 / 1000, 61.87)

# Column 2: circular, radius 20, cover 3, stirrups 8 mm.
r_, cop2, st2 = 20.0, 3.0, 8.0
atteso("diametro [cm]", 2 * r_, 40.0)
atteso("diametro del nucleo confinato [cm]", round(2 * r_ - 2 * cop2 - 2 * st2 / 10, 2), 32.4)
atteso("passo del solo blocco, 120 mm [cm]", 120 / 10, 12.0)

# Column 3: 40 x 40, cover 4, stirrups 10 mm, corner bars 20 mm.
b3 = 4.0 + 10 / 10 + 20 / 20
atteso("prima barra, 40x40 [cm]", b3, 6.0)
atteso("ultima barra, 40x40 [cm]", 40 - b3, 34.0)
atteso("taglio lungo x, 28000 N [kN]", 28000 / 1000, 28.0)
atteso("taglio lungo y, 30500 N [kN]", 30500 / 1000, 30.5)
# Column 3's combination results: moments daN*cm / 10000 = kN*m (1 daN =
# 10 N, 1 cm = 0.01 m), the axial force daN / 100 = kN with the compression
# positive (the solver keeps tension positive), displacements in cm as the
# solver gives them, two decimals.
atteso("My 1 234 567 daN*cm [kN*m]", round(1234567 / 10000, 2), 123.46)
atteso("Mz -876 543 daN*cm [kN*m]", round(-876543 / 10000, 2), -87.65)
atteso("N -45 678 daN di compressione [kN]", round(45678 / 100, 2), 456.78)
atteso("ux 0.3842 cm", round(0.3842, 2), 0.38)
atteso("uy -0.0125 cm", round(-0.0125 + 1e-12, 2), -0.01)
atteso("uy 0.0703 cm", round(0.0703, 2), 0.07)

# Ties in the joint at the foot (cm; None: left empty).
def passo_nodo(nodo, passi):
    if nodo is not None and nodo > 0:
        return nodo
    if passi and passi[-1] > 0:
        return passi[-1] / 10
    return None


atteso("nodo verificato, Ø8/100 mm [cm]", passo_nodo(100 / 10, [100, 150, 80]), 10.00)
atteso("nodo senza verifica, blocco al piede 50 mm [cm]", passo_nodo(None, [110, 160, 50]), 5.00)
atteso("nodo senza verifica, due blocchi, 150 mm al piede [cm]", passo_nodo(None, [100, 150]), 15.00)
atteso("nodo senza verifica, un blocco di 120 mm [cm]", passo_nodo(None, [120]), 12.00)
atteso("passo del nodo nullo, un blocco di 120 mm [cm]", passo_nodo(0.0, [120]), 12.00)
for nome, passi in (("né nodo né staffe", []), ("blocco di passo nullo", [0])):
    assert passo_nodo(None, passi) is None, nome
    print(nome, ": lasciato vuoto")

# The examples' check runs, as their records keep them (mm): the frame's
# ground columns' blocks 110 / 160 / 50 (line 1; head, middle, foot), its
# joints on floor 1 Ø8/100 at line 1 and Ø10/80 at line 2 (Ø10/60 while
# the columns' ends read their response-curve moments as the larger of
# the two nearest stations, not on the line between them); the walls
# example's ground column of line 1 110 / 160 / 90, its floor-1 joints
# Ø8/80 at line 1 and Ø8/50 at line 2. A ground column's foot stands on the
# foundation: no joint check there.
for nome, nodo, passi in (
        ("telaio filo 1 piano 1", None, [110, 160, 50]),
        ("telaio filo 1 piano 2", 100 / 10, [110, 160, 110]),
        ("telaio filo 2 piano 2", 80 / 10, [110, 160, 110]),
        ("pareti filo 1 piano 1", None, [110, 160, 90]),
        ("pareti filo 1 piano 2", 80 / 10, [110, 160, 110]),
        ("pareti filo 2 piano 2", 50 / 10, [110, 160, 110])):
    atteso(nome + " [cm]", passo_nodo(nodo, passi), [5.00, 10.00, 8.00, 9.00, 8.00, 5.00])
