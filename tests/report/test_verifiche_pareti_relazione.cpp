// The masonry wall chapter of the report on the masonry example after its
// check run: geometry, compression with bending and sliding shear tables,
// each pier's two sections with the safety factor and outcome its record
// holds; records older than the calculation give one line and no table.
#include <optional>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/walls/URelazione_VerifichePareti.h"
#include "checks/esempio_calcolato.h"

namespace fs = std::filesystem;

namespace {

struct TMuraturaRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
};

TMuraturaRel& MuraturaRel()
{
    static std::unique_ptr<TMuraturaRel> r;
    if (r)
        return *r;
    r = std::make_unique<TMuraturaRel>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "report_pareti_muratura",
                                  [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *r;
}

std::string TestoMuraturaRel(esempio_test::TEsempioCalcolato& e, const std::string& nome, report::TEsitoRelazione* out)
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "muratura");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {143, 144, 199}) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

std::vector<std::vector<std::string>> RigheTabellaRel(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

std::string Due(float v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

} // namespace

TEST(VerifichePareteRelazione, NumeroRomano)
{
    EXPECT_EQ(report::NumeroRomano(1), "I");
    EXPECT_EQ(report::NumeroRomano(14), "XIV");
    EXPECT_EQ(report::NumeroRomano(20), "XX");
    EXPECT_EQ(report::NumeroRomano(0), "");
    EXPECT_EQ(report::NumeroRomano(21), "");
}

// Every wall of the example in the geometry table; in the two check tables
// each pier's lower and upper rows carry the S and the outcome of its record.
TEST(VerifichePareteRelazione, MuraturaStampaCoefficientiEdEsitiDeiRecord)
{
    auto& r = MuraturaRel();
    ASSERT_TRUE(r.e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = TestoMuraturaRel(*r.e, "muratura.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find(" Verifica Elementi Bidimensionali."), std::string::npos);
    EXPECT_NE(t.find(" Verifica Pareti."), std::string::npos);
    EXPECT_NE(t.find(" Verifica Pareti in Muratura."), std::string::npos);
    EXPECT_NE(t.find("Verifica a Pressoflessione SLV"), std::string::npos);
    EXPECT_NE(t.find("Verifica a Taglio scorrimento SLV"), std::string::npos);

    // The records as the check run left them.
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t i = 0; i < n; ++i) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(i);
    }
    checkdata::TParete::FileChiudi();
    int muri = 0;
    for (const auto& p : pareti)
        muri += p->Mater == checkdata::MatMuratura ? 1 : 0;
    ASSERT_EQ(muri, 8);

    // Table numbers: the chapter's n, ordinals I (geometry), II, III.
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto geo = RigheTabellaRel(t, "Tabella " + n0 + ".I\n");
    ASSERT_EQ(geo.size(), 9u); // caption and eight walls
    EXPECT_EQ(geo[1][0], "1");
    EXPECT_EQ(geo[1][3], Due(pareti[0]->Luce));

    const auto pf = RigheTabellaRel(t, "Tabella " + n0 + ".II\n");
    const auto ts = RigheTabellaRel(t, "Tabella " + n0 + ".III\n");
    int pezzi = 0;
    for (const auto& p : pareti)
        pezzi += p->NumPezzi;
    ASSERT_EQ(pf.size(), 1u + 2u * static_cast<std::size_t>(pezzi));
    ASSERT_EQ(ts.size(), pf.size());
    EXPECT_EQ(pf[0][5], "Nsd [daN]");
    EXPECT_EQ(pf[0].back(), "Esito");
    std::size_t riga = 1;
    int nv = 0, nvFless = 0;
    for (std::size_t w = 0; w < pareti.size(); ++w) {
        const auto& p = *pareti[w];
        for (int k = 1; k <= p.NumPezzi; ++k)
            for (bool sup : {false, true}) {
                SCOPED_TRACE(testing::Message() << "parete " << w + 1 << " maschio " << k << (sup ? " Sup" : " Inf"));
                const std::size_t base = 975 * static_cast<std::size_t>(k - 1);
                const std::size_t opf = base + (sup ? checks::MurNtc::PF1 : checks::MurNtc::PF0);
                const std::size_t ots = base + (sup ? checks::MurNtc::TS1 : checks::MurNtc::TS0);
                const auto& a = pf.at(riga);
                const auto& b = ts.at(riga);
                EXPECT_EQ(a[0], k == 1 && !sup ? std::to_string(w + 1) : "");
                EXPECT_EQ(a[4], sup ? "Sup." : "Inf.");
                EXPECT_EQ(a[8], Due(p.VerMurDM08.Get<float>(opf + 17)));
                EXPECT_EQ(a[9], p.VerMurDM08.Get<uint8_t>(opf) == 0 ? "V" : "NV");
                EXPECT_EQ(b[10], Due(p.VerMurDM08.Get<float>(ots + 21)));
                EXPECT_EQ(b[11], p.VerMurDM08.Get<uint8_t>(ots) == 0 ? "V" : "NV");
                // One moment, in daN·m, in both tables.
                EXPECT_EQ(b[6], a[6]);
                // Every pier holds in bending and in sliding
                // (test_pareti_muratura_esempio.cpp, OttoPareti).
                nvFless += a[9] == "NV";
                nv += b[11] == "NV";
                ++riga;
            }
    }
    EXPECT_EQ(nvFless, 0);
    EXPECT_EQ(nv, 0);
    EXPECT_EQ(riga, pf.size());
}

// The further tables of a new building under NTC 2018: lateral compression
// (two rows a pier, the pier's slenderness in both) and out of plane (one
// row a pier), each with the values of its record.
TEST(VerifichePareteRelazione, MuraturaCompressioneLateraleEFuoriPiano)
{
    auto& r = MuraturaRel();
    ASSERT_TRUE(r.e->Riuscito);
    const std::string t = TestoMuraturaRel(*r.e, "muratura_altre.rtf", nullptr);
    EXPECT_NE(t.find("Verifica a Compressione laterale SLV."), std::string::npos);
    EXPECT_NE(t.find("Verifica Fuori - Piano SLV"), std::string::npos);
    EXPECT_EQ(t.find("Verifica a Taglio diagonale"), std::string::npos);
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n0 = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto cl = RigheTabellaRel(t, "Tabella " + n0 + ".IV\n");
    const auto fp = RigheTabellaRel(t, "Tabella " + n0 + ".V\n");
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(0);
    const int64_t n = checkdata::TParete::FileSize();
    int pezzi = 0;
    auto q = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < n; ++i) {
        q->FileRead(i);
        pezzi += q->NumPezzi;
    }
    checkdata::TParete::FileChiudi();
    ASSERT_EQ(cl.size(), 1u + 2u * static_cast<std::size_t>(pezzi));
    ASSERT_EQ(fp.size(), 1u + static_cast<std::size_t>(pezzi));
    EXPECT_EQ(cl[0][5], "Ho/t");
    // Wall 1, pier 1: slenderness, Nd of the lower section, S.
    const auto& b = p->VerMurDM08;
    // The out-of-plane moment is kept in daN·m, as its caption says.
    EXPECT_EQ(cl[0][7], "Mfp [daNm]");
    EXPECT_EQ(cl[1][7], Due(b.Get<float>(checks::MurNtc::CV0 + 8)));
    EXPECT_EQ(cl[1][5], Due(b.Get<float>(checks::MurNtc::Lambda)));
    EXPECT_EQ(cl[2][5], cl[1][5]);
    EXPECT_EQ(cl[1][6], Due(b.Get<float>(checks::MurNtc::CV0)));
    EXPECT_EQ(cl[1][10], Due(b.Get<float>(checks::MurNtc::CV0 + 24)));
    EXPECT_EQ(fp[1][3], "1");
    EXPECT_EQ(fp[1][9], Due(b.Get<float>(checks::MurNtc::FP + 33)));
    EXPECT_EQ(fp[1][10], b.Get<float>(checks::MurNtc::FP + 33) >= 1 ? "V" : "NV");
}

// Wall records of another calculation (the check run's stamp names
// another): one line, no table.
TEST(VerifichePareteRelazione, RecordObsoletiUnaRigaNessunaTabella)
{
    auto& r = MuraturaRel();
    ASSERT_TRUE(r.e->Riuscito);
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, r.e->Base, r.e->Modello);
    report::TEsitoRelazione esito;
    const std::string t = TestoMuraturaRel(*r.e, "muratura_obsoleta.rtf", &esito);
    ripetuto.reset();
    EXPECT_NE(t.find("sono precedenti alle ultime modifiche"), std::string::npos) << t;
    EXPECT_EQ(t.find("Verifica a Pressoflessione SLV"), std::string::npos);
    EXPECT_EQ(esito.saltati.size(), 1u);
}
