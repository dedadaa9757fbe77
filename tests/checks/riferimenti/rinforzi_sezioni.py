#!/usr/bin/env python3
"""Hand references of test_rinforzi_sezioni.cpp: where the bars of a
strengthened reinforced-concrete section lie, worked from the type's
dimensions with plain plane geometry, independent of the program.

The rules of the section details (bars inside the stirrups of the added
concrete, EN 1992-1-1 8.2 and 9.5.2: each longitudinal bar in a corner or
along a side of the stirrup that holds it):
- the stirrup's outer line lies `cop` inside the added concrete's face, its
  inner line one stirrup diameter further in;
- a corner bar touches both legs of the stirrup at its corner: centre r in
  from each inner line (r = diameter / 2);
- the intermediate bars of a side touch the side and are spaced evenly
  between its two ends: n bars at L/(n + 1);
- a foundation widening's bars enter the list one stirrup diameter further
  in than drawn (the second stirrup leg of the widening);
- a bar of area A of a steel of design strength fyd,c carries the force of
  A fyd,c / fyd,e of the existing steel.

Detached stirrups: a closed stirrup of a b x h outline with cover c is
2 (b - 2c) + 2 (h - 2c) long plus two 135-degree hooks of 10 cm
(EN 1992-1-1 8.5, 10 diameters, at least 70 mm: 10 cm taken); an open U
runs its two legs p = trunc(b' - 1) on (b' the outer width), and two C
pieces are top + side + bottom of the outer line each.

Output ("valori"): one line per figure, "key v1 v2 ...", read by the C++ test.
"""
import math
import sys

SOLO_CON_ARGOMENTI = "tests/checks/test_rinforzi_sezioni.cpp"


def area(dmm):
    return math.pi * (dmm / 10.0) ** 2 / 4


def lato_o(a, b, y, sopra, dc, n, di, angoli, off=0.0):
    """Bars of a horizontal side from x = a to x = b at the inner line y."""
    s = -1 if sopra else 1
    out = []
    if angoli:
        rc = dc / 20
        out += [(a + off + rc, y + s * (rc + off), dc), (b - off - rc, y + s * (rc + off), dc)]
    ri = di / 20
    for i in range(1, n + 1):
        out.append((a + i * (b - a) / (n + 1), y + s * (ri + off), di))
    return out


def lato_v(a, b, x, sinistro, dc, n, di, angoli):
    s = 1 if sinistro else -1
    out = []
    if angoli:
        rc = dc / 20
        out += [(x + s * rc, a + rc, dc), (x + s * rc, b - rc, dc)]
    ri = di / 20
    for i in range(1, n + 1):
        out.append((x + s * ri, a + i * (b - a) / (n + 1), di))
    return out


def angoli4(x0, y0, x1, y1, dc):
    r = dc / 20
    return [(x0 + r, y0 + r, dc), (x0 + r, y1 - r, dc), (x1 - r, y0 + r, dc), (x1 - r, y1 - r, dc)]


def stampa(nome, barre, cx, cy):
    print(nome + ".n", len(barre))
    for i, (x, y, d) in enumerate(barre):
        print(f"{nome}.b{i}", round(x - cx, 6), round(y - cy, 6), round(area(d), 6))


