"""Coupling-beam sheet worked by hand: the anchorage, the two diagonal
bundles, their ties, the two cross-sections and the bar schedules of the
cases of tests/drawings/test_accoppiamento.cpp, from the cases' data alone
(never from the program).

    accoppiamento.py valori       one "key v1 v2 ..." a line, for the test
    accoppiamento.py dxf CASE     the expected values of the DXF check (JSON)

Anchorage (NTC 2018 4.1.2.1.1.4, EN 1992-1-1 8.4.2 and 8.4.3, good bond,
eta1 = 1): fctm = 0.30 fck^(2/3) (NTC 11.2.10.2, fck <= 50 MPa),
fctk = 0.7 fctm, fbd = 2.25 eta2 fctk / gamma_c with gamma_c = 1.5 and
eta2 = 1 up to 32 mm, lb = (phi / 4) fyd / fbd with fyd = fyk / 1.15.
The sheet's plain anchorage A = 1.5 lb for the top and bottom bars.
Coupling beams with diagonal bars (EN 1998-1 5.5.3.5(3)b): each diagonal
bar's end is anchored 1.5 lbd of EN 1992-1-1 8.4.4 beyond the wall face,
with the bond where the bundle's upper row meets that face (ancoraggio_diag_mm,
buona_aderenza), never less than A; the drawing runs each diagonal bar the
end's anchorage past the point of its edge row square above the beam's
corner, which lies inside the wall, so its run beyond the face is never
less than that anchorage.

Diagonal geometry (cm): the check designs the cage and its inclination;
the sheet draws them where the check put them. The check's cage axis lies
at o from the two corners it joins, square to the bars, and by symmetry
passes through the centre (L/2, H/2) of the beam, lengthened on the top
storey by the lap l0 at each end (the corners at -l0 and L + l0): its
distance from the corner (-l0, 0) is |H cos a - Ld sin a| / 2 = o with
Ld = L + 2 l0, so a = atan2(H, Ld) - asin(2 o / sqrt(Ld^2 + H^2)). The
check takes o = phi_d/20 + phi_w/10 + c + hc/2 (the diagonal bar's radius,
its own tie of phi_w = 10 mm, the cover and half the cage depth hc between
the axes of the edge rows) and l0 = 1.5 lb (EN 1992-1-1 8.7.3, all bars
lapped in one section, alpha6 = 1.5). The edge rows lie hc/2 either side of
the axis. Each edge bar ends at the point square off the corner it runs to
(the corners moved out by A along the beam on the top storey) carried on by
A less that move along itself, and never less than A past the wall face
(NTC 2018 7.4.4.6). "diag" gives its inclination from its own cage: the
axis at Dm = c + phi_st/10 + max(phi_sup, phi_inf)/20 + w/2 from the
corners of the clear span.

Ties: one square to each bundle at each vertex of the four-sided overlap of
the two bundles, then one every st along the walking edge bar while the
tie stays short of the wall face (the ties hold the bundles in the beam, EN
1998-1 5.5.3.5(3); in the wall the bars are anchored), on each of the four
half-bundles; one more, vertical, through
the crossing. A tie runs between the axes of the two edge rows and on by
the radius of a diagonal bar plus that of the tie at each end (the tie's
axis around the bar): length w + phi_d/10 + phi_t/10.

Cases (cm, mm): "diag": L 120, H 80, B 30, cover 3, walls 200 at both
ends; 3 top and 4 bottom bars of 16, skin bars of 12, skin stirrups of 8 at
10; bundles of 2 x 2 bars of 20 (no intermediate row), edge rows w = 10
apart, bd = 16 across, ties of 10 at 10; C25/30 and B450C. "ultimo": the
same on the top storey. "senza": the same without diagonal bars. "bassa":
the same bundles in a beam 25 deep with the inclination of "diag".
"esempio": the coupling beams added to a copy of the walls example (clear
span and the walls' lengths from its fixed lines).
    accoppiamento.py asse L H c phi_d hc ultimo fck fyk
        the check's cage axis and inclination and the drawn diagonal bars of
        a beam of the example, from its geometry and the check's cage.
"""
import json
import math
import sys

