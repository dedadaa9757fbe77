// The report editor: its document engine (RTF <-> rich text, pages) without
// the window, and the window's commands offscreen.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QTimer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/RtfScrittura.h"
#include "report/ui/UEditorDocumento.h"
#include "report/ui/UEditorMain.h"

Q_GUI_EXPORT int qt_defaultDpiX();

namespace fs = std::filesystem;
using namespace vantor;

namespace {

std::string LeggiTutto(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void ScriviTutto(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// A face, size and weight; the other attributes as a new run has them.
RtfFormatoCarattere Carattere(RtfFont font, int dimensione, bool grassetto = false)
{
    RtfFormatoCarattere f;
    f.font = font;
    f.dimensione = dimensione;
    f.grassetto = grassetto;
    return f;
}

RtfParagrafo ParagrafoDi(const std::string& testo, RtfFormatoCarattere f = {}, int allineamento = 0)
{
    RtfParagrafo p;
    p.allineamento = allineamento;
    p.elementi.emplace_back(RtfRun{testo, f});
    return p;
}

std::vector<uint8_t> PngDi(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return {b.begin(), b.end()};
}

// A short report: a title page, a page break, a chapter with formatted
// text, a picture and a table.
RtfDocumento RelazioneProva()
{
    RtfDocumento d;
    d.impostazioni.intestazione = "RELAZIONE DI CALCOLO - Comune di Prova";
    d.impostazioni.numeriPagina = true;
    d.impostazioni.intestazionePrimaPagina = false;
    d.blocchi.emplace_back(ParagrafoDi("Relazione di calcolo strutturale", Carattere(RtfFont::Arial, 20, true), 2));
    d.blocchi.emplace_back(ParagrafoDi("Edificio residenziale in c.a.", Carattere(RtfFont::Arial, 14), 2));
    d.blocchi.emplace_back(RtfSaltoPagina{});
    RtfParagrafo cap = ParagrafoDi("1 Introduzione", Carattere(RtfFont::TimesNewRoman, 14, true));
    cap.livelloSommario = 1;
    cap.segnalibro = 1;
    cap.tieniConSeguente = true;
    d.blocchi.emplace_back(cap);
    d.sommario.push_back({"1 Introduzione", 1, 1});
    RtfParagrafo testo;
    testo.allineamento = 3;
    testo.rientroSinistro = 567;
    testo.interlinea = 150;
    testo.tabulazioniCm = {3.0};
    testo.elementi.emplace_back(RtfRun{"La struttura\tè ", {}});
    RtfFormatoCarattere g{};
    g.grassetto = true;
    g.colore = clRed;
    testo.elementi.emplace_back(RtfRun{"verificata", g});
    RtfFormatoCarattere s = Carattere(RtfFont::TimesNewRoman, 8);
    s.pedice = true;
    testo.elementi.emplace_back(RtfRun{"d", s});
    testo.elementi.emplace_back(RtfRun{" secondo le norme.\nA capo nella riga.", {}});
    d.blocchi.emplace_back(testo);
    RtfParagrafo fig;
    fig.allineamento = 2;
    RtfImmagine im;
    im.png = PngDi(60, 30);
    im.larghezzaPx = 60;
    im.altezzaPx = 30;
    im.scala = 50;
    fig.elementi.emplace_back(im);
    d.blocchi.emplace_back(fig);
    RtfTabella t;
    for (int r = 0; r < 3; ++r) {
        RtfRiga riga;
        riga.intestazione = r == 0;
        for (int k = 0; k < 3; ++k) {
            RtfCella c;
            c.larghezza = 1200 + 300 * k;
            c.allineamento = k == 0 ? 0 : 2;
            c.sfondo = r == 0 ? 0xC0C0C0 : clNone;
            c.unioneVerticaleInizio = r == 1 && k == 2;
            c.unioneVerticaleSegue = r == 2 && k == 2;
            if (!c.unioneVerticaleSegue)
                c.runs.push_back(
                    {r == 0 ? "Piano" : std::to_string(r * 10 + k), Carattere(RtfFont::TimesNewRoman, 8, r == 0)});
            riga.celle.push_back(c);
        }
        t.righe.push_back(riga);
    }
    d.blocchi.emplace_back(t);
    d.blocchi.emplace_back(ParagrafoDi("Fine del capitolo."));
    return d;
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("editor-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella);
        auto d = std::make_unique<TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        InstallaDialoghi(std::move(vecchi));
        fs::remove_all(cartella);
    }
    fs::path cartella;
    TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<Dialoghi> vecchi;
};

// The title page ends where the report asked: the introduction starts the
// second page, each page holds its own text.
TEST_F(Editor, PaginaDelTitoloPoiIntroduzione)
{
    const std::string rtf = "{\\rtf1\\ansi\\pard\\qc{\\fs40 Relazione di calcolo}\\par\\pard\\page"
                            "\\pard{\\b 1 Introduzione}\\par\\pard Testo della premessa.\\par}";
    QTextDocument doc;
    editorrel::DocumentoInTesto(LeggiDocumentoRtf(rtf), doc);
    const editorrel::TImpaginato pagine(doc, editorrel::PaginaDi({}));
    ASSERT_EQ(pagine.NumeroPagine(), 2);
    EXPECT_EQ(pagine.TestoPagina(1), QStringLiteral("Relazione di calcolo"));
    EXPECT_EQ(pagine.TestoPagina(2), QStringLiteral("1 Introduzione\nTesto della premessa."));

    // The window shows the same two pages.
    const fs::path f = cartella / "titolo.rtf";
    ScriviTutto(f, rtf);
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    EXPECT_EQ(e.NumeroPagine(), 2);
    e.VistaPagine(true);
    e.VaiAPagina(2);
    EXPECT_EQ(e.PaginaCorrente(), 2);
}

// Breaks before a table and a long text that runs over a page: the pages
// follow the paper, with no page lost or doubled.
TEST_F(Editor, PagineDiTestoLungoETabelle)
{
    RtfDocumento d;
    for (int i = 0; i < 120; ++i)
        d.blocchi.emplace_back(ParagrafoDi("Riga " + std::to_string(i + 1)));
    d.blocchi.emplace_back(RtfSaltoPagina{});
    d.blocchi.emplace_back(RelazioneProva().blocchi[6]); // the table
    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    const editorrel::TImpaginato pagine(doc, editorrel::PaginaDi({}));
    const int n = pagine.NumeroPagine();
    ASSERT_GE(n, 3);
    // Every line is on exactly one page, in order.
    QStringList tutte;
    for (int p = 1; p <= n; ++p)
        tutte << pagine.TestoPagina(p).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(tutte.size(), 120);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(tutte[i], QStringLiteral("Riga %1").arg(i + 1));
    // The table opens the last page alone.
    EXPECT_TRUE(pagine.TestoPagina(n).startsWith(QStringLiteral("Piano"))) << pagine.TestoPagina(n).toStdString();
    EXPECT_FALSE(pagine.TestoPagina(n).contains(QStringLiteral("Riga")));
}

// Rich text back to the writer's model: what was read is written again
// with its formatting, pictures, tables and page breaks.
TEST_F(Editor, DocumentoTestoDocumento)
{
    const RtfDocumento d = RelazioneProva();
    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    const RtfDocumento r = editorrel::TestoInDocumento(doc, d.impostazioni);
    EXPECT_EQ(ScriviRtf(r), ScriviRtf(d));
}

// The title names the archive the report belongs to, not the working file
// the report run wrote, nor the editor's internal name.
TEST_F(Editor, TitoloColNomeDellArchivio)
{
    const fs::path f = cartella / "Archivio.mvq.Relazione.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    e.NomeDocumento = "Scuola.mvq";
    ASSERT_TRUE(e.LoadRTF(f));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Editor relazione - Scuola.mvq"));
    QTextCursor c(e.Editor()->document());
    c.insertText(QStringLiteral("x"));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Editor relazione - Scuola.mvq (*)"));
    TFEditorBrivonMain senzaNome;
    ASSERT_TRUE(senzaNome.LoadRTF(f));
    EXPECT_EQ(senzaNome.windowTitle(), QStringLiteral("Editor relazione - Archivio.mvq.Relazione.rtf"));
}

// Saved from the editor, the file reopens the same in our reader and in
// the editor, and LibreOffice opens it with the page break in place.
TEST_F(Editor, SalvataRiapertaUguale)
{
    const fs::path orig = cartella / "relazione.rtf";
    ScriviTutto(orig, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(orig));
    // An edit: a word in bold at the end of the last paragraph.
    QTextCursor c(e.Editor()->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat g;
    g.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral(" Aggiunta"), g);
    const fs::path a = cartella / "a.rtf";
    ASSERT_TRUE(e.SalvaRtf(a));
    const RtfDocumento letto = LeggiDocumentoRtf(LeggiTutto(a));
    // Title page, break, chapter as written; the picture keeps its PNG.
    ASSERT_GE(letto.blocchi.size(), 8u);
    EXPECT_TRUE(std::holds_alternative<RtfSaltoPagina>(letto.blocchi[2]));
    // The heading stays with its text, the text is free.
    EXPECT_TRUE(std::get<RtfParagrafo>(letto.blocchi[3]).tieniConSeguente);
    EXPECT_FALSE(std::get<RtfParagrafo>(letto.blocchi[4]).tieniConSeguente);
    const auto& fig = std::get<RtfParagrafo>(letto.blocchi[5]);
    ASSERT_EQ(fig.elementi.size(), 1u);
    EXPECT_EQ(std::get<RtfImmagine>(fig.elementi[0]).png, PngDi(60, 30));
    EXPECT_EQ(std::get<RtfImmagine>(fig.elementi[0]).scala, 50);
    const auto& fine = std::get<RtfParagrafo>(letto.blocchi.back());
    ASSERT_EQ(fine.elementi.size(), 2u);
    EXPECT_EQ(std::get<RtfRun>(fine.elementi[1]).testo, " Aggiunta");
    EXPECT_TRUE(std::get<RtfRun>(fine.elementi[1]).formato.grassetto);
    // Reopened and saved again: the same file.
    TFEditorBrivonMain e2;
    ASSERT_TRUE(e2.LoadRTF(a));
    const fs::path b = cartella / "b.rtf";
    ASSERT_TRUE(e2.SalvaRtf(b));
    EXPECT_EQ(LeggiTutto(b), LeggiTutto(a));

    if (std::system("command -v soffice >/dev/null 2>&1") != 0 || std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice o pdftotext non installati";
    }
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + a.string() + "' >'" + (cartella / "lo.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << LeggiTutto(cartella / "lo.log");
    const std::string txt = (cartella / "a.txt").string();
    ASSERT_EQ(std::system(("pdftotext '" + (cartella / "a.pdf").string() + "' '" + txt + "'").c_str()), 0);
    // pdftotext ends each page with a form feed.
    const std::string t = LeggiTutto(txt);
    const auto ff = t.find('\f');
    ASSERT_NE(ff, std::string::npos);
    EXPECT_NE(t.substr(0, ff).find("Relazione di calcolo strutturale"), std::string::npos);
    EXPECT_EQ(t.substr(0, ff).find("Introduzione"), std::string::npos);
    EXPECT_NE(t.substr(ff).find("1 Introduzione"), std::string::npos);
    EXPECT_NE(t.substr(ff).find("Aggiunta"), std::string::npos);
}

TEST_F(Editor, TrovaESostituisci)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Trave T1, trave T2.\nPilastro P1 sotto la trave."));
    EXPECT_EQ(editorrel::SostituisciTutto(doc, QStringLiteral("trave"), QStringLiteral("travetrave"), 0), 3);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("travetrave T1, travetrave T2.\nPilastro P1 sotto la travetrave."));
    // One step of undo takes them all back.
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Trave T1, trave T2.\nPilastro P1 sotto la trave."));
    EXPECT_EQ(editorrel::SostituisciTutto(doc, QStringLiteral("trave"), QStringLiteral("x"), QTextDocument::FindCaseSensitively), 2);
    EXPECT_EQ(editorrel::SostituisciTutto(doc, QStringLiteral("P"), QStringLiteral("Q"), QTextDocument::FindWholeWords), 0);
    EXPECT_EQ(editorrel::SostituisciTutto(doc, QString(), QStringLiteral("Q"), 0), 0);

    TFEditorBrivonMain e;
    e.Editor()->setPlainText(QStringLiteral("uno due tre due"));
    EXPECT_TRUE(e.Trova(QStringLiteral("due")));
    EXPECT_EQ(e.Editor()->textCursor().selectionStart(), 4);
    EXPECT_TRUE(e.Trova(QStringLiteral("due")));
    EXPECT_EQ(e.Editor()->textCursor().selectionStart(), 12);
    EXPECT_FALSE(e.Trova(QStringLiteral("quattro")));
    EXPECT_EQ(e.Editor()->textCursor().selectionStart(), 12);
}

// Font, size, paragraph commands act on the selection, reach the saved
// file, and undo takes them back.
TEST_F(Editor, FormatoCarattereEParagrafo)
{
    TFEditorBrivonMain e;
    e.Editor()->setPlainText(QStringLiteral("Prima riga\nSeconda riga"));
    QTextCursor c(e.Editor()->document());
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    e.Editor()->setTextCursor(c);
    EXPECT_TRUE(e.ApplicaDimensione(QStringLiteral("16")));
    EXPECT_FALSE(e.ApplicaDimensione(QStringLiteral("16pt")));
    EXPECT_FALSE(e.ApplicaDimensione(QStringLiteral("0")));
    e.ApplicaFont(QStringLiteral("Courier New"));
    e.ApplicaAllineamento(Qt::AlignHCenter);
    e.ApplicaInterlinea(200);
    e.CambiaRientro(2);
    e.CambiaRientro(-5); // never left of the margin
    const RtfDocumento d = e.Documento();
    ASSERT_EQ(d.blocchi.size(), 2u);
    const auto& p = std::get<RtfParagrafo>(d.blocchi[0]);
    EXPECT_EQ(p.allineamento, 2);
    EXPECT_EQ(p.interlinea, 200);
    EXPECT_EQ(p.rientroSinistro, 0);
    const auto& r = std::get<RtfRun>(p.elementi[0]);
    EXPECT_EQ(r.testo, "Prima");
    EXPECT_EQ(r.formato.dimensione, 16);
    EXPECT_EQ(r.formato.font, RtfFont::CourierNew);
    EXPECT_EQ(std::get<RtfRun>(p.elementi[1]).formato.font, RtfFont::TimesNewRoman);
    // A page break before the second line.
    c.movePosition(QTextCursor::NextBlock);
    e.Editor()->setTextCursor(c);
    const int prima = e.NumeroPagine();
    e.InserisciSaltoPagina();
    EXPECT_EQ(e.NumeroPagine(), prima + 1);
    e.Editor()->undo();
    EXPECT_EQ(e.NumeroPagine(), prima);
}

// Zoom of the page view, printing to PDF with one sheet a page, and the
// "Salva PDF" button's message.
TEST_F(Editor, ZoomStampaEPdf)
{
    const fs::path orig = cartella / "relazione.rtf";
    ScriviTutto(orig, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(orig));
    e.N751Click();
    EXPECT_TRUE(e.InVistaPagine());
    EXPECT_EQ(e.ZoomCorrente(), 75);
    e.Zoom(200);
    EXPECT_EQ(e.ZoomCorrente(), 200);
    QPrinter pr(QPrinter::HighResolution);
    pr.setOutputFormat(QPrinter::PdfFormat);
    const fs::path pdf = cartella / "stampa.pdf";
    pr.setOutputFileName(QString::fromStdString(pdf.string()));
    e.StampaSu(pr);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(LeggiTutto(pdf).substr(0, 5), "%PDF-");
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string txt = (cartella / "stampa.txt").string();
        ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt + "'").c_str()), 0);
        const std::string t = LeggiTutto(txt);
        const auto ff = t.find('\f');
        ASSERT_NE(ff, std::string::npos) << t;
        // The title page carries no header; the second carries it and its number.
        EXPECT_EQ(t.substr(0, ff).find("RELAZIONE DI CALCOLO - Comune"), std::string::npos);
        EXPECT_NE(t.substr(ff).find("RELAZIONE DI CALCOLO - Comune di Prova"), std::string::npos);
        EXPECT_NE(t.substr(ff).find("Pag. 2"), std::string::npos);
        EXPECT_EQ(static_cast<int>(std::count(t.begin(), t.end(), '\f')), e.NumeroPagine());
    }
}

