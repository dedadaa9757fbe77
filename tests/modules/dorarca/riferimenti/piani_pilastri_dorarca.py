# The storeys the DORAR.CA column tables keep of a column's storeys (in
# ascending order): all of five or fewer; of more, the first three and the
# last two always, and from the fourth on (index 3) up to the third from
# last, the pattern "three left out, two kept" over and over. Written here
# as that pattern, not as the program's loop.
#
# Cases of test_dorarca_carichi.cpp (DorarCAPiani.PianiDeiPilastriDiradati):
# 3, 5, 6, 8, 9, 10 and 14 storeys.
import os as _os
import sys as _sys

_sys.path.insert(0, _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/dorarca/test_dorarca_carichi.cpp",)


def tenuti(n):
    if n <= 5:
        return list(range(n))
    schema = "DDDKK"
    mezzo = [i for k, i in enumerate(range(3, n - 2)) if schema[k % 5] == "K"]
    return [0, 1, 2] + mezzo + [n - 2, n - 1]


attesi = {3: [0, 1, 2], 5: [0, 1, 2, 3, 4], 6: [0, 1, 2, 4, 5], 8: [0, 1, 2, 6, 7], 9: [0, 1, 2, 6, 7, 8],
          10: [0, 1, 2, 6, 7, 8, 9], 14: [0, 1, 2, 6, 7, 11, 12, 13]}
for n, t in attesi.items():
    atteso(f"tenuti di {n} uguali al test", 1 if tenuti(n) == t else 0, 1)
atteso("tenuti di 6", len(tenuti(6)), 5)
atteso("tenuti di 8", len(tenuti(8)), 5)
atteso("tenuti di 9", len(tenuti(9)), 6)
atteso("tenuti di 10", len(tenuti(10)), 7)
atteso("tenuti di 14", len(tenuti(14)), 8)
