// A flanged beam span in the check run: the framed example with one of its
// upper beams given a tee section (web 30 x 50, flange 100 x 12),
// calculated, its checks generated and run. The span is checked like every
// other concrete span, its bending block written (before, the run failed it
// unchecked: "disponibile solo per sezioni rettangolari").
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <algorithm>
#include <memory>
#include <vector>

#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/members/UVerificaCampataCA.h"
#include "esempio_calcolato.h"

using namespace checks;

TEST(CampataAlaCA, NelControlloDelModello)
{
    int tTee = 0;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "campata_ala", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        vantor2::TSezione t = m.EditorTipologie.Tipologia(2);
        ASSERT_EQ(t.Forma, 'R');
        t.Forma = 'T';
        t.Nome = "Trave T 30x50 ala 100x12";
        t.D[1] = 30;
        t.D[2] = 50;
        t.D[3] = 100;
        t.D[4] = 12;
        tTee = m.AggiungiTipologia(t);
        // The first beam of the section type above the foundations.
        for (int p = 1; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 2) {
                    m.GestioneAste.setTipSezione(p, n, tTee);
                    return;
                }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(tTee, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto& fase = mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
    EXPECT_GT(fase.Elementi, 0);
    EXPECT_EQ(fase.NonVerificati, 0);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(false);
    int tee = 0;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Tipologia != tTee)
            continue;
        ++tee;
        EXPECT_TRUE(c->EsitoVerifica == checkdata::EV_OK || c->EsitoVerifica == checkdata::EV_KO);
        EXPECT_TRUE(c->Mat_CA.PreFle(0).Bool(checkdata::TCampataPreFleSLU::Eseguita));
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GE(tee, 1);
}

namespace {

// The model of the broken span below, calculated under its own weight.
std::unique_ptr<esempio_test::TEsempioCalcolato> CampataSpezzataCalcolata(const char* nome)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, nome, [&](nubrel::TInputMovra& m) {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
            ed.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
            ed.AcciaioArm(1) = vantor2::AcciaioB450C();
        });
        vantor2::TSezione p;
        p.Forma = 'R';
        p.Nome = "P30x30";
        p.NumMateriale = p.NumMateriale2 = 1;
        p.D[1] = p.D[2] = 30;
        const int tp = m.AggiungiTipologia(p);
        vantor2::TSezione t = p;
        t.Nome = "T30x50";
        t.D[1] = 30;
        t.D[2] = 50;
        const int tt = m.AggiungiTipologia(t);
        m.ImpostaPiano(1, "Piano 1", 300);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.ZonaSismica = 0; });
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(800, 0);
        m.InserisciPilastro(1, 1, tp);
        m.InserisciPilastro(2, 1, tp);
        m.InserisciTrave(1, 2, 1, tt);
        m.GestioneNodi.setVincoliEsterni(0, 1, 63);
        m.GestioneNodi.setVincoliEsterni(0, 2, 63);
        auto& aste = m.GestioneAste;
        const int n12 = m.Travi.getTrave(m.Travi.getNumTraveFF(1, 2, 1), 1).NumAsta;
        nubrel::TNodo libero;
        libero.Tipo = 1;
        libero.X = 400;
        libero.Z = m.GestioneNodi.Elem(1, 1).Z + 100;
        const int nl = m.GestioneNodi.Inserisci(1, libero, 0, false);
        auto a = aste.Elem(1, n12);
        a.Asta.Filo2 = nl;
        aste.Sostituisci(1, n12, a, 0, false);
        auto b = a;
        b.Asta.Filo1 = nl;
        b.Asta.Filo2 = 2;
        aste.Inserisci(1, b, 0, false);
        m.terminaGruppoOpInput(0);
    });
    return e;
}

} // namespace

