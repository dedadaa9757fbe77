#include "drawings/ui/UFormManipolazionePilastrate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <limits>

#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/bars/UFerriPilastrata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* NomeSezione(int s)
{
    static const char* const n[3] = {"Testa", "Mezzeria", "Piede"};
    return n[s];
}

QComboBox* ElencoDiametri(int da)
{
    auto* c = new QComboBox;
    for (int d = da; d <= 32; d += 2)
        c->addItem(QString::number(d), d);
    return c;
}

QComboBox* ElencoBracci()
{
    auto* c = new QComboBox;
    for (int d = 2; d <= 10; d += 2)
        c->addItem(QString::number(d), d);
    return c;
}

void Scegli(QComboBox* c, int v) { c->setCurrentIndex(c->findData(v)); }
int Scelto(const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); }

QSpinBox* Intero(int da, int a)
{
    auto* s = new QSpinBox;
    s->setRange(da, a);
    return s;
}

QDoubleSpinBox* Reale(double da, double a)
{
    auto* s = new QDoubleSpinBox;
    s->setRange(da, a);
    s->setDecimals(1);
    return s;
}

QTreeWidgetItem* Gruppo(QTreeWidget* t, const QString& testo, QColor colore)
{
    auto* g = new QTreeWidgetItem(t, {testo});
    g->setFirstColumnSpanned(true);
    g->setBackground(0, QColor(colore.red(), colore.green(), colore.blue(), 70));
    g->setExpanded(true);
    return g;
}

QTreeWidgetItem* Voce(QTreeWidget* t, QTreeWidgetItem* g, const QString& testo, QWidget* w)
{
    auto* v = new QTreeWidgetItem(g, {testo});
    t->setItemWidget(v, 1, w);
    return v;
}

} // namespace

void TCanvasPilastrata::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = mapToScene(e->position().toPoint());
    if (Muovi)
        Muovi(static_cast<float>(p.x()), static_cast<float>(-p.y()));
    TAnteprimaDisegno::mouseMoveEvent(e);
}

void TCanvasPilastrata::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && Clic) {
        const QPointF p = mapToScene(e->position().toPoint());
        Clic(static_cast<float>(p.x()), static_cast<float>(-p.y()));
    }
    TAnteprimaDisegno::mousePressEvent(e);
}

// The inspectors' editors.
struct TFUManipolazionePilastrateCA::TVoci {
    QTreeWidgetItem *NxMemoItem1 = nullptr, *RegNum = nullptr, *NxTextItem3 = nullptr, *XMon = nullptr, *NxTextItem4 = nullptr, *YMon = nullptr,
                    *NxTextItem5 = nullptr, *Y2Mon = nullptr, *NxTextItem6 = nullptr, *VoceLungMonc = nullptr, *CentrX = nullptr,
                    *CentrY = nullptr;
    QSpinBox *NxCB_Reg_Num = nullptr, *NxSI_Dir_Num_X = nullptr, *NxSI_Mon_Num_X = nullptr, *NxSI_Dir_Num_Y = nullptr, *NxSI_Mon_Num_Y = nullptr, *NxSI_Dir_Num_Y2 = nullptr,
             *NxSI_Mon_Num_Y2 = nullptr, *NxSI_Mon_Lun = nullptr, *NxSI_Centr_X = nullptr, *NxSI_Centr_Y = nullptr;
    QComboBox *NxCB_Reg_Dia = nullptr, *NxCB_Dir_Dia_X = nullptr, *NxCB_Dir_Dia_Y = nullptr, *NxCB_Par_Dia = nullptr;
    QCheckBox* NxCB_Centr_Att = nullptr;
    // stirrups
    QDoubleSpinBox* NxLuce = nullptr;
    QComboBox *Dia = nullptr, *NxNumbracci = nullptr, *NxNumbracciY1 = nullptr;
    QSpinBox* NxNumBlocchi = nullptr;
    std::array<QTreeWidgetItem*, 3> Blocco{};
    QTreeWidgetItem *VoceBracciX = nullptr, *VoceBracciY = nullptr;
    std::array<QDoubleSpinBox*, 3> Lung{}, Passo{};
};

