/*
 * Shows the sections of a SIERC data file as a set of form pages, lets the engineer edit values
 * and confirm the red marks, and exports or prints the result. Apri loads the file into modulo_,
 * and Compila runs CompilaPagineSierc over it and rebuilds the widgets from the outcome, kept in
 * compilate_. Edits go from a widget's signal into modulo_ and leave compilate_ as the snapshot of
 * the last compile, so printing a form page compiles again on copies. While
 * modulo_.CaricamentoDati is true the handlers write nothing, which is what lets the pages be
 * filled without counting as edits. The category colours come from the marks still red on the
 * pages, from the compile's own flags and from a few rules on grid cells.
 */
#include "modules/sierc/ui/UFSiercMain.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <set>
#include <tuple>

#include "modules/sierc/UCompilaSierc.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace fs = std::filesystem;

namespace sierc {

namespace {

// Q and S carry text between the module's std::string and Qt's QString. Both directions use UTF-8,
// so accented letters survive the round trip as long as the module holds UTF-8 too.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QColor Colore(const TColoreSierc& c) { return QColor(c.R, c.G, c.B); }

// Name of the dynamic property that says whether a mark is still to confirm. The counts and the
// print read this property and not the style sheet, so code that recolours a mark has to set the
// property as well, or the page's state will disagree with what is seen.
constexpr const char* ProprietaRosso = "sierc_rosso";
// The compile's name of a required mark, for the print.
constexpr const char* ProprietaNomeSegno = "sierc_segno";

// A box of long items sized to the page, not to its longest item (which
// shows in its list whole).
void Stretto(QComboBox* c)
{
    // The three settings work together: the width hint comes from 24 characters instead of from
    // the items, and the expanding policy then lets the layout stretch the box across the page. A
    // hint taken from the items would let one long text push the page wider than its scroll area.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(24);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Tells whether a stored value reads as a number; the parsed text in x is thrown away.
// TabellaValori asks this of the value already in the section, not of the text just typed, to
// decide whether the cell goes through ImpostaNumero or ImpostaTesto.
bool Numerico(const std::string& v)
{
    std::string x;
    return NumeroCampoSierc(v, x);
}

// The stored whole number a value holds, if it is one (a list item's index).
std::optional<int> IndiceVoce(const std::string& t)
{
    // from_chars has to consume the whole text. "3" gives 3, while "3.5" stops at the dot, " 3"
    // starts with a space and an empty text has no digit, so these give none. A minus sign is
    // accepted by from_chars, hence the separate test that turns "-1" away; a number too large for
    // an int sets the error code.
    int k = -1;
    const auto e = std::from_chars(t.data(), t.data() + t.size(), k);
    if (e.ec != std::errc() || e.ptr != t.data() + t.size() || k < 0)
        return std::nullopt;
    return k;
}

// The item of a control's list that a stored index names, as the print
// names it; none when the value is no index or the list has no such item.
std::optional<std::string> VoceDellaLista(const TDidascaliaSierc& d, const std::string& valore)
{
    const auto k = IndiceVoce(valore);
    // IndiceVoce has already ruled out negatives, so the cast to size_t cannot wrap. With a list
    // of three items "2" names the last one and "3" names none. An item with an empty text counts
    // as missing too, and the callers then fall back to the stored value or its number.
    if (!k || static_cast<std::size_t>(*k) >= d.Voci.size() || d.Voci[static_cast<std::size_t>(*k)].empty())
        return std::nullopt;
    return d.Voci[static_cast<std::size_t>(*k)];
}

// The number of the list item a change in the values table's third column
// confirms; none while the data load, for another column, or for an entry
// the check refused (shown red), which confirms nothing.
std::optional<unsigned long long> VoceConfermataDallaModifica(bool caricamento, const QTableWidget* valori,
                                                               const QTableWidgetItem* it)
{
    // A refusal is recognised by the background that Rifiuta gives the cell, so the two places
    // must keep the same RGB. It also depends on order: TabellaValori connects its own itemChanged
    // handler first and Qt calls slots in the order of connection, so the cell is already written
    // or refused when a page's second handler arrives here.
    if (caricamento || it->column() != 2 || !valori->item(it->row(), 0) ||
        it->background().color() == QColor(255, 160, 160))
        return std::nullopt;
    // Column 0 holds the index of the value inside its section, which differs from the row number
    // as soon as the page has left some values out of the table. The number returned is therefore
    // a section index, ready to look up in the page's map of choices.
    return valori->item(it->row(), 0)->text().toULongLong();
}

} // namespace

// Builds the frame once: menus, button bar, category tree, one empty scroll area per page and the
// foot with the notices. The contents of the pages come later, from the Compila methods through
// NuovaPagina. AggiornaNavigazione closes the constructor because it dereferences the buttons, the
// menu actions, the tree and the stack, which must all exist by then.
TFSiercMain::TFSiercMain(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("SI-ERC"));
    resize(1180, 760);
    auto* radice = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    radice->setMenuBar(menu);
    auto* file = menu->addMenu(QStringLiteral("File"));
    connect(file->addAction(QStringLiteral("Apri")), &QAction::triggered, this, [this] {
        const auto f = vantor::dialoghi().ScegliFileDaAprire("Apri", {{"File SIERC", {"*.sierc", "*.SIERC"}}},
                                                             modulo_.NomeFile);
        if (!f)
            return;
        // Both steps sit in one try because an exception must not travel out of a slot into Qt's
        // event loop. If Apri throws, Compila is not reached and the pages on screen are not
        // rebuilt.
        try {
            Apri(*f);
            Compila();
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    file->addAction(QStringLiteral("Salva"))->setEnabled(false);
    file->addAction(QStringLiteral("Salva con nome"))->setEnabled(false);
    // Leaving closes the dialog and nothing more. The question about importing the changes is
    // asked by Showmodal once exec has returned, so it comes up in the same way however the dialog
    // was closed.
    connect(file->addAction(QStringLiteral("Esci")), &QAction::triggered, this, &QDialog::accept);
    auto* comp = menu->addMenu(QStringLiteral("Compilazione"));
    connect(comp->addAction(QStringLiteral("Compila")), &QAction::triggered, this, [this] { Compila(); });
    auto* nav = menu->addMenu(QStringLiteral("Navigazione"));
    auto* aIndietro = nav->addAction(QStringLiteral("Pagina indietro"));
    auto* aAvanti = nav->addAction(QStringLiteral("Pagina avanti"));
    auto* aStampa = nav->addAction(QStringLiteral("Stampa pagina"));
    menuIndietro_ = aIndietro;
    menuAvanti_ = aAvanti;
    menuStampa_ = aStampa;

    auto* barra = new QHBoxLayout;
    indietro_ = new QPushButton(QStringLiteral("Pagina indietro"), this);
    avanti_ = new QPushButton(QStringLiteral("Pagina avanti"), this);
    indietro_->setObjectName(QStringLiteral("Pagina indietro"));
    avanti_->setObjectName(QStringLiteral("Pagina avanti"));
    auto* stampa = new QPushButton(QStringLiteral("Stampa pagina corrente"), this);
    auto* stampaTutte = new QPushButton(QStringLiteral("Stampa tutte le pagine"), this);
    stampa_ = stampa;
    stampaTutte_ = stampaTutte;
    auto* esci = new QPushButton(QStringLiteral("Esci"), this);
    for (auto* b : {indietro_, avanti_, stampa, stampaTutte})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(esci);
    radice->addLayout(barra);
    // The two buttons and the two menu entries share this step, -1 for back and 1 for forward, so
    // that they all pass through the checks in Sfoglia.
    const auto passo = [this](int d) { Sfoglia(d); };
    connect(indietro_, &QPushButton::clicked, this, [=] { passo(-1); });
    connect(avanti_, &QPushButton::clicked, this, [=] { passo(1); });
    connect(aIndietro, &QAction::triggered, this, [=] { passo(-1); });
    connect(aAvanti, &QAction::triggered, this, [=] { passo(1); });
    // The page number is read after the print dialog is accepted. Printing an ordinary page
    // compiles the data anew and throws when the compile refuses them, hence the try. The index
    // into the titles is in range because the stack holds a widget for each page from construction
    // on, so its current index is not -1.
    const auto stampaCorrente = [this] {
        QPrinter pr(QPrinter::PrinterResolution);
        QPrintDialog d(&pr, this);
        if (d.exec() != QDialog::Accepted)
            return;
        const int p = PaginaCorrente();
        try {
            StampaPagina(pr, p, QString::fromUtf8(TitoliPagineSierc[static_cast<std::size_t>(p)]));
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    };
    connect(stampa, &QPushButton::clicked, this, stampaCorrente);
    connect(aStampa, &QAction::triggered, this, stampaCorrente);
    connect(stampaTutte, &QPushButton::clicked, this, [this] {
        const auto f = vantor::dialoghi().ScegliFileDaSalvare("Stampa tutte le pagine", {{"PDF", {"*.pdf"}}},
                                                              modulo_.NomeFile.parent_path() / "SIERC.pdf");
        if (!f)
            return;
        try {
            StampaTutteLePagine(*f);
        } catch (const std::exception& e) {
            vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        }
    });
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);

    auto* corpo = new QHBoxLayout;
    categorie_ = new QTreeWidget(this);
    categorie_->setObjectName(QStringLiteral("CategoryButtons1"));
    categorie_->setHeaderHidden(true);
    categorie_->setFixedWidth(300);
    for (const char* c : CategorieSierc)
        new QTreeWidgetItem(categorie_, QStringList{QString::fromUtf8(c)});
    // A child item stands for one member and a top-level item for a category. The child's position
    // under its parent is used as the member's index in the module, which holds because
    // CompilaListe appends the items in the compile's order; sorting the tree would break the
    // link. The second child of category 12, for example, calls pulsanteClick(1).
    connect(categorie_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
        if (QTreeWidgetItem* padre = it->parent()) {
            const int cat = categorie_->indexOfTopLevelItem(padre);
            const int i = padre->indexOfChild(it);
            if (cat == 11)
                pulsanteClicktravi(i);
            else if (cat == 12)
                pulsanteClick(i);
            else if (cat == 13)
                pulsanteClickPareti(i);
        } else
            CategoryButtons1Click(categorie_->indexOfTopLevelItem(it));
    });
    corpo->addWidget(categorie_);
    pagine_ = new QStackedWidget(this);
    pagine_->setObjectName(QStringLiteral("NxPageControl1"));
    // The scroll areas are added in page order, so the stack's index is the page number.
    // PaginaCorrente, VaiAPagina and NuovaPagina rely on that; a widget inserted in between would
    // shift the pages after it.
    for (int p = 0; p < NumPagineSierc; ++p) {
        auto* sc = new QScrollArea(pagine_);
        sc->setWidgetResizable(true);
        pagine_->addWidget(sc);
    }
    corpo->addWidget(pagine_, 1);
    radice->addLayout(corpo, 1);
    auto* piede = new QHBoxLayout;
    stato_ = new QLabel(this);
    avviso_ = new QLabel(this);
    avviso_->setObjectName(QStringLiteral("AvvisoDati"));
    avviso_->setStyleSheet(QStringLiteral("color:#b00000;font-weight:bold;"));
    avviso_->setWordWrap(true);
    piede->addWidget(stato_);
    piede->addWidget(avviso_, 1);
    radice->addLayout(piede);
    // Qt sends currentChanged when the index really changes and stays silent when the same page is
    // set again. That is why the constructor and Compila also call AggiornaNavigazione themselves.
    connect(pagine_, &QStackedWidget::currentChanged, this, [this] { AggiornaNavigazione(); });
    // The tree's enabled state doubles as the sign that the pages are filled: AggiornaNavigazione
    // and Sfoglia read it, and Compila turns it on at its first success.
    categorie_->setEnabled(false);
    AggiornaNavigazione();
}

TFSiercMain::~TFSiercMain() = default;

// Opens the file, compiles, blocks in exec and returns the module's closing result to the caller.
// Apri stands outside the try, so an exception from it reaches the caller, while one from Esci
// becomes a message and RisultatoNessunaModifica.
int TFSiercMain::Showmodal(const fs::path& nomeFile, const fs::path& nomeCalcolo)
{
    // Set before Compila runs, because CompilaIdentificazione passes this path to
    // AnalisiPushoverSierc to list the pushover analyses.
    nomeCalcolo_ = nomeCalcolo;
    Apri(nomeFile);
    ChiamanteEsterno = true;
    setWindowTitle(QStringLiteral("SIERC - vers 1.0.0"));
    Compila();
    exec();
    bool importa = false;
    // The question is put only when something was modified. Without changes importa stays false
    // and Esci still runs, so the module is closed on both paths.
    if (modulo_.DatiModificati)
        importa = vantor::dialoghi().Domanda("Vuoi importare le modifiche?") == vantor::TRisposta::Si;
    try {
        return Esci(importa);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return RisultatoNessunaModifica;
    }
}

int TFSiercMain::Esci(bool importa) { return modulo_.Chiudi(importa); }

// Loads the file and forgets the last compile. The reset comes after modulo_.Apri has returned, so
// an exception there leaves compilate_ as it was. It also matters to PagineDaCompilare, which
// carries a few items of compilate_ into the next compile and would otherwise hand the new file
// those of the old one.
void TFSiercMain::Apri(const fs::path& nomeFile)
{
    modulo_.Apri(nomeFile);
    // A new file starts from the form's design state, nothing kept of the
    // last one's pages.
    compilate_ = TPagineSierc{};
    stato_->setText(Q(nomeFile.string()));
}

// Reads the presence of the categories from the tree itself: a category counts as present unless
// its item is hidden, as CompilaListe does with category 13 for a building without concrete walls.
// Navigation uses the table to step over such categories.
std::array<bool, NumCategorieSierc> TFSiercMain::CategoriePresenti() const
{
    std::array<bool, NumCategorieSierc> presenti{};
    for (int c = 0; c < NumCategorieSierc; ++c)
        presenti[static_cast<std::size_t>(c)] = !categorie_->topLevelItem(c)->isHidden();
    return presenti;
}

// Enables the buttons and their menu twins from one set of answers, so the two cannot differ. It
// has to run after a page change and after the tree is enabled, since both decide the outcome.
void TFSiercMain::AggiornaNavigazione()
{
    // Until a compile filled them the pages are empty: nothing to page
    // through or print, from the buttons or from the menu.
    const int p = pagine_->currentIndex();
    const bool attivo = categorie_->isEnabled();
    const auto presenti = CategoriePresenti();
    // A negative page from PaginaVicinaSierc means there is nowhere to go in that direction.
    // Sfoglia asks the same function with the same table, which keeps a button's enabled state in
    // step with what a click on it does.
    const bool indietro = attivo && PaginaVicinaSierc(p, -1, presenti) >= 0;
    const bool avanti = attivo && PaginaVicinaSierc(p, 1, presenti) >= 0;
    indietro_->setEnabled(indietro);
    avanti_->setEnabled(avanti);
    menuIndietro_->setEnabled(indietro);
    menuAvanti_->setEnabled(avanti);
    // Buttons and actions get setEnabled from different classes, so they are held here as QObject
    // and cast back to the one they are.
    for (QObject* o : {static_cast<QObject*>(stampa_), static_cast<QObject*>(stampaTutte_), static_cast<QObject*>(menuStampa_)}) {
        if (auto* b = qobject_cast<QPushButton*>(o))
            b->setEnabled(attivo);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(attivo);
    }
}

// Has to run after the pages are built, because it finds the boxes by walking the page widgets. A
// compile replaces them with new boxes that have no filter yet. Removing the filter before
// installing it leaves one filter per box however often this runs.
void TFSiercMain::ProteggiSceltePagine()
{
    for (QComboBox* c : pagine_->findChildren<QComboBox*>()) {
        // A combo box by default also takes the focus from the wheel. StrongFocus leaves that out,
        // so turning the wheel over a box does not give it the focus that eventFilter tests for.
        c->setFocusPolicy(Qt::StrongFocus);
        c->removeEventFilter(this);
        c->installEventFilter(this);
    }
}

bool TFSiercMain::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Scrolling a long page passes over its boxes: a box would take the
    // turn as a new choice, write it into the file and clear its mark as
    // if the engineer had reviewed it. Unless the box was chosen first,
    // the turn goes to the page.
    if (evento->type() == QEvent::Wheel)
        if (auto* c = qobject_cast<QComboBox*>(oggetto); c && !c->hasFocus()) {
            // Climbs from the box to the nearest scroll area, since a box may sit inside a row
            // widget rather than directly on the page, and hands the turn to that area's vertical
            // bar.
            for (QWidget* w = c->parentWidget(); w; w = w->parentWidget())
                if (auto* sc = qobject_cast<QScrollArea*>(w)) {
                    QCoreApplication::sendEvent(sc->verticalScrollBar(), evento);
                    break;
                }
            // Returning true ends the event here, whether or not a scroll area was found, so a box
            // without the focus does not change its item.
            return true;
        }
    return QDialog::eventFilter(oggetto, evento);
}

// Moves one page back or forward. The result is a page number, not a category, so the tree has to
// be brought in line afterwards through CategoriaDellaPagina.
void TFSiercMain::Sfoglia(int passo)
{
    if (!categorie_->isEnabled())
        return;
    const int p = PaginaVicinaSierc(pagine_->currentIndex(), passo, CategoriePresenti());
    if (p < 0)
        return;
    // The page is set first and the tree follows. Changing the tree's current item in code sends
    // no itemClicked, so CategoryButtons1Click does not run and cannot replace the page just
    // chosen.
    VaiAPagina(p);
    // The column of categories shows where the page belongs (a member's
    // page under its list's category), not the item chosen before.
    categorie_->setCurrentItem(categorie_->topLevelItem(CategoriaDellaPagina(p)));
}

int TFSiercMain::PaginaCorrente() const { return pagine_->currentIndex(); }

// Gives the content widget that NuovaPagina stored, not the scroll area around it. The pointer
// stops being valid when the page is built again, so it should be asked for afresh after a compile
// or after a member is chosen.
QWidget* TFSiercMain::Pagina(int pagina) const
{
    return pagina >= 0 && pagina < NumPagineSierc ? VetPagineRV[static_cast<std::size_t>(pagina)] : nullptr;
}

void TFSiercMain::VaiAPagina(int pagina)
{
    if (pagina >= 0 && pagina < NumPagineSierc)
        pagine_->setCurrentIndex(pagina);
}

// Shows the page of a category; a negative answer from PaginaDellaCategoria leaves the current
// page where it is.
void TFSiercMain::CategoryButtons1Click(int categoria)
{
    const int p = PaginaDellaCategoria(categoria);
    if (p >= 0)
        VaiAPagina(p);
    // The member lists are opened on a click on whichever category, not just their own. The wall
    // list opens only while it holds items.
    for (const int c : {11, 12, 13})
        categorie_->topLevelItem(c)->setExpanded(c != 13 || !VociPareti.empty());
}

// Goes from a value's index to the name of the control it fills, and from there to what the last
// compile put in that control. The page builders use it to show a value as the compile read it. It
// does not see edits made since, and the reference should be taken as good only until compilate_
// is replaced.
const TControlloSierc& TFSiercMain::Compilato(int sezione, std::size_t indice) const
{
    const auto campi = ControlliDeiValoriSierc(modulo_, sezione);
    const auto it = campi.find(indice);
    return compilate_.C(it == campi.end() ? std::string() : it->second);
}

QString TFSiercMain::AvvisoDati() const { return avviso_->text(); }

// Undoes an entry on screen: old text back, red background, the reason in the tip and in the
// notice. The callers refuse before anything reaches modulo_, so there is no data to restore.
// setText on a line edit raises neither textEdited nor editingFinished, so no handler runs a
// second time.
void TFSiercMain::Rifiuta(QLineEdit* campo, const QString& vecchio, const std::string& perche)
{
    campo->setText(vecchio);
    campo->setStyleSheet(QStringLiteral("background:#ffa0a0;"));
    campo->setToolTip(Q(perche) + QStringLiteral(": resta il precedente"));
    avviso_->setText(Q(perche) + QStringLiteral(": resta il valore precedente (") + vecchio + QStringLiteral(")."));
}

void TFSiercMain::Rifiuta(QTableWidgetItem* cella, const QString& vecchio, const std::string& perche)
{
    // A table reports changes made in code through itemChanged just like typing, and does so for
    // text, background and tip alike. Without the blocker each of these three calls would start
    // the table's handlers again.
    const QSignalBlocker b(cella->tableWidget());
    cella->setText(vecchio);
    cella->setBackground(QColor(255, 160, 160));
    // The ending of this tip is read elsewhere: StratigrafiaInRegola looks for "precedente" to
    // tell a refused cell from one it coloured itself. Changing the wording means changing that
    // test too.
    cella->setToolTip(Q(perche) + QStringLiteral(": resta il precedente"));
    avviso_->setText(Q(perche) + QStringLiteral(": resta il valore precedente (") + vecchio + QStringLiteral(")."));
}

// Run once a value has passed its checks. The notice label is one for the whole window and holds
// the last message, so it is emptied together with the field's own red and tip.
void TFSiercMain::Accetta(QLineEdit* campo)
{
    campo->setStyleSheet(QString());
    campo->setToolTip(QString());
    avviso_->clear();
}

// A number outside the categories reads as not complete instead of indexing past the array.
bool TFSiercMain::CategoriaCompleta(int categoria) const
{
    return categoria >= 0 && categoria < NumCategorieSierc && completa_[static_cast<std::size_t>(categoria)];
}

// Keeps the flag that CategoriaCompleta reports and the colour in the tree together. The index is
// not checked here, so the caller has to pass a category that exists.
void TFSiercMain::ColoraCategoria(int categoria, bool completa)
{
    completa_[static_cast<std::size_t>(categoria)] = completa;
    categorie_->topLevelItem(categoria)->setBackground(
        0, Colore(completa ? ColoreCategoriaCompleta : ColoreCategoriaDaCompletare));
}

// ---------------------------------------------------------------------------
// Page building blocks

QWidget* TFSiercMain::NuovaPagina(int pagina, QVBoxLayout*& corpo)
{
    // Has to come before setWidget below. SvuotaPagina compares the labels in segniNascosti_ with
    // the old page while they still exist; setWidget then deletes that page with its children, and
    // an entry left in the map would point to a destroyed label.
    SvuotaPagina(pagina);
    auto* sc = static_cast<QScrollArea*>(pagine_->widget(pagina));
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("Pagina%1").arg(pagina));
    // The layout is installed on the new widget and handed back through the reference, so what the
    // caller adds to corpo becomes a child of the page and is deleted with it.
    corpo = new QVBoxLayout(w);
    auto* titolo = new QLabel(QString::fromUtf8(TitoliPagineSierc[static_cast<std::size_t>(pagina)]), w);
    titolo->setObjectName(QStringLiteral("TitoloPagina"));
    QFont f = titolo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titolo->setFont(f);
    corpo->addWidget(titolo);
    sc->setWidget(w); // the previous content goes with it
    VetPagineRV[static_cast<std::size_t>(pagina)] = w;
    return w;
}

// Clears bookkeeping, not widgets: the marks of the page leave segniNascosti_ and the labels
// themselves go later with the page. erase returns the next iterator, which is why the loop
// advances only in the other branch. isAncestorOf also finds marks nested in row widgets.
void TFSiercMain::SvuotaPagina(int pagina)
{
    for (auto it = segniNascosti_.begin(); it != segniNascosti_.end();) {
        QWidget* w = VetPagineRV[static_cast<std::size_t>(pagina)];
        if (w && w->isAncestorOf(it->first))
            it = segniNascosti_.erase(it);
        else
            ++it;
    }
}

// Makes one mark. The shared object name lets the pages count their marks with findChildren, while
// the compile's own name, when given, is kept in a property so that PagineInStampa can carry the
// confirmation to the print. A mark with an empty name is counted on the page but not carried
// over.
QLabel* TFSiercMain::Segno(QWidget* padre, bool rosso, const std::string& nome)
{
    auto* s = new QLabel(padre);
    s->setObjectName(QStringLiteral("SegnoObbligatorio"));
    if (!nome.empty())
        s->setProperty(ProprietaNomeSegno, Q(nome));
    s->setFixedSize(12, 12);
    // The colour is stored as a property and painted to match. A white mark keeps its 12 by 12
    // place in the row, so confirming a value does not move the fields around it.
    s->setProperty(ProprietaRosso, rosso);
    s->setStyleSheet(rosso ? QStringLiteral("background:red;border:1px solid #800;")
                           : QStringLiteral("background:white;border:1px solid white;"));
    s->setToolTip(QStringLiteral("Dato da confermare"));
    return s;
}

// Confirms a mark by hiding it, as the pages of categories 0, 1 and 2 do; the others whiten theirs
// through SegnoBianco. The category becomes complete when none of its marks in the map is left
// showing. With two marks on category 2, confirming the first leaves it incomplete until the
// second goes too.
void TFSiercMain::TogliSegnoObbligatorio(QLabel* segno, int categoria)
{
    segno->hide();
    segno->setProperty(ProprietaRosso, false);
    modulo_.DatiModificati = true;
    const int pagina = PaginaDellaCategoria(categoria);
    bool visibili = false;
    // isHidden asks about the label's own state. isVisible would be false for a mark on a page
    // that is not on screen and would make that category look complete.
    for (const auto& [s, c] : segniNascosti_)
        visibili = visibili || (c == categoria && !s->isHidden());
    // The stratigraphy's own rule also holds its category back.
    const bool griglia = pagina != 2 || StratigrafiaInRegola();
    ColoraCategoria(categoria, !visibili && griglia);
}

// Judges the strata by the texts in the grid: the bases in column 2 must be in order and the
// speeds in column 3 must satisfy StratigrafiaCompleta. It also paints the offending base and
// fills the note under the grid, so a call has effects beyond its answer. Without a grid the rule
// counts as met.
bool TFSiercMain::StratigrafiaInRegola()
{
    auto* t = VetPagineRV[2] ? VetPagineRV[2]->findChild<QTableWidget*>(QStringLiteral("Stratigrafia")) : nullptr;
    if (!t)
        return true;
    std::vector<std::string> basi, vs;
    for (int r = 0; r < t->rowCount(); ++r) {
        basi.push_back(t->item(r, 2) ? S(t->item(r, 2)->text()) : std::string());
        vs.push_back(t->item(r, 3) ? S(t->item(r, 3)->text()) : std::string());
    }
    // The first base that breaks the order down the column is shown; the
    // strata after it are judged once it is mended.
    const QSignalBlocker b(t);
    bool inOrdine = true;
    QString nota;
    for (int r = 0; r < t->rowCount(); ++r) {
        QTableWidgetItem* it = t->item(r, 2);
        if (!it)
            continue;
        // The order is tested on the bases from the top down to row r, so the first list that
        // fails ends with the culprit. For bases 2, 5, 4, 8 the lists ending in 2 and 5 pass and
        // the one ending in 4 fails: row 2 turns red, and 8 is not judged because inOrdine is
        // already false.
        const std::vector<std::string> finoA(basi.begin(), basi.begin() + r + 1);
        const bool primoFuori = inOrdine && !StratiInOrdine(finoA);
        if (primoFuori) {
            inOrdine = false;
            // Said against the strata above it, which are in order.
            std::string perche = CellaStratigrafiaRifiutata(finoA, static_cast<std::size_t>(r), 2, basi[r]);
            // A blank base gets a wording of its own, since a comparison with the strata above
            // would say nothing useful about an empty text. Rows count from 0 and strata from 1,
            // so r = 2 is named as stratum 3.
            if (basi[r].find_first_not_of(" \t") == std::string::npos)
                perche = "Manca la profondità della base dello strato " + std::to_string(r + 1);
            nota = Q(perche) + QStringLiteral(".");
            it->setBackground(QColor(255, 160, 160));
            it->setToolTip(nota);
        } else if (it->background().color() == QColor(255, 160, 160) && !it->toolTip().endsWith(QStringLiteral("precedente"))) {
            // Takes off only the red that this rule put on earlier. A cell coloured by Rifiuta has
            // a tip ending in "precedente" and keeps its colour until an entry there is accepted.
            it->setBackground(QBrush());
            it->setToolTip(QString());
        }
    }
    // The page pointer is known to be set here, because the grid was found under it. An empty nota
    // hides the label, so the text disappears as soon as the order is mended.
    if (auto* n = VetPagineRV[2]->findChild<QLabel*>(QStringLiteral("NotaStrati"))) {
        n->setText(nota);
        n->setVisible(!nota.isEmpty());
    }
    return inOrdine && StratigrafiaCompleta(vs);
}

// Confirms a mark by turning it white and then counts the red ones left on the page instead of
// subtracting one. isVisibleTo asks whether a mark would show if its page did, so the count is
// right for a page that is not on screen and leaves out marks in hidden rows.
void TFSiercMain::SegnoBianco(QLabel* segno, TSegniObbligatori& contatore, int categoria)
{
    segno->setProperty(ProprietaRosso, false);
    segno->setStyleSheet(QStringLiteral("background:white;border:1px solid white;"));
    // Counted on the page: a mark confirmed twice counts once, a hidden one
    // (its box hidden) not at all.
    int rossi = 0;
    for (QLabel* s : VetPagineRV[static_cast<std::size_t>(PaginaDellaCategoria(categoria))]->findChildren<QLabel*>(
             QStringLiteral("SegnoObbligatorio")))
        rossi += s->property(ProprietaRosso).toBool() &&
                         s->isVisibleTo(VetPagineRV[static_cast<std::size_t>(PaginaDellaCategoria(categoria))])
                     ? 1
                     : 0;
    // The counter is a single byte. Without the limit 256 red marks would wrap to 0 and look like
    // a page with nothing left to confirm.
    contatore.Rossi = static_cast<uint8_t>(std::min(rossi, 255));
    ColoraCategoria(categoria, contatore.Completa());
}

QTableWidget* TFSiercMain::Griglia(QWidget* padre, const QString& nome, const std::vector<const char*>& intestazioni,
                                   const TGrigliaSierc& righe)
{
    // Whether the cells can be edited is decided from the grid's object name through
    // GrigliaModificabileSierc, so renaming a grid can change what the engineer is able to type.
    auto* t = new QTableWidget(static_cast<int>(righe.size()), static_cast<int>(intestazioni.size()), padre);
    t->setObjectName(nome);
    // What the model and its calculation gave is read, not typed over.
    const bool modificabile = GrigliaModificabileSierc(S(nome));
    if (!modificabile)
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList h;
    for (const char* x : intestazioni)
        h << QString::fromUtf8(x);
    t->setHorizontalHeaderLabels(h);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Values beyond the last header are dropped, and a row shorter than the headers leaves cells
    // without an item. Code that reads a grid therefore has to test item() for null, as
    // StratigrafiaInRegola and the snow rule do.
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t c = 0; c < righe[r].size() && c < intestazioni.size(); ++c) {
            auto* it = new QTableWidgetItem(Q(righe[r][c]));
            // The edit triggers above already stop the typing. The flag is cleared as well because
            // ScriviCella looks at it to decide whether a cell may reach the file.
            if (!modificabile)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            t->setItem(static_cast<int>(r), static_cast<int>(c), it);
        }
    // Every row in sight up to a dozen, with room for the header and the
    // horizontal scroll bar.
    t->setMinimumHeight(std::min(420, 60 + 30 * std::max<int>(1, static_cast<int>(righe.size()))));
    return t;
}

