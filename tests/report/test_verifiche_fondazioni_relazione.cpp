// The foundation-beam chapters of the report after a real check run of the
// framed example with inverted-tee foundation beams on its ground storey
// (records of shape 'F'): the bending, shear, damage-limit and service tables list those spans
// only, each with its record's own figures; the chapters whose check the
// records do not hold, and every chapter before the check run, say so in one
// line instead of printing an empty table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

using SleRfqTFR = checkdata::TCampataSLErfq;
using PreFleTFR = checkdata::TCampataPreFleSLU;
using TaglioTFR = checkdata::TCampataTaglioSLU;

struct TEsempioFondRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<checkdata::TCampata> campate;
};

checkdata::TPreferenzeVerifiche PreferenzePrimaTFR;

// Service checks and the damage-limit resistance asked for, as in the
// elevation-beam tests.
void PreferenzeTFR()
{
    auto& t = checkdata::PreferenzeVerifiche().Sle.TraveCA;
    t.Rara.TensioniEse = true, t.Rara.Deformabilita = true, t.Rara.Fessurazione = false;
    t.Freq.TensioniEse = false, t.Freq.Deformabilita = false, t.Freq.Fessurazione = true;
    t.Perm.TensioniEse = true, t.Perm.Deformabilita = false, t.Perm.Fessurazione = true;
    t.Rara.CoefTensLimCLS = 0.6f, t.Rara.CoefTensLimACC = 0.8f;
    t.Perm.CoefTensLimCLS = 0.45f, t.Perm.CoefTensLimACC = 0.8f;
    t.Rara.FrecciaMax = 0.002f;
    t.Freq.AmpiezzaMax = 0.4f, t.Perm.AmpiezzaMax = 0.3f;
    checkdata::PreferenzeVerifiche().Sld.EseguiResistenza = true;
    // Torsion asked of every beam, so that its chapter is offered.
    checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione = true;
    // And the strut's shear-torsion interaction, so that its chapter is too.
    checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTaglioTorsione = true;
}

std::vector<checkdata::TCampata> LeggiCampateTFR()
{
    std::vector<checkdata::TCampata> v;
    checkdata::TCampata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(i);
        v.push_back(*c);
    }
    checkdata::TCampata::FileChiudi();
    return v;
}

// The framed example whose ground-storey beams (rectangles 30 x 50 on the
// fixed base nodes) are made inverted-tee foundation beams: web 40, footing
// 100 x 30, 80 deep.
void CreaEsempioFondazioniTFR(nubrel::TInputMovra& m)
{
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "Trave rovescia";
    f.NumMateriale = 1;
    f.NumMateriale2 = 1;
    f.Fondazione = true;
    f.D[1] = 40; // web
    f.D[2] = 30; // overhangs
    f.D[3] = 30;
    f.H[1] = 30; // footing
    f.H[2] = 50; // web above it
    const int tf = m.AggiungiTipologia(f);
    for (int k = 1; k <= m.GestioneAste.numElementi(0); ++k)
        if (m.GestioneAste.getAsta1(0, k).TipoAsta == nubrel::TTipoAsta::Trave)
            m.GestioneAste.setTipSezione(0, k, tf);
}

// The same beams on Winkler soil (3 daN/cm³ under the footing): the
// solver gives each of them a soil of its own.
void CreaEsempioFondazioniSuSuoloTFR(nubrel::TInputMovra& m)
{
    CreaEsempioFondazioniTFR(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Materiali.WinklerTrasl = 3.0f; });
}

