#!/usr/bin/env python3
"""Usable base plate on a concrete support, worked by hand for outlines that
are rectangles along the plate's axes (independent of the program's code).

The plate (half sizes Dx, Dy in mm, centred on the node) fits when all of it
lies in the outline; a plan region of integer millimetres holds the points
x0 <= x < x1 and y0 <= y < y1, so a corner on the edge of largest x or of
largest y lies outside. The plate grows in depth, then in width, by 101 mm,
a failed step retried 10 mm smaller down to 1 mm (the steps never grow back);
a pass starts only while both half sizes are below 1500 mm.

Cases (outline half sizes in mm, start half sizes):
- plinth 100 x 80 cm under a HEB 200 (200 x 200 mm): 500, 400; start 100, 100;
- a 120 x 120 cm plinth under a 40 x 40 section (the type's
  numbers taken as mm, start 20, 20): 600, 600; the plate's area by hand;
- a concrete column 30 x 50 cm under a steel column: 150, 250; start 100, 100;
- a steel beam along x resting on that column: the frame turns with the
  beam's direction + 90, so the column's 30 runs along y: 250, 150; start 1, 1;
- a steel column on the end of one concrete beam 30 cm wide, 600 cm long
  along x: the strip is run through the node (6000 mm each way), 6000, 150.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/udf/test_udf_piastra.cpp",)


def entra(dx, dy, hx, hy):
    # Corners at +-dx, +-dy from the centre; the outline holds -hx <= x < hx.
    return -hx <= -dx and dx < hx and -hy <= -dy and dy < hy


def cresci(hx, hy, dx, dy):
    sx = sy = 101

    def passo(d, s, prova):
        while True:
            d += s
            if prova(d):
                return d, s, False
            d -= s
            if s <= 1:
                return d, s, True
            s -= 10

    while dy < 1500 and dx < 1500:
        dy, sy, fy = passo(dy, sy, lambda v: entra(dx, v, hx, hy))
        dx, sx, fx = passo(dx, sx, lambda v: entra(v, dy, hx, hy))
        if fy and fx:
            break
    return dx, dy


dx, dy = cresci(500, 400, 100, 100)
atteso("plinto 100x80 Dx", dx, 499)
atteso("plinto 100x80 Dy", dy, 399)

dx, dy = cresci(600, 600, 20, 20)
atteso("plinto 120x120 Dx", dx, 599)
atteso("plinto 120x120 Dy", dy, 599)
atteso("plinto 120x120 area m2", (2 * dx) * (2 * dy) / 1e6, 1.435204, 1e-9)

dx, dy = cresci(150, 250, 100, 100)
atteso("pilastro 30x50 Dx", dx, 149)
atteso("pilastro 30x50 Dy", dy, 249)

dx, dy = cresci(250, 150, 1, 1)
atteso("trave su pilastro Dx", dx, 249)
atteso("trave su pilastro Dy", dy, 149)

dx, dy = cresci(6000, 150, 100, 100)
atteso("trave in calcestruzzo Dy", dy, 149)
atteso("trave in calcestruzzo Dx", dx, 1514)