// Writes one cell into the section in three steps: a trial on a copy with a whole compile, the
// real write into modulo_, and the cell shown again as the module holds it. A failure in either of
// the first two puts the old text back and leaves the data as they were.
void TFSiercMain::ScriviCella(int sezione, std::size_t indice, QTableWidget* t, int riga, int colonna, bool numero)
{
    if (modulo_.CaricamentoDati)
        return;
    QTableWidgetItem* it = t->item(riga, colonna);
    // A read-only cell never reaches the file, however its text changed.
    if (!it || !(it->flags() & Qt::ItemIsEditable))
        return;
    const std::string vecchio = modulo_.Valore(sezione, indice);
    // A value the pages could not read back (an item or a count typed with
    // a decimal) would stop the next compile, the print and the next
    // opening of the file written with it: tried on a copy first.
    {
        // The copy takes both the write and the compile, so a refusal has nothing to undo in
        // modulo_. If the write already fails on the copy, the compile is skipped; the same write
        // on modulo_ below then fails as well and gives the "Valore non numerico" reason.
        TModuloSierc prova = modulo_;
        const bool scritto = numero ? prova.ImpostaNumero(sezione, indice, S(it->text()))
                                    : prova.ImpostaTesto(sezione, indice, S(it->text()));
        if (scritto) {
            TPagineSierc p = PagineDaCompilare();
            prova.CaricamentoDati = true;
            const TEsitoCompilaSierc esito = CompilaPagineSierc(prova, p);
            if (!esito.Completata) {
                std::string perche = esito.Messaggio;
                // Fits the compile's message to the one-line notice. The carriage returns become
                // spaces, the prefix is exchanged and the closing dots go, because Rifiuta appends
                // its own ending. "Compilazione interrotta: dato errato." thus becomes "Valore non
                // accettato: dato errato".
                std::replace(perche.begin(), perche.end(), '\r', ' ');
                const std::string interrotta = "Compilazione interrotta: ";
                if (perche.starts_with(interrotta))
                    perche = "Valore non accettato: " + perche.substr(interrotta.size());
                while (!perche.empty() && (perche.back() == '.' || perche.back() == ' '))
                    perche.pop_back();
                Rifiuta(it, Q(vecchio), perche);
                return;
            }
        }
    }
    const bool ok = numero ? modulo_.ImpostaNumero(sezione, indice, S(it->text()))
                           : modulo_.ImpostaTesto(sezione, indice, S(it->text()));
    if (!ok) {
        // The old value stays; the cell says why.
        Rifiuta(it, Q(vecchio), "Valore non numerico");
        return;
    }
    // Shows the text the module now holds rather than the one typed. The blocker is needed because
    // setText would raise itemChanged and start another write of the same cell. Clearing the
    // background and tip removes the red of an earlier refusal.
    const QSignalBlocker b(t);
    it->setText(Q(modulo_.Valore(sezione, indice)));
    it->setBackground(QBrush());
    it->setToolTip(QString());
    avviso_->clear();
}

