#include "report/ui/UEditorMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QActionGroup>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStackedWidget>
#include <QStatusBar>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTextLength>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <fstream>
#include <sstream>

#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/RtfModello.h"
#include "platform/vantor/RtfScrittura.h"

Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

// Outline level of a heading paragraph, kept in the block format so that a
// saved document keeps its table of contents entries.
constexpr int ProprietaLivello = QTextFormat::UserProperty + 1;

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void InserisciTesto(QTextCursor& c, const std::string& testo, const QTextCharFormat& f)
{
    // Tabs stay tabs; the editor shows them at its default stops.
    c.insertText(q(testo), f);
}

} // namespace

TFEditorBrivonMain::TFEditorBrivonMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FEditorBrivonMain"));
    setWindowTitle(QStringLiteral("Editor Relazione"));
    editor_ = new QTextEdit(this);
    editor_->setObjectName(QStringLiteral("SRichViewEdit1"));
    editor_->setAcceptRichText(true);
    editor_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    editor_->setLineWrapColumnOrWidth(760); // an A4 text width at screen resolution
    stampante_ = new QPrinter(QPrinter::HighResolution);
    stampante_->setPageSize(QPageSize(QPageSize::A4));
    stampante_->setPageMargins(QMarginsF(20, 25, 10, 20), QPageLayout::Millimeter);
    pila_ = new QStackedWidget(this);
    pila_->addWidget(editor_);
    pagine_ = new QPrintPreviewWidget(stampante_, pila_);
    pagine_->setObjectName(QStringLiteral("SRichViewEdit1Pagine"));
    pagine_->setViewMode(QPrintPreviewWidget::SinglePageView);
    pagine_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(pagine_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { editor_->document()->print(p); });
    connect(pagine_, &QPrintPreviewWidget::previewChanged, this, [this] { aggiornaStato(); });
    pila_->addWidget(pagine_);
    setCentralWidget(pila_);
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("stat1"));
    statusBar()->addWidget(stato_, 1);
    auto* file = menuBar()->addMenu(QStringLiteral("&File"));
    auto* barra = addToolBar(QStringLiteral("Relazione"));
    auto* salva = new QAction(QStringLiteral("Salva con nome..."), this);
    salva->setShortcut(QKeySequence::SaveAs);
    connect(salva, &QAction::triggered, this, [this] { salvaConNome(); });
    auto* stampaA = new QAction(QStringLiteral("Stampa..."), this);
    stampaA->setShortcut(QKeySequence::Print);
    connect(stampaA, &QAction::triggered, this, [this] { stampa(); });
    auto* ant = new QAction(QStringLiteral("Anteprima di stampa"), this);
    connect(ant, &QAction::triggered, this, [this] { anteprimaStampa(); });
    auto* chiudi = new QAction(QStringLiteral("Chiudi"), this);
    connect(chiudi, &QAction::triggered, this, &QWidget::close);
    for (QAction* a : {salva, stampaA, ant}) {
        file->addAction(a);
        barra->addAction(a);
    }
    file->addSeparator();
    file->addAction(chiudi);

    // Page and draft layouts, and the page buttons of the page view.
    auto* vista = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    auto* gruppo = new QActionGroup(this);
    azionePagine_ = new QAction(QStringLiteral("Vista Pagine"), gruppo);
    azionePagine_->setObjectName(QStringLiteral("srvActionLayoutPrint1"));
    azioneBozza_ = new QAction(QStringLiteral("Vista Bozza"), gruppo);
    azioneBozza_->setObjectName(QStringLiteral("srvActionLayoutDraft1"));
    for (QAction* a : {azionePagine_, azioneBozza_})
        a->setCheckable(true);
    azioneBozza_->setChecked(true);
    connect(azionePagine_, &QAction::triggered, this, [this] { VistaPagine(true); });
    connect(azioneBozza_, &QAction::triggered, this, [this] { VistaPagine(false); });
    auto* prima = new QAction(QStringLiteral("Pagina precedente"), this);
    prima->setShortcut(QKeySequence(Qt::Key_PageUp | Qt::ControlModifier));
    connect(prima, &QAction::triggered, this, [this] { VaiAPagina(PaginaCorrente() - 1); });
    auto* dopo = new QAction(QStringLiteral("Pagina successiva"), this);
    dopo->setShortcut(QKeySequence(Qt::Key_PageDown | Qt::ControlModifier));
    connect(dopo, &QAction::triggered, this, [this] { VaiAPagina(PaginaCorrente() + 1); });
    auto* zoomPiu = new QAction(QStringLiteral("Zoom +"), this);
    connect(zoomPiu, &QAction::triggered, this, [this] { pagine_->zoomIn(); });
    auto* zoomMeno = new QAction(QStringLiteral("Zoom -"), this);
    connect(zoomMeno, &QAction::triggered, this, [this] { pagine_->zoomOut(); });
    barra->addSeparator();
    for (QAction* a : {azionePagine_, azioneBozza_, prima, dopo, zoomPiu, zoomMeno}) {
        vista->addAction(a);
        barra->addAction(a);
    }
    connect(editor_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (InVistaPagine())
            pagine_->updatePreview();
    });
    resize(900, 1000);
}

