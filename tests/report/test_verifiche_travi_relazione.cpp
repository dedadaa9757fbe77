// The serviceability, damage-limit bending and coupling-beam chapters of the
// reinforced-concrete beams, on the calculated framed example. The tests
// write chosen figures into a span's record through the record struct, as a
// checker would (the check run's own records are printed by
// test_verifiche_travi_esercizio_relazione.cpp), and the report must print
// what the record holds: the units it converts
// (daN·cm to daN·m), the larger deflection ratio with its sign, the "-" of
// a factor without demand, and only the combination kinds that ran. With no
// span holding them, each chapter says in one line that the check was not
// performed, never an empty table.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_VerificheTravi.h"

namespace fs = std::filesystem;

namespace {

struct TEsempioTraviRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    int64_t campata = -1, accoppiamento = -1, senzaRisultati = -1, prem = -1;
};

using SleRfqTVR = checkdata::TCampataSLErfq;
using PreFleTVR = checkdata::TCampataPreFleSLU;
using TraAccTVR = checkdata::TCampata_Mat_CA_Nor_TraAcc;

void ScriviFloatTR(const uint8_t* base, std::size_t off, float v)
{
    std::memcpy(const_cast<uint8_t*>(base) + off, &v, sizeof v);
}

// The figures a serviceability, damage-limit and coupling-beam check leaves
// in a span record.
void RisultatiCampataTR(checkdata::TCampata& c)
{
    auto v = c.Mat_CA.V();
    v.SetBool(checkdata::TCampata_Mat_CA::EseguireVerDeform, true);
    auto pf = c.Mat_CA.PreFle(0);
    for (std::size_t j = 0; j < 3; ++j)
        pf.Set<float>(PreFleTVR::Xpos + 4 * j, 300.0f * j);
    const auto sle = c.Mat_CA.SleB();
    // Characteristic and quasi-permanent ran, the frequent did not.
    for (int k : {0, 2}) {
        const auto b = sle.Comb(k);
        b.SetBool(SleRfqTVR::Tens_Eseguita, true);
        b.SetBool(SleRfqTVR::Fess_Eseguita, true);
        b.SetBool(SleRfqTVR::Defo_Eseguita, true);
        for (std::size_t j = 0; j < 3; ++j) {
            const uint8_t* t = b.data() + SleRfqTVR::Tensioni + 40 * j;
            ScriviFloatTR(t, 0, -1500.0f);
            ScriviFloatTR(t, 4, 250000.0f * (k + 1)); // daN·cm
            ScriviFloatTR(t, 8, 12000.0f);
            ScriviFloatTR(t, 12, 3600.0f);  // σs,lim
            ScriviFloatTR(t, 16, 150.0f);   // σc,lim
            ScriviFloatTR(t, 20, 1800.0f);  // σs
            ScriviFloatTR(t, 24, 75.0f);    // σc
            ScriviFloatTR(t, 28, j == 1 ? 99999.5f : 2.0f);
            const uint8_t* f = b.data() + SleRfqTVR::Fessurazione + 28 * j;
            ScriviFloatTR(f, 4, 180000.0f);
            ScriviFloatTR(f, 12, 0.3f);     // Wk,max
            ScriviFloatTR(f, 16, 0.12f);    // Wk
            ScriviFloatTR(f, 20, j == 1 ? 99999.5f : 2.5f);
        }
        b.Set<float>(SleRfqTVR::Defo + 1, -0.004f);
        b.Set<float>(SleRfqTVR::Defo + 5, 0.003f);
        b.Set<float>(SleRfqTVR::Defo + 9, k == 0 ? 1.0f : 0.8f);
    }
    // Damage limit state: the SLD rows of the three sections.
    pf.SetBool(PreFleTVR::EsitoVerificaSlu + 65, true);
    for (std::size_t r = 0; r < 3; ++r) {
        const std::size_t o = PreFleTVR::ValResSezTrave_SLD + 140 * r;
        pf.Set<float>(o + 0, -200.0f);
        pf.Set<float>(o + 4, 250000.0f);
        pf.Set<float>(o + 8, 0.0f);
        pf.Set<float>(o + 12, -200.0f);
        pf.Set<float>(o + 16, r == 2 ? 200000.0f : 500000.0f);
        pf.Set<float>(o + 20, 0.0f);
        pf.Set<float>(o + 24, r == 2 ? 0.8f : 2.0f);
    }
}