SOLO_CON_ARGOMENTI = "tests/drawings/test_accoppiamento.cpp"

FCK = 25.0          # MPa, C25/30
FYK = 450.0         # MPa, B450C


def caso(nome):
    c = dict(L=120.0, H=80.0, B=30.0, c=3.0, Lsx=200.0, Ldx=200.0, phi_sup=16, phi_inf=16, n_sup=3, n_inf=4,
             phi_sk=12, phi_st=8, s_st=10.0, phi_d=20, nw=2, np=0, w=10.0, bd=16.0, phi_t=10, st=10.0,
             ultimo=False)
    if nome == "ultimo":
        c["ultimo"] = True
    elif nome == "senza":
        c["phi_d"] = 0
    elif nome == "bassa":
        c["H"] = 25.0
    return c


def ancoraggio_mm(phi, fck=FCK, fyk=FYK):
    """1.5 lb in mm (the 40 phi floor when lb falls below 100 mm)."""
    fctm = 0.30 * fck ** (2.0 / 3.0)
    fctk = 0.7 * fctm
    eta2 = 1.0 if phi <= 32 else (132 - phi) / 100.0
    fbd = 2.25 * eta2 * fctk / 1.5
    fyd = fyk / 1.15
    lb = phi / 4.0 * fyd / fbd
    if lb < 100:
        lb = 40 * phi
    return 1.5 * lb


def ancoraggio_diag_mm(phi, buona, fck=FCK, fyk=FYK, ec=False):
    """The anchorage of a diagonal bar's end beyond the wall face (mm):
    EN 1998-1 5.5.3.5(3)b, 50 % longer than the anchorage of EN 1992-1-1:
    8.4.2 (8.2) fbd = 2.25 eta1 eta2 fctd, fctd = fctk,0.05 / gamma_c
    (alpha_ct = 1, gamma_c = 1.5), eta1 = 1 in good bond and 0.7 in poor
    under the Eurocodes, where the sheets' Italian code (NTC 2018
    4.1.2.1.1.4) divides fbd by 1.5 in poor bond (`ec` chooses);
    8.4.3 (8.3) lb,rqd = (phi / 4) sigma_sd / fbd with sigma_sd = fyd;
    8.4.4 (8.4) lbd = alpha1 ... alpha5 lb,rqd with every alpha 1 (a
    straight bar, its cover not counted), never below lb,min = max(0.3
    lb,rqd, 10 phi, 100 mm) (8.6). Never less than the sheet's plain
    anchorage ancoraggio_mm."""
    fctk = 0.7 * 0.30 * fck ** (2.0 / 3.0)
    eta1 = 1.0 if buona else (0.7 if ec else 1 / 1.5)
    eta2 = 1.0 if phi <= 32 else (132 - phi) / 100.0
    fbd = 2.25 * eta1 * eta2 * fctk / 1.5
    lbrqd = phi / 4.0 * (fyk / 1.15) / fbd
    lbd = max(lbrqd, 0.3 * lbrqd, 10 * phi, 100.0)
    return max(1.5 * lbd, ancoraggio_mm(phi, fck, fyk))


def buona_aderenza(h, y):
    """EN 1992-1-1 8.4.2(2), Fig. 8.2: a bar y cm over the bottom of a
    member h cm deep cast to its top (bars below 45 degrees): good bond for
    h <= 25, for h <= 60 within 25 of the bottom, deeper at least 30 below
    the top."""
    if h <= 25:
        return True
    if h <= 60:
        return y <= 25
    return h - y >= 30


def ancoraggi_diag(L, H, w, sa, phi, fck=FCK, fyk=FYK):
    """(low end, high end) anchorages (cm) of the diagonal bars, each by the
    bond of the rising bundle's upper row at the face where it ends."""
    ca = math.sqrt(1 - sa * sa)
    y_sopra = H / 2 + w / 2 / ca
    tg = sa / ca
    basso = ancoraggio_diag_mm(phi, buona_aderenza(H, y_sopra - L / 2 * tg), fck, fyk) / 10
    alto = ancoraggio_diag_mm(phi, buona_aderenza(H, y_sopra + L / 2 * tg), fck, fyk) / 10
    return basso, alto


