// The beam serviceability chapters after a real check run: the run now
// stores the service stresses, crack widths and deflections of every
// reinforced-concrete span, and the chapters must print tables of them, not
// "not performed", with the very figures of the records. The figures are
// read from the records, never asserted as numbers of the framed example
// (its members are being resized).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

using SleRfqTVE = checkdata::TCampataSLErfq;

// The shared calculated example plus a copy of its span records, read back once the check run has
// ended. campate keeps the order of the record file, so the span at index i is the one the report
// numbers i + 1. It stays empty when the calculation did not succeed.
struct TEsempioTraviEs {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<checkdata::TCampata> campate;
};

// The preferences are global to the process, and this one snapshot serves both EsempioTVE and
// ContestoTVE. Each must restore it before the other takes its own, or the test's settings would
// be saved as the original ones.
checkdata::TPreferenzeVerifiche PreferenzePrimaTVE;

// The code's defaults for beams under NTC 2018, stated here so that the
// test does not hang on them: stresses of the characteristic and the
// quasi-permanent combinations, the characteristic deflection, the cracks
// of the frequent and quasi-permanent ones.
void PreferenzeSleTVE()
{
    // A reference into the global preferences: the lines below change them in place, so callers
    // take the snapshot first.
    auto& t = checkdata::PreferenzeVerifiche().Sle.TraveCA;
    t.Rara.TensioniEse = true, t.Rara.Deformabilita = true, t.Rara.Fessurazione = false;
    t.Freq.TensioniEse = false, t.Freq.Deformabilita = false, t.Freq.Fessurazione = true;
    t.Perm.TensioniEse = true, t.Perm.Deformabilita = false, t.Perm.Fessurazione = true;
    t.Rara.CoefTensLimCLS = 0.6f, t.Rara.CoefTensLimACC = 0.8f;
    t.Perm.CoefTensLimCLS = 0.45f, t.Perm.CoefTensLimACC = 0.8f;
    // A ratio of deflection to span, 1/500; the deflection chapter is later expected to print it
    // as "0.00200".
    t.Rara.FrecciaMax = 0.002f;
    t.Freq.AmpiezzaMax = 0.4f, t.Perm.AmpiezzaMax = 0.3f;
    // The damage-limit bending asked for, as use classes III and IV have it.
    checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
}

