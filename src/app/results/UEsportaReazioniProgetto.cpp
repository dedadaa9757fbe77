#include "app/results/UEsportaReazioniProgetto.h"

#include <cmath>
#include <filesystem>

#include "calcrun/linear/UEsportaRisultati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"

namespace app {

bool QuoteAztecValide(double zmin, double zmax) { return std::round(zmin * 1000) <= std::round(zmax * 1000); }

bool EsportaReazioniProgetto(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, double zmin, double zmax,
                             const std::string& file, bool approccio2)
{
    const auto& dg = m.DatiGenModello;
    corlin::TVetDatiInviluppo definizioni;
    dg.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &lin);
    // Entry 0 of the kinds is not used by the export.
    std::vector<int> tipi{0};
    for (const uint8_t t : dg.GetTipiVerValidi())
        tipi.push_back(t);
    vantor::TNormativa norma = dg.StrutturaDatiGenerali.Codici.Normativa;
    // NTC 2018 §2.6.1 and §6.2.4.1 keep the partial-factor sets A1-M1 and
    // A2-M2 of NTC 2008 and its two design approaches: its blocks are named
    // as those of NTC 2008, which the geotechnical program reads.
    if (norma == vantor::TNormativa::DM2018)
        norma = vantor::TNormativa::DM2008;
    const std::string parziale = file + ".parziale";
    std::error_code ec;
    std::filesystem::remove(parziale, ec);
    try {
        if (!calcrun::EsportaReazioniAztec(" ", 2, tipi, inv, lin, zmax, zmin, parziale, approccio2 ? 2 : 1, norma))
            return false;
        std::filesystem::rename(parziale, file);
    } catch (...) {
        std::filesystem::remove(parziale, ec);
        throw;
    }
    return true;
}

} // namespace app
