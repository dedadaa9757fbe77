// The torsion and shear-torsion chapters of the RC elevation spans: the SLD
// torsion table (2070) and the shear-torsion tables at the ultimate (258)
// and at the damage limit state (2071), from the framed example checked by
// the run with torsion, the shear-torsion interaction and the SLD
// resistance asked for. The tables print, block by block, the values of the
// records; records that do not hold the check make the chapter say so in one
// line.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <cmath>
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

namespace test_relazione_torsione_travi {

using TGT = checkdata::TCampataTaglioSLU;

// Torsion, the shear-torsion interaction and the SLD resistance asked for
// while the example is checked and its report written.
struct TPrefTorsioneRT {
    bool sld, tors, tt;
    TPrefTorsioneRT()
        : sld(checkdata::PreferenzeVerifiche().Sld.EseguiResistenza),
          tors(checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione),
          tt(checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTaglioTorsione)
    {
        checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
        checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione = true;
        checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTaglioTorsione = true;
    }
    ~TPrefTorsioneRT()
    {
        checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = sld;
        checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione = tors;
        checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTaglioTorsione = tt;
    }
};

esempio_test::TEsempioCalcolato& EsempioTorsioneRT()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "relazione_torsione_travi",
                                 [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsempio(m); });
    if (!e->Riuscito)
        return *e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TPrefTorsioneRT pref;
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

// The rows of record i (its first row carries the number, the next ones an
// empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheRecordRT(const std::string& cap, int64_t i, std::size_t n)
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

std::string FmtRT(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v);
    std::string s = b;
    return s == "-0" ? "0" : s;
}

float LeggiRT(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

std::string CapitoloRT(const std::string& t, const std::string& titolo)
{
    const auto a = t.find(titolo);
    return a == std::string::npos ? std::string() : t.substr(a);
}

// Which table: 0 SLD torsion, 1 shear-torsion, 2 its SLD twin.
enum { TorsioneSld = 0, TaglioTorsione = 1, TaglioTorsioneSld = 2 };

// Every elevation span the table lists: its rows in `cap` equal its blocks'
// values. Returns the rows compared; `conTorcente` counts those of blocks
// that carry a torque.
int ConfrontaRigheRT(const std::string& cap, int tabella, int& conTorcente)
{
    conTorcente = 0;
    const bool sld = tabella != TaglioTorsione;
    const std::size_t nCelle = tabella == TorsioneSld ? 14 : 11;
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
        const bool sldEseguite = c->Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 65);
        if (!tg.Bool(TGT::Eseguita) || (sld && !sldEseguite))
            continue;
        SCOPED_TRACE("campata " + std::to_string(i + 1));
        const auto st = checkdata::TStaffature::Leggi(tg.data() + TGT::Staffe);
        EXPECT_GT(st.NumBlocchi, 0);
        const int nb = std::min(st.NumBlocchi, 3);
        const auto righe = RigheRecordRT(cap, i, nCelle);
        EXPECT_EQ(righe.size(), std::size_t(nb)) << cap;
        if (righe.size() != std::size_t(nb))
            continue;
        const char* blocchi[3] = {"Ini", "Med", "fin"};
        const float aLong = c->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 52);
        for (int k = 0; k < nb; ++k) {
            const uint8_t* b = st.Sect[std::size_t(k)].data();
            const auto& r = righe[std::size_t(k)];
            EXPECT_EQ(r[6], FmtRT("%1.1f", LeggiRT(b, sld ? 182 : 178)));
            EXPECT_EQ(r[7], blocchi[k]);
            if (tabella == TorsioneSld) {
                EXPECT_EQ(r[8], FmtRT("%f", LeggiRT(b, 142) / 100.0));
                EXPECT_EQ(r[9], aLong > 0 ? FmtRT("%f", aLong) : "-");
                EXPECT_EQ(r[10], FmtRT("%1.0f", LeggiRT(b, 110) / 10000.0));
                const float mtr = LeggiRT(b, 114);
                EXPECT_EQ(r[11], mtr != 0 ? FmtRT("%1.0f", mtr / 10000.0) : "-");
                const float s = LeggiRT(b, 134);
                conTorcente += LeggiRT(b, 110) > 0 ? 1 : 0;
                EXPECT_EQ(r[12], s < 100000 ? FmtRT("%f", s) : "-");
                EXPECT_EQ(r[13], s >= 1 ? "V" : "NV");
            } else {
                const float s = LeggiRT(b, sld ? 174 : 170);
                // The check wrote the interaction's factor in every block.
                EXPECT_GT(s, 0.0f);
                conTorcente += s < 100000 ? 1 : 0;
                EXPECT_EQ(r[8], s < 100000 ? FmtRT("%f", 1.0 / s) : "-");
                EXPECT_EQ(r[9], FmtRT("%f", s));
                EXPECT_EQ(r[10], s >= 1 ? "V" : "NV");
                // The outcome byte is the blocks' (the check fails below 1).
                const uint8_t codice = tg.B(sld ? TGT::EsitoVerificaTagTors_sld : TGT::EsitoVerificaTagTors);
                if (s < 1) {
                    EXPECT_NE(codice, 0);
                }
            }
            ++righeTot;
        }
    }
    checkdata::TCampata::FileChiudi();
    return righeTot;
}

