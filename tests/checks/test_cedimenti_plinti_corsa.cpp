// The plinths' differential settlements after the plinth phase: four
// plinths by hand (riferimenti/cedimenti_differenziali_plinti.py), the
// message of each code, the 111-byte global record, and the framed example
// on its nine plinths: the run writes both files, from the plinths'
// records, and a failed distortion turns the run negative and is logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/run/UVerifiche.h"
#include "checks/foundations/UVerificheCedimentiPlinti.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor/Flussi.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

std::vector<TPlintoCedimenti> QuattroPlintiCed()
{
    auto p = [](float x, float y, bool fatto, float r, float f, float q) {
        TPlintoCedimenti c;
        c.Calcolato = fatto;
        c.X = x, c.Y = y;
        c.Ced.Cedtot = {r, f, q};
        return c;
    };
    return {p(0, 0, true, 1.0f, 0.8f, 0.6f), p(500, 0, true, 2.5f, 1.2f, 0.9f), p(500, 400, false, 10, 10, 10),
            p(0, 400, true, 1.2f, 1.0f, 0.7f)};
}

float SingleCed(const uint8_t* b, std::size_t o)
{
    float v = 0;
    std::memcpy(&v, b + o, 4);
    return v;
}
int32_t InteroCed(const uint8_t* b, std::size_t o)
{
    int32_t v = 0;
    std::memcpy(&v, b + o, 4);
    return v;
}

} // namespace

TEST(CedimentiPlinti, QuattroPlintiAMano)
{
    const auto a = AnalisiCedimentiPlinti(QuattroPlintiCed(), vantor::TNormativa::DM2018, false, true, true, true, 2.0f);
    EXPECT_EQ(a.Partecipanti, 3); // the third plinth's block did not run
    const double cs[3] = {0.666667, 2.5, 3.333333}, diff[3] = {1.5, 0.4, 0.3};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& c = a.Ris.comb[k];
        EXPECT_NEAR(c.cs, cs[k], 1e-5);
        EXPECT_EQ(c.iMin, 1);
        EXPECT_EQ(c.iMax, 2);
        EXPECT_NEAR(c.differenza, diff[k], 1e-6);
        EXPECT_NEAR(c.distanza, 500, 1e-9);
        EXPECT_NEAR(c.ammesso, 1.0, 1e-9);
        EXPECT_EQ(c.verificata, k != 0);
    }
    EXPECT_EQ(a.Ris.codici[0], 152);
    ASSERT_EQ(a.Messaggi.size(), 1u);
    EXPECT_EQ(a.Messaggi[0], "Verifica cedimenti non superata per la combinazione caratteristica! Coefficiente di "
                             "sicurezza pari a 0,67 (plinti 1 e 2)");
    // Every plinth in the summary, in file order after the empty entry 0.
    ASSERT_EQ(a.Riepilogo.CedTot_i.size(), 5u);
    EXPECT_FLOAT_EQ(a.Riepilogo.CedTot_i[3].Cedtot[0], 10.0f);
    EXPECT_DOUBLE_EQ(a.Riepilogo.Posizione[4].y, 400.0);

    // The global record.
    const auto r = RecordCedimentiGlobPlinti(a.Ris);
    EXPECT_NEAR(SingleCed(r.data(), 0), 0.666667f, 1e-5);
    EXPECT_NEAR(SingleCed(r.data(), 4), 2.5f, 1e-5);
    EXPECT_FLOAT_EQ(SingleCed(r.data(), 12), 1.0f);
    EXPECT_FLOAT_EQ(SingleCed(r.data(), 24), 2.5f);
    EXPECT_EQ(InteroCed(r.data(), 36), 1);
    EXPECT_EQ(InteroCed(r.data(), 48), 2);
    EXPECT_FLOAT_EQ(SingleCed(r.data(), 60), 1.5f);
    EXPECT_EQ(r[72], 0);
    EXPECT_EQ(r[73], 1);
    EXPECT_EQ(InteroCed(r.data(), 75), 152);
    EXPECT_FLOAT_EQ(SingleCed(r.data(), 87), 500.0f);
    EXPECT_FLOAT_EQ(SingleCed(r.data(), 99), 1.0f);
}

// The first combination's message by code and method; a combination not
// asked never fails.
TEST(CedimentiPlinti, CodiciDellaPrimaCombinazione)
{
    struct Caso {
        int normativa;
        bool ta, rara;
        int32_t codice;
        const char* inizio;
    };
    const Caso casi[] = {
        {6, false, true, 152, "Verifica cedimenti non superata per la combinazione caratteristica!"},
        {1, true, true, 150, "Verifica cedimenti non superata! "},
        {1, false, true, 151, "Verifica cedimenti non superata per la combinazione rara!"},
        {6, false, false, 0, ""},
    };
    for (const auto& c : casi) {
        const auto a = AnalisiCedimentiPlinti(QuattroPlintiCed(), static_cast<vantor::TNormativa>(c.normativa), c.ta, c.rara, true, true, 2.0f);
        EXPECT_EQ(a.Ris.codici[0], c.codice) << c.normativa << c.ta << c.rara;
        EXPECT_EQ(a.Verificata(), c.codice == 0);
        if (c.codice != 0) {
            EXPECT_EQ(a.Messaggi[0].rfind(c.inizio, 0), 0u) << a.Messaggi[0];
        }
    }
    // No plinth computed, or settlements that are not numbers: nothing to
    // compare, nothing failed, no NaN.
    auto p = QuattroPlintiCed();
    p[0].Ced.Cedtot[0] = std::numeric_limits<float>::quiet_NaN();
    for (auto& x : p)
        x.Calcolato = x.Calcolato && &x != &p[1];
    const auto a = AnalisiCedimentiPlinti(p, vantor::TNormativa::DM2018, false, true, true, true, 2.0f);
    EXPECT_EQ(a.Partecipanti, 1);
    EXPECT_TRUE(a.Verificata());
    for (const auto& c : a.Ris.comb)
        EXPECT_TRUE(std::isfinite(c.cs));
}

