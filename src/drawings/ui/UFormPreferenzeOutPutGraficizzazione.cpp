/*
 * Builds the sheet-output dialog and moves its values between the caller's data and the controls.
 * Prepara copies the record into copia_ and fills the grid and the tree; the controls and the
 * printer import work on that copy, and Memorizza replaces the caller's record in one step. Row i
 * of the grid belongs to righe_[i], so both must be rebuilt together, and Prepara has to run
 * before anything reads the grid. done refuses an acceptance with bad input, which is why
 * showModal can store right after exec. ScrivoDati marks the time when the code itself is loading
 * the controls, so that change handlers do not recompute values.
 */
#include "drawings/ui/UFormPreferenzeOutPutGraficizzazione.h"

#include "drawings/ui/Ustampanti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace drawings {

namespace {

QString QTesto(const std::string& s) { return QString::fromStdString(s); }

QDoubleSpinBox* Misura(QWidget* parent, double min)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setRange(min, 1000000);
    e->setDecimals(1);
    e->setSuffix(QStringLiteral(" mm"));
    return e;
}

// CaricaControlli looks the record's number up by its text in this list, and Memorizza turns the
// chosen text back into a number, so entries must stay plain integers.
const char* const kVersioni[] = {"10", "11", "12", "13", "14", "2000", "2002", "2004", "2005", "2006"};

// The sheet preview painted by the dialog.
class TAnteprimaFoglio : public QWidget {
public:
    // The callable given by the dialog captures the dialog's this. That holds because the widget
    // is a descendant of the dialog and is destroyed with it.
    explicit TAnteprimaFoglio(QWidget* parent, std::function<void(QPainter&, int, int)> f)
        : QWidget(parent), f_(std::move(f))
    {
        setMinimumSize(160, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The current size is passed at each paint, so the drawing follows a resize without any
        // stored geometry.
        f_(p, width(), height());
    }

private:
    std::function<void(QPainter&, int, int)> f_;
};

// Rounds to the nearest integer; in the default rounding mode a half goes to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4.
long Rp(double v) { return static_cast<long>(std::nearbyint(v)); }

} // namespace

