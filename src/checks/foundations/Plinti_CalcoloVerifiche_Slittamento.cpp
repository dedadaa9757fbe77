// Sliding of direct footings on their base.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

namespace checks {

void VerificaSlittamentoPlinto(const TDatiSlittamentoPlinto& d, const TFattoriParzialiGeo& f,
                               TRisSlittPlintoDir& breve, TRisSlittPlintoDir& lungo)
{
    breve.TaglioMax = breve.Nmaxslitt = breve.Frd = breve.CoeffSicSlitt = 0;
    lungo.TaglioMax = lungo.Nmaxslitt = lungo.Frd = lungo.CoeffSicSlitt = 0;
    double minimo[2] = {1e20, 1e20};
    const bool entrambi = d.breve && d.lungo;
    for (int passo = 1; passo <= 2; ++passo) {
        const double V = passo == 1 ? d.V : d.VA2, N = passo == 1 ? d.N : d.NA2;
        const double ex = passo == 1 ? d.ex : d.exA2, ey = passo == 1 ? d.ey : d.eyA2;
        for (int termine = 0; termine < 2; ++termine) {
            const bool drenato = entrambi ? termine == 1 : d.drenata;
            const double fi = entrambi && termine == 0 ? 0.0 : d.fi;
            double cu = d.cu;
            // Resistance factor of sliding; under the 2018 code as under the
            // 2008 one (R3 in approach 2): without it the 2018 check would
            // take the characteristic resistance.
            double gR = 1;
            const int app = f.Approccio;
            if (d.normativa == vantor::TNormativa::Eurocodici && app >= 1 && app <= 3)
                gR = f.GammaRScorrimento[app - 1];
            else if (d.normativa == vantor::TNormativa::DM2008 || d.normativa == vantor::TNormativa::DM2018) {
                if (app == 1)
                    gR = f.GammaRScorrimento[passo == 1 ? 0 : 1];
                else if (app == 2)
                    gR = f.GammaRScorrimento[2];
            }
            if (!(gR > 0))
                gR = 1;
            // The soil factors of the pass: the A2 actions go with the M2 set
            // (EN 1997-1 DA1 combination 2 and DA3; NTC 2008 and 2018
            // Tab. 6.2.II, approach 1 combination 2: γφ' 1.25, γcu 1.4).
            // The M2 set was left out under the Eurocodes and the 2018 code,
            // so the A2 pass took the characteristic strength.
            const bool codiceM =
                d.normativa == vantor::TNormativa::Eurocodici || d.normativa == vantor::TNormativa::DM2008 ||
                d.normativa == vantor::TNormativa::DM2018;
            double gFi = 1, gC = 1, gCu = 1;
            if (d.normativa == vantor::TNormativa::Norm2) {
                gFi = 1.25;
                gC = 1.25;
                gCu = 1.4;
            } else if (codiceM && (app == 1 || app == 3)) {
                const TFattoriTerreno& m = passo == 1 ? f.M1 : f.M2;
                gFi = m.GammaTanFi;
                gC = m.GammaCoesione;
                gCu = m.GammaCu;
            }
            double fid = fi;
            if (d.metodo == 0 && passo == 2 && (d.normativa == vantor::TNormativa::Norm2 || codiceM) && gFi > 0 &&
                gC > 0 && gCu > 0) {
                cu /= gCu;
                fid = std::atan(std::tan(fi * std::numbers::pi / 180) / gFi) * 180 / std::numbers::pi;
            }
            // δ = 2/3 φ'd, the value of EN 1997-1 6.5.3(10) for a smooth
            // precast base; a base cast on the soil may take δ = φ'd, so the
            // lower one errs on the safe side.
            const double delta = 2.0 / 3.0 * fid * std::numbers::pi / 180;
            // Effective contact area of an eccentric load: B' = B − 2·e.
            const double A = std::max(d.B - 2 * std::fabs(ex), 0.0) * std::max(d.L - 2 * std::fabs(ey), 0.0);
            // Drained: friction only, Rd = V'·tan δ / γR (EN 1997-1 6.5.3(8),
            // eq. 6.3); 6.5.3(10) neglects the effective cohesion c' there.
            const double Frd = (drenato || cu == 0) ? std::tan(delta) * N / gR : A * cu / gR;
            TRisSlittPlintoDir& r = termine == 0 ? breve : lungo;
            // A pass without sliding force is kept only while no pass with a
            // force has been found: an empty A2 set must not hide the main one.
            if ((V == 0 && minimo[termine] == 1e20) || (V != 0 && Frd / V < minimo[termine])) {
                r.TaglioMax = static_cast<float>(V);
                r.Nmaxslitt = static_cast<float>(N);
                r.Frd = static_cast<float>(Frd);
                if (V == 0)
                    r.CoeffSicSlitt = 100;
                else {
                    r.CoeffSicSlitt = static_cast<float>(Frd / V);
                    minimo[termine] = Frd / V;
                }
            }
        }
    }
}

TFattoriParzialiGeo FattoriScorrimentoPlinto(const std::array<std::array<float, 4>, 9>& gruppi,
                                             vantor::TNormativa normativa, bool soloApproccio2)
{
    TFattoriParzialiGeo f;
    const auto terreno = [](const std::array<float, 4>& g) { return TFattoriTerreno{g[0], g[1], g[2], 1, g[3]}; };
    f.M1 = terreno(gruppi[0]);
    f.M2 = terreno(gruppi[1]);
    for (std::size_t k = 0; k < 3; ++k) {
        f.GammaRPortanza[k] = gruppi[2 + k][0];
        f.GammaRScorrimento[k] = gruppi[2 + k][1];
    }
    if (normativa == vantor::TNormativa::Eurocodici)
        f.Approccio = 1;
    else if (normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018)
        f.Approccio = soloApproccio2 ? 2 : 1;
    return f;
}

TFattoriParzialiGeo FattoriScorrimentoSismici(const TFattoriParzialiGeo& statici)
{
    // Approach 2 leaves the soil at M1 (the A2 pass of a seismic row is
    // empty); its factor is that of Tab. 7.11.II.
    TFattoriParzialiGeo f = statici;
    f.Approccio = 2;
    f.GammaRScorrimento[2] = static_cast<float>(GammaRSismicoScorrimento);
    return f;
}

void EsitoSlittamentoPlinto(TRisSlittPlintoDir& breve, TRisSlittPlintoDir& lungo)
{
    breve.Esito = lungo.Esito = true;
    if (breve.CoeffSicSlitt > 1 && lungo.CoeffSicSlitt > 1)
        return;
    if (breve.CoeffSicSlitt <= 1 && breve.Eseguita) {
        breve.Esito = false;
        breve.CodError = CodicePlinto::SlittamentoBreve;
    }
    if (lungo.CoeffSicSlitt <= 1) {
        lungo.Esito = false;
        lungo.CodError = CodicePlinto::SlittamentoLungo;
    }
}

} // namespace checks
