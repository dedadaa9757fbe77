/*
 * Builds and runs a window for entering a building's structure: a plan view beside tabs of fields
 * and tables, with one combo that picks the storey. A button handler reads its fields inside
 * Esegui, passes the values to input_ or to the model, and reports with MostraEsito, so a thrown
 * error ends as a message. Changes come back through the model's OnModifica to
 * InputMovra1Modifica, which calls Aggiorna to refill the view, tables and fields from the model.
 * The model is therefore the one source of data and the widgets are a copy of it. What lies
 * outside the window, such as saving, 3D modelling and file names, is reached through the optional
 * callbacks in c_.
 */
#include "app/ui/input/UFormInputGrafico.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/ui/input/UDialogInputTravatura.h"
#include "app/ui/input/UDialogoConsolidamenti.h"
#include "app/ui/input/UDialogoRinforziNodi.h"
#include "app/ui/input/UDialogoTerrenoMuro.h"
#include "app/ui/input/UDialogoTipoSolaio.h"
#include "app/ui/input/UVistaPianta.h"
#include "femprep/ui/UFormStratiPerPlinti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

using movra::TTipoElementoPianta;

namespace {

std::string Testo(const QLineEdit* e) { return e->text().toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Eight significant digits without trailing zeros: 123456.789012 gives 123456.79 and 2100000 stays
// 2100000. That is more than a float holds exactly, so float values that must come back unchanged
// from a field go through NF instead.
QString N(double v) { return QString::number(v, 'g', 8); }
// One decimal, with halves going away from zero: 166.66666 becomes 1666.6666, then 1667, then
// 166.7. It serves table cells, which are not read back into the model.
double Arrotonda1(double v) { return std::round(v * 10) / 10; }
// The shortest text that reads back as the same float: a field shown and
// applied unchanged leaves the value as it was, without 0.85000002.
QString NF(float v)
{
    // to_chars writes no closing zero, so the length has to come from r.ptr. Thirty-two characters
    // are ample for the shortest form of a float. The handler of BtnImpostaFrp counts on this
    // exact round trip when it compares the fields with the stored record to find out whether
    // anything changed.
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return QString::fromLatin1(b, static_cast<int>(r.ptr - b));
}

// A read-only table with single-row selection and no sorting. Sorting has to stay off: several
// handlers turn the current row straight into a model number (row + 1, or the row itself for
// storeys), which holds while rows stay in the order in which AggiornaTabelle and AggiornaPiani
// wrote them.
QTableWidget* NuovaTabella(const QStringList& intestazioni, QWidget* parent)
{
    auto* t = new QTableWidget(0, static_cast<int>(intestazioni.size()), parent);
    t->setHorizontalHeaderLabels(intestazioni);
    t->verticalHeader()->setVisible(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setMinimumHeight(120);
    return t;
}

// Fills row r with fresh items, which the table owns and which replace the ones there before. The
// row must already exist, so callers use setRowCount or insertRow first. Each cell loses its
// editable flag here; AggiornaPiani gives it back to the cells that may be edited.
void Riga(QTableWidget* t, int r, const QStringList& celle)
{
    for (int c = 0; c < celle.size(); ++c) {
        auto* it = new QTableWidgetItem(celle[c]);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        t->setItem(r, c, it);
    }
}

// Adds a labelled edit to the form, and the form's widget becomes its owner. The start value is
// just text: nothing checks it until a handler reads it.
QLineEdit* Campo(QFormLayout* f, const QString& etichetta, const QString& valore = {})
{
    auto* e = new QLineEdit(valore);
    f->addRow(etichetta, e);
    return e;
}

// A panel: the input fields over the table of what exists.
QWidget* Pannello(QWidget* parent, QFormLayout*& form, QVBoxLayout*& colonna)
{
    // Both layouts go back to the caller through the reference parameters. The form is nested at
    // the top of the column, so whatever the caller later adds to colonna lands below the fields.
    auto* w = new QWidget(parent);
    colonna = new QVBoxLayout(w);
    form = new QFormLayout;
    colonna->addLayout(form);
    return w;
}

// The panel must be complete when it comes here, since a scroll area expects the widget's layout
// to be in place at setWidget. The area takes ownership of the panel and, being resizable,
// stretches it to the width of the tab.
QScrollArea* Scorrevole(QWidget* w)
{
    auto* s = new QScrollArea;
    s->setWidget(w);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    return s;
}

// Rebuilds the list and keeps the choice by position. Entries run from 1 upwards without gaps, so
// the position identifies the number: index 2 is section 3 before and after. If the old index is
// past the new end, the first entry stays selected, because adding to an empty combo selects it.
void RiempiSezioni(QComboBox* c, const nubrel::TInputMovra& m)
{
    const int prima = c->currentIndex();
    c->clear();
    for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t)
        c->addItem(QString::number(t) + " - " + Q(m.EditorTipologie.Tipologia(t).Nome), t);
    if (prima >= 0 && prima < c->count())
        c->setCurrentIndex(prima);
}

// The vector counts from 0 and slab types from 1, so the item data is i + 1: the type at index 0
// is listed and chosen as 1. The previous position is kept as in RiempiSezioni.
void RiempiTipiSolaio(QComboBox* c, const nubrel::TInputMovra& m)
{
    const int prima = c->currentIndex();
    c->clear();
    const auto& t = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    for (std::size_t i = 0; i < t.size(); ++i)
        c->addItem(QString::number(i + 1) + " - " + Q(t[i].Solaio.Nome), static_cast<int>(i + 1));
    if (prima >= 0 && prima < c->count())
        c->setCurrentIndex(prima);
}

// Gives the item's data, not its position. With nothing selected it gives 0, which is no valid
// number for sections and slab types, as these start at 1. In combos with fixed entries, such as
// ComboMetodo, 0 can also be a real choice.
int Scelta(const QComboBox* c) { return c->currentIndex() >= 0 ? c->currentData().toInt() : 0; }

// Selects by data. A value with no entry leaves the current choice as it is, rather than emptying
// the combo.
void ScegliDato(QComboBox* c, int valore)
{
    const int i = c->findData(valore);
    if (i >= 0)
        c->setCurrentIndex(i);
}

} // namespace

// input_ keeps working on the model that InputMovra1 owns, so the class must declare InputMovra1
// before input_: members are initialised in the order of declaration, whatever the order written
// here. The same order makes input_ go before the model at destruction.
TFormInputGrafico::TFormInputGrafico(TCollegamentiInputGrafico collegamenti, QWidget* parent)
    : QWidget(parent), InputMovra1(std::make_unique<nubrel::TInputMovra>()), c_(std::move(collegamenti)), input_(*InputMovra1)
{
    FormCreate();
}

// Defaulted here, where TInputMovra is a complete type, as unique_ptr needs to delete it.
TFormInputGrafico::~TFormInputGrafico() = default;

// Runs once, from the constructor. It subscribes to the model, sets the two dialog callbacks,
// builds the widgets, connects them and ends with the first Aggiorna. The refresh methods use
// widgets of all the panels without testing them for null, so none of them may run before the tabs
// are built.
void TFormInputGrafico::FormCreate()
{
    setWindowTitle("FormInputGrafico");
    setAcceptDrops(true);
    resize(1200, 780);

    auto& m = *InputMovra1;
    // The subscriptions capture this and are held by the model, which this form owns, so they do
    // not outlive the form. They route the model's events to the InputMovra1... methods below.
    m.OnModifica.Sottoscrivi([this](int32_t info, bool ultima) { InputMovra1Modifica(info, ultima); });
    m.OnSalva.Sottoscrivi([this] { InputMovra1Salva(); });
    m.OnModelTelai.Sottoscrivi([this] { InputMovra1ModelTelai(); });
    // The event has no return value: the answer goes back through ok. The strata column and truss
    // events do the same with usata and mod.
    m.OnVisRisultati.Sottoscrivi([this](int tipo, int id, bool& ok) { ok = InputMovra1VisRisultati(tipo, id); });
    m.OnAnnullaOpTemp.Sottoscrivi([this] { InputMovra1AnnullaOpTemp(); });
    m.OnAfterApriFile.Sottoscrivi([this](const std::string& n) { InputMovra1AfterApriFile(n); });
    m.OnTipologiaStratiEliminaColonna.Sottoscrivi([this](int codice, bool& usata) { InputMovra1TipologiaStratiEliminaColonna(codice, usata); });
    m.OnInputTravRet.Sottoscrivi([this](bool conv, nubrel::TTRV_Dati& d, bool& mod) { InputMovra1InputTravRet(conv, d, mod); });
    // The two unnamed floats of the event are not used: the springs are computed from the footing
    // type and the concrete, and the six results are written into k.
    m.OnCalcolaMollePlinti.Sottoscrivi([this](const vantor2::TTipologiaPlinti& t, const vantor2::TMaterCls& c, float,
                                              float, vantor::TArrayChk<float, 1, 6>& k) {
        InputMovra1CalcolaMollePlinti(t, c, k);
    });
    // Asks the user for the strata choices of the footing springs. nullopt means the dialog was
    // cancelled. InputMovra1CalcolaMollePlinti calls this and checks the answer before it is used.
    SceltaMollePlinti = [this](const vantor2::TDatiStrati& strati, const femprep::TScelteStratiPlinti& iniziali)
        -> std::optional<femprep::TScelteStratiPlinti> {
        femprep::TFormStratiPerPlinti d(this);
        d.Imposta(strati, iniziali);
        if (d.exec() != QDialog::Accepted)
            return std::nullopt;
        return d.Scelte();
    };
    // Lets the user edit a truss on a dialog's copy. t is overwritten when the dialog is accepted;
    // on cancel it stays as it was and false tells the caller so. InputMovra1InputTravRet hands
    // this function on to GestisciInputTravatura.
    EditorTravatura = [this](movra::TTravaturaEdit& t, const std::vector<int>& mappa) {
        std::vector<std::string> nomi;
        // Names are pushed in the order of mappa, so entry i of the dialog's list stands for
        // section mappa[i].
        for (int tipo : mappa)
            nomi.push_back(std::to_string(tipo) + " - " + InputMovra1->EditorTipologie.Tipologia(tipo).Nome);
        TDialogInputTravatura d(t, nomi, this);
        // 0 stands for no beam selected, in which case the dialog gets no span. The same idiom is
        // used by the two beam buttons of the Travi tab.
        const int num = Vista->TipoSelezionato() == TTipoElementoPianta::Trave ? Vista->NumSelezionato() : 0;
        if (num > 0) {
            const auto a = InputMovra1->GestioneAste.getAsta1(PianoCorrente(), num);
            const auto f1 = InputMovra1->FiliFissi.getFilo(a.Filo1), f2 = InputMovra1->FiliFissi.getFilo(a.Filo2);
            // The span is the plan distance between the beam's two fixed lines, in the cm of their
            // coordinates: lines at (0, 0) and (300, 400) give 500. The first operand is widened
            // to double so that the subtraction is not done in float.
            d.ImpostaLuceTrave(std::hypot(double(f2.X) - f1.X, double(f2.Y) - f1.Y));
        }
        if (d.exec() != QDialog::Accepted)
            return false;
        t = d.Travatura();
        return true;
    };
    m.setStratiValidi(true);
    m.setTipoInput(nubrel::TTipoInputMovra::Generico);

    AzioneUndo = new QAction("Annulla", this);
    AzioneUndo->setShortcut(QKeySequence::Undo);
    AzioneUndo->setToolTip("Annulla l'ultima operazione di input");
    // AggiornaAzioni runs whether or not the step succeeded, so the two actions match what the
    // model can still undo or repeat even after a failure.
    connect(AzioneUndo, &QAction::triggered, this, [this] { Esegui([this] { InputMovra1->Annulla(); }); AggiornaAzioni(); });
    AzioneRedo = new QAction("Ripeti", this);
    AzioneRedo->setShortcut(QKeySequence::Redo);
    AzioneRedo->setToolTip("Ripete l'operazione annullata");
    connect(AzioneRedo, &QAction::triggered, this, [this] { Esegui([this] { InputMovra1->Ripeti(); }); AggiornaAzioni(); });

    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(4, 4, 4, 4);
    Barra = new QToolBar(this);
    Barra->addWidget(new QLabel("Piano: "));
    ComboPiano = new QComboBox;
    ComboPiano->setMinimumWidth(180);
    Barra->addWidget(ComboPiano);
    Barra->addSeparator();
    AzioneAdatta = Barra->addAction("Adatta alla finestra");
    Barra->addAction(AzioneUndo);
    Barra->addAction(AzioneRedo);
    Barra->addSeparator();
    AzioneEliminaSelezione = Barra->addAction("Elimina elemento selezionato");
    Barra->addSeparator();
    AzioneRisultati = Barra->addAction("Visualizza risultati");
    AzioneRisultati->setCheckable(true);
    AzioneRisultati->setToolTip("Visualizza i risultati di verifica dell'elemento indicato sulla pianta");
    radice->addWidget(Barra);

    auto* divisore = new QSplitter(Qt::Horizontal, this);
    auto* sinistra = new QSplitter(Qt::Vertical);
    Vista = new TVistaPianta;
    // The view borrows the model. The model is a member and the view a child widget, and members
    // are destroyed before child widgets, so the view's destructor must not count on the model.
    Vista->setModello(InputMovra1.get());
    sinistra->addWidget(Vista);
    auto* gruppoSel = new QGroupBox("Elemento selezionato");
    auto* ls = new QVBoxLayout(gruppoSel);
    DatiSelezione = new QLabel;
    DatiSelezione->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DatiSelezione->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    DatiSelezione->setMinimumHeight(110);
    ls->addWidget(DatiSelezione);
    sinistra->addWidget(gruppoSel);
    sinistra->setStretchFactor(0, 4);
    sinistra->setStretchFactor(1, 1);
    divisore->addWidget(sinistra);

    Pannelli = new QTabWidget;
    // The order of the tabs matters: FiloCliccato recognises the panels by index, 2 for columns, 3
    // for beams, 4 for walls, 5 for slabs, 6 for loads. A tab inserted before these, or a swap,
    // needs the same change there.
    Pannelli->addTab(Scorrevole(CreaPannelloPiani()), "Piani");
    Pannelli->addTab(Scorrevole(CreaPannelloFili()), "Fili fissi");
    Pannelli->addTab(Scorrevole(CreaPannelloPilastri()), "Pilastri");
    Pannelli->addTab(Scorrevole(CreaPannelloTravi()), "Travi");
    Pannelli->addTab(Scorrevole(CreaPannelloMuri()), "Muri");
    Pannelli->addTab(Scorrevole(CreaPannelloSolai()), "Solai");
    Pannelli->addTab(Scorrevole(CreaPannelloCarichi()), "Carichi");
    Pannelli->addTab(Scorrevole(CreaPannelloMateriali()), "Materiali");
    Pannelli->addTab(Scorrevole(CreaPannelloSezioni()), "Sezioni");
    Pannelli->addTab(Scorrevole(CreaPannelloDatiGenerali()), "Dati generali");
    divisore->addWidget(Pannelli);
    divisore->setStretchFactor(0, 3);
    divisore->setStretchFactor(1, 2);
    radice->addWidget(divisore, 1);

    Messaggio = new QLabel;
    Messaggio->setWordWrap(true);
    radice->addWidget(Messaggio);

    // The guard skips the signals that AggiornaPiani causes while it clears and refills the combo.
    // Without it the view and tables would be redrawn for storeys the user did not choose, and
    // with the list half built.
    connect(ComboPiano, &QComboBox::currentIndexChanged, this, [this](int) {
        if (aggiornando_)
            return;
        Vista->setPiano(PianoCorrente());
        AggiornaTabelle();
    });
    connect(AzioneAdatta, &QAction::triggered, Vista, &TVistaPianta::AdattaVista);
    // Type, number and storey are read before the deletion, because the model's change refreshes
    // the view and the selection may no longer be the element being deleted.
    connect(AzioneEliminaSelezione, &QAction::triggered, this, [this] {
        const auto tipo = Vista->TipoSelezionato();
        const int num = Vista->NumSelezionato(), piano = PianoCorrente();
        if (Esegui([&] { input_.EliminaElemento(tipo, piano, num); }))
            MostraEsito("Elemento eliminato");
    });
    // Switching the mode on shows a hint, and switching it off clears the message line. The style
    // is reset first, as an earlier result or error may have left it green or red.
    connect(AzioneRisultati, &QAction::toggled, this, [this](bool giu) {
        Messaggio->setStyleSheet(QString());
        Messaggio->setText(giu ? QStringLiteral("Indicare un elemento per visualizzare i risultati di verifica")
                               : QString());
    });
    // The description is updated on each change of selection. With the results mode on, the same
    // click also asks for the element's check results.
    connect(Vista, &TVistaPianta::selezioneCambiata, this, [this](int, int) {
        AggiornaSelezione();
        if (AzioneRisultati->isChecked())
            RichiediRisultatiSelezione();
    });
    connect(Vista, &TVistaPianta::filoCliccato, this, [this](int f) { FiloCliccato(f); });

    // Last on purpose: it reads and fills widgets of the toolbar, the view and all ten tabs.
    Aggiorna();
}

// ---------------------------------------------------------------- panels

QWidget* TFormInputGrafico::CreaPannelloPiani()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    EditNomePiano = Campo(f, "Nome del nuovo piano");
    EditAltezzaPiano = Campo(f, "Altezza [cm]", "300");
    BtnAggiungiPiano = new QPushButton("Aggiungi piano");
    f->addRow(BtnAggiungiPiano);
    TabellaPiani = NuovaTabella({"Piano", "Nome", "Altezza [cm]", "Quota [cm]"}, w);
    // Replaces the NoEditTriggers set by NuovaTabella. The triggers alone do not open a cell; it
    // also needs the editable flag, which Riga removes and AggiornaPiani restores for name and
    // height.
    TabellaPiani->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    v->addWidget(new QLabel("Nome e altezza si modificano nella tabella (doppio clic)."));
    v->addWidget(TabellaPiani, 1);
    connect(BtnAggiungiPiano, &QPushButton::clicked, this, [this] {
        int piano = 0;
        if (Esegui([&] {
                // An empty name is replaced by the next storey's number: with NumPiani at 3 the
                // new storey is called Piano 4.
                std::string nome = Testo(EditNomePiano);
                if (nome.empty())
                    nome = "Piano " + std::to_string(InputMovra1->DatiGenModello.StrutturaDatiGenerali.NumPiani + 1);
                piano = input_.AggiungiPiano(nome, movra::LeggiNumero(Testo(EditAltezzaPiano), "altezza del piano"));
            })) {
            // setPianoCorrente finds the new storey if the refresh started by the model's change
            // has already listed it; otherwise the choice stays where it was. The name field is
            // cleared on success only, so a refused entry can be corrected.
            EditNomePiano->clear();
            setPianoCorrente(piano);
            MostraEsito("Inserito il piano " + QString::number(piano));
        }
    });
    connect(TabellaPiani, &QTableWidget::cellChanged, this, [this](int r, int c) { CellaPianoModificata(r, c); });
    return w;
}

