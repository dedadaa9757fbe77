// Shows the graphic-input window on the example building, on the panel
// named by the argument (9 the general data), to look at it without the
// whole program; a second argument "esistente" takes the existing
// building's example instead, "fondo" the panel scrolled to its end (the
// materials' FRP); a third "carpenteria" scrolls the materials to their
// structural steels and timbers. The argument "tipologie" shows instead the table of the
// section types that the 3D editor's "Tipologie" opens.
#include <QApplication>
#include <QScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTabWidget>

#include <cstdlib>
#include <string>

#include "app/ui/input/UFormDatiStruttura.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TFormInputGrafico form;
    if (argc > 2 && std::string(argv[2]) == "esistente")
        nubrel::CreaEdificioEsistente(*form.InputMovra1);
    else
        nubrel::CreaEdificioEsempio(*form.InputMovra1);
    if (argc > 1 && std::string(argv[1]) == "tipologie") {
        TFormDatiStruttura tabella(*form.InputMovra1, movra::TFormaDatiStruttura::TipiSezioni);
        tabella.resize(900, 420);
        tabella.show();
        return app.exec();
    }
    form.Aggiorna();
    form.setPianoCorrente(1);
    if (argc > 1)
        form.Pannelli->setCurrentIndex(std::atoi(argv[1]));
    form.resize(1300, 950);
    form.show();
    if (argc > 2 && std::string(argv[2]) == "fondo")
        QTimer::singleShot(0, [&form] {
            if (auto* a = qobject_cast<QScrollArea*>(form.Pannelli->currentWidget()))
                a->verticalScrollBar()->setValue(a->verticalScrollBar()->maximum());
        });
    if (argc > 3 && std::string(argv[3]) == "carpenteria")
        QTimer::singleShot(0, [&form] {
            if (auto* a = qobject_cast<QScrollArea*>(form.Pannelli->currentWidget()))
                a->ensureWidgetVisible(form.CampiLegno.Imposta, 0, 0);
        });
    return app.exec();
}
