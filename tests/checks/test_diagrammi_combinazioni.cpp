// Member diagrams of the load combinations and of their envelope, the
// serviceability kinds the diagrams draw, the order of the load cases, and
// the step multipliers of the damage-limit checks on the solver elements.
//
// The member forces: a statically determinate L-shaped frame solved by the
// solver, its three conditions against statics and its combinations against
// the coefficients times the hand moments (riferimenti/diagrammi_combinazioni.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/global/UMoltiplicatoriPGA.h"
#include "checks/results/UStampaDiagrammiCasi.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace checks;

namespace {

// Column 1 -> 2 (300 cm), beam 2 -> 3 (200 cm along x). Conditions: 1 G,
// q = 5 daN/cm down the beam; 2 Q, 1000 daN down at the tip; 3 E (seismic),
// 800 daN along x at the column's head. Combinations of the ultimate kind:
// 1) 1.3 G + 1.5 Q, 2) G + 0.3 Q +- E; rare G + Q, frequent G + 0.5 Q,
// quasi-permanent G + 0.3 Q.
class TelaioElle : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace corlin;
        using namespace corlin::prova;
        s = Vuoto(3, false);
        s.Azioni[1].Tipo = 1;
        s.Azioni[2].Tipo = 2;
        s.Azioni[3].Tipo = 4;
        s.TipiVerifica = {0, 2, 3, 4};
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 0, 0, 300);
        Nodo(s, 200, 0, 300);
        Asta(s, 1, 2);
        Asta(s, 2, 3);
        s.Aste[2].CarichiGlobali[1].Zi = s.Aste[2].CarichiGlobali[1].Zf = -5;
        s.Nodi[3].Forze[2].Z = -1000;
        s.Nodi[2].Forze[3].X = 800;
        calc.setNomeFileCalcolo(FileProva("diagrammi_combinazioni.calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<TVetDatiInviluppo>();
        const auto tabella = [&](TTipoVerifica t, std::vector<std::array<float, 3>> righe) {
            TDatiInviluppo& d = (*def)[t];
            d.PosAzioni = {-1, 1, 2, 3};
            d.NumComb = static_cast<int32_t>(righe.size());
            for (std::size_t c = 0; c < righe.size(); ++c)
                for (int a = 0; a < 3; ++a)
                    d.C(IE_StrutturaCA, a + 1, static_cast<int>(c)) = righe[c][static_cast<std::size_t>(a)];
        };
        tabella(TV_SLV, {{1.3f, 1.5f, 0.0f}, {1.0f, 0.3f, 1.0f}});
        tabella(TV_SLE_Rara, {{1.0f, 1.0f, 0.0f}});
        tabella(TV_SLE_Frequente, {{1.0f, 0.5f, 0.0f}});
        tabella(TV_SLE_QuasiPermanente, {{1.0f, 0.3f, 0.0f}});
        inv.inizializza(*def, &calc);
    }
    corlin::TSefInput s;
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
};

// One station of the reference (daN*cm, the sign the loads bend the member
// with): conditions, then SLU 1, SLU 2 with +E and with -E, rare, frequent,
// quasi-permanent.
struct TStazioneRif {
    int Asta, Stazione;
    double G, Q, E, Slu1, Slu2p, Slu2m, Rara, Freq, Perm;
};
const TStazioneRif RiferimentoTelaioElle[] = {
    {1, 0, 100000, 200000, 240000, 430000, 400000, -80000, 300000, 200000, 160000},
    {1, 4, 100000, 200000, 120000, 430000, 280000, 40000, 300000, 200000, 160000},
    {1, 8, 100000, 200000, 0, 430000, 160000, 160000, 300000, 200000, 160000},
    {2, 0, 100000, 200000, 0, 430000, 160000, 160000, 300000, 200000, 160000},
    {2, 4, 25000, 100000, 0, 182500, 55000, 55000, 125000, 75000, 55000},
};

} // namespace

