// The member-check chapters of an assessed building: the framed example's
// columns, spans and joints checked by the run, then the model marked as an
// existing building under assessment by capacity PGA, with a PGA run's
// result file written by the test in the run's layout. The report writes
// the SLV block and the SLD Res block (the damage-limitation resistance
// checks of the assessment), each chapter from the record block of its own
// limit state, with the capacity PGA in its heading.
//
// Capacity PGA = λ · ag · S · ST (NTC 2018 §3.2.3.2.1, PGA at the ground
// surface to which the elastic spectrum is anchored): λ the last multiplier
// of the run at which every check of the limit state held, ag and F0 of the
// site's hazard at that limit state, S = SS·ST with SS of table 3.2.IV for
// soil C: 1.00 ≤ 1.70 − 0.60·F0·ag/g ≤ 1.50, ST = 1 (category T1).
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/pga/UPassoPGA.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UPassiNodiAcciaio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/results/URelazione_RisultatiPGA.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEsistente.h"

namespace fs = std::filesystem;

namespace {

using PFPga = checkdata::TColonnaPreFleSLU;
using TGPga = checkdata::TColonnaTaglioSLU;

struct TValutazioneRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    int64_t colonna = -1;   // the column whose SLD Res block the test writes
    float sTestaSlv = 0;    // its head section's SLV safety factor
};

// SLV 0.6, SLD drift 0.4, SLC never reached, SLO drift 0.3, SLD elements
// 0.5, over 15 steps of 0.1.
void ScriviCorsaPGA(const std::string& base)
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

TValutazioneRel& ValutazioneRel()
{
    static std::unique_ptr<TValutazioneRel> r;
    if (r)
        return *r;
    r = std::make_unique<TValutazioneRel>();
    r->e = esempio_test::EsempioCondiviso("report_valutazione");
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
    ScriviCorsaPGA(r->e->Base);

    // The SLD Res block of the first concrete column: its SLV bending block
    // with the head section's factor lowered below 1, and its SLV shear
    // block as it is.
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t i = 0; i < n && r->colonna < 0; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp || !c->Mat_CA.PreFle(0).Bool(PFPga::Eseguita))
            continue;
        r->colonna = i;
        uint8_t* d = c->Mat_CA.Dati.data();
        using M = checkdata::TColonna_Mat_CA;
        std::memcpy(d + M::PreFleSLD, d + M::PreFleSLU, M::PreFleSLC - M::PreFleSLU);
        std::memcpy(d + M::TaglioSLD, d + M::TaglioSLU, M::TaglioSLC - M::TaglioSLU);
        const std::size_t o = PFPga::ValResSezTrave + 140 * 2 + 24;
        std::memcpy(&r->sTestaSlv, d + M::PreFleSLU + o, 4);
        const float s = 0.8f;
        std::memcpy(d + M::PreFleSLD + o, &s, 4);
        // A ductile column's chord rotations at SLV: the foot (entries 0, 1)
        // and the head (entries 2, 3), each in X and Y; the head's Y entry
        // holds no ultimate curvature (the empirical capacity).
        c->TipoElementoPGA = checkdata::TEPGA_Duttile;
        const std::size_t b = M::PreFleSLU + PFPga::VerCapDefDs;
        d[b] = 1;
        d[b + 1] = 0;
        for (int e = 0; e < 4; ++e) {
            const std::size_t v = b + 2 + 52 * static_cast<std::size_t>(e);
            const int32_t sez = e < 2 ? 1 : 2, cc = 10 + e;
            const float f[10] = {-40000.0f - 1000 * e, 1.5e6f + 1e5f * e, 0.004f + 0.001f * e, 0.02f - 0.004f * e,
                                 0, 150.0f + e, 35.0f, 1.2e-4f, e == 3 ? 0.0f : 9.0e-4f, 0.006f};
            std::memcpy(d + v, &sez, 4);
            std::memcpy(d + v + 4, &cc, 4);
            for (int k = 0; k < 10; ++k) {
                float x = f[k];
                if (k == 4)
                    x = f[3] / f[2];
                std::memcpy(d + v + 8 + 4 * static_cast<std::size_t>(k), &x, 4);
            }
        }
        c->FileWrite(i);
    }
    checkdata::TColonna::FileChiudi();
    return *r;
}

std::string TestoValutazioneRel(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi,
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

// The same chapters written as a document list: the main report's and the
// listing's texts.
std::pair<std::string, std::string> ListaValutazioneRel(esempio_test::TEsempioCalcolato& e,
                                                        const std::vector<int>& paragrafi, const std::string& nome,
                                                        const std::function<void()>& impostazioni = {})
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    if (impostazioni)
        impostazioni();
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    const fs::path base = fs::path(e.Base).parent_path() / nome;
    const auto esito = report::CreaListaElaborati(base);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    EXPECT_TRUE(esito.relazione.scritto);
    EXPECT_TRUE(esito.tabulati.scritto);
    return {TestoDocumentoRtf(esito.relazione.file), TestoDocumentoRtf(esito.tabulati.file)};
}

std::string CapitoloPga(const std::string& testo, const std::string& titolo, const std::string& prossimo,
                        std::size_t da = 0)
{
    const auto a = testo.find(titolo, da);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

std::vector<std::vector<std::string>> RighePga(const std::string& capitolo)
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

std::string FmtPga(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

double SsSuoloC(double ag, double F0) { return std::clamp(1.70 - 0.60 * F0 * ag, 1.00, 1.50); }

} // namespace

// The SLV block and the SLD Res block: each chapter's heading carries the
// capacity PGA of its limit state, and each table prints the record block
// of its own limit state (the column whose SLD Res head section the test
// lowered to 0.8 fails there and keeps its SLV figures in the SLV table).
TEST(VerifichePGARelazione, BlocchiSlvESldResDaiRecordDelloStatoLimite)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.colonna, 0);
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche().Slu.PilasCA.EseguiFlessCompRetta = false;
    checkdata::PreferenzeVerifiche().Slu.PilasCA.VerifSoloTestaPiede = 0;
    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(
        *r.e, {78, 106, 107, 108, 109, 110, 120, 121, 122, 123, 2004, 2019, 2020, 2021, 2022, 2029}, "valutazione.rtf",
        &esito);
    checkdata::PreferenzeVerifiche() = prefPrima;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);

    const auto& sito = r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    auto pga = [&](int riga, double lambda) {
        const auto& p = sito.Pericolosita[riga];
        return lambda * p.ag * SsSuoloC(p.ag, p.F0) * 1.0;
    };
    const std::string pgaSlv = FmtPga("%1.4f", pga(3, 0.6));
    const std::string pgaSldRes = FmtPga("%1.4f", pga(2, 0.5));

    EXPECT_NE(t.find(" Verifiche Aste SLV."), std::string::npos) << t;
    const std::string flSlv = CapitoloPga(t, " Verifica Flessione Composta Deviata - PGA SLV = " + pgaSlv + " g.",
                                          " Verifiche Taglio - PGA SLV");
    ASSERT_FALSE(flSlv.empty()) << t;
    EXPECT_NE(flSlv.find("Tabella "), std::string::npos);

    const std::string pil = std::to_string(r.colonna + 1);
    auto testa = [&](const std::string& cap) {
        for (const auto& rr : RighePga(cap))
            if (rr.size() == 15 && rr[0] == pil)
                return rr;
        return std::vector<std::string>{};
    };
    const auto slv = testa(flSlv);
    ASSERT_EQ(slv.size(), 15u) << flSlv;
    EXPECT_EQ(slv[5], "Testa");
    EXPECT_EQ(slv[13], r.sTestaSlv > 10000.0f ? "-" : FmtPga("%.2f", r.sTestaSlv));
    EXPECT_EQ(slv[14], r.sTestaSlv >= 1.0f ? "V" : "NV");

    const std::string tgSlv =
        CapitoloPga(t, " Verifiche Taglio - PGA SLV = " + pgaSlv + " g.", " Travi di Elevazione.");
    ASSERT_FALSE(tgSlv.empty()) << t;
    bool rigaTaglio = false;
    for (const auto& rr : RighePga(tgSlv))
        rigaTaglio = rigaTaglio || (rr.size() == 19 && rr[0] == pil && rr[5] == "1");
    EXPECT_TRUE(rigaTaglio) << tgSlv;

    const std::string trSlv = CapitoloPga(t, " Verifiche a Flessione Composta - PGA SLV = " + pgaSlv + " g.",
                                          " Verifiche a Taglio - PGA SLV");
    ASSERT_FALSE(trSlv.empty()) << t;
    bool rigaTrave = false;
    for (const auto& rr : RighePga(trSlv))
        rigaTrave = rigaTrave || rr.size() == 18;
    EXPECT_TRUE(rigaTrave) << trSlv;

    // The SLD Res block: its heading, then the one column written into it.
    const auto sld = t.find(" Stati Limite SLD Res.");
    ASSERT_NE(sld, std::string::npos) << t;
    EXPECT_NE(t.find(" Verifiche Aste SLD Res.", sld), std::string::npos);
    const std::string flSld = CapitoloPga(
        t, " Verifica Flessione Composta Deviata - PGA SLD Res = " + pgaSldRes + " g.", " Verifiche Taglio", sld);
    ASSERT_FALSE(flSld.empty()) << t.substr(sld);
    const auto rsld = testa(flSld);
    ASSERT_EQ(rsld.size(), 15u) << flSld;
    EXPECT_EQ(rsld[13], "0.80");
    EXPECT_EQ(rsld[14], "NV");
    // Only that column holds an SLD Res check.
    int colonne = 0;
    for (const auto& rr : RighePga(flSld))
        colonne += rr.size() == 15 && !rr[0].empty() && rr[0] != "Pilastro";
    EXPECT_EQ(colonne, 1) << flSld;
}

