#!/usr/bin/env python3
"""A cantilever wall under a force at its top (test_impalcati_pareti.cpp):
Timoshenko's beam, bending and shear.

Wall 400 cm long, 300 cm high, 20 cm thick, fixed at its base; the rigid
floor at its top spreads the force F over the top row and lets the top turn
in the wall's plane. C25/30: E = 22000 (fcm/10)^0.3 MPa (EN 1992-1-1 Tab.
3.1), fcm = 33 MPa, nu = 0.2, G = E / (2 (1 + nu)); kappa = 5/6 for the
rectangle.

    u(x) = F x^2 (3H - x) / (6 E I) + F x / (kappa G A)

The test reads E and nu from the solver's plate group and computes the same
expressions; the figures below are those of the values stated here.
"""
E = 22000 * (33 / 10) ** 0.3 * 10    # daN/cm2
nu = 0.2
G = E / (2 * (1 + nu))
L, H, t, F = 400.0, 300.0, 20.0, 10000.0
I, A, k = t * L ** 3 / 12, t * L, 5 / 6


def u(x):
    return F * x * x * (3 * H - x) / (6 * E * I) + F * x / (k * G * A)


print(f"E = {E:.1f} daN/cm2, G = {G:.1f}")
print(f"u(H) = {u(H):.6e} cm  (bending {F * H ** 3 / (3 * E * I):.6e}, shear {F * H / (k * G * A):.6e})")
print(f"u(H/2) = {u(H / 2):.6e} cm, u(H/2)/u(H) = {u(H / 2) / u(H):.4f}")
