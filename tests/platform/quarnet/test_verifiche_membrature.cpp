// Steel and timber member checks against hand calculations to the formulas
// of EN 1993-1-1 / NTC 2018 §4.2 and EN 1995-1-1 / NTC 2018 §4.4, and the
// member input they share.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/quarnet/Verifiche_comuni.h"
#include "platform/vantor/Errori.h"

using namespace quarnet;

namespace {

// A member of `nSez` equally spaced sections, one base action whose forces
// (N daN, Vy, Vz daN, My, Mz, Mt daNm) are the same at every section, and
// one combination of type `tipo` with coefficient `coeff`.
struct TInput {
    TQORVA_Geometria g;
    TQORVA_Azioni a;
};
TInput Input(double lunghezzaMm, int nSez, std::array<float, 6> f, uint8_t tipo = 6, float coeff = 1.0f,
             uint8_t durata = 2)
{
    TInput in;
    in.g.Parte1.Set<float>(0, float(lunghezzaMm));
    for (int j = 0; j < nSez; ++j) {
        TSezioneAsta s;
        s.Distanza = j == 0 ? 0.0f : float(lunghezzaMm / (nSez - 1));
        in.g.Sez.push_back(s.Immagine());
        TQORVA_StatiSez st;
        for (std::size_t k = 0; k < 6; ++k)
            st.Set<float>(4 * k, f[k]);
        in.a.StatiSez.push_back(st);
    }
    in.a.AzBase.SetBoolean(0, true);
    in.a.AzBase.Set<uint8_t>(22, durata);
    in.a.AzBase.Set<int16_t>(23, 1);
    in.a.AzBase.Set<float>(27, 1.0f);
    in.a.Comb.SetBoolean(0, true);
    in.a.Comb.Set<uint8_t>(1, tipo);
    in.a.Comb.Set<int16_t>(2, 1);
    in.a.Comb.Set<float>(4, coeff);
    in.a.Comb.Set<uint8_t>(204, durata);
    return in;
}

void Carica(TAsta_Class& c, const TInput& in)
{
    c.SetGeom(in.g);
    c.SetAzioniBase(in.a);
    for (int j = 0; j < c.NumSezioni(); ++j)
        c.SetAzioniSuSez(j, in.a.StatiSez[std::size_t(j)]);
    c.SetCombCarico(in.a);
}

TSezOmbrik Sezione(const std::string& nome, double fy)
{
    TSezOmbrik s;
    s.Nome = nome;
    s.fy = fy;
    s.P1 = ConvertiProfInOmbrikIn(nome);
    CalcolaOmbrik(s);
    return s;
}

TPontar_BClasse Colonna(const TInput& in, const std::string& profilo)
{
    TPontar_BClasse c(1);
    c.SetTyNorma(4);
    c.SetMatSteel({"S275", 275, 430, 210000, 1.05});
    c.SetSezOmbrik(Sezione(profilo, 275));
    c.SetFunzElem(2);
    TPontar_DtGen g;
    g.Ver_Stab_Pres_Fles = true;
    c.SetDatiGen(g);
    Carica(c, in);
    return c;
}

WdT_MatWood LegnoGL24h()
{
    // EN 14080 GL24h: fm 24, ft0 19.2, ft90 0.5, fc0 24, fc90 2.5, fv 3.5,
    // E0mean 11500, E0,05 9600, E90 300, G 650 N/mm², ρk 385, ρmean 420.
    WdT_MatWood m;
    m.Set<uint8_t>(0, 45);
    m.SetBoolean(33, true);
    m.Set<float>(34, 1.45f);
    const float v[12] = {24, 19.2f, 0.5f, 24, 2.5f, 3.5f, 11500, 9600, 300, 650, 385, 420};
    for (std::size_t i = 0; i < 12; ++i)
        m.Set<float>(38 + 4 * i, v[i]);
    return m;
}

TQORVA_Cl TraveLegno(const TInput& in, double b, double h)
{
    TQORVA_Cl t(1);
    t.InizializzaStruttura(0, 0, 0, 0, 0, 0, 0, 0, false);
    Carica(t, in);
    t.SetMatLegno(LegnoGL24h());
    TQORVA_DatiGenerali g;
    g.ClasseServizio = 1;
    g.Norma = 2;
    t.SetDatiGEN(g);
    t.SetListaSez({true, float(b / 2), float(b / 2), float(h)});
    return t;
}

} // namespace

TEST(ProfiliAcciaio, ProprietaDalContornoComeIlCatalogo)
{
    // IPE 300 and HE 200 B: catalogue values (EN 10365) of A, Iy, Wpl,y, Iz,
    // Wpl,z, Avz, It, Iw in cm units.
    struct Caso {
        const char* nome;
        double A, Iy, Wply, Iz, Wplz, Avz, It, Iw;
    } casi[] = {{"IPE 300", 53.81, 8356, 628.4, 603.8, 125.2, 25.68, 19.92, 126332},
                {"HE 200 B", 78.08, 5696, 642.6, 2003, 305.8, 24.83, 59.70, 171413}};
    for (const auto& c : casi) {
        const auto s = Sezione(c.nome, 275);
        EXPECT_NEAR(s.A / 1e2, c.A, c.A * 2e-3) << c.nome;
        EXPECT_NEAR(s.Iy / 1e4, c.Iy, c.Iy * 2e-3) << c.nome;
        EXPECT_NEAR(s.Wply / 1e3, c.Wply, c.Wply * 2e-3) << c.nome;
        EXPECT_NEAR(s.Iz / 1e4, c.Iz, c.Iz * 2e-3) << c.nome;
        EXPECT_NEAR(s.Wplz / 1e3, c.Wplz, c.Wplz * 2e-3) << c.nome;
        EXPECT_NEAR(s.Avz / 1e2, c.Avz, c.Avz * 2e-3) << c.nome;
        EXPECT_NEAR(s.It / 1e4, c.It, c.It * 1e-2) << c.nome;
        EXPECT_NEAR(s.Iw / 1e6, c.Iw, c.Iw * 1e-2) << c.nome;
    }
    EXPECT_THROW(ConvertiProfInOmbrikIn("IPE 301"), vantor::EMovra);
}

TEST(ProfiliAcciaio, ColonnaCompostaDaDueProfili)
{
    TSezOmbrik s;
    const auto p = ConvertiProfInOmbrikIn("IPE 300");
    PosProf_Composti(s, p, p, 300);
    CalcolaOmbrik(s);
    const auto u = Sezione("IPE 300", 275);
    EXPECT_DOUBLE_EQ(s.A, 2 * u.A);
    EXPECT_DOUBLE_EQ(s.Iz, 2 * (u.Iz + u.A * 150.0 * 150.0));
    EXPECT_THROW(PosProf_Composti(s, p, p, 100), vantor::EMovra);
}

