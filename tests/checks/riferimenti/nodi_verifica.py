#!/usr/bin/env python3
"""Hand figures of the beam-column joint checks of new frames
(tests/checks/test_nodi_verifica.cpp).

NTC 2018:
- §7.4.4.3.1 (7.4.6), (7.4.7): joint shear Vjbd = gRd (As1 + As2) fyd - Vc for
  an interior joint, gRd As1 fyd - Vc for an exterior one, Vc the shear of
  the column above in the seismic design situation (its magnitude, should
  Vc exceed the bar force). The bars' yield force As fyd is taken as the
  beam's end resisting moment over the lever 0.9 d. Interior joint: the
  larger of the two sway senses (top bars of one side with bottom bars of
  the other); exterior: the larger layer of the single beam (the frame
  sways either way).
- gRd of the joint (Tab. 7.2.I): 1.2 in class A, 1.1 in class B.
- (7.4.8): Vjbd <= eta fcd bj hjc sqrt(1 - nud/eta), eta = aj (1 - fck/250),
  aj = 0.6 for an interior joint, 0.48 for an exterior one, direction by
  direction (interior: beams on both sides in that direction), whatever
  the confinement of the node; bj = min(bc, bw + hc/2) when bc > bw, else
  min(bw, bc + hc/2); hjc = hc - 2 cover.
- (7.4.11), (7.4.12): Ash fywd >= gRd (As1 + As2) fyd (1 - 0.8 nud) for an
  interior joint, >= gRd As2 fyd (1 - 0.8 nud) for an exterior one (As2 the
  bottom bars of its beam); the column shear does not enter. nud with the
  least compression; the stirrups are layers at spacing s within hjw = h - 2 c
  of the deepest beam, floor(hjw/s) layers.
  Design, from the column's stirrups: at each diameter and spacing the legs
  each direction needs, ceil(Ash / (layers Ast)), at least the column's and
  at most the bars of the column's face that holds their ends (a leg ends at
  a bar); failing that the spacing lowered by the step to the least spacing,
  then the diameter raised by 2 mm up to the greatest. The least spacing is
  the preferences' and never below a clear gap of max(fi, 20 mm) between the
  layers (EN 1992-1-1 8.2(2)). Beyond every limit: code 100 with the largest
  stirrups, the most legs at the greatest diameter and the least spacing.
- §7.4.4.2.1 (7.4.4): sum Mc,Rd >= gRd sum Mb,Rd, gRd = 1.3 in class A and
  in class B (Tab. 7.2.I, columns in bending; D.M. 2008 §7.4.4.2.1 took 1.1
  in class B).
- §7.4.6.2.1 (7.4.27)-(7.4.29): largest beam bar through the joint,
  d_bl/h_c <= 7.5 fctm/(gRd fyd) (1 + 0.8 nud) / (1 + 0.75 kD rho'/rho) for an
  interior joint (no divisor for an exterior one); class B gRd 1, kD 2/3;
  limit in mm rounded down to an even number within 14..32.
- D.M. 2008 (7.4.12), class B, unconfined joint: nst Ast/(i bj) >= 0.05 fck/fyk.

Units: daN, cm, daN/cm2, daN cm; diameters and spacings mm.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso, parabola_rettangolo, somma_in_ordine  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_nodi_verifica.cpp", "tests/checks/test_verifiche_famiglie.cpp", "tests/report/test_verifiche_nodi_relazione.cpp")

import math

import numpy as np

PI = math.pi


def gamma_rd_nodo(norma, classe):
    if norma in (3, 5):
        return 1.2
    if norma == 6 and classe == 1:
        return 1.2
    if norma == 6 and classe == 2:
        return 1.1
    return 1.0


def forze(trave):
    """Yield forces of the bottom and top bars from the end moments."""
    b, h, c, mrinf, mrsup = trave
    z = 0.9 * (h - c)
    return mrinf / z, mrsup / z


def barre(travi, g):
    """gRd (As1 + As2) fyd (interior), gRd As1 fyd (exterior)."""
    if len(travi) == 2:
        ia, sa = forze(travi[0])
        ib, sb = forze(travi[1])
        return g * max(sa + ib, sb + ia)
    if len(travi) == 1:
        i, s = forze(travi[0])
        return g * max(i, s)
    return 0.0


def vjbd(travi, g, vc):
    """(7.4.6), (7.4.7): the bar force less the column shear."""
    return abs(barre(travi, g) - vc)


def staffe(travi, g):
    """(7.4.11), (7.4.12): the ties' force, gRd As2 fyd for an exterior joint."""
    if len(travi) == 1:
        return g * forze(travi[0])[0]
    return barre(travi, g)


