/*
 * Shows and recalculates the seismic risk class of a building with two methods, one per tab: a
 * conventional one from accelerations and return periods, and a simplified one for masonry. Carica
 * reads the data into dati_ and fills the fields; from then on each edit ends in
 * AggiornaClasseRischio, which reads the fields back into dati_, calculates by the method of the
 * current tab and redraws the scale, the curve, the letter and the notes. StoScrivendoIo is the
 * shared guard: while it is set, signals caused by the code's own writing start no calculation.
 */
#include "app/ui/export/UFormSismaBonus.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <cstdio>

#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

using namespace movra;

namespace {

QString QSB(const std::string& s) { return QString::fromStdString(s); }

// Colours of the classes A+ .. G, as the guidelines' scale shows them.
const QColor kColoriClasseSB[NumClassiRischio] = {{14, 76, 43},   {25, 101, 56}, {49, 180, 80},  {172, 211, 72},
                                                {239, 239, 72}, {237, 172, 54}, {230, 125, 52}, {192, 48, 50}};

// Indexed by class number, 0 for A+ up to 7 for G, like the colours and the IS-V ranges. Class 3,
// for example, gives "1,5% < PAM ≤ 2,5%".
const char* const kRangePAMSB[NumClassiRischio] = {
    "PAM ≤ 0,50%",        "0,50% < PAM ≤ 1,0%", "1,0% < PAM ≤ 1,5%", "1,5% < PAM ≤ 2,5%",
    "2,5% < PAM ≤ 3,5%", "3,5% < PAM ≤ 4,5%", "4,5% < PAM ≤ 7,5%", "7,5% ≤ PAM"};
// The IS-V ranges as the class is given: each class from its lower limit
// on, A up to 100% included, exactly 15% in F (the guidelines' table puts
// it in E and in F alike; see ClasseDaPAMeISV).
const char* const kRangeISVSB[NumClassiRischio] = {
    "100% < IS-V",        "80% ≤ IS-V ≤ 100%", "60% ≤ IS-V < 80%", "45% ≤ IS-V < 60%",
    "30% ≤ IS-V < 45%", "15% < IS-V < 30%", "IS-V ≤ 15% ",       "N.D."};

// The position is the type number used throughout: it is the index in the combo box, the value
// cast from TTipologiaStrutturale and the argument of the text functions below. Changing the order
// would break all of these together.
const char* const kTipologieSB[8] = {"Non Definita",
                                   "Pietra grezza",
                                   "Mattoni di terra cruda (adobe)",
                                   "Pietra sbozzata",
                                   "Mattoni o pietra lavorata",
                                   "Pietra massiccia per costruzioni monumentali",
                                   "Mattoni + solai d’elevata rigidezza nel proprio piano medio",
                                   "Armata e/o confinata"};

// Runs parallel to kTipologieSB, and the undefined type has an empty text.
const char* const kPeculiaritaSB[8] = {
    "",
    " • Legante di cattiva qualità e/o assente\r\n"
    " • Orizzontamenti di legno o comunque caratterizzati da scarsa rigidezza e/o resistenza nel proprio piano "
    "medio e scarsamente collegati con le pareti portanti",
    " • Orizzontamenti di legno o di mattoni ma comunque caratterizzati da scarsa rigidezza e/o resistenza nel "
    "proprio piano medio e scarsamente collegati con le pareti portanti\r\n"
    " • Eventuale presenza di telai di legno",
    " • Accorgimenti per aumentare la resistenza (ad es. listature).\r\n"
    " • Orizzontamenti di legno o comunque caratterizzati da scarsa rigidezza e/oresistenza nel proprio piano medio "
    "e scarsamente collegati con le paretiportanti",
    " • Orizzontamenti di mattoni o di legno caratterizzati da scarsa rigidezza nel proprio piano medio e "
    "scarsamente collegati con le pareti portanti",
    " • Orizzontamenti a volta o di legno caratterizzati da scarsa rigidezza e/o resistenza nel proprio piano medio",
    " • Funzionamento scatolare della costruzione\r\n"
    " • Orizzontamenti di calcestruzzo armato o comunque caratterizzati da elevata rigidezza nel proprio piano "
    "medio ben collegati alla muratura",
    " • Elevata qualità delle muratura, rinforzata da reti o barre di acciaio, e/o realizzata tra travi e colonne "
    "che la racchiudono in corrispondenza di tutti e quattro i lati\r\n"
    " • Orizzontamenti di calcestruzzo armato o comunque caratterizzati da elevata rigidezza nel proprio piano "
    "medio"};

// Shared by types 3 to 5; the next two lists belong to types 6 and 7.
const char* const kNegativeN1 =
    " • Scarsa qualità costruttiva\r\n"
    " • Elevato degrado e/o danneggiamento\r\n"
    " • Spinte orizzontali non contrastate\r\n"
    " • Pannelli murari male ammorsati tra loro\r\n"
    " • Orizzontamenti male ammorsati alle pareti\r\n"
    " • Aperture di elevate dimensioni intervallate da maschi di ridotte dimensioni\r\n"
    " • Presenza di numerose nicchie che riducono significativamente l’area resistente della muratura\r\n"
    " • Pareti di elevate dimensioni (larghezza e altezza) non controventate a sufficienza";
const char* const kNegativeN2 =
    " • Scarsa qualità costruttiva\r\n"
    " • Elevato degrado e/o danneggiamento\r\n"
    " • Pannelli murari male ammorsati tra loro\r\n"
    " • Orizzontamenti male ammorsati alle pareti\r\n"
    " • Pannelli murari a doppio strato con camera d'aria\r\n"
    " • Assenza totale o parziale di cordoli\r\n"
    " • Aperture di elevate dimensioni intervallate da maschi di ridotte dimensioni\r\n"
    " • Presenza di numerose nicchie che riducono significativamente l’area resistente della muratura\r\n"
    " • Pareti di elevate dimensioni (larghezza e altezza) non controventate a sufficienza";
const char* const kNegativeN3 =
    " • Scarsa qualità costruttiva\r\n"
    " • Elevato degrado o danneggiamento\r\n"
    " • Elevata irregolarità in pianta e/o in altezza\r\n"
    " • Presenza numerosa di elementi non-strutturali che modificano negativamente il comportamento locale e/o "
    "globale\r\n"
    " • Aperture di elevanti dimensioni intervallate da maschi di ridotte dimensioni\r\n"
    " • Pareti di elevate dimensioni (larghezza e altezza) non controventate a sufficienza";

// Types 0 to 2 have no list and get an empty string, so the label goes blank instead of keeping
// the text of the type chosen before.
const char* NegativeDiTipo(int t)
{
    if (t >= 3 && t <= 5)
        return kNegativeN1;
    if (t == 6)
        return kNegativeN2;
    if (t == 7)
        return kNegativeN3;
    return "";
}

// Types 3 to 6 share one text although their lists of negative features differ; type 7 has its
// own, and 0 to 2 get an empty string.
const char* MeccanismoDiTipo(int t)
{
    if (t >= 3 && t <= 6)
        return "Ribaltamento delle pareti e/o Meccanismi parziali o di piano";
    if (t == 7)
        return "Meccanismi dovuti, ad esempio, ad un’errata disposizione degli elementi non strutturali che possono "
               "ridurre la duttilità globale";
    return "";
}

// The second choice of intervention uses this text for types 3 to 6 and kI3 for type 7, while kI2
// belongs to the third choice.
const char* const kI1 = "ESECUZIONE DEI SEGUENTI INTERVENTI SULL’INTERA UNITA’ STRUTTURALE\r\n"
                        " • Ripristino delle zone danneggiate e/o degradate\r\n"
                        " • Eliminazione delle spinte orizzontali non contrastate\r\n"
                        " • Stabilizzazione fuori piano delle pareti di elevate dimensioni (larghezza e altezza)\r\n"
                        " • Collegamento dei pannelli murari agli orizzontamenti\r\n"
                        "\r\n"
                        "INTERVENTI AUSPICATI MA NON OBBLIGATORI\r\n"
                        " • Riduzione delle aperture di elevate dimensioni (soprattutto se intervallate da maschi di "
                        "ridotte dimensioni)";
const char* const kI2 = "ESECUZIONE DEI SEGUENTI INTERVENTI SULL’INTERA UNITA’ STRUTTURALE\r\n"
                        " • Ripristino delle zone danneggiate e/o degradate\r\n"
                        " • Messa in sicurezza di elementi non strutturali";
const char* const kI3 = "ESECUZIONE DEI SEGUENTI INTERVENTI SULL’INTERA UNITA’ STRUTTURALE\r\n"
                        " • Ripristino delle zone danneggiate e/o degradate\r\n"
                        " • Stabilizzazione fuori piano delle pareti di elevate dimensioni (larghezza e altezza)\r\n"
                        "\r\n"
                        " INTERVENTI AUSPICATI MA NON OBBLIGATORI\r\n"
                        " • Riduzione delle aperture di elevate dimensioni (soprattutto se intervallate da maschi di "
                        "ridotte dimensioni)";

// Types 1 and 2 say that the intervention does not apply, whereas the undefined type 0 leaves the
// text empty.
const char* Intervento2(int t)
{
    if (t == 1 || t == 2)
        return "Non applicabili";
    if (t >= 3 && t <= 6)
        return kI1;
    if (t == 7)
        return kI3;
    return "";
}

// The range starts at 4 here, not at 3 as in Intervento2: type 3 has a text for the second choice
// but an empty one for the third.
const char* Intervento3(int t)
{
    if (t == 1 || t == 2)
        return "Non applicabili";
    if (t >= 4 && t <= 7)
        return kI2;
    return "";
}

// The texts above break lines with CR LF, as the program writes them; a
// label breaks on LF.
QString TestoSB(const char* t) { return QString::fromUtf8(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }


// Text that is not a number counts as 0. The fields are read at each change of their text, so
// half-typed input must not throw.
double ValoreEditSB(const QLineEdit* e)
{
    double v = 0;
    return vantor::TryStrToFloat(e->text().toStdString(), v) ? v : 0.0;
}

// Three decimals match what Carica writes in the fields, so the calculation uses the precision
// that is shown: 0.2567 becomes 257 / 1000 = 0.257.
double Arrotonda3SB(double v) { return std::round(v * 1000.0) / 1000.0; }

QLineEdit* EditValoreSB(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    return e;
}

} // namespace

// ---------------------------------------------------------------------------

TScalaClassiRischio::TScalaClassiRischio(QWidget* parent) : QWidget(parent)
{
    // The painting uses fixed pixel positions, so the layout must not squeeze the widget below the
    // size they need.
    setMinimumSize(sizeHint());
}

// Each band takes 32 pixels, so the eight classes need 256, plus 2 for the edges: 258 in height.
QSize TScalaClassiRischio::sizeHint() const { return {120, 32 * NumClassiRischio + 2}; }

// A number outside 0 to 7 is stored as -1, which paints the scale without the marker.
// AggiornaClasseRischio passes -1 on purpose to clear it.
void TScalaClassiRischio::ImpostaClasse(int classe)
{
    classe_ = classe >= 0 && classe < NumClassiRischio ? classe : -1;
    update();
}

void TScalaClassiRischio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    p.setFont(f);
    // Bands growing in length from A+ to G, as on the guidelines' scale.
    for (int k = 0; k < NumClassiRischio; ++k) {
        // Widths go from 40 for A+ to 40 + 7 * 8 = 96 for G. The bands are 30 high at a step of
        // 32, which leaves a gap of 2.
        const int w = 40 + k * 8;
        const QRect r(1, 1 + 32 * k, w, 30);
        p.fillRect(r, kColoriClasseSB[k]);
        // Bands 3 to 5 (C, D and E) have light colours on which white letters would be hard to
        // read.
        p.setPen(k >= 3 && k <= 5 ? Qt::black : Qt::white);
        p.drawText(r.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QSB(LetteraClasseRischio(k)));
    }
    if (classe_ >= 0) {
        const int y = TopMarcatore();
        QPolygon freccia;
        // This gives 106, so the tip of the arrow stays clear of the longest band, whose width is
        // 96.
        const int x0 = 40 + 7 * 8 + 10;
        freccia << QPoint(x0, y + 15) << QPoint(x0 + 14, y + 2) << QPoint(width() - 2, y + 2)
                << QPoint(width() - 2, y + 28) << QPoint(x0 + 14, y + 28);
        p.setPen(Qt::black);
        p.setBrush(kColoriClasseSB[classe_]);
        p.drawPolygon(freccia);
    }
}

