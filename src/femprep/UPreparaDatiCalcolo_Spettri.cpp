// Response spectra of the solver input, sampled from the site spectra the
// model computes: the model is the only place that knows the hazard values,
// soil and topography, damping and behaviour factors.
#include <cstddef>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"

namespace femprep {

std::array<nubrel::TSpettroSito, 4> SpettriSitoDiProgetto(const nubrel::TInputMovra& modello, nubrel::TSpettroDM* dm)
{
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM d;
    modello.DatiGenModello.getValoriSpettro(true, true, nubrel::grav, spettri, d);
    if (dm)
        *dm = d;
    return spettri;
}

void SpettriDiProgetto(const nubrel::TInputMovra& modello, corlin::TSefInput& sef)
{
    nubrel::TSpettroDM dm;
    const auto spettri = SpettriSitoDiProgetto(modello, &dm);
    // The solver reads each spectrum as a table, 0..4 s every 0.01 s.
    for (std::size_t k = 0; k < spettri.size(); ++k) {
        corlin::TSpettro& s = sef.Spettri[k];
        s.Periodi.clear();
        s.Accelerazioni.clear();
        for (int i = 0; i <= 400; ++i) {
            const double T = i * 0.01;
            s.Periodi.push_back(T);
            s.Accelerazioni.push_back(spettri[k].Sa(T));
        }
    }
    sef.SpettroDM = {dm.ag, dm.F0, dm.Tb, dm.Tc, dm.Td, dm.S, dm.q};
}

} // namespace femprep
