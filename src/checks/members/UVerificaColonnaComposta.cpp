#include "checks/members/UVerificaColonnaComposta.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <cstdio>
#include <cstring>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

constexpr double SentinellaComp = 100000.0;
constexpr double AlfaCurvaComp = 0.49; // buckling curve c of the encased sections

double RapportoComp(double capacita, double domanda)
{
    if (!(std::fabs(domanda) > 0))
        return SentinellaComp;
    return std::min(SentinellaComp, std::fabs(capacita / domanda));
}

double ChiCurvaComp(double lambda, double alfa)
{
    if (lambda <= 0.2)
        return 1.0;
    const double phi = 0.5 * (1.0 + alfa * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

struct TBarreAsseComp {
    double As = 0, W = 0, I = 0;   // area, Σ A|e|, Σ A e²
};

// Bars about one axis: `e` gives each bar's distance from the axis.
template <class F>
TBarreAsseComp BarreAsseComp(const std::vector<TBarraComposta>& b, F e, double entro = -1)
{
    TBarreAsseComp r;
    for (const auto& x : b) {
        const double a = std::numbers::pi * x.d * x.d / 4.0, d = std::fabs(e(x));
        if (entro >= 0 && !(d < entro))
            continue;
        r.As += a;
        r.W += a * d;
        r.I += a * d * d;
    }
    return r;
}

// The plastic neutral axis of pure bending about one axis (the closed forms
// of the plastic distribution for an encased I-profile): returns the polygon.
// `forte`: bending about the strong axis x; `k` the share of each bar the
// calculation counts (QuotaBarreInCalcoloComp), the concrete net of the
// whole bars.
TPoligonoComposto PoligonoAsseComp(const TSezioneComposta& s, bool forte, double NplRd, double Npm, double Ac,
                                   double fyd, double fsd, double fcd, double k)
{
    TPoligonoComposto p;
    p.NA = NplRd;
    p.NC = Npm;
    p.ND = Npm / 2;
    const auto eBar = [forte](const TBarraComposta& b) { return forte ? b.y : b.x; };
    const double bcA = forte ? s.bc : s.hc;   // concrete width parallel to the axis
    const double hcA = forte ? s.hc : s.bc;   // concrete depth across it
    const double Wpa = forte ? s.Wpax : s.Wpay;
    const auto tutte = BarreAsseComp(s.Barre, eBar);
    const double Wpc = bcA * hcA * hcA / 4.0 - Wpa - tutte.W;
    p.Mmax = Wpa * fyd + k * tutte.W * fsd + 0.5 * Wpc * fcd;
    // The bars inside the band ±hn change hn: a few rounds settle it.
    double hn = 0, Wpan = 0;
    TBarreAsseComp dentro;
    for (int giro = 0; giro < 20; ++giro) {
        const double nBar = Npm - dentro.As * (2 * k * fsd - fcd);
        const double ka = 2 * fyd - fcd;
        if (forte) {
            hn = nBar / (2 * bcA * fcd + 2 * s.tw * ka);
            Wpan = s.tw * hn * hn;
            if (hn > s.h / 2 - s.tf) {
                hn = (nBar + (s.b - s.tw) * (s.h - 2 * s.tf) * ka) / (2 * bcA * fcd + 2 * s.b * ka);
                Wpan = s.b * hn * hn - (s.b - s.tw) * std::pow(s.h / 2 - s.tf, 2);
                if (hn > s.h / 2) {
                    hn = (nBar - s.Aa * ka) / (2 * bcA * fcd);
                    Wpan = Wpa;
                }
            }
        } else {
            hn = nBar / (2 * bcA * fcd + 2 * s.h * ka);
            Wpan = s.h * hn * hn;
            if (hn > s.tw / 2) {
                hn = (nBar + s.tw * (2 * s.tf - s.h) * ka) / (2 * bcA * fcd + 4 * s.tf * ka);
                Wpan = 2 * s.tf * hn * hn + (s.h - 2 * s.tf) * s.tw * s.tw / 4.0;
                if (hn > s.b / 2) {
                    hn = (nBar - s.Aa * ka) / (2 * bcA * fcd);
                    Wpan = Wpa;
                }
            }
        }
        const auto nuove = BarreAsseComp(s.Barre, eBar, hn);
        if (nuove.As == dentro.As)
            break;
        dentro = nuove;
    }
    const double Wpcn = bcA * hn * hn - Wpan - dentro.W;
    const double Mn = Wpan * fyd + k * dentro.W * fsd + 0.5 * Wpcn * fcd;
    p.Mpl = p.Mmax - Mn;
    p.hn = hn;
    // E: the neutral axis midway between C's (at −hn) and the compressed
    // edge. Without it the line A–C under the curve also lowers μ at the
    // buckling factor, the imperfection's share the check takes off, and
    // overstates μ where the action lies below C and χ above it.
    const double yE = std::min(0.5 * (hn + hcA / 2), hcA / 2);
    double AaE = s.Aa, WaE = Wpa;   // the profile's plates in the band ±yE
    if (forte) {
        if (yE <= s.h / 2 - s.tf)
            AaE = 2 * s.tw * yE, WaE = s.tw * yE * yE;
        else if (yE <= s.h / 2)
            AaE = 2 * s.b * (yE + s.tf - s.h / 2) + (s.h - 2 * s.tf) * s.tw,
            WaE = s.b * yE * yE - (s.b - s.tw) * std::pow(s.h / 2 - s.tf, 2);
    } else {
        if (yE <= s.tw / 2)
            AaE = 2 * s.h * yE, WaE = s.h * yE * yE;
        else if (yE <= s.b / 2)
            AaE = 4 * s.tf * (yE - s.tw / 2) + s.h * s.tw,
            WaE = 2 * s.tf * yE * yE + (s.h - 2 * s.tf) * s.tw * s.tw / 4.0;
    }
    const auto barreE = BarreAsseComp(s.Barre, eBar, yE);
    const double AcE = 2 * bcA * yE - AaE - barreE.As, WcE = bcA * yE * yE - WaE - barreE.W;
    p.NE = 0.5 * fcd * (Ac + AcE) + fyd * AaE + k * fsd * barreE.As;
    p.ME = p.Mmax - (WaE * fyd + k * barreE.W * fsd + 0.5 * WcE * fcd);
    return p;
}

} // namespace

double TPoligonoComposto::Mu(double chi) const
{
    if (!(Mpl > 0) || !(NA > 0))
        return 0.0;
    const double xC = NC / NA, xD = ND / NA, muD = Mmax / Mpl;
    if (chi >= 1.0)
        return 0.0;
    if (chi <= 0.0)
        return 1.0;
    // E where it stands between C and A (a polygon without it, NE = 0: the line A–C).
    const double xE = NE / NA, muE = ME / Mpl;
    const bool conE = xE > xC && xE < 1.0;
    if (conE && chi > xE)   // A-E
        return muE * (1.0 - chi) / (1.0 - xE);
    if (conE && chi > xC)   // E-C
        return 1.0 + (chi - xC) * (muE - 1.0) / (xE - xC);
    if (chi > xC)   // A-C
        return (1.0 - chi) / (1.0 - xC);
    if (chi > xD)   // C-D
        return 1.0 + (chi - xC) * (muD - 1.0) / (xD - xC);
    return 1.0 + chi * (muD - 1.0) / xD; // D-B
}

std::string TestoEsitoColonnaComposta(int32_t codice)
{
    switch (codice) {
    case CC_Verificata: return "Verifica superata.";
    case CC_Snellezza: return "Snellezza adimensionale maggiore di 2: metodo semplificato non applicabile.";
    case CC_Contributo: return "Contributo meccanico del profilo fuori dai limiti 0.2 - 0.9: colonna non composta.";
    case CC_Proporzioni:
        return "Rapporto fra altezza e larghezza della sezione fuori dai limiti 0.2 - 5.0: metodo semplificato non "
               "applicabile.";
    case CC_Copriferro:
        return "Barre longitudinali troppo vicine alla superficie: la staffa che le avvolge non rispetta il "
               "copriferro della colonna o il copriferro minimo (NTC 2018 §4.1.6.1.3, EN 1992-1-1 §4.4.1.2).";
    case CC_ArmaturaMinima:
        return "Armatura longitudinale minore del minimo 0.3% dell'area di calcestruzzo (EN 1994-1-1 "
               "§6.7.5.2(1)): verifica non soddisfatta.";
    case CC_DettagliArmatura:
        return "Armatura longitudinale della sezione rivestita assente, di diametro minore di 8 mm, con barre "
               "troppo vicine o troppo distanti (EN 1994-1-1 §6.7.5.2, EN 1992-1-1 §9.5): verifica non soddisfatta.";
    case CC_Taglio: return "Verifica a taglio del profilo in acciaio non superata.";
    case CC_Compressione: return "Sforzo normale maggiore della resistenza plastica della sezione.";
    case CC_Instabilita: return "Verifica di instabilità a compressione non superata.";
    case CC_Flessione: return "Verifica a presso-flessione non superata.";
    case CC_Deviata: return "Verifica a presso-flessione deviata non superata.";
    case CC_Trazione: return "Sforzo di trazione maggiore della resistenza dell'acciaio.";
    case CC_CaricoCritico: return "Sforzo normale non inferiore al carico critico della colonna.";
    case CC_CopriferroProfilo:
        return "Copriferro delle ali del profilo rivestito minore di 40 mm o di b/6 (EN 1994-1-1 §6.7.5.1(2)): "
               "verifica non soddisfatta.";
    default: return "";
    }
}

TProgettoComposta ProgettoColonnaComposta(const TSezioneComposta& s)
{
    TProgettoComposta p;
    if (s.Tipo != TTipoSezComp::ProfiloRivestito) {
        TSezCompDati d = s.Altra;
        d.Tipo = s.Tipo;
        d.fy = s.fy, d.GammaA = s.GammaA, d.fsk = s.fsk, d.GammaS = s.GammaS, d.fck = s.fck, d.GammaC = s.GammaC;
        d.Barre.clear();
        for (const auto& b : s.Barre)
            d.Barre.push_back({b.x, b.y, b.d});
        const auto r = ResistenzeSezComp(d);
        const auto c = CalcolaCaratteristicheSezComp(d);
        p.fyd = r.fyd, p.fsd = r.fsd, p.fcd = r.fcd, p.As = c.AsTotale, p.Ac = c.Ac;
        p.QuotaBarre = c.QuotaBarre, p.AsCalcolo = c.As;
        // Bars left out of the resistance: the calculation's concrete takes
        // their room, as the check does.
        if (s.BarreNonConsiderate && p.As > 0) {
            d.Barre.clear();
            p.Ac = CalcolaCaratteristicheSezComp(d).Ac;
            p.QuotaBarre = 0, p.AsCalcolo = 0, p.NonConsiderate = true;
        }
        return p;
    }
    p.fyd = s.GammaA > 0 ? s.fy / s.GammaA : 0.0;
    p.fsd = s.GammaS > 0 ? s.fsk / s.GammaS : 0.0;
    p.fcd = s.GammaC > 0 ? 0.85 * s.fck / s.GammaC : 0.0;
    p.As = BarreAsseComp(s.Barre, [](const TBarraComposta& b) { return b.y; }).As;
    p.Ac = s.bc * s.hc - s.Aa - p.As;
    p.QuotaBarre = QuotaBarreInCalcoloComp(p.As, p.Ac);
    p.AsCalcolo = p.QuotaBarre * p.As;
    // Bars left out of the resistance: the calculation's concrete takes
    // their room, as the check does.
    if (s.BarreNonConsiderate && p.As > 0) {
        p.Ac = s.bc * s.hc - s.Aa;
        p.QuotaBarre = 0, p.AsCalcolo = 0, p.NonConsiderate = true;
    }
    return p;
}

TArmaturaMinimaComposta ArmaturaMinimaComposta(const TSezioneComposta& s)
{
    TArmaturaMinimaComposta k;
    const bool gettoAttorno = s.Tipo == TTipoSezComp::ProfiloRivestito ||
                              s.Tipo == TTipoSezComp::ProfiloParzRivestito ||
                              s.Tipo == TTipoSezComp::ProfiloInCerchio;
    if (!gettoAttorno || s.Barre.empty() || s.BarreNonConsiderate)
        return k;
    const auto p = ProgettoColonnaComposta(s);
    if (!(p.Ac > 0) || !(p.As > 0))
        return k;
    k.Controllata = true;
    k.As = p.As, k.Ac = p.Ac, k.Rapporto = p.As / p.Ac;
    k.Rispettata = !(k.Rapporto < ArmaturaMinimaComp);
    return k;
}

TArmaturaMinimaComposta ArmaturaMinimaColonnaMista(const quarnet::TGRUFO& g)
{
    try {
        auto copia = std::make_unique<quarnet::TGRUFO>(g);
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(*copia, s, az);
        return ArmaturaMinimaComposta(s);
    } catch (const std::exception&) {
        return {};
    }
}

std::string TestoArmaturaMinimaComposta(const TArmaturaMinimaComposta& k)
{
    if (!k.Controllata || k.Rispettata)
        return {};
    char t[160];
    std::snprintf(t, sizeof t, "Armatura longitudinale As = %.2f cm², %.3f%% dell'area di calcestruzzo", k.As / 100,
                  100 * k.Rapporto);
    return std::string(t) + ", minore del minimo 0.3% (EN 1994-1-1 §6.7.5.2(1))";
}

TDettagliArmaturaComposta DettagliArmaturaComposta(const TSezioneComposta& s)
{
    TDettagliArmaturaComposta k;
    // The section's least side, for the links' spacing.
    double lato = 0;
    switch (s.Tipo) {
    case TTipoSezComp::ProfiloRivestito: lato = std::min(s.bc, s.hc); break;
    case TTipoSezComp::ProfiloParzRivestito: lato = std::min(s.Altra.b, s.Altra.h); break;
    case TTipoSezComp::ProfiloInCerchio: lato = s.Altra.Dc; break;
    default: return k;   // a filled tube: the steel round it holds the concrete
    }
    k.Controllata = true;
    if (s.Barre.empty()) {
        // No bars at all: not even the least of a section whose bars are
        // left out of the calculation.
        k.SenzaBarre = true;
        k.Rispettati = false;
        k.DiametroStaffe = 6, k.PassoStaffe = 200;
        return k;
    }
    double fiMin = s.Barre.front().d, fiMax = fiMin;
    for (const auto& b : s.Barre)
        fiMin = std::min(fiMin, b.d), fiMax = std::max(fiMax, b.d);
    k.Diametro = fiMin;
    k.DiametroRispettato = !(fiMin < DiametroMinimoBarreComp);
    // The least clear distance between two bars (to the profile it may be
    // nought).
    double netta = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < s.Barre.size(); ++i)
        for (std::size_t j = i + 1; j < s.Barre.size(); ++j) {
            const auto &a = s.Barre[i], &b = s.Barre[j];
            netta = std::min(netta, std::hypot(a.x - b.x, a.y - b.y) - (a.d + b.d) / 2);
        }
    k.Interferro = std::isfinite(netta) ? netta : 0.0;
    k.InterferroMinimo = std::max(fiMax, InterferroMinimoComp);
    // A hundredth of a millimetre below is the layout's rounding, not a fault.
    k.InterferroRispettato = !std::isfinite(netta) || !(netta < k.InterferroMinimo - 0.01);
    // Bars left out of the resistance: each within 250 mm of its nearest
    // neighbour, centre to centre.
    if (s.BarreNonConsiderate) {
        k.NonConsiderate = true;
        double passo = 0;
        for (std::size_t i = 0; i < s.Barre.size(); ++i) {
            double vicina = std::numeric_limits<double>::infinity();
            for (std::size_t j = 0; j < s.Barre.size(); ++j)
                if (j != i)
                    vicina = std::min(vicina, std::hypot(s.Barre[i].x - s.Barre[j].x, s.Barre[i].y - s.Barre[j].y));
            if (std::isfinite(vicina))
                passo = std::max(passo, vicina);
        }
        k.Interasse = passo;
        k.InterasseRispettato = !(passo > InterasseMassimoNonConsiderateComp + 0.01);
    }
    // An encased rectangle's hoop holds the bars at its four corners (the
    // farthest out both ways); every other bar within 150 mm of one, clear
    // of both bars (the gap a link would have to bridge, as the rule's
    // 150 mm is read where it is spelt out, ACI 318 25.7.2.3). Between the
    // flanges of a partly encased profile the links (welded to the web or
    // through it) are not in the model: each chamber is taken with the
    // least, one link bent round its two end bars, next to the flanges, so
    // that again only the four bars farthest out both ways are held.
    if (s.Tipo == TTipoSezComp::ProfiloRivestito || s.Tipo == TTipoSezComp::ProfiloParzRivestito) {
        double xm = 0, ym = 0;
        for (const auto& b : s.Barre)
            xm = std::max(xm, std::fabs(b.x)), ym = std::max(ym, std::fabs(b.y));
        std::vector<const TBarraComposta*> angoli;
        for (const auto& b : s.Barre)
            if (std::fabs(std::fabs(b.x) - xm) < 0.01 && std::fabs(std::fabs(b.y) - ym) < 0.01)
                angoli.push_back(&b);
        if (!angoli.empty()) {
            k.TrattenuteControllate = true;
            for (std::size_t i = 0; i < s.Barre.size(); ++i) {
                const auto& b = s.Barre[i];
                double d = std::numeric_limits<double>::infinity();
                for (const auto* a : angoli)
                    d = std::min(d, std::max(0.0, std::hypot(b.x - a->x, b.y - a->y) - (b.d + a->d) / 2));
                if (d > k.DistanzaTrattenuta + 1e-9) {
                    k.DistanzaTrattenuta = d;
                    k.BarraLontana = static_cast<int>(i) + 1;
                    k.BarraX = b.x, k.BarraY = b.y;
                }
            }
            k.TrattenuteRispettate = !(k.DistanzaTrattenuta > DistanzaMassimaBarraTrattenutaComp + 0.01);
        }
    }
    k.Rispettati = k.DiametroRispettato && k.InterferroRispettato && k.InterasseRispettato && k.TrattenuteRispettate;
    k.DiametroStaffe = std::max(6.0, fiMax / 4);
    k.PassoStaffe = std::min({20 * fiMin, lato, 400.0});
    if (k.NonConsiderate)
        k.PassoStaffe = std::min(k.PassoStaffe, 200.0);
    return k;
}

