# Verification summary of the foundation, wall, raft and floor records of
# test_riepilogo_fondazioni_solai.cpp, by hand. Every factor is capacity
# over demand (>= 1 satisfied); a summary cell keeps the least and the
# largest of the factors put in it. Rules of the records:
# - footing on the ground: bending and shear by the weaker of its two
#   directions (each direction is one section, the weaker governs);
#   bearing capacity of the ground (NTC 2018 §6.4.2.1, Ed <= Rd) of the
#   short- and the long-term term, each where its check ran;
# - pile cap: the tie's bending, the shear; a bored pile's bending with
#   axial force over its two reinforcement stretches, its shear over its
#   sections (NTC 2018 §6.4.3.1: the piles' structural checks);
# - wall: every section's bending and shear factor; service stresses and
#   crack widths (NTC 2018 §4.1.2.2.4, §4.1.2.2.5) where checked;
# - floor member: bending factor per section, shear ratio V1 / Vsd
#   (resisting over acting shear, NTC 2018 §4.1.2.3.5.1), 10000 with no
#   acting shear; service factors 10000 mean "nothing judged" and are left
#   out, as are zeros (not computed).
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ test that keeps the figures checked here with atteso.
TEST_CPP = ("tests/app/test_riepilogo_fondazioni_solai.cpp",)

N = 10000.0

def cella(v):
    v = [x for x in v if x is not None]
    return (min(v), max(v)) if v else None

footing_slv_bending = min(1.8, 1.3)
footing_slv_shear = min(2.0, 2.5)
footing_bearing = cella([0.9, 1.4])
print("PlintiD SLV FlessComp", footing_slv_bending)   # 1.3
print("PlintiD SLV Taglio", footing_slv_shear)        # 2.0
print("PlintiD SLV CarLim", footing_bearing)          # (0.9, 1.4)
print("PlintiP SLV FlessComp", 1.1, "Taglio", 1.7, "SLE freq tensioni", 2.2)
print("Pali SLV PrexFlex", min(1.25, 1.05), "Taglio", min(2.2, 1.9, 3.0))  # 1.05 1.9
print("PareteCA SLV FlessComp", min(1.6, 1.35), "Taglio", min(2.4, 3.1))    # 1.35 2.4
print("Platea SLV FlessComp", min(1.7, 1.25), "Taglio", 2.6)               # 1.25 2.6

def voce(cs, v1, vsd):
    out = list(cs)
    out += [abs(a / b) if b != 0 else N for a, b in zip(v1, vsd)]
    return out

strip = voce([1.5, 1.8, 1.3], [200, 150, 80], [100, 100, 0])
print("Solaio 1 SLV", cella(strip))                   # (1.3, 10000)
atteso("Solaio 1 SLV min", cella(strip)[0], 1.3)
atteso("Solaio 1 SLV max", cella(strip)[1], 10000.0)
servizio = lambda v: [x for x in v if 0 < x < N]
print("Solaio 1 SLE rara", cella(servizio([1.2, N, N, N, N, N, 1.1])))  # (1.1, 1.2)
rara = cella(servizio([1.2, N, N, N, N, N, 1.1]))
atteso("Solaio 1 SLE rara min", rara[0], 1.1)
atteso("Solaio 1 SLE rara max", rara[1], 1.2)
print("Solaio 1 SLE frequente", cella(servizio([N, N, N, N, 2.5, N, N])))  # (2.5, 2.5)
balcony = voce([1.45, 2.0, 1.6], [300, 90, 250], [100, 0, 125])
print("Solaio 2 (balcone) SLV", cella(balcony))       # (1.45, 10000)
atteso("balcone SLV", cella(balcony)[0], 1.45)
# Counts of floor type 1: a passed strip without figures counts by its
# stored outcome (passed), the strip with figures passes (least 1.3 >= 1),
# the failed strip fails.
print("Solaio 1 esiti (superati, non superati)", (2, 1))
slv_all = [footing_slv_bending, footing_slv_shear, footing_bearing[0], 1.1, 1.7, 1.05, 1.9, 1.35, 2.4, 1.25, 2.6,
           min(strip), min(balcony)]
print("minimo SLV", min(slv_all))                    # 0.9, the footing's short-term bearing
atteso("minimo SLV", min(slv_all), 0.9)
atteso("portanza max", footing_bearing[1], 1.4)
# Raft service checks asked: stresses at rare (k 0) and quasi-permanent
# (k 2), cracking at frequent and quasi-permanent. Concrete stress factor
# 4 + k in x, 7 + k in y, steel 5; crack factor 3.5.
for k, nome in ((0, "rara"), (2, "quasi permanente")):
    print("Platea tensioni", nome, min(4 + k, 7 + k, 5.0))   # 4, 5
    atteso("Platea tensioni", min(4 + k, 7 + k, 5.0), [4.0, 5.0])

# Cast floors of the floor module (slot of kind 6): each floor keeps eleven
# outcome cells (least, largest safety factor, applies). Cells 0 sheet
# stress in phase 1, 2 ultimate bending (NTC 2018 §4.1.2.3.4), 3 shear
# (NTC 2018 §4.1.2.3.5), 6 crack width at the frequent combination
# (NTC 2018 §4.1.2.2.4). Merged: a cell applies where any floor's does, the
# smaller least, the larger largest; a cell that does not apply is left out.
gettati = [
    {0: (1.8, 2.5), 2: (1.3, 1.9), 6: (2.0, 3.0)},   # passed
    {2: (0.9, 1.4), 3: (1.6, 4.0)},                  # stored failed (cell 0 does not apply)
]
unite = {}
for f in gettati:
    for k, (mn, mx) in f.items():
        a = unite.get(k)
        unite[k] = (mn, mx) if a is None else (min(a[0], mn), max(a[1], mx))
