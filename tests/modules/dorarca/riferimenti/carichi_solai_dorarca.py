# The floor loads of the DORAR.CA filing ("F2_AZN_Q", "F2_CAR_SUP"), by
# hand: each panel's characteristic loads (daN/m², the tables in kN/m² =
# daN/m² / 100), the use categories' combination factors of NTC 2018
# Tab. 2.5.I, the filing's category codes by the imposed loads of NTC 2018
# Tab. 3.1.II, the area of a panel inside the storey's outline (shoelace
# rule on the clipped polygon, cm², the table in m²), and the modes table's
# two-decimal rounding.
#
# Fixture (test_dorarca_carichi.cpp, CreaModelloCarichi): lines 1 (0,0),
# 2 (600,0), 3 (600,400), 4 (0,400), 5 (900,0), 6 (900,400); beams 1-2-3-4
# at storey 1 on columns from the base; a raft of 50 cm under 1-2-3-4 at the
# base (no concrete named: 2500 daN/m³). Floor type 1: own weight 320,
# G2 150, Q 300, offices (B); type 2: 250, 180, 200. Slab A (1 2 3 4) of
# type 1, carried on line 1-2 by a floor element whose side towards A (its
# left, "Dx") has type 2 and a span of 400 cm: G2 and Qk are what that side
# passes to the beam (type 2's), the own weight the slab's type's. User
# conditions: 1 permanent -50 on A (downward: +50), 2 snow +30 on A and
# -120 on the element (their sizes), 3 variable -100 on A (+100). Plate B
# (2 5 6 3): 20 cm of concrete 1 at 2400 daN/m³, own G1 60 and G2 100 (both
# non-structural loads on the plate, as the analysis applies them), Q 400,
# crowds (C). B lies outside the beams' outline, its own sides close it in
# the plan: its whole area.
# Examples (test_dorarca_esempi.cpp, DorarCAEsempi): the framed and walls
# buildings (src/platform/nubrel/EsempioEdificio.cpp, EsempioPareti.cpp):
# 2 x 2 bays of 500 x 450 cm of the examples' floor type (own weight 300,
# G2 200, Q 200, residential A), each bay carried by the beams along X; the
# framed roof's elements carry the snow of L'Aquila, zone II at 714 m:
# qs = mu1 qsk = 0.8 * 85 (1 + (714/481)^2) daN/m² (NTC 2018 §3.4.2).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca_carichi.cpp", "tests/modules/dorarca/test_dorarca_esempi.cpp")


def r2(v):
    """The files' "%1.2f" (the values here are never on a tie)."""
    return float(f"{v:.2f}")


# --- panel loads (daN/m²)
A = dict(G1=320 + 50, G2=180, Qk=200 + 100, Neve=abs(30) + abs(-120))
B = dict(G1=0.20 * 2400, G2=60 + 100, Qk=400, Neve=0)
raft = dict(G1=0.50 * 2500, G2=0, Qk=999)
# the carrying side gone (its span 0): the type's weight, the conditions
A_senza = dict(G1=320 + 50, G2=0, Qk=100, Neve=abs(30))
atteso("A G1", A["G1"], 370)
atteso("A G2", A["G2"], 180)
atteso("A Qk", A["Qk"], 300)
atteso("A neve", A["Neve"], 150)
atteso("B G1", B["G1"], 480)
atteso("B G2", B["G2"], 160)
atteso("B Qk", B["Qk"], 400)
atteso("platea G1", raft["G1"], 1250)
atteso("platea Qk", raft["Qk"], 999)
atteso("A senza lato G2", A_senza["G2"], 0)
atteso("A senza lato Qk", A_senza["Qk"], 100)
atteso("A senza lato neve", A_senza["Neve"], 30)

# --- NTC 2018 Tab. 2.5.I: psi0, psi1, psi2
psi = {"A": (0.7, 0.5, 0.3), "B": (0.7, 0.5, 0.3), "C": (0.7, 0.7, 0.6)}
atteso("psi1 B", psi["B"][1], 0.50)
atteso("psi1 C", psi["C"][1], 0.70)
atteso("psi2 C", psi["C"][2], 0.60)


# --- the filing's codes by NTC 2018 Tab. 3.1.II (kN/m² x 100 = daN/m²):
# B1 offices 2.00, B2 open to the public 3.00; C1 3.00, C2 4.00, C3 5.00;
# D1 4.00, D2 5.00; E1 storage 6.00 and more; F light vehicles 2.50;
# H roofs 0.50; equal to two decimals counts as reached.
def sigla(cat, qk):
    ge = lambda s: qk - s > -0.005  # noqa: E731
    if cat == 1:
        return "A"
    if cat == 2:
        return "B2" if ge(300) else "B1" if ge(200) else "ND"
    if cat == 3:
        return "C3" if ge(500) else "C2" if ge(400) else "C1" if ge(300) else "ND"
    if cat == 4:
        return "D2" if ge(500) else "D1" if ge(400) else "ND"
    if cat == 5:
        return "E1" if ge(600) else "E2"
    if cat == 6:
        return "F1" if ge(250) else "F2"
    if cat == 7:
        return "G1" if ge(250) else "G2"
    if cat == 8:
        return "H1" if ge(50) else "H3"
    return "ND"


