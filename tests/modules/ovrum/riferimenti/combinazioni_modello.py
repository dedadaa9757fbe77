"""Hand figures of the load-combination and calculation-type chapters of
the general report (test_ovrum_stampa.cpp, CombinazioniDelModello and
TipoDiCalcoloDelModello).

Calculation type: the first period of the equivalent static analysis,
NTC 2018 §7.3.3.2 eq. 7.3.6, T1 = C1 H^(3/4), C1 0.075 for a concrete
frame, H 9 m; TC of the life-safety curve of the L'Aquila site as
stampa_relazione.py computes it (0.51616 s), printed with two decimals.

Combinations: framed example: NTC 2018,
residential storeys (category A), snow below 1000 m a.s.l. as its user
action, no thermal action, seismic site.

- partial factors, NTC 2018 §2.6.1 table 2.6.I (STR, A1): gamma_G1 1.3,
  gamma_G2 1.5, gamma_Q 1.5; the seismic combination (§2.5.3, eq. 2.5.5)
  takes every load at 1.0;
- combination coefficients, NTC 2018 table 2.5.I: category A psi0 0.7,
  psi1 0.5, psi2 0.3; category C (balconies, landings, stairs) 0.7, 0.7,
  0.6; snow at or below 1000 m 0.5, 0.2, 0.0; temperature 0.6, 0.5, 0.0;
- fundamental combination (§2.5.3, eq. 2.5.1): the leading variable action
  at gamma_Q, the others at gamma_Q psi0;
- characteristic (2.5.2), frequent (2.5.3), quasi-permanent (2.5.4);
- seismic combination (2.5.5) G1 + G2 + psi2 Q + E, with E the leading
  direction plus 0.30 of the other (§7.3.5, eq. 7.3.15), the accidental
  torsion of each direction with it.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/ovrum/test_ovrum_stampa.cpp",)

gG1, gG2, gQ = 1.3, 1.5, 1.5
psiA = (0.7, 0.5, 0.3)
psiC = (0.7, 0.7, 0.6)
psiNeve = (0.5, 0.2, 0.0)
psiT = (0.6, 0.5, 0.0)
secondaria = 0.30

# Fundamental combination 1: the variable load leading, snow accompanying.
atteso("SLV 1 G1", gG1, 1.30)
atteso("SLV 1 G2", gG2, 1.50)
atteso("SLV 1 Q", gQ, 1.50)
atteso("SLV 1 neve", round(gQ * psiNeve[0], 2), 0.75, 1e-9)
# Combination 3: snow leading, the variable load accompanying.
atteso("SLV 3 Q", round(gQ * psiA[0], 2), 1.05, 1e-9)
atteso("SLV 3 neve", gQ, 1.50)
# Seismic combination 6: X leading with its torsion, Y at 30 %
# (G1, G2, Q, Tx, Ty, Ex, Ey).
for v in (1.0, 1.0, psiA[2], 1.0, secondaria, 1.0, secondaria):
    atteso("SLV 6", v, [1.00, 1.00, 0.30, 1.00, 0.30, 1.00, 0.30])
# Quasi-permanent: psi2 Q; frequent with snow leading: psi1 of snow.
atteso("SLE QP Q", psiA[2], 0.30)
atteso("SLE freq 3 neve", psiNeve[1], 0.20)
# The storeys' row (other actions, then the thermal difference) and the
# balconies' row.
for v in psiA + psiT:
    atteso("psi piano", v, [0.7, 0.5, 0.3, 0.6, 0.5, 0.0])
for v in psiC + psiT:
    atteso("psi balconi", v, [0.7, 0.7, 0.6, 0.6, 0.5, 0.0])
# The structure's partial factors at SLV: non-seismic, then seismic.
for v in (gG1, gG2, gQ, 1.0, 1.0, 1.0):
    atteso("gamma SLV", v, [1.3, 1.5, 1.5, 1.0, 1.0, 1.0])

# The calculation type.
T1 = 0.075 * 9.0 ** 0.75
atteso("T1", round(T1, 4), 0.3897, 1e-9)
atteso("T1 stampato", round(T1, 3), 0.390, 1e-9)
atteso("TC stampato", round(0.51616, 2), 0.52, 1e-9)
