// The results chapter of an assessment by the critical multiplier of the
// static loads: its heading says at which multiplier the results below are
// the structure's. The multiplier is the PGA run's own record (the step at
// which the ultimate checks first failed, or its last step when they held
// to the end), written here by the test: no figure is computed by the code
// under test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EsempioParetiPGA.h"
#include "EsempioRelazione.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/UScriviRelazione.h"

namespace fs = std::filesystem;

namespace {

// A PGA run of 15 steps of 0.1 whose ultimate capacity slot holds `slv`
// (100000: never reached), the other slots never reached.
void ScriviCorsaMoltiplicatore(const std::string& base, double slv)
{
    std::string b = "SEFPGA01";
    const int32_t n = 15;
    b.append(reinterpret_cast<const char*>(&n), 4);
    for (int k = 1; k <= n; ++k) {
        const double l = 0.1 * k;
        b.append(reinterpret_cast<const char*>(&l), 8);
    }
    for (double l : {slv, 100000.0, 100000.0, 100000.0, 100000.0, 100000.0})
        b.append(reinterpret_cast<const char*>(&l), 8);
    std::ofstream(base + ".calcolazionePGA", std::ios::binary | std::ios::trunc) << b;
}

} // namespace

// Reached at 0.6: "0.600"; never reached over steps up to 1.5: the last
// step, "1.500" (not the 100000 that marks "not reached"); without a run:
// one line that says so; a vulnerability assessment: no such line.
TEST(RisultatiMoltiplicatore, CapitoloConIlMoltiplicatoreDellaCorsa)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_moltiplicatore", esempio_test::ModelloParetiPGA);
    ASSERT_TRUE(e.Riuscito);
    auto& codici = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto prima = codici.TipoIntervento;
    struct TCaso {
        nubrel::TTipoCalcoloIndicatore tipo;
        double slv; // < 0: no run file
        const char* riga;
    };
    const TCaso casi[] = {
        {nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico, 0.6,
         "I risultati qui di seguito riportati sono relativi al moltiplicatore critico pari a 0.600."},
        {nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico, 100000.0,
         "I risultati qui di seguito riportati sono relativi al moltiplicatore critico pari a 1.500."},
        {nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico, -1, "Moltiplicatore critico non calcolato (nessun calcolo PGA)."},
        {nubrel::TTipoCalcoloIndicatore::Vulnerabilita, 0.6, nullptr},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(n);
        std::error_code ec;
        fs::remove(e.Base + ".calcolazionePGA", ec);
        if (c.slv >= 0)
            ScriviCorsaMoltiplicatore(e.Base, c.slv);
        codici.TipoIntervento = c.tipo;
        report::TEsitoRelazione esito;
        const std::string t =
            esempio_test::RelazioneParetiPGA(e, {36}, "moltiplicatore" + std::to_string(n++) + ".rtf", esito);
        ASSERT_TRUE(esito.scritto);
        const auto capitolo = t.find(" Risultati di Calcolo.");
        ASSERT_NE(capitolo, std::string::npos);
        if (c.riga) {
            const auto riga = t.find(c.riga);
            EXPECT_NE(riga, std::string::npos) << t.substr(capitolo, 400);
            EXPECT_GT(riga, capitolo);
        } else {
            EXPECT_EQ(t.find("moltiplicatore critico"), std::string::npos);
            EXPECT_EQ(t.find("Moltiplicatore critico"), std::string::npos);
        }
    }
    codici.TipoIntervento = prima;
}
