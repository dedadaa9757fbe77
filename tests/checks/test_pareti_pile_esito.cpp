// The walls' phase of the walls example with the pile rounds of uniform
// bars: the run's outcome follows the records as the rounds leave them
// (pareti_pile_esito.py holds the rule's table), and a rewritten wall
// record takes its own results block's place in the results file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

using namespace checks;

namespace {

using TChiaveParete = std::tuple<int32_t, int32_t, int>;
TChiaveParete ChiaveParete(const checkdata::TParete& p) { return {p.Ni, p.Nf, p.Piano}; }

// The preferences' uniform diameters and spacings for the test's length.
struct TPileUniformi {
    checkdata::TPreferenzeVerifiche salvate = checkdata::PreferenzeVerifiche();
    TPileUniformi()
    {
        checkdata::PreferenzeVerifiche().Slu.PareteCA.UniformaDiametri = true;
        checkdata::PreferenzeVerifiche().Slu.PareteCA.UniformaInterassi = true;
    }
    ~TPileUniformi() { checkdata::PreferenzeVerifiche() = salvate; }
};

// How the wrapped checker turns the real outcome of a wall in `scelte`.
enum class TForzatura {
    Nessuna,
    FallisceDaSola,        // fails on its own design, passes with the pile's bounds
    FallisceConLaPila,     // passes on its own design, fails with the pile's bounds
};

struct TCorsaPareti {
    uint8_t Esito = EVG_Nessuno;
    TContatoriVerifiche Conta;
    std::set<TChiaveParete> Riprogettate; // the walls checked with the pile's bounds
    std::vector<uint8_t> EsitiRecord;
};

// The walls' phase over the copy `base` of the example: the real checker
// of concrete walls, its outcome turned as `forzatura` says for the walls
// in `scelte` and failed for the walls in `fallite`; `prima` the run's
// outcome before the walls.
TCorsaPareti CorsaPareti(esempio_test::TEsempioCalcolato& e, TForzatura forzatura,
                         const std::set<TChiaveParete>& scelte, const std::set<TChiaveParete>& fallite = {},
                         uint8_t prima = EVG_Nessuno)
{
    TCorsaPareti c;
    checkdata::ImpostaNomeFileTmp(e.Base);
    TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
    mv.NumThread = 2;
    mv.EsitoVerificheGlob = prima;
    mv.Verificatori.RegistraParete(checkdata::MatCA, [&](checkdata::TParete& p, TRisorseVerifica& r) {
        bool ok = VerificatoreParetiCA(p, r);
        const bool limiti = r.FiVertMinUniformeParete > 0 || r.PassoVertMaxUniformeParete > 0;
        if (limiti)
            c.Riprogettate.insert(ChiaveParete(p));
        const bool scelta = scelte.count(ChiaveParete(p)) > 0;
        if (scelta && forzatura == TForzatura::FallisceDaSola)
            ok = limiti;
        if (scelta && forzatura == TForzatura::FallisceConLaPila)
            ok = !limiti;
        if (fallite.count(ChiaveParete(p)))
            ok = false;
        return ok;
    });
    mv.VerificaElementi(corlin::TV_SLV, TTipoFaseVerifica::FaseVerPareti, false);
    c.Esito = mv.EsitoVerificheGlob;
    c.Conta = mv.PerFase[TTipoFaseVerifica::FaseVerPareti];
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    for (int64_t k = 0; k < n; ++k)
        c.EsitiRecord.push_back(LeggiPareteRisultati(e.Base, k)->EsitoVerifica);
    return c;
}

std::string Contenuto(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string Risultati(const checkdata::TParete& p)
{
    vantor::TFlussoMemoria m;
    p.ScriviRisultati(m);
    return {m.Dati().begin(), m.Dati().end()};
}

} // namespace

// The storeys the pile rounds design again, failed on their own design and
// passed with the pile's bars, leave the run positive; passed alone and
// failed with the pile's bars, negative; a wall failed outside the rounds,
// or a run negative before the walls, stays negative.
TEST(PileParetiEsito, EsitoDellaCorsaSegueIRecord)
{
    auto e = esempio_test::CopiaEsempio("pile_pareti_esito", {esempio_test::TEdificioEsempio::Pareti, false, true});
    ASSERT_TRUE(e->Riuscito);
    TPileUniformi uniformi;
    const auto libera = CorsaPareti(*e, TForzatura::Nessuna, {});
    ASSERT_EQ(libera.Esito, EVG_Positivo);
    ASSERT_EQ(libera.Conta.Falliti, 0);
    const auto& s = libera.Riprogettate;
    ASSERT_FALSE(s.empty());
    // A wall the rounds leave as its own design gives.
    TChiaveParete fuori{};
    bool trovata = false;
    for (std::size_t k = 0; k < libera.EsitiRecord.size() && !trovata; ++k) {
        const auto p = LeggiPareteRisultati(e->Base, static_cast<int64_t>(k));
        if (p->Mater == checkdata::MatCA && !s.count(ChiaveParete(*p))) {
            fuori = ChiaveParete(*p);
            trovata = true;
        }
    }
    ASSERT_TRUE(trovata);

    struct TCaso {
        const char* nome;
        TForzatura forzatura;
        bool unaFallita;
        uint8_t prima;
        uint8_t esito;
        std::size_t falliti;
    };
    const TCaso casi[] = {
        {"falliscono da sole, passano con la pila", TForzatura::FallisceDaSola, false, EVG_Nessuno, EVG_Positivo, 0},
        {"passano da sole, falliscono con la pila", TForzatura::FallisceConLaPila, false, EVG_Nessuno, EVG_Negativo,
         s.size()},
        {"una parete fuori dalle pile fallita", TForzatura::FallisceDaSola, true, EVG_Nessuno, EVG_Negativo, 1},
        {"corsa negativa prima delle pareti", TForzatura::FallisceDaSola, false, EVG_Negativo, EVG_Negativo, 0},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto c = CorsaPareti(*e, caso.forzatura, s, caso.unaFallita ? std::set{fuori} : std::set<TChiaveParete>{},
                                   caso.prima);
        EXPECT_EQ(c.Riprogettate, s);
        EXPECT_EQ(c.Esito, caso.esito);
        EXPECT_EQ(static_cast<std::size_t>(c.Conta.Falliti), caso.falliti);
        EXPECT_EQ(static_cast<std::size_t>(std::count(c.EsitiRecord.begin(), c.EsitiRecord.end(), checkdata::EV_KO)),
                  caso.falliti);
        EXPECT_EQ(c.Conta.Superati + c.Conta.Falliti + c.Conta.NonVerificati + c.Conta.NonRichiesti, c.Conta.Elementi);
    }
}

// A wall record written again takes its results block's place: two
// rewrites leave the results file as one does, of the length the run left
// it, and every record reads back the same; a block that grows moves to
// the file's end and the records after it read as before.
TEST(PileParetiEsito, RiscritturaSostituisceIlBlocco)
{
    auto e = esempio_test::CopiaEsempio("pile_pareti_riscrittura", {esempio_test::TEdificioEsempio::Pareti, false, true});
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    const std::string ris = e->Base + ".Pareti_RisVer";
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    ASSERT_GE(n, 3);
    std::vector<std::string> prima;
    for (int64_t k = 0; k < n; ++k) {
        checkdata::TParete p;
        p.FileRead(k);
        prima.push_back(Risultati(p));
    }
    checkdata::TParete::FileChiudi();
    const std::string dopoLaCorsa = Contenuto(ris);
    ASSERT_FALSE(dopoLaCorsa.empty());
    const int64_t k = 1;
    // A rewrite as the program makes one: the set stamped again after it.
    const auto riscrivi = [&](const checkdata::TParete& p) {
        checkdata::TRiscritturaRecord r(e->Base, {checkdata::TFamigliaRecord::Pareti}, &e->Modello);
        checkdata::TParete::FileApri(false);
        auto q = p;
        q.FileWrite(k);
        checkdata::TParete::FileChiudi();
        r.Conferma();
    };
    std::string dopoUna;
    for (int volta = 0; volta < 2; ++volta) {
        checkdata::TParete::FileApri(false);
        checkdata::TParete p;
        p.FileRead(k);
        checkdata::TParete::FileChiudi();
        ASSERT_NE(p.EsitoVerifica, checkdata::EV_None);
        riscrivi(p);
        const std::string c = Contenuto(ris);
        if (volta == 0)
            dopoUna = c;
        EXPECT_EQ(c.size(), dopoLaCorsa.size()) << volta;
        EXPECT_EQ(c, dopoUna) << volta;
    }
    // The results window's reader and the record's own read give the run's
    // blocks.
    for (int64_t j = 0; j < n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(Risultati(*LeggiPareteRisultati(e->Base, j)), prima[static_cast<std::size_t>(j)]);
    }

    // A longer block (one more section) cannot take its old place.
    checkdata::TParete::FileApri(false);
    checkdata::TParete p;
    p.FileRead(k);
    checkdata::TParete::FileChiudi();
    ASSERT_FALSE(p.New_Slu.DatiVer.DOP.empty());
    p.New_Slu.DatiVer.DOP.push_back(p.New_Slu.DatiVer.DOP.back());
    const std::string lungo = Risultati(p);
    riscrivi(p);
    EXPECT_EQ(Contenuto(ris).size(), dopoLaCorsa.size() + lungo.size());
    for (int64_t j = 0; j < n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(Risultati(*LeggiPareteRisultati(e->Base, j)),
                  j == k ? lungo : prima[static_cast<std::size_t>(j)]);
    }
    // Written back as it was, at the file's end where its block now is.
    p.New_Slu.DatiVer.DOP.pop_back();
    riscrivi(p);
    EXPECT_EQ(Contenuto(ris).size(), dopoLaCorsa.size() + lungo.size());
    for (int64_t j = 0; j < n; ++j)
        EXPECT_EQ(Risultati(*LeggiPareteRisultati(e->Base, j)), prima[static_cast<std::size_t>(j)]) << j;
}