// Rebar-quantity codes and areas of the ultimate block, as a least-steel
// check of the faces leaves them (figures of
// riferimenti/armatura_minima_travi.py: a 30 x 50 beam, C25/30, B450C).
void QuantitaArmatureTR(checkdata::TCampata& c, bool estradosso)
{
    const auto pf = c.Mat_CA.PreFle(0);
    pf.SetB(PreFleTVR::EsitoVerificaSlu + 17, 1);
    pf.Set<float>(PreFleTVR::EsitoVerificaSlu + 20, 2.0451f); // As,min bottom
    pf.Set<float>(PreFleTVR::EsitoVerificaSlu + 36, 6.0319f); // 3 phi 16
    if (estradosso) {
        pf.SetB(PreFleTVR::EsitoVerificaSlu + 18, 1);
        pf.Set<float>(PreFleTVR::EsitoVerificaSlu + 24, 2.0451f);
        pf.Set<float>(PreFleTVR::EsitoVerificaSlu + 40, 4.0212f); // 2 phi 16
    }
}

// A lattice-beam (PREM) span with its bending results at the three
// sections; the check keeps only the two ends, the middle row must not be
// printed. The start section is raised by 30%.
void RisultatiPremTR(checkdata::TCampata& c)
{
    c.Forma = u'Z';
    c.AmplSollSovrElevEi = true;
    c.AmplSollSovrElevEf = false;
    const auto pf = c.Mat_CA.PreFle(0);
    pf.SetBool(PreFleTVR::Eseguita, true);
    for (std::size_t r = 0; r < 3; ++r) {
        pf.Set<float>(PreFleTVR::Xpos + 4 * r, 300.0f * r);
        const std::size_t o = PreFleTVR::ValResSezTrave + 140 * r;
        pf.Set<float>(o + 0, 1300.0f);
        pf.Set<float>(o + 4, r == 1 ? -777700.0f : 1950000.0f);
        pf.Set<float>(o + 12, 1300.0f);
        pf.Set<float>(o + 16, 2600000.0f);
        pf.Set<float>(o + 24, r == 2 ? 0.9f : 1.33f);
        pf.Set<int32_t>(o + 28, 3);
        pf.Set<float>(o + 36, 8.04f);
        pf.Set<float>(o + 40, 6.03f);
        pf.Set<float>(o + 44, 2.01f);
        pf.Set<float>(o + 48, 3.5f);
        pf.Set<float>(o + 52, 12.4f);
    }
}

void RisultatiAccoppiamentoTR(checkdata::TCampata& c, bool eseguita)
{
    const auto a = c.Mat_CA.TraAccB();
    a.SetBool(TraAccTVR::Valida, true);
    a.SetBool(TraAccTVR::VerEseguita, eseguita);
    if (!eseguita)
        return;
    const uint8_t* o = a.data() + TraAccTVR::VerDatiOut;
    ScriviFloatTR(o, 0, 35000.0f);   // VEd
    ScriviFloatTR(o, 4, 42000.0f);   // VRd
    ScriviFloatTR(o, 8, 1.2f);       // VRd / VEd
    ScriviFloatTR(o, 36, 21.5f);     // α
    const_cast<uint8_t*>(o)[44] = 10;
    ScriviFloatTR(o, 48, 15.0f);
    ScriviFloatTR(o, 56, 8.04f);
    ScriviFloatTR(o, 60, 10.0f);
    const_cast<uint8_t*>(o)[64] = 8;
}

