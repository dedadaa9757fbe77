// Seismic isolators standing as columns: the device checks against hand
// values (tests/checks/riferimenti/isolatori.py), the record the checker
// writes, and bad data failing the column with an Italian message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

// Circular bearing D = 60 cm, 20 layers of 8 mm, plates of 3 mm, G = 4
// daN/cm², γ* = 2.5, fyk = 2750 daN/cm², capacities 300000 / 200000 daN,
// 25 / 10 cm.
checkdata::TDatiIso IsolatoreCircolareIso()
{
    checkdata::TDatiIso d;
    d.Tipo = 2;
    d.D = d.Bx = d.By = 60;
    d.ti = 8;
    d.ni = 20;
    d.ts = 3;
    d.Gdin = 4;
    d.gamStar = 2.5f;
    d.fyk = 2750;
    d.CarVMaxSLU = 300000;
    d.CarVMaxSLE = 200000;
    d.SoMaxSLU = 25;
    d.SoMaxSLE = 10;
    return d;
}

TDemandaIsolatore DomandaIso(double spost)
{
    TDemandaIsolatore dem;
    dem.NdmaxSLU = -150000;
    dem.NdmaxSLE = -100000;
    dem.SodxSLU = spost;
    dem.SodySLU = 0;
    dem.SodmaxSLE = 5;
    dem.RotX = 0.002;
    dem.RotY = 0.001;
    return dem;
}

std::unique_ptr<checkdata::TColonna> ColonnaIsolatoreIso()
{
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatAcciaio;
    c->Mat_ME.Isolatore = true;
    c->Filo = 3;
    return c;
}

} // namespace

TEST(Isolatori, SpessoreEFattoriDiForma)
{
    checkdata::TDatiIso d;
    d.ti = 3, d.ni = 10;
    EXPECT_NEAR(SpessoreGommaIsolatore(d), 3.00, 1e-9);
    d.ti = 4;
    EXPECT_NEAR(SpessoreGommaIsolatore(d), 4.32, 1e-9);
    float s1 = 0, s2x = 0, s2y = 0;
    auto c = IsolatoreCircolareIso();
    FattoriFormaIsolatore(c, s1, s2x, s2y);
    EXPECT_NEAR(s1, 18.75, 1e-4);
    EXPECT_NEAR(s2x, 3.6058, 1e-4);
    EXPECT_FLOAT_EQ(s2x, s2y);
    checkdata::TDatiIso r;
    r.Tipo = 1, r.Bx = 50, r.By = 40, r.ti = 10, r.ni = 10;
    FattoriFormaIsolatore(r, s1, s2x, s2y);
    EXPECT_NEAR(SpessoreGommaIsolatore(r), 10.8, 1e-9);
    EXPECT_NEAR(s1, 11.1111, 1e-4);
    EXPECT_NEAR(s2x, 4.6296, 1e-4);
    EXPECT_NEAR(s2y, 3.7037, 1e-4);
    // No layers: an error, never a division by zero.
    r.ni = 0;
    EXPECT_THROW(FattoriFormaIsolatore(r, s1, s2x, s2y), vantor::EMovra);
}

