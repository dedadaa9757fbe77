// The solver's model in the general report, from the calculated example of
// walls on a raft: every node, master node, member and plate of the
// results, each member's model member, each wall plate's wall and each
// plate panel's raft panel with its fixed lines, the storey names; counted
// against the model itself (its walls and raft panels, each met by at least
// one plate). A saved report reads them again from the results' copy in
// its folder; a damaged copy is the missing calculation's error and leaves
// the rest of the report as read. And the municipalities' table against
// rows of the data folder's CSV copied here as literals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checks/esempio_condiviso.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStruttureDati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "support/cartella_prova.h"
#include "support/esegui_comando.h"

using namespace ovrum;
namespace fs = std::filesystem;

namespace {

std::string NomePiano(const nubrel::TInputMovra& m, int s)
{
    return Corta(m.DatiGenModello.getNomePiano(s), 20);
}

// The acceptability chapter of `c` written alone into `f`, as unrtf reads it
// (blanks and cell bars folded into one space).
std::string TestoGiudizio(const TContestoStampa& c, const fs::path& f)
{
    EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                    std::string(13, ' '), false, false));
    StampaGiudizioAccettabilita(c, "Ing.", "Mario Rossi", "1.0", true, false);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    return std::regex_replace(
        EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8"),
        std::regex("[ \\t\\n|]+"), " ");
}

} // namespace

TEST(RisultatiCalcolo, ModelloDelSolutoreDellEsempioPareti)
{
    auto e = esempio_test::EsempioCondiviso("ovrum_risultati_pareti", true);
    const auto& m = e->Modello;
    const auto c = TCartelleRelazione::DaArchivio(e->Base);
    CreaCartellaLavoro(c);
    const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
    ASSERT_GT(in.NumNodi, 0);
    ASSERT_GT(in.NumAste, 0);
    ASSERT_GT(in.NumPiastre, 0);

    auto r = std::make_unique<TOvrum>();
    TRegistroImportazione log;
    ImportaRisultatiCalcolo(true, &m, c, *r, log);
    EXPECT_EQ(log.Conteggio, 0);
    EXPECT_TRUE(fs::is_regular_file(c.CartellaLavoro / "Ovrum.calcolazione"));
    EXPECT_EQ(r->NumNodi, in.NumNodi);
    EXPECT_EQ(r->NumNodiMaster, in.NumMaster);
    EXPECT_EQ(r->NumAste, in.NumAste);
    EXPECT_EQ(r->NumPiastre, in.NumPiastre);
    EXPECT_EQ(r->T1, static_cast<float>(in.T1X));
    EXPECT_TRUE(r->Nodo == in.Nodi);
    EXPECT_TRUE(r->NodoMaster == in.Master);
    EXPECT_TRUE(r->Asta == in.Aste);
    EXPECT_TRUE(r->Piastra == in.Piastre);
    const auto N = static_cast<std::size_t>(in.NumNodi) + 1;
    ASSERT_EQ(r->nomePianoNodo.size(), N);
    for (int i = 1; i <= in.NumNodi; ++i)
        EXPECT_EQ(r->nomePianoNodo[static_cast<std::size_t>(i)], NomePiano(m, in.Nodi[static_cast<std::size_t>(i)].Piano))
            << "nodo " << i;
    ASSERT_EQ(r->CoordNodMast.size(), static_cast<std::size_t>(in.NumMaster) + 1);
    ASSERT_EQ(r->nomePianoNodoMaster.size(), static_cast<std::size_t>(in.NumMaster) + 1);
    for (int i = 1; i <= in.NumMaster; ++i) {
        const auto& n = in.Master[static_cast<std::size_t>(i)];
        const auto& p = r->CoordNodMast[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.X, n.X);
        EXPECT_EQ(p.Y, n.Y);
        EXPECT_EQ(p.Z, n.Z);
    }

    // Each member its model member and storey.
    ASSERT_EQ(r->AstaF.size(), static_cast<std::size_t>(in.NumAste) + 1);
    int conModello = 0;
    for (int i = 1; i <= in.NumAste; ++i) {
        const int g = in.Aste[static_cast<std::size_t>(i)].AstaModello;
        if (g < 1)
            continue;
        ++conModello;
        int s = 0, n = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(g, s, n, a);
        EXPECT_TRUE(r->AstaF[static_cast<std::size_t>(i)] == a) << "asta " << i;
        EXPECT_EQ(r->nomePianoAsta[static_cast<std::size_t>(i)], NomePiano(m, s)) << "asta " << i;
    }
    EXPECT_GT(conModello, 0);
    EXPECT_TRUE(r->GradoIntVinc.V ==
                corlin::getGradoVincoliInterni(corlin::getParamRigFesDefault(), in, in.NumAste).V);

    // Walls and raft panels: every one of the model's is met by its plates,
    // and a plate takes the element of its own kind only.
    const auto P = static_cast<std::size_t>(in.NumPiastre) + 1;
    ASSERT_EQ(r->Muro.size(), P);
    ASSERT_EQ(r->Pla.size(), P);
    ASSERT_EQ(r->FiliFissiPla.size(), P);
    std::set<int> muri, pannelli;
    for (int i = 1; i <= in.NumPiastre; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto& p = in.Piastre[k];
        int s = 0, n = 0;
        if (p.Tipo == 1) {
            muri.insert(p.NumeroGlobale);
            EXPECT_TRUE(r->Muro[k] == m.Muri.getMuroGlob(p.NumeroGlobale, s, n)) << "piastra " << i;
            EXPECT_EQ(r->nomePianoMuro[k], NomePiano(m, s));
            EXPECT_TRUE(r->Pla[k] == nubrel::TSol{});
            EXPECT_EQ(r->FiliFissiPla[k], "");
        } else if (p.Tipo == 2) {
            pannelli.insert(p.NumeroGlobale);
            EXPECT_TRUE(r->Pla[k] == m.SolaiPlatee.getMagliaGlob(p.NumeroGlobale, s, n)) << "piastra " << i;
            EXPECT_EQ(r->nomePianoPla[k], NomePiano(m, s));
            EXPECT_EQ(r->FiliFissiPla[k], m.SolaiPlatee.getElencoFiliFissi(s, n));
            EXPECT_NE(r->FiliFissiPla[k].find('-'), std::string::npos);
            EXPECT_TRUE(r->Muro[k] == nubrel::TMur{});
        }
    }
    EXPECT_EQ(static_cast<int>(muri.size()), m.Muri.getNumElemsGlob());
    EXPECT_EQ(static_cast<int>(pannelli.size()), m.SolaiPlatee.getNumElemsGlob());
    EXPECT_GT(m.Muri.getNumElemsGlob(), 0);
    EXPECT_GT(m.SolaiPlatee.getNumElemsGlob(), 0);

    // Read again from the copy (a reopened report): the solver's arrays
    // come back, the model's elements stay as they were.
    auto riaperto = std::make_unique<TOvrum>(*r);
    riaperto->Nodo.clear();
    riaperto->Asta.clear();
    riaperto->NumNodi = riaperto->NumAste = 0;
    riaperto->AstaF.resize(2);
    ImportaRisultatiCalcolo(false, nullptr, c, *riaperto, log);
    EXPECT_EQ(log.Conteggio, 0);
    EXPECT_TRUE(riaperto->Nodo == r->Nodo);
    EXPECT_TRUE(riaperto->Asta == r->Asta);
    EXPECT_EQ(riaperto->NumNodi, r->NumNodi);
    EXPECT_EQ(riaperto->AstaF.size(), 2u);

    // A saved report read back into an empty record: the file's fields and
    // the solver's model from the copy beside it.
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    SalvaFileRelazione(c.NomeFileDati, *r, ed);
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione edLetti;
    const auto esito = LeggiFileRelazione(c.NomeFileDati, *letto, edLetti);
    EXPECT_TRUE(esito.risultatiLetti);
    EXPECT_TRUE(letto->Nodo == r->Nodo);
    EXPECT_TRUE(letto->Piastra == r->Piastra);
    EXPECT_TRUE(letto->CoordNodMast == r->CoordNodMast);
    EXPECT_TRUE(letto->AstaF == r->AstaF);
    EXPECT_TRUE(letto->Muro == r->Muro);
    EXPECT_TRUE(letto->FiliFissiPla == r->FiliFissiPla);
    EXPECT_EQ(letto->NumPiastre, r->NumPiastre);

    // A damaged copy: the report still reads, without the solver's model.
    {
        std::ofstream f(c.CartellaLavoro / "Ovrum.calcolazione", std::ios::binary | std::ios::trunc);
        f << "danneggiato";
    }
    auto senza = std::make_unique<TOvrum>();
    const auto esito2 = LeggiFileRelazione(c.NomeFileDati, *senza, edLetti);
    EXPECT_FALSE(esito2.risultatiLetti);
    EXPECT_EQ(senza->NumNodi, 0);
    EXPECT_TRUE(senza->Nodo.empty());
    EXPECT_TRUE(senza->AstaF == r->AstaF);
    TRegistroImportazione log2;
    ImportaRisultatiCalcolo(false, nullptr, c, *senza, log2);
    ASSERT_EQ(log2.Conteggio, 1);
    EXPECT_EQ(log2.Testi[1], "IL CALCOLO NON E' STATO EFFETTUATO! RIFARE IL CALCOLO DA \"Movra\"!");
    EXPECT_EQ(log2.Tipi[1], TSegnalazione::TSeg_Err);
}