// "Salva PDF": the file chosen (".pdf" added when it has no extension) is a
// PDF with the pages as printed, header and page numbers included; a folder
// that cannot be written is reported.
TEST_F(Editor, SalvaPdf)
{
    const fs::path orig = cartella / "relazione.rtf";
    ScriviTutto(orig, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(orig));
    ASSERT_GT(e.NumeroPagine(), 1);
    const fs::path pdf = cartella / "relazione.pdf";
    dialoghi->file.push_back(cartella / "relazione");
    const auto n = dialoghi->mostrati.size();
    e.SpeedButton74Click();
    EXPECT_EQ(dialoghi->mostrati.size(), n);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(LeggiTutto(pdf).substr(0, 5), "%PDF-");
    for (const auto& f : fs::directory_iterator(cartella))
        EXPECT_EQ(f.path().string().find(".parziale"), std::string::npos) << f.path();
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) {
        const std::string info = (cartella / "info.txt").string();
        ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + info + "'").c_str()), 0);
        const std::string t = LeggiTutto(info);
        const auto k = t.find("Pages:");
        ASSERT_NE(k, std::string::npos) << t;
        EXPECT_EQ(std::stoi(t.substr(k + 6)), e.NumeroPagine());
        EXPECT_NE(t.find("A4"), std::string::npos) << t;
    }
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string txt = (cartella / "pdf.txt").string();
        ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt + "'").c_str()), 0);
        const std::string t = LeggiTutto(txt);
        EXPECT_NE(t.find("RELAZIONE DI CALCOLO - Comune di Prova"), std::string::npos);
        EXPECT_NE(t.find("Pag. 2"), std::string::npos);
    }
    // Cancelled: nothing written, nothing said.
    fs::remove(pdf);
    e.SpeedButton74Click();
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(dialoghi->mostrati.size(), n);
    // A folder that does not exist: reported, nothing left behind.
    EXPECT_FALSE(e.SalvaPdf(cartella / "manca" / "r.pdf"));
    ASSERT_EQ(dialoghi->mostrati.size(), n + 1);
    EXPECT_NE(dialoghi->mostrati.back().testo.find("Impossibile salvare il file PDF"), std::string::npos);
    EXPECT_TRUE(e.SalvaPdf(pdf));
    EXPECT_EQ(LeggiTutto(pdf).substr(0, 5), "%PDF-");
}

TEST_F(Editor, FileDanneggiatoNonCambiaIlDocumento)
{
    const fs::path f = cartella / "rotto.rtf";
    ScriviTutto(f, "{\\rtf1 testo troncato");
    TFEditorBrivonMain e;
    e.Editor()->setPlainText(QStringLiteral("resta"));
    EXPECT_FALSE(e.LoadRTF(f));
    EXPECT_EQ(e.Editor()->toPlainText(), QStringLiteral("resta"));
    ASSERT_FALSE(dialoghi->mostrati.empty());
    EXPECT_NE(dialoghi->mostrati.back().testo.find("troncato"), std::string::npos);
}

// The title page's boxes and text boxes live through the editor: shown on
// their page where the report placed them, and saved back unchanged.
TEST_F(Editor, FormeDelFrontespizioMostrateESalvate)
{
    RtfDocumento d = RelazioneProva();
    RtfForma box;
    box.tipo = RtfForma::Tipo::TestoBox;
    box.x1 = 2.0, box.y1 = 1.0, box.x2 = 12.0, box.y2 = 4.0;
    box.riempito = true;
    box.coloreRiempimento = 0x00FF00; // green, as TColor is 0x00BBGGRR
    box.testo = {{"Committente: Comune di Prova", Carattere(RtfFont::Arial, 12, true)}};
    // Anchored to the paragraph: the editor keeps them before its text.
    auto& el = std::get<RtfParagrafo>(d.blocchi[1]).elementi;
    el.insert(el.begin(), box);

    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    EXPECT_EQ(ScriviRtf(editorrel::TestoInDocumento(doc, d.impostazioni)), ScriviRtf(d));

    // Page 1 drawn at the page's own size: the box's fill shows 3 cm right
    // of the margin and 1 cm below the second paragraph's top.
    const editorrel::TPagina pagina = editorrel::PaginaDi(d.impostazioni);
    editorrel::TImpaginato imp(doc, pagina);
    QImage img(pagina.dimensione.toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        imp.DisegnaPagina(p, 1, 1.0, {}, {}, false);
    }
    const double pxCm = pagina.dimensione.width() / 21.0;
    int verdi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(0, 0xFF, 0))
                ++verdi;
    // Most of the 10 x 3 cm box is fill (the text covers a little of it).
    EXPECT_GT(verdi, static_cast<int>(0.8 * 10 * 3 * pxCm * pxCm));
    EXPECT_LT(verdi, static_cast<int>(1.01 * 10 * 3 * pxCm * pxCm));
    const QPoint dentro(static_cast<int>(pagina.margineSx + 11.5 * pxCm), -1);
    int primaRiga = -1;
    for (int y = 0; y < img.height() && primaRiga < 0; ++y)
        if (img.pixel(dentro.x(), y) == qRgb(0, 0xFF, 0))
            primaRiga = y;
    EXPECT_GT(primaRiga, static_cast<int>(pagina.margineSup + 1.0 * pxCm));
    // Not on the second page.
    QImage img2(pagina.dimensione.toSize(), QImage::Format_RGB32);
    img2.fill(Qt::white);
    {
        QPainter p(&img2);
        imp.DisegnaPagina(p, 2, 1.0, {}, {}, false);
    }
    for (int y = 0; y < img2.height(); y += 3)
        ASSERT_NE(img2.pixel(dentro.x(), y), qRgb(0, 0xFF, 0));

    // Through the window's file road too.
    const fs::path f = cartella / "frontespizio.rtf";
    ScriviTutto(f, ScriviRtf(d));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    const fs::path s = cartella / "salvata.rtf";
    ASSERT_TRUE(e.SalvaRtf(s));
    const RtfDocumento letto = LeggiDocumentoRtf(LeggiTutto(s));
    const auto& p = std::get<RtfParagrafo>(letto.blocchi[1]);
    ASSERT_EQ(p.elementi.size(), 2u);
    const auto& b = std::get<RtfForma>(p.elementi[0]);
    EXPECT_EQ(b.testo.at(0).testo, "Committente: Comune di Prova");
    EXPECT_EQ(b.coloreRiempimento, 0x00FF00u);
}

