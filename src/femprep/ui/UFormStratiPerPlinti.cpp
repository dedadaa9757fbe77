/*
 * Shows a modal dialog that picks a strata column and the spring-calculation options for plinths,
 * and hands the choices back to the caller. ShowModal runs the whole cycle: Imposta loads the
 * widgets, exec() waits for the user, and Scelte reads the widgets back. The member passo_ carries
 * the last valid mesh step between these stages, while righe_ holds the column rows in the same
 * order as the list box. OK goes through accept(), which refuses to close on an unreadable step.
 */
#include "femprep/ui/UFormStratiPerPlinti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace femprep {

TFormStratiPerPlinti::TFormStratiPerPlinti(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Opzioni calcolo molle"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* v = new QVBoxLayout(this);
    StaticText1 = new QLabel(
        QStringLiteral("Scegliere la colonna stratigrafica per il calcolo delle molle dei plinti con il metodo FEM: "), this);
    StaticText1->setWordWrap(true);
    v->addWidget(StaticText1);
    ListBox1 = new QListWidget(this);
    v->addWidget(ListBox1, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Elabora kh variabile con la profondità"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Vincolo fisso a fondo scavo"), this);
    v->addWidget(CheckBox1);
    v->addWidget(CheckBox2);
    auto* passo = new QHBoxLayout;
    passo->addWidget(new QLabel(QStringLiteral("Passo mesh per pali"), this));
    EditEx1 = new QLineEdit(QStringLiteral("25.00"), this);
    EditEx1->setAlignment(Qt::AlignRight);
    passo->addWidget(EditEx1);
    passo->addWidget(new QLabel(QStringLiteral("[cm]"), this));
    v->addLayout(passo);
    StaticText2 = new QLabel(QStringLiteral("Metodo di calcolo"), this);
    v->addWidget(StaticText2);
    ComboBox1 = new QComboBox(this);
    for (const auto& m : MetodiCalcoloMolle())
        ComboBox1->addItem(QString::fromStdString(m));
    ComboBox1->setCurrentIndex(0);
    v->addWidget(ComboBox1);
    auto* B_OK = new QPushButton(QStringLiteral("&OK"), this);
    B_OK->setDefault(true);
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(B_OK);
    v->addLayout(riga);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    v->addWidget(StatusBar1);
    resize(280, 313);
    // Connected after the widgets are filled, so no handler runs during construction. The handlers
    // need not run then, because Imposta calls them itself.
    connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    // textEdited fires for the user's typing but not for setText, so an error message stays until
    // the user starts correcting the step.
    connect(EditEx1, &QLineEdit::textEdited, this, [this] { StatusBar1->clearMessage(); });
}

void TFormStratiPerPlinti::ComboBox1Change()
{
    CheckBox1->setEnabled(KhVariabileAbilitato(ComboBox1->currentIndex()));
}

void TFormStratiPerPlinti::ListBox1Click()
{
    const auto scelte = ListBox1->selectedItems();
    const int r = scelte.isEmpty() ? -1 : ListBox1->row(scelte.front());
    // The list row doubles as the index into righe_. The range check covers selection signals that
    // arrive while Imposta is clearing or refilling the list.
    ListBox1->setToolTip(r >= 0 && r < static_cast<int>(righe_.size())
                             ? QString::fromStdString(righe_[static_cast<std::size_t>(r)].Suggerimento)
                             : QString());
}

void TFormStratiPerPlinti::Imposta(const vantor2::TDatiStrati& Colonne, const TScelteStratiPlinti& s)
{
    ListBox1->clear();
    ListBox1->setToolTip({});
    righe_ = RigheColonneStrati(Colonne);
    for (const auto& r : righe_) {
        auto* voce = new QListWidgetItem(QString::fromStdString(r.Nome), ListBox1);
        voce->setToolTip(QString::fromStdString(r.Suggerimento));
    }
    // NumCol counts from 1 and list rows from 0: column 2 selects row 1. With 0, or with 3 when
    // two columns exist, the selection is cleared and Scelte then returns 0.
    ListBox1->setCurrentRow(s.NumCol - 1);
    if (s.NumCol < 1 || s.NumCol > ListBox1->count())
        ListBox1->clearSelection();
    CheckBox1->setChecked(s.KH_TerrVariab);
    CheckBox2->setChecked(s.VincoloFissoFondo);
    passo_ = s.PassoMesh;
    EditEx1->setText(QString::number(static_cast<double>(s.PassoMesh), 'f', 2));
    // A method index beyond the list falls back to the first method, so the combo box is not left
    // without a choice.
    ComboBox1->setCurrentIndex(s.MetodoCalcolo < MetodiCalcoloMolle().size() ? s.MetodoCalcolo : 0);
    // Setting a combo index that is already current emits no signal, so both handlers are called
    // here to bring the checkbox state and the tooltip in line with the new data.
    ComboBox1Change();
    ListBox1Click();
    StatusBar1->clearMessage();
}

TScelteStratiPlinti TFormStratiPerPlinti::Scelte() const
{
    TScelteStratiPlinti s;
    // The selected line: the list may take a current line on focus
    // without the user choosing it.
    const auto scelte = ListBox1->selectedItems();
    s.NumCol = scelte.isEmpty() ? 0 : ListBox1->row(scelte.front()) + 1;
    s.KH_TerrVariab = CheckBox1->isChecked();
    s.VincoloFissoFondo = CheckBox2->isChecked();
    float v = passo_;
    // An empty string from LeggiPassoMesh means the text was accepted. Otherwise the last valid
    // step is returned, which matters when the dialog is cancelled with bad text still in the
    // field, since accept() has not checked it.
    s.PassoMesh = LeggiPassoMesh(EditEx1->text().toStdString(), v).empty() ? v : passo_;
    // currentIndex() is -1 when nothing is current; without the clamp the cast would turn it into
    // 255.
    s.MetodoCalcolo = static_cast<uint8_t>(std::max(0, ComboBox1->currentIndex()));
    return s;
}

void TFormStratiPerPlinti::accept()
{
    // A step out of its range keeps the window open and says why.
    float v = 0;
    const std::string errore = LeggiPassoMesh(EditEx1->text().toStdString(), v);
    if (!errore.empty()) {
        StatusBar1->showMessage(QString::fromStdString(errore));
        EditEx1->setFocus();
        EditEx1->selectAll();
        return;
    }
    passo_ = v;
    QDialog::accept();
}

int TFormStratiPerPlinti::ShowModal(const vantor2::TDatiStrati& Colonne, int& NumCol, bool& KH_TerrVariab,
                                    bool& VincoloFissoFondo, float& PassoMesh, uint8_t& MetodoCalcolo)
{
    Imposta(Colonne, {NumCol, KH_TerrVariab, VincoloFissoFondo, PassoMesh, MetodoCalcolo});
    const int esito = exec();
    const TScelteStratiPlinti s = Scelte();
    NumCol = s.NumCol;
    KH_TerrVariab = s.KH_TerrVariab;
    VincoloFissoFondo = s.VincoloFissoFondo;
    PassoMesh = s.PassoMesh;
    MetodoCalcolo = s.MetodoCalcolo;
    return esito;
}

} // namespace femprep
