// The chapters of the strengthened joints of an assessed building: the
// framed example's joints checked by the run, the model then marked as an
// existing building under assessment, and five joint records given the
// results of a strengthening by the test (values chosen so that each cell
// rule shows: a hidden diagonal factor that fails, a confined joint, the
// CAM elastic and plastic ranges, a plate factor with no demand). Each
// chapter lists only its own kind of strengthening, prints the record's
// figures and gives the outcome from every factor the check kept; the
// table of the unstrengthened joints leaves them out.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

struct TNodiRinforzatiRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    // Records given a strengthening: FRP without diagonals (a diagonal
    // factor below 1), FRP with diagonals (passing), FRP confined, CAM
    // elastic, CAM plastic.
    int64_t frpNoDiag = -1, frpDiag = -1, frpConfinato = -1, camEl = -1, camPl = -1;
    checkdata::TNodoConfinato bloccoFrp, bloccoCamEl, bloccoCamPl;
};

// The capacity multipliers of a PGA run (SLV 0.6 over 15 steps of 0.1), in
// the layout of the run's result file, so that the headings carry a PGA.
void ScriviCorsaNodiRinf(const std::string& base)
{
    std::string b = "SEFPGA01";
    const int32_t n = 15;
    b.append(reinterpret_cast<const char*>(&n), 4);
    for (int k = 1; k <= n; ++k) {
        const double l = 0.1 * k;
        b.append(reinterpret_cast<const char*>(&l), 8);
    }
    for (double l : {0.6, 0.4, 100000.0, 0.3, 0.5, 100000.0})
        b.append(reinterpret_cast<const char*>(&l), 8);
    std::ofstream(base + ".calcolazionePGA", std::ios::binary | std::ios::trunc) << b;
}

checkdata::TNodoConfinato BloccoFrp(bool diag, float csDiag)
{
    checkdata::TNodoConfinato b;
    b.Eseguita = true;
    b.Frp.Presente = true;
    b.Frp.PresenteDiag = diag;
    b.Arm.NumCombVerX = 3;
    b.Arm.NumCombVerY = 7;
    b.Frp.ffrp_M1 = 1520.25f;
    b.Frp.ffrp_M2 = 980.5f;
    b.Frp.H0x = 1250.0f;
    b.Frp.H0y = 0.0f;
    b.Frp.Fdx = 18450.44f;
    b.Frp.Fdy = 16020.06f;
    b.Frp.Rd_M1 = 22000.0f;
    b.Frp.Rd_ResX = 15555.55f;
    b.Frp.Rd_ResY = 14444.44f;
    b.Frp.RdX_M2 = 24600.0f;
    b.Frp.RdY_M2 = 21300.0f;
    b.Frp.Csx_M1 = csDiag;
    b.Frp.Csy_M1 = 1.45f;
    b.Frp.Csx_M2 = 1.333f;
    b.Frp.Csy_M2 = 1.2345f;
    return b;
}

checkdata::TNodoConfinato BloccoCam(uint8_t tipo)
{
    checkdata::TNodoConfinato b;
    b.Eseguita = true;
    b.Frp.Presente = true; // a CAM system is a strengthening of the joint's record too
    b.Cam.Presente = true;
    b.Cam.tipover = tipo;
    b.Arm.NumCombVerX = 2;
    b.Arm.NumCombVerY = 5;
    b.N_X = 45000.0f;
    b.N_Y = 43000.0f;
    b.Vn_X = 21000.0f;
    b.Vn_Y = 19000.0f;
    b.Ttravi_X = 60000.0f;
    b.Ttravi_Y = 52000.0f;
    b.Cam.Vjbd_X = 39000.0f;
    b.Cam.Vjbd_Y = 33000.0f;
    b.Cam.S_PiasV_X = 100000.0f; // plates with no shear demand
    b.Cam.S_PiasV_Y = 10000.0f;  // a factor of exactly 10000 still prints
    b.Cam.S_PiasM_X = 2.5f;
    b.Cam.S_PiasM_Y = 0.75f;
    b.Arm.SigNt_X = tipo == 1 ? 12.5f : 0.85f;
    b.Arm.SigNt_Y = tipo == 1 ? 9.25f : 1.1f;
    b.Cls.SigNc_X = tipo == 1 ? 55.75f : 1.3f;
    b.Cls.SigNc_Y = tipo == 1 ? 48.5f : 0.9f;
    b.Arm.CodeSnt_X = tipo == 1 ? 0 : 120; // plastic: tension fails along X,
    b.Cls.CodeSnc_X = 0;
    b.Arm.CodeSnt_Y = 0;
    b.Cls.CodeSnc_Y = tipo == 1 ? 0 : 130; // compression along Y
    b.CoeffSic_X = tipo == 1 ? 1.8f : 0.85f;
    b.CoeffSic_Y = tipo == 1 ? 2.2f : 0.9f;
    return b;
}