// The bearing at 20 cm passes every check; at 35 cm its shear strains,
// displacement and buckling fail.
TEST(Isolatori, ElastomericoCircolareComeACalcoloAMano)
{
    struct Caso {
        double d;
        double Ar, gc, gs, ga, gt, vcr, sig;
        float sInst, sIns, sSpost;
        uint8_t t1, t2, t3, inst, spost;
    };
    const Caso casi[] = {
        {20, 1650.042, 1.81814, 1.20192, 0.22676, 3.24682, 446225.2, -630.287, 2.97f, 4.36f, 1.04f, 0, 0, 0, 0, 0},
        {35, 853.501, 3.51493, 2.10337, 0.22676, 5.84506, 230814.6, -1218.511, 1.54f, 2.26f, 0.60f, 7, 8, 9, 13, 3},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.d);
        auto c = ColonnaIsolatoreIso();
        TOpzioniVerificaIsolatori opz;
        EseguiVerificaIsolatore(*c, IsolatoreCircolareIso(), DomandaIso(k.d), opz, true);
        const auto& in = c->Mat_ME.InIso;
        const auto& o = c->Mat_ME.OutIso;
        EXPECT_NEAR(in.S1, 18.75, 1e-4);
        EXPECT_NEAR(+o.gamC, k.gc, 1e-4);
        EXPECT_NEAR(+o.gamS, k.gs, 1e-4);
        EXPECT_NEAR(+o.gamA, k.ga, 1e-4);
        EXPECT_NEAR(+o.gamT, k.gt, 1e-4);
        EXPECT_NEAR(+o.CarVcrit, k.vcr, 0.5);
        EXPECT_NEAR(+o.sigS, k.sig, 0.01);
        EXPECT_FLOAT_EQ(+o.CoeffSicInst, k.sInst);
        EXPECT_FLOAT_EQ(+o.CoeffSicSigM, k.sIns);
        EXPECT_FLOAT_EQ(+o.CoeffSicSoSLU, k.sSpost);
        EXPECT_EQ(+o.CodeDefT1, k.t1);
        EXPECT_EQ(+o.CodeDefT2, k.t2);
        EXPECT_EQ(+o.CodeDefT3, k.t3);
        EXPECT_EQ(+o.CodeDefT4, 0);
        EXPECT_EQ(+o.CodeInst, k.inst);
        EXPECT_EQ(+o.CodeSoSLU, k.spost);
        EXPECT_EQ(+o.CodeSigM, 0);
        // Vertical load at SLC and SLE, displacement at SLE.
        EXPECT_FLOAT_EQ(+o.CoeffSicCarVSLU, 2.0f);
        EXPECT_FLOAT_EQ(+o.CarVMaxSLU, 300000.0f);
        EXPECT_EQ(+o.CodeCarVSLU, 0);
        EXPECT_FLOAT_EQ(+o.CoeffSicCarVSLE, 2.0f);
        EXPECT_FLOAT_EQ(+o.CoeffSicSoSLE, 2.0f);
        EXPECT_FLOAT_EQ(+o.SoDmaxAmplSLU, static_cast<float>(1.2 * k.d));
        EXPECT_EQ(+c->EsitoVerifica, k.d < 30 ? checkdata::EV_OK : checkdata::EV_KO);
        (void)k.Ar;
    }
}

TEST(Isolatori, TrazioneScivolatoreEAreaRidottaNulla)
{
    // Tension: min(1 MPa, 2 G) A = 8 × π 60² / 4 = 22619.47 daN.
    for (auto [n, codice] : {std::pair{20000.0, 0}, std::pair{30000.0, 1}}) {
        checkdata::TDatiIso d = IsolatoreCircolareIso();
        d.NdmaxSLU = static_cast<float>(n);
        checkdata::TOutIso o{};
        VerificaTensioniIsolatori(d, o, {});
        EXPECT_NEAR(+o.CarVMaxSLU, 22619.47, 0.01);
        EXPECT_EQ(+o.CodeCarVSLU, codice);
    }
    // Any tension at the service state fails.
    {
        checkdata::TDatiIso d = IsolatoreCircolareIso();
        d.NdmaxSLE = 10;
        checkdata::TOutIso o{};
        VerificaTensioniIsolatori(d, o, {});
        EXPECT_EQ(+o.CodeCarVSLE, 1);
    }
    // A slider: vertical load only, its displacement fields stay 0.
    {
        auto c = ColonnaIsolatoreIso();
        checkdata::TDatiIso d;
        d.Tipo = 3, d.Bx = d.By = 40, d.CarVMaxSLU = 150000, d.CarVMaxSLE = 150000;
        auto dem = DomandaIso(20);
        dem.NdmaxSLU = -100000;   // 1.5 N = 150000: not over the capacity
        EseguiVerificaIsolatore(*c, d, dem, {}, true);
        const auto& o = c->Mat_ME.OutIso;
        EXPECT_FLOAT_EQ(+o.CoeffSicCarVSLU, 1.5f);
        EXPECT_EQ(+o.CodeCarVSLU, 0);
        EXPECT_EQ(+c->Mat_ME.InIso.SodmaxSLU, 0.0f);
        EXPECT_EQ(+o.SoDmaxAmplSLU, 0.0f);
        EXPECT_EQ(+o.CarVcrit, 0.0f);
        EXPECT_EQ(+c->EsitoVerifica, checkdata::EV_OK);
    }
    // A circular bearing displaced beyond its diameter: no overlap left.
    {
        checkdata::TDatiIso d = IsolatoreCircolareIso();
        d.NdmaxSLU = -1000, d.SodmaxSLU = 61, d.S1 = 18.75f;
        checkdata::TOutIso o{};
        VerificaIsolatori(d, o);
        EXPECT_EQ(+o.CodeSigM, 6);
        EXPECT_EQ(+o.CodeInst, 14);
    }
    EXPECT_EQ(TestoEsitoVerificaIsolatore(13), "Verifica di instabilità non superata (s<2).");
    EXPECT_EQ(TestoEsitoVerificaIsolatore(15), "");
}