casi = [(1, 200, "A"), (2, 300, "B2"), (2, 299.99, "B1"), (2, 199, "ND"), (3, 500, "C3"), (3, 400, "C2"),
        (3, 300, "C1"), (3, 250, "ND"), (4, 500, "D2"), (4, 400, "D1"), (4, 399, "ND"), (5, 600, "E1"),
        (5, 599, "E2"), (6, 250, "F1"), (6, 249, "F2"), (7, 250, "G1"), (7, 100, "G2"), (8, 50, "H1"),
        (8, 49.99, "H3"), (0, 200, "ND"), (9, 200, "ND"), (2, 299.996, "B2")]
diverse = sum(1 for c, q, s in casi if sigla(c, q) != s)
atteso("sigle diverse dal test", diverse, 0)
atteso("A: B con 300", 1 if sigla(2, A["Qk"]) == "B2" else 0, 1)
atteso("B: C con 400", 1 if sigla(3, B["Qk"]) == "C2" else 0, 1)
# two decimals: 200 and 200.001 one action, 200.01 another
atteso("200.001 uguale", 1 if abs(200.001 - 200) < 0.005 else 0, 1)
atteso("200.01 diverso", 1 if abs(200.01 - 200) < 0.005 else 0, 0)

# F2_AZN_Q rows: Qk / 100
atteso("Qk A (kN/m2)", r2(A["Qk"] / 100), 3.00)
atteso("Qk B (kN/m2)", r2(B["Qk"] / 100), 4.00)


# --- areas (cm²)
def area(p):
    s = 0.0
    for i in range(len(p)):
        x1, y1 = p[i]
        x2, y2 = p[(i + 1) % len(p)]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


# the 600 x 400 zone clipped: x 300..900 keeps 300..600; x 700..900 none;
# a triangle inside whole
atteso("metà dentro", area([(300, 0), (600, 0), (600, 400), (300, 400)]), 120000)
atteso("fuori", 0.0, 0)
atteso("triangolo", area([(100, 100), (200, 100), (200, 300)]), 10000)

# F2_CAR_SUP of the fixture: A and B inside whole
atteso("AI A (m2)", r2(area([(0, 0), (600, 0), (600, 400), (0, 400)]) / 1e4), 24.00)
atteso("AI B (m2)", r2(area([(600, 0), (900, 0), (900, 400), (600, 400)]) / 1e4), 12.00)
atteso("G1K A", r2(A["G1"] / 100), 3.70)
atteso("G2SK A", r2(A["G2"] / 100), 1.80)
atteso("QS A", r2(A["Neve"] / 100), 1.50)
atteso("G1K B", r2(B["G1"] / 100), 4.80)
atteso("G2SK B", r2(B["G2"] / 100), 1.60)

# --- the examples: each bay inside the outline, the type's loads
atteso("AI campata (m2)", r2(500 * 450 / 1e4), 22.50)
# the four bays fill the storey's outline of 10.00 x 9.00 m
atteso("somma AI piano (m2)", r2(4 * 500 * 450 / 1e4), 90.00)
atteso("pianta (m2)", r2(1000 * 900 / 1e4), 90.00)
atteso("G1K esempio", r2(300 / 100), 3.00)
atteso("G2SK esempio", r2(200 / 100), 2.00)
atteso("Qk esempio", r2(200 / 100), 2.00)
qs = 0.8 * 85.0 * (1 + (714 / 481) ** 2)
atteso("QS copertura (kN/m2)", r2(qs / 100), 2.18)

# --- modes table: "%1.2f" of the solver's values
atteso("MX modo 1", r2(78.126), 78.13)
atteso("MY modo 2", r2(80.256), 80.26)
atteso("T modo 1", r2(0.4567), 0.46)
atteso("T modo 2", r2(0.41), 0.41)

# --- line loads ("F2_CAR_LIN", kN/m = daN/m / 100): the mean of the two
# ends' values of the permanent conditions, the structural ones in G1K and
# the non-structural in G2K. Fixture: beam 2-3 (600,0)-(600,400), permanent
# 300 to 500 daN/m and a user permanent condition of 100 along it,
# non-structural 800; the beam 3-4 carries a variable load only (no row).
atteso("LI trave 2-3 (m)", r2(400 / 100), 4.00)
atteso("G1K trave 2-3", r2(((300 + 500) / 2 + 100) / 100), 5.00)
atteso("G2K trave 2-3", r2(800 / 100), 8.00)
# The framed example: the perimeter beams of storeys 1 and 2 carry their
# infill as a non-structural line load of 800 daN/m; 4 of 5.00 m and 4 of
# 4.50 m per storey, 16 rows.
atteso("righe F2_CAR_LIN esempio", 2 * (4 + 4), 16)
atteso("G2K esempio", r2(800 / 100), 8.00)
atteso("LI lungo X", r2(500 / 100), 5.00)
atteso("LI lungo Y", r2(450 / 100), 4.50)
