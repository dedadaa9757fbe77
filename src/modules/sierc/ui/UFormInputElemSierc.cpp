#include "modules/sierc/ui/UFormInputElemSierc.h"
#include "modules/sierc/ui/UFSiercMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <map>

#include "checks/view/UVisualizzatoreVerifiche.h"
#include "modules/sierc/UVistaSceltaSierc.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace sierc {

namespace {

constexpr std::array<TVisVerSelElem, 3> Famiglie = {TVisVerSelElem::SelElem_Travi, TVisVerSelElem::SelElem_Pilastri,
                                                    TVisVerSelElem::SelElem_Pareti};

QColor ColoreVoce(const TDatiElem_VisRisVer& d)
{
    if (!d.Pre)
        return QColor(48, 48, 48);
    const auto& t = TabInfoTipoElemSierc[std::min<std::size_t>(d.Val, NumTipiElemSierc - 1)];
    return QColor(t.R, t.G, t.B);
}

QIcon Campione(uint8_t tipo)
{
    QPixmap p(16, 16);
    const auto& t = TabInfoTipoElemSierc[tipo];
    p.fill(QColor(t.R, t.G, t.B));
    return QIcon(p);
}

} // namespace

// The 3D view of the picks: the shared panel with the legend of the kinds
// and the box of the element under the mouse over it.
class TVistaSceltaSierc : public TPanel3D {
public:
    explicit TVistaSceltaSierc(QWidget* parent) : TPanel3D(parent)
    {
        setObjectName(QStringLiteral("Panel3D1"));
        setMouseTracking(true);
        setToolTip(QStringLiteral("Clic su un elemento per assegnarne il tipo"));
        setMinimumSize(420, 320);
    }
    // The scene as the picks stand, and the code under the mouse.
    void Imposta(corlin::TScenaPanel3D s, const TSceltaSierc* scelta)
    {
        scena_ = std::move(s);
        scelta_ = scelta;
        buffer_.clear();
        ImpostaScena(corlin::ScenaPlot(scena_));
        Hud();
        update();
    }
    int32_t CodiceAlPunto(int x, int y)
    {
        if (x < 0 || y < 0 || x >= width() || y >= height())
            return 0;
        const bool stessa = camera_.Azimut == Camera.Azimut && camera_.Elevazione == Camera.Elevazione &&
                            camera_.Zoom == Camera.Zoom && camera_.PanX == Camera.PanX && camera_.PanY == Camera.PanY &&
                            camera_.Ortografica == Camera.Ortografica;
        if (buffer_.empty() || !stessa || dim_ != size()) {
            buffer_ = corlin::BufferSelezione(scena_, Camera, width(), height());
            camera_ = Camera;
            dim_ = size();
        }
        return buffer_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)];
    }
    int32_t Corrente = 0;
    std::function<void(int32_t)> CorrenteCambiato;
    // The storey and frame the filter shows ("" every one), over the view.
    QString Didascalia;

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        TPanel3D::mouseMoveEvent(e);
        mouse_ = e->position().toPoint();
        if (e->buttons() != Qt::NoButton)
            return;
        const int32_t c = CodiceAlPunto(mouse_.x(), mouse_.y());
        if (c != Corrente) {
            Corrente = c;
            if (CorrenteCambiato)
                CorrenteCambiato(c);
        } else {
            Hud();
            update();
        }
    }

private:
    void Hud()
    {
        CancellaHud();
        QFont f(QStringLiteral("Sans"));
        f.setPixelSize(11);
        for (int k = 0; k < NumTipiElemSierc; ++k) {
            const auto& t = TabInfoTipoElemSierc[static_cast<std::size_t>(k)];
            DisegnaHudPoligono(QPolygonF(QRectF(5, 5 + 16 * k, 30, 16)), QColor(t.R, t.G, t.B));
            DisegnaHudTesto2D(QPointF(35 + 3, 5 + 16 * k + 12.8), QString::fromUtf8(t.Abbreviazione), Qt::black, f);
        }
        if (!Didascalia.isEmpty())
            DisegnaHudTesto2D(QPointF(132, 26), Didascalia, Qt::black, f);
        if (scelta_ == nullptr || Corrente <= 0)
            return;
        const auto testo = TestoVistaSierc(*scelta_, Corrente);
        if (testo[0].empty())
            return;
        const double x = mouse_.x() + 12, y = mouse_.y() + 12;
        DisegnaHudPoligono(QPolygonF(QRectF(x, y, 150, 40)), QColor(128, 128, 128, 204));
        DisegnaHudTesto2D(QPointF(x + 6, y + 14), QString::fromStdString(testo[0]), Qt::white, f);
        if (!testo[1].empty())
            DisegnaHudTesto2D(QPointF(x + 6, y + 32), QString::fromUtf8(testo[1].c_str()), Qt::white, f);
    }
    corlin::TScenaPanel3D scena_;
    const TSceltaSierc* scelta_ = nullptr;
    std::vector<int32_t> buffer_;
    corlin::TCameraPlot camera_;
    QSize dim_;
    QPoint mouse_;
};

