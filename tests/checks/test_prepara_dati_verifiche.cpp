// Preparation services of the checks: the characteristic envelope, the soil
// pressure services, the plinth actions of a node, the capacity-design
// shears against NTC 2018 worked by hand and the bracing test.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/contract/UPreparaDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

esempio_test::TEsempioCalcolato& EsempioCalcolato()
{
    static auto e = esempio_test::EsempioCondiviso("checks_prepara_dati");
    return *e;
}

// The envelopes of the example's combinations over its calculation.
corlin::TPreparaDatiInviluppo& InviluppoEsempio()
{
    static corlin::TPreparaDatiInviluppo inv;
    static bool fatto = false;
    if (!fatto) {
        auto& e = EsempioCalcolato();
        corlin::TVetDatiInviluppo def;
        e.Modello.DatiGenModello.getDatiInviluppi(def);
        inv.inizializza(def, &e.Calcolo);
        fatto = true;
    }
    return inv;
}

} // namespace

// ---------------------------------------------------------------------------
TEST(InviluppoCV, QuattroPosizioniConNtcETreConAltreNorme)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    corlin::TDatiInviluppo d;
    getDatiInviluppoCV(m, d);
    const auto& dg = m.DatiGenModello;
    ASSERT_EQ(d.PosAzioni.size(), 4u);
    EXPECT_EQ(d.PosAzioni[0], -1);
    EXPECT_EQ(d.PosAzioni[1], dg.getPosAzione(1));
    EXPECT_EQ(d.PosAzioni[2], dg.getPosAzione(14));
    EXPECT_EQ(d.PosAzioni[3], dg.getPosAzione(2));
    EXPECT_EQ(d.NumComb, 1);
    for (int g = 0; g <= 7; ++g)
        for (int j = 1; j <= 3; ++j)
            EXPECT_FLOAT_EQ(d.C(g, j, 0), dg.GetValCombinazione(0, g, 0, 1, j)) << g << " " << j;
    // The permanent loads enter with a non-zero coefficient.
    EXPECT_NE(d.C(0, 1, 0), 0.0f);
    for (int g = 8; g < corlin::NumTipiElementoInviluppo; ++g)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(d.C(g, j, 0), 0.0f);
    // Only the first combination is filled.
    EXPECT_EQ(d.C(0, 1, 1), 0.0f);

    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& s) { s.Codici.Normativa = vantor::TNormativa::Eurocodici; });
    getDatiInviluppoCV(m, d);
    ASSERT_EQ(d.PosAzioni.size(), 3u);
    EXPECT_EQ(d.PosAzioni[2], m.DatiGenModello.getPosAzione(2));
}

TEST(InviluppoCV, ValutazionePGARifiutataSenzaToccareLaDefinizione)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& s) { s.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita; });
    corlin::TDatiInviluppo d;
    d.PosAzioni = {-1, 7};
    d.NumComb = 5;
    try {
        getDatiInviluppoCV(m, d);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Chiamata non valida a alla routine \"getDatiInviluppoCV\"");
    }
    EXPECT_EQ(d.NumComb, 5);
    EXPECT_EQ(d.PosAzioni.size(), 2u);
}

// ---------------------------------------------------------------------------
TEST(TensioniTerreno, TipoDiCalcoloDalModello)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    EXPECT_EQ(DatiTipoTensioni(m).Tipo, 2);
    EXPECT_EQ(DatiTipoTensioni(m).Param1, 0);
    m.ModificaDatiGenerali(
        [](nubrel::TStrutturaDatiGenerali& s) { s.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento; });
    EXPECT_EQ(DatiTipoTensioni(m).Tipo, 1);
    corlin::TDatiCalcoloSEF vuoto;
    // The assessment's pressures are not those of the linear run: refused
    // with a message, for beams and rafts alike.
    EXPECT_THROW(TensioniTerrenoTraviFondazione(m, vuoto, 1, 0), vantor::EMovra);
    EXPECT_THROW(TensioniTerrenoPiastreFondazione(m, vuoto, 1, 0), vantor::EMovra);
    EXPECT_THROW(TensioniTerrenoPiastraFondazione(1, m, vuoto, 1, 0), vantor::EMovra);
}