TEsempioTraviRel& EsempioTR()
{
    static std::unique_ptr<TEsempioTraviRel> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioTraviRel>();
    r->e = esempio_test::EsempioCondiviso("report_travi_sle");
    if (!r->e->Riuscito)
        return *r;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(r->e->Modello, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < checkdata::TCampata::FileSize() && r->prem < 0; ++i) {
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Forma == u'F' || c->Piano < 1)
            continue;
        if (r->campata < 0) {
            RisultatiCampataTR(*c);
            QuantitaArmatureTR(*c, true);
            r->campata = i;
        } else if (r->accoppiamento < 0) {
            RisultatiAccoppiamentoTR(*c, true);
            QuantitaArmatureTR(*c, false);
            r->accoppiamento = i;
        } else if (r->senzaRisultati < 0) {
            RisultatiAccoppiamentoTR(*c, false);
            r->senzaRisultati = i;
        } else {
            RisultatiPremTR(*c);
            r->prem = i;
        }
        c->FileWrite(i);
    }
    checkdata::TCampata::FileChiudi();
    r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *r;
}

checkdata::TPreferenzeVerifiche PreferenzePrimaTR;

void ContestoTR(TEsempioTraviRel& r, const std::vector<int>& paragrafi)
{
    auto& p = checkdata::PreferenzeVerifiche();
    PreferenzePrimaTR = p;
    for (auto* k : {&p.Sle.TraveCA.Rara, &p.Sle.TraveCA.Freq, &p.Sle.TraveCA.Perm}) {
        k->TensioniEse = true;
        k->Fessurazione = true;
        k->Deformabilita = true;
    }
    p.Sle.TraveCA.Rara.FrecciaMax = 0.004f;
    p.Sle.TraveCA.Freq.FrecciaMax = 0.004f;
    p.Sle.TraveCA.Perm.FrecciaMax = 1.0f / 300;
    p.Sld.EseguiResistenza = true;
    p.Slu.TraveCA.ConsideraM12 = false;
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
}

void LiberaContestoTR()
{
    checkdata::PreferenzeVerifiche() = PreferenzePrimaTR;
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
}

const std::vector<int> ParagrafiTR = {106, 120, 121, 536, 451, 125, 126, 127};

// The rows of the first table after `titolo`, each row's cells.
std::vector<std::vector<std::string>> RigheDopoTR(const std::string& t, const std::string& titolo)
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
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        out.push_back(celle);
    }
    return out;
}

} // namespace