TEST_F(TelaioElle, CombinazioniEInviluppoDelleAsteComeSommaDeiCoefficienti)
{
    for (const auto& r : RiferimentoTelaioElle) {
        SCOPED_TRACE(testing::Message() << "asta " << r.Asta << " stazione " << r.Stazione);
        const auto st = [&](int tipo, int numero, int parte, corlin::TTipoVerifica k) {
            const auto x = StazioniAstaStampa(s, calc, &inv, r.Asta, {tipo, numero, parte, k}, corlin::IE_StrutturaCA);
            EXPECT_TRUE(x.Valido);
            EXPECT_EQ(x.NumStazioni, 9);
            return x.Valori[static_cast<std::size_t>(r.Stazione)];
        };
        // The in-plane moment: the bending component that G loads, its sign
        // the member's convention.
        const auto g = st(0, 1, 0, corlin::TV_SLV);
        const std::size_t m = std::abs(g[5]) > std::abs(g[7]) ? 5 : 7;
        const double segno = g[m] < 0 ? -1.0 : 1.0;
        const double tol = 1e-6 * 430000;
        // Positions along the member: 8 equal divisions.
        const double t = r.Stazione / 8.0;
        EXPECT_NEAR(g[0], r.Asta == 2 ? 200 * t : 0, 1e-6);
        EXPECT_NEAR(g[2], r.Asta == 1 ? 300 * t : 300, 1e-6);
        // Conditions by statics, all bending the member the same way.
        EXPECT_NEAR(segno * g[m], r.G, tol);
        EXPECT_NEAR(segno * st(0, 2, 0, corlin::TV_SLV)[m], r.Q, tol);
        EXPECT_NEAR(segno * st(0, 3, 0, corlin::TV_SLV)[m], r.E, tol);
        // Combination 1, no seismic term: both parts the same.
        EXPECT_NEAR(segno * st(1, 1, 0, corlin::TV_SLV)[m], r.Slu1, tol);
        EXPECT_NEAR(segno * st(1, 1, 1, corlin::TV_SLV)[m], r.Slu1, tol);
        // Combination 2: the seismic term raises (part 0) or lowers (1) the value.
        const double a = segno * r.Slu2p, b = segno * r.Slu2m;
        EXPECT_NEAR(st(1, 2, 0, corlin::TV_SLV)[m], std::max(a, b), tol);
        EXPECT_NEAR(st(1, 2, 1, corlin::TV_SLV)[m], std::min(a, b), tol);
        // Serviceability kinds with their own coefficients.
        EXPECT_NEAR(segno * st(1, 1, 0, corlin::TV_SLE_Rara)[m], r.Rara, tol);
        EXPECT_NEAR(segno * st(1, 1, 0, corlin::TV_SLE_Frequente)[m], r.Freq, tol);
        EXPECT_NEAR(segno * st(1, 1, 1, corlin::TV_SLE_QuasiPermanente)[m], r.Perm, tol);
        // Envelope: station by station the largest and least combination value.
        const double c[3] = {segno * r.Slu1, a, b};
        EXPECT_NEAR(st(2, 0, 0, corlin::TV_SLV)[m], *std::max_element(c, c + 3), tol);
        EXPECT_NEAR(st(2, 0, 1, corlin::TV_SLV)[m], *std::min_element(c, c + 3), tol);
        // A kind with one combination: its envelope is that combination.
        EXPECT_NEAR(segno * st(2, 0, 0, corlin::TV_SLE_Rara)[m], r.Rara, tol);
        // The axial force of the column: the beam's loads, compression.
        if (r.Asta == 1) {
            EXPECT_NEAR(st(1, 1, 0, corlin::TV_SLV)[3], -(1.3f * 1000.0 + 1.5f * 1000.0), 1e-6 * 3000);
        }
    }
}

