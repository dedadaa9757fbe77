// Column end restraints of concrete columns, effective lengths from the
// solver model against the closed forms of the restraint classes, steel
// profile rigidities against the profile catalogue, ductile-member demands
// of a cantilever against beam theory, and foundation settlement limits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checkdata/preparation/ULunghezzeLibereInflessione.h"
#include "checkdata/preparation/UConnettivitaStrutturale.h"
#include "checkdata/preparation/UDatiNodoPilastri.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/preparation/UProfiloComposito.h"
#include "checkdata/preparation/UVincoliColonna.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"

using namespace checkdata;

// The direction rule, case by case as the classification states it.
TEST(VincoliColonnaCA, ClassificaVincoloDirezione)
{
    struct Caso { bool F1, F2, F3; double a, b, c, d, e, f; bool P; int atteso; };
    const Caso casi[] = {
        {false, false, false, 1, 1, 1, 1, 1, 1, true, 1},  // nothing: the joint's class
        {false, false, false, 1, 1, 1, 1, 1, 1, false, 0},
        {true, true, false, 1, 1, 0, 0, 1, 1, true, 1},    // released, P set
        {true, false, false, 1, 1, 0, 0, 1, 1, false, 0},  // released, unrestrained
        {true, true, false, 0, 0, 0, 0, 1, 1, false, 0},   // nothing projected
        {true, true, false, 1, 1, 0, 0, 1, 1, false, 1},   // both sums positive
        {true, true, false, 0, 1, 0, 0, 1, 1, false, 0},   // only b + d
        {true, true, false, 1, 0, 0, 0, 1, 1, false, 2},   // b + d zero
        {true, true, false, 0, 0, 0, 0, 0, 1, false, 0},   // e zero, nothing else
        {true, false, false, 0, 0, 0, 0, 0, 1, false, 2},  // e zero, unrestrained
        {true, true, false, 0, 1, 0, 0, 0, 1, false, 2},   // e zero, b + d positive
        {true, true, true, 1, 1, 1, 1, 1, 0, true, 0},     // f zero
        {false, true, false, 0, 0, 1, 1, 1, 1, false, 1},  // restrained, P clear
        {false, true, false, 0, 0, 0, 0, 1, 1, true, 0},
        {false, true, false, 1, 1, 0, 0, 1, 1, true, 1},
        {false, true, false, 0, 1, 0, 0, 1, 1, true, 2},   // a + c zero
        {false, true, false, 1, 0, 0, 0, 1, 1, true, 0},   // only a + c
    };
    for (const auto& k : casi)
        EXPECT_EQ(ClassificaVincoloDirezione(k.F1, k.F2, k.F3, k.a, k.b, k.c, k.d, k.e, k.f, k.P), k.atteso)
            << k.F1 << k.F2 << k.F3 << " " << k.a << k.b << k.c << k.d << k.e << k.f << k.P;
}

// Springs k1 = 5 and k5 = 7 (e1, e4): at 0 degrees direction 1 sees both
// (class 1), direction 2 nothing (0); a quarter turn exchanges them.
TEST(VincoliColonnaCA, SezioneRuotataScambiaLeDirezioni)
{
    const std::array<double, 4> e{5, 0, 0, 7}, j{0, 0, 0, 0}, k{1, 1, 1, 1};
    uint8_t d1 = 9, d2 = 9;
    VerificaSezioneRuotataDueDirezioni(false, 0, false, d1, d2, true, e, true, j, k);
    EXPECT_EQ(d1, 1);
    EXPECT_EQ(d2, 0);
    VerificaSezioneRuotataDueDirezioni(false, 90, false, d1, d2, true, e, true, j, k);
    EXPECT_EQ(d1, 0);
    EXPECT_EQ(d2, 1);
    // An end with restraint bits 1 and 16 at 0 degrees: direction 1 (c = 1,
    // d = 1) both positive, direction 2 nothing; P set.
    const float molle[6] = {};
    uint8_t primo = 1, secondo = 1;
    ClassificaVincoloEstremoCA(0, 1 | 16, molle, 0, primo, secondo);
    EXPECT_EQ(primo, 1);
    EXPECT_EQ(secondo, 0);
}

