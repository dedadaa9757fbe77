#!/usr/bin/env python3
"""Hand figures of the summary cells of a timber-concrete composite floor
(tests/modules/pendrel/test_pdl_legno_cls.cpp, PdlLegnoCls.CelleDelRiepilogo).

The 5 m span of solaio_legno_cls.py (GL24h 120 x 240, C25/30 slab 600 x 50
on 20 mm planking, one Ø16 connector per row every 120 mm at the ends),
service class 1, NTC, with its formulas (EN 1995-1-1 Annex B: B.7, B.8 the
slab's and beam's stresses, B.9 the shear, B.10 the connector's force; the
beam in bending with axial force EN 1995-1-1 6.2.3 (6.17); the connector's
capacity (8.10) with gamma_M 1.50 of the connections, NTC 2018 Tab. 4.4.III)
at t = 0 and t = inf. Both time states are ultimate checks (design
strengths under the ultimate actions): the bending cell takes the slab's
compressed and tensioned edges and the beam's bending, the shear cell the
beam's shear and the connector; least and largest over both states.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from riferimento import atteso  # noqa: E402
import solaio_legno_cls as s  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_legno_cls.cpp", "tests/app/test_riepilogo_fondazioni_solai.cpp",
            "tests/modules/ovrum/test_ovrum_riassunto.cpp")


def fattori(st):
    """Each check's factor of the span at one time state, as campata() of
    solaio_legno_cls.py works them (load and displacement times 1)."""
    g1, a1, a2, EJ, EA1, EA2, *_ = s.gamma_metodo(st["E1"], st["E2"], st["Ku"], s.s_ef)
    m, v = s.M, s.V
    s1 = g1 * st["E1"] * a1 * m / EJ
    sm1 = 0.5 * st["E1"] * s.h1 * m / EJ
    fs_c = s.fcd1 / (s1 + sm1)
    fs_t = s.fcd1 / (s1 - sm1) if s1 - sm1 >= 0 else s.fctd / abs(s1 - sm1)
    ft0d, fmd, fvd = (f * st["kmod"] / st["gm"] for f in (s.ft0k, s.fmk, s.fvk))
    u = st["E2"] * a2 * m / EJ / ft0d + 0.5 * st["E2"] * s.h2 * m / EJ / fmd
    tau = 0.5 * st["E2"] * (s.h2 / 2 + a2) ** 2 * v / EJ
    F = g1 * EA1 * a1 * s.s_ef * v / EJ
    Rd = st["kmod"] * s.Rk / 1.5
    return {"compresso": fs_c, "teso": fs_t, "flessione": 1 / u, "taglio": fvd / tau, "connettore": Rd / F}


f0, fi = fattori(s.stato(1, False)), fattori(s.stato(1, True))
# The time states' least, as the span's written check gives them.
atteso("minimo t=0", min(f0.values()), 1.4580, 5e-4)
atteso("minimo t=inf", min(fi.values()), 1.3072, 5e-4)
flessione = [f[k] for f in (f0, fi) for k in ("compresso", "teso", "flessione")]
taglio = [f[k] for f in (f0, fi) for k in ("taglio", "connettore")]
atteso("cella flessione minimo", min(flessione), 1.3072, 5e-4)
atteso("cella flessione massimo", max(flessione), 44.2945, 5e-3)
atteso("cella taglio minimo", min(taglio), 1.4322, 5e-4)
atteso("cella taglio massimo", max(taglio), 4.2007, 5e-4)
# The characteristic deflection at t = inf (the strip's deflection result
# the summary reads): L/250 against the solver's 12 mm times 2.6121.
atteso("cella deformabilita caratteristica", (s.L / 250) / (12 * s.ri), 0.6381, 5e-4)
# As the general report prints them, two decimals.
atteso("stampa flessione", round(min(flessione), 2), 1.31, 1e-9)
atteso("stampa taglio", round(min(taglio), 2), 1.43, 1e-9)
atteso("stampa deformabilita", round((s.L / 250) / (12 * s.ri), 2), 0.64, 1e-9)
for k in f0:
    print(f"{k}: t=0 {f0[k]:.4f}, t=inf {fi[k]:.4f}")