def eta_nodo(interno, fck):
    return (0.6 if interno else 0.48) * (1 - fck / 2500)


def bj_nodo(bc, hc, bw):
    return min(bc, bw + hc / 2) if bc > bw else min(bw, bc + hc / 2)


def arrotonda(r):
    return round(r * 100) / 100


def nodo(c):
    """c: dict of the case; returns the figures the test asserts."""
    g = gamma_rd_nodo(c['norma'], c['classe'])
    ac = c['Lx'] * c['Ly']
    nuc = min(max(c['Nmax'] / (ac * c['fcd']), 0), 1)
    nut = min(max(c['Nmin'] / (ac * c['fcd']), 0), 1)
    tutte = c['X'] + c['Y']
    hjw = max((t[1] - 2 * t[2] for t in tutte), default=0)
    completa = c['norma'] == 6 or c['classe'] == 1
    out = {'g': g, 'nuc': nuc, 'nut': nut, 'hjw': hjw, 'cT': 0, 'cC': 0}
    dirs = []
    for nome, travi, hc, bc, bracci, vc in (('X', c['X'], c['Lx'], c['Ly'], c['brX'], c.get('VcX', 0)),
                                             ('Y', c['Y'], c['Ly'], c['Lx'], c['brY'], c.get('VcY', 0))):
        d = {'ese': False, 'V': 0, 'VRd': 0, 'rc': 10000, 'ash': 0, 'af': 0, 'rt': 10000, 'bj': 0, 'br': bracci,
             'eta': 0}
        if travi:
            d['bj'] = bj_nodo(bc, hc, max(t[0] for t in travi))
            d['eta'] = eta_nodo(len(travi) == 2, c['fck'])
        if travi and completa:
            d['ese'] = True
            d['V'] = vjbd(travi, g, vc)
            hjc = hc - 2 * c['copPil']
            eta = d['eta']
            rad = 1 - nuc / eta
            if rad < 0:
                out['cC'] = 110
                d['rc'] = 0
            else:
                d['VRd'] = eta * c['fcd'] * d['bj'] * hjc * math.sqrt(rad)
                d['rc'] = arrotonda(d['VRd'] / d['V']) if d['V'] > 0 else 10000
            d['ash'] = (1 - 0.8 * nut) * staffe(travi, g) / c['fywd']
        out[nome] = d
        dirs.append(d)
    # The eta the record keeps: the direction whose strut governs.
    ese = [d for d in dirs if d['ese']]
    con = [d for d in dirs if d['eta'] > 0]
    out['eta'] = (min(ese, key=lambda d: d['rc'])['eta'] if ese else
                  min(d['eta'] for d in con) if con else eta_nodo(False, c['fck']))
    if not completa and not (c['norma'] == 5 and not c['conf']):
        out.update(fi=c['fi0'], s=c['s0'])
        return out
    bjmax = max(d['bj'] for d in dirs)
    area = lambda fi: PI * fi * fi / 4 / 100
    strati = lambda s: math.floor(hjw * 10 / s + 1e-9)
    brmax = {'X': max(c['brX'], c.get('brXmax', 0)), 'Y': max(c['brY'], c.get('brYmax', 0))}
    for nome, d in (('X', out['X']), ('Y', out['Y'])):
        d['brmax'] = brmax[nome]
    smin = lambda fi: max(c['smin'], fi + max(fi, 20))
    r2 = 0.05 * c['fck'] / (c['fywd'] * 1.15)

    def bracci(fi, s):
        # The legs of each direction, or None when one needs more than its bars hold.
        if completa:
            out_ = []
            for d in dirs:
                if not d['ese'] or d['ash'] <= 0:
                    out_.append(d['br'])
                    continue
                n = max(d['br'], math.ceil(d['ash'] / (strati(s) * area(fi)) - 1e-9))
                if n > d['brmax']:
                    return None
                out_.append(n)
            return out_
        for n in range(min(c['brX'], c['brY']), min(brmax['X'], brmax['Y']) + 1):
            if round(n * area(fi) * 100 / (s * bjmax * 10), 6) >= round(r2, 6):
                return [max(c['brX'], n), max(c['brY'], n)]
        return None

    codice, trovate = 0, None
    fi = c['fi0']
    while fi <= c['fimax'] and trovate is None:
        s = c['s0']
        while True:
            trovate = bracci(fi, s)
            if trovate is not None or s - c['step'] < smin(fi) - 1e-9:
                break
            s -= c['step']
        if trovate is None:
            fi += 2
    if trovate is None:
        fi, s, codice = c['fimax'], min(c['s0'], smin(c['fimax'])), 100
        trovate = [brmax['X'], brmax['Y']]
    for d, n in zip(dirs, trovate):
        d['br'] = n
    out.update(fi=fi, s=s, strati=strati(s), bracci=trovate)
    if not completa:
        out['r1'] = min(trovate) * area(fi) * 100 / (s * bjmax * 10)
        out['r2'] = r2
        out['cT'] = codice
        return out
    sigt, sigc = 10000, 10000
    for d in dirs:
        if not d['ese']:
            continue
        d['af'] = strati(s) * d['br'] * area(fi)
        d['rt'] = arrotonda(d['af'] / d['ash']) if d['ash'] > 0 else 10000
        sigt, sigc = min(sigt, d['rt']), min(sigc, d['rc'])
    out.update(sigt=sigt, sigc=sigc)
    out['cT'] = codice if codice else (120 if sigt < 1 else 0)
    if out['cC'] == 0 and sigc < 1:
        out['cC'] = 130
    return out


