// The report editor on the framed example's report as the report run writes
// it: one word edited and saved, the table of contents against the pages of
// the exported PDF, the preview, a save that fails, and the window's find,
// zoom, pages and print offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "report/engine/URelazioneProcedureComuni.h"
#include "RelazioneParagrafi.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/RtfLettura.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/ui/ImpRel.h"
#include "report/ui/UEditorDocumento.h"
#include "report/ui/UEditorMain.h"
#include "support/disco_pieno.h"

namespace fs = std::filesystem;

namespace {

std::string LeggiER(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool ProgrammaER(const char* nome) { return std::system(("command -v " + std::string(nome) + " >/dev/null 2>&1").c_str()) == 0; }

// The text of each page of a PDF as pdftotext gives it (a form feed ends
// every page), blanks run together.
std::vector<std::string> PaginePdfER(const fs::path& pdf, const fs::path& txt)
{
    if (std::system(("pdftotext '" + pdf.string() + "' '" + txt.string() + "'").c_str()) != 0)
        return {};
    const std::string t = LeggiER(txt);
    std::vector<std::string> pagine;
    std::string corrente;
    bool spazio = false;
    for (char c : t) {
        if (c == '\f') {
            pagine.push_back(corrente);
            corrente.clear();
            spazio = false;
            continue;
        }
        if (c == '\n' || c == ' ' || c == '\t' || c == '\r') {
            spazio = !corrente.empty();
            continue;
        }
        if (spazio)
            corrente += ' ';
        spazio = false;
        corrente += c;
    }
    return pagine;
}

std::string CompattoER(const std::string& s)
{
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t')
            r += c;
    return r;
}

class EditorRelazioneTelaio : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        cartella = fs::path(MOVRA_TEST_TMP) / ("editor-relazione-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(cartella);
        fs::create_directories(cartella / "exe");
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        nubrel::CreaEdificioEsempio(modello);
        par.modello = &modello;
        par.nomeFileTmp = (cartella / "Archivio.mvq").string();
        par.nomeArch = "esempio";
        par.pathExe = cartella / "exe";
    }
    void TearDown() override
    {
        vantor::InstallaDialoghi(std::move(vecchi));
        report::InputMovraRel = nullptr;
        fs::remove_all(cartella);
    }
    // The framed example's report as the settings window's run writes it.
    fs::path Relazione(bool sommario)
    {
        TFImpRel f;
        f.Prepara(par);
        f.NonMostrare = true;
        report::ImpostazioniRelazione.Sommario = sommario;
        EXPECT_TRUE(f.CreaElaboratoUnico());
        return par.nomeFileTmp + ".Relazione.rtf";
    }
    fs::path cartella;
    nubrel::TInputMovra modello;
    TParametriRelazione par;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
};

QAction* AzioneER(QWidget& w, const QString& nome)
{
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == nome || a->text() == nome)
            return a;
    return nullptr;
}

// One word changed in the middle of the report: after saving and reopening
// the word is there, and the file is the unedited save with that one word
// replaced at that place, nothing else moved.
TEST_F(EditorRelazioneTelaio, ParolaModificataSalvataERiaperta)
{
    const fs::path rtf = Relazione(false);
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(rtf));
    const fs::path base = cartella / "base.rtf";
    ASSERT_TRUE(e.SalvaRtf(base));
    const std::string prima = LeggiER(base);
    // The word, in a body paragraph past the first pages.
    const QString parola = QStringLiteral("Sismica");
    QTextCursor c(e.Editor()->document());
    c.movePosition(QTextCursor::Start);
    e.Editor()->setTextCursor(c);
    ASSERT_TRUE(e.Trova(parola, false, true, true));
    const QTextCursor sel = e.Editor()->textCursor();
    ASSERT_EQ(sel.selectedText(), parola);
    const int quante = static_cast<int>(e.Editor()->toPlainText().count(parola));
    e.Editor()->textCursor().insertText(QStringLiteral("Dinamica"));
    EXPECT_TRUE(e.Editor()->document()->isModified());
    const fs::path dopo = cartella / "modificata.rtf";
    ASSERT_TRUE(e.SalvaRtf(dopo));
    const std::string scritto = LeggiER(dopo);

    // Only the edited run differs: the file is the unedited one with the
    // word replaced where the two first part.
    std::size_t inizio = 0;
    while (inizio < prima.size() && inizio < scritto.size() && prima[inizio] == scritto[inizio])
        ++inizio;
    ASSERT_EQ(prima.compare(inizio, 7, "Sismica"), 0) << prima.substr(inizio, 40);
    std::string atteso = prima;
    atteso.replace(inizio, 7, "Dinamica");
    EXPECT_EQ(scritto, atteso);

    if (const char* dove = std::getenv("MOVRA_RELAZIONI_ESEMPI")) {
        fs::create_directories(dove);
        fs::copy_file(dopo, fs::path(dove) / "telaio_modificata_editor.rtf", fs::copy_options::overwrite_existing);
    }
    TFEditorBrivonMain r;
    ASSERT_TRUE(r.LoadRTF(dopo));
    EXPECT_EQ(r.Editor()->toPlainText().count(parola), quante - 1);
    EXPECT_TRUE(r.Trova(QStringLiteral("Dinamica"), false, true, true));
    EXPECT_FALSE(r.Editor()->document()->isModified());
    // Saved again unchanged: the same bytes.
    const fs::path ancora = cartella / "ancora.rtf";
    ASSERT_TRUE(r.SalvaRtf(ancora));
    EXPECT_EQ(LeggiER(ancora), scritto);
}