// Records that hold no check of a limit state: the chapter says so in one
// line and writes no table (here the beams' SLD Res block, which no span
// holds).
TEST(VerifichePGARelazione, StatoLimiteSenzaVerificheInUnaRiga)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t =
        TestoValutazioneRel(*r.e, {78, 2004, 2019, 2037, 2038, 2039, 2045}, "valutazione_sld.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    const auto a = t.find(" Verifiche a Flessione Composta - PGA SLD Res = ");
    ASSERT_NE(a, std::string::npos) << t;
    const std::string cap = CapitoloPga(t, " Verifiche a Flessione Composta - PGA SLD Res", " Verifiche a Taglio");
    EXPECT_NE(cap.find("Nessun elemento delle travi verificato per questo stato limite: verifica non eseguita."),
              std::string::npos)
        << cap;
    EXPECT_EQ(cap.find('|'), std::string::npos);
    bool saltato = false;
    for (const auto& s : esito.saltati)
        saltato = saltato || s.id == 2039;
    EXPECT_TRUE(saltato) << report::DescriviParagrafiSaltati(esito.saltati);
}

// The chord-rotation chapter of the ductile columns: the head's rows first,
// each plane's section, combination, forces (N with the sign reversed,
// M in daN·m), hinge quantities and the demand against θu; an entry without
// ultimate curvature prints "-" for the hinge and the curvatures.
TEST(VerifichePGARelazione, CapacitaDeformazionePilastriDuttili)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t =
        TestoValutazioneRel(*r.e, {78, 106, 107, 108, 266}, "valutazione_corda.rtf", &esito);
    ASSERT_TRUE(esito.scritto);
    const std::string cap = CapitoloPga(t, " Capacità Deformazione - PGA SLV = ", "");
    ASSERT_FALSE(cap.empty()) << t;
    std::vector<std::vector<std::string>> righe;
    for (const auto& rr : RighePga(cap))
        if (rr.size() == 20 && rr[0] != "Pilastro")
            righe.push_back(rr);
    ASSERT_EQ(righe.size(), 4u) << cap;
    EXPECT_EQ(righe[0][0], std::to_string(r.colonna + 1));
    // Entry 2: the head in X.
    const std::vector<std::string> testaX = {"Testa", "X", "2", "12", "42000", "17000", "152", "35",
                                             "0.00012", "0.00090", "0.00600", "0.00600", "0.01200", "2.00", "V"};
    EXPECT_EQ(std::vector<std::string>(righe[0].begin() + 5, righe[0].end()), testaX);
    // Entry 3: the head in Y, without ultimate curvature (ratio 0.008 / 0.007).
    EXPECT_EQ(righe[1][5], "");
    EXPECT_EQ(righe[1][6], "Y");
    for (int k = 12; k <= 15; ++k)
        EXPECT_EQ(righe[1][static_cast<std::size_t>(k)], "-") << k;
    EXPECT_EQ(righe[1][16], "0.00700");
    EXPECT_EQ(righe[1][17], "0.00800");
    EXPECT_EQ(righe[1][18], FmtPga("%.2f", 0.008f / 0.007f));
    EXPECT_EQ(righe[2][5], "Piede");
    EXPECT_EQ(righe[2][9], "40000");
    EXPECT_EQ(righe[3][19], "V");
}

// The joints of the assessment: each joint checked at SLV prints its check
// kind, stresses, factors and outcome as its record holds them.
TEST(VerifichePGARelazione, NodiDalRecordDelloStatoLimite)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(*r.e, {78, 555, 257}, "valutazione_nodi.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = CapitoloPga(t, " Verifiche SLV - Verifica Nodo. - PGA SLV = ", "");
    ASSERT_FALSE(cap.empty()) << t;
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TNodoStru::FileApri(false);
    auto n = std::make_unique<checkdata::TNodoStru>();
    int eseguiti = 0, trovati = 0;
    const auto righe = RighePga(cap);
    for (int64_t i = 0; i < checkdata::TNodoStru::FileSize(); ++i) {
        n->FileRead(i);
        const auto& b = n->Confinamento_Slu;
        if (!b.Eseguita)
            continue;
        ++eseguiti;
        for (const auto& rr : righe) {
            if (rr.size() != 13 || rr[0] != std::to_string(i + 1))
                continue;
            ++trovati;
            EXPECT_EQ(rr[3], b.Arm.Considerata ? "Staffe" : "Tens.Cls");
            EXPECT_EQ(rr[5], FmtPga("%.2f", b.Arm.SigNt_X));
            EXPECT_EQ(rr[7], b.CoeffSic_X > 10000.0f ? "-" : FmtPga("%.2f", b.CoeffSic_X));
            const bool ko = b.Arm.CodeSnt_X || b.Cls.CodeSnc_X || b.Arm.CodeSnt_Y || b.Cls.CodeSnc_Y;
            EXPECT_EQ(rr[12], ko ? "NV" : "V");
        }
    }
    checkdata::TNodoStru::FileChiudi();
    EXPECT_GT(eseguiti, 0);
    EXPECT_EQ(trovati, eseguiti) << cap;
}

// A steel node's stored joints in the SLV joints chapter: a row of their
// own (kind of the governing joint, the last step's multiplier and ratio,
// the capacity PGA, not verified above 1), not in the concrete joints'
// table, whose columns are resistance over stress.
TEST(VerifichePGARelazione, NodoInAcciaioFraINodi)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TNodoStru::FileApri(false);
    auto originale = std::make_unique<checkdata::TNodoStru>();
    int64_t k = -1;
    for (int64_t i = 0; i < checkdata::TNodoStru::FileSize() && k < 0; ++i) {
        originale->FileRead(i);
        if (originale->Confinamento_Slu.Eseguita && originale->Nodo <= r.e->Modello.FiliFissi.numFili())
            k = i;
    }
    ASSERT_GE(k, 0);
    auto acciaio = std::make_unique<checkdata::TNodoStru>(*originale);
    acciaio->GerRes.Mater = checkdata::MatAcciaio;
    acciaio->Confinamento_Slu = checkdata::TNodoConfinato{};
    acciaio->Confinamento_Slu.Eseguita = true;
    acciaio->Confinamento_Slu.CoeffSic_X = 1.2f;
    acciaio->Confinamento_Slu.CoeffSic_Y = 0.4f;
    acciaio->Confinamento_Slu.CodErr = 7;
    acciaio->PGALamda_slv.VetPga[4] = 0.105;
    acciaio->EsitoVerifica = checkdata::EV_KO;
    acciaio->FileWrite(k);
    checkdata::TNodoStru::FileChiudi();
    struct TRipristina {
        checkdata::TNodoStru& n;
        int64_t k;
        ~TRipristina()
        {
            checkdata::TNodoStru::FileApri(false);
            n.FileWrite(k);
            checkdata::TNodoStru::FileChiudi();
        }
    } ripristina{*originale, k};
    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(*r.e, {78, 555, 257}, "valutazione_nodi_acciaio.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = CapitoloPga(t, " Verifiche SLV - Verifica Nodo. - PGA SLV = ", "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Nodi in acciaio: unioni di forza esistenti"), std::string::npos) << cap;
    const std::string numero = std::to_string(k + 1);
    int acciai = 0, ca = 0;
    for (const auto& rr : RighePga(cap)) {
        if (rr.empty() || rr[0] != numero)
            continue;
        if (rr.size() == 13)
            ++ca;
        if (rr.size() != 8)
            continue;
        ++acciai;
        EXPECT_EQ(rr[2], std::to_string(originale->Nodo));
        EXPECT_EQ(rr[3], "07");
        EXPECT_EQ(rr[4], "0.40");
        EXPECT_EQ(rr[5], "1.200");
        EXPECT_EQ(rr[6], "0.1050");
        EXPECT_EQ(rr[7], "NV");
    }
    EXPECT_EQ(acciai, 1) << cap;
    EXPECT_EQ(ca, 0) << cap;
}

