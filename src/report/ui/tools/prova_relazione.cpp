// Opens the report windows on the example building, for a look at them
// without the main window: "impostazioni" shows the settings window,
// "editor" writes the report and shows it in the built-in editor.
#include <QApplication>
#include <QTreeWidget>
#include <filesystem>
#include <string>

#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/vantor/Dialoghi.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/ui/ImpRel.h"
#include "report/ui/UEditorMain.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    const std::string modo = argc > 1 ? argv[1] : "impostazioni";
    const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "movra-prova-relazione";
    std::filesystem::create_directories(cartella);
    nubrel::TInputMovra modello;
    nubrel::CreaEdificioEsempio(modello);
    TParametriRelazione par;
    par.modello = &modello;
    par.nomeFileTmp = (cartella / "Archivio.mvq").string();
    par.nomeArch = "esempio";
    par.pathExe = cartella;
    TFImpRel f;
    f.Prepara(par);
    if (modo == "editor") {
        f.NonMostrare = true;
        // The example is not calculated: leave out the storey weights.
        for (QTreeWidgetItemIterator it(f.Albero()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == 29)
                (*it)->setCheckState(0, Qt::Unchecked);
        f.CreaElaboratoUnico();
        TFEditorBrivonMain e;
        e.LoadRTF(par.nomeFileTmp + ".Relazione.rtf");
        e.show();
        return app.exec();
    }
    f.show();
    return app.exec();
}
