// The rows of the plinth window against the plinth record of a check run
// (a direct footing under one column: the body's bending and shear per
// direction, sliding, the bearing capacity and the soil pressure as the
// calculator computed them, with their units); a plinth not yet checked, a
// record of an older run and a damaged file; the socket rows from the
// record's fields; the infill window's rows from an infill record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/run/UVerifiche.h"
#include "esempi_risultati.h"
#include "esempio_calcolato.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"

using namespace checks;
namespace fs = std::filesystem;
namespace RisFondOff = checks::ris_plinto;

namespace {

struct TPlintoCalcolato {
    esempio_test::TEsempioCalcolato E;
    std::vector<uint8_t> Generato;   // the record before its check
    TCalcoloPlintoRun Run;           // the calculator called alone on it
    // The preferences it was checked with: a test that checks it again
    // puts them in force for its length.
    std::unique_ptr<checkdata::TPreferenzeVerifiche> Pref;
};

TPlintoCalcolato& PlintoCalcolato()
{
    static TPlintoCalcolato t;
    static bool fatto = false;
    if (fatto)
        return t;
    fatto = true;
    esempio_test::CalcolaModello(t.E, "risultati_plinto", esempi_risultati::CreaPlinto);
    EXPECT_TRUE(t.E.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    v.Esegui_Solo_Approccio_2 = true;
    t.Pref = std::make_unique<checkdata::TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche());
    checkdata::ImpostaNomeFileTmp(t.E.Base);
    GeneraElementiVerifiche(t.E.Modello, *t.E.Calcolo.GetPSefInput(), t.E.Calcolo, nullptr, 0);
    const auto b = vantor::CaricaFile(t.E.Base + ".Plinti");
    t.Generato.assign(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
    TRisorseVerifica r(t.E.Modello, t.E.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    t.Run = CalcolaPlintoModello(t.Generato, r);
    TMotoreVerifiche mv(t.E.Modello, t.E.Base, t.E.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerPlinti, false);
    return t;
}

// The row reached by captions; the last caption may hold a slash ("Sd/Rd",
// "[daN/cm²]"): the longest path of groups that leads to it is tried first.
const TRigaRisultato& RigaFond(const TRisultatiElemento& r, const std::string& percorso)
{
    int i = r.Percorso(percorso);
    for (std::size_t k = percorso.rfind('/'); i < 0 && k != std::string::npos && k > 0;
         k = percorso.rfind('/', k - 1)) {
        const int g = r.Percorso(percorso.substr(0, k));
        if (g >= 0)
            i = r.Cerca(g, percorso.substr(k + 1));
    }
    if (i < 0 && percorso.find('/') != std::string::npos)
        i = r.Cerca(-1, percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

double ValoreFond(const TRisultatiElemento& r, const std::string& percorso)
{
    return std::stod(RigaFond(r, percorso).Valore);
}

std::string MessaggioFond(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "nessun errore";
}

template <class T>
void ScriviFond(std::vector<uint8_t>& rec, std::size_t off, T v)
{
    std::memcpy(rec.data() + off, &v, sizeof v);
}

} // namespace

// The direct footing of the column: every figure of the body as the
// calculator gave it, moments in daN·m from its daN·cm, the contact
// pressure and the cantilever moments of the hand calculation
// (riferimenti/risultati_plinto.py), and the plinth marked as the run
// judged it.
TEST(RisultatiFondazioni, PlintoDirettoComeIlCalcolatore)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    const auto p = LeggiPlintoRisultati(t.E.Base, 0);
    const auto n = NormaRisultatiModello(t.E.Modello);
    const auto o = OpzioniPlintoModello(t.E.Modello, p.Record);
    const auto r = RisultatiPlinto(p, n, o);
    EXPECT_EQ(r.Titolo, "Plinto");
    EXPECT_EQ(RigaFond(r, "Dati/Filo ").Valore, "1");
    EXPECT_EQ(RigaFond(r, "Dati/TIPO").Valore, "1 - Plinto 200x180");
    EXPECT_EQ(RigaFond(r, "Dati/Trave collegamento dir. X").Valore, "Assente");
    // The column's foot node is fixed in the model.
    EXPECT_EQ(RigaFond(r, "Dati/Vincolo").Valore, "Incastro");
    // The footing's bottom bars laid by the run: bar rows.
    EXPECT_GE(r.Percorso("Armatura"), 0);
    EXPECT_NEAR(ValoreFond(r, "Dati/Pressione Terreno Slv [daN/cm²]"), 3.700667, 0.005);

    const auto& ris = t.Run.Ris;
    const std::string sl = DidascaliaStatoLimite(n);
    struct {
        const char* dir;
        const TMensolaPlinto& m;
        const TProgettoFlessione& f;
        const TRisTaglioPlinto& v;
        double B;
    } dirs[2] = {{"Direzione X", ris.mensolaX, ris.flessioneX, ris.taglioX, 200},
                 {"Direzione Y", ris.mensolaY, ris.flessioneY, ris.taglioY, 180}};
    for (const auto& d : dirs) {
        SCOPED_TRACE(d.dir);
        const std::string fl = "Plinto/" + sl + "/Flessione/" + d.dir + "/";
        EXPECT_NEAR(ValoreFond(r, fl + "Msd [daNm]"), d.m.momento / 100.0, 0.006);
        EXPECT_NEAR(ValoreFond(r, fl + "Mrd [daNm]"), d.f.MRd / 100.0, 0.006);
        EXPECT_NEAR(ValoreFond(r, fl + "B [cm]"), d.B, 1e-9);
        EXPECT_NEAR(ValoreFond(r, fl + "H [cm]"), 60, 1e-9);
        EXPECT_NEAR(ValoreFond(r, fl + "Aft [cmq]"), d.f.As, 0.006);
        EXPECT_NEAR(ValoreFond(r, fl + "S"), d.f.cs, 0.006);
        EXPECT_EQ(RigaFond(r, fl + "S").Esito, d.f.cs >= 1 ? 0 : 1);
        const std::string tg = "Plinto/" + sl + "/Taglio/" + d.dir + "/";
        EXPECT_NEAR(ValoreFond(r, tg + "Vsd [daN]"), std::fabs(d.m.taglio), 0.006);
        EXPECT_NEAR(ValoreFond(r, tg + "Vrd [daN]"), d.v.VRd, 0.006);
        EXPECT_NEAR(ValoreFond(r, tg + "S"), d.v.cs, 0.006);
    }
    // By hand (riferimenti/risultati_plinto.py): the cantilevers from the
    // column axis to the middle of each side, trapezoidal pressure.
    EXPECT_NEAR(ValoreFond(r, "Plinto/" + sl + "/Flessione/Direzione X/Msd [daNm]"), 20281.00, 0.011);
    EXPECT_NEAR(ValoreFond(r, "Plinto/" + sl + "/Flessione/Direzione Y/Msd [daNm]"), 42284.16, 0.011);
    // The bearing capacity of the governing combination, drained.
    const std::string cl = "Plinto/" + sl + "/Carico limite/Lungo termine/";
    EXPECT_NEAR(ValoreFond(r, cl + "Nsp [daN]"), t.Run.Portanza.caricoAgente, 0.006);
    EXPECT_NEAR(ValoreFond(r, cl + "Rd amm [daN]"), t.Run.Portanza.caricoProgetto, 0.006);
    EXPECT_NEAR(ValoreFond(r, cl + "S"), t.Run.CoeffSicPortanza, 0.006);
    EXPECT_LT(r.Percorso("Plinto/" + sl + "/Carico limite/Breve termine"), 0);
    // Sliding: the terms the calculator ran.
    if (ris.SlittLt.Eseguita) {
        EXPECT_NEAR(ValoreFond(r, "Plinto/" + sl + "/Slittamento/Lungo termine/S"), ris.SlittLt.CoeffSicSlitt, 0.006);
    }
    // The plinth passes, and no row says otherwise.
    ASSERT_EQ(p.Record[checkdata::plinto::Esito], checkdata::EV_OK);
    for (const auto& riga : r.Righe)
        EXPECT_NE(riga.Esito, 1) << riga.Didascalia;
    EXPECT_LT(r.Percorso("Segnalazioni"), 0);
    // No socket on this type, no piles.
    EXPECT_LT(r.Percorso("Bicchiere"), 0);
    EXPECT_LT(r.Percorso("Pali"), 0);
}

// A direction of the footing's shear whose factor the record keeps at its
// no-demand value (1e5: no shear across it) shows "Non sollecitato" and
// carries no pass (before "-" with a pass); the group keeps the other
// direction's mark and its least factor; with the check's code it fails.
TEST(RisultatiFondazioni, PlintoTaglioSenzaDomanda)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    auto p = LeggiPlintoRisultati(t.E.Base, 0);
    const auto n = NormaRisultatiModello(t.E.Modello);
    const auto o = OpzioniPlintoModello(t.E.Modello, p.Record);
    const std::size_t r0 = checkdata::plinto::Blocchi[0] + RisFondOff::Inizio;
    ScriviFond(p.Record, r0 + RisFondOff::CoeffSic_TaglioX, 1e5f);
    auto r = RisultatiPlinto(p, n, o);
    const std::string tg = "Plinto/" + DidascaliaStatoLimite(n) + "/Taglio";
    EXPECT_EQ(RigaFond(r, tg + "/Direzione X/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaFond(r, tg + "/Direzione X/S").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaFond(r, tg + "/Direzione X").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaFond(r, tg + "/Direzione Y/S").Esito, EsitoRigaSuperata);
    EXPECT_EQ(RigaFond(r, tg).Esito, EsitoRigaSuperata);
    EXPECT_EQ(RigaFond(r, tg).Valore, RigaFond(r, tg + "/Direzione Y/S").Valore);
    ScriviFond(p.Record, r0 + RisFondOff::CoeffSic_TaglioY, 1e5f);
    r = RisultatiPlinto(p, n, o);
    EXPECT_EQ(RigaFond(r, tg).Esito, EsitoRigaSemplice);
}


// Before its check a plinth shows its data and "Verifiche non effettuate";
// a record of a run that kept only the outcome codes shows the outcome and
// says the detail needs a new run; a failed one its reason; a damaged file
// or a missing element an Italian message.
TEST(RisultatiFondazioni, PlintoNonVerificatoVecchioEGuasto)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    const auto n = NormaRisultatiModello(t.E.Modello);
    const auto o = OpzioniPlintoModello(t.E.Modello, t.Generato);
    TPlintoRisultati p{t.Generato};
    auto r = RisultatiPlinto(p, n, o);
    ASSERT_EQ(r.Righe.back().Didascalia, "Verifiche non effettuate");
    EXPECT_EQ(r.Righe.back().Padre, -1);
    EXPECT_EQ(r.Figli(-1).size(), 2u);

    // Checked, failed on the soil, by a run that wrote no figures.
    p.Record = t.Generato;
    p.Record[checkdata::plinto::Esito] = checkdata::EV_KO;
    p.Record[checkdata::plinto::Blocchi[0]] = 1;
    p.Record[checkdata::plinto::Blocchi[0] + 4] = CodicePlinto::PressioneEccessiva;
    r = RisultatiPlinto(p, n, o);
    const auto& e = RigaFond(r, "Esito");
    EXPECT_EQ(e.Esito, 1);
    EXPECT_NE(e.Messaggio.find("capacità portante"), std::string::npos) << e.Messaggio;
    EXPECT_NE(e.Messaggio.find("versione precedente"), std::string::npos) << e.Messaggio;

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_plinto_guasto";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    EXPECT_NE(MessaggioFond([&] { LeggiPlintoRisultati(base, 0); }).find("non trovati"), std::string::npos);
    std::ofstream(base + ".Plinti", std::ios::binary).write(reinterpret_cast<const char*>(t.Generato.data()), 5000);
    // A file cut short: refused whole, with the family's message.
    EXPECT_EQ(MessaggioFond([&] { LeggiPlintoRisultati(base, 0); }),
              "Risultati delle verifiche dei plinti e dei pali non validi per questo modello: eseguire di nuovo le "
              "verifiche.");
    EXPECT_NE(MessaggioFond([&] { LeggiPlintoRisultati(t.E.Base, 7); }).find("assente"), std::string::npos);
}

// The socket's rows read their fields: the tension group with forces,
// areas and resisting forces (the allowable-stress method shows the bar
// stresses instead), the collapse block only when it ran, the service
// groups only for the sets asked.
TEST(RisultatiFondazioni, BicchiereDaiCampiDelRecord)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    auto p = LeggiPlintoRisultati(t.E.Base, 0);
    uint8_t* R = p.Record.data() + checkdata::plinto::Blocchi[0] + RisFondOff::Inizio;
    auto fl = [&](std::size_t off, float v) { std::memcpy(R + off, &v, 4); };
    fl(RisFondOff::NsdOrB, 12500.f);
    fl(RisFondOff::AfOri, 6.28f);
    fl(RisFondOff::NrdOrB, 24580.f);
    fl(RisFondOff::CoeffSicB, 0.87f);
    fl(RisFondOff::SigmaO_FeB, 1990.f);
    fl(RisFondOff::SigmaAmm_Fe, 2550.f);
    R[RisFondOff::CodeErrorRes_B] = 53;
    R[RisFondOff::CodeErrorSlu_B] = 53;
    fl(RisFondOff::FHB + 8, 3400.f);          // frequent set
    fl(RisFondOff::SigmasH + 8, 1420.f);
    fl(RisFondOff::CoeffSicBTensR + 4, 1.85f);
    TOpzioniPlintoRisultati o = OpzioniPlintoModello(t.E.Modello, p.Record);
    o.Bicchiere = true;
    o.TensioniEse[1] = true;
    TNormaRisultati n = NormaRisultatiModello(t.E.Modello);
    auto r = RisultatiPlinto(p, n, o);
    const std::string b = "Bicchiere/" + DidascaliaStatoLimite(n) + "/Trazione/";
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Fo [daN]"), 12500);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "AfSup [cm²]"), 6.28);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Ford [daN]"), 24580);
    EXPECT_EQ(RigaFond(r, b + "S").Esito, 1);
    EXPECT_EQ(RigaFond(r, b + "S").Messaggio, IdentificaErrorePlinto(53));
    EXPECT_EQ(RigaFond(r, "Bicchiere").Esito, 1);
    EXPECT_EQ(RigaFond(r, "Segnalazioni").Esito, 1);
    EXPECT_LT(r.Percorso("Bicchiere/Slc"), 0);
    // Only the frequent set: its forces and stresses.
    const std::string sle = "Bicchiere/Sle/" + checkdata::DescrizioneStatoTensionale(static_cast<vantor::TNormativa>(uint8_t(n.Normativa))) +
                            "/Frequente/";
    EXPECT_DOUBLE_EQ(ValoreFond(r, sle + "Fo [daN]"), 3400);
    EXPECT_DOUBLE_EQ(ValoreFond(r, sle + "σ S [daN/cm²]"), 1420);
    EXPECT_DOUBLE_EQ(ValoreFond(r, sle + "S"), 1.85);
    EXPECT_LT(r.Percorso("Bicchiere/Sle/" + checkdata::DescrizioneStatoTensionale(static_cast<vantor::TNormativa>(uint8_t(n.Normativa))) + "/Rara"),
              0);
    EXPECT_EQ(RigaFond(r, "Armatura/Bicchiere/Orizzontale").Valore, "");
    // Allowable stresses: the bar stress and its limit replace the resisting force.
    n.Metodo = 1;
    n.Normativa = vantor::TNormativa::Norm4;
    r = RisultatiPlinto(p, n, o);
    const std::string bt = "Bicchiere/Ta/Trazione/";
    EXPECT_LT(r.Percorso(bt + "Ford [daN]"), 0);
    EXPECT_DOUBLE_EQ(ValoreFond(r, bt + "σ o [daN/cm²]"), 1990);
    EXPECT_DOUBLE_EQ(ValoreFond(r, bt + "σ s amm [daN/cm²]"), 2550);
    EXPECT_LT(r.Percorso("Bicchiere/Sle"), 0);
}

