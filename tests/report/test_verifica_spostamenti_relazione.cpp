// The damage-state drift check in the report of the framed example: the
// storey table and the element table print what the drift check stored,
// with the rule's limit (0.0050 h under NTC 2018 for brittle infills);
// without the drift check's file the chapter says so in one line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<esempio_test::TEsempioCalcolato>& EsempioSpo()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e)
        e = esempio_test::EsempioCondiviso("report_spostamenti_sld");
    return e;
}

// The drift check of the preferences `tipo` (0 storeys, 1 elements) into
// the example's folder; the preferences stay set for the report.
checks::TVerificaSLD VerificaSpo(esempio_test::TEsempioCalcolato& e, uint8_t tipo)
{
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    auto& p = checkdata::PreferenzeVerifiche();
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = tipo;
    p.Sld.ValoreLimiteSL = 0;
    checks::TVerificaSLD v;
    v.VerificheSLD(e.Modello, e.Calcolo, inv, p, e.Base);
    // As the check run leaves the model.
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return v;
}

std::string RelazioneSpo(esempio_test::TEsempioCalcolato& e, const std::string& nome, report::TEsitoRelazione& esito)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "spostamenti");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {142, 2006}) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

std::vector<std::vector<std::string>> RigheSpo(const std::string& testo, const std::string& etichetta)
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

std::string F4(float v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%1.4f", v);
    return b;
}

struct TPrefSpo {
    checkdata::TPreferenzeVerifiche_Sld prima = checkdata::PreferenzeVerifiche().Sld;
    ~TPrefSpo() { checkdata::PreferenzeVerifiche().Sld = prima; }
};

} // namespace

// Storey mode: levels 0..3 in table II, storeys 1..3 in table III with the
// drifts, heights, limits and outcomes of the drift check's record.
TEST(VerificaSpostamentiRelazione, ImpalcatiComeIlRecord)
{
    auto& e = EsempioSpo();
    ASSERT_TRUE(e->Riuscito);
    TPrefSpo ripristina;
    const auto v = VerificaSpo(*e, 0);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSpo(*e, "spostamenti_impalcati.rtf", esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find(" Verifica Stati Limite di Danno."), std::string::npos);
    EXPECT_NE(t.find("< 0.0050 h"), std::string::npos) << t;
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto liv = RigheSpo(t, "Tabella " + n + ".II\n");
    const auto dr = RigheSpo(t, "Tabella " + n + ".III\n");
    ASSERT_EQ(liv.size(), 5u); // caption and levels 0..3
    ASSERT_EQ(dr.size(), 4u);  // caption and storeys 1..3
    const auto& s = v.Slot[0];
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = s.Piani[static_cast<std::size_t>(i)];
        EXPECT_EQ(liv[static_cast<std::size_t>(i) + 1][2], F4(p.VxMax));
        EXPECT_EQ(dr[static_cast<std::size_t>(i)][1], std::to_string(i - 1) + " - " + std::to_string(i));
        EXPECT_EQ(dr[static_cast<std::size_t>(i)][2], F4(p.VxRel));
        EXPECT_EQ(dr[static_cast<std::size_t>(i)][3], F4(p.VyRel));
        // 0.005 h of a 320 cm storey.
        EXPECT_EQ(dr[static_cast<std::size_t>(i)][5], "1.60");
        EXPECT_EQ(dr[static_cast<std::size_t>(i)][6], p.Verificato ? "Verificato" : "Non Verificato");
    }
}

// Element mode: one row per column, the storey name in its first row only.
TEST(VerificaSpostamentiRelazione, ElementiComeIlFile)
{
    auto& e = EsempioSpo();
    ASSERT_TRUE(e->Riuscito);
    TPrefSpo ripristina;
    VerificaSpo(*e, 1);
    const auto el = checks::TVerificaSLD::LeggiElementi(e->Base + ".VerificaSLD2");
    ASSERT_EQ(el.size(), 27u);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSpo(*e, "spostamenti_elementi.rtf", esito);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const auto pos = t.find("Tabella ");
    ASSERT_NE(pos, std::string::npos);
    const std::string n = t.substr(pos + 8, t.find('.', pos) - pos - 8);
    const auto r = RigheSpo(t, "Tabella " + n + ".II\n");
    ASSERT_EQ(r.size(), 28u);
    EXPECT_EQ(r[0][1], "ELEMENTO");
    EXPECT_EQ(r[1][1], "Pilastro N° " + std::to_string(el[0].Num1));
    EXPECT_FALSE(r[1][0].empty());
    EXPECT_TRUE(r[2][0].empty());
    char b[32];
    std::snprintf(b, sizeof b, "%8.4f", static_cast<float>(el[0].VxRel));
    EXPECT_EQ(r[1][2], b);
}

// Without the drift check's file: one line, listed among the skipped.
TEST(VerificaSpostamentiRelazione, SenzaFileUnaRiga)
{
    auto& e = EsempioSpo();
    ASSERT_TRUE(e->Riuscito);
    TPrefSpo ripristina;
    VerificaSpo(*e, 0);
    std::error_code ec;
    fs::remove(e->Base + ".VerificaSLD", ec);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSpo(*e, "spostamenti_mancanti.rtf", esito);
    EXPECT_NE(t.find("Verifica degli spostamenti non eseguita"), std::string::npos) << t;
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 2006);
}
