// The framed example's run with the spans' second check on the bars their
// beam lines lay: the run's outcome after the spans follows the span
// records as the second check leaves them (campate_seconda_verifica_esito.py
// holds the rule's table).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_condiviso.h"

using namespace checks;

namespace {

using TChiaveCampata = std::tuple<int32_t, int32_t, int>;
TChiaveCampata ChiaveCampata(const checkdata::TCampata& c) { return {c.Ni, c.Nf, c.Piano}; }

// How the wrapped checker turns the real outcome of a span in `scelte`.
enum class TForzatura {
    Nessuna,
    FallisceDaSola,     // fails the first check, passes with the laid bars
    FallisceConLePosate // passes the first check, fails with the laid bars
};

struct TCorsaCampate {
    uint8_t Esito = EVG_Nessuno;          // the run's, once the spans are done
    TContatoriVerifiche Conta;
    std::set<TChiaveCampata> Riverificate; // the spans checked with the laid bars
};

// A whole run of the example: the real span checker, its outcome turned as
// `forzatura` says for the spans in `scelte` and failed on both checks for
// those in `fallite`.
TCorsaCampate CorsaCampate(esempio_test::TEsempioCalcolato& e, TForzatura forzatura,
                           const std::set<TChiaveCampata>& scelte, const std::set<TChiaveCampata>& fallite = {})
{
    TCorsaCampate c;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 2;
    const TVerificatoreCampata vera = *mv.Verificatori.Campata(checkdata::MatCA);
    std::mutex m;
    bool seconda = false, finite = false;
    mv.Verificatori.RegistraCampataElevazione(checkdata::MatCA, [&](checkdata::TCampata& s, TRisorseVerifica& r) {
        bool ok = vera(s, r);
        std::lock_guard<std::mutex> g(m);
        if (finite)
            return ok;
        const auto k = ChiaveCampata(s);
        if (seconda)
            c.Riverificate.insert(k);
        if (scelte.count(k) && forzatura == TForzatura::FallisceDaSola)
            ok = seconda;
        if (scelte.count(k) && forzatura == TForzatura::FallisceConLePosate)
            ok = !seconda;
        if (fallite.count(k))
            ok = false;
        return ok;
    });
    // The phase's own count ends before the second check; the taskbar's
    // first step after it.
    mv.Vista.FineFase = [&](TTipoFaseVerifica f, const TContatoriVerifiche&) {
        if (f == TTipoFaseVerifica::FaseVerCampateElev)
            seconda = true;
    };
    mv.Vista.ProgressoBarra = [&](int passo, int) {
        if (passo == 1 && !finite) {
            finite = true;
            c.Esito = mv.EsitoVerificheGlob;
            c.Conta = mv.PerFase[TTipoFaseVerifica::FaseVerCampateElev];
        }
    };
    mv.Esegui(false);
    checkdata::ImpostaNomeFileTmp(e.Base);
    return c;
}

} // namespace

// Spans failed on the first check and passed with the laid bars leave the
// run positive; passed first and failed with the laid bars, negative; a
// span failed on both checks, negative.
TEST(CampateSecondaVerificaEsito, EsitoDellaCorsaSegueIRecord)
{
    auto e = esempio_test::EsempioCondiviso("campate_seconda_verifica_esito");
    ASSERT_TRUE(e->Riuscito);
    const auto libera = CorsaCampate(*e, TForzatura::Nessuna, {});
    ASSERT_EQ(libera.Esito, EVG_Positivo);
    ASSERT_EQ(libera.Conta.Falliti, 0);
    const auto& s = libera.Riverificate;
    ASSERT_FALSE(s.empty());
    const std::set<TChiaveCampata> una{*s.begin()};

    struct TCaso {
        const char* nome;
        TForzatura forzatura;
        bool unaFallita;
        uint8_t esito;
        std::size_t falliti;
    };
    const TCaso casi[] = {
        {"falliscono la prima, passano con le posate", TForzatura::FallisceDaSola, false, EVG_Positivo, 0},
        {"passano la prima, falliscono con le posate", TForzatura::FallisceConLePosate, false, EVG_Negativo, s.size()},
        {"una fallita in entrambe", TForzatura::FallisceDaSola, true, EVG_Negativo, 1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto c = CorsaCampate(*e, caso.forzatura, s, caso.unaFallita ? una : std::set<TChiaveCampata>{});
        EXPECT_EQ(c.Riverificate, s);
        EXPECT_EQ(c.Esito, caso.esito);
        EXPECT_EQ(static_cast<std::size_t>(c.Conta.Falliti), caso.falliti);
        EXPECT_EQ(c.Conta.Superati + c.Conta.Falliti + c.Conta.NonVerificati + c.Conta.NonRichiesti, c.Conta.Elementi);
    }
}
