// The check-results viewer's engine: the loaders against the records of a
// check run of the framed example (read back in the test by their fields),
// elements never checked never shown as passed, the colour of a value equal
// to the colour of its band on the legend, the failing and not-checked
// colours, the pick identifiers, the result choice and the ticks file, and
// the element found under a pixel of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <map>
#include <set>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

struct TEsempioVisVer {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    TContatoriVerifiche Totali;
};

// The framed example calculated, its check elements generated and checked.
TEsempioVisVer& EsempioVisVer()
{
    static TEsempioVisVer t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("visver_esempio");
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Esegui(false);
        t.Totali = mv.Totali;
    }
    return t;
}

template <class R>
std::vector<std::unique_ptr<R>> RecordVisVer(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    R::FileApri(false);
    std::vector<std::unique_ptr<R>> v;
    for (int64_t k = 0; k < R::FileSize(); ++k) {
        v.push_back(std::make_unique<R>());
        v.back()->FileRead(k);
    }
    R::FileChiudi();
    return v;
}

TSceltaVisVer SceltaVisVer(TVisVerifiche v, uint8_t gruppo = 2)
{
    TSceltaVisVer c;
    c.Verifica = v;
    c.Gruppo = gruppo;
    return c;
}

TOpzioniScalaVisVer TutteSpuntateVisVer()
{
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    return o;
}

} // namespace

// Spans: the outcome, the bending ratio (smallest of the three check
// sections), the reinforcement area (largest) and the shear ratio of every
// record, against the record's own fields; the shear ratio also against the
// span's stored overall shear ratio, which the checker writes apart.
TEST(VisualizzatoreVerifiche, CaricatoreCampateComeIRecord)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    const auto campate = RecordVisVer<checkdata::TCampata>(t.E->Base);
    ASSERT_FALSE(campate.empty());
    TDatiVerFamiglia esito, flessione, area, taglio;
    CaricaRisultatiTravi(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, esito);
    CaricaRisultatiTravi(t.E->Base, SceltaVisVer(Vis_SLU_Pre_Fle_Coef_Sic), false, flessione);
    CaricaRisultatiTravi(t.E->Base, SceltaVisVer(Vis_Area_Ferri, 0), false, area);
    CaricaRisultatiTravi(t.E->Base, SceltaVisVer(Vis_SLU_Taglio_Coef_Sic), false, taglio);
    ASSERT_EQ(esito.size(), campate.size() + 1);
    EXPECT_FALSE(esito[0].Pre);
    int ok = 0, ko = 0, nonVerificate = 0, conTaglio = 0;
    for (std::size_t k = 0; k < campate.size(); ++k) {
        const auto& c = *campate[k];
        const auto& e = esito[k + 1];
        if (c.EsitoVerifica == checkdata::EV_None) {
            ++nonVerificate;
            EXPECT_FALSE(e.Pre || flessione[k + 1].Pre || area[k + 1].Pre || taglio[k + 1].Pre) << k;
            continue;
        }
        ASSERT_TRUE(e.Pre) << k;
        EXPECT_EQ(e.Val, c.EsitoVerifica == checkdata::EV_KO ? 0.0f : 1.0f) << k;
        (e.Val == 1 ? ok : ko)++;
        const auto pf = c.Mat_CA.PreFle(0);
        const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave;
        const float r[3] = {pf.Get<float>(o + 24), pf.Get<float>(o + 164), pf.Get<float>(o + 304)};
        const float a[3] = {pf.Get<float>(o + 36), pf.Get<float>(o + 176), pf.Get<float>(o + 316)};
        if (pf.Bool(checkdata::TCampataPreFleSLU::Eseguita)) {
            ASSERT_TRUE(flessione[k + 1].Pre) << k;
            EXPECT_EQ(flessione[k + 1].Val, *std::min_element(r, r + 3)) << k;
            EXPECT_EQ(area[k + 1].Val, *std::max_element(a, a + 3)) << k;
        }
        const auto tg = c.Mat_CA.Taglio(0);
        if (tg.Bool(checkdata::TCampataTaglioSLU::Eseguita)) {
            ASSERT_TRUE(taglio[k + 1].Pre) << k;
            EXPECT_FLOAT_EQ(taglio[k + 1].Val, tg.Get<float>(9)) << k;
            ++conTaglio;
        }
    }
    // The run's counts: every checked span above the foundations is here.
    EXPECT_EQ(ok + ko + nonVerificate, static_cast<int>(campate.size()));
    EXPECT_GT(ok + ko, 0);
    EXPECT_GT(conTaglio, 0);
}

// Columns: outcome and bending ratio against the records; the count-only
// pass sizes the family with every entry absent.
TEST(VisualizzatoreVerifiche, CaricatorePilastriComeIRecord)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    const auto colonne = RecordVisVer<checkdata::TColonna>(t.E->Base);
    ASSERT_FALSE(colonne.empty());
    TDatiVerFamiglia conteggio, esito, flessione;
    CaricaRisultatiPilastri(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), true, conteggio);
    ASSERT_EQ(conteggio.size(), colonne.size() + 1);
    EXPECT_TRUE(std::none_of(conteggio.begin(), conteggio.end(), [](const auto& e) { return e.Pre; }));
    CaricaRisultatiPilastri(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, esito);
    auto sf = SceltaVisVer(Vis_SLU_Pre_Fle_Coef_Sic);
    sf.Stato = TStatoVisVerifiche::DaModello(t.E->Modello, checkdata::PreferenzeVerifiche());
    CaricaRisultatiPilastri(t.E->Base, sf, false, flessione);
    int controllati = 0;
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        const auto& c = *colonne[k];
        ASSERT_EQ(esito[k + 1].Pre, c.EsitoVerifica != checkdata::EV_None) << k;
        if (!esito[k + 1].Pre)
            continue;
        EXPECT_EQ(esito[k + 1].Val, c.EsitoVerifica == checkdata::EV_KO ? 0.0f : 1.0f) << k;
        const auto pf = c.Mat_CA.PreFle(0);
        if (!pf.Bool(checkdata::TColonnaPreFleSLU::Eseguita))
            continue;
        // The smallest ratio of the sections the check wrote: the run's
        // check is biaxial at every station, its second direction empty.
        const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave;
        const std::size_t oy = checkdata::TColonnaPreFleSLU::ValResSezTraveY;
        EXPECT_FALSE(c.Mat_CA.FlessioneRetta()) << k;
        float mn = std::numeric_limits<float>::max();
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_FALSE(pf.SezioneScritta(oy, static_cast<int>(s))) << k;
            if (s != 1 || pf.SezioneScritta(o, 1))
                mn = std::min(mn, pf.Get<float>(o + 140 * s + 24));
        }
        ASSERT_TRUE(flessione[k + 1].Pre) << k;
        EXPECT_EQ(flessione[k + 1].Val, mn) << k;
        // A column that passed its check does not show a failing ratio.
        if (c.EsitoVerifica == checkdata::EV_OK) {
            EXPECT_GE(flessione[k + 1].Val, 1.0f) << k;
        }
        ++controllati;
    }
    EXPECT_GT(controllati, 0);
}

// The bending ratio shown for a column is the least of the sections and
// directions its record holds, as the column saver writes them, whatever
// the preferences say now: the middle section where the check computed one
// (it may govern), the second direction where it checked each axis apart.
// Five stations: first direction 2.25 at the foot, 1.75, 1.5 at
// mid-height, 1.75, 2.5 at the head; second 3.25, 2.75, 1.25, 2.75, 2.0.
TEST(VisualizzatoreVerifiche, PilastriSezioniScritteDalRecord)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    auto originali = RecordVisVer<checkdata::TColonna>(t.E->Base);
    std::size_t i = originali.size();
    for (std::size_t k = 0; k < originali.size() && i == originali.size(); ++k) {
        const auto& c = *originali[k];
        if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp && c.Forma == u'R' &&
            c.Mat_CA.PreFle(0).Bool(checkdata::TColonnaPreFleSLU::Eseguita))
            i = k;
    }
    ASSERT_LT(i, originali.size());
    const float x[5] = {2.25f, 1.75f, 1.5f, 1.75f, 2.5f}, y[5] = {3.25f, 2.75f, 1.25f, 2.75f, 2.0f};
    auto voce = [](float s) {
        checkdata::TMomResELEMENTO v;
        v.Set<float>(0, 1000.0f);
        v.Set<float>(24, s);
        return v;
    };
    std::vector<std::vector<checkdata::TMomResELEMENTO>> slu;
    for (int k = 0; k < 5; ++k)
        slu.push_back({voce(x[k]), voce(y[k])});
    const auto prefPrima = checkdata::PreferenzeVerifiche();
    struct TCaso {
        int soloTestaPiede;
        bool retta;
        float minimo;
    };
    for (const TCaso cs : {TCaso{0, false, 1.5f}, TCaso{1, false, 2.25f}, TCaso{0, true, 1.25f}, TCaso{1, true, 2.0f}}) {
        SCOPED_TRACE("soloTestaPiede " + std::to_string(cs.soloTestaPiede) + " retta " + std::to_string(cs.retta));
        // The preferences of the moment say the opposite of the record.
        checkdata::PreferenzeVerifiche().Slu.PilasCA.VerifSoloTestaPiede = cs.soloTestaPiede == 1 ? 0 : 1;
        checkdata::PreferenzeVerifiche().Slu.PilasCA.EseguiFlessCompRetta = !cs.retta;
        auto c = std::make_unique<checkdata::TColonna>(*originali[i]);
        c->Mat_CA.V().SetBool(checkdata::TColonna_Mat_CA::FlessCompRetta, cs.retta);
        const auto pf = c->Mat_CA.PreFle(0);
        std::memset(pf.data() + checkdata::TColonnaPreFleSLU::ValResSezTrave, 0, 2 * 420);
        checkdata::TOpzioniSalvaColonna o;
        o.Luce = 400;
        o.VerifSoloTestaPiede = cs.soloTestaPiede;
        o.FlessCompRetta = cs.retta;
        checkdata::SalvaValResSezColonna({5}, {400}, slu, nullptr, o, pf);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        checkdata::TColonna::FileApri(false);
        c->FileWrite(static_cast<int64_t>(i));
        checkdata::TColonna::FileChiudi();
        // Written as the check run writes it: stamped with the run's others.
        checkdata::RinnovaTimbroFamiglie(t.E->Base, {checkdata::TFamigliaRecord::Pilastri});
        auto sf = SceltaVisVer(Vis_SLU_Pre_Fle_Coef_Sic);
        sf.Stato = TStatoVisVerifiche::DaModello(t.E->Modello, checkdata::PreferenzeVerifiche());
        TDatiVerFamiglia fl;
        CaricaRisultatiPilastri(t.E->Base, sf, false, fl);
        ASSERT_GT(fl.size(), i + 1);
        EXPECT_TRUE(fl[i + 1].Pre);
        EXPECT_EQ(fl[i + 1].Val, cs.minimo);
    }
    checkdata::PreferenzeVerifiche() = prefPrima;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TColonna::FileApri(false);
    originali[i]->FileWrite(static_cast<int64_t>(i));
    checkdata::TColonna::FileChiudi();
    checkdata::RinnovaTimbroFamiglie(t.E->Base, {checkdata::TFamigliaRecord::Pilastri});
}