QTableWidget* TFSiercMain::TabellaValori(QWidget* padre, int sezione, const std::vector<std::size_t>& esclusi,
                                         std::function<std::string(std::size_t, const std::string&)> rifiuto)
{
    // The values listed in esclusi are those the page already shows in fields or grids of its own;
    // the table takes the rest. Row and index therefore part: with 0, 3 and 7 excluded, rows 0, 1
    // and 2 hold values 1, 2 and 4, and indici is the way back from a row to its value.
    const std::set<std::size_t> via(esclusi.begin(), esclusi.end());
    const auto& v = modulo_.Sezione(sezione);
    // Each value with the field it fills on the regional form, and the item
    // a box's number stands for.
    const auto campi = ControlliDeiValoriSierc(modulo_, sezione);
    // The general sections 0 to 10 each fill the page of their number. A
    // value whose field that page leaves out for this building (the
    // intervention's kinds of a new one, the behaviour factors of a
    // pushover, the isolator where there is no isolation) is not asked.
    const auto chiesto = [&](std::size_t i) {
        // A value with no control is kept, and so is one of a section beyond SezCADatiStrutturali,
        // whose number does not name a page. For the others the last compile decides, so
        // compilate_ has to be up to date when the table is built.
        const auto c = campi.find(i);
        return c == campi.end() || sezione > SezCADatiStrutturali || ControlloInPaginaSierc(compilate_, sezione, c->second);
    };
    std::vector<std::size_t> indici;
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!via.count(i) && chiesto(i))
            indici.push_back(i);
    // Makes the caption of a value. For a box the stored index is followed by the item it names,
    // so an index of 1 adds the second item of the list after the arrow. The map is captured by
    // value because the lambda is copied into the itemChanged handler, which outlives this call.
    const auto campo = [campi](std::size_t i, const std::string& valore) {
        const auto c = campi.find(i);
        if (c == campi.end())
            return QString();
        const auto d = DidascaliaControlloSierc(c->second);
        if (!d)
            return QString();
        QString t = Q(d->Testo);
        if (c->second.starts_with("ComboBox"))
            if (const auto voce = VoceDellaLista(*d, valore))
                t += QStringLiteral(" → ") + Q(*voce);
        return t;
    };
    auto* t = new QTableWidget(static_cast<int>(indici.size()), 3, padre);
    t->setObjectName(QStringLiteral("ValoriSezione"));
    t->setHorizontalHeaderLabels({QStringLiteral("Valore n."), QStringLiteral("Campo"), QStringLiteral("Dato")});
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    t->setColumnWidth(2, 220);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    for (std::size_t r = 0; r < indici.size(); ++r) {
        auto* n = new QTableWidgetItem(QString::number(indici[r]));
        n->setFlags(n->flags() & ~Qt::ItemIsEditable);
        t->setItem(static_cast<int>(r), 0, n);
        auto* c = new QTableWidgetItem(campo(indici[r], v[indici[r]]));
        c->setFlags(c->flags() & ~Qt::ItemIsEditable);
        c->setToolTip(c->text());
        t->setItem(static_cast<int>(r), 1, c);
        t->setItem(static_cast<int>(r), 2, new QTableWidgetItem(Q(v[indici[r]])));
    }
    t->setMinimumHeight(std::min(360, 32 + 30 * std::max<int>(1, static_cast<int>(indici.size()))));
    // The handler owns copies of what it needs, since the locals are gone when it runs. It asks
    // the page's own rule first, then lets ScriviCella write, then renews the caption from the
    // value now stored. Rows are matched to values by position, so the table must not be sorted or
    // lose rows.
    connect(t, &QTableWidget::itemChanged, this, [this, t, sezione, indici, campo, rifiuto](QTableWidgetItem* it) {
        if (it->column() != 2)
            return;
        const std::size_t i = indici[static_cast<std::size_t>(it->row())];
        if (rifiuto && !modulo_.CaricamentoDati)
            if (const std::string perche = rifiuto(i, S(it->text())); !perche.empty()) {
                Rifiuta(it, Q(modulo_.Valore(sezione, i)), perche);
                return;
            }
        // What the place holds now decides how the entry is written: one that reads as a number
        // goes through ImpostaNumero, which can refuse the text, and the others through
        // ImpostaTesto.
        ScriviCella(sezione, i, t, it->row(), 2, Numerico(modulo_.Valore(sezione, i)));
        const QSignalBlocker b(t);
        t->item(it->row(), 1)->setText(campo(i, modulo_.Valore(sezione, i)));
    });
    return t;
}

// Adds a button that exports through scrivi. The function is kept in the button's handler and
// called after a path was chosen, so whatever it captures by reference must live as long as the
// page. Caption and file name together form the object name, which tells apart buttons with the
// same caption.
QPushButton* TFSiercMain::BottoneEsporta(QWidget* padre, QVBoxLayout* corpo, const QString& testo,
                                         std::function<void(const fs::path&)> scrivi, const std::string& nome,
                                         bool testo_)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(testo + QStringLiteral(" ") + Q(nome));
    b->setToolTip(testo_ ? QStringLiteral("Salvare il file di testo")
                         : QStringLiteral("Salvare il foglio di calcolo (si apre con Excel e LibreOffice)"));
    auto* riga = new QHBoxLayout;
    riga->addWidget(b);
    riga->addStretch();
    corpo->addLayout(riga);
    connect(b, &QPushButton::clicked, this, [this, scrivi, nome, testo_] { Esporta(nome, testo_, scrivi); });
    return b;
}

// Proposes the given name in the folder of the open SIERC file. A cancelled dialog writes nothing.
// An exception from the writer is shown and ends the method, so the offer to open the file is made
// only when the writer has returned normally.
void TFSiercMain::Esporta(const std::string& nome, bool testo, const std::function<void(const fs::path&)>& scrivi)
{
    const vantor::TFiltroFile filtro = testo ? vantor::TFiltroFile{"File di testo", {"*.txt"}}
                                             : vantor::TFiltroFile{"Foglio di lavoro Excel", {"*.xlsx"}};
    const auto f = vantor::dialoghi().ScegliFileDaSalvare("Salva", {filtro}, modulo_.NomeFile.parent_path() / nome);
    if (!f)
        return;
    try {
        scrivi(*f);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    ChiediApriFile(*f);
}

void TFSiercMain::ChiediApriFile(const fs::path& file)
{
    if (vantor::dialoghi().Domanda("Vuoi visualizzare il file?") == vantor::TRisposta::Si)
        vantor::EsegueEditor(file);
}

// ---------------------------------------------------------------------------
// The compile: every page filled from the module's sections

void TFSiercMain::Compila()
{
    // The module's one compile reads the file for the pages: a value that is
    // not the number its place holds, a section cut short or beam data
    // without a beam type stop it, and the engineer is told why; the window
    // stays as it was (its pages closed on the first compile), never showing
    // the file as if it had been read.
    modulo_.CaricamentoDati = true;
    // The compile fills a local object, which is moved into compilate_ after success. A failed
    // compile thus leaves the pages of the last good one untouched, and they are still what the
    // widgets show.
    TPagineSierc pagine = PagineDaCompilare();
    const TEsitoCompilaSierc esito = CompilaPagineSierc(modulo_, pagine);
    if (!esito.Completata) {
        modulo_.CaricamentoDati = false;
        // The compile's line break is a carriage return, which a message box
        // does not break on.
        std::string testo = esito.Messaggio;
        std::replace(testo.begin(), testo.end(), '\r', '\n');
        // An empty general section is told as a notice and the other failures as errors. Here the
        // carriage returns become line breaks, while ScriviCella turns them into spaces for its
        // single line.
        const bool senzaDati = modulo_.Sezione(SezDatiGenerali).empty();
        vantor::dialoghi().Messaggio(testo, senzaDati ? vantor::TTipoMessaggio::Avviso : vantor::TTipoMessaggio::Errore);
        return;
    }
    compilate_ = std::move(pagine);
    // Stays true until the pages stand. Filling boxes and grids raises the same signals as typing,
    // and without the flag the handlers would write the values back and clear marks on their own.
    modulo_.CaricamentoDati = true;
    // The map is emptied before the builders run, because they enter their marks again. The
    // categories then start as complete and the builders lower those with something open; 10 to 13
    // have no rule of their own and keep this first state.
    segniNascosti_.clear();
    for (int c = 0; c < NumCategorieSierc; ++c)
        ColoraCategoria(c, true);
    CompilaDatiGenerali();
    CompilaInputSismico();
    CompilaStratigrafia();
    CompilaGeomorfologia();
    CompilaTipologia();
    CompilaCarichi();
    CompilaFondazioni();
    CompilaGeometria();
    CompilaRegolarita();
    CompilaIdentificazione();
    CompilaDatiStrutturali();
    CompilaListe();
    ProteggiSceltePagine();
    categorie_->setEnabled(true);
    categorie_->setCurrentItem(categorie_->topLevelItem(0));
    VaiAPagina(0);
    CategoryButtons1Click(0);
    // Called by hand because page 0 may already be the current one, in which case the stack sends
    // no signal. It also comes after the tree was enabled, on which the state of the buttons
    // depends.
    AggiornaNavigazione();
    // From here on the handlers take a change for the engineer's own. Work that fills widgets has
    // to stay above this line.
    modulo_.CaricamentoDati = false;
    primavolta = false;
}

// Fills page 0: three text fields with a mark each, then the remaining values in the table. The
// marks here follow the text as it is typed, so they can come back when a field is emptied.
void TFSiercMain::CompilaDatiGenerali()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(0, corpo);
    auto* form = new QFormLayout;
    const auto& v = modulo_.Sezione(SezDatiGenerali);
    // Ties a caption to its index in the section and to the compile's name of its mark. A shorter
    // section loses the fields it cannot fill: with ten values the project name at 0 is shown,
    // while 15 and 16 are skipped.
    for (const auto& [etichetta, indice, nomeSegno] :
         {std::tuple{"Nome del progetto", std::size_t{0}, "Shape20"}, std::tuple{"Provincia", std::size_t{15}, "Shape21"},
          std::tuple{"Comune", std::size_t{16}, "Shape22"}}) {
        if (indice >= v.size())
            continue;
        auto* e = new QLineEdit(Q(v[indice]), w);
        e->setObjectName(QString::fromUtf8(etichetta));
        // The compile's rule, the one the print keeps: a name, province or
        // municipality is to complete while it is empty, on a fresh file
        // as on a saved one.
        QLabel* s = Segno(w, true, nomeSegno);
        s->setVisible(compilate_.S(nomeSegno).Rosso && compilate_.S(nomeSegno).Visibile);
        // The property is brought in line with what is shown. The mark was made red, and one that
        // the compile leaves hidden must not go on counting as still to confirm.
        s->setProperty(ProprietaRosso, s->isVisibleTo(w));
        segniNascosti_[s] = 0;
        auto* riga = new QHBoxLayout;
        riga->addWidget(e);
        riga->addWidget(s);
        form->addRow(QString::fromUtf8(etichetta), riga);
        const std::size_t i = indice;
        // textEdited is raised by the engineer's typing and not by setText, so the mark goes with
        // the first character, without waiting for the field to lose the focus.
        connect(e, &QLineEdit::textEdited, this, [this, s, i](const QString& t) {
            if (modulo_.CaricamentoDati)
                return;
            modulo_.ImpostaTesto(SezDatiGenerali, i, S(t));
            if (!S(t).empty()) {
                TogliSegnoObbligatorio(s, 0);
                return;
            }
            // Emptied again: to complete again.
            modulo_.DatiModificati = true;
            s->setProperty(ProprietaRosso, true);
            s->show();
            ColoraCategoria(0, false);
        });
    }
    // The compile's judgement sets the colour when the page opens; after that the handlers of the
    // three fields change it.
    ColoraCategoria(0, !compilate_.Categorie[0].Rossa);
    corpo->addLayout(form);
    corpo->addWidget(TabellaValori(w, SezDatiGenerali, {0, 15, 16}));
    corpo->addStretch();
}

// Fills page 1: the grid of the curves, the two accelerations when the intervention asks for them,
// and the table of what is left. The indexes depend on the number of curves in the file and are
// worked out from it.
void TFSiercMain::CompilaInputSismico()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(1, corpo);
    // The response curves of the calculation, each as the section lists it
    // (title, limit state, direction, damping) with its own "Salva txt".
    // The rows as the compile read them, the last column left to the buttons.
    const TGrigliaSierc& righe = compilate_.G("StringGridEx1").Righe;
    const int curve = static_cast<int>(righe.size());
    auto* lista = Griglia(w, QStringLiteral("Spettri"), IntestazioniSpettriSierc, righe);
    lista->setMaximumHeight(60 + 30 * std::max<int>(1, curve));
    for (int r = 0; r < curve; ++r) {
        auto* b = new QPushButton(QStringLiteral("Salva txt"), lista);
        b->setObjectName(QStringLiteral("Salva txt %1").arg(r + 1));
        lista->setCellWidget(r, 4, b);
        // r is captured by value, one for each button. The grid counts its rows from 0 and
        // TestoSpettro is given r + 1, so the button in the first row saves curve 1.
        connect(b, &QPushButton::clicked, this, [this, r] {
            Esporta("Spettro.txt", true, [this, r](const fs::path& f) {
                ScriviTestoSierc(f, TestoSpettro(modulo_, static_cast<std::size_t>(r + 1)));
            });
        });
    }
    corpo->addWidget(lista);
    // The peak accelerations before and after the intervention, asked of an
    // intervention on an existing building: shown in m/s², kept in g.
    std::vector<std::size_t> propri;
    const auto& v = modulo_.Sezione(SezInputSismico);
    const std::string codice = CodiceInterventoSierc(modulo_);
    // Value 11 gives the number of curves f, and four values for each follow from 12. With f = 3
    // the curves take 12 to 23, the accelerations 24 and 25, and the count of points 26. A text
    // that is no number reads as 0, and a negative one is raised to 0 before the cast to an
    // unsigned type.
    const std::size_t f = v.size() > 11 ? static_cast<std::size_t>(std::max(0, QString::fromStdString(v[11]).toInt())) : 0;
    if ((codice == "1" || codice == "2") && v.size() > 13 + 4 * f) {
        auto* form = new QFormLayout;
        // One mark serves both fields: it stands beside the first, and an accepted entry in either
        // of them takes it away.
        QLabel* segno = Segno(w, true, "Shape46");
        segno->setVisible(!modulo_.Salvato);
        segniNascosti_[segno] = 1;
        static const char* const nomi[2] = {
            "Accelerazione di picco ag per SLV che la struttura poteva sostenere prima dell'intervento [m/s^2]",
            "Accelerazione di picco ag per SLV che la struttura può sopportare in seguito dell'intervento [m/s^2]"};
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t i = 12 + 4 * f + k;
            auto* e = new QLineEdit(Q(Compilato(SezInputSismico, i).Testo), w);
            e->setObjectName(k == 0 ? QStringLiteral("ag prima dell'intervento") : QStringLiteral("ag dopo l'intervento"));
            auto* riga = new QHBoxLayout;
            riga->addWidget(e);
            if (k == 0)
                riga->addWidget(segno);
            form->addRow(QString::fromUtf8(nomi[k]), riga);
            connect(e, &QLineEdit::editingFinished, this, [this, e, segno, i] {
                if (modulo_.CaricamentoDati)
                    return;
                // Not a number, or no acceleration a building bears: the old
                // value stays and the field says why.
                std::string valore, perche = "Valore non numerico";
                // perche starts as the reason for a text that is no number and is replaced by the
                // answer of the range check once the text parses. Empty means accepted; the other
                // numeric fields of these pages follow the same pattern.
                if (NumeroCampoSierc(S(e->text()), valore))
                    perche = AccelerazioneInterventoRifiutata(valore);
                if (!perche.empty()) {
                    Rifiuta(e, Q(FmtF(static_cast<float>(QString::fromStdString(modulo_.Valore(SezInputSismico, i)).toDouble() * 9.81), 4)),
                            perche);
                    return;
                }
                Accetta(e);
                // The field shows m/s² and the section keeps g, so the typed number is divided by
                // 9.81 here and the old one multiplied by it when an entry is refused. A typed
                // 2.4525 is stored as 0.25. Dropping one of the two conversions would change the
                // value at each refusal or edit.
                modulo_.ImpostaTesto(SezInputSismico, i, FmtF(std::stod(valore) / 9.81, 4));
                TogliSegnoObbligatorio(segno, 1);
            });
            propri.push_back(i);
        }
        corpo->addLayout(form);
        // A saved file counts as already confirmed: its mark is hidden and the category complete.
        // On one not yet saved the category waits for an accepted entry.
        ColoraCategoria(1, modulo_.Salvato);
    }
    // The curves' rows are the grid's, their points the "Salva txt" files'.
    if (v.size() > 11 + 4 * f) {
        // Leaves out of the table what the grid above already shows: the count of curves at 11 and
        // their four values each, up to 11 + 4f.
        for (std::size_t i = 11; i < 12 + 4 * f; ++i)
            propri.push_back(i);
        // The points begin at 15 + 4f and take 2 · f · np values. With f = 3 and np = 50 that is
        // 300 values, from 27 to 326. The limit at v.size() keeps the list inside a section that
        // holds fewer of them than its count announces.
        const std::size_t np = v.size() > 14 + 4 * f ? static_cast<std::size_t>(std::max(0, Q(v[14 + 4 * f]).toInt())) : 0;
        propri.push_back(14 + 4 * f);
        for (std::size_t i = 15 + 4 * f; i < std::min(v.size(), 15 + 4 * f + 2 * f * np); ++i)
            propri.push_back(i);
    }
    corpo->addWidget(TabellaValori(w, SezInputSismico, propri));
    corpo->addStretch();
}