TFEditorBrivonMain::~TFEditorBrivonMain() { delete stampante_; }

void TFEditorBrivonMain::VistaPagine(bool p)
{
    azionePagine_->setChecked(p);
    azioneBozza_->setChecked(!p);
    pila_->setCurrentWidget(p ? static_cast<QWidget*>(pagine_) : editor_);
    if (p)
        pagine_->updatePreview();
    aggiornaStato();
}

bool TFEditorBrivonMain::InVistaPagine() const { return pila_->currentWidget() == pagine_; }

int TFEditorBrivonMain::NumeroPagine() const
{
    // The draft view counts the pages of the same layout as the page view.
    if (!InVistaPagine())
        pagine_->updatePreview();
    return pagine_->pageCount();
}

int TFEditorBrivonMain::PaginaCorrente() const { return InVistaPagine() ? pagine_->currentPage() : 1; }

void TFEditorBrivonMain::VaiAPagina(int pagina)
{
    if (!InVistaPagine())
        return;
    pagine_->setCurrentPage(std::clamp(pagina, 1, std::max(1, pagine_->pageCount())));
    aggiornaStato();
}

void TFEditorBrivonMain::aggiornaStato()
{
    if (InVistaPagine())
        stato_->setText(QStringLiteral("Pagina %1 di %2").arg(pagine_->currentPage()).arg(pagine_->pageCount()));
    else
        stato_->setText(QStringLiteral("Vista bozza"));
}

void TFEditorBrivonMain::Clear() { editor_->clear(); }

