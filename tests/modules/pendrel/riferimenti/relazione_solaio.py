#!/usr/bin/env python3
"""Hand figures of the floor report (tests/modules/pendrel/test_pdl_relazione.cpp) and of
the building report's module-floor annex (tests/report/test_allegato_solai_modulo.cpp).

What the report prints of a check is the check's stored figure, two
decimals: moments are stored in daN*cm and printed in daN*m (divided by
100), forces in daN, deflections and widths in mm, punching in kN. The
factor cell is the factor itself up to 100 and ">100" above it (the
zero-demand value 100000 too); the mark is "V" from 1 up, "NV" below.
Loads per unit area w (daN/m2) become line loads over the strip of width
b (mm): b * w / 1000 daN/m. The composite floor's ultimate actions follow
from a simply supported span, M = qL^2/8 and V = qL/2 (NTC 2018 2.5.3,
gamma_Q = 1.5), its deflections from solaio_legno_cls.py (EN 1995-1-1
Annex B, the solver's displacement at (EI)ef,ser).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_relazione.cpp", "tests/report/test_allegato_solai_modulo.cpp")


def cella(fs):
    return ">100" if fs > 100 else "%.2f" % fs


def esito(fs):
    return "V" if fs >= 1 else "NV"


# The factor cell and the mark.
for fs, c, e in [(100.0, "100.00", "V"), (100.01, ">100", "V"), (100000.0, ">100", "V"),
                 (1.0, "1.00", "V"), (0.99, "0.99", "NV"), (1.33333, "1.33", "V")]:
    assert cella(fs) == c and esito(fs) == e, (fs, cella(fs), esito(fs))
print("celle del fattore di sicurezza: come attese")

# Bending of the predalle floor: N, M (daN*cm -> daN*m), NR, MR.
atteso("Nsd", -150.5, -150.50)
atteso("Msd", 123456 / 100, 1234.56)
atteso("Mrd", 234567 / 100, 2345.67)
# Phase-1 required resistances: moments / 100, shears as stored; the
# required value is the demand x 1.05, truncated (80000 -> 84000).
atteso("MSd+", 80000 / 100, 800.00)
atteso("MRd+", int(80000 * 1.05) / 100, 840.00)
atteso("MSd-", -50000 / 100, -500.00)
atteso("MRd-", int(-50000 * 1.05) / 100, -525.00)
atteso("VSd", 1200, 1200.00)
atteso("VRd", int(1200 * 1.05), 1260.00)
# Shear and punching as stored.
atteso("bw", 85, 85.00)
atteso("Vsd", 1500.25, 1500.25)
atteso("Vrd", 3000.5, 3000.50)
atteso("Vp,Sd [kN]", 12.5, 12.50)
atteso("Vp,Rd [kN]", 30.25, 30.25)

# Loads over the 1 m strip of the predalle floor.
b = 1000
atteso("fascia [cm]", b / 10, 100.00)
atteso("carichi permanenti portati", b * 150 / 1000, 150.00)
atteso("carico di esercizio", b * 200 / 1000, 200.00)
# The panels' own weight: two modules 500 mm wide, 50 mm thick, 2400 daN/m3.
atteso("peso delle lastre", 2 * 0.5 * 0.05 * 2400, 120.00, 1e-9)

# The timber floor with a cast topping: bars and cover as given, the
# connector's resistance the smaller of its two.
atteso("fascia tipo 11 [cm]", 600 / 10, 60.00)
atteso("Vrd connettore", min(5268.51, 5000), 5000.00)
atteso("Vrd connettore ridotto", min(900, 5000), 900.00)
atteso("Fs connettore", round(0.833333, 2), 0.83)

# The composite floor: 2 kN/m2 service load, gamma_Q 1.5, strip 0.6 m, L 5 m.
q = 1.5 * 2.0 * 0.6          # kN/m
L = 5.0
atteso("M max [daNm]", q * L ** 2 / 8 * 100, 562.50)
atteso("V max [daN]", q * L / 2 * 100, 450.00)
atteso("L [mm]", L * 1000, 5000.00)
atteso("freccia t=0 stampata", round(1.8858, 2), 1.89)
atteso("freccia t=inf stampata", round(3.6427, 2), 3.64)

# The dry timber floor of verifiche_secco.py (C24 100 x 200 at 500 mm, L 4 m,
# EN 1995-1-1 6.1.6, 6.1.7, 7.2): its ratios printed with three decimals.
atteso("rapporto flessione", round(0.573047, 3), 0.573)
atteso("rapporto taglio", round(0.256588, 3), 0.257)
atteso("rapporto deformabilita", round(0.630682, 3), 0.631)
atteso("kmod", 0.8, 0.80)
atteso("fm,d", 0.8 * 24 / 1.5, 12.80, 1e-9)
atteso("carico di esercizio tipo 8", 500 * 200 / 1000, 100.00)

# The annex's predalle strip: its bending cells, daN*cm -> daN*m.
atteso("Msd allegato", 98765 / 100, 987.65)
atteso("Mrd allegato", 197530 / 100, 1975.30)
atteso("Msd allegato negativo", -45678 / 100, -456.78)
atteso("Mrd allegato negativo", -91356 / 100, -913.56)
assert cella(100000) == ">100" and esito(100000) == "V"

# The planking of the timber floor (EN 1995-1-1 6.1.6, 6.1.7, 3.2(3);
# NTC 2018 2.5.3, Tab. 4.4.III/IV): C24 boards 25 mm thick, 350 daN/m3,
# span 500 mm on 100 mm beams (L/(a/2) = 10: simply supported), G2 100,
# Q 200 daN/m2, gamma 1.3 / 1.5 / 1.5, kmod 0.8 (medium term, class 1),
# gamma_M 1.5. The boards bend flat: b = 1000 mm, h = 25 mm.
t, b, L = 25.0, 1000.0, 500.0
q = 1.3 * t / 1000 * 350 + 1.5 * 100 + 1.5 * 200          # daN/m2
M = q * (L / 1000) ** 2 / 8 * 1e4                          # N*mm per metre
V = q * (L / 1000) / 2 * 10                                # N per metre
W = b * t ** 2 / 6
sigma = atteso("sigma_m,d tavolato", M / W, 1.38413, 1e-4)
kh = min((150 / t) ** 0.2, 1.3)
fmd = atteso("fm,d tavolato", 0.8 * kh * 24 / 1.5, 16.64, 1e-4)
atteso("rapporto flessione tavolato", sigma / fmd, 0.0831809, 2e-6)
tau = 1.5 * V / (0.67 * b * t)
atteso("rapporto taglio tavolato", tau / (0.8 * 4 / 1.5), 0.0484183, 2e-6)
atteso("rapporto flessione tavolato stampato", round(sigma / fmd, 3), 0.083)
atteso("rapporto taglio tavolato stampato", round(tau / (0.8 * 4 / 1.5), 3), 0.048)
# The board on edge (b = 25, h = 1000, kh = 1) would understate the bending
# ratio some thirty times.
print("tavolato di costa: rapporto %.5f invece di %.5f" % ((M / (t * b ** 2 / 6)) / 12.8, sigma / fmd))

# The results chapters on the timber floor: 4 m span on hinges, strip
# 0.5 m, service 200 daN/m2 (q = 100 daN/m): R = qL/2, M = qL^2/8 (daN,
# daN*m to kN, kN*m); the end rotation qL^3 / (24 E I) with E 11000 N/mm2,
# I = 100 * 200^3 / 12 mm4, q = 1 N/mm; ultimate 1.3 G1 + 1.5 G2 + 1.5 Q
# (NTC 2018 2.5.3) with G1 0.3, G2 1.0, Q 2.0 kN*m at midspan.
qq = 0.5 * 200
atteso("R esercizio [kN]", qq * 4 / 2 / 100, 2.00)
atteso("M esercizio [kNm]", qq * 4 ** 2 / 8 / 100, 2.00)
EI = 11000 * 100 * 200 ** 3 / 12
atteso("rotazione [rad]", round(1.0 * 4000 ** 3 / (24 * EI), 3), 0.004)
atteso("rotazione ultima [rad]", round(4.89 / 2.0 * 1.0 * 4000 ** 3 / (24 * EI), 3), 0.009)
atteso("M ultimo [kNm]", 1.3 * 0.3 + 1.5 * 1.0 + 1.5 * 2.0, 4.89, 1e-9)
atteso("fascia [cm] tipo 8", 500 / 10, 50.00)

# RidottaGeometria: the member table's length is the node-to-node distance
# of the model (plane Euclidean distance of the two end points, mm): member
# 2 from (4000, 0) to (8000, 300).
atteso("lunghezza asta 2 [mm]", round(math.hypot(8000 - 4000, 300 - 0), 2), 4011.23, 1e-9)

# RidottaCombinazioni: the printed coefficients of the combination tables.
# Fundamental combination (NTC 2018 2.5.3 (2.5.1), Tab. 2.6.I): gammaG1
# 1.3, gammaG2 1.5, gammaQ 1.5; quasi-permanent (2.5.3 (2.5.4)) G1 + G2 +
# psi2 Q, psi2 = 0.3 for category A (Tab. 2.5.I); a load pattern's loads
# are already factored, so its combination holds it alone at 1. Two spans
# on three supports give nA = 2 supported span ends and nA + 1 = 3
# patterns (two chessboards and the hogging one of the inner support).
# The casting phase's one ultimate combination takes the two weights with
# the same gammaG1 and gammaG2: the sheet or the panels carry them there
# against design resistances (the sheeting as shuttering at the ultimate
# limit state, EN 1994-1-1 9.5: clause not confirmed on the text).
atteso("coefficiente G1 cella", float("%.2f" % 1.3), 1.30)
atteso("coefficiente G2 cella", float("%.2f" % 1.5), 1.50)
atteso("coefficiente Q quasi permanente cella", float("%.2f" % 0.3), 0.30)
nA = 2
atteso("carichi alternati di due campate", nA + 1, 3)

# RidottaCarichiAste: line loads of an area load w over the 0.5 m strip,
# W w / 1000 (daN/m), gravity along -Z; the load pattern at the fundamental
# factors (NTC 2018 Tab. 2.6.I); a user action's global pair along Z as
# given (daN/m2 x W / 1000).
Wt = 500.0
atteso("G1 striscia [daN/m]", Wt * 30 / 1000, 15.0)
atteso("G2 striscia [daN/m]", Wt * 100 / 1000, 50.0)
atteso("Q striscia [daN/m]", Wt * 200 / 1000, 100.0)
atteso("carico alternato [daN/m]", 1.3 * Wt * 30 / 1000 + 1.5 * Wt * 100 / 1000 + 1.5 * Wt * 200 / 1000, 244.5, 1e-9)
atteso("azione utente [daN/m]", Wt * 500 / 1000, 250.0)
atteso("Q predalle fase 2 [daN/m]", 1000.0 * 200 / 1000, 200.0)

# RidottaArmaturaLongitudinale: the lattices' top bars over the strip, r =
# strip / panel width = 1000 / 500, two lattices per panel of type 3,
# round(NumCorrSup r) x 2; their net cover from the panel's bottom face,
# lattice height + panel thickness - embedment - the two bar radii.
r_pann = 1000.0 / 500.0
atteso("correnti superiori", round(2 * r_pann) * 2, 8)
atteso("copriferro correnti [mm]", 120 + 50 - 10 - 8 / 2 - 6 / 2, 153.0)
atteso("fascia dei pannelli [mm]", 2 * 500.0, 1000.0)

# RidottaSezioneTrasversale: the strip width printed in cm (mm / 10).
atteso("larghezza predalle [cm]", 1000 / 10, 100.00)
atteso("larghezza travi [cm]", 500 / 10, 50.00)

# RidottaCombinazioniInGruppi: the fundamental list with c2 = 5 actions of
# kind 2 and c4 = 2 of kind 4 (Q leading with each pair, then each kind
# leading): 1 + 3 c2 c4, plus the one load pattern; 15 to a table.
c2, c4 = 5, 2
n_comb = 1 + 3 * c2 * c4 + 1
atteso("combinazioni SLU", n_comb, 32)
atteso("tabelle", -(-n_comb // 15), 3)
atteso("ultima tabella", n_comb - 30, 2)

# RisultatiEFrecceComeIlCalcolo: the floor of one phase (C24 joists
# 100 x 200, E0,mean 11000 N/mm2, EN 338) over 4 m between hinges; the
# characteristic combination (NTC 2018 2.5.3, eq. 2.5.2) G1 + G2 + Q over
# the 0.5 m strip, the end rotation of a simply supported beam under a
# uniform load qL^3 / (24 E I), printed to three decimals.
q_rara = (0.3 + 1.0 + 2.0) * 0.5          # kN/m = N/mm
EI = 11000 * 100 * 200 ** 3 / 12           # N mm2
theta = q_rara * 4000 ** 3 / (24 * EI)
atteso("rotazione d'estremità Rara [rad]", theta, 0.006, 5e-4)
atteso("rotazione stampata", float("%.3f" % theta), 0.006)
