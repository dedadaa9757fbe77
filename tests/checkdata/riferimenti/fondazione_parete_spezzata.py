#!/usr/bin/env python3
"""Foundation beam under a concrete wall, split in two pieces of their own depth
(tests/checkdata/test_dati_parete_sismica_input.cpp,
FondazioneSpezzataLettaSuOgniPezzo).

The wall's vertical bars anchor in the foundation below it: the anchorage
length available is the depth of the foundation (NTC 2018 §4.1.6.1.4,
EN 1992-1-1 §8.4.4, lbd within the member that receives the bars). Along a
beam split in two pieces the bars of the whole wall length need the
anchorage, so the shallowest piece governs: the depth read is the least of
the pieces' depths, whichever piece is shallower.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_dati_parete_sismica_input.cpp",)

atteso("altezza letta, pezzi 60/60 [cm]", min(60.0, 60.0), 60, 0)
atteso("altezza letta, pezzi 60/40 [cm]", min(60.0, 40.0), 40, 0)
atteso("altezza letta, pezzi 40/60 [cm]", min(40.0, 60.0), 40, 0)