bool TFEditorBrivonMain::LoadRTF(const std::filesystem::path& file)
{
    std::string rtf;
    {
        std::ifstream f(file, std::ios::binary);
        if (!f) {
            vantor::dialoghi().Messaggio("Impossibile aprire la relazione \"" + file.string() + "\"", vantor::TTipoMessaggio::Errore);
            return false;
        }
        std::ostringstream s;
        s << f.rdbuf();
        rtf = s.str();
    }
    vantor::RtfLetto letto;
    try {
        letto = vantor::LeggiRtf(rtf);
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    file_ = file;
    setWindowTitle(q("Editor Relazione - " + file.filename().string()));
    auto* doc = editor_->document();
    doc->clear();
    doc->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 10));
    QTextCursor c(doc);
    bool primo = true;
    for (const auto& b : letto.blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
            QTextBlockFormat bf;
            QTextCharFormat cf;
            cf.setFontFamilies({QStringLiteral("Times New Roman")});
            cf.setFontPointSize(10);
            if (p->livelloSommario > 0) {
                bf.setProperty(ProprietaLivello, p->livelloSommario);
                bf.setTopMargin(6);
                cf.setFontWeight(QFont::Bold);
                cf.setFontPointSize(p->livelloSommario == 1 ? 14 : 12);
            } else if (p->grassetto) {
                cf.setFontWeight(QFont::Bold);
            }
            if (primo)
                c.setBlockFormat(bf);
            else
                c.insertBlock(bf);
            primo = false;
            InserisciTesto(c, p->testo, cf);
        } else {
            const auto& t = std::get<vantor::RtfLettoTabella>(b);
            int colonne = 0;
            for (const auto& r : t.righe)
                colonne = std::max(colonne, static_cast<int>(r.size()));
            if (t.righe.empty() || colonne == 0)
                continue;
            QTextTableFormat tf;
            tf.setBorder(0.5);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setCellPadding(2);
            tf.setCellSpacing(0);
            QTextTable* tab = c.insertTable(static_cast<int>(t.righe.size()), colonne, tf);
            for (int r = 0; r < static_cast<int>(t.righe.size()); ++r) {
                const auto& riga = t.righe[static_cast<std::size_t>(r)];
                for (int k = 0; k < static_cast<int>(riga.size()); ++k) {
                    QTextCursor cc = tab->cellAt(r, k).firstCursorPosition();
                    QTextCharFormat cf;
                    cf.setFontPointSize(8);
                    if (r == 0)
                        cf.setFontWeight(QFont::Bold);
                    cc.insertText(q(riga[static_cast<std::size_t>(k)]), cf);
                }
            }
            c.movePosition(QTextCursor::End);
        }
    }
    // The written summary holds no page numbers: the pages exist only once
    // the document is laid out.
    if (mostraSommario && !letto.sommario.empty())
        aggiungiSommarioPagine();
    editor_->moveCursor(QTextCursor::Start);
    doc->setModified(false);
    return true;
}

std::vector<TFEditorBrivonMain::TVoceSommario> TFEditorBrivonMain::TitoliConPagina() const
{
    // The pages of QTextDocument::print: a copy laid out on the printer's
    // page with 2 cm margins, each page one page height further down.
    std::unique_ptr<QTextDocument> copia(editor_->document()->clone());
    auto* layout = copia->documentLayout();
    layout->setPaintDevice(stampante_);
    const int margineX = static_cast<int>((2 / 2.54) * qt_defaultDpiX());
    const int margineY = static_cast<int>((2 / 2.54) * qt_defaultDpiY());
    QTextFrameFormat fmt = copia->rootFrame()->frameFormat();
    fmt.setLeftMargin(margineX);
    fmt.setRightMargin(margineX);
    fmt.setTopMargin(margineY);
    fmt.setBottomMargin(margineY);
    copia->rootFrame()->setFrameFormat(fmt);
    const QSizeF pagina(stampante_->width(), stampante_->height());
    copia->setPageSize(pagina);
    std::vector<TVoceSommario> voci;
    if (pagina.height() <= 0)
        return voci;
    for (QTextBlock b = copia->begin(); b.isValid(); b = b.next()) {
        const int livello = b.blockFormat().property(ProprietaLivello).toInt();
        if (livello <= 0)
            continue;
        const double y = layout->blockBoundingRect(b).top();
        voci.push_back({b.text().toStdString(), livello, static_cast<int>(y / pagina.height()) + 1});
    }
    return voci;
}

void TFEditorBrivonMain::aggiungiSommarioPagine()
{
    const auto voci = TitoliConPagina();
    if (voci.empty())
        return;
    QTextCursor c(editor_->document());
    c.movePosition(QTextCursor::End);
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellPadding(1);
    tf.setCellSpacing(0);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 85),
                                  QTextLength(QTextLength::PercentageLength, 15)});
    QTextTable* tab = c.insertTable(static_cast<int>(voci.size()), 2, tf);
    for (int r = 0; r < static_cast<int>(voci.size()); ++r) {
        const auto& v = voci[static_cast<std::size_t>(r)];
        QTextCharFormat cf;
        cf.setFontPointSize(10);
        if (v.livello == 1)
            cf.setFontWeight(QFont::Bold);
        QTextCursor t = tab->cellAt(r, 0).firstCursorPosition();
        QTextBlockFormat rientro;
        rientro.setIndent(std::max(0, v.livello - 1));
        t.setBlockFormat(rientro);
        t.insertText(q(v.titolo), cf);
        tab->cellAt(r, 1).firstCursorPosition().insertText(QStringLiteral("Pag. %1").arg(v.pagina), cf);
    }
}