// The steps a steel node's joints were checked at, one row each from their
// own file (in the order of the multipliers, a step checked again by its
// last check, the other limit states' rows left out), the capacity PGA on
// the first step that fails; the record's block alone when there is no such
// file (above) or it cannot be read (said).
TEST(VerifichePGARelazione, NodoInAcciaioUnaRigaPerPasso)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TNodoStru::FileApri(false);
    auto originale = std::make_unique<checkdata::TNodoStru>();
    int64_t k = -1;
    for (int64_t i = 0; i < checkdata::TNodoStru::FileSize() && k < 0; ++i) {
        originale->FileRead(i);
        if (originale->Confinamento_Slu.Eseguita && originale->Nodo <= r.e->Modello.FiliFissi.numFili())
            k = i;
    }
    ASSERT_GE(k, 0);
    auto acciaio = std::make_unique<checkdata::TNodoStru>(*originale);
    acciaio->GerRes.Mater = checkdata::MatAcciaio;
    acciaio->Confinamento_Slu = checkdata::TNodoConfinato{};
    acciaio->Confinamento_Slu.Eseguita = true;
    acciaio->Confinamento_Slu.CoeffSic_X = 1.3f;
    acciaio->Confinamento_Slu.CoeffSic_Y = 0.5f;
    acciaio->Confinamento_Slu.CodErr = 7;
    acciaio->PGALamda_slv.VetPga[4] = 0.105;
    acciaio->EsitoVerifica = checkdata::EV_KO;
    acciaio->FileWrite(k);
    checkdata::TNodoStru::FileChiudi();
    const fs::path passi = checkdata::FilePassiNodiAcciaio(r.e->Base);
    struct TRipristina {
        checkdata::TNodoStru& n;
        int64_t k;
        fs::path passi;
        ~TRipristina()
        {
            checkdata::TNodoStru::FileApri(false);
            n.FileWrite(k);
            checkdata::TNodoStru::FileChiudi();
            fs::remove(passi);
        }
    } ripristina{*originale, k, passi};
    fs::remove(passi);
    const int32_t sef = acciaio->IndSef;
    for (const checkdata::TPassoNodoAcciaio& p : std::vector<checkdata::TPassoNodoAcciaio>{
             {sef, corlin::TV_SLV, 7, true, 0.3f, 0.95f},
             {sef, corlin::TV_SLV, 7, true, 0.2f, 0.6f},
             {sef, corlin::TV_SLC, 7, false, 0.2f, 2.0f},
             {sef, corlin::TV_SLV, 7, false, 0.4f, 1.1f},
             {sef, corlin::TV_SLV, 10, false, 0.5f, 1.3f},
             {sef, corlin::TV_SLV, 7, true, 0.3f, 0.8f}})
        checkdata::AggiungiPassoNodoAcciaio(r.e->Base, p);
    const auto righe = [&](const char* nome) {
        report::TEsitoRelazione esito;
        const std::string t = TestoValutazioneRel(*r.e, {78, 555, 257}, nome, &esito);
        EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
        const std::string cap = CapitoloPga(t, " Verifiche SLV - Verifica Nodo. - PGA SLV = ", "");
        std::vector<std::vector<std::string>> v;
        for (const auto& rr : RighePga(cap))
            if (rr.size() == 8 && rr[0] == std::to_string(k + 1))
                v.push_back({rr[3], rr[4], rr[5], rr[6], rr[7]});
        return std::make_pair(v, cap);
    };
    const auto [v, cap] = righe("valutazione_nodi_acciaio_passi.rtf");
    const std::vector<std::vector<std::string>> attese = {{"07", "0.20", "0.600", "-", "V"},
                                                          {"07", "0.30", "0.800", "-", "V"},
                                                          {"07", "0.40", "1.100", "0.1050", "NV"},
                                                          {"10", "0.50", "1.300", "-", "NV"}};
    EXPECT_EQ(v, attese) << cap;
    // A file that cannot be read: said, the record's last step alone.
    std::ofstream(passi, std::ios::binary | std::ios::trunc) << std::string("\x07\x00\x00\x00", 4);
    const auto [u, cap2] = righe("valutazione_nodi_acciaio_passi_danneggiato.rtf");
    EXPECT_EQ(u, (std::vector<std::vector<std::string>>{{"07", "0.50", "1.300", "0.1050", "NV"}})) << cap2;
    EXPECT_NE(cap2.find("di ogni nodo è riportato l'ultimo passo"), std::string::npos) << cap2;
}

// A step at which a joint of the steel node could not be computed prints
// its row "non calcolata" (no ratio, no PGA): never a step that held. The
// capacity PGA stays on the first computed step that fails; a node whose
// joints were never computed (its block not made) is listed by its rows.
TEST(VerifichePGARelazione, NodoInAcciaioPassoNonCalcolato)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TNodoStru::FileApri(false);
    auto originale = std::make_unique<checkdata::TNodoStru>();
    int64_t k = -1;
    for (int64_t i = 0; i < checkdata::TNodoStru::FileSize() && k < 0; ++i) {
        originale->FileRead(i);
        if (originale->Confinamento_Slu.Eseguita && originale->Nodo <= r.e->Modello.FiliFissi.numFili())
            k = i;
    }
    checkdata::TNodoStru::FileChiudi();
    ASSERT_GE(k, 0);
    const fs::path passi = checkdata::FilePassiNodiAcciaio(r.e->Base);
    struct TRipristina {
        checkdata::TNodoStru& n;
        int64_t k;
        fs::path passi;
        ~TRipristina()
        {
            checkdata::TNodoStru::FileApri(false);
            n.FileWrite(k);
            checkdata::TNodoStru::FileChiudi();
            fs::remove(passi);
        }
    } ripristina{*originale, k, passi};
    const auto nonCalcolata = [](int32_t sef, float lamda) {
        checkdata::TPassoNodoAcciaio p{sef, corlin::TV_SLV, 2, false, lamda, 0};
        p.Calcolata = false;
        return p;
    };
    const int32_t sef = originale->IndSef;
    struct Caso {
        const char* nome;
        bool blocco;
        std::vector<checkdata::TPassoNodoAcciaio> righe;
        std::vector<std::vector<std::string>> attese;
    };
    const std::vector<Caso> casi = {
        {"valutazione_nodi_acciaio_non_calcolata.rtf",
         true,
         {{sef, corlin::TV_SLV, 7, true, 0.2f, 0.6f}, nonCalcolata(sef, 0.3f), {sef, corlin::TV_SLV, 7, false, 0.4f, 1.1f}},
         {{"07", "0.20", "0.600", "-", "V"}, {"02", "0.30", "-", "-", "non calcolata"}, {"07", "0.40", "1.100", "0.1050", "NV"}}},
        {"valutazione_nodi_acciaio_mai_calcolata.rtf",
         false,
         {nonCalcolata(sef, 0.1f)},
         {{"02", "0.10", "-", "-", "non calcolata"}}},
    };
    for (const auto& c : casi) {
        auto acciaio = std::make_unique<checkdata::TNodoStru>(*originale);
        acciaio->GerRes.Mater = checkdata::MatAcciaio;
        acciaio->Confinamento_Slu = checkdata::TNodoConfinato{};
        acciaio->Confinamento_Slu.Eseguita = c.blocco;
        acciaio->Confinamento_Slu.CoeffSic_X = 1.1f;
        acciaio->Confinamento_Slu.CoeffSic_Y = 0.4f;
        acciaio->Confinamento_Slu.CodErr = 7;
        acciaio->PGALamda_slv.VetPga[4] = c.blocco ? 0.105 : 0;
        if (!c.blocco)
            acciaio->PGALamda_slv.Azzera();
        acciaio->EsitoVerifica = c.blocco ? checkdata::EV_KO : checkdata::EV_None;
        checkdata::TNodoStru::FileApri(false);
        acciaio->FileWrite(k);
        checkdata::TNodoStru::FileChiudi();
        fs::remove(passi);
        for (const auto& p : c.righe)
            checkdata::AggiungiPassoNodoAcciaio(r.e->Base, p);
        report::TEsitoRelazione esito;
        const std::string t = TestoValutazioneRel(*r.e, {78, 555, 257}, c.nome, &esito);
        EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
        const std::string cap = CapitoloPga(t, " Verifiche SLV - Verifica Nodo. - PGA SLV = ", "");
        std::vector<std::vector<std::string>> v;
        for (const auto& rr : RighePga(cap))
            if (rr.size() == 8 && rr[0] == std::to_string(k + 1))
                v.push_back({rr[3], rr[4], rr[5], rr[6], rr[7]});
        EXPECT_EQ(v, c.attese) << c.nome << "\n" << cap;
    }
}

