/*
 * Runs the report editor window: it loads an RTF report, shows it as an editable draft or as the
 * pages it prints on, and saves, prints or exports it. The editor's text is what gets edited and
 * saved; the pages come from impaginato_, a laid-out copy that is dropped when the text changes
 * and rebuilt a stretch at a time by two timers. A stack of three widgets (draft, pages, waiting
 * notice) decides the view, and the rulers and the status line read it. Loading builds the new
 * text apart and swaps it in at the end. With `anteprima` set the window only views.
 */
#include "report/ui/UEditorMain.h"

#include <QAction>
#include <QMouseEvent>
#include <QDesktopServices>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTextEdit>
#include <QTextList>
#include <unistd.h>
#include <QTextTable>
#include <QThread>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QToolBar>
#include <QToolButton>
#include <QPainter>
#include <QPixmap>
#include <QIcon>
#include <QUrl>
#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "report/ui/URighello.h"
#include <QGridLayout>
#include <QSettings>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QScrollBar>
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/RtfScrittura.h"
#include "report/ui/UEditorDocumento.h"

// Qt exports these two functions but does not declare them in its public headers, so they are
// declared here by hand. The signatures must match Qt's own, or the program no longer links.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

// Takes the text as UTF-8 with its explicit length, so a zero byte inside the string does not cut
// it short.
QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Zoom percentages offered both in the Zoom menu and in the toolbar's box. The box starts on index
// 3, which is 100, so inserting a value before it means changing that index in costruisciComandi
// too.
const int kZoom[] = {25, 50, 75, 100, 150, 200, 500};

// Property of the commands that stay on in the preview.
constexpr const char* kInAnteprima = "inAnteprima";

} // namespace

// Adds the Ok and Annulla row to a form. The buttons end the dialog through accept and reject, so
// a caller using exec() needs only compare the result with QDialog::Accepted. The button box has
// the dialog as parent and goes with it.
void TFEditorBrivonMain::AggiungiOkAnnulla(QDialog& d, QFormLayout* form)
{
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    // In Italian whatever translations Qt has installed.
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    form->addRow(bb);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
}

namespace {

} // namespace

// A small gauge window: one line of text above a bar from 0 to 100. Its widgets sit in a layout
// set on the dialog itself, and LoadRTF relies on that to append its "Annulla" button through
// layout().
TFEditorAbout::TFEditorAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FEditorAbout"));
    setWindowTitle(QStringLiteral("Editor relazione"));
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Impaginazione in corso..."), this);
    Gauge1 = new QProgressBar(this);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    l->addWidget(Label1);
    l->addWidget(Gauge1);
    setMinimumWidth(320);
}

// Shows the new text and share, then lets the event loop run once so that the gauge is really
// drawn in the middle of long work. While the gauge is not modal, user input is held back, so no
// key or click can change the text under the caller. Timers and repaints run in both cases, and a
// caller must expect their slots to be run from inside this call.
void TFEditorAbout::Passo(const QString& testo, int avanzamento)
{
    Label1->setText(testo);
    Gauge1->setValue(avanzamento);
    // A modal gauge blocks the other windows: its own "Annulla" may be used.
    QApplication::processEvents(windowModality() != Qt::NonModal ? QEventLoop::AllEvents
                                                                 : QEventLoop::ExcludeUserInputEvents);
}

// Builds the window in an order that matters. The editor, the page view and the timers come first,
// because the commands and signal handlers use them. costruisciComandi then makes the font boxes,
// the style actions and the "Panel2" toolbar, which the format signals and the unit box connected
// after it depend on.
TFEditorBrivonMain::TFEditorBrivonMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FEditorBrivonMain"));
    setWindowTitle(QStringLiteral("Editor relazione"));
    editor_ = new QTextEdit(this);
    editor_->setObjectName(QStringLiteral("SRichViewEdit1"));
    editor_->setAcceptRichText(true);
    // In the draft the lines wrap at a fixed width, set further down to the text width of the
    // page, and not at the window's edge. VistaWeb switches this mode, and InVistaWeb tells the
    // two views apart by it alone.
    editor_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    editor_->viewport()->installEventFilter(this);
    editor_->installEventFilter(this);
    // Both are callable members holding the default way of opening an address and of starting a
    // program. The program's arguments travel as a list, with no shell in between.
    // apriInVideoscrittura checks AvviaProgramma for being empty before it calls it.
    ApriIndirizzo = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    AvviaProgramma = [](const QString& programma, const QStringList& argomenti) {
        return QProcess::startDetached(programma, argomenti);
    };
    // A QPrinter is not a QObject, so it has no parent to delete it: the destructor does. The page
    // view paints on it, and FoglioMostrato takes the paper size and resolution from this same
    // object, which keeps the rulers and the sheet in agreement.
    stampante_ = new QPrinter(QPrinter::HighResolution);
    stampante_->setPageSize(QPageSize(QPageSize::A4));
    pila_ = new QStackedWidget(this);
    pila_->addWidget(editor_);
    pagine_ = new QPrintPreviewWidget(stampante_, pila_);
    pagine_->setObjectName(QStringLiteral("SRichViewEdit1Pagine"));
    pagine_->setViewMode(QPrintPreviewWidget::SinglePageView);
    pagine_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The page view holds no pages of its own: whenever it needs them it asks for a full print,
    // which it records and shows. StampaSuSchermo answers, so the margin frame can appear here
    // while a real print goes through StampaSu.
    connect(pagine_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { StampaSuSchermo(*p); });
    connect(pagine_, &QPrintPreviewWidget::previewChanged, this, [this] {
        SRichViewEdit1CurrentPageChange();
        AggiornaRighelli();
    });
    // The rulers follow the sheet shown as it scrolls, zooms and resizes.
    if (auto* vista = pagine_->findChild<QGraphicsView*>()) {
        // The preview widget keeps its graphics view as a child, found here by type. Its scroll
        // bars and viewport are watched because the position of the sheet on the screen is worked
        // out from that view in FoglioMostrato.
        for (QScrollBar* b : {vista->horizontalScrollBar(), vista->verticalScrollBar()})
            connect(b, &QScrollBar::valueChanged, this, [this] { AggiornaRighelli(); });
        vista->viewport()->installEventFilter(this);
    }
    pila_->addWidget(pagine_);
    attesaPagine_ = new QLabel(QStringLiteral("Preparazione pagine in corso..."), pila_);
    attesaPagine_->setObjectName(QStringLiteral("attesaPagine"));
    attesaPagine_->setAlignment(Qt::AlignCenter);
    pila_->addWidget(attesaPagine_);
    auto* centro = new QWidget(this);
    auto* griglia = new QGridLayout(centro);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setSpacing(0);
    righello1_ = new editorrel::TRighello(Qt::Horizontal, centro);
    righello1_->setObjectName(QStringLiteral("SclRVRuler1"));
    righello2_ = new editorrel::TRighello(Qt::Vertical, centro);
    righello2_->setObjectName(QStringLiteral("SclRVRuler2"));
    // In the corner the kind of tab stop a click on the ruler adds; a click
    // on it passes to the next kind.
    auto* selettore = new QToolButton(centro);
    selettore->setObjectName(QStringLiteral("RVRulerItemSelector1"));
    selettore->setAutoRaise(true);
    auto mostraTipo = [selettore, this] {
        static const char* const kNomi[] = {"Tabulazione a sinistra", "Tabulazione centrata", "Tabulazione a destra",
                                            "Tabulazione decimale"};
        // The kind runs 0, 1, 2, 3 and back to 0 with each click, and kNomi is indexed by it. The
        // four names must therefore stay in the order left, centre, right, decimal that
        // editorrel::TabDi uses for its kinds.
        const int tipo = righello1_->TipoNuovaTabulazione();
        QPixmap px(16, 16);
        px.fill(Qt::transparent);
        QPainter p(&px);
        p.setPen(QPen(Qt::black, 2));
        editorrel::DisegnaTabulazione(p, tipo, QPointF(tipo == 2 ? 11 : tipo == 0 ? 5 : 8, 13), 9);
        selettore->setIcon(QIcon(px));
        selettore->setToolTip(QString::fromUtf8(kNomi[tipo]));
    };
    // The handler takes its own copy of mostraTipo, which holds only pointers, because the local
    // one is gone when the constructor returns.
    connect(selettore, &QToolButton::clicked, this, [this, mostraTipo] {
        righello1_->TipoNuovaTabulazione((righello1_->TipoNuovaTabulazione() + 1) % 4);
        mostraTipo();
    });
    mostraTipo();
    griglia->addWidget(selettore, 0, 0);
    griglia->addWidget(righello1_, 0, 1);
    griglia->addWidget(righello2_, 1, 0);
    griglia->addWidget(pila_, 1, 1);
    // Above the rulers and the text, room for a notice about the document.
    auto* esterno = new QWidget(this);
    // mostraAvvisoInizio inserts its notice at index 0 of this layout and casts the central
    // widget's layout to QVBoxLayout to do it. Changing the kind of layout here breaks that cast.
    auto* colonna = new QVBoxLayout(esterno);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(centro, 1);
    setCentralWidget(esterno);
    connect(righello1_, &editorrel::TRighello::ParagrafoCambiato, this,
            [this](const editorrel::TParagrafoRighello& p) { ApplicaParagrafoRighello(p); });
    // Both rulers share the handlers. Each lambda keeps its own `r`, and the ruler's orientation
    // tells ApplicaMarginiRighello whether the two values are the left and right margins or the
    // top and bottom ones.
    for (auto* r : {righello1_, righello2_}) {
        connect(r, &editorrel::TRighello::MargineDoppioClic, this, [this] { dialogoPagina(); });
        connect(r, &editorrel::TRighello::MarginiCambiati, this, [this, r](double m1, double m2) {
            ApplicaMarginiRighello(r->Orientamento(), m1, m2);
        });
    }
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("stat1"));
    statoCursore_ = new QLabel(this);
    barraPagine_ = new QProgressBar(this);
    barraPagine_->setObjectName(QStringLiteral("barraPagine"));
    barraPagine_->setRange(0, 100);
    barraPagine_->setMaximumWidth(200);
    barraPagine_->setFormat(QStringLiteral("Pagine %p%"));
    barraPagine_->hide();
    statusBar()->addWidget(stato_, 1);
    statusBar()->addPermanentWidget(barraPagine_);
    statusBar()->addPermanentWidget(statoCursore_);
    // With an interval of 0 the timer fires whenever the event loop has nothing else waiting. Each
    // firing runs one short stretch of layout in passoImpaginazione, so typing and repainting get
    // their turn in between.
    timerPagine_ = new QTimer(this);
    timerPagine_->setInterval(0);
    connect(timerPagine_, &QTimer::timeout, this, [this] { passoImpaginazione(); });
    // Single shot, and started again by each change of the text: with one keystroke every 200 ms
    // it does not fire, and the layout begins 400 ms after the last one.
    ritardoPagine_ = new QTimer(this);
    ritardoPagine_->setSingleShot(true);
    ritardoPagine_->setInterval(400);
    connect(ritardoPagine_, &QTimer::timeout, this, [this] { avviaImpaginazione(); });
    costruisciComandi();
    // The wrap width is the page width less the left and right margins: a page 800 px wide with
    // margins of 80 and 80 wraps at 640. CaricaDocumento computes it again with the loaded
    // report's page.
    editor_->setLineWrapColumnOrWidth(static_cast<int>(editorrel::PaginaDi(impostazioni_).dimensione.width() -
                                                       editorrel::PaginaDi(impostazioni_).margineSx -
                                                       editorrel::PaginaDi(impostazioni_).margineDx));
    collegaDocumento();
    // Connected after costruisciComandi, because the handler ends in aggiornaCombo, which writes
    // to the font boxes and the style actions made there.
    connect(editor_, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat&) {
        RichViewEdit1_CurTextStyleChanged();
    });
    connect(editor_, &QTextEdit::cursorPositionChanged, this, [this] { SRichViewEdit1CaretMove(); });
    // The unit box: the rulers' unit, kept in the user's settings.
    cmbUnits_ = new QComboBox(this);
    cmbUnits_->setObjectName(QStringLiteral("cmbUnits"));
    for (const QString& n : editorrel::NomiUnita())
        cmbUnits_->addItem(n);
    {
        // The unit is stored by its name and looked up in the box, so the order of the list may
        // change without spoiling saved settings. With no setting "cm" is looked up; a name that
        // is not in the list falls back to index 2. The index is then cast to TUnitaRighello, so
        // NomiUnita must list the units in the order of that type.
        const QSettings s(QString::fromStdString(FileImpostazioniEditor().string()), QSettings::IniFormat);
        const int i = cmbUnits_->findText(s.value(QStringLiteral("Righello/Unita"), QStringLiteral("cm")).toString());
        cmbUnits_->setCurrentIndex(i >= 0 ? i : 2);
        righello1_->Unita(static_cast<editorrel::TUnitaRighello>(cmbUnits_->currentIndex()));
        righello2_->Unita(righello1_->UnitaCorrente());
    }
    // `activated` comes only from a choice made by the user. The setCurrentIndex call above
    // therefore does not write the settings file at every start.
    connect(cmbUnits_, &QComboBox::activated, this, [this](int) { cmbUnitsClick(); });
    if (auto* barraFormato = findChild<QToolBar*>(QStringLiteral("Panel2"))) {
        barraFormato->addSeparator();
        barraFormato->addWidget(new QLabel(QStringLiteral("   Unit\u00e0:"), barraFormato));
        barraFormato->addWidget(cmbUnits_);
    }
    connect(editor_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { AggiornaRighelli(); });
    connect(pila_, &QStackedWidget::currentChanged, this, [this] { AggiornaRighelli(); });
    AggiornaRighelli();
    resize(1000, 1000);
}

// Only composes the path. The folder may not exist yet: reading then yields the default, and
// cmbUnitsClick creates it before writing.
std::filesystem::path TFEditorBrivonMain::FileImpostazioniEditor()
{
    return vantor::CartellaConfigurazioneUtente() / "movra" / "editor_relazione.ini";
}