// Fills page 2: two marked fields, the grid of the strata with its two buttons, the note on their
// order and the table of the rest. The category depends on the marks and on the strata together,
// which regola brings into one answer.
void TFSiercMain::CompilaStratigrafia()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(2, corpo);
    const auto& v = modulo_.Sezione(SezCondStratTop);
    // The marks are asked on a file not yet saved. On a saved one the answers count as given, and
    // the strata's rule alone decides the category.
    const bool rosso = !modulo_.Salvato;
    std::vector<std::size_t> propri;
    auto* form = new QFormLayout;
    if (v.size() >= 8) {
        auto* approccio = new QComboBox(w);
        approccio->setObjectName(QStringLiteral("Approccio"));
        approccio->addItems({QStringLiteral("Semplificato"), QStringLiteral("numerico monodimensionale"),
                             QStringLiteral("numerico bidimensionale")});
        // The compile's item is held within the three entries, so a number outside them shows the
        // nearest one instead of an empty box.
        approccio->setCurrentIndex(std::clamp(Compilato(SezCondStratTop, 0).Voce, 0, 2));
        QLabel* s1 = Segno(w, true, "Shape23");
        s1->setVisible(rosso);
        segniNascosti_[s1] = 2;
        auto* r1 = new QHBoxLayout;
        r1->addWidget(approccio);
        r1->addWidget(s1);
        form->addRow(QStringLiteral("Approccio utilizzato per la valutazione dell'amplificazione"), r1);
        connect(approccio, &QComboBox::currentIndexChanged, this, [this, s1](int i) {
            if (modulo_.CaricamentoDati)
                return;
            if (!modulo_.Sezione(SezCondStratTop).empty())
                modulo_.ImpostaTesto(SezCondStratTop, 0, std::to_string(i));
            TogliSegnoObbligatorio(s1, 2);
        });
        auto* quota = new QLineEdit(Q(Compilato(SezCondStratTop, 3).Testo), w);
        quota->setObjectName(QStringLiteral("Quota del piano campagna"));
        QLabel* s2 = Segno(w, true, "Shape24");
        s2->setVisible(rosso);
        segniNascosti_[s2] = 2;
        auto* r2 = new QHBoxLayout;
        r2->addWidget(quota);
        r2->addWidget(s2);
        form->addRow(QStringLiteral("Quota del piano campagna [m s.l.m.]"), r2);
        connect(quota, &QLineEdit::editingFinished, this, [this, quota, s2] {
            if (modulo_.CaricamentoDati)
                return;
            // A height no ground of the country has is refused as a text
            // that is no number: the old value stays, its mark as it was.
            std::string valore, perche = "Valore non numerico";
            // Three checks in a row: the text must parse, the height must pass its range, and
            // ImpostaNumero must accept it. The value is written in the last of them, so a refusal
            // at an earlier step has not touched the section, and the mark goes only after all
            // three.
            if (NumeroCampoSierc(S(quota->text()), valore))
                perche = QuotaPianoCampagnaRifiutata(valore);
            if (perche.empty() && !modulo_.ImpostaNumero(SezCondStratTop, 3, S(quota->text())))
                perche = "Valore non numerico";
            if (!perche.empty()) {
                Rifiuta(quota, Q(modulo_.Valore(SezCondStratTop, 3)), perche);
                return;
            }
            quota->setText(Q(modulo_.Valore(SezCondStratTop, 3)));
            Accetta(quota);
            TogliSegnoObbligatorio(s2, 2);
        });
        // Values 0 and 3 have their fields above. Value 7 is the count of the strata, kept out of
        // the table because the two buttons change it together with the rows; typed by hand it
        // would no longer match the values that follow.
        propri = {0, 3, 7};
    }
    corpo->addLayout(form);
    // The strata: name, description, depth of the base, shear-wave speed,
    // SPT blows, undrained cohesion.
    // The rows as the compile read them.
    const TGrigliaSierc& righe = compilate_.G("StringGridEx2").Righe;
    // Excludes the values the grid shows. ValoreCellaStratigrafia is given rows from 1 and columns
    // from 0, which is why the loop starts at 1 and the handlers add 1 to the grid's row.
    for (std::size_t r = 1; r <= righe.size(); ++r)
        for (int c = 0; c < ColonneStratigrafia; ++c)
            propri.push_back(static_cast<std::size_t>(ValoreCellaStratigrafia(static_cast<int>(r), c)));
    auto* g = Griglia(w, QStringLiteral("Stratigrafia"), IntestazioniStratigrafiaSierc, righe);
    corpo->addWidget(g);
    // Why the strata hold the page back, when their bases are out of order.
    auto* notaStrati = new QLabel(w);
    notaStrati->setObjectName(QStringLiteral("NotaStrati"));
    notaStrati->setStyleSheet(QStringLiteral("color:#b00000;"));
    notaStrati->setWordWrap(true);
    notaStrati->hide();
    corpo->addWidget(notaStrati);
    // Decides the colour of category 2 from the marks still showing and the state of the strata.
    // StratigrafiaInRegola is called on a line of its own, not inside the condition, because it
    // also repaints the cells and the note; a short circuit on a visible mark would skip that.
    const auto regola = [this] {
        bool visibili = false;
        for (const auto& [s, c] : segniNascosti_)
            visibili = visibili || (c == 2 && !s->isHidden());
        const bool inRegola = StratigrafiaInRegola();
        ColoraCategoria(2, inRegola && !visibili);
    };
    connect(g, &QTableWidget::itemChanged, this, [this, g, regola](QTableWidgetItem* it) {
        if (modulo_.CaricamentoDati)
            return;
        const auto i = static_cast<std::size_t>(ValoreCellaStratigrafia(it->row() + 1, it->column()));
        // A base above the one over it (or below the one under it), a
        // negative speed, blow count or cohesion: refused, the old value
        // kept. The column's bases as the section holds them.
        std::string valore;
        // Name and description, columns 0 and 1, go straight to ScriviCella. So does a text that
        // is no number in the other columns, and ScriviCella then refuses it with its own reason.
        if (it->column() >= 2 && NumeroCampoSierc(S(it->text()), valore)) {
            std::vector<std::string> basi;
            for (int r = 0; r < g->rowCount(); ++r)
                basi.push_back(modulo_.Valore(SezCondStratTop, static_cast<std::size_t>(ValoreCellaStratigrafia(r + 1, 2))));
            const std::string perche =
                CellaStratigrafiaRifiutata(basi, static_cast<std::size_t>(it->row()), it->column(), valore);
            if (!perche.empty()) {
                Rifiuta(it, Q(modulo_.Valore(SezCondStratTop, i)), perche);
                return;
            }
        }
        ScriviCella(SezCondStratTop, i, g, it->row(), it->column(), it->column() >= 2);
        modulo_.DatiModificati = modulo_.DatiModificati || true;
        regola();
    });
    // A stratum added after the last one or the last taken away: the count
    // and the grid follow.
    if (v.size() >= 8) {
        auto* riga = new QHBoxLayout;
        auto* aggiungi = new QPushButton(QStringLiteral("Aggiungi strato"), w);
        auto* elimina = new QPushButton(QStringLiteral("Elimina strato"), w);
        aggiungi->setObjectName(QStringLiteral("Aggiungi strato"));
        elimina->setObjectName(QStringLiteral("Elimina strato"));
        riga->addWidget(aggiungi);
        riga->addWidget(elimina);
        riga->addStretch();
        corpo->addLayout(riga);
        // Adds or removes the last stratum, with d as 1 or -1. The values are changed first; if
        // the module refuses, the count and the grid are left alone, so the three stay in
        // agreement. The last remaining stratum cannot be removed.
        const auto cambia = [this, g, regola](int d) {
            const auto& sez = modulo_.Sezione(SezCondStratTop);
            const int n = QString::fromStdString(sez[7]).toInt();
            if (d < 0 && n <= 1)
                return;
            // fine is the index just past the last stratum: an insertion starts there and a
            // removal one block of ColonneStratigrafia before it. With n = 3 the new values begin
            // where row 4 would. The list of six values has to match the number of columns, or
            // what follows the strata would shift.
            const auto fine = static_cast<std::size_t>(ValoreCellaStratigrafia(n + 1, 0));
            const bool ok = d > 0 ? modulo_.InserisciValori(SezCondStratTop, fine, {"", "", "0", "0", "0", "0"})
                                  : modulo_.TogliValori(SezCondStratTop, fine - ColonneStratigrafia, ColonneStratigrafia);
            if (!ok)
                return;
            modulo_.ImpostaTesto(SezCondStratTop, 7, std::to_string(n + d));
            // New items raise itemChanged, which would send the cells just read from the section
            // back through the checks. The grid counts from 0, so with n strata the new row is n
            // and the last one n - 1; regola is then called by hand.
            const QSignalBlocker b(g);
            if (d > 0) {
                g->insertRow(n);
                for (int c = 0; c < ColonneStratigrafia; ++c)
                    g->setItem(n, c, new QTableWidgetItem(Q(modulo_.Valore(
                                         SezCondStratTop, static_cast<std::size_t>(ValoreCellaStratigrafia(n + 1, c))))));
            } else
                g->removeRow(n - 1);
            regola();
        };
        connect(aggiungi, &QPushButton::clicked, this, [cambia] { cambia(1); });
        connect(elimina, &QPushButton::clicked, this, [cambia] { cambia(-1); });
    }
    corpo->addWidget(TabellaValori(w, SezCondStratTop, propri));
    corpo->addStretch();
    // On a file not yet saved the two marks have just been put up, so the category is incomplete
    // whatever the strata say. Otherwise regola judges them at once and shows a wrong order as the
    // page opens.
    if (rosso && v.size() >= 8)
        ColoraCategoria(2, false);
    else
        regola();
}