TEST(VerificaAcciaio, ColonnaIPE300S275CaricoDiPuntaComeACalcoloAMano)
{
    // Pinned column, L = 4 m, NEd = 400 kN. By hand (NTC 2018 4.2.4.1.3.1,
    // γM1 = 1.05): λz = 4000 / 33.50 = 119.40, λ1 = π √(210000/275) = 86.815,
    // λ̄z = 1.3754; curve b (h/b = 2 > 1.2, tf ≤ 40), α = 0.34;
    // Φ = 1.6457, χz = 0.39227; Nb,Rd = χ A fy / γM1 = 552.8 kN.
    auto c = Colonna(Input(4000, 3, {-40000, 0, 0, 0, 0, 0}), "IPE 300");
    c.DelmorALL(true);
    const auto& o = c.GetOutput();
    using O = TPontar_OffsetOutput;
    EXPECT_NEAR(o.Get<float>(O::Chi_z), 0.39227, 1.5e-3);
    EXPECT_NEAR(o.Get<float>(O::NbRd) / 1000.0, 552.8, 552.8 * 3e-3);
    EXPECT_NEAR(o.RapportoStabilita(), 400.0 / 552.8, 3e-3);
    // Resistance: Npl,Rd = 5381 × 275 / 1.05 = 1409.3 kN.
    EXPECT_NEAR(o.RapportoResistenza(), 400.0 / 1409.3, 2e-3);
    // Web c/t = 248.6 / 7.1 = 35.0 between 33ε and 38ε (ε = 0.924): class 2.
    EXPECT_EQ(o.ClasseSezione(), 2);
    EXPECT_TRUE(o.ResistenzaEseguita());
    EXPECT_TRUE(o.StabilitaEseguita());
    EXPECT_TRUE(o.Superata());
}

TEST(VerificaAcciaio, ColonnaTroppoCaricataNonPassa)
{
    auto c = Colonna(Input(4000, 3, {-70000, 0, 0, 0, 0, 0}), "IPE 300");
    c.DelmorALL(true);
    const auto& o = c.GetOutput();
    EXPECT_GT(o.RapportoStabilita(), 1.0f);
    EXPECT_EQ(o.NumVerificheFallite(), 1);
    EXPECT_EQ(o.CodiceErrore(), PontarStabilita);
    EXPECT_FALSE(o.Superata());
}

TEST(VerificaAcciaio, FlessioneRettaPlasticaEDatiMancanti)
{
    // IPE 300 S275 beam, My = 120 kNm, no axial force: class 1 in bending,
    // Mpl,Rd = 628.4 × 275 / 1.05 = 164.6 kNm.
    auto c = Colonna(Input(6000, 3, {0, 0, 0, 12000, 0, 0}), "IPE 300");
    c.SetFunzElem(1);
    c.DelmorALL(true);
    EXPECT_EQ(c.GetOutput().ClasseSezione(), 1);
    EXPECT_NEAR(c.GetOutput().RapportoResistenza(), 120.0 / 164.6, 3e-3);

    TPontar_BClasse vuota(1);
    vuota.DelmorALL(true);
    EXPECT_EQ(vuota.GetOutput().CodiceErrore(), PontarDatiMancanti);
    EXPECT_FALSE(vuota.GetOutput().Superata());
    EXPECT_EQ(Pontar_StringaErr(PontarStabilita), "Verifica di stabilità dell'asta non soddisfatta");
}

TEST(VerificaAcciaio, PressoFlessioneElasticaEPlastica)
{
    // IPE 300 S275, NEd = 100 kN of compression, My = 60 kNm, elastic
    // method: σ = N/A + M/Wel = 100000/5381 + 60e6/557100 = 126.28 N/mm²
    // against fy/γM0 = 261.90: 0.4822.
    auto e = Colonna(Input(3000, 3, {-10000, 0, 0, 6000, 0, 0}), "IPE 300");
    e.SetFunzElem(1);
    e.SetMetodoVer(0);
    e.DelmorALL(true);
    EXPECT_NEAR(e.GetOutput().RapportoResistenza(), 126.28 / 261.90, 2e-3);

    // NEd = 300 kN, My = 100 kNm, plastic (EN 1993-1-1 6.2.9.1): web α =
    // 0.5 + N/(2 fy tw c) = 0.809, c/t = 35.0 <= 396ε/(13α - 1) = 38.5:
    // class 1. n = 300/1409.3 = 0.2129, a = (A - 2 b tf)/A = 0.4035,
    // MN,y = Mpl (1 - n)/(1 - 0.5 a). The load multiplier k that brings
    // k·100 to MN,y(k n): 100 k (1 - 0.5 a) = 164.6 (1 - 0.2129 k), k = 1.4330,
    // utilisation 1/k = 0.6978.
    auto p = Colonna(Input(3000, 3, {-30000, 0, 0, 10000, 0, 0}), "IPE 300");
    p.SetFunzElem(1);
    p.DelmorALL(true);
    EXPECT_EQ(p.GetOutput().ClasseSezione(), 1);
    EXPECT_NEAR(p.GetOutput().RapportoResistenza(), 0.6978, 3e-3);
}

TEST(VerificaAcciaio, InstabilitaFlessoTorsionaleDiUnaTrave)
{
    // IPE 300 S275, L = 6 m, My = 80 kNm. By hand: G = E / 2.6, Mcr =
    // π² E Iz / L² √(Iw/Iz + L² G It / (π² E Iz)); λ̄LT = √(Wpl fy / Mcr);
    // curve b (h/b = 2), λ̄LT,0 = 0.4, β = 0.75.
    auto in = Input(6000, 3, {0, 0, 0, 8000, 0, 0});
    auto c = Colonna(in, "IPE 300");
    c.SetFunzElem(1);
    TPontar_DtGen g;
    g.Ver_Stab_Fles_Tors = true;
    c.SetDatiGen(g);
    c.DelmorALL(true);
    const double pi = std::numbers::pi, E = 210000, G = E / 2.6, L = 6000;
    const double Iz = 603.8e4, Iw = 126332e6, It = 19.92e4, Wpl = 628.4e3;
    const double Mcr = pi * pi * E * Iz / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / (pi * pi * E * Iz));
    const double lam = std::sqrt(Wpl * 275 / Mcr);
    const double phi = 0.5 * (1 + 0.34 * (lam - 0.4) + 0.75 * lam * lam);
    const double chi = std::min(1.0, 1 / (phi + std::sqrt(phi * phi - 0.75 * lam * lam)));
    const auto& o = c.GetOutput();
    EXPECT_NEAR(o.Get<float>(TPontar_OffsetOutput::Chi_LT), chi, 3e-3);
    EXPECT_NEAR(o.RapportoStabilita(), 80e6 / (chi * Wpl * 275 / 1.05), 5e-3);
}

TEST(VerificaAcciaio, DeformabilitaDiUnaTrave)
{
    // Rare combination (type 2) with a displacement of 2.0 cm (stored × 100):
    // 20 mm against L / 250 = 24 mm.
    auto c = Colonna(Input(6000, 3, {0, 0, 0, 0, 0, 0}, 2), "IPE 300");
    c.SetFunzElem(1);
    TPontar_DeFo d;
    d.Umax = 250;
    d.Spostamenti[0] = -200.0f;
    c.SetDEF(d);
    c.DelmorALL(true);
    EXPECT_TRUE(c.GetOutput().DeformabilitaEseguita());
    EXPECT_NEAR(c.GetOutput().RapportoDeformabilita(), 20.0 / 24.0, 1e-5);
}