// Applies the chosen unit to both rulers first and stores it afterwards. When the file cannot be
// written the unit still holds for this window, and the status bar says so for five seconds.
void TFEditorBrivonMain::cmbUnitsClick()
{
    // A box with nothing selected reports index -1; the clamp turns that into the first unit, so
    // the cast below gets an index that exists in the list.
    const int i = std::clamp(cmbUnits_->currentIndex(), 0, static_cast<int>(editorrel::NomiUnita().size()) - 1);
    const auto u = static_cast<editorrel::TUnitaRighello>(i);
    righello1_->Unita(u);
    righello2_->Unita(u);
    const auto file = FileImpostazioniEditor();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    QSettings s(QString::fromStdString(file.string()), QSettings::IniFormat);
    s.setValue(QStringLiteral("Righello/Unita"), cmbUnits_->currentText());
    // QSettings writes late by itself. The sync makes it write now, so that status() speaks of
    // this very write; a folder that could not be created shows up here as well.
    s.sync();
    if (s.status() != QSettings::NoError)
        statusBar()->showMessage(QStringLiteral("Impossibile salvare l'unit\u00e0 dei righelli in ") +
                                     QString::fromStdString(file.string()),
                                 5000);
}

namespace {
// The editor lays its text out at the screen's resolution; the rulers and
// the RTF count twips.
double PxInTwipX(double px) { return px / qt_defaultDpiX() * 1440.0; }
// There are 1440 twips in an inch. At 96 dots per inch a pixel is 15 twips, and 720 twips come
// back as 48 pixels.
double TwipInPxX(double t) { return t * qt_defaultDpiX() / 1440.0; }
// Tab stops are laid out (and saved) by the vertical resolution, as the
// document engine reads them.
double PxInTwipTab(double px) { return px / qt_defaultDpiY() * 1440.0; }
// The same arithmetic with the vertical resolution. A tab position must be converted with this
// pair in both directions: mixing it with the horizontal pair would move the stops at every round
// trip on a screen whose two resolutions differ.
double TwipInPxTab(double t) { return t * qt_defaultDpiY() / 1440.0; }
} // namespace

// The sheet of page `pagina` as the page view shows it, in global screen
// coordinates; empty when it is not shown. The view is a graphics scene
// holding one item a sheet, the sheet's paper from the item's origin at the
// printer's resolution.
static QRectF FoglioMostrato(const QPrintPreviewWidget& anteprima, const QPrinter& stampante, int pagina)
{
    // Works by finding the page's item in the preview's scene and mapping its paper through the
    // view to the screen. The answer is in global coordinates, so each ruler only has to subtract
    // its own global position.
    auto* vista = anteprima.findChild<QGraphicsView*>();
    if (!vista || !vista->scene())
        return {};
    QList<QGraphicsItem*> fogli = vista->scene()->items();
    // A scene lists its items by stacking, not by page, so they are put in reading order: by row,
    // then from left to right. Heights within half a unit count as the same row. Sheets at (0,0),
    // (900,0) and (0,1200) become pages 1, 2 and 3, which makes `pagina - 1` a valid index below.
    std::stable_sort(fogli.begin(), fogli.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        const QPointF pa = a->scenePos(), pb = b->scenePos();
        return pa.y() < pb.y() - 0.5 || (std::abs(pa.y() - pb.y()) <= 0.5 && pa.x() < pb.x());
    });
    if (pagina < 1 || pagina > fogli.size())
        return {};
    const QRectF carta(QPointF(0, 0), QSizeF(stampante.pageLayout().fullRectPixels(stampante.resolution()).size()));
    const QRectF r = vista->viewportTransform().mapRect(fogli[pagina - 1]->mapRectToScene(carta));
    return r.translated(QPointF(vista->viewport()->mapToGlobal(QPoint(0, 0))));
}

// Gives both rulers the page, its place on the screen and the caret's paragraph, all in twips. It
// runs on each caret move, scroll and change of view, so it reads the state again each time and
// keeps nothing between calls.
void TFEditorBrivonMain::AggiornaRighelli()
{
    // The page view's signals are connected before the rulers are made, so one of them may arrive
    // while the window is still being built.
    if (!righello1_)
        return;
    const auto pagina = editorrel::PaginaDi(impostazioni_);
    righello1_->Pagina(PxInTwipX(pagina.dimensione.width()), PxInTwipX(pagina.margineSx), PxInTwipX(pagina.margineDx));
    // In the draft (and the web layout, whose text is drawn at the same
    // scale, only wrapped at the window's width) the horizontal ruler stands
    // over the text at its scale; in the page view both rulers stand over
    // the sheet shown, at its zoom.
    const QRectF foglio = pila_->currentWidget() == pagine_ ? FoglioMostrato(*pagine_, *stampante_, pagine_->currentPage())
                                                            : QRectF();
    if (pila_->currentWidget() == editor_) {
        // First the left edge of the text in the ruler's own coordinates: the distance between the
        // two widgets, plus the document's margin, less what is scrolled away. Taking off the
        // page's left margin then gives where the sheet would begin. With the viewport 20 px in, a
        // document margin of 4, no scrolling and a page margin of 80, the sheet starts at 24 - 80
        // = -56, left of the ruler.
        const double sinistraTesto = editor_->viewport()->mapToGlobal(QPoint(0, 0)).x() - righello1_->mapToGlobal(QPoint(0, 0)).x() +
                                     editor_->document()->documentMargin() - editor_->horizontalScrollBar()->value();
        righello1_->Scala(TwipInPxX(1.0), sinistraTesto - pagina.margineSx);
        righello2_->Scala(0, 0);
    } else if (!foglio.isEmpty()) {
        const QPointF o1 = QPointF(righello1_->mapToGlobal(QPoint(0, 0))), o2 = QPointF(righello2_->mapToGlobal(QPoint(0, 0)));
        // The scale is pixels per twip: the width of the sheet as shown over its length in twips.
        // Dividing what is on the screen takes in the zoom without asking the page view for its
        // factor.
        righello1_->Scala(foglio.width() / righello1_->Lunghezza(), foglio.left() - o1.x());
        righello2_->Scala(foglio.height() / PxInTwipTab(pagina.dimensione.height()), foglio.top() - o2.y());
    } else {
        righello1_->Scala(0, 0);
        righello2_->Scala(0, 0);
    }
    righello2_->Pagina(PxInTwipTab(pagina.dimensione.height()), PxInTwipTab(pagina.margineSup),
                       PxInTwipTab(pagina.margineInf));
    // The rulers describe the paragraph holding the caret, even when a selection covers more.
    // ApplicaParagrafoRighello, on the way back, writes to every paragraph the selection touches.
    const QTextBlockFormat bf = editor_->textCursor().blockFormat();
    editorrel::TParagrafoRighello p;
    p.sinistro = PxInTwipX(bf.leftMargin());
    p.primaRiga = PxInTwipX(bf.textIndent());
    p.destro = PxInTwipX(bf.rightMargin());
    // Qt counts the stops from where the text of the first line starts, the ruler from the edge of
    // the text area. The origin is added here and taken off again in ApplicaParagrafoRighello;
    // both sides must use the same function or the stops drift with each drag.
    const double origine = editorrel::OrigineTabulazioniTwip(bf);
    for (const auto& t : bf.tabPositions()) {
        p.tabulazioni.push_back(PxInTwipTab(t.position) + origine);
        p.tipi.push_back(editorrel::TipoTab(t));
    }
    // Trailing left stops (kind 0) are dropped from the list of kinds, so {0, 2, 0} becomes {0, 2}
    // and a paragraph with only left stops has an empty list. `tipi` may thus be shorter than
    // `tabulazioni`, and the kind of a stop is read through TipoDi, not by indexing.
    while (!p.tipi.empty() && p.tipi.back() == 0)
        p.tipi.pop_back();
    righello1_->Paragrafo(p);
}

// Writes the indents and stops shown on the ruler to each paragraph touched by the selection, or
// to the caret's alone when nothing is selected. All of it sits in one edit block, so a single
// undo takes back the whole drag. In a read-only window it returns before touching anything.
void TFEditorBrivonMain::ApplicaParagrafoRighello(const editorrel::TParagrafoRighello& p)
{
    if (anteprima || editor_->isReadOnly())
        return;
    QTextCursor c = editor_->textCursor();
    // The anchor may lie after the caret when the selection was made backwards, so the two ends
    // are ordered first. A selection ending exactly at the start of a paragraph includes that
    // paragraph, because the loop compares with `<=`.
    const int fine = std::max(c.position(), c.anchor());
    QTextCursor b(editor_->document());
    b.setPosition(std::min(c.position(), c.anchor()));
    c.beginEditBlock();
    for (QTextBlock blocco = b.block(); blocco.isValid() && blocco.position() <= fine; blocco = blocco.next()) {
        QTextCursor k(blocco);
        // Starts from the paragraph's own format and replaces only the indents and the stops. Its
        // other properties, such as the outline level or the drawing objects, pass through
        // setBlockFormat unchanged.
        QTextBlockFormat bf = blocco.blockFormat();
        bf.setLeftMargin(TwipInPxX(p.sinistro));
        bf.setTextIndent(TwipInPxX(p.primaRiga));
        bf.setRightMargin(TwipInPxX(p.destro));
        QList<QTextOption::Tab> tab;
        // Must follow the three setters above: the origin depends on the left and first-line
        // indents, and the stops have to be measured from the new ones.
        const double origine = editorrel::OrigineTabulazioniTwip(bf);
        for (std::size_t k = 0; k < p.tabulazioni.size(); ++k)
            tab.append(editorrel::TabDi(TwipInPxTab(p.tabulazioni[k] - origine), p.TipoDi(k)));
        bf.setTabPositions(tab);
        k.setBlockFormat(bf);
    }
    c.endEditBlock();
    AggiornaRighelli();
}

TFEditorBrivonMain::~TFEditorBrivonMain() { delete stampante_; }

