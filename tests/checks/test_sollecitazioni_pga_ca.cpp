// The forces of the RC span and column checks at a step of the linear
// seismic assessment: which combinations a step uses, the load cases of one
// combination each, the seismic-only cases, the gravity case, and, through
// the checkers of the existing example at a step, the shear of the stirrup
// zones from the step's combinations one by one and from the elastic forces
// with q = 1.5 (Circolare 2019 C8.7.2.2.1). The cases copy the analysis'
// forces: the figures below are the inputs with the section checks' sign
// rule (N compression positive, M1 hogging positive before the span's own
// flip, shears as magnitudes); the elastic forces' closed form is checked
// in tests/checkdata/test_combinazioni_pga.cpp. Last, the domains the
// result windows draw for the collapse and residual-damage states, held
// against those states' checks of the example's first column and span.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UPreparaSezioniColonna.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace test_sollecitazioni_pga_ca {

using namespace checks;
namespace fs = std::filesystem;

checkdata::TSollAsta Record(double N, double T, double Ma, double Va, double Mb, double Vb)
{
    checkdata::TSollAsta r{};
    r[3] = N, r[4] = T, r[5] = Ma, r[6] = Va, r[7] = Mb, r[8] = Vb;
    return r;
}

TEST(SollecitazioniPGA_CA, CombinazioniUsateDalPasso)
{
    struct Caso {
        std::vector<bool> sismiche;
        std::size_t n;
        bool primo;
        std::vector<bool> usate;
    };
    const Caso casi[] = {
        // Later steps: every combination.
        {{false, false, true, true}, 3, false, {true, true, true}},
        // First step: the seismic ones alone.
        {{false, false, true, true}, 3, true, {false, true, true}},
        // First step without seismic combinations: all of them.
        {{false, false, false}, 2, true, {true, true}},
        // Flags shorter than the list: the missing ones are not seismic.
        {{false, true}, 3, true, {true, false, false}},
        {{}, 0, true, {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(CombinazioniUsatePGA(c.sismiche, c.n, c.primo), c.usate);
}

TEST(SollecitazioniPGA_CA, UnCasoPerCombinazione)
{
    // Three combinations at a section: the solver's N (tension positive),
    // torsion, moment and shear of the two planes (daN, daN·cm).
    const checkdata::TVetSollAsta d = {Record(-12000, 3000, 250000, -8000, 40000, 1500),
                                       Record(5000, -2000, -610000, 14000, -30000, -2500),
                                       Record(-3000, 100, 90000, 2000, 10000, 700)};
    const std::vector<bool> tutte = {true, true, true};
    checkdata::TPrefCarichiTrave p;
    p.ConsideraSNcompressione = true, p.ConsideraSNtrazioneTraviElev = false, p.ConsideraM12 = false;
    auto l = CarichiTraveCombinazioniPGA(d, tutte, u'R', 150.0f, true, p);
    ASSERT_EQ(l.size(), 3u);
    // Largest |M1| first: combination 2 (its tension cleared), 1, 3.
    EXPECT_EQ(l[0].N, 0.0f);
    EXPECT_EQ(l[0].M1, 610000.0f);
    EXPECT_EQ(l[0].V1, 14000.0f);
    EXPECT_EQ(l[0].V2, 2500.0f);
    EXPECT_EQ(l[0].T, 2000.0f);
    EXPECT_EQ(l[0].M2, 0.0f);
    EXPECT_EQ(l[1].N, 12000.0f);
    EXPECT_EQ(l[1].M1, -250000.0f);
    EXPECT_EQ(l[1].V1, 8000.0f);
    EXPECT_EQ(l[2].M1, -90000.0f);
    for (const auto& c : l)
        EXPECT_EQ(c.Etichetta, 150.0f);
    // Compression off, tension of a foundation beam on, the second moment
    // and no torsion; combination 3 left out.
    p.ConsideraSNcompressione = false, p.ConsideraSNtrazioneTraviFond = true, p.ConsideraM12 = true;
    l = CarichiTraveCombinazioniPGA(d, {true, true, false}, u'F', 0.0f, false, p);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].N, -5000.0f);
    EXPECT_EQ(l[0].M2, 30000.0f);
    EXPECT_EQ(l[0].T, 0.0f);
    EXPECT_EQ(l[1].N, 0.0f);
    EXPECT_EQ(l[1].M2, -40000.0f);

    // A column keeps the order of the combinations and the second moment's
    // own sign.
    const auto lc = CarichiColonnaCombinazioniPGA(d, {true, false, true}, true);
    ASSERT_EQ(lc.size(), 2u);
    EXPECT_EQ(lc[0].N, 12000.0f);
    EXPECT_EQ(lc[0].M1, -250000.0f);
    EXPECT_EQ(lc[0].M2, 40000.0f);
    EXPECT_EQ(lc[0].V1, 8000.0f);
    EXPECT_EQ(lc[0].V2, 1500.0f);
    EXPECT_EQ(lc[0].T, 3000.0f);
    EXPECT_EQ(lc[1].N, 3000.0f);
    EXPECT_EQ(CarichiColonnaCombinazioniPGA(d, tutte, false)[1].T, 0.0f);

    // The seismic-only cases: combinations 1 and 3 seismic.
    const auto ls = CarichiSismiciCombinazioniPGA(d, {false, true, false, true}, 20.0f);
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_EQ(ls[0].N, 12000.0f);
    EXPECT_EQ(ls[0].V1, 8000.0f);
    EXPECT_EQ(ls[0].V2, 1500.0f);
    EXPECT_EQ(ls[1].N, 3000.0f);
    EXPECT_EQ(ls[1].V2, 700.0f);
    EXPECT_TRUE(CarichiSismiciCombinazioniPGA(d, {false, false, false, false}, 0.0f).empty());

    // The gravity case: N and M1 with their signs, no second moment.
    const auto g = CaricoGravitaPGA(Record(-7000, -50, -120000, -3000, 9000, 400), 35.0f);
    EXPECT_EQ(g.N, 7000.0f);
    EXPECT_EQ(g.M1, 120000.0f);
    EXPECT_EQ(g.M2, 0.0f);
    EXPECT_EQ(g.V1, 3000.0f);
    EXPECT_EQ(g.V2, 400.0f);
    EXPECT_EQ(g.T, 50.0f);
    EXPECT_EQ(g.Etichetta, 35.0f);
}

TEST(SollecitazioniPGA_CA, SezioniDellElemento)
{
    checkdata::TVetSezVerAste m(1, std::vector<checkdata::TSezVerAste>(2));
    for (std::size_t j = 0; j < 2; ++j) {
        auto& z = m[0][j];
        z.Xtot = 100.0f * static_cast<float>(j);
        z.DiagSluPga = {Record(-1000, 0, 50000, 4000, 0, 0), Record(-2000, 0, -80000, 9000, 0, 0)};
        z.DiagSluPgaSism = {false, false, true};
        z.DiagSluPgaElas = {Record(-1000, 0, 50000, 4000, 0, 0), Record(-2000, 0, -80000, 15000, 0, 0)};
        z.DiagSluPgag = Record(-1500, 0, 20000, 3000, 0, 0);
    }
    TOpzioniCarichiPGA o;
    o.Trave = false;
    o.PrimoPasso = true;
    o.Elastiche = true;
    o.Sismiche = true;
    o.Gravita = true;
    auto c = CarichiSezioniPGA(m, o);
    ASSERT_EQ(c.Progetto.size(), 2u);
    // First step: combination 2 alone.
    ASSERT_EQ(c.Progetto[1].size(), 1u);
    EXPECT_EQ(c.Progetto[1][0].V1, 9000.0f);
    ASSERT_EQ(c.Taglio.size(), 2u);
    EXPECT_EQ(c.Taglio[1][0].V1, 15000.0f);
    EXPECT_EQ(c.Sismici[0].size(), 1u);
    EXPECT_EQ(c.Gravita[1][0].N, 1500.0f);
    // One section without its elastic forces: the design cases carry the
    // shear of every section.
    m[0][1].DiagSluPgaElas.clear();
    o.PrimoPasso = false;
    c = CarichiSezioniPGA(m, o);
    EXPECT_TRUE(c.Taglio.empty());
    EXPECT_EQ(c.Progetto[0].size(), 2u);
    // A section without the step's combinations is refused.
    m[0][0].DiagSluPga.clear();
    EXPECT_THROW(CarichiSezioniPGA(m, o), vantor::EMovra);
}

TEST(SollecitazioniPGA_CA, CurvaElasticaDelloStatoLimite)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    const auto slv = CurvaElasticaStatoLimite(m, corlin::TV_SLV);
    const auto slc = CurvaElasticaStatoLimite(m, 8);
    ASSERT_EQ(slv.Periodi.size(), 401u);
    // The collapse state's hazard is the larger one at every period.
    EXPECT_GT(slc.Accelerazioni[30], slv.Accelerazioni[30]);
    EXPECT_THROW(CurvaElasticaStatoLimite(m, corlin::TV_SLE_Rara), vantor::EMovra);
}

