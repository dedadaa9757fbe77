// The soil of a foundation under the seismic combinations is checked with
// unit factors on the actions, M1 on the soil and the seismic resistance
// factors (NTC 2018 §7.11.1 and §7.11.5.3.1 Tab. 7.11.II: bearing 2.3,
// sliding 1.1), whatever approach the static combinations take. Hand
// reference: riferimenti/portanza_sismica_fondazioni.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

std::vector<uint8_t> PrimoPlintoPSF(const std::string& base)
{
    const auto b = vantor::CaricaFile(base + ".Plinti");
    return std::vector<uint8_t>(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
}

// The isolated column of the example (30 x 30 cm, 300 cm, 60 000 daN
// permanent at its head) on a centred footing 400 x 400 x 60 cm, on the
// example's sand (φ' 34°, c' 0, 1800 daN/m³), on the L'Aquila site of the
// example building, under the 2008 code.
void PlintoSismicoPSF(nubrel::TInputMovra& m)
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

// The footing under design approach 1 and approach 2: the static rows
// (no horizontal force: N = 1.3 G in set A1, G in A2) keep the approach
// asked, the seismic rows (N = G, the cantilever's base shear T and its
// moment at the base) take M1 and γR 2.3 on the bearing capacity, 1.1 on
// sliding. Under approach 1 they took A1+M1+R1 and A2+M2+R2 before: the
// bearing factor fell to 3.48 and the sliding one to 4.20 on M2. The
// record's bearing term keeps the set and γR of its governing row, which the
// result window prints.
TEST(PortanzaSismicaFondazioni, PlintoRigheStaticheESismiche)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "checks_psf_plinto", PlintoSismicoPSF);
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;   // Brinch Hansen
    v.Esegui_Verifica_Port_Bt = false;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto rec = PrimoPlintoPSF(e.Base);
    ASSERT_EQ(rec.size(), checkdata::plinto::Dimensione);
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);

    struct TCaso {
        const char* Nome;
        bool SoloApproccio2;
        TInsiemeFattoriGeo Insieme;   // the governing row's set
        double GammaR, Rd, S;
    };
    // Approach 1: the static A2+M2+R2 rows govern (5.30) over the seismic
    // ones (6.09); approach 2: the seismic rows (6.09) over the static
    // A1+M1+R3 ones (16.52 / 2.3 = 7.18).
    const TCaso casi[] = {{"approccio 1", false, TInsiemeFattoriGeo::A2M2R2, 1.8, 448569.26, 5.30},
                          {"approccio 2", true, TInsiemeFattoriGeo::SismicoA1M1, 2.3, 515843.76, 6.092}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        v.Esegui_Solo_Approccio_2 = c.SoloApproccio2;
        const auto run = CalcolaPlintoModello(rec, r);
        ASSERT_TRUE(run.Dati.SluDivise);
        // The rows of each kind (riferimenti/portanza_sismica_fondazioni.py).
        ASSERT_EQ(run.RigheStatiche.A1.size(), 9u);
        ASSERT_EQ(run.RigheStatiche.A2.size(), 9u);
        ASSERT_EQ(run.RigheSismiche.A1.size(), 9u);
        EXPECT_TRUE(run.RigheSismiche.A2.empty());
        for (std::size_t i = 1; i < 9; ++i) {
            SCOPED_TRACE(i);
            const auto& a1 = run.RigheStatiche.A1[i];
            const auto& a2 = run.RigheStatiche.A2[i];
            const auto& s = run.RigheSismiche.A1[i];
            EXPECT_NEAR(a1.N, 110077.5, 0.5);
            EXPECT_NEAR(a2.N, 84675.0, 0.5);
            EXPECT_NEAR(std::hypot(a1.Tx, a1.Ty) + std::hypot(a2.Tx, a2.Ty), 0.0, 1e-6);
            EXPECT_NEAR(s.N, 84675.0, 0.5);
            EXPECT_NEAR(std::hypot(s.Tx, s.Ty), 6273.366, 0.01);
            EXPECT_NEAR(std::max(std::fabs(s.ex), std::fabs(s.ey)), 26.6715, 1e-3);
        }
        // The governing bearing term, its set and γR.
        EXPECT_NEAR(run.CoeffSicPortanza, c.S, 0.006);
        EXPECT_NEAR(run.Portanza.caricoProgetto, c.Rd, 5.0);
        EXPECT_NEAR(run.Portanza.caricoAgente, 84675.0, 0.5);
        const auto& so = run.Portanza.dettaglio.DatiOut_EffettiCin;
        EXPECT_EQ(so.InsiemeFattori, static_cast<uint8_t>(c.Insieme));
        EXPECT_NEAR(so.GammaR, c.GammaR, 1e-6);
        // Sliding: only the seismic rows push the base, with M1 and 1.1
        // under either approach.
        EXPECT_NEAR(run.Ris.SlittLt.TaglioMax, 6273.366, 0.01);
        EXPECT_NEAR(run.Ris.SlittLt.Frd, 32147.68, 1.0);
        EXPECT_NEAR(run.Ris.SlittLt.CoeffSicSlitt, 5.12447, 1e-3);

        // The record, and the result window reading it.
        auto rec2 = rec;
        VerificaPlintoModello(rec2, r);
        const uint8_t* lt = rec2.data() + checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::QlimLt;
        float gR = 0;
        std::memcpy(&gR, lt + 19 + TRisPortanzaCompatta::OffGammaR, 4);
        EXPECT_NEAR(gR, c.GammaR, 1e-6);
        EXPECT_EQ(lt[19 + TRisPortanzaCompatta::OffInsiemeFattori], static_cast<uint8_t>(c.Insieme));
        TPlintoRisultati p;
        p.Record = rec2;
        const auto w = RisultatiPlinto(p, NormaRisultatiModello(e.Modello), OpzioniPlintoModello(e.Modello, rec2));
        std::string insieme, gamma;
        for (const auto& riga : w.Righe) {
            if (riga.Didascalia == "Coefficienti parziali" && insieme.empty())
                insieme = riga.Valore;
            if (riga.Didascalia == "γR" && gamma.empty())
                gamma = riga.Valore;
        }
        EXPECT_EQ(insieme, TestoInsiemeFattoriGeo(static_cast<uint8_t>(c.Insieme)));
        EXPECT_NEAR(std::stod(gamma), c.GammaR, 1e-9);
    }
    EXPECT_EQ(TestoInsiemeFattoriGeo(static_cast<uint8_t>(TInsiemeFattoriGeo::SismicoA1M1)), "sismica A1+M1");
    EXPECT_EQ(TestoInsiemeFattoriGeo(0), "-");
}
