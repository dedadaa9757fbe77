// Opens the SI-ERC module window on a ".SIERC" data file, for a look at it
// without the main window. Arguments: the data file, then the category to
// show (0 to 13), then the member of that category to open (from 0). The
// file is worked on in a temporary copy, never in place.
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "modules/sierc/ui/UFSiercMain.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/vantor/Dialoghi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    if (argc < 2) {
        std::cerr << "Uso: movra_mostra_sierc FILE.SIERC [categoria [elemento]]\n";
        return 2;
    }
    QTemporaryDir dir;
    const std::filesystem::path copia = std::filesystem::path(dir.path().toStdString()) / "Archivio.mvq.SIERC";
    std::filesystem::copy_file(argv[1], copia);
    sierc::TFSiercMain f;
    try {
        f.Apri(copia);
        f.Compila();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return 1;
    }
    f.setWindowTitle(QStringLiteral("SIERC - vers 1.0.0"));
    if (argc > 2) {
        const int c = std::atoi(argv[2]);
        f.CategoryButtons1Click(c);
        if (c >= 0 && c < sierc::NumCategorieSierc)
            f.Categorie()->setCurrentItem(f.Categorie()->topLevelItem(c));
        if (argc > 3) {
            const int i = std::atoi(argv[3]);
            if (c == 11)
                f.pulsanteClicktravi(i);
            else if (c == 12)
                f.pulsanteClick(i);
            else if (c == 13)
                f.pulsanteClickPareti(i);
        }
    }
    f.exec();
    return 0;
}