TDettagliArmaturaComposta DettagliArmaturaColonnaMista(const quarnet::TGRUFO& g)
{
    try {
        auto copia = std::make_unique<quarnet::TGRUFO>(g);
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(*copia, s, az);
        return DettagliArmaturaComposta(s);
    } catch (const std::exception&) {
        return {};
    }
}

std::string TestoDettagliArmaturaComposta(const TDettagliArmaturaComposta& k)
{
    if (!k.Controllata || k.Rispettati)
        return {};
    if (k.SenzaBarre)
        return "Sezione rivestita senza barre longitudinali: anche se non considerate nel calcolo servono almeno "
               "barre Ø8 a interasse non maggiore di 250 mm e staffe Ø6 a passo non maggiore di 200 mm (EN "
               "1994-1-1 §6.7.5.2(4), esposizione X0), o l'armatura di una colonna in calcestruzzo armato (EN "
               "1992-1-1 §9.5, EN 1994-1-1 §6.7.5.2(2))";
    char t[320];
    std::string r;
    const auto aggiungi = [&r](const char* testo) {
        if (r.empty()) {
            r = testo;
            r[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[0])));
        } else
            r += std::string("; ") + testo;
    };
    if (!k.DiametroRispettato) {
        std::snprintf(t, sizeof t, "Barre longitudinali Ø%.0f, di diametro minore di %.0f mm (EN 1992-1-1 §9.5.2(1))",
                      k.Diametro, DiametroMinimoBarreComp);
        r = t;
    }
    if (!k.InterferroRispettato) {
        std::snprintf(t, sizeof t,
                      "distanza netta fra le barre %.1f mm, minore di %.0f mm (max(Ø, 20 mm), EN 1992-1-1 §8.2(2))",
                      k.Interferro, k.InterferroMinimo);
        aggiungi(t);
    }
    if (!k.InterasseRispettato) {
        std::snprintf(t, sizeof t,
                      "barre non considerate nel calcolo a interasse %.1f mm, maggiore di %.0f mm (EN 1994-1-1 "
                      "§6.7.5.2(4))",
                      k.Interasse, InterasseMassimoNonConsiderateComp);
        aggiungi(t);
    }
    if (!k.TrattenuteRispettate) {
        std::snprintf(t, sizeof t,
                      "barra %d (x = %.1f, y = %.1f mm) a %.1f mm netti dalla barra più vicina trattenuta da un angolo "
                      "della staffa, oltre %.0f mm: servono legature che la trattengano (EN 1992-1-1 §9.5.3(6))",
                      k.BarraLontana, k.BarraX, k.BarraY, k.DistanzaTrattenuta, DistanzaMassimaBarraTrattenutaComp);
        aggiungi(t);
    }
    return r;
}