// The existing example solved once.
class EsempioPGA : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        m_ = new nubrel::TInputMovra;
        nubrel::CreaEdificioEsistente(*m_);
        m_->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoAnalisi = 1;
            d.Stati.StatoCalcolo = 0;
            // The analysis with q = 3: the elastic forces with q = 1.5 are
            // then twice the analysis' seismic ones.
            d.Sito.qX = d.Sito.qY = 3.0f;
        });
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "checks_sollecitazioni_pga";
        fs::remove_all(dir);
        fs::create_directories(dir);
        base_ = new std::string((dir / "Archivio").string());
        lin_ = new corlin::TDatiCalcoloSEF;
        lin_->setNomeFileCalcolo(*base_ + calcrun::SuffissoCalcolo);
        calcrun::TContestoCalcolo c(*m_, *lin_);
        calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        riuscito_ = motore.riuscito;
        if (!riuscito_)
            return;
        checkdata::ImpostaNomeFileTmp(*base_);
        GeneraElementiVerifiche(*m_, *lin_->GetPSefInput(), *lin_, nullptr, 0);
    }
    static void TearDownTestSuite()
    {
        delete lin_;
        delete base_;
        delete m_;
    }
    void SetUp() override
    {
        ASSERT_TRUE(riuscito_);
        checkdata::ImpostaNomeFileTmp(*base_);
        Preferenze({});
    }
    static void Preferenze(const corlin::TPGA_PreferenzeCalcolo& p)
    {
        corlin::ScriviPreferenzeCalcoloPGA(checkdata::NomeFileLavoro(".prefCalPGA"), p);
    }
    // The `n`-th RC span above the foundations (from 0).
    static std::unique_ptr<checkdata::TCampata> PrimaCampata(int n = 0)
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        bool trovata = false;
        for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !trovata; ++i) {
            c->FileRead(i);
            trovata = c->Mater == checkdata::MatCA && c->Forma != u'F' && c->Aste.Conta() >= 1 && n-- == 0;
        }
        checkdata::TCampata::FileChiudi();
        return trovata ? std::move(c) : nullptr;
    }
    static int NumCampate()
    {
        int n = 0;
        while (PrimaCampata(n))
            ++n;
        return n;
    }
    static std::unique_ptr<checkdata::TColonna> PrimaColonna()
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        bool trovata = false;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize() && !trovata; ++i) {
            c->FileRead(i);
            trovata = c->Mater == checkdata::MatCA && !c->Mat_CA.SezComp && c->Aste.Conta() >= 1;
        }
        checkdata::TColonna::FileChiudi();
        return trovata ? std::move(c) : nullptr;
    }
    // The first stirrup zone's shear demand of a span checked at a step of
    // multiplier `lamda` (or, with `passo` false, on the envelopes as an
    // ordinary run scaled alike), N.
    static float VEdCampata(bool passo, bool primo, double lamda, bool& eseguita, int n = 0)
    {
        auto c = PrimaCampata(n);
        if (!c)
            throw vantor::EMovra("nessuna campata in cemento armato");
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        r.MoltiplicatoreSismico = lamda;
        r.PassoPGA = passo;
        r.PrimoPassoPGA = primo;
        VerificaCampataCAModello(*c, r);
        const auto t = c->Mat_CA.Taglio(0);
        eseguita = t.Bool(checkdata::TCampataTaglioSLU::Eseguita);
        return t.Get<float>(checkdata::TCampataTaglioSLU::Staffe + 4 + 12);
    }
    // The middle (or only) block's shear demand (plane 1) of a column, N:
    // the end blocks of the envelopes take the forces at the beams' face.
    static float VEdColonna(bool passo, double lamda, bool alNodo = false)
    {
        auto c = PrimaColonna();
        if (!c)
            throw vantor::EMovra("nessuna colonna in cemento armato");
        if (alNodo)
            c->SpostaSollTesta = c->SpostaSollPiede = false;
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        r.MoltiplicatoreSismico = lamda;
        r.PassoPGA = passo;
        VerificaColonnaCAModello(*c, r);
        const auto t = c->Mat_CA.Taglio(0);
        const int n = t.Get<int32_t>(checkdata::TColonnaTaglioSLU::Staffe);
        if (n < 1 || n > 3)
            throw vantor::EMovra("colonna senza blocchi di staffe");
        return t.Get<float>(checkdata::TColonnaTaglioSLU::Staffe + 4 + 212 * std::size_t(n / 2) + 12);
    }
    // The largest |V1| of the envelopes at the column's check sections, daN.
    static double TaglioInviluppoColonna(double lamda)
    {
        auto c = PrimaColonna();
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        r.MoltiplicatoreSismico = lamda;
        auto& calc = r.Calcolo();
        const auto& sef = *calc.GetPSefInput();
        checkdata::TElemsAsteVerif el;
        checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(*m_, sef), c->Aste, el);
        checkdata::TOpzioniSezioniColonna o;
        o.Richieste.Tipo = corlin::TV_SLV;
        o.Richieste.CalcestruzzoArmato = true;
        int conteggio = 5;
        checkdata::TVetSezVerAste m;
        checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, *c, el, r.Inviluppo(), calc, m);
        double v = 0;
        for (const auto& riga : m)
            for (const auto& z : riga)
                v = std::max({v, std::fabs(z.DiagSlu.Min.Valori[0][checkdata::PosVa]),
                              std::fabs(z.DiagSlu.Max.Valori[0][checkdata::PosVa])});
        return v;
    }
    static inline nubrel::TInputMovra* m_ = nullptr;
    static inline corlin::TDatiCalcoloSEF* lin_ = nullptr;
    static inline std::string* base_ = nullptr;
    static inline bool riuscito_ = false;
};

