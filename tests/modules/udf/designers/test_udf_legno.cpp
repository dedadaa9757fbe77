// Dowel-type timber joints against hand references to EN 1995-1-1
// (riferimenti/unioni_legno_en1995.py): a Ø12 bolt through two 80 mm GL24h
// members in single shear with its six modes and both partial factors, the
// rope effect and its cap, double shear across the grain, steel plates
// inserted, outer and of intermediate thickness, the effective number of a
// row, the least spacings and the refusal of a joint whose spacing is below
// them, the block failures of plate and timber, and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/RtfLettura.h"
#include "support/ControlloDxf.h"

using namespace udf::progettisti;
namespace fs = std::filesystem;

namespace udf_legno {

constexpr double d = 12, fuk = 800, rhok = 385;

std::vector<double> Fv(const TResistenzaConnettore& r)
{
    std::vector<double> v;
    for (const auto& m : r.Modi)
        v.push_back(m.Fv());
    return v;
}

void Uguali(const std::vector<double>& calcolati, const std::vector<double>& attesi, double tol)
{
    ASSERT_EQ(calcolati.size(), attesi.size());
    for (size_t i = 0; i < attesi.size(); ++i)
        EXPECT_NEAR(calcolati[i], attesi[i], tol) << "modo " << i;
}

TEST(UdfLegno, BulloneATaglioSemplice)
{
    const double fh = RifollamentoLegno0(d, rhok), My = MomentoSnervamento(d, fuk);
    EXPECT_NEAR(fh, 27.78, 5e-3);
    EXPECT_NEAR(My, 153491, 0.5);
    EXPECT_NEAR(RifollamentoLegno(d, rhok, 0, TSpecieLegno::Conifera), fh, 1e-12);
    const auto r = ModiLegnoLegno(fh, fh, 80, 80, d, My, 0, QuotaEffettoFune(TConnettoreLegno::Bullone), false);
    Uguali(Fv(r), {26670, 26670, 11047, 11251, 11251, 11634}, 0.5);
    EXPECT_EQ(r.ModoGovernante, "(c)");
    EXPECT_EQ(r.PianiTaglio, 1);
    EXPECT_NEAR(ResistenzaProgettoLegno(r.FvRk, 0.8, GammaMUnioniNtc) / 1e3, 5.89, 5e-3);
    EXPECT_NEAR(ResistenzaProgettoLegno(r.FvRk, 0.8, GammaMUnioniEc5) / 1e3, 6.80, 5e-3);
}

TEST(UdfLegno, EffettoFune)
{
    const double fh = RifollamentoLegno0(d, rhok), My = MomentoSnervamento(d, fuk);
    // Fax 8 kN adds 2 kN to the modes with a hinge; Fax 60 kN is capped at
    // a quarter of the bolt's Johansen part; a dowel takes none.
    const auto r = ModiLegnoLegno(fh, fh, 80, 80, d, My, 8000, 0.25, false);
    EXPECT_NEAR(r.Modi[0].Fv(), 26670, 0.5);
    EXPECT_NEAR(r.Modi[2].Fv(), 13047, 0.5);
    EXPECT_NEAR(ModiLegnoLegno(fh, fh, 80, 80, d, My, 60000, 0.25, false).Modi[2].Fv(), 13809, 0.5);
    const auto sp = ModiLegnoLegno(fh, fh, 80, 80, d, My, 60000, QuotaEffettoFune(TConnettoreLegno::Spinotto), false);
    EXPECT_NEAR(sp.FvRk, 11047, 0.5);
}

TEST(UdfLegno, DoppioTaglioEPiastre)
{
    const double fh = RifollamentoLegno0(d, rhok), My = MomentoSnervamento(d, fuk);
    const double fh90 = RifollamentoLegno(d, rhok, 90, TSpecieLegno::Conifera);
    EXPECT_NEAR(fh90, 18.1579, 5e-4);
    const auto dt = ModiLegnoLegno(fh, fh90, 80, 120, d, My, 0, 0.25, true);
    Uguali(Fv(dt), {26670, 13074, 10316, 10344}, 0.5);
    EXPECT_EQ(dt.PianiTaglio, 2);
    const auto in = ModiAcciaioLegno(TPiastraLegno::Interna, 8, fh, 80, d, My, 0, 0.25);
    Uguali(Fv(in), {26670, 13669, 16453}, 0.5);
    EXPECT_NEAR(in.PianiTaglio * in.FvRk / 1e3, 27.339, 5e-3);
    EXPECT_EQ(in.ModoGovernante, "(g)");
    // A 9 mm plate on one side lies halfway between thin and thick.
    const auto es = ModiAcciaioLegno(TPiastraLegno::Esterna, 9, fh, 80, d, My, 0, 0.25);
    EXPECT_NEAR(es.FvRk, 12169, 0.5);
    EXPECT_EQ(es.Modi.size(), 5u);
    // A thick one: (c) one hinge, (d) two, (e) bearing on the whole member.
    const auto sp = ModiAcciaioLegno(TPiastraLegno::Esterna, 12, fh, 80, d, My, 0, 0.25);
    ASSERT_EQ(sp.Modi.size(), 3u);
    EXPECT_NEAR(sp.Modi[0].Fv(), 13669, 0.5);
    EXPECT_NEAR(sp.Modi[2].Fv(), 26670, 0.5);
    EXPECT_EQ(sp.ModoGovernante, "(c)");
}

// Block tearing and net section of the plate, block shear of the timber
// (riferimenti/blocco_unioni_legno.py).
TEST(UdfLegno, RotturaABlocco)
{
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.Piastra = TPiastraLegno::Interna;
    u.PerRiga = 5, u.Righe = 2;
    u.Distanze = {7 * d, 48, 84, 0, 36, 36};
    u.E1Piastra = 40, u.E2Piastra = 30;
    u.F = 100e3;
    const auto r = VerificaUnioneLegno(u);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.d0, 13);
    EXPECT_NEAR(r.VeffRd / 1e3, 864.471, 5e-3);
    EXPECT_NEAR(r.NtRd / 1e3, 203.098, 5e-3);
    ASSERT_TRUE(r.BloccoLegnoCalcolato);
    EXPECT_NEAR(r.Blocco.tef, 35.154, 5e-3);
    EXPECT_NEAR(r.Blocco.Lt, 36.0, 1e-9);
    EXPECT_NEAR(r.Blocco.Lv, 732.0, 1e-9);
    EXPECT_NEAR(r.Blocco.FbsRk / 1e3, 95.326, 5e-3);
    EXPECT_NEAR(r.FbsRd / 1e3, 101.681, 5e-3);
    EXPECT_NEAR(r.FbRd / 1e3, 82.560, 5e-3);
    EXPECT_NEAR(r.FbRdGruppo / 1e3, 825.600, 5e-3);
    ASSERT_EQ(r.Verifiche.size(), 5u);
    EXPECT_EQ(r.Verifiche[1].Nome, "Rifollamento della piastra");
    EXPECT_EQ(r.Verifiche[2].Nome, "Rottura a blocco della piastra");
    EXPECT_EQ(r.Verifiche[3].Nome, "Sezione netta della piastra");
    EXPECT_EQ(r.Verifiche[4].Nome, "Rottura a blocco del legno");
    EXPECT_TRUE(r.Verificato());
    // Under 104 kN the bolts hold (106.334 kN) and the timber's block fails.
    u.F = 104e3;
    const auto b = VerificaUnioneLegno(u);
    EXPECT_TRUE(b.Verifiche[0].Soddisfatta());
    EXPECT_FALSE(b.Verifiche[4].Soddisfatta());
    EXPECT_FALSE(b.Verificato());
    EXPECT_EQ(b.Governante()->Nome, "Rottura a blocco del legno");
    // Edges of 16 mm: the strips out to the edges govern the block.
    u.F = 100e3;
    u.E2Piastra = 16;
    const auto e = VerificaUnioneLegno(u);
    EXPECT_NEAR(e.VeffRd / 1e3, 820.439, 5e-3);
    EXPECT_NEAR(e.NtRd / 1e3, 133.747, 5e-3);
    // Two outer 12 mm plates on a 120 mm member, 3 rows of 4: mode (m),
    // each half of the member from its own face; the plates share F.
    TDatiUnioneLegno g = u;
    g.Piastra = TPiastraLegno::DueEsterne;
    g.SpessorePiastra = 12, g.t1 = 120;
    g.PerRiga = 4, g.Righe = 3;
    g.E1Piastra = 30, g.E2Piastra = 25;
    const auto p2 = VerificaUnioneLegno(g);
    ASSERT_TRUE(p2.Progettato) << p2.Messaggio;
    EXPECT_EQ(p2.Connettore.ModoGovernante, "(m)");
    EXPECT_NEAR(p2.Blocco.tef, 42.914, 5e-3);
    EXPECT_NEAR(p2.FbsRd / 1e3, 132.710, 5e-3);
    EXPECT_NEAR(p2.VeffRd / 1e3, 1011.008, 5e-3);
    EXPECT_NEAR(p2.NtRd / 1e3, 397.526, 5e-3);
    EXPECT_NEAR(p2.Verifiche[3].Resistenza, 2 * p2.NtRd, 1e-6);
    EXPECT_NEAR(p2.FbRd / 1e3, 95.262, 5e-3);
    // A wide group in a half of 60 mm: the plug's shear area is held to
    // the whole thickness's.
    const auto largo = RotturaBloccoLegno(6, 3, 84, 48, 84, d, 60, {p2.Blocco.tef, false}, 19.2, 3.5);
    EXPECT_NEAR(largo.Lv, 876.0, 1e-9);
    EXPECT_NEAR(largo.Av, 52560.0, 1e-6);
    EXPECT_NEAR(largo.FbsRk / 1e3, 128.772, 5e-3);
    // The block under the force's component along the grain, and a
    // single row as a strip sheared on both its sides: each fails where
    // the fasteners (and at the angle the splitting) hold.
    const struct {
        double alfa, t1, a1, a2, a4t, a4c, h1, he1, F;
        int righe;
        double FRd, tef, Lt, Lv, FbsRk, FbsRd, componente, F90Rd, traverso;
    } casi[] = {
        {10, 80, 84, 48, 152, 40, 240, 200, 105e3, 2, 109.301, 35.154, 36, 732, 95.326, 101.681, 103.405, 41.385,
         18.233},
        {0, 40, 60, 0, 36, 36, 0, 0, 33e3, 1, 36.959, 20.501, 0, 540, 27.123, 28.932, 33.0, 0, 0},
    };
    for (const auto& c : casi) {
        TDatiUnioneLegno q = u;
        q.Alfa1 = c.alfa, q.t1 = c.t1, q.Righe = c.righe, q.F = c.F;
        q.Distanze = {c.a1, c.a2, 84, 0, c.a4t, c.a4c};
        q.h1 = c.h1, q.he1 = c.he1;
        const auto k = VerificaUnioneLegno(q);
        ASSERT_TRUE(k.Progettato) << c.alfa << " " << k.Messaggio;
        EXPECT_EQ(k.Connettore.ModoGovernante, "(g)");
        EXPECT_NEAR(k.FRd / 1e3, c.FRd, 5e-3);
        ASSERT_TRUE(k.BloccoLegnoCalcolato) << c.alfa;
        EXPECT_NEAR(k.Blocco.tef, c.tef, 5e-3);
        EXPECT_NEAR(k.Blocco.Lt, c.Lt, 1e-9);
        EXPECT_NEAR(k.Blocco.Lv, c.Lv, 1e-9);
        EXPECT_NEAR(k.Blocco.FbsRk / 1e3, c.FbsRk, 5e-3);
        EXPECT_NEAR(k.FbsRd / 1e3, c.FbsRd, 5e-3);
        EXPECT_EQ(k.FendimentoCalcolato, c.alfa > 0);
        EXPECT_NEAR(k.F90Rd / 1e3, c.F90Rd, 5e-3);
        if (k.FendimentoCalcolato)
            EXPECT_NEAR(k.Verifiche.back().Sollecitazione / 1e3, c.traverso, 5e-3);
        EXPECT_EQ(k.Governante()->Nome, "Rottura a blocco del legno");
        EXPECT_NEAR(k.Governante()->Sollecitazione / 1e3, c.componente, 5e-3);
        for (const auto& v : k.Verifiche)
            EXPECT_EQ(v.Soddisfatta(), v.Nome != "Rottura a blocco del legno") << v.Nome;
        EXPECT_FALSE(k.Verificato());
    }
    // Across the grain there is no component along it.
    TDatiUnioneLegno q = u;
    q.Alfa1 = 90, q.Distanze.a4t = 48, q.h1 = 240, q.he1 = 84;
    EXPECT_FALSE(VerificaUnioneLegno(q).BloccoLegnoCalcolato);
    // The plate's own least distances (1.2 d0 = 15.6) and its missing
    // geometry are refused.
    q = u;
    q.E1Piastra = 15;
    EXPECT_EQ(VerificaUnioneLegno(q).Errore, ERR_E1);
    q = u;
    q.E2Piastra = 0;
    EXPECT_EQ(VerificaUnioneLegno(q).Errore, ERR_DatiNonValidi);
    q = u;
    q.ForoPiastra = 10;
    EXPECT_EQ(VerificaUnioneLegno(q).Errore, ERR_DatiNonValidi);
}

