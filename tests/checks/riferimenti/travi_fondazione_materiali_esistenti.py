#!/usr/bin/env python3
"""The concrete a foundation beam's checks take, by hand: the bending of
the web, ductile, and the brittle strengths of the same concrete (shear,
and the crushing of the footing under the soil pressure: the concrete
crushes in compression with no bar yielding first), for an existing beam under assessment and for a design.

An existing concrete known from tests stores its mean strength fm and the
confidence factor FC (NTC 2018 8.5.4; Circolare 2019 C8.5.4). The
foundations of an existing building are checked as its members (NTC 2018
8.7.2, 7.2.5; Circolare 2019 C8.7.2.2, C8.7.2.3):
  ductile (bending of the web):
      fcd = fm / FC  (partial factor 1, alpha_cc 1);
  brittle (shear without and with links, NTC 2018 4.1.2.3.5.1-2, the
  struts, the concrete crushing under the soil):
      fcd = fm / (FC gamma_c), gamma_c 1.5 (the larger of the record's and
      the code's), fctd = fctk / gamma_c with fctm = 0.30 fc^(2/3),
      fctk = 0.7 fctm, fc = fm/FC (NTC 2018 11.2.10.2, (11.2.3), (11.2.4);
      4.1.2.1.1.2).
Without a mean stored the record is read as entered (the user put fm/FC
with factors 1 there); a design reads the record: fcd = alpha_cc fck /
gamma_c (NTC 2018 4.1.2.1.1.1).

Fixture: the existing example's concrete 1 (the first typology's) under a
vulnerability assessment, FC 1.2 unless said. Cases:
  media     C25/30 entered (alpha_cc 0.85, gamma_c 1.5), fcm 200;
  media bassa  C25/30 entered, fcm 150, FC 1.35 (tests weaker than the
            class: the case where the entered record was unsafe);
  senza media  entered fm/FC = 200/1.2 with factors 1, C20/25's fctk;
  progetto  C25/30 as entered, a design.
Units daN/cm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_travi_fondazione_materiali_esistenti.cpp", "tests/checks/test_fondazioni_verifica.cpp")


def fctm_da(fc):  # daN/cm2 from daN/cm2, fc <= 50 MPa
    return 0.30 * (fc / 10) ** (2 / 3) * 10


def esistente(fm, FC):
    fc = fm / FC
    return dict(fcd=fc, fcdF=fc / 1.5, fctdF=0.7 * fctm_da(fc) / 1.5)


classe = 0.85 * 250 / 1.5  # the C25/30 record as entered
casi = {
    "media": esistente(200.0, 1.2),
    "media bassa": esistente(150.0, 1.35),
    "senza media": dict(fcd=200 / 1.2, fcdF=200 / 1.2 / 1.5, fctdF=0.7 * fctm_da(200.0) / 1.5),
    "progetto": dict(fcd=classe, fcdF=classe, fctdF=0.7 * fctm_da(250.0) / 1.5),
}
for nome, c in casi.items():
    print(nome, " ".join(f"{k}={v:.4f}" for k, v in c.items()))
    atteso("fcd", c["fcd"], [166.667, 111.111, 166.667, 141.667], 1e-3)
    atteso("fcdFragile", c["fcdF"], [111.111, 74.074, 111.111, 141.667], 1e-3)
    atteso("fctdFragile", c["fctdF"], [9.135, 6.971, 10.315, 11.970], 1e-3)
# The crushing first read the record as entered: 0.85 fck / 1.5 for the
# class-entered ones (141.667 where the tests give 111.111), then fm/FC
# (111.111 for fm 150, FC 1.35); it takes fcdFragile now (74.074).
print(f"prima: {classe:.3f} {classe:.3f} {200 / 1.2:.3f} {classe:.3f}")
atteso("prima", classe, 141.667, 1e-3)
atteso("poi fm/FC", 150 / 1.35, 111.111, 1e-3)