// The example checked (`verifica`) or only with its records generated.
std::unique_ptr<TEsempioFondRel> PreparaTFR(const std::string& nome, bool verifica,
                                            void (*crea)(nubrel::TInputMovra&) = CreaEsempioFondazioniTFR)
{
    auto r = std::make_unique<TEsempioFondRel>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, nome, crea);
    if (!r->e->Riuscito)
        return r;
    PreferenzePrimaTFR = checkdata::PreferenzeVerifiche();
    PreferenzeTFR();
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(r->e->Modello, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    if (verifica) {
        checks::TMotoreVerifiche mv(r->e->Modello, r->e->Base, r->e->Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 1;
        mv.Esegui(false);
    }
    // Without the run the model still claims its checks done: the records
    // then hold no check at all.
    r->e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    r->campate = LeggiCampateTFR();
    checkdata::PreferenzeVerifiche() = PreferenzePrimaTFR;
    return r;
}

TEsempioFondRel& VerificatoTFR()
{
    static std::unique_ptr<TEsempioFondRel> r;
    if (!r)
        r = PreparaTFR("report_fondazioni", true);
    return *r;
}

const std::vector<int> ParagrafiFondazioneTFR = {106, 136, 326, 137, 138, 139, 259, 327, 452, 457, 2090, 140, 141};

// Writes the report with the foundation chapters ticked; the paragraphs the
// tree does not offer stay out.
report::TEsitoRelazione ScriviTFR(TEsempioFondRel& r, const std::string& file, std::string& testo)
{
    PreferenzePrimaTFR = checkdata::PreferenzeVerifiche();
    PreferenzeTFR();
    report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : ParagrafiFondazioneTFR) {
        const int h = report::NodiAlberoParagrafi[static_cast<std::size_t>(id)];
        if (h > 0)
            report::AlberoParagrafi.ImpostaSelezionato(h, true);
    }
    const fs::path rtf = fs::path(r.e->Base).parent_path() / file;
    const auto esito = report::CreaRelazioneSuFile(rtf);
    checkdata::PreferenzeVerifiche() = PreferenzePrimaTFR;
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (esito.scritto)
        testo = TestoDocumentoRtf(rtf);
    return esito;
}

// The table rows (cells split on '|') that follow a heading.
std::vector<std::vector<std::string>> RigheDopoTFR(const std::string& t, const std::string& titolo)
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

// The text between a heading and the next table or the end.
std::string ParagrafoTFR(const std::string& t, const std::string& titolo)
{
    const std::size_t p = t.find(titolo);
    if (p == std::string::npos)
        return {};
    const std::size_t q = t.find(" Verifiche ", p + titolo.size());
    return t.substr(p, q == std::string::npos ? std::string::npos : q - p);
}

std::string FTFR(const char* f, double v) { return report::FormatoRel(f, v + 0.0); }

bool FondazioneTFR(const checkdata::TCampata& c) { return c.Mater == checkdata::MatCA && c.Forma == u'F'; }

} // namespace

// The run checks the example's foundation beams: the records the chapters
// print hold bending and shear results.
TEST(VerificheFondazioniRelazione, IlGiroVerificaLeTraviDiFondazione)
{
    auto& r = VerificatoTFR();
    ASSERT_TRUE(r.e->Riuscito);
    int fondazioni = 0;
    for (const auto& c : r.campate) {
        if (!FondazioneTFR(c))
            continue;
        ++fondazioni;
        EXPECT_TRUE(c.Mat_CA.PreFle(0).Bool(PreFleTFR::Eseguita));
        EXPECT_TRUE(c.Mat_CA.Taglio(0).Bool(TaglioTFR::Eseguita));
        EXPECT_NE(c.EsitoVerifica, checkdata::EV_None);
    }
    EXPECT_GT(fondazioni, 0);
}

