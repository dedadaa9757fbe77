/*
 * Shows two chapter trees side by side, the fixed base list and the editable order, and keeps the
 * orders as ".imp" files in one folder. The commands change elenco_, then MostraElenco draws the
 * custom tree again from it, so the tree is a view and not a second copy. Choosing or reloading a
 * file goes through ComboBox1Change, which replaces elenco_ and clears the modified mark. Saving
 * writes the order file first and then the index file that tells which order is in force. Both
 * ways of closing the window pass through ChiediSalvataggio, which relies on that mark.
 */
#include "modules/ovrum/ui/UFOrdineCapitoli.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <system_error>

#include "platform/vantor/Dialoghi.h"

namespace ovrum {

namespace fs = std::filesystem;

namespace {

QString QOrdine(const std::string& s) { return QString::fromStdString(s); }
std::string SOrdine(const QString& s) { return s.toStdString(); }

// The caption of the questions: the file-name part of the title.
std::string TitoloDomandeOrdine()
{
    // Without an application name the questions take the caption "Movra", so they never appear
    // with an empty title.
    const std::string t = SOrdine(QApplication::applicationName());
    return t.empty() ? "Movra" : t;
}

} // namespace

TFo_RiordCap::TFo_RiordCap(const fs::path& cartella, QWidget* parent) : QDialog(parent), cartella_(cartella)
{
    setObjectName(QStringLiteral("Fo_RiordCap"));
    setWindowTitle(QStringLiteral("Riordina Capitoli Relazione"));
    auto* l = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout();
    barra->addWidget(new QLabel(QStringLiteral("Apri  "), this));
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("ComboBox1"));
    combo_->setMinimumWidth(200);
    barra->addWidget(combo_, 1);
    auto bottone = [&](QLayout* dove, const char* nome, const QString& testo) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(testo);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        dove->addWidget(b);
        return b;
    };
    applica_ = bottone(barra, "ToolButton3", QStringLiteral("Applica e Salva"));
    auto* altro = bottone(barra, "ToolButton4", QStringLiteral(" Salva con altro nome"));
    auto* elimina = bottone(barra, "ToolButton1", QStringLiteral("Elimina"));
    auto* chiudi = bottone(barra, "ToolButton5", QStringLiteral("Chiudi"));
    l->addLayout(barra);

    auto* g = new QGridLayout();
    auto albero = [&](const char* nome, const QString& titolo) {
        auto* t = new QTreeWidget(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->setHeaderLabel(titolo);
        t->setMinimumSize(340, 380);
        return t;
    };
    albero1_ = albero("TreeView1", QStringLiteral("Elenco originale"));
    albero2_ = albero("TreeView2", QStringLiteral("Elenco personalizzato"));
    auto* comandi = new QVBoxLayout();
    comandi->addStretch(1);
    auto freccia = [&](const char* nome, const QString& testo, const QString& suggerimento) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(suggerimento);
        comandi->addWidget(b);
        return b;
    };
    auto* ins = freccia("SpeedButton2", QStringLiteral(">"), QStringLiteral("Inserisci singolo"));
    auto* insTutti = freccia("SpeedButton4", QStringLiteral(">>"), QStringLiteral("Inserisci tutti"));
    auto* el = freccia("SpeedButton1", QStringLiteral("<"), QStringLiteral("Elimina singolo"));
    auto* elTutti = freccia("SpeedButton3", QStringLiteral("<<"), QStringLiteral("Elimina tutti"));
    comandi->addSpacing(20);
    auto* su = freccia("SpeedButton5", QStringLiteral("Su"), QStringLiteral("Sposta selezionato su"));
    auto* giu = freccia("SpeedButton6", QStringLiteral("Giù"), QStringLiteral("Sposta selezionato giù"));
    comandi->addStretch(1);
    g->addWidget(albero1_, 0, 0);
    g->addLayout(comandi, 0, 1);
    g->addWidget(albero2_, 0, 2);
    l->addLayout(g);

    // The base list: its three levels as the chapter codes give them.
    QTreeWidgetItem* livello[3] = {nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < CapitoliBase.size(); ++i) {
        const auto& c = CapitoliBase[i];
        // A chapter of level 2 hangs from livello[0] and one of level 3 from livello[1], the last
        // chapters met one level up. A chapter of level 1, or one whose upper level is still null,
        // goes to the root. The table must therefore list a parent before its children.
        QTreeWidgetItem* padre = c.livello > 1 ? livello[c.livello - 2] : nullptr;
        auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(albero1_);
        it->setText(0, QString::fromUtf8(c.titolo));
        // The base tree keeps the chapter's number counted from 1, which InserisciSingolo
        // receives. The custom tree keeps positions counted from 0 in the same role, so the two
        // values cannot be exchanged.
        it->setData(0, Qt::UserRole, static_cast<int>(i) + 1);
        livello[c.livello - 1] = it;
        // The deeper levels are forgotten at each chapter: after a new level 1 chapter, a level 3
        // entry cannot fall under a level 2 chapter of the branch before.
        for (int k = c.livello; k < 3; ++k) livello[k] = nullptr;
    }
    albero1_->expandAll();

    // activated is emitted for the user's choice only. A setCurrentIndex in the code loads nothing
    // by itself, which is why RiempiCombo calls ComboBox1Change on its own.
    connect(combo_, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    connect(applica_, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(altro, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
    connect(elimina, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    // close() reaches closeEvent, so this button asks about unsaved changes just as the window's
    // close box does.
    connect(chiudi, &QToolButton::clicked, this, [this] { close(); });
    connect(ins, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(insTutti, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(el, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(elTutti, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(su, &QPushButton::clicked, this, [this] { MuoviCapitoloSu(); });
    connect(giu, &QPushButton::clicked, this, [this] { MuoviCapitoloGiu(); });
    connect(albero1_, &QTreeWidget::itemDoubleClicked, this, [this] { SpeedButton2Click(); });
    Modificato(false);
}

// The mark and the "Applica e Salva" button change together. ChiediSalvataggio takes a cleared
// mark as the proof that a save succeeded, so it may be cleared only after a write or a reload.
void TFo_RiordCap::Modificato(bool m)
{
    flagMod_ = m;
    applica_->setEnabled(m);
}

// The whole tree is rebuilt after each command, because an insertion, a deletion or a move shifts
// the positions stored in the items. The caller passes the position to select again, and -1
// selects nothing.
void TFo_RiordCap::MostraElenco(int selezionata)
{
    albero2_->clear();
    QTreeWidgetItem* livello[3] = {nullptr, nullptr, nullptr};
    QTreeWidgetItem* scelta = nullptr;
    const auto& v = elenco_.Voci();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const int lv = std::clamp(v[i].livello, 1, 3);
        QTreeWidgetItem* padre = nullptr;
        // The nearest upper level that exists becomes the parent. A level 3 entry whose level 2
        // chapter was taken out hangs from the level 1 chapter, and from the root if that is gone
        // too.
        for (int k = lv - 2; k >= 0 && !padre; --k) padre = livello[k];
        auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(albero2_);
        it->setText(0, QOrdine(v[i].titolo));
        it->setData(0, Qt::UserRole, static_cast<int>(i));
        livello[lv - 1] = it;
        for (int k = lv; k < 3; ++k) livello[k] = nullptr;
        if (static_cast<int>(i) == selezionata)
            scelta = it;
    }
    albero2_->expandAll();
    if (scelta)
        albero2_->setCurrentItem(scelta);
}

int TFo_RiordCap::VoceSelezionata() const
{
    const QTreeWidgetItem* it = albero2_->currentItem();
    // The answer comes from the item's stored position and not from its row, which counts only
    // among the entries of one parent.
    return it ? it->data(0, Qt::UserRole).toInt() : -1;
}

void TFo_RiordCap::RiempiCombo(int indFile)
{
    riempimento_ = true;
    combo_->clear();
    auto file = FileOrdiniCapitoli(cartella_);
    if (file.empty()) {
        // The default order: the whole base list.
        TElencoCapitoli e;
        e.InserisciTutti();
        ScriviOrdineCapitoli(cartella_ / "impostazioni.imp", e.Ordine());
        file = FileOrdiniCapitoli(cartella_);
        // The folder now holds the file just written, so the first entry is chosen whatever index
        // the caller asked for.
        indFile = 0;
    }
    for (const auto& f : file) combo_->addItem(QOrdine(f));
    // An index outside the list, such as one left by a deleted file, becomes -1, and
    // ComboBox1Change then shows the whole base list.
    combo_->setCurrentIndex(indFile >= 0 && indFile < combo_->count() ? indFile : -1);
    riempimento_ = false;
    ComboBox1Change();
}

void TFo_RiordCap::ComboBox1Change()
{
    const int i = combo_->currentIndex();
    try {
        if (i >= 0)
            elenco_.Carica(LeggiOrdineCapitoli(cartella_ / SOrdine(combo_->itemText(i))));
        else {
            elenco_.EliminaTutti();
            elenco_.InserisciTutti();
        }
    } catch (const std::exception& e) {
        // A file that cannot be read is told and the base list takes its place. The file stays
        // selected in the combo, so "Applica e Salva" would write the list shown over it.
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        elenco_.EliminaTutti();
        elenco_.InserisciTutti();
    }
    MostraElenco();
    Modificato(false);
}

void TFo_RiordCap::Salva(const fs::path& file, int indice)
{
    // The order goes first: if writing it throws, the index file still names the order that was in
    // force.
    ScriviOrdineCapitoli(file, elenco_.Ordine());
    ScriviIndiceOrdine(cartella_, indice);
}

void TFo_RiordCap::ToolButton3Click()
{
    const int i = combo_->currentIndex();
    // With no file chosen there is nothing to write over, so the command asks for a name instead.
    if (i < 0) {
        ToolButton4Click();
        return;
    }
    try {
        Salva(cartella_ / SOrdine(combo_->itemText(i)), i);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    Modificato(false);
}

void TFo_RiordCap::ToolButton4Click()
{
    const auto nome = vantor::dialoghi().InputBox(TitoloDomandeOrdine(), "Nome del file:", "");
    if (!nome || nome->empty())
        return;
    // Separators and the two dot names are refused so that the file stays directly inside
    // cartella_: "ordini/casa" is rejected, "casa" becomes "casa.imp".
    if (nome->find_first_of("/\\") != std::string::npos || *nome == "." || *nome == "..") {
        vantor::dialoghi().Messaggio("Il nome \"" + *nome + "\" non è un nome di file valido.",
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    const std::string file = *nome + ".imp";
    try {
        ScriviOrdineCapitoli(cartella_ / file, elenco_.Ordine());
        // The new file is the one chosen from now on: the index file
        // names its place in the list.
        const auto lista = FileOrdiniCapitoli(cartella_);
        const auto p = std::find(lista.begin(), lista.end(), file);
        const int indice = p == lista.end() ? -1 : static_cast<int>(p - lista.begin());
        ScriviIndiceOrdine(cartella_, indice);
        // Filling the combo loads the file just written and clears the mark through
        // ComboBox1Change. If a write throws before this point the mark stays, and a close in
        // progress is held back.
        RiempiCombo(indice);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
    }
}

void TFo_RiordCap::ToolButton1Click()
{
    const int i = combo_->currentIndex();
    const fs::path f = i >= 0 ? cartella_ / SOrdine(combo_->itemText(i)) : fs::path();
    std::error_code ec;
    // The question comes only when at least two orders are listed, one is chosen and its file
    // still exists. The error code keeps is_regular_file from throwing.
    if (combo_->count() < 2 || i < 0 || !fs::is_regular_file(f, ec)) {
        vantor::dialoghi().Messaggio("il file predefinito non può essere eliminato!", vantor::TTipoMessaggio::Avviso);
        return;
    }
    if (vantor::dialoghi().Domanda("Eliminare definitivamente \"" + SOrdine(combo_->itemText(i)) + "\"?", true) !=
        vantor::TRisposta::Si)
        return;
    fs::remove(f, ec);
    if (ec) {
        vantor::dialoghi().Messaggio("Impossibile eliminare " + f.filename().string() + ": " + ec.message(),
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    // The first order is the chosen one; the list being edited stays.
    const bool mod = flagMod_;
    riempimento_ = true;
    combo_->clear();
    for (const auto& n : FileOrdiniCapitoli(cartella_)) combo_->addItem(QOrdine(n));
    combo_->setCurrentIndex(combo_->count() > 0 ? 0 : -1);
    riempimento_ = false;
    ScriviIndiceOrdine(cartella_, combo_->currentIndex());
    Modificato(mod);
}

void TFo_RiordCap::SpeedButton2Click()
{
    const QTreeWidgetItem* it = albero1_->currentItem();
    if (!it)
        return;
    // The position is read before the tree is rebuilt, since clearing the tree loses the current
    // item.
    const int pos = VoceSelezionata();
    elenco_.InserisciSingolo(it->data(0, Qt::UserRole).toInt());
    MostraElenco(pos);
    Modificato(true);
}

void TFo_RiordCap::SpeedButton4Click()
{
    elenco_.InserisciTutti();
    MostraElenco();
    Modificato(true);
}

void TFo_RiordCap::SpeedButton1Click()
{
    const int pos = VoceSelezionata();
    if (pos >= 0)
        elenco_.EliminaSingolo(pos);
    else if (elenco_.Voci().size() > 1)
        vantor::dialoghi().Messaggio("Selezionare l'elemento da eliminare", vantor::TTipoMessaggio::Informazione);
    MostraElenco();
    Modificato(true);
}

void TFo_RiordCap::SpeedButton3Click()
{
    // The order in force is the chosen file's until the list is saved.
    elenco_.EliminaTutti();
    MostraElenco();
    Modificato(true);
}

void TFo_RiordCap::MuoviCapitoloSu()
{
    const int pos = VoceSelezionata();
    if (pos < 0)
        return;
    // MuoviSu returns the entry's new position. The same value means that nothing moved, and then
    // the mark is left as it was.
    const int nuova = elenco_.MuoviSu(pos);
    MostraElenco(nuova);
    if (nuova != pos)
        Modificato(true);
}

void TFo_RiordCap::MuoviCapitoloGiu()
{
    const int pos = VoceSelezionata();
    if (pos < 0)
        return;
    const int nuova = elenco_.MuoviGiu(pos);
    MostraElenco(nuova);
    if (nuova != pos)
        Modificato(true);
}

void TFo_RiordCap::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The folder is read when the window is shown and not in the constructor, so the custom list
    // and the combo are empty until then.
    RiempiCombo(LeggiIndiceOrdine(cartella_, 0));
}

// Tells whether the window may close. After "Si" the answer is the mark itself: a failed write or
// a cancelled name leaves it set and the window stays open. Closing the question without choosing
// also keeps the window open.
bool TFo_RiordCap::ChiediSalvataggio()
{
    if (!flagMod_)
        return true;
    const std::string nome = combo_->currentIndex() >= 0 ? SOrdine(combo_->currentText()) : "un nuovo ordine";
    switch (vantor::dialoghi().Domanda("Salvare le modifiche a " + nome + "?", true)) {
    case vantor::TRisposta::Si:
        ToolButton3Click();
        return !flagMod_;
    case vantor::TRisposta::No:
        // The edits are dropped: the chosen order stays the one in force.
        ComboBox1Change();
        return true;
    default:
        return false;
    }
}

void TFo_RiordCap::closeEvent(QCloseEvent* e)
{
    // The base closeEvent would call reject(), which asks as well. It is not called here, so one
    // close gives one question.
    if (ChiediSalvataggio())
        e->accept();
    else
        e->ignore();
}

void TFo_RiordCap::reject()
{
    if (ChiediSalvataggio())
        QDialog::reject();
}

} // namespace ovrum
