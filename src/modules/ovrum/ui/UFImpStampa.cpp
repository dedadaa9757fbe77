/*
 * Shows the print settings of a report, carries them between the report's record and the controls,
 * and starts the run that creates the report. ScriveDa fills the controls when the dialog is shown
 * and LeggiEdit writes them back when it closes, also when it is dismissed; in between, edits live
 * in the controls and Cambiato only signals them. The previews are painted from the controls, not
 * from the record. During a run inCorso_ blocks closing and a second start, while the callback can
 * report progress and ask for the stop request through this dialog.
 */
#include "modules/ovrum/ui/UFImpStampa.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "modules/ovrum/ui/UFOrdineCapitoli.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace ovrum {

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }
std::string Sq(const QString& s) { return s.toStdString(); }

// Red is in the lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue.
// ColoreT packs the bytes in the same order, so a colour survives the round trip.
QColor ColoreQt(uint32_t c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF)); }
uint32_t ColoreT(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 | static_cast<uint32_t>(c.blue()) << 16;
}

// Days from 30/12/1899 (the record's dates) and back.
const QDate Origine(1899, 12, 30);
// The fraction of the day is dropped: 2.75 gives the date two days after the origin. InGiorni
// therefore returns whole days only.
QDate DaGiorni(double g) { return Origine.addDays(static_cast<qint64>(std::floor(g))); }
double InGiorni(const QDate& d) { return static_cast<double>(Origine.daysTo(d)); }

// A small picture drawn by a function (the previews).
class TDisegno : public QWidget {
public:
    TDisegno(const QString& nome, QSize dimensione, std::function<void(QPainter&, QSize)> f, QWidget* genitore)
        : QWidget(genitore), f_(std::move(f))
    {
        setObjectName(nome);
        setFixedSize(dimensione);
    }

protected:
    // Runs f_ afresh at each paint, so the picture follows the values f_ reads at that moment.
    // After a change it is enough to call update().
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        f_(g, size());
    }

private:
    std::function<void(QPainter&, QSize)> f_;
};

// Position k ties a caption to elementi_[k] and to the record's Elementi[k]. Reordering the
// captions alone would make the boxes switch the wrong elements.
const std::array<const char*, NumElementiRelazione> NomiElementi = {"Travi", "Pilastri", "Pareti", "Platee",
                                                                     "Solai", "Plinti", "Pali di fondazione"};

} // namespace

// Only builds the controls; showEvent gives them their values.
TFImpStampa::TFImpStampa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImpStampa"));
    setWindowTitle(QStringLiteral("Impostazioni di stampa"));
    Costruisci();
}

TFImpStampa::~TFImpStampa() = default;