vantor::RtfDocumento TFEditorBrivonMain::DocumentoDaTesto(const QTextDocument& doc)
{
    vantor::RtfDocumento out;
    auto runs = [](const QTextBlock& b) {
        std::vector<vantor::RtfRun> v;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid())
                continue;
            const QTextCharFormat cf = f.charFormat();
            vantor::RtfRun r;
            r.testo = f.text().toStdString();
            r.formato.dimensione = cf.fontPointSize() > 0 ? static_cast<int>(cf.fontPointSize() + 0.5) : 10;
            r.formato.grassetto = cf.fontWeight() >= QFont::Bold;
            r.formato.corsivo = cf.fontItalic();
            r.formato.sottolineato = cf.fontUnderline();
            v.push_back(std::move(r));
        }
        return v;
    };
    QTextFrame* radice = doc.rootFrame();
    for (auto it = radice->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            auto* tab = qobject_cast<QTextTable*>(f);
            if (!tab)
                continue;
            vantor::RtfTabella t;
            for (int r = 0; r < tab->rows(); ++r) {
                vantor::RtfRiga riga;
                riga.intestazione = r == 0;
                for (int k = 0; k < tab->columns(); ++k) {
                    vantor::RtfCella cella;
                    cella.larghezza = 9000 / std::max(1, tab->columns());
                    cella.allineamento = 1;
                    const QTextTableCell cell = tab->cellAt(r, k);
                    for (auto ci = cell.begin(); !ci.atEnd(); ++ci) {
                        const QTextBlock b = ci.currentBlock();
                        if (b.isValid())
                            for (auto& x : runs(b))
                                cella.runs.push_back(std::move(x));
                    }
                    riga.celle.push_back(std::move(cella));
                }
                t.righe.push_back(std::move(riga));
            }
            out.blocchi.emplace_back(std::move(t));
        } else {
            const QTextBlock b = it.currentBlock();
            if (!b.isValid())
                continue;
            vantor::RtfParagrafo p;
            const QTextBlockFormat bf = b.blockFormat();
            p.livelloSommario = bf.property(ProprietaLivello).toInt();
            for (auto& r : runs(b))
                p.elementi.emplace_back(std::move(r));
            if (p.livelloSommario > 0) {
                p.segnalibro = static_cast<int>(out.sommario.size()) + 1;
                out.sommario.push_back({b.text().toStdString(), p.livelloSommario, p.segnalibro});
            }
            out.blocchi.emplace_back(std::move(p));
        }
    }
    return out;
}

bool TFEditorBrivonMain::SalvaRtf(const std::filesystem::path& file)
{
    try {
        const std::string rtf = vantor::ScriviRtf(DocumentoDaTesto(*editor_->document()));
        vantor::SalvaFileSicuro(file, rtf.data(), rtf.size());
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    editor_->document()->setModified(false);
    return true;
}

void TFEditorBrivonMain::salvaConNome()
{
    const QString nome = QFileDialog::getSaveFileName(this, QStringLiteral("Salva relazione"), q(file_.string()),
                                                      QStringLiteral("File rtf (*.rtf)"));
    if (nome.isEmpty())
        return;
    std::filesystem::path p(nome.toStdString());
    if (p.extension().empty())
        p += ".rtf";
    if (SalvaRtf(p))
        file_ = p;
}

void TFEditorBrivonMain::stampa()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() == QDialog::Accepted)
        editor_->document()->print(&printer);
}

void TFEditorBrivonMain::anteprimaStampa()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dlg(&printer, this);
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { editor_->document()->print(p); });
    dlg.exec();
}

void TFEditorBrivonMain::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    if (anteprima)
        anteprimaStampa();
    while (isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
