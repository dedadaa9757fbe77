// The CAD editor of the formwork-plan window: tool bars, menus, side
// frames, point input on the view and the commands handed to the engine.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolTip>
#include <QUrl>
#include <QHeaderView>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UFormCarpenterie.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Errori.h"

namespace drawings {

using carpenterie::TSnap;
using vantor::TPointD;

namespace {

// Input codes of the commands (the drawing actions' codes, and our own for
// the commands the first editor had beside them).
enum : int {
    // Command codes are greater than zero because GMenu also holds 0 (no command) and -1 (after
    // Esc), and Clic, Movimento and eventFilter test GMenu > 0 to know whether a command runs. A
    // new code must differ from those here, and needs its point count in PuntiRichiesti and its
    // case in EseguiComando: without the first, a command that does not select gathers points and
    // is not run.
    CodPunto = 1,
    CodLinea = 2,
    CodPolilinea = 3,
    CodRettangolo = 4,
    CodFerriSolaio = 5,
    CodCerchio3P = 6,
    CodCerchioCR = 7,
    CodFerriBalcone = 57,
    CodArco3P = 8,
    CodArcoCIF = 9,
    CodTesto = 10,
    CodQuotaAllineata = 11,
    CodQuotaLineare = 16,
    CodSposta = 21,
    CodCopia = 22,
    CodRuota = 23,
    CodCancella = 24,
    CodOffset = 25,
    CodInterseca = 26,
    CodEsplodi = 30,
    CodScala = 31,
    CodDistanza = 32,
    CodSpostaLivello = 40,
    CodDimTesto = 41,
    CodCambiaTesto = 42,
    CodDimTestoLivello = 43,
    CodSpostaFerri = 44,
    CodCreaBlocco = 45,
    CodInserisciBlocco = 46,
    CodModifica = 50,
    CodProprieta = 51,
};

// Shown when a selection command starts and appended by ApplicaProprieta to its result, so it has
// to read well after another sentence.
const char* kPromptSelezione = "Selezionare gli elementi a cui applicare il comando.Terminare con il tasto destro";
const char* kPromptSelezionePunti =
    "Selezionare gli elementi a cui applicare il comando.Terminare con il tasto destro. Indicare il punto base e la "
    "sua nuova posizione";

// Decides two things: AvviaComando sets selezione_ from it, so that clicks gather entities until
// the right button, and EseguiComando uses it to empty the selection and begin picking again.
// "Modifica", "Sposta Livello" and "Sposta Ferri" also pick an entity, but with a click of their
// own, so they must stay out of it.
bool ComandoDiSelezione(int c)
{
    return c == CodSposta || c == CodCopia || c == CodRuota || c == CodCancella || c == CodEsplodi ||
           c == CodCreaBlocco || c == CodProprieta;
}

// Points a command takes after its selection (or without one); 0: until
// the right button (the polyline), -1: none (the right button runs it).
int PuntiRichiesti(int c)
{
    // Clic compares this count with the size of punti_ after each point and runs the command when
    // it is reached. For "Sposta" the selection is closed first by the right button, then two
    // clicks (base point, new position) make punti_.size() 2 and EseguiComando runs. The count
    // also fixes which p[i] EseguiComando may read.
    switch (c) {
        case CodPunto:
        case CodOffset:
        case CodRuota:
        case CodDimTesto:
        case CodCambiaTesto:
        case CodDimTestoLivello:
        case CodCreaBlocco:
        case CodInserisciBlocco:
            return 1;
        case CodLinea:
        case CodRettangolo:
        case CodCerchioCR:
        case CodTesto:
        case CodSposta:
        case CodCopia:
        case CodInterseca:
        case CodScala:
        case CodDistanza:
        case CodSpostaLivello:
        case CodFerriSolaio:
        case CodFerriBalcone:
            // For the layer move the first point picks the entity and also serves as base point,
            // the second is where it goes. For the two rebar schemes the first is the click on the
            // strip or balcony, the second the scheme's top-left corner.
            return 2;
        case CodCerchio3P:
        case CodArco3P:
        case CodArcoCIF:
        case CodQuotaAllineata:
        case CodQuotaLineare:
        case CodSpostaFerri:
            // "Sposta Ferri" counts the click on the block as its first point, so the displacement
            // is taken between the second and the third.
            return 3;
        case CodPolilinea:
            // Zero fails the test n > 0 in Clic, so vertices pile up in punti_ until the right
            // button hands them over.
            return 0;
        default:
            // Of the commands that end here, "Cancella", "Esplodi" and "Proprietà" run as soon as
            // the right button closes the selection; "Modifica" is carried out wholly inside Clic,
            // which returns before the count is asked.
            return -1;
    }
}

} // namespace

// The frame of one entity: layer, points, the polyline's width and open
// flag, the text's words, height, angle and alignments, the radius and
// the arc's angles; the rows of other kinds hidden.
class TFormCarpent::TFrameEntita : public QGroupBox {
public:
    // Builds the rows for all kinds of entity once; MostraEntita then shows those that suit the
    // entity and hides the others. The order of the addRow and Numero calls is the order on
    // screen. The widgets are children of the frame, which deletes them, and the button is
    // connected in CreaEditor.
    explicit TFrameEntita(QWidget* genitore) : QGroupBox(genitore)
    {
        setObjectName(QStringLiteral("FrameEntita"));
        f_ = new QFormLayout(this);
        // The side panel is narrow: every label above its field.
        f_->setRowWrapPolicy(QFormLayout::WrapAllRows);
        Livello = new QComboBox(this);
        Livello->setObjectName(QStringLiteral("LivelloEntita"));
        f_->addRow(QStringLiteral("Livello"), Livello);
        // One row for each point of the entity, X and Y as editable text. MostraEntita fills it
        // and ApplicaEntita reads all its rows back in the same order, so row r stays point r.
        Punti = new QTableWidget(0, 2, this);
        Punti->setObjectName(QStringLiteral("PuntiEntita"));
        Punti->setHorizontalHeaderLabels({QStringLiteral("    X"), QStringLiteral("    Y")});
        Punti->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        Punti->verticalHeader()->setDefaultSectionSize(20);
        f_->addRow(Punti);
        Aperta = new QCheckBox(QStringLiteral("Aperta"), this);
        Aperta->setObjectName(QStringLiteral("ApertaEntita"));
        f_->addRow(Aperta);
        // Numero adds its row to f_ as it creates the field, so f_ must already exist here.
        Spessore = Numero("SpessoreEntita", "Spessore", 0, 1e4);
        Testo = new QLineEdit(this);
        Testo->setObjectName(QStringLiteral("TestoEntita"));
        f_->addRow(QStringLiteral("Testo"), Testo);
        Altezza = Numero("AltezzaEntita", "Dimensione", 0, 1e4);
        // The range takes in two turns each way; QDoubleSpinBox brings a value beyond it back to
        // the nearest limit.
        Angolo = Numero("AngoloEntita", "Angolo", -720, 720);
        AllineaH = new QComboBox(this);
        AllineaH->addItems({QStringLiteral("Sinistra"), QStringLiteral("Centro"), QStringLiteral("Destra")});
        f_->addRow(QStringLiteral("Orizzontale"), AllineaH);
        AllineaV = new QComboBox(this);
        AllineaV->addItems({QStringLiteral("Alto"), QStringLiteral("Centro"), QStringLiteral("Basso")});
        f_->addRow(QStringLiteral("Verticale"), AllineaV);
        Raggio = Numero("RaggioEntita", "Raggio", 0, 1e7);
        Angolo1 = Numero("Angolo1Entita", "Ang. Iniz.", -720, 720);
        Angolo2 = Numero("Angolo2Entita", "Ang. Fin.", -720, 720);
        Applica = new QPushButton(QStringLiteral("Applica"), this);
        Applica->setObjectName(QStringLiteral("ApplicaEntita"));
        f_->addRow(Applica);
    }
    // Hides a row whole. The label belongs to the layout and not to the field, so hiding the field
    // alone would leave its caption standing. A row added without a label, such as the check box,
    // gives a null label and just the field is switched.
    void Riga(QWidget* w, bool visibile)
    {
        if (QWidget* l = f_->labelForField(w)) l->setVisible(visibile);
        w->setVisible(visibile);
    }
    QComboBox *Livello = nullptr, *AllineaH = nullptr, *AllineaV = nullptr;
    QTableWidget* Punti = nullptr;
    QCheckBox* Aperta = nullptr;
    QLineEdit* Testo = nullptr;
    QDoubleSpinBox *Spessore = nullptr, *Altezza = nullptr, *Angolo = nullptr, *Raggio = nullptr, *Angolo1 = nullptr,
                   *Angolo2 = nullptr;
    QPushButton* Applica = nullptr;

private:
    // Kept after the constructor because Riga looks up the labels through it.
    QFormLayout* f_ = nullptr;
    // Creates a field with two decimals, appends it with its label to the form and returns it; the
    // frame owns it as its parent. Values set later are rounded to these two decimals and held
    // within min and max.
    QDoubleSpinBox* Numero(const char* nome, const char* etichetta, double min, double max)
    {
        auto* x = new QDoubleSpinBox(this);
        x->setObjectName(QString::fromUtf8(nome));
        x->setRange(min, max);
        x->setDecimals(2);
        f_->addRow(QString::fromUtf8(etichetta), x);
        return x;
    }
};

// The frame of the selection's properties.
class TFormCarpent::TFrameProprieta : public QGroupBox {
public:
    // Shows what the picked entities share and takes the new layer and colour. It holds no link to
    // the selection: MostraProprieta fills it and ApplicaProprieta reads it, both working on the
    // editor's own list of picked entities.
    explicit TFrameProprieta(QWidget* genitore) : QGroupBox(QString::fromUtf8("Proprietà"), genitore)
    {
        setObjectName(QStringLiteral("FrameProprieta"));
        auto* f = new QFormLayout(this);
        f->setRowWrapPolicy(QFormLayout::WrapAllRows);
        Numero = new QLabel(this);
        Numero->setObjectName(QStringLiteral("NumeroProprieta"));
        f->addRow(QStringLiteral("Elementi"), Numero);
        Tipi = new QLabel(this);
        Tipi->setObjectName(QStringLiteral("TipiProprieta"));
        Tipi->setWordWrap(true);
        f->addRow(QStringLiteral("Tipi"), Tipi);
        Livello = new QComboBox(this);
        Livello->setObjectName(QStringLiteral("LivelloProprieta"));
        f->addRow(QStringLiteral("Livello"), Livello);
        Colore = new QSpinBox(this);
        Colore->setObjectName(QStringLiteral("ColoreProprieta"));
        // The range has to begin at -1, because QSpinBox shows its special text in place of the
        // number just at the minimum.
        Colore->setRange(-1, vantor::kColoreDaLayer);
        // -1 leaves each entity its own colour.
        Colore->setSpecialValueText(QStringLiteral("invariato"));
        Colore->setToolTip(QStringLiteral("Colore: 256 dal livello, 0 dal blocco, da 1 a 255 il colore"));
        f->addRow(QStringLiteral("Colore"), Colore);
        Applica = new QPushButton(QStringLiteral("Applica"), this);
        Applica->setObjectName(QStringLiteral("ApplicaProprieta"));
        // Push buttons in a QDialog are auto-default, so without this Enter in the layer or colour
        // field could press "Applica".
        Applica->setAutoDefault(false);
        f->addRow(Applica);
    }
    QLabel *Numero = nullptr, *Tipi = nullptr;
    QComboBox* Livello = nullptr;
    QSpinBox* Colore = nullptr;
    QPushButton* Applica = nullptr;
};

// The text of the layer chooser that leaves each entity its own layer.
const char* const kLivelloInvariato = "(invariato)";

// Reached from EseguiComando when the right button closes the selection of "Proprietà". The
// selection is left filled and selezione_ is false by then, so the entities stay picked while the
// user works in the frame, until ApplicaProprieta or the end of the command drops them.
void TFormCarpent::MostraProprieta()
{
    if (!editor_) return;
    const auto p = editor_->ProprietaSelezione();
    auto& f = *FrameProprieta;
    f.Numero->setText(QString::number(p.numero));
    f.Tipi->setText(QString::fromStdString(p.tipi));
    {
        QSignalBlocker b(f.Livello);
        f.Livello->clear();
        // Layers that differ, or one the plan's table lacks, are left as
        // they are unless another is chosen.
        const bool noto = !p.livello.empty() && editor_->Disegno().TrovaLayer(p.livello);
        // The extra entry exists just when there is no single known layer to show, and then it is
        // the first one. With layers "A" and "B" and entities on both, the list reads
        // "(invariato)", "A", "B" and index 0 is chosen; with all of them on "B" it reads "A", "B"
        // and "B" is found by name.
        if (!noto) f.Livello->addItem(QString::fromUtf8(kLivelloInvariato));
        for (const auto& l : editor_->Disegno().layer) f.Livello->addItem(QString::fromStdString(l.nome));
        f.Livello->setCurrentIndex(noto ? std::max(0, f.Livello->findText(QString::fromStdString(p.livello))) : 0);
    }
    f.Colore->setValue(p.colore);
    f.setVisible(true);
    ScriviMessaggio("Modificare livello e colore, quindi \"Applica\"");
}

// Acts on the entities picked, provided "Proprietà" is still the running command: the button is a
// plain widget and its click does not pass through Clic, so the state is tested here.
void TFormCarpent::ApplicaProprieta()
{
    if (!editor_ || GMenu != CodProprieta || editor_->AEntityEvid.empty()) return;
    auto& f = *FrameProprieta;
    std::string livello = f.Livello->currentText().toStdString();
    // The marker entry is recognised by its text and becomes an empty name, which stands for
    // leaving the layers as they are. The constant must therefore be the same one MostraProprieta
    // put in the list.
    if (livello == kLivelloInvariato) livello.clear();
    // Counted now because the message is written after the selection has been emptied.
    const int n = static_cast<int>(editor_->AEntityEvid.size());
    try {
        editor_->ImpostaProprieta(livello, f.Colore->value());
    } catch (const std::exception& e) {
        // On failure the frame stays open and the selection stays picked, so the user can choose
        // other values and press "Applica" again.
        ScriviMessaggio(e.what());
        return;
    }
    // The command goes on with a new selection.
    f.setVisible(false);
    // Emptied before Ridisegna, which marks whatever is still in the selection. Setting selezione_
    // again makes the next clicks pick entities, as at the start of the command.
    editor_->SvuotaSelezione();
    selezione_ = true;
    Ridisegna();
    ScriviMessaggio(std::string("Proprietà applicate a ") + std::to_string(n) +
                    (n == 1 ? " elemento. " : " elementi. ") + kPromptSelezione);
}

// An empty text clears the panel. The test allows a call while InfoStato is still null.
void TFormCarpent::ScriviInfoEntita(const std::string& testo)
{
    if (InfoStato) InfoStato->setText(QString::fromStdString(testo));
}

// removeItem gives the item back to the caller, hence the delete. The pointers must still belong
// to the living scene: once a redraw has replaced its contents the list has to be cleared without
// deleting, as Ridisegna and NuovoEditor do, or the items would be destroyed twice.
void TFormCarpent::TogliEvidenza()
{
    for (QGraphicsItem* i : evidenza_) {
        Vista->scene()->removeItem(i);
        delete i;
    }
    evidenza_.clear();
    // -2 means nothing has been looked up yet, so the next result of the slab search counts as a
    // change and its marks are drawn.
    evidenzaIndice_ = -2;
}

// Works in three ways: for a rebar scheme with its slab already picked it draws the scheme's frame
// at the pointer; for one still waiting for its slab it lights up the strip or balcony; for the
// other commands it names the entity a click would take. The plan itself is not touched.
void TFormCarpent::Movimento(TPointD p, const QPoint* globale)
{
    if (!editor_ || !carp_ || GMenu <= 0) return;
    // Cleared first, so that a pointer moved onto empty ground does not keep the name of what it
    // has left.
    ScriviInfoEntita({});
    Suggerimento.clear();
    const double tol = Tolleranza();
    const auto& d = editor_->Disegno();
    if (GMenu == CodFerriSolaio || GMenu == CodFerriBalcone) {
        const bool solaio = GMenu == CodFerriSolaio;
        // A point in punti_ means that Clic has accepted a strip or balcony and now waits for the
        // place of the scheme.
        if (!punti_.empty()) {
            // The place of the scheme: its name at its frame's top-left corner.
            TogliEvidenza();
            // Looked up at the first click and not at the pointer, so the name stays that of the
            // slab chosen wherever the pointer goes.
            const auto s = solaio ? carpenterie::SolaioSottoCursore(*editor_, *carp_, punti_[0])
                                  : carpenterie::BalconeSottoCursore(*editor_, *carp_, punti_[0]);
            QPen penna(QColor(0, 140, 0), 0, Qt::DashLine);
            penna.setCosmetic(true);
            // Tolleranza is six screen pixels, so m is about 18 and the corner lines drawn for an
            // unknown size are 4 * m, about 72 pixels long.
            const double m = 3 * tol;
            const double w = AnteprimaSchema.Larghezza, h = AnteprimaSchema.Altezza;
            // The scene's Y runs downwards and the drawing's upwards, so Y changes sign and a
            // positive height goes down the plan. With p (100, 50), width 300 and height 200 the
            // scene rectangle spans Y from -50 to 150, which is 50 down to -150 in the drawing.
            if (w > 0 && h > 0) {
                // The scheme's frame, right and down from its top-left corner.
                evidenza_.push_back(Vista->scene()->addRect(QRectF(p.X, -p.Y, w, h), penna));
            } else {
                // Its size unknown: the corner only.
                evidenza_.push_back(Vista->scene()->addLine(QLineF(p.X, -p.Y, p.X + 4 * m, -p.Y), penna));
                evidenza_.push_back(Vista->scene()->addLine(QLineF(p.X, -p.Y, p.X, -p.Y + 4 * m), penna));
            }
            auto* t = Vista->scene()->addSimpleText(QString::fromStdString("Schema " + s.nome));
            t->setBrush(QColor(0, 140, 0));
            // Keeps the caption at its own size on screen at whatever zoom.
            t->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            t->setPos(p.X + m, -p.Y + m);
            evidenza_.push_back(t);
            // Height 13 puts these marks over the others: lit slabs lie at 9, the selection at 10,
            // the stair preview at 11 and the grips at 12.
            for (QGraphicsItem* i : evidenza_) i->setZValue(13);
            // Differs from -2 and from the valid indices. If a right click drops the picked slab,
            // the next move over a strip or balcony therefore sees a change and clears the
            // scheme's frame.
            evidenzaIndice_ = -3;
            Suggerimento = QString::fromStdString("Schema " + s.nome);
            ScriviInfoEntita("Schema " + s.nome);
        } else {
            const auto s = solaio ? carpenterie::SolaioSottoCursore(*editor_, *carp_, p)
                                  : carpenterie::BalconeSottoCursore(*editor_, *carp_, p);
            // Strips are numbered from 0 and balconies from 1, so index 0 is a strip found but no
            // balcony. Clic applies the same limits to its own lookup.
            const bool trovato = s.indice >= (solaio ? 0 : 1);
            // The polygons are rebuilt just when the pointer passes to another slab; moving within
            // the same one leaves them alone. The text below is written at each move, since it was
            // cleared at the top.
            if (s.indice != evidenzaIndice_) {
                TogliEvidenza();
                evidenzaIndice_ = s.indice;
                if (trovato) {
                    // A slab that can have its scheme carries no reason for refusal, so an empty
                    // rifiuto means green and a filled one red, with that reason shown instead of
                    // the name.
                    const QColor c = s.rifiuto.empty() ? QColor(0, 170, 0) : QColor(220, 0, 0);
                    QPen penna(c, 3);
                    penna.setCosmetic(true);
                    QColor fondo = c;
                    // 40 out of 255 leaves the drawing readable through the fill.
                    fondo.setAlpha(40);
                    // A strip or balcony may have several outlines; each becomes a polygon of its
                    // own, under the selection and the grips.
                    for (const auto& k : s.contorni) {
                        QPolygonF q;
                        for (const auto& v : k) q << QPointF(v.X, -v.Y);
                        auto* i = Vista->scene()->addPolygon(q, penna, QBrush(fondo));
                        i->setZValue(9);
                        evidenza_.push_back(i);
                    }
                }
            }
            if (trovato) {
                const std::string info = s.rifiuto.empty() ? s.nome : s.rifiuto;
                ScriviInfoEntita(info);
                Suggerimento = QString::fromStdString(info);
            }
        }
    } else {
        // The kinds the command picks; the others pick no entity.
        std::vector<vantor::DxfTipo> tipi;
        // While a selection is being gathered a click would pick an entity, so the search is on;
        // the cases below switch it on for the commands that pick with an ordinary click. An empty
        // tipi puts no limit on the kind.
        bool cerca = selezione_;
        switch (GMenu) {
            case CodOffset:
            case CodInterseca:
                tipi = {vantor::DxfTipo::Linea};
                cerca = true;
                break;
            case CodDimTesto:
            case CodCambiaTesto:
            case CodDimTestoLivello:
                tipi = {vantor::DxfTipo::Testo};
                cerca = true;
                break;
            case CodModifica:
            // The entity is taken by the first click; once punti_ holds it the next click is just
            // a position and nothing is named. "Modifica" stores no points, so for it the search
            // stays on.
            case CodSpostaLivello: cerca = punti_.empty(); break;
            case CodSpostaFerri: cerca = punti_.empty(); break;
            default: break;
        }
        // Matches what Clic accepts for "Esplodi", so the pointer does not name an entity that the
        // click would leave out.
        if (selezione_ && GMenu == CodEsplodi) tipi = {vantor::DxfTipo::Inserto};
        if (cerca) {
            // "Sposta Ferri" uses the same lookup as its click, which answers for the blocks of
            // the rebar schemes and not for other entities.
            const int e = GMenu == CodSpostaFerri ? editor_->BloccoFerriSottoPunto(p, tol)
                                                  : editor_->EntitaSottoPunto(p, tol, tipi);
            if (e >= 0) {
                const auto& x = d.entita[static_cast<std::size_t>(e)];
                ScriviInfoEntita(carpenterie::InfoEntita(x, GMenu == CodDimTestoLivello));
                Suggerimento = QString::fromStdString(carpenterie::SuggerimentoEntita(x));
            }
        }
    }
    // Without a screen position the texts are still set in InfoStato and Suggerimento, and just
    // the tip is left out.
    if (!globale) return;
    if (Suggerimento.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(*globale, Suggerimento, Vista->viewport());
}

// Loads entity e into the frame and puts its grips on the plan; e must be a valid index in the
// drawing. It is called again after each change of the entity, so that the fields, the grips and
// NumEntity agree with what the engine now holds.
void TFormCarpent::MostraEntita(int e)
{
    using vantor::DxfTipo;
    const carpenterie::TDatiEntita d = editor_->MostraEntita(e);
    const auto& x = editor_->Disegno().entita[static_cast<std::size_t>(e)];
    NumEntity = e;
    // The grips must be in place before the final Ridisegna, which draws them from this list.
    PuntiEvid = editor_->PuntiEvid(e);
    // The grip numbers may no longer fit the points just loaded, so a grip half moved is
    // forgotten.
    PresaCorrente = -1;
    auto& f = *FrameEntita;
    f.setTitle(QString::fromStdString(carpenterie::TitoloFrameEntita(x)));
    {
        QSignalBlocker b(f.Livello);
        f.Livello->clear();
        for (const auto& l : editor_->Disegno().layer) f.Livello->addItem(QString::fromStdString(l.nome));
        // A layer that the plan's table lacks is added to the list, otherwise the chooser would
        // stand on another layer and "Applica" would move the entity there.
        if (f.Livello->findText(QString::fromStdString(d.livello)) < 0)
            f.Livello->addItem(QString::fromStdString(d.livello));
        f.Livello->setCurrentText(QString::fromStdString(d.livello));
    }
    // Lines and polylines have their points numbered from 1; a text shows "Ins." and the remaining
    // kinds "Centro", apart from the point, whose heading is replaced below.
    const bool linee = d.tipo == DxfTipo::Linea || d.tipo == DxfTipo::Polilinea;
    f.Punti->setRowCount(static_cast<int>(d.punti.size()));
    QStringList righe;
    for (std::size_t i = 0; i < d.punti.size(); ++i) {
        f.Punti->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::number(d.punti[i].X, 'f', 2)));
        f.Punti->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QString::number(d.punti[i].Y, 'f', 2)));
        righe << (linee ? QString::number(i + 1)
                        : d.tipo == DxfTipo::Testo ? QStringLiteral("Ins.") : QStringLiteral("Centro"));
    }
    if (d.tipo == DxfTipo::Punto) righe = QStringList{QStringLiteral("Punto")};
    f.Punti->setVerticalHeaderLabels(righe);
    // Grows by 22 pixels a row up to ten rows: four points give 4 * 22 + 30 = 118, ten or more
    // give 250 and the table scrolls.
    f.Punti->setFixedHeight(std::min(static_cast<int>(d.punti.size()), 10) * 22 + 30);
    const bool poli = d.tipo == DxfTipo::Polilinea, testo = d.tipo == DxfTipo::Testo,
               curva = d.tipo == DxfTipo::Cerchio || d.tipo == DxfTipo::Arco;
    // Rows that do not suit the kind are hidden but still filled from d, so ApplicaEntita can read
    // all the fields without asking for the kind.
    f.Riga(f.Aperta, poli);
    f.Riga(f.Spessore, poli);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Testo, f.Altezza, f.Angolo, f.AllineaH, f.AllineaV})
        f.Riga(w, testo);
    f.Riga(f.Raggio, curva);
    f.Riga(f.Angolo1, d.tipo == DxfTipo::Arco);
    f.Riga(f.Angolo2, d.tipo == DxfTipo::Arco);
    f.Aperta->setChecked(d.aperta);
    f.Spessore->setValue(d.spessore);
    f.Testo->setText(QString::fromStdString(d.testo));
    f.Altezza->setValue(d.altezza);
    // Shown in whole degrees and within one turn, keeping the sign: 449.6 rounds to 450 and shows
    // 90, and -450 shows -90.
    f.Angolo->setValue(std::fmod(std::round(d.angolo), 360.0));
    // Codes 1 and 4 both show as "Centro", 2 as "Destra", and the others as "Sinistra".
    f.AllineaH->setCurrentIndex(d.allineaH == 2 ? 2 : d.allineaH == 1 || d.allineaH == 4 ? 1 : 0);
    // The list runs from top to bottom while the codes rise from bottom to top: 3 shows as "Alto"
    // (index 0), 1 as "Basso" (index 2), the rest as "Centro". ApplicaEntita turns the index back
    // in the same way, so the two lines have to change together.
    f.AllineaV->setCurrentIndex(d.allineaV == 3 ? 0 : d.allineaV == 1 ? 2 : 1);
    f.Raggio->setValue(d.raggio);
    f.Angolo1->setValue(d.angolo1);
    f.Angolo2->setValue(d.angolo2);
    f.setVisible(true);
    Ridisegna();
}

