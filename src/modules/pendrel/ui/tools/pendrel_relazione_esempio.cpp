// The floor module's report window on a sample two-span predalle strip
// whose check-result file is beside it: the chapter tree shows the load
// chapters and the checks of the floor. With --una-fase the strip is cast
// in one phase and calculated in its one model, whose results the window
// is given: its tree holds the results chapters and names no phase.
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Relazione.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include <QTabWidget>

#include "platform/vantor/Flussi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool unaFase = false;
    int scheda = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--una-fase")
            unaFase = true;
        else if (a == "--scheda" && i + 1 < argc)
            scheda = std::atoi(argv[++i]);
    }
    pendrel::Tpdl_class m;
    m.Clear();
    m.AddNodo();
    m.SetPt(1, 4000, 0);
    m.SetPt(2, 8000, 0);
    for (int i = 0; i < 3; ++i)
        m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 0);
    auto s = m.solaio();
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.LarghezzaModulo(500);
    s.LarghezzaAlleggerimento(380);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaStriscia(1000);
    m.solaio(s);
    m.TySolaio(unaFase ? 1 : 0);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Presenti = {1, 1, 0, 0};
    const auto dir = std::filesystem::temp_directory_path() / "pendrel_relazione_esempio";
    std::filesystem::create_directories(dir);
    const std::string base = (dir / "Solaio").string();
    {
        vantor::TFlussoFile f(base + ".ver", vantor::TFlussoFile::Modo::Crea);
        quarnet::ScriviFileVerificheSolaio(f, 3, o);
    }
    corlin::TDatiCalcoloSEF c1;
    corlin::TPreparaDatiInviluppo inv;
    pendrel::TRisultatiFasi ris;
    if (unaFase) {
        c1.setNomeFileCalcolo(base + ".calc");
        pendrel::TCalcoloSolaio calc;
        std::string msg;
        if (!calc.EseguiCalcolo(m, &c1, nullptr, msg))
            return 1;
        int n = 0;
        for (int t : {4, 3, 2, 0})
            n = std::max(n, m.GetNumAzioniFisse(0, t));
        checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
        ris = {&c1, nullptr, &inv, nullptr};
    }
    pendrel::TFpdl_Relazione w;
    w.Prepara(base, m, {}, {}, ris);
    // --scheda N: open on tab N (0 headings, 1 print options, 2 chapters).
    if (scheda >= 0)
        w.findChild<QTabWidget*>()->setCurrentIndex(scheda);
    w.show();
    return app.exec();
}
