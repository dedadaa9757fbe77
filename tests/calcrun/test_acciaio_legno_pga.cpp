// Steel and timber members of an existing building at the steps of the
// linear seismic assessment: the existing frame with a steel column (HE 100
// A) on line 1 of its second storey, a timber one (GL24h 20 x 20) on line 3
// and a steel beam (IPE 180) 1-2 at that storey. At every step the two are
// checked on the seismic action times the step's multiplier (the step no
// longer stops as "non eseguibili"); a member that fails keeps as capacity
// the PGA where its governing ratio, linear between the step it held and
// the one it failed, reaches 1, under the kind it failed by, and the
// statistics of the assessment count it. The preferences of the assessment
// may leave any material out. The chord and the PGA of a column and a beam by hand:
// tests/checks/riferimenti/acciaio_capacita_pga.py.
#include <gtest/gtest.h>
#include <iterator>
#include <fstream>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/pga/UPassoPGA.h"
#include "checkdata/records/UPassiNodiAcciaio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/global/UStatistichePGA.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace fs = std::filesystem;
using namespace calcrun;
using Fase = checks::TTipoFaseVerifica;

namespace {

// The existing frame with the column of line 1 at its second storey an
// HE 100 A and the beam 1-2 of that storey an IPE 180, both of S275, and
// the column of line 3 of GL24h 20 x 20,
// calculated, its check elements made, the assessment preferences as `pref`
// sets them stored; the step's services returned.
TServiziPassoPGA EsistenteAcciaio(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, corlin::TDatiCalcoloPGA& pga,
                                  const std::string& cartella,
                                  const std::function<void(corlin::TPGA_PreferenzeCalcolo&)>& pref,
                                  std::string* cartellaBase = nullptr)
{
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
        s.PesoSpecifico = 7850;
        auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
    });
    const auto sezione = [](const std::string& nome, float b, float h, float tw, float tf, char forma = 'I',
                            uint8_t materiale = 2) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma);
        s.Nome = nome;
        s.TipoMateriale = materiale;
        s.NumMateriale = 1;
        s.D[1] = b, s.D[2] = h, s.D[3] = tw, s.D[4] = tf;
        return s;
    };
    const int he = m.AggiungiTipologia(sezione("HE 100 A", 10, 9.6f, 0.5f, 0.8f));
    const int ipe = m.AggiungiTipologia(sezione("IPE 180", 9.1f, 18, 0.53f, 0.8f));
    const int legno = m.AggiungiTipologia(sezione("Colonna GL24h 20x20", 20, 20, 0, 0, 'R', 3));
    for (int n = 1; n <= m.GestioneAste.numElementi(2); ++n) {
        const auto a = m.GestioneAste.getAsta1(2, n);
        if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Filo1 == 1)
            m.GestioneAste.setTipSezione(2, n, he, false);
        else if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Filo1 == 3)
            m.GestioneAste.setTipSezione(2, n, legno, false);
        else if (a.TipoAsta != nubrel::TTipoAsta::Pilastro && a.Filo1 == 1 && a.Filo2 == 2)
            m.GestioneAste.setTipSezione(2, n, ipe, false);
    }
    m.SvuotaStoria();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / cartella;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    if (cartellaBase)
        *cartellaBase = base;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        EXPECT_TRUE(motore.riuscito);
    }
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    auto p = pga.getPreferenze();
    pref(p);
    pga.aggiornaValoriPreferenze(p);
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(base);
    return s;
}

template <class R>
std::unique_ptr<R> PrimoDiMateriale(uint8_t materiale)
{
    R::FileApri(false);
    auto k = std::make_unique<R>();
    std::unique_ptr<R> trovato;
    for (int64_t i = 0; i < R::FileSize() && !trovato; ++i) {
        k->FileRead(i);
        if (k->Mater == materiale)
            trovato = std::make_unique<R>(*k);
    }
    R::FileChiudi();
    return trovato;
}

template <class R>
std::unique_ptr<R> PrimoInAcciaio()
{
    return PrimoDiMateriale<R>(checkdata::MatAcciaio);
}

double RapportoAcciaioPGA(const checkdata::TCampataColonnaMeSlu& b)
{
    return std::max(b.Output.RapportoResistenza(), b.Output.RapportoStabilita());
}

// A member's SLV steps: multiplier, governing ratio, outcome, capacity.
struct TPassoMembroPGA {
    double Lamda = 0, Rapporto = 0;
    bool Superata = true;
    checkdata::TPGALamda Capacita;
};

} // namespace