TEST(VerificaAcciaio, GerarchiaDelleResistenzeDiUnaColonna)
{
    // G gives 200 kN, E 50 kN of compression; the seismic combination takes
    // both with coefficient 1. With Ω = 1.2 and γov = 1.25 (NTC 2018
    // 7.5.4.2): NEd = 200 + 1.1 × 1.25 × 1.2 × 50 = 282.5 kN, against
    // Npl,Rd = 1409.3 kN.
    auto in = Input(4000, 3, {-20000, 0, 0, 0, 0, 0});
    for (auto& st : in.a.StatiSez)
        st.Set<float>(44, -5000.0f);
    in.a.AzBase.SetBoolean(43, true);
    in.a.AzBase.SetBoolean(43 + 25, true); // seismic
    in.a.Comb.Set<float>(8, 1.0f);
    auto c = Colonna(in, "IPE 300");
    TPontar_DtGen g;
    g.Gerarchia = true;
    g.GerarchiaTravi = {1.2f, 0, 1.25f};
    c.SetDatiGen(g);
    EXPECT_NEAR(c.FattoreGerarchiaColonna(), 1.1 * 1.25 * 1.2, 1e-6);
    c.DelmorALL(true);
    EXPECT_NEAR(c.GetOutput().RapportoResistenza(), 282.5 / 1409.3, 2e-3);
    // Without the flag the forces are the combination's: 250 kN.
    g.Gerarchia = false;
    c.SetDatiGen(g);
    c.DelmorALL(true);
    EXPECT_NEAR(c.GetOutput().RapportoResistenza(), 250.0 / 1409.3, 2e-3);
}

// Two base actions, G (non-seismic) and E (seismic), equal at every section,
// and one seismic ultimate combination G + E; with `inviluppo` the model's
// combination envelopes instead: one action, seismic, already G + E.
TInput InputSismico(double lunghezzaMm, std::array<float, 6> G, std::array<float, 6> E, bool inviluppo)
{
    if (inviluppo) {
        std::array<float, 6> s{};
        for (std::size_t k = 0; k < 6; ++k)
            s[k] = G[k] + E[k];
        auto in = Input(lunghezzaMm, 3, s);
        in.a.AzBase.SetBoolean(25, true);
        return in;
    }
    auto in = Input(lunghezzaMm, 3, G);
    for (auto& st : in.a.StatiSez)
        for (std::size_t k = 0; k < 6; ++k)
            st.Set<float>(44 + 4 * k, E[k]);
    in.a.AzBase.SetBoolean(43, true);
    in.a.AzBase.SetBoolean(43 + 25, true);
    in.a.Comb.Set<float>(8, 1.0f);
    return in;
}

TEST(VerificaAcciaio, GerarchiaDelleResistenzeDiUnaTraveDissipativa)
{
    // IPE 300 S275 (riferimenti/gerarchia_acciaio.py): Npl,Rd 1409.36 kN,
    // Mpl,Rd 164.569 kNm, Vpl,Rd 388.34 kN. G: Vz 30 kN, My 30 kNm; E: My
    // 80 kNm (Vz 20 kN in the first two cases).
    struct {
        double L;
        float NG, VE;
        bool inviluppo;
        double VM, rM, rN, rV;
        bool superata;
    } casi[] = {
        {6000, 0, 2000, false, 54.856, 0.6684, 0, 0.4370, true},
        {6000, 0, 2000, true, 54.856, 0.6684, 0, 0.5400, true},   // envelope: whole shear as VEd,G
        {6000, -25000, 0, false, 54.856, 0.6684, 1.1826, 0.4370, false},
        {1500, 0, 0, false, 219.426, 0.6684, 0, 1.2846, false},
    };
    using O = TPontar_OffsetOutput;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.L + k.NG + k.inviluppo);
        auto in = InputSismico(k.L, {k.NG, 0, 3000, 3000, 0, 0}, {0, 0, k.VE, 8000, 0, 0}, k.inviluppo);
        auto c = Colonna(in, "IPE 300");
        c.SetFunzElem(1);
        TPontar_DtGen g;
        g.Dissipativa = true;
        g.Gerarchia = true;
        c.SetDatiGen(g);
        c.DelmorALL(true);
        const auto& o = c.GetOutput();
        EXPECT_EQ(o.Get<uint8_t>(O::GerarchiaVerificheEseguite), 1);
        EXPECT_NEAR(o.Get<float>(O::TaglioGerarchiaMomenti) / 1e3, k.VM, 0.05);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaMomento), k.rM, 1e-3);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaAssiale), k.rN, 1e-3);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaTaglio), k.rV, 1e-3);
        EXPECT_EQ(o.Get<int16_t>(O::CombGerarchia), 1);
        EXPECT_EQ(o.Superata(), k.superata);
        // The capacity-design failure is one more failed check beside those
        // of the same beam outside a dissipative frame (the 250 kN beam also
        // buckles).
        auto n = c;
        n.SetDatiGen(TPontar_DtGen{});
        n.DelmorALL(true);
        EXPECT_EQ(o.NumVerificheFallite(), n.GetOutput().NumVerificheFallite() + (k.superata ? 0 : 1));
        if (!k.superata && n.GetOutput().Superata()) {
            EXPECT_EQ(o.CodiceErrore(), PontarGerarchiaTrave);
        }
    }
    // A beam outside a dissipative frame has none of these checks.
    auto c = Colonna(InputSismico(1500, {0, 0, 3000, 3000, 0, 0}, {0, 0, 0, 8000, 0, 0}, false), "IPE 300");
    c.SetFunzElem(1);
    c.DelmorALL(true);
    EXPECT_EQ(c.GetOutput().Get<uint8_t>(O::GerarchiaVerificheEseguite), 0);
    EXPECT_TRUE(c.GetOutput().Superata());
}

TEST(VerificaAcciaio, GerarchiaDelleResistenzeSoloSulleCombinazioniSismiche)
{
    // A fundamental combination 2 G (120 kNm, 60 kN) beside the seismic
    // G + E (100 kNm, 30 kN): Ω = 164.569 / 100 = 1.6457, and the beam's
    // checks read the seismic combination only (riferimenti/gerarchia_acciaio.py).
    using O = TPontar_OffsetOutput;
    auto in = InputSismico(6000, {0, 0, 3000, 6000, 0, 0}, {0, 0, 0, 4000, 0, 0}, false);
    in.a.Comb.Set<float>(4, 2.0f);
    in.a.Comb.Set<float>(8, 0.0f);
    in.a.Comb.SetBoolean(243, true);
    in.a.Comb.Set<uint8_t>(243 + 1, 6);
    in.a.Comb.Set<int16_t>(243 + 2, 2);
    in.a.Comb.Set<float>(243 + 4, 1.0f);
    in.a.Comb.Set<float>(243 + 8, 1.0f);
    in.a.Comb.Set<uint8_t>(243 + 204, 2);
    auto c = Colonna(in, "IPE 300");
    c.SetFunzElem(1);
    TPontar_DtGen g;
    g.Dissipativa = true;
    g.Gerarchia = true;
    c.SetDatiGen(g);
    EXPECT_FALSE(c.CombinazioneSismica(0));
    EXPECT_TRUE(c.CombinazioneSismica(1));
    c.DelmorALL(true);
    const auto& o = c.GetOutput();
    EXPECT_NEAR(o.Get<float>(O::GerarchiaValori), 1.6457, 1e-3);
    EXPECT_EQ(o.Get<int16_t>(O::CombGerarchia), 2);
    EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaMomento), 0.6076, 1e-3);
    EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaTaglio), 0.4370, 1e-3);
}

