#!/usr/bin/env python3
"""Expected figures of the drawing sheets, worked by hand from the paper
sizes, the scale and the drawings the tests hand in.

Units. A drawing is in cm of the real object; a sheet opened at 1:n holds
n units per millimetre of paper, i.e. one unit is one millimetre of the real
object at that scale. Printable area = sheet less its margins.
"""
import math

# ISO 216 A3, landscape (ISO 216: 297 x 420 mm).
W, H = 420.0, 297.0
MARGINE = 10.0
SCALA = 50

stamp_w, stamp_h = W - 2 * MARGINE, H - 2 * MARGINE          # 400 x 277 mm
print("area_stampabile_x", stamp_w * SCALA)                   # 20000 units
print("area_stampabile_y", stamp_h * SCALA)                   # 13850 units
print("origine_area_x", MARGINE * SCALA)
print("origine_area_y", MARGINE * SCALA)

# A beam line 1,250 cm long: 12,500 mm of the real object, 250 mm of paper.
L_travata_cm = 1250.0
print("travata_unita", L_travata_cm * 10.0)                    # 12500
print("travata_carta_mm", L_travata_cm * 10.0 / SCALA)         # 250

# The line of the mapping case: 500 cm -> 5,000 units.
print("linea_unita", 500.0 * 10.0)

# Strips: drawings 600 x 300 cm at 1:50 are 120 x 60 mm of paper. One row
# per sheet: the strip is the whole printable height (277 mm >= 60 mm), and
# a row holds floor(400 / 120) = 3 drawings side by side.
dw, dh = 600.0 * 10.0 / SCALA, 300.0 * 10.0 / SCALA
per_riga = math.floor(stamp_w / dw)
righe = 1
assert dh <= stamp_h / righe
per_foglio = per_riga * righe
n = 5
fogli = []
resto = n
while resto > 0:
    fogli.append(min(per_foglio, resto))
    resto -= per_foglio
print("striscie_per_foglio", " ".join(str(f) for f in fogli))  # 3 2

# Title block: 190 mm wide, min(297 - 15, 260) = 260 mm high, on the sheet at
# 1:1 against the sheet's 1:50 units.
print("testata_larghezza", 190.0 * SCALA)                      # 9500
print("testata_altezza", min(H - 15.0, 260.0) * SCALA)         # 13000

# Text size 150 %: a text 10 cm high in the preview is 15 cm high in the
# sheet drawing, 150 mm of the real object, 150 units.
print("testo_anteprima_cm", 10.0)
print("testo_tavola_unita", 10.0 * 1.5 * 10.0)

# A polyline of 400 vertices in pieces of at most 251 joined end to start:
# each piece after the first adds 250 new vertices.
N, MAXP = 400, 251
pezzi = 1 + math.ceil((N - MAXP) / (MAXP - 1)) if N > MAXP else 1
print("polilinea_pezzi", pezzi)                                 # 2
print("polilinea_vertici_totali", N + (pezzi - 1))              # 401 (the joint counted twice)
