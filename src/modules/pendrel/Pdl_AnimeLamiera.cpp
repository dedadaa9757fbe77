/*
 * Works out what the webs of a deck sheet can carry in shear and over a support, and turns actions
 * into demand-to-capacity ratios. AnimeLamiera reads the web geometry from the floor record, the
 * resistance functions take it with the steel's values, and VerificaAppoggioLamiera chains bearing
 * length, resistance and interaction ratio for each combination, keeping the worst. The functions
 * share no state. Unusable geometry gives a resistance of 0, and a demand on it the ratio 1e30, so
 * it shows as a failed check.
 */
#include "modules/pendrel/Pdl_AnimeLamiera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "platform/vantor/CoefficientiAcciaio.h"

namespace pendrel {

namespace {

// A finite 1e30 stands for no capacity, so that sums and minima of ratios still work on it.
constexpr double Infinito = 1e30;

// A demand against its capacity; no demand is no use of it.
double Quota(double domanda, double capacita)
{
    domanda = std::abs(domanda);
    if (!(domanda > 0))
        return 0;
    return capacita > 0 ? domanda / capacita : Infinito;
}

} // namespace

double GammaM0Acciaio(int normativa)
{
    return vantor::CoefficientiAcciaio(vantor::NormativaDaIntero(normativa)).M0;
}

double TensioneAmmissibileAcciaio(double fyk)
{
    struct TGrado {
        double fy, amm;
    };
    // Half a unit of tolerance picks the table row: 275.3 takes 190, while 250 matches none and
    // gets 250 / 1.5 = 166.7.
    for (const TGrado g : {TGrado{235, 160}, TGrado{275, 190}, TGrado{355, 240}})
        if (std::abs(fyk - g.fy) < 0.5)
            return g.amm;
    return fyk / 1.5;
}

TResistenzaAcciaioLamiera ResistenzaAcciaioLamiera(const TPDL_DatiGen& g, double fyk)
{
    TResistenzaAcciaioLamiera r;
    if (g.TensioniAmmissibili()) {
        r.Ammissibili = true;
        r.fd = TensioneAmmissibileAcciaio(fyk);
        // Dividing fyk by this factor gives the allowable stress back: 235 / 160 = 1.47, and 235 /
        // 1.47 = 160.
        r.Gamma = r.fd > 0 ? fyk / r.fd : 1.5;
        return r;
    }
    r.Gamma = GammaM0Acciaio(g.Normativa());
    r.fd = fyk / r.Gamma;
    return r;
}

TAnimeLamiera AnimeLamiera(const TGRUFO_Solaio& s)
{
    TAnimeLamiera a;
    const auto g = GeometriaNervaturaPerTipo(s);
    a.t = g.SpessoreLamiera;
    a.hw = g.AltezzaLamiera;
    a.sw = std::hypot(double(g.AltezzaLamiera), double(g.ProiezioneAnima));
    a.Phi = a.hw > 0 ? std::atan2(a.hw, std::abs(double(g.ProiezioneAnima))) * 180 / std::numbers::pi : 90;
    a.r = 10 * a.t;
    // The count is not rounded: a 1000 mm strip at a 150 mm pitch has 13.3 webs.
    a.NumAnime = g.Passo > 0 ? 2 * s.LarghezzaStriscia() / g.Passo : 0;
    return a;
}

TTaglioAnime TaglioAnimeLamiera(const TAnimeLamiera& a, double fyb, double E, double gammaM0)
{
    TTaglioAnime r;
    if (!a.Valide() || !(fyb > 0) || !(E > 0) || !(gammaM0 > 0))
        return r;
    r.LambdaW = 0.346 * a.sw / a.t * std::sqrt(fyb / E);
    // With λw 1.0 the strength is 0.48 fyb; with 2.0 it drops to 0.67 / 4 = 0.17 fyb.
    r.fbv = r.LambdaW <= 0.83 ? 0.58 * fyb : r.LambdaW < 1.40 ? 0.48 * fyb / r.LambdaW
                                                               : 0.67 * fyb / (r.LambdaW * r.LambdaW);
    r.VbRd = a.NumAnime * a.sw * a.t * r.fbv / gammaM0 / 10; // N → daN
    return r;
}

bool AnimeNelCampoDiValidita(const TAnimeLamiera& a)
{
    if (!a.Valide())
        return false;
    const double sinPhi = std::sin(a.Phi * std::numbers::pi / 180);
    // A hair of tolerance: r = 10 t is the limit itself.
    return a.r / a.t <= 10 + 1e-9 && a.hw / a.t <= 200 * sinPhi && a.Phi >= 45 && a.Phi <= 90 + 1e-9;
}

double LunghezzaAppoggioEfficace(bool categoria1, double betaV, double ss)
{
    if (categoria1)
        return 10;
    if (betaV <= 0.2)
        return ss;
    if (betaV >= 0.3)
        return 10;
    // A 60 mm bearing at βV 0.25 counts as 60 − 50 × 0.5 = 35 mm.
    return ss + (10 - ss) * (betaV - 0.2) / 0.1;
}

double ResistenzaLocaleAnime(const TAnimeLamiera& a, double fyb, double E, double gammaM1, bool categoria1, double la)
{
    if (!AnimeNelCampoDiValidita(a) || !(fyb > 0) || !(E > 0) || !(gammaM1 > 0) || !(la > 0))
        return 0;
    const double alfa = categoria1 ? 0.075 : 0.15;
    const double perAnima = alfa * a.t * a.t * std::sqrt(fyb * E) * (1 - 0.1 * std::sqrt(a.r / a.t)) *
                            (0.5 + std::sqrt(0.02 * la / a.t)) * (2.4 + std::pow(a.Phi / 90, 2)) / gammaM1;
    return a.NumAnime * perAnima / 10; // N → daN
}

double RapportoFlessioneTaglio(double N, double NRd, double M, double MRd, double V, double VwRd)
{
    const double v = Quota(V, VwRd);
    if (v >= Infinito)
        return Infinito;
    double r = Quota(N, NRd) + Quota(M, MRd);
    // At V/VwRd = 0.8 the shear adds 0.6² = 0.36 to the bending ratio.
    if (v > 0.5)
        r += (2 * v - 1) * (2 * v - 1);
    return std::min(Infinito, std::max(r, v));
}

double RapportoFlessioneReazione(double M, double McRd, double F, double RwRd)
{
    const double m = Quota(M, McRd), f = Quota(F, RwRd);
    // Ratios of 0.8 and 0.7 pass one by one, yet together give 1.5 / 1.25 = 1.2.
    return std::min(Infinito, std::max({m, f, (m + f) / 1.25}));
}

float FattoreDaRapporto(double rapporto)
{
    return rapporto > 0 ? static_cast<float>(std::min(100.0, 1 / rapporto)) : 100.0f;
}

TVerificaAppoggio VerificaAppoggioLamiera(const TAnimeLamiera& a, double fyb, double E, double gammaM1, double MRdPos,
                                          double MRdNeg, bool estremo, double ss,
                                          const std::vector<TAzioniAppoggio>& azioni)
{
    TVerificaAppoggio r;
    r.Categoria1 = estremo;
    r.FuoriCampo = !AnimeNelCampoDiValidita(a);
    bool primo = true;
    for (const auto& c : azioni) {
        // Shears of 500 and −300 give v1 500, v2 300, βV 0.25 and, below, a reaction of 800.
        const double v1 = std::max(std::abs(c.Vprima), std::abs(c.Vdopo)),
                     v2 = std::min(std::abs(c.Vprima), std::abs(c.Vdopo));
        const double betaV = v1 + v2 > 0 ? (v1 - v2) / (v1 + v2) : 0;
        double la = LunghezzaAppoggioEfficace(estremo, betaV, ss);
        bool assunta = false;
        // A category 2 support with βV under 0.3 gets here when ss is 0; with a larger βV the 10
        // mm come from the clause itself and nothing is marked as assumed.
        if (!(la >= 10) && !(ss > 0)) {
            // No width given: the bearing the clause takes where it counts none.
            la = 10;
            assunta = true;
        }
        const double F = std::abs(c.Vdopo - c.Vprima);
        const double Rw = ResistenzaLocaleAnime(a, fyb, E, gammaM1, estremo, la);
        const double x = RapportoFlessioneReazione(c.M, c.M < 0 ? MRdNeg : MRdPos, F, Rw);
        // The first combination is stored whatever its ratio, so the result carries la and RwRd
        // even when the actions are null.
        if (primo || x > r.Rapporto) {
            r.F = F;
            r.M = c.M;
            r.BetaV = betaV;
            r.la = la;
            r.RwRd = Rw;
            r.Rapporto = x;
            r.LarghezzaAssunta = assunta;
        }
        primo = false;
        r.Fatta = true;
    }
    return r;
}

bool NodoDiAppoggio(Tpdl_VincE v)
{
    return v == Tpdl_VincE::VE_Cerniera || v == Tpdl_VincE::VE_Incastro || v == Tpdl_VincE::VE_Puntello ||
           v == Tpdl_VincE::VE_Molle || v == Tpdl_VincE::VE_SoloVerticale;
}

} // namespace pendrel
