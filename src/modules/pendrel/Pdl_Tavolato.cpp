#include "modules/pendrel/Pdl_Tavolato.h"

#include <algorithm>

namespace pendrel {

float CaricoTavolato(const Tpdl_DatiInput_ProgTCont& in)
{
    const auto& s = in.Solaio;
    const auto& g = in.DatiGen;
    const double G1 = s.SpessoreLamiera() / 1000.0 * in.Tavolato.PesoSpecifico() +
                      s.AltezzaNervatura() / 1000.0 * s.PesoGettoCompletamento();
    // The boards carry the loads the solver's load conditions carry, read
    // from the same fields whichever road filled the model: a one-phase
    // floor its carried and service loads; a floor cast in two phases the
    // carried load of the casting phase, which stays on the boards, plus
    // the carried and service loads of the service phase.
    const bool dueFasi = in.TySolaio == 0;
    const double G2 = g.PermPortatiFase1() + (dueFasi ? g.PermPortatiFase2() : 0);
    const double Q = dueFasi ? g.CaricoEsercizioFase2() : g.CaricoEsercizio();
    const double perm = std::max(g.GammaG1() * G1 + g.GammaG2() * G2, g.GammaG1Fav() * G1 + g.GammaG2Fav() * G2);
    const double var = std::max({g.GammaQ() * Q, g.GammaQFav() * Q, 0.0});
    return static_cast<float>(perm + var);
}

TSollecitazioniTavolato SollecitazioniTavola(float q, float L, float a)
{
    TSollecitazioniTavolato t;
    const double Lm = L / 1000.0;
    t.V = static_cast<float>(0.5 * q * Lm);
    // A beam of no width supports the board at a point: simply supported.
    const double r = a > 0 ? L / (a / 2.0) : 10.0;
    const double M0 = q * Lm * Lm;
    if (r <= 4) {
        t.Msup = static_cast<float>(-M0 / 12);
        t.Mcamp = static_cast<float>(M0 / 24);
    } else if (r < 10) {
        t.Msup = static_cast<float>(-(M0 / 12) * (10 - r) / 6);
        t.Mcamp = static_cast<float>(M0 / 24 + (r - 4) * (M0 / 12) / 6);
    } else {
        t.Msup = 0;
        t.Mcamp = static_cast<float>(M0 / 8);
    }
    return t;
}

TSollecitazioniTavolato CalcolaSollecitazioniTavolato(const Tpdl_DatiInput_ProgTCont& in)
{
    return SollecitazioniTavola(CaricoTavolato(in), in.Solaio.Interasse(), in.Solaio.LarghezzaTravetto());
}

} // namespace pendrel
