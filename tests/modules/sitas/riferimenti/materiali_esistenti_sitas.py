#!/usr/bin/env python3
"""Hand figures of the existing materials in the regional annex of the
existing example (tests/modules/sitas/test_sitas_allegato.cpp,
AllegatoSITAS.MaterialiEsistentiDellaValutazione).

The example's concrete cores give fcm = 200 daN/cm2 and its bars fym = 4400
daN/cm2; knowledge level LC2, confidence factor FC = 1.20 (Circolare
7/2019 Tab. C8.5.IV). In the assessment the strengths of the ductile
mechanisms are the means divided by FC, those of the brittle ones divided
by FC and by the partial factor of the material (NTC 2018 §8.7.2 and
Circolare 7/2019 C8.7.2.2): gamma_c = 1.5 for concrete, gamma_s = 1.15 for
steel (NTC 2018 §4.1.2.1.1.1 and §4.1.2.1.1.3).

The steel's fy in the first table is printed "%f" of the single-precision
value the model stores (4400/1.2 in single precision).
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/sitas/test_sitas_allegato.cpp",)


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


fcm, fym, FC = 200.0, 4400.0, 1.20
gc, gs = 1.5, 1.15

atteso("fy acciaio esistente (tabella, singola precisione)", f32(f32(fym) / f32(FC)), 3666.666504, 1e-6)
atteso("fcm/FC duttili", fcm / FC, 166.67, 5e-3)
atteso("fcm/(FC gamma_c) fragili", fcm / (FC * gc), 111.11, 5e-3)
atteso("fym/FC duttili", fym / FC, 3666.67, 5e-3)
atteso("fym/(FC gamma_s) fragili", fym / (FC * gs), 3188.41, 5e-3)
