// Shows the 3D frame-model editor on the framed example (to look at it):
// argument 1 "aste" starts with the members kind, "carichi" with member loads.
#include <QApplication>
#include <QTimer>

#include "modeleditor/ui/Mod3DTelai.h"
#include "modeleditor/ui/UFormSchemaPiantaMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    modeleditor::TFormMod3D f;
    f.Prepara("esempio.mvq", m);
    f.resize(1280, 860);
    f.show();
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (modo == QLatin1String("aste"))
        f.Bottone(modeleditor::TBottoneMod3D::TB_Aste)->trigger();
    else if (modo == QLatin1String("carichi"))
        f.Bottone(modeleditor::TBottoneMod3D::TB_CarichiRipAste)->trigger();
    f.SpeedButton1->trigger();
    return app.exec();
}
