// Opens the DORAR.CA window on the example building, for a look at it
// without the main window. Arguments: the two frames picked (default 2 and
// 5, which share grid line 5), then "esporta" to run the export at once
// (the log in the memo). The working files go to a temporary folder.
#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/dorarca/ui/UFormInputElemDorarCA.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/vantor/Dialoghi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    QTemporaryDir dir;
    checkdata::ImpostaNomeFileTmp((dir.path() + QStringLiteral("/Archivio")).toStdString());
    checkdata::TDatiDorarCA d;
    d.InputEseguito = true;
    d.NumTelaio1 = argc > 1 ? std::atoi(argv[1]) : 2;
    d.NumTelaio2 = argc > 2 ? std::atoi(argv[2]) : 5;
    d.Scrive();
    dorarca::TFormInputElemDorarCA f(nullptr, m, report::TStatiLimite{}, "Esempio.mvq", "");
    if (argc > 3 && std::string(argv[3]) == "esporta") {
        const std::filesystem::path d = dir.path().toStdString();
        f.EseguiEsporta(d, d);
    }
    f.exec();
    return 0;
}
