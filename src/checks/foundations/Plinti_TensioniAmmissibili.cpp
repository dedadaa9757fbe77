// Plinths under the allowable-stress method.
#include "checks/foundations/Plinti_TensioniAmmissibili.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "checks/generation/Plinti_StruttureDati.h"

namespace checks {

TProgettoFlessione ProgettoFlessionePlinto(const TDatiCalcoloPlinto& d, double H, double B, double Md,
                                           uint8_t& codice, double asse)
{
    if (d.metodo == 0) {
        TProgettoFlessione r = ProgettoFlessioneSezioneRettangolareSLU(d.normativa, d.fcd, d.fyd, asse, H, B, 1, Md, codice,
                                                                       d.Es, d.taglio.fck);
        if (d.progCampoElastico)
            ProgettoFlessioneCampoElastico(d.normativa, d.fcd, d.fyd, d.Es, d.taglio.fck, asse, H, B, Md,
                                           r);
        return r;
    }
    if (!(d.sigmaAmmCls > 0) || !(d.sigmaAmmFe > 0)) {
        // No allowable stress, no design: the section is not passed.
        TProgettoFlessione r;
        r.esito = false;
        r.stato = -1;
        if (codice == 0)
            codice = 12;
        return r;
    }
    const int n = static_cast<int>(std::lround(d.omo > 0 ? d.omo : 15));
    return ProgettoFlessioneSezioneRettangolareTA(n, d.sigmaAmmCls, d.sigmaAmmFe, asse, H, B, std::fabs(Md), codice);
}

namespace {

struct TStatoCapoTA {
    double sigmaC = 0, sigmaS = 0, cs = 0;
};

// The stresses of the one-pile section with As a face, the bars' axis the
// cover and half a bar inside it; a stress of 0 counts
// as a vanishing one, so that the ratio stays finite.
TStatoCapoTA StatoCapoUnPaloTA(const TDatiCalcoloPlinto& d, int lato, double N, double M, double& As)
{
    TStatoCapoTA s;
    const int n = static_cast<int>(std::lround(d.omo > 0 ? d.omo : 15));
    const TVerificaTA v = VerificaPressoflessioneRettangolareTA(lato, lato, n, N, M, d.Rbk,
                                                                 lato - AltezzaUtilePlinto(d, lato, false),
                                                                 d.sigmaAmmFe, As);
    s.sigmaC = v.sigmaC != 0 ? v.sigmaC : 1.0e-10;
    s.sigmaS = v.sigmaS != 0 ? v.sigmaS : 1.0e-10;
    s.cs = std::min(d.sigmaAmmCls / std::fabs(s.sigmaC), std::fabs(d.sigmaAmmFe / s.sigmaS));
    return s;
}

} // namespace

void VerificaCapoUnPaloTA(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    auto& c = r.capoUnPalo;
    c = TCapoUnPalo{};
    const int lato = static_cast<int>(std::lround(2 * (d.geometria.Rp + d.geometria.R)));
    if (lato <= 2 * d.cop || !(d.sigmaAmmCls > 0) || !(d.sigmaAmmFe > 0))
        return;
    c.Lato = lato;
    struct TComb {
        double N, M;  // daN, daN·m
    };
    std::vector<TComb> comb;
    for (const int f : {FamSluA1, FamSluA2}) {
        const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
        if (!fam.eseguita || !FamigliaStrutturalePlinto(d.normativa, f))
            continue;
        for (std::size_t i = 1; i < fam.caricoPali.size(); ++i) {
            if (fam.caricoPali[i].size() < 2)
                continue;
            TPuntoXY m{};
            if (i < fam.momentiPali.size() && fam.momentiPali[i].size() >= 2)
                m = fam.momentiPali[i][1];
            comb.push_back({fam.caricoPali[i][1], std::fabs(m.y) > std::fabs(m.x) ? m.y : m.x});
        }
    }
    if (comb.empty())
        return;
    c.eseguita = true;
    // Two bars of 16 mm a face to start with; one bar more while a stress
    // exceeds its allowable value, up to 6 % of the section on the two faces.
    const double barra = AreaBarre(1, 16);
    const double Ac = static_cast<double>(lato) * lato, Amax = 0.03 * Ac;
    double A = 2 * barra;
    for (const TComb& k : comb) {
        for (;;) {
            double As = A;
            const TStatoCapoTA s = StatoCapoUnPaloTA(d, lato, k.N, k.M, As);
            A = std::max(A, As);
            if (!(std::fabs(s.sigmaS) > d.sigmaAmmFe || std::fabs(s.sigmaC) > d.sigmaAmmCls) || A + barra > Amax)
                break;
            A += barra;
        }
    }
    // The least ratio of the steel laid over every combination.
    c.cs = 1e10;
    for (const TComb& k : comb) {
        double As = A;
        const TStatoCapoTA s = StatoCapoUnPaloTA(d, lato, k.N, k.M, As);
        if (s.cs < c.cs) {
            c.cs = s.cs;
            c.Nmax1 = k.N;
            c.M = 100 * k.M;
            c.sigmaC = s.sigmaC;
            c.sigmaS = s.sigmaS;
        }
    }
    c.AfPlinto1 = A;
    int n = 2;
    double Ab = A + 0.005;
    c.DiamPlinto1 = DimensionaBarrePerArea(n, Ab, d.diamMaxArm, d.diamMinArm);
    c.NPlinto1 = n;
    const double Aeff = c.DiamPlinto1 > 0 ? AreaBarre(c.NPlinto1, c.DiamPlinto1) : 0.0;
    if (c.DiamPlinto1 <= 0 || lato < 2.0 * c.NPlinto1 * c.DiamPlinto1 / 10 || 2 * Aeff > 0.06 * Ac) {
        if (r.CodeErrorSlu == 0)
            r.CodeErrorSlu = 53;
        if (r.messaggio.empty())
            r.messaggio = IdentificaErrorePlinto(53);
    }
    if (!(c.cs >= 1) && d.geometria.tipo != 13) {
        r.CodeErrorFlessione = 145;
        if (r.messaggio.empty())
            r.messaggio = IdentificaErrorePlinto(145);
    }
}

double FattoreGlobalePortanzaTA(vantor::TNormativa normativa)
{
    return normativa == vantor::TNormativa::Norm0 ? 2.0 : 3.0;
}

TPortanzaPlintoTA VerificaPortanzaPlintoTA(const TFlagPortanza& flag, const TarrayColStra& colonna,
                                           const TDatiPortanzaPlinto& base, const TRisFamigliaPlinto& famiglia,
                                           vantor::TNormativa normativa)
{
    TPortanzaPlintoTA r;
    r.gammaR = FattoreGlobalePortanzaTA(normativa);
    // The limit load on unit factors; the global factor is applied here.
    const TTabellaFattoriR fattori(81, 1.0f);
    TFlagPortanza f = flag;
    f.FondazioneMista2018 = false;  // the global factor replaces the partial ones
    f.soloApproccio2 = false;
    bool primo = true;
    for (std::size_t i = 1; famiglia.eseguita && i < famiglia.base.size(); ++i) {
        const TRisultanteBase& b = famiglia.base[i];
        if (!(b.N > 0))
            continue;
        TDatiPortanzaPlinto dp = base;
        dp.drenata = true;
        dp.tipoAnalisi = 1;
        dp.ex = b.ex;
        dp.ey = b.ey;
        dp.N = b.N;
        dp.theta = 0;
        dp.R = 0;
        const double T = std::hypot(std::isfinite(b.Tx) ? b.Tx : 0.0, std::isfinite(b.Ty) ? b.Ty : 0.0);
        if (T > 0) {
            dp.theta = std::atan(T / b.N) * 180.0 / std::numbers::pi;
            dp.R = std::hypot(b.N, T);
        }
        TEff_Inerziale_Cinem_In sismici;
        TRisPortanzaPlinto rp;
        CalcolaPortanzaPlinto(f, sismici, &colonna, dp, fattori, 0, true, rp);
        const double amm = rp.caricoLimite / r.gammaR;
        double cs = std::round(100 * amm / b.N) / 100;
        if (rp.risultato != 0 && rp.risultato != Codice(TEsitoGeotecnico::PortanzaInsufficiente))
            cs = 0;  // a capacity that could not be formed
        if (primo || cs < r.cs || std::isnan(cs)) {
            r.eseguita = true;
            r.N = b.N;
            r.caricoLimite = rp.caricoLimite;
            r.caricoAmmissibile = amm;
            r.cs = cs;
            r.dettaglio = rp;
            primo = false;
        }
    }
    if (!r.eseguita)
        return r;
    // A capacity that could not be formed is not a passed check.
    const bool fallita = r.dettaglio.risultato != 0 && r.dettaglio.risultato != Codice(TEsitoGeotecnico::PortanzaInsufficiente);
    if (normativa == vantor::TNormativa::Norm1 && (fallita || !(r.cs >= 1)))
        r.codice = 138;
    else if (normativa == vantor::TNormativa::Norm0 && (fallita || !(r.cs >= 2)))
        r.codice = 134;
    return r;
}

} // namespace checks