def D0(c):
    return c["c"] + c["phi_st"] / 10 + max(c["phi_sup"], c["phi_inf"]) / 20


def alfa():
    """The inclination of the bundles of "diag" (rad)."""
    c = caso("diag")
    dm = D0(c) + c["w"] / 2
    return math.atan2(c["H"], c["L"]) - math.asin(2 * dm / math.hypot(c["L"], c["H"]))


def estremi(L, H, w, sa, Ab, Aa, ultimo):
    """The four edge bars (start, end): rising upper, rising lower, falling
    upper, falling lower, each a line hc/2 off the axis through the centre;
    Ab the anchorage of the low ends, Aa of the high ones."""
    ca = math.sqrt(1 - sa * sa)
    xc, yc = L / 2, H / 2
    def barra(p, u, ky, qy, As, Ad):
        hs, hd = (As, Ad) if ultimo else (0.0, 0.0)
        ts = (-hs - p[0]) * u[0] + (ky - p[1]) * u[1] - (As - hs)
        td = (L + hd - p[0]) * u[0] + (qy - p[1]) * u[1] + (Ad - hd)
        # never less than the end's anchorage past the wall faces x = 0 and x = L
        ts = min(ts, -p[0] / u[0] - As)
        td = max(td, (L - p[0]) / u[0] + Ad)
        return ((p[0] + ts * u[0], p[1] + ts * u[1]), (p[0] + td * u[0], p[1] + td * u[1]))
    ur, uf = (ca, sa), (ca, -sa)
    return [barra((xc - w / 2 * sa, yc + w / 2 * ca), ur, 0.0, H, Ab, Aa),
            barra((xc + w / 2 * sa, yc - w / 2 * ca), ur, 0.0, H, Ab, Aa),
            barra((xc + w / 2 * sa, yc + w / 2 * ca), uf, H, 0.0, Aa, Ab),
            barra((xc - w / 2 * sa, yc - w / 2 * ca), uf, H, 0.0, Aa, Ab)]


def barre(c):
    sa = math.sin(alfa())
    return estremi(c["L"], c["H"], c["w"], sa, *ancoraggi_diag(c["L"], c["H"], c["w"], sa, c["phi_d"]), c["ultimo"])


def y_in(b, x):
    (x1, y1), (x2, y2) = b
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1)


def dentro(c, bs):
    """Every edge bar inside the concrete over the clear span, the rising
    ones rising, the falling ones falling, each bundle's rows apart."""
    rb = c["phi_d"] / 20
    for i, b in enumerate(bs):
        if (b[1][1] > b[0][1]) != (i < 2):
            return False
        for x in (0.0, c["L"]):
            y = y_in(b, x)
            if y - rb < 0 or y + rb > c["H"]:
                return False
    for sup, inf in ((bs[0], bs[1]), (bs[2], bs[3])):
        for x in (0.0, c["L"]):
            if y_in(sup, x) <= y_in(inf, x):
                return False
    return True


def incrocio(b1, b2):
    (x1, y1), (x2, y2) = b1
    (x3, y3), (x4, y4) = b2
    m1, m2 = (y2 - y1) / (x2 - x1), (y4 - y3) / (x4 - x3)
    x = (y3 - y1 + m1 * x1 - m2 * x3) / (m1 - m2)
    return (x, y1 + m1 * (x - x1))


def lunghezza(b):
    return math.dist(b[0], b[1])


def staffe_mezzo_fascio(bar, partner, verso_sinistra, st, L=120.0):
    """Ties of one half-bundle: at the overlap vertex, then every st along
    the bar while inside the beam (short of the wall face)."""
    v = incrocio(bar, partner)
    fine = (0.0, y_in(bar, 0.0)) if verso_sinistra else (L, y_in(bar, L))
    dist = math.dist(v, fine)
    n = 1
    while n * st < dist - 1e-9:
        n += 1
    return n