// A concrete column of the example building from its base (storey 0) to
// storey 1: the head, where beams meet and nothing is restrained, keeps
// the joint's class; the base follows the concrete rule for its restraint
// word (fixed: bits 1 and 16, 2 and 8 all set, so both directions 1).
TEST(VincoliColonnaCA, ColonnaDelModelloEsempio)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    const auto vuoto = corlin::prova::Vuoto(1, false);
    TColonnaVincoli c;
    c.Nt = 5, c.PNt = 1, c.Np = 5, c.PNp = 0, c.Mater = 0;
    c.IdGlob = {nubrel::AstaTraDueNodi(*m, 5, 0, 5, 1, false, false)};
    m->GestioneNodi.MutElem(0, 5).Vincoli = 1 | 2 | 4 | 8 | 16 | 32;
    auto v = VincoliEstremiColonna(*m, vuoto, c, 0);
    const auto testa = ClassificaCollegamentoNodo(*m, vuoto, 1, 5);
    EXPECT_EQ(v.TestaPrimo, testa.FlagA ? 1 : 0);
    EXPECT_EQ(v.TestaSecondo, testa.FlagA ? 1 : 0);
    EXPECT_EQ(v.PiedePrimo, 1);
    EXPECT_EQ(v.PiedeSecondo, 1);
    // Pinned base (translations only): with the joint's class 1 the
    // rotations are missing (b + d = 0, a + c = 1): class 0; without it, 1.
    m->GestioneNodi.MutElem(0, 5).Vincoli = 1 | 2 | 4;
    v = VincoliEstremiColonna(*m, vuoto, c, 0);
    const bool P = ClassificaCollegamentoNodo(*m, vuoto, 0, 5).FlagA;
    EXPECT_EQ(v.PiedePrimo, P ? 0 : 1);
    EXPECT_EQ(v.PiedeSecondo, P ? 0 : 1);
}

namespace vpc_prova {
using namespace corlin::prova;

// A vertical column 300 cm from node 1 (base) to node 2 (head).
corlin::TSefInput Colonna(bool baseIncastrata)
{
    corlin::TSefInput s = Vuoto(1, false);
    Nodo(s, 0, 0, 0, baseIncastrata);
    Nodo(s, 0, 0, 300);
    Asta(s, 1, 2);
    return s;
}
} // namespace vpc_prova

// Effective lengths against the closed forms of the classes: a cantilever
// (head free, class 1; base fixed, class 2) buckles over 2 l; pinned at
// both ends (translations held, class 0) over l; a head held by a beam
// whose bending connection is half fixed is class 2 in the plane of the
// beam's torsion and class 4 with value 0.5 in the other: with the fixed
// base (class 2, k = 1 for the formula) the braced EC2 length
// 0.5 l sqrt((1 + 0.5/0.95)(1 + 1/1.45)).
TEST(LunghezzeLibereInflessione, ClassiDegliEstremi)
{
    const float l = 300;
    float p = 0, s = 0;
    auto cm = vpc_prova::Colonna(true);
    CalcolaLunghezzeLibereInflessione(cm, 1, 1, l, 2, 1, {}, {}, 1, p, s);
    EXPECT_FLOAT_EQ(p, 600);
    EXPECT_FLOAT_EQ(s, 600);

    auto cc = vpc_prova::Colonna(false);
    cc.Nodi[1].Vincoli = {1, 1, 1, 0, 0, 0};
    cc.Nodi[2].Vincoli = {1, 1, 0, 0, 0, 0};
    CalcolaLunghezzeLibereInflessione(cc, 1, 1, l, 2, 1, {}, {}, 0, p, s);
    EXPECT_FLOAT_EQ(p, 300);
    EXPECT_FLOAT_EQ(s, 300);
    // A spring that rounds to 1 restrains like the code: rotational springs
    // of 0.6 at the head (translations held) and a fixed base make both
    // ends class 2: 0.5 l braced, l sway.
    cc.Nodi[2].Molle = {0, 0, 0, 0.6, 0.6, 0.6};
    cc.Nodi[1].Vincoli = {1, 1, 1, 1, 1, 1};
    CalcolaLunghezzeLibereInflessione(cc, 1, 1, l, 2, 1, {}, {}, 1, p, s);
    EXPECT_FLOAT_EQ(p, 150);
    CalcolaLunghezzeLibereInflessione(cc, 1, 1, l, 2, 1, {}, {}, 0, p, s);
    EXPECT_FLOAT_EQ(p, 300);

    auto cb = vpc_prova::Colonna(true);
    corlin::prova::Nodo(cb, 500, 0, 300);
    const int trave = corlin::prova::Asta(cb, 2, 3);
    cb.Aste[2].VincInt.Ini(4) = 0.5;
    cb.Aste[2].VincInt.Ini(5) = 0.5;
    CalcolaLunghezzeLibereInflessione(cb, 1, 1, l, 2, 1, {trave}, {}, 1, p, s);
    EXPECT_FLOAT_EQ(p, 150);
    EXPECT_NEAR(s, 0.5 * 300 * std::sqrt((1 + 0.5 / 0.95) * (1 + 1 / 1.45)), 1e-3);
    const auto g = GradoVincoloEstremoAsta(cb, 1, {}, {1, 1, 1, 1, 1, 1}, {trave},
                                           {corlin::getGradoVincoliInterni(cb, trave, true, {})});
    EXPECT_EQ(g.Classe1, 2);
    EXPECT_EQ(g.Classe2, 4);
    EXPECT_DOUBLE_EQ(g.Valore2, 0.5);

    EXPECT_THROW(CalcolaLunghezzeLibereInflessione(cb, 1, 7, l, 2, 1, {}, {}, 1, p, s), vantor::ERangeError);
    EXPECT_THROW(CalcolaLunghezzeLibereInflessione(cb, 1, 1, l, 9, 1, {}, {}, 1, p, s), vantor::ERangeError);
}