// Gives the frame's values to the engine. The fields are gathered in a copy, so a coordinate that
// cannot be read or a refusal by the engine ends in the status bar with the frame as the user left
// it.
void TFormCarpent::ApplicaEntita()
{
    if (!editor_ || NumEntity < 0) return;
    try {
        // Starts from the entity's present data so that what the frame has no field for, such as
        // its kind, goes back unchanged.
        carpenterie::TDatiEntita d = editor_->MostraEntita(NumEntity);
        auto& f = *FrameEntita;
        d.livello = f.Livello->currentText().toStdString();
        d.punti.clear();
        for (int r = 0; r < f.Punti->rowCount(); ++r) {
            bool okx = false, oky = false;
            const auto* cx = f.Punti->item(r, 0);
            const auto* cy = f.Punti->item(r, 1);
            const double x = cx ? cx->text().toDouble(&okx) : 0, y = cy ? cy->text().toDouble(&oky) : 0;
            // Thrown before the engine is called, so one bad row leaves the whole entity as it
            // was. The message counts the rows from 1, as the table's headings do.
            if (!okx || !oky) throw vantor::EMovra("Coordinate non valide alla riga " + std::to_string(r + 1));
            d.punti.push_back({x, y});
        }
        d.aperta = f.Aperta->isChecked();
        d.spessore = f.Spessore->value();
        d.testo = f.Testo->text().toStdString();
        d.altezza = f.Altezza->value();
        d.angolo = f.Angolo->value();
        d.allineaH = f.AllineaH->currentIndex();
        d.allineaV = f.AllineaV->currentIndex() == 0 ? 3 : f.AllineaV->currentIndex() == 2 ? 1 : 2;
        d.raggio = f.Raggio->value();
        d.angolo1 = f.Angolo1->value();
        d.angolo2 = f.Angolo2->value();
        // The engine returns the index of the entity after the change, and the frame is loaded
        // again from that index instead of from NumEntity.
        const int n = editor_->ApplicaEntita(NumEntity, d);
        MostraEntita(n);
    } catch (const std::exception& e) {
        ScriviMessaggio(e.what());
    }
}

