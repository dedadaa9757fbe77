// The report editor's rulers and unit box: a tab stop or an indent dragged
// on the ruler is the paragraph's, saved in twips; the unit changes only
// what the scale reads, and is kept in the user's settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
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
#include "platform/vantor/RtfLettura.h"
#include "report/ui/UEditorDocumento.h"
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

// The place on a ruler of a length in twips from the page's edge, in the
// band between the indents' signs where the margin's edge is taken.
QPoint PuntoMargine(const TRighello& r, double twipDalBordo)
{
    const int p = static_cast<int>(std::lround(r.XDiTwip(twipDalBordo)));
    return r.Orientamento() == Qt::Horizontal ? QPoint(p, r.height() / 2) : QPoint(r.width() / 2, p);
}
void Trascina(TRighello& r, double da, double a)
{
    QTest::mousePress(&r, Qt::LeftButton, {}, PuntoMargine(r, da));
    QTest::mouseMove(&r, PuntoMargine(r, (da + a) / 2));
    QTest::mouseRelease(&r, Qt::LeftButton, {}, PuntoMargine(r, a));
}
QAction* Azione(QWidget& w, const QString& testo)
{
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == testo)
            return a;
    return nullptr;
}

// The left margin dragged from 2 cm to 3 cm (3 x 1440 / 2.54 = 1700.8
// twips) is saved as \margl1701; the drag is one step of the document's
// undo history, in turn with the edits of the text: "Annulla" takes back the
// word typed after it, then the margin (\margl1134 again, the document no
// longer changed), and "Ripeti" gives it back. The text never changes.
TEST_F(Righelli, MargineTrascinatoUnPassoDaAnnullare)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    TRighello& r = *e.SclRVRuler1();
    const QString testo = e.Editor()->toPlainText();
    Trascina(r, 1134.0, 3 * 566.929);
    EXPECT_NEAR(r.Margine1(), 1700.79, 0.1);
    EXPECT_NEAR(e.Impostazioni().margineSx, 3.0, 1e-6);
    EXPECT_NEAR(e.Impostazioni().margineDx, 2.0, 1e-3);
    EXPECT_TRUE(e.Editor()->document()->isModified());
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    std::string rtf = LeggiRtfRighelli(salvato);
    EXPECT_NE(rtf.find("\\margl1701\\margr1134"), std::string::npos) << rtf.substr(0, 400);
    EXPECT_EQ(e.Editor()->toPlainText(), testo);
    // A word typed after the drag is the newer step.
    QTextCursor c(e.Editor()->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" nuova"));
    e.Editor()->setTextCursor(c);
    QAction* annulla = Azione(e, QStringLiteral("Annulla"));
    QAction* ripeti = Azione(e, QStringLiteral("Ripeti"));
    ASSERT_NE(annulla, nullptr);
    ASSERT_NE(ripeti, nullptr);
    ASSERT_TRUE(annulla->isEnabled());
    annulla->trigger();
    EXPECT_EQ(e.Editor()->toPlainText(), testo);
    EXPECT_NEAR(e.Impostazioni().margineSx, 3.0, 1e-6);
    annulla->trigger();
    EXPECT_NEAR(e.Impostazioni().margineSx, 2.0, 1e-3);
    EXPECT_NEAR(r.Margine1(), 1134.0, 0.5);
    EXPECT_EQ(e.Editor()->toPlainText(), testo);
    const fs::path annullato = cartella / "annullato.rtf";
    ASSERT_TRUE(e.SalvaRtf(annullato));
    rtf = LeggiRtfRighelli(annullato);
    EXPECT_NE(rtf.find("\\margl1134\\margr1134"), std::string::npos) << rtf.substr(0, 400);
    ripeti->trigger();
    EXPECT_NEAR(e.Impostazioni().margineSx, 3.0, 1e-6);
    EXPECT_TRUE(e.Editor()->document()->isModified());
}

