// Floor strips and balconies in the check run: the result entry's layout,
// the framed example's strips checked through the run (outcomes, per-span
// outcomes and result blocks equal to the slab calculator called alone,
// blocks appended in record order whatever the number of threads), and a
// floor kind the calculator does not solve left unchecked, never passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/quarnet/Qorva_class.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

// Every field the entry keeps, set to a distinct value.
checkdata::TVerificaCampataSolaio VoceCampione()
{
    checkdata::TVerificaCampataSolaio e;
    e.CodeErrorSlu = 3;
    e.CodeErrorSluTaglio = 4;
    e.CodeErrorSleQp_defo = 14;
    e.f1 = 12;
    e.num_FerriLongInf = 2;
    e.num_FerriLongSup = 1;
    e.num_MonconeSx = 2;
    e.lung_MonconeSx = 95;
    e.num_MonconeDx = 3;
    e.lung_MonconeDx = 120;
    e.num_Sag = 1;
    e.lung_SagSx = 40;
    e.lung_SagDx = 45;
    e.dfp_Sx = 30;
    e.dfsp_Dx = 55;
    e.num_ArmTras = 5;
    e.fi_ArmTras = 6;
    e.tao_Punz = 1.5f;
    e.Vrp = 2500;
    e.EsitoPunz = false;
    e.CsPunz = 0.8f;
    e.SismaZ = -0.25;
    for (std::size_t s = 0; s < 3; ++s) {
        auto& u = e.dati_Slu[s];
        u.nf1_in = static_cast<uint8_t>(2 + s);
        u.nf1_es = static_cast<uint8_t>(1 + s);
        u.ControlloTaglio = 1800.5f + s;
        u.tipoSez = 2;
        u.MMax = 85000.25 + s;
        u.MMin = -120000.5;
        u.VMin = -2100;
        u.Tmax = 900.25f;
        u.resistenze = {0, 85000, 0, 170000, 2.0f + s, 3.5f};
        u.Aflsup = 1.13f;
        u.Aflinf = 2.26f;
        e.dati_Sle_defo[s] = {1.0 / 600, -1.0 / 900, 1.5 + s};
    }
    return e;
}

struct TEsempioSolai {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    fs::path Cartella;
};

TEsempioSolai& EsempioSol()
{
    static TEsempioSolai t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("sol_esempio");
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        t.Cartella = fs::path(t.E->Base).parent_path();
    }
    return t;
}

std::string CopiaCartellaSol(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(da))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

// The floor phase alone on a copy of the example's folder.
TContatoriVerifiche VerificaSolaiSu(const std::string& base, int thread)
{
    TMotoreVerifiche mv(EsempioSol().E->Modello, base, base + ".calcolazione");
    mv.NumThread = thread;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerSolai, false);

    return mv.PerFase[TTipoFaseVerifica::FaseVerSolai];
}

// The example's floor types changed for one test, and put back after it.
class TTipiSolaioModificati {
public:
    TTipiSolaioModificati(nubrel::TInputMovra& m, const std::function<void(nubrel::TTipoSolaio&)>& f)
        : m_(m), prima_(m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio)
    {
        m_.ModificaDatiGenerali([&f](nubrel::TStrutturaDatiGenerali& d) {
            for (auto& ts : d.TipiSolaio)
                f(ts);
        });
    }
    ~TTipiSolaioModificati()
    {
        m_.ModificaDatiGenerali([this](nubrel::TStrutturaDatiGenerali& d) { d.TipiSolaio = prima_; });
    }

private:
    nubrel::TInputMovra& m_;
    std::vector<nubrel::TTipoSolaio> prima_;
};

} // namespace

// The entry keeps what the checks computed, at the offsets the summary
// tables read (bending factor at 92 of a section block, the shear ratio from
// 4 and 72), and the balcony drawing reads its head unchanged.
TEST(VerificaSolai, VoceDelBloccoRisultati)
{
    const auto e = VoceCampione();
    const auto d = checkdata::VoceVerSolaio(e, 2.5f);
    const auto r = checkdata::LeggiVoceVerSolaio(d);
    EXPECT_EQ(r.CodeErrorSlu, 3);
    EXPECT_EQ(r.CodeErrorSluTaglio, 4);
    EXPECT_EQ(r.CodeErrorSleQp_defo, 14);
    EXPECT_EQ(checkdata::CodiceVoceSolaio(d, checkdata::CVS_SleQp_defo), 14);
    EXPECT_EQ(r.num_FerriLongInf, 2);
    EXPECT_EQ(r.lung_MonconeDx, 120);
    EXPECT_EQ(r.num_Sag, 1);
    EXPECT_EQ(r.lung_SagDx, 45);
    EXPECT_FALSE(r.EsitoPunz);
    EXPECT_FLOAT_EQ(r.CsPunz, 0.8f);
    EXPECT_DOUBLE_EQ(r.SismaZ, -0.25);
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(r.dati_Slu[s].nf1_in, 2 + s);
        EXPECT_DOUBLE_EQ(r.dati_Slu[s].MMax, 85000.25 + s);
        EXPECT_FLOAT_EQ(r.dati_Slu[s].resistenze.MRd, 170000);
        EXPECT_DOUBLE_EQ(r.dati_Sle_defo[s].CsFreccia, 1.5 + s);
        const std::size_t b = 152 + 264 * s;
        EXPECT_FLOAT_EQ(d.Get<float>(b + 92), 2.0f + s);
        EXPECT_FLOAT_EQ(d.Get<float>(b + 4) / d.Get<float>(b + 72), (1800.5f + s) / 900.25f);
    }
    const auto testa = checkdata::TDatiVerBalcone::Leggi(d);
    EXPECT_FLOAT_EQ(testa.Cop_Da_Dan, 2.5f);
    EXPECT_EQ(testa.f1, 12);
    EXPECT_EQ(testa.num_MonconeSx, 2);
    EXPECT_FLOAT_EQ(testa.lung_MonconeSx, 95);
    EXPECT_EQ(testa.num_ArmTras, 5);
    EXPECT_EQ(testa.fi_ArmTras, 6);
}

// Every strip of the example is checked; each record's outcome, per-span
// outcomes and stored block equal the slab calculator on the same data, and
// the blocks follow the records' order.
TEST(VerificaSolai, StrisceEsempioComeIlCalcolatore)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_uno");
    const auto cont = VerificaSolaiSu(base, 1);
    ASSERT_GT(cont.Elementi, 0);
    EXPECT_EQ(cont.Verificati, cont.Elementi);
    EXPECT_EQ(cont.NonVerificati, 0);
    EXPECT_EQ(cont.Superati + cont.Falliti, cont.Elementi);
    checkdata::ImpostaNomeFileTmp(base);
    const auto recs = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    ASSERT_EQ(static_cast<int>(recs.size()), cont.Elementi);
    int64_t atteso = 0;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& s = recs[k];
        EXPECT_EQ(s.IndStream, atteso);
        atteso += static_cast<int64_t>(checkdata::DimBloccoRisultatiSolaio);
        nubrel::TSolaiATrCont st;
        st.NumAppoggi = s.numAppoggi;
        for (int i = 1; i <= s.numAppoggi; ++i)
            st.Appoggi[i] = s.appoggi[i];
        st.SbalzoSx = s.sbalzi[1];
        st.SbalzoDx = s.sbalzi[2];
        const auto d = DatiStrisciaDaModello(t.E->Modello, st, s.NumMaterSolaio, s.Piano, false);
        const auto c = checkdata::CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
        ASSERT_EQ(s.NAste + 1, static_cast<int>(c.Risultati.size())) << c.Messaggio;
        EXPECT_EQ(s.EsitoVerifica, c.Esito);
        checkdata::TBloccoRisultatiSolaio b;
        s.get_Risultati_Stc(b);
        for (int m = 1; m <= s.NAste; ++m) {
            checkdata::TDatiVerSolaio v;
            std::memcpy(v.data(), b.data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(m - 1),
                        checkdata::TDatiVerSolaio::Dimensione);
            EXPECT_TRUE(v == checkdata::VoceVerSolaio(c.Risultati[static_cast<std::size_t>(m)], 2));
            checkdata::TdatiVerificheSolaio uno(2);
            uno[1] = c.Risultati[static_cast<std::size_t>(m)];
            EXPECT_EQ(s.EsitiCamp[m], checkdata::EsitoStrisciaSolaio(uno, d.Sle, false) == 1 ? 1 : 0);
        }
    }
    EXPECT_EQ(static_cast<int64_t>(fs::file_size(base + ".StcRis")), atteso);
}