void TFormCarpent::Aiuto(int contesto)
{
    std::error_code ec;
    // The form with an error code does not throw when the path cannot be examined; it answers
    // false and the user gets the message. An empty path has a shorter message because there is no
    // name to give.
    if (FileHelp.empty() || !std::filesystem::is_regular_file(FileHelp, ec)) {
        vantor::dialoghi().Messaggio(
            FileHelp.empty() ? std::string("La guida del programma non è disponibile.")
                             : "La guida del programma non è disponibile: manca il file \"" + FileHelp.string() + "\".",
            vantor::TTipoMessaggio::Informazione);
        return;
    }
    if (ApriFileHelp)
        ApriFileHelp(FileHelp, contesto);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(FileHelp.string())));
}

// The table is a working copy: adding, deleting and editing rows touches no layer until "OK" hands
// the complete list to the engine in one call, so "Annulla" has nothing to put back.
void TFormCarpent::MostraLivelli()
{
    // The running command is ended first, because its picked entities and points belong to the
    // plan as it was before the layers change.
    nascondiERialza(nullptr);
    GMenu = 0;
    if (!editor_) return;
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("DialogoLivelli"));
    dlg.setWindowTitle(QStringLiteral("Livelli"));
    auto* l = new QVBoxLayout(&dlg);
    auto* t = new QTableWidget(0, 4, &dlg);
    t->setObjectName(QStringLiteral("TabellaLivelli"));
    t->setHorizontalHeaderLabels(
        {QStringLiteral("Nome"), QStringLiteral("Colore"), QStringLiteral("Tipo linea"), QStringLiteral("Spessore")});
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const auto& d = editor_->Disegno();
    // "CONTINUOUS" comes first even if the plan's table does not list it; the comparison in
    // capitals keeps "Continuous" from appearing as a second entry.
    QStringList tipi{QStringLiteral("CONTINUOUS")};
    for (const auto& x : d.tipiLinea)
        if (vantor::Maiuscolo(x.nome) != "CONTINUOUS") tipi << QString::fromStdString(x.nome);
    // Appends a layer as a row. The cell widgets belong to the table and go with their row. Their
    // classes are fixed by column (spin box, combo box, spin box), and the "OK" handler casts them
    // back on that basis, so both must change together.
    const auto riga = [&](const vantor::DxfLayer& x) {
        const int r = t->rowCount();
        t->insertRow(r);
        t->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(x.nome)));
        auto* c = new QSpinBox(t);
        c->setRange(1, 255);
        c->setValue(std::clamp(x.colore, 1, 255));
        t->setCellWidget(r, 1, c);
        auto* tl = new QComboBox(t);
        tl->addItems(tipi);
        const QString n = x.tipoLinea.empty() ? QStringLiteral("CONTINUOUS") : QString::fromStdString(x.tipoLinea);
        // A line type that the plan names on a layer but does not define is still offered, so that
        // opening and confirming the dialog leaves it in place.
        if (tl->findText(n) < 0) tl->addItem(n);
        tl->setCurrentText(n);
        t->setCellWidget(r, 2, tl);
        auto* sp = new QSpinBox(t);
        sp->setRange(-3, 211);
        sp->setValue(x.spessore);
        sp->setToolTip(QStringLiteral("Centesimi di millimetro; -3 predefinito"));
        t->setCellWidget(r, 3, sp);
    };
    for (const auto& x : d.layer) riga(x);
    l->addWidget(t);
    auto* bottoni = new QHBoxLayout;
    auto* nuovo = new QPushButton(QStringLiteral("Nuovo"), &dlg);
    auto* elimina = new QPushButton(QStringLiteral("Elimina"), &dlg);
    bottoni->addWidget(nuovo);
    bottoni->addWidget(elimina);
    bottoni->addStretch(1);
    l->addLayout(bottoni);
    auto* esito = new QLabel(&dlg);
    esito->setObjectName(QStringLiteral("EsitoLivelli"));
    l->addWidget(esito);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    l->addWidget(bb);
    connect(nuovo, &QPushButton::clicked, &dlg, [&] {
        int k = 1;
        while (editor_->Disegno().TrovaLayer("Livello" + std::to_string(k))) ++k;
        riga({"Livello" + std::to_string(k), 7, "CONTINUOUS", -3});
        t->setCurrentCell(t->rowCount() - 1, 0);
    });
    // With no current row currentRow is -1 and the click does nothing.
    connect(elimina, &QPushButton::clicked, &dlg, [&] {
        if (t->currentRow() >= 0) t->removeRow(t->currentRow());
    });
    connect(bb, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // "OK" is connected here and not straight to accept, because the dialog may close just when
    // the engine has taken the list. When ImpostaLivelli throws, the reason goes to the label and
    // the rows stay open for correction.
    connect(bb, &QDialogButtonBox::accepted, &dlg, [&] {
        std::vector<vantor::DxfLayer> v;
        for (int r = 0; r < t->rowCount(); ++r) {
            vantor::DxfLayer x;
            // Spaces around the name are dropped, and a missing cell counts as an empty name; it
            // is left to the engine to accept or refuse the result.
            x.nome = t->item(r, 0) ? t->item(r, 0)->text().trimmed().toStdString() : std::string();
            x.colore = static_cast<QSpinBox*>(t->cellWidget(r, 1))->value();
            x.tipoLinea = static_cast<QComboBox*>(t->cellWidget(r, 2))->currentText().toStdString();
            x.spessore = static_cast<QSpinBox*>(t->cellWidget(r, 3))->value();
            v.push_back(x);
        }
        try {
            editor_->ImpostaLivelli(v);
            dlg.accept();
        } catch (const std::exception& e) {
            // Said in the dialog; the plan's layers unchanged.
            esito->setText(QString::fromUtf8(e.what()));
        }
    });
    dlg.resize(560, 420);
    if (dlg.exec() != QDialog::Accepted) return;
    // The chooser of new entities' layer from the plan's layers.
    QSignalBlocker b(Livello);
    Livello->clear();
    for (const auto& x : editor_->Disegno().layer) Livello->addItem(QString::fromStdString(x.nome));
    Livello->setCurrentText(QString::fromStdString(editor_->LivelloCorrente));
    Ridisegna();
}

