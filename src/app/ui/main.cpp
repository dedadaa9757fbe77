#include <QApplication>
#include <QStringList>

#include "app/ui/UCollegamentiProgramma.h"
#include "app/ui/UFormPrincipale.h"
#include "platform/ui/DialoghiQt.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movra"));
    // The main window ends the program when it closes; while it is hidden
    // behind the graphic-input window, closing a dialog must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts (file choosers, standard buttons) in Italian when the
    // translations are installed.
    vantor::InstallaTraduzioniQt();
    vantor::InstallaInterfacceQt();

    // The program's objects outlive the main window, which frees them.
    TProgrammaMovra programma;
    TCollegamentiPrincipale collegamenti = programma.Collegamenti();
    // The archive named on the command line is opened at the first show by
    // the initial-archive handling of the archive manager.
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() > 1)
        collegamenti.archivioRigaComando = std::filesystem::path(argomenti.at(1).toStdString());

    TFormPrincipale FormPrincipale(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()),
                                   std::move(collegamenti));
    programma.Collega(FormPrincipale);
    FormPrincipale.show();
    return app.exec();
}
