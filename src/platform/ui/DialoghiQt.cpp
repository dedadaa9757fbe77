/*
 * Puts Qt windows behind the dialog interface that engine code calls, converting between standard
 * strings and paths on the engine's side and QString on Qt's. The dialogs run modally and return
 * their answer as a value, with an empty optional for a cancelled input or chooser. They take
 * their owner from Genitore, and the message boxes share one title held in a function-local
 * static. InstallaInterfacceQt hands the dialogs, the progress window and the message pump over to
 * the engine, so it has to run before engine code asks for them.
 */
#include "platform/ui/DialoghiQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/ProgressoQt.h"
#include "platform/vantor/Progresso.h"

namespace vantor {

namespace {

// Returns a reference to the single stored title, which ImpostaTitolo overwrites and Titolo
// copies. Being local, the string is built on first use and does not depend on the initialisation
// order of other globals.
QString& titoloApplicazione()
{
    static QString t = QStringLiteral("Movra");
    return t;
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// toStdString yields UTF-8, which a path on Linux keeps byte for byte, so accented file names
// survive.
std::filesystem::path percorso(const QString& s)
{
    return std::filesystem::path(s.toStdString());
}

} // namespace

void TDialoghiQt::ImpostaTitolo(const QString& titolo)
{
    titoloApplicazione() = titolo;
}

QString TDialoghiQt::Titolo()
{
    return titoloApplicazione();
}

QWidget* TDialoghiQt::Genitore()
{
    // The modal window has to be tried first: a dialog opened from another dialog must belong to
    // that one, not to the window beneath it.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    // No window has the focus (another program has it): the visible main
    // window of the program.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->parentWidget() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip)
            return w;
    // With no window to show, the dialog simply gets no parent; NonChiudeIlProgramma matters most
    // in that case.
    return nullptr;
}

void TDialoghiQt::NonChiudeIlProgramma(QWidget* dialogo)
{
    // Qt quits when the last visible window with this attribute closes; clearing it takes the
    // dialog out of that count.
    if (dialogo)
        dialogo->setAttribute(Qt::WA_QuitOnClose, false);
}

QString TDialoghiQt::FiltroQt(const std::vector<TFiltroFile>& filtri)
{
    QStringList parti;
    for (const auto& f : filtri) {
        QStringList modelli;
        for (const auto& m : f.modelli)
            modelli << q(m);
        // Patterns of one filter are separated by spaces, and filters by two semicolons: "Archivi"
        // with *.mvq and *.bak gives "Archivi (*.mvq *.bak)". Passing both texts to a single arg
        // call keeps a "%1" inside the description from being substituted again.
        parti << QStringLiteral("%1 (%2)").arg(q(f.descrizione), modelli.join(QLatin1Char(' ')));
    }
    return parti.join(QStringLiteral(";;"));
}

void TDialoghiQt::Messaggio(const std::string& testo, TTipoMessaggio tipo)
{
    QMessageBox box(Genitore());
    NonChiudeIlProgramma(&box);
    box.setWindowTitle(Titolo());
    box.setText(q(testo));
    switch (tipo) {
    case TTipoMessaggio::Avviso:
        box.setIcon(QMessageBox::Warning);
        break;
    case TTipoMessaggio::Errore:
        box.setIcon(QMessageBox::Critical);
        break;
    case TTipoMessaggio::Domanda:
        box.setIcon(QMessageBox::Question);
        break;
    case TTipoMessaggio::Informazione:
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

TRisposta TDialoghiQt::Domanda(const std::string& testo, bool conAnnulla)
{
    QMessageBox box(Genitore());
    NonChiudeIlProgramma(&box);
    box.setWindowTitle(Titolo());
    box.setIcon(QMessageBox::Question);
    box.setText(q(testo));
    QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton* annulla = conAnnulla ? box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(si);
    // Esc and the window's close button act as Annulla when it is offered, otherwise as No, so
    // dismissing the box never counts as Sì.
    box.setEscapeButton(annulla ? annulla : no);
    box.exec();
    if (box.clickedButton() == si)
        return TRisposta::Si;
    // annulla is null when the button was not requested, hence the test before the comparison.
    // Whatever is left counts as No.
    if (annulla && box.clickedButton() == annulla)
        return TRisposta::Annulla;
    return TRisposta::No;
}

std::optional<std::string> TDialoghiQt::InputBox(const std::string& titolo, const std::string& richiesta,
                                                 const std::string& predefinito)
{
    QInputDialog d(Genitore());
    NonChiudeIlProgramma(&d);
    d.setWindowTitle(q(titolo));
    d.setLabelText(q(richiesta));
    d.setTextValue(q(predefinito));
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annulla"));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // Confirming an empty field returns an empty string, which callers can tell apart from the
    // nullopt of a cancelled box.
    return d.textValue().toStdString();
}

std::optional<std::filesystem::path> TDialoghiQt::ScegliFileDaAprire(const std::string& titolo,
                                                                    const std::vector<TFiltroFile>& filtri,
                                                                    const std::filesystem::path& iniziale)
{
    const QString f = QFileDialog::getOpenFileName(Genitore(), q(titolo), QString::fromStdString(iniziale.string()),
                                                   FiltroQt(filtri));
    // Qt's static choosers report cancellation as an empty string; it becomes nullopt here so that
    // no caller receives an empty path as a choice.
    if (f.isEmpty())
        return std::nullopt;
    return percorso(f);
}

std::optional<std::filesystem::path> TDialoghiQt::ScegliFileDaSalvare(const std::string& titolo,
                                                                     const std::vector<TFiltroFile>& filtri,
                                                                     const std::filesystem::path& iniziale)
{
    const QString f = QFileDialog::getSaveFileName(Genitore(), q(titolo), QString::fromStdString(iniziale.string()),
                                                   FiltroQt(filtri));
    if (f.isEmpty())
        return std::nullopt;
    return percorso(f);
}

std::optional<std::filesystem::path> TDialoghiQt::ScegliCartella(const std::string& titolo,
                                                                const std::filesystem::path& iniziale)
{
    const QString f =
        QFileDialog::getExistingDirectory(Genitore(), q(titolo), QString::fromStdString(iniziale.string()));
    if (f.isEmpty())
        return std::nullopt;
    return percorso(f);
}

QTranslator* InstallaTraduzioniQt()
{
    // The application object becomes the parent and deletes the translator at exit, so it must
    // already exist at this point.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that loaded nothing is removed at once instead of staying attached to the
        // application until exit.
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}

void InstallaInterfacceQt()
{
    InstallaDialoghi(std::make_unique<TDialoghiQt>());
    InstallaProgresso(std::make_unique<TJvProgressDlg>());
    // Each pump call dispatches pending events, so slots and repaints can run in the middle of an
    // engine computation; code that pumps must tolerate being re-entered.
    InstallaPompaMessaggi([] { QCoreApplication::processEvents(); });
}

} // namespace vantor