// Handles an edit in the storey table. Columns 1 and 2 are name and height; the level in column 3
// is worked out by the model. The flag filters out the changes made by AggiornaPiani itself, which
// would otherwise come back as user edits.
void TFormInputGrafico::CellaPianoModificata(int riga, int colonna)
{
    if (aggiornando_ || (colonna != 1 && colonna != 2))
        return;
    // Row and storey number coincide, since AggiornaPiani writes storey s in row s. Row 0 is the
    // base, which cannot be edited.
    const int piano = riga;
    if (piano < 1)
        return;
    // Name and height are copied because ModificaPiano takes both at once: the edited cell
    // replaces one of them and the other goes back with its present value. Copies also keep the
    // arguments apart from the record being changed.
    const auto& p = InputMovra1->DatiGenModello.StrutturaDatiGenerali.Piani[piano];
    std::string nome = p.Nome;
    double altezza = p.Altezza;
    const bool ok = Esegui([&] {
        const std::string t = TabellaPiani->item(riga, colonna)->text().toStdString();
        if (colonna == 1)
            nome = t;
        else
            altezza = movra::LeggiNumero(t, "altezza del piano");
        input_.ModificaPiano(piano, nome, altezza);
    });
    // Rewriting the table from the model removes the refused text from the cell. The combo is
    // rebuilt as well, but with the same storey selected, so the view needs no update.
    if (!ok)
        AggiornaPiani(); // the refused value goes back to the model's
    else
        MostraEsito("Modificato il piano " + QString::number(piano));
}

QWidget* TFormInputGrafico::CreaPannelloFili()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    EditXFilo = Campo(f, "X [cm]", "0");
    EditYFilo = Campo(f, "Y [cm]", "0");
    auto* pulsanti = new QHBoxLayout;
    BtnAggiungiFilo = new QPushButton("Aggiungi filo fisso");
    BtnEliminaFilo = new QPushButton("Elimina filo selezionato");
    pulsanti->addWidget(BtnAggiungiFilo);
    pulsanti->addWidget(BtnEliminaFilo);
    f->addRow(pulsanti);
    TabellaFili = NuovaTabella({"Filo", "X [cm]", "Y [cm]"}, w);
    v->addWidget(TabellaFili, 1);
    // The fields are read inside Esegui, so an exception from the reading is shown as a message
    // and the model is not called. The other insert buttons work in the same way. X and Y keep
    // their text after the insertion.
    connect(BtnAggiungiFilo, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] { n = input_.AggiungiFiloFisso(movra::LeggiNumero(Testo(EditXFilo), "X"), movra::LeggiNumero(Testo(EditYFilo), "Y")); }))
            MostraEsito("Inserito il filo fisso " + QString::number(n));
    });
    connect(BtnEliminaFilo, &QPushButton::clicked, this, [this] {
        // The table lists fixed line f in row f - 1, hence r + 1 below. The row is kept in r
        // because the table is refilled after the deletion, and the message still has to name the
        // line that was removed.
        const int r = TabellaFili->currentRow();
        if (r < 0) {
            MostraErrore("Selezionare nella tabella il filo fisso da eliminare");
            return;
        }
        if (Esegui([&] { input_.EliminaFiloFisso(r + 1); }))
            MostraEsito("Eliminato il filo fisso " + QString::number(r + 1));
    });
    return w;
}

// A column needs a single fixed line, typed or clicked on the plan, plus the current storey and a
// section. The text on the panel states the rule: it spans from the storey below up to the current
// one.
QWidget* TFormInputGrafico::CreaPannelloPilastri()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    f->addRow(new QLabel("Il pilastro va dal piano inferiore al piano corrente.\nClic su un filo della pianta per sceglierlo."));
    EditFiloPilastro = Campo(f, "Filo fisso");
    ComboSezionePilastro = new QComboBox;
    f->addRow("Sezione", ComboSezionePilastro);
    BtnInserisciPilastro = new QPushButton("Inserisci pilastro");
    f->addRow(BtnInserisciPilastro);
    BtnRinforziNodi = new QPushButton("Rinforzi dei nodi…");
    BtnRinforziNodi->setToolTip("Nastri e piastre in acciaio dei nodi trave-pilastro esistenti");
    f->addRow(BtnRinforziNodi);
    // The dialog works on the model itself, not on a copy, so the return value of exec is of no
    // use here: the window is refreshed whenever the dialog reports a change, however it was
    // closed.
    connect(BtnRinforziNodi, &QPushButton::clicked, this, [this] {
        TDialogoRinforziNodi d(input_.Modello(), this);
        d.exec();
        if (d.ModelloModificato())
            Aggiorna();
    });
    TabellaPilastri = NuovaTabella({"Asta", "Filo", "Sezione", "Altezza [cm]"}, w);
    v->addWidget(TabellaPilastri, 1);
    connect(BtnInserisciPilastro, &QPushButton::clicked, this, [this] {
        int n = 0;
        // With no sections in the model Scelta gives 0, and it is then up to InserisciPilastro to
        // deal with it. The line field is cleared after success, ready for the next click on the
        // plan.
        if (Esegui([&] {
                n = input_.InserisciPilastro(movra::LeggiIntero(Testo(EditFiloPilastro), "filo fisso"), PianoCorrente(),
                                             Scelta(ComboSezionePilastro));
            })) {
            EditFiloPilastro->clear();
            MostraEsito("Inserito il pilastro (asta " + QString::number(n) + ")");
        }
    });
    return w;
}

// Two different targets share this panel: the insert button works from the two line fields, while
// the load and truss buttons act on the beam selected in the plan view. The current row of the
// table plays no part in either.
QWidget* TFormInputGrafico::CreaPannelloTravi()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    f->addRow(new QLabel("Trave del piano corrente tra due fili fissi.\nClic sui due fili della pianta per sceglierli."));
    EditFilo1Trave = Campo(f, "Filo iniziale");
    EditFilo2Trave = Campo(f, "Filo finale");
    ComboSezioneTrave = new QComboBox;
    f->addRow("Sezione", ComboSezioneTrave);
    BtnInserisciTrave = new QPushButton("Inserisci trave");
    f->addRow(BtnInserisciTrave);
    // The item data is the action number handed to CaricoRipartitoAsta, and it does not follow the
    // position: the second entry passes 14 and the third 2.
    ComboAzioneTrave = new QComboBox;
    ComboAzioneTrave->addItem("Permanente strutturale G1", 1);
    ComboAzioneTrave->addItem("Permanente non strutturale G2", 14);
    ComboAzioneTrave->addItem("Variabile Q", 2);
    f->addRow("Carico sulla trave selezionata", ComboAzioneTrave);
    EditCaricoTrave = Campo(f, "Valore [daN/m], verso il basso", "0");
    BtnCaricoTrave = new QPushButton("Assegna il carico alla trave selezionata");
    f->addRow(BtnCaricoTrave);
    BtnTravatura = new QPushButton("Travatura reticolare della trave selezionata...");
    f->addRow(BtnTravatura);
    TabellaTravi = NuovaTabella({"Asta", "Fili", "Sezione", "G2 [daN/m]", "Q [daN/m]"}, w);
    v->addWidget(TabellaTravi, 1);
    connect(BtnInserisciTrave, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] {
                n = input_.InserisciTrave(movra::LeggiIntero(Testo(EditFilo1Trave), "filo iniziale"),
                                          movra::LeggiIntero(Testo(EditFilo2Trave), "filo finale"), PianoCorrente(),
                                          Scelta(ComboSezioneTrave));
            })) {
            EditFilo1Trave->clear();
            EditFilo2Trave->clear();
            MostraEsito("Inserita la trave (asta " + QString::number(n) + ")");
        }
    });
    connect(BtnTravatura, &QPushButton::clicked, this, [this] {
        const int num = Vista->TipoSelezionato() == TTipoElementoPianta::Trave ? Vista->NumSelezionato() : 0;
        if (num == 0) {
            MostraErrore("Selezionare nella pianta la trave");
            return;
        }
        // Storey and number are fixed here and used for both steps below. The conversion changes
        // the model and so refreshes the window, after which the selection in the view is not to
        // be relied on.
        const int piano = PianoCorrente();
        // A beam that is not yet a truss is converted first, after a question. Refusing, or an
        // error in the conversion, ends the handler before the editor opens. The conversion and
        // the edit are two separate operations on the model.
        if (InputMovra1->GestioneAste.getAsta1(piano, num).SottoTipo != nubrel::TTipoElementoAsta::Travatura) {
            if (vantor::dialoghi().Domanda("La trave selezionata non è una travatura reticolare: trasformarla?") != vantor::TRisposta::Si)
                return;
            if (!Esegui([&] { input_.ImpostaTravaturaReticolare(piano, num); }))
                return;
        }
        // ModificaTravatura is expected to come back to this form through the OnInputTravRet
        // event, whose handler opens the truss dialog by way of EditorTravatura.
        if (Esegui([&] { InputMovra1->ModificaTravatura(piano, num, false); }))
            MostraEsito("Travatura reticolare aggiornata");
    });
    // The value is entered as positive downwards. AggiornaTabelle turns the sign of the stored
    // global z loads so that the table reads in the same sense as this field.
    connect(BtnCaricoTrave, &QPushButton::clicked, this, [this] {
        const int num = Vista->TipoSelezionato() == TTipoElementoPianta::Trave ? Vista->NumSelezionato() : 0;
        if (num == 0) {
            MostraErrore("Selezionare nella pianta la trave da caricare");
            return;
        }
        if (Esegui([&] {
                input_.CaricoRipartitoAsta(PianoCorrente(), num, Scelta(ComboAzioneTrave),
                                           movra::LeggiNumero(Testo(EditCaricoTrave), "carico"));
            }))
            MostraEsito("Carico assegnato alla trave (asta " + QString::number(num) + ")");
    });
    return w;
}