// Renaming and deleting act on the plan at once, so closing the dialog does not take them back.
// Creating and inserting need clicks on the plan and are started after the dialog has closed.
void TFormCarpent::MostraBlocchi()
{
    nascondiERialza(nullptr);
    GMenu = 0;
    if (!editor_) return;
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("DialogoBlocchi"));
    dlg.setWindowTitle(QStringLiteral("Blocchi"));
    auto* l = new QVBoxLayout(&dlg);
    auto* t = new QTableWidget(0, 3, &dlg);
    t->setObjectName(QStringLiteral("TabellaBlocchi"));
    t->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Elementi"), QStringLiteral("Inserimenti")});
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Names change through "Rinomina..." and its call to the engine; a cell edited in place would
    // alter just the text on screen.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fills the table afresh from the engine, and runs again after each rename or deletion so that
    // the names and counts are those of the plan.
    const auto carica = [&] {
        const auto v = editor_->ElencoBlocchi();
        t->setRowCount(static_cast<int>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            const int r = static_cast<int>(i);
            t->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(v[i].nome)));
            t->setItem(r, 1, new QTableWidgetItem(QString::number(v[i].entita)));
            t->setItem(r, 2, new QTableWidgetItem(QString::number(v[i].inserimenti)));
        }
    };
    carica();
    l->addWidget(t);
    auto* esito = new QLabel(&dlg);
    esito->setObjectName(QStringLiteral("EsitoBlocchi"));
    auto* bottoni = new QHBoxLayout;
    QPushButton* b[4];
    const char* testi[4] = {"Crea nuovo...", "Inserisci...", "Rinomina...", "Elimina"};
    for (int i = 0; i < 4; ++i) {
        b[i] = new QPushButton(QString::fromUtf8(testi[i]), &dlg);
        bottoni->addWidget(b[i]);
    }
    bottoni->addStretch(1);
    l->addLayout(bottoni);
    l->addWidget(esito);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Close, &dlg);
    bb->button(QDialogButtonBox::Close)->setText(QStringLiteral("Chiudi"));
    l->addWidget(bb);
    connect(bb, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    // An empty text means that no row is chosen; the buttons that need a block test for it and say
    // so in the dialog.
    const auto scelto = [&]() -> std::string {
        const int r = t->currentRow();
        return r >= 0 && t->item(r, 0) ? t->item(r, 0)->text().toStdString() : std::string();
    };
    // A new block from the selection, or an insertion of the block chosen:
    // the dialog closes on the command's start.
    int avvia = 0;
    connect(b[0], &QPushButton::clicked, &dlg, [&] {
        avvia = 1;
        dlg.accept();
    });
    connect(b[1], &QPushButton::clicked, &dlg, [&] {
        if (scelto().empty()) {
            esito->setText(QStringLiteral("Scegliere un blocco"));
            return;
        }
        nomeBlocco_ = scelto();
        avvia = 2;
        dlg.accept();
    });
    connect(b[2], &QPushButton::clicked, &dlg, [&] {
        const std::string vecchio = scelto();
        if (vecchio.empty()) {
            esito->setText(QStringLiteral("Scegliere un blocco"));
            return;
        }
        const auto nuovo = vantor::dialoghi().InputBox("Rinomina blocco", "Nuovo nome del blocco", vecchio);
        // No answer from the input box means the user gave up, which is not an error.
        if (!nuovo) return;
        try {
            editor_->RinominaBlocco(vecchio, *nuovo);
            esito->clear();
            carica();
            Ridisegna();
        } catch (const std::exception& e) {
            esito->setText(QString::fromUtf8(e.what()));
        }
    });
    connect(b[3], &QPushButton::clicked, &dlg, [&] {
        const std::string nome = scelto();
        if (nome.empty()) {
            esito->setText(QStringLiteral("Scegliere un blocco"));
            return;
        }
        try {
            editor_->EliminaBlocco(nome);
            esito->clear();
            carica();
        } catch (const std::exception& e) {
            esito->setText(QString::fromUtf8(e.what()));
        }
    });
    dlg.resize(460, 360);
    dlg.exec();
    if (avvia == 1) {
        // The command starts here without a click on its button, so the button has to be pressed
        // by hand; AvviaComando leaves the button passed to it as it is.
        Act_Crea_Blocco->setChecked(true);
        AvviaComando(Act_Crea_Blocco, CodCreaBlocco, kPromptSelezione);
    } else if (avvia == 2) {
        // The block chosen here: no name asked again.
        nascondiERialza(Act_Inserisci_Blocco);
        Act_Inserisci_Blocco->setChecked(true);
        GMenu = CodInserisciBlocco;
        ScriviMessaggio("Indicare il punto di inserimento del blocco");
    }
}