TEST_F(EsempioPGA, MembriEsistentiConArmature)
{
    auto c = PrimaCampata();
    ASSERT_TRUE(c);
    corlin::TPGA_PreferenzeCalcolo p;
    EXPECT_TRUE(AzioniElasticheElementoPGA(*m_, p, c->Aste, false));
    p.TaglioEsistentiQ15 = 0;
    EXPECT_FALSE(AzioniElasticheElementoPGA(*m_, p, c->Aste, false));
    // A jacketed member follows the strengthened members' preference.
    EXPECT_TRUE(AzioniElasticheElementoPGA(*m_, p, c->Aste, true));
}

// A column at a step: after each combination and each seismic one
// reversed, the other corners of every seismic box, the elastic forces'
// list alike; a span keeps the two senses.
TEST_F(EsempioPGA, AngoliDelleCombinazioniSismicheDellaColonna)
{
    auto c = PrimaColonna();
    ASSERT_TRUE(c);
    TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    auto& calc = r.Calcolo();
    auto& inv = r.Inviluppo();
    const auto& sef = *calc.GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(*m_, sef), c->Aste, el);
    checkdata::TOpzioniSezioniColonna o;
    o.Richieste.Tipo = corlin::TV_SLV;
    o.Richieste.CalcestruzzoArmato = true;
    int conteggio = 5;
    checkdata::TVetSezVerAste m;
    const checkdata::TElemsAsteVerif elSef = el;
    checkdata::PreparaSezVerAsteColonna(o, conteggio, {}, *c, el, inv, calc, m);
    TOpzioniCarichiPGA op;
    op.Trave = false;
    const auto pga = CarichiPassoPGA_CA(*m_, inv, calc, elSef, c->Aste, false, corlin::TV_SLV, 1.0, op, m);
    const std::size_t n = static_cast<std::size_t>(inv.getDatiInviluppi(corlin::TV_SLV));
    const auto& z = m.front().front();
    std::size_t s = 0;
    for (std::size_t k = 1; k <= n; ++k)
        s += inv.CombSismica(corlin::TV_SLV, static_cast<int>(k)) ? 1 : 0;
    ASSERT_GT(s, 0u);
    std::size_t angoli = 0;
    for (std::size_t k = 1, j = 0; k <= n; ++k)
        if (inv.CombSismica(corlin::TV_SLV, static_cast<int>(k)))
            angoli += checkdata::AltriAngoliScatolaSismica(z.DiagSluPga[k - 1], z.DiagSluPga[n + j++]).size();
    // A column of the building meets both moments and N changing with the
    // action: six corners a box.
    EXPECT_EQ(angoli, 6 * s);
    ASSERT_EQ(z.DiagSluPga.size(), n + s + angoli);
    EXPECT_EQ(z.DiagSluPgaElas.size(), z.DiagSluPga.size());
    EXPECT_EQ(pga.Progetto.front().size(), z.DiagSluPga.size());
    // The first seismic box's first other corner: N of its reverse (the
    // greatest compression), the moments as written; the cases keep whole
    // units.
    std::size_t c1 = 0;
    while (!inv.CombSismica(corlin::TV_SLV, static_cast<int>(c1 + 1)))
        ++c1;
    const auto& a = z.DiagSluPga[c1];
    const auto& b = z.DiagSluPga[n];
    const auto& q = pga.Progetto.front()[n + s];
    EXPECT_NEAR(q.N, -b[checkdata::PosN], 0.5);
    EXPECT_NEAR(q.M1, -a[checkdata::PosMa], 0.5);
    EXPECT_NEAR(q.M2, a[checkdata::PosMb], 0.5);
    EXPECT_GT(-b[checkdata::PosN], -a[checkdata::PosN]);
}

