// Shows the floor-type data dialog on the example's floor type, on the tab
// named by the argument (0 rib, 1 joists, 2 girders, 3 existing floor, 4
// strengthening, 5 timber-concrete, 6 drawing), to look at it without the whole program.
#include <QApplication>
#include <QTabWidget>

#include <cstdlib>

#include "app/ui/input/UDialogoTipoSolaio.h"
#include "platform/nubrel/EsempioEdificio.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto t = nubrel::SolaioEsempio();
    t.Ferri.nB = 2;
    t.Ferri.dB = 12;
    t.Rinforzo.Tipo = 22;
    t.Rinforzo.SpessoreGetto = 50;
    t.Disegno.LunghezzaPignatta = 25;
    t.LegnoCls = {1, 2, 20, 0, 120, 16, 60, 100, 1};
    TDialogoTipoSolaio dlg(t);
    if (argc > 1)
        if (auto* s = dlg.findChild<QTabWidget*>())
            s->setCurrentIndex(std::atoi(argv[1]));
    dlg.resize(620, 640);
    dlg.show();
    return app.exec();
}