for k, ref in ((0, (1.8, 2.5)), (2, (0.9, 1.9)), (3, (1.6, 4.0)), (6, (2.0, 3.0))):
    atteso("gettati cella min", unite[k][0], [1.8, 0.9, 1.6, 2.0])
    atteso("gettati cella max", unite[k][1], [2.5, 1.9, 4.0, 3.0])
# The SLV column takes each floor's least over its ultimate cells (0, 2,
# 3); the frequent combination the first floor's crack width, 2.0.
minimi = [min(mn for k, (mn, _) in f.items() if k in (0, 2, 3, 4)) for f in gettati]
atteso("gettati SLE frequente", min(mn for f in gettati for k, (mn, _) in f.items() if k in (6, 9)), 2.0)
print("gettati minimi per solaio", minimi)             # 1.3, 0.9
atteso("gettati SLV min", min(minimi), 0.9)
atteso("gettati SLV max", max(minimi), 1.3)
# Counts: the first passes (1.3 >= 1, stored passed), the second fails
# (0.9 < 1, stored failed), the floor never checked is not run.
print("gettati esiti (superati, non superati, non eseguiti)", (1, 1, 1))

# Two cast floors of kind 7, every cell in the summary's column of its
# check: 0 sheet stress in the casting phase, 2 bending (NTC 2018
# §4.1.2.3.4), 3 shear (§4.1.2.3.5), 4 punching: ultimate (SLV); 1 the
# casting phase's deflection, under unfactored (characteristic) loads; 5, 6,
# 7 crack width (§4.1.2.2.4) and 8, 9, 10 deflection (§4.1.2.2.2) in the
# characteristic, frequent and quasi-permanent combination. The service
# deflection of a combination comes from the stored deflection results,
# where the module ran that combination (flags 1..3).
COLONNA = {0: "SLV", 2: "SLV", 3: "SLV", 4: "SLV", 1: "rara", 5: "rara", 8: "rara",
           6: "freq", 9: "freq", 7: "qp", 10: "qp"}
def frecce(presenti, car, freq, qp):
    out = {}
    for k, flag, v in ((8, presenti[1], car), (9, presenti[2], freq), (10, presenti[3], qp)):
        if flag and v:
            out[k] = (min(v), max(v))
    return out
A = {0: (1.40, 2.10), 1: (1.10, 1.60), 2: (1.25, 3.00), 6: (1.90, 2.60), 7: (1.30, 2.20)}
A.update(frecce((0, 0, 1, 1), [0.5], [2.5, 1.8], [1.2, 1.5]))      # 0.5: flag 1 clear, left out
B = {2: (1.05, 1.50), 3: (2.20, 5.00), 4: (1.70, 1.70), 7: (0.85, 1.10)}
B.update(frecce((1, 1, 0, 1), [3.0, 100.0], [], [0.95]))
unite = {}
for f in (A, B):
    for k, (mn, mx) in f.items():
        a = unite.get(k)
        unite[k] = (mn, mx) if a is None else (min(a[0], mn), max(a[1], mx))
atteso("kind 7 cella 0 min", unite[0][0], 1.4)
atteso("kind 7 cella 0 max", unite[0][1], 2.1)
atteso("kind 7 cella 1 min", unite[1][0], 1.1)
atteso("kind 7 cella 1 max", unite[1][1], 1.6)
atteso("kind 7 cella 2 min", unite[2][0], 1.05)
atteso("kind 7 cella 2 max", unite[2][1], 3.0)
atteso("kind 7 cella 3 min", unite[3][0], 2.2)
atteso("kind 7 cella 3 max", unite[3][1], 5.0)
atteso("kind 7 cella 4 min", unite[4][0], 1.7)
atteso("kind 7 cella 4 max", unite[4][1], 1.7)
atteso("kind 7 cella 6 min", unite[6][0], 1.9)
atteso("kind 7 cella 6 max", unite[6][1], 2.6)
atteso("kind 7 cella 7 min", unite[7][0], 0.85)
atteso("kind 7 cella 7 max", unite[7][1], 2.2)
atteso("kind 7 cella 8 min", unite[8][0], 3.0)
atteso("kind 7 cella 8 max", unite[8][1], 100.0)
atteso("kind 7 cella 9 min", unite[9][0], 1.8)
atteso("kind 7 cella 9 max", unite[9][1], 2.5)
atteso("kind 7 cella 10 min", unite[10][0], 0.95)
atteso("kind 7 cella 10 max", unite[10][1], 1.5)
assert 5 not in unite
colonne = {}
for f in (A, B):
    for col in ("SLV", "rara", "freq", "qp"):
        v = [mn for k, (mn, _) in f.items() if COLONNA[k] == col]
        if v:
            colonne.setdefault(col, []).append(min(v))
atteso("kind 7 colonna SLV min", min(colonne["SLV"]), 1.05)
atteso("kind 7 colonna SLV max", max(colonne["SLV"]), 1.25)
atteso("kind 7 colonna rara min", min(colonne["rara"]), 1.1)
atteso("kind 7 colonna rara max", max(colonne["rara"]), 3.0)
atteso("kind 7 colonna freq min", min(colonne["freq"]), 1.8)
atteso("kind 7 colonna freq max", max(colonne["freq"]), 1.8)
atteso("kind 7 colonna qp min", min(colonne["qp"]), 0.85)
atteso("kind 7 colonna qp max", max(colonne["qp"]), 1.2)
atteso("kind 7 minimo SLV", min(colonne["SLV"]), 1.05)
atteso("kind 7 minimo SLE", min(min(colonne[c]) for c in ("rara", "freq", "qp")), 0.85)