// The storey weights of the framed example's seismic mass and its first
// periods, as the acceptability chapter prints them: G1, G2 and ψ2 Qk of
// each level by hand (riferimenti/pesi_piani_telaio.py), W adding up to the
// weight of the masses the modal analysis moved, the periods those of the
// run's dominant modes; the chapter's table and period lines carry them,
// with ψ2 Qk among its columns under the 2018 decree and not under the
// Eurocodes.
TEST(RisultatiCalcolo, PesiEPeriodiDelTelaio)
{
    auto e = esempio_test::EsempioCondiviso("ovrum_pesi_telaio");
    const auto d = LeggiDatiCalcoloGenerale(e->Base + calcrun::SuffissoCalcolo);
    ASSERT_TRUE(d);
    const double G1[] = {30375.0, 66375.0, 66375.0, 57375.0};
    const double G2[] = {0.0, 48400.0, 48400.0, 18000.0};
    const double PQ[] = {0.0, 5400.0, 5400.0, 5400.0};
    ASSERT_EQ(d->Piani.size(), 4u);
    double sopra = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& p = d->Piani[k];
        EXPECT_NEAR(p.G1, G1[k], 0.5) << k;
        EXPECT_NEAR(p.G2, G2[k], 0.5) << k;
        EXPECT_NEAR(p.PsiQ, PQ[k], 0.5) << k;
        EXPECT_NEAR(p.W, p.G1 + p.G2 + p.PsiQ, 1e-6) << k;
        if (k >= 1)
            sopra += p.W;
    }
    EXPECT_NEAR(sopra + d->Piani[0].W, 351500.0, 2.0);
    // The fixed base holds level 0 still: the modal analysis moves the
    // masses of the storeys above it.
    const corlin::TSefDatiModi modi = e->Calcolo.GetDatiModi(0);
    EXPECT_NEAR(modi.MassaTotale[0] * nubrel::grav, sopra, 1e-6 * sopra);
    ASSERT_TRUE(d->ConModi);
    ASSERT_GE(modi.Modi.size(), 2u);
    EXPECT_EQ(std::max(d->T1x, d->T1y), modi.Modi[1].Periodo);
    double Tx, Ty;
    e->Calcolo.getPrimiPeriodi(0, Tx, Ty);
    EXPECT_EQ(d->T1x, Tx);
    EXPECT_EQ(d->T1y, Ty);

    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    r->SL.stampaT1 = true;
    r->SL.datiValid_Trave.Eseguita = true;
    TContestoStampa c;
    c.r = r.get();
    c.calcolo = d;
    cartella_prova::TCartellaProva dir("ovrum_pesi_telaio_rtf");
    const fs::path f = dir / "giudizio.rtf";
    auto capitolo = [&] { return TestoGiudizio(c, f); };
    const std::string t = capitolo();
    EXPECT_NE(t.find("Imp. Reale G1 [daN] G2 [daN]"), std::string::npos) << t;
    EXPECT_NE(t.find("W (SLV-SLD) [daN]"), std::string::npos);
    const char* righe[] = {"0 30375.00 0.00 0.00 30375.00", "1 66375.00 48400.00 5400.00 120175.00",
                           "3 57375.00 18000.00 5400.00 80775.00"};
    for (const char* riga : righe)
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    char px[32], py[32];
    std::snprintf(px, sizeof px, "%1.3f s", Tx);
    std::snprintf(py, sizeof py, "%1.3f s", Ty);
    const std::string sw = "calcolato dal software : ";
    EXPECT_NE(t.find(sw + px), std::string::npos) << px;
    EXPECT_NE(t.find(sw + py), std::string::npos) << py;
    EXPECT_EQ(t.find("non disponibile"), std::string::npos);
    // Under the Eurocodes the table leaves ψ2 Qk out of its columns.
    r->normativa = vantor::TNormativa::Eurocodici;
    const std::string e3 = capitolo();
    EXPECT_NE(e3.find("Imp. Reale G1 [daN] G2 [daN] W (SLU-SLD) [daN]"), std::string::npos) << e3;
    EXPECT_NE(e3.find("1 66375.00 48400.00 120175.00"), std::string::npos) << e3;
}