// Creates the widgets once; the values come later from Prepara. Each widget has a Qt parent or is
// placed in a layout that gives it one, so the raw pointers kept as members are not deleted by
// hand.
TFormPreferenzeOutPutGraficizzazione::TFormPreferenzeOutPutGraficizzazione(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Opzioni generazione tavole"));
    auto* radice = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    radice->addLayout(alto, 1);

    // "Foglio"
    auto* gFoglio = new QGroupBox(QStringLiteral("Foglio"), this);
    auto* lf = new QGridLayout(gFoglio);
    EditEx1 = Misura(gFoglio, 10);
    EditEx2 = Misura(gFoglio, 10);
    EditEx3 = Misura(gFoglio, 0);
    EditEx4 = Misura(gFoglio, 0);
    EditEx5 = Misura(gFoglio, 0);
    EditEx6 = Misura(gFoglio, 0);
    lf->addWidget(new QLabel(QStringLiteral("Dimensione"), gFoglio), 0, 0, 1, 2);
    lf->addWidget(new QLabel(QStringLiteral("Larghezza"), gFoglio), 1, 0);
    lf->addWidget(EditEx2, 1, 1);
    lf->addWidget(new QLabel(QStringLiteral("Altezza"), gFoglio), 2, 0);
    lf->addWidget(EditEx1, 2, 1);
    lf->addWidget(new QLabel(QStringLiteral("Margini"), gFoglio), 3, 0, 1, 2);
    lf->addWidget(new QLabel(QStringLiteral("Superiore"), gFoglio), 4, 0);
    lf->addWidget(EditEx3, 4, 1);
    lf->addWidget(new QLabel(QStringLiteral("Inferiore"), gFoglio), 5, 0);
    lf->addWidget(EditEx4, 5, 1);
    lf->addWidget(new QLabel(QStringLiteral("Sinistro"), gFoglio), 6, 0);
    lf->addWidget(EditEx5, 6, 1);
    lf->addWidget(new QLabel(QStringLiteral("Destro"), gFoglio), 7, 0);
    lf->addWidget(EditEx6, 7, 1);
    PaintBox1 = new TAnteprimaFoglio(gFoglio, [this](QPainter& p, int pw, int ph) {
        // The width is in EditEx2 and the height in EditEx1, the reverse of their numbering; the
        // loading, checking and storing code relies on the same pairing.
        const double W = EditEx2->value(), H = EditEx1->value();
        if (W <= 0 || H <= 0) return;
        // One factor for both directions keeps the sheet's proportions, and the 10 pixels leave
        // about 5 free on each side. For a 210 x 297 sheet in a 220 x 160 box the factors are
        // 150/297 = 0.505 and 210/210 = 1, so 0.505 is used.
        const double k = std::min((ph - 10) / H, (pw - 10) / W);
        const int cx = pw / 2, cy = ph / 2;
        // The sheet is centred on the box. With the same figures the centre is (110, 80) and the
        // half sizes are 53 and 75 pixels, so the corners are (57, 5) and (163, 155).
        const QRect foglio(QPoint(static_cast<int>(cx - Rp(W / 2 * k)), static_cast<int>(cy - Rp(H / 2 * k))),
                           QPoint(static_cast<int>(cx + Rp(W / 2 * k)), static_cast<int>(cy + Rp(H / 2 * k))));
        p.fillRect(foglio, QColor(128, 128, 128));
        // The margins are scaled by the same factor and taken off each side: 10 mm at 0.505 is 5
        // pixels, which gives corners (62, 10) and (158, 150).
        const QRect utile(QPoint(foglio.left() + static_cast<int>(Rp(EditEx5->value() * k)),
                                 foglio.top() + static_cast<int>(Rp(EditEx3->value() * k))),
                          QPoint(foglio.right() - static_cast<int>(Rp(EditEx6->value() * k)),
                                 foglio.bottom() - static_cast<int>(Rp(EditEx4->value() * k))));
        // Margins larger than the sheet make the corners cross and the rectangle invalid; the
        // sheet is then shown all grey.
        if (utile.isValid()) p.fillRect(utile, Qt::white);
    });
    PaintBox1->setMinimumSize(220, 160);
    lf->addWidget(PaintBox1, 8, 0, 1, 2);
    Button3 = new QPushButton(QStringLiteral("Importa da Stampante"), gFoglio);
    CheckBox5 = new QCheckBox(QStringLiteral("Calcolo automatico righe"), gFoglio);
    lf->addWidget(Button3, 9, 0, 1, 2);
    lf->addWidget(CheckBox5, 10, 0, 1, 2);
    lf->setRowStretch(11, 1);
    alto->addWidget(gFoglio);

    // "Disegno"
    auto* gDisegno = new QGroupBox(QStringLiteral("Disegno"), this);
    auto* ld = new QGridLayout(gDisegno);
    Label10 = new QLabel(QStringLiteral("Versione di AutoCad"), gDisegno);
    ComboBox3 = new QComboBox(gDisegno);
    for (const char* v : kVersioni) ComboBox3->addItem(QString::fromLatin1(v));
    ld->addWidget(Label10, 0, 0);
    ld->addWidget(ComboBox3, 0, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Cambio foglio per piano"), gDisegno);
    CheckBox2 = new QCheckBox(QStringLiteral("Scala il disegno se non entra"), gDisegno);
    CheckBox3 = new QCheckBox(QStringLiteral("Stampa intestazione"), gDisegno);
    CheckBox4 = new QCheckBox(QStringLiteral("Genera in  scala reale"), gDisegno);
    CheckBox6 = new QCheckBox(QStringLiteral("Disegna anteprima foglio"), gDisegno);
    CheckBox7 = new QCheckBox(QStringLiteral("Aggiungi marcatori di piegatura"), gDisegno);
    CheckBox8 = new QCheckBox(QStringLiteral("Impagina per piano"), gDisegno);
    CheckBox9 = new QCheckBox(QStringLiteral("In tutti i fogli"), gDisegno);
    // This box is in no layout and stays hidden and disabled. Memorizza stores its option as true
    // only if the box is both ticked and enabled, so while it is disabled the record gets false.
    CheckBox9->setVisible(false);
    CheckBox9->setEnabled(false);
    auto* gPos = new QGroupBox(QStringLiteral("Posizione intestazione"), gDisegno);
    auto* lp = new QHBoxLayout(gPos);
    RadioSuperiore = new QRadioButton(QStringLiteral("Superiore"), gPos);
    RadioInferiore = new QRadioButton(QStringLiteral("Inferiore"), gPos);
    lp->addWidget(RadioSuperiore);
    lp->addWidget(RadioInferiore);
    int r = 1;
    for (auto* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6, CheckBox7, CheckBox8})
        ld->addWidget(c, r++, 0, 1, 2);
    ld->addWidget(gPos, r++, 0, 1, 2);
    StringGridEx1 = new QTableWidget(0, 4, gDisegno);
    StringGridEx1->setHorizontalHeaderLabels(
        {QStringLiteral("Fase"), QStringLiteral("Scala 1:"), QStringLiteral("N. Righe"), QStringLiteral("Testo %")});
    StringGridEx1->verticalHeader()->hide();
    StringGridEx1->setColumnWidth(0, 170);
    StringGridEx1->setColumnWidth(1, 50);
    StringGridEx1->setColumnWidth(2, 60);
    StringGridEx1->setColumnWidth(3, 60);
    StringGridEx1->setMinimumWidth(360);
    ld->addWidget(StringGridEx1, r++, 0, 1, 2);
    auto* lc = new QHBoxLayout;
    EditCartella = new QLineEdit(gDisegno);
    ButtonCartella = new QPushButton(QStringLiteral("Sfoglia..."), gDisegno);
    lc->addWidget(new QLabel(QStringLiteral("Cartella delle tavole"), gDisegno));
    lc->addWidget(EditCartella, 1);
    lc->addWidget(ButtonCartella);
    ld->addLayout(lc, r++, 0, 1, 2);
    alto->addWidget(gDisegno, 1);

    auto* gAlbero = new QGroupBox(QStringLiteral("Seleziona gli elementi da graficizzare"), this);
    auto* la = new QVBoxLayout(gAlbero);
    TreeViewEx1 = new QTreeWidget(gAlbero);
    TreeViewEx1->setHeaderHidden(true);
    TreeViewEx1->setMinimumWidth(230);
    la->addWidget(TreeViewEx1);
    alto->addWidget(gAlbero);

    // Printer panel, shown only while importing.
    Panel1 = new QGroupBox(QStringLiteral("Stampante"), this);
    auto* ls = new QGridLayout(Panel1);
    CBStampanti = new QComboBox(Panel1);
    CBFogli = new QComboBox(Panel1);
    CBVerso = new QComboBox(Panel1);
    // The position in this list is the stored value of Orientamento: 0 for vertical, 1 for
    // horizontal. Changing the order would change the meaning of saved records.
    CBVerso->addItems({QStringLiteral("Verticale"), QStringLiteral("Orizzontale")});
    StaticText1 = new QLabel(QStringLiteral("Sconosciuta"), Panel1);
    StaticText2 = new QLabel(QStringLiteral("Sconosciuta"), Panel1);
    Button5 = new QPushButton(QStringLiteral("Ok"), Panel1);
    Button6 = new QPushButton(QStringLiteral("Annulla"), Panel1);
    ls->addWidget(new QLabel(QStringLiteral("Driver"), Panel1), 0, 0);
    ls->addWidget(CBStampanti, 0, 1);
    ls->addWidget(new QLabel(QStringLiteral("Foglio"), Panel1), 1, 0);
    ls->addWidget(CBFogli, 1, 1);
    ls->addWidget(new QLabel(QStringLiteral("Orientamento"), Panel1), 2, 0);
    ls->addWidget(CBVerso, 2, 1);
    ls->addWidget(new QLabel(QStringLiteral("Risoluzione"), Panel1), 3, 0);
    ls->addWidget(StaticText1, 3, 1);
    ls->addWidget(new QLabel(QStringLiteral("Qualità"), Panel1), 4, 0);
    ls->addWidget(StaticText2, 4, 1);
    ls->addWidget(Button5, 5, 0);
    ls->addWidget(Button6, 5, 1);
    Panel1->hide();
    radice->addWidget(Panel1);

    auto* basso = new QHBoxLayout;
    Button4 = new QPushButton(QStringLiteral("Predefiniti"), this);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button2 = new QPushButton(QStringLiteral("Annulla"), this);
    Button1->setDefault(true);
    basso->addWidget(Button4);
    basso->addStretch(1);
    basso->addWidget(Button1);
    basso->addWidget(Button2);
    radice->addLayout(basso);

    // The connections are made after the controls are built. Filling CBVerso above already changes
    // its current index, and with the handler connected that would send an orientation to the
    // printer functions during construction.
    for (auto* e : {EditEx1, EditEx2, EditEx3, EditEx4, EditEx5, EditEx6})
        connect(e, &QDoubleSpinBox::valueChanged, this, [this] { EditEx1Change(); });
    connect(CheckBox4, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(CBStampanti, &QComboBox::currentIndexChanged, this, [this] { CBStampantiChange(); });
    connect(CBFogli, &QComboBox::currentIndexChanged, this, [this] { CBFogliChange(); });
    connect(CBVerso, &QComboBox::currentIndexChanged, this, [this] { CBVersoChange(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonCartella, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QStringLiteral("Cartella delle tavole"),
                                                            EditCartella->text());
        // A cancelled folder choice returns an empty string, and the path already in the field is
        // then kept.
        if (!d.isEmpty()) EditCartella->setText(d);
    });
    // The text-size column only for the rows that have one; nothing in a hidden column.
    StringGridEx1->viewport()->installEventFilter(this);
    connect(StringGridEx1, &QTableWidget::currentCellChanged, this, [this](int riga, int col) {
        // The row can be -1 when the grid loses its current cell, and righe_ is already empty
        // while Prepara clears the grid; both cases stop here before the vector is indexed.
        if (riga < 0 || riga >= static_cast<int>(righe_.size())) return;
        const auto f = righe_[static_cast<std::size_t>(riga)];
        const bool testo = f == Fase_Travata || f == Fase_Pilastrata || f == Fase_Pareti;
        // The phase name, a missing text size and a zero-width column cannot hold the cursor. It
        // goes to the scale, or to the number of rows when real scale hides the scale. Moving it
        // emits this signal again, and the second pass ends because the target cell meets none of
        // these conditions.
        if ((col == 3 && !testo) || StringGridEx1->columnWidth(col) == 0 || col == 0)
            StringGridEx1->setCurrentCell(riga, CheckBox4->isChecked() ? 2 : 1);
    });
}

QStringList TFormPreferenzeOutPutGraficizzazione::Stampanti() { return QPrinterInfo::availablePrinterNames(); }

// The codes from -4 to -1 name a quality directly and ignore r. A positive q picks a band, and
// within it r picks the text; anything outside the bands is "Sconosciuta".
QString TFormPreferenzeOutPutGraficizzazione::TestoQualita(int q, int r)
{
    // A single positive figure counts for both directions: q = 300 with r = 0 is read as 300 x 300
    // and gives "Media".
    if (r == 0 && q != 0) r = q;
    switch (q) {
    case -4: return QStringLiteral("Alta");
    case -3: return QStringLiteral("Media");
    case -2: return QStringLiteral("Bassa");
    case -1: return QStringLiteral("Bozza");
    case 0: return QStringLiteral("Sconosciuta");
    default: break;
    }
    // The first limit not below r wins, so the pairs must be listed in ascending order. An r above
    // the last limit gives "Sconosciuta".
    auto fascia = [&](std::initializer_list<std::pair<int, const char*>> l) {
        if (r == 0) return QStringLiteral("Sconosciuta");
        for (const auto& [fino, t] : l)
            if (r <= fino) return QString::fromUtf8(t);
        return QStringLiteral("Sconosciuta");
    };
    if (q >= 1 && q <= 120) return fascia({{144, "Bozza"}, {1000, "Bassa"}});
    if (q >= 121 && q <= 240) return fascia({{144, "Bassa"}, {1000, "Media"}});
    if (q >= 241 && q <= 300) return fascia({{300, "Media"}, {1000, "Alta"}});
    if (q >= 301 && q <= 360) return fascia({{144, "Media"}, {300, "Alta"}, {1000, "Altissima"}});
    // For q = 600, r = 300 gives "Alta", r = 600 passes 144 and 300 and gives "Altissima", and r =
    // 1200 is over every limit and gives "Sconosciuta".
    if (q >= 361 && q <= 720) return fascia({{144, "Media"}, {300, "Alta"}, {700, "Altissima"}, {1000, "Super"}});
    // From 721 up the vertical resolution no longer matters.
    if (q >= 721 && q <= 100000) return QStringLiteral("Foto");
    return QStringLiteral("Sconosciuta");
}

void TFormPreferenzeOutPutGraficizzazione::Prepara(const TTagFaseDisegno& fasi, bool vectorDraw,
                                                   checkdata::TPreferenzeGraficizzazione& pref,
                                                   const TAlberoOutput& albero, const std::filesystem::path& cartella)
{
    pref_ = &pref;
    // Import and defaults change this copy only, so leaving with "Annulla" needs no undo. It also
    // carries the fields that have no control here through to the final write.
    copia_ = pref;
    // Both back-ends write their sheets as DXF files of the chosen version.
    Label10->setVisible(true);
    ComboBox3->setVisible(true);
    // The two options are hidden without vectorDraw but are still loaded and stored, so their
    // saved values survive.
    CheckBox6->setVisible(vectorDraw);
    CheckBox7->setVisible(vectorDraw);
    Button3->setEnabled(!Stampanti().isEmpty());
    Button3->setToolTip(Stampanti().isEmpty() ? QStringLiteral("Nessuna stampante disponibile") : QString());
    // righe_ is emptied before the grid so that a cell-change signal sent while rows disappear
    // finds no phase to look up.
    righe_.clear();
    StringGridEx1->setRowCount(0);
    // A phase without grid fields gets no row, so the grid may have fewer rows than fasi. From
    // here on the phase of a row is found through righe_, not through fasi.
    for (TFaseDisegno f : fasi)
        if (CampiGrigliaFase(copia_, f).Presente()) righe_.push_back(f);
    StringGridEx1->setRowCount(static_cast<int>(righe_.size()));
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        auto* c = new QTableWidgetItem(QTesto(DidascaliaFase(righe_[static_cast<std::size_t>(i)])));
        // Enabled only: the phase name can be neither selected nor edited.
        c->setFlags(Qt::ItemIsEnabled);
        StringGridEx1->setItem(i, 0, c);
        // The value cells must exist before CaricaControlli runs, since it uses the result of
        // item() without a null check.
        for (int k = 1; k <= 3; ++k) StringGridEx1->setItem(i, k, new QTableWidgetItem);
    }
    CaricaControlli(copia_);
    EditCartella->setText(QTesto(cartella.string()));
    TreeViewEx1->clear();
    for (const auto& n : albero) {
        auto* fase = new QTreeWidgetItem(TreeViewEx1, {QTesto(n.Didascalia)});
        // With the automatic tristate the phase's box follows its elements: all ticked, none
        // ticked, or partly ticked.
        fase->setFlags(fase->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        for (std::size_t i = 0; i < n.Elementi.Didascalie.size(); ++i) {
            auto* e = new QTreeWidgetItem(fase, {QTesto(n.Elementi.Didascalie[i])});
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            // An element beyond the end of ElementiSpuntati starts ticked. With three captions and
            // the ticks {false}, the first is off and the other two are on; an empty list means
            // all on.
            e->setCheckState(0, i >= n.ElementiSpuntati.size() || n.ElementiSpuntati[i] ? Qt::Checked : Qt::Unchecked);
        }
        // Unticking a tristate parent unticks its children too, so this must come after they are
        // added. A phase that is off therefore shows all its elements off, whatever their own
        // ticks said.
        if (!n.Spuntato) fase->setCheckState(0, Qt::Unchecked);
    }
}

// Puts a record into the controls, both at set-up and after "Predefiniti". The grid rows are read
// from copia_ and the rest from p; the two callers pass copia_, so both are the same record.
void TFormPreferenzeOutPutGraficizzazione::CaricaControlli(const checkdata::TPreferenzeGraficizzazione& p)
{
    // The automatic-rows box is set before the sheet height. Without this flag the height's change
    // signal would replace the row counts just loaded from the record with computed ones.
    ScrivoDati = true;
    auto& c = copia_;
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        const auto campi = CampiGrigliaFase(c, righe_[static_cast<std::size_t>(i)]);
        StringGridEx1->item(i, 1)->setText(QString::number(*campi.Scala));
        StringGridEx1->item(i, 2)->setText(QString::number(*campi.NumRighe));
        // A phase without a text size shows 100, which keeps the cell inside the range
        // ControlloErrori accepts. The cell is made read-only, and Memorizza does not store it.
        StringGridEx1->item(i, 3)->setText(QString::number(campi.PercTesto ? *campi.PercTesto : 100));
        if (!campi.PercTesto) StringGridEx1->item(i, 3)->setFlags(Qt::ItemIsEnabled);
    }
    CheckBox1->setChecked(p.CambioFoglioPerPiano);
    (p.PosizioneIntestazione == 1 ? RadioInferiore : RadioSuperiore)->setChecked(true);
    CheckBox2->setChecked(p.ScalaSeNonEntra);
    CheckBox3->setChecked(p.StampaIntestazione);
    CheckBox4->setChecked(p.ScalaReale);
    CheckBox5->setChecked(p.CalcoloAutomaticoRighe);
    CheckBox6->setChecked(p.AnteprimaFoglio);
    CheckBox7->setChecked(p.MarcatoriPiegatura);
    CheckBox8->setChecked(p.ImpaginaPerPiano);
    CheckBox9->setChecked(p.IntestazioneInTuttiIFogli);
    // A version not in the list gives index -1 and leaves the box without a choice; Memorizza then
    // keeps the version the record had.
    ComboBox3->setCurrentIndex(ComboBox3->findText(QString::number(p.VersioneCad)));
    EditEx2->setValue(p.LarghezzaFoglio);
    EditEx1->setValue(p.AltezzaFoglio);
    EditEx3->setValue(p.MargineSup);
    EditEx4->setValue(p.MargineInf);
    EditEx5->setValue(p.MargineSx);
    EditEx6->setValue(p.MargineDx);
    // setChecked emits toggled only when the state changes, so the direct call makes the column
    // width match the option in every case.
    CheckBox4Click();
    ScrivoDati = false;
    PaintBox1->update();
}

