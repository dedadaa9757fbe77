// The report editor's rulers and unit box: a tab stop or an indent dragged
// on the ruler is the paragraph's, saved in twips; the unit changes only
// what the scale reads, and is kept in the user's settings.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/vantor/Dialoghi.h"
#include "report/ui/UEditorMain.h"
#include "report/ui/URighello.h"

namespace fs = std::filesystem;
using namespace vantor;
using editorrel::TRighello;

namespace {

std::string LeggiRtfRighelli(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class Righelli : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("righelli-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        // The unit box's settings in this test's own folder.
        const char* v = std::getenv("XDG_CONFIG_HOME");
        if (v)
            vecchiaConfig = v;
        ::setenv("XDG_CONFIG_HOME", (cartella / "config").c_str(), 1);
        auto d = std::make_unique<TDialoghiScriptati>();
        vecchi = InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        InstallaDialoghi(std::move(vecchi));
        if (vecchiaConfig.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", vecchiaConfig.c_str(), 1);
        fs::remove_all(cartella);
    }
    // An RTF of one paragraph with the given paragraph words (A4, margins 2 cm).
    fs::path Rtf(const std::string& paragrafo)
    {
        const fs::path f = cartella / "prova.rtf";
        std::ofstream(f, std::ios::binary)
            << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\paperw11906\\paperh16838"
               "\\margl1134\\margr1134\\margt1134\\margb1134\\pard"
            << paragrafo << " Testo\\tab di prova.\\par}";
        return f;
    }
    // The ruler's x for a length in twips from the text area's left edge.
    static QPoint Punto(const TRighello& r, double twip, bool alto = false)
    {
        return QPoint(static_cast<int>(std::lround(r.XDiTwip(r.Margine1() + twip))), alto ? 3 : r.height() - 4);
    }
    fs::path cartella;
    std::string vecchiaConfig;
    std::unique_ptr<Dialoghi> vecchi;
};

} // namespace

// 1 cm = 1440 / 2.54 = 566.93 twips: a tab stop dragged to 5 cm is 2834.6,
// saved as \tx2835; the drag is one step to undo.
TEST_F(Righelli, TabulazioneTrascinataA5cmSalvataInTwip)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    TRighello& r = *e.SclRVRuler1();
    ASSERT_GT(r.width(), 300);
    EXPECT_DOUBLE_EQ(r.Margine1(), 1134.0);
    EXPECT_EQ(e.cmbUnits()->currentText(), QStringLiteral("cm"));
    e.Editor()->moveCursor(QTextCursor::Start);
    e.AggiornaRighelli();
    ASSERT_TRUE(r.ParagrafoCorrente().tabulazioni.empty());
    // A click at 2 cm sets a tab stop, dragged to 5 cm.
    QTest::mousePress(&r, Qt::LeftButton, {}, Punto(r, 2 * 566.929));
    QTest::mouseMove(&r, Punto(r, 3.5 * 566.929));
    QTest::mouseRelease(&r, Qt::LeftButton, {}, Punto(r, 5 * 566.929));
    ASSERT_EQ(r.ParagrafoCorrente().tabulazioni.size(), 1u);
    EXPECT_NEAR(r.ParagrafoCorrente().tabulazioni[0], 2834.65, 0.1);
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const std::string testo = LeggiRtfRighelli(salvato);
    EXPECT_NE(testo.find("\\tx2835"), std::string::npos) << testo.substr(0, 600);
    // One undo takes the whole drag away.
    e.Editor()->document()->undo();
    EXPECT_TRUE(e.Editor()->textCursor().blockFormat().tabPositions().isEmpty());
}

