// The joint chapters of the report on the framed example after its check
// run: the joint check and the hierarchy of strengths print, node by node,
// the ratios and outcomes the joint checker left in the node records. The
// interior joint of storey 1 on fixed line 5 is the joint checker's hand
// case (tests/checks/test_nodi_verifica.cpp, riferimenti/nodi_verifica.py):
// Vjbd X = 1.1 (2.49171e6 + 1.31027e6) / (0.9 · 45) = 103263.65 daN, strut
// ratios 0.31 and 0.29, stirrups 12/50 mm at 0.82 of the need; hierarchy
// 5474662 / (1.3 · 3292852) = 1.28 along both X and Y, γRd 1.3 in class B
// (riferimenti/verifiche_nodi_relazione.py prints these figures). Records older than the calculation, or none at all, give one
// line and no table.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "RelazioneParagrafi.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/quarnet/Tervo_class.h"
#include "platform/quarnet/Tervo_relazione.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_VerificheNodi.h"

namespace fs = std::filesystem;

namespace {

struct TNodiRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<checkdata::TNodoStru> nodi;
};

// Hierarchy asked for, as the joint checker's own test runs the example.
struct TPreferenzeNodiRel {
    checkdata::TPreferenzeVerifiche prima = checkdata::PreferenzeVerifiche();
    TPreferenzeNodiRel()
    {
        auto& p = checkdata::PreferenzeVerifiche();
        p.Varie.Gerarchia_Resistenze_Verifica = true;
        p.VerDiamTravi = true;
    }
    ~TPreferenzeNodiRel() { checkdata::PreferenzeVerifiche() = prima; }
};

std::vector<checkdata::TNodoStru> LeggiNodiRel(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TNodoStru::FileApri(false);
    std::vector<checkdata::TNodoStru> v(static_cast<std::size_t>(checkdata::TNodoStru::FileSize()));
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k].FileRead(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();
    return v;
}

// One calculation and one whole check run for the tests of this file.
TNodiRel& NodiRel()
{
    static std::unique_ptr<TNodiRel> r;
    if (r)
        return *r;
    r = std::make_unique<TNodiRel>();
    r->e = esempio_test::EsempioCondiviso("report_nodi");
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    TPreferenzeNodiRel pref;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    r->nodi = LeggiNodiRel(r->e->Base);
    return *r;
}