// The page set in the loaded file is not changed: undone to it, the document
// is no longer marked changed; a click on a margin without moving it is no step.
TEST_F(Righelli, MargineAnnullatoFinoAlSalvato)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    TRighello& r = *e.SclRVRuler1();
    ASSERT_FALSE(e.Editor()->document()->isModified());
    QTest::mouseClick(&r, Qt::LeftButton, {}, PuntoMargine(r, 1134.0));
    EXPECT_FALSE(e.Editor()->document()->isUndoAvailable());
    EXPECT_FALSE(e.Editor()->document()->isModified());
    Trascina(r, r.Lunghezza() - 1134.0, r.Lunghezza() - 2 * 1134.0);
    EXPECT_NEAR(e.Impostazioni().margineDx, 4.0, 1e-3);
    EXPECT_TRUE(e.Editor()->document()->isModified());
    e.Editor()->undo();
    EXPECT_NEAR(e.Impostazioni().margineDx, 2.0, 1e-3);
    EXPECT_FALSE(e.Editor()->document()->isModified());
}

// A margin is stopped before the text area gets narrower than the page setup
// allows (3 cm) or than the paragraph's indents need (the right indent and a
// millimetre): the left margin dragged over the right one of an A4 page
// (21 cm = 11905.5 twips, right margin 1133.9) stops at
// 11905.5 - 1133.9 - 3402 - 56.7 = 7312.9 twips with a 6 cm right indent
// (\ri3402), at 11905.5 - 1133.9 - 1700.8 = 9070.8 without; the right margin
// dragged past the left one stops likewise. The text width is never negative.
TEST_F(Righelli, MargineFermatoPrimaDelRientroEDellAltroMargine)
{
    struct Caso {
        std::string paragrafo;
        double fermo; // twips from the page's left edge
    };
    for (const Caso& k : {Caso{"\\ri3402", 11905.5 - 1133.86 - 3402.0 - 56.69}, Caso{"", 11905.5 - 1133.86 - 1700.79}}) {
        TFEditorBrivonMain e;
        ASSERT_TRUE(e.LoadRTF(Rtf(k.paragrafo)));
        e.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
        e.Editor()->moveCursor(QTextCursor::Start);
        e.AggiornaRighelli();
        TRighello& r = *e.SclRVRuler1();
        EXPECT_NEAR(r.Lunghezza(), 11905.5, 0.5);
        Trascina(r, 1134.0, r.Lunghezza() - 100.0);
        EXPECT_NEAR(r.Margine1(), k.fermo, 1.0) << k.paragrafo;
        const double testo = r.Lunghezza() - r.Margine1() - r.Margine2();
        EXPECT_GT(testo - r.ParagrafoCorrente().sinistro - r.ParagrafoCorrente().destro, 0.0);
        EXPECT_NEAR(e.Impostazioni().margineSx * 1440.0 / 2.54, k.fermo, 1.0);
        e.Editor()->undo();
        EXPECT_NEAR(e.Impostazioni().margineSx, 2.0, 1e-3);
        // The right margin dragged to the page's left edge.
        Trascina(r, r.Lunghezza() - 1134.0, 20.0);
        EXPECT_NEAR(r.Lunghezza() - r.Margine2(), 11905.5 - k.fermo, 1.0) << k.paragrafo;
    }
}

// The vertical ruler's top margin dragged from 2 cm to 3 cm: \margt1701, one
// step to undo; the bottom one stops 3 cm below the top one
// (29.7 cm = 16837.8 twips: 16837.8 - 1133.9 - 1700.8 = 14003.1).
TEST_F(Righelli, MarginiSuperioreEInferioreSulRighelloVerticale)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    TRighello& v = *e.SclRVRuler2();
    EXPECT_NEAR(v.Lunghezza(), 16837.8, 0.5);
    Trascina(v, 1134.0, 3 * 566.929);
    EXPECT_NEAR(e.Impostazioni().margineSup, 3.0, 2e-3);
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const std::string rtf = LeggiRtfRighelli(salvato);
    EXPECT_NE(rtf.find("\\margt1701\\margb1134"), std::string::npos) << rtf.substr(0, 400);
    e.Editor()->undo();
    EXPECT_NEAR(e.Impostazioni().margineSup, 2.0, 1e-3);
    Trascina(v, v.Lunghezza() - 1134.0, 0.0);
    EXPECT_NEAR(v.Lunghezza() - v.Margine2(), 1133.86 + 1700.79, 2.0);
    EXPECT_NEAR(e.Impostazioni().margineInf * 1440.0 / 2.54, 16837.8 - 1133.86 - 1700.79, 2.0);
}