TEST(TensioniTerreno, TraviDelCalcoloLineare)
{
    auto& e = EsempioCalcolato();
    ASSERT_TRUE(e.Riuscito);
    // The example stands on restraints, not on soil: no member has pressures.
    const auto t = TensioniTerrenoTraviFondazione(e.Modello, e.Calcolo, 1, 0);
    const auto ref = corlin::CalcoloTensioniTerrenoAste(e.Calcolo, 1, 0);
    ASSERT_EQ(t.size(), ref.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_TRUE(t[i].empty());
}

// ---------------------------------------------------------------------------
TEST(ReazioniNodo, RotazioneAssiLocali)
{
    double x = 0, y = 0;
    EXPECT_TRUE(RuotaCoppiaAssiLocali(0, 90, 1, 2, x, y));
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, -2, 1e-12);
    EXPECT_TRUE(RuotaCoppiaAssiLocali(0, 0, 1, 2, x, y));
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    EXPECT_TRUE(RuotaCoppiaAssiLocali(1, 90, 1, 2, x, y));
    EXPECT_NEAR(x, -1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
    EXPECT_FALSE(RuotaCoppiaAssiLocali(2, 30, 1, 2, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(ReazioniNodo, NodoDiFondazioneDelloEsempio)
{
    auto& e = EsempioCalcolato();
    ASSERT_TRUE(e.Riuscito);
    auto& inv = InviluppoEsempio();

    // The solver node of the foundation node on fixed line 5.
    nubrel::TTipoIndiceSef tipo{};
    const int nodo = e.Modello.GestioneNodi.getIndiceSEF(0, 5, tipo);
    ASSERT_GT(nodo, 0);
    TInputReazioniNodo in;
    in.TipoBase = 0;
    in.Normativa = vantor::TNormativa::DM2018;
    in.Duttilita = 'B';
    in.R1 = 1.5;
    in.Nodo = nodo;
    in.Master = tipo == nubrel::TTipoIndiceSef::Master;
    TMatSollLoc r1, r2;
    TTabellaCarichiPlinto t;
    CalcolaReazioniNodoCombinazioni(e.Modello, in, inv, e.Calcolo, r1, r2, t);
    ASSERT_EQ(r1.size(), 6u);
    ASSERT_EQ(r1[1].size(), 3u);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t.Conteggi[static_cast<std::size_t>(c)], 8);

    // Axial force of the envelope: row 1 of block 1 holds the maximum set,
    // row 5 the minimum one.
    const auto env = inv.getReazNodo(nodo, 0, 4);
    EXPECT_NEAR(t.Blocchi[0][0][0], env.Max[2], 1e-3 * std::fabs(env.Max[2]) + 1e-3);
    EXPECT_NEAR(t.Blocchi[0][4][0], env.Min[2], 1e-3 * std::fabs(env.Min[2]) + 1e-3);
    // Design code 6, ductility class B, R1 = 1.5: overstrength 1.1 on the
    // moments of the base situation. The foundation takes the reaction's
    // couple about x with the opposite sign, in its own axes (angle 0: the
    // global ones).
    EXPECT_NEAR(r1[1][2].Mx, -1.1 * env.Max[3], 1e-6 * std::fabs(env.Max[3]) + 1e-6);
    EXPECT_NEAR(r1[1][2].My, -1.1 * env.Max[4], 1e-6 * std::fabs(env.Max[4]) + 1e-6);
    EXPECT_NEAR(r1[1][2].Tx, -1.1 * env.Max[0], 1e-6 * std::fabs(env.Max[0]) + 1e-6);
    EXPECT_NEAR(r1[1][2].Ty, -1.1 * env.Max[1], 1e-6 * std::fabs(env.Max[1]) + 1e-6);
    // A plinth turned by 90°: its x axis is the global y.
    {
        TInputReazioniNodo g = in;
        g.Angolo1 = 90;
        TMatSollLoc q1, q2;
        TTabellaCarichiPlinto tq;
        CalcolaReazioniNodoCombinazioni(e.Modello, g, inv, e.Calcolo, q1, q2, tq);
        EXPECT_NEAR(q1[1][2].Mx, -1.1 * env.Max[4], 1e-6 * std::fabs(env.Max[4]) + 1e-6);
        EXPECT_NEAR(q1[1][2].My, 1.1 * env.Max[3], 1e-6 * std::fabs(env.Max[3]) + 1e-6);
        EXPECT_NEAR(q1[1][2].Tx, -1.1 * env.Max[1], 1e-6 * std::fabs(env.Max[1]) + 1e-6);
    }
    // The characteristic reactions: G1 + G2 + Q with the combination
    // coefficients, the same in entries 1 and 2; row 5 (kind 1) is left
    // without them when switch d is clear.
    EXPECT_EQ(r1[1][1].Mx_Cv, r1[1][2].Mx_Cv);
    EXPECT_EQ(r1[5][1].Mx_Cv, 0.0);

    // Hand check of the characteristic axial force.
    corlin::TDatiInviluppo cv;
    getDatiInviluppoCV(e.Modello, cv);
    double nCv = 0;
    for (int j = 1; j < static_cast<int>(cv.PosAzioni.size()); ++j)
        nCv += cv.C(4, j, 0) * e.Calcolo.GetReazNodi(cv.PosAzioni[static_cast<std::size_t>(j)], 0)[static_cast<std::size_t>(nodo)][2];
    EXPECT_GT(nCv, 0);
}

TEST(ReazioniNodo, FattoreDiSovraresistenzaDellaFondazione)
{
    auto& e = EsempioCalcolato();
    ASSERT_TRUE(e.Riuscito);
    auto& inv = InviluppoEsempio();
    nubrel::TTipoIndiceSef tipo{};
    const int nodo = e.Modello.GestioneNodi.getIndiceSEF(0, 1, tipo);
    const auto env = inv.getReazNodo(nodo, 0, 4);
    struct Caso {
        char dutt;
        uint8_t campo;
        double R1, gamma;
    } casi[] = {{'B', 2, 1.5, 1.1}, {'A', 1, 1.2, 1.2}, {'A', 4, 1.2, 1.0}, {'A', 1, 0.8, 1.0}};
    for (const auto& c : casi) {
        TInputReazioniNodo in;
        in.Normativa = vantor::TNormativa::DM2018;
        in.Duttilita = c.dutt;
        in.CampoDuttilita = c.campo;
        in.R1 = c.R1;
        in.Nodo = nodo;
        TMatSollLoc r1, r2;
        TTabellaCarichiPlinto t;
        CalcolaReazioniNodoCombinazioni(e.Modello, in, inv, e.Calcolo, r1, r2, t);
        EXPECT_NEAR(r1[1][1].My, -c.gamma * env.Min[4], 1e-6 * std::fabs(env.Min[4]) + 1e-6) << c.dutt << c.R1;
    }
}

// ---------------------------------------------------------------------------
// NTC 2018 7.4.4.1.1: V = γRd (MRd,1 + MRd,2) / lcl plus the gravity shear,
// γRd 1.2 for beams of CD"A", 1.1 of CD"B"; columns 1.3 and 1.1.
TEST(TaglioGerarchia, FattoriDiSovraresistenza)
{
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::DM2018, 1, true), 1.2);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::DM2018, 2, true), 1.1);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::DM2018, 1, false), 1.3);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::DM2018, 2, false), 1.1);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::DM2008, 2, true), 1.0);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::DM2008, 2, false), 1.1);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::Eurocodici, 1, false), 1.3);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(vantor::TNormativa::Eurocodici, 3, true), 1.0);
    EXPECT_DOUBLE_EQ(FattoreSovraresistenzaTaglio(static_cast<vantor::TNormativa>(9), 1, false), 1.0);
}