// 1 and 4 threads write the same record and result files.
TEST(VerificaSolai, UnoEQuattroThreadStessiFile)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string b1 = CopiaCartellaSol(t.Cartella, "sol_t1"), b4 = CopiaCartellaSol(t.Cartella, "sol_t4");
    VerificaSolaiSu(b1, 1);
    VerificaSolaiSu(b4, 4);
    for (const char* suf : {".SolaiTC", ".StcRis"})
        EXPECT_TRUE(vantor::CaricaFile(b1 + suf) == vantor::CaricaFile(b4 + suf)) << suf;
}

// A floor type the slab calculator does not solve (a timber floor) goes to
// the floor module, which calculates it; its joists' timber not given, it
// does not check it: the strips stay unchecked with the module's reason,
// and nothing is written.
TEST(VerificaSolai, TipoNonCalcolabileNonVerificato)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_legno");
    auto& modello = t.E->Modello;
    ASSERT_FALSE(modello.DatiGenModello.StrutturaDatiGenerali.TipiSolaio.empty());
    TTipiSolaioModificati legno(modello, [](nubrel::TTipoSolaio& ts) { ts.Solaio.Tipo = 10; });
    const auto prima = vantor::CaricaFile(base + ".SolaiTC");
    TMotoreVerifiche mv(modello, base, base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerSolai, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerSolai];
    EXPECT_EQ(c.NonVerificati, c.Elementi);
    EXPECT_EQ(c.Superati, 0);
    EXPECT_NE(g.Testo().find("calcolato dal modulo solai, non verificato. Verifica delle travi in legno del solaio "
                             "non eseguibile: dati mancanti (classe di resistenza del legno delle travi)."),
              std::string::npos)
        << g.Testo();
    EXPECT_TRUE(vantor::CaricaFile(base + ".SolaiTC") == prima);
    EXPECT_FALSE(fs::exists(base + ".StcRis"));
}

// A profiled steel sheet on steel beams: the strips reach the floor module
// through the floor-module check of checkdata, which builds the model,
// solves it and stores the module's outcome: not checked, never passed (the
// floor type names no structural steel for the sheet), with the module's
// reason; a sheet too
// thin for the floor (no depth under the topping) is refused by the
// module's pre-check and named so.
TEST(VerificaSolai, LamieraGrecataAlModuloSolai)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    for (const bool sottile : {false, true}) {
        SCOPED_TRACE(sottile);
        const std::string base = CopiaCartellaSol(t.Cartella, sottile ? "sol_lam_sottile" : "sol_lamiera");
        TTipiSolaioModificati lamiera(modello, [sottile](nubrel::TTipoSolaio& ts) {
            ts.Solaio.Tipo = 5;
            ts.Solaio.Spessore = 12;
            ts.Solaio.SpessoreSoletta = sottile ? 12 : 6;
            ts.Solaio.Interasse = 15;
            ts.Solaio.LarghezzaTravetto = 6;
        });
        TMotoreVerifiche mv(modello, base, base + ".calcolazione");
        mv.NumThread = 2;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerSolai, false);
        const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerSolai];
        EXPECT_GT(c.Elementi, 0);
        EXPECT_EQ(c.NonVerificati, c.Elementi);
        EXPECT_EQ(c.Superati, 0);
        const std::string atteso = sottile ? "calcolo del modulo solai non eseguito (Controllo pre-calcolo : "
                                             "sezione di calcolo non definita per il solaio di tipo 6"
                                           : "calcolato dal modulo solai, non verificato. Verifica della lamiera "
                                             "grecata del solaio non eseguibile: dati mancanti (acciaio della lamiera).";
        EXPECT_NE(g.Testo().find(atteso), std::string::npos) << g.Testo();
        for (const auto& s : checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC"))
            EXPECT_NE(s.EsitoVerifica, checkdata::EV_OK);
    }
}

// A floor bay that no strip crosses is an element of the model left without
// its check: the slab phase counts it as not checked, names it in the log,
// and the run's outcome is not positive. Here the example's first bay of
// the first storey, its strip number taken away.
TEST(VerificaSolai, CampoSenzaStrisciaNonVerificato)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    ASSERT_TRUE(CampiSolaioSenzaStriscia(modello).empty());
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_campo_scoperto");
    const int numero = modello.SolaiMaglie.getMaglia(1, 1).NumStc;
    ASSERT_GT(numero, 0);
    struct TRipristina {
        nubrel::TInputMovra& m;
        int n;
        ~TRipristina() { m.SolaiMaglie.setNumStc(1, 1, n); }
    } ripristina{modello, numero};
    modello.SolaiMaglie.setNumStc(1, 1, 0);
    TMotoreVerifiche mv(modello, base, base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerSolai, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerSolai];
    EXPECT_EQ(c.NonVerificati, 1);
    EXPECT_EQ(c.Superati + c.Falliti + c.NonVerificati + c.NonRichiesti, c.Elementi);
    EXPECT_EQ(mv.EsitoVerificheGlob, EVG_Negativo);
    EXPECT_NE(g.Testo().find("1 elemento non verificato (campi di solaio senza striscia di verifica: " +
                             modello.DatiGenModello.getNomePiano(1) + " n. 1)"),
              std::string::npos)
        << g.Testo();
}