// Fills page 3: boxes with a mark each, two check boxes that show or hide the activity of a fault
// or landslide, and the depth of the water table. The category is complete when no red mark is
// left in sight, so hiding a row can complete the page without an answer.
void TFSiercMain::CompilaGeomorfologia()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(3, corpo);
    const auto& v = modulo_.Sezione(SezGeomorfologia);
    const bool rosso = !modulo_.Salvato;
    auto* form = new QFormLayout;
    corpo->addLayout(form);
    // A section too short for the form's fields is shown whole in the table. No mark is made on
    // this path, so the category keeps the complete state that Compila gave it.
    if (v.size() < 11) {
        corpo->addWidget(TabellaValori(w, SezGeomorfologia, {}));
        corpo->addStretch();
        return;
    }
    // attivita is the index of the activity value and also names its row, "Riga5" or "Riga7". The
    // check box is made before that row exists, so the handler looks the row up by name when it is
    // toggled instead of capturing a pointer.
    const auto aggiungiCheck = [&](const char* testo, int valore, int attivita) {
        auto* cb = new QCheckBox(QString::fromUtf8(testo), w);
        cb->setObjectName(QString::fromUtf8(testo));
        cb->setChecked(Compilato(SezGeomorfologia, static_cast<std::size_t>(valore)).Spuntato);
        form->addRow(cb);
        connect(cb, &QCheckBox::toggled, this, [this, valore, attivita](bool on) {
            if (modulo_.CaricamentoDati)
                return;
            modulo_.ImpostaTesto(SezGeomorfologia, static_cast<std::size_t>(valore), on ? "true" : "false");
            QWidget* pagina = VetPagineRV[3];
            if (auto* r = pagina->findChild<QWidget*>(QStringLiteral("Riga%1").arg(attivita))) {
                r->setVisible(on);
                // A fault or landslide declared here asks for its activity,
                // even one chosen before the box was unticked or on a saved
                // file: its mark red until the engineer picks it.
                if (on)
                    if (auto* s = r->findChild<QLabel*>(QStringLiteral("SegnoObbligatorio"))) {
                        s->setProperty(ProprietaRosso, true);
                        s->setStyleSheet(QStringLiteral("background:red;border:1px solid #800;"));
                    }
            }
            // The page counted again: a hidden activity no longer holds it
            // back, a shown one does.
            int n = 0;
            for (QLabel* s : pagina->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio")))
                n += s->property(ProprietaRosso).toBool() && s->isVisibleTo(pagina) ? 1 : 0;
            erroreGeoMorf.Rossi = static_cast<uint8_t>(std::min(n, 255));
            // Ticking the box brings a red activity mark with it, so the page can turn complete
            // here only on an untick.
            ColoraCategoria(3, !on && erroreGeoMorf.Completa());
        });
    };
    for (const TComboSierc& c : CombiGeomorfologia) {
        // The check box is created just before the row it governs, in the same turn of the loop,
        // which puts the two next to each other on the form.
        if (c.Valore == 5)
            aggiungiCheck("Presenza di faglia", ValorePresenzaFaglia, 5);
        if (c.Valore == 7)
            aggiungiCheck("Presenza di frana", ValorePresenzaFrana, 7);
        auto* riga = new QWidget(w);
        riga->setObjectName(QStringLiteral("Riga%1").arg(c.Valore));
        auto* l = new QHBoxLayout(riga);
        l->setContentsMargins(0, 0, 0, 0);
        auto* box = new QComboBox(riga);
        box->setObjectName(QString::fromUtf8(c.Etichetta));
        for (const char* x : c.Voci)
            box->addItem(QString::fromUtf8(x));
        box->setCurrentIndex(std::clamp(Compilato(SezGeomorfologia, static_cast<std::size_t>(c.Valore)).Voce, 0,
                                        box->count() - 1));
        // Gives each value the compile's name of its mark. A value missing from this map gets an
        // empty name, and its confirmation then stays on the page without reaching the print.
        static const std::map<int, const char*> segniGeomorfologia = {{1, "Shape25"}, {2, "Shape26"}, {5, "Shape27"},
                                                                      {7, "Shape28"}, {9, "Shape30"}, {10, "Shape31"}};
        const auto ns = segniGeomorfologia.find(c.Valore);
        QLabel* s = Segno(riga, rosso, ns == segniGeomorfologia.end() ? std::string() : std::string(ns->second));
        l->addWidget(new QLabel(QString::fromUtf8(c.Etichetta), riga));
        l->addWidget(box, 1);
        l->addWidget(s);
        form->addRow(riga);
        const bool attivita = c.Valore == 5 || c.Valore == 7;
        // The row shows only for the exact text "true" in the section, the same text the check box
        // writes. A mark in a hidden row is not visible to the page and drops out of the count at
        // the end.
        if (attivita)
            riga->setVisible(v[static_cast<std::size_t>(c.Valore == 5 ? ValorePresenzaFaglia : ValorePresenzaFrana)] == "true");
        const int valore = c.Valore;
        connect(box, &QComboBox::currentIndexChanged, this, [this, s, valore](int i) {
            if (modulo_.CaricamentoDati)
                return;
            modulo_.ImpostaTesto(SezGeomorfologia, static_cast<std::size_t>(valore), std::to_string(i));
            SegnoBianco(s, erroreGeoMorf, 3);
        });
    }
    auto* falda = new QLineEdit(Q(Compilato(SezGeomorfologia, ValoreProfonditaFalda).Testo), w);
    falda->setObjectName(QStringLiteral("Profondità della falda"));
    QLabel* sf = Segno(w, rosso, "Shape29");
    auto* rf = new QHBoxLayout;
    rf->addWidget(falda);
    rf->addWidget(sf);
    form->addRow(QStringLiteral("Profondità della falda [m]"), rf);
    connect(falda, &QLineEdit::editingFinished, this, [this, falda, sf] {
        if (modulo_.CaricamentoDati)
            return;
        std::string valore, perche = "Valore non numerico";
        // Follows the order of the ground level on the strata page, which is parse, range, write.
        // The difference is at the end, where the mark turns white and the page is counted again.
        if (NumeroCampoSierc(S(falda->text()), valore))
            perche = ProfonditaFaldaRifiutata(valore);
        if (perche.empty() && !modulo_.ImpostaNumero(SezGeomorfologia, ValoreProfonditaFalda, S(falda->text())))
            perche = "Valore non numerico";
        if (!perche.empty()) {
            Rifiuta(falda, Q(modulo_.Valore(SezGeomorfologia, ValoreProfonditaFalda)), perche);
            return;
        }
        falda->setText(Q(modulo_.Valore(SezGeomorfologia, ValoreProfonditaFalda)));
        Accetta(falda);
        SegnoBianco(sf, erroreGeoMorf, 3);
    });
    // These nine values have their controls above, so the table starts with 0 and 3 and goes on
    // with whatever follows from 11.
    corpo->addWidget(TabellaValori(w, SezGeomorfologia, {1, 2, 4, 5, 6, 7, 8, 9, 10}));
    corpo->addStretch();
    // The count of the marks shown red.
    int n = 0;
    for (QLabel* s : w->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio")))
        n += s->property(ProprietaRosso).toBool() && s->isVisibleTo(w) ? 1 : 0;
    erroreGeoMorf.Rossi = static_cast<uint8_t>(n);
    ColoraCategoria(3, erroreGeoMorf.Completa());
}

// Fills page 4: system and sub-type for both directions, the non-structural walls, the two
// regularity answers and up to three choices shown by name. The marks share erroreTipologia, and
// the count at the end sets the colour the page opens with.
void TFSiercMain::CompilaTipologia()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(4, corpo);
    const auto& v = modulo_.Sezione(SezTipDestDuso);
    const bool rosso = !modulo_.Salvato;
    auto* form = new QFormLayout;
    corpo->addLayout(form);
    if (v.size() < 12) {
        corpo->addWidget(TabellaValori(w, SezTipDestDuso, {}));
        corpo->addStretch();
        return;
    }
    // Each box as the compile set it (the sub-types the data holds kept).
    const auto indice = [&](std::size_t i) { return Compilato(SezTipDestDuso, i).Voce; };
    // Both directions get the same pair of boxes. The tuple ties a direction to its two values and
    // its two marks, so the handlers below are written once.
    for (const auto& [direzione, valSis, valSub, segnoSis, segnoSub] :
         {std::tuple{"x", ValoreSistemaX, ValoreSottotipoX, "Shape32", "Shape33"},
          std::tuple{"y", ValoreSistemaY, ValoreSottotipoY, "Shape34", "Shape35"}}) {
        auto* sistema = new QComboBox(w);
        Stretto(sistema);
        sistema->setObjectName(QStringLiteral("Sistema costruttivo %1").arg(direzione));
        for (const char* x : SistemiCostruttiviSierc)
            sistema->addItem(QString::fromUtf8(x));
        const int sis = std::clamp(indice(static_cast<std::size_t>(valSis)), 0, NumSistemiCostruttiviSierc - 1);
        sistema->setCurrentIndex(sis);
        QLabel* sSis = Segno(w, rosso, segnoSis);
        auto* r1 = new QHBoxLayout;
        r1->addWidget(sistema, 1);
        r1->addWidget(sSis);
        form->addRow(QStringLiteral("Sistema costruttivo dell'edificio in direzione %1").arg(direzione), r1);
        auto* riga = new QWidget(w);
        auto* l = new QHBoxLayout(riga);
        l->setContentsMargins(0, 0, 0, 0);
        auto* spazio = new QLabel(riga);
        spazio->setObjectName(QStringLiteral("Spaziatore %1").arg(direzione));
        auto* sub = new QComboBox(riga);
        Stretto(sub);
        sub->setObjectName(QStringLiteral("Sottotipologia %1").arg(direzione));
        QLabel* sSub = Segno(riga, rosso, segnoSub);
        l->addWidget(spazio);
        l->addWidget(sub, 1);
        l->addWidget(sSub);
        form->addRow(QStringLiteral("Sottotipologia"), riga);
        // The sub-types of the system shown, the box and its mark hidden for
        // a system that has none.
        const auto elenco = [sub, sSub, spazio](int sistemaScelto) {
            // Refilling the box moves its index, and without the blocker that would be written as
            // the engineer's choice. A system without sub-types leaves an empty list: box and mark
            // are hidden, which takes the mark out of the count, and the index is -1.
            const QSignalBlocker b(sub);
            sub->clear();
            for (const auto& x : ElencoSottotipologie(sistemaScelto))
                sub->addItem(Q(x));
            const bool con = sub->count() > 0;
            sub->setVisible(con);
            sSub->setVisible(con);
            spazio->setFixedWidth(LarghezzaSpaziatoreSistema(sistemaScelto) / 5);
            sub->setCurrentIndex(con ? 0 : -1);
        };
        elenco(sis);
        {
            // elenco has selected the first sub-type; the one the file holds takes its place here.
            // The inner max matters for an empty box: count() - 1 would be -1, and std::clamp is
            // undefined when its upper bound lies below the lower one.
            const QSignalBlocker b(sub);
            sub->setCurrentIndex(std::clamp(indice(static_cast<std::size_t>(valSub)), 0, std::max(0, sub->count() - 1)));
        }
        const int vs = valSis, vsub = valSub;
        connect(sistema, &QComboBox::currentIndexChanged, this, [this, vs, vsub, sSis, sSub, elenco](int i) {
            if (modulo_.CaricamentoDati)
                return;
            // The old system is read before it is overwritten, since it tells whether the choice
            // has really changed. When the same system is stored again the sub-type's value is
            // left as it is.
            const std::string prima = modulo_.Valore(SezTipDestDuso, static_cast<std::size_t>(vs));
            modulo_.ImpostaTesto(SezTipDestDuso, static_cast<std::size_t>(vs), std::to_string(i));
            elenco(i);
            if (prima != std::to_string(i)) {
                // The box now shows the first sub-type: the file says so, and
                // the choice waits for the engineer.
                modulo_.ImpostaTesto(SezTipDestDuso, static_cast<std::size_t>(vsub), "0");
                sSub->setProperty(ProprietaRosso, true);
                sSub->setStyleSheet(QStringLiteral("background:red;border:1px solid #800;"));
            }
            // Comes last so that the count sees the sub-type's mark as it now stands: red again
            // after a change, or hidden by elenco when the new system has no sub-types.
            SegnoBianco(sSis, erroreTipologia, 4);
        });
        connect(sub, &QComboBox::currentIndexChanged, this, [this, vsub, sSub](int i) {
            if (modulo_.CaricamentoDati || i < 0)
                return;
            modulo_.ImpostaTesto(SezTipDestDuso, static_cast<std::size_t>(vsub), std::to_string(i));
            SegnoBianco(sSub, erroreTipologia, 4);
        });
    }
    auto* pareti = new QComboBox(w);
    Stretto(pareti);
    pareti->setObjectName(QStringLiteral("Tipologia delle pareti non strutturali"));
    for (const char* x : TipologiePareteNonStrutturale)
        pareti->addItem(QString::fromUtf8(x));
    pareti->setCurrentIndex(std::clamp(indice(ValorePareteNonStrutturale), 0, 1));
    QLabel* sPar = Segno(w, rosso, "Shape36");
    auto* rp = new QHBoxLayout;
    rp->addWidget(pareti, 1);
    rp->addWidget(sPar);
    form->addRow(QStringLiteral("Tipologia delle pareti non strutturali"), rp);
    connect(pareti, &QComboBox::currentIndexChanged, this, [this, sPar](int i) {
        if (modulo_.CaricamentoDati)
            return;
        modulo_.ImpostaTesto(SezTipDestDuso, ValorePareteNonStrutturale, std::to_string(i));
        SegnoBianco(sPar, erroreTipologia, 4);
    });
    // The regularity comes from the checks: confirmed here, not changed.
    for (const auto& [testo, valore, nomeSegno] : {std::tuple{"Edificio è regolare in altezza", std::size_t{8}, "Shape48"},
                                                   std::tuple{"Edificio è regolare in pianta", std::size_t{7}, "Shape47"}}) {
        const TControlloSierc& compilato = Compilato(SezTipDestDuso, valore);
        // Without the checks' finding the answer is the engineer's: the box
        // says so and takes the click.
        const bool daIndicare = !compilato.Testo.empty();
        auto* cb = new QCheckBox(QString::fromUtf8(testo) +
                                     (daIndicare ? QStringLiteral(" (") + QString::fromUtf8(compilato.Testo) +
                                                       QStringLiteral(": da indicare)")
                                                 : QString()),
                                 w);
        cb->setObjectName(QString::fromUtf8(testo));
        cb->setChecked(compilato.Spuntato);
        // With a finding from the checks the box is for reading. Shutting out mouse and focus
        // leaves it drawn at full strength, where disabling it would grey it out.
        if (!daIndicare) {
            cb->setAttribute(Qt::WA_TransparentForMouseEvents);
            cb->setFocusPolicy(Qt::NoFocus);
        }
        // Asked of an intervention on an existing building only: a new one
        // has neither the mark nor anything to confirm.
        QLabel* s = Segno(w, rosso, nomeSegno);
        const bool chiesta = compilate_.S(nomeSegno).Visibile;
        s->setVisible(chiesta);
        if (daIndicare)
            connect(cb, &QCheckBox::toggled, this, [this, s, valore](bool si) {
                if (modulo_.CaricamentoDati)
                    return;
                modulo_.ImpostaTesto(SezTipDestDuso, valore, si ? "true" : "false");
                SegnoBianco(s, erroreTipologia, 4);
            });
        auto* conferma = new QPushButton(QStringLiteral("Conferma"), w);
        conferma->setObjectName(QStringLiteral("Conferma ") + QString::fromUtf8(testo));
        conferma->setVisible(chiesta);
        auto* r = new QHBoxLayout;
        r->addWidget(cb, 1);
        r->addWidget(conferma);
        r->addWidget(s);
        form->addRow(r);
        connect(conferma, &QPushButton::clicked, this, [this, s] {
            // On a saved file the mark is already white. Returning here keeps a click on the
            // button from flagging the data as modified and bringing up the import question for
            // nothing.
            if (modulo_.CaricamentoDati || modulo_.Salvato)
                return;
            modulo_.DatiModificati = true;
            SegnoBianco(s, erroreTipologia, 4);
        });
    }
    // The isolator (with isolation), the importance of the work and its
    // use, each an item of the regional form's list, which the values
    // below hold by number: shown here by name with their mark, confirmed
    // as they stand or changed in the values (a change confirms them too).
    std::map<std::size_t, std::pair<QLineEdit*, QLabel*>> scelte; // value → item shown, mark
    // A control that the compile left off the page is skipped, so scelte may end up with any
    // number of entries from none to three. The mark starts red only if the file is not saved and
    // the compile still asks for it.
    for (const auto& [valore, controllo, nomeSegno] :
         {std::tuple{std::size_t{ValoreIsolatore}, "ComboBox44", "Shape38"},
          std::tuple{std::size_t{ValoreClasseUso}, "ComboBox45", "Shape39"},
          std::tuple{std::size_t{ValoreDestinazioneUso}, "ComboBox46", "Shape40"}}) {
        const auto d = DidascaliaControlloSierc(controllo);
        if (!d || !ControlloInPaginaSierc(compilate_, 4, controllo))
            continue;
        QLabel* s = Segno(w, rosso && compilate_.S(nomeSegno).Rosso, nomeSegno);
        scelte[valore] = {VoceDaConfermare(w, form, controllo, Q(d->Testo), s, erroreTipologia, 4), s};
    }
    // The item a value names, as the print names it.
    const auto nomeVoce = [this](std::size_t valore, const char* controllo) {
        const std::string& t = modulo_.Valore(SezTipDestDuso, valore);
        // Three outcomes: a text that is no index is shown as it stands, an index with an item
        // gives the item's name, and an index beyond the list gives its position counted from 1,
        // so a stored 7 reads "voce n. 8".
        const auto k = IndiceVoce(t);
        if (!k)
            return Q(t);
        const auto d = DidascaliaControlloSierc(controllo);
        if (const auto voce = d ? VoceDellaLista(*d, t) : std::nullopt)
            return Q(*voce);
        return QStringLiteral("voce n. %1").arg(*k + 1);
    };
    const auto controlloDi = [](std::size_t valore) {
        return valore == ValoreIsolatore ? "ComboBox44" : valore == ValoreClasseUso ? "ComboBox45" : "ComboBox46";
    };
    const auto mostra = [nomeVoce, controlloDi](QLineEdit* voce, std::size_t valore) {
        voce->setText(nomeVoce(valore, controlloDi(valore)));
        // A long item would otherwise show its end. With the cursor at 0 the field shows the
        // beginning, and the tip has the whole text.
        voce->setCursorPosition(0);
        voce->setToolTip(voce->text());
    };
    for (const auto& [valore, coppia] : scelte)
        mostra(coppia.first, valore);
    auto* valori = TabellaValori(w, SezTipDestDuso, {0, 1, 2, 3, 4, 7, 8}, [](std::size_t i, const std::string& testo) {
        return VoceTipologiaRifiutata(static_cast<int>(i), testo);
    });
    // A second handler on the same signal. The one from TabellaValori has already stored or
    // refused the value, so this one has only to renew the name shown and confirm the mark. It
    // does not run again for the table's own rewriting of the cell, which happens with the signals
    // blocked.
    connect(valori, &QTableWidget::itemChanged, this, [this, valori, scelte, mostra](QTableWidgetItem* it) {
        const auto voce = VoceConfermataDallaModifica(modulo_.CaricamentoDati, valori, it);
        if (!voce)
            return;
        const auto c = scelte.find(*voce);
        if (c == scelte.end())
            return;
        mostra(c->second.first, c->first);
        SegnoBianco(c->second.second, erroreTipologia, 4);
    });
    corpo->addWidget(valori);
    corpo->addStretch();
    int n = 0;
    for (QLabel* s : w->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio")))
        n += s->property(ProprietaRosso).toBool() && s->isVisibleTo(w) ? 1 : 0;
    erroreTipologia.Rossi = static_cast<uint8_t>(n);
    ColoraCategoria(4, erroreTipologia.Completa());
}

// Fills page 5: the loads of the storeys, then the five combinations with their factors. The
// combinations lie after the loads in the section, so their place depends on the number of
// storeys.
void TFSiercMain::CompilaCarichi()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(5, corpo);
    // The storeys' loads as the compile read them.
    const TGrigliaSierc& righe = compilate_.G("StringGridEx4").Righe;
    auto* g = Griglia(w, QStringLiteral("Carichi"), IntestazioniCarichiXLS, righe);
    std::vector<std::size_t> propri = {0, 1};
    for (std::size_t r = 1; r <= righe.size(); ++r)
        for (int c = 0; c < ColonneCarichi; ++c)
            propri.push_back(static_cast<std::size_t>(ValoreCellaCarichi(static_cast<int>(r), c)));
    // Judges category 5 by a single cell, column 12 of the last row, painting it red or white.
    // Without rows it does nothing, and the category keeps the state set by Compila.
    const auto neve = [this, g] {
        const int r = g->rowCount() - 1;
        if (r < 0 || !g->item(r, 12))
            return;
        const bool ok = NeveCompilata(S(g->item(r, 12)->text()));
        const QSignalBlocker b(g);
        g->item(r, 12)->setBackground(ok ? QColor(Qt::white) : QColor(Qt::red));
        ColoraCategoria(5, ok);
    };
    connect(g, &QTableWidget::itemChanged, this, [this, g, neve](QTableWidgetItem* it) {
        if (modulo_.CaricamentoDati)
            return;
        // Goes before neve because ScriviCella clears the background of an accepted cell. In the
        // opposite order the red of an incomplete cell would be wiped straight after being
        // painted.
        ScriviCella(SezCarEComb, static_cast<std::size_t>(ValoreCellaCarichi(it->row() + 1, it->column())), g, it->row(),
                    it->column(), true);
        neve();
    });
    corpo->addWidget(g);
    BottoneEsporta(w, corpo, QStringLiteral("Salva excel"), [this](const fs::path& f) {
        EsportaTabellaXLS(f, IntestazioniCarichiXLS, TabellaCarichi(modulo_));
    }, "Carichi di progetto e combinazioni.xlsx");
    // The combinations after the loads: for each its flag and its factors,
    // two rows of four (G1, G2, Qk1, Qk2); the service ones shown while
    // ticked.
    const auto& v = modulo_.Sezione(SezCarEComb);
    // Two values lead the section and the storeys' rows follow. The five combinations need nine
    // values each, 45 in all, and are left out altogether if the section is shorter than that.
    const std::size_t inizio = 2 + static_cast<std::size_t>(ColonneCarichi) * righe.size();
    static const char* const nomi[5] = {"Combinazione fondamentale (SLU)", "Combinazione rara (SLE)",
                                        "Combinazione frequente (SLE)", "Combinazione quasi permanente (SLE)",
                                        "Combinazione sismica"};
    if (v.size() >= inizio + 45) {
        for (std::size_t k = 0; k < 5; ++k) {
            // f is the index of the combination's flag; its eight factors follow it. The third
            // one, k = 2, begins at inizio + 18.
            const std::size_t f = inizio + 9 * k;
            auto* cb = new QCheckBox(QString::fromUtf8(nomi[k]), w);
            cb->setObjectName(QString::fromUtf8(nomi[k]));
            // The service combinations' ticks and every combination's
            // factors as the compile read them (its matrices lead each row
            // with the row's caption).
            static const char* const caselle[5] = {nullptr, "CheckBox27", "CheckBox28", "CheckBox29", nullptr};
            cb->setChecked(caselle[k] ? compilate_.C(caselle[k]).Spuntato : v[f] == "true");
            // The fundamental and the seismic combination, k = 0 and 4, show the file's own flag
            // and cannot be switched. The three service ones can.
            cb->setEnabled(k >= 1 && k <= 3);
            const TGrigliaPaginaSierc& matrice = compilate_.G("StringGridEx" + std::to_string(5 + k));
            TGrigliaSierc rc;
            QStringList righeMatrice;
            for (const auto& r : matrice.Righe) {
                // Takes the caption off the front of the row; it becomes the row's header instead.
                // The min covers an empty row, where stepping one past begin() would go beyond the
                // end.
                rc.emplace_back(r.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(r.size())), r.end());
                righeMatrice << (r.empty() ? QString() : Q(r.front()));
            }
            // The factors are the combinations' own, from the model.
            auto* gc = Griglia(w, QStringLiteral("Coefficienti %1").arg(k), {"G1", "G2", "Qk1", "Qk2"}, rc);
            gc->setVerticalHeaderLabels(righeMatrice);
            gc->setMinimumHeight(120);
            gc->setMaximumHeight(120);
            gc->setVisible(cb->isChecked());
            for (std::size_t i = f; i < f + 9; ++i)
                propri.push_back(i);
            corpo->addWidget(cb);
            corpo->addWidget(gc);
            // Under each combination grid its own button saves the load
            // table the combinations act on.
            QPushButton* excel = BottoneEsporta(w, corpo, QStringLiteral("Open excel"), [this](const fs::path& file) {
                EsportaTabellaXLS(file, IntestazioniCarichiXLS, TabellaCarichi(modulo_));
            }, "Carichi di progetto e combinazioni.xlsx");
            excel->setObjectName(QStringLiteral("Open excel %1").arg(k));
            excel->setVisible(cb->isChecked());
            // The flag is written only outside loading, while grid and button follow the tick in
            // any case. Hiding them leaves the factors in the section untouched.
            connect(cb, &QCheckBox::toggled, this, [this, gc, excel, f](bool on) {
                gc->setVisible(on);
                excel->setVisible(on);
                if (!modulo_.CaricamentoDati)
                    modulo_.ImpostaTesto(SezCarEComb, f, on ? "true" : "false");
            });
        }
    }
    corpo->addWidget(TabellaValori(w, SezCarEComb, propri));
    corpo->addStretch();
    neve();
}

