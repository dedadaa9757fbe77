// The column window's rows of the foot's own deformation capacity, read
// from a record written by the assessment's own writer: the foot's two
// directions without section and combination numbers, the block's foot
// code deciding the group, in the ultimate and the collapse groups. The
// figures are those of riferimenti/capdef_piede_finestra.py (chord rotation
// capacity over demand, Circolare 2019 C8.7.2.3).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/strengthening/UCapacitaDeformativaPilastro.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UVerificheSLU2.h"

namespace {

using checks::TRisultatiElemento;

checks::TVoceCapacitaCorda VocePiedeFin(int sez, int comb, double N, double M, double dom, double cap)
{
    checks::TVoceCapacitaCorda v;
    v.Sezione = sez, v.Combinazione = comb;
    v.N = N, v.M = M, v.Domanda = dom, v.Capacita = cap, v.Rapporto = cap / dom;
    return v;
}

// Head passed in both directions; the foot fails in X (S 0.80) and passes
// in Y (S 5.00).
checks::TEsitoCapDefPilastro EsitoPiedeFin(bool piedeOk)
{
    checks::TEsitoCapDefPilastro e;
    e.Eseguita = true;
    e.Capacita.Voci[0][0] = VocePiedeFin(1, 2, -150000, 2500000, 0.020, 0.030);
    e.Capacita.Voci[0][1] = VocePiedeFin(1, 7, -150000, 1000000, 0.010, 0.030);
    e.Capacita.Voci[1][0] = VocePiedeFin(3, 4, -162000, 2800000, piedeOk ? 0.010 : 0.025, 0.020);
    e.Capacita.Voci[1][1] = VocePiedeFin(3, 6, -162000, 900000, 0.004, 0.020);
    e.Capacita.Verificata = piedeOk;
    return e;
}

std::unique_ptr<checkdata::TColonna> ColonnaPiedeFin(int ls, bool piedeOk)
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->EsitoVerifica = piedeOk ? checkdata::EV_OK : checkdata::EV_KO;
    c->Luce = 330;
    c->Mat_CA.PreFle(0).SetBool(checkdata::TColonnaPreFleSLU::Eseguita, true);
    checks::ScriviCapacitaDeformativaPilastro(*c, ls, EsitoPiedeFin(piedeOk), true, true);
    return c;
}

// The groups captioned `nome` under `padre`, in order.
std::vector<int> GruppiPiedeFin(const TRisultatiElemento& r, int padre, const std::string& nome)
{
    std::vector<int> v;
    for (int f : r.Figli(padre))
        if (r.Righe[static_cast<std::size_t>(f)].Didascalia == nome)
            v.push_back(f);
    return v;
}

const checks::TRigaRisultato* RigaPiedeFin(const TRisultatiElemento& r, int da, std::vector<std::string> passi)
{
    int i = da;
    for (const auto& p : passi) {
        i = r.Cerca(i, p);
        if (i < 0)
            return nullptr;
    }
    return &r.Righe[static_cast<std::size_t>(i)];
}

} // namespace

TEST(CapDefPiedeFinestra, RigheDelPiedeDalRecord)
{
    const auto c = ColonnaPiedeFin(0, false);
    const auto r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
    const int slv = r.Cerca(-1, "Slv");
    ASSERT_GE(slv, 0);
    // The head-and-foot group first, then the foot's own.
    const auto g = GruppiPiedeFin(r, slv, "Capacità deformazione");
    ASSERT_EQ(g.size(), 2u);
    const int piede = g[1];
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(piede)].Esito, 1);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(piede)].Messaggio, checks::TestoMessaggioVerifica(checks::CodiceSluNonVerificata));
    ASSERT_EQ(r.Figli(piede).size(), 1u);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Figli(piede)[0])].Didascalia, "Piede");
    // The foot's tab.
    EXPECT_EQ(r.Sezioni[static_cast<std::size_t>(r.SezioneRiga(r.Cerca(piede, "Piede")) - 1)], "Piede");
    struct TCaso {
        const char* dir;
        const char* cap;
        const char* val;
    } casi[] = {
        {"Direzione X", "Nsd [daN]", "162000"}, {"Direzione X", "Msd [daNm]", "28000.00"},
        {"Direzione X", "Domanda", "0.02500"},  {"Direzione X", "Capacità", "0.02000"},
        {"Direzione X", "S", "0.80"},           {"Direzione Y", "Nsd [daN]", "162000"},
        {"Direzione Y", "Msd [daNm]", "9000.00"}, {"Direzione Y", "Domanda", "0.00400"},
        {"Direzione Y", "S", "5.00"},
    };
    for (const auto& k : casi) {
        const auto* riga = RigaPiedeFin(r, piede, {"Piede", k.dir, k.cap});
        ASSERT_NE(riga, nullptr) << k.dir << "/" << k.cap;
        EXPECT_EQ(riga->Valore, k.val) << k.dir << "/" << k.cap;
    }
    const auto* sx = RigaPiedeFin(r, piede, {"Piede", "Direzione X", "S"});
    EXPECT_EQ(sx->Esito, 1);
    EXPECT_EQ(sx->Messaggio, "Non verificato");
    EXPECT_EQ(RigaPiedeFin(r, piede, {"Piede", "Direzione Y", "S"})->Esito, 0);
    EXPECT_EQ(RigaPiedeFin(r, piede, {"Piede", "Direzione X"})->Esito, 1);
    EXPECT_EQ(RigaPiedeFin(r, piede, {"Piede", "Direzione Y"})->Esito, 0);
    // No section or combination numbers in the foot's own rows; the
    // head-and-foot group keeps them.
    EXPECT_EQ(RigaPiedeFin(r, piede, {"Piede", "Direzione X", "Num Sez"}), nullptr);
    EXPECT_EQ(RigaPiedeFin(r, piede, {"Piede", "Direzione X", "Num Cdc"}), nullptr);
    ASSERT_NE(RigaPiedeFin(r, g[0], {"Piede", "Direzione X", "Num Cdc"}), nullptr);
    EXPECT_EQ(RigaPiedeFin(r, g[0], {"Piede", "Direzione X", "Num Cdc"})->Valore, "4");
    // The foot's code is said by its own group, not again among the
    // code's prescriptions.
    EXPECT_LT(r.Cerca(slv, "Prescrizioni di normativa"), 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(slv)].Esito, 1);
    // Older codes: the rotations in radians.
    const auto r5 = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2008);
    const auto g5 = GruppiPiedeFin(r5, r5.Cerca(-1, "Slv"), "Capacità deformazione");
    ASSERT_EQ(g5.size(), 2u);
    ASSERT_NE(RigaPiedeFin(r5, g5[1], {"Piede", "Direzione X", "Domanda [rad]"}), nullptr);
    EXPECT_EQ(RigaPiedeFin(r5, g5[1], {"Piede", "Direzione X", "Capacità [rad]"})->Valore, "0.02000");
}

