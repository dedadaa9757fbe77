// The chapters of the shear on the seismic combinations alone of plain RC
// columns (2075) and elevation spans (2074): the framed example checked by
// the run with the check asked for (VerTaglio_C8_7_2_8), new design. The
// tables print, block by block, the six seismic-only values of the records
// and their outcome; without the check in the records the chapters say so
// in one line.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"

namespace fs = std::filesystem;

namespace test_relazione_taglio_ciclico_ca {

using TGC = checkdata::TColonnaTaglioSLU;
using TGT = checkdata::TCampataTaglioSLU;

// The seismic-only check asked for while the example is checked and its
// report written.
struct TPrefCiclico {
    bool prima;
    TPrefCiclico() : prima(checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8)
    {
        checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = true;
    }
    ~TPrefCiclico() { checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = prima; }
};

esempio_test::TEsempioCalcolato& EsempioCiclicoCA()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "relazione_taglio_ciclico_ca",
                                 [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsempio(m); });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TPrefCiclico pref;
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

// The rows of record i (its first row carries the number, the next ones an
// empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheRecordCA(const std::string& cap, int64_t i, std::size_t n)
{
    std::vector<std::vector<std::string>> out;
    bool dentro = false;
    for (auto& celle : esempio_test::RigheDiCelle(cap, n)) {
        if (celle[0] == std::to_string(i + 1))
            dentro = true;
        else if (!celle[0].empty())
            dentro = false;
        if (dentro)
            out.push_back(std::move(celle));
    }
    return out;
}

// The report's "%f" is fixed notation with two decimals.
std::string FmtCA(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

float LeggiCA(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

// The chapter that begins with `titolo`, up to the next chapter heading.
std::string CapitoloCA(const std::string& t, const std::string& titolo, const std::string& dopo)
{
    const auto a = t.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = dopo.empty() ? std::string::npos : t.find(dopo, a + titolo.size());
    return t.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

TEST(RelazioneTaglioCiclicoCA, CelleDaiRecordDiPilastriETravi)
{
    auto& e = EsempioCiclicoCA();
    ASSERT_TRUE(e.Riuscito);
    TPrefCiclico pref;
    const fs::path rtf =
        esempio_test::RelazioneDeiParagrafi(e, {78, 106, 107, 108, 2075, 120, 121, 2074}, "taglio_ciclico_ca.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string capP = CapitoloCA(t, " Verifiche SLV - Taglio in condizioni cicliche.", "Travi di Elevazione");
    ASSERT_FALSE(capP.empty()) << t;
    const std::string capT = CapitoloCA(t, " Verifiche SLV - Taglio in condizioni cicliche\n", "");
    const std::string capT2 = capT.empty() ? CapitoloCA(t.substr(t.find("Travi di Elevazione")),
                                                        " Verifiche SLV - Taglio in condizioni cicliche", "")
                                           : capT;
    ASSERT_FALSE(capT2.empty()) << t;
    EXPECT_NE(capP.find("solo combinazioni sismiche"), std::string::npos);
    EXPECT_NE(capT2.find("solo combinazioni sismiche"), std::string::npos);

    // Columns: cells 8-11 the seismic-only shears, 17-18 the ratios, 19
    // the outcome of the block.
    int righeColonne = 0;
    checkdata::TColonna::FileApri(false);
    {
        auto c = std::make_unique<checkdata::TColonna>();
        const int64_t n = checkdata::TColonna::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
                continue;
            const auto tg = c->Mat_CA.Taglio(0);
            if (!tg.Bool(TGC::Eseguita))
                continue;
            SCOPED_TRACE("pilastro " + std::to_string(i + 1));
            // The run wrote the check for every checked column.
            ASSERT_GT(tg.Get<float>(TGC::CoefSicTaglio_Sis), 0.0f);
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TGC::Staffe);
            const auto righe = RigheRecordCA(capP, i, 20);
            ASSERT_EQ(righe.size(), std::size_t(st.NumBlocchi)) << capP;
            float minimo = 1e30f;
            for (int k = 0; k < st.NumBlocchi; ++k) {
                const uint8_t* b = st.Sect[std::size_t(k)].data();
                const auto& r = righe[std::size_t(k)];
                EXPECT_EQ(r[5], std::to_string(k + 1));
                EXPECT_EQ(r[8], FmtCA("%1.0f", LeggiCA(b, 82) / 10.0));
                EXPECT_EQ(r[9], FmtCA("%1.0f", LeggiCA(b, 78) / 10.0));
                EXPECT_EQ(r[10], FmtCA("%1.0f", LeggiCA(b, 90) / 10.0));
                EXPECT_EQ(r[11], FmtCA("%1.0f", LeggiCA(b, 86) / 10.0));
                const float sy = LeggiCA(b, 98), sz = LeggiCA(b, 94);
                EXPECT_EQ(r[17], sy < 100000 ? FmtCA("%f", sy) : "-");
                EXPECT_EQ(r[18], sz < 100000 ? FmtCA("%f", sz) : "-");
                EXPECT_EQ(r[19], std::min(sy, sz) < 1 ? "NV" : "V");
                EXPECT_GT(LeggiCA(b, 90), 0.0f);
                minimo = std::min({minimo, sy, sz});
                ++righeColonne;
            }
            // The record's least ratio and outcome are the blocks'.
            EXPECT_FLOAT_EQ(tg.Get<float>(TGC::CoefSicTaglio_Sis), minimo);
            EXPECT_EQ(tg.B(TGC::EsitoVerificaTaglio_Sis), std::round(minimo * 100) < 100 ? 222 : 0);
        }
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_GT(righeColonne, 0);

    // Elevation spans: cells 9-12 the shears, 17-18 the ratios ("%.2f").
    int righeTravi = 0;
    checkdata::TCampata::FileApri(false);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Forma == u'F' || c->ePremoTbs())
                continue;
            const auto tg = c->Mat_CA.Taglio(0);
            if (!tg.Bool(TGT::Eseguita) || !(tg.Get<float>(TGT::CoefSicTaglio_Sis) > 0))
                continue;
            SCOPED_TRACE("campata " + std::to_string(i + 1));
            const auto st = checkdata::TStaffature::Leggi(tg.data() + TGT::Staffe);
            const auto righe = RigheRecordCA(capT2, i, 20);
            ASSERT_EQ(righe.size(), std::size_t(std::min(st.NumBlocchi, 3))) << capT2;
            for (int k = 0; k < std::min(st.NumBlocchi, 3); ++k) {
                const uint8_t* b = st.Sect[std::size_t(k)].data();
                const auto& r = righe[std::size_t(k)];
                EXPECT_EQ(r[9], FmtCA("%1.0f", LeggiCA(b, 82) / 10.0));
                EXPECT_EQ(r[10], FmtCA("%1.0f", LeggiCA(b, 78) / 10.0));
                EXPECT_EQ(r[11], st.CalcoloX ? FmtCA("%1.0f", LeggiCA(b, 90) / 10.0) : "-");
                const float sy = LeggiCA(b, 98), sz = LeggiCA(b, 94);
                EXPECT_EQ(r[17], sy < 100000 ? FmtCA("%.2f", sy) : "-");
                EXPECT_EQ(r[18], sz < 100000 ? FmtCA("%.2f", sz) : "-");
                EXPECT_EQ(r[19], std::min(sy, sz) < 1 ? "NV" : "V");
                ++righeTravi;
            }
        }
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(righeTravi, 0);
    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

} // namespace test_relazione_taglio_ciclico_ca
