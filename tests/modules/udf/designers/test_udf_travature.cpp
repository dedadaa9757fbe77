// The lattice girders' designer against the method of joints
// (riferimenti/travatura_reticolare.py): a Pratt girder 12 m long in six
// panels under 5 kN at each top node, its reactions, every bar force and
// the bars' checks; a girder that is a mechanism refused; its block in
// the side file written, rewritten in place, moved when it grows and read
// back, damaged or newer blocks refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "modules/udf/designers/UDF_TravatureReticolari.h"
#include "platform/vantor/RtfLettura.h"

using namespace udf::progettisti;
namespace fs = std::filesystem;

namespace {

// Bottom nodes 0..6, top nodes 7..13; bars: bottom chord, top chord,
// verticals, then the Pratt diagonals.
TModelloReticolare Pratt()
{
    TModelloReticolare m;
    for (int i = 0; i < 7; ++i)
        m.AggiungiNodo(2000.0 * i, 0);
    for (int i = 0; i < 7; ++i)
        m.AggiungiNodo(2000.0 * i, 1500);
    const auto asta = [&](int a, int b, double A, double i) {
        const int k = m.AggiungiAsta(a, b);
        EXPECT_GE(k, 0);
        m.Aste[k].A = A, m.Aste[k].i = i;
    };
    for (int i = 0; i < 6; ++i)
        asta(i, i + 1, 2000, 30);
    for (int i = 0; i < 6; ++i)
        asta(7 + i, 8 + i, 2000, 30);
    for (int i = 0; i < 7; ++i)
        asta(i, 7 + i, 1000, 20);
    for (auto [a, b] : {std::pair{7, 1}, {8, 2}, {9, 3}, {3, 11}, {4, 12}, {5, 13}})
        asta(a, b, 1000, 20);
    m.Nodi[0].VincoloX = m.Nodi[0].VincoloY = true;
    m.Nodi[6].VincoloY = true;
    for (int i = 7; i < 14; ++i)
        m.Nodi[i].Fy = -5000;
    return m;
}

} // namespace

TEST(UdfTravature, PrattColMetodoDeiNodi)
{
    const auto m = Pratt();
    ASSERT_EQ(m.Nodi.size(), 14u);
    ASSERT_EQ(m.Aste.size(), 25u);
    const auto r = VerificaReticolare(m);
    ASSERT_TRUE(r.Progettato) << r.Messaggio;
    EXPECT_NEAR(r.Ry[0], 17500.0, 1e-6);
    EXPECT_NEAR(r.Ry[6], 17500.0, 1e-6);
    EXPECT_NEAR(r.Rx[0], 0, 1e-6);
    const double attesi[] = {0.0,       16666.667, 26666.667, 26666.667, 16666.667, 0.0,      -16666.667,
                             -26666.667, -30000.0,  -30000.0,  -26666.667, -16666.667, -17500.0, -12500.0,
                             -7500.0,   -5000.0,   -7500.0,   -12500.0,  -17500.0,  20833.333, 12500.0,
                             4166.667,  4166.667,  12500.0,   20833.333};
    ASSERT_EQ(r.Aste.size(), 25u);
    for (size_t k = 0; k < 25; ++k)
        EXPECT_NEAR(r.Aste[k].N, attesi[k], 1e-3) << k + 1;
    // The top chord's middle bar and the end vertical buckle on their
    // length between nodes; the end diagonal is pulled.
    EXPECT_NEAR(r.Aste[8].Chi, 0.68230, 1e-5);
    EXPECT_NEAR(r.Aste[8].NbRd, 357396.2, 0.1);
    EXPECT_NEAR(r.Verifiche[8].Rapporto(), 0.08394, 1e-5);
    EXPECT_NEAR(r.Aste[12].Chi, 0.62216, 1e-5);
    EXPECT_NEAR(r.Verifiche[12].Rapporto(), 0.10740, 1e-5);
    EXPECT_NEAR(r.Aste[8].NtRd, 523809.52, 0.01);
    EXPECT_NEAR(r.Aste[19].NtRd, 261904.76, 0.01);
    EXPECT_NEAR(r.Aste[19].Chi, 0.33484, 1e-5);
    EXPECT_NEAR(r.Aste[19].NbRd, 87695.8, 0.1);
    EXPECT_EQ(r.Verifiche[19].Nome, "Asta 20: trazione");
    EXPECT_NEAR(r.Verifiche[19].Rapporto(), 0.07955, 1e-5);
    EXPECT_TRUE(r.Verificato());
}

TEST(UdfTravature, LabileRifiutata)
{
    // A panel without its diagonal, a roller for the pin, a node hanging
    // on one bar: each a mechanism.
    for (int caso = 0; caso < 3; ++caso) {
        auto m = Pratt();
        if (caso == 0)
            m.Aste.erase(m.Aste.begin() + 21);
        else if (caso == 1)
            m.Nodi[0].VincoloX = false;
        else {
            const int n = m.AggiungiNodo(14000, 0);
            ASSERT_EQ(n, 14);
            ASSERT_EQ(m.AggiungiAsta(6, n), 25);
            m.Aste.back().A = 1000, m.Aste.back().i = 20;
        }
        const auto r = VerificaReticolare(m);
        EXPECT_FALSE(r.Progettato) << caso;
        EXPECT_EQ(r.Errore, ERR_TravaturaLabile) << caso;
        EXPECT_EQ(r.Messaggio, TestoTravaturaLabile);
        EXPECT_TRUE(r.Aste.empty());
    }
    // The model gives back a node it holds and refuses a repeated bar.
    auto m = Pratt();
    EXPECT_EQ(m.AggiungiNodo(2000.05, 1500), 8);
    EXPECT_EQ(m.AggiungiAsta(8, 7), -1);
    EXPECT_EQ(m.AggiungiAsta(3, 3), -1);
    m.Aste[0].A = 0;
    EXPECT_EQ(VerificaReticolare(m).Errore, ERR_DatiNonValidi);
}

