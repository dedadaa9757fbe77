#include "checks/ui/UFormVerifiche.h"

#include "checks/global/UEquilibrioGlobaleModello.h"
#include "checks/ui/UFinestraEquilibrioGlobale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "checks/run/UEvidenziaElementiVer.h"
#include "checks/ui/UFormVerificheGiornaleDiBordo.h"
#include "checks/ui/UFrameVis3D.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormDock.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using checks::TTipoFaseVerifica;

namespace {

const char* NomeFaseFinestraVer(TTipoFaseVerifica f)
{
    switch (f) {
    case TTipoFaseVerifica::FaseVerCampateElev: return "Travi di elevazione";
    case TTipoFaseVerifica::FaseGerResPro: return "Gerarchia delle resistenze (progetto)";
    case TTipoFaseVerifica::FaseVerColonne: return "Colonne";
    case TTipoFaseVerifica::FaseVerCampateFond: return "Travi di fondazione";
    case TTipoFaseVerifica::FaseVerNodiStru: return "Nodi strutturali";
    case TTipoFaseVerifica::FaseGerResVer: return "Gerarchia delle resistenze (verifica)";
    case TTipoFaseVerifica::FaseVerNodiEsitoGlob: return "Esito dei nodi";
    case TTipoFaseVerifica::FaseVerPareti: return "Pareti";
    case TTipoFaseVerifica::FaseVerPlatee: return "Platee";
    case TTipoFaseVerifica::FaseVerSolai: return "Solai";
    case TTipoFaseVerifica::FaseVerBalconi: return "Balconi";
    case TTipoFaseVerifica::FaseVerPlinti: return "Plinti";
    case TTipoFaseVerifica::FaseTamponamenti: return "Tamponamenti";
    case TTipoFaseVerifica::FaseVolte: return "Volte";
    case TTipoFaseVerifica::FaseArchi: return "Archi";
    default: return "";
    }
}

} // namespace

