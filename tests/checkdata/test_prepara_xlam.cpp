// Cross-laminated panel input from shell results made in the test.
#include <gtest/gtest.h>

#include "checkdata/walls/UPreparaXlam.h"

using namespace checkdata;

namespace xlam_prova {

// Two plates of one wall (elements of 4 nodes on a 2 x 1 grid), a third of
// another wall. Forces: value = 100 * condition + 10 * element + node.
class PiastreProva : public IRisultatiPiastre {
public:
    int NumNodi() const override { return 8; }
    std::array<double, 3> Nodo(int n) const override { return {100.0 * ((n - 1) % 3), 0, 100.0 * ((n - 1) / 3)}; }
    int NumPiastre() const override { return 3; }
    int ElementoModello(int p) const override { return p <= 2 ? 7 : 8; }
    std::vector<std::vector<int>> ElementiPiastra(int p) const override
    {
        if (p == 1)
            return {{1, 2, 5, 4}};
        if (p == 2)
            return {{2, 3, 6, 5}};
        return {{5, 6, 8, 7}};
    }
    std::vector<std::array<std::array<double, 8>, 4>> getDiagPiastra(int p, int c, int t) const override
    {
        std::array<std::array<double, 8>, 4> e{};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 8; ++i)
                e[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = 100 * c + 10 * p + k + (t == 2 ? 1000 : 0) + 0.01 * i;
        return {e};
    }
    std::vector<std::array<std::array<double, 6>, 4>> getDefoPiastra(int p, int c, int) const override
    {
        std::array<std::array<double, 6>, 4> e{};
        for (int k = 0; k < 4; ++k)
            e[static_cast<std::size_t>(k)][5] = c + 0.1 * p;
        return {e};
    }
};

} // namespace xlam_prova

TEST(PreparaXlam, MeshDaRisultatiDelleLastre)
{
    xlam_prova::PiastreProva r;
    auto inPiano = [](const std::array<double, 3>& p) { return TPuntoPiano{p[0], p[2]}; };
    const auto m = MeshXlam(r, 1, {{"G", false, 0}, {"Sisma", true, 4}}, {0}, "SLV", inPiano, 0, 0);
    ASSERT_EQ(m.Nodi.size(), 6u); // the third plate belongs to another wall
    ASSERT_EQ(m.Connettivita.size(), 2u);
    EXPECT_EQ(m.Connettivita[1], (std::vector<int32_t>{1, 4, 5, 2})); // shared nodes reused
    // Node 2 is met first through plate 1 (its place 1): it keeps those values.
    const auto& s = m.SollecitazioniNodi[1][0];
    EXPECT_EQ(s.id, 1);
    EXPECT_DOUBLE_EQ(s.SG[CSG_Nx], 100 + 10 + 1);
    EXPECT_DOUBLE_EQ(s.SG[CSG_Mx], 10 * (111 + 0.04));
    EXPECT_DOUBLE_EQ(s.SG[CSG_My], 10 * (111 + 0.03));
    EXPECT_DOUBLE_EQ(s.SG[CSG_Ty], 111 + 0.07);
    EXPECT_EQ(m.SollecitazioniNodi[1][1].descrizione, "Sisma SLV");
    EXPECT_EQ(m.SollecitazioniNodi[1][1].durata, 4);
    EXPECT_DOUBLE_EQ(m.SpostamentiNodi[4][1].SG[CSpG_w], 2 + 0.2);
    EXPECT_DOUBLE_EQ(m.Nodi[2].x, 100);
    EXPECT_DOUBLE_EQ(m.Nodi[2].y, 100);
    // A later kind other than 1, 8, 9 overwrites slot 0.
    const auto m2 = MeshXlam(r, 1, {{"G", false, 0}}, {0, 2}, "SLV", inPiano, 0, 0);
    EXPECT_DOUBLE_EQ(m2.SollecitazioniNodi[0][0].SG[CSG_Nx], 1110);
}

TEST(PreparaXlam, ContornoETipi)
{
    double mx, my;
    const auto b = ContornoPannello({{10, 20}, {410, 20}, {410.5, 20.2}, {410, 320}, {10, 320}, {10.2, 20}}, mx, my);
    EXPECT_EQ(mx, 10);
    EXPECT_EQ(my, 20);
    ASSERT_EQ(b.Nodi.size(), 4u); // near points merged, also the closing one
    EXPECT_EQ(b.Nodi[1], (TPuntoPiano{400, 0}));
    EXPECT_EQ(b.Lati[3].Connettivita, (std::array<int, 2>{3, 0}));
    EXPECT_EQ(TipiVerificaXlam(vantor::TNormativa::DM2018, true, false, true, false, false, true, false), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(TipiVerificaXlam(vantor::TNormativa::Eurocodici, true, false, false, false, false, false, false), (std::vector<int>{0}));
    std::vector<TPuntoPiano> troppi(1002);
    EXPECT_THROW(ContornoPannello(troppi, mx, my), vantor::ERangeError);
}
