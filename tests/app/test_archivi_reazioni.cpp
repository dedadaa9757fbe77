// The project's answers to the archive events: what a save writes and leaves
// out, what an open reads back and which stale result files it deletes.
#include "test_archivi_supporto.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "app/model/UCollegamentiModello.h"
#include "app/risk/UInfoIeT.h"
#include "app/results/UReazioniProgetto.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Errori.h"

using namespace test_archivi;

namespace {

std::string Int32(int32_t v, std::size_t lunghezza = 4)
{
    std::string s(lunghezza, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

// A model component and preference files that live in memory.
struct FintoProgetto {
    std::string modello = "vuoto";
    int versioneScritta = -1, versionePreferenze = -1;
    int esitoApertura = 0;
    bool converte = false;
    bool calcoloValido = true;
    std::vector<app::TStatoDaAzzerare> azzerati;
    app::TStatoModelloArchivio stato;
    std::vector<int> notifiche;
    std::string nomeMostrato;

    void Collega(app::TReazioniProgetto& r)
    {
        auto& a = r.aganci;
        a.SalvaModello = [this](const std::string& f, int v) {
            versioneScritta = v;
            Scrivi(f + ".Modello", modello);
        };
        a.ApriModello = [this](const std::string& f, bool& conv, std::string& msg) {
            modello = Leggi(f + ".Modello");
            conv = converte;
            msg = esitoApertura ? "Archivio non leggibile da questa versione" : "";
            return esitoApertura;
        };
        a.NuovoModello = [this](bool) { modello = "vuoto"; };
        a.ScriviPreferenzeVerifiche = [this](const std::string& f, int v) {
            versionePreferenze = v;
            Scrivi(f, "pref");
        };
        a.StatoModello = [this] { return stato; };
        a.AzzeraStato = [this](app::TStatoDaAzzerare s) { azzerati.push_back(s); };
        a.CalcoloLineareValido = [this](const std::string&) { return calcoloValido; };
        a.SalvaBMP3D = [](const std::string& f, int l, int h) { Scrivi(f, "BM" + std::to_string(l) + "x" + std::to_string(h)); };
        a.NotificaEditor3D = [this](int t) { notifiche.push_back(t); };
        a.MostraNomeFile = [this](const std::string& n) { nomeMostrato = n; };
    }
};

class FixtureReazioni : public FixtureArchivi {
public:
    void Prepara()
    {
        Crea();
        r = std::make_unique<app::TReazioniProgetto>(*g);
        r->Collega();
        p.Collega(*r);
    }
    // Valid result files of every family.
    void RisultatiValidi()
    {
        Scrivi(Tmp(".calcolazione"), "calc");
        Scrivi(Tmp(".inviluppi"), "inv");
        Scrivi(Tmp(".VerificaSLD"), Int32(288, 2081));
        Scrivi(Tmp(".CtrlStru"), Int32(3));
        Scrivi(Tmp(".Campate"), "c");
        Scrivi(Tmp(".Graficizzazione"), Int32(14, 404));
        Scrivi(Tmp(".DistintaFerri"), "d");
        Scrivi(Tmp(".UnioniDiForza"), Int32(10));
        Scrivi(Tmp(".3dUnioniN"), "u");
    }
    std::unique_ptr<app::TReazioniProgetto> r;
    FintoProgetto p;
};

TEST(ArchiviVersioni, TableOfEarlierReleases)
{
    EXPECT_EQ(app::VersioniPrecedenti(9).VersioneModello, 19);
    EXPECT_EQ(app::VersioniPrecedenti(9).VersionePreferenze, 79);
    EXPECT_STREQ(app::VersioniPrecedenti(5).Etichetta, "24.x Versione Old");
    EXPECT_EQ(app::VersioniPrecedenti(15).VersioneModello, 41);
    EXPECT_EQ(app::VersioniPrecedenti(0).VersioneModello, 0);
    EXPECT_THROW(app::VersioniPrecedenti(16), vantor::ERangeError);
    EXPECT_THROW(app::VersioniPrecedenti(-1), vantor::ERangeError);
}

TEST(ArchiviMaschere, OptionsDecideWhatIsLeftOut)
{
    const std::string tmp = "/w/Archivio.mvq";
    const auto tutte = app::TReazioniProgetto::MaschereEscluse(false, std::vector<bool>(6, true), tmp);
    EXPECT_EQ(tutte, (std::vector<std::string>{"*.calcCatCin", "*.calMurCatCin"}));

    const auto allegato = app::TReazioniProgetto::MaschereEscluse(true, std::vector<bool>(6, true), tmp);
    EXPECT_EQ(allegato.size(), 5u + 2u + 53u + 1u + 1u + 3u + 2u);
    EXPECT_NE(std::find(allegato.begin(), allegato.end(), "*.NodiStaffe"), allegato.end());
    EXPECT_NE(std::find(allegato.begin(), allegato.end(), "*.NodiStruPassi"), allegato.end());
    EXPECT_NE(std::find(allegato.begin(), allegato.end(), "*.FerriTravate"), allegato.end());
    EXPECT_EQ(allegato.front(), "*.Calcolazione*");
    EXPECT_NE(std::find(allegato.begin(), allegato.end(), "Archivio.mvq.rtf"), allegato.end());
    EXPECT_EQ(allegato.back(), "*.Unione*.dxf");

    const auto soloRelazione =
        app::TReazioniProgetto::MaschereEscluse(false, {true, true, false, true, true, true}, tmp);
    EXPECT_EQ(soloRelazione, (std::vector<std::string>{"*.calcCatCin", "*.calMurCatCin", "Archivio.mvq.rtf"}));
}

TEST_F(FixtureReazioni, SaveWritesModelPreferencesPreviewAndLeavesResultsOut)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    EXPECT_EQ(p.notifiche, std::vector<int>{14});
    p.modello = "travi e pilastri";
    RisultatiValidi();
    Scrivi(Tmp(".calcCatCin"), "k");
    Scrivi(Tmp(".Relazione.rtf"), "relazione");
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false, 0, 0, 9));
    EXPECT_EQ(p.versioneScritta, 19);
    EXPECT_EQ(p.versionePreferenze, 79);
    EXPECT_EQ(p.nomeMostrato, casa.string());