TEST(RisultatiFondazioni, TestoBarre)
{
    struct {
        int n1, d1, n2, d2;
        const char* atteso;
    } casi[] = {{4, 16, 2, 12, "4Ø16 + 2Ø12"}, {0, 16, 2, 12, ""}, {4, 16, 0, 12, "4Ø16"}, {-1, 10, 3, 8, ""}};
    for (const auto& c : casi)
        EXPECT_EQ(TestoBarrePlinto(c.n1, c.d1, c.n2, c.d2), c.atteso);
}

// An infill of two pieces: one group per piece with its figures, the
// failed piece marked with the checker's message; the assessment's first
// kind shows no service-load check; a count beyond the five slots is a
// damaged record.
TEST(RisultatiFondazioni, TamponamentoDalRecord)
{
    const auto rec = esempi_risultati::RecordTamponamento();
    TNormaRisultati n;
    auto r = RisultatiTamponamento(rec, n, 0);
    EXPECT_EQ(r.Titolo, "Tamponamento");
    EXPECT_EQ(RigaFond(r, "Dati/Estremo iniziale ").Valore, "3");
    EXPECT_EQ(RigaFond(r, "Dati/Estremo finale ").Valore, "4");
    EXPECT_EQ(RigaFond(r, "Dati/Piano ").Valore, "1");
    EXPECT_EQ(RigaFond(r, "Dati/Tipo ").Valore, "1");
    EXPECT_LT(r.Percorso("Dati/PGA slv"), 0);
    EXPECT_DOUBLE_EQ(ValoreFond(r, "Pannello n.1/Sisma fuori piano/Fa [daN]"), 350.5);
    EXPECT_DOUBLE_EQ(ValoreFond(r, "Pannello n.1/Sisma fuori piano/S"), 2.41);
    EXPECT_EQ(RigaFond(r, "Pannello n.1").Esito, 0);
    EXPECT_DOUBLE_EQ(ValoreFond(r, "Pannello n.2/Sisma fuori piano/S"), 0.83);
    const auto& s2 = RigaFond(r, "Pannello n.2/Sisma fuori piano/S");
    EXPECT_EQ(s2.Esito, 1);
    std::string atteso;
    ASSERT_TRUE(TestoEsitoVerificaTamponamento(CodTampSismica, atteso));
    EXPECT_EQ(s2.Messaggio, atteso);
    EXPECT_EQ(RigaFond(r, "Pannello n.2").Esito, 1);
    EXPECT_DOUBLE_EQ(ValoreFond(r, "Pannello n.1/Spinta Hk/S"), 3.5);
    r = RisultatiTamponamento(rec, n, 1);
    EXPECT_LT(r.Percorso("Pannello n.1/Spinta Hk"), 0);
    EXPECT_GE(r.Percorso("Dati/PGA slv"), 0);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_tamponamento";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    auto guasto = rec;
    ScriviFond<int32_t>(guasto, 34, 6);
    std::vector<uint8_t> file(rec);
    file.insert(file.end(), guasto.begin(), guasto.end());
    vantor::SalvaFileSicuro(base + ".Tamponamenti", file.data(), file.size());
    EXPECT_EQ(LeggiTamponamentoRisultati(base, 0), rec);
    EXPECT_NE(MessaggioFond([&] { LeggiTamponamentoRisultati(base, 1); }).find("danneggiato"), std::string::npos);
    // Not checked yet: the data and nothing else.
    auto vuoto = rec;
    vuoto[OffEsitoTamponamento] = checkdata::EV_None;
    r = RisultatiTamponamento(vuoto, n, 0);
    EXPECT_EQ(r.Righe.back().Didascalia, "Verifiche non effettuate");
    EXPECT_LT(r.Percorso("Pannello n.1"), 0);
}