// Returns true when there is an error. done calls it to keep the dialog open, and Memorizza calls
// it again because it can also be used without the modal loop.
bool TFormPreferenzeOutPutGraficizzazione::ControlloErrori() const
{
    for (int i = 0; i < StringGridEx1->rowCount(); ++i) {
        bool ok1 = false, ok2 = false, ok3 = false;
        const int s = StringGridEx1->item(i, 1)->text().toInt(&ok1);
        const int n = StringGridEx1->item(i, 2)->text().toInt(&ok2);
        const int t = StringGridEx1->item(i, 3)->text().toInt(&ok3);
        // Accepted are whole numbers only: scale 1 to 100000, rows 1 to 30, text 10 to 1000. Text
        // such as "50%" fails the conversion. The limit of 30 also ensures that the row count fits
        // the uint8_t it is stored in. The scale is checked even while its column is hidden.
        if (!ok1 || s < 1 || s > 100000 || !ok2 || n < 1 || n > 30 || !ok3 || t < 10 || t > 1000) return true;
    }
    // Margins that leave no printable area.
    return EditEx5->value() + EditEx6->value() + 1 >= EditEx2->value() ||
           EditEx3->value() + EditEx4->value() + 1 >= EditEx1->value();
}

bool TFormPreferenzeOutPutGraficizzazione::Memorizza(checkdata::TPreferenzeGraficizzazione& pref,
                                                     TAlberoOutput& albero, std::filesystem::path& cartella)
{
    // Everything is checked before the first assignment, so a false result leaves the record, the
    // tree and the folder as they were.
    if (ControlloErrori() || EditCartella->text().trimmed().isEmpty()) return false;
    auto& c = copia_;
    c.NomeStampante = CBStampanti->currentText().left(255).toStdString();
    c.NomeFoglio = CBFogli->currentText().left(100).toStdString();
    // A list without a choice has index -1, which the unsigned cast would turn into 255; the lower
    // bound makes it 0.
    c.Orientamento = static_cast<uint8_t>(std::max(0, CBVerso->currentIndex()));
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        const auto f = righe_[static_cast<std::size_t>(i)];
        // The two strengthening rows share their fields: the beams' row is read.
        if (f == Fase_Consolidamenti_Pilastri) continue;
        // The fields are reached through pointers into copia_, so these assignments change the
        // copy and reach the caller with the whole record below.
        const auto campi = CampiGrigliaFase(c, f);
        *campi.Scala = StringGridEx1->item(i, 1)->text().toInt();
        *campi.NumRighe = static_cast<uint8_t>(StringGridEx1->item(i, 2)->text().toInt());
        if (campi.PercTesto) *campi.PercTesto = StringGridEx1->item(i, 3)->text().toInt();
    }
    if (ComboBox3->currentIndex() >= 0) c.VersioneCad = ComboBox3->currentText().toInt();
    c.LarghezzaFoglio = static_cast<float>(EditEx2->value());
    c.AltezzaFoglio = static_cast<float>(EditEx1->value());
    c.MargineSup = static_cast<float>(EditEx3->value());
    c.MargineInf = static_cast<float>(EditEx4->value());
    c.MargineSx = static_cast<float>(EditEx5->value());
    c.MargineDx = static_cast<float>(EditEx6->value());
    c.CambioFoglioPerPiano = CheckBox1->isChecked();
    c.PosizioneIntestazione = RadioInferiore->isChecked() ? 1 : 0;
    c.ScalaSeNonEntra = CheckBox2->isChecked();
    c.StampaIntestazione = CheckBox3->isChecked();
    c.ScalaReale = CheckBox4->isChecked();
    c.CalcoloAutomaticoRighe = CheckBox5->isChecked();
    c.AnteprimaFoglio = CheckBox6->isChecked();
    c.MarcatoriPiegatura = CheckBox7->isChecked();
    c.ImpaginaPerPiano = CheckBox8->isChecked();
    c.IntestazioneInTuttiIFogli = CheckBox9->isChecked() && CheckBox9->isEnabled();
    // The caller's record is replaced as a whole, including the parts this dialog does not show,
    // such as Livelli, with the values they had when Prepara took the copy.
    pref = c;
    cartella = std::filesystem::path(EditCartella->text().trimmed().toStdString());
    // Phases are matched by position, so albero must have the same order it had in Prepara. The
    // double bound protects against a shorter list.
    for (int i = 0; i < TreeViewEx1->topLevelItemCount() && i < static_cast<int>(albero.size()); ++i) {
        auto* fase = TreeViewEx1->topLevelItem(i);
        auto& n = albero[static_cast<std::size_t>(i)];
        // The tick list is resized to one entry per element, also when it came in shorter or
        // empty.
        n.ElementiSpuntati.assign(static_cast<std::size_t>(fase->childCount()), false);
        bool qualcuno = false;
        for (int k = 0; k < fase->childCount(); ++k) {
            const bool s = fase->child(k)->checkState(0) == Qt::Checked;
            n.ElementiSpuntati[static_cast<std::size_t>(k)] = s;
            qualcuno = qualcuno || s;
        }
        // One ticked element is enough to mark the phase; only a phase without elements is judged
        // by its own box.
        n.Spuntato = fase->childCount() == 0 ? fase->checkState(0) != Qt::Unchecked : qualcuno;
    }
    return true;
}