TNodiRinforzatiRel& NodiRinforzatiRel()
{
    static std::unique_ptr<TNodiRinforzatiRel> r;
    if (r)
        return *r;
    r = std::make_unique<TNodiRinforzatiRel>();
    r->e = esempio_test::EsempioCondiviso("report_nodi_rinforzati");
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerNodiStru, false);
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    ScriviCorsaNodiRinf(r->e->Base);

    r->bloccoFrp = BloccoFrp(false, 0.8f);
    r->bloccoCamEl = BloccoCam(1);
    r->bloccoCamPl = BloccoCam(2);
    checkdata::TNodoStru::FileApri(false);
    auto n = std::make_unique<checkdata::TNodoStru>();
    int presi = 0;
    for (int64_t i = 0; i < checkdata::TNodoStru::FileSize() && presi < 5; ++i) {
        n->FileRead(i);
        if (!n->Confinamento_Slu.Eseguita)
            continue;
        n->Confinato = false;
        auto& b = n->Confinamento_Slu;
        switch (presi++) {
        case 0:
            r->frpNoDiag = i;
            b = r->bloccoFrp;
            break;
        case 1:
            r->frpDiag = i;
            b = BloccoFrp(true, 1.05f);
            break;
        case 2: {
            r->frpConfinato = i;
            checkdata::TNodoConfinato c;
            c.Confinato = true;
            c.Frp.Presente = true;
            b = c;
            break;
        }
        case 3:
            r->camEl = i;
            b = r->bloccoCamEl;
            break;
        default:
            r->camPl = i;
            b = r->bloccoCamPl;
            break;
        }
        n->FileWrite(i);
    }
    checkdata::TNodoStru::FileChiudi();
    return *r;
}

std::string TestoNodiRinf(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                          const std::string& nome, report::TEsitoRelazione* out = nullptr)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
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

// The paragraphs as a document list: the main report and the listing.
std::pair<std::string, std::string> ListaNodiRinf(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
                                                  const std::string& nome)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    const auto esito = report::CreaListaElaborati(fs::path(e.Base).parent_path() / nome);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_TRUE(esito.relazione.scritto);
    EXPECT_TRUE(esito.tabulati.scritto);
    if (!esito.relazione.scritto || !esito.tabulati.scritto)
        return {};
    return {TestoDocumentoRtf(esito.relazione.file), TestoDocumentoRtf(esito.tabulati.file)};
}

std::string CapitoloNodiRinf(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

std::vector<std::vector<std::string>> RigheNodiRinf(const std::string& capitolo)
{
    std::vector<std::vector<std::string>> righe;
    std::istringstream s(capitolo);
    std::string riga;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos)
            continue;
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

const std::vector<std::string>* RigaNodo(const std::vector<std::vector<std::string>>& righe, int64_t i)
{
    for (const auto& r : righe)
        if (!r.empty() && r[0] == std::to_string(i + 1))
            return &r;
    return nullptr;
}

} // namespace

