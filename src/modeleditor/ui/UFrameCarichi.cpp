#include "modeleditor/ui/UFrameCarichi.h"
#include "modeleditor/ui/UPiedeFrameMod3D.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLocale>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

namespace {

// A stiffness field: springs reach nine and ten digits (daN/m, daN*m/rad),
// more than the side panel's fields show (seven figures). From 10^7 up the
// value reads as a mantissa of four figures and its power of ten
// ("1.235e8", seven characters like the largest whole value); the value
// itself stays whole until the engineer types another (the text shown
// turns back into the value it came from), and a typed exponent is taken.
class TCampoRigidezza : public QDoubleSpinBox {
public:
    static constexpr double SogliaEsponente = 1e7;
    QString textFromValue(double v) const override
    {
        if (!(std::fabs(v) >= SogliaEsponente) || !std::isfinite(v))
            return QDoubleSpinBox::textFromValue(v);
        int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        double mant = v / std::pow(10.0, e);
        if (std::fabs(std::round(mant * 1e3) / 1e3) >= 10.0) {
            ++e;
            mant /= 10.0;
        }
        QString t = locale().toString(mant, 'f', 3);
        const QChar punto = locale().decimalPoint().front();
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(punto))
            t.chop(1);
        return t + QLatin1Char('e') + QString::number(e);
    }
    double valueFromText(const QString& text) const override
    {
        if (text == textFromValue(value()))
            return value();
        double v = 0;
        return Leggi(text, v) ? v : value();
    }
    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State base = QDoubleSpinBox::validate(text, pos);
        if (base != QValidator::Invalid || text == textFromValue(value()))
            return base == QValidator::Invalid ? QValidator::Acceptable : base;
        double v = 0;
        if (Leggi(text, v))
            return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
        // A number being typed with its exponent: "2.5e", "2.5e+".
        static const QRegularExpression parziale(QStringLiteral("^[+-]?[0-9]*([.,][0-9]*)?([eE][+-]?[0-9]*)?$"));
        return parziale.match(text.trimmed()).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }

private:
    bool Leggi(const QString& text, double& v) const
    {
        bool ok = false;
        const QString t = text.trimmed();
        v = locale().toDouble(t, &ok);
        if (!ok)
            v = QLocale::c().toDouble(t, &ok);
        return ok && std::isfinite(v);
    }
};

QDoubleSpinBox* CampoC(const QString& unita, int decimali = 2)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(-1e9, 1e9);
    e->setDecimals(decimali);
    e->setToolTip(unita);
    return e;
}

QDoubleSpinBox* CampoR(const QString& unita, int decimali = 2)
{
    auto* e = new TCampoRigidezza;
    e->setRange(-1e9, 1e9);
    e->setDecimals(decimali);
    e->setToolTip(unita);
    return e;
}

const char* const Gradi[6] = {"Spo X", "Spo Y", "Spo Z", "Rot X", "Rot Y", "Rot Z"};

} // namespace