TEST_F(EsempioPGA, TaglioDelleCombinazioniDelPasso)
{
    corlin::TPGA_PreferenzeCalcolo p;
    p.TaglioEsistentiQ15 = p.TaglioRinforzatiQ15 = 0;
    Preferenze(p);
    // The design shear of a step read combination by combination is the
    // largest of the envelope of the same combinations: the step's
    // gathering against the envelope road.
    bool es = false, esInv = false;
    const float passo = VEdCampata(true, false, 0.6, es);
    const float inviluppo = VEdCampata(false, false, 0.6, esInv);
    ASSERT_TRUE(es);
    ASSERT_TRUE(esInv);
    EXPECT_GT(passo, 0.0f);
    EXPECT_NEAR(passo, inviluppo, 1e-4f * inviluppo);
    // The column against its sections' envelopes of the same step (its
    // shear is the same along it): the larger magnitude of their two ends.
    const float colPasso = VEdColonna(true, 0.6);
    EXPECT_GT(colPasso, 0.0f);
    // The record keeps the demand to the whole daN (10 N).
    EXPECT_NEAR(colPasso, 10.0 * TaglioInviluppoColonna(0.6), std::max(1e-4f * colPasso, 5.0f));
}

TEST_F(EsempioPGA, TaglioDalleSollecitazioniElastiche)
{
    // With q = 3 every mode between TB and TD has Se = 3 Sd (NTC 2018
    // §3.2.3.5): the elastic forces with q = 1.5 carry twice the analysis'
    // seismic part, so the shear at a step of multiplier 0.6 is the
    // analysis' shear at 1.2 (riferimenti/sollecitazioni_pga_ca.py).
    corlin::TPGA_PreferenzeCalcolo p;
    p.TaglioEsistentiQ15 = p.TaglioRinforzatiQ15 = 0;
    Preferenze(p);
    // A span whose shear grows with the action.
    bool es = false;
    int scelta = -1;
    float progetto = 0, progetto2 = 0;
    for (int n = 0; n < NumCampate() && scelta < 0; ++n) {
        progetto = VEdCampata(true, false, 0.6, es, n);
        progetto2 = VEdCampata(true, false, 1.2, es, n);
        if (es && progetto2 > 1.05f * progetto)
            scelta = n;
    }
    ASSERT_GE(scelta, 0);
    const float colProgetto = VEdColonna(true, 0.6), colProgetto2 = VEdColonna(true, 1.2);
    ASSERT_GT(colProgetto2, 1.05f * colProgetto);
    // The defaults: the shear of the existing members from the elastic
    // forces with q = 1.5.
    Preferenze({});
    const float elastico = VEdCampata(true, false, 0.6, es, scelta);
    ASSERT_TRUE(es);
    const float colElastico = VEdColonna(true, 0.6);
    std::printf("taglio trave %.0f -> %.0f N (a 1.2: %.0f), colonna %.0f -> %.0f N (a 1.2: %.0f)\n", progetto,
                elastico, progetto2, colProgetto, colElastico, colProgetto2);
    EXPECT_NEAR(elastico, progetto2, 2e-3f * progetto2);
    EXPECT_NEAR(colElastico, colProgetto2, 2e-3f * colProgetto2);
}


