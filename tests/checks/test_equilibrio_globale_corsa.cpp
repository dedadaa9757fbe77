// The framed example on its nine plinths: the check run checks the whole
// building against sliding on its foundation plane and overturning under
// the seismic base shear before the member checks, writes ".Eq_Globale"
// and puts a failed direction in its log and in its outcome. Figures from
// riferimenti/equilibrio_globale.py (NTC 2018 §7.2.1, §6.2.4.1 EQU).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/global/UEquilibrioGlobaleModello.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Strati.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

esempio_test::TEsempioCalcolato& EsempioEquilibrio()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = std::make_unique<esempio_test::TEsempioCalcolato>();
        esempio_test::CalcolaModello(*e, "equilibrio_globale_corsa", [](nubrel::TInputMovra& m) {
            nubrel::CreaEdificioEsempio(m);
            nubrel::PlintiSuStratiEsempio(m);
        });
    }
    return *e;
}

// The settings of the example: drained δ 24°, adhesion 0.05 daN/cm²
// drained and 0.1 undrained, favourable factors 1.0 / 0.8 / 0, passive
// thrust halved; pivots on the edges of the plan at the foundation level.
void PreferenzeEquilibrio(checkdata::TPreferenzeVerifiche_Varie& v, bool esegui)
{
    v.Scorrimento_Esegui = esegui;
    v.Ribaltamento_Esegui = esegui;
    v.Scorrimento_Bt = esegui;
    v.Scorrimento_Delta = 24;
    v.Scorrimento_AderDren = 0.05f;
    v.Scorrimento_AderNoDren = 0.1f;
    v.Scorrimento_GammaG1 = 1.0f;
    v.Scorrimento_GammaG2 = 0.8f;
    v.Scorrimento_GammaQ = 0;
    v.Scorrimento_SpintaPass = 0.5f;
    v.Ribaltamento_GammaG1 = 0.9f;
    v.Ribaltamento_GammaG2 = 0.8f;
    v.Ribaltamento_GammaQ = 0;
    v.Ribaltamento_SpintaPass = 0.5f;
    v.Ribaltamento_SismaXpos = {1000, 0};
    v.Ribaltamento_SismaXneg = {0, 0};
    v.Ribaltamento_SismaYpos = {1000, 0};
    v.Ribaltamento_SismaYneg = {0, 0};
}

struct TRipristinaPreferenze {
    checkdata::TPreferenzeVerifiche salva = checkdata::PreferenzeVerifiche();
    ~TRipristinaPreferenze() { checkdata::PreferenzeVerifiche() = salva; }
};

} // namespace

// Figures of riferimenti/equilibrio_globale.py.
constexpr double RifArea = 810000.0, RifSa = 268.005374, RifV = 140286.197096, RifN = 465902.5,
                 RifRd = 247933.157557, RifS = 1.767338, RifRdBt = 81000.0, RifSBt = 0.577391, RifNr = 428496.25,
                 RifMstab = 214248125.0, RifMrib = 84275249.471101, RifSRib = 2.542243;

// The record gathered from the model and the analysis: the example's data
// as the hand calculation takes them.
TEST(EquilibrioGlobaleCorsa, DatiDelModello)
{
    auto& e = EsempioEquilibrio();
    ASSERT_TRUE(e.Riuscito);
    checkdata::TPreferenzeVerifiche_Varie v{};
    PreferenzeEquilibrio(v, true);
    const auto d = AssemblaEquilibrioStruttura(e.Modello, e.Calcolo, v, false);
    double G1 = 0, G2 = 0, Q = 0, W = 0;
    for (const auto& p : d.piani) {
        G1 += p.G1;
        G2 += p.G2;
        Q += p.Q;
        W += p.W + p.psi2 * p.Qs;
    }
    EXPECT_NEAR(d.areaTot, RifArea, 1e-6);  // nine plinths 300 x 300
    EXPECT_NEAR(G1, 374062.5, 0.5);         // the plinths' 9 x 18,000 daN among them
    EXPECT_NEAR(G2, 114800.0, 0.5);
    EXPECT_NEAR(Q, 54000.0, 0.5);
    EXPECT_NEAR(W, 497300.0 + 0.3 * 54000.0, 1.0);
    EXPECT_NEAR(d.SaX, RifSa, 1e-5 * RifSa);
    EXPECT_DOUBLE_EQ(d.g, 981.0);
    EXPECT_NEAR(d.xG, 500.0, 0.01);
    EXPECT_NEAR(d.zG, 600.738, 0.01);
    EXPECT_DOUBLE_EQ(d.attrito, 24.0);
    EXPECT_NEAR(d.aderenza, 0.05, 1e-7);
    EXPECT_TRUE(d.ribaltamento);
    // The short-term record: friction 0, the undrained adhesion, no
    // overturning.
    const auto b = AssemblaEquilibrioStruttura(e.Modello, e.Calcolo, v, true);
    EXPECT_DOUBLE_EQ(b.attrito, 0.0);
    EXPECT_NEAR(b.aderenza, 0.1, 1e-7);
    EXPECT_FALSE(b.ribaltamento);
}

