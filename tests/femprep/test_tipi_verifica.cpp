// The check kinds the preparation asks of the solver: the collapse state
// (8) beside SLV, SLD and service where its checks need it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

using namespace femprep;

namespace {

using Tipi = corlin::TVetTipoVerifica;
const Tipi Base{0, 1, 2, 3, 4}, ConSLC{0, 1, 2, 3, 4, 8};

enum class TVariante { Nuovo, Esistente, EsistenteEC, EsistenteNTC2008, Adeguamento, Isolatori, NonSismico, Ammissibili,
                       ClasseIII, EsistenteClasseIV };
struct TCasoTipi {
    TVariante v;
    Tipi attesi;
};
class TipiVerifica : public ::testing::TestWithParam<TCasoTipi> {};

TEST_P(TipiVerifica, DelModello)
{
    const auto [v, attesi] = GetParam();
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([v](nubrel::TStrutturaDatiGenerali& d) {
        using I = nubrel::TTipoCalcoloIndicatore;
        switch (v) {
        case TVariante::Esistente: d.Codici.TipoIntervento = I::Vulnerabilita; break;
        case TVariante::Adeguamento: d.Codici.TipoIntervento = I::Adeguamento; break;
        case TVariante::EsistenteEC:
            d.Codici.TipoIntervento = I::Vulnerabilita;
            d.Codici.Normativa = vantor::TNormativa::Eurocodici;
            break;
        case TVariante::EsistenteNTC2008:
            d.Codici.TipoIntervento = I::Vulnerabilita;
            d.Codici.Normativa = vantor::TNormativa::DM2008;
            break;
        case TVariante::NonSismico:
            d.Codici.TipoIntervento = I::Vulnerabilita;
            d.Sito.ZonaSismica = 0;
            break;
        case TVariante::Ammissibili: d.Codici.MetodoVerifica = 1; break;
        case TVariante::ClasseIII: d.Sito.ClasseUso = 3; break;
        case TVariante::EsistenteClasseIV:
            d.Codici.TipoIntervento = I::Vulnerabilita;
            d.Sito.ClasseUso = 4;
            break;
        default: break;
        }
    });
    if (v == TVariante::Isolatori) {
        // Friction pendulums under the ground-storey columns.
        vantor2::TSezione s;
        s.Forma = 'P';
        s.Nome = "Pendolo";
        s.NumMateriale = 1;
        s.TipoMateriale = 2;
        s.E[1] = 250;
        s.E[2] = 0.04f;
        s.E[3] = 10;
        s.E[4] = 30000;
        s.D[1] = 60;
        const int p = m.AggiungiTipologia(s);
        m.GestioneAste.setTipSezione(1, 1, p);
    }
    EXPECT_EQ(ModelloConIsolatori(m), v == TVariante::Isolatori);
    const bool sismico = ZonaSismicaCalcolo(false, false, m) != 0;
    EXPECT_EQ(sismico, v != TVariante::NonSismico);
    EXPECT_EQ(TipiVerificaCalcolo(m, sismico, TipoInterventoCalcolo(false, m)), attesi);
}

INSTANTIATE_TEST_SUITE_P(Tabella, TipiVerifica,
                         ::testing::Values(TCasoTipi{TVariante::Nuovo, Base}, TCasoTipi{TVariante::Esistente, ConSLC},
                                           TCasoTipi{TVariante::Adeguamento, ConSLC},
                                           TCasoTipi{TVariante::EsistenteNTC2008, ConSLC},
                                           // The SLC element checks belong to the Italian codes' assessment.
                                           TCasoTipi{TVariante::EsistenteEC, Base},
                                           TCasoTipi{TVariante::Isolatori, ConSLC},
                                           // No seismic action: no seismic combination at SLC.
                                           TCasoTipi{TVariante::NonSismico, Base},
                                           TCasoTipi{TVariante::Ammissibili, Tipi{5}},
                                           // Use classes III and IV: the operational limit too.
                                           TCasoTipi{TVariante::ClasseIII, Tipi{0, 1, 2, 3, 4, 9}},
                                           TCasoTipi{TVariante::EsistenteClasseIV, Tipi{0, 1, 2, 3, 4, 8, 9}}));

TEST(TipiVerifica, EsistentePreparatoERisoltoConLoSLC)
{
    // The existing example (assessment under NTC 2018): the solver input asks
    // kind 8, the cracked-stiffness matrices have a column for it (the SLV
    // one's sets, an ultimate state), and the solver gives its results.
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Opzioni.RigidezzeFessurate = 1;
    });
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
    PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(m, e);
    ASSERT_EQ(sef.TipiVerifica, ConSLC);
    int righe = 0;
    for (int a = 1; a <= sef.NumAste; ++a)
        for (const auto& riga : sef.Aste[static_cast<std::size_t>(a)].RigFes) {
            if (riga.empty())
                continue;
            ASSERT_EQ(riga.size(), 6u);
            EXPECT_EQ(riga[5], riga[0]);
            ++righe;
        }
    EXPECT_GT(righe, 0);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "femprep";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "esistente-slc.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, &bordi, plot, nullptr, false, {}, {})) << calc.GetInfoUscita().Dettaglio;
    // The SLC seismic X response exceeds the SLV one over the columns (a
    // larger return period, the same q).
    const int posX = m.DatiGenModello.getPosAzione(4);
    ASSERT_GT(posX, 0);
    double slv = 0, slc = 0;
    for (int a = 1; a <= sef.NumAste; ++a) {
        if (!sef.Aste[static_cast<std::size_t>(a)].Pilastro)
            continue;
        slv += std::abs(calc.GetDiagAsta(a, posX, corlin::TV_SLV, 0, nullptr, 1.0)[0][6]);
        slc += std::abs(calc.GetDiagAsta(a, posX, corlin::TV_SLC, 0, nullptr, 1.0)[0][6]);
    }
    EXPECT_GT(slv, 0);
    EXPECT_GT(slc, 1.05 * slv);
}

} // namespace
