// The geotechnical page of the report settings window: the soil columns of
// the model drawn on it, a damaged settings file named with the texts of the
// model kept, and the default texts of each page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor2/Strati.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Geotecnica.h"
#include "report/ui/ImpRel.h"

namespace fs = std::filesystem;

namespace {

// Runs the settings window against a small example model and checks what its geotechnical page
// shows. Before each test the fixture builds a scratch folder, a scripted dialog handler that
// records messages, a model with two soil columns and the parameters tying them together. Each
// test then creates its own window and calls Prepara, so files and model data must be in place
// before that call. The report settings are process-wide globals, so they are reset on both sides
// of a test.
class PaginaGeotecnica : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        // The process id separates parallel runs and the counter separates tests within one
        // process; a leftover folder under a reused id is removed next.
        cartella = fs::path(MOVRA_TEST_TMP) / ("geotecnica-ui-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella / "exe");
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        // Taken before the move: the installed handler is owned elsewhere, and this pointer only
        // observes it until TearDown puts the old one back.
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        nubrel::CreaEdificioEsempio(modello);
        modello.ColonneStratigrafiche->Clear();
        for (const char* nome : {"S1", "S2"}) {
            vantor2::TColStrato c;
            c.Nome = nome;
            c.NumStrati = 2;
            // Layers count from 1, so each column is 200 + 800 = 1000 thick in total.
            c.Strati[1].Val[vantor2::TStrato::Spessore] = 200;
            c.Strati[2].Val[vantor2::TStrato::Spessore] = 800;
            modello.ColonneStratigrafiche->aggiungiColonna(c);
        }
        par.modello = &modello;
        par.nomeFileTmp = (cartella / "Archivio.mvq").string();
        par.nomeArch = "esempio";
        par.pathExe = cartella / "exe";
        report::ImpRelGeo = {};
    }
    void TearDown() override
    {
        vantor::InstallaDialoghi(std::move(vecchi));
        // The global must not keep pointing at a model that is destroyed with the fixture.
        report::InputMovraRel = nullptr;
        report::ImpRelGeo = {};
        fs::remove_all(cartella);
    }
    fs::path cartella;
    nubrel::TInputMovra modello;
    TParametriRelazione par;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
};

} // namespace

TEST_F(PaginaGeotecnica, ColonneStratigraficheDisegnate)
{
    TFImpRel f;
    f.Prepara(par);
    ASSERT_EQ(f.ColonneStrati()->count(), 2);
    EXPECT_EQ(f.ColonneStrati()->itemText(1), QStringLiteral("S2"));
    ASSERT_FALSE(f.ImmagineStrati()->pixmap().isNull());
    EXPECT_EQ(f.ImmagineStrati()->pixmap().width(), 600);
    f.ColonneStrati()->setCurrentIndex(1);
    EXPECT_FALSE(f.ImmagineStrati()->pixmap().isNull());
    // The example has no foundations at the fixed lines: nothing to plan.
    EXPECT_EQ(report::flagAttRelGeo, !report::ImpRelGeo.sPiano.empty());
    EXPECT_FALSE(report::ImpostazioniGeotecnicheAbilitate());
}

TEST_F(PaginaGeotecnica, FileDanneggiatoNominato)
{
    { std::ofstream(cartella / "Archivio.mvq.impGeo", std::ios::binary) << "\x01\xff\xff\xff\x7f"; }
    TFImpRel f;
    // The damaged file is found because its name is nomeFileTmp plus ".impGeo".
    f.Prepara(par);
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_TRUE(dialoghi->HaMostrato("danneggiato"));
    // The page shows the model's default texts.
    std::vector<std::string> premessa;
    report::ScriviPremessaGeotecnica(modello, premessa);
    // Stops here on an empty text, since front() below needs at least one line.
    ASSERT_FALSE(premessa.empty());
    EXPECT_TRUE(f.TestoGeo(0)->toPlainText().startsWith(QString::fromStdString(premessa.front())));
    EXPECT_FALSE(f.TestoGeo(4)->toPlainText().isEmpty());
}
