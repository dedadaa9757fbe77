#!/usr/bin/env python3
# The outcome of a stirrup block's shear-torsion interaction of a concrete
# column (NTC 2018 §4.1.2.3.6, (4.1.40)): TEd/TRcd + VEd/VRcd <= 1 holds.
# The check stores the reciprocal S = 1 / (TEd/TRcd + VEd/VRcd); a block
# holds when S >= 1, a demand equal to the capacity included; a block with
# no number stored (NaN) was not checked and never reads as held.
import math
import struct


def esito(S):
    if math.isnan(S):
        return "NV"
    interazione = 1.0 / S
    return "V" if interazione <= 1.0 else "NV"


# S as stored (single precision), as the report test writes it.
for S in (1.0, 0.99, float("nan"), 1.01):
    s32 = struct.unpack("<f", struct.pack("<f", S))[0]
    print(f"S = {s32!r}: {esito(s32)}")
# S = 1.0: V
# S = 0.9900000095367432: NV
# S = nan: NV
# S = 1.0099999904632568: V
