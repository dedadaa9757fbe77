"""Stirrups of a beam's zones never laid wider apart than designed
(tests/checkdata/test_funzioni_verifiche.cpp).

NTC 2018 §4.1.6.1.1 and §7.4.6.2.1, EN 1992-1-1 9.2.2(6): the spacing of the
shear links is a largest one; the check's s is the spacing the design takes
in V_Rsd = 0.9 d A_sw/s f_yd cot(theta) (NTC 2018 §4.1.2.3.5.2). A zone of
length L is laid with n = ceil(L/s) equal gaps (the fewest with L/n <= s);
an end zone carries n + 1 stirrups, a zone following another n (its first
gap starts at the last stirrup of the zone before). Lengths in mm.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/checkdata/test_funzioni_verifiche.cpp",)


def gaps(L, s):
    # an exact fit within 1e-6 L keeps its count
    return max(1, math.ceil((L - 1e-6 * L) / s))


casi = [(1125, 110), (2250, 200), (4000, 200), (1000, 300), (999.9, 100), (1000.1, 100), (50, 100)]
for L, s in casi:
    n = gaps(L, s)
    atteso("intervalli", n, [11, 12, 20, 4, 10, 11, 1])
    atteso("passo posato", L / n, [102.2727, 187.5, 200, 250, 99.99, 90.9182, 50], 1e-4)
    assert L / n <= s + 1e-9

# The span of 450 cm: 112.5 at 11, 225 at 20, 112.5 at 11.
n1, n2, n3 = gaps(1125, 110), gaps(2250, 200), gaps(1125, 110)
atteso("staffe zona 1", n1 + 1, 12)
atteso("staffe zona 2", n2, 12)
atteso("staffe zona 3", n3, 11)
atteso("staffe della campata", n1 + 1 + n2 + n3, 35)
# The laid middle spacing after the first zone's last stirrup (25 mm).
atteso("zona centrale 100/30", 100 / gaps(100, 30), 25)
atteso("prima staffa centrale", 50 + 100 / gaps(100, 30), 75)