// Builds the editor's bars, side frames, menus and connections around widgets that must already
// exist: the dialog's vertical layout, ToolBarInpGra, Vista, ActOriginale and StatusBar1 are used
// here and not created. It sets up the window alone; the engine's editor for each plan comes from
// NuovoEditor.
void TFormCarpent::CreaEditor()
{
    auto* l = qobject_cast<QVBoxLayout*>(layout());
    // The text doubles as the tool tip when no other is given. The action belongs to the bar it is
    // added to.
    const auto azione = [this](QToolBar* bar, const char* testo, const char* suggerimento = nullptr) {
        QAction* a = bar->addAction(QString::fromUtf8(testo));
        a->setToolTip(QString::fromUtf8(suggerimento ? suggerimento : testo));
        return a;
    };
    auto* riga = new QWidget(this);
    auto* rl = new QHBoxLayout(riga);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(0);
    ToolBarInput = new QToolBar(riga);
    ToolBarInput->setObjectName(QStringLiteral("ToolBarInput"));
    Act_Punto = azione(ToolBarInput, "Punto");
    Act_Linea = azione(ToolBarInput, "Linea");
    Act_Rettangolo = azione(ToolBarInput, "Rettangolo");
    Act_Polilinea = azione(ToolBarInput, "Polilinea");
    Act_Cerchio_3P = azione(ToolBarInput, "Cerchio 3P", "Cerchio 3 Punti");
    Act_Cerchio_Centro_Raggio = azione(ToolBarInput, "Cerchio Centro e Raggio");
    Act_Arco_3P = azione(ToolBarInput, "Arco 3P", "Arco 3 Punti");
    Act_Arco_Centro_Inizio_Fine = azione(ToolBarInput, "Arco Centro-Inizio-Fine", "Arco Centro-Raggio-Inizio-Fine");
    Act_Testo = azione(ToolBarInput, "Testo");
    Act_Quota_Allineata = azione(ToolBarInput, "Quota Allineata");
    Act_Quota_Lineare = azione(ToolBarInput, "Quota Lineare");
    Act_Scala = azione(ToolBarInput, "Scala");
    ToolBarModifica = new QToolBar(riga);
    ToolBarModifica->setObjectName(QStringLiteral("ToolBarModifica"));
    Act_Sposta = azione(ToolBarModifica, "Sposta");
    Act_Copia = azione(ToolBarModifica, "Copia");
    Act_Ruota = azione(ToolBarModifica, "Ruota");
    Act_Cancella = azione(ToolBarModifica, "Cancella");
    Act_Offset = azione(ToolBarModifica, "Offset", "Inserisci Parallela");
    Act_Interseca = azione(ToolBarModifica, "Interseca");
    Act_Esplodi = azione(ToolBarModifica, "Esplodi", "Esplodi blocchi");
    Act_Crea_Blocco = azione(ToolBarModifica, "Crea Blocco", "Crea un blocco degli elementi selezionati");
    Act_Inserisci_Blocco = azione(ToolBarModifica, "Inserisci Blocco");
    // The first editor's text and layer commands: in the "Modifica" menu.
    const auto voce = [this](const char* testo) {
        auto* a = new QAction(QString::fromUtf8(testo), this);
        a->setToolTip(QString::fromUtf8(testo));
        return a;
    };
    Act_Sposta_Livello = voce("Sposta Livello");
    Act_Ridimensiona_Testo = voce("Ridimensiona Testo");
    Act_Modifica_Testo = voce("Modifica Testo");
    Act_Ridimensiona_Testo_Livello = voce("Ridimensiona Testo Livello");
    Act_Modifica = azione(ToolBarModifica, "Modifica", "Modifica un elemento");
    Act_Annulla = azione(ToolBarModifica, "Annulla", "Annulla l'ultimo comando");
    Act_Annulla->setShortcut(QKeySequence::Undo);
    // After "Annulla": on a narrow window the bar's last buttons go to its
    // overflow menu, and the undo stays in sight.
    Act_Proprieta = azione(ToolBarModifica, "Proprietà", "Livello e colore degli elementi selezionati");
    ToolBarCAD = new QToolBar(riga);
    ToolBarCAD->setObjectName(QStringLiteral("ToolBarCAD"));
    Act_Distanza = azione(ToolBarCAD, "Distanza");
    Snap = new QComboBox(ToolBarCAD);
    // The order counts: Clic turns the index into a TSnap through its tables modi, where 0 is
    // Fine, 3 is Nessuno and 4 is Centro. An entry added here needs its place in both tables and a
    // higher limit in their index tests.
    Snap->addItems({QStringLiteral("Fine"), QStringLiteral("Medio"), QStringLiteral("Intersezione"),
                    QStringLiteral("Nessuno"), QStringLiteral("Centro"), QStringLiteral("Nodo"),
                    QStringLiteral("Quadrante")});
    Snap->setToolTip(QStringLiteral("Snap"));
    ToolBarCAD->addWidget(Snap);
    Livello = new QComboBox(ToolBarCAD);
    Livello->setToolTip(QStringLiteral("Livello dei nuovi elementi"));
    Livello->setMinimumWidth(140);
    ToolBarCAD->addWidget(Livello);
    connect(Livello, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // clear empties the text for a moment, and that must not become the current layer; before
        // the first plan there is no editor to tell.
        if (editor_ && !t.isEmpty()) editor_->LivelloCorrente = t.toStdString();
    });
    ToolBar1 = new QToolBar(riga);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    Act_Stili_quote = azione(ToolBar1, "Stili quote", "Stile di quota");
    Act_Livelli = azione(ToolBar1, "Livelli");
    ToolBar2 = new QToolBar(riga);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    Act_Ferri_Solaio = azione(ToolBar2, "Ferri Solaio");
    Act_Ferri_Balcone = azione(ToolBar2, "Ferri Balcone");
    Act_Sposta_Ferri = azione(ToolBar2, "Sposta Ferri", "Sposta ferri");
    // The drawing commands on a row of their own, the modify and CAD bars below.
    auto* riga2 = new QWidget(this);
    auto* rl2 = new QHBoxLayout(riga2);
    rl2->setContentsMargins(0, 0, 0, 0);
    rl2->setSpacing(0);
    rl->addWidget(ToolBarInput);
    rl->addStretch(1);
    rl2->addWidget(ToolBarModifica);
    rl2->addWidget(ToolBar1);
    rl2->addWidget(ToolBar2);
    rl2->addStretch(1);
    // The measure, snap and layer beside the plan's own bar.
    auto* riga0 = new QWidget(this);
    auto* rl0 = new QHBoxLayout(riga0);
    rl0->setContentsMargins(0, 0, 0, 0);
    rl0->setSpacing(0);
    // The bar already sits in the dialog's layout; it is taken out before it goes into the new top
    // row together with the CAD bar.
    l->removeWidget(ToolBarInpGra);
    ToolBarInpGra->setParent(riga0);
    rl0->addWidget(ToolBarInpGra);
    rl0->addWidget(ToolBarCAD);
    rl0->addStretch(1);
    l->insertWidget(0, riga0);
    l->insertWidget(1, riga);
    l->insertWidget(2, riga2);

    ToolBarInpGra->addSeparator();
    Act_Esporta_Dxf = azione(ToolBarInpGra, "Esporta Dxf");
    Act_Esporta_Dxf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    VersioneCad = new QComboBox(ToolBarInpGra);
    VersioneCad->addItems({QStringLiteral("AutoCAD 2000"), QStringLiteral("R12")});
    VersioneCad->setToolTip(QStringLiteral("Versione CAD dell'esportazione"));
    ToolBarInpGra->addWidget(VersioneCad);
    Act_Stampa = azione(ToolBarInpGra, "Stampa");

    // The view with the side frames.
    auto* centro = new QWidget(this);
    auto* cl = new QHBoxLayout(centro);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->addWidget(Vista, 1);
    auto* pannello = new QWidget(centro);
    pannello->setFixedWidth(210);
    auto* pl = new QVBoxLayout(pannello);
    FrameRotazione = new QGroupBox(QStringLiteral("Rotazione"), pannello);
    {
        auto* f = new QFormLayout(FrameRotazione);
        Angolo = new QDoubleSpinBox(FrameRotazione);
        Angolo->setRange(-360, 360);
        Angolo->setDecimals(2);
        Angolo->setValue(90);
        Angolo->setToolTip(QStringLiteral("Angolo di rotazione antiorario (gradi)"));
        f->addRow(QStringLiteral("Angolo"), Angolo);
    }
    FrameParallela = new QGroupBox(QStringLiteral("Parallela"), pannello);
    {
        auto* f = new QFormLayout(FrameParallela);
        Distanza = new QDoubleSpinBox(FrameParallela);
        Distanza->setRange(-100000, 100000);
        Distanza->setDecimals(2);
        Distanza->setValue(30);
        Distanza->setToolTip(QStringLiteral("Distanza (cm): il segno sceglie il lato"));
        f->addRow(QStringLiteral("Distanza"), Distanza);
    }
    FrameTesto = new QGroupBox(QStringLiteral("Testo"), pannello);
    {
        auto* f = new QFormLayout(FrameTesto);
        TestoNuovo = new QLineEdit(QStringLiteral("Testo"), FrameTesto);
        AltezzaTesto = new QDoubleSpinBox(FrameTesto);
        AltezzaTesto->setRange(0.1, 1000);
        AltezzaTesto->setValue(15);
        f->addRow(QStringLiteral("Testo"), TestoNuovo);
        f->addRow(QStringLiteral("Dimensione"), AltezzaTesto);
    }
    FrameScala = new QGroupBox(QStringLiteral("Scala"), pannello);
    {
        auto* f = new QFormLayout(FrameScala);
        // The field is passed as a reference to the member pointer, so the call both creates the
        // spin box and stores it in the class. Ranges start at 0, and max limits what can be
        // typed.
        const auto campo = [&](QSpinBox*& s, const char* nome, const char* suggerimento, int max, int v) {
            s = new QSpinBox(FrameScala);
            s->setRange(0, max);
            s->setValue(v);
            s->setToolTip(QString::fromUtf8(suggerimento));
            f->addRow(QString::fromUtf8(nome), s);
        };
        campo(Largh, "Larghezza", "Larghezza rampa (cm)", 10000, 110);
        campo(NumGra, "N. Gradini", "Numero gradini", 10000, 2);
        campo(Pedata, "Pedata", "Lunghezza pedata (cm)", 360, 27);
        campo(PianSX, "Pian. SX", "Lunghezza pianerottolo iniziale (cm)", 10000, 110);
        campo(PianDX, "Pian. Dx", "Lunghezza pianerottolo finale (cm)", 360, 110);
        campo(Direz, "Direzione", "Direzione freccia (0/1/2)", 2, 0);
        auto* bottoni = new QWidget(FrameScala);
        auto* bl = new QHBoxLayout(bottoni);
        bl->setContentsMargins(0, 0, 0, 0);
        BtnScalaOK = new QPushButton(QStringLiteral("OK"), bottoni);
        BtnScalaApplica = new QPushButton(QStringLiteral("Applica"), bottoni);
        BtnScalaAnnulla = new QPushButton(QStringLiteral("Annulla"), bottoni);
        int tag = 0;
        for (QPushButton* b : {BtnScalaOK, BtnScalaApplica, BtnScalaAnnulla}) {
            b->setAutoDefault(false);
            bl->addWidget(b);
            // Each lambda keeps its own copy of tag, taken as the loop advances: "OK" gets 0,
            // "Applica" 1, "Annulla" 2. BtnScalaClick decides by these numbers, so the order of
            // the buttons in the list must not change.
            connect(b, &QPushButton::clicked, this, [this, t = tag++] { BtnScalaClick(t); });
        }
        f->addRow(bottoni);
    }
    FrameEntita = new TFrameEntita(pannello);
    // The frames have no signals of their own; their buttons are tied to the window here, where
    // the commands' state lives.
    connect(FrameEntita->Applica, &QPushButton::clicked, this, [this] { ApplicaEntita(); });
    FrameProprieta = new TFrameProprieta(pannello);
    connect(FrameProprieta->Applica, &QPushButton::clicked, this, [this] { ApplicaProprieta(); });
    for (QGroupBox* g : {FrameRotazione, FrameParallela, FrameTesto, FrameScala, static_cast<QGroupBox*>(FrameEntita),
                         static_cast<QGroupBox*>(FrameProprieta)}) {
        pl->addWidget(g);
        g->setVisible(false);
    }
    pl->addStretch(1);
    // Always shown: a view that changed its width would zoom anew under
    // the user's points.
    cl->addWidget(pannello);
    l->addWidget(centro, 1);

    // The menus.
    Menu = new QMenuBar(this);
    QMenu* file = Menu->addMenu(QStringLiteral("&File"));
    file->addAction(ActOriginale);
    file->addAction(Act_Esporta_Dxf);
    file->addAction(Act_Stampa);
    file->addSeparator();
    file->addAction(QStringLiteral("Esci"), this, [this] { close(); });
    QMenu* input = Menu->addMenu(QStringLiteral("&Input"));
    for (QAction* a : {Act_Punto, Act_Linea, Act_Rettangolo, Act_Polilinea, Act_Testo, Act_Scala, Act_Ferri_Solaio,
                       Act_Ferri_Balcone})
        input->addAction(a);
    QMenu* circ = input->addMenu(QStringLiteral("Circoferenza"));
    circ->addAction(Act_Cerchio_3P);
    circ->addAction(Act_Cerchio_Centro_Raggio);
    QMenu* arco = input->addMenu(QStringLiteral("Arco"));
    arco->addAction(Act_Arco_3P);
    arco->addAction(Act_Arco_Centro_Inizio_Fine);
    QMenu* quota = input->addMenu(QStringLiteral("Quota"));
    quota->addAction(Act_Quota_Allineata);
    quota->addAction(Act_Quota_Lineare);
    QMenu* modifica = Menu->addMenu(QStringLiteral("&Modifica"));
    for (QAction* a : {Act_Modifica, Act_Proprieta, Act_Sposta, Act_Sposta_Livello, Act_Copia, Act_Ruota, Act_Cancella, Act_Offset, Act_Interseca,
                       Act_Esplodi, Act_Crea_Blocco, Act_Inserisci_Blocco, Act_Ridimensiona_Testo, Act_Ridimensiona_Testo_Livello, Act_Modifica_Testo,
                       Act_Sposta_Ferri, Act_Annulla})
        modifica->addAction(a);
    modifica->addAction(Act_Distanza);
    Act_Blocchi = new QAction(QStringLiteral("Blocchi..."), this);
    Act_Blocchi->setToolTip(QStringLiteral("Gestione dei blocchi"));
    modifica->addAction(Act_Blocchi);
    // The view: zooms, redraw and the plan alone on the whole window.
    QMenu* vis = Menu->addMenu(QStringLiteral("&Visualizza"));
    vis->addAction(QStringLiteral("Zoom +"), this, [this] { Vista->scale(1.25, 1.25); });
    vis->addAction(QStringLiteral("Zoom -"), this, [this] { Vista->scale(0.8, 0.8); });
    vis->addAction(QStringLiteral("Zoom Estensione"), this, [this] { Vista->ZoomEstensione(); });
    vis->addAction(QStringLiteral("Ridisegna"), this, [this] { Ridisegna(); });
    vis->addSeparator();
    Act_Tutto_Schermo = vis->addAction(QStringLiteral("A tutto schermo"));
    Act_Tutto_Schermo->setCheckable(true);
    Act_Tutto_Schermo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    // Added to the dialog as well as to the menu, so that the shortcut belongs to the window too
    // and still brings the bars back when they are hidden.
    addAction(Act_Tutto_Schermo);
    // The row widgets are captured as pointers by value; they are children of the window and live
    // as long as the connection does.
    connect(Act_Tutto_Schermo, &QAction::toggled, this, [this, riga0, riga, riga2, pannello](bool tutto) {
        // The bars, the side panel and the status bar hidden or shown
        // again; the command under way goes on.
        for (QWidget* w : {riga0, riga, riga2, pannello, static_cast<QWidget*>(StatusBar1)}) w->setVisible(!tutto);
    });
    QMenu* imp = Menu->addMenu(QStringLiteral("Im&postazioni"));
    imp->addAction(Act_Stili_quote);
    imp->addAction(Act_Livelli);
    QMenu* aiuto = Menu->addMenu(QStringLiteral("&?"));
    Act_Sommario = aiuto->addAction(QStringLiteral("Sommario"), this, [this] { Aiuto(ContestoSommario); });
    Act_Argomento = aiuto->addAction(QStringLiteral("Argomento"), this, [this] { Aiuto(ContestoHelp); });
    Act_Argomento->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(Act_Argomento);
    l->setMenuBar(Menu);

    // The command actions: check buttons, one down at a time.
    const std::vector<std::tuple<QAction*, int, const char*>> comandi{
        {Act_Punto, CodPunto, "Cliccare sul punto"},
        {Act_Linea, CodLinea, "Selezionare i punti estremi della linea"},
        {Act_Rettangolo, CodRettangolo, "Selezionare gli estremi del rettangolo"},
        {Act_Polilinea, CodPolilinea, "Selezionare i vertici. Per terminare premere il tasto destro"},
        {Act_Cerchio_3P, CodCerchio3P, "Selezionare tre punti"},
        {Act_Cerchio_Centro_Raggio, CodCerchioCR, "Selezionare il centro ed un punto del contorno."},
        {Act_Arco_3P, CodArco3P, "Selezionare tre punti"},
        {Act_Arco_Centro_Inizio_Fine, CodArcoCIF, "Selezionare il centro, il raggio e i due punti estremi"},
        {Act_Testo, CodTesto, "Selezionare due punti per indicare posizione ed angolazione"},
        {Act_Quota_Allineata, CodQuotaAllineata,
         "Indicare il punto iniziale e finale da quotare e la posizione della quota"},
        {Act_Quota_Lineare, CodQuotaLineare, "Indicare il punto iniziale e finale da quotare e la posizione della quota"},
        {Act_Scala, CodScala, "Indicare il punto iniziale e finale della scala"},
        {Act_Modifica, CodModifica, "Cliccare sull'elemento da modificare"},
        {Act_Proprieta, CodProprieta, kPromptSelezione},
        {Act_Sposta, CodSposta, kPromptSelezionePunti},
        {Act_Copia, CodCopia, kPromptSelezionePunti},
        {Act_Ruota, CodRuota, kPromptSelezionePunti},
        {Act_Cancella, CodCancella, kPromptSelezione},
        {Act_Offset, CodOffset, "Indicare l'elemento da modificare"},
        {Act_Interseca, CodInterseca, "Indicare i due elementi da intersecare"},
        {Act_Esplodi, CodEsplodi, "Cliccare sul blocco da esplodere. Terminare con il tasto destro"},
        {Act_Distanza, CodDistanza, "Indicare il primo punto"},
        {Act_Sposta_Livello, CodSpostaLivello, "Indicare un elemento del layer da spostare e la sua nuova posizione"},
        {Act_Ridimensiona_Testo, CodDimTesto, "Tasto sinistro per ingrandire, destro per rimpicciolire"},
        {Act_Modifica_Testo, CodCambiaTesto, "Cliccare sul testo da modificare"},
        {Act_Ridimensiona_Testo_Livello, CodDimTestoLivello, "Tasto sinistro per ingrandire, destro per rimpicciolire"},
        {Act_Crea_Blocco, CodCreaBlocco, kPromptSelezione},
        {Act_Inserisci_Blocco, CodInserisciBlocco, "Indicare il punto di inserimento del blocco"},
        {Act_Ferri_Solaio, CodFerriSolaio, "Selezionare il solaio"},
        {Act_Ferri_Balcone, CodFerriBalcone, "Selezionare il balcone"},
        {Act_Sposta_Ferri, CodSpostaFerri,
         "Selezionare il blocco dei ferri che si vuole spostare, quindi un punto base e la sua nuova posizione"},
    };
    // Gives each command action the same behaviour. The copies in the capture are needed because
    // the vector ends with this method; the prompt can be held as a bare pointer since it points
    // to a literal.
    for (const auto& [a, codice, prompt] : comandi) {
        a->setCheckable(true);
        comandi_.push_back(a);
        // triggered comes from the user's click or shortcut and not from setChecked.
        // RialzaPulsanti can therefore raise the other buttons without ending or starting a
        // command through this handler, which toggled would do.
        connect(a, &QAction::triggered, this, [this, a = a, codice = codice, prompt = prompt](bool giu) {
            // A click on the button that is already down raises it, and that ends its command.
            if (!giu) {
                nascondiERialza(nullptr);
                GMenu = 0;
                return;
            }
            AvviaComando(a, codice, prompt);
        });
    }
    connect(Act_Annulla, &QAction::triggered, this, [this] {
        // The selection, the grips and the points go first: they refer to entities by index, and
        // taking back a command can change which entity an index means.
        nascondiERialza(nullptr);
        if (!editor_ || !editor_->PuoAnnullare()) {
            ScriviMessaggio("Nessun comando da annullare");
            return;
        }
        editor_->Annulla();
        Ridisegna();
    });
    connect(Act_Stili_quote, &QAction::triggered, this, [this] { StiliQuote(); });
    connect(Act_Livelli, &QAction::triggered, this, [this] { MostraLivelli(); });
    connect(Act_Blocchi, &QAction::triggered, this, [this] { MostraBlocchi(); });
    connect(Act_Esporta_Dxf, &QAction::triggered, this, [this] { EsportaDxfScelto(); });
    connect(Act_Stampa, &QAction::triggered, this, [this] { Stampa(); });
    // A graphics view receives its mouse events on the viewport, so the filter goes there and not
    // on Vista.
    Vista->viewport()->installEventFilter(this);
    // Without tracking, moves would arrive just while a button is held, and Movimento could not
    // follow the free pointer.
    Vista->viewport()->setMouseTracking(true);
}