TFrameCarichi::TFrameCarichi(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox;
    lay->addWidget(GroupBox1);
    auto* g = new QVBoxLayout(GroupBox1);
    Label1 = new QLabel;
    Label1->setObjectName("Label1");
    g->addWidget(Label1);
    CBCondizione = new QComboBox;
    CBCondizione->setObjectName("CBCondizione");
    g->addWidget(CBCondizione);
    Pagine = new QStackedWidget;
    g->addWidget(Pagine);

    pagForze_ = new QWidget;
    auto* fF = new QFormLayout(pagForze_);
    const char* const dir[3] = {"Dir. X", "Dir. Y", "Dir. Z"};
    for (int k = 0; k < 3; ++k) {
        EditForze[static_cast<std::size_t>(k)] = CampoC("Rispetto al sistema di riferimento globale [daN]", 0);
        fF->addRow(dir[k], EditForze[static_cast<std::size_t>(k)]);
    }
    Pagine->addWidget(pagForze_);

    pagMolle_ = new QWidget;
    auto* fM = new QFormLayout(pagMolle_);
    const char* const molle[6] = {"Kx", "Ky", "Kz", "Krx", "Kry", "Krz"};
    for (int k = 0; k < 6; ++k) {
        EditMolle[static_cast<std::size_t>(k)] = CampoR(k < 3 ? "[daN/m]" : "[daN*m/rad]");
        EditMolle[static_cast<std::size_t>(k)]->setMinimum(0);
        fM->addRow(molle[k], EditMolle[static_cast<std::size_t>(k)]);
    }
    Pagine->addWidget(pagMolle_);

    pagMasse_ = new QWidget;
    auto* fMa = new QFormLayout(pagMasse_);
    EditMassa = CampoC("[kgM]");
    EditMassa->setMinimum(0);
    fMa->addRow("Massa", EditMassa);
    Pagine->addWidget(pagMasse_);

    pagVincEst_ = new QWidget;
    auto* gV = new QGridLayout(pagVincEst_);
    gV->addWidget(new QLabel("Vincoli bloccati"), 0, 0);
    LabelCedimenti_ = new QLabel("Cedimenti vincolari");
    gV->addWidget(LabelCedimenti_, 0, 1);
    for (int k = 0; k < 6; ++k) {
        CBVincoli[static_cast<std::size_t>(k)] = new QCheckBox(Gradi[k]);
        // Turns of a support are small: six decimals of a radian.
        EditCedimenti[static_cast<std::size_t>(k)] = CampoC(k < 3 ? "[cm]" : "[rad]", k < 3 ? 4 : 6);
        gV->addWidget(CBVincoli[static_cast<std::size_t>(k)], k + 1, 0);
        gV->addWidget(EditCedimenti[static_cast<std::size_t>(k)], k + 1, 1);
    }
    // The usual supports (bits 1, 2, 4 translations X, Y, Z; 8, 16, 32
    // rotations): a roller along X blocks Y, Z and the turns about X and Z,
    // a double link along an axis leaves only that translation free.
    auto* griglia = new QGridLayout;
    int i = 0;
    for (auto [testo, parola] : {std::pair{"Incastro", 63}, {"Cerniera", 7}, {"Libero", 0}, {"Carrello X", 46},
                                 {"Carrello Y", 53}, {"Doppio Pendolo X", 62}, {"Doppio Pendolo Y", 61},
                                 {"Doppio Pendolo Z", 59}}) {
        // The full name as the hint; the button's text kept short enough
        // for the side panel.
        auto* b = new QPushButton(QString(testo).replace("Doppio Pendolo", "D. pendolo"));
        b->setToolTip(testo);
        b->setObjectName(QString("Preset%1").arg(i + 1));
        const int w = parola;
        connect(b, &QPushButton::clicked, this, [this, w] {
            for (int k = 0; k < 6; ++k)
                CBVincoli[static_cast<std::size_t>(k)]->setChecked((w & (1 << k)) != 0);
        });
        griglia->addWidget(b, i / 2, i % 2);
        ++i;
    }
    gV->addLayout(griglia, 7, 0, 1, 2);
    LabelSenzaCedimenti = new QLabel("Definire almeno una condizione di carico utente di tipo \"cedimenti vincolari\"");
    LabelSenzaCedimenti->setWordWrap(true);
    gV->addWidget(LabelSenzaCedimenti, 8, 0, 1, 2);
    // Beside the hint, the model's load conditions: a settlement condition
    // made there shows here on return.
    BitBtn2 = new QPushButton("Combinazioni di carico");
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setToolTip("Combinazioni di carico");
    gV->addWidget(BitBtn2, 9, 0, 1, 2);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (!s_ || !s_->ApriCombinazioniCarico)
            return;
        s_->ApriCombinazioniCarico();
        Visualizza(*s_, nome_);
    });
    CB_NodoFond = new QCheckBox("Nodo di fondazione");
    CB_NodoFond->setObjectName("CB_NodoFond");
    CB_NodoFond->setToolTip("Considera il nodo di fondazione anche se ad esso non convergono elementi di fondazione");
    gV->addWidget(CB_NodoFond, 10, 0, 1, 2);
    gV->setRowStretch(11, 1);
    Pagine->addWidget(pagVincEst_);

    pagVincInt_ = new QWidget;
    auto* gI = new QGridLayout(pagVincInt_);
    // A released degree (ticked) takes its partial connection: a degree of
    // fixity 0..1 ("Grado") or a spring stiffness ("Valore"); 0 releases it
    // fully.
    auto* tipo = new QHBoxLayout;
    RGTipoGrado = new QRadioButton("Grado");
    RGTipoValore = new QRadioButton("Valore");
    RGTipoGrado->setObjectName("RGTipoGrado");
    RGTipoValore->setObjectName("RGTipoValore");
    RGTipoGrado->setChecked(true);
    RGTipo = new QButtonGroup(this);
    RGTipo->addButton(RGTipoGrado, 0);
    RGTipo->addButton(RGTipoValore, 1);
    tipo->addWidget(RGTipoGrado);
    tipo->addWidget(RGTipoValore);
    tipo->addStretch(1);
    gI->addLayout(tipo, 0, 0, 1, 5);
    auto* nota = new QLabel("Spuntare i gradi svincolati; 0 = svincolo completo");
    nota->setWordWrap(true);
    gI->addWidget(nota, 1, 0, 1, 5);
    // The stiffnesses' units, shown with "Valore" (the fields are narrow).
    LabelUnitaSvincoli = new QLabel("Spo in daN/m, Rot in daN*m/rad");
    LabelUnitaSvincoli->setObjectName("LabelUnitaSvincoli");
    LabelUnitaSvincoli->setWordWrap(true);
    LabelUnitaSvincoli->hide();
    gI->addWidget(LabelUnitaSvincoli, 9, 0, 1, 5);
    gI->addWidget(new QLabel("Iniziale"), 2, 1, 1, 2);
    gI->addWidget(new QLabel("Finale"), 2, 3, 1, 2);
    for (int k = 0; k < 6; ++k) {
        const auto i = static_cast<std::size_t>(k);
        gI->addWidget(new QLabel(Gradi[k]), k + 3, 0);
        CBSvincoliIni[i] = new QCheckBox;
        CBSvincoliFin[i] = new QCheckBox;
        EditSvincoliIni[i] = CampoR("[0-1]");
        EditSvincoliFin[i] = CampoR("[0-1]");
        for (auto* cb : {CBSvincoliIni[i], CBSvincoliFin[i]})
            cb->setToolTip("Svincolato");
        // No arrows: the side panel leaves the figures little room.
        for (auto* e : {EditSvincoliIni[i], EditSvincoliFin[i]}) {
            e->setRange(0, 1);
            e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        }
        gI->addWidget(CBSvincoliIni[i], k + 3, 1);
        gI->addWidget(EditSvincoliIni[i], k + 3, 2);
        gI->addWidget(CBSvincoliFin[i], k + 3, 3);
        gI->addWidget(EditSvincoliFin[i], k + 3, 4);
    }
    gI->setColumnStretch(2, 1);
    gI->setColumnStretch(4, 1);
    gI->setRowStretch(10, 1);
    Pagine->addWidget(pagVincInt_);

    pagPretens_ = new QWidget;
    auto* fP = new QFormLayout(pagPretens_);
    EditPretensione = CampoC("[daN]", 0);
    fP->addRow("Pretensione", EditPretensione);
    Pagine->addWidget(pagPretens_);

    pagCarVert_ = new QWidget;
    auto* fC = new QFormLayout(pagCarVert_);
    LabelPesoProprio = new QLabel;
    LabelPesoProprio->setObjectName("LabelPesoProprio");
    LabelPesoProprio->setToolTip("[daN/m]");
    fC->addRow(LabelPesoProprio);
    // Globali: Qx, Qy, Qz; Locali: Qx, Qy, Qz and the torque Qt; a column
    // per end. The fields' slots in TCarDist order.
    auto gruppo = [&](const char* titolo, const char* nome, std::initializer_list<std::pair<const char*, int>> righe) {
        auto* gb = new QGroupBox(titolo);
        gb->setObjectName(nome);
        auto* gl = new QGridLayout(gb);
        gl->addWidget(new QLabel("N. iniz."), 0, 1);
        gl->addWidget(new QLabel("N. fin."), 0, 2);
        int r = 1;
        for (auto [nomeC, k] : righe) {
            const char* unita = k == 6 ? "[daN*m/m]" : "[daN/m]";
            gl->addWidget(new QLabel(nomeC), r, 0);
            EditCaricoIni[static_cast<std::size_t>(k)] = CampoC(unita);
            EditCaricoFin[static_cast<std::size_t>(k)] = CampoC(unita);
            gl->addWidget(EditCaricoIni[static_cast<std::size_t>(k)], r, 1);
            gl->addWidget(EditCaricoFin[static_cast<std::size_t>(k)], r, 2);
            ++r;
        }
        fC->addRow(gb);
        return gb;
    };
    GBGlobali = gruppo("Globali", "GBGlobali", {{"Qx", 1}, {"Qy", 3}, {"Qz", 5}});
    GBLocali = gruppo("Locali", "GBLocali", {{"Qx", 0}, {"Qy", 2}, {"Qz", 4}, {"Qt", 6}});
    EditCaricoArea = CampoC("Carico dell'area tra due aste, verso il basso [daN/m²]");
    EditCaricoArea->setObjectName("EditCaricoArea");
    fC->addRow("Carico da area", EditCaricoArea);
    StringGridEx1 = new QTableWidget(0, 3);
    StringGridEx1->setObjectName("StringGridEx1");
    StringGridEx1->setHorizontalHeaderLabels({"Azione", "Carico", "Z"});
    StringGridEx1->horizontalHeaderItem(1)->setToolTip("[daN/mq] 0->escludi");
    StringGridEx1->horizontalHeaderItem(2)->setToolTip("Usa asse Z locale: assume che la direzione di carico sia lungo "
                                                       "la Z locale del piano di carico stesso");
    StringGridEx1->setColumnWidth(2, 28);
    StringGridEx1->verticalHeader()->hide();
    StringGridEx1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    StringGridEx1->setMinimumHeight(90);
    fC->addRow(StringGridEx1);
    Pagine->addWidget(pagCarVert_);

    pagCarPiastre_ = new QWidget;
    auto* fCP = new QFormLayout(pagCarPiastre_);
    // Globali X, Y, Z; Locali X, Y, Z and the torque a floor panel passes
    // to its beams; the fields' slots in TCarDist order.
    for (auto [titolo, posti] : {std::pair{"Globali", std::vector<int>{1, 3, 5}}, {"Locali", std::vector<int>{0, 2, 4, 6}}}) {
        auto* gb = new QGroupBox(titolo);
        auto* fl = new QFormLayout(gb);
        static const char* const asse[4] = {"X", "Y", "Z", "Qt"};
        for (std::size_t j = 0; j < posti.size(); ++j) {
            auto* e = CampoC(j < 3 ? "[daN/m²]" : "[daN*m/m²]");
            EditCaricoPiastra[static_cast<std::size_t>(posti[j])] = e;
            fl->addRow(asse[j], e);
        }
        fCP->addRow(gb);
    }
    Pagine->addWidget(pagCarPiastre_);

    pagPuntoControllo_ = new QWidget;
    auto* fPC = new QFormLayout(pagPuntoControllo_);
    CBTipo = new QComboBox;
    CBPiano = new QComboBox;
    CBNodo = new QComboBox;
    StaticText1 = new QLabel;
    StaticText1->setWordWrap(true);
    StaticText1->setFrameShape(QFrame::Box);
    fPC->addRow(CBTipo);
    fPC->addRow(CBPiano);
    fPC->addRow(CBNodo);
    fPC->addRow(StaticText1);
    Pagine->addWidget(pagPuntoControllo_);
    connect(CBTipo, &QComboBox::currentIndexChanged, this, [this] { AggiornaTipoControllo(); });

    LabelSceltaOggetti = new QLabel("Selezionare gli oggetti ai quali applicare il comando");
    LabelSceltaOggetti->setWordWrap(true);
    CheckListBoxSceltaOggetti = new QListWidget;
    CheckListBoxSceltaOggetti->setObjectName("CheckListBoxSceltaOggetti");
    CheckListBoxSceltaOggetti->setMaximumHeight(84);
    g->addWidget(LabelSceltaOggetti);
    g->addWidget(CheckListBoxSceltaOggetti);
    connect(CheckListBoxSceltaOggetti, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* it) { SpuntaOggetto(CheckListBoxSceltaOggetti->row(it)); });

    Messaggio = NuovoMessaggioFrame();
    lay->addWidget(Messaggio);
    Button1 = new QPushButton("&Applica");
    Button2 = new QPushButton("&Chiudi");
    lay->addLayout(RigaPulsantiFrame({Button1, Button2}));

    auto cambia = [this] {
        if (!caricando_)
            LeggiValori();
    };
    for (auto* e : findChildren<QDoubleSpinBox*>())
        connect(e, &QDoubleSpinBox::valueChanged, this, cambia);
    for (auto* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, cambia);
    connect(CBCondizione, &QComboBox::currentIndexChanged, this, [this] { CambioCondizione(); });
    connect(RGTipo, &QButtonGroup::idToggled, this, [this](int id, bool scelto) {
        if (scelto)
            RGTipoClick(id == 1);
    });
    connect(StringGridEx1, &QTableWidget::itemChanged, this, [this, cambia](QTableWidgetItem* it) {
        // A value typed in the chosen action's row shows in the field.
        if (!sincroArea_ && it && it->column() == 1 && it->row() == RigaAreaCorrente()) {
            sincroArea_ = true;
            EditCaricoArea->setValue(QLocale::c().toDouble(it->text()));
            sincroArea_ = false;
        }
        cambia();
    });
    connect(EditCaricoArea, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        const int r = RigaAreaCorrente();
        if (sincroArea_ || r < 0)
            return;
        sincroArea_ = true;
        StringGridEx1->item(r, 1)->setText(QString::number(v, 'f', 2));
        sincroArea_ = false;
        if (!caricando_)
            LeggiValori();
    });
    connect(CBCondizione, &QComboBox::currentIndexChanged, this, [this] {
        const int r = RigaAreaCorrente();
        if (sincroArea_ || r < 0 || nome_ != "FrameCarVert")
            return;
        sincroArea_ = true;
        EditCaricoArea->setValue(QLocale::c().toDouble(StringGridEx1->item(r, 1)->text()));
        sincroArea_ = false;
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::hide);
}

