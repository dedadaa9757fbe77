// The assessment's results file: the steps' multipliers, the capacities and
// the output per solver element, read back as written by hand here; files
// of the older layout (no per-element output) still read; a count the file
// cannot hold, or a cut file, is damage, never a huge allocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/corlin/Pga_calcolo.h"
#include "platform/vantor/Errori.h"

using namespace corlin;
namespace fs = std::filesystem;

namespace {

template <class T> void AccodaRisPGA(std::string& b, T v) { b.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Two steps, capacities 0.1 (SLV) and none elsewhere.
std::string TestaRisPGA(const char* marca)
{
    std::string b(marca, 8);
    AccodaRisPGA<int32_t>(b, 2);
    AccodaRisPGA(b, 0.1);
    AccodaRisPGA(b, 0.2);
    AccodaRisPGA(b, 0.1);
    for (int i = 1; i < 6; ++i)
        AccodaRisPGA(b, 100000.0);
    return b;
}

TPGA_Risultati LeggiRisPGA(const std::string& b)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "corlin_pga_risultati";
    fs::create_directories(d);
    const fs::path f = d / "Archivio.calcolazionePGA";
    {
        std::ofstream out(f, std::ios::binary | std::ios::trunc);
        out << b;
    }
    TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(f.string());
    return pga.Leggi();
}

} // namespace

TEST(RisultatiPGA, UscitaPerElementoEFileDiPrima)
{
    std::string b = TestaRisPGA("SEFPGA02");
    // Entry 0 empty, a ductile member element with q 3 failed at SLD 0.4,
    // then one plate of a ductile wall failed at SLO 0.6.
    AccodaRisPGA<int32_t>(b, 2);
    AccodaRisPGA<uint8_t>(b, 0);
    AccodaRisPGA(b, 0.0);
    AccodaRisPGA(b, 100000.0);
    AccodaRisPGA(b, 100000.0);
    AccodaRisPGA<uint8_t>(b, 1);
    AccodaRisPGA(b, 3.0);
    AccodaRisPGA(b, 0.4);
    AccodaRisPGA(b, 100000.0);
    AccodaRisPGA<int32_t>(b, 1);
    AccodaRisPGA<uint8_t>(b, 1);
    AccodaRisPGA(b, 100000.0);
    AccodaRisPGA(b, 0.6);
    const auto r = LeggiRisPGA(b);
    ASSERT_EQ(r.Lambda.size(), 2u);
    EXPECT_EQ(r.Capacita.L[0], 0.1);
    ASSERT_EQ(r.Elementi.Aste.size(), 2u);
    EXPECT_FALSE(r.Elementi.Aste[0].Duttile);
    EXPECT_TRUE(r.Elementi.Aste[1].Duttile);
    EXPECT_EQ(r.Elementi.Aste[1].Q, 3.0);
    EXPECT_EQ(r.Elementi.Aste[1].LamdaSld, 0.4);
    EXPECT_EQ(r.Elementi.Aste[1].LamdaSlo, 100000.0);
    ASSERT_EQ(r.Elementi.Piastre.size(), 1u);
    EXPECT_TRUE(r.Elementi.Piastre[0].Duttile);
    EXPECT_EQ(r.Elementi.Piastre[0].LamdaSlo, 0.6);

    // The older layout: the same steps and capacities, no output.
    const auto v = LeggiRisPGA(TestaRisPGA("SEFPGA01"));
    EXPECT_EQ(v.Lambda.size(), 2u);
    EXPECT_TRUE(v.Elementi.Aste.empty());
    EXPECT_TRUE(v.Elementi.Piastre.empty());

    // Damage: a count past the file's end, a cut entry, a missing plate count.
    for (const std::string& danneggiato :
         {TestaRisPGA("SEFPGA02") + std::string("\xff\xff\xff\x7f", 4), b.substr(0, b.size() - 3),
          b.substr(0, TestaRisPGA("SEFPGA02").size() + 4 + 2 * 25)}) {
        SCOPED_TRACE(danneggiato.size());
        EXPECT_THROW(LeggiRisPGA(danneggiato), vantor::EFileDanneggiato);
    }
}

// The capacity multiplier of a limit state: the step at which it first
// failed, capped by the run's last step; a run without steps has none.
TEST(RisultatiPGA, MoltiplicatoreDiCapacitaLimitatoDallUltimoPasso)
{
    const TPGA_Risultati letti = LeggiRisPGA(TestaRisPGA("SEFPGA01"));
    EXPECT_DOUBLE_EQ(letti.MoltiplicatoreCapacita(0), 0.1); // failed at the first step
    EXPECT_DOUBLE_EQ(letti.MoltiplicatoreCapacita(1), 0.2); // held to the last
    TPGA_Risultati r;
    EXPECT_EQ(r.MoltiplicatoreCapacita(0), 0.0);
    r.Lambda = {0.5, 1.0, 1.5};
    r.Capacita.L[2] = 1.0;
    EXPECT_DOUBLE_EQ(r.MoltiplicatoreCapacita(2), 1.0);
    EXPECT_DOUBLE_EQ(r.MoltiplicatoreCapacita(4), 1.5);
    EXPECT_THROW(r.MoltiplicatoreCapacita(5), vantor::ERangeError);
    EXPECT_THROW(r.MoltiplicatoreCapacita(-1), vantor::ERangeError);
}
