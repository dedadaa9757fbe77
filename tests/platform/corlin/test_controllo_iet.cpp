// The bracing control against hand calculations on a pin-jointed braced
// bay, and the ".iet" tables written and read back.
#include <cmath>
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_iet_utils.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/vantor/Errori.h"

namespace corlin {
namespace {

using namespace prova;

constexpr double L = 400, Hp = 300, F = 1000, P = 5000;

// A bay of pin-ended bars in the x-z plane: columns 1-3 and 2-4, beam 3-4,
// diagonals 1-4 (member 4) and 2-3 (member 5). Condition 1: F along +x at
// node 3; condition 2: P down at nodes 3 and 4.
TSefInput Campata()
{
    TSefInput s = Vuoto(2, false);
    Nodo(s, 0, 0, 0, true);
    Nodo(s, L, 0, 0, true);
    Nodo(s, 0, 0, Hp);
    Nodo(s, L, 0, Hp);
    s.Nodi[3].Vincoli = s.Nodi[4].Vincoli = {0, 1, 0, 0, 0, 0};
    Asta(s, 1, 3);
    Asta(s, 2, 4);
    Asta(s, 3, 4);
    Asta(s, 1, 4);
    Asta(s, 2, 3);
    for (int i = 1; i <= 5; ++i)
        s.Aste[static_cast<std::size_t>(i)].Truss = true;
    s.Nodi[3].Forze[1].X = F;
    s.Nodi[3].Forze[2].Z = s.Nodi[4].Forze[2].Z = -P;
    return s;
}

struct TCaso {
    std::vector<float> coeff;
    std::array<int32_t, 10> numComb{};
};

// Combinations of kind 0: 1 = +F, 2 = -F, 3 = the vertical loads.
TCaso Combinazioni()
{
    TCaso c;
    c.coeff.assign(ByteCoeffIeT / 4, 0.0f);
    c.coeff[IndiceCoeffIeT(0, 1, 1)] = 1;
    c.coeff[IndiceCoeffIeT(0, 1, 2)] = -1;
    c.coeff[IndiceCoeffIeT(0, 2, 3)] = 1;
    c.numComb[0] = 3;
    return c;
}

double NMedioAsta(const std::string& file, int asta, int cond)
{
    TDatiCalcoloSEF d;
    d.setNomeFileCalcolo(file);
    return d.GetDiagAsta(asta, cond, 0, 0, nullptr, 1.0)[0][3];
}

TEST(ControlloIeT, DiagonaliTesiSoltantoControCalcoloAMano)
{
    const TSefInput s = Campata();
    const TCaso c = Combinazioni();
    const std::vector<int32_t> funzioni{0, 0, 0, 0, FunzioneTirante, FunzioneTirante};
    const auto gruppi = ctv_e_tiranti_AC_compressi2ctrl(funzioni, {0, 0, 0, 0, 2, 2}, {-1, -1, -1, -1, -1, -1});
    ASSERT_EQ(gruppi, (std::vector<std::vector<int32_t>>{{4}, {5}}));

    Tsef_IeT iet;
    const std::string base = FileProva("iet_campata.calcolazione");
    iet.setNomeFileCalcolo(base);
    TPlot3DDatiGr plot;
    ASSERT_TRUE(iet.calcolo_IeT(s, nullptr, plot, nullptr, nullptr, nullptr, {0, 0, 0}, c.numComb, funzioni, gruppi,
                                c.coeff, 0, false));

    // +F compresses 2-3 and -F compresses 1-4; the vertical loads shorten
    // both diagonals, which both go.
    ASSERT_EQ(iet.Tabelle.arTTV, (T_ArTTV{0}));
    const auto& file = iet.Tabelle.mapNm.at(0);
    const auto& ind = iet.Tabelle.mapInd.at(0);
    ASSERT_EQ(ind.size(), 3u);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(iet.Tabelle.names.size(), 4u); // the standard and three sets
    EXPECT_EQ(iet.Tabelle.names.front(), base);
    const std::string f1 = FileCombinazioneMFRC(iet.Tabelle, 0, 1);
    const std::string f2 = FileCombinazioneMFRC(iet.Tabelle, 0, 2);
    const std::string f3 = FileCombinazioneMFRC(iet.Tabelle, 0, 3);
    EXPECT_NE(f1, f2);
    EXPECT_NE(f2, f3);

    // With one diagonal the bay is statically determinate: the tension
    // diagonal carries F / cos(theta), the columns F tan(theta) and 0.
    const double diag = std::hypot(L, Hp), cosT = L / diag;
    const double tol = 1e-6 * F / cosT;
    EXPECT_NEAR(NMedioAsta(f1, 4, 1), F / cosT, tol);
    EXPECT_NEAR(NMedioAsta(f1, 5, 1), 0.0, tol);
    EXPECT_NEAR(NMedioAsta(f1, 2, 1), -F * Hp / L, tol); // column under the diagonal's foot
    EXPECT_NEAR(-NMedioAsta(f2, 5, 1), F / cosT, tol);   // -F: the other diagonal pulls
    EXPECT_NEAR(NMedioAsta(f2, 4, 1), 0.0, tol);
    // Vertical loads without diagonals: each column carries its P.
    EXPECT_NEAR(NMedioAsta(f3, 1, 2), -P, 1e-6 * P);
    EXPECT_NEAR(NMedioAsta(f3, 4, 2), 0.0, 1e-6 * P);
    EXPECT_NEAR(NMedioAsta(f3, 5, 2), 0.0, 1e-6 * P);
    // The standard file keeps both diagonals: by symmetry each takes about
    // half the shear.
    EXPECT_GT(NMedioAsta(base, 4, 1), 0.3 * F / cosT);
    EXPECT_LT(NMedioAsta(base, 5, 1), -0.3 * F / cosT);

    // The pass log exists and ends with "Fine".
    std::ifstream log(base + "_IeT_ct.info");
    std::string riga, ultima;
    while (std::getline(log, riga))
        ultima = riga;
    EXPECT_EQ(ultima.rfind("Fine", 0), 0u);
}

TEST(ControlloIeT, UnGruppoAllaVoltaEDissipativiSoloColSisma)
{
    TSefInput s = Campata();
    s.Azioni[1].Tipo = 4; // condition 1 is now seismic along x
    const TCaso c = Combinazioni();
    // Diagonals as dissipative braces: the vertical combination, without
    // seismic action, keeps them both (the standard file).
    const std::vector<int32_t> funzioni{0, 0, 0, 0, FunzioneDissipativa, FunzioneDissipativa};
    const auto gruppi = ctv_e_tiranti_AC_compressi2ctrl(funzioni, {0, 0, 0, 0, 2, 2}, {-1, -1, -1, -1, 0, 0});
    ASSERT_EQ(gruppi, (std::vector<std::vector<int32_t>>{{4, 5}}));
    // One group of both diagonals never goes under +F: their sum is
    // about zero. Use separate groups instead.
    const auto separati = ctv_e_tiranti_AC_compressi2ctrl(funzioni, {0, 0, 0, 0, 2, 2}, {-1, -1, -1, -1, -1, -1});
    Tsef_IeT iet;
    iet.setNomeFileCalcolo(FileProva("iet_dissipativi.calcolazione"));
    TPlot3DDatiGr plot;
    ASSERT_TRUE(iet.calcolo_IeT(s, nullptr, plot, nullptr, nullptr, nullptr, {0, converti_tipo_1(4), 0}, c.numComb,
                                funzioni, separati, c.coeff, OpzioneIeTUnoAllaVolta, false));
    EXPECT_EQ(FileCombinazioneMFRC(iet.Tabelle, 0, 3), iet.getNomeFileCalcolo());
    EXPECT_NE(FileCombinazioneMFRC(iet.Tabelle, 0, 1), iet.getNomeFileCalcolo());
    EXPECT_TRUE(ctv_dissip(s, 2, 0));
    EXPECT_FALSE(ctv_dissip(Campata(), 2, 0));
    EXPECT_EQ(quante(funzioni, FunzioneDissipativa), 2);
}

TEST(ControlloIeT, FileIeTLettoComeScritto)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(FileProva("iet_tab")).parent_path();
    const fs::path file = dir / "prova.iet";
    {
        // Empty tables: four zero counts.
        ScriviFileIeT(file, {});
        EXPECT_EQ(fs::file_size(file), 16u);
        TTabelleMFRC t;
        t.names = {"x"};
        ASSERT_TRUE(LeggiFileIeT(file, dir, t));
        EXPECT_TRUE(t.empty());
    }
    const std::string lungo(60, 'a');
    TTabelleMFRC t;
    t.mapNm = {{"/altra/cartella/m.calcolazione", "/altra/" + lungo}, {}};
    t.names = {"/altra/cartella/m.calcolazione"};
    t.mapInd = {{0, 1, 1, -1}, {}};
    t.arTTV = {0, 7};
    ScriviFileIeT(file, t);
    EXPECT_EQ(fs::file_size(file), 4 + 4 + 2 * 51 + 4 + 4 + 51 + 4 + 4 + 16 + 4 + 4 + 2);
    TTabelleMFRC r;
    ASSERT_TRUE(LeggiFileIeT(file, "/nuova", r));
    EXPECT_EQ(r.mapNm.at(0).at(0), (fs::path("/nuova") / "m.calcolazione").string());
    EXPECT_EQ(r.mapNm.at(0).at(1), (fs::path("/nuova") / lungo.substr(0, 50)).string());
    EXPECT_TRUE(r.mapNm.at(1).empty());
    EXPECT_EQ(r.mapInd, t.mapInd);
    EXPECT_EQ(r.arTTV, t.arTTV);
    EXPECT_EQ(r.names.at(0), (fs::path("/nuova") / "m.calcolazione").string());

