/*
 * Shows the results of the serviceability checks under earthquake, one tab per check, with a grid
 * of the listing and a chart of the displacements by floor. ShowModal runs the checks, fills the
 * tabs and decides whether the window opens at all; VisualizzaVerifica then builds the Listato of
 * the current tab, and the grid, its delegate and the row clicks work on that shared listing. When
 * everything passed and the window is shown anyway, a countdown closes it by itself unless the
 * user touches a tab, a row, the chart, its legend or the save button. The result is 1 for
 * "Continua", 2 for "Annulla" and 0 when the countdown ends or no window was needed.
 */
#include "checks/ui/UFormVerificaSLD.h"

#include <QBrush>
#include <QFontMetrics>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "checkdata/records/UEsitoFlag.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

namespace {
// Reads the bytes as UTF-8 with their length given, so accented letters in the listing's texts
// come out right.
QString QsSld(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }

// The grid's lines that group it: a thick line over every row that opens a
// group (its first cell not empty) and on the left or right edge of the
// columns the listing marks.
class TBordiGrigliaSLD : public QStyledItemDelegate {
public:
    TBordiGrigliaSLD(const TFormVerificaSLD* f, QObject* parent) : QStyledItemDelegate(parent), f_(f) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The cell is painted first and the group lines after it, otherwise the cell's background
        // colour would cover them.
        QStyledItemDelegate::paint(p, o, i);
        f_->StringGrid1DrawCell(p, o.rect, i.row(), i.column());
    }

private:
    const TFormVerificaSLD* f_;
};

// A tick on green for a check passed, a cross on red for one failed.
QIcon IconaEsitoSLD(bool passata)
{
    QPixmap px(16, 16);
    // A new pixmap has undefined contents; without this fill the corners around the disc could
    // show random pixels.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(passata ? QColor(0, 160, 0) : QColor(210, 0, 0));
    p.drawEllipse(1, 1, 14, 14);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    if (passata) {
        p.drawLine(QPointF(4.5, 8.5), QPointF(7, 11));
        p.drawLine(QPointF(7, 11), QPointF(11.5, 5));
    } else {
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    }
    return QIcon(px);
}
} // namespace