namespace {

// What the import takes of the computed data from a project folder as the
// main program leaves it: the results (none: `e` null) and the check
// summary, known here by its first period (0: the project has none).
void ImportaCalcolato(const TCartelleRelazione& c, const esempio_test::TEsempioCalcolato* e, float t1Riepilogo,
                      TOvrum& r, TRegistroImportazione& g)
{
    g.Azzera();
    if (e != nullptr)
        fs::copy_file(e->Base + calcrun::SuffissoCalcolo, c.NomeFileTempArchivio.string() + ".calcolazione",
                      fs::copy_options::overwrite_existing);
    ImportaRisultatiCalcolo(true, e != nullptr ? &e->Modello : nullptr, c, r, g);
    r.SL.InizializzaDati();
    if (t1Riepilogo > 0) {
        r.SL.T1x = t1Riepilogo;
        g.Aggiungi("Riassunto dei risultati");
    } else {
        g.Aggiungi(std::string(TestoRiepilogoNonImportato) + SorgenteMinuscola, TSegnalazione::TSeg_Err);
    }
}

std::vector<uint8_t> BytesFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

// A report saved beside the walls example's results, reopened once the
// project was calculated again as the framed example: the engineer's text
// is the report's, the results, the solver's model and the summary are the
// project's, and the chapter prints the framed example's storey weights
// (riferimenti/pesi_piani_telaio.py), not the saved ones; the window's line
// says they were brought up to date. Reopened beside a project without
// results or summary, the saved ones stay and the line says they are those
// of the save's date.
TEST(RisultatiCalcolo, RiapertoConIRisultatiDelProgetto)
{
    auto telaio = esempio_test::EsempioCondiviso("ovrum_riapri_telaio");
    auto pareti = esempio_test::EsempioCondiviso("ovrum_riapri_pareti", true);
    cartella_prova::TCartellaProva d("ovrum_riapri");
    TEditoriRelazione ed;
    TRegistroImportazione g;
    auto nuovo = [&] {
        auto r = std::make_unique<TOvrum>();
        InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
        return r;
    };
    const auto c1 = TCartelleRelazione::DaArchivio(d / "prima" / "Archivio.mvq");
    CreaCartellaLavoro(c1);
    auto salvato = nuovo();
    ImportaCalcolato(c1, pareti.get(), 0.41f, *salvato, g);
    ASSERT_EQ(g.Conteggio, 1) << g.Testi.back();
    salvato->Sogg.Committente = "Mario Rossi";
    // The engineer's ticks: a check with figures unticked, one without
    // figures ticked by hand.
    auto& spunte = salvato->SL.Verifiche[0][0];
    spunte[0].Assegna(1.5f);
    spunte[0].Eseguita = false;
    spunte[1].Eseguita = true;
    // The project's concrete 1 at the save, and the UsatoCls of then.
    ed.Materiali.Cls(1).Rck = 300;
    salvato->UsatoCls.fill(false);
    const fs::path arch = d / "Casa.rgc";
    ASSERT_TRUE(SalvaConNome(arch, true, c1, *salvato, ed));

    // Calculated again: the framed example's results and a new summary.
    const auto c2 = TCartelleRelazione::DaArchivio(d / "dopo" / "Archivio.mvq");
    CreaCartellaLavoro(c2);
    auto importato = nuovo();
    ImportaCalcolato(c2, telaio.get(), 0.33f, *importato, g);
    ASSERT_NE(importato->NumNodi, salvato->NumNodi);
    importato->SL.Verifiche[0][0][0].Assegna(1.2f);
    TEditoriRelazione edImportati = ed;
    edImportati.Materiali.Cls(1).Rck = 370;
    importato->UsatoCls.fill(false);
    importato->UsatoCls[0] = true;
    auto r = std::make_unique<TOvrum>(*importato);
    TEditoriRelazione ed2 = edImportati;
    const auto esito = RiapriRelazioneDelProgetto(arch, c2, *importato, edImportati, g, *r, ed2);
    EXPECT_EQ(ed2.Materiali.Cls(1).Rck, 370);
    EXPECT_EQ(ed2.Materiali, edImportati.Materiali);
    EXPECT_EQ(r->UsatoCls, importato->UsatoCls);
    EXPECT_TRUE(esito.risultatiDalProgetto && esito.riepilogoDalProgetto);
    EXPECT_EQ(esito.avviso, "Risultati del calcolo e riassunto delle verifiche aggiornati dal progetto.");
    EXPECT_EQ(r->Sogg.Committente, "Mario Rossi");
    EXPECT_EQ(r->SL.T1x, 0.33f);
    EXPECT_EQ(r->SL.Verifiche[0][0][0].CoeffSMin, 1.2f);
    EXPECT_FALSE(r->SL.Verifiche[0][0][0].Eseguita);
    EXPECT_TRUE(r->SL.Verifiche[0][0][1].Eseguita);
    EXPECT_EQ(r->NumNodi, importato->NumNodi);
    EXPECT_EQ(r->NumAste, importato->NumAste);
    EXPECT_EQ(r->NumPiastre, importato->NumPiastre);
    EXPECT_EQ(BytesFile(c2.CartellaLavoro / FileCalcoloGenerale), BytesFile(telaio->Base + calcrun::SuffissoCalcolo));
    const auto pesi = LeggiDatiCalcoloGenerale(c2.CartellaLavoro / FileCalcoloGenerale);
    ASSERT_TRUE(pesi);
    ASSERT_EQ(pesi->Piani.size(), 4u);
    double W = 0;
    for (const auto& p : pesi->Piani) W += p.W;
    EXPECT_NEAR(W, 351500.0, 2.0);

    // A project without results or summary: the saved ones, said so.
    const auto c3 = TCartelleRelazione::DaArchivio(d / "senza" / "Archivio.mvq");
    CreaCartellaLavoro(c3);
    auto vuoto = nuovo();
    ImportaCalcolato(c3, nullptr, 0, *vuoto, g);
    auto r3 = std::make_unique<TOvrum>(*vuoto);
    const auto esito3 = RiapriRelazioneDelProgetto(arch, c3, *vuoto, edImportati, g, *r3, ed2);
    EXPECT_FALSE(esito3.risultatiDalProgetto || esito3.riepilogoDalProgetto);
    EXPECT_TRUE(std::regex_match(esito3.avviso,
                                 std::regex("Il progetto non ha risultati né verifiche: quelli della relazione sono "
                                            "del [0-3][0-9]/[01][0-9]/20[0-9][0-9] e potrebbero non corrispondere\\.")))
        << esito3.avviso;
    EXPECT_EQ(r3->SL.T1x, 0.41f);
    EXPECT_EQ(r3->NumNodi, salvato->NumNodi);
    EXPECT_EQ(BytesFile(c3.CartellaLavoro / FileCalcoloGenerale), BytesFile(pareti->Base + calcrun::SuffissoCalcolo));

    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    r->SL.stampaT1 = true;
    TContestoStampa c;
    c.r = r.get();
    c.cartellaLavoro = c2.CartellaLavoro;
    const fs::path rtf = d / "giudizio.rtf";
    c.calcolo = LeggiDatiCalcoloGenerale(c.cartellaLavoro / FileCalcoloGenerale);
    const std::string t = TestoGiudizio(c, rtf);
    EXPECT_NE(t.find("1 66375.00 48400.00 5400.00 120175.00"), std::string::npos) << t;
}

// The modal analysis of the framed example against CalculiX on the same
// frame built from the example's description (riferimenti/
// periodi_telaio_ccx.py: beams expanded to bricks, the columns' rigid tops,
// the joints' lumped masses, rigid floors by equations): the translational
// periods within 1 %, the participating masses within a tenth of a point.
// The torsional period is 1.2 % longer than CalculiX's, whose expanded
// sections twist without warping (J of the square a^4/6, 18 % above the
// Saint-Venant value ours keeps): with those J in our model all three come
// within half a per cent (0.34 to 0.37 %), what the members' shear leaves
// (ours takes the whole area, the bricks their own field).
TEST(RisultatiCalcolo, PeriodiDelTelaioComeCalculix)
{
    auto e = esempio_test::EsempioCondiviso("ovrum_periodi_telaio");
    struct TModoCcx {
        double T, mx, my;
    };
    const TModoCcx ccx[] = {{0.32968, 83.678, 0.0}, {0.31997, 0.0, 83.996}, {0.28186, 0.0, 0.0}};
    const double Jccx[] = {1041660.0, 331336.0}; // columns 50 x 50, beams 30 x 50
    const corlin::TSefDatiModi modi = e->Calcolo.GetDatiModi(0);
    // The same moving mass as the reference's joints.
    EXPECT_NEAR(modi.MassaTotale[0] * nubrel::grav, 321125.0, 1.0);
    ASSERT_GE(modi.Modi.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& m = modi.Modi[k + 1];
        EXPECT_NEAR(m.Periodo, ccx[k].T, (k < 2 ? 0.01 : 0.015) * ccx[k].T) << "modo " << k + 1;
        EXPECT_NEAR(m.MassaPerc[0], ccx[k].mx, 0.1) << "modo " << k + 1;
        EXPECT_NEAR(m.MassaPerc[1], ccx[k].my, 0.1) << "modo " << k + 1;
    }

    corlin::TSefInput in = *e->Calcolo.GetPSefInput();
    ASSERT_EQ(in.Sezioni.size(), 3u);
    ASSERT_NEAR(in.Sezioni[1].Geo[0], 2500.0, 1e-9);
    ASSERT_NEAR(in.Sezioni[2].Geo[0], 1500.0, 1e-9);
    in.Sezioni[1].Geo[4] = Jccx[0];
    in.Sezioni[2].Geo[4] = Jccx[1];
    cartella_prova::TCartellaProva dir("ovrum_periodi_telaio_ccx");
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "j.calcolazione").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(in, nullptr, {}, nullptr, false, nullptr, nullptr));
    const corlin::TSefDatiModi conJ = calc.GetDatiModi(0);
    ASSERT_GE(conJ.Modi.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(conJ.Modi[k + 1].Periodo, ccx[k].T, 0.005 * ccx[k].T) << "modo " << k + 1;
}