TEST(VerificheTraviRelazione, EsercizioSldEAccoppiamentoStampanoIRecord)
{
    auto& r = EsempioTR();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.senzaRisultati, 0);
    ContestoTR(r, ParagrafiTR);
    for (int id : ParagrafiTR)
        ASSERT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "travi.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoTR();
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string t = TestoDocumentoRtf(rtf);
    const std::string camp = std::to_string(r.campata + 1);

    // Deflection: two kinds ran; f/l the larger in magnitude with its sign.
    {
        const auto righe = RigheDopoTR(t, " Verifiche SLE - Deformabilità.");
        ASSERT_EQ(righe.size(), 3u) << t; // header and two kinds
        EXPECT_EQ(righe[1][0], camp);
        EXPECT_EQ(righe[1][6], "Caratt.");
        EXPECT_EQ(righe[1][8], "-0.00400");
        EXPECT_EQ(righe[1][9], "0.00400");
        EXPECT_EQ(righe[1][10], "1.00");
        EXPECT_EQ(righe[1][11], "V");
        EXPECT_EQ(righe[2][0], "");
        EXPECT_EQ(righe[2][6], "QPerm.");
        EXPECT_EQ(righe[2][9], "0.00333");
        EXPECT_EQ(righe[2][11], "NV");
    }
    // Service stresses: three positions per kind that ran; the moment in
    // daN·m; a factor within 1 of 100000 reads "-"; M X-Y not considered.
    {
        const auto righe = RigheDopoTR(t, " Verifiche SLE - Stato Tensionale.");
        ASSERT_EQ(righe.size(), 2u + 6u);
        const auto& a = righe[2];
        EXPECT_EQ(a[0], camp);
        EXPECT_EQ(a[6], "Caratt.");
        EXPECT_EQ(a[7], "0");
        // The span record keeps the checker's sign (compression positive):
        // its -1500 (tension) prints with the report's, tension positive.
        EXPECT_EQ(a[8], "1500");
        EXPECT_EQ(a[9], "2500");
        EXPECT_EQ(a[10], "-");
        EXPECT_EQ(a[11], "75.00");
        EXPECT_EQ(a[12], "1800.00");
        EXPECT_EQ(a[13], "150.00");
        EXPECT_EQ(a[14], "3600.00");
        EXPECT_EQ(a[15], "2.00");
        EXPECT_EQ(righe[3][7], "300");
        EXPECT_EQ(righe[3][15], "-");
        EXPECT_EQ(righe[5][6], "Q.Perm");
        EXPECT_EQ(righe[5][9], "7500");
    }
    // Cracking: the factor just below 100000 prints its value.
    {
        const auto righe = RigheDopoTR(t, " Verifiche SLE - Fessurazione.");
        ASSERT_EQ(righe.size(), 2u + 6u);
        EXPECT_EQ(righe[2][8], "1800");
        EXPECT_EQ(righe[2][9], "0.12");
        EXPECT_EQ(righe[2][10], "0.30");
        EXPECT_EQ(righe[2][11], "2.50");
        EXPECT_EQ(righe[3][11], "99999.50");
        EXPECT_EQ(righe[3][12], "V");
    }
    // Damage limit state: 250000 daN·cm reads 2500; the end section fails.
    {
        const auto righe = RigheDopoTR(t, " Verifiche SLD - Flessione Composta.");
        ASSERT_EQ(righe.size(), 2u + 3u);
        EXPECT_EQ(righe[2][0], camp);
        EXPECT_EQ(righe[2][7], "2500");
        EXPECT_EQ(righe[2][8], "-");
        EXPECT_EQ(righe[2][10], "5000");
        EXPECT_EQ(righe[2][12], "2.00");
        EXPECT_EQ(righe[4][5], "600");
        EXPECT_EQ(righe[4][12], "0.80");
        EXPECT_EQ(righe[4][13], "NV");
    }
    // Coupling beams: the one whose check ran, as stored; the other is not
    // printed as if checked.
    {
        const auto righe = RigheDopoTR(t, " Verifiche SLV - Taglio per Travi di Accoppiamento.");
        ASSERT_EQ(righe.size(), 3u);
        const auto& a = righe[2];
        EXPECT_EQ(a[0], std::to_string(r.accoppiamento + 1));
        EXPECT_EQ(a[6], "21.50");
        EXPECT_EQ(a[7], "8.04");
        EXPECT_EQ(a[8], "8");
        EXPECT_EQ(a[9], "10.00");
        EXPECT_EQ(a[10], "10");
        EXPECT_EQ(a[11], "15.00");
        EXPECT_EQ(a[12], "35000.00");
        EXPECT_EQ(a[13], "42000.00");
        EXPECT_EQ(a[14], "1.20");
        EXPECT_EQ(a[15], "V");
    }
    if (std::system("command -v libreoffice >/dev/null 2>&1") == 0) {
        const fs::path dir = fs::path(r.e->Base).parent_path();
        const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                                "' timeout 120 libreoffice --headless --convert-to pdf travi.rtf >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(fs::exists(dir / "travi.pdf"));
    }
}