// Builds the window and its connections once; the contents come with each ShowModal. The four
// series are created in the order that VisualizzaVerifica fills them: X positive, X negative, Y
// positive, Y negative.
TFormVerificaSLD::TFormVerificaSLD(QWidget* parent) : QDialog(parent)
{
    setObjectName("TFormVerificaSLD");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* top = new QVBoxLayout(this);
    TabSet1 = new QTabBar(this);
    QFont f = TabSet1->font();
    f.setBold(true);
    TabSet1->setFont(f);
    top->addWidget(TabSet1);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    top->addWidget(StringGrid1);
    StaticText1 = new QLabel(this);
    StaticText1->setFrameShape(QFrame::Panel);
    StaticText1->setFrameShadow(QFrame::Sunken);
    top->addWidget(StaticText1);
    Panel1 = new QWidget(this);
    auto* lp = new QVBoxLayout(Panel1);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Risultati Verifica SLD"));
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    const char* nomi[4] = {"Serie Dir X pos.", "Serie Dir X neg.", "Serie Dir Y pos.", "Serie Dir Y neg."};
    auto* ax = new QValueAxis;
    ax->setTitleText(QStringLiteral("Spost. (cm)"));
    // Ticks are placed at multiples of 0.25 cm from 0, whatever the range. VisualizzaVerifica
    // rounds the end of the axis to the same step, so the last tick falls on the edge.
    ax->setTickType(QValueAxis::TicksDynamic);
    ax->setTickAnchor(0);
    ax->setTickInterval(0.25);
    ax->setLabelFormat("%.2f");
    auto* ay = new QValueAxis;
    ay->setTitleText(QStringLiteral("Piano"));
    ay->setTickInterval(1);
    ay->setLabelFormat("%d");
    // Both axes join the chart before the loop, since a series can only be attached to axes its
    // chart already holds.
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    const QColor colori[4] = {QColor(200, 0, 0), QColor(240, 150, 0), QColor(0, 0, 200), QColor(0, 160, 200)};
    for (int k = 0; k < 4; ++k) {
        const char* n = nomi[k];
        auto* s = new QLineSeries;
        s->setName(QString::fromLatin1(n));
        QPen pen(colori[k]);
        pen.setWidth(3);
        s->setPen(pen);
        s->setPointsVisible(true);
        chart->addSeries(s);
        s->attachAxis(ax);
        s->attachAxis(ay);
        Serie.push_back(s);
    }
    // The legend is the series' switch board: a click on a marker shows or
    // hides its series (the marker stays, greyed).
    for (QLegendMarker* mk : chart->legend()->markers()) {
        connect(mk, &QLegendMarker::clicked, this, [this, mk] {
            for (std::size_t k = 0; k < Serie.size(); ++k)
                if (Serie[k] == mk->series()) {
                    // Using the legend counts as looking at the results, so the window must no
                    // longer close by itself.
                    FermaContoAllaRovescia();
                    AttivaSerie(static_cast<int>(k), !Serie[k]->isVisible());
                }
        });
    }
    Chart_SLD_X = new QChartView(chart, Panel1);
    Chart_SLD_X->setObjectName("Chart_SLD_X");
    Chart_SLD_X->setMinimumHeight(260);
    Chart_SLD_X->setRenderHint(QPainter::Antialiasing);
    // The chart view is a scroll area and gets its mouse presses on the viewport, so that is where
    // eventFilter has to listen.
    Chart_SLD_X->viewport()->installEventFilter(this);
    lp->addWidget(Chart_SLD_X);
    auto* salva = new QPushButton(QStringLiteral("Salva immagine"), Panel1);
    salva->setObjectName("SpeedButton1");
    lp->addWidget(salva, 0, Qt::AlignLeft);
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setDefaultSuffix(QStringLiteral("bmp"));
    SaveDialog1->selectFile(QStringLiteral("VerificaSLD"));
    SaveDialog1->setNameFilter(QStringLiteral("Bitmap File (*.bmp)"));
    connect(salva, &QPushButton::clicked, this, &TFormVerificaSLD::SpeedButton1Click);
    // The delegate reads Listato through this window at each repaint, so the listing and the
    // grid's rows must correspond whenever the grid is painted.
    StringGrid1->setItemDelegate(new TBordiGrigliaSLD(this, StringGrid1));
    StringGrid1->setShowGrid(true);
    // The position is the outcome, 0 failed and 1 passed; ShowModal picks the tab icons by that
    // index.
    ImageList1 = {IconaEsitoSLD(false), IconaEsitoSLD(true)};
    top->addWidget(Panel1);
    auto* bottoni = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Continua"), this);
    Button2 = new QPushButton(QStringLiteral("Annulla"), this);
    Button1->setDefault(true);
    bottoni->addStretch();
    bottoni->addWidget(Button1);
    bottoni->addWidget(Button2);
    top->addLayout(bottoni);
    // These codes are what ShowModal returns. 0 is left to the countdown, and it is also what
    // closing a dialog with Escape gives.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // One tick a second; only ShowModal starts the timer, and only when no check failed.
    connect(Timer1, &QTimer::timeout, this, &TFormVerificaSLD::Timer1Timer);
    connect(TabSet1, &QTabBar::currentChanged, this, &TFormVerificaSLD::TabSet1Click);
    connect(StringGrid1, &QTableWidget::cellPressed, this, [this](int r, int) { StringGrid1MouseDown(r); });
    // Only the column matters here, since the help texts belong to the columns and not to the
    // rows.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int, int c, int, int) { StringGrid1SelectCell(c); });
    ImpostaTesti();
    resize(900, 640);
}