// HE 200 B from the profile catalogue (A 78.08 cm², Iy 5696, Iz 2003,
// It 59.70 cm⁴), steel E = 2100000 daN/cm². The outline of the program's
// section routine (root radii as quarter circles) meets the tabulated
// values within 1 %. Turned 30 degrees (15 of the member, 15 of the
// profile): Jx = 5696 cos² 30 + 2003 sin² 30 = 4772.75. Two profiles with
// their webs 30 cm apart: A = 156.16, Jx = 2·5696, Jy = 2(2003 + 78.08·15²).
TEST(ProfiloComposito, RigidezzeDalCatalogo)
{
    vantor2::TSezione s;
    s.Forma = 'M';
    s.Nome = "HE 200 B";
    s.TipoMateriale = 2;
    vantor2::TMaterGenerico acc;
    acc.E = 2100000;
    const double E = 2100000;
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    CalcolaCaratteristicheProfiloComposito(s, acc, r1, 0, r2, r3, r4);
    EXPECT_NEAR(r1 / E, 78.08, 0.01 * 78.08);
    EXPECT_NEAR(r2 / E, 59.70, 0.03 * 59.70);
    EXPECT_NEAR(r3 / E, 5696, 0.01 * 5696);
    EXPECT_NEAR(r4 / E, 2003, 0.01 * 2003);
    s.Angolo = 15;
    double t1 = 0, t2 = 0, t3 = 0, t4 = 0;
    CalcolaCaratteristicheProfiloComposito(s, acc, t1, 15, t2, t3, t4);
    EXPECT_DOUBLE_EQ(t1, r1);
    EXPECT_NEAR(t3, 0.75 * r3 + 0.25 * r4, 1e-9 * r3);
    EXPECT_NEAR(t3 / E, 4772.75, 0.01 * 4772.75);
    EXPECT_NEAR(t3 + t4, r3 + r4, 1e-9 * r3); // the sum is invariant
    s.Angolo = 0;
    s.D[7] = 1;
    s.D[8] = 30;
    CalcolaCaratteristicheProfiloComposito(s, acc, t1, 0, t2, t3, t4);
    EXPECT_NEAR(t1, 2 * r1, 1e-9 * r1);
    EXPECT_NEAR(t3, 2 * r3, 1e-9 * r3);
    EXPECT_NEAR(t4 / E, 2 * (2003 + 78.08 * 225), 0.01 * 39142);
    s.D[8] = 0;
    EXPECT_THROW(CalcolaCaratteristicheProfiloComposito(s, acc, t1, 0, t2, t3, t4), vantor::EMovra);
    s.Nome = "HE 999 Z";
    s.D[7] = 0;
    EXPECT_THROW(CalcolaCaratteristicheProfiloComposito(s, acc, t1, 0, t2, t3, t4), vantor::EMovra);
}