std::string TestoNodiRel(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                         const std::string& nome, report::TEsitoRelazione* out = nullptr,
                         const std::vector<int>& pianiEsclusi = {})
{
    // The records a test rewrote, stamped as the run's others.
    esempio_test::RitimbraRecord(e.Base);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    for (int p : pianiEsclusi)
        report::ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(p)] = 0;
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi) {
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

// The rows of the first table after `titolo`, cells in order.
std::vector<std::vector<std::string>> TabellaDopoRel(const std::string& testo, const std::string& titolo)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(titolo);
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

std::string FmtRel(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

// The text between the heading `titolo` and the next heading of the
// joint chapters (or the end).
std::string CapitoloRel(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

const std::vector<int> ParagrafiNodiRel = {555, 1030, 1001};

} // namespace

// The joint table: one row per checked node (27: the 9 at the foot of the
// columns have no joint check), all passing as in the run (their stirrups
// designed with the legs the columns' bars hold); the hand-checked interior
// joint prints its record's figures and the legs of its stirrups.
TEST(VerificheNodiRelazione, VerificaNodoStampaRapportiEdEsitiDeiRecord)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_EQ(r.nodi.size(), 36u);
    TPreferenzeNodiRel pref;
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiRel(*r.e, ParagrafiNodiRel, "nodi.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find(" Verifiche Nodi."), std::string::npos);
    const auto righe = TabellaDopoRel(t, " Verifiche SLV - Verifica Nodo.");
    ASSERT_EQ(righe.size(), 28u) << t;
    EXPECT_EQ(righe[0][0], "Nodo");
    EXPECT_EQ(righe[0][13], "Esito traz");
    int falliti = 0, superati = 0;
    for (std::size_t k = 1; k < righe.size(); ++k) {
        ASSERT_EQ(righe[k].size(), 14u);
        const bool ko = righe[k][11] == "NV" || righe[k][13] == "NV";
        (ko ? falliti : superati)++;
    }
    EXPECT_EQ(falliti, 0);
    EXPECT_EQ(superati, 27);

    // The hand-checked joint: storey 1, fixed line 5.
    const auto& n = r.nodi.at(13);
    ASSERT_EQ(static_cast<int>(n.Piano), 1);
    ASSERT_EQ(static_cast<int>(n.Nodo), 5);
    const auto& b = n.Confinamento_Slu;
    const std::vector<std::string>* riga = nullptr;
    for (const auto& rr : righe)
        if (rr[0] == std::to_string(n.IndSef))
            riga = &rr;
    ASSERT_NE(riga, nullptr);
    const auto& c = *riga;
    EXPECT_EQ(c[1], r.e->Modello.DatiGenModello.getNomePiano(1));
    EXPECT_EQ(c[2], "5");
    // riferimenti/nodi_verifica.py (tests/checks): 8/50 with 6 legs each
    // way (the design stopped at 12/50 with the column's 2 before).
    EXPECT_EQ(c[3], "5");  // 50 mm
    EXPECT_EQ(c[4], "8 (6/6)");
    EXPECT_EQ(c[5], FmtRel("%1.2f", b.Cls.eta));
    EXPECT_EQ(c[5], "0.54");
    EXPECT_EQ(c[6], "0.10");
    EXPECT_EQ(c[7], FmtRel("%1.2f", b.Cls.Rx));
    // riferimenti/nodi_verifica.py (tests/checks): the beams' laid bars
    // less the shear of the column above; an interior joint both ways.
    EXPECT_NEAR(std::stod(c[7]), 77259.66, 0.05);
    EXPECT_NEAR(std::stod(c[9]), 79423.56, 0.05);
    // Outcome and governing ratios as the record holds them.
    EXPECT_EQ(c[8], FmtRel("%.2f", b.Cls.scx));
    EXPECT_EQ(c[8], "1.83");
    EXPECT_EQ(c[10], "1.78");
    EXPECT_EQ(c[11], "V");
    EXPECT_EQ(c[12], FmtRel("%.2f", b.Arm.SigNt_X));
    EXPECT_EQ(c[12], "1.24");
    EXPECT_EQ(c[13], "V");

    // A roof joint that passes prints V twice with its record's ratios.
    for (const auto& nn : r.nodi) {
        if (nn.EsitoVerifica != checkdata::EV_OK)
            continue;
        const std::vector<std::string>* rr = nullptr;
        for (const auto& x : righe)
            if (x[0] == std::to_string(nn.IndSef))
                rr = &x;
        ASSERT_NE(rr, nullptr);
        EXPECT_EQ((*rr)[11], "V");
        EXPECT_EQ((*rr)[13], "V");
        const float sc = nn.Confinamento_Slu.Cls.scx;
        EXPECT_EQ((*rr)[8], sc == 10000.0f ? std::string("-") : FmtRel("%.2f", sc));
        EXPECT_GE(std::min(static_cast<float>(nn.Confinamento_Slu.Cls.scx), static_cast<float>(nn.Confinamento_Slu.Cls.scy)), 1.0f);
        break;
    }
}

// The hierarchy table: two rows per node of storeys 1 and 2 (a column above
// and below), the sums without decimals and the coefficient with two, the
// outcome of the record.
TEST(VerificheNodiRelazione, GerarchiaStampaSommeRapportiEdEsitiDeiRecord)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    const std::string t = TestoNodiRel(*r.e, ParagrafiNodiRel, "gerarchia.rtf");
    const std::string cap = CapitoloRel(t, " Verifiche SLV - Gerarchia delle resistenze", " Verifiche SLV - Verifica Nodo.");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Tabella "), std::string::npos);
    const auto righe = TabellaDopoRel(cap, " Verifiche SLV - Gerarchia delle resistenze");
    ASSERT_EQ(righe.size(), 3u + 2u * 18u);
    // Each column of values says its unit: the sums in daN·cm as printed
    // (the records' unit), the coefficient a pure number.
    ASSERT_EQ(righe[2].size(), 11u);
    for (int c : {4, 5, 7, 8})
        EXPECT_NE(righe[2][static_cast<std::size_t>(c)].find(" [daNcm]"), std::string::npos) << righe[2][c];
    for (int c : {6, 9})
        EXPECT_NE(righe[2][static_cast<std::size_t>(c)].find(" [-]"), std::string::npos) << righe[2][c];
    const auto& n = r.nodi.at(13);
    const auto& g = n.GerRes;
    std::size_t k = 0;
    while (k < righe.size() && righe[k][0] != "14")
        ++k;
    ASSERT_LT(k + 1, righe.size());
    const auto& v1 = righe[k];
    const auto& v2 = righe[k + 1];
    ASSERT_EQ(v1.size(), 11u);
    EXPECT_EQ(v1[2], "5");
    EXPECT_EQ(v1[3], "V-");
    EXPECT_EQ(v2[3], "V+");
    EXPECT_EQ(v2[0], "");
    EXPECT_EQ(v1[4], FmtRel("%1.0f", g.SomSollPMinYloc));
    // The columns' least moments over their ends' axial force (the
    // largest, 6967311.75, gave 1.81); γRd 1.3 in class B (NTC 2018
    // §7.4.4.2.1, tests/checks/riferimenti/nodi_verifica.py:
    // 6301617/(1.3 · 2966387) = 1.63; 1.47 with the beams' bars laid
    // before, 3292852).
    EXPECT_EQ(v1[4], "6301617");
    EXPECT_EQ(v1[5], FmtRel("%1.0f", g.SomMrtMinYloc));
    EXPECT_NEAR(std::stod(v1[5]), 1.9600895e6 + 1.0062976e6, 10.0);
    // The coefficient is the record's, and the printed sums give it back.
    EXPECT_EQ(v1[6], FmtRel("%.2f", g.ResMiny));
    EXPECT_EQ(v1[6], "1.63");
    EXPECT_NEAR(std::stod(v1[4]) / (1.3 * std::stod(v1[5])), std::stod(v1[6]), 0.005);
    EXPECT_EQ(v1[9], "1.59");
    EXPECT_EQ(v2[6], FmtRel("%.2f", g.ResMaxy));
    EXPECT_EQ(v1[10], g.esito ? "V" : "NV");
    EXPECT_EQ(v1[10], "V");
    // Every listed node shows its own record's outcome on both rows.
    int listati = 0;
    for (std::size_t i = 0; i < r.nodi.size(); ++i) {
        if (!r.nodi[i].GerRes.VerEseguita)
            continue;
        ++listati;
        std::size_t j = 0;
        while (j < righe.size() && righe[j][0] != std::to_string(i + 1))
            ++j;
        ASSERT_LT(j + 1, righe.size()) << i;
        const std::string e = r.nodi[i].GerRes.esito ? "V" : "NV";
        EXPECT_EQ(righe[j][10], e);
        EXPECT_EQ(righe[j + 1][10], e);
    }
    EXPECT_EQ(listati, 18);
}

TEST(VerificheNodiRelazione, FormattaValoreGerarchia)
{
    checkdata::TNodoAmpl g;
    g.VerEseguita = true;
    EXPECT_EQ(report::FormattaValoreGerarchia(true, g, 0.0f, 0.0f), "---");
    EXPECT_EQ(report::FormattaValoreGerarchia(true, g, 4610513.7f, 0.0f), "4610514");
    EXPECT_EQ(report::FormattaValoreGerarchia(false, g, 1.1024f, 3801980.0f), "1.10");
    EXPECT_EQ(report::FormattaValoreGerarchia(false, g, 1.25f, 0.0f), ">1.25");
    g.VerEseguita = false;
    EXPECT_EQ(report::FormattaValoreGerarchia(false, g, 1.25f, 10.0f), "---");
}

// Records of another calculation (the check run's stamp names another):
// each joint chapter says so in one line, lists itself among the skipped
// paragraphs and prints no table.
TEST(VerificheNodiRelazione, RecordObsoletiUnaRigaSenzaTabella)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, r.e->Base, r.e->Modello);
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiRel(*r.e, ParagrafiNodiRel, "obsoleti.rtf", &esito);
    ripetuto.reset();
    const std::string riga = "Le verifiche dei nodi sono precedenti alle ultime modifiche del modello o del calcolo: "
                             "eseguire di nuovo le verifiche.";
    const std::string ger = CapitoloRel(t, " Verifiche SLV - Gerarchia delle resistenze", " Verifiche SLV - Verifica Nodo.");
    const std::string nod = CapitoloRel(t, " Verifiche SLV - Verifica Nodo.", "");
    for (const auto* c : {&ger, &nod}) {
        ASSERT_FALSE(c->empty()) << t;
        EXPECT_NE(c->find(riga), std::string::npos) << *c;
        EXPECT_EQ(c->find('|'), std::string::npos) << *c;
        EXPECT_EQ(c->find("Tabella "), std::string::npos) << *c;
    }
    ASSERT_EQ(esito.saltati.size(), 2u);
    EXPECT_EQ(esito.saltati[0].id, 1030);
    EXPECT_EQ(esito.saltati[1].id, 1001);
    EXPECT_EQ(esito.saltati[0].motivo, riga);
}