// Creates the actions, menus and toolbars. Some object names and texts are keys for other code:
// "Panel2" is looked up by the constructor and ShowModal, "mitFile" and the text "&Visualizza"
// decide which menus a preview keeps. Actions marked with kInAnteprima are the ones
// applicaAnteprima leaves enabled.
void TFEditorBrivonMain::costruisciComandi()
{
    // Makes an action owned by the window, which is what lets applicaAnteprima reach it through
    // findChildren. `fn` is connected to triggered, so a handler that takes a bool receives the
    // new checked state and one without parameters ignores it.
    auto azione = [this](const QString& testo, auto&& fn, QKeySequence tasti = {}, const char* nome = nullptr) {
        auto* a = new QAction(testo, this);
        if (!tasti.isEmpty())
            a->setShortcut(tasti);
        if (nome)
            a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    auto* barra = addToolBar(QStringLiteral("Comandi"));
    barra->setObjectName(QStringLiteral("ToolBar8"));
    addToolBarBreak();
    auto* barraFormato = addToolBar(QStringLiteral("Formato"));
    barraFormato->setObjectName(QStringLiteral("Panel2"));

    // File.
    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mitFile"));
    // Nuovo() empties the text without asking, so the question about unsaved edits has to come
    // first; a "no" to closing leaves everything as it is.
    auto* nuovo = azione(QStringLiteral("Nuovo"), [this] {
        if (puoChiudere())
            Nuovo();
    }, QKeySequence::New, "rvActionNew1");
    auto* apriA = azione(QStringLiteral("Apri..."), [this] { apri(); }, QKeySequence::Open);
    auto* salvaA = azione(QStringLiteral("Salva"), [this] { salva(); }, QKeySequence::Save, "rvActionSave1");
    auto* salvaCome = azione(QStringLiteral("Salva come..."), [this] { salvaConNome(); }, QKeySequence::SaveAs);
    auto* pdf = azione(QStringLiteral("Salva PDF"), [this] { SpeedButton74Click(); }, {}, "SpeedButton74");
    auto* stampaA = azione(QStringLiteral("Stampa..."), [this] { stampa(); }, QKeySequence::Print, "srvActionPrint1");
    auto* ant = azione(QStringLiteral("Anteprima di stampa"), [this] { anteprimaStampa(); });
    // Works on a copy of the page settings with only the orientation changed and hands it over
    // whole. ApplicaImpostazioni thus receives the old settings in impostazioni_ and the new ones
    // in its argument.
    auto* orizz = azione(QStringLiteral("Orientamento orizzontale"), [this](bool si) {
        vantor::RtfImpostazioni imp = impostazioni_;
        imp.orizzontale = si;
        ApplicaImpostazioni(imp);
    });
    orizz->setCheckable(true);
    orizz->setObjectName(QStringLiteral("PopupMenu6"));
    azioneOrizzontale_ = orizz;
    auto* esci = azione(QStringLiteral("Esci"), [this] { mitExitClick(); }, {}, "mitExit");
    for (QAction* a : {nuovo, apriA, salvaA, salvaCome, pdf})
        file->addAction(a);
    file->addSeparator();
    auto* pagina = azione(QStringLiteral("Imposta pagina..."), [this] { dialogoPagina(); }, {}, "srvActionPageSetup1");
    auto* intest = azione(QStringLiteral("Intestazione e piè di pagina..."), [this] { dialogoIntestazione(); });
    for (QAction* a : {stampaA, ant, orizz, pagina, intest})
        file->addAction(a);
    file->addSeparator();
    file->addAction(esci);
    for (QAction* a : {nuovo, apriA, salvaA, stampaA})
        barra->addAction(a);
    for (QAction* a : {pdf, stampaA, ant, esci})
        a->setProperty(kInAnteprima, true);

    // Edit.
    auto* modifica = menuBar()->addMenu(QStringLiteral("&Modifica"));
    modifica->setObjectName(QStringLiteral("mitEdit"));
    auto* annulla = azione(QStringLiteral("Annulla"), [this] { editor_->undo(); }, QKeySequence::Undo);
    auto* ripeti = azione(QStringLiteral("Ripeti"), [this] { editor_->redo(); }, QKeySequence::Redo);
    // Both start disabled because undoAvailable and redoAvailable report changes only: a fresh
    // document sends neither, and the actions would look usable.
    annulla->setEnabled(false);
    ripeti->setEnabled(false);
    connect(editor_, &QTextEdit::undoAvailable, annulla, &QAction::setEnabled);
    connect(editor_, &QTextEdit::redoAvailable, ripeti, &QAction::setEnabled);
    auto* taglia = azione(QStringLiteral("Taglia"), [this] { editor_->cut(); }, QKeySequence::Cut);
    auto* copia = azione(QStringLiteral("Copia"), [this] { editor_->copy(); }, QKeySequence::Copy);
    auto* incolla = azione(QStringLiteral("Incolla"), [this] { editor_->paste(); }, QKeySequence::Paste);
    // Rich text is refused just for the length of this paste, which makes Qt insert the plain text
    // of the clipboard. The setting has to be put back, or later ordinary pastes would lose their
    // formatting too.
    auto* incollaTesto = azione(QStringLiteral("Incolla come testo"), [this] {
        editor_->setAcceptRichText(false);
        editor_->paste();
        editor_->setAcceptRichText(true);
    });
    auto* tutto = azione(QStringLiteral("Seleziona tutto"), [this] {
        if (!anteprima)
            editor_->selectAll();
    }, QKeySequence::SelectAll, "rvActionSelectAll1");
    auto* trovaA = azione(QStringLiteral("Trova..."), [this] { apriTrova(false); }, QKeySequence::Find);
    // Repeats the last search with the fields of the search dialog. Before that dialog has been
    // opened, or when its field is empty, there is nothing to repeat and the dialog is shown
    // instead.
    auto* trovaSucc = azione(QStringLiteral("Trova successivo"), [this] {
        if (testoTrova_ && !testoTrova_->text().isEmpty())
            fdFind();
        else
            apriTrova(false);
    }, QKeySequence::FindNext);
    auto* sostituisci = azione(QStringLiteral("Sostituisci..."), [this] { apriTrova(true); }, QKeySequence::Replace);
    auto* salto = azione(QStringLiteral("Inserisci interruzione di pagina"), [this] { InserisciSaltoPagina(); },
                         QKeySequence(Qt::CTRL | Qt::Key_Return));
    // A command that found nothing to do answers false and is met with a beep, but only while the
    // window is visible. The same pattern is used for the table and navigation commands, which
    // stay silent when driven without a window.
    auto* togliSalto = azione(QStringLiteral("Rimuovi interruzione di pagina"), [this] {
        if (!RimuoviSaltoPagina() && isVisible())
            QApplication::beep();
    });
    for (QAction* a : {annulla, ripeti})
        modifica->addAction(a);
    modifica->addSeparator();
    for (QAction* a : {taglia, copia, incolla, incollaTesto, tutto})
        modifica->addAction(a);
    modifica->addSeparator();
    for (QAction* a : {trovaA, trovaSucc, sostituisci, salto, togliSalto})
        modifica->addAction(a);
    barra->addSeparator();
    for (QAction* a : {annulla, ripeti, taglia, copia, incolla, trovaA, sostituisci})
        barra->addAction(a);
    for (QAction* a : {copia, trovaA, trovaSucc})
        a->setProperty(kInAnteprima, true);

    // Font.
    auto* carattere = menuBar()->addMenu(QStringLiteral("&Carattere"));
    carattere->setObjectName(QStringLiteral("mitFont"));
    cmbFont_ = new QFontComboBox(this);
    cmbFont_->setObjectName(QStringLiteral("cmbFont"));
    cmbFontSize_ = new QComboBox(this);
    cmbFontSize_->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize_->setEditable(true);
    for (int d : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        cmbFontSize_->addItem(QString::number(d));
    cmbFontSize_->setMinimumContentsLength(3);
    // textActivated is sent for a choice by the user, not for the values aggiornaCombo writes
    // while the caret moves. Otherwise moving through the text would reformat it.
    connect(cmbFont_, &QFontComboBox::textActivated, this, [this](const QString&) { cmbFontClick(); });
    connect(cmbFontSize_, &QComboBox::textActivated, this, [this](const QString&) { cmbFontSizeClick(); });
    // Wraps `azione` for the styles that switch on and off: the handler gets the state after the
    // click, true to apply the style and false to take it away.
    auto stile = [&](const QString& testo, QKeySequence tasti, auto&& fn) {
        auto* a = azione(testo, fn, tasti);
        a->setCheckable(true);
        carattere->addAction(a);
        return a;
    };
    // The format holds this one property and nothing else. Merged by unisciFormato it changes the
    // weight and leaves the font, size and colour of each stretch of text as they were; the other
    // style commands work the same way.
    grassetto_ = stile(QStringLiteral("Grassetto"), QKeySequence::Bold, [this](bool si) {
        QTextCharFormat f;
        f.setFontWeight(si ? QFont::Bold : QFont::Normal);
        unisciFormato(f);
    });
    corsivo_ = stile(QStringLiteral("Corsivo"), QKeySequence::Italic, [this](bool si) {
        QTextCharFormat f;
        f.setFontItalic(si);
        unisciFormato(f);
    });
    sottolineato_ = stile(QStringLiteral("Sottolineato"), QKeySequence::Underline, [this](bool si) {
        QTextCharFormat f;
        f.setFontUnderline(si);
        unisciFormato(f);
    });
    barrato_ = stile(QStringLiteral("Barrato"), {}, [this](bool si) {
        QTextCharFormat f;
        f.setFontStrikeOut(si);
        unisciFormato(f);
    });
    // Subscript and superscript write the same property, the vertical alignment, so applying one
    // replaces the other in the text, and switching either off returns the text to the normal
    // line.
    auto* pedice = stile(QStringLiteral("Pedice"), {}, [this](bool si) {
        QTextCharFormat f;
        f.setVerticalAlignment(si ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
        unisciFormato(f);
    });
    auto* apice = stile(QStringLiteral("Apice"), {}, [this](bool si) {
        QTextCharFormat f;
        f.setVerticalAlignment(si ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
        unisciFormato(f);
    });
    carattere->addSeparator();
    auto* dialogoFont = azione(QStringLiteral("Carattere..."), [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, editor_->currentFont(), this, QStringLiteral("Carattere"));
        if (!ok)
            return;
        QTextCharFormat cf;
        cf.setFontFamilies({f.family()});
        cf.setFontPointSize(f.pointSizeF());
        cf.setFontWeight(f.bold() ? QFont::Bold : QFont::Normal);
        cf.setFontItalic(f.italic());
        cf.setFontUnderline(f.underline());
        cf.setFontStrikeOut(f.strikeOut());
        unisciFormato(cf);
    }, {}, "rvActionFontEx1");
    auto* coloreTesto = azione(QStringLiteral("Colore testo..."), [this] {
        const QColor c = QColorDialog::getColor(editor_->textColor(), this, QStringLiteral("Colore testo"));
        if (!c.isValid())
            return;
        QTextCharFormat f;
        f.setForeground(c);
        unisciFormato(f);
    }, {}, "rvActionFontColor1");
    // fontPointSize() is 0 when the text carries no size, and 10 is then assumed: the first step
    // up gives 11. A size of 12 becomes 13.
    auto* piu = azione(QStringLiteral("Aumenta dimensione carattere"), [this] {
        ApplicaDimensione(QString::number(std::max(1.0, editor_->fontPointSize() > 0 ? editor_->fontPointSize() : 10) + 1));
    }, QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    // The lower bound of 2 before the subtraction keeps the result at 1 or more, which is the
    // smallest size ApplicaDimensione accepts: 12 gives 11, and 1 stays 1.
    auto* meno = azione(QStringLiteral("Riduci dimensione carattere"), [this] {
        ApplicaDimensione(QString::number(std::max(2.0, editor_->fontPointSize() > 0 ? editor_->fontPointSize() : 10) - 1));
    }, QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    auto* maiuscole = azione(QStringLiteral("Maiuscole/minuscole"), [this] { CambiaMaiuscole(); },
                             QKeySequence(Qt::SHIFT | Qt::Key_F3));
    auto* evidenzia = azione(QStringLiteral("Evidenzia testo..."), [this] {
        const QColor c = QColorDialog::getColor(Qt::yellow, this, QStringLiteral("Colore di evidenziazione"));
        if (c.isValid())
            ColoreEvidenziato(c);
    }, {}, "rvActionFontBackColor1");
    // An invalid QColor stands for "no colour" here, as it does for the fill of table cells. That
    // is why the command above passes a colour on only when it is valid: a cancelled dialog must
    // not remove the highlighting.
    auto* togliEvidenzia = azione(QStringLiteral("Togli evidenziazione"), [this] { ColoreEvidenziato(QColor()); });
    for (QAction* a : {dialogoFont, coloreTesto, evidenzia, togliEvidenzia, piu, meno, maiuscole})
        carattere->addAction(a);
    barraFormato->addWidget(cmbFont_);
    barraFormato->addWidget(cmbFontSize_);
    for (QAction* a : {grassetto_, corsivo_, sottolineato_, barrato_, pedice, apice, coloreTesto})
        barraFormato->addAction(a);

    // Paragraph.
    auto* paragrafo = menuBar()->addMenu(QStringLiteral("&Paragrafo"));
    paragrafo->setObjectName(QStringLiteral("mitPara"));
    auto* gruppoAll = new QActionGroup(this);
    struct Allinea {
        const char* testo;
        Qt::Alignment a;
    };
    barraFormato->addSeparator();
    for (const Allinea& x : {Allinea{"Allinea a sinistra", Qt::AlignLeft}, Allinea{"Centra", Qt::AlignHCenter},
                             Allinea{"Allinea a destra", Qt::AlignRight}, Allinea{"Giustifica", Qt::AlignJustify}}) {
        // The alignment is copied into the handler under its own name, since `x` refers to an
        // element of a temporary list that is gone once the loop ends.
        auto* a = azione(QString::fromUtf8(x.testo), [this, al = x.a] { ApplicaAllineamento(al); });
        a->setCheckable(true);
        gruppoAll->addAction(a);
        paragrafo->addAction(a);
        barraFormato->addAction(a);
    }
    paragrafo->addSeparator();
    auto* rientroPiu = azione(QStringLiteral("Aumenta rientro"), [this] { CambiaRientro(1); });
    auto* rientroMeno = azione(QStringLiteral("Riduci rientro"), [this] { CambiaRientro(-1); });
    paragrafo->addAction(rientroMeno);
    paragrafo->addAction(rientroPiu);
    auto* interlinea = paragrafo->addMenu(QStringLiteral("Interlinea"));
    for (int p : {100, 150, 200}) {
        interlinea->addAction(p == 100 ? QStringLiteral("Singola") : p == 150 ? QStringLiteral("1,5 righe")
                                                                               : QStringLiteral("Doppia"),
                              this, [this, p] { ApplicaInterlinea(p); });
    }
    // Works as a switch on the caret's paragraph: inside a list, bulleted or numbered, the
    // paragraph leaves it and the rest of the list stays; outside, a new list is created.
    auto* elenco = azione(QStringLiteral("Elenco puntato"), [this] {
        QTextCursor c = editor_->textCursor();
        if (c.currentList())
            c.currentList()->remove(c.block());
        else
            c.createList(QTextListFormat::ListDisc);
    });
    auto* numerato = azione(QStringLiteral("Elenco numerato"), [this] {
        QTextCursor c = editor_->textCursor();
        if (c.currentList())
            c.currentList()->remove(c.block());
        else
            c.createList(QTextListFormat::ListDecimal);
    });
    auto* sfondo = azione(QStringLiteral("Colore di sfondo del paragrafo..."), [this] {
        const QColor c = QColorDialog::getColor(Qt::white, this, QStringLiteral("Colore di sfondo"));
        if (!c.isValid())
            return;
        QTextBlockFormat f;
        f.setBackground(c);
        editor_->textCursor().mergeBlockFormat(f);
    }, {}, "rvActionParaColor1");
    for (QAction* a : {elenco, numerato, sfondo})
        paragrafo->addAction(a);
    paragrafo->addSeparator();
    paragrafo->addAction(azione(QStringLiteral("Paragrafo..."), [this] { dialogoParagrafo(); }, {}, "rvActionParagraph1"));
    barraFormato->addAction(rientroMeno);
    barraFormato->addAction(rientroPiu);

    // Insert.
    auto* inserisci = menuBar()->addMenu(QStringLiteral("&Inserisci"));
    inserisci->setObjectName(QStringLiteral("mitInsert"));
    inserisci->addAction(azione(QStringLiteral("Immagine..."), [this] { inserisciImmagine(); }));
    inserisci->addAction(azione(QStringLiteral("Tabella..."), [this] { inserisciTabella(); }, {}, "rvActionInsertTable1"));
    inserisci->addAction(salto);
    inserisci->addAction(togliSalto);
    inserisci->addAction(azione(QStringLiteral("Linea orizzontale"), [this] { InserisciLineaOrizzontale(); }));
    inserisci->addAction(azione(QStringLiteral("Simbolo..."), [this] { inserisciSimbolo(); }));
    // Proposes the address of the link under the caret, if there is one. Cancelling and confirming
    // an empty field differ: the first changes nothing, the second goes on to
    // InserisciCollegamento and removes the link.
    inserisci->addAction(azione(QStringLiteral("Collegamento..."), [this] {
        QTextCursor c = editor_->textCursor();
        const QString attuale = c.charFormat().isAnchor() ? c.charFormat().anchorHref() : QString();
        bool ok = false;
        const QString indirizzo =
            QInputDialog::getText(this, QStringLiteral("Inserisci collegamento"),
                                  QStringLiteral("Indirizzo del collegamento (vuoto per toglierlo):"),
                                  QLineEdit::Normal, attuale, &ok);
        if (!ok)
            return;
        if (!InserisciCollegamento(indirizzo.trimmed()))
            vantor::dialoghi().Messaggio("Indirizzo del collegamento non valido: non può contenere virgolette, "
                                         "ritorni a capo o caratteri di controllo.",
                                         vantor::TTipoMessaggio::Avviso);
    }, QKeySequence(Qt::CTRL | Qt::Key_K), "rvActionInsertHyperlink1"));

    // Table.
    auto* tabella = menuBar()->addMenu(QStringLiteral("&Tabella"));
    tabella->setObjectName(QStringLiteral("mitTable"));
    // One entry of the table menu. An entry without a text is a separator; the function returns
    // false when the command could not be applied, and the menu handler then beeps.
    struct ComandoTabella {
        const char* testo;
        std::function<bool(TFEditorBrivonMain*)> fn;
    };
    const ComandoTabella comandi[] = {
        {"Inserisci riga sopra", [](TFEditorBrivonMain* e) { return e->TabellaInserisciRiga(false); }},
        {"Inserisci riga sotto", [](TFEditorBrivonMain* e) { return e->TabellaInserisciRiga(true); }},
        {"Inserisci colonna a sinistra", [](TFEditorBrivonMain* e) { return e->TabellaInserisciColonna(false); }},
        {"Inserisci colonna a destra", [](TFEditorBrivonMain* e) { return e->TabellaInserisciColonna(true); }},
        {nullptr, {}},
        {"Elimina riga", [](TFEditorBrivonMain* e) { return e->TabellaEliminaRiga(); }},
        {"Elimina colonna", [](TFEditorBrivonMain* e) { return e->TabellaEliminaColonna(); }},
        {"Elimina tabella", [](TFEditorBrivonMain* e) { return e->TabellaElimina(); }},
        {nullptr, {}},
        {"Unisci celle", [](TFEditorBrivonMain* e) { return e->TabellaUnisciCelle(); }},
        {"Dividi celle", [](TFEditorBrivonMain* e) { return e->TabellaDividiCella(); }},
        {nullptr, {}},
        {"Colore di riempimento celle...",
         [](TFEditorBrivonMain* e) {
             // Checked before the colour dialog opens, so that outside a table the user is not
             // asked for a colour that has nowhere to go.
             if (!e->Editor()->textCursor().currentTable())
                 return false;
             const QColor c = QColorDialog::getColor(Qt::yellow, e, QStringLiteral("Colore di riempimento"));
             // A cancelled dialog yields an invalid colour and counts as success: nothing changes
             // and there is no beep. The colour is not passed on either, because an invalid one
             // would clear the fill.
             return !c.isValid() || e->TabellaColoreCelle(c);
         }},
        {"Togli riempimento celle", [](TFEditorBrivonMain* e) { return e->TabellaColoreCelle(QColor()); }},
        {nullptr, {}},
        {"Allinea celle in alto", [](TFEditorBrivonMain* e) { return e->TabellaAllineamentoVerticale(0); }},
        {"Allinea celle al centro", [](TFEditorBrivonMain* e) { return e->TabellaAllineamentoVerticale(1); }},
        {"Allinea celle in basso", [](TFEditorBrivonMain* e) { return e->TabellaAllineamentoVerticale(2); }},
        {nullptr, {}},
        {"Seleziona tabella", [](TFEditorBrivonMain* e) { return e->TabellaSeleziona(0); }},
        {"Seleziona righe", [](TFEditorBrivonMain* e) { return e->TabellaSeleziona(1); }},
        {"Seleziona colonne", [](TFEditorBrivonMain* e) { return e->TabellaSeleziona(2); }},
        {"Seleziona cella", [](TFEditorBrivonMain* e) { return e->TabellaSeleziona(3); }},
    };
    for (const auto& k : comandi) {
        if (!k.testo) {
            tabella->addSeparator();
            continue;
        }
        // The function is copied into the handler, because the `comandi` array exists only while
        // the menus are being built.
        tabella->addAction(azione(QString::fromUtf8(k.testo), [this, fn = k.fn] {
            if (!fn(this) && isVisible())
                QApplication::beep();
        }));
    }
    tabella->addSeparator();
    auto* griglia = azione(QStringLiteral("Mostra griglia"), [this](bool si) {
        if (!TabellaGriglia(si) && isVisible())
            QApplication::beep();
    });
    griglia->setCheckable(true);
    griglia->setChecked(true);
    tabella->addAction(griglia);
    // Runs each time the menu opens, so it covers the entry added below this line as well.
    // "Tabella..." is recognised by its text and stays available outside a table; renaming it
    // means changing both places. The tick of the grid follows the border of the table under the
    // caret.
    connect(tabella, &QMenu::aboutToShow, this, [this, tabella, griglia] {
        QTextTable* t = editor_->textCursor().currentTable();
        for (QAction* a : tabella->actions())
            if (!a->isSeparator())
                a->setEnabled(t != nullptr || a->text() == QStringLiteral("Tabella..."));
        if (t)
            griglia->setChecked(t->format().border() > 0);
    });
    tabella->addSeparator();
    tabella->addAction(azione(QStringLiteral("Tabella..."), [this] { inserisciTabella(); }));

    // View: layouts, pages, zoom.
    auto* vista = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    auto* gruppo = new QActionGroup(this);
    azionePagine_ = new QAction(QStringLiteral("Layout di stampa"), gruppo);
    azionePagine_->setObjectName(QStringLiteral("srvActionLayoutPrint1"));
    azioneBozza_ = new QAction(QStringLiteral("Bozza (modifica)"), gruppo);
    azioneBozza_->setObjectName(QStringLiteral("srvActionLayoutDraft1"));
    azioneWeb_ = new QAction(QStringLiteral("Layout web"), gruppo);
    azioneWeb_->setObjectName(QStringLiteral("srvActionLayoutWeb1"));
    for (QAction* a : {azionePagine_, azioneBozza_, azioneWeb_})
        a->setCheckable(true);
    azioneBozza_->setChecked(true);
    connect(azionePagine_, &QAction::triggered, this, [this] { VistaPagine(true); });
    connect(azioneBozza_, &QAction::triggered, this, [this] { VistaPagine(false); });
    connect(azioneWeb_, &QAction::triggered, this, [this] { VistaWeb(); });
    auto* prima = azione(QStringLiteral("Pagina precedente"), [this] { VaiAPagina(PaginaCorrente() - 1); },
                         QKeySequence(Qt::Key_PageUp | Qt::ControlModifier));
    auto* dopo = azione(QStringLiteral("Pagina successiva"), [this] { VaiAPagina(PaginaCorrente() + 1); },
                        QKeySequence(Qt::Key_PageDown | Qt::ControlModifier));
    // The upper limit comes from NumeroPagine(), which finishes the layout if it is still under
    // way, so the dialog accepts only pages that exist. The page view has to be chosen before
    // VaiAPagina, which does nothing in the other views.
    auto* vaiA = azione(QStringLiteral("Vai alla pagina..."), [this] {
        bool ok = false;
        const int p = QInputDialog::getInt(this, QStringLiteral("Vai alla pagina"), QStringLiteral("Pagina:"),
                                           PaginaCorrente(), 1, NumeroPagine(), 1, &ok);
        if (ok) {
            VistaPagine(true);
            VaiAPagina(p);
        }
    }, QKeySequence(Qt::CTRL | Qt::Key_G));
    auto* intera = azione(QStringLiteral("Pagina intera"), [this] {
        VistaPagine(true);
        pagine_->setZoomMode(QPrintPreviewWidget::FitInView);
    });
    auto* larghezza = azione(QStringLiteral("Larghezza pagina"), [this] {
        VistaPagine(true);
        pagine_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    });
    auto* miniature = azione(QStringLiteral("Miniature"), [this](bool si) { SpeedButton75Click(si); }, {},
                             "srvActionThumbnails1");
    miniature->setCheckable(true);
    auto* margini = azione(QStringLiteral("Visualizza margini"), [this](bool si) { SpeedButton45Click(si); }, {},
                           "SpeedButton45");
    margini->setCheckable(true);
    auto* nonStampabili = azione(QStringLiteral("Caratteri non stampabili"), [this](bool si) { CaratteriNonStampabili(si); },
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_8), "rvActionShowSpecialCharacters1");
    nonStampabili->setCheckable(true);
    for (QAction* a : {azionePagine_, azioneBozza_, azioneWeb_}) {
        vista->addAction(a);
    }
    vista->addSeparator();
    for (QAction* a : {prima, dopo, vaiA})
        vista->addAction(a);
    auto* vaiOggetto = vista->addMenu(QStringLiteral("Vai a"));
    struct Oggetto {
        const char* nome;
        int tipo;
    };
    // The numbers are the kinds of object SpostaAOggetto looks for. The last one used is kept in
    // VToolButtonIndex, so that the previous and next buttons of SRichViewEdit1VMenuClickButton go
    // on with the same kind.
    for (const Oggetto& o : {Oggetto{"tabella", 1}, Oggetto{"immagine", 2}, Oggetto{"titolo", 3}, Oggetto{"collegamento", 4}}) {
        for (bool avanti : {false, true}) {
            const QString testo = QString::fromUtf8(o.nome);
            vaiOggetto->addAction((avanti ? QStringLiteral("Successivo: ") : QStringLiteral("Precedente: ")) + testo, this,
                                  [this, o, avanti] {
                                      VToolButtonIndex = o.tipo;
                                      if (!SpostaAOggetto(o.tipo, avanti) && isVisible())
                                          QApplication::beep();
                                  });
        }
    }
    vista->addSeparator();
    auto* menuZoom = vista->addMenu(QStringLiteral("Zoom"));
    menuZoom->setObjectName(QStringLiteral("PopZoom"));
    for (int z : kZoom)
        menuZoom->addAction(QStringLiteral("%1%").arg(z), this, [this, z] { Zoom(z); });
    for (QAction* a : {intera, larghezza, miniature, margini, nonStampabili})
        vista->addAction(a);
    barra->addSeparator();
    for (QAction* a : {azionePagine_, azioneBozza_, azioneWeb_, prima, dopo})
        barra->addAction(a);
    cmbZoom_ = new QComboBox(this);
    cmbZoom_->setObjectName(QStringLiteral("SpeedButton44"));
    // The percentage is stored as data beside its text. Zoom finds the entry by this number, and
    // the handler below reads it back, so neither has to parse "150%".
    for (int z : kZoom)
        cmbZoom_->addItem(QStringLiteral("%1%").arg(z), z);
    cmbZoom_->setCurrentIndex(3);
    // `activated` ignores changes made by the program, so Zoom can set the box to the new value
    // without being called again by it.
    connect(cmbZoom_, qOverload<int>(&QComboBox::activated), this, [this](int i) { Zoom(cmbZoom_->itemData(i).toInt()); });
    barra->addWidget(cmbZoom_);
    // Everything the view menu holds only shows the document.
    std::function<void(QMenu*)> mostra = [&mostra](QMenu* m) {
        // Goes down into the submenus too, since the entries under "Vai a" and "Zoom" are actions
        // of their own. The function captures itself by reference, which holds because it is
        // called only here, before it goes out of scope.
        for (QAction* a : m->actions()) {
            a->setProperty(kInAnteprima, true);
            if (a->menu())
                mostra(a->menu());
        }
    };
    mostra(vista);
}

// Turns the window into a viewer: the text becomes read-only, and each action without the
// kInAnteprima property is disabled. Nothing here turns it back. It can run more than once, as it
// does when a preview is loaded and then shown by ShowModal.
void TFEditorBrivonMain::applicaAnteprima()
{
    editor_->setReadOnly(true);
    // Actions that open a menu are left alone: disabling one would lock the whole menu, along with
    // the entries that are meant to stay available. Separators have nothing to disable.
    for (QAction* a : findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && !a->property(kInAnteprima).toBool())
            a->setEnabled(false);
    // The rulers show the page and the paragraph; their markers do not move.
    righello1_->setEnabled(false);
    righello2_->setEnabled(false);
    if (auto* selettore = findChild<QToolButton*>(QStringLiteral("RVRulerItemSelector1")))
        selettore->setEnabled(false);
}

// Ties the window to the editor's current document. The connections are made on the document
// object and die with it, so this has to run again after each setDocument. It also drops the page
// layout, which belonged to the previous text: a layout made for the new document must be assigned
// after this call.
void TFEditorBrivonMain::collegaDocumento()
{
    impaginato_.reset();
    connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
        // The pages are laid out again once the typing pauses.
        impaginato_.reset();
        // The layout under way describes text that no longer exists, so its timer stops too; the
        // single-shot timer starts over and begins a new layout when the changes pause. In the
        // page view there is no such pause: mostraPagine begins it at once.
        timerPagine_->stop();
        ritardoPagine_->start();
        if (InVistaPagine())
            mostraPagine();
    });
    connect(editor_->document(), &QTextDocument::modificationChanged, this, [this](bool) { AggiornaTitolo(); });
    // The paragraph between two pieces of a long table takes no room; text
    // typed into it shows it again as an ordinary paragraph (in the same
    // step to undo).
    QPointer<QTextDocument> doc = editor_->document();
    // Only insertions matter, so removals leave early. An empty paragraph has length 1, its
    // separator; a longer one that still carries PropGiunto has just received text.
    connect(doc, &QTextDocument::contentsChange, this, [this, doc](int da, int, int aggiunti) {
        if (aggiunti <= 0 || !doc)
            return;
        const QTextBlock b = doc->findBlock(da);
        if (!b.isValid() || !b.blockFormat().hasProperty(editorrel::PropGiunto) || b.length() <= 1)
            return;
        // The format is changed only after control returns to the event loop, because this signal
        // arrives in the middle of the edit that caused it. By then the document may have been
        // replaced or the text undone: the pointer is guarded, the position is limited to the last
        // valid one, and both conditions are tested again.
        QTimer::singleShot(0, this, [doc, posizione = b.position()] {
            if (!doc)
                return;
            QTextCursor c(doc);
            c.setPosition(std::min(posizione, doc->characterCount() - 1));
            QTextBlockFormat f = c.blockFormat();
            if (!f.hasProperty(editorrel::PropGiunto) || c.block().length() <= 1)
                return;
            f.clearProperty(editorrel::PropGiunto);
            f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            // Joins the change to the edit that inserted the text, so one undo removes the text
            // and gives the paragraph its hidden form back.
            c.joinPreviousEditBlock();
            c.setBlockFormat(f);
            c.endEditBlock();
        });
    });
}

// Hands out the page layout, building it when there is none. That build runs to the end before
// returning, which holds the window for a long document. Code that must stay responsive starts the
// layout through mostraPagine, avviaImpaginazione or preparaPagineConAttesa instead.
const editorrel::TImpaginato& TFEditorBrivonMain::impaginato() const
{
    // Laid out again only after the text or the page changed; a question
    // about the pages finishes a layout still under way.
    if (!impaginato_)
        impaginato_ = std::make_unique<editorrel::TImpaginato>(*editor_->document(), editorrel::PaginaDi(impostazioni_));
    return *impaginato_;
}

// Only looks: unlike impaginato(), it neither creates a layout nor finishes one, so the status
// line can ask at any moment.
bool TFEditorBrivonMain::PaginePronte() const { return impaginato_ && impaginato_->Completo(); }

// Starts, or goes on with, the layout behind the window. An existing layout is kept, so a second
// call loses no work done so far.
void TFEditorBrivonMain::avviaImpaginazione()
{
    ritardoPagine_->stop();
    if (!impaginato_)
        impaginato_ = std::make_unique<editorrel::TImpaginato>(*editor_->document(), editorrel::PaginaDi(impostazioni_),
                                                               false);
    // With the pages complete and the draft's text laid out too, no timer is needed: a single step
    // does the closing work, which hides the bar, shows waiting pages and refreshes the status.
    // While the text is still held back the timer is needed even with finished pages.
    if (impaginato_->Completo() && !fermaLayoutEditor_) {
        passoImpaginazione();
        return;
    }
    barraPagine_->setValue(static_cast<int>(impaginato_->Avanzamento() * 100));
    barraPagine_->show();
    timerPagine_->start();
    aggiornaStato();
}

namespace {

// Holds back the timer of a document's layout (see fermaLayoutEditor_).
class TFermaLayoutEditor : public QObject {
public:
    // Returning true swallows the event, so the watched layout does not receive its timer and
    // stops laying out on its own; other events pass. Deleting this object removes the filter, and
    // that is how Qt's own timing is given back.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer; }
};

} // namespace

// The pause after typing counts as well: the pages are already known to be out of date then,
// although no step has run yet.
bool TFEditorBrivonMain::ImpaginazioneInCorso() const
{
    return timerPagine_->isActive() || ritardoPagine_->isActive() || fermaLayoutEditor_;
}

// One turn of the background layout, run by timerPagine_. The fields testoSteso_ and impaginato_
// carry the progress from turn to turn. The timer stops itself only when both the draft's text and
// the pages are complete, or when there are no pages to lay out.
void TFEditorBrivonMain::passoImpaginazione()
{
    // First the draft's text, then the pages, each a stretch short enough
    // that the window answers between two.
    if (fermaLayoutEditor_) {
        QTextDocument* doc = editor_->document();
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        QElapsedTimer tempo;
        tempo.start();
        const int fine = doc->characterCount();
        // Works in stretches until about 20 ms are gone. The time is looked at only between
        // stretches, so the size of a stretch decides how far a turn can overrun.
        while (testoSteso_ < fine && tempo.elapsed() < 20) {
            QElapsedTimer tratto;
            tratto.start();
            testoSteso_ = std::min(fine, testoSteso_ + passoTesto_);
            // Asking for the rectangle of a paragraph makes Qt lay out all the text up to it; the
            // rectangle itself is not used. The position is one less than the target because a
            // document of n characters ends at position n - 1, and past that there is no block to
            // find.
            layout->blockBoundingRect(doc->findBlock(std::max(0, testoSteso_ - 1)));
            const qint64 speso = tratto.elapsed();
            // Tunes the stretch to the speed of the machine. Up to 2 ms it doubles, to at most
            // 200000 characters; from 11 ms it halves, down to 2000. Starting at 4000, a stretch
            // of 1 ms makes the next one 8000, while one of 15 ms makes it 2000.
            if (speso * 8 < 20)
                passoTesto_ = std::min(passoTesto_ * 2, 200000);
            else if (speso * 2 > 20)
                passoTesto_ = std::max(2000, passoTesto_ / 2);
        }
        if (testoSteso_ >= fine) {
            // Laid out to the end: Qt's own timer goes on again, and the
            // scroll bars take the whole text.
            fermaLayoutEditor_.reset();
            layout->documentSize();
        }
        // The scroll bars follow the text laid out so far.
        emit layout->documentSizeChanged(QSizeF());
        // No page layout exists at this point, for instance because an edit has just dropped it.
        // The timer goes on while the draft's text is unfinished or a new layout is about to
        // start, and stops otherwise.
        if (!impaginato_) {
            if (!fermaLayoutEditor_ && !ritardoPagine_->isActive())
                timerPagine_->stop();
            return;
        }
    }
    if (!impaginato_) {
        timerPagine_->stop();
        return;
    }
    // While the draft's text still takes its 20 ms the pages get 20 more; afterwards they have the
    // whole 40. A turn therefore takes about the same time in both phases.
    if (!impaginato_->Avanza(fermaLayoutEditor_ ? 20 : 40)) {
        barraPagine_->setValue(static_cast<int>(impaginato_->Avanzamento() * 100));
        return;
    }
    // The pages can be ready before the draft's text. The timer must then keep running, or the
    // text would stay held back by the filter.
    if (fermaLayoutEditor_)
        return;
    timerPagine_->stop();
    barraPagine_->hide();
    // The user asked for the pages while they were being prepared and is looking at the notice.
    // With the layout complete mostraPagine goes straight to showing them.
    if (pila_->currentWidget() == attesaPagine_)
        mostraPagine();
    aggiornaStato();
}

// Shows the pages, or the waiting notice when they are not ready within about 150 ms. In that case
// the timer takes over, and passoImpaginazione calls this again at the end. It may be called at
// every change of the text, since it starts the timer only when it is not running.
void TFEditorBrivonMain::mostraPagine()
{
    if (!impaginato_)
        impaginato_ = std::make_unique<editorrel::TImpaginato>(*editor_->document(), editorrel::PaginaDi(impostazioni_),
                                                               false);
    // A short document is laid out at once; a long one shows the notice
    // until its pages are ready.
    if (!impaginato_->Completo() && !impaginato_->Avanza(150)) {
        pila_->setCurrentWidget(attesaPagine_);
        if (!timerPagine_->isActive())
            avviaImpaginazione();
        return;
    }
    // updatePreview makes the page view ask for a new print, which comes back through
    // StampaSuSchermo. The layout must be complete by now, or that print would stop to finish it.
    pila_->setCurrentWidget(pagine_);
    pagine_->updatePreview();
}

// Brings the layout to its end before returning, with a gauge when it takes longer than about 150
// ms. Printing needs all the pages at once, so it cannot leave the work to the timer.
void TFEditorBrivonMain::preparaPagineConAttesa() const
{
    if (impaginato_ && impaginato_->Completo())
        return;
    // The constness is dropped only to give the gauge a parent window; the layout itself is
    // created from this const method, as impaginato() also does.
    auto* io = const_cast<TFEditorBrivonMain*>(this);
    if (!impaginato_)
        impaginato_ = std::make_unique<editorrel::TImpaginato>(*editor_->document(), editorrel::PaginaDi(impostazioni_),
                                                               false);
    if (impaginato_->Avanza(150))
        return;
    TFEditorAbout attesa(io);
    attesa.show();
    // The gauge is not modal, so Passo holds back user input. The loop depends on that: a typed
    // edit would drop the very layout it is advancing.
    while (!impaginato_->Avanza(100))
        attesa.Passo(QStringLiteral("Preparazione pagine in corso..."), static_cast<int>(impaginato_->Avanzamento() * 100));
    attesa.Passo(QStringLiteral("Preparazione pagine in corso..."), 100);
}

// The second argument, a title, is accepted and not used: the message goes to the common dialogs
// as information.
void TFEditorBrivonMain::MostraInformazione(const std::string& testo, const std::string&)
{
    vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Informazione);
}

// Proposes the report's own path with the extension changed to .pdf, or "Nuovo.pdf" when there is
// no file yet. A name typed without an extension gets .pdf; one typed with another extension is
// kept as it is.
void TFEditorBrivonMain::SpeedButton74Click()
{
    std::filesystem::path iniziale = file_.empty() ? std::filesystem::path("Nuovo.pdf") : file_;
    iniziale.replace_extension(".pdf");
    const auto scelto = vantor::dialoghi().ScegliFileDaSalvare("Salva PDF", {{"File pdf", {"*.pdf"}}}, iniziale);
    if (!scelto)
        return;
    std::filesystem::path p = *scelto;
    if (p.extension().empty())
        p += ".pdf";
    SalvaPdf(p);
}

// Prints to a temporary file and puts it in place of the real one only when the result is good. A
// failed export therefore leaves an earlier PDF of the same name intact. Returns false after
// telling the user.
bool TFEditorBrivonMain::SalvaPdf(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    // For "Relazione.pdf" the temporary name is ".Relazione.pdf.parziale", in the same folder.
    // Being on the same file system, it can be renamed over the old file instead of being copied.
    const fs::path parziale = file.parent_path() / ("." + file.filename().string() + ".parziale");
    std::error_code ec;
    bool ok = false;
    {
        // The printer lives in a block of its own so that it has closed the file before the size
        // is checked and the file renamed.
        QPrinter pr(QPrinter::HighResolution);
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(QString::fromStdString(parziale.string()));
        pr.setDocName(QString::fromStdString(file.stem().string()));
        ok = StampaSu(pr);
    }
    // A print that reports success may still have left nothing on the disk, so the file must exist
    // and not be empty. `ec` is tested last, after both calls that can set it.
    ok = ok && fs::is_regular_file(parziale, ec) && fs::file_size(parziale, ec) > 0 && !ec;
    if (ok) {
        fs::rename(parziale, file, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(parziale, ec);
        vantor::dialoghi().Messaggio("Impossibile salvare il file PDF \"" + file.string() +
                                         "\": verificare che la cartella esista e sia scrivibile e che il disco non sia pieno.",
                                     vantor::TTipoMessaggio::Errore);
    }
    return ok;
}

void TFEditorBrivonMain::AggiornaTitolo()
{
    // A project's report goes by the project's name only while the current file is the one that
    // was loaded. After "Salva come..." file_ differs from fileCaricato_, and the title shows the
    // name of the chosen file.
    QString nome = file_.empty() ? QStringLiteral("Nuovo")
                   : !NomeDocumento.empty() && file_ == fileCaricato_ ? q(NomeDocumento)
                                                                      : q(file_.filename().string());
    if (editor_->document()->isModified() || nuovo_)
        nome += QStringLiteral(" (*)");
    if (soloInizio_)
        nome += QStringLiteral(" (prime pagine, sola lettura)");
    setWindowTitle(QStringLiteral("Editor relazione - ") + nome);
}

// Brings the font boxes and style buttons in line with the text at the caret. UpdatingCombos stays
// true meanwhile, and the box handlers return when they see it; without that, showing a font could
// apply it. A format without a family or a size leaves the box at its last value.
void TFEditorBrivonMain::aggiornaCombo(const QTextCharFormat& f)
{
    UpdatingCombos = true;
    const QStringList fam = f.fontFamilies().toStringList();
    if (!fam.isEmpty())
        cmbFont_->setCurrentFont(QFont(fam.front()));
    if (f.fontPointSize() > 0)
        cmbFontSize_->setCurrentText(QString::number(f.fontPointSize()));
    // Weights from DemiBold up show as bold, so text in a semi-bold face lights the button
    // although it was not set with Qt's Bold.
    grassetto_->setChecked(f.fontWeight() >= QFont::DemiBold);
    corsivo_->setChecked(f.fontItalic());
    sottolineato_->setChecked(f.fontUnderline());
    barrato_->setChecked(f.fontStrikeOut());
    UpdatingCombos = false;
}

// Applies a partial format to the selection or, with none, to the word under the caret. `c` is a
// copy of the editor's cursor, so selecting the word does not show on the screen. The second merge
// sets the format for what is typed next.
void TFEditorBrivonMain::unisciFormato(const QTextCharFormat& f)
{
    QTextCursor c = editor_->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(f);
    editor_->mergeCurrentCharFormat(f);
}

void TFEditorBrivonMain::cmbFontClick()
{
    if (UpdatingCombos)
        return;
    ApplicaFont(cmbFont_->currentText());
    editor_->setFocus();
}

void TFEditorBrivonMain::cmbFontSizeClick()
{
    if (UpdatingCombos)
        return;
    if (!ApplicaDimensione(cmbFontSize_->currentText()) && isVisible())
        QApplication::beep();
    editor_->setFocus();
}

void TFEditorBrivonMain::ApplicaFont(const QString& famiglia)
{
    if (famiglia.isEmpty())
        return;
    QTextCharFormat f;
    f.setFontFamilies({famiglia});
    unisciFormato(f);
}

// Accepts whole sizes from 1 to 1638, with blanks around them allowed. Anything else, such as an
// empty field or "12,5", returns false and changes nothing; the callers decide whether to beep.
bool TFEditorBrivonMain::ApplicaDimensione(const QString& punti)
{
    bool ok = false;
    const int p = punti.trimmed().toInt(&ok);
    if (!ok || p < 1 || p > 1638)
        return false;
    QTextCharFormat f;
    f.setFontPointSize(p);
    unisciFormato(f);
    return true;
}

// AlignAbsolute makes left mean left even in a right-to-left paragraph, where Qt would otherwise
// mirror it.
void TFEditorBrivonMain::ApplicaAllineamento(Qt::Alignment a) { editor_->setAlignment(a | Qt::AlignAbsolute); }

void TFEditorBrivonMain::ApplicaInterlinea(int percento)
{
    QTextBlockFormat f;
    f.setLineHeight(percento, QTextBlockFormat::ProportionalHeight);
    editor_->textCursor().mergeBlockFormat(f);
}

// Moves the left indent by `passi` steps, at 96 dots per inch about 18.9 px each, and shifts the
// tab stops the opposite way so that they stay put on the page.
void TFEditorBrivonMain::CambiaRientro(int passi)
{
    QTextCursor c = editor_->textCursor();
    QTextBlockFormat f = c.blockFormat();
    // Half a centimetre a step, never left of the margin.
    const double passo = 0.5 / 2.54 * logicalDpiX();
    const double prima = editorrel::OrigineTabulazioniTwip(f);
    // The indent stops at 0, so the real movement can be smaller than the step. The tab correction
    // is therefore taken from the difference of the two origins and not from the step: moving an
    // indent of 10 px back by 18.9 shifts the stops by 10.
    f.setLeftMargin(std::max(0.0, f.leftMargin() + passi * passo));
    // The tab stops stay where they were on the page.
    const double spostamento = TwipInPxTab(editorrel::OrigineTabulazioniTwip(f) - prima);
    QList<QTextOption::Tab> tab = f.tabPositions();
    for (auto& t : tab)
        t.position -= spostamento;
    // A paragraph without stops of its own is left without the property instead of being given an
    // empty list.
    if (!tab.isEmpty())
        f.setTabPositions(tab);
    c.setBlockFormat(f);
}

// Looks for the break that starts the caret's place on a new page, in order: on the table around
// the caret, on the paragraph itself, on the end of the paragraph before. Removes the first one
// found and returns true. Inside a table only the table's own break is considered.
bool TFEditorBrivonMain::RimuoviSaltoPagina()
{
    if (editor_->isReadOnly())
        return false;
    QTextCursor c = editor_->textCursor();
    // Clears one flag and keeps the rest, so a paragraph that also asks for a break after itself
    // still has it.
    const auto senza = [](QTextFormat::PageBreakFlags p, QTextFormat::PageBreakFlag f) {
        p.setFlag(f, false);
        return p;
    };
    // A table keeps the break that starts it on its own frame.
    if (QTextTable* t = c.currentTable()) {
        QTextTableFormat tf = t->format();
        if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            tf.setPageBreakPolicy(senza(tf.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore));
            t->setFormat(tf);
            return true;
        }
        return false;
    }
    QTextBlockFormat f = c.blockFormat();
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
        f.setPageBreakPolicy(senza(f.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore));
        c.setBlockFormat(f);
        return true;
    }
    // A break can be stored as "after" on the previous paragraph and look the same on the page. At
    // the start of the document there is no previous paragraph and nothing to remove.
    const QTextBlock prima = c.block().previous();
    if (!prima.isValid() || !(prima.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter))
        return false;
    QTextCursor p(prima);
    QTextBlockFormat fp = prima.blockFormat();
    fp.setPageBreakPolicy(senza(fp.pageBreakPolicy(), QTextFormat::PageBreak_AlwaysAfter));
    p.setBlockFormat(fp);
    return true;
}

