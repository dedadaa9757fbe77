/*
 * Runs a three-tab dialog over one model held by reference: strengthening types, their assignment
 * to sections and their assignment to floor types. On the first tab a working record, corrente_,
 * is filled from the model or from a fresh type, spread over generated field editors, read back by
 * TipoCorrente and written by SalvaTipo; indice_ tells which type it stands for. The other two
 * tabs are refilled from the model when they are opened and after an assignment, so they show
 * types saved meanwhile. The model is changed through the movra functions, whose exceptions are
 * shown as messages. Types, sections and floor types are numbered from 1 for the user and in the
 * assignments, while list rows and indice_ count from 0.
 */
#include "app/ui/input/UDialogoConsolidamenti.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/UConsolidamentiInput.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Strati.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Up to ten significant digits without trailing zeros: 2.50 shows as "2.5". Larger numbers turn to
// exponent form, which the reading in TipoCorrente accepts too.
QString TestoValore(double v)
{
    return QString::number(v, 'g', 10);
}

// Takes the number counted from 1, not the row, so callers pass i + 1. The same text serves the
// type list, the section tick list and the floor selector, which keeps a type recognisable across
// the tabs.
QString VoceTipo(int numero, const vantor2::Consolidamento_Record& r)
{
    return QString::number(numero) + " - " + Q(r.Nome) + "  (" + Q(movra::NomeTipoConsolidamento(r.Tipo)) + ")";
}

} // namespace