// The existing example's first column checked at the collapse state
// ("Slc", envelope 8) and the residual damage state ("Sld res", envelope 1)
// as the assessment checks it: the domain each state's button draws takes
// the materials of the check (the tests' mean strengths over FC, partial
// factors 1, as the model stores them) and the section the check laid, so
// that at the governing case's N the case's moments scaled by the
// record's factor lie on the biaxial curve.
TEST_F(EsempioPGA, DominiSlcESldResSulleVerificheDellaColonna)
{
    auto c = PrimaColonna();
    ASSERT_TRUE(c);
    {
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, r);
    }
    const auto& tipo = m_->EditorTipologie.Tipologia(c->Tipologia);
    const auto cls = m_->EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, tipo.NumMateriale);
    ASSERT_GT(cls.fm, 0);
    ASSERT_GT(cls.FC, 1);
    // Stored already over FC, with partial factors 1.
    const auto& clsModello = m_->EditorMateriali.Cls(tipo.NumMateriale);
    EXPECT_NEAR(clsModello.fck, cls.fm / cls.FC, 1e-3);
    EXPECT_EQ(clsModello.GammaMc, 1.f);
    EXPECT_EQ(clsModello.AlfaCC, 1.f);
    const auto mat = MaterialiSezioneCA(*m_, c->Tipologia, c->Piano, true);
    struct {
        uint8_t inviluppo;
        int blocco;
        const char* stato;
    } stati[] = {{8, 1, "Slc"}, {1, 2, "Sld res"}};
    for (const auto& st : stati) {
        SCOPED_TRACE(st.stato);
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, st.inviluppo, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, r);
        ASSERT_TRUE(c->Mat_CA.PreFle(static_cast<uint8_t>(st.blocco)).Bool(checkdata::TColonnaPreFleSLU::Eseguita));
        int viste = 0;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const auto f = FetteDominioColonnaCA(*m_, *c, k, st.blocco);
            // The state's own entry (kept tension positive).
            const auto pf = c->Mat_CA.PreFle(static_cast<uint8_t>(st.blocco));
            const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
            EXPECT_FLOAT_EQ(static_cast<float>(f.NEd), -pf.Get<float>(o + MomRes::N));
            EXPECT_FLOAT_EQ(static_cast<float>(f.CoeffSic), pf.Get<float>(o + MomRes::CoeffSic));
            EXPECT_NEAR(f.Sezione.Materiali.fcd, cls.fm / cls.FC, 1e-3);
            EXPECT_DOUBLE_EQ(f.Sezione.Materiali.fcd, mat.Slu.fcd);
            EXPECT_DOUBLE_EQ(f.Sezione.Materiali.fyd, mat.Slu.fyd);
            if (!(f.CoeffSic > 0.2 && f.CoeffSic < 20) || std::hypot(f.MxEd, f.MyEd) < 1)
                continue;
            const auto d = DominioMxMySezioneCA(f.Sezione.Sezione, f.Sezione.Materiali, f.NEd, 360);
            EXPECT_TRUE(d.Contiene(0.985 * f.CoeffSic * f.MxEd, 0.985 * f.CoeffSic * f.MyEd));
            EXPECT_FALSE(d.Contiene(1.015 * f.CoeffSic * f.MxEd, 1.015 * f.CoeffSic * f.MyEd));
            ++viste;
        }
        EXPECT_GT(viste, 0);
    }
}


