"""Hand figure of the RC-jacket report test (test_relazione_ringrossi.cpp).

The jacket of the test: 10 cm all round, corner bars phi 20 and one phi 16
in the middle of each face. The jacketed column is checked as one
monolithic section holding the existing bars and the jacket's (Circolare
2019 C8.7.4.2.1): the bars added by the strengthening are the jacket's.
Units: cm.
"""
import math

corner, middle = 2.0, 1.6  # cm
added = 4 * math.pi * corner ** 2 / 4 + 4 * math.pi * middle ** 2 / 4
print("AfRinf = %.4f cm^2" % added)  # 20.6088