// Builds the widgets first, then the connections, and fills the type list last, because the
// handlers and the loading functions use widgets from all over the form.
TDialogoConsolidamenti::TDialogoConsolidamenti(nubrel::TInputMovra& modello, QWidget* parent)
    : QDialog(parent), m_(modello)
{
    setWindowTitle("Tipologie consolidamento");
    resize(900, 640);
    auto* v = new QVBoxLayout(this);
    Schede = new QTabWidget;
    v->addWidget(Schede, 1);

    // Types.
    auto* pagTipi = new QWidget;
    auto* h = new QHBoxLayout(pagTipi);
    auto* sx = new QVBoxLayout;
    ListaTipi = new QListWidget;
    sx->addWidget(new QLabel("Tipologie del modello"));
    sx->addWidget(ListaTipi, 1);
    ComboNuovoTipo = new QComboBox;
    // The kind code travels as item data, and NuovoTipo reads it back from there; the position in
    // the list carries no meaning.
    for (uint8_t t : movra::TipiConsolidamentoInseribili())
        ComboNuovoTipo->addItem(Q(movra::NomeTipoConsolidamento(t)), t);
    sx->addWidget(ComboNuovoTipo);
    BtnNuovo = new QPushButton("Nuova tipologia");
    sx->addWidget(BtnNuovo);
    h->addLayout(sx, 2);
    auto* dx = new QVBoxLayout;
    EtichettaTipo = new QLabel;
    EtichettaTipo->setWordWrap(true);
    dx->addWidget(EtichettaTipo);
    auto* fNome = new QFormLayout;
    EditNome = new QLineEdit;
    EditNome->setMaxLength(50);
    fNome->addRow("Nome", EditNome);
    dx->addLayout(fNome);
    auto* scorri = new QScrollArea;
    scorri->setWidgetResizable(true);
    campi_ = new QWidget;
    form_ = new QFormLayout(campi_);
    scorri->setWidget(campi_);
    dx->addWidget(scorri, 1);
    BtnSalva = new QPushButton("Salva tipologia");
    dx->addWidget(BtnSalva, 0, Qt::AlignRight);
    h->addLayout(dx, 3);
    Schede->addTab(pagTipi, "Tipologie");

    // Sections.
    auto* pagSez = new QWidget;
    auto* hs = new QHBoxLayout(pagSez);
    auto* s1 = new QVBoxLayout;
    s1->addWidget(new QLabel("Sezioni"));
    ListaSezioni = new QListWidget;
    s1->addWidget(ListaSezioni, 1);
    hs->addLayout(s1, 1);
    auto* s2 = new QVBoxLayout;
    s2->addWidget(new QLabel("Consolidamenti applicabili alla sezione (spuntare quelli da assegnare)"));
    ListaAssegnabili = new QListWidget;
    s2->addWidget(ListaAssegnabili, 1);
    BtnAssegna = new QPushButton("Assegna alla sezione");
    s2->addWidget(BtnAssegna, 0, Qt::AlignRight);
    hs->addLayout(s2, 1);
    Schede->addTab(pagSez, "Assegnazione alle sezioni");

    // Floor types: one strengthening each, of the floor kinds.
    auto* pagSol = new QWidget;
    auto* hl = new QHBoxLayout(pagSol);
    auto* l1 = new QVBoxLayout;
    l1->addWidget(new QLabel("Tipi di solaio"));
    ListaSolai = new QListWidget;
    l1->addWidget(ListaSolai, 1);
    hl->addLayout(l1, 1);
    auto* l2 = new QVBoxLayout;
    l2->addWidget(new QLabel("Consolidamento del tipo di solaio"));
    ComboConsSolaio = new QComboBox;
    l2->addWidget(ComboConsSolaio);
    l2->addStretch(1);
    BtnAssegnaSolaio = new QPushButton("Assegna al solaio");
    l2->addWidget(BtnAssegnaSolaio, 0, Qt::AlignRight);
    hl->addLayout(l2, 1);
    Schede->addTab(pagSol, "Assegnazione ai solai");

    auto* bb = new QDialogButtonBox(QDialogButtonBox::Close);
    bb->button(QDialogButtonBox::Close)->setText("Chiudi");
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(bb);

    connect(BtnNuovo, &QPushButton::clicked, this, [this] { NuovoTipo(); });
    connect(BtnSalva, &QPushButton::clicked, this, [this] { SalvaTipo(); });
    connect(ListaTipi, &QListWidget::currentRowChanged, this, [this](int r) {
        // The test against indice_ leaves typed but unsaved values alone when the row reported is
        // the type already in the form. After NuovoTipo indice_ is -1, so whichever row is chosen
        // gets loaded.
        if (r >= 0 && r < m_.EditorConsolidamenti.Conta() && r != indice_)
            MostraTipo(r);
    });
    connect(ListaSezioni, &QListWidget::currentRowChanged, this, [this](int r) { MostraSezione(r + 1); });
    connect(BtnAssegna, &QPushButton::clicked, this, [this] { AssegnaSezione(); });
    connect(ListaSolai, &QListWidget::currentRowChanged, this, [this](int r) { MostraSolaio(r + 1); });
    connect(BtnAssegnaSolaio, &QPushButton::clicked, this, [this] { AssegnaSolaio(); });
    // The assignment tabs are filled on entry rather than in the constructor, since types can be
    // added or renamed on the first tab in between. Tab 0 needs no refill: SalvaTipo reloads its
    // list itself.
    connect(Schede, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            CaricaSezioni();
        else if (i == 2)
            CaricaSolai();
    });

    // With no types in the model, -1 selects nothing and the form would have no record behind it,
    // so a new type is started at once.
    CaricaElenco(m_.EditorConsolidamenti.Conta() > 0 ? 0 : -1);
    if (m_.EditorConsolidamenti.Conta() == 0)
        NuovoTipo();
}

// Rebuilds the list and, for a valid row, reloads the form from the model. Any other value of
// `scelto` leaves the form as it is.
void TDialogoConsolidamenti::CaricaElenco(int scelto)
{
    // Clearing and refilling move the current row, and each move would reach the row handler and
    // overwrite corrente_ and the form. With the signals held back the handler does not run, which
    // is why MostraTipo is called by hand below.
    const QSignalBlocker b(ListaTipi);
    ListaTipi->clear();
    const auto& e = m_.EditorConsolidamenti;
    for (int i = 0; i < e.Conta(); ++i)
        ListaTipi->addItem(VoceTipo(i + 1, e.Tipo(i)));
    if (scelto >= 0 && scelto < e.Conta()) {
        ListaTipi->setCurrentRow(scelto);
        MostraTipo(scelto);
    }
}

