// The bending chapters of the strengthened columns and beams of an assessed
// building: the framed example with its lowest columns wrapped in four
// layers of carbon at the head and at the foot and the beams of its lowest
// storey with U-strips at their ends and a strip along the bottom face,
// checked by the run, which writes the confined sections, the strengthened
// beam sections and the wrapped ends' shear into the records; a second
// column's record marked as jacketed in steel. Each chapter prints the
// record's figures in its cells, and the plain bending tables leave the
// strengthened members to them.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace test_relazione_rinforzi {

using PFR = checkdata::TColonnaPreFleSLU;
using TGR = checkdata::TColonnaTaglioSLU;

struct TEsempioRinforzi {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    std::vector<int64_t> frp;   // the wrapped columns' records
    int64_t acciaio = -1;       // the one marked as jacketed in steel
    int64_t semplice = -1;      // one without strengthening
};

TEsempioRinforzi& EsempioRinforzi()
{
    static std::unique_ptr<TEsempioRinforzi> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioRinforzi>();
    r->e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*r->e, "relazione_rinforzi", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        vantor2::TMaterFrp carbonio = vantor2::MaterFrpDefault(1);
        carbonio.Efd = 230;
        carbonio.EpsFk = 15;
        carbonio.EtaA = 0.85f;
        carbonio.GammaF = 1.1f;
        carbonio.GammaFd = 1.2f;
        carbonio.ffd = carbonio.ffdCalcolata();
        m.EditorMateriali.Frp(4) = carbonio;
        // A continuous wrap of four 0.165 mm layers over the top and the
        // bottom fifth of the column, corners rounded to 4 cm.
        nubrel::TRecordFrp w;
        w.Imposta(0, 4, 1, 0, 0);
        for (std::size_t z : {std::size_t{8}, std::size_t{130}}) {
            w.Byte.Set<uint8_t>(z, 1);
            w.Byte.Set<float>(z + 1, 20);
            w.Byte.Set<uint8_t>(z + 13, 4);
            w.Byte.Set<float>(z + 14, 0.165f);
        }
        w.Byte.Set<float>(496, 4);
        // U-strips of two 0.165 mm layers over the first and the last
        // quarter of every beam.
        nubrel::TRecordFrp u;
        u.Imposta(0, 4, 3, 3, 0);
        for (std::size_t z : {std::size_t{8}, std::size_t{130}}) {
            u.Byte.Set<uint8_t>(z, 1);
            u.Byte.Set<float>(z + 1, 25);
            u.Byte.Set<uint8_t>(z + 13, 2);
            u.Byte.Set<float>(z + 14, 0.165f);
        }
        // A 20 cm strip of one 0.165 mm layer along the bottom face over
        // the middle 80% of the span (tests/checks/riferimenti/travi_frp_modello.py).
        u.Byte.Set<float>(694, 20);
        u.Byte.Set<uint8_t>(808, 1);
        u.Byte.Set<float>(809, 80);
        u.Byte.Set<uint8_t>(813, 1);
        u.Byte.Set<float>(814, 0.165f);
        int pianoMin = 1 << 20, pianoMinTravi = 1 << 20;
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                pianoMin = std::min(pianoMin, piano);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave)
                pianoMinTravi = std::min(pianoMinTravi, piano);
        }
        const int id = m.AggiungiFrp(w);
        const int idTrave = m.AggiungiFrp(u);
        for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(g, piano, num, a);
            if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && piano == pianoMin)
                m.GestioneAste.MutElem(piano, num).Asta.IdFrp = id;
            // The beams of the lowest storey strengthened, the others plain.
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && piano == pianoMinTravi)
                m.GestioneAste.MutElem(piano, num).Asta.IdFrp = idTrave;
        }
    });
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, r->e->Base, r->e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp || !c->Mat_CA.PreFle(0).Bool(PFR::Eseguita))
            continue;
        if (c->Mat_CA.Taglio(0).Get<int32_t>(TGR::Frp_Id) > 0) {
            r->frp.push_back(i);
        } else if (r->acciaio < 0) {
            // A steel jacket as the run marks it: its record and material
            // kind 1, the confined concrete at every section the biaxial
            // check wrote (the second direction stays empty).
            r->acciaio = i;
            auto t = c->Mat_CA.Taglio(0);
            t.Set<int32_t>(TGR::Frp_Id, 1);
            t.SetB(TGR::Frp_Mater, 1);
            auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t base : {PFR::ValResSezTrave})
                for (std::size_t e = 0; e < 3; ++e) {
                    pf.Set<float>(base + 140 * e + 64, 1.0f);
                    pf.Set<float>(base + 140 * e + 72, 1.0f);
                    pf.Set<float>(base + 140 * e + 76, 17.25f);
                    pf.Set<float>(base + 140 * e + 80, 0.0081f);
                }
            c->FileWrite(i);
        } else if (r->semplice < 0) {
            r->semplice = i;
        }
    }
    checkdata::TColonna::FileChiudi();
    return *r;
}