// The rows a piece draws from its record: the section length, the share
// of solid wall (marked by the piece's outcome when below one half), the
// masonry's design strength of each check (fk/2 seismic, fk/3 service)
// and its resisting moments and forces, the service load as a force.
TEST(RisultatiFondazioni, TamponamentoRigheDelRecord)
{
    auto t = LeggiRecordTamponamento(esempi_risultati::RecordTamponamento());
    auto& a = t.Risultati[0];
    a.Lc = 470.5f, a.CoeffPres = 0.8f, a.fk = 30, a.Rig_Mu_P = 12500.25f, a.Rig_Mu_M = 9800.5f, a.Rig_Fu = 845.75f;
    a.Rig_Mu_P_Hk = 8333.5f, a.Rig_Mu_M_Hk = 6533.75f, a.Rig_Fu_Hk = 350.25f;
    auto& b = t.Risultati[1];
    b.CoeffPres = 0.45f, b.Cod = CodTampForato;
    std::vector<uint8_t> rec(DimRecordTamponamento);
    ScriviRecordTamponamento(t, rec);
    TNormaRisultati n;
    const auto r = RisultatiTamponamento(rec, n, 0);
    struct TCaso {
        const char* percorso;
        double valore;
    };
    const TCaso casi[] = {
        {"Pannello n.1/LC", 470.5},
        {"Pannello n.1/Perc. Pres.", 0.8},
        {"Pannello n.1/Sisma fuori piano/fm", 15},
        {"Pannello n.1/Sisma fuori piano/Mu Piede", 12500.25},
        {"Pannello n.1/Sisma fuori piano/Mu Mezzeria", 9800.5},
        {"Pannello n.1/Sisma fuori piano/Fu", 845.75},
        {"Pannello n.1/Spinta Hk/Hk [daN]", 100},
        {"Pannello n.1/Spinta Hk/fm", 10},
        {"Pannello n.1/Spinta Hk/Mu Piede", 8333.5},
        {"Pannello n.1/Spinta Hk/Mu pos. Hk", 6533.75},
        {"Pannello n.1/Spinta Hk/Fu ese.", 350.25},
        {"Pannello n.2/Perc. Pres.", 0.45},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(ValoreFond(r, c.percorso), c.valore, 1e-9) << c.percorso;
    EXPECT_EQ(RigaFond(r, "Pannello n.1/Perc. Pres.").Esito, -1);
    const auto& forato = RigaFond(r, "Pannello n.2/Perc. Pres.");
    EXPECT_EQ(forato.Esito, 1);
    std::string atteso;
    ASSERT_TRUE(TestoEsitoVerificaTamponamento(CodTampForato, atteso));
    EXPECT_EQ(forato.Messaggio, atteso);
    EXPECT_EQ(RigaFond(r, "Pannello n.2").Esito, 1);
}

// A cap on four piles with its most stressed pile's results written into
// the record as the pile calculation lays them out: bars, bearing capacity
// in tonnes (÷ 1000), buckling, bending in daN·m, one shear row per pile
// section whose stirrup pitch is the critical zone's down to its length,
// the compression check; a pile kind that gives only its bearing capacity;
// under assessment only the bearing capacity.
TEST(RisultatiFondazioni, PaliDaiCampiDelRecord)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    namespace RisFondPalo = checks::ris_plinto::palo;
    auto p = LeggiPlintoRisultati(t.E.Base, 0);
    uint8_t* R = p.Record.data() + checkdata::plinto::Blocchi[0] + RisFondOff::Inizio;
    auto fl = [&](std::size_t off, float v) { std::memcpy(R + off, &v, 4); };
    auto in = [&](std::size_t off, int32_t v) { std::memcpy(R + off, &v, 4); };
    in(RisFondOff::Tipo, 5);
    R[RisFondOff::VerificaPali] = 1;
    in(RisFondPalo::NumeroFerriLong, 8);
    R[RisFondPalo::FiArmLong] = 16;
    fl(RisFondPalo::NmaxCalcolo, 45200);
    fl(RisFondPalo::CapacitaPortanteBase, 30100);
    fl(RisFondPalo::CapacitaPortanteLaterale, 52400);
    fl(RisFondPalo::FattEffPalificata, 0.9f);
    fl(RisFondPalo::CaricoLimitePalo, 82500);
    fl(RisFondPalo::CoeffSicCaricoLimite, 1.83f);
    fl(RisFondPalo::TagliomaxH, 2500);
    fl(RisFondPalo::Hult, 7400);
    fl(RisFondPalo::CoeffSicHult, 2.96f);
    fl(RisFondPalo::NsdCritico, 45200);
    fl(RisFondPalo::PkCaricoCritico, 912000);
    fl(RisFondPalo::csCaricoCritico, 20.18f);
    fl(RisFondPalo::Nsd, 45200);
    fl(RisFondPalo::MsdX, 350000);
    fl(RisFondPalo::Nrd_Slu, 90000);
    fl(RisFondPalo::MrdX_Slu, 700000);
    fl(RisFondPalo::CoeffSic_Slu, 0.95f);
    R[RisFondPalo::CodeErrorPressoFlessione] = 26;
    R[RisFondPalo::Numtratti] = 3;
    const float z[3] = {0, 100, 200};
    for (std::size_t k = 0; k < 3; ++k) {
        fl(RisFondPalo::SezioniZ + 4 * k, z[k]);
        fl(RisFondPalo::VsdX + 4 * k, 2500 - 1000 * float(k));
        fl(RisFondPalo::Tau_Vrd + 4 * k, 9000);
        fl(RisFondPalo::CsTaglio + 4 * k, 9000 / (2500 - 1000 * float(k)));
    }
    R[RisFondPalo::FiStaffe] = 8;
    fl(RisFondPalo::LunghZonaCritica, 150);
    fl(RisFondPalo::PassoAsCerchZonaCritica, 10);
    fl(RisFondPalo::PassoAsCerch, 20);
    uint8_t* v = R + RisFondPalo::VerNsd;
    fl(RisFondPalo::VerNsd, 1963.5f);
    fl(RisFondPalo::VerNsd + 4, 45200);
    fl(RisFondPalo::VerNsd + 8, 166900);
    fl(RisFondPalo::VerNsd + 12, 3.69f);
    v[16] = 1;
    v[17] = 1;
    TNormaRisultati n = NormaRisultatiModello(t.E.Modello);
    TOpzioniPlintoRisultati o = OpzioniPlintoModello(t.E.Modello, p.Record);
    o.SezionePalo = true;
    auto r = RisultatiPlinto(p, n, o);
    const std::string b = "Pali/" + DidascaliaStatoLimite(n) + "/";
    EXPECT_EQ(RigaFond(r, "Pali/Armatura/Long.").Valore, "8Ø16");
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Carico/Limite/Qsd [T]"), 45.2);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Carico/Limite/Qu [T]"), 82.5);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Carico/Limite/Sq"), 1.83);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Carico/Limite trasversale/Hult [T]"), 7.4);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Instabilità/Pk [T]"), 912);
    // 8 Ø16: 8 · π · 16² / 400 = 16.08 cm².
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Presso-Flessione/Asl [cm²]"), 16.08);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Presso-Flessione/MsdX [daNm]"), 3500);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Presso-Flessione/MrdX [daNm]"), 7000);
    EXPECT_EQ(RigaFond(r, b + "Presso-Flessione/S").Esito, 1);
    EXPECT_EQ(RigaFond(r, b + "Presso-Flessione").Esito, 1);
    EXPECT_EQ(RigaFond(r, "Pali").Esito, 1);
    // Sections at 0, 100 and 200 cm: the critical zone ends at 150.
    const char* sez[3] = {"Sez 0.00 cm", "Sez 100.00 cm", "Sez 200.00 cm"};
    const double passo[3] = {10, 10, 20};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(sez[k]);
        EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Taglio/" + sez[k] + "/P [cm]"), passo[k]);
        EXPECT_EQ(RigaFond(r, b + "Taglio/" + sez[k] + "/Ø [mm]").Valore, "8");
    }
    // 9000 / 2500 = 3.6; 9000 / 1500 = 6.0; truncated to two decimals.
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Taglio/Sez 0.00 cm/S"), 3.6);
    EXPECT_DOUBLE_EQ(ValoreFond(r, b + "Resistenza a compressione/S"), 3.69);
    EXPECT_EQ(RigaFond(r, "Pali").Espansa, false);

    o.TipoPalo = 2;
    r = RisultatiPlinto(p, n, o);
    EXPECT_LT(r.Percorso("Pali/Armatura"), 0);
    EXPECT_LT(r.Percorso(b + "Carico/Limite trasversale"), 0);
    EXPECT_LT(r.Percorso(b + "Instabilità"), 0);
    EXPECT_GE(r.Percorso(b + "Carico/Limite"), 0);

    o.TipoPalo = 0;
    n.Esistente = true;
    r = RisultatiPlinto(p, n, o);
    EXPECT_LT(r.Percorso("Pali"), 0);
    EXPECT_LT(r.Percorso("Armatura"), 0);
    EXPECT_LT(r.Percorso("Plinto"), 0);
    const std::string ds = n.Normativa == vantor::TNormativa::DM2008 || n.Normativa == vantor::TNormativa::DM2018 ? "Slv" : "Ds";
    EXPECT_DOUBLE_EQ(ValoreFond(r, ds + "/Carico/Limite/Sq"), 1.83);
}