// The page each entry of the table of contents names is the page of the
// exported PDF on which the heading stands (first, middle and last entry).
TEST_F(EditorRelazioneTelaio, SommarioComeLePagineDelPdf)
{
    if (!ProgrammaER("pdftotext")) {
        GTEST_SKIP() << "pdftotext non installato";
    }
    const fs::path rtf = Relazione(true);
    TFEditorBrivonMain e;
    e.mostraSommario = true;
    ASSERT_TRUE(e.LoadRTF(rtf));
    // The rows of the summary table: heading, "Pag. n".
    std::vector<std::pair<std::string, int>> righe;
    QTextDocument* doc = e.Editor()->document();
    for (QTextFrame::iterator it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
        auto* t = qobject_cast<QTextTable*>(it.currentFrame());
        if (!t || !t->format().property(editorrel::PropSommario).toBool())
            continue;
        for (int i = 0; i < t->rows(); ++i) {
            QTextCursor a = t->cellAt(i, 0).firstCursorPosition();
            a.setPosition(t->cellAt(i, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextCursor b = t->cellAt(i, t->columns() - 1).firstCursorPosition();
            b.setPosition(t->cellAt(i, t->columns() - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pag\\. (\\d+)$")).match(b.selectedText());
            if (m.hasMatch())
                righe.emplace_back(a.selectedText().toStdString(), m.captured(1).toInt());
        }
    }
    ASSERT_GE(righe.size(), 5u);
    const fs::path pdf = cartella / "relazione.pdf";
    ASSERT_TRUE(e.SalvaPdf(pdf));
    const auto pagine = PaginePdfER(pdf, cartella / "relazione.txt");
    ASSERT_EQ(static_cast<int>(pagine.size()), e.NumeroPagine());
    for (std::size_t k : {std::size_t{0}, righe.size() / 2, righe.size() - 1}) {
        const auto& [titolo, pagina] = righe[k];
        ASSERT_GE(pagina, 1) << titolo;
        ASSERT_LE(pagina, static_cast<int>(pagine.size())) << titolo;
        // The first page that shows the heading (the summary pages at the
        // end show it too).
        int trovata = 0;
        for (std::size_t p = 0; p < pagine.size() && trovata == 0; ++p)
            if (CompattoER(pagine[p]).find(CompattoER(titolo)) != std::string::npos)
                trovata = static_cast<int>(p) + 1;
        EXPECT_EQ(trovata, pagina) << titolo;
    }
}

// The preview shows the report and never writes its file: the commands that
// save or change the document do nothing, closing asks nothing.
TEST_F(EditorRelazioneTelaio, AnteprimaNonScriveIlFile)
{
    const fs::path rtf = Relazione(false);
    TFEditorBrivonMain e;
    e.anteprima = true;
    ASSERT_TRUE(e.LoadRTF(rtf));
    const QString testo = e.Editor()->toPlainText();
    // The file changes on disk behind the preview: nothing of the preview
    // may reach it.
    { std::ofstream(rtf, std::ios::binary) << "segno"; }
    e.show();
    dialoghi->file.push_back(rtf);
    for (const char* nome : {"rvActionSave1", "Salva come...", "Inserisci interruzione di pagina", "Linea orizzontale",
                             "rvActionNew1", "Incolla", "Taglia"}) {
        QAction* a = AzioneER(e, QString::fromUtf8(nome));
        ASSERT_NE(a, nullptr) << nome;
        a->trigger();
    }
    EXPECT_EQ(LeggiER(rtf), "segno");
    EXPECT_EQ(e.Editor()->toPlainText(), testo);
    EXPECT_FALSE(e.Editor()->document()->isModified());
    // Printing and the pages stay.
    EXPECT_TRUE(AzioneER(e, QStringLiteral("srvActionPrint1"))->isEnabled());
    EXPECT_TRUE(AzioneER(e, QStringLiteral("SpeedButton74"))->isEnabled());
    EXPECT_TRUE(e.close());
    EXPECT_TRUE(dialoghi->mostrati.empty()) << dialoghi->mostrati.front().testo;
    EXPECT_EQ(LeggiER(rtf), "segno");
}

// Closing with edits asks in Italian; a save that fails (the disk is full)
// says so, leaves the file as it was and keeps the window open with the
// edits; "No" closes without writing.
TEST_F(EditorRelazioneTelaio, SalvataggioFallitoLasciaApertoIlDocumento)
{
    const fs::path sotto = cartella / "sotto";
    fs::create_directories(sotto);
    const fs::path f = sotto / "relazione.rtf";
    fs::copy_file(Relazione(false), f);
    const std::string prima = LeggiER(f);
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(f));
    e.show();
    e.Editor()->moveCursor(QTextCursor::End);
    e.Editor()->insertPlainText(QStringLiteral(" Nota del progettista."));
    {
        disco_pieno::TDiscoPieno pieno(sotto.string());
        dialoghi->risposte.push_back(vantor::TRisposta::Si);
        EXPECT_FALSE(e.close());
        EXPECT_GT(disco_pieno::Rifiutate.load(), 0);
    }
    EXPECT_TRUE(e.isVisible());
    ASSERT_GE(dialoghi->mostrati.size(), 2u);
    EXPECT_EQ(dialoghi->mostrati[0].testo, "Salvare le modifiche alla relazione?");
    EXPECT_NE(dialoghi->mostrati[1].testo.find("Impossibile scrivere il file"), std::string::npos)
        << dialoghi->mostrati[1].testo;
    EXPECT_EQ(dialoghi->mostrati[1].tipo, vantor::TTipoMessaggio::Errore);
    EXPECT_EQ(LeggiER(f), prima);
    EXPECT_TRUE(e.Editor()->document()->isModified());
    EXPECT_TRUE(e.Editor()->toPlainText().endsWith(QStringLiteral("Nota del progettista.")));
    // No temporary left beside the report.
    for (const auto& x : fs::directory_iterator(sotto))
        EXPECT_EQ(x.path(), f);
    // Annulla keeps it open too; No closes and writes nothing.
    dialoghi->risposte.push_back(vantor::TRisposta::Annulla);
    EXPECT_FALSE(e.close());
    dialoghi->risposte.push_back(vantor::TRisposta::No);
    EXPECT_TRUE(e.close());
    EXPECT_EQ(LeggiER(f), prima);
}

// The window as a user drives it, offscreen: find, the zoom steps of the
// menu (25 to 500 per cent, never beyond), a page switch and a print to
// PDF with one sheet a page.
TEST_F(EditorRelazioneTelaio, FinestraTrovaZoomPagineStampa)
{
    const fs::path rtf = Relazione(true);
    TFEditorBrivonMain e;
    ASSERT_TRUE(e.LoadRTF(rtf));
    e.show();
    QApplication::processEvents();
    EXPECT_TRUE(e.Trova(QStringLiteral("Dati Generali")));
    EXPECT_EQ(e.Editor()->textCursor().selectedText(), QStringLiteral("Dati Generali"));
    EXPECT_FALSE(e.Trova(QStringLiteral("parola che non compare")));
    // The find dialog says in Italian what it did not find.
    AzioneER(e, QStringLiteral("Trova..."))->trigger();
    auto* fd = e.findChild<QDialog*>(QStringLiteral("fd"));
    ASSERT_NE(fd, nullptr);
    fd->findChildren<QLineEdit*>().front()->setText(QStringLiteral("parola che non compare"));
    for (QPushButton* b : fd->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Trova successivo"))
            b->click();
    EXPECT_TRUE(dialoghi->HaMostrato("Testo non trovato: \"parola che non compare\"."));
    fd->hide();
    // The buttons beside the scroll bar: the next heading, then back.
    e.srvtwSearchClickButton(3);
    const int titolo = e.Editor()->textCursor().position();
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(2));
    EXPECT_GT(e.Editor()->textCursor().position(), titolo);
    EXPECT_TRUE(e.SRichViewEdit1VMenuClickButton(0));
    EXPECT_EQ(e.Editor()->textCursor().position(), titolo);
    const std::pair<void (TFEditorBrivonMain::*)(), int> passi[] = {
        {&TFEditorBrivonMain::N251Click, 25},   {&TFEditorBrivonMain::N501Click, 50},
        {&TFEditorBrivonMain::N751Click, 75},   {&TFEditorBrivonMain::N1001Click, 100},
        {&TFEditorBrivonMain::N1501Click, 150}, {&TFEditorBrivonMain::N2001Click, 200},
        {&TFEditorBrivonMain::N5001Click, 500}};
    for (const auto& [comando, percento] : passi) {
        (e.*comando)();
        EXPECT_EQ(e.ZoomCorrente(), percento);
    }
    EXPECT_TRUE(e.InVistaPagine());
    e.Zoom(1000);
    EXPECT_EQ(e.ZoomCorrente(), 500);
    e.Zoom(10);
    EXPECT_EQ(e.ZoomCorrente(), 25);
    ASSERT_GE(e.NumeroPagine(), 4);
    // A page switch at 100 %, where one page fills the view.
    e.N1001Click();
    e.VaiAPagina(3);
    EXPECT_EQ(e.PaginaCorrente(), 3);
    AzioneER(e, QStringLiteral("Pagina successiva"))->trigger();
    EXPECT_EQ(e.PaginaCorrente(), 4);
    QPrinter pr(QPrinter::HighResolution);
    pr.setOutputFormat(QPrinter::PdfFormat);
    const fs::path pdf = cartella / "stampa.pdf";
    pr.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(e.StampaSu(pr));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 10000u);
    EXPECT_EQ(LeggiER(pdf).substr(0, 5), "%PDF-");
    if (ProgrammaER("pdftotext")) {
        const auto pagine = PaginePdfER(pdf, cartella / "stampa.txt");
        EXPECT_EQ(static_cast<int>(pagine.size()), e.NumeroPagine());
    }
}

// A picture of the result plot chosen for the envelope chapter of the
// X-Z bending moment (paragraph 88), saved without a window with the plot's
// defaults turned to that envelope, goes into the report right after that
// chapter, fitted to 600 x 600 pixels (1200 x 900 -> 600 x 450), and shows
// the diagrams in colour, not an empty white sheet.
TEST_F(EditorRelazioneTelaio, ImmagineDelPlotNelCapitoloInviluppi)
{
    auto e = esempio_test::EsempioCondiviso("editor_relazione_inviluppi");
    ASSERT_TRUE(e->Riuscito);
    report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "esempio");
    const fs::path cartellaImm = report::CartellaImmaginiParagrafo(88);
    fs::create_directories(cartellaImm);
    corlin::TVetDatiInviluppo definizioni;
    e->Modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inviluppo;
    inviluppo.inizializza(definizioni, &e->Calcolo);
    TSEF_OpzioniVis o = getOpzioniVisDefault();
    EXPECT_EQ(o.Risultato, corlin::TRisultatoPlot::Deformata);
    o.Sorgente = corlin::TSorgentePlot::Inviluppo;
    o.Risultato = corlin::TRisultatoPlot::MomentoY;
    o.Verifica = 0; // SLV
    const fs::path bmp = cartellaImm / "Mxz SLV.bmp";
    ASSERT_TRUE(SalvaImmaginiPlot3D(e->Calcolo, &inviluppo, {{bmp.string(), o}}, "3D", false));
    {
        const QImage img(QString::fromStdString(bmp.string()));
        ASSERT_EQ(img.size(), QSize(1200, 900));
        int colorati = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                colorati += QColor(img.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
        EXPECT_GT(colorati, 500);
    }
    const fs::path rtf = esempio_test::RelazioneDeiParagrafi(*e, {36, 78, 82, 88, 91}, "inviluppi.rtf");
    // The chapter's heading, the next heading, and the one picture of the
    // document between them (read back by our reader).
    const vantor::RtfDocumento d = vantor::LeggiDocumentoRtf(LeggiER(rtf));
    int titolo = -1, prossimo = -1, immagini = 0, immagineA = -1;
    for (std::size_t i = 0; i < d.blocchi.size(); ++i) {
        const auto* p = std::get_if<vantor::RtfParagrafo>(&d.blocchi[i]);
        if (!p)
            continue;
        std::string testo;
        for (const auto& el : p->elementi) {
            if (const auto* r = std::get_if<vantor::RtfRun>(&el))
                testo += r->testo;
            else if (std::holds_alternative<vantor::RtfImmagine>(el)) {
                ++immagini;
                immagineA = static_cast<int>(i);
            }
        }
        if (p->livelloSommario > 0 && titolo >= 0 && prossimo < 0)
            prossimo = static_cast<int>(i);
        if (p->livelloSommario > 0 && titolo < 0 && testo.find("Momento Flettente X-Z") != std::string::npos)
            titolo = static_cast<int>(i);
    }
    ASSERT_GE(titolo, 0);
    ASSERT_GT(prossimo, titolo);
    EXPECT_EQ(immagini, 1);
    EXPECT_GT(immagineA, titolo);
    EXPECT_LT(immagineA, prossimo);
    const QImage adattata(QString::fromStdString(bmp.string()));
    EXPECT_EQ(adattata.size(), QSize(600, 450));
}

} // namespace