TEST(UdfLegno, NumeroEfficaceEDistanze)
{
    EXPECT_NEAR(NumeroEfficace(5, 7 * d, d, 0), 3.6464, 5e-4);
    EXPECT_NEAR(NumeroEfficace(5, 13 * d, d, 0), 4.2567, 5e-4);
    EXPECT_DOUBLE_EQ(NumeroEfficace(5, 7 * d, d, 90), 5);
    EXPECT_DOUBLE_EQ(NumeroEfficace(1, 0, d, 0), 1);
    const struct {
        TConnettoreLegno c;
        double alfa, a1, a2, a3t, a3c, a4t, a4c;
    } minimi[] = {
        {TConnettoreLegno::Bullone, 0, 60, 48, 84, 48, 36, 36},
        {TConnettoreLegno::Bullone, 90, 48, 48, 84, 84, 48, 36},
        {TConnettoreLegno::Spinotto, 0, 60, 36, 84, 36, 36, 36},
        {TConnettoreLegno::Spinotto, 90, 36, 36, 84, 84, 48, 36},
    };
    for (const auto& m : minimi) {
        const auto v = DistanzeMinimeLegno(m.c, d, m.alfa);
        EXPECT_NEAR(v.a1, m.a1, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a2, m.a2, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a3t, m.a3t, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a3c, m.a3c, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a4t, m.a4t, 1e-9) << m.alfa;
        EXPECT_NEAR(v.a4c, m.a4c, 1e-9) << m.alfa;
    }
    // Each distance just below its least value gives its own code; at the
    // least value, or not given, it passes.
    const TDistanzeLegno giuste{60, 48, 84, 48, 36, 36};
    EXPECT_EQ(ControllaDistanzeLegno(TConnettoreLegno::Bullone, d, 0, giuste), ERR_Nessuno);
    EXPECT_EQ(ControllaDistanzeLegno(TConnettoreLegno::Bullone, d, 0, {}), ERR_Nessuno);
    double TDistanzeLegno::*campi[] = {&TDistanzeLegno::a1,  &TDistanzeLegno::a2,  &TDistanzeLegno::a3t,
                                       &TDistanzeLegno::a3c, &TDistanzeLegno::a4t, &TDistanzeLegno::a4c};
    const int codici[] = {ERR_A1, ERR_A2, ERR_A3t, ERR_A3c, ERR_A4t, ERR_A4c};
    for (int i = 0; i < 6; ++i) {
        TDistanzeLegno x = giuste;
        x.*campi[i] -= 0.1;
        EXPECT_EQ(ControllaDistanzeLegno(TConnettoreLegno::Bullone, d, 0, x), codici[i]) << i;
        EXPECT_FALSE(TestoErrore(codici[i]).empty());
    }
}

TEST(UdfLegno, Unione)
{
    // Two rows of 5 bolts along the grain through an inserted 8 mm plate.
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.Piastra = TPiastraLegno::Interna;
    u.PerRiga = 5, u.Righe = 2;
    u.Distanze = {7 * d, 48, 84, 0, 36, 36};
    u.E1Piastra = 40, u.E2Piastra = 30;
    u.F = 100e3;
    const auto r = VerificaUnioneLegno(u);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    EXPECT_NEAR(r.FRd / 1e3, 106.334, 5e-3);
    EXPECT_TRUE(r.Verificato());
    // Across the grain the loaded edge needs (2 + 2 sin 90°) d = 48; then
    // fh,90,k and nef = n.
    u.Alfa1 = 90;
    EXPECT_EQ(VerificaUnioneLegno(u).Errore, ERR_A4t);
    u.Distanze.a4t = 48;
    const auto r90 = VerificaUnioneLegno(u);
    ASSERT_TRUE(r90.Progettato) << r90.Messaggio;
    EXPECT_NEAR(r90.FRd / 1e3, 104.522, 5e-3);
    EXPECT_TRUE(r90.Verifiche[0].Soddisfatta());
    // Without the member's depth its splitting is a check not made, and
    // the joint does not pass.
    EXPECT_EQ(r90.Verifiche.back().Nome, "Fendimento del legno");
    EXPECT_FALSE(r90.Verifiche.back().Calcolata);
    EXPECT_FALSE(r90.Verificato());
    u.F = 110e3;
    EXPECT_FALSE(VerificaUnioneLegno(u).Verifiche[0].Soddisfatta());
    // A spacing below its least value is refused, with no resistance.
    u.Alfa1 = 0;
    u.Distanze.a1 = 50;
    const auto ko = VerificaUnioneLegno(u);
    EXPECT_FALSE(ko.Progettato);
    EXPECT_EQ(ko.Errore, ERR_A1);
    EXPECT_EQ(ko.Messaggio, TestoErrore(ERR_A1));
    EXPECT_EQ(ko.FRd, 0);
    EXPECT_TRUE(ko.Verifiche.empty());
    // A thin screw and a row without its spacing are refused.
    TDatiUnioneLegno v;
    v.Connettore = TConnettoreLegno::Vite;
    v.d = 6;
    EXPECT_EQ(VerificaUnioneLegno(v).Errore, ERR_ConnettoreNonPrevisto);
    TDatiUnioneLegno w;
    w.PerRiga = 3;
    EXPECT_EQ(VerificaUnioneLegno(w).Errore, ERR_DatiNonValidi);
    TDatiUnioneLegno x;
    x.Alfa1 = 120;
    EXPECT_EQ(VerificaUnioneLegno(x).Errore, ERR_DatiNonValidi);
}

// A force that reverses its sense loads the other edge and end in turn
// (riferimenti/forza_che_cambia_verso.py): two rows of three bolts
// through an inserted plate across the grain of a member, the top edge
// 60 and the rows 120 apart, the lower edge at the loaded edge's least
// value (2 + 2 sin 90°) d = 48 or below it, the member splitting from the nearer edge; along the grain an
// unloaded end held at a3,t = max(7 d, 80) = 84 in place of 4 d = 48.
TEST(UdfLegno, ForzaCheCambiaVerso)
{
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.Piastra = TPiastraLegno::Interna;
    u.PerRiga = 3, u.Righe = 2;
    u.Alfa1 = 90;
    u.Distanze = {48, 120, 84, 0, 60, 48};
    u.he1 = 180;
    u.E1Piastra = 40, u.E2Piastra = 30;
    u.F = 20e3;
    const struct {
        double a4c;
        bool bordi;
        int errore;
        double he, F90Rd;
    } casi[] = {
        // One sense: the lower edge unloaded at 3 d, splitting from the top.
        {36, false, ERR_Nessuno, 180, 39260.75},
        // Both senses: 36 below 48 refused, with no resistance.
        {36, true, ERR_A4cDueVersi, 0, 0},
        {47.9, true, ERR_A4cDueVersi, 0, 0},
        // At 48 it holds; the top row 168 from the lower edge governs.
        {48, true, ERR_Nessuno, 168, 30185.14},
    };
    for (const auto& c : casi) {
        auto v = u;
        v.Distanze.a4c = c.a4c;
        v.h1 = v.Distanze.a4t + v.Distanze.a2 + c.a4c;
        v.BordiCaricati = c.bordi;
        const auto r = VerificaUnioneLegno(v);
        EXPECT_EQ(r.Errore, c.errore) << c.a4c << " " << c.bordi;
        if (c.errore != ERR_Nessuno) {
            EXPECT_FALSE(r.Progettato);
            EXPECT_EQ(r.FRd, 0);
            EXPECT_EQ(r.Messaggio, TestoErrore(c.errore));
            continue;
        }
        ASSERT_TRUE(r.FendimentoCalcolato);
        EXPECT_NEAR(r.heFendimento, c.he, 1e-9);
        EXPECT_NEAR(r.F90Rd, c.F90Rd, 0.01);
    }
    // Along the grain, an unloaded end of a support's side.
    TDatiUnioneLegno w;
    w.AcciaioLegno = true;
    w.Piastra = TPiastraLegno::Interna;
    w.PerRiga = 2, w.Righe = 1;
    w.Distanze = {60, 0, 0, 48, 36, 36};
    w.E1Piastra = 40, w.E2Piastra = 30;
    w.F = 5e3;
    EXPECT_EQ(VerificaUnioneLegno(w).Errore, ERR_Nessuno);
    w.EstremiCaricati = true;
    EXPECT_EQ(VerificaUnioneLegno(w).Errore, ERR_A3cDueVersi);
    w.Distanze.a3c = 84;
    EXPECT_EQ(VerificaUnioneLegno(w).Errore, ERR_Nessuno);
    EXPECT_NE(TestoErrore(ERR_A3cDueVersi), TestoErrore(ERR_A3c));
    EXPECT_NE(TestoErrore(ERR_A4cDueVersi), TestoErrore(ERR_A4c));
    // Kept in the designer's file with the joint's service class; a flag
    // neither 0 nor 1 is damage.
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_due_versi";
    fs::remove_all(lavoro);
    auto a = u;
    a.Distanze.a4c = 48, a.h1 = 228, a.BordiCaricati = true, a.ClasseServizio = 3;
    ASSERT_EQ(SalvaUnioniLegno(lavoro, {a, w}), "");
    std::vector<TDatiUnioneLegno> letti;
    std::string errore;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 2u);
    EXPECT_TRUE(letti[0].BordiCaricati && !letti[0].EstremiCaricati);
    EXPECT_TRUE(!letti[1].BordiCaricati && letti[1].EstremiCaricati);
    EXPECT_EQ(letti[0].ClasseServizio, 3);
    EXPECT_EQ(letti[1].ClasseServizio, 0);
    EXPECT_EQ(VerificaUnioneLegno(letti[0]).F90Rd, VerificaUnioneLegno(a).F90Rd);
    std::string t;
    {
        std::ifstream in(FileDatiProgettistaLegno(lavoro), std::ios::binary);
        t.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto fine = t.find('\n', t.find('\n', t.find('\n') + 1) + 1);
    // The two flags and the class, then the flag of a joint designed.
    ASSERT_EQ(t.substr(fine - 8, 8), " 1 0 3 1");
    t.replace(fine - 7, 1, "2");
    std::ofstream(FileDatiProgettistaLegno(lavoro), std::ios::binary) << t;
    EXPECT_FALSE(LeggiUnioniLegno(lavoro, letti, errore));
    EXPECT_NE(errore.find("danneggiati"), std::string::npos) << errore;
    EXPECT_EQ(letti.size(), 2u);
    fs::remove_all(lavoro);
}

// A distance of 0 means no neighbour, end or edge on that side; on a
// member of known depth both edges are there, and where the force is taken
// beyond member 1's end that end is: a 0 there is a fastener on the edge
// or the end, refused by its least value (Table 8.4: a4,t 36, a4,c 36,
// a3,t 84 along the grain), not passed unchecked.
TEST(UdfLegno, DistanzaNullaSuUnLatoCheEsiste)
{
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.Piastra = TPiastraLegno::Interna;
    u.PerRiga = 2, u.Righe = 2;
    u.Distanze = {60, 48, 84, 0, 36, 36};
    u.E1Piastra = 40, u.E2Piastra = 30;
    u.F = 10e3;
    const struct {
        double h1, distanza, a3t, a4t, a4c;
        int errore;
    } casi[] = {
        // Depth and end not given: the zeros are sides without an edge.
        {0, -1, 0, 0, 0, ERR_Nessuno},
        {120, -1, 84, 36, 36, ERR_Nessuno},
        {120, -1, 84, 0, 36, ERR_A4t},
        {120, -1, 84, 36, 0, ERR_A4c},
        {120, 10, 84, 36, 36, ERR_Nessuno},
        {120, 10, 0, 36, 36, ERR_A3t},
    };
    for (const auto& c : casi) {
        auto v = u;
        v.h1 = c.h1, v.he1 = c.h1 > 0 ? c.h1 - 36 : 0;
        v.DistanzaForza = c.distanza;
        v.Distanze.a3t = c.a3t, v.Distanze.a4t = c.a4t, v.Distanze.a4c = c.a4c;
        const auto r = VerificaUnioneLegno(v);
        EXPECT_EQ(r.Errore, c.errore) << c.h1 << " " << c.distanza << " " << c.a3t << " " << c.a4t << " " << c.a4c;
        EXPECT_EQ(r.Progettato, c.errore == ERR_Nessuno);
    }
    // An unloaded end given instead of the loaded one is that end's.
    auto w = u;
    w.h1 = 120, w.he1 = 84, w.DistanzaForza = 10;
    w.Distanze.a3t = 0, w.Distanze.a3c = 48;
    EXPECT_EQ(VerificaUnioneLegno(w).Errore, ERR_Nessuno);
}

