// The non-dissipative RC walls' chapter on the example of walls on a raft
// after the walls' check run, one wall's record made non-dissipative: the
// prescription of the walls designed on the elastic response (q = 1) stands
// between the heading and the tables when the preferences say so, and the
// wall's governing bending and shear factors and outcomes print as its
// record holds them; with no wall of its kind it says so in one line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Formato.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/walls/URelazione_VerifichePareteCA.h"
#include "platform/vantor/Rtfdoc.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<esempio_test::TEsempioCalcolato>& ParetiCACap()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = esempio_test::EsempioCondiviso("report_pareti_ca_capitoli", true);
    if (!e->Riuscito)
        return e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPareti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

std::string TestoParetiCACap(esempio_test::TEsempioCalcolato& e, const std::string& nome)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "pareti_ca");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {143, 144, 1788, 1789}) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    return TestoDocumentoRtf(rtf);
}

// The data rows of the table labelled `etichetta` (after its caption row,
// the one ending with "Esito").
std::vector<std::vector<std::string>> RigheCap(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    bool dati = false, tabella = false;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (tabella)
                break;
            continue;
        }
        tabella = true;
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        if (dati)
            righe.push_back(celle);
        else if (!celle.empty() && celle.back() == "Esito")
            dati = true;
    }
    return righe;
}

float SgCap(const uint8_t* p, std::size_t o)
{
    float v;
    std::memcpy(&v, p + o, sizeof v);
    return v;
}

std::string CoeffCap(float s)
{
    if (!std::isfinite(s) || s >= 100000.0f)
        return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", s);
    return b;
}

} // namespace

TEST(ParetiCACapitoli, NonDissipativaPrescrizioneECoefficienti)
{
    auto& e = ParetiCACap();
    ASSERT_TRUE(e && e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(2);
    ASSERT_TRUE(p->Sismica);
    p->Sismica = false;
    p->FileWrite(2);
    checkdata::TParete::FileChiudi();
    ASSERT_FALSE(p->New_Slu.DatiVer.DOP.empty());
    const std::vector<uint8_t> voce(p->New_Slu.DatiVer.DOP[0].data(),
                                    p->New_Slu.DatiVer.DOP[0].data() + 1056);
    const auto preferenze = checkdata::PreferenzeVerifiche();
    std::string conPrescrizione, senza;
    for (bool elastico : {true, false}) {
        checkdata::PreferenzeVerifiche().Slu.PareteCA.UsaSpettroEl_NonDiss = elastico;
        (elastico ? conPrescrizione : senza) =
            TestoParetiCACap(*e, elastico ? "pareti_ca_nd_elastico.rtf" : "pareti_ca_nd.rtf");
    }
    checkdata::PreferenzeVerifiche() = preferenze;
    checkdata::TParete::FileApri(false);
    p->Sismica = true;
    p->FileWrite(2);
    checkdata::TParete::FileChiudi();
    // Every wall dissipative again: the other chapter, written on its own
    // (the paragraph tree offers it only where such a wall exists), says in
    // one line that it has none, prints no table and takes no table number
    // (the report's tables are numbered without gaps).
    report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "pareti_ca");
    const fs::path rtf = fs::path(e->Base).parent_path() / "pareti_ca_nd_nessuna.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 2, 2, 2, false, false, 0, 0, 0, 1, "", false, false));
    const int n0 = report::NumeroTabella;
    report::StampaVerificaParetiNonDissipative(e->Modello, true);
    const int n1 = report::NumeroTabella;
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    const std::string nessuna = TestoDocumentoRtf(rtf);
    const auto nd3 = nessuna.find(" Verifica Pareti Non Dissipative.");
    ASSERT_NE(nd3, std::string::npos) << nessuna;
    EXPECT_NE(nessuna.find("Nessuna parete non dissipativa in C.A. tra i risultati delle verifiche delle pareti.", nd3),
              std::string::npos)
        << nessuna.substr(nd3);
    EXPECT_EQ(nessuna.find("Tabella ", nd3), std::string::npos);
    EXPECT_EQ(nessuna.find('|', nd3), std::string::npos);
    EXPECT_EQ(n1, n0);

    const std::string riga = "- Particolari prescrizioni per pareti non dissipative";
    const std::string frase =
        "Le pareti non dissipative sono state progettate utilizzando le sollecitazioni relative allo spettro elastico "
        "(q = 1).";
    const std::string intro = "Qui di seguito vengono tabellati i risultati delle verifiche delle pareti della struttura:";
    const auto nd = conPrescrizione.find(" Verifica Pareti Non Dissipative.");
    ASSERT_NE(nd, std::string::npos);
    const auto pr = conPrescrizione.find(riga, nd), fr = conPrescrizione.find(frase, nd),
               in = conPrescrizione.find(intro, nd);
    ASSERT_NE(pr, std::string::npos);
    ASSERT_NE(fr, std::string::npos);
    ASSERT_NE(in, std::string::npos);
    EXPECT_LT(pr, fr);
    EXPECT_LT(fr, in);
    // Not in the dissipative chapter, and not without the preference.
    const auto d = conPrescrizione.find(" Verifica Pareti Dissipative.");
    ASSERT_NE(d, std::string::npos);
    ASSERT_LT(d, nd);
    const std::string dissipativo = conPrescrizione.substr(d, nd - d);
    EXPECT_EQ(dissipativo.find(riga), std::string::npos);
    const auto nd2 = senza.find(" Verifica Pareti Non Dissipative.");
    ASSERT_NE(nd2, std::string::npos);
    EXPECT_EQ(senza.find(riga, nd2), std::string::npos);

    // The wall's first section in the bending (.II) and shear (.III)
    // tables of the non-dissipative chapter: its factors and outcomes.
    namespace Z = checks::PezzoPareteCA;
    const auto pos = senza.find("Tabella ", nd2);
    ASSERT_NE(pos, std::string::npos);
    const std::string n = senza.substr(pos + 8, senza.find('.', pos) - pos - 8);
    const auto fl = RigheCap(senza.substr(nd2), "Tabella " + n + ".II\n");
    const auto tg = RigheCap(senza.substr(nd2), "Tabella " + n + ".III\n");
    ASSERT_GE(fl.size(), 2u);
    ASSERT_GE(tg.size(), 1u);
    const uint8_t* cod = voce.data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    const float sF = SgCap(voce.data(), Z::CoeffFless), sT = SgCap(voce.data(), Z::CoeffTaglio);
    const bool okF = cod[Z::CodDati] == 0 && cod[Z::CodFlessione] == 0;
    const bool okT = cod[Z::CodDati] == 0 && cod[Z::CodTaglio] == 0;
    // The storey column, then the wall's own: the two strains stand
    // after the actions.
    ASSERT_EQ(fl[0].size(), 18u);
    EXPECT_EQ(fl[0][0], "3");
    EXPECT_EQ(fl[0][16], CoeffCap(sF));
    EXPECT_EQ(fl[0][17], okF ? "V" : "NV");
    ASSERT_GE(tg[0].size(), 2u);
    EXPECT_EQ(tg[0][0], "3");
    EXPECT_EQ(tg[0][tg[0].size() - 2], CoeffCap(sT));
    EXPECT_EQ(tg[0].back(), okT ? "V" : "NV");
    std::printf("wall 3 base: bending S %.3f (%s), shear S %.3f (%s)\n", sF, okF ? "V" : "NV", sT, okT ? "V" : "NV");
}