// Node records generated but never checked: one line, no table; without
// any node file the records count as missing.
TEST(VerificheNodiRelazione, NodiNonVerificatiUnaRigaSenzaTabella)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    auto scrivi = [&](bool azzera) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TNodoStru::FileApri(false);
        for (std::size_t k = 0; k < r.nodi.size(); ++k) {
            checkdata::TNodoStru n = r.nodi[k];
            if (azzera)
                n.AzzeraRisultatiVerifiche();
            n.FileWrite(static_cast<int64_t>(k));
        }
        checkdata::TNodoStru::FileChiudi();
    };
    scrivi(true);
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiRel(*r.e, {555, 1001}, "non_verificati.rtf", &esito);
    scrivi(false);
    const std::string nod = CapitoloRel(t, " Verifiche SLV - Verifica Nodo.", "");
    EXPECT_NE(nod.find("Verifica dei nodi non eseguita: nessun nodo ne riporta i risultati."), std::string::npos)
        << t;
    EXPECT_EQ(nod.find('|'), std::string::npos);
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 1001);

    const fs::path file = r.e->Base + ".NodiStru", via = r.e->Base + ".NodiStru.via";
    fs::rename(file, via);
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    const auto stato = report::StatoRecordVerifiche(r.e->Modello, ".NodiStru");
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    fs::rename(via, file);
    EXPECT_EQ(stato, report::TStatoRecordVerifiche::Mancanti);
    EXPECT_EQ(report::MessaggioRecordVerifiche(stato, "dei nodi"),
              "Verifiche dei nodi non eseguite: eseguire le verifiche prima di creare la relazione.");
}