def valori():
    cop = 3.0
    # 1. The jacketed column: 30 x 50, 10 cm each side, stirrups 8, corner
    # bars 16, two 14 on each long side.
    B, H, ab, aa, ds = 30.0, 50.0, 10.0, 10.0, 8
    k = cop + ds / 10
    x0, y0, x1, y1 = -ab + k, -aa + k, B + ab - k, H + aa - k
    barre = lato_o(x0, x1, y1, True, 16, 0, 14, True) + lato_o(x0, x1, y0, False, 16, 0, 14, True)
    barre += lato_v(y0, y1, x0, True, 16, 2, 14, False) + lato_v(y0, y1, x1, False, 16, 2, 14, False)
    stampa("camicia", barre, B / 2, H / 2)
    print("camicia.totale", round(sum(area(d) for _, _, d in barre), 6))
    fydc, fyde = 4500 / 1.15, 3750 / 1.15
    print("camicia.conv", round(area(16) * fydc / fyde, 6), round(area(14) * fydc / fyde, 6))
    # Its detached stirrup: the jacket 50 x 70, an upward open U (taller
    # than wide): legs p = trunc(44 - 1) beyond the outer line 44 x 64.
    bo, ho = B + 2 * ab - 2 * cop, H + 2 * aa - 2 * cop
    p = math.trunc(bo - 1)
    print("camicia.staffa", p, ho, bo, ho, p, p + ho + bo + ho + p)

    # 2. Beam kinds on a 30 x 60 beam: corner bars 12, bars 16, 2 on top, 3
    # below, 2 side bars of 10 per side (never listed), stirrups 8.
    B, H, ds, dc, dl, ns, ni = 30.0, 60.0, 8, 12, 16, 2, 3
    k = cop + ds / 10
    # 16: 10 right, 10 left, 15 below, slab 20.
    x0, y0, x1, y1 = -10 + k, -15 + k, B + 10 - k, H - 20 - k
    b16 = lato_o(x0, 0, y1, True, 0, ns, dl, False) + lato_o(x1 - 10, x1, y1, True, 0, ns, dl, False)
    b16 += lato_o(x0, x1, y0, False, 0, ni, dl, False) + angoli4(x0, y0, x1, y1, dc)
    stampa("k16", b16, B / 2, H / 2)
    # two C pieces of the 50 x 55 stirrup outline: outer 44 x 49
    bo, ho = 50 - 2 * cop, 55 - 2 * cop
    print("k16.staffa", bo, ho, bo, 2 * bo + ho)
    # 17: 10 each side, 10 above and below.
    x0, y0, x1, y1 = -10 + k, -10 + k, B + 10 - k, H + 10 - k
    b17 = lato_o(x0, x1, y1, True, dc, ns, dl, True) + lato_o(x0, x1, y0, False, dc, ni, dl, True)
    stampa("k17", b17, B / 2, H / 2)
    bo, ho = 50 - 2 * cop, 80 - 2 * cop
    p = math.trunc(bo - 1)
    print("k17.staffa", p, ho, bo, ho, p, 2 * p + 2 * ho + bo)
    # 18: a rib 20 wide through the middle, 10 above and below.
    x0, y0, x1, y1 = 5 + k, -10 + k, 25 - k, H + 10 - k
    b18 = lato_o(x0, x1, y1, True, dc, ns, dl, True) + lato_o(x0, x1, y0, False, dc, ni, dl, True)
    stampa("k18", b18, B / 2, H / 2)
    # 19: a rib 40 x 30 under the beam, its top bars 40 mm lower.
    x0, y0, x1, y1 = -5 + k, -30 + k, 35 - k, 0 - k
    b19 = angoli4(x0, y0, x1, y1, dc)
    b19 += lato_o(x0, x1, y1 - 4.0, True, 0, ns, dl, False) + lato_o(x0, x1, y0, False, 0, ni, dl, False)
    stampa("k19", b19, B / 2, H / 2)
    print("k19.staffa", math.trunc(2 * (40 - 2 * cop) + 2 * (30 - 2 * cop) + 20))

    # 3. The foundation tee: web 40 x 60 over a footing 30 + 40 + 30 wide and
    # 40 thick; widenings 30 wide, 80 high each side, cover 4, stirrups 10,
    # corner bars 14, 1 bar 16 on top and 2 below, wrapping the overhang.
    B, L1, L2, Hf, Hw = 40.0, 30.0, 30.0, 40.0, 60.0
    Baf, h, c, ds, dc, dl = 30.0, 80.0, 4.0, 10, 14, 16
    W = L1 + B + L2
    xe, xr = L1 + B, W
    t = ds / 10
    dest = []
    # The upper stirrup over the overhang: three corner bars, listed one
    # stirrup diameter further in.
    ux0, uy0, ux1, uy1 = xe + c + t, Hf + c + t, xr + Baf - c - t, h - c - t
    r = dc / 20
    dest += [(ux0 + r + t, uy1 - r - t, dc), (ux0 + r + t, uy0 + r + t, dc), (ux1 - r - t, uy0 + r + t, dc)]
    vx0, vy0, vx1, vy1 = xr + c + t, c + t, xr + Baf - c - t, h - c - t
    dest += lato_o(vx0, vx1, vy1, True, dc, 1, dl, True, t) + lato_o(vx0, vx1, vy0, False, dc, 2, dl, True, t)
    sin = [(W - x, y, d) for x, y, d in dest]
    stampa("fond", dest + sin, W / 2, (Hf + Hw) / 2)
    # The same widening beside a web without footing (40 x 60) and standing
    # on the overhangs only (between the web's face and the footing's edge,
    # from the footing's top, 80 high): the stirrup of each element, its
    # top and bottom bars with their corners, listed one stirrup diameter
    # further in.
    for nome, x0, y0, x1, y1, cx, cy in (("anima", 40.0, 0.0, 70.0, 50.0, 20.0, 30.0),
                                         ("ala", xe, Hf, xr, h, W / 2, (Hf + Hw) / 2)):
        ix0, iy0, ix1, iy1 = x0 + c + t, y0 + c + t, x1 - c - t, y1 - c - t
        dx = lato_o(ix0, ix1, iy1, True, dc, 1, dl, True, t) + lato_o(ix0, ix1, iy0, False, dc, 2, dl, True, t)
        Wm = 40.0 if nome == "anima" else W
        stampa(nome, dx + [(Wm - x, y, d) for x, y, d in dx], cx, cy)
    # The detached stirrups of the right widening: the upper one of the
    # part over the overhang (60 x 40) and the outer one (30 x 80).
    print("fond.staffe", math.trunc(2 * (60 - 2 * c) + 2 * (40 - 2 * c) + 20),
          math.trunc(2 * (30 - 2 * c) + 2 * (80 - 2 * c) + 20))
    # The micropile under each widening at its middle: B/2 + L2 + Baf/2
    # from the web's axis; its shaft stops under the top bars.
    ecc = B / 2 + L2 + Baf / 2
    k = t + c + 2 * dl / 10 + 5
    print("fond.palo", L1 + B / 2 + ecc, h - k, L1 + B / 2 - ecc)
    # Two rows of bars 16 through the web, 20 apart, the connection's top
    # 10 below the top cut down to the widenings' top (80): bar axes 0.8
    # below it, holes 0.2 wider each side than the bar.
    y1 = h - 1.6 / 2
    print("fond.collegamento", L1, L1 + B, y1, y1 - 20, 0.8 + 0.2)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "valori":
        valori()