// Bad data fail the column with an Italian message, never pass it.
TEST(Isolatori, DatiMancantiNonPassano)
{
    auto c = ColonnaIsolatoreIso();
    checkdata::TDatiIso d = IsolatoreCircolareIso();
    d.CarVMaxSLU = 0;
    EXPECT_THROW(EseguiVerificaIsolatore(*c, d, DomandaIso(20), {}, true), vantor::EMovra);
    d = IsolatoreCircolareIso();
    d.Tipo = 0;
    EXPECT_THROW(EseguiVerificaIsolatore(*c, d, DomandaIso(20), {}, true), vantor::EMovra);

    // Through the run's entry: a column flagged as isolator whose section is
    // no isolator fails with the message.
    nubrel::TInputMovra m;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Pilastro 30x30";
    s.TipoMateriale = checkdata::MatAcciaio;
    s.D[1] = 30, s.D[2] = 30;
    const int tipo = m.EditorTipologie.Aggiungi(s);
    c->Tipologia = tipo;
    TRisorseVerifica r(m, "nessuno.calcolazione", 0, TTipoFaseVerifica::FaseVerColonne);
    const auto out = VerificaColonna(*c, r, TRegistroVerificatori::Predefinito());
    EXPECT_EQ(out.Esito, TEsitoElemento::Fallito);
    EXPECT_NE(out.Messaggio.find("non è un isolatore"), std::string::npos) << out.Messaggio;
    EXPECT_EQ(+c->EsitoVerifica, checkdata::EV_KO);
}

// A building on friction pendulums (the ground-storey columns of a small
// frame replaced by pendulum isolators), calculated and checked through the
// run's entry: the demands come from the solver, the capacities from the
// pendulum's section.
#include <filesystem>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"

namespace {

// The framed example with friction pendulums (R 250 cm, friction 0.04,
// design displacement 10 cm, design vertical load 30000 daN, D 60 cm) in
// place of its columns, calculated into the test's folder `nome` and its
// check elements generated.
struct TPendoliIso {
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    std::string base;
    int pendolo = 0;
};

std::unique_ptr<TPendoliIso> CalcolaPendoliIso(const std::string& nome)
{
    namespace fs = std::filesystem;
    auto p = std::make_unique<TPendoliIso>();
    auto& m = p->m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 1.5f; });
    vantor2::TSezione s;
    s.Forma = 'P';
    s.Nome = "Pendolo";
    s.NumMateriale = 1;
    s.TipoMateriale = 2;
    s.E[1] = 250;    // R (cm)
    s.E[2] = 0.04f;  // friction
    s.E[3] = 10;     // design displacement (cm)
    s.E[4] = 30000;  // design vertical load (daN)
    s.D[1] = 60;
    p->pendolo = m.AggiungiTipologia(s);
    for (int n = 1; n <= m.GestioneAste.numElementi(1); ++n)
        if (m.GestioneAste.getAsta1(1, n).TipoAsta == nubrel::TTipoAsta::Pilastro)
            m.GestioneAste.setTipSezione(1, n, p->pendolo);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    p->base = (dir / "Archivio").string();
    p->lin.setNomeFileCalcolo(p->base + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo cc(m, p->lin);
    calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(cc), {});
    motore.EseguiSenzaAttese();
    if (!motore.riuscito)
        return nullptr;
    checkdata::ImpostaNomeFileTmp(p->base);
    GeneraElementiVerifiche(m, *p->lin.GetPSefInput(), p->lin, nullptr, 0);
    return p;
}

} // namespace