// Under the Eurocode setting in low ductility class the joint paragraph is
// the stirrup control (R1 against R2) and the confinement chapter lists the
// joints: the interior joint of storey 1, written with stirrups that fall
// short (code 100 in its record; the run's design makes them pass), fails
// in both, where only its tension code says so.
TEST(VerificheNodiRelazione, ControlloArmaturaEConfinamentoConIlCodiceDelRecord)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    auto& cod = r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto norma = cod.Normativa;
    cod.Normativa = static_cast<decltype(cod.Normativa)>(3);
    // The confinement paragraph is offered where a column record asks for
    // it.
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TColonna::FileApri(false);
    auto col = std::make_unique<checkdata::TColonna>();
    int64_t ic = -1;
    for (int64_t i = 0; i < checkdata::TColonna::FileSize() && ic < 0; ++i) {
        col->FileRead(i);
        if (col->Mater == checkdata::MatCA)
            ic = i;
    }
    ASSERT_GE(ic, 0);
    const auto pf = col->Mat_CA.PreFle(0);
    const bool primaFlag = pf.Bool(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + 60);
    pf.SetBool(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + 60, true);
    col->FileWrite(ic);
    checkdata::TColonna::FileChiudi();
    // The interior joint of storey 1 written as confined (the example's 30 cm
    // beams cover 3/5 of its 50 cm faces, so its record says not), to show
    // how a confined joint prints.
    auto confina = [&](bool si) {
        checkdata::TNodoStru::FileApri(false);
        checkdata::TNodoStru n = r.nodi[13];
        if (si) {
            n.Confinato = n.Confinamento_Slu.Confinato = true;
            n.Confinamento_Slu.Arm.CodeSnt_X = checks::ErroreNodoStaffe;
        }
        n.FileWrite(13);
        checkdata::TNodoStru::FileChiudi();
    };
    confina(true);
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiRel(*r.e, {555, 1001, 301}, "eurocodice.rtf", &esito);
    confina(false);
    cod.Normativa = norma;
    checkdata::TColonna::FileApri(false);
    col->FileRead(ic);
    col->Mat_CA.PreFle(0).SetBool(checkdata::TColonnaPreFleSLU::EsitoVerificaSlu + 60, primaFlag);
    col->FileWrite(ic);
    checkdata::TColonna::FileChiudi();
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);

    const auto& n = r.nodi.at(13);
    const auto& b = n.Confinamento_Slu;
    ASSERT_EQ(b.Arm.CodeSnt_X, 0);
    ASSERT_EQ(b.Cls.CodeSnc_X, 0);
    const auto arm = TabellaDopoRel(t, " Verifiche SLV - Controllo Armatura Nodo.");
    ASSERT_EQ(arm.size(), 28u) << t;
    EXPECT_EQ(arm[0][6], "R1");
    const auto riga14 = [](const std::vector<std::vector<std::string>>& righe) {
        for (const auto& x : righe)
            if (!x.empty() && x[0] == "14")
                return x;
        return std::vector<std::string>(9);
    };
    const auto a = riga14(arm);
    ASSERT_EQ(a[0], "14");
    EXPECT_EQ(a[2], "5");
    EXPECT_EQ(a[3], FmtRel("%1.1f", b.Arm.Inter / 10.0));
    EXPECT_EQ(a[4], "8");
    EXPECT_EQ(a[6], FmtRel("%1.6f", b.Arm.Rap1));
    EXPECT_EQ(a[7], FmtRel("%1.6f", b.Arm.Rap2));
    EXPECT_EQ(a[8], "NV");
    EXPECT_NE(t.find("Controllo eseguito in base al punto 7.4.6.2.3 del D.M. 14/01/2008."), std::string::npos);
    int armNV = 0;
    for (std::size_t k = 1; k < arm.size(); ++k)
        armNV += arm[k][8] == "NV";
    EXPECT_EQ(armNV, 1);

    const auto conf = TabellaDopoRel(t, " Verifiche SLU - Confinamento Travi-Pilastro");
    ASSERT_EQ(conf.size(), 28u) << t;
    const auto c = riga14(conf);
    ASSERT_EQ(c[0], "14");
    // Confined, with stirrups of its own: no figures, and the outcome of the
    // record, not a blank pass.
    EXPECT_EQ(c[3], "C");
    EXPECT_EQ(c[4], "-");
    EXPECT_EQ(c[8], "NV");
    // A joint that is not confined shows its height (the beams', 50 cm),
    // diameter and spacing.
    for (const auto& x : conf)
        if (x[0] == "10") {
            EXPECT_EQ(x[3], "NC");
            EXPECT_EQ(x[4], "50");
            EXPECT_EQ(x[5], FmtRel("%1.0f", r.nodi.at(9).Confinamento_Slu.Arm.fi));
            EXPECT_EQ(x[7], FmtRel("%1.1f", r.nodi.at(9).Confinamento_Slu.Arm.Inter / 10.0));
        }
    int confNV = 0;
    for (std::size_t k = 1; k < conf.size(); ++k)
        confNV += conf[k][8] == "NV";
    EXPECT_EQ(confNV, 1);
}

// The whole report of the checked example, every paragraph the tree offers:
// written to its end, with the joint chapters in it and every skipped
// paragraph told with its reason.
TEST(VerificheNodiRelazione, RelazioneCompletaDellEsempioVerificato)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "completa.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    for (const char* titolo : {" Verifiche Nodi.", " Verifiche SLV - Gerarchia delle resistenze",
                               " Verifiche SLV - Verifica Nodo.", " Verifica Aste.", " Pilastri."})
        EXPECT_NE(t.find(titolo), std::string::npos) << titolo;
    for (const auto& s : esito.saltati)
        EXPECT_FALSE(s.motivo.empty()) << s.id;
}