// The same for the first span above the foundations: on its N-M curve the
// record's moment scaled by its factor at the record's N.
TEST_F(EsempioPGA, DominiSlcESldResSulleVerificheDellaCampata)
{
    auto c = PrimaCampata();
    ASSERT_TRUE(c);
    {
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*c, r);
    }
    const auto mat = MaterialiSezioneCA(*m_, c->Tipologia, c->Piano, false);
    struct {
        uint8_t inviluppo;
        int blocco;
        const char* stato;
    } stati[] = {{8, 1, "Slc"}, {1, 2, "Sld res"}};
    for (const auto& st : stati) {
        SCOPED_TRACE(st.stato);
        TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, st.inviluppo, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*c, r);
        ASSERT_TRUE(c->Mat_CA.PreFle(static_cast<uint8_t>(st.blocco)).Bool(checkdata::TCampataPreFleSLU::Eseguita));
        int viste = 0;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const auto f = FetteDominioCampataCA(*m_, *c, k, st.blocco);
            EXPECT_DOUBLE_EQ(f.Sezione.Materiali.fcd, mat.Slu.fcd);
            EXPECT_DOUBLE_EQ(f.Sezione.Materiali.fyd, mat.Slu.fyd);
            // The state's own entry.
            const auto pf = c->Mat_CA.PreFle(static_cast<uint8_t>(st.blocco));
            const std::size_t o = checkdata::TCampataPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
            EXPECT_FLOAT_EQ(static_cast<float>(f.CoeffSic), pf.Get<float>(o + MomRes::CoeffSic));
            if (!(f.CoeffSic > 0.2 && f.CoeffSic < 20) || std::fabs(f.MxEd) < 1)
                continue;
            const auto d = f.Sezione.DominioNM(400);
            EXPECT_TRUE(d.Contiene(f.NEd, 0.985 * f.CoeffSic * f.MxEd));
            EXPECT_FALSE(d.Contiene(f.NEd, 1.015 * f.CoeffSic * f.MxEd));
            ++viste;
        }
        EXPECT_GT(viste, 0);
    }
}