TEST_F(TelaioElle, CasiSenzaDatiNonDisegnano)
{
    struct TCaso {
        int Asta;
        TCasoStampaDiagramma Caso;
        corlin::TPreparaDatiInviluppo* Inviluppi;
    };
    const TCaso casi[] = {
        {1, {1, 1, 0, corlin::TV_SLV}, nullptr}, // combination without envelopes
        {1, {2, 0, 0, corlin::TV_SLV}, nullptr},
        {1, {1, 3, 0, corlin::TV_SLV}, &inv},    // past the last combination
        {1, {1, 0, 0, corlin::TV_SLV}, &inv},
        {1, {2, 0, 0, corlin::TV_SLD}, &inv},    // a kind without combinations
        {1, {0, 4, 0, corlin::TV_SLV}, &inv},    // no such condition
        {3, {0, 1, 0, corlin::TV_SLV}, &inv},    // no such member
        {0, {0, 1, 0, corlin::TV_SLV}, &inv},
        {1, {5, 1, 0, corlin::TV_SLV}, &inv},    // no such load-case kind
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << k.Asta << " " << k.Caso.Tipo << " " << k.Caso.Numero);
        EXPECT_FALSE(StazioniAstaStampa(s, calc, k.Inviluppi, k.Asta, k.Caso, 0).Valido);
    }
    // A condition needs no envelopes and is the solver's own diagram.
    const auto c = StazioniAstaStampa(s, calc, nullptr, 2, {0, 2, 0, corlin::TV_SLV}, 0);
    ASSERT_TRUE(c.Valido);
    EXPECT_EQ(c.Valori, calc.GetDiagAsta(2, 2, corlin::TV_SLV, 0, nullptr, 1.0));
}

TEST(DiagrammiCombinazioni, TipiDiEsercizioSecondoLeVerifiche)
{
    using F = TFamigliaStampaDiagrammi;
    using K = std::vector<corlin::TTipoVerifica>;
    struct TCaso {
        const char* Nome;
        void (*Imposta)(checkdata::TPreferenzeVerifiche_Sle&);
        int Metodo;
        F Famiglia;
        uint8_t Mater;
        K Attesi;
    };
    const auto nessuna = [](checkdata::TPreferenzeVerifiche_Sle&) {};
    const auto freccia = [](checkdata::TPreferenzeVerifiche_Sle& s) { s.TraveCA.Rara.Deformabilita = true; };
    const auto fessure = [](checkdata::TPreferenzeVerifiche_Sle& s) {
        s.TraveCA.Freq.Fessurazione = true;
        s.TraveCA.Perm.Fessurazione = true;
    };
    const auto legno = [](checkdata::TPreferenzeVerifiche_Sle& s) { s.TraveLe.Rara.Deformabilita = true; };
    const auto colonne = [](checkdata::TPreferenzeVerifiche_Sle& s) { s.PilasCA.Perm.TensioniEse = true; };
    const auto platee = [](checkdata::TPreferenzeVerifiche_Sle& s) { s.PlateeCA.Rara.TensioniEse = true; };
    const TCaso casi[] = {
        {"nessuna verifica di esercizio", nessuna, 0, F::Tutte, 0, {0}},
        {"freccia c.a. rara", freccia, 0, F::Campata, checkdata::MatCA, {0, 2}},
        {"freccia c.a., campata in legno", freccia, 0, F::Campata, checkdata::MatLegno, {0}},
        {"freccia c.a., colonne", freccia, 0, F::ColonnaParete, checkdata::MatCA, {0}},
        {"freccia c.a., per caso", freccia, 0, F::Tutte, 0, {0, 2}},
        {"tensioni ammissibili", freccia, 1, F::Tutte, 0, {5}},
        {"fessure frequenti e quasi permanenti", fessure, 0, F::Campata, checkdata::MatCA, {0, 3, 4}},
        {"freccia legno rara", legno, 0, F::Campata, checkdata::MatLegno, {0, 2}},
        {"freccia legno, campata c.a.", legno, 0, F::Campata, checkdata::MatCA, {0}},
        {"tensioni colonne", colonne, 0, F::ColonnaParete, checkdata::MatCA, {0, 4}},
        {"tensioni colonne, muratura", colonne, 0, F::ColonnaParete, checkdata::MatMuratura, {0}},
        {"tensioni colonne, per caso", colonne, 0, F::Tutte, 0, {0, 4}},
        {"tensioni platee", platee, 0, F::Platea, 0, {0, 2}},
        // Load-case order follows the members' checks only.
        {"tensioni platee, per caso", platee, 0, F::Tutte, 0, {0}},
        {"tensioni platee, tensioni ammissibili", platee, 1, F::Platea, 0, {5}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Nome);
        auto p = std::make_unique<checkdata::TPreferenzeVerifiche>();
        k.Imposta(p->Sle);
        EXPECT_EQ(TipiVerificaStampaDiagrammi(*p, k.Metodo, k.Famiglia, k.Mater), k.Attesi);
    }
    EXPECT_EQ(TipoBaseStampaDiagrammi(0), corlin::TV_SLV);
    EXPECT_EQ(TipoBaseStampaDiagrammi(1), corlin::TV_TA);
    EXPECT_EQ(GruppoInviluppoAstaStampa(checkdata::MatCA), corlin::IE_StrutturaCA);
    EXPECT_EQ(GruppoInviluppoAstaStampa(checkdata::MatAcciaio), corlin::IE_StrutturaAcciaio);
    EXPECT_EQ(GruppoInviluppoAstaStampa(checkdata::MatLegno), corlin::IE_StrutturaLegno);
}