def valori():
    out = []

    def v(k, *xs):
        out.append(k + " " + " ".join(f"{x:.6f}" for x in xs))

    c = caso("diag")
    A16, A20 = ancoraggio_mm(16) / 10, ancoraggio_mm(20) / 10
    v("anc.16", A16)
    v("anc.20", A20)
    a = alfa()
    v("diag.sena", math.sin(a))
    v("diag.alfa_gradi", math.degrees(a))
    bs = barre(c)
    assert dentro(c, bs)
    for i, b in enumerate(bs):
        v(f"diag.b{i + 1}", b[0][0], b[0][1], b[1][0], b[1][1])
    # Length: the clear span along the bar plus the runs past both faces.
    for i, b in enumerate(bs):
        fuori_sx = math.dist(b[0], (0.0, y_in(b, 0.0)))
        fuori_dx = math.dist(b[1], (c["L"], y_in(b, c["L"])))
        v(f"diag.fuori{i + 1}", fuori_sx, fuori_dx)
    v("diag.lung", c["L"] / math.cos(a) + sum(math.dist(b, (x, y_in(bs[0], x)))
                                             for b, x in ((bs[0][0], 0.0), (bs[0][1], c["L"]))))
    v("ntc.anc20", ancoraggio_mm(20) / 10)
    # The diagonals' ends, by the rising bundle's upper row at the faces:
    # at the left face 16.25 over the bottom of the 80 deep beam (63.75
    # below its top: good bond), at the right one 74.88 (5.12 below the
    # top: poor bond); 1.5 lbd each, 109.0 and 155.7 cm.
    Ab, Aa = ancoraggi_diag(c["L"], c["H"], c["w"], math.sin(a), c["phi_d"])
    v("diag.anc", Ab, Aa)
    v("diag.anc_regola", ancoraggio_diag_mm(20, True) / 10, ancoraggio_diag_mm(20, False) / 10)
    v("diag.anc_regola_ec", ancoraggio_diag_mm(20, False, ec=True) / 10)
    # Top storey: the bars end at the corners moved A outwards along x.
    cu = caso("ultimo")
    bu = barre(cu)
    for i, b in enumerate(bu):
        v(f"ultimo.fuori{i + 1}", math.dist(b[0], (0.0, y_in(b, 0.0))), math.dist(b[1], (cu["L"], y_in(b, cu["L"]))))
    # Ties (flat bundles: alpha below 45 degrees).
    b1, b2, b3, b4 = bs
    m = [staffe_mezzo_fascio(b1, b4, True, c["st"]), staffe_mezzo_fascio(b2, b3, False, c["st"]),
         staffe_mezzo_fascio(b3, b2, False, c["st"]), staffe_mezzo_fascio(b4, b1, True, c["st"])]
    v("staffe.mezzi", *m)
    v("staffe.n", 1 + sum(m))
    r = c["phi_d"] / 20 + c["phi_t"] / 20
    v("staffe.lung", c["w"] + 2 * r)
    v("staffe.centrale", c["w"] / math.cos(a) + 2 * r)
    # Skin bars: rows at a pitch of 10 centred in the height, the largest n with 10 n < H - 2a.
    ap = c["phi_st"] / 10 + c["c"] + c["phi_sk"] / 20
    n = 0
    while 10 * (n + 1) < c["H"] - 2 * ap:
        n += 1
    v("pelle.righe", *[ap + (c["H"] - 2 * ap - 10 * (n - 1)) / 2 + 10 * i for i in range(n)])
    # Skin stirrups: pairs at L/2 -+ e, e = sst/2 + j sst while e <= L/2.
    e, ns = c["s_st"] / 2, 0
    while ns == 0 or e <= c["L"] / 2:
        ns += 2
        e += c["s_st"]
    v("pelle.staffe", ns)
    # Section A at k = 3/4 L, above the elevation, centred on k.
    k = 0.75 * c["L"]
    X0, Y0 = k - c["B"] / 2, c["H"] + 30
    v("sezA.quote", *sorted(y_in(b, k) for b in bs))
    v("sezA.barre", c["n_sup"] + c["n_inf"] + 2 * n + 4 * c["nw"] + 4 * c["np"])
    g = c["phi_st"] / 10 + c["c"] + c["phi_inf"] / 20
    v("sezA.x_inf", *[g + i * (c["B"] - 2 * g) / (c["n_inf"] - 1) for i in range(c["n_inf"])])
    e0 = (c["B"] - c["bd"]) / 2
    v("sezA.x_diag", *[X0 + e0 + i * (c["B"] - 2 * e0) / (c["nw"] - 1) for i in range(c["nw"])])
    v("sezA.origine", X0, Y0)
    # Section L to the right: past the longest run of the bars past a wall face.
    Ainf = ancoraggio_mm(c["phi_inf"]) / 10
    ov = max(0.0, Ainf, (abs(bs[0][1][0] - bs[0][0][0]) - c["L"]) / 2)
    v("sezL.x0", c["L"] + ov + 100)
    # Schedules: count, diameter, length.
    v("dist.sup", c["n_sup"], c["phi_sup"], c["L"] + 2 * ancoraggio_mm(c["phi_sup"]) / 10)
    v("dist.inf", c["n_inf"], c["phi_inf"], c["L"] + 2 * Ainf)
    v("dist.pelle", 2 * n, c["phi_sk"], c["L"] + 20)
    v("dist.diag", 2 * (2 * c["nw"] + 2 * c["np"]), c["phi_d"], lunghezza(bs[1]))
    v("dist.staffediag", 1 + sum(m), c["phi_t"])
    v("dist.staffepelle", ns, c["phi_st"])
    # A short wall (60 at the left): the bottom bar runs through it to its far
    # face less the axis distance and turns up; the leg is 10, or the whole
    # room between the bar layers when the missing length exceeds it less 10.
    dinf = c["phi_st"] / 10 + c["c"] + c["phi_inf"] / 20
    dsup = c["phi_st"] / 10 + c["c"] + c["phi_sup"] / 20
    mancante = Ainf - (60.0 - dinf)
    stanza = c["H"] - dsup - dinf
    v("parete60.inf", dinf - 60.0, dinf + (stanza if mancante > stanza - 10 else 10.0))
    # The shallow beam: its bundles leave the section.
    cb = caso("bassa")
    v("bassa.dentro", 1 if dentro(cb, barre(cb)) else 0)
    # The sections' layer: its bar dots and polylines, and its texts.
    sz = conteggi("diag")["SEZIONI"]
    v("dxf.sezioni", sz["CIRCLE"], sz["LWPOLYLINE"], sz["TEXT"])
    # The walls example given two walls in a row at y 700 (lines 14 (50, 700)
    # to 15 (200, 700) and 16 (350, 700) to 17 (450, 700)) and a 20 x 60 beam
    # 15-16 between them: its clear span is the distance of the walls' facing
    # ends, each wall's length the distance of its two lines; a coupling beam
    # of the linear run needs the clear span below three depths (NTC 2018
    # 7.4.4.6: the short beams with diagonal bars).
    fili = {14: (50.0, 700.0), 15: (200.0, 700.0), 16: (350.0, 700.0), 17: (450.0, 700.0)}
    d = lambda a, b: math.dist(fili[a], fili[b])
    luce, B, H = d(15, 16), 20.0, 60.0
    assert luce < 3 * H
    v("esempio.luce", luce)
    v("esempio.sezione", B, H)
    v("esempio.pareti", d(14, 15), d(16, 17))
    print("\n".join(out))