// Walls are placed between two fixed lines like beams, with a thickness and a material. The button
// under the table works on the row selected there, unlike the beam buttons, which follow the
// selection on the plan.
QWidget* TFormInputGrafico::CreaPannelloMuri()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    f->addRow(new QLabel("Muro del piano corrente tra due fili fissi."));
    EditFilo1Muro = Campo(f, "Filo iniziale");
    EditFilo2Muro = Campo(f, "Filo finale");
    EditSpessoreMuro = Campo(f, "Spessore [cm]", "30");
    // The data is the material kind stored with the wall, not the position in the list. The wall
    // table in AggiornaTabelle tests for the same 4 to write Muratura.
    ComboMaterialeMuro = new QComboBox;
    ComboMaterialeMuro->addItem("Calcestruzzo", 0);
    ComboMaterialeMuro->addItem("Muratura", 4);
    f->addRow("Materiale", ComboMaterialeMuro);
    SpinNumMatMuro = new QSpinBox;
    SpinNumMatMuro->setRange(1, 10);
    f->addRow("Numero del materiale", SpinNumMatMuro);
    BtnInserisciMuro = new QPushButton("Inserisci muro");
    f->addRow(BtnInserisciMuro);
    TabellaMuri = NuovaTabella({"Muro", "Fili", "Spessore [cm]", "Altezza [cm]", "Materiale"}, w);
    v->addWidget(TabellaMuri, 1);
    BtnTerrenoMuro = new QPushButton("Terreno contro il muro selezionato (pressioni, spinte, dati di calcolo)...");
    v->addWidget(BtnTerrenoMuro);
    connect(BtnTerrenoMuro, &QPushButton::clicked, this, [this] {
        // Wall n is in row n - 1, so no selection (-1) gives 0 and fails the test below. The upper
        // bound is checked against the model for the current storey, because the number is used to
        // fetch the wall.
        const int num = TabellaMuri->currentRow() + 1;
        const int piano = PianoCorrente();
        if (num < 1 || num > InputMovra1->Muri.numElementi(piano)) {
            MostraEsito("Selezionare un muro nella tabella");
            return;
        }
        // A copy, which stays good while the dialog is open and the model changes.
        const nubrel::TMur w = InputMovra1->Muri.getMuro(num, piano);
        TDialogoTerrenoMuro dlg(movra::LeggiTerrenoMuro(w), InputMovra1->ColonneStratigrafiche->caricaListaNomiColonne(),
                                "Terreno contro il muro " + QString::number(num) + " (fili " +
                                    QString::number(w.Filo1) + " - " + QString::number(w.Filo2) + ")",
                                this);
        // Accepting data that the model refuses opens the same dialog again after the error
        // message, with the user's entries still in it. The loop ends when the data is taken or
        // the dialog is cancelled.
        while (dlg.exec() == QDialog::Accepted)
            if (Esegui([&] { input_.ImpostaTerrenoMuro(piano, num, dlg.Dati()); })) {
                MostraEsito("Dati del terreno assegnati al muro " + QString::number(num));
                break;
            }
    });
    connect(BtnInserisciMuro, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] {
                n = input_.InserisciMuro(movra::LeggiIntero(Testo(EditFilo1Muro), "filo iniziale"),
                                         movra::LeggiIntero(Testo(EditFilo2Muro), "filo finale"), PianoCorrente(),
                                         movra::LeggiNumero(Testo(EditSpessoreMuro), "spessore"),
                                         Scelta(ComboMaterialeMuro), SpinNumMatMuro->value());
            })) {
            EditFilo1Muro->clear();
            EditFilo2Muro->clear();
            MostraEsito("Inserito il muro " + QString::number(n));
        }
    });
    return w;
}

// The upper part places slabs on the current storey; the group below keeps the list of slab types,
// which belongs to the whole model. A type added there appears in the combos of this panel and of
// the loads panel at the next AggiornaTabelle.
QWidget* TFormInputGrafico::CreaPannelloSolai()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    f->addRow(new QLabel("Solaio del piano corrente: fili fissi del contorno in ordine\n(es. 1-2-5-4) o clic sui fili della pianta."));
    EditFiliSolaio = Campo(f, "Fili del contorno");
    ComboTipoSolaio = new QComboBox;
    f->addRow("Tipo di solaio", ComboTipoSolaio);
    CheckPlatea = new QCheckBox("Platea o piastra");
    f->addRow(CheckPlatea);
    BtnInserisciSolaio = new QPushButton("Inserisci solaio");
    f->addRow(BtnInserisciSolaio);
    TabellaSolai = NuovaTabella({"Solaio", "Fili", "Tipo", "Spessore [cm]", "Area [m²]"}, w);
    v->addWidget(TabellaSolai, 1);

    auto* gt = new QGroupBox("Tipi di solaio");
    auto* ft = new QFormLayout(gt);
    EditNomeTipoSolaio = Campo(ft, "Nome");
    EditSpessoreTipoSolaio = Campo(ft, "Spessore [cm]", "24");
    EditPesoTipoSolaio = Campo(ft, "Peso proprio G1 [daN/m²]", "300");
    EditG2TipoSolaio = Campo(ft, "Permanente G2 [daN/m²]", "200");
    EditQTipoSolaio = Campo(ft, "Variabile Q [daN/m²]", "200");
    SpinClsTipoSolaio = new QSpinBox;
    SpinClsTipoSolaio->setRange(1, 10);
    ft->addRow("Calcestruzzo numero", SpinClsTipoSolaio);
    BtnAggiungiTipoSolaio = new QPushButton("Aggiungi tipo di solaio");
    ft->addRow(BtnAggiungiTipoSolaio);
    TabellaTipiSolaio = NuovaTabella({"Tipo", "Nome", "Spessore [cm]", "G1", "G2", "Q [daN/m²]"}, gt);
    ft->addRow(TabellaTipiSolaio);
    BtnDatiTipoSolaio = new QPushButton("Dati del tipo selezionato (nervatura, travetti, tralicci, esistente)...");
    ft->addRow(BtnDatiTipoSolaio);
    v->addWidget(gt);

    connect(BtnInserisciSolaio, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] {
                // The outline is typed or built by clicks as line numbers joined by hyphens, and
                // their order is the order of the corners: 1-2-5-4 goes round a rectangle, while
                // 1-2-4-5 could cross itself.
                n = input_.InserisciSolaio(movra::LeggiElencoInteri(Testo(EditFiliSolaio), "fili del contorno"), PianoCorrente(),
                                           Scelta(ComboTipoSolaio), CheckPlatea->isChecked());
            })) {
            EditFiliSolaio->clear();
            MostraEsito((CheckPlatea->isChecked() ? "Inserita la platea " : "Inserito il solaio ") + QString::number(n));
        }
    });
    connect(BtnDatiTipoSolaio, &QPushButton::clicked, this, [this] {
        // The row is taken before the dialog opens and checked at both ends: -1 for no selection,
        // and the size of the vector. Type number riga + 1 is used for the write because types
        // count from 1.
        const int riga = TabellaTipiSolaio->currentRow();
        const auto& tipi = InputMovra1->DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
        if (riga < 0 || riga >= static_cast<int>(tipi.size())) {
            MostraEsito("Selezionare un tipo di solaio nella tabella");
            return;
        }
        // The dialog starts from the stored type and the result is written back whole through
        // ModificaTipoSolaio. Cancelling leaves the model unchanged.
        TDialogoTipoSolaio dlg(tipi[static_cast<std::size_t>(riga)], this);
        if (dlg.exec() != QDialog::Accepted)
            return;
        if (Esegui([&] { input_.ModificaTipoSolaio(riga + 1, dlg.Tipo()); }))
            MostraEsito("Modificato il tipo di solaio " + QString::number(riga + 1));
    });
    connect(BtnAggiungiTipoSolaio, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] {
                // The record is built completely before the model sees it, so an unreadable number
                // leaves no half-made type behind. NumMatAcc and DestUso have no field in this
                // group and start at 1.
                nubrel::TTipoSolaio t;
                t.Solaio.Nome = Testo(EditNomeTipoSolaio);
                t.Solaio.Spessore = static_cast<float>(movra::LeggiNumero(Testo(EditSpessoreTipoSolaio), "spessore"));
                t.Solaio.PesoProprio = static_cast<float>(movra::LeggiNumero(Testo(EditPesoTipoSolaio), "peso proprio"));
                t.Solaio.NumMatCls = static_cast<uint8_t>(SpinClsTipoSolaio->value());
                t.Solaio.NumMatAcc = 1;
                t.G2 = static_cast<float>(movra::LeggiNumero(Testo(EditG2TipoSolaio), "G2"));
                t.Q = static_cast<float>(movra::LeggiNumero(Testo(EditQTipoSolaio), "Q"));
                t.DestUso = 1;
                n = input_.AggiungiTipoSolaio(t);
            })) {
            EditNomeTipoSolaio->clear();
            MostraEsito("Inserito il tipo di solaio " + QString::number(n));
        }
    });
    return w;
}

// Two independent entries: the slab strip carried by a beam, given by its lines and the span on
// each side, and a force on a node. The table lists the strips only.
QWidget* TFormInputGrafico::CreaPannelloCarichi()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    f->addRow(new QLabel("Campo di solaio portato dalla trave tra due fili fissi del piano corrente.\n"
                         "I carichi ripartiti sulle travi si assegnano nel pannello Travi."));
    EditFilo1Carico = Campo(f, "Filo iniziale");
    EditFilo2Carico = Campo(f, "Filo finale");
    ComboTipoSolaioCarico = new QComboBox;
    f->addRow("Tipo di solaio", ComboTipoSolaioCarico);
    EditLuceSx = Campo(f, "Luce a sinistra [cm]", "0");
    EditLuceDx = Campo(f, "Luce a destra [cm]", "0");
    BtnInserisciCarico = new QPushButton("Inserisci carico di solaio");
    f->addRow(BtnInserisciCarico);
    TabellaCarichi = NuovaTabella({"Carico", "Fili", "Tipo di solaio", "Luce sx [cm]", "Luce dx [cm]"}, w);
    v->addWidget(TabellaCarichi, 1);

    auto* gn = new QGroupBox("Forza nodale di un'azione utente (nodo del piano corrente)");
    auto* fn = new QFormLayout(gn);
    EditNodoCarico = Campo(fn, "Nodo");
    EditAzioneCarico = Campo(fn, "Azione utente", "1");
    EditFx = Campo(fn, "Fx [daN]", "0");
    EditFy = Campo(fn, "Fy [daN]", "0");
    EditFz = Campo(fn, "Fz [daN]", "0");
    BtnCaricoNodale = new QPushButton("Assegna la forza al nodo");
    fn->addRow(BtnCaricoNodale);
    v->addWidget(gn);
    connect(BtnCaricoNodale, &QPushButton::clicked, this, [this] {
        if (Esegui([&] {
                // The node number is taken together with the current storey. A click on a fixed
                // line while this tab is open fills the node field as well as the line fields.
                input_.CaricoNodale(PianoCorrente(), movra::LeggiIntero(Testo(EditNodoCarico), "nodo"),
                                    movra::LeggiIntero(Testo(EditAzioneCarico), "azione utente"),
                                    movra::LeggiNumero(Testo(EditFx), "Fx"), movra::LeggiNumero(Testo(EditFy), "Fy"),
                                    movra::LeggiNumero(Testo(EditFz), "Fz"));
            }))
            MostraEsito("Forza assegnata al nodo " + EditNodoCarico->text());
    });
    connect(BtnInserisciCarico, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] {
                n = input_.InserisciCaricoSolaio(movra::LeggiIntero(Testo(EditFilo1Carico), "filo iniziale"),
                                                 movra::LeggiIntero(Testo(EditFilo2Carico), "filo finale"), PianoCorrente(),
                                                 Scelta(ComboTipoSolaioCarico), movra::LeggiNumero(Testo(EditLuceSx), "luce a sinistra"),
                                                 movra::LeggiNumero(Testo(EditLuceDx), "luce a destra"));
            })) {
            EditFilo1Carico->clear();
            EditFilo2Carico->clear();
            MostraEsito("Inserito il carico " + QString::number(n));
        }
    });
    return w;
}

namespace {
const char* const TestoMaterialeEsistente =
    "Materiale di un edificio esistente, con caratteristiche ricavate da prove: il progetto delle armature di pareti "
    "e platee con questo materiale non applica i minimi d'armatura e di interasse della norma (restano i limiti "
    "delle preferenze)";
const char* const TestoFattoreConfidenza =
    "Fattore di confidenza del livello di conoscenza raggiunto: 1.35 LC1, 1.20 LC2, 1.00 LC3";
const char* const TestoResistenzaMedia =
    "Resistenza media ricavata dalle prove: la valutazione usa fm/FC, e fm/(FC·γ) per i meccanismi fragili. "
    "0: la resistenza del materiale è già stata inserita come fm/FC";
const char* const TestoAcciaioLegnoEsistente =
    "Materiale di un edificio esistente, con caratteristiche ricavate da prove: nella valutazione le verifiche delle "
    "aste usano fm/FC per i meccanismi duttili e fm/(FC·γM) per quelli fragili";
const char* const TestoImpostaCls =
    "Imposta fck e Rck. Ec, G, fctm, fctk,0.05, εc2, εcu e il nome seguono la classe solo se avevano ancora i valori "
    "della classe precedente: i valori inseriti (un Ec misurato, un nome), γc, αcc, ν, il peso e αt restano; "
    "fcd = αcc·fck/γc";
} // namespace