// ---------------------------------------------------------------------------

TFormSismaBonus::TFormSismaBonus(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Classe di Rischio Sismico"));
    auto* principale = new QHBoxLayout(this);
    // The position of the tabs carries meaning: index 0 is the conventional method and index 1 the
    // simplified one, both in Carica and in AggiornaClasseRischio.
    PageControl1 = new QTabWidget(this);
    principale->addWidget(PageControl1, 3);

    // First page: the conventional method.
    auto* pagina1 = new QWidget;
    auto* l1 = new QVBoxLayout(pagina1);
    auto* valori = new QHBoxLayout;
    // This order fixes the index of each limit state in the Edit arrays. The arrays in Carica and
    // AggiornaClasseRischio follow it, and AbilitaStatiLimite counts on 2 and 3 being SLC and SLO.
    const char* const stati[4] = {"SLV", "SLD", "SLC", "SLO"};
    auto* GBAg = new QGroupBox(QStringLiteral("Ag su suolo rigido"));
    auto* gAg = new QGridLayout(GBAg);
    auto* GBTr = new QGroupBox(QStringLiteral("Tempi ritorno"));
    auto* gTr = new QGridLayout(GBTr);
    gTr->addWidget(new QLabel(QStringLiteral("Domanda")), 0, 1);
    gTr->addWidget(new QLabel(QStringLiteral("Capacità")), 0, 2);
    auto* GBPGA = new QGroupBox(QStringLiteral("PGA"));
    auto* gPGA = new QGridLayout(GBPGA);
    gPGA->addWidget(new QLabel(QStringLiteral("Domanda")), 0, 1);
    gPGA->addWidget(new QLabel(QStringLiteral("Capacità")), 0, 2);
    CB_SLC = new QCheckBox;
    CB_SLO = new QCheckBox;
    CB_SLC->setToolTip(QStringLiteral("Capacità allo SLC valutata"));
    CB_SLO->setToolTip(QStringLiteral("Capacità allo SLO valutata"));
    for (int i = 0; i < 4; ++i) {
        gAg->addWidget(new QLabel(QString::fromLatin1(stati[i])), i + 1, 0);
        // The assignment inside the call stores the field in its array and places it in the grid
        // at once. Row 0 is left for the column headings, hence i + 1.
        gAg->addWidget(EditAg[i] = EditValoreSB(GBAg), i + 1, 1);
        gAg->addWidget(new QLabel(QStringLiteral("g")), i + 1, 2);
        gTr->addWidget(new QLabel(QString::fromLatin1(stati[i])), i + 1, 0);
        gTr->addWidget(EditTr_d[i] = EditValoreSB(GBTr), i + 1, 1);
        gTr->addWidget(EditTr_c[i] = EditValoreSB(GBTr), i + 1, 2);
        gTr->addWidget(new QLabel(QStringLiteral("anni")), i + 1, 3);
        // The capacity periods are results of the calculation.
        EditTr_c[i]->setReadOnly(true);
        gPGA->addWidget(new QLabel(QString::fromLatin1(stati[i])), i + 1, 0);
        gPGA->addWidget(EditPGA_d[i] = EditValoreSB(GBPGA), i + 1, 1);
        gPGA->addWidget(EditPGA_c[i] = EditValoreSB(GBPGA), i + 1, 2);
        gPGA->addWidget(new QLabel(QStringLiteral("g")), i + 1, 3);
    }
    // Rows 3 and 4 are those of SLC (index 2) and SLO (index 3), so each check box stands at the
    // end of the row it switches.
    gPGA->addWidget(CB_SLC, 3, 4);
    gPGA->addWidget(CB_SLO, 4, 4);
    valori->addWidget(GBAg);
    valori->addWidget(GBTr);
    valori->addWidget(GBPGA);
    l1->addLayout(valori);
    auto* grafico = new QChart;
    grafico->legend()->hide();
    // The view takes ownership of the chart, so no separate pointer is kept; DisegnaCurva gets it
    // back through chart().
    Chart1 = new QChartView(grafico);
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(520, 300);
    l1->addWidget(Chart1, 1);
    PageControl1->addTab(pagina1, QStringLiteral("Metodo convenzionale"));

    // Second page: the simplified method of masonry buildings.
    auto* pagina2 = new QWidget;
    auto* l2 = new QVBoxLayout(pagina2);
    l2->addWidget(new QLabel(QStringLiteral("Tipologia Strutturale(inerti/maglia muraria)")));
    CBTipoStru = new QComboBox;
    l2->addWidget(CBTipoStru);
    l2->addWidget(new QLabel(QStringLiteral("Peculiarità caratteristiche della tipologia strutturale")));
    STPeculiarita = new QLabel;
    STPeculiarita->setWordWrap(true);
    l2->addWidget(STPeculiarita);
    CBMeccanismoPresenza = new QCheckBox(QStringLiteral("Presenza possibili meccanismi locali"));
    l2->addWidget(CBMeccanismoPresenza);
    StaticText5 = new QLabel(QStringLiteral("Peculiarità negative per la vulnerabiltà locale/globale"));
    l2->addWidget(StaticText5);
    STPeculiaritaNegative = new QLabel;
    STPeculiaritaNegative->setWordWrap(true);
    l2->addWidget(STPeculiaritaNegative);
    STMeccanismo = new QLabel;
    STMeccanismo->setWordWrap(true);
    l2->addWidget(STMeccanismo);
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Interventi"));
    auto* gi = new QGridLayout(GroupBox1);
    // Qt makes radio buttons with the same parent exclusive. Adding them to this group's layout
    // gives them that parent, so ticking one clears the others.
    RB1 = new QRadioButton;
    RB2 = new QRadioButton;
    RB3 = new QRadioButton;
    ST2 = new QLabel;
    ST3 = new QLabel;
    ST2->setWordWrap(true);
    ST3->setWordWrap(true);
    gi->addWidget(RB1, 0, 0);
    gi->addWidget(new QLabel(QStringLiteral(" Nessuno")), 0, 1);
    gi->addWidget(RB2, 1, 0, Qt::AlignTop);
    gi->addWidget(ST2, 1, 1);
    gi->addWidget(RB3, 2, 0, Qt::AlignTop);
    gi->addWidget(ST3, 2, 1);
    gi->setColumnStretch(1, 1);
    l2->addWidget(GroupBox1);
    l2->addWidget(new QLabel(QStringLiteral("Zona sismica OPCM 3274/2003")));
    CBZona = new QComboBox;
    l2->addWidget(CBZona);
    l2->addStretch(1);
    PageControl1->addTab(pagina2, QStringLiteral("Metodo semplificato"));

    // Beside the pages: the class scale, the class and the explanation.
    auto* destra = new QVBoxLayout;
    auto* scala = new QHBoxLayout;
    Image1 = new TScalaClassiRischio;
    scala->addWidget(Image1);
    StaticTextClasseR = new QLabel(QStringLiteral(" "));
    QFont f = StaticTextClasseR->font();
    f.setPointSize(36);
    f.setBold(true);
    StaticTextClasseR->setFont(f);
    StaticTextClasseR->setMinimumWidth(90);
    StaticTextClasseR->setAlignment(Qt::AlignCenter);
    scala->addWidget(StaticTextClasseR);
    destra->addLayout(scala);
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setMinimumWidth(240);
    destra->addWidget(Memo1, 1);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    destra->addWidget(chiudi);
    principale->addLayout(destra, 1);

    // The rows by their limit states' names.
    EditAg_SLV = EditAg[0], EditAg_SLD = EditAg[1], EditAg_SLC = EditAg[2], EditAg_SLO = EditAg[3];
    EditTr_SLV_d = EditTr_d[0], EditTr_SLD_d = EditTr_d[1], EditTr_SLC_d = EditTr_d[2], EditTr_SLO_d = EditTr_d[3];
    EditTr_SLV_c = EditTr_c[0], EditTr_SLD_c = EditTr_c[1], EditTr_SLC_c = EditTr_c[2], EditTr_SLO_c = EditTr_c[3];
    EditPGA_SLV_d = EditPGA_d[0], EditPGA_SLD_d = EditPGA_d[1], EditPGA_SLC_d = EditPGA_d[2], EditPGA_SLO_d = EditPGA_d[3];
    EditPGA_SLV_c = EditPGA_c[0], EditPGA_SLD_c = EditPGA_c[1], EditPGA_SLC_c = EditPGA_c[2], EditPGA_SLO_c = EditPGA_c[3];
    // EditTr_c is left out because AggiornaClasseRischio writes it. Connecting it would make the
    // calculation call itself while it is still showing its results.
    for (int i = 0; i < 4; ++i)
        for (QLineEdit* e : {EditAg[i], EditTr_d[i], EditPGA_d[i], EditPGA_c[i]})
            connect(e, &QLineEdit::textChanged, this, &TFormSismaBonus::EditAg_SLVChange);
    connect(CB_SLC, &QCheckBox::toggled, this, &TFormSismaBonus::CB_SLCClick);
    connect(CB_SLO, &QCheckBox::toggled, this, &TFormSismaBonus::CB_SLOClick);
    connect(CBTipoStru, &QComboBox::currentIndexChanged, this, [this] { CBTipoStruChange(); });
    connect(CBMeccanismoPresenza, &QCheckBox::toggled, this, [this] { CBMeccanismoPresenzaClick(); });
    connect(CBZona, &QComboBox::currentIndexChanged, this, &TFormSismaBonus::CBZonaChange);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormSismaBonus::PageControl1Change);
    // A change of choice toggles two buttons, one off and one on. Reacting only to the one
    // switched on avoids a calculation in the middle of the change, with no button ticked.
    for (QRadioButton* r : {RB1, RB2, RB3})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RB1Click();
        });
}

