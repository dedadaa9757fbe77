// The user's edited beam-line bars: the ".FerriTelaioMOD" file written and
// read back, a damaged or short file refused whole, the entries of beam
// lines the model no longer has dropped with a message, the bars of one
// line taken out cleaned of repeated and aligned vertices outside editor
// mode. File sizes and cleaned vertices:
// tests/drawings/travate/riferimenti/ferri_telaio.py.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drawings/travate/UFerriTelaioModificati.h"
#include "platform/vantor/Errori.h"

using namespace drawings;
namespace fs = std::filesystem;
using checkdata::TFerroTravata;

namespace ferri_telaio_prova {

fs::path Cartella(const std::string& nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "ferri_telaio" / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

TFerroTravata Ferro(int num, uint8_t fi, std::initializer_list<checkdata::TPuntoFerro> punti, uint8_t tipo)
{
    TFerroTravata f;
    f.Num = num;
    f.fi = fi;
    f.TipoFerro = tipo;
    int j = 1;
    for (const auto& p : punti)
        f.Vertici[static_cast<std::size_t>(j++)] = p;
    f.Nv = static_cast<uint8_t>(punti.size());
    f.SfasaYcm = 123.5f;
    f.IndiceSez = 7;
    f.daMAnipolazione = true;
    f.AncIni = 40;
    f.AncFin = 60.5f;
    f.AleIni = true;
    f.AncAggIni = 5;
    f.AncAggFin = 2.25f;
    // A vertex beyond the used ones travels with the record.
    f.Vertici[20] = {-1.5f, 9.25f};
    return f;
}

TArrayFerriTelai Insieme()
{
    TArrayFerriTelai a(3);
    a[0].idT = 0;
    a[0].fe = {Ferro(3, 16, {{-25, 270}, {-25, 315}, {1025, 315}, {1025, 270}}, checkdata::TF_DirittoSup),
               Ferro(2, 20, {{0, 275}, {500, 275}}, checkdata::TF_DirittoInf)};
    a[1].idT = 11; // a line with no bars left
    a[2].idT = 4;
    a[2].fe = {Ferro(1, 12, {{475, 315}, {700, 315}}, checkdata::TF_MonconeSupSx)};
    return a;
}

bool Uguali(const TFerroTravata& a, const TFerroTravata& b)
{
    return a.Num == b.Num && a.fi == b.fi && a.Nv == b.Nv && a.Vertici == b.Vertici && a.TipoFerro == b.TipoFerro &&
           a.SfasaYcm == b.SfasaYcm && a.IndiceSez == b.IndiceSez && a.daMAnipolazione == b.daMAnipolazione &&
           a.AncIni == b.AncIni && a.AncFin == b.AncFin && a.AleIni == b.AleIni && a.AleFin == b.AleFin &&
           a.AncAggIni == b.AncAggIni && a.AncAggFin == b.AncAggFin;
}

TEST(FerriTelaioModificati, ScrittiERiletti)
{
    const fs::path base = Cartella("giro") / "Lavoro";
    TArrayFerriTelai letti{TFerriTelaio{}};
    EXPECT_FALSE(LeggiFerriTelaioModificati(base, letti)); // no file
    EXPECT_TRUE(letti.empty());
    const auto scritti = Insieme();
    ASSERT_TRUE(SalvaFerriTelaioModificati(base, scritti));
    const fs::path f(base.string() + ".FerriTelaioMOD");
    // 8 bytes of head, 8 per entry, 202 per bar (three bars).
    EXPECT_EQ(fs::file_size(f), 638u);
    ASSERT_TRUE(LeggiFerriTelaioModificati(base, letti));
    ASSERT_EQ(letti.size(), scritti.size());
    for (std::size_t i = 0; i < letti.size(); ++i) {
        EXPECT_EQ(letti[i].idT, scritti[i].idT);
        ASSERT_EQ(letti[i].fe.size(), scritti[i].fe.size());
        for (std::size_t j = 0; j < letti[i].fe.size(); ++j)
            EXPECT_TRUE(Uguali(letti[i].fe[j], scritti[i].fe[j])) << i << " " << j;
    }
    // Written again over the old file: no temporary file left beside it.
    ASSERT_TRUE(SalvaFerriTelaioModificati(base, {}));
    EXPECT_EQ(fs::file_size(f), 8u);
    int file = 0;
    for (const auto& e : fs::directory_iterator(base.parent_path()))
        file += e.is_regular_file();
    EXPECT_EQ(file, 1);
    EXPECT_TRUE(LeggiFerriTelaioModificati(base, letti));
    EXPECT_TRUE(letti.empty());
}

TEST(FerriTelaioModificati, FileCortoODanneggiatoNonApplicato)
{
    const fs::path base = Cartella("danni") / "Lavoro";
    const fs::path f(base.string() + ".FerriTelaioMOD");
    ASSERT_TRUE(SalvaFerriTelaioModificati(base, Insieme()));
    // Short by one byte of the last bar, then one entry count too many.
    fs::resize_file(f, 637);
    TArrayFerriTelai letti;
    EXPECT_THROW(LeggiFerriTelaioModificati(base, letti), vantor::EFileDanneggiato);
    EXPECT_TRUE(letti.empty());
    ASSERT_TRUE(SalvaFerriTelaioModificati(base, Insieme()));
    {
        std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
        const int32_t quattro = 4;
        s.seekp(4);
        s.write(reinterpret_cast<const char*>(&quattro), 4);
    }
    try {
        LeggiFerriTelaioModificati(base, letti);
        ADD_FAILURE() << "file danneggiato accettato";
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_NE(std::string(e.what()).find("Lavoro.FerriTelaioMOD"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(letti.empty());
    // Another version: no edited bars, no error.
    {
        std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
        const int32_t due = 2;
        s.write(reinterpret_cast<const char*>(&due), 4);
    }
    EXPECT_TRUE(LeggiFerriTelaioModificati(base, letti));
    EXPECT_TRUE(letti.empty());
}

TEST(FerriTelaioModificati, VociDiTravateScomparseEliminate)
{
    // A model of 12 beam lines (0..11) and an entry for beam line 99.
    auto a = Insieme();
    a.push_back({98, {Ferro(2, 14, {{0, 0}, {100, 0}}, checkdata::TF_DirittoInf)}});
    const auto msg = EliminaFerriTelaiNonValidi(a, 12);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_NE(msg[0].find("travata 99"), std::string::npos) << msg[0];
    ASSERT_EQ(a.size(), 3u);
    std::vector<TFerroTravata> bars;
    ConvertiFerriTelaioInFerriTravata(a, 98, false, bars);
    EXPECT_TRUE(bars.empty());
    ConvertiFerriTelaioInFerriTravata(a, 4, false, bars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].fi, 12);
}

TEST(FerriTelaioModificati, VerticiRipetutiEAllineatiTolti)
{
    // A top bar with its first vertex repeated and a vertex on its straight
    // run, an end hook that turns back.
    TArrayFerriTelai a(1);
    a[0].idT = 2;
    a[0].fe = {Ferro(2, 16, {{-25, 270}, {-25, 315}, {-25, 315}, {500, 315}, {1025, 315}, {1025, 270}},
                     checkdata::TF_DirittoSup)};
    std::vector<TFerroTravata> bars;
    ConvertiFerriTelaioInFerriTravata(a, 2, false, bars);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0].Nv, 4);
    const checkdata::TPuntoFerro attesi[] = {{-25, 270}, {-25, 315}, {1025, 315}, {1025, 270}};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(bars[0].Vertici[static_cast<std::size_t>(j + 1)], attesi[j]) << j;
    // In editor mode the bars are copied as they are.
    ConvertiFerriTelaioInFerriTravata(a, 2, true, bars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Nv, 6);
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(bars[0].Vertici[static_cast<std::size_t>(j)], a[0].fe[0].Vertici[static_cast<std::size_t>(j)]) << j;
}

} // namespace ferri_telaio_prova
