// Opens the drawing window on an example archive (argument: its path,
// examples/esempio.mvq by default) after its calculation and checks, on the
// beam lines, to look at the elevation as the user sees it.
#include <QApplication>

#include <filesystem>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/ui/URegistraDisegni.h"
#include "drawings/ui/UGraficizzazione.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    QApplication app(argc, argv);
    // The program's phases and schedule sources, as the program registers them.
    drawings::RegistraDisegni();
    const fs::path archivio = argc > 1 ? fs::path(argv[1]) : fs::path(MOVRA_SOURCE_DIR) / "examples/esempio.mvq";
    const fs::path lavoro = fs::temp_directory_path() / "movra_telaio_esempio";
    fs::remove_all(lavoro);
    int esito = 0;
    app::RiepilogoEsempio(archivio, lavoro, [&](app::TProgettoVerificato& p) {
        checkdata::ImpostaNomeFileTmp(p.Base);
        drawings::TFormGraficizzazione f;
        f.Prepara(p.Modello, drawings::VisDisegni, &p.Calcolo, p.Base);
        f.resize(1300, 900);
        f.show();
        esito = app.exec();
    });
    return esito;
}