// The results of the assessment's blocks, combination by combination: the
// SLV block's heading lists its diagrams, then the nodal displacements, the
// axial force and the X-Z bending of the members and the restraint
// reactions of each combination; the SLD Res block repeats the member
// forces and the reactions for its own set. A seismic combination has two
// rows: its seismic terms taken with the sign that raises the value (+) or
// lowers it (-), component by component. The test sums each combination
// itself from the solver's per-condition results and the model's
// combination coefficients: non-seismic terms c·v, seismic terms ±|c·v|.
TEST(VerifichePGARelazione, RisultatiPerCombinazioneDeiBlocchi)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string t =
        TestoValutazioneRel(*r.e, {1777, 78, 79, 82, 88, 350, 2004, 2083, 2013}, "valutazione_risultati.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);

    const auto slv = t.find(" Stati Limite SLV.");
    ASSERT_NE(slv, std::string::npos) << t;
    EXPECT_NE(t.find("Di seguito saranno riportati i seguenti diagrammi:", slv), std::string::npos);
    EXPECT_NE(t.find("- Taglio X-Y;", slv), std::string::npos);

    auto& calc = r.e->Calcolo;
    const corlin::TSefInput& sef = *calc.GetPSefInput();
    auto defs = std::make_unique<corlin::TVetDatiInviluppo>();
    r.e->Modello.DatiGenModello.getDatiInviluppi(*defs);
    auto sismica = [&](int cond) {
        const uint8_t tipo = sef.Azioni[static_cast<std::size_t>(cond)].Tipo;
        return tipo >= 4 && tipo <= 8;
    };
    // The (+) and (-) values of combination k of set `tv` from the
    // per-condition figure `valore(condition)`, element group `g`.
    auto combinazione = [&](int tv, int g, int k, const std::function<double(int)>& valore) {
        const auto& d = (*defs)[static_cast<std::size_t>(tv)];
        double piu = 0, meno = 0;
        for (std::size_t riga = 1; riga < d.PosAzioni.size(); ++riga) {
            const int cond = d.PosAzioni[riga];
            const double c = d.C(g, static_cast<int>(riga), k - 1); // stored from 0
            if (cond < 1 || c == 0)
                continue;
            const double x = c * valore(cond);
            piu += sismica(cond) ? std::abs(x) : x;
            meno += sismica(cond) ? -std::abs(x) : x;
        }
        return std::pair{piu, meno};
    };
    // The first combination of a set without and with seismic terms.
    auto primaCombinazione = [&](int tv, bool conSisma) {
        const auto& d = (*defs)[static_cast<std::size_t>(tv)];
        for (int k = 1; k <= d.NumComb; ++k) {
            bool s = false;
            for (std::size_t riga = 1; riga < d.PosAzioni.size(); ++riga)
                s = s || (d.PosAzioni[riga] >= 1 && d.C(0, static_cast<int>(riga), k - 1) != 0 && sismica(d.PosAzioni[riga]));
            if (s == conSisma)
                return k;
        }
        return 0;
    };
    auto rigaDi = [](const std::vector<std::vector<std::string>>& righe, std::size_t col0, const std::string& v0,
                     std::size_t colK, const std::string& k) {
        bool dentro = false;
        for (const auto& rr : righe) {
            if (rr.size() <= std::max(col0, colK))
                continue;
            if (!rr[col0].empty())
                dentro = rr[col0] == v0;
            if (dentro && rr[colK] == k)
                return rr;
        }
        return std::vector<std::string>{};
    };
    auto f4 = [](double v) { return std::abs(v) < 5e-5 ? std::string("0.0000") : FmtPga("%1.4f", v); };
    const int ks = primaCombinazione(0, true);
    const int kn = primaCombinazione(0, false);
    ASSERT_GT(ks, 0);
    ASSERT_GT(kn, 0);
    const std::string cs = std::to_string(ks), cn = std::to_string(kn);

    // Nodal displacements of the top node.
    const int nodo = sef.NumNodi;
    {
        const std::string cap = CapitoloPga(t, " Cinematismi Nodali SLV.", " Sforzo Normale.");
        ASSERT_FALSE(cap.empty()) << t;
        const auto righe = RighePga(cap);
        ASSERT_FALSE(righe.empty());
        EXPECT_EQ(righe[0][0], "Nodo");
        auto ux = [&](int k) { return combinazione(0, 0, k, [&](int c) { return calc.GetCinNodo(nodo, c, 0)[0]; }); };
        const auto [rz, rzm] = combinazione(0, 0, ks, [&](int c) { return calc.GetCinNodo(nodo, c, 0)[5]; });
        const auto piu = rigaDi(righe, 0, std::to_string(nodo), 1, "CC" + cs + " (+)");
        const auto meno = rigaDi(righe, 0, std::to_string(nodo), 1, "CC" + cs + " (-)");
        const auto statica = rigaDi(righe, 0, std::to_string(nodo), 1, "CC" + cn);
        ASSERT_EQ(piu.size(), 8u) << "nodo " << nodo << " comb " << ks << " / " << kn;
        ASSERT_EQ(meno.size(), 8u);
        ASSERT_EQ(statica.size(), 8u);
        EXPECT_EQ(piu[2], f4(ux(ks).first));
        EXPECT_EQ(meno[2], f4(ux(ks).second));
        EXPECT_EQ(statica[2], f4(ux(kn).first));
        EXPECT_EQ(piu[7], report::FormatoEsponenzialeBreve(rz));
        EXPECT_GT(ux(ks).first, 0.1);
        (void)rzm;
    }

    // Axial force (daN, as stored) and X-Z bending (daN·m: the stored
    // daN·cm over 100) of member 1 at its start, in the SLV and SLD Res
    // blocks.
    for (auto [tv, da, titolo, prossimo, comp, div] :
         {std::tuple{0, slv, " Sforzo Normale.", " Momento Flettente X-Z.", 3, 1.0},
          std::tuple{0, slv, " Momento Flettente X-Z.", " Reazioni Vincolari SLV.", 5, 100.0},
          std::tuple{1, t.find(" Stati Limite SLD Res."), " Sforzo Normale.", " Reazioni Vincolari SLD.", 3, 1.0}}) {
        ASSERT_NE(da, std::string::npos) << t;
        const std::string cap = CapitoloPga(t, titolo, prossimo, da);
        ASSERT_FALSE(cap.empty()) << titolo << t;
        const auto righe = RighePga(cap);
        const int k = primaCombinazione(tv, true);
        ASSERT_GT(k, 0);
        const auto [v, vm] = combinazione(tv, corlin::IE_FondazioneA1, k, [&](int c) {
            return calc.GetDiagAsta(1, c, static_cast<corlin::TTipoVerifica>(tv), 0, nullptr, 1.0)[0][comp];
        });
        const auto piu = rigaDi(righe, 0, "1", 4, "C.C." + std::to_string(k) + " (+)");
        const auto meno = rigaDi(righe, 0, "1", 4, "C.C." + std::to_string(k) + " (-)");
        ASSERT_EQ(piu.size(), 14u) << cap;
        ASSERT_EQ(meno.size(), 14u) << cap;
        EXPECT_EQ(piu[5], FmtPga("%1.0f", v / div)) << titolo << tv;
        EXPECT_EQ(meno[5], FmtPga("%1.0f", vm / div)) << titolo << tv;
        // The abscissa row of the member comes first.
        const auto asc = rigaDi(righe, 0, "1", 5, "(X=0)");
        ASSERT_EQ(asc.size(), 14u);
        EXPECT_EQ(asc[4], "");
    }
    EXPECT_NE(cs, "");

    // Reactions of the first restrained node at SLV: forces as stored,
    // moments with their sign reversed in daN·m.
    int vincolato = 0;
    for (int i = 1; i <= sef.NumNodi && vincolato == 0; ++i)
        for (int k = 0; k < 6; ++k)
            if (sef.Nodi[static_cast<std::size_t>(i)].Vincoli[static_cast<std::size_t>(k)] != 0) {
                vincolato = i;
                break;
            }
    ASSERT_GT(vincolato, 0);
    const std::string cap = CapitoloPga(t, " Reazioni Vincolari SLV.", " Stati Limite SLD Res.");
    ASSERT_FALSE(cap.empty()) << t;
    auto reaz = [&](int q) {
        return combinazione(0, corlin::IE_FondazioneA1, ks, [&](int c) {
            return calc.GetReazNodi(c, 0)[static_cast<std::size_t>(vincolato)][static_cast<std::size_t>(q)];
        });
    };
    const auto piu = rigaDi(RighePga(cap), 0, std::to_string(vincolato), 1, "C.C." + cs + " (+)");
    ASSERT_EQ(piu.size(), 8u) << cap;
    EXPECT_EQ(piu[4], FmtPga("%.2f", reaz(2).first));
    // The moment's (+) row is the largest moment; printed with its sign reversed.
    EXPECT_EQ(piu[5], FmtPga("%.2f", -reaz(3).first / 100.0));
    EXPECT_NE(t.find(" Reazioni Vincolari SLD.", slv), std::string::npos);

    // The classification: the column the fixture made ductile shows the
    // ductile members' factor of the preferences (its own is not kept);
    // a member of no classified record is "Non elaborato".
    const std::string cl = CapitoloPga(t, " Classificazione elementi esistenti.", " Stati Limite SLV.");
    ASSERT_FALSE(cl.empty()) << t;
    EXPECT_NE(cl.find("Un elemento viene classificato come \"fragile\" se:"), std::string::npos);
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TColonna::FileApri(false);
    auto col = std::make_unique<checkdata::TColonna>();
    col->FileRead(r.colonna);
    checkdata::TColonna::FileChiudi();
    ASSERT_GE(col->Aste.Id.size(), 2u);
    const int asta = col->Aste.Id[1].Glob;
    const auto righeCl = RighePga(cl);
    bool trovata = false;
    for (const auto& rr : righeCl)
        if (rr.size() == 9 && rr[0] == std::to_string(asta)) {
            trovata = true;
            EXPECT_EQ(rr[4], "Pilastro");
            EXPECT_EQ(rr[7], "Duttile");
            EXPECT_EQ(rr[8], "3.00");
        }
    EXPECT_TRUE(trovata) << cl;
}