// Splits the paragraph at the caret and puts the break on the new one. The new paragraph inherits
// the format of the old, except for the two things changed here.
void TFEditorBrivonMain::InserisciSaltoPagina()
{
    QTextCursor c = editor_->textCursor();
    QTextBlockFormat f = c.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Without this, splitting a heading would leave two paragraphs with an outline level, and both
    // would be counted as headings for the table of contents.
    f.clearProperty(editorrel::PropLivello);
    c.insertBlock(f);
    editor_->setTextCursor(c);
}

// Searches from the caret in the chosen direction and selects the match; it does not start again
// from the other end. A hit becomes the editor's selection, which the "Sostituisci" button relies
// on.
bool TFEditorBrivonMain::Trova(const QString& testo, bool indietro, bool maiuscole, bool parolaIntera)
{
    QTextDocument::FindFlags flag;
    if (indietro)
        flag |= QTextDocument::FindBackward;
    if (maiuscole)
        flag |= QTextDocument::FindCaseSensitively;
    if (parolaIntera)
        flag |= QTextDocument::FindWholeWords;
    // Matches are shown as a selection in the editor, which the page view does not display, so the
    // search goes back to the draft first.
    if (InVistaPagine())
        VistaPagine(false);
    if (editor_->find(testo, flag))
        return true;
    if (isVisible())
        MostraInformazione("Testo \"" + testo.toStdString() + "\" non trovato.", "Trova");
    return false;
}