// A 150 cm balcony on a beam of the example's first storey, checked by its
// record checker: outcome and entry as the slab calculator gives them, and
// the block appended (offset written into the record) only when the run
// does the checker's deferred work.
TEST(VerificaSolai, BalconeComeIlCalcolatore)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_balcone");
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TBalcone b;
    b.AppTrave = true;
    b.Piano = 1;
    b.NumApp = 1;
    b.lato = nubrel::TLatoSbalzo::Destro;
    b.NumMaterSolaio = 1;
    b.appoggio.X = 250;
    b.appoggio.Y = 0;
    b.appoggio.Z = 320;
    b.appoggio.G1Dx = 300;
    b.appoggio.G2Dx = 200;
    b.appoggio.QDx = 400;
    b.sbalzo.Esiste = 1;
    b.sbalzo.Luce = 150;
    b.sbalzo.CaricoPunta = 100;
    const auto img = vantor2::ImmagineDi(b);
    std::vector<uint8_t> rec(img.data(), img.data() + checkdata::TBalcone::Dimensione);
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerBalconi);
    const bool ok = VerificaBalconeRecord(rec, r);
    auto rinvio = r.PrendiRinvio();
    ASSERT_TRUE(rinvio);
    EXPECT_FALSE(fs::exists(base + ".BalRis"));
    rinvio();
    vantor::TImmagineByte<checkdata::TBalcone::Dimensione> out;
    std::memcpy(out.data(), rec.data(), rec.size());
    const auto letto = vantor2::DaImmagine<checkdata::TBalcone>(out);
    EXPECT_EQ(letto.IndStream, 0);
    EXPECT_EQ(static_cast<std::size_t>(fs::file_size(base + ".BalRis")), checkdata::DimBloccoRisultatiSolaio);

    nubrel::TSolaiATrCont st;
    st.NumAppoggi = 1;
    st.Appoggi[1] = b.appoggio;
    st.SbalzoDx = b.sbalzo;
    const auto d = DatiStrisciaDaModello(t.E->Modello, st, 1, 1, true);
    const auto c = checkdata::CalcolaVerificaStrisciaSolaio(d.Calcolo, d.Verifica);
    ASSERT_GE(c.Risultati.size(), 2u);
    EXPECT_EQ(letto.EsitoVerifica, checkdata::EsitoStrisciaSolaio(c.Risultati, d.Sle, true));
    EXPECT_EQ(ok, letto.EsitoVerifica == checkdata::EV_OK);
    checkdata::TDatiVerSolaio v;
    letto.get_Risultati_Stc(v);
    EXPECT_TRUE(v == checkdata::VoceVerSolaio(c.Risultati[1], 2));
    // The cantilever's root section carries the hogging moment.
    EXPECT_LT(c.Risultati[1].dati_Slu[0].MMin, 0);
}

// A balcony that fails, through the run: a 250 cm cantilever of the 8 cm
// floor (4 cm topping) with 1000 daN at its tip. The run counts it failed,
// its record says so, and the log writes under its title "Balcone 1 Piano
// 1 Trave 1" the line "Sbalzo non verificato: " with the texts of the
// entry's codes, the bending failure among them.
TEST(VerificaSolai, BalconeFallitoNelGiornaleConIlMotivo)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_balcone_fallito");
    TTipiSolaioModificati sottile(t.E->Modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Spessore = 8;
        ts.Solaio.SpessoreSoletta = 4;
    });
    checkdata::TBalcone b;
    b.AppTrave = true;
    b.Piano = 1;
    b.NumApp = 1;
    b.lato = nubrel::TLatoSbalzo::Destro;
    b.NumMaterSolaio = 1;
    b.appoggio.X = 250;
    b.appoggio.Y = 0;
    b.appoggio.Z = 320;
    b.appoggio.G1Dx = 300;
    b.appoggio.G2Dx = 200;
    b.appoggio.QDx = 400;
    b.sbalzo.Esiste = 1;
    b.sbalzo.Luce = 250;
    b.sbalzo.CaricoPunta = 1000;
    checkdata::ScriviFileRecord(base + ".Balconi", std::vector<checkdata::TBalcone>{b});
    TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerBalconi, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerBalconi];
    EXPECT_EQ(c.Elementi, 1);
    EXPECT_EQ(c.Falliti, 1);
    const auto letto = checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi");
    ASSERT_EQ(letto.size(), 1u);
    EXPECT_EQ(letto[0].EsitoVerifica, checkdata::EV_KO);
    const std::string testo = g.Testo();
    const auto titolo = testo.find("Balcone 1 Piano 1 Trave 1\n");
    const auto riga = testo.find("Sbalzo non verificato: ");
    ASSERT_NE(titolo, std::string::npos) << testo;
    ASSERT_NE(riga, std::string::npos) << testo;
    EXPECT_LT(titolo, riga);
    EXPECT_NE(testo.find("Verifica a flessione non soddisfatta, modificare sezione solaio", riga), std::string::npos)
        << testo;
    // The stored entry's codes are the ones the line spells out.
    checkdata::TDatiVerSolaio v;
    letto[0].get_Risultati_Stc(v);
    EXPECT_NE(checkdata::CodiceVoceSolaio(v, checkdata::CVS_Slu), 0);
}

// A timber balcony through the run (C24 joists 10 x 20 cm at 50 cm, the
// same 250 cm cantilever with 1000 daN at its tip): the floor module checks
// it and it fails, and the log says why under its title, its cantilever's
// failed checks with their ratios, not the bare "i motivi sono nei
// risultati dell'elemento" it gave before.
TEST(VerificaSolai, BalconeInLegnoFallitoNelGiornaleConIlMotivo)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_balcone_legno");
    TTipiSolaioModificati legno(modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Tipo = 10;
        ts.Solaio.Spessore = 20;
        ts.Solaio.Interasse = 50;
        ts.Solaio.LarghezzaTravetto = 10;
        ts.LegnoCls.NumLegnoTravi = 1;
    });
    auto& travi = modello.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    const auto travePrima = travi;
    travi.Nome = "C24";
    travi.fk = 240;
    travi.E = 110000;
    travi.PesoSpecifico = 420;
    travi.Usato = true;
    struct TRipristina {
        vantor2::TMaterGenerico& m;
        vantor2::TMaterGenerico prima;
        ~TRipristina() { m = prima; }
    } ripristina{travi, travePrima};
    checkdata::TBalcone b;
    b.AppTrave = true;
    b.Piano = 1;
    b.NumApp = 1;
    b.lato = nubrel::TLatoSbalzo::Destro;
    b.NumMaterSolaio = 1;
    b.TipoSolaio = 10;
    b.appoggio.X = 250;
    b.appoggio.Z = 320;
    b.appoggio.G1Dx = 300;
    b.appoggio.G2Dx = 200;
    b.appoggio.QDx = 400;
    b.sbalzo.Esiste = 1;
    b.sbalzo.Luce = 250;
    b.sbalzo.CaricoPunta = 1000;
    checkdata::ScriviFileRecord(base + ".Balconi", std::vector<checkdata::TBalcone>{b});
    TMotoreVerifiche mv(modello, base, base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerBalconi, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerBalconi];
    EXPECT_EQ(c.Falliti, 1) << g.Testo();
    const auto letto = checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi");
    ASSERT_EQ(letto.size(), 1u);
    EXPECT_EQ(letto[0].EsitoVerifica, checkdata::EV_KO);
    ASSERT_GE(letto[0].IndStream, 0);
    const std::string testo = g.Testo();
    const auto titolo = testo.find("Balcone 1 Piano 1 Trave 1\n");
    const auto riga = testo.find("    Sbalzo non verificato: ");
    ASSERT_NE(titolo, std::string::npos) << testo;
    ASSERT_NE(riga, std::string::npos) << testo;
    EXPECT_LT(titolo, riga);
    EXPECT_NE(testo.find("Flessione, rapporto ", riga), std::string::npos) << testo;
    EXPECT_EQ(testo.find("i motivi sono nei risultati dell'elemento"), std::string::npos) << testo;
    // The line is the member's, read back from the stored floor.
    const auto motivi = MotiviMembratureBalconeSecco(letto[0]);
    ASSERT_EQ(motivi.size(), 1u);
    EXPECT_FALSE(motivi[0].Superata);
    EXPECT_FALSE(motivi[0].SenzaDomanda);
}

