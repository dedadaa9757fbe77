// The dry-floor check window on a sample timber floor with planking: C24
// joists 100 × 200 at 500 mm over 4 m, 25 mm boards, G1 0.3, G2 1.0, Q 2.0
// kN/m², calculated and checked; --tavolato shows the planking's check;
// --lamiera a dry steel deck instead (0.8 mm S280 sheet, 55 mm deep, ribs
// at 150 mm, a 900 mm strip over 2.5 m: its deflection fails); --scarico
// the floor without weights or loads, its checks without demand.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_VerificheSecco.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto opzione = [&](const char* nome) {
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]) == nome)
                return true;
        return false;
    };
    const bool tavolato = opzione("--tavolato");
    const bool lamiera = opzione("--lamiera");
    const bool scarico = opzione("--scarico");
    pendrel::Tpdl_class m;
    m.Clear();
    pendrel::TGRUFO_Solaio s;
    s.TipoSolaioGrufo(8);
    s.LarghezzaStriscia(500);
    s.Interasse(500);
    s.LarghezzaTravetto(100);
    s.MisuraProfilo(200);
    s.SpessoreLamiera(25);
    s.NumModuli(1);
    s.PesoProprio(scarico ? 0 : 30);
    m.solaio(s);
    m.TySolaio(1);
    const auto c24 = pendrel::LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false));
    auto acc = m.MatSteel();
    if (lamiera) {
        s = {};
        s.TipoSolaioGrufo(5);
        s.NumModuli(6);
        s.AltezzaNervatura(55);
        s.LarghezzaAlleggerimento(15);
        s.LarghezzaModulo2(45);
        s.LarghezzaModulo(75);
        s.SpessoreLamiera(0.8f);
        s.AreaLamiera(12.5f);
        s.InerziaLamiera(62);
        s.LarghezzaStriscia(900);
        m.solaio(s);
        acc.fyk(280);
    }
    m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), c24, c24);
    m.SetPt(1, lamiera ? 2500 : 4000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.PermPortatiFase1(scarico ? 0 : 100);
    g.CaricoEsercizio(scarico ? 0 : 200);
    g.B.Set<int32_t>(508, 1);
    m.DatiGen(g);
    m.ClearCombinazioni();
    const auto dir = std::filesystem::temp_directory_path() / "pendrel_secco_esempio";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((dir / "locDC1.calc").string());
    pendrel::TCalcoloSolaio calc;
    std::string msg;
    if (!calc.EseguiCalcolo(m, &c1, nullptr, msg)) {
        std::cerr << msg << calc.Stato() << "\n";
        return 1;
    }
    corlin::TPreparaDatiInviluppo inv;
    int n = 0;
    for (int t : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, t));
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    pendrel::TFpdl_VerificheSecco w;
    std::vector<quarnet::Tbrask_RisVerAstaSteel> acciaio;
    std::vector<quarnet::Tbrask_RisVerAstaWood> legno;
    w.Verifica_PDLSecco(m, inv, false, acciaio, legno);
    if (tavolato)
        w.SpeedButton2Click();
    w.show();
    return app.exec();
}