    const auto voci = VociUnzip(casa);
    auto ha = [&](const std::string& v) { return std::find(voci.begin(), voci.end(), v) != voci.end(); };
    EXPECT_TRUE(ha("Archivio.mvq.Modello"));
    EXPECT_TRUE(ha("Archivio.mvq.PreferenzeVerifiche"));
    EXPECT_TRUE(ha("Archivio.mvq.Preview.txt"));
    EXPECT_TRUE(ha("Archivio.mvq.Preview.bmp"));
    EXPECT_TRUE(ha("Archivio.mvq.calcolazione")) << "option 0 on by default";
    EXPECT_TRUE(ha("Archivio.mvq.Relazione.rtf"));
    EXPECT_FALSE(ha("Archivio.mvq.calcCatCin"));
    EXPECT_EQ(Esegui("unzip -p '" + casa.string() + "' Archivio.mvq.Preview.bmp").first, "BM300x300");
}

TEST_F(FixtureReazioni, PreviewCardLines)
{
    app::TDatiAnteprima d;
    d.numFili = 12;
    d.numPiani = 3;
    d.data = "16/12/2026";
    d.comune = "  Perugia ";
    d.provincia = "PG ";
    d.committente = " Rossi";
    d.oggetto = {"Nuova  ", " scuola", "", "", "", "", "", "fine "};
    const auto righe = app::TReazioniProgetto::RighePreview(d);
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[0], "Fili   : 12        Piani  : 3");
    EXPECT_EQ(righe[2], "Data   : 16/12/2026");
    EXPECT_EQ(righe[3], "Comune : Perugia");
    EXPECT_EQ(righe[4], "Prov.  : PG");
    EXPECT_EQ(righe[5], "Comm.  : Rossi");
    EXPECT_EQ(righe[7], "Ogg : Nuova scuola      fine");
    EXPECT_EQ(righe[9], "Programma Vers 2026.1.1");

    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    d.comune = "Città";
    r->aganci.DatiAnteprima = [&] { return d; };
    r->CreaFilePreviewTxt(g->NomeFileTmp());
    const std::string testo = Leggi(Tmp(".Preview.txt"));
    EXPECT_EQ(testo.substr(0, 31), "Fili   : 12        Piani  : 3\r\n");
    EXPECT_NE(testo.find(vantor::Utf8ToAnsi("Comune : Città\r\n")), std::string::npos);
    EXPECT_EQ(testo.substr(testo.size() - 25), "Programma Vers 2026.1.1\r\n");
}

TEST_F(FixtureReazioni, OpenKeepsValidResults)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    RisultatiValidi();
    p.modello = "letto";
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));
    p.modello = "altro";
    g->SetNomeFile(casa.string());
    ASSERT_TRUE(g->ApriFile(true));
    EXPECT_EQ(p.modello, "letto");
    for (const char* s : {".calcolazione", ".Campate", ".DistintaFerri", ".UnioniDiForza"})
        EXPECT_TRUE(fs::exists(Tmp(s))) << s;
    EXPECT_EQ(p.azzerati, std::vector<app::TStatoDaAzzerare>{app::TStatoDaAzzerare::Ulteriore});
    EXPECT_EQ(p.notifiche.back(), 13);
}