// The same timber balcony (250 cm, C24 joists 10 x 20 cm at 50 cm, G1 300
// / G2 200 / Q 400 daN/m²) under its cantilever's own loads: the bending
// ratio the log gives follows the parapet's tip load (a structural
// permanent load at γG1), the tip moment (with the service load, γQ) and
// the cantilever's own G1, as the statics of the cantilever give them
// (tests/checks/riferimenti/balcone_legno_carichi_sbalzo.py). Before, the
// check left them all out: 2.362 in every case.
TEST(VerificaSolai, BalconeInLegnoConICaricoDelloSbalzo)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    TTipiSolaioModificati legno(modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Tipo = 10;
        ts.Solaio.Spessore = 20;
        ts.Solaio.Interasse = 50;
        ts.Solaio.LarghezzaTravetto = 10;
        ts.Solaio.PesoProprio = 300;
        ts.LegnoCls.NumLegnoTravi = 1;
    });
    auto& travi = modello.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    const auto travePrima = travi;
    travi.Nome = "C24";
    travi.fk = 240;
    travi.E = 110000;
    travi.PesoSpecifico = 420;
    travi.Usato = true;
    struct TRipristina {
        vantor2::TMaterGenerico& m;
        vantor2::TMaterGenerico prima;
        ~TRipristina() { m = prima; }
    } ripristina{travi, travePrima};
    struct TCaso {
        const char* nome;
        float g1, parapetto, momento;
        const char* rapporto;
    };
    const TCaso casi[] = {
        {"nessun carico proprio", 0, 0, 0, "Flessione, rapporto 2.362"},
        {"parapetto 1000 daN/m", 0, 1000, 0, "Flessione, rapporto 4.266"},
        {"G1 proprio 500", 500, 0, 0, "Flessione, rapporto 2.838"},
        {"momento 40000 daN cm/m", 0, 0, 40000, "Flessione, rapporto 2.714"},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string base = CopiaCartellaSol(t.Cartella, "sol_balcone_legno_carichi_" + std::to_string(++n));
        checkdata::TBalcone b;
        b.AppTrave = true;
        b.Piano = 1;
        b.NumApp = 1;
        b.lato = nubrel::TLatoSbalzo::Destro;
        b.NumMaterSolaio = 1;
        b.TipoSolaio = 10;
        b.appoggio.X = 250;
        b.appoggio.Z = 320;
        b.appoggio.G1Dx = 300;
        b.appoggio.G2Dx = 200;
        b.appoggio.QDx = 400;
        b.sbalzo.Esiste = 1;
        b.sbalzo.Luce = 250;
        b.sbalzo.G1 = c.g1;
        b.sbalzo.CaricoPunta = c.parapetto;
        b.sbalzo.MomentoPunta = c.momento;
        checkdata::ScriviFileRecord(base + ".Balconi", std::vector<checkdata::TBalcone>{b});
        TMotoreVerifiche mv(modello, base, base + ".calcolazione");
        mv.NumThread = 1;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerBalconi, false);
        EXPECT_EQ(mv.PerFase[TTipoFaseVerifica::FaseVerBalconi].Falliti, 1) << g.Testo();
        const auto letto = checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi");
        ASSERT_EQ(letto.size(), 1u);
        const auto motivi = MotiviMembratureBalconeSecco(letto[0]);
        ASSERT_EQ(motivi.size(), 1u);
        EXPECT_NE(motivi[0].Motivo.find(c.rapporto), std::string::npos) << motivi[0].Motivo;
        // The stored floor, reopened and checked again by the floor module,
        // gives the same members' results: it keeps its cantilever's loads
        // (before, it came back without them, 2.362 in every case).
        pendrel::Tpdl_class riaperto(false);
        checkdata::TSolaioMemorizzato memo;
        letto[0].get_Risultati_Pendrel(riaperto, memo);
        ASSERT_EQ(memo.RisLegno.size(), 1u);
        const fs::path lavoro = fs::path(base).parent_path();
        pendrel::TModuloPendrel modulo;
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo((lavoro / "riaperto.calc").string());
        std::string messaggio;
        ASSERT_TRUE(modulo.EseguiCalcolo(riaperto, messaggio, &calc, nullptr)) << messaggio;
        int nFisse = 0;
        for (int tipo : {4, 3, 2, 0})
            nFisse = std::max(nFisse, riaperto.GetNumAzioniFisse(0, tipo));
        corlin::TPreparaDatiInviluppo inv;
        checkdata::PreparaInviluppiSolaio(inv, calc, 0, nFisse, {0, 2, 3, 4}, riaperto);
        checkdata::TSolaioMemorizzato ricalcolato;
        EXPECT_FALSE(modulo.Verifica_PDLSecco(lavoro / "riaperto.ver", riaperto, ricalcolato, false, inv, calc));
        EXPECT_EQ(ricalcolato.RisLegno, memo.RisLegno);
    }
}

// A timber balcony of the seismic example checked through the run takes the
// vertical seismic action on its cantilever where the code asks for it: a
// 4.5 m cantilever (longer than 4 m) gets the floor module's seismic
// condition with the load of riferimenti/sisma_verticale_sbalzi_esempio.py
// (its G1 300, G2 200, Q 400 daN/m², the storey's ψ2, the SLV vertical
// design curve's plateau of the example's site); the same balcony of 2.5 m
// gets none. Before, the run never set it.
TEST(VerificaSolai, BalconeSismicoConLaComponenteVerticale)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    ASSERT_NE(modello.DatiGenModello.zonaSismicaPerCalcolo(), 0);
    ASSERT_EQ(modello.DatiGenModello.StrutturaDatiGenerali.Sito.ComponenteVerticale, 0);
    TTipiSolaioModificati legno(modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Tipo = 10;
        ts.Solaio.Spessore = 24;
        ts.Solaio.Interasse = 50;
        ts.Solaio.LarghezzaTravetto = 16;
        ts.Solaio.PesoProprio = 300;
        ts.LegnoCls.NumLegnoTravi = 1;
    });
    auto& travi = modello.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    const auto travePrima = travi;
    travi.Nome = "C24";
    travi.fk = 240;
    travi.E = 110000;
    travi.PesoSpecifico = 420;
    travi.Usato = true;
    struct TRipristina {
        vantor2::TMaterGenerico& m;
        vantor2::TMaterGenerico prima;
        ~TRipristina() { m = prima; }
    } ripristina{travi, travePrima};
    const struct {
        const char* nome;
        float luce;
        int32_t carico; // 0: no seismic condition
    } casi[] = {
        {"sbalzo di 4.5 m", 450, 176},
        {"sbalzo di 2.5 m", 250, 0},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string base = CopiaCartellaSol(t.Cartella, "sol_balcone_sismico_" + std::to_string(++n));
        checkdata::TBalcone b;
        b.AppTrave = true;
        b.Piano = 1;
        b.NumApp = 1;
        b.lato = nubrel::TLatoSbalzo::Destro;
        b.NumMaterSolaio = 1;
        b.TipoSolaio = 10;
        b.appoggio.X = 250;
        b.appoggio.Z = 320;
        b.appoggio.G1Dx = 300;
        b.appoggio.G2Dx = 200;
        b.appoggio.QDx = 400;
        b.sbalzo.Esiste = 1;
        b.sbalzo.Luce = c.luce;
        checkdata::ScriviFileRecord(base + ".Balconi", std::vector<checkdata::TBalcone>{b});
        TMotoreVerifiche mv(modello, base, base + ".calcolazione");
        mv.NumThread = 1;
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerBalconi, false);
        const auto letto = checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi");
        ASSERT_EQ(letto.size(), 1u);
        ASSERT_GE(letto[0].IndStream, 0) << g.Testo();
        pendrel::Tpdl_class riaperto(false);
        checkdata::TSolaioMemorizzato memo;
        letto[0].get_Risultati_Pendrel(riaperto, memo);
        const auto dg = riaperto.DatiGen();
        EXPECT_EQ(dg.Sisma() != 0, c.carico != 0);
        EXPECT_EQ(dg.CaricoSismaSbalzi(), c.carico);
        EXPECT_EQ(riaperto.SismaPresente(), c.carico != 0);
        const auto nomi = riaperto.GetNomiAzioniFisse(0, 0);
        EXPECT_EQ(std::find(nomi.begin(), nomi.end(), "Sisma") != nomi.end(), c.carico != 0);
    }
}

