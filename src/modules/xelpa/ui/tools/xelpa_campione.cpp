// The cross-laminated panel module opened on its sample wall; with
// --verifica it runs every check, with --dati, --sezione or --geometria it opens
// that data window too; --sforzi opens the stress diagram of a node of the
// sample layup under bending and transverse shear ("Flessionali", "TauXZ").
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include "modules/xelpa/ui/Xelpa_Main.h"
#include "modules/xelpa/ui/Xelpa_SforziInterni.h"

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
        else if (a == QStringLiteral("--sforzi"))
            QTimer::singleShot(300, &f, [] {
                xelpa::TXelpa_Verifiche v;
                v.SetClasse(xelpa::ProvaInput());
                xelpa::TSforziGeneralizzati sg{};
                sg[xelpa::CSG_My] = 1.0e4, sg[xelpa::CSG_Mx] = 4.0e3, sg[xelpa::CSG_Tx] = 100, sg[xelpa::CSG_Nx] = -50;
                xelpa::TFoSforziInterni s;
                s.setWindowTitle(QStringLiteral("Sforzi Interni Nodo: 1"));
                s.IDNodo->setText(QStringLiteral("1"));
                s.AscissaNodo->setText(QStringLiteral("75.0"));
                s.OrdinataNodo->setText(QStringLiteral("150.0"));
                s.Carica(v.Laminato, sg);
                s.ComboBox1->setCurrentIndex(1);
                s.ComboBox2->setCurrentIndex(2);
                s.exec();
            });
        else if (a == QStringLiteral("--geometria"))
            QTimer::singleShot(300, &f, [&f] { f.DefGeometriaExecute(); });
    }
    return app.exec();
}
