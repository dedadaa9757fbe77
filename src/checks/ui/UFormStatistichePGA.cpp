/*
 * Shows the capacity PGA statistics floor by floor as a bar chart and a table, computed again when
 * the user changes a choice on the left. The constructor builds the controls, reads the run's
 * mechanisms once, names the limit states with RiempiStatiLimite and then lets updates through by
 * clearing settaInterfaccia_. From there a change goes to Aggiorna, which gets the options from
 * Opzioni, keeps the result in stat_ and has Disegna rebuild both views from it. Button ids and
 * list rows serve as indices into the option types, so the order in which the controls are created
 * matters.
 */
#include "checks/ui/UFormStatistichePGA.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"

using checks::TStatoStatPGA;
using checks::TVerificaStatPGA;

namespace {

// Adds a titled box of radio buttons to the column. A button's id is its position in `voci`, and
// checkedId() gives that back later, so reordering the labels changes what a choice means. `voci`
// must hold at least one label, because button 0 is ticked at the end. The group is a child of
// `parent`, which deletes it.
QButtonGroup* GruppoStatPGA(QWidget* parent, QVBoxLayout* colonna, const QString& titolo,
                            const QStringList& voci)
{
    auto* box = new QGroupBox(titolo, parent);
    auto* l = new QVBoxLayout(box);
    auto* g = new QButtonGroup(parent);
    for (int i = 0; i < voci.size(); ++i) {
        auto* r = new QRadioButton(voci[i], box);
        l->addWidget(r);
        g->addButton(r, i);
    }
    g->button(0)->setChecked(true);
    colonna->addWidget(box);
    return g;
}

QString NumeroStatPGA(const char* formato, double v) { return QString::fromStdString(vantor::Format(formato, {v})); }

} // namespace