// Every outcome page shows the column's own outcome: a column whose bending
// passes but whose foot is not confined (the check's confinement block run
// and failed) is failed, red, on the general and on the ultimate (SLV) page
// alike; with its confinement satisfied it is passed on both. The collapse
// page of a run that checked no collapse state shows nothing.
TEST(VisualizzatoreVerifiche, PilastriEsitoRealeSuOgniPagina)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    auto originali = RecordVisVer<checkdata::TColonna>(t.E->Base);
    std::size_t i = originali.size();
    for (std::size_t k = 0; k < originali.size() && i == originali.size(); ++k) {
        const auto& c = *originali[k];
        if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp && c.EsitoVerifica == checkdata::EV_OK &&
            c.Piano == 1 && c.Mat_CA.PreFle(0).Bool(checkdata::TColonnaPreFleSLU::Eseguita) &&
            c.Mat_CA.Taglio(0).Bool(checkdata::TColonnaTaglioSLU::Eseguita))
            i = k;
    }
    ASSERT_LT(i, originali.size());
    const std::size_t o = checkdata::TColonnaTaglioSLU::VerDuttilita;
    auto sc = TScalaColoriVisVer{};
    const auto spunte = TutteSpuntateVisVer();
    for (const bool confinata : {false, true}) {
        SCOPED_TRACE(confinata);
        auto c = std::make_unique<checkdata::TColonna>(*originali[i]);
        // The confinement block as the check writes it.
        const auto tg = c->Mat_CA.Taglio(0);
        tg.SetBool(o, true);
        tg.SetBool(o + 48, confinata);
        tg.Set<int32_t>(o + 52, confinata ? 0 : 220);
        c->EsitoVerifica = c->EsitoVerifiche(true, false) ? checkdata::EV_OK : checkdata::EV_KO;
        ASSERT_EQ(c->EsitoVerifica, confinata ? checkdata::EV_OK : checkdata::EV_KO);
        ASSERT_TRUE(c->Mat_CA.PreFle(0).EsitoVerifiche());
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        checkdata::TColonna::FileApri(false);
        c->FileWrite(static_cast<int64_t>(i));
        checkdata::TColonna::FileChiudi();
        // Rewritten as the check writes it: stamped again.
        esempio_test::RitimbraRecord(t.E->Base);
        for (const TVisVerifiche v : {Vis_Esito_Verifiche, Vis_SLU_Esito_Verifiche}) {
            SCOPED_TRACE(v);
            TDatiVer dati;
            CaricaRisultati(t.E->Base, SceltaVisVer(v), false, dati);
            const auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
            ASSERT_GT(d.size(), i + 1);
            ASSERT_TRUE(d[i + 1].Pre);
            EXPECT_EQ(d[i + 1].Val, confinata ? 1.0f : 0.0f);
            EXPECT_EQ(ColoreElementoVisVer(TVisVerSelElem::SelElem_Pilastri, static_cast<int32_t>(i + 1), v, dati, sc,
                                           spunte),
                      confinata ? ColoreEsitoOk : ColoreEsitoKo);
        }
        TDatiVer slc;
        CaricaRisultati(t.E->Base, SceltaVisVer(Vis_SLC_Esito_Verifiche), false, slc);
        EXPECT_FALSE(slc[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)][i + 1].Pre);
    }
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TColonna::FileApri(false);
    originali[i]->FileWrite(static_cast<int64_t>(i));
    checkdata::TColonna::FileChiudi();
    esempio_test::RitimbraRecord(t.E->Base);
}

// Families whose records were never checked: their elements are absent and
// drawn in the not-checked grey under the outcome, never in the passed green.
TEST(VisualizzatoreVerifiche, ElementiNonVerificatiGrigi)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    TDatiVer dati;
    CaricaRisultati(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, dati);
    const auto nodi = RecordVisVer<checkdata::TNodoStru>(t.E->Base);
    const auto& dn = dati[IndiceFamiglia(TVisVerSelElem::SelElem_NodiStru)];
    ASSERT_EQ(dn.size(), nodi.size() + 1);
    const auto o = TutteSpuntateVisVer();
    TScalaColoriVisVer sc;
    int grigi = 0;
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        const auto c = ColoreElementoVisVer(TVisVerSelElem::SelElem_NodiStru, static_cast<int32_t>(k + 1),
                                            Vis_Esito_Verifiche, dati, sc, o);
        if (nodi[k]->EsitoVerifica == checkdata::EV_None) {
            EXPECT_FALSE(dn[k + 1].Pre);
            EXPECT_EQ(c, ColoreNonVerificato);
            ++grigi;
        } else
            EXPECT_EQ(c, nodi[k]->EsitoVerifica == checkdata::EV_KO ? ColoreEsitoKo : ColoreEsitoOk);
    }
    EXPECT_GT(nodi.size(), 0u);
    // An unticked family is drawn in the neutral colour whatever it holds.
    auto spenti = o;
    spenti.Spuntate[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)] = false;
    EXPECT_EQ(ColoreElementoVisVer(TVisVerSelElem::SelElem_Travi, 1, Vis_Esito_Verifiche, dati, sc, spenti),
              ColoreDisattivatoVisVer);
    (void)grigi;
}

// The outcome colours.
TEST(VisualizzatoreVerifiche, ColoriEsito)
{
    struct C {
        TVisVerifiche v;
        TDatiElem_VisRisVer e;
        vantor::TColor atteso;
    };
    const C casi[] = {
        {Vis_Esito_Verifiche, {1.0f, true}, RgbVisVer(0, 220, 0)},
        {Vis_Esito_Verifiche, {0.999f, true}, RgbVisVer(220, 0, 0)},
        {Vis_Esito_Verifiche, {0.0f, true}, RgbVisVer(220, 0, 0)},
        {Vis_SLU_Esito_Verifiche, {1.0f, false}, RgbVisVer(128, 128, 128)},
        {Vis_VerDiamTra, {1.0f, true}, RgbVisVer(192, 192, 192)},
        {Vis_VerDiamTra, {0.0f, true}, RgbVisVer(0, 0, 220)},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ColoreEsito(c.v, c.e), c.atteso) << c.v << " " << c.e.Val;
}

// The colour of an element equals the colour of the band of the legend whose
// limits hold its value; failing ratios take the failing red of step 0.
TEST(VisualizzatoreVerifiche, ColoreComeLegenda)
{
    struct C {
        const char* nome;
        TVisVerifiche v;
        std::vector<float> valori;
        bool range01, soloMaxMin, manuale;
        float minM, maxM;
        float minAtteso, maxAtteso;
    };
    const C casi[] = {
        {"rapporti", Vis_SLU_Pre_Fle_Coef_Sic, {0.5f, 1.2f, 3.0f}, false, false, false, 0, 0, 0, 3},
        {"rapporti 0~1", Vis_SLU_Pre_Fle_Coef_Sic, {0.5f, 1.2f, 3.0f}, true, false, false, 0, 0, 0, 0.99f},
        {"rapporti oltre 100", Vis_SLU_Taglio_Coef_Sic, {0.8f, 250.0f, 100000.0f}, false, false, false, 0, 0, 0, 100},
        {"tutti falliti", Vis_SLU_Taglio_Coef_Sic, {0.2f, 0.7f}, false, false, false, 0, 0, 0, 0.7f},
        {"aree", Vis_Area_Ferri, {2, 5, 5, 9, 12.3f, 8, 15.1f, 3.3f, 4.4f, 6.6f, 7.7f, 10, 11, 13, 14}, false, false, false, 0, 0, 2, 15.1f},
        {"massimo e minimo", Vis_Area_Ferri, {2, 5, 5, 9}, false, true, false, 0, 0, 2, 9},
        {"estremi scritti", Vis_SLU_Taglio_Val, {100, 200, 300}, false, false, true, 3, 1, 0, 1},
        {"lambda", Vis_SLV_pgaLamda, {0.3f, 0.6f, 1.1f}, false, false, false, 0, 0, 0.3f, 1.1f},
    };
    for (const auto& c : casi) {
        TDatiVer dati;
        auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
        d.assign(c.valori.size() + 1, {});
        for (std::size_t k = 0; k < c.valori.size(); ++k)
            d[k + 1] = {c.valori[k], true};
        auto o = TutteSpuntateVisVer();
        o.Range01 = c.range01;
        o.SoloMaxMin = c.soloMaxMin;
        o.Manuale = c.manuale;
        o.MinManuale = c.minM;
        o.MaxManuale = c.maxM;
        const TScalaColoriVisVer sc = AggiornaScalaColori(c.v, dati, o, TStatoVisVerifiche{});
        EXPECT_FLOAT_EQ(sc.Min, c.minAtteso) << c.nome;
        EXPECT_FLOAT_EQ(sc.Max, c.maxAtteso) << c.nome;
        const TLegendaVisVer l = LegendaVisVer(c.v, 0, sc);
        const std::size_t primo = c.manuale ? 1 : 0;
        ASSERT_EQ(l.Bande.size(), 11 + primo) << c.nome;
        // The band of a value: the last whose top limit it reaches (the first
        // when it is below every limit).
        std::vector<double> limiti;
        for (std::size_t b = primo; b < l.Bande.size(); ++b)
            limiti.push_back(std::stod(l.Bande[b].Testo));
        const int dec = DescrVisVerifiche[c.v].Formato[3] - '0';
        for (std::size_t k = 0; k < c.valori.size(); ++k) {
            const auto& e = d[k + 1];
            const auto col = ColoreElementoVisVer(TVisVerSelElem::SelElem_Pilastri, static_cast<int32_t>(k + 1), c.v,
                                                  dati, sc, o);
            if (!e.Pre) {
                EXPECT_EQ(col, ColoreDisattivatoVisVer) << c.nome << " " << k;
                continue;
            }
            std::size_t banda = 0;
            for (std::size_t b = 1; b < limiti.size(); ++b)
                if (e.Val >= sc.RangColori[b])
                    banda = b;
            // The legend prints the limits the colours use.
            EXPECT_NEAR(limiti[banda], sc.RangColori[banda], 0.5 * std::pow(10.0, -dec) + 1e-6) << c.nome;
            EXPECT_EQ(col, l.Bande[banda + primo].Colore) << c.nome << " " << e.Val;
            if (DescrVisVerifiche[c.v].Coef && e.Val < 1 && !c.range01) {
                EXPECT_EQ(col, RgbVisVer(255, 15, 15)) << c.nome << " " << e.Val;
            }
        }
        if (std::string(c.nome) == "rapporti") {
            EXPECT_FLOAT_EQ(sc.RangColori[1], 1.0f);
        }
        if (std::string(c.nome) == "massimo e minimo") {
            EXPECT_TRUE(d[1].Pre && d[4].Pre);
            EXPECT_FALSE(d[2].Pre || d[3].Pre);
        }
    }
}