bool TFormVerificaSLD::ContoAttivo() const { return Timer1->isActive(); }

// Draws the thick lines of one cell over what the delegate has painted. Row and column index
// Listato directly, and the bounds tests leave a cell without a counterpart there unmarked.
void TFormVerificaSLD::StringGrid1DrawCell(QPainter* p, const QRect& q, int riga, int colonna) const
{
    const auto& l = Listato;
    const auto r = static_cast<std::size_t>(riga), c = static_cast<std::size_t>(colonna);
    // The painter is shared with the cells painted next, so the thick pen must not outlast this
    // call.
    p->save();
    p->setPen(QPen(Qt::black, 2));
    if (r < l.Righe.size() && !l.Righe[r].Celle.empty() && !l.Righe[r].Celle[0].empty())
        p->drawLine(q.topLeft() + QPoint(0, 1), q.topRight() + QPoint(0, 1));
    if (c < l.Colonne.size() && l.Colonne[c].BordoL)
        p->drawLine(q.topLeft() + QPoint(1, 0), q.bottomLeft() + QPoint(1, 0));
    if (c < l.Colonne.size() && l.Colonne[c].BordoR)
        p->drawLine(q.topRight(), q.bottomRight());
    p->restore();
}

void TFormVerificaSLD::ImpostaTesti()
{
    setWindowTitle(QStringLiteral("Verifica Stati Limite di Esercizio con sisma"));
    Button1->setText(QStringLiteral("Continua"));
    Button2->setText(QStringLiteral("Annulla"));
}

void TFormVerificaSLD::TabSet1Click()
{
    // Changing tab is a sign that someone is reading, so the countdown ends. The contents are
    // refreshed only while the window is visible: ShowModal fills the first tab itself before
    // opening it.
    FermaContoAllaRovescia();
    if (isVisible())
        VisualizzaVerifica();
}

void TFormVerificaSLD::StringGrid1MouseDown(int riga) { ClickRiga(riga); }

void TFormVerificaSLD::StringGrid1SelectCell(int c)
{
    // The column is -1 when the grid has no current cell, for instance after it was emptied. A
    // hint of "-" means the column has none, and the previous text stays.
    if (c >= 0 && c < static_cast<int>(Listato.Colonne.size()) && Listato.Colonne[static_cast<std::size_t>(c)].Hint != "-")
        StaticText1->setText(QsSld(Listato.Colonne[static_cast<std::size_t>(c)].Hint));
}

bool TFormVerificaSLD::eventFilter(QObject* o, QEvent* e)
{
    // The press only stops the countdown; the event is passed on, so the chart still receives it.
    if (e->type() == QEvent::MouseButtonPress && Chart_SLD_X && o == Chart_SLD_X->viewport())
        Chart_SLD_XClick();
    return QDialog::eventFilter(o, e);
}

void TFormVerificaSLD::Chart_SLD_XClick() { FermaContoAllaRovescia(); }

void TFormVerificaSLD::SpeedButton1Click()
{
    // Stopped before the file dialog opens, or the countdown could close this window while the
    // user is still choosing a name.
    FermaContoAllaRovescia();
    if (SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty())
        SalvaImmagine(SaveDialog1->selectedFiles().front());
}

// Saves the chart as it looks on the screen, at its present size and without the series switched
// off. The format is BMP whatever the extension of the name; false when the file cannot be
// written.
bool TFormVerificaSLD::SalvaImmagine(const QString& nome) { return Chart_SLD_X->grab().save(nome, "BMP"); }