TEST(AcciaioLegnoPGA, MembriInAcciaioELegnoAdOgniPassoConLaLoroCapacita)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga", [](corlin::TPGA_PreferenzeCalcolo&) {});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(PrimoInAcciaio<checkdata::TColonna>());
    ASSERT_TRUE(PrimoInAcciaio<checkdata::TCampata>());

    std::vector<TPassoMembroPGA> colonna, trave, legno;
    std::vector<TFallimentiPGA> fallimentiColonne;
    for (int k = 1; k <= corlin::TDatiCalcoloPGA::NumPassi; ++k) {
        const double l = k * corlin::TDatiCalcoloPGA::PassoLambda;
        SCOPED_TRACE(l);
        TFallimentiPGA fc, ft;
        // No steel member stops the step.
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerColonne, {l, l}, k == 1, false, fc));
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerCampateElev, {l, l}, k == 1, false, ft));
        EXPECT_EQ(fc.NonVerificati, 0);
        EXPECT_EQ(ft.NonVerificati, 0);
        fallimentiColonne.push_back(fc);
        const auto c = PrimoInAcciaio<checkdata::TColonna>();
        const auto t = PrimoInAcciaio<checkdata::TCampata>();
        ASSERT_TRUE(c->Mat_ME.Blocchi.Slu.Eseguita);
        ASSERT_TRUE(t->Mat_ME.Slu.Eseguita);
        // The step's own outcome: a failed SLV block, a failed record.
        EXPECT_EQ(c->EsitoVerifica == checkdata::EV_KO, !c->Mat_ME.Blocchi.Slu.Output.Superata());
        colonna.push_back({l, RapportoAcciaioPGA(c->Mat_ME.Blocchi.Slu), c->Mat_ME.Blocchi.Slu.Output.Superata(),
                           c->PGALamda_Slv});
        trave.push_back({l, RapportoAcciaioPGA(t->Mat_ME.Slu), t->Mat_ME.Slu.Output.Superata(), t->PGALamda_Slv});
        const auto cl = PrimoDiMateriale<checkdata::TColonna>(checkdata::MatLegno);
        ASSERT_TRUE(cl);
        const auto& bl = cl->Mat_LE.Slu;
        ASSERT_TRUE(bl.Eseguita);
        using O = quarnet::TQORVA_OffsetOutput;
        legno.push_back({l,
                         std::max({bl.Risultati.Get<float>(O::RapportoFlessione), bl.Risultati.Get<float>(O::RapportoTaglio),
                                   bl.Risultati.Get<float>(O::RapportoStabilita)}),
                         bl.Risultati.Superata(), cl->PGALamda_Slv});
    }
    // A member that fails at step k (from 0): no capacity before it; from
    // it the chord's between the step it held and k, under bending with
    // axial force alone, unchanged by the steps after it (skipped as found,
    // still failed).
    const auto capacitaDallaCorda = [&](const std::vector<TPassoMembroPGA>& v, std::size_t k) {
        ASSERT_LT(k, v.size());
        for (std::size_t j = 0; j < k; ++j) {
            EXPECT_TRUE(v[j].Superata) << j;
            EXPECT_FALSE(v[j].Capacita.Trovata()) << j;
        }
        const double r0 = v[k - 1].Rapporto, r1 = v[k].Rapporto;
        ASSERT_LT(r0, 1.0);
        ASSERT_GT(r1, 1.0);
        const double lamda = v[k - 1].Lamda + (v[k].Lamda - v[k - 1].Lamda) * (1 - r0) / (r1 - r0);
        const double attesa = checks::PGAMoltiplicatoreStatoLimite(m, corlin::TV_SLV, lamda);
        ASSERT_TRUE(v[k].Capacita.Trovata());
        EXPECT_NEAR(v[k].Capacita.Pga(), attesa, 1e-4 * attesa);
        EXPECT_TRUE(v[k].Capacita.Trovata(0));
        EXPECT_FALSE(v[k].Capacita.Trovata(1));
        for (std::size_t j = k + 1; j < v.size(); ++j) {
            EXPECT_FALSE(v[j].Superata) << j;
            EXPECT_DOUBLE_EQ(v[j].Capacita.Pga(), v[k].Capacita.Pga()) << j;
        }
    };
    // The steel column: its ratio grows with the action once the seismic
    // combinations govern (the first step checks them alone; then its
    // gravity combination governs up to λ 0.5); it fails at λ 1.1 (its
    // stability), the timber column at λ 0.8.
    for (std::size_t k = 2; k < colonna.size(); ++k)
        EXPECT_GE(colonna[k].Rapporto, colonna[k - 1].Rapporto) << k;
    {
        SCOPED_TRACE("acciaio");
        capacitaDallaCorda(colonna, 10);
    }
    {
        SCOPED_TRACE("legno");
        capacitaDallaCorda(legno, 7);
    }
    // The step counts the column once, as bending.
    {
        const auto c = PrimoInAcciaio<checkdata::TColonna>();
        TFallimentiPGA f;
        AggiungiFallimentiElementoPGA(Fase::FaseVerColonne, checks::TRecordElementoVer(c.get()), StatoLimitePGA_SLV,
                                      f);
        EXPECT_EQ(f.VettTipoVerErr, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    }

    // The beam: it holds the first step (the seismic combinations alone)
    // but not its gravity combination, from the second step on: with no
    // seismic action at all it fails, so its capacity is 0.
    EXPECT_TRUE(trave[0].Superata);
    EXPECT_FALSE(trave[0].Capacita.Trovata());
    for (std::size_t j = 1; j < trave.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_FALSE(trave[j].Superata);
        EXPECT_GT(trave[j].Rapporto, 1.0);
        ASSERT_TRUE(trave[j].Capacita.Trovata());
        EXPECT_EQ(trave[j].Capacita.Pga(), 0.0);
        EXPECT_EQ(trave[j].Capacita.AsString(), "0.000g (PreFle)");
    }

    // The statistics of the assessment count the steel and timber columns
    // with the concrete ones, and their capacities as the ones found at SLV
    // among the columns (the concrete columns' limits at SLV are the joints' and the
    // chord rotations', kept elsewhere).
    checks::TOpzioniStatPGA o;
    o.Famiglie = {false, true, false, false, false, false, false};
    const auto st = checks::CalcolaStatistichePGA(o, m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
    int trovati = 0, elementi = 0;
    double minimo = 1e9;
    for (const auto& p : st.Piani) {
        trovati += p.Trovati;
        elementi += p.Elementi;
        if (p.Trovati > 0)
            minimo = std::min(minimo, p.PgaMin);
    }
    EXPECT_EQ(trovati, 2);
    EXPECT_NEAR(minimo, std::min(colonna.back().Capacita.Pga(), legno.back().Capacita.Pga()), 1e-12);
    int colonne = 0;
    checkdata::TColonna::FileApri(false);
    colonne = static_cast<int>(checkdata::TColonna::FileSize());
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(elementi, colonne);
}

// The assessment's preferences leave steel out: its members are not checked
// at the steps, neither counted as unchecked nor as failed; timber, still
// asked for, is checked.
// The run makes its check elements anew at its first step, an earlier
// run's check files deleted; the force connections' file, which holds the
// existing building's joints the steps check, is kept as it was.
TEST(AcciaioLegnoPGA, FileDelleUnioniConservatoAlPrimoPasso)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    std::string base;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_unioni", [](corlin::TPGA_PreferenzeCalcolo&) {},
                              &base);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const std::string unioni = base + ".UnioniDiForza", vecchio = base + ".NodiGerRes";
    const std::string contenuto("\x0a\0\0\0unioni salvate", 18);
    for (const auto& f : {unioni, vecchio}) {
        std::ofstream o(f, std::ios::binary);
        o << contenuto;
    }
    s.GeneraElementi();
    ASSERT_TRUE(fs::exists(unioni));
    std::ifstream i(unioni, std::ios::binary);
    const std::string letto((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());
    EXPECT_EQ(letto, contenuto);
    EXPECT_FALSE(fs::exists(vecchio));
    EXPECT_TRUE(fs::exists(base + ".NodiStru"));
}

