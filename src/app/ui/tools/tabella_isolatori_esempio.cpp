// Shows "Stampa Combinazioni Isolatori" as the main window opens it under
// the model's design code (argument: the code's number, 6 when none), to
// look at it without the whole program.
#include <QApplication>

#include <cstdlib>

#include "app/ui/export/UFormTabellaExcelIsolatori.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa =
        static_cast<vantor::TNormativa>(argc > 1 ? std::atoi(argv[1]) : 6);
    corlin::TSefInput sef;
    corlin::TPreparaDatiInviluppo inviluppi;
    TFormTabellaExcelIsolatori f;
    f.Prepara(m, sef, inviluppi, "/tmp/Nuovo");
    f.show();
    return app.exec();
}
