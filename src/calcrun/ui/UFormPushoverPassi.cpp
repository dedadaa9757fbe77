/*
 * Shows the pushover analyses stored in a result file: a chooser lists them, a chart draws the
 * capacity curve or the response of one member end, and a grid lists the stage changes. Carica
 * fills the chooser, ComboBox1Change loads one analysis into FeCalcolo_Nl_Dati, and chart and grid
 * are drawn from that object. What is picked lives in FeCalcolo_Nl_Temp and P3d_tipodatodefo,
 * which grid, chart and 3D handlers share, so a handler changes that state first and redraws
 * after. RidisegnaVista3D, when set, is called so that the 3D view can follow.
 */
#include "calcrun/ui/UFormPushoverPassi.h"

#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <optional>

#include "calcrun/ui/GraficiNl.h"
#include "calcrun/ui/UformVisualizzaGraficiNonRegPushover.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

using namespace corlin;

namespace {

// Colour of the stage table (0xRRGGBB).
QColor ColoreStadio(int codice)
{
    // The code is clamped to the table, so a value out of range takes the first or last stage's
    // colour. The channels come out by shifts: 0xFF8000 gives red 255, green 128, blue 0.
    const uint32_t c = FeCalcolo_Nl_Stadi_Dati[std::clamp(codice, 0, NumStadiNl - 1)].Colore;
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The Windows colour value F0CAA6 (blue F0, green CA, red A6).
const QColor AzzurroChiaro(0xA6, 0xCA, 0xF0);

// P3d_tipodatodefo indexes these three arrays and the Componenti actions, so all must keep one
// order: value 1 is My, in daNcm, shown in grid column 11.
const char* const NomiComponenti[6] = {"N", "My", "Mz", "Ty", "Tz", "Mt"};
const char* const UnitaComponenti[6] = {"[daN]", "[daNcm]", "[daNcm]", "[daN]", "[daN]", "[daNcm]"};
// Grid column of each chart component (Mt has none).
const int ColonnaComponente[6] = {10, 11, 12, 13, 14, -1};

void Messaggio(const std::string& t)
{
    vantor::dialoghi().Messaggio(t, vantor::TTipoMessaggio::Errore);
}

// The chooser's items with the check outcomes of their analysis.
class DelegatoAnalisi : public QStyledItemDelegate {
public:
    // Keeps a pointer to the frame's list, not a copy, so the outcomes Carica reads later show up
    // without a new delegate. Row i of the chooser belongs to entry i of the list, so both must be
    // filled in the same order.
    DelegatoAnalisi(const std::vector<TEsitoVerificheNL>* esiti, QObject* p) : QStyledItemDelegate(p), esiti_(esiti) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        ComboBox1DrawItem(p, o, i);
    }
    // Item text, then "Ver " + state + " = " + safety value on red (not
    // satisfied) or green for SLV, SLC, SLD and SLO.
    void ComboBox1DrawItem(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
    {
        // The base class's paint is not called, so background, text and the selected state all
        // have to be drawn by hand.
        const bool sel = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, sel ? o.palette.highlight() : o.palette.base());
        p->setPen(sel ? o.palette.highlightedText().color() : o.palette.text().color());
        const QString testo = i.data().toString();
        QRect r = o.rect.adjusted(2, 1, 0, 0);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, testo);
        // x is where the next box starts, 8 pixels after the text. Each box drawn moves it on by
        // its own width plus 16, so an absent outcome leaves no gap.
        int x = r.left() + o.fontMetrics.horizontalAdvance(testo) + 8;
        if (i.row() < 0 || i.row() >= static_cast<int>(esiti_->size()))
            return;
        const auto& e = (*esiti_)[static_cast<std::size_t>(i.row())];
        const char* nomi[4] = {"SLV", "SLC", "SLD", "SLO"};
        for (int k = 0; k < 4; ++k) {
            const auto& v = e[static_cast<std::size_t>(k)];
            if (!v.Presente)
                continue;
            char b[64];
            std::snprintf(b, sizeof b, "Ver %s = %7.2f", nomi[k], static_cast<double>(v.Valore));
            const QString t = QString::fromUtf8(b);
            const int w = o.fontMetrics.horizontalAdvance(t) + 6;
            const QRect rr(x, o.rect.top() + 1, w, o.rect.height() - 2);
            p->fillRect(rr, v.Soddisfatta ? QColor(0, 150, 0) : QColor(200, 0, 0));
            p->setPen(Qt::white);
            p->drawText(rr, Qt::AlignCenter, t);
            x += w + 16;
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        // The base class's size does not count the boxes that follow the text: 4 * 140 adds 560
        // pixels for them.
        s.setWidth(s.width() + 4 * 140);
        return s;
    }

private:
    const std::vector<TEsitoVerificheNL>* esiti_;
};

} // namespace