TFormVerifiche::TFormVerifiche(QWidget* parent, nubrel::TInputMovra& modello, const std::string& base,
                               const std::string& fileCalcolo)
    : QDialog(parent), modello_(modello),
      motore_(std::make_unique<checks::TMotoreVerifiche>(modello, base, fileCalcolo))
{
    setObjectName(QStringLiteral("FormVerifiche"));
    setWindowTitle(QStringLiteral("Verifica Travi"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(1100, 650);
    auto* l = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("NxSplitter1"));

    TabellaFasi = new QTableWidget(static_cast<int>(checks::FasiVerifiche().size()), 8, split);
    TabellaFasi->setObjectName(QStringLiteral("TabellaFasi"));
    TabellaFasi->setHorizontalHeaderLabels({QStringLiteral("Fase"), QStringLiteral("Elementi"),
                                            QStringLiteral("Verificati"), QStringLiteral("Superati"),
                                            QStringLiteral("Falliti"), QStringLiteral("Non verificati"),
                                            QStringLiteral("Senza verifica"), QStringLiteral("Note")});
    TabellaFasi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabellaFasi->setSelectionMode(QAbstractItemView::NoSelection);
    TabellaFasi->verticalHeader()->setVisible(false);
    // Every column as wide as its caption or its widest figure, the notes
    // taking what is left: stretched to the splitter's share, the captions
    // of the counts were cut ("Non verificat"); a narrow pane scrolls instead.
    TabellaFasi->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TabellaFasi->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < TabellaFasi->rowCount(); ++r) {
        TabellaFasi->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8(
                                       NomeFaseFinestraVer(checks::FasiVerifiche()[static_cast<std::size_t>(r)].Fase))));
        for (int c = 1; c < 7; ++c) {
            auto* it = new QTableWidgetItem(QString());
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TabellaFasi->setItem(r, c, it);
        }
        TabellaFasi->setItem(r, 7, new QTableWidgetItem(QString()));
    }
    giornaleForm_ = new TFormVerificheGiornaleDiBordo(split);
    giornaleForm_->Collega(giornale_);
    giornaleForm_->ImpostaAgganciato(true);
    // The element a line of the log speaks of opens in its result window,
    // docked beside the others in the results frame: a window of this
    // modal window's own, so that it takes the user's input.
    DockRisultati = new TFormDock(this);
    DockRisultati->setObjectName(QStringLiteral("DockRisultati"));
    giornaleForm_->ApriElemento = [this, base](int famiglia, int64_t indice) {
        ::MostraRisultatiElemento(static_cast<checks::TFamigliaVerifica>(famiglia), static_cast<int>(indice), base,
                                  modello_, DockRisultati->PanelDock);
    };
    // The result windows opened from the log go with this window: out of
    // the frame, put away, free for the next caller.
    connect(this, &QDialog::finished, this, [this] {
        while (DockRisultati->PanelDock->count() > 0) {
            QWidget* w = DockRisultati->PanelDock->widget(0);
            w->hide();
            w->setParent(nullptr);
        }
        DockRisultati->hide();
    });
    giornaleForm_->setMinimumWidth(280);
    auto* sinistra = new QSplitter(Qt::Vertical, split);
    sinistra->setObjectName(QStringLiteral("NxSplitter2"));
    sinistra->addWidget(TabellaFasi);
    FrameVis3D1 = new TFrameVis3D(sinistra);
    FrameVis3D1->setMinimumHeight(220);
    FrameVis3D1->InputMovra = &modello_;
    FrameVis3D1->Base = base;
    auto& st = FrameVis3D1->Stato;
    st.VisColVer = true;
    st.VisPareti = st.VisPlatee = st.VisSolai = st.VisBalconi = st.VisPlinti = st.VisTamponamenti = st.VisNodiStru =
        st.VisVolte = true;
    FrameVis3D1->VisualizzaComandi();
    sinistra->addWidget(FrameVis3D1);
    sinistra->setStretchFactor(0, 1);
    sinistra->setStretchFactor(1, 2);
    split->addWidget(sinistra);
    split->addWidget(giornaleForm_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    l->addWidget(split, 1);

    auto* basso = new QHBoxLayout;
    StaticText1 = new QLabel(QStringLiteral("Elemento"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameShape(QFrame::Panel);
    StaticText1->setFrameShadow(QFrame::Sunken);
    QFont grassetto = StaticText1->font();
    grassetto.setBold(true);
    StaticText1->setFont(grassetto);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Button2 = new QPushButton(QStringLiteral("Avvia"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button5 = new QPushButton(QStringLiteral("Chiudi"), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button2->setAutoDefault(false);
    Button5->setAutoDefault(false);
    basso->addWidget(StaticText1, 1);
    basso->addWidget(Gauge1, 1);
    basso->addWidget(Button2);
    basso->addWidget(Button5);
    l->addLayout(basso);
    ColoreGauge(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

    auto& m = *motore_;
    m.Giornale = &giornale_;
    m.Vista.Titolo = [this](const std::string& t) { setWindowTitle(QString::fromStdString(t)); };
    m.Vista.InizioFase = [this](TTipoFaseVerifica f, int n) {
        // The first element of a phase is shown as it comes.
        ultimoElementoMostrato_.invalidate();
        ColoreGauge(false);
        Gauge1->setRange(0, std::max(n, 1));
        Gauge1->setValue(0);
        Gauge1->setVisible(true);
        StaticText1->setVisible(true);
        const int r = RigaFase(f);
        if (r >= 0) {
            TabellaFasi->item(r, 1)->setText(QString::number(n));
            TabellaFasi->scrollToItem(TabellaFasi->item(r, 0));
            QFont fo = TabellaFasi->item(r, 0)->font();
            fo.setBold(true);
            TabellaFasi->item(r, 0)->setFont(fo);
        }
    };
    // The element in hand shown some 25 times a second, not at each one: on
    // a large building the label's new size (the window laid out again) and
    // the gauge's repaint, at every one of thousands of elements, held the
    // caller's thread longer than writing back the records the workers wait
    // on. The phase's counts and the colours of the model are not touched.
    m.Vista.Elemento = [this](int n, const std::string& riga) {
        if (ultimoElementoMostrato_.isValid() && ultimoElementoMostrato_.elapsed() < IntervalloElementoMs)
            return;
        ultimoElementoMostrato_.start();
        Gauge1->setValue(n);
        StaticText1->setText(QString::fromStdString(riga));
    };
    m.Vista.GaugeRosso = [this] { ColoreGauge(true); };
    m.Vista.FineFase = [this](TTipoFaseVerifica f, const checks::TContatoriVerifiche& c) {
        const int r = RigaFase(f);
        if (r >= 0) {
            auto* it0 = TabellaFasi->item(r, 0);
            QFont fo = it0->font();
            fo.setBold(false);
            it0->setFont(fo);
            // The elements of the phase (the beam phases share one file).
            TabellaFasi->item(r, 1)->setText(QString::number(c.Elementi));
            TabellaFasi->item(r, 2)->setText(QString::number(c.Verificati));
            TabellaFasi->item(r, 3)->setText(QString::number(c.Superati));
            TabellaFasi->item(r, 4)->setText(QString::number(c.Falliti));
            TabellaFasi->item(r, 5)->setText(QString::number(c.NonVerificati));
            // Asked no check by the code (the joints with no column below).
            TabellaFasi->item(r, 6)->setText(QString::number(c.NonRichiesti));
            // Vaults and arches fail with no check made: the row says so.
            const bool senzaVerifica = f == TTipoFaseVerifica::FaseVolte || f == TTipoFaseVerifica::FaseArchi;
            TabellaFasi->item(r, 7)->setText(senzaVerifica && c.Falliti > 0
                                                 ? QString::fromUtf8(checks::MotivoVolteArchi)
                                                 : QString());
            const QColor colore = c.Falliti > 0 || c.NonVerificati > 0 ? QColor(255, 0, 0)
                                  : c.Elementi > 0                   ? QColor(0, 128, 0)
                                                                     : QColor(128, 128, 128);
            it0->setForeground(colore);
        }
        Gauge1->setVisible(false);
        StaticText1->setText(QString());
    };
    // Each element takes the colour of its outcome as its check ends; a
    // failure in one phase is not undone by a pass in a later one (a joint
    // checked again by the capacity design keeps its worst outcome).
    // The view's own hook, so that a host's DopoElemento leaves it in place.
    m.Vista.EsitoElemento = [this](TTipoFaseVerifica f, int indice, const checks::TRisultatoElemento& r) {
        using checks::TEsitoElemento;
        const auto t = checks::TipoElemDellaFase(f);
        if (t == checks::TEVR_Nessuno2 || indice < 0)
            return;
        checkdata::TEsitoVerifica e = checkdata::EV_None;
        if (r.Esito == TEsitoElemento::Superato)
            e = checkdata::EV_OK;
        else if (r.Esito == TEsitoElemento::Fallito)
            e = checkdata::EV_KO;
        else
            return;
        auto& a = FrameVis3D1->Stato.RisVer[static_cast<std::size_t>(t)];
        const auto n = static_cast<std::size_t>(indice) + 1;
        if (n >= a.size() || a[n] == checkdata::EV_KO)
            return;
        a[n] = e;
        FrameVis3D1->RidisegnaDifferito();
    };
    // The element in hand lit in the model, only while the window shows
    // (as it is written back: the checks of a batch run together).
    m.DopoElementoRecord = [this](TTipoFaseVerifica f, int indice, const checks::TRisultatoElemento&,
                                  const checks::TRecordElementoVer& rec) {
        // A joint's box, drawn from its record as written.
        if (const auto* const* nodo = std::get_if<const checkdata::TNodoStru*>(&rec); nodo && *nodo && indice >= 0) {
            auto& g = FrameVis3D1->GiuntiCorsa;
            if (g.size() <= static_cast<std::size_t>(indice))
                g.resize(static_cast<std::size_t>(indice) + 1);
            g[static_cast<std::size_t>(indice)] = checks::GiuntoScenaVisVer(**nodo, indice + 1);
        }
        if (!isVisible())
            return;
        const auto e = checks::EvidenziaElementi(f, indice, rec);
        checks::TDefElemsSelez sel;
        for (const auto& x : e.Elementi)
            sel.push_back({static_cast<checks::TTipoElemVisRisultati>(x.Tipo), x.Num});
        FrameVis3D1->Selez_Elementi(e.Piano, sel);
        FrameVis3D1->RidisegnaDifferito();
    };
    // The window's events handled after an element at most every 10 ms: a
    // hundred times a second keeps "Sospendi" and the view as quick to
    // answer, without a pass of the event loop at each of thousands of
    // elements on the caller's thread.
    m.Vista.ElaboraMessaggi = [this] {
        if (ultimiMessaggi_.isValid() && ultimiMessaggi_.elapsed() < IntervalloMessaggiMs)
            return;
        ultimiMessaggi_.start();
        QApplication::processEvents();
    };
    m.Vista.EquilibrioGlobale = [this](const checks::TEsitoEquilibrioGlobale& e, bool scor, bool breve, bool rib) {
        TFormRisScor_Rib f(this);
        return f.ShowModal(false, scor, breve, rib, e.dati.scorrimentoLungo, e.dati.scorrimentoBreve,
                           e.dati.ribaltamento) != TFormRisScor_Rib::mrCancel;
    };
}

TFormVerifiche::~TFormVerifiche()
{
    if (giornaleForm_)
        giornaleForm_->Scollega();
}

int TFormVerifiche::RigaFase(TTipoFaseVerifica f) const
{
    const auto& fasi = checks::FasiVerifiche();
    for (std::size_t i = 0; i < fasi.size(); ++i)
        if (fasi[i].Fase == f)
            return static_cast<int>(i);
    return -1;
}

void TFormVerifiche::ColoreGauge(bool rosso)
{
    Gauge1->setStyleSheet(rosso ? QStringLiteral("QProgressBar::chunk { background-color: rgb(255,0,0); }")
                                : QStringLiteral("QProgressBar::chunk { background-color: rgb(0,255,0); }"));
    Gauge1->setProperty("rosso", rosso);
}

int TFormVerifiche::ShowModal()
{
    exec();
    return motore_->Interrompi || !erroreAvvio_.empty() ? 2 : 1;
}

void TFormVerifiche::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (PrimaEsecuzioneAutomaticaEseguita || Timer1->isActive())
        return;
    FrameVis3D1->AzzeraRisultatiVerifiche();
    FrameVis3D1->Attiva3D();
    giornale_.Inizializza();
    motore_->Interrompi = false;
    Button2->setText(QStringLiteral("Riavvia"));
    Timer1->start();
}

void TFormVerifiche::Timer1Timer()
{
    QApplication::processEvents();
    if (!PrimaEsecuzioneAutomaticaEseguita) {
        PrimaEsecuzioneAutomaticaEseguita = true;
        // A model checked before: the first run counts what is stored and
        // stops at the first element still to be checked.
        motore_->CercaPrimoElementoDaVerificare = motore_->EsitoVerificheGlob != checks::EVG_Nessuno;
        Timer1->stop();
        Button2Click();
        motore_->CercaPrimoElementoDaVerificare = false;
        Timer1->setInterval(1000);
        if (isVisible())
            Timer1->start();
    }
}

void TFormVerifiche::Button2Click()
{
    if (Button2->text() != QStringLiteral("Riavvia")) {
        // A run is going on: it stops after the elements in hand.
        motore_->Interrompi = true;
        Button2->setText(QStringLiteral("Riavvia"));
        return;
    }
    const bool salta = modello_.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche != 0;
    Button2->setText(QStringLiteral("Sospendi"));
    erroreAvvio_.clear();
    inCorso_ = true;
    bool completa = false;
    // Every outcome of the view waits for this run's, and so do the joints.
    FrameVis3D1->GiuntiCorsa.clear();
    FrameVis3D1->AzzeraRisultatiVerifiche();
    FrameVis3D1->Ridisegna();
    // The elements lit while the run had them in hand: the view's own
    // choice comes back when it ends.
    const int telaio = FrameVis3D1->Stato.NumTel, piano = FrameVis3D1->Stato.NumPiano;
    const auto scelti = FrameVis3D1->Stato.Selezionati;
    try {
        completa = motore_->Esegui(salta);
    } catch (const std::exception& e) {
        // Nothing was written: the log says why.
        erroreAvvio_ = e.what();
        motore_->Interrompi = true;
        giornale_.Inizializza();
        giornale_.VisualizzaTitolo(erroreAvvio_, checks::ColoreGiornaleErrore);
        giornale_.RigaVuota();
        giornale_.VisualizzaTitolo("VERIFICHE INTERROTTE!", checks::ColoreGiornaleErrore);
    }
    inCorso_ = false;
    FrameVis3D1->Stato.NumTel = telaio;
    FrameVis3D1->Stato.NumPiano = piano;
    FrameVis3D1->Stato.Selezionati = scelti;
    FrameVis3D1->Ridisegna();
    Gauge1->setVisible(false);
    StaticText1->setText(QString());
    // A completed run cannot be restarted.
    if (completa)
        Button2->setVisible(false);
    if (giornaleForm_)
        giornaleForm_->Posiziona_A_Fine_Pagina();
    Button2->setText(QStringLiteral("Riavvia"));
}

void TFormVerifiche::Button5Click()
{
    if (Button2->text() != QStringLiteral("Riavvia")) {
        motore_->Interrompi = true;
        Button2->setText(QStringLiteral("Riavvia"));
    }
    QApplication::processEvents();
    close();
}

void TFormVerifiche::closeEvent(QCloseEvent* e)
{
    // Closing with the window's own button during a run does nothing.
    if (Button2->text() == QStringLiteral("Sospendi")) {
        e->ignore();
        return;
    }
    Timer1->stop();
    QDialog::closeEvent(e);
    done(motore_->Interrompi || !erroreAvvio_.empty() ? 2 : 1);
}

void TFormVerifiche::reject()
{
    // Escape goes through the same rule as the close button.
    if (Button2->text() == QStringLiteral("Sospendi"))
        return;
    close();
}
