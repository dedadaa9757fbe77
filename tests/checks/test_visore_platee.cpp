// The check viewer on the raft of the walled example after its check run:
// the soil pressures under the raft (the largest over the envelope of the
// foundation combinations, A1 and A2, and in service), the settlements its
// record keeps, and a plate not on the soil holding none of them. The
// pressure is compared with the one found here by the bearing check's own
// route (every combination's pressures under the raft's elements from the
// solver, enveloped point by point), and with the one that check stored
// where it ran; the settlements are written into the record here by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

esempio_test::TEsempioCalcolato* EsempioPlateeVisore()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("visore_platee", true);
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

TSceltaVisVer SceltaPlateeVisore(TVisVerifiche v, const esempio_test::TEsempioCalcolato& e)
{
    TSceltaVisVer c;
    c.Verifica = v;
    c.Gruppo = 2;
    c.Modello = &e.Modello;
    c.FileCalcolo = e.Base + ".calcolazione";
    return c;
}

} // namespace

TEST(VisorePlatee, PressioniSulTerreno)
{
    auto* e = EsempioPlateeVisore();
    ASSERT_TRUE(e && e->Riuscito);
    std::ifstream f(e->Base + ".Platee", std::ios::binary);
    ASSERT_TRUE(f);
    std::vector<std::unique_ptr<checkdata::TPLatea>> rec;
    for (;;) {
        auto r = std::make_unique<checkdata::TPLatea>();
        if (!f.read(reinterpret_cast<char*>(r->data()), 4671))
            break;
        rec.push_back(std::move(r));
    }
    ASSERT_FALSE(rec.empty());
    TDatiVerFamiglia a1, a2, sle, senzaModello;
    CaricaRisultatiPlatee(e->Base, SceltaPlateeVisore(Vis_SLU_Tensioni_sul_terreno_Val, *e), false, a1);
    CaricaRisultatiPlatee(e->Base, SceltaPlateeVisore(Vis_SLU_Tensioni_sul_terreno_Val_A2, *e), false, a2);
    CaricaRisultatiPlatee(e->Base, SceltaPlateeVisore(Vis_SLE_Tensioni_sul_terreno, *e), false, sle);
    TSceltaVisVer nudo;
    nudo.Verifica = Vis_SLU_Tensioni_sul_terreno_Val;
    CaricaRisultatiPlatee(e->Base, nudo, false, senzaModello);
    ASSERT_EQ(a1.size(), rec.size() + 1);
    ASSERT_EQ(senzaModello.size(), rec.size() + 1);
    int suTerreno = 0, confrontate = 0;
    TRisorseVerifica risorse(e->Modello, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerPlatee);
    for (std::size_t k = 0; k < rec.size(); ++k) {
        using P = checkdata::TPLatea;
        EXPECT_FALSE(senzaModello[k + 1].Pre);   // no solver results: no value
        if (rec[k]->Get<uint8_t>(P::EsitoVerifica) == checkdata::EV_None) {
            EXPECT_FALSE(a1[k + 1].Pre);
            continue;
        }
        const int piano = rec[k]->Get<uint8_t>(P::Piano), num = rec[k]->Get<int32_t>(P::NumPla);
        const auto& sol = e->Modello.SolaiPlatee.Elem(piano, num);
        const bool terreno = sol.SuTerreno != 0 || sol.PlateaFondazione != 0;
        EXPECT_EQ(a1[k + 1].Pre, terreno) << k;
        EXPECT_EQ(a2[k + 1].Pre, terreno) << k;
        EXPECT_EQ(sle[k + 1].Pre, terreno) << k;
        if (!terreno)
            continue;
        ++suTerreno;
        EXPECT_GE(a1[k + 1].Val, 0.0f);
        EXPECT_GE(sle[k + 1].Val, 0.0f);
        // By the bearing check's route: every combination's pressures under
        // the raft's elements, enveloped point by point, the largest of the
        // maxima from 0.
        auto perCombinazioni = [&](corlin::TTipoVerifica tipo, int gruppoInv) {
            auto& calc = risorse.Calcolo();
            const int gruppo = sol.IndiceSef[0];
            std::size_t n = 0;
            for (const auto& el : corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, 1, tipo))
                n += el.size();
            std::vector<double> mn, mx;
            risorse.Inviluppo().InviluppoValori(tipo, gruppoInv, n, [&](int cond) {
                std::vector<double> v;
                for (const auto& el : corlin::CalcoloTensioniTerrenoPiastra(calc, gruppo, cond, tipo))
                    for (const auto& t : el)
                        v.push_back(t.Pressione);
                v.resize(n, 0.0);
                return v;
            }, mn, mx);
            double sigma = 0;
            for (const double x : mx)
                sigma = std::max(sigma, x);
            return sigma;
        };
        const double sA1 = perCombinazioni(corlin::TV_SLV, corlin::IE_FondazioneA1);
        const double sA2 = perCombinazioni(corlin::TV_SLV, corlin::IE_FondazioneA2);
        const double sSle = std::max({perCombinazioni(corlin::TV_SLE_Rara, corlin::IE_FondazioneA1),
                                      perCombinazioni(corlin::TV_SLE_Frequente, corlin::IE_FondazioneA1),
                                      perCombinazioni(corlin::TV_SLE_QuasiPermanente, corlin::IE_FondazioneA1)});
        EXPECT_NEAR(a1[k + 1].Val, sA1, 1e-4 * std::max(1.0, sA1)) << k;
        EXPECT_NEAR(a2[k + 1].Val, sA2, 1e-4 * std::max(1.0, sA2)) << k;
        EXPECT_NEAR(sle[k + 1].Val, sSle, 1e-4 * std::max(1.0, sSle)) << k;
        EXPECT_GT(sA1, 0);   // a loaded raft presses on its soil
        ++confrontate;
        // The bearing check's pressure of each approach, where it ran.
        const checkdata::TPLateaPortFondAx pf(rec[k]->data() + P::PortFondSlu);
        for (int entry = 0; entry < 4; ++entry) {
            if (!pf.EseguitoEntry(entry))
                continue;
            const float sigma = pf.Get<float>(checkdata::TPLateaPortFondAx::Off(entry) + 5);
            const auto& v = entry < 2 ? a1 : a2;
            EXPECT_NEAR(v[k + 1].Val, sigma, 1e-4 * std::max(1.0f, std::fabs(sigma))) << k << " " << entry;
            ++confrontate;
        }
    }
    EXPECT_GT(suTerreno, 0);
    EXPECT_GT(confrontate, 0);
}

