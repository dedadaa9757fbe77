/*
 * Builds the snow-load window and its clickable zone map, and carries values between the widgets
 * and the calculator c_. Inputs reach c_ through Maschera when calculating or saving and come back
 * through MostraDati; the zone is the exception, written straight into c_.Neve by a press on the
 * map. MostraDati and the code and shape selectors end in AggiornaControlli, which relabels and
 * enables the fields and redraws the results. Modificato in c_ decides whether closing asks to
 * save, and formPronta_ keeps it unset while the program itself fills the widgets.
 */
#include "modules/neve/ui/CarNeve_Main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace neve {

namespace {

QString Qn(const std::string& s) { return QString::fromUtf8(s.c_str()); }

const std::vector<vantor::TFiltroFile> FiltroNeve = {{"Carico neve", {"*.nev"}}};

// A schematic outline of Italy, 260 x 310 pixels.
QPainterPath Penisola()
{
    QPainterPath p;
    const QPointF pt[] = {{40, 30},   {90, 20},   {140, 15},  {190, 25},  {215, 40},  {200, 60},  {175, 75},
                          {185, 110}, {215, 150}, {245, 185}, {250, 200}, {230, 205}, {215, 215}, {225, 240},
                          {205, 250}, {195, 275}, {180, 270}, {185, 235}, {165, 210}, {140, 185}, {115, 160},
                          {95, 130},  {80, 110},  {70, 80},   {50, 70},   {35, 55}};
    QPolygonF poli;
    for (const auto& q : pt)
        poli << q;
    p.addPolygon(poli);
    // Joins the last point to the first, so that the outline drawn by paintEvent has no gap; a
    // fill would close the shape by itself.
    p.closeSubpath();
    return p;
}
QPainterPath Isole()
{
    QPainterPath p;
    p.addPolygon(QPolygonF({{150, 282}, {200, 278}, {185, 302}, {160, 300}}));
    p.closeSubpath();
    p.addPolygon(QPolygonF({{40, 170}, {60, 165}, {62, 215}, {42, 220}}));
    p.closeSubpath();
    return p;
}

} // namespace

TMappaZone::TMappaZone(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Mappa"));
    // Without tracking Qt sends move events only while a button is held, and the zone under a
    // hovering pointer would not be shown.
    setMouseTracking(true);
    // Creates the image too: until this call immagine_ is null and sizeHint has no size to give.
    setNormativa(3);
}

// Repaints the map for code n. The image is both the picture and the lookup table: ZonaIn reads a
// zone back from a pixel's colour, so the colours here must stay those ZonaDaColore expects for
// the same code. The painter is left without antialiasing, as blended edge pixels would carry
// colours that belong to no band.
void TMappaZone::setNormativa(uint8_t n)
{
    normativa_ = n;
    immagine_ = QImage(260, 310, QImage::Format_RGB32);
    immagine_.fill(QColor(190, 215, 240)); // sea: no zone
    QPainter p(&immagine_);
    p.setPen(Qt::NoPen);
    struct Fascia {
        int y0, y1;
        QColor colore;
    };
    // Horizontal bands that the peninsula's shape is cut into, y0 included and y1 excluded: for
    // code 3 a land pixel at y = 49 is bright green and one at y = 50 dark green. Codes other than
    // 3 share the three-band set.
    std::vector<Fascia> fasce;
    QColor isole;
    if (n == 3) {
        fasce = {{0, 50, QColor(0, 255, 0)}, {50, 85, QColor(0, 128, 0)}, {85, 160, QColor(255, 255, 255)},
                 {160, 310, QColor(255, 0, 0)}};
        isole = QColor(255, 0, 0);
    } else {
        fasce = {{0, 85, QColor(53, 201, 62)}, {85, 150, QColor(255, 255, 255)}, {150, 310, QColor(254, 0, 1)}};
        isole = QColor(254, 0, 1);
    }
    const QPainterPath italia = Penisola();
    for (const auto& f : fasce) {
        p.save();
        p.setClipRect(QRect(0, f.y0, 260, f.y1 - f.y0));
        p.fillPath(italia, f.colore);
        // Drops the band's clip, so that the islands filled after the loop are not confined to the
        // last band.
        p.restore();
    }
    p.fillPath(Isole(), isole);
    setFixedSize(immagine_.size());
    // Only queues the repaint: the painter on immagine_ has ended by the time paintEvent draws the
    // image.
    update();
}