// Both accept and reject end here. Returning without the base call leaves the dialog open with the
// input intact, while a cancellation is let through with no check.
void TFormPreferenzeOutPutGraficizzazione::done(int r)
{
    if (r == QDialog::Accepted && (ControlloErrori() || EditCartella->text().trimmed().isEmpty())) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Errore nei dati di input"));
        return;
    }
    QDialog::done(r);
}

int TFormPreferenzeOutPutGraficizzazione::showModal(const TTagFaseDisegno& fasi, bool vectorDraw,
                                                    checkdata::TPreferenzeGraficizzazione& pref,
                                                    TAlberoOutput& albero, std::filesystem::path& cartella)
{
    Prepara(fasi, vectorDraw, pref, albero, cartella);
    if (exec() != QDialog::Accepted) return 2;
    // The result can be ignored: exec returns Accepted only after done has checked the same
    // conditions.
    Memorizza(pref, albero, cartella);
    return 1;
}

bool TFormPreferenzeOutPutGraficizzazione::eventFilter(QObject* o, QEvent* e) { return QDialog::eventFilter(o, e); }

// Runs for any of the six measures, but only the height in EditEx1 enters the row count. The count
// goes to the beam and wall rows alone; the other phases keep what the user typed.
void TFormPreferenzeOutPutGraficizzazione::EditEx1Change()
{
    if (CheckBox5->isChecked() && !ScrivoDati) {
        const int n = RigheAutomatiche(EditEx1->value());
        for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
            const auto f = righe_[static_cast<std::size_t>(i)];
            if (f == Fase_Travata || f == Fase_Pareti) StringGridEx1->item(i, 2)->setText(QString::number(n));
        }
    }
    PaintBox1->update();
}