TEST(DiagrammiCombinazioni, OrdineDeiCasiEDescrizioni)
{
    // Conditions 1 and 3; two ultimate combinations (the second seismic),
    // one rare, none frequent.
    const auto num = [](corlin::TTipoVerifica t) { return t == 0 ? 2 : t == 2 ? 1 : 0; };
    const auto sism = [](corlin::TTipoVerifica t, int n) { return t == 0 && n == 2; };
    const auto casi = CasiStampaDiagrammi({1, 3}, true, true, {0, 2, 3}, num, sism);
    const std::vector<std::array<int, 4>> attesi = {
        {0, 1, 0, 0}, {0, 3, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 2, 1, 0}, {1, 1, 0, 2},
        {2, 0, 0, 0}, {2, 0, 1, 0}, {2, 0, 0, 2}, {2, 0, 1, 2}};
    ASSERT_EQ(casi.size(), attesi.size());
    for (std::size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((std::array<int, 4>{casi[i].Tipo, casi[i].Numero, casi[i].Parte, casi[i].Verifica}), attesi[i]);
    }
    // Only the conditions; nothing at all.
    EXPECT_EQ(CasiStampaDiagrammi({2}, false, false, {0, 2}, num, sism).size(), 1u);
    EXPECT_TRUE(CasiStampaDiagrammi({}, true, true, {3}, num, sism).empty());
    // An envelope object that fails draws no combination, without error.
    const auto guasto = [](corlin::TTipoVerifica) -> int { throw std::runtime_error("x"); };
    EXPECT_TRUE(CasiStampaDiagrammi({}, true, true, {0}, guasto, sism).empty());

    struct TDescr {
        TCasoStampaDiagramma Caso;
        bool Sismica;
        std::string Attesa;
    };
    const TDescr descr[] = {
        {{0, 2, 0, 0}, false, "cond. 2"},
        {{1, 3, 0, 0}, false, "comb. 3"},
        {{1, 3, 1, 0}, true, "comb. 3 min"},
        {{1, 1, 0, 3}, false, "comb. 1 Sle frequenti"},
        {{2, 0, 0, 0}, false, "inviluppo max"},
        {{2, 0, 1, 4}, false, "inviluppo min Sle quasi permanenti"},
        {{2, 0, 0, 5}, false, "inviluppo max"}, // the base kind of allowable stresses
    };
    for (const auto& d : descr)
        EXPECT_EQ(DescrizioneCasoStampa(d.Caso, d.Sismica, d.Caso.Verifica == 5 ? 5 : 0), d.Attesa);
}

