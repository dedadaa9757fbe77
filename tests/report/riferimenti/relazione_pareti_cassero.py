# The concrete area of a wall cast in formwork blocks and its normalised
# axial force (test_relazione_pareti_cassero.cpp).
#
# Block (mm): module L 450, insulation IsoLung 150 at each side of a core,
# width T 300, inner deduction I 50; two cores a block.
#   web c = (L - 2 IsoLung)/3 = 50 mm; a core is 15 cm along the wall and
#   T - 2c - I = 150 mm = 15 cm across.
# A section of whole blocks of length Lw (cm): Lw/45 blocks, two cores each.
# NTC 2018 §7.4.4.5.2.1: nu_d = NEd / (Ac fcd) <= 0.40 (dissipative wall);
# the resisting section of a block wall is the concrete cast in its cores.
c = (450 - 2 * 150) / 3 / 10          # cm
larghezza = (300 - 2 * 50 - 50) / 10  # cm across the core
lunghezza = 150 / 10                  # cm along the wall
Lw = 450.0                            # e.g. a 4.50 m wall
Ac = Lw / 45 * 2 * lunghezza * larghezza
print("core %.1f x %.1f cm, Ac/Lw = %.1f cm2/cm" % (lunghezza, larghezza, Ac / Lw))   # 10.0
print("Lw %.0f cm: Ac = %.0f cm2 against L t = %.0f cm2" % (Lw, Ac, Lw * 30))          # 4500 / 13500
fcd = 0.85 * 250 / 1.5                # C25/30, daN/cm2 (NTC 2018 §4.1.2.1.1.1)
N = 150000.0
print("fcd = %.4f daN/cm2; N = %.0f daN: nu_d = %.4f on the cores (%.4f on L t)"
      % (fcd, N, N / (Ac * fcd), N / (Lw * 30 * fcd)))

# A wall of the example, 250 cm: five whole blocks (10 cores) and the cut
# block [225, 250] holding the core [230, 245]: 11 cores of 15 cm.
def area_nuclei(L):
    lc = 0.0
    m = 0
    while 45.0 * m < L:
        for x0 in (45.0 * m + 5, 45.0 * m + 25):
            lc += max(0.0, min(L, x0 + 15) - x0)
        m += 1
    return lc * larghezza
print("L 250 cm: Ac = %.0f cm2 (L t = %.0f cm2)" % (area_nuclei(250.0), 250.0 * 30))  # 2475 / 7500
