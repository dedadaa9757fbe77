"""Lengths of the stirrup blocks of span 1 of beam line 1 of the example
building given in the beam editor's inspector
(tests/drawings/editor/test_editor_staffe.cpp).

The span record: length 500 cm between the support axes, supports 50 cm deep
at both ends, the span's lengths reduced by the supports (no first and last
stirrup distances). The stirrups run over the clear span:
  L = Luce - ConIn3D / 2 - ConFi3D / 2.
The end blocks A and C are given; the middle block B is what they leave:
  B = L - A - C.
Both end blocks stay above the critical length of a beam of ductility class B
(NTC 2018 §7.4.6.1.1: l_cr = h = 50 cm for the 30 x 50 beam).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/drawings/editor/test_editor_staffe.cpp",)

luce, con_in, con_fi = 500.0, 50.0, 50.0
L = atteso("luce tra le staffe", luce - con_in / 2 - con_fi / 2, 450.0)
A, C = 120.0, 100.0
l_cr = 50.0
assert A >= l_cr and C >= l_cr
atteso("blocco B", L - A - C, 230.0)