TEST(VerificaAcciaio, ColonnaDissipativaSenzaLeTraviAlNodoNonPassa)
{
    // A column of a dissipative frame whose beams gave no Ω: its seismic
    // forces cannot be amplified, and left as they are it would pass on the
    // unsafe side. Light forces that pass every other check.
    using O = TPontar_OffsetOutput;
    struct TCaso {
        const char* nome;
        bool dissipativa, gerarchia, sismica;
        std::array<float, 3> travi;
        bool nonApplicata;
    };
    const TCaso casi[] = {
        {"senza travi", true, true, true, {}, true},
        {"travi con Ω", true, true, true, {1.2f, 0, 1.25f}, false},
        {"Ω senza γov", true, true, true, {1.2f, 0, 0}, true},
        {"colonna esclusa dalle zone dissipative", false, true, true, {}, false},
        {"senza classe di duttilità", true, false, true, {}, false},
        {"nessuna combinazione sismica", true, true, false, {}, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto in = k.sismica ? InputSismico(4000, {-20000, 0, 2000, 0, 0, 0}, {-5000, 0, 1000, 0, 0, 0}, false)
                            : Input(4000, 3, {-20000, 0, 2000, 0, 0, 0});
        auto c = Colonna(in, "HE 200 B");
        TPontar_DtGen g;
        g.Ver_Stab_Pres_Fles = true;
        g.Dissipativa = k.dissipativa;
        g.Gerarchia = k.gerarchia;
        g.GerarchiaTravi = k.travi;
        c.SetDatiGen(g);
        EXPECT_EQ(c.GerarchiaColonnaSenzaTravi(), k.nonApplicata);
        c.DelmorALL(true);
        const auto& o = c.GetOutput();
        EXPECT_EQ(o.GetBoolean(O::GerarchiaNonApplicata), k.nonApplicata);
        EXPECT_EQ(o.Superata(), !k.nonApplicata);
        if (k.nonApplicata) {
            EXPECT_EQ(o.CodiceErrore(), PontarGerarchiaTraviMancanti);
            EXPECT_EQ(CodiceGerarchiaNonApplicata(o), PontarGerarchiaTraviMancanti);
            EXPECT_EQ(Pontar_StringaErr(PontarGerarchiaTraviMancanti).rfind("Gerarchia delle resistenze non applicata", 0),
                      0u);
        }
    }
    // The envelopes' reason keeps its own code.
    TPontar_Output o;
    o.Set<uint8_t>(TPontar_Output::OffCodiceErrore, PontarGerarchiaNonApplicata);
    EXPECT_EQ(CodiceGerarchiaNonApplicata(o), PontarGerarchiaNonApplicata);
}

TEST(VerificaAcciaio, GerarchiaDelleResistenzeColonnaTaglioEInviluppi)
{
    // G: N 200 kN, Vz 20 kN; E: N 50 kN, Vz 40 kN; Ω 1.2, γov 1.25: the
    // factor 1.65 gives VEd = 86 kN, 0.4429 of 0.5 Vpl,Rd.
    using O = TPontar_OffsetOutput;
    TPontar_DtGen g;
    g.Ver_Stab_Pres_Fles = true;
    g.Gerarchia = true;
    g.GerarchiaTravi = {1.2f, 0, 1.25f};
    {
        auto c = Colonna(InputSismico(4000, {-20000, 0, 2000, 0, 0, 0}, {-5000, 0, 4000, 0, 0, 0}, false), "IPE 300");
        c.SetDatiGen(g);
        c.DelmorALL(true);
        const auto& o = c.GetOutput();
        EXPECT_EQ(o.Get<uint8_t>(O::GerarchiaVerificheEseguite), 2);
        EXPECT_NEAR(o.Get<float>(O::TaglioGerarchia) / 1e3, 86.0, 0.05);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaTaglio), 0.4429, 1e-3);
        EXPECT_FALSE(o.GetBoolean(O::GerarchiaNonApplicata));
        EXPECT_TRUE(o.Superata());
    }
    {
        // A seismic shear of 120 kN: VEd = 20 + 1.65 × 120 = 218 kN, 1.1227
        // of 0.5 Vpl,Rd.
        auto c = Colonna(InputSismico(4000, {-20000, 0, 2000, 0, 0, 0}, {-5000, 0, 12000, 0, 0, 0}, false), "IPE 300");
        c.SetDatiGen(g);
        c.DelmorALL(true);
        EXPECT_NEAR(c.GetOutput().Get<float>(O::RapportoGerarchiaTaglio), 1.1227, 1e-3);
        EXPECT_FALSE(c.GetOutput().Superata());
        EXPECT_EQ(c.GetOutput().CodiceErrore(), PontarGerarchiaTaglioColonna);
    }
    {
        // Combination envelopes: the seismic part is not known, so the
        // column is not passed on forces left unamplified.
        auto c = Colonna(InputSismico(4000, {-20000, 0, 2000, 0, 0, 0}, {-5000, 0, 4000, 0, 0, 0}, true), "IPE 300");
        c.SetDatiGen(g);
        EXPECT_TRUE(c.GerarchiaColonnaNonApplicabile());
        c.DelmorALL(true);
        const auto& o = c.GetOutput();
        EXPECT_TRUE(o.GetBoolean(O::GerarchiaNonApplicata));
        EXPECT_FALSE(o.Superata());
        EXPECT_EQ(o.CodiceErrore(), PontarGerarchiaNonApplicata);
        EXPECT_NE(Pontar_StringaErr(PontarGerarchiaNonApplicata).find("Gerarchia delle resistenze non applicata"),
                  std::string::npos);
        // Without capacity design asked the same envelopes pass as before.
        TPontar_DtGen n = g;
        n.Gerarchia = false;
        c.SetDatiGen(n);
        EXPECT_FALSE(c.GerarchiaColonnaNonApplicabile());
        c.DelmorALL(true);
        EXPECT_TRUE(c.GetOutput().Superata());
        EXPECT_EQ(c.GetOutput().Get<uint8_t>(O::GerarchiaVerificheEseguite), 0);
    }
}

