// The footings' example archive (examples/esempio_plinti.mvq): opened as
// the program opens it, calculated and through the plinth phase, every
// column's footing is checked on the soil column, with the short-term
// terms on its clay, the damage-limit checks of its body and its residual
// settlement, and the force of its tie beams (the factor of soil C by
// NTC 2018 §7.2.5 and Tab. 3.2.IV, as in
// tests/checks/riferimenti/plinti_stati_danno.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_StatiDanno.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "platform/nubrel/EsempioPlinti.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Zip.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
namespace fs = std::filesystem;

TEST(PlintiArchivioEsempio, OgniPlintoVerificatoSulTerreno)
{
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salva = pref;
    const fs::path estratto = fs::path(MOVRA_TEST_TMP) / "plinti_archivio_esempio_estratto";
    fs::remove_all(estratto);
    fs::create_directories(estratto);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_plinti.mvq", estratto, {});
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "plinti_archivio_esempio", [&](nubrel::TInputMovra& m) {
        bool convertita = false;
        int esito = 0;
        ASSERT_TRUE(m.ApriFile(estratto / "Archivio.mvq", false, convertita, esito)) << esito;
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::LeggiPreferenzeVerifiche(e.Modello, estratto / "Archivio.mvq", true);
    // What the archive asks of its footings.
    ASSERT_TRUE(static_cast<bool>(pref.Sld.EseguiResistenza));
    ASSERT_TRUE(static_cast<bool>(pref.Varie.Cedimenti_SLD));
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
        mv.NumThread = 2;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    }
    // The hoops of the archive's plinth preferences, before they go.
    const uint8_t distStaffe = pref.Plinti.b[prefs::plinti::DistStaffe], diamStaffe = pref.Plinti.b[prefs::plinti::DiamStaffe];
    pref = salva;
    const auto p = vantor::CaricaFile(e.Base + ".Plinti");
    const std::size_t n = p.size() / checkdata::plinto::Dimensione;
    ASSERT_EQ(n, 9u);
    const auto& sito = e.Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    ASSERT_EQ(sito.CategoriaSuolo, 3);  // soil C: the ties carry 0.4·N·amax/g
    ASSERT_EQ(sito.CategoriaTopografica, 1);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i + 1);
        const uint8_t* b = p.data() + i * checkdata::plinto::Dimensione + checkdata::plinto::Blocchi[0];
        ASSERT_EQ(b[0], 1);
        // Every check passed: no code in the block, the record verified.
        for (std::size_t k = 1; k <= checkdata::plinto::CodiciSlePali[5]; ++k)
            EXPECT_EQ(b[k], 0) << "byte " << k;
        EXPECT_EQ(p[i * checkdata::plinto::Dimensione + checkdata::plinto::Esito], checkdata::EV_OK);
        const uint8_t* R = b + ris_plinto::Inizio;
        // The body as its plinth type gives it, a block B × L × H with no
        // collar, frustum or pad (the pad's sides the base's), and the cover,
        // column and hoops the check took, for the sheet and the report.
        {
            const uint8_t* testa = p.data() + i * checkdata::plinto::Dimensione;
            auto intero = [](const uint8_t* q, std::size_t off) {
                int32_t v;
                std::memcpy(&v, q + off, 4);
                return v;
            };
            auto reale = [](const uint8_t* q, std::size_t off) {
                float v;
                std::memcpy(&v, q + off, 4);
                return v;
            };
            const auto& tipo = e.Modello.EditorTipologiePlinti.getTipo(intero(testa, 11));
            ASSERT_EQ(tipo.Tipo, 0);
            namespace D = ris_plinto::disegno;
            EXPECT_EQ(intero(R, ris_plinto::Tipo), 11);
            EXPECT_EQ(intero(R, ris_plinto::Bx_Ra), std::lround(tipo.B));
            EXPECT_EQ(intero(R, ris_plinto::By), std::lround(tipo.L));
            EXPECT_EQ(intero(R, ris_plinto::Hc), std::lround(tipo.H));
            EXPECT_EQ(intero(R, ris_plinto::Ax_R), 0);
            EXPECT_EQ(reale(R, ris_plinto::Ay_Rp), 0.0f);
            EXPECT_EQ(intero(R, D::Ht_Hb), 0);
            EXPECT_EQ(intero(R, D::Cx), std::lround(tipo.B));
            EXPECT_EQ(intero(R, D::Cy), std::lround(tipo.L));
            EXPECT_EQ(intero(R, D::Hs), 0);
            EXPECT_EQ(reale(R, D::Cop), e.Modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[9]);
            EXPECT_GT(reale(R, D::Cop), 0.0f);
            EXPECT_EQ(reale(R, D::DimPilX), reale(testa, 51));
            EXPECT_EQ(reale(R, D::DimPilY), reale(testa, 55));
            EXPECT_GT(reale(R, D::DimPilX), 0.0f);
            EXPECT_EQ(reale(R, D::DistStaffe), static_cast<float>(distStaffe));
            EXPECT_EQ(intero(R, D::DiamStaffe), diamStaffe);
            EXPECT_EQ(intero(R, D::Ang), 0);
        }
        // Long and short term bearing capacity (the base lies in the clay).
        EXPECT_EQ(R[ris_plinto::QlimLt + 16], 1);
        EXPECT_EQ(R[ris_plinto::QlimBt + 16], 1);
        // The damage-limit checks of the body and the residual settlement.
        const TRisultatiPlintoAggiunti a = LeggiRisultatiPlintoAggiunti(b);
        EXPECT_TRUE(a.sldCapo);
        const TStatiDannoPlinto s = LeggiStatiDannoPlinto(b);
        EXPECT_TRUE(s.materiali);
        EXPECT_TRUE(s.spostamentoSld);
        EXPECT_GT(s.uResSld, 0);
        EXPECT_GE(s.CoeffSicSpostamentoSld, 1);
        EXPECT_GT(s.SigmaLimSld, s.SigmaSld);
        // The tie beams of storey 0 tie every footing: F = 0.4·N·amax/g with
        // N the largest axial force of its ultimate combinations.
        ASSERT_TRUE(s.collegamento);
        const TAzioniCombinazioniPlinto az = LeggiAzioniCombinazioniPlinto(b, FamSluA1);
        ASSERT_GT(az.conteggio, 0u);
        double N = 0;
        for (const auto& c : az.combinazioni)
            N = std::max(N, std::fabs(static_cast<double>(c.N)));
        // amax = ag·Ss·ST of the site's SLC hazard: soil C, Ss = 1.70 −
        // 0.60·F0·ag/g within 1.00..1.50 (NTC 2018 Tab. 3.2.IV), flat ground
        // ST = 1.
        const auto& slc = sito.Pericolosita[4];
        const double Ss = std::clamp(1.70 - 0.60 * slc.F0 * slc.ag, 1.0, 1.5);
        EXPECT_NEAR(s.SforzoCollegamento, 0.4 * N * slc.ag * Ss, 1e-5 * s.SforzoCollegamento);
        // The result window shows both.
        TPlintoRisultati pr;
        pr.Record.assign(p.begin() + static_cast<std::ptrdiff_t>(i * checkdata::plinto::Dimensione),
                         p.begin() + static_cast<std::ptrdiff_t>((i + 1) * checkdata::plinto::Dimensione));
        const auto righe = RisultatiPlinto(pr, NormaRisultatiModello(e.Modello), OpzioniPlintoModello(e.Modello, pr.Record));
        EXPECT_GE(righe.Percorso("Sld/Terreno - S spostamento residuo"), 0);
        EXPECT_GE(righe.Percorso("Collegamenti/Sforzo assiale sismico [daN]"), 0);
        const int sc = righe.Percorso("Plinto/Slv/Schiacciamento/S");
        ASSERT_GE(sc, 0);
        EXPECT_EQ(righe.Righe[static_cast<std::size_t>(sc)].Esito, 0);
    }
}