std::string TestoRinforzi(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi, const std::string& nome)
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
    EXPECT_TRUE(esito.scritto) << report::DescriviParagrafiSaltati(esito.saltati);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

std::string CapitoloRinf(const std::string& testo, const std::string& titolo, const std::string& prossimo)
{
    const auto a = testo.find(titolo);
    if (a == std::string::npos)
        return {};
    const auto b = prossimo.empty() ? std::string::npos : testo.find(prossimo, a + titolo.size());
    return testo.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

std::vector<std::vector<std::string>> RigheRinf(const std::string& capitolo)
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

std::string FmtRinf(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

// The rows of column `pil` (its first row carries the number, the next
// ones an empty first cell) in a table of `n` cells.
std::vector<std::vector<std::string>> RigheColonnaRinf(const std::string& cap, int64_t i, std::size_t n)
{
    std::vector<std::vector<std::string>> out;
    bool dentro = false;
    for (const auto& r : RigheRinf(cap)) {
        if (r.size() != n)
            continue;
        if (r[0] == std::to_string(i + 1))
            dentro = true;
        else if (!r[0].empty())
            dentro = false;
        if (dentro)
            out.push_back(r);
    }
    return out;
}

// The report prints every storey by default.
bool PianoStampatoRinf(const checkdata::TCampata&) { return true; }

float LeggiRinf(const uint8_t* d, std::size_t off)
{
    float v;
    std::memcpy(&v, d + off, 4);
    return v;
}

} // namespace test_relazione_rinforzi

namespace test_relazione_rinforzi {

TEST(RelazioneRinforzi, FlessionePilastriRinforzatiDaiRecord)
{
    auto& r = EsempioRinforzi();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_FALSE(r.frp.empty());
    ASSERT_GE(r.acciaio, 0);
    ASSERT_GE(r.semplice, 0);
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche().Slu.PilasCA.EseguiFlessCompRetta = false;
    checkdata::PreferenzeVerifiche().Slu.PilasCA.VerifSoloTestaPiede = 0;
    const std::string t =
        TestoRinforzi(*r.e, {78, 106, 107, 108, 109, 1110, 1092, 110, 1112}, "rinforzi.rtf");
    checkdata::PreferenzeVerifiche() = prefPrima;

    const std::string frp = CapitoloRinf(t, " Verifica Flessione Composta Deviata FRP - SLV", " Verifica Flessioni");
    ASSERT_FALSE(frp.empty()) << t;
    EXPECT_NE(frp.find("resistenza a delaminazione del composito"), std::string::npos);
    const std::string acc =
        CapitoloRinf(t, " Verifica Flessione Composta Deviata Incamiciature in acciaio - SLV", " Verifiche Taglio");
    const std::string tgFrp = CapitoloRinf(t, " Verifica Taglio FRP - SLV", "");
    ASSERT_FALSE(tgFrp.empty()) << t;
    const std::string tgPiano = CapitoloRinf(t, " Verifiche Taglio - SLV", " Verifica Taglio FRP");
    ASSERT_FALSE(tgPiano.empty()) << t;
    ASSERT_FALSE(acc.empty()) << t;
    const std::string piano = CapitoloRinf(t, " Verifica Flessione Composta Deviata - SLV", " Verifica Flessione Composta Deviata FRP");
    ASSERT_FALSE(piano.empty()) << t;

    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    // Every wrapped column in the FRP chapter: head, mid-height, foot, the
    // cells equal to the record's entries (2 the head, 0 the foot).
    for (int64_t i : r.frp) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const uint8_t* d = c->Mat_CA.PreFle(0).data();
        const auto righe = RigheColonnaRinf(frp, i, 20);
        ASSERT_EQ(righe.size(), 3u) << frp;
        const char* pos[3] = {"Testa", "Mezzeria", "Piede"};
        bool confinata = false;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t o = PFR::ValResSezTrave + 140 * (2 - k);
            const auto& rr = righe[k];
            EXPECT_EQ(rr[5], pos[k]);
            EXPECT_EQ(rr[6], FmtRinf("%f", LeggiRinf(d, o + 36)));
            EXPECT_EQ(rr[7], FmtRinf("%f", LeggiRinf(d, o + 68)));
            EXPECT_EQ(rr[8], FmtRinf("%f", LeggiRinf(d, o + 76)));
            EXPECT_EQ(rr[9], FmtRinf("%1.4f", LeggiRinf(d, o + 80)));
            EXPECT_EQ(rr[16], FmtRinf("%f", LeggiRinf(d, o + 16) / 100.0));
            const float s = LeggiRinf(d, o + 24);
            EXPECT_EQ(rr[18], s > 10000 ? "-" : FmtRinf("%f", s));
            EXPECT_EQ(rr[19], s >= 1 ? "V" : "NV");
            confinata = confinata || LeggiRinf(d, o + 72) == 1.0f;
        }
        // The wrapped head and foot are confined: fccd above the plain
        // concrete's, and the wrap's shear at both ends in the record.
        EXPECT_TRUE(confinata);
        const auto tg = c->Mat_CA.Taglio(0);
        EXPECT_EQ(tg.B(TGR::Frp_Mater), 0);
        for (std::size_t e : {TGR::Frp_Testa, TGR::Frp_Piede}) {
            const checkdata::TAstaTaglio_Frp f(tg.data() + e);
            EXPECT_TRUE(f.Bool(checkdata::TAstaTaglio_Frp::Eseguita));
            EXPECT_GT(f.Get<float>(checkdata::TAstaTaglio_Frp::VrdfY), 0.0f);
            EXPECT_GT(f.Get<float>(checkdata::TAstaTaglio_Frp::VrdffY),
                      f.Get<float>(checkdata::TAstaTaglio_Frp::VrdfY));
        }
        // The shear chapter: the head and the foot, the record's figures.
        const auto rt = RigheColonnaRinf(tgFrp, i, 23);
        ASSERT_EQ(rt.size(), 2u) << tgFrp;
        for (std::size_t k = 0; k < 2; ++k) {
            using F = checkdata::TAstaTaglio_Frp;
            const uint8_t* f = tg.data() + (k == 0 ? TGR::Frp_Testa : TGR::Frp_Piede);
            EXPECT_EQ(rt[k][5], k == 0 ? "Testa" : "Piede");
            EXPECT_EQ(rt[k][9], FmtRinf("%1.0f", LeggiRinf(f, F::VrdfY)));
            EXPECT_EQ(rt[k][11], FmtRinf("%1.0f", LeggiRinf(f, F::VrdffY)));
            EXPECT_EQ(rt[k][12], FmtRinf("%1.0f", LeggiRinf(f, F::VrdffZ)));
            EXPECT_EQ(rt[k][13], FmtRinf("%1.0f", LeggiRinf(f, F::ffedY)));
            EXPECT_EQ(rt[k][18], "0.66"); // four layers of 0.165 mm
            EXPECT_EQ(rt[k][19], "-");
            EXPECT_EQ(rt[k][20], FmtRinf("%f", LeggiRinf(f, F::csY)));
            const bool passa = LeggiRinf(f, F::csY) >= 1 && LeggiRinf(f, F::csZ) >= 1;
            EXPECT_EQ(rt[k][22], passa ? "V" : "NV");
        }
        EXPECT_TRUE(RigheColonnaRinf(tgPiano, i, 19).empty());
        // Not in the plain table, nor in the steel jacket's.
        EXPECT_TRUE(RigheColonnaRinf(piano, i, 15).empty());
        EXPECT_TRUE(RigheColonnaRinf(acc, i, 17).empty());
    }
    // The steel-jacketed column, checked biaxially at every station: one
    // row per section, the record's figures (no second-direction row from
    // the empty entries, whose ratio 0 would read as failed).
    {
        c->Clear();
        c->FileRead(r.acciaio);
        const uint8_t* d = c->Mat_CA.PreFle(0).data();
        const auto righe = RigheColonnaRinf(acc, r.acciaio, 17);
        ASSERT_EQ(righe.size(), 3u) << acc;
        const char* pos[3] = {"Testa", "Mezzeria", "Piede"};
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t o = PFR::ValResSezTrave + 140 * (2 - k);
            EXPECT_EQ(righe[k][5], pos[k]);
            EXPECT_EQ(righe[k][7], FmtRinf("%f", 17.25));
            EXPECT_EQ(righe[k][8], "0.0081");
            EXPECT_EQ(righe[k][12], FmtRinf("%1.0f", LeggiRinf(d, o + 12)));
            const float so = LeggiRinf(d, o + 24);
            EXPECT_EQ(righe[k][16], so >= 1 ? "V" : "NV");
        }
        EXPECT_TRUE(RigheColonnaRinf(frp, r.acciaio, 20).empty());
        EXPECT_TRUE(RigheColonnaRinf(piano, r.acciaio, 15).empty());
    }
    // The plain column stays in the plain table.
    EXPECT_FALSE(RigheColonnaRinf(piano, r.semplice, 15).empty()) << piano;
    checkdata::TColonna::FileChiudi();
}

