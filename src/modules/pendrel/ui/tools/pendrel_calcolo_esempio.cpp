// The floor module's calculation window on a sample steel-deck strip of two
// 4 m spans with a temporary prop in each: it runs both phases and stays
// open on the outcome (with --labile the strip has no support and the
// window shows the pre-check's refusal).
#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <string>

#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool labile = argc > 1 && std::string(argv[1]) == "--labile";
    pendrel::Tpdl_class m;
    m.Clear();
    auto s = m.solaio();
    s.TipoSolaioGrufo(2);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.AreaLamiera(12);
    s.InerziaLamiera(60);
    s.LarghezzaStriscia(1000);
    m.solaio(s);
    const float x[] = {0, 2000, 4000, 6000, 8000};
    const pendrel::Tpdl_VincE v[] = {pendrel::Tpdl_VincE::VE_Cerniera, pendrel::Tpdl_VincE::VE_Puntello,
                                     pendrel::Tpdl_VincE::VE_Cerniera, pendrel::Tpdl_VincE::VE_Puntello,
                                     pendrel::Tpdl_VincE::VE_Cerniera};
    for (int i = 0; i < 5; ++i) {
        if (i >= m.NumNodi())
            m.AddNodo();
        m.SetPt(i, x[i], 0);
        m.SetVincE(i, labile ? pendrel::Tpdl_VincE::VE_Libero : v[i], 200);
    }
    const auto dir = std::filesystem::temp_directory_path() / "pendrel_calcolo_esempio";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((dir / "locDC1.calc").string());
    c2.setNomeFileCalcolo((dir / "locDC2.calc").string());
    pendrel::TFpdl_Calcolo w;
    // Shown without its own close on success: the last state stays on screen.
    w.setModal(false);
    w.show();
    QTimer::singleShot(300, &w, [&] {
        std::string ris;
        w.EseguiCalcolo(m, &c1, &c2, ris);
    });
    return app.exec();
}
