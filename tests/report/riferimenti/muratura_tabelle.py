#!/usr/bin/env python3
# Hand references of test_verifiche_muratura_tabelle.cpp.
#
# The figures printed by the masonry chapters come from the wall records;
# what the chapter adds is their formatting, reproduced here with Python's
# own printf rules (independent of the report's formatter):
#  - reinforced-masonry geometry in whole centimetres ("%1.0f");
#  - safety factors and forces with two decimals ("%f" of the run-time,
#    two decimals);
#  - the least-safety line: the summary's least factor of that kind of
#    check, with two decimals ("di %f"), ">10" above 10.
import struct

def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]

# Geometry of the hand-made reinforced-masonry wall (single precision, as
# the record stores it).
for nome, v in (("L", 412.6), ("H", 299.4), ("Sp", 30.0)):
    print(nome, "%1.0f" % f32(v))          # 413, 299, 30

# Least safety factors of each kind of check put in the summary by the test.
minimi = {
    "Pressoflessione SLV": 1.37, "Taglio scorrimento SLV": 0.85,
    "Compressione laterale SLV": 2.46, "Fuori piano SLV": 1.91,
    "Pressoflessione SLD": 3.12, "Taglio scorrimento SLD": 1.08,
    "Muratura armata pressoflessione": 1.43, "Muratura armata taglio": 0.82,
}
for nome, v in minimi.items():
    x = float(f32(v))
    print(nome, "di %.2f" % x if x <= 10 else ">10")
# A single table-wide least factor (what the chapter printed before for
# every section) would be min over all SLV kinds:
print("minimo unico SLV", "%.2f" % min(float(f32(v)) for k, v in minimi.items() if k.endswith("SLV")))  # 0.85

# Slenderness of the example's piers (NTC 2018 §4.5.4): lambda = rho h / t,
# rho = 1 without lateral restraint; the limit is 20.
h, t, rho = 300.0, 30.0, 1.0
lam = rho * h / t
print("h0/t", "%.2f" % lam, "entro il limite" if lam <= 20 else "oltre il limite")  # 10.00