// Builds the controls and wires them. The connections capture `this` and read the menus only when
// a signal arrives, which is why CreaMenu can come after them. No analysis is loaded here.
TFramePushoverPassi::TFramePushoverPassi(QWidget* parent) : QWidget(parent)
{
    ComboBox1 = new QComboBox(this);
    // setItemDelegate does not take ownership, so the delegate is made a child of the combo box
    // and goes with it.
    ComboBox1->setItemDelegate(new DelegatoAnalisi(&esiti_, ComboBox1));
    ComboBox1->view()->setMinimumWidth(760);
    // activated comes from a choice by the user and not from setCurrentIndex, so the index changes
    // made in Carica and ComboBox1Change do not load an analysis by themselves.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { ComboBox1Change(i); });

    StringGridEx1 = new QTableWidget(1, TFeCalcolo_Nl_Dati::NumColonneGriglia, this);
    QStringList intest;
    for (const char* t : TFeCalcolo_Nl_Dati::IntestazioniGriglia)
        intest << QString::fromUtf8(t);
    StringGridEx1->setHorizontalHeaderLabels(intest);
    StringGridEx1->verticalHeader()->setVisible(false);
    StringGridEx1->verticalHeader()->setDefaultSectionSize(20);
    // Cells are never edited.
    StringGridEx1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridEx1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridEx1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGridEx1->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: yellow; color: black; }"));
    StringGridEx1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGridEx1, &QTableWidget::cellClicked, this, [this](int r, int) { StringGridEx1SelectCell(r); });
    // cellClicked has already been sent for the first click of a double click, so
    // StringGridEx1SelectCell runs before this. righe_ turns the grid row into an index in Stadi,
    // since filtered records are not in the grid: with records 2, 5 and 9 showing, row 1 is record
    // 5. The blank row of an empty grid has no entry and is ignored.
    connect(StringGridEx1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < 0 || r >= static_cast<int>(righe_.size()))
            return;
        const auto& e = FeCalcolo_Nl_Dati.Stadi[static_cast<std::size_t>(righe_[static_cast<std::size_t>(r)])];
        // Estremo is a flag in the record, while the selection counts the ends as 1 (initial) and
        // 2 (final).
        SelezionaEstremo(e.Elemento, e.Estremo ? 1 : 2);
    });
    connect(StringGridEx1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGridEx1->viewport()->mapToGlobal(p)); });

    auto* chart = new QChart;
    // Beside the plot, one entry a line: below it, in the calculation
    // window's half-width frame, the ten entries were cut to their markers.
    chart->legend()->setAlignment(Qt::AlignRight);
    Chart1 = new QChartView(chart, this);
    Chart1->setRenderHint(QPainter::Antialiasing);
    // Redrawn at every step of a run: the axes' labels of the step before
    // must not stay behind the new ones.
    Chart1->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    Chart1->setMinimumHeight(260);
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Chart1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The component submenu depends on the selection, so it is brought up to date before the
        // chart's menu opens.
        PopupMenu3Popup();
        PopupMenu2->popup(Chart1->mapToGlobal(p));
    });

    CreaMenu();

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(Chart1);
    split->addWidget(StringGridEx1);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({480, 320});
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(ComboBox1);
    v->addWidget(split, 1);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(StringGridEx1),
                       static_cast<QWidget*>(Chart1)})
        w->installEventFilter(this);
    StringGridEx1->resizeColumnsToContents();
}

TFramePushoverPassi::~TFramePushoverPassi() = default;