// What the run writes of a cap on piles: its kind and piles' flag, the most
// loaded pile's axial capacity (long term), lateral capacity and
// compression check, shown in the pile section without the groups of the
// pile's section, which the run does not check; a cap without balance reads
// "not performed" (code 103) on its capacity.
TEST(RisultatiFondazioni, PlintoSuPaliComeLoScriveLaCorsa)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    TCalcoloPlintoRun run;
    run.Dati.geometria.tipo = 5;
    run.Dati.geometria.R = 30;
    run.Dati.geometria.Rp = 25;
    run.Dati.geometria.Ra = 120;
    run.Dati.geometria.Hc = 80;
    auto& p = run.Ris.pali;
    p.eseguita = true;
    p.verticale.lungo.NmaxCalcolo = 45200;
    p.verticale.lungo.CaricoLimitePalo = 82500;
    p.verticale.lungo.CoeffSicCaricoLimite = 1.83f;
    p.trasversale.Hult = 7400;
    p.trasversale.TagliomaxH = 2500;
    p.trasversale.CoeffSicHult = 2.96;
    p.InsiemeTrasversale = static_cast<uint8_t>(TInsiemeFattoriGeo::A1M1R3);
    p.GammaT = 1.3;
    p.XiTrasversale = 1.6;
    p.VerNsd.AreaCls = 1963.5;
    p.VerNsd.Nsd = 45200;
    p.VerNsd.Nrd = 166900;
    p.VerNsd.CoeffSic = 3.69;
    p.VerNsd.eseguita = true;
    TPlintoRisultati rec{t.Generato};
    rec.Record[checkdata::plinto::Esito] = checkdata::EV_OK;
    uint8_t* b = rec.Record.data() + checkdata::plinto::Blocchi[0];
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b, run);
    const TNormaRisultati n = NormaRisultatiModello(t.E.Modello);
    const auto o = OpzioniPlintoModello(t.E.Modello, rec.Record);
    auto r = RisultatiPlinto(rec, n, o);
    const std::string sl = "Pali/" + DidascaliaStatoLimite(n) + "/";
    EXPECT_DOUBLE_EQ(ValoreFond(r, sl + "Carico/Limite/Qsd [T]"), 45.2);
    EXPECT_DOUBLE_EQ(ValoreFond(r, sl + "Carico/Limite/Sq"), 1.83);
    EXPECT_DOUBLE_EQ(ValoreFond(r, sl + "Carico/Limite trasversale/Hult [T]"), 7.4);
    // The lateral capacity's correlation factor ξ beside its γT; a record
    // of the version before keeps no ξ.
    EXPECT_DOUBLE_EQ(ValoreFond(r, sl + "Carico/Limite trasversale/γT"), 1.3);
    EXPECT_DOUBLE_EQ(ValoreFond(r, sl + "Carico/Limite trasversale/ξ"), 1.6);
    {
        auto vecchio = rec;
        vecchio.Record[checkdata::plinto::Blocchi[0] + ris_plinto::Inizio + ris_plinto::palo::fattori::Versione] = 1;
        const auto v = RisultatiPlinto(vecchio, n, o);
        EXPECT_DOUBLE_EQ(ValoreFond(v, sl + "Carico/Limite trasversale/γT"), 1.3);
        EXPECT_EQ(RigaFond(v, sl + "Carico/Limite trasversale/ξ").Valore, "-");
    }
    EXPECT_DOUBLE_EQ(ValoreFond(r, sl + "Resistenza a compressione/Nrd [daN]"), 166900);
    EXPECT_LT(r.Percorso(sl + "Presso-Flessione"), 0);
    EXPECT_LT(r.Percorso(sl + "Taglio"), 0);
    EXPECT_LT(r.Percorso("Pali/Armatura"), 0);
    // The cap's own section is there; a pile cap shows no soil pressure.
    EXPECT_GE(r.Percorso("Plinto"), 0);
    EXPECT_LT(r.Percorso("Dati/Pressione Terreno Slv [daN"), 0);

    p.eseguita = false;
    std::fill(rec.Record.begin() + std::ptrdiff_t(checkdata::plinto::Blocchi[0]) + 1,
              rec.Record.begin() + std::ptrdiff_t(checkdata::plinto::Blocchi[0] + checkdata::plinto::DimBlocco), 0);
    ScriviRisultatiPlintoSuPali(b, run);
    r = RisultatiPlinto(rec, n, o);
    const auto& sq = RigaFond(r, sl + "Carico/Limite/Sq");
    EXPECT_EQ(sq.Esito, 1);
    EXPECT_EQ(sq.Messaggio, IdentificaErrorePlinto(103));
}

