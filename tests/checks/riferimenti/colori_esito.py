#!/usr/bin/env python3
"""Colour class of a value at the bounds of each colour scale of the
check-results viewer, from the scale's rules worked here apart from the
program.

Rules (the viewer's colour scales, eleven steps 0..10, step 0 the lowest
class; a value takes the highest class whose lower limit it reaches):
- safety ratio (NTC 2018 par. 2.3: a check is satisfied when the resistance
  is not below the demand, ratio R/E >= 1): every ratio below 1 is put at 0,
  0 and 1 join the values, the ratios above the "Max" shown (the largest,
  at most 100; a ratio whose demand is zero is stored as 100000) are put at
  that "Max"; the class limits are the distinct values in order, the last
  one repeated up to the eleventh; the limit of class 1 is the pass limit 1,
  so every failing ratio takes step 0 and no passing ratio does;
- capacity-design ratio (NTC 2018 par. 7.4.4.1.2, the column's resistance
  over gamma_Rd times the beams'): the same with the pass limit L of the
  design code and ductility class in place of 1;
- "Range colore 0~1": ten classes of 0.1 from 0, every passing ratio
  (>= 1) in the last one; with typed limits m and M, ten equal classes
  from min(m, 1) to M (kept between that and 1), the last class from 1,
  so that no failing ratio (below 1) shares a class with a passing one;
- "Range colore 0~1" grades only safety ratios: a capacity-design ratio
  keeps its pass limit as the top of the first class also when it is
  ticked, whatever the number of distinct values (with more than eleven
  the class limits are eleven of them at equal steps of rank,
  index (k (n - 1) + 5) // 10);
- typed limits m and M of a ratio with pass limit L (safety ratio 1,
  capacity design L, behaviour factor threshold T + 0.01; "Range colore
  0~1" grades only safety ratios): the first class from min(m, L) to L,
  the other ten from L to max(M, L) in equal steps when m <= L;
- the legend draws the bands a value can take: band k (1 to 9) whose
  limit equals the next band's holds no value (a value takes the highest
  class whose limit it reaches) and is left out;
- ductile / brittle elements (Circolare C8.7.2.3.5: ductile 0, brittle 1):
  two classes, ductile on the first step and brittle on the last, whatever
  the elements hold;
- a PGA multiplier (decreasing steps) and any other quantity: the distinct
  values as class limits;
- typed limits "Min" m and "Max" M of a quantity: eleven equal classes of
  (M - m) / 11 from m; below m the first step, above M the last;
- a value that is not a number, or a record without a value, takes no
  class (-1 here): drawn in the colour of an element without a value.
"""
import math
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/checks/test_colori_esito.cpp",)

NAN = float("nan")


def classe(limiti, v):
    if v is None or math.isnan(v):
        return -1
    k = 0
    for i in range(1, 11):
        if v >= limiti[i]:
            k = i
    return k