// Five groups of materials share one pattern: a number picks the record,
// MostraMaterialiSelezionati copies it from the model into the fields, and the group's button
// writes the fields back. Text typed but not yet set is replaced at the next refresh or change of
// number, so a handler must take what it needs from the fields before it changes the model.
QWidget* TFormInputGrafico::CreaPannelloMateriali()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    auto* gc = new QGroupBox("Calcestruzzi");
    auto* fc = new QFormLayout(gc);
    SpinNumCls = new QSpinBox;
    // The range comes before the connection made further down. Raising the minimum to 1 moves the
    // value from 0 to 1 and emits valueChanged; with the slot already connected,
    // MostraMaterialiSelezionati would run while later groups of this panel have no widgets yet.
    SpinNumCls->setRange(1, 10);
    fc->addRow("Numero", SpinNumCls);
    // Concrete classes are named in MPa (N/mm²); the program keeps daN/cm².
    EditFck = Campo(fc, "fck [MPa = N/mm²]", "25");
    EditRck = Campo(fc, "Rck [MPa = N/mm²]", "30");
    // An existing building's concrete: the wall and raft designs with it
    // keep the code's bar minima waived.
    CheckClsEsistente = new QCheckBox("Esistente (caratteristiche da prove)");
    CheckClsEsistente->setToolTip(TestoMaterialeEsistente);
    fc->addRow(CheckClsEsistente);
    EditFCCls = Campo(fc, "FC fattore di confidenza [-]", "1");
    EditFCCls->setToolTip(TestoFattoreConfidenza);
    EditFcm = Campo(fc, "fcm media delle prove [MPa = N/mm²]", "0");
    EditFcm->setToolTip(TestoResistenzaMedia);
    BtnImpostaCls = new QPushButton("Imposta calcestruzzo");
    BtnImpostaCls->setToolTip(TestoImpostaCls);
    fc->addRow(BtnImpostaCls);
    TabellaCls = NuovaTabella({"N.", "Nome", "fck [daN/cm²]", "Ec [daN/cm²]"}, gc);
    fc->addRow(TabellaCls);
    v->addWidget(gc);

    auto* ga = new QGroupBox("Acciai per armature");
    auto* fa = new QFormLayout(ga);
    SpinNumAcciaio = new QSpinBox;
    SpinNumAcciaio->setRange(1, 10);
    fa->addRow("Numero", SpinNumAcciaio);
    EditNomeAcciaio = Campo(fa, "Nome", "B450C");
    EditFyk = Campo(fa, "fyk [daN/cm²]", "4500");
    EditFtk = Campo(fa, "ftk [daN/cm²]", "5400");
    EditEs = Campo(fa, "Es [daN/cm²]", "2100000");
    EditGammaS = Campo(fa, "γs [-]", "1.15");
    CheckAcciaioEsistente = new QCheckBox("Esistente (caratteristiche da prove)");
    CheckAcciaioEsistente->setToolTip(TestoMaterialeEsistente);
    fa->addRow(CheckAcciaioEsistente);
    EditFCAcciaio = Campo(fa, "FC fattore di confidenza [-]", "1");
    EditFCAcciaio->setToolTip(TestoFattoreConfidenza);
    EditFym = Campo(fa, "fym media delle prove [daN/cm²]", "0");
    EditFym->setToolTip(TestoResistenzaMedia);
    BtnImpostaAcciaio = new QPushButton("Imposta acciaio");
    fa->addRow(BtnImpostaAcciaio);
    TabellaAcciai = NuovaTabella({"N.", "Nome", "fyk [daN/cm²]", "Es [daN/cm²]"}, ga);
    fa->addRow(TabellaAcciai);
    v->addWidget(ga);

    // Structural steels and timbers of an existing building: the record
    // of the assessment alone; their strengths are the archive's.
    auto gruppoEsistente = [&](const QString& titolo, vantor2::TTipoMateriale tipo, const QString& media,
                               const QString& imposta, TCampiMaterialeEsistente& c) {
        // Builds one group and stores its widgets in c, which is CampiCarpenteria or CampiLegno.
        // The two groups differ in the material kind and the labels; MostraMaterialiSelezionati
        // fills both in one loop.
        auto* g = new QGroupBox(titolo);
        auto* fg = new QFormLayout(g);
        c.Numero = new QSpinBox;
        c.Numero->setRange(1, vantor2::NumMaterialiPerTipo);
        fg->addRow("Numero", c.Numero);
        // A label, not a field: name and strength are shown from the archive and cannot be changed
        // here.
        c.Nome = new QLabel;
        fg->addRow("Nome", c.Nome);
        c.Esistente = new QCheckBox("Esistente (caratteristiche da prove)");
        c.Esistente->setToolTip(TestoAcciaioLegnoEsistente);
        fg->addRow(c.Esistente);
        c.FC = Campo(fg, "FC fattore di confidenza [-]", "1");
        c.FC->setToolTip(TestoFattoreConfidenza);
        c.fm = Campo(fg, media, "0");
        c.fm->setToolTip(TestoResistenzaMedia);
        c.Imposta = new QPushButton(imposta);
        fg->addRow(c.Imposta);
        v->addWidget(g);
        connect(c.Numero, qOverload<int>(&QSpinBox::valueChanged), this, [this] { MostraMaterialiSelezionati(); });
        // The capture by reference is sound because c refers to a member of the form, which
        // outlives this function. The same goes for the handler of c.Imposta below.
        auto abilita = [&c] {
            c.FC->setEnabled(c.Esistente->isChecked());
            c.fm->setEnabled(c.Esistente->isChecked());
        };
        connect(c.Esistente, &QCheckBox::toggled, this, abilita);
        // toggled is emitted on a change only, so the starting state, unticked with both fields
        // disabled, has to be set by hand.
        abilita();
        connect(c.Imposta, &QPushButton::clicked, this, [this, tipo, &c] {
            const int n = c.Numero->value();
            std::string avviso;
            if (Esegui([&] {
                    // A new material keeps the FC and fm it had, so that
                    // ticking it again finds them.
                    vantor2::TMaterialeEsistente e = InputMovra1->EditorMateriali.MaterialeEsistente(tipo, n);
                    // With the box unticked the two fields are not read at all, so whatever text
                    // they hold cannot cause an error.
                    e.Esistente = c.Esistente->isChecked();
                    if (e.Esistente) {
                        e.FC = static_cast<float>(movra::LeggiNumero(Testo(c.FC), "FC"));
                        e.fm = static_cast<float>(movra::LeggiNumero(Testo(c.fm), "resistenza media"));
                    }
                    // The check comes before the write: a non-empty text is thrown as an error and
                    // the model stays untouched. AvvisoMaterialeEsistente, by contrast, gives a
                    // remark that is added to the success message.
                    const std::string errore = vantor2::ControllaMaterialeEsistente(e);
                    if (!errore.empty())
                        throw vantor::EMovra(errore);
                    input_.ImpostaMaterialeEsistente(tipo, n, e);
                    avviso = movra::AvvisoMaterialeEsistente(e);
                }))
                MostraEsito((tipo == vantor2::TTipoMateriale::Legno ? "Impostato il legno " : "Impostato l'acciaio da carpenteria ") +
                            QString::number(n) + (avviso.empty() ? QString() : " - Attenzione: " + Q(avviso)));
        });
    };
    gruppoEsistente("Acciai da carpenteria", vantor2::TTipoMateriale::AcciaioCarpenteria,
                    "fym media delle prove [daN/cm²]", "Imposta acciaio da carpenteria", CampiCarpenteria);
    gruppoEsistente("Legni", vantor2::TTipoMateriale::Legno, "fm media delle prove a flessione [daN/cm²]",
                    "Imposta legno", CampiLegno);

    // The mortar of a masonry: printed by the reports' lists of materials,
    // read by no check (they take the masonry's own strengths).
    auto* gm = new QGroupBox("Murature");
    auto* fm = new QFormLayout(gm);
    SpinNumMuratura = new QSpinBox;
    SpinNumMuratura->setRange(1, vantor2::NumMaterialiPerTipo);
    fm->addRow("Numero", SpinNumMuratura);
    LabelNomeMuratura = new QLabel;
    fm->addRow("Nome", LabelNomeMuratura);
    ComboMaltaMuratura = new QComboBox;
    // Entries follow the order of DescrTipoMalta, and the position in the list is the value stored
    // in Malta. The combo must not be sorted or filtered.
    for (const char* t : vantor2::DescrTipoMalta)
        ComboMaltaMuratura->addItem(QString::fromUtf8(t));
    ComboMaltaMuratura->setToolTip("Classe della malta (M seguita dalla resistenza media a compressione fm in N/mm²), "
                                   "riportata negli elenchi dei materiali delle relazioni; le verifiche usano le "
                                   "resistenze della muratura");
    fm->addRow("Malta", ComboMaltaMuratura);
    BtnImpostaMalta = new QPushButton("Imposta malta");
    fm->addRow(BtnImpostaMalta);
    v->addWidget(gm);
    connect(SpinNumMuratura, qOverload<int>(&QSpinBox::valueChanged), this, [this] { MostraMaterialiSelezionati(); });
    connect(BtnImpostaMalta, &QPushButton::clicked, this, [this] {
        const int n = SpinNumMuratura->value();
        // currentIndex is -1 when nothing is selected, and as uint8_t that would become 255.
        // Clamping to 0 first avoids it. leggiFrp does the same for its four lists.
        const auto malta = static_cast<uint8_t>(std::max(0, ComboMaltaMuratura->currentIndex()));
        if (Esegui([&] {
                // Unchanged: no undo step and the calculation stays valid.
                if (InputMovra1->EditorMateriali.TaglioMuratura(n).Malta == malta)
                    return;
                // The record is changed through the editor that ModificaMateriali passes in, not
                // through InputMovra1->EditorMateriali directly, so that the model knows of the
                // change.
                InputMovra1->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.TaglioMuratura(n).Malta = malta; });
            }))
            MostraEsito("Impostata la malta della muratura " + QString::number(n));
    });

    auto* gf = new QGroupBox("Materiali FRP (fibre in matrice polimerica)");
    auto* ff = new QFormLayout(gf);
    SpinNumFrp = new QSpinBox;
    SpinNumFrp->setRange(1, 10);
    ff->addRow("Numero", SpinNumFrp);
    EditNomeFrp = Campo(ff, "Nome");
    // Makes a combo whose positions are the stored codes, like the mortar list above, and adds it
    // to the FRP group.
    auto scelte = [&](const QString& etichetta, const auto& voci) {
        auto* c = new QComboBox;
        for (const char* t : voci)
            c->addItem(QString::fromUtf8(t));
        ff->addRow(etichetta, c);
        return c;
    };
    ComboFibraFrp = scelte("Tipo fibre", vantor2::DescrTipoFibraFrp);
    ComboApplicazioneFrp = scelte("Tipo applicazione", vantor2::DescrTipoApplicazioneFrp);
    ComboEsposizioneFrp = scelte("Tipo esposizione", vantor2::DescrTipoEsposizioneFrp);
    ComboSistemaFrp = scelte("Sistema di rinforzo", vantor2::DescrSistemaFrp);
    ComboSistemaFrp->setToolTip("Impregnato in situ (tessuti) o preformato (lamine pultruse): fissa kG dell'energia "
                                "di frattura nella delaminazione (0.037 mm impregnato in situ, 0.023 mm preformato "
                                "o non indicato)");
    EditEfFrp = Campo(ff, "Ef [GPa]");
    EditEfdFrp = Campo(ff, "Efd [GPa]");
    EditEpsFkFrp = Campo(ff, "εfk [‰]");
    EditEtaAFrp = Campo(ff, "ηa [-]");
    EditGammaFFrp = Campo(ff, "γf [-]");
    EditGammaFdFrp = Campo(ff, "γf,d [-]");
    EditFfdFrp = Campo(ff, "ffd [MPa]");
    EditPesoFrp = Campo(ff, "PS [g/cm³]");
    auto* pf = new QHBoxLayout;
    BtnCalcolaFfd = new QPushButton("Calcola ffd = ηa·εfk·Ef/γf");
    BtnImpostaFrp = new QPushButton("Imposta materiale FRP");
    pf->addWidget(BtnCalcolaFfd);
    pf->addWidget(BtnImpostaFrp);
    ff->addRow(pf);
    TabellaFrp = NuovaTabella({"N.", "Nome", "Ef [GPa]", "Efd [GPa]", "εfk [‰]", "ηa", "γf", "γf,d", "ffd [MPa]"}, gf);
    ff->addRow(TabellaFrp);
    v->addWidget(gf);
    v->addStretch(1);
    connect(SpinNumFrp, qOverload<int>(&QSpinBox::valueChanged), this, [this] { MostraMaterialiSelezionati(); });
    // The values of the fields as an FRP record; what the fields do not
    // hold (the used flag) stays as the model has it.
    auto leggiFrp = [this] {
        // Starts from a copy of the stored record, then replaces the fields one by one. An
        // unreadable number throws, and the copy is lost without any effect on the model.
        vantor2::TMaterFrp f = InputMovra1->EditorMateriali.Frp(SpinNumFrp->value());
        f.Nome = Testo(EditNomeFrp);
        f.TipoFibra = static_cast<uint8_t>(std::max(0, ComboFibraFrp->currentIndex()));
        f.TipoApplicazione = static_cast<uint8_t>(std::max(0, ComboApplicazioneFrp->currentIndex()));
        f.TipoEsposizione = static_cast<uint8_t>(std::max(0, ComboEsposizioneFrp->currentIndex()));
        f.Sistema = static_cast<uint8_t>(std::max(0, ComboSistemaFrp->currentIndex()));
        f.Ef = static_cast<float>(movra::LeggiNumero(Testo(EditEfFrp), "Ef"));
        f.Efd = static_cast<float>(movra::LeggiNumero(Testo(EditEfdFrp), "Efd"));
        f.EpsFk = static_cast<float>(movra::LeggiNumero(Testo(EditEpsFkFrp), "εfk"));
        f.EtaA = static_cast<float>(movra::LeggiNumero(Testo(EditEtaAFrp), "ηa"));
        f.GammaF = static_cast<float>(movra::LeggiNumero(Testo(EditGammaFFrp), "γf"));
        f.GammaFd = static_cast<float>(movra::LeggiNumero(Testo(EditGammaFdFrp), "γf,d"));
        f.ffd = static_cast<float>(movra::LeggiNumero(Testo(EditFfdFrp), "ffd"));
        f.PesoSpecifico = static_cast<float>(movra::LeggiNumero(Testo(EditPesoFrp), "peso specifico"));
        return f;
    };
    // leggiFrp is captured by value because the local variable is gone by the time the button is
    // pressed. The result goes into the ffd field alone; the model gets it when BtnImpostaFrp is
    // pressed.
    connect(BtnCalcolaFfd, &QPushButton::clicked, this, [this, leggiFrp] {
        Esegui([&] {
            auto f = leggiFrp();
            f.ffd = f.ffk(); // any positive value: the check below is of the others
            const std::string errore = vantor2::ControllaMaterFrp(f, SpinNumFrp->value());
            if (!errore.empty())
                throw vantor::EMovra(errore);
            // Rounded to 0.1 MPa. In the button's formula ‰ times GPa gives MPa, so no factor is
            // needed: ηa 0.95, εfk 15, Ef 230 and γf 1.1 give 3277.5 / 1.1 = 2979.545, shown as
            // 2979.5.
            EditFfdFrp->setText(N(std::round(double(f.ffdCalcolata()) * 10) / 10));
        });
    });
    connect(BtnImpostaFrp, &QPushButton::clicked, this, [this, leggiFrp] {
        const int n = SpinNumFrp->value();
        if (Esegui([&] {
                const auto f = leggiFrp();
                const std::string errore = vantor2::ControllaMaterFrp(f, n);
                if (!errore.empty())
                    throw vantor::EMovra(errore);
                // Unchanged: no undo step and the calculation stays valid.
                if (f == InputMovra1->EditorMateriali.Frp(n))
                    return;
                InputMovra1->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& e) { e.Frp(n) = f; });
            }))
            MostraEsito("Impostato il materiale FRP " + QString::number(n));
    });

    // FC and the mean strength belong to an existing material only.
    auto abilita = [](QCheckBox* c, QLineEdit* fc, QLineEdit* fm) {
        fc->setEnabled(c->isChecked());
        fm->setEnabled(c->isChecked());
    };
    // The helper is captured by value, as it is local to this function. The edits are members and
    // are reached through this.
    connect(CheckClsEsistente, &QCheckBox::toggled, this, [this, abilita] { abilita(CheckClsEsistente, EditFCCls, EditFcm); });
    connect(CheckAcciaioEsistente, &QCheckBox::toggled, this,
            [this, abilita] { abilita(CheckAcciaioEsistente, EditFCAcciaio, EditFym); });
    // Applied once by hand, since no toggled signal comes for a box that starts unticked.
    abilita(CheckClsEsistente, EditFCCls, EditFcm);
    abilita(CheckAcciaioEsistente, EditFCAcciaio, EditFym);
    // The record the fields give for material `n` of kind `t`: a new
    // material keeps the FC and fm it had, so that ticking it again finds them.
    auto leggiEsistente = [this](vantor2::TTipoMateriale t, int n, QCheckBox* c, QLineEdit* fc, QLineEdit* fm,
                                 double scala) {
        // scala turns the unit of the field into the model's daN/cm²: a mean strength of 28 MPa
        // with factor 10 is stored as 280. The reinforcement steel is typed in daN/cm² already and
        // passes 1. FC is a pure number and is not scaled.
        vantor2::TMaterialeEsistente e = InputMovra1->EditorMateriali.MaterialeEsistente(t, n);
        e.Esistente = c->isChecked();
        if (e.Esistente) {
            e.FC = static_cast<float>(movra::LeggiNumero(Testo(fc), "FC"));
            e.fm = static_cast<float>(movra::LeggiNumero(Testo(fm), "resistenza media") * scala);
        }
        return e;
    };
    connect(SpinNumCls, qOverload<int>(&QSpinBox::valueChanged), this, [this] { MostraMaterialiSelezionati(); });
    connect(SpinNumAcciaio, qOverload<int>(&QSpinBox::valueChanged), this, [this] { MostraMaterialiSelezionati(); });
    // Everything that can be refused here is checked first; then the class is set, then the
    // assessment record. The record is read before ImpostaCls because a change reported by the
    // model refills these very fields, and FC and fcm as typed would be replaced by the stored
    // ones.
    connect(BtnImpostaCls, &QPushButton::clicked, this, [this, leggiEsistente] {
        std::string avviso;
        std::vector<std::string> mantenuti;
        if (Esegui([&] {
                // MPa in the field, daN/cm² in the model.
                const auto e = leggiEsistente(vantor2::TTipoMateriale::Cls, SpinNumCls->value(), CheckClsEsistente,
                                              EditFCCls, EditFcm, 10.0);
                const std::string errore = vantor2::ControllaMaterialeEsistente(e);
                if (!errore.empty())
                    throw vantor::EMovra(errore);
                // fck and Rck are passed in MPa as typed, without the factor used for fcm. The
                // list that comes back names the values that were kept instead of following the
                // new class.
                mantenuti = input_.ImpostaCls(SpinNumCls->value(), movra::LeggiNumero(Testo(EditFck), "fck"),
                                              movra::LeggiNumero(Testo(EditRck), "Rck"));
                input_.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::Cls, SpinNumCls->value(), e);
                avviso = movra::AvvisoMaterialeEsistente(e);
            }))
        {
            QString esito = "Impostato il calcestruzzo " + QString::number(SpinNumCls->value());
            // Joins the names with commas and tells the user which values still come from earlier
            // input, since they no longer match what the new fck would give.
            if (!mantenuti.empty()) {
                std::string elenco;
                for (const auto& n : mantenuti)
                    elenco += (elenco.empty() ? "" : ", ") + n;
                esito += Q(" - mantenuti i valori inseriti di " + elenco + " (non ricalcolati da fck)");
            }
            if (!avviso.empty())
                esito += " - Attenzione: " + Q(avviso);
            MostraEsito(esito);
        }
    });
    // The same order as for concrete: the record and the steel are read from the fields in full
    // before the first write. Otherwise the refresh after ImpostaAcciaioArmature could put stored
    // values back into fields not yet read.
    connect(BtnImpostaAcciaio, &QPushButton::clicked, this, [this, leggiEsistente] {
        std::string avviso;
        if (Esegui([&] {
                const auto e = leggiEsistente(vantor2::TTipoMateriale::AcciaioArmature, SpinNumAcciaio->value(),
                                              CheckAcciaioEsistente, EditFCAcciaio, EditFym, 1.0);
                const std::string errore = vantor2::ControllaMaterialeEsistente(e);
                if (!errore.empty())
                    throw vantor::EMovra(errore);
                // What the panel does not show (εuk, weight) stays as it is.
                vantor2::TMaterAcciaioArmature a = movra::AcciaioDaMostrare(*InputMovra1, SpinNumAcciaio->value());
                a.Nome = Testo(EditNomeAcciaio);
                a.fyk = static_cast<float>(movra::LeggiNumero(Testo(EditFyk), "fyk"));
                a.ftk = static_cast<float>(movra::LeggiNumero(Testo(EditFtk), "ftk"));
                a.Es = static_cast<float>(movra::LeggiNumero(Testo(EditEs), "Es"));
                a.GammaS = static_cast<float>(movra::LeggiNumero(Testo(EditGammaS), "γs"));
                input_.ImpostaAcciaioArmature(SpinNumAcciaio->value(), a);
                input_.ImpostaMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, SpinNumAcciaio->value(), e);
                avviso = movra::AvvisoMaterialeEsistente(e);
            }))
            MostraEsito("Impostato l'acciaio " + QString::number(SpinNumAcciaio->value()) +
                        (avviso.empty() ? QString() : " - Attenzione: " + Q(avviso)));
    });
    (void)f;
    return w;
}