// The vertical design curve a balcony of the framed example hands the slab
// calculator (riferimenti/sisma_verticale_sbalzi_slv.py): the SLV curve
// (ag 0.2607 g, F0 2.3635), by the vertical q 1.5 of the dissipative
// building, by q = 1 where the building or its ductility class is
// non-dissipative; none outside a seismic zone. The floor module's
// cantilevers read the same plateau. Before, the calculator read the SLC
// curve (plateau 408.95 cm/s²) and, for a non-dissipative building, none:
// its cantilevers took no vertical seismic action.
TEST(VerificaSolai, SbalzoSullaCurvaVerticaleSlv)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    const auto prima = modello.DatiGenModello.StrutturaDatiGenerali;
    ASSERT_EQ(prima.Codici.Normativa, vantor::TNormativa::DM2018);
    ASSERT_EQ(prima.Codici.ComportamentoDissipativo, 1);
    ASSERT_EQ(prima.Codici.ClasseDuttilita, 2);
    ASSERT_FLOAT_EQ(prima.Sito.qZ, 1.5f);
    struct TRipristina {
        nubrel::TInputMovra& m;
        nubrel::TStrutturaDatiGenerali d;
        ~TRipristina()
        {
            m.ModificaDatiGenerali([this](nubrel::TStrutturaDatiGenerali& g) {
                g.Codici = d.Codici;
                g.Sito = d.Sito;
                g.Opzioni = d.Opzioni;
            });
        }
    } ripristina{modello, prima};
    nubrel::TSolaiATrCont st;
    st.NumAppoggi = 1;
    st.Appoggi[1].X = 250;
    st.Appoggi[1].Z = 320;
    st.Appoggi[1].G1Dx = 300;
    st.Appoggi[1].G2Dx = 200;
    st.Appoggi[1].QDx = 400;
    st.SbalzoDx.Esiste = 1;
    st.SbalzoDx.Luce = 150;
    const struct {
        const char* nome;
        std::function<void(nubrel::TStrutturaDatiGenerali&)> modifica;
        double plateau; // cm/s², at 0.10 s; 0: no curve
        double ramo;    // at 0.50 s
        double sv;      // the floor module's plateau (g)
    } casi[] = {
        {"dissipativo", [](auto&) {}, 277.602, 83.281, 0.283075},
        {"non dissipativo", [](auto& d) { d.Codici.ComportamentoDissipativo = 0; }, 416.403, 124.921, 0.424613},
        {"classe di duttilità non dissipativa", [](auto& d) { d.Codici.ClasseDuttilita = 4; }, 416.403, 124.921,
         0.424613},
        {"fuori zona sismica", [](auto& d) { d.Sito.ZonaSismica = 0; }, 0, 0, 0},
        {"sisma escluso", [](auto& d) { d.Opzioni.EscludiSismico = 1; }, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& g) {
            g.Codici = prima.Codici;
            g.Sito = prima.Sito;
            g.Opzioni = prima.Opzioni;
            c.modifica(g);
        });
        const auto d = DatiStrisciaDaModello(modello, st, 1, 1, true);
        const auto& sp = d.Calcolo.SpettroSLU;
        EXPECT_EQ(d.Calcolo.ZonaSismica != 0, c.plateau > 0);
        EXPECT_NEAR(checkdata::SismaSbalziModello(modello, 1).Sv, c.sv, 1e-6);
        if (c.plateau == 0) {
            EXPECT_TRUE(sp.Accelerazioni.empty());
            continue;
        }
        ASSERT_EQ(sp.Accelerazioni.size(), 201u);
        ASSERT_EQ(sp.Periodi.size(), 201u);
        EXPECT_NEAR(sp.Periodi[5], 0.10, 1e-12);
        EXPECT_NEAR(sp.Accelerazioni[5], c.plateau, 0.01);
        EXPECT_NEAR(sp.Periodi[25], 0.50, 1e-12);
        EXPECT_NEAR(sp.Accelerazioni[25], c.ramo, 0.01);
        // At T = 0 the curve starts from ag whatever q.
        EXPECT_NEAR(sp.Accelerazioni[0], 255.617, 0.01);
    }
}

// A precast-panel balcony goes to the floor module, which stores its floor
// where a slab balcony keeps its entry: the results window does not read
// that floor as an entry, says where the detail is, and refuses saving.
TEST(VerificaSolai, BalconePredalleNonLettoComeVoce)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_balcone_predalle");
    TTipiSolaioModificati predalle(modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Tipo = 6;
        ts.Solaio.Spessore = 26;
        ts.Solaio.SpessoreSoletta = 5;
        ts.Solaio.Interasse = 50;
        ts.Solaio.LarghezzaTravetto = 12;
        ts.Solaio.AltezzaBlocco = 16;
    });
    checkdata::TBalcone b;
    b.AppTrave = true;
    b.Piano = 1;
    b.NumApp = 1;
    b.lato = nubrel::TLatoSbalzo::Destro;
    b.NumMaterSolaio = 1;
    b.TipoSolaio = 6;
    b.appoggio.X = 250;
    b.appoggio.Z = 320;
    b.appoggio.G1Dx = 300;
    b.appoggio.G2Dx = 200;
    b.appoggio.QDx = 400;
    b.sbalzo.Esiste = 1;
    b.sbalzo.Luce = 150;
    checkdata::ScriviFileRecord(base + ".Balconi", std::vector<checkdata::TBalcone>{b});
    TMotoreVerifiche mv(modello, base, base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerBalconi, false);
    const auto bal = LeggiBalconeRisultati(base, 0, &modello);
    ASSERT_TRUE(bal.Record);
    ASSERT_NE(bal.Record->EsitoVerifica, checkdata::EV_None) << g.Testo();
    EXPECT_GE(bal.Record->IndStream, 0);
    EXPECT_EQ(bal.Voce, nullptr);
    const auto r = RisultatiBalcone(bal, NormaRisultatiModello(modello));
    const int esito = r.Percorso("Esito");
    ASSERT_GE(esito, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(esito)].Messaggio, TestoDettaglioSolaioModulo);
    EXPECT_LT(r.Percorso("Armatura"), 0);
    std::string errore;
    try {
        SalvaBalconeRisultati(base, 0, bal);
    } catch (const std::exception& e) {
        errore = e.what();
    }
    EXPECT_NE(errore.find("verifiche dei solai dell'edificio"), std::string::npos) << errore;
    EXPECT_EQ(checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi")[0].IndStream, bal.Record->IndStream);
}

// A floor 8 cm deep cannot carry the example's spans: every strip fails,
// and the log names each failed span with the reason.
TEST(VerificaSolai, SolaioSottileFallisceConIlMotivo)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_sottile");
    TTipiSolaioModificati sottile(t.E->Modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Spessore = 8;
        ts.Solaio.SpessoreSoletta = 4;
    });
    TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerSolai, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerSolai];
    EXPECT_GT(c.Elementi, 0);
    EXPECT_EQ(c.Falliti, c.Elementi);
    // Each failed strip under its title, the family's name before its list line.
    EXPECT_NE(g.Testo().find("Solaio 1) Piano "), std::string::npos) << g.Testo();
    EXPECT_NE(g.Testo().find("Campata 1 non verificata: "), std::string::npos) << g.Testo();
    EXPECT_NE(g.Testo().find("Verifica a flessione non soddisfatta"), std::string::npos) << g.Testo();
}