// Builds the context menus. Their check marks are the settings themselves: the grid filter, the
// curves drawn and StadiVisibili3D read them back from the actions, so the states given here are
// the defaults of the view.
void TFramePushoverPassi::CreaMenu()
{
    auto voce = [](QMenu* m, const char* t, bool stato) {
        QAction* a = m->addAction(QString::fromUtf8(t));
        a->setCheckable(true);
        a->setChecked(stato);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    Stadio1Flessione1 = voce(PopupMenu1, "Visualizza Stadio 1 Flessione", false);
    Stadio2Flessione1 = voce(PopupMenu1, "Visualizza Stadio 2 Flessione", false);
    Stadio3Flessione1 = voce(PopupMenu1, "Visualizza Stadio 3 Flessione", true);
    Stadio4Flessione1 = voce(PopupMenu1, "Visualizza Stadio 4 Flessione", true);
    RotturaFlessione1 = voce(PopupMenu1, "Visualizza Rottura Flessione", true);
    RotturaCompressione1 = voce(PopupMenu1, "Visualizza Rottura Compressione", true);
    RotturaTaglio1 = voce(PopupMenu1, "Visualizza Rottura Taglio", true);
    RotturaTampCompressione1 = voce(PopupMenu1, "Visualizza Rottura Tamp. Compressione", true);
    RotturaTampTrazione1 = voce(PopupMenu1, "Visualizza Rottura Tamp. Trazione", true);
    // Hidden but left checked, so StadiVisibili3D reports stage 10 as visible and the menu offers
    // no way to turn it off.
    RotturaTampTrazione1->setVisible(false);
    // Every stage item refills the grid at once, the fourth one too.
    for (QAction* a : PopupMenu1->actions())
        connect(a, &QAction::triggered, this, [this] { Stadio1Flessione1Click(); });

    PopupMenu2 = new QMenu(this);
    Graficobilineare1 = voce(PopupMenu2, "Grafico bilineare", true);
    Graficolineareequivalente1 = voce(PopupMenu2, "Grafico lineare equivalente", false);
    Graficocurvaridotta1 = voce(PopupMenu2, "Grafico curva ridotta", true);
    Spostamentirichiesti1 = voce(PopupMenu2, "Spostamenti richiesti", true);
    for (QAction* a : {Graficobilineare1, Graficolineareequivalente1, Graficocurvaridotta1, Spostamentirichiesti1})
        connect(a, &QAction::triggered, this, [this] { Graficobilineare1Click(); });
    PopupMenu2->addSeparator();
    connect(PopupMenu2->addAction(QStringLiteral("Salva grafico")), &QAction::triggered, this,
            [this] { Salvagrafico1Click(); });
    connect(PopupMenu2->addAction(QStringLiteral("Salva tutti i grafici")), &QAction::triggered, this,
            [this] { Salvatuttiigrafici1Click(); });
    connect(PopupMenu2->addAction(QStringLiteral("Stampa grafico")), &QAction::triggered, this,
            [this] { Stampagrafico1Click(); });
    PopupMenu2->addSeparator();
    connect(PopupMenu2->addAction(QStringLiteral("Visualizza risultati")), &QAction::triggered, this,
            [this] { Visualizzarisultati1Click(); });
    connect(PopupMenu2->addAction(QStringLiteral("Grafici coeff. irregolarità pianta")), &QAction::triggered, this,
            [this] { Graficicoeffirregolaritpianta1Click(); });
    connect(PopupMenu2->addAction(QStringLiteral("Genera file xls")), &QAction::triggered, this,
            [this] { Generafilexls1Click(); });

    // The component of the member chart: a submenu of the chart's menu,
    // shown while a member end is selected.
    PopupMenu3 = new QMenu(QStringLiteral("Componente"), this);
    // An action group is exclusive by default, so one component at a time is checked.
    auto* gruppo = new QActionGroup(PopupMenu3);
    for (int c = 0; c < 6; ++c) {
        Componenti[c] = voce(PopupMenu3, NomiComponenti[c], c == 0);
        gruppo->addAction(Componenti[c]);
        connect(Componenti[c], &QAction::triggered, this, [this, c] { Sn1Click(c); });
    }
    // Mt stays in the array to keep the indexes in line with NomiComponenti, but the menu does not
    // offer it.
    Componenti[5]->setVisible(false);
    PopupMenu2->insertMenu(PopupMenu2->actions().first(), PopupMenu3);
    PopupMenu3->menuAction()->setVisible(false);
}

// False from Carica until an item is chosen, since Carica leaves the index at -1. Not the same
// thing as the AnalisiScelta callback, written without the final underscore.
bool TFramePushoverPassi::AnalisiScelta_() const
{
    return ComboBox1->currentIndex() >= 0;
}

// Keeps a limit-state point for the next drawing; a second call with the same title replaces the
// first. DisegnaCurvaPushover looks for the exact keys C.SLV and C.SLC and divides the coordinates
// by the reduction divisor itself, so x and y are passed undivided.
void TFramePushoverPassi::SegnaStatoLimiteCalcolo(const std::string& titolo, double x, double y)
{
    statiDalCalcolo_ = true;
    puntiCalcolo_[titolo] = {x, y};
}

// Empties the points and also sets statiDalCalcolo_: from then on C.SLV is not taken from the
// stage changes when no point has been reported. Carica sets the flag back to false for stored
// results.
void TFramePushoverPassi::AzzeraStatiLimiteCalcolo()
{
    statiDalCalcolo_ = true;
    puntiCalcolo_.clear();
}

// Fills the chooser and leaves no analysis selected; data, chart and grid stay as they are until
// ComboBox1Change. Analyses in the file count from 1, so item i stands for analysis i + 1. On an
// EMovra error the message is shown, the chooser stays empty and the result is false.
bool TFramePushoverPassi::Carica(const std::filesystem::path& nomeCalcolo)
{
    nomeCalcolo_ = nomeCalcolo;
    puntiCalcolo_.clear();
    statiDalCalcolo_ = false;
    ComboBox1->clear();
    esiti_.clear();
    std::vector<TDirAnalisiNL> elenco;
    try {
        TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nomeCalcolo, elenco);
        for (std::size_t i = 0; i < elenco.size(); ++i) {
            TEsitoVerificheNL e{};
            TFeCalcolo_Nl_Dati::LeggeEsitoVerifiche(nomeCalcolo, static_cast<int>(i + 1), e);
            esiti_.push_back(e);
        }
    } catch (const vantor::EMovra& e) {
        Messaggio(e.Messaggio());
        return false;
    }
    // "Analisi i/n : " before each kind: a run holds several analyses of
    // one kind in the two senses, and the chart's title is the item's text.
    const int n = static_cast<int>(elenco.size());
    for (int i = 0; i < n; ++i)
        ComboBox1->addItem(QStringLiteral("Analisi %1/%2 : ").arg(i + 1).arg(n) +
                           QString::fromStdString(FeCalcolo_Nl_DirAnalisiNL_Info[elenco[std::size_t(i)]].Descr));
    // Adding the first item to an empty combo box makes it current. Setting -1 undoes this, so
    // AnalisiScelta_ does not report an analysis that was never loaded.
    ComboBox1->setCurrentIndex(-1);
    return true;
}

// Loads analysis indice + 1 and redraws from it. Besides the user's choice it serves calls from
// code, such as SalvaTuttiIGrafici, hence the range check and the alignment of the combo box.
void TFramePushoverPassi::ComboBox1Change(int indice)
{
    if (indice < 0 || indice >= ComboBox1->count())
        return;
    if (ComboBox1->currentIndex() != indice)
        ComboBox1->setCurrentIndex(indice);
    // A member picked in the previous analysis would go on filtering the rows of the new one, so
    // the selection is dropped first.
    FeCalcolo_Nl_Temp.AstaSelezionata = 0;
    FeCalcolo_Nl_Temp.EstremoSelezionato = false;
    curvaAsta_ = false;
    try {
        TDirAnalisiNL dir{};
        if (!FeCalcolo_Nl_Dati.LeggeDaFile(nomeCalcolo_, indice + 1, dir))
            return;
        FaseCalcoloNL = dir;
    } catch (const vantor::EMovra& e) {
        // After an error the data are emptied and the method goes on, so the grid and chart are
        // redrawn without them and no half-read analysis appears under the new title.
        FeCalcolo_Nl_Dati.AzzeraDati();
        Messaggio(e.Messaggio());
    }
    // The callback comes before the drawing, so whatever it prepares for this analysis is in place
    // when the 3D view is redrawn at the end.
    if (AnalisiScelta)
        AnalisiScelta(FaseCalcoloNL);
    AggiornaGrigliaPassi();
    DisegnaCurvaPushover();
    if (RidisegnaVista3D)
        RidisegnaVista3D();
}