// Returns how many replacements were made, 0 in a preview. The options travel as a plain int
// because the document engine takes them that way.
int TFEditorBrivonMain::SostituisciTutto(const QString& testo, const QString& con, bool maiuscole, bool parolaIntera)
{
    if (anteprima)
        return 0;
    int flag = 0;
    if (maiuscole)
        flag |= QTextDocument::FindCaseSensitively;
    if (parolaIntera)
        flag |= QTextDocument::FindWholeWords;
    return editorrel::SostituisciTutto(*editor_->document(), testo, con, flag);
}

// Opens the one search dialog, built at the first call and kept: its fields and options are what
// "Trova successivo" reads later. It is not modal, so the text can be edited while it stays open.
// `sostituisci` changes only the title.
void TFEditorBrivonMain::apriTrova(bool sostituisci)
{
    if (!trova_) {
        trova_ = new QDialog(this);
        trova_->setObjectName(QStringLiteral("fd"));
        trova_->setWindowTitle(QStringLiteral("Trova e sostituisci"));
        auto* g = new QGridLayout(trova_);
        testoTrova_ = new QLineEdit(trova_);
        testoSostituisci_ = new QLineEdit(trova_);
        maiuscole_ = new QCheckBox(QStringLiteral("Maiuscole/minuscole"), trova_);
        parolaIntera_ = new QCheckBox(QStringLiteral("Solo parole intere"), trova_);
        indietro_ = new QCheckBox(QStringLiteral("Cerca all'indietro"), trova_);
        g->addWidget(new QLabel(QStringLiteral("Trova:"), trova_), 0, 0);
        g->addWidget(testoTrova_, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Sostituisci con:"), trova_), 1, 0);
        g->addWidget(testoSostituisci_, 1, 1);
        g->addWidget(maiuscole_, 2, 1);
        g->addWidget(parolaIntera_, 3, 1);
        g->addWidget(indietro_, 4, 1);
        auto* bTrova = new QPushButton(QStringLiteral("Trova successivo"), trova_);
        auto* bSost = new QPushButton(QStringLiteral("Sostituisci"), trova_);
        bSost->setObjectName(QStringLiteral("Sostituisci"));
        auto* bTutti = new QPushButton(QStringLiteral("Sostituisci tutto"), trova_);
        bTutti->setObjectName(QStringLiteral("SostituisciTutto"));
        auto* bChiudi = new QPushButton(QStringLiteral("Chiudi"), trova_);
        for (int k = 0; k < 4; ++k)
            g->addWidget(std::array<QPushButton*, 4>{bTrova, bSost, bTutti, bChiudi}[static_cast<std::size_t>(k)], k, 2);
        connect(bTrova, &QPushButton::clicked, this, [this] { fdFind(); });
        // Replaces the selection only when it is the searched text, then looks for the next match;
        // the first click may thus just find. With the case box off, a selected "Muro" is replaced
        // when "muro" is searched. Whatever else is selected is left alone.
        connect(bSost, &QPushButton::clicked, this, [this] {
            QTextCursor c = editor_->textCursor();
            const Qt::CaseSensitivity cs = maiuscole_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
            if (c.hasSelection() && c.selectedText().compare(testoTrova_->text(), cs) == 0)
                c.insertText(testoSostituisci_->text());
            Trova(testoTrova_->text(), indietro_->isChecked(), maiuscole_->isChecked(), parolaIntera_->isChecked());
        });
        connect(bTutti, &QPushButton::clicked, this, [this] {
            const int n = SostituisciTutto(testoTrova_->text(), testoSostituisci_->text(), maiuscole_->isChecked(),
                                           parolaIntera_->isChecked());
            MostraInformazione("Sostituzioni eseguite: " + std::to_string(n), "Sostituisci");
        });
        connect(bChiudi, &QPushButton::clicked, trova_, &QDialog::hide);
    }
    // Qt marks the paragraph ends of a selection with a separator character. Only the part before
    // the first one is taken, since the search field holds a single line.
    const QString sel = editor_->textCursor().selectedText();
    if (!sel.isEmpty())
        testoTrova_->setText(sel.section(QChar::ParagraphSeparator, 0, 0));
    // The preview finds, never replaces.
    testoSostituisci_->setEnabled(!anteprima);
    // The buttons are found by the object names given to them above. The result is used without a
    // check, so the two lists of names must stay equal.
    for (const char* nome : {"Sostituisci", "SostituisciTutto"})
        trova_->findChild<QPushButton*>(QString::fromLatin1(nome))->setEnabled(!anteprima);
    trova_->setWindowTitle(sostituisci ? QStringLiteral("Sostituisci") : QStringLiteral("Trova"));
    trova_->show();
    trova_->raise();
    testoTrova_->setFocus();
}

// Inserts a picture in two parts: the image stored in the document as a resource and, in the text,
// a format that refers to it by address. An unreadable file is reported before the document is
// touched.
void TFEditorBrivonMain::inserisciImmagine()
{
    const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Inserisci immagine"), QString(),
                                                      QStringLiteral("Immagini (*.png *.bmp *.jpg *.jpeg)"));
    if (nome.isEmpty())
        return;
    QImage img(nome);
    if (img.isNull()) {
        MostraInformazione("Impossibile leggere l'immagine \"" + nome.toStdString() + "\"", "Immagine");
        return;
    }
    // The address under which the picture is stored must be the same one written in the format's
    // name: that is how the layout finds the image to draw.
    const QUrl url(QStringLiteral("movra-inserita://") + nome);
    editor_->document()->addResource(QTextDocument::ImageResource, url, img);
    QTextImageFormat f;
    f.setName(url.toString());
    // Fitted to the text width when wider.
    const double largo = std::min<double>(img.width(), editor_->lineWrapColumnOrWidth());
    f.setWidth(largo);
    // Keeps the proportions: a picture of 1200 x 800 in a text 640 wide becomes 640 x 426.7. A
    // narrower picture keeps its own size. The bound of 1 avoids a division by zero.
    f.setHeight(img.height() * largo / std::max(1, img.width()));
    editor_->textCursor().insertImage(f);
}