// Prepares a record of the chosen kind in corrente_ only; the model gets it when SalvaTipo
// succeeds. Setting indice_ to -1 is what makes that save an addition instead of a change.
void TDialogoConsolidamenti::NuovoTipo()
{
    const auto tipo = static_cast<uint8_t>(ComboNuovoTipo->currentData().toInt());
    corrente_ = movra::NuovoConsolidamento(tipo);
    indice_ = -1;
    {
        const QSignalBlocker b(ListaTipi);
        ListaTipi->clearSelection();
        ListaTipi->setCurrentRow(-1);
    }
    MostraTipo(-1);
}

// From 0 up it loads that type from the model. Any negative value redraws the record in hand and
// leaves indice_ alone, so a form can be rebuilt for a type under edit as well as for a new one.
void TDialogoConsolidamenti::MostraTipo(int indice)
{
    if (indice >= 0) {
        corrente_ = m_.EditorConsolidamenti.Tipo(indice);
        indice_ = indice;
    }
    EditNome->setText(Q(corrente_.Nome));
    // A model may hold types of a kind that cannot be entered here. They are still shown, with a
    // note, but saving stays off for them.
    const bool gestito = [&] {
        for (uint8_t t : movra::TipiConsolidamentoInseribili())
            if (t == corrente_.Tipo)
                return true;
        return false;
    }();
    EtichettaTipo->setText("<b>" + Q(movra::NomeTipoConsolidamento(corrente_.Tipo)) + "</b> — si applica a: " +
                           Q(movra::ElementiTipoConsolidamento(corrente_.Tipo)) +
                           (indice_ < 0 ? QString("<br>Nuova tipologia (non ancora salvata)")
                                        : "<br>Tipologia n. " + QString::number(indice_ + 1)) +
                           (gestito ? QString() : QString("<br>Questo tipo non si modifica qui.")));
    BtnSalva->setEnabled(gestito);
    CostruisciCampi();
}