// Builds the example on the first call and hands the same object to later ones. The static pointer
// is set before the work is done, so after a failed calculation every call returns an example
// without spans; tests assert Riuscito before using it.
TEsempioTraviEs& EsempioTVE()
{
    static std::unique_ptr<TEsempioTraviEs> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioTraviEs>();
    r->e = esempio_test::EsempioCondiviso("report_travi_esercizio");
    if (!r->e->Riuscito)
        return *r;
    // Taken after the early return above, so a failed calculation leaves the preferences
    // untouched.
    PreferenzePrimaTVE = checkdata::PreferenzeVerifiche();
    PreferenzeSleTVE();
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(r->e->Modello, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    {
        // The block ends the engine's life before the span file is opened again for reading.
        checks::TMotoreVerifiche mv(r->e->Modello, r->e->Base, r->e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checkdata::TCampata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(i);
        r->campate.push_back(*c);
    }
    checkdata::TCampata::FileChiudi();
    // Restored at once, so that ContestoTVE, called next, saves the original preferences and not
    // the test's.
    checkdata::PreferenzeVerifiche() = PreferenzePrimaTVE;
    r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *r;
}

// Sets the global state the report reads: preferences, model and results, settings, chapter
// selection. EsempioTVE must have succeeded before, and each call is paired with
// LiberaContestoTVE.
void ContestoTVE(TEsempioTraviEs& r, const std::vector<int>& paragrafi)
{
    PreferenzePrimaTVE = checkdata::PreferenzeVerifiche();
    PreferenzeSleTVE();
    checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12 = false;
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    // Cleared and then given the defaults, so that no filter or shortened mode set by another test
    // in the same process carries over.
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    // All chapters are switched off first, so only the ids in paragrafi are printed. An id is an
    // index into NodiAlberoParagrafi, which gives the node of the tree.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
}

void LiberaContestoTVE()
{
    checkdata::PreferenzeVerifiche() = PreferenzePrimaTVE;
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
}

// The cells of the first table after titolo: lines without a '|' are skipped until one has it, and
// the next line without one ends the table. The result is empty when the title is missing, so
// callers assert the size before indexing.
std::vector<std::vector<std::string>> RigheDopoTVE(const std::string& t, const std::string& titolo)
{
    std::vector<std::vector<std::string>> out;
    const std::size_t p = t.find(titolo);
    if (p == std::string::npos)
        return out;
    std::istringstream s(t.substr(p));
    std::string riga;
    bool dentro = false;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (dentro)
                break;
            continue;
        }
        dentro = true;
        std::vector<std::string> celle;
        std::size_t a = 0;
        // A cell is what precedes a '|': "7|300|0.40|" gives three cells, and text after the last
        // bar is dropped.
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

// Adding 0.0 widens the float to double and turns a negative zero into zero, which prints "0.00"
// and not "-0.00".
std::string F2TVE(float v) { return report::FormatoRel("%.2f", v + 0.0); }

bool ElevazioneCATVE(const checkdata::TCampata& c)
{
    return c.Mater == checkdata::MatCA && c.Forma != u'F' && c.EsitoVerifica != checkdata::EV_None;
}

} // namespace

// What the run leaves in the records: every checked concrete span carries
// the kinds switched on, each stored ratio is the one of its stored stresses
// and limits, and a span whose service checks fail is not satisfied.
TEST(VerificheTraviEsercizioRelazione, IlGiroScriveLeVerificheDiEsercizio)
{
    auto& r = EsempioTVE();
    ASSERT_TRUE(r.e->Riuscito);
    int controllate = 0;
    for (const auto& c : r.campate) {
        if (!ElevazioneCATVE(c))
            continue;
        ++controllate;
        const auto sle = c.Mat_CA.SleB();
        // Comb(0), Comb(1) and Comb(2) are the characteristic, frequent and quasi-permanent kinds;
        // the flags expected here mirror the switches of PreferenzeSleTVE and must change with
        // them.
        EXPECT_TRUE(sle.Comb(0).Bool(SleRfqTVE::Tens_Eseguita));
        EXPECT_TRUE(sle.Comb(0).Bool(SleRfqTVE::Defo_Eseguita));
        EXPECT_FALSE(sle.Comb(0).Bool(SleRfqTVE::Fess_Eseguita));
        EXPECT_TRUE(sle.Comb(1).Bool(SleRfqTVE::Fess_Eseguita));
        EXPECT_FALSE(sle.Comb(1).Bool(SleRfqTVE::Tens_Eseguita));
        EXPECT_TRUE(sle.Comb(2).Bool(SleRfqTVE::Tens_Eseguita));
        EXPECT_TRUE(sle.Comb(2).Bool(SleRfqTVE::Fess_Eseguita));
        EXPECT_TRUE(c.Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 58));
        EXPECT_TRUE(c.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform));
        // Damage-limit bending with the bars of the ultimate check: the
        // resisting moment of a row is at least the demand when it passes.
        const auto pf = c.Mat_CA.PreFle(0);
        EXPECT_TRUE(pf.Bool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 65));
        for (std::size_t j = 0; j < 3; ++j) {
            // Each section has a block of 140 bytes: demand moment at +4, resisting moment at +16,
            // safety factor at +24.
            const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave_SLD + 140 * j;
            const float m = pf.Get<float>(o + 4), mr = pf.Get<float>(o + 16), s = pf.Get<float>(o + 24);
            // Sections with almost no moment or with a factor below 1 are left out; the 0.999
            // allows for rounding. Absolute values are compared because moments carry a sign.
            if (std::fabs(m) >= 1.0f && s >= 1.0f) {
                EXPECT_GE(std::fabs(mr), std::fabs(m) * 0.999f) << j;
            }
        }
        for (int k : {0, 2})
            for (std::size_t j = 0; j < 3; ++j) {
                const std::size_t o = SleRfqTVE::Tensioni + 40 * j;
                // Blocks of 40 bytes per section, with the stresses after their limits. The factor
                // at +28 is the lesser ratio: concrete 150 / 100 = 1.5 and steel 3600 / 1800 = 2
                // must give 1.5.
                const float sc = sle.Comb(k).Get<float>(o + 24), ss = sle.Comb(k).Get<float>(o + 20);
                const float lc = sle.Comb(k).Get<float>(o + 16), ls = sle.Comb(k).Get<float>(o + 12);
                const float s = sle.Comb(k).Get<float>(o + 28);
                EXPECT_GT(lc, 0.0f);
                EXPECT_GT(ls, 0.0f);
                // Without concrete stress there is no ratio to take, and the record holds 100000
                // in place of a factor.
                if (sc > 0) {
                    EXPECT_NEAR(s, std::min(lc / sc, ls / ss), 1e-3 * s) << k << " " << j;
                } else {
                    EXPECT_FLOAT_EQ(s, 100000.0f);
                }
            }
        // Asserted one way only: nothing is claimed of a span that is EV_KO while its service
        // checks pass.
        if (!sle.EsitoVerifiche()) {
            EXPECT_EQ(c.EsitoVerifica, checkdata::EV_KO);
        }
    }
    // Without this the test would pass even if the loop had skipped every span.
    EXPECT_GT(controllate, 0);
}