// The service stresses of a cap's tie with the limits they were checked
// against, each the record's field: 0.60 fck in the rare set and 0.45 fck in
// the quasi-permanent one for the concrete, 0.8 fyk in the rare set for the
// steel (NTC 2018 §4.1.2.2.5.1-2; fck 250, fyk 4500 daN/cm²: 150, 112.5,
// 3600). A set with no limit on a material, and a record written before the
// limits were kept, show "-".
TEST(RisultatiFondazioni, TensioniDelCapoConILoroLimiti)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    TCalcoloPlintoRun run;
    run.Dati.geometria.tipo = 5;
    run.Dati.geometria.R = 30;
    run.Dati.geometria.Rp = 25;
    run.Dati.geometria.Ra = 120;
    run.Dati.geometria.Hc = 80;
    run.Dati.taglio.fck = 250;
    run.Dati.fyk = 4500;
    run.Dati.tensioniSle[0] = run.Dati.tensioniSle[1] = run.Dati.tensioniSle[2] = true;
    run.Ris.pali.eseguita = true;   // the cap's results are written with its piles'
    auto& a = run.Ris.armaturaCapo;
    a.eseguita = true;
    a.As = a.AsEff = 12.06, a.nBarre = 6, a.fi = 16;
    a.Md = {2.4e6, 2.0e6, 1.6e6};
    a.sigmaC = {61.5, 51.2, 41.0};
    a.sigmaS = {2210.4, 1842.0, 1473.6};
    a.csTens = {1.63, 100, 1.10};
    TPlintoRisultati rec{t.Generato};
    rec.Record[checkdata::plinto::Esito] = checkdata::EV_OK;
    uint8_t* b = rec.Record.data() + checkdata::plinto::Blocchi[0];
    b[0] = 1;
    ScriviRisultatiPlintoSuPali(b, run);
    const TNormaRisultati n = NormaRisultatiModello(t.E.Modello);
    const auto o = OpzioniPlintoModello(t.E.Modello, rec.Record);
    auto campo = [&](std::size_t off) {
        float v = 0;
        std::memcpy(&v, b + ris_plinto::Inizio + off, sizeof v);
        return static_cast<double>(v);
    };
    auto r = RisultatiPlinto(rec, n, o);
    const char* const set[3] = {"Rara", "Frequente", "Quasi permanente"};
    const double limC[3] = {150, 0, 112.5}, limS[3] = {3600, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string g = std::string("Plinto/Sle/") + set[k] + "/";
        EXPECT_DOUBLE_EQ(campo(ris_plinto::sigmaLimCls_sleR + 4 * k), limC[k]);
        EXPECT_DOUBLE_EQ(campo(ris_plinto::sigmaLimAcc_sleR + 4 * k), limS[k]);
        if (limC[k] > 0) {
            EXPECT_DOUBLE_EQ(ValoreFond(r, g + "σ c lim [daN/cm²]"), limC[k]);
        } else {
            EXPECT_EQ(RigaFond(r, g + "σ c lim [daN/cm²]").Valore, "-");
        }
        if (limS[k] > 0) {
            EXPECT_DOUBLE_EQ(ValoreFond(r, g + "σ s lim [daN/cm²]"), limS[k]);
        } else {
            EXPECT_EQ(RigaFond(r, g + "σ s lim [daN/cm²]").Valore, "-");
        }
        EXPECT_NEAR(ValoreFond(r, g + "σ c [daN/cm²]"), campo(ris_plinto::SigmaMaxCls_sleR + 4 * k), 0.005);
    }
    // Limits not kept: "-", never 0.
    for (std::size_t k = 0; k < 3; ++k) {
        const float zero = 0;
        std::memcpy(b + ris_plinto::Inizio + ris_plinto::sigmaLimCls_sleR + 4 * k, &zero, 4);
        std::memcpy(b + ris_plinto::Inizio + ris_plinto::sigmaLimAcc_sleR + 4 * k, &zero, 4);
    }
    r = RisultatiPlinto(rec, n, o);
    EXPECT_EQ(RigaFond(r, "Plinto/Sle/Rara/σ c lim [daN/cm²]").Valore, "-");
    EXPECT_EQ(RigaFond(r, "Plinto/Sle/Rara/σ s lim [daN/cm²]").Valore, "-");
}