// Holds two tasks: adding a section from shape, dimensions and material, and setting the bars of
// composite sections already in the model. Selecting a composite row in the table loads its bars
// into the fields of the second.
QWidget* TFormInputGrafico::CreaPannelloSezioni()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    EditNomeSezione = Campo(f, "Nome");
    ComboFormaSezione = new QComboBox;
    // The item data is the shape's letter, stored in Forma as its character code: 'R' becomes 82.
    // The table turns the code back into the letter with QChar. What D1 to D4 mean depends on the
    // shape, as the entries say.
    ComboFormaSezione->addItem("Rettangolare (D1 base, D2 altezza)", 'R');
    ComboFormaSezione->addItem("Circolare (D1 diametro)", 'C');
    ComboFormaSezione->addItem("A T (D1 anima, D2 altezza, D3 ala, D4 spessore ala)", 'T');
    ComboFormaSezione->addItem("A L (D1 base, D2 altezza, D3 e D4 spessori)", 'L');
    ComboFormaSezione->addItem("A doppio T (D1 ala, D2 altezza, D3 anima, D4 ala)", 'I');
    f->addRow("Forma", ComboFormaSezione);
    EditD1 = Campo(f, "D1 [cm]", "30");
    EditD2 = Campo(f, "D2 [cm]", "50");
    EditD3 = Campo(f, "D3 [cm]", "0");
    EditD4 = Campo(f, "D4 [cm]", "0");
    ComboMaterialeSezione = new QComboBox;
    ComboMaterialeSezione->addItem("Calcestruzzo armato", 0);
    ComboMaterialeSezione->addItem("Acciaio", 2);
    ComboMaterialeSezione->addItem("Legno", 3);
    f->addRow("Materiale", ComboMaterialeSezione);
    SpinMatSezione = new QSpinBox;
    SpinMatSezione->setRange(1, 10);
    f->addRow("Numero del materiale", SpinMatSezione);
    BtnAggiungiSezione = new QPushButton("Aggiungi sezione");
    f->addRow(BtnAggiungiSezione);
    BtnConsolidamentiSezioni = new QPushButton("Consolidamenti delle sezioni…");
    BtnConsolidamentiSezioni->setToolTip("Tipologie di consolidamento del modello e loro assegnazione alle sezioni");
    f->addRow(BtnConsolidamentiSezioni);
    // Opens the dialog on its second page (index 1). As with the node dialog, the refresh depends
    // on whether the model was changed and not on how the dialog was closed.
    connect(BtnConsolidamentiSezioni, &QPushButton::clicked, this, [this] {
        TDialogoConsolidamenti d(input_.Modello(), this);
        d.Schede->setCurrentIndex(1);
        d.exec();
        if (d.ModelloModificato())
            Aggiorna();
    });
    // The bars of a composite column's concrete: a type of shape 'K'
    // chosen by number (or by its row of the table).
    SpinTipoComposta = new QSpinBox;
    // The number is free, as the list of sections grows. Whether it names a composite section is
    // not checked in this handler; it is passed to ImpostaFerriSezioneComposta as it is.
    SpinTipoComposta->setRange(1, 9999);
    f->addRow("Sezione composta (tipologia K)", SpinTipoComposta);
    SpinNumFerriComposta = new QSpinBox;
    SpinNumFerriComposta->setRange(0, 200);
    SpinNumFerriComposta->setToolTip("0: nessuna barra; altrimenti da 4 a 200");
    f->addRow("Numero delle barre", SpinNumFerriComposta);
    SpinDiamFerriComposta = new QSpinBox;
    SpinDiamFerriComposta->setRange(0, 40);
    f->addRow("Diametro delle barre [mm]", SpinDiamFerriComposta);
    EditCopFerriComposta = Campo(f, "Copriferro al centro delle barre [cm]", "4");
    EditCopFerriComposta->setToolTip("Dalla faccia esterna del calcestruzzo, o dalla faccia interna del tubo "
                                     "nei tubi riempiti");
    CheckFerriCompostaNonConsiderate = new QCheckBox("Barre non considerate nel calcolo");
    CheckFerriCompostaNonConsiderate->setToolTip(
        "Barre disposte ma escluse dalla resistenza della colonna: restano soggette ai dettagli costruttivi (Ø8 a "
        "interasse non maggiore di 250 mm, staffe Ø6 a passo non maggiore di 200 mm, EN 1994-1-1 §6.7.5.2(4))");
    f->addRow(CheckFerriCompostaNonConsiderate);
    BtnFerriComposta = new QPushButton("Imposta le barre della sezione composta");
    f->addRow(BtnFerriComposta);
    connect(BtnFerriComposta, &QPushButton::clicked, this, [this] {
        const int tipo = SpinTipoComposta->value();
        if (Esegui([&] {
                // Number and diameter come from spin boxes and are whole and within range; the
                // cover is free text and can throw, in which case nothing is set.
                vantor2::TFerriSezioneComposta b;
                b.Numero = SpinNumFerriComposta->value();
                b.Diametro = static_cast<uint8_t>(SpinDiamFerriComposta->value());
                b.Copriferro = static_cast<float>(movra::LeggiNumero(Testo(EditCopFerriComposta), "copriferro"));
                b.NonConsiderate = CheckFerriCompostaNonConsiderate->isChecked();
                input_.ImpostaFerriSezioneComposta(tipo, b);
            }))
            MostraEsito("Impostate le barre della sezione " + QString::number(tipo));
    });
    TabellaSezioni = NuovaTabella({"N.", "Nome", "Forma", "Dimensioni [cm]", "Area [cm²]"}, w);
    v->addWidget(TabellaSezioni, 1);
    // A composite type's row shows its bars in the fields above.
    connect(TabellaSezioni, &QTableWidget::currentCellChanged, this, [this](int riga, int, int, int) {
        // This signal also comes while the table is being refilled or has no current row, so the
        // row is checked against the model and -1 is ignored. Rows of other shapes leave the bar
        // fields alone.
        const auto& m = input_.Modello();
        if (riga < 0 || riga >= m.EditorTipologie.numTipologie())
            return;
        const auto& t = m.EditorTipologie.Tipologia(riga + 1);
        if (vantor2::FormaTipologia(t.Forma) != vantor2::TFormaTipologia::Composta)
            return;
        SpinTipoComposta->setValue(riga + 1);
        SpinNumFerriComposta->setValue(t.FerriComposta.Numero);
        SpinDiamFerriComposta->setValue(t.FerriComposta.Diametro);
        // A section without bars has no meaningful cover, so the text already in the field stays,
        // ready for new bars. For the same reason the box is ticked only when there are bars.
        if (t.FerriComposta.Numero > 0)
            EditCopFerriComposta->setText(N(t.FerriComposta.Copriferro));
        CheckFerriCompostaNonConsiderate->setChecked(t.FerriComposta.Numero > 0 && t.FerriComposta.NonConsiderate);
    });
    connect(BtnAggiungiSezione, &QPushButton::clicked, this, [this] {
        int n = 0;
        if (Esegui([&] {
                // Filled in full before AggiungiSezione is called, so a bad number adds nothing.
                // NumMateriale2 has no field on this panel and is set to 1.
                vantor2::TSezione s;
                s.Forma = static_cast<uint8_t>(ComboFormaSezione->currentData().toInt());
                s.Nome = Testo(EditNomeSezione);
                s.TipoMateriale = static_cast<uint8_t>(Scelta(ComboMaterialeSezione));
                s.NumMateriale = static_cast<int16_t>(SpinMatSezione->value());
                s.NumMateriale2 = 1;
                // The array of edits counts from 0 and s.D from 1, hence D[i + 1]. The label built
                // with i + 1 names the field in the error text, so the fourth edit is D4 in both.
                QLineEdit* d[4] = {EditD1, EditD2, EditD3, EditD4};
                for (int i = 0; i < 4; ++i)
                    s.D[i + 1] = static_cast<float>(movra::LeggiNumero(Testo(d[i]), "D" + std::to_string(i + 1)));
                n = input_.AggiungiSezione(s);
            })) {
            EditNomeSezione->clear();
            MostraEsito("Inserita la sezione " + QString::number(n));
        }
    });
    return w;
}