// The user loads of the floor panels reach the strips' records and the
// calculation: the example's roof panels carry the snow of user condition 1
// (a snow condition), so every roof strip has it on both sides of its
// inner supports and on the span side of its end supports; the floors below
// have none. The roof strip's ultimate span moment grows with it.
TEST(VerificaSolai, CarichiUtenteDelleStrisce)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    const auto& m = t.E->Modello;
    const int nPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    const float neve = -nubrel::CaricoNeveEsempio();
    ASSERT_LT(neve, 0);
    const auto recs = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(t.E->Base + ".SolaiTC");
    int tetto = -1;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& s = recs[k];
        for (int i = 1; i <= s.numAppoggi; ++i) {
            const auto& a = s.appoggi[i];
            const bool sx = i > 1, dx = a.Luce > 0;
            const float atteso = s.Piano == nPiani ? neve : 0.0f;
            EXPECT_FLOAT_EQ(a.CarUtenteSx[1].Z, sx ? atteso : 0.0f);
            EXPECT_FLOAT_EQ(a.CarUtenteDx[1].Z, dx ? atteso : 0.0f);
            EXPECT_FLOAT_EQ(a.CarUtenteSx[1].X, 0);
            EXPECT_FLOAT_EQ(a.CarUtenteDx[1].Y, 0);
            for (int j = 2; j <= nubrel::MaxAzioniUtente; ++j)
                EXPECT_TRUE(a.CarUtenteSx[j].Nullo() && a.CarUtenteDx[j].Nullo());
        }
        if (s.Piano == nPiani && s.numAppoggi >= 2 && tetto < 0)
            tetto = static_cast<int>(k);
    }
    ASSERT_GE(tetto, 0);
    // The record's image keeps them where the report reads them: support i
    // at 16 + 560 (i - 1), condition j left at + 40 + 12 j, right at + 280 + 12 j.
    const auto& s = recs[static_cast<std::size_t>(tetto)];
    const auto img = vantor2::ImmagineDi(s);
    EXPECT_FLOAT_EQ(img.Get<float>(16 + 280 + 12 + 8), neve);
    EXPECT_FLOAT_EQ(img.Get<float>(16 + 560 + 40 + 12 + 8), neve);
    nubrel::TSolaiATrCont st;
    st.NumAppoggi = s.numAppoggi;
    for (int i = 1; i <= s.numAppoggi; ++i)
        st.Appoggi[i] = s.appoggi[i];
    st.SbalzoSx = s.sbalzi[1];
    st.SbalzoDx = s.sbalzi[2];
    const auto d = DatiStrisciaDaModello(m, st, s.NumMaterSolaio, s.Piano, false);
    ASSERT_GE(d.Calcolo.AzioniUtente.size(), 1u);
    EXPECT_EQ(d.Calcolo.AzioniUtente[0], checkdata::TTipoAzioneSolBal::Tneve);
    EXPECT_FLOAT_EQ(d.Calcolo.Solaio.Appoggi[1].CarUtDx[1].Qz, neve);
    auto senza = d;
    for (int i = 1; i <= senza.Calcolo.Solaio.NumAppoggi; ++i)
        for (int j = 1; j <= checkdata::MaxAzioniUtenteSolaio; ++j)
            senza.Calcolo.Solaio.Appoggi[i].CarUtSx[j] = senza.Calcolo.Solaio.Appoggi[i].CarUtDx[j] = {};
    checkdata::TCalcSolaioTraveCont k1, k0;
    k1.CalcoloSolaiTraveContinua(d.Calcolo);
    k0.CalcoloSolaiTraveContinua(senza.Calcolo);
    // The snow is one alternative action more (ultimate, rare and frequent
    // envelopes); the quasi-permanent envelope has none of it (ψ2 = 0).
    EXPECT_EQ(k1.NumAzioniTotali(), k0.NumAzioniTotali() + 1);
    const auto& u1 = k1.Inviluppo[checkdata::TSlu][1];
    const auto& u0 = k0.Inviluppo[checkdata::TSlu][1];
    RecordProperty("MMaxSluConNeve", std::to_string(u1[5].Max.M));
    RecordProperty("MMaxSluSenzaNeve", std::to_string(u0[5].Max.M));
    EXPECT_GT(u1[5].Max.M, 1.1 * u0[5].Max.M);
    EXPECT_LT(std::min(u1[1].Min.M, u1[9].Min.M), 1.1 * std::min(u0[1].Min.M, u0[9].Min.M));
    EXPECT_DOUBLE_EQ(k1.Inviluppo[checkdata::TSleQuasiperm][1][5].Max.M,
                     k0.Inviluppo[checkdata::TSleQuasiperm][1][5].Max.M);
}

// The warnings of a strip's members in the log: a passed strip says
// "Verificato" and, under each member with a warning, its text in blue (a
// last cantilever by its side); under a failed strip's red lines the same
// warnings without the title; a block written before warnings were kept,
// or a record without a block, has none.
TEST(VerificaSolai, AvvisiDelleCampateNelGiornale)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "sol_avvisi";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    checkdata::TSolaiTraveContinua s;
    s.NAste = 3;
    s.sbalzi[2].Esiste = 1;
    s.EsitoVerifica = checkdata::EV_OK;
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    auto voce = [&](int k, const checkdata::TVerificaCampataSolaio& e) {
        const auto v = checkdata::VoceVerSolaio(e, 2);
        std::memcpy(blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(k - 1),
                    v.data(), checkdata::TDatiVerSolaio::Dimensione);
    };
    checkdata::TVerificaCampataSolaio e;
    voce(1, e);
    e.CodeWarn = checkdata::CodiceAvvisoPunzonamento;
    voce(2, e);
    voce(3, e);
    auto record = [&] {
        const auto img = vantor2::ImmagineDi(s);
        return std::vector<uint8_t>(img.data(), img.data() + checkdata::TSolaiTraveContinua::Dimensione);
    };
    EXPECT_FALSE(EsistonoSegnalazioniSolaio(record())); // no block yet
    s.Set_Risultati_Stc(*blocco);
    const auto r = record();
    ASSERT_TRUE(EsistonoSegnalazioniSolaio(r));
    {
        TGiornaleVerifiche g;
        VisualizzaSegnalazioniSolaio(r, true, g);
        const std::string p = "    Verifica a punzonamento non soddisfatta"; // messages indented
        EXPECT_EQ(g.Testo(), "Verificato\nCampata 2\n" + p + "\nSbalzo DX\n" + p + "\n") << g.Testo();
        ASSERT_EQ(g.Righe().size(), 5u);
        EXPECT_EQ(g.Righe()[2].Colore, ColoreGiornaleAvviso);
        EXPECT_EQ(g.Righe()[4].Colore, ColoreGiornaleAvviso);
        EXPECT_TRUE(g.Righe()[1].Titolo);
    }
    {
        TGiornaleVerifiche g;
        VisualizzaSegnalazioniSolaio(r, false, g);
        EXPECT_EQ(g.Testo().find("Verificato"), std::string::npos) << g.Testo();
        EXPECT_NE(g.Testo().find("Sbalzo DX"), std::string::npos);
    }
    // An older block: the byte the warning takes was 0.
    for (int k = 1; k <= 3; ++k)
        blocco->data()[checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(k - 1) +
                       checkdata::TOffVoceVerSolaio::CodiceAvviso] = 0;
    s.Set_Risultati_Stc(*blocco);
    EXPECT_FALSE(EsistonoSegnalazioniSolaio(record()));
    fs::remove_all(dir);
}

