// The calculation window with the 3D view of a running pushover, on a small
// frame at a late step: a quick look for developers.
//
//     movra_pushover_vista3d [nodo | sfera]
//
// "nodo" shows the close look at a node that the view takes when the
// structure does not stand under its own weight; "sfera" the hinge at the
// head of the middle ground column picked (its member in its cylinder, the
// member-end chart) with the crosses through the spheres.
#include <QApplication>
#include <QToolButton>
#include <string>

#include "PortalePushover.h"
#include "calcrun/pushover/UPushoverVista3D.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"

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
    if (modo == "sfera") {
        f.FrameNonLineare->Panel3D1->Selezione(400002);
        if (auto* b = f.FrameNonLineare->findChild<QToolButton*>(QStringLiteral("BtCroce")))
            b->click();
    }
    f.show();
    return app.exec();
}