void TFormSismaBonus::EditAg_SLVChange() { AggiornaClasseRischio(); }
// The calculation takes the check box as the flag in dati_ and still reads the fields of a
// disabled row, so unticking loses none of the values typed there.
void TFormSismaBonus::CB_SLCClick()
{
    AbilitaStatiLimite();
    AggiornaClasseRischio();
}
void TFormSismaBonus::CB_SLOClick()
{
    AbilitaStatiLimite();
    AggiornaClasseRischio();
}
void TFormSismaBonus::CBZonaChange() { AggiornaClasseRischio(); }
void TFormSismaBonus::PageControl1Change() { AggiornaClasseRischio(); }
void TFormSismaBonus::RB1Click() { AggiornaClasseRischio(); }
// With nothing selected the index is -1, and it is read as the undefined type 0.
void TFormSismaBonus::CBPossibiliMeccanismiChange()
{
    STPeculiaritaNegative->setText(TestoSB(NegativeDiTipo(std::max(0, CBTipoStru->currentIndex()))));
}

// Must run before the dialog is shown. An exception from reading the file passes to the caller.
void TFormSismaBonus::Carica(const std::string& base)
{
    // The file is read into a local object first, so if the reading throws, dati_ and the fields
    // keep their earlier content.
    TClasseSismaBonus letto;
    letto.LeggeFile(base);
    dati_ = letto;
    // Without the guard, the first field written would start a calculation that reads all the
    // controls back into dati_. The check boxes are still in their old state at that point, so
    // SLC, SLO and the zone just read would be overwritten before being shown.
    StoScrivendoIo = true;
    // The tabs are hidden rather than removed, so that the other one keeps its index.
    PageControl1->setTabVisible(0, dati_.MetodoConvenzionaleAttivo);
    PageControl1->setTabVisible(1, dati_.MetodoSemplificatoAttivo);
    const double ag[4] = {dati_.ag_SLV, dati_.ag_SLD, dati_.ag_SLC, dati_.ag_SLO};
    const double pd[4] = {dati_.pgaSLV_D, dati_.pgaSLD_D, dati_.pgaSLC_D, dati_.pgaSLO_D};
    const double pc[4] = {dati_.pgaSLV_C, dati_.pgaSLD_C, dati_.pgaSLC_C, dati_.pgaSLO_C};
    const int32_t tr[4] = {dati_.Tr_SLV, dati_.Tr_SLD, dati_.Tr_SLC, dati_.Tr_SLO};
    for (int i = 0; i < 4; ++i) {
        EditAg[i]->setText(QSB(vantor::FormatoDecimaliMax(ag[i], 3)));
        EditPGA_d[i]->setText(QSB(vantor::FormatoDecimaliMax(pd[i], 3)));
        EditPGA_c[i]->setText(QSB(vantor::FormatoDecimaliMax(pc[i], 3)));
        EditTr_d[i]->setText(QString::number(tr[i]));
        // The capacity periods are results and are filled by the calculation at the end.
        EditTr_c[i]->clear();
    }
    CB_SLC->setChecked(dati_.SLC);
    CB_SLO->setChecked(dati_.SLO);
    // The simplified tab opens only when it is the sole active method. With both active, or with
    // neither, the conventional one is selected.
    PageControl1->setCurrentIndex(dati_.MetodoConvenzionaleAttivo || !dati_.MetodoSemplificatoAttivo ? 0 : 1);
    // Called directly because a check box that already has the value read emits no signal, and its
    // row would then keep the wrong enabled state.
    AbilitaStatiLimite();
    CaricaListeSismaBonus(dati_.matMur, dati_.zona);
    StoScrivendoIo = false;
    // One calculation, made when the controls are complete and the guard is down.
    AggiornaClasseRischio();
    // These lines must follow the calculation, which clears the memo. For the same reason they
    // disappear at the next change of a field.
    if (dati_.PGAMur) {
        Memo1->appendPlainText(QString());
        const std::pair<const char*, double> righe[3] = {{"PGA meccanismi locali: ", dati_.PGA_SLV_MecLoc},
                                                         {"PGA pushover: ", dati_.PGA_SLV_push},
                                                         {"PGA fuori piano: ", dati_.PGA_FuoriPiano}};
        for (const auto& [testo, v] : righe)
            if (!vantor::Matematica::MinoreS(v, 0, 3))
                Memo1->appendPlainText(QString::fromUtf8(testo) + QSB(vantor::FormatoDecimaliMax(v, 3)) + QStringLiteral(" g"));
    }
}