void TFormPreferenzeOutPutGraficizzazione::CheckBox4Click()
{
    // Width 0 is how the column is hidden, and the cursor handler tests for that same 0. The cell
    // texts remain, so the scales are still checked and stored.
    StringGridEx1->setColumnWidth(1, CheckBox4->isChecked() ? 0 : 50);
}

// Works on the dialog's direct children; disabling a group box disables what is inside it. While
// the printer panel is open, "Ok" and "Annulla" of the dialog are therefore off too, and the user
// must leave the panel first.
void TFormPreferenzeOutPutGraficizzazione::AbilitaControlli(bool on)
{
    for (auto* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != Panel1) w->setEnabled(on);
    // Enabling the group gives back the import button as well, so its own condition is applied
    // again.
    if (on) Button3->setEnabled(!Stampanti().isEmpty());
}

void TFormPreferenzeOutPutGraficizzazione::Button3Click()
{
    QStringList s;
    int predefinita = -1;
    // If the list cannot be read, the method leaves before anything is disabled, and the dialog
    // stays usable.
    if (!Stampanti_LeggiElencoStampanti(true, s, predefinita)) return;
    AbilitaControlli(false);
    // Filling the list changes its current entry. With signals on, that would make the first
    // printer the default one before the right one is chosen; the handler is called once, by hand,
    // after the choice.
    CBStampanti->blockSignals(true);
    CBStampanti->clear();
    CBStampanti->addItems(s);
    const int i = static_cast<int>(s.indexOf(QString::fromStdString(copia_.NomeStampante).trimmed()));
    // The printer saved in the copy comes first, then the default one, then the first entry when
    // no default was reported (-1).
    CBStampanti->setCurrentIndex(i >= 0 ? i : std::max(0, predefinita));
    CBStampanti->blockSignals(false);
    CBStampantiChange();
    // The saved sheet and orientation apply only to the printer they were saved with. They are set
    // after CBStampantiChange, which refills the sheet list and would discard them, and with
    // signals on, so that changes are passed to the printer functions.
    if (i >= 0) {
        const int f = CBFogli->findText(QString::fromStdString(copia_.NomeFoglio).trimmed());
        if (f >= 0) CBFogli->setCurrentIndex(f);
        CBVerso->setCurrentIndex(copia_.Orientamento == 1 ? 1 : 0);
    }
    Panel1->show();
}