// Every foundation chapter, in the driver's order, after the run: the
// tables list foundation spans only and print their records' figures.
TEST(VerificheFondazioniRelazione, ICapitoliStampanoIRecordDelleFondazioni)
{
    auto& r = VerificatoTFR();
    ASSERT_TRUE(r.e->Riuscito);
    std::string t;
    const auto esito = ScriviTFR(r, "fondazioni.rtf", t);
    ASSERT_TRUE(esito.scritto);
    auto campata = [&](const std::string& cella) -> const checkdata::TCampata& {
        return r.campate.at(static_cast<std::size_t>(std::stoi(cella) - 1));
    };
    // Heading and introduction, then the chapters in their order.
    const std::size_t intro = t.find(" Verifiche Travi di Fondazione in C.A. .");
    ASSERT_NE(intro, std::string::npos) << t;
    EXPECT_NE(t.find("relative alle travi di fondazione della struttura."), std::string::npos);
    const std::size_t fle = t.find(" Verifiche SLV - Flessione Composta", intro);
    const std::size_t tag = t.find(" Verifiche SLV - Taglio", fle);
    const std::size_t sld = t.find(" Verifiche SLD - Flessione Composta.", tag);
    const std::size_t tagSld = t.find(" Verifiche SLD - Taglio", sld);
    const std::size_t tens = t.find(" Verifiche SLE - Stato Tensionale.", tagSld);
    const std::size_t fess = t.find(" Verifiche SLE - Fessurazione.", tens);
    for (std::size_t p : {fle, tag, sld, tagSld, tens, fess})
        EXPECT_NE(p, std::string::npos) << t;

    // Bending: the first section row of the first span equals its record.
    {
        const auto righe = RigheDopoTFR(t, " Verifiche SLV - Flessione Composta");
        ASSERT_GE(righe.size(), 3u) << t;
        int listate = 0;
        for (std::size_t k = 2; k < righe.size(); ++k)
            if (!righe[k][0].empty()) {
                EXPECT_TRUE(FondazioneTFR(campata(righe[k][0]))) << righe[k][0];
                ++listate;
            }
        int attese = 0;
        for (const auto& c : r.campate)
            attese += FondazioneTFR(c) && c.Mat_CA.PreFle(0).Bool(PreFleTFR::Eseguita) ? 1 : 0;
        EXPECT_EQ(listate, attese);
        const auto& a = righe[2];
        const auto& c = campata(a[0]);
        const auto pf = c.Mat_CA.PreFle(0);
        const std::size_t o = PreFleTFR::ValResSezTrave;
        EXPECT_EQ(a[8], FTFR("%1.1f", c.Cop));
        EXPECT_EQ(a[11], FTFR("%1.2f", pf.Get<float>(o + 36)));
        // The span check keeps the section's total steel only: the faces
        // print "-", never 0.00 beside a section with bars.
        if (pf.Get<float>(o + 44) == 0.0f && pf.Get<float>(o + 40) == 0.0f && pf.Get<float>(o + 36) > 0.0f) {
            EXPECT_EQ(a[9], "-");
            EXPECT_EQ(a[10], "-");
        } else {
            EXPECT_EQ(a[9], FTFR("%1.2f", pf.Get<float>(o + 44)));
            EXPECT_EQ(a[10], FTFR("%1.2f", pf.Get<float>(o + 40)));
        }
        EXPECT_EQ(a[13], FTFR("%1.0f", pf.Get<float>(o + 4) / 100.0f));
        const float s = pf.Get<float>(o + 24);
        if (a[21] != "-") {
            EXPECT_EQ(a[18], FTFR("%1.0f", pf.Get<float>(o + 16) / 100.0f));
            EXPECT_EQ(a[21], FTFR("%1.2f", s));
            EXPECT_EQ(a[22], !std::isnan(s) && s >= 1.0f ? "V" : "NV");
        }
    }
    // Shear: the first block of the first span.
    {
        const auto righe = RigheDopoTFR(t, " Verifiche SLV - Taglio");
        ASSERT_GE(righe.size(), 3u) << t;
        for (std::size_t k = 2; k < righe.size(); ++k)
            if (!righe[k][0].empty()) {
                EXPECT_TRUE(FondazioneTFR(campata(righe[k][0]))) << righe[k][0];
            }
        const auto& a = righe[2];
        const auto& c = campata(a[0]);
        const auto tb = c.Mat_CA.Taglio(0);
        const auto st = checkdata::TStaffature::Leggi(tb.data() + TaglioTFR::Staffe);
        ASSERT_GT(st.NumBlocchi, 0);
        const auto& b = st.Sect[0];
        auto f = [&](std::size_t off) {
            float x;
            std::memcpy(&x, b.data() + off, sizeof x);
            return x;
        };
        EXPECT_EQ(a[6], "Ini");
        EXPECT_EQ(a[13], std::to_string(st.Dia));
        EXPECT_EQ(a[15], FTFR("%1.0f", f(0) / 10.0f));
        const float sxy = f(36), sxz = f(40);
        EXPECT_EQ(a[17], sxy < 100000.0f ? FTFR("%.2f", sxy) : std::string("-"));
        EXPECT_EQ(a[18], sxz < 100000.0f ? FTFR("%.2f", sxz) : std::string("-"));
    }
    // Damage limit state bending, when the run stored it for a foundation
    // span; one line otherwise.
    {
        bool conSld = false;
        for (const auto& c : r.campate)
            conSld = conSld || (FondazioneTFR(c) && c.Mat_CA.PreFle(0).Bool(PreFleTFR::EsitoVerificaSlu + 65));
        const auto righe = RigheDopoTFR(t.substr(sld), " Verifiche SLD - Flessione Composta.");
        if (conSld) {
            ASSERT_GE(righe.size(), 3u);
            const auto& c = campata(righe[2][0]);
            EXPECT_TRUE(FondazioneTFR(c));
            const auto pf = c.Mat_CA.PreFle(0);
            EXPECT_EQ(righe[2][12], FTFR("%1.2f", pf.Get<float>(PreFleTFR::ValResSezTrave_SLD + 24)));
        } else {
            EXPECT_NE(ParagrafoTFR(t.substr(sld), " Verifiche SLD - Flessione Composta.").find("non eseguite"),
                      std::string::npos);
        }
    }
    // The damage-limit shear, when the run stored it for a foundation span
    // (its SLD checks ran and its first block holds the SLD strut): the
    // first block row equals its record; one line, listed among the skipped
    // paragraphs, otherwise.
    {
        auto bloccoSld = [](const checkdata::TCampata& c, std::size_t off) {
            const auto tb = c.Mat_CA.Taglio(0);
            const auto st = checkdata::TStaffature::Leggi(tb.data() + TaglioTFR::Staffe);
            float x = 0;
            if (st.NumBlocchi > 0)
                std::memcpy(&x, st.Sect[0].data() + off, sizeof x);
            return x;
        };
        bool conTaglioSld = false;
        for (const auto& c : r.campate)
            conTaglioSld = conTaglioSld || (FondazioneTFR(c) && c.Mat_CA.PreFle(0).Bool(PreFleTFR::EsitoVerificaSlu + 65) &&
                                            bloccoSld(c, 182) >= 1.0f);
        bool saltato457 = false;
        for (const auto& s : esito.saltati)
            saltato457 = saltato457 || s.id == 457;
        const auto righe = RigheDopoTFR(t.substr(tagSld), " Verifiche SLD - Taglio");
        if (conTaglioSld) {
            ASSERT_GE(righe.size(), 3u) << t.substr(tagSld, 3000);
            const auto& a = righe[2];
            const auto& c = campata(a[0]);
            EXPECT_TRUE(FondazioneTFR(c));
            EXPECT_EQ(a[6], "Ini");
            EXPECT_EQ(a[7], FTFR("%.2f", bloccoSld(c, 182)));
            EXPECT_EQ(a[9], FTFR("%1.0f", bloccoSld(c, 106) / 10.0f));
            const float sxy = bloccoSld(c, 126), sxz = bloccoSld(c, 130);
            EXPECT_EQ(a[17], sxy < 100000.0f ? FTFR("%.2f", sxy) : std::string("-"));
            EXPECT_EQ(a[18], sxz < 100000.0f ? FTFR("%.2f", sxz) : std::string("-"));
            EXPECT_FALSE(saltato457);
        } else {
            EXPECT_NE(ParagrafoTFR(t.substr(tagSld), " Verifiche SLD - Taglio").find("non eseguite"), std::string::npos);
            EXPECT_TRUE(saltato457);
        }
    }
    // Shear-torsion: the rows list foundation spans only, the strut's
    // interaction of the first block equals its record.
    {
        const std::size_t tt = t.find(" Verifiche SLV - Taglio-Torsione.", tag);
        ASSERT_NE(tt, std::string::npos) << t;
        const auto righe = RigheDopoTFR(t.substr(tt), " Verifiche SLV - Taglio-Torsione.");
        ASSERT_GE(righe.size(), 2u) << t.substr(tt, 3000);
        EXPECT_EQ(righe[0][8], "Tag_Tor");
        for (std::size_t k = 1; k < righe.size(); ++k)
            if (!righe[k][0].empty()) {
                EXPECT_TRUE(FondazioneTFR(campata(righe[k][0]))) << righe[k][0];
            }
        const auto& a = righe[1];
        const auto& c = campata(a[0]);
        const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + TaglioTFR::Staffe);
        ASSERT_GT(st.NumBlocchi, 0);
        float s;
        std::memcpy(&s, st.Sect[0].data() + 170, sizeof s);
        EXPECT_GT(s, 0.0f);
        EXPECT_EQ(a[7], "Ini");
        EXPECT_EQ(a[8], s < 100000.0f ? FTFR("%f", 1.0 / s) : std::string("-"));
        EXPECT_EQ(a[9], FTFR("%f", s));
        EXPECT_EQ(a[10], s >= 1.0f ? "V" : "NV");
    }
    // Torsion: the rows list foundation spans only, the moment of the first
    // block equals its record.
    {
        const std::size_t tor = t.find(" Verifiche SLV - Torsione.", tag);
        ASSERT_NE(tor, std::string::npos);
        const auto righe = RigheDopoTFR(t.substr(tor), " Verifiche SLV - Torsione.");
        ASSERT_GE(righe.size(), 3u) << t.substr(tor, 3000);
        for (std::size_t k = 2; k < righe.size(); ++k)
            if (!righe[k][0].empty()) {
                EXPECT_TRUE(FondazioneTFR(campata(righe[k][0]))) << righe[k][0];
            }
        const auto& a = righe[2];
        const auto& c = campata(a[0]);
        const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + TaglioTFR::Staffe);
        ASSERT_GT(st.NumBlocchi, 0);
        float mt;
        std::memcpy(&mt, st.Sect[0].data() + 65, sizeof mt);
        EXPECT_EQ(a[7], "Ini");
        EXPECT_EQ(a[10], FTFR("%1.0f", mt / 10000.0f));
    }
    // Service stresses: the first row equals its record's characteristic
    // entry.
    {
        const auto righe = RigheDopoTFR(t.substr(tens), " Verifiche SLE - Stato Tensionale.");
        bool conTens = false;
        for (const auto& c : r.campate)
            conTens = conTens || (FondazioneTFR(c) && c.Mat_CA.SleB().Comb(0).Bool(SleRfqTFR::Tens_Eseguita));
        if (conTens) {
            ASSERT_GE(righe.size(), 3u);
            const auto& c = campata(righe[2][0]);
            EXPECT_TRUE(FondazioneTFR(c));
            const auto b = c.Mat_CA.SleB().Comb(0);
            EXPECT_EQ(righe[2][11], FTFR("%.2f", b.Get<float>(SleRfqTFR::Tensioni + 24)));
            EXPECT_EQ(righe[2][12], FTFR("%.2f", b.Get<float>(SleRfqTFR::Tensioni + 20)));
        } else {
            EXPECT_NE(ParagrafoTFR(t.substr(tens), " Verifiche SLE - Stato Tensionale.").find("non eseguite"),
                      std::string::npos);
        }
    }
}