int TFormSismaBonus::ShowModal(const std::string& base)
{
    Carica(base);
    return exec();
}

// SLV and SLD stay enabled; only the two optional limit states depend on a check box. The number
// in each pair is the row in the Edit arrays.
void TFormSismaBonus::AbilitaStatiLimite()
{
    for (auto [cb, i] : {std::pair{CB_SLC, 2}, std::pair{CB_SLO, 3}}) {
        const bool on = cb->isChecked();
        for (QLineEdit* e : {EditAg[i], EditPGA_c[i], EditPGA_d[i], EditTr_d[i], EditTr_c[i]})
            e->setEnabled(on);
    }
}

void TFormSismaBonus::CaricaListeSismaBonus(TTipologiaStrutturale tipo, TZona zona)
{
    // The previous state is saved and put back, instead of simply clearing the flag, because
    // Carica calls this with the guard already set and still needs it afterwards.
    const bool prima = StoScrivendoIo;
    StoScrivendoIo = true;
    CBTipoStru->clear();
    for (const char* t : kTipologieSB)
        CBTipoStru->addItem(QString::fromUtf8(t));
    CBZona->clear();
    for (int z = 1; z <= 4; ++z)
        CBZona->addItem(QStringLiteral("Zona %1").arg(z));
    // The enumeration counts from 0 while the labels count from 1: value 2 selects "Zona 3".
    CBZona->setCurrentIndex(static_cast<int>(zona));
    RB1->setText(QStringLiteral("Non presenti"));
    RB2->setText(QString());
    RB3->setText(QString());
    RB1->setChecked(true);
    StoScrivendoIo = prima;
    // Filling the list has already put the combo box on entry 0, so selecting type 0 emits no
    // signal. The direct call that follows makes the texts match the type in that case too.
    CBTipoStru->setCurrentIndex(static_cast<int>(tipo));
    CBTipoStruChange();
    CBPossibiliMeccanismiChange();
}

