// A look at the window of the assessment preferences, as the calculation
// shows it for an assessment under the 2018 code with a pushover analysis.
#include <QApplication>
#include <QTabWidget>
#include <cstdlib>

#include "platform/corlin/ui/Pga_FormPreferenze.h"
#include "platform/ui/DialoghiQt.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor::InstallaTraduzioniQt();
    const int pagina = argc > 1 ? std::atoi(argv[1]) : 0;
    corlin::TFormPreferenzePGAQt f(corlin::TPGA_PreferenzeCalcolo{}, 2, vantor::TNormativa::DM2018, 1, true);
    f.Schede()->setCurrentIndex(pagina);
    f.show();
    return app.exec();
}