// Settlements of a direct footing in the run, when the preferences ask for
// them: the largest soil pressure of each service family on the soil column,
// linear in the pressure, written to the record and shown by the window.
TEST(RisultatiFondazioni, CedimentiPlintoDirettoNellaCorsa)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia(*t.Pref);
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Esegui_Verifica_cedimenti = true;
    v.AnniCedimenti = 0;
    TRisorseVerifica r(t.E.Modello, t.E.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    const auto run = CalcolaPlintoModello(t.Generato, r);
    ASSERT_TRUE(run.CedimentiEseguiti);
    const auto& f = run.Ris.famiglie;
    const double q[3] = {f[FamSleR].pMax, f[FamSleF].pMax, f[FamSleQp].pMax};
    ASSERT_GT(q[0], 0);
    EXPECT_GT(run.Cedimenti.Strati[0], 0);
    for (std::size_t k = 1; k < 3; ++k)
        EXPECT_NEAR(run.Cedimenti.Strati[k] * q[0], run.Cedimenti.Strati[0] * q[k], 1e-5 * run.Cedimenti.Strati[0] * q[0]);
    auto rec = t.Generato;
    VerificaPlintoModello(rec, r);
    TPlintoRisultati p;
    p.Record = rec;
    const auto righe = RisultatiPlinto(p, NormaRisultatiModello(t.E.Modello), OpzioniPlintoModello(t.E.Modello, rec));
    EXPECT_NEAR(ValoreFond(righe, "Plinto/Cedimenti/Rara/Totale [cm]"), run.Cedimenti.Totale[0], 0.0006);
    EXPECT_NEAR(ValoreFond(righe, "Plinto/Cedimenti/Quasi permanente/Strati [cm]"), run.Cedimenti.Strati[2], 0.0006);
}