// The group's moment: two bolts in one row along the grain, the force
// across it taken at the member's end (riferimenti in
// tests/modules/udf/riferimenti/eccentricita_unioni_legno.py): the lever
// a3,t + a1 / 2 = 114, Ip = 2 (a1 / 2)^2 = 1800, the bolt nearest the end
// F / 2 + F e / a1 = 24 kN across the grain, the other pushed back.
TEST(UdfLegno, MomentoDelGruppo)
{
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.Piastra = TPiastraLegno::Interna;
    u.PerRiga = 2, u.Righe = 1;
    u.Alfa1 = 90;
    u.Distanze = {60, 0, 84, 0, 100, 100};
    u.E1Piastra = 30, u.E2Piastra = 30;
    u.h1 = 200, u.he1 = 100;
    u.F = 10e3;
    u.DistanzaForza = 0;
    const auto r = VerificaUnioneLegno(u);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    ASSERT_TRUE(r.MomentoCalcolato);
    EXPECT_NEAR(r.Leva, 114, 1e-9);
    EXPECT_NEAR(r.Momento, 1.14e6, 1e-6);
    EXPECT_NEAR(r.Ip, 1800, 1e-9);
    EXPECT_NEAR(r.FiEd, 24000, 1e-6);
    EXPECT_NEAR(r.BetaI, 90, 1e-9);
    // At the force's own angle, both planes, nef = n across the grain.
    EXPECT_NEAR(r.FiRd, 2 * r.FvRd, 1e-9);
    EXPECT_NEAR(r.F90Ed, 24000, 1e-6);
    for (const auto& v : r.Verifiche)
        if (v.Nome == "Fendimento del legno") {
            EXPECT_NEAR(v.Sollecitazione, 24000, 1e-6);
        }
    // Not given: no moment, the splitting under the force's share.
    u.DistanzaForza = -1;
    const auto senza = VerificaUnioneLegno(u);
    EXPECT_FALSE(senza.MomentoCalcolato);
    for (const auto& v : senza.Verifiche) {
        EXPECT_EQ(v.Nome.find("più sollecitato"), std::string::npos);
        if (v.Nome == "Fendimento del legno") {
            EXPECT_NEAR(v.Sollecitazione, 10000, 1e-6);
        }
    }
    // One bolt carries no moment; between two timber members the check is
    // not covered: named, the joint not passing; a lever not a number is
    // refused.
    auto uno = u;
    uno.DistanzaForza = 0, uno.PerRiga = 1, uno.Distanze.a1 = 0;
    auto legno = u;
    legno.DistanzaForza = 0, legno.AcciaioLegno = false, legno.Alfa2 = 90, legno.Distanze2 = {60, 0, 84, 0, 48, 36};
    for (const auto& x : {uno, legno}) {
        const auto e = VerificaUnioneLegno(x);
        ASSERT_TRUE(e.Progettato) << e.Messaggio;
        EXPECT_FALSE(e.Verificato());
        EXPECT_FALSE(e.MomentoCalcolato);
        bool nominata = false;
        for (const auto& v : e.Verifiche)
            nominata = nominata || (v.Nome == "Connettore più sollecitato (forza e momento)" && !v.Calcolata);
        EXPECT_TRUE(nominata);
    }
    auto nan = u;
    nan.DistanzaForza = std::nan("");
    EXPECT_EQ(VerificaUnioneLegno(nan).Errore, ERR_DatiNonValidi);
}

// The steel plate carries the group's moment across the gap
// (tests/modules/udf/riferimenti/piastra_tra_i_gruppi.py): its section
// through a line of holes under the whole moment, the shear (with its
// reduction beyond half the plastic shear) and the axial force; two outer
// plates share them. 20 kN on the 60 mm plate of one row bends it beyond
// its 1.797 kN·m.
TEST(UdfLegno, PiastraTraIGruppi)
{
    const struct {
        int righe;
        double a2, F, alfa;
        TPiastraLegno piastra;
        double hp, Wpl, Vpl, MEd, MRd;
        bool regge;
    } casi[] = {
        {1, 0, 10e3, 90, TPiastraLegno::Interna, 60, 6862, 56855.26, 1140000, 1797190.48, true},
        {1, 0, 20e3, 90, TPiastraLegno::Interna, 60, 6862, 56855.26, 2280000, 1797190.48, false},
        {1, 0, 10e3, 60, TPiastraLegno::Interna, 60, 6862, 56855.26, 987268.96, 1792557.38, true},
        {2, 340, 271.4e3, 90, TPiastraLegno::Interna, 400, 284640, 452422.67, 30939600, 71573690.11, true},
        {1, 0, 20e3, 90, TPiastraLegno::DueEsterne, 60, 6862, 56855.26, 1140000, 1797190.48, true},
    };
    for (const auto& c : casi) {
        TDatiUnioneLegno u;
        u.AcciaioLegno = true;
        u.Piastra = c.piastra;
        u.PerRiga = 2, u.Righe = c.righe;
        u.Alfa1 = c.alfa;
        u.Distanze = {60, c.a2, 84, 0, 100, 100};
        u.E1Piastra = 30, u.E2Piastra = 30;
        u.h1 = 500, u.he1 = 400;
        u.F = c.F;
        u.DistanzaForza = 0;
        const auto r = VerificaUnioneLegno(u);
        const std::string caso = std::to_string(c.righe) + " " + std::to_string(c.F) + " " + std::to_string(c.alfa);
        ASSERT_TRUE(r.Progettato) << caso << ": " << r.Messaggio;
        EXPECT_NEAR(r.AltezzaPiastra, c.hp, 1e-9) << caso;
        EXPECT_NEAR(r.WplPiastra, c.Wpl, 1e-6) << caso;
        EXPECT_NEAR(r.VplPiastra, c.Vpl, 0.01) << caso;
        EXPECT_NEAR(r.MPiastraRd, c.MRd, 0.01) << caso;
        const auto f = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const TVerifica& v) {
            return v.Nome == "Flessione della piastra tra i gruppi (con taglio e sforzo normale)";
        });
        ASSERT_NE(f, r.Verifiche.end()) << caso;
        // Checked as its ratio, MEd / MRd.
        EXPECT_DOUBLE_EQ(f->Resistenza, 1.0);
        EXPECT_NEAR(f->Sollecitazione * c.MRd, c.MEd, 0.01) << caso;
        EXPECT_EQ(f->Soddisfatta(), c.regge) << caso;
        if (!c.regge)
            EXPECT_FALSE(r.Verificato()) << caso;
    }
    // No lever given: no moment, no plate between the groups.
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.PerRiga = 2, u.Alfa1 = 90, u.Distanze = {60, 0, 84, 0, 100, 100};
    u.E1Piastra = u.E2Piastra = 30, u.h1 = 200, u.he1 = 100, u.F = 10e3;
    const auto r = VerificaUnioneLegno(u);
    EXPECT_TRUE(std::none_of(r.Verifiche.begin(), r.Verifiche.end(),
                             [](const TVerifica& v) { return v.Nome.find("tra i gruppi") != std::string::npos; }));
}

// The inserted plate pushed across its plane by the member's shear along
// the slot's width (tests/modules/udf/riferimenti/piastra_fuori_piano.py):
// the slot wall's contact within the end distance, the plate's whole section
// at the support's face under both shears, its axial force and its two
// moments. A 60 mm plate holds 3 kN across it and not 6; at 8 kN the
// contact runs past the first fasteners. A shear across it not known is
// named and fails; none, no line.
TEST(UdfLegno, PiastraFuoriDalPiano)
{
    const struct {
        int righe;
        double a2, F, alfa, Fp, hp, l, Fc90, Mz, Vpl, MzRd, rapporto;
        bool contatto, regge;
    } casi[] = {
        {1, 0, 10e3, 90, 3e3, 60, 37.5, 6720, 86250, 72581.18, 251428.57, 0.66122, true, true},
        {1, 0, 10e3, 90, 6e3, 60, 75, 6720, 285000, 72581.18, 251428.57, 1.45170, true, false},
        {1, 0, 10e3, 90, 8e3, 60, 100, 6720, 416000, 72581.18, 251428.57, 1.97273, false, false},
        {2, 60, 20e3, 60, 4e3, 120, 25, 13440, 90000, 145162.35, 502857.14, 0.35653, true, true},
    };
    const auto base = [] {
        TDatiUnioneLegno u;
        u.AcciaioLegno = true;
        u.Piastra = TPiastraLegno::Interna;
        u.PerRiga = 2;
        u.Distanze = {60, 0, 84, 0, 100, 100};
        u.E1Piastra = 30, u.E2Piastra = 30;
        u.h1 = 500, u.he1 = 400;
        u.DistanzaForza = 70;
        u.LiberoPiastra = 10;
        return u;
    };
    const auto trova = [](const TUnioneLegno& r, const std::string& inizio) {
        return std::find_if(r.Verifiche.begin(), r.Verifiche.end(),
                            [&](const TVerifica& v) { return v.Nome.rfind(inizio, 0) == 0; });
    };
    for (const auto& c : casi) {
        auto u = base();
        u.Righe = c.righe, u.Distanze.a2 = c.a2;
        u.F = c.F, u.Alfa1 = c.alfa, u.FTrasversalePiastra = c.Fp;
        const auto r = VerificaUnioneLegno(u);
        const std::string caso = std::to_string(c.righe) + " " + std::to_string(c.Fp);
        ASSERT_TRUE(r.Progettato && r.FuoriPianoCalcolato) << caso << ": " << r.Messaggio;
        EXPECT_NEAR(r.AltezzaPiastraFaccia, c.hp, 1e-9) << caso;
        EXPECT_NEAR(r.lContattoPiastra, c.l, 1e-9) << caso;
        EXPECT_NEAR(r.Fc90RdPiastra, c.Fc90, 1e-6) << caso;
        EXPECT_NEAR(r.MFuoriPiano, c.Mz, 1e-6) << caso;
        EXPECT_NEAR(r.VplzPiastra, c.Vpl, 0.01) << caso;
        EXPECT_NEAR(r.MzPiastraRd, c.MzRd, 0.01) << caso;
        const auto f = trova(r, "Flessione della piastra fuori dal suo piano");
        ASSERT_NE(f, r.Verifiche.end()) << caso;
        EXPECT_NEAR(f->Sollecitazione, c.rapporto, 5e-6) << caso;
        EXPECT_EQ(f->Soddisfatta(), c.regge) << caso;
        const auto k = trova(r, "Compressione del legno contro la piastra");
        ASSERT_NE(k, r.Verifiche.end()) << caso;
        EXPECT_EQ(k->Soddisfatta(), c.contatto) << caso;
        if (!c.regge || !c.contatto)
            EXPECT_FALSE(r.Verificato()) << caso;
    }
    // Not known: named, not passing; none: no line; the support's side of
    // a joint checks the plate with the member's side only.
    for (const double Fp : {-1.0, 0.0}) {
        auto u = base();
        u.F = 10e3, u.Alfa1 = 90, u.FTrasversalePiastra = Fp;
        const auto r = VerificaUnioneLegno(u);
        ASSERT_TRUE(r.Progettato) << r.Messaggio;
        const auto f = trova(r, "Flessione della piastra fuori dal suo piano");
        EXPECT_EQ(f != r.Verifiche.end(), Fp < 0);
        if (f != r.Verifiche.end()) {
            EXPECT_FALSE(f->Soddisfatta());
            EXPECT_FALSE(r.Verificato());
        }
        u.FTrasversalePiastra = 3e3, u.LatoSupporto = true;
        const auto s = VerificaUnioneLegno(u);
        EXPECT_EQ(trova(s, "Flessione della piastra fuori"), s.Verifiche.end());
    }
}

std::string Testo(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    std::string r;
    for (const auto& b : vantor::LeggiRtf(rtf).blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            r += p->testo + "\n";
        else if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& riga : t->righe) {
                for (const auto& c : riga)
                    r += c + "|";
                r += "\n";
            }
    }
    return r;
}

// Each angle's leg on the support pulled off its face: an angle cleat's
// T-stub with prying (riferimenti/squadretta_tstub.py). On the column the
// bolts' pull alone passed; the leg's bending with prying fails it. Its
// toe then presses the support across the grain under the prying force
// the T-stub needs (riferimenti/squadretta_punta.py): none while the heel
// alone carries the pull; on the main beam a thin leg with a short end
// distance near its T-stub's resistance holds and so do its bolts while
// the toe crushes the timber, a joint passed before.
TEST(UdfLegno, SquadrettaTStubSulSupporto)
{
    const struct {
        bool colonna;
        double ta, kmod, e1, Fax, FaxRd, ba, m, n, LbStella, FT1, FT2, FT3, FT, rapporto;
        double Q, l, lef, Aef, Fc90Rd, rapportoPunta;
    } casi[] = {
        {true, 8, 0.8, 20, 16000, 3540.57, 280, 96, 100, 45782.1, 24444.44, 15018.47, 17702.87, 15018.47, 1.06535,
         3626.67, 64.7339, 310, 20067.51, 26756.67, 0.13554},
        {false, 8, 0.8, 20, 7500, 3540.57, 196, 80, 20, 30279.2, 20533.33, 11045.79, 14162.30, 11045.79, 0.67899, 0.0,
         13.5, 40.5, 7938, 10584.0, 0.0},
        {false, 6, 1.1, 16, 7900, 4868.29, 196, 81, 16, 74498.1, 11407.41, 7974.95, 19473.16, 7974.95, 0.99060,
         11118.75, 9.5, 28.5, 5586, 10241.0, 1.08570},
    };
    for (const auto& c : casi) {
        TDatiUnioneLegno u;
        u.Connettore = TConnettoreLegno::Bullone;
        u.d = 12, u.fuk = 800;
        u.AcciaioLegno = true, u.Piastra = TPiastraLegno::Esterna, u.SpessorePiastra = c.ta;
        u.kmod = c.kmod, u.GammaM = 1.5, u.fc90k1 = 2.5;
        u.LatoSupporto = true, u.Gruppi = 2;
        u.E1Piastra = c.e1, u.E2Piastra = 20;
        u.F = 1000, u.Fassiale = c.Fax;
        if (c.colonna) {
            u.t1 = 360, u.h1 = 200, u.he1 = 100, u.Alfa1 = 0;
            u.PerRiga = 5, u.Righe = 1;
            u.Distanze = {60, 0, 0, 48, 100, 100};
        } else {
            u.t1 = 120, u.h1 = 240, u.he1 = 204, u.Alfa1 = 90;
            u.PerRiga = 1, u.Righe = 4;
            u.Distanze = {0, 52, 0, 0, 48, 36};
        }
        const auto r = VerificaUnioneLegno(u);
        ASSERT_TRUE(r.Progettato) << r.Messaggio;
        EXPECT_NEAR(r.FaxRd, c.FaxRd, 0.01);
        EXPECT_TRUE(r.SquadrettaCalcolata);
        EXPECT_TRUE(r.EffettoLeva);
        EXPECT_NEAR(r.baSquadretta, c.ba, 1e-9);
        EXPECT_NEAR(r.mSquadretta, c.m, 1e-9);
        EXPECT_NEAR(r.nSquadretta, c.n, 1e-9);
        EXPECT_NEAR(r.LbStella, c.LbStella, 0.1);
        EXPECT_NEAR(r.FT1Rd, c.FT1, 0.01);
        EXPECT_NEAR(r.FT2Rd, c.FT2, 0.01);
        EXPECT_NEAR(r.FT3Rd, c.FT3, 0.01);
        EXPECT_NEAR(r.FTRdSquadretta, c.FT, 0.01);
        const auto trova = [&](const char* parola) {
            return std::find_if(r.Verifiche.begin(), r.Verifiche.end(),
                                [&](const TVerifica& x) { return x.Nome.find(parola) != std::string::npos; });
        };
        const auto v = trova("T-stub");
        ASSERT_NE(v, r.Verifiche.end());
        EXPECT_NEAR(v->Rapporto(), c.rapporto, 1e-5);
        ASSERT_TRUE(r.PuntaCalcolata);
        EXPECT_NEAR(r.QLeva, c.Q, 0.01);
        EXPECT_NEAR(r.lPunta, c.l, 1e-4);
        EXPECT_NEAR(r.lefPunta, c.lef, 1e-4);
        EXPECT_NEAR(r.AefPunta, c.Aef, 0.01);
        EXPECT_NEAR(r.Fc90RdPunta, c.Fc90Rd, 0.01);
        const auto p = trova("punta della squadretta");
        ASSERT_NE(p, r.Verifiche.end());
        EXPECT_NEAR(p->Rapporto(), c.rapportoPunta, 1e-5);
        // The pull the bolts alone take passes in all; the toe alone fails
        // the third.
        const auto t = std::find_if(r.Verifiche.begin(), r.Verifiche.end(),
                                    [](const TVerifica& x) { return x.Nome == "Trazione dei bulloni"; });
        ASSERT_NE(t, r.Verifiche.end());
        EXPECT_TRUE(t->Soddisfatta());
        for (const auto& x : r.Verifiche) {
            if (&x != &*v && &x != &*p) {
                EXPECT_TRUE(x.Soddisfatta()) << x.Nome;
            }
        }
        EXPECT_EQ(r.Verificato(), c.rapporto <= 1 && c.rapportoPunta <= 1) << c.colonna;
    }
}