TFormInputElemSierc::TFormInputElemSierc(QWidget* owner, const nubrel::TInputMovra& modello,
                                         corlin::TDatiCalcoloSEF* calcolo)
    : QDialog(owner), scelta_(std::make_unique<TSceltaSierc>(modello, calcolo))
{
    if (calcolo != nullptr)
        nomeCalcolo_ = calcolo->getNomeFileCalcolo();
    setWindowTitle(QStringLiteral("Elementi Sierc"));
    resize(1180, 720);
    auto* radice = new QHBoxLayout(this);

    auto* schede = new QTabWidget(this);
    const char* titoli[] = {"Travi", "Pilastri", "Pareti"};
    for (std::size_t f = 0; f < 3; ++f) {
        auto* t = new QTableWidget(0, 3, schede);
        t->setObjectName(QStringLiteral("Lista%1").arg(titoli[f]));
        t->setHorizontalHeaderLabels({QStringLiteral("Elemento"), QStringLiteral("Tipo"), QStringLiteral("Selezionabile")});
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this, [this, f](const QPoint& p) { Popup(static_cast<int>(f), p); });
        liste_[f] = t;
        schede->addTab(t, QString::fromUtf8(titoli[f]));
    }
    auto* centro = new QVBoxLayout;
    vista_ = new TVistaSceltaSierc(this);
    // The view's toolbars: moving, views, options, and the storey and frame
    // filter.
    // Two rows, so that no toolbar folds its tools away in a narrow view.
    auto* barre = new QHBoxLayout;
    barre->setSpacing(2);
    auto* barre2 = new QHBoxLayout;
    barre2->setSpacing(2);
    auto* spostamenti = new QToolBar(QStringLiteral("Spostamenti"), this);
    spostamenti->setObjectName(QStringLiteral("FPanel3D_Frame_Spostamenti"));
    const auto camera = [this, spostamenti](const char* testo, const char* suggerimento,
                                            std::function<void(corlin::TCameraPlot&)> op) {
        QAction* a = spostamenti->addAction(QString::fromUtf8(testo));
        a->setToolTip(QString::fromUtf8(suggerimento));
        a->setObjectName(QString::fromUtf8(suggerimento));
        connect(a, &QAction::triggered, this, [this, op] {
            op(vista_->Camera);
            vista_->update();
        });
    };
    camera("+", "Zoom avanti", [](corlin::TCameraPlot& c) { checks::ZoomVisVer(c, 1.25); });
    camera("\u2212", "Zoom indietro", [](corlin::TCameraPlot& c) { checks::ZoomVisVer(c, 0.8); });
    camera("[ ]", "Adatta alla finestra", [](corlin::TCameraPlot& c) { checks::AdattaVisVer(c); });
    camera("\u21b6", "Ruota a sinistra", [](corlin::TCameraPlot& c) { checks::RuotaVisVer(c, -15, 0); });
    camera("\u21b7", "Ruota a destra", [](corlin::TCameraPlot& c) { checks::RuotaVisVer(c, 15, 0); });
    camera("\u2191", "Ruota verso l'alto", [](corlin::TCameraPlot& c) { checks::RuotaVisVer(c, 0, 15); });
    camera("\u2193", "Ruota verso il basso", [](corlin::TCameraPlot& c) { checks::RuotaVisVer(c, 0, -15); });
    barre->addWidget(spostamenti);
    auto* viste = new QToolBar(QStringLiteral("Viste"), this);
    viste->setObjectName(QStringLiteral("FPanel3D_Frame_Viste"));
    vistaAssi_ = new QComboBox(viste);
    vistaAssi_->setObjectName(QStringLiteral("CB_Vista"));
    vistaAssi_->setToolTip(QStringLiteral("Vista"));
    for (const char* n : checks::NomiVisteAssiVisVer())
        vistaAssi_->addItem(QString::fromUtf8(n));
    viste->addWidget(vistaAssi_);
    barre->addWidget(viste);
    auto* opzioniVista = new QToolBar(QStringLiteral("Opzioni"), this);
    opzioniVista->setObjectName(QStringLiteral("FPanel3D_Frame_Opzioni"));
    prospettiva_ = new QCheckBox(QStringLiteral("Prospettiva"), opzioniVista);
    prospettiva_->setObjectName(QStringLiteral("Prospettiva"));
    prospettiva_->setChecked(true);
    soloNodi_ = new QCheckBox(QStringLiteral("Solo nodi"), opzioniVista);
    soloNodi_->setObjectName(QStringLiteral("SoloNodi"));
    soloNodi_->setToolTip(QStringLiteral("Solo i nodi del modello; nessun elemento si sceglie"));
    opzioniVista->addWidget(prospettiva_);
    opzioniVista->addWidget(soloNodi_);
    barre2->addWidget(opzioniVista);
    auto* filtro = new QToolBar(QStringLiteral("Telai e piani"), this);
    filtro->setObjectName(QStringLiteral("FPanel3D_Frame_Telai_Piani"));
    piani_ = new QComboBox(filtro);
    piani_->setObjectName(QStringLiteral("CB_Piani"));
    piani_->setToolTip(QStringLiteral("Piano visualizzato"));
    telai_ = new QComboBox(filtro);
    telai_->setObjectName(QStringLiteral("CB_Telai"));
    telai_->setToolTip(QStringLiteral("Telaio visualizzato"));
    for (const auto& t : checks::ElencoPianiVisVer(modello))
        piani_->addItem(QString::fromStdString(t));
    for (const auto& t : checks::ElencoTelaiVisVer(modello))
        telai_->addItem(QString::fromStdString(t));
    filtro->addWidget(piani_);
    filtro->addWidget(telai_);
    barre2->addWidget(filtro);
    barre->addStretch();
    barre2->addStretch();
    centro->addLayout(barre);
    centro->addLayout(barre2);
    centro->addWidget(vista_, 1);
    soloSelezionabili_ = new QCheckBox(QStringLiteral("Solo elementi selezionabili"), this);
    soloSelezionabili_->setObjectName(QStringLiteral("SoloSelezionabili"));
    soloSelezionabili_->setChecked(true);
    solida_ = new QCheckBox(QStringLiteral("&Visione solida"), this);
    solida_->setObjectName(QStringLiteral("CheckBox3"));
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(soloSelezionabili_);
    opzioni->addWidget(solida_);
    opzioni->addStretch();
    centro->addLayout(opzioni);
    radice->addLayout(centro, 4);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(schede, 1);
    sinistra->addWidget(new QLabel(QStringLiteral("Clic su un elemento della vista, o tasto destro su una riga,\n"
                                                  "per assegnarne il tipo."),
                                   this));
    radice->addLayout(sinistra, 3);

    auto* destra = new QVBoxLayout;
    auto* comb = new QGroupBox(QStringLiteral("Combinazioni - Slv"), this);
    auto* fc = new QFormLayout(comb);
    noSism_ = new QComboBox(comb);
    sismX_ = new QComboBox(comb);
    sismY_ = new QComboBox(comb);
    noSism_->setObjectName(QStringLiteral("NxCB_CombNoSism"));
    sismX_->setObjectName(QStringLiteral("NxCB_CombSismX"));
    sismY_->setObjectName(QStringLiteral("NxCB_CombSismY"));
    etichettaNoSism_ = new QLabel(QStringLiteral("Non Sismica"), comb);
    fc->addRow(etichettaNoSism_, noSism_);
    fc->addRow(QStringLiteral("Sismica X"), sismX_);
    fc->addRow(QStringLiteral("Sismica Y"), sismY_);
    destra->addWidget(comb);
    auto* varie = new QGroupBox(QStringLiteral("Varie"), this);
    auto* fv = new QFormLayout(varie);
    interrati_ = new QComboBox(varie);
    interrati_->setObjectName(QStringLiteral("NxCB_Piani_Interrati"));
    fv->addRow(QStringLiteral("Numero piani interrati"), interrati_);
    destra->addWidget(varie);
    memo_ = new QPlainTextEdit(this);
    memo_->setReadOnly(true);
    destra->addWidget(memo_, 1);
    auto* bottoni = new QHBoxLayout;
    esporta_ = new QPushButton(QStringLiteral("Esporta"), this);
    chiudi_ = new QPushButton(QStringLiteral("Chiudi"), this);
    bottoni->addWidget(esporta_);
    bottoni->addWidget(chiudi_);
    destra->addLayout(bottoni);
    radice->addLayout(destra, 2);

    for (auto* c : {noSism_, sismX_, sismY_})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (faseScrittura_)
                return;
            scelta_->FlagRigeneraDati = true;
            Applica();
            AggiornaControllo();
        });
    connect(interrati_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (faseScrittura_)
            return;
        scelta_->FlagRigeneraDati = true;
        Applica();
        scelta_->CalcolaSelezionabili();
        RiempiListe();
        AggiornaControllo();
    });
    connect(esporta_, &QPushButton::clicked, this, &TFormInputElemSierc::Esporta);
    connect(soloSelezionabili_, &QCheckBox::toggled, this, [this] { AggiornaVista(); });
    connect(solida_, &QCheckBox::toggled, this, &TFormInputElemSierc::CheckBox3Click);
    connect(soloNodi_, &QCheckBox::toggled, this, [this] { AggiornaVista(); });
    for (auto* c : {piani_, telai_})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { AggiornaVista(); });
    connect(prospettiva_, &QCheckBox::toggled, this, [this](bool b) {
        vista_->Camera.Ortografica = !b;
        vista_->update();
    });
    connect(vistaAssi_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(checks::NomiVisteAssiVisVer().size())) {
            checks::VistaDaAssiVisVer(vista_->Camera, static_cast<checks::TVistaAssiVisVer>(i));
            vista_->update();
        }
    });
    vista_->CorrenteCambiato = [this](int32_t) { AggiornaVista(); };
    connect(vista_, &TPanel3D::Cliccato, this, [this](double x, double y) {
        const int32_t c = vista_->CodiceAlPunto(static_cast<int>(x), static_cast<int>(y));
        PopupVista(c, vista_->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))));
    });
    connect(chiudi_, &QPushButton::clicked, this, [this] { done(modificato_ ? 1 : 0); });

    scelta_->Apri();
    Riempi();
    vista_->PosizioneIniziale();
}