// A broken span in the check run: a 30 x 50 beam between two 30 x 30
// columns 800 cm apart, split at a free node at mid-span raised 100 cm
// (two pieces, the second falling from the ridge), solved under its own
// weight. The check sections' abscissae run on along the developed length
// (before, they restarted at 0 on the second piece: the span looked half
// as long), the last one the developed clear span; the stirrup zones are
// a quarter of that length at each end (riferimenti/campata_spezzata_run.py).
TEST(CampataAlaCA, CampataSpezzataAscisseLungoLoSviluppo)
{
    auto e = CampataSpezzataCalcolata("campata_spezzata");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(false);
    std::vector<checkdata::TCampata> rec;
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        rec.emplace_back();
        rec.back().FileRead(k);
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_EQ(rec.size(), 1u);
    auto& c = rec[0];
    EXPECT_EQ(c.AndaturaV, checkdata::TC_Spezzata);
    ASSERT_EQ(c.Aste.Conta(), 2);
    // Each piece hypot(400, 100); the columns' 30 cm laid along the sloping
    // axis, 15 / cos a at each end.
    EXPECT_NEAR(c.Luce, 824.6211, 1e-3);
    EXPECT_NEAR(c.ConIn3D, 30.9233, 1e-3);

    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
    std::vector<TRisorseVerifica::TSezioneFlessione> sez;
    r.SezioniCampata = &sez;
    VerificaCampataCARettangolo(c, r, 30, 50);
    // Nine sections a piece, the bend's twice (end of the first, start of
    // the second), ascending along the whole span from the start face.
    ASSERT_EQ(sez.size(), 18u);
    const double L = 793.6979, passo = 49.6061;
    for (std::size_t i = 0; i < sez.size(); ++i) {
        const std::size_t q = i < 9 ? i : i - 1;
        EXPECT_NEAR(sez[i].x, passo * static_cast<double>(q), 2e-3 * static_cast<double>(q + 1)) << i;
        EXPECT_EQ(sez[i].Asta, i < 9 ? 1 : 2) << i;
        if (i > 0) {
            EXPECT_GE(sez[i].x, sez[i - 1].x) << i;
        }
    }
    // Distance along each member from its own start: the second from 0.
    EXPECT_NEAR(sez[0].DistSef, 15.4616, 1e-3);
    EXPECT_NEAR(sez[9].DistSef, 0, 1e-3);
    EXPECT_NEAR(sez.back().DistSef, 396.8490, 2e-3);
    EXPECT_NEAR(sez.back().x, L, 2e-3);
    // The stirrup zones, a quarter of the clear developed span at the ends
    // (mm in the record; with the abscissae
    // restarting on the second piece the span measured 381.39 cm and the
    // zones 953.5, 1906.9, 953.5).
    const auto t = c.Mat_CA.Taglio(0);
    const double zone[3] = {1984.2446, 3968.4892, 1984.2446};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(t.Get<float>(checkdata::TCampataTaglioSLU::Staffe + checkdata::TStaffature::OffSect +
                                 checkdata::TStaffature::DimBlocco * std::size_t(k) +
                                 checkdata::TBloccoStaffe::OffLunghezzaTratto),
                    zone[k], 0.02)
            << k;
}

// The broken span of the test above through the whole check run: its
// beam line is laid and the span checked again with the laid bars bar by
// bar, along its developed axis over the ridge (before, a line with sloping
// members was checked with its sections' counts alone and the result
// window said "non verificata barra per barra").
TEST(CampataAlaCA, CampataSpezzataVerificataBarraPerBarraNellaCorsa)
{
    auto e = CampataSpezzataCalcolata("campata_spezzata_barre");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    GeneraDatiGraficizzazione(e->Modello, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche giornale;
    mv.Giornale = &giornale;
    mv.Esegui(false);
    EXPECT_NE(giornale.Testo().find("Seconda verifica delle travi con le barre posate: 1 campate"), std::string::npos)
        << giornale.Testo().substr(0, 3000);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TCampata::FileApri(false);
    ASSERT_EQ(checkdata::TCampata::FileSize(), 1);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(0);
    checkdata::TCampata::FileChiudi();
    EXPECT_EQ(c->AndaturaV, checkdata::TC_Spezzata);
    const auto& b = c->Mat_CA.SezioniBarre[0];
    ASSERT_NE(b.Governante(), nullptr);
    std::printf("broken span bar by bar: %zu sections, governing x = %.2f cm kind %d, ratio %.3f; outcome %d\n",
                b.Sezioni.size(), static_cast<double>(b.Governante()->x), b.Governante()->Tipo,
                static_cast<double>(b.Governante()->Coeff), c->EsitoVerifica);
    EXPECT_FALSE(CampataNonVerificataBarraPerBarra(*c, 0));
    // Its sections along the developed clear span, 793.70 cm.
    float ultima = 0;
    for (const auto& z : b.Sezioni)
        ultima = std::max(ultima, z.x);
    EXPECT_NEAR(ultima, 793.6979, 0.05);
    const auto r = RisultatiCampataCA(*c);
    ASSERT_TRUE(r.Percorso("Slu/Flessione Composta") >= 0 || r.Percorso("Slv/Flessione Composta") >= 0);
    EXPECT_EQ(r.Percorso("Slu/Flessione Composta/Barre posate"), -1);
    EXPECT_EQ(r.Percorso("Slv/Flessione Composta/Barre posate"), -1);
}
