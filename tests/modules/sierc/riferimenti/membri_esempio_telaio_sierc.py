"""The member pages of the framed example's data file, by hand.

The beam, the first column (both of the first storey) and, from the walls
example, the first wall that "Esporta" writes for the shared examples: their
bar lists are copied below from the files as generated, and the page fields
are worked from them with the layer rules of the filing's member sheets
(strati_membri_sierc.py: four layers along an axis, a beam's counted from
the top). These are the regional form's rules, not a code clause: a bar of
diameter d (mm) has area pi d^2 / 400 cm^2; a wall's bars per metre are its
distributed area over one bar's area, shown to a whole bar.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402
from strati_membri_sierc import area, strati, trave  # noqa: E402

TEST_CPP = ("tests/modules/sierc/test_sierc_esempi.cpp",)


def numeri(lista):
    return [float(x) for x in lista.split("@")[1:]]


# The beam "Ultimo solaio - Interna X": two sections 30 x 50, no flange
# (hf 0), 16 mm bars in the 1st (4 + 6), 14 mm in the 2nd (6 + 7): its end
# sections' response-curve forces read on the line between stations ask
# less steel (before, 18 mm 4 + 6 and 16 mm 5 + 6: 15.27 / 10.18 and
# 12.06 / 10.05 cm2).
SEZ1 = ("@4.60@4.60@11.53@4.60@18.47@4.60@25.40@4.60@4.60@45.40@8.76@45.40@12.92@45.40@17.08@45.40"
        "@21.24@45.40@25.40@45.40", "@16" * 10)
SEZ2 = ("@4.50@4.50@8.70@4.50@12.90@4.50@17.10@4.50@21.30@4.50@25.50@4.50@4.50@45.50@8.00@45.50"
        "@11.50@45.50@15.00@45.50@18.50@45.50@22.00@45.50@25.50@45.50", "@14" * 13)
for pt, di in (SEZ1, SEZ2):
    p, d = numeri(pt), numeri(di)
    g = trave(p[1::2], d, 50, 0)
    # Bottom bars at y 4.60 (4.50): layer 4; top bars at 45.40 (45.50): layer 1.
    for x in g:
        atteso("trave dell'esempio, strati", round(x, 2), [12.06, 0.0, 0.0, 8.04, 10.78, 0.0, 0.0, 9.24])
    atteso("trave dell'esempio, barre", len(d), [10, 13])
print("barre da 16 e 14 mm", area(16), area(14))  # 2.0106, 1.5394 cm2

# The interior column 50 x 50: twenty 14 mm bars, six on each side's row
# (corners and four between), so along either axis six distinct levels
# from 4.50 to 45.50: r = 41, levels at 4.5 + 41/3 and 4.5 + 82/3, the
# middle 25.0 holds no bar; rows at 4.50 (6 bars) to layer 1, 12.70 and
# 20.90 (2 each) to layer 2, 29.10 and 37.30 to layer 3, 45.50 (6) to 4.
PIL = ("@4.50@4.50@45.50@4.50@4.50@45.50@45.50@45.50@12.70@4.50@12.70@45.50@20.90@4.50@20.90@45.50"
       "@29.10@4.50@29.10@45.50@37.30@4.50@37.30@45.50@4.50@12.70@45.50@12.70@4.50@20.90@45.50@20.90"
       "@4.50@29.10@45.50@29.10@4.50@37.30@45.50@37.30", "@14" * 20)
p, d = numeri(PIL[0]), numeri(PIL[1])
atteso("pilastro dell'esempio, barre", len(d), 20)
for asse in (p[1::2], p[0::2]):
    cmin, cmax, l1, l2, g = strati(asse, d)
    for x in (cmin, l1, l2, cmax):
        atteso("pilastro dell'esempio, livelli", round(x, 2), [4.5, 18.17, 31.83, 45.5])
    for x in g:
        atteso("pilastro dell'esempio, aree", round(x, 2), [9.24, 6.16, 6.16, 9.24])
print("barra da 14 mm", area(14))  # 1.5394 cm2: 6 bars 9.236, 4 bars 6.158

# The walls example's first wall "Parete 10-11 imp. 1": vertical 21.34
# cm2/m of 12 mm bars, horizontal 4.02 cm2/m of 8 mm bars.
print("parete, barre verticali al metro", 21.34 / area(12))  # 18.868
atteso("parete, barre verticali al metro mostrate", round(21.34 / area(12)), 19)
atteso("parete, barre orizzontali al metro mostrate", round(4.02 / area(8)), 8)