// The steel-jacketed column's chapter follows what its record holds, as
// the column saver writes it: head and foot only or every station,
// biaxial or uniaxial about each axis (then the heading names straight
// bending and a second-direction row follows each section), whatever the
// preferences say now. The ratios are those the saver was given.
TEST(RelazioneRinforzi, IncamiciaturaSezioniScritteDalRecord)
{
    auto& r = EsempioRinforzi();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.acciaio, 0);
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    checkdata::TColonna::FileApri(false);
    auto originale = std::make_unique<checkdata::TColonna>();
    originale->FileRead(r.acciaio);
    checkdata::TColonna::FileChiudi();
    const float sluX[5] = {2.25f, 1.75f, 1.5f, 1.75f, 2.5f}, sluY[5] = {3.25f, 2.75f, 2.125f, 2.75f, 2.625f};
    auto voce = [](float s) {
        checkdata::TMomResELEMENTO v;
        v.Set<float>(0, 1000.0f);
        v.Set<float>(24, s);
        return v;
    };
    std::vector<std::vector<checkdata::TMomResELEMENTO>> slu;
    for (int k = 0; k < 5; ++k)
        slu.push_back({voce(sluX[k]), voce(sluY[k])});
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    struct TCaso {
        int soloTestaPiede;
        bool retta;
    };
    for (const TCaso cs : {TCaso{0, false}, TCaso{1, false}, TCaso{0, true}, TCaso{1, true}}) {
        SCOPED_TRACE("soloTestaPiede " + std::to_string(cs.soloTestaPiede) + " retta " + std::to_string(cs.retta));
        checkdata::PreferenzeVerifiche().Slu.PilasCA.VerifSoloTestaPiede = cs.soloTestaPiede == 1 ? 0 : 1;
        checkdata::PreferenzeVerifiche().Slu.PilasCA.EseguiFlessCompRetta = !cs.retta;
        auto c = std::make_unique<checkdata::TColonna>(*originale);
        c->Mat_CA.V().SetBool(checkdata::TColonna_Mat_CA::FlessCompRetta, cs.retta);
        const auto pf = c->Mat_CA.PreFle(0);
        std::memset(pf.data() + PFR::ValResSezTrave, 0, 2 * 420);
        checkdata::TOpzioniSalvaColonna o;
        o.Luce = c->Luce;
        o.VerifSoloTestaPiede = cs.soloTestaPiede;
        o.FlessCompRetta = cs.retta;
        checkdata::SalvaValResSezColonna({5}, {c->Luce}, slu, nullptr, o, pf);
        // The jacket's confined concrete in the entries the check wrote.
        for (std::size_t base : {PFR::ValResSezTrave, PFR::ValResSezTraveY})
            for (int e = 0; e < 3; ++e)
                if (pf.SezioneScritta(base, e)) {
                    const std::size_t v = base + 140 * static_cast<std::size_t>(e);
                    pf.Set<float>(v + 64, 1.0f);
                    pf.Set<float>(v + 72, 1.0f);
                    pf.Set<float>(v + 76, 17.25f);
                    pf.Set<float>(v + 80, 0.0081f);
                }
        checkdata::TColonna::FileApri(false);
        c->FileWrite(r.acciaio);
        checkdata::TColonna::FileChiudi();
        const std::string t = TestoRinforzi(*r.e, {78, 106, 107, 108, 109, 1110, 1092, 110}, "incamiciatura.rtf");
        const std::string titolo = std::string(cs.retta ? " Verifica Flessioni Composte Rette" : " Verifica Flessione Composta Deviata") +
                                   " Incamiciature in acciaio - SLV";
        const std::string acc = CapitoloRinf(t, titolo, " Verifiche Taglio");
        ASSERT_FALSE(acc.empty()) << t;
        std::vector<std::pair<std::string, float>> attese;
        const char* pos[3] = {"Testa", "Mezzeria", "Piede"};
        const int stazione[3] = {4, 2, 0};
        for (int k = 0; k < 3; ++k) {
            if (k == 1 && cs.soloTestaPiede == 1)
                continue;
            attese.push_back({pos[k], sluX[stazione[k]]});
            if (cs.retta)
                attese.push_back({"", sluY[stazione[k]]});
        }
        const auto righe = RigheColonnaRinf(acc, r.acciaio, 17);
        ASSERT_EQ(righe.size(), attese.size()) << acc;
        for (std::size_t k = 0; k < righe.size(); ++k) {
            EXPECT_EQ(righe[k][5], attese[k].first) << k;
            EXPECT_EQ(righe[k][7], FmtRinf("%f", 17.25)) << k;
            EXPECT_EQ(righe[k][15], FmtRinf("%f", attese[k].second)) << k;
            EXPECT_EQ(righe[k][16], "V") << k;
        }
    }
    checkdata::PreferenzeVerifiche() = prefPrima;
    checkdata::TColonna::FileApri(false);
    originale->FileWrite(r.acciaio);
    checkdata::TColonna::FileChiudi();
}

} // namespace test_relazione_rinforzi