// Zone under a point of the map. "No zone" depends on the code: -1 for code 3, whose zones count
// from 0, and 0 for the others, whose zones count from 1. Callers must compare with the value for
// the current code.
int TMappaZone::ZonaIn(const QPoint& q) const
{
    if (!immagine_.rect().contains(q))
        return normativa_ == 3 ? -1 : 0;
    const QColor c = immagine_.pixelColor(q);
    return ZonaDaColore(normativa_, static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                        static_cast<uint8_t>(c.blue()));
}

void TMappaZone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The outlines go on the widget, over the image and not into it: grey pixels in immagine_
    // would be read by ZonaIn as a colour of the map.
    p.drawImage(0, 0, immagine_);
    p.setPen(QColor(60, 60, 60));
    p.drawPath(Penisola());
    p.drawPath(Isole());
}

void TMappaZone::mouseMoveEvent(QMouseEvent* e)
{
    // toPoint rounds to the nearest pixel, so a position of 259.6 becomes 260, just outside the
    // 260-pixel image; the bounds check in ZonaIn covers that case.
    const int z = ZonaIn(e->position().toPoint());
    setCursor(z == (normativa_ == 3 ? -1 : 0) ? Qt::ArrowCursor : Qt::PointingHandCursor);
    emit Sopra(z);
}

// Emitted for a press anywhere, "no zone" included. Once that value is stored by SceltaZona, the
// texts follow the pointer again.
void TMappaZone::mousePressEvent(QMouseEvent* e) { emit Scelta(ZonaIn(e->position().toPoint())); }