TEST(UdfLegno, Relazione)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_legno";
    fs::create_directories(dir);
    // The worked bolt, one through two 80 mm members under 5 kN.
    TDatiUnioneLegno u;
    u.F = 5e3;
    const auto r = VerificaUnioneLegno(u);
    ASSERT_TRUE(r.Verificato());
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "legno.rtf", u, r));
    const std::string t = Testo(dir / "legno.rtf");
    for (const char* atteso : {"(c)|11,05|0,00|11,05|", "Fv,Rk = 11,05 kN per sezione (modo (c)), Fv,Rd = 5,89 kN",
                               "My,Rk = 153,49 Nm", "1 fila di 1", "1 sezione resistente: FRd = 5,89 kN",
                               "UNIONE VERIFICATA"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso << "\n" << t;
    // Timber to timber the block is said not made.
    TDatiUnioneLegno ll = u;
    ll.Distanze.a3t = 84;
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "legno_estremo.rtf", ll, VerificaUnioneLegno(ll)));
    EXPECT_NE(Testo(dir / "legno_estremo.rtf").find("Legno a blocco: non calcolata"), std::string::npos);
    // A refused joint says why and gives no resistance.
    u.PerRiga = 2;
    u.Distanze.a1 = 50;
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "rifiutata.rtf", u, VerificaUnioneLegno(u)));
    const std::string k = Testo(dir / "rifiutata.rtf");
    EXPECT_NE(k.find("UNIONE NON VERIFICATA: " + TestoErrore(ERR_A1)), std::string::npos) << k;
    EXPECT_EQ(k.find("Fv,Rk ="), std::string::npos) << k;
    EXPECT_FALSE(RelazioneUnioneLegno(dir / "manca" / "x.rtf", u, r));
    // The plate's and the timber's block checks in the report.
    TDatiUnioneLegno a;
    a.AcciaioLegno = true;
    a.PerRiga = 5, a.Righe = 2;
    a.Distanze = {7 * d, 48, 84, 0, 36, 36};
    a.E1Piastra = 40, a.E2Piastra = 30;
    a.F = 104e3;
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "piastra.rtf", a, VerificaUnioneLegno(a)));
    const std::string pt = Testo(dir / "piastra.rtf");
    for (const char* atteso :
         {"Fb,Rd = 82,56 kN per connettore, Veff,Rd = 864,47 kN, Nt,Rd = 203,10 kN", "Lnet,t = 36,0 mm, Lnet,v = 732,0 mm, tef = 35,15 mm",
          "Fbs,Rd = 101,68 kN", "Rottura a blocco del legno|104,00 kN|101,68 kN|1,023|non verificata|",
          "Rottura a blocco della piastra|104,00 kN|864,47 kN|"})
        EXPECT_NE(pt.find(atteso), std::string::npos) << atteso << "\n" << pt;
    // Across the grain with no depth given: the splitting not made is
    // named and the joint does not pass.
    a.Alfa1 = 90, a.Distanze.a4t = 48, a.F = 50e3, a.TipoUnione = 1;
    ASSERT_TRUE(RelazioneUnioneLegno(dir / "traverso.rtf", a, VerificaUnioneLegno(a)));
    const std::string tr = Testo(dir / "traverso.rtf");
    for (const char* atteso : {"Legno a blocco: non pertinente (nessuna componente della forza lungo la fibratura)",
                               "Fendimento: non calcolato", "Fendimento del legno|-|-|-|non calcolata|",
                               "Lato del supporto non progettato",
                               "UNIONE NON VERIFICATA"})
        EXPECT_NE(tr.find(atteso), std::string::npos) << atteso << "\n" << tr;
    fs::remove_all(dir);
}

size_t Conta(const std::string& t, const std::string& s)
{
    size_t n = 0;
    for (size_t k = t.find(s); k != std::string::npos; k = t.find(s, k + 1))
        ++n;
    return n;
}

// The outline of a plate joint and of a timber-to-timber one: one sheet
// each that passes the DXF check, a hole per fastener and every spacing
// and distance written on its chain.
TEST(UdfLegno, Disegno)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_legno_dxf";
    fs::create_directories(dir);
    TDatiUnioneLegno u;
    u.AcciaioLegno = true;
    u.PerRiga = 5, u.Righe = 2;
    u.Distanze = {7 * d, 48, 84, 0, 36, 36};
    u.E1Piastra = 40, u.E2Piastra = 30;
    u.F = 100e3;
    TDatiUnioneLegno l;
    l.PerRiga = 3, l.Righe = 1;
    l.Distanze = {60, 0, 84, 0, 36, 36};
    l.Distanze2 = {60, 0, 84, 0, 36, 36};
    l.F = 10e3;
    const struct {
        const char* nome;
        TDatiUnioneLegno dati;
        size_t fori;
        std::vector<std::string> quote;
    } casi[] = {
        {"Piastra", u, 10, {"84", "40", "36", "48", "30"}},
        {"LegnoLegno", l, 3, {"84", "60", "36"}},
    };
    for (const auto& c : casi) {
        const auto r = VerificaUnioneLegno(c.dati);
        ASSERT_TRUE(r.Progettato) << r.Messaggio;
        const auto fogli = DisegnaUnioneLegno(dir / c.nome, c.dati, r);
        ASSERT_EQ(fogli.size(), 1u) << c.nome;
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(Conta(t, "\nCIRCLE\r\n") + Conta(t, "\nCIRCLE\n"), c.fori) << c.nome;
        for (const auto& q : c.quote)
            EXPECT_NE(t.find("\n" + q + "\n"), std::string::npos) << c.nome << " " << q;
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    TDatiUnioneLegno z = u;
    z.E2Piastra = 0;
    EXPECT_TRUE(DisegnaUnioneLegno(dir / "Nessuna", z, VerificaUnioneLegno(z)).empty());
}

// The shoe's and the bearing's own fillets sized by their checks: the
// most loaded line's force per mm, the throat in whole mm from 3 to 0.7 t
// (a larger need fails), and the bill's lengths
// (riferimenti/saldature_scarpa_legno.py). A seat as wide as the flaps'
// outline holds one fillet a flap (the outer corner is flush): the line
// carries the flap alone, a bearing of l 110, h 240 holding a = 3 up to
// N 23.29 kN; a plate on concrete reaching past the flaps takes both.
TEST(UdfLegno, SaldatureDellaScarpaEDellAppoggio)
{
    TDatiAppoggioLegno s;
    s.Scarpa = true;
    s.b = 120, s.h = 240, s.l = 110, s.bContatto = 120, s.l1 = 5000, s.Lamellare = true;
    s.V = 20e3, s.N = 5e3, s.Leva = 10 + 110 / 2.0;
    s.ConBulloni = true;
    auto& u = s.Bulloni;
    u.AcciaioLegno = true, u.Piastra = TPiastraLegno::DueEsterne, u.SpessorePiastra = 8;
    u.t1 = 120, u.h1 = 240, u.he1 = 120, u.F = 5e3;
    u.PerRiga = 2, u.Righe = 1;
    u.Distanze = {60, 0, 84, 0, 120, 120};
    u.E1Piastra = u.E2Piastra = 20;
    TDatiAppoggioLegno a = s;
    a.Scarpa = false, a.ConBulloni = false, a.N = 0;
    a.Supporto = TSupportoAppoggio::LegnoColonna, a.fkSupporto = 24, a.GammaMSupporto = 1.45;
    // The bearing's seat a plate anchored on a concrete column's head
    // (M12 anchors come out: 216 wide, 40 past each flap).
    TDatiAppoggioLegno ac = a;
    ac.Supporto = TSupportoAppoggio::Calcestruzzo, ac.fkSupporto = 25, ac.GammaMSupporto = 1.5;
    ac.ConPiastraCls = true;
    ac.PiastraCls.Appoggio = ac.PiastraCls.AiLati = ac.PiastraCls.Bicchiere = true;
    ac.PiastraCls.fck = 25, ac.PiastraCls.Bs = ac.PiastraCls.Ls = 800, ac.PiastraCls.hSupporto = 700;
    const struct {
        const char* nome;
        const TDatiAppoggioLegno& dati;
        double V, N, Vsu, leva, fwEd, gola, fwRd;
        bool regge;
        int cordoni;
        double lunghezza, ala;
    } casi[] = {{"scarpa 20 kN", s, 20e3, 5e3, 0, 65, 57.4713, 3, 700.9712, true, 1, 1580, 174},
                {"scarpa 400 kN", s, 400e3, 5e3, 0, 65, 1149.4253, 5, 1168.2853, true, 1, 1580, 174},
                {"scarpa 700 kN", s, 700e3, 5e3, 0, 65, 2011.4943, 5, 1168.2853, false, 1, 1580, 174},
                // The back plate's lines govern: as before.
                {"scarpa leva 150", s, 100e3, 5e3, 0, 150, 409.3101, 3, 700.9712, true, 1, 1750, 259},
                {"appoggio senza forze", a, 20e3, 0, 0, 65, 0, 3, 700.9712, true, 1, 220, 110},
                {"appoggio N 10 kN, Vsu 5 kN", a, 20e3, 10e3, 5e3, 65, 323.4576, 3, 700.9712, true, 1, 220, 110},
                {"appoggio N 23 kN", a, 20e3, 23e3, 0, 65, 692.2376, 3, 700.9712, true, 1, 220, 110},
                {"appoggio N 23,5 kN", a, 20e3, 23.5e3, 0, 65, 707.2862, 4, 934.6282, true, 1, 220, 110},
                {"appoggio sul calcestruzzo N 23,5 kN", ac, 20e3, 23.5e3, 0, 65, 353.6431, 3, 700.9712, true, 2, 220,
                 110}};
    for (const auto& c : casi) {
        auto d = c.dati;
        d.V = c.V, d.N = c.N, d.Vsu = c.Vsu, d.Leva = c.leva;
        const auto r = VerificaAppoggioLegno(d);
        ASSERT_TRUE(r.Progettato) << c.nome << " " << r.Messaggio;
        EXPECT_NEAR(r.fwEdSaldature, c.fwEd, 1e-4) << c.nome;
        EXPECT_DOUBLE_EQ(r.GolaSaldature, c.gola) << c.nome;
        EXPECT_NEAR(r.fwRdSaldature, c.fwRd, 1e-4) << c.nome;
        EXPECT_EQ(r.CordoniAlaSede, c.cordoni) << c.nome;
        EXPECT_DOUBLE_EQ(LarghezzaSedeAppoggio(d, r), d.ConPiastraCls ? 216 : 136) << c.nome;
        const auto v = std::find_if(r.Verifiche.begin(), r.Verifiche.end(),
                                    [](const auto& x) { return x.Nome.rfind("Saldature d'angolo", 0) == 0; });
        ASSERT_NE(v, r.Verifiche.end()) << c.nome;
        EXPECT_EQ(v->Nome, std::string("Saldature d'angolo ") + (d.Scarpa ? "della scarpa" : "dell'appoggio") +
                               " (a = " + MmFoglio(c.gola) + " mm)");
        EXPECT_EQ(v->Soddisfatta(), c.regge) << c.nome;
        if (!c.regge)
            EXPECT_FALSE(r.Verificato()) << c.nome;
        // The bill's fillets: one throat over every fillet the check
        // counts (those of the flaps on a plate on concrete are the
        // plate's, as it bills them).
        TPartiUnioneLegno p;
        PartiAppoggioLegno(d, r, p);
        ASSERT_EQ(p.Acciaio.Saldature.size(), 1u) << c.nome;
        EXPECT_DOUBLE_EQ(p.Acciaio.Saldature[0].Gola, d.ConPiastraCls ? d.PiastraCls.Gola : c.gola) << c.nome;
        EXPECT_DOUBLE_EQ(p.Acciaio.Saldature[0].Lunghezza, c.lunghezza) << c.nome;
        // The flaps the fillets run along: 174 long in the shoe.
        ASSERT_FALSE(p.Acciaio.Piastre.empty());
        EXPECT_DOUBLE_EQ(p.Acciaio.Piastre[0].Larghezza(), c.ala) << p.Acciaio.Piastre[0].Nome;
        // The report says which fillets the flaps have on the seat.
        const fs::path rtf = fs::path(MOVRA_TEST_TMP) / "udf_saldature_appoggio.rtf";
        fs::create_directories(rtf.parent_path());
        ASSERT_TRUE(RelazioneAppoggioLegno(rtf, d, r)) << c.nome;
        std::ifstream in(rtf, std::ios::binary);
        const std::string testo{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(testo.find(c.cordoni == 2 ? "ogni ala sulla sede con due cordoni (la sede, larga 216 mm, sporge oltre "
                                              "le ali)"
                                            : "ogni ala sulla sede con il solo cordone interno (la sede, larga 136 "
                                              "mm, a filo delle facce esterne delle ali)"),
                  std::string::npos)
            << c.nome;
        EXPECT_TRUE(std::none_of(p.Acciaio.NonComputate.begin(), p.Acciaio.NonComputate.end(),
                                 [](const auto& x) { return x.find("saldature") != std::string::npos; }))
            << c.nome;
    }
    // The bearing's limit for a = 3 on one line a flap (23.29 kN): the line at fw,Rd.
    {
        auto lim = a;
        lim.N = 23290.17;
        const auto r = VerificaAppoggioLegno(lim);
        EXPECT_DOUBLE_EQ(r.GolaSaldature, 3);
        EXPECT_NEAR(r.fwEdSaldature, r.fwRdSaldature, 1e-3);
    }
    // A steel whose fu the check does not know: not sized, named by the
    // bill, and the shoe does not pass on the checks it made.
    auto x = s;
    x.fyPiastra = 300;
    const auto r = VerificaAppoggioLegno(x);
    EXPECT_DOUBLE_EQ(r.GolaSaldature, 0);
    EXPECT_FALSE(r.Verificato());
    const auto nc = std::find_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& v) { return !v.Calcolata; });
    ASSERT_NE(nc, r.Verifiche.end());
    EXPECT_EQ(nc->Nome, "Saldature d'angolo della scarpa non calcolate (acciaio fy 300 N/mm² non previsto: da "
                        "verificare a parte)");
    EXPECT_EQ(std::count_if(r.Verifiche.begin(), r.Verifiche.end(), [](const auto& v) { return !v.Calcolata; }), 1);
    {
        auto y = s;
        y.fyPiastra = 355;
        EXPECT_TRUE(VerificaAppoggioLegno(y).Verificato());
    }
    TPartiUnioneLegno p;
    PartiAppoggioLegno(x, r, p);
    EXPECT_TRUE(p.Acciaio.Saldature.empty());
    ASSERT_EQ(p.Acciaio.NonComputate.size(), 1u);
    EXPECT_EQ(p.Acciaio.NonComputate[0], "scarpa: saldature della scarpa (non dimensionate dal progettista)");
}

