// The cores of walls meeting at their ends checked as one section in the
// check run: the stair core of the walls-on-raft example, its four walls of
// each storey given one group code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/walls/UVerificaGruppiPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

// After the run every storey's core is checked with the bars its walls'
// own checks laid (the core carries its actions many times over); the
// walls keep their own outcomes. A wall not checked leaves its core
// unchecked, never passed.
TEST(NucleiPareti, NucleoDellEsempioNelRun)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "checks_nuclei_pareti", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        // A second steel, for the horizontal bars of a storey that names it.
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto a = vantor2::AcciaioB450C();
            a.Nome = "FeB38k";
            a.fyk = 3750;
            e.AcciaioArm(2) = a;
        });
        for (int s = 1; s <= 2; ++s)
            for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
                auto w = m.Muri.getMuro(n, s);
                if (w.Spessore != 20)
                    continue;
                w.CodiceGruppo = 1;
                m.Muri.Sostituisci(s, n, w,
                                   nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri,
                                                                  nubrel::CodiceOperazione::ModificatoUno),
                                   false);
            }
    });
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPareti, false);

    checkdata::TParete::FileApri(false);
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    auto record = [&](int64_t k) -> const checkdata::TParete* {
        return k >= 0 && k < static_cast<int64_t>(pareti.size()) ? pareti[static_cast<std::size_t>(k)].get()
                                                                 : nullptr;
    };
    corlin::TPreparaDatiInviluppo inv;
    corlin::TVetDatiInviluppo def;
    m.DatiGenModello.getDatiInviluppi(def);
    inv.inizializza(def, &e->Calcolo);
    const auto esiti = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    ASSERT_EQ(esiti.size(), 2u);
    for (const auto& g : esiti) {
        SCOPED_TRACE(g.Piano);
        EXPECT_EQ(g.Gruppo, 1);
        EXPECT_TRUE(g.Eseguita) << g.Messaggio;
        ASSERT_EQ(g.Dati.Pareti.size(), 4u);
        ASSERT_EQ(g.Record.size(), 4u);
        for (const auto& w : g.Dati.Pareti) {
            EXPECT_GE(w.FiVerticali, 10);
            EXPECT_GT(w.PassoVerticali, 0.0);
        }
        for (const auto* r : {&g.Base, &g.Sommita}) {
            EXPECT_EQ(r->CodDati, 0);
            EXPECT_TRUE(std::isfinite(r->CoeffFlessione));
            ASSERT_EQ(r->Anime.size(), 4u);
        }
        // The whole core carries far more than each wall alone.
        EXPECT_TRUE(g.Verificata()) << g.Messaggio;
        EXPECT_GT(g.Base.CoeffFlessione, 5.0);
        EXPECT_NE(g.Messaggio.find("verificato come sezione unica"), std::string::npos) << g.Messaggio;
        std::printf("%s\n", g.Messaggio.c_str());
    }
    // Storeys naming FeB38k for the horizontal bars: the cores bend in the
    // vertical bars' B450C and their webs carry shear in the FeB38k bars
    // (VRds = 0.9 d Ash/s fyd cot theta: the same over fyd cot theta).
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    for (int s = 1; s <= 2; ++s) {
        pref->Piano[s].b[prefs::piano::Par_CA_Vert_Mat] = 1;
        pref->Piano[s].b[prefs::piano::Par_CA_Oriz_Mat] = 2;
    }
    const auto acciai = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record, pref.get());
    ASSERT_EQ(acciai.size(), 2u);
    const double b450 = m.EditorMateriali.AcciaioArm(1).fyd();
    EXPECT_NEAR(b450, 4500 / 1.15, 1e-3);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(acciai[i].Dati.fyd, b450, 1e-9);
        EXPECT_NEAR(acciai[i].Dati.fydO, 3750 / 1.15, 1e-3);
        EXPECT_NEAR(acciai[i].Base.CoeffFlessione, esiti[i].Base.CoeffFlessione,
                    1e-9 * esiti[i].Base.CoeffFlessione);
        ASSERT_EQ(acciai[i].Base.Anime.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = acciai[i].Base.Anime[k];
            const auto& b = esiti[i].Base.Anime[k];
            if (!(b.VEd > 0))
                continue;
            EXPECT_NEAR(a.VRds / (acciai[i].Dati.fydO * a.CotTeta), b.VRds / (b450 * b.CotTeta),
                        1e-9 * b.VRds / b450);
        }
    }
    // Its walls left out of the seismic-resistant structure (class "N"):
    // the core bends by the elastic limit at the ultimate state, not at the
    // damage state.
    for (int64_t k : esiti[0].Record)
        pareti[static_cast<std::size_t>(k)]->Sismica = false;
    const auto classeN = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    ASSERT_EQ(classeN.size(), 2u);
    EXPECT_TRUE(classeN[0].Dati.LimiteElastico);
    EXPECT_FALSE(classeN[1].Dati.LimiteElastico);
    EXPECT_LT(classeN[0].Base.CoeffFlessione, esiti[0].Base.CoeffFlessione);
    EXPECT_FALSE(VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLD, record)[0].Dati.LimiteElastico);
    for (int64_t k : esiti[0].Record)
        pareti[static_cast<std::size_t>(k)]->Sismica = true;
    // Under an assessment one wall of the ground storey's core with its
    // bars found on site in FeB38k: the core takes that steel, its
    // weakest, for both grids; the storey above keeps B450C. In a new
    // design the same bars change nothing.
    int conFerri = 0;
    for (int n = 1; n <= m.Muri.numElementi(1) && conFerri == 0; ++n)
        if (m.Muri.getMuro(n, 1).CodiceGruppo == 1)
            conFerri = n;
    ASSERT_GT(conFerri, 0);
    nubrel::TFerriMuro rilevati;
    rilevati.NumMateriale = 2;
    rilevati.Zone[nubrel::TFerriMuro::ZonaCentrale] = {8, 10, 20, 20};
    m.Muri.setFerri(conFerri, 1, rilevati, true);
    const auto progetto = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    ASSERT_EQ(progetto.size(), 2u);
    EXPECT_NEAR(progetto[0].Dati.fyd, b450, 1e-9);
    EXPECT_NEAR(progetto[0].Dati.FydOrizzontali(), b450, 1e-9);
    auto intervento = [&](nubrel::TTipoCalcoloIndicatore t) {
        m.ModificaDatiGenerali([t](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = t; });
    };
    intervento(nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    const auto esistente = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    intervento(nubrel::TTipoCalcoloIndicatore::Progetto);
    m.Muri.setFerri(conFerri, 1, nubrel::TFerriMuro{}, true);
    ASSERT_EQ(esistente.size(), 2u);
    EXPECT_NEAR(esistente[0].Dati.fyd, 3750 / 1.15, 1e-3);
    EXPECT_NEAR(esistente[0].Dati.FydOrizzontali(), 3750 / 1.15, 1e-3);
    EXPECT_NEAR(esistente[1].Dati.fyd, b450, 1e-9);
    EXPECT_NEAR(esistente[1].Dati.FydOrizzontali(), b450, 1e-9);
    // A wall not checked: its core is not checked either.
    pareti[static_cast<std::size_t>(esiti[0].Record[1])]->EsitoVerifica = checkdata::EV_None;
    const auto senza = VerificaGruppiPareteCA(m, e->Calcolo, inv, corlin::TV_SLV, record);
    ASSERT_EQ(senza.size(), 2u);
    EXPECT_FALSE(senza[0].Eseguita);
    EXPECT_FALSE(senza[0].Verificata());
    EXPECT_NE(senza[0].Messaggio.find("non verificato"), std::string::npos);
    EXPECT_TRUE(senza[1].Verificata());
    pareti[static_cast<std::size_t>(esiti[0].Record[1])]->EsitoVerifica = checkdata::EV_OK;

    // Results that lack one ground-storey wall's node rows: that core is
    // refused with its code (its forces would be zeros never computed), the
    // storey above is checked as before.
    const int piastra = m.Muri.getMuro(conFerri, 1).IndiceSef[0];
    ASSERT_GT(piastra, 0);
    auto rotto = esempio_test::CalcoloSenzaRighe(e->Calcolo, {piastra}, e->Base + "_senza_righe.calc");
    ASSERT_TRUE(rotto);
    ASSERT_FALSE(rotto->BordoPiastraPresente(piastra));
    corlin::TPreparaDatiInviluppo inv2;
    inv2.inizializza(def, rotto.get());
    const auto mancanti = VerificaGruppiPareteCA(m, *rotto, inv2, corlin::TV_SLV, record);
    ASSERT_EQ(mancanti.size(), 2u);
    EXPECT_EQ(mancanti[0].Codice, CodGruppoPareteRigheMancanti);
    EXPECT_FALSE(mancanti[0].Eseguita);
    EXPECT_FALSE(mancanti[0].Verificata());
    EXPECT_NE(mancanti[0].Messaggio.find("non verificato come sezione unica (nodi di bordo della piastra " +
                                         std::to_string(piastra) + " non presenti nei risultati del calcolo"),
              std::string::npos)
        << mancanti[0].Messaggio;
    EXPECT_EQ(mancanti[1].Codice, 0);
    EXPECT_TRUE(mancanti[1].Verificata()) << mancanti[1].Messaggio;
    EXPECT_NEAR(mancanti[1].Base.CoeffFlessione, esiti[1].Base.CoeffFlessione, 1e-9 * esiti[1].Base.CoeffFlessione);
}