bool TFrameCarichi::Visualizza(TStatoMod3D& s, const std::string& nome)
{
    if (!s.inpF)
        return false;
    const auto& m = *s.inpF;
    const auto& v = s.FrameCarichi;
    QWidget* pagina = nullptr;
    std::vector<std::string> voci;
    std::string scelta;
    auto nomeUtente = [&](int n) {
        const auto& a = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
        return n >= 1 && n <= a.NumAzioniUtente ? a.Nomi[n] : std::string();
    };
    if (nome == "FrameForzNod" || nome == "FrameCoppie") {
        // Twin frames: forces or moments of one load condition.
        const bool coppie = nome == "FrameCoppie";
        pagina = pagForze_;
        GroupBox1->setTitle(coppie ? "Coppie nodali" : "Forze nodali");
        voci = caricaComboAzioniCarico(m, false, true, false, false);
        scelta = nomeUtente(coppie ? v.CondizioneCoppie : v.CondizioneForze);
        const char* const dir[3] = {"Dir. X", "Dir. Y", "Dir. Z"};
        const char* const rot[3] = {"Rot. X", "Rot. Y", "Rot. Z"};
        auto* f = static_cast<QFormLayout*>(pagForze_->layout());
        for (int k = 0; k < 3; ++k) {
            auto* e = EditForze[static_cast<std::size_t>(k)];
            e->setToolTip(coppie ? "Rispetto al sistema di riferimento globale [daN*m]"
                                 : "Rispetto al sistema di riferimento globale [daN]");
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(e)))
                l->setText(coppie ? rot[k] : dir[k]);
        }
    } else if (nome == "FrameMolle") {
        const bool molle = s.Giu(TBottoneMod3D::TB_Molle);
        pagina = molle ? pagMolle_ : pagMasse_;
        GroupBox1->setTitle(molle ? "Molle" : "Masse nodali");
    } else if (nome == "FrameVincEst") {
        pagina = pagVincEst_;
        GroupBox1->setTitle("Vincoli e cedimenti");
        // The settlements shown and written are those of this condition.
        voci = caricaComboAzioniCarico(m, false, false, true, false);
        scelta = nomeUtente(CondizioneCedimentiValida(m, v.CondizioneCedimenti));
    } else if (nome == "FrameVincInt") {
        pagina = pagVincInt_;
        GroupBox1->setTitle("Vincoli interni");
    } else if (nome == "FramePretens") {
        pagina = pagPretens_;
        GroupBox1->setTitle("Pretensione tiranti");
        voci = caricaComboAzioniCarico(m, false, false, false, true);
        scelta = nomeUtente(v.CondizionePretensione);
    } else if (nome == "FrameCarVert") {
        pagina = pagCarVert_;
        GroupBox1->setTitle("Carichi ripartiti sulle aste");
        voci = caricaComboAzioniCarico(m, true, true, false, false);
        scelta = v.TipoAzioneAste == AzioneUtente ? nomeUtente(v.NumAzioneAste) : nubrel::getDescrTipoAzione(v.TipoAzioneAste);
    } else if (nome == "FrameCarPiastre") {
        pagina = pagCarPiastre_;
        GroupBox1->setTitle("Carichi ripartiti sugli elementi bidimensionali");
        voci = caricaComboAzioniCarico(m, false, true, false, false);
        scelta = nomeUtente(v.CondizionePiastre);
    } else if (nome == "FramePuntoControllo") {
        pagina = pagPuntoControllo_;
        GroupBox1->setTitle("Punto di controllo");
    } else {
        return false;
    }
    if (nome == "FramePuntoControllo") {
        s_ = &s;
        nome_ = nome;
        caricando_ = true;
        Messaggio->clear();
        Pagine->setCurrentWidget(pagina);
        CBCondizione->setVisible(false);
        LabelSceltaOggetti->setVisible(false);
        CheckListBoxSceltaOggetti->setVisible(false);
        Label1->setVisible(false);
        // Kinds offered by the input kind: frames all four, masonry 0, 1, 3.
        CBTipo->clear();
        const bool muratura = m.TipoInput == nubrel::TTipoInputMovra::Muratura;
        for (int k = 0; k <= 3; ++k)
            if (!(muratura && k == 2))
                CBTipo->addItem(QString::fromStdString(nubrel::getDescrTipoPuntoControllo(static_cast<nubrel::TTipoPuntoControllo>(k))), k);
        CBPiano->clear();
        const int piani = std::max<int>(static_cast<int>(s.PianiReali.size()), m.DatiGenModello.StrutturaDatiGenerali.NumPiani + 1);
        for (int p = 0; p < piani; ++p)
            CBPiano->addItem(QString(muratura ? "P%1" : "PR%1").arg(p));
        CBNodo->clear();
        for (int n = 1; n <= m.GestioneNodi.getNumElemsGlob(); ++n)
            CBNodo->addItem(QString("Nodo %1").arg(n));
        const auto& pc = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
        CBTipo->setCurrentIndex(std::max(0, CBTipo->findData(static_cast<int>(pc.Tipo))));
        CBPiano->setCurrentIndex(std::min(pc.Piano, CBPiano->count() - 1));
        if (pc.Tipo == nubrel::TTipoPuntoControllo::Nodo && pc.Nodo >= 1 && pc.Nodo <= m.GestioneNodi.numElementi(pc.Piano))
            CBNodo->setCurrentIndex(m.GestioneNodi.getIdGlobale(pc.Piano, pc.Nodo) - 1);
        caricando_ = false;
        AggiornaTipoControllo();
        Button1->setEnabled(true);
        show();
        return true;
    }
    s_ = &s;
    nome_ = nome;
    caricando_ = true;
    Messaggio->clear();
    Pagine->setCurrentWidget(pagina);
    CBCondizione->clear();
    for (const auto& t : voci)
        CBCondizione->addItem(QString::fromStdString(t));
    CBCondizione->setVisible(!voci.empty());
    if (!voci.empty())
        CBCondizione->setCurrentIndex(std::max(0, CBCondizione->findText(QString::fromStdString(scelta))));
    const auto& terna = nome == "FrameCoppie" ? v.Coppie : v.Forze;
    for (int k = 0; k < 3; ++k) EditForze[static_cast<std::size_t>(k)]->setValue(terna[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 6; ++k) {
        EditMolle[static_cast<std::size_t>(k)]->setValue(v.Molle[static_cast<std::size_t>(k)]);
        CBVincoli[static_cast<std::size_t>(k)]->setChecked((v.Vincoli & (1 << k)) != 0);
        EditCedimenti[static_cast<std::size_t>(k)]->setValue(v.Cedimenti[static_cast<std::size_t>(k)]);
        CBSvincoliIni[static_cast<std::size_t>(k)]->setChecked((v.SvincoliIni & (1 << k)) != 0);
        CBSvincoliFin[static_cast<std::size_t>(k)]->setChecked((v.SvincoliFin & (1 << k)) != 0);
    }
    MostraTipoSvincoli(v.SvincoliParziali.PerValore != 0);
    for (std::size_t k = 0; k < 6; ++k) {
        EditSvincoliIni[k]->setValue(v.SvincoliParziali.Ini[k]);
        EditSvincoliFin[k]->setValue(v.SvincoliParziali.Fin[k]);
    }
    CB_NodoFond->setChecked(v.NodoFondazione);
    EditMassa->setValue(v.Massa);
    EditPretensione->setValue(v.Pretensione);
    const bool piastre = nome == "FrameCarPiastre";
    // "Carichi ripartiti" and "Calcolo carichi" as two views of one page:
    // the members' end loads, or the table the load from an area spreads.
    const bool daArea = s.Giu(TBottoneMod3D::TB_CaricoDaArea);
    EditCaricoArea->setVisible(!piastre && daArea);
    if (auto* f = qobject_cast<QFormLayout*>(pagCarVert_->layout()))
        if (auto* l = f->labelForField(EditCaricoArea))
            l->setVisible(!piastre && daArea);
    StringGridEx1->setVisible(!piastre && daArea);
    // A plain masonry model (not of block-formwork walls) takes its member
    // loads in global axes: the local ones are not offered. Hidden, they
    // keep what the member has, so that "Applica" does not clear them.
    const auto& codici = m.DatiGenModello.StrutturaDatiGenerali.Codici;
    const bool muratura = (codici.TipoStruttura == nubrel::TTipoInputMovra::Muratura ||
                           m.TipoInput == nubrel::TTipoInputMovra::Muratura) &&
                          codici.ArchivioDurisol == 0;
    GBGlobali->setVisible(!daArea);
    GBLocali->setVisible(!daArea && !muratura);
    if (!piastre) {
        RiempiGrigliaArea(voci);
        const int r = RigaAreaCorrente();
        if (r >= 0)
            EditCaricoArea->setValue(QLocale::c().toDouble(StringGridEx1->item(r, 1)->text()));
    }
    auto valori = [](const nubrel::TCarDist& q) {
        return std::array<float, 7>{q.QxLoc, q.QxGlob, q.QyLoc, q.QyGlob, q.QzLoc, q.QzGlob, q.Qt};
    };
    const auto ci = valori(v.CaricoIni), cf = valori(v.CaricoFin), cp = valori(v.CaricoPiastra);
    for (std::size_t k = 0; k < 7; ++k) {
        EditCaricoIni[k]->setValue(ci[k]);
        EditCaricoFin[k]->setValue(cf[k]);
        EditCaricoPiastra[k]->setValue(cp[k]);
    }
    // The element shown ("Nodo 12", "Asta 3 - 7", or "Selezione Multipla"
    // when the values are those of the first of several) and, for one
    // member under the permanent action, its own weight.
    Label1->clear();
    if (s.NumSel() > 1) {
        Label1->setText("Selezione Multipla");
    } else if (s.NumSel() == 1 && s.selElem[1].tipo == TTipoElemMod3d::EM_Nodo) {
        Label1->setText(QString("Nodo %1").arg(s.selElem[1].idGlob));
    } else if (s.NumSel() == 1 && s.selElem[1].tipo == TTipoElemMod3d::EM_Asta) {
        int n1 = 0, n2 = 0;
        idGlobNodiEstremi(m, TTipoElemMod3d::EM_Asta, s.selElem[1].idGlob, n1, n2);
        Label1->setText(QString("Asta %1 - %2").arg(n1).arg(n2));
    }
    Label1->setVisible(!daArea || piastre);
    LabelPesoProprio->clear();
    if (nome == "FrameCarVert" && s.NumSel() == 1 && s.selElem[1].tipo == TTipoElemMod3d::EM_Asta) {
        nubrel::TCarDist a, b;
        float pp = 0;
        getCaricoRipartitoAstaAzCor(m, s.selElem[1].idGlob, 1, -1, a, b, pp);
        LabelPesoProprio->setText(QString::asprintf("P. proprio %6.0f [daN/ml]", pp));
    }
    LabelPesoProprio->setVisible(nome == "FrameCarVert" && v.TipoAzioneAste == 1 && !daArea);
    RiempiSceltaOggetti();
    {
        const bool condizione = esistonoAzioni(m, false, false, true, false);
        LabelCedimenti_->setVisible(condizione);
        for (auto* c : EditCedimenti)
            c->setVisible(condizione);
        LabelSenzaCedimenti->setVisible(!condizione);
        BitBtn2->setVisible(!condizione && static_cast<bool>(s.ApriCombinazioniCarico));
    }
    caricando_ = false;
    AbilitaCampiCarico();
    LeggiValori();
    Button1->setEnabled(s.NumSel() >= 1 && !daArea);
    show();
    return true;
}