TEST(VerificaAcciaio, SovraresistenzaDellAcciaioPerClasse)
{
    // γov (riferimenti/gerarchia_acciaio.py): by grade under NTC 2018
    // (§7.5.1), 1.25 under D.M. 2008 and the Eurocode.
    struct {
        int norma;
        double fy, gammaOv;
    } casi[] = {
        {4, 235, 1.25}, {4, 275, 1.25}, {4, 355, 1.25}, {4, 420, 1.15}, {4, 460, 1.15},
        {4, 335, 1.25}, // S355 over 40 mm
        {4, 390, 1.15}, // S420 over 40 mm
        {4, 500, 1.25}, // stronger than the code's grades
        {3, 420, 1.25}, {3, 460, 1.25}, {2, 420, 1.25}, {2, 235, 1.25},
    };
    for (const auto& k : casi)
        EXPECT_DOUBLE_EQ(FattoreSovraresistenzaAcciaio(k.norma, k.fy), k.gammaOv) << k.norma << " " << k.fy;

    // The dissipative beam keeps its steel's γov beside Ω for its columns.
    using O = TPontar_OffsetOutput;
    struct {
        int norma;
        const char* acciaio;
        double fy, gammaOv;
    } travi[] = {{4, "S275", 275, 1.25}, {4, "S420", 420, 1.15}, {4, "S460", 460, 1.15}, {3, "S420", 420, 1.25},
                 {2, "S460", 460, 1.25}};
    for (const auto& k : travi) {
        SCOPED_TRACE(k.acciaio);
        auto c = Colonna(InputSismico(6000, {0, 0, 3000, 3000, 0, 0}, {0, 0, 0, 8000, 0, 0}, false), "IPE 300");
        c.SetTyNorma(k.norma);
        c.SetMatSteel({k.acciaio, k.fy, 430, 210000, 1.05});
        c.SetFunzElem(1);
        TPontar_DtGen g;
        g.Dissipativa = true;
        g.Gerarchia = true;
        c.SetDatiGen(g);
        c.DelmorALL(true);
        EXPECT_NEAR(c.GetOutput().Get<float>(O::GerarchiaValori + 8), k.gammaOv, 1e-6);
    }
}

TEST(VerificaAcciaio, GerarchiaDelleResistenzeSottoGliEurocodici)
{
    // EN 1998-1 6.6.2 and 6.6.3: the same checks on the seismic design
    // situation, whose combinations the Eurocode set-up gives the ultimate
    // kind (SLU, 0), not the Italian STR (riferimenti/gerarchia_acciaio.py:
    // the first beam case and the 40 kN column).
    using O = TPontar_OffsetOutput;
    {
        auto in = InputSismico(6000, {0, 0, 3000, 3000, 0, 0}, {0, 0, 2000, 8000, 0, 0}, false);
        in.a.Comb.Set<uint8_t>(1, 0);
        auto c = Colonna(in, "IPE 300");
        c.SetTyNorma(2);
        c.SetFunzElem(1);
        TPontar_DtGen g;
        g.Dissipativa = true;
        g.Gerarchia = true;
        c.SetDatiGen(g);
        EXPECT_TRUE(c.CombinazioneSismica(0));
        c.DelmorALL(true);
        const auto& o = c.GetOutput();
        EXPECT_EQ(o.Get<uint8_t>(O::GerarchiaVerificheEseguite), 1);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaMomento), 0.6684, 1e-3);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaTaglio), 0.4370, 1e-3);
        EXPECT_NEAR(o.Get<float>(O::GerarchiaValori + 8), 1.25, 1e-6);
    }
    {
        auto in = InputSismico(4000, {-20000, 0, 2000, 0, 0, 0}, {-5000, 0, 4000, 0, 0, 0}, false);
        in.a.Comb.Set<uint8_t>(1, 0);
        auto c = Colonna(in, "IPE 300");
        c.SetTyNorma(2);
        TPontar_DtGen g;
        g.Ver_Stab_Pres_Fles = true;
        g.Gerarchia = true;
        g.GerarchiaTravi = {1.2f, 0, 1.25f};
        c.SetDatiGen(g);
        c.DelmorALL(true);
        const auto& o = c.GetOutput();
        EXPECT_EQ(o.Get<uint8_t>(O::GerarchiaVerificheEseguite), 2);
        EXPECT_NEAR(o.Get<float>(O::TaglioGerarchia) / 1e3, 86.0, 0.05);
        EXPECT_NEAR(o.Get<float>(O::RapportoGerarchiaTaglio), 0.4429, 1e-3);
    }
    // A fundamental combination of the ultimate kind is not seismic.
    auto c = Colonna(Input(4000, 3, {-20000, 0, 0, 0, 0, 0}, 0), "IPE 300");
    c.SetTyNorma(2);
    EXPECT_FALSE(c.CombinazioneSismica(0));
}

TEST(VerificaAcciaio, DatiSalvatiNelRecordDiIngresso)
{
    // The settings go into the stored input record and come back: a new
    // object loaded from it with the same geometry and actions gives the
    // same result.
    auto in = Input(4000, 3, {-40000, 0, 0, 0, 0, 0});
    auto c = Colonna(in, "IPE 300");
    c.SetLunghezzeLibere(0.7, 1.0);
    c.DelmorALL(true);
    auto img = c.Get_I();
    img.SetTipoAstaTravata(3);
    TPontar_BClasse d(1);
    Carica(d, in);
    d.Set_I(img);
    d.DelmorALL(true);
    EXPECT_EQ(d.GetOutput(), c.GetOutput());
    EXPECT_EQ(d.Get_I().TipoAstaTravata(), 3);
    EXPECT_EQ(d.GetTyNorma(), 4);
    // An empty record leaves the settings alone.
    TPontar_BClasse e(1);
    e.Set_I(TPontar_Input{});
    EXPECT_EQ(e.GetTyNorma(), 4);
    EXPECT_FALSE(e.GetSezOmbrik().Calcolata);
}

TEST(VerificaLegno, TraveGL24hFlessioneComeACalcoloAMano)
{
    // b × h = 120 × 400 mm, My = 40 kNm, medium-term combination, service
    // class 1, NTC 2018 γM = 1.45. By hand: kmod = 0.80, kh = (600/400)^0.1
    // = 1.04138; fm,d = 0.80 × 1.04138 × 24 / 1.45 = 13.789 N/mm²;
    // σm,d = 40e6 / (120 × 400² / 6) = 12.50 N/mm²; σm,d / fm,d = 0.9065.
    auto t = TraveLegno(Input(5000, 3, {0, 0, 0, 4000, 0, 0}), 120, 400);
    TQORVA_Result_Verifiche r;
    t.Design_TIMBER(true, true, r, true, true, true);
    using O = TQORVA_OffsetOutput;
    EXPECT_NEAR(r.Get<float>(O::FmD), 13.789, 1e-3);
    EXPECT_NEAR(r.Get<float>(O::SigmaM), 12.50, 1e-4);
    EXPECT_NEAR(r.Get<float>(O::RapportoFlessione), 0.9065, 1e-4);
    EXPECT_TRUE(r.FlessioneEseguita());
    EXPECT_TRUE(r.Completata());
    EXPECT_TRUE(r.Superata());
    // 5 m span: λrel,m = 0.72 ≤ 0.75, kcrit = 1, stability as bending.
    EXPECT_NEAR(r.Get<float>(O::Kcrit), 1.0, 1e-6);
}