// One wall of 300 x 30 cm as the group's section, 12 mm bars at most 20 cm
// apart (16 rows of two, 4.6 cm from the ends), C25/30, B450C: at N 60 000
// and M 2e7 in its plane the ultimate check passes (MRd 26 281 287.4) and
// the elastic limit of a class "N" core fails (first yield 18 194 813.1):
// riferimenti/pareti_limite_elastico.py (NTC 2018 §7.2.2, §4.1.2.3.4.2).
TEST(NucleiPareti, SezioneUnicaAlLimiteElastico)
{
    TDatiSezioneGruppoPareti d;
    TPareteGruppoSezione w;
    w.X2 = 300;
    w.t = 30;
    w.FiVerticali = 12;
    w.PassoVerticali = 20;
    w.FiOrizzontali = 10;
    w.PassoOrizzontali = 20;
    d.Pareti = {w};
    d.Copriferro = 3;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Es = 2.1e6;
    d.EpsUd = 0.0675;
    TSollSezioneGruppoPareti s;
    s.N = 60000;
    s.My = 2.0e7;
    s.V = {0.0};
    s.NParete = {60000.0};
    const auto u = VerificaSezioneGruppoPareti(d, s);
    ASSERT_EQ(u.CodDati, 0);
    EXPECT_NEAR(u.CoeffFlessione, 26281287.4 / 2.0e7, 2e-4);
    EXPECT_EQ(u.CodFlessione, 0);
    d.LimiteElastico = true;
    const auto el = VerificaSezioneGruppoPareti(d, s);
    ASSERT_EQ(el.CodDati, 0);
    EXPECT_NEAR(el.CoeffFlessione, 18194813.1 / 2.0e7, 2e-4);
    EXPECT_EQ(el.CodFlessione, CodPareteCAFlessione);
    EXPECT_FALSE(el.Verificata());
}

// A core of walls of two concretes takes the weaker one, whichever wall
// comes first (riferimenti/nucleo_calcestruzzo.py): C25/30 and C20/25 give
// fck 200, fcd 113.333 (the first wall's 141.667 before).
TEST(NucleiPareti, CalcestruzzoDellaParetePiuDebole)
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(300, 0);
    m.AggiungiFiloFisso(300, 300);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.Cls(2) = vantor2::MaterClsDaClasse(20, 25);
    });
    const int a = m.InserisciMuro(1, 2, 1, 20, 0, 1);
    const int b = m.InserisciMuro(2, 3, 1, 20, 0, 2);
    for (const auto& muri : {std::vector<int>{a, b}, std::vector<int>{b, a}}) {
        TDatiSezioneGruppoPareti d;
        CalcestruzzoGruppoPareti(m, 1, muri, d);
        EXPECT_NEAR(d.fck, 200, 1e-3);
        EXPECT_NEAR(d.fcd, 113.333333, 1e-3);
    }
}
