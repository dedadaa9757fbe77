# Resisting moment of the raft of the walls-on-raft example, per metre of
# width, by hand: rectangular stress block 0.8*x at fcd (EN 1992-1-1 3.1.7,
# NTC 4.1.2.1.2.2), bars yielding at fyd; strip b = 100 cm.
#   x = As*fyd / (0.8*b*fcd),  MRd = As*fyd*(d - 0.4*x)
# Units daN, cm. Concrete C25/30: fcd = 0.85*250/1.5; steel B450C:
# fyd = 4500/1.15. Raft 50 cm thick, cover 4 cm; outer layer (ArmBl_X,
# row X) phi 14 / 10 cm at the cover, inner layer (ArmBl_YY, row Y)
# phi 18 / 10 cm one outer bar further in (cover 5.4 cm).
import math

fcd = 0.85 * 250 / 1.5
fyd = 4500 / 1.15
h, b = 50.0, 100.0
for nome, phi, passo, cop in (("X", 14, 10.0, 4.0), ("Y", 18, 10.0, 5.4)):
    As = math.pi * (phi / 20) ** 2 * 100 / passo
    d = h - cop - phi / 20
    x = As * fyd / (0.8 * b * fcd)
    MRd = As * fyd * (d - 0.4 * x)
    print(f"{nome}: As={As:.2f} cm2/m d={d:.2f} cm x={x:.2f} cm MRd={MRd / 100:.0f} daNm/m")
# Printed by the report for the example: X 26007, Y 40015 daNm/m.