// FRP: one row per wrapped joint with the record's figures; without
// diagonal fibres their three cells read "-" while the outcome still takes
// their factor (0.8: "NV"); the confined joint is one CONFINATO cell; the
// CAM joints are not listed here, nor in the table of unstrengthened joints.
TEST(RelazioneNodiRinforzati, NodiFrpDalRecord)
{
    auto& r = NodiRinforzatiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.camPl, 0) << "the example has fewer than five checked joints";
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiRinf(*r.e, {78, 555, 257, 1113}, "nodi_frp.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = CapitoloNodiRinf(t, " Verifica Nodo FRP - PGA SLV = ", "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("ffDiag\t\t: resistenza unitaria fibra diagonale;"), std::string::npos);
    const auto righe = RigheNodiRinf(cap);
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0][3], "ffDiag [MPa]");
    EXPECT_EQ(righe[0][18], "Esito");

    const auto* a = RigaNodo(righe, r.frpNoDiag);
    ASSERT_NE(a, nullptr) << cap;
    ASSERT_EQ(a->size(), 19u);
    const std::vector<std::string> attesa = {"1520.2", "980.5", "3", "7", "1250.0", "0.0", "18450.4", "16020.1",
                                             "-", "-", "-", "24600.0", "21300.0", "1.33", "1.23", "NV"};
    for (std::size_t k = 0; k < attesa.size(); ++k)
        EXPECT_EQ((*a)[k + 3], attesa[k]) << k + 3;
    const auto* b = RigaNodo(righe, r.frpDiag);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ((*b)[11], "22000.0");
    EXPECT_EQ((*b)[12], "15555.5");
    EXPECT_EQ((*b)[13], "14444.4");
    EXPECT_EQ((*b)[18], "V");
    const auto* c = RigaNodo(righe, r.frpConfinato);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ((*c)[3], "CONFINATO");
    EXPECT_EQ(RigaNodo(righe, r.camEl), nullptr);
    EXPECT_EQ(RigaNodo(righe, r.camPl), nullptr);

    // The unstrengthened joints' table: none of the five.
    const std::string base = CapitoloNodiRinf(t, " Verifiche SLV - Verifica Nodo. - PGA SLV = ", " Verifica Nodo FRP");
    ASSERT_FALSE(base.empty());
    const auto rb = RigheNodiRinf(base);
    for (int64_t i : {r.frpNoDiag, r.frpDiag, r.frpConfinato, r.camEl, r.camPl})
        EXPECT_EQ(RigaNodo(rb, i), nullptr) << i;
}

// As a document list, the CAM chapter of the main report refers to the
// listing's two tables under the numbers N.1 and N.2 the listing (and the
// single document) gives them, and holds neither; the listing's tables are
// the single document's.
TEST(RelazioneNodiRinforzati, NodiCamNellaListaElaborati)
{
    auto& r = NodiRinforzatiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.camPl, 0);
    const std::vector<int> paragrafi = {78, 555, 1405};
    const std::string unico = TestoNodiRinf(*r.e, paragrafi, "nodi_cam_unico.rtf");
    const auto [relazione, tabulati] = ListaNodiRinf(*r.e, paragrafi, "nodi_cam_lista");
    const std::string titolo = " Verifica Nodo CAM - PGA SLV = ";
    const std::string capU = CapitoloNodiRinf(unico, titolo, ""), capR = CapitoloNodiRinf(relazione, titolo, ""),
                      capT = CapitoloNodiRinf(tabulati, titolo, "");
    ASSERT_FALSE(capU.empty()) << unico;
    ASSERT_FALSE(capR.empty()) << relazione;
    ASSERT_FALSE(capT.empty()) << tabulati;
    const auto a = capU.find("Tabella ");
    ASSERT_NE(a, std::string::npos) << capU;
    const std::string e1 = capU.substr(a + 8, capU.find('\n', a) - a - 8);
    ASSERT_EQ(e1.substr(e1.size() - 2), ".1");
    const std::string e2 = e1.substr(0, e1.size() - 1) + "2";
    for (const auto& e : {e1, e2}) {
        SCOPED_TRACE(e);
        EXPECT_NE(capU.find("Tabella " + e + "\n"), std::string::npos);
        EXPECT_NE(capR.find("Vedi tabella " + e + "\n"), std::string::npos) << capR;
        EXPECT_EQ(capR.find("\nTabella " + e + "\n"), std::string::npos) << capR;
        EXPECT_NE(capT.find("Tabella " + e + "\n"), std::string::npos) << capT;
    }
    EXPECT_EQ(capR.find('|'), std::string::npos) << capR;
    EXPECT_EQ(capR.find("Campo Elastico"), std::string::npos);
    // The listing's table rows are the single document's.
    const auto righe = [](const std::string& t) {
        std::vector<std::string> r;
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);)
            if (l.find('|') != std::string::npos)
                r.push_back(l);
        return r;
    };
    EXPECT_GE(righe(capU).size(), 4u);
    EXPECT_EQ(righe(capT), righe(capU));
}