// The load cases a collapse ("Slc") or residual-damage ("Sld res") domain
// shows are those of that state's own envelope, read again as the
// assessment's check reads them: the block's governing case among them
// with the block's demand and factor, none below it, and each case's
// factor from the check's section routine putting the case's moments,
// scaled by it, on the slice the domain routine draws at its N. The lists
// are not the life-safety one: each state has its own seismic action.
TEST_F(EsempioPGA, CasiDelloStatoSuiDominiDellaColonna)
{
    auto c = PrimaColonna();
    ASSERT_TRUE(c);
    const std::string file = *base_ + calcrun::SuffissoCalcolo;
    for (uint8_t inviluppo : {uint8_t{0}, uint8_t{8}, uint8_t{1}}) {
        TRisorseVerifica r(*m_, file, inviluppo, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, r);
    }
    std::vector<std::pair<double, double>> slv;
    for (int blocco : {0, 1, 2}) {
        SCOPED_TRACE(blocco);
        auto f = FetteDominioColonnaCA(*m_, *c, 0, blocco);
        CasiDominioColonnaCA(f, *m_, *c, 0, file, blocco);
        EXPECT_EQ(f.NotaCasi, "");
        ASSERT_GT(f.Casi.size(), 1u);
        const int g = f.CasoGovernante();
        ASSERT_GE(g, 0);
        int governanti = 0;
        for (const auto& q : f.Casi)
            governanti += q.Governa;
        EXPECT_EQ(governanti, 1);
        const auto& cg = f.Casi[static_cast<std::size_t>(g)];
        EXPECT_NEAR(cg.N, f.NEd, 0.01);
        EXPECT_NEAR(cg.Mx, f.MxEd, 1e-4);
        EXPECT_NEAR(cg.My, f.MyEd, 1e-4);
        EXPECT_DOUBLE_EQ(cg.CoeffSic, f.CoeffSic);
        int viste = 0;
        std::vector<std::pair<double, double>> casi;
        for (std::size_t i = 0; i < f.Casi.size(); ++i) {
            const auto& q = f.Casi[i];
            casi.emplace_back(q.N, q.Mx);
            EXPECT_GE(q.CoeffSic, f.CoeffSic - 1e-3) << q.Nome();
            if (viste >= 6 || q.CoeffSic >= 9999 || std::hypot(q.Mx, q.My) < 1.0 || !(q.N > f.Nt && q.N < f.Nc))
                continue;
            const auto d = f.FettaCaso(i, 180);
            EXPECT_TRUE(d.Contiene(0.98 * q.CoeffSic * q.Mx, 0.98 * q.CoeffSic * q.My)) << q.Nome();
            EXPECT_FALSE(d.Contiene(1.02 * q.CoeffSic * q.Mx, 1.02 * q.CoeffSic * q.My)) << q.Nome();
            ++viste;
        }
        EXPECT_GT(viste, 0);
        if (blocco == 0)
            slv = casi;
        else
            EXPECT_NE(casi, slv);
    }
}

// The same for the first span above the ground storey (the ground beams
// carry no seismic moment: one case at each state): each state's cases on
// its N-M curve.
TEST_F(EsempioPGA, CasiDelloStatoSuiDominiDellaCampata)
{
    std::unique_ptr<checkdata::TCampata> c;
    for (int n = 0; !c || c->Piano < 1; ++n) {
        c = PrimaCampata(n);
        ASSERT_TRUE(c);
    }
    const std::string file = *base_ + calcrun::SuffissoCalcolo;
    for (uint8_t inviluppo : {uint8_t{0}, uint8_t{8}, uint8_t{1}}) {
        TRisorseVerifica r(*m_, file, inviluppo, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*c, r);
    }
    std::vector<std::pair<double, double>> slv;
    for (int blocco : {0, 1, 2}) {
        SCOPED_TRACE(blocco);
        auto f = FetteDominioCampataCA(*m_, *c, 0, blocco);
        CasiDominioCampataCA(f, *m_, *c, 0, file, blocco);
        EXPECT_EQ(f.NotaCasi, "");
        ASSERT_GT(f.Casi.size(), 1u);
        const int g = f.CasoGovernante();
        ASSERT_GE(g, 0);
        const auto& cg = f.Casi[static_cast<std::size_t>(g)];
        EXPECT_NEAR(cg.N, f.NEd, 0.01);
        EXPECT_NEAR(cg.Mx, f.MxEd, 1e-4);
        EXPECT_DOUBLE_EQ(cg.CoeffSic, f.CoeffSic);
        const auto d = f.Sezione.DominioNM(400);
        std::vector<std::pair<double, double>> casi;
        int viste = 0;
        for (const auto& q : f.Casi) {
            casi.emplace_back(q.N, q.Mx);
            EXPECT_GE(q.CoeffSic, f.CoeffSic - 1e-3) << q.Nome();
            if (q.CoeffSic >= 9999 || std::fabs(q.Mx) < 1.0 || !(q.N > f.Nt && q.N < f.Nc))
                continue;
            // The span's section is turned for the engine: its moments
            // keep their sign on the curve of the turned section.
            EXPECT_TRUE(d.Contiene(q.N, 0.985 * q.CoeffSic * q.Mx)) << q.Nome();
            EXPECT_FALSE(d.Contiene(q.N, 1.015 * q.CoeffSic * q.Mx)) << q.Nome();
            ++viste;
        }
        EXPECT_GT(viste, 0);
        if (blocco == 0)
            slv = casi;
        else
            EXPECT_NE(casi, slv);
    }
}

