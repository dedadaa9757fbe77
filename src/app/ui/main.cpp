#include <QApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "app/ui/UCollegamentiProgramma.h"
#include "app/ui/UFormPrincipale.h"
#include "platform/corlin/ui/Pga_FormPreferenze.h"
#include "platform/ui/DialoghiQt.h"

namespace {

int pipeSegnali[2] = {-1, -1};

void AlSegnale(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(pipeSegnali[1], &c, 1);
}

} // namespace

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
    corlin::InstallaFormPreferenzePGA();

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
    // SIGTERM and SIGINT (a logout, a kill, Ctrl+C in a terminal) close the
    // program as its own close command does: the save question, then the
    // working folder removed.
    std::unique_ptr<QSocketNotifier> notificaSegnali;
    if (::pipe2(pipeSegnali, O_CLOEXEC | O_NONBLOCK) == 0) {
        notificaSegnali = std::make_unique<QSocketNotifier>(pipeSegnali[0], QSocketNotifier::Read);
        QObject::connect(notificaSegnali.get(), &QSocketNotifier::activated, &FormPrincipale, [&FormPrincipale] {
            char b[16];
            while (::read(pipeSegnali[0], b, sizeof b) > 0) {
            }
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
            FormPrincipale.close();
        });
        struct sigaction sa {};
        sa.sa_handler = AlSegnale;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &sa, nullptr);
        ::sigaction(SIGINT, &sa, nullptr);
    }
    FormPrincipale.show();
    return app.exec();
}