TEST(TaglioGerarchia, TraveNtc2018CalcolataAMano)
{
    std::array<float, 30> v{};
    // First end: capacities, analysis shears, gravity and variable shears.
    v[0] = 3.0e6f; v[1] = 2.5e6f; v[4] = 1.0e6f; v[5] = 0.5e6f;
    v[2] = -5000; v[6] = 7000; v[3] = -50; v[7] = 80;
    v[8] = 3000; v[10] = 2000; v[14] = 0.3f; v[9] = 100;
    // Second end.
    v[15 + 4] = 2.0e6f; v[15 + 5] = 1.5e6f; v[15 + 0] = 1.0e6f; v[15 + 1] = 0.5e6f;
    TDatiTaglioCd r;
    ASSERT_TRUE(CalcolaTaglioGerarchiaResistenze(r, v, 500, vantor::TNormativa::DM2018, 1, true));
    ASSERT_EQ(r.size(), 1u);
    const auto& o = r[0].V;
    // γRd = 1.2: (3.0 + 2.0) 1e6 / 500 -> 12000; (2.5 + 1.5) -> 9600;
    // (1.0 + 1.0) -> 4800; (0.5 + 0.5) -> 2400. Gravity G1 = 3000 + 0.3 2000.
    EXPECT_FLOAT_EQ(o[0], 5000);           // min(7000, 5000, 3600 + 2400)
    EXPECT_FLOAT_EQ(o[2], 3600 + 9600);    // max(7000, 5000, 3600 + 9600)
    EXPECT_FLOAT_EQ(o[1], 50);             // min(80, 50, 100 + 4800)
    EXPECT_FLOAT_EQ(o[3], 100 + 12000);
    EXPECT_FLOAT_EQ(o[4], 0);
    EXPECT_FLOAT_EQ(o[6], 9600);
    EXPECT_FLOAT_EQ(o[7], 12000);
    for (std::size_t k = 8; k < o.size(); ++k)
        EXPECT_EQ(o[k], 0.0f);
}

