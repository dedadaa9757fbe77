# Verification summary of a small set of check records, by hand.
# Each concrete member that ran its bending check gives the safety ratio of
# its three check sections (start, middle, end); a family cell keeps the
# smallest and the largest. A span counts in the beams' cell and in the
# elevation or foundation cell of its section type; a steel span or a span
# whose bending check did not run adds nothing. Columns: with "top and foot
# only" the middle section is left out.
spans = [  # (foundation type, concrete, bending run, SLV ratios, SLD ratios)
    (False, True, True, [1.5, 0.8, 2.2], [1.9, 1.2, 2.6]),
    (True, True, True, [3.0, 1.1, 4.0], [3.5, 1.4, 4.5]),
    (False, False, True, [0.1, 0.1, 0.1], [0.1, 0.1, 0.1]),   # steel: skipped
    (False, True, False, [0.2, 0.2, 0.2], [0.2, 0.2, 0.2]),   # bending not run: skipped
]
columns = [[1.2, 5.0, 1.4], [0.95, 2.0, 3.0]]

def cell(values):
    return (min(values), max(values)) if values else None

used = [s for s in spans if s[1] and s[2]]
slv = [v for s in used for v in s[3]]
sld = [v for s in used for v in s[4]]
print("TraveCA SLV", cell(slv))                                   # (0.8, 4.0)
print("TraveCA SLD", cell(sld))                                   # (1.2, 4.5)
print("TraveCAelev SLV", cell([v for s in used if not s[0] for v in s[3]]))  # (0.8, 2.2)
print("TraveCAfond SLV", cell([v for s in used if s[0] for v in s[3]]))      # (1.1, 4.0)
print("PilastroCA SLV (testa e piede)", cell([v for c in columns for v in (c[0], c[2])]))  # (0.95, 3.0)
print("PilastroCA SLV (tre sezioni)", cell([v for c in columns for v in c]))               # (0.95, 5.0)