// Settlements as the raft's record keeps them for the rare, frequent and
// quasi-permanent combinations: the one of largest size with its sign
// (largest -1.2 and 0.8 give -1.2; smallest 0.1 and -0.05 give 0.1;
// differences 0.3 and 0.45 give 0.45), the ultimate and the service
// entries alike; a raft whose record ran none is absent.
TEST(VisorePlatee, CedimentiDelRecord)
{
    auto* e = EsempioPlateeVisore();
    ASSERT_TRUE(e && e->Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visore_platee_cedimenti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    fs::copy_file(e->Base + ".Platee", base + ".Platee");
    std::vector<char> dati;
    {
        std::ifstream f(base + ".Platee", std::ios::binary);
        dati.assign(std::istreambuf_iterator<char>(f), {});
    }
    ASSERT_GE(dati.size(), 4671u);
    using P = checkdata::TPLatea;
    // Find a raft on the soil, checked.
    std::size_t k = 0;
    for (; (k + 1) * 4671 <= dati.size(); ++k) {
        checkdata::TPLatea r;
        std::memcpy(r.data(), dati.data() + 4671 * k, 4671);
        const auto& sol = e->Modello.SolaiPlatee.Elem(r.Get<uint8_t>(P::Piano), r.Get<int32_t>(P::NumPla));
        if (r.Get<uint8_t>(P::EsitoVerifica) != checkdata::EV_None && (sol.SuTerreno || sol.PlateaFondazione))
            break;
    }
    ASSERT_LT((k + 1) * 4671, dati.size() + 1);
    checkdata::TPLatea r;
    std::memcpy(r.data(), dati.data() + 4671 * k, 4671);
    auto blocco = [&](int comb, bool eseguito, float min, float max, float diff) {
        checkdata::TCedimentoSL c;
        c.Eseguito = eseguito;
        c.Maggiore.Tot = min;
        c.Minore.Tot = max;
        c.DiffCM = diff;
        std::memcpy(r.data() + P::Sle + P::DimCedimentoSL * static_cast<std::size_t>(comb), &c, sizeof c);
    };
    blocco(0, true, 0.1f, -1.2f, 0.3f);
    blocco(1, true, -0.05f, 0.8f, 0.45f);
    blocco(2, false, 9.0f, 9.0f, 9.0f);   // not run: not read
    std::memcpy(dati.data() + 4671 * k, r.data(), 4671);
    {
        std::ofstream f(base + ".Platee", std::ios::binary | std::ios::trunc);
        f.write(dati.data(), static_cast<std::streamsize>(dati.size()));
    }
    struct TCaso {
        TVisVerifiche v;
        float atteso;
    };
    for (const auto& c : std::vector<TCaso>{{Vis_SLU_Cedimenti_Massimi, -1.2f},
                                            {Vis_SLE_Cedimenti_Massimi, -1.2f},
                                            {Vis_SLU_Cedimenti_Minimi, 0.1f},
                                            {Vis_SLE_Cedimenti_Minimi, 0.1f},
                                            {Vis_SLU_Cedimenti_Differenza, 0.45f},
                                            {Vis_SLE_Cedimenti_Differenza, 0.45f}}) {
        TDatiVerFamiglia out;
        CaricaRisultatiPlatee(base, SceltaPlateeVisore(c.v, *e), false, out);
        ASSERT_GT(out.size(), k + 1);
        EXPECT_TRUE(out[k + 1].Pre) << static_cast<int>(c.v);
        EXPECT_FLOAT_EQ(out[k + 1].Val, c.atteso) << static_cast<int>(c.v);
        for (std::size_t i = 1; i < out.size(); ++i)
            if (i != k + 1) {
                EXPECT_FALSE(out[i].Pre) << i;   // the check run wrote none
            }
    }
    // As the raft check writes them, downwards negative: the least total
    // is the largest settlement (the walls example's rare combination,
    // -3.07 and -1.31 cm): the largest is told by its size.
    blocco(0, true, -3.07f, -1.31f, 1.76f);
    blocco(1, false, 9.0f, 9.0f, 9.0f);
    std::memcpy(dati.data() + 4671 * k, r.data(), 4671);
    {
        std::ofstream f(base + ".Platee", std::ios::binary | std::ios::trunc);
        f.write(dati.data(), static_cast<std::streamsize>(dati.size()));
    }
    for (const auto& c : std::vector<TCaso>{{Vis_SLE_Cedimenti_Massimi, -3.07f}, {Vis_SLE_Cedimenti_Minimi, -1.31f}}) {
        TDatiVerFamiglia out;
        CaricaRisultatiPlatee(base, SceltaPlateeVisore(c.v, *e), false, out);
        ASSERT_GT(out.size(), k + 1);
        EXPECT_FLOAT_EQ(out[k + 1].Val, c.atteso) << static_cast<int>(c.v);
    }
    fs::remove_all(dir);
}
