// The calculation window with the 3D view of a running pushover, on a small
// frame at a late step: a quick look for developers.
//
//     movra_pushover_vista3d [nodo]
//
// "nodo" shows the close look at a node that the view takes when the
// structure does not stand under its own weight.
#include <QApplication>
#include <string>

#include "PortalePushover.h"
#include "calcrun/UPushoverVista3D.h"
#include "calcrun/ui/UFormCalcolo.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string modo = argc > 1 ? argv[1] : "";
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    TFormCalcolo f;
    calcrun::TVistaPushover vista;
    f.CollegaVistaPushover(vista);
    vista.Stato("Analisi 1 di 16 Pushover +X profilo forze statiche : Analisi passo 42");
    vista.Vista3D(m, d, modo == "nodo" ? calcrun::InquadraturaNodoPushover(m, d, 4) : calcrun::TInquadraturaPushover{});
    f.show();
    return app.exec();
}
