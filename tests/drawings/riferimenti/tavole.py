#!/usr/bin/env python3
"""Expected figures of the drawing sheets, worked by hand from the paper
sizes, the scale and the drawings the tests hand in.

Units. A drawing is in cm of the real object; a sheet is in millimetres of
its paper, so that it prints at 1:1 on its paper size: a drawing at 1:n is
on it 10 / n units per cm, and a dimension reads the real centimetres with
DIMLFAC = n / 10. Printable area = sheet less its margins.
"""
import math

# ISO 216 A3, landscape (ISO 216: 297 x 420 mm).
W, H = 420.0, 297.0
MARGINE = 10.0
SCALA = 50

UNITA_PER_CM = 10.0 / SCALA                                  # 0.2 mm of paper per cm
stamp_w, stamp_h = W - 2 * MARGINE, H - 2 * MARGINE          # 400 x 277 mm
print("area_stampabile_x", stamp_w)
print("area_stampabile_y", stamp_h)
print("origine_area_x", MARGINE)
print("origine_area_y", MARGINE)
print("unita_per_cm", UNITA_PER_CM)

# A beam line 1,250 cm long: 12,500 mm of the real object, 250 mm of paper.
L_travata_cm = 1250.0
print("travata_unita", L_travata_cm * UNITA_PER_CM)            # 250
print("travata_carta_mm", L_travata_cm * 10.0 / SCALA)         # 250

# The line of the mapping case: 500 cm -> 100 mm of paper; its dimension
# reads 100 x 5 = 500 cm again; the arc of 60 cm is 12 mm, the symbol block
# inserted 0.2 times, the text 120 cm above the line 24 mm above it.
print("linea_unita", 500.0 * UNITA_PER_CM)
print("quota_fattore", SCALA / 10.0)
print("quota_lettura", 500.0)
print("arco_raggio", 60.0 * UNITA_PER_CM)
print("testo_sopra", 120.0 * UNITA_PER_CM)

# Rows: drawings 600 x 300 cm at 1:50 are 120 x 60 mm of paper. One strip
# (the default): rows as high as the drawings, filled from the top; a row
# holds floor(400 / 120) = 3 side by side and the sheet floor(277 / 60) = 4
# rows: the five drawings on one sheet, three and two.
dw, dh = 600.0 * 10.0 / SCALA, 300.0 * 10.0 / SCALA
per_riga = math.floor(stamp_w / dw)
righe = math.floor(stamp_h / dh)
per_foglio = per_riga * righe
n = 5
fogli = []
resto = n
while resto > 0:
    fogli.append(min(per_foglio, resto))
    resto -= per_foglio
print("striscie_per_foglio", " ".join(str(f) for f in fogli))  # 5

# Title block: 190 mm wide, min(297 - 15, 260) = 260 mm high, on the sheet at
# 1:1: as many millimetres of paper. An element of 600 cm beside it at 1:50:
# 120 mm.
print("testata_larghezza", 190.0)
print("testata_altezza", min(H - 15.0, 260.0))
print("elemento_600_cm", 600.0 * UNITA_PER_CM)

# Text size 150 %: a text 10 cm high in the preview is 15 cm high in the
# sheet drawing, 150 mm of the real object, 3 mm of paper at 1:50.
print("testo_anteprima_cm", 10.0)
print("testo_tavola_unita", 10.0 * 1.5 * UNITA_PER_CM)

# A polyline of 400 vertices in pieces of at most 251 joined end to start:
# each piece after the first adds 250 new vertices.
N, MAXP = 400, 251
pezzi = 1 + math.ceil((N - MAXP) / (MAXP - 1)) if N > MAXP else 1
print("polilinea_pezzi", pezzi)                                 # 2
print("polilinea_vertici_totali", N + (pezzi - 1))              # 401 (the joint counted twice)