// Rebuilds the grid from the records of Stadi, through the filter ticked in the menu and the
// current selection. A change to either needs a call here, since rows already written are not
// checked again.
void TFramePushoverPassi::AggiornaGrigliaPassi()
{
    P3d_AstaSelezionata = FeCalcolo_Nl_Temp.AstaSelezionata > 0;
    auto& f = FeCalcolo_Nl_Temp.FiltroStadi;
    // Cleared first, so a stage with no assignment below, such as index 0, stays off. Stages 7 and
    // 8 share the single shear item.
    f = {};
    f[1] = Stadio1Flessione1->isChecked();
    f[2] = Stadio2Flessione1->isChecked();
    f[3] = Stadio3Flessione1->isChecked();
    f[4] = Stadio4Flessione1->isChecked();
    f[5] = RotturaFlessione1->isChecked();
    f[6] = RotturaCompressione1->isChecked();
    f[7] = f[8] = RotturaTaglio1->isChecked();
    f[9] = RotturaTampCompressione1->isChecked();
    // While this is set, StringGridEx1SelectCell and StringGridEx1CellColor return at once and do
    // not work on a half-filled grid. It has to be cleared before the colouring below, which would
    // otherwise do nothing.
    ScrivoCelle = true;
    StringGridEx1->clearContents();
    // One row is kept even when no record passes the filter. It then has no items, and the click
    // handlers ignore it.
    StringGridEx1->setRowCount(1);
    righe_.clear();
    for (int e = 0; e < static_cast<int>(FeCalcolo_Nl_Dati.Stadi.size()); ++e)
        AggiungiRighePasso(e);
    ScrivoCelle = false;
    StringGridEx1CellColor();
    StringGridEx1->resizeColumnsToContents();
    StringGridEx1->scrollToTop();
}

// Appends one record of Stadi if the filter and the selection let it through. It uses FiltroStadi
// as AggiornaGrigliaPassi last set it and does not read the menu again. righe_ gets one entry per
// written row, so its size is the next free row.
void TFramePushoverPassi::AggiungiRighePasso(int record)
{
    if (!FeCalcolo_Nl_Dati.RecordVisibile(record, FeCalcolo_Nl_Temp.FiltroStadi, FeCalcolo_Nl_Temp.AstaSelezionata,
                                          FeCalcolo_Nl_Temp.EstremoSelezionato, FeCalcolo_Nl_Temp.Estremo))
        return;
    // The first written row reuses row 1 of the grid.
    const int riga = static_cast<int>(righe_.size());
    if (riga >= StringGridEx1->rowCount())
        StringGridEx1->setRowCount(riga + 1);
    righe_.push_back(record);
    ScriviRigaPasso(riga, record);
}

void TFramePushoverPassi::Stadio1Flessione1Click()
{
    // Every stage item refills the grid at once, the fourth one too.
    AggiornaGrigliaPassi();
    if (RidisegnaVista3D)
        RidisegnaVista3D();
}

// Serves the four curve items of the chart's menu. What it redraws is the capacity curve, so the
// chart of a member end gives way to it.
void TFramePushoverPassi::Graficobilineare1Click()
{
    if (AnalisiScelta_())
        DisegnaCurvaPushover();
}

// Writes one grid row from the texts of a record, with columns 5, 8 and 9 aligned left and the
// others right. setItem gives the item to the grid, which deletes the one it replaces, so a row
// can be written again.
void TFramePushoverPassi::ScriviRigaPasso(int riga, int record)
{
    const auto testi = FeCalcolo_Nl_Dati.RigaGriglia(record);
    for (int c = 0; c < TFeCalcolo_Nl_Dati::NumColonneGriglia; ++c) {
        auto* it = new QTableWidgetItem(QString::fromStdString(testi[static_cast<std::size_t>(c)]));
        it->setTextAlignment(c >= 5 && c <= 9 && c != 6 && c != 7 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                  : Qt::AlignRight | Qt::AlignVCenter);
        StringGridEx1->setItem(riga, c, it);
    }
}

// Tints the grid column of the chosen component while a member end is selected. Without one, or
// for Mt, col is -1 and matches no column, so the loop just clears the earlier tint.
void TFramePushoverPassi::StringGridEx1CellColor()
{
    if (ScrivoCelle)
        return;
    const int col = FeCalcolo_Nl_Temp.AstaSelezionata > 0 && FeCalcolo_Nl_Temp.EstremoSelezionato
                        ? ColonnaComponente[std::clamp(P3d_tipodatodefo, 0, 5)]
                        : -1;
    for (int r = 0; r < StringGridEx1->rowCount(); ++r)
        for (int c = 0; c < StringGridEx1->columnCount(); ++c)
            if (auto* it = StringGridEx1->item(r, c))
                it->setBackground(c == col ? QBrush(AzzurroChiaro) : QBrush());
}

// Marks the clicked record on the chart. With a member end selected, that is the record's step on
// the end's curve; otherwise it is the record's point on the capacity curve, and its element
// becomes the selection. The grid is not refilled here, so the same row is still under the pointer
// for the second click of a double click.
void TFramePushoverPassi::StringGridEx1SelectCell(int riga)
{
    if (ScrivoCelle || !AnalisiScelta_())
        return;
    auto* it = StringGridEx1->item(riga, 0);
    bool ok = false;
    // Column 0 holds the record's number counted from 1: a cell reading 12 leads to Stadi[11]. A
    // missing item or a text that is not a number leaves ok false.
    const int progr = it ? it->text().toInt(&ok) : 0;
    if (!ok || progr < 1 || progr > static_cast<int>(FeCalcolo_Nl_Dati.Stadi.size()))
        return;
    const auto& e = FeCalcolo_Nl_Dati.Stadi[static_cast<std::size_t>(progr - 1)];
    auto& t = FeCalcolo_Nl_Temp;
    if (t.AstaSelezionata > 0 && t.EstremoSelezionato) {
        double x, y;
        if (FeCalcolo_Nl_Dati.GetPosCurva(t.AstaSelezionata, t.Estremo, P3d_tipodatodefo, e.IndiceDatiPasso, x, y))
            AggiungiPunto(QStringLiteral("Passo ") + QString::number(e.IndiceDatiPasso), x, y, Qt::yellow, 9, true,
                          QStringLiteral("Passo "));
    } else {
        t.AstaSelezionata = e.Elemento;
        // With Segno at -1, a displacement of -2.5 and a force of -300 are marked at (2.5, 300),
        // so a push in the negative sense is plotted with positive coordinates.
        const double segno = FeCalcolo_Nl_DirAnalisiNL_Info[FaseCalcoloNL].Segno;
        const QString tipo = QString::fromUtf8(TTipoElem_NL_Descr[e.TipoElemento % 4]);
        AggiungiPunto(tipo + " " + QString::number(e.Elemento), segno * e.Spostamento, std::abs(e.Forza), Qt::yellow,
                      9, false, {});
    }
    if (RidisegnaVista3D)
        RidisegnaVista3D();
}

