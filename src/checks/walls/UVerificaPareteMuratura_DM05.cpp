// Masonry pier to the older rules: in-plane bending and sliding at both end
// sections and, with the preference, the check of each end under the
// vertical and lateral loads of the combination 1.4 G + 1.5 Q.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteMuratura_Interno.h"
#include "checks/walls/UVerificheMuratura.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

namespace {

using namespace murint;

constexpr std::size_t Dm05PfN = 1, Dm05PfM = 9, Dm05PfMrd = 13, Dm05PfRapp = 17;
constexpr std::size_t Dm05TsRapp = 21;

struct TVerificaDM05 {
    const TDatiMaschio& d;
    uint8_t* b;

    void AggiornaPressoflessione(std::size_t r, double M, double N)
    {
        double Mu = 0, coeff = 0;
        uint8_t cod = 0;
        VerificaPressoflessioneMaschioMuratura(0.85, M, N, d.Mat.fk / d.Mat.GammaM, d.t, d.L, Mu, coeff, cod);
        if (!RapportoDaSostituireMur(LeggiSingleMur(b, r + Dm05PfRapp), coeff))
            return;
        b[r] = cod;
        ScriviSingleMur(b, r + Dm05PfN, N);
        ScriviSingleMur(b, r + Dm05PfM, M);
        ScriviSingleMur(b, r + Dm05PfMrd, Mu);
        ScriviSingleMur(b, r + Dm05PfRapp, coeff);
    }

    void AggiornaTaglioScorrimento(std::size_t r, double V, double M, double N)
    {
        double fraz = 0, Vr = 0, coeff = 0;
        uint8_t cod = 0;
        VerificaTaglioScorrimentoMuratura(d.Mat.GammaM, d.Mat.fvk0, V, N, M, d.L, d.t, fraz, Vr, coeff, cod);
        if (!RapportoDaSostituireMur(LeggiSingleMur(b, r + Dm05TsRapp), coeff))
            return;
        b[r] = cod;
        const double v[6] = {N, M, V, fraz, Vr, coeff};
        for (std::size_t k = 0; k < 6; ++k)
            ScriviSingleMur(b, r + 1 + 4 * k, v[k]);
    }

    void VerificaSezione(std::size_t pf, std::size_t ts, const std::vector<std::vector<double>>& s)
    {
        const auto& r1 = s.at(1);
        const auto& r2 = s.at(2);
        const double M = std::max(std::fabs(r1.at(5)), std::fabs(r2.at(5)));
        const double V = std::max(std::fabs(r1.at(1)), std::fabs(r2.at(1)));
        ScriviSingleMur(b, pf + Dm05PfRapp, MassimoSingleMur);
        AggiornaPressoflessione(pf, M, r1.at(3));
        AggiornaPressoflessione(pf, M, r2.at(3));
        ScriviSingleMur(b, ts + Dm05TsRapp, MassimoSingleMur);
        AggiornaTaglioScorrimento(ts, V, M, r1.at(3));
        AggiornaTaglioScorrimento(ts, V, M, r2.at(3));
    }

    // `azioni`: per load condition of the edge its axial force (0), shear (1),
    // axial force again (2: the routine asks it to be non-zero),
    // out-of-plane moment (3, the eccentricity across the thickness) and
    // in-plane moment (4).
    void VerificaLaterale(std::size_t r, const std::array<double, 5>& G, const std::array<double, 5>& Q, double lambda)
    {
        const double c0 = 1.4 * G[0] + 1.5 * Q[0];
        const double c2 = 1.4 * G[2] + 1.5 * Q[2];
        const double c3 = 1.4 * G[3] + 1.5 * Q[3];
        double phi = 0, Nr = 0, coeff = 0;
        uint8_t cod = 0;
        VerificaSchiacciamentoMuratura(d.Mat.fk / d.Mat.GammaM, c2, c3, c0, lambda, d.t, d.L, phi, Nr, coeff, cod);
        b[r] = cod;
        const double v[6] = {c0, c2, c3, phi, Nr, coeff};
        for (std::size_t k = 0; k < 6; ++k)
            ScriviSingleMur(b, r + 1 + 4 * k, v[k]);
    }
};

std::array<double, 5> ValoriBordoDM05(const TSollCondizioneMaschio& s, std::size_t sezione)
{
    const auto& v = s[sezione];
    return {v[3], v[1], v[3], v[4], v[5]};
}

} // namespace

