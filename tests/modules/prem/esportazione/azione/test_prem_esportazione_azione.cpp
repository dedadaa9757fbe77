// "Esporta dati per AssoPREM" from the main window on the lattice-beam test
// model, calculated and with its check records: the progress dialog steps
// once per beam line with "Interrompi" offered, the folder "PREM" holds the
// two lines and "generale.prem" (read back by the independent reader
// riferimenti/leggi_prm.py) and the archive is untouched; a second run
// stopped after the first line, old files consented for deletion, leaves
// the folder as it was and says so.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/window/UFormPrincipale.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "modules/prem/UPreparaDatiPREM.h"
#include "modules/prem/esportazione/modello_prem.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Progresso.h"

namespace fs = std::filesystem;

namespace {

std::string Leggi(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> Contenuto(const fs::path& cartella)
{
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(cartella))
        s.insert(e.path().filename().string() + ":" + Leggi(e.path()));
    return s;
}

// The value of "chiave|..." in the independent reader's output.
std::string Voce(const fs::path& prm, const std::string& chiave)
{
    const std::string comando =
        "python3 " MOVRA_SOURCE_DIR "/tests/modules/prem/riferimenti/leggi_prm.py '" + prm.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    std::string out;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p.get()))
        out += buf;
    if (pclose(p.release()) != 0)
        return "<lettore fallito>";
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(chiave + "|", 0) == 0)
            return l.substr(chiave.size() + 1);
    return "<" + chiave + " mancante>";
}

} // namespace

TEST(AzioneEsportaPrem, DalMenuConAvanzamentoEInterruzione)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("azione-prem-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog", "uscita"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    const std::string archivioPrima = Leggi(archivio);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    app::TAmbienteArchivi a;
    a.pathExe = (radice / "exe").string();
    a.cartellaTemp = (radice / "tmp").string();
    a.nomeProgramma = "movra";
    a.leggiRigaComando = false;
    a.parametri = {archivio.string()};
    {
        auto programma = std::make_unique<TProgrammaMovra>(a);
        auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        // The program's progress dialog set aside for a recording one.
        auto p = std::make_unique<vantor::TProgressoRegistrato>();
        vantor::TProgressoRegistrato* progresso = p.get();
        auto progressoProgramma = vantor::InstallaProgresso(std::move(p));

        // The lattice-beam model in place of the example, calculated and
        // with its check records in the project's working files.
        auto& m = programma->Modello();
        prem_test::CreaModello(m);
        const std::string base = programma->FormGestioneArchivi()->NomeFileTmp();
        corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
        lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
        ASSERT_TRUE(calcrun::CalcolaLineareSenzaFinestra(m, lin, base));
        checkdata::ImpostaNomeFileTmp(base);
        checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);

        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        QAction* azione = w->Azione(QStringLiteral("actEsportaPrem"));
        ASSERT_NE(azione, nullptr);
        azione->setEnabled(true);

        const fs::path uscita = radice / "uscita", cartella = uscita / "PREM";
        dialoghi->file = {uscita};
        azione->trigger();
        for (const auto& mo : dialoghi->mostrati)
            ADD_FAILURE() << mo.testo;
        // Three beam lines (1-2, 2-3 and the concrete 2-4), one step each,
        // "Interrompi" offered and taken away with the dialog.
        const auto& r = progresso->registro;
        const auto trova = [&](const std::string& s) { return std::find(r.begin(), r.end(), s) != r.end(); };
        EXPECT_TRUE(trova("Text:Esportazione dati PREM..."));
        EXPECT_TRUE(trova("Interruzione:1"));
        EXPECT_TRUE(trova("Max:3"));
        for (const char* v : {"Value:1", "Value:2", "Value:3"})
            EXPECT_TRUE(trova(v)) << v;
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.back(), "Close");
        EXPECT_FALSE(progresso->GetShowing());
        const fs::path prm1 = cartella / "00300001.prm", prm2 = cartella / "00300002.prm";
        ASSERT_TRUE(fs::exists(prm1));
        ASSERT_TRUE(fs::exists(prm2));
        ASSERT_TRUE(fs::exists(cartella / "generale.prem"));
        EXPECT_EQ(std::distance(fs::directory_iterator(cartella), fs::directory_iterator{}), 3);
        // Names: the storey's mean level 300 then the line's number; axis
        // spans 600 and 300 with half a 30 cm column at each end.
        EXPECT_EQ(Voce(prm1, "nome"), "00300001");
        EXPECT_EQ(Voce(prm2, "nome"), "00300002");
        EXPECT_EQ(Voce(prm1, "dimensioni"), "600.0 15.0 15.0");
        EXPECT_EQ(Voce(prm2, "dimensioni"), "300.0 15.0 15.0");
        EXPECT_EQ(Leggi(archivio), archivioPrima);

        // Stopped after the first beam line although deletion was granted:
        // nothing deleted, nothing written, the engineer told.
        { std::ofstream(cartella / "vecchia.prm") << "x"; }
        const auto prima = Contenuto(cartella);
        progresso->registro.clear();
        progresso->interrompiAlValore = 1;
        dialoghi->file = {uscita};
        dialoghi->risposte = {vantor::TRisposta::Si};
        azione->trigger();
        EXPECT_TRUE(dialoghi->risposte.empty()); // the deletion was asked
        EXPECT_TRUE(dialoghi->HaMostrato(prem::MsgEsportazionePremInterrotta));
        EXPECT_EQ(Contenuto(cartella), prima);
        EXPECT_FALSE(trova("Value:2"));
        EXPECT_EQ(r.back(), "Close");
        EXPECT_EQ(Leggi(archivio), archivioPrima);

        vantor::InstallaProgresso(std::move(progressoProgramma));
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    TFormSplash::IntervalloSplash = 3000;
    fs::remove_all(radice);
}