TEST(VerificheTraviRelazione, SenzaRisultatiOConRecordObsoletiUnaRiga)
{
    auto& r = EsempioTR();
    ASSERT_TRUE(r.e->Riuscito);
    const fs::path dir = fs::path(r.e->Base).parent_path();
    const fs::path campate = r.e->Base + ".Campate";
    auto scrivi = [&](const std::string& nome, const std::function<void()>& cambia) {
        ContestoTR(r, ParagrafiTR);
        cambia();
        const auto esito = report::CreaRelazioneSuFile(dir / nome);
        LiberaContestoTR();
        EXPECT_TRUE(esito.scritto);
        return std::make_pair(TestoDocumentoRtf(dir / nome), esito);
    };
    // Records where no span holds these results (as the check run leaves them).
    {
        const fs::path salva = dir / "Campate.bak";
        fs::copy_file(campate, salva, fs::copy_options::overwrite_existing);
        const auto [t, esito] = scrivi("senza.rtf", [&] {
            checkdata::ImpostaNomeFileTmp(r.e->Base);
            checkdata::TCampata::FileApri(false);
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t i : {r.campata, r.accoppiamento}) {
                c->FileRead(i);
                c->AzzeraRisultatiVerifiche();
                // Still a coupling beam, never checked.
                c->Mat_CA.TraAccB().SetBool(TraAccTVR::Valida, true);
                c->FileWrite(i);
            }
            checkdata::TCampata::FileChiudi();
        });
        fs::copy_file(salva, campate, fs::copy_options::overwrite_existing);
        fs::remove(salva);
        for (const char* riga : {"Verifiche della deformabilità delle travi non eseguite",
                                 "Verifiche delle tensioni di esercizio delle travi non eseguite",
                                 "Verifiche a fessurazione delle travi non eseguite",
                                 "Verifiche SLD a flessione composta delle travi non eseguite",
                                 "Verifiche a taglio delle travi di accoppiamento non eseguite"})
            EXPECT_NE(t.find(riga), std::string::npos) << riga;
        EXPECT_EQ(t.find("Camp|"), std::string::npos);
        EXPECT_EQ(t.find("Campata|"), std::string::npos);
        EXPECT_EQ(esito.saltati.size(), 5u);
    }
    // Records of another calculation, as the check run's stamp tells.
    {
        std::optional<esempio_test::TCalcoloRipetuto> ripetuto;
        const auto [t, esito] = scrivi("obsoleti.rtf", [&] { ripetuto.emplace(r.e->Base, r.e->Modello); });
        ripetuto.reset();
        EXPECT_NE(t.find("Le verifiche della deformabilità delle travi sono precedenti"), std::string::npos);
        EXPECT_NE(t.find("Le verifiche a taglio delle travi di accoppiamento sono precedenti"), std::string::npos);
        EXPECT_EQ(t.find("Camp|"), std::string::npos);
    }
}

// The outcome filter: with "only failed elements" the span is listed in the
// deflection chapter (its quasi-permanent kind fails) and in the damage
// bending chapter only with its failed section; with "only verified" it
// leaves the deflection chapter.
TEST(VerificheTraviRelazione, FiltroEsitoSuFrecceESld)
{
    auto& r = EsempioTR();
    ASSERT_TRUE(r.e->Riuscito);
    const fs::path dir = fs::path(r.e->Base).parent_path();
    for (bool soloVerificati : {false, true}) {
        ContestoTR(r, {106, 120, 121, 451, 125});
        report::ImpostazioniRelazione.FiltraElementi = true;
        report::ImpostazioniRelazione.SoloVerificati = soloVerificati;
        const fs::path rtf = dir / (soloVerificati ? "filtro_v.rtf" : "filtro_nv.rtf");
        const auto esito = report::CreaRelazioneSuFile(rtf);
        LiberaContestoTR();
        ASSERT_TRUE(esito.scritto);
        const std::string t = TestoDocumentoRtf(rtf);
        const auto frecce = RigheDopoTR(t, " Verifiche SLE - Deformabilità.");
        const auto sld = RigheDopoTR(t, " Verifiche SLD - Flessione Composta.");
        if (!soloVerificati) {
            EXPECT_EQ(frecce.size(), 3u);
            ASSERT_EQ(sld.size(), 3u);
            EXPECT_EQ(sld[2][0], std::to_string(r.campata + 1));
            EXPECT_EQ(sld[2][13], "NV");
        } else {
            EXPECT_EQ(frecce.size(), 1u); // the header only
            ASSERT_EQ(sld.size(), 4u);
            EXPECT_EQ(sld[2][13], "V");
            EXPECT_EQ(sld[3][13], "V");
        }
    }
}

