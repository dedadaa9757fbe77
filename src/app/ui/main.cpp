#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Movra - Vers 2026.1.1");
    w.show();
    return app.exec();
}