TFormInputElemSierc::~TFormInputElemSierc()
{
    // Closing saves the picks, as leaving the window always did.
    try {
        Applica();
        scelta_->Salva();
    } catch (const std::exception&) {
        // A working folder gone while the window was open: nothing to keep.
    }
}

int TFormInputElemSierc::Showmodal(bool visOrto)
{
    // The main window's orthographic switch; "Prospettiva" shows it.
    prospettiva_->setChecked(!visOrto);
    vista_->Camera.Ortografica = visOrto;
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Input Elementi Sierc"));
    return exec();
}

void TFormInputElemSierc::Riempi()
{
    faseScrittura_ = true;
    const auto& s = *scelta_;
    auto riempi = [&s](QComboBox* c, const std::vector<int>& v, int scelto) {
        c->clear();
        for (int n : v)
            c->addItem(QString::fromStdString(TestoCombinazioneSierc(s.NonLineare, s.VetCalcoli, n)), n);
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        const int i = c->findData(scelto);
        if (i >= 0)
            c->setCurrentIndex(i);
    };
    riempi(noSism_, s.Combinazioni.NoSism, s.Dati.NumCombNoSism);
    riempi(sismX_, s.Combinazioni.SismX, s.Dati.NumCombSismX);
    riempi(sismY_, s.Combinazioni.SismY, s.Dati.NumCombSismY);
    noSism_->setVisible(s.MostraNonSismica);
    etichettaNoSism_->setVisible(s.MostraNonSismica);
    interrati_->clear();
    for (int i = 0; i <= s.MaxInterrati; ++i)
        interrati_->addItem(QString::number(i));
    interrati_->setCurrentIndex(std::clamp(s.Dati.NumPianiInt, 0, s.MaxInterrati));
    faseScrittura_ = false;
    RiempiListe();
    AggiornaControllo();
}