// Clears by hand what NascondiInput clears, but without its redraws and without TogliEvidenza: the
// former marks went with the former scene, so their pointers are dropped and not deleted.
void TFormCarpent::NuovoEditor()
{
    // The command under way ends with the plan it worked on (the status bar
    // keeps what the plan's drawing said).
    for (QGroupBox* g : {FrameRotazione, FrameParallela, FrameTesto, FrameScala}) g->setVisible(false);
    if (FrameEntita) FrameEntita->setVisible(false);
    if (FrameProprieta) FrameProprieta->setVisible(false);
    evidenza_.clear();
    evidenzaIndice_ = -2;
    ScriviInfoEntita({});
    NumEntity = PresaCorrente = -1;
    PuntiEvid.clear();
    for (QAction* a : comandi_) a->setChecked(false);
    punti_.clear();
    selezione_ = angoloFinestra_ = false;
    GMenu = 0;
    JcorrPlatea = 0;
    // The editor works on the drawing held by carp_, the same one Ridisegna shows and
    // SalvaDisegnoPiano stores. Replacing the editor also drops its selection and its undo steps,
    // which belonged to the previous plan.
    editor_ = std::make_unique<carpenterie::TEditorCarpenteria>(carp_->DXFReader1.Disegno());
    // The layer chooser: the plan's layers, the current one kept when the
    // plan has it.
    const QString corrente = Livello->currentText().isEmpty() ? QStringLiteral("0") : Livello->currentText();
    {
        QSignalBlocker b(Livello);
        Livello->clear();
        for (const auto& l : carp_->DXFReader1.Disegno().layer) Livello->addItem(QString::fromStdString(l.nome));
        // Layer "0" is the default layer of a DXF drawing, so it is offered even when the plan's
        // table does not name it.
        if (Livello->findText(QStringLiteral("0")) < 0) Livello->insertItem(0, QStringLiteral("0"));
        // If the new plan lacks the layer, findText gives -1 and the first entry is chosen
        // instead.
        Livello->setCurrentIndex(std::max(0, Livello->findText(corrente)));
    }
    // Set directly, since the blocked signals did not tell the new editor.
    editor_->LivelloCorrente = Livello->currentText().toStdString();
    // Every command ends in the stored plan; a failed write has been told
    // (the window stays on the storey when it is left).
    editor_->Salva = [this] { SalvaDisegnoPiano(); };
}

// An empty text ends the prompt and takes the yellow away; any other text turns the bar yellow,
// the reason for a refusal included.
void TFormCarpent::ScriviMessaggio(const std::string& testo)
{
    if (testo.empty()) {
        StatusBar1->clearMessage();
        StatusBar1->setStyleSheet({});
    } else {
        StatusBar1->setStyleSheet(QStringLiteral("QStatusBar { background: #fff59d; }"));
        StatusBar1->showMessage(QString::fromStdString(testo));
    }
}

// Leaves GMenu as it is: callers that end a command set it themselves afterwards. Each part that
// had marks on the plan is first reset and then redrawn, and with nothing to wipe there is no
// redraw.
void TFormCarpent::NascondiInput()
{
    // Reset before Ridisegna, which draws the preview as long as the value is 4.
    if (JcorrPlatea > 0) {
        // The stair preview wiped.
        JcorrPlatea = 0;
        Ridisegna();
    }
    for (QGroupBox* g : {FrameRotazione, FrameParallela, FrameTesto, FrameScala}) g->setVisible(false);
    if (FrameProprieta) FrameProprieta->setVisible(false);
    EntSel = -1, EntSelValido = false;
    TogliEvidenza();
    ScriviInfoEntita({});
    // Noted before NumEntity is reset, because it tells whether grips are on the plan and a redraw
    // is needed to remove them.
    const bool conPrese = NumEntity >= 0;
    if (FrameEntita) FrameEntita->setVisible(false);
    NumEntity = PresaCorrente = -1;
    PuntiEvid.clear();
    if (conPrese) Ridisegna();
    punti_.clear();
    selezione_ = false;
    angoloFinestra_ = false;
    // An empty selection has left no marks, so the redraw is spared.
    if (editor_ && !editor_->AEntityEvid.empty()) {
        editor_->SvuotaSelezione();
        Ridisegna();
    }
}

// Empties the status bar too. A prompt or an error must therefore be written after this call, or
// it is lost. A null sender raises all the buttons.
void TFormCarpent::RialzaPulsanti(QAction* sender)
{
    for (QAction* a : comandi_)
        if (a != sender) a->setChecked(false);
    ScriviMessaggio({});
}

// The common way out of a command, run before a dialog, an undo or another command. It does not
// reset GMenu, so a caller that leaves no command running has to do that.
void TFormCarpent::nascondiERialza(QAction* sender)
{
    NascondiInput();
    RialzaPulsanti(sender);
}

// Clears the previous command, checks that the new one can start, and then sets GMenu, selezione_,
// the prompt and the side frame. A command that cannot start raises its button and returns before
// any of these is set.
void TFormCarpent::AvviaComando(QAction* a, int codice, const std::string& prompt)
{
    nascondiERialza(a);
    // While a plan is being drawn its drawing is still changing, so no command may work on it.
    if (!editor_ || inGenerazione_) {
        a->setChecked(false);
        return;
    }
    if (codice == CodInserisciBlocco) {
        // The last name used is proposed. The block is looked up now, so that a wrong name is told
        // before the user places it.
        const auto nome = vantor::dialoghi().InputBox("Inserisci Blocco", "Nome del blocco", nomeBlocco_);
        if (!nome || !editor_->Disegno().TrovaBlocco(*nome)) {
            a->setChecked(false);
            if (nome) ScriviMessaggio("Blocco non trovato: \"" + *nome + "\"");
            return;
        }
        nomeBlocco_ = *nome;
    }
    if (codice == CodFerriSolaio || codice == CodFerriBalcone) {
        // A plan read from its file has not loaded the storey's strips.
        try {
            carp_->CaricaStrisceSolai();
        } catch (const std::exception& e) {
            a->setChecked(false);
            ScriviMessaggio(e.what());
            return;
        }
    }
    // Written after the possible refusals, since from here on eventFilter sends the clicks on the
    // plan to Clic.
    GMenu = codice;
    selezione_ = ComandoDiSelezione(codice);
    ScriviMessaggio(prompt);
    // At most one of the four frames opens, the one whose values the command reads when it runs;
    // the rest are hidden.
    FrameRotazione->setVisible(codice == CodRuota);
    FrameParallela->setVisible(codice == CodOffset);
    FrameTesto->setVisible(codice == CodTesto);
    FrameScala->setVisible(codice == CodScala);
}

// Ties picking to what the user sees, not to the plan's size: at two pixels per unit it is 3
// units, zoomed in to twelve pixels per unit it is 0.5. The lower bound keeps it above zero when
// the view's scale makes the two points coincide. Snapping uses twice this distance.
double TFormCarpent::Tolleranza() const
{
    // Six pixels of the screen in drawing units.
    const QPointF a = Vista->mapToScene(QPoint(0, 0)), b = Vista->mapToScene(QPoint(6, 0));
    return std::max(1e-6, std::abs(b.x() - a.x()));
}

// The scene holds the drawing with Y turned over, so the sign changes back here. Whatever is added
// to the scene has to make the opposite change.
TPointD TFormCarpent::PuntoDisegno(const QPoint& pos) const
{
    const QPointF s = Vista->mapToScene(pos);
    return {s.x(), -s.y()};
}

// Shows the plan again with the marks that belong to the state of the editor: selection, grips,
// stair preview. The scene is filled anew, so these marks need no removal; it is enough to change
// the state first and then call this.
void TFormCarpent::Ridisegna()
{
    if (!carp_) return;
    // The view stays where the user left it.
    const QTransform t = Vista->transform();
    const int h = Vista->horizontalScrollBar()->value(), v = Vista->verticalScrollBar()->value();
    // The pointer's marks go with the scene.
    evidenza_.clear();
    evidenzaIndice_ = -2;
    // The blocks (the rebar schemes among them) drawn with their entities.
    Vista->Mostra(carpenterie::DisegnoEsploso(carp_->DXFReader1.Disegno()));
    // The zoom goes back before the scroll bars, because their ranges depend on it and a position
    // set earlier could be cut to the wrong range.
    Vista->setTransform(t);
    Vista->horizontalScrollBar()->setValue(h);
    Vista->verticalScrollBar()->setValue(v);
    if (!editor_) return;
    // The selection highlighted by its box.
    const auto& d = carp_->DXFReader1.Disegno();
    QPen penna(QColor(230, 0, 0), 0, Qt::DashLine);
    penna.setCosmetic(true);
    for (int e : editor_->AEntityEvid) {
        // An index that no longer fits the drawing is passed over instead of being read.
        if (e < 0 || static_cast<std::size_t>(e) >= d.entita.size()) continue;
        std::vector<TPointD> pts;
        vantor::PuntiIngombro(d.entita[static_cast<std::size_t>(e)], pts);
        if (pts.empty()) continue;
        QRectF r(QPointF(pts[0].X, -pts[0].Y), QSizeF(0, 0));
        for (const auto& p : pts) r = r.united(QRectF(QPointF(p.X, -p.Y), QSizeF(0, 0)));
        const double m = Tolleranza() / 2;
        Vista->scene()->addRect(r.adjusted(-m, -m, m, m), penna)->setZValue(10);
    }
    // The grips of the entity being modified.
    QPen blu(QColor(0, 60, 230), 0);
    blu.setCosmetic(true);
    // Half the tolerance on each side makes a grip about six pixels wide at the present zoom,
    // close to the distance within which Clic accepts a click on it.
    const double m = Tolleranza() / 2;
    for (const auto& q : PuntiEvid)
        Vista->scene()->addRect(QRectF(q.X - m, -q.Y - m, 2 * m, 2 * m), blu, QBrush(QColor(0, 60, 230)))->setZValue(12);
    // Comes last because its lines go on the scene just filled; it returns at once unless a stair
    // is being previewed.
    AnteprimaScala();
}