TEST(RelazioneTorsioneTravi, CelleDaiRecordDelleCampate)
{
    auto& e = EsempioTorsioneRT();
    ASSERT_TRUE(e.Riuscito);
    TPrefTorsioneRT pref;
    const struct {
        int id, tabella;
        const char *titolo, *nome, *legenda;
    } casi[] = {
        {2070, TorsioneSld, " Verifiche SLD - Torsione", "torsione_sld_travi.rtf", "Momenti Torcenti:"},
        {258, TaglioTorsione, " Verifiche SLV - Taglio-Torsione.", "taglio_torsione_travi.rtf",
         "Momento torcente resistente del calcestruzzo"},
        {2071, TaglioTorsioneSld, " Verifiche SLD - Taglio-Torsione", "taglio_torsione_sld_travi.rtf",
         "Momento torcente resistente del calcestruzzo"},
    };
    fs::path primo;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.id);
        const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {106, 120, 121, c.id}, c.nome);
        if (primo.empty())
            primo = rtf;
        const std::string t = TestoDocumentoRtf(rtf);
        const std::string cap = CapitoloRT(t, c.titolo);
        ASSERT_FALSE(cap.empty()) << t;
        EXPECT_NE(cap.find(c.legenda), std::string::npos) << cap;
        EXPECT_EQ(cap.find("non eseguite"), std::string::npos) << cap;
        int conTorcente = 0;
        EXPECT_GT(ConfrontaRigheRT(cap, c.tabella, conTorcente), 0);
        // The upper floors' beams carry torque at both limit states.
        EXPECT_GT(conTorcente, 0);
        // The shear-torsion tables refer to their own number.
        if (c.tabella != TorsioneSld) {
            EXPECT_NE(cap.find("Vedi tabella "), std::string::npos);
        }
    }
    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(primo, convertita)) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    EXPECT_TRUE(convertita);
}

// Records written before the spans stored the interaction (their factors
// zero): the shear-torsion chapters say so in one Italian line, no table.
TEST(RelazioneTorsioneTravi, RecordSenzaTaglioTorsioneUnaRiga)
{
    auto& e = EsempioTorsioneRT();
    ASSERT_TRUE(e.Riuscito);
    TPrefTorsioneRT pref;
    const struct {
        int id;
        std::size_t off;
        const char *titolo, *riga;
    } casi[] = {
        {258, 170, " Verifiche SLV - Taglio-Torsione.",
         "Verifiche a taglio-torsione delle travi non eseguite: eseguire le verifiche prima di creare la relazione."},
        {2071, 174, " Verifiche SLD - Taglio-Torsione",
         "Verifiche SLD a taglio-torsione delle travi non eseguite: eseguire le verifiche prima di creare la "
         "relazione."},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.id);
        std::vector<std::pair<int64_t, std::vector<float>>> salvati;
        auto blocco = [&](int b) { return TGT::Staffe + checkdata::TStaffature::OffSect + 212 * std::size_t(b) + k.off; };
        checkdata::TCampata::FileApri(false);
        {
            auto c = std::make_unique<checkdata::TCampata>();
            const int64_t n = checkdata::TCampata::FileSize();
            for (int64_t i = 0; i < n; ++i) {
                c->Clear();
                c->FileRead(i);
                auto tg = c->Mat_CA.Taglio(0);
                std::vector<float> v(3);
                for (int b = 0; b < 3; ++b) {
                    std::memcpy(&v[std::size_t(b)], tg.data() + blocco(b), 4);
                    const float zero = 0;
                    std::memcpy(tg.data() + blocco(b), &zero, 4);
                }
                salvati.emplace_back(i, v);
                c->FileWrite(i);
            }
        }
        checkdata::TCampata::FileChiudi();
        const fs::path rtf = esempio_test::RelazioneDeiParagrafi(e, {106, 120, 121, k.id}, "taglio_torsione_vecchi.rtf");
        const std::string t = TestoDocumentoRtf(rtf);
        // Put the records back for the other tests.
        checkdata::TCampata::FileApri(false);
        {
            auto c = std::make_unique<checkdata::TCampata>();
            for (const auto& [i, v] : salvati) {
                c->Clear();
                c->FileRead(i);
                for (int b = 0; b < 3; ++b)
                    std::memcpy(c->Mat_CA.Taglio(0).data() + blocco(b), &v[std::size_t(b)], 4);
                c->FileWrite(i);
            }
        }
        checkdata::TCampata::FileChiudi();
        const std::string cap = CapitoloRT(t, k.titolo);
        ASSERT_FALSE(cap.empty()) << t;
        EXPECT_NE(cap.find(k.riga), std::string::npos) << cap;
        EXPECT_EQ(cap.find("Tag_Tor"), std::string::npos);
        EXPECT_TRUE(esempio_test::RigheDiCelle(cap, 11).empty());
    }
}

} // namespace test_relazione_torsione_travi
