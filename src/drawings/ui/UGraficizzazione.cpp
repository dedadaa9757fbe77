#include "drawings/ui/UGraficizzazione.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "drawings/UFasePlinti.h"
#include "drawings/UFaseTraviAccoppiamento.h"
#include "drawings/UGenerazioneTavole.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UElencoTavole.h"
#include "drawings/editor/URipristinoArmature.h"
#include "drawings/ui/UFormManipolazionePilastrate.h"
#include "drawings/ui/UFormManipolazioneTravate.h"
#include "platform/vantor/Dialoghi.h"
#include "drawings/ui/UFormPreferenzeOutPutGraficizzazione.h"
#include "drawings/ui/UFormPreferenzeGraficizzazione.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"

namespace drawings {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TFormGraficizzazione::TFormGraficizzazione(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Graficizzazione"));
    if (kestra::VectorDrawInstallato()) {
        vd_ = std::make_unique<kestra::TDXFReaderD_vd>();
        ImpostaControllo(contesto_, TControlloDxf(*vd_));
    } else {
        gr_ = std::make_unique<vantor::TDXFReaderD>();
        ImpostaControllo(contesto_, TControlloDxf(*gr_));
    }

    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(4, 4, 4, 0);
    auto* centro = new QHBoxLayout;
    radice->addLayout(centro, 1);

    auto* sinistra = new QVBoxLayout;
    centro->addLayout(sinistra);
    CB_Piano = new QComboBox(this);
    sinistra->addWidget(CB_Piano);
    LabelStato = new QLabel(this);
    LabelStato->setWordWrap(true);
    LabelStato->setStyleSheet(QStringLiteral("color: #b00000"));
    LabelStato->hide();
    sinistra->addWidget(LabelStato);
    ListBox1 = new QListWidget(this);
    ListBox1->setMaximumWidth(220);
    sinistra->addWidget(ListBox1, 1);
    Button1 = new QPushButton(QStringLiteral("Preferenze"), this);
    Button2 = new QPushButton(QStringLiteral("Modifica Travata"), this);
    Button5 = new QPushButton(QStringLiteral("Ripristina Travata"), this);
    Button4 = new QPushButton(QStringLiteral("Gestione Testata"), this);
    for (auto* b : {Button1, Button2, Button5, Button4})
        sinistra->addWidget(b);

    auto* destra = new QVBoxLayout;
    centro->addLayout(destra, 1);
    auto* barra = new QHBoxLayout;
    destra->addLayout(barra);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setArrowType(Qt::LeftArrow);
    SpeedButton1->setToolTip(QStringLiteral("Elemento precedente (O)"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setArrowType(Qt::RightArrow);
    SpeedButton2->setToolTip(QStringLiteral("Elemento successivo (P)"));
    CB_Elem_Corr = new QComboBox(this);
    CB_Elem_Corr->setMinimumWidth(220);
    Button3 = new QPushButton(QStringLiteral("Genera Tavole per Dxf e/o Stampa"), this);
    Button8 = new QPushButton(QStringLiteral("Chiudi"), this);
    barra->addWidget(SpeedButton1);
    barra->addWidget(CB_Elem_Corr);
    barra->addWidget(SpeedButton2);
    barra->addStretch(1);
    barra->addWidget(Button3);
    barra->addWidget(Button8);
    Anteprima = new TAnteprimaDisegno(this);
    destra->addWidget(Anteprima, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    radice->addWidget(StatusBar1);
    resize(1100, 720);
    ImpostaTestiFinestra();

    // The second back-end's title-block manager only.
    Button4->setVisible(vd_ != nullptr);
    // The title-block manager comes with the sheets.
    Button4->setEnabled(false);
    dispatcher_.Avanzamento = [this](const std::string& t) { Attenz(t); };
    FormOpzioni = new TFormPreferenzeOutPutGraficizzazione(this);
    GeneraTavole = [](TFormGraficizzazione& f) { f.GeneraTavoleDxf(); };
    MostraElencoTavole = [this](const TEsitoGenerazione& e) {
        TFLegdxf l(e, this);
        l.exec();
    };
    Button2->setEnabled(false);
    Button5->setEnabled(false);

    connect(CB_Piano, &QComboBox::currentIndexChanged, this, [this] { CB_PianoChange(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // The phase list is not changed by typing.
    ListBox1->installEventFilter(this);
    connect(CB_Elem_Corr, &QComboBox::activated, this, [this] { CB_Elem_CorrChange(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ElementoPrecedente(false); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ElementoSuccessivo(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { Preferenze(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button8, &QPushButton::clicked, this, &QDialog::accept);
    // The preview's layers back to the table's colours and weights.
    Anteprima->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* ripristina = new QAction(QStringLiteral("Ripristina colori e spessori predefiniti dei livelli"), Anteprima);
    Anteprima->addAction(ripristina);
    connect(ripristina, &QAction::triggered, this, [this] { RipristinaLivelli(); });
}

void TFormGraficizzazione::ImpostaTestiFinestra()
{
    setWindowTitle(QStringLiteral("Graficizzazione"));
    Button3->setText(QStringLiteral("Genera Tavole per Dxf e/o Stampa"));
    Button8->setText(QStringLiteral("Chiudi"));
    Button1->setText(QStringLiteral("Preferenze"));
    Button2->setText(QStringLiteral("Modifica Travata"));
    Button5->setText(QStringLiteral("Ripristina Travata"));
    Button4->setText(QStringLiteral("Gestione Testata"));
}

void TFormGraficizzazione::CB_PianoChange()
{
    if (!riempimento_)
        AggiornaElencoFasi();
}

void TFormGraficizzazione::ListBox1Click()
{
    const int i = ListBox1->currentRow();
    if (i < 0 || i >= static_cast<int>(FasiElencate().size()))
        return;
    contesto_.FaseDisegnoCorrente = FasiElencate()[static_cast<std::size_t>(i)];
    AggiornaElementiFase();
    DisegnaElementoCorrente(false);
}

void TFormGraficizzazione::CB_Elem_CorrChange() { DisegnaElementoCorrente(false); }

void TFormGraficizzazione::Button3Click()
{
    if (!GeneraTavole)
        return;
    const int piano = CB_Piano->currentIndex(), fase = ListBox1->currentRow(), elem = CB_Elem_Corr->currentIndex();
    contesto_.GenerazioneTavoleInCorso = true;
    try {
        GeneraTavole(*this);
    } catch (const std::exception& e) {
        Errore(e.what());
    }
    contesto_.GenerazioneTavoleInCorso = false;
    // The run went through every phase and element, the window's phase
    // among them: the preview goes back to the storey, phase and element
    // the engineer had chosen, with their lists read again (the run may
    // have prepared the drawing data anew), never the run's last drawing.
    riempimento_ = true;
    CB_Piano->setCurrentIndex(piano);
    riempimento_ = false;
    AggiornaElencoFasi(false);
    if (fase >= 0 && fase < ListBox1->count()) {
        ListBox1->setCurrentRow(fase);
        contesto_.FaseDisegnoCorrente = FasiElencate()[static_cast<std::size_t>(fase)];
        AggiornaElementiFase();
        if (elem >= 0 && elem < CB_Elem_Corr->count())
            CB_Elem_Corr->setCurrentIndex(elem);
    }
    DisegnaElementoCorrente(false);
}

bool TFormGraficizzazione::GeneraTavoleDxf()
{
    const TFontiElenchi fonti = Fonti();
    TTagFaseDisegno fasi;
    TAlberoOutput albero;
    try {
        fasi = ElencoFasi(tipoVis_, fonti, TuttiIPiani);
        albero = CreaAlberoOutput(fasi, fonti);
    } catch (const std::exception& e) {
        Errore(e.what());
        return false;
    }
    const std::filesystem::path archivio = Archivio.empty() ? base_ : Archivio;
    std::filesystem::path cartella = CartellaTavole.empty() ? CartellaTavolePredefinita(archivio) : CartellaTavole;
    auto& pref = *contesto_.Pref;
    // Cancel: nothing deleted, nothing written.
    if (FormOpzioni->showModal(fasi, vd_ != nullptr, pref, albero, cartella) != 1)
        return false;
    CartellaTavole = cartella;
    TGeneratoreTavole g(*this, dispatcher_);
    g.Modello = modello_;
    g.Fonti = fonti;
    g.TipoVisualizzazione = tipoVis_;
    if (modello_)
        for (int j = 0; j <= modello_->DatiGenModello.StrutturaDatiGenerali.NumPiani; ++j)
            g.NomiPiani.push_back(modello_->DatiGenModello.getNomePiano(j));
    // The run can be stopped after the element being drawn.
    QProgressDialog avanzamento(QStringLiteral("Generazione tavole in corso..."), QStringLiteral("Interrompi"), 0, 0,
                                this);
    avanzamento.setWindowTitle(QStringLiteral("Genera Tavole"));
    avanzamento.setWindowModality(Qt::WindowModal);
    avanzamento.setMinimumDuration(0);
    // The window follows the run some twenty times a second: redrawn for
    // each of thousands of elements it took a tenth of the run. The last
    // (empty) text always goes through.
    std::chrono::steady_clock::time_point ultimo{};
    g.Avanzamento = [this, &g, &avanzamento, &ultimo](const std::string& t) {
        const auto ora = std::chrono::steady_clock::now();
        if (!t.empty() && ora - ultimo < std::chrono::milliseconds(50))
            return;
        ultimo = ora;
        Attenz(t);
        avanzamento.setLabelText(Q(t));
        QCoreApplication::processEvents();
        if (avanzamento.wasCanceled())
            g.Interrompi();
    };
    TUscitaTavole u;
    u.PathDxf = cartella;
    u.CodDxf = archivio.stem().string();
    u.Archivio = archivio;
    UltimoEsito = std::make_shared<TEsitoGenerazione>(g.GeneraTavole(albero, u));
    avanzamento.reset();
    StatusBar1->showMessage(Q(UltimoEsito->FasiFallite.empty()
                                  ? "Tavole generate: " + std::to_string(UltimoEsito->File.size())
                                  : "Tavole generate con errori in " +
                                        std::to_string(UltimoEsito->FasiFallite.size()) + " fasi"));
    if (MostraElencoTavole)
        MostraElencoTavole(*UltimoEsito);
    return true;
}

bool TFormGraficizzazione::eventFilter(QObject* o, QEvent* e)
{
    // ListBox1KeyPress: a typed character would pick a phase by its caption.
    if (o == ListBox1 && e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty() &&
        static_cast<QKeyEvent*>(e)->text().at(0).isPrint()) {
        FormKeyDown(static_cast<QKeyEvent*>(e)->key());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormGraficizzazione::RipristinaLivelli()
{
    RipristinaLivelliDisegno(gr_ ? gr_->Disegno() : vd_->Disegno(), *contesto_.Pref);
    MostraAnteprima();
}

TFormGraficizzazione::~TFormGraficizzazione() = default;

TFontiElenchi TFormGraficizzazione::Fonti() const
{
    TFontiElenchi f;
    f.Base = base_;
    f.VectorDraw = vd_ != nullptr;
    f.UltimoPiano = modello_ ? modello_->DatiGenModello.StrutturaDatiGenerali.NumPiani : 0;
    f.Modello = modello_;
    return f;
}

void TFormGraficizzazione::Errore(const std::string& testo)
{
    StatusBar1->showMessage(Q(testo));
    // Through the program's dialogs, as the editors' messages: a run without
    // a window (a script, a test) gets the text instead of a box no one can
    // close.
    vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Avviso);
}

void TFormGraficizzazione::Attenz(const std::string& testo)
{
    StatusBar1->showMessage(Q(testo));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormGraficizzazione::Titolo(const std::string& testo)
{
    setWindowTitle(Q(testo));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormGraficizzazione::Prepara(nubrel::TInputMovra& modello, int tipoVisualizzazione,
                                   corlin::TDatiCalcoloSEF* calcolo, const std::filesystem::path& base)
{
    modello_ = &modello;
    dispatcher_.Modello = &modello;
    calcolo_ = calcolo;
    // The plinth sheets print the materials of the model's plinth types.
    ImpostaModelloDisegnoPlinti(&modello);
    base_ = base;
    tipoVis_ = tipoVisualizzazione;
    FlagModificheInterattive = false;
    UltimoEsito.reset();
    setWindowTitle(QCoreApplication::applicationName() + QStringLiteral(" - Graficizzazione"));
    StatusBar1->clearMessage();
    // A failed preparation leaves result files of an earlier state: the
    // lists still show them, marked as not up to date.
    ListeAggiornate = true;
    try {
        checkdata::ImpostaNomeFileTmp(base_);
        PreparaDatiDisegni(modello, calcolo, false);
    } catch (const std::exception& e) {
        ListeAggiornate = false;
        Errore(std::string("Preparazione dei dati di disegno non riuscita: ") + e.what());
    }
    LabelStato->setText(QStringLiteral("Elenchi non aggiornati: i disegni mostrano i file di un calcolo o di "
                                       "verifiche precedenti."));
    LabelStato->setVisible(!ListeAggiornate);
    riempimento_ = true;
    CB_Piano->clear();
    CB_Piano->addItem(QStringLiteral("Tutti i piani"));
    const auto& dg = modello.DatiGenModello;
    for (int j = 0; j <= dg.StrutturaDatiGenerali.NumPiani; ++j)
        CB_Piano->addItem(Q(dg.getNomePiano(j)));
    CB_Piano->setCurrentIndex(0);
    riempimento_ = false;
    contesto_.GenerazioneTavoleInCorso = false;
    AggiornaElencoFasi();
}

int TFormGraficizzazione::ShowModal(nubrel::TInputMovra& modello, int tipoVisualizzazione,
                                    corlin::TDatiCalcoloSEF* calcolo, const std::filesystem::path& base)
{
    Prepara(modello, tipoVisualizzazione, calcolo, base);
    return exec();
}

void TFormGraficizzazione::AggiornaElencoFasi() { AggiornaElencoFasi(true); }

void TFormGraficizzazione::AggiornaElencoFasi(bool disegna)
{
    riempimento_ = true;
    ListBox1->clear();
    contesto_.FasiElencoDisegni.clear();
    const int piano = CB_Piano->currentIndex() <= 0 ? TuttiIPiani : CB_Piano->currentIndex() - 1;
    try {
        contesto_.FasiElencoDisegni = ElencoFasi(tipoVis_, Fonti(), piano);
    } catch (const std::exception& e) {
        riempimento_ = false;
        Errore(e.what());
        return;
    }
    for (TFaseDisegno f : FasiElencate())
        ListBox1->addItem(Q(DidascaliaFase(f)));
    if (ListBox1->count() > 0) {
        ListBox1->setCurrentRow(0);
        contesto_.FaseDisegnoCorrente = FasiElencate().front();
    } else {
        StatusBar1->showMessage(QStringLiteral("Nessun disegno da mostrare per questa scelta."));
    }
    riempimento_ = false;
    AggiornaElementiFase();
    if (disegna)
        DisegnaElementoCorrente(false);
}

void TFormGraficizzazione::AggiornaElementiFase()
{
    riempimento_ = true;
    CB_Elem_Corr->clear();
    elenco_ = {};
    const int piano = CB_Piano->currentIndex() <= 0 ? TuttiIPiani : CB_Piano->currentIndex() - 1;
    if (ListBox1->currentRow() >= 0) {
        try {
            elenco_ = CreaElencoElementi(contesto_.FaseDisegnoCorrente, Fonti(), piano);
        } catch (const std::exception& e) {
            Errore(e.what());
        }
    }
    for (const auto& d : elenco_.Didascalie)
        CB_Elem_Corr->addItem(Q(d));
    if (CB_Elem_Corr->count() > 0)
        CB_Elem_Corr->setCurrentIndex(0);
    riempimento_ = false;
    const auto f = contesto_.FaseDisegnoCorrente;
    if (ListBox1->currentRow() >= 0 && f == Fase_Travata) {
        Button2->setText(QStringLiteral("Modifica Travata"));
        Button5->setText(QStringLiteral("Ripristina Travata"));
    } else if (ListBox1->currentRow() >= 0 && f == Fase_Pilastrata) {
        Button2->setText(QStringLiteral("Modifica Pilastrata"));
        Button5->setText(QStringLiteral("Ripristina Pilastrata"));
    } else {
        Button2->setText(QStringLiteral("Modifica"));
        Button5->setText(QStringLiteral("Ripristina"));
    }
    // The rebar editors on a designed building, in their phases.
    const bool fase = ListBox1->currentRow() >= 0 && (f == Fase_Travata || f == Fase_Pilastrata) &&
                      CB_Elem_Corr->count() > 0;
    const std::string motivo = fase ? MotivoModificheNonAmmesse() : std::string();
    for (auto* b : {Button2, Button5}) {
        b->setEnabled(fase && motivo.empty());
        b->setToolTip(Q(motivo));
    }
    Button3->setEnabled(GeneraTavole != nullptr);
}

void TFormGraficizzazione::MostraAnteprima()
{
    if (gr_)
        Anteprima->Mostra(gr_->Disegno());
    else if (vd_)
        Anteprima->Mostra(vd_->Disegno());
}

void TFormGraficizzazione::DisegnaElementoCorrente(bool Tavola)
{
    if (dispatcher_.GenerazioneDisegnoInEsecuzione())
        return;
    const int i = CB_Elem_Corr->currentIndex();
    if (ListBox1->currentRow() < 0 || i < 0 || i >= elenco_.NumTotElem()) {
        ClsVid();
        MostraAnteprima();
        return;
    }
    ElemCorr = i;
    const TEsitoDisegno esito = dispatcher_.DisegnaElemento(contesto_.FaseDisegnoCorrente,
                                                            elenco_.ListaIndici[static_cast<std::size_t>(i)], Tavola,
                                                            tipoVis_, base_, *this);
    MostraAnteprima();
    switch (esito) {
    case TEsitoDisegno::ElementoNonPresente: {
        const std::string m = dispatcher_.Messaggio();
        Errore(m);
        // The lists read again, the drawing left empty: the element that
        // is gone is not asked for again.
        AggiornaElencoFasi(false);
        StatusBar1->showMessage(Q(m));
        break;
    }
    case TEsitoDisegno::Errore: Errore(dispatcher_.Messaggio()); break;
    default: break;
    }
}

void TFormGraficizzazione::ElementoSuccessivo(bool Tavola)
{
    if (CB_Elem_Corr->currentIndex() + 1 < CB_Elem_Corr->count()) {
        CB_Elem_Corr->setCurrentIndex(CB_Elem_Corr->currentIndex() + 1);
    } else {
        int r = ListBox1->currentRow();
        do {
            if (r + 1 >= ListBox1->count())
                return;
            ++r;
            ListBox1->setCurrentRow(r);
            contesto_.FaseDisegnoCorrente = FasiElencate()[static_cast<std::size_t>(r)];
            AggiornaElementiFase();
        } while (CB_Elem_Corr->count() == 0);
    }
    DisegnaElementoCorrente(Tavola);
}

void TFormGraficizzazione::ElementoPrecedente(bool Tavola)
{
    if (CB_Elem_Corr->currentIndex() > 0) {
        CB_Elem_Corr->setCurrentIndex(CB_Elem_Corr->currentIndex() - 1);
    } else {
        int r = ListBox1->currentRow();
        do {
            if (r <= 0)
                return;
            --r;
            ListBox1->setCurrentRow(r);
            contesto_.FaseDisegnoCorrente = FasiElencate()[static_cast<std::size_t>(r)];
            AggiornaElementiFase();
        } while (CB_Elem_Corr->count() == 0);
        CB_Elem_Corr->setCurrentIndex(CB_Elem_Corr->count() - 1);
    }
    DisegnaElementoCorrente(Tavola);
}

void TFormGraficizzazione::Preferenze()
{
    auto& p = *contesto_.Pref;
    TFormPreferenzeGraficizzazione d(p, this);
    if (d.exec() != QDialog::Accepted)
        return;
    // Before the lists are read again: the layers the preview now holds.
    if (modello_) {
        try {
            PreparaDatiDisegni(*modello_, calcolo_, d.FlagModifiche);
            ListeAggiornate = true;
        } catch (const std::exception& e) {
            ListeAggiornate = false;
            Errore(std::string("Preparazione dei dati di disegno non riuscita: ") + e.what());
        }
        LabelStato->setVisible(!ListeAggiornate);
    }
    AggiornaElementiFase();
    DisegnaElementoCorrente(false);
}

bool TFormGraficizzazione::FormKeyDown(int tasto)
{
    switch (tasto) {
    case Qt::Key_C: DisegnaElementoCorrente(false); return true;
    case Qt::Key_O: ElementoPrecedente(false); return true;
    case Qt::Key_P: ElementoSuccessivo(false); return true;
    default: return false;
    }
}

void TFormGraficizzazione::keyPressEvent(QKeyEvent* e)
{
    if (!FormKeyDown(e->key()))
        QDialog::keyPressEvent(e);
}

std::string TFormGraficizzazione::MotivoModificheNonAmmesse() const
{
    if (modello_ && modello_->DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                        nubrel::TTipoCalcoloIndicatore::Progetto)
        return "Edificio esistente in valutazione: le armature sono quelle rilevate e non si modificano né si "
               "ripristinano dalla graficizzazione";
    return {};
}

void TFormGraficizzazione::Button2Click()
{
    const int i = CB_Elem_Corr->currentIndex();
    if (!modello_ || (FaseCorrente() != Fase_Travata && FaseCorrente() != Fase_Pilastrata) || i < 0 ||
        i >= elenco_.NumTotElem())
        return;
    if (const auto m = MotivoModificheNonAmmesse(); !m.empty()) {
        vantor::dialoghi().Messaggio(m, vantor::TTipoMessaggio::Avviso);
        return;
    }
    if (FaseCorrente() == Fase_Pilastrata) {
        if (!base_.empty() && checkdata::NomeFileTmp() != base_)
            checkdata::ImpostaNomeFileTmp(base_);
        try {
            TSessioneManipolazionePilastrata s(*modello_, elenco_.ListaIndici[static_cast<std::size_t>(i)] - 1,
                                               base_.string());
            if (s.NumModificabili() == 0) {
                vantor::dialoghi().Messaggio("Non è presente nessun elemento modificabile");
                return;
            }
            TFUManipolazionePilastrateCA f(s, *modello_, this);
            f.setWindowTitle(f.windowTitle() + QStringLiteral(" [ ") + CB_Elem_Corr->currentText() + QStringLiteral(" ]"));
            f.setWindowState(windowState());
            f.setGeometry(geometry());
            if (EseguiEditorPilastrata)
                EseguiEditorPilastrata(f);
            else
                f.exec();
            // The column tables follow the records saved.
            if (f.Salvato)
                RicreaTabellePilastri(*modello_);
        } catch (const std::exception& e) {
            Errore(e.what());
        }
        FlagModificheInterattive = true;
        DisegnaElementoCorrente(false);
        return;
    }
    // The element keys are the records from 1.
    const int travata = elenco_.ListaIndici[static_cast<std::size_t>(i)] - 1;
    if (!base_.empty() && checkdata::NomeFileTmp() != base_)
        checkdata::ImpostaNomeFileTmp(base_);
    auto& ferri = FerriTelaiModificati();
    try {
        LeggiFerriTelaioModificati(base_, ferri);
        TFUManipolazioneTravateCA f(this);
        f.setWindowTitle(f.windowTitle() + QStringLiteral(" [ ") + CB_Elem_Corr->currentText() + QStringLiteral(" ]"));
        f.setWindowState(windowState());
        f.setGeometry(geometry());
        f.SegnaArchivioModificato = [this] { FlagModificheInterattive = true; };
        f.Prepara(*modello_, ferri, travata);
        if (EseguiEditorTravata)
            EseguiEditorTravata(f);
        else
            f.exec();
        // What was not saved is dropped.
        LeggiFerriTelaioModificati(base_, ferri);
    } catch (const std::exception& e) {
        Errore(e.what());
    }
    DisegnaElementoCorrente(false);
}

void TFormGraficizzazione::Button5Click()
{
    const int i = CB_Elem_Corr->currentIndex();
    if (!modello_ || (FaseCorrente() != Fase_Travata && FaseCorrente() != Fase_Pilastrata) || i < 0 ||
        i >= elenco_.NumTotElem())
        return;
    if (const auto m = MotivoModificheNonAmmesse(); !m.empty()) {
        vantor::dialoghi().Messaggio(m, vantor::TTipoMessaggio::Avviso);
        return;
    }
    // The element keys are the records from 1.
    const int record = elenco_.ListaIndici[static_cast<std::size_t>(i)] - 1;
    if (!base_.empty() && checkdata::NomeFileTmp() != base_)
        checkdata::ImpostaNomeFileTmp(base_);
    if (FaseCorrente() == Fase_Pilastrata) {
        try {
            TSessioneManipolazionePilastrata s(*modello_, record, base_.string());
            if (RipristinaPilastrata(s.Pilastrata()) == 0) {
                vantor::dialoghi().Messaggio("Questa pilastrata non è stata modificata");
                return;
            }
            FlagModificheInterattive = true;
            // The column tables follow the records restored.
            RicreaTabellePilastri(*modello_);
        } catch (const std::exception& e) {
            Errore(e.what());
        }
        DisegnaElementoCorrente(false);
        return;
    }
    auto& ferri = FerriTelaiModificati();
    try {
        LeggiFerriTelaioModificati(base_, ferri);
        if (RipristinaTravataModificata(*modello_, ferri, record) == 0) {
            vantor::dialoghi().Messaggio("Questa travata non è stata modificata");
            return;
        }
        FlagModificheInterattive = true;
        LeggiFerriTelaioModificati(base_, ferri);
    } catch (const std::exception& e) {
        Errore(e.what());
    }
    DisegnaElementoCorrente(false);
}

} // namespace drawings