// The seismic action of each limit state reaches the envelopes the
// assessment checks on (riferimenti/azioni_sismiche_stati_limite.py): the
// first column's X action at SLD and SLC is the SLV one times the ratio of
// the curves' plateaus, and its envelope's largest moment at the first end
// is G1 + G2 + psi2 Q + E + 0.3 E' with that state's E. The first span is a
// ground beam between fully restrained nodes: no seismic moment at any
// state, so its collapse and residual-damage demands are both G1 and its
// SLV demand the fundamental 1.3 G1 - the same figure at "Slc" and "Sld
// res", 1/1.3 of SLV, is the right one.
TEST_F(EsempioPGA, AzioniSismicheDelloStatoLimiteNegliInviluppi)
{
    using checkdata::PosMa;
    using checkdata::PosMb;
    TRisorseVerifica r(*m_, *base_ + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
    auto& calc = r.Calcolo();
    const auto& sef = *calc.GetPSefInput();
    const auto aste = checkdata::AsteModelloDaSef(*m_, sef);
    auto col = PrimaColonna();
    auto trave = PrimaCampata();
    ASSERT_TRUE(col);
    ASSERT_TRUE(trave);
    ASSERT_EQ(trave->Piano, 0);
    checkdata::TElemsAsteVerif ec, et;
    checkdata::RiempiElemsAsteVerifColonna(sef, aste, col->Aste, ec);
    checkdata::RiempiElemsAsteVerifCampata(sef, aste, trave->Aste, et);
    const int ac = ec.IndSef[0], at = et.IndSef[0];
    int cx = 0;
    for (int k = 1; k <= sef.NumAzioni() && !cx; ++k)
        cx = sef.Azioni[static_cast<std::size_t>(k)].Tipo == 4 ? k : 0;
    ASSERT_GT(cx, 0);
    const double ex = calc.GetDiagAsta(ac, cx, corlin::TV_SLV, 0, nullptr, 1.0)[0][PosMb];
    EXPECT_NEAR(ex, 474456.97, 0.05);
    EXPECT_NEAR(r.Inviluppo().GetDiagAsta(at, corlin::TV_SLV, 0, nullptr, 1.0).Min.Valori[0][PosMa], -82265.62, 0.01);
    struct {
        corlin::TTipoVerifica tipo;
        double rapporto, max;
    } stati[] = {{corlin::TV_SLD, 1.33371, 755187.6}, {corlin::TV_SLC, 1.19235, 685185.9}};
    for (const auto& st : stati) {
        SCOPED_TRACE(static_cast<int>(st.tipo));
        EXPECT_NEAR(calc.GetDiagAsta(ac, cx, st.tipo, 0, nullptr, 1.0)[0][PosMb] / ex, st.rapporto, 1e-5);
        EXPECT_NEAR(r.Inviluppo().GetDiagAsta(ac, st.tipo, 0, nullptr, 1.0).Max.Valori[0][PosMb], st.max, 0.5);
        for (int k = 1; k <= sef.NumAzioni(); ++k) {
            const uint8_t t = sef.Azioni[static_cast<std::size_t>(k)].Tipo;
            if (t < 4 || t > 8)
                continue;
            const auto d = calc.GetDiagAsta(at, k, st.tipo, 0, nullptr, 1.0);
            for (const auto& s : d) {
                EXPECT_NEAR(s[PosMa], 0.0, 1e-6);
                EXPECT_NEAR(s[PosMb], 0.0, 1e-6);
            }
        }
        const auto e = r.Inviluppo().GetDiagAsta(at, st.tipo, 0, nullptr, 1.0);
        EXPECT_NEAR(e.Min.Valori[0][PosMa], -63281.25, 0.01);
        EXPECT_NEAR(e.Max.Valori[0][PosMa], -63281.25, 0.01);
    }
    // The span's check records the same: "Slc" and "Sld res" alike, SLV
    // 1.3 times them.
    float m[3] = {};
    for (const auto& [inviluppo, blocco] : {std::pair<uint8_t, int>{0, 0}, {8, 1}, {1, 2}}) {
        TRisorseVerifica rv(*m_, *base_ + calcrun::SuffissoCalcolo, inviluppo, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*trave, rv);
        m[blocco] = static_cast<float>(FetteDominioCampataCA(*m_, *trave, 0, blocco).MxEd);
    }
    EXPECT_NE(m[1], 0.0f);
    EXPECT_FLOAT_EQ(m[2], m[1]);
    EXPECT_NEAR(m[0], 1.3f * m[1], 1e-5f * std::fabs(m[0]));
}

} // namespace test_sollecitazioni_pga_ca