// Fills page 7: storeys and walls as measured, then the fields the engineer gives by hand. The
// fields are found through the name of their control, since their indexes shift with the number of
// storeys and walls.
void TFSiercMain::CompilaGeometria()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(7, corpo);
    // The storeys' and walls' grids as the compile read them.
    const TGrigliaSierc& piani = compilate_.G("StringGridEx10").Righe;
    const TGrigliaSierc pareti = compilate_.NumPareti > 0 ? compilate_.G("StringGridEx14").Righe : TGrigliaSierc{};
    std::vector<std::size_t> propri;
    // Storeys and walls as the calculation measured them.
    auto* gp = Griglia(w, QStringLiteral("Piani"), IntestazioniPianiSierc, piani);
    for (std::size_t r = 0; r < piani.size(); ++r)
        for (std::size_t c = 0; c < 12; ++c)
            propri.push_back(5 + 12 * r + c);
    corpo->addWidget(new QLabel(QStringLiteral("Piani"), w));
    corpo->addWidget(gp);
    BottoneEsporta(w, corpo, QStringLiteral("Salva excel"), [this](const fs::path& f) {
        EsportaTabellaXLS(f, IntestazioniGeometriaXLS, TabellaPiani(modulo_));
    }, "Geometria.xlsx");
    // Twelve values for each storey start at 5, and eight more stand between them and p0. With
    // three storeys they fill 5 to 40, p0 is 49, and the pairs of the walls begin at 50.
    const std::size_t p0 = 5 + 12 * piani.size() + 8;
    // The walls' table only for a building with walls, as the page lays it.
    if (compilate_.NumPareti > 0) {
        auto* gw = Griglia(w, QStringLiteral("Pareti"), IntestazioniParetiGeometriaSierc, pareti);
        for (std::size_t r = 0; r < pareti.size(); ++r)
            for (std::size_t c = 0; c < 2; ++c)
                propri.push_back(p0 + 1 + 2 * r + c);
        corpo->addWidget(new QLabel(QStringLiteral("Pareti"), w));
        corpo->addWidget(gw);
        BottoneEsporta(w, corpo, QStringLiteral("Salva excel"), [this](const fs::path& f) {
            EsportaTabellaXLS(f, IntestazioniGeometriaParetiXLS, TabellaPareteGeometria(modulo_));
        }, "Geometria - Pareti.xlsx");
    }
    // What the engineer gives by hand: the distances from the neighbouring
    // buildings and, for a work on an existing building, the building as
    // it was. Asked with a red mark on a file fresh from the generator (the
    // distances only for a work on an existing building); the storeys'
    // count and sizes of the old building only while they read 0.
    const auto campi = ControlliDeiValoriSierc(modulo_, SezGeometria);
    const std::string codice = CodiceInterventoSierc(modulo_);
    const auto& v = modulo_.Sezione(SezGeometria);
    auto* form = new QFormLayout;
    const struct {
        const char* controllo;
        const char* gruppo;
        bool soloSeZero;
        const char* segno;
    } aMano[] = {{"Edit48", nullptr, false, "Shape49"},
                 {"Edit49", nullptr, false, "Shape50"},
                 {"Edit58", "Edificio pre-esistente", false, "Shape42"},
                 {"Edit59", nullptr, true, "Shape43"},
                 {"Edit60", nullptr, true, "Shape44"},
                 {"Edit61", nullptr, true, "Shape45"}};
    for (const auto& c : aMano) {
        // Starting from v.size() marks the control as not found. The map runs from value to
        // control, so it is searched for the name; a control that this file does not carry, or one
        // without a caption, is skipped.
        std::size_t i = v.size();
        for (const auto& [k, nome] : campi)
            if (nome == c.controllo)
                i = k;
        const auto d = DidascaliaControlloSierc(c.controllo);
        if (i >= v.size() || !d)
            continue;
        if (c.gruppo) {
            auto* g = new QLabel(QString::fromUtf8(c.gruppo), w);
            QFont f = g->font();
            f.setBold(true);
            g->setFont(f);
            form->addRow(g);
        }
        auto* e = new QLineEdit(Q(v[i]), w);
        e->setObjectName(Q(c.controllo));
        const bool rosso = !modulo_.Salvato && codice != "0" && (!c.soloSeZero || v[i] == "0");
        QLabel* segno = Segno(w, rosso, c.segno);
        auto* riga = new QHBoxLayout;
        riga->addWidget(e);
        riga->addWidget(segno);
        form->addRow(Q(d->Testo), riga);
        const std::string controllo = c.controllo;
        connect(e, &QLineEdit::editingFinished, this, [this, e, segno, i, controllo] {
            if (modulo_.CaricamentoDati)
                return;
            // A value the building cannot have (a negative distance, an old
            // building of no height or half a storey) is refused as a text
            // that is no number: the old value stays, its mark as it was.
            std::string valore, perche = "Valore non numerico";
            // The rule gets the control's name, because what is acceptable differs from field to
            // field, and whether the intervention code is other than "0". The code is read again
            // at each entry, so it follows a change made elsewhere in the window.
            if (NumeroCampoSierc(S(e->text()), valore))
                perche = ValoreGeometriaRifiutato(controllo, valore, CodiceInterventoSierc(modulo_) != "0");
            if (perche.empty() && !modulo_.ImpostaNumero(SezGeometria, i, S(e->text())))
                perche = "Valore non numerico";
            if (!perche.empty()) {
                Rifiuta(e, Q(modulo_.Valore(SezGeometria, i)), perche);
                return;
            }
            e->setText(Q(modulo_.Valore(SezGeometria, i)));
            Accetta(e);
            SegnoBianco(segno, erroreGeom, 7);
        });
        propri.push_back(i);
    }
    corpo->addLayout(form);
    corpo->addWidget(TabellaValori(w, SezGeometria, propri));
    corpo->addStretch();
    // Nothing on this page hides a mark, so the property alone is enough for the opening count;
    // the other pages test the visibility as well.
    int n = 0;
    for (QLabel* x : w->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio")))
        n += x->property(ProprietaRosso).toBool() ? 1 : 0;
    erroreGeom.Rossi = static_cast<uint8_t>(n);
    ColoraCategoria(7, erroreGeom.Completa());
}

// Adds a read-only row with a Conferma button and its mark, and returns the field for the caller
// to fill and renew. Typology and identification use it for values that are stored as a number but
// have to be read by name.
QLineEdit* TFSiercMain::VoceDaConfermare(QWidget* padre, QFormLayout* form, const char* controllo,
                                         const QString& didascalia, QLabel* segno, TSegniObbligatori& contatore,
                                         int categoria)
{
    // Read here, one line however long the item (whole in its tip); its
    // mark turns white when it is confirmed as it stands.
    auto* voce = new QLineEdit(padre);
    voce->setObjectName(QStringLiteral("Voce ") + QString::fromUtf8(controllo));
    voce->setReadOnly(true);
    voce->setStyleSheet(QStringLiteral("background:#f0f0f0;"));
    auto* conferma = new QPushButton(QStringLiteral("Conferma"), padre);
    conferma->setObjectName(QStringLiteral("Conferma ") + QString::fromUtf8(controllo));
    auto* r = new QHBoxLayout;
    r->addWidget(voce, 1);
    r->addWidget(conferma);
    r->addWidget(segno);
    form->addRow(didascalia, r);
    // contatore is captured by reference, so it must live longer than the button. The callers pass
    // counters that are members of the window; a local one would be gone by the time of the click.
    connect(conferma, &QPushButton::clicked, this, [this, segno, &contatore, categoria] {
        if (modulo_.CaricamentoDati)
            return;
        // Confirming writes no value, so the flag is set by hand. Without it Showmodal would not
        // ask about importing after a session of confirmations alone.
        modulo_.DatiModificati = true;
        SegnoBianco(segno, contatore, categoria);
    });
    return voce;
}

QWidget* TFSiercMain::DomandaSiNo(QWidget* padre, int sezione, std::size_t indice, const std::string& si,
                                  const std::string& no)
{
    // A yes/no question of the form: its two buttons as the compile set
    // them, the answer written "si" or "no".
    auto* riga = new QWidget(padre);
    auto* l = new QHBoxLayout(riga);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bSi = new QRadioButton(QStringLiteral("Si"), riga);
    auto* bNo = new QRadioButton(QStringLiteral("No"), riga);
    bSi->setObjectName(Q(si));
    bNo->setObjectName(Q(no));
    auto* gruppo = new QButtonGroup(riga);
    gruppo->addButton(bSi);
    gruppo->addButton(bNo);
    // The compile's "si" wins if both controls are ticked. If neither is, both buttons stay off
    // and the question shows as unanswered.
    bSi->setChecked(compilate_.C(si).Spuntato);
    bNo->setChecked(!compilate_.C(si).Spuntato && compilate_.C(no).Spuntato);
    l->addWidget(bSi);
    l->addWidget(bNo);
    l->addStretch();
    connect(bSi, &QRadioButton::toggled, this, [this, sezione, indice](bool on) {
        if (modulo_.CaricamentoDati)
            return;
        modulo_.ImpostaTesto(sezione, indice, on ? "si" : "no");
    });
    return riga;
}

QComboBox* TFSiercMain::SceltaDaElenco(QWidget* padre, int sezione, std::size_t indice, const std::string& nome)
{
    // A box of the form with its items, showing the compile's item and
    // writing the item chosen as its index.
    auto* box = new QComboBox(padre);
    Stretto(box);
    box->setObjectName(Q(nome));
    if (const auto d = DidascaliaControlloSierc(nome))
        for (const auto& x : d->Voci)
            box->addItem(Q(x));
    const int voce = compilate_.C(nome).Voce;
    // A number outside the list selects nothing instead of being brought to the nearest item, so
    // the box does not show an answer the file does not hold.
    box->setCurrentIndex(voce >= 0 && voce < box->count() ? voce : -1);
    connect(box, &QComboBox::currentIndexChanged, this, [this, sezione, indice](int i) {
        if (modulo_.CaricamentoDati || i < 0)
            return;
        modulo_.ImpostaTesto(sezione, indice, std::to_string(i));
    });
    return box;
}

// Fills page 6 according to the length of the section: one value gives the question alone, a
// second adds the kind of foundation and a third the tie beams. The colour of the category is the
// compile's and is not recounted here.
void TFSiercMain::CompilaFondazioni()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(6, corpo);
    const auto& v = modulo_.Sezione(SezFondazioni);
    auto* form = new QFormLayout;
    corpo->addLayout(form);
    std::vector<std::size_t> propri;
    if (!v.empty()) {
        form->addRow(Q(DidascaliaControlloSierc("RadioButton1")->Testo),
                     DomandaSiNo(w, SezFondazioni, 0, "RadioButton1", "RadioButton2"));
        propri.push_back(0);
    }
    // The kind and the tie beams only where the generator found a
    // foundation (a section of the one answer "no" has neither).
    if (v.size() > 1) {
        QComboBox* tipo = SceltaDaElenco(w, SezFondazioni, 1, "ComboBox47");
        form->addRow(Q(DidascaliaControlloSierc("ComboBox47")->Testo), tipo);
        propri.push_back(1);
    }
    if (v.size() > 2) {
        // The box was made in the block above and is found again by its name. Three values imply
        // at least two, so it exists whenever this block runs.
        auto* tipo = w->findChild<QComboBox*>(QStringLiteral("ComboBox47"));
        auto* travi = new QCheckBox(Q(DidascaliaControlloSierc("CheckBox31")->Testo), w);
        travi->setObjectName(QStringLiteral("CheckBox31"));
        travi->setChecked(compilate_.C("CheckBox31").Spuntato);
        travi->setVisible(compilate_.C("CheckBox31").Visibile);
        form->addRow(travi);
        connect(travi, &QCheckBox::toggled, this, [this](bool on) {
            if (!modulo_.CaricamentoDati)
                modulo_.ImpostaTesto(SezFondazioni, 2, on ? "true" : "false");
        });
        // The box belongs to the kinds whose data tells the tie beams.
        connect(tipo, &QComboBox::currentIndexChanged, this, [travi](int i) {
            // Only the visibility follows the kind. The tick keeps its state, and value 2 of the
            // section is not written when the box disappears.
            travi->setVisible(FondazioneConTraviCollegamentoSierc(i));
        });
        propri.push_back(2);
    }
    // What the form asks beside them (the tie beams' count and sizes, "da
    // inserire" until given), each with its place in the file.
    if (propri.size() < v.size()) {
        corpo->addWidget(new QLabel(QStringLiteral("Travi di collegamento: altri dati della sezione"), w));
        corpo->addWidget(TabellaValori(w, SezFondazioni, propri));
    }
    corpo->addStretch();
    ColoraCategoria(6, !compilate_.Categorie[6].Rossa);
}