bool VerificaMaschioMuraturaDM05(const TContestoPareti& c, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                                 uint8_t InviluppoBase, int maschio, uint8_t* blocco, float L)
{
    uint8_t* b = blocco;
    const TDatiMaschio d = DatiMaschio(c, parete, w, L);
    if (const uint8_t cod = ControllaDatiMaschio(d, parete, w, maschio); cod != 0) {
        std::memset(b, 0, MurDM05::Pezzo);
        b[MurDM05::PF1] = b[MurDM05::PF0] = cod;
        return checkdata::EsitoVerificaMuraturaCodici(b);
    }
    const auto& pref = c.Preferenze->Slu.PareteMur;
    TVerificaDM05 v{d, b};
    TMatriceSollMaschio m;
    SollecitazioniAmplificate(c, d, maschio, InviluppoBase, false, false, m);
    bool riscritti = true, lateraliScritti = false;
    if (d.Valutazione) {
        for (std::size_t r : {MurDM05::PF1, MurDM05::PF0})
            ScriviSingleMur(b, r + Dm05PfRapp, MassimoSingleMur);
        for (std::size_t r : {MurDM05::TS1, MurDM05::TS0})
            ScriviSingleMur(b, r + Dm05TsRapp, MassimoSingleMur);
        const std::size_t n = m.at(0).size();
        for (std::size_t i = 1; i < n; ++i) {
            const auto& s0 = m.at(0).at(i);
            const auto& s1 = m.at(1).at(i);
            v.AggiornaPressoflessione(MurDM05::PF1, s1.at(5), s1.at(3));
            v.AggiornaPressoflessione(MurDM05::PF0, s0.at(5), s0.at(3));
            v.AggiornaTaglioScorrimento(MurDM05::TS1, s1.at(1), s1.at(5), s1.at(3));
            v.AggiornaTaglioScorrimento(MurDM05::TS0, s0.at(1), s0.at(5), s0.at(3));
        }
        riscritti = n > 1;
        b[MurDM05::CodSnellezza] = 0;
        b[MurDM05::CL1] = b[MurDM05::CL0] = 0;
    } else {
        double rho = 1, lambda = 0;
        uint8_t cs = 0;
        VerificaSnellezzaMuratura(false, d.L, d.t, d.h, rho, lambda, cs);
        if (!pref.VerSnell)
            cs = 0;
        ScriviSingleMur(b, MurDM05::Rho, rho);
        ScriviSingleMur(b, MurDM05::Lambda, lambda);
        b[MurDM05::CodSnellezza] = cs;
        v.VerificaSezione(MurDM05::PF0, MurDM05::TS0, m.at(0));
        v.VerificaSezione(MurDM05::PF1, MurDM05::TS1, m.at(1));
        if (pref.VerEC6) {
            const auto& dg = c.Modello->DatiGenModello;
            const int posG = dg.getPosAzione(1), posG2 = dg.getPosAzione(14), posQ = dg.getPosAzione(2);
            auto condizione = [&](int pos) {
                return pos > 0 ? c.Sollecitazioni->SollecitazioniCondizione(maschio, pos, InviluppoBase)
                               : TSollCondizioneMaschio{};
            };
            const auto G = condizione(posG), G2 = condizione(posG2), Q = condizione(posQ);
            for (std::size_t s = 0; s < 2; ++s) {
                auto g = ValoriBordoDM05(G, s);
                const auto g2 = ValoriBordoDM05(G2, s);
                for (std::size_t k = 0; k < 5; ++k)
                    g[k] += g2[k]; // the non-structural permanent loads are permanent too
                v.VerificaLaterale(s == 0 ? MurDM05::CL0 : MurDM05::CL1, g, ValoriBordoDM05(Q, s), lambda);
            }
            lateraliScritti = true;
        } else {
            std::memset(b + MurDM05::CL1, 0, 25);
            std::memset(b + MurDM05::CL0, 0, 25);
        }
    }
    const bool esito = checkdata::EsitoVerificaMuraturaCodici(b);
    // Only what this run wrote goes to daN·m.
    if (riscritti)
        for (std::size_t r : {MurDM05::PF1, MurDM05::PF0}) {
            InMetriMur(b, r + Dm05PfM);
            InMetriMur(b, r + Dm05PfMrd);
            // The sliding section's moment, in the same unit.
            InMetriMur(b, (r == MurDM05::PF1 ? MurDM05::TS1 : MurDM05::TS0) + 5);
        }
    if (lateraliScritti)
        for (std::size_t r : {MurDM05::CL1, MurDM05::CL0})
            InMetriMur(b, r + 9);
    return esito;
}

} // namespace checks
