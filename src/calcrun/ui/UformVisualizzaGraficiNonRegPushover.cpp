/*
 * Builds a dialog with one line chart of three series and a coefficient below it, and fills it
 * from three point sets. The constructor creates the chart, axes, labels and button once, then
 * calls FormCreate for the fixed texts. Riempi can be called repeatedly, since it replaces the
 * points, refits the axes and rewrites the coefficient; showModal is Riempi followed by a modal
 * run.
 */
#include "calcrun/ui/UformVisualizzaGraficiNonRegPushover.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "calcrun/ui/GraficiNl.h"
#include <cstdio>

TformVisualizzaGraficiNonRegPushover::TformVisualizzaGraficiNonRegPushover(QWidget* parent) : QDialog(parent)
{
    auto* chart = new QChart;
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    Chart1 = new QChartView(chart, this);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Series1 = new QLineSeries;
    Series2 = new QLineSeries;
    Series3 = new QLineSeries;
    const QColor colori[3] = {QColor(0, 0, 200), QColor(200, 0, 0), QColor(0, 140, 0)};
    int k = 0;
    // Colours go by position: Series1 blue, Series2 red, Series3 green. addSeries makes the chart
    // the owner of the series and has to come before the axes are attached below.
    for (auto* s : {Series1, Series2, Series3}) {
        QPen pen(colori[k++]);
        pen.setWidth(3);
        s->setPen(pen);
        s->setPointsVisible(false);
        chart->addSeries(s);
    }
    auto* ax = new QValueAxis;
    auto* ay = new QValueAxis;
    ax->setTitleText(QStringLiteral("Coordinate nodi strutturali [cm]"));
    ay->setTitleText(QStringLiteral("Rapporto spost. Max/spost. NC"));
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    // attachAxis needs both the series and the axis to belong to the chart already, hence a second
    // loop after addAxis. The three lines share one pair of axes and so one scale.
    for (auto* s : {Series1, Series2, Series3}) {
        s->attachAxis(ax);
        s->attachAxis(ay);
    }

    Button1 = new QPushButton(this);
    connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    StaticText2 = new QLabel(this);
    StaticText1 = new QLabel(this);
    for (auto* l : {StaticText1, StaticText2}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(90);
    }
    auto* basso = new QHBoxLayout;
    basso->addWidget(StaticText2);
    basso->addWidget(StaticText1);
    basso->addStretch(1);
    basso->addWidget(Button1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Chart1, 1);
    v->addLayout(basso);
    resize(760, 520);
    // Comes last because FormCreate writes to Button1 and StaticText2, which must exist by then.
    FormCreate();
}

void TformVisualizzaGraficiNonRegPushover::FormCreate()
{
    setWindowTitle(QStringLiteral("formVisualizzaGraficiNonRegPushover"));
    Button1->setText(QStringLiteral("Chiudi"));
    StaticText2->setText(QStringLiteral("Coeff. ="));
}

void TformVisualizzaGraficiNonRegPushover::Riempi(bool direz, float Coeff, const vantor::TVetPointS& CSM,
                                                  const vantor::TVetPointS& CSP, const vantor::TVetPointS& CT)
{
    setWindowTitle(QStringLiteral("Visualizzazione grafici irregolarità in pianta"));
    Series1->setName(QStringLiteral("An. Modale"));
    Series2->setName(QStringLiteral("An. Pushover"));
    Series3->setName(QStringLiteral("An. \"corretta\""));
    auto riempi = [&](QLineSeries* s, const vantor::TVetPointS& c) {
        QList<QPointF> punti;
        for (const auto& p : c) {
            // direz picks the abscissa: with false a point {1.02, 50} is drawn at x = 50, y =
            // 1.02, with true at x = 1.02, y = 50.
            const double x = direz ? p.X : p.Y, y = direz ? p.Y : p.X;
            punti.append(QPointF(x, y));
        }
        // A line series joins its points in order: ascending x.
        std::stable_sort(punti.begin(), punti.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        // Replacing drops the points of an earlier filling; an empty vector leaves an empty line.
        s->replace(punti);
    };
    riempi(Series1, CSM);
    riempi(Series2, CSP);
    riempi(Series3, CT);
    // Done once the three series hold their new points, so that the fit does not rest on old ones.
    AdattaAssi(Chart1->chart());
    char b[32];
    std::snprintf(b, sizeof b, "%1.3f", static_cast<double>(Coeff));
    StaticText1->setText(QString::fromUtf8(b));
}

int TformVisualizzaGraficiNonRegPushover::showModal(bool direz, float Coeff, const vantor::TVetPointS& CSM,
                                                    const vantor::TVetPointS& CSP, const vantor::TVetPointS& CT)
{
    Riempi(direz, Coeff, CSM, CSP, CT);
    return exec();
}