void TFormSismaBonus::CBTipoStruChange()
{
    // Clearing the list emits the change signal with index -1, and this method runs even under the
    // guard. The lower limit of 0 keeps the index inside the tables.
    const int t = std::max(0, CBTipoStru->currentIndex());
    const bool prima = StoScrivendoIo;
    StoScrivendoIo = true;
    STPeculiarita->setText(TestoSB(kPeculiaritaSB[t]));
    CBTipoStru->setToolTip(QString::fromUtf8(kTipologieSB[t]));
    STPeculiaritaNegative->setText(TestoSB(NegativeDiTipo(t)));
    // Rough stone and adobe have no local mechanism to declare: their class
    // is already the worst.
    CBMeccanismoPresenza->setEnabled(t != 1 && t != 2);
    // A declared mechanism does not survive a change of type: it has to be ticked again for the
    // new one. The guard keeps this write from starting a calculation.
    CBMeccanismoPresenza->setChecked(false);
    StoScrivendoIo = prima;
    // Called directly because a box that was already unticked emits no signal. It comes after the
    // guard is restored, so that it can calculate unless an outer caller holds the guard.
    CBMeccanismoPresenzaClick();
    STMeccanismo->setText(TestoSB(MeccanismoDiTipo(t)));
    ST2->setText(QStringLiteral(" ") + TestoSB(Intervento2(t)));
    ST3->setText(QStringLiteral(" ") + TestoSB(Intervento3(t)));
    AggiornaClasseRischio();
}