// The walls example keeps G2 on its plates: the raft's own finishes at
// level 0 and, at each floor, the floors' finishes that the wall of line
// 7-9 carries on its top edge beside those the beams carry
// (riferimenti/pesi_g2_pareti.py). The permanent weight G1 + G2 of each
// storey is the run's own, whatever its split.
TEST(RisultatiCalcolo, PesiG2DellEsempioPareti)
{
    auto e = esempio_test::EsempioCondiviso("ovrum_pesi_pareti", true);
    const auto d = LeggiDatiCalcoloGenerale(e->Base + calcrun::SuffissoCalcolo);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->G2NonSeparato);
    const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
    const double G2[] = {13500.0, 18000.0, 18000.0};
    ASSERT_EQ(d->Piani.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(d->Piani[k].G2, G2[k], 0.5) << k;
        EXPECT_NEAR(d->Piani[k].G1 + d->Piani[k].G2, in.PesoG[k], 1e-6) << k;
    }
}

// The framed example's G2 (riferimenti/pesi_piani_telaio.py) taken from a
// user condition of the non-structural kind ("C.p. non str. (Gk2)") as
// from the model's own: the same loads moved there give the same storey
// shares; in a user condition of the variable kind they are none of G2.
TEST(RisultatiCalcolo, PesiG2DelleCondizioniUtente)
{
    auto e = esempio_test::EsempioCondiviso("ovrum_pesi_utente");
    const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
    const auto& az = e->Modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
    ASSERT_EQ(az.NumAzioniUtente, 1);
    const int posG2 = e->Modello.DatiGenModello.getPosAzione(14);
    const int posU = in.NumAzioni() - az.NumAzioniUtente + 1;
    ASSERT_GT(posG2, 0);
    ASSERT_GT(posU, posG2);
    corlin::TSefInput u = in;
    auto sposta = [&](auto& carichi) {
        if (static_cast<std::size_t>(posU) < carichi.size()) {
            carichi[static_cast<std::size_t>(posU)] = carichi[static_cast<std::size_t>(posG2)];
            carichi[static_cast<std::size_t>(posG2)] = {};
        }
    };
    for (auto& a : u.Aste)
        sposta(a.CarichiGlobali);
    for (auto& n : u.Nodi)
        sposta(n.Forze);
    const double G2[] = {0.0, 48400.0, 48400.0, 18000.0};
    const struct {
        const corlin::TSefInput* in;
        int tipoUtente; // kind of the user condition
        bool conG2;
    } casi[] = {{&in, 5, true}, {&u, 3, true}, {&u, 2, false}};
    for (const auto& c : casi) {
        e->Modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Azioni.Tipi[1] = static_cast<uint8_t>(c.tipoUtente); });
        const std::vector<double> g2 = femprep::MasseG2Piani(e->Modello, *c.in, posG2, posU);
        ASSERT_EQ(g2.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(g2[k] * nubrel::grav, c.conG2 ? G2[k] : 0.0, 0.5) << c.tipoUtente << " " << k;
    }
}