// The lines go to the scene alone and not to the plan, so giving the stair up needs just a redraw.
// Sizes that DisegnaScala refuses are told in the status bar; the exception is held here because
// this runs within Ridisegna.
void TFormCarpent::AnteprimaScala()
{
    if (JcorrPlatea != 4) return;
    QPen penna(Qt::black, 0);
    penna.setCosmetic(true);
    try {
        for (const auto& l : carpenterie::DisegnaScala(Scala))
            Vista->scene()->addLine(QLineF(l.a.X, -l.a.Y, l.b.X, -l.b.Y), penna)->setZValue(11);
    } catch (const std::exception& e) {
        ScriviMessaggio(e.what());
    }
}

// Does nothing unless the two points of the stair are placed. "Annulla" does not take the sizes
// from the frame, while "OK" and "Applica" do, so "OK" draws what the fields say now even if they
// changed after the last preview.
void TFormCarpent::BtnScalaClick(int tag)
{
    if (JcorrPlatea <= 0 || !editor_) return;
    if (tag == 0 || tag == 1) {
        Scala.Largh = Largh->value();
        Scala.NumGra = NumGra->value();
        Scala.Pedata = Pedata->value();
        Scala.PianSX = PianSX->value();
        Scala.PianDX = PianDX->value();
        Scala.Direz = Direz->value();
    }
    if (tag == 1) {
        // The redraw is the preview: JcorrPlatea stays 4 and Ridisegna draws the stair from Scala.
        Ridisegna();
        return;
    }
    // Ended before the stair is added and the plan redrawn, so that the preview is not drawn over
    // the result.
    JcorrPlatea = 0;
    std::string esito;
    if (tag == 0) {
        try {
            editor_->AggiungiScala(Scala);
        } catch (const std::exception& e) {
            esito = e.what();
        }
    }
    Ridisegna();
    // GMenu is still that of the stair, so after any of the two endings the next click is the
    // first point of another one.
    ScriviMessaggio(esito.empty() ? std::string("Indicare il punto iniziale e finale della scala") : esito);
}

// Takes a click through the state of the running command, and the order of the tests matters:
// selection first, then "Modifica", the right button of the text sizes, the right button of the
// others, the pick of a slab or rebar block, and last an ordinary point. Each branch that handles
// the click returns, so the later ones can rely on the earlier states being over.
void TFormCarpent::Clic(TPointD p, bool destro)
{
    if (!editor_ || GMenu <= 0) return;
    const double tol = Tolleranza();
    try {
        if (selezione_) {
            if (destro) {
                // The right button on an empty selection leaves the command picking, so the user
                // can go on without starting again.
                if (editor_->AEntityEvid.empty()) {
                    ScriviMessaggio("Selezione non valida");
                    return;
                }
                selezione_ = false;
                angoloFinestra_ = false;
                // No points needed: the command runs on the selection at once. The others fall
                // through to ask for their points, with selezione_ now false so that the next
                // clicks count as such.
                if (PuntiRichiesti(GMenu) < 0) {
                    EseguiComando();
                    return;
                }
                // The name is asked between the selection and the base point, and kept in
                // nomeBlocco_ until the point arrives and EseguiComando creates the block. No name
                // ends the command.
                if (GMenu == CodCreaBlocco) {
                    const auto nome = vantor::dialoghi().InputBox("Crea Blocco", "Nome del blocco", "");
                    if (!nome || nome->empty()) {
                        nascondiERialza(nullptr);
                        GMenu = 0;
                        return;
                    }
                    nomeBlocco_ = *nome;
                    ScriviMessaggio("Indicare il punto base del blocco");
                    return;
                }
                ScriviMessaggio(GMenu == CodRuota ? "Indicare il punto di rotazione"
                                                  : "Indicare il punto base e la sua nuova posizione");
                return;
            }
            // Second corner of a window opened by a click that hit nothing. The flag is lowered
            // first, so whatever the window finds, the next click is a pick again.
            if (angoloFinestra_) {
                angoloFinestra_ = false;
                editor_->SelezionaFinestra(primoAngolo_, p);
                // The window takes entities of all kinds, and "Esplodi" works on block insertions,
                // so the others are dropped from the selection here.
                if (GMenu == CodEsplodi)
                    std::erase_if(editor_->AEntityEvid, [&](int e) {
                        return editor_->Disegno().entita[static_cast<std::size_t>(e)].tipo != vantor::DxfTipo::Inserto;
                    });
            } else if (!editor_->SelezionaPunto(p, tol, GMenu == CodEsplodi ? carpenterie::TBlockOp::BopEsplodi
                                                                             : carpenterie::TBlockOp::BopNone)) {
                // Nothing there: the first corner of a selection window.
                angoloFinestra_ = true;
                primoAngolo_ = p;
            }
            Ridisegna();
            return;
        }
        // "Modifica" goes through three kinds of click: an entity opens the frame, one of its
        // grips takes hold of that point, and the next click puts it in its new place. No point is
        // kept in punti_.
        if (GMenu == CodModifica) {
            if (destro) return;
            if (NumEntity >= 0 && PresaCorrente >= 0) {
                // The grip dragged to the second point, snapped.
                static constexpr TSnap modi[] = {TSnap::Fine,   TSnap::Medio, TSnap::Intersezione, TSnap::Nessuno,
                                                 TSnap::Centro, TSnap::Nodo,  TSnap::Quadrante};
                const int i = Snap->currentIndex();
                const int k = PresaCorrente;
                // Released before the engine is called, so that a refused move does not leave the
                // grip held and the next click can pick again.
                PresaCorrente = -1;
                editor_->SpostaPresa(NumEntity, k, editor_->Aggancia(p, 2 * tol, i >= 0 && i < 7 ? modi[i] : TSnap::Nessuno));
                MostraEntita(NumEntity);
                ScriviMessaggio("Cliccare sull'elemento da modificare");
                return;
            }
            // The grips of the open entity are tried before the entities, otherwise a click on a
            // grip could pick another entity lying there.
            if (NumEntity >= 0) {
                const int k = carpenterie::TEditorCarpenteria::PresaVicina(PuntiEvid, p, tol);
                if (k >= 0) {
                    PresaCorrente = k;
                    ScriviMessaggio("Indicare la nuova posizione del punto");
                    return;
                }
            }
            const int e = editor_->EntitaSottoPunto(p, tol);
            // An empty title marks a kind that has no frame; a click on it changes nothing.
            if (e >= 0 && !carpenterie::TitoloFrameEntita(editor_->Disegno().entita[static_cast<std::size_t>(e)]).empty())
                MostraEntita(e);
            return;
        }
        // For the text sizes the right button is a command and not an end, so it is handled before
        // the general case below. -1 makes the text smaller; the left button reaches
        // EseguiComando, which passes 1.
        if (destro && (GMenu == CodDimTesto || GMenu == CodDimTestoLivello)) {
            const int e = GMenu == CodDimTesto ? editor_->EntitaSottoPunto(p, tol, {vantor::DxfTipo::Testo})
                                               : editor_->EntitaSottoPunto(p, tol);
            if (e >= 0) {
                if (GMenu == CodDimTesto) editor_->RidimensionaTesto(e, -1);
                else editor_->RidimensionaTestiLivello(e, -1);
                Ridisegna();
            }
            return;
        }
        if (destro) {
            // The right button ends a polyline that has at least two vertices. With one, and for
            // the other commands, it drops the points given so far, and the command waits for its
            // first point again.
            if (GMenu == CodPolilinea && punti_.size() >= 2) {
                editor_->AggiungiPolilinea(punti_, true);
                punti_.clear();
                Ridisegna();
            } else {
                punti_.clear();
            }
            return;
        }
        // Clicks that look for an entity keep their own position. Snapped to a nearby end or
        // crossing, the point could leave the entity the user aimed at and find its neighbour.
        const bool pick = GMenu == CodOffset || GMenu == CodInterseca || GMenu == CodDimTesto ||
                          GMenu == CodCambiaTesto || GMenu == CodDimTestoLivello ||
                          (GMenu == CodSpostaLivello && punti_.empty()) || (GMenu == CodSpostaFerri && punti_.empty());
        if ((GMenu == CodFerriSolaio || GMenu == CodFerriBalcone) && punti_.empty()) {
            // The strip or balcony under the click; one that cannot have a
            // scheme says why and the command waits for another.
            const bool solaio = GMenu == CodFerriSolaio;
            const int k = solaio ? carpenterie::StrisciaSottoPunto(*carp_, p) : carpenterie::BalconeSottoPunto(*carp_, p);
            // Nothing under the click: strips count from 0, balconies from 1. The command keeps
            // waiting.
            if (solaio ? k < 0 : k < 1) return;
            const std::string no = solaio ? carpenterie::RifiutoSchemaSolaio(*editor_, *carp_, k)
                                          : carpenterie::RifiutoSchemaBalcone(*editor_, *carp_, k);
            if (!no.empty()) {
                ScriviMessaggio(no);
                return;
            }
            // The index is kept for EseguiComando, so the scheme goes to the slab accepted here.
            // The click itself is stored too, as first of the two points and for the name that
            // Movimento shows beside the frame.
            schemaScelto_ = k;
            AnteprimaSchema = solaio ? carpenterie::MisuraSchemaSolaio(*carp_, k) : carpenterie::MisuraSchemaBalcone(*carp_, k);
            punti_.push_back(p);
            ScriviMessaggio("Indicare la posizione dello schema");
            return;
        }
        // The pick does not return when it succeeds: it goes on to store the click as first point,
        // after which the base point and the new position make three.
        if (GMenu == CodSpostaFerri && punti_.empty()) {
            // Only a rebar scheme's block is picked; anything else: nothing.
            EntSel = editor_->BloccoFerriSottoPunto(p, tol);
            EntSelValido = EntSel >= 0;
            AngSol = EntSelValido ? static_cast<float>(editor_->AngoloSolaioBlocco(EntSel)) : 0.0f;
            if (!EntSelValido) return;
            ScriviMessaggio("Indicare un punto base e la sua nuova posizione");
        }
        static constexpr TSnap modi[] = {TSnap::Fine,   TSnap::Medio, TSnap::Intersezione, TSnap::Nessuno,
                                         TSnap::Centro, TSnap::Nodo,  TSnap::Quadrante};
        const int i = Snap->currentIndex();
        const TSnap modo = i >= 0 && i < 7 ? modi[i] : TSnap::Nessuno;
        // The snap reaches twice the picking tolerance, about twelve pixels. An index outside the
        // table, such as -1 for no choice, counts as no snap.
        punti_.push_back(pick ? p : editor_->Aggancia(p, 2 * tol, modo));
        if (GMenu == CodDistanza && punti_.size() == 1) ScriviMessaggio("Indicare il secondo punto");
        const int n = PuntiRichiesti(GMenu);
        // With "Linea" the first click makes the size 1 and nothing happens; the second makes it 2
        // and the line is drawn. A polyline has n = 0 and does not run from here.
        if (n > 0 && static_cast<int>(punti_.size()) >= n) EseguiComando();
    } catch (const std::exception& e) {
        // A command that cannot apply: said in the status bar, nothing changed.
        punti_.clear();
        ScriviMessaggio(e.what());
    }
}

