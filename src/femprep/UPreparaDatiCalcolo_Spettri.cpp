// Response spectra of the solver input, sampled from the site spectra the
// model computes: the model is the only place that knows the hazard values,
// soil and topography, damping and behaviour factors.
#include <algorithm>
#include <cstddef>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"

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
    // The vertical ones at the same periods: each vertical curve is linear
    // below its TB (0.05 s, a sample) and all share TB, TC and TD, so the
    // ratio of two of them read on the table is the ratio of the curves.
    for (std::size_t k = 0; k < spettri.size(); ++k) {
        corlin::TSpettro& s = sef.Spettri[k];
        s.Periodi.clear();
        s.Accelerazioni.clear();
        for (int i = 0; i <= 400; ++i) {
            const double T = i * 0.01;
            s.Periodi.push_back(T);
            s.Accelerazioni.push_back(spettri[k].Sa(T));
        }
        corlin::TSpettro& v = sef.SpettriVerticali[k];
        v.Periodi = s.Periodi;
        v.Accelerazioni.clear();
        for (const double T : v.Periodi)
            v.Accelerazioni.push_back(spettri[k].SaVert(T));
    }
    sef.SpettroDM = {dm.ag, dm.F0, dm.Tb, dm.Tc, dm.Td, dm.S, dm.q};
}

void SpettriSLVSLDDirezione(const nubrel::TInputMovra& modello, int direzione, nubrel::TSpettroSito& slv,
                            nubrel::TSpettroSito& sld)
{
    const auto spettri = SpettriSitoDiProgetto(modello);
    slv = spettri[0];
    sld = spettri[1];
    const auto& sito = modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    // The model's own factor (the smaller of the two) unless the direction has one.
    const double qDir = direzione == 1 ? sito.qX : sito.qY;
    if (slv.DiProgetto && qDir > 0)
        slv.q = qDir;
    const double q = slv.DiProgetto ? slv.q : 1.0;
    const double qND = std::clamp(2.0 / 3.0 * q, 1.0, 1.5);
    if (qND > 1.0) {
        sld.DiProgetto = true;
        sld.q = qND;
    }
}

std::vector<double> PeriodiSLVSottoSLD(const nubrel::TSpettroSito& slv, const nubrel::TSpettroSito& sld)
{
    std::vector<double> periodi;
    for (int i = 0; i <= 300; ++i) {
        const double T = i * 0.01;
        const double a = slv.g > 0 ? slv.Sa(T) / slv.g : 0.0;
        const double b = sld.g > 0 ? sld.Sa(T) / sld.g : 0.0;
        if (vantor::Matematica::confrS(a, b, 2) < 0)
            periodi.push_back(T);
    }
    return periodi;
}

void ControllaSpettroSLVSopraSLD(const nubrel::TInputMovra& modello, TVetPreparaDatiCalcoloErrori& errori)
{
    for (int direzione = 1; direzione <= 2; ++direzione) {
        nubrel::TSpettroSito slv, sld;
        SpettriSLVSLDDirezione(modello, direzione, slv, sld);
        for (const double T : PeriodiSLVSottoSLD(slv, sld))
            AggiungiErrore(TE_SpettroSLUMinoreSpettroSLD, errori, nullptr, static_cast<float>(direzione),
                           static_cast<float>(T));
    }
}

void ControllaFattoreComportamentoVerticale(const nubrel::TInputMovra& modello, TVetPreparaDatiCalcoloErrori& errori)
{
    const float q = modello.DatiGenModello.StrutturaDatiGenerali.Sito.qZ;
    if (q > nubrel::QVerticaleMassimo)
        AggiungiErrore(TE_FattoreComportamentoVerticale, errori, nullptr, q);
}

} // namespace femprep