// In the page view both rulers stand over the sheet shown, at its zoom: a
// tab stop at 5 cm (\tx2835) is drawn at the sheet's text area left edge
// plus 5 cm in the preview's pixels, and the top margin's edge 2 cm below
// the sheet's top. The sheet's edges are read from the picture of the view
// (its white paper on the grey ground), its scale from its width (21 cm).
TEST_F(Righelli, RighelliSulFoglioDellaVistaPagine)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("\\tx2835")));
    e.resize(1000, 1000);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.Editor()->moveCursor(QTextCursor::Start);
    e.VistaPagine(true);
    for (int k = 0; k < 100 && !(e.PaginePronte() && e.InVistaPagine()); ++k)
        QTest::qWait(20);
    e.VistaPagine(true);
    auto* vista = e.Pagine()->findChild<QGraphicsView*>();
    ASSERT_NE(vista, nullptr);
    TRighello& r = *e.SclRVRuler1();
    TRighello& v = *e.SclRVRuler2();
    for (int zoom : {0, 50, 75}) {
        if (zoom > 0)
            e.Zoom(zoom);
        QTest::qWait(50);
        QApplication::processEvents();
        const QImage img = vista->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb bianco = qRgb(255, 255, 255);
        int alto = -1;
        for (int y = 0; y < img.height() && alto < 0; ++y)
            if (img.pixel(img.width() / 2, y) == bianco)
                alto = y;
        ASSERT_GE(alto, 0) << zoom;
        int sx = -1, dx = -1;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, alto + 3) == bianco) {
                if (sx < 0)
                    sx = x;
                dx = x;
            }
        ASSERT_GT(dx - sx, 200) << zoom;
        const double pxPerCm = (dx - sx + 1) / 21.0;
        const QPoint origine = vista->viewport()->mapToGlobal(QPoint(0, 0));
        const double attesoTab = origine.x() + sx + (2.0 + 5.0) * pxPerCm;
        ASSERT_EQ(r.ParagrafoCorrente().tabulazioni.size(), 1u);
        const double tab = r.mapToGlobal(QPoint(0, 0)).x() + r.XDiTwip(r.Margine1() + r.ParagrafoCorrente().tabulazioni[0]);
        EXPECT_NEAR(tab, attesoTab, 1.5) << "zoom " << zoom << " foglio " << sx << "-" << dx;
        const double attesoSup = origine.y() + alto + 2.0 * pxPerCm;
        EXPECT_NEAR(v.mapToGlobal(QPoint(0, 0)).y() + v.XDiTwip(v.Margine1()), attesoSup, 1.5) << "zoom " << zoom;
    }
}

// The left edges of the lines of text drawn on page 1 of `rtf` (pixels at
// the screen's resolution, from the sheet's left edge), top to bottom.
std::vector<int> InizioRigheDisegnate(const std::string& rtf)
{
    const RtfDocumento d = LeggiDocumentoRtf(rtf);
    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    const editorrel::TPagina pagina = editorrel::PaginaDi(d.impostazioni);
    editorrel::TImpaginato pagine(doc, pagina);
    QImage img(static_cast<int>(std::ceil(pagina.dimensione.width())), static_cast<int>(std::ceil(pagina.dimensione.height())),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        pagine.DisegnaPagina(p, 1, 1.0, {}, {}, false);
    }
    std::vector<int> inizi;
    int inizio = -1;
    for (int y = 0; y < img.height(); ++y) {
        int primo = -1;
        for (int x = 0; x < img.width() && primo < 0; ++x)
            if (qGray(img.pixel(x, y)) < 128)
                primo = x;
        if (primo >= 0)
            inizio = inizio < 0 ? primo : std::min(inizio, primo);
        else if (inizio >= 0) {
            inizi.push_back(inizio);
            inizio = -1;
        }
    }
    return inizi;
}