// A ratio of exactly 10 shows ">=" before its value; a failing outcome reads
// "Verifiche KO"; an element without a value shows its name alone.
TEST(VisualizzatoreVerifiche, TestiElemento)
{
    TDatiVer dati;
    auto& d = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
    d = {{}, {10.0f, true}, {9.99f, true}, {0.0f, true}, {}, {}, {}, {}};
    const int32_t base = BaseIdFamiglie[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
    EXPECT_EQ(TestiElementoVisVer(base + 1, Vis_SLU_Taglio_Coef_Sic, dati),
              (std::vector<std::string>{"Pilastro 1", "Val >=   10.00"}));
    EXPECT_EQ(TestiElementoVisVer(base + 2, Vis_SLU_Taglio_Coef_Sic, dati),
              (std::vector<std::string>{"Pilastro 2", "Val     9.99"}));
    EXPECT_EQ(TestiElementoVisVer(base + 3, Vis_Esito_Verifiche, dati),
              (std::vector<std::string>{"Pilastro 3", "Verifiche KO"}));
    EXPECT_EQ(TestiElementoVisVer(base + 7, Vis_Esito_Verifiche, dati), (std::vector<std::string>{"Pilastro 7"}));
}

TEST(VisualizzatoreVerifiche, IdentificativiDiSelezione)
{
    struct C {
        int32_t id;
        TVisVerSelElem f;
        int32_t n;
    };
    const C casi[] = {{450012, TVisVerSelElem::SelElem_Balconi, 50012}, {512, TVisVerSelElem::SelElem_Travi, 512},
                      {1000003, TVisVerSelElem::SelElem_Volte, 3},      {-5, TVisVerSelElem::SelElem_Travi, 0},
                      {512000, TVisVerSelElem::SelElem_Solai, 12000},   {800007, TVisVerSelElem::SelElem_NodiStru, 7}};
    for (const auto& c : casi) {
        TVisVerSelElem f;
        int32_t n;
        DecodificaNumElem(c.id, f, n);
        EXPECT_EQ(f, c.f) << c.id;
        EXPECT_EQ(n, c.n) << c.id;
        if (c.id >= 0) {
            EXPECT_EQ(IdElementoVisVer(f, n), c.id);
        }
    }
}

TEST(VisualizzatoreVerifiche, SceltaDelRisultato)
{
    TStatoVisVerifiche s;
    s.Normativa = vantor::TNormativa::DM2018;
    s.SpostamentiRichiesti = true;
    auto testi = [](const std::vector<TGruppoVisVer>& g) {
        std::vector<std::string> t;
        for (const auto& x : g)
            t.push_back(x.Testo);
        return t;
    };
    EXPECT_EQ(testi(CreaElencoTipiVerifica(s, 0)), (std::vector<std::string>{"Varie", "SLD Rig", "SLV", "SLE"}));
    EXPECT_EQ(testi(CreaElencoTipiVerifica(s, 1)), (std::vector<std::string>{"Varie", "SLD Rig"}));
    s.SpostamentiRichiesti = false;
    EXPECT_EQ(testi(CreaElencoTipiVerifica(s, 0)), (std::vector<std::string>{"Varie", "SLV", "SLE"}));
    // Steel under "Varie": the outcome, the class, the bar control, capacity
    // design and the steel ratios; nothing of the concrete results.
    s.VerDiamTravi = s.GerarchiaProgetta = true;
    EXPECT_EQ(CreaElencoVerifiche(s, 0, 1), (std::vector<TVisVerifiche>{Vis_Esito_Verifiche, Vis_Acc_Classe,
                                                                        Vis_VerDiamTra, Vis_GR_Dir_X, Vis_GR_Dir_Y,
                                                                        Vis_Acc_Resistenza_Coef_Sic,
                                                                        Vis_Acc_Stabilita_Coef_Sic,
                                                                        Vis_Acc_Deformabilita_Coef_Sic}));
    // Assessed, code 5, collapse and operational switches: PGA texts padded.
    TStatoVisVerifiche a;
    a.Intervento = 1;
    a.Normativa = vantor::TNormativa::DM2008;
    a.SpostamentiRichiesti = true;
    a.SwitchSLC = a.SwitchSLO = true;
    a.TestiPGA = {" 0.1500", " 0.0600", " 0.2000", " 0.0400", ""};
    EXPECT_EQ(testi(CreaElencoTipiVerifica(a, 0)),
              (std::vector<std::string>{"Varie", "SLD       ( PGA =  0.0600 )", "SLO       ( PGA =  0.0400 )",
                                        "SLV       ( PGA =  0.1500 )", "SLC       ( PGA =  0.2000 )"}));
    // The SLD resistance of a use class III building under the 2018 code,
    // the preference off: the run checks it, the list offers its results;
    // class II with the preference off, not.
    {
        auto pref = checkdata::TPreferenzeVerifiche{};
        pref.Sld.EseguiResistenza = false;
        nubrel::TInputMovra modello;
        for (const int classe : {3, 2}) {
            modello.ModificaDatiGenerali([classe](nubrel::TStrutturaDatiGenerali& d) {
                d.Codici.Normativa = vantor::TNormativa::DM2018;
                d.Sito.ClasseUso = classe;
                d.Sito.ZonaSismica = 1;
            });
            const auto l = CreaElencoVerifiche(TStatoVisVerifiche::DaModello(modello, pref), 1, 0);
            EXPECT_EQ(std::find(l.begin(), l.end(), Vis_SLD_Pre_Fle_Coef_Sic) != l.end(), classe == 3) << classe;
            EXPECT_EQ(std::find(l.begin(), l.end(), Vis_SLD_Taglio_Coef_Sic) != l.end(), classe == 3) << classe;
        }
    }
    // Pounding on X+ and Y- only.
    TStatoVisVerifiche m;
    m.Martellamento = true;
    m.LatiMartellamento = {2.0f, 0.0f, 0.0f, 1.5f};
    const auto l = CreaElencoVerifiche(m, 1, 0);
    EXPECT_NE(std::find(l.begin(), l.end(), Vis_MartXp), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), Vis_MartYm), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), Vis_MartXm), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), Vis_MartYp), l.end());
}

TEST(VisualizzatoreVerifiche, FilePreferenzeSpunte)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visver_pref";
    fs::create_directories(dir);
    const std::string f = (dir / "PrefVisRisVer.dat").string();
    {
        std::ofstream o(f, std::ios::binary);
        o << "Pilastri\r\n0\r\nSolai\r\n-1\r\nTravi\r\nforse\r\n";
    }
    const std::vector<std::string> nomi = {"Travi", "Pilastri", "Nodi Strutturali"};
    std::vector<bool> spunte(3, true);
    LeggiPrefVisRisVer(f, nomi, spunte);
    EXPECT_EQ(spunte, (std::vector<bool>{true, false, true}));
    ScriviPrefVisRisVer(f, nomi, spunte);
    std::ifstream i(f, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());
    EXPECT_EQ(testo, "Travi\r\n-1\r\nPilastri\r\n0\r\nNodi Strutturali\r\n-1\r\n");
}

// The scene of the example: every span and column drawn with its pick
// identifier, and the element found at the projection of a span's middle.
TEST(VisualizzatoreVerifiche, ScenaEScelta)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    TDatiVer dati;
    CaricaRisultati(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, dati);
    const auto o = TutteSpuntateVisVer();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    // Members as lines (the solid view with the sections off); as boxes in
    // test_visore_sezioni.cpp.
    TOpzioniDisegnoVisVer linee;
    linee.Sezioni = false;
    const auto s = CreaScenaVisVer(t.E->Modello, t.E->Base, Vis_Esito_Verifiche, dati, sc, o, linee);
    ASSERT_EQ(s.IdSegmenti.size(), s.Scena.Segmenti.size());
    ASSERT_EQ(s.IdPoligoni.size(), s.Scena.Poligoni.size());
    std::set<int32_t> travi, pilastri;
    for (const auto id : s.IdSegmenti)
        (id >= 100000 ? pilastri : travi).insert(id);
    travi.erase(0);
    const auto& dt = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Travi)];
    const auto& dp = dati[IndiceFamiglia(TVisVerSelElem::SelElem_Pilastri)];
    EXPECT_EQ(pilastri.size(), dp.size() - 1);
    // Foundation beams and spans above are members of the model.
    EXPECT_EQ(travi.size(), dt.size() - 1);
    // The colour of a drawn span is the colour of its outcome.
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i) {
        const int32_t id = s.IdSegmenti[i];
        if (id <= 0 || id >= 100000)
            continue;
        const auto c = ColoreEsito(Vis_Esito_Verifiche, dt[static_cast<std::size_t>(id)]);
        const uint32_t argb = 0xFF000000u | (static_cast<uint32_t>(c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
        EXPECT_EQ(s.Scena.Segmenti[i].colore, argb) << id;
    }
    // Pick the middle of the longest-on-screen beam segment.
    corlin::TCameraPlot cam;
    const int w = 1000, h = 800;
    double lmax = -1;
    std::size_t scelto = 0;
    for (std::size_t i = 0; i < s.Scena.Segmenti.size(); ++i) {
        if (s.IdSegmenti[i] <= 0)
            continue;
        const auto a = cam.Proietta(s.Scena.Segmenti[i].a, s.Scena.Minimo, s.Scena.Massimo, w, h);
        const auto b = cam.Proietta(s.Scena.Segmenti[i].b, s.Scena.Minimo, s.Scena.Massimo, w, h);
        const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (l > lmax)
            lmax = l, scelto = i;
    }
    const auto a = cam.Proietta(s.Scena.Segmenti[scelto].a, s.Scena.Minimo, s.Scena.Massimo, w, h);
    const auto b = cam.Proietta(s.Scena.Segmenti[scelto].b, s.Scena.Minimo, s.Scena.Massimo, w, h);
    const int32_t trovato = ElementoSottoPuntoVisVer(s, cam, w, h, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2);
    // Another member may cross the same pixel nearer to the eye; then it is
    // a member too.
    EXPECT_GT(trovato, 0);
    EXPECT_LT(trovato, 200000);
    EXPECT_EQ(ElementoSottoPuntoVisVer(s, cam, w, h, -50, -50), 0);
}

// Column drifts come from the element drift file, which names each column
// member by its global number: the largest absolute drift of the column's
// members (-0.8 and 0.5 give 0.8), 0 for a column none of whose members is
// there, walls' entries left aside; the damage-limit drifts only when the
// drift check is made element by element.
TEST(VisualizzatoreVerifiche, SpostamentiPilastriDalFileDegliElementi)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    const auto colonne = RecordVisVer<checkdata::TColonna>(t.E->Base);
    ASSERT_GE(colonne.size(), 2u);
    const auto& a = colonne[0]->Aste;
    ASSERT_GE(a.Conta(), 1);
    const int32_t g1 = a.Id[1].Glob;
    const int32_t g2 = a.Conta() >= 2 ? a.Id[2].Glob : colonne[1]->Aste.Id[1].Glob;
    std::vector<TVerificaSLD_Elemento> el(3);
    el[0].Tipo = 0, el[0].Num1 = el[0].Num2 = g1, el[0].VxRel = -0.8f, el[0].VyRel = 0.1f;
    el[1].Tipo = 0, el[1].Num1 = el[1].Num2 = g2, el[1].VxRel = 0.5f, el[1].VyRel = -0.3f;
    el[2].Tipo = 1, el[2].Num1 = g1, el[2].Num2 = g1 + 1, el[2].VxRel = 9.0f;
    TVerificaSLD::ScriviElementi(t.E->Base + SuffissoElementiSLD(3), el);
    TVerificaSLD::ScriviElementi(t.E->Base + SuffissoElementiSLD(0), el);
    // Written as the drift check writes them: stamped with the run's others.
    checkdata::RinnovaTimbroFamiglie(t.E->Base, {checkdata::TFamigliaRecord::Spostamenti});
    TDatiVerFamiglia x, y, sld;
    CaricaRisultatiPilastri(t.E->Base, SceltaVisVer(Vis_SLErx, 1), false, x);
    CaricaRisultatiPilastri(t.E->Base, SceltaVisVer(Vis_SLEry, 1), false, y);
    ASSERT_EQ(x.size(), colonne.size() + 1);
    EXPECT_TRUE(x[1].Pre);
    EXPECT_FLOAT_EQ(x[1].Val, 0.8f);
    EXPECT_FLOAT_EQ(y[1].Val, a.Conta() >= 2 ? 0.3f : 0.1f);
    // A column without drift entries: present with 0.
    std::size_t senza = 0;
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        bool ha = false;
        for (int32_t m = 1; m <= colonne[k]->Aste.Conta(); ++m)
            ha = ha || colonne[k]->Aste.Id[static_cast<std::size_t>(m)].Glob == g1 ||
                 colonne[k]->Aste.Id[static_cast<std::size_t>(m)].Glob == g2;
        if (!ha && colonne[k]->EsitoVerifica != checkdata::EV_None) {
            senza = k + 1;
            break;
        }
    }
    ASSERT_GT(senza, 0u);
    EXPECT_TRUE(x[senza].Pre);
    EXPECT_EQ(x[senza].Val, 0.0f);
    auto s = SceltaVisVer(Vis_SLDx, 1);
    s.Stato.SldTipoVerifica = 0;
    CaricaRisultatiPilastri(t.E->Base, s, false, sld);
    EXPECT_FALSE(sld[1].Pre);
    s.Stato.SldTipoVerifica = 1;
    CaricaRisultatiPilastri(t.E->Base, s, false, sld);
    EXPECT_FLOAT_EQ(sld[1].Val, 0.8f);
    fs::remove(t.E->Base + SuffissoElementiSLD(3));
    fs::remove(t.E->Base + SuffissoElementiSLD(0));
    checkdata::RinnovaTimbroFamiglie(t.E->Base, {checkdata::TFamigliaRecord::Spostamenti});
}