// The short exponent form of the rotations.
TEST(VerifichePGARelazione, FormatoEsponenzialeBreve)
{
    const std::pair<double, const char*> casi[] = {
        {0.0012, "1.20E-3"}, {0.0, "0.00E+0"}, {-4.5e-10, "-4.50E-10"}, {1e100, "1.00E+100"}, {2.5e-20, "2.50E-20"}};
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(report::FormatoEsponenzialeBreve(v), atteso) << v;
}

// The walls of the example of core walls on a raft, assessed: per wall and
// combination the largest and the smallest N1-1 and M1-1 over every vertex
// of its elements, the combination summed by the test from the solver's
// per-condition shell actions.
TEST(VerifichePGARelazione, PareteEstremiPerCombinazione)
{
    auto e = esempio_test::EsempioCondiviso("report_valutazione_pareti", true);
    ASSERT_TRUE(e && e->Riuscito);
    // The walls' records, so that the report finds walls to offer.
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento =
        nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    ScriviCorsaPGA(e->Base);
    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(*e, {78, 192}, "valutazione_pareti.rtf", &esito);
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string cap = CapitoloPga(t, " Pareti", "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("Parete\t\t: numerazione interna della parete"), std::string::npos);

    auto& calc = e->Calcolo;
    const corlin::TSefInput& sef = *calc.GetPSefInput();
    int g = 0;
    for (int i = 1; i <= sef.NumPiastre && g == 0; ++i)
        if (sef.Piastre[static_cast<std::size_t>(i)].Tipo == 1)
            g = i;
    ASSERT_GT(g, 0);
    auto defs = std::make_unique<corlin::TVetDatiInviluppo>();
    e->Modello.DatiGenModello.getDatiInviluppi(*defs);
    const auto& d = (*defs)[0];
    const auto& sh = sef.Piastre[static_cast<std::size_t>(g)];
    std::map<int, std::vector<corlin::TSollPiastra>> perCondizione;
    auto valori = [&](int c) -> const std::vector<corlin::TSollPiastra>& {
        auto it = perCondizione.find(c);
        if (it == perCondizione.end())
            it = perCondizione.emplace(c, calc.getDiagPiastre(g, c, 0)).first;
        return it->second;
    };
    const auto righe = RighePga(cap);
    ASSERT_GT(righe.size(), 2u);
    EXPECT_EQ(righe[0][2], "Massimi N1-1 [daN]");
    int verificate = 0;
    for (int k = 1; k <= d.NumComb; ++k) {
        // Per vertex the (+) and (-) sums of the combination; then the
        // extremes over the vertices.
        double maxN = -1e300, minN = 1e300, maxM = -1e300;
        for (int el = 1; el <= sh.NumElementi; ++el)
            for (int p = 0; p < sh.Elementi[static_cast<std::size_t>(el)].NumVertici(); ++p) {
                double sN = 0, tN = 0, sM = 0, tM = 0;
                for (std::size_t riga = 1; riga < d.PosAzioni.size(); ++riga) {
                    const int cond = d.PosAzioni[riga];
                    const double c = cond < 1 ? 0.0 : d.C(corlin::IE_StrutturaCA, static_cast<int>(riga), k - 1);
                    if (c == 0)
                        continue;
                    const auto& v = valori(cond)[static_cast<std::size_t>(el)][static_cast<std::size_t>(p)];
                    const uint8_t tipo = sef.Azioni[static_cast<std::size_t>(cond)].Tipo;
                    const bool sis = tipo >= 4 && tipo <= 8;
                    (sis ? tN : sN) += sis ? std::abs(c * v[0]) : c * v[0];
                    (sis ? tM : sM) += sis ? std::abs(c * v[3]) : c * v[3];
                }
                maxN = std::max(maxN, sN + tN);
                minN = std::min(minN, sN - tN);
                maxM = std::max(maxM, sM + tM);
            }
        for (const auto& rr : righe)
            if (rr.size() == 18 && rr[1] == "C.C." + std::to_string(k)) {
                EXPECT_EQ(rr[2], FmtPga("%.2f", maxN)) << k;
                EXPECT_EQ(rr[3], FmtPga("%.2f", minN)) << k;
                EXPECT_EQ(rr[8], FmtPga("%.2f", maxM)) << k;
                ++verificate;
                break; // the first wall's rows come first
            }
    }
    EXPECT_EQ(verificate, d.NumComb);
}

// The damage limit state of the assessment: the heading carries the
// capacity PGA of the drift (λ 0.4 of the run), the nodal displacements of
// each SLD combination, the storey drift check and the risk indicator, the
// capacity PGA over the site's (0.4: not satisfied).
TEST(VerifichePGARelazione, StatoLimiteDiDannoConIndicatoreDiRischio)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    auto& p = checkdata::PreferenzeVerifiche();
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = 0;
    p.Sld.ValoreLimiteSL = 0;
    {
        corlin::TVetDatiInviluppo def;
        r.e->Modello.DatiGenModello.getDatiInviluppi(def);
        corlin::TPreparaDatiInviluppo inv;
        inv.inizializza(def, &r.e->Calcolo);
        checks::TVerificaSLD v;
        v.VerificheSLD(r.e->Modello, r.e->Calcolo, inv, p, r.e->Base);
    }
    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(*r.e, {142, 2005, 2006}, "valutazione_sld.rtf", &esito);
    checkdata::PreferenzeVerifiche() = prefPrima;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);

    const auto& sito = r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    const auto& h = sito.Pericolosita[2];
    const double rif = h.ag * SsSuoloC(h.ag, h.F0);
    EXPECT_NE(t.find(" Verifica Stati Limite SLD - PGA SLD = " + FmtPga("%1.4f", 0.4 * rif) + " g."),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(" Cinematismi Nodali SLD."), std::string::npos);
    EXPECT_NE(t.find(" Verifica."), std::string::npos);
    EXPECT_NE(t.find("Indicatore di rischio = 0.4000"), std::string::npos) << t;
    EXPECT_NE(t.find("= " + FmtPga("%1.4f", rif)), std::string::npos);
    EXPECT_NE(t.find("La verifica all’SLD risulta non soddisfatta."), std::string::npos);
}