// Every line of a paragraph measures its tab stops from the text area's
// edge, as the file does: with the first line indented (\li567\fi567, the
// first line at 2 cm, the next at 1 cm) or hanging (\li1134\fi-283), a tab
// at the start of the first line and of the line after a line break (or a
// wrap: it starts at the left indent alike) takes the text to the stop at
// 5 cm (\tx2835): 2 cm of margin and 5 cm are 7 cm = 264.6 px at 96 dpi on
// the drawn page (and so on the page view, the print and the PDF). Qt alone
// puts the second line's off by the first-line indent (37.8 and 18.9 px).
TEST(TabulazioniRigheSeguenti, StessoArrestoSuPrimaESecondaRiga)
{
    for (const std::string paragrafo : {"\\li567\\fi567\\tx2835", "\\li1134\\fi-283\\tx2835", "\\qj\\li567\\fi567\\tx2835"}) {
        const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\paperw11906\\paperh16838"
                                "\\margl1134\\margr1134\\margt1134\\margb1134\\pard" +
                                paragrafo + "\\tab A prima riga\\line\\tab B seconda riga\\line\\tab C terza\\par}";
        const std::vector<int> inizi = InizioRigheDisegnate(rtf);
        ASSERT_GE(inizi.size(), 3u) << paragrafo;
        const double atteso = (1134.0 + 2835.0) / 1440.0 * 96.0;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(inizi[k], atteso, 2.0) << paragrafo << " riga " << k + 1;
    }
}

// The same paragraph printed as PDF holds each line's text once, in order
// (pdftotext), and the pages' copy keeps every position of the document:
// the heading after it is found on its page as before.
TEST(TabulazioniRigheSeguenti, PdfConIlTestoUnaVolta)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext non installato";
    const fs::path cartella = fs::path(MOVRA_TEST_TMP) / ("tab-pdf-" + std::to_string(::getpid()));
    fs::create_directories(cartella);
    const RtfDocumento d = LeggiDocumentoRtf(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\paperw11906\\paperh16838"
        "\\margl1134\\margr1134\\margt1134\\margb1134\\pard\\li1134\\fi-283\\tx2835 a)\\tab Alfa uno\\line\\tab Beta due"
        "\\line\\tab Gamma tre\\par\\pard Fine.\\par}");
    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    const int fine = doc.toPlainText().indexOf(QStringLiteral("Fine."));
    editorrel::TImpaginato pagine(doc, editorrel::PaginaDi(d.impostazioni));
    EXPECT_EQ(pagine.NumeroPagine(), 1);
    EXPECT_EQ(pagine.PaginaDi(fine), 1);
    const fs::path pdf = cartella / "tab.pdf";
    {
        QPdfWriter w(QString::fromStdString(pdf.string()));
        ASSERT_TRUE(pagine.Stampa(w, d.impostazioni));
    }
    const std::string out = (cartella / "tab.txt").string();
    ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + out + "'").c_str()), 0);
    std::ifstream f(out);
    std::ostringstream t;
    t << f.rdbuf();
    const std::string testo = t.str();
    for (const char* riga : {"Alfa uno", "Beta due", "Gamma tre"}) {
        const auto k = testo.find(riga);
        ASSERT_NE(k, std::string::npos) << riga << "\n" << testo;
        EXPECT_EQ(testo.find(riga, k + 1), std::string::npos) << riga << "\n" << testo;
    }
    EXPECT_LT(testo.find("Alfa uno"), testo.find("Beta due"));
    EXPECT_LT(testo.find("Beta due"), testo.find("Gamma tre"));
    fs::remove_all(cartella);
}

