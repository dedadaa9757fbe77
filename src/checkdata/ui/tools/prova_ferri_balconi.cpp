// Opens the balcony bar window on a cantilever of 150 cm with its top bars
// run into the floor, for a look at it.
#include <QApplication>

#include "checkdata/ui/UFormInputFerriBalconi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    checkdata::TFormInputFerriBalconi f;
    checkdata::TInputFerriBalconi d;
    d.AssegnaValoriDefault();
    d.Lc = 150;
    d.Angolo = 2;
    d.Superiori = {6, 12, 2, 16};
    d.Luce = 60;
    d.LungSolaio = 120;
    f.Imposta(d);
    f.show();
    return app.exec();
}