// The framed example on its nine plinths: the plinth phase writes the two
// files from the plinths' own records; with a distortion limit no
// foundation meets, the run turns negative and says why.
TEST(CedimentiPlinti, CorsaDellEsempio)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salva = pref;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "cedimenti_plinti_corsa", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        nubrel::PlintiSuStratiEsempio(m);
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaPreferenzeVerificheDefault(e.Modello, false);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);

    // No settlement check asked: no global file.
    v.Esegui_Verifica_cedimenti = false;
    fs::remove(e.Base + ".PlintiGlob");
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    }
    EXPECT_FALSE(fs::exists(e.Base + ".PlintiGlob"));

    for (const uint8_t millesimi : {uint8_t(200), uint8_t(0)}) {
        SCOPED_TRACE(int(millesimi));
        v.Esegui_Verifica_cedimenti = true;
        v.Cedimenti_Rara = true;
        v.Cedimenti_Freq = true;
        v.Cedimenti_Perm = true;
        v.LimCedimentiMillesimi = millesimi;
        TGiornaleVerifiche g;
        uint8_t esito = 0;
        {
            TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
            mv.Giornale = &g;
            mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
            esito = mv.EsitoVerificheGlob;
        }
        // The pairs of the records, on their own.
        const auto rec = vantor::CaricaFile(e.Base + ".Plinti");
        const std::size_t n = rec.size() / checkdata::plinto::Dimensione;
        ASSERT_EQ(n, 9u);
        std::vector<std::array<float, 5>> p; // x, y, rare, frequent, quasi-permanent
        for (std::size_t i = 0; i < n; ++i) {
            const uint8_t* r = rec.data() + i * checkdata::plinto::Dimensione;
            ASSERT_EQ(r[checkdata::plinto::Blocchi[0]], 1) << i;
            const std::size_t c = checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::CedPli + 24;
            p.push_back({SingleCed(r, 19), SingleCed(r, 23), SingleCed(r, c), SingleCed(r, c + 4), SingleCed(r, c + 8)});
            EXPECT_GT(p.back()[2], 0.0f) << i; // the footings settle
        }
        const auto glob = vantor::CaricaFile(e.Base + ".PlintiGlob");
        ASSERT_EQ(glob.size(), 111u);
        bool superata = true;
        for (std::size_t k = 0; k < 3; ++k) {
            // The least ratio over every pair that settles unevenly (a
            // limit of nothing: every such pair 0, the file's pair is one
            // of them).
            double cs = std::numeric_limits<double>::infinity(), diffG = 0;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j) {
                    const double L = std::hypot(p[j][0] - p[i][0], p[j][1] - p[i][1]);
                    const double d = std::fabs(p[j][2 + k] - p[i][2 + k]);
                    if (L > 0 && d > 0 && millesimi / 1000.0 * L / d < cs)
                        cs = millesimi / 1000.0 * L / d, diffG = d;
                }
            ASSERT_TRUE(std::isfinite(cs)) << k;
            EXPECT_NEAR(SingleCed(glob.data(), 4 * k), cs, 1e-4 * std::max(cs, 1.0)) << k;
            if (millesimi > 0) {
                EXPECT_NEAR(SingleCed(glob.data(), 60 + 4 * k), diffG, 1e-5) << k;
            }
            EXPECT_EQ(glob[72 + k], cs >= 1 ? 1 : 0) << k;
            superata = superata && cs >= 1;
        }
        TDaticed_In riepilogo;
        ASSERT_TRUE(LeggiCedimentiPlinti(riepilogo, e.Base + ".PlintiGlob2"));
        ASSERT_EQ(riepilogo.CedTot_i.size(), n + 1);
        EXPECT_FLOAT_EQ(riepilogo.CedTot_i[3].Cedtot[0], p[2][2]);
        EXPECT_FLOAT_EQ(riepilogo.cedlim, millesimi);
        const bool scritto = g.Testo().find("Analisi cedimenti plinti") != std::string::npos;
        EXPECT_EQ(scritto, !superata);
        if (!superata) {
            EXPECT_EQ(esito, EVG_Negativo);
        }
        // A generous limit passes; none at all fails every uneven pair.
        EXPECT_EQ(superata, millesimi == 200);
    }
    pref = salva;
}