// The whole run: the file before the member checks with the hand figures,
// the undrained sliding failing in the log and in the run's outcome.
TEST(EquilibrioGlobaleCorsa, CorsaScriveIlFileEFallisceABreveTermine)
{
    auto& e = EsempioEquilibrio();
    ASSERT_TRUE(e.Riuscito);
    TRipristinaPreferenze rp;
    checkdata::ImpostaPreferenzeVerificheDefault(e.Modello, false);
    PreferenzeEquilibrio(checkdata::PreferenzeVerifiche().Varie, true);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const std::string file = e.Base + ".Eq_Globale";
    fs::remove(file);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    ASSERT_TRUE(mv.Esegui(false));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), TDatiEquilibrioGlobale::Dimensione);
    TDatiEquilibrioGlobale d;
    LeggiFileEquilibrioGlobale(d, file);
    for (int k : {XPos, XNeg}) {
        SCOPED_TRACE(k);
        const auto& s = d.scorrimentoLungo[static_cast<std::size_t>(k)];
        EXPECT_NEAR(s.AreaTot, RifArea, 1e-6);
        EXPECT_NEAR(s.N, RifN, 1.0);
        EXPECT_NEAR(s.Vd, RifV, 2e-5 * RifV);
        EXPECT_NEAR(s.Rd, RifRd, 2e-5 * RifRd);
        EXPECT_NEAR(s.S, RifS, 1e-4);
        EXPECT_FLOAT_EQ(s.CoeffS, 1.1f);
        EXPECT_EQ(s.cod, 0);
        const auto& b = d.scorrimentoBreve[static_cast<std::size_t>(k)];
        EXPECT_FLOAT_EQ(b.attrito, 0.0f);
        EXPECT_NEAR(b.Rd, RifRdBt, 1e-2);  // the adhesion is kept as a float
        EXPECT_NEAR(b.S, RifSBt, 1e-4);
        EXPECT_EQ(b.cod, 1);
    }
    const auto& r = d.ribaltamento[XPos];
    EXPECT_FLOAT_EQ(r.p.x, 1000.0f);
    EXPECT_NEAR(r.N, RifNr, 1.0);
    EXPECT_NEAR(r.Mstab, RifMstab, 1e-5 * RifMstab);
    EXPECT_NEAR(r.Mrib, RifMrib, 3e-5 * RifMrib);
    EXPECT_NEAR(r.S, RifSRib, 1e-4);
    EXPECT_EQ(r.cod, 0);
    // The short-term call computes no overturning: its block keeps the pivots.
    EXPECT_FLOAT_EQ(d.ribaltamentoBreve[XPos].p.x, 1000.0f);
    EXPECT_EQ(d.ribaltamentoBreve[XPos].Mrib, 0.0);
    const std::string t = g.Testo();
    EXPECT_NE(t.find("Scorrimento globale a breve termine (non drenato) in direzione X+ non verificato"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("Scorrimento globale a lungo termine"), std::string::npos);
    EXPECT_EQ(mv.EsitoVerificheGlob, EVG_Negativo);
    EXPECT_FALSE(mv.Completate());
}

// Sliding and overturning not asked: the run leaves no file (an old one
// goes) and says nothing of them.
TEST(EquilibrioGlobaleCorsa, PreferenzeSpenteNessunFile)
{
    auto& e = EsempioEquilibrio();
    ASSERT_TRUE(e.Riuscito);
    TRipristinaPreferenze rp;
    checkdata::ImpostaPreferenzeVerificheDefault(e.Modello, false);
    PreferenzeEquilibrio(checkdata::PreferenzeVerifiche().Varie, false);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const std::string file = e.Base + ".Eq_Globale";
    TDatiEquilibrioGlobale vecchio;
    ScriviFileEquilibrioGlobale(vecchio, file);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    mv.Verificatori = TRegistroVerificatori{};  // the member checks do not matter here
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    ASSERT_TRUE(mv.Esegui(false));
    EXPECT_FALSE(fs::exists(file));
    const std::string t = g.Testo();
    EXPECT_EQ(t.find("corrimento globale"), std::string::npos) << t;
    EXPECT_EQ(t.find("ibaltamento globale"), std::string::npos) << t;
}

