// The state of the 3D view embedded by the check and calculation windows:
// the outcome arrays sized from the result files' record counts (files of
// fixed records by their length), the look-up of an outcome (a balcony
// numbered negatively reads its floor strip, numbers outside the array and
// kinds without elements give no outcome), the outcome colours, the pick
// identifier ranges and the highlighting lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "checks/view/UFrameVis3D.h"

namespace fs = std::filesystem;
using namespace checks;
using checkdata::TEsitoVerifica;

namespace {

void ScriviByte(const fs::path& p, std::size_t n)
{
    std::ofstream f(p, std::ios::binary);
    const std::string s(n, '\0');
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

} // namespace

// Floors 16,985 bytes a record, plinths 934,362, balconies 686, rafts
// 4,671, vaults 33, infill panels 1,687: the count is the length over the
// record size (a cut record is not counted); no file, an array of length 1.
TEST(FrameVis3D, EsitiDimensionatiDaiFileDeiRisultati)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "frame_vis3d";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    ScriviByte(base + ".SolaiTC", 2 * 16985);
    ScriviByte(base + ".Plinti", 1 * 934362);
    ScriviByte(base + ".Balconi", 3 * 686 + 100);
    ScriviByte(base + ".Platee", 4 * 4671);
    ScriviByte(base + ".volte", 5 * 33);
    ScriviByte(base + ".Tamponamenti", 6 * 1687);
    TStatoVis3D s;
    s.fColoreDefault = 0;
    s.AzzeraRisultatiVerifiche(base);
    EXPECT_EQ(s.fColoreDefault, RgbVisVer(128, 128, 128));
    EXPECT_EQ(s.fColoreEleNonUsato, RgbVisVer(50, 50, 50));
    const std::pair<TTipoElemVisRisultati, std::size_t> attesi[] = {
        {TEVR_Solai, 3},    {TEVR_Plinti, 2}, {TEVR_Balconi, 4},      {TEVR_Platee, 5},   {TEVR_Volte, 6},
        {TEVR_Tamponamenti, 7}, {TEVR_Pilastri, 1}, {TEVR_Travi, 1}, {TEVR_Pareti, 1},  {TEVR_NodiStru, 1},
        {TEVR_Nessuno2, 1}, {TEVR_Nessuno9, 1}, {TEVR_Archi, 1}};
    for (const auto& [t, n] : attesi) {
        EXPECT_EQ(s.RisVer[t].size(), n) << int(t);
        for (const auto e : s.RisVer[t])
            EXPECT_EQ(e, checkdata::EV_None);
    }
    fs::remove_all(dir);
}

