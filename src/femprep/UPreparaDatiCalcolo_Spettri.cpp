// Design response spectra of the site (horizontal components) for the
// limit states SLV, SLD, SLC and SLO, from the hazard values of the general
// data, the soil and topographic categories and the behaviour factor.
#include <algorithm>
#include <cmath>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace femprep {

namespace {

// Stratigraphic amplification Ss and the corner-period factor Cc of the soil
// category (1 A .. 5 E).
void AmplificazioneSuolo(int categoria, double agSuG, double F0, double TcStar, double& Ss, double& Cc)
{
    auto limita = [](double v, double lo, double hi) { return std::clamp(v, lo, hi); };
    switch (categoria) {
    case 2:
        Ss = limita(1.40 - 0.40 * F0 * agSuG, 1.00, 1.20);
        Cc = 1.10 * std::pow(TcStar, -0.20);
        break;
    case 3:
        Ss = limita(1.70 - 0.60 * F0 * agSuG, 1.00, 1.50);
        Cc = 1.05 * std::pow(TcStar, -0.33);
        break;
    case 4:
        Ss = limita(2.40 - 1.50 * F0 * agSuG, 0.90, 1.80);
        Cc = 1.25 * std::pow(TcStar, -0.50);
        break;
    case 5:
        Ss = limita(2.00 - 1.10 * F0 * agSuG, 1.00, 1.60);
        Cc = 1.15 * std::pow(TcStar, -0.40);
        break;
    default:
        Ss = 1.0;
        Cc = 1.0;
        break;
    }
}

} // namespace

TParametriSpettro ParametriSpettro(double agSuG, double F0, double TcStar, int categoriaSuolo, double St, double eta)
{
    TParametriSpettro p;
    double Ss, Cc;
    AmplificazioneSuolo(categoriaSuolo, agSuG, F0, TcStar, Ss, Cc);
    p.agSuG = agSuG;
    p.F0 = F0;
    p.S = Ss * St;
    p.TC = Cc * TcStar;
    p.TB = p.TC / 3.0;
    p.TD = 4.0 * agSuG + 1.6;
    p.eta = eta;
    return p;
}

double OrdinataSpettroElastico(const TParametriSpettro& p, double T, double g)
{
    const double a = p.agSuG * g * p.S * p.eta * p.F0;
    if (T < p.TB)
        return p.agSuG * g * p.S * p.eta * p.F0 * (T / p.TB + 1.0 / (p.eta * p.F0) * (1.0 - T / p.TB));
    if (T < p.TC)
        return a;
    if (T < p.TD)
        return a * p.TC / T;
    return a * p.TC * p.TD / (T * T);
}

double OrdinataSpettroVerticale(double agSuG, double F0, double St, double eta, double T, double g)
{
    const double Fv = 1.35 * F0 * std::sqrt(std::max(agSuG, 0.0));
    const double TB = 0.05, TC = 0.15, TD = 1.0;
    const double a = agSuG * g * St * eta * Fv;
    if (!(Fv > 0))
        return 0;
    if (T < TB)
        return agSuG * g * St * eta * Fv * (T / TB + 1.0 / (eta * Fv) * (1.0 - T / TB));
    if (T < TC)
        return a;
    if (T < TD)
        return a * TC / T;
    return a * TC * TD / (T * T);
}

void SpettriDiProgetto(const nubrel::TInputMovra& modello, corlin::TSefInput& sef)
{
    const auto& sito = modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    const double g = nubrel::grav;
    const double q = sito.qX > 0 ? sito.qX : 1.0;
    // Limit state of each solver spectrum and its hazard entry (1 SLO, 2 SLD, 3 SLV, 4 SLC).
    const int pericolosita[4] = {3, 2, 4, 1};
    for (int k = 0; k < 4; ++k) {
        const auto& h = sito.Pericolosita[pericolosita[k]];
        // The ultimate state is reduced by the behaviour factor; the others are elastic.
        const double eta = k == 0 ? 1.0 / q : std::max(0.55, std::sqrt(10.0 / (5.0 + sito.Smorzamento)));
        const TParametriSpettro p = ParametriSpettro(h.ag, h.F0, h.TcStar, sito.CategoriaSuolo, sito.St, eta);
        corlin::TSpettro& s = sef.Spettri[static_cast<std::size_t>(k)];
        s.Periodi.clear();
        s.Accelerazioni.clear();
        for (int i = 0; i <= 400; ++i) {
            const double T = i * 0.01;
            s.Periodi.push_back(T);
            s.Accelerazioni.push_back(OrdinataSpettroElastico(p, T, g));
        }
        if (k == 0) {
            sef.SpettroDM.ag = h.ag;
            sef.SpettroDM.F0 = h.F0;
            sef.SpettroDM.Tb = p.TB;
            sef.SpettroDM.Tc = p.TC;
            sef.SpettroDM.Td = p.TD;
            sef.SpettroDM.S = p.S;
            sef.SpettroDM.q = q;
        }
    }
}

} // namespace femprep