// The texts stay visible but greyed until a mechanism is declared, since they concern only that
// case.
void TFormSismaBonus::CBMeccanismoPresenzaClick()
{
    const bool on = CBMeccanismoPresenza->isChecked();
    STMeccanismo->setEnabled(on);
    STPeculiaritaNegative->setEnabled(on);
    StaticText5->setEnabled(on);
    AggiornaClasseRischio();
}

// A null or empty curve leaves the chart blank, which is how the simplified method and a class
// that cannot be calculated are shown. CR must have at least as many entries as Frequenze, because
// both are read with the same index.
void TFormSismaBonus::DisegnaCurva(const TCurvaPerdite* curva, int classe)
{
    QChart* c = Chart1->chart();
    c->removeAllSeries();
    // Removing the series does not remove the axes. Without this loop each redraw would add
    // another pair next to the old ones.
    for (QAbstractAxis* a : c->axes())
        c->removeAxis(a);
    if (!curva || curva->Frequenze.empty())
        return;
    auto* linea = new QLineSeries;
    double fmax = 0;
    for (std::size_t i = 0; i < curva->Frequenze.size(); ++i) {
        linea->append(curva->Frequenze[i], curva->CR[i]);
        fmax = std::max(fmax, curva->Frequenze[i]);
    }
    // With no lower line given, the area is filled from the curve down to the horizontal axis.
    auto* area = new QAreaSeries(linea);
    // The area has the colour of the class. The limits keep the index within the colour table
    // whatever number is passed.
    const QColor col = kColoriClasseSB[std::clamp(classe, 0, NumClassiRischio - 1)];
    area->setColor(col);
    area->setBorderColor(col.darker(130));
    area->setPointLabelsVisible(true);
    area->setPointLabelsFormat(QStringLiteral("@yPoint%"));
    c->addSeries(area);
    auto* ax = new QValueAxis;
    ax->setTitleText(QStringLiteral("Frequenza media annua di superamento (1/Tr)"));
    // The axis runs 5% beyond the highest frequency, so that the last point does not touch the
    // border: 0.1 gives an end at 0.105.
    ax->setRange(0, fmax * 1.05);
    ax->setLabelFormat(QStringLiteral("%.3f"));
    auto* ay = new QValueAxis;
    ay->setTitleText(QStringLiteral("Perdita economica diretta (% di CR)"));
    ay->setRange(0, 100);
    ay->setLabelFormat(QStringLiteral("%.0f"));
    // Qt attaches a series only to axes that the chart already holds, so adding the series and the
    // axes has to come before attachAxis.
    c->addAxis(ax, Qt::AlignBottom);
    c->addAxis(ay, Qt::AlignLeft);
    area->attachAxis(ax);
    area->attachAxis(ay);
}

