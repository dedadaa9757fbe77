// Foundation tie beams between footings: the seismic tie force from the
// reactions of the two end nodes, and the four cases it adds to every
// section of the span, so that the span is designed for ±F.
// References: tests/checks/riferimenti/geo_collegamenti.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/SpettriSito.h"

using namespace checks;

TEST(GeoCollegamenti, ForzaECasiComeAMano)
{
    double Ss = 0, Cc = 0;
    nubrel::CoefficientiSuolo(3, 0.25, 2.5, 0.4, Ss, Cc);
    EXPECT_NEAR(Ss, 1.325, 1e-12);
    double F = 0;
    ASSERT_TRUE(CalcolaSforzoCollegamentiFondazione(3, 2, F, 100000, -60000, 0.25, Ss));
    EXPECT_NEAR(F, 12720.0, 1e-6);

    checkdata::TListaCarichiSezione l(3);
    l[0].M1 = 5;
    l[1].M1 = -9;
    l[2].M1 = 7;
    for (std::size_t i = 0; i < l.size(); ++i) {
        l[i].Etichetta = 120;
        l[i].Ordinale = static_cast<int32_t>(i + 1);
    }
    AggiungiCasiCollegamento(l, F);
    ASSERT_EQ(l.size(), 7u);
    const float N[4] = {12720, 12720, -12720, -12720}, M[4] = {-9, 7, -9, 7};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto q = l[static_cast<std::size_t>(3 + k)];
        EXPECT_FLOAT_EQ(q.N, N[k]);
        EXPECT_FLOAT_EQ(q.M1, M[k]);
        EXPECT_FLOAT_EQ(q.M2, 0);
        EXPECT_FLOAT_EQ(q.V1, 0);
        EXPECT_FLOAT_EQ(q.T, 0);
        EXPECT_FLOAT_EQ(q.Etichetta, 120);
        EXPECT_EQ(q.Ordinale, 4 + k);
    }
    // No force, or an empty list: nothing added.
    AggiungiCasiCollegamento(l, 0);
    EXPECT_EQ(l.size(), 7u);
    checkdata::TListaCarichiSezione vuota;
    AggiungiCasiCollegamento(vuota, F);
    EXPECT_TRUE(vuota.empty());
}

// The framed example with its ground beam between the plinths of lines 4
// and 5 made a tie beam:
// the span is a tie beam, its force the formula's on the reactions of its
// end nodes and the site of the example (soil C, ag of the SLC), and the
// run checks it.
TEST(GeoCollegamenti, CordoloTraPlintiDellEsempio)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "geo_collegamenti", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        nubrel::PlintiSuStratiEsempio(m);
        // The ground beam 4-5 (third of storey 0) made a tie beam.
        const auto a = m.GestioneAste.getAsta1(0, 3);
        ASSERT_EQ(a.Filo1, 4);
        ASSERT_EQ(a.Filo2, 5);
        m.GestioneAste.setSottoTipo(0, 3, nubrel::TTipoElementoAsta::CordoloPlinti);
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checkdata::TCampata::FileApri(false);
    const auto n = checkdata::TCampata::FileSize();
    std::unique_ptr<checkdata::TCampata> cordolo;
    for (int64_t i = 0; i < n; ++i) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(i);
        if (c->CollPlinti)
            cordolo = std::move(c);
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(cordolo);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateFond);
    const double F = SforzoCollegamentoCampata(*cordolo, r);
    // The formula on the reactions of the two nodes.
    const auto& dg = e.Modello.DatiGenModello.StrutturaDatiGenerali;
    auto reazione = [&](int piano, int nodo) {
        nubrel::TTipoIndiceSef tipo{};
        const int ind = e.Modello.GestioneNodi.getIndiceSEF(piano, nodo, tipo);
        const auto v = r.Inviluppo().getReazNodo(ind, corlin::TV_SLV, corlin::IE_StrutturaCA);
        return std::max(std::fabs(v.Max[2]), std::fabs(v.Min[2]));
    };
    const double N1 = reazione(cordolo->PNi, cordolo->Ni), N2 = reazione(cordolo->PNf, cordolo->Nf);
    EXPECT_GT(N1, 0);
    EXPECT_GT(N2, 0);
    const auto& p = dg.Sito.Pericolosita[4];
    const double ag = p.ag;
    const double Ss = std::clamp(1.70 - 0.60 * p.F0 * ag, 1.00, 1.50);
    ASSERT_EQ(dg.Sito.CategoriaSuolo, 3);
    ASSERT_EQ(dg.Sito.CategoriaTopografica, 1);
    EXPECT_NEAR(F, 0.4 * (N1 + N2) / 2 * ag * Ss, 1e-6 * F);
    EXPECT_GT(F, 0);
    RecordProperty("F", std::to_string(F));

    // The spans of the run, the tie beam among them with its ±F cases.
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerCampateElev, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
    EXPECT_GT(c.Elementi, 0);
    EXPECT_EQ(c.NonVerificati, 0);
}