// The steps of the run at which the steel nodes' joints were checked, one
// row per node and step beside the node records, made anew by the run (an
// earlier run's rows deleted at its first step); a joints' file a later
// release wrote stays as it was through the run.
TEST(AcciaioLegnoPGA, UnaRigaPerPassoDeiNodiInAcciaio)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    std::string base;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_passi_nodi", [](corlin::TPGA_PreferenzeCalcolo&) {},
                              &base);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    checkdata::AggiungiPassoNodoAcciaio(base, {999, corlin::TV_SLV, 7, true, 0.9f, 0.1f});
    const std::string unioni = base + ".UnioniDiForza";
    const std::string recente("\x0b\0\0\0unioni di una versione successiva", 37);
    std::ofstream(unioni, std::ios::binary) << recente;
    s.GeneraElementi();
    EXPECT_TRUE(checkdata::LeggiPassiNodiAcciaio(base).empty());
    std::vector<int32_t> nodi;
    checks::ImpostaVerificatoreUnioniAcciaioPGA([&](const checks::TRichiestaUnioniNodoPGA& q) {
        nodi.push_back(q.Nodo->IndSef);
        checks::TEsitoUnioniNodoPGA e;
        e.Presenti = true;
        e.Unioni = {{7, "flangia", true, 2 * q.Lamda, "Momento", ""}};
        e.LamdaCapacita = 0.5;
        return e;
    });
    struct TRipristina {
        ~TRipristina() { checks::ImpostaVerificatoreUnioniAcciaioPGA({}); }
    } ripristina;
    for (const double l : {0.1, 0.6}) {
        for (const auto fase : {Fase::FaseVerCampateElev, Fase::FaseVerColonne, Fase::FaseVerNodiStru}) {
            TFallimentiPGA f;
            ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, fase, {l, l}, l < 0.15, false, f));
        }
    }
    ASSERT_FALSE(nodi.empty());
    const auto passi = checkdata::LeggiPassiNodiAcciaio(base);
    ASSERT_EQ(passi.size(), nodi.size());
    std::map<int32_t, std::vector<float>> perNodo;
    for (const auto& p : passi) {
        EXPECT_EQ(p.StatoLimite, corlin::TV_SLV);
        EXPECT_EQ(p.Tipo, 7);
        EXPECT_FLOAT_EQ(p.Rapporto, 2 * p.Lamda);
        EXPECT_EQ(p.Verificato, p.Rapporto <= 1);
        perNodo[p.IndSef].push_back(p.Lamda);
    }
    for (const auto& [n, l] : perNodo)
        EXPECT_EQ(l, (std::vector<float>{0.1f, 0.6f})) << n;
    std::ifstream i(unioni, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>()), recente);
}