// A failed dry floor of the floor module names in the log why each span did
// not pass, as the floor's window does, from its stored floor: a member that
// met no demand is said unloaded in the colour of a notice, not failed
// (before: "Campata 1 non verificata" with no reason); a failed member its
// failed checks with their ratios; a timber member whose check stopped why;
// a passed span nothing. Ratios by hand in riferimenti/giornale_solai_secco.py.
TEST(VerificaSolai, GiornaleDelleCampateDelSolaioASecco)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "sol_giornale_secco";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    using P = quarnet::TPontar_Output;
    using OL = quarnet::TQORVA_OffsetOutput;
    // Steel member: resistance and stability ratios, failures counted.
    auto acciaio = [](float res, float stab, int fallite) {
        quarnet::Tbrask_RisVerAstaSteel a;
        auto& o = a.Output;
        o.SetBoolean(P::OffResistenzaEseguita, true);
        o.Set<float>(P::OffRapportoResistenza, res);
        o.Set<uint8_t>(P::OffClasseSezione, 1);
        o.SetBoolean(P::OffStabilitaEseguita, true);
        o.Set<float>(P::OffRapportoStabilita, stab);
        o.SetNumVerificheFallite(fallite);
        return a;
    };
    auto legno = [](float fless, bool completata, uint8_t esito) {
        quarnet::Tbrask_RisVerAstaWood w;
        w.Esito = esito;
        auto& v = w.Risultati;
        if (completata) {
            v.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffFlessione, true);
            v.Set<float>(OL::RapportoFlessione, fless);
        }
        v.SetCompletata(completata);
        v.SetEsito(esito == 1 ? quarnet::EsitoQorvaSuperata : quarnet::EsitoQorvaNonSuperata);
        return w;
    };
    struct TCaso {
        const char* nome;
        uint8_t tipo;
        checkdata::TSolaioMemorizzato d;
        std::vector<std::string> righe;       // the log's lines, in order
        std::vector<vantor::TColor> colori;
    };
    checkdata::TSolaioMemorizzato dA, dL;
    // Steel: 1 unloaded, 2 stability over its limit (N 30 kN on Nb,Rd 24 kN:
    // 1.250), 3 passed (0.5, 0.4).
    dA.RisAcciaio = {acciaio(0, 0, 0), acciaio(0.8f, 1.25f, 1), acciaio(0.5f, 0.4f, 0)};
    // Timber: 1 unloaded, 2 its check stopped, 3 bending over (1.1).
    dL.RisLegno = {legno(0, true, 1), legno(0, false, 3), legno(1.1f, true, 3)};
    const TCaso casi[] = {
        {"acciaio", 8, dA,
         {"Campata 1 non sollecitata (nessuna verifica)", "Campata 2 non verificata: Stabilità, rapporto 1.250"},
         {ColoreGiornaleAvviso, ColoreGiornaleErrore}},
        {"legno", 10, dL,
         {"Campata 1 non sollecitata (nessuna verifica)", "Campata 2 non verificata: Verifica non completata",
          "Campata 3 non verificata: Flessione, rapporto 1.100"},
         {ColoreGiornaleAvviso, ColoreGiornaleErrore, ColoreGiornaleErrore}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        checkdata::TSolaiTraveContinua s;
        s.TipoSolaio = c.tipo;
        s.NAste = 3;
        s.EsitoVerifica = checkdata::EV_KO;
        ASSERT_TRUE(s.SolaioASecco());
        ASSERT_TRUE(TipoSolaioDelModulo(s.TipoSolaio));
        pendrel::Tpdl_class modello(false);
        s.Set_Risultati_Pendrel(modello, c.d);
        checkdata::EsitiCampateSolaio(true, c.d, s.NAste, s);
        EXPECT_EQ(s.EsitiCamp[1], 0);
        EXPECT_EQ(s.EsitiCamp[3], c.tipo == 8 ? 1 : 0);
        const auto img = vantor2::ImmagineDi(s);
        const std::vector<uint8_t> r(img.data(), img.data() + checkdata::TSolaiTraveContinua::Dimensione);
        TGiornaleVerifiche g;
        VisualizzaErroriSolaio(r, g);
        std::string atteso;
        for (const auto& x : c.righe)
            atteso += "    " + x + "\n";
        EXPECT_EQ(g.Testo(), atteso);
        ASSERT_EQ(g.Righe().size(), c.colori.size());
        for (std::size_t i = 0; i < c.colori.size(); ++i)
            EXPECT_EQ(g.Righe()[i].Colore, c.colori[i]) << i;
    }
    // A cast floor of the module keeps its bare line (its reason is the
    // strip's own, said once above it).
    checkdata::TSolaiTraveContinua s;
    s.TipoSolaio = 6;
    s.NAste = 1;
    EXPECT_TRUE(MotiviCampateSolaioSecco(s).empty());
    fs::remove_all(dir);
}