// Results of a run that kept G2 inside the permanent weight (Peso3 all
// zero): told apart from a model without G2 by the loads of its
// non-structural condition on elements with mass. Such a run's file gives
// the chapter one G1+G2 column with the run's permanent weight and the note
// asking for the calculation again, never a G2 of 0.00 beside a G1 holding
// it. The framed example's G1 + G2 by hand: 114 775 daN at levels 1 and 2
// (riferimenti/pesi_piani_telaio.py).
TEST(RisultatiCalcolo, PesiDiUnCalcoloPrecedente)
{
    auto e = esempio_test::EsempioCondiviso("ovrum_pesi_precedenti");
    const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
    int posG2 = 0;
    for (int c = 1; c <= in.NumAzioni(); ++c)
        if (in.Azioni[static_cast<std::size_t>(c)].Tipo == 14)
            posG2 = c;
    ASSERT_GT(posG2, 0);
    corlin::TSefInput vecchio = in;
    std::fill(vecchio.Peso3.begin(), vecchio.Peso3.end(), 0.0);
    corlin::TSefInput senzaG2 = vecchio;
    for (auto& a : senzaG2.Aste)
        if (static_cast<std::size_t>(posG2) < a.CarichiGlobali.size())
            a.CarichiGlobali[static_cast<std::size_t>(posG2)] = {};
    for (auto& n : senzaG2.Nodi)
        if (static_cast<std::size_t>(posG2) < n.Forze.size())
            n.Forze[static_cast<std::size_t>(posG2)] = {};
    const struct {
        const corlin::TSefInput* in;
        bool nonSeparati;
    } casi[] = {{&in, false}, {&vecchio, true}, {&senzaG2, false}};
    for (const auto& c : casi)
        EXPECT_EQ(corlin::PesiG2NonSeparati(*c.in), c.nonSeparati) << &c - casi;

    cartella_prova::TCartellaProva dir("ovrum_pesi_precedenti_rtf");
    const fs::path file = dir / "vecchio.calcolazione";
    {
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(file.string());
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(vecchio, nullptr, {}, nullptr, false, nullptr, nullptr));
    }
    const auto d = LeggiDatiCalcoloGenerale(file);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->G2NonSeparato);
    ASSERT_EQ(d->Piani.size(), 4u);
    EXPECT_NEAR(d->Piani[1].G1, 114775.0, 0.5);
    EXPECT_EQ(d->Piani[1].G2, 0.0);

    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    r->SL.stampaT1 = true;
    r->SL.datiValid_Trave.Eseguita = true;
    TContestoStampa c;
    c.r = r.get();
    c.calcolo = d;
    const std::string t = TestoGiudizio(c, dir / "giudizio.rtf");
    EXPECT_NE(t.find("Imp. Reale G1+G2 [daN]"), std::string::npos) << t;
    EXPECT_EQ(t.find(" G2 [daN]"), std::string::npos) << t;
    EXPECT_NE(t.find("1 114775.00 5400.00 120175.00"), std::string::npos) << t;
    EXPECT_NE(t.find("Eseguire di nuovo il calcolo della struttura per avere il peso G2 di ogni impalcato."),
              std::string::npos)
        << t;
}