// A shoe with its flaps' bolts and a bearing without: each outline with
// its holes and sizes, the DXF check passed; none for one not designed.
TEST(UdfLegno, DisegnoScarpaEAppoggio)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_appoggi_dxf";
    fs::create_directories(dir);
    TDatiAppoggioLegno s;
    s.Scarpa = true;
    s.b = 120, s.h = 240, s.l = 110, s.bContatto = 120, s.l1 = 5000, s.Lamellare = true;
    s.V = 20e3, s.N = 5e3, s.Leva = 10 + 110 / 2.0;
    s.ConBulloni = true;
    auto& u = s.Bulloni;
    u.AcciaioLegno = true, u.Piastra = TPiastraLegno::DueEsterne, u.SpessorePiastra = 8;
    u.t1 = 120, u.h1 = 240, u.he1 = 120, u.F = 5e3;
    u.PerRiga = 2, u.Righe = 1;
    u.Distanze = {60, 0, 84, 0, 120, 120};
    u.E1Piastra = u.E2Piastra = 20;
    TDatiAppoggioLegno a = s;
    a.Scarpa = false, a.ConBulloni = false, a.N = 0;
    a.Supporto = TSupportoAppoggio::LegnoColonna, a.fkSupporto = 24, a.GammaMSupporto = 1.45;
    // A bearing whose seat is a plate on a concrete column's head, 216
    // wide: 40 past each flap.
    TDatiAppoggioLegno ac = a;
    ac.Supporto = TSupportoAppoggio::Calcestruzzo, ac.fkSupporto = 25, ac.GammaMSupporto = 1.5;
    ac.ConPiastraCls = true;
    ac.PiastraCls.Appoggio = ac.PiastraCls.AiLati = ac.PiastraCls.Bicchiere = true;
    ac.PiastraCls.fck = 25, ac.PiastraCls.Bs = ac.PiastraCls.Ls = 800, ac.PiastraCls.hSupporto = 700;
    const struct {
        const char* nome;
        TDatiAppoggioLegno dati;
        size_t fori;
        // The fillets drawn solid in their corners (the flaps on the seat in
        // section, the outer ones only on a seat reaching past the flaps; a
        // shoe's seat under its back plate too) and the throat on each
        // side of each joint's symbol (ISO 2553: a shoe's flaps on the seat
        // one side, flaps and seat on the back plate both; a bearing's
        // flaps one side, both on the wider plate).
        size_t cordoni, gole;
        std::vector<std::string> quote;
    } casi[] = {
        {"Scarpa", s, 2, 3, 5,
         {"10", "110", "84", "60", "20", "120", "8", "240",
          "Saldature: cordoni d'angolo a = 3 mm sui due lati, le ali sulla sede solo all'interno"}},
        {"Appoggio", a, 0, 2, 1,
         {"110", "120", "8", "240", "Saldature: cordoni d'angolo a = 3 mm, le ali sulla sede solo all'interno"}},
        {"AppoggioCls", ac, 0, 4, 2,
         {"110", "40", "120", "8", "240", "Saldature: cordoni d'angolo a = 3 mm sui due lati di ogni bordo unito"}},
    };
    for (const auto& c : casi) {
        const auto r = VerificaAppoggioLegno(c.dati);
        ASSERT_TRUE(r.Progettato) << r.Messaggio;
        const auto fogli = DisegnaAppoggioLegno(dir / c.nome, c.dati, r);
        ASSERT_EQ(fogli.size(), 1u) << c.nome;
        std::ifstream in(fogli[0], std::ios::binary);
        const std::string t{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(Conta(t, "\nCIRCLE\r\n") + Conta(t, "\nCIRCLE\n"), c.fori) << c.nome;
        EXPECT_EQ(Conta(t, "\nHATCH\r\n") + Conta(t, "\nHATCH\n"), c.cordoni) << c.nome;
        EXPECT_EQ(Conta(t, "\na3\r\n") + Conta(t, "\na3\n"), c.gole) << c.nome;
        // Each on the welds' layer.
        for (auto k = t.find("\nHATCH\n"); k != std::string::npos; k = t.find("\nHATCH\n", k + 1))
            EXPECT_EQ(t.compare(t.find("\n8\n", k), 12, "\n8\nSALDATURE"), 0) << c.nome;
        for (const auto& q : c.quote)
            EXPECT_NE(t.find("\n" + q + "\n"), std::string::npos) << c.nome << " " << q;
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // Bolted to its column: the back plate's view beside, its wings' eight
    // holes more.
    TDatiAppoggioLegno w = s;
    w.ConFissaggio = true;
    auto& f = w.Fissaggio;
    f.AcciaioLegno = true, f.Piastra = TPiastraLegno::Esterna, f.LatoSupporto = true, f.Gruppi = 2;
    f.t1 = 360, f.h1 = 112, f.he1 = 56, f.PerRiga = 4, f.Righe = 1, f.F = 1;
    f.Distanze = {60, 0, 0, 48, 56, 56};
    f.E1Piastra = f.E2Piastra = 20;
    const auto rw = VerificaAppoggioLegno(w);
    ASSERT_TRUE(rw.Fissaggio.Progettato) << rw.Messaggio;
    const auto fw = DisegnaAppoggioLegno(dir / "Fissata", w, rw);
    ASSERT_FALSE(fw.empty());
    std::string tw;
    for (const auto& x : fw) {
        std::ifstream in(x, std::ios::binary);
        tw += std::string{std::istreambuf_iterator<char>(in), {}};
        const auto esito = controllo_dxf::Controlla(x);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    EXPECT_EQ(Conta(tw, "\nCIRCLE\r\n") + Conta(tw, "\nCIRCLE\n"), 10u);
    for (const char* q : {"56", "20", "60", "48", "Piastra d'attacco 360 x 248 mm, ali 112 mm"})
        EXPECT_NE(tw.find(std::string("\n") + q + "\n"), std::string::npos) << q;
    TDatiAppoggioLegno z = s;
    z.b = 0;
    EXPECT_TRUE(DisegnaAppoggioLegno(dir / "Nessuno", z, VerificaAppoggioLegno(z)).empty());
    if (!std::getenv("MOVRA_TIENI_PROVE"))
        fs::remove_all(dir);
}

// The designer's data kept in its folder of the working folder: a second
// opening finds the joints as they were saved; a damaged or newer file,
// or a save that cannot be written, loses nothing.
TEST(UdfLegno, DatiConservati)
{
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_lavoro";
    fs::create_directories(lavoro);
    TDatiUnioneLegno a;
    a.AcciaioLegno = true;
    a.Piastra = TPiastraLegno::DueEsterne;
    a.PerRiga = 5, a.Righe = 2;
    a.Distanze = {7 * d, 48, 84, 0, 36, 36};
    a.E1Piastra = 40, a.E2Piastra = 30;
    a.kmod = 0.9, a.F = 100e3 / 3;
    a.h1 = 240, a.he1 = 204;
    a.TipoUnione = 80, a.Identificativo = "Nodo P=1 F=2 A=7";
    TDatiUnioneLegno b;
    b.Connettore = TConnettoreLegno::Spinotto;
    b.DoppioTaglio = true;
    b.Alfa2 = 90, b.Specie2 = TSpecieLegno::Latifoglia;
    b.t2 = 120, b.F = 5e3;
    // a's bolts pulled along their axes; b is a's support side, in two
    // groups.
    a.Fassiale = 2500, a.fc90k1 = 2.7;
    b.LatoSupporto = true;
    b.QuotaF = 0.25, b.QuotaFassiale = 0.125, b.Gruppi = 2;
    a.DistanzaForza = 70;
    a.GolaSaldatura = 5;
    EXPECT_FALSE(fs::exists(FileDatiProgettistaLegno(lavoro)));
    ASSERT_EQ(SalvaUnioniLegno(lavoro, {a, b}), "");
    EXPECT_EQ(FileDatiProgettistaLegno(lavoro), lavoro / "Kalder" / "kdq_udf.gen");
    ASSERT_TRUE(fs::exists(FileDatiProgettistaLegno(lavoro)));
    std::vector<TDatiUnioneLegno> letti;
    std::string errore;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 2u);
    EXPECT_EQ(letti[0].Piastra, TPiastraLegno::DueEsterne);
    EXPECT_TRUE(letti[0].AcciaioLegno);
    EXPECT_EQ(letti[0].F, a.F);
    EXPECT_EQ(letti[0].E2Piastra, 30);
    EXPECT_EQ(letti[0].h1, 240);
    EXPECT_EQ(letti[0].he1, 204);
    EXPECT_EQ(letti[0].TipoUnione, 80);
    EXPECT_EQ(letti[0].Identificativo, "Nodo P=1 F=2 A=7");
    EXPECT_EQ(letti[1].Identificativo, "");
    EXPECT_EQ(letti[1].Connettore, TConnettoreLegno::Spinotto);
    EXPECT_EQ(letti[1].Specie2, TSpecieLegno::Latifoglia);
    EXPECT_TRUE(letti[1].DoppioTaglio);
    EXPECT_FALSE(letti[0].LatoSupporto);
    EXPECT_TRUE(letti[1].LatoSupporto);
    EXPECT_EQ(letti[0].Gruppi, 1);
    EXPECT_EQ(letti[0].Fassiale, 2500);
    EXPECT_EQ(letti[0].fc90k1, 2.7);
    EXPECT_EQ(letti[1].QuotaF, 0.25);
    EXPECT_EQ(letti[1].QuotaFassiale, 0.125);
    EXPECT_EQ(letti[1].Gruppi, 2);
    EXPECT_EQ(letti[0].DistanzaForza, 70);
    EXPECT_EQ(letti[1].DistanzaForza, -1);
    EXPECT_EQ(letti[0].GolaSaldatura, 5);
    EXPECT_EQ(letti[1].GolaSaldatura, 0);
    for (size_t k = 0; k < 2; ++k) {
        const auto x = VerificaUnioneLegno(k ? b : a), y = VerificaUnioneLegno(letti[k]);
        ASSERT_TRUE(x.Progettato && y.Progettato);
        EXPECT_EQ(x.FRd, y.FRd);
        EXPECT_EQ(x.FbsRd, y.FbsRd);
        EXPECT_EQ(x.FaxRd, y.FaxRd);
    }
    EXPECT_GT(VerificaUnioneLegno(letti[0]).FaxRd, 0);
    // A save that cannot be written keeps the last one.
    const fs::path bloccato = fs::path(MOVRA_TEST_TMP) / "udf_legno_bloccato";
    fs::create_directories(bloccato / "Kalder" / "kdq_udf.gen");
    EXPECT_NE(SalvaUnioniLegno(bloccato, {a}), "");
    EXPECT_TRUE(fs::is_directory(bloccato / "Kalder" / "kdq_udf.gen"));
    const fs::path occupato = fs::path(MOVRA_TEST_TMP) / "udf_legno_occupato";
    fs::create_directories(occupato);
    std::ofstream(occupato / "Kalder") << "x";
    EXPECT_EQ(SalvaUnioniLegno(occupato, {a}),
              "Impossibile creare la cartella \"" + (occupato / "Kalder").string() + "\"");
    // A damaged line, a newer layout, a missing file: refused, the list
    // as it was.
    std::ifstream in(FileDatiProgettistaLegno(lavoro));
    const std::string buono{std::istreambuf_iterator<char>(in), {}};
    in.close();
    const auto Scrivi = [&](const std::string& t) { std::ofstream(FileDatiProgettistaLegno(lavoro)) << t; };
    // A support's side with no joint before it, or after another
    // support's side, belongs to none.
    const auto prima = buono.find('\n', buono.find('\n') + 1) + 1;
    const auto righe = buono.substr(prima);
    const auto rigaA = righe.substr(0, righe.find('\n', righe.find('\n') + 1) + 1);
    const auto rigaB = righe.substr(rigaA.size());
    const std::string casi[] = {buono.substr(0, buono.size() - 10), "MOVRA UNIONI LEGNO 16\n0\n",
                                buono.substr(0, buono.find('\n') + 1) + "3\n",
                                "MOVRA UNIONI LEGNO 3\n1\n" + rigaB,
                                "MOVRA UNIONI LEGNO 3\n3\n" + rigaA + rigaB + rigaB};
    for (const auto& t : casi) {
        Scrivi(t);
        std::vector<TDatiUnioneLegno> v{b};
        EXPECT_FALSE(LeggiUnioniLegno(lavoro, v, errore)) << t;
        EXPECT_NE(errore.find(&t == &casi[1] ? "più recente" : "danneggiati"), std::string::npos) << errore;
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].t2, 120);
    }
    // A file of the first layout: no depth, kind or place, read as not
    // given.
    Scrivi("MOVRA UNIONI LEGNO 1\n1\n0 0 0 0 0 0 1 1 12 800 0 8 385 80 0 385 80 0 0 0 0 0 0 0 0 0 0 0 0 0 "
           "0.8 1.5 5000 275 430 0 0 0 19.2 3.5\n");
    std::vector<TDatiUnioneLegno> v1;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, v1, errore)) << errore;
    ASSERT_EQ(v1.size(), 1u);
    EXPECT_EQ(v1[0].F, 5000);
    EXPECT_EQ(v1[0].h1, 0);
    EXPECT_EQ(v1[0].TipoUnione, 0);
    EXPECT_EQ(v1[0].Identificativo, "");
    // The second layout: no support's sides.
    Scrivi("MOVRA UNIONI LEGNO 2\n1\n0 0 0 0 0 0 1 1 12 800 0 8 385 80 0 385 80 0 0 0 0 0 0 0 0 0 0 0 0 0 "
           "0.8 1.5 5000 275 430 0 0 0 19.2 3.5 240 204 80\nNodo P=1 F=2 A=7\n");
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, v1, errore)) << errore;
    ASSERT_EQ(v1.size(), 1u);
    EXPECT_EQ(v1[0].TipoUnione, 80);
    EXPECT_FALSE(v1[0].LatoSupporto);
    fs::remove(FileDatiProgettistaLegno(lavoro));
    EXPECT_FALSE(LeggiUnioniLegno(lavoro, letti, errore));
    EXPECT_EQ(letti.size(), 2u);
}