// The markers stand where the paragraph's \li and \fi put them; the left
// indent dragged to 3 cm (1700.8 twips) is saved as \li1701, the first line
// still 0.5 cm (283.5 twips, \fi-283 read) before it.
TEST_F(Righelli, RientroComeLiESalvato)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("\\li1134\\fi-283\\ri567")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.Editor()->moveCursor(QTextCursor::Start);
    e.AggiornaRighelli();
    TRighello& r = *e.SclRVRuler1();
    EXPECT_NEAR(r.ParagrafoCorrente().sinistro, 1134.0, 1.0);
    EXPECT_NEAR(r.ParagrafoCorrente().primaRiga, -283.0, 1.0);
    EXPECT_NEAR(r.ParagrafoCorrente().destro, 567.0, 1.0);
    QTest::mousePress(&r, Qt::LeftButton, {}, Punto(r, 1134.0));
    QTest::mouseRelease(&r, Qt::LeftButton, {}, Punto(r, 3 * 566.929));
    EXPECT_NEAR(r.ParagrafoCorrente().sinistro, 1700.79, 0.1);
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const std::string testo = LeggiRtfRighelli(salvato);
    EXPECT_NE(testo.find("\\li1701"), std::string::npos) << testo.substr(0, 600);
    EXPECT_NE(testo.find("\\fi-283"), std::string::npos) << testo.substr(0, 600);
    EXPECT_NE(testo.find("\\ri567"), std::string::npos) << testo.substr(0, 600);
}

// Inches: 1440 twips read "1", points 20 twips "1"; the paragraph and the
// document do not change; the next editor opens with the unit kept.
TEST_F(Righelli, UnitaCambiaSoloLaLettura)
{
    {
        TFEditorBrivonMain e;
        ASSERT_TRUE(e.LoadRTF(Rtf("\\li1134")));
        e.Editor()->moveCursor(QTextCursor::Start);
        e.AggiornaRighelli();
        const auto prima = e.SclRVRuler1()->ParagrafoCorrente();
        e.Editor()->document()->setModified(false);
        e.cmbUnits()->setCurrentIndex(e.cmbUnits()->findText(QStringLiteral("pollici")));
        e.cmbUnitsClick();
        EXPECT_EQ(e.SclRVRuler1()->UnitaCorrente(), editorrel::TUnitaRighello::Pollici);
        EXPECT_EQ(e.SclRVRuler2()->UnitaCorrente(), editorrel::TUnitaRighello::Pollici);
        EXPECT_EQ(e.SclRVRuler1()->Etichetta(1440), QStringLiteral("1"));
        EXPECT_EQ(e.SclRVRuler1()->Etichetta(1134), QStringLiteral("0.79"));
        EXPECT_TRUE(e.SclRVRuler1()->ParagrafoCorrente() == prima);
        EXPECT_FALSE(e.Editor()->document()->isModified());
    }
    EXPECT_TRUE(fs::exists(TFEditorBrivonMain::FileImpostazioniEditor()));
    TFEditorBrivonMain e2;
    EXPECT_EQ(e2.cmbUnits()->currentText(), QStringLiteral("pollici"));
    EXPECT_EQ(e2.SclRVRuler1()->UnitaCorrente(), editorrel::TUnitaRighello::Pollici);
    // Twips per unit, by the units' definitions: 1 in = 1440, 1 pt = 20,
    // 1 pica = 12 pt = 240, 1 px at 96 dpi = 15, 1 mm = 56.69.
    struct Caso {
        editorrel::TUnitaRighello u;
        double twip;
    };
    for (const Caso c : {Caso{editorrel::TUnitaRighello::Pollici, 1440}, Caso{editorrel::TUnitaRighello::Punti, 20},
                         Caso{editorrel::TUnitaRighello::Pica, 240}, Caso{editorrel::TUnitaRighello::Pixel, 15},
                         Caso{editorrel::TUnitaRighello::Millimetri, 56.6929},
                         Caso{editorrel::TUnitaRighello::Centimetri, 566.929}})
        EXPECT_NEAR(editorrel::TwipPerUnita(c.u), c.twip, 1e-3);
}