// The municipalities' table of the reference data: its size and a few rows
// as the CSV holds them (latitude, longitude in degrees).
TEST(CoordinateComuni, TabellaDeiDatiDiRiferimento)
{
    const auto t = LeggiCoordComuni();
    EXPECT_EQ(t.Conteggio(), 7978);
    ASSERT_EQ(t.Lat.size(), t.Nome.size());
    ASSERT_EQ(t.Lon.size(), t.Nome.size());
    struct TRiga {
        const char* nome;
        float lat, lon;
    };
    const TRiga righe[] = {
        {"Agliè", 45.36343304f, 7.7686f},
        {"Airasca", 44.91688598f, 7.48443104f},
    };
    for (const auto& c : righe) {
        int i = -1;
        for (int k = 0; k < t.Conteggio(); ++k)
            if (t.Nome[static_cast<std::size_t>(k)] == c.nome)
                i = k;
        ASSERT_GE(i, 0) << c.nome;
        EXPECT_EQ(t.Lat[static_cast<std::size_t>(i)], c.lat) << c.nome;
        EXPECT_EQ(t.Lon[static_cast<std::size_t>(i)], c.lon) << c.nome;
    }
    EXPECT_EQ(t.Nome[0], "Agliè");
}

// A table with a damaged row is refused with the row's number; a longer
// name is cut at its field.
TEST(CoordinateComuni, RigheDanneggiateRifiutate)
{
    cartella_prova::TCartellaProva d("coord_comuni");
    struct TCaso {
        const char* riga;
        const char* motivo;  // empty: read
    };
    const std::string lungo(300, 'x');
    const TCaso casi[] = {
        {"001001,Agliè,TO,Piemonte,45.36,7.77", ""},
        {"001001,Agliè,TO,Piemonte,45,36,7.77", ""},  // a seventh field is ignored
        {"001001,Agliè,TO,Piemonte,45;36,7.77", "riga 3 (latitudine \"45;36\" non numerica)"},
        {"001001,Agliè,TO,Piemonte,45.36,", "riga 3 (servono codice"},
        {"001001,,TO,Piemonte,45.36,7.77", "riga 3 (servono codice"},
        {"001001,Agliè,TO,Piemonte,45.36,7,77x", ""},
        {"001001,Agliè,TO,Piemonte,45.36,7.77x", "riga 3 (longitudine \"7.77x\" non numerica)"},
    };
    for (const auto& c : casi) {
        const fs::path f = d / "comuni.csv";
        {
            std::ofstream o(f, std::ios::binary | std::ios::trunc);
            o << "istat_code,name,province,region,lat,lon\r\n001002," << lungo << ",TO,Piemonte,44.9,7.5\r\n"
              << c.riga << "\r\n";
        }
        if (*c.motivo == 0) {
            const auto t = LeggiCoordComuni(f);
            ASSERT_EQ(t.Conteggio(), 2) << c.riga;
            EXPECT_EQ(t.Nome[0], lungo.substr(0, 255));
            EXPECT_EQ(t.Nome[1], "Agliè");
            EXPECT_FLOAT_EQ(t.Lon[0], 7.5f);
            continue;
        }
        try {
            LeggiCoordComuni(f);
            ADD_FAILURE() << c.riga << ": letta";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
        }
    }
}