// Asks for the size, from 1 x 1 to 500 x 40, and inserts the table at the caret. Cancelling leaves
// the text as it was.
void TFEditorBrivonMain::inserisciTabella()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Inserisci tabella"));
    auto* form = new QFormLayout(&d);
    auto* righe = new QSpinBox(&d);
    auto* colonne = new QSpinBox(&d);
    righe->setRange(1, 500);
    colonne->setRange(1, 40);
    righe->setValue(2);
    colonne->setValue(3);
    form->addRow(QStringLiteral("Righe"), righe);
    form->addRow(QStringLiteral("Colonne"), colonne);
    AggiungiOkAnnulla(d, form);
    if (d.exec() != QDialog::Accepted)
        return;
    QTextTableFormat tf;
    // A border greater than 0 is also what the table menu reads to tick "Mostra griglia", so a new
    // table appears there with its grid on.
    tf.setBorder(0.5);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    editor_->textCursor().insertTable(righe->value(), colonne->value(), tf);
}

// Switches between the pages and the draft. The ticks are set here because the method is also
// called from code and not only by the menu actions. With `p` true the notice may appear in place
// of the pages until they are ready.
void TFEditorBrivonMain::VistaPagine(bool p)
{
    azionePagine_->setChecked(p);
    azioneBozza_->setChecked(!p);
    azioneWeb_->setChecked(false);
    // The draft keeps the lines as wide as the page's text.
    editor_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    if (p)
        mostraPagine();
    else
        pila_->setCurrentWidget(editor_);
    aggiornaStato();
}

// Uses the same editor as the draft, wrapped at the window's width. The rulers are refreshed by
// hand: going from the draft to this view does not change the stack's current widget, so
// currentChanged does not fire.
void TFEditorBrivonMain::VistaWeb()
{
    azionePagine_->setChecked(false);
    azioneBozza_->setChecked(false);
    azioneWeb_->setChecked(true);
    editor_->setLineWrapMode(QTextEdit::WidgetWidth);
    pila_->setCurrentWidget(editor_);
    aggiornaStato();
    AggiornaRighelli();
}

bool TFEditorBrivonMain::InVistaWeb() const
{
    return pila_->currentWidget() == editor_ && editor_->lineWrapMode() == QTextEdit::WidgetWidth;
}

// The waiting notice counts as the page view: the user has asked for the pages, and commands such
// as Trova must leave that state in the same way.
bool TFEditorBrivonMain::InVistaPagine() const
{
    return pila_->currentWidget() == pagine_ || pila_->currentWidget() == attesaPagine_;
}

int TFEditorBrivonMain::NumeroPagine() const
{
    return impaginato().NumeroPagine();
}

// In the page view the page shown; in the other views the page the caret falls on, which needs the
// complete layout and finishes it if necessary.
int TFEditorBrivonMain::PaginaCorrente() const
{
    if (InVistaPagine())
        return pagine_->currentPage();
    return impaginato().PaginaDi(editor_->textCursor().position());
}

// Numbers outside the document are brought to the nearest page, so "previous" on page 1 stays
// there. The inner max keeps the range valid while the page view still counts no pages.
void TFEditorBrivonMain::VaiAPagina(int pagina)
{
    if (!InVistaPagine())
        return;
    pagine_->setCurrentPage(std::clamp(pagina, 1, std::max(1, pagine_->pageCount())));
    aggiornaStato();
}

// Goes to the page view if needed and sets the zoom, held between 25 and 500 per cent. The box
// follows only when the value is one of its own: 120 gives a factor of 1.2 and leaves the box as
// it was.
void TFEditorBrivonMain::Zoom(int percento)
{
    if (!InVistaPagine())
        VistaPagine(true);
    pagine_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // The preview's factor 1 is the sheet at the screen's resolution.
    pagine_->setZoomFactor(std::clamp(percento, 25, 500) / 100.0);
    const int i = cmbZoom_->findData(percento);
    if (i >= 0)
        cmbZoom_->setCurrentIndex(i);
    aggiornaStato();
}

int TFEditorBrivonMain::ZoomCorrente() const { return static_cast<int>(std::lround(pagine_->zoomFactor() * 100)); }

// Describes the current view in the status bar. Readiness is tested first, so the branches below
// can ask for the page count without setting off a layout.
void TFEditorBrivonMain::aggiornaStato()
{
    // The page count is shown once the pages are laid out: asking it
    // earlier would lay out a long document with the window frozen.
    if (!PaginePronte())
        stato_->setText(QStringLiteral("Preparazione pagine in corso..."));
    else if (pila_->currentWidget() == pagine_)
        stato_->setText(QStringLiteral("Pagina %1 di %2%3")
                            .arg(pagine_->currentPage())
                            .arg(pagine_->pageCount())
                            .arg(soloInizio_ ? QStringLiteral(" (solo le prime pagine della relazione)") : QString()));
    else
        stato_->setText((InVistaWeb() ? QStringLiteral("Layout web - %1 pagine") : QStringLiteral("Bozza - %1 pagine"))
                            .arg(NumeroPagine()));
}