// The deflection, stress and crack chapters print tables with the records'
// own figures.
TEST(VerificheTraviEsercizioRelazione, ICapitoliStampanoIRisultatiDelGiro)
{
    auto& r = EsempioTVE();
    ASSERT_TRUE(r.e->Riuscito);
    const std::vector<int> paragrafi = {106, 120, 121, 451, 125, 126, 127};
    ContestoTVE(r, paragrafi);
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "travi_esercizio.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    // Comes before the assertions, since a failing ASSERT leaves the test at once and would hand
    // the changed preferences to the next one.
    LiberaContestoTVE();
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_EQ(t.find("non eseguite"), std::string::npos);
    // Turns the span number of a table cell into its record: "12" is campate[11]. Only a row that
    // opens a span will do, as std::stoi throws on an empty cell.
    auto campata = [&](const std::string& cella) -> const checkdata::TCampata& {
        return r.campate.at(static_cast<std::size_t>(std::stoi(cella) - 1));
    };
    {
        const auto righe = RigheDopoTVE(t, " Verifiche SLE - Deformabilità.");
        ASSERT_GE(righe.size(), 2u) << t;
        const auto& c = campata(righe[1][0]);
        const auto b = c.Mat_CA.SleB().Comb(0);
        const float neg = b.Get<float>(SleRfqTVE::Defo + 1), pos = b.Get<float>(SleRfqTVE::Defo + 5);
        EXPECT_EQ(righe[1][6], "Caratt.");
        // The ratio larger in magnitude is printed with its sign: -0.004 and 0.003 give
        // "-0.00400".
        EXPECT_EQ(righe[1][8], report::FormatoRel("%1.5f", (std::fabs(pos) > std::fabs(neg) ? pos : neg) + 0.0));
        EXPECT_EQ(righe[1][9], "0.00200");
    }
    {
        const auto righe = RigheDopoTVE(t, " Verifiche SLE - Stato Tensionale.");
        // Two header rows, then three sections for each of the two kinds switched on; more spans
        // may follow.
        ASSERT_GE(righe.size(), 2u + 6u) << t;
        const auto& c = campata(righe[2][0]);
        for (std::size_t j = 0; j < 3; ++j) {
            const auto& a = righe[2 + j];
            const std::size_t o = SleRfqTVE::Tensioni + 40 * j;
            const auto b = c.Mat_CA.SleB().Comb(0);
            // Moments are stored in daN·cm and printed in daN·m: 250000 reads "2500".
            EXPECT_EQ(a[9], report::FormatoRel("%1.0f", b.Get<float>(o + 4) / 100.0)) << j;
            EXPECT_EQ(a[11], F2TVE(b.Get<float>(o + 24))) << j;
            EXPECT_EQ(a[12], F2TVE(b.Get<float>(o + 20))) << j;
            EXPECT_EQ(a[13], F2TVE(b.Get<float>(o + 16))) << j;
        }
        // Row 5 follows the two header rows and the three characteristic ones, so it opens the
        // quasi-permanent kind.
        EXPECT_EQ(righe[5][6], "Q.Perm");
    }
    {
        const auto righe = RigheDopoTVE(t, " Verifiche SLE - Fessurazione.");
        ASSERT_GE(righe.size(), 2u + 6u) << t;
        const auto& c = campata(righe[2][0]);
        // Cracking is off for the characteristic kind, so the first data row is the frequent one,
        // with its limit of 0.40 and not the quasi-permanent 0.30.
        const auto b = c.Mat_CA.SleB().Comb(1);
        EXPECT_EQ(righe[2][9], F2TVE(b.Get<float>(SleRfqTVE::Fessurazione + 16)));
        EXPECT_EQ(righe[2][10], "0.40");
    }
    {
        const auto righe = RigheDopoTVE(t, " Verifiche SLD - Flessione Composta.");
        ASSERT_GE(righe.size(), 2u + 3u) << t;
        const auto& c = campata(righe[2][0]);
        const auto pf = c.Mat_CA.PreFle(0);
        for (std::size_t j = 0; j < 3; ++j) {
            // The same 140-byte blocks the first test reads, here compared with the printed
            // demand, resistance and factor.
            const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave_SLD + 140 * j;
            EXPECT_EQ(righe[2 + j][7], report::FormatoRel("%1.0f", pf.Get<float>(o + 4) / 100.0)) << j;
            EXPECT_EQ(righe[2 + j][10], report::FormatoRel("%1.0f", pf.Get<float>(o + 16) / 100.0)) << j;
            EXPECT_EQ(righe[2 + j][12], report::FormatoRel("%1.2f", pf.Get<float>(o + 24) + 0.0)) << j;
        }
    }
}