// Moves a marker, or creates it on first use. It is found again by name among the scatter series:
// with cercaPerInizio by the text inizio, anywhere in the name, otherwise by any of the element
// kinds, so one marker serves them all. The limit-state points are scatter series too, so a title
// must not be mistaken for theirs.
void TFramePushoverPassi::AggiungiPunto(const QString& titolo, double x, double y, const QColor& colore,
                                        int dimensione, bool cercaPerInizio, const QString& inizio)
{
    auto* chart = Chart1->chart();
    QScatterSeries* s = nullptr;
    for (auto* a : chart->series()) {
        auto* p = qobject_cast<QScatterSeries*>(a);
        if (!p)
            continue;
        bool uguale = false;
        if (cercaPerInizio)
            uguale = p->name().contains(inizio);
        else
            for (const char* d : TTipoElem_NL_Descr)
                uguale = uguale || p->name().contains(QString::fromUtf8(d));
        if (uguale) {
            s = p;
            break;
        }
    }
    if (!s) {
        s = new QScatterSeries;
        chart->addSeries(s);
        // Assi has already run when a marker is added. Attached to the axes in use, the new series
        // takes their scale and falls in place on the curve.
        for (auto* ax : chart->axes())
            s->attachAxis(ax);
    }
    // Emptied before the append, so the series holds a single point and the marker moves instead
    // of leaving a trail.
    s->clear();
    s->setName(titolo);
    s->setColor(colore);
    s->setBorderColor(Qt::black);
    s->setMarkerSize(dimensione);
    s->append(x, y);
}

namespace {

// Returns the series still empty, for the caller to fill; the chart owns it from addSeries on. Its
// axes come later, from Assi.
QLineSeries* Linea(QChart* c, const QString& nome, const QColor& colore, Qt::PenStyle stile = Qt::SolidLine)
{
    auto* s = new QLineSeries;
    s->setName(nome);
    QPen p(colore);
    p.setWidth(2);
    p.setStyle(stile);
    s->setPen(p);
    c->addSeries(s);
    return s;
}

// To be called after the series of a drawing have been added, because it attaches the axes to
// those present at that moment and then fits the ranges. Both drawing methods begin with
// removeAllSeries, so the series found here have no axes yet.
void Assi(QChart* c, const QString& titoloX, const QString& titoloY, const QString& formatoX)
{
    // The chart keeps its two axes from one drawing to the next. Axes
    // removed during a run stayed painted under the new ones until the run
    // gave the event loop back (their items go by deferred deletion): two
    // sets of labels, one over the other.
    QValueAxis* ax = nullptr;
    QValueAxis* ay = nullptr;
    for (auto* a : c->axes()) {
        auto* v = qobject_cast<QValueAxis*>(a);
        // posto refers to the slot for this axis's direction. The first value axis of each
        // direction is kept; a further one, or an axis of another kind, is removed.
        QValueAxis*& posto = a->orientation() == Qt::Horizontal ? ax : ay;
        if (v != nullptr && posto == nullptr) {
            posto = v;
            continue;
        }
        // removeAxis hands ownership back to the caller, so the axis must be deleted here. axes()
        // returned a list of its own, which the removal does not alter under the loop.
        c->removeAxis(a);
        a->deleteLater();
    }
    if (ax == nullptr) {
        ax = new QValueAxis;
        c->addAxis(ax, Qt::AlignBottom);
    }
    if (ay == nullptr) {
        ay = new QValueAxis;
        c->addAxis(ay, Qt::AlignLeft);
    }
    ax->setTitleText(titoloX);
    ay->setTitleText(titoloY);
    ax->setLabelFormat(formatoX);
    ay->setLabelFormat(QStringLiteral("%.0f"));
    for (auto* s : c->series()) {
        s->attachAxis(ax);
        s->attachAxis(ay);
    }
    AdattaAssi(c);
}

} // namespace

