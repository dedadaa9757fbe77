// The floor drawing viewer on a sample precast-panel strip of two 4 m spans
// on three 200 mm supports, with the rib bars laid from a designed table of
// counts (U-bars over the centre, stubs at the ends, bottom bars through).
// With --zoom the view opens zoomed in twice, as after two clicks of "Zoom +".
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <array>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_FerriSolaio.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_DxfVD.h"

using namespace pendrel;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(1200);
    s.LarghezzaAlleggerimento(380);
    s.LarghezzaStriscia(2400);
    s.NumTralicci(3);
    s.NumCorrSup(1);
    s.NumCorrInf(2);
    s.DiamCorrSup(8);
    s.DiamCorrInf(6);
    s.DiamParete(6);
    s.NumBarreLastra(4);
    s.DiamBarreLastra(6);
    s.CopriferroBarreLastra(20);
    m.solaio(s);
    while (m.NumNodi() < 3) m.AddNodo();
    for (int i = 0; i < 3; ++i) {
        m.SetPt(i, 4000.0f * static_cast<float>(i), 0);
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 200);
    }
    auto g = m.DatiGen();
    g.CopriferroSup(20);
    g.CopriferroInf(20);
    g.SagomatiAmmessi(0);
    g.SiglaSolaio("S1");
    m.DatiGen(g);

    Tpdl_DatiInput_ProgTCont in;
    in.DatiGen = m.DatiGen();
    in.Solaio = m.solaio();
    in.Cls = m.MatCLS();
    in.Barre = m.MatBarra();
    in.NumAste = 2;
    for (int i = 0; i < 3; ++i) {
        in.Nodi.push_back(m.getNodo(i));
        if (i < 2) {
            TDatiAstaVerifica a;
            a.L = 4000;
            in.Aste.push_back(a);
        }
    }
    const auto conteggi = [](const std::array<int, 9>& sup, const std::array<int, 9>& inf) {
        quarnet::Tpdl_ArmProgCamp c(9);
        for (std::size_t j = 0; j < 9; ++j) c[j] = ImpaccaArmProg(sup[j], 12, inf[j], 12);
        return c;
    };
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.ArmProgCamp = {conteggi({2, 2, 0, 0, 0, 0, 0, 4, 6}, {2, 4, 4, 4, 4, 4, 2, 2, 2}),
                       conteggi({6, 4, 0, 0, 0, 0, 0, 2, 2}, {2, 2, 2, 4, 4, 4, 4, 4, 2})};
    T_Param_Pro_Graf graf;
    graf.Fi_Prog = 12;
    PreparaGeometriaFerri(in, graf);
    GeneraFerriSolaio(in, graf, out, OpzioniFerriSolaio(in));
    for (const auto& b : CostruisciGraficiBarre(graf, OpzioniFerriSolaio(in))) out.Barre.push_back(ImmagineGraficoBarra(b));
    out.ListaL.assign(2, {});
    out.ListaL[0].Set<float>(4, 150);
    out.ListaL[0].Set<float>(8, 200);

    TFPDL_DxFVD w;
    w.Imposta(m, out);
    w.setModal(false);
    w.show();
    if (argc > 1 && std::string(argv[1]) == "--zoom")
        QTimer::singleShot(300, &w, [&] {
            if (auto* b = w.findChild<QPushButton*>(QStringLiteral("ZoomPiu"))) {
                b->click();
                b->click();
            }
        });
    return app.exec();
}
