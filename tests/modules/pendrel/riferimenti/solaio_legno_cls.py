#!/usr/bin/env python3
"""Hand figures of the timber-concrete composite floor check
(tests/modules/pendrel/test_pdl_legno_cls.cpp). N, mm, N/mm² unless said.

The effective bending stiffness of a two-part section with a flexible
connection, EN 1995-1-1 Annex B: B.2 (EI)ef = sum(Ei Ii + gi Ei Ai ai^2),
B.5 g1 = 1 / (1 + pi^2 E1 A1 s / (K L^2)), g2 = 1; B.6 a2 = g1 E1 A1 (h1 + h2)
/ 2 / (g1 E1 A1 + E2 A2) with the planking t added to the centroid distance;
B.7, B.8 the stresses s_i = g_i E_i a_i M / (EI)ef, s_m,i = 0.5 E_i h_i M /
(EI)ef; B.9 tau_2,max = 0.5 E2 b2 h^2 V / (b2 (EI)ef), h = h2/2 + a2; B.10 the
force on one connector F = g1 E1 A1 a1 s_ef V / (EI)ef; B.1 (5) s_ef = 0.75
s_min + 0.25 s_max.

Slip modulus: EN 1995-1-1 Tab. 7.1 Kser = rho_m^1.5 d / 23 for dowels, bolts
and screws, doubled for a concrete-to-timber joint (EN 1995-2 7.2 (2), also
CNR-DT 206 7.8.2); Ku = 2/3 Kser (EN 1995-1-1 2.2.2 (2)). The floor chooses
d = 16 mm and rho_m so that Kser = 15 kN/mm, Ku = 10 kN/mm.

Long term (t = inf): E1 = Ecm / 3 for the concrete's creep, E2 and the
slip moduli over (1 + kdef) (EN 1995-1-1 2.3.2.2, kdef Tab. 3.2: 0.6, 0.8,
2.0 for service classes 1 to 3), kmod of the long term (Tab. 3.1, permanent:
0.6, 0.6, 0.5; at t = 0 the medium term 0.8, 0.8, 0.65). gamma_M: NTC 2018
Tab. 4.4.III 1.45 glued-laminated, 1.50 solid; EN 1995-1-1 Tab. 2.3 1.25 and
1.3.

Deflection: the solver's displacement comes from the section stiffness
with Ku at t = 0; the deflection printed is that displacement times
(EI)ef(Ku, t = 0) / (EI)ef,ser(t), so that at t = inf it carries the creep of
both materials and of the joint (at t = 0 the ratio r of the same stiffnesses).

Connector (EN 1995-1-1 8.2.3, steel plate thick, single shear, (8.10) c, d,
e): fh,0,k = 0.082 (1 - 0.01 d) rho_k (8.32); My,Rk = 0.3 fu d^2.6 (8.30);
fax,k = 0.52 d^-0.5 l^-0.1 rho_k^0.8 (8.40a), Fax,Rk = min(1, d/8) fax,k d l of
one connector;
the rope effect Fax,Rk / 4 at most the Johansen part (8.2.2 (2), screws).
Rd = kmod Rk / gamma_M with gamma_M of the connections: 1.50 (NTC 2018 Tab.
4.4.III), 1.3 (EN 1995-1-1 Tab. 2.3), not the timber's 1.45 or 1.25.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../support"))
from riferimento import atteso  # noqa: E402

TEST_CPP = ("tests/modules/pendrel/test_pdl_legno_cls.cpp", "tests/modules/pendrel/test_pdl_testo_legno_cls.cpp",
            "tests/modules/pendrel/test_pdl_legno_cls_modello.cpp")

# GL24h beam 120 x 240 (EN 14080: fmk 24, ft0k 19.2, fvk 3.5, E0mean 11500,
# rho_k 385), C25/30 slab 600 x 50 (Ecm 31476), planking 20, span 5 m.
b2, h2, b1, h1, t = 120.0, 240.0, 600.0, 50.0, 20.0
E0mean, fmk, ft0k, fvk, rhok = 11500.0, 24.0, 19.2, 3.5, 385.0
Ecm, fck, gc = 31476.0, 25.0, 1.5
L = 5000.0
s_end = 120.0
d, l_inf, fu = 16.0, 100.0, 500.0
rhom = (15000.0 * 23 / (2 * d)) ** (2 / 3)
atteso("rho_m", rhom, 488.0295, 1e-3)
q = 5.0  # N/mm
M = q * L * L / 8
V = q * L / 2

fcd1 = 0.83 * fck / gc      # the strength the check takes for the slab
fctd = 0.7 * 0.30 * fck ** (2 / 3) / gc


def stato(classe, lungo, normativa_eurocodici=False, lamellare=True):
    kdef = {1: 0.6, 2: 0.8, 3: 2.0}[classe]
    kmod = {1: 0.6, 2: 0.6, 3: 0.5}[classe] if lungo else {1: 0.8, 2: 0.8, 3: 0.65}[classe]
    if normativa_eurocodici:
        gm = 1.25 if lamellare else 1.3
    else:
        gm = 1.45 if lamellare else 1.5
    E1 = Ecm / 3 if lungo else Ecm
    E2 = E0mean / (1 + kdef) if lungo else E0mean
    Kser = 2 * rhom ** 1.5 * d / 23
    Ku = 2 / 3 * Kser / ((1 + kdef) if lungo else 1)
    K = Kser / ((1 + kdef) if lungo else 1)
    return dict(kdef=kdef, kmod=kmod, gm=gm, E1=E1, E2=E2, Kser=Kser, Ku=Ku, K=K)


def gamma_metodo(E1, E2, K, s_ef):
    EA1, EA2 = E1 * b1 * h1, E2 * b2 * h2
    EJ0 = E1 * b1 * h1 ** 3 / 12 + E2 * b2 * h2 ** 3 / 12
    a = (h1 + h2) / 2 + t
    g1 = 1 / (1 + math.pi ** 2 * EA1 * s_ef / (K * L * L))
    a2 = g1 * EA1 * a / (g1 * EA1 + EA2)
    a1 = a - a2
    EJ = EJ0 + g1 * EA1 * a1 * a1 + EA2 * a2 * a2
    return g1, a1, a2, EJ, EA1, EA2, EJ0, a


s_ef = 0.75 * s_end + 0.25 * 2 * s_end
atteso("s_ef", s_ef, 150.0, 1e-9)

# t = 0, service class 1, NTC.
s0 = stato(1, False)
g1, a1, a2, EJ, EA1, EA2, EJ0, a = gamma_metodo(s0["E1"], s0["E2"], s0["Ku"], s_ef)
atteso("a", a, 165.0, 1e-9)
atteso("gamma1", g1, 0.15170, 5e-5)
atteso("a1", a1, 115.18, 5e-3)
atteso("a2", a2, 49.82, 5e-3)
atteso("EJeff", EJ / 1e12, 4.5090, 5e-4)
EJinf = a * a * EA1 * EA2 / (EA1 + EA2) + EJ0
atteso("efficienza", (EJ - EJ0) / (EJinf - EJ0), 0.4078, 5e-4)
s1 = g1 * s0["E1"] * a1 * M / EJ
sm1 = 0.5 * s0["E1"] * h1 * M / EJ
s2 = s0["E2"] * a2 * M / EJ
sm2 = 0.5 * s0["E2"] * h2 * M / EJ
atteso("sigma1", s1, 1.9059, 5e-4)
atteso("sigma_m1", sm1, 2.7268, 5e-4)
atteso("sigma2", s2, 1.9851, 5e-4)
atteso("sigma_m2", sm2, 4.7824, 5e-4)
atteso("Fs lembo compresso", fcd1 / (s1 + sm1), 2.9860, 5e-4)
atteso("Fs lembo teso", fctd / abs(s1 - sm1), 1.4580, 5e-4)
ft0d, fmd, fvd = ft0k * s0["kmod"] / s0["gm"], fmk * s0["kmod"] / s0["gm"], fvk * s0["kmod"] / s0["gm"]
util = s2 / ft0d + sm2 / fmd
atteso("sfruttamento flessione", util, 0.5485, 5e-4)
tau = 0.5 * s0["E2"] * (h2 / 2 + a2) ** 2 * V / EJ
atteso("tau max", tau, 0.4597, 5e-4)
atteso("Fs taglio", fvd / tau, 4.2007, 5e-4)
F = g1 * EA1 * a1 * s_ef * V / EJ
atteso("F connettore kN", F / 1000, 6.8613, 5e-4)

# The connector's capacity.
fh = 0.082 * (1 - 0.01 * d) * rhok
Myk = 0.3 * fu * d ** 2.6
fax = 0.52 * d ** -0.5 * l_inf ** -0.1 * rhok ** 0.8
Fax = min(1, d / 8) * fax * d * l_inf
modo_c = fh * l_inf * d
joh_d = fh * l_inf * d * (math.sqrt(2 + 4 * Myk / (fh * d * l_inf ** 2)) - 1)
joh_e = 2.3 * math.sqrt(Myk * fh * d)
Rk = min(modo_c, joh_d + min(Fax / 4, joh_d), joh_e + min(Fax / 4, joh_e))
atteso("fh0k", fh, 26.5190, 5e-4)
atteso("Myk", Myk, 202676.4, 1.0)
atteso("Fax,Rk", Fax, 15361.4, 0.5)
atteso("Rk", Rk, 24216.4, 0.5)
Rd = s0["kmod"] * Rk / 1.5
atteso("Rd", Rd, 12915.4, 0.5)
atteso("Fs connettore", Rd / F, 1.8824, 5e-4)
print(f"Rd con il gamma del legno (prima): {s0['kmod'] * Rk / s0['gm']:.1f} N")

# Deflection ratio with Kser at t = 0.
_, _, _, EJser, *_ = gamma_metodo(s0["E1"], s0["E2"], s0["K"], s_ef)
r0 = EJ / EJser
atteso("r t=0", r0, 0.8711, 5e-4)
# A solver's displacement of 1.2 cm at midspan, characteristic family,
# limit L / 250.
atteso("freccia t=0", 12 * r0, 10.453, 5e-3)

# t = inf, service class 3, NTC: kdef 2, kmod 0.5, all moduli over 3.
si = stato(3, True)
atteso("E1 inf", si["E1"], 10492.0, 1e-9)
atteso("E2 inf", si["E2"], 3833.333, 1e-3)
atteso("Ku inf", si["Ku"], 3333.333, 1e-3)
g1i, a1i, a2i, EJi, EA1i, *_ = gamma_metodo(si["E1"], si["E2"], si["Ku"], s_ef)
atteso("gamma1 inf", g1i, 0.15170, 5e-5)
atteso("EJeff inf", EJi / 1e12, 1.5030, 5e-4)
s1i = g1i * si["E1"] * a1i * M / EJi
sm2i = 0.5 * si["E2"] * h2 * M / EJi
atteso("sigma1 inf", s1i, 1.9059, 5e-4)
atteso("sigma_m2 inf", sm2i, 4.7824, 5e-4)
ft0di, fmdi = ft0k * 0.5 / 1.45, fmk * 0.5 / 1.45
atteso("fmd inf", fmdi, 8.2759, 5e-4)
utili = si["E2"] * a2i * M / EJi / ft0di + sm2i / fmdi
atteso("sfruttamento flessione inf", utili, 0.8777, 5e-4)
_, _, _, EJseri, *_ = gamma_metodo(si["E1"], si["E2"], si["K"], s_ef)
# The long-term deflection: the t = 0 stiffness the solver used over the
# long-term service stiffness (the ratio of the two long-term stiffnesses
# alone, 0.8711 again, would leave out all creep).
ri = EJ / EJseri
atteso("rapporto freccia inf", ri, 2.6121, 5e-4)
atteso("freccia inf", 12 * ri, 31.345, 5e-3)
atteso("rapporto senza viscosita", EJi / EJseri, 0.8711, 5e-4)

# Eurocodes gamma_M of glued-laminated timber.
atteso("gammaM EC5 lamellare", stato(1, False, True)["gm"], 1.25, 1e-12)
atteso("gammaM NTC lamellare", stato(3, True)["gm"], 1.45, 1e-12)

# The slip modulus of the earlier rule (d / 20): 15 % stiffer.
atteso("Kser /20", 2 * rhom ** 1.5 * d / 20, 17250.0, 1e-6)



def campata(st, k_q, k_f):
    """Smallest factor of a span (slab edges, timber, connector) and the
    characteristic deflection factor, the load times k_q, the solver's
    displacement times k_f."""
    g1_, a1_, a2_, EJ_, EA1_, EA2_, *_ = gamma_metodo(st["E1"], st["E2"], st["Ku"], s_ef)
    m, v = M * k_q, V * k_q
    s1_ = g1_ * st["E1"] * a1_ * m / EJ_
    sm1_ = 0.5 * st["E1"] * h1 * m / EJ_
    fs_c = fcd1 / (s1_ + sm1_)
    fs_t = fcd1 / (s1_ - sm1_) if s1_ - sm1_ >= 0 else fctd / abs(s1_ - sm1_)
    ft0d_, fmd_, fvd_ = (f * st["kmod"] / st["gm"] for f in (ft0k, fmk, fvk))
    u = st["E2"] * a2_ * m / EJ_ / ft0d_ + 0.5 * st["E2"] * h2 * m / EJ_ / fmd_
    tau_ = 0.5 * st["E2"] * (h2 / 2 + a2_) ** 2 * v / EJ_
    F_ = g1_ * EA1_ * a1_ * s_ef * v / EJ_
    Rd_ = st["kmod"] * Rk / 1.5
    fs = min(1000, fs_c, fs_t, 1 / u, fvd_ / tau_, Rd_ / F_)
    _, _, _, EJs, *_ = gamma_metodo(st["E1"], st["E2"], st["K"], s_ef)
    freccia = 12 * k_f * EJ / EJs
    return fs, (L / 250) / freccia


# The outcome codes of the whole check, service class 1: 14 failed at t = 0,
# 15 at t = inf (replacing 14), 16 a deflection (replacing both).
for k_q, k_f in ((0.5, 0.5), (1.2, 1.2), (1.4, 0.5), (1.5, 1.5)):
    fs0, _ = campata(stato(1, False), k_q, k_f)
    fsi, ffi = campata(stato(1, True), k_q, k_f)
    c = 0
    if fs0 < 1:
        c = 14
    if fsi < 1:
        c = 15
    if ffi < 1:
        c = 16
    atteso("Fs campata t=0", fs0, [None, None, 1.0415, None], 5e-4)
    atteso("Fs campata t=inf", fsi, [None, None, 0.9337, None], 5e-4)
    atteso("codice", c, [0, 16, 15, 16], 0)
    atteso("esito campata", 1 if (fs0 >= 1 and fsi >= 1) else 0, [1, 1, 0, 0], 0)
    print(f"q x {k_q}, u x {k_f}: Fs t0 {fs0:.4f}, t_inf {fsi:.4f}, freccia t_inf Fs {ffi:.4f}")

# A span with a hogging moment of -50 daN m as well (M- beyond 20 daN m):
# over the support the beam alone, sigma_m2 = |M-| h2 / 2 / I2, tau = 1.5 V /
# (b2 h2) (EN 1995-1-1 6.1.7). A weak timber (fmk 10) fails in sagging
# bending; the hogging shear is worse than the sagging one. Each check keeps
# its worse case: bending from sagging (failing), shear from hogging.
Mneg = 50 * 1e4
I2 = b2 * h2 ** 3 / 12
atteso("sigma_m2 appoggio", Mneg * h2 / 2 / I2, 0.4340, 5e-4)
tau_app = 1.5 * V / (b2 * h2)
atteso("tau appoggio", tau_app, 0.6510, 5e-4)
atteso("Fs taglio appoggio", fvd / tau_app, 2.9663, 5e-4)
fmd10 = 10 * s0["kmod"] / s0["gm"]
util10 = s2 / ft0d + sm2 / fmd10
atteso("Fs flessione legno debole", 1 / util10, 0.9486, 5e-4)

# Two connectors per row (the same 120 mm row spacing): the check's spacing
# is that of one connector, s_ef = 150 / 2 = 75 mm (EN 1995-1-1 B.1 (5) with
# the row's connectors side by side); F on one connector by B.10 with that
# spacing, once (dividing the row's force by 2 a second time would halve the
# force on each connector). The solver's section takes one connector per
# row (s_ef 150 mm with Ku): the deflection's ratio is EJ(Ku, 150) /
# EJser(Kser, 75).
g1b, a1b, a2b, EJb, EA1b, *_ = gamma_metodo(s0["E1"], s0["E2"], s0["Ku"], 75.0)
atteso("gamma1 due pioli", g1b, 0.26344, 5e-5)
Fb = g1b * EA1b * a1b * 75.0 * V / EJb
atteso("F due pioli kN", Fb / 1000, 3.8866, 5e-4)
atteso("F due pioli, diviso due volte", Fb / 2 / 1000, 1.9433, 5e-4)
_, _, _, EJserb, *_ = gamma_metodo(s0["E1"], s0["E2"], s0["K"], 75.0)
atteso("freccia due pioli", 12 * EJ / EJserb, 8.609, 5e-3)

# The written check of the 5 m span (service class 1): the smallest factors
# of all spans at t = 0 and at t = inf, the force on one connector (daN).
atteso("F.S. t=0", campata(stato(1, False), 1.0, 1.0)[0], 1.4580, 5e-4)
atteso("F.S. t=inf", campata(stato(1, True), 1.0, 1.0)[0], 1.3072, 5e-4)
atteso("F daN", F / 10, 686.13, 5e-3)

# The floor calculated by the module: 2 kN/m2 of service load on the 600 mm
# strip, no other load. Ultimate 1.5 x 2 x 0.6 = 1.8 N/mm: M = 562.5 daN m,
# V = 450 daN. Characteristic 1.2 N/mm: the beam's bending deflection with
# the service stiffness, 5 q L^4 / (384 (EI)ef,ser), at t = 0 and at t = inf
# in service class 2 (the module's default; kdef 0.8). The solver's shear
# deformation is left out here (the beam is slender): the test allows 2e-3 mm.
atteso("M modulo daNm", 1.8 * L * L / 8 / 1e4, 562.5, 1e-9)
atteso("V modulo daN", 1.8 * L / 2 / 10, 450.0, 1e-9)
for lungo in (False, True):
    st = stato(2, lungo)
    _, _, _, EJs2, *_ = gamma_metodo(st["E1"], st["E2"], st["K"], s_ef)
    f_mod = atteso("freccia modulo", 5 * 1.2 * L ** 4 / (384 * EJs2), [1.8858, 3.6427], 2e-3)
    print(f"freccia modulo {'t=inf' if lungo else 't=0'}: {f_mod:.4f} mm")

# The floor as the check road hands it over: a floor type of beams 12 cm
# wide at 60 cm, 31 cm deep with a 5 cm slab and 20 mm planking (the beam
# 240 mm high), Ø16 connectors every 120 mm at the ends driven 100 mm into
# the timber; the beams' timber the catalogue's GL24h (EN 14080: rho_k 385,
# rho_mean 420 kg/m3), C25/30 from fck 250 daN/cm2 taken as 25 N/mm2 (Ecm =
# 22000 ((fck + 8) / 10)^0.3, NTC 2018 11.2.10.3, 31476). The slip modulus
# from rho_mean 420: Kser = 2 x 420^1.5 x 16 / 23; t = 0, L = 5 m.
atteso("Ecm strada", 22000 * ((25 + 8) / 10) ** 0.3, 31475.8, 0.05)
Kser_s = 2 * 420.0 ** 1.5 * d / 23
atteso("Kser strada", Kser_s, 11975.57, 0.01)
g1s, a1s, a2s, EJs_, *_ = gamma_metodo(Ecm, E0mean, 2 / 3 * Kser_s, s_ef)
atteso("gamma1 strada", g1s, 0.12494, 5e-5)
atteso("a1 strada", a1s, 121.66, 5e-3)
atteso("EJeff strada", EJs_ / 1e12, 4.1548, 5e-4)
_, _, _, EJss, *_ = gamma_metodo(Ecm, E0mean, Kser_s, s_ef)
atteso("r strada", EJs_ / EJss, 0.8649, 5e-4)

if __name__ == "__main__":
    for k, v in (("gamma1", g1), ("a1", a1), ("a2", a2), ("EJeff", EJ), ("sigma1", s1), ("sigma_m1", sm1),
                 ("sigma2", s2), ("sigma_m2", sm2), ("F", F), ("Rk", Rk), ("Rd", Rd), ("r0", r0),
                 ("EJeff inf", EJi), ("r inf", ri)):
        print(f"{k:12s} {v:.6g}")