// The only panel whose fields are applied together: nothing reaches the model until
// BtnApplicaDatiGenerali is pressed, and Ripristina reads the model again. InputMovra1Modifica
// refills it only after changes of general data or archive, so typing here survives work in the
// other tabs.
QWidget* TFormInputGrafico::CreaPannelloDatiGenerali()
{
    QFormLayout* f;
    QVBoxLayout* v;
    QWidget* w = Pannello(this, f, v);
    // Each entry carries the value to store as its data, so the order on screen is free. The
    // ductility classes show why: the third entry stores 4, not 3.
    auto combo = [&](const QString& etichetta, std::initializer_list<std::pair<const char*, int>> voci) {
        auto* c = new QComboBox;
        for (const auto& [t, d] : voci)
            c->addItem(QString::fromUtf8(t), d);
        f->addRow(etichetta, c);
        return c;
    };
    ComboNormativa = combo("Normativa", {{"D.M. 17/01/2018", static_cast<int>(vantor::TNormativa::DM2018)},
                                          {"D.M. 14/01/2008", static_cast<int>(vantor::TNormativa::DM2008)},
                                          {"Eurocodici", static_cast<int>(vantor::TNormativa::Eurocodici)}});
    ComboMetodo = combo("Metodo di verifica", {{"Stati limite", 0}, {"Tensioni ammissibili", 1}});
    ComboAnalisi = combo("Analisi", {{"Statica lineare", 0}, {"Dinamica lineare", 1}, {"Statica non lineare", 2}});
    ComboDuttilita = combo("Classe di duttilità", {{"Alta (CD\"A\")", 1}, {"Bassa (CD\"B\")", 2}, {"Non dissipativa", 4}});
    ComboZona = combo("Zona sismica", {{"Non sismica", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}});
    ComboSuolo = combo("Categoria di sottosuolo", {{"Non definita", 0}, {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}});
    ComboTopografia = combo("Categoria topografica", {{"T1", 1}, {"T2", 2}, {"T3", 3}, {"T4", 4}});
    ComboClasseUso = combo("Classe d'uso", {{"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4}});
    EditVitaNominale = Campo(f, "Vita nominale [anni]");
    EditSmorzamento = Campo(f, "Smorzamento [%]");
    EditComune = Campo(f, "Comune");
    EditProvincia = Campo(f, "Provincia");
    EditLatitudine = Campo(f, "Latitudine [°]");
    EditLongitudine = Campo(f, "Longitudine [°]");
    // Made directly, not with NuovaTabella, so its cells can be edited. Rows are the four limit
    // states and columns the three parameters; the handler below and AggiornaDatiGenerali both
    // address cells by these positions.
    TabellaPericolosita = new QTableWidget(4, 3, w);
    TabellaPericolosita->setHorizontalHeaderLabels({"ag [g]", "F0", "Tc* [s]"});
    TabellaPericolosita->setVerticalHeaderLabels({"SLO", "SLD", "SLV", "SLC"});
    TabellaPericolosita->setMinimumHeight(150);
    f->addRow("Pericolosità del sito", TabellaPericolosita);
    EditQX = Campo(f, "Fattore di comportamento qX");
    EditQY = Campo(f, "Fattore di comportamento qY");
    CheckPareteDissipativaX = new QCheckBox("Pareti dissipative lungo X");
    CheckPareteDissipativaX->setToolTip("Pareti in c.a. progettate come dissipative: richieste da una struttura a pareti con fattore di comportamento maggiore di 1.5");
    f->addRow(CheckPareteDissipativaX);
    CheckPareteDissipativaY = new QCheckBox("Pareti dissipative lungo Y");
    CheckPareteDissipativaY->setToolTip(CheckPareteDissipativaX->toolTip());
    f->addRow(CheckPareteDissipativaY);
    EditPassoPareti = Campo(f, "Passo mesh pareti [cm]");
    EditPassoPlatee = Campo(f, "Passo mesh platee [cm]");
    CheckTaglioPareti = new QCheckBox("Pareti tagliate all'intradosso di travi e solai");
    CheckTaglioPareti->setToolTip("La mesh di ogni parete si ferma sotto la trave o il solaio in testa; la fascia "
                                  "superiore, rigida e senza peso, collega la parete alla trave");
    f->addRow(CheckTaglioPareti);
    CheckFessurate = new QCheckBox("Rigidezze fessurate");
    f->addRow(CheckFessurate);
    CheckBuckling = new QCheckBox("Analisi di buckling");
    f->addRow(CheckBuckling);
    CheckControlloIeT = new QCheckBox("Controllo controventi tesi e compressi (IeT)");
    CheckControlloIeT->setToolTip("Il calcolo esclude i controventi compressi in ciascuna combinazione e ripete la soluzione");
    f->addRow(CheckControlloIeT);
    CheckIeTUnGruppo = new QCheckBox("Escludi un gruppo di controventi alla volta");
    f->addRow(CheckIeTUnGruppo);
    // Excluding one group at a time has a meaning only with the tension-compression check on, so
    // the second box follows the first.
    connect(CheckControlloIeT, &QCheckBox::toggled, CheckIeTUnGruppo, &QWidget::setEnabled);
    auto* pulsanti = new QHBoxLayout;
    BtnApplicaDatiGenerali = new QPushButton("Applica dati generali");
    BtnRipristinaDatiGenerali = new QPushButton("Ripristina");
    pulsanti->addWidget(BtnApplicaDatiGenerali);
    pulsanti->addWidget(BtnRipristinaDatiGenerali);
    f->addRow(pulsanti);
    v->addStretch(1);
    connect(BtnRipristinaDatiGenerali, &QPushButton::clicked, this, [this] { AggiornaDatiGenerali(); });
    connect(BtnApplicaDatiGenerali, &QPushButton::clicked, this, [this] {
        if (Esegui([&] {
                // Starts from the model's present data and overwrites what the panel shows, so
                // members of the record without a widget here keep their value. The model is
                // touched only by ImpostaDatiGenerali at the end; any reading that throws leaves
                // it unchanged.
                movra::TDatiGeneraliInput g = movra::LeggiDatiGenerali(InputMovra1->DatiGenModello.StrutturaDatiGenerali);
                g.Normativa = static_cast<vantor::TNormativa>(Scelta(ComboNormativa));
                g.MetodoVerifica = static_cast<uint8_t>(Scelta(ComboMetodo));
                g.TipoAnalisi = static_cast<uint8_t>(Scelta(ComboAnalisi));
                g.ClasseDuttilita = static_cast<uint8_t>(Scelta(ComboDuttilita));
                g.ZonaSismica = static_cast<uint8_t>(Scelta(ComboZona));
                g.CategoriaSuolo = static_cast<uint8_t>(Scelta(ComboSuolo));
                g.CategoriaTopografica = static_cast<uint8_t>(Scelta(ComboTopografia));
                g.ClasseUso = static_cast<uint8_t>(Scelta(ComboClasseUso));
                g.VitaNominale = movra::LeggiIntero(Testo(EditVitaNominale), "vita nominale");
                g.Smorzamento = movra::LeggiNumero(Testo(EditSmorzamento), "smorzamento");
                g.Comune = Testo(EditComune);
                g.Provincia = Testo(EditProvincia);
                g.Latitudine = movra::LeggiNumero(Testo(EditLatitudine), "latitudine");
                g.Longitudine = movra::LeggiNumero(Testo(EditLongitudine), "longitudine");
                static const char* const sl[4] = {"SLO", "SLD", "SLV", "SLC"};
                for (int i = 0; i < 4; ++i) {
                    // A cell left as shown keeps the model's value: the grid's
                    // values have more digits than the table shows.
                    auto leggi = [&](int c, double& valore, const char* nome) {
                        // Compares the text with the copy that AggiornaDatiGenerali left under
                        // UserRole. A stored 0.123456789 is shown as 0.123457; without this test,
                        // pressing Applica with nothing edited would write the shorter number. A
                        // cell without an item counts as empty text and goes on to LeggiNumero.
                        const auto* it = TabellaPericolosita->item(i, c);
                        const QString testo = it ? it->text() : QString();
                        if (it && testo == it->data(Qt::UserRole).toString())
                            return;
                        valore = movra::LeggiNumero(testo.toStdString(), std::string(nome) + sl[i]);
                    };
                    // The prefix and the limit state make up the name used in errors: row 2,
                    // column 0 gives "ag di SLV".
                    leggi(0, g.ag[i], "ag di ");
                    leggi(1, g.F0[i], "F0 di ");
                    leggi(2, g.TcStar[i], "Tc* di ");
                }
                g.qX = movra::LeggiNumero(Testo(EditQX), "qX");
                g.qY = movra::LeggiNumero(Testo(EditQY), "qY");
                g.PareteDissipativaX = CheckPareteDissipativaX->isChecked();
                g.PareteDissipativaY = CheckPareteDissipativaY->isChecked();
                g.PassoMeshPareti = movra::LeggiNumero(Testo(EditPassoPareti), "passo mesh pareti");
                g.PassoMeshPlatee = movra::LeggiNumero(Testo(EditPassoPlatee), "passo mesh platee");
                g.TaglioPareti = CheckTaglioPareti->isChecked();
                g.RigidezzeFessurate = CheckFessurate->isChecked();
                g.EseguiBuckling = CheckBuckling->isChecked();
                g.ControlloIeT = CheckControlloIeT->isChecked();
                g.IeTUnGruppoAllaVolta = CheckIeTUnGruppo->isChecked();
                input_.ImpostaDatiGenerali(g);
            }))
            MostraEsito("Dati generali aggiornati");
    });
    return w;
}

// ---------------------------------------------------------------- refresh

int TFormInputGrafico::PianoCorrente() const { return ComboPiano->currentIndex() >= 0 ? ComboPiano->currentData().toInt() : 0; }

// Searches by storey number. A number not in the list changes nothing. A real change sends the
// combo's signal, which moves the view and refills the tables, so callers need do nothing more.
void TFormInputGrafico::setPianoCorrente(int piano)
{
    const int i = ComboPiano->findData(piano);
    if (i >= 0)
        ComboPiano->setCurrentIndex(i);
}

// The full refresh, in a fixed order. Storeys come first because PianoCorrente reads the combo
// they fill; the view gets its storey before it redraws; the selection is described last.
// datiGenerali decides whether the general data fields are refilled, which discards anything typed
// there and not applied.
void TFormInputGrafico::Aggiorna(bool datiGenerali)
{
    AggiornaPiani();
    Vista->setPiano(PianoCorrente());
    Vista->Aggiorna();
    AggiornaTabelle();
    if (datiGenerali)
        AggiornaDatiGenerali();
    AggiornaAzioni();
    AggiornaSelezione();
    // Strengthening belongs to an existing building under assessment, as
    // the main window's "Tipologie consolidamento".
    if (BtnConsolidamentiSezioni) {
        const auto& m = input_.Modello();
        const bool esistente =
            m.TipoInput != nubrel::TTipoInputMovra::Generico ||
            m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
        BtnConsolidamentiSezioni->setEnabled(esistente);
        BtnRinforziNodi->setEnabled(esistente);
    }
}

// Rebuilds the storey combo and the storey table together. While aggiornando_ is set, the handlers
// of both ignore the signals this causes. The combo's handler therefore does not move the view: a
// caller that may end on another storey has to do it, as Aggiorna does.
void TFormInputGrafico::AggiornaPiani()
{
    aggiornando_ = true;
    const auto& dg = InputMovra1->DatiGenModello;
    const auto& d = dg.StrutturaDatiGenerali;
    // Keeps the storey in use. On the first fill there is none, so it starts at storey 1, or at
    // the base if the model has no storeys. The value is read before clear() empties the combo.
    const int corrente = ComboPiano->currentIndex() >= 0 ? ComboPiano->currentData().toInt() : (d.NumPiani >= 1 ? 1 : 0);
    ComboPiano->clear();
    // One row more than NumPiani, because storey 0, the base, is listed too.
    TabellaPiani->setRowCount(d.NumPiani + 1);
    for (int s = 0; s <= d.NumPiani; ++s) {
        ComboPiano->addItem(QString::number(s) + " - " + Q(d.Piani[s].Nome), s);
        Riga(TabellaPiani, s, {QString::number(s), Q(d.Piani[s].Nome), N(d.Piani[s].Altezza), N(dg.getQuotaPiano(s))});
        // Riga has just made the whole row read-only. Name and height are opened again for the
        // real storeys; the base row stays closed.
        if (s > 0) {
            TabellaPiani->item(s, 1)->setFlags(TabellaPiani->item(s, 1)->flags() | Qt::ItemIsEditable);
            TabellaPiani->item(s, 2)->setFlags(TabellaPiani->item(s, 2)->flags() | Qt::ItemIsEditable);
        }
    }
    // Limits the choice to what still exists: with storey 3 selected and only 2 left after an
    // undo, storey 2 is selected.
    ScegliDato(ComboPiano, std::min(corrente, d.NumPiani));
    aggiornando_ = false;
}

// Copies the records picked by the number boxes from the model into the fields of the materials
// panel. It refills all the groups at once, whichever box changed, and runs at the end of the
// materials part of AggiornaTabelle too. Ticking the boxes here also enables or disables their FC
// and mean strength fields through the toggled signal.
void TFormInputGrafico::MostraMaterialiSelezionati()
{
    const auto& m = *InputMovra1;
    const auto& c = m.EditorMateriali.Cls(SpinNumCls->value());
    // A concrete with no strength stored leaves the two fields with the text they had, so a
    // suggested class stays on show.
    if (c.fck > 0) {
        // Rounded to 0.01 MPa: a stored 166.66666 is 16.666666 MPa and shows as 16.67.
        EditFck->setText(N(std::round(c.fck / 10.0 * 100) / 100)); // daN/cm² -> MPa
        EditRck->setText(N(c.Rck / 10.0));
    }
    const auto ec = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::Cls, SpinNumCls->value());
    CheckClsEsistente->setChecked(ec.Esistente);
    EditFCCls->setText(N(ec.FC));
    EditFcm->setText(N(std::round(ec.fm / 10.0 * 100) / 100)); // daN/cm² -> MPa
    const auto ea = m.EditorMateriali.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, SpinNumAcciaio->value());
    CheckAcciaioEsistente->setChecked(ea.Esistente);
    EditFCAcciaio->setText(N(ea.FC));
    EditFym->setText(N(ea.fm));
    const auto a = movra::AcciaioDaMostrare(m, SpinNumAcciaio->value());
    EditNomeAcciaio->setText(Q(a.Nome));
    EditFyk->setText(N(a.fyk));
    EditFtk->setText(N(a.ftk));
    EditEs->setText(N(a.Es));
    EditGammaS->setText(N(a.GammaS));
    // One pass for structural steel and one for timber, with the widgets made by gruppoEsistente.
    // The name line adds the stored strength, labelled fm,k for timber and fy for steel.
    for (auto [c, tipo] : {std::pair{&CampiCarpenteria, vantor2::TTipoMateriale::AcciaioCarpenteria},
                           std::pair{&CampiLegno, vantor2::TTipoMateriale::Legno}}) {
        const int n = c->Numero->value();
        const auto& g = m.EditorMateriali.Generico(tipo, n);
        c->Nome->setText(g.Nome.empty() ? QString("(senza nome)")
                                        : Q(g.Nome) + (tipo == vantor2::TTipoMateriale::Legno ? " - fm,k " : " - fy ") +
                                              N(g.fk) + " daN/cm²");
        const auto e = m.EditorMateriali.MaterialeEsistente(tipo, n);
        c->Esistente->setChecked(e.Esistente);
        c->FC->setText(N(e.FC));
        c->fm->setText(N(e.fm));
    }
    const int nm = SpinNumMuratura->value();
    const std::string& nomeMuratura = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Muratura, nm).Nome;
    LabelNomeMuratura->setText(nomeMuratura.empty() ? QString("(senza nome)") : Q(nomeMuratura));
    const uint8_t malta = m.EditorMateriali.TaglioMuratura(nm).Malta;
    // A code beyond the list, which the combo could not show, is displayed as not indicated. The
    // comparison comes first because an index out of range would leave the combo with no
    // selection.
    ComboMaltaMuratura->setCurrentIndex(malta < ComboMaltaMuratura->count() ? malta : vantor2::MaltaNonIndicata);
    const auto& f = m.EditorMateriali.Frp(SpinNumFrp->value());
    EditNomeFrp->setText(Q(f.Nome));
    // The same protection for the FRP codes: an unknown one falls back to the first entry, and for
    // the system to its own not-indicated entry.
    ComboFibraFrp->setCurrentIndex(f.TipoFibra < ComboFibraFrp->count() ? f.TipoFibra : 0);
    ComboApplicazioneFrp->setCurrentIndex(f.TipoApplicazione < ComboApplicazioneFrp->count() ? f.TipoApplicazione : 0);
    ComboEsposizioneFrp->setCurrentIndex(f.TipoEsposizione < ComboEsposizioneFrp->count() ? f.TipoEsposizione : 0);
    ComboSistemaFrp->setCurrentIndex(f.Sistema < ComboSistemaFrp->count() ? f.Sistema
                                                                          : vantor2::SistemaFrpNonIndicato);
    // NF and not N for these fields, so that reading them back gives the stored floats and an
    // untouched record is recognised as unchanged.
    EditEfFrp->setText(NF(f.Ef));
    EditEfdFrp->setText(NF(f.Efd));
    EditEpsFkFrp->setText(NF(f.EpsFk));
    EditEtaAFrp->setText(NF(f.EtaA));
    EditGammaFFrp->setText(NF(f.GammaF));
    EditGammaFdFrp->setText(NF(f.GammaFd));
    EditFfdFrp->setText(NF(f.ffd));
    EditPesoFrp->setText(NF(f.PesoSpecifico));
}