// A step at which a joint of a steel node could not be computed (its check
// says why, or the joints' check refuses the node) keeps the node's row,
// "non calcolata", never left out as if the node held; the node is counted
// not checked at that step.
TEST(AcciaioLegnoPGA, PassoNonCalcolatoConLaSuaRiga)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    std::string base;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_non_calcolata",
                              [](corlin::TPGA_PreferenzeCalcolo&) {}, &base);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    s.GeneraElementi();
    // λ 0.1: computed, holding; 0.3: a fin plate not computed; 0.6: the
    // joints' check refuses the node.
    checks::ImpostaVerificatoreUnioniAcciaioPGA([&](const checks::TRichiestaUnioniNodoPGA& q) {
        if (q.Lamda > 0.5)
            throw checks::ENonVerificabile("unioni di una versione successiva");
        checks::TEsitoUnioniNodoPGA e;
        e.Presenti = true;
        if (q.Lamda < 0.2)
            e.Unioni = {{7, "flangia", true, 0.5, "Momento", ""}};
        else
            e.Unioni = {{7, "flangia", true, 0.5, "Momento", ""}, {2, "piastra d'anima", false, 0, "", "momento"}};
        return e;
    });
    struct TRipristina {
        ~TRipristina() { checks::ImpostaVerificatoreUnioniAcciaioPGA({}); }
    } ripristina;
    std::map<double, int> nonVerificati;
    for (const double l : {0.1, 0.3, 0.6}) {
        for (const auto fase : {Fase::FaseVerCampateElev, Fase::FaseVerColonne, Fase::FaseVerNodiStru}) {
            TFallimentiPGA f;
            ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, fase, {l, l}, l < 0.15, false, f));
            if (fase == Fase::FaseVerNodiStru)
                nonVerificati[l] = f.NonVerificati;
        }
    }
    const auto passi = checkdata::LeggiPassiNodiAcciaio(base);
    ASSERT_FALSE(passi.empty());
    std::map<int32_t, std::map<float, checkdata::TPassoNodoAcciaio>> perNodo;
    for (const auto& p : passi)
        perNodo[p.IndSef][p.Lamda] = p;
    for (const auto& [n, righe] : perNodo) {
        SCOPED_TRACE(n);
        ASSERT_EQ(righe.size(), 3u);
        const auto& a = righe.at(0.1f);
        EXPECT_TRUE(a.Calcolata);
        EXPECT_TRUE(a.Verificato);
        EXPECT_EQ(a.Tipo, 7);
        EXPECT_FLOAT_EQ(a.Rapporto, 0.5f);
        const auto& b = righe.at(0.3f);
        EXPECT_FALSE(b.Calcolata);
        EXPECT_FALSE(b.Verificato);
        EXPECT_EQ(b.Tipo, 2); // the joint not computed
        const auto& c = righe.at(0.6f);
        EXPECT_FALSE(c.Calcolata);
        EXPECT_FALSE(c.Verificato);
        EXPECT_EQ(c.Tipo, 0);
    }
    const auto nodi = static_cast<int>(perNodo.size());
    EXPECT_GE(nonVerificati[0.3] - nonVerificati[0.1], nodi);
    EXPECT_GE(nonVerificati[0.6] - nonVerificati[0.1], nodi);
}

