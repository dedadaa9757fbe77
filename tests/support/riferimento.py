"""The reference scripts' own check of their figures.

A reference script computes a figure from the code clause and states, with
`atteso`, the value the C++ test keeps for it, written as a literal in the
script. A figure that leaves the value (the script changed, or the literal
did) makes the script fail at exit with a message naming the figure, the
script's value and the expected one. The runner (esegui_riferimenti.py) also
finds every such literal among the numeric literals of the C++ tests the
script names in TEST_CPP, so a change on the C++ side is caught too.

    atteso("As,min", As_min, 4.8, 5e-5)
    atteso("fbd", f, [2.69, 1.88, None], 5e-3)   # one call site met three times

With a list, each pass through the same call site takes the next value;
None stands for a pass whose figure the C++ test does not keep; passes
beyond the list (a script importing this one calls it again) are not checked.
"""
import atexit
import math
import os
import sys

_mancati = []
_contatori = {}
_liste = {}
_controllati = [0]


def _numero(v):
    try:
        return float(v)
    except (TypeError, ValueError):
        return None


def atteso(nome, valore, cpp, tol=1e-9):
    """Checks `valore` against `cpp` (a number, or a list of numbers taken one
    per pass through this call site) within `tol` (absolute); returns `valore`."""
    if isinstance(cpp, (list, tuple)):
        f = sys._getframe(1)
        chiave = (id(f.f_globals), f.f_code.co_filename, f.f_lineno, f.f_lasti)
        i = _contatori.get(chiave, 0)
        _contatori[chiave] = i + 1
        _liste[chiave] = (nome, len(cpp))
        if i >= len(cpp):
            # a script that imports this one calls its functions again
            return valore
        atteso_qui = cpp[i]
        etichetta = f"{nome} [{i + 1}]"
    else:
        atteso_qui = cpp
        etichetta = nome
    if atteso_qui is None:
        return valore
    _controllati[0] += 1
    v = _numero(valore)
    if v is None or math.isnan(v) or abs(abs(v) - abs(atteso_qui)) > tol \
            or (v * atteso_qui < 0 and abs(v) > tol):
        _mancati.append(f"{etichetta}: lo script calcola {valore!r}, il test C++ tiene "
                        f"{atteso_qui!r} (tolleranza {tol:g})")
    return valore


def _alla_fine():
    for chiave, (nome, n) in _liste.items():
        fatti = _contatori.get(chiave, 0)
        if fatti < n:
            _mancati.append(f"{nome}: {fatti} passaggi, attesi {n} (riga {chiave[2]})")
    if _mancati:
        sys.stdout.flush()
        print(f"\nRIFERIMENTO NON CONCORDE: {len(_mancati)} cifre su "
              f"{_controllati[0]} controllate", file=sys.stderr)
        for m in _mancati:
            print("  " + m, file=sys.stderr)
        sys.stderr.flush()
        os._exit(1)


atexit.register(_alla_fine)


def somma_in_ordine(valori):
    """The sum of the values added one after the other from 0.0, as the loop
    `s = 0.0` / `for v in valori: s += v` adds them: the same additions in the
    same order, so the same float (numpy's sum adds pairwise and rounds
    otherwise). For strip integrations taken as arrays."""
    import numpy as np
    a = np.asarray(valori, dtype=float).ravel()
    if a.size == 0:
        return 0.0
    return float(np.cumsum(np.concatenate(([0.0], a)))[-1])


# np.sum of a contiguous float64 array adds its runs of this many elements
# one after the other, each run summed pairwise: the size of numpy's
# reduction buffer.
TRATTO_NUMPY = 8192


def somme_a_tratti(n, calcola, quante, tratto=TRATTO_NUMPY):
    """The np.sum of each of `quante` arrays of n elements, computed a run at
    a time: calcola(i, j) gives the arrays' elements i..j-1 (a tuple of
    `quante` arrays), or None where they are all zeros. The runs' sums are
    added one after the other from 0.0, as np.sum adds them, so the same
    floats as np.sum of the whole arrays; a run small enough to stay in the
    cache makes the element-wise work several times faster, and the runs of
    zeros (a concrete part out of compression) cost nothing."""
    import numpy as np
    somme = [0.0] * quante
    for i in range(0, n, tratto):
        parti = calcola(i, min(n, i + tratto))
        if parti is None:
            continue
        for q in range(quante):
            somme[q] += float(np.sum(parti[q]))
    return somme


def parabola_rettangolo(e, fc, ec2):
    """The parabola-rectangle stress of each strain of an array (compression
    positive): 0 up to 0, fc from ec2 on, fc (1 - (1 - e/ec2)^2) between,
    squared with pow() as a float's ** squares it (numpy's ** 2 multiplies
    and can round otherwise), pow() taken only on the strains between (it
    costs more than all the rest)."""
    import numpy as np
    e = np.asarray(e, dtype=float)
    s = np.where(e <= 0, 0.0, np.where(e >= ec2, fc, np.nan))
    p = np.isnan(s)
    s[p] = fc * (1 - np.power(1 - e[p] / ec2, 2.0))
    return s