// Shows or hides one series and repaints its legend marker to match. An index outside the four
// series is ignored.
void TFormVerificaSLD::AttivaSerie(int serie, bool attiva)
{
    if (serie < 0 || serie >= static_cast<int>(Serie.size()))
        return;
    auto* s = Serie[static_cast<std::size_t>(serie)];
    s->setVisible(attiva);
    // The marker stays in the legend, greyed while its series is off.
    for (QLegendMarker* mk : Chart_SLD_X->chart()->legend()->markers(s)) {
        // Hiding a series hides its marker as well, and with it the only place to click to get the
        // series back, so the marker is shown again. Its colour returns from the series' pen,
        // which is never changed here.
        mk->setVisible(true);
        QColor c = attiva ? s->pen().color() : QColor(190, 190, 190);
        mk->setLabelBrush(attiva ? QBrush(Qt::black) : QBrush(c));
        mk->setBrush(c);
    }
}

// Counts the seconds and shows those left on the button. ContaSecondi starts at 0, so the first
// tick writes "Continua (9)"; the tenth writes 0, stops the timer and closes the window with
// result 0, about ten seconds after the start.
void TFormVerificaSLD::Timer1Timer()
{
    const int c = ContaSecondi;
    ContaSecondi = c + 1;
    Button1->setText(QStringLiteral("Continua (") + QString::number(9 - c) + QStringLiteral(")"));
    if (ContaSecondi >= 10) {
        Timer1->stop();
        done(0);
    }
}

void TFormVerificaSLD::FermaContoAllaRovescia()
{
    // With no countdown running there is nothing to undo, so the handlers can call this at every
    // click. Once stopped, the countdown does not resume while the window stays open.
    if (!Timer1->isActive())
        return;
    ContaSecondi = 0;
    Timer1->stop();
    Button1->setText(QStringLiteral("Continua"));
}

// Fills the grid from Listato. A listing with a message has no rows to show: the grid is emptied
// and the message goes to the line below it. Otherwise grid row r is Listato.Righe[r], hidden rows
// included, and the delegate and ClickRiga rely on that.
void TFormVerificaSLD::MostraListato()
{
    const auto& l = Listato;
    StringGrid1->clear();
    if (!l.Messaggio.empty()) {
        StringGrid1->setRowCount(0);
        StringGrid1->setColumnCount(1);
        StringGrid1->setHorizontalHeaderLabels({QString()});
        StaticText1->setText(QsSld(l.Messaggio));
        return;
    }
    StaticText1->setText(QsSld(l.RigaAiuto));
    StringGrid1->setColumnCount(static_cast<int>(l.Colonne.size()));
    QStringList titoli;
    for (std::size_t c = 0; c < l.Colonne.size(); ++c) {
        titoli << QsSld(l.Colonne[c].Titolo);
        StringGrid1->setColumnWidth(static_cast<int>(c), l.Colonne[c].Larghezza + 4);
    }
    StringGrid1->setHorizontalHeaderLabels(titoli);
    // The listing's widths are those of a narrow font: a header never cut.
    const QFontMetrics fm(StringGrid1->horizontalHeader()->font());
    // The wider of the listing's width and the title wins: a column of 40 whose title measures 52
    // pixels becomes 66 wide, not 44.
    for (std::size_t c = 0; c < l.Colonne.size(); ++c)
        StringGrid1->setColumnWidth(static_cast<int>(c), std::max(l.Colonne[c].Larghezza + 4,
                                                                  fm.horizontalAdvance(titoli[static_cast<int>(c)]) + 14));
    StringGrid1->setRowCount(static_cast<int>(l.Righe.size()));
    for (std::size_t r = 0; r < l.Righe.size(); ++r) {
        const auto& riga = l.Righe[r];
        for (std::size_t c = 0; c < riga.Celle.size(); ++c) {
            // The listing pads numbers to a width ("%8.4f"); the grid aligns them.
            auto* it = new QTableWidgetItem(QsSld(riga.Celle[c]).trimmed());
            // A leading space marks a value padded by the listing, hence a number, and sends it to
            // the right. The original text is tested because the item's own has been trimmed; a
            // cell holding just one space does not count.
            if (riga.Celle[c].size() > 1 && riga.Celle[c][0] == ' ')
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Colori is read with the same index as Celle, so a row needs a colour for each of its
            // cells. Other values keep the normal background.
            switch (riga.Colori[c]) {
            case TColoreCellaSLD::Verde: it->setBackground(QColor(0, 255, 0)); break;
            case TColoreCellaSLD::Rosso: it->setBackground(QColor(255, 0, 0)); break;
            case TColoreCellaSLD::Giallo: it->setBackground(QColor(255, 255, 0)); break;
            default: break;
            }
            StringGrid1->setItem(static_cast<int>(r), static_cast<int>(c), it);
        }
        StringGrid1->setRowHeight(static_cast<int>(r), l.AltezzaRiga);
        // Set for shown rows too, since a row hidden by an earlier listing would otherwise stay
        // hidden.
        StringGrid1->setRowHidden(static_cast<int>(r), riga.Nascosta);
    }
    // Nor a text of the rows ("** Elem. più gravoso **").
    const QFontMetrics fc(StringGrid1->font());
    // Hidden rows are measured as well, so opening a floor later does not need wider columns.
    // Columns only grow here and never fall below the widths set above.
    for (std::size_t r = 0; r < l.Righe.size(); ++r)
        for (std::size_t c = 0; c < l.Righe[r].Celle.size(); ++c) {
            const int w = fc.horizontalAdvance(QsSld(l.Righe[r].Celle[c]).trimmed()) + 12;
            if (w > StringGrid1->columnWidth(static_cast<int>(c)))
                StringGrid1->setColumnWidth(static_cast<int>(c), w);
        }
}

