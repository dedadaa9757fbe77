#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include "app/ui/actions/UAzioneVerifiche.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/window/UDocumentiProgramma.h"
#include "app/ui/window/UFormPrincipale.h"
#include "app/ui/window/USegnaliProgramma.h"
#include "checks/ui/UControlliGlobali.h"
#include "drawings/ui/URegistraDisegni.h"
#include "modules/pendrel/ui/Fpdl_SchizzoTipoSolaio.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "platform/corlin/ui/Pga_FormPreferenze.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/ui/RasterizzatoreQt.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Movra"));
    // SIGTERM and SIGINT close the program as its own close command does, at
    // whatever stage they come: from here on they are kept until the main
    // window can ask to save (see USegnaliProgramma).
    TFormPrincipale* principale = nullptr;
    TSegnaliProgramma segnali([&principale] { return principale && principale->close(); });
    segnali.Installa();
    // The main window ends the program when it closes; while it is hidden
    // behind the graphic-input window, closing a dialog must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts (file choosers, standard buttons) in Italian when the
    // translations are installed.
    vantor::InstallaTraduzioniQt();
    vantor::InstallaInterfacceQt();
    // The engine draws its report pictures through these: the building
    // report's floor and balcony annexes print the floor module's structure
    // and floor-type sketch, which came out as text only while just the
    // module's own windows installed them.
    vantor::InstallaRasterizzatoreQt();
    pendrel::InstallaSchizzoTipoSolaioQt();
    InstallaEditorDocumenti();
    corlin::InstallaFormPreferenzePGA();
    // The seismic assessment checks the stored steel joints of the force
    // connections module at its steel nodes (the checks cannot reach the
    // module themselves).
    udf::InstallaVerificaUnioniAcciaioPGA();
    // The drawing window's phases, and the bars the schedules take from the
    // sheets (edited beam lines, floors, walls, coupling beams), before any
    // check run lays a schedule.
    drawings::RegistraDisegni();
    // "Verifiche" shows the global checks of the structure before the member
    // checks (tests that script the action install their own).
    ControlliGlobaliVerifiche() = [](QWidget* parent, nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                                     const std::string& base) {
        return checks::MostraControlliGlobali(parent, modello, calcolo, base);
    };

    // Settings and projects of the user, not of the installation: every user
    // and every running copy had shared the files beside the program, which
    // a read-only installation cannot keep.
    app::TAmbienteArchivi ambiente;
    ambiente.cartellaImpostazioni =
        std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString());
    ambiente.cartellaDati =
        std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());

    // The program's objects outlive the main window, which frees them.
    TProgrammaMovra programma(ambiente);
    TCollegamentiPrincipale collegamenti = programma.Collegamenti();
    collegamenti.cartellaImpostazioni = ambiente.cartellaImpostazioni;
    // The archive named on the command line is opened at the first show by
    // the initial-archive handling of the archive manager.
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() > 1)
        collegamenti.archivioRigaComando = std::filesystem::path(argomenti.at(1).toStdString());

    TFormPrincipale FormPrincipale(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()),
                                   std::move(collegamenti));
    principale = &FormPrincipale;
    programma.Collega(FormPrincipale);
    FormPrincipale.show();
    // The first event the main loop handles: the start-up is over.
    QTimer::singleShot(0, &segnali, [&segnali] { segnali.CicloPrincipaleAvviato(); });
    const int esito = app.exec();
    principale = nullptr;
    return esito;
}