void TFrameCarichi::LeggiValori()
{
    if (!s_ || !s_->inpF)
        return;
    auto& v = s_->FrameCarichi;
    const std::string voce = CBCondizione->currentText().toStdString();
    if (nome_ == "FrameForzNod" && !voce.empty())
        v.CondizioneForze = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameCoppie" && !voce.empty())
        v.CondizioneCoppie = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FramePretens" && !voce.empty())
        v.CondizionePretensione = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameVincEst" && !voce.empty())
        v.CondizioneCedimenti = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameCarPiastre" && !voce.empty())
        v.CondizionePiastre = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameCarVert" && !voce.empty())
        getAzioneCaricoDaCombo(*s_->inpF, voce, v.TipoAzioneAste, v.NumAzioneAste);
    auto& terna = nome_ == "FrameCoppie" ? v.Coppie : v.Forze;
    for (int k = 0; k < 3; ++k) terna[static_cast<std::size_t>(k)] = static_cast<float>(EditForze[static_cast<std::size_t>(k)]->value());
    uint16_t w = 0;
    uint8_t ini = 0, fin = 0;
    const bool cedimenti = CedimentiAmmessi();
    for (int k = 0; k < 6; ++k) {
        v.Molle[static_cast<std::size_t>(k)] = static_cast<float>(EditMolle[static_cast<std::size_t>(k)]->value());
        if (CBVincoli[static_cast<std::size_t>(k)]->isChecked()) w = static_cast<uint16_t>(w | (1 << k));
        if (CBSvincoliIni[static_cast<std::size_t>(k)]->isChecked()) ini = static_cast<uint8_t>(ini | (1 << k));
        if (CBSvincoliFin[static_cast<std::size_t>(k)]->isChecked()) fin = static_cast<uint8_t>(fin | (1 << k));
        // A settlement only on a blocked degree of a node; a field that
        // cannot be typed in shows the 0 it gives.
        auto* ced = EditCedimenti[static_cast<std::size_t>(k)];
        const bool si = CBVincoli[static_cast<std::size_t>(k)]->isChecked() && cedimenti;
        ced->setEnabled(si);
        if (!si && ced->value() != 0) {
            const bool b = ced->blockSignals(true);
            ced->setValue(0);
            ced->blockSignals(b);
        }
        v.Cedimenti[static_cast<std::size_t>(k)] = si ? static_cast<float>(ced->value()) : 0.0f;
    }
    v.Vincoli = w;
    // The flag is the nodes': walls and rafts have none.
    const bool nodi = NodiAllaMano();
    CB_NodoFond->setEnabled(nodi);
    if (!nodi && CB_NodoFond->isChecked()) {
        const bool b = CB_NodoFond->blockSignals(true);
        CB_NodoFond->setChecked(false);
        CB_NodoFond->blockSignals(b);
    }
    v.NodoFondazione = nodi && CB_NodoFond->isChecked();
    v.SvincoliIni = ini;
    v.SvincoliFin = fin;
    // A value only for a released degree; a field that cannot be typed in
    // shows the 0 it gives.
    v.SvincoliParziali.PerValore = RGTipoValore->isChecked() ? 1 : 0;
    for (std::size_t k = 0; k < 6; ++k)
        for (auto [cb, ed, val] : {std::tuple{CBSvincoliIni[k], EditSvincoliIni[k], &v.SvincoliParziali.Ini[k]},
                                   std::tuple{CBSvincoliFin[k], EditSvincoliFin[k], &v.SvincoliParziali.Fin[k]}}) {
            const bool si = cb->isChecked();
            ed->setEnabled(si);
            if (!si && ed->value() != 0) {
                const bool b = ed->blockSignals(true);
                ed->setValue(0);
                ed->blockSignals(b);
            }
            *val = si ? static_cast<float>(ed->value()) : 0.0f;
        }
    v.Massa = static_cast<float>(EditMassa->value());
    v.Pretensione = static_cast<float>(EditPretensione->value());
    // A read-only field gives 0 whatever it shows.
    auto leggi = [](auto& campi) {
        nubrel::TCarDist q{};
        float* c[7] = {&q.QxLoc, &q.QxGlob, &q.QyLoc, &q.QyGlob, &q.QzLoc, &q.QzGlob, &q.Qt};
        for (std::size_t k = 0; k < campi.size(); ++k)
            *c[k] = campi[k]->isEnabled() ? static_cast<float>(campi[k]->value()) : 0.0f;
        return q;
    };
    if (nome_ == "FrameCarPiastre") {
        v.CaricoPiastra = leggi(EditCaricoPiastra);
        return;
    }
    if (nome_ != "FrameCarVert")
        return;
    v.CaricoIni = leggi(EditCaricoIni);
    v.CaricoFin = leggi(EditCaricoFin);
    // The load from an area takes every action's row.
    std::vector<TRigaCaricoDaArea> righe;
    for (int r = 0; r < StringGridEx1->rowCount(); ++r) {
        TRigaCaricoDaArea riga;
        getAzioneCaricoDaCombo(*s_->inpF, StringGridEx1->item(r, 0)->text().toStdString(), riga.TipoAzione,
                               riga.NumAzUtente);
        if (riga.TipoAzione != AzioneUtente)
            riga.NumAzUtente = 0;
        riga.Valore = QLocale::c().toFloat(StringGridEx1->item(r, 1)->text());
        riga.ZLocale = riga.TipoAzione == AzioneUtente && StringGridEx1->item(r, 2) &&
                       StringGridEx1->item(r, 2)->checkState() == Qt::Checked;
        righe.push_back(riga);
    }
    s_->RigheCaricoDaArea = righe;
}