// A brace's group on the plate of the joint before it (after its support
// side) is kept with its thrust and its brace, and read back as written;
// a brace's group with no joint before it, or marked as a support's side
// too, belongs to none; a file of the eighth layout reads with no thrust
// and no brace's group.
TEST(UdfLegno, DatiConservatiConControvento)
{
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_controvento";
    fs::remove_all(lavoro);
    TDatiUnioneLegno a;
    a.Connettore = TConnettoreLegno::Spinotto, a.fuk = 360;
    a.PerRiga = 2, a.Righe = 2, a.Distanze = {84, 168, 84, 0, 36, 36};
    a.E1Piastra = a.E2Piastra = 20, a.AcciaioLegno = true, a.t1 = 55, a.h1 = 240, a.he1 = 204;
    a.F = 20000, a.TipoUnione = 1, a.DistanzaForza = 70, a.FTrasversalePiastra = 0, a.LiberoPiastra = 10;
    a.Identificativo = "Nodo P=1 F=1 A=3";
    TDatiUnioneLegno s = a;
    s.LatoSupporto = true, s.QuotaF = 1.75, s.Identificativo.clear();
    TDatiUnioneLegno c = a;
    c.PerRiga = 1, c.F = 15000, c.DistanzaForza = 299.70562748477107, c.LiberoPiastra = 130;
    c.CompressionePiastra = 8000, c.Controvento = 7, c.Identificativo = "Nodo P=1 F=1 A=3 controvento 7";
    ASSERT_EQ(SalvaUnioniLegno(lavoro, {a, s, c}), "");
    std::vector<TDatiUnioneLegno> letti;
    std::string errore;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 3u);
    EXPECT_EQ(letti[0].Controvento, 0);
    EXPECT_EQ(letti[1].Controvento, 0);
    EXPECT_TRUE(letti[1].LatoSupporto);
    EXPECT_EQ(letti[2].Controvento, 7);
    EXPECT_FALSE(letti[2].LatoSupporto);
    EXPECT_EQ(letti[2].CompressionePiastra, 8000);
    EXPECT_EQ(letti[2].DistanzaForza, c.DistanzaForza);
    EXPECT_EQ(letti[2].LiberoPiastra, 130);
    EXPECT_EQ(letti[2].Identificativo, c.Identificativo);
    const auto x = VerificaUnioneLegno(c), y = VerificaUnioneLegno(letti[2]);
    ASSERT_TRUE(x.InstabilitaCalcolata && y.InstabilitaCalcolata);
    EXPECT_EQ(x.NbRdPiastra, y.NbRdPiastra);
    EXPECT_EQ(x.FRd, y.FRd);
    std::string buono;
    {
        std::ifstream in(FileDatiProgettistaLegno(lavoro), std::ios::binary);
        buono.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(buono.rfind("MOVRA UNIONI LEGNO 15\n", 0), 0u);
    // The file's lines: header, count, then two lines a joint, the count
    // of shoes and that of the joints' plates.
    std::vector<std::string> r;
    {
        std::istringstream q(buono);
        for (std::string l; std::getline(q, l);)
            r.push_back(l + "\n");
    }
    ASSERT_EQ(r.size(), 2u + 6u + 2u);
    const std::string testa = r[0];
    const auto scrivi = [&](const std::string& t) {
        std::ofstream(FileDatiProgettistaLegno(lavoro), std::ios::binary) << t;
    };
    // The brace's line alone; marked as a support's side too.
    auto lato = r[6];
    lato.replace(lato.find(" 0 ", lato.find(" 204 1 ")), 3, " 1 ");
    for (const auto& t :
         {testa + "1\n" + r[6] + r[7] + "0\n0\n", testa + "2\n" + r[2] + r[3] + lato + r[7] + "0\n0\n"}) {
        scrivi(t);
        std::vector<TDatiUnioneLegno> v{a};
        EXPECT_FALSE(LeggiUnioniLegno(lavoro, v, errore)) << t;
        EXPECT_NE(errore.find("danneggiati"), std::string::npos) << errore;
        EXPECT_EQ(v.size(), 1u);
    }
    // The eighth layout: the joint and its support side without the
    // ninth's two numbers, the tenth's three and the thirteenth's two flags
    // and service class, and the fourteenth's flag.
    const auto senza = [](std::string l, int n = 9) {
        for (int k = 0; k < n; ++k)
            l.erase(l.rfind(' '));
        return l + "\n";
    };
    scrivi("MOVRA UNIONI LEGNO 8\n2\n" + senza(r[2].substr(0, r[2].size() - 1)) + r[3] +
           senza(r[4].substr(0, r[4].size() - 1)) + r[5] + "0\n");
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 2u);
    for (const auto& u : letti) {
        EXPECT_EQ(u.Controvento, 0);
        EXPECT_EQ(u.CompressionePiastra, 0);
    }
    EXPECT_EQ(letti[0].F, 20000);
    EXPECT_EQ(letti[1].QuotaF, 1.75);
    // The tenth layout: the braces' forces on a plate welded to a steel
    // face kept with its joint; the ninth's line reads none; a negative
    // one is damaged.
    auto w = a;
    w.GolaSaldatura = 5, w.NSaldaturaControventi = 10606.6, w.VSaldaturaControventi = 12000.25,
    w.FacciaSaldatura = 100;
    ASSERT_EQ(SalvaUnioniLegno(lavoro, {w}), "");
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_EQ(letti[0].NSaldaturaControventi, w.NSaldaturaControventi);
    EXPECT_EQ(letti[0].VSaldaturaControventi, w.VSaldaturaControventi);
    EXPECT_EQ(letti[0].FacciaSaldatura, w.FacciaSaldatura);
    EXPECT_EQ(VerificaUnioneLegno(letti[0]).fwEd, VerificaUnioneLegno(w).fwEd);
    std::string dieci;
    {
        std::ifstream in(FileDatiProgettistaLegno(lavoro), std::ios::binary);
        dieci.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto a_capo = dieci.find('\n', dieci.find('\n', dieci.find('\n') + 1) + 1);
    const auto riga = dieci.substr(dieci.find('\n', dieci.find('\n') + 1) + 1,
                                   a_capo - dieci.find('\n', dieci.find('\n') + 1) - 1);
    const auto coda = dieci.substr(a_capo);
    scrivi("MOVRA UNIONI LEGNO 9\n1\n" + senza(riga, 7).substr(0, senza(riga, 7).size() - 1) + coda);
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, letti, errore)) << errore;
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_EQ(letti[0].NSaldaturaControventi, 0);
    EXPECT_EQ(letti[0].VSaldaturaControventi, 0);
    EXPECT_EQ(letti[0].FacciaSaldatura, 0);
    scrivi("MOVRA UNIONI LEGNO 10\n1\n" + senza(riga, 5).substr(0, senza(riga, 5).size() - 1) + " -1" + coda);
    EXPECT_FALSE(LeggiUnioniLegno(lavoro, letti, errore));
    EXPECT_NE(errore.find("danneggiati"), std::string::npos) << errore;
}