// The node tables of the model's description from the calculated framed
// example: one row per solver node, the rows' coordinates, master and
// restraints as the solver's input holds them (the fixed base "p", the
// free storeys "np", the nodes bound to their floor's master "M<n>"), one
// row per rigid floor; then springs put on three nodes by hand: one code
// per distinct stiffness (equal to two decimals: one code), a fixed
// direction "p" whatever its spring, the code tables in daN/m and daN m/rad
// (riferimenti/nodi_molle.py).
TEST(RisultatiCalcolo, TabelleDeiNodiDelTelaio)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    auto e = esempio_test::EsempioCondiviso("ovrum_nodi_telaio");
    const auto c = TCartelleRelazione::DaArchivio(e->Base);
    CreaCartellaLavoro(c);
    const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TRegistroImportazione log;
    ImportaRisultatiCalcolo(true, &e->Modello, c, *r, log);
    r->Importato = true;
    r->extArch = "mvq";
    TContestoStampa ctx;
    ctx.r = r.get();
    const fs::path f = c.CartellaLavoro / "nodi.rtf";
    auto testo = [&] {
        EXPECT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                        std::string(13, ' '), false, false));
        StampaDescrizioneModelloStrutturale(ctx);
        vantor::Rtf_CloseDoc(false, false, nullptr, true);
        return EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    };
    // The table rows by their first cell (unrtf: each cell after a tab).
    auto righe = [](const std::string& t) {
        std::map<std::string, std::vector<std::string>> m;
        std::istringstream s(t);
        std::string riga;
        while (std::getline(s, riga)) {
            std::vector<std::string> celle;
            std::istringstream rr(riga);
            std::string x;
            while (std::getline(rr, x, '\t'))
                celle.push_back(x);
            // A member's row has 20 cells; its number would take the place
            // of the node's of that number.
            if (celle.size() > 2 && celle[0].empty())
                m[(celle.size() == 21 ? "asta " : "") + celle[1]] = {celle.begin() + 2, celle.end()};
        }
        return m;
    };
    const auto t = testo();
    ASSERT_NE(t.find("Caratteristiche dei nodi"), std::string::npos) << t;
    // The method text first, the calculation report's own, with the
    // distributed loads but for a masonry-building archive's model.
    const auto metodo = t.find("La struttura è stata analizzata con il metodo degli elementi finiti");
    EXPECT_LT(metodo, t.find("Caratteristiche dei nodi"));
    EXPECT_NE(t.find("- Carichi distribuiti"), std::string::npos);
    r->extArch = "gvz";
    EXPECT_EQ(testo().find("- Carichi distribuiti"), std::string::npos);
    r->extArch = "mvq";
    const auto m = righe(t);
    int nodi = 0, masterRighe = 0;
    for (const auto& [k, v] : m) {
        nodi += std::regex_match(k, std::regex("[0-9]+")) && v.size() == 15;
        masterRighe += k[0] == 'M' && v.size() == 4 && v[0] == "Impalcato Rigido";
    }
    EXPECT_EQ(nodi, in.NumNodi);
    int rigidi = 0;
    for (int i = 1; i <= in.NumMaster; ++i)
        rigidi += in.Master[static_cast<std::size_t>(i)].Tipo == 0;
    EXPECT_EQ(masterRighe, rigidi);
    ASSERT_GT(rigidi, 0);
    // A node of the base, one bound to a master and the last one.
    int base = 0, legato = 0;
    for (int i = 1; i <= in.NumNodi && (base == 0 || legato == 0); ++i) {
        const auto& n = in.Nodi[static_cast<std::size_t>(i)];
        if (base == 0 && n.Vincoli[2] == 1) base = i;
        if (legato == 0 && n.Master != 0) legato = i;
    }
    ASSERT_GT(base, 0);
    ASSERT_GT(legato, 0);
    for (int i : {base, legato, in.NumNodi}) {
        const auto& n = in.Nodi[static_cast<std::size_t>(i)];
        const auto& v = m.at(std::to_string(i));
        char x[32];
        std::snprintf(x, sizeof x, "%1.1f", n.X);
        EXPECT_EQ(v[0], x) << i;
        std::snprintf(x, sizeof x, "%1.1f", n.Z);
        EXPECT_EQ(v[2], x) << i;
        EXPECT_EQ(v[4], n.Master != 0 ? "M" + std::to_string(n.Master) : std::string("-")) << i;
        for (std::size_t d = 0; d < 6; ++d)
            EXPECT_EQ(v[5 + d], n.Vincoli[d] == 1 ? "p" : "np") << i << " " << d;
    }
    EXPECT_EQ(t.find("rigidezze finite"), std::string::npos) << "no spring in the example";
    // The members: one row each, a column's and a beam's nodes, length and
    // function as the solver's input holds them.
    int aste = 0;
    for (const auto& [k, v] : m)
        aste += std::regex_match(k, std::regex("asta [0-9]+"));
    EXPECT_EQ(aste, in.NumAste);
    int pilastro = 0, trave = 0;
    for (int i = 1; i <= in.NumAste && (pilastro == 0 || trave == 0); ++i) {
        const auto& a = in.Aste[static_cast<std::size_t>(i)];
        if (a.Fondazione)
            continue;
        if (a.Pilastro && pilastro == 0)
            pilastro = i;
        if (!a.Pilastro && trave == 0)
            trave = i;
    }
    ASSERT_GT(pilastro, 0);
    ASSERT_GT(trave, 0);
    for (int i : {pilastro, trave}) {
        const auto& a = in.Aste[static_cast<std::size_t>(i)];
        const auto& v = m.at("asta " + std::to_string(i));
        EXPECT_EQ(v[1], std::to_string(a.NodoI)) << i;
        EXPECT_EQ(v[2], std::to_string(a.NodoJ)) << i;
        EXPECT_EQ(v[3], i == pilastro ? "Pilastro" : "Trave Elev.") << i;
        const auto& ni = in.Nodi[static_cast<std::size_t>(a.NodoI)];
        const auto& nj = in.Nodi[static_cast<std::size_t>(a.NodoJ)];
        const double l = std::sqrt(std::pow(nj.X - ni.X, 2) + std::pow(nj.Y - ni.Y, 2) + std::pow(nj.Z - ni.Z, 2));
        EXPECT_NEAR(std::stod(v[5]), l, 0.005) << i;
        EXPECT_EQ(v[7], "1.00") << "a fixed end: " << i;
    }

    // Springs by hand on the first three free nodes (daN/cm, daN cm/rad).
    std::vector<int> liberi;
    for (int i = 1; i <= r->NumNodi && liberi.size() < 3; ++i)
        if (r->Nodo[static_cast<std::size_t>(i)].Vincoli[0] == 0 && r->Nodo[static_cast<std::size_t>(i)].Vincoli[5] == 0)
            liberi.push_back(i);
    ASSERT_EQ(liberi.size(), 3u);
    auto& a = r->Nodo[static_cast<std::size_t>(liberi[0])];
    auto& b = r->Nodo[static_cast<std::size_t>(liberi[1])];
    auto& g = r->Nodo[static_cast<std::size_t>(liberi[2])];
    a.Molle[0] = 1500.0;
    b.Molle[0] = 1500.004;  // equal to two decimals: the same spring
    b.Molle[1] = 2500.0;
    g.Molle[5] = 3.0e6;
    g.Vincoli[1] = 1;
    g.Molle[1] = 2500.0;  // fixed: "p" all the same
    const auto m2 = righe(testo());
    const auto& va = m2.at(std::to_string(liberi[0]));
    const auto& vb = m2.at(std::to_string(liberi[1]));
    const auto& vg = m2.at(std::to_string(liberi[2]));
    // Zero takes code 0 (first met), 1500 code 1, 2500 code 2.
    EXPECT_EQ(va[5], "Kt 1");
    EXPECT_EQ(vb[5], "Kt 1");
    EXPECT_EQ(vb[6], "Kt 2");
    EXPECT_EQ(vg[6], "p");
    EXPECT_EQ(vg[10], "Kr 1");
    EXPECT_EQ(m2.at("Kt 1"), (std::vector<std::string>{"150000.00"}));
    EXPECT_EQ(m2.at("Kt 2"), (std::vector<std::string>{"250000.00"}));
    EXPECT_EQ(m2.at("Kr 1"), (std::vector<std::string>{"30000.00"}));
    EXPECT_EQ(m2.count("Kt 0"), 0u) << "no row for the zero stiffness";
}

