// One RC beam span laid by the beam line's bar generator for the span's
// design: the counts the design asked for at its check sections go in, the
// counts the laid bars give there come back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checks/bars/UFerriTravata_Campata.h"

namespace checks {

namespace {

// Turns one span into the input of the general beam bar generator, as a beam of a single span, and
// writes the generated counts over the requested ones. Data is checked first, then the span's
// sizes are multiplied by ten and rounded, and every per-span list gets one entry. The counts in
// `p` change only after the generator has succeeded and its result has the right shape, so each
// failure returns false with them as they were.
constexpr std::size_t SezioniElementoUft = 9;

bool ConteggiValidiUft(const std::vector<std::vector<int>>& m, std::size_t ne)
{
    if (m.size() != ne)
        return false;
    for (const auto& r : m)
        if (r.size() != SezioniElementoUft)
            return false;
    return true;
}

} // namespace

bool RicavaFerriSezioniDaTravata(TPosaFerriCampata& p, std::string& Errore)
{
    Errore.clear();
    const std::size_t ne = p.Tratti.size();
    if (ne == 0 || ne > 255) {
        Errore = "campata senza elementi da armare";
        return false;
    }
    // The copy loops below index by element and section without bounds checks, so the shape must
    // be proved here.
    if (!ConteggiValidiUft(p.Inf, ne) || !ConteggiValidiUft(p.Sup, ne)) {
        Errore = "sezioni della campata non corrispondenti ai suoi elementi (nove per elemento)";
        return false;
    }
    // Written as !(l > 0) so that NaN is refused along with zero and negatives; infinity needs the
    // second test.
    for (float l : p.Tratti)
        if (!(l > 0) || !std::isfinite(l)) {
            Errore = "elemento della campata senza lunghezza";
            return false;
        }
    if (!(p.H > 2 * p.Copriferro) || !(p.B > 0) || !(p.Copriferro > 0)) {
        Errore = "sezione della campata senza altezza utile";
        return false;
    }
    if (p.Diametro == 0) {
        Errore = "barre della campata senza diametro";
        return false;
    }
    TDatiFerriTravata d;
    d.NumCampate = 1;
    // As the beam line lays the drawings' bars (FerriTravataPerStazioni):
    // without a number of diameters the bond rule of the materials holds.
    const bool perDiametri = p.NumDiametri > 0;
    // Clamped to fit the byte: 300 becomes 255, and a negative becomes 0, which goes with the bond
    // rule.
    d.NumDiamAncoraggio = static_cast<uint8_t>(std::clamp(p.NumDiametri, 0, 255));
    d.RegoleEurocodice = !perDiametri;
    d.ClasseDuttilita = p.ClasseDuttilita;
    // A given 1200 becomes 12000; zero or less takes 11400, already in the scaled unit.
    d.LunghezzaMassima = p.LunghezzaCommerciale > 0 ? 10.0f * p.LunghezzaCommerciale : 11400.0f;
    d.SenzaFerriSagomati = true;
    // One span has two supports, start then end; a negative width counts as 0.
    d.LargAppoggi = {std::round(10.0f * std::max(p.AppoggioInizio, 0.0f)),
                     std::round(10.0f * std::max(p.AppoggioFine, 0.0f))};
    d.NumAsteCampate = {static_cast<int32_t>(ne)};
    d.AngoliSezione = {0};
    d.FykCampate = {p.fyk};
    d.FckCampate = {p.fck};
    d.FctkCampate = {p.fctk};
    d.GammaCCampate = {p.GammaC};
    d.GammaSCampate = {p.GammaS};
    d.Norma = p.Norma;
    d.DiamFerriCampate = {static_cast<float>(p.Diametro)};
    d.CampatePrefabbricate = {p.Prefabbricata};
    d.Sezioni.Dimensioni = {{std::round(10.0f * p.B), std::round(10.0f * p.H), std::round(10.0f * p.Copriferro)}};
    d.Sezioni.Forme = {u'R'};
    d.Sezioni.Materiali = {u'C'};
    // Index of the last section, not a count: nine sections run from 0 to 8.
    d.UltimaSezioneAste = {std::vector<int32_t>(ne, static_cast<int32_t>(SezioniElementoUft - 1))};
    TVettS incl(ne, 0.0f), lung(ne, 0.0f);
    for (std::size_t e = 0; e < ne; ++e) {
        lung[e] = std::round(10.0f * p.Tratti[e]);
        // A slope is optional: without one per element, or when not finite or 1.5 and over in
        // size, the element stays level at 0.
        if (p.Pendenze.size() == ne && std::isfinite(p.Pendenze[e]) && std::fabs(p.Pendenze[e]) < 1.5f)
            incl[e] = p.Pendenze[e];
    }
    d.InclAste = {incl};
    d.LungAste = {lung};
    TMatI inf(ne), sup(ne);
    for (std::size_t e = 0; e < ne; ++e) {
        inf[e].assign(p.Inf[e].begin(), p.Inf[e].end());
        sup[e].assign(p.Sup[e].begin(), p.Sup[e].end());
    }
    d.NumFerriInfSezioni = {inf};
    d.NumFerriSupSezioni = {sup};
    TFerroCampata F;
    TDatiFusioneFerri D;
    TFerriOtt inclinati;
    TMatI ri, rs;
    if (!GeneraFerriTravata(d, F, D, inclinati, ri, rs, Errore))
        return false;
    if (!ConteggiValidiUft(std::vector<std::vector<int>>(ri.begin(), ri.end()), ne) ||
        !ConteggiValidiUft(std::vector<std::vector<int>>(rs.begin(), rs.end()), ne)) {
        Errore = "la posa non ha dato le barre di ogni sezione";
        return false;
    }
    // Overwrites the request in place, so a second call would start from the laid counts.
    for (std::size_t e = 0; e < ne; ++e)
        for (std::size_t k = 0; k < SezioniElementoUft; ++k) {
            p.Inf[e][k] = ri[e][k];
            p.Sup[e][k] = rs[e][k];
        }
    return true;
}

} // namespace checks
