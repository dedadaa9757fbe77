// The cross-laminated panel module opened on its sample wall; with
// --verifica it runs every check, with --dati, --sezione or --geometria it opens
// that data window too.
#include <QApplication>
#include <QTimer>

#include "modules/xelpa/ui/Xelpa_Main.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    xelpa::TXelpa_FoMain f;
    f.Apri(xelpa::ProvaInput());
    f.resize(1100, 800);
    f.show();
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QStringLiteral("--verifica"))
            f.AnalisiCompletaExecute();
        else if (a == QStringLiteral("--sezione"))
            QTimer::singleShot(300, &f, [&f] { f.SezioneExecute(); });
        else if (a == QStringLiteral("--dati"))
            QTimer::singleShot(300, &f, [&f] { f.DatiGeneraliExecute(); });
        else if (a == QStringLiteral("--geometria"))
            QTimer::singleShot(300, &f, [&f] { f.DefGeometriaExecute(); });
    }
    return app.exec();
}