// The entry for real output, on paper or PDF: the margin frame is fixed to off here.
// StampaSuSchermo is the one that passes on the user's choice.
bool TFEditorBrivonMain::StampaSu(QPrinter& stampante) const { return stampaPagine(stampante, false); }

bool TFEditorBrivonMain::StampaSuSchermo(QPrinter& stampante) const { return stampaPagine(stampante, margini_); }

// Draws all the pages on the given device, showing a gauge for a long report. The layout is
// completed first, with its own gauge, so that impaginato() returns it at once and the page count
// is final.
bool TFEditorBrivonMain::stampaPagine(QPrinter& stampante, bool margini) const
{
    preparaPagineConAttesa();
    const editorrel::TImpaginato& imp = impaginato();
    // From a hundred pages on, the drawing of the pages shows its progress.
    if (imp.NumeroPagine() < 100)
        return imp.Stampa(stampante, impostazioni_, {}, margini);
    TFEditorAbout attesa(const_cast<TFEditorBrivonMain*>(this));
    attesa.show();
    return imp.Stampa(
        stampante, impostazioni_,
        [&attesa](int pagina, int pagine) {
            // The gauge moves every 20 pages and on the last one: for 250 pages it shows 8% at
            // page 20 and 100% at page 250. The callback returns true each time, so it does not
            // stop the print.
            if (pagina % 20 == 0 || pagina == pagine)
                attesa.Passo(QStringLiteral("Preparazione pagine in corso... (%1 di %2)").arg(pagina).arg(pagine),
                             pagina * 100 / std::max(1, pagine));
            return true;
        },
        margini);
}

// Empties the editor and forgets the file, so the next save asks for a name. The text is marked
// unmodified, and closing at once asks nothing, while nuovo_ still puts the asterisk in the title.
// It does not ask about unsaved edits: the caller does that.
void TFEditorBrivonMain::Nuovo()
{
    editor_->document()->clear();
    impaginato_.reset();
    timerPagine_->stop();
    barraPagine_->hide();
    file_.clear();
    nuovo_ = true;
    editor_->document()->setModified(false);
    AggiornaTitolo();
}

void TFEditorBrivonMain::Clear()
{
    editor_->clear();
    editor_->document()->setModified(false);
}

// The largest report, in bytes, that is worth loading whole: the machine's physical memory,
// limited to MemoriaMassimaEditor, over the memory one byte of report takes. When the system does
// not tell its memory, 48 MB is assumed. The factors are widened before the product so that it
// cannot overflow a long.
std::uintmax_t TFEditorBrivonMain::DimensioneCaricabile()
{
    const long pagine = ::sysconf(_SC_PHYS_PAGES), pagina = ::sysconf(_SC_PAGE_SIZE);
    if (pagine <= 0 || pagina <= 0)
        return std::uintmax_t{48} << 20;
    const std::uintmax_t memoria = static_cast<std::uintmax_t>(pagine) * static_cast<std::uintmax_t>(pagina);
    return std::min(memoria, MemoriaMassimaEditor) / MemoriaPerByteRelazione;
}

// Looks for the program in the user's search path under its two names and returns the first full
// path found. An empty string means it is not installed there.
QString TFEditorBrivonMain::ProgrammaVideoscrittura()
{
    for (const char* nome : {"libreoffice", "soffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!p.isEmpty())
            return p;
    }
    return {};
}

// Rounds to the nearest megabyte by adding half of one before the shift: 1.5 MB gives "2 MB", and
// 400 KB gives "0 MB".
static std::string InMB(std::uintmax_t b) { return std::to_string((b + (1u << 19)) >> 20) + " MB"; }

// Shows the notice that only the first pages are open. The text depends on whose report it is and
// on whether a word processor was found. The frame is built once and then updated, so a second
// load changes the notice and does not add another.
void TFEditorBrivonMain::mostraAvvisoInizio(const std::filesystem::path& file, std::uintmax_t dimensione)
{
    const bool diProgetto = !NomeDocumento.empty();
    const QString programma = ProgrammaVideoscrittura();
    const std::string nome = diProgetto ? "del progetto \"" + NomeDocumento + "\"" : "\"" + file.string() + "\"";
    std::string testo = "La relazione " + nome + " è di " + InMB(dimensione) +
                        ": troppo grande per aprirla intera nell'editor del programma, che userebbe circa " +
                        InMB(dimensione * MemoriaPerByteRelazione) +
                        " di memoria (apre intere le relazioni fino a " + InMB(DimensioneMassima) +
                        "). Sono mostrate in sola lettura solo le prime pagine; il file resta sul disco com'è.\n";
    if (programma.isEmpty())
        testo += "Per la relazione intera usare un programma di videoscrittura (LibreOffice non è installato)" +
                 std::string(diProgetto ? ", dopo averne salvato una copia." : ".");
    else if (diProgetto)
        testo += "Per la relazione intera salvarne una copia e aprirla con LibreOffice.";
    else
        testo += "Per la relazione intera aprirla con LibreOffice.";
    testo += " Per una relazione più breve usare \"Crea Elaborato Minimo\" o togliere paragrafi dall'elenco.";
    if (!avvisoInizio_) {
        avvisoInizio_ = new QFrame(centralWidget());
        avvisoInizio_->setObjectName(QStringLiteral("avvisoRelazioneParziale"));
        avvisoInizio_->setStyleSheet(
            QStringLiteral("#avvisoRelazioneParziale { background: #fff4c2; border-bottom: 1px solid #c9a400; }"));
        auto* riga = new QHBoxLayout(avvisoInizio_);
        auto* l = new QLabel(avvisoInizio_);
        l->setObjectName(QStringLiteral("lblRelazioneParziale"));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        riga->addWidget(l, 1);
        auto* bt = new QPushButton(avvisoInizio_);
        bt->setObjectName(QStringLiteral("btVideoscrittura"));
        riga->addWidget(bt);
        // Goes to the top of the central column. The cast holds because the constructor gives the
        // central widget a QVBoxLayout.
        static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(0, avvisoInizio_);
    }
    avvisoInizio_->findChild<QLabel*>(QStringLiteral("lblRelazioneParziale"))->setText(q(testo));
    auto* bt = avvisoInizio_->findChild<QPushButton*>(QStringLiteral("btVideoscrittura"));
    bt->setText(diProgetto ? (programma.isEmpty() ? QStringLiteral("Salva una copia...")
                                                  : QStringLiteral("Salva una copia e apri con LibreOffice"))
                           : QStringLiteral("Apri con LibreOffice"));
    // A project's report can be copied out even with no word processor, so its button stays. For a
    // file of the user's own, without a program there would be nothing for the button to do.
    bt->setVisible(diProgetto || !programma.isEmpty());
    // Takes away the handler of an earlier call; otherwise one click would also open the report
    // loaded before.
    bt->disconnect();
    connect(bt, &QPushButton::clicked, this, [this, file] { apriInVideoscrittura(file); });
    avvisoInizio_->show();
}

// Opens the complete report in the word processor, from the file on the disk and not from the part
// shown. For a project it first copies the file where the user chooses and opens the copy.
// Cancelling that choice ends the command quietly.
void TFEditorBrivonMain::apriInVideoscrittura(const std::filesystem::path& file)
{
    std::filesystem::path daAprire = file;
    // The project's report lives in the project's working folder, which the
    // user does not know and which goes when the program closes: a copy is
    // made where he chooses.
    if (!NomeDocumento.empty()) {
        const auto scelto = vantor::dialoghi().ScegliFileDaSalvare(
            "Salva relazione", {{"File rtf", {"*.rtf"}}},
            std::filesystem::path(std::filesystem::path(NomeDocumento).stem().string() + " Relazione.rtf"));
        if (!scelto)
            return;
        std::filesystem::path copia = *scelto;
        if (copia.extension().empty())
            copia += ".rtf";
        std::error_code ec;
        std::filesystem::copy_file(file, copia, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            vantor::dialoghi().Messaggio("Impossibile salvare la relazione in \"" + copia.string() +
                                             "\": " + vantor::DescrizioneErroreApi(ec.value()) + ".",
                                         vantor::TTipoMessaggio::Errore);
            return;
        }
        daAprire = copia;
    }
    const QString programma = ProgrammaVideoscrittura();
    // For a project's report the copy has been made by now, so the message tells where it is and
    // the user can open it by other means.
    if (programma.isEmpty()) {
        vantor::dialoghi().Messaggio("Relazione salvata in \"" + daAprire.string() +
                                     "\": aprirla con un programma di videoscrittura.");
        return;
    }
    // The file is an argument of the program, never a command line: a name
    // with spaces, quotes or signs reaches it as it is.
    const QStringList argomenti{QString::fromStdString(daAprire.string())};
    if (!AvviaProgramma || !AvviaProgramma(programma, argomenti))
        vantor::dialoghi().Messaggio("Impossibile avviare LibreOffice (\"" + programma.toStdString() +
                                         "\"): aprire la relazione \"" + daAprire.string() +
                                         "\" con un programma di videoscrittura.",
                                     vantor::TTipoMessaggio::Errore);
    else
        stato_->setText(q("Relazione aperta con LibreOffice: \"" + daAprire.string() + "\""));
}

// Loads a report in stages: size check, reading the file, parsing on a second thread, building the
// text in CaricaDocumento. Failures of reading and parsing are shown to the user; stopping with
// "Annulla" returns false with no message. In both cases the document that was open is still
// there. The open edits are not asked about here: apri() does that before calling.
bool TFEditorBrivonMain::LoadRTF(const std::filesystem::path& file)
{
    // A report whose loading would not fit in memory is read only as far as
    // its first pages: it opens in a moment and the rest stays on disk.
    std::error_code ec;
    const std::uintmax_t dimensione = std::filesystem::file_size(file, ec);
    // If the size cannot be read the report is treated as an ordinary one, and opening the file
    // below reports the trouble.
    const bool soloInizio = !ec && dimensione > DimensioneMassima;
    std::string rtf;
    {
        std::ifstream f(file, std::ios::binary);
        if (!f) {
            vantor::dialoghi().Messaggio("Impossibile aprire la relazione \"" + file.string() + "\"",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
        if (soloInizio) {
            // Reads the beginning only, and no more than the file holds. The second resize cuts
            // the buffer to the bytes really read, so the parser does not see a tail of zeros.
            rtf.resize(static_cast<std::size_t>(std::min({DimensioneInizio, DimensioneMassima, dimensione})));
            f.read(rtf.data(), static_cast<std::streamsize>(rtf.size()));
            rtf.resize(static_cast<std::size_t>(f.gcount()));
        } else {
            std::ostringstream s;
            s << f.rdbuf();
            rtf = s.str();
        }
        if (f.bad()) {
            vantor::dialoghi().Messaggio("Impossibile leggere la relazione \"" + file.string() + "\"",
                                         vantor::TTipoMessaggio::Errore);
            return false;
        }
    }
    // The gauge is modal with its "Annulla": the user, or a close of the
    // program (a signal closes the modal window on top), stops the loading.
    TFEditorAbout attesa(this);
    attesa.setWindowModality(Qt::ApplicationModal);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), &attesa);
    annulla->setObjectName(QStringLiteral("btAnnullaLettura"));
    attesa.layout()->addWidget(annulla);
    std::atomic<bool> interrompi{false};
    connect(annulla, &QPushButton::clicked, &attesa, &QDialog::reject);
    // `finished` comes whichever way the dialog is closed, by its button, by Esc or by the
    // program. The flag is atomic because the reading thread looks at it while this one sets it.
    connect(&attesa, &QDialog::finished, &attesa, [&interrompi] { interrompi = true; });
    attesa.show();
    attesa.Passo(QStringLiteral("Lettura relazione in corso..."), 0);
    // The reader works beside the window, which goes on being drawn: a long
    // report takes seconds to read.
    auto d = std::make_unique<vantor::RtfDocumento>();
    std::exception_ptr errore;
    {
        // While the thread runs, the two sides share only atomics. `*d` and `errore` are written
        // by the thread and looked at here after the join, so they need no lock. `rtf` must stay
        // untouched until then.
        std::atomic<bool> finito{false};
        std::atomic<double> letto{0.0};
        std::thread lettore([&] {
            try {
                *d = vantor::LeggiDocumentoRtf(rtf, {&interrompi, &letto, soloInizio});
            } catch (...) {
                // An exception that left the thread's function would end the program. It is stored
                // and raised again on this thread, where a dialog can be shown. `finito` is set
                // after the catch, so the waiting loop ends on failure too.
                errore = std::current_exception();
            }
            finito = true;
        });
        while (!finito) {
            // The share read runs from 0 to 1 and fills the first 10 points of the gauge;
            // CaricaDocumento takes over from 10.
            attesa.Passo(QStringLiteral("Lettura relazione in corso..."), static_cast<int>(letto.load() * 10));
            QThread::msleep(10);
        }
        lettore.join();
    }
    // Gives the memory of the file's text back before the documents are built. Swapping with an
    // empty string releases the buffer, which clear() would not have to do.
    std::string().swap(rtf);
    if (errore) {
        try {
            // A stop requested by the user ends quietly; the program's own errors are shown. An
            // exception of another type matches neither handler and goes on to the caller.
            std::rethrow_exception(errore);
        } catch (const vantor::EInterrotto&) {
            return false;
        } catch (const vantor::EMovra& e) {
            vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
            return false;
        }
    }
    // "Annulla" may have been pressed when the reader had already finished without noticing it.
    if (interrompi)
        return false;
    // Each progress step is also a point where the loading can stop: the gauge handles the pending
    // clicks, and a raised flag becomes an exception that unwinds CaricaDocumento from wherever it
    // is.
    auto passo = [&attesa, &interrompi](const QString& testo, int avanzamento) {
        attesa.Passo(testo, avanzamento);
        if (interrompi)
            throw vantor::EInterrotto();
    };
    try {
        if (!CaricaDocumento(file, std::move(d), passo))
            return false;
    } catch (const vantor::EInterrotto&) {
        return false;
    }
    if (soloInizio) {
        // Nothing of a part may be saved: it would stand for the whole
        // report. The window stays a viewer of it.
        soloInizio_ = true;
        // CaricaDocumento has already finished with `anteprima` as it was before, so the viewer's
        // limits are applied here explicitly. From now on salva() and salvaConNome() refuse to
        // write.
        anteprima = true;
        applicaAnteprima();
        mostraAvvisoInizio(file, dimensione);
        AggiornaTitolo();
    }
    return true;
}

// Puts a parsed report into the editor and takes ownership of it. Up to the last call of `passo`
// it works only on its own objects, and `passo` may throw to stop it; after that it replaces the
// editor's text and all the state that goes with it. A new step that can be interrupted belongs in
// the first part.
bool TFEditorBrivonMain::CaricaDocumento(const std::filesystem::path& file, std::unique_ptr<vantor::RtfDocumento> d,
                                         const std::function<void(const QString&, int)>& passo)
{
    // Everything that may be stopped comes before the editor changes: an
    // interrupted loading leaves the document that was there.
    const vantor::RtfImpostazioni impostazioni = d->impostazioni;
    const auto pagina = editorrel::PaginaDi(impostazioni);
    passo(QStringLiteral("Formattazione testo in corso..."), 10);
    // Built apart from the editor, which would lay it out at every insertion;
    // the editor deletes the document it had (its child).
    auto doc = std::make_unique<QTextDocument>();
    editorrel::DocumentoInTesto(*d, *doc, mostraSommario, [&passo](double fatto) {
        // The two builds share the gauge: this one goes from 10 to 30, so half done shows 20, and
        // the copy goes from 30 to 50.
        passo(QStringLiteral("Formattazione testo in corso..."), 10 + static_cast<int>(fatto * 20));
    });
    // The copy laid out in pages is built from the report as well: copying
    // a long document takes longer.
    auto copia = std::make_unique<QTextDocument>();
    editorrel::DocumentoInTesto(*d, *copia, mostraSommario, [&passo](double fatto) {
        passo(QStringLiteral("Formattazione testo in corso..."), 30 + static_cast<int>(fatto * 20));
    });
    // The parsed model has served both builds and is released before the layout, which needs
    // memory of its own. The page settings were copied out above for this reason.
    d.reset();
    const bool conSommario = mostraSommario && editorrel::HaSommario(*doc);
    auto pagine = std::make_unique<editorrel::TImpaginato>(std::move(copia), pagina, false);
    // The written summary holds no page numbers: the pages exist only once
    // the document is laid out, a stretch at a time with the gauge moving.
    if (conSommario) {
        passo(QStringLiteral("Formattazione sommario in corso..."), 50);
        while (!pagine->Avanza(100))
            passo(QStringLiteral("Formattazione sommario in corso..."),
                  50 + static_cast<int>(pagine->Avanzamento() * 45));
        // The pages of the headings, in order, are written both into the editor's text and into
        // the laid-out copy, so the draft and the pages show the same numbers.
        const std::vector<int> numeri = pagine->PagineTitoli();
        // With undo off, writing the numbers leaves no step behind; otherwise the user's first
        // undo would blank the table of contents.
        doc->setUndoRedoEnabled(false);
        editorrel::ScriviPagineSommario(*doc, numeri);
        doc->setUndoRedoEnabled(true);
        pagine->ScriviSommario(numeri);
    }
    passo(QStringLiteral("Impaginazione in corso..."), 95);

    // From here on the old document is being replaced. The timers stop and the old pages go first,
    // so that no background step works on text about to disappear.
    timerPagine_->stop();
    ritardoPagine_->stop();
    barraPagine_->hide();
    impaginato_.reset();
    // While the two paths are equal the window shows the loaded report itself; salva() and the
    // title use that to recognise a project's working file.
    file_ = fileCaricato_ = file;
    nuovo_ = false;
    impostazioni_ = impostazioni;
    if (azioneOrizzontale_) {
        const QSignalBlocker blocco(azioneOrizzontale_);
        azioneOrizzontale_->setChecked(impostazioni_.orizzontale);
    }
    editor_->setLineWrapColumnOrWidth(static_cast<int>(pagina.dimensione.width() - pagina.margineSx - pagina.margineDx));
    // Qt lays the editor's text out as far as it is shown; the rest follows
    // behind the window a stretch at a time, then the pages.
    fermaLayoutEditor_ = std::make_unique<TFermaLayoutEditor>();
    // The counters of the background layout start over together with the filter: the new text has
    // nothing laid out yet. The filter goes on the layout before the editor gets the document, so
    // that Qt's timer cannot start the work by itself.
    testoSteso_ = 0;
    passoTesto_ = 4000;
    doc->documentLayout()->installEventFilter(fermaLayoutEditor_.get());
    // The editor becomes the owner through the parent, and the unique_ptr gives up its hold on the
    // next line.
    doc->setParent(editor_);
    editor_->setDocument(doc.release());
    collegaDocumento();
    editor_->moveCursor(QTextCursor::Start);
    editor_->document()->setModified(false);
    if (anteprima)
        applicaAnteprima();
    AggiornaTitolo();
    // Assigned only now: collegaDocumento drops the layout, and so does a change of the text, so
    // any earlier the pages already prepared would be lost. avviaImpaginazione then finds them and
    // goes on from where they stopped.
    impaginato_ = std::move(pagine);
    avviaImpaginazione();
    if (InVistaPagine())
        mostraPagine();
    aggiornaStato();
    return true;
}

// Lists the headings with level and page, in the order of the text. A paragraph without the
// property reads as level 0 and is skipped. The layout is completed first, because the page
// numbers need it.
std::vector<TFEditorBrivonMain::TVoceSommario> TFEditorBrivonMain::TitoliConPagina() const
{
    const editorrel::TImpaginato& imp = impaginato();
    std::vector<TVoceSommario> voci;
    for (QTextBlock b = editor_->document()->begin(); b.isValid(); b = b.next()) {
        const int livello = b.blockFormat().property(editorrel::PropLivello).toInt();
        if (livello > 0)
            voci.push_back({b.text().toStdString(), livello, imp.PaginaDi(b.position())});
    }
    return voci;
}

// The rich text does not hold the page settings, so the window's own are passed beside it.
vantor::RtfDocumento TFEditorBrivonMain::Documento() const
{
    return editorrel::TestoInDocumento(*editor_->document(), impostazioni_);
}

// The whole RTF is made in memory before the file is touched, so an error in the conversion does
// not reach the disk. After a failure the text stays marked as modified, and closing the window
// asks again.
bool TFEditorBrivonMain::SalvaRtf(const std::filesystem::path& file)
{
    try {
        const std::string rtf = vantor::ScriviRtf(Documento());
        vantor::SalvaFileSicuro(file, rtf.data(), rtf.size());
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    editor_->document()->setModified(false);
    nuovo_ = false;
    AggiornaTitolo();
    return true;
}

// Returns true only when the report was written. puoChiudere relies on that: if the user cancels
// the choice of a name, the window stays open and the edits are not lost.
bool TFEditorBrivonMain::salva()
{
    if (anteprima)
        return false;
    if (file_.empty())
        return salvaConNome();
    if (!SalvaRtf(file_))
        return false;
    // The project's report is a working file: the user learns where his
    // edits went and how they reach a file of his own.
    if (!NomeDocumento.empty() && file_ == fileCaricato_)
        vantor::dialoghi().Messaggio("Relazione salvata nel progetto \"" + NomeDocumento +
                                         "\": resta nell'archivio se lo si salva con l'opzione \"Includi file "
                                         "relazione\". Per una copia in una cartella a scelta usare \"Salva "
                                         "come...\".");
    return true;
}

bool TFEditorBrivonMain::salvaConNome()
{
    if (anteprima)
        return false;
    const auto scelto = vantor::dialoghi().ScegliFileDaSalvare("Salva relazione", {{"File rtf", {"*.rtf"}}},
                                                               file_.empty() ? std::filesystem::path("Nuovo.rtf") : file_);
    if (!scelto)
        return false;
    std::filesystem::path p = *scelto;
    if (p.extension().empty())
        p += ".rtf";
    if (!SalvaRtf(p))
        return false;
    // The window moves to the new file only after the write has succeeded; a failed save keeps the
    // old path.
    file_ = p;
    AggiornaTitolo();
    return true;
}

void TFEditorBrivonMain::apri()
{
    if (!puoChiudere())
        return;
    const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Apri"), QString(),
                                                      QStringLiteral("File rtf (*.rtf)"));
    if (!nome.isEmpty())
        LoadRTF(nome.toStdString());
}

void TFEditorBrivonMain::stampa()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() == QDialog::Accepted)
        StampaSu(printer);
}