// Records generated but never checked: every table chapter says so in one
// line and is listed as skipped; no table is printed.
TEST(VerificheFondazioniRelazione, SenzaVerificheUnaRigaPerCapitolo)
{
    auto r = PreparaTFR("report_fondazioni_senza", false);
    ASSERT_TRUE(r->e->Riuscito);
    std::string t;
    const auto esito = ScriviTFR(*r, "fondazioni_senza.rtf", t);
    ASSERT_TRUE(esito.scritto);
    EXPECT_EQ(t.find('|'), std::string::npos) << t;
    EXPECT_NE(t.find("Verifiche a flessione delle travi di fondazione non eseguite"), std::string::npos) << t;
    EXPECT_NE(t.find("Verifiche a taglio delle travi di fondazione non eseguite"), std::string::npos) << t;
    for (int id : {137, 138, 452, 140, 141}) {
        bool saltato = false;
        for (const auto& s : esito.saltati)
            saltato = saltato || s.id == id;
        EXPECT_TRUE(saltato) << id;
    }
}

// Foundation beams on Winkler soil are foundation beams: the content scan
// offers their chapters, from the solver input before the checks and from
// the check records after them, and the soil adds the soil pressures.
TEST(VerificheFondazioniRelazione, TraviSuSuoloElasticoOfferteComeTraviDiFondazione)
{
    auto r = PreparaTFR("report_fondazioni_winkler", false, CreaEsempioFondazioniSuSuoloTFR);
    ASSERT_TRUE(r->e->Riuscito);
    // The solver input puts every foundation beam on a soil.
    const auto& sef = *r->e->Calcolo.GetPSefInput();
    int suSuolo = 0;
    for (std::size_t i = 1; i < sef.Aste.size(); ++i)
        if (sef.Aste[i].Fondazione) {
            EXPECT_GT(sef.Aste[i].Terreno, 0) << i;
            ++suSuolo;
        }
    ASSERT_GT(suSuolo, 0);
    ASSERT_TRUE(std::any_of(r->campate.begin(), r->campate.end(), FondazioneTFR));
    auto& m = r->e->Modello;
    for (const int stato : {0, 2}) {
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = stato;
        report::ImpostaContestoRelazione(m, r->e->Calcolo.GetPSefInput(), r->e->Base, "esempio");
        report::ImpostazioniRelazione = {};
        report::ImpostazioniDefault(report::ImpostazioniRelazione);
        report::RipristinaAlberoParagrafi();
        EXPECT_TRUE(report::Presenze.PresTraviFondazione) << stato;
        if (stato == 2) {
            EXPECT_TRUE(report::Presenze.PresTensioniTerreno);
            for (int id : {106, 136, 137, 138})
                EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        }
        report::InputMovraRel = nullptr;
        report::SefInputRel.reset();
    }
    // Their chapters are written from the records: without a check run, the
    // line that says so, not a table.
    std::string t;
    const auto esito = ScriviTFR(*r, "fondazioni_winkler.rtf", t);
    ASSERT_TRUE(esito.scritto);
    EXPECT_NE(t.find("Verifiche a flessione delle travi di fondazione non eseguite"), std::string::npos) << t;
}
