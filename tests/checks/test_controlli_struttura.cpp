// Global checks of the structure: the criteria against hand values
// (riferimenti/controlli_struttura.py), the record file, and the example
// building calculated through the calculation engine.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "checks/existing/UTaglioEsistenti.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/global/UCheck_Struttura_Finestra.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

vantor::TVetPointS ChiudiCS(std::initializer_list<std::pair<float, float>> p)
{
    vantor::TVetPointS v;
    for (auto [x, y] : p)
        v.push_back({x, y});
    v.push_back(v.front());
    return v;
}

} // namespace

// Plan criteria on storey outlines: the L-shaped storey of 10 x 10 m with a
// 4 x 4 m corner cut, a square, and a notch of 2 m.
TEST(RegolaritaPianta, LShapedStoreyPocketAndReentrant)
{
    const auto L = ChiudiCS({{0, 0}, {1000, 0}, {1000, 600}, {600, 600}, {600, 1000}, {0, 1000}});
    const auto Q = ChiudiCS({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    const auto T = ChiudiCS({{0, 0}, {1000, 0}, {1000, 800}, {800, 800}, {800, 1000}, {0, 1000}});

    TdatiRegPianta r;
    EXPECT_FALSE(ControllaRientranze({{}, L}, r));
    ASSERT_EQ(r.AreePiani.size(), 1u);
    EXPECT_NEAR(r.AreePiani[0], 84.0, 1e-3);
    ASSERT_EQ(r.AreeRientranze[0].size(), 1u);
    EXPECT_NEAR(r.AreeRientranze[0][0], 8.0, 1e-3);
    EXPECT_FLOAT_EQ(r.PercRientranze[0][0], 9.5f);
    EXPECT_FALSE(r.RI_Esito[0][0]);
    EXPECT_TRUE(ControllaRientranze({{}, Q}, r));
    EXPECT_TRUE(r.AreeRientranze[0].empty());

    // 2008 c): the notch is 400 cm deep against 250 cm (25% of 10 m).
    EXPECT_FALSE(ControllaSporgenzeRientri({L}, r));
    EXPECT_FLOAT_EQ(r.LrifX, 250.0f);
    EXPECT_NEAR(r.Sporg_Rientri[0].X, 400.0, 0.01);
    EXPECT_NEAR(r.Sporg_Rientri[0].Y, 400.0, 0.01);
    EXPECT_TRUE(ControllaSporgenzeRientri({T}, r));
    EXPECT_NEAR(r.Sporg_Rientri[0].X, 200.0, 0.01);
    EXPECT_NEAR(r.Sporg_Rientri[0].Y, 200.0, 0.01);
    EXPECT_TRUE(ControllaSporgenzeRientri({Q}, r));
    EXPECT_NEAR(LunghezzaInternaRetta(L, {800, -1}, {800, 1001}), 600.0, 1e-6);
}

TEST(RegolaritaPianta, CentresSideRatioAtTheirLimits)
{
    TDatiLivelliStruttura d;
    d.Ingombro = {{0, 0, 1000, 500}, {0, 0, 1000, 500}, {0, 0, 1000, 0}};
    d.CentroGeometrico = {{500, 250}, {500, 250}, {500, 0}};
    // Level 1: the centre of mass exactly 10% away in X fails; level 2 has
    // no width in Y, so any Y distance passes there.
    d.CentroMasse = {{500, 250}, {600, 250}, {500, 300}};
    d.CentroRigidezze = {{500, 250}, {599.9, 250}, {500, 0}};
    TdatiRegPianta r;
    EXPECT_FALSE(ControllaCentriMasseRigidezze(d, r));
    EXPECT_FALSE(r.DM_Esito_X[1]);
    EXPECT_TRUE(r.DK_Esito_X[1]);
    EXPECT_TRUE(r.DM_Esito_Y[2]);
    d.CentroMasse[1].X = 599.9;
    EXPECT_TRUE(ControllaCentriMasseRigidezze(d, r));

    EXPECT_TRUE(RapportoLatiRettangolo({{0, 0, 2000, 500}}, r));
    EXPECT_FLOAT_EQ(r.RappR, 4.0f);
    EXPECT_FALSE(RapportoLatiRettangolo({{0, 0, 2010, 500}}, r));
}

// A storey with no drift under the seismic action has no stiffness V / d
// (the driver leaves it 0): it is named and not compared, where a ratio to
// nothing read as a 100 % fall of the storey below and failed the
// building. The storeys around it are judged as usual: storey 1 (100 to
// 65, a fall of 35 %) still fails. Hand values: controlli_struttura.py.
TEST(RegolaritaAltezza, StoreyWithoutDriftIsNamedNotCompared)
{
    TdatiRegAltezza r;
    EXPECT_TRUE(ControllaVariazioniMasseRigidezze({0, 100, 100, 100}, {0, 100, 0, 100}, {0, 100, 95, 90}, r));
    ASSERT_EQ(r.SenzaRigX.size(), 4u);
    EXPECT_FALSE(r.SenzaRigX[1]);
    EXPECT_TRUE(r.SenzaRigX[2]);
    EXPECT_FALSE(r.SenzaRigX[3]);
    EXPECT_FALSE(r.SenzaRigY[2]);
    EXPECT_FLOAT_EQ(r.VarRigX[1], 0.0f);
    EXPECT_TRUE(r.EsitoRigX[1]);
    EXPECT_TRUE(r.EsitoRigX[2]);
    EXPECT_NEAR(r.VarRigY[1], 5.0f, 1e-5);
    EXPECT_NEAR(r.VarRigY[2], 5.2632f, 1e-3);

    EXPECT_FALSE(ControllaVariazioniMasseRigidezze({0, 100, 100, 100, 100}, {0, 100, 65, 0, 60},
                                                   {0, 100, 100, 100, 100}, r));
    EXPECT_FLOAT_EQ(r.VarRigX[1], 35.0f);
    EXPECT_FALSE(r.EsitoRigX[1]);
    EXPECT_TRUE(r.SenzaRigX[3]);
    EXPECT_TRUE(r.EsitoRigX[2]);
    EXPECT_TRUE(r.EsitoRigX[3]);

    // The window names the storey and asks for the user's attention.
    nubrel::TInputMovra m;
    TdatiStruCA rec;
    rec.Versione = VersioneCtrlStru;
    rec.RegAlt.SenzaRigX = {false, false, true};
    rec.RegAlt.SenzaRigY = {false, false, true};
    TOpzioniFinestraRegolarita o;
    o.EffettuaTipologia = o.ControllaImperfezioni = o.CalcolaCoefTeta = false;
    const auto c = ContenutoFinestraRegolarita(o, m, rec);
    bool trovato = false;
    for (const auto& riga : c.Risultati)
        if (riga.Testo.find("Impalcato 2: rigidezza di piano non calcolabile in X e in Y") != std::string::npos) {
            trovato = true;
            EXPECT_EQ(riga.Colore, 2);
        }
    EXPECT_TRUE(trovato);
    const auto senza = ContenutoFinestraRegolarita(o, m, TdatiStruCA{});
    EXPECT_EQ(c.Avvisi, senza.Avvisi + 1);
    // A wall left out of its storey's resistance, its rows missing from the
    // results, is named too.
    rec.RegAlt.PareteSenzaRighe = {{1, 4, 9}};
    const auto cp = ContenutoFinestraRegolarita(o, m, rec);
    trovato = false;
    for (const auto& riga : cp.Risultati)
        if (riga.Testo == "- Impalcato 1: parete 4 (piastra 9) esclusa dalla resistenza di piano, nodi di bordo non "
                          "presenti nei risultati del calcolo: ripetere il calcolo della struttura.") {
            trovato = true;
            EXPECT_EQ(riga.Colore, 2);
        }
    EXPECT_TRUE(trovato);
    EXPECT_EQ(cp.Avvisi, c.Avvisi + 1);
}

// The top storey has no storey above: its stiffness variation is its
// change from the storey below, on the stiffness below (positive a fall),
// where it stayed 0. X falls 90 -> 60 (33.33 %, beyond 30 %), Y rises
// 100 -> 108 (8 %, within 10 %). Hand values: controlli_struttura.py.
TEST(RegolaritaAltezza, UltimoPianoConfrontatoColPianoSotto)
{
    TdatiRegAltezza r;
    EXPECT_FALSE(ControllaVariazioniMasseRigidezze({0, 100, 100, 100}, {0, 100, 90, 60}, {0, 100, 100, 108}, r));
    ASSERT_EQ(r.VarRigX.size(), 4u);
    EXPECT_NEAR(r.VarRigX[3], 33.3333f, 1e-3);
    EXPECT_FALSE(r.EsitoRigX[3]);
    EXPECT_NEAR(r.VarRigY[3], -8.0f, 1e-4);
    EXPECT_TRUE(r.EsitoRigY[3]);
    // A top storey without stiffness, or one above a storey without it, is
    // not compared.
    EXPECT_TRUE(ControllaVariazioniMasseRigidezze({0, 100, 100, 100}, {0, 100, 100, 0}, {0, 100, 0, 50}, r));
    EXPECT_FLOAT_EQ(r.VarRigX[3], 0.0f);
    EXPECT_FLOAT_EQ(r.VarRigY[3], 0.0f);
}

// Height criteria at their thresholds.
TEST(RegolaritaAltezza, MassStiffnessResistanceSetbacks)
{
    struct Caso {
        double k2;
        bool ok;
    };
    for (const auto& c : {Caso{110.0, true}, Caso{110.01, false}, Caso{70.0, true}, Caso{69.99, false}}) {
        TdatiRegAltezza r;
        const bool ok = ControllaVariazioniMasseRigidezze({0, 100, 100}, {0, 100, c.k2}, {0, 100, 100}, r);
        EXPECT_EQ(ok, c.ok) << c.k2;
        EXPECT_EQ(r.EsitoRigX[1], c.ok) << c.k2;
    }
    TdatiRegAltezza r;
    EXPECT_FALSE(ControllaVariazioniMasseRigidezze({0, 100, 100, 69}, {0, 1, 1, 1}, {0, 1, 1, 1}, r));
    EXPECT_FLOAT_EQ(r.VarMasse[1], 0.0f);
    EXPECT_FLOAT_EQ(r.VarMasse[2], 31.0f);
    EXPECT_NEAR(r.VarMasse[3], 44.9275, 1e-3);
    EXPECT_FALSE(r.EsitoMasse[2]);
    EXPECT_FLOAT_EQ(r.VarRigX[3], 0.0f); // the top level as stiff as the one below

    // Resistance ratios 1.0, 1.3 and 2.0: a variation of exactly 30% fails
    // under 2018, the top storey of three is left out.
    r.ResEff = {0, 100, 130, 200};
    r.ResRichX = r.ResRichY = {0, 100, 100, 100};
    EXPECT_FALSE(ControllaVariazioneRapportoResistenze(vantor::TNormativa::DM2018, true, r));
    EXPECT_NEAR(r.RappConf[1], 30.0, 1e-4);
    r.ResEff = {0, 100, 129, 400};
    EXPECT_TRUE(ControllaVariazioneRapportoResistenze(vantor::TNormativa::DM2018, true, r));
    EXPECT_FALSE(ControllaVariazioneRapportoResistenze(vantor::TNormativa::DM2008, true, r)); // 20% under 2008
    r.ResEff = {0, 100};
    r.ResRichX = r.ResRichY = {0, 100};
    EXPECT_TRUE(ControllaVariazioneRapportoResistenze(vantor::TNormativa::DM2018, true, r));

    // Setbacks: 10 m -> 8 m in X on one side.
    const std::vector<TRettangolo> b = {{0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 0, 800, 1000}};
    EXPECT_TRUE(ControllaRestringimenti(vantor::TNormativa::DM2008, b, r));
    EXPECT_FLOAT_EQ(r.Rientri[2][1], -200.0f);
    EXPECT_FALSE(ControllaRestringimenti(vantor::TNormativa::DM2018, b, r));
    // A projection counts as no setback.
    EXPECT_TRUE(ControllaRestringimenti(vantor::TNormativa::DM2018, {{0, 0, 1000, 1000}, {0, 0, 1200, 1000}}, r));
}

TEST(RegolaritaAltezza, AlphaCTable)
{
    const double fcd = 0.85 * 250 / 1.5;
    EXPECT_DOUBLE_EQ(CoefficienteAlfaC(0, 900, fcd), 1.0);
    EXPECT_NEAR(CoefficienteAlfaC(-0.2 * fcd * 900, 900, fcd), 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(CoefficienteAlfaC(-0.4 * fcd * 900, 900, fcd), 1.25);
    EXPECT_NEAR(CoefficienteAlfaC(-0.8 * fcd * 900, 900, fcd), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(CoefficienteAlfaC(1000, 900, fcd), 1.0); // tension counts as none
}

TEST(TipologiaStruttura, SharesOfColumnsAndWalls)
{
    TDatiLivelliStruttura d;
    d.Normativa = vantor::TNormativa::DM2018;
    // Three equal storeys: no inverted pendulum (only the roof is above two
    // thirds of the height).
    d.Quota = {0, 320, 640, 960};
    d.Ingombro = {{0, 0, 1000, 900}, {0, 0, 1000, 900}, {0, 0, 1000, 900}, {0, 0, 1000, 900}};
    d.Massa = {0, 100, 100, 100};
    d.QuotaCentroMasse = {0, 320, 640, 960};
    struct Caso {
        double Op, Ow;
        std::vector<double> ow;
        uint8_t tipo, def;
    };
    for (const auto& c : {Caso{70, 30, {0, 30, 30}, 4, 0}, Caso{60, 40, {0, 40, 40}, 3, 0},
                          Caso{40, 60, {0, 60, 60}, 3, 1}, Caso{40, 60, {0, 60, 0}, 3, 0}}) {
        TdatiTipoStruCA s;
        s.ResO_pil = {0, c.Op, c.Op};
        s.ResV_pil = {0, 500, 500};
        s.ResO_par = c.ow;
        s.ResV_par = {0, 100, 100};
        EXPECT_EQ(ClassificaDaResistenze(d, false, s), c.tipo) << c.Op;
        EXPECT_EQ(s.Def, c.def) << c.Op;
    }
    TdatiTipoStruCA s;
    s.ResO_pil = {0, 30};
    s.ResV_pil = {0, 100};
    s.ResO_par = {0, 70};
    s.ResV_par = {0, 500};
    EXPECT_EQ(ClassificaDaResistenze(d, false, s), 2);
    {
        TdatiTipoStruCA vuoto;
        EXPECT_EQ(ClassificaDaResistenze(d, false, vuoto), 255);
    }
    // Half the mass at the top: an inverted pendulum; a centre exactly at
    // two thirds of the height is not in the upper third.
    d.Quota = {0, 300, 450};
    d.QuotaCentroMasse = {0, 300, 450};
    d.Massa = {0, 50, 50};
    d.Ingombro.resize(3);
    EXPECT_EQ(ClassificaDaResistenze(d, false, s), 0);
    d.Quota = {0, 300, 600, 900};
    d.QuotaCentroMasse = {0, 300, 600, 900};
    d.Massa = {0, 50, 50, 50};
    d.Ingombro.push_back(d.Ingombro.back());
    EXPECT_EQ(ClassificaDaResistenze(d, false, s), 2);
    EXPECT_STREQ(TestoTipoStruttura(4, 0), "Struttura a telaio.");
}

TEST(ImperfezioniTeta, RatiosAndClasses)
{
    TdatiEffImperf im;
    im.Hedx = {0, 15, 20};
    im.Hedy = {0, 20, 20};
    im.Qedx = im.Qedy = {0, 100, 100};
    EXPECT_TRUE(EsitoEffettiImperfezioni(im));
    EXPECT_DOUBLE_EQ(im.RisImpX[1], 0.15);
    im.Hedx[2] = 14.9;
    EXPECT_FALSE(EsitoEffettiImperfezioni(im));

    struct Caso {
        double teta;
        uint8_t classe;
    };
    for (const auto& c : {Caso{0.1, 0}, Caso{0.1001, 1}, Caso{0.2, 1}, Caso{0.3, 2}, Caso{0.3001, 3}}) {
        TdatiTeta t;
        t.P = {0, 1000};
        t.Vx = t.Vy = {0, 1000};
        t.H = {0, 100};
        t.dx = {0, 100 * c.teta};
        t.dy = {0, 0};
        EXPECT_EQ(ClasseTeta(t), c.classe) << c.teta;
    }
    TdatiTeta t;
    t.P = {0, 300000};
    t.Vx = t.Vy = {0, 60000};
    t.H = {0, 320};
    t.dx = t.dy = {0, 1.2};
    EXPECT_EQ(ClasseTeta(t), 0);
    EXPECT_NEAR(t.TetaX[1], 0.01875, 1e-12);

    EXPECT_DOUBLE_EQ(FattoreDuttilitaSpostamenti(3, 0.6, 0.5), 3.0);
    EXPECT_DOUBLE_EQ(FattoreDuttilitaSpostamenti(3, 0.4, 0.5), 3.5);
    EXPECT_DOUBLE_EQ(FattoreDuttilitaSpostamenti(3, 0.1, 0.5), 11.0);
}

// The working file: a record written is read back equal; a file cut short,
// or holding a count larger than the file, is computed again.
TEST(FileCtrlStru, WriteReadAndDamagedFiles)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "ctrlstru";
    fs::create_directories(dir);
    const fs::path f = dir / "Archivio.CtrlStru";
    fs::remove(f);
    TdatiStruCA r;
    r.Legge(f);
    EXPECT_EQ(r.Versione, 0);

    TdatiStruCA a;
    a.Versione = 3;
    a.RegPia.DK = {{1, 2}, {3, 4}};
    a.RegPia.AreeRientranze = {{8.0f}, {}};
    a.RegPia.RI_Esito = {{false}, {}};
    a.RegPia.Esito = {true, false, true, true};
    a.RegAlt.ResEff = {0, 1e5};
    a.StruCA.Tipo = 4;
    a.StruCA.Rapp = {0, 2.05f};
    a.DatiTeta.TetaX = {0, 0.02};
    a.DatiTeta.Code = 0;
    a.DatiTeta.Esito = true;
    a.esito = true;
    a.Salva(f);
    TdatiStruCA b;
    b.Legge(f);
    EXPECT_EQ(a, b);

    // The overall outcome stands between the structural type and the
    // imperfections: a record switched off is 3 then empty items.
    TdatiStruCA vuoto;
    vuoto.Versione = 3;
    vuoto.Salva(f);
    // 4 + plan 61 + height 57 + type 74 + outcome 1 + imperfections 25 +
    // theta 34, then the two lists of storeys without stiffness (4 + 4)
    // and the list of walls left out for missing rows (4).
    EXPECT_EQ(fs::file_size(f), 268u);

    // The storeys without stiffness read back; a file written before they
    // were kept (ending after theta) reads with none named.
    a.RegAlt.SenzaRigX = {false, false, true};
    a.RegAlt.SenzaRigY = {false, true, true};
    a.Salva(f);
    TdatiStruCA conRig;
    conRig.Legge(f);
    EXPECT_EQ(conRig, a);
    // The walls left out read back; a file written before they were kept
    // reads with none.
    const auto senzaElenco = fs::file_size(f);
    a.RegAlt.PareteSenzaRighe = {{1, 3, 7}, {2, 1, 12}};
    a.Salva(f);
    EXPECT_EQ(fs::file_size(f), senzaElenco + 2 * 12); // two walls of three integers
    TdatiStruCA conPareti;
    conPareti.Legge(f);
    EXPECT_EQ(conPareti, a);
    a.RegAlt.PareteSenzaRighe.clear();
    a.Salva(f);
    fs::resize_file(f, fs::file_size(f) - 4);
    TdatiStruCA senzaPareti;
    senzaPareti.Legge(f);
    EXPECT_EQ(senzaPareti, a);
    a.RegAlt.SenzaRigX.clear();
    a.RegAlt.SenzaRigY.clear();
    a.Salva(f);
    fs::resize_file(f, fs::file_size(f) - 12);
    TdatiStruCA vecchio;
    vecchio.Legge(f);
    EXPECT_EQ(vecchio.Versione, 3);
    EXPECT_EQ(vecchio, a);

    a.Salva(f);
    const auto n = fs::file_size(f);
    fs::resize_file(f, n - 3);
    TdatiStruCA c;
    c.Versione = 77;
    c.Legge(f);
    EXPECT_EQ(c.Versione, 0);
    EXPECT_EQ(c, TdatiStruCA{});
    {
        std::ofstream o(f, std::ios::binary | std::ios::trunc);
        const int32_t v = 3, n2 = 0x7fffffff;
        o.write(reinterpret_cast<const char*>(&v), 4);
        o.write(reinterpret_cast<const char*>(&n2), 4);
    }
    c.Legge(f);
    EXPECT_EQ(c.Versione, 0);
}

// The example building, calculated: its storey load against the column
// axial forces, theta from the stored terms, and the type.
TEST(ControlliStrutturaEsempio, ExampleBuilding)
{
    auto e = esempio_test::EsempioCondiviso("controlli_struttura");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto& calc = e->Calcolo;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &calc);
    TdatiStruCA r;
    EseguiControlliStruttura(true, false, true, true, m, calc, inv, r, nullptr);
    EXPECT_EQ(r.Versione, 3);

    // The storey load of storey 1: the sum of the axial forces at the foot
    // of the ground-storey columns (G1 + G2 + psi2 Q) from the member
    // diagrams.
    const auto* in = calc.GetPSefInput();
    const auto& dg = m.DatiGenModello;
    const double psi2 = dg.StrutturaDatiGenerali.DestinazioniUso[1].Psi2;
    double somma = 0;
    for (int k = 1; k <= in->NumAste; ++k) {
        const auto& a = in->Aste[static_cast<std::size_t>(k)];
        const auto& I = in->Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& J = in->Nodi[static_cast<std::size_t>(a.NodoJ)];
        if (!a.Pilastro || std::min(I.Z, J.Z) > 1)
            continue;
        const std::size_t piede = I.Z <= J.Z ? 0 : static_cast<std::size_t>(a.Suddivisioni);
        for (auto [tipo, f] : std::array<std::pair<int, double>, 3>{{{1, 1.0}, {14, 1.0}, {2, psi2}}})
            somma += f * calc.GetDiagAsta(k, dg.getPosAzione(tipo), 0, 0, nullptr, 1.0)[piede][3];
    }
    ASSERT_GE(r.DatiTeta.P.size(), 4u);
    EXPECT_NEAR(r.DatiTeta.P[1], std::fabs(somma), 0.01 * std::fabs(somma));

    // theta from its own terms; every storey far below 0.1.
    for (std::size_t i = 1; i < r.DatiTeta.P.size(); ++i) {
        const auto& t = r.DatiTeta;
        EXPECT_NEAR(t.TetaX[i], t.P[i] * t.dx[i] / (t.Vx[i] * t.H[i]), 1e-12);
        EXPECT_NEAR(t.H[i], 320.0, 0.5);
        EXPECT_LT(t.TetaX[i], 0.1);
    }
    EXPECT_EQ(r.DatiTeta.Code, 0);
    // A regular frame: every plan criterion holds; nine equal columns give
    // r^2/Ls^2 = (6·25 + 6·20.25)/9 / ((10² + 9²)/12) = 2.00 by the floor
    // stiffnesses, far from torsionally deformable.
    EXPECT_TRUE(r.RegPia.EsitoGen);
    EXPECT_TRUE(r.RegAlt.Esito[0]);
    EXPECT_TRUE(r.RegAlt.Esito[3]);
    EXPECT_EQ(r.StruCA.Tipo, 4);
    ASSERT_GE(r.StruCA.Rapp.size(), 2u);
    EXPECT_NEAR(r.StruCA.Rapp[1], 2.0, 0.15);

    const auto contenuto = ContenutoFinestraRegolarita({}, m, r);
    EXPECT_EQ(contenuto.TestoTipologia.rfind("Struttura a telaio.", 0), 0u);
}

// The example's regularity in height by stiffness (NTC 2018 §7.2.1: the
// lateral stiffness may fall by at most 30 % to the storey above and rise
// by at most 10 %) with its ground storey 3.20 m (as built), 3.60 m and
// 4.80 m. The stiffnesses are the solver's (storey shear over drift); the
// verdict is the rule applied by hand to the change they give
// (riferimenti/controlli_struttura.py): as built the ground storey, fixed
// at its foot, is 41 % stiffer than the one above, a fall of more than
// 30 %: irregular; at 3.60 m the fall is within 30 %; at 4.80 m the storey
// above is stiffer by more than 10 %: irregular again. The plan stays
// regular.
TEST(ControlliStrutturaEsempio, GroundStoreyHeightAndRegularityInHeight)
{
    struct Variante {
        float h1;
        int segno; // sign of the change to the storey above (+: a fall)
        bool rigidezze;
    };
    const auto regola = [](float v) { return v >= 0 ? v <= 30.0f : -v <= 10.0f; };
    for (const auto& k : {Variante{320, 1, false}, Variante{360, 1, true}, Variante{480, -1, false}}) {
        SCOPED_TRACE(k.h1);
        esempio_test::TEsempioCalcolato e;
        esempio_test::CalcolaModello(e, "controlli_struttura_h" + std::to_string(static_cast<int>(k.h1)),
                                     [&](nubrel::TInputMovra& m) {
                                         nubrel::CreaEdificioEsempio(m);
                                         m.ImpostaPiano(1, "Piano 1", k.h1);
                                     });
        ASSERT_TRUE(e.Riuscito);
        corlin::TVetDatiInviluppo def;
        e.Modello.DatiGenModello.getDatiInviluppi(def);
        corlin::TPreparaDatiInviluppo inv;
        inv.inizializza(def, &e.Calcolo);
        TdatiStruCA r;
        EseguiControlliStruttura(true, false, true, true, e.Modello, e.Calcolo, inv, r, nullptr);
        ASSERT_GE(r.RegAlt.VarRigX.size(), 3u);
        ASSERT_GE(r.DatiTeta.H.size(), 2u);
        EXPECT_NEAR(r.DatiTeta.H[1], k.h1, 0.5);
        EXPECT_TRUE(r.RegPia.EsitoGen);
        const float vx = r.RegAlt.VarRigX[1], vy = r.RegAlt.VarRigY[1];
        EXPECT_GT(vx * static_cast<float>(k.segno), 10.0f);
        EXPECT_EQ(regola(vx) && regola(vy), k.rigidezze) << vx << " " << vy;
        EXPECT_EQ(r.RegAlt.EsitoRigX[1], regola(vx));
        EXPECT_EQ(r.RegAlt.EsitoRigY[1], regola(vy));
        if (!k.rigidezze) {
            EXPECT_FALSE(r.RegAlt.Esito[1]);
            EXPECT_FALSE(r.RegAlt.EsitoGen);
        }
        std::printf("ground storey %.0f cm: stiffness change to the storey above X %.1f %% Y %.1f %%\n", k.h1, vx, vy);
    }
}

// One storey on its base: the roof carried by the columns makes an inverted
// pendulum, unless it is a steel frame whose columns are little compressed.
TEST(TipologiaStruttura, OneStoreyPendulumAndSteelColumns)
{
    TDatiLivelliStruttura d;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Quota = {0, 500};
    d.QuotaCentroMasse = {0, 500};
    d.Massa = {0, 80};
    d.Ingombro = {{0, 0, 1200, 800}, {0, 0, 1200, 800}};
    const auto classe = [&](int norma, int acciaio) {
        d.Normativa = static_cast<vantor::TNormativa>(norma);
        d.PilastriAcciaioNuContenuto = acciaio;
        TdatiTipoStruCA s;
        s.ResO_pil = {0, 70};
        s.ResV_pil = {0, 500};
        s.ResO_par = {0, 30};
        s.ResV_par = {0, 100};
        return ClassificaDaResistenze(d, false, s);
    };
    EXPECT_EQ(classe(6, -1), 0); // rapp_pend = 1
    EXPECT_EQ(classe(6, 0), 0);  // a steel column above nu_d 0.3
    EXPECT_EQ(classe(6, 1), 4);  // steel frame with nu_d <= 0.3: a frame
    EXPECT_EQ(classe(5, 1), 0);  // the 2008 code has no such exception

    // HEB 200 of S275: A = 78.1 cm2, fyk = 2750, gamma_M0 = 1.05;
    // 0.3 Npl = 61364.29 daN; nu_d is judged to two decimals (riferimenti/controlli_struttura.py).
    const double fyd = 2750.0 / 1.05;
    struct Caso {
        double N, A;
        bool ok;
    };
    for (const auto& c : {Caso{60000, 78.1, true}, Caso{61364.29, 78.1, true}, Caso{62000, 78.1, true},
                          Caso{-64000, 78.1, false},
                          Caso{1000, 0, false}}) {
        const std::vector<TPilastroAcciaioNu> p{{1000, 78.1, fyd}, {c.N, c.A, fyd}};
        EXPECT_EQ(VerificaSforzoNormalizzatoPilastri(p), c.ok) << c.N;
    }
}

// A 400 x 20 cm wall rising through two storeys of 300 cm, fixed at its
// base, under rigid floors, pushed at its top by F along its length in the
// seismic X condition. The levels' drifts are those of the floors, which
// move with the wall's rows at their height, as Timoshenko's cantilever of
// 600 cm: u(x) = F x² (3 H - x) / (6 E I) + F x / (k G A), not the mean of
// the wall's mesh rows between the floors. Reference:
// riferimenti/drift_parete_livelli.py.
TEST(ControlliStrutturaEsempio, DriftDeiLivelliDiUnaParete)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    for (int p = 1; p <= 2; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.ImpalcatiRigidi = 1;
        d.Sito.ZonaSismica = 1;
        d.Sito.CategoriaSuolo = 1;
        d.Sito.Pericolosita[1] = {0.1f, 2.4f, 0.3f};
        d.Sito.Pericolosita[2] = {0.12f, 2.4f, 0.3f};
        d.Sito.Pericolosita[3] = {0.25f, 2.4f, 0.3f};
        d.Sito.Pericolosita[4] = {0.3f, 2.4f, 0.3f};
        d.Sito.qX = d.Sito.qY = 3.0f;
        d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
    });
    for (int p = 1; p <= 2; ++p)
        m.InserisciMuro(1, 2, p, 20, 0, 1);
    m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    m.GestioneNodi.setVincoliEsterni(0, 2, 63);

    corlin::TSefInput s;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, s, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << femprep::TestoErrorePreparaDatiCalcolo(m, e);
    const int pos4 = m.DatiGenModello.getPosAzione(4);
    ASSERT_GT(pos4, 0);
    // The push alone in the condition: F on the two top corners.
    constexpr double F = 10000;
    int cima = 0;
    for (int i = 1; i <= s.NumNodi; ++i) {
        auto& n = s.Nodi[static_cast<std::size_t>(i)];
        n.Forze[static_cast<std::size_t>(pos4)] = {};
        if (n.Z > 599.5 && n.NodoModello > 0) {
            n.Forze[static_cast<std::size_t>(pos4)].X = F / 2;
            ++cima;
        }
    }
    ASSERT_EQ(cima, 2);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "drift_parete_livelli";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "parete.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, &bordi, plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    const auto d = RaccogliDatiLivelli(m, calc);
    ASSERT_EQ(d.DriftX.size(), 3u);
    // C25/30's Ecm and nu = 0.2; Timoshenko's drifts u(300) and
    // u(600) - u(300), within the mesh's 8 % (as the single storey's wall).
    EXPECT_NEAR(s.Piastre[1].E, 314760, 0.5);
    EXPECT_NEAR(s.Piastre[1].Nu, 0.2, 1e-6);
    EXPECT_NEAR(d.Quota[1], 300, 1e-6);
    EXPECT_NEAR(d.Quota[2], 600, 1e-6);
    EXPECT_NEAR(d.DriftX[1], 0.010133, 0.08 * 0.010133);
    EXPECT_NEAR(d.DriftX[2], 0.018175, 0.08 * 0.018175);
    // The storeys' shear is F (the cut 5 cm above each floor reads the
    // mesh's element forces, within 2 %).
    EXPECT_NEAR(d.TaglioX[1], F, 0.02 * F);
    EXPECT_NEAR(d.TaglioX[2], F, 0.02 * F);
}