// The stored steel joints away from the nodes the checks keep (the joints
// module lists them): each step's node phase counts them unchecked and
// names them, the solver nodes of the node records handed over; with steel
// left out by the preferences, none.
TEST(AcciaioLegnoPGA, UnioniLontaneDaiPilastriNonVerificateAlPasso)
{
    std::vector<int32_t> ricevuti;
    checks::ImpostaUnioniAcciaioFuoriDaiNodi([&](nubrel::TInputMovra&, const std::string&, std::vector<int32_t> n) {
        ricevuti = std::move(n);
        return std::vector<std::string>{"\"Coprigiunto\" al nodo 5 delle unioni"};
    });
    struct TRipristina {
        ~TRipristina() { checks::ImpostaUnioniAcciaioFuoriDaiNodi({}); }
    } ripristina;
    for (const uint8_t acciaio : {uint8_t{1}, uint8_t{0}}) {
        nubrel::TInputMovra m;
        corlin::TDatiCalcoloSEF lin;
        corlin::TDatiCalcoloPGA pga;
        auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_lontane",
                                  [&](corlin::TPGA_PreferenzeCalcolo& p) { p.VerificaAsteAcciaio = acciaio; });
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        // The joints read their members' outcomes.
        for (const auto fase : {Fase::FaseVerCampateElev, Fase::FaseVerColonne}) {
            TFallimentiPGA f;
            ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, fase, {0.1, 0.1}, true, false, f));
        }
        TFallimentiPGA senza, con;
        ricevuti.clear();
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerNodiStru, {0.1, 0.1}, true, false, con));
        EXPECT_EQ(ricevuti.empty(), acciaio == 0);
        const auto nome = "Unioni in acciaio, unione \"Coprigiunto\" al nodo 5 delle unioni (lontana dai pilastri: "
                          "nessuna verifica ai passi)";
        const bool nominata = std::find(con.NomiNonVerificati.begin(), con.NomiNonVerificati.end(), nome) !=
                              con.NomiNonVerificati.end();
        EXPECT_EQ(nominata, acciaio != 0);
        checks::ImpostaUnioniAcciaioFuoriDaiNodi({});
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerNodiStru, {0.1, 0.1}, true, false, senza));
        EXPECT_EQ(con.NonVerificati - senza.NonVerificati, acciaio != 0 ? 1 : 0);
        checks::ImpostaUnioniAcciaioFuoriDaiNodi([&](nubrel::TInputMovra&, const std::string&, std::vector<int32_t> n) {
            ricevuti = std::move(n);
            return std::vector<std::string>{"\"Coprigiunto\" al nodo 5 delle unioni"};
        });
    }
}

TEST(AcciaioLegnoPGA, AcciaioEsclusoDallePreferenze)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_escluso",
                              [](corlin::TPGA_PreferenzeCalcolo& p) { p.VerificaAsteAcciaio = 0; });
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    for (const double l : {0.1, 1.5}) {
        TFallimentiPGA f;
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerColonne, {l, l}, l < 0.15, false, f));
        EXPECT_EQ(f.NonVerificati, 0);
        const auto c = PrimoInAcciaio<checkdata::TColonna>();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_None);
        EXPECT_FALSE(c->Mat_ME.Blocchi.Slu.Eseguita);
        EXPECT_FALSE(c->PGALamda_Slv.Trovata());
        const auto cl = PrimoDiMateriale<checkdata::TColonna>(checkdata::MatLegno);
        ASSERT_TRUE(cl);
        EXPECT_TRUE(cl->Mat_LE.Slu.Eseguita);
        EXPECT_NE(cl->EsitoVerifica, checkdata::EV_None);
    }
}