// Runs the command in GMenu with the points gathered. On the normal way out the command stays
// active, so the user can repeat it without pressing the button again; a reason for refusal
// replaces the prompt. The cases that return early have written their own message, or found
// nothing to do.
void TFormCarpent::EseguiComando()
{
    auto& ed = *editor_;
    // The points are taken over before the command runs, so punti_ is empty for the next one even
    // when this throws. Each p[i] below exists because Clic waits for the count given by
    // PuntiRichiesti.
    const std::vector<TPointD> p = std::move(punti_);
    punti_.clear();
    const double tol = Tolleranza();
    std::string esito;
    try {
        switch (GMenu) {
            case CodPunto: ed.AggiungiPunto(p[0]); break;
            case CodLinea: ed.AggiungiLinea(p[0], p[1]); break;
            case CodRettangolo: ed.AggiungiRettangolo(p[0], p[1]); break;
            case CodCerchio3P: ed.AggiungiCerchio3P(p[0], p[1], p[2]); break;
            case CodCerchioCR: ed.AggiungiCerchioCentroRaggio(p[0], p[1]); break;
            case CodArco3P: ed.AggiungiArco3P(p[0], p[1], p[2]); break;
            case CodArcoCIF: ed.AggiungiArcoCentroInizioFine(p[0], p[1], p[2]); break;
            case CodTesto: ed.AggiungiTesto(p[0], p[1], TestoNuovo->text().toStdString(), AltezzaTesto->value()); break;
            case CodQuotaAllineata: ed.AggiungiQuotaAllineata(p[0], p[1], p[2]); break;
            case CodQuotaLineare: ed.AggiungiQuotaLineare(p[0], p[1], p[2]); break;
            case CodSposta: ed.Sposta(p[1].X - p[0].X, p[1].Y - p[0].Y); break;
            case CodCopia: ed.Copia(p[1].X - p[0].X, p[1].Y - p[0].Y); break;
            case CodRuota: ed.Ruota(p[0], Angolo->value()); break;
            case CodCancella: ed.Cancella(); break;
            // Returns before the selection is emptied at the end, because the frame still needs
            // it.
            case CodProprieta: MostraProprieta(); return;
            case CodEsplodi: ed.Esplodi(); break;
            case CodOffset: {
                const int e = ed.EntitaSottoPunto(p[0], tol, {vantor::DxfTipo::Linea});
                if (e < 0) throw vantor::EMovra("Selezione non valida: indicare una linea");
                ed.Parallela(e, Distanza->value());
                break;
            }
            case CodInterseca: {
                const int e1 = ed.EntitaSottoPunto(p[0], tol), e2 = ed.EntitaSottoPunto(p[1], tol);
                ed.Interseca(e1, e2);
                break;
            }
            case CodScala: {
                // The two points placed, the stair is previewed with the
                // frame's sizes until "OK" or "Annulla".
                Scala.Xi = static_cast<int>(std::lround(p[0].X));
                Scala.Yi = static_cast<int>(std::lround(p[0].Y));
                Scala.xf = static_cast<int>(std::lround(p[1].X));
                Scala.yf = static_cast<int>(std::lround(p[1].Y));
                // Must be set before BtnScalaClick, which returns at once when no stair is under
                // way. That call takes the sizes from the frame and draws the preview.
                JcorrPlatea = 4;
                BtnScalaClick(1);
                ScriviMessaggio("Scala: \"OK\" per disegnarla, \"Applica\" per rivederla, \"Annulla\" per rinunciare");
                return;
            }
            case CodDistanza: Distanze(p[0], p[1]); return;
            case CodSpostaLivello: {
                const int e = ed.EntitaSottoPunto(p[0], tol);
                if (e < 0) throw vantor::EMovra("Selezione non valida");
                // The first click is both the pick and the base point: from (10, 10) to (15, 30)
                // the layer moves by 5 and 20.
                ed.SpostaLivello(e, p[1].X - p[0].X, p[1].Y - p[0].Y);
                break;
            }
            case CodDimTesto:
            case CodDimTestoLivello: {
                const int e = GMenu == CodDimTesto ? ed.EntitaSottoPunto(p[0], tol, {vantor::DxfTipo::Testo})
                                                   : ed.EntitaSottoPunto(p[0], tol);
                if (e < 0) return;
                if (GMenu == CodDimTesto) ed.RidimensionaTesto(e, 1);
                else ed.RidimensionaTestiLivello(e, 1);
                break;
            }
            case CodCambiaTesto: {
                const int e = ed.EntitaSottoPunto(p[0], tol, {vantor::DxfTipo::Testo});
                if (e < 0) return;
                // A copy, because it is compared with the answer after the input box has closed
                // and the drawing's own text is about to be replaced.
                const std::string attuale = ed.Disegno().entita[static_cast<std::size_t>(e)].testo;
                const auto nuovo = vantor::dialoghi().InputBox("Modifica Testo", "Inserire il nuovo testo", attuale);
                // Giving up or confirming the same words leaves the plan alone, so no command is
                // carried out for it.
                if (nuovo && *nuovo != attuale) ed.CambiaTesto(e, *nuovo);
                break;
            }
            case CodCreaBlocco: ed.CreaBlocco(nomeBlocco_, p[0]); break;
            case CodInserisciBlocco: ed.InserisciBlocco(nomeBlocco_, p[0]); break;
            case CodFerriSolaio:
            case CodFerriBalcone: {
                if (GMenu == CodFerriSolaio) carpenterie::InserisciSchemaSolaio(ed, *carp_, schemaScelto_, p[1]);
                else carpenterie::InserisciSchemaBalcone(ed, *carp_, schemaScelto_, p[1]);
                // The command goes on with another slab, so its first prompt is shown again in
                // place of an empty bar.
                esito = GMenu == CodFerriSolaio ? "Selezionare il solaio" : "Selezionare il balcone";
                break;
            }
            case CodSpostaFerri: {
                if (!EntSelValido || EntSel < 0) return;
                // Along its slab or across it, as the scheme's bars lie.
                const TPointD s = carpenterie::SpostamentoLungoSolaio(AngSol, p[2].X - p[1].X, p[2].Y - p[1].Y);
                // The first point just picked the block. The displacement comes from the second
                // and third, turned by SpostamentoLungoSolaio to suit the slab angle noted at the
                // pick.
                ed.SpostaEntita(EntSel, s.X, s.Y);
                EntSel = -1, EntSelValido = false;
                break;
            }
            default: return;
        }
    } catch (const std::exception& e) {
        esito = e.what();
    }
    // The selection commands start again with a new selection.
    if (ComandoDiSelezione(GMenu)) {
        ed.SvuotaSelezione();
        selezione_ = true;
    }
    Ridisegna();
    // Written after the redraw, which may put a message of its own in the status bar. An empty
    // esito clears the prompt.
    ScriviMessaggio(esito);
}

// The text separates its lines with '\r', which is changed to '\n' for the message box. The status
// bar is emptied while the box is open and then asks for the first point, as the command goes on
// measuring.
void TFormCarpent::Distanze(TPointD p1, TPointD p2)
{
    std::string t = carpenterie::TestoDistanza(p1, p2);
    ScriviMessaggio({});
    for (char& c : t)
        if (c == '\r') c = '\n';
    vantor::dialoghi().Messaggio(t);
    ScriviMessaggio("Indicare il primo punto");
}

// Also used without the dialog. A refusal by the engine is told in the status bar and the redraw
// is skipped.
void TFormCarpent::ApplicaStileQuota(double altezzaTesto, double freccia, bool se1, bool se2)
{
    if (!editor_) return;
    try {
        editor_->AggiornaBlocchiQuota(altezzaTesto, freccia, se1, se2);
        Ridisegna();
    } catch (const std::exception& e) {
        ScriviMessaggio(e.what());
    }
}

void TFormCarpent::StiliQuote()
{
    nascondiERialza(nullptr);
    if (!editor_) return;
    const auto& d = editor_->Disegno();
    QDialog dlg(this);
    dlg.setWindowTitle(QStringLiteral("Stile di quota"));
    auto* f = new QFormLayout(&dlg);
    auto* h = new QDoubleSpinBox(&dlg);
    h->setRange(0.1, 1000);
    // The fields start from the values held in the drawing, so confirming without a change applies
    // the style already in use.
    h->setValue(d.dimTxt);
    auto* a = new QDoubleSpinBox(&dlg);
    a->setRange(0.1, 1000);
    a->setValue(d.dimAsz);
    auto* s1 = new QCheckBox(QStringLiteral("Sopprimi prima linea di estensione"), &dlg);
    s1->setChecked(d.dimSe1);
    auto* s2 = new QCheckBox(QStringLiteral("Sopprimi seconda linea di estensione"), &dlg);
    s2->setChecked(d.dimSe2);
    f->addRow(QStringLiteral("Altezza testo"), h);
    f->addRow(QStringLiteral("Dimensione freccia"), a);
    f->addRow(s1);
    f->addRow(s2);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(bb, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    f->addRow(bb);
    if (dlg.exec() == QDialog::Accepted) ApplicaStileQuota(h->value(), a->value(), s1->isChecked(), s2->isChecked());
}

// Index 1 of VersioneCad gives version 12 and anything else 2000, so the order of its entries
// counts. The plan is written with its blocks as they are, not in the exploded form used for the
// view. The result tells the caller whether the file was written.
bool TFormCarpent::EsportaDxf(const std::filesystem::path& file)
{
    if (!carp_) return false;
    try {
        carpenterie::EsportaDxf(carp_->DXFReader1.Disegno(), file, VersioneCad->currentIndex() == 1 ? 12 : 2000);
        ScriviMessaggio("Carpenteria esportata in \"" + file.string() + "\"");
        return true;
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
}

void TFormCarpent::EsportaDxfScelto()
{
    nascondiERialza(nullptr);
    if (!carp_) return;
    // The name proposed is that of the plan with ".dxf" added; no answer from the dialog leaves
    // without exporting.
    const auto f = vantor::dialoghi().ScegliFileDaSalvare("Esporta Dxf", {{"File DXF", {"*.dxf"}}},
                                                          carp_->NomeFile().string() + ".dxf");
    if (f) EsportaDxf(*f);
}

void TFormCarpent::Stampa()
{
    // The page is rendered from the scene, which also holds the selection marks, the grips, the
    // stair preview and the pointer's highlights. Ending the command first takes them off, so they
    // are not printed.
    nascondiERialza(nullptr);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dlg(&printer, this);
    if (dlg.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    // An empty target means the whole page; QGraphicsScene::render fits the items' bounds into it
    // and keeps their proportions. The zoom of the view has no part in it.
    Vista->scene()->render(&painter, QRectF(), Vista->scene()->itemsBoundingRect());
}

void TFormCarpent::keyPressEvent(QKeyEvent* e)
{
    // A selection still picked counts like a running command, so the first Esc drops it and a
    // second one asks about closing.
    if (e->key() == Qt::Key_Escape && (GMenu > 0 || (editor_ && !editor_->AEntityEvid.empty()))) {
        // Esc ends the command; the window stays.
        nascondiERialza(nullptr);
        GMenu = -1;
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Without a command Esc would close the window at once: a key
        // pressed once too often while drawing. It asks first.
        nascondiERialza(nullptr);
        GMenu = -1;
        if (vantor::dialoghi().Domanda("Chiudere la finestra delle carpenterie?") == vantor::TRisposta::Si)
            reject();
        return;
    }
    // Both ways of Esc have returned by now, so QDialog, which would close the window on that key,
    // does not receive it.
    QDialog::keyPressEvent(e);
}

// Without a running command the events go on to the view, which treats them as its own. During a
// command the left and right presses become calls of Clic, in drawing coordinates.
bool TFormCarpent::eventFilter(QObject* o, QEvent* e)
{
    if (o == Vista->viewport() && GMenu > 0) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton || m->button() == Qt::RightButton) {
                Clic(PuntoDisegno(m->position().toPoint()), m->button() == Qt::RightButton);
                return true;
            }
        }
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint g = m->globalPosition().toPoint();
            // The event is not consumed, so the view also receives the move.
            Movimento(PuntoDisegno(m->position().toPoint()), &g);
        }
        // On a double click Qt sends the second press as MouseButtonDblClick; stopping it here
        // means that a double click gives one point and not two.
        if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) return true;
        // The right button ends selections and polylines, so no context menu may open on it while
        // a command runs.
        if (e->type() == QEvent::ContextMenu) return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace drawings