// Refills from the model the section and slab type combos and all the tables but the storeys.
// Members, walls, slabs and loads are those of the current storey; fixed lines, slab types,
// materials and sections belong to the whole model. It runs after a change of the model and after
// a change of storey.
void TFormInputGrafico::AggiornaTabelle()
{
    const auto& m = *InputMovra1;
    const int s = PianoCorrente();
    // A new member starts with a section of its own kind, chosen again when
    // the sections change (another model, a section added or removed).
    const bool altreSezioni = ComboSezioneTrave->property("sezioni").toInt() != m.EditorTipologie.numTipologie() + 1;
    // The count is stored plus one because a property not yet set reads as 0. A model without
    // sections stores 1, so even the first run on an empty model counts as a change.
    ComboSezioneTrave->setProperty("sezioni", m.EditorTipologie.numTipologie() + 1);
    RiempiSezioni(ComboSezionePilastro, m);
    RiempiSezioni(ComboSezioneTrave, m);
    if (altreSezioni) {
        // Comes after both lists are filled, since a number is found only among the entries
        // present. On runs where the count is the same, the section the user picked stays
        // selected.
        ScegliDato(ComboSezionePilastro, movra::SezionePredefinita(m, nubrel::TTipoAsta::Pilastro));
        ScegliDato(ComboSezioneTrave, movra::SezionePredefinita(m, nubrel::TTipoAsta::Trave));
    }
    RiempiTipiSolaio(ComboTipoSolaio, m);
    RiempiTipiSolaio(ComboTipoSolaioCarico, m);
    // A number outside the list, such as 0 for no section, gives a dash instead of an access to a
    // section that does not exist.
    auto nomeSezione = [&](int t) {
        return t >= 1 && t <= m.EditorTipologie.numTipologie() ? QString::number(t) + " - " + Q(m.EditorTipologie.Tipologia(t).Nome) : QString("-");
    };

    TabellaFili->setRowCount(m.FiliFissi.numFili());
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        const auto x = m.FiliFissi.getFilo(f);
        Riga(TabellaFili, f - 1, {QString::number(f), N(x.X), N(x.Y)});
    }

    // Columns and beams share one numbering, so how many rows each table needs is not known in
    // advance: both are emptied and grow row by row. The row is therefore not the member's number,
    // which stands in the first column.
    TabellaPilastri->setRowCount(0);
    TabellaTravi->setRowCount(0);
    for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
        const auto a = m.GestioneAste.getAsta1(s, n);
        // The horizontal kinds go to the beam table; whatever is not horizontal is listed with the
        // columns.
        if (nubrel::AstaOrizzontale(a.TipoAsta)) {
            const int r = TabellaTravi->rowCount();
            TabellaTravi->insertRow(r);
            // The loads are shown with the sign turned, positive downwards as in the input field:
            // a stored -500 reads 500.
            Riga(TabellaTravi, r, {QString::number(n), QString::number(a.Filo1) + " - " + QString::number(a.Filo2),
                                   nomeSezione(a.Sezione), N(-a.G2Ini.QzGlob), N(-a.QIni.QzGlob)});
        } else {
            // A column is listed under its second line, Filo2, which also fetches its height for
            // this storey.
            const int r = TabellaPilastri->rowCount();
            TabellaPilastri->insertRow(r);
            Riga(TabellaPilastri, r, {QString::number(n), QString::number(a.Filo2), nomeSezione(a.Sezione),
                                      N(m.Pilastri.getPilastro(a.Filo2, s).Altezza)});
        }
    }

    TabellaMuri->setRowCount(m.Muri.numElementi(s));
    for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
        const auto w = m.Muri.getMuro(n, s);
        Riga(TabellaMuri, n - 1, {QString::number(n), QString::number(w.Filo1) + " - " + QString::number(w.Filo2), N(w.Spessore),
                                  N(w.Altezza), QString(w.TipoMateriale == 4 ? "Muratura " : "Calcestruzzo ") + QString::number(w.NumMateriale)});
    }

    TabellaSolai->setRowCount(0);
    // Ordinary slabs first, then rafts, in one table. Each list numbers its elements from 1, so
    // the letter in front, S or P, tells slab 1 from raft 1.
    for (const nubrel::TSolai* c : {&m.SolaiMaglie, &m.SolaiPlatee})
        for (int n = 1; n <= c->numElementi(s); ++n) {
            const auto x = c->getMaglia(n, s);
            const int r = TabellaSolai->rowCount();
            TabellaSolai->insertRow(r);
            // Area from cm² to m² with two decimals: 123456 cm² becomes 1234.56, rounds to 1235
            // and shows as 12.35 m².
            Riga(TabellaSolai, r, {(c == &m.SolaiPlatee ? "P" : "S") + QString::number(n), Q(c->getElencoFiliFissi(s, n)),
                                   QString::number(x.TipoSolaio), N(x.Spessore), N(std::round(c->getArea(n, s) / 100) / 100)});
        }

    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    TabellaTipiSolaio->setRowCount(static_cast<int>(tipi.size()));
    for (std::size_t i = 0; i < tipi.size(); ++i) {
        const auto& t = tipi[i];
        Riga(TabellaTipiSolaio, static_cast<int>(i), {QString::number(i + 1), Q(t.Solaio.Nome), N(t.Solaio.Spessore), N(t.Solaio.PesoProprio), N(t.G2), N(t.Q)});
    }

    TabellaCarichi->setRowCount(m.Carichi.numElementi(s));
    for (int n = 1; n <= m.Carichi.numElementi(s); ++n) {
        const auto c = m.Carichi.getCarico(n, s);
        Riga(TabellaCarichi, n - 1, {QString::number(n), QString::number(c.Filo1) + " - " + QString::number(c.Filo2),
                                     QString::number(c.TipoSolaio1), N(c.LuceSx), N(c.LuceDx)});
    }

    // The archive has a fixed number of places for each kind, and all of them are listed,
    // including those without a name, so the row is the material's number less one.
    TabellaCls->setRowCount(vantor2::NumMaterialiPerTipo);
    TabellaAcciai->setRowCount(vantor2::NumMaterialiPerTipo);
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        const auto& c = m.EditorMateriali.Cls(i);
        // To 0.1 daN/cm², as the report prints them: a surveyed fm/FC
        // would show as 166.66666.
        Riga(TabellaCls, i - 1, {QString::number(i), Q(c.Nome), N(Arrotonda1(c.fck)), N(Arrotonda1(c.Ec))});
        const auto& a = m.EditorMateriali.AcciaioArm(i);
        Riga(TabellaAcciai, i - 1, {QString::number(i), Q(a.Nome), N(Arrotonda1(a.fyk)), N(Arrotonda1(a.Es))});
    }
    TabellaFrp->setRowCount(vantor2::NumMaterialiPerTipo);
    for (int i = 1; i <= vantor2::NumMaterialiPerTipo; ++i) {
        const auto& f = m.EditorMateriali.Frp(i);
        Riga(TabellaFrp, i - 1, {QString::number(i), Q(f.Nome), NF(f.Ef), NF(f.Efd), NF(f.EpsFk), NF(f.EtaA),
                                 NF(f.GammaF), NF(f.GammaFd), NF(f.ffd)});
    }
    MostraMaterialiSelezionati();

    TabellaSezioni->setRowCount(m.EditorTipologie.numTipologie());
    for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t) {
        const auto& x = m.EditorTipologie.Tipologia(t);
        QString dim;
        // D counts from 1. Dimensions equal to 0 are not in use by the shape and are left out: a
        // rectangle with D1 30 and D2 50 reads 30 x 50.
        for (int i = 1; i <= 4; ++i)
            if (x.D[i] != 0)
                dim += (dim.isEmpty() ? "" : " x ") + N(x.D[i]);
        // A section whose properties cannot be worked out is listed with area 0. Without the catch
        // one such section would break off the whole refresh.
        double area = 0;
        try {
            area = m.EditorTipologie.getParametri(t)[0];
        } catch (const vantor::EMovra&) {
        }
        // A composite type's bars after its outline.
        if (vantor2::FormaTipologia(x.Forma) == vantor2::TFormaTipologia::Composta && x.FerriComposta.Numero > 0)
            dim += QString(" - %1Ø%2, c %3").arg(x.FerriComposta.Numero).arg(x.FerriComposta.Diametro)
                       .arg(N(x.FerriComposta.Copriferro)) +
                   (x.FerriComposta.NonConsiderate ? QString(" (non considerate)") : QString());
        Riga(TabellaSezioni, t - 1, {QString::number(t), Q(x.Nome), QString(QChar(x.Forma)), dim, N(std::round(area * 10) / 10)});
    }
}

// Copies the model's general data into the panel, both for a refresh and for Ripristina. Whatever
// was typed and not applied is lost. Texts are written in a form that the apply handler can read
// back.
void TFormInputGrafico::AggiornaDatiGenerali()
{
    const auto g = movra::LeggiDatiGenerali(InputMovra1->DatiGenModello.StrutturaDatiGenerali);
    ScegliDato(ComboNormativa, static_cast<int>(g.Normativa));
    ScegliDato(ComboMetodo, g.MetodoVerifica);
    ScegliDato(ComboAnalisi, g.TipoAnalisi);
    ScegliDato(ComboDuttilita, g.ClasseDuttilita);
    ScegliDato(ComboZona, g.ZonaSismica);
    ScegliDato(ComboSuolo, g.CategoriaSuolo);
    ScegliDato(ComboTopografia, g.CategoriaTopografica);
    ScegliDato(ComboClasseUso, g.ClasseUso);
    EditVitaNominale->setText(QString::number(g.VitaNominale));
    EditSmorzamento->setText(N(g.Smorzamento));
    EditComune->setText(Q(g.Comune));
    EditProvincia->setText(Q(g.Provincia));
    // Ten digits here instead of the eight of N: a latitude such as 45.12345678 keeps its eight
    // decimals.
    EditLatitudine->setText(QString::number(g.Latitudine, 'g', 10));
    EditLongitudine->setText(QString::number(g.Longitudine, 'g', 10));
    for (int i = 0; i < 4; ++i) {
        // Single-precision values shown as the user typed them; the text
        // shown is kept to tell an edited cell from an untouched one.
        const double valori[3] = {g.ag[i], g.F0[i], g.TcStar[i]};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(QString::number(valori[c], 'g', 6));
            // The copy is taken from the text, not from the number, because the apply handler
            // compares texts. New items are made each time, so an edited cell counts as untouched
            // again after a refresh.
            it->setData(Qt::UserRole, it->text());
            TabellaPericolosita->setItem(i, c, it);
        }
    }
    EditQX->setText(QString::number(g.qX, 'g', 6));
    EditQY->setText(QString::number(g.qY, 'g', 6));
    CheckPareteDissipativaX->setChecked(g.PareteDissipativaX);
    CheckPareteDissipativaY->setChecked(g.PareteDissipativaY);
    EditPassoPareti->setText(N(g.PassoMeshPareti));
    EditPassoPlatee->setText(N(g.PassoMeshPlatee));
    CheckTaglioPareti->setChecked(g.TaglioPareti);
    CheckFessurate->setChecked(g.RigidezzeFessurate);
    CheckBuckling->setChecked(g.EseguiBuckling);
    CheckControlloIeT->setChecked(g.ControlloIeT);
    CheckIeTUnGruppo->setChecked(g.IeTUnGruppoAllaVolta);
    // Set by hand because setChecked sends toggled only when the state changes: with the check off
    // before and after, the second box would keep whatever state it had.
    CheckIeTUnGruppo->setEnabled(g.ControlloIeT);
}