// Builds the listing of the current tab and shows it in the grid, then redraws the chart if that
// listing has one. It uses the results already held in Verifica, so changing tab repeats no check.
void TFormVerificaSLD::VisualizzaVerifica()
{
    const int k = TabSet1->currentIndex();
    // The current index is -1 when there are no tabs; without a valid tab or preferences the
    // window is left as it is.
    if (k < 0 || k >= static_cast<int>(Schede.size()) || p_ == nullptr)
        return;
    Listato = ListatoVerificaSLD(Schede[static_cast<std::size_t>(k)], Verifica, *p_, base_);
    MostraListato();
    const bool grafico = Listato.Grafico && !p_->Sld.ModoOndulatorio;
    Panel1->setVisible(grafico);
    // The grid takes the room that the hidden chart leaves free.
    StringGrid1->setMinimumHeight(grafico ? 256 : 520);
    if (grafico) {
        const auto& R = Verifica.Slot.at(static_cast<std::size_t>(Schede[static_cast<std::size_t>(k)].Slot));
        double xmax = 0;
        for (int s = 0; s < 4; ++s) {
            // Series switched off from the legend come back at each tab, so a chart never opens
            // with curves missing.
            AttivaSerie(s, true);
            Serie[static_cast<std::size_t>(s)]->clear();
            // Level 0 is drawn too, so a building of 3 floors gives 4 points per series; the
            // second limit caps the levels at 52.
            for (int i = 0; i <= Verifica.NPiani && i < 52; ++i) {
                const auto& e = R.Piani[static_cast<std::size_t>(i)];
                // The absolute value puts the negative directions on the same side as the positive
                // ones, so the four curves can be compared on one axis starting at 0.
                const double v = std::fabs(s == 0 ? e.VxMax : s == 1 ? e.VxMin : s == 2 ? e.VyMax : e.VyMin);
                Serie[static_cast<std::size_t>(s)]->append(v, i);
                xmax = std::max(xmax, v);
            }
        }
        auto axes = Chart_SLD_X->chart()->axes();
        for (auto* a : axes) {
            auto* va = qobject_cast<QValueAxis*>(a);
            // The two axes are told apart by their side: the bottom one holds displacements, the
            // other the floors. The largest displacement is rounded up to the next 0.25 cm, so
            // 0.60 gives 0.75, and the axis is never shorter than 0.25.
            if (va && a->alignment() == Qt::AlignBottom)
                va->setRange(0, std::max(0.25, std::ceil(xmax / 0.25) * 0.25));
            else if (va) {
                va->setRange(0, std::max(1, Verifica.NPiani));
                // One tick per floor plus the one at 0: with 3 floors the axis runs from 0 to 3
                // with 4 ticks, so the labels are whole numbers. The minimum of 1 keeps a valid
                // range when there are no floors.
                va->setTickCount(std::max(1, Verifica.NPiani) + 1);
            }
        }
    }
}