// As a document list, the FRP chapter of the main report refers to the
// listing's table, which carries that number (the single document's too),
// and holds no legend and no table; the listing's rows are the single
// document's.
TEST(RelazioneNodiRinforzati, NodiFrpNellaListaElaborati)
{
    auto& r = NodiRinforzatiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.camPl, 0);
    const std::vector<int> paragrafi = {78, 555, 257, 1113};
    const std::string unico = TestoNodiRinf(*r.e, paragrafi, "nodi_frp_unico.rtf");
    const auto [relazione, tabulati] = ListaNodiRinf(*r.e, paragrafi, "nodi_frp_lista");
    const std::string titolo = " Verifica Nodo FRP - PGA SLV = ";
    const std::string capU = CapitoloNodiRinf(unico, titolo, ""), capR = CapitoloNodiRinf(relazione, titolo, ""),
                      capT = CapitoloNodiRinf(tabulati, titolo, "");
    ASSERT_FALSE(capU.empty()) << unico;
    ASSERT_FALSE(capR.empty()) << relazione;
    ASSERT_FALSE(capT.empty()) << tabulati;
    const auto a = capU.find("Tabella ");
    ASSERT_NE(a, std::string::npos) << capU;
    const std::string e = capU.substr(a + 8, capU.find('\n', a) - a - 8);
    ASSERT_EQ(e.substr(e.size() - 2), ".I");
    // The label follows the legend, before the table's first row.
    EXPECT_LT(capU.find("SNodo y\t\t:"), a);
    EXPECT_LT(a, capU.find('|'));
    EXPECT_NE(capR.find("Vedi tabella " + e + "\n"), std::string::npos) << capR;
    EXPECT_EQ(capR.find("\nTabella " + e + "\n"), std::string::npos) << capR;
    EXPECT_EQ(capR.find('|'), std::string::npos) << capR;
    EXPECT_EQ(capR.find("ffDiag\t\t:"), std::string::npos) << capR;
    EXPECT_NE(capT.find("Tabella " + e + "\n"), std::string::npos) << capT;
    const auto righe = [](const std::string& t) {
        std::vector<std::string> v;
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);)
            if (l.find('|') != std::string::npos)
                v.push_back(l);
        return v;
    };
    EXPECT_GE(righe(capU).size(), 4u);
    EXPECT_EQ(righe(capT), righe(capU));
}