// The current column's profile: the structural steel of the type's number
// and the angle of the head node's fixed line; a number outside 1..10 stops.
TEST(ProfiloComposito, ColonnaCorrenteDelModello)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    vantor2::TSezione s;
    s.Forma = 'M';
    s.Nome = "IPE 300";
    s.TipoMateriale = 2;
    s.NumMateriale = 2;
    const int tipo = m->EditorTipologie.Aggiungi(s);
    m->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 2).E = 2100000;
    TColonnaVincoli c;
    c.Nt = 5, c.PNt = 1, c.Np = 5, c.PNp = 0, c.Mater = 2;
    c.IdGlob = {nubrel::AstaTraDueNodi(*m, 5, 0, 5, 1, false, false)};
    double r[4] = {}, a[4] = {};
    CaratteristicheProfiloColonnaCorrente(*m, tipo, c, r[0], r[1], r[2], r[3]);
    const float ang = nubrel::LeggiFiloNodo(*m, 1, 5).Angolo;
    CalcolaCaratteristicheProfiloComposito(s, m->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 2),
                                           a[0], ang, a[1], a[2], a[3]);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(r[i], a[i]);
    EXPECT_NEAR(r[0] / 2100000, 53.81, 0.01 * 53.81);
    s.NumMateriale = 11;
    m->EditorTipologie.Modifica(tipo, s);
    EXPECT_THROW(CaratteristicheProfiloColonnaCorrente(*m, tipo, c, r[0], r[1], r[2], r[3]), vantor::ERangeError);
}

namespace vpc_prova {
// A horizontal cantilever of 300 cm along x fixed at node 1 with 1000 daN
// downward at its tip; one combination, 1.5 times that load.
class MensolaDuttile : public ::testing::Test {
protected:
    void SetUp() override
    {
        corlin::TSefInput s = Vuoto(1, false);
        s.Azioni[1].Tipo = 1;
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 300, 0, 0);
        Asta(s, 1, 2);
        s.Nodi[2].Forze[1].Z = -1000;
        calc.setNomeFileCalcolo(FileProva("duttili.calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<corlin::TVetDatiInviluppo>();
        corlin::TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1};
        d.NumComb = 1;
        d.C(4, 1, 0) = 1.5f;
        inv.inizializza(*def, &calc);
    }
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
};
} // namespace vpc_prova

// Beam theory, P = 1500 (combination), L = 300, EI = 300000 · 312500: tip
// deflection P L³/3EI, tip slope P L²/2EI; the chord rotation of the fixed
// end is P L²/3EI, of the tip P L²/2EI - P L²/3EI = P L²/6EI, with
// opposite signs. Shear span at the fixed end M/V = P L / P = L; at the
// tip M = 0. The other plane carries nothing: shear span = L.
using vpc_prova::MensolaDuttile;
TEST_F(MensolaDuttile, RotazioniRigideEluciDiTaglio)
{
    const double P = 1.5 * 1000, L = 300, EI = corlin::prova::E * corlin::prova::Iforte;
    const double q = P * L * L / EI; // 1.44e-3
    const auto d = corlin::GetDatiVerElDuttiliAsta(inv, calc, 1, 0, corlin::DuttiliPianoXZ);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(std::abs(d[1].ThetaIni), q / 3, 1e-9 * q);
    EXPECT_NEAR(std::abs(d[1].ThetaFin), q / 6, 1e-9 * q);
    EXPECT_LT(d[1].ThetaIni * d[1].ThetaFin, 0);
    EXPECT_NEAR(std::abs(d[1].MIni), P * L, 1e-9 * P * L);
    EXPECT_NEAR(d[1].LvIni, L, 1e-9 * L);
    EXPECT_NEAR(d[1].LvFin, 0, 1e-9 * L);
    EXPECT_NEAR(std::abs(d[1].VIni), P, 1e-9 * P);
    const auto y = corlin::GetDatiVerElDuttiliAsta(inv, calc, 1, 0, corlin::DuttiliPianoXY);
    EXPECT_NEAR(y[1].ThetaIni, 0, 1e-15);
    EXPECT_DOUBLE_EQ(y[1].LvIni, L);
    EXPECT_THROW(corlin::GetDatiVerElDuttiliAsta(inv, calc, 1, 0, 3), vantor::ERangeError);
    EXPECT_THROW(corlin::GetDatiVerElDuttiliAsta(inv, calc, 2, 0, 2), vantor::ERangeError);
}

