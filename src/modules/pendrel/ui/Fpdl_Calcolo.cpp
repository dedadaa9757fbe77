#include "modules/pendrel/ui/Fpdl_Calcolo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "modules/pendrel/pdl_class.h"

namespace pendrel {

TFpdl_Calcolo::TFpdl_Calcolo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Calcolo della struttura in corso..");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* riga = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    StaticText1_ = new QLabel;
    StaticText1_->setAlignment(Qt::AlignCenter);
    StaticText1_->setStyleSheet("QLabel { font-weight: bold; font-style: italic; color: #e07000; "
                                "background: #fff8dc; padding: 4px; }");
    StaticText1_->setMinimumWidth(440);
    StaticText1_->setWordWrap(true);
    Gauge1_ = new QProgressBar;
    Gauge1_->setRange(0, 100);
    Gauge1_->setFixedHeight(21);
    sinistra->addWidget(StaticText1_);
    sinistra->addWidget(Gauge1_);
    riga->addLayout(sinistra, 1);
    BitBtn1_ = new QPushButton("Termina");
    riga->addWidget(BitBtn1_);
    connect(BitBtn1_, &QPushButton::clicked, this, &QDialog::reject);
    Timer1_ = new QTimer(this);
    Timer1_->setSingleShot(true);
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &TFpdl_Calcolo::Esegui);
}

void TFpdl_Calcolo::AggiornaAvanzamento(int percento, const std::string& testo)
{
    Gauge1_->setValue(percento);
    StaticText1_->setText(QString::fromStdString(testo));
    QApplication::processEvents();
}

bool TFpdl_Calcolo::EseguiCalcolo(Tpdl_class& m, corlin::TDatiCalcoloSEF* c1, corlin::TDatiCalcoloSEF* c2,
                                  std::string& risString)
{
    TCalcoloSolaio c([this](int p, const std::string& t) { AggiornaAvanzamento(p, t); });
    riuscito_ = c.EseguiCalcolo(m, c1, c2, risString);
    setWindowTitle(QString::fromStdString(c.Titolo()));
    StaticText1_->setText(QString::fromStdString(riuscito_ || risString.empty() ? c.Stato() : risString));
    return riuscito_;
}

int TFpdl_Calcolo::Showmodal(Tpdl_class& m, corlin::TDatiCalcoloSEF* c1, corlin::TDatiCalcoloSEF* c2)
{
    Gauge1_->setValue(0);
    locClass_ = &m;
    locDatiC1_ = c1;
    locDatiC2_ = c2;
    Timer1_->start();
    return exec();
}

void TFpdl_Calcolo::Esegui()
{
    StaticText1_->clear();
    std::string ris;
    try {
        if (EseguiCalcolo(*locClass_, locDatiC1_, locDatiC2_, ris))
            accept();
    } catch (const std::exception& e) {
        StaticText1_->setText(QString::fromUtf8(e.what()));
    }
}

QString TFpdl_Calcolo::TestoStato() const { return StaticText1_->text(); }

} // namespace pendrel