TEST(FrameVis3D, EsitoEColoreDiUnElemento)
{
    TStatoVis3D s;
    s.DimensionaRisVer(TEVR_Pilastri, 4);
    s.DimensionaRisVer(TEVR_Solai, 4);
    s.AssegnaRisultatoVerifica(TEVR_Pilastri, 1, true);
    s.AssegnaRisultatoVerifica(TEVR_Pilastri, 2, false);
    s.AssegnaRisultatoVerifica(TEVR_Pilastri, 3, checkdata::EV_OKNOGRAF);
    s.AssegnaRisultatoVerifica(TEVR_Solai, 3, false);
    // An empty array takes nothing; a number beyond the array is refused.
    s.AssegnaRisultatoVerifica(TEVR_Pareti, 1, true);
    EXPECT_TRUE(s.RisVer[TEVR_Pareti].empty());
    EXPECT_THROW(s.AssegnaRisultatoVerifica(TEVR_Pilastri, 4, true), std::exception);
    const struct {
        TTipoElemVisRisultati t;
        int32_t n;
        TEsitoVerifica e;
    } casi[] = {
        {TEVR_Pilastri, 1, checkdata::EV_OK},  {TEVR_Pilastri, 2, checkdata::EV_KO},
        {TEVR_Pilastri, 3, checkdata::EV_OKNOGRAF}, {TEVR_Pilastri, 0, checkdata::EV_None},
        {TEVR_Pilastri, -1, checkdata::EV_None}, {TEVR_Pilastri, 4, checkdata::EV_None},
        {TEVR_Balconi, -3, checkdata::EV_KO},   {TEVR_Balconi, 0, checkdata::EV_None},
        {TEVR_Nessuno2, 1, checkdata::EV_None}, {TEVR_Nessuno9, 1, checkdata::EV_None},
        {TEVR_Archi, 1, checkdata::EV_None},
    };
    for (const auto& c : casi)
        EXPECT_EQ(s.EsitoVerificaElemento(c.t, c.n), c.e) << int(c.t) << " " << c.n;
    // Colours ($00BBGGRR): none grey, passed green, passed apart yellow,
    // failed red, anything else the highlight colour.
    s.fColoreEvidenziato = 0x123456;
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_None), 0x808080);
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_OK), 0x008000);
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_OKNOGRAF), 0x00FFFF);
    EXPECT_EQ(s.ColoreEsitoVerifica(checkdata::EV_KO), 0x0000FF);
    EXPECT_EQ(s.ColoreEsitoVerifica(static_cast<TEsitoVerifica>(7)), 0x123456);
    // Without outcome colouring every element is grey, with it its outcome's.
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 1), 0x808080);
    s.VisColVer = true;
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 1), 0x008000);
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 2), 0x0000FF);
    EXPECT_EQ(s.ColoreElemento(TVisVerSelElem::SelElem_Pilastri, 9), 0x808080);
    // The host's outcomes replace the arrays.
    s.FOnEventEsitoVerifica = [](TTipoElemVisRisultati, int32_t) { return checkdata::EV_KO; };
    EXPECT_EQ(s.EsitoVerificaElemento(TEVR_Archi, 1), checkdata::EV_KO);
    s.FOnEventEsitoVerifica = nullptr;
    s.CancellaRisultatiVerifiche();
    for (const auto& a : s.RisVer)
        EXPECT_TRUE(a.empty());
}

// The identifier ranges, the first that holds winning.
TEST(FrameVis3D, SelezioneDaIdentificativo)
{
    const struct {
        int32_t id;
        TTipoElemVisRisultati t;
        int32_t n;
    } casi[] = {
        {0, TEVR_Travi, 0},           {100000, TEVR_Travi, 100000}, {100001, TEVR_Pilastri, 1},
        {200000, TEVR_Pilastri, 100000}, {250000, TEVR_Pareti, 50000}, {300000, TEVR_Platee, 0},
        {400000, TEVR_Platee, 100000}, {400001, TEVR_Balconi, 1},   {500003, TEVR_Solai, 3},
        {600007, TEVR_Plinti, 7},     {700002, TEVR_NodiStru, 2},   {800000, TEVR_NodiStru, 100000},
        {800001, TEVR_Tamponamenti, 1}, {900000, TEVR_Tamponamenti, 100000}, {900004, TEVR_Volte, 4},
        {-5, TEVR_Travi, 0},
    };
    for (const auto& c : casi) {
        TTipoElemVisRisultati t;
        int32_t n = -1;
        DecodificaSelezioneVis3D(c.id, t, n);
        EXPECT_EQ(t, c.t) << c.id;
        EXPECT_EQ(n, c.n) << c.id;
    }
}

// A storey with its lists, or a frame; the arches' list is the host's own.
TEST(FrameVis3D, SelezioneDiPianoETelaio)
{
    TStatoVis3D s;
    s.Lista(TEVR_Archi) = {4};
    s.Selez_Elementi(2, {{TEVR_Pilastri, 5}, {TEVR_Pareti, 1}, {TEVR_Nessuno2, 9}, {TEVR_Pilastri, 6}});
    EXPECT_EQ(s.NumTel, -1);
    EXPECT_EQ(s.NumPiano, 2);
    EXPECT_EQ(s.Lista(TEVR_Pilastri), (TDefElemSelezLoc{5, 6}));
    EXPECT_EQ(s.Lista(TEVR_Pareti), (TDefElemSelezLoc{1}));
    EXPECT_TRUE(s.Lista(TEVR_Nessuno2).empty());
    EXPECT_EQ(s.Lista(TEVR_Archi), (TDefElemSelezLoc{4}));
    s.Selez_Telaio(3);
    EXPECT_EQ(s.NumTel, 3);
    EXPECT_EQ(s.NumPiano, -1);
    EXPECT_TRUE(s.Lista(TEVR_Pilastri).empty());
    EXPECT_TRUE(s.Lista(TEVR_Pareti).empty());
}