// The damage side of the columns' chord rotations on the existing
// building, whose model keeps the columns' bars: the run's damage-limit
// check at the site's action writes each concrete column's rotations, and
// chapter 265 prints every column the run checked, head first, with the
// figures of its record (Nsd with the sign reversed, Msd in daN·m).
TEST(VerifichePGARelazione, CapacitaDeformazionePilastriSLD)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_corda_sld", [](nubrel::TInputMovra& x) {
        nubrel::CreaEdificioEsistente(x);
        x.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 1; });
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const int falliti = calcrun::VerificaRotazioniSLDPGA(e.Modello, e.Calcolo, calcrun::SpostamentiPGA_SLD, 1.0);
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    ScriviCorsaPGA(e.Base);
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche().Sld.EseguiVerifica = true;
    checkdata::PreferenzeVerifiche().Sld.TipoVerifica = 1;

    // What the record holds, entry by entry, for every checked column.
    struct TVoce {
        int32_t sez, cc;
        float N, M, dom, cap, S;
    };
    std::map<int64_t, std::array<TVoce, 4>> attese;
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
                continue;
            const auto pf = c->Mat_CA.PreFle(2);
            if (!pf.Bool(PFPga::VerCapDefDl))
                continue;
            std::array<TVoce, 4> v{};
            for (std::size_t e = 0; e < 4; ++e) {
                const std::size_t o = PFPga::VerCapDefDl + 2 + 52 * e;
                v[e] = {pf.Get<int32_t>(o),       pf.Get<int32_t>(o + 4),  pf.Get<float>(o + 8),
                        pf.Get<float>(o + 12),    pf.Get<float>(o + 16),   pf.Get<float>(o + 20),
                        pf.Get<float>(o + 24)};
            }
            attese[i] = v;
        }
        checkdata::TColonna::FileChiudi();
    }
    ASSERT_FALSE(attese.empty());
    int fallitiRecord = 0;
    for (const auto& [i, v] : attese)
        fallitiRecord += std::any_of(v.begin(), v.end(), [](const TVoce& e) { return !(e.S >= 1.0f); });
    EXPECT_EQ(fallitiRecord, falliti);

    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(e, {142, 267, 265}, "valutazione_corda_sld.rtf", &esito);
    // No storey of a checked column chosen for the report: one line says
    // so in both documents of a list, no legend, no table, no number taken.
    std::set<int> piani;
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        for (const auto& [i, v] : attese) {
            c->FileRead(i);
            piani.insert(c->Piano);
        }
        checkdata::TColonna::FileChiudi();
    }
    const auto [nessunaR, nessunaT] = ListaValutazioneRel(e, {142, 267, 265}, "valutazione_corda_sld_nessuno", [&] {
        for (int p : piani)
            report::ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(p)] = 0;
    });
    checkdata::PreferenzeVerifiche() = prefPrima;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const auto& sito = e.Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    const auto& h = sito.Pericolosita[2];
    const std::string titolo = " Capacità Deformazione Pilastri in C.A. - PGA SLD = " +
                               FmtPga("%1.4f", 0.4 * h.ag * SsSuoloC(h.ag, h.F0)) + " g.";
    const std::string cap = CapitoloPga(t, titolo, "");
    ASSERT_FALSE(cap.empty()) << t;
    std::vector<std::vector<std::string>> righe;
    for (const auto& rr : RighePga(cap))
        if (rr.size() == 15 && rr[0] != "Pilastro")
            righe.push_back(rr);
    ASSERT_EQ(righe.size(), 4 * attese.size()) << cap;
    std::size_t k = 0;
    for (const auto& [i, v] : attese) {
        SCOPED_TRACE(i);
        EXPECT_EQ(righe[k][0], std::to_string(i + 1));
        const int ordine[4] = {2, 3, 0, 1};
        for (int q = 0; q < 4; ++q) {
            const auto& riga = righe[k + static_cast<std::size_t>(q)];
            const TVoce& e = v[static_cast<std::size_t>(ordine[q])];
            EXPECT_EQ(riga[5], q == 0 ? "Testa" : q == 2 ? "Piede" : "");
            EXPECT_EQ(riga[6], q % 2 == 0 ? "X" : "Y");
            EXPECT_EQ(riga[7], std::to_string(e.sez));
            EXPECT_EQ(riga[8], std::to_string(e.cc));
            EXPECT_EQ(riga[9], FmtPga(q < 2 ? "%5.0f" : "%1.0f", -e.N + 0.0));
            EXPECT_EQ(riga[10], FmtPga("%f", e.M / 100.0));
            EXPECT_EQ(riga[11], FmtPga("%1.5f", e.dom));
            EXPECT_EQ(riga[12], FmtPga("%1.5f", e.cap));
            EXPECT_EQ(riga[14], e.S >= 1.0f ? "V" : "NV");
            // The factor is capacity over demand.
            if (e.dom > 0) {
                EXPECT_NEAR(e.S, e.cap / e.dom, 1e-3 * e.S);
            }
        }
        k += 4;
    }
    const std::string riga = "Nessun pilastro verificato in capacità di deformazione nei piani scelti per la "
                             "relazione.";
    for (const std::string* doc : {&nessunaR, &nessunaT}) {
        const std::string c = CapitoloPga(*doc, titolo, "");
        ASSERT_FALSE(c.empty()) << *doc;
        EXPECT_NE(c.find(riga), std::string::npos) << c;
        EXPECT_EQ(c.find("Tabella "), std::string::npos) << c;
        EXPECT_EQ(c.find("Vedi tabella"), std::string::npos) << c;
        EXPECT_EQ(c.find('|'), std::string::npos) << c;
        EXPECT_EQ(c.find("domanda di rotazione"), std::string::npos) << c;
    }
}