// A node on no fixed line shows its calculation-model number with "*" and
// the footnote once; with the 2019 Circular option a confined joint shows
// the confinement text across the check columns instead of its figures.
TEST(VerificheNodiRelazione, NodoFuoriDaiFiliEConfinatoConLaCircolare)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    checkdata::PreferenzeVerifiche().VerNodoUsaCirc_7_2019 = true;
    auto scrivi = [&](bool fuori) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TNodoStru::FileApri(false);
        for (std::size_t k : {std::size_t{10}, std::size_t{11}, std::size_t{13}}) {
            checkdata::TNodoStru n = r.nodi[k];
            // The interior joint of storey 1 written as confined (its record
            // says not: 30 cm beams on 50 cm faces).
            if (fuori && k == 13)
                n.Confinato = n.Confinamento_Slu.Confinato = true;
            else if (fuori)
                n.Nodo = 1000;
            n.FileWrite(static_cast<int64_t>(k));
        }
        checkdata::TNodoStru::FileChiudi();
    };
    scrivi(true);
    const std::string t = TestoNodiRel(*r.e, {555, 1001}, "circolare.rtf");
    scrivi(false);
    const auto righe = TabellaDopoRel(t, " Verifiche SLV - Verifica Nodo.");
    ASSERT_EQ(righe.size(), 28u) << t;
    int stelle = 0, confinati = 0;
    for (const auto& x : righe) {
        if (x[0] == std::to_string(r.nodi[10].IndSef)) {
            EXPECT_EQ(x[2], std::to_string(r.nodi[10].IndSef) + "*");
            ++stelle;
        }
        if (x[0] == std::to_string(r.nodi[13].IndSef)) {
            EXPECT_EQ(x[2], "5");
            // The record rewritten as confined no longer matches the legs
            // kept beside it: the diameter alone.
            EXPECT_EQ(x[4], "8");
            // The joined cell reads back once, after the stirrup columns.
            ASSERT_GE(x.size(), 6u);
            EXPECT_EQ(x[5], "Confinato con applicazione della Circolare 7/2019");
            ++confinati;
        }
    }
    EXPECT_EQ(stelle, 1);
    EXPECT_EQ(confinati, 1);
    const std::string nota = "* numero nodo relativo alla numerazione del modello di calcolo.";
    const auto p = t.find(nota);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(t.find(nota, p + 1), std::string::npos);
}

// A node of a storey left out of the report is listed in no joint chapter.
TEST(VerificheNodiRelazione, PianoNonStampatoNessunNodo)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    const std::string t = TestoNodiRel(*r.e, ParagrafiNodiRel, "piano2.rtf", nullptr, {2});
    const std::string piano2 = r.e->Modello.DatiGenModello.getNomePiano(2);
    const auto nodi = TabellaDopoRel(t, " Verifiche SLV - Verifica Nodo.");
    ASSERT_EQ(nodi.size(), 1u + 18u) << t;
    const auto ger = TabellaDopoRel(t, " Verifiche SLV - Gerarchia delle resistenze");
    ASSERT_EQ(ger.size(), 3u + 2u * 9u);
    for (const auto* tab : {&nodi, &ger})
        for (const auto& x : *tab)
            EXPECT_NE(x[1], piano2);
}