// Turns the field descriptions of the record in hand into editors, one per field and in the same
// order. TipoCorrente pairs them by position, so a field added here without an entry in Editor
// would shift the values after it.
void TDialogoConsolidamenti::CostruisciCampi()
{
    // removeRow also deletes the widgets of the row, so the pointers in Editor are dead after this
    // loop and have to be dropped before new ones are added.
    while (form_->rowCount() > 0)
        form_->removeRow(0);
    Editor.clear();
    const auto campi = movra::CampiConsolidamento(m_, corrente_);
    const auto& mat = m_.EditorMateriali;
    for (const auto& c : campi) {
        const double v = c.Leggi(corrente_);
        QWidget* w = nullptr;
        switch (c.Genere) {
        case movra::TGenereCampoCons::Cls:
        case movra::TGenereCampoCons::Acciaio:
        case movra::TGenereCampoCons::Frp:
        case movra::TGenereCampoCons::Carpenteria: {
            auto* cb = new QComboBox;
            const auto t = c.Genere == movra::TGenereCampoCons::Cls           ? vantor2::TTipoMateriale::Cls
                           : c.Genere == movra::TGenereCampoCons::Frp         ? vantor2::TTipoMateriale::Frp
                           : c.Genere == movra::TGenereCampoCons::Carpenteria ? vantor2::TTipoMateriale::AcciaioCarpenteria
                                                                              : vantor2::TTipoMateriale::AcciaioArmature;
            // A field whose minimum is below 1 accepts 0, which stands for the floor's own
            // material; the other material fields start from number 1.
            if (c.Min < 1)
                cb->addItem("0 - quello del solaio", 0);
            for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n)
                cb->addItem(QString::number(n) + " - " + Q(mat.getNomeMateriale(t, n)), n);
            // findData gives -1 for a stored number that is not offered, and the first entry is
            // shown instead. A stored 0 in a list starting from 1 therefore appears as material 1,
            // and that is what a save would write.
            cb->setCurrentIndex(std::max(0, cb->findData(static_cast<int>(v))));
            w = cb;
            break;
        }
        case movra::TGenereCampoCons::Colonna: {
            auto* cb = new QComboBox;
            const auto& s = *m_.ColonneStratigrafiche;
            for (int n = 1; n <= s.numColonne(); ++n)
                cb->addItem(QString::number(n) + " - " + Q(s.getColonna(n).Nome), n);
            // Set before the connection below, so that showing the stored column does not count as
            // a change and start another rebuild.
            cb->setCurrentIndex(std::max(0, cb->findData(static_cast<int>(v))));
            // The strata of another column are other fields.
            connect(cb, &QComboBox::currentIndexChanged, this, [this, cb, c] {
                try {
                    // The rebuilt form is filled from corrente_, so what was typed in the name and
                    // the other fields is taken over first. The lambda holds its own copy of `c`,
                    // because the field list is local to this function and gone when the signal
                    // arrives.
                    corrente_ = TipoCorrente();
                } catch (const std::exception&) {
                }
                c.Scrivi(corrente_, cb->currentData().toInt());
                // Not from inside the combo's own signal: the form is rebuilt.
                QTimer::singleShot(0, this, [this] { MostraTipo(-2); });
            });
            w = cb;
            break;
        }
        case movra::TGenereCampoCons::Scelta: {
            auto* cb = new QComboBox;
            // Choices are stored from 1: the second text of the list has the value 2.
            for (std::size_t k = 0; k < c.Scelte.size(); ++k)
                cb->addItem(Q(c.Scelte[k]), static_cast<int>(k + 1));
            cb->setCurrentIndex(std::max(0, cb->findData(static_cast<int>(v))));
            w = cb;
            break;
        }
        case movra::TGenereCampoCons::SiNo: {
            auto* ck = new QCheckBox;
            ck->setChecked(v != 0);
            w = ck;
            break;
        }
        default: {
            auto* e = new QLineEdit(TestoValore(v));
            // The limits are only shown here; the editor itself accepts any text, and the value is
            // examined when TipoCorrente reads the form.
            e->setToolTip("Da " + TestoValore(c.Min) + " a " + TestoValore(c.Max));
            w = e;
            break;
        }
        }
        w->setObjectName(Q(c.Etichetta));
        form_->addRow(Q(c.Etichetta), w);
        Editor.push_back(w);
    }
    // Without a column in the model this kind yields no fields, and the line explains why the form
    // is empty.
    if (campi.empty() && corrente_.Tipo == vantor2::ctResineAumentoPortanza)
        form_->addRow(new QLabel("Il modello non ha colonne stratigrafiche."));
}

// Works on a copy, so a field that is refused halfway leaves corrente_ as it was. The field list
// is asked for again with corrente_, the record the editors were built from, so that field i and
// Editor[i] belong together.
vantor2::Consolidamento_Record TDialogoConsolidamenti::TipoCorrente() const
{
    vantor2::Consolidamento_Record r = corrente_;
    r.Nome = EditNome->text().toStdString();
    const auto campi = movra::CampiConsolidamento(m_, corrente_);
    for (std::size_t i = 0; i < campi.size() && i < Editor.size(); ++i) {
        const auto& c = campi[i];
        QWidget* w = Editor[i];
        double v = 0;
        // The combos carry the stored number as item data, so no text is parsed. The three casts
        // cover the widget kinds that CostruisciCampi creates.
        if (auto* cb = qobject_cast<QComboBox*>(w))
            v = cb->currentData().toInt();
        else if (auto* ck = qobject_cast<QCheckBox*>(w))
            v = ck->isChecked() ? 1 : 0;
        else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            bool ok = false;
            // A decimal comma is accepted: "2,5" reads as 2.5. A thousands separator is not, as
            // "1.234,5" becomes "1.234.5" and fails, and so does an empty field.
            v = e->text().trimmed().replace(',', '.').toDouble(&ok);
            if (!ok || !std::isfinite(v))
                throw vantor::EMovra("\"" + c.Etichetta + "\": \"" + e->text().toStdString() + "\" non è un numero");
        }
        movra::ImpostaCampoConsolidamento(c, r, v);
    }
    return r;
}