// The plate table of the model's description from the calculated example
// of walls on a raft: one row per wall and raft plate, a wall's fixed
// lines, thickness, kind and concrete by name, a raft plate's Winkler
// moduli as the run's soil record holds them.
TEST(RisultatiCalcolo, TabellaDellePiastreDellEsempioPareti)
{
    if (std::system("command -v unrtf >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf non installato";
    auto e = esempio_test::EsempioCondiviso("ovrum_piastre_pareti", true);
    const auto c = TCartelleRelazione::DaArchivio(e->Base);
    CreaCartellaLavoro(c);
    const corlin::TSefInput& in = *e->Calcolo.GetPSefInput();
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    InizializzaRelazione(*r, vantor::TNormativa::DM2018, &ed.Materiali);
    ed.Materiali = e->Modello.EditorMateriali;
    ImpostazioniDefault(*r, "/opt/movra/Movra");
    TRegistroImportazione log;
    ImportaRisultatiCalcolo(true, &e->Modello, c, *r, log);
    r->Importato = true;
    r->Elementi[ER_Pareti] = true;
    TContestoStampa ctx;
    ctx.r = r.get();
    ctx.editori = &ed;
    ctx.calcolo = LeggiDatiCalcoloGenerale(c.CartellaLavoro / FileCalcoloGenerale);
    ASSERT_TRUE(ctx.calcolo);
    const fs::path f = c.CartellaLavoro / "piastre.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 2, 2.5f, 2, false, false, 0.0, 0.0, 0, 1,
                                    std::string(13, ' '), false, false));
    StampaCaratteristichePiastreGenerale(ctx);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    const std::string t = EseguiComando("unrtf --text '" + f.string() + "' 2>/dev/null | iconv -f latin1 -t utf-8");
    std::map<std::string, std::vector<std::string>> righe;
    std::istringstream s(t);
    std::string riga;
    while (std::getline(s, riga)) {
        std::vector<std::string> celle;
        std::istringstream rr(riga);
        std::string x;
        while (std::getline(rr, x, '\t'))
            celle.push_back(x);
        if (celle.size() == 10 && celle[0].empty() && std::regex_match(celle[1], std::regex("[0-9]+")))
            righe[celle[1]] = {celle.begin() + 2, celle.end()};
    }
    int pareti = 0, platee = 0, parete = 0, platea = 0;
    for (int i = 1; i <= in.NumPiastre; ++i) {
        const auto& p = in.Piastre[static_cast<std::size_t>(i)];
        if (p.Tipo == 1 && ++pareti == 1) parete = i;
        if (p.Tipo == 2 && ++platee == 1) platea = i;
    }
    ASSERT_GT(pareti, 0);
    ASSERT_GT(platee, 0);
    EXPECT_EQ(static_cast<int>(righe.size()), pareti + platee) << t;
    {
        const auto& p = in.Piastre[static_cast<std::size_t>(parete)];
        const auto& v = righe.at(std::to_string(parete));
        const auto& w = r->Muro[static_cast<std::size_t>(parete)];
        EXPECT_EQ(v[1], std::to_string(w.Filo1) + "-" + std::to_string(w.Filo2));
        EXPECT_NEAR(std::stod(v[2]), p.Spessore, 0.005);
        EXPECT_EQ(v[3], "Parete in Cls");
        EXPECT_EQ(v[4], std::to_string(p.NumElementi));
        EXPECT_EQ(v[5], ed.Materiali.Cls(w.NumMateriale).Nome);
        EXPECT_EQ(v[6], "-");
    }
    {
        const auto& p = in.Piastre[static_cast<std::size_t>(platea)];
        const auto& v = righe.at(std::to_string(platea));
        EXPECT_EQ(v[3], "Platea Cls");
        ASSERT_GT(p.Terreno, 0) << "a raft on the ground";
        const auto& k = in.Terreni.at(static_cast<std::size_t>(p.Terreno)).K;
        EXPECT_GT(k[2], 0);
        EXPECT_NEAR(std::stod(v[6]), k[2], 0.005);
        EXPECT_NEAR(std::stod(v[7]), k[0], 0.005);
    }
}
