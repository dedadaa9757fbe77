// The raft of the walls example on its springs in the check run: the
// service settlements of its points (rare and quasi-permanent combinations)
// and the damage-limit residual settlement, against the solver's pressures
// enveloped by the test and the hand-checked settlement of one point.
// References: tests/checks/riferimenti/cedimenti_servizio.py (the point).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/Strati.h"

using namespace checks;

TEST(PlateaCedimenti, CedimentiDiServizioESld)
{
    auto e = esempio_test::EsempioCondiviso("pia_cedimenti", true);
    ASSERT_TRUE(e->Riuscito);
    struct TRipristinaPref {
        checkdata::TPreferenzeVerifiche Salvate = checkdata::PreferenzeVerifiche();
        ~TRipristinaPref() { checkdata::PreferenzeVerifiche() = Salvate; }
    } ripristina;
    checkdata::ImpostaPreferenzeVerificheDefault(e->Modello, false);
    vantor2::TColStrato c;
    c.Nome = "Sabbia";
    c.NumStrati = 1;
    auto& s = c.Strati[1];
    s.Val[vantor2::TStrato::Spessore] = 3000;
    s.Val[vantor2::TStrato::PesoVolume] = 1800;
    s.Val[vantor2::TStrato::PesoVolumeSommerso] = 800;
    s.Val[vantor2::TStrato::AngoloAttrito] = 30;
    s.Val[vantor2::TStrato::ModuloElastico] = 300;
    s.Val[vantor2::TStrato::Poisson] = 0.3f;
    const int nc = e->Modello.ColonneStratigrafiche->aggiungiColonna(c);
    auto& pref = checkdata::PreferenzeVerifiche();
    pref.Plinti.SetStratiNs(nc);
    auto& v = pref.Varie;
    v.Esegui_Verifica_cedimenti = true;
    v.Cedimenti_Rara = true;
    v.Cedimenti_Freq = false;
    v.Cedimenti_Perm = true;
    v.Cedimenti_SLD = true;
    v.AnniCedimenti = 10;
    v.LimCedimentiMillesimi = 4;
    v.CedimLimSLD = 10;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    TRegistroVerificatori reg;
    reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
    mv.Verificatori = reg;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    EXPECT_TRUE(mv.Esegui(false));
    const auto buf = vantor::CaricaFile(e->Base + ".Platee");
    ASSERT_EQ(buf.size() % sizeof(checkdata::TPLatea), 0u);
    using P = checkdata::TPLatea;
    TRisorseVerifica risorse(e->Modello, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerPlatee);
    auto& calc = risorse.Calcolo();
    const auto& in = *calc.GetPSefInput();
    int controllate = 0;
    for (std::size_t off = 0; off < buf.size(); off += sizeof(P)) {
        auto p = std::make_unique<P>();
        std::memcpy(p->data(), buf.data() + off, sizeof(P));
        if (p->Get<uint8_t>(P::EsitoVerifica) == checkdata::EV_None)
            continue;
        const int piano = p->Get<uint8_t>(P::Piano), num = p->Get<int32_t>(P::NumPla);
        const auto& sol = e->Modello.SolaiPlatee.Elem(piano, num);
        if (!(sol.SuTerreno != 0 || sol.PlateaFondazione != 0))
            continue;
        const int gruppo = sol.IndiceSef[0];
        const double k = in.Terreni[static_cast<std::size_t>(in.Piastre[static_cast<std::size_t>(gruppo)].Terreno)].K[2];
        ASSERT_GT(k, 0);
        // The largest and the smallest pressure of the raft's points in a
        // combination kind, enveloped here from the solver's conditions.
        auto estremi = [&](corlin::TTipoVerifica tipo) {
            std::size_t n = 0;
            for (const auto& el : corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, 1, tipo))
                n += el.size();
            std::vector<double> mn, mx;
            risorse.Inviluppo().InviluppoValori(tipo, corlin::IE_FondazioneA1, n, [&](int cond) {
                std::vector<double> w;
                for (const auto& el : corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, cond, tipo))
                    for (const auto& t : el)
                        w.push_back(t.Pressione);
                w.resize(n, 0.0);
                return w;
            }, mn, mx);
            double a = -1e30, b = 1e30;
            for (const double x : mx)
                a = std::max(a, x), b = std::min(b, x);
            return std::pair<double, double>{std::max(a, 0.0), std::max(b, 0.0)};
        };
        TarrayColStra col;
        CostruisciColonnaStratiPlinto(e->Modello.ColonneStratigrafiche->getColonna(nc), col);
        col.ProfPFond = p->Get<float>(P::Spess);
        for (const int i : {0, 2}) {
            SCOPED_TRACE(i);
            const std::size_t o = P::Sle + static_cast<std::size_t>(i) * P::DimCedimentoSL;
            checkdata::TCedimentoSL r;
            std::memcpy(&r, p->data() + o, sizeof r);
            ASSERT_EQ(r.Eseguito, 1);
            const auto [pMax, pMin] = estremi(i == 0 ? corlin::TV_SLE_Rara : corlin::TV_SLE_QuasiPermanente);
            EXPECT_GT(pMax, 0.05);
            // The most settled point: its immediate part p/k and the
            // consolidation of the raft's plan, 1000 x 900 cm, under p.
            EXPECT_NEAR(-r.Maggiore.Ist, pMax / k, 1e-4 * pMax / k);
            const auto w = CedimentoPuntoFondazione(col, k, 10, 1000, 900, pMax);
            EXPECT_GT(w.Consolidazione, CedimentoPuntoFondazione(col, k, 10, 100, 100, pMax).Consolidazione);
            EXPECT_NEAR(-r.Maggiore.Con, w.Consolidazione, 1e-4 * std::max(w.Consolidazione, 1e-3));
            EXPECT_NEAR(-r.Minore.Ist, pMin / k, 1e-4 * std::max(pMin / k, 1e-3));
            // Copied out: the record is packed.
            const double dist = r.DistCM, limite = r.LimiteCM, diff = r.DiffCM, cs = r.CoeffSic;
            const double totMax = r.Minore.Tot, totMin = r.Maggiore.Tot;
            const int codice = r.Code;
            EXPECT_GT(dist, 0);
            EXPECT_NEAR(limite, dist * 4 / 1000, 1e-4);
            EXPECT_NEAR(diff, totMax - totMin, 1e-5);
            EXPECT_NEAR(cs, limite / diff, 1e-3 * cs);
            EXPECT_EQ(codice, cs < 1 ? (i == 0 ? 6 : 8) : 0);
        }
        EXPECT_FALSE(p->GetBoolean(P::Sle + P::DimCedimentoSL));   // frequent: switched off
        // The damage limit (a seismic model): the largest SLD pressure on
        // the hyperbolic law u = (σ/k)/(1 − σ/σlim), σlim = 2.3·qd of the
        // A1 case (approach 2 only), in mm.
        ASSERT_NE(e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito.ZonaSismica, 0);
        const std::size_t o = P::CedSLD;
        ASSERT_TRUE(p->GetBoolean(o + checkdata::TCedimentoSLD::eseguita));
        const double sigma = p->Get<float>(o + 0), sigmaLim = p->Get<float>(o + 17);
        EXPECT_NEAR(sigma, estremi(corlin::TV_SLD).first, 1e-4);
        const checkdata::TPLateaPortFondAx b(p->data() + P::PortFondSlu);
        EXPECT_NEAR(sigmaLim, 2.3 * b.Get<float>(checkdata::TPLateaPortFondAx::Off(0) + 13), 1e-4);
        const double u = (sigma / k) / (1 - sigma / sigmaLim) * 10, ur = u - sigma / k * 10;
        EXPECT_NEAR(p->Get<float>(o + 21), u, 1e-4 * u);
        EXPECT_NEAR(p->Get<float>(o + 4), ur, 1e-4 * ur + 1e-7);
        EXPECT_NEAR(p->Get<float>(o + 8), 10, 1e-6);
        EXPECT_NEAR(p->Get<float>(o + 12), std::floor(10 / ur * 100) / 100, 0.011);
        ++controllate;
    }
    EXPECT_GT(controllate, 0);
}