// "Caratteri non stampabili" shows the tab and the spaces in the draft; the
// drawn pages (the page view, the print, the PDF) and the saved file are the
// same with and without it, and the document is not changed.
TEST_F(Righelli, CaratteriNonStampabiliSoloNellaBozza)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("\\tx2835")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const auto pagina = [&e] {
        const editorrel::TPagina pg = editorrel::PaginaDi(e.Impostazioni());
        editorrel::TImpaginato imp(*e.Editor()->document(), pg);
        QImage img(pg.dimensione.toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        imp.DisegnaPagina(p, 1, 1.0, {}, {}, false);
        return img;
    };
    const QImage bozzaSenza = e.Editor()->viewport()->grab().toImage(), paginaSenza = pagina();
    const fs::path a = cartella / "a.rtf", b = cartella / "b.rtf";
    ASSERT_TRUE(e.SalvaRtf(a));
    e.Editor()->document()->setModified(false);
    QAction* segni = Azione(e, QStringLiteral("Caratteri non stampabili"));
    ASSERT_NE(segni, nullptr);
    segni->trigger();
    EXPECT_TRUE(e.MostraCaratteriNonStampabili());
    QApplication::processEvents();
    const QImage bozzaCon = e.Editor()->viewport()->grab().toImage();
    EXPECT_NE(bozzaCon, bozzaSenza);
    EXPECT_EQ(pagina(), paginaSenza);
    EXPECT_FALSE(e.Editor()->document()->isModified());
    ASSERT_TRUE(e.SalvaRtf(b));
    EXPECT_EQ(LeggiRtfRighelli(b), LeggiRtfRighelli(a));
    segni->trigger();
    EXPECT_FALSE(e.MostraCaratteriNonStampabili());
}

// "Paragrafo...": the paragraph's values read from \li1134\fi-283\ri567
// (2 cm, -0.5 cm, 1 cm); the left indent set to 3 cm (1700.8 twips), 6 pt
// before (120 twips), 12 pt after (240), 1.5 lines (\sl360\slmult1: 240 x
// 1.5) and justified are saved as \li1701 \sb120 \sa240 \sl360\slmult1 \qj,
// the tab stop still at 5 cm (\tx2835); one undo gives the file back byte for
// byte. Indents that leave no text or put the first line before the text
// area's edge are refused in Italian and change nothing.
TEST_F(Righelli, DialogoParagrafoSalvatoEAnnullato)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("\\li1134\\fi-283\\ri567\\tx2835")));
    e.Editor()->moveCursor(QTextCursor::Start);
    const auto f = e.FormatoParagrafo();
    EXPECT_NEAR(f.sinistro, 1134, 1.0);
    EXPECT_NEAR(f.primaRiga, -283, 1.0);
    EXPECT_NEAR(f.destro, 567, 1.0);
    EXPECT_EQ(f.interlinea, 100);
    EXPECT_EQ(f.allineamento, Qt::AlignLeft);
    const fs::path a = cartella / "a.rtf", b = cartella / "b.rtf", c = cartella / "c.rtf";
    ASSERT_TRUE(e.SalvaRtf(a));
    auto n = f;
    n.sinistro = 3 * 1440.0 / 2.54;
    n.prima = 6 * 20;
    n.dopo = 12 * 20;
    n.interlinea = 150;
    n.allineamento = Qt::AlignJustify;
    ASSERT_TRUE(e.ApplicaFormatoParagrafo(n));
    ASSERT_TRUE(e.SalvaRtf(b));
    const std::string rtf = LeggiRtfRighelli(b);
    for (const char* parola : {"\\qj", "\\li1701", "\\fi-283", "\\ri567", "\\sb120", "\\sa240", "\\sl360\\slmult1", "\\tx2835"})
        EXPECT_NE(rtf.find(parola), std::string::npos) << parola << "\n" << rtf.substr(0, 600);
    EXPECT_NEAR(e.SclRVRuler1()->ParagrafoCorrente().sinistro, 1700.8, 1.0);
    e.Editor()->undo();
    ASSERT_TRUE(e.SalvaRtf(c));
    EXPECT_EQ(LeggiRtfRighelli(c), LeggiRtfRighelli(a));
    std::string motivo;
    auto larghi = f;
    larghi.sinistro = 10 * 566.929;
    larghi.destro = 8 * 566.929;
    EXPECT_FALSE(e.ApplicaFormatoParagrafo(larghi, &motivo));
    EXPECT_NE(motivo.find("Rientri troppo ampi"), std::string::npos) << motivo;
    auto fuori = f;
    fuori.sinistro = 0;
    fuori.primaRiga = -567;
    EXPECT_FALSE(e.ApplicaFormatoParagrafo(fuori, &motivo));
    EXPECT_NE(motivo.find("oltre il margine sinistro"), std::string::npos) << motivo;
    const auto dopo = e.FormatoParagrafo();
    EXPECT_NEAR(dopo.sinistro, 1134, 1.0);
    EXPECT_NEAR(dopo.destro, 567, 1.0);
}