// At the collapse limit state (SLC, from the second step on, as the run
// checks it when asked): the steel column is checked in its SLC block, on
// the SLC combinations times the step's multiplier; when it fails, its SLC
// capacity is the chord's at the SLC hazard, and its SLV record is left as
// it was.
TEST(AcciaioLegnoPGA, ColonnaInAcciaioAlloStatoLimiteDiCollasso)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_slc",
                              [](corlin::TPGA_PreferenzeCalcolo& p) { p.VerificaSLCPGA = 1; });
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    std::vector<TPassoMembroPGA> v;
    for (int k = 2; k <= corlin::TDatiCalcoloPGA::NumPassi; ++k) {
        const double l = k * corlin::TDatiCalcoloPGA::PassoLambda;
        SCOPED_TRACE(l);
        TFallimentiPGA f;
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLC, Fase::FaseVerColonne, {l, l}, false, false, f));
        const auto c = PrimoInAcciaio<checkdata::TColonna>();
        const auto& b = c->Mat_ME.Blocchi.Slc;
        ASSERT_TRUE(b.Eseguita);
        EXPECT_FALSE(c->Mat_ME.Blocchi.Slu.Eseguita);
        EXPECT_FALSE(c->PGALamda_Slv.Trovata());
        v.push_back({l, RapportoAcciaioPGA(b), b.Output.Superata(), c->PGALamda_Slc});
    }
    const auto primo = std::find_if(v.begin(), v.end(), [](const TPassoMembroPGA& p) { return !p.Superata; });
    ASSERT_NE(primo, v.end());
    const std::size_t k = static_cast<std::size_t>(primo - v.begin());
    ASSERT_GE(k, 1u);
    for (std::size_t j = 0; j < k; ++j)
        EXPECT_FALSE(v[j].Capacita.Trovata()) << j;
    const double r0 = v[k - 1].Rapporto, r1 = v[k].Rapporto;
    ASSERT_LT(r0, 1.0);
    ASSERT_GT(r1, 1.0);
    const double lamda = v[k - 1].Lamda + (v[k].Lamda - v[k - 1].Lamda) * (1 - r0) / (r1 - r0);
    const double attesa = checks::PGAMoltiplicatoreStatoLimite(m, corlin::TV_SLC, lamda);
    ASSERT_TRUE(v[k].Capacita.Trovata());
    EXPECT_NEAR(v[k].Capacita.Pga(), attesa, 1e-4 * attesa);
    // The collapse hazard is not the life-safety one: the same multiplier
    // gives another PGA.
    EXPECT_GT(std::abs(attesa - checks::PGAMoltiplicatoreStatoLimite(m, corlin::TV_SLV, lamda)), 1e-3);
    // The step counts the failure at SLC from the SLC block.
    const auto c = PrimoInAcciaio<checkdata::TColonna>();
    TFallimentiPGA f;
    AggiungiFallimentiElementoPGA(Fase::FaseVerColonne, checks::TRecordElementoVer(c.get()), StatoLimitePGA_SLC, f);
    EXPECT_EQ(f.VettTipoVerErr, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// The assessment's preferences by material, one table: a member whose
// material is left out is "not asked" at the step (no outcome, no block
// run, not counted unchecked nor failed); the others are checked.
TEST(AcciaioLegnoPGA, InterruttoriDellePreferenzePerMateriale)
{
    struct TCaso {
        const char* Nome;
        uint8_t CA, Acciaio, Legno;
    };
    const TCaso casi[] = {{"tutte", 1, 1, 1},
                          {"senza_ca", 0, 1, 1},
                          {"solo_ca", 1, 0, 0},
                          {"nessuna", 0, 0, 0}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Nome);
        nubrel::TInputMovra m;
        corlin::TDatiCalcoloSEF lin;
        corlin::TDatiCalcoloPGA pga;
        auto s = EsistenteAcciaio(m, lin, pga, std::string("calcrun_acciaio_pga_interruttori_") + k.Nome,
                                  [&](corlin::TPGA_PreferenzeCalcolo& p) {
                                      p.VerificaAsteCA = k.CA;
                                      p.VerificaAsteAcciaio = k.Acciaio;
                                      p.VerificaAsteLegno = k.Legno;
                                  });
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        for (const auto fase : {Fase::FaseVerCampateElev, Fase::FaseVerColonne}) {
            TFallimentiPGA f;
            ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, fase, {0.1, 0.1}, true, false, f));
            EXPECT_EQ(f.NonVerificati, 0);
        }
        // The joints: the concrete ones follow their members (they read
        // their resisting moments) and never stop the step. The two on the
        // steel and the timber column stay unchecked whatever the switches;
        // the concrete one the steel beam frames into is unchecked while
        // the concrete members are asked for, not asked with them.
        TFallimentiPGA fn;
        ASSERT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerNodiStru, {0.1, 0.1}, true, false, fn));
        EXPECT_EQ(fn.NonVerificati, k.CA ? 3 : 2);
        {
            checkdata::TNodoStru::FileApri(false);
            auto n = std::make_unique<checkdata::TNodoStru>();
            int nodi = 0, eseguiti = 0;
            for (int64_t i = 0; i < checkdata::TNodoStru::FileSize(); ++i) {
                n->FileRead(i);
                if (n->Mater() != checkdata::MatCA || n->NumPilInf <= 0)
                    continue;
                ++nodi;
                eseguiti += n->EsitoVerifica != checkdata::EV_None ? 1 : 0;
            }
            checkdata::TNodoStru::FileChiudi();
            EXPECT_GT(nodi, 0);
            EXPECT_EQ(eseguiti, k.CA ? nodi - 1 : 0);
        }
        // Every record of each material holds an outcome when its material
        // is asked for, none when it is not.
        const auto conta = [](auto tipo, uint8_t materiale) {
            using R = typename decltype(tipo)::type;
            R::FileApri(false);
            auto r = std::make_unique<R>();
            int elementi = 0, eseguiti = 0;
            for (int64_t i = 0; i < R::FileSize(); ++i) {
                r->FileRead(i);
                if (r->Mater != materiale)
                    continue;
                ++elementi;
                eseguiti += r->EsitoVerifica != checkdata::EV_None ? 1 : 0;
            }
            R::FileChiudi();
            return std::make_pair(elementi, eseguiti);
        };
        const auto atteso = [](std::pair<int, int> c, uint8_t acceso) {
            EXPECT_GT(c.first, 0);
            EXPECT_EQ(c.second, acceso ? c.first : 0);
        };
        atteso(conta(std::type_identity<checkdata::TColonna>{}, checkdata::MatCA), k.CA);
        atteso(conta(std::type_identity<checkdata::TCampata>{}, checkdata::MatCA), k.CA);
        atteso(conta(std::type_identity<checkdata::TColonna>{}, checkdata::MatAcciaio), k.Acciaio);
        atteso(conta(std::type_identity<checkdata::TCampata>{}, checkdata::MatAcciaio), k.Acciaio);
        atteso(conta(std::type_identity<checkdata::TColonna>{}, checkdata::MatLegno), k.Legno);
    }
}