TEST_F(FixtureReazioni, StaleResultFamiliesAreDeleted)
{
    using S = app::TStatoDaAzzerare;
    struct Caso {
        const char* nome;
        std::function<void(FixtureReazioni&)> guasta;
        std::vector<const char*> spariti, restano;
        std::vector<S> azzerati;
    };
    const std::vector<Caso> casi = {
        // The designed joints stay with stale results, marked to be checked
        // again.
        {"calcolo vecchio", [](FixtureReazioni& f) { f.p.calcoloValido = false; },
         {".calcolazione", ".inviluppi", ".Campate", ".VerificaSLD", ".DistintaFerri"},
         {".UnioniDiForza", ".3dUnioniN", ".UnioniDaVerificare"},
         {S::Calcolo, S::Verifiche, S::Graficizzazione, S::Unioni, S::Ulteriore}},
        {"verifiche vecchie", [](FixtureReazioni& f) { Scrivi(f.Tmp(".VerificaSLD"), Int32(287, 2081)); },
         {".Campate", ".DistintaFerri"}, {".calcolazione", ".Graficizzazione", ".UnioniDiForza", ".UnioniDaVerificare"},
         {S::Verifiche, S::Ulteriore}},
        {"VerificaSLD corto", [](FixtureReazioni& f) { Scrivi(f.Tmp(".VerificaSLD"), Int32(288, 100)); },
         {".Campate"}, {".calcolazione", ".UnioniDiForza"}, {S::Verifiche, S::Ulteriore}},
        {"equilibrio globale vecchio", [](FixtureReazioni& f) { Scrivi(f.Tmp(".Eq_Globale"), Int32(2)); },
         {".Campate", ".Eq_Globale"}, {".calcolazione", ".UnioniDiForza"}, {S::Verifiche, S::Ulteriore}},
        {"senza equilibrio globale", [](FixtureReazioni&) {}, {}, {".Campate", ".VerificaSLD"}, {S::Ulteriore}},
        {"graficizzazione vecchia", [](FixtureReazioni& f) { Scrivi(f.Tmp(".Graficizzazione"), Int32(13, 404)); },
         {".DistintaFerri"}, {".Campate", ".UnioniDiForza"}, {S::Graficizzazione, S::Ulteriore}},
        {"unioni troncate", [](FixtureReazioni& f) { Scrivi(f.Tmp(".UnioniDiForza"), "x"); },
         {".UnioniDiForza", ".3dUnioniN"}, {".Campate", ".DistintaFerri", ".UnioniAnnullate"}, {S::Unioni, S::Ulteriore}},
        {"PGA non lineare statica", [](FixtureReazioni& f) {
             f.p.stato.valutazionePGA = true;
             f.p.stato.tipoAnalisi = 2;
             f.r->aganci.CalcoloNonLineareValido = [](const std::string&) { return true; };
             Scrivi(f.Tmp(".calcolazione.NL"), "nl");
             Scrivi(f.Tmp(".VerificaSLD"), Int32(1, 2081));
         },
         {}, {".Campate", ".calcolazione.NL"}, {S::Ulteriore}},
        {"PGA non lineare statica senza analisi", [](FixtureReazioni& f) {
             f.p.stato.valutazionePGA = true;
             f.p.stato.tipoAnalisi = 2;
             f.r->aganci.CalcoloNonLineareValido = [](const std::string&) { return true; };
         },
         {".calcolazione", ".Campate"}, {}, {S::Calcolo, S::Verifiche, S::Calcolo, S::Graficizzazione, S::Unioni,
                                             S::Ulteriore}},
    };
    for (const Caso& c : casi) {
        Prepara();
        ASSERT_TRUE(g->NuovoFile());
        RisultatiValidi();
        const fs::path casa = radice / "prog" / "Casa.mvq";
        dlg->file.push_back(casa);
        ASSERT_TRUE(g->SalvaFile(false, false)) << c.nome;
        c.guasta(*this);
        // The damage goes into the archive, then the archive is opened.
        dlg->file.push_back(casa);
        ASSERT_TRUE(r->SalvaFile(false, false, 0)) << c.nome;
        p.azzerati.clear();
        g->SetNomeFile(casa.string());
        ASSERT_TRUE(g->ApriFile(true)) << c.nome;
        for (const char* s : c.spariti)
            EXPECT_FALSE(fs::exists(Tmp(s))) << c.nome << " " << s;
        for (const char* s : c.restano)
            EXPECT_TRUE(fs::exists(Tmp(s))) << c.nome << " " << s;
        EXPECT_EQ(p.azzerati, c.azzerati) << c.nome;
        r.reset();
        p = FintoProgetto();
        fs::remove(casa);
    }
}

TEST_F(FixtureReazioni, RefusedModelLeavesANewArchive)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    p.modello = "futuro";
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));
    p.esitoApertura = 2;
    const std::string datiArchivio = Leggi(casa);
    g->SetFlagModifiche(true);
    g->SetNomeFile(casa.string());
    g->ApriFile(true);
    EXPECT_FALSE(dlg->HaMostrato("Salvare le modifiche")) << "the refused model is not offered for saving";
    EXPECT_EQ(Leggi(casa), datiArchivio);
    EXPECT_TRUE(dlg->HaMostrato("Archivio non leggibile da questa versione"));
    EXPECT_TRUE(g->EnuovoFile());
    EXPECT_EQ(p.modello, "vuoto");
    EXPECT_TRUE(fs::is_empty(g->CartellaLavoro()));
}