// The damage side of the spans' chord rotations on the same existing
// building: the run's damage-limit check writes each concrete span's
// rotations at its two ends into the ultimate bending block, and chapter
// 294 prints every elevation span the run checked, start then end, with
// the figures of its record (Nsd with the sign reversed, Msd in daN·m).
TEST(VerifichePGARelazione, CapacitaDeformazioneTraviSLD)
{
    using PC = checkdata::TCampataPreFleSLU;
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_corda_sld_travi", [](nubrel::TInputMovra& x) {
        nubrel::CreaEdificioEsistente(x);
        x.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 1; });
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    calcrun::VerificaRotazioniSLDPGA(e.Modello, e.Calcolo, calcrun::SpostamentiPGA_SLD, 1.0);
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    ScriviCorsaPGA(e.Base);
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche().Sld.EseguiVerifica = true;
    checkdata::PreferenzeVerifiche().Sld.TipoVerifica = 1;

    struct TVoce {
        int32_t sez, cc;
        float N, M, dom, cap, S;
    };
    std::map<int64_t, std::array<TVoce, 2>> attese;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Forma == u'F')
                continue;
            const auto pf = c->Mat_CA.PreFle(0);
            if (!pf.Bool(PC::VerCapDefDl))
                continue;
            std::array<TVoce, 2> v{};
            for (std::size_t q = 0; q < 2; ++q) {
                const std::size_t o = PC::VerCapDefDl + 2 + 52 * (2 * q);
                v[q] = {pf.Get<int32_t>(o),    pf.Get<int32_t>(o + 4), pf.Get<float>(o + 8), pf.Get<float>(o + 12),
                        pf.Get<float>(o + 16), pf.Get<float>(o + 20),  pf.Get<float>(o + 24)};
            }
            attese[i] = v;
        }
        checkdata::TCampata::FileChiudi();
    }
    ASSERT_FALSE(attese.empty());

    EXPECT_FALSE(report::Presenze.PresCapDefDlTraviFond);
    report::TEsitoRelazione esito;
    const std::string t = TestoValutazioneRel(e, {142, 267, 294}, "valutazione_corda_sld_travi.rtf", &esito);
    // No storey of a checked span chosen: one line in both documents of a
    // list, no legend, no table, no number taken.
    std::set<int> piani;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (const auto& [i, v] : attese) {
            c->FileRead(i);
            piani.insert(c->Piano);
        }
        checkdata::TCampata::FileChiudi();
    }
    const auto [nessunaR, nessunaT] =
        ListaValutazioneRel(e, {142, 267, 294}, "valutazione_corda_sld_travi_nessuna", [&] {
            for (int p : piani)
                report::ImpostazioniRelazione.StampaPiano[static_cast<std::size_t>(p)] = 0;
        });
    checkdata::PreferenzeVerifiche() = prefPrima;
    ASSERT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const auto& h = e.Modello.DatiGenModello.StrutturaDatiGenerali.Sito.Pericolosita[2];
    const std::string titolo = " Capacità Deformazione Travi di Elevazione in C.A. - PGA SLD = " +
                               FmtPga("%1.4f", 0.4 * h.ag * SsSuoloC(h.ag, h.F0)) + " g.";
    const std::string cap = CapitoloPga(t, titolo, "");
    ASSERT_FALSE(cap.empty()) << t;
    EXPECT_NE(cap.find("capacità di rotazione totale rispetto alla corda allo snervamento"), std::string::npos);
    std::vector<std::vector<std::string>> righe;
    for (const auto& rr : RighePga(cap))
        if (rr.size() == 13 && rr[0] != "Camp")
            righe.push_back(rr);
    ASSERT_EQ(righe.size(), 2 * attese.size()) << cap;
    std::size_t k = 0;
    for (const auto& [i, v] : attese) {
        SCOPED_TRACE(i);
        EXPECT_EQ(righe[k][0], std::to_string(i + 1));
        EXPECT_EQ(righe[k + 1][0], "");
        for (std::size_t q = 0; q < 2; ++q) {
            const auto& riga = righe[k + q];
            const TVoce& x = v[q];
            EXPECT_EQ(riga[5], std::to_string(x.sez));
            EXPECT_EQ(riga[6], std::to_string(x.cc));
            EXPECT_EQ(riga[7], FmtPga("%1.0f", -x.N + 0.0));
            EXPECT_EQ(riga[8], FmtPga("%f", x.M / 100.0));
            EXPECT_EQ(riga[9], FmtPga("%1.5f", x.dom));
            EXPECT_EQ(riga[10], FmtPga("%1.5f", x.cap));
            EXPECT_EQ(riga[12], x.S >= 1.0f ? "V" : "NV");
            if (x.dom > 0) {
                EXPECT_NEAR(x.S, x.cap / x.dom, 1e-3 * x.S);
            }
        }
        k += 2;
    }
    const std::string riga = "Nessuna trave verificata in capacità di deformazione nei piani scelti per la "
                             "relazione.";
    for (const std::string* doc : {&nessunaR, &nessunaT}) {
        const std::string c = CapitoloPga(*doc, titolo, "");
        ASSERT_FALSE(c.empty()) << *doc;
        EXPECT_NE(c.find(riga), std::string::npos) << c;
        EXPECT_EQ(c.find("Tabella "), std::string::npos) << c;
        EXPECT_EQ(c.find("Vedi tabella"), std::string::npos) << c;
        EXPECT_EQ(c.find('|'), std::string::npos) << c;
        EXPECT_EQ(c.find("domanda di rotazione"), std::string::npos) << c;
    }
}

// The columns' chord rotations in a document list: the main report's
// chapter refers to the listing's table under the number it takes, with no
// row of its own; the listing holds the table, the same rows as the single
// document's.
TEST(VerifichePGARelazione, CapacitaDeformazionePilastriNellaListaElaborati)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    const std::string unico = TestoValutazioneRel(*r.e, {78, 106, 107, 108, 266}, "valutazione_corda_unico.rtf");
    const auto [relazione, tabulati] = ListaValutazioneRel(*r.e, {78, 106, 107, 108, 266}, "valutazione_corda");
    const std::string titolo = " Capacità Deformazione - PGA SLV = ";
    const std::string capU = CapitoloPga(unico, titolo, "");
    ASSERT_FALSE(capU.empty()) << unico;
    const auto l = capU.find("Tabella ");
    ASSERT_NE(l, std::string::npos);
    const std::string etichetta = capU.substr(l + 8, capU.find('\n', l) - l - 8);
    const std::string capR = CapitoloPga(relazione, titolo, "");
    ASSERT_FALSE(capR.empty()) << relazione;
    EXPECT_NE(capR.find("Vedi tabella " + etichetta + "\n"), std::string::npos) << capR;
    EXPECT_EQ(capR.find("Tabella " + etichetta + "\n"), std::string::npos);
    EXPECT_EQ(capR.find('|'), std::string::npos) << capR;
    const std::string capT = CapitoloPga(tabulati, titolo, "");
    ASSERT_FALSE(capT.empty()) << tabulati;
    EXPECT_NE(capT.find("Tabella " + etichetta + "\n"), std::string::npos);
    const auto righeU = RighePga(capU), righeT = RighePga(capT);
    ASSERT_GE(righeU.size(), 5u); // the heading and the four entries of the column
    EXPECT_EQ(righeT, righeU);
}

// The columns' chord rotations when the outcome filter leaves out every
// column (the one ductile column passes, the filter shows the failed
// ones): neither document of a list labels, refers to or writes a legend
// over a table, both name the filter in one line, and the chapter takes
// no number (the next table is the first).
TEST(VerifichePGARelazione, CapacitaDeformazionePilastriNessunoDopoIlFiltro)
{
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    const std::vector<int> ids = {78, 106, 107, 108, 266, 555, 257};
    const auto [relazione, tabulati] = ListaValutazioneRel(*r.e, ids, "corda_pilastri_nessuno", [] {
        report::ImpostazioniRelazione.FiltraElementi = true;
        report::ImpostazioniRelazione.SoloVerificati = false;
    });
    const std::string titolo = " Capacità Deformazione - PGA SLV = ", nodi = " Verifiche SLV - Verifica Nodo.";
    const std::string capT = CapitoloPga(tabulati, titolo, nodi);
    const std::string capR = CapitoloPga(relazione, titolo, nodi);
    ASSERT_FALSE(capT.empty()) << tabulati;
    ASSERT_FALSE(capR.empty()) << relazione;
    const std::string riga = "Nessun pilastro non verificato da riportare: il filtro della relazione mostra solo gli "
                             "elementi non verificati.";
    for (const std::string* cap : {&capT, &capR}) {
        EXPECT_NE(cap->find(riga), std::string::npos) << *cap;
        EXPECT_EQ(cap->find("Tabella "), std::string::npos) << *cap;
        EXPECT_EQ(cap->find("Vedi tabella"), std::string::npos) << *cap;
        EXPECT_EQ(cap->find('|'), std::string::npos) << *cap;
        EXPECT_EQ(cap->find("luce di taglio"), std::string::npos) << *cap;
    }
    // No gap: the joints' table is the first one.
    const auto a = tabulati.find(nodi);
    ASSERT_NE(a, std::string::npos) << tabulati;
    const auto l = tabulati.find("Tabella ", a);
    ASSERT_NE(l, std::string::npos) << tabulati.substr(a);
    EXPECT_EQ(tabulati.substr(l + 8, tabulati.find('\n', l) - l - 8), "1.I");
}