void TFrameCarichi::RiempiGrigliaArea(const std::vector<std::string>& voci)
{
    const bool prima = sincroArea_;
    sincroArea_ = true;
    StringGridEx1->blockSignals(true);
    StringGridEx1->setRowCount(static_cast<int>(voci.size()));
    for (int r = 0; r < static_cast<int>(voci.size()); ++r) {
        int tipo = 0, num = 0;
        getAzioneCaricoDaCombo(*s_->inpF, voci[static_cast<std::size_t>(r)], tipo, num);
        float valore = 0;
        bool zLocale = false;
        for (const auto& g : s_->RigheCaricoDaArea)
            if (g.TipoAzione == tipo && (tipo != AzioneUtente || g.NumAzUtente == num)) {
                valore = g.Valore;
                zLocale = g.ZLocale;
            }
        auto* c0 = new QTableWidgetItem(QString::fromStdString(voci[static_cast<std::size_t>(r)]));
        c0->setFlags(c0->flags() & ~Qt::ItemIsEditable);
        StringGridEx1->setItem(r, 0, c0);
        StringGridEx1->setItem(r, 1, new QTableWidgetItem(QString::number(valore, 'f', 2)));
        // The permanent and variable rows are weights, down global Z: their
        // "Z" cell shows the box cleared and takes no tick.
        auto* c2 = new QTableWidgetItem;
        const bool utente = tipo == AzioneUtente;
        c2->setFlags(utente ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable : Qt::NoItemFlags);
        c2->setCheckState(utente && zLocale ? Qt::Checked : Qt::Unchecked);
        StringGridEx1->setItem(r, 2, c2);
    }
    StringGridEx1->blockSignals(false);
    sincroArea_ = prima;
}