// In the preview the rulers show the page but a drag on them changes nothing.
TEST_F(Righelli, AnteprimaRighelliFermi)
{
    TFEditorBrivonMain e;
    e.anteprima = true;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    TRighello& r = *e.SclRVRuler1();
    EXPECT_FALSE(r.isEnabled());
    EXPECT_FALSE(e.SclRVRuler2()->isEnabled());
    Trascina(r, 1134.0, 3 * 566.929);
    e.ApplicaMarginiRighello(Qt::Horizontal, 1701, 1134);
    EXPECT_NEAR(e.Impostazioni().margineSx, 2.0, 1e-3);
    EXPECT_NEAR(r.Margine1(), 1134.0, 0.5);
    EXPECT_FALSE(e.Editor()->document()->isModified());
    EXPECT_FALSE(e.Editor()->document()->isUndoAvailable());
}

// A web or mail address typed and ended by a space or a new line becomes a
// link to itself, the comma after it and what follows plain text; a file
// address is left as typed. The link is saved as the RTF link field.
TEST_F(Righelli, IndirizzoDigitatoDiventaCollegamento)
{
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(Rtf("")));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    QTextEdit* ed = e.Editor();
    ed->setFocus();
    ed->moveCursor(QTextCursor::End);
    QTest::keyClicks(ed, QStringLiteral(" vedi www.ntc2018.it, poi file:///etc/passwd e studio@esempio.it"));
    QTest::keyClick(ed, Qt::Key_Return);
    const QString testo = ed->document()->toPlainText();
    const auto formato = [&](const QString& cosa, int dentro) {
        const int p = testo.indexOf(cosa);
        EXPECT_GE(p, 0) << cosa.toStdString();
        QTextCursor c(ed->document());
        c.setPosition(p + dentro + 1);
        return c.charFormat();
    };
    EXPECT_EQ(formato(QStringLiteral("www.ntc2018.it"), 0).anchorHref(), QStringLiteral("http://www.ntc2018.it"));
    EXPECT_EQ(formato(QStringLiteral("www.ntc2018.it"), 13).anchorHref(), QStringLiteral("http://www.ntc2018.it"));
    EXPECT_FALSE(formato(QStringLiteral(", poi"), 0).isAnchor());
    EXPECT_FALSE(formato(QStringLiteral("poi"), 0).isAnchor());
    EXPECT_FALSE(formato(QStringLiteral("file:///etc"), 2).isAnchor());
    EXPECT_EQ(formato(QStringLiteral("studio@esempio.it"), 3).anchorHref(), QStringLiteral("mailto:studio@esempio.it"));
    EXPECT_FALSE(e.CollegaIndirizzoDigitato()); // at the start of the new line: no word
    EXPECT_TRUE(TFEditorBrivonMain::IndirizzoDellaParola(QStringLiteral("https://x.it/a?b=1")) == QStringLiteral("https://x.it/a?b=1"));
    EXPECT_TRUE(TFEditorBrivonMain::IndirizzoDellaParola(QStringLiteral("www.")).isEmpty());
    EXPECT_TRUE(TFEditorBrivonMain::IndirizzoDellaParola(QStringLiteral("http://a\"b")).isEmpty());
    const fs::path salvato = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const std::string rtf = LeggiRtfRighelli(salvato);
    EXPECT_NE(rtf.find("HYPERLINK \"http://www.ntc2018.it\""), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("HYPERLINK \"mailto:studio@esempio.it\""), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("HYPERLINK \"file:"), std::string::npos) << rtf;
}

