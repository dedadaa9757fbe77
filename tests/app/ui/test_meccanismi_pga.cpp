// The mechanisms of an assessment run from its output per solver element
// and the wall records: ductile and brittle counts, the least damage-limit
// and operational step multipliers, and the line the PGA statistics window
// shows.
#include <gtest/gtest.h>

#include <QLabel>

#include <filesystem>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/global/UMeccanismiPGA.h"
#include "checks/ui/UFormStatistichePGA.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

TEST(MeccanismiPGA, AsteEPareti)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "meccanismi_pga";
    fs::remove_all(dir);
    fs::create_directories(dir);
    checkdata::ImpostaNomeFileTmp(dir / "Archivio");
    corlin::TPGA_UscitaElementi u;
    // Entry 0 unused; members 1 ductile (SLD 0.4), 2 brittle, 3 ductile (SLO
    // 0.7), 4 beyond the solver's count; one plate failing SLD at 0.3.
    u.Aste.resize(5);
    u.Aste[1] = {true, 3.0, 0.4, 100000.0};
    u.Aste[2] = {false, 0.0, 100000.0, 100000.0};
    u.Aste[3] = {true, 2.5, 0.5, 0.7};
    u.Aste[4] = {false, 0.0, 0.1, 0.1};
    u.Piastre.resize(2);
    struct TCaso {
        int numAste;
        bool piastra;
        int duttili, fragili;
        double sld, slo;
        int astaSld, piastraSld;
    };
    for (const auto& c : {TCaso{3, false, 2, 1, 0.4, 0.7, 1, 0}, TCaso{2, false, 1, 1, 0.4, 100000.0, 1, 0},
                          TCaso{3, true, 2, 1, 0.3, 0.7, 0, 1}}) {
        u.Piastre[1] = c.piastra ? corlin::TPGA_DatiPiastra{true, 0.3, 100000.0} : corlin::TPGA_DatiPiastra{};
        const TMeccanismiPGA m = ContaMeccanismiDuttiliFragili(u, c.numAste);
        EXPECT_TRUE(m.UscitaPresente);
        EXPECT_EQ(m.AsteDuttili, c.duttili) << c.numAste;
        EXPECT_EQ(m.AsteFragili, c.fragili) << c.numAste;
        EXPECT_DOUBLE_EQ(m.LamdaSld, c.sld);
        EXPECT_DOUBLE_EQ(m.LamdaSlo, c.slo);
        EXPECT_EQ(m.AstaSld, c.astaSld);
        EXPECT_EQ(m.PiastraSld, c.piastraSld);
    }
    // Walls: a ductile one, a brittle one, one not assessed, a ductile one
    // of generic shape (left out).
    checkdata::TParete::FileApri(true);
    const std::pair<uint8_t, bool> pareti[] = {{checkdata::TEPGA_Duttile, false},
                                               {checkdata::TEPGA_Fragile, false},
                                               {checkdata::TEPGA_Non_Elaborato, false},
                                               {checkdata::TEPGA_Duttile, true}};
    for (std::size_t k = 0; k < std::size(pareti); ++k) {
        auto p = std::make_unique<checkdata::TParete>();
        p->TipoElementoPGA = pareti[k].first;
        p->FormaGenerica = pareti[k].second;
        p->FileWrite(static_cast<int64_t>(k));
    }
    checkdata::TParete::FileChiudi();
    u.Piastre[1] = {};
    const TMeccanismiPGA m = ContaMeccanismiDuttiliFragili(u, 3);
    EXPECT_EQ(m.PareteDuttili, 1);
    EXPECT_EQ(m.PareteFragili, 1);
    EXPECT_EQ(m.Duttili(), 3);
    EXPECT_EQ(m.Fragili(), 2);
    EXPECT_EQ(DescrizioneMeccanismiPGA(m),
              "Meccanismi: duttili 3 (aste 2, pareti 1), fragili 2 (aste 1, pareti 1) - SLD: moltiplicatore minimo "
              "0.400 (asta 1) - SLO: moltiplicatore minimo 0.700 (asta 3)");
    // Results stored before the output was kept: said so, nothing counted
    // as brittle.
    const TMeccanismiPGA vecchio = ContaMeccanismiDuttiliFragili({}, 3);
    EXPECT_FALSE(vecchio.UscitaPresente);
    EXPECT_EQ(vecchio.AsteFragili, 0);
    EXPECT_NE(DescrizioneMeccanismiPGA(vecchio).find("non conservano i dati per elemento"), std::string::npos);
    // The statistics window without an assessment says why it shows none.
    nubrel::TInputMovra modello;
    TFormStatistichePGA f(nullptr, nullptr, modello);
    EXPECT_EQ(f.LabelMeccanismi->text().toStdString(), "Meccanismi non disponibili: nessun calcolo PGA.");
    fs::remove_all(dir);
}