// The whole run of the assessment on the frame with steel and timber
// members: every step runs (the first once stopped at the steel beam,
// "non eseguibili"), the capacities are stored, and the log names the
// first failure of each limit state.
TEST(AcciaioLegnoPGA, CorsaCompletaConMembriInAcciaioELegno)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    std::string base;
    EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_corsa", [](corlin::TPGA_PreferenzeCalcolo&) {}, &base);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    TVistaPGA vista;
    TMotoreCalcoloPGA motore(m, lin, pga, vista, {});
    auto contesto = ContestoPassoPGA(m, lin, pga, base, motore, {}, 2);
    int passi = 0;
    auto passo = CallbackPassoPGA(contesto);
    motore.ImpostaPasso([&](bool p, bool u, double a, double b, double c, double d, double e, corlin::TPGA_Stato& st) {
        ++passi;
        return passo(p, u, a, b, c, d, e, st);
    });
    motore.Timer1Timer();
    std::string log;
    for (const auto& r : motore.Log)
        log += r.Testo + "\n";
    ASSERT_TRUE(motore.riuscito) << log;
    EXPECT_EQ(passi, corlin::TDatiCalcoloPGA::NumPassi);
    EXPECT_EQ(log.find("non eseguibili"), std::string::npos) << log;
    EXPECT_EQ(log.find("nella valutazione sismica non disponibile"), std::string::npos) << log;
    EXPECT_NE(log.find("Primo fallimento per stato limite"), std::string::npos) << log;
    // The joints the steel and timber members frame into are no concrete
    // joints: unchecked, left out of the capacity, and the log names them.
    EXPECT_NE(log.find("Verifiche SLV: 3 elementi non verificati (nessuna verifica disponibile), esclusi dalla "
                       "capacità PGA: Nodi, elemento 13) Imp.2 Filo 1 (verifica non ancora disponibile per i nodi non "
                       "in cemento armato); Nodi, elemento 14) Imp.2 Filo 2 (verifica non ancora disponibile per i "
                       "nodi con travi non in cemento armato); Nodi, elemento 15) Imp.2 Filo 3 ("),
              std::string::npos)
        << log;
    EXPECT_TRUE(fs::exists(base + ".calcolazionePGA"));
    const auto r = pga.Leggi();
    EXPECT_TRUE(r.VerificheEseguite);
    // The steel and timber columns were checked at SLV on the run's steps.
    checkdata::ImpostaNomeFileTmp(base);
    const auto c = PrimoInAcciaio<checkdata::TColonna>();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Mat_ME.Blocchi.Slu.Eseguita);
    const auto cl = PrimoDiMateriale<checkdata::TColonna>(checkdata::MatLegno);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->Mat_LE.Slu.Eseguita);
}

