// The masonry column over its head and foot load cases: the governing case
// and plane against the hand reference riferimenti/colonna_muratura.py
// (NTC 2018 4.5.6.2, table 4.5.III), the cases that cannot be checked, and
// a masonry column of the framed example in the check run.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/vantor/Errori.h"

using namespace checks;

TEST(ColonnaMuratura, CasoPeggioreTraTestaEPiede)
{
    struct Caso {
        double b, h;
        std::vector<TCasoColonnaMuratura> casi;
        double lambda, phi, nrd, rapporto, t, ned, es;
    };
    // 50 x 50 and 50 x 38 cm, h0 300 cm, fk 60 daN/cm², γM 2.
    const Caso tab[] = {
        {50, 50, {{40000, 100000, 20000}, {42000, -50000, 0}, {30000, 20000, -180000}, {31500, 0, 60000}},
         6.0, 0.70032, 52524.0, 0.76156, 50, 40000, 2.5},
        {50, 38, {{25000, 30000, 10000}, {0, 0, 0}}, 7.89474, 0.68957, 39305.37, 0.63605, 38, 25000, 1.2},
        // 60 x 30 cm, each plane with its own moment: the thin plane (M1)
        // governs with its own 2 cm (the larger moment's 3 cm failed it at
        // 1.0758); the thick plane takes a 12 cm eccentricity that the thin
        // one could not (beyond 0.33 t, not computable before).
        {60, 30, {{28000, 56000, 84000}}, 10.0, 0.546, 29484.0, 0.94967, 30, 28000, 2.0},
        {60, 30, {{20000, 20000, 240000}}, 5.0, 0.438, 23652.0, 0.84559, 60, 20000, 12.0},
    };
    for (const auto& c : tab) {
        const auto r = VerificaColonnaMuratura(c.b, c.h, 300, 60, 2, c.casi);
        const auto& p = r.Peggiore;
        EXPECT_NEAR(p.Lambda, c.lambda, 1e-4);
        EXPECT_NEAR(std::min(p.Phi1, p.Phi2), c.phi, 1e-4);
        EXPECT_NEAR(p.NRd, c.nrd, 0.1);
        EXPECT_NEAR(p.Rapporto, c.rapporto, 1e-4);
        EXPECT_EQ(r.T, c.t);
        EXPECT_EQ(r.NEd, c.ned);
        EXPECT_NEAR(r.Es, c.es, 1e-9);
        EXPECT_TRUE(r.Superata);
    }
    // Beyond the resistance: the first case's eccentricity under 60000 daN.
    const auto ko = VerificaColonnaMuratura(50, 50, 300, 60, 2, {{60000, 150000, 0}});
    EXPECT_NEAR(ko.Peggiore.Rapporto, 1.14233, 1e-4);
    EXPECT_FALSE(ko.Superata);
}

TEST(ColonnaMuratura, CasiNonVerificabili)
{
    const std::vector<std::vector<TCasoColonnaMuratura>> casi = {
        {},                            // no load case
        {{0, 0, 0}},                   // only empty cases
        {{20000, 0, 0}, {-500, 0, 0}}, // a tension
        {{0, 3000, 0}},                // a moment with no axial force
        {{10000, 200000, 0}},          // eccentricity 20 cm beyond 0.33 t
    };
    for (const auto& c : casi)
        EXPECT_THROW(VerificaColonnaMuratura(50, 50, 300, 60, 2, c), vantor::EMovra);
    // Slenderness over 20 and no masonry strength.
    EXPECT_THROW(VerificaColonnaMuratura(50, 50, 1100, 60, 2, {{10000, 0, 0}}), vantor::EMovra);
    EXPECT_THROW(VerificaColonnaMuratura(50, 50, 300, 0, 2, {{10000, 0, 0}}), vantor::EMovra);
}

TEST(ColonnaMuratura, NelControlloDelModello)
{
    // The framed example with one column of the first storey in solid brick
    // masonry, 50 x 50 cm (a weak masonry, fk 6 daN/cm², γM 2).
    int tMur = 0;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "colonna_muratura", [&](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& ed) {
            auto& w = ed.Generico(vantor2::TTipoMateriale::Muratura, 1);
            w.Nome = "Mattoni pieni";
            w.fk = 6, w.fk2 = 2, w.E = 60000, w.G = 24000, w.Gamma = 2, w.PesoSpecifico = 1800;
        });
        vantor2::TSezione c = m.EditorTipologie.Tipologia(1);
        ASSERT_EQ(c.Forma, 'R');
        c.Nome = "Pilastro in muratura 50x50";
        c.D[1] = c.D[2] = 50;
        c.TipoMateriale = checkdata::MatMuratura;
        c.NumMateriale = 1;
        tMur = m.AggiungiTipologia(c);
        for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
                if (m.GestioneAste.getAsta1(p, n).Sezione == 1) {
                    m.GestioneAste.setTipSezione(p, n, tMur);
                    return;
                }
    });
    ASSERT_TRUE(e->Riuscito);
    ASSERT_GT(tMur, 0);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    std::vector<std::string> messaggi;
    mv.DopoElemento = [&](TTipoFaseVerifica f, int, const TRisultatoElemento& x) {
        if (f == TTipoFaseVerifica::FaseVerColonne && x.Messaggio.find("Colonna in muratura") != std::string::npos)
            messaggi.push_back(x.Messaggio);
    };
    mv.Esegui(false);
    // Every combination in both senses of its seismic action: the sense
    // that adds the seismic moment to the gravity one puts the load outside
    // the section's middle third (es > 0.33 t = 16.5 cm), which the check
    // refuses; the other sense alone gave NEd 43 510 daN at es 14.162 cm,
    // Φ 0.26465, NRd 1984.85 daN (failed as well).
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_NE(messaggi[0].find("eccentricità dei carichi oltre 0,33 volte lo spessore"), std::string::npos)
        << messaggi[0];
    const auto& col = mv.PerFase[TTipoFaseVerifica::FaseVerColonne];
    EXPECT_EQ(col.NonVerificati, 0);

    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TColonna::FileApri(false);
    int murature = 0;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Tipologia != tMur)
            continue;
        ++murature;
        EXPECT_EQ(c->Mater, checkdata::MatMuratura);
        // Refused, so not checked, and failed: never passed.
        EXPECT_FALSE(c->Mat_Mur.Eseguita);
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_KO);
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(murature, 1);
}