// A failed dry balcony of the floor module names in the log why its
// cantilever did not pass, as the dry floors' spans do (before: no line of
// its own, only "Verifica non superata: i motivi sono nei risultati
// dell'elemento"): its failed checks with their ratios, or unloaded in the
// colour of a notice; a passed member, a cast balcony of the module and a
// balcony without its stored floor nothing. Ratios by hand in
// riferimenti/giornale_balconi_secco.py.
TEST(VerificaSolai, GiornaleDelBalconeASeccoPerMembratura)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "sol_giornale_balcone_secco";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp((dir / "Archivio").string());
    using P = quarnet::TPontar_Output;
    using OL = quarnet::TQORVA_OffsetOutput;
    auto acciaio = [](float res, int fallite) {
        quarnet::Tbrask_RisVerAstaSteel a;
        auto& o = a.Output;
        o.SetBoolean(P::OffResistenzaEseguita, true);
        o.Set<float>(P::OffRapportoResistenza, res);
        o.Set<uint8_t>(P::OffClasseSezione, 1);
        o.SetNumVerificheFallite(fallite);
        return a;
    };
    auto legno = [](float fless, uint8_t esito) {
        quarnet::Tbrask_RisVerAstaWood w;
        w.Esito = esito;
        auto& v = w.Risultati;
        v.SetBoolean(quarnet::TQORVA_Result_Verifiche::OffFlessione, true);
        v.Set<float>(OL::RapportoFlessione, fless);
        v.SetCompletata(true);
        v.SetEsito(esito == 1 ? quarnet::EsitoQorvaSuperata : quarnet::EsitoQorvaNonSuperata);
        return w;
    };
    // IPE 100 S235 on 1.50 m under 9.0 kN/m: MEd 10.125 on Mc,Rd 8.8203 kN m;
    // C24 100 x 160 on 1.80 m under 4.0 kN/m: 15.1875 on f_m,d 12.8 N/mm².
    const float rAcc = 10.125f / 8.8203f, rLeg = 15.1875f / 12.8f;
    struct TCaso {
        const char* nome;
        uint8_t tipo;
        checkdata::TSolaioMemorizzato d;
        const char* riga; // "" when the balcony's log has no line of its own
        vantor::TColor colore;
    };
    checkdata::TSolaioMemorizzato fallitoA, scaricoA, superatoA, fallitoL, scaricoL;
    fallitoA.RisAcciaio = {acciaio(rAcc, 1)};
    scaricoA.RisAcciaio = {acciaio(0, 0)};
    superatoA.RisAcciaio = {acciaio(0.5f, 0)};
    fallitoL.RisLegno = {legno(rLeg, 3)};
    scaricoL.RisLegno = {legno(0, 1)};
    const TCaso casi[] = {
        {"acciaio a flessione", 8, fallitoA, "Sbalzo non verificato: Resistenza, rapporto 1.148", ColoreGiornaleErrore},
        {"acciaio scarico", 8, scaricoA, "Sbalzo non sollecitato (nessuna verifica)", ColoreGiornaleAvviso},
        {"acciaio superato", 8, superatoA, "", ColoreGiornaleErrore},
        {"legno a flessione", 10, fallitoL, "Sbalzo non verificato: Flessione, rapporto 1.187", ColoreGiornaleErrore},
        {"legno scarico", 10, scaricoL, "Sbalzo non sollecitato (nessuna verifica)", ColoreGiornaleAvviso},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        checkdata::TBalcone b;
        b.TipoSolaio = c.tipo;
        b.EsitoVerifica = checkdata::EV_KO;
        ASSERT_TRUE(b.SolaioASecco());
        ASSERT_TRUE(TipoSolaioDelModulo(b.TipoSolaio));
        pendrel::Tpdl_class modello(false);
        b.Set_Risultati_Pendrel(modello, c.d);
        ASSERT_GE(b.IndStream, 0);
        const auto motivi = MotiviMembratureBalconeSecco(b);
        ASSERT_EQ(motivi.size(), 1u);
        const auto img = vantor2::ImmagineDi(b);
        const std::vector<uint8_t> r(img.data(), img.data() + checkdata::TBalcone::Dimensione);
        TGiornaleVerifiche g;
        VisualizzaErroriBalcone(r, g);
        // The balcony's results window: under its outcome the cantilever's
        // row, failed with the log's words, a notice when unloaded, passed
        // without a message (before: the outcome alone, its reasons only in
        // the log).
        {
            const std::string base = (dir / "Archivio").string();
            checkdata::ScriviFileRecord(base + ".Balconi", std::vector<checkdata::TBalcone>{b});
            checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Balconi});
            const auto rb = RisultatiBalcone(LeggiBalconeRisultati(base, 0), TNormaRisultati{});
            const int esito = rb.Cerca(-1, "Esito");
            ASSERT_GE(esito, 0);
            EXPECT_EQ(rb.Righe[static_cast<std::size_t>(esito)].Valore, "Non verificato");
            const int sb = rb.Cerca(esito, "Sbalzo");
            ASSERT_GE(sb, 0);
            const auto& riga = rb.Righe[static_cast<std::size_t>(sb)];
            EXPECT_EQ(riga.Messaggio, c.riga);
            const bool scarico = c.colore == ColoreGiornaleAvviso;
            EXPECT_EQ(riga.Valore, *c.riga == 0 ? "Verificato" : scarico ? "Non sollecitato" : "Non verificato");
            EXPECT_EQ(riga.Esito, *c.riga == 0 ? EsitoRigaSuperata : scarico ? EsitoRigaSemplice : EsitoRigaFallita);
        }
        if (*c.riga == 0) {
            EXPECT_EQ(g.Testo(), "");
            continue;
        }
        EXPECT_EQ(g.Testo(), "    " + std::string(c.riga) + "\n");
        ASSERT_EQ(g.Righe().size(), 1u);
        EXPECT_EQ(g.Righe()[0].Colore, c.colore);
    }
    // A cast balcony of the module and a dry one without its stored floor
    // keep no member lines (their reasons are the checker's own).
    for (uint8_t tipo : {uint8_t(6), uint8_t(8)}) {
        checkdata::TBalcone b;
        b.TipoSolaio = tipo;
        EXPECT_TRUE(MotiviMembratureBalconeSecco(b).empty()) << int(tipo);
        const auto img = vantor2::ImmagineDi(b);
        TGiornaleVerifiche g;
        VisualizzaErroriBalcone(std::vector<uint8_t>(img.data(), img.data() + checkdata::TBalcone::Dimensione), g);
        EXPECT_EQ(g.Testo(), "") << int(tipo);
    }
    fs::remove_all(dir);
}

// Precast-panel floors reach the floor module, which calculates and checks
// them: the strips leave the "not checked" state with the module's own
// outcome, passed or not (here not: the example's spans on a 26 cm floor
// whose type gives no panel bars or lattice girders, and whose ribs hold no
// bar at the model's cover, fail their bending checks, and the log says so).
TEST(VerificaSolai, PredalleVerificateDalModuloSolai)
{
    auto& t = EsempioSol();
    ASSERT_TRUE(t.E->Riuscito);
    auto& modello = t.E->Modello;
    const std::string base = CopiaCartellaSol(t.Cartella, "sol_predalle");
    TTipiSolaioModificati predalle(modello, [](nubrel::TTipoSolaio& ts) {
        ts.Solaio.Tipo = 6;
        ts.Solaio.Spessore = 26;
        ts.Solaio.SpessoreSoletta = 5;
        ts.Solaio.Interasse = 50;
        ts.Solaio.LarghezzaTravetto = 12;
        ts.Solaio.AltezzaBlocco = 16;
    });
    TMotoreVerifiche mv(modello, base, base + ".calcolazione");
    mv.NumThread = 2;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerSolai, false);
    const auto& c = mv.PerFase[TTipoFaseVerifica::FaseVerSolai];
    EXPECT_GT(c.Elementi, 0);
    EXPECT_EQ(c.NonVerificati, 0) << g.Testo();
    EXPECT_EQ(g.Testo().find("verifiche del modulo non ancora disponibili"), std::string::npos) << g.Testo();
    EXPECT_EQ(c.Superati, 0);
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    EXPECT_FALSE(strisce.empty());
    for (const auto& s : strisce)
        EXPECT_EQ(s.EsitoVerifica, checkdata::EV_KO);
    // The log says why under every strip, and its spans without the slab
    // calculator's codes: the module's stored floor is not read as the
    // calculator's entries (it gave a warning heading with no text).
    const std::string testo = g.Testo();
    const std::string motivo = "tipologia del solaio senza armature dei pannelli: verifica a flessione non eseguibile";
    std::size_t n = 0;
    for (auto p = testo.find(motivo); p != std::string::npos; p = testo.find(motivo, p + 1))
        ++n;
    EXPECT_EQ(n, strisce.size()) << testo;
    EXPECT_NE(testo.find("    Campata 1 non verificata\n"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("\nCampata 2\n"), std::string::npos) << testo;
    // The strip's results window neither reads the stored floor as span
    // entries nor shows their figures: it says where the detail is, and
    // refuses a re-check that would drop the module's stored floor.
    const auto st = LeggiStrisciaRisultati(base, 0, &modello);
    ASSERT_TRUE(st.Record);
    EXPECT_GE(st.Record->IndStream, 0);
    EXPECT_EQ(st.Blocco, nullptr);
    const auto r = RisultatiStrisciaSolaio(st, NormaRisultatiModello(modello));
    const int esito = r.Percorso("Esito");
    ASSERT_GE(esito, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(esito)].Valore, "Non verificata");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(esito)].Messaggio, TestoDettaglioSolaioModulo);
    EXPECT_LT(r.Percorso("Campata 1"), 0);
    std::string errore;
    try {
        SalvaStrisciaRisultati(base, 0, st);
    } catch (const std::exception& e) {
        errore = e.what();
    }
    EXPECT_NE(errore.find("verifiche dei solai dell'edificio"), std::string::npos) << errore;
    EXPECT_EQ(checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC")[0].IndStream,
              st.Record->IndStream);
}