std::string TestoStaffeComposta(const TDettagliArmaturaComposta& k)
{
    if (!k.Controllata)
        return {};
    char t[240];
    if (k.SenzaBarre)
        std::snprintf(t, sizeof t, "Staffe Ø ≥ %.4g mm a passo ≤ %.0f mm (EN 1994-1-1 §6.7.5.2(4))", k.DiametroStaffe,
                      k.PassoStaffe);
    else
        std::snprintf(t, sizeof t,
                      "Staffe Ø ≥ %.4g mm a passo ≤ %.0f mm, 0.6 volte presso travi e solai e nelle sovrapposizioni "
                      "(EN 1992-1-1 §9.5.3(1), (3), (4))",
                      k.DiametroStaffe, k.PassoStaffe);
    return t;
}

TCopriferroProfiloComposta CopriferroProfiloComposta(const TSezioneComposta& s)
{
    TCopriferroProfiloComposta k;
    double b = 0, c = 0;
    if (s.Tipo == TTipoSezComp::ProfiloRivestito) {
        if (!(s.b > 0) || !(s.h > 0) || !(s.bc > 0) || !(s.hc > 0))
            return k;
        b = s.b;
        c = std::min(s.bc - s.b, s.hc - s.h) / 2;
    } else if (s.Tipo == TTipoSezComp::ProfiloInCerchio) {
        const auto& a = s.Altra;
        if (!(a.b > 0) || !(a.h > 0) || !(a.Dc > 0))
            return k;
        b = a.b;
        c = a.Dc / 2 - std::hypot(a.b / 2, a.h / 2);
    } else
        return k;
    k.Controllato = true;
    k.Copriferro = c;
    k.Minimo = std::max(CopriferroMinimoProfiloComp, b / 6);
    k.Rispettato = !(c < k.Minimo - 0.01);
    return k;
}

std::string TestoCopriferroProfiloComposta(const TCopriferroProfiloComposta& k)
{
    if (!k.Controllato || k.Rispettato)
        return {};
    char t[200];
    std::snprintf(t, sizeof t,
                  "Calcestruzzo sulle ali del profilo di %.1f mm, minore di %.1f mm (max(40 mm, b/6), EN 1994-1-1 "
                  "§6.7.5.1(2))",
                  k.Copriferro, k.Minimo);
    return t;
}