// The previous and next buttons move from link to link (a link in two runs
// of different looks is one), and with the search button they find the
// selected text again, down and up.
TEST_F(Righelli, CollegamentoSuccessivoETrovaAncora)
{
    const fs::path f = cartella / "link.rtf";
    std::ofstream(f, std::ios::binary)
        << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard Testo di prova, "
           "{\\field{\\*\\fldinst HYPERLINK \"http://a.it\"}{\\fldrslt primo {\\b link}}} e prova "
           "{\\field{\\*\\fldinst HYPERLINK \"mailto:b@c.it\"}{\\fldrslt secondo}} fine prova.\\par}";
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const QString testo = e.Editor()->toPlainText();
    e.Editor()->moveCursor(QTextCursor::Start);
    e.srvtwSearchClickButton(4);
    EXPECT_EQ(e.Editor()->textCursor().position(), testo.indexOf(QStringLiteral("primo")));
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(2));
    EXPECT_EQ(e.Editor()->textCursor().position(), testo.indexOf(QStringLiteral("secondo")));
    EXPECT_FALSE(e.SRichViewEdit1VMenuClickButton(2));
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(0));
    EXPECT_EQ(e.Editor()->textCursor().position(), testo.indexOf(QStringLiteral("primo")));
    // The word "prova" selected, then found again.
    QTextCursor c(e.Editor()->document());
    c.setPosition(testo.indexOf(QStringLiteral("prova")));
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    e.Editor()->setTextCursor(c);
    e.srvtwSearchClickButton(5);
    EXPECT_EQ(e.VToolButtonIndex, 5);
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(2));
    EXPECT_EQ(e.Editor()->textCursor().selectionStart(), testo.indexOf(QStringLiteral("prova"), testo.indexOf(QStringLiteral("prova")) + 1));
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(2));
    EXPECT_EQ(e.Editor()->textCursor().selectionStart(), testo.lastIndexOf(QStringLiteral("prova")));
    EXPECT_FALSE(e.SRichViewEdit1VMenuClickButton(2));
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(0));
    EXPECT_EQ(e.Editor()->textCursor().selectedText(), QStringLiteral("prova"));
}

// A wrapped second line: a hanging paragraph (\li1134\fi-283) of about a
// line and a fifth, a tab to the stop at 12 cm (\tx6804) on its second line:
// the text after it starts at 2 cm of margin + 12 cm = 14 cm = 529.1 px (Qt
// alone: 0.5 cm further, 18.9 px). The place is read from the drawn page as
// the end of the widest gap on the line.
TEST(TabulazioniRigheSeguenti, RigaAndataACapo)
{
    std::string testo;
    for (int k = 0; k < 16; ++k)
        testo += "parola ";
    const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\paperw11906\\paperh16838"
                            "\\margl1134\\margr1134\\margt1134\\margb1134\\pard\\li1134\\fi-283\\tx6804 " +
                            testo + "breve\\tab Dopo\\par}";
    const RtfDocumento d = LeggiDocumentoRtf(rtf);
    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    const editorrel::TPagina pagina = editorrel::PaginaDi(d.impostazioni);
    editorrel::TImpaginato pagine(doc, pagina);
    QImage img(pagina.dimensione.toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        pagine.DisegnaPagina(p, 1, 1.0, {}, {}, false);
    }
    // The bands of rows holding text, and in the second the column after its widest gap.
    std::vector<std::pair<int, int>> bande;
    int da = -1;
    for (int y = 0; y < img.height(); ++y) {
        bool scuro = false;
        for (int x = 0; x < img.width() && !scuro; ++x)
            scuro = qGray(img.pixel(x, y)) < 128;
        if (scuro && da < 0)
            da = y;
        if (!scuro && da >= 0) {
            bande.emplace_back(da, y);
            da = -1;
        }
    }
    ASSERT_EQ(bande.size(), 2u);
    std::vector<bool> colonna(img.width(), false);
    for (int y = bande[1].first; y < bande[1].second; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                colonna[x] = true;
    int ultimo = -1, gap = 0, dopo = -1;
    for (int x = 0; x < img.width(); ++x) {
        if (!colonna[x])
            continue;
        if (ultimo >= 0 && x - ultimo > gap) {
            gap = x - ultimo;
            dopo = x;
        }
        ultimo = x;
    }
    EXPECT_GT(gap, 100);
    EXPECT_NEAR(dopo, (1134.0 + 6804.0) / 1440.0 * 96.0, 2.0);
}

} // namespace
