// The result plot of the building with walls, stair core and raft: every
// plate element of the calculation is coloured in the plate contours, the
// walls of the stair core as much as the façade and the raft.
#include <gtest/gtest.h>

#include <filesystem>

#include "CalcoloPareti.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

TEST(PlotPareti, OgniElementoDiPiastraColorato)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    ASSERT_TRUE(prova::CalcolaEdificioPareti("calcrun_plot_pareti", m, lin));
    const corlin::TSefInput& in = *lin.GetPSefInput();
    std::size_t vertici = 0, elementi = 0;
    for (int g = 1; g <= in.NumPiastre; ++g)
        for (std::size_t e = 1; e < in.Piastre[static_cast<std::size_t>(g)].Elementi.size(); ++e) {
            vertici += static_cast<std::size_t>(in.Piastre[static_cast<std::size_t>(g)].Elementi[e].NumVertici());
            ++elementi;
        }
    ASSERT_GT(vertici, 0u);
    std::size_t aste = 0;
    for (int k = 1; k <= in.NumAste; ++k)
        aste += in.Aste[static_cast<std::size_t>(k)].NodoI != in.Aste[static_cast<std::size_t>(k)].NodoJ ? 1 : 0;
    for (auto r : {corlin::TRisultatoPlot::PiastraMx, corlin::TRisultatoPlot::PiastraNy}) {
        corlin::TOpzioniPlot o;
        o.Risultato = r;
        o.Condizione = 1;
        const corlin::TScenaPlot s = corlin::CreaScenaPlot(in, lin, nullptr, o);
        // One coloured quarter per element vertex, one outline per element,
        // all in depth order; no mesh line is left to be drawn over them
        // (the lines of the core's far walls hid its near walls).
        std::size_t riempiti = 0, contorni = 0;
        for (const auto& f : s.Poligoni)
            (f.Riempito ? riempiti : contorni) += 1;
        EXPECT_EQ(riempiti, vertici) << s.Titolo;
        EXPECT_EQ(contorni, elementi) << s.Titolo;
        EXPECT_LE(s.Segmenti.size(), aste);
    }
}
