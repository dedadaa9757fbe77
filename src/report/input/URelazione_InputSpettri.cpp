// The table of the response curves given by points in place of the code's,
// one pair of columns per limit state.
#include <algorithm>
#include <array>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Formato.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Input.h"

namespace report {

// Prints one row per point number up to the longest of the four lists; when all are empty no table
// is opened, but the text font and the closing blank line still follow.
void StampaSpettriPerPunti(const std::string& titolo, const TPuntiSpettro& slv, const TPuntiSpettro& sld, int direzione,
                           const TPuntiSpettro& slo, const TPuntiSpettro& slc)
{
    (void)direzione; // the same table for both directions
    // This order fixes the column pairs and must match the headings of the second row: SLV, SLD,
    // SLC, SLO, which is not the parameter order.
    const std::array<const TPuntiSpettro*, 4> spettri = {&slv, &sld, &slc, &slo};
    std::size_t n = 0;
    for (const auto* s : spettri) {
        if (s->size() > MaxPuntiSpettro)
            vantor::LanciaRangeError(static_cast<long long>(s->size()), 0, MaxPuntiSpettro);
        n = std::max(n, s->size());
    }
    if (n > 0) {
        Colonna(0, 700, 1, true);
        for (int c = 1; c < 9; ++c)
            Colonna(c, 1100, 1, false);
        ApriTabellaBuffer(9);
        // The cell arrays are shared, so texts and joins are emptied before each row is filled.
        auto pulisci = [] {
            for (auto& t : TestiCelle)
                t.clear();
            UnioneCelle.fill(false);
        };
        pulisci();
        TestiCelle[0] = titolo;
        // A set flag joins a cell to the one on its right: eight flags make one title cell of nine
        // columns, and flags 1, 3, 5 and 7 below pair the headings.
        for (std::size_t c = 0; c < 8; ++c)
            UnioneCelle[c] = true;
        RigaTabellaBuffer(true, true);
        pulisci();
        Celle({"", "SPETTRO SLV", "", "SPETTRO SLD", "", "SPETTRO SLC", "", "SPETTRO SLO", ""});
        Unioni({0, 1, 0, 1, 0, 1, 0, 1, 0});
        RigaTabellaBuffer(true, true);
        pulisci();
        TestiCelle[0] = "Punti";
        for (std::size_t k = 0; k < 4; ++k) {
            TestiCelle[1 + 2 * k] = "Periodo [s]";
            TestiCelle[2 + 2 * k] = "Accelerazione [m/s²]";
        }
        RigaTabellaBuffer(true);
        for (std::size_t i = 0; i < n; ++i) {
            pulisci();
            TestiCelle[0] = Format("%d", {static_cast<int>(i + 1)});
            for (std::size_t k = 0; k < 4; ++k) {
                const TPuntiSpettro& s = *spettri[k];
                // Accelerations are kept in cm/s² and shown in m/s².
                TestiCelle[1 + 2 * k] = i < s.size() ? Format("%f", {s[i].Periodo}) : "-";
                // With 5 SLV and 3 SLD points, rows 4 and 5 show "-" under SLD.
                TestiCelle[2 + 2 * k] = i < s.size() ? Format("%f", {s[i].Accelerazione / 100.0}) : "-";
            }
            RigaTabellaBuffer(false);
        }
        ChiudiTabellaBuffer();
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

} // namespace report