NOMI = {"CONTORNI": 3, "SEZIONI": 7, "STAFFE": 8, "ASSI": 11, "TRA_DIRITTI_SUP": 16, "TRA_DIRITTI_INF": 18,
        "TRA_DIRITTI_SUP_ESP": 15, "TRA_DIRITTI_INF_ESP": 17, "TRA_FERRI_PARETE_ESP": 23, "TRA_ACC_LONG_ESP": 79,
        "TRA_ACC_LONG": 80, "TRA_ACC_TRASV_ESP": 81, "TRA_ACC_TRASV": 82, "QUOTE_FERRI": 10, "QUOTE_STAFFE": 9,
        "TITOLI": 1, "FILIFISSI": 53, "Quote": 6}


def conteggi(nome):
    """Entities per layer: worked from the parts of the drawing."""
    c = caso(nome)
    diag = c["phi_d"] > 0
    n_righe = 7          # skin rows of the 80 deep beam (valori: pelle.righe)
    n_staffe = 12        # skin stirrups (valori: pelle.staffe)
    bs = barre(c)
    b1, b2, b3, b4 = bs
    m = sum([staffe_mezzo_fascio(b1, b4, True, c["st"]), staffe_mezzo_fascio(b2, b3, False, c["st"]),
             staffe_mezzo_fascio(b3, b2, False, c["st"]), staffe_mezzo_fascio(b4, b1, True, c["st"])])
    P = "LWPOLYLINE"
    cont = {
        # outline (2) and, with diagonals, the frame of the detail
        "CONTORNI": {P: 2 + (1 if diag else 0)},
        "TRA_DIRITTI_SUP": {P: 1}, "TRA_DIRITTI_INF": {P: 1},
        "TRA_DIRITTI_SUP_ESP": {P: 1}, "TRA_DIRITTI_INF_ESP": {P: 1},
        # skin rows and the schedule's bar
        "TRA_FERRI_PARETE_ESP": {P: n_righe + 1},
        "STAFFE": {P: n_staffe},
        "ASSI": {"LINE": 3},
        # the line under the beam, two outlines, two stirrups, two schedules
        # of stirrups (one without diagonals), the two ties of section A
        "SEZIONI": {P: 1 + 2 + 2 + (2 if diag else 1) + (2 if diag else 0),
                    "CIRCLE": (c["n_sup"] + c["n_inf"]) * 2 + 2 * n_righe + (8 if diag else 0),
                    # triple labels, "Campata", "Cls", one steel line, the detail's title
                    "TEXT": 3 * (2 if diag else 1) + 3 + (1 if diag else 0)},
        "QUOTE_FERRI": {"TEXT": 3 + (1 if diag else 0)},
        "QUOTE_STAFFE": {"TEXT": 2},
        "TITOLI": {"TEXT": 1}, "FILIFISSI": {"TEXT": 2}, "Quote": {"TEXT": 2},
    }
    if diag:
        cont["TRA_ACC_LONG"] = {P: 4 + 2 * c["np"] + 1}
        cont["TRA_ACC_TRASV"] = {P: 1 + m}
        cont["TRA_ACC_LONG_ESP"] = {P: 2 + c["np"]}
        cont["TRA_ACC_TRASV_ESP"] = {P: m // 2}
    return cont


def dxf(nome):
    print(json.dumps({"conteggi": conteggi(nome)}))


def asse(L, H, c, phi_d, hc, ultimo, fck, fyk):
    """A beam of the example: the check's axis offset o, lap l0 and sin a,
    and the drawn bars' lengths and runs past the faces."""
    o = phi_d / 20 + 10 / 10 + c + hc / 2
    l0 = ancoraggio_mm(phi_d, fck, fyk) / 10
    Ld = L + 2 * l0 if ultimo else L
    a = math.atan2(H, Ld) - math.asin(2 * o / math.hypot(Ld, H))
    Ab, Aa = ancoraggi_diag(L, H, hc, math.sin(a), phi_d, fck, fyk)
    bs = estremi(L, H, hc, math.sin(a), Ab, Aa, ultimo)
    print(f"anc {Ab:.6f} {Aa:.6f}")
    print(f"o {o:.6f}")
    print(f"l0 {l0:.6f}")
    print(f"sena {math.sin(a):.6f}")
    print("lung " + " ".join(f"{lunghezza(b):.6f}" for b in bs))
    for i, b in enumerate(bs):
        print(f"fuori{i + 1} {math.dist(b[0], (0.0, y_in(b, 0.0))):.6f} {math.dist(b[1], (L, y_in(b, L))):.6f}")


if __name__ == "__main__":
    if sys.argv[1] == "valori":
        valori()
    elif sys.argv[1] == "asse":
        a = [float(x) for x in sys.argv[2:10]]
        asse(a[0], a[1], a[2], a[3], a[4], a[5] != 0, a[6], a[7])
    else:
        dxf(sys.argv[2])