TEST(TaglioGerarchia, PilastroSenzaCapacitaRestaAlTaglioDiAnalisi)
{
    std::array<float, 30> v{};
    v[2] = -4000; v[6] = 3000; v[8] = 9999; // gravity ignored for columns
    TDatiTaglioCd r;
    ASSERT_TRUE(CalcolaTaglioGerarchiaResistenze(r, v, 300, vantor::TNormativa::DM2008, 2, false));
    EXPECT_FLOAT_EQ(r[0].V[0], 0);    // min(3000, 4000, 0)
    EXPECT_FLOAT_EQ(r[0].V[2], 4000); // max(3000, 4000, 0)
}

TEST(TaglioGerarchia, EurocodiceTieneIlSegno)
{
    std::array<float, 30> v{};
    v[2] = -300; v[6] = 500;
    v[0] = 1.0e5f; v[15 + 4] = 1.0e5f; // e = 1.3 * 2e5 / 200 = 1300 for a column of class 1
    v[5] = 1.0e5f; v[15 + 1] = 1.0e5f; // h = -1300
    TDatiTaglioCd r;
    ASSERT_TRUE(CalcolaTaglioGerarchiaResistenze(r, v, 200, vantor::TNormativa::Eurocodici, 1, false));
    EXPECT_FLOAT_EQ(r[0].V[0], -300);  // smaller magnitude of -300 and 0 - 1300
    EXPECT_FLOAT_EQ(r[0].V[2], 500);   // larger of 500 and 0 + 0
    EXPECT_FLOAT_EQ(r[0].V[3], 1300);  // larger of 0 and 0 + 1300
}

// ---------------------------------------------------------------------------
TEST(Controvento, IndiceDiStabilitaContoIlLimite)
{
    // One column: sqrt(N / EI) H = 0.55 on every storey (the sums carry on).
    const double H = 1000, EI = 1.0e10;
    const double N = std::pow(0.55 / H, 2) * EI;
    const std::vector<TDatiPilastroControvento> p = {{1, EI, EI, N}};
    EXPECT_FALSE(StrutturaControventata(H, 3, p)); // limit 0.5
    EXPECT_TRUE(StrutturaControventata(H, 4, p));  // limit 0.6
    EXPECT_FALSE(StrutturaControventata(H, 2, p)); // limit 0.4
    EXPECT_TRUE(StrutturaControventata(H, 0, {}));
    // A stiff core braces a frame of slender columns.
    std::vector<TDatiPilastroControvento> telaio;
    for (int s = 1; s <= 3; ++s)
        for (int c = 0; c < 9; ++c)
            telaio.push_back({s, 2.025e10, 2.025e10, 1.0e4});
    EXPECT_FALSE(StrutturaControventata(960, 3, telaio));
    telaio.push_back({1, 1.0e14, 1.0e14, 0});
    EXPECT_TRUE(StrutturaControventata(960, 3, telaio));
    // The index grows in one plane only: still not braced.
    telaio.push_back({2, 1.0e14, 0, 0});
    auto soloX = std::vector<TDatiPilastroControvento>{{1, 1.0e14, 2.025e10, 9.0e4}};
    EXPECT_FALSE(StrutturaControventata(960, 3, soloX));
}

TEST(Controvento, ModelloFuoriZonaSismicaEControventato)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& s) { s.Sito.ZonaSismica = 0; });
    corlin::TDatiCalcoloSEF vuoto;
    bool c = false;
    VerificaStrutturaControventata(m, vuoto, c);
    EXPECT_TRUE(c);
}

TEST(Controvento, TelaioDelloEsempioControventatoDaiPilastri)
{
    auto& e = EsempioCalcolato();
    ASSERT_TRUE(e.Riuscito);
    bool c = false;
    VerificaStrutturaControventata(e.Modello, e.Calcolo, c);
    // Nine 50x50 columns carrying three floors of 5 x 4.5 m bays: the
    // stability index of the frame alone, sqrt(sum N / sum EI) H, about 0.93
    // with 30x30 columns, falls with the square of the side to about 0.34 at
    // the first storey, below the 0.5 of three storeys: the columns alone
    // hold the frame against sway.
    EXPECT_TRUE(c);
}