// Controls get their items and ranges before their signals are connected, because adding the first
// item to an empty combo box already selects it and would count as a change. The handlers look
// members up through this when they run, so a handler may use a widget created further down, as
// the header boxes do with miniatura_.
void TFImpStampa::Costruisci()
{
    auto* principale = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    crea_ = new QToolButton(barra);
    crea_->setObjectName(QStringLiteral("ToolButton1"));
    crea_->setText(QStringLiteral("Crea Relazione"));
    crea_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(crea_);
    connect(crea_, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    auto* predefiniti = new QToolButton(barra);
    predefiniti->setObjectName(QStringLiteral("ToolButton2"));
    predefiniti->setText(QStringLiteral("Default"));
    barra->addSeparator();
    barra->addWidget(predefiniti);
    // Cambiato is silenced while InitForm loads the controls, so the change is signalled here
    // directly. The record keeps its old settings until LeggiEdit runs.
    connect(predefiniti, &QToolButton::clicked, this, [this] {
        InitForm();
        anteprimaMargini_->update();
        for (auto* a : anteprimeDimensione_) a->update();
        if (c_.modificato) c_.modificato();
    });
    principale->addWidget(barra);

    pagine_ = new QTabWidget(this);
    pagine_->setObjectName(QStringLiteral("PageControl1"));
    principale->addWidget(pagine_);

    // --- "Opzioni di Stampa"
    auto* p1 = new QWidget;
    auto* g1 = new QGridLayout(p1);
    // The inner handler captures this alone, since the references held by casella are no longer
    // valid once Costruisci has returned.
    auto casella = [&](const char* nome, const char* testo, QWidget* genitore) {
        auto* b = new QCheckBox(QString::fromUtf8(testo), genitore);
        b->setObjectName(QString::fromLatin1(nome));
        connect(b, &QCheckBox::toggled, this, [this] { Cambiato(); });
        return b;
    };
    auto* testata = new QGroupBox(QStringLiteral("Intestazione e sommario"), p1);
    auto* gt = new QVBoxLayout(testata);
    intestazione_ = casella("CheckBox1", "Inserisci Intestazione Superiore", testata);
    numeri_ = casella("CheckBox2", "Inserisci Numeri di Pagina (non compatibile con WordPad)", testata);
    sommario_ = casella("CheckBox3", "Inserisci Sommario                      (non compatibile con WordPad)", testata);
    primaPagina_ = casella("CheckBox13", "Intestazione superiore e numeri di pagina sulla prima pagina", testata);
    for (auto* b : {intestazione_, numeri_, sommario_, primaPagina_}) gt->addWidget(b);
    for (auto* b : {intestazione_, numeri_})
        connect(b, &QCheckBox::toggled, this, [this] { miniatura_->update(); });
    g1->addWidget(testata, 0, 0, 1, 2);

    auto* caratteri = new QGroupBox(QStringLiteral("Caratteri"), p1);
    auto* gc = new QGridLayout(caratteri);
    gc->addWidget(new QLabel(QStringLiteral("Tipo"), caratteri), 0, 0);
    font_ = new QComboBox(caratteri);
    font_->setObjectName(QStringLiteral("ComboFont"));
    font_->addItems({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")});
    connect(font_, &QComboBox::currentIndexChanged, this, [this] { Cambiato(); });
    gc->addWidget(font_, 0, 1, 1, 2);
    const std::array<const char*, 3> nomiDim = {"ComboBox2", "ComboBox3", "ComboBox4"};
    const std::array<const char*, 3> nomiAnteprima = {"PaintBox3", "PaintBox4", "PaintBox5"};
    const std::array<const char*, 3> etichetteDim = {"Dim. carattere Capitolo", "Dim. carattere Paragrafo",
                                                     "Dim. carattere Testo"};
    for (std::size_t k = 0; k < 3; ++k) {
        gc->addWidget(new QLabel(QString::fromUtf8(etichetteDim[k]), caratteri), static_cast<int>(k) + 1, 0);
        auto* d = new QComboBox(caratteri);
        d->setObjectName(QString::fromLatin1(nomiDim[k]));
        // The position in the list stands for the size: DimensioneDaVoce turns it into the figure,
        // here and in LeggiEdit, and VoceDaDimensione finds it again in ScriveDa.
        for (int i = 0; i < 7; ++i) d->addItem(QString::number(DimensioneDaVoce(i)));
        dimensioni_[k] = d;
        gc->addWidget(d, static_cast<int>(k) + 1, 1);
        // The letter "A" in the chosen size.
        anteprimeDimensione_[k] = new TDisegno(
            QString::fromLatin1(nomiAnteprima[k]), QSize(25, 25),
            [d](QPainter& g, QSize s) {
                g.fillRect(QRect(QPoint(0, 0), s), Qt::white);
                // currentIndex is -1 when nothing is selected, hence the lower bound. A 12-pixel
                // letter in the 25-pixel square has its box starting at (25 - 12) / 2 = 6.
                const int dim = DimensioneDaVoce(std::max(0, d->currentIndex()));
                QFont f(QStringLiteral("Times New Roman"));
                f.setPixelSize(dim);
                g.setFont(f);
                g.drawText(QRect((s.width() - dim) / 2, (s.height() - dim) / 2, dim + 2, dim + 2), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("A"));
            },
            caratteri);
        gc->addWidget(anteprimeDimensione_[k], static_cast<int>(k) + 1, 2);
        connect(d, &QComboBox::currentIndexChanged, this, [this, k] {
            anteprimeDimensione_[k]->update();
            Cambiato();
        });
    }
    gc->addWidget(new QLabel(QStringLiteral("Colore testo capitolo"), caratteri), 4, 0);
    colore_ = new QComboBox(caratteri);
    colore_->setObjectName(QStringLiteral("ComboBoxEx1"));
    // Entry i is the index kept in the record's ColoreTesto, so the swatches and names must stay
    // in the order of that index.
    for (int i = 0; i < 16; ++i) {
        QPixmap pm(14, 14);
        pm.fill(ColoreQt(static_cast<uint32_t>(ColoreListaImpostazioni(i))));
        colore_->addItem(QIcon(pm), QString::fromUtf8(NomiColoriImpostazioni[static_cast<std::size_t>(i)]));
    }
    connect(colore_, &QComboBox::currentIndexChanged, this, [this] { Cambiato(); });
    gc->addWidget(colore_, 4, 1, 1, 2);
    caselle_ = casella("CheckBox4", "Presenza caselle di testo capitolo", caratteri);
    gc->addWidget(caselle_, 5, 0, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("Colore riempimento caselle di testo"), caratteri), 6, 0);
    riempimento_ = new QPushButton(caratteri);
    riempimento_->setObjectName(QStringLiteral("StaticText9"));
    riempimento_->setFixedSize(40, 18);
    gc->addWidget(riempimento_, 6, 1);
    connect(caselle_, &QCheckBox::toggled, riempimento_, &QWidget::setEnabled);
    connect(riempimento_, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(ColoreQt(coloreRiemp_), this, QStringLiteral("Colore riempimento"));
        // An invalid colour means that the picker was cancelled; the old fill stays and no change
        // is signalled.
        if (!c.isValid())
            return;
        // The button only displays the colour. coloreRiemp_ holds its value until LeggiEdit stores
        // it.
        coloreRiemp_ = ColoreT(c);
        AggiornaColoreRiempimento();
        Cambiato();
    });
    g1->addWidget(caratteri, 1, 0);

    auto* blocco = new QGroupBox(QStringLiteral("Frontespizio"), p1);
    auto* gb = new QGridLayout(blocco);
    frontespizio_ = casella("CheckBox5", "Stampa intestazione", blocco);
    // The first-page box takes the opposite state at each toggle, but can still be changed by
    // itself afterwards. ScriveDa depends on this link when it orders its assignments.
    connect(frontespizio_, &QCheckBox::toggled, this, [this](bool v) { primaPagina_->setChecked(!v); });
    gb->addWidget(frontespizio_, 0, 0, 1, 2);
    auto* etData = new QLabel(QStringLiteral("Data"), blocco);
    etData->setObjectName(QStringLiteral("Label7"));
    gb->addWidget(etData, 1, 0);
    data_ = new QDateEdit(blocco);
    data_->setObjectName(QStringLiteral("DateTimePicker1"));
    data_->setCalendarPopup(true);
    data_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The date is a setting of the report like the others: a change is
    // kept by the next save, and closing asks to save it.
    connect(data_, &QDateEdit::dateChanged, this, [this] { Cambiato(); });
    gb->addWidget(data_, 1, 1);
    auto* scegli = new QPushButton(QStringLiteral("Immagine dell'intestazione"), blocco);
    scegli->setObjectName(QStringLiteral("SpeedButton5"));
    connect(scegli, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
    auto* cancella = new QPushButton(QStringLiteral("Cancella immagine"), blocco);
    cancella->setObjectName(QStringLiteral("SpeedButton50"));
    connect(cancella, &QPushButton::clicked, this, [this] { SpeedButton50Click(); });
    gb->addWidget(scegli, 2, 0);
    gb->addWidget(cancella, 2, 1);
    nomeImmagine_ = new QLabel(QStringLiteral("..."), blocco);
    nomeImmagine_->setObjectName(QStringLiteral("StaticText14"));
    gb->addWidget(nomeImmagine_, 3, 0, 1, 2);
    auto* cornice = new QLabel(blocco);
    cornice->setObjectName(QStringLiteral("Panel1"));
    cornice->setFrameShape(QFrame::Panel);
    cornice->setFrameShadow(QFrame::Sunken);
    // 163 x 145 is the size to which MostraImmagine scales the picture, half of the 326 x 290
    // limit stated below. The 4 pixels more make room for the layout's margins of 2 on each side.
    cornice->setFixedSize(163 + 4, 145 + 4);
    auto* lc = new QVBoxLayout(cornice);
    lc->setContentsMargins(2, 2, 2, 2);
    immagine_ = new QLabel(cornice);
    immagine_->setObjectName(QStringLiteral("Image3"));
    immagine_->setAlignment(Qt::AlignCenter);
    lc->addWidget(immagine_);
    gb->addWidget(cornice, 4, 0, 1, 2, Qt::AlignHCenter);
    auto* limite = new QLabel(QStringLiteral("dimensione max immagine 326 x 290"), blocco);
    limite->setObjectName(QStringLiteral("Label8"));
    gb->addWidget(limite, 5, 0, 1, 2);
    g1->addWidget(blocco, 1, 1, 2, 1);

    auto* famiglie = new QGroupBox(QStringLiteral("Verifiche degli elementi"), p1);
    auto* gf = new QGridLayout(famiglie);
    for (std::size_t k = 0; k < elementi_.size(); ++k) {
        // The seven captions take the object names CheckBox6 to CheckBox12, two boxes to a row: k
        // = 5 is CheckBox11 in row 2, column 1.
        elementi_[k] = casella(("CheckBox" + std::to_string(6 + k)).c_str(), NomiElementi[k], famiglie);
        gf->addWidget(elementi_[k], static_cast<int>(k / 2), static_cast<int>(k % 2));
    }
    g1->addWidget(famiglie, 2, 0);
    pagine_->addTab(p1, QStringLiteral("Opzioni di Stampa"));

    // --- "Impostazioni Pagina"
    auto* p2 = new QWidget;
    auto* g2 = new QGridLayout(p2);
    const std::array<const char*, 4> nomiMarg = {"EditEx1", "EditEx2", "EditEx3", "EditEx4"};
    const std::array<const char*, 4> etichetteMarg = {"Margine Superiore", "Margine Inferiore", "Margine Sinistro",
                                                      "Margine Destro"};
    for (std::size_t k = 0; k < 4; ++k) {
        g2->addWidget(new QLabel(QString::fromUtf8(etichetteMarg[k]), p2), static_cast<int>(k), 0);
        auto* m = new QDoubleSpinBox(p2);
        m->setObjectName(QString::fromLatin1(nomiMarg[k]));
        // The C locale shows a decimal point whatever the system's regional settings are.
        m->setLocale(QLocale::c());
        m->setDecimals(2);
        // With 10 cm on both sides there is still 1 cm left of the 21 cm page width, so the lines
        // of the preview never turn inside out.
        m->setRange(0.0, 10.0);
        m->setSingleStep(0.1);
        m->setSuffix(QStringLiteral(" cm"));
        m->setFrame(false);
        margini_[k] = m;
        g2->addWidget(m, static_cast<int>(k), 1);
        connect(m, &QDoubleSpinBox::valueChanged, this, [this] {
            anteprimaMargini_->update();
            Cambiato();
        });
    }
    // The A4 page with one line per centimetre between the margins.
    anteprimaMargini_ = new TDisegno(
        QStringLiteral("PaintBox1"), QSize(144, 200),
        [this](QPainter& g, QSize s) {
            // Four pixels are kept back so that the black rectangle, shifted by 2, shows as a
            // shadow behind the white page.
            const double w = s.width() - 4, h = s.height() - 4;
            g.fillRect(QRectF(2, 2, w, h), Qt::black);
            g.fillRect(QRectF(0, 0, w, h), Qt::white);
            g.setPen(Qt::black);
            g.drawRect(QRectF(0, 0, w - 1, h - 1));
            const double sup = margini_[0]->value(), inf = margini_[1]->value(), sx = margini_[2]->value(),
                         dx = margini_[3]->value();
            g.setPen(QColor(90, 90, 90));
            // Lines fall on whole centimetres of the 29.7 cm height. With top and bottom margins
            // of 2 they run from 2 to 28, as 27.7 rounds up; in the 196-pixel page the first is at
            // y = 2 * 196 / 29.7, about 13. The side margins are scaled likewise on 21 cm.
            for (long r = std::lround(sup); r <= std::lround(29.7 - inf); ++r) {
                const int y = static_cast<int>(std::lround(r * h / 29.7));
                g.drawLine(static_cast<int>(std::lround(sx * w / 21)), y, static_cast<int>(std::lround(w - dx * w / 21)),
                           y);
            }
        },
        p2);
    g2->addWidget(anteprimaMargini_, 0, 2, 5, 1, Qt::AlignTop);
    // The page miniature: the header line and the page number as ticked.
    miniatura_ = new TDisegno(
        QStringLiteral("PaintBox2"), QSize(64, 89),
        [this](QPainter& g, QSize) {
            g.fillRect(QRect(2, 2, 62, 87), Qt::black);
            g.fillRect(QRect(0, 0, 62, 87), Qt::white);
            g.setPen(Qt::black);
            for (int i = 2; i <= 27; ++i) {
                // For i from 2 to 10 this gives y from 16 to 79. The limit of 80 keeps the text
                // lines clear of the page-number mark, which starts at 81.
                const int y = static_cast<int>(std::lround(i * 7.86));
                if (y < 80) g.drawLine(6, y, 58, y);
            }
            if (intestazione_->isChecked()) {
                g.setPen(QPen(Qt::gray, 2));
                g.drawLine(6, 7, 58, 7);
            }
            if (numeri_->isChecked())
                g.fillRect(QRect(54, 81, 4, 4), Qt::black);
        },
        p2);
    g2->addWidget(miniatura_, 0, 3, 5, 1, Qt::AlignTop);
    g2->setRowStretch(5, 1);
    pagine_->addTab(p2, QStringLiteral("Impostazioni Pagina"));

    // --- "Avanzate": the chapter order window, made when the page shows.
    paginaAvanzate_ = new QWidget;
    auto* g3 = new QVBoxLayout(paginaAvanzate_);
    panel4_ = new QWidget(paginaAvanzate_);
    panel4_->setObjectName(QStringLiteral("Panel4"));
    new QVBoxLayout(panel4_);
    panel4_->layout()->setContentsMargins(0, 0, 0, 0);
    g3->addWidget(panel4_);
    pagine_->addTab(paginaAvanzate_, QStringLiteral("Avanzate"));
    // Connected after the tabs are added, because adding the first tab already changes the current
    // page.
    connect(pagine_, &QTabWidget::currentChanged, this, [this](int p) { PaginaCambiata(p); });

    // --- The run's progress panel.
    panel2_ = new QWidget(this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    auto* g4 = new QHBoxLayout(panel2_);
    testoAvanzamento_ = new QLabel(panel2_);
    testoAvanzamento_->setObjectName(QStringLiteral("StaticText1"));
    barra_ = new QProgressBar(panel2_);
    barra_->setObjectName(QStringLiteral("Gauge1"));
    auto* ferma = new QPushButton(QStringLiteral("Interrompi"), panel2_);
    ferma->setObjectName(QStringLiteral("BitBtn1"));
    // The click only raises a flag. The run stops when its code asks InterrompiRelazione and acts
    // on the answer.
    connect(ferma, &QPushButton::clicked, this, [this] { interrompi_ = true; });
    g4->addWidget(testoAvanzamento_, 1);
    g4->addWidget(barra_, 2);
    g4->addWidget(ferma);
    principale->addWidget(panel2_);
    panel2_->hide();
    // The 48 pixels taken off are the height ToolButton1Click adds while the progress panel is
    // shown.
    resize(640, 590 - 48);
}

// Searches the whole tree of children by object name, so the names set in Costruisci are what
// callers rely on. The result is null when no widget has that name.
QWidget* TFImpStampa::Controllo(const std::string& nome) const { return findChild<QWidget*>(Qs(nome)); }

// isVisible is also false when the dialog itself is hidden, even during a run.
bool TFImpStampa::ProgressoVisibile() const { return panel2_->isVisible(); }

void TFImpStampa::Prepara(TDocumentoRelazione documento, const fs::path& nomeFileRtf)
{
    documento_ = documento;
    nomeFileRtf_ = nomeFileRtf;
    // Index 2 is the "Avanzate" page, the same number PaginaCambiata tests, so the order of the
    // addTab calls must not change.
    pagine_->setTabVisible(2, documento == TDocumentoRelazione::Generale);
}

// Called by the controls' signals. While ScriveDa loads values caricamento_ is set, and those
// signals do not count as edits by the user.
void TFImpStampa::Cambiato(bool)
{
    if (!caricamento_ && c_.modificato)
        c_.modificato();
}

void TFImpStampa::AggiornaColoreRiempimento()
{
    riempimento_->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(ColoreQt(coloreRiemp_).name()));
}

// Prepares the settings in a temporary record and shows them, leaving the report's own record as
// it is. The date and the import state are carried over in both cases, the picture only when
// iniziali is true.
void TFImpStampa::InitForm(bool iniziali)
{
    if (c_.r == nullptr)
        return;
    // The controls show the defaults; the record takes them with LeggiEdit.
    TOvrum d;
    d.Importato = c_.r->Importato;
    d.Imp.Data = c_.r->Imp.Data;
    if (iniziali) {
        d.Imp.Immagine = c_.r->Imp.Immagine;
        ImpostazioniIniziali(d, c_.titoloApplicazione, &c_.elementiImportati);
    } else {
        ImpostazioniDefault(d, c_.titoloApplicazione, &c_.elementiImportati);
    }
    ScriveDa(d);
}

// In these names "Scrive" means from the record to the controls, and "Legge" in LeggiEdit means
// from the controls to the record.
void TFImpStampa::ScriveEdit()
{
    if (c_.r != nullptr)
        ScriveDa(*c_.r);
}

// Takes the record as a parameter so that InitForm can show a temporary one. caricamento_ must
// stay set until the last control has its value, or loading would be signalled as a change.
void TFImpStampa::ScriveDa(const TOvrum& r)
{
    const auto& i = r.Imp;
    caricamento_ = true;
    intestazione_->setChecked(i.Header);
    numeri_->setChecked(i.Footer);
    sommario_->setChecked(i.InsSomm);
    frontespizio_->setChecked(i.PresIntest);
    // Must come after frontespizio_, whose toggle sets this box to its own opposite; in the
    // reverse order the stored HeadFoot1pag could be overwritten.
    primaPagina_->setChecked(i.HeadFoot1pag);
    margini_[0]->setValue(i.MargSup);
    margini_[1]->setValue(i.MargInf);
    margini_[2]->setValue(i.MargSx);
    margini_[3]->setValue(i.MargDx);
    // The list has three fonts, so a larger stored index falls on the last one.
    font_->setCurrentIndex(std::min<int>(i.indiceCar, 2));
    const std::array<int, 3> dim = {i.CarCap, i.CarPar, i.CarText};
    // A size that is not in the list leaves the combo box on its present entry.
    for (std::size_t k = 0; k < 3; ++k)
        if (const int v = VoceDaDimensione(dim[k]); v >= 0)
            dimensioni_[k]->setCurrentIndex(v);
    colore_->setCurrentIndex(i.ColoreTesto < 16 ? i.ColoreTesto : 0);
    caselle_->setChecked(i.PresTB);
    // Set explicitly because toggled is not emitted when the box already has the stored state, so
    // the connected enabling might not run.
    riempimento_->setEnabled(i.PresTB);
    coloreRiemp_ = i.ColoreRiemp;
    AggiornaColoreRiempimento();
    // A report never dated (an imported one) takes today's date.
    data_->setDate(i.Data > 0 ? DaGiorni(i.Data) : DaGiorni(GiornoDiOggi()));
    for (std::size_t k = 0; k < elementi_.size(); ++k) elementi_[k]->setChecked(r.Elementi[k]);
    MostraImmagine(i.Immagine.empty() ? "..." : i.Immagine);
    caricamento_ = false;
    anteprimaMargini_->update();
    miniatura_->update();
    for (auto* a : anteprimeDimensione_) a->update();
}

// Writes into the report's record at once, without a copy or a way back. Values that follow from a
// control, such as the header text and the font marker, are renewed with it so that they agree.
void TFImpStampa::LeggiEdit()
{
    if (c_.r == nullptr)
        return;
    auto& i = c_.r->Imp;
    i.Header = intestazione_->isChecked();
    i.IntSup = i.Header ? IntestazioneDaTitolo(c_.titoloApplicazione) : std::string();
    i.Footer = numeri_->isChecked();
    i.IntInf = i.Footer ? " " : "";
    i.InsSomm = sommario_->isChecked();
    i.HeadFoot1pag = primaPagina_->isChecked();
    i.MargSup = static_cast<float>(margini_[0]->value());
    i.MargInf = static_cast<float>(margini_[1]->value());
    i.MargSx = static_cast<float>(margini_[2]->value());
    i.MargDx = static_cast<float>(margini_[3]->value());
    // An index of -1, for no selection, would become 255 in the unsigned byte; the lower bound
    // makes it the first entry. The same holds for the sizes and the text colour below.
    i.indiceCar = static_cast<uint8_t>(std::max(0, font_->currentIndex()));
    i.Carattere = MarcatoreCarattere(i.indiceCar);
    i.CarCap = static_cast<uint8_t>(DimensioneDaVoce(std::max(0, dimensioni_[0]->currentIndex())));
    i.CarPar = static_cast<uint8_t>(DimensioneDaVoce(std::max(0, dimensioni_[1]->currentIndex())));
    i.CarText = static_cast<uint8_t>(DimensioneDaVoce(std::max(0, dimensioni_[2]->currentIndex())));
    i.ColoreTesto = static_cast<uint8_t>(std::max(0, colore_->currentIndex()));
    i.PresTB = caselle_->isChecked();
    i.ColoreRiemp = coloreRiemp_;
    i.PresIntest = frontespizio_->isChecked();
    i.Data = InGiorni(data_->date());
    // The label is the only place where the dialog keeps the picture's name, and "..." in it
    // stands for no picture. Changing what the label shows therefore changes what is stored.
    const std::string nome = Sq(nomeImmagine_->text());
    i.Immagine = nome.empty() ? "..." : nome;
    for (std::size_t k = 0; k < elementi_.size(); ++k) c_.r->Elementi[k] = elementi_[k]->isChecked();
}

// The name goes into the label even if the file cannot be loaded, so a missing picture leaves an
// empty preview but its name is not lost. Names are relative to the working folder.
void TFImpStampa::MostraImmagine(const std::string& nome)
{
    nomeImmagine_->setText(Qs(nome));
    immagine_->clear();
    if (nome.empty() || nome == "...")
        return;
    QImage img;
    if (img.load(Qs((c_.cartellaLavoro / nome).string())))
        immagine_->setPixmap(QPixmap::fromImage(img).scaled(163, 145, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The target width and height are already worked out, so they are applied exactly; keeping the
// aspect ratio here could give another size.
QImage TFImpStampa::AdattaImmagineIntestazione(const QImage& img)
{
    const auto [w, h] = DimensioniIntestazioneAdattata(img.width(), img.height());
    return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Returns true only when the picture has been stored in the working folder and is shown. Each
// earlier exit leaves the label and the preview as they were, so the previous picture stays in
// use.
bool TFImpStampa::SpeedButton5Click()
{
    const auto scelto =
        vantor::dialoghi().ScegliFileDaAprire("Immagine dell'intestazione", {{"Bitmaps (*.bmp)", {"*.bmp"}}}, {});
    if (!scelto)
        return false;
    QImage img;
    if (!img.load(Qs(scelto->string())) || img.isNull()) {
        vantor::dialoghi().Messaggio("L'immagine " + scelto->filename().string() +
                                         " non si può leggere: si possono allegare solo bitmap.",
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
    // An oversized picture is scaled only after an explicit yes; another answer gives up the
    // choice.
    if (!ImmagineIntestazioneAmmessa(img.width(), img.height())) {
        if (vantor::dialoghi().Domanda("Le dimensioni dell'immagine che si sta cercando di allegare sono maggiori di "
                                       "quelle consentite! Adattarla automaticamente?") != vantor::TRisposta::Si)
            return false;
        img = AdattaImmagineIntestazione(img);
    }
    const std::string nome = NomeImmagineIntestazione(c_.cartellaLavoro, scelto->filename().string());
    const fs::path copia = c_.cartellaLavoro / nome;
    // Saves the picture held in memory instead of copying the chosen file, since it may have just
    // been scaled. It is shown only after the save succeeds, so the label does not name a copy
    // that was not written.
    if (!img.save(Qs(copia.string()), "BMP")) {
        vantor::dialoghi().Messaggio("Impossibile copiare l'immagine nella cartella di lavoro: " + copia.string(),
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
    MostraImmagine(nome);
    Cambiato();
    return true;
}

void TFImpStampa::SpeedButton50Click()
{
    const std::string nome = Sq(nomeImmagine_->text());
    // Deletes only a bare file name: "a/b.bmp" has the filename "b.bmp", differs from it and stays
    // on disk. A failed deletion is ignored through ec, and the picture is dropped from the
    // settings all the same.
    if (!nome.empty() && nome != "..." && fs::path(nome).filename() == fs::path(nome)) {
        std::error_code ec;
        fs::remove(c_.cartellaLavoro / nome, ec);
    }
    MostraImmagine("...");
    // The record must not keep naming a picture that is gone.
    Cambiato();
}

void TFImpStampa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    panel2_->hide();
    // If another page was current this also runs PaginaCambiata, which closes the chapter order
    // window. If page 0 was already current no signal comes, so the help context is set here as
    // well.
    pagine_->setCurrentIndex(0);
    contestoAiuto_ = 47;
    // A report whose settings were never set (no body size) gets the
    // defaults; one that has them shows them, the chapter-title colour too.
    if (c_.r != nullptr && c_.r->Imp.CarText == 0)
        InitForm(true);
    else
        ScriveEdit();
}

void TFImpStampa::PaginaCambiata(int pagina)
{
    static constexpr std::array<int, 3> aiuto = {47, 1008, 1009};
    // One help context for each tab, by index. The clamp covers the -1 that Qt sends when there is
    // no current page.
    contestoAiuto_ = aiuto[static_cast<std::size_t>(std::clamp(pagina, 0, 2))];
    if (pagina == 2) {
        if (ordine_ == nullptr) {
            ordine_ = new TFo_RiordCap(c_.cartellaOrdini, panel4_);
            // Turns the order window into a plain child of panel4_ instead of a window of its own.
            // setWindowFlags hides the widget, which is one reason for the show() below.
            ordine_->setWindowFlags(Qt::Widget);
            panel4_->layout()->addWidget(ordine_);
        }
        ordine_->show();
    } else {
        ChiudiOrdine();
    }
}

// If the order window refuses to close, ordine_ is kept, and the next visit to the page shows the
// same window with its changes. deleteLater leaves the deletion to the event loop.
void TFImpStampa::ChiudiOrdine()
{
    if (ordine_ == nullptr)
        return;
    // The order window may ask to save its changes; it goes when it agrees.
    if (ordine_->close()) {
        ordine_->deleteLater();
        ordine_ = nullptr;
    }
}

void TFImpStampa::closeEvent(QCloseEvent* e)
{
    if (inCorso_) {
        e->ignore();
        return;
    }
    ChiudiOrdine();
    LeggiEdit();
    e->accept();
    // QDialog::closeEvent calls reject() while the dialog is visible, so the steps above run a
    // second time. That is harmless: the controls have not changed, and a closed order window has
    // already been cleared from ordine_.
    QDialog::closeEvent(e);
}

// Also reached with Esc. Dismissing the dialog does not discard the edits: they go into the record
// just as when the window is closed.
void TFImpStampa::reject()
{
    if (inCorso_)
        return;
    ChiudiOrdine();
    LeggiEdit();
    QDialog::reject();
}

// The run occupies the interface thread, so a click on "Interrompi" arrives only when events are
// processed here. Other input arrives too, which is why ToolButton1Click disables the pages and
// the button and reject tests inCorso_.
bool TFImpStampa::InterrompiRelazione()
{
    QCoreApplication::processEvents();
    return interrompi_;
}

void TFImpStampa::MassimoBarra(int n) { barra_->setMaximum(n); }
void TFImpStampa::AvanzaBarra() { barra_->setValue(barra_->value() + 1); }
void TFImpStampa::TestoAvanzamento(const std::string& t) { testoAvanzamento_->setText(Qs(t)); }

TEsitoRelazione TFImpStampa::ToolButton1Click()
{
    // A missing callback and a run already in progress both give NonAperta, without touching the
    // dialog.
    if (inCorso_ || !c_.esegui)
        return TEsitoRelazione::NonAperta;
    // A second run never starts while a document is open.
    inCorso_ = true;
    crea_->setEnabled(false);
    pagine_->setEnabled(false);
    interrompi_ = false;
    barra_->setValue(0);
    panel2_->show();
    resize(width(), height() + 48);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Paints at once, since the callback may not return to the event loop for a long time and the
    // panel would otherwise not appear yet.
    repaint();
    TEsitoRelazione esito = TEsitoRelazione::NonAperta;
    try {
        esito = c_.esegui(*this);
    } catch (const std::exception& e) {
        // The wait cursor is taken off while the message is open, then set again so that the
        // restore below still has its matching override. esito remains NonAperta after such a
        // failure.
        QApplication::restoreOverrideCursor();
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    interrompi_ = false;
    panel2_->hide();
    resize(width(), height() - 48);
    // A range of 0 to 0 is Qt's busy display; it lasts until the next run sets its number of steps
    // with MassimoBarra.
    barra_->setMaximum(0);
    crea_->setEnabled(true);
    pagine_->setEnabled(true);
    inCorso_ = false;
    return esito;
}

} // namespace ovrum