// A report table whose heading joins cells across columns (a row of fewer,
// wider cells) shows each cell over the columns it covers and is saved
// back with the same rows and widths.
TEST_F(Editor, TabellaConCelleUniteInOrizzontale)
{
    RtfDocumento d;
    RtfTabella t;
    auto cella = [](int w, const std::string& s, bool inizio = false, bool segue = false) {
        RtfCella c;
        c.larghezza = w;
        if (!s.empty())
            c.runs.push_back({s, {}});
        c.unioneVerticaleInizio = inizio;
        c.unioneVerticaleSegue = segue;
        return c;
    };
    // | Piano (2 rows) | Spostamenti (2 columns) |
    // |                |   dx     |    dy        |
    // |   1            |  0.12    |   0.30       |
    t.righe.push_back({true, {cella(1500, "Piano", true), cella(3000, "Spostamenti")}});
    t.righe.push_back({true, {cella(1500, "", false, true), cella(1500, "dx"), cella(1500, "dy")}});
    t.righe.push_back({false, {cella(1500, "1"), cella(1500, "0.12"), cella(1500, "0.30")}});
    d.blocchi.emplace_back(t);
    d.blocchi.emplace_back(ParagrafoDi("Fine."));

    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    QTextTable* tab = nullptr;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd() && !tab; ++it)
        tab = qobject_cast<QTextTable*>(it.currentFrame());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->columns(), 3);
    EXPECT_EQ(tab->cellAt(0, 1).columnSpan(), 2);
    EXPECT_EQ(tab->cellAt(0, 0).rowSpan(), 2);
    EXPECT_EQ(tab->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("dy"));
    EXPECT_EQ(ScriviRtf(editorrel::TestoInDocumento(doc, d.impostazioni)), ScriviRtf(d));
}

// The table commands at the caret, and what they leave in the saved file.
TEST_F(Editor, ComandiTabella)
{
    const fs::path f = cartella / "tabella.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    // Outside a table every command refuses.
    EXPECT_FALSE(e.TabellaInserisciRiga(true));
    EXPECT_FALSE(e.TabellaElimina());
    QTextTable* t = nullptr;
    for (auto it = e.Editor()->document()->rootFrame()->begin(); !it.atEnd() && !t; ++it)
        t = qobject_cast<QTextTable*>(it.currentFrame());
    ASSERT_NE(t, nullptr);
    e.Editor()->setTextCursor(t->cellAt(1, 0).firstCursorPosition());
    EXPECT_TRUE(e.TabellaInserisciRiga(true));
    EXPECT_TRUE(e.TabellaInserisciColonna(true));
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->columns(), 4);
    // The new column is as wide as the one it was added beside.
    const auto w = t->format().columnWidthConstraints();
    ASSERT_EQ(w.size(), 4);
    EXPECT_DOUBLE_EQ(w[1].rawValue(), w[0].rawValue());
    // Two heading cells joined, then split again.
    QTextCursor sel = t->cellAt(0, 0).firstCursorPosition();
    sel.setPosition(t->cellAt(0, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    e.Editor()->setTextCursor(sel);
    EXPECT_TRUE(e.TabellaUnisciCelle());
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
    e.Editor()->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    EXPECT_TRUE(e.TabellaDividiCella());
    EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 1);
    e.Editor()->setTextCursor(t->cellAt(2, 1).firstCursorPosition());
    EXPECT_TRUE(e.TabellaEliminaRiga());
    EXPECT_TRUE(e.TabellaEliminaColonna());
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    const fs::path s = cartella / "s.rtf";
    ASSERT_TRUE(e.SalvaRtf(s));
    const RtfDocumento letto = LeggiDocumentoRtf(LeggiTutto(s));
    int tabelle = 0;
    for (const auto& b : letto.blocchi)
        if (const auto* tb = std::get_if<RtfTabella>(&b)) {
            ++tabelle;
            ASSERT_EQ(tb->righe.size(), 3u);
            EXPECT_EQ(tb->righe[0].celle.size(), 3u);
        }
    EXPECT_EQ(tabelle, 1);
    // Deleting the whole table leaves the text around it.
    e.Editor()->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    EXPECT_TRUE(e.TabellaElimina());
    const RtfDocumento senza = e.Documento();
    for (const auto& b : senza.blocchi)
        EXPECT_FALSE(std::holds_alternative<RtfTabella>(b));
    EXPECT_NE(e.Editor()->toPlainText().indexOf(QStringLiteral("Fine del capitolo.")), -1);
}

// Page settings and header changed in the editor go into the saved file;
// the case of a word cycles upper, lower, capitalised.
TEST_F(Editor, PaginaIntestazioneEMaiuscole)
{
    const fs::path f = cartella / "p.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    const int pagine = e.NumeroPagine();
    RtfImpostazioni imp = e.Impostazioni();
    imp.intestazione = "Nuova intestazione";
    imp.margineSx = 4.0;
    imp.orizzontale = true;
    e.ApplicaImpostazioni(imp);
    EXPECT_TRUE(e.Editor()->document()->isModified());
    EXPECT_GE(e.NumeroPagine(), pagine);
    const fs::path s = cartella / "s.rtf";
    ASSERT_TRUE(e.SalvaRtf(s));
    const RtfDocumento letto = LeggiDocumentoRtf(LeggiTutto(s));
    EXPECT_EQ(letto.impostazioni.intestazione, "Nuova intestazione");
    EXPECT_NEAR(letto.impostazioni.margineSx, 4.0, 1e-3);
    EXPECT_TRUE(letto.impostazioni.orizzontale);

    QTextCursor c(e.Editor()->document());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral(" trave"));
    c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    e.Editor()->setTextCursor(c);
    e.CambiaMaiuscole();
    EXPECT_EQ(e.Editor()->textCursor().selectedText(), QStringLiteral("Trave"));
    e.CambiaMaiuscole();
    EXPECT_EQ(e.Editor()->textCursor().selectedText(), QStringLiteral("TRAVE"));
    e.CambiaMaiuscole();
    EXPECT_EQ(e.Editor()->textCursor().selectedText(), QStringLiteral("trave"));
}

// Moving from object to object: tables, pictures and headings in order,
// and nothing beyond the last.
TEST_F(Editor, VaiAOggettoSuccessivo)
{
    const fs::path f = cartella / "v.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    e.mostraSommario = false;
    ASSERT_TRUE(e.LoadRTF(f));
    e.Editor()->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(e.SpostaAOggetto(3, true));
    EXPECT_EQ(e.Editor()->textCursor().block().text(), QStringLiteral("1 Introduzione"));
    EXPECT_FALSE(e.SpostaAOggetto(3, true));
    ASSERT_TRUE(e.SpostaAOggetto(2, true));
    EXPECT_TRUE(e.Editor()->textCursor().block().text().contains(QChar(0xFFFC)));
    ASSERT_TRUE(e.SpostaAOggetto(1, true));
    EXPECT_NE(e.Editor()->textCursor().currentTable(), nullptr);
    EXPECT_FALSE(e.SpostaAOggetto(1, true));
    ASSERT_TRUE(e.SpostaAOggetto(3, false));
    EXPECT_EQ(e.Editor()->textCursor().block().text(), QStringLiteral("1 Introduzione"));
}