void TFormInputGrafico::AggiornaAzioni()
{
    AzioneUndo->setEnabled(InputMovra1->PuoAnnullare());
    AzioneRedo->setEnabled(InputMovra1->PuoRipetere());
}

// Describes the selected element. An error from the description is shown in the same label and not
// in a message box, since this runs on each refresh and each click. Nodes can be selected but not
// deleted here, so the action is off for them and for an empty selection.
void TFormInputGrafico::AggiornaSelezione()
{
    const auto tipo = Vista->TipoSelezionato();
    std::string testo;
    try {
        testo = movra::DescriviElemento(*InputMovra1, tipo, PianoCorrente(), Vista->NumSelezionato());
    } catch (const vantor::EMovra& e) {
        testo = e.what();
    }
    DatiSelezione->setText(Q(testo));
    AzioneEliminaSelezione->setEnabled(tipo != TTipoElementoPianta::Nessuno && tipo != TTipoElementoPianta::Nodo);
}

// ---------------------------------------------------------------- input

bool TFormInputGrafico::Esegui(const std::function<void()>& f)
{
    // The common frame of the handlers: true when f ran to its end, false after an exception,
    // which has been shown to the user by then. An EMovra carries a text meant for the user and is
    // shown as it is; other standard exceptions get a prefix. It does not undo anything: what f
    // changed before the exception is left to the model.
    try {
        f();
        return true;
    } catch (const vantor::EMovra& e) {
        MostraErrore(e.what());
    } catch (const std::exception& e) {
        MostraErrore(std::string("Operazione non riuscita: ") + e.what());
    }
    return false;
}

// Shows the text twice: in the message line, where it stays readable, and in a message box.
// Success texts, in MostraEsito, use the line only and do not interrupt the work.
void TFormInputGrafico::MostraErrore(const std::string& testo)
{
    Messaggio->setStyleSheet("color: #b00000;");
    Messaggio->setText(Q(testo));
    vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Errore);
}

void TFormInputGrafico::MostraEsito(const QString& testo)
{
    Messaggio->setStyleSheet("color: #005000;");
    Messaggio->setText(testo);
}

// Puts the clicked fixed line into the fields of the open tab. Tabs without line fields ignore the
// click. The numbers below are the tab positions set in FormCreate.
void TFormInputGrafico::FiloCliccato(int filo)
{
    const QString f = QString::number(filo);
    QWidget* pagina = Pannelli->currentWidget();
    auto coppia = [&](QLineEdit* a, QLineEdit* b) {
        if (a->text().isEmpty() || !b->text().isEmpty()) {
            a->setText(f);
            b->clear();
        } else {
            b->setText(f);
        }
    };
    // Columns take one line, so each click replaces the last. The slab outline grows instead:
    // clicks on 1, 2 and 5 give 1-2-5, the form in which the insert button reads it.
    if (pagina == Pannelli->widget(2))
        EditFiloPilastro->setText(f);
    else if (pagina == Pannelli->widget(3))
        coppia(EditFilo1Trave, EditFilo2Trave);
    else if (pagina == Pannelli->widget(4))
        coppia(EditFilo1Muro, EditFilo2Muro);
    else if (pagina == Pannelli->widget(5))
        EditFiliSolaio->setText(EditFiliSolaio->text().isEmpty() ? f : EditFiliSolaio->text() + "-" + f);
    else if (pagina == Pannelli->widget(6)) {
        coppia(EditFilo1Carico, EditFilo2Carico);
        EditNodoCarico->setText(f); // the node on a fixed line has its number
    }
}

// The element clicked while "Visualizza risultati" is down asks the model
// for its results (the model's handler says when the checks were not run);
// one the checks made no element of is told apart from a missed click.
void TFormInputGrafico::RichiediRisultatiSelezione()
{
    // Filled by RichiestaRisultatiPianta with the kind and number the results are asked by. When
    // that gives false there is nothing to ask for and the click passes in silence.
    movra::TRichiestaRisultati r;
    if (!movra::RichiestaRisultatiPianta(*InputMovra1, Vista->TipoSelezionato(), PianoCorrente(),
                                         Vista->NumSelezionato(), r))
        return;
    // Taken before the request, so it tells how things stood at the click. With the checks not
    // done, the model's handler does the explaining and no second message is added below.
    const bool verificato = InputMovra1->DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche == 2;
    if (InputMovra1->RichiediRisultati(r.TipoElem, r.Id)) {
        MostraEsito("Risultati di verifica dell'elemento indicato");
        return;
    }
    // Reached when the request was refused. With the checks done and no valid number, the element
    // is simply not among the checked ones: that is a notice, not an error, so the box is of the
    // warning kind and MostraErrore is not used.
    if (verificato && r.Id <= 0) {
        const std::string testo = "Nessun risultato di verifica per l'elemento indicato: "
                                  "è escluso dalle verifiche o non ne fa parte";
        Messaggio->setStyleSheet("color: #b00000;");
        Messaggio->setText(Q(testo));
        vantor::dialoghi().Messaggio(testo, vantor::TTipoMessaggio::Avviso);
    }
}

void TFormInputGrafico::annullaInputCorrente()
{
    // The results mode goes off first. If clearing the selection below makes the view report a
    // change, its handler finds the mode off and asks for no results.
    if (AzioneRisultati)
        AzioneRisultati->setChecked(false);
    // Clears only the fields that say where an element goes. Sections, thicknesses and load values
    // stay for the next input.
    for (QLineEdit* e : {EditFiloPilastro, EditFilo1Trave, EditFilo2Trave, EditFilo1Muro, EditFilo2Muro, EditFiliSolaio,
                         EditFilo1Carico, EditFilo2Carico, EditNodoCarico})
        e->clear();
    Vista->Seleziona(TTipoElementoPianta::Nessuno, 0);
    // Last, so that no text left by the steps above remains.
    Messaggio->clear();
}

// Brings the window back to the first tab with no input pending. FormClose calls it before the
// temporary save.
void TFormInputGrafico::resettaInterfaccia()
{
    annullaInputCorrente();
    Pannelli->setCurrentIndex(0);
}

// ---------------------------------------------------------------- events

void TFormInputGrafico::InputMovra1Modifica(int32_t info, bool ultimaOpGruppo)
{
    // An operation made of several steps reports each of them; the refresh waits for the last, so
    // it runs once and on a finished model.
    if (!ultimaOpGruppo)
        return;
    FlagModificheInterattive = false;
    movra::GestisciModificaModello(*InputMovra1, info, true, c_.Modifiche);
    // The kind of element is in the second byte of info: 0x0305 shifted by 8 and masked gives 3.
    // The general data fields are refilled only for the two kinds that can alter them, so as not
    // to lose what is being typed there.
    const int codice = (info >> 8) & 0xFF;
    Aggiorna(codice == nubrel::CodiceElemento::DatiGenerali || codice == nubrel::CodiceElemento::Archivio);
}

void TFormInputGrafico::InputMovra1Salva()
{
    if (c_.actSalva)
        c_.actSalva();
}

// Saves the working copy when leaving for another window, if the option is on and a file name is
// available. Each callback is tested before use, as c_ may leave it empty. Through Esegui a failed
// write is shown to the user, and the closing or the passage to 3D goes on.
void TFormInputGrafico::SalvaTempSeRichiesto()
{
    if (c_.SalvaFileTempSuCambioForm && c_.SalvaFileTempSuCambioForm() && c_.NomeFileTmp)
        Esegui([this] { InputMovra1->SalvaFile(c_.NomeFileTmp(), false); });
}

// The 3D view is called before the save: the temporary file is written after that call returns.
void TFormInputGrafico::InputMovra1ModelTelai()
{
    if (c_.actModellazione3D)
        c_.actModellazione3D();
    SalvaTempSeRichiesto();
}

// Answers the model's request for results. FlagModificheInterattive is raised only when the viewer
// has taken the request; the next complete change of the model and the next FormShow lower it.
bool TFormInputGrafico::InputMovra1VisRisultati(int tipoElem, int id)
{
    const bool ok = movra::GestisciRichiestaRisultati(*InputMovra1, tipoElem, id, c_.ApriVisualizzatoreRisultati);
    if (ok)
        FlagModificheInterattive = true;
    return ok;
}

// The 3D window ends its pending operation first, then this window is read again from the model.
void TFormInputGrafico::InputMovra1AnnullaOpTemp()
{
    if (c_.TerminaOpTemp3D)
        c_.TerminaOpTemp3D();
    Aggiorna();
}

void TFormInputGrafico::InputMovra1AfterApriFile(const std::string&)
{
    // The window shows the model just read; the plinth springs of the
    // previous one are forgotten.
    rispostaMolle_.Svuota();
    Aggiorna();
}

void TFormInputGrafico::InputMovra1CalcolaMollePlinti(const vantor2::TTipologiaPlinti& tipo,
                                                      const vantor2::TMaterCls& cls, vantor::TArrayChk<float, 1, 6>& k)
{
    // The six runs write their files beside the archive's working files.
    std::filesystem::path cartella = c_.NomeFileTmp ? c_.NomeFileTmp().parent_path() : std::filesystem::path();
    // Also the case of a bare file name: the parent of "lavoro.tmp" is an empty path, and the
    // system's temporary folder is used instead.
    if (cartella.empty())
        cartella = std::filesystem::temp_directory_path();
    auto& m = *InputMovra1;
    // Answers the model refuses are said before the six runs start.
    auto chiedi = [this, &m](const vantor2::TDatiStrati& strati, const femprep::TScelteStratiPlinti& iniziali)
        -> std::optional<femprep::TScelteStratiPlinti> {
        // Without a dialog to ask with, the answer is the same as a cancelled one. A given answer
        // is validated against the model's strata; a refusal is thrown as EMovra through Calcola
        // to whoever asked for the springs, as there is no Esegui at this level.
        if (!SceltaMollePlinti)
            return std::nullopt;
        auto s = SceltaMollePlinti(strati, iniziali);
        if (s) {
            const std::string errore = femprep::ValidaScelteStratiPlinti(*s, m.ColonneStratigrafiche->Dati());
            if (!errore.empty())
                throw vantor::EMovra(errore);
        }
        return s;
    };
    // rispostaMolle_ stays in the form between calls and is emptied when another file is opened.
    // The springs come back in k.
    rispostaMolle_.Calcola(m, cartella.string(), tipo, cls, chiedi, k);
    // Keeps the strata column in use for the springs. InputMovra1TipologiaStratiEliminaColonna
    // compares against it when a column is about to be deleted. If Calcola throws, the earlier
    // value remains.
    ColonnaStratiPlintiFEM = m.ColonneStratigrafiche->Dati().ColonnaFEM;
}

// Lets the strata archive know through usata whether the column to be deleted is the one the
// footing springs rely on. ColonnaStratiPlintiFEM is passed along for that purpose.
void TFormInputGrafico::InputMovra1TipologiaStratiEliminaColonna(int codice, bool& usata)
{
    movra::GestisciEliminaColonnaStrati(ColonnaStratiPlintiFEM, codice, usata);
}

void TFormInputGrafico::InputMovra1InputTravRet(bool conversione, nubrel::TTRV_Dati& datiQuillet, bool& struttQuilletModificata)
{
    // The truss data and the flag are changed in place through the references. EditorTravatura
    // supplies the dialog; an empty text means there is nothing to tell the user.
    const std::string messaggio =
        movra::GestisciInputTravatura(*InputMovra1, conversione, datiQuillet, struttQuilletModificata, EditorTravatura);
    if (!messaggio.empty())
        vantor::dialoghi().Messaggio(messaggio, vantor::TTipoMessaggio::Avviso);
}

// ---------------------------------------------------------------- window

void TFormInputGrafico::FormShow()
{
    // Runs at each showing of the window, not just the first. It takes title and view mode from
    // the callbacks, where an empty one counts as no name or false, and reads the model again, as
    // it may have changed while the window was hidden.
    setWindowTitle(Q("Input Grafico - " + (c_.NomeFile ? c_.NomeFile() : std::string())));
    VisioneAssonometrica = c_.VisioneAssonometrica && c_.VisioneAssonometrica();
    if (c_.AbilitaVoceAssonometrica)
        c_.AbilitaVoceAssonometrica(false);
    FlagModificheInterattive = false;
    Aggiorna();
}

// Pending input is dropped before the save, so nothing half entered is left in the window when it
// is shown again.
void TFormInputGrafico::FormClose()
{
    resettaInterfaccia();
    SalvaTempSeRichiesto();
}

// The base class handles the event first, then the content is refreshed. Qt can also send a show
// event when a minimised window is restored, so FormShow must bear being repeated.
void TFormInputGrafico::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
}

// The reset and the temporary save are done while the window is still open, so that a message from
// a failed save has a window behind it.
void TFormInputGrafico::closeEvent(QCloseEvent* e)
{
    FormClose();
    QWidget::closeEvent(e);
}

// Escape gives up the current input instead of closing anything. It arrives here when the widget
// with the focus has not used the key itself. Other keys go on to the base class.
void TFormInputGrafico::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        annullaInputCorrente();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Accepts whatever carries URLs, since the kind of file is not known yet; dropEvent picks out the
// local ones. Without accepting here Qt would send no drop at all.
void TFormInputGrafico::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

// Collects the local files in the order given and hands them over in one call. A drop made up of
// web addresses alone leaves the list empty and the callback is not called.
void TFormInputGrafico::dropEvent(QDropEvent* e)
{
    std::vector<std::filesystem::path> file;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            file.emplace_back(u.toLocalFile().toStdString());
    if (!file.empty() && c_.onDropFile)
        c_.onDropFile(file);
    e->acceptProposedAction();
}