// The controls are the source here: dati_ is overwritten from them on each run, whichever tab is
// current, before either method is called.
void TFormSismaBonus::AggiornaClasseRischio()
{
    if (StoScrivendoIo)
        return;
    // The letter is blanked first, so a class that cannot be calculated leaves no old result on
    // display.
    StaticTextClasseR->setText(QStringLiteral(" "));
    // The pointers let one loop write the separate members of dati_. Their order must be that of
    // the Edit arrays: SLV, SLD, SLC, SLO.
    double* ag[4] = {&dati_.ag_SLV, &dati_.ag_SLD, &dati_.ag_SLC, &dati_.ag_SLO};
    double* pd[4] = {&dati_.pgaSLV_D, &dati_.pgaSLD_D, &dati_.pgaSLC_D, &dati_.pgaSLO_D};
    double* pc[4] = {&dati_.pgaSLV_C, &dati_.pgaSLD_C, &dati_.pgaSLC_C, &dati_.pgaSLO_C};
    int32_t* tr[4] = {&dati_.Tr_SLV, &dati_.Tr_SLD, &dati_.Tr_SLC, &dati_.Tr_SLO};
    for (int i = 0; i < 4; ++i) {
        *ag[i] = Arrotonda3SB(ValoreEditSB(EditAg[i]));
        *pd[i] = Arrotonda3SB(ValoreEditSB(EditPGA_d[i]));
        *pc[i] = Arrotonda3SB(ValoreEditSB(EditPGA_c[i]));
        // Periods are whole years held within 0 and the largest 32 bit value: "475" gives 475,
        // "-5" and "abc" give 0, and "3000000000" gives 2147483647.
        long long v = 0;
        *tr[i] = vantor::TryStrToInt(EditTr_d[i]->text().trimmed().toStdString(), v)
                     ? static_cast<int32_t>(std::clamp<long long>(v, 0, INT32_MAX))
                     : 0;
    }
    dati_.SLC = CB_SLC->isChecked();
    dati_.SLO = CB_SLO->isChecked();
    // An empty selection, index -1, counts as the first zone.
    dati_.zona = static_cast<TZona>(std::clamp(CBZona->currentIndex(), 0, 3));
    const int tipo = std::max(0, CBTipoStru->currentIndex());
    const bool meccanismo = CBMeccanismoPresenza->isChecked();
    // With no button ticked the choice counts as no intervention.
    const int interventi = RB1->isChecked() ? 0 : RB2->isChecked() ? 1 : RB3->isChecked() ? 2 : 0;

    const bool semplificato = PageControl1->currentIndex() == 1;
    bool ok = false;
    // The starting values have no effect on what is shown when the calculation fails, since they
    // are used only after the test of ok.
    uint8_t classe = 7, determinante = 0, vBase = 0, vMecc = 0, vInt = 0;
    TEsitoClasseConvenzionale conv;
    if (!semplificato) {
        conv = CalcolaClasseRischioConvenzionale(dati_);
        // Shown in whole years; the loss curve took them as they are.
        const auto anni = [](double tr) { return static_cast<int32_t>(std::trunc(tr)); };
        // The fraction is cut off, not rounded, so 474.9 is shown as 474.
        Tr_SLVc = anni(conv.TrC.SLV), Tr_SLDc = anni(conv.TrC.SLD), Tr_SLCc = anni(conv.TrC.SLC),
        Tr_SLOc = anni(conv.TrC.SLO);
        ok = conv.Valutabile;
        classe = conv.Classe;
        determinante = conv.Determinante;
    } else {
        ok = CalcolaClasseRischioSemplificata(tipo, meccanismo, interventi, static_cast<int>(dati_.zona), classe,
                                              vBase, vMecc, vInt);
    }
    // Notes and marker are cleared before the result is tested, so that both outcomes start from
    // an empty display.
    Memo1->clear();
    Image1->ImpostaClasse(-1);
    // The simplified method does not set these members, so under it the column repeats the periods
    // of the last conventional calculation.
    const int32_t trc[4] = {Tr_SLVc, Tr_SLDc, Tr_SLCc, Tr_SLOc};
    for (int i = 0; i < 4; ++i)
        EditTr_c[i]->setText(QString::number(trc[i]));
    if (!ok) {
        DisegnaCurva(nullptr, 0);
        Memo1->appendPlainText(QStringLiteral("Classe di rischio non valutabile"));
        return;
    }
    Image1->ImpostaClasse(classe);
    // Only the conventional method has a loss curve; for the other the chart is emptied, so that a
    // curve drawn before does not stay.
    DisegnaCurva(semplificato ? nullptr : &conv.Curva, classe);
    // The asterisk marks a class found with the simplified method: class 2 appears as "B" or as
    // "B*".
    StaticTextClasseR->setText(QSB(LetteraClasseRischio(classe)) + (semplificato ? QStringLiteral("*") : QString()));
    QPalette pal = StaticTextClasseR->palette();
    pal.setColor(QPalette::WindowText, kColoriClasseSB[classe]);
    StaticTextClasseR->setPalette(pal);
    if (!semplificato) {
        // PAM is already a percentage. ISV is a ratio and is multiplied by 100 below, so 0.62 is
        // shown as 62%.
        Memo1->appendPlainText(QStringLiteral("PAM = ") + QSB(vantor::FormatoDecimaliMax(conv.PAM, 2)) + QStringLiteral("%"));
        // The range is printed only for the index that decided the class. If IS-V leads to class 3
        // while PAM is 0,8%, the PAM range of class 3, above 1,5%, would contradict the value
        // printed just before it.
        if (determinante == 0)
            Memo1->appendPlainText(QStringLiteral("(") + QString::fromUtf8(kRangePAMSB[classe]) + QStringLiteral(")"));
        Memo1->appendPlainText(QString());
        Memo1->appendPlainText(QStringLiteral("IS-V = ") + QSB(vantor::FormatoDecimaliMax(100 * conv.ISV, 2)) + QStringLiteral("%"));
        if (determinante == 1)
            Memo1->appendPlainText(QStringLiteral("(") + QString::fromUtf8(kRangeISVSB[classe]) + QStringLiteral(")"));
        Memo1->appendPlainText(QString());
        Memo1->appendPlainText(determinante == 0 ? QStringLiteral("Determinato da PAM")
                                                 : QStringLiteral("Determinato da IS-V"));
    } else {
        // The simplified method calculates no PAM value, so the range that belongs to the class
        // stands in its place.
        Memo1->appendPlainText(QStringLiteral("(") + QString::fromUtf8(kRangePAMSB[classe]) + QStringLiteral(")"));
        Memo1->appendPlainText(QString());
        Memo1->appendPlainText(QStringLiteral("Classe Vuln. base: ") + QSB(NomeClasseVulnerabilita(vBase)));
        // The vulnerability class goes from the base value through the mechanisms to the
        // interventions, and a step is told only if it changed the class. The second step starts
        // from vMecc, so the two lines read as a chain.
        if (vMecc != vBase)
            Memo1->appendPlainText(QStringLiteral("Per meccanismi: da ") + QSB(NomeClasseVulnerabilita(vBase)) +
                                   QStringLiteral(" a ") + QSB(NomeClasseVulnerabilita(vMecc)));
        if (vInt != vMecc)
            Memo1->appendPlainText(QStringLiteral("Per interventi: da ") + QSB(NomeClasseVulnerabilita(vMecc)) +
                                   QStringLiteral(" a ") + QSB(NomeClasseVulnerabilita(vInt)));
    }
}

void VisualizzaSismaBonus(const std::string& base, bool funzionalitaAvanzata, QWidget* parent)
{
    // The companion program with the certification is the maker's and is
    // not installed with this program: the advanced option falls back on
    // the internal window, and says so.
    if (funzionalitaAvanzata)
        vantor::dialoghi().Messaggio("La funzionalità avanzata SismaBonus con l'Asseverazione non installata, verrà "
                                     "utilizzata la versione standard interna all'applicazione.");
    // The caller prepares the file; one that cannot be read is told, and no
    // window opens on data it could not read.
    TFormSismaBonus f(parent);
    // Carica is called here instead of ShowModal so that the message about unreadable data covers
    // the loading alone; exec stays outside the try block.
    try {
        f.Carica(base);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string("Dati della classe di rischio non leggibili: ") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    f.exec();
}