void TFormPreferenzeOutPutGraficizzazione::CBStampantiChange()
{
    const QString st = CBStampanti->currentText();
    // The chosen printer is made the default before its sheets, orientation and resolution are
    // read.
    Stampanti_SettaComeDefault(st);
    QStringList fogli;
    Stampanti_LeggiElencoFogli(st, fogli);
    // The values shown here come from the printer. Without the block, the handlers of the two
    // lists would send them straight back, along with the passing states of a list being refilled.
    CBFogli->blockSignals(true);
    CBVerso->blockSignals(true);
    CBFogli->clear();
    CBFogli->addItems(fogli);
    CBFogli->setCurrentIndex(Stampanti_LeggiFoglio(st, false));
    CBVerso->setCurrentIndex(Stampanti_LeggiOrientamento(st));
    CBFogli->blockSignals(false);
    CBVerso->blockSignals(false);
    const int q = Stampanti_Qualita(st), r = Stampanti_RisoluzioneY(st);
    // With q = 600 and r = 300 the text is "600x300"; with r = 0 the one figure is used twice,
    // "600x600".
    StaticText1->setText(r != 0 ? QStringLiteral("%1x%2").arg(q).arg(r)
                         : q != 0 ? QStringLiteral("%1x%1").arg(q)
                                  : QStringLiteral("Sconosciuta"));
    StaticText2->setText(TestoQualita(q, r));
}

