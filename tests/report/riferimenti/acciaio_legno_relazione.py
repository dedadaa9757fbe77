"""Design resistances that the steel and timber member chapters print, in
the report's units (daN, daN m, daN/cm2), for the members of the framed
example with steel and timber on its top storey.

- Steel S275, fy = 275 N/mm2, gamma_M0 = 1.05 (NTC 2018 Tab. 4.2.VII):
  Npl,Rd = A fy / gamma_M0 (NTC 2018 4.2.4.1.2, eq. 4.2.10),
  Mpl,y,Rd = Wpl,y fy / gamma_M0 (eq. 4.2.12, class 1 and 2 sections).
  A and Wpl are the catalogue's (HE 200 B: A = 7808 mm2; IPE 300:
  Wpl,y = 628.4e3 mm3), as in tests/checks/riferimenti/acciaio_legno.py.
- Glued-laminated timber GL24h, fm,k = 24 N/mm2, gamma_M = 1.45 (NTC 2018
  Tab. 4.4.III): fm,d = kmod kh fm,k / gamma_M (4.4.1), with the kmod and kh
  that the check prints beside it.
1 daN = 10 N; 1 daN m = 1e4 N mm; 1 daN/cm2 = 0.1 N/mm2.
"""
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

# The C++ tests that keep the figures checked here with atteso.
TEST_CPP = ("tests/report/test_verifiche_acciaio_relazione.cpp",)

fy, gM0 = 275.0, 1.05
A_HE200B = 7808.0          # mm2
Wpl_IPE300 = 628.4e3       # mm3
Npl = A_HE200B * fy / gM0 / 10.0
Mpl = Wpl_IPE300 * fy / gM0 / 1e4
print(f"HE 200 B  Npl,Rd = {Npl:.0f} daN")
atteso("HE 200 B  Npl,Rd", Npl, 204495, 0.505)
print(f"IPE 300   Mpl,y,Rd = {Mpl:.0f} daNm")
atteso("IPE 300   Mpl,y,Rd", Mpl, 16458, 0.505)
fmk, gM = 24.0, 1.45
for kmod, kh in [(1.10, 1.07), (1.10, 1.04)]:
    print(f"GL24h kmod {kmod} kh {kh}: fm,d = {kmod * kh * fmk / gM * 10:.1f} daN/cm2")