TEST(Isolatori, PendoliDelPianoTerraNelCicloDelleVerifiche)
{
    const auto pendoli = CalcolaPendoliIso("isolatori_pendoli");
    ASSERT_NE(pendoli, nullptr);
    auto& m = pendoli->m;
    const std::string& base = pendoli->base;
    // The pendulums set on the members reach the lines' column records, from
    // which the checks find the isolated storey.
    EXPECT_EQ(checkdata::PianiConIsolatori(m), std::vector<int>{1});
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        EXPECT_EQ(m.Pilastri.getPilastro(f, 1).Sezione, pendoli->pendolo) << "filo " << f;
    std::vector<std::unique_ptr<checkdata::TColonna>> iso;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Mater == checkdata::MatAcciaio && c->Mat_ME.Isolatore)
            iso.push_back(std::move(c));
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_FALSE(iso.empty());
    TRisorseVerifica r(m, base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    const auto reg = TRegistroVerificatori::Predefinito();
    for (auto& c : iso) {
        SCOPED_TRACE(c->Filo);
        const auto out = VerificaColonna(*c, r, reg);
        ASSERT_TRUE(out.Messaggio.empty()) << out.Messaggio;
        if (out.Esito == TEsitoElemento::NonVerificato) {
            // A model without collapse-state combinations: said, never passed.
            EXPECT_NE(out.Motivo.find("SLC"), std::string::npos) << out.Motivo;
            EXPECT_EQ(+c->EsitoVerifica, checkdata::EV_None);
            continue;
        }
        const auto& in = c->Mat_ME.InIso;
        const auto& o = c->Mat_ME.OutIso;
        // The pendulum: circular, square plan of its diameter, capacities of
        // its section, no layers.
        EXPECT_EQ(in.Tipo, 2);
        EXPECT_FLOAT_EQ(in.D, 60);
        EXPECT_FLOAT_EQ(in.Bx, 60);
        EXPECT_FLOAT_EQ(in.SoMaxSLU, 10);
        EXPECT_FLOAT_EQ(in.CarVMaxSLU, 30000);
        EXPECT_EQ(+in.ti, 0.0f);
        // A column of the ground storey carries compression and moves
        // under the seismic combinations.
        EXPECT_LT(+in.NdmaxSLU, 0.0f);
        EXPECT_GT(+in.SodmaxSLU, 0.0f);
        EXPECT_FLOAT_EQ(+o.CoeffSicCarVSLU, static_cast<float>(std::fabs(std::round(30000.0 / in.NdmaxSLU * 100) / 100)));
        EXPECT_EQ(+o.CarVcrit, 0.0f); // no elastomeric checks for a pendulum
        const bool ok = o.CodeCarVSLU + o.CodeCarVSLE + o.CodeSoSLU + o.CodeSoSLE == 0;
        EXPECT_EQ(+c->EsitoVerifica, ok ? checkdata::EV_OK : checkdata::EV_KO);
        EXPECT_EQ(out.Esito, ok ? TEsitoElemento::Superato : TEsitoElemento::Fallito);
    }
}

// "Verifica" in an isolator's window: the pendulums of the ground storey
// re-checked with a design vertical load and displacement far beyond the
// demand come back passed, with a tenth of the least demand failed; each
// record says it and the window marks it (its "Slc" group), and the record
// shown is left as it was.
TEST(Isolatori, RiverificaDaFinestraCheSuperaECheNo)
{
    const auto pendoli = CalcolaPendoliIso("isolatori_riverifica");
    ASSERT_NE(pendoli, nullptr);
    auto& m = pendoli->m;
    std::vector<std::unique_ptr<checkdata::TColonna>> iso;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Mater == checkdata::MatAcciaio && c->Mat_ME.Isolatore)
            iso.push_back(std::move(c));
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_FALSE(iso.empty());
    const vantor2::TSezione originale = m.EditorTipologie.Tipologia(pendoli->pendolo);
    const TNormaRisultati n = NormaRisultatiModello(m);
    struct Caso {
        float carico, spostamento;
        TEsitoElemento esito;
        uint8_t record;
        int finestra;
    };
    for (const Caso& k : {Caso{1e7f, 1000, TEsitoElemento::Superato, checkdata::EV_OK, 0},
                          Caso{1, 0.001f, TEsitoElemento::Fallito, checkdata::EV_KO, 1}}) {
        SCOPED_TRACE(k.carico);
        auto s = originale;
        s.E[3] = k.spostamento;
        s.E[4] = k.carico;
        m.ModificaTipologia(pendoli->pendolo, s);
        int verificati = 0;
        for (const auto& c : iso) {
            SCOPED_TRACE(c->Filo);
            const auto prima = std::make_unique<checkdata::TColonna>(*c);
            const auto r = RiverificaColonna(m, *c, pendoli->base);
            ASSERT_NE(r.Record, nullptr);
            if (r.Esito == TEsitoElemento::NonVerificato)
                continue; // a model without collapse-state combinations
            EXPECT_EQ(r.Esito, k.esito) << r.Messaggio;
            EXPECT_EQ(+r.Record->EsitoVerifica, +k.record);
            EXPECT_FLOAT_EQ(+r.Record->Mat_ME.InIso.CarVMaxSLU, k.carico);
            const auto w = RisultatiIsolatore(*r.Record, n, true, vantor2::DatiIsolatore(s).Tipo, false);
            const int g = w.Percorso("Slc");
            ASSERT_GE(g, 0);
            EXPECT_EQ(w.Righe[static_cast<std::size_t>(g)].Esito, k.finestra);
            EXPECT_EQ(std::memcmp(&c->Mat_ME.OutIso, &prima->Mat_ME.OutIso, sizeof c->Mat_ME.OutIso), 0);
            EXPECT_EQ(c->EsitoVerifica, prima->EsitoVerifica);
            ++verificati;
        }
        EXPECT_GT(verificati, 0);
    }
    m.ModificaTipologia(pendoli->pendolo, originale);
}
