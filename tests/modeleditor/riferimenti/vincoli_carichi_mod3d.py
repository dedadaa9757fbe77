#!/usr/bin/env python3
"""Hand figures of the load and support values of the 3D editor
(test_vincoli_carichi_mod3d.cpp).

Column 30 x 30 cm, C25/30, 300 cm high, fixed at its foot. Concrete modulus
by NTC 2018 §11.2.10.3 (EN 1992-1-1 table 3.1): fcm = fck + 8 MPa,
Ecm = 22000 (fcm/10)^0.3 MPa, kept to the MPa (1 MPa = 10 daN/cm²).

Spring kz = 5000 daN/cm at the head (the model keeps daN/m: x 100). The head
moves against the column's axial stiffness EA/L and the spring side by side:
  force F at the head:         w = F / (k + EA/L)
  foot lifted by s (settlement): the column pushes the head against the
  spring, w = s EA/L / (EA/L + k).
Loads: daN/m in the model, daN/cm in the solver input (/100).
Diagonal from (0, 0, 300) to (500, 0, 600): length sqrt(500^2 + 300^2).
Release bits: 16 + 32 the two bending rotations; their fixity factor 0.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modeleditor/test_vincoli_carichi_mod3d.cpp",)

fck = 25.0
Ecm = round(22000.0 * ((fck + 8.0) / 10.0) ** 0.3)  # MPa
E = Ecm * 10.0                                       # daN/cm²
atteso("Ecm", E, 314760)
A, L = 30.0 * 30.0, 300.0
atteso("area", A, 900)
kA = E * A / L
k = 5000.0
atteso("molla nel modello (daN/m)", k * 100, 500000)
atteso("molla nel calcolo (daN/cm)", k, 5000)
F = -10000.0
atteso("forza", F, -10000)
atteso("forza arrotondata", round(12.6), 13)
atteso("spostamento sotto la forza", F / (k + kA), -0.0105343, 1e-7)
s = 1.0
atteso("cedimento", s, 1)
atteso("testa sollevata", s * kA / (kA + k), 0.9947329, 1e-7)

# Settlement of the foot by 0.5 cm down in one condition, the head held
# vertically: the column is stretched by 0.5 cm, N = EA/L x 0.5, pulled down
# at the foot and held up at the head (reactions on the structure).
atteso("cedimento della condizione 4", -0.5, -0.5)
atteso("reazione al piede", -kA * 0.5, -472140, 1e-6)
atteso("reazione in testa", kA * 0.5, 472140, 1e-6)
atteso("vincolo Spo Z della testa", 2 ** 2, 4)
atteso("vincoli senza Spo Z", 63 - 4, 59)
atteso("carico globale Z", -1000.0 / 100, -10)
atteso("carico locale y", 200.0 / 100, 2)
atteso("pretensione", 10000.0, 10000)
atteso("diagonale", math.hypot(500.0, 300.0), 583.095, 5e-4)
atteso("cerniera flessionale", 2 ** 4 + 2 ** 5, 48)
atteso("testa del pilastro 2 x", 500.0, 500)
atteso("testa del pilastro 2 z", 2 * 300.0, 600)

# Raft 400 x 300 cm with 300 daN/m² of a user condition: daN/m² to daN/cm²
# (/1e4) on each plate of the mesh; their areas add up to the raft's, and the
# plate loads to 300 times its area.
q = -300.0
atteso("pressione sulla piastra", q / 1e4, -0.03, 1e-12)
area = 400.0 * 300.0
atteso("area della platea", area, 120000)
atteso("risultante", q * area / 1e4, -3600, 1e-9)

# Beam 30 x 50, L = 500 cm, q = 10 daN/cm, with its shear deformation (the
# solver's shear area is the whole section, G = E / (2 (1 + 0.2)), NTC 2018
# §11.2.10.4 nu = 0.2 for uncracked concrete). Midspan deflection:
#  both ends fixed:  q L^4 / (384 EI) + q L^2 / (8 G As)
#  fixed - pinned (bending released at one end), by the force method on the
#  cantilever with the redundant R at the pinned end:
#    R = [q L^4/(8EI) + q L^2/(2 G As)] / [L^3/(3EI) + L/(G As)]
#    w(L/2) = 17 q L^4/(384 EI) + 3 q L^2/(8 G As) - R [5 L^3/(48 EI) + L/(2 G As)]
# (without shear R = 3 q L / 8 and the end moment at the fixed end q L^2 / 8).
b, h, Lt, qt = 30.0, 50.0, 500.0, 1000.0 / 100
I = b * h ** 3 / 12
As = b * h
G = E / (2 * (1 + 0.2))
atteso("area a taglio", As, 1500)
atteso("inerzia", I, 312500)
w_ii = qt * Lt ** 4 / (384 * E * I) + qt * Lt ** 2 / (8 * G * As)
atteso("freccia incastro-incastro", -w_ii, -0.0181355, 1e-7)
R = (qt * Lt ** 4 / (8 * E * I) + qt * Lt ** 2 / (2 * G * As)) / (Lt ** 3 / (3 * E * I) + Lt / (G * As))
w_ic = 17 * qt * Lt ** 4 / (384 * E * I) + 3 * qt * Lt ** 2 / (8 * G * As) \
    - R * (5 * Lt ** 3 / (48 * E * I) + Lt / (2 * G * As))
atteso("freccia incastro-cerniera", -w_ic, -0.0349786, 1e-7)

# The same beam with the bending at the end on line 2 partly fixed: a
# rotational spring k between the beam's end and the fixed node, in series.
# The solver's degree of fixity c gives k = c / (1 - c) kref, kref = 3EI/Ls
# the end segment's own (the member from midspan, Ls = 250 cm); "Valore"
# gives k in daN*m/rad, x 100 to daN*cm/rad. Force method on the cantilever
# fixed on line 1 with the redundants R (force) and M (moment) at line 2:
#   [L^3/(3EI) + L/(G As)   L^2/(2EI)       ] [R]   [q L^4/(8EI) + q L^2/(2 G As)]
#   [L^2/(2EI)              L/(EI) + 1/k    ] [M] = [q L^3/(6EI)                  ]
#   w(L/2) = 17 q L^4/(384EI) + 3 q L^2/(8 G As) - R [5 L^3/(48EI) + L/(2 G As)] - M L^2/(8EI)
# (k -> infinity gives the fixed-fixed figure above, k = 0 the pinned one).
def trave_molla(kth):
    dRR = Lt ** 3 / (3 * E * I_t) + Lt / (G * As)
    dRM = Lt ** 2 / (2 * E * I_t)
    dMM = Lt / (E * I_t) + 1.0 / kth
    wq = qt * Lt ** 4 / (8 * E * I_t) + qt * Lt ** 2 / (2 * G * As)
    tq = qt * Lt ** 3 / (6 * E * I_t)
    det = dRR * dMM - dRM ** 2
    Rr = (wq * dMM - dRM * tq) / det
    Mm = (dRR * tq - dRM * wq) / det
    w = 17 * qt * Lt ** 4 / (384 * E * I_t) + 3 * qt * Lt ** 2 / (8 * G * As) \
        - Rr * (5 * Lt ** 3 / (48 * E * I_t) + Lt / (2 * G * As)) - Mm * Lt ** 2 / (8 * E * I_t)
    return -w, Rr, Mm


I_t = b * h ** 3 / 12
c_grado = 0.5
k_rot = c_grado / (1 - c_grado) * 3 * E * I_t / 250.0
atteso("grado", c_grado, 0.5)
atteso("rigidezza nel modello (daN*m/rad)", k_rot / 100, 11803500, 1e-6)
atteso("bit flessionali", 2 ** 4 + 2 ** 5, 48)
w_p, R_p, M_p = trave_molla(k_rot)
atteso("freccia con vincolo parziale", w_p, -0.0248012, 1e-7)
atteso("reazione verticale in 2", R_p, 2254.131, 1e-2)
atteso("momento della molla", -M_p, 125885.13, 1)
atteso("controllo incastro-incastro", trave_molla(1e30)[0], -0.0181355, 1e-7)

# Refusals and acceptances of the partial values (degrees 0..1, stiffnesses
# not negative): 1.2 and -0.1 and -5 refused; 0.5 and 200000 at one end
# hold an axial release at both ends; a degree of 1 clears the release bit.
atteso("grado oltre 1", 1.2, 1.2)
atteso("grado negativo", -0.1, -0.1)
atteso("rigidezza negativa", -5, -5)
atteso("rigidezza a un estremo", 200000, 200000)
atteso("grado pieno", 1, 1)

# Moment M = 1000 daN*m about global X at the head of the cantilever column
# (daN*m in the model, x 100 to daN*cm in the solver input). Euler-Bernoulli
# cantilever under an end couple (no shear force, so no shear term):
#   rotation  theta = M L / (E I),  deflection  v = M L^2 / (2 E I);
# a right-hand rotation about +X turns the +Z axis towards -Y.
I = 30.0 ** 4 / 12.0
atteso("coppia nel modello", round(1000.3), 1000)
M = 1000.0 * 100.0
atteso("coppia nel calcolo", M, 100000)
atteso("rotazione in testa", M * L / (E * I), 0.0014120, 1e-7)
atteso("spostamento in testa", -M * L ** 2 / (2 * E * I), -0.2118016, 1e-6)

# Reactions of the column on the spring (kz = 5000 daN/cm at the head, foot
# fixed). Under F = 10000 daN down the column (EA/L) and the spring (k) share
# the force as their stiffnesses: foot  F EA/L / (EA/L + k) upward, spring
# F k / (EA/L + k) upward. Under the 1 cm lift of the foot, the spring
# presses the head down by k w and the foot's support takes the same upward
# (no load in that condition: the two balance).
w_c = s * kA / (kA + k)
atteso("reazione al piede sotto la forza", -F * kA / (kA + k), 9947.329, 1e-3)
atteso("reazione della molla sotto la forza", -F * k / (kA + k), 52.671, 1e-3)
atteso("reazione al piede sotto il cedimento", k * w_c, 4973.664, 1e-3)
atteso("reazione della molla sotto il cedimento", -k * w_c, -4973.664, 1e-3)

# Pretension P = 10000 daN of the diagonal 30 x 50 (A = 1500 cm²) from the
# foot on line 1 (0, 0, 0) to the head on line 2 (500, 0, 300) of a frame of
# two 300 cm columns and a 500 cm beam, every member pinned at both ends,
# both feet held: 4 nodes x 2 in-plane freedoms = 8 = 4 members + 4 support
# reactions, a statically determinate truss. Tightening a tie by P is
# imposing on it the shortening it would need to carry P between two fixed
# ends, e0 = P Ld / (E A).
#  - determinate: no self-stress is possible, every member force and every
#    reaction is 0; the frame sways so that the diagonal shortens by e0
#    while the other members keep their length: both heads move by u along
#    X with u (500 / Ld) = -e0 (the change of the diagonal's length is the
#    head's motion along it), u = -e0 Ld / 500;
#  - the head on line 2 held as well: the diagonal's ends cannot move, it
#    keeps N = P; the foot on line 1 is pulled towards the head, its
#    reaction -P 500 / Ld along X.
P = 10000.0
Ld = math.hypot(500.0, 300.0)
Ad = 30.0 * 50.0
e0 = P * Ld / (E * Ad)
# e0 = 0.012350 cm
atteso("sforzo nel telaio isostatico", 0.0, 0, 1e-3)
atteso("spostamento delle teste", -e0 * Ld / 500.0, -0.0144025, 1e-7)
atteso("sforzo tra due appoggi", P, 10000, 1e-3)
atteso("reazione orizzontale al piede", -P * 500.0 / Ld, -8574.929, 1e-3)

# A uniform load on the same pinned diagonal in its own axes (q = 1000
# daN/m = 10 daN/cm over Ld). Local axes of an inclined member: x from the
# foot on line 1 to the head on line 2, y horizontal (global Z x local x),
# z = x ^ y, in the vertical plane through the member with an upward
# component. The load's global resultant is q Ld along the local axis's
# direction cosines; the supports take its opposite (reactions on the
# structure). A simply supported member under a transverse uniform load
# bends by q L^2 / 8 at its middle (statics); an axial load bends nothing.
q = 10.0
cx = (500.0 / Ld, 0.0, 300.0 / Ld)
cz = (-300.0 / Ld, 0.0, 500.0 / Ld)
F_z = [-q * Ld * c for c in cz]  # local z load of -1000 daN/m
F_x = [q * Ld * c for c in cx]   # local x load of +1000 daN/m
atteso("z locale: reazione X", -F_z[0], -3000, 1e-2)
atteso("z locale: reazione Z", -F_z[2], 5000, 1e-2)
atteso("x locale: reazione X", -F_x[0], -5000, 1e-2)
atteso("x locale: reazione Z", -F_x[2], -3000, 1e-2)
atteso("z locale: momento in mezzeria (daN*cm)", q * Ld ** 2 / 8.0, 425000, 1.0)

# A release's degree of fixity ("Grado") and its stiffness ("Valore").
# The solver joins a released member end to its node by a spring in series
# with the member; a degree c is the spring c/(1 - c) kref, kref the end
# stiffness of the member held at its far end: 3 EI/L for a bending
# rotation, 3 EI/L^3 for a transverse translation, EA/L along the axis
# (slope-deflection method: a beam pinned at the far end turns by
# M L/(3 EI) under an end moment M). A spring K is the degree K/(K + kref).
# With it a propped beam's end moment is c times the fixed end's
# (Euler-Bernoulli): M = theta_q / (L/(3EI) + 1/K), theta_q = q L^3/(24 EI),
# the end turn of the simply supported beam under q;
# K = c/(1-c) 3EI/L gives M = c q L^2/8.
# Shear deformation (Timoshenko, shear area A, G = E/2.4): the end moment
# on the beam pinned at the far end adds the uniform shear strain
# M/(L G As) to the end's turn, so L/(3EI) becomes L/(3EI) (1 + Phi/4),
# Phi = 12 EI/(G As L^2); the uniform load's end turn keeps no shear part
# (its shear is antisymmetric). So M = c q L^2/8 / (1 + c Phi/4).
# Beam 30 x 50, C25/30, 600 cm on storey 0, fixed on line 1 with its two
# bending rotations released at that end, pinned on line 2; 1000 daN/m
# down. The model keeps daN/m (translations) and daN*m/rad (rotations):
# the solver's daN/cm x 100 and daN*cm/rad / 100.
Lp, qp = 600.0, 1000.0 / 100
Ib = b * h ** 3 / 12    # vertical bending (local y axis of the beam)
Iw = h * b ** 3 / 12    # horizontal bending
Ap = b * h
assert Ib == 312500 and Iw == 112500
k_ry = 3 * E * Ib / Lp / 100
k_rz = 3 * E * Iw / Lp / 100
k_uz = 3 * E * Ib / Lp ** 3 * 100
k_uy = 3 * E * Iw / Lp ** 3 * 100
k_ux = E * Ap / Lp * 100
atteso("kref Rot Y (daN*m/rad)", k_ry, 4918125, 1e-3)
atteso("kref Rot Z (daN*m/rad)", k_rz, 1770525, 1e-3)
atteso("kref Spo Z (daN/m)", k_uz, 136614.583, 1e-3)
atteso("kref Spo Y (daN/m)", k_uy, 49181.25, 1e-3)
atteso("kref Spo X (daN/m)", k_ux, 78690000, 1e-3)
c_p = 0.4
K_ry = c_p / (1 - c_p) * k_ry
K_rz = c_p / (1 - c_p) * k_rz
atteso("grado 0.4 in valore, Rot Y", K_ry, 3278750, 1e-3)
atteso("grado 0.4 in valore, Rot Z", K_rz, 1180350, 1e-3)
atteso("e di nuovo grado", K_ry / (K_ry + k_ry), 0.4, 1e-12)
atteso("grado 0.5 in valore, Spo Z", 0.5 / 0.5 * k_uz, 136614.583, 1e-3)
# A spring of 1e9 daN*m/rad on Rot Y is the degree 0.995: 1.00 at two
# decimals, a perfect connection.
atteso("grado di 1e9", round(1e9 / (1e9 + k_ry), 2), 1.0)
Phi = 12 * E * Ib / (G * Ap * Lp ** 2)
assert abs(Phi - 1.0 / 60) < 1e-12  # E/G = 2.4
M_p = c_p * qp * Lp ** 2 / 8 / (1 + c_p * Phi / 4)
atteso("momento d'estremo del grado 0.4 (daN*cm)", M_p, 179700.5, 0.1)
# The same from the stiffness (daN*cm/rad in the solver), force method.
Ks = K_ry * 100
theta = qp * Lp ** 3 / (24 * E * Ib)
fAA = Lp / (3 * E * Ib) * (1 + Phi / 4)
atteso("momento d'estremo del valore (daN*cm)", theta / (fAA + 1 / Ks), 179700.5, 0.1)
atteso("reazione sull'appoggio (daN)", qp * Lp / 2 - M_p / Lp, 2700.499, 1e-3)
# c = 1 gives the fixed end: q L^2/8 / (1 + Phi/4).
assert abs(qp * Lp ** 2 / 8 / (1 + Phi / 4) - 448132.78) < 0.01
