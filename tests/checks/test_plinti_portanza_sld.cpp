// Two faults of the direct footings' check. The code of a bearing term the
// bearing routine stopped before judging any capacity keeps that routine's
// cause, where the record read the term's generic failure. The
// damage-limit sets of a footing take the damage-limit reactions of the
// node when the damage-limit resistance is asked for: under the 2008 code
// they had no rows and every pressure read 0. Hand reference:
// riferimenti/plinti_portanza_sld.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Strati.h"

using namespace checks;

namespace {

std::vector<uint8_t> PrimoPlintoPPS(const std::string& base)
{
    const auto b = vantor::CaricaFile(base + ".Plinti");
    return std::vector<uint8_t>(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
}

// The isolated column of the example (30 x 30 cm, 300 cm, 60 000 daN at
// its head) on a footing of 400 x 400 x 60 cm under its centre, on the
// L'Aquila site of the example building, under the 2008 code.
void PlintoSismicoPPS(nubrel::TInputMovra& m)
{
    nubrel::CreaPlintoIsolatoEsempio(m);
    auto& t = m.EditorTipologiePlinti.Tipi().at(0);
    t.B = t.L = 400;
    auto p = m.Plinti.getPlinto(1, 0);
    p.EccX = 0;
    m.ImpostaPlinto(1, 0, p);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::SitoEsempio(d.Sito, nubrel::TGrigliaPericolosita::Default());
        d.Sito.qX = d.Sito.qY = 4.0f;
        d.Codici.Normativa = vantor::TNormativa::DM2008;
    });
}

} // namespace

// The code of a bearing term: a capacity short of the load is the term's
// failure, a routine stopped before any capacity keeps its own cause, and a
// factor exactly 1 passes.
TEST(PlintiPortanzaSld, CodiceDelTermine)
{
    using E = TEsitoGeotecnico;
    struct TCasoPPS {
        uint8_t esito;
        double cs;
        uint8_t termine, atteso;
    };
    const TCasoPPS casi[] = {
        {0, 1.5, 138, 0},
        {0, 1.0, 169, 0},
        {0, 0.8, 138, 138},
        {Codice(E::PortanzaInsufficiente), 0.8, 137, 137},
        {Codice(E::PortanzaInsufficiente), 1.2, 170, 170},
        {Codice(E::PianoPosaOltreStratigrafia), 0.0, 138, Codice(E::PianoPosaOltreStratigrafia)},
        {Codice(E::StratigrafiaNonValida), 0.0, 137, Codice(E::StratigrafiaNonValida)},
        {Codice(E::EccentricitaTrasversale), 0.4, 170, Codice(E::EccentricitaTrasversale)},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CodicePortanzaPlintoDiretto(c.esito, c.cs, c.termine), c.atteso)
            << int(c.esito) << " " << c.cs << " " << int(c.termine);
    EXPECT_EQ(MotivoPortanzaPlinto(0), "");
    EXPECT_EQ(MotivoPortanzaPlinto(Codice(E::PianoPosaOltreStratigrafia)), "Il piano di posa va oltre la stratigrafia.");
    EXPECT_EQ(MotivoPortanzaPlinto(Codice(E::StratigrafiaNonValida)),
              "Stratigrafia non assegnata o non corretta. Verifica non effettuata.");
    EXPECT_EQ(MotivoPortanzaPlinto(138), "Verifica a rottura generale a lungo termine non soddisfatta!");
    EXPECT_EQ(MotivoPortanzaPlinto(170), "Verifica a rottura generale a lungo termine SLD non soddisfatta!");
}

// Under the 2008 code with the damage-limit resistance asked, the
// footing's damage-limit set takes the node's damage-limit reactions (8
// rows of the two envelope sets: N with one moment and its shear each),
// and its largest pressure is the linear one of the governing row, inside
// the kern: p = N/(B L) (1 + 6 e/L), e = (M + T H)/N. Not asked, the set
// is not run.
TEST(PlintiPortanzaSld, PressioneSldDelPlintoDiretto)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_pps_sld", PlintoSismicoPPS);
    ASSERT_TRUE(e.Riuscito);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salva = pref;
    pref.Varie.Calc_Port_Da_Strat = true;
    pref.Varie.Metodo_verifica_capacita_portante = 3;
    pref.Varie.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    auto rec = PrimoPlintoPPS(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);

    pref.Sld.EseguiResistenza = false;
    const auto senza = CalcolaPlintoModello(rec, r);
    EXPECT_TRUE(senza.Dati.famiglie[FamSldA1].empty());
    EXPECT_FALSE(senza.Ris.famiglie[FamSldA1].eseguita);

    pref.Sld.EseguiResistenza = true;
    const auto run = CalcolaPlintoModello(rec, r);
    const auto& az = run.Dati.famiglie[FamSldA1];
    ASSERT_EQ(az.size(), 8u);
    // The node's damage-limit reactions (riferimenti/plinti_portanza_sld.py):
    // N = G (γ 1) of the load, the column and the footing; the cantilever's
    // base moment and shear under the damage-limit seismic action, M = T h.
    double mMax = 0, tMax = 0;
    for (const auto& a : az) {
        EXPECT_NEAR(a.N, 84675.0, 1.0);
        mMax = std::max({mMax, std::fabs(a.Mx), std::fabs(a.My)});
        tMax = std::max({tMax, std::fabs(a.Tx), std::fabs(a.Ty)});
    }
    EXPECT_NEAR(mMax, 29090.7, 0.5);
    EXPECT_NEAR(tMax, 9696.89, 0.05);
    const auto& fam = run.Ris.famiglie[FamSldA1];
    ASSERT_TRUE(fam.eseguita);
    EXPECT_NEAR(fam.pMax, 0.85649, 5e-4);
    // Every row bends the footing one way, about x or about y, and in
    // either the shear at its top adds T H to the moment at its base: the
    // same eccentricity e = (M + T H)/N along x as along y, whichever set
    // of the envelope the row's moment comes from.
    int lungoX = 0, lungoY = 0;
    for (std::size_t i = 1; i < fam.base.size(); ++i) {
        SCOPED_TRACE(i);
        const double ex = std::fabs(fam.base[i].ex), ey = std::fabs(fam.base[i].ey);
        EXPECT_NEAR(std::max(ex, ey), 41.2268, 1e-3);
        EXPECT_NEAR(std::min(ex, ey), 0.0, 1e-6);
        lungoX += ex > ey;
        lungoY += ey > ex;
    }
    EXPECT_EQ(lungoX, 4);
    EXPECT_EQ(lungoY, 4);

    // The record's damage-limit pressure, which the report prints.
    auto rec2 = rec;
    VerificaPlintoModello(rec2, r);
    pref = salva;
    float kt = 0;
    std::memcpy(&kt, rec2.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::KtMaxSld_A1, 4);
    EXPECT_NEAR(kt, 0.85649, 5e-4);
}