bool TDialogoConsolidamenti::SalvaTipo()
{
    try {
        const auto r = TipoCorrente();
        // The addition returns a number counted from 1: if the new type is number 3, indice_
        // becomes 2 and a second save changes that type instead of adding another. When the call
        // throws, indice_ keeps its old value and the form still stands for a new type.
        if (indice_ < 0)
            indice_ = movra::AggiungiTipoConsolidamento(m_, r) - 1;
        else
            movra::ModificaTipoConsolidamento(m_, indice_ + 1, r);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    modificato_ = true;
    // Reloading shows the new name in the list and fills the form again from the record the model
    // now holds.
    CaricaElenco(indice_);
    return true;
}

// Keeps the chosen row over a refill. The row is read before clear(), which would lose it.
void TDialogoConsolidamenti::CaricaSezioni()
{
    const QSignalBlocker b(ListaSezioni);
    const int prima = ListaSezioni->currentRow();
    ListaSezioni->clear();
    const auto& ed = m_.EditorTipologie;
    for (int s = 1; s <= ed.numTipologie(); ++s) {
        const auto& sez = ed.Tipologia(s);
        ListaSezioni->addItem(QString::number(s) + " - " + Q(sez.Nome) + (sez.Fondazione ? "  (fondazione)" : "") +
                              (sez.NumConsolidamenti > 0 ? "  [" + QString::number(sez.NumConsolidamenti) + " cons.]"
                                                         : QString()));
    }
    // With nothing chosen yet, -1 becomes row 0; if row 5 was chosen and three sections are left,
    // it becomes row 2.
    const int r = std::clamp(prima, 0, std::max(0, ed.numTipologie() - 1));
    if (ed.numTipologie() > 0) {
        ListaSezioni->setCurrentRow(r);
        MostraSezione(r + 1);
    } else {
        ListaAssegnabili->clear();
    }
}

void TDialogoConsolidamenti::MostraSezione(int sezione)
{
    ListaAssegnabili->clear();
    const auto& ed = m_.EditorTipologie;
    if (sezione < 1 || sezione > ed.numTipologie())
        return;
    const auto& s = ed.Tipologia(sezione);
    const auto& e = m_.EditorConsolidamenti;
    for (int i = 0; i < e.Conta(); ++i) {
        const auto& r = e.Tipo(i);
        // Unsuitable types are left out, so rows and type numbers differ: if types 2 and 5 suit
        // the section they sit in rows 0 and 1. AssegnaSezione relies on the number kept under
        // Qt::UserRole.
        if (!movra::ConsolidamentoAdattoSezione(m_, sezione, r.Tipo))
            continue;
        auto* it = new QListWidgetItem(VoceTipo(i + 1, r), ListaAssegnabili);
        it->setData(Qt::UserRole, i + 1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        bool assegnato = false;
        // The section's list is used from position 1, and the bound of 10 keeps the reading within
        // its entries whatever the stored count says.
        for (int k = 1; k <= std::min<int>(s.NumConsolidamenti, 10); ++k)
            assegnato = assegnato || s.Consolidamenti[k] == i + 1;
        it->setCheckState(assegnato ? Qt::Checked : Qt::Unchecked);
    }
    // This line of text has no number under Qt::UserRole. It reads as 0, which the n > 0 test in
    // AssegnaSezione passes over.
    if (ListaAssegnabili->count() == 0)
        ListaAssegnabili->addItem(s.Fondazione ? "Nessuna tipologia per travi di fondazione nel modello"
                                               : "Nessuna tipologia per pilastri o travi nel modello");
}

// Collects the ticked numbers in two passes. With 3, 1 on the section and 1, 2, 3 ticked, the
// first pass gives 3, 1 and the second adds 2; with 3 unticked the result is 1, 2. On a refusal
// the lists are not reloaded, so the ticks stay for another try.
bool TDialogoConsolidamenti::AssegnaSezione()
{
    const int sezione = ListaSezioni->currentRow() + 1;
    std::vector<int> numeri;
    // The order the section had is kept; newly ticked ones follow.
    if (sezione >= 1 && sezione <= m_.EditorTipologie.numTipologie()) {
        const auto& s = m_.EditorTipologie.Tipologia(sezione);
        for (int k = 1; k <= std::min<int>(s.NumConsolidamenti, 10); ++k)
            for (int j = 0; j < ListaAssegnabili->count(); ++j) {
                const auto* it = ListaAssegnabili->item(j);
                if (it->data(Qt::UserRole).toInt() == s.Consolidamenti[k] && it->checkState() == Qt::Checked)
                    numeri.push_back(s.Consolidamenti[k]);
            }
    }
    for (int j = 0; j < ListaAssegnabili->count(); ++j) {
        const auto* it = ListaAssegnabili->item(j);
        const int n = it->data(Qt::UserRole).toInt();
        // The search in `numeri` keeps out the types the first pass has already taken, so none is
        // passed twice.
        if (n > 0 && it->checkState() == Qt::Checked && std::find(numeri.begin(), numeri.end(), n) == numeri.end())
            numeri.push_back(n);
    }
    try {
        movra::ImpostaConsolidamentiSezione(m_, sezione, numeri);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    modificato_ = true;
    CaricaSezioni();
    return true;
}

void TDialogoConsolidamenti::CaricaSolai()
{
    const QSignalBlocker b(ListaSolai);
    const int prima = ListaSolai->currentRow();
    ListaSolai->clear();
    const auto& tipi = m_.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    const auto& e = m_.EditorConsolidamenti;
    for (std::size_t k = 0; k < tipi.size(); ++k) {
        const int c = tipi[k].Consolidamento;
        // The assignment counts from 1 and the editor from 0, hence c - 1. With 0, or a number
        // beyond the types present, no name is added.
        ListaSolai->addItem(QString::number(k + 1) + " - " + Q(tipi[k].Solaio.Nome) +
                            (c >= 1 && c <= e.Conta() ? "  [" + Q(e.Tipo(c - 1).Nome) + "]" : QString()));
    }
    const int n = static_cast<int>(tipi.size());
    if (n > 0) {
        const int r = std::clamp(prima, 0, n - 1);
        ListaSolai->setCurrentRow(r);
        MostraSolaio(r + 1);
    } else {
        ComboConsSolaio->clear();
    }
    // Set on both paths, so the button comes back when a later refill finds floor types.
    BtnAssegnaSolaio->setEnabled(n > 0);
}

void TDialogoConsolidamenti::MostraSolaio(int tipo)
{
    ComboConsSolaio->clear();
    const auto& tipi = m_.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (tipo < 1 || tipo > static_cast<int>(tipi.size()))
        return;
    // The value 0 removes the assignment and is always offered, so the selector has an entry even
    // when the model has no strengthening for floors.
    ComboConsSolaio->addItem("Nessun consolidamento", 0);
    const auto& e = m_.EditorConsolidamenti;
    for (int i = 0; i < e.Conta(); ++i)
        if (e.Tipo(i).EConsolidamentoSolaio())
            ComboConsSolaio->addItem(VoceTipo(i + 1, e.Tipo(i)), i + 1);
    // An assigned number that is not among the floor kinds is not found, and the selector falls
    // back to "Nessun consolidamento".
    ComboConsSolaio->setCurrentIndex(
        std::max(0, ComboConsSolaio->findData(static_cast<int>(tipi[static_cast<std::size_t>(tipo - 1)].Consolidamento))));
}

bool TDialogoConsolidamenti::AssegnaSolaio()
{
    try {
        movra::ImpostaConsolidamentoTipoSolaio(m_, ListaSolai->currentRow() + 1, ComboConsSolaio->currentData().toInt());
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    // Reached only when the model accepted the change; the refill then updates the name in
    // brackets and keeps the row.
    modificato_ = true;
    CaricaSolai();
    return true;
}
