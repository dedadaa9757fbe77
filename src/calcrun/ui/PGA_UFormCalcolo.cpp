#include "calcrun/ui/PGA_UFormCalcolo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Flussi.h"

TPGA_FormCalcolo::TPGA_FormCalcolo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PGA_FormCalcolo"));
    setWindowTitle(QStringLiteral("Calcolo PGA"));
    resize(760, 520);
    auto* v = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    TBSalva = new QToolButton(barra);
    TBSalva->setText(QStringLiteral("Salva"));
    TBSalva->setToolTip(QStringLiteral("Salva il log in formato RTF"));
    TBSalva->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    barra->addWidget(TBSalva);
    v->addWidget(barra);
    Gauge1 = new QProgressBar(this);
    Gauge1->setRange(0, 200);
    Gauge2 = new QProgressBar(this);
    Gauge2->setRange(0, 100);
    v->addWidget(Gauge1);
    v->addWidget(Gauge2);
    Memo1 = new QTextEdit(this);
    Memo1->setReadOnly(true);
    v->addWidget(Memo1, 1);
    auto* h = new QHBoxLayout;
    Btn_Termina = new QPushButton(QStringLiteral("&Interrompi"), this);
    Btn_Chiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
    Btn_Continua = new QPushButton(QStringLiteral("C&ontinua"), this);
    Btn_Continua->setEnabled(false);
    h->addStretch(1);
    h->addWidget(Btn_Termina);
    h->addWidget(Btn_Continua);
    h->addWidget(Btn_Chiudi);
    h->addStretch(1);
    v->addLayout(h);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    TimerContinua = new QTimer(this);
    TimerContinua->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (motore_)
            motore_->Timer1Timer();
    });
    connect(TimerContinua, &QTimer::timeout, this, [this] {
        if (motore_)
            motore_->TimerContinuaTimer();
    });
    connect(Btn_Termina, &QPushButton::clicked, this, [this] {
        if (motore_)
            motore_->Btn_TerminaClick();
    });
    connect(Btn_Continua, &QPushButton::clicked, this, [this] {
        if (motore_)
            motore_->Btn_ContinuaClick();
    });
    connect(Btn_Chiudi, &QPushButton::clicked, this, [this] {
        // While a warning waits Chiudi answers it; once the run is over it
        // closes the window.
        if (!motore_ || motore_->finito)
            done(QDialog::Rejected);
        else
            motore_->Btn_ChiudiClick();
    });
    connect(TBSalva, &QToolButton::clicked, this, [this] { TBSalvaClick(); });
}

TPGA_FormCalcolo::~TPGA_FormCalcolo() = default;

void TPGA_FormCalcolo::Aggiorna()
{
    const auto& m = *motore_;
    // New lines are appended; a line rewritten in place (step counting)
    // replaces the last block.
    auto html = [](const calcrun::TRigaLogPGA& r) {
        QString t = QString::fromStdString(r.Testo).toHtmlEscaped();
        const QString col = QStringLiteral("#%1").arg(r.Colore, 6, 16, QLatin1Char('0'));
        return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
            .arg(col, r.Grassetto ? QStringLiteral("font-weight:bold;") : QString(), t);
    };
    if (m.Log.size() < righeMostrate_) {
        Memo1->clear();
        righeMostrate_ = 0;
    }
    if (righeMostrate_ > 0 && righeMostrate_ == m.Log.size()) {
        QTextCursor c = Memo1->textCursor();
        c.movePosition(QTextCursor::End);
        c.select(QTextCursor::BlockUnderCursor);
        c.removeSelectedText();
        Memo1->append(html(m.Log.back()));
    } else {
        for (std::size_t i = righeMostrate_; i < m.Log.size(); ++i)
            Memo1->append(html(m.Log[i]));
        righeMostrate_ = m.Log.size();
    }
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
    Gauge1->setValue(std::clamp(m.percentuale, 0, 200));
    const auto colora = [](QProgressBar* g, uint32_t colore, uint32_t& mostrato) {
        if (colore == mostrato)
            return;
        mostrato = colore;
        g->setStyleSheet(colore == 0 ? QString()
                                     : QStringLiteral("QProgressBar::chunk { background-color: #%1; }")
                                           .arg(colore, 6, 16, QLatin1Char('0')));
    };
    colora(Gauge1, m.ColoreGauge1, coloreGauge1_);
    colora(Gauge2, m.ColoreGauge2, coloreGauge2_);
    Btn_Termina->setEnabled(m.terminaAbilitato);
    Btn_Chiudi->setEnabled(m.chiudiAbilitato);
    Btn_Continua->setEnabled(m.continuaAbilitato);
    Btn_Continua->setText(QString::fromStdString(m.CaptionContinua()));
    if (m.continuaAbilitato) {
        if (!TimerContinua->isActive())
            TimerContinua->start();
    } else {
        TimerContinua->stop();
    }
}

bool TPGA_FormCalcolo::ShowModal(nubrel::TInputMovra& inputMovra, corlin::TDatiCalcoloSEF& DatiCalcolo,
                                 corlin::TDatiCalcoloPGA& DatiCalcoloPGA, const TCreaPassoPGA& creaPasso)
{
    calcrun::TVistaPGA vista;
    vista.PompaMessaggi = [] { QApplication::processEvents(QEventLoop::AllEvents, 50); };
    vista.Aggiorna = [this] { Aggiorna(); };
    motore_ = std::make_unique<calcrun::TMotoreCalcoloPGA>(inputMovra, DatiCalcolo, DatiCalcoloPGA, vista,
                                                            corlin::TPGA_CallbackPasso{});
    if (creaPasso) {
        // The step reads the assessment's preferences: a file damaged since
        // they were confirmed stops the run before it starts.
        try {
            motore_->ImpostaPasso(creaPasso(*motore_));
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
            return false;
        }
    }
    Btn_Termina->setEnabled(true);
    Btn_Chiudi->setEnabled(false);
    Timer1->start();
    exec();
    Timer1->stop();
    TimerContinua->stop();
    return motore_->riuscito;
}

void TPGA_FormCalcolo::reject()
{
    // Only Chiudi closes, and only once the run is over.
    if (motore_ && !motore_->finito)
        return;
    QDialog::reject();
}

void TPGA_FormCalcolo::TBSalvaClick()
{
    if (!motore_)
        return;
    const auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva log", {{"File RTF (*.rtf)", {"*.rtf"}}}, "Calcolo PGA.rtf");
    if (!f)
        return;
    std::filesystem::path p = *f;
    if (p.extension().empty())
        p += ".rtf";
    try {
        const std::string rtf = motore_->Rtf();
        vantor::SalvaFileSicuro(p, rtf.data(), rtf.size());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}