// Only sliding asked, drained, with a friction too low: every direction
// fails in the lines of the log; overturning is left zero but its pivots.
TEST(EquilibrioGlobaleCorsa, SoloScorrimentoFallito)
{
    auto& e = EsempioEquilibrio();
    ASSERT_TRUE(e.Riuscito);
    checkdata::TPreferenzeVerifiche_Varie v{};
    PreferenzeEquilibrio(v, true);
    v.Ribaltamento_Esegui = false;
    v.Scorrimento_Bt = false;
    v.Scorrimento_Delta = 5;
    const fs::path file = fs::path(e.Base).parent_path() / "solo_scorrimento.Eq_Globale";
    const auto r = EseguiEquilibrioGlobale(e.Modello, e.Calcolo, v, file.string());
    ASSERT_TRUE(r.eseguita);
    ASSERT_EQ(r.falliti.size(), 4u);
    EXPECT_NE(r.falliti[0].find("Scorrimento globale a lungo termine (drenato) in direzione X+ non verificato"),
              std::string::npos)
        << r.falliti[0];
    // tan 5° N + A c = 0.0874887 x 465,902.5 + 40,500 over V.
    const double Rd = std::tan(5 * std::numbers::pi / 180) * RifN + RifArea * 0.05;
    EXPECT_NEAR(r.dati.scorrimentoLungo[YNeg].Rd, Rd, 1e-5 * Rd);
    EXPECT_EQ(r.dati.scorrimentoLungo[YNeg].cod, 1);
    EXPECT_EQ(r.dati.ribaltamento[XNeg].Mstab, 0.0);
    EXPECT_FLOAT_EQ(r.dati.ribaltamento[XPos].p.x, 1000.0f);
    EXPECT_EQ(r.dati.scorrimentoBreve[XPos], TdatiOut_scorrimento{});
    EXPECT_TRUE(fs::exists(file));
}

// The example of walls on a raft 1000 x 900 cm on Winkler soil: the raft
// bears with its whole plan, and the vertical load it takes (no support
// holds the vertical) still enters the friction.
TEST(EquilibrioGlobaleCorsa, PlateaSuTerreno)
{
    auto e = esempio_test::EsempioCondiviso("equilibrio_globale_platea", true);
    ASSERT_TRUE(e->Riuscito);
    checkdata::TPreferenzeVerifiche_Varie v{};
    PreferenzeEquilibrio(v, true);
    const auto d = AssemblaEquilibrioStruttura(e->Modello, e->Calcolo, v, false);
    double G1 = 0, G2 = 0, Q = 0, W = 0;
    for (const auto& p : d.piani) {
        G1 += p.G1;
        G2 += p.G2;
        Q += p.Q;
        W += p.W;
    }
    EXPECT_NEAR(d.areaTot, 1000.0 * 900.0, 1e-6);
    // The raft's G2 150 and Q 200 daN/m² over its 90 m², and both floors'
    // 200 and 200 daN/m² over the whole plan (the far bays rest on the wall
    // of line 7-9 through its panels): G2 13,500 + 2 x 18,000, Q 18,000 +
    // 2 x 18,000.
    EXPECT_NEAR(G2, 49500.0, 0.5);
    EXPECT_NEAR(Q, 54000.0, 0.5);
    EXPECT_GT(G1, 166500.0);  // the raft's and the floors' own weight, walls and frames besides
    EXPECT_GT(W, 0.0);
}

namespace {

vantor2::TColStrato SabbiaSpinte()
{
    vantor2::TColStrato c;
    c.Nome = "Sabbia del rinterro";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 1000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Delta = 20;
    return c;
}

} // namespace