def stampa(nome, c):
    o = nodo(c)
    print(f"{nome}: gRd {o['g']} nuC {o['nuc']:.6f} nuT {o['nut']:.6f} eta {o['eta']:.6f} hjw {o['hjw']}")
    atteso("eta", o['eta'], [0.54, 0.54, 0.54, 0.54, 0.54, 0.432, 0.54, 0.54, 0.54, 0.54, 0.432, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54], 1e-06)
    for k in ('X', 'Y'):
        d = o[k]
        print(f"   {k}: eta {d['eta']:.6f} Vjbd {d['V']:.3f} bj {d['bj']:.3f} VRd {d['VRd']:.3f} rC {d['rc']} "
              f"Ash req {d['ash']:.5f} prov {d['af']:.5f} rT {d['rt']}")
        atteso("eta", d['eta'], [0.54, 0.54, 0.432, 0.54, 0.54, 0.432, 0.54, None, 0.54, 0.54, 0.432, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.432, 0.432, 0.432, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54, 0.54], 1e-06)
        atteso("Vjbd", d['V'], [42512.077, 42512.077, 26570.048, 42512.077, 42512.077, 26570.048, 42512.077, None, 46376.812, 46376.812, 26570.048, 42512.077, 106280.193, 106280.193, 60092.593, 60092.593, None, None, 34512.077, 37512.077, 26570.048, 26570.048, 26570.048, 42512.077, None, None, 60092.593, 60092.593, 60092.593, 60092.593, 60092.593, 60092.593, 106280.193, 42512.077, 77259.658, 79423.561, 77259.658, 79423.561], 0.0861)
        atteso("rC", d['rc'], [1.64, 1.64, 1.83, 1.64, 2.3, 2.95, 1.64, 10000, 1.51, 1.51, None, 0.63, 0.66, 0.66, 1.16, 1.16, 10000, 10000, 2.03, 1.86, 1.83, 1.83, 1.83, 1.64, 10000, 10000, 1.16, 1.16, 1.16, 1.16, 1.16, 1.16, 0.66, 1.64, 1.83, 1.78, 1.83, 1.78], 0.01)
        atteso("Ash req", d['ash'], [9.33043, 9.33043, 3.49891, 9.33043, 10.8642, 4.07407, 9.33043, None, 10.17865, 10.17865, 3.49891, 9.33043, 23.32607, 23.32607, 15.357, 15.357, None, None, 9.33043, 9.33043, 3.49891, 3.49891, 3.49891, 9.33043, None, None, 15.357, 15.357, 15.357, 15.357, 15.357, 15.357, 23.32607, 9.33043, 18.92751, 19.44031, 18.92751, 19.44031], 5.05e-06)
        atteso("rT", d['rt'], [1.01, 1.01, None, 1.01, 1.01, None, 1.01, 10000, 1.08, 1.08, None, 1.01, 0.78, 0.78, 0.88, 0.88, 10000, 10000, 1.01, 1.01, 1.15, 1.15, None, 1.01, 10000, 10000, 1.02, 1.02, 0.92, 0.92, 1.02, 1.02, 1.01, 1.01, None, 1.24, 0.96, 0.93], 0.01)
    extra = f" R1 {o['r1']:.6f} R2 {o['r2']:.6f}" if 'r1' in o else ''
    (atteso("R1", o['r1'], 0.002793, 5.05e-07) if 'r1' in o else None)
    (atteso("R2", o['r2'], 0.002778, 5.05e-07) if 'r1' in o else None)
    print(f"   staffe fi {o['fi']} s {o['s']} bracci {o.get('bracci')} strati {o.get('strati')} SigNt {o.get('sigt')} "
          f"SigNc {o.get('sigc')} codes {o['cT']} {o['cC']}{extra}")
    atteso("s", o['s'], [70, 70, 60, 70, 60, 70, 50, 50, 90, 70, 100, 70, 100, 60, 50, 30, 70, 50, 60], 0.0001)
    atteso("SigNt", o.get('sigt'), [1.01, 1.01, 1.01, 1.01, 1.08, 1.01, 0.78, 0.88, None, 1.01, 1.15, 1.01, None, 1.02, 0.92, 1.02, 1.01, 1.24, 0.93], 1.15e-06)
    atteso("SigNc", o.get('sigc'), [1.64, 1.64, 2.3, 1.64, 1.51, None, 0.66, 1.16, None, 1.86, 1.83, 1.64, None, 1.16, 1.16, 1.16, 0.66, 1.78, 1.78], 2.3e-06)


