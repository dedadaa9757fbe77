// The floor module's report window on a sample two-span predalle strip
// whose check-result file is beside it: the chapter tree shows the load
// chapters and the checks of the floor.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Relazione.h"
#include <QTabWidget>

#include "platform/vantor/Flussi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    m.TySolaio(0);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Presenti = {1, 1, 0, 0};
    const auto dir = std::filesystem::temp_directory_path() / "pendrel_relazione_esempio";
    std::filesystem::create_directories(dir);
    const std::string base = (dir / "Solaio").string();
    {
        vantor::TFlussoFile f(base + ".ver", vantor::TFlussoFile::Modo::Crea);
        quarnet::ScriviFileVerificheSolaio(f, 3, o);
    }
    pendrel::TFpdl_Relazione w;
    w.Prepara(base, m);
    // --scheda N: open on tab N (0 headings, 1 print options, 2 chapters).
    if (argc > 2 && std::string(argv[1]) == "--scheda")
        w.findChild<QTabWidget*>()->setCurrentIndex(std::atoi(argv[2]));
    w.show();
    return app.exec();
}