namespace {

// A steel node of two HE 200 B columns and two IPE 240 beams of S355 (the
// hierarchy's hand cases, tests/checks/riferimenti/gerarchia_acciaio.py):
// along Y with N 600 and 300 kN, ratio 1.49, or along X with 1000 and
// 300 kN, ratio 0.74.
quarnet::Ttervo_Class NodoAcciaioRel(const std::string& titolo, bool forte)
{
    quarnet::Ttervo_Class t;
    t.Clear();
    quarnet::TTervo_DatiGenerali g;
    g.Norma = vantor::TNormativa::DM2008;
    g.GammaRd = 1.1;
    g.Titolo = titolo;
    t.SetDatiGenerali(g);
    t.SetMateriale(1, {"S355", 355, 1.05});
    t.AddTipologia(1, {"HEB 200", 1, "HE 200 B", "", 0});
    t.AddTipologia(2, {"IPE 240", 1, "IPE 240", "", 0});
    t.AddPilastro({1, "Pilastro 1", 1, 0, forte ? 600e3 : 1000e3, false});
    t.AddPilastro({2, "Pilastro 2", 1, 0, 300e3, true});
    t.AddAsta({3, "Trave 3-1", 2, forte ? 90.0 : 0.0, 0, false});
    t.AddAsta({4, "Trave 4-2", 2, forte ? 270.0 : 180.0, 0, false});
    t.Calcolo();
    return t;
}

std::string CapitoloAcciaioRel(esempio_test::TEsempioCalcolato& e, const std::vector<int>& pianiEsclusi,
                               const std::string& nome)
{
    esempio_test::RitimbraRecord(e.Base);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    for (int p : pianiEsclusi)
        report::ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(p)] = 0;
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    EXPECT_TRUE(vantor::Rtf_OpenDoc(rtf.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    std::string errore;
    try {
        report::StampaGerarchiaResistenzeAste(e.Modello);
    } catch (const std::exception& x) {
        errore = x.what();
    }
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return errore.empty() ? TestoDocumentoRtf(rtf) : "ERRORE: " + errore;
}

} // namespace

// The chapter of the steel nodes: one heading, then each node with a saved
// calculation in node-file order (the first node's block stands second in
// the file), with the block's figures; a node at position -1 is skipped;
// unticking their storeys leaves nothing, not even the heading; records
// older than the calculation give the one line; a position past the end of
// the file stops the chapter with an Italian error.
TEST(VerificheNodiRelazione, GerarchiaAcciaioDaiBlocchiDeiNodi)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.nodi.size(), 3u);
    const auto a = NodoAcciaioRel("Filo 11 Piano 1", true);
    const auto b = NodoAcciaioRel("Filo 12 Piano 2", false);
    const fs::path ris = r.e->Base + ".GerResRis";
    int64_t pa = 0, pb = 0;
    {
        vantor::TFlussoFile f(ris, vantor::TFlussoFile::Modo::Crea);
        pa = f.Posizione();
        a.Salva_Stream(f);
        pb = f.Posizione();
        b.Salva_Stream(f);
        f.Svuota();
    }
    EXPECT_EQ(pa, 0);
    auto scrivi = [&](const std::vector<int64_t>& pos) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TNodoStru::FileApri(false);
        for (std::size_t k = 0; k < r.nodi.size(); ++k) {
            checkdata::TNodoStru n = r.nodi[k];
            if (k < pos.size()) {
                n.GerRes.Mater = checkdata::MatAcciaio;
                n.GerRes.PosRis = pos[k];
            }
            n.FileWrite(static_cast<int64_t>(k));
        }
        checkdata::TNodoStru::FileChiudi();
    };
    scrivi({pb, -1, pa});
    const std::string t = CapitoloAcciaioRel(*r.e, {}, "acciaio.rtf");
    const std::string nessuno =
        CapitoloAcciaioRel(*r.e, {r.nodi[0].Piano, r.nodi[1].Piano, r.nodi[2].Piano}, "acciaio_nessuno.rtf");
    // Records of another calculation: the one line, no block.
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, r.e->Base, r.e->Modello);
    const std::string obsoleti = CapitoloAcciaioRel(*r.e, {}, "acciaio_obsoleti.rtf");
    ripetuto.reset();
    scrivi({pb + 1000000});
    const std::string oltre = CapitoloAcciaioRel(*r.e, {}, "acciaio_oltre.rtf");
    scrivi({});
    fs::remove(ris);

    std::size_t titoli = 0;
    for (auto p = t.find(" Gerarchia delle Resistenze"); p != std::string::npos;
         p = t.find(" Gerarchia delle Resistenze", p + 1))
        ++titoli;
    EXPECT_EQ(titoli, 1u) << t;
    const auto na = t.find("Nodo Filo 11 Piano 1"), nb = t.find("Nodo Filo 12 Piano 2");
    ASSERT_NE(na, std::string::npos) << t;
    ASSERT_NE(nb, std::string::npos) << t;
    EXPECT_LT(nb, na);
    quarnet::Ttervo_Export ea, eb;
    a.Esporta(ea);
    b.Esporta(eb);
    const std::string ta = t.substr(na), tb = t.substr(nb, na - nb);
    const auto& da = ea.Risultati.Dir[1];
    const auto& db = eb.Risultati.Dir[0];
    EXPECT_EQ(quarnet::FormatoRapportoTervo(da.Rapporto), "1.49");
    EXPECT_EQ(quarnet::FormatoRapportoTervo(db.Rapporto), "0.74");
    for (const auto& [testo, d] : {std::pair{ta, &da}, std::pair{tb, &db}}) {
        EXPECT_NE(testo.find(quarnet::FormatoRapportoTervo(d->Rapporto)), std::string::npos) << testo;
        EXPECT_NE(testo.find(quarnet::FormatoMomentoTervo(d->SommaMc)), std::string::npos) << testo;
        EXPECT_NE(testo.find(quarnet::FormatoMomentoTervo(d->SommaMb)), std::string::npos) << testo;
        for (const auto& c : d->Contributi)
            EXPECT_NE(testo.find(quarnet::FormatoMomentoTervo(c.MRd)), std::string::npos) << c.Indice;
        EXPECT_NE(testo.find("HE 200 B"), std::string::npos);
        EXPECT_NE(testo.find("IPE 240"), std::string::npos);
    }
    EXPECT_NE(ta.find("Esito: VERIFICATA (rapporto minimo 1.49)"), std::string::npos) << ta;
    EXPECT_NE(tb.find("Esito: NON VERIFICATA (rapporto minimo 0.74)"), std::string::npos) << tb;
    EXPECT_EQ(nessuno.find("Gerarchia"), std::string::npos) << nessuno;
    EXPECT_NE(obsoleti.find(" Gerarchia delle Resistenze"), std::string::npos) << obsoleti;
    EXPECT_NE(obsoleti.find("Le verifiche dei nodi sono precedenti alle ultime modifiche del modello o del calcolo"),
              std::string::npos)
        << obsoleti;
    EXPECT_EQ(obsoleti.find("Nodo Filo"), std::string::npos) << obsoleti;
    EXPECT_NE(oltre.find("ERRORE: Calcolo della gerarchia delle resistenze del nodo assente o incompleto"),
              std::string::npos)
        << oltre;
}