// A long table is shown as a run of short tables and saved back as the one
// table it was: 450 rows and a header, a cell merged over rows 98-103 (across
// where the second piece would start), a shaded row. Laid out at once or a
// stretch at a time the pages are the same, the last page shows the last row,
// the saved document is the one read, and an edit far down saves one table.
TEST_F(Editor, TabellaLungaApertaInteraESalvataUguale)
{
    RtfDocumento d;
    d.blocchi.emplace_back(ParagrafoDi("Spostamenti nodali"));
    RtfTabella t;
    auto testoCella = [](int r, int k) { return "R" + std::to_string(r) + "C" + std::to_string(k); };
    for (int r = 0; r <= 450; ++r) {
        RtfRiga riga;
        riga.intestazione = r == 0;
        for (int k = 0; k < 4; ++k) {
            RtfCella c;
            c.larghezza = 1500 + 100 * k;
            c.allineamento = k == 0 ? 0 : 1;
            c.sfondo = r == 250 || r == 0 ? 0xC0C0C0 : clNone;
            c.unioneVerticaleInizio = k == 0 && r == 98;
            c.unioneVerticaleSegue = k == 0 && r > 98 && r <= 103;
            if (!c.unioneVerticaleSegue)
                c.runs.push_back({testoCella(r, k), Carattere(RtfFont::TimesNewRoman, 8, r == 0)});
            riga.celle.push_back(c);
        }
        t.righe.push_back(riga);
    }
    d.blocchi.emplace_back(t);
    d.blocchi.emplace_back(ParagrafoDi("Fine."));

    // Pieces of 100 rows; the second starts after the merge, not inside it.
    EXPECT_EQ(editorrel::InizioBlocchiTabella(t), (std::vector<int>{0, 104, 204, 304, 404}));

    const fs::path orig = cartella / "lunga.rtf";
    ScriviTutto(orig, ScriviRtf(d));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(orig));
    // The text and the pages are laid out behind the window, which goes on
    // answering; the draft then scrolls to the end of the text.
    e.show();
    for (int k = 0; k < 3000 && e.ImpaginazioneInCorso(); ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(e.ImpaginazioneInCorso());
    ASSERT_TRUE(e.PaginePronte());
    QScrollBar* barra = e.Editor()->verticalScrollBar();
    barra->setValue(barra->maximum());
    const QTextCursor inFondo =
        e.Editor()->cursorForPosition(QPoint(5, e.Editor()->viewport()->height() - 5));
    EXPECT_EQ(inFondo.block().text(), QStringLiteral("Fine."));
    QTextDocument* doc = e.Editor()->document();
    int pezzi = 0, righe = 0;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if (auto* tab = qobject_cast<QTextTable*>(f)) {
            ++pezzi;
            righe += tab->rows();
        }
    EXPECT_EQ(pezzi, 5);
    EXPECT_EQ(righe, 451);
    const QString tutto = doc->toPlainText();
    for (int r : {1, 97, 98, 104, 250, 449, 450})
        EXPECT_TRUE(tutto.contains(QString::fromStdString(testoCella(r, 3)))) << r;

    // Laid out a stretch at a time: the same pages as at once; the last
    // shows the last row and the end of the document.
    const auto pagina = editorrel::PaginaDi(e.Impostazioni());
    const editorrel::TImpaginato subito(*doc, pagina);
    editorrel::TImpaginato aTratti(*doc, pagina, false);
    // A budget of 0 ms lays out one stretch a call whatever the machine's
    // speed, so the count of stretches does not hang on the load.
    int tratti = 0;
    while (!aTratti.Avanza(0))
        ++tratti;
    EXPECT_GT(tratti, 1);
    const int n = subito.NumeroPagine();
    ASSERT_GE(n, 9);
    EXPECT_EQ(aTratti.NumeroPagine(), n);
    EXPECT_EQ(e.NumeroPagine(), n);
    for (int p = 1; p <= n; ++p)
        EXPECT_EQ(aTratti.TestoPagina(p), subito.TestoPagina(p)) << p;
    EXPECT_TRUE(subito.TestoPagina(n).endsWith(QStringLiteral("R450C3\nFine."))) << subito.TestoPagina(n).toStdString();
    // Every row printed once: 450 x 4 cells less the five merged ones, the
    // header, the two paragraphs.
    int linee = 0;
    for (int p = 1; p <= n; ++p)
        linee += static_cast<int>(subito.TestoPagina(p).split(QLatin1Char('\n')).size());
    EXPECT_EQ(linee, 451 * 4 - 5 + 2);

    // The page view asked for at once shows the pages when they are ready
    // (meanwhile "Preparazione pagine in corso...").
    TFEditorBrivonMain e2;
    ASSERT_TRUE(e2.LoadRTF(orig));
    e2.VistaPagine(true);
    EXPECT_TRUE(e2.InVistaPagine());
    for (int k = 0; k < 3000 && e2.ImpaginazioneInCorso(); ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(e2.InVistaPagine());
    EXPECT_EQ(e2.Pagine()->pageCount(), n);

    // Saved: the one table read, with the header, the merge and the shading,
    // and the same file as from the table kept whole.
    const fs::path a = cartella / "a.rtf";
    ASSERT_TRUE(e.SalvaRtf(a));
    const RtfDocumento letto = LeggiDocumentoRtf(LeggiTutto(a));
    ASSERT_EQ(letto.blocchi.size(), 3u);
    const auto& tl = std::get<RtfTabella>(letto.blocchi[1]);
    ASSERT_EQ(tl.righe.size(), 451u);
    for (int r = 0; r <= 450; ++r) {
        const auto& rr = tl.righe[static_cast<std::size_t>(r)];
        EXPECT_EQ(rr.intestazione, r == 0) << r;
        ASSERT_EQ(rr.celle.size(), 4u) << r;
        for (int k = 0; k < 4; ++k) {
            const auto& c = rr.celle[static_cast<std::size_t>(k)];
            const auto& o = t.righe[static_cast<std::size_t>(r)].celle[static_cast<std::size_t>(k)];
            EXPECT_EQ(c.larghezza, o.larghezza) << r << " " << k;
            EXPECT_EQ(c.sfondo, o.sfondo) << r << " " << k;
            EXPECT_EQ(c.unioneVerticaleInizio, o.unioneVerticaleInizio) << r << " " << k;
            EXPECT_EQ(c.unioneVerticaleSegue, o.unioneVerticaleSegue) << r << " " << k;
            EXPECT_EQ(c.runs.empty() ? std::string() : c.runs[0].testo, o.runs.empty() ? std::string() : o.runs[0].testo);
        }
    }
    QTextDocument intera;
    editorrel::DocumentoInTesto(LeggiDocumentoRtf(LeggiTutto(orig)), intera, true, {}, 0);
    EXPECT_EQ(LeggiTutto(a), ScriviRtf(editorrel::TestoInDocumento(intera, e.Impostazioni())));

    // An edit in row 420 (the last piece) saves one table of 451 rows.
    ASSERT_TRUE(e.Editor()->find(QStringLiteral("R420C2")));
    QTextCursor c = e.Editor()->textCursor();
    c.setPosition(c.selectionStart());
    c.insertText(QStringLiteral("modificata "));
    const fs::path b = cartella / "b.rtf";
    ASSERT_TRUE(e.SalvaRtf(b));
    const RtfDocumento dopo = LeggiDocumentoRtf(LeggiTutto(b));
    int tabelle = 0;
    for (const auto& bl : dopo.blocchi)
        tabelle += std::holds_alternative<RtfTabella>(bl);
    EXPECT_EQ(tabelle, 1);
    ASSERT_EQ(dopo.blocchi.size(), 3u);
    const auto& td = std::get<RtfTabella>(dopo.blocchi[1]);
    ASSERT_EQ(td.righe.size(), 451u);
    EXPECT_EQ(td.righe[420].celle[2].runs.at(0).testo, "modificata R420C2");
    EXPECT_EQ(td.righe[450].celle[3].runs.at(0).testo, "R450C3");

    // Text typed between two pieces shows as a paragraph of its own, which
    // parts the table where it stands; undone, the table is one again.
    QTextFrame* secondo = nullptr;
    for (QTextFrame* f : doc->rootFrame()->childFrames())
        if (f->format().property(editorrel::PropSegueTabella).toBool()) {
            secondo = f;
            break;
        }
    ASSERT_NE(secondo, nullptr);
    QTextCursor giunto(doc);
    giunto.setPosition(secondo->firstPosition() - 1);
    ASSERT_TRUE(giunto.blockFormat().hasProperty(editorrel::PropGiunto));
    e.Editor()->setTextCursor(giunto);
    QTest::keyClicks(e.Editor(), QStringLiteral("Nota"));
    QCoreApplication::processEvents();
    giunto.setPosition(secondo->firstPosition() - 1);
    EXPECT_EQ(giunto.block().text(), QStringLiteral("Nota"));
    EXPECT_NE(giunto.blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight);
    const RtfDocumento divisa = e.Documento();
    ASSERT_EQ(divisa.blocchi.size(), 5u);
    EXPECT_EQ(std::get<RtfTabella>(divisa.blocchi[1]).righe.size(), 104u);
    EXPECT_EQ(std::get<RtfTabella>(divisa.blocchi[3]).righe.size(), 347u);
    for (int k = 0; k < 4 && e.Documento().blocchi.size() != 3u; ++k)
        e.Editor()->undo();
    ASSERT_EQ(e.Documento().blocchi.size(), 3u);
    EXPECT_EQ(std::get<RtfTabella>(e.Documento().blocchi[1]).righe.size(), 451u);

    // The grid hidden and the table deleted from a row far down act on the
    // whole table, not on the rows shown with it.
    e.Editor()->setTextCursor(c);
    ASSERT_TRUE(e.TabellaGriglia(false));
    EXPECT_FALSE(std::get<RtfTabella>(e.Documento().blocchi[1]).bordi);
    ASSERT_TRUE(e.TabellaElimina());
    const RtfDocumento senza = e.Documento();
    ASSERT_EQ(senza.blocchi.size(), 2u);
    EXPECT_FALSE(std::holds_alternative<RtfTabella>(senza.blocchi[0]));
    EXPECT_FALSE(std::holds_alternative<RtfTabella>(senza.blocchi[1]));
    EXPECT_FALSE(e.Editor()->toPlainText().contains(QStringLiteral("R1C1")));
}

// A long report of numbered paragraphs and tables, a chapter to a page:
// a few MB of RTF.
RtfDocumento RelazioneLunga()
{
    RtfDocumento d = RelazioneProva();
    for (int k = 1; k <= 12000; ++k) {
        if (k % 100 == 0)
            d.blocchi.emplace_back(RtfSaltoPagina{});
        d.blocchi.emplace_back(ParagrafoDi("Paragrafo " + std::to_string(k) +
                                           ": verifica a flessione della trave, momento resistente maggiore del "
                                           "momento di calcolo in ogni sezione."));
        if (k % 40 == 0) {
            RtfTabella t;
            for (int r = 0; r < 8; ++r) {
                RtfRiga riga;
                for (int c = 0; c < 4; ++c) {
                    RtfCella cella;
                    cella.larghezza = 2000;
                    cella.runs.push_back(RtfRun{std::to_string(k) + "." + std::to_string(r * 4 + c), {}});
                    riga.celle.push_back(cella);
                }
                t.righe.push_back(riga);
            }
            d.blocchi.emplace_back(t);
        }
    }
    d.blocchi.emplace_back(ParagrafoDi("Ultimo paragrafo della relazione."));
    return d;
}

// A program put on PATH for the test in place of the word processor.
class PathDiProva {
public:
    explicit PathDiProva(const fs::path& cartella) : vecchio_(qgetenv("PATH"))
    {
        qputenv("PATH", QByteArray::fromStdString(cartella.string()));
    }
    ~PathDiProva() { qputenv("PATH", vecchio_); }

private:
    QByteArray vecchio_;
};

// A report past the editor's size opens at once on its first pages, read
// only, with a notice that names its size and offers LibreOffice for the
// whole; nothing of it can be saved and the file stays as it was.
TEST_F(Editor, RelazioneTroppoGrandeApertaSulleSuePrimePagine)
{
    const fs::path f = cartella / "grande relazione.rtf";
    const RtfDocumento intera = RelazioneLunga();
    const std::string rtf = ScriviRtf(intera);
    ASSERT_GT(rtf.size(), std::size_t{2} << 20);
    ScriviTutto(f, rtf);
    const fs::path bin = cartella / "bin";
    fs::create_directories(bin);
    ScriviTutto(bin / "libreoffice", "#!/bin/sh\nexit 0\n");
    fs::permissions(bin / "libreoffice", fs::perms::owner_all);
    PathDiProva path(bin);

    TFEditorBrivonMain e;
    e.DimensioneMassima = std::uintmax_t{1} << 20;
    e.DimensioneInizio = std::uintmax_t{256} << 10;
    std::vector<std::pair<QString, QStringList>> avviati;
    e.AvviaProgramma = [&avviati](const QString& p, const QStringList& a) {
        avviati.emplace_back(p, a);
        return true;
    };
    ASSERT_TRUE(e.LoadRTF(f));
    EXPECT_TRUE(e.SoloInizio());
    EXPECT_TRUE(dialoghi->mostrati.empty());
    // The first pages as in the whole report, the end left out.
    const RtfDocumento parte = e.Documento();
    ASSERT_GT(parte.blocchi.size(), 100u);
    ASSERT_LT(parte.blocchi.size(), intera.blocchi.size() / 4);
    for (std::size_t i = 0; i + 1 < parte.blocchi.size(); ++i) {
        RtfDocumento a, b;
        a.blocchi = {parte.blocchi[i]};
        b.blocchi = {intera.blocchi[i]};
        ASSERT_EQ(ScriviRtf(a), ScriviRtf(b)) << "blocco " << i;
    }
    EXPECT_TRUE(e.Editor()->toPlainText().contains(QStringLiteral("Relazione di calcolo strutturale")));
    EXPECT_TRUE(e.Editor()->toPlainText().contains(QStringLiteral("Paragrafo 100:")));
    EXPECT_FALSE(e.Editor()->toPlainText().contains(QStringLiteral("Ultimo paragrafo")));
    // The notice names the size, the limit and the way to the whole.
    auto* avviso = e.findChild<QLabel*>(QStringLiteral("lblRelazioneParziale"));
    ASSERT_NE(avviso, nullptr);
    const std::string mb = std::to_string((rtf.size() + (1u << 19)) >> 20) + " MB";
    EXPECT_TRUE(avviso->text().contains(QString::fromStdString("\"" + f.string() + "\" è di " + mb + ": troppo grande")))
        << avviso->text().toStdString();
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("apre intere le relazioni fino a 1 MB")));
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("Sono mostrate in sola lettura solo le prime pagine")));
    EXPECT_TRUE(e.windowTitle().contains(QStringLiteral("prime pagine, sola lettura")));
    e.VistaPagine(true);
    for (int k = 0; k < 100000 && !e.PaginePronte(); ++k)
        QCoreApplication::processEvents();
    ASSERT_TRUE(e.PaginePronte());
    // The status follows the pages' layout by an event of its own: let it
    // arrive (a slow machine takes longer).
    auto* stato = e.findChild<QLabel*>(QStringLiteral("stat1"));
    for (int k = 0; k < 100000 && stato->text().startsWith(QStringLiteral("Preparazione")); ++k)
        QCoreApplication::processEvents();
    EXPECT_TRUE(stato->text().endsWith(QStringLiteral(" (solo le prime pagine della relazione)")))
        << stato->text().toStdString();
    // Nothing edits or saves the part.
    EXPECT_TRUE(e.Editor()->isReadOnly());
    for (QAction* a : e.findChildren<QAction*>())
        if (a->text().startsWith(QStringLiteral("Salva")) && !a->text().contains(QStringLiteral("PDF")))
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(e.FormCloseQuery());
    EXPECT_TRUE(dialoghi->mostrati.empty());
    // "Apri con LibreOffice": the program from PATH, the file as its one
    // argument.
    auto* bt = e.findChild<QPushButton*>(QStringLiteral("btVideoscrittura"));
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->text(), QStringLiteral("Apri con LibreOffice"));
    bt->click();
    ASSERT_EQ(avviati.size(), 1u);
    EXPECT_EQ(avviati[0].first.toStdString(), (bin / "libreoffice").string());
    EXPECT_EQ(avviati[0].second, QStringList{QString::fromStdString(f.string())});
    EXPECT_EQ(LeggiTutto(f), rtf);
    // At the limit the report loads whole, and may be saved again.
    TFEditorBrivonMain tutta;
    tutta.DimensioneMassima = rtf.size();
    ASSERT_TRUE(tutta.LoadRTF(f));
    EXPECT_FALSE(tutta.SoloInizio());
    EXPECT_FALSE(tutta.Editor()->isReadOnly());
    EXPECT_TRUE(tutta.Editor()->toPlainText().contains(QStringLiteral("Ultimo paragrafo")));
    EXPECT_EQ(tutta.findChild<QLabel*>(QStringLiteral("lblRelazioneParziale")), nullptr);
}

