// A look at the sliding and overturning results window: a tower of
// 24 × 10 m, 9000 kN on its foundation, 1500 kN of base shear along X at
// 9 m, 1200 kN along Y at 40 m: the short side overturns. The window waits
// as in the check run.
#include <QApplication>

#include <cstdio>

#include "checks/ui/UFinestraEquilibrioGlobale.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    checks::TVetdatiOut_scorrimento scor{}, bt{};
    checks::TVetdatiOut_Ribaltamento rib{};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& s = scor[k];
        s.Vd = i < 2 ? 150000.0f : 120000.0f;
        s.AreaTot = 2400000;
        s.N = 900000;
        s.attrito = 30;
        s.CoeffS = 1.1f;
        checks::VerificaScorrimentoDirezione(s);
        bt[k] = s;
        bt[k].attrito = 0;
        bt[k].aderenza = 0.03f;
        checks::VerificaScorrimentoDirezione(bt[k]);
        auto& r = rib[k];
        const float lato = i < 2 ? 1200.0f : 500.0f;   // half of the side, cm
        r.p = {lato, 0};
        r.N = 900000;
        r.PosN = 0;
        r.Vd = s.Vd;
        r.ZVd = i < 2 ? 900.0f : 4000.0f;
        r.CoeffS = 1.0f;
        checks::VerificaRibaltamentoDirezione(r);
    }
    TFormRisScor_Rib f;
    const int esito = f.ShowModal(true, true, true, true, scor, bt, rib);
    std::printf("%d\n", esito);
    return 0;
}
