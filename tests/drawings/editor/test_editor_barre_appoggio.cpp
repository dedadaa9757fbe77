// The frame example's first beam line in the rebar editor: the top bars at
// the first column as the line lays them (4 D14 from 20.5 cm past the
// column's axis, bent down 39.6 cm and in again 12.55 cm) reach the span's
// check bar by bar with what they run past their level run, and the
// editor's live check finds at every given-bar section what the run
// stored: one mapping of the bars onto the check for both. At the column's
// face the bar is developed whole (94.64 cm past the face along its centre
// line, lbd 76.28 cm); with its leg cut off only 45.5 cm of it counts,
// 0.5965 of its force. Figures: tests/checks/riferimenti/barre_appoggio_estremo.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UManipolazioneTravate.h"
#include "drawings/editor/UVerificheManipolazione.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace editor_barre_appoggio_prova {

namespace {

const checkdata::TSezioneBarreCampata* SezioneA(const checkdata::TSezioniBarreCampata& s, float x)
{
    for (const auto& z : s.Sezioni)
        if (std::fabs(z.x - x) < 0.01f)
            return &z;
    return nullptr;
}

} // namespace

TEST(EditorBarreAppoggio, LeBarreAlPrimoPilastroComeLeLeggeLaVerifica)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    AttivaVerificheTravataManipolazione(s);
    s.Apri(0);
    ASSERT_EQ(s.CampateTravata().size(), 2u);
    ASSERT_EQ(s.CampateVerificate.size(), 2u);

    // The bars bar by bar, from the line's first station (the first
    // column's face, where the check's first section stands): the first
    // span's top bar runs from 20.5 cm past the first axis, 45.5 cm before
    // the face, with 52.7743 cm of leg and return past it (the return laid
    // to the Italian code's poor-bond lbd, 16.1787 cm).
    std::vector<checks::TBarreLineaCampata> barre;
    CampateConFerriManipolazione(s, barre);
    ASSERT_EQ(barre.size(), 2u);
    ASSERT_FALSE(barre[0].Stazioni.empty());
    EXPECT_FLOAT_EQ(barre[0].Stazioni.front(), 0);
    const checks::TBarraDataCampataCA* sup = nullptr;
    for (const auto& b : barre[0].Barre)
        if (b.Superiore && std::fabs(b.Inizio + 45.5f) < 0.05f)
            sup = &b;
    ASSERT_NE(sup, nullptr);
    EXPECT_EQ(sup->Numero, 4);
    EXPECT_FLOAT_EQ(sup->Diametro, 14);
    EXPECT_FALSE(sup->AncorataInizio);
    EXPECT_NEAR(sup->OltreInizio, 52.7743, 0.01);

    // Every given-bar section of both spans as the run stored it.
    for (std::size_t v = 0; v < 2; ++v) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(s.CampateVerificate[v].Record);
        const auto& run = s.CampateTravata()[v].Mat_CA.SezioniBarre[0];
        const auto& live = s.CampateVerificate[v].Record->Mat_CA.SezioniBarre[0];
        ASSERT_FALSE(run.Sezioni.empty());
        ASSERT_EQ(live.Sezioni.size(), run.Sezioni.size());
        for (std::size_t k = 0; k < run.Sezioni.size(); ++k) {
            EXPECT_NEAR(live.Sezioni[k].x, run.Sezioni[k].x, 1e-3) << k;
            EXPECT_NEAR(live.Sezioni[k].AsSup, run.Sezioni[k].AsSup, 1e-4) << k;
            EXPECT_NEAR(live.Sezioni[k].AsInf, run.Sezioni[k].AsInf, 1e-4) << k;
            EXPECT_NEAR(live.Sezioni[k].Coeff, run.Sezioni[k].Coeff, 1e-3 * run.Sezioni[k].Coeff) << k;
        }
    }
    // At the first column's face (the check's first section) the 4 D14
    // count whole.
    const auto* filo = SezioneA(s.CampateVerificate[0].Record->Mat_CA.SezioniBarre[0], 0);
    ASSERT_NE(filo, nullptr);
    EXPECT_NEAR(filo->AsSup, 4 * M_PI * 1.4 * 1.4 / 4, 1e-3);
    EXPECT_NEAR(filo->MRdNeg, -759536, 0.005 * 759536);

    // The leg and its return cut off (the bar now starts where its level
    // run does): 45.5 cm past the face, 0.5965 of the force.
    for (auto& f : s.Ferri)
        if (f.TipoFerro == checkdata::TF_DirittoSup && f.Nv >= 4 && std::fabs(f.Vertici[3].x + 20.5f) < 0.05f &&
            std::fabs(f.Vertici[1].x + 4.3213f) < 0.05f) {
            for (int j = 3; j <= f.Nv; ++j)
                f.Vertici[static_cast<std::size_t>(j - 2)] = f.Vertici[static_cast<std::size_t>(j)];
            f.Nv -= 2;
        }
    VerificheTravataManipolazione(s);
    ASSERT_TRUE(s.CampateVerificate[0].Record);
    const auto* corto = SezioneA(s.CampateVerificate[0].Record->Mat_CA.SezioniBarre[0], 0);
    ASSERT_NE(corto, nullptr);
    EXPECT_NEAR(corto->AsSup, 0.5965 * 4 * M_PI * 1.4 * 1.4 / 4, 0.005);
}

} // namespace editor_barre_appoggio_prova