// ---------------------------------------------------------------------------

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Calcolo carico neve"));
    // Makes an action owned by the window. Menu and toolbar share the same object, so each command
    // has a single handler.
    auto azione = [&](const char* testo, const char* hint, auto f) {
        auto* a = new QAction(QString::fromUtf8(testo), this);
        a->setToolTip(QString::fromUtf8(hint));
        a->setStatusTip(QString::fromUtf8(hint));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QAction* nuovo = azione("Nuovo", "Nuovo", [this] { NuovoDati(); });
    QAction* apri = azione("Apri", "Apri", [this] {
        const std::filesystem::path iniziale = c_.Nuovo() ? std::filesystem::path("Nuovo.nev") : c_.NomeFileNeve;
        if (auto f = vantor::dialoghi().ScegliFileDaAprire("Apri", FiltroNeve, iniziale))
            Apri(*f);
    });
    QAction* salva = azione("Salva", "Salva", [this] { Salva(false); });
    QAction* salvaCome = azione("Salva con nome", "Salva con nome", [this] { Salva(true); });
    QAction* calcola = azione("Calcolo", "Effettua il calcolo", [this] { Calcola(); });
    QAction* relazione = azione("Relazione di calcolo", "Crea relazione di calcolo", [this] { Relazione(); });
    QAction* esci = azione("Esci", "Esci", [this] { close(); });
    auto* mf = menuBar()->addMenu(QStringLiteral("File"));
    mf->addActions({nuovo, apri, salva, salvaCome});
    mf->addSeparator();
    mf->addAction(esci);
    menuBar()->addMenu(QStringLiteral("Calcolo"))->addAction(calcola);
    menuBar()->addMenu(QStringLiteral("Output"))->addAction(relazione);
    menuBar()->addMenu(QStringLiteral("?"))->addAction(QStringLiteral("Informazioni"));
    auto* tb = addToolBar(QStringLiteral("Strumenti"));
    tb->addActions({nuovo, apri, salva, salvaCome, calcola, relazione, esci});

    auto* centro = new QWidget(this);
    auto* h = new QHBoxLayout(centro);
    auto* sx = new QVBoxLayout;
    ComboBox1 = new QComboBox(centro);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position in the list fixes the code's number: item 0 is code 1, item 2 is code 3.
    // Maschera adds the 1 and MostraDati takes it away.
    for (const char* s : CaptionNormative)
        ComboBox1->addItem(QString::fromUtf8(s));
    sx->addWidget(new QLabel(QStringLiteral("Normativa"), centro));
    sx->addWidget(ComboBox1);
    Mappa = new TMappaZone(centro);
    sx->addWidget(Mappa);
    CaptionZona = new QLabel(QStringLiteral("Zona"), centro);
    CaptionZona->setObjectName(QStringLiteral("CaptionZona"));
    QFont fz = CaptionZona->font();
    fz.setBold(true);
    CaptionZona->setFont(fz);
    TestoZona = new QLabel(centro);
    TestoZona->setWordWrap(true);
    TestoZona->setFixedWidth(260);
    TestoZona->setMinimumHeight(90);
    TestoZona->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sx->addWidget(CaptionZona);
    sx->addWidget(TestoZona);
    sx->addStretch();
    h->addLayout(sx);

    auto* dx = new QVBoxLayout;
    Pagine = new QTabWidget(centro);
    auto* topo = new QWidget(Pagine);
    auto* costr = new QWidget(Pagine);
    auto* ft = new QFormLayout(topo);
    auto* fc = new QFormLayout(costr);
    auto* gEsp = new QGroupBox(QStringLiteral("Coeff. esposizione"), topo);
    auto* lEsp = new QVBoxLayout(gEsp);
    Esposizione = new QButtonGroup(gEsp);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(Esposizioni[i]), gEsp);
        // Button ids are the values stored in the mask: exposures run from 1 to 3, snow types from
        // 0 to 4 and roof shapes from 1 to 8.
        Esposizione->addButton(r, i + 1);
        lEsp->addWidget(r);
    }
    ft->addRow(gEsp);
    for (int i = 0; i < NumCampiNeve; ++i) {
        const auto c = static_cast<TCampoNeve>(i);
        auto* e = new QLineEdit;
        e->setObjectName(QStringLiteral("Campo%1").arg(i));
        e->setMaximumWidth(120);
        e->setToolTip(Qn(UnitaCampoNeve(c)));
        Campi[i] = e;
        // A first text only: AggiornaControlli rewrites it for the current code and shape.
        auto* l = new QLabel(Qn(NomeCampoNeve(c, 3, 1) + " [" + UnitaCampoNeve(c) + "]"));
        etichette_[i] = l;
        (c == TCampoNeve::Quota || c == TCampoNeve::CoeffTermico ? ft : fc)->addRow(l, e);
        // textEdited fires for the user's typing and not for setText, so filling the fields from
        // MostraDati does not count as an edit.
        connect(e, &QLineEdit::textEdited, this, [this] { Modifica(); });
    }
    gruppoTipiNeve_ = new QGroupBox(QStringLiteral("Tipo di neve caduta "), topo);
    auto* lTn = new QVBoxLayout(gruppoTipiNeve_);
    TipiNeve = new QButtonGroup(gruppoTipiNeve_);
    for (int i = 0; i < 5; ++i) {
        // The namespace is needed here, as the member TipiNeve, the button group, hides the list
        // of names.
        auto* r = new QRadioButton(QString::fromUtf8(neve::TipiNeve[i]), gruppoTipiNeve_);
        TipiNeve->addButton(r, i);
        lTn->addWidget(r);
    }
    ft->addRow(gruppoTipiNeve_);
    NeveImpedita = new QCheckBox(QStringLiteral("Neve impedita di scivolare"), costr);
    fc->addRow(NeveImpedita);
    Pagine->addTab(topo, QStringLiteral("Topografia del sito"));
    Pagine->addTab(costr, QStringLiteral("Costruzione"));
    dx->addWidget(Pagine);

    auto* gForme = new QGroupBox(QStringLiteral("Tipo di copertura"), centro);
    auto* lForme = new QGridLayout(gForme);
    Forme = new QButtonGroup(gForme);
    for (int i = 0; i < 8; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(FormeNTC[i]), gForme);
        Forme->addButton(r, i + 1);
        lForme->addWidget(r, i / 2, i % 2);
    }
    dx->addWidget(gForme);
    Risultati = new QGroupBox(QStringLiteral("Risultati "), centro);
    auto* lr = new QVBoxLayout(Risultati);
    valoriRisultati_ = new QLabel(Risultati);
    valoriRisultati_->setObjectName(QStringLiteral("ValoriRisultati"));
    valoriRisultati_->setTextFormat(Qt::RichText);
    lr->addWidget(valoriRisultati_);
    dx->addWidget(Risultati);
    h->addLayout(dx, 1);
    setCentralWidget(centro);

    // activated comes only from the user's choice, so setCurrentIndex in MostraDati does not run
    // the change of code again.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        c_.CambiaNormativa(i + 1);
        Mappa->setNormativa(static_cast<uint8_t>(i + 1));
        CaptionZona->setText(QStringLiteral("Zona"));
        TestoZona->clear();
        AggiornaControlli();
    });
    connect(Mappa, &TMappaZone::Sopra, this, [this](int z) {
        const uint8_t cod = c_.Neve.Normativa;
        // A chosen zone stays on display; the pointer only previews while none is chosen. With
        // code 3 and Zona at -1, hovering zone 2 shows zone 2; with Zona at 0, zone 0 stays
        // whatever is under the pointer.
        const bool scelta = cod == 3 ? c_.Neve.Zona >= 0 : c_.Neve.Zona != 0;
        const int mostra = scelta ? c_.Neve.Zona : z;
        CaptionZona->setText(Qn(neve::CaptionZona(cod, mostra)));
        TestoZona->setText(Qn(neve::TestoZona(cod, mostra)));
    });
    connect(Mappa, &TMappaZone::Scelta, this, [this](int z) { SceltaZona(z); });
    connect(Forme, &QButtonGroup::idClicked, this, [this] {
        AggiornaControlli();
        if (c_.Neve.Zona >= (NormativaNeve(c_.Neve.Normativa) == TNormativaNeve::NTC2008 ? 0 : 1))
            Modifica();
    });
    connect(Esposizione, &QButtonGroup::idClicked, this, [this] { Modifica(); });
    connect(TipiNeve, &QButtonGroup::idClicked, this, [this] { Modifica(); });
    // Unlike idClicked, toggled fires on setChecked as well; the formPronta_ test in Modifica is
    // what keeps MostraDati from marking the data as changed.
    connect(NeveImpedita, &QCheckBox::toggled, this, [this] { Modifica(); });

    resize(980, 680);
    // Comes last, since it writes to widgets created above. NuovoDati restores the Modificato flag
    // it found, so the flag is cleared separately afterwards.
    NuovoDati();
    c_.Modificato = false;
}

