// The piles' internal forces of the annex's attachment: each cap on piles
// the check recorded, its pile's forces section by section as the record
// keeps them, and the smooth curve through them
// (riferimenti/diagrammi_pali_sitas.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "modules/sitas/UDiagrammiPaliSITAS.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"
#include "support/plinti_su_pali.h"

namespace fs = std::filesystem;

TEST(DiagrammiPaliSITAS, CurvaPerIPuntiDelPalo)
{
    const auto q = sitas::PuntoCatmullRom({0, 0}, {1, 1}, {2, 0}, {3, 1}, 0.5);
    EXPECT_NEAR(q.X, 1.5, 1e-12);
    EXPECT_NEAR(q.Y, 0.5, 1e-12);
    // Through every section: 201 points a segment, each segment from one
    // section to the next.
    const std::vector<sitas::TPuntoPaloSITAS> p{{10, 0}, {-4, 100}, {6, 250}};
    const auto c = sitas::CurvaSplinePalo(p);
    ASSERT_EQ(c.size(), 2u * 201u);
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_NEAR(c[201 * s].X, p[s].X, 1e-9);
        EXPECT_NEAR(c[201 * s].Y, p[s].Y, 1e-9);
        EXPECT_NEAR(c[201 * s + 200].X, p[s + 1].X, 1e-9);
        EXPECT_NEAR(c[201 * s + 200].Y, p[s + 1].Y, 1e-9);
    }
    EXPECT_TRUE(sitas::CurvaSplinePalo({{1, 1}}).empty());
}

TEST(DiagrammiPaliSITAS, SollecitazioniDelRecordDelPlinto)
{
    TGuardiaPreferenzeVerifiche guardia;
    esempio_test::TEsempioCalcolato e;
    // The example's cap on four piles, its column pushed sideways too
    // (8 000 daN along x with its 200 000 daN), so that the piles bend.
    esempio_test::CalcolaModello(e, "sitas_pali", [](nubrel::TInputMovra& m) {
        esempio_test::CreaPlintiSuPali(m, false);
        m.GestioneNodi.setCarichi(1, 2, 1, 8000, 0, -200000);
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    EXPECT_TRUE(sitas::DiagrammiPaliSITAS(e.Modello).empty()); // no records yet
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.NumThread = 1;
    mv.Esegui(false);

    const auto d = sitas::DiagrammiPaliSITAS(e.Modello);
    ASSERT_EQ(d.size(), 1u); // the footing on line 1 is no cap on piles
    EXPECT_EQ(d[0].Filo, 2);
    EXPECT_FALSE(d[0].Descrizione.empty());
    ASSERT_GE(d[0].Sezioni.size(), 2u);

    // The record read by its layout: the ultimate envelope (group 1) of
    // each section, largest and least, moments in daN·cm.
    const auto byte = vantor::CaricaFile(e.Base + ".Plinti");
    const std::size_t dim = checkdata::plinto::Dimensione;
    ASSERT_EQ(byte.size() % dim, 0u);
    const uint8_t* rec = byte.data() + static_cast<std::size_t>(d[0].Record - 1) * dim;
    namespace P = checks::ris_plinto::palo;
    const uint8_t* R = rec + checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio;
    const auto cella = [&](std::size_t matrice, std::size_t sez, std::size_t col) {
        float v = 0;
        std::memcpy(&v, R + matrice + 4 * ((sez * P::GruppiLungoPalo + 0) * P::ColonneLungoPalo + col), sizeof v);
        return static_cast<double>(v);
    };
    const std::size_t matrici[5] = {P::NsdCalc, P::MxdCalc, P::MYdCalc, P::TxdCalc, P::TYdCalc};
    double mMax = 0, mDisegnato = 0;
    for (std::size_t k = 0; k < d[0].Sezioni.size(); ++k) {
        SCOPED_TRACE("sezione " + std::to_string(k));
        float z = 0;
        std::memcpy(&z, R + P::SezioniZ + 4 * k, sizeof z);
        EXPECT_NEAR(d[0].Sezioni[k].Z, z, 1e-4);
        for (std::size_t q = 0; q < 5; ++q) {
            const double mx = cella(matrici[q], k, 0), mn = cella(matrici[q], k, 2);
            const double v = (std::fabs(mn) > std::fabs(mx) ? mn : mx) / (q == 1 || q == 2 ? 100.0 : 1.0);
            EXPECT_NEAR(d[0].Sezioni[k].V[q], v, 1e-6 * (1 + std::fabs(v))) << q;
        }
        for (const std::size_t m : {P::MxdCalc, P::MYdCalc})
            mMax = std::max({mMax, std::fabs(cella(m, k, 0)), std::fabs(cella(m, k, 2))});
        mDisegnato = std::max({mDisegnato, std::fabs(d[0].Sezioni[k].V[1]), std::fabs(d[0].Sezioni[k].V[2])});
    }
    // The largest moment drawn is the record's, in daNm (the push along x
    // bends the pile in its x-z plane, the record's "Myz" at the head); its
    // head carries its share of the cap's compression.
    EXPECT_GT(mMax, 0);
    EXPECT_NEAR(mDisegnato, mMax / 100, 1e-6 * mMax);
    EXPECT_GT(std::fabs(d[0].Sezioni[0].V[0]), 10000.0);
}