// The timber's partial factor by the combination's kind and the code, read
// back from the bending ratio of the beam above (σm,d = 12.50, kmod 0.80,
// kh 1.04138, fm,k 24: γM = ratio × 0.80 × 1.04138 × 24 / 12.50): 1 at an
// exceptional combination under every code (NTC 2018 §4.4.6 Tab. 4.4.III,
// EN 1995-1-1 2.4.1 Tab. 2.3), for a new and an existing timber; the
// fundamental factor at the ultimate, assessment and seismic ones. Before,
// an exceptional combination took the fundamental factor. Figures:
// riferimenti/gamma_legno_combinazioni.py.
TEST(VerificaLegno, FattoreParzialePerTipoDiCombinazione)
{
    struct Caso {
        const char* nome;
        uint8_t tipo;
        TNormaQorva norma;
        bool sismica, esistente;
        double gamma;
    };
    const Caso casi[] = {
        {"STR NTC 2018", INV_STR, TNormaQorva::NTC2018, false, false, 1.45},
        {"SLU NTC 2018", INV_SLU, TNormaQorva::NTC2018, false, false, 1.45},
        {"ESI NTC 2018", INV_ESI, TNormaQorva::NTC2018, false, false, 1.45},
        {"ECC NTC 2018", INV_ECC, TNormaQorva::NTC2018, false, false, 1.00},
        {"STR DM 2008", INV_STR, TNormaQorva::DM2008, false, false, 1.45},
        {"ECC DM 2008", INV_ECC, TNormaQorva::DM2008, false, false, 1.00},
        {"SLU EC5", INV_SLU, TNormaQorva::Eurocodice5, false, false, 1.25},
        {"ECC EC5", INV_ECC, TNormaQorva::Eurocodice5, false, false, 1.00},
        {"sismica NTC 2018", INV_ESI, TNormaQorva::NTC2018, true, false, 1.45},
        {"esistente ESI", INV_ESI, TNormaQorva::NTC2018, true, true, 1.60},
        {"esistente ECC", INV_ECC, TNormaQorva::NTC2018, false, true, 1.00},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto in = Input(5000, 3, {0, 0, 0, 4000, 0, 0}, c.tipo);
        in.a.AzBase.SetBoolean(25, c.sismica);
        auto t = TraveLegno(in, 120, 400);
        auto g = t.GetDatiGEN();
        g.Norma = static_cast<uint8_t>(c.norma);
        t.SetDatiGEN(g);
        if (c.esistente) {
            // An existing timber of an assessment: its own factors.
            auto m = t.GetMatLegno();
            m.Set<float>(34, 1.60f);
            m.Set<float>(TMatLegno::OffGammaMFragile, 1.60f);
            t.SetMatLegno(m);
        }
        TQORVA_Result_Verifiche r;
        t.Design_TIMBER(true, true, r, true, true, true);
        using O = TQORVA_OffsetOutput;
        const double gamma = r.Get<float>(O::RapportoFlessione) * 0.80 * 1.04138 * 24 / 12.50;
        EXPECT_NEAR(gamma, c.gamma, 2e-4);
        EXPECT_EQ(GammaMCombinazioneLegno(c.tipo, 1.45), c.tipo == INV_ECC ? 1.0 : 1.45);
    }
}

TEST(VerificaLegno, SvergolamentoEInstabilitaDiPunta)
{
    // 8 m span: σm,crit = π √(E0,05 Iz G0,05 Itor) / (lef Wy) = 29.06 N/mm²,
    // λrel,m = √(24 / 29.06) = 0.9088, kcrit = 1.56 - 0.75 λ = 0.8784.
    auto t = TraveLegno(Input(8000, 3, {0, 0, 0, 4000, 0, 0}), 120, 400);
    TQORVA_Result_Verifiche r;
    t.Design_TIMBER(true, true, r, true, true, true);
    using O = TQORVA_OffsetOutput;
    EXPECT_NEAR(r.Get<float>(O::Kcrit), 0.8784, 2e-4);
    EXPECT_NEAR(r.Get<float>(O::RapportoStabilita), 0.9065 / 0.8784, 5e-4);
    EXPECT_EQ(r.Esito(), 2);
    EXPECT_FALSE(r.Superata());

    // Column 160 × 160, L = 3 m, NEd = 200 kN, medium term: λ = 3000 √12 /
    // 160 = 64.95; λrel = λ/π √(24/9600) = 1.0337; k = 0.5 (1 + 0.1 (λrel
    // - 0.3) + λrel²) = 1.0710; kc = 1 / (k + √(k² - λrel²)) = 0.7402;
    // σc / (kc fc,d) = 7.8125 / (0.7402 × 0.8 × 24 / 1.45) = 0.7971.
    auto c = TraveLegno(Input(3000, 3, {-20000, 0, 0, 0, 0, 0}), 160, 160);
    TQORVA_DatiGenerali g = c.GetDatiGEN();
    g.Funzione = 2;
    c.SetDatiGEN(g);
    c.Design_TIMBER(true, true, r, true, true, true);
    EXPECT_NEAR(r.Get<float>(O::Kc_y), 0.7402, 2e-4);
    EXPECT_NEAR(r.Get<float>(O::RapportoStabilita), 0.7971, 3e-4);
}

namespace {

// A member of `n` equally spaced sections whose strong-axis moment (daNm)
// at ξ = x / l is `m(ξ)`.
template <class F>
TInput InputDiagramma(double lunghezzaMm, int n, F m)
{
    auto in = Input(lunghezzaMm, n, {0, 0, 0, 0, 0, 0});
    for (int j = 0; j < n; ++j)
        in.a.StatiSez[std::size_t(j)].Set<float>(12, float(m(double(j) / (n - 1))));
    return in;
}

} // namespace

// EN 1995-1-1 Table 6.1 with the load-height rule of its note, l = 6 m,
// h = 400 mm. Reference: riferimenti/svergolamento_legno.py.
TEST(VerificaLegno, LunghezzaEfficaceSvergolamentoTabella61)
{
    using A = TAppoggioSvergolamento;
    using C = TCaricoSvergolamento;
    using E = TLemboCarico;
    struct Caso {
        A appoggio;
        C carico;
        double baricentro, compresso, teso;
    };
    const Caso casi[] = {{A::Appoggiata, C::MomentoCostante, 6000, 6000, 6000},
                         {A::Appoggiata, C::Distribuito, 5400, 6200, 5200},
                         {A::Appoggiata, C::Concentrato, 4800, 5600, 4600},
                         {A::Mensola, C::Distribuito, 3000, 3800, 2800},
                         {A::Mensola, C::Concentrato, 4800, 5600, 4600},
                         // No line of the table: the support's largest factor.
                         {A::Appoggiata, C::NonRiconosciuto, 6000, 6800, 5800},
                         {A::Mensola, C::NonRiconosciuto, 4800, 5600, 4600}};
    for (const auto& k : casi) {
        SCOPED_TRACE(int(k.appoggio) * 10 + int(k.carico));
        EXPECT_NEAR(TQORVA_Cl::LunghezzaEfficaceSvergolamento(6000, 400, k.appoggio, k.carico, E::Baricentro),
                    k.baricentro, 1e-9);
        EXPECT_NEAR(TQORVA_Cl::LunghezzaEfficaceSvergolamento(6000, 400, k.appoggio, k.carico, E::Compresso),
                    k.compresso, 1e-9);
        EXPECT_NEAR(TQORVA_Cl::LunghezzaEfficaceSvergolamento(6000, 400, k.appoggio, k.carico, E::Teso), k.teso,
                    1e-9);
    }
}