// A project's report past the limit (a working file the user does not know,
// gone when the program closes) is copied where he chooses, byte for byte,
// and the copy goes to LibreOffice; with no LibreOffice the notice says so
// and the copy is still offered.
TEST_F(Editor, RelazioneDiProgettoTroppoGrandeCopiataPerLaVideoscrittura)
{
    const fs::path f = cartella / "Archivio.mvq.Relazione.rtf";
    std::string rtf = ScriviRtf(RelazioneProva());
    rtf.insert(rtf.size() - 1, std::string(3u << 20, ' '));
    ScriviTutto(f, rtf);
    const fs::path bin = cartella / "bin";
    fs::create_directories(bin);
    for (const bool installato : {true, false}) {
        SCOPED_TRACE(installato);
        dialoghi->mostrati.clear();
        fs::remove(bin / "soffice");
        if (installato) {
            ScriviTutto(bin / "soffice", "#!/bin/sh\nexit 0\n");
            fs::permissions(bin / "soffice", fs::perms::owner_all);
        }
        PathDiProva path(bin);
        TFEditorBrivonMain e;
        e.NomeDocumento = "Scuola.mvq";
        e.DimensioneMassima = std::uintmax_t{2} << 20;
        std::vector<QStringList> avviati;
        e.AvviaProgramma = [&avviati](const QString&, const QStringList& a) {
            avviati.push_back(a);
            return true;
        };
        ASSERT_TRUE(e.LoadRTF(f));
        EXPECT_TRUE(e.SoloInizio());
        EXPECT_TRUE(e.Editor()->toPlainText().contains(QStringLiteral("Fine del capitolo.")));
        const QString avviso = e.findChild<QLabel*>(QStringLiteral("lblRelazioneParziale"))->text();
        EXPECT_TRUE(avviso.contains(QStringLiteral("La relazione del progetto \"Scuola.mvq\" è di 3 MB: troppo "
                                                   "grande per aprirla intera nell'editor del programma, che "
                                                   "userebbe circa 48 MB di memoria (apre intere le relazioni "
                                                   "fino a 2 MB).")))
            << avviso.toStdString();
        // The working file's path means nothing to the user.
        EXPECT_FALSE(avviso.contains(QString::fromStdString(f.string())));
        EXPECT_EQ(avviso.contains(QStringLiteral("LibreOffice non è installato")), !installato);
        auto* bt = e.findChild<QPushButton*>(QStringLiteral("btVideoscrittura"));
        EXPECT_EQ(bt->text(), installato ? QStringLiteral("Salva una copia e apri con LibreOffice")
                                         : QStringLiteral("Salva una copia..."));
        const fs::path copia = cartella / "copia" / "Scuola Relazione.rtf";
        fs::create_directories(copia.parent_path());
        fs::remove(copia);
        dialoghi->file.push_back(copia.parent_path() / "Scuola Relazione");
        bt->click();
        EXPECT_EQ(LeggiTutto(copia), rtf);
        EXPECT_EQ(LeggiTutto(f), rtf);
        if (installato) {
            ASSERT_EQ(avviati.size(), 1u);
            EXPECT_EQ(avviati[0], QStringList{QString::fromStdString(copia.string())});
        } else {
            EXPECT_TRUE(avviati.empty());
            EXPECT_TRUE(dialoghi->HaMostrato("Relazione salvata in \"" + copia.string() + "\""));
        }
    }
}

// The editor's limit follows the computer's memory up to a gigabyte: the
// walls example's report (about 50 MB, 16 bytes of memory per byte when
// loaded) opens whole on any computer with 1 GB, and no report takes more
// than a gigabyte in the editor on a larger one.
TEST_F(Editor, LimiteDallaMemoriaDelComputer)
{
    const std::uintmax_t memoria = static_cast<std::uintmax_t>(::sysconf(_SC_PHYS_PAGES)) *
                                   static_cast<std::uintmax_t>(::sysconf(_SC_PAGE_SIZE));
    TFEditorBrivonMain e;
    EXPECT_EQ(e.DimensioneMassima, std::min(memoria, std::uintmax_t{1} << 30) / 16);
    EXPECT_LE(e.DimensioneMassima * TFEditorBrivonMain::MemoriaPerByteRelazione, std::uintmax_t{1} << 30);
    if (memoria >= (std::uintmax_t{1} << 30)) {
        EXPECT_EQ(e.DimensioneMassima, std::uintmax_t{64} << 20);
    }
}

// The loading stops when its gauge is closed (its "Annulla", or the close of
// the program, which closes the modal window on top), in the reading and in
// the formatting, and the document that was there stays.
TEST_F(Editor, LetturaInterrottaLasciaIlDocumento)
{
    const fs::path f = cartella / "relazione.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    for (const QString& fase : {QStringLiteral("Lettura"), QStringLiteral("Formattazione")}) {
        SCOPED_TRACE(fase.toStdString());
        TFEditorBrivonMain e;
        e.Editor()->setPlainText(QStringLiteral("resta"));
        QTimer chiudi;
        chiudi.setInterval(0);
        bool chiuso = false;
        QObject::connect(&chiudi, &QTimer::timeout, [&] {
            auto* m = qobject_cast<TFEditorAbout*>(QApplication::activeModalWidget());
            if (m && m->Label1->text().startsWith(fase)) {
                chiuso = true;
                m->close();
            }
        });
        chiudi.start();
        EXPECT_FALSE(e.LoadRTF(f));
        chiudi.stop();
        EXPECT_TRUE(chiuso);
        EXPECT_EQ(e.Editor()->toPlainText(), QStringLiteral("resta"));
        EXPECT_TRUE(e.NomeFile().empty());
        // No error message for a stop the user asked.
        EXPECT_TRUE(dialoghi->mostrati.empty());
    }
}

// "Salva" on a project's report writes the working file and says where the
// edits went.
TEST_F(Editor, SalvaDellaRelazioneDiProgettoDiceDove)
{
    const fs::path f = cartella / "Archivio.mvq.Relazione.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    e.NomeDocumento = "Scuola.mvq";
    ASSERT_TRUE(e.LoadRTF(f));
    QTextCursor(e.Editor()->document()).insertText(QStringLiteral("Nota. "));
    auto* salva = e.findChild<QAction*>(QStringLiteral("rvActionSave1"));
    ASSERT_TRUE(salva);
    salva->trigger();
    EXPECT_TRUE(dialoghi->HaMostrato("Relazione salvata nel progetto \"Scuola.mvq\""));
    EXPECT_NE(LeggiTutto(f).find("Nota. "), std::string::npos);
}