namespace {

// Bars too few for a section cast round a profile fail it, after every
// failure of the resistances and of the method's field; then bars missing,
// too thin, too close or too far apart; then too little concrete over the
// profile's flanges.
void LimiteArmaturaMinimaComposta(TRisultatiColonnaComposta& r, const TSezioneComposta& s)
{
    if (r.Codice != CC_Verificata)
        return;
    if (const auto k = ArmaturaMinimaComposta(s); k.Controllata && !k.Rispettata)
        r.Codice = CC_ArmaturaMinima;
    else if (const auto d = DettagliArmaturaComposta(s); d.Controllata && !d.Rispettati)
        r.Codice = CC_DettagliArmatura;
    else if (const auto c = CopriferroProfiloComposta(s); c.Controllato && !c.Rispettato)
        r.Codice = CC_CopriferroProfilo;
}

// A column of another kind: the composite-section engine's check, its
// results in the column's record.
TRisultatiColonnaComposta VerificaColonnaCompostaAltroTipo(const TSezioneComposta& s,
                                                           const std::vector<TAzioneComposta>& az)
{
    TSezCompDati d = s.Altra;
    d.Tipo = s.Tipo;
    d.fy = s.fy, d.GammaA = s.GammaA, d.fsk = s.fsk, d.GammaS = s.GammaS, d.fck = s.fck, d.GammaC = s.GammaC;
    d.Ecm = s.Ecm, d.Ea = s.Ea, d.Es = s.Es, d.L0 = s.L0;
    d.FiT = s.FiT, d.FlagViscosita = s.FlagViscosita;
    d.Barre.clear();
    for (const auto& b : s.Barre)
        d.Barre.push_back({b.x, b.y, b.d});
    std::vector<TAzioneSezComp> azioni;
    for (const auto& a : az)
        azioni.push_back({a.N, a.Mx, a.My, a.Vx, a.Vy, a.NG});
    const auto e = VerificaSezioneComposta(d, azioni);
    TRisultatiColonnaComposta r;
    r.Ac = e.Car.Ac, r.As = e.Car.As, r.AsTotale = e.Car.AsTotale;
    r.NplRd = e.NplRd, r.NplRk = e.NplRk, r.Npm = e.Npm, r.Delta = e.Delta;
    r.EIx = e.EIx, r.EIy = e.EIy, r.NcrX = e.NcrX, r.NcrY = e.NcrY, r.LambdaX = e.LambdaX, r.LambdaY = e.LambdaY;
    r.Alfa = e.Alfa, r.ChiX = r.ChiY = r.Chi = e.Chi, r.Ncr = std::min(e.NcrX, e.NcrY);
    const auto pol = [](const TPoligonoSezComp& p) {
        TPoligonoComposto q;
        q.NA = p.A.N, q.NC = p.C.N, q.ND = p.D.N, q.NE = p.E.N, q.Mpl = p.B.M, q.Mmax = p.D.M, q.ME = p.E.M;
        q.hn = p.hn;
        return q;
    };
    r.PolX = pol(e.PolX), r.PolY = pol(e.PolY);
    for (std::size_t i = 0; i < e.Azioni.size(); ++i) {
        const auto& x = e.Azioni[i];
        TEsitoAzioneComposta a;
        a.Azione = az[i];
        a.MEdX = x.MEdX, a.MEdY = x.MEdY, a.MuX = x.MuX, a.MuY = x.MuY, a.MRdX = x.MRdX, a.MRdY = x.MRdY;
        a.VplRdX = x.VplRdX, a.VplRdY = x.VplRdY;
        a.FsN = x.FsN, a.FsX = x.FsX, a.FsY = x.FsY, a.FsXY = x.FsXY, a.FsVX = a.FsVY = x.FsV, a.Fs = x.Fs;
        a.Codice = x.Codice;
        a.Eceff = x.Eceff, a.Chi = x.Chi, a.Ncr = r.Ncr;
        r.Azioni.push_back(a);
        if (r.Governante < 0 || a.Fs < r.Fs)
            r.Fs = a.Fs, r.Governante = static_cast<int>(i);
    }
    r.Codice = e.Codice;
    return r;
}

// A section too deep or too wide for the simplified method fails as one
// outside its field does, after the slenderness and the steel's share.
void LimiteProporzioniComposta(TRisultatiColonnaComposta& r, const TSezioneComposta& s)
{
    if (r.Codice == CC_Snellezza || r.Codice == CC_Contributo)
        return;
    const double k = RapportoSezioneComposta(s);
    if (std::isfinite(k) && (k < 0.2 || k > 5.0))
        r.Codice = CC_Proporzioni;
}

} // namespace

double RapportoSezioneComposta(const TSezioneComposta& s)
{
    const auto rapporto = [](double h, double b) { return h > 0 && b > 0 ? h / b : std::nan(""); };
    switch (s.Tipo) {
    case TTipoSezComp::ProfiloRivestito: return rapporto(s.hc, s.bc);
    case TTipoSezComp::TuboRettangolare: return rapporto(s.Altra.H, s.Altra.B);
    case TTipoSezComp::ProfiloParzRivestito: return rapporto(s.Altra.h, s.Altra.b);
    default: return std::nan("");
    }
}

namespace {
TRisultatiColonnaComposta VerificaResistenzeColonnaComposta(const TSezioneComposta& s,
                                                            const std::vector<TAzioneComposta>& az);
}

TRisultatiColonnaComposta VerificaColonnaComposta(const TSezioneComposta& s, const std::vector<TAzioneComposta>& az)
{
    // Bars left out of the resistance: the section is checked without them,
    // the concrete taking their room (less than the bars would give), and
    // the bars as laid are held to their detailing.
    TRisultatiColonnaComposta r;
    if (s.BarreNonConsiderate && !s.Barre.empty()) {
        // They must still lie in the concrete.
        if (s.Tipo == TTipoSezComp::ProfiloRivestito)
            for (const auto& b : s.Barre)
                if (!(b.d > 0) || std::fabs(b.x) + b.d / 2 > s.bc / 2 || std::fabs(b.y) + b.d / 2 > s.hc / 2)
                    throw vantor::EMovra("Colonna composta: barra di armatura fuori dalla sezione di calcestruzzo");
        auto senza = std::make_unique<TSezioneComposta>(s);
        senza->Barre.clear();
        senza->BarreNonConsiderate = false;
        r = VerificaResistenzeColonnaComposta(*senza, az);
    } else
        r = VerificaResistenzeColonnaComposta(s, az);
    LimiteArmaturaMinimaComposta(r, s);
    return r;
}