// The spans' chord rotations in a document list, under the outcome filter:
// the main report refers to the listing's table at the first span the
// listing prints (the filter asked of every span before), the listing holds
// those spans alone under that number; where no span passes the filter
// neither document has a label or a reference, and the chapter takes no
// number. Two elevation spans of the assessment's records are given the
// rotations of a ductile span: one passing (S 2), one failing (S 0.5).
TEST(VerifichePGARelazione, CapacitaDeformazioneTraviRimandoAllaPrimaRigaFiltrata)
{
    using PC = checkdata::TCampataPreFleSLU;
    using MC = checkdata::TCampata_Mat_CA;
    auto& r = ValutazioneRel();
    ASSERT_TRUE(r.e->Riuscito);
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    // The records as they were, written back on every way out.
    struct TRipristino {
        std::map<int64_t, std::pair<std::vector<uint8_t>, int>> prima;
        ~TRipristino()
        {
            checkdata::TCampata::FileApri(false);
            auto c = std::make_unique<checkdata::TCampata>();
            for (const auto& [i, v] : prima) {
                c->FileRead(i);
                std::memcpy(c->Mat_CA.Norm.data(), v.first.data(), v.first.size());
                c->TipoElementoPGA = static_cast<decltype(c->TipoElementoPGA)>(v.second);
                c->FileWrite(i);
            }
            checkdata::TCampata::FileChiudi();
        }
    } ripristino;
    std::vector<int64_t> campate;
    // Writes the two spans' rotations, ratio sA and sB.
    const auto scrivi = [&](float sA, float sB) {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            c->FileRead(i);
            const bool nota = std::find(campate.begin(), campate.end(), i) != campate.end();
            if (!nota) {
                if (campate.size() >= 2 || c->Mater != checkdata::MatCA || c->ePremoTbs() || c->Forma == u'F')
                    continue;
                campate.push_back(i);
                ripristino.prima[i] = {std::vector<uint8_t>(c->Mat_CA.Norm.data(),
                                                            c->Mat_CA.Norm.data() + MC::Dimensione),
                                       static_cast<int>(c->TipoElementoPGA)};
            }
            const float sRapp = campate.front() == i ? sA : sB;
            c->TipoElementoPGA = checkdata::TEPGA_Duttile;
            uint8_t* d = c->Mat_CA.Norm.data() + MC::PreFleSLU + PC::VerCapDefDs;
            d[0] = 1;
            for (int e : {0, 2}) {
                uint8_t* v = d + 2 + 52 * e;
                const int32_t sez = e == 0 ? 1 : 3, cc = 4 + e;
                const float f[5] = {-12000.0f, 2.5e6f, 0.01f, 0.01f * sRapp, sRapp};
                std::memcpy(v, &sez, 4);
                std::memcpy(v + 4, &cc, 4);
                std::memcpy(v + 8, f, sizeof f);
            }
            c->FileWrite(i);
        }
        checkdata::TCampata::FileChiudi();
    };
    // The spans' shear chapter follows with its table: its number tells
    // whether the chord chapter took one.
    const std::vector<int> ids = {78, 106, 120, 121, 262, 123};
    const std::string titolo = " Capacità Deformazione - PGA SLV = ", taglio = " Verifiche a Taglio";
    const auto etichettaTaglio = [&](const std::string& doc) {
        const auto a = doc.find(taglio);
        const auto l = a == std::string::npos ? a : doc.find("Tabella ", a);
        return l == std::string::npos ? std::string() : doc.substr(l + 8, doc.find('\n', l) - l - 8);
    };
    const auto soloVerificati = [] {
        report::ImpostazioniRelazione.FiltraElementi = true;
        report::ImpostazioniRelazione.SoloVerificati = true;
    };
    // Rows of a span in the listing's chapter (13 cells): the one with its
    // number and those after it with the identity left empty.
    const auto righeDi = [](const std::string& cap, int64_t i) {
        int n = 0;
        bool sua = false;
        for (const auto& rr : RighePga(cap)) {
            if (rr.size() != 13 || rr[0] == "Camp")
                continue;
            if (!rr[0].empty())
                sua = rr[0] == std::to_string(i + 1);
            n += sua;
        }
        return n;
    };

    scrivi(2.0f, 0.5f);
    ASSERT_EQ(campate.size(), 2u);
    struct TCaso {
        const char* nome;
        bool filtro;
        int righeA, righeB;
    };
    for (const TCaso& k : {TCaso{"tutte", false, 2, 2}, TCaso{"filtrate", true, 2, 0}}) {
        const auto [relazione, tabulati] =
            ListaValutazioneRel(*r.e, ids, std::string("corda_travi_") + k.nome,
                                k.filtro ? std::function<void()>(soloVerificati) : std::function<void()>());
        const std::string capT = CapitoloPga(tabulati, titolo, taglio);
        ASSERT_FALSE(capT.empty()) << k.nome << tabulati;
        EXPECT_EQ(etichettaTaglio(tabulati), "2.I") << k.nome;
        const auto l = capT.find("Tabella ");
        ASSERT_NE(l, std::string::npos) << k.nome << capT;
        const std::string etichetta = capT.substr(l + 8, capT.find('\n', l) - l - 8);
        EXPECT_EQ(etichetta, "1.I") << k.nome;
        EXPECT_EQ(righeDi(capT, campate[0]), k.righeA) << k.nome << capT;
        EXPECT_EQ(righeDi(capT, campate[1]), k.righeB) << k.nome << capT;
        const std::string capR = CapitoloPga(relazione, titolo, taglio);
        ASSERT_FALSE(capR.empty()) << k.nome << relazione;
        // One reference, to the listing's label, and no table of its own.
        const std::string rif = "Vedi tabella " + etichetta + "\n";
        const auto a = capR.find(rif);
        EXPECT_NE(a, std::string::npos) << k.nome << capR;
        EXPECT_EQ(capR.find(rif, a + 1), std::string::npos) << k.nome << capR;
        EXPECT_EQ(capR.find('|'), std::string::npos) << k.nome << capR;
    }

    // Both spans fail: under the filter of the satisfied ones neither
    // document labels or refers to a table, nor writes a legend over no
    // row: both name the filter in one line.
    scrivi(0.5f, 0.8f);
    const auto [relazione, tabulati] = ListaValutazioneRel(*r.e, ids, "corda_travi_nessuna", soloVerificati);
    const std::string capT = CapitoloPga(tabulati, titolo, taglio);
    const std::string capR = CapitoloPga(relazione, titolo, taglio);
    ASSERT_FALSE(capT.empty()) << tabulati;
    // No gap: the shear table is the first one.
    EXPECT_EQ(etichettaTaglio(tabulati), "1.I") << tabulati;
    ASSERT_FALSE(capR.empty()) << relazione;
    EXPECT_EQ(capT.find("Tabella "), std::string::npos) << capT;
    EXPECT_EQ(capT.find('|'), std::string::npos) << capT;
    EXPECT_EQ(capR.find("Vedi tabella"), std::string::npos) << capR;
    const std::string riga = "Nessuna trave verificata da riportare: il filtro della relazione mostra solo gli "
                             "elementi verificati.";
    for (const std::string* cap : {&capT, &capR}) {
        EXPECT_NE(cap->find(riga), std::string::npos) << *cap;
        EXPECT_EQ(cap->find("campata alla quale appartengono"), std::string::npos) << *cap;
    }
}