// "Visualizza margini": the page view outlines each page's text area with
// a dotted frame at the margins of the document's page settings; the
// pixels it changes lie on that frame and cover a good part of it. The
// print and the PDF never carry it, also with the frame on.
TEST_F(Editor, VisualizzaMarginiSoloSulloSchermo)
{
    const RtfDocumento d = RelazioneProva();
    QTextDocument doc;
    editorrel::DocumentoInTesto(d, doc);
    const editorrel::TPagina pagina = editorrel::PaginaDi(d.impostazioni);
    editorrel::TImpaginato imp(doc, pagina);
    const auto disegna = [&](bool margini) {
        QImage img(pagina.dimensione.toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        imp.DisegnaPagina(p, 2, 1.0, QStringLiteral("Intestazione"), QStringLiteral("Pag. 2"), true, margini);
        p.end();
        return img;
    };
    const QImage senza = disegna(false), con = disegna(true);
    const QRectF area(pagina.margineSx, pagina.margineSup,
                      pagina.dimensione.width() - pagina.margineSx - pagina.margineDx,
                      pagina.dimensione.height() - pagina.margineSup - pagina.margineInf);
    ASSERT_GT(area.width(), 100);
    ASSERT_GT(area.height(), 100);
    int cambiati = 0, fuori = 0;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x) {
            if (con.pixel(x, y) == senza.pixel(x, y))
                continue;
            ++cambiati;
            const bool suiLati = (std::abs(x - area.left()) <= 1.5 || std::abs(x - area.right()) <= 1.5) &&
                                 y >= area.top() - 1.5 && y <= area.bottom() + 1.5;
            const bool sopraSotto = (std::abs(y - area.top()) <= 1.5 || std::abs(y - area.bottom()) <= 1.5) &&
                                    x >= area.left() - 1.5 && x <= area.right() + 1.5;
            if (!suiLati && !sopraSotto)
                ++fuori;
        }
    EXPECT_EQ(fuori, 0);
    // A dotted line: about half of its pixels, less where text covers it.
    const double perimetro = 2 * (area.width() + area.height());
    EXPECT_GT(cambiati, static_cast<int>(0.25 * perimetro));
    EXPECT_LT(cambiati, static_cast<int>(2.0 * perimetro));

    // The window: the command of the view menu, on in the preview too.
    const fs::path orig = cartella / "relazione.rtf";
    ScriviTutto(orig, ScriviRtf(d));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(orig));
    QAction* azione = e.findChild<QAction*>(QStringLiteral("SpeedButton45"));
    ASSERT_NE(azione, nullptr);
    EXPECT_TRUE(azione->isCheckable());
    EXPECT_EQ(azione->text(), QStringLiteral("Visualizza margini"));
    EXPECT_FALSE(e.MarginiVisibili());
    const auto pdf = [&](const std::string& nome, bool schermo) {
        QPrinter pr(QPrinter::ScreenResolution);
        pr.setOutputFormat(QPrinter::PdfFormat);
        const fs::path f = cartella / nome;
        pr.setOutputFileName(QString::fromStdString(f.string()));
        EXPECT_TRUE(schermo ? e.StampaSuSchermo(pr) : e.StampaSu(pr));
        return f;
    };
    const fs::path prima = pdf("prima.pdf", false);
    azione->trigger();
    EXPECT_TRUE(e.MarginiVisibili());
    const fs::path dopo = pdf("dopo.pdf", false), schermo = pdf("schermo.pdf", true);
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        return;
    const auto pixel = [&](const fs::path& f) {
        const std::string base = (cartella / f.stem()).string();
        EXPECT_EQ(std::system(("pdftoppm -r 20 -gray -f 2 -l 2 '" + f.string() + "' '" + base + "'").c_str()), 0);
        for (const auto& v : fs::directory_iterator(cartella))
            if (v.path().filename().string().rfind(f.stem().string() + "-", 0) == 0)
                return LeggiTutto(v.path());
        return std::string();
    };
    const std::string pPrima = pixel(prima), pDopo = pixel(dopo), pSchermo = pixel(schermo);
    ASSERT_FALSE(pPrima.empty());
    EXPECT_EQ(pDopo, pPrima);
    EXPECT_NE(pSchermo, pPrima);
    e.SpeedButton45Click(false);
    EXPECT_FALSE(e.MarginiVisibili());
}

// "Rimuovi interruzione di pagina": at the paragraph after a break the
// break goes (two pages become one, the saved file has no page break and
// keeps every other paragraph), in one step to undo; where no break stands
// nothing changes. A break before a table goes from the table.
TEST_F(Editor, RimuoviInterruzioneDiPagina)
{
    const std::string rtf = "{\\rtf1\\ansi\\pard\\qc{\\fs40 Relazione di calcolo}\\par\\pard\\page"
                            "\\pard{\\b 1 Introduzione}\\par\\pard Testo della premessa.\\par}";
    const fs::path f = cartella / "salto.rtf";
    ScriviTutto(f, rtf);
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    ASSERT_EQ(e.NumeroPagine(), 2);
    QTextCursor c = e.Editor()->textCursor();
    c.movePosition(QTextCursor::Start);
    e.Editor()->setTextCursor(c);
    EXPECT_FALSE(e.RimuoviSaltoPagina());
    ASSERT_TRUE(e.Trova(QStringLiteral("Testo della premessa")));
    EXPECT_FALSE(e.RimuoviSaltoPagina());
    EXPECT_EQ(e.NumeroPagine(), 2);
    c = e.Editor()->textCursor();
    c.movePosition(QTextCursor::Start);
    e.Editor()->setTextCursor(c);
    ASSERT_TRUE(e.Trova(QStringLiteral("Introduzione")));
    EXPECT_TRUE(e.RimuoviSaltoPagina());
    EXPECT_EQ(e.NumeroPagine(), 1);
    EXPECT_FALSE(e.RimuoviSaltoPagina());
    const fs::path salvato = cartella / "senza_salto.rtf";
    ASSERT_TRUE(e.SalvaRtf(salvato));
    const RtfDocumento letto = LeggiDocumentoRtf(LeggiTutto(salvato));
    int salti = 0;
    std::vector<std::string> testi;
    for (const auto& b : letto.blocchi) {
        if (std::holds_alternative<RtfSaltoPagina>(b))
            ++salti;
        else if (const auto* p = std::get_if<RtfParagrafo>(&b)) {
            std::string t;
            for (const auto& el : p->elementi)
                if (const auto* r = std::get_if<vantor::RtfRun>(&el))
                    t += r->testo;
            testi.push_back(t);
        }
    }
    EXPECT_EQ(salti, 0);
    EXPECT_EQ(testi, (std::vector<std::string>{"Relazione di calcolo", "1 Introduzione", "Testo della premessa."}));
    e.Editor()->undo();
    EXPECT_EQ(e.NumeroPagine(), 2);

    // A table that opens a page.
    RtfDocumento d;
    d.blocchi.emplace_back(ParagrafoDi("Premessa"));
    d.blocchi.emplace_back(RtfSaltoPagina{});
    d.blocchi.emplace_back(RelazioneProva().blocchi[6]);
    const fs::path ft = cartella / "salto_tabella.rtf";
    ScriviTutto(ft, ScriviRtf(d));
    TFEditorBrivonMain et;
    ASSERT_TRUE(et.LoadRTF(ft));
    ASSERT_EQ(et.NumeroPagine(), 2);
    ASSERT_TRUE(et.Trova(QStringLiteral("Piano")));
    ASSERT_NE(et.Editor()->textCursor().currentTable(), nullptr);
    EXPECT_TRUE(et.RimuoviSaltoPagina());
    EXPECT_EQ(et.NumeroPagine(), 1);
    EXPECT_FALSE(et.RimuoviSaltoPagina());
}