// Under the Eurocodes' high ductility the joint table adds the column's
// intermediate bars through the joint ("S vert"), and their shortfall fails
// the ties' outcome; a confined joint prints its figures (the Circolare
// 7/2019 is NTC 2018's, its preference on or not).
TEST(VerificheNodiRelazione, AltaDuttilitaEurocodiciBarreVerticali)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    checkdata::PreferenzeVerifiche().VerNodoUsaCirc_7_2019 = true;
    auto& cod = r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto codPrima = cod;
    // A second checked joint whose column's bars could not be read by face.
    std::size_t ignota = 0;
    for (std::size_t k = 0; k < r.nodi.size() && ignota == 0; ++k)
        if (k != 13 && r.nodi[k].Confinamento_Slu.Eseguita)
            ignota = k;
    ASSERT_GT(ignota, 0u);
    auto scrivi = [&](bool cambia) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TNodoStru::FileApri(false);
        checkdata::TNodoStru n = r.nodi[13];
        checkdata::TNodoStru m = r.nodi[ignota];
        if (cambia) {
            n.Confinato = n.Confinamento_Slu.Confinato = true;
            n.Confinamento_Slu.Arm.SigNt_Y = 0.44f;
            n.Confinamento_Slu.Arm.CodeSnt_Y = checks::ErroreNodoTrazione;
            m.Confinamento_Slu.Arm.SigNt_Y = 10000.0f;
            m.Confinamento_Slu.Arm.CodeSnt_Y = checks::ErroreNodoBarreNonVerificabili;
        }
        n.FileWrite(13);
        m.FileWrite(static_cast<int64_t>(ignota));
        checkdata::TNodoStru::FileChiudi();
    };
    scrivi(true);
    cod.Normativa = vantor::TNormativa::Eurocodici;
    cod.ClasseDuttilita = 1;
    const std::string t = TestoNodiRel(*r.e, {555, 1001}, "alta_duttilita.rtf");
    cod = codPrima;
    scrivi(false);
    EXPECT_NE(t.find("S vert\t\t: barre verticali intermedie del pilastro nel nodo su quelle richieste (n.v.: non "
                     "verificabili per la sezione del pilastro, verifica non superata);"),
              std::string::npos)
        << t;
    const auto righe = TabellaDopoRel(t, " Verifiche SLV - Verifica Nodo.");
    ASSERT_EQ(righe.size(), 28u) << t;
    ASSERT_EQ(righe[0].size(), 16u);
    EXPECT_EQ(righe[0][13], "S vert");
    EXPECT_EQ(righe[0][14], "Barre lato");
    EXPECT_EQ(righe[0][15], "Esito traz");
    int trovati = 0, ignoti = 0;
    for (std::size_t k = 1; k < righe.size(); ++k) {
        ASSERT_EQ(righe[k].size(), 16u) << k;
        if (righe[k][0] == std::to_string(r.nodi[ignota].IndSef)) {
            ++ignoti;
            EXPECT_EQ(righe[k][13], "n.v.");
            EXPECT_EQ(righe[k][14], "n.v.");
            EXPECT_EQ(righe[k][15], "NV");
        }
        if (righe[k][0] != std::to_string(r.nodi[13].IndSef))
            continue;
        ++trovati;
        EXPECT_EQ(righe[k][8], "1.83");
        EXPECT_EQ(righe[k][12], "1.24");
        EXPECT_EQ(righe[k][13], "0.44");
        EXPECT_EQ(righe[k][15], "NV");
    }
    EXPECT_EQ(trovati, 1);
    EXPECT_EQ(ignoti, 1);
}