TPanel3D* TFormInputElemSierc::Vista() const { return vista_; }

void TFormInputElemSierc::CheckBox3Click() { AggiornaVista(); }

int32_t TFormInputElemSierc::CodiceAlPunto(int x, int y) { return vista_->CodiceAlPunto(x, y); }

void TFormInputElemSierc::AggiornaVista()
{
    if (vista_ == nullptr)
        return;
    TOpzioniVistaSierc o;
    o.SoloSelezionabili = soloSelezionabili_->isChecked();
    o.Solida = solida_->isChecked();
    o.SoloNodi = soloNodi_->isChecked();
    o.Corrente = o.SoloNodi ? 0 : vista_->Corrente;
    // "Tutti ..." first in each list.
    o.Piano = piani_->currentIndex() > 0 ? piani_->currentIndex() - 1 : -1;
    o.Telaio = std::max(telai_->currentIndex(), 0);
    QStringList didascalia;
    for (auto* c : {piani_, telai_})
        if (c->currentIndex() > 0)
            didascalia << c->currentText();
    vista_->Didascalia = didascalia.join(QStringLiteral(" - "));
    vista_->Imposta(ScenaVistaSceltaSierc(scelta_->Modello(), *scelta_, o), scelta_.get());
}

bool TFormInputElemSierc::AssegnaCodice(int32_t codice, uint8_t tipo)
{
    const auto e = DecodificaCodiceVistaSierc(codice);
    if (e.Numero < 1)
        return false;
    const bool fatto = e.Famiglia == TVisVerSelElem::SelElem_Colonna
                           ? TipoAmmesso(e.Famiglia, tipo) &&
                                 (AssegnaColonnaVistaSierc(*scelta_, scelta_->Modello(), e.Numero, tipo), true)
                           : scelta_->Assegna(e.Famiglia, e.Numero, tipo);
    if (!fatto)
        return false;
    modificato_ = true;
    Applica();
    RiempiListe();
    AggiornaControllo();
    return true;
}