namespace test_relazione_rinforzi {

// The spans with U-strips at their ends: the run writes the strips' shear
// of the start and of the end zone (the middle keeps the plain stirrups).
TEST(RelazioneRinforzi, TaglioStrisceFrpDelleCampate)
{
    auto& r = EsempioRinforzi();
    ASSERT_TRUE(r.e->Riuscito);
    using T = checkdata::TCampataTaglioSLU;
    using F = checkdata::TAstaTaglio_Frp;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    int rinforzate = 0;
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        if (c->Mater != checkdata::MatCA)
            continue;
        const auto t = c->Mat_CA.Taglio(0);
        if (!t.Bool(T::Eseguita) || t.Get<int32_t>(T::Frp_Id) <= 0)
            continue;
        ++rinforzate;
        for (std::size_t o : {T::Frp_Ei, T::Frp_Ef}) {
            const F f(t.data() + o);
            EXPECT_TRUE(f.Bool(F::Eseguita)) << i;
            EXPECT_GT(f.Get<float>(F::VrdfY), 0.0f) << i;
            EXPECT_GE(f.Get<float>(F::VrdffY), f.Get<float>(F::VrdfY)) << i;
            EXPECT_FLOAT_EQ(f.Get<float>(F::VrdfZ), 0.0f) << i;
        }
        EXPECT_FALSE(t.Bool(T::Frp_EMez)) << i;
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(rinforzate, 0);

    // The chapter: per span its start and its end, the record's figures;
    // the plain shear table leaves those spans to it.
    const std::string t = TestoRinforzi(*r.e, {78, 106, 120, 121, 123, 1116}, "rinforzi_travi.rtf");
    const std::string cap = CapitoloRinf(t, " Verifica a Taglio FRP - SLV", "");
    ASSERT_FALSE(cap.empty()) << t;
    const std::string piano = CapitoloRinf(t, " Verifiche a Taglio - SLV", " Verifica a Taglio FRP");
    ASSERT_FALSE(piano.empty()) << t;
    checkdata::TCampata::FileApri(false);
    int confrontate = 0;
    for (int64_t i = 0; i < n; ++i) {
        c->Clear();
        c->FileRead(i);
        const auto tg = c->Mat_CA.Taglio(0);
        if (c->Mater != checkdata::MatCA || tg.Get<int32_t>(T::Frp_Id) <= 0 || !PianoStampatoRinf(*c))
            continue;
        const auto righe = RigheColonnaRinf(cap, i, 23);
        ASSERT_EQ(righe.size(), 2u) << cap;
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const uint8_t* f = tg.data() + (k == 0 ? T::Frp_Ei : T::Frp_Ef);
            EXPECT_EQ(righe[k][5], k == 0 ? "Ini" : "fin");
            EXPECT_EQ(righe[k][10], FmtRinf("%f", LeggiRinf(f, F::VrdfY)));
            EXPECT_EQ(righe[k][11], FmtRinf("%f", LeggiRinf(f, F::VrdffY)));
            EXPECT_EQ(righe[k][14], FmtRinf("%f", LeggiRinf(f, F::ffedY)));
            EXPECT_EQ(righe[k][18], "0.330"); // two layers of 0.165 mm
            const float s = LeggiRinf(f, F::csY);
            EXPECT_EQ(righe[k][20], s < 100000 ? FmtRinf("%f", s) : "-");
            EXPECT_EQ(righe[k][22], s >= 1 && LeggiRinf(f, F::csZ) >= 1 ? "V" : "NV");
        }
        EXPECT_TRUE(RigheColonnaRinf(piano, i, 20).empty());
        ++confrontate;
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(confrontate, 0);
}

} // namespace test_relazione_rinforzi