namespace {

TRisultatiColonnaComposta VerificaResistenzeColonnaComposta(const TSezioneComposta& s,
                                                            const std::vector<TAzioneComposta>& az)
{
    if (s.Tipo != TTipoSezComp::ProfiloRivestito) {
        auto r = VerificaColonnaCompostaAltroTipo(s, az);
        LimiteProporzioniComposta(r, s);
        return r;
    }
    // Data the method cannot do without.
    if (!(s.h > 0) || !(s.b > 0) || !(s.tw > 0) || !(s.tf > 0) || !(s.Aa > 0) || !(s.Iax > 0) || !(s.Iay > 0) ||
        !(s.Wpax > 0) || !(s.Wpay > 0))
        throw vantor::EMovra("Colonna composta senza profilo in acciaio: dimensioni o caratteristiche del profilo nulle");
    if (!(s.bc > 0) || !(s.hc > 0))
        throw vantor::EMovra("Colonna composta senza sezione di calcestruzzo");
    if (!(s.h < s.hc) || !(s.b < s.bc))
        throw vantor::EMovra("Colonna composta: il profilo in acciaio esce dalla sezione di calcestruzzo");
    for (const auto& b : s.Barre)
        if (!(b.d > 0) || std::fabs(b.x) + b.d / 2 > s.bc / 2 || std::fabs(b.y) + b.d / 2 > s.hc / 2)
            throw vantor::EMovra("Colonna composta: barra di armatura fuori dalla sezione di calcestruzzo");
    if (!(s.fy > 0) || !(s.fck > 0) || !(s.Ecm > 0) || !(s.Ea > 0) || (!s.Barre.empty() && !(s.fsk > 0)))
        throw vantor::EMovra("Colonna composta: materiali del profilo, delle barre o del calcestruzzo non indicati");
    if (!(s.GammaA >= 1) || !(s.GammaC >= 1) || !(s.GammaS >= 1))
        throw vantor::EMovra("Colonna composta: coefficienti parziali dei materiali minori di 1");
    if (!(s.L0 > 0))
        throw vantor::EMovra("Colonna composta: lunghezza di libera inflessione nulla");

    TRisultatiColonnaComposta r;
    const auto pr = ProgettoColonnaComposta(s);
    const double fyd = pr.fyd, fsd = pr.fsd, fcd = pr.fcd;
    // The bars above the share the method admits count in part (each the
    // same share): their stiffness and resistance; the concrete's holes
    // for them stay whole.
    const double kb = pr.QuotaBarre;
    const auto bx = BarreAsseComp(s.Barre, [](const TBarraComposta& b) { return b.y; });
    const auto by = BarreAsseComp(s.Barre, [](const TBarraComposta& b) { return b.x; });
    r.As = pr.AsCalcolo;
    r.AsTotale = pr.As;
    r.Ac = pr.Ac;
    if (!(r.Ac > 0))
        throw vantor::EMovra("Colonna composta: area di calcestruzzo nulla");
    r.NplRd = s.Aa * fyd + r.Ac * fcd + r.As * fsd;
    r.NplRk = s.Aa * s.fy + 0.85 * r.Ac * s.fck + r.As * s.fsk;
    r.Npm = r.Ac * fcd;
    r.Delta = s.Aa * fyd / r.NplRd;
    // Effective stiffness of the uncracked section and the critical loads.
    const double Icx = s.bc * std::pow(s.hc, 3) / 12.0 - s.Iax - bx.I;
    const double Icy = s.hc * std::pow(s.bc, 3) / 12.0 - s.Iay - by.I;
    const double Isx = kb * bx.I, Isy = kb * by.I;
    r.EIx = s.Ea * s.Iax + s.Es * Isx + 0.6 * s.Ecm * Icx;
    r.EIy = s.Ea * s.Iay + s.Es * Isy + 0.6 * s.Ecm * Icy;
    const double pi2 = std::numbers::pi * std::numbers::pi;
    r.NcrX = pi2 * r.EIx / (s.L0 * s.L0);
    r.NcrY = pi2 * r.EIy / (s.L0 * s.L0);
    r.LambdaX = std::sqrt(r.NplRk / r.NcrX);
    r.LambdaY = std::sqrt(r.NplRk / r.NcrY);
    r.Alfa = AlfaCurvaComp;
    r.ChiX = ChiCurvaComp(r.LambdaX, r.Alfa);
    r.ChiY = ChiCurvaComp(r.LambdaY, r.Alfa);
    r.Chi = std::min(r.ChiX, r.ChiY);
    r.Ncr = std::min(r.NcrX, r.NcrY);
    r.PolX = PoligonoAsseComp(s, true, r.NplRd, r.Npm, r.Ac, fyd, fsd, fcd, kb);
    r.PolY = PoligonoAsseComp(s, false, r.NplRd, r.Npm, r.Ac, fyd, fsd, fcd, kb);
    const double Nt = s.Aa * fyd + r.As * fsd;
    const double AvX = s.Aa - 2 * s.b * s.tf + s.tw * s.tf, AvY = s.Aa - s.tw * s.h;
    const double VplX = AvX * fyd / std::sqrt(3.0), VplY = AvY * fyd / std::sqrt(3.0);
    const double MfX = fyd * s.b * s.tf * (s.h - s.tf), MfY = fyd * s.h * s.tw * s.tw / 4.0;

    // The long-term modulus of an action, by the engine's rules on this
    // section's stiffness (profile, bars, the concrete with the factor 0.6).
    TSezCompDati dl;
    dl.Tipo = TTipoSezComp::ProfiloRivestito;
    dl.b = s.b;
    dl.fy = s.fy, dl.fsk = s.fsk, dl.fck = s.fck, dl.Ecm = s.Ecm, dl.Ea = s.Ea, dl.Es = s.Es;
    dl.GammaA = s.GammaA, dl.GammaC = s.GammaC, dl.GammaS = s.GammaS, dl.L0 = s.L0;
    dl.FiT = s.FiT, dl.FlagViscosita = s.FlagViscosita;
    TSezCompCaratteristiche cl;
    cl.Aa = s.Aa, cl.Ac = r.Ac, cl.As = r.As;
    cl.JaX = s.Iax, cl.JaY = s.Iay, cl.JsX = Isx, cl.JsY = Isy, cl.JcX = Icx, cl.JcY = Icy;

    for (const auto& a : az) {
        TEsitoAzioneComposta e;
        e.Azione = a;
        e.VplRdX = VplX;
        e.VplRdY = VplY;
        const double N = a.N;
        e.Eceff = ModuloClsAzione(dl, cl, N, a.NG, a.Mx, a.My);
        e.Chi = r.Chi, e.Ncr = r.Ncr;
        if (e.Eceff != s.Ecm) {
            // The concrete creeps under the permanent share: a softer
            // column, with its slenderness and critical load.
            const double EIx = s.Ea * s.Iax + s.Es * Isx + 0.6 * e.Eceff * Icx;
            const double EIy = s.Ea * s.Iay + s.Es * Isy + 0.6 * e.Eceff * Icy;
            const double NcrX = pi2 * EIx / (s.L0 * s.L0), NcrY = pi2 * EIy / (s.L0 * s.L0);
            e.Chi = std::min(ChiCurvaComp(std::sqrt(r.NplRk / NcrX), r.Alfa),
                             ChiCurvaComp(std::sqrt(r.NplRk / NcrY), r.Alfa));
            e.Ncr = std::min(NcrX, NcrY);
        }
        // The second-order growth on the stiffness of (6.42), (EI)eff,II =
        // 0.9·(Ea·Ia + Es·Is + 0.5·Ec·Ic) with the action's modulus (6.7.3.4
        // (3)): softer than that of the buckling check, so a larger growth.
        const double NcrII = pi2 * 0.9 *
                             std::min(s.Ea * s.Iax + s.Es * Isx + 0.5 * e.Eceff * Icx,
                                      s.Ea * s.Iay + s.Es * Isy + 0.5 * e.Eceff * Icy) /
                             (s.L0 * s.L0);
        double k = 1.0;
        bool critico = false;
        if (N > 0) {
            e.FsN = RapportoComp(e.Chi * r.NplRd, N);
            if (N >= NcrII) {
                critico = true;
            } else if (N / NcrII > 0.1) {
                k = std::max(1.0, r.Beta / (1.0 - N / NcrII));
            }
            const double chiD = N / r.NplRd;
            const auto mu = [&](const TPoligonoComposto& p) {
                if (chiD >= 1.0)
                    return 0.0;
                const double m = p.Mu(chiD) - p.Mu(e.Chi) * chiD / e.Chi;
                return std::clamp(m, 0.0, 1.0);
            };
            e.MuX = mu(r.PolX);
            e.MuY = mu(r.PolY);
        } else {
            // Tension: the steel alone, linearly with the moment.
            e.FsN = RapportoComp(Nt, N);
            const double m = N < 0 ? std::max(0.0, 1.0 - std::fabs(N) / Nt) : 1.0;
            e.MuX = e.MuY = m;
        }
        e.MEdX = critico ? std::fabs(a.Mx) : k * std::fabs(a.Mx);
        e.MEdY = critico ? std::fabs(a.My) : k * std::fabs(a.My);
        const double alfaM = AlfaMSezComp(s.fy);
        double mrdX = alfaM * e.MuX * r.PolX.Mpl, mrdY = alfaM * e.MuY * r.PolY.Mpl;
        // Shear on the profile; over half its resistance it lowers the moment.
        const auto taglio = [](double V, double Vpl, double Mf, double& mrd) {
            const double v = std::fabs(V);
            if (!(v > 0.5 * Vpl) || v > Vpl)
                return;
            const double rho = std::pow(2.0 * v / Vpl - 1.0, 2);
            mrd = Mf <= mrd ? Mf + (mrd - Mf) * (1.0 - rho) : (1.0 - rho) * mrd;
        };
        taglio(a.Vx, VplX, MfX, mrdX);
        taglio(a.Vy, VplY, MfY, mrdY);
        e.MRdX = mrdX;
        e.MRdY = mrdY;
        e.FsVX = RapportoComp(VplX, a.Vx);
        e.FsVY = RapportoComp(VplY, a.Vy);
        e.FsX = RapportoComp(mrdX, e.MEdX);
        e.FsY = RapportoComp(mrdY, e.MEdY);
        const double somma = (e.MEdX > 0 ? e.MEdX / (mrdX / alfaM) : 0.0) +
                             (e.MEdY > 0 ? e.MEdY / (mrdY / alfaM) : 0.0);
        e.FsXY = somma > 0 ? std::min(SentinellaComp, 1.0 / somma) : SentinellaComp;
        if (!std::isfinite(e.FsXY))
            e.FsXY = 0;
        e.Fs = std::min({e.FsN, e.FsX, e.FsY, e.FsXY, e.FsVX, e.FsVY});
        if (N > r.NplRd)
            e.Codice = CC_Compressione, e.Fs = std::min(e.Fs, r.NplRd / N);
        else if (N < 0 && -N > Nt)
            e.Codice = CC_Trazione;
        else if (e.FsN < 1.0)
            e.Codice = CC_Instabilita;
        else if (critico)
            e.Codice = CC_CaricoCritico, e.Fs = std::min(e.Fs, NcrII / N);
        else if (e.FsVX < 1.0 || e.FsVY < 1.0)
            e.Codice = CC_Taglio;
        else if (e.FsX < 1.0 || e.FsY < 1.0)
            e.Codice = CC_Flessione;
        else if (e.FsXY < 1.0)
            e.Codice = CC_Deviata;
        r.Azioni.push_back(e);
        if (r.Governante < 0 || e.Fs < r.Fs) {
            r.Fs = e.Fs;
            r.Governante = static_cast<int>(r.Azioni.size()) - 1;
        }
    }
    // The governing action's code, or the first failed action's when the
    // least factor came from one that still passed.
    if (r.Governante >= 0)
        r.Codice = r.Azioni[static_cast<std::size_t>(r.Governante)].Codice;
    if (r.Codice == CC_Verificata)
        for (const auto& e : r.Azioni)
            if (e.Codice != CC_Verificata) {
                r.Codice = e.Codice;
                break;
            }
    // Outside the field of the method the column is not a composite one
    // that this check can pass.
    if (std::max(r.LambdaX, r.LambdaY) > 2.0)
        r.Codice = CC_Snellezza;
    else if (r.Delta < 0.2 || r.Delta > 0.9)
        r.Codice = CC_Contributo;
    LimiteProporzioniComposta(r, s);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// The record.

void SezioneCompostaDaRecord(const quarnet::TGRUFO& g, TSezioneComposta& s, std::vector<TAzioneComposta>& az)
{
    using O = checkdata::TGrufoOffset;
    if (g.Get<uint8_t>(O::FlagGeometria) != 1)
        throw vantor::EMovra("Colonna composta: dati di verifica senza profilo in acciaio");
    s.h = g.Get<float>(O::Sezione);
    s.b = g.Get<float>(O::Sezione + 4);
    s.tw = g.Get<float>(O::Sezione + 8);
    s.tf = g.Get<float>(O::Sezione + 12);
    // The I's root radius (the fillets are steel too); a tube's slot is 0.
    const double rr = g.Get<float>(O::Sezione + 16);
    const double raggioProfilo = std::isfinite(rr) && rr > 0 ? rr : 0.0;
    s.Aa = g.Get<float>(O::Sezione + 20);
    s.Iax = g.Get<float>(O::Sezione + 24);
    s.Iay = g.Get<float>(O::Sezione + 28);
    s.Wpax = g.Get<float>(O::Sezione + 32);
    s.Wpay = g.Get<float>(O::Sezione + 36);
    s.fy = g.Get<float>(O::Acciaio);
    s.Ea = g.Get<float>(O::Acciaio + 8);
    s.GammaA = g.Get<float>(O::Acciaio + 12);
    s.GammaS = g.Get<float>(O::Barre);
    s.fsk = g.Get<float>(O::Barre + 4);
    s.Es = g.Get<float>(O::Barre + 12);
    s.fck = g.Get<float>(O::Cls);
    s.Ecm = g.Get<float>(O::Cls + 12);
    s.GammaC = g.Get<float>(O::Cls + 16);
    s.L0 = g.Get<int32_t>(O::Luce);
    // Long-term effects; a damaged coefficient is refused rather than taken.
    const float fiT = g.Get<float>(O::FiT);
    if (!std::isfinite(fiT) || fiT < 0 || fiT > 10)
        throw vantor::EFileDanneggiato("Colonna composta: coefficiente di viscosità non valido (" +
                                       std::to_string(fiT) + ")");
    s.FiT = fiT;
    s.FlagViscosita = g.Get<uint8_t>(O::FlagViscosita) == 1;
    s.BarreNonConsiderate = g.Get<uint8_t>(O::BarreNonConsiderate) == 1;
    const int classe = g.Get<uint8_t>(O::ClasseEsposizione);
    s.ClasseEsposizione = classe >= 1 && classe <= 11 ? classe - 1 : -1;
    // Concrete and bars: bc, hc, cover (cm), bar count, diameter (mm).
    const double bc = g.Get<float>(O::ValoriSezione) * 10.0, hc = g.Get<float>(O::ValoriSezione + 4) * 10.0;
    const double cop = g.Get<float>(O::ValoriSezione + 8) * 10.0;
    const int n = static_cast<int>(std::lround(g.Get<float>(O::ValoriSezione + 12)));
    const double dia = g.Get<float>(O::ValoriSezione + 16);
    if (bc > 0)
        s.bc = bc;
    if (hc > 0)
        s.hc = hc;
    s.Barre.clear();
    // The kind of section (0 in the older records: the encased I-profile).
    const uint8_t tipo = g.Get<uint8_t>(O::TipoComposta);
    if (tipo > 6)
        throw vantor::EFileDanneggiato("Colonna composta: tipo di sezione " + std::to_string(tipo) + " non valido");
    s.Tipo = tipo == 0 ? TTipoSezComp::ProfiloRivestito : static_cast<TTipoSezComp>(tipo);
    const bool conProfilo = s.Tipo != TTipoSezComp::TuboCircolare && s.Tipo != TTipoSezComp::TuboRettangolare;
    s.r = conProfilo ? raggioProfilo : 0.0;
    if (s.Tipo != TTipoSezComp::ProfiloRivestito) {
        TSezCompDati& a = s.Altra;
        a = TSezCompDati{};
        a.Tipo = s.Tipo;
        const double tubo = g.Get<float>(O::SpessoreTubo), ro = g.Get<float>(O::RaggioTubo);
        const bool conTubo = s.Tipo == TTipoSezComp::TuboCircolare || s.Tipo == TTipoSezComp::TuboRettangolare ||
                             s.Tipo == TTipoSezComp::ProfiloInTubo;
        if (conTubo && (!std::isfinite(tubo) || !(tubo > 0)))
            throw vantor::EFileDanneggiato("Colonna composta: spessore del tubo non valido");
        if (!std::isfinite(ro) || ro < 0)
            throw vantor::EFileDanneggiato("Colonna composta: raggio esterno del tubo non valido");
        // The inner corner radius: none kept (an older record) is Ro − t.
        const double ri = g.Get<float>(O::RaggioInternoTubo);
        if (!std::isfinite(ri) || ri < 0)
            throw vantor::EFileDanneggiato("Colonna composta: raggio interno del tubo non valido");
        // Bar centres from the concrete's outer face: the tube's inner face
        // for a filled tube, the concrete's own outline otherwise.
        double rBarre = 0;
        switch (s.Tipo) {
        case TTipoSezComp::TuboCircolare:
            a.D = s.h, a.t = tubo;
            rBarre = a.D / 2 - a.t - cop;
            break;
        case TTipoSezComp::TuboRettangolare:
            a.H = s.h, a.B = s.b, a.t = tubo, a.Ro = ro, a.Ri = ri > 0 ? ri : -1.0;
            break;
        case TTipoSezComp::ProfiloParzRivestito:
            a.h = s.h, a.b = s.b, a.tw = s.tw, a.tf = s.tf, a.r = raggioProfilo;
            break;
        case TTipoSezComp::ProfiloInCerchio:
            a.h = s.h, a.b = s.b, a.tw = s.tw, a.tf = s.tf, a.r = raggioProfilo, a.Dc = bc;
            rBarre = a.Dc / 2 - cop;
            break;
        default:   // in a filled circular tube
            a.h = s.h, a.b = s.b, a.tw = s.tw, a.tf = s.tf, a.r = raggioProfilo, a.D = bc, a.t = tubo;
            rBarre = a.D / 2 - a.t - cop;
            break;
        }
        if (n > 0) {
            if (n < 4 || n > 200)
                throw vantor::EMovra("Colonna composta: numero di barre " + std::to_string(n) +
                                     " non valido (da 4 a 200)");
            if (s.Tipo == TTipoSezComp::TuboRettangolare || s.Tipo == TTipoSezComp::ProfiloParzRivestito) {
                // A pair of faces: along the tube's inner sides, or beside
                // the web between the flanges (bars along y only).
                if (n % 2 != 0)
                    throw vantor::EMovra("Colonna composta: numero di barre " + std::to_string(n) +
                                         " non valido (in numero pari)");
                const bool tb = s.Tipo == TTipoSezComp::TuboRettangolare;
                const double x = (tb ? a.B / 2 - a.t : a.b / 2) - cop, y = (tb ? a.H / 2 - a.t : a.h / 2 - a.tf) - cop;
                if (!(x > 0) || !(y > 0) || (!tb && !(x > a.tw / 2 + dia / 2)))
                    throw vantor::EMovra("Colonna composta: copriferro delle barre troppo grande per la sezione");
                const int perLato = n / 2;
                for (int sx : {-1, 1})
                    for (int k = 0; k < perLato; ++k) {
                        const double yi = perLato == 1 ? 0.0 : -y + 2 * y * k / (perLato - 1);
                        s.Barre.push_back({sx * x, yi, dia});
                    }
            } else {
                if (!(rBarre > dia / 2))
                    throw vantor::EMovra("Colonna composta: copriferro delle barre maggiore del raggio della sezione");
                for (const auto& b : BarreInCerchio(n, rBarre, dia))
                    s.Barre.push_back({b.x, b.y, b.d});
            }
        }
    } else if (n > 0) {
        if (n < 4 || n > 200 || n % 2 != 0)
            throw vantor::EMovra("Colonna composta: numero di barre " + std::to_string(n) +
                                 " non valido (almeno 4, in numero pari)");
        const double x = s.bc / 2 - cop, y = s.hc / 2 - cop;
        if (!(x > 0) || !(y > 0))
            throw vantor::EMovra("Colonna composta: copriferro maggiore di metà sezione");
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                s.Barre.push_back({sx * x, sy * y, dia});
        // The others spread evenly, the faces along x first.
        const int resto = n - 4;
        const int suX = (resto + 2) / 4 * 2, suY = resto - suX;  // even counts: a pair of faces each
        for (int k = 1; k <= suX / 2; ++k) {
            const double xi = -x + 2 * x * k / (suX / 2 + 1);
            s.Barre.push_back({xi, y, dia});
            s.Barre.push_back({xi, -y, dia});
        }
        for (int k = 1; k <= suY / 2; ++k) {
            const double yi = -y + 2 * y * k / (suY / 2 + 1);
            s.Barre.push_back({x, yi, dia});
            s.Barre.push_back({-x, yi, dia});
        }
    }
    az.clear();
    for (const auto& e : checkdata::SollecitazioniColonnaMista(g)) {
        if (!e.Attiva)
            continue;
        TAzioneComposta a;
        a.N = -e.Forze[0] * 10.0;         // daN, compression negative
        a.Vy = e.Forze[1] * 10.0;
        a.Vx = e.Forze[2] * 10.0;
        a.Mx = e.Forze[3] * 1.0e4;        // daN·m to N·mm
        a.My = e.Forze[4] * 1.0e4;
        // The permanent part, of the same sense as N (a damaged or opposite
        // value carries no long-term effect).
        const double ng = -e.NG * 10.0;
        a.NG = std::isfinite(ng) && ng > 0 ? ng : 0.0;
        az.push_back(a);
    }
}

quarnet::TGRUFO_verifCOL RecordRisultatiColonnaComposta(const TRisultatiColonnaComposta& r)
{
    quarnet::TGRUFO_verifCOL o;
    // Head, in daN, daN·cm² and daN·m.
    const float testa[TOffRisComposta::NumTesta] = {
        float(r.NplRd / 10), float(r.NplRk / 10), float(r.EIx / 1.0e3), float(r.EIy / 1.0e3),
        float(r.NcrX / 10),  float(r.NcrY / 10),  float(r.LambdaX),    float(r.LambdaY),
        float(r.ChiX),       float(r.ChiY),       float(r.Delta),      float(r.Npm / 10),
        float(r.PolX.Mpl / 1e4), float(r.PolY.Mpl / 1e4), float(r.PolX.Mmax / 1e4), float(r.PolY.Mmax / 1e4),
        float(r.Alfa),       float(r.Beta)};
    for (int i = 0; i < TOffRisComposta::NumTesta; ++i)
        o.CAR.Set<float>(4 * static_cast<std::size_t>(i), testa[i]);
    // Up to twelve action results: the governing one first, then the
    // others in order of their least factor.
    std::vector<int> ordine(r.Azioni.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = static_cast<int>(i);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return r.Azioni[static_cast<std::size_t>(a)].Fs < r.Azioni[static_cast<std::size_t>(b)].Fs;
    });
    if (ordine.size() > 12)
        ordine.resize(12);
    for (int i : ordine) {
        const auto& e = r.Azioni[static_cast<std::size_t>(i)];
        quarnet::TGRUFO_RisSez z;
        z.Set<int32_t>(TOffRisComposta::Voce, i + 1);
        z.Set<int32_t>(TOffRisComposta::Codice, e.Codice);
        const double v[TOffRisComposta::NumValori] = {
            e.Azione.N / 10, e.Azione.Mx / 1e4, e.Azione.My / 1e4, e.Azione.Vx / 10, e.Azione.Vy / 10,
            e.MEdX / 1e4,    e.MEdY / 1e4,      e.MuX,             e.MuY,            e.MRdX / 1e4,
            e.MRdY / 1e4,    e.VplRdX / 10,     e.VplRdY / 10,     e.FsN,            e.FsX,
            e.FsY,           e.FsXY,            e.FsVX,            e.FsVY,           e.Fs};
        for (int k = 0; k < TOffRisComposta::NumValori; ++k)
            z.Set<float>(TOffRisComposta::Valori + 4 * static_cast<std::size_t>(k), static_cast<float>(v[k]));
        o.Sez.push_back(z);
    }
    o.VerCOLEffettuate = true;
    o.IdCC = r.Governante + 1;
    o.CdErr = r.Codice;
    o.fs = static_cast<float>(r.Fs);
    o.EsitoGenerale = r.Codice == CC_Verificata;
    return o;
}

namespace {

void SalvaRecordComposta(const quarnet::TGRUFO_verifCOL& o, checkdata::TColonna& c)
{
    using K = checkdata::TColonna_Mat_CA;
    // The count of stored results sits in the input's first byte.
    c.Mat_CA.V().Set<uint8_t>(K::DatInp + quarnet::TGRUFO::OffNumSez, static_cast<uint8_t>(o.Sez.size()));
    c.Mat_CA.CopiaDa_TGRUFO_verifCOL(o);
    c.EsitoVerifica = c.EsitoVerifiche(false, false) ? checkdata::EV_OK : checkdata::EV_KO;
}

} // namespace

void SalvaRisultatiColonnaComposta(const TRisultatiColonnaComposta& r, checkdata::TColonna& c)
{
    SalvaRecordComposta(RecordRisultatiColonnaComposta(r), c);
}

void SalvaRisultatiColonnaComposta(const quarnet::TGRUFO_verifCOL& o, checkdata::TColonna& c)
{
    SalvaRecordComposta(o, c);
}

TFerriColonnaComposta FerriColonnaComposta(const checkdata::TColonna& c)
{
    using O = checkdata::TGrufoOffset;
    using K = checkdata::TColonna_Mat_CA;
    const auto* d = c.Mat_CA.Dati.data() + K::DatInp;
    float v[3];
    std::memcpy(v, d + O::ValoriSezione + 8, sizeof v);
    TFerriColonnaComposta f;
    if (std::isfinite(v[1]) && v[1] > 0 && v[1] <= 200 && std::isfinite(v[2]) && v[2] > 0 && std::isfinite(v[0])) {
        f.Numero = static_cast<int>(std::lround(v[1]));
        f.Diametro = static_cast<int>(std::lround(v[2]));
        f.Copriferro = v[0];
        f.NonConsiderate = d[O::BarreNonConsiderate] == 1;
    }
    return f;
}

void ImpostaFerriColonnaComposta(checkdata::TColonna& c, const TFerriColonnaComposta& f)
{
    using O = checkdata::TGrufoOffset;
    using K = checkdata::TColonna_Mat_CA;
    if (!c.Mat_CA.SezComp)
        throw vantor::EMovra("Il pilastro non ha sezione composta");
    if (f.Numero != 0 && (f.Numero < 4 || f.Numero > 200))
        throw vantor::EMovra("Numero di barre " + std::to_string(f.Numero) + " non valido: nessuna, o da 4 a 200");
    if (f.Numero > 0 && (f.Diametro < 6 || f.Diametro > 40))
        throw vantor::EMovra("Diametro delle barre " + std::to_string(f.Diametro) + " mm non valido (da 6 a 40 mm)");
    if (f.Numero > 0 && (!std::isfinite(f.Copriferro) || !(f.Copriferro > 0) || f.Copriferro > 100))
        throw vantor::EMovra("Copriferro delle barre non valido: maggiore di 0 cm");
    auto g = std::make_unique<quarnet::TGRUFO>();
    std::memcpy(g->data(), c.Mat_CA.Dati.data() + K::DatInp, quarnet::TGRUFO::Dimensione);
    g->Set<float>(O::ValoriSezione + 8, f.Numero > 0 ? f.Copriferro : 0.0f);
    g->Set<float>(O::ValoriSezione + 12, static_cast<float>(f.Numero));
    g->Set<float>(O::ValoriSezione + 16, f.Numero > 0 ? static_cast<float>(f.Diametro) : 0.0f);
    g->Set<uint8_t>(O::BarreNonConsiderate, f.Numero > 0 && f.NonConsiderate ? 1 : 0);
    // Where the input already describes the section, the bars must lie in
    // its concrete (the reader lays them as the check does).
    if (g->Get<uint8_t>(O::FlagGeometria) == 1 && f.Numero > 0) {
        TSezioneComposta s;
        std::vector<TAzioneComposta> az;
        SezioneCompostaDaRecord(*g, s, az);
        if (s.Tipo == TTipoSezComp::ProfiloRivestito) {
            for (const auto& b : s.Barre)
                if (std::fabs(b.x) + b.d / 2 > s.bc / 2 || std::fabs(b.y) + b.d / 2 > s.hc / 2 ||
                    (std::fabs(b.x) - b.d / 2 < s.b / 2 && std::fabs(b.y) - b.d / 2 < s.h / 2))
                    throw vantor::EMovra("Barre fuori dal calcestruzzo o dentro il profilo: rivedere numero, "
                                         "diametro e copriferro");
        } else {
            // The engine's own outline test of its kinds.
            TSezCompDati d = s.Altra;
            d.Tipo = s.Tipo;
            for (const auto& b : s.Barre)
                d.Barre.push_back({b.x, b.y, b.d});
            if (!(CalcolaCaratteristicheSezComp(d).Ac > 0))
                throw vantor::EMovra("Barre che non lasciano calcestruzzo nella sezione");
        }
    }
    std::memcpy(c.Mat_CA.Dati.data() + K::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
}

void CompletaCalcestruzzoColonnaMista(quarnet::TGRUFO& g, int32_t tipologia, const nubrel::TInputMovra& m)
{
    using O = checkdata::TGrufoOffset;
    if (g.Get<float>(O::ValoriSezione) > 0 && g.Get<float>(O::ValoriSezione + 4) > 0)
        return;
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        return;
    const auto& t = m.EditorTipologie.Tipologia(tipologia);
    g.Set<float>(O::ValoriSezione, static_cast<float>(t.D[1]));
    g.Set<float>(O::ValoriSezione + 4, static_cast<float>(t.D[2]));
}

quarnet::TGRUFO_verifCOL VerificaColonnaMista(quarnet::TGRUFO& g)
{
    TSezioneComposta s;
    std::vector<TAzioneComposta> az;
    SezioneCompostaDaRecord(g, s, az);
    if (az.empty())
        throw vantor::EMovra("Colonna composta: nessuna sollecitazione nei dati di verifica");
    auto o = RecordRisultatiColonnaComposta(VerificaColonnaComposta(s, az));
    // Bars the joint's hoop cannot wrap inside the column's cover fail the
    // detailing, after every failure of the resistances or the method.
    if (o.CdErr == CC_Verificata)
        if (const auto k = CopriferroBarreColonnaMista(g); k.Controllato && !k.Rispettato) {
            o.CdErr = CC_Copriferro;
            o.EsitoGenerale = false;
        }
    g.SetNumSez(static_cast<uint8_t>(o.Sez.size()));
    return o;
}

bool VerificaColonnaCompostaInput(checkdata::TColonna& c, TRisorseVerifica& r, quarnet::TGRUFO& g)
{
    // The concrete from the column's section type when the check input
    // does not give it.
    CompletaCalcestruzzoColonnaMista(g, c.Tipologia, r.Modello);
    quarnet::TGRUFO_verifCOL o;
    try {
        o = VerificaColonnaMista(g);
    } catch (const vantor::EMovra& e) {
        throw vantor::EMovra("Filo " + std::to_string(c.Filo) + " - " + e.what());
    }
    SalvaRecordComposta(o, c);
    return c.EsitoVerifica == checkdata::EV_OK;
}

bool VerificaColonnaCompostaModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    return VerificaColonnaCompostaModello(c, r, {});
}

} // namespace checks