void TFormInputElemSierc::PopupVista(int32_t codice, const QPoint& globale)
{
    const auto e = DecodificaCodiceVistaSierc(codice);
    if (e.Numero < 1)
        return;
    // The element picked last: the popup's kinds go to it.
    tipoElemCorr = e.Famiglia;
    NumElemCorr = e.Numero;
    QMenu menu(this);
    std::map<std::string, QMenu*> sottomenu;
    for (const auto& v : VociMenuVistaSierc(e.Famiglia)) {
        QMenu* m = &menu;
        std::string percorso;
        for (const auto& p : v.Percorso) {
            percorso += "/" + p;
            auto& s = sottomenu[percorso];
            if (s == nullptr)
                s = m->addMenu(QString::fromStdString(p));
            m = s;
        }
        const auto& t = TabInfoTipoElemSierc[v.Tipo];
        QAction* a = m->addAction(Campione(v.Tipo), QString::fromUtf8(t.Caption));
        a->setToolTip(QString::fromUtf8(t.Descrizione));
        const uint8_t tipo = v.Tipo;
        connect(a, &QAction::triggered, this, [this, tipo] {
            if (!AssegnaCodice(CodiceVistaSierc(tipoElemCorr, NumElemCorr), tipo))
                vantor::dialoghi().Messaggio("L'elemento non è selezionabile: non è verificato, non è in cemento "
                                             "armato o sta nei piani interrati.");
        });
    }
    menu.setToolTipsVisible(true);
    menu.exec(globale);
}

