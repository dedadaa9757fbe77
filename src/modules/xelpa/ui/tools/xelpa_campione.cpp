// The cross-laminated panel module opened on its sample wall.
#include <QApplication>

#include "modules/xelpa/ui/Xelpa_Main.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    xelpa::TXelpa_FoMain f;
    f.Apri(xelpa::ProvaInput());
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--verifica"))
        f.AnalisiCompletaExecute();
    f.resize(1100, 720);
    f.show();
    return app.exec();
}