// Opens or closes a floor of the listing. ApriChiudiPianoSLD works on Listato; the loop then
// copies just the first cells and the hidden state to the grid, which keeps its items, selection
// and column widths.
void TFormVerificaSLD::ClickRiga(int riga)
{
    FermaContoAllaRovescia();
    ApriChiudiPianoSLD(Listato, riga);
    for (std::size_t r = 0; r < Listato.Righe.size(); ++r) {
        const auto& x = Listato.Righe[r];
        if (!x.Celle.empty() && StringGrid1->item(static_cast<int>(r), 0))
            StringGrid1->item(static_cast<int>(r), 0)->setText(QsSld(x.Celle[0]));
        StringGrid1->setRowHidden(static_cast<int>(r), x.Nascosta);
    }
}

// Runs the checks and shows their results if needed. With every tab passed and `visSempre` false
// it returns 0 without opening the window; with `visSempre` true the window opens with the
// countdown. A failed check opens it without a countdown, so it waits for the user.
int TFormVerificaSLD::ShowModal(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                corlin::TPreparaDatiInviluppo& inv, const checkdata::TPreferenzeVerifiche& p,
                                const std::string& base, bool visSempre)
{
    // Only the address is kept, and changing tab reads the preferences through it, so the caller's
    // object must live as long as the window is open.
    p_ = &p;
    base_ = base;
    ContaSecondi = 0;
    const vantor::TNormativa norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    Schede = SchedeVerificaSLD(p, norma, Verifica.ShowSLO);
    // Removing tabs changes the current one and reaches TabSet1Click, which draws nothing because
    // the window is not visible yet.
    while (TabSet1->count() > 0)
        TabSet1->removeTab(0);
    Verifica.VerificheSLD(m, calc, inv, p, base);
    NumErrori = 0;
    ImageList2.clear();
    VetTabTag.clear();
    {
        // The first tab added becomes current and would signal it; with the signals blocked, the
        // contents are built once, by the call after this block.
        const QSignalBlocker b(TabSet1);
        for (const auto& s : Schede) {
            // A tab refers to its result through Slot, not through its own position; at() throws
            // if the slot does not exist.
            const bool ok = checkdata::FlagSuperata(Verifica.Slot.at(static_cast<std::size_t>(s.Slot)).Esito);
            const int immagine = ok ? 1 : 0;
            ImageList2.push_back(immagine);
            VetTabTag.push_back(s.Tag);
            TabSet1->addTab(ImageList1[static_cast<std::size_t>(immagine)], QsSld(s.Titolo));
            TabSet1->setTabTextColor(TabSet1->count() - 1, ok ? QColor(0, 128, 0) : Qt::red);
            TabSet1->setTabToolTip(TabSet1->count() - 1, ok ? QStringLiteral("Verificato") : QStringLiteral("Non verificato"));
            // Counts failed tabs, not failed elements; the total decides below whether the window
            // opens and whether it may close by itself.
            if (!ok)
                ++NumErrori;
        }
        TabSet1->setCurrentIndex(0);
    }
    VisualizzaVerifica();
    if (NumErrori == 0 && !visSempre)
        return 0;
    // Started just before exec(), whose event loop delivers the ticks.
    if (NumErrori == 0)
        Timer1->start();
    const int r = exec();
    // The user may have closed the window with the countdown still running; a later tick would act
    // on a closed dialog.
    Timer1->stop();
    p_ = nullptr;
    return r;
}

} // namespace checks