void TFormInputElemSierc::RiempiListe()
{
    AggiornaVista();
    for (std::size_t f = 0; f < 3; ++f) {
        auto* t = liste_[f];
        const auto& el = scelta_->Elenco[f];
        const auto& dv = scelta_->DatiVer[f];
        t->setRowCount(static_cast<int>(el.size()));
        for (std::size_t r = 0; r < el.size(); ++r) {
            const auto& e = el[r];
            const TDatiElem_VisRisVer d =
                static_cast<std::size_t>(e.Numero) < dv.size() ? dv[static_cast<std::size_t>(e.Numero)] : TDatiElem_VisRisVer{};
            auto* a = new QTableWidgetItem(QString::fromStdString(e.Descrizione));
            a->setData(Qt::UserRole, e.Numero);
            auto* b = new QTableWidgetItem(QString::fromUtf8(TabInfoTipoElemSierc[d.Val].Descrizione));
            b->setBackground(ColoreVoce(d));
            b->setForeground(d.Pre && d.Val != 0 ? Qt::white : Qt::lightGray);
            auto* c = new QTableWidgetItem(d.Pre ? QStringLiteral("si") : QStringLiteral("no"));
            t->setItem(static_cast<int>(r), 0, a);
            t->setItem(static_cast<int>(r), 1, b);
            t->setItem(static_cast<int>(r), 2, c);
        }
    }
}

void TFormInputElemSierc::AggiornaControllo()
{
    bool errore = false;
    const auto righe = scelta_->Controllo(errore);
    QStringList l;
    for (const auto& r : righe)
        l << QString::fromStdString(r);
    memo_->setPlainText(l.join(QLatin1Char('\n')));
    esporta_->setEnabled(!errore);
}

void TFormInputElemSierc::Applica()
{
    scelta_->Applica(noSism_->currentIndex(), sismX_->currentIndex(), sismY_->currentIndex(),
                     interrati_->currentIndex());
}

bool TFormInputElemSierc::AssegnaRiga(int famiglia, int riga, uint8_t tipo)
{
    auto* t = liste_[static_cast<std::size_t>(famiglia)];
    if (riga < 0 || riga >= t->rowCount())
        return false;
    const int numero = t->item(riga, 0)->data(Qt::UserRole).toInt();
    if (!scelta_->Assegna(Famiglie[static_cast<std::size_t>(famiglia)], numero, tipo))
        return false;
    modificato_ = true;
    Applica();
    RiempiListe();
    AggiornaControllo();
    return true;
}

void TFormInputElemSierc::Popup(int famiglia, const QPoint& pos)
{
    auto* t = liste_[static_cast<std::size_t>(famiglia)];
    const int riga = t->rowAt(pos.y());
    if (riga < 0)
        return;
    QMenu menu(this);
    for (int k = 0; k < NumTipiElemSierc; ++k) {
        const auto tipo = static_cast<uint8_t>(k);
        if (!TipoAmmesso(Famiglie[static_cast<std::size_t>(famiglia)], tipo))
            continue;
        QAction* a = menu.addAction(Campione(tipo), QString::fromUtf8(TabInfoTipoElemSierc[k].Descrizione));
        connect(a, &QAction::triggered, this, [this, famiglia, riga, tipo] {
            if (!AssegnaRiga(famiglia, riga, tipo))
                vantor::dialoghi().Messaggio("L'elemento non è selezionabile: non è verificato, non è in cemento "
                                             "armato o sta nei piani interrati.");
        });
    }
    menu.exec(t->viewport()->mapToGlobal(pos));
}

std::filesystem::path TFormInputElemSierc::EseguiEsporta(TEsitoGenerazioneSierc& esito)
{
    Applica();
    auto f = scelta_->Esporta(esito);
    if (!f.empty())
        modificato_ = true;
    return f;
}

void TFormInputElemSierc::Esporta()
{
    TEsitoGenerazioneSierc esito;
    std::filesystem::path f;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        f = EseguiEsporta(esito);
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    std::string testo;
    for (const auto& m : esito.Messaggi)
        testo += m + "\n";
    if (esito.Bloccata) {
        vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Avviso);
        return;
    }
    for (const auto& a : esito.Avvisi)
        testo += a + "\n";
    vantor::dialoghi().Messaggio("File dei dati SI-ERC scritto: " + f.string() + "\n" + testo);
    // The data are reviewed and completed in the module window; the file it
    // rewrites is a change of the archive.
    try {
        TFSiercMain modulo(this);
        if (modulo.Showmodal(f, nomeCalcolo_) == RisultatoModificheImportate)
            modificato_ = true;
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

} // namespace sierc