// The perimeter wall 7-8 of the first storey made a basement wall with the
// backfill on its outer side (north, +Y): its thrusts reach the sliding and
// overturning of Y+ and Y-. Figures of riferimenti/equilibrio_spinte.py.
TEST(EquilibrioGlobaleCorsa, SpinteDellePareti)
{
    auto e = esempio_test::EsempioCondiviso("equilibrio_globale_spinte", true);
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    const int col = m.ColonneStratigrafiche->aggiungiColonna(SabbiaSpinte());
    const int n = m.Muri.getNumMuroFF(7, 8, 1);
    ASSERT_GT(n, 0);
    std::array<nubrel::TSpettroSito, 4> sp{};
    nubrel::TSpettroDM dm;
    m.DatiGenModello.getValoriSpettro(true, true, 981.0, sp, dm);
    ASSERT_NEAR(sp[0].ag, 0.188158676, 1e-9);  // the script's site
    ASSERT_DOUBLE_EQ(sp[0].SsOrizz, 1.2);
    checkdata::TPreferenzeVerifiche_Varie v{};
    PreferenzeEquilibrio(v, true);
    struct Caso {
        const char* nome;
        float primo, betaM, quotaPC;
        uint8_t riposo;
        double Fa, Fp, z;
    };
    const Caso casi[] = {
        {"sismica", 0.05f, 0.38f, 300, 0, 17082.494080, 104244.506817, 100.0},
        {"a riposo", 0.05f, 0.38f, 300, 1, 20250.0, 20250.0, 100.0},
        {"statica, testa fuori terra, terrapieno a sud", -0.05f, 0.0f, 200, 0, 5351.649430, 54000.0, 200.0 / 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        nubrel::TMur w = m.Muri.getMuro(n, 1);
        w.PressioniTerreno[1] = c.primo;
        w.ColonnaStrati = col;
        w.SpintaTerreno = 1;
        w.QuotaTerreno = c.quotaPC;
        w.BetaM = c.betaM;
        w.SpintaARiposo = c.riposo;
        m.Muri.Sostituisci(1, n, w, 0, true);
        const auto d = AssemblaEquilibrioStruttura(m, e->Calcolo, v, false);
        ASSERT_EQ(d.spinte.size(), 2u);
        const double verso = c.primo > 0 ? -1 : 1;  // along Y
        for (const auto& s : d.spinte) {
            EXPECT_NEAR(s.Fx, 0, 1e-9);
            EXPECT_NEAR(s.Fy, verso * (s.passiva ? c.Fp : c.Fa), 1e-3);
            EXPECT_NEAR(s.z, c.z, 1e-4);
        }
        EXPECT_TRUE(d.spinte[0].passiva);
        // The thrusts in the four directions: the active one drives the
        // side away from the soil, the passive one (halved) resists the
        // other; X is untouched.
        TVetdatiOut_scorrimento scor{};
        TVetdatiOut_Ribaltamento rib{};
        VerificaScorrimentoRibaltamentoGlobale(d, scor, rib);
        const auto spinge = verso < 0 ? YNeg : YPos, resiste = verso < 0 ? YPos : YNeg;
        EXPECT_NEAR(scor[spinge].Vd - scor[resiste].Vd, c.Fa, 0.02);  // Vd is a float
        EXPECT_NEAR(scor[resiste].Sp, 0.5 * c.Fp, 1e-3);
        EXPECT_EQ(scor[spinge].Sp, 0.0);
        EXPECT_EQ(scor[XPos].Sp, 0.0);
        EXPECT_NEAR(rib[spinge].Sa, c.Fa, 1e-3);
        EXPECT_NEAR(rib[spinge].ZSA, c.z, 1e-3);
        EXPECT_NEAR(rib[resiste].Sp, 0.5 * c.Fp, 1e-3);
        EXPECT_NEAR(rib[resiste].ZSP, c.z, 1e-3);
    }
    // Soil pressures without a strata column: the thrust cannot be left
    // out of the check, the check stops with the wall named.
    nubrel::TMur w = m.Muri.getMuro(n, 1);
    w.ColonnaStrati = 0;
    m.Muri.Sostituisci(1, n, w, 0, true);
    try {
        AssemblaEquilibrioStruttura(m, e->Calcolo, v, false);
        ADD_FAILURE() << "nessuna eccezione";
    } catch (const vantor::EMovra& x) {
        EXPECT_NE(std::string(x.what()).find("la parete tra i fili 7 e 8 del piano 1 ha pressioni del terreno ma "
                                             "nessuna colonna stratigrafica valida"),
                  std::string::npos)
            << x.what();
    }
}