// Walls of the example of walls on a raft: the overall outcome of every
// record, and the ultimate outcome of the walls checked by elements (every
// element of the mesh satisfied, and the stability check) read back from the
// record's own blocks.
namespace {
// The example of walls on a raft calculated, generated and checked once.
esempio_test::TEsempioCalcolato* EsempioParetiVisVer()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("visver_pareti", true);
        if (!e->Riuscito)
            return e.get();
        checkdata::ImpostaNomeFileTmp(e->Base);
        GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    return e.get();
}
} // namespace

TEST(VisualizzatoreVerifiche, CaricatorePareti)
{
    auto* e = EsempioParetiVisVer();
    ASSERT_TRUE(e->Riuscito);
    const auto pareti = RecordVisVer<checkdata::TParete>(e->Base);
    ASSERT_FALSE(pareti.empty());
    TDatiVerFamiglia esito, slu;
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, esito);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLU_Esito_Verifiche), false, slu);
    ASSERT_EQ(esito.size(), pareti.size() + 1);
    int perElementi = 0;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        ASSERT_EQ(esito[k + 1].Pre, p.EsitoVerifica != checkdata::EV_None) << k;
        if (!esito[k + 1].Pre)
            continue;
        EXPECT_EQ(esito[k + 1].Val, p.EsitoVerifica == checkdata::EV_KO ? 0.0f : 1.0f) << k;
        if (p.Mater != checkdata::MatCA || !p.NewVer || !p.New_Slu.Eseguita)
            continue;
        bool ok = true;
        for (const auto& el : p.New_Slu.DatiVer.DOP)
            ok = ok && (el.Get<uint8_t>(checkdata::TDatiOut_Elem::EsitoV) & 0x7F) == 1;
        if (p.New_Slu.Eseguita_Inst)
            ok = ok && p.New_Slu.DatiVer_Inst.EsitoOut;
        ASSERT_TRUE(slu[k + 1].Pre) << k;
        EXPECT_EQ(slu[k + 1].Val, ok ? 1.0f : 0.0f) << k;
        ++perElementi;
    }
    EXPECT_GT(perElementi, 0);

    // Bending and shear of the concrete walls of the newer kind: the
    // smallest ratios and the largest shear of their sections as the check
    // wrote them (in-plane bending, across the wall where computed); a
    // ratio below 1 goes with a failed wall.
    TDatiVerFamiglia fle, tag, vsd;
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLU_Pre_Fle_Coef_Sic), false, fle);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLU_Taglio_Coef_Sic), false, tag);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLU_Taglio_Val), false, vsd);
    int conRapporti = 0;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        if (p.Mater != checkdata::MatCA || !p.NewVer || !p.New_Slu.Eseguita || p.New_Slu.DatiVer.DOP.empty()) {
            EXPECT_FALSE(fle[k + 1].Pre && p.Mater != checkdata::MatCA) << k;
            continue;
        }
        float f = std::numeric_limits<float>::max(), t = f, v = 0;
        for (const auto& el : p.New_Slu.DatiVer.DOP) {
            // A lintel end (walls with openings) keeps its own layout,
            // marked in its first byte.
            if (el.data()[PezzoTraveAperture::Tipo] == PezzoTraveAperture::MarcaTrave &&
                std::fabs(el.Get<float>(PezzoPareteCA::Z)) < 1e-20f) {
                f = std::min(f, el.Get<float>(PezzoTraveAperture::CoeffFless));
                t = std::min(t, el.Get<float>(PezzoTraveAperture::CoeffTaglio));
                v = std::max(v, std::fabs(el.Get<float>(PezzoTraveAperture::VEd)));
                continue;
            }
            f = std::min(f, el.Get<float>(PezzoPareteCA::CoeffFless));
            if (el.Get<float>(PezzoPareteCA::CoeffFuoriPiano) > 0)
                f = std::min(f, el.Get<float>(PezzoPareteCA::CoeffFuoriPiano));
            t = std::min(t, el.Get<float>(PezzoPareteCA::CoeffTaglio));
            v = std::max(v, std::fabs(el.Get<float>(PezzoPareteCA::VEd)));
        }
        ASSERT_TRUE(fle[k + 1].Pre && tag[k + 1].Pre && vsd[k + 1].Pre) << k;
        EXPECT_FLOAT_EQ(fle[k + 1].Val, f) << k;
        EXPECT_FLOAT_EQ(tag[k + 1].Val, t) << k;
        EXPECT_FLOAT_EQ(std::fabs(vsd[k + 1].Val), v) << k;
        EXPECT_GT(v, 0.0f) << k;
        if (fle[k + 1].Val < 1 || tag[k + 1].Val < 1) {
            EXPECT_EQ(slu[k + 1].Val, 0.0f) << k;
        }
        ++conRapporti;
    }
    EXPECT_GT(conRapporti, 0);

    // The assessment's values of a wall: none found on a new building (no
    // wall shows a PGA or a brittle/ductile class); a copy of the first
    // wall written with a life-safety PGA of 0.21 g found, a damage-limit
    // one not found, classified brittle, shows them.
    TDatiVerFamiglia slv, sld, fragili;
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLV_pgaLamda), false, slv);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_Pga_Fragili_Duttili), false, fragili);
    for (std::size_t k = 1; k < slv.size(); ++k)
        EXPECT_FALSE(slv[k].Pre || fragili[k].Pre) << k;
    const fs::path copia = fs::path(e->Base).parent_path() / "visver_pareti_pga";
    fs::create_directories(copia);
    const std::string baseCopia = (copia / "Archivio").string();
    for (const char* suf : {".Pareti", ".Pareti_RisVer"})
        if (fs::exists(e->Base + suf))
            fs::copy_file(e->Base + suf, baseCopia + suf, fs::copy_options::overwrite_existing);
    checkdata::ImpostaNomeFileTmp(baseCopia);
    {
        auto p = std::make_unique<checkdata::TParete>();
        checkdata::TParete::FileApri(false);
        p->FileRead(0);
        p->PGALamda_Slv.Azzera();
        p->PGALamda_Slv.VetPga[2] = 0.21;
        p->PGALamda_SldRig.Azzera();
        p->TipoElementoPGA = 1;
        p->FileWrite(0);
        checkdata::TParete::FileChiudi();
    }
    CaricaRisultatiPareti(baseCopia, SceltaVisVer(Vis_SLV_pgaLamda), false, slv);
    CaricaRisultatiPareti(baseCopia, SceltaVisVer(Vis_SLDpgaLamda), false, sld);
    CaricaRisultatiPareti(baseCopia, SceltaVisVer(Vis_Pga_Fragili_Duttili), false, fragili);
    checkdata::ImpostaNomeFileTmp(e->Base);
    ASSERT_TRUE(slv[1].Pre);
    EXPECT_FLOAT_EQ(slv[1].Val, 0.21f);
    EXPECT_FALSE(sld[1].Pre);
    ASSERT_TRUE(fragili[1].Pre);
    EXPECT_EQ(fragili[1].Val, 1.0f);
    EXPECT_FALSE(slv.size() > 2 && slv[2].Pre);
}

namespace {

checkdata::TDatiArm ArmaturaElementoTestVisVer(const checkdata::TDatiOut_Elem& el, std::size_t off)
{
    checkdata::TDatiArm a{};
    std::memcpy(&a, el.data() + off, sizeof a);
    return a;
}

double AreaPassoTestVisVer(const checkdata::TDatiArm& a)
{
    // round(100 / spacing) bars of one layer in a metre of wall.
    if (a.DiametroProgetto == 0 || !(a.Interax > 0))
        return 0;
    return std::nearbyint(100.0 / a.Interax) * std::numbers::pi * a.DiametroProgetto * a.DiametroProgetto / 4.0;
}

void ScriviSingleTestVisVer(uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); }

} // namespace

