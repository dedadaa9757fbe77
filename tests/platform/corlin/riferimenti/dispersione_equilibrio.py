#!/usr/bin/env python3
"""Reactions of the loaded raft of test_dispersione.cpp (Dispersione.
CarichiDelleLastreInEquilibrioConLeReazioni): global equilibrium, the sum
of the support reactions equals and opposes the resultant of the uniform
surface load, R = -q * A (statics of a rigid body, any plate theory)."""

lato = 24 * 50.0  # cm, 24 squares of 50 cm
area = lato * lato  # cm^2
for nome, q in (("condizione 1, q_z = -0.02 daN/cm^2", (0.0, 0.0, -0.02)),
                ("condizione 2, q_x = +0.01 daN/cm^2", (0.01, 0.0, 0.0))):
    R = tuple(-qi * area for qi in q)
    print(f"{nome}: area {area:.0f} cm^2, R = ({R[0]:.1f}, {R[1]:.1f}, {R[2]:.1f}) daN")