def limiti_distinti(valori):
    d = sorted(set(valori))
    n = len(d)
    if n <= 11:
        return [d[min(k, n - 1)] for k in range(11)]
    return [d[(k * (n - 1) + 5) // 10] for k in range(11)]


def rapporti(valori, limite=1.0):
    vv = [x for x in valori if not math.isnan(x)]
    massimo = min(max(vv), 100.0)
    lista = [0.0 if x < limite else min(x, massimo) for x in vv] + [0.0, limite]
    r = limiti_distinti(lista)
    r[1] = limite
    for k in range(2, 11):
        r[k] = max(r[k], r[k - 1])
    return r, massimo


def stampa(nome, valori, limiti):
    for v in valori:
        print(f"{nome:28s} {v!r:>10} -> classe {classe(limiti, v)}")


# Safety ratios at the pass limit, the 100000 of zero demand, not a number.
r, massimo = rapporti([0.999, 1.0, 1.001, 2.0, 100000.0, NAN])
stampa("rapporti", [0.999, 1.0, 1.001, 2.0, 100000.0, NAN], r)
for v in (0.999, 1.0, 1.001, 2.0, 100000.0, NAN):
    atteso("rapporti", classe(r, v), [0, 1, 2, 3, 10, -1])
print("top class limit (the Max shown):", r[10])
atteso("rapporti: limite dell'ultima classe", r[10], 100, 1e-9)

# Capacity-design ratios, pass limit 1.1.
L = 1.1
g, _ = rapporti([1.0999, 1.1, 1.1001, 3.0], L)
stampa("gerarchia", [1.0999, 1.1, 1.1001, 3.0], g)
for v in (1.0999, 1.1, 1.1001, 3.0):
    atteso("gerarchia", classe(g, v), [0, 1, 2, 10])

# "Range colore 0~1".
r01 = [k / 10 for k in range(11)]
stampa("range 0~1", [0.0999, 0.1, 0.95, 0.9999, 1.0, 100000.0], r01)
for v in (0.0999, 0.95, 0.9999, 1.0, 100000.0):
    atteso("range 0~1", classe(r01, v), [0, 9, 9, 10, 10])

# Ductile / brittle: a building of ductile elements only, and a mixed one.
fd = [0.0] + [0.5] * 10
for v in (0.0, 0.0, 1.0):
    atteso("fragili/duttili", classe(fd, v), [0, 0, 10])

# A PGA multiplier (decreasing steps): the distinct values.
lam = limiti_distinti([0.8, 1.0, 1.2])
stampa("moltiplicatore PGA", [0.8, 1.0, 1.2], lam)
for v in (0.8, 1.0, 1.2):
    atteso("moltiplicatore PGA", classe(lam, v), [0, 1, 10])

# Reinforcement area with typed limits 2 .. 9 (classes of 7/11).
m, M = 2.0, 9.0
lin = [m + (M - m) * k / 11 for k in range(11)]
print("first class limit above the minimum:", lin[1])
stampa("area con estremi scritti", [1.9, 2.0, 2.6, 2.7, 9.0, 9.1], lin)
for v in (1.9, 2.0, 2.6, 2.7, 9.0, 9.1):
    atteso("area con estremi scritti", classe(lin, v), [0, 0, 0, 1, 10, 10])

# "Range colore 0~1" with typed limits 0 .. 2, then 0.5 .. 0.8.
def sotto_limite(m, M, limite=1.0):
    lo = min(m, limite)
    hi = min(max(M, lo), limite)
    return [lo + (hi - lo) * k / 10 for k in range(10)] + [limite]


t = sotto_limite(0.0, 2.0)
stampa("range 0~1 estremi 0..2", [0.05, 0.45, 0.95, 0.9999, 1.0, 1.05, 3.0], t)
for v in (0.05, 0.45, 0.95, 0.9999, 1.0, 1.05, 3.0):
    atteso("range 0~1 estremi 0..2", classe(t, v), [0, 4, 9, 9, 10, 10, 10])
# The old rule (eleven equal classes of 2/11) put 0.95 and 1.05 together.
vecchio = [2.0 * k / 11 for k in range(11)]
print("before: 0.95 ->", classe(vecchio, 0.95), " 1.05 ->", classe(vecchio, 1.05))
t = sotto_limite(0.5, 0.8)
stampa("range 0~1 estremi 0.5..0.8", [0.4, 0.55, 0.85, 0.99, 1.0], t)
for v in (0.4, 0.55, 0.85, 0.99, 1.0):
    atteso("range 0~1 estremi 0.5..0.8", classe(t, v), [0, 1, 9, 9, 10])

# Capacity-design ratios, limit 1.1, sixteen distinct values after the
# failing ones are put at 0.
gv = [0.5, 1.0, 1.1, 1.15] + [round(1.2 + 0.1 * k, 1) for k in range(13)]
g, _ = rapporti(gv, 1.1)
print("gerarchia molti valori: limits", g)
for v in (1.0, 1.1, 1.15, 1.4, 2.4):
    atteso("gerarchia molti valori", classe(g, v), [0, 1, 1, 3, 10])
# By rank alone the first class ended at 1.15: 1.1 (passing) was red.
print("by rank alone, class of 1.1:", classe(limiti_distinti([0.0 if x < 1.1 else x for x in gv] + [0.0, 1.1]), 1.1))


# Legend: the bands drawn and their numbers.
def bande(limiti):
    return [k for k in range(11) if k in (0, 10) or limiti[k] != limiti[k + 1]]


r, _ = rapporti([0.5, 1.2, 3.0])
b = bande(r)
print("legend of 0.5, 1.2, 3:", [r[k] for k in b], "steps", b)
atteso("legenda rapporti: bande", len(b), 4)
for k in b:
    atteso("legenda rapporti: numeri", r[k], [0.0, 1.0, 1.2, 3.0], 5e-3)
for v in (0.5, 1.2, 3.0):
    atteso("legenda rapporti: passo", classe(r, v), [0, 2, 10])
a = limiti_distinti([2.0, 5.0, 5.0, 9.0])
b = bande(a)
print("legend of areas 2, 5, 5, 9:", [a[k] for k in b])
for k in b:
    atteso("legenda aree: numeri", a[k], [2.0, 5.0, 9.0], 5e-3)
lin = [0.0 + 2.2 * k / 11 for k in range(11)]
print("typed 0 .. 2.2:", [round(x, 2) for x in lin], "bands", len(bande(lin)) + 1)
for k in range(11):
    atteso("legenda aree con estremi scritti", lin[k], [0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0], 5e-3)


# Behaviour factor, threshold T = 1.5 (pass limit T + 0.01), typed 1 .. 3.
def con_limite(m, M, L):
    hi = max(M, L)
    return [min(m, L)] + [L + (hi - L) * (k - 1) / 10 for k in range(1, 11)]


q = con_limite(1.0, 3.0, 1.5 + 0.01)
print("behaviour factor, typed 1 .. 3:", [round(x, 3) for x in q])
for v in (1.5, 1.5099, 1.51, 2.0, 3.0):
    atteso("fattore di struttura con estremi scritti", classe(q, v), [0, 0, 1, 4, 10])
print("before (eleven equal classes): 1.5 ->", classe([1 + 2 * k / 11 for k in range(11)], 1.5),
      " 1.51 ->", classe([1 + 2 * k / 11 for k in range(11)], 1.51))