// Summary mode: per kind switched on, its line and least safety factor,
// then the reference to the table of the results listing; no table.
TEST(VerificheTraviRelazione, ModoRiepilogoRiferimenti)
{
    auto& r = EsempioTR();
    ASSERT_TRUE(r.e->Riuscito);
    ContestoTR(r, ParagrafiTR);
    checkdata::PreferenzeVerifiche().Sle.TraveCA.Freq.Deformabilita = false;
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "riepilogo_travi.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
    report::NumeroTabella = 4;
    report::StampaTabellaDeformabilitaTraviCA(false, r.e->Modello, false);
    report::StampaVerificheSLDFlessioneTravi(0, r.e->Modello, false);
    report::StampaVerificheTaglioTraviAccoppiamento(r.e->Modello, false);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const int n = report::NumeroTabella;
    LiberaContestoTR();
    EXPECT_EQ(n, 7);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_NE(t.find("Per le combinazioni Caratteristiche:"), std::string::npos) << t;
    EXPECT_EQ(t.find("Per le combinazioni Frequenti:"), std::string::npos);
    EXPECT_NE(t.find("Per le combinazioni Quasi Permanenti:"), std::string::npos);
    for (const char* v : {"Vedi tabella 5.I", "Vedi tabella 6.I", "Vedi tabella 7.I"})
        EXPECT_NE(t.find(v), std::string::npos) << v;
    EXPECT_EQ(t.find('|'), std::string::npos);
}