// An archive without the model entry is refused by name, saying what is
// missing, and the project already open stays as it was.
TEST_F(FixtureReazioni, ArchiveWithoutModelIsRefusedAndTheOpenProjectStays)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    const auto salvaModello = r->aganci.SalvaModello;
    r->aganci.SalvaModello = nullptr;
    const fs::path vuoto = radice / "prog" / "Vuoto.mvq";
    dlg->file.push_back(vuoto);
    ASSERT_TRUE(g->SalvaFile(false, false));
    for (const auto& v : VociUnzip(vuoto))
        ASSERT_EQ(v.find(".Modello"), std::string::npos) << v;
    r->aganci.SalvaModello = salvaModello;

    ASSERT_TRUE(g->NuovoFile());
    p.modello = "casa";
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));

    dlg->mostrati.clear();
    g->SetNomeFile(vuoto.string());
    EXPECT_FALSE(g->ApriFile(true));
    ASSERT_EQ(dlg->mostrati.size(), 1u);
    EXPECT_EQ(dlg->mostrati[0].testo, "Impossibile aprire l'archivio \"" + vuoto.string() +
                                          "\": non contiene il modello della struttura (voce \"Archivio.mvq.Modello\" "
                                          "mancante).");
    EXPECT_EQ(g->NomeFile(), casa.string());
    EXPECT_FALSE(g->EnuovoFile());
    EXPECT_EQ(Leggi(Tmp(".Modello")), "casa");
}

// A refused name or a failed "Salva con nome" leaves the project under its
// old name, and the name shown says so at once.
TEST_F(FixtureReazioni, RefusedOrFailedSaveAsShowsTheOldName)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));
    EXPECT_EQ(p.nomeMostrato, casa.string());

    const fs::path rifiutato = radice / "prog" / "senza.txt";
    const fs::path inesistente = radice / "manca" / "Altro.mvq";
    for (const fs::path& nome : {rifiutato, inesistente}) {
        dlg->file.push_back(nome);
        EXPECT_FALSE(r->SalvaConNome()) << nome;
        EXPECT_EQ(g->NomeFile(), casa.string()) << nome;
        EXPECT_EQ(p.nomeMostrato, casa.string()) << nome;
        EXPECT_FALSE(fs::exists(nome)) << nome;
    }
}

// Ctrl+S on an archive that has its name, with calculation results in the
// working folder: written in place with no dialog and no question.
TEST_F(FixtureReazioni, PlainSaveOfANamedArchiveAsksNothing)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    RisultatiValidi();
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(r->SalvaFile(false, false, 0));
    ASSERT_TRUE(dlg->file.empty());
    for (const bool riaperto : {false, true}) {
        if (riaperto) {
            g->SetNomeFile(casa.string());
            ASSERT_TRUE(g->ApriFile(true));
        }
        const auto prima = fs::last_write_time(casa);
        fs::last_write_time(casa, prima - std::chrono::hours(1));
        p.modello = riaperto ? "terzo" : "secondo";
        EXPECT_TRUE(r->SalvaFile(false, false, 0)) << riaperto;
        EXPECT_GT(fs::last_write_time(casa), prima - std::chrono::hours(1)) << riaperto;
        EXPECT_EQ(g->NomeFile(), casa.string());
    }
    // "Salva con nome" still asks.
    const fs::path altro = radice / "prog" / "Altro.mvq";
    dlg->file.push_back(altro);
    EXPECT_TRUE(r->SalvaConNome());
    EXPECT_TRUE(dlg->file.empty());
    EXPECT_TRUE(fs::exists(altro));
}

TEST_F(FixtureReazioni, ConvertedArchiveStaysModified)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));
    p.converte = true;
    bool salvaAbilitato = false;
    r->aganci.AbilitaSalva = [&](bool a) { salvaAbilitato = a; };
    g->SetNomeFile(casa.string());
    ASSERT_TRUE(g->ApriFile(true));
    EXPECT_TRUE(r->vecchiaNormativaConvertita);
    EXPECT_TRUE(salvaAbilitato);
    EXPECT_TRUE(g->FlagModifiche());
    ASSERT_TRUE(r->SalvaFile(false, false, 0));
    EXPECT_TRUE(g->FlagModifiche()) << "marked again after each save";
}

// The joints' file of a later release: the engineer's design this program
// cannot read. Opening the project (with valid or stale results), a reset
// of the checks and the deletion a change of the model makes leave it byte
// for byte, with no mark saying it was dropped; the open says why the
// joints are not read and clears their state.
TEST_F(FixtureReazioni, UnioniDiUnaVersionePiuRecenteConservate)
{
    using S = app::TStatoDaAzzerare;
    std::string unioni = Int32(11);
    for (int i = 0; i < 400; ++i)
        unioni.push_back(static_cast<char>(i % 241));
    const auto intatto = [&](const char* caso) {
        std::ifstream f(Tmp(".UnioniDiForza"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), unioni) << caso;
        EXPECT_FALSE(fs::exists(Tmp(".UnioniAnnullate"))) << caso;
    };
    for (const bool calcoloValido : {true, false}) {
        Prepara();
        ASSERT_TRUE(g->NuovoFile());
        RisultatiValidi();
        Scrivi(Tmp(".UnioniDiForza"), unioni);
        const fs::path casa = radice / "prog" / "Casa.mvq";
        dlg->file.push_back(casa);
        ASSERT_TRUE(g->SalvaFile(false, false));
        p.calcoloValido = calcoloValido;
        p.azzerati.clear();
        dlg->mostrati.clear();
        g->SetNomeFile(casa.string());
        ASSERT_TRUE(g->ApriFile(true));
        intatto("apertura");
        EXPECT_TRUE(dlg->HaMostrato("è stato scritto da una versione più recente del programma (versione 11"));
        EXPECT_TRUE(dlg->HaMostrato("le unioni dei nodi in acciaio restano non verificate"));
        EXPECT_NE(std::find(p.azzerati.begin(), p.azzerati.end(), S::Unioni), p.azzerati.end());
        r->EliminaFileCalcolo();
        r->EliminaFileVerifiche();
        intatto("azzeramento");
        EXPECT_NO_THROW(r->EliminaFileUDF());
        intatto("modifica del modello");
        EXPECT_FALSE(fs::exists(Tmp(".3dUnioniN")));
        r.reset();
        p = FintoProgetto();
        fs::remove(casa);
    }
}