// "Seleziona" of the table menu: the whole table, the rows or the columns
// that the caret (or a selection of cells) touches, the caret's cell; the
// cells selected are those the commands after it (copy, format) act on.
TEST_F(Editor, SelezionaTabellaRigheColonneCella)
{
    const fs::path f = cartella / "seleziona.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    EXPECT_FALSE(e.TabellaSeleziona(0));
    QTextTable* t = nullptr;
    for (auto it = e.Editor()->document()->rootFrame()->begin(); !it.atEnd() && !t; ++it)
        t = qobject_cast<QTextTable*>(it.currentFrame());
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->rows(), 3);
    ASSERT_GE(t->columns(), 3);
    struct TCaso {
        int cosa;
        int riga, righe, colonna, colonne;
    };
    const int R = t->rows(), C = t->columns();
    ASSERT_EQ(t->cellAt(1, 2).rowSpan(), 2);
    // The caret in cell (1, 1); the last cell of row 1 is joined with the
    // one below, so the row's selection takes row 2 too, as a merged cell
    // is selected whole.
    for (const TCaso& k : {TCaso{0, 0, R, 0, C}, TCaso{1, 1, 2, 0, C}, TCaso{2, 0, R, 1, 1}}) {
        SCOPED_TRACE(k.cosa);
        e.Editor()->setTextCursor(t->cellAt(1, 1).firstCursorPosition());
        ASSERT_TRUE(e.TabellaSeleziona(k.cosa));
        int r = -1, nr = -1, c = -1, nc = -1;
        e.Editor()->textCursor().selectedTableCells(&r, &nr, &c, &nc);
        EXPECT_EQ(std::vector<int>({r, nr, c, nc}), std::vector<int>({k.riga, k.righe, k.colonna, k.colonne}));
    }
    // Cells (0, 0)-(0, 1) selected: their row, then their columns.
    for (const TCaso& k : {TCaso{1, 0, 1, 0, C}, TCaso{2, 0, R, 0, 2}}) {
        SCOPED_TRACE(k.cosa);
        QTextCursor sel = t->cellAt(0, 0).firstCursorPosition();
        sel.setPosition(t->cellAt(0, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
        e.Editor()->setTextCursor(sel);
        ASSERT_TRUE(e.TabellaSeleziona(k.cosa));
        int r = -1, nr = -1, c = -1, nc = -1;
        e.Editor()->textCursor().selectedTableCells(&r, &nr, &c, &nc);
        EXPECT_EQ(std::vector<int>({r, nr, c, nc}), std::vector<int>({k.riga, k.righe, k.colonna, k.colonne}));
    }
    // The cell: its text, no cell selection.
    e.Editor()->setTextCursor(t->cellAt(1, 0).firstCursorPosition());
    ASSERT_TRUE(e.TabellaSeleziona(3));
    const QTextCursor s = e.Editor()->textCursor();
    EXPECT_FALSE(s.hasComplexSelection());
    QTextCursor cella = t->cellAt(1, 0).firstCursorPosition();
    cella.setPosition(t->cellAt(1, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    EXPECT_FALSE(cella.selectedText().isEmpty());
    EXPECT_EQ(s.selectedText(), cella.selectedText());
    // The whole table in bold through the font command of the selection.
    e.Editor()->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    ASSERT_TRUE(e.TabellaSeleziona(0));
    QTextCharFormat grassetto;
    grassetto.setFontWeight(QFont::Bold);
    e.Editor()->mergeCurrentCharFormat(grassetto);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            QTextCursor k = t->cellAt(r, c).lastCursorPosition();
            if (t->cellAt(r, c).firstCursorPosition().position() == k.position())
                continue; // an empty cell
            EXPECT_EQ(k.charFormat().fontWeight(), QFont::Bold) << r << "," << c;
        }
}

// The fill colour of cells: the selected cells take it (a row of a check
// table marked, say), the saved table carries it cell by cell and the
// other cells keep theirs; "Togli riempimento celle" takes it away again;
// outside a table nothing changes.
TEST_F(Editor, ColoreDiRiempimentoCelle)
{
    const fs::path f = cartella / "colore.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    EXPECT_FALSE(e.TabellaColoreCelle(QColor(255, 255, 0)));
    QTextTable* t = nullptr;
    for (auto it = e.Editor()->document()->rootFrame()->begin(); !it.atEnd() && !t; ++it)
        t = qobject_cast<QTextTable*>(it.currentFrame());
    ASSERT_NE(t, nullptr);
    // Row 2, columns 0 and 1 (its last cell continues the one above).
    QTextCursor sel = t->cellAt(2, 0).firstCursorPosition();
    sel.setPosition(t->cellAt(2, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    e.Editor()->setTextCursor(sel);
    ASSERT_TRUE(e.TabellaColoreCelle(QColor(255, 255, 0)));
    const auto sfondi = [&](const fs::path& file) {
        EXPECT_TRUE(e.SalvaRtf(file));
        std::vector<std::vector<TColor>> v;
        for (const auto& b : LeggiDocumentoRtf(LeggiTutto(file)).blocchi)
            if (const auto* tb = std::get_if<RtfTabella>(&b))
                for (const auto& r : tb->righe) {
                    v.emplace_back();
                    for (const auto& c : r.celle)
                        v.back().push_back(c.sfondo);
                }
        return v;
    };
    const TColor giallo = 0x00FFFF; // TColor is 0x00BBGGRR
    const auto con = sfondi(cartella / "con.rtf");
    const std::vector<std::vector<TColor>> attesi = {
        {0xC0C0C0, 0xC0C0C0, 0xC0C0C0}, {clNone, clNone, clNone}, {giallo, giallo, clNone}};
    EXPECT_EQ(con, attesi);
    e.Editor()->setTextCursor(sel);
    ASSERT_TRUE(e.TabellaColoreCelle(QColor()));
    const std::vector<std::vector<TColor>> originali = {
        {0xC0C0C0, 0xC0C0C0, 0xC0C0C0}, {clNone, clNone, clNone}, {clNone, clNone, clNone}};
    EXPECT_EQ(sfondi(cartella / "senza.rtf"), originali);
    // One step to undo brings the yellow back.
    e.Editor()->undo();
    EXPECT_EQ(sfondi(cartella / "annullato.rtf"), attesi);
}

// "Evidenzia testo" and the cells' vertical alignment: the selected word
// takes the colour, the selected cells their place, both saved with the
// document and taken away again; text typed into a shaded cell is not
// highlighted by the cell's own colour.
TEST_F(Editor, EvidenziatoEAllineamentoVerticaleCelle)
{
    const fs::path f = cartella / "evidenziato.rtf";
    ScriviTutto(f, ScriviRtf(RelazioneProva()));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    EXPECT_FALSE(e.TabellaAllineamentoVerticale(1));
    QTextCursor parola = e.Editor()->document()->find(QStringLiteral("verificata"));
    ASSERT_FALSE(parola.isNull());
    e.Editor()->setTextCursor(parola);
    e.ColoreEvidenziato(QColor(255, 255, 0));

    QTextTable* t = nullptr;
    for (auto it = e.Editor()->document()->rootFrame()->begin(); !it.atEnd() && !t; ++it)
        t = qobject_cast<QTextTable*>(it.currentFrame());
    ASSERT_NE(t, nullptr);
    QTextCursor sel = t->cellAt(1, 0).firstCursorPosition();
    sel.setPosition(t->cellAt(1, 1).firstCursorPosition().position(), QTextCursor::KeepAnchor);
    e.Editor()->setTextCursor(sel);
    ASSERT_TRUE(e.TabellaAllineamentoVerticale(2));
    // A word typed at the start of the grey heading cell.
    QTextCursor testa = t->cellAt(0, 1).firstCursorPosition();
    testa.insertText(QStringLiteral("Nuovo"));

    struct TLetto {
        std::map<std::string, TColor> evidenziati; // run text -> background
        std::vector<std::vector<int>> verticali;
    };
    const auto leggi = [&](const fs::path& file) {
        EXPECT_TRUE(e.SalvaRtf(file));
        TLetto l;
        for (const auto& b : LeggiDocumentoRtf(LeggiTutto(file)).blocchi) {
            if (const auto* p = std::get_if<RtfParagrafo>(&b))
                for (const auto& el : p->elementi)
                    if (const auto* r = std::get_if<RtfRun>(&el))
                        l.evidenziati[r->testo] = r->formato.evidenziato;
            if (const auto* tb = std::get_if<RtfTabella>(&b))
                for (const auto& r : tb->righe) {
                    l.verticali.emplace_back();
                    for (const auto& c : r.celle) {
                        l.verticali.back().push_back(c.allineamentoVerticale);
                        for (const auto& run : c.runs)
                            l.evidenziati[run.testo] = run.formato.evidenziato;
                    }
                }
        }
        return l;
    };
    const TColor giallo = 0x00FFFF;
    const TLetto con = leggi(cartella / "con.rtf");
    EXPECT_EQ(con.evidenziati.at("verificata"), giallo);
    EXPECT_EQ(con.evidenziati.at("La struttura\tè "), clNone);
    EXPECT_EQ(con.evidenziati.at("NuovoPiano"), clNone);
    const std::vector<std::vector<int>> attesi = {{0, 0, 0}, {2, 2, 0}, {0, 0, 0}};
    EXPECT_EQ(con.verticali, attesi);
    EXPECT_NE(LeggiTutto(cartella / "con.rtf").find("\\clvertalb"), std::string::npos);

    e.Editor()->setTextCursor(parola);
    e.ColoreEvidenziato(QColor());
    e.Editor()->setTextCursor(sel);
    ASSERT_TRUE(e.TabellaAllineamentoVerticale(0));
    const TLetto senza = leggi(cartella / "senza.rtf");
    EXPECT_EQ(senza.evidenziati.at("verificata"), clNone);
    EXPECT_EQ(senza.verticali, (std::vector<std::vector<int>>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    const std::string scritto = LeggiTutto(cartella / "senza.rtf");
    for (const char* w : {"\\highlight", "\\chcbpat", "\\clvertal"})
        EXPECT_EQ(scritto.find(w), std::string::npos) << w;

    // A new row's empty cell filled yellow, then typed into.
    QTextCursor riga = t->cellAt(2, 0).firstCursorPosition();
    e.Editor()->setTextCursor(riga);
    ASSERT_TRUE(e.TabellaInserisciRiga(true));
    e.Editor()->setTextCursor(t->cellAt(3, 0).firstCursorPosition());
    ASSERT_TRUE(e.TabellaColoreCelle(QColor(255, 255, 0)));
    QTextCursor k = t->cellAt(3, 0).firstCursorPosition();
    k.insertText(QStringLiteral("Digitato"));
    ASSERT_TRUE(e.SalvaRtf(cartella / "digitato.rtf"));
    bool trovato = false;
    for (const auto& b : LeggiDocumentoRtf(LeggiTutto(cartella / "digitato.rtf")).blocchi)
        if (const auto* tb = std::get_if<RtfTabella>(&b)) {
            ASSERT_EQ(tb->righe.size(), 4u);
            const auto& c = tb->righe[3].celle.at(0);
            EXPECT_EQ(c.sfondo, giallo);
            ASSERT_EQ(c.runs.size(), 1u);
            EXPECT_EQ(c.runs[0].testo, "Digitato");
            EXPECT_EQ(c.runs[0].formato.evidenziato, clNone);
            trovato = true;
        }
    EXPECT_TRUE(trovato);
}

// A legend's names end at the same tab stop whether written with one tab
// ("Area Sezione") or two ("sp", "NEd"), as word processors lay them out
// with RTF's default stops every half inch: the colons line up.
TEST_F(Editor, ColonneDellaLegendaAllineate)
{
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}"
                            "\\pard\\qj{\\f0\\fs20 sp\\tab\\tab : spessore della parete;}\\par"
                            "\\pard\\qj{\\f0\\fs20 Area Sezione\\tab : area della sezione trasversale;}\\par"
                            "\\pard\\qj{\\f0\\fs20 NEd\\tab\\tab : sforzo normale a compressione;}\\par"
                            "\\pard\\qj\\tx227{\\f0\\fs20 Area Sezione\\tab : area della sezione trasversale;}\\par"
                            "\\pard\\qj\\tx227{\\f0\\fs20 NSd\\tab\\tab : Sforzo Normale di calcolo;}\\par}";
    QTextDocument doc;
    editorrel::DocumentoInTesto(LeggiDocumentoRtf(rtf), doc);
    doc.setTextWidth(700);
    std::vector<double> x;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int k = b.text().indexOf(QLatin1Char(':'));
        if (k < 0)
            continue;
        doc.documentLayout()->blockBoundingRect(b);
        ASSERT_NE(b.layout(), nullptr);
        ASSERT_GT(b.layout()->lineCount(), 0);
        x.push_back(b.layout()->lineAt(0).cursorToX(k));
    }
    ASSERT_EQ(x.size(), 5u);
    // Half an inch is 720 twips: two stops from the margin.
    const double stop = 720 * qt_defaultDpiX() / 1440.0;
    for (double v : x)
        EXPECT_NEAR(v, 2 * stop, 0.5) << v;
}

// A link in the report comes back with its address when the editor saves
// the document; the editor shows it as a link and does not follow it.
TEST_F(Editor, CollegamentoConservatoAlSalvataggio)
{
    RtfDocumento d = RelazioneProva();
    RtfParagrafo p;
    RtfRun prima{"Vedi ", {}};
    RtfRun link{"il sito", {}};
    link.formato.collegamento = "https://www.example.org/norme";
    link.formato.sottolineato = true;
    p.elementi = {prima, link};
    d.blocchi.emplace_back(p);
    const fs::path f = cartella / "collegamento.rtf";
    ScriviTutto(f, ScriviRtf(d));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    QTextCursor c = e.Editor()->document()->find(QStringLiteral("il sito"));
    ASSERT_FALSE(c.isNull());
    EXPECT_TRUE(c.charFormat().isAnchor());
    EXPECT_EQ(c.charFormat().anchorHref(), QStringLiteral("https://www.example.org/norme"));
    const fs::path g = cartella / "salvato.rtf";
    ASSERT_TRUE(e.SalvaRtf(g));
    std::map<std::string, std::string> indirizzi;
    for (const auto& b : LeggiDocumentoRtf(LeggiTutto(g)).blocchi)
        if (const auto* q = std::get_if<RtfParagrafo>(&b))
            for (const auto& el : q->elementi)
                if (const auto* r = std::get_if<RtfRun>(&el))
                    indirizzi[r->testo] = r->formato.collegamento;
    EXPECT_EQ(indirizzi.at("il sito"), "https://www.example.org/norme");
    EXPECT_EQ(indirizzi.at("Vedi "), "");
    EXPECT_NE(LeggiTutto(g).find("HYPERLINK \"https://www.example.org/norme\""), std::string::npos);
}

// "Inserisci collegamento": the selected words become a link, saved as the
// RTF link field and read back; with no text at the caret the address is
// inserted as its own link; an empty address takes the link away again;
// an address with a quote is refused and changes nothing.
TEST_F(Editor, InserisciCollegamento)
{
    RtfDocumento d = RelazioneProva();
    RtfParagrafo p;
    p.elementi = {RtfRun{"Vedi il sito delle norme.", {}}};
    d.blocchi.emplace_back(p);
    const fs::path f = cartella / "senza_collegamento.rtf";
    ScriviTutto(f, ScriviRtf(d));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    QTextCursor c = e.Editor()->document()->find(QStringLiteral("il sito"));
    ASSERT_FALSE(c.isNull());
    e.Editor()->setTextCursor(c);
    const QString prima = e.Editor()->document()->toPlainText();
    EXPECT_FALSE(e.InserisciCollegamento(QStringLiteral("https://www.example.org/\"x")));
    EXPECT_EQ(e.Editor()->document()->toPlainText(), prima);
    EXPECT_FALSE(e.Editor()->document()->find(QStringLiteral("il sito")).charFormat().isAnchor());
    ASSERT_TRUE(e.InserisciCollegamento(QStringLiteral("https://www.example.org/norme")));
    // At the end of the document the address itself goes in as a link.
    QTextCursor fine(e.Editor()->document());
    fine.movePosition(QTextCursor::End);
    fine.insertText(QStringLiteral(" Indirizzo: "));
    e.Editor()->setTextCursor(fine);
    ASSERT_TRUE(e.InserisciCollegamento(QStringLiteral("mailto:studio@example.org")));
    e.Editor()->textCursor().insertText(QStringLiteral(" fine"));
    const auto indirizzi = [&](const fs::path& g) {
        std::map<std::string, std::string> v;
        for (const auto& b : LeggiDocumentoRtf(LeggiTutto(g)).blocchi)
            if (const auto* q = std::get_if<RtfParagrafo>(&b))
                for (const auto& el : q->elementi)
                    if (const auto* r = std::get_if<RtfRun>(&el))
                        v[r->testo] = r->formato.collegamento;
        return v;
    };
    const fs::path g = cartella / "con_collegamento.rtf";
    ASSERT_TRUE(e.SalvaRtf(g));
    auto v = indirizzi(g);
    EXPECT_EQ(v["il sito"], "https://www.example.org/norme");
    EXPECT_EQ(v["Vedi "], "");
    EXPECT_EQ(v["mailto:studio@example.org"], "mailto:studio@example.org");
    EXPECT_EQ(v[" fine"], "");
    const std::string testo = LeggiTutto(g);
    EXPECT_NE(testo.find("HYPERLINK \"https://www.example.org/norme\""), std::string::npos);
    EXPECT_NE(testo.find("HYPERLINK \"mailto:studio@example.org\""), std::string::npos);
    // Reopened, the link is there; taken away, the words are plain again.
    TFEditorBrivonMain e2;
    ASSERT_TRUE(e2.LoadRTF(g));
    QTextCursor c2 = e2.Editor()->document()->find(QStringLiteral("il sito"));
    ASSERT_FALSE(c2.isNull());
    EXPECT_EQ(c2.charFormat().anchorHref(), QStringLiteral("https://www.example.org/norme"));
    e2.Editor()->setTextCursor(c2);
    ASSERT_TRUE(e2.InserisciCollegamento(QString()));
    const fs::path h = cartella / "tolto_collegamento.rtf";
    ASSERT_TRUE(e2.SalvaRtf(h));
    v = indirizzi(h);
    EXPECT_EQ(v.count("il sito"), 0u); // one run again with its neighbours
    EXPECT_EQ(LeggiTutto(h).find("HYPERLINK \"https://www.example.org/norme\""), std::string::npos);
    EXPECT_NE(LeggiTutto(h).find("HYPERLINK \"mailto:studio@example.org\""), std::string::npos);
    EXPECT_EQ(e2.Editor()->document()->toPlainText(), e.Editor()->document()->toPlainText());
}

// Ctrl+click on a link follows it, only for web and mail addresses: the
// address goes to the opener (the system's programs in the window, a
// recorder here); a plain click edits as usual; a link to a file or a
// script is not followed and the status bar says so.
TEST_F(Editor, SegueSoloCollegamentiWebEPosta)
{
    for (const char* si : {"https://www.example.org/norme", "http://www.example.org", "mailto:studio@example.org"})
        EXPECT_TRUE(TFEditorBrivonMain::CollegamentoApribile(QString::fromLatin1(si))) << si;
    for (const char* no : {"file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)", "#_Toc1", "http://",
                           "smb://server/condivisa", "", "relazione.rtf"})
        EXPECT_FALSE(TFEditorBrivonMain::CollegamentoApribile(QString::fromLatin1(no))) << no;
    RtfDocumento d = RelazioneProva();
    RtfParagrafo p;
    RtfRun web{"il sito", {}}, file{"il programma", {}};
    web.formato.collegamento = "https://www.example.org/norme";
    file.formato.collegamento = "file:///usr/bin/xterm";
    p.elementi = {RtfRun{"Vedi ", {}}, web, RtfRun{" oppure ", {}}, file};
    d.blocchi.emplace_back(p);
    const fs::path f = cartella / "segui_collegamento.rtf";
    ScriviTutto(f, ScriviRtf(d));
    TFEditorBrivonMain e;
    std::vector<QString> aperti;
    e.ApriIndirizzo = [&](const QUrl& u) {
        aperti.push_back(u.toString());
        return true;
    };
    ASSERT_TRUE(e.LoadRTF(f));
    e.resize(900, 700);
    e.show();
    for (int k = 0; k < 20; ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const auto punto = [&](const QString& testo) {
        QTextCursor c = e.Editor()->document()->find(testo);
        EXPECT_FALSE(c.isNull()) << testo.toStdString();
        c.setPosition(c.selectionStart() + 2);
        return e.Editor()->cursorRect(c).center();
    };
    QWidget* vista = e.Editor()->viewport();
    // A plain click: nothing opened.
    QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, punto(QStringLiteral("il sito")));
    EXPECT_TRUE(aperti.empty());
    QTest::mouseClick(vista, Qt::LeftButton, Qt::ControlModifier, punto(QStringLiteral("il sito")));
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], QStringLiteral("https://www.example.org/norme"));
    QTest::mouseClick(vista, Qt::LeftButton, Qt::ControlModifier, punto(QStringLiteral("il programma")));
    EXPECT_EQ(aperti.size(), 1u);
    const auto etichette = e.findChildren<QLabel*>();
    bool detto = false;
    for (const QLabel* l : etichette)
        detto = detto || l->text().startsWith(QStringLiteral("Collegamento non aperto"));
    EXPECT_TRUE(detto);
    // The document is unchanged by the clicks.
    EXPECT_FALSE(e.Editor()->document()->isModified());
}

// "Layout web": the text flows to the window's width and stays editable;
// back in the draft the lines take the page's text width again; the page
// view still shows the same pages; the document is untouched.
TEST_F(Editor, LayoutWeb)
{
    RtfDocumento d = RelazioneProva();
    const fs::path f = cartella / "layout_web.rtf";
    ScriviTutto(f, ScriviRtf(d));
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    e.resize(1200, 800);
    e.show();
    QCoreApplication::processEvents();
    const int larghezza = e.Editor()->lineWrapColumnOrWidth();
    EXPECT_EQ(e.Editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    const QString testo = e.Editor()->document()->toPlainText();
    auto* web = e.findChild<QAction*>(QStringLiteral("srvActionLayoutWeb1"));
    ASSERT_NE(web, nullptr);
    web->trigger();
    EXPECT_TRUE(e.InVistaWeb());
    EXPECT_FALSE(e.InVistaPagine());
    EXPECT_EQ(e.Editor()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_FALSE(e.Editor()->isReadOnly());
    EXPECT_TRUE(web->isChecked());
    e.findChild<QAction*>(QStringLiteral("srvActionLayoutDraft1"))->trigger();
    EXPECT_FALSE(e.InVistaWeb());
    EXPECT_EQ(e.Editor()->lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(e.Editor()->lineWrapColumnOrWidth(), larghezza);
    EXPECT_FALSE(web->isChecked());
    web->trigger();
    e.findChild<QAction*>(QStringLiteral("srvActionLayoutPrint1"))->trigger();
    EXPECT_TRUE(e.InVistaPagine());
    EXPECT_FALSE(e.InVistaWeb());
    EXPECT_EQ(e.Editor()->document()->toPlainText(), testo);
    EXPECT_FALSE(e.Editor()->document()->isModified());
}

// A tab stop is measured from the paragraph's left margin in the file; the
// text after a tab on a hanging first line sits where the file puts it, and
// the stop is saved back as it was read.
TEST_F(Editor, TabulazioneConRientroPrimaRiga)
{
    const std::string rtf = "{\\rtf1\\ansi\\pard\\li1134\\fi-283\\tx2835 1)\\tab Testo\\par}";
    QTextDocument doc;
    editorrel::DocumentoInTesto(LeggiDocumentoRtf(rtf), doc);
    doc.documentLayout(); // lays the document out
    doc.setTextWidth(800);
    const QTextBlock b = doc.findBlock(0);
    QTextLayout* l = b.layout();
    ASSERT_NE(l, nullptr);
    ASSERT_GE(l->lineCount(), 1);
    const int dopoTab = b.text().indexOf(QLatin1Char('\t')) + 1;
    const double x = l->position().x() + l->lineAt(0).cursorToX(dopoTab);
    const double margine = doc.rootFrame()->frameFormat().toFrameFormat().leftMargin();
    const double px = qt_defaultDpiX() / 1440.0;
    EXPECT_NEAR(x - margine, 2835 * px, 1.0) << "x " << x << " margine " << margine;
    // The stop goes back to the file as it came.
    const RtfDocumento r = editorrel::TestoInDocumento(doc, {});
    const std::string scritto = ScriviRtf(r);
    EXPECT_EQ(scritto, ScriviRtf(LeggiDocumentoRtf(rtf)));
    EXPECT_NE(scritto.find("\\tx2835\\li1134\\fi-283"), std::string::npos) << scritto;
}

} // namespace