// The dialog asks for the pages again each time its settings change, and the answer comes from
// StampaSu, so it shows what will be printed, without the margin frame. The printer is declared
// before the dialog, which uses it until it is destroyed.
void TFEditorBrivonMain::anteprimaStampa()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dlg(&printer, this);
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { StampaSu(*p); });
    dlg.exec();
}

// Asks about unsaved edits before the text is replaced or the window closed. Annulla answers
// false; No answers true and lets the edits go; otherwise the result is that of the save. A
// preview has nothing to ask about.
bool TFEditorBrivonMain::puoChiudere()
{
    if (anteprima || !editor_->document()->isModified())
        return true;
    const auto r = vantor::dialoghi().Domanda("Salvare le modifiche alla relazione?", true);
    if (r == vantor::TRisposta::Annulla)
        return false;
    if (r == vantor::TRisposta::No)
        return true;
    return salva();
}

bool TFEditorBrivonMain::FormCloseQuery() { return puoChiudere(); }

void TFEditorBrivonMain::mitExitClick() { close(); }

// The thumbnails are the page view with all the sheets laid out together, so that view is chosen
// first.
void TFEditorBrivonMain::SpeedButton75Click(bool miniature)
{
    VistaPagine(true);
    pagine_->setViewMode(miniature ? QPrintPreviewWidget::AllPagesView : QPrintPreviewWidget::SinglePageView);
}

// Changes how the document is displayed, not its text, so nothing new reaches the saved file. The
// two signs are switched together, and MostraCaratteriNonStampabili can therefore look at just one
// of them.
void TFEditorBrivonMain::CaratteriNonStampabili(bool visibili)
{
    QTextOption o = editor_->document()->defaultTextOption();
    const auto segni = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    o.setFlags(visibili ? o.flags() | segni : o.flags() & ~segni);
    editor_->document()->setDefaultTextOption(o);
}

bool TFEditorBrivonMain::MostraCaratteriNonStampabili() const
{
    return editor_->document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces;
}

void TFEditorBrivonMain::SpeedButton45Click(bool visibili)
{
    // The choice is remembered even when no pages are on the screen: the next drawing of the
    // preview reads it through StampaSuSchermo.
    margini_ = visibili;
    if (pila_->currentWidget() == pagine_ && PaginePronte())
        pagine_->updatePreview();
}

// Searches with the fields of the dialog. It returns false at once when the dialog has not been
// built yet or its text is empty.
bool TFEditorBrivonMain::fdFind()
{
    if (!testoTrova_ || testoTrova_->text().isEmpty())
        return false;
    const QString testo = testoTrova_->text();
    if (Trova(testo, indietro_->isChecked(), maiuscole_->isChecked(), parolaIntera_->isChecked()))
        return true;
    MostraInformazione("Testo non trovato: \"" + testo.toStdString() + "\".", "Trova");
    return false;
}

void TFEditorBrivonMain::SRichViewEdit1CurrentPageChange() { aggiornaStato(); }

void TFEditorBrivonMain::SRichViewEdit1CaretMove()
{
    const QTextCursor c = editor_->textCursor();
    // Both numbers start from 1. "Riga" counts paragraphs, not the lines the wrapping makes, and
    // "Colonna" counts characters from the start of the paragraph.
    statoCursore_->setText(QStringLiteral("Riga %1  Colonna %2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
    AggiornaRighelli();
}

void TFEditorBrivonMain::RichViewEdit1_CurTextStyleChanged() { aggiornaCombo(editor_->currentCharFormat()); }

// Button 2 shows the pages, 0 and 1 the draft; other numbers are ignored.
void TFEditorBrivonMain::SRichViewEdit1HMenuClickButton(int pulsante)
{
    if (pulsante >= 0 && pulsante <= 2)
        VistaPagine(pulsante == 2);
}

// Button 0 goes to the previous object and 2 to the next, of the kind last chosen. With nothing
// chosen the index is negative and kind 0 is used.
bool TFEditorBrivonMain::SRichViewEdit1VMenuClickButton(int pulsante)
{
    if (pulsante != 0 && pulsante != 2)
        return false;
    return SpostaAOggetto(std::max(0, VToolButtonIndex), pulsante == 2);
}

void TFEditorBrivonMain::srvtwSearchClickButton(int pulsante)
{
    if (pulsante == 5) {
        // The selected text, up to its first line break, to be found.
        VToolButtonIndex = 5;
        editor_->setFocus();
        apriTrova(false);
        return;
    }
    // Kinds 0 to 4 are remembered and searched forward at once. Any other number clears the
    // choice, and nothing moves.
    VToolButtonIndex = pulsante >= 0 && pulsante <= 4 ? pulsante : -1;
    if (VToolButtonIndex >= 0)
        SpostaAOggetto(VToolButtonIndex, true);
}

// A refused close leaves the window open with its edits. The menu's exit goes through here too,
// since mitExitClick calls close().
void TFEditorBrivonMain::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

// Shows the window and returns only when it is closed or hidden. A main window has no exec(), so
// the waiting loop is made here.
void TFEditorBrivonMain::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    if (anteprima) {
        // Preview: the pages only, nothing to edit.
        applicaAnteprima();
        // In a preview the menu bar keeps the file menu, found by object name, and the view menu,
        // found by its text; the others are hidden. Renaming either one means changing it here as
        // well.
        for (QAction* a : menuBar()->actions())
            if (a->menu() && a->menu()->objectName() != QStringLiteral("mitFile"))
                a->setVisible(a->text() == QStringLiteral("&Visualizza"));
        findChild<QToolBar*>(QStringLiteral("Panel2"))->hide();
    }
    VistaPagine(true);
    showMaximized();
    // The loop sleeps until events arrive instead of spinning, and checks after each round whether
    // the window is still visible.
    while (isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