TFormStatistichePGA::TFormStatistichePGA(QWidget* parent, corlin::TDatiCalcoloPGA* pga,
                                         const nubrel::TInputMovra& modello)
    : QDialog(parent), modello_(modello), pga_(pga)
{
    setWindowTitle(QStringLiteral("Statistiche PGA"));
    resize(980, 640);
    auto* principale = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    principale->addLayout(sinistra);

    sinistra->addWidget(new QLabel(QStringLiteral("Elementi"), this));
    CLB_Elementi = new QListWidget(this);
    // Opzioni reads these rows by position as the family flags, so their order has to match the
    // indices of TOpzioniStatPGA::Famiglie.
    for (const char* f : {"Travi", "Pilastri", "Pareti", "Platee", "Plinti", "Nodi", "Tamponamenti"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(f), CLB_Elementi);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    // Every family in view, without scrolling.
    CLB_Elementi->setFixedHeight(CLB_Elementi->sizeHintForRow(0) * CLB_Elementi->count() +
                                 2 * CLB_Elementi->frameWidth() + 4);
    sinistra->addWidget(CLB_Elementi);
    RG_Visualizza = GruppoStatPGA(this, sinistra, QStringLiteral("Visualizza"), {QStringLiteral("%"), QStringLiteral("Pga")});
    RG_CalcPerc = GruppoStatPGA(this, sinistra, QStringLiteral("Calcola %"),
                                {QStringLiteral("Per piano"), QStringLiteral("Per struttura")});
    // Five blank buttons with ids 0 to 4: RiempiStatiLimite gives them their texts according to
    // the design code and hides those left blank.
    RG_Pga = GruppoStatPGA(this, sinistra, QStringLiteral("Pga"),
                           {QString(), QString(), QString(), QString(), QString()});
    // The position of a label is cast straight to TVerificaStatPGA in Opzioni, so this order and
    // the enumerators have to stay in step.
    RG_Verifica = GruppoStatPGA(this, sinistra, QStringLiteral("Tipo verifica"),
                                {QStringLiteral("Globale"), QStringLiteral("Taglio"), QStringLiteral("P.Fless"),
                                 QStringLiteral("Cap.Def."), QStringLiteral("Nodo"),
                                 QStringLiteral("Capacità portante")});
    sinistra->addStretch();
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    sinistra->addWidget(chiudi);

    auto* destra = new QVBoxLayout;
    principale->addLayout(destra, 1);
    Chart1 = new QChartView(new QChart, this);
    Chart1->setRenderHint(QPainter::Antialiasing);
    destra->addWidget(Chart1, 3);
    LabelMessaggio = new QLabel(this);
    LabelMessaggio->setWordWrap(true);
    LabelMessaggio->hide();
    destra->addWidget(LabelMessaggio);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    destra->addWidget(StringGrid1, 2);
    LabelMeccanismi = new QLabel(this);
    LabelMeccanismi->setWordWrap(true);
    destra->addWidget(LabelMeccanismi);
    // The run's output per element, read once: the choices above do not
    // change it.
    if (pga_) {
        // A run that cannot be read costs only the mechanisms' line: the exception stops here and
        // the window still opens with its statistics.
        try {
            const corlin::TPGA_Risultati r = pga_->Leggi();
            // The second argument is the index of the last entry of Aste, not the number of
            // entries: 11 entries give 10.
            meccanismi_ = checks::ContaMeccanismiDuttiliFragili(r.Elementi, static_cast<int>(r.Elementi.Aste.size()) - 1);
            LabelMeccanismi->setText(QString::fromStdString(checks::DescrizioneMeccanismiPGA(meccanismi_)));
        } catch (const std::exception& e) {
            LabelMeccanismi->setText(QStringLiteral("Meccanismi non disponibili: ") + QString::fromStdString(e.what()));
        }
    } else {
        LabelMeccanismi->setText(QStringLiteral("Meccanismi non disponibili: nessun calcolo PGA."));
    }

    RiempiStatiLimite();
    // Connected after the rows were ticked, so filling the list starts no update. The groups use
    // idClicked, which follows the user's clicks and not setChecked, so ticking a default button
    // from code does not compute anything either.
    connect(CLB_Elementi, &QListWidget::itemChanged, this, [this] { Aggiorna(); });
    for (auto* g : {RG_Visualizza, RG_CalcPerc, RG_Pga, RG_Verifica})
        connect(g, &QButtonGroup::idClicked, this, [this] { Aggiorna(); });
    // Aggiorna returns at once while this flag is set; it is cleared just before the first
    // computation, when the controls that Opzioni reads exist.
    settaInterfaccia_ = false;
    Aggiorna();
}

// Gives the five limit-state buttons their texts for the model's design code and enables those
// that the preferences and the run allow. The ids keep their meaning whatever the text, because
// Opzioni turns them into states by position.
void TFormStatistichePGA::RiempiStatiLimite()
{
    const vantor::TNormativa norma = modello_.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const bool sldRigidezza = checkdata::PreferenzeVerifiche().Sld.TipoVerifica == 1;
    // Without a run this keeps its default values; the conditions below test pga_ first, so those
    // defaults never enable a button.
    corlin::TPGA_PreferenzeCalcolo pref;
    if (pga_)
        pref = pga_->getPreferenze();
    // An empty text hides the button, while a named limit state that is not available stays in
    // view, disabled.
    auto voce = [&](int i, const QString& testo, bool attiva) {
        auto* b = RG_Pga->button(i);
        b->setText(testo);
        b->setEnabled(attiva);
        b->setVisible(!testo.isEmpty());
    };
    // All five start hidden, so a code that names fewer limit states leaves no blank buttons
    // behind: DM2008 names four, the codes of the last branch two.
    for (int i = 0; i < 5; ++i)
        voce(i, QString(), false);
    if (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
        voce(0, QStringLiteral("Slv"), true);
        voce(1, norma == vantor::TNormativa::DM2018 ? QStringLiteral("Sld Rig") : QStringLiteral("Sld"), sldRigidezza);
        voce(2, QStringLiteral("Slc"), pga_ && pref.VerificaSLCPGA != 0);
        voce(3, QStringLiteral("Slo"), pga_ && pref.VerificaSLOPGA != 0 && sldRigidezza);
        if (norma == vantor::TNormativa::DM2018)
            voce(4, QStringLiteral("Sld Res"), pga_ && pref.VerificaSLDResPGA != 0);
    } else {
        // The other codes reuse ids 0 and 1, so "Ds" reaches the computation as Slv and "Dl" as
        // SldRig.
        voce(0, QStringLiteral("Ds"), true);
        voce(1, QStringLiteral("Dl"), sldRigidezza);
    }
    // Button 0 is enabled in both branches, so the initial choice is always one that can be used.
    RG_Pga->button(0)->setChecked(true);
}

checks::TOpzioniStatPGA TFormStatistichePGA::Opzioni() const
{
    checks::TOpzioniStatPGA o;
    for (int i = 0; i < checks::NumFamiglieStatPGA; ++i)
        o.Famiglie[static_cast<std::size_t>(i)] = CLB_Elementi->item(i)->checkState() == Qt::Checked;
    // In the order of the button ids set by RiempiStatiLimite: id 4, "Sld Res", gives SldRes.
    const TStatoStatPGA stati[5] = {TStatoStatPGA::Slv, TStatoStatPGA::SldRig, TStatoStatPGA::Slc, TStatoStatPGA::Slo,
                                    TStatoStatPGA::SldRes};
    // checkedId() is -1 when no button is ticked; the clamp turns that into 0, the first state,
    // and keeps the index inside the array.
    o.Stato = stati[std::clamp(RG_Pga->checkedId(), 0, 4)];
    o.Verifica = static_cast<TVerificaStatPGA>(std::clamp(RG_Verifica->checkedId(), 0, 5));
    o.PerStruttura = RG_CalcPerc->checkedId() == 1;
    return o;
}

// Computes the statistics for the present choices and redraws. It redraws after a failure too, so
// the views never keep numbers that belong to earlier options.
void TFormStatistichePGA::Aggiorna()
{
    if (settaInterfaccia_)
        return;
    LabelMessaggio->hide();
    try {
        stat_ = checks::CalcolaStatistichePGA(Opzioni(), modello_.DatiGenModello.StrutturaDatiGenerali.NumPiani);
    } catch (const std::exception& e) {
        // Emptied so that Disegna finds no floors and shows an empty chart beside the message.
        stat_ = {};
        LabelMessaggio->setText(QStringLiteral("Statistiche non disponibili: ") + QString::fromUtf8(e.what()));
        LabelMessaggio->show();
    }
    Disegna();
}

// Rebuilds the chart and the table from stat_ without computing anything. The chart shows either
// the two percentages or the least, mean and largest PGA, while the table lists both sets.
void TFormStatistichePGA::Disegna()
{
    const bool percentuali = RG_Visualizza->checkedId() == 0;
    const bool perStruttura = RG_CalcPerc->checkedId() == 1;
    const int n = static_cast<int>(stat_.Piani.size());

    auto* chart = new QChart;
    chart->legend()->setVisible(true);
    auto* serie = new QBarSeries;
    QStringList piani;
    for (int k = 0; k < n; ++k)
        piani << QString::number(k);
    // Makes one bar set with one value per floor, in the order of Piani, so that the bars line up
    // with the category labels.
    auto insieme = [&](const QString& nome, QColor colore, auto valore) {
        auto* s = new QBarSet(nome);
        s->setColor(colore);
        for (const auto& p : stat_.Piani)
            *s << valore(p);
        serie->append(s);
    };
    using P = checks::TStatPianoPGA;
    if (percentuali) {
        insieme(QStringLiteral("%NV"), Qt::red, [](const P& p) { return p.PercNV; });
        insieme(QStringLiteral("%Fragili"), QColor(192, 192, 192), [](const P& p) { return p.PercFragili; });
    } else {
        insieme(QStringLiteral("Min"), QColor(128, 0, 128), [](const P& p) { return p.PgaMin; });
        insieme(QStringLiteral("Med"), QColor(0, 0, 128), [](const P& p) { return p.PgaMedia; });
        insieme(QStringLiteral("Max"), QColor(128, 128, 0), [](const P& p) { return p.PgaMax; });
    }
    serie->setLabelsVisible(true);
    serie->setLabelsFormat(percentuali ? QStringLiteral("@value") : QStringLiteral("@value"));
    serie->setLabelsPrecision(percentuali ? 3 : 3);
    chart->addSeries(serie);
    auto* ax = new QBarCategoryAxis;
    ax->append(piani);
    ax->setTitleText(QStringLiteral("Piano"));
    // An axis has to belong to the chart before the series can be attached to it; the same goes
    // for the vertical axis below.
    chart->addAxis(ax, Qt::AlignBottom);
    serie->attachAxis(ax);
    auto* ay = new QValueAxis;
    ay->setTitleText(percentuali ? QStringLiteral("%") : QStringLiteral("Pga"));
    if (percentuali) {
        ay->setRange(0, 100);
        ay->setLabelFormat(QStringLiteral("%.1f"));
    } else {
        double mx = 0;
        for (const auto& p : stat_.Piani)
            mx = std::max(mx, p.PgaMax);
        // Leaves a tenth of headroom for the labels above the bars: a largest PGA of 0.250 gives
        // an axis up to 0.275. With no floors or only zeros the axis runs to 1, since a range from
        // 0 to 0 would show nothing.
        ay->setRange(0, mx > 0 ? mx * 1.1 : 1.0);
        ay->setLabelFormat(QStringLiteral("%.3f"));
    }
    chart->addAxis(ay, Qt::AlignLeft);
    serie->attachAxis(ay);
    // setChart takes the new chart but gives up the old one without deleting it, so it is deleted
    // here, after the view has let go of it.
    QChart* vecchio = Chart1->chart();
    Chart1->setChart(chart);
    delete vecchio;

    // The table: a header column, one column per floor, "TOTALE" for the
    // structure.
    const int colonne = 1 + n + (perStruttura ? 1 : 0);
    StringGrid1->clear();
    StringGrid1->setRowCount(7);
    StringGrid1->setColumnCount(colonne);
    const char* intestazioni[7] = {"Piano", "N.Elem.", "% NV", "% FRA", "PGA min", "PGA max", "PGA med"};
    auto cella = [&](int r, int c, const QString& t) { StringGrid1->setItem(r, c, new QTableWidgetItem(t)); };
    for (int r = 0; r < 7; ++r)
        cella(r, 0, QString::fromUtf8(intestazioni[r]));
    for (int k = 0; k < n; ++k) {
        const auto& p = stat_.Piani[static_cast<std::size_t>(k)];
        const int c = k + 1;
        cella(0, c, QString::number(k));
        cella(1, c, QString::number(p.Elementi));
        cella(2, c, NumeroStatPGA("%1.1f", p.PercNV));
        cella(3, c, NumeroStatPGA("%1.1f", p.PercFragili));
        // With no element found on the floor the least, largest and mean PGA have no meaning, so
        // the cells show a dash instead of a number.
        const bool trovati = p.Trovati >= 1;
        cella(4, c, trovati ? NumeroStatPGA("%1.3f", p.PgaMin) : QStringLiteral("-"));
        cella(5, c, trovati ? NumeroStatPGA("%1.3f", p.PgaMax) : QStringLiteral("-"));
        cella(6, c, trovati ? NumeroStatPGA("%1.3f", p.PgaMedia) : QStringLiteral("-"));
    }
    if (perStruttura) {
        const int c = n + 1;
        cella(0, c, QStringLiteral("TOTALE"));
        cella(1, c, QString::number(stat_.TotElementi));
        cella(2, c, NumeroStatPGA("%1.1f", stat_.TotPercNV));
        cella(3, c, NumeroStatPGA("%1.1f", stat_.TotPercFragili));
        // The total has counts and percentages only; its three PGA rows get empty items.
        for (int r = 4; r < 7; ++r)
            cella(r, c, QString());
    }
    StringGrid1->setColumnWidth(0, 80);
}