// A snapshot of the widgets, without the zone. checkedId gives -1 when no button is checked, and
// std::max turns that into the group's lowest id. The fields are passed as typed, with no parsing
// here.
TMascheraNeve TMainForm::Maschera() const
{
    TMascheraNeve m;
    m.Normativa = ComboBox1->currentIndex() + 1;
    m.Forma = std::max(1, Forme->checkedId());
    m.TipoNeve = std::max(0, TipiNeve->checkedId());
    m.Esposizione = std::max(1, Esposizione->checkedId());
    m.NeveImpedita = NeveImpedita->isChecked();
    for (int i = 0; i < NumCampiNeve; ++i)
        m.Testi[i] = Campi[i]->text().toStdString();
    return m;
}

// The reverse of Maschera. The code and the shape must be set before AggiornaControlli, which
// reads both from the widgets rather than from c_.
void TMainForm::MostraDati()
{
    formPronta_ = false;
    const TMascheraNeve m = c_.MostraDati();
    ComboBox1->setCurrentIndex(m.Normativa - 1);
    Mappa->setNormativa(static_cast<uint8_t>(m.Normativa));
    // button returns null for an id outside the group; the previous choice then stays checked.
    if (auto* b = Forme->button(m.Forma))
        b->setChecked(true);
    if (auto* b = TipiNeve->button(m.TipoNeve))
        b->setChecked(true);
    if (auto* b = Esposizione->button(m.Esposizione))
        b->setChecked(true);
    NeveImpedita->setChecked(m.NeveImpedita);
    for (int i = 0; i < NumCampiNeve; ++i)
        Campi[i]->setText(Qn(m.Testi[i]));
    CaptionZona->setText(Qn(neve::CaptionZona(c_.Neve.Normativa, c_.Neve.Zona)));
    TestoZona->setText(Qn(neve::TestoZona(c_.Neve.Normativa, c_.Neve.Zona)));
    AggiornaControlli();
    statusBar()->showMessage(Qn(c_.NomeFileNeve.string()));
    formPronta_ = true;
}