TEST_F(FixtureReazioni, DeletionRoutines)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    for (const char* s : {".calcCatCin", ".calMurCatCin", ".Carpenteria_1", ".DatiSierc", ".Unione3.rtf", ".Modello"})
        Scrivi(Tmp(s), "x");
    fs::create_directories(fs::path(g->PathArchTmp()) / "Kalder");
    Scrivi(fs::path(g->PathArchTmp()) / "Kalder" / "kdq_udf.1", "k");

    r->EliminaFileCalcoloCatCin();
    EXPECT_FALSE(fs::exists(Tmp(".calcCatCin")));
    EXPECT_FALSE(fs::exists(Tmp(".calMurCatCin")));

    p.stato.tipoAnalisi = 2;
    r->EliminaFileVerifiche();
    EXPECT_TRUE(fs::exists(Tmp(".DatiSierc"))) << "kept under non-linear static analysis";
    EXPECT_FALSE(fs::exists(Tmp(".Carpenteria_1")));
    // The joints designed are kept by a reset of the checks, the timber
    // designer's folder with them, marked to be checked again.
    EXPECT_TRUE(fs::exists(Tmp(".Unione3.rtf")));
    EXPECT_TRUE(fs::exists(fs::path(g->PathArchTmp()) / "Kalder" / "kdq_udf.1"));
    EXPECT_FALSE(fs::exists(Tmp(".UnioniDaVerificare"))) << "no joints' file, no timber data: nothing to mark";
    p.stato.tipoAnalisi = 0;
    r->EliminaFileCalcolo();
    EXPECT_FALSE(fs::exists(Tmp(".DatiSierc")));
    EXPECT_TRUE(fs::exists(Tmp(".Modello")));

    // A re-check of a project with designed joints: the joints' file is there
    // after it byte for byte, marked to be checked again.
    {
        std::string unioni = Int32(10);
        for (int i = 0; i < 512; ++i)
            unioni.push_back(static_cast<char>(i % 251));
        Scrivi(Tmp(".UnioniDiForza"), unioni);
        r->EliminaFileCalcolo();
        r->EliminaFileVerifiche();
        std::ifstream f(Tmp(".UnioniDiForza"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), unioni);
        EXPECT_EQ(nubrel::TestoSegnoUnioni(Tmp(".UnioniDaVerificare")),
                  "Unioni di forza progettate conservate, da verificare di nuovo: risultati del calcolo o delle "
                  "verifiche azzerati");
        // Dropped by a change of the model: said by the mark that replaces it.
        r->EliminaFileUDF();
        EXPECT_FALSE(fs::exists(Tmp(".UnioniDiForza")));
        EXPECT_FALSE(fs::exists(Tmp(".UnioniDaVerificare")));
        EXPECT_TRUE(fs::exists(Tmp(".UnioniAnnullate")));
        fs::remove(Tmp(".UnioniAnnullate"));
    }

    // The designer's folder holding the engineer's own files besides the
    // designer's: the designer's data, marks, sheets and reports go, the
    // others stay with the folder, and no error is raised; the timber
    // designs kept are dropped and marked, a second change keeps the mark.
    // Cases: (files before) -> (files left); "" for none, the folder gone.
    const fs::path lavoro = fs::path(g->PathArchTmp());
    const fs::path kalder = lavoro / "Kalder";
    struct Caso {
        std::vector<std::string> prima, dopo;
        bool segno;
    };
    const std::vector<Caso> casi = {
        {{"kdq_udf.gen", "Unione_N3.dxf", "Unione_N3_supporto.dxf", "Unione_N3.rtf", "Tavola legno.dxf"},
         {"Tavola legno.dxf", "kdq_udf.annullate"}, true},
        {{"kdq_udf.1", "altro.dat"}, {"altro.dat"}, false},
        {{"kdq_udf.gen", "kdq_udf.gen.tmp", "Unione.dxf"}, {"kdq_udf.annullate"}, true},
        {{"kdq_udf.1"}, {}, false},
    };
    for (const Caso& c : casi) {
        fs::remove_all(kalder);
        fs::create_directories(kalder);
        for (const auto& f : c.prima)
            Scrivi(kalder / f, f == "kdq_udf.gen" ? "MOVRA UNIONI LEGNO 14\n0\n0\n0\n" : "x");
        Scrivi(Tmp(".UnioniDiForza"), "10");
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_NO_THROW(r->EliminaFileUDF()) << c.prima.front() << " " << volta;
            EXPECT_FALSE(fs::exists(Tmp(".UnioniDiForza")));
            std::vector<std::string> resto;
            if (fs::exists(kalder))
                for (const auto& f : fs::directory_iterator(kalder))
                    resto.push_back(f.path().filename().string());
            std::sort(resto.begin(), resto.end());
            EXPECT_EQ(resto, c.dopo) << c.prima.front() << " " << volta;
            EXPECT_EQ(fs::exists(kalder), !c.dopo.empty());
            EXPECT_EQ(fs::exists(nubrel::FileUnioniLegnoAnnullate(lavoro)), c.segno) << c.prima.front();
            EXPECT_FALSE(fs::exists(nubrel::FileDatiUnioniLegno(lavoro)));
        }
    }

    // A file of the designer's that cannot be removed is a real error:
    // said in Italian, naming it, once the rest is done and the mark left.
    fs::remove_all(kalder);
    fs::create_directories(kalder / "kdq_udf.gen" / "dentro");
    Scrivi(kalder / "Unione_N3.dxf", "x");
    Scrivi(Tmp(".UnioniDiForza"), "10");
    Scrivi(Tmp(".Unione3.dxf"), "x");
    try {
        r->EliminaFileUDF();
        ADD_FAILURE() << "no error";
    } catch (const vantor::EErroreIO& e) {
        const std::string t = e.what();
        EXPECT_NE(t.find("Impossibile eliminare i file delle unioni in legno"), std::string::npos) << t;
        EXPECT_NE(t.find("(kdq_udf.gen)"), std::string::npos) << t;
        EXPECT_NE(t.find("controllare i permessi"), std::string::npos) << t;
    }
    EXPECT_FALSE(fs::exists(Tmp(".UnioniDiForza")));
    EXPECT_FALSE(fs::exists(Tmp(".Unione3.dxf")));
    EXPECT_FALSE(fs::exists(kalder / "Unione_N3.dxf"));
    EXPECT_TRUE(fs::exists(nubrel::FileUnioniLegnoAnnullate(lavoro)));
    fs::remove_all(kalder);
}

