// The documents the program writes for the user to read open in its own
// report editor: an RTF bill handed to the desktop's opener started a
// terminal or nothing on a machine with no program for RTF. Other files
// keep the opener installed before; an RTF that cannot be read is said,
// and leaves no editor open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/window/UDocumentiProgramma.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "report/ui/UEditorMain.h"

namespace fs = std::filesystem;

namespace {

TFEditorBrivonMain* EditorAperto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TFEditorBrivonMain*>(w); e && e->isVisible())
            return e;
    return nullptr;
}

} // namespace

TEST(DocumentiProgramma, ComputoNellEditorDelProgrammaAltriAlDesktop)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "documenti_programma";
    fs::create_directories(dir);
    const fs::path rtf = dir / "Archivio.mvq.Computo Cls.RTF";
    std::ofstream(rtf) << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 COMPUTO CALCESTRUZZO\\par Plinti 36,00 mc\\par}";
    const fs::path xlsx = dir / "Isolatori.xlsx";
    std::ofstream(xlsx) << "x";

    std::vector<fs::path> alDesktop;
    auto primaApri = vantor::InstallaApriConProgramma([&](const fs::path& p, bool) {
        alDesktop.push_back(p);
        return true;
    });
    InstallaEditorDocumenti();

    std::string testoVisto;
    bool chiuso = false;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* e = EditorAperto()) {
            testoVisto = e->Editor()->toPlainText().toStdString();
            chiuso = e->close();
        }
    });
    t.start(50);
    EXPECT_TRUE(vantor::EsegueEditor(rtf, false));
    t.stop();
    EXPECT_TRUE(chiuso);
    EXPECT_NE(testoVisto.find("COMPUTO CALCESTRUZZO"), std::string::npos) << testoVisto;
    EXPECT_NE(testoVisto.find("Plinti 36,00 mc"), std::string::npos) << testoVisto;
    EXPECT_TRUE(alDesktop.empty());
    EXPECT_EQ(EditorAperto(), nullptr);

    // A workbook is the desktop's.
    EXPECT_TRUE(vantor::EsegueEditor(xlsx, false));
    ASSERT_EQ(alDesktop.size(), 1u);
    EXPECT_EQ(alDesktop[0], xlsx);

    // A file that is not there: the editor says so and nothing stays open.
    auto scriptati = std::make_unique<vantor::TDialoghiScriptati>();
    auto* visti = scriptati.get();
    auto primaDialoghi = vantor::InstallaDialoghi(std::move(scriptati));
    EXPECT_FALSE(vantor::EsegueEditor(dir / "mancante.rtf", false));
    EXPECT_TRUE(visti->HaMostrato("Impossibile aprire la relazione"));
    vantor::InstallaDialoghi(std::move(primaDialoghi));
    EXPECT_EQ(EditorAperto(), nullptr);
    EXPECT_TRUE(alDesktop.size() == 1u);

    vantor::InstallaApriConProgramma(std::move(primaApri));
}
