// The damage-limit shear chapters of the RC elevation spans: the SLD table
// (456) and the one on the damage limit state's seismic combinations alone
// (inside 2074), from the framed example checked by the run with the SLD
// resistance and the seismic-only check asked for. The tables print, block
// by block, the SLD values of the records and their outcome; records that do
// not hold the check make the chapter say so in one line.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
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

namespace test_relazione_taglio_sld_travi {

using TGT = checkdata::TCampataTaglioSLU;

// The SLD resistance and the seismic-only check asked for while the example
// is checked and its report written.
struct TPrefSldTR {
    bool sld, ciclico;
    TPrefSldTR()
        : sld(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza),
          ciclico(checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8)
    {
        checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
        checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = true;
    }
    ~TPrefSldTR()
    {
        checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = sld;
        checkdata::PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 = ciclico;
    }
};

esempio_test::TEsempioCalcolato& EsempioSldTR()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "relazione_taglio_sld_travi",
                                 [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsempio(m); });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TPrefSldTR pref;
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

// The rows of record i (its first row carries the number, the next ones an
// empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheRecordTR(const std::string& cap, int64_t i, std::size_t n)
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

std::string FmtTR(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    return b;
}

float LeggiTR(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

// The text from the heading `titolo` (searched from `da`) to `dopo`.
std::string CapitoloTR(const std::string& t, const std::string& titolo, const std::string& dopo, std::size_t da = 0)
{
    const auto a = t.find(titolo, da);
    if (a == std::string::npos)
        return {};
    const auto b = dopo.empty() ? std::string::npos : t.find(dopo, a + titolo.size());
    return t.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Every elevation span holding the check: its rows in `cap` equal its
// blocks' SLD values (`ciclico`: those of the seismic combinations alone).
int ConfrontaRigheTR(const std::string& cap, bool ciclico)
{
    const std::size_t vxy = ciclico ? 150 : 106, vxz = ciclico ? 146 : 102, rxy = ciclico ? 158 : 122,
                      rxz = ciclico ? 154 : 118, sxyO = ciclico ? 166 : 126, sxzO = ciclico ? 162 : 130;
    int righeTot = 0;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F' || c->ePremoTbs())
            continue;
        const auto tg = c->Mat_CA.Taglio(0);
        if (!tg.Bool(TGT::Eseguita))
            continue;
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        const auto st = checkdata::TStaffature::Leggi(tg.data() + TGT::Staffe);
        // The run wrote the check for every checked span.
        EXPECT_GT(st.NumBlocchi, 0);
        EXPECT_GE(LeggiTR(st.Sect[0].data(), 182), 1.0f);
        const auto righe = RigheRecordTR(cap, i, 20);
        EXPECT_EQ(righe.size(), std::size_t(std::min(st.NumBlocchi, 3))) << cap;
        if (st.NumBlocchi <= 0 || righe.size() != std::size_t(std::min(st.NumBlocchi, 3)))
            continue;
        const uint8_t codice = tg.B(ciclico ? TGT::EsitoVerificaTaglio_sld_Sis : TGT::EsitoVerificaTaglio_sld);
        float minimo = 1e30f;
        for (int k = 0; k < std::min(st.NumBlocchi, 3); ++k) {
            const uint8_t* b = st.Sect[std::size_t(k)].data();
            const auto& r = righe[std::size_t(k)];
            EXPECT_EQ(r[7], FmtTR("%.2f", LeggiTR(b, 182)));
            EXPECT_EQ(r[9], FmtTR("%1.0f", LeggiTR(b, vxy) / 10.0));
            EXPECT_EQ(r[10], FmtTR("%1.0f", LeggiTR(b, vxz) / 10.0));
            EXPECT_EQ(r[11], st.CalcoloX ? FmtTR("%1.0f", LeggiTR(b, rxy) / 10.0) : "-");
            EXPECT_EQ(r[12], st.CalcoloZ ? FmtTR("%1.0f", LeggiTR(b, rxz) / 10.0) : "-");
            EXPECT_GT(LeggiTR(b, rxy), 0.0f);
            const float sy = LeggiTR(b, sxyO), sz = LeggiTR(b, sxzO);
            EXPECT_EQ(r[17], sy < 100000 ? FmtTR("%.2f", sy) : "-");
            EXPECT_EQ(r[18], sz < 100000 ? FmtTR("%.2f", sz) : "-");
            EXPECT_EQ(r[19], std::min(sy, sz) < 1 ? "NV" : (codice == 149 ? "NV_min" : "V"));
            minimo = std::min({minimo, sy, sz});
            ++righeTot;
        }
        // The outcome byte is the blocks' (the SLD shear fails below 1).
        if (!ciclico) {
            EXPECT_EQ(codice != 0, minimo < 1.0f);
        }
    }
    checkdata::TCampata::FileChiudi();
    return righeTot;
}

TEST(RelazioneTaglioSldTravi, CelleDaiRecordDelleCampate)
{
    auto& e = EsempioSldTR();
    ASSERT_TRUE(e.Riuscito);
    TPrefSldTR pref;
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {106, 120, 121, 456}, "taglio_sld_travi.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string cap = CapitoloTR(t, " Verifiche SLD - Taglio", "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Tagli Resistenti"), std::string::npos);
    EXPECT_EQ(cap.find("solo combinazioni sismiche"), std::string::npos);
    EXPECT_GT(ConfrontaRigheTR(cap, false), 0);

    // The seismic combinations alone of the damage limit state, after the
    // ultimate ones in the cyclic chapter.
    const fs::path rtf2 = esempio_test::RelazioneDeiParagrafi(e, {106, 120, 121, 2074}, "taglio_sld_ciclico_travi.rtf");
    const std::string t2 = TestoDocumentoRtf(rtf2);
    const auto slv = t2.find(" Verifiche SLV - Taglio in condizioni cicliche");
    ASSERT_NE(slv, std::string::npos) << t2;
    const std::string cap2 = CapitoloTR(t2, " Verifiche SLD - Taglio", "", slv);
    ASSERT_FALSE(cap2.empty()) << t2;
    EXPECT_NE(cap2.find("solo combinazioni sismiche"), std::string::npos);
    EXPECT_GT(ConfrontaRigheTR(cap2, true), 0);

    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

// Records written before the spans' SLD shear was stored (their SLD values
// zero): the chapter says so in one Italian line and prints no table.
TEST(RelazioneTaglioSldTravi, RecordSenzaTaglioSldUnaRiga)
{
    auto& e = EsempioSldTR();
    ASSERT_TRUE(e.Riuscito);
    TPrefSldTR pref;
    const std::size_t o182 = TGT::Staffe + 4 + 182;
    std::vector<std::pair<int64_t, float>> salvati;
    checkdata::TCampata::FileApri(false);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            auto tg = c->Mat_CA.Taglio(0);
            float v;
            std::memcpy(&v, tg.data() + o182, 4);
            salvati.emplace_back(i, v);
            const float zero = 0;
            std::memcpy(tg.data() + o182, &zero, 4);
            c->FileWrite(i);
        }
    }
    checkdata::TCampata::FileChiudi();
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {106, 120, 121, 456}, "taglio_sld_travi_vecchi.rtf");
    const std::string t = TestoDocumentoRtf(rtf);
    // Put the records back for the other tests.
    checkdata::TCampata::FileApri(false);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        for (const auto& [i, v] : salvati) {
            c->Clear();
            c->FileRead(i);
            std::memcpy(c->Mat_CA.Taglio(0).data() + o182, &v, 4);
            c->FileWrite(i);
        }
    }
    checkdata::TCampata::FileChiudi();
    const std::string cap = CapitoloTR(t, " Verifiche SLD - Taglio", "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Verifiche SLD a taglio delle travi non eseguite: eseguire le verifiche prima di creare la "
                       "relazione."),
              std::string::npos)
        << cap;
    EXPECT_EQ(cap.find("Tagli Resistenti"), std::string::npos);
    EXPECT_TRUE(esempio_test::RigheDiCelle(cap, 20).empty());
}

} // namespace test_relazione_taglio_sld_travi