// Draws the capacity chart anew from FeCalcolo_Nl_Dati: curves, limit-state points, required
// displacements, then the axes, which need the series in place. A marker left by AggiungiPunto
// goes with the old series. A curve without data still adds its series, and the loop at the end
// hides its legend entry.
void TFramePushoverPassi::DisegnaCurvaPushover()
{
    curvaAsta_ = false;
    auto* c = Chart1->chart();
    c->removeAllSeries();
    c->setTitle(ComboBox1->currentText());
    QFont ft = c->titleFont();
    ft.setBold(true);
    c->setTitleFont(ft);
    c->setTitleBrush(Qt::black);
    const auto& d = FeCalcolo_Nl_Dati;
    // The stored curves begin at the first push step; drawn, they start
    // from the structure at rest under its gravity loads, the origin.
    auto riempi = [](QLineSeries* s, const vantor::TVetPointD& v, bool origine) {
        // The origin is added only when the curve does not begin there already, which would double
        // the point. An empty curve stays empty, so no lone point appears at the origin.
        if (origine && !v.empty() && (v.front().X != 0 || v.front().Y != 0))
            s->append(0, 0);
        for (const auto& p : v)
            s->append(p.X, p.Y);
    };
    riempi(Linea(c, QStringLiteral("Curva"), QColor(0, 128, 0)), d.CurvaCapacita, true);
    if (Graficocurvaridotta1->isChecked())
        riempi(Linea(c, QStringLiteral("Curva Rid"), QColor(0, 255, 0)), d.CurvaRidotta, true);
    if (Graficobilineare1->isChecked())
        riempi(Linea(c, QStringLiteral("Bilineare"), Qt::blue), d.CurvaBilineare, false);
    if (Graficolineareequivalente1->isChecked()) {
        auto* s = Linea(c, QStringLiteral("Lineare Elastica"), AzzurroChiaro);
        // Two points are enough for this one: a straight line from the origin to (de, Fe).
        s->append(0, 0);
        s->append(d.Risultato.de, d.Risultato.Fe);
    }
    // Limit-state points on the reduced curve.
    const double div = d.DivisoreRiduzione();
    const double segno = FeCalcolo_Nl_DirAnalisiNL_Info[FaseCalcoloNL].Segno;
    auto punto = [&](const QString& nome, double x, double y, int stadio) {
        auto* s = new QScatterSeries;
        s->setName(nome);
        s->setColor(ColoreStadio(stadio));
        s->setBorderColor(ColoreStadio(stadio));
        s->setMarkerSize(10);
        s->append(x / div, y / div);
        c->addSeries(s);
    };
    float f, u;
    if (d.CercaPrimoCambioStadio(3, f, u))
        punto(QStringLiteral("C.SLD"), segno * u, std::abs(f), 3);
    // SLV and SLC where the assessment puts their capacities (an existing
    // building's member end at 3/4 θu and θu of its chord rotation, not a
    // fibre's stage); during a run, where the engine marks them; a result
    // without them, by the stages and the curve's end. A curve cut short
    // gives no capacity: none is marked on it.
    vantor::TPointD p;
    if (FineCurvaDaCapacitaNL(d.FineCurva)) {
        if (calcrun::PuntoCapacitaStatoLimite(d, TStatoLimiteNL::SLV, p))
            punto(QStringLiteral("C.SLV"), p.X, p.Y, 4);
        else if (const auto i = puntiCalcolo_.find("C.SLV"); i != puntiCalcolo_.end())
            punto(QStringLiteral("C.SLV"), i->second.X, i->second.Y, 4);
        else if (!statiDalCalcolo_ && d.CercaPrimoCambioStadio(4, f, u))
            punto(QStringLiteral("C.SLV"), segno * u, std::abs(f), 4);
        if (calcrun::PuntoCapacitaStatoLimite(d, TStatoLimiteNL::SLC, p))
            punto(QStringLiteral("C.SLC"), p.X, p.Y, 5);
        else if (const auto i = puntiCalcolo_.find("C.SLC"); i != puntiCalcolo_.end())
            punto(QStringLiteral("C.SLC"), i->second.X, i->second.Y, 5);
        else if (!d.CurvaCapacita.empty())
            punto(QStringLiteral("C.SLC"), d.CurvaCapacita.back().X, d.CurvaCapacita.back().Y, 5);
    }
    if (Spostamentirichiesti1->isChecked() && !d.CurvaCapacita.empty()) {
        // Both start from 0, so the vertical lines reach the zero-force level even where the curve
        // does not: forces from 200 to 900 give lines from 0 to 900.
        double fmin = 0, fmax = 0;
        for (const auto& p : d.CurvaCapacita) {
            fmin = std::min(fmin, p.Y);
            fmax = std::max(fmax, p.Y);
        }
        const struct {
            TStatoLimiteNL s;
            const char* nome;
            QColor colore;
        } linee[] = {{TStatoLimiteNL::SLV, "D.SLV", QColor(128, 0, 0)},
                     {TStatoLimiteNL::SLC, "D.SLC", QColor(128, 128, 0)},
                     {TStatoLimiteNL::SLD, "D.SLD", QColor(0, 128, 128)},
                     {TStatoLimiteNL::SLO, "D.SLO", QColor(255, 0, 255)}};
        for (const auto& l : linee) {
            double x;
            if (!d.SpostamentoRichiesto(l.s, x))
                continue;
            auto* s = Linea(c, QString::fromUtf8(l.nome), l.colore, Qt::DashLine);
            s->append(x, fmin);
            s->append(x, fmax);
        }
    }
    Assi(c, QStringLiteral("Spostamento [cm]"), QStringLiteral("Forza [daN]"), QStringLiteral("%.3f"));
    // While a run pushes, the reduced and bilinear curves do not exist yet:
    // no legend entry for a line that is not drawn.
    for (auto* s : c->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s); xy != nullptr && xy->count() == 0)
            for (auto* m : c->legend()->markers(s))
                m->setVisible(false);
}

// Draws the response of one member end, for the component in P3d_tipodatodefo, in place of the
// capacity curve. It does not touch FeCalcolo_Nl_Temp: the caller sets the selection there, which
// the grid and the markers go by.
void TFramePushoverPassi::DisegnaCurvaAsta(int asta, int estremo)
{
    curvaAsta_ = true;
    const int comp = std::clamp(P3d_tipodatodefo, 0, 5);
    auto* c = Chart1->chart();
    c->removeAllSeries();
    c->setTitle(ComboBox1->currentText() + " " + QString::fromUtf8(NomiComponenti[comp]));
    auto* s = Linea(c,
                    QStringLiteral("Asta ") + QString::number(asta) + " " + QStringLiteral("Estremo ") +
                        (estremo == 1 ? QStringLiteral("INIZIALE") : QStringLiteral("FINALE")),
                    Qt::red);
    const int ultimo = FeCalcolo_Nl_Dati.UltimoPassoCurvaAsta(asta, estremo);
    // ultimo is included. A step for which GetPosCurva gives no point is left out and the line
    // joins its neighbours; a negative ultimo leaves the curve empty.
    for (int p = 0; p <= ultimo; ++p) {
        double x, y;
        if (FeCalcolo_Nl_Dati.GetPosCurva(asta, estremo, comp, p, x, y))
            s->append(x, y);
    }
    // The exponent form keeps small deformations readable: 0.00035 is labelled 3.5e-04, where
    // three decimals would show 0.000.
    Assi(c, QStringLiteral("Deformazione"),
         QStringLiteral("Sollecitazione ") + QString::fromUtf8(UnitaComponenti[comp]), QStringLiteral("%.1e"));
}