# Table of joints: 40 x 40 column, cover 4; beams 30 x 50, cover to bars 4,
# MR bottom 0.6e6, top 1.0e6 daN cm; C25/30 (fcd = 0.85 * 250 / 1.5), B450C
# stirrups (fywd = 4500 / 1.15); column stirrups 8/100, limits 12 mm and 50 mm
# with steps of 10 mm; NTC 2018 class B.
T = (30, 50, 4, 0.6e6, 1.0e6)
FORTE = (30, 50, 4, 1.5e6, 2.5e6)
BASSA = (30, 40, 4, 0.67e6, 1.1e6)
BASE = dict(norma=6, classe=2, Lx=40, Ly=40, copPil=4, conf=False, fck=250, fcd=0.85 * 250 / 1.5,
            fywd=4500 / 1.15, Nmax=60000, Nmin=40000, fi0=8, fimax=12, s0=100, smin=50, step=10,
            brX=2, brY=2, X=[T, T], Y=[T, T])
CASI = [
    ('interno confinato', dict(conf=True)),
    ('esterno in X', dict(X=[T])),
    ('copertura', dict(Nmax=0, Nmin=0, Y=[T])),
    ('senza travi in Y', dict(Y=[])),
    ('classe A', dict(classe=1, conf=True)),
    # nud = 0.5: beyond eta = 0.432 of the exterior direction X, within the
    # 0.54 of the interior Y.
    ('schiacciato', dict(Nmax=0.5 * 1600 * 0.85 * 250 / 1.5, X=[T])),
    ('compressione diagonale', dict(X=[FORTE, FORTE], Y=[FORTE, FORTE])),
    ('staffe oltre il massimo', dict(conf=True, Nmin=0, X=[BASSA, BASSA], Y=[BASSA, BASSA])),
    ('DM2008 classe B', dict(norma=5)),
    # The shear of the column above: 8000 daN along X, 5000 along Y; the
    # ties keep the whole bar force.
    ('taglio del pilastro', dict(VcX=8000, VcY=5000)),
    # A corner: exterior both ways, the ties take the bottom bars alone.
    ('angolo', dict(X=[T], Y=[T])),
    # A node flagged confined that is exterior along X: X keeps aj = 0.48.
    ('esterno in X confinato', dict(conf=True, X=[T])),
    ('DM2008 classe B confinato', dict(norma=5, conf=True)),
    # The column's bars hold up to 4 legs each way: the joint that needs
    # more than 12/50 with the column's 2 legs gets 10/60 with 4; with 3 it
    # cannot, and gets the largest stirrups within the limits.
    ('bracci in più', dict(conf=True, Nmin=0, X=[BASSA, BASSA], Y=[BASSA, BASSA], brXmax=4, brYmax=4)),
    ('bracci insufficienti', dict(conf=True, Nmin=0, X=[BASSA, BASSA], Y=[BASSA, BASSA], brXmax=3, brYmax=3,
                                  fimax=10)),
    # A least spacing of 2 cm in the preferences: the layers of 12 mm keep a
    # clear gap of 20 mm (32 mm between axes), 10 mm ones 30 mm.
    ('passo minimo di norma', dict(conf=True, Nmin=0, X=[BASSA, BASSA], Y=[BASSA, BASSA], smin=20)),
    # Legs only where a direction needs them: a strong X, the Y of T.
    ('bracci in una direzione', dict(X=[FORTE, FORTE], brXmax=5, brYmax=5, fimax=10)),
]