// The rest of the wall loader on the walls example: the reinforcement per
// metre and its ratio, the service stresses and cracks of the storey
// design, each equal to what the wall's record holds; a hand case (12 mm
// at 20 cm and 10 mm at 25 cm on 20 cm: 8.80 cm2 and 0.44 %, see
// riferimenti/visualizzatore_armatura_pareti.py), service values written
// into a copy of a record, and the drifts of the element drift file.
TEST(VisualizzatoreVerifiche, CaricatoreParetiArmatureEsercizioSpostamenti)
{
    auto* e = EsempioParetiVisVer();
    ASSERT_TRUE(e->Riuscito);
    const auto pareti = RecordVisVer<checkdata::TParete>(e->Base);
    ASSERT_FALSE(pareti.empty());
    TDatiVerFamiglia area, dens, tcoef, tcls, tacc, fcoef, wk, sle;
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_Area_Ferri, 0), false, area);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_Densita_Ferri, 0), false, dens);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLE_Tensioni_Coef_Sic, 3), false, tcoef);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLE_Tensioni_CLS, 3), false, tcls);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLE_Tensioni_Acciaio, 3), false, tacc);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLE_Fessurazione_Coef_Sic, 3), false, fcoef);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLE_Fessurazione_Wk, 3), false, wk);
    CaricaRisultatiPareti(e->Base, SceltaVisVer(Vis_SLE_Esito_Verifiche, 3), false, sle);
    int conArmatura = 0, conEsercizio = 0;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        const std::size_t i = k + 1;
        if (p.EsitoVerifica == checkdata::EV_None || p.Mater != checkdata::MatCA || !p.NewVer ||
            !p.New_Slu.Eseguita || p.New_Slu.DatiVer.DOP.empty()) {
            EXPECT_FALSE(area[i].Pre && p.Mater != checkdata::MatCA) << k;
            continue;
        }
        double a = 0;
        for (const auto& el : p.New_Slu.DatiVer.DOP)
            a += AreaPassoTestVisVer(ArmaturaElementoTestVisVer(el, ElemPareteCA::ArmOr)) +
                 AreaPassoTestVisVer(ArmaturaElementoTestVisVer(el, ElemPareteCA::ArmV));
        a /= static_cast<double>(p.New_Slu.DatiVer.DOP.size());
        // Sections without bars: absent (grey), not 0.
        ASSERT_EQ(area[i].Pre, a > 0) << k;
        ASSERT_EQ(dens[i].Pre, a > 0) << k;
        if (a > 0) {
            EXPECT_NEAR(area[i].Val, a / 100, 1e-4) << k;
            EXPECT_NEAR(dens[i].Val, a / (100 * p.Spess), 1e-5) << k;
            ++conArmatura;
        }
        // Service results: the flags and blocks the storey design wrote.
        bool t = false, f = false, ok = true;
        float rt = std::numeric_limits<float>::max(), rf = rt, sc = 0, ss = 0, w = 0;
        for (const auto& el : p.New_Slu.DatiVer.DOP) {
            const uint8_t* x = el.data();
            const std::size_t te[3] = {ElemPareteCA::TE_R, ElemPareteCA::TE_F, ElemPareteCA::TE_QP};
            const std::size_t fe[3] = {ElemPareteCA::Fess_R, ElemPareteCA::Fess_F, ElemPareteCA::Fess_QP};
            for (std::size_t c = 0; c < 3; ++c) {
                if (x[ElemPareteCA::Effettuate + ElemPareteCA::EffTens + c]) {
                    t = true;
                    rt = std::min(rt, el.Get<float>(te[c] + 28));
                    sc = std::max(sc, el.Get<float>(te[c] + 24));
                    if (std::fabs(el.Get<float>(te[c] + 20)) > std::fabs(ss))
                        ss = el.Get<float>(te[c] + 20);
                    ok = ok && x[te[c] + 36] != 0;
                }
                if (x[ElemPareteCA::Effettuate + ElemPareteCA::EffFess + c]) {
                    f = true;
                    rf = std::min(rf, el.Get<float>(fe[c] + 20));
                    w = std::max(w, el.Get<float>(fe[c] + 16));
                    ok = ok && el.Get<float>(fe[c] + 20) >= 1;
                }
            }
        }
        EXPECT_EQ(tcoef[i].Pre, t) << k;
        EXPECT_EQ(fcoef[i].Pre, f) << k;
        EXPECT_EQ(sle[i].Pre, t || f) << k;
        if (t) {
            EXPECT_FLOAT_EQ(tcoef[i].Val, rt) << k;
            EXPECT_FLOAT_EQ(tcls[i].Val, sc) << k;
            EXPECT_FLOAT_EQ(tacc[i].Val, ss) << k;
        }
        if (f) {
            EXPECT_FLOAT_EQ(fcoef[i].Val, rf) << k;
            EXPECT_FLOAT_EQ(wk[i].Val, w) << k;
        }
        if (t || f) {
            EXPECT_EQ(sle[i].Val, ok ? 1.0f : 0.0f) << k;
            ++conEsercizio;
        }
    }
    EXPECT_GT(conArmatura, 0);
    // The example runs no service checks of its walls: the written copy
    // below carries them.
    (void)conEsercizio;

    // A copy of the first checked wall of the newer kind with known bars and
    // service values.
    std::size_t scelta = pareti.size();
    for (std::size_t k = 0; k < pareti.size() && scelta == pareti.size(); ++k)
        if (pareti[k]->EsitoVerifica != checkdata::EV_None && pareti[k]->Mater == checkdata::MatCA &&
            pareti[k]->NewVer && pareti[k]->New_Slu.Eseguita && pareti[k]->New_Slu.DatiVer.DOP.size() >= 2)
            scelta = k;
    ASSERT_LT(scelta, pareti.size());
    const fs::path copia = fs::path(e->Base).parent_path() / "visver_pareti_mano";
    fs::create_directories(copia);
    const std::string baseCopia = (copia / "Archivio").string();
    for (const char* suf : {".Pareti", ".Pareti_RisVer"})
        fs::copy_file(e->Base + suf, baseCopia + suf, fs::copy_options::overwrite_existing);
    checkdata::ImpostaNomeFileTmp(baseCopia);
    {
        auto p = std::make_unique<checkdata::TParete>();
        checkdata::TParete::FileApri(false);
        p->FileRead(static_cast<int64_t>(scelta));
        p->Spess = 20;
        for (auto& el : p->New_Slu.DatiVer.DOP) {
            checkdata::TDatiArm ao{}, av{};
            ao.DiametroProgetto = 12, ao.Interax = 20;
            av.DiametroProgetto = 10, av.Interax = 25;
            std::memcpy(el.data() + ElemPareteCA::ArmOr, &ao, sizeof ao);
            std::memcpy(el.data() + ElemPareteCA::ArmV, &av, sizeof av);
            for (std::size_t c = 0; c < 6; ++c)
                el.data()[ElemPareteCA::Effettuate + ElemPareteCA::EffTens + c] = 0;
        }
        // Section 0: rare stresses passed (S 1.4, σc 80, σs -1500) and
        // frequent cracks (wk 0.25 mm, S 1.2); section 1: quasi-permanent
        // stresses failed (S 0.9, σc 95, σs 1700).
        uint8_t* x0 = p->New_Slu.DatiVer.DOP[0].data();
        uint8_t* x1 = p->New_Slu.DatiVer.DOP[1].data();
        x0[ElemPareteCA::Effettuate + ElemPareteCA::EffTens + 0] = 1;
        ScriviSingleTestVisVer(x0, ElemPareteCA::TE_R + 20, -1500);
        ScriviSingleTestVisVer(x0, ElemPareteCA::TE_R + 24, 80);
        ScriviSingleTestVisVer(x0, ElemPareteCA::TE_R + 28, 1.4f);
        x0[ElemPareteCA::TE_R + 36] = 1;
        x0[ElemPareteCA::Effettuate + ElemPareteCA::EffFess + 1] = 1;
        ScriviSingleTestVisVer(x0, ElemPareteCA::Fess_F + 16, 0.25f);
        ScriviSingleTestVisVer(x0, ElemPareteCA::Fess_F + 20, 1.2f);
        x1[ElemPareteCA::Effettuate + ElemPareteCA::EffTens + 2] = 1;
        ScriviSingleTestVisVer(x1, ElemPareteCA::TE_QP + 20, 1700);
        ScriviSingleTestVisVer(x1, ElemPareteCA::TE_QP + 24, 95);
        ScriviSingleTestVisVer(x1, ElemPareteCA::TE_QP + 28, 0.9f);
        x1[ElemPareteCA::TE_QP + 36] = 0;
        p->FileWrite(static_cast<int64_t>(scelta));
        checkdata::TParete::FileChiudi();
    }
    const std::size_t i = scelta + 1;
    auto carica = [&](TVisVerifiche v, uint8_t g) {
        TDatiVerFamiglia d;
        CaricaRisultatiPareti(baseCopia, SceltaVisVer(v, g), false, d);
        EXPECT_TRUE(i < d.size() && d[i].Pre) << DescrVisVerifiche[v].Descr;
        return i < d.size() ? d[i].Val : -1.0f;
    };
    EXPECT_NEAR(carica(Vis_Area_Ferri, 0), 8.796459f, 1e-5);
    EXPECT_NEAR(carica(Vis_Densita_Ferri, 0), 0.439823f, 1e-6);
    EXPECT_FLOAT_EQ(carica(Vis_SLE_Tensioni_Coef_Sic, 3), 0.9f);
    EXPECT_FLOAT_EQ(carica(Vis_SLE_Tensioni_CLS, 3), 95.0f);
    EXPECT_FLOAT_EQ(carica(Vis_SLE_Tensioni_Acciaio, 3), 1700.0f);
    EXPECT_FLOAT_EQ(carica(Vis_SLE_Fessurazione_Coef_Sic, 3), 1.2f);
    EXPECT_FLOAT_EQ(carica(Vis_SLE_Fessurazione_Wk, 3), 0.25f);
    EXPECT_FLOAT_EQ(carica(Vis_SLE_Esito_Verifiche, 3), 0.0f);

    // Drifts: the element drift file names a model wall by its storey and
    // its two fixed lines (either order). The chosen wall's first model
    // wall drifts -0.8 cm in X; a record of another storey on the same lines
    // is not its own; a wall with no record shows 0.
    const auto& l = pareti[scelta]->Elem;
    ASSERT_GE(l.Conta(), 1);
    std::vector<TVerificaSLD_Elemento> el(2);
    el[0].Tipo = 1;
    el[0].Piano = l.Id[1].LocPia;
    el[0].Num1 = l.Nodi[2];
    el[0].Num2 = l.Nodi[1];
    el[0].VxRel = -0.8f;
    el[0].VyRel = 0.3f;
    el[1] = el[0];
    el[1].Piano = l.Id[1].LocPia + 7;
    el[1].VxRel = 5;
    TVerificaSLD::ScriviElementi(baseCopia + SuffissoElementiSLD(3), el);
    TDatiVerFamiglia sx, sy;
    CaricaRisultatiPareti(baseCopia, SceltaVisVer(Vis_SLErx, 1), false, sx);
    CaricaRisultatiPareti(baseCopia, SceltaVisVer(Vis_SLEry, 1), false, sy);
    checkdata::ImpostaNomeFileTmp(e->Base);
    ASSERT_TRUE(sx[i].Pre && sy[i].Pre);
    EXPECT_FLOAT_EQ(sx[i].Val, 0.8f);
    EXPECT_FLOAT_EQ(sy[i].Val, 0.3f);
    for (std::size_t k = 1; k < sx.size(); ++k)
        if (k != i && pareti[k - 1]->EsitoVerifica != checkdata::EV_None) {
            EXPECT_TRUE(sx[k].Pre) << k;
            if (pareti[k - 1]->Elem.Id[1].LocPia != l.Id[1].LocPia) {
                EXPECT_EQ(sx[k].Val, 0.0f) << k;
            }
        }
}