void TMainForm::AggiornaControlli()
{
    const uint8_t cod = static_cast<uint8_t>(ComboBox1->currentIndex() + 1);
    const int forma = std::max(1, Forme->checkedId());
    const auto a = neve::AggiornaControlli(cod, forma);
    for (int i = 0; i < NumCampiNeve; ++i) {
        const auto c = static_cast<TCampoNeve>(i);
        Campi[i]->setEnabled(a.campo[i]);
        std::string nome = c == TCampoNeve::H ? a.descrizioneH : NomeCampoNeve(c, cod, forma);
        etichette_[i]->setText(Qn(nome + (UnitaCampoNeve(c).empty() ? "" : " [" + UnitaCampoNeve(c) + "]")));
    }
    Campi[static_cast<int>(TCampoNeve::PeriodoRitorno)]->setReadOnly(a.periodoSoloLettura);
    gruppoTipiNeve_->setEnabled(a.tipiNeve);
    NeveImpedita->setEnabled(a.neveImpedita);
    // Ids start at 1 and the name lists at 0: button 8 takes name 7.
    for (int i = 1; i <= 8; ++i)
        Forme->button(i)->setText(QString::fromUtf8((cod == 1 ? FormeDM96 : FormeNTC)[i - 1]));
    MostraRisultati();
}

void TMainForm::MostraRisultati()
{
    QString s = QStringLiteral("<table>");
    // Metres get two decimals and other units one: 1.256 shows as 1.26 for "m" and as 1.3
    // otherwise.
    for (const auto& r : c_.Risultati())
        s += QStringLiteral("<tr><td>%1</td><td align='right'>&nbsp;&nbsp;<b>%2</b></td><td>&nbsp;%3</td></tr>")
                 .arg(Qn(r.nome), QString::number(r.valore, 'f', r.unita == "m" ? 2 : 1), Qn(r.unita));
    s += QStringLiteral("</table>");
    valoriRisultati_->setText(s);
}

void TMainForm::Modifica()
{
    if (!formPronta_)
        return;
    c_.Modificato = true;
}

void TMainForm::SceltaZona(int zona)
{
    c_.Neve.Zona = zona;
    const uint8_t cod = c_.Neve.Normativa;
    CaptionZona->setText(Qn(neve::CaptionZona(cod, zona)));
    TestoZona->setText(Qn(neve::TestoZona(cod, zona)));
}

void TMainForm::Calcola()
{
    const auto e = c_.Calcola(Maschera());
    if (e)
        vantor::dialoghi().Messaggio(*e, vantor::TTipoMessaggio::Informazione);
    MostraRisultati();
}

// The caption and text are reset after MostraDati, which has just filled them from the stored
// zone.
void TMainForm::NuovoDati()
{
    const bool modificato = c_.Modificato;
    c_.NuovoDati();
    c_.Modificato = modificato;
    MostraDati();
    Pagine->setCurrentIndex(0);
    CaptionZona->setText(QStringLiteral("Zona"));
    TestoZona->clear();
}

void TMainForm::Apri(const std::filesystem::path& file)
{
    if (auto e = c_.Apri(file))
        vantor::dialoghi().Messaggio(*e, vantor::TTipoMessaggio::Errore);
    // Runs after a failure too, so the window shows what c_ holds at that point.
    MostraDati();
    Pagine->setCurrentIndex(0);
}

// Reads the window into c_ first, so the file gets what is on screen. False means cancelled or
// failed, and closeEvent then keeps the window open.
bool TMainForm::Salva(bool chiediNome)
{
    c_.LeggiDatiForm(Maschera());
    std::filesystem::path file = c_.NomeFileNeve;
    if (chiediNome || c_.Nuovo()) {
        auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva", FiltroNeve, "Nuovo.nev");
        if (!f)
            return false;
        file = *f;
        // The ending is added, not swapped: "tetto.v2" becomes "tetto.v2.nev".
        if (file.extension() != ".nev")
            file += ".nev";
    }
    try {
        c_.Salva(file);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    statusBar()->showMessage(Qn(c_.NomeFileNeve.string()));
    return true;
}

void TMainForm::Relazione()
{
    // Covers both building the report and opening it, so neither failure escapes into Qt's event
    // loop.
    try {
        // The report opens in the program associated with its type.
        vantor::EsegueEditor(c_.Relazione());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

void TMainForm::closeEvent(QCloseEvent* e)
{
    if (c_.Modificato) {
        switch (vantor::dialoghi().Domanda("Salvare le modifiche?", true)) {
        case vantor::TRisposta::Si:
            if (!Salva(false)) {
                e->ignore();
                return;
            }
            break;
        case vantor::TRisposta::No: break;
        // An answer other than yes or no cancels the closing.
        default: e->ignore(); return;
        }
    }
    e->accept();
}

} // namespace neve