// Foundation: the soil-pressure limit of each limit state, approach and
// term; and the differential settlement of the three serviceability
// combinations of one foundation element worked by hand.
TEST(FondazioniLimiti, PressioneECedimentiPerStatoLimite)
{
    TPreferenzeVerifiche p{};
    auto& v = p.Varie;
    v.qlimd_Slv_bt_A1 = 1, v.qlimd_Slv_lt_A1 = 2, v.qlimd_Slv_bt_A2 = 3, v.qlimd_Slv_lt_A2 = 4;
    v.qlimd_Slc_bt_A1 = 5, v.qlimd_Slc_lt_A1 = 6, v.qlimd_Slc_bt_A2 = 7, v.qlimd_Slc_lt_A2 = 8;
    v.qlimd_Sld_bt_A1 = 9, v.qlimd_Sld_lt_A1 = 10, v.qlimd_Sld_bt_A2 = 11, v.qlimd_Sld_lt_A2 = 12;
    struct Caso { int sl, appr; bool lt; float atteso; };
    const Caso casi[] = {{0, 4, false, 1}, {0, 4, true, 2}, {0, 5, false, 3}, {0, 1, true, 4},
                         {8, 4, false, 5}, {8, 4, true, 6}, {8, 5, false, 7}, {8, 5, true, 8},
                         {1, 4, false, 9}, {1, 4, true, 10}, {1, 5, false, 11}, {1, 5, true, 12},
                         {2, 4, true, 0}};
    for (const auto& k : casi)
        EXPECT_EQ(LimitePressioneTerreno(p, k.sl, k.appr, k.lt), k.atteso) << k.sl << " " << k.appr << k.lt;

    // Points A (0, 0) and B (400, 300), 500 cm apart, 2 per mille: 1.0 cm
    // allowed. Rare: A 1.0 + 0.5, B 0.5 + 0.3: difference 0.7, factor
    // 1/0.7. Quasi-permanent: A 1.2 + 0.8, B 0.4 + 0.1: difference 1.5,
    // factor 1/1.5, failed with the caller's code 5.
    TCedimentiSL c{};
    for (auto* r : {&c.SleR, &c.SleF, &c.SleP})
        r->Minore.Tot = -1000; // the caller's preparation
    AggiornaValoreMassimo(5, c.SleR, 0, 0, 0, 1.0f, 0.5f, 2);
    AggiornaValoreMassimo(5, c.SleR, 400, 300, 0, 0.5f, 0.3f, 2);
    AggiornaValoreMassimo(5, c.SleP, 0, 0, 0, 1.2f, 0.8f, 2);
    AggiornaValoreMassimo(5, c.SleP, 400, 300, 0, 0.4f, 0.1f, 2);
    EXPECT_FLOAT_EQ(c.SleR.DistCM, 500);
    EXPECT_FLOAT_EQ(c.SleR.LimiteCM, 1.0f);
    EXPECT_NEAR(c.SleR.DiffCM, 0.7, 1e-6);
    EXPECT_NEAR(c.SleR.CoeffSic, 1 / 0.7, 1e-5);
    EXPECT_EQ(c.SleR.Code, 0);
    EXPECT_FLOAT_EQ(c.SleR.Maggiore.Tot, -1.5f); // the larger settlement, sign reversed
    EXPECT_FLOAT_EQ(c.SleR.Minore.x, 400);
    EXPECT_NEAR(c.SleP.DiffCM, 1.5, 1e-6);
    EXPECT_NEAR(c.SleP.CoeffSic, 1 / 1.5, 1e-6);
    EXPECT_EQ(c.SleP.Code, 5);
    EXPECT_EQ(c.SleF.Eseguito, 0); // untouched
}

TEST(DatiInputPilastri, BlocchiNelRecord)
{
    // The element block runs from byte 36 to 227, the node block from 236
    // to 915 (its last field, the first effective length, at 236 + 676).
    EXPECT_EQ(TDatiInputPilastri::OffElem + TDatiInputPilastriElem::Dimensione, 228u);
    EXPECT_EQ(TDatiInputPilastri::OffNodo + TDatiInputPilastriNodo::LunghezzaLibera1 + 4, 916u);
    EXPECT_EQ(TDatiInputPilastriNodo::Dimensione, 680u);
}