// The result files of each kind of analysis, as the calculation names them,
// come back from a saved archive under the same names, and the open keeps
// them (the validity tests of the assessment files are the program's own).
TEST_F(FixtureReazioni, ResultsOfEveryAnalysisKindSurviveSaveAndOpen)
{
    struct Caso {
        const char* nome;
        bool valutazionePGA;
        int tipoAnalisi;
        std::vector<const char*> file;
    };
    const std::vector<const char*> lineari = {".calcolazione", ".calcolazionePREM1", ".calcolazionePREM2",
                                              ".calcolazioneBuckling", ".inviluppi", ".inviluppiTel", ".iet"};
    auto con = [&](std::vector<const char*> altri) {
        std::vector<const char*> v = lineari;
        v.insert(v.end(), altri.begin(), altri.end());
        return v;
    };
    const std::vector<Caso> casi = {
        {"statica lineare di progetto", false, 0, lineari},
        {"dinamica lineare di progetto", false, 1, lineari},
        {"valutazione lineare (PGA)", true, 1, con({".calcolazionePGA"})},
        {"pushover di progetto", false, 2, {".calcolazione", ".calcolazione.NL"}},
        {"pushover di valutazione", true, 2, {".calcolazione", ".calcolazione.NL"}},
    };
    nubrel::TInputMovra modello;
    for (const Caso& c : casi) {
        Prepara();
        app::CollegaAganciModello(r->aganci, [&]() -> nubrel::TInputMovra& { return modello; });
        p.Collega(*r);
        p.stato.valutazionePGA = c.valutazionePGA;
        p.stato.tipoAnalisi = c.tipoAnalisi;
        ASSERT_TRUE(g->NuovoFile()) << c.nome;
        RisultatiValidi(); // checks, drawings and connections made from the results
        std::map<std::string, std::string> scritti;
        for (const char* s : c.file) {
            const std::string n = s;
            if (n == ".calcolazione.NL") {
                corlin::TFeCalcolo_Nl_Dati a;
                a.NodoControllo = 7;
                a.SalvaSuFile(Tmp(".calcolazione"), corlin::DirAnalisiNL(0, true, 1, 1));
            } else if (n == ".calcolazionePGA") {
                // marker, 1 step (lambda 0.1), the capacity of the six slots
                std::string b("SEFPGA01", 8);
                b += Int32(1);
                for (double v : {0.1, 0.3, 100000.0, 100000.0, 0.2, 100000.0, 100000.0})
                    b.append(reinterpret_cast<const char*>(&v), 8);
                Scrivi(Tmp(s), b);
            } else {
                Scrivi(Tmp(s), "risultati " + n);
            }
            scritti[n] = Leggi(Tmp(s));
        }
        const fs::path casa = radice / "prog" / "Casa.mvq";
        dlg->file.push_back(casa);
        ASSERT_TRUE(g->SalvaFile(false, false)) << c.nome;
        const auto voci = VociUnzip(casa);
        for (const char* s : c.file)
            EXPECT_NE(std::find(voci.begin(), voci.end(), std::string("Archivio.mvq") + s), voci.end())
                << c.nome << " " << s;
        // Another project in between, then the saved one again.
        ASSERT_TRUE(g->NuovoFile()) << c.nome;
        p.azzerati.clear();
        g->SetNomeFile(casa.string());
        ASSERT_TRUE(g->ApriFile(true)) << c.nome;
        for (const auto& [s, dati] : scritti)
            EXPECT_EQ(Leggi(Tmp(s)), dati) << c.nome << " " << s;
        EXPECT_EQ(p.azzerati, std::vector<app::TStatoDaAzzerare>{app::TStatoDaAzzerare::Ulteriore}) << c.nome;
        EXPECT_TRUE(fs::exists(Tmp(".Campate"))) << c.nome;
        r.reset();
        p = FintoProgetto();
        fs::remove(casa);
    }
}