// The steel and timber of the frame from tests: at a step the members are
// checked at the tests' mean over FC, with γ 1 for the ductile mechanisms
// (NTC 2018 §8.5.4, Circolare 2019 C8.7), which timber has none of. The means are the records' own
// strengths (fym 2750, fm 240 daN/cm²) at FC 1, and the same times 1.35 at
// FC 1.35, which gives the same fm/FC: the two agree; against the members
// as entered the steel column's resistance ratio falls by 1/1.05 (γM0 1
// for 1.05), its buckling stays (γM1 1.05 on the same fy); the timber
// column's bending with axial force, its shear and its buckling (kc below
// 1) stay (brittle: γM 1.45 on the same strengths). Factors: riferimenti/acciaio_legno_esistenti_fc.py.
TEST(AcciaioLegnoPGA, MembriDiMaterialiEsistentiAFmSuFC)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    auto s = EsistenteAcciaio(m, lin, pga, "calcrun_acciaio_pga_fc", [](corlin::TPGA_PreferenzeCalcolo&) {});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    struct Rapporti {
        double res, stab, fless, taglio, stabLegno, kc;
    };
    const auto passo = [&](bool esistente, float FC) {
        m.ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) {
            e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {esistente, FC, 2750 * FC});
            e.setMaterialeEsistente(vantor2::TTipoMateriale::Legno, 1, {esistente, FC, 240 * FC});
        });
        TFallimentiPGA f;
        EXPECT_NO_THROW(s.VerificaFase(StatoLimitePGA_SLV, Fase::FaseVerColonne, {0.5, 0.5}, false, false, f));
        const auto c = PrimoInAcciaio<checkdata::TColonna>();
        const auto cl = PrimoDiMateriale<checkdata::TColonna>(checkdata::MatLegno);
        EXPECT_TRUE(c && cl);
        if (!c || !cl)
            return Rapporti{};
        const auto& o = c->Mat_ME.Blocchi.Slu.Output;
        const auto& l = cl->Mat_LE.Slu.Risultati;
        using O = quarnet::TQORVA_OffsetOutput;
        return Rapporti{o.RapportoResistenza(),           o.RapportoStabilita(),
                        l.Get<float>(O::RapportoFlessione), l.Get<float>(O::RapportoTaglio),
                        l.Get<float>(O::RapportoStabilita), std::min(l.Get<float>(O::Kc_y), l.Get<float>(O::Kc_z))};
    };
    const Rapporti nuovo = passo(false, 1.0f), lc3 = passo(true, 1.0f), lc1 = passo(true, 1.35f);
    ASSERT_FALSE(testing::Test::HasFailure());
    for (double r : {nuovo.res, nuovo.stab, nuovo.fless, nuovo.taglio, nuovo.stabLegno})
        EXPECT_GT(r, 0.05);
    EXPECT_LT(nuovo.kc, 1.0);
    for (const Rapporti* e : {&lc3, &lc1}) {
        EXPECT_NEAR(e->res, nuovo.res * 0.952381, 1e-4 * nuovo.res);
        EXPECT_NEAR(e->stab, nuovo.stab, 1e-5 * nuovo.stab);
        EXPECT_NEAR(e->fless, nuovo.fless, 1e-5 * nuovo.fless);
        EXPECT_NEAR(e->taglio, nuovo.taglio, 1e-5 * nuovo.taglio);
        EXPECT_NEAR(e->stabLegno, nuovo.stabLegno, 1e-5 * nuovo.stabLegno);
        EXPECT_NEAR(e->kc, nuovo.kc, 1e-6);
    }
}