int TFrameCarichi::RigaAreaCorrente() const
{
    const QString t = CBCondizione->currentText();
    for (int r = 0; r < StringGridEx1->rowCount(); ++r)
        if (StringGridEx1->item(r, 0) && StringGridEx1->item(r, 0)->text() == t)
            return r;
    return -1;
}

bool TFrameCarichi::CedimentiAmmessi() const
{
    return s_ && s_->inpF && esistonoAzioni(*s_->inpF, false, false, true, false) && NodiAllaMano();
}

bool TFrameCarichi::NodiAllaMano() const
{
    if (!s_ || !s_->inpF)
        return false;
    using enum TBottoneMod3D;
    if (s_->Giu(TB_Introduci_Mul) || s_->Giu(TB_Cancella_Mul) || s_->Giu(TB_Modifica_Mul))
        return GetOggettiInSelezione() == TSetTipoElemMod3d{TTipoElemMod3d::EM_Nodo};
    return s_->NumSel() < 1 || s_->selElem[1].tipo == TTipoElemMod3d::EM_Nodo;
}

TSetTipoElemMod3d TFrameCarichi::GetOggettiInSelezione() const
{
    using enum TTipoElemMod3d;
    TSetTipoElemMod3d r;
    auto spuntato = [&](int i) {
        auto* it = CheckListBoxSceltaOggetti->item(i);
        return it && it->checkState() == Qt::Checked;
    };
    if (nome_ == "FrameVincEst") {
        if (spuntato(0)) r = r + TSetTipoElemMod3d{EM_Nodo};
        if (spuntato(1)) r = r + TSetTipoElemMod3d{EM_Muro};
        if (spuntato(2)) r = r + TSetTipoElemMod3d{EM_Platea};
    } else if (nome_ == "FrameCarPiastre") {
        if (spuntato(0)) r = r + TSetTipoElemMod3d{EM_Muro};
        if (spuntato(1)) r = r + TSetTipoElemMod3d{EM_Platea};
        if (spuntato(2)) r = r + ElemSolaiBalconi;
        if (spuntato(3)) r = r + TSetTipoElemMod3d{EM_Tamponamento};
    }
    return r;
}