namespace {

std::string TestoFond(const TRisultatiElemento& r)
{
    std::string s;
    for (const auto& g : r.Righe)
        s += g.Didascalia + "=" + g.Valore + "#" + std::to_string(g.Esito) + "\n";
    return s;
}

} // namespace

// "Verifica" in the plinth's window, on the record shown as never checked:
// the record is the one the run's plinth checker makes of it, byte for
// byte, its rows those the run wrote; ".Plinti" is untouched until the user
// confirms; a slot that is not there or a record of another length gives an
// Italian message and writes nothing.
TEST(RisultatiFondazioni, RiverificaDelPlinto)
{
    auto& t = PlintoCalcolato();
    ASSERT_TRUE(t.E.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia(*t.Pref);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_plinto_riverifica";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(t.E.Base).parent_path()))
        if (f.is_regular_file())
            fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / "Archivio").string();
    const auto salvato = LeggiPlintoRisultati(base, 0);
    ASSERT_EQ(salvato.Record[checkdata::plinto::Esito], checkdata::EV_OK);
    auto mostrato = salvato;
    mostrato.Record[checkdata::plinto::Esito] = checkdata::EV_None;
    const auto prima = vantor::CaricaFile(base + ".Plinti");

    const auto r = RiverificaPlinto(t.E.Modello, mostrato, base);
    ASSERT_NE(r.Record, nullptr);
    EXPECT_EQ(r.Esito, TEsitoElemento::Superato) << r.Messaggio;
    auto atteso = mostrato.Record;
    {
        checkdata::ImpostaNomeFileTmp(base);
        TRisorseVerifica ris(t.E.Modello, FileCalcoloRisultati(base), 0, TTipoFaseVerifica::FaseVerPlinti);
        VerificaRecord(TFamigliaVerifica::Plinti, atteso, checkdata::plinto::Esito, ris,
                       TRegistroVerificatori::Predefinito());
    }
    EXPECT_TRUE(r.Record->Record == atteso);
    const auto n = NormaRisultatiModello(t.E.Modello);
    const auto o = OpzioniPlintoModello(t.E.Modello, salvato.Record);
    EXPECT_EQ(TestoFond(RisultatiPlinto(*r.Record, n, o)), TestoFond(RisultatiPlinto(salvato, n, o)));
    EXPECT_NE(TestoFond(RisultatiPlinto(*r.Record, n, o)), TestoFond(RisultatiPlinto(mostrato, n, o)));
    EXPECT_TRUE(vantor::CaricaFile(base + ".Plinti") == prima);

    // Confirmed: the record saved is the one read back.
    SalvaPlintoRisultati(base, 0, mostrato);
    EXPECT_EQ(LeggiPlintoRisultati(base, 0).Record[checkdata::plinto::Esito], checkdata::EV_None);
    SalvaPlintoRisultati(base, 0, *r.Record);
    EXPECT_TRUE(LeggiPlintoRisultati(base, 0).Record == r.Record->Record);
    EXPECT_EQ(fs::file_size(base + ".Plinti"), prima.size());

    const auto ora = vantor::CaricaFile(base + ".Plinti");
    EXPECT_NE(MessaggioFond([&] { SalvaPlintoRisultati(base, 1, *r.Record); }).find("assente dai risultati dei plinti"),
              std::string::npos);
    TPlintoRisultati corto;
    corto.Record.assign(100, 0);
    EXPECT_NE(MessaggioFond([&] { SalvaPlintoRisultati(base, 0, corto); }).find("lunghezza errata"), std::string::npos);
    EXPECT_NE(MessaggioFond([&] { RiverificaPlinto(t.E.Modello, corto, base); }).find("lunghezza errata"),
              std::string::npos);
    EXPECT_TRUE(vantor::CaricaFile(base + ".Plinti") == ora);
    checkdata::ImpostaNomeFileTmp(t.E.Base);
}