// A joint's own plate on concrete is kept with its joint (from the twelfth
// layout): read back whole, every flag and number as written, so that its
// design is the same; a plate that is not its joint's (no such joint, a
// support's side, another kind, twice) or a field that is not a number, a
// flag neither 0 nor 1, a negative size or force is a damaged file whose
// message names the plate's joint, the lists then as they were; the
// eleventh layout holds no plate.
TEST(UdfLegno, PiastreDelleUnioniConservate)
{
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_piastre";
    fs::remove_all(lavoro);
    TDatiUnioneLegno a;
    a.AcciaioLegno = true, a.PerRiga = 2, a.Righe = 2, a.Distanze = {84, 96, 84, 0, 72, 72};
    a.E1Piastra = a.E2Piastra = 24, a.t1 = 56, a.h1 = 240, a.he1 = 168;
    a.F = 26000, a.TipoUnione = 80, a.Identificativo = "Nodo P=1 F=5 A=3";
    TDatiUnioneLegno s = a;
    s.LatoSupporto = true, s.Identificativo.clear();
    TDatiUnioneLegno b = a;
    b.TipoUnione = 83, b.Identificativo = "Nodo P=1 F=9 A=12";
    // The plate of a on a wall's face (typed values), b's socket's back
    // plate on a concrete column's face at its head.
    TDatiPiastraBaseLegno pa;
    pa.TipoUnione = 80, pa.Faccia = pa.Muro = true, pa.Portante = 4;
    pa.b = 120, pa.h = 240, pa.tAnima = 10, pa.LAnima = 216, pa.Gola = 6;
    pa.Nc = 4500.5, pa.Nt = 7500.25, pa.V = 15000.125, pa.FColonna = 26000;
    pa.fck = 30, pa.Bs = 9000, pa.Ls = 6400, pa.hSupporto = 300;
    TDatiPiastraBaseLegno pb = pa;
    pb.TipoUnione = 83, pb.Muro = false, pb.Bicchiere = pb.FiloSuperiore = true, pb.Portante = 17;
    pb.Bs = 300, pb.Ls = 700, pb.fck = 25, pb.fy = 355, pb.fu = 510, pb.BetaW = 0.9;
    ASSERT_EQ(SalvaUnioniLegno(lavoro, {a, s, b}, {}, {{0, pa}, {2, pb}}), "");
    std::vector<TDatiUnioneLegno> unioni;
    std::vector<TDatiAppoggioLegno> appoggi;
    std::vector<TPiastraUnioneLegno> piastre;
    std::string errore;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, appoggi, piastre, errore)) << errore;
    ASSERT_EQ(unioni.size(), 3u);
    ASSERT_EQ(piastre.size(), 2u);
    const auto uguali = [](const TDatiPiastraBaseLegno& x, const TDatiPiastraBaseLegno& y) {
        EXPECT_EQ(x.TipoUnione, y.TipoUnione);
        EXPECT_EQ(x.Portante, y.Portante);
        EXPECT_EQ(x.ColonnaSotto, y.ColonnaSotto);
        for (auto f : {&TDatiPiastraBaseLegno::Bicchiere, &TDatiPiastraBaseLegno::Faccia,
                       &TDatiPiastraBaseLegno::SuTrave, &TDatiPiastraBaseLegno::FiloSuperiore,
                       &TDatiPiastraBaseLegno::Appoggio, &TDatiPiastraBaseLegno::AiLati,
                       &TDatiPiastraBaseLegno::Scarpa, &TDatiPiastraBaseLegno::Muro})
            EXPECT_EQ(x.*f, y.*f);
        for (auto f : {&TDatiPiastraBaseLegno::b, &TDatiPiastraBaseLegno::h, &TDatiPiastraBaseLegno::tAnima,
                       &TDatiPiastraBaseLegno::LAnima, &TDatiPiastraBaseLegno::Gola, &TDatiPiastraBaseLegno::Nc,
                       &TDatiPiastraBaseLegno::Nt, &TDatiPiastraBaseLegno::V, &TDatiPiastraBaseLegno::FColonna,
                       &TDatiPiastraBaseLegno::fck, &TDatiPiastraBaseLegno::Bs, &TDatiPiastraBaseLegno::Ls,
                       &TDatiPiastraBaseLegno::hSupporto, &TDatiPiastraBaseLegno::Leva, &TDatiPiastraBaseLegno::Vsu,
                       &TDatiPiastraBaseLegno::fy, &TDatiPiastraBaseLegno::fu, &TDatiPiastraBaseLegno::BetaW})
            EXPECT_EQ(x.*f, y.*f);
        const auto r = ProgettaPiastraBaseLegno(x), q = ProgettaPiastraBaseLegno(y);
        EXPECT_EQ(r.Progettato, q.Progettato);
        EXPECT_EQ(r.Diametro, q.Diametro);
        EXPECT_EQ(r.Spessore, q.Spessore);
        ASSERT_EQ(r.Verifiche.size(), q.Verifiche.size());
        for (size_t k = 0; k < r.Verifiche.size(); ++k)
            EXPECT_EQ(r.Verifiche[k].Rapporto(), q.Verifiche[k].Rapporto()) << r.Verifiche[k].Nome;
    };
    EXPECT_EQ(piastre[0].Unione, 0u);
    EXPECT_EQ(piastre[1].Unione, 2u);
    uguali(piastre[0].Dati, pa);
    uguali(piastre[1].Dati, pb);
    // A plate of no joint's own line is not saved, the last file intact.
    EXPECT_EQ(SalvaUnioniLegno(lavoro, {a, s}, {}, {{1, pa}}),
              "Piastra sul calcestruzzo senza la sua unione: dati delle unioni in legno non salvati");
    EXPECT_EQ(SalvaUnioniLegno(lavoro, {a}, {}, {{0, pb}}),
              "Piastra sul calcestruzzo senza la sua unione: dati delle unioni in legno non salvati");
    std::string buono;
    {
        std::ifstream in(FileDatiProgettistaLegno(lavoro), std::ios::binary);
        buono.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The plates' section: its count, then a's and b's lines.
    const auto rb = buono.rfind('\n', buono.size() - 2) + 1;
    const auto ra = buono.rfind('\n', rb - 2) + 1;
    const auto rc = buono.rfind('\n', ra - 2) + 1;
    ASSERT_EQ(buono.substr(rc, ra - rc), "2\n");
    const std::string capo = buono.substr(0, rc), lineaA = buono.substr(ra, rb - ra), lineaB = buono.substr(rb);
    ASSERT_EQ(lineaA.rfind("0 80 4 0 0 1 0 0 0 0 0 1 120 240 10 216 6 ", 0), 0u) << lineaA;
    const auto campo = [](std::string l, int i, const std::string& v) {
        // Field i (from 0) of a line replaced by v.
        size_t inizio = 0;
        for (int k = 0; k < i; ++k)
            inizio = l.find(' ', inizio) + 1;
        const auto fine = l.find_first_of(" \n", inizio);
        return l.replace(inizio, fine - inizio, v);
    };
    const std::string nomeA = "la piastra sul calcestruzzo dell'unione \"Nodo P=1 F=5 A=3\" non è leggibile";
    const std::string nomeB = "la piastra sul calcestruzzo dell'unione \"Nodo P=1 F=9 A=12\" non è leggibile";
    const struct {
        const char* caso;
        std::string testo, messaggio;
    } casi[] = {
        {"un flag 2", capo + "2\n" + campo(lineaA, 5, "2") + lineaB, nomeA},
        {"un numero illeggibile", capo + "2\n" + campo(lineaA, 16, "x") + lineaB, nomeA},
        {"una forza negativa", capo + "2\n" + lineaA + campo(lineaB, 17, "-1"), nomeB},
        {"un campo in piu'", capo + "2\n" + lineaA + lineaB.substr(0, lineaB.size() - 1) + " 5\n", nomeB},
        {"un campo in meno", capo + "2\n" + lineaA.substr(0, lineaA.rfind(' ')) + "\n" + lineaB, nomeA},
        {"del lato del supporto", capo + "2\n" + campo(lineaA, 0, "1") + lineaB,
         "la piastra sul calcestruzzo n. 1 non è leggibile"},
        {"di un altro tipo", capo + "2\n" + campo(lineaA, 1, "83") + lineaB, nomeA},
        {"due volte la stessa", capo + "2\n" + lineaA + lineaA, nomeA},
        {"di nessuna unione", capo + "2\n" + campo(lineaA, 0, "3") + lineaB,
         "la piastra sul calcestruzzo n. 1 non è leggibile"},
        {"una riga mancante", capo + "2\n" + lineaA, "la piastra sul calcestruzzo n. 2 non è leggibile"},
        {"piu' piastre che unioni", capo + "4\n" + lineaA + lineaB, "danneggiati"},
    };
    for (const auto& c : casi) {
        std::ofstream(FileDatiProgettistaLegno(lavoro), std::ios::binary) << c.testo;
        std::vector<TPiastraUnioneLegno> prima{{0, pb}};
        std::vector<TDatiUnioneLegno> u{a};
        EXPECT_FALSE(LeggiUnioniLegno(lavoro, u, appoggi, prima, errore)) << c.caso << "\n" << c.testo;
        EXPECT_EQ(errore.rfind("Dati delle unioni in legno danneggiati", 0), 0u) << c.caso << ": " << errore;
        EXPECT_NE(errore.find(c.messaggio), std::string::npos) << c.caso << ": " << errore;
        EXPECT_NE(errore.find(FileDatiProgettistaLegno(lavoro).string()), std::string::npos) << errore;
        ASSERT_EQ(prima.size(), 1u);
        EXPECT_EQ(prima[0].Dati.Portante, 17);
        EXPECT_EQ(u.size(), 1u);
    }
    // The eleventh layout: no plates' section, none read (nor the
    // thirteenth's two flags and service class at the end of a joint's
    // first line, the only lines of more than forty numbers, nor its
    // service class at the end of a shoe's, of more than twenty).
    {
        std::string v11;
        std::istringstream righe(capo);
        for (std::string r; std::getline(righe, r);) {
            if (std::count(r.begin(), r.end(), ' ') > 40)
                for (int k = 0; k < 4; ++k)
                    r.erase(r.rfind(' '));
            else if (std::count(r.begin(), r.end(), ' ') > 20)
                for (int k = 0; k < 2; ++k)
                    r.erase(r.rfind(' '));
            v11 += r + "\n";
        }
        v11.replace(0, v11.find('\n'), "MOVRA UNIONI LEGNO 11");
        std::ofstream(FileDatiProgettistaLegno(lavoro), std::ios::binary) << v11;
        std::vector<TPiastraUnioneLegno> lette{{0, pb}};
        ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, appoggi, lette, errore)) << errore;
        EXPECT_EQ(unioni.size(), 3u);
        EXPECT_TRUE(lette.empty());
    }
    fs::remove_all(lavoro);
}

// The shoes and bearings kept beside the joints: a second opening finds
// them whole (a GL24h 120 x 240 in a shoe, 140 mm seat, kmod 0.8:
// Fc,90,Rd 49 241.38 N, ../riferimenti/scarpe_appoggi_legno.py); a file
// of the joints' first layout holds none; a damaged shoe's line loses
// nothing.
TEST(UdfLegno, AppoggiConservati)
{
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_appoggi";
    fs::remove_all(lavoro);
    TDatiAppoggioLegno s;
    s.TipoUnione = 4, s.Identificativo = "Nodo P=1 F=2 A=7";
    s.b = 120, s.h = 240, s.fc90k = 2.5, s.l1 = 4000, s.Lamellare = true;
    s.kmod = 0.8, s.GammaMLegno = 1.45, s.l = 140, s.bContatto = 120, s.ClasseServizio = 2;
    s.V = 15000, s.N = 3000, s.Leva = 80;
    s.ConBulloni = true;
    s.Bulloni.AcciaioLegno = true, s.Bulloni.Piastra = TPiastraLegno::DueEsterne;
    s.Bulloni.t1 = 120, s.Bulloni.PerRiga = 2, s.Bulloni.Righe = 1;
    s.Bulloni.Distanze = {84, 48, 84, 0, 36, 36};
    s.Bulloni.E1Piastra = 40, s.Bulloni.E2Piastra = 30;
    s.Bulloni.F = 3000, s.Bulloni.TipoUnione = 4;
    // Its fixing through the column (from the sixth layout).
    s.ConFissaggio = true;
    auto& f = s.Fissaggio;
    f.AcciaioLegno = true, f.Piastra = TPiastraLegno::Esterna, f.LatoSupporto = true, f.Gruppi = 2;
    f.t1 = 360, f.h1 = 112, f.he1 = 56, f.PerRiga = 4, f.Righe = 1;
    f.Distanze = {60, 0, 0, 48, 56, 56};
    f.E1Piastra = f.E2Piastra = 20;
    TDatiAppoggioLegno b;
    b.TipoUnione = 12, b.Scarpa = false, b.Specie = TSpecieLegno::Latifoglia;
    b.Supporto = TSupportoAppoggio::Calcestruzzo, b.fkSupporto = 25, b.GammaMSupporto = 1.5;
    b.b = 100, b.h = 200, b.l = 120, b.bContatto = 100, b.V = 8000, b.l1 = 3000;
    TDatiUnioneLegno u;
    u.TipoUnione = 1, u.Identificativo = "Nodo P=2 F=1 A=9";
    ASSERT_EQ(SalvaUnioniLegno(lavoro, {u}, {s, b}), "");
    std::vector<TDatiUnioneLegno> unioni;
    std::vector<TDatiAppoggioLegno> appoggi;
    std::string errore;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, appoggi, errore)) << errore;
    ASSERT_EQ(unioni.size(), 1u);
    EXPECT_EQ(unioni[0].Identificativo, "Nodo P=2 F=1 A=9");
    ASSERT_EQ(appoggi.size(), 2u);
    const auto& s2 = appoggi[0];
    EXPECT_EQ(s2.TipoUnione, 4);
    EXPECT_EQ(s2.Identificativo, "Nodo P=1 F=2 A=7");
    EXPECT_TRUE(s2.Scarpa && s2.Lamellare && s2.ConBulloni);
    EXPECT_EQ(s2.N, 3000);
    EXPECT_EQ(s2.Leva, 80);
    EXPECT_EQ(s2.ClasseServizio, 2);
    EXPECT_EQ(s2.Bulloni.PerRiga, 2);
    EXPECT_EQ(s2.Bulloni.Piastra, TPiastraLegno::DueEsterne);
    EXPECT_EQ(s2.Bulloni.F, 3000);
    EXPECT_EQ(s2.Bulloni.E2Piastra, 30);
    ASSERT_TRUE(s2.ConFissaggio);
    EXPECT_TRUE(s2.Fissaggio.LatoSupporto);
    EXPECT_EQ(s2.Fissaggio.Gruppi, 2);
    EXPECT_EQ(s2.Fissaggio.PerRiga, 4);
    EXPECT_EQ(s2.Fissaggio.Piastra, TPiastraLegno::Esterna);
    EXPECT_EQ(s2.Fissaggio.h1, 112);
    EXPECT_EQ(s2.Fissaggio.Distanze.a3c, 48);
    const auto& b2 = appoggi[1];
    EXPECT_FALSE(b2.Scarpa || b2.ConBulloni || b2.Lamellare || b2.ConFissaggio);
    EXPECT_EQ(b2.Specie, TSpecieLegno::Latifoglia);
    EXPECT_EQ(b2.Supporto, TSupportoAppoggio::Calcestruzzo);
    EXPECT_EQ(b2.fkSupporto, 25);
    EXPECT_EQ(b2.GammaMSupporto, 1.5);
    const auto x = VerificaAppoggioLegno(s), y = VerificaAppoggioLegno(s2);
    ASSERT_TRUE(x.Progettato && y.Progettato) << y.Messaggio;
    EXPECT_NEAR(y.Fc90Rd, 49241.38, 0.01);
    EXPECT_EQ(x.Fc90Rd, y.Fc90Rd);
    EXPECT_EQ(x.Bulloni.FRd, y.Bulloni.FRd);
    EXPECT_EQ(x.Fissaggio.FRd, y.Fissaggio.FRd);
    EXPECT_GT(y.Fissaggio.FRd, 0);
    EXPECT_EQ(VerificaAppoggioLegno(b).FSupportoRd, VerificaAppoggioLegno(b2).FSupportoRd);
    // A shoe on a concrete main beam's face keeps its back plate and the
    // face it was read from (from the eleventh layout): opened without the
    // model it is designed whole again, as before saving.
    {
        TDatiAppoggioLegno c = s;
        c.TipoUnione = 10, c.Identificativo = "Nodo P=1 F=5 A=3";
        c.ConFissaggio = false, c.l = 120, c.Leva = 70;
        c.ConPiastraCls = true;
        auto& p = c.PiastraCls;
        p.TipoUnione = 10, p.Scarpa = p.Faccia = p.Bicchiere = p.SuTrave = true, p.Portante = 9;
        p.fck = 25, p.Bs = 10000, p.Ls = 400, p.hSupporto = 150;
        ASSERT_EQ(SalvaUnioniLegno(lavoro, {u}, {c}), "");
        std::vector<TDatiAppoggioLegno> letti;
        ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, letti, errore)) << errore;
        ASSERT_EQ(letti.size(), 1u);
        const auto& c2 = letti[0];
        ASSERT_TRUE(c2.ConPiastraCls);
        EXPECT_TRUE(c2.PiastraCls.Scarpa && c2.PiastraCls.Faccia && c2.PiastraCls.SuTrave && c2.PiastraCls.Bicchiere);
        EXPECT_FALSE(c2.PiastraCls.FiloSuperiore || c2.PiastraCls.Muro || c2.PiastraCls.Appoggio);
        EXPECT_EQ(c2.PiastraCls.Portante, 9);
        EXPECT_EQ(c2.PiastraCls.Bs, 10000);
        EXPECT_EQ(c2.PiastraCls.Ls, 400);
        EXPECT_EQ(c2.PiastraCls.hSupporto, 150);
        EXPECT_EQ(c2.PiastraCls.fck, 25);
        const auto rc = VerificaAppoggioLegno(c), rc2 = VerificaAppoggioLegno(c2);
        ASSERT_TRUE(rc.Verificato()) << rc.Messaggio;
        ASSERT_TRUE(rc2.Verificato()) << rc2.Messaggio;
        EXPECT_FALSE(rc2.VerificatoInParte());
        EXPECT_EQ(rc2.PiastraCls.Diametro, rc.PiastraCls.Diametro);
        EXPECT_EQ(rc2.PiastraCls.FtFila, rc.PiastraCls.FtFila);
        EXPECT_EQ(rc2.DatiPiastraCls.Leva, 70);
        // A plate line cut short is a damaged file, the lists as they were.
        std::ifstream in(FileDatiProgettistaLegno(lavoro));
        std::string testo{std::istreambuf_iterator<char>(in), {}};
        in.close();
        const auto fine = testo.rfind(' ', testo.size() - 2);
        std::ofstream(FileDatiProgettistaLegno(lavoro)) << testo.substr(0, fine) << "\n";
        std::vector<TDatiAppoggioLegno> prima{c};
        EXPECT_FALSE(LeggiUnioniLegno(lavoro, unioni, prima, errore));
        EXPECT_NE(errore.find("danneggiati"), std::string::npos) << errore;
        ASSERT_EQ(prima.size(), 1u);
        ASSERT_EQ(SalvaUnioniLegno(lavoro, {u}, {s, b}), "");
    }
    // A file of the fifth layout (no fixing's line): its shoes read
    // without a fixing.
    {
        s.ConFissaggio = false;
        ASSERT_EQ(SalvaUnioniLegno(lavoro, {u}, {s, b}), "");
        std::ifstream q(FileDatiProgettistaLegno(lavoro));
        std::string v5{std::istreambuf_iterator<char>(q), {}};
        q.close();
        v5.replace(0, v5.find('\n'), "MOVRA UNIONI LEGNO 5");
        // Nor the seventh's weld, the eighth's plate across its plane, the
        // ninth's thrust and brace, the tenth's braces on the weld and the
        // thirteenth's two flags and service class at the end of a joint's
        // first line (the only lines of more than forty numbers), nor the
        // thirteenth's service class at the end of a shoe's first line (of
        // more than twenty).
        std::string senzaGola;
        std::istringstream righe(v5);
        for (std::string r; std::getline(righe, r);) {
            if (std::count(r.begin(), r.end(), ' ') > 40)
                for (int k = 0; k < 12; ++k)
                    r.erase(r.rfind(' '));
            else if (std::count(r.begin(), r.end(), ' ') > 20)
                for (int k = 0; k < 2; ++k)
                    r.erase(r.rfind(' '));
            senzaGola += r + "\n";
        }
        v5 = senzaGola;
        for (auto k = v5.find("\n0\n"); k != std::string::npos; k = v5.find("\n0\n", k))
            v5.erase(k + 1, 2);
        std::ofstream(FileDatiProgettistaLegno(lavoro)) << v5;
        std::vector<TDatiAppoggioLegno> vecchi;
        ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, vecchi, errore)) << errore << "\n" << v5;
        ASSERT_EQ(vecchi.size(), 2u);
        EXPECT_FALSE(vecchi[0].ConFissaggio);
        EXPECT_EQ(vecchi[0].Bulloni.PerRiga, 2);
        s.ConFissaggio = true;
        ASSERT_EQ(SalvaUnioniLegno(lavoro, {u}, {s, b}), "");
    }
    // The joints alone, as the older callers read them.
    std::vector<TDatiUnioneLegno> soloUnioni;
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, soloUnioni, errore)) << errore;
    EXPECT_EQ(soloUnioni.size(), 1u);
    // A damaged shoe's line: refused, the lists as they were.
    std::ifstream in(FileDatiProgettistaLegno(lavoro));
    std::string t{std::istreambuf_iterator<char>(in), {}};
    in.close();
    const auto Scrivi = [&](const std::string& x) { std::ofstream(FileDatiProgettistaLegno(lavoro)) << x; };
    const auto dove = t.find("\n4 1 1 ") + 1;
    ASSERT_NE(dove, 0u);
    for (const std::string& guasto : {t.substr(0, dove) + "4 1 7 " + t.substr(dove + 6), t.substr(0, dove) + "3\n",
                                      t.substr(0, t.size() - 20)}) {
        Scrivi(guasto);
        EXPECT_FALSE(LeggiUnioniLegno(lavoro, unioni, appoggi, errore)) << guasto;
        EXPECT_NE(errore.find("danneggiati"), std::string::npos) << errore;
        EXPECT_EQ(appoggi.size(), 2u);
    }
    // The first layout: its joint, no shoes.
    Scrivi("MOVRA UNIONI LEGNO 1\n1\n0 0 0 0 0 0 1 1 12 800 0 8 385 80 0 385 80 0 0 0 0 0 0 0 0 0 0 0 0 0 "
           "0.8 1.5 5000 275 430 0 0 0 19.2 3.5\n");
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, appoggi, errore)) << errore;
    ASSERT_EQ(unioni.size(), 1u);
    EXPECT_EQ(unioni[0].F, 5000);
    EXPECT_TRUE(appoggi.empty());
    fs::remove_all(lavoro);
}

} // namespace udf_legno