TEST(DiagrammiCombinazioni, MoltiplicatoriDelPassoSugliElementi)
{
    // Solver members 1..5 of model members 7, 7, 7, 8, 7; plates 1..3 of
    // walls 3, 3, 4.
    corlin::TSefInput s;
    s.Aste.resize(6);
    s.NumAste = 5;
    const int membri[] = {7, 7, 7, 8, 7};
    for (int i = 0; i < 5; ++i)
        s.Aste[static_cast<std::size_t>(i + 1)].AstaModello = membri[i];
    s.Piastre.resize(4);
    s.NumPiastre = 3;
    const int pareti[] = {3, 3, 4};
    for (int i = 0; i < 3; ++i)
        s.Piastre[static_cast<std::size_t>(i + 1)].NumeroGlobale = pareti[i];

    TVetDatiAstaPGA a;
    struct TPasso {
        int Codice, Primo;
        double Lamda;
        int Attesi;
    };
    // SLD from element 1: the member's three elements, not the fourth;
    // SLO from 4: that element alone; from 5: the last; out of range: none.
    const TPasso passi[] = {{1, 1, 0.35, 3}, {9, 4, 0.2, 1}, {1, 5, 0.45, 1}, {1, 0, 0.1, 0}, {9, 6, 0.1, 0}};
    for (const auto& p : passi)
        EXPECT_EQ(AssegnaLamdaAste(s, p.Codice, p.Primo, p.Lamda, a), p.Attesi) << p.Primo;
    ASSERT_EQ(a.size(), 6u);
    const double sld[] = {0.35, 0.35, 0.35, LamdaPGANonTrovato, 0.45};
    const double slo[] = {LamdaPGANonTrovato, LamdaPGANonTrovato, LamdaPGANonTrovato, 0.2, LamdaPGANonTrovato};
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(a[i].LamdaSld, sld[i - 1]) << i;
        EXPECT_EQ(a[i].LamdaSlo, slo[i - 1]) << i;
    }

    TVetDatiPiastraPGA p;
    EXPECT_EQ(AssegnaLamdaPiastre(s, 9, 1, 0.3, p), 2);
    EXPECT_EQ(AssegnaLamdaPiastre(s, 1, 3, 0.5, p), 1);
    EXPECT_EQ(AssegnaLamdaPiastre(s, 1, 4, 0.5, p), 0);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].LamdaSlo, 0.3);
    EXPECT_EQ(p[2].LamdaSlo, 0.3);
    EXPECT_EQ(p[3].LamdaSlo, LamdaPGANonTrovato);
    EXPECT_EQ(p[3].LamdaSld, 0.5);
    EXPECT_EQ(p[1].LamdaSld, LamdaPGANonTrovato);
    EXPECT_FALSE(p[1].Duttile);
}

TEST(DiagrammiCombinazioni, MoltiplicatoriSuiMembriDiUnaCampataDellEsempio)
{
    auto e = esempio_test::EsempioCondiviso("diagrammi_combinazioni_pga");
    ASSERT_TRUE(e->Riuscito);
    const corlin::TSefInput* sef = e->Calcolo.GetPSefInput();
    ASSERT_NE(sef, nullptr);
    ASSERT_GE(sef->NumAste, 2);
    // A span of two members: the model members of solver elements 1 and of
    // the first element of another member.
    const int g1 = sef->Aste[1].AstaModello;
    int g2 = 0;
    for (int a = 2; a <= sef->NumAste && g2 == 0; ++a)
        if (sef->Aste[static_cast<std::size_t>(a)].AstaModello != g1)
            g2 = sef->Aste[static_cast<std::size_t>(a)].AstaModello;
    ASSERT_GT(g2, 0);
    checkdata::TListaElem l;
    l.SettaLen(3);
    l.Id[1].Glob = g1;
    l.Id[2].Glob = g2;
    l.Id[3].Glob = 1000000; // not in the model: left out
    std::vector<int> attesi;
    for (int a = 1; a <= sef->NumAste; ++a) {
        const int g = sef->Aste[static_cast<std::size_t>(a)].AstaModello;
        if (g == g1 || g == g2)
            attesi.push_back(a);
    }
    TVetDatiAstaPGA dati;
    EXPECT_EQ(AssegnaLamdaMembriPGA(e->Modello, *sef, l, 1, 0.4, dati), static_cast<int>(attesi.size()));
    ASSERT_EQ(dati.size(), static_cast<std::size_t>(sef->NumAste) + 1);
    for (int a = 1; a <= sef->NumAste; ++a) {
        const bool membro = std::find(attesi.begin(), attesi.end(), a) != attesi.end();
        EXPECT_EQ(dati[static_cast<std::size_t>(a)].LamdaSld, membro ? 0.4 : LamdaPGANonTrovato) << a;
        EXPECT_EQ(dati[static_cast<std::size_t>(a)].LamdaSlo, LamdaPGANonTrovato) << a;
    }
}