// Prefabricated mixed beams: their own heading and bending chapter, two
// rows per span (the ends), the start raised by 30% with the analysis value
// in brackets; the concrete strains of the section's concrete (C25/30:
// 2.0 and 3.5 permille). With the shortened report a span whose bending
// check failed is one line; a model whose lattice beams hold no results
// says so in one line.
TEST(VerificheTraviRelazione, TraviPremFlessione)
{
    auto& r = EsempioTR();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.prem, 0);
    const fs::path dir = fs::path(r.e->Base).parent_path();
    const std::vector<int> par = {106, 120, 1785, 1786};
    const std::string camp = std::to_string(r.prem + 1);
    auto modifica = [&](const std::function<void(checkdata::TCampata&)>& f) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(r.prem);
        f(*c);
        c->FileWrite(r.prem);
        checkdata::TCampata::FileChiudi();
    };
    {
        ContestoTR(r, par);
        for (int id : par)
            ASSERT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        const auto esito = report::CreaRelazioneSuFile(dir / "prem.rtf");
        LiberaContestoTR();
        ASSERT_TRUE(esito.scritto);
        EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
        const std::string t = TestoDocumentoRtf(dir / "prem.rtf");
        EXPECT_NE(t.find(" Verifiche Travi PREM."), std::string::npos) << t;
        const auto righe = RigheDopoTR(t, " Verifiche Travi PREM.");
        ASSERT_EQ(righe.size(), 2u + 2u) << t;
        const auto& a = righe[2];
        ASSERT_GE(a.size(), 23u);
        EXPECT_EQ(a[0], camp);
        EXPECT_EQ(a[5], "2.00");
        EXPECT_EQ(a[6], "3.50");
        EXPECT_EQ(a[7], "0");
        EXPECT_EQ(a[9], "2.01");
        EXPECT_EQ(a[10], "6.03");
        EXPECT_EQ(a[11], "8.04");
        // 1300 daN of compression in the record, printed negative.
        EXPECT_EQ(a[12], "-1300 (-1000)*");
        EXPECT_EQ(a[13], "19500 (15000)*");
        EXPECT_EQ(a[14], "-");
        EXPECT_EQ(a[18], "26000");
        EXPECT_EQ(a[20], "3");
        EXPECT_EQ(a[21], "1.33");
        EXPECT_EQ(a[22], "V");
        const auto& b = righe[3];
        EXPECT_EQ(b[0], "");
        EXPECT_EQ(b[7], "600");
        EXPECT_EQ(b[12], "-1300");
        EXPECT_EQ(b[13], "19500");
        EXPECT_EQ(b[21], "0.90");
        EXPECT_EQ(b[22], "NV");
        EXPECT_EQ(t.find("-7777"), std::string::npos);
        EXPECT_NE(t.find("* Sollecitazioni incrementate del 30%"), std::string::npos);
    }
    // Shortened report, the bending check failed: one line for the span.
    {
        modifica([](checkdata::TCampata& c) { c.Mat_CA.PreFle(0).SetB(PreFleTVR::EsitoVerificaSlu + 1, 30); });
        ContestoTR(r, par);
        report::ImpostazioniRelazione.RidottaNonSoddisfatta = true;
        const auto esito = report::CreaRelazioneSuFile(dir / "prem_ridotta.rtf");
        LiberaContestoTR();
        modifica([](checkdata::TCampata& c) { c.Mat_CA.PreFle(0).SetB(PreFleTVR::EsitoVerificaSlu + 1, 0); });
        ASSERT_TRUE(esito.scritto);
        const auto righe = RigheDopoTR(TestoDocumentoRtf(dir / "prem_ridotta.rtf"), " Verifiche Travi PREM.");
        ASSERT_EQ(righe.size(), 3u);
        EXPECT_EQ(righe[2][0], camp);
        EXPECT_EQ(righe[2][5], "Verifica a PressoTensoFlessione fallita!");
    }
    // No lattice beam holds bending results.
    {
        modifica([](checkdata::TCampata& c) { c.Mat_CA.PreFle(0).SetBool(PreFleTVR::Eseguita, false); });
        ContestoTR(r, par);
        const auto esito = report::CreaRelazioneSuFile(dir / "prem_senza.rtf");
        LiberaContestoTR();
        modifica([](checkdata::TCampata& c) { c.Mat_CA.PreFle(0).SetBool(PreFleTVR::Eseguita, true); });
        ASSERT_TRUE(esito.scritto);
        const std::string t = TestoDocumentoRtf(dir / "prem_senza.rtf");
        EXPECT_NE(t.find("Verifiche a flessione delle travi PREM non eseguite: nessun elemento ne riporta i "
                         "risultati."),
                  std::string::npos)
            << t;
        EXPECT_EQ(t.find("Camp|"), std::string::npos);
        ASSERT_EQ(esito.saltati.size(), 1u);
        EXPECT_EQ(esito.saltati[0].id, 1786);
    }
}