if __name__ == '__main__':
    for nome, d in CASI:
        c = dict(BASE)
        c.update(d)
        stampa(nome, c)

    # Hierarchy of strengths with a given gRd of 1.1 (D.M. 2008, class B).
    g = 1.1
    mc_x = 2.0e6 + 1.8e6
    print('gerarchia X', arrotonda(mc_x / (g * (2.0e6 + 1.2e6))), arrotonda(mc_x / (g * (1.0e6 + 1.6e6))))
    atteso("gerarchia X", arrotonda(mc_x / (g * (2000000.0 + 1200000.0))), 1.08, 1.08e-06)
    atteso("arrotonda(mc_x / (g * (1000000.0 + 16000", arrotonda(mc_x / (g * (1000000.0 + 1600000.0))), 1.33, 1.33e-06)
    mc_y = 1.0e6 + 0.9e6
    print('gerarchia Y', arrotonda(mc_y / (g * 2.5e6)), arrotonda(mc_y / (g * 1.5e6)))
    atteso("gerarchia Y", arrotonda(mc_y / (g * 2500000.0)), 0.69, 1e-06)

    # The framed example, storey 1, fixed line 5: interior joint of a 50 x 50
    # column, four beams 30 x 50 (span cover 3 cm, stirrups 8 mm, designed
    # bars up to 24 mm: cover to the bars 3 + 0.8 + 1.2 = 5 cm); not
    # confined: the 30 cm beams cover 3/5 of the 50 cm faces, less than 3/4.
    # End resisting moments as the span records hold them after the run's
    # second check with the bars the beam lines lay (checked below by a
    # strip integration of those bars); column stirrups
    # 8/110 with a leg on each of the six bars of a face (the cross-ties the
    # confinement of the column's foot asks for, EN 1998-1 5.4.3.2.2(8)),
    # column bars 14 mm with cover 3: the outermost bars lie
    # 3 + 0.8 + 0.7 = 4.5 cm inside the faces (hjc = 50 - 9); axial force of
    # the column above over the seismic combinations 35740.27 daN (no swing
    # at the middle of the plan). The shear of the column above that
    # opposes the joint shear, from the analysis: per seismic combination
    # the least magnitude of its seismic terms over their senses less the
    # gravity part |S|, the least over the combinations, no more than the
    # yielded beams put into the columns (nodi_nuovi_taglio_colonna.py):
    # 3308.881 daN along X, 3327.837 along Y (the combinations with 0.3 of
    # the action along the direction govern, with one term that is not zero).
    # The beam lines' designs read the response-curve forces between
    # stations on the line between them: 3 phi16 bottom, 6 phi16 top along
    # X, 6 phi14 both faces along Y (before 4 phi16 / 6 phi16 and 6 phi14 /
    # 7 phi14: 1.3277234e6 / 1.9651291e6, 1.5235801e6 / 1.7692600e6).
    mr_x = (1.0062976e6, 1.9600895e6)   # bottom, top in tension
    mr_y = (1.5233780e6, 1.5233780e6)
    a = (30, 50, 5, mr_x[0], mr_x[1])
    b = (30, 50, 5, mr_y[0], mr_y[1])
    es = dict(BASE)
    # The column's faces hold 6 bars each (its record): a joint tie may have
    # up to 6 legs each way, and starts from the column's own 6 legs (with
    # the demand above 5 would do, the column's bars then unheld in the
    # joint). Stirrups of the storey: 8 mm at least, 12 at
    # most, 50 mm the least spacing, steps of 10 mm.
    es.update(Lx=50, Ly=50, copPil=4.5, conf=False, Nmax=35740.27, Nmin=35740.27, fi0=8, s0=110, X=[a, a], Y=[b, b],
              VcX=3308.881, VcY=3327.837, brX=6, brY=6, brXmax=6, brYmax=6)
    stampa('esempio piano 1 filo 5', es)
    # The same joint with ties of 8 mm at most at 60 mm at least: nothing
    # fits.
    es8 = dict(es)
    es8.update(fimax=8, smin=60)
    stampa('esempio piano 1 filo 5, Ø8 al più, passo da 60', es8)
    # Its hierarchy: the resisting moments of the column below (head) and
    # above (foot), each the least over the axial force of its end (EN
    # 1998-1 4.4.2.3(4)), 6301617 in both planes as the column check leaves
    # them; the largest, 6967311.75. NTC 2018, class B: gRd = 1.3.
    g = 1.3
    mc = 6301617.0
    print('esempio gerarchia X', mc, arrotonda(mc / (g * (mr_x[1] + mr_x[0]))),
          'Y', arrotonda(mc / (g * (mr_y[0] + mr_y[1]))),
          'massimi', arrotonda(6967311.75 / (g * (mr_x[1] + mr_x[0]))))
    atteso("arrotonda(mc / (g * (mr_x[1] + mr_x[0]))", arrotonda(mc / (g * (mr_x[1] + mr_x[0]))), 1.63, 1.63e-06)
    atteso("Y", arrotonda(mc / (g * (mr_y[0] + mr_y[1]))), 1.59, 1.59e-06)
    print('esempio progetto di ciascun estremo X', g * (mr_x[1] + mr_x[0]) / 2,
          'Y', g * (mr_y[0] + mr_y[1]) / 2)
    atteso("esempio progetto di ciascun estremo X", g * (mr_x[1] + mr_x[0]) / 2, 1928151.6, 0.0505)
    atteso("Y", g * (mr_y[0] + mr_y[1]) / 2, 1980391.4, 0.0505)
    # Its largest beam bar along X with 22 mm bars given to the beam of
    # quadrant 1: fctm = 0.3 fck^(2/3), fyd = 4500/1.15, nud with 35740.27 daN,
    # rho'/rho = MRbottom/MRtop of the beams along X.
    fctm = 0.3 * 25 ** (2 / 3) * 10
    nud = 35740.27 / (50 * 50 * 0.85 * 250 / 1.5)
    rho = mr_x[0] / mr_x[1]
    lim = 500 * 7.5 * fctm / (1.0 * 4500 / 1.15) * (1 + 0.8 * nud) / (1 + 0.75 * (2 / 3) * rho)
    li = math.floor(lim)
    li -= li % 2
    print(f'esempio diametro X: {lim:.4f} mm -> limite {min(max(li, 14), 32)}')
    atteso("mm -> limite", min(max(li, 14), 32), 20, 2e-05)
    # The same with the column above a circle of 50: nud over its concrete,
    # pi 25^2 = 1963.495 cm2, not the node's 50 x 50.
    nud_c = 35740.27 / (PI * 25 ** 2 * 0.85 * 250 / 1.5)
    lim_c = 500 * 7.5 * fctm / (1.0 * 4500 / 1.15) * (1 + 0.8 * nud_c) / (1 + 0.75 * (2 / 3) * rho)
    li_c = math.floor(lim_c)
    li_c -= li_c % 2
    print(f'esempio diametro X, pilastro circolare: nud {nud_c:.6f} {lim_c:.4f} mm -> limite {min(max(li_c, 14), 32)}')
    atteso("pilastro circolare: limite", min(max(li_c, 14), 32), 20)

    # The laid bars at the joint's end sections (the beams designed as whole
    # beams, each face's bars counted in its largest diameter): along X 3
    # phi16 bottom and 6 phi16 top with their axes 4.6 cm from the faces
    # (3 + 0.8 + 1.6/2), along Y 6 phi14 bottom and 6 phi14 top 4.5 cm in; their resisting moments at N = 0 by a
    # strip integration (parabola-rectangle concrete, fcd = 0.85 fck / 1.5,
    # eps_cu 3.5 per mille; bars elastic-perfectly plastic to 67.5 per mille).
    fcd_, fyd_, Es_, eud, ec2, ecu = 0.85 * 250 / 1.5, 4500 / 1.15, 2e6, 0.0675, 0.002, 0.0035

    def mr_strisce(bars, B=30.0, H=50.0, S=4000):
        # the strips as arrays, summed bottom up as the strip loop adds them
        dy = H / S
        y_strisce = -H / 2 + (np.arange(S, dtype=float) + .5) * dy

        def ris(k, et, momento=True):
            F = parabola_rettangolo(et - k * (H / 2 - y_strisce), fcd_, ec2) * B * dy
            N = somma_in_ordine(F)
            M = somma_in_ordine(-(F * y_strisce)) if momento else 0.0   # M -= each strip's moment
            for y, ar in bars:
                sg = max(-fyd_, min(fyd_, Es_ * (et - k * (H / 2 - y))))
                N += sg * ar
                M -= sg * ar * y
            return N, M
        yb = min(y for y, ar in bars)

        def piano(x):
            k = ecu / x
            if ecu - k * (H / 2 - yb) < -eud:
                k = eud / ((H / 2 - yb) - x)
                return k * x, k
            return ecu, k
        lo, hi = 0.01, H
        for _ in range(100):
            x = .5 * (lo + hi)
            e, k = piano(x)
            if ris(k, e, False)[0] > 0:
                hi = x
            else:
                lo = x
        e, k = piano(.5 * (lo + hi))
        return abs(ris(k, e)[1])

    ar = lambda n, d: n * math.pi * (d / 20) ** 2
    for nome, (ni, di, ns, ds, c) in (('X', (3, 16, 6, 16, 4.6)), ('Y', (6, 14, 6, 14, 4.5))):
        inf = [(-(25 - c), ar(ni, di)), (25 - c, ar(ns, ds))]
        print(f'esempio barre posate {nome}: MR intradosso teso {mr_strisce(inf):.1f}, '
              f'estradosso teso {mr_strisce([(-y, a_) for y, a_ in inf]):.1f}')
        atteso("MR intradosso teso", mr_strisce(inf), [1006323.3, 1523285.6], 0.0505)
        atteso("estradosso teso", mr_strisce([(-y, a_) for y, a_ in inf]), [1958982.8, 1523285.6], 0.0505)