// GL24h 80 x 400, peak moment 20 kNm, medium term: the effective length
// from the supports and the moment diagram, the load on the compression
// edge (+2h). With lef = l the uniformly loaded 6 m beam passed (0.98395);
// Table 6.1 gives lef = 0.9 l + 2h = 6.2 m and it fails (1.00484).
// Reference: riferimenti/svergolamento_legno.py.
TEST(VerificaLegno, SvergolamentoDalleCondizioniDiCaricoEVincolo)
{
    using C = TCaricoSvergolamento;
    struct Caso {
        const char* nome;
        double l;
        bool mensola;
        double (*m)(double);
        C carico;
        double kcrit, rapporto;
    };
    const Caso casi[] = {
        {"appoggiata, distribuito", 6000, false, [](double x) { return 2000 * 4 * x * (1 - x); }, C::Distribuito,
         0.67660, 1.00484},
        {"appoggiata, forza in mezzeria", 8000, false, [](double x) { return 2000 * (1 - std::abs(2 * x - 1)); },
         C::Concentrato, 0.60802, 1.11818},
        {"mensola, distribuito", 5000, true, [](double x) { return -2000 * (1 - x) * (1 - x); }, C::Distribuito,
         0.91551, 0.74262},
        {"mensola, forza all'estremo", 3000, true, [](double x) { return -2000 * x; }, C::Concentrato, 0.92535,
         0.73473},
        // Fixed ends: no line of the table, 1.0 l + 2h.
        {"incastrata, distribuito", 6000, false, [](double x) { return 2000 * (-1 + 6 * x - 6 * x * x); },
         C::NonRiconosciuto, 0.63484, 1.07094},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto t = TraveLegno(InputDiagramma(k.l, 9, k.m), 80, 400);
        TQORVA_DatiGenerali g = t.GetDatiGEN();
        g.Mensola = k.mensola;
        t.SetDatiGEN(g);
        EXPECT_EQ(t.CaricoSvergolamento(0), k.carico);
        TQORVA_Result_Verifiche r;
        t.Design_TIMBER(true, true, r, true, true, true);
        using O = TQORVA_OffsetOutput;
        EXPECT_NEAR(r.Get<float>(O::Kcrit), k.kcrit, 2e-5);
        EXPECT_NEAR(r.Get<float>(O::RapportoStabilita), k.rapporto, 5e-5);
    }
}

// A seismic box on a GL24h 80 x 400 beam of 6 m: G a uniform load (16 kNm
// at midspan), Ex by modes, its moment's magnitude 3 kNm at midspan falling
// to 0 at the supports. Read as written, S + |E| is a uniform load with a
// force at midspan (0.9 l + 2h) and passes at 0.95460; as a corner of the
// box, whose sections may take either sense each, it has no shape of Table
// 6.1: 1.0 l + 2h, and it fails at 1.01739
// (riferimenti/svergolamento_legno_scatola.py).
TEST(VerificaLegno, SvergolamentoAgliAngoliDellaScatola)
{
    auto in = InputDiagramma(6000, 9, [](double x) { return 1600 * 4 * x * (1 - x); });
    for (int j = 0; j < 9; ++j)
        in.a.StatiSez[std::size_t(j)].Set<float>(44 + 12, float(300 * (1 - std::abs(2 * (j / 8.0) - 1))));
    // The second base action, seismic, medium term as the first.
    in.a.AzBase.SetBoolean(43, true);
    in.a.AzBase.Set<uint8_t>(43 + 22, 2);
    in.a.AzBase.Set<int16_t>(43 + 23, 2);
    in.a.AzBase.SetBoolean(43 + 25, true);
    in.a.AzBase.Set<float>(43 + 27, 1.0f);
    in.a.Comb.Set<float>(8, 1.0f);
    using O = TQORVA_OffsetOutput;
    // As written: both terms with their sign.
    {
        auto t = TraveLegno(in, 80, 400);
        EXPECT_EQ(t.CaricoSvergolamento(0), TCaricoSvergolamento::Distribuito);
        TQORVA_Result_Verifiche r;
        t.Design_TIMBER(true, true, r, true, true, true);
        EXPECT_NEAR(r.Get<float>(O::Kcrit), 0.6766, 2e-5);
        EXPECT_NEAR(r.Get<float>(O::RapportoStabilita), 0.95460, 5e-5);
    }
    // The box's two senses, S + |E| and S - |E|, Ex a term of magnitudes.
    std::copy(in.a.Comb.data(), in.a.Comb.data() + 243, in.a.Comb.data() + 243);
    for (std::size_t k : {std::size_t{0}, std::size_t{1}}) {
        in.a.Comb.Set<uint8_t>(243 * k + OffAngoloComb, uint8_t(k == 0 ? 8 : 1));
        in.a.Comb.Set<uint8_t>(243 * k + OffModuliComb, 0b10);
    }
    auto t = TraveLegno(in, 80, 400);
    ASSERT_EQ(t.NumCombinazioni(), 2);
    EXPECT_EQ(t.CaricoSvergolamento(0), TCaricoSvergolamento::NonRiconosciuto);
    EXPECT_EQ(t.CaricoSvergolamento(1), TCaricoSvergolamento::NonRiconosciuto);
    EXPECT_NEAR(t.SollecitazioneComb(4, 0).My(), 1900, 1e-2);
    EXPECT_NEAR(t.SollecitazioneComb(4, 1).My(), 1300, 1e-2);
    TQORVA_Result_Verifiche r;
    t.Design_TIMBER(true, true, r, true, true, true);
    EXPECT_NEAR(r.Get<float>(O::Kcrit), 0.63484, 2e-5);
    EXPECT_NEAR(r.Get<float>(O::RapportoStabilita), 1.01739, 5e-5);
    EXPECT_EQ(r.Get<int16_t>(O::CombStabilita), 1);
    // A box whose modal part leaves the moment alone keeps its diagram.
    for (int j = 0; j < 9; ++j)
        for (std::size_t k : {std::size_t{12}})
            in.a.StatiSez[std::size_t(j)].Set<float>(44 + k, 0.0f);
    auto u = TraveLegno(in, 80, 400);
    EXPECT_EQ(u.CaricoSvergolamento(0), TCaricoSvergolamento::Distribuito);
}