// Fills page 8 from two sections: the answers on regularity and, below them, the non-structural
// walls of the storeys. The walls are shown even when the first section is empty and the page
// carries the explanatory note in place of the questions.
void TFSiercMain::CompilaRegolarita()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(8, corpo);
    // Written without its source the section has no answer to review: the
    // page says where they come from and waits.
    if (modulo_.Sezione(SezRegolarita).empty()) {
        auto* nota = new QLabel(QStringLiteral("Nessun requisito di regolarità nel file: manca il controllo di regolarità "
                                               "della struttura. Attivarlo nelle verifiche ed esportare di nuovo i dati."),
                                w);
        nota->setObjectName(QStringLiteral("NotaSenzaRegolarita"));
        nota->setWordWrap(true);
        nota->setStyleSheet(QStringLiteral("color:#b00000;"));
        corpo->addWidget(nota);
        ColoraCategoria(8, false);
    } else {
        // The plan questions (values 0 to 8), then the height ones (9 to
        // 12) and the four boxes of strength ratios and setbacks (13 to 16),
        // as the regularity check answered them.
        const auto& v = modulo_.Sezione(SezRegolarita);
        auto* form = new QFormLayout;
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        const auto gruppo = [&](const char* testo) {
            auto* g = new QLabel(QString::fromUtf8(testo), w);
            QFont f = g->font();
            f.setBold(true);
            g->setFont(f);
            form->addRow(g);
        };
        std::vector<std::size_t> propri;
        for (std::size_t k = 0; k < 13 && k < v.size(); ++k) {
            if (k == 0)
                gruppo("Regolarità in pianta");
            if (k == 9)
                gruppo("Regolarità in altezza");
            // Each question takes a pair of consecutive controls starting from 3: k = 0 uses
            // RadioButton3 and RadioButton4, k = 12 uses RadioButton27 and RadioButton28.
            const std::string si = "RadioButton" + std::to_string(3 + 2 * k);
            const std::string no = "RadioButton" + std::to_string(4 + 2 * k);
            auto* testo = new QLabel(Q(DidascaliaControlloSierc(si)->Testo), w);
            form->addRow(testo, DomandaSiNo(w, SezRegolarita, k, si, no));
            propri.push_back(k);
        }
        for (std::size_t k = 13; k < 17 && k < v.size(); ++k) {
            // The four boxes are numbered from 3 again, so k = 13 is ComboBox3 and k = 16 is
            // ComboBox6.
            const std::string nome = "ComboBox" + std::to_string(3 + k - 13);
            auto* testo = new QLabel(Q(DidascaliaControlloSierc(nome)->Testo), w);
            form->addRow(testo, SceltaDaElenco(w, SezRegolarita, k, nome));
            propri.push_back(k);
        }
        corpo->addLayout(form);
        if (propri.size() < v.size())
            corpo->addWidget(TabellaValori(w, SezRegolarita, propri));
        ColoraCategoria(8, !compilate_.Categorie[8].Rossa);
    }
    // The non-structural walls of each storey: 5 values a storey.
    const auto& t = modulo_.Sezione(SezTamponature);
    TGrigliaSierc righe;
    // Takes whole groups of five. With twelve values the test holds for r = 0 and 1 and fails for
    // r = 2, where it asks for index 14, so two rows are made and nothing is read past the end.
    for (std::size_t r = 0; 5 * r + 4 < t.size(); ++r)
        righe.push_back({t[5 * r], t[5 * r + 1], t[5 * r + 2], t[5 * r + 3], t[5 * r + 4]});
    std::vector<const char*> intestazioni;
    for (const auto& c : IntestaTabellaTamponature)
        intestazioni.push_back(c.Titolo);
    auto* g = Griglia(w, QStringLiteral("Tamponature"), intestazioni, righe);
    for (std::size_t c = 0; c < IntestaTabellaTamponature.size(); ++c)
        g->setColumnWidth(static_cast<int>(c), IntestaTabellaTamponature[c].Larghezza / 2);
    connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem* it) {
        ScriviCella(SezTamponature, 5 * static_cast<std::size_t>(it->row()) + static_cast<std::size_t>(it->column()), g,
                    it->row(), it->column(), true);
    });
    corpo->addWidget(new QLabel(QStringLiteral("Pareti non strutturali"), w));
    corpo->addWidget(g);
    BottoneEsporta(w, corpo, QStringLiteral("Salva Excel"), [this, intestazioni](const fs::path& f) {
        // The rows are built again from modulo_ at the moment of saving, so the sheet has the
        // cells edited since the last compile. The ones made for the grid above are a snapshot.
        const auto& v = modulo_.Sezione(SezTamponature);
        TGrigliaSierc r;
        for (std::size_t k = 0; 5 * k + 4 < v.size(); ++k)
            r.push_back({v[5 * k], v[5 * k + 1], v[5 * k + 2], v[5 * k + 3], v[5 * k + 4]});
        EsportaTabellaXLS(f, intestazioni, r);
    }, "ParetiNonStrutturali.xlsx");
    corpo->addStretch();
}

// Fills page 9: the displacements of the storeys, then the modes or the pushover curves depending
// on the analysis, and last the knowledge level and confidence factor with their marks. propri
// gathers the indexes of the grids on the way, so the closing table lists what they do not show.
void TFSiercMain::CompilaIdentificazione()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(9, corpo);
    // The displacement and mode grids as the compile read them.
    const TGrigliaPaginaSierc& spostamenti = compilate_.G("StringGridEx11");
    const TGrigliaSierc& sp = spostamenti.Righe;
    const std::vector<std::string>& testi = spostamenti.Intestazioni;
    // Holds pointers into the header texts of compilate_, which is not replaced while this method
    // runs. Griglia turns them into labels of its own, so nothing refers to them afterwards.
    std::vector<const char*> intest;
    for (const auto& t : testi)
        intest.push_back(t.c_str());
    std::vector<std::size_t> propri;
    // The number of columns comes from the compile's headers and sets the length of a row in the
    // section, where the displacements start at 10. With five columns, row 2 and column 3 are
    // value 10 + 10 + 3 = 23; the handler below does the same sum.
    const std::size_t blocco = intest.size();
    for (std::size_t r = 0; r < sp.size(); ++r)
        for (std::size_t c = 0; c < blocco; ++c)
            propri.push_back(10 + blocco * r + c);
    auto* g = Griglia(w, QStringLiteral("Spostamenti"), intest, sp);
    connect(g, &QTableWidget::itemChanged, this, [this, g, blocco](QTableWidgetItem* it) {
        ScriviCella(SezIdentificazione, 10 + blocco * static_cast<std::size_t>(it->row()) + static_cast<std::size_t>(it->column()),
                    g, it->row(), it->column(), true);
    });
    corpo->addWidget(new QLabel(QStringLiteral("Spostamenti ai piani"), w));
    corpo->addWidget(g);
    BottoneEsporta(w, corpo, QStringLiteral("Salva Excel"), [this](const fs::path& f) {
        EsportaSpostamentiXLS(f, TabellaSpostamenti(modulo_), StatiLimiteUsati(modulo_));
    }, "Identificazione strutturale - spostamenti ai piani x e y.xlsx");
    // Modes only for a linear dynamic analysis; their values are the
    // section's from the compile's first mode on.
    if (compilate_.C("ComboBox8").Voce == 1) {
        const TGrigliaSierc& rm = compilate_.G("StringGridEx12").Righe;
        for (std::size_t a = 0; a < rm.size(); ++a)
            for (std::size_t k = 0; k < 5; ++k)
                propri.push_back(static_cast<std::size_t>(compilate_.InizioModi) + 5 * a + k);
        auto* gm = Griglia(w, QStringLiteral("Modi"), IntestazioniModiSierc, rm);
        corpo->addWidget(new QLabel(QStringLiteral("Modi di vibrare"), w));
        corpo->addWidget(gm);
        BottoneEsporta(w, corpo, QStringLiteral("Salva txt"), [this](const fs::path& f) {
            ScriviTestoSierc(f, TestoModi(modulo_));
        }, "Modi.txt", true);
    }
    // A non-linear static analysis: its pushover analyses, each curve saved
    // on its own.
    const auto& id = modulo_.Sezione(SezIdentificazione);
    if (id.size() > 1 && id[1] == "2") {
        // The analyses come from the calculation file passed to Showmodal, not from the section,
        // so this list depends on nomeCalcolo_ having been set before the compile.
        const auto analisi = AnalisiPushoverSierc(nomeCalcolo_);
        TGrigliaSierc ra;
        for (std::size_t k = 0; k < analisi.size(); ++k)
            ra.push_back({std::to_string(k + 1), analisi[k]});
        auto* gp = Griglia(w, QStringLiteral("Pushover"), {"N.", "Analisi pushover"}, ra);
        gp->setSelectionBehavior(QAbstractItemView::SelectRows);
        if (!ra.empty())
            gp->selectRow(0);
        corpo->addWidget(new QLabel(QStringLiteral("Curve di capacità"), w));
        corpo->addWidget(gp);
        BottoneEsporta(w, corpo, QStringLiteral("Salva txt"), [this, gp](const fs::path& f) {
            // With no row chosen currentRow() is -1, and max turns that into the first one. The 1
            // added matches the numbers in the "N." column, which start from 1.
            ScriviTestoSierc(f, TestoPushoverSierc(nomeCalcolo_, std::max(0, gp->currentRow()) + 1));
        }, "Pushover.txt", true);
    }
    // An intervention's knowledge level and confidence factor: shown by
    // name with their marks, confirmed as they stand or changed in the
    // values below (a change confirms them too), as the typology page asks
    // its items. Until then the print says they are to complete.
    const bool rosso = !modulo_.Salvato;
    const auto campi = ControlliDeiValoriSierc(modulo_, SezIdentificazione);
    std::map<std::size_t, std::tuple<QLineEdit*, QLabel*, std::string>> scelte; // value → shown, mark, control
    auto* form = new QFormLayout;
    for (const auto& [controllo, nomeSegno] : {std::pair{"ComboBox48", "Shape37"}, std::pair{"Edit4", "Shape41"}}) {
        const auto d = DidascaliaControlloSierc(controllo);
        const auto c = std::find_if(campi.begin(), campi.end(), [nome = std::string(controllo)](const auto& x) { return x.second == nome; });
        if (!d || c == campi.end() || !ControlloInPaginaSierc(compilate_, 9, controllo))
            continue;
        QLabel* s = Segno(w, rosso && compilate_.S(nomeSegno).Rosso, nomeSegno);
        scelte[c->first] = {VoceDaConfermare(w, form, controllo, Q(d->Testo), s, erroreIdentificazione, 9), s, controllo};
    }
    // The value as the print names it: a level by its item.
    const auto mostra = [this](QLineEdit* voce, std::size_t valore, const std::string& controllo) {
        const std::string& t = modulo_.Valore(SezIdentificazione, valore);
        QString testo = Q(t);
        const auto d = DidascaliaControlloSierc(controllo);
        if (controllo.starts_with("ComboBox") && d)
            if (const auto voce = VoceDellaLista(*d, t))
                testo = Q(*voce);
        voce->setText(testo);
        voce->setCursorPosition(0);
        voce->setToolTip(testo);
    };
    for (const auto& [valore, terna] : scelte)
        mostra(std::get<0>(terna), valore, std::get<2>(terna));
    // A layout not yet added to another has no owner. With fields corpo takes it over; without
    // them it is deleted here so that it does not leak.
    if (!scelte.empty())
        corpo->addLayout(form);
    else
        delete form;
    auto* valori = TabellaValori(w, SezIdentificazione, propri);
    // Works as on the typology page: it runs after the table's own handler and confirms a mark
    // when the value changed is one of those shown above.
    connect(valori, &QTableWidget::itemChanged, this, [this, valori, scelte, mostra](QTableWidgetItem* it) {
        const auto voce = VoceConfermataDallaModifica(modulo_.CaricamentoDati, valori, it);
        if (!voce)
            return;
        const auto c = scelte.find(*voce);
        if (c == scelte.end())
            return;
        mostra(std::get<0>(c->second), c->first, std::get<2>(c->second));
        SegnoBianco(std::get<1>(c->second), erroreIdentificazione, 9);
    });
    corpo->addWidget(valori);
    corpo->addStretch();
    int n = 0;
    for (QLabel* s : w->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio")))
        n += s->property(ProprietaRosso).toBool() && s->isVisibleTo(w) ? 1 : 0;
    erroreIdentificazione.Rossi = static_cast<uint8_t>(n);
    ColoraCategoria(9, erroreIdentificazione.Completa());
}

// Fills page 10 with the materials for reading and the table of the other values. It makes no
// marks and does not touch the category's colour.
void TFSiercMain::CompilaDatiStrutturali()
{
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(10, corpo);
    const auto& v = modulo_.Sezione(SezCADatiStrutturali);
    std::vector<std::size_t> propri;
    if (v.size() >= 5) {
        // The weakest materials of the picked members, as the model gives
        // them: read here, changed in the model's materials.
        const bool membri = !modulo_.Sezione(SezCADatiTravi).empty() || !modulo_.Sezione(SezCAPilastri).empty() ||
                            !modulo_.Sezione(SezCAPareti).empty();
        if (!membri) {
            auto* nota = new QLabel(QStringLiteral("Nessuna trave, pilastro o parete in cemento armato scelti: "
                                                   "i materiali sono quelli del materiale 1 del modello."),
                                    w);
            nota->setObjectName(QStringLiteral("NotaSenzaMembriCA"));
            nota->setWordWrap(true);
            corpo->addWidget(nota);
        }
        auto* form = new QFormLayout;
        for (const auto& mat : MaterialiDatiStrutturaliSierc) {
            const auto i = static_cast<std::size_t>(mat.Valore);
            const std::string testo = v[i];
            std::string numero;
            const bool ok = NumeroCampoSierc(testo, numero);
            const double f = ok ? Q(numero).toDouble() : 0;
            auto* box = new QComboBox(w);
            box->setObjectName(QString::fromUtf8(mat.Etichetta));
            // The class and the grade as the compile read them.
            const int voce = Compilato(SezCADatiStrutturali, i).Voce;
            // A concrete shows the whole list of classes with the compile's one selected, or none
            // if the strength is no number. A steel gets a single entry, the grade that
            // AcciaioSierc names for its strength, and the box stays empty when there is none.
            if (mat.Calcestruzzo) {
                for (const char* c : ClassiCalcestruzzoSierc)
                    box->addItem(QString::fromUtf8(c));
                box->setCurrentIndex(ok ? voce : -1);
            } else if (ok && voce == 2 && !AcciaioSierc(f).empty()) {
                box->addItem(Q(AcciaioSierc(f)));
                box->setCurrentIndex(0);
            }
            box->setEnabled(false);
            box->setToolTip(QStringLiteral("Dal modello: si cambia nei materiali del modello"));
            auto* valore = new QLabel(Q((mat.Calcestruzzo ? "fcd " : "fyk ") + testo + " daN/cm²"), w);
            valore->setObjectName(QString::fromUtf8(mat.Etichetta) + QStringLiteral(" valore"));
            auto* riga = new QHBoxLayout;
            riga->addWidget(box, 1);
            riga->addWidget(valore);
            form->addRow(QString::fromUtf8(mat.Etichetta), riga);
            propri.push_back(i);
        }
        corpo->addLayout(form);
        // The floor and beam kinds after the strengths are the beam list's.
        for (std::size_t i = ValoriIniziDatiStrutturali; i < v.size(); ++i)
            propri.push_back(i);
    }
    corpo->addWidget(TabellaValori(w, SezCADatiStrutturali, propri));
    corpo->addStretch();
}