namespace vpc_prova {
// A column of 300 cm fixed at its base with 1000 daN along x at its head;
// one combination, 1.5 times that load.
class ColonnaSezioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        corlin::TSefInput s = Vuoto(1, false);
        s.Azioni[1].Tipo = 1;
        Nodo(s, 0, 0, 0, true);
        Nodo(s, 0, 0, 300);
        Asta(s, 1, 2);
        s.Nodi[2].Forze[1].X = 1000;
        calc.setNomeFileCalcolo(FileProva("colsez.calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        auto def = std::make_unique<corlin::TVetDatiInviluppo>();
        corlin::TDatiInviluppo& d = (*def)[0];
        d.PosAzioni = {-1, 1};
        d.NumComb = 1;
        d.C(4, 1, 0) = 1.5f;
        inv.inizializza(*def, &calc);
        el.Num = 1;
        el.IdGlob = {1};
        el.NSez = {5};
        el.IndSef = {1};
        el.Luci = {300};
        el.LuciSef = {300};
        el.AstaNonInv = {1};
        col.HMaxTraCaTesta = 50;
        col.Luce = 250;
        col.SpostaSollTesta = col.SpostaSollPiede = true;
    }
    corlin::TDatiCalcoloSEF calc;
    corlin::TPreparaDatiInviluppo inv;
    TElemsAsteVerif el;
    TColonna col;
};
} // namespace vpc_prova

// Five regular sections over 300 - 50 = 250 cm from the head beam's face
// (50, 112.5, 175, 237.5, 300) and one extra at 100 + 50 = 150 between the
// second and the third. Under the assessment every section gets the
// combination's forces, scaled once by the storey factor 1.2 (positions
// 0 to 2, the coordinates, untouched), and the first alone the ductile
// demands; the member list ends as one element of the clear length.
using vpc_prova::ColonnaSezioni;
TEST_F(ColonnaSezioni, SezioniEValutazione)
{
    TOpzioniSezioniColonna o;
    o.Valutazione = true;
    o.Richieste.FattorePiano = 1.2;
    int n = 5;
    TVetSezVerAste m;
    auto el0 = el;
    PreparaSezVerAsteColonna(o, n, {100}, col, el, inv, calc, m);
    ASSERT_EQ(m.size(), 1u);
    ASSERT_EQ(m[0].size(), 6u);
    EXPECT_EQ(n, 6);
    const float xs[6] = {50, 112.5f, 150, 175, 237.5f, 300};
    for (std::size_t j = 0; j < 6; ++j) {
        EXPECT_FLOAT_EQ(m[0][j].Xtot, xs[j]) << j;
        EXPECT_EQ(m[0][j].Elem, 1);
        ASSERT_EQ(m[0][j].DiagSluPga.size(), 1u);
        EXPECT_EQ(m[0][j].DiagSluPgaSism.size(), 2u);
        EXPECT_EQ(m[0][j].DatiVerDuttX.size(), j == 0 ? 2u : 0u);
        EXPECT_EQ(m[0][j].DatiVerDuttY.size(), j == 0 ? 2u : 0u);
    }
    EXPECT_EQ(el.Num, 1);
    EXPECT_FLOAT_EQ(el.Luci[0], 250);
    EXPECT_FLOAT_EQ(el.LuciSef[0], 250);
    EXPECT_FALSE(col.SpostaSollTesta);
    EXPECT_FALSE(col.SpostaSollPiede);

    // The same without the factor: forces 1.2 times smaller, same place.
    TOpzioniSezioniColonna o1 = o;
    o1.Richieste.FattorePiano = 1.0;
    o1.Editor = true;
    int n1 = 5;
    TVetSezVerAste m1;
    auto el1 = el0;
    PreparaSezVerAsteColonna(o1, n1, {}, col, el1, inv, calc, m1);
    ASSERT_EQ(m1[0].size(), 5u);
    const auto& a = m[0][0].DiagSluPga[0];
    const auto& b = m1[0][0].DiagSluPga[0];
    double piuGrande = 0;
    for (std::size_t k = 3; k <= 8; ++k) {
        EXPECT_NEAR(a[k], 1.2 * b[k], 1e-9 * (1 + std::abs(b[k]))) << k;
        piuGrande = std::max(piuGrande, std::abs(b[k]));
    }
    EXPECT_GT(piuGrande, 1000); // the section carries moment
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(a[k], b[k]);
    EXPECT_FLOAT_EQ(el1.LuciSef[0], 300); // the editor keeps the solver length
    EXPECT_FLOAT_EQ(el1.Luci[0], 250);
}

// No section type belongs to the SER module: concrete types keep 'C'; the
// query still checks the type number.
TEST(DatiInputPilastri, TipologiaSerDelleSezioni)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    for (int t = 1; t <= m->EditorTipologie.numTipologie(); ++t)
        EXPECT_EQ(m->EditorTipologie.getNumTipologiaSER(t), 0);
    EXPECT_THROW(m->EditorTipologie.getNumTipologiaSER(0), std::exception);
}
