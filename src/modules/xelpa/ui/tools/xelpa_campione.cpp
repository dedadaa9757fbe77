// The cross-laminated panel module opened on its sample wall; with
// --verifica it runs every check (--stabilita the stability checks alone), with --dati, --sezione or --geometria it opens
// that data window too; --sforzi opens the stress diagram of a node of the
// sample layup under bending and transverse shear ("Flessionali", "TauXZ");
// --vincoli the geometry with the restraints, --materiali, --azioni,
// --combinazioni their data windows, --about the About picture;
// --mappa opens the internal-force map on the sample wall meshed in 50 cm
// squares with a bending field of its own; --relazione DIR runs every check
// and writes the module's report "Nuovo.xelpa.rtf" into DIR; --beta V
// (before the others) opens the sample with the buckling-length factor V.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <cmath>
#include <string>

#include "modules/xelpa/ui/Xelpa_Main.h"
#include "modules/xelpa/ui/Xelpa_SforziInterni.h"
#include "modules/xelpa/ui/Xelpa_Sollecitazioni.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Run on its own, the module opens with its splash (closed after 2 s).
    {
        xelpa::TFSplash_Xelpa s;
        if (argc < 2)
            s.showmodalSPLASH();
    }
    xelpa::TXelpa_FoMain f;
    f.Apri(xelpa::ProvaInput());
    f.resize(1100, 800);
    f.show();
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QStringLiteral("--beta") && i + 1 < argc) {
            auto in = xelpa::ProvaInput();
            in.STA_BXY = std::stof(argv[++i]);
            f.Apri(in);
        } else if (a == QStringLiteral("--verifica"))
            f.AnalisiCompletaExecute();
        else if (a == QStringLiteral("--stabilita"))
            f.VStabilitaExecute();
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
        else if (a == QStringLiteral("--relazione") && i + 1 < argc) {
            xelpa::TXelpa_FoMain::CartellaRelazione = std::filesystem::path(argv[++i]);
            f.AnalisiCompletaExecute();
            f.RelazioneExecute();
        } else if (a == QStringLiteral("--mappa"))
            QTimer::singleShot(300, &f, [] {
                auto in = xelpa::ProvaInput();
                in.Mesh = {};
                const double pi = 3.14159265358979;
                for (int j = 0; j <= 6; ++j)
                    for (int i = 0; i <= 6; ++i) {
                        const double x = 50.0 * i, y = 50.0 * j;
                        in.Mesh.Nodi.push_back({100 + 7 * j + i, x, y});
                        checkdata::TSollecitazioni g{1, "Permanenti", 0, {}}, q{2, "Variabili", 2, {}};
                        g.SG[xelpa::CSG_Mx] = 1500 * std::sin(pi * x / 300) * std::sin(pi * y / 300);
                        q.SG[xelpa::CSG_Mx] = 500 * x / 300 - 200;
                        in.Mesh.SollecitazioniNodi.push_back({g, q});
                    }
                for (int j = 0; j < 6; ++j)
                    for (int i = 0; i < 6; ++i)
                        in.Mesh.Connettivita.push_back({7 * j + i, 7 * j + i + 1, 7 * (j + 1) + i + 1, 7 * (j + 1) + i});
                xelpa::TXelpa_Verifiche v;
                v.SetClasse(xelpa::ProvaInput());
                xelpa::TFoSollecitazioni m;
                m.resize(1000, 700);
                m.Carica(in, v.Laminato);
                m.ComboBox2->setCurrentIndex(xelpa::CSG_Mx);
                m.ComboBox4->setCurrentIndex(3);
                m.CalcolaMappa();
                m.exec();
            });
        else if (a == QStringLiteral("--geometria"))
            QTimer::singleShot(300, &f, [&f] { f.DefGeometriaExecute(); });
        else if (a == QStringLiteral("--vincoli"))
            QTimer::singleShot(300, &f, [&f] {
                xelpa::TFoGeometria g(f.Input().Geometria, f.Input().Mesh, &f);
                g.CkBx_VincoliEst->setChecked(true);
                g.CkBx_Vertici->setChecked(true);
                g.resize(1000, 650);
                g.exec();
            });
        else if (a == QStringLiteral("--materiali"))
            QTimer::singleShot(300, &f, [&f] { f.MaterialeExecute(); });
        else if (a == QStringLiteral("--azioni"))
            QTimer::singleShot(300, &f, [&f] { f.AzioniCaricoExecute(); });
        else if (a == QStringLiteral("--combinazioni"))
            QTimer::singleShot(300, &f, [&f] { f.CombinazioniCaricoExecute(); });
        else if (a == QStringLiteral("--about"))
            QTimer::singleShot(300, &f, [&f] { f.AboutExecute(); });
        else if (a == QStringLiteral("--splash")) {
            xelpa::TFSplash_Xelpa s;
            s.showmodalSPLASH();
        }
    }
    return app.exec();
}