namespace test_relazione_rinforzi {

// The beams with the bottom strip: the run checks their sections on the
// strengthened section and writes the strips' figures; the FRP bending
// chapter prints them, the plain one the other spans with their bars and
// governing combination; the document converts with LibreOffice.
TEST(RelazioneRinforzi, FlessioneStrisceFrpDelleCampate)
{
    auto& r = EsempioRinforzi();
    ASSERT_TRUE(r.e->Riuscito);
    using P = checkdata::TCampataPreFleSLU;
    std::vector<int64_t> frp, semplici;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n; ++i) {
            c->Clear();
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Forma == u'F' || !c->Mat_CA.PreFle(0).Bool(P::Eseguita))
                continue;
            const uint8_t* e = c->Mat_CA.PreFle(0).data() + P::ValResSezTrave + 140;
            if (LeggiRinf(e, 64) > 0) {
                frp.push_back(i);
                // The middle section: the strip alone, its intermediate
                // debonding (tests/checks/riferimenti/travi_frp_modello.py).
                EXPECT_FLOAT_EQ(LeggiRinf(e, 72), 0.33f) << i;
                EXPECT_FLOAT_EQ(LeggiRinf(e, 68), 0.0f) << i;
                EXPECT_NEAR(LeggiRinf(e, 84), 1334.61, 0.5) << i;
                EXPECT_NEAR(LeggiRinf(e, 88), 0.0058027, 2e-6) << i;
            } else {
                semplici.push_back(i);
            }
        }
        checkdata::TCampata::FileChiudi();
    }
    ASSERT_FALSE(frp.empty());
    ASSERT_FALSE(semplici.empty());

    const std::string t = TestoRinforzi(*r.e, {78, 106, 120, 121, 122, 1114}, "flessione_frp_travi.rtf");
    const std::string cap = CapitoloRinf(t, " Verifica a Flessione Composta - SLV", "");
    ASSERT_FALSE(cap.empty()) << t;
    const std::string piano = CapitoloRinf(t, " Verifiche a Flessione Composta - SLV", " Verifica a Flessione Composta - SLV");
    ASSERT_FALSE(piano.empty()) << t;
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i : frp) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const auto pf = c->Mat_CA.PreFle(0);
        const auto righe = RigheColonnaRinf(cap, i, 22);
        ASSERT_EQ(righe.size(), 3u) << cap;
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const uint8_t* e = pf.data() + P::ValResSezTrave + 140 * k;
            const auto& g = righe[k];
            // Whole numbers as the report writes them: a small negative
            // force reads 0, not -0.
            auto intero = [](double v) {
                const std::string t = FmtRinf("%1.0f", v);
                return t == "-0" ? std::string("0") : t;
            };
            auto cella = [&](std::size_t off) {
                const float v = LeggiRinf(e, off);
                return v > 0 || std::isnan(v) ? FmtRinf("%f", v) : std::string("-");
            };
            // The composite's strain with five decimals.
            auto cellaDeformazione = [&](std::size_t off) {
                const float v = LeggiRinf(e, off);
                return v > 0 || std::isnan(v) ? FmtRinf("%1.5f", v) : std::string("-");
            };
            EXPECT_EQ(g[5], FmtRinf("%f", pf.Get<float>(P::Xpos + 4 * k)));
            EXPECT_EQ(g[6], FmtRinf("%f", LeggiRinf(e, 44)));
            EXPECT_EQ(g[7], FmtRinf("%f", LeggiRinf(e, 40)));
            EXPECT_GT(LeggiRinf(e, 40), 0.0f);
            EXPECT_GT(LeggiRinf(e, 44), 0.0f);
            EXPECT_EQ(g[8], FmtRinf("%f", LeggiRinf(e, 36)));
            EXPECT_EQ(g[9], cella(68));
            EXPECT_EQ(g[10], cella(72));
            EXPECT_EQ(g[11], cella(84));
            EXPECT_EQ(g[12], cellaDeformazione(88));
            int32_t cc;
            std::memcpy(&cc, e + 56, 4);
            EXPECT_EQ(g[13], std::to_string(cc));
            EXPECT_EQ(g[14], intero(LeggiRinf(e, 0)));
            EXPECT_EQ(g[15], intero(LeggiRinf(e, 4) / 100.0));
            const float s = LeggiRinf(e, 24);
            if (LeggiRinf(e, 0) != 0 || std::round(LeggiRinf(e, 4) / 100.0) != 0) {
                EXPECT_EQ(g[18], intero(LeggiRinf(e, 16) / 100.0));
                EXPECT_EQ(g[20], s > 10000 ? "-" : FmtRinf("%f", s));
            }
            EXPECT_EQ(g[21], s >= 1 || std::isnan(s) ? "V" : "NV");
        }
        // The middle section carries the strip.
        EXPECT_EQ(righe[1][10], "0.33");
        // εfd 0.0058027 (tests/checks/riferimenti/travi_frp_modello.py).
        EXPECT_EQ(righe[1][12], "0.00580");
        EXPECT_TRUE(RigheColonnaRinf(piano, i, 18).empty());
    }
    // The plain spans: the bars of each face and the governing combination
    // as the record holds them (the check used to leave them at 0).
    int confrontate = 0;
    for (int64_t i : semplici) {
        SCOPED_TRACE(i);
        c->Clear();
        c->FileRead(i);
        const auto righe = RigheColonnaRinf(piano, i, 18);
        if (righe.empty())
            continue; // left out by the outcome filter
        ASSERT_EQ(righe.size(), 3u) << piano;
        const auto pf = c->Mat_CA.PreFle(0);
        for (std::size_t k = 0; k < 3; ++k) {
            const uint8_t* e = pf.data() + P::ValResSezTrave + 140 * k;
            EXPECT_GT(LeggiRinf(e, 40), 0.0f);
            EXPECT_GT(LeggiRinf(e, 44), 0.0f);
            EXPECT_EQ(righe[k][6], FmtRinf("%1.2f", LeggiRinf(e, 44)));
            EXPECT_EQ(righe[k][7], FmtRinf("%1.2f", LeggiRinf(e, 40)));
            EXPECT_NEAR(LeggiRinf(e, 40) + LeggiRinf(e, 44), LeggiRinf(e, 36), 1e-3);
            int32_t cc;
            std::memcpy(&cc, e + 56, 4);
            EXPECT_EQ(righe[k][9], std::to_string(cc));
        }
        ++confrontate;
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(confrontate, 0);

    const fs::path rtf = fs::path(r.e->Base).parent_path() / "flessione_frp_travi.rtf";
    const fs::path cartella = rtf.parent_path();
    if (std::system("command -v soffice >/dev/null 2>&1") == 0) {
        const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                                (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                                cartella.string() + "' '" + rtf.string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(fs::exists(cartella / "flessione_frp_travi.pdf"));
    }
}

} // namespace test_relazione_rinforzi