// Selects one end of a member and shows its curve. The selection is written first because the row
// filter, the column tint and the chart all depend on it. An estremo other than 2 counts as 1, so
// t.Estremo is 1 or 2 afterwards.
void TFramePushoverPassi::SelezionaEstremo(int asta, int estremo)
{
    auto& t = FeCalcolo_Nl_Temp;
    t.AstaSelezionata = asta;
    t.EstremoSelezionato = true;
    t.Estremo = estremo == 2 ? 2 : 1;
    AggiornaGrigliaPassi();
    DisegnaCurvaAsta(asta, t.Estremo);
    if (RidisegnaVista3D)
        RidisegnaVista3D();
}

// Reads the same menu as the grid filter, but adds stage 10, from the hidden item, and stage 11,
// which is set in every case. Index 0 stays false. A new stage item has to be entered both here
// and in AggiornaGrigliaPassi.
std::array<bool, corlin::NumStadiNl> TFramePushoverPassi::StadiVisibili3D() const
{
    std::array<bool, corlin::NumStadiNl> v{};
    v[1] = Stadio1Flessione1->isChecked();
    v[2] = Stadio2Flessione1->isChecked();
    v[3] = Stadio3Flessione1->isChecked();
    v[4] = Stadio4Flessione1->isChecked();
    v[5] = RotturaFlessione1->isChecked();
    v[6] = RotturaCompressione1->isChecked();
    v[7] = v[8] = RotturaTaglio1->isChecked();
    v[9] = RotturaTampCompressione1->isChecked();
    v[10] = RotturaTampTrazione1->isChecked();
    v[11] = true;
    return v;
}

// Applies a pick made in the 3D view. Types 0 to 2 select the member as a whole, drop the end and
// bring back the capacity curve. Types 3 and 5 keep the end already selected: with end 2 of member
// 7 on the chart, picking member 9 shows end 2 of member 9. Other types change nothing.
void TFramePushoverPassi::SelezioneElemento3D(int tipoSelezione, int elemento)
{
    auto& t = FeCalcolo_Nl_Temp;
    if (tipoSelezione >= 0 && tipoSelezione <= 2) {
        t.AstaSelezionata = elemento;
        t.EstremoSelezionato = false;
        DisegnaCurvaPushover();
    } else if (tipoSelezione == 3 || tipoSelezione == 5) {
        t.AstaSelezionata = elemento;
        if (t.EstremoSelezionato)
            DisegnaCurvaAsta(elemento, t.Estremo);
    } else {
        return;
    }
    AggiornaGrigliaPassi();
    if (RidisegnaVista3D)
        RidisegnaVista3D();
}

// Drops the selection, so the grid is no longer filtered by member and the chart returns to the
// capacity curve. With nothing selected no redraw takes place. The result is false in both cases.
bool TFramePushoverPassi::FineFunzioneOperativa3D()
{
    auto& t = FeCalcolo_Nl_Temp;
    if (t.AstaSelezionata > 0) {
        t.AstaSelezionata = 0;
        t.EstremoSelezionato = false;
        DisegnaCurvaPushover();
        AggiornaGrigliaPassi();
        if (RidisegnaVista3D)
            RidisegnaVista3D();
    }
    return false;
}

// Shows the component submenu only while a member end is selected. setChecked does not send
// triggered, so ticking the current component does not run Sn1Click and redraw the chart.
void TFramePushoverPassi::PopupMenu3Popup()
{
    const bool estremo = FeCalcolo_Nl_Temp.AstaSelezionata > 0 && FeCalcolo_Nl_Temp.EstremoSelezionato;
    PopupMenu3->menuAction()->setVisible(estremo);
    for (int c = 0; c < 6; ++c)
        Componenti[c]->setChecked(c == P3d_tipodatodefo);
}

// The component is kept even with no member end selected, and then applies to the next end drawn.
// The grid needs only a new tint, so its rows are not rewritten.
void TFramePushoverPassi::Sn1Click(int componente)
{
    P3d_tipodatodefo = componente;
    const auto& t = FeCalcolo_Nl_Temp;
    if (t.AstaSelezionata > 0 && t.EstremoSelezionato)
        DisegnaCurvaAsta(t.AstaSelezionata, t.Estremo);
    StringGridEx1CellColor();
}

// Saves the chart as laid out on the screen, at its present size. The format is BMP whatever
// extension the file has, and the result is false when it cannot be written.
bool TFramePushoverPassi::SalvaGrafico(const std::filesystem::path& file)
{
    return Chart1->grab().save(QString::fromStdString(file.string()), "BMP");
}

// Goes through the chooser one analysis at a time, since the chart draws only what is loaded in
// FeCalcolo_Nl_Dati. Afterwards the last analysis is the one in hand and an earlier member
// selection is gone. Three analyses give "Grafico 1.bmp" to "Grafico 3.bmp"; the result counts the
// files written.
int TFramePushoverPassi::SalvaTuttiIGrafici(const std::filesystem::path& cartella)
{
    int salvati = 0;
    for (int i = 0; i < ComboBox1->count(); ++i) {
        ComboBox1Change(i);
        if (SalvaGrafico(cartella / ("Grafico " + std::to_string(i + 1) + ".bmp")))
            ++salvati;
        // Lets the window repaint between one analysis and the next.
        QApplication::processEvents();
    }
    return salvati;
}

namespace {

// The window's save chooser for the chart and the workbook: the file chosen,
// with the extension added when missing.
std::optional<std::filesystem::path> SaveDialog2(const char* titolo, const char* descr, const char* ext)
{
    auto f = vantor::dialoghi().ScegliFileDaSalvare(titolo, {{descr, {std::string("*.") + ext}}},
                                                    std::string("nuovo.") + ext);
    // A name typed as "curva" becomes "curva.bmp" when ext is "bmp"; a name with an extension is
    // left alone. A cancelled dialog leaves f empty, and the callers test for that.
    if (f && f->extension().empty())
        *f += std::string(".") + ext;
    return f;
}

} // namespace

