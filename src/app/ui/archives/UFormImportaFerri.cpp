/*
 * Runs the choice of floors and reinforcement steels, then the import of the designed bars on the
 * chosen floors. ShowModal builds one row per floor from the model and waits for the dialog;
 * Scelta turns the rows back into a fixed array, which the import takes once the user has
 * confirmed the loss of edited reinforcement. The model pointer kept by ShowModal is shared with
 * Scelta, which needs it to turn steel names into indexes. CollegaImportaFerri ties this to the
 * main window's action and keeps the other actions disabled while the dialog is open.
 */
#include "app/ui/archives/UFormImportaFerri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/program/UAzioni.h"
#include "app/ui/window/UFormPrincipale.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

TFormImportaFerri::TFormImportaFerri(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Importazione ferri progettati"));
    auto* l = new QVBoxLayout(this);
    SGPiani = new QTableWidget(0, 2);
    SGPiani->setHorizontalHeaderLabels({QStringLiteral("Importa"), QStringLiteral("Materiale")});
    SGPiani->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    SGPiani->verticalHeader()->setDefaultSectionSize(22);
    l->addWidget(SGPiani);
    auto* r = new QHBoxLayout;
    r->addStretch(1);
    BtnOk = new QPushButton(QStringLiteral("&OK"));
    BtnOk->setDefault(true);
    BtnAnnulla = new QPushButton(QStringLiteral("&Annulla"));
    ButtonHelp = new QPushButton(QStringLiteral("&Help"));
    ButtonHelp->setAutoDefault(false);
    r->addWidget(BtnOk);
    r->addWidget(BtnAnnulla);
    r->addWidget(ButtonHelp);
    l->addLayout(r);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, &TFormImportaFerri::ButtonHelpClick);
    resize(420, 360);
}

int TFormImportaFerri::ShowModal(nubrel::TInputMovra& m)
{
    modello_ = &m;
    // Floors count from 0 to n inclusive, so a model with NumPiani 3 gives four rows. The cap at
    // 51 keeps the rows within the 52 places that Scelta fills.
    const int n = std::min(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 51);
    const auto acciai = m.EditorMateriali.caricaListaNomiMateriali(vantor2::TTipoMateriale::AcciaioArmature);
    SGPiani->setRowCount(n + 1);
    QStringList nomi;
    for (int i = 0; i <= n; ++i)
        nomi << QString::fromStdString(m.DatiGenModello.getNomePiano(i));
    SGPiani->setVerticalHeaderLabels(nomi);
    for (int i = 0; i <= n; ++i) {
        auto* c = new QCheckBox;
        c->setChecked(true);
        // The check box sits inside a plain widget that only gives it a left margin. The cell
        // widget is therefore not the check box itself, and Scelta has to search for it among the
        // children.
        auto* box = new QWidget;
        auto* bl = new QHBoxLayout(box);
        bl->setContentsMargins(6, 0, 0, 0);
        bl->addWidget(c);
        SGPiani->setCellWidget(i, 0, box);
        auto* mat = new QComboBox;
        for (const auto& a : acciai)
            mat->addItem(QString::fromStdString(a));
        SGPiani->setCellWidget(i, 1, mat);
        // The steel of a floor not imported is not chosen.
        connect(c, &QCheckBox::toggled, mat, &QComboBox::setEnabled);
    }
    // Accepted means only that OK was pressed: it is also returned when no floor is ticked, when
    // the confirmation is refused and when the import fails.
    const int esito = Esegui ? Esegui(*this) : exec();
    if (esito != QDialog::Accepted)
        return esito;
    const auto scelta = Scelta();
    if (!checkdata::SceltaConPiani(scelta, n)) {
        vantor::dialoghi().Messaggio("Nessun piano scelto: nessuna armatura importata");
        return esito;
    }
    if (vantor::dialoghi().Domanda("Questa operazione azzererà tutte le eventuali modifiche apportate alle armature, "
                                   "vuoi proseguire?") != vantor::TRisposta::Si)
        return esito;
    try {
        // The earlier sets are dropped before the import fills the object again. If the import
        // throws, Esito keeps its previous value, because it is assigned only on return.
        Gestione.Clear();
        Esito = checkdata::ImportaFerriPianiScelti(m, Gestione, scelta);
        vantor::dialoghi().Messaggio("Armature progettate importate: " + std::to_string(Esito.NumMembri()) +
                                     " elementi modificati");
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string("Importazione delle armature non riuscita: ") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
    }
    return esito;
}

void TFormImportaFerri::ButtonHelpClick()
{
    // With the error code overload, a path that cannot be examined counts as a missing file
    // instead of throwing out of a button click.
    std::error_code ec;
    if (FileHelp.empty() || !std::filesystem::exists(FileHelp, ec)) {
        vantor::dialoghi().Messaggio(movra::MessaggioComandoNonDisponibile("Help"),
                                     vantor::TTipoMessaggio::Informazione);
        return;
    }
    if (ApriFileHelp)
        ApriFileHelp(FileHelp, ContestoHelp);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(FileHelp.string())));
}

checkdata::TVetSceltaPianoImportaFerri TFormImportaFerri::Scelta() const
{
    checkdata::TVetSceltaPianoImportaFerri s{};
    // Floors without a row must be skipped, so the whole array starts as skipped and the rows then
    // overwrite their own places. With four rows, places 4 to 51 stay skipped.
    for (int p = 0; p <= 51; ++p)
        s[p].Salta = true;
    for (int i = 0; i < SGPiani->rowCount() && i <= 51; ++i) {
        auto* box = SGPiani->cellWidget(i, 0);
        auto* c = box ? box->findChild<QCheckBox*>() : nullptr;
        auto* mat = qobject_cast<QComboBox*>(SGPiani->cellWidget(i, 1));
        s[i].Salta = !(c && c->isChecked());
        // The steel is looked up by the name shown, not by its position in the list. Without a
        // model or a combo box the index is 0.
        const int k = mat && modello_ ? modello_->EditorMateriali.getIndiceMateriale(
                                            vantor2::TTipoMateriale::AcciaioArmature, mat->currentText().toStdString())
                                      : 0;
        s[i].Materiale = k;
    }
    return s;
}

void CollegaImportaFerri(TFormPrincipale& w, std::function<nubrel::TInputMovra*()> Modello,
                         std::function<std::string()> NomeFileTmp)
{
    w.ImpostaGestore(QStringLiteral("ActImportaFerriProgettatiExecute"), [&w, Modello, NomeFileTmp](QAction*) {
        nubrel::TInputMovra* m = Modello ? Modello() : nullptr;
        if (!m)
            return;
        // NomeFileTmp must hold a function, since it is called without the test made on Modello.
        checkdata::ImpostaNomeFileTmp(NomeFileTmp());
        w.AbilitaAzioni(false);
        // The destructor enables the actions again on every way out, an exception included. Being
        // declared before the dialog, it runs after the dialog is destroyed.
        struct TRiabilita {
            TFormPrincipale& w;
            ~TRiabilita() { w.AbilitaAzioni(true); }
        } riabilita{w};
        TFormImportaFerri f(&w);
        f.FileHelp = w.FileAiuto();
        f.ShowModal(*m);
    });
}