// The elevation section opens with the rebar-quantity table when spans hold
// its codes: the least areas of NTC 2018 (4.1.43) and those provided, per
// face; a span checked at one face only shows "-" at the other. In summary
// mode a reference; the foundation section, whose spans hold no code, has
// no table and moves no table number.
TEST(VerificheTraviRelazione, QuantitaArmatureSezione)
{
    auto& r = EsempioTR();
    ASSERT_TRUE(r.e->Riuscito);
    const fs::path dir = fs::path(r.e->Base).parent_path();
    {
        ContestoTR(r, {106, 120, 121});
        const auto esito = report::CreaRelazioneSuFile(dir / "quantita.rtf");
        LiberaContestoTR();
        ASSERT_TRUE(esito.scritto);
        const std::string t = TestoDocumentoRtf(dir / "quantita.rtf");
        const std::size_t q = t.find("Verifica quantità di armature");
        ASSERT_NE(q, std::string::npos) << t;
        EXPECT_LT(t.find(" Verifiche Travi di Elevazione in C.A. ."), q);
        const auto righe = RigheDopoTR(t, "Verifica quantità di armature");
        ASSERT_EQ(righe.size(), 3u) << t;
        ASSERT_GE(righe[0].size(), 10u);
        EXPECT_EQ(righe[0][0], "Camp");
        EXPECT_EQ(righe[0][5], "Cop [cm]");
        const auto& a = righe[1];
        EXPECT_EQ(a[0], std::to_string(r.campata + 1));
        EXPECT_EQ(a[6], "2.05");
        EXPECT_EQ(a[7], "6.03");
        EXPECT_EQ(a[8], "2.05");
        EXPECT_EQ(a[9], "4.02");
        const auto& b = righe[2];
        EXPECT_EQ(b[0], std::to_string(r.accoppiamento + 1));
        EXPECT_EQ(b[6], "2.05");
        EXPECT_EQ(b[7], "6.03");
        EXPECT_EQ(b[8], "-");
        EXPECT_EQ(b[9], "-");
    }
    // The span check's own record: a 30 x 60 span with 2 phi 12 (2.26 cm²)
    // at the bottom face, which sagging puts in tension, below its least
    // steel 2.49 cm² (riferimenti/armatura_minima_travi.py); the top face is
    // never in tension and keeps no code.
    {
        const fs::path campate = r.e->Base + ".Campate", salva = dir / "Campate_quantita.bak";
        fs::copy_file(campate, salva, fs::copy_options::overwrite_existing);
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(r.senzaRisultati);
        checks::TDatiCampataCA in;
        in.Materiali.fcd = 0.85 * 250 / 1.5;
        in.Materiali.fyd = 4500 / 1.15;
        in.B = 30;
        in.H = 60;
        in.Copriferro = 4;
        in.Inferiori = {2, 12};
        in.Superiori = {2, 12};
        in.Luce = 600;
        in.Ascisse = {0, 300, 600};
        for (int k = 0; k < 3; ++k)
            in.Carichi.push_back({{0, 3.0e5f, 0, 0, 0, 0, 0, 0}});
        checks::TEsitoCampataCA out;
        checks::VerificaCampataCA(in, *c, out);
        c->FileWrite(r.senzaRisultati);
        checkdata::TCampata::FileChiudi();
        ContestoTR(r, {106, 120, 121});
        const auto esito = report::CreaRelazioneSuFile(dir / "quantita_verifica.rtf");
        LiberaContestoTR();
        fs::copy_file(salva, campate, fs::copy_options::overwrite_existing);
        fs::remove(salva);
        EXPECT_FALSE(out.VerificataFlessione);
        ASSERT_TRUE(esito.scritto);
        const auto righe = RigheDopoTR(TestoDocumentoRtf(dir / "quantita_verifica.rtf"), "Verifica quantità di armature");
        ASSERT_EQ(righe.size(), 4u);
        const auto& v = righe[3];
        EXPECT_EQ(v[0], std::to_string(r.senzaRisultati + 1));
        EXPECT_EQ(v[6], "2.49");
        EXPECT_EQ(v[7], "2.26");
        EXPECT_EQ(v[8], "-");
        EXPECT_EQ(v[9], "-");
    }
    {
        ContestoTR(r, {});
        const fs::path rtf = dir / "quantita_riepilogo.rtf";
        ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, true));
        report::NumeroTabella = 4;
        report::StampaSezioneTraviCA(0, true, "3.2", true, r.e->Modello);
        const int dopoFondazione = report::NumeroTabella;
        report::StampaSezioneTraviCA(0, false, "3.1", false, r.e->Modello);
        const int dopoElevazione = report::NumeroTabella;
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        LiberaContestoTR();
        EXPECT_EQ(dopoFondazione, 4);
        EXPECT_EQ(dopoElevazione, 5);
        const std::string t = TestoDocumentoRtf(rtf);
        EXPECT_NE(t.find("3.2 Verifiche Travi di Fondazione in C.A. ."), std::string::npos) << t;
        EXPECT_NE(t.find("3.1 Verifiche Travi di Elevazione in C.A. ."), std::string::npos);
        EXPECT_NE(t.find("Vedi tabella 5.I"), std::string::npos);
        EXPECT_EQ(t.find('|'), std::string::npos);
        EXPECT_EQ(t.find("Tabella 5.I"), std::string::npos); // no caption: the table is the listing's
    }
}