void TFramePushoverPassi::Salvagrafico1Click()
{
    const auto p = SaveDialog2("Salva grafico", "File immagine (*.bmp)", "bmp");
    if (p && !SalvaGrafico(*p))
        Messaggio("Impossibile salvare il file \"" + p->string() + "\"");
}

void TFramePushoverPassi::Salvatuttiigrafici1Click()
{
    const auto c = vantor::dialoghi().ScegliCartella("Salva tutti i grafici", {});
    if (c)
        SalvaTuttiIGrafici(*c);
}

void TFramePushoverPassi::Stampagrafico1Click()
{
    QPrinter stampante;
    QPrintDialog d(&stampante, this);
    if (d.exec() != QDialog::Accepted)
        return;
    // Declared after the printer and so destroyed before it: the painter has to finish while its
    // device still exists. render, given no rectangles, fits the chart to the page and keeps its
    // proportions.
    QPainter p(&stampante);
    Chart1->render(&p);
}

// Shows the report of the analysis in hand and, below it, the governing outcomes of the whole
// file, read again at each opening. With no file name or an empty list only the report appears.
void TFramePushoverPassi::Visualizzarisultati1Click()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Risultati calcolo"));
    auto* t = new QPlainTextEdit(&d);
    t->setReadOnly(true);
    for (const auto& r : FeCalcolo_Nl_Dati.GeneraReport())
        t->appendPlainText(QString::fromStdString(r));
    // The assessment is the worst of all the analyses of the run: the code
    // asks for every pattern, sense and eccentricity, and the least capacity
    // among them governs.
    std::vector<TDirAnalisiNL> elenco;
    if (!nomeCalcolo_.empty() && TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nomeCalcolo_, elenco) && !elenco.empty()) {
        const auto esiti = calcrun::EsitiGovernantiNL(nomeCalcolo_);
        const char* stati[4] = {"SLC", "SLV", "SLD", "SLO"};
        bool titolo = false;
        for (std::size_t k = 0; k < 4; ++k)
            if (esiti[k].Analisi > 0) {
                // The blank line that parts the outcomes from the report is written with the first
                // of them, so none is left over when no limit state has an outcome.
                if (!titolo)
                    t->appendPlainText(QString());
                titolo = true;
                t->appendPlainText(QString::fromStdString(calcrun::TestoEsitoGovernanteNL(stati[k], esiti[k], int(elenco.size()))));
            }
    }
    auto* v = new QVBoxLayout(&d);
    v->addWidget(t);
    d.resize(640, 480);
    d.exec();
}

// The direction comes from FaseCalcoloNL and the curves from FeCalcolo_Nl_Dati, so both must
// belong to the same analysis; ComboBox1Change sets them together.
void TFramePushoverPassi::Graficicoeffirregolaritpianta1Click()
{
    const auto& d = FeCalcolo_Nl_Dati;
    TformVisualizzaGraficiNonRegPushover f(this);
    // The dialog lays the points' first value along its abscissa, the plan
    // coordinate; the profiles of a push along X hold (ratio, y), those of
    // a push along Y (x, ratio).
    const bool lungoX = FeCalcolo_Nl_DirAnalisiNL_Info[FaseCalcoloNL].DirezioneX != 0;
    f.showModal(!lungoX, d.CoeffIrregolarita, d.CurvaIrrModale, d.CurvaIrrPushover, d.CurvaIrrCorretta);
}

// Exports from the result file all the analyses in the chooser, 1 to its count, not just the one
// on the chart. Cancelling the dialog writes nothing.
void TFramePushoverPassi::Generafilexls1Click()
{
    const auto p = SaveDialog2("Genera file xls", "File excel (*.xlsx)", "xlsx");
    if (!p)
        return;
    try {
        TFeCalcolo_Nl_Dati::GeneraXls(nomeCalcolo_, *p, 1, ComboBox1->count());
    } catch (const vantor::EMovra& e) {
        Messaggio(e.Messaggio());
    }
}

// A hint needs the Suggerimento callback and a visible chooser; with the chooser hidden the frame
// stays silent. The three methods below apply the same test.
void TFramePushoverPassi::StringGridEx1MouseEnter()
{
    if (Suggerimento && ComboBox1->isVisible())
        Suggerimento(
            QStringLiteral("Seleziona il passo desiderato con il tasto sinistro oppure apri con il tasto destro il menù"));
}

void TFramePushoverPassi::Chart1MouseEnter()
{
    if (Suggerimento && ComboBox1->isVisible())
        Suggerimento(QStringLiteral("Apri con il tasto destro il menù"));
}

void TFramePushoverPassi::ComboBox1MouseEnter()
{
    if (Suggerimento && ComboBox1->isVisible())
        Suggerimento(QStringLiteral("Seleziona la fase desiderata con il tasto sinistro"));
}

// eventFilter does not lead here, since the 3D view is not one of the widgets it is installed on.
void TFramePushoverPassi::FrameVis3D1MouseEnter()
{
    if (Suggerimento && ComboBox1->isVisible())
        Suggerimento(QStringLiteral("Seleziona un asta o una cerniera con il tasto sinistro per attivare il filtro "
                                    "oppure il tasto destro per disattivarlo"));
}

// Enter events are only observed: the base class returns false, so the controls still receive
// them.
bool TFramePushoverPassi::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        if (o == StringGridEx1)
            StringGridEx1MouseEnter();
        else if (o == Chart1)
            Chart1MouseEnter();
        else if (o == ComboBox1)
            ComboBox1MouseEnter();
    }
    return QWidget::eventFilter(o, e);
}