# The frame example's beam line Telaio 4 of the foundation (examples/
# esempio.mvq, nubrel/EsempioEdificio.cpp): two bays of 4.50 m in Y between
# columns 50 x 50, C25/30 and B450C, cover 3.0 cm, bars of 14 mm. Span
# chain: axis to axis 450 cm; clear spans between the column faces
# 450 - 50/2 - 50/2 = 400 cm.
print("telaio4_interasse", 450)
print("telaio4_luce_netta", 450 - 25 - 25)
# Anchorage of a 14 mm bar (EN 1992-1-1 8.4.3 (8.3), 8.4.2 (8.2), Table 3.1):
# fctk,0.05 = 0.7 * 0.30 fck^(2/3); fbd = 2.25 eta1 fctk/1.5 (eta1 1 good
# bond; poor bond, under the example's NTC 2018 (4.1.2.1.1.4), fbd / 1.5,
# where the Eurocodes take eta1 0.7); lb,rqd = fi/4 * fyd/fbd with fyd = 450/1.15; lbd = lb,rqd
# for a straight bar (alpha = 1; above lb,min = max(0.3 lb, 10 fi, 100)).
# Lap l0 = alpha6 lb,rqd (8.7.3 (8.10)), alpha6 = 1.5, poor bond, the bars
# touching (alpha1 = alpha2 = 1).
fctk = 0.7 * 0.30 * 25 ** (2 / 3)
fyd = 450 / 1.15
lb = lambda eta1: 14 / 4 * fyd / (2.25 * eta1 * fctk / 1.5)
def cm(x):  # mm to cm, halves to even as the drawing rounds
    return round(x / 10)
print("telaio4_lbd_buona", cm(lb(1.0)))
print("telaio4_lbd_scarsa", cm(lb(1 / 1.5)))
print("telaio4_l0", cm(1.5 * lb(1 / 1.5)))

# Bar marks on the beam and column lines ("4ø14 L=1047", "ø8/11") print at
# least 2.5 mm, as titles (ISO 3098 sizes). A drawing unit is a cm of the
# object: at 1:n, h units print h * 10 / n mm, and the phase's text
# percentage p scales the drawn height, so the height to draw is at least
# 2.5 * n / 10 * 100 / p, never less than the 10 units the line asks.
def marca(n, p=100, h=10.0):
    return max(h, 2.5 * n / 10 * 100 / p)
print("marca_1_50", marca(50))                # 12.5 units: 2.5 mm
print("marca_1_100", marca(100))              # 25
print("marca_1_20", marca(20))                # 10 (5 mm already)
print("marca_1_50_p80", marca(50, 80))        # 15.625, printed 12.5 units: 2.5 mm
print("marca_carta_1_50_mm", marca(50) * 10 / 50)  # 2.5
# Printed: at 1:25 the line's 10 units already print 4 mm; at 1:100 the
# mark is drawn 25 units, 2.5 mm.
print("marca_carta_1_25_mm", marca(25) * 10 / 25)     # 4.0
print("marca_carta_1_100_mm", marca(100) * 10 / 100)  # 2.5
# A column line's materials box: 9 units (1.8 mm at 1:50) on lines 12
# apart; at 1:100 drawn 18 units to print 1.8 mm, its lines 12 * 18 / 9 =
# 24 units apart: 2.4 mm of paper, a line's height and a third.
h_mat = max(9.0, 1.8 * 100 / 10)
print("materiali_1_100_mm", h_mat * 10 / 100)                   # 1.8
print("materiali_passo_1_100_mm", 12 * h_mat / 9 * 10 / 100)    # 2.4
# The beam line's section list at 1:100: its title and material lines
# (10 and 8 units asked) all drawn 18 units (1.8 mm), each a quarter of its
# height clear of the next: a pitch of 1.25 x 1.8 = 2.25 mm (before, 1.5 mm
# under the title, the lines onto one another). A dimension's figure stands
# over its line by a quarter of its height plus half of it (0.75 h), so the
# line lies 1.5 h = 2.7 mm off the edge it measures, its figure a quarter of
# its height (0.45 mm) clear of the section; an in-span section's "A-A"
# centred 0.75 h = 1.35 mm over the section's top.
h_sez = 1.8
print("sezioni_passo_1_100_mm", 1.25 * h_sez)        # 2.25
print("sezioni_nome_1_100_mm", 0.75 * h_sez)         # 1.35
print("sezioni_luce_1_100_mm", 0.25 * h_sez)         # 0.45

# A plinth's sheet (one plinth, 1:25) prints on A1 at most, ISO 216: 594 x
# 841 mm (the framed example's block 300 x 300 x 80 with its column's
# starters: 612 x 637 mm of paper on one row a plan over the other, on A0;
# its plans side by side, 626 x 397 mm, an A1 lying).
print("carta_plinti_lato_lungo", 841.0)
print("carta_plinti_lato_corto", 594.0)