// What the sections can and cannot tell of the load.
TEST(VerificaLegno, CaricoDiSvergolamentoDalDiagramma)
{
    using C = TCaricoSvergolamento;
    struct Caso {
        const char* nome;
        int n;
        bool mensola;
        double (*m)(double);
        C carico;
    };
    const Caso casi[] = {
        // Three sections cannot tell a force at midspan from a uniform load:
        // the uniform load, the longer length.
        {"tre sezioni", 3, false, [](double x) { return 1000 * (1 - std::abs(2 * x - 1)); }, C::Distribuito},
        // A force at midspan on a uniform load lies between the two lines.
        {"misto", 9, false, [](double x) { return 500 * 4 * x * (1 - x) + 500 * (1 - std::abs(2 * x - 1)); },
         C::Distribuito},
        {"momento costante", 5, false, [](double) { return 1000.0; }, C::MomentoCostante},
        {"momento a un estremo", 5, false, [](double x) { return 1000 * (1 - x); }, C::MomentoCostante},
        // A force at a quarter of the span: no line of the table.
        {"forza a un quarto", 9, false, [](double x) { return x <= 0.25 ? 4000 * x : 4000 * (1 - x) / 3; },
         C::NonRiconosciuto},
        // A cantilever of two sections: the force at the free end, the longer length.
        {"mensola di due sezioni", 2, true, [](double x) { return -1000 * x * x; }, C::Concentrato},
        {"mensola senza estremo libero", 5, true, [](double) { return -1000.0; }, C::NonRiconosciuto},
        {"nessun momento", 5, false, [](double) { return 0.0; }, C::MomentoCostante},
    };
    for (const auto& k : casi) {
        auto t = TraveLegno(InputDiagramma(6000, k.n, k.m), 80, 400);
        TQORVA_DatiGenerali g = t.GetDatiGEN();
        g.Mensola = k.mensola;
        t.SetDatiGEN(g);
        EXPECT_EQ(t.CaricoSvergolamento(0), k.carico) << k.nome;
    }
}

TEST(VerificaLegno, DeformabilitaIstantaneaEFinale)
{
    // Rare combination 1.2 cm (stored × 100), quasi-permanent 0.8 cm, span
    // 5 m, service class 1 (kdef 0.6): uinst = 12 mm against L/300 = 16.67
    // (0.72); ufin = 12 + 0.6 × 8 = 16.8 mm against L/250 = 20 (0.84).
    auto in = Input(5000, 3, {0, 0, 0, 0, 0, 0}, 2);
    in.a.Comb.SetBoolean(243, true);
    in.a.Comb.Set<uint8_t>(244, 4);  // quasi-permanent
    in.a.Comb.Set<float>(243 + 4 + 4, 1.0f);
    in.a.AzBase.SetBoolean(43, true);
    auto t = TraveLegno(in, 120, 400);
    TQORVA_DatiDEFo d;
    d.Ui = 300;
    d.Uf = 250;
    d.Spostamenti[0] = -120.0f;
    d.Spostamenti[1] = -80.0f;
    t.SetDeFo(d);
    TQORVA_Result_Verifiche r;
    t.Design_TIMBER(true, true, r, true, true, true);
    using O = TQORVA_OffsetOutput;
    EXPECT_TRUE(r.GetBoolean(O::DeformabilitaEseguita));
    EXPECT_NEAR(r.Get<float>(O::FrecciaIst), 12.0, 1e-4);
    EXPECT_NEAR(r.Get<float>(O::FrecciaFin), 16.8, 1e-4);
    EXPECT_NEAR(r.Get<float>(O::RapportoDeformabilita), 0.84, 1e-5);
}

TEST(VerificaLegno, TaglioKmodKhEDatiMancanti)
{
    // Shear 30 kN on 120 × 400: τ = 1.5 V / (kcr b h) = 1.3993 N/mm²;
    // fv,d = 0.8 × 3.5 / 1.45 = 1.9310; ratio 0.7246.
    auto t = TraveLegno(Input(5000, 3, {0, 0, 3000, 0, 0, 0}), 120, 400);
    TQORVA_Result_Verifiche r;
    t.Design_TIMBER(true, true, r, true, true, true);
    EXPECT_NEAR(r.Get<float>(TQORVA_OffsetOutput::RapportoTaglio), 0.7246, 2e-4);

    EXPECT_DOUBLE_EQ(TQORVA_Cl::KMod(1, 0), 0.60);
    EXPECT_DOUBLE_EQ(TQORVA_Cl::KMod(3, 4), 0.90);
    EXPECT_DOUBLE_EQ(TQORVA_Cl::KDef(2), 0.80);
    EXPECT_THROW(TQORVA_Cl::KMod(4, 0), vantor::ERangeError);
    EXPECT_NEAR(t.Kh(1000), 1.0, 1e-12);
    EXPECT_NEAR(t.Kh(100), 1.1, 1e-12);  // glulam cap

    TQORVA_Cl vuota(1);
    vuota.Design_TIMBER(true, true, r, true, true, true);
    EXPECT_FALSE(r.Completata());
    EXPECT_FALSE(r.Superata());
}

TEST(InputAsta, ImmaginiAndataERitornoEForzeCombinate)
{
    auto in = Input(6000, 3, {-100, 1, 2, 3, 4, 5}, 6, 1.5f);
    TAsta_Class a;
    Carica(a, in);
    EXPECT_EQ(a.NumSezioni(), 3);
    EXPECT_DOUBLE_EQ(a.Ascissa(2), 6000.0);
    EXPECT_EQ(a.NumCombinazioni(), 1);
    EXPECT_FLOAT_EQ(a.SollecitazioneComb(1, 0).N(), -150.0f);
    EXPECT_FLOAT_EQ(a.SollecitazioneComb(1, 0).Mt(), 7.5f);
    EXPECT_EQ(a.GetGeom().Sez, in.g.Sez);
    TQORVA_Azioni b;
    a.GetAzioniBase(b);
    a.GetCombCarico(b);
    EXPECT_EQ(b.AzBase, in.a.AzBase);
    EXPECT_EQ(b.Comb, in.a.Comb);
    EXPECT_EQ(a.GetAzioniSuSez(2), in.a.StatiSez[2]);
    EXPECT_THROW(a.SetAzioniSuSez(3, in.a.StatiSez[0]), vantor::ERangeError);
    EXPECT_THROW(a.SollecitazioneComb(0, 300), vantor::ERangeError);
    EXPECT_EQ(a.CollocaSEZAsta(in.g.Sez, 1, in.a.StatiSez, 1), 2);
}

TEST(InputAsta, UtilizzoDaMoltiplicatore)
{
    EXPECT_NEAR(UtilizzoDaMoltiplicatore([](double k) { return 0.5 * k; }), 0.5, 1e-9);
    EXPECT_NEAR(UtilizzoDaMoltiplicatore([](double k) { return 4 * k * k; }), 2.0, 1e-9);
    EXPECT_EQ(UtilizzoDaMoltiplicatore([](double) { return 0.0; }), 0.0);
}
