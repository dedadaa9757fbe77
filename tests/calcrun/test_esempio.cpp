// The example building calculated through the calculation window's engine:
// the results are stored under the linear result name, read back, and a
// failed run afterwards leaves them as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

TEST(CalcoloEsempio, CalcolatoDalMotoreERiletto)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_esempio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();

    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    // q = 3.9 on this soil-C site takes the ultimate spectrum below the
    // damage one, which the preparation refuses; 2.5 keeps it above.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.qX = d.Sito.qY = 2.5f;
        d.Opzioni.EseguiBuckling = 1;
        d.Opzioni.NumCombBuckling = 1;
        d.Opzioni.ModiBuckling = 2;
    });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    TContestoCalcolo c(m, lin);
    bool chiusa = false;
    TVistaCalcolo v;
    v.Chiudi = [&] { chiusa = true; };
    std::string caption;
    v.Caption = [&](const std::string& t) { caption = t; };
    {
        TSalvaguardiaRisultati guardia(base);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), v);
        motore.EseguiSenzaAttese();
        for (const auto& r : motore.ListaMsg.Voci())
            EXPECT_NE(r.Livello, LivelloErrore) << r.Testo;
        ASSERT_TRUE(motore.riuscito);
        guardia.Conferma();
    }
    EXPECT_EQ(caption, "Calcolo  :   Nodi : 36 - Elementi beam : 75");
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    ASSERT_TRUE(corlin::FileCalcoloValido(base + SuffissoCalcolo));
    EXPECT_TRUE(fs::exists(base + SuffissoCalcolo + SuffissoBuckling));

    // Read back through a new object on the same file.
    corlin::TDatiCalcoloSEF letto;
    letto.setNomeFileCalcolo(base + SuffissoCalcolo);
    const auto R = letto.GetReazNodi(1, 0);
    double Rz = 0;
    for (std::size_t i = 1; i < R.size(); ++i)
        Rz += R[i][2];
    EXPECT_GT(Rz, 0);
    const auto before = fs::file_size(base + SuffissoCalcolo);

    // A run interrupted in the solver keeps the stored results, and they
    // stay current with the model's solver indices as they were.
    std::vector<int> indici;
    for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
        const auto pn = m.GestioneAste.getPianoNum(g);
        indici.push_back(m.GestioneAste.getIndiceSEF(pn.Piano, pn.Num));
    }
    {
        TSalvaguardiaRisultati guardia(base);
        TMotoreCalcolo* pm = nullptr;
        TVistaCalcolo vi;
        vi.Progresso = [&](int, const std::string&) {
            if (pm && pm->faseCalcolo == TFaseCalcolo::FC_CalcoloMesh)
                pm->Button1Click();
        };
        TMotoreCalcolo motore(PassiCalcoloLineare(c), vi);
        pm = &motore;
        motore.EseguiSenzaAttese();
        EXPECT_FALSE(motore.riuscito);
        EXPECT_TRUE(motore.ListaMsg.PresenzaErrori());
        ConcludiCalcolo(guardia, m, motore.riuscito, 2);
    }
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_EQ(fs::file_size(base + SuffissoCalcolo), before);
    for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
        const auto pn = m.GestioneAste.getPianoNum(g);
        EXPECT_EQ(m.GestioneAste.getIndiceSEF(pn.Piano, pn.Num), indici[static_cast<std::size_t>(g - 1)]);
    }

    // A run that fails in the preparation keeps the stored results.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 3.9f; });
    {
        TSalvaguardiaRisultati guardia(base);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), v);
        motore.Timer1Timer();
        EXPECT_TRUE(motore.ListaMsg.PresenzaErrori());
        EXPECT_FALSE(motore.riuscito);
    }
    EXPECT_TRUE(corlin::FileCalcoloValido(base + SuffissoCalcolo));
    EXPECT_EQ(fs::file_size(base + SuffissoCalcolo), before);
}

// A full disk while the results are written (the temporary result file is
// /dev/full, which answers ENOSPC): the run fails, the header says so rather
// than "Calcolo completato", the list names the archive and the reason, and
// the results of the previous run stay.
TEST(CalcoloEsempio, DiscoPienoNonEUnCalcoloCompletato)
{
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "/dev/full non disponibile";
    }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_disco_pieno";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    TContestoCalcolo c(m, lin);
    c.NomeArchivio = "/progetti/Scuola.mvq";
    {
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    const auto prima = fs::file_size(base + SuffissoCalcolo);

    TSalvaguardiaRisultati guardia(base);
    fs::create_symlink("/dev/full", base + SuffissoCalcolo + ".scrittura");
    std::string intestazione;
    int percentuale = -1;
    TVistaCalcolo v;
    v.Progresso = [&](int p, const std::string& t) {
        percentuale = p;
        intestazione = t;
    };
    TMotoreCalcolo motore(PassiCalcoloLineare(c), v);
    motore.EseguiSenzaAttese();
    EXPECT_FALSE(motore.riuscito);
    EXPECT_EQ(intestazione, "Calcolo non eseguito");
    EXPECT_EQ(percentuale, 0);
    const auto righe = motore.ListaMsg.RigheLista();
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "Impossibile salvare i risultati del calcolo dell'archivio \"/progetti/Scuola.mvq\": disco pieno");
    EXPECT_EQ(righe[1], "Calcolo non eseguito");
    ConcludiCalcolo(guardia, m, motore.riuscito, 2);
    EXPECT_TRUE(corlin::FileCalcoloValido(base + SuffissoCalcolo));
    EXPECT_EQ(fs::file_size(base + SuffissoCalcolo), prima);
}