// CAM: an elastic table (stresses) numbered N.1 and a plastic one (the
// mechanisms' factors, the compression one first) numbered N.2, two rows a
// joint (X with its identity, Y without); a plate factor with no demand
// "-", one of exactly 10000 printed; the outcome names the failed
// mechanisms.
TEST(RelazioneNodiRinforzati, NodiCamCampoElasticoEPlastico)
{
    auto& r = NodiRinforzatiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.camPl, 0);
    report::TEsitoRelazione esito;
    const std::string t = TestoNodiRinf(*r.e, {78, 555, 1405}, "nodi_cam.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = CapitoloNodiRinf(t, " Verifica Nodo CAM - PGA SLV = ", "");
    ASSERT_FALSE(cap.empty()) << t;
    const auto pe = cap.find("- Campo Elastico -"), pp = cap.find("- Campo Plastico -");
    ASSERT_NE(pe, std::string::npos);
    ASSERT_NE(pp, std::string::npos);
    ASSERT_LT(pe, pp);
    const std::string el = cap.substr(pe, pp - pe), pl = cap.substr(pp);
    const auto riga = [](const std::string& c) {
        const auto a = c.find("Tabella ");
        return a == std::string::npos ? std::string() : c.substr(a, c.find('\n', a) - a);
    };
    const std::string tEl = riga(el), tPl = riga(pl);
    ASSERT_GT(tEl.size(), 10u) << el;
    ASSERT_GT(tPl.size(), 10u) << pl;
    EXPECT_EQ(tEl.substr(tEl.size() - 2), ".1");
    EXPECT_EQ(tPl.substr(tPl.size() - 2), ".2");
    EXPECT_EQ(tEl.substr(0, tEl.size() - 1), tPl.substr(0, tPl.size() - 1));
    EXPECT_NE(pl.find("Coeff. sic. compress.\t: coefficiente di sicurezza della verifica 7.4.8 delle N.T.C.;"),
              std::string::npos);

    const auto re = RigheNodiRinf(el);
    const auto* x = RigaNodo(re, r.camEl);
    ASSERT_NE(x, nullptr) << el;
    ASSERT_EQ(x->size(), 15u);
    const std::vector<std::string> ax = {"X",     "2",      "45000.00", "21000.00", "60000.00", "39000.00", "-",
                                         "2.50",  "12.50",  "55.75",    "1.80",     "V"};
    for (std::size_t k = 0; k < ax.size(); ++k)
        EXPECT_EQ((*x)[k + 3], ax[k]) << k + 3;
    // The Y row follows with empty identity cells.
    const auto ix = static_cast<std::size_t>(x - re.data());
    ASSERT_LT(ix + 1, re.size());
    const auto& y = re[ix + 1];
    EXPECT_EQ(y[0], "");
    EXPECT_EQ(y[3], "Y");
    EXPECT_EQ(y[9], "10000.00");
    EXPECT_EQ(y[10], "0.75");
    EXPECT_EQ(RigaNodo(re, r.camPl), nullptr);

    const auto rp = RigheNodiRinf(pl);
    ASSERT_FALSE(rp.empty());
    EXPECT_EQ(rp[0][11], "Coeff. sic. compress.");
    EXPECT_EQ(rp[0][12], "Coeff. sic. trazione");
    const auto* px = RigaNodo(rp, r.camPl);
    ASSERT_NE(px, nullptr) << pl;
    EXPECT_EQ((*px)[11], "1.30"); // compression factor first
    EXPECT_EQ((*px)[12], "0.85");
    EXPECT_EQ((*px)[14], "NV-T");
    const auto ip = static_cast<std::size_t>(px - rp.data());
    ASSERT_LT(ip + 1, rp.size());
    EXPECT_EQ(rp[ip + 1][14], "NV-C");
    // Neither FRP joint appears in the CAM chapter.
    EXPECT_EQ(RigaNodo(re, r.frpNoDiag), nullptr);
    EXPECT_EQ(RigaNodo(rp, r.frpDiag), nullptr);
}

// The three joint chapters in one document and as a list: the tables are
// numbered in order without a gap, the CAM chapter's two under one number
// (N.1, N.2); the main report of the list refers to the very labels the
// listing prints.
TEST(RelazioneNodiRinforzati, NumerazioneTabelleNodiSenzaSalti)
{
    auto& r = NodiRinforzatiRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.camPl, 0);
    const std::vector<int> paragrafi = {78, 555, 257, 1113, 1405};
    const auto etichette = [](const std::string& t, const std::string& prefisso) {
        std::vector<std::pair<int, std::string>> v;
        const std::regex e("^" + prefisso + R"(abella (\d+)\.([IVX]+|\d+)$)");
        std::istringstream s(t);
        for (std::string l; std::getline(s, l);)
            if (std::smatch m; std::regex_match(l, m, e))
                v.emplace_back(std::stoi(m[1].str()), m[2].str());
        return v;
    };
    const std::string unico = TestoNodiRinf(*r.e, paragrafi, "nodi_numerazione.rtf");
    const auto [relazione, tabulati] = ListaNodiRinf(*r.e, paragrafi, "nodi_numerazione_lista");
    const auto u = etichette(unico, "T"), t = etichette(tabulati, "T"), v = etichette(relazione, "Vedi t");
    ASSERT_GE(u.size(), 4u) << unico;
    int ultimo = 0, sotto = 0;
    for (const auto& [n, s] : u) {
        SCOPED_TRACE(std::to_string(n) + "." + s);
        if (n != ultimo) {
            EXPECT_EQ(n, ultimo + 1);
            sotto = 0;
        }
        ultimo = n;
        // CAM: the sub-tables 1, 2 in order under one number.
        if (std::isdigit(static_cast<unsigned char>(s[0])))
            EXPECT_EQ(std::stoi(s), ++sotto);
    }
    EXPECT_EQ(u.back().second, "2");
    EXPECT_EQ(t, u);
    EXPECT_EQ(v, u);
}