// Rebuilds the lists of beams, columns and walls, both on their pages and as children in the tree.
// The counts set here are also the limits that the click handlers check, so they have to be
// renewed together with the items.
void TFSiercMain::CompilaListe()
{
    // The member lists and their items as the compile built them.
    const auto& cat = compilate_.Categorie;
    // The compile's figures count only when the module says that such members are present;
    // otherwise they are 0 and the clicks find nothing to open.
    NumTraviCA = modulo_.PresenzaCA ? cat[11].Voci.size() : 0;
    NumPilastriCA = modulo_.PresenzaCA ? static_cast<std::size_t>(std::max(0, compilate_.NumPilastriCA)) : 0;
    const std::size_t numPareti = modulo_.PresenzaPareti ? cat[13].Voci.size() : 0;
    // Deleting a tree item also takes it off its parent, so the categories themselves stay. The
    // vectors are cleared straight after, as their pointers are no longer valid.
    for (auto* voci : {&VociTravi, &VociPilastri, &VociPareti}) {
        for (QTreeWidgetItem* it : *voci)
            delete it;
        voci->clear();
    }
    // Cuts a grid to the number of members. The rows are copied, so compilate_ keeps them all, and
    // the min means that the copy can shrink but not gain empty rows.
    const auto righe = [this](const char* griglia, std::size_t n) {
        TGrigliaSierc r = compilate_.G(griglia).Righe;
        r.resize(std::min(r.size(), n));
        return r;
    };
    {
        QVBoxLayout* corpo = nullptr;
        QWidget* w = NuovaPagina(11, corpo);
        for (std::size_t k = 0; k < NumTraviCA; ++k)
            VociTravi.push_back(new QTreeWidgetItem(categorie_->topLevelItem(11), QStringList{Q(cat[11].Voci[k])}));
        auto* g = Griglia(w, QStringLiteral("ListaTravi"), {"Tipologia Solaio", "Tipologia Trave"},
                          righe("StringGridEx13", NumTraviCA));
        corpo->addWidget(g);
        // The lap length is read when the sheet is saved, not now, so it is the one last typed on
        // a beam's page.
        BottoneEsporta(w, corpo, QStringLiteral("Salva Excel"),
                       [this](const fs::path& f) { EsportaTraviXLS(f, modulo_, sovrapposizioneTrave_); }, "CATravi.xlsx");
        corpo->addStretch();
    }
    {
        QVBoxLayout* corpo = nullptr;
        // Categories and pages stop matching here: the columns are category 12 on page 13, and the
        // walls category 13 on page 16. The pages in between belong to single members.
        QWidget* w = NuovaPagina(13, corpo);
        const TGrigliaSierc r = righe("StringGridEx16", NumPilastriCA);
        for (std::size_t k = 0; k < NumPilastriCA && k < cat[12].Voci.size(); ++k)
            VociPilastri.push_back(new QTreeWidgetItem(categorie_->topLevelItem(12), QStringList{Q(cat[12].Voci[k])}));
        auto* g = Griglia(w, QStringLiteral("ListaPilastri"),
                          {"Numero Piano", "Tipologia nel piano corrente", "Tipologia della sezione"}, r);
        corpo->addWidget(g);
        corpo->addWidget(new QLabel(QStringLiteral("File excel per pilastri rettangolari"), w));
        BottoneEsporta(w, corpo, QStringLiteral("Salva excel"), [this](const fs::path& f) {
            EsportaPilastriRettangolariXLS(f, modulo_, sovrapposizioneRett_);
        }, "CAPilastri Rettangolari.xlsx");
        corpo->addWidget(new QLabel(QStringLiteral("File excel per pilastri circolari"), w));
        BottoneEsporta(w, corpo, QStringLiteral("Salva excel"), [this](const fs::path& f) {
            EsportaPilastriCircolariXLS(f, modulo_, sovrapposizioneCirc_);
        }, "CAPilastri Circolari.xlsx");
        corpo->addStretch();
    }
    {
        QVBoxLayout* corpo = nullptr;
        QWidget* w = NuovaPagina(16, corpo);
        const TGrigliaSierc r = righe("StringGridEx17", numPareti);
        for (std::size_t k = 0; k < numPareti; ++k)
            VociPareti.push_back(new QTreeWidgetItem(categorie_->topLevelItem(13), QStringList{Q(cat[13].Voci[k])}));
        // A building without concrete walls has no category of them.
        categorie_->topLevelItem(13)->setHidden(!cat[13].Presente);
        auto* g = Griglia(w, QStringLiteral("ListaPareti"), {"Numero piano", "Nome parete"}, r);
        corpo->addWidget(g);
        BottoneEsporta(w, corpo, QStringLiteral("Salva excel"), [this](const fs::path& f) { EsportaParetiXLS(f, modulo_); },
                       "CAPareti.xlsx");
        corpo->addStretch();
    }
    // The pages for a single member get a prompt until MostraMembro fills them. After a new
    // compile this also removes a member drawn from the earlier data.
    for (const int p : {12, 14, 15, 17}) {
        QVBoxLayout* corpo = nullptr;
        NuovaPagina(p, corpo);
        corpo->addWidget(new QLabel(QStringLiteral("Scegliere un elemento dall'elenco a sinistra."), VetPagineRV[static_cast<std::size_t>(p)]));
        corpo->addStretch();
    }
}

// Builds the page of one beam, column or wall from the fields prepared for it and goes there. The
// page is made anew at each choice, so what was typed for the lap length is kept in the window's
// strings and put back here.
void TFSiercMain::MostraMembro(const TPaginaMembroSierc& p)
{
    if (p.Pagina < 0)
        return;
    // The copy is what FogliPagina prints later: the page's widgets are not read for that, except
    // through the lap length stored apart.
    membroMostrato_ = p;
    QVBoxLayout* corpo = nullptr;
    QWidget* w = NuovaPagina(p.Pagina, corpo);
    auto* titolo = new QLabel(Q(p.Titolo), w);
    titolo->setObjectName(QStringLiteral("TitoloMembro"));
    corpo->addWidget(titolo);
    auto* form = new QFormLayout;
    for (const auto& c : p.Campi) {
        auto* e = new QLineEdit(Q(c.Valore), w);
        e->setObjectName(Q(c.Etichetta));
        e->setReadOnly(!c.Modificabile);
        if (!c.Modificabile)
            e->setStyleSheet(QStringLiteral("background:#f0f0f0;"));
        form->addRow(Q(c.Etichetta), e);
        if (c.Modificabile && SovrapposizioneDellaPagina(p.Pagina)) {
            // A reference to a string of the window, chosen by the kind of page, so the handler
            // may keep it after this method has returned. The length typed for one beam is shown
            // for the next one as well. It goes to the print and the sheets, not into modulo_.
            std::string& dest = this->*SovrapposizioneDellaPagina(p.Pagina);
            if (!dest.empty())
                e->setText(Q(dest));
            connect(e, &QLineEdit::editingFinished, this, [e, &dest] {
                std::string v;
                // A blank field clears the typed length, so the member's own value applies again.
                // A number is stored as NumeroCampoSierc returns it. Other text is put back to the
                // last accepted one and the field turns red.
                if (e->text().trimmed().isEmpty())
                    dest.clear();
                else if (NumeroCampoSierc(S(e->text()), v)) {
                    dest = v;
                    e->setStyleSheet(QString());
                } else {
                    e->setText(Q(dest));
                    e->setStyleSheet(QStringLiteral("background:#ffa0a0;"));
                }
            });
        }
    }
    corpo->addLayout(form);
    corpo->addStretch();
    VaiAPagina(p.Pagina);
}

// Opens the page of beam i, counted from 0. An index outside the list is ignored, and an exception
// raised while the page is prepared becomes a message instead of leaving the slot.
void TFSiercMain::pulsanteClicktravi(int i)
{
    try {
        if (i >= 0 && static_cast<std::size_t>(i) < NumTraviCA)
            MostraMembro(PaginaTrave(modulo_, static_cast<std::size_t>(i)));
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

void TFSiercMain::pulsanteClick(int i)
{
    try {
        if (i < 0 || static_cast<std::size_t>(i) >= NumPilastriCA)
            return;
        const TPaginaMembroSierc p = PaginaPilastro(modulo_, static_cast<std::size_t>(i));
        // A section the regional form has no page for: nothing shown, and
        // the engineer told why rather than left with the page before.
        if (p.Pagina < 0) {
            // The values of a column take BloccoCAPilastri places, and the text that names the
            // section stands at offset 2, so for i = 1 it is at BloccoCAPilastri + 2. The index is
            // checked before the value is read, and the message shows an empty name if the section
            // is too short.
            const std::size_t k = BloccoCAPilastri * static_cast<std::size_t>(i) + 2;
            avviso_->setText(QStringLiteral("Pilastro %1: la sezione \"%2\" non è né rettangolare né circolare, "
                                            "nessuna pagina del pilastro.")
                                 .arg(i + 1)
                                 .arg(Q(k < modulo_.Sezione(SezCAPilastri).size() ? modulo_.Valore(SezCAPilastri, k)
                                                                                 : std::string())));
            return;
        }
        // Removes the notice of an earlier column that had no page, which would otherwise stand
        // under a page it does not concern.
        avviso_->clear();
        MostraMembro(p);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

// Opens the page of wall i. The limit is the number of items in the tree, which CompilaListe has
// made from the same list.
void TFSiercMain::pulsanteClickPareti(int i)
{
    try {
        if (i >= 0 && static_cast<std::size_t>(i) < VociPareti.size())
            MostraMembro(PaginaParete(modulo_, static_cast<std::size_t>(i)));
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

// ---------------------------------------------------------------------------
// Printing

namespace {

// Texts from the data go into HTML for the print, where a "<" or "&" would be read as markup and
// swallow part of the text.
QString Esc(const QString& t) { return t.toHtmlEscaped(); }

} // namespace

TPagineSierc TFSiercMain::PagineDaCompilare() const
{
    // The window's controls hold what the engineer changed since the last
    // compile, the data holds it too: each compile starts from the form's
    // design state, so that a box unticked here is not shown ticked by an
    // earlier compile. What only the window keeps stays: the walls' item
    // captions and the non-linear analyses it listed.
    TPagineSierc p;
    // Compila, the trial in ScriviCella and the print start from this same state, so a value tried
    // in a cell is judged as the next compile will judge it. After Apri these items come from an
    // empty compilate_.
    p.Categorie[13].Voci = compilate_.Categorie[13].Voci;
    p.VetCalcoliNL = compilate_.VetCalcoliNL;
    p.IndCombo1 = compilate_.IndCombo1;
    p.IndCombo2 = compilate_.IndCombo2;
    return p;
}

TPagineSierc TFSiercMain::PagineInStampa() const
{
    // The module's one compile over the data as it stands now, on copies:
    // the print reads what the pages read, and neither the engineer's data
    // nor the window's pages change for it.
    TModuloSierc dati = modulo_;
    TPagineSierc p = PagineDaCompilare();
    dati.CaricamentoDati = true;
    const TEsitoCompilaSierc esito = CompilaPagineSierc(dati, p);
    // Throws instead of showing a message, because the method is const and serves the print; the
    // handlers of the print buttons catch it and show the text.
    if (!esito.Completata) {
        std::string testo = esito.Messaggio;
        std::replace(testo.begin(), testo.end(), '\r', '\n');
        throw vantor::EMovra(testo);
    }
    // A required mark the engineer confirmed here is no longer to complete.
    for (QWidget* w : VetPagineRV) {
        if (!w)
            continue;
        // The state of a mark on the page replaces the compile's: still to complete if red and not
        // hidden. Marks without a name are passed over, as there is nothing in the compile to
        // match them with.
        for (QLabel* s : w->findChildren<QLabel*>(QStringLiteral("SegnoObbligatorio"))) {
            const QString nome = s->property(ProprietaNomeSegno).toString();
            if (!nome.isEmpty())
                p.S(S(nome)).Rosso = s->property(ProprietaRosso).toBool() && s->isVisibleTo(w);
        }
    }
    return p;
}

namespace {

// Turns one sheet into HTML. An entry is a title, a field with its value and the note to complete,
// or a table, and the first two end the turn with continue. Every sheet but the first starts on a
// new page through the style of its div.
QString HtmlFoglio(const TFoglioStampaSierc& f, bool primo)
{
    QString h = (primo ? QStringLiteral("<div><p><b>") : QStringLiteral("<div style='page-break-before:always'><p><b>")) +
                Esc(Q(f.Titolo)) + QStringLiteral("</b></p>");
    for (const auto& v : f.Voci) {
        if (v.Titolo) {
            h += QStringLiteral("<p><b>") + Esc(Q(v.Testo)) + QStringLiteral("</b></p>");
            continue;
        }
        if (!v.Tabella) {
            h += QStringLiteral("<p>") + Esc(Q(v.Testo)) + QStringLiteral(" <b>") + Esc(Q(v.Valore)) +
                 QStringLiteral("</b>") +
                 (v.DaCompletare ? QStringLiteral(" <font color='red'>(da completare)</font>") : QString()) +
                 QStringLiteral("</p>");
            continue;
        }
        if (!v.Testo.empty())
            h += QStringLiteral("<p>") + Esc(Q(v.Testo)) + QStringLiteral("</p>");
        h += QStringLiteral("<table border='1' cellspacing='0' cellpadding='2' width='100%'><tr>");
        for (const auto& t : v.Griglia.Intestazioni)
            h += QStringLiteral("<th>") + Esc(Q(t)) + QStringLiteral("</th>");
        h += QStringLiteral("</tr>");
        for (const auto& r : v.Griglia.Righe) {
            h += QStringLiteral("<tr>");
            // Runs to the longer of row and headers. A row of three cells under five headers gets
            // two empty ones, and a row longer than the headers still prints all its values.
            for (std::size_t c = 0; c < std::max(r.size(), v.Griglia.Intestazioni.size()); ++c)
                h += QStringLiteral("<td>") + (c < r.size() ? Esc(Q(r[c])) : QString()) + QStringLiteral("</td>");
            h += QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table>");
    }
    return h + QStringLiteral("</div>");
}

// The sheets laid on the printer's own pages, so that the count given is
// the count printed.
int StampaFogli(QPrinter& pr, const std::vector<TFoglioStampaSierc>& fogli)
{
    QString html;
    // Sheets not marked Disposta are left out. Whether a sheet is first is judged by the text
    // gathered so far and not by its position, so skipping the one at the head does not open the
    // print with a blank page.
    for (const auto& f : fogli)
        if (f.Disposta)
            html += HtmlFoglio(f, html.isEmpty());
    if (html.isEmpty())
        return 0;
    QTextDocument doc;
    // Device, font and page size are set before the text, so it is laid out for the printer's
    // resolution and paper. That makes pageCount() agree with the pages that print() puts out.
    doc.documentLayout()->setPaintDevice(&pr);
    QFont font = doc.defaultFont();
    font.setPointSize(9);
    doc.setDefaultFont(font);
    doc.setPageSize(pr.pageRect(QPrinter::DevicePixel).size());
    doc.setHtml(html);
    doc.print(&pr);
    return doc.pageCount();
}

} // namespace

std::vector<TFoglioStampaSierc> TFSiercMain::FogliInStampa() const
{
    // The three lap lengths are passed by position: rectangular columns, circular columns, beams.
    // They are plain strings, so an exchange would compile without complaint and print the wrong
    // length.
    return FogliStampaSierc(PagineInStampa(), modulo_, {sovrapposizioneRett_, sovrapposizioneCirc_, sovrapposizioneTrave_});
}

// Prints the whole set into a PDF and returns the number of pages. The sheets are prepared before
// the printer is set up, so data refused by the compile throw before the file is touched.
int TFSiercMain::StampaTutteLePagine(const fs::path& pdf)
{
    // Every page as the compile lays it, each member after its list, from
    // a new sheet each.
    const auto fogli = FogliInStampa();
    QPrinter pr(QPrinter::PrinterResolution);
    pr.setOutputFormat(QPrinter::PdfFormat);
    pr.setOutputFileName(Q(pdf.string()));
    pr.setPageSize(QPageSize(QPageSize::A4));
    pr.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const int n = StampaFogli(pr, fogli);
    VaiAPagina(0);
    // print() returns nothing, so the missing file is taken as the sign that it could not be
    // written.
    if (!fs::exists(pdf))
        throw vantor::EMovra("Impossibile scrivere il file \"" + pdf.string() + "\".");
    return n;
}

std::string TFSiercMain::*TFSiercMain::SovrapposizioneDellaPagina(int pagina)
{
    // Says which string of the window belongs to a member page, and null for pages without a lap
    // length, the walls' page 17 among them. A pointer to member serves both MostraMembro, which
    // writes through it, and FogliPagina, which is const and reads.
    return pagina == 12   ? &TFSiercMain::sovrapposizioneTrave_
           : pagina == 14 ? &TFSiercMain::sovrapposizioneRett_
           : pagina == 15 ? &TFSiercMain::sovrapposizioneCirc_
                          : nullptr;
}

std::vector<TFoglioStampaSierc> TFSiercMain::FogliPagina(int pagina, const std::string& titolo) const
{
    // The active page as the compile lays it; a member page as it shows
    // the member last chosen, with the lap length typed on that page (the
    // beams' their own, never a column's).
    std::vector<TFoglioStampaSierc> foglio;
    if (pagina == 12 || pagina == 14 || pagina == 15 || pagina == 17) {
        // If no member was chosen for this page the list stays empty, and StampaFogli then prints
        // nothing and returns 0.
        if (membroMostrato_.Pagina == pagina) {
            TPaginaMembroSierc membro = membroMostrato_;
            const auto lap = SovrapposizioneDellaPagina(pagina);
            // The typed length goes into a copy of the member, so membroMostrato_ keeps its own
            // value. An empty string means nothing was typed, and the field prints as prepared.
            for (auto& c : membro.Campi)
                if (c.Modificabile && lap && !(this->*lap).empty())
                    c.Valore = this->*lap;
            foglio.push_back(FoglioMembroSierc(membro, titolo));
        }
    } else
        foglio.push_back(FoglioPaginaSierc(PagineInStampa(), pagina, titolo));
    return foglio;
}

// Prints one page on a printer already set up by the caller. For an ordinary page it can throw
// through PagineInStampa, so the caller needs a try, as the print button has.
void TFSiercMain::StampaPagina(QPrinter& pr, int pagina, const QString& titolo) const
{
    StampaFogli(pr, FogliPagina(pagina, S(titolo)));
}

} // namespace sierc