// An archive whose column record an older program left with another section
// type than its member: the open tells the user, the record takes the
// member's type (the model the results were computed from), and the results
// and their states stay as they were saved.
TEST_F(FixtureReazioni, RecordsOutOfStepAreReconciledAndTheResultsKept)
{
    Prepara();
    nubrel::TInputMovra modello;
    app::CollegaAganciModello(r->aganci, [&]() -> nubrel::TInputMovra& { return modello; });
    r->aganci.CalcoloLineareValido = [](const std::string&) { return true; };
    ASSERT_TRUE(g->NuovoFile());
    nubrel::CreaEdificioEsempio(modello);
    const int tipo = modello.GestioneAste.getAsta1(1, 5).Sezione;
    vantor2::TSezione s = modello.EditorTipologie.Tipologia(tipo);
    s.Nome = "Pilastro 30x60", s.D[1] = 30, s.D[2] = 60;
    const int altro = modello.AggiungiTipologia(s);
    modello.Pilastri.Mut(5, 1).Sezione = static_cast<int16_t>(altro);
    modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 1;
    modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 1;
    RisultatiValidi();
    std::map<std::string, std::string> scritti;
    for (const char* f : {".calcolazione", ".inviluppi", ".VerificaSLD", ".Campate", ".DistintaFerri"})
        scritti[f] = Leggi(Tmp(f));
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));
    const std::string archivio = Leggi(casa);
    ASSERT_TRUE(g->NuovoFile());
    g->SetNomeFile(casa.string());
    dlg->mostrati.clear();
    ASSERT_TRUE(g->ApriFile(true));
    const std::string riga = "Pilastro del filo 5 al piano 1: il filo aveva la tipologia " + std::to_string(altro) +
                             " \"Pilastro 30x60\", l'asta 5 la tipologia " + std::to_string(tipo);
    auto volte = [&] {
        return std::count_if(dlg->mostrati.begin(), dlg->mostrati.end(),
                             [&](const auto& d) { return d.testo.find(riga) != std::string::npos; });
    };
    EXPECT_EQ(volte(), 1);
    // The corrected project is not its archive: it is marked modified, and
    // the archive stays as it was until the user saves.
    EXPECT_TRUE(g->FlagModifiche());
    EXPECT_EQ(Leggi(casa), archivio);
    dlg->risposte.push_back(vantor::TRisposta::No);
    EXPECT_TRUE(g->DialogSalvaModifiche());
    EXPECT_TRUE(dlg->HaMostrato("Salvare le modifiche all'archivio " + casa.string()));
    EXPECT_EQ(Leggi(casa), archivio);
    EXPECT_EQ(modello.Pilastri.getPilastro(5, 1).Sezione, tipo);
    EXPECT_EQ(modello.GestioneAste.getAsta1(1, 5).Sezione, tipo);
    for (const auto& [f, dati] : scritti)
        EXPECT_EQ(Leggi(Tmp(f)), dati) << f;
    EXPECT_EQ(modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 1);
    EXPECT_EQ(modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche, 1);

    // Saved, the corrections are the archive's: reopened, nothing to correct
    // or to say, and the project matches its archive.
    ASSERT_TRUE(r->SalvaFile(false, false, 0));
    EXPECT_FALSE(g->FlagModifiche());
    EXPECT_NE(Leggi(casa), archivio);
    ASSERT_TRUE(g->NuovoFile());
    g->SetNomeFile(casa.string());
    dlg->mostrati.clear();
    ASSERT_TRUE(g->ApriFile(true));
    EXPECT_EQ(volte(), 0);
    EXPECT_FALSE(g->FlagModifiche());
    EXPECT_EQ(modello.Pilastri.getPilastro(5, 1).Sezione, tipo);
}

TEST_F(FixtureReazioni, DamagedAssessmentResultsAreStale)
{
    Prepara();
    nubrel::TInputMovra modello;
    app::CollegaAganciModello(r->aganci, [&]() -> nubrel::TInputMovra& { return modello; });
    ASSERT_TRUE(g->NuovoFile());
    Scrivi(Tmp(".calcolazione.NL"), "non un file di analisi");
    Scrivi(Tmp(".calcolazionePGA"), "SEFPGA01");
    EXPECT_FALSE(r->aganci.CalcoloNonLineareValido(Tmp(".calcolazione")));
    EXPECT_FALSE(r->aganci.CalcoloPGAValido(Tmp(".calcolazionePGA")));
    EXPECT_FALSE(r->aganci.CalcoloNonLineareValido(Tmp(".assente")));
}