void TFormPreferenzeOutPutGraficizzazione::CBFogliChange()
{
    Stampanti_SettaFoglio(CBStampanti->currentText(), CBFogli->currentIndex());
}

void TFormPreferenzeOutPutGraficizzazione::CBVersoChange()
{
    Stampanti_SettaOrientamento(CBStampanti->currentText(), CBVerso->currentIndex());
}

int TFormPreferenzeOutPutGraficizzazione::FGraficizza_PlotterVirtuale() { return Stampanti_DriverPlotterVirtuale(); }

void TFormPreferenzeOutPutGraficizzazione::FGraficizza_FlagVersioneAcad(bool flag)
{
    Label10->setEnabled(flag);
    ComboBox3->setEnabled(flag);
}

// Takes the sheet chosen in the panel into the measure fields. The panel closes first and the
// controls are enabled again whichever branch follows.
void TFormPreferenzeOutPutGraficizzazione::Button5Click()
{
    Panel1->hide();
    AbilitaControlli(true);
    double w = 0, h = 0, sup = 10, inf = 10, sx = 10, dx = 10;
    if (int n = FGraficizza_PlotterVirtuale(); n != 0) {
        // The code holds both sheet and orientation: above 5 it is horizontal and 10 is taken off,
        // so 12 means sheet 2 horizontal and 3 means sheet 3 vertical. The margins stay at 10 mm
        // in this branch.
        const bool orizzontale = n > 5;
        if (orizzontale) n -= 10;
        PlotterVirtualeFoglio(n, orizzontale, w, h);
    } else {
        const QString st = CBStampanti->currentText();
        w = Stampanti_FoglioLarghezza(st);
        h = Stampanti_FoglioAltezza(st);
        Stampanti_LeggeMargini(sup, inf, sx, dx, st);
    }
    EditEx2->setValue(w);
    // Setting the height goes through EditEx1Change, so with automatic rows on, the row counts
    // follow the imported sheet.
    EditEx1->setValue(h);
    EditEx3->setValue(sup);
    EditEx4->setValue(inf);
    EditEx5->setValue(sx);
    EditEx6->setValue(dx);
    // The choice is kept in the copy so that opening the panel again finds it selected.
    copia_.NomeStampante = CBStampanti->currentText().toStdString();
    copia_.NomeFoglio = CBFogli->currentText().toStdString();
    copia_.Orientamento = static_cast<uint8_t>(CBVerso->currentIndex() == 1);
    PaintBox1->update();
}

// Closes the panel without touching the measures or the names held in the copy.
void TFormPreferenzeOutPutGraficizzazione::Button6Click()
{
    Panel1->hide();
    AbilitaControlli(true);
}

void TFormPreferenzeOutPutGraficizzazione::Button4Click()
{
    // Every option back to its default on the dialog's copy; the layers
    // stay as they are. Written only with "Ok".
    const auto livelli = copia_.Livelli;
    // The reset works on the whole record, which is why Livelli is saved before and put back
    // after. Reloading the controls then drops the values typed so far, while the folder and the
    // tree keep theirs.
    checkdata::ImpostaPreferenzeGraficizzazionePredefinite(copia_);
    copia_.Livelli = livelli;
    CaricaControlli(copia_);
}

} // namespace drawings