// The floor-plan schema on the framed example: every cell takes the colour
// of its element's value (the outcome of its record), the columns of the
// storey are squares of their 50 x 50 section centred on a fixed line, the
// fixed line and the frame are found under a point, and the cell under a
// column's line is the column's (or its joint's).
TEST(VisualizzatoreVerifiche, SchemaPiantaColorato)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    const auto& m = t.E->Modello;
    TDatiVer dati;
    CaricaRisultati(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, dati);
    const auto o = TutteSpuntateVisVer();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    const TSchemaPiantaVisVer s = CreaSchemaPiantaVisVer(m, t.E->Base, 1, 0, Vis_Esito_Verifiche, dati, sc, o);
    ASSERT_EQ(static_cast<int>(s.Fili.size()), m.FiliFissi.numFili());
    ASSERT_EQ(static_cast<int>(s.Telai.size()), m.Telai.numElems());
    ASSERT_FALSE(s.Celle.empty());
    int colonne = 0, colorate = 0;
    for (const auto& c : s.Celle) {
        TVisVerSelElem f;
        int32_t n;
        DecodificaNumElem(c.Id, f, n);
        EXPECT_EQ(c.Colore, ColoreElementoVisVer(f, n, Vis_Esito_Verifiche, dati, sc, o)) << c.Id;
        if (c.Colore == ColoreEsitoOk || c.Colore == ColoreEsitoKo)
            ++colorate;
        if (f != TVisVerSelElem::SelElem_Pilastri)
            continue;
        double cx = 0, cy = 0;
        for (const auto& q : c.Contorno)
            cx += q[0] / static_cast<double>(c.Contorno.size()), cy += q[1] / static_cast<double>(c.Contorno.size());
        EXPECT_NEAR(c.Area, 2500.0, 1.0) << c.Id;
        int filo = 0, telaio = 0;
        IdentificaSchemaVisVer(s, cx, cy, filo, telaio);
        ASSERT_GT(filo, 0) << c.Id;
        EXPECT_NEAR(s.Fili[static_cast<std::size_t>(filo - 1)].X, cx, 30.0);
        EXPECT_NEAR(s.Fili[static_cast<std::size_t>(filo - 1)].Y, cy, 30.0);
        TVisVerSelElem fc;
        int32_t nc;
        DecodificaNumElem(CellaSchemaVisVer(s, cx, cy), fc, nc);
        // Inside the column its own cell, not its joint's mark.
        EXPECT_EQ(fc, TVisVerSelElem::SelElem_Pilastri) << c.Id;
        ++colonne;
    }
    EXPECT_GT(colonne, 0);
    EXPECT_GT(colorate, 0);
    // Largest first, so the smaller cells are drawn over the larger; the
    // joints' outlines last.
    auto nodo = [](const TCellaSchemaVisVer& c) { return c.Id >= 800000 && c.Id < 900000; };
    for (std::size_t k = 1; k < s.Celle.size(); ++k) {
        EXPECT_LE(nodo(s.Celle[k - 1]), nodo(s.Celle[k]));
        if (nodo(s.Celle[k - 1]) == nodo(s.Celle[k])) {
            EXPECT_GE(s.Celle[k - 1].Area, s.Celle[k].Area);
        }
    }
    // Frames: all visible with every frame shown, one only when one is shown.
    if (!s.Telai.empty()) {
        const auto s1 = CreaSchemaPiantaVisVer(m, t.E->Base, 1, 1, Vis_Esito_Verifiche, dati, sc, o);
        for (const auto& tl : s1.Telai)
            EXPECT_EQ(tl.Visibile, tl.Num == 1);
    }
    // Far from everything: no fixed line, no frame, no cell.
    int filo = -1, telaio = -1;
    IdentificaSchemaVisVer(s, s.MaxX + 1000, s.MaxY + 1000, filo, telaio);
    EXPECT_EQ(filo, 0);
    EXPECT_EQ(telaio, 0);
    EXPECT_EQ(CellaSchemaVisVer(s, s.MaxX + 1000, s.MaxY + 1000), 0);
}

// A joint highlighted (clicked or searched) highlights the members its
// check took: the columns below and above and the beams of its quadrants,
// as its record names them by global number; the others stay plain.
TEST(VisualizzatoreVerifiche, NodoEvidenziatoConLeSueAste)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodi = RecordVisVer<checkdata::TNodoStru>(t.E->Base);
    // A joint with a column below and a beam: one of the first storey.
    std::size_t k = 0;
    while (k < nodi.size() && !(nodi[k]->NumPilInf > 0 && nodi[k]->TraQuad1.NumAstaGlob > 0))
        ++k;
    ASSERT_LT(k, nodi.size());
    const auto& aste = t.E->Modello.GestioneAste;
    std::set<int32_t> attesi;
    for (const int32_t g : {nodi[k]->NumPilInf, nodi[k]->NumPilSup, nodi[k]->TraQuad1.NumAstaGlob,
                            nodi[k]->TraQuad2.NumAstaGlob, nodi[k]->TraQuad3.NumAstaGlob, nodi[k]->TraQuad4.NumAstaGlob}) {
        if (g <= 0)
            continue;
        const auto a = aste.getAstaGlob(g);
        const int32_t num = a.IndiceVerifica;
        attesi.insert(nubrel::AstaOrizzontale(a.TipoAsta) ? num : 100000 + num);
    }
    ASSERT_GE(attesi.size(), 2u);
    TDatiVer dati;
    CaricaRisultati(t.E->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, dati);
    const auto o = TutteSpuntateVisVer();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    auto evidenziati = [&](const TOpzioniDisegnoVisVer& d) {
        const auto s = CreaScenaVisVer(t.E->Modello, t.E->Base, Vis_Esito_Verifiche, dati, sc, o, d);
        // A highlighted segment follows its halo (id 0, the halo colour).
        std::set<int32_t> r;
        for (std::size_t i = 0; i + 1 < s.Scena.Segmenti.size(); ++i)
            if (s.IdSegmenti[i] == 0 && s.Scena.Segmenti[i].colore == 0xFFFFD800u && s.IdSegmenti[i + 1] > 0 &&
                s.IdSegmenti[i + 1] < 200000)
                r.insert(s.IdSegmenti[i + 1]);
        return r;
    };
    TOpzioniDisegnoVisVer d;
    d.Sezioni = false;   // members as lines, highlighted by their halo
    d.IdEvidenziato = IdElementoVisVer(TVisVerSelElem::SelElem_NodiStru, static_cast<int32_t>(k + 1));
    EXPECT_EQ(evidenziati(d), attesi);
    // Found by "Evidenzia" with the joint's number: the same members.
    TOpzioniDisegnoVisVer cerca;
    cerca.Sezioni = false;
    cerca.FamigliaCercata = TVisVerSelElem::SelElem_NodiStru;
    cerca.NumeroCercato = static_cast<int32_t>(k + 1);
    EXPECT_EQ(evidenziati(cerca), attesi);
    // Nothing highlighted: no member is.
    TOpzioniDisegnoVisVer nessuno;
    nessuno.Sezioni = false;
    EXPECT_TRUE(evidenziati(nessuno).empty());
    // Members as boxes: the joint's members highlighted by yellow outlines.
    d.Sezioni = true;
    const auto sb = CreaScenaVisVer(t.E->Modello, t.E->Base, Vis_Esito_Verifiche, dati, sc, o, d);
    std::set<int32_t> contornati;
    for (std::size_t i = 0; i < sb.Scena.Poligoni.size(); ++i)
        if (!sb.Scena.Poligoni[i].Riempito && sb.Scena.Poligoni[i].colore == 0xFFFFD800u && sb.IdPoligoni[i] > 0 &&
            sb.IdPoligoni[i] < 200000)
            contornati.insert(sb.IdPoligoni[i]);
    EXPECT_EQ(contornati, attesi);
}