// A project begun or read starts from the state of a program just started:
// its first drawing-data run builds the beam lines again, and no pushover
// analysis of the project before is left to browse.
TEST_F(FixtureReazioni, ProgettoSenzaLoStatoDelPrecedente)
{
    Prepara();
    nubrel::TInputMovra modello;
    app::CollegaAganciModello(r->aganci, [&]() -> nubrel::TInputMovra& { return modello; });
    auto lascia = [] {
        checks::StatoGraficizzazioneVersione = checks::VersioneStatoGraficizzazione;
        corlin::FeCalcolo_Nl_Dati.NodoControllo = 7;
        corlin::FeCalcolo_Nl_Temp.AstaSelezionata = 3;
    };
    auto azzerato = [] {
        return checks::StatoGraficizzazioneVersione == 0 && corlin::FeCalcolo_Nl_Dati == corlin::TFeCalcolo_Nl_Dati{} &&
               corlin::FeCalcolo_Nl_Temp.AstaSelezionata == 0;
    };
    lascia();
    ASSERT_TRUE(g->NuovoFile());
    EXPECT_TRUE(azzerato());
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));
    lascia();
    g->SetNomeFile(casa.string());
    ASSERT_TRUE(g->ApriFile(true));
    EXPECT_TRUE(azzerato());
}

// The tables of a multi-file run are saved with the archive; a session whose
// working folder is elsewhere reads them back pointing into its own folder,
// and every file they name is there with what the run wrote.
TEST_F(FixtureReazioni, MultiFileTablesFollowTheWorkingFolder)
{
    Prepara();
    ASSERT_TRUE(g->NuovoFile());
    const fs::path prima = fs::path(g->NomeFileTmp()).parent_path();
    const std::string base = fs::path(g->NomeFileTmp()).filename().string();
    const std::vector<std::string> suffissi = {".calcolazione", ".calcolazione_IeT_1"};
    for (const auto& s : suffissi)
        Scrivi(Tmp(s), "risultati" + s);
    auto nome = [&](const fs::path& cartella, int i) { return (cartella / (base + suffissi[i])).string(); };
    app::TInfoIeT info;
    info.c_mapNm_MFRC = {{nome(prima, 0), nome(prima, 1)}, {nome(prima, 0)}};
    info.c_names_MFRC = {nome(prima, 0), nome(prima, 1)};
    info.c_mapInd_MFRC = {{0, 1, 1, 0}, {0, 0}};
    info.c_arTTV_MFRC = {1, 3};
    app::ScriviInfoIeT(g->NomeFileTmp(), info);
    const fs::path casa = radice / "prog" / "Casa.mvq";
    dlg->file.push_back(casa);
    ASSERT_TRUE(g->SalvaFile(false, false));

    auto ambiente = Ambiente();
    ambiente.cartellaTemp = (radice / "altrove").string();
    fs::create_directories(ambiente.cartellaTemp);
    app::TGestioneArchivi g2("mvq", "Movra", {"Includi file risultato calcolo"}, {true}, false, false, ambiente);
    app::TReazioniProgetto r2(g2);
    r2.Collega();
    FintoProgetto p2;
    p2.Collega(r2);
    g2.SetNomeFile(casa.string());
    ASSERT_TRUE(g2.ApriFile(true));
    const fs::path dopo = fs::path(g2.NomeFileTmp()).parent_path();
    ASSERT_NE(dopo, prima);
    ASSERT_EQ(fs::path(g2.NomeFileTmp()).filename().string(), base);

    app::TInfoIeT letto;
    ASSERT_TRUE(app::leggiInfoIeT(g2.NomeFileTmp(), letto));
    EXPECT_EQ(letto.c_mapNm_MFRC, (corlin::T_Ar2dStr{{nome(dopo, 0), nome(dopo, 1)}, {nome(dopo, 0)}}));
    EXPECT_EQ(letto.c_names_MFRC, (corlin::T_Ar1dStr{nome(dopo, 0), nome(dopo, 1)}));
    EXPECT_EQ(letto.c_mapInd_MFRC, info.c_mapInd_MFRC);
    EXPECT_EQ(letto.c_arTTV_MFRC, info.c_arTTV_MFRC);
    // kind, combination, the file that holds it ("" = the standard file)
    const std::vector<std::tuple<int, int, std::string>> casi = {
        {1, 1, nome(dopo, 0)}, {1, 2, nome(dopo, 1)}, {1, 3, nome(dopo, 1)}, {1, 4, nome(dopo, 0)},
        {3, 2, nome(dopo, 0)}, {1, 5, ""},            {2, 1, ""}};
    for (const auto& [tipo, comb, atteso] : casi) {
        const std::string f = letto.FileCombinazione(static_cast<corlin::TTipoVerifica>(tipo), comb);
        EXPECT_EQ(f, atteso) << tipo << "/" << comb;
        if (!f.empty()) {
            EXPECT_EQ(Leggi(f), "risultati" + f.substr(f.rfind(".calcolazione"))) << f;
        }
    }
    // No file: the tables stay as they are.
    fs::remove(g2.NomeFileTmp() + ".iet");
    EXPECT_FALSE(app::leggiInfoIeT(g2.NomeFileTmp(), letto));
    EXPECT_EQ(letto.c_names_MFRC.size(), 2u);
}

} // namespace