TEST(CapDefPiedeFinestra, PiedeVerificatoERecordPrecedenti)
{
    // The foot passing: its group passed, no "Non verificato".
    {
        const auto c = ColonnaPiedeFin(0, true);
        const auto r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
        const auto g = GruppiPiedeFin(r, r.Cerca(-1, "Slv"), "Capacità deformazione");
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(g[1])].Esito, 0);
        const auto* sx = RigaPiedeFin(r, g[1], {"Piede", "Direzione X", "S"});
        ASSERT_NE(sx, nullptr);
        EXPECT_EQ(sx->Valore, "2.00");
        EXPECT_EQ(sx->Esito, 0);
        EXPECT_TRUE(sx->Messaggio.empty());
    }
    // The collapse state's block: its foot rows in "Slc", none in "Slv".
    {
        const auto c = ColonnaPiedeFin(1, false);
        const auto r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
        EXPECT_EQ(GruppiPiedeFin(r, r.Cerca(-1, "Slv"), "Capacità deformazione").size(), 0u);
        const int slc = r.Cerca(-1, "Slc");
        ASSERT_GE(slc, 0);
        const auto g = GruppiPiedeFin(r, slc, "Capacità deformazione");
        ASSERT_EQ(g.size(), 2u);
        EXPECT_EQ(RigaPiedeFin(r, g[1], {"Piede", "Direzione X", "S"})->Valore, "0.80");
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(slc)].Esito, 1);
    }
    // A record of an earlier run: the head-and-foot rows only; a foot code
    // without its flag is still said among the prescriptions.
    {
        auto c = ColonnaPiedeFin(0, false);
        const auto pf = c->Mat_CA.PreFle(0);
        pf.SetBool(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + 68, false);
        const auto r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
        const int slv = r.Cerca(-1, "Slv");
        EXPECT_EQ(GruppiPiedeFin(r, slv, "Capacità deformazione").size(), 1u);
        EXPECT_GE(r.Cerca(slv, "Prescrizioni di normativa"), 0);
    }
}

// The section rows of a strengthened column of the assessment: the confined
// concrete the check used (fccd written in MPa, shown in daN/cm²: 21.5 MPa
// is 215.00 daN/cm²) and the added longitudinal area; an entry without
// strengthening (or of an older run) shows none of them.
TEST(RinforzoSezioniColonnaFinestra, CalcestruzzoConfinatoEArmatureAggiunte)
{
    using P = checkdata::TColonnaPreFleSLU;
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->EsitoVerifica = checkdata::EV_OK;
    const auto pf = c->Mat_CA.PreFle(0);
    pf.SetBool(P::Eseguita, true);
    for (std::size_t s = 0; s < 3; ++s)
        pf.Set<float>(P::ValResSezTrave + 140 * s + 24, 1.5f); // S
    const std::size_t piede = P::ValResSezTrave;               // entry 0: the foot
    pf.Set<float>(piede + 64, 1), pf.Set<float>(piede + 68, 4.5f), pf.Set<float>(piede + 72, 1);
    pf.Set<float>(piede + 76, 21.5f), pf.Set<float>(piede + 80, 0.0082f);
    auto r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
    const std::string sez = "Slv/Flessione Composta Deviata/";
    // Captions with a slash in their unit: found under their section row.
    auto cella = [&](const std::string& p) {
        const std::size_t k = p.find('/');
        const int g = r.Percorso(sez + p.substr(0, k));
        const int i = g < 0 ? -1 : r.Cerca(g, p.substr(k + 1));
        return i < 0 ? std::string("<manca>") : r.Righe[static_cast<std::size_t>(i)].Valore;
    };
    EXPECT_EQ(cella("Piede/fccd [daN/cm²]"), "215.00");
    EXPECT_EQ(cella("Piede/epsccu"), "0.0082");
    EXPECT_EQ(cella("Piede/Af rinforzi [cm²]"), "4.50");
    EXPECT_EQ(cella("Piede/ffdd [MPa]"), "<manca>");
    EXPECT_EQ(cella("Testa/fccd [daN/cm²]"), "<manca>");
    EXPECT_EQ(cella("Testa/Af rinforzi [cm²]"), "<manca>");
    // The strips' design stress and strain when the check gives them.
    pf.Set<float>(piede + 84, 250.0f), pf.Set<float>(piede + 88, 0.0045f);
    r = checks::RisultatiColonnaCA(*c, true, vantor::TNormativa::DM2018);
    EXPECT_EQ(cella("Piede/ffdd [MPa]"), "250.00");
    EXPECT_EQ(cella("Piede/epsfdd"), "0.0045");
}
