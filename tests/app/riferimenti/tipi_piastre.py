"""Hand figures of the plate-type table tests (test_forme_tipi_piastre_profili.cpp)."""

# Block-formwork block, mm (manufacturer's sheet layout): along the wall
# web, core, web, core, web, so web = (L - 2 core) / 3; across it the core
# is T - 2 web - I wide.
def blocco(L, T, I, nucleo):
    anima = (L - 2 * nucleo) / 3
    return anima, T - 2 * anima - I

print("blocco 250x300, nucleo 100: anima %.3f mm, nucleo largo %.3f mm" % blocco(250, 300, 0, 100))
print("blocco 250, nucleo 130: anima %.3f mm (non positiva: rifiutato)" % blocco(250, 300, 0, 130)[0])

# Orthotropic plane stress: nu21 = nu12 E2 / E1; the compliance is positive
# definite when 1 - nu12 nu21 > 0.
def det(E1, E2, nu12):
    return 1 - nu12 * nu12 * E2 / E1

print("E1 110000, E2 3700, nu12 0.4: 1 - nu12 nu21 = %.5f (ammesso)" % det(110000, 3700, 0.4))
print("E1 110000, E2 1000000, nu12 0.4: 1 - nu12 nu21 = %.5f (rifiutato)" % det(110000, 1000000, 0.4))

# Cross-laminated 30/40/30 panel: total thickness and symmetry.
strati = [(30, 0), (40, 90), (30, 0)]
print("X-Lam spessore totale %d mm, simmetrico %s" % (sum(s for s, _ in strati), strati == strati[::-1]))