void TFrameCarichi::RiempiSceltaOggetti()
{
    const bool vincEst = nome_ == "FrameVincEst", piastre = nome_ == "FrameCarPiastre";
    LabelSceltaOggetti->setVisible(vincEst || piastre);
    CheckListBoxSceltaOggetti->setVisible(vincEst || piastre);
    if (!vincEst && !piastre)
        return;
    const bool prima = CheckListBoxSceltaOggetti->blockSignals(true);
    CheckListBoxSceltaOggetti->clear();
    const auto& spunte = vincEst ? spunteVincEst_ : spuntePiastre_;
    const QStringList voci = vincEst ? QStringList{"Nodi", "Pareti", "Platee"}
                                     : QStringList{"Pareti", "Platee", "Solai e balconi", "Tamponamenti"};
    for (int i = 0; i < voci.size(); ++i) {
        auto* it = new QListWidgetItem(voci[i], CheckListBoxSceltaOggetti);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        it->setCheckState(spunte[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBoxSceltaOggetti->blockSignals(prima);
    // Only the window commands take kinds from the list.
    using enum TBottoneMod3D;
    const bool multiplo = s_->Giu(TB_Introduci_Mul) || s_->Giu(TB_Cancella_Mul) || s_->Giu(TB_Modifica_Mul);
    LabelSceltaOggetti->setEnabled(multiplo);
    CheckListBoxSceltaOggetti->setEnabled(multiplo);
    // At the command's start, not over the selection a window just made.
    if (multiplo && s_->NumSel() == 0 && (!s_->CercaDaFrame || s_->Cerca != GetOggettiInSelezione()))
        s_->aggiornaElementiRicercaDaInterfaccia(GetOggettiInSelezione());
}

void TFrameCarichi::SpuntaOggetto(int riga)
{
    if (caricando_ || !s_ || riga < 0)
        return;
    auto* l = CheckListBoxSceltaOggetti;
    // Loads go to one kind at a time; a deletion may take several.
    using enum TBottoneMod3D;
    if (nome_ == "FrameCarPiastre" && !s_->Giu(TB_Cancella_Mul) && l->item(riga)->checkState() == Qt::Checked) {
        const bool prima = l->blockSignals(true);
        for (int i = 0; i < l->count(); ++i)
            if (i != riga)
                l->item(i)->setCheckState(Qt::Unchecked);
        l->blockSignals(prima);
    }
    auto& spunte = nome_ == "FrameVincEst" ? spunteVincEst_ : spuntePiastre_;
    for (int i = 0; i < l->count() && i < static_cast<int>(spunte.size()); ++i)
        spunte[static_cast<std::size_t>(i)] = l->item(i)->checkState() == Qt::Checked;
    if (s_->Giu(TB_Introduci_Mul) || s_->Giu(TB_Cancella_Mul) || s_->Giu(TB_Modifica_Mul))
        s_->aggiornaElementiRicercaDaInterfaccia(GetOggettiInSelezione());
    LeggiValori();
    emit OggettiCambiati();
}

void TFrameCarichi::AbilitaCampiCarico()
{
    if (!s_ || !s_->inpF)
        return;
    const bool cancella = s_->Giu(TBottoneMod3D::TB_Cancella) || s_->Giu(TBottoneMod3D::TB_Cancella_Mul);
    auto imposta = [&](QDoubleSpinBox* c, bool si) {
        c->setEnabled(si);
        if (!si && c->value() != 0) {
            const bool b = c->blockSignals(true);
            c->setValue(0);
            c->blockSignals(b);
        }
    };
    // The solver takes every component of every action, on members and
    // on two-dimensional elements alike: a deletion is the only case with
    // nothing to type.
    for (std::size_t k = 0; k < 7; ++k) {
        imposta(EditCaricoIni[k], !cancella);
        imposta(EditCaricoFin[k], !cancella);
        imposta(EditCaricoPiastra[k], !cancella);
    }
}

void TFrameCarichi::CambioCondizione()
{
    if (caricando_ || !s_ || !s_->inpF)
        return;
    // The values shown are the first selected element's for the condition
    // now chosen, not the last one's: "Applica" writes what is shown.
    const std::string voce = CBCondizione->currentText().toStdString();
    auto& v = s_->FrameCarichi;
    if (voce.empty())
        return;
    if (nome_ == "FrameForzNod") v.CondizioneForze = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameCoppie") v.CondizioneCoppie = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FramePretens") v.CondizionePretensione = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameVincEst") v.CondizioneCedimenti = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameCarPiastre") v.CondizionePiastre = getNumAzCaricoUtenteDaCombo(*s_->inpF, voce);
    if (nome_ == "FrameCarVert") getAzioneCaricoDaCombo(*s_->inpF, voce, v.TipoAzioneAste, v.NumAzioneAste);
    if (s_->NumSel() >= 1)
        LeggiValoriElemento(*s_, s_->selElem[1]);
    Visualizza(*s_, nome_);
}

void TFrameCarichi::MostraTipoSvincoli(bool valore)
{
    const bool b = RGTipo->blockSignals(true);
    (valore ? RGTipoValore : RGTipoGrado)->setChecked(true);
    RGTipo->blockSignals(b);
    oldVincIntPerValore = valore;
    LabelUnitaSvincoli->setVisible(valore);
    for (std::size_t k = 0; k < 6; ++k)
        for (auto* e : {EditSvincoliIni[k], EditSvincoliFin[k]}) {
            const bool b = e->blockSignals(true);
            e->setDecimals(valore ? 0 : 2);
            e->setRange(0, valore ? 1e10 : 1.0);
            e->blockSignals(b);
            e->setToolTip(!valore ? "[0-1]" : k < 3 ? "[daN/m]" : "[daN*m/rad]");
        }
}

void TFrameCarichi::RGTipoClick(bool valore)
{
    if (caricando_ || valore == oldVincIntPerValore)
        return;
    // Full releases (0) are the same in both kinds; a partial value is
    // turned through the stiffness of the member shown, as the solver joins
    // its end. Without one member at hand there is no stiffness to turn it
    // by: it is not turned into a wrong one.
    bool parziali = false;
    for (std::size_t k = 0; k < 6; ++k)
        for (auto* e : {EditSvincoliIni[k], EditSvincoliFin[k]})
            parziali = parziali || (e->isEnabled() && e->value() != 0);
    if (parziali) {
        const bool unaAsta = s_ && s_->inpF && s_->NumSel() == 1 && s_->selElem[1].tipo == TTipoElemMod3d::EM_Asta;
        if (!unaAsta) {
            MostraTipoSvincoli(oldVincIntPerValore);
            Messaggio->setText("Per passare tra grado e valore selezionare una sola asta, oppure riportare a 0 i "
                               "vincoli interni parziali e riscriverli nel nuovo tipo");
            return;
        }
        uint8_t ini = 0, fin = 0;
        nubrel::TVincoliInterniParziali p;
        p.PerValore = oldVincIntPerValore ? 1 : 0;
        for (std::size_t k = 0; k < 6; ++k) {
            if (CBSvincoliIni[k]->isChecked()) ini = static_cast<uint8_t>(ini | (1u << k));
            if (CBSvincoliFin[k]->isChecked()) fin = static_cast<uint8_t>(fin | (1u << k));
            p.Ini[k] = static_cast<float>(EditSvincoliIni[k]->value());
            p.Fin[k] = static_cast<float>(EditSvincoliFin[k]->value());
        }
        try {
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            s_->inpF->GestioneAste.getAstaGlob(s_->selElem[1].idGlob, piano, num, a);
            ConvertiVincoliInterniParziali(*s_->inpF, piano, num, valore, ini, fin, p);
        } catch (const vantor::EMovra& e) {
            MostraTipoSvincoli(oldVincIntPerValore);
            Messaggio->setText(QString::fromStdString(e.what()));
            return;
        }
        caricando_ = true;
        MostraTipoSvincoli(valore);
        for (std::size_t k = 0; k < 6; ++k) {
            CBSvincoliIni[k]->setChecked((ini & (1u << k)) != 0);
            CBSvincoliFin[k]->setChecked((fin & (1u << k)) != 0);
            EditSvincoliIni[k]->setValue(p.Ini[k]);
            EditSvincoliFin[k]->setValue(p.Fin[k]);
        }
        caricando_ = false;
        Messaggio->clear();
        LeggiValori();
        return;
    }
    Messaggio->clear();
    MostraTipoSvincoli(valore);
    LeggiValori();
}

void TFrameCarichi::AggiornaTipoControllo()
{
    const int k = CBTipo->currentData().toInt();
    CBPiano->setVisible(k == 1 || k == 2);
    CBNodo->setVisible(k == 3);
    static const char* const spiegazioni[4] = {
        "Scelta del nodo di calcolo più in alto e più vicino al baricentro",
        "Scelta del nodo più vicino al baricentro delle masse al PIANO REALE scelto",
        "Scelta di tutti i nodi del PIANO REALE scelto (Metodo multi-nodo)",
        "Scelta manuale del nodo selezionato"};
    StaticText1->setText(k >= 0 && k <= 3 ? spiegazioni[k] : "");
}

bool TFrameCarichi::Button1Click()
{
    if (!s_ || !s_->inpF)
        return false;
    if (nome_ == "FramePuntoControllo") {
        const auto tipo = static_cast<nubrel::TTipoPuntoControllo>(CBTipo->currentData().toInt());
        int piano = 0, nodo = 0;
        if (tipo == nubrel::TTipoPuntoControllo::BaricentroPiano || tipo == nubrel::TTipoPuntoControllo::NodiPiano) {
            piano = CBPiano->currentIndex();
        } else if (tipo == nubrel::TTipoPuntoControllo::Nodo && CBNodo->currentIndex() >= 0) {
            nubrel::TNodo n;
            s_->inpF->GestioneNodi.getNodoGlob(CBNodo->currentIndex() + 1, piano, nodo, n);
        }
        try {
            AssegnaPuntoControllo(*s_->inpF, tipo, piano, nodo);
        } catch (const vantor::EMovra& e) {
            Messaggio->setText(QString::fromStdString(e.what()));
            return false;
        }
        Messaggio->clear();
        emit Applicato();
        return true;
    }
    // The load from an area is given by its picks: the member fields it
    // hides are not written to the selection.
    if (s_->Giu(TBottoneMod3D::TB_CaricoDaArea)) {
        emit Applicato();
        return false;
    }
    LeggiValori();
    try {
        const std::vector<TInfoElemMod3d> sel(s_->selElem.begin() + 1, s_->selElem.end());
        if (AssegnaValoriFinestra(*s_, sel, false) == 0)
            return false;
    } catch (const vantor::EMovra& e) {
        Messaggio->setText(QString::fromStdString(e.what()));
        return false;
    }
    Messaggio->clear();
    emit Applicato();
    return true;
}

} // namespace modeleditor