// Under the Eurocodes' high ductility a side of the joint without an
// intermediate column bar fails it whatever the bars' area: the table
// prints the fewest bars on a side the record keeps ("Barre lato") and
// fails the ties' outcome on that code, the legend gives the check's own
// words for it. Records written by hand, one per case; the table, narrowed
// to the text width, fits the page and LibreOffice reads the document.
TEST(VerificheNodiRelazione, LatoSenzaBarreIntermedieEurocodiciAltaDuttilita)
{
    auto& r = NodiRel();
    ASSERT_TRUE(r.e->Riuscito);
    TPreferenzeNodiRel pref;
    auto& cod = r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto codPrima = cod;
    struct Caso {
        float sigNv;
        uint8_t codiceV;
        float barreLato;
        uint8_t codiceLati;
        const char* sVert;
        const char* lato;
        const char* esito;
    };
    const std::vector<Caso> casi = {
        // The area passes, a side has none: the check gave its code to both slots.
        {1.20f, checks::ErroreNodoBarreLato, 0.0f, checks::ErroreNodoBarreLato, "1.20", "0", "NV"},
        // Two bars on the poorest side, the area passes.
        {1.35f, 0, 2.0f, 0, "1.35", "2", "V"},
        // Both short: the area's code kept, the side's beside it.
        {0.44f, checks::ErroreNodoTrazione, 0.0f, checks::ErroreNodoBarreLato, "0.44", "0", "NV"},
        // The side's code alone fails the row.
        {1.50f, 0, 0.0f, checks::ErroreNodoBarreLato, "1.50", "0", "NV"},
        // No count in the record (bars not read, an older record).
        {1.10f, 0, 0.0f, 0, "1.10", "-", "V"},
    };
    std::vector<std::size_t> nodi;
    for (std::size_t k = 0; k < r.nodi.size() && nodi.size() < casi.size(); ++k)
        if (r.nodi[k].Confinamento_Slu.Eseguita && r.nodi[k].Confinamento_Slu.Arm.CodeSnt_X == 0)
            nodi.push_back(k);
    ASSERT_EQ(nodi.size(), casi.size());
    auto scrivi = [&](bool cambia) {
        checkdata::ImpostaNomeFileTmp(r.e->Base);
        checkdata::TNodoStru::FileApri(false);
        for (std::size_t c = 0; c < casi.size(); ++c) {
            checkdata::TNodoStru n = r.nodi[nodi[c]];
            if (cambia) {
                auto& b = n.Confinamento_Slu;
                b.Arm.SigNt_Y = casi[c].sigNv;
                b.Arm.CodeSnt_Y = casi[c].codiceV;
                b.Cls.SigNc_Y = casi[c].barreLato;
                b.Cls.CodeSnc_Y = casi[c].codiceLati;
            }
            n.FileWrite(static_cast<int64_t>(nodi[c]));
        }
        checkdata::TNodoStru::FileChiudi();
    };
    scrivi(true);
    cod.Normativa = vantor::TNormativa::Eurocodici;
    cod.ClasseDuttilita = 1;
    const std::string t = TestoNodiRel(*r.e, {555, 1001}, "barre_lato.rtf");
    cod = codPrima;
    scrivi(false);

    std::string testo;
    checks::DescrizioneErroreNodo(checks::ErroreNodoBarreLato, testo);
    ASSERT_FALSE(testo.empty());
    EXPECT_NE(t.find("Barre lato\t: numero minimo di barre verticali intermedie del pilastro su un lato del nodo, "
                     "almeno una per lato (n.v.: non verificabili per la sezione del pilastro);"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("\t\t: 0 = " + testo), std::string::npos) << t;
    const auto righe = TabellaDopoRel(t, " Verifiche SLV - Verifica Nodo.");
    ASSERT_EQ(righe.size(), 28u) << t;
    ASSERT_EQ(righe[0].size(), 16u);
    EXPECT_EQ(righe[0][14], "Barre lato");
    for (std::size_t c = 0; c < casi.size(); ++c) {
        int trovati = 0;
        for (std::size_t k = 1; k < righe.size(); ++k) {
            ASSERT_EQ(righe[k].size(), 16u) << k;
            if (righe[k][0] != std::to_string(r.nodi[nodi[c]].IndSef))
                continue;
            ++trovati;
            EXPECT_EQ(righe[k][13], casi[c].sVert) << c;
            EXPECT_EQ(righe[k][14], casi[c].lato) << c;
            EXPECT_EQ(righe[k][15], casi[c].esito) << c;
        }
        EXPECT_EQ(trovati, 1) << c;
    }

    // Every cell inside the text width of the page.
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "barre_lato.rtf";
    std::ifstream f(rtf, std::ios::binary);
    const std::string grezzo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto valore = [&](const std::string& parola) {
        const auto p = grezzo.find("\\" + parola);
        return p == std::string::npos ? -1L : std::atol(grezzo.c_str() + p + parola.size() + 1);
    };
    const long testoLargo = valore("paperw") - valore("margl") - valore("margr");
    ASSERT_GT(testoLargo, 0) << grezzo.substr(0, 2000);
    long massimo = 0;
    std::size_t celle = 0;
    for (auto p = grezzo.find("\\cellx"); p != std::string::npos; p = grezzo.find("\\cellx", p + 1), ++celle)
        massimo = std::max(massimo, std::atol(grezzo.c_str() + p + 6));
    EXPECT_GE(celle, 16u);
    EXPECT_LE(massimo, testoLargo);
    bool convertita = false;
    if (!esempio_test::ConvertiRelazionePdf(rtf, convertita))
        GTEST_SKIP() << "LibreOffice non installato";
    EXPECT_TRUE(convertita);
    // The shears print whole on the page, none broken over two lines.
    const fs::path txt = rtf.parent_path() / "barre_lato.txt";
    if (convertita && std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string cmd = "pdftotext -layout '" + (rtf.parent_path() / "barre_lato.pdf").string() + "' '" +
                                txt.string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream g(txt);
        const std::string pdf((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
        EXPECT_NE(pdf.find("Barre"), std::string::npos);
        for (std::size_t k = 1; k < righe.size(); ++k)
            for (std::size_t c : {7u, 9u})
                EXPECT_NE(pdf.find(righe[k][c]), std::string::npos) << k << " " << righe[k][c];
    }
}