    // Missing file: nothing changes. Truncated or absurd counts: a read
    // error, the tables untouched.
    EXPECT_FALSE(LeggiFileIeT(dir / "assente.iet", dir, r));
    EXPECT_EQ(r.arTTV, t.arTTV);
    const auto dim = fs::file_size(file);
    fs::resize_file(file, dim - 1);
    EXPECT_THROW(LeggiFileIeT(file, dir, r), vantor::EMovra);
    {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        const unsigned char enorme[4] = {0xff, 0xff, 0xff, 0x7f};
        f.write(reinterpret_cast<const char*>(enorme), 4);
    }
    EXPECT_THROW(LeggiFileIeT(file, dir, r), vantor::EMovra);
    EXPECT_EQ(r.mapInd, t.mapInd);
}

TEST(ControlloIeT, NomiFileEIngressiNonValidi)
{
    EXPECT_EQ(NomeFileIeT("/w/m.calcolazione", 2), "/w/m.calcolazione_IeT2");
    EXPECT_EQ(NomeFileIeT("/w/" + std::string(48, 'n'), 3), "/w/IeT3.calcolazione");
    Tsef_IeT iet;
    iet.setNomeFileCalcolo(FileProva("iet_errato.calcolazione"));
    TPlot3DDatiGr plot;
    const TCaso c = Combinazioni();
    EXPECT_THROW(iet.calcolo_IeT(Campata(), nullptr, plot, nullptr, nullptr, nullptr, {}, c.numComb, {}, {{9}}, c.coeff,
                                 0, false),
                 vantor::EMovra);
    EXPECT_THROW(iet.calcolo_IeT(Campata(), nullptr, plot, nullptr, nullptr, nullptr, {}, c.numComb, {}, {}, {}, 0, false),
                 vantor::EMovra);
}

} // namespace
} // namespace corlin