// The selector in the rulers' corner chooses the kind a click adds: twice
// from left gives a right stop, dragged to 5 cm and saved as \tqr\tx2835;
// the ruler reads the kind back from the paragraph.
TEST_F(Righelli, TabulazioneADestraDalSelettore)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    auto* selettore = e.findChild<QToolButton*>(QStringLiteral("RVRulerItemSelector1"));
    ASSERT_NE(selettore, nullptr);
    TRighello& r = *e.SclRVRuler1();
    EXPECT_EQ(r.TipoNuovaTabulazione(), 0);
    QTest::mouseClick(selettore, Qt::LeftButton);
    EXPECT_EQ(r.TipoNuovaTabulazione(), 1);
    QTest::mouseClick(selettore, Qt::LeftButton);
    EXPECT_EQ(r.TipoNuovaTabulazione(), 2);
    e.Editor()->moveCursor(QTextCursor::Start);
    e.AggiornaRighelli();
    QTest::mousePress(&r, Qt::LeftButton, {}, Punto(r, 2 * 566.929));
    QTest::mouseRelease(&r, Qt::LeftButton, {}, Punto(r, 5 * 566.929));
    ASSERT_EQ(r.ParagrafoCorrente().tabulazioni.size(), 1u);
    EXPECT_EQ(r.ParagrafoCorrente().TipoDi(0), 2);
    const auto tab = e.Editor()->textCursor().blockFormat().tabPositions();
    ASSERT_EQ(tab.size(), 1);
    EXPECT_EQ(tab[0].type, QTextOption::RightTab);
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const std::string testo = LeggiRtfRighelli(salvato);
    EXPECT_NE(testo.find("\\tqr\\tx2835"), std::string::npos) << testo.substr(0, 600);
    e.AggiornaRighelli();
    EXPECT_EQ(r.ParagrafoCorrente().TipoDi(0), 2);
    // Four clicks go round to a left stop again.
    QTest::mouseClick(selettore, Qt::LeftButton);
    QTest::mouseClick(selettore, Qt::LeftButton);
    EXPECT_EQ(r.TipoNuovaTabulazione(), 0);
}

// Centre, right and decimal stops beside a left one come back as they were
// read: opened, saved and opened again the file is the same byte for byte.
TEST_F(Righelli, TreTipiDiTabulazioneLettiEScrittiUguali)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("\\tx567\\tqc\\tx2835\\tqr\\tx5670\\tqdec\\tx8505")));
    e.Editor()->moveCursor(QTextCursor::Start);
    e.AggiornaRighelli();
    const auto& p = e.SclRVRuler1()->ParagrafoCorrente();
    ASSERT_EQ(p.tabulazioni.size(), 4u);
    EXPECT_EQ(p.TipoDi(0), 0);
    EXPECT_EQ(p.TipoDi(1), 1);
    EXPECT_EQ(p.TipoDi(2), 2);
    EXPECT_EQ(p.TipoDi(3), 3);
    const fs::path a = cartella / "a.rtf", b = cartella / "b.rtf";
    ASSERT_TRUE(e.SalvaRtf(a));
    const std::string primo = LeggiRtfRighelli(a);
    EXPECT_NE(primo.find("\\tx567\\tqc\\tx2835\\tqr\\tx5670\\tqdec\\tx8505"), std::string::npos) << primo.substr(0, 600);
    TFEditorBrivonMain e2;
    ASSERT_TRUE(e2.LoadRTF(a));
    ASSERT_TRUE(e2.SalvaRtf(b));
    EXPECT_EQ(LeggiRtfRighelli(b), primo);
}

// A stop under a hanging first line reads on the ruler where the file puts
// it (\tx2835 from the text area's edge, not from the line's start) and an
// indent dragged on the ruler leaves it there.
TEST_F(Righelli, TabulazioneConRientroSulRighello)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("\\li1134\\fi-283\\tx2835")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.Editor()->moveCursor(QTextCursor::Start);
    e.AggiornaRighelli();
    TRighello& r = *e.SclRVRuler1();
    ASSERT_EQ(r.ParagrafoCorrente().tabulazioni.size(), 1u);
    EXPECT_NEAR(r.ParagrafoCorrente().tabulazioni[0], 2835.0, 1.0);
    QTest::mousePress(&r, Qt::LeftButton, {}, Punto(r, 1134.0));
    QTest::mouseRelease(&r, Qt::LeftButton, {}, Punto(r, 3 * 566.929));
    e.AggiornaRighelli();
    EXPECT_NEAR(r.ParagrafoCorrente().sinistro, 1701.0, 1.0);
    EXPECT_NEAR(r.ParagrafoCorrente().tabulazioni[0], 2835.0, 1.0);
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const std::string testo = LeggiRtfRighelli(salvato);
    EXPECT_NE(testo.find("\\tx2835\\li1701"), std::string::npos) << testo.substr(0, 600);
}