// Solid and wire views: in the solid view walls, rafts and floors are
// filled faces and a joint is the box of its panel (the column's plan size,
// down by its deepest beam); in the wire view every surface is its outline
// alone, in the element's colour and still picked along its sides, and a
// joint the 3D panel's sphere. The joint's top is in its result's colour, its
// sides in darker shades of it.
TEST(VisualizzatoreVerifiche, VisioneSolidaEFilDiFerro)
{
    auto* e = EsempioParetiVisVer();
    ASSERT_TRUE(e && e->Riuscito);
    TDatiVer dati;
    CaricaRisultati(e->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, dati);
    const auto o = TutteSpuntateVisVer();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    TOpzioniDisegnoVisVer solida, filo;
    filo.Solida = false;
    const auto s = CreaScenaVisVer(e->Modello, e->Base, Vis_Esito_Verifiche, dati, sc, o, solida);
    const auto w = CreaScenaVisVer(e->Modello, e->Base, Vis_Esito_Verifiche, dati, sc, o, filo);
    auto famiglia = [](int32_t id) {
        TVisVerSelElem f;
        int32_t n;
        DecodificaNumElem(id, f, n);
        return f;
    };
    std::set<int32_t> paretiPiene, paretiLinee, nodiPunti;
    for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i)
        if (s.Scena.Poligoni[i].Riempito && famiglia(s.IdPoligoni[i]) == TVisVerSelElem::SelElem_Pareti &&
            s.IdPoligoni[i] > 0)
            paretiPiene.insert(s.IdPoligoni[i]);
    ASSERT_FALSE(paretiPiene.empty());
    // Nothing is filled in the wire view: a joint is the 3D panel's
    // sphere, a dot (a segment of no length) of 30/2 + 2 = 17 px.
    for (std::size_t i = 0; i < w.Scena.Poligoni.size(); ++i)
        EXPECT_FALSE(w.Scena.Poligoni[i].Riempito && w.IdPoligoni[i] > 0) << w.IdPoligoni[i];
    for (std::size_t i = 0; i < w.Scena.Segmenti.size(); ++i)
        if (w.IdSegmenti[i] > 0 && famiglia(w.IdSegmenti[i]) == TVisVerSelElem::SelElem_NodiStru) {
            EXPECT_EQ(w.Scena.Segmenti[i].a, w.Scena.Segmenti[i].b);
            EXPECT_FLOAT_EQ(w.Scena.Segmenti[i].spessore, 17.0f);
            nodiPunti.insert(w.IdSegmenti[i]);
        }
    ASSERT_FALSE(nodiPunti.empty());
    // Picked within its dot (half of 17 px, and 2 more) before the lines
    // through it, not beyond.
    {
        const int32_t id = *nodiPunti.begin();
        const auto it = std::find(w.IdSegmenti.begin(), w.IdSegmenti.end(), id);
        const corlin::TCameraPlot cam;
        const corlin::TProiettorePlot pr(cam, w.Scena.Minimo, w.Scena.Massimo, 1000, 800);
        const auto q = pr(w.Scena.Segmenti[static_cast<std::size_t>(it - w.IdSegmenti.begin())].a);
        EXPECT_EQ(ElementoSottoPuntoVisVer(w, cam, 1000, 800, q[0], q[1]), id);
        EXPECT_EQ(ElementoSottoPuntoVisVer(w, cam, 1000, 800, q[0] + 10, q[1]), id);
        EXPECT_NE(ElementoSottoPuntoVisVer(w, cam, 1000, 800, q[0] + 11, q[1]), id);
    }
    for (std::size_t i = 0; i < w.Scena.Segmenti.size(); ++i)
        if (w.IdSegmenti[i] > 0 && famiglia(w.IdSegmenti[i]) == TVisVerSelElem::SelElem_Pareti) {
            paretiLinee.insert(w.IdSegmenti[i]);
            // The outline in the wall's own colour.
            TVisVerSelElem f;
            int32_t n;
            DecodificaNumElem(w.IdSegmenti[i], f, n);
            const auto c = ColoreEsito(Vis_Esito_Verifiche,
                                       dati[IndiceFamiglia(f)][static_cast<std::size_t>(n)]);
            const uint32_t argb =
                0xFF000000u | (static_cast<uint32_t>(c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
            EXPECT_EQ(w.Scena.Segmenti[i].colore, argb);
        }
    EXPECT_EQ(paretiLinee, paretiPiene);

    // The joints of the solid view: boxes of the record's panel.
    const auto nodi = RecordVisVer<checkdata::TNodoStru>(e->Base);
    int scatole = 0;
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        const float bx = nodi[k]->xy_width, by = nodi[k]->xy_height, hp = nodi[k]->Altezza();
        if (!(bx > 0 && by > 0 && hp > 0))
            continue;
        const int32_t id = IdElementoVisVer(TVisVerSelElem::SelElem_NodiStru, static_cast<int32_t>(k + 1));
        double zmin = 1e30, zmax = -1e30, xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
        int facce = 0;
        for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i)
            if (s.IdPoligoni[i] == id && s.Scena.Poligoni[i].Riempito) {
                ++facce;
                for (const auto& p : s.Scena.Poligoni[i].p) {
                    zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
                    xmin = std::min(xmin, p[0]), xmax = std::max(xmax, p[0]);
                    ymin = std::min(ymin, p[1]), ymax = std::max(ymax, p[1]);
                }
            }
        ASSERT_EQ(facce, 5) << k;   // top and four sides
        // The top in the colour of the joint's outcome.
        for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
            const auto& q = s.Scena.Poligoni[i];
            if (s.IdPoligoni[i] != id || !q.Riempito ||
                !std::all_of(q.p.begin(), q.p.end(), [&](const corlin::TPunto3& x) { return x[2] == zmax; }))
                continue;
            const auto col = ColoreEsito(Vis_Esito_Verifiche,
                                         dati[IndiceFamiglia(TVisVerSelElem::SelElem_NodiStru)][k + 1]);
            EXPECT_EQ(q.colore, 0xFF000000u | (static_cast<uint32_t>(col & 0xFF) << 16) | (col & 0xFF00) |
                                    ((col >> 16) & 0xFF));
        }
        EXPECT_NEAR(zmax - zmin, hp, 1e-3);
        const double ang = nodi[k]->roll * 3.14159265358979323846 / 180;
        if (std::fabs(std::sin(2 * ang)) < 1e-6) {
            const bool ruotato = std::fabs(std::sin(ang)) > 0.5;
            EXPECT_NEAR(xmax - xmin, ruotato ? by : bx, 1e-3);
            EXPECT_NEAR(ymax - ymin, ruotato ? bx : by, 1e-3);
        }
        ++scatole;
    }
    EXPECT_GT(scatole, 0);
}

// During a run no record is read: the joints come as the run hands them
// over, those not written yet (Num 0) left out, each box the same as the
// one drawn from its record after the run.
TEST(VisualizzatoreVerifiche, NodiDallaCorsaSenzaLeggereIRecord)
{
    auto* e = EsempioParetiVisVer();
    ASSERT_TRUE(e && e->Riuscito);
    TDatiVer dati;
    CaricaRisultati(e->Base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, dati);
    const auto o = TutteSpuntateVisVer();
    const auto sc = AggiornaScalaColori(Vis_Esito_Verifiche, dati, o, TStatoVisVerifiche{});
    // The faces of each joint, by its number.
    auto facce = [&](const TOpzioniDisegnoVisVer& d) {
        const auto s = CreaScenaVisVer(e->Modello, e->Base, Vis_Esito_Verifiche, dati, sc, o, d);
        std::map<int32_t, std::vector<std::vector<corlin::TPunto3>>> r;
        for (std::size_t i = 0; i < s.Scena.Poligoni.size(); ++i) {
            TVisVerSelElem f;
            int32_t n = 0;
            DecodificaNumElem(s.IdPoligoni[i], f, n);
            if (s.IdPoligoni[i] > 0 && f == TVisVerSelElem::SelElem_NodiStru)
                r[n].push_back(s.Scena.Poligoni[i].p);
        }
        return r;
    };
    const auto dalRecord = facce(TOpzioniDisegnoVisVer{});
    ASSERT_GT(dalRecord.size(), 2u);
    const TControlliRecordVisVer senzaRecord;
    TOpzioniDisegnoVisVer corsa;
    corsa.Controlli = &senzaRecord;
    EXPECT_TRUE(facce(corsa).empty());
    // Half the joints written so far.
    const auto nodi = RecordVisVer<checkdata::TNodoStru>(e->Base);
    std::vector<TGiuntoScenaVisVer> scritti(nodi.size());
    std::set<int32_t> attesi;
    for (std::size_t k = 0; k < nodi.size(); k += 2) {
        scritti[k] = GiuntoScenaVisVer(*nodi[k], static_cast<int32_t>(k + 1));
        if (dalRecord.count(static_cast<int32_t>(k + 1)))
            attesi.insert(static_cast<int32_t>(k + 1));
    }
    corsa.Giunti = &scritti;
    const auto dallaCorsa = facce(corsa);
    std::set<int32_t> visti;
    for (const auto& [n, f] : dallaCorsa) {
        visti.insert(n);
        EXPECT_EQ(f, dalRecord.at(n)) << n;
    }
    EXPECT_EQ(visti, attesi);
}

// Rafts and plates: the values the check output in ".PlateeRis" holds, for
// the walled example's raft, against that output read here at its offsets:
// the bars of both directions (whole bars per metre), the least bending
// ratio of the two directions, the shear ratio and demand, the ultimate
// outcome from the output's codes.
TEST(VisualizzatoreVerifiche, CaricatorePlateeDallUscita)
{
    auto* e = EsempioParetiVisVer();
    ASSERT_TRUE(e && e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    std::ifstream f(e->Base + ".Platee", std::ios::binary);
    ASSERT_TRUE(f);
    std::vector<std::unique_ptr<checkdata::TPLatea>> platee;
    for (;;) {
        auto r = std::make_unique<checkdata::TPLatea>();
        if (!f.read(reinterpret_cast<char*>(r->data()), 4671))
            break;
        platee.push_back(std::move(r));
    }
    ASSERT_FALSE(platee.empty());
    auto carica = [&](TVisVerifiche v) {
        TDatiVer dati;
        CaricaRisultati(e->Base, SceltaVisVer(v), false, dati);
        return dati[IndiceFamiglia(TVisVerSelElem::SelElem_Platee)];
    };
    const auto area = carica(Vis_Area_Ferri), dens = carica(Vis_Densita_Ferri), fle = carica(Vis_SLU_Pre_Fle_Coef_Sic),
               tag = carica(Vis_SLU_Taglio_Coef_Sic), vsd = carica(Vis_SLU_Taglio_Val),
               esi = carica(Vis_SLU_Esito_Verifiche), duttili = carica(Vis_Pga_Fragili_Duttili);
    ASSERT_EQ(area.size(), platee.size() + 1);
    int confrontate = 0;
    using P = checkdata::TPLatea;
    for (std::size_t i = 0; i < platee.size(); ++i) {
        const auto& p = *platee[i];
        if (p.Get<uint8_t>(P::EsitoVerifica) == checkdata::EV_None || p.Get<uint8_t>(P::Mater) != checkdata::MatCA ||
            !p.Eseguita(P::Slu))
            continue;
        checkdata::TDatiOutput_Pia o;
        checkdata::LeggiRisultatiPlatea(checkdata::MatCA, o, p.NumPosRisultati(P::Slu));
        double a = 0;
        for (const std::size_t off : {checkdata::T_Arm_Prog::OffArmBl_X, checkdata::T_Arm_Prog::OffArmBl_YY}) {
            const auto b = checkdata::T_Arm_Prog::Leggi(o.DatiArmPia.Arm_Prog_BloccoP.data() + off);
            for (const float n : {b.NumTondEstr_ProMod, b.NumTondIntr_ProMod})
                a += std::nearbyint(n) * 3.14159265358979323846 * b.FiTond * b.FiTond / 4;
        }
        ASSERT_GT(a, 0) << i;
        ASSERT_TRUE(area[i + 1].Pre && dens[i + 1].Pre && fle[i + 1].Pre && tag[i + 1].Pre && vsd[i + 1].Pre) << i;
        EXPECT_NEAR(area[i + 1].Val, a / 100, 1e-3) << i;
        EXPECT_NEAR(dens[i + 1].Val, a / (100 * p.Get<float>(P::Spess)), 1e-5) << i;
        const float fx = o.DatiVerifiche.FlexSlu.Get<float>(16), fy = o.DatiVerifiche.FlexSlu.Get<float>(48);
        EXPECT_FLOAT_EQ(fle[i + 1].Val, std::min(fx, fy)) << i;
        EXPECT_FLOAT_EQ(tag[i + 1].Val, o.DatiVerifiche.Taglio.Get<float>(44)) << i;
        EXPECT_FLOAT_EQ(vsd[i + 1].Val, o.DatiVerifiche.Taglio.Get<float>(0)) << i;
        // The ultimate outcome agrees with the ratios: passed exactly when
        // both bending ratios and the shear ratio reach 1.
        ASSERT_TRUE(esi[i + 1].Pre);
        if (std::min({fx, fy, o.DatiVerifiche.Taglio.Get<float>(44)}) < 1) {
            EXPECT_EQ(esi[i + 1].Val, 0.0f) << i;
        }
        EXPECT_TRUE(duttili[i + 1].Pre && duttili[i + 1].Val == 1) << i;
        ++confrontate;
    }
    EXPECT_GT(confrontate, 0);
}

// The vaults' records are read from the file the check-element generation
// writes (".volte"): two vaults give two elements.
TEST(VisualizzatoreVerifiche, VolteDalFileDellaGenerazione)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visver_volte";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    {
        std::ofstream f(base + ".volte", std::ios::binary);
        std::vector<char> rec(33, 0);
        for (int k = 1; k <= 2; ++k) {
            rec[0] = 1; // storey
            rec[4] = static_cast<char>(k);
            rec[32] = static_cast<char>(k == 1 ? checkdata::EV_KO : checkdata::EV_None);
            f.write(rec.data(), static_cast<std::streamsize>(rec.size()));
        }
    }
    TDatiVerFamiglia v;
    CaricaRisultatiVolte(base, SceltaVisVer(Vis_Esito_Verifiche, 0), false, v);
    ASSERT_EQ(v.size(), 3u);
    fs::remove_all(dir);
}