// At a step of a seismic assessment a plinth is asked its soil alone: the
// footing's cantilevers, bearing capacity and sliding are computed, with the
// design run's partial factors, its bars, shear, punching and crushing are
// not, and the record's outcome is the soil's. The design run of the same
// footing computes them all.
TEST(PlintiPortanzaSld, PassoPgaSoloPortanza)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_pps_pga", PlintoSismicoPPS);
    ASSERT_TRUE(e.Riuscito);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salva = pref;
    pref.Varie.Calc_Port_Da_Strat = true;
    pref.Varie.Metodo_verifica_capacita_portante = 3;
    // Approach 2: the step (whose combination is the seismic one) and the
    // design run (its static combinations on R3, its seismic ones on the
    // seismic factors, the same numbers) check the soil alike.
    pref.Varie.Esegui_Solo_Approccio_2 = true;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    auto rec = PrimoPlintoPPS(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);

    const auto progetto = CalcolaPlintoModello(rec, r);
    EXPECT_FALSE(progetto.Dati.SoloVerQlim_Pga);
    EXPECT_GT(progetto.Ris.flessioneX.As, 0);
    EXPECT_TRUE(progetto.Ris.SlittLt.Eseguita);
    EXPECT_TRUE(progetto.Schiacciamento.Eseguita);

    r.PassoPGA = true;
    const auto passo = CalcolaPlintoModello(rec, r);
    EXPECT_TRUE(passo.Dati.SoloVerQlim_Pga);
    EXPECT_TRUE(passo.Ris.completato);
    // The soil's pressures and the cantilevers are those of the design run.
    EXPECT_DOUBLE_EQ(passo.Ris.famiglie[FamSluA1].pMax, progetto.Ris.famiglie[FamSluA1].pMax);
    EXPECT_DOUBLE_EQ(passo.Ris.mensolaX.momento, progetto.Ris.mensolaX.momento);
    EXPECT_LT(passo.CoeffSicPortanza, 320000);
    EXPECT_DOUBLE_EQ(passo.CoeffSicPortanza, progetto.CoeffSicPortanza);
    EXPECT_FLOAT_EQ(passo.Portanza.caricoProgetto, progetto.Portanza.caricoProgetto);
    // Nothing of the body.
    EXPECT_EQ(passo.Ris.flessioneX.As, 0);
    EXPECT_EQ(passo.Ris.CodeErrorFlessione, 0);
    EXPECT_EQ(passo.Ris.CodeErrorTaglio, 0);
    EXPECT_FALSE(passo.Schiacciamento.Eseguita);
    // The soil's sliding, as in the design run.
    EXPECT_EQ(passo.Ris.SlittLt.Eseguita, progetto.Ris.SlittLt.Eseguita);
    EXPECT_EQ(passo.Ris.SlittBt.Eseguita, progetto.Ris.SlittBt.Eseguita);
    EXPECT_FLOAT_EQ(passo.Ris.SlittLt.CoeffSicSlitt, progetto.Ris.SlittLt.CoeffSicSlitt);
    EXPECT_FLOAT_EQ(passo.Ris.SlittLt.Frd, progetto.Ris.SlittLt.Frd);
    // The record: the soil's outcome alone.
    auto recPasso = rec;
    const bool ok = VerificaPlintoModello(recPasso, r);
    pref = salva;
    const uint8_t* b = recPasso.data() + checkdata::plinto::Blocchi[0];
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(b[5], passo.Ris.SlittBt.Eseguita && !passo.Ris.SlittBt.Esito ? CodicePlinto::SlittamentoBreve : 0);
    EXPECT_EQ(b[6], passo.Ris.SlittLt.Eseguita && !passo.Ris.SlittLt.Esito ? CodicePlinto::SlittamentoLungo : 0);
    EXPECT_EQ(ok, b[4] == 0 && b[5] == 0 && b[6] == 0);
}
