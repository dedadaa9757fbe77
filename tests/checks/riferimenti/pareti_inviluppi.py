#!/usr/bin/env python3
"""A three-storey cantilever RC wall checked storey by storey, by hand: the
design moment and shear of each storey's base and top sections from the
envelopes over the wall's height.

The wall: lw = 200 cm, storeys of 300 cm (H = 900 cm), fixed at its base,
lateral forces F = 10000, 20000, 30000 daN at the floors (z = 300, 600,
900). Cantilever statics: V(z) = sum of F above z, M(z) = sum F_i (z_i - z).
The analysis gives each section both signs (seismic +/-).

Critical height (NTC 2018 par. 7.4.6.1.4):
  hcr = min(max(H/6, lw), 2 lw, hs)   (n <= 6 storeys)  -> 200 cm
Slender wall: H / lw = 4.5 > 2.

Moment envelope (NTC 2018 par. 7.4.4.5.1, EN 1998-1 5.5.2.4.1(5), fig.
5.3): the analysis diagram moved up over the critical zone and taken linear:
  z <= hcr: M0 (the base moment);
  z > hcr:  M0 - (M0 - Mtop) (z - hcr) / (H - hcr);
never below the analysis value.

Shear of walls in dual systems (NTC 2018 par. 7.4.4.5.1, EN 1998-1
5.5.2.4.1(7), fig. 5.4), on the sections bottom first (base and top of
every storey), Vb the base shear:
  V(H/3) = max(Vb/2, Va + (Vb3 - Va) (za - H/3) / (za - zb)),
  zb the last section below H/3, za the first above;
  z > H/3: V = Vb/2 + (V(H/3) - Vb/2) (H - z) / (2H/3), never below the
  section's own.
The design shear is eps V, NTC 2018 par. 7.4.4.5.1 (7.4.13) for a slender
wall (H/lw = 900/200 > 2), CD "B" as CD "A": eps = q sqrt((1.2 MRd / (q
MEd))^2 + 0.1 (Se(Tc)/Se(T1))^2) <= q; the check without the building's
period takes Se(Tc)/Se(T1) as unbounded, so eps = q = 3. Units: daN, cm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_pareti_inviluppi.cpp",)


LW, HS, N = 200.0, 300.0, 3
F = [(300.0, 10000.0), (600.0, 20000.0), (900.0, 30000.0)]
H = HS * N


def taglio(z):
    return sum(f for zi, f in F if zi > z)


def momento(z):
    return sum(f * (zi - z) for zi, f in F if zi > z)


def sezioni():
    # base and top of every storey, bottom first
    s = []
    for k in range(N):
        s.append((k * HS, momento(k * HS), taglio(k * HS)))
        # the top section of a storey carries the storey's own shear
        s.append(((k + 1) * HS, momento((k + 1) * HS), taglio(k * HS)))
    return s


def hcr():
    return min(max(H / 6, LW), 2 * LW, HS)


def inviluppo():
    s = sezioni()
    h = hcr()
    m0, mtop = abs(s[0][1]), abs(s[-1][1])
    out = []
    for z, m, v in s:
        e = m0 if z <= h else m0 - (m0 - mtop) * (z - h) / (H - h)
        out.append([z, max(abs(m), e), v])
    t = H / 3
    vb = abs(s[0][2])
    zb, vb3, za, va3 = 0.0, vb, None, None
    for z, m, v in s:
        if z < t:
            zb, vb3 = z, abs(v)
        elif z > t and za is None:
            za, va3 = z, abs(v)
    v3 = max(vb / 2, va3 + (vb3 - va3) * (za - t) / (za - zb))
    for r in out:
        if r[0] > t:
            r[2] = max(r[2], vb / 2 + (v3 - vb / 2) * (H - r[0]) / (2 * H / 3))
    return out, v3


if __name__ == "__main__":
    print("hcr", hcr(), "H", H, "H/lw", H / LW)
    out, v3 = inviluppo()
    print("V(H/3)", v3)
    for (z, m, v), (_, me, ve) in zip(sezioni(), out):
        print(f"z {z:5.0f}  M {m:12.1f} -> {me:12.1f}   V {v:8.1f} -> {ve:8.1f}  VEd(3) {3 * ve:8.1f}")
        atteso("M", m, [42000000, 24000000, 24000000, 9000000, 9000000, None], 42)
        atteso("me", me, [42000000, 36000000, 36000000, 18000000, 18000000, None], 42)
        atteso("V", v, [60000, 60000, 50000, 50000, 30000, 30000], 0.06)
        atteso("ve", ve, [60000, 60000, 50000, 50000, 42500, 30000], 0.06)