// The viewer's errors name the family whose results could not be read,
// never the working file: every quoted working file of the project becomes
// the results of its family (or the project's working data), with the words
// before it in the plural; other quoted texts stay.
TEST(VisualizzatoreVerifiche, MessaggiNominanoLaFamigliaNonIlFileDiLavoro)
{
    const std::string base = "/tmp/Movra 01-01-2026 10-00-00/Archivio.mvq";
    struct TCaso {
        const char* errore;
        const char* atteso;
    };
    const std::vector<TCaso> casi = {
        {"File danneggiato o incompleto: \"Archivio.mvq.Campate\"",
         "File danneggiato o incompleto: risultati delle verifiche delle travi"},
        {"File danneggiato o incompleto: il record 12 di \"Archivio.mvq.Colonne\" è oltre la fine del file",
         "File danneggiato o incompleto: il record 12 dei risultati delle verifiche dei pilastri è oltre la fine del "
         "file"},
        {"Impossibile aprire il file \"Archivio.mvq.SolaiTC\"", "Impossibile aprire i risultati delle verifiche dei solai"},
        {"Errore di lettura del file \"/tmp/Movra 01-01-2026 10-00-00/Archivio.mvq.NodiStru\"",
         "Errore di lettura dei risultati delle verifiche dei nodi strutturali"},
        {"Errore di scrittura sul file \"/tmp/Movra 01-01-2026 10-00-00/Archivio.mvq.Relazione.rtf.tmp~\": disco pieno",
         "Errore di scrittura sui dati di lavoro del progetto: disco pieno"},
        {"\"Archivio.mvq.Pareti_RisVer\" e \"Archivio.mvq.VerificaSLEq3\"",
         "risultati delle verifiche delle pareti e risultati delle verifiche degli spostamenti"},
        {"Sezione \"T 30x60\" non trovata", "Sezione \"T 30x60\" non trovata"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.errore);
        EXPECT_EQ(TestoErroreVisVer(c.errore, base), c.atteso);
    }
    for (const char* s : {".Campate", ".Colonne", ".Pareti", ".Platee", ".SolaiTC", ".Balconi", ".Plinti",
                          ".NodiStru", ".Tamponamenti", ".volte"})
        EXPECT_FALSE(FamigliaFileVisVer(base + s).empty()) << s;
    EXPECT_EQ(FamigliaFileVisVer(base + ".Plinti"), "dei plinti");
    EXPECT_EQ(FamigliaFileVisVer(base + ".Modello"), "");
}

// Steel and timber members in the viewer: the checks keep Sd/Rd (1 or less
// satisfied), the viewer shows capacity over demand (1 or more satisfied,
// as every "Coef. Sic." result), read where the timber check writes its
// figures; under "Varie" the least factor of the blocks that ran governs.
// A steel span with resistance Sd/Rd 0.5 at SLV and 1.25 at SLC: factors
// 2.0 and 0.8, "Varie" 0.8 (the failing block). A timber span with bending
// 0.4, shear 0.25, lateral-torsional buckling 0.625, deflection 0.5 at SLV:
// 2.5, 4.0, 1.6, 2.0; a timber column with buckling 0.8: 1.25 as
// "Instabilità", nothing as "Svergolamento". No demand (0): 10000.
TEST(VisualizzatoreVerifiche, AcciaioLegnoComeCoefficienti)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "visver_acciaio_legno";
    fs::remove_all(d);
    fs::create_directories(d);
    const std::string base = (d / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    using PO = quarnet::TPontar_Output;
    using LR = quarnet::TQORVA_Result_Verifiche;
    using LO = quarnet::TQORVA_OffsetOutput;
    checkdata::TCampata::FileApri(true);
    {
        auto c = std::make_unique<checkdata::TCampata>();
        c->Mater = checkdata::MatAcciaio;
        c->EsitoVerifica = checkdata::EV_KO;
        for (auto [b, r] : {std::pair{&c->Mat_ME.Slu, 0.5f}, std::pair{&c->Mat_ME.Slc, 1.25f}}) {
            b->Eseguita = true;
            b->Output.Set<uint8_t>(PO::OffResistenzaEseguita, 1);
            b->Output.Set<float>(PO::OffRapportoResistenza, r);
        }
        // Stability run with no demand.
        c->Mat_ME.Slu.Output.Set<uint8_t>(PO::OffStabilitaEseguita, 1);
        c->FileWrite(0);
        auto l = std::make_unique<checkdata::TCampata>();
        l->Mater = checkdata::MatLegno;
        l->EsitoVerifica = checkdata::EV_OK;
        auto& o = l->Mat_LE.Slu.Risultati;
        l->Mat_LE.Slu.Eseguita = true;
        o.Set<uint8_t>(LR::OffFlessione, 1), o.Set<float>(LO::RapportoFlessione, 0.4f);
        o.Set<uint8_t>(LR::OffTaglio, 1), o.Set<float>(LO::RapportoTaglio, 0.25f);
        o.Set<uint8_t>(LO::StabilitaEseguita, 1), o.Set<float>(LO::RapportoStabilita, 0.625f);
        o.Set<uint8_t>(LO::DeformabilitaEseguita, 1), o.Set<float>(LO::RapportoDeformabilita, 0.5f);
        o.SetCompletata(true);
        l->FileWrite(1);
    }
    checkdata::TCampata::FileChiudi();
    checkdata::TColonna::FileApri(true);
    {
        auto c = std::make_unique<checkdata::TColonna>();
        c->Mater = checkdata::MatLegno;
        c->EsitoVerifica = checkdata::EV_OK;
        c->Mat_LE.Slu.Eseguita = true;
        auto& o = c->Mat_LE.Slu.Risultati;
        o.Set<uint8_t>(LO::StabilitaEseguita, 1), o.Set<float>(LO::RapportoStabilita, 0.8f);
        o.SetCompletata(true);
        c->FileWrite(0);
    }
    checkdata::TColonna::FileChiudi();

    struct TCaso {
        bool colonna;
        TVisVerifiche v;
        uint8_t gruppo;
        int elemento;
        bool presente;
        float atteso;
    } casi[] = {
        {false, Vis_Acc_Resistenza_Coef_Sic, 0, 1, true, 0.8f},
        {false, Vis_Acc_Resistenza_Coef_Sic, 2, 1, true, 2.0f},
        {false, Vis_Acc_Resistenza_Coef_Sic, 4, 1, true, 0.8f},
        {false, Vis_Acc_Stabilita_Coef_Sic, 2, 1, true, 10000.0f},
        {false, Vis_Acc_Deformabilita_Coef_Sic, 0, 1, false, 0},
        {false, Vis_Leg_Resistenza_Normale_Coef_Sic, 0, 2, true, 2.5f},
        {false, Vis_Leg_Resistenza_Tangenziale_Coef_Sic, 0, 2, true, 4.0f},
        {false, Vis_Leg_Svergolamento_Coef_Sic, 0, 2, true, 1.6f},
        {false, Vis_Leg_Instabilita_Coef_Sic, 0, 2, false, 0},
        {false, Vis_Leg_Deformabilita_Coef_Sic, 0, 2, true, 2.0f},
        {true, Vis_Leg_Instabilita_Coef_Sic, 0, 1, true, 1.25f},
        {true, Vis_Leg_Svergolamento_Coef_Sic, 0, 1, false, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(k.v) + " gruppo " + std::to_string(k.gruppo) + (k.colonna ? " colonna" : ""));
        TSceltaVisVer s;
        s.Verifica = k.v;
        s.Gruppo = k.gruppo;
        TDatiVerFamiglia out;
        if (k.colonna)
            CaricaRisultatiPilastri(base, s, false, out);
        else
            CaricaRisultatiTravi(base, s, false, out);
        ASSERT_GT(out.size(), static_cast<std::size_t>(k.elemento));
        EXPECT_EQ(out[static_cast<std::size_t>(k.elemento)].Pre, k.presente);
        if (k.presente) {
            EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(k.elemento)].Val, k.atteso);
        }
    }
    checkdata::ImpostaNomeFileTmp({});
}

// A ticked family's element without a value is drawn in the neutral colour
// of the unticked families: the scene says so, so that the legend names that
// colour; values everywhere, or the element's family unticked, say nothing.
TEST(VisualizzatoreVerifiche, SenzaValoreNellaLegenda)
{
    auto& t = EsempioVisVer();
    ASSERT_TRUE(t.E->Riuscito);
    const auto fam = IndiceFamiglia(TVisVerSelElem::SelElem_Travi);
    TDatiVer dati;
    dati[fam].resize(200);
    for (auto& e : dati[fam])
        e.Pre = true, e.Val = 0.5f;
    TOpzioniScalaVisVer o;
    o.Spuntate[fam] = true;
    TOpzioniDisegnoVisVer linee;
    linee.Sezioni = false;
    const auto scena = [&](const TOpzioniScalaVisVer& op) {
        auto d = dati;
        const auto sc = AggiornaScalaColori(Vis_SLU_Pre_Fle_Coef_Sic, d, op, TStatoVisVerifiche{});
        return CreaScenaVisVer(t.E->Modello, t.E->Base, Vis_SLU_Pre_Fle_Coef_Sic, d, sc, op, linee);
    };
    EXPECT_FALSE(scena(o).SenzaValore);
    dati[fam][1].Pre = false;
    EXPECT_TRUE(scena(o).SenzaValore);
    TOpzioniScalaVisVer nessuna;
    EXPECT_FALSE(scena(nessuna).SenzaValore);
}