// Whether a joint, shoe or bearing was designed (or checked), only listed,
// or kept from an older file without saying which ("da verificare") is
// kept with it: each of the table's rows read back as written; a flag
// beyond its layout's is damage; a thirteenth-layout file, which held no
// such flag, reads every one as to be checked, never as checked.
TEST(UdfLegno, CalcolateOppureSoloElencate)
{
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_calcolate";
    fs::remove_all(lavoro);
    std::string errore;
    // (designed, to be checked) of the joint and of the shoe.
    using S = std::pair<bool, bool>;
    for (const S unione : {S{true, true}, S{true, false}, S{false, false}})
        for (const S appoggio : {S{false, false}, S{true, true}, S{true, false}}) {
            TDatiUnioneLegno u;
            u.TipoUnione = 1;
            u.Identificativo = "Nodo 3, trave 7";
            u.Calcolata = unione.first;
            u.DaVerificare = unione.second;
            TDatiAppoggioLegno a;
            a.TipoUnione = 6;
            a.Identificativo = "Nodo 4, trave 8";
            a.Calcolato = appoggio.first;
            a.DaVerificare = appoggio.second;
            ASSERT_EQ(SalvaUnioniLegno(lavoro, {u}, {a}), "");
            std::vector<TDatiUnioneLegno> v;
            std::vector<TDatiAppoggioLegno> w;
            ASSERT_TRUE(LeggiUnioniLegno(lavoro, v, w, errore)) << errore;
            ASSERT_EQ(v.size(), 1u);
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(v[0].Calcolata, unione.first);
            EXPECT_EQ(v[0].DaVerificare, unione.second);
            EXPECT_EQ(w[0].Calcolato, appoggio.first);
            EXPECT_EQ(w[0].DaVerificare, appoggio.second);
        }
    // The last save: the joint only listed. Its first line ends with the
    // flag; a 3 there is damage, and so is a 2 in a fourteenth-layout
    // file, the lists left as they were.
    std::string t;
    {
        std::ifstream in(FileDatiProgettistaLegno(lavoro), std::ios::binary);
        t.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto fine = t.find('\n', t.find('\n', t.find('\n') + 1) + 1);
    ASSERT_EQ(t.substr(fine - 2, 2), " 0");
    std::vector<TDatiUnioneLegno> v{TDatiUnioneLegno{}};
    std::vector<TDatiAppoggioLegno> w;
    for (const auto& [strato, cifra] : std::vector<std::pair<std::string, char>>{{"15", '3'}, {"14", '2'}}) {
        auto guasto = t;
        guasto[fine - 1] = cifra;
        guasto.replace(0, guasto.find('\n'), "MOVRA UNIONI LEGNO " + strato);
        std::ofstream(FileDatiProgettistaLegno(lavoro), std::ios::binary) << guasto;
        EXPECT_FALSE(LeggiUnioniLegno(lavoro, v, w, errore)) << strato;
        EXPECT_NE(errore.find("danneggiati"), std::string::npos) << errore;
        EXPECT_EQ(v.size(), 1u);
    }
    // The thirteenth layout: the flags taken off both first lines.
    std::string v13;
    {
        std::istringstream righe(t);
        for (std::string r; std::getline(righe, r);) {
            if (std::count(r.begin(), r.end(), ' ') > 20)
                r.erase(r.rfind(' '));
            v13 += r + "\n";
        }
    }
    v13.replace(0, v13.find('\n'), "MOVRA UNIONI LEGNO 13");
    std::ofstream(FileDatiProgettistaLegno(lavoro), std::ios::binary) << v13;
    v.clear();
    ASSERT_TRUE(LeggiUnioniLegno(lavoro, v, w, errore)) << errore;
    ASSERT_EQ(v.size(), 1u);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(v[0].Calcolata);
    EXPECT_TRUE(w[0].Calcolato);
    EXPECT_TRUE(v[0].DaVerificare);
    EXPECT_TRUE(w[0].DaVerificare);
}

// A shoe's steel takes the γM0 its designer's file keeps, never below the
// code's (scarpa_gamma_m0.py, kind 05 of scarpe_appoggi_legno.py: GL24h
// 120 x 240 on a seat 110 mm, V 15 kN, S275 8 mm): none kept (0, an old
// file's), the code's 1.05, 1.00 raised to it: the seat's bending 0.48812,
// each flap's shear resistance 290324.71 N; 1.30 kept: 0.60434, 234493.03
// N; under NTC 2018 and under the Eurocodes with the Italian annex alike.
// Kept through the file, a layout older than today's read alike.
TEST(UdfLegno, ScarpaColCoefficienteSalvatoMaiSottoLaNormativa)
{
    TDatiAppoggioLegno s;
    s.Scarpa = true;
    s.TipoUnione = 5, s.Identificativo = "Nodo P=1 F=1 A=3";
    s.b = 120, s.h = 240, s.l = 110, s.bContatto = 120, s.l1 = 5000, s.Lamellare = true;
    s.V = 15e3, s.Leva = 10 + 110 / 2.0;
    const struct {
        double salvato, gamma, flessione, taglio;
    } casi[] = {{0.0, 1.05, 0.48812, 290324.71},
                {1.05, 1.05, 0.48812, 290324.71},
                {1.0, 1.05, 0.48812, 290324.71},
                {-1.0, 1.05, 0.48812, 290324.71},
                {1.30, 1.30, 0.60434, 234493.03}};
    const fs::path lavoro = fs::path(MOVRA_TEST_TMP) / "udf_legno_scarpa_gamma";
    for (const auto& k : casi)
        for (const auto norma : {vantor::TNormativa::DM2018, vantor::TNormativa::Eurocodici}) {
            const TNormaUnioni n(norma);
            auto d = s;
            d.GammaM0 = k.salvato;
            EXPECT_DOUBLE_EQ(GammaM0Scarpa(d), k.gamma) << k.salvato;
            const auto r = VerificaAppoggioLegno(d);
            EXPECT_NEAR(r.MFondoEd / r.MFondoRd, k.flessione, 5e-6) << k.salvato;
            EXPECT_NEAR(r.VAlaRd, k.taglio, 0.01) << k.salvato;
            if (k.salvato < 0)
                continue;
            // Through the file, today's layout and the one before it.
            for (const bool vecchio : {false, true}) {
                fs::remove_all(lavoro);
                ASSERT_EQ(SalvaUnioniLegno(lavoro, {}, {d}), "");
                if (vecchio) {
                    const auto file = FileDatiProgettistaLegno(lavoro);
                    std::ifstream in(file, std::ios::binary);
                    std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                    in.close();
                    const std::string oggi = "MOVRA UNIONI LEGNO 15\n";
                    ASSERT_EQ(testo.rfind(oggi, 0), 0u);
                    testo.replace(0, oggi.size(), "MOVRA UNIONI LEGNO 14\n");
                    std::ofstream(file, std::ios::binary) << testo;
                }
                std::vector<TDatiUnioneLegno> unioni;
                std::vector<TDatiAppoggioLegno> appoggi;
                std::string errore;
                ASSERT_TRUE(LeggiUnioniLegno(lavoro, unioni, appoggi, errore)) << errore;
                ASSERT_EQ(appoggi.size(), 1u);
                EXPECT_DOUBLE_EQ(appoggi[0].GammaM0, k.salvato) << vecchio;
                const auto l = VerificaAppoggioLegno(appoggi[0]);
                EXPECT_NEAR(l.MFondoEd / l.MFondoRd, k.flessione, 5e-6) << k.salvato << " " << vecchio;
                EXPECT_NEAR(l.VAlaRd, k.taglio, 0.01) << k.salvato << " " << vecchio;
            }
        }
    fs::remove_all(lavoro);
}