TFUManipolazionePilastrateCA::TFUManipolazionePilastrateCA(TSessioneManipolazionePilastrata& sessione,
                                                           const nubrel::TInputMovra& modello, QWidget* parent)
    : QDialog(parent), sessione_(sessione), modello_(modello), dxf_(std::make_unique<vantor::TDXFReaderD>()),
      voci_(std::make_unique<TVoci>())
{
    setWindowTitle(QStringLiteral("Manipolazione Armature"));
    disegno_ = std::make_unique<TGraficizzazioneEntita>(ctx_, TControlloDxf(*dxf_));
    auto* principale = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    principale->addLayout(riga, 1);

    auto* barra = new QToolBar;
    barra->setOrientation(Qt::Vertical);
    auto bottone = [&](const QString& testo, bool giu) {
        auto* b = new QToolButton;
        b->setText(testo);
        b->setToolTip(testo);
        b->setCheckable(true);
        b->setChecked(giu);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    TB_S_Flessione = bottone(QStringLiteral("Flessione"), true);
    TB_S_StatoTens = bottone(QStringLiteral("Stato Tensionale"), false);
    barra->addSeparator();
    TB_S_Taglio = bottone(QStringLiteral("Taglio"), true);
    barra->addSeparator();
    ToolButton4 = bottone(QStringLiteral("Gestione ferri longitudinali"), true);
    ToolButton5 = bottone(QStringLiteral("Gestione staffe"), false);
    TB_S_StatoTens->setEnabled(false);
    riga->addWidget(barra);

    DXFInputGr1 = new TCanvasPilastrata;
    DXFInputGr1->setMouseTracking(true);
    DXFInputGr1->Muovi = [this](float x, float y) { MuoviSu(x, y); };
    DXFInputGr1->Clic = [this](float x, float y) { CliccaSu(x, y); };
    riga->addWidget(DXFInputGr1, 1);

    auto* pannello = new QWidget;
    pannello->setFixedWidth(300);
    auto* colonna = new QVBoxLayout(pannello);
    colonna->setContentsMargins(0, 0, 0, 0);
    TreeViewEx1 = new QTreeWidget;
    TreeViewEx1->setHeaderHidden(true);
    colonna->addWidget(TreeViewEx1, 1);
    CheckBox2 = new QCheckBox(QStringLiteral("Controllo minimi normativa"));
    CheckBox2->setChecked(true);
    colonna->addWidget(CheckBox2);

    auto& v = *voci_;
    // The bar panel.
    PanModif = new QWidget;
    auto* lm = new QVBoxLayout(PanModif);
    lm->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel;
    Image1->setFixedSize(174, 176);
    Image1->setAlignment(Qt::AlignCenter);
    lm->addWidget(Image1, 0, Qt::AlignHCenter);
    NextInspector2 = new QTreeWidget;
    NextInspector2->setColumnCount(2);
    NextInspector2->setHeaderLabels({QStringLiteral("Ferri Colonna"), QString()});
    NextInspector2->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    NextInspector2->setIndentation(10);
    auto* g = Gruppo(NextInspector2, QStringLiteral("Reggistaffe"), QColor(255, 0, 0));
    v.NxMemoItem1 = g;
    v.NxCB_Reg_Num = Intero(4, 255);
    v.RegNum = Voce(NextInspector2, g, QStringLiteral("Numero"), v.NxCB_Reg_Num);
    v.NxCB_Reg_Dia = ElencoDiametri(8);
    Voce(NextInspector2, g, QStringLiteral("Diametro"), v.NxCB_Reg_Dia);
    v.NxTextItem3 = g = Gruppo(NextInspector2, QStringLiteral("Direzione X"), QColor(0, 159, 0));
    v.NxSI_Dir_Num_X = Intero(0, 50);
    Voce(NextInspector2, g, QStringLiteral("Numero diritti"), v.NxSI_Dir_Num_X);
    v.NxSI_Mon_Num_X = Intero(0, 50);
    v.XMon = Voce(NextInspector2, g, QStringLiteral("Numero monconi"), v.NxSI_Mon_Num_X);
    v.NxCB_Dir_Dia_X = ElencoDiametri(8);
    Voce(NextInspector2, g, QStringLiteral("Diametro"), v.NxCB_Dir_Dia_X);
    v.NxTextItem4 = g = Gruppo(NextInspector2, QStringLiteral("Direzione Y"), QColor(4, 104, 255));
    v.NxSI_Dir_Num_Y = Intero(0, 50);
    Voce(NextInspector2, g, QStringLiteral("Numero diritti"), v.NxSI_Dir_Num_Y);
    v.NxSI_Mon_Num_Y = Intero(0, 50);
    v.YMon = Voce(NextInspector2, g, QStringLiteral("Numero monconi"), v.NxSI_Mon_Num_Y);
    v.NxCB_Dir_Dia_Y = ElencoDiametri(8);
    Voce(NextInspector2, g, QStringLiteral("Diametro"), v.NxCB_Dir_Dia_Y);
    v.NxTextItem5 = g = Gruppo(NextInspector2, QStringLiteral("Direzione Y2"), QColor(255, 91, 91));
    v.NxSI_Dir_Num_Y2 = Intero(0, 50);
    Voce(NextInspector2, g, QStringLiteral("Numero diritti"), v.NxSI_Dir_Num_Y2);
    v.NxSI_Mon_Num_Y2 = Intero(0, 50);
    v.Y2Mon = Voce(NextInspector2, g, QStringLiteral("Numero monconi"), v.NxSI_Mon_Num_Y2);
    v.NxTextItem6 = g = Gruppo(NextInspector2, QStringLiteral("Parete"), QColor(128, 0, 0));
    v.NxCB_Par_Dia = ElencoDiametri(8);
    Voce(NextInspector2, g, QStringLiteral("Diametro"), v.NxCB_Par_Dia);
    v.NxSI_Mon_Lun = Intero(1, 1);
    v.VoceLungMonc = new QTreeWidgetItem(NextInspector2, {QStringLiteral("Lunghezza monconi")});
    v.VoceLungMonc->setBackground(0, QColor(192, 192, 192, 90));
    NextInspector2->setItemWidget(v.VoceLungMonc, 1, v.NxSI_Mon_Lun);
    g = Gruppo(NextInspector2, QStringLiteral("Centrifugazione ferri"), QColor(255, 255, 0));
    v.NxCB_Centr_Att = new QCheckBox;
    Voce(NextInspector2, g, QStringLiteral("Attiva"), v.NxCB_Centr_Att);
    v.NxSI_Centr_X = Intero(0, 250);
    v.NxSI_Centr_X->setToolTip(QStringLiteral("Interasse fra reggistaffe e il tondino nella direzione x [mm]"));
    v.CentrX = Voce(NextInspector2, g, QStringLiteral("Direzione X"), v.NxSI_Centr_X);
    v.NxSI_Centr_Y = Intero(0, 250);
    v.NxSI_Centr_Y->setToolTip(QStringLiteral("Interasse fra reggistaffe e il tondino nella direzione y [mm]"));
    v.CentrY = Voce(NextInspector2, g, QStringLiteral("Direzione Y"), v.NxSI_Centr_Y);
    lm->addWidget(NextInspector2, 1);
    SpeedButton3 = new QPushButton(QStringLiteral("Aggiorna"));
    lm->addWidget(SpeedButton3);
    colonna->addWidget(PanModif, 2);

    // The stirrup panel.
    PanStaffe = new QWidget;
    auto* ls = new QVBoxLayout(PanStaffe);
    ls->setContentsMargins(0, 0, 0, 0);
    StaticText1 = new QLabel;
    ls->addWidget(StaticText1);
    NextInspector1 = new QTreeWidget;
    NextInspector1->setColumnCount(2);
    NextInspector1->setHeaderLabels({QStringLiteral("Staffe per la campata "), QString()});
    NextInspector1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    NextInspector1->setIndentation(10);
    auto voceStaffe = [&](const QString& t, QWidget* w) {
        auto* it = new QTreeWidgetItem(NextInspector1, {t});
        NextInspector1->setItemWidget(it, 1, w);
        return it;
    };
    v.NxLuce = Reale(0, 100000);
    v.NxLuce->setEnabled(false);
    voceStaffe(QStringLiteral("Luce"), v.NxLuce);
    v.Dia = ElencoDiametri(6);
    voceStaffe(QStringLiteral("Diametro"), v.Dia);
    v.NxNumbracci = ElencoBracci();
    v.VoceBracciX = voceStaffe(QStringLiteral("Numero Bracci X"), v.NxNumbracci);
    v.NxNumbracciY1 = ElencoBracci();
    v.VoceBracciY = voceStaffe(QStringLiteral("Numero Bracci Y"), v.NxNumbracciY1);
    v.NxNumBlocchi = Intero(1, 3);
    voceStaffe(QStringLiteral("Numero Blocchi"), v.NxNumBlocchi);
    const char* const nomi[3] = {"Blocco A", "Blocco B", "Blocco C"};
    for (std::size_t b = 0; b < 3; ++b) {
        auto* gb = Gruppo(NextInspector1, QString::fromLatin1(nomi[b]), QColor(192, 220, 192));
        v.Blocco[b] = gb;
        v.Lung[b] = Reale(0, 100000);
        Voce(NextInspector1, gb, QStringLiteral("lung."), v.Lung[b]);
        v.Passo[b] = Reale(0, 1000);
        Voce(NextInspector1, gb, QStringLiteral("Passo"), v.Passo[b]);
    }
    v.Lung[1]->setEnabled(false);
    ls->addWidget(NextInspector1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Blocchi A e C uguali"));
    CheckBox1->setChecked(true);
    ls->addWidget(CheckBox1);
    SpeedButton2 = new QPushButton(QStringLiteral("Aggiorna staffe"));
    SpeedButton2->setToolTip(QStringLiteral("Salva le modifiche effettuate sul telaio corrente"));
    ls->addWidget(SpeedButton2);
    colonna->addWidget(PanStaffe, 2);
    PanModif->hide();
    PanStaffe->hide();

    SpeedButton1 = new QPushButton(QStringLiteral("Chiudi"));
    SpeedButton1->setToolTip(QStringLiteral("Salva le modifiche effettuate sul telaio corrente"));
    colonna->addWidget(SpeedButton1);
    riga->addWidget(pannello);
    StatusBar1 = new QStatusBar;
    principale->addWidget(StatusBar1);
    resize(1200, 800);

    for (auto* b : {TB_S_Flessione, TB_S_StatoTens})
        connect(b, &QToolButton::clicked, this, [this, b] {
            TB_S_Flessione->setChecked(b == TB_S_Flessione);
            TB_S_StatoTens->setChecked(b == TB_S_StatoTens);
            DisegnaSovrapposizione();
        });
    connect(TB_S_Taglio, &QToolButton::clicked, this, [this] {
        TB_S_Taglio->setChecked(true);
        DisegnaSovrapposizione();
    });
    for (auto* b : {ToolButton4, ToolButton5})
        connect(b, &QToolButton::clicked, this, [this, b] {
            ToolButton4->setChecked(b == ToolButton4);
            ToolButton5->setChecked(b == ToolButton5);
            FeMod = -1;
            FeSel = 0;
            CampCorr = -1;
            SezCorr = -1;
            ImpostaBarraStato(-1);
            PanModif->hide();
            PanStaffe->hide();
            DisegnaSovrapposizione();
        });
    connect(TreeViewEx1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { TreeViewEx1Click(it); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { Aggiorna(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { AggiornaStaffe(); });
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::close);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { AbilitaBloccoC(); });
    // The minimum rules in or out of the outcome: every piece again.
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool v) {
        sessione_.ImpostaControlloMinimi(v);
        RigeneraPilastrata();
    });
    connect(v.NxNumBlocchi, &QSpinBox::valueChanged, this, [this](int n) {
        auto& w = *voci_;
        for (int b = 0; b < 3; ++b) {
            w.Blocco[static_cast<std::size_t>(b)]->setHidden(n <= b);
            w.Lung[static_cast<std::size_t>(b)]->setValue(0);
        }
    });
    // Every change of the bar panel redrawn at once in the preview (the
    // record changes only with "Aggiorna").
    auto anteprima = [this] {
        if (!StoScrivendo)
            DisegnaSezioneCorrente();
    };
    for (auto* sb : {v.NxCB_Reg_Num, v.NxSI_Dir_Num_X, v.NxSI_Mon_Num_X, v.NxSI_Dir_Num_Y, v.NxSI_Mon_Num_Y,
                     v.NxSI_Dir_Num_Y2, v.NxSI_Mon_Num_Y2, v.NxSI_Mon_Lun, v.NxSI_Centr_X, v.NxSI_Centr_Y})
        connect(sb, &QSpinBox::valueChanged, this, anteprima);
    for (auto* cb : {v.NxCB_Reg_Dia, v.NxCB_Dir_Dia_X, v.NxCB_Dir_Dia_Y, v.NxCB_Par_Dia})
        connect(cb, &QComboBox::currentIndexChanged, this, anteprima);
    connect(v.NxCB_Centr_Att, &QCheckBox::toggled, this, anteprima);
    RigeneraPilastrata();
    ImpostaBarraStato(-1);
}

TFUManipolazionePilastrateCA::~TFUManipolazionePilastrateCA() = default;

void TFUManipolazionePilastrateCA::ImpostaBarraStato(int modo)
{
    switch (modo) {
    case -1:
        StatusBar1->setStyleSheet(QStringLiteral("background: yellow"));
        StatusBar1->showMessage(ToolButton4->isChecked()
                                    ? QStringLiteral("Selezionare le linee delle sezioni che si vuole modificare")
                                    : QStringLiteral("Selezionare il pilastro che si vuole modificare"));
        break;
    case 0:
        StatusBar1->setStyleSheet(QStringLiteral("background: lime"));
        StatusBar1->showMessage(QStringLiteral("Cliccare per modificare le staffe"));
        break;
    case 1:
        StatusBar1->setStyleSheet(QStringLiteral("background: lime"));
        StatusBar1->showMessage(QStringLiteral("Cliccare per modificare i ferri longitudinali"));
        break;
    default: break;
    }
}

void TFUManipolazionePilastrateCA::RigeneraPilastrata()
{
    *dxf_ = vantor::TDXFReaderD();
    disegno_ = std::make_unique<TGraficizzazioneEntita>(ctx_, TControlloDxf(*dxf_));
    tab_ = {};
    DisegnaPilastrata(*disegno_, modello_, sessione_.Pilastrata(), tab_);
    CalcolaLineeSezioni();
    DXFInputGr1->Mostra(dxf_->Disegno());
    DisegnaSovrapposizione();
    RiempiAlbero();
    bool sle = false;
    for (int i = 0; i < sessione_.NumPil(); ++i)
        sle = sle || (sessione_.Modificabile(i) && sessione_.Colonna(i).Mat_CA.SleB().SezioneScritta(false, 0, 0));
    TB_S_StatoTens->setEnabled(sle);
}

void TFUManipolazionePilastrateCA::CalcolaLineeSezioni()
{
    linee_.clear();
    const auto& dis = sessione_.Pilastrata();
    const int prospetto = tab_.IndiceColonnaProspetto();
    const float xe = tab_.AscissaPilastrataDisegnata(prospetto);
    const float xs = tab_.AscissaPilastrataDisegnata(std::min(prospetto + 1, TTabellaColonnePilastrata::kColonne - 1));
    const float xi = xe, xf = std::max(xe + dis.Bbase + 20, xs);
    XStaffe = xf + 190;
    for (int i = 0; i < dis.NumPil(); ++i) {
        const auto& p = dis.Pil[static_cast<std::size_t>(i)];
        const float b = dis.Base(i), alte = p.ZTesta - p.ZPiede;
        const float hb = dis.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
        const auto& e = sessione_.Esiti()[static_cast<std::size_t>(i)];
        for (int s = 2; s >= 0; --s) {
            TLineaSezione l;
            l.Pezzo = i;
            l.Sezione = s;
            l.xi = xi;
            l.xf = xf;
            l.y = s == 2 ? b + 5 : s == 1 ? b + (alte - hb) / 2 : b + alte - hb - 5;
            l.Attiva = sessione_.Modificabile(i) && e.SezioneAttiva[static_cast<std::size_t>(s)];
            l.Esito = l.Attiva && e.SezioneOk[static_cast<std::size_t>(s)];
            linee_.push_back(l);
        }
    }
}

void TFUManipolazionePilastrateCA::DisegnaSovrapposizione()
{
    // The overlay lies on the drawing's scene: drawn again over a new scene.
    DXFInputGr1->Mostra(dxf_->Disegno());
    QGraphicsScene* sc = DXFInputGr1->scene();
    for (const auto& l : linee_) {
        if (!l.Attiva)
            continue;
        const bool corrente = CampCorr == l.Pezzo && SezCorr == l.Sezione;
        QPen penna(corrente ? QColor(255, 0, 255) : QColor(0, 0, 0), corrente ? 2 : 0);
        penna.setCosmetic(true);
        penna.setStyle(Qt::DashLine);
        sc->addLine(l.xi, -l.y, l.xf, -l.y, penna);
        if (corrente)
            sc->addEllipse(l.xf - 18, -l.y - 18, 36, 36, QPen(QColor(255, 0, 255)), QBrush(QColor(255, 0, 255)));
        const QColor c = l.Esito ? QColor(0, 128, 0) : QColor(255, 0, 0);
        sc->addEllipse(l.xf - 15, -l.y - 15, 30, 30, QPen(c), QBrush(c));
        const auto& e = sessione_.Esiti()[static_cast<std::size_t>(l.Pezzo)];
        auto* t = sc->addSimpleText(Q(EtichettaSezionePilastro(e, l.Sezione, TB_S_StatoTens->isChecked())));
        QFont f = t->font();
        f.setPointSizeF(20);
        t->setFont(f);
        t->setPos(l.xf + 25, -l.y - 14);
    }
    // The stirrup blocks, from the foot block up.
    const auto& dis = sessione_.Pilastrata();
    for (int i = 0; i < dis.NumPil(); ++i) {
        if (!sessione_.Modificabile(i))
            continue;
        // The check's own blocks, the ones edited here.
        const auto zone = CalcolaZoneStaffePilastro(dis, i, false);
        const auto& e = sessione_.Esiti()[static_cast<std::size_t>(i)];
        int n = 0;
        for (const auto& z : zone)
            n += z.Nodo ? 0 : 1;
        // The zones run from the foot up: the last block (C) first.
        int k = 0;
        for (const auto& z : zone) {
            if (z.Nodo)
                continue;
            const int blocco = n - 1 - k++;
            const float c = z.Inizio + z.Lunghezza / 2;
            const bool ok = blocco < e.NumBlocchi ? e.BloccoOk[static_cast<std::size_t>(blocco)] : e.Ok;
            const QColor col = ok ? QColor(0, 128, 0) : QColor(255, 0, 0);
            const bool corrente = CampCorr == i && SezCorr < 0;
            sc->addEllipse(XStaffe - 7, -c - 7, 14, 14, QPen(corrente ? QColor(255, 0, 255) : col), QBrush(col));
            auto* t = sc->addSimpleText(Q(z.Testo() + "  " + EtichettaBloccoPilastro(e, blocco)));
            QFont f = t->font();
            f.setPointSizeF(14);
            t->setFont(f);
            t->setPos(XStaffe + 10, -c - 10);
        }
    }
}

void TFUManipolazionePilastrateCA::RiempiAlbero()
{
    TreeViewEx1->clear();
    const auto& dis = sessione_.Pilastrata();
    for (int i = dis.NumPil() - 1; i >= 0; --i) {
        if (!sessione_.Modificabile(i))
            continue;
        const auto& e = sessione_.Esiti()[static_cast<std::size_t>(i)];
        auto* it = new QTreeWidgetItem(
            TreeViewEx1, {QStringLiteral("Pilastro %1 (piano %2)").arg(i + 1).arg(dis.Pil[static_cast<std::size_t>(i)].Piano)});
        it->setForeground(0, !e.Ok                            ? QColor(255, 0, 0)
                             : e.MinimiNonControllati.empty() ? QColor(0, 128, 0)
                                                              : QColor(200, 110, 0));
        if (e.Ok) {
            new QTreeWidgetItem(it, {QStringLiteral("Ok")});
            if (!e.MinimiNonControllati.empty()) {
                auto* g = new QTreeWidgetItem(it, {QStringLiteral("Minimi norm. non controllati")});
                g->setData(0, Qt::UserRole, -1);
                for (const auto& v : e.MinimiNonControllati)
                    (new QTreeWidgetItem(g, {Q(v)}))->setData(0, Qt::UserRole, -1);
                g->setExpanded(true);
                it->setExpanded(true);
            }
            continue;
        }
        for (const auto& m : e.Motivi) {
            // The tag a click on the entry presses the label button of:
            // 1 "Flessione", 2 "Taglio", 4 "Stato Tensionale".
            const int tag = m.Testo == "Flessione"                               ? 1
                            : m.Testo == "Taglio" || m.Testo == "Torsione"       ? 2
                            : m.Testo == "Stato Tensionale"                      ? 4
                                                                                 : -1;
            auto* g = new QTreeWidgetItem(it, {Q(m.Testo)});
            g->setData(0, Qt::UserRole, tag);
            for (const auto& v : m.Voci)
                (new QTreeWidgetItem(g, {Q(v)}))->setData(0, Qt::UserRole, v == "STAFFE" ? 0 : tag);
            g->setExpanded(true);
        }
        if (!e.Messaggio.empty())
            new QTreeWidgetItem(it, {Q(e.Messaggio)});
        new QTreeWidgetItem(it, {QStringLiteral("Ko")});
        it->setExpanded(true);
    }
}

void TFUManipolazionePilastrateCA::TreeViewEx1Click(QTreeWidgetItem* it)
{
    if (!it)
        return;
    const QVariant tag = it->data(0, Qt::UserRole);
    switch (tag.isValid() ? tag.toInt() : -1) {
    case 1:
        TB_S_Flessione->setChecked(true);
        TB_S_StatoTens->setChecked(false);
        break;
    case 2: TB_S_Taglio->setChecked(true); break;
    case 4:
        if (TB_S_StatoTens->isEnabled()) {
            TB_S_StatoTens->setChecked(true);
            TB_S_Flessione->setChecked(false);
        }
        break;
    default: break;
    }
    DisegnaSovrapposizione();
}

void TFUManipolazionePilastrateCA::MuoviSu(float x, float y)
{
    FeMod = FeSel = FeSez = -1;
    const auto& dis = sessione_.Pilastrata();
    if (ToolButton5->isChecked()) {
        const int prospetto = tab_.IndiceColonnaProspetto();
        const float xe = tab_.AscissaPilastrataDisegnata(prospetto);
        for (int i = 0; i < dis.NumPil(); ++i) {
            const auto& p = dis.Pil[static_cast<std::size_t>(i)];
            const float b = dis.Base(i);
            if (sessione_.Modificabile(i) && x >= xe - 2 && x <= XStaffe + 2 && y >= b - 2 &&
                y <= b + p.ZTesta - p.ZPiede + 2) {
                FeMod = 0;
                FeSel = i;
            }
        }
    } else {
        float d = std::numeric_limits<float>::max();
        for (const auto& l : linee_) {
            if (!l.Attiva || x < l.xi - 10 || x > l.xf + 10)
                continue;
            const float t = std::fabs(y - l.y);
            if (t < d && t <= 10) {
                d = t;
                FeMod = 1;
                FeSel = l.Pezzo;
                FeSez = l.Sezione;
            }
        }
    }
    ImpostaBarraStato(FeMod);
}

void TFUManipolazionePilastrateCA::CliccaSu(float x, float y)
{
    MuoviSu(x, y);
    if (FeMod == 0 && FeSel >= 0)
        ApriStaffe(FeSel);
    else if (FeMod == 1 && FeSel >= 0)
        ApriFerriSezione(FeSel, FeSez);
}

void TFUManipolazionePilastrateCA::ApriFerriSezione(int pezzo, int sezione)
{
    CampCorr = pezzo;
    SezCorr = sezione;
    ScriviPannelloFerri(sessione_.CaricaFerriSezione(pezzo, sezione));
    PanStaffe->hide();
    PanModif->show();
    DisegnaSezioneCorrente();
    DisegnaSovrapposizione();
}

void TFUManipolazionePilastrateCA::ApriStaffe(int pezzo)
{
    CampCorr = pezzo;
    SezCorr = -1;
    StaticText1->setText(QStringLiteral("Staffe per la Colonna %1").arg(pezzo + 1));
    ScriviPannelloStaffe(sessione_.CaricaStaffePilastro(pezzo));
    PanModif->hide();
    PanStaffe->show();
    DisegnaSovrapposizione();
}

TFerriSezionePilastro TFUManipolazionePilastrateCA::LeggiPannelloFerri() const
{
    const auto& v = *voci_;
    TFerriSezionePilastro f = sessione_.CaricaFerriSezione(CampCorr, SezCorr);
    f.NumReggistaffe = v.NxCB_Reg_Num->value();
    f.DiamReggistaffe = Scelto(v.NxCB_Reg_Dia);
    f.DirittiX = v.NxSI_Dir_Num_X->value();
    f.MonconiX = v.NxSI_Mon_Num_X->value();
    f.DiamX = Scelto(v.NxCB_Dir_Dia_X);
    f.DirittiY = v.NxSI_Dir_Num_Y->value();
    f.MonconiY = v.NxSI_Mon_Num_Y->value();
    f.DiamY = Scelto(v.NxCB_Dir_Dia_Y);
    f.DirittiY2 = v.NxSI_Dir_Num_Y2->value();
    f.MonconiY2 = v.NxSI_Mon_Num_Y2->value();
    f.DiamParete = Scelto(v.NxCB_Par_Dia);
    f.LunghezzaMonconi = v.NxSI_Mon_Lun->value();
    f.Centratura = v.NxCB_Centr_Att->isChecked();
    f.CentraturaX = v.NxSI_Centr_X->value();
    f.CentraturaY = v.NxSI_Centr_Y->value();
    return f;
}

void TFUManipolazionePilastrateCA::ScriviPannelloFerri(const TFerriSezionePilastro& f)
{
    StoScrivendo = true;
    auto& v = *voci_;
    v.NxCB_Reg_Num->setValue(f.NumReggistaffe);
    v.RegNum->setHidden(!f.VediNumero);
    Scegli(v.NxCB_Reg_Dia, f.DiamReggistaffe);
    v.NxTextItem3->setHidden(!f.VediX);
    v.NxSI_Dir_Num_X->setValue(f.DirittiX);
    v.NxSI_Mon_Num_X->setValue(f.MonconiX);
    v.XMon->setHidden(!f.VediMonconiX);
    Scegli(v.NxCB_Dir_Dia_X, f.DiamX);
    v.NxTextItem4->setHidden(!f.VediY);
    v.NxSI_Dir_Num_Y->setValue(f.DirittiY);
    v.NxSI_Mon_Num_Y->setValue(f.MonconiY);
    v.YMon->setHidden(!f.VediMonconiY);
    Scegli(v.NxCB_Dir_Dia_Y, f.DiamY);
    v.NxTextItem5->setHidden(!f.VediY2);
    v.NxSI_Dir_Num_Y2->setValue(f.DirittiY2);
    v.NxSI_Mon_Num_Y2->setValue(f.MonconiY2);
    v.Y2Mon->setHidden(!f.VediMonconiY2);
    v.NxTextItem6->setHidden(!f.VediParete);
    Scegli(v.NxCB_Par_Dia, f.DiamParete);
    v.NxSI_Mon_Lun->setRange(1, std::max(1, f.LunghezzaMax));
    v.NxSI_Mon_Lun->setValue(f.LunghezzaMonconi);
    v.VoceLungMonc->setHidden(!f.VediLunghezza);
    v.NxCB_Centr_Att->setChecked(f.Centratura);
    v.NxSI_Centr_X->setValue(f.CentraturaX);
    v.CentrX->setHidden(!f.VediCentraturaX);
    v.NxSI_Centr_Y->setValue(f.CentraturaY);
    v.CentrY->setHidden(!f.VediCentraturaY);
    NextInspector2->setHeaderLabels(
        {QStringLiteral("Ferri Colonna - pilastro %1, %2").arg(CampCorr + 1).arg(QString::fromLatin1(NomeSezione(SezCorr))), QString()});
    StoScrivendo = false;
    DisegnaSezioneCorrente();
}

TStaffePilastro TFUManipolazionePilastrateCA::LeggiPannelloStaffe() const
{
    const auto& v = *voci_;
    // What the panel does not edit (which leg items it offers) as loaded.
    TStaffePilastro s = CampCorr >= 0 && sessione_.Modificabile(CampCorr) ? sessione_.CaricaStaffePilastro(CampCorr)
                                                                          : TStaffePilastro{};
    s.Luce = static_cast<float>(v.NxLuce->value());
    s.Diametro = Scelto(v.Dia);
    s.BracciX = Scelto(v.NxNumbracci);
    s.BracciY = Scelto(v.NxNumbracciY1);
    s.NumBlocchi = v.NxNumBlocchi->value();
    for (std::size_t b = 0; b < 3; ++b) {
        s.Lunghezza[b] = static_cast<float>(v.Lung[b]->value());
        s.Passo[b] = static_cast<float>(v.Passo[b]->value());
    }
    s.AeCUguali = CheckBox1->isChecked() && s.NumBlocchi > 2;
    return s;
}

void TFUManipolazionePilastrateCA::ScriviPannelloStaffe(const TStaffePilastro& s)
{
    auto& v = *voci_;
    v.NxLuce->setValue(s.Luce);
    Scegli(v.Dia, s.Diametro);
    Scegli(v.NxNumbracci, s.BracciX);
    Scegli(v.NxNumbracciY1, s.BracciY);
    v.NxNumbracci->setEnabled(s.BracciModificabili);
    v.VoceBracciX->setHidden(!s.VediBracciX);
    v.VoceBracciY->setHidden(!s.VediBracciY);
    {
        const QSignalBlocker blocca(v.NxNumBlocchi);
        v.NxNumBlocchi->setValue(s.NumBlocchi);
    }
    for (std::size_t b = 0; b < 3; ++b) {
        v.Blocco[b]->setHidden(static_cast<int>(b) >= s.NumBlocchi);
        v.Lung[b]->setValue(s.Lunghezza[b]);
        v.Passo[b]->setValue(s.Passo[b]);
    }
    CheckBox1->setChecked(s.AeCUguali);
    AbilitaBloccoC();
}

void TFUManipolazionePilastrateCA::AbilitaBloccoC()
{
    voci_->Lung[2]->setEnabled(!CheckBox1->isChecked());
    voci_->Passo[2]->setEnabled(!CheckBox1->isChecked());
}

bool TFUManipolazionePilastrateCA::Aggiorna()
{
    if (CampCorr < 0 || SezCorr < 0)
        return false;
    try {
        sessione_.AggiornaFerriSezione(CampCorr, SezCorr, LeggiPannelloFerri());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    RigeneraPilastrata();
    DisegnaSezioneCorrente();
    return true;
}

bool TFUManipolazionePilastrateCA::AggiornaStaffe()
{
    if (CampCorr < 0)
        return false;
    try {
        sessione_.AggiornaStaffePilastro(CampCorr, LeggiPannelloStaffe());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    ScriviPannelloStaffe(sessione_.CaricaStaffePilastro(CampCorr));
    RigeneraPilastrata();
    return true;
}

void TFUManipolazionePilastrateCA::DisegnaSezioneCorrente()
{
    QPixmap px(Image1->size());
    px.fill(Qt::white);
    if (CampCorr >= 0 && SezCorr >= 0) {
        const auto dis = sessione_.AnteprimaFerriSezione(CampCorr, SezCorr, LeggiPannelloFerri());
        const auto& p = dis.Pil[static_cast<std::size_t>(CampCorr)];
        const auto barre = LeggiArmaturaSezionePilastro(dis, CampCorr, SezCorr);
        const float bx = p.Larg > 0 ? p.Larg : 30, by = p.Prof > 0 ? p.Prof : 30;
        const double f = std::min((px.height() - 10) / by, (px.width() - 10) / bx);
        const double ox = (px.width() - bx * f) / 2, oy = (px.height() + by * f) / 2;
        QPainter g(&px);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::black);
        const bool circolare = vantor2::FormaTipologia(p.Forma) == vantor2::TFormaTipologia::Circolare;
        // A tee, double tee, angle or cross piece by its own outline (cm
        // from the corner of its box), not by the box round it.
        const bool poligono = !circolare && p.Contorno.size() >= 3;
        if (circolare) {
            g.drawEllipse(QRectF(ox, oy - by * f, bx * f, by * f));
        } else if (poligono) {
            QPolygonF contorno;
            for (const auto& v : p.Contorno)
                contorno << QPointF(ox + v.X * f, oy - v.Y * f);
            g.drawPolygon(contorno);
        } else {
            g.drawRect(QRectF(ox, oy - by * f, bx * f, by * f));
        }
        // The hoops of the record (mm about the middle, through the centres
        // of the bars they wrap), drawn on the ties' axis; such a piece's
        // arms each by its own tie, as the sheet draws them (a record
        // written before held one hoop round all its bars).
        auto st = checkdata::TStaffature::Leggi(sessione_.Colonna(CampCorr).Mat_CA.Taglio(0).data() +
                                                checkdata::TColonnaTaglioSLU::Staffe);
        if (poligono)
            st = checks::StaffeBracciPilastrata(p, st);
        double dmin = 100;
        for (const auto& b : barre)
            dmin = std::min<double>(dmin, b.Diametro);
        const double e = (st.Dia + (barre.empty() ? 0.0 : dmin)) / 20.0;
        g.setPen(QPen(Qt::gray, std::max(1.0, st.Dia / 10.0 * f)));
        g.setBrush(Qt::NoBrush);
        const int nStaffe = circolare ? 0 : std::clamp(st.NumStafSez, 0, checkdata::TStaffature::MaxStaffe);
        for (int k = 1; k <= nStaffe; ++k) {
            const auto& q = st.StaffeSez[k];
            if (checkdata::StaffaLegatura(q)) {
                // A single-leg tie from bar to bar.
                g.drawLine(QPointF(ox + (bx / 2 + q[0].X / 10.0) * f, oy - (by / 2 + q[0].Y / 10.0) * f),
                           QPointF(ox + (bx / 2 + q[1].X / 10.0) * f, oy - (by / 2 + q[1].Y / 10.0) * f));
                continue;
            }
            double xa = q[0].X, xb = q[0].X, ya = q[0].Y, yb = q[0].Y;
            for (const auto& v : q) {
                xa = std::min<double>(xa, v.X);
                xb = std::max<double>(xb, v.X);
                ya = std::min<double>(ya, v.Y);
                yb = std::max<double>(yb, v.Y);
            }
            const double x0 = bx / 2 + xa / 10.0 - e, x1 = bx / 2 + xb / 10.0 + e;
            const double y0 = by / 2 + ya / 10.0 - e, y1 = by / 2 + yb / 10.0 + e;
            g.drawRect(QRectF(ox + x0 * f, oy - y1 * f, (x1 - x0) * f, (y1 - y0) * f));
        }
        if (nStaffe == 0 && !poligono) {
            const double c = p.Cop;
            g.drawRect(QRectF(ox + c * f, oy - (by - c) * f, (bx - 2 * c) * f, (by - 2 * c) * f));
        }
        for (const auto& b : barre) {
            const double r = b.Diametro / 20.0 * f;
            const QColor col = b.Moncone ? QColor(128, 0, 0) : QColor(255, 0, 0);
            g.setPen(col);
            g.setBrush(b.Moncone ? Qt::NoBrush : QBrush(col));
            g.drawEllipse(QPointF(ox + b.x * f, oy - b.y * f), r, r);
        }
    }
    Image1->setPixmap(px);
}

void TFUManipolazionePilastrateCA::closeEvent(QCloseEvent* e)
{
    if (!sessione_.FlagModifiche) {
        e->accept();
        return;
    }
    switch (vantor::dialoghi().Domanda("Vuoi salvare le modifiche effettuate?", true)) {
    case vantor::TRisposta::Si:
        try {
            sessione_.Salva();
            Salvato = true;
        } catch (const std::exception& ex) {
            vantor::dialoghi().Messaggio(ex.what(), vantor::TTipoMessaggio::Errore);
            e->ignore();
            return;
        }
        e->accept();
        break;
    case vantor::TRisposta::No: e->accept(); break;
    default: e->ignore(); break;
    }
}

} // namespace drawings