TEST(UdfTravature, FileDelleTravature)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_travature";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto file = FileTravatureReticolari(dir / "Progetto");
    EXPECT_EQ(file.filename(), "Progetto.TravatureReticolari");
    auto a = Pratt(), b = Pratt();
    b.Nodi[3].Fy = -1234.5;
    int64_t pa = -1, pb = -1;
    ASSERT_EQ(SalvaTravaturaReticolare(file, a, pa), "");
    ASSERT_EQ(SalvaTravaturaReticolare(file, b, pb), "");
    EXPECT_EQ(pa, 0);
    EXPECT_GT(pb, 0);
    TModelloReticolare l;
    std::string err;
    ASSERT_TRUE(LeggiTravaturaReticolare(file, pa, l, err)) << err;
    EXPECT_EQ(l, a);
    ASSERT_TRUE(LeggiTravaturaReticolare(file, pb, l, err)) << err;
    EXPECT_EQ(l, b);
    // The first girder confirmed again at its length stays in place; grown
    // it moves to the end and the second is kept.
    const auto dim = fs::file_size(file);
    a.Nodi[1].Fy = 5;
    ASSERT_EQ(SalvaTravaturaReticolare(file, a, pa), "");
    EXPECT_EQ(pa, 0);
    EXPECT_EQ(fs::file_size(file), dim);
    a.Nodi[1].Fy = -1.2500000000000002;
    ASSERT_EQ(SalvaTravaturaReticolare(file, a, pa), "");
    EXPECT_EQ(pa, static_cast<int64_t>(dim));
    ASSERT_TRUE(LeggiTravaturaReticolare(file, pa, l, err)) << err;
    EXPECT_EQ(l, a);
    ASSERT_TRUE(LeggiTravaturaReticolare(file, pb, l, err)) << err;
    EXPECT_EQ(l, b);
    // A position off the file, a cut block, a newer one, no file.
    EXPECT_FALSE(LeggiTravaturaReticolare(file, static_cast<int64_t>(fs::file_size(file)) + 5, l, err));
    EXPECT_EQ(err, "Dati della travatura reticolare non presenti nel file");
    std::string testo;
    {
        std::ifstream in(file, std::ios::binary);
        testo.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto taglio = dir / "taglio.TravatureReticolari";
    std::ofstream(taglio, std::ios::binary) << testo.substr(0, static_cast<size_t>(pb) + 200);
    EXPECT_FALSE(LeggiTravaturaReticolare(taglio, pb, l, err));
    EXPECT_EQ(err, "Dati della travatura reticolare danneggiati o incompleti");
    std::string nuovo = testo;
    nuovo.replace(0, std::string("MOVRA TRAVATURA RETICOLARE 1").size(), "MOVRA TRAVATURA RETICOLARE 2");
    std::ofstream(taglio, std::ios::binary | std::ios::trunc) << nuovo;
    EXPECT_FALSE(LeggiTravaturaReticolare(taglio, 0, l, err));
    EXPECT_EQ(err, "Dati della travatura reticolare scritti da una versione più recente del programma");
    EXPECT_FALSE(LeggiTravaturaReticolare(dir / "manca.TravatureReticolari", 0, l, err));
    EXPECT_EQ(l, b);
    fs::remove_all(dir);
}

// The report prints the figures PrattColMetodoDeiNodi asserts.
TEST(UdfTravature, Relazione)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "udf_travature_relazione";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto testo = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), {}};
        std::string t;
        for (const auto& b : vantor::LeggiRtf(rtf).blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                t += p->testo + "\n";
            else if (const auto* tab = std::get_if<vantor::RtfLettoTabella>(&b))
                for (const auto& riga : tab->righe) {
                    for (const auto& c : riga)
                        t += c + "|";
                    t += "\n";
                }
        }
        return t;
    };
    const auto m = Pratt();
    const auto r = VerificaReticolare(m);
    ASSERT_TRUE(RelazioneTravaturaReticolare(dir / "t.rtf", m, r));
    const auto t = testo(dir / "t.rtf");
    for (const char* x : {"14 nodi, 25 aste", "1|1-2|2000|0,00|", "9|10-11|2000|-30,00|523,81|0,682|357,40|0,084|",
                          "20|8-2|2500|20,83|261,90|0,335|87,70|0,080|", "TRAVATURA VERIFICATA"})
        EXPECT_NE(t.find(x), std::string::npos) << x << "\n" << t;
    auto labile = m;
    labile.Nodi[0].VincoloX = false;
    ASSERT_TRUE(RelazioneTravaturaReticolare(dir / "l.rtf", labile, VerificaReticolare(labile)));
    EXPECT_NE(testo(dir / "l.rtf").find(std::string("TRAVATURA NON VERIFICATA: ") + TestoTravaturaLabile),
              std::string::npos);
    fs::remove_all(dir);
}
