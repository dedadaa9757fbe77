#include "checks/walls/UProgettoPareti.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/walls/URegoleArmaturaParete.h"
#include "checks/walls/UVerificaPareteAperture.h"

namespace checks {

// A wall of one piece keeps its confined length where a pier keeps its own.
static_assert(ElemPareteCA::LungConfinataElem == PezzoMaschioAperture::Base + PezzoMaschioAperture::LungConfinata);

namespace {

double AreaBarraProgettoParete(int fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

void SingleProgettoParete(uint8_t* b, std::size_t off, double v)
{
    const float f = std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.4e38, 3.4e38)) : 0.0f;
    std::memcpy(b + off, &f, 4);
}

bool NazionaleProgettoParete(vantor::TNormativa norma) { return norma != vantor::TNormativa::Eurocodici; }

// Resistance over demand; the fixed large value without demand.
double RapportoProgettoParete(double limite, double valore)
{
    if (!(valore > 1e-9))
        return 100000.0;
    return std::min(limite / valore, 100000.0);
}

} // namespace

// --- Layout rules --------------------------------------------------------

TPercentualiVerticaliParete PercentualiArmaturaVerticaleParete(bool ignora, vantor::TNormativa norma, bool sismica,
                                                               bool esente, char classe)
{
    // The same ratios as a pier of a wall with openings: 1 % in the
    // confined ends of a dissipative wall under the Italian rules (NTC 2018
    // §7.4.6.2.4), 0.5 % in the boundary elements of a DCM or DCH wall
    // (EN 1998-1 5.4.3.4.2(8), 5.5.3.4.5), 0.2 % elsewhere. A large lightly
    // reinforced wall has no confined ends: its ratios are those out of
    // the seismic design.
    const TRapportiVerticaliAperture r = RapportiVerticaliAperture(norma, classe, sismica && !esente, ignora);
    return {r.MinConfinato, r.MaxConfinato, r.MinEsterno, r.MaxEsterno};
}

void LunghezzeZoneParete(vantor::TNormativa norma, bool uniforme, double s, double L, double& lc, double& lm)
{
    if (uniforme) {
        lc = L;
        lm = 0;
        return;
    }
    lc = LunghezzaConfinataProgAp(norma, L, s);
    lm = L - 2 * lc;
}

double LunghezzaConfinataRegistrataParete(double registrata, double s, double L)
{
    if (std::isfinite(registrata) && registrata > 0 && registrata <= L / 2 + 1e-3)
        return std::min(registrata, L / 2);
    // Written before the record kept it: the rule every storey was then
    // designed with, whatever the norm.
    return std::min(std::max(0.2 * L, 1.5 * s), L / 2);
}

double LunghezzaConfinataElementoParete(const uint8_t* e, double s, double L)
{
    float lc = 0;
    std::memcpy(&lc, e + ElemPareteCA::LungConfinataElem, sizeof lc);
    return LunghezzaConfinataRegistrataParete(lc, s, L);
}

double InterasseMaxArmVerticale(vantor::TNormativa norma, bool sismica, bool ignora, double maxUtente, double s)
{
    if (ignora)
        return maxUtente;
    if (norma == vantor::TNormativa::Eurocodici)
        return std::min(3 * s, 40.0);
    return sismica ? 30.0 : 50.0;
}

int NumeroBarreNonLegate(int n, double sv, double sh)
{
    const int fh = sh > 0 ? static_cast<int>(std::floor(100.0 / sh)) : 0;
    const int fv = sv > 0 ? static_cast<int>(std::floor(100.0 / sv)) : 0;
    const int k = fh * fv;
    return n > 0 && k > n ? k / n - 1 : 0;
}

int NumeroLegatureParete(vantor::TNormativa norma) { return norma == vantor::TNormativa::DM2008 ? 9 : 6; }

bool ConfinamentoAltaDuttilitaParete(vantor::TNormativa norma, char classe)
{
    return (norma == vantor::TNormativa::Eurocodici && classe == 'H') ||
           (norma == vantor::TNormativa::DM2018 && classe == 'A');
}

int DiametroMaxVerticaleParete(vantor::TNormativa norma, bool sismica, double s)
{
    if (norma == vantor::TNormativa::Eurocodici || !sismica)
        return 30;
    int x = static_cast<int>(std::floor(s));
    if (x % 2 != 0)
        --x;
    return std::max(x, 6);
}

bool RichiedeInfittimentoBordi(vantor::TNormativa norma, bool grandeDebolmenteArmata, double quotaBase, double hcr)
{
    return norma == vantor::TNormativa::DM2008 && !grandeDebolmenteArmata && quotaBase < hcr;
}

double AltezzaResiduaZonaCritica(vantor::TNormativa norma, double quotaBase, double hcr)
{
    return norma == vantor::TNormativa::DM2008 && quotaBase < hcr ? hcr - quotaBase : 0.0;
}

double SviluppoMinInfittimento(vantor::TNormativa norma, double s, double l)
{
    const double f = norma == vantor::TNormativa::DM2008 ? 0.2 : 0.15;
    const double g = std::max(1.5 * s, f * l);
    return g > 0.5 * l - 10 ? std::max(s, f * l) : g;
}

TSviluppoBordiParete SviluppoEffettivoBordi(const std::vector<double>& posizioni, double x)
{
    TSviluppoBordiParete r;
    if (posizioni.size() < 2)
        return r;
    const double a = posizioni.front(), b = posizioni.back();
    // Rounded up to the next row: a reach a hair past a row is that row.
    const double tol = 1e-6;
    r.Sx = b - a;
    for (double p : posizioni)
        if (p - a >= x - tol) {
            r.Sx = p - a;
            break;
        }
    r.Dx = b - a;
    for (auto it = posizioni.rbegin(); it != posizioni.rend(); ++it)
        if (b - *it >= x - tol) {
            r.Dx = b - *it;
            break;
        }
    return r;
}

namespace {

// The edge bars at the ends `sx` and `dx` of a wall or pier `d.L` long;
// `lBase` the length whose half must pass the least length (the whole
// wall's for a pier that carries one end of it).
TInfittimentoBordiPareteCA InfittimentoBordiEstremi(const TDatiInfittimentoBordiParete& d, bool sx, bool dx,
                                                    double lBase)
{
    TInfittimentoBordiPareteCA r;
    if (!d.Richiesto || !(d.L > 0) || !(d.t > 0) || d.FiVerticali <= 0 || d.PosizioniVerticali.size() < 2 ||
        !(d.AltezzaBordi > 0) || !std::isfinite(d.L) || !std::isfinite(d.t))
        return r;
    // The norm's horizontal diameters for a 12 mm vertical bar and equal
    // steels; the user's least when it is within them.
    constexpr double fyUguale = 3970;
    const TCampoDiametri campo =
        DiametriArmaturaOrizzontaleParete(d.Sismica, 12, d.Classe, d.Normativa, d.t, fyUguale, fyUguale);
    int fi = campo.Min;
    if (d.FiMinOrizzUtente > campo.Min && d.FiMinOrizzUtente <= campo.Max)
        fi = d.FiMinOrizzUtente;
    const double passoMaxU = d.PassoMaxOrizzUtente > 0 ? d.PassoMaxOrizzUtente : 30.0;
    const TCampoInterassi passi =
        InterassiArmaturaOrizzontaleParete(d.Sismica, d.Normativa, d.IgnoraPrescrizioni, d.Classe, d.t, d.ZonaCritica,
                                           d.ZonaCritica, d.FiVerticali, passoMaxU,
                                           std::min(d.PassoMinOrizzUtente, passoMaxU));
    const double sp = passi.Max;
    if (!(sp > 0))
        return r;
    const double g = SviluppoMinInfittimento(d.Normativa, d.t, d.L);
    if (!(sx || dx) || !std::isfinite(lBase) || lBase / 2 <= g)
        return r;
    const TSviluppoBordiParete reach = SviluppoEffettivoBordi(d.PosizioniVerticali, g);
    const double agg = d.FiVerticali / 10.0 + fi / 10.0;
    const double lSx = sx ? agg + reach.Sx : 0, lDx = dx ? agg + reach.Dx : 0;
    // The two end zones would overlap.
    if (sx && dx && d.L - 2 * agg - d.t < lSx + lDx)
        return r;
    r.QuotaIniziale = sp / 2;
    r.Interasse = sp;
    r.Diametro = fi;
    r.SviluppoVerticale = d.AltezzaBordi;
    r.SviluppoSx = lSx;
    r.SviluppoDx = lDx;
    r.PresenzaSx = sx;
    r.PresenzaDx = dx;
    return r;
}

} // namespace

TInfittimentoBordiPareteCA ProgettaInfittimentoBordi(const TDatiInfittimentoBordiParete& d)
{
    return InfittimentoBordiEstremi(d, true, true, d.L);
}

void ScriviInfittimentoBordiPareteCA(const TInfittimentoBordiPareteCA& b, uint8_t* e)
{
    ScriviBloccoInfittimentoBordi(b, e + ElemPareteBordi::Blocco);
}

TInfittimentoBordiPareteCA LeggiBloccoInfittimentoBordi(const uint8_t* x)
{
    using namespace ElemPareteBordi;
    auto single = [x](std::size_t o) {
        float f = 0;
        std::memcpy(&f, x + o, 4);
        return std::isfinite(f) ? static_cast<double>(f) : 0.0;
    };
    TInfittimentoBordiPareteCA b;
    b.QuotaIniziale = single(QuotaIniziale);
    b.Diametro = x[Diametro];
    b.Interasse = single(Interasse);
    b.SviluppoSx = single(SviluppoSx);
    b.SviluppoDx = single(SviluppoDx);
    b.SviluppoVerticale = single(SviluppoVerticale);
    b.PresenzaSx = x[PresenzaSx] == 1;
    b.PresenzaDx = x[PresenzaDx] == 1;
    return b;
}

std::vector<double> PosizioniUniformiMaschio(double L, int righe, double passo)
{
    std::vector<double> r;
    if (righe < 2 || !(passo > 0) || !(L > 0) || righe > 10000)
        return r;
    const double primo = (L - (righe - 1) * passo) / 2;
    for (int k = 0; k < righe; ++k)
        r.push_back(primo + k * passo);
    return r;
}

std::vector<TInfittimentoBordiPareteCA>
ProgettaInfittimentoBordiMaschi(const TDatiInfittimentoBordiParete& parete,
                                const std::vector<TMaschioInfittimentoBordi>& maschi)
{
    std::vector<TInfittimentoBordiPareteCA> r;
    r.reserve(maschi.size());
    for (const auto& m : maschi) {
        TDatiInfittimentoBordiParete d = parete;
        d.L = m.L;
        d.FiVerticali = m.FiVerticali;
        d.PosizioniVerticali = m.Posizioni;
        auto b = ProgettaInfittimentoBordi(d);
        // A pier too short for two end zones that carries an end of the
        // wall: the zone at that end (D.M. 2008 §7.4.6.2.4 asks them at
        // the wall's ends), measured against the whole wall.
        if (!b.Presente() && m.EstremoSx != m.EstremoDx)
            b = InfittimentoBordiEstremi(d, m.EstremoSx, m.EstremoDx, parete.L);
        r.push_back(b);
    }
    return r;
}

void ScriviBloccoInfittimentoBordi(const TInfittimentoBordiPareteCA& b, uint8_t* x)
{
    using namespace ElemPareteBordi;
    std::memset(x, 0, Fine);
    if (!b.Presente())
        return;
    SingleProgettoParete(x, QuotaIniziale, b.QuotaIniziale);
    x[Diametro] = static_cast<uint8_t>(std::clamp(b.Diametro, 0, 255));
    SingleProgettoParete(x, Interasse, b.Interasse);
    SingleProgettoParete(x, SviluppoSx, b.SviluppoSx);
    SingleProgettoParete(x, SviluppoDx, b.SviluppoDx);
    SingleProgettoParete(x, SviluppoVerticale, b.SviluppoVerticale);
    x[PresenzaSx] = b.PresenzaSx ? 1 : 0;
    x[PresenzaDx] = b.PresenzaDx ? 1 : 0;
}

// --- Layout ------------------------------------------------------------------

double TArmaturaVerticalePareteCA::AreaBordo() const { return 2.0 * BarreBordo * AreaBarraProgettoParete(Fi); }
double TArmaturaVerticalePareteCA::AreaCentro() const { return 2.0 * BarreCentro * AreaBarraProgettoParete(Fi); }
double TArmaturaVerticalePareteCA::Area() const
{
    return 2.0 * static_cast<double>(Posizioni.size()) * AreaBarraProgettoParete(Fi);
}

// Bars evenly at most `passo` apart from a to b (both ends carry a bar).
static void FilaBarreProgettoParete(double a, double b, double passo, std::vector<double>& pos, int& n)
{
    n = 0;
    if (!(b > a) || !(passo > 0)) {
        pos.push_back(a);
        n = 1;
        return;
    }
    const int intervalli = std::max(1, static_cast<int>(std::ceil((b - a) / passo - 1e-9)));
    for (int k = 0; k <= intervalli; ++k)
        pos.push_back(a + (b - a) * k / intervalli);
    n = intervalli + 1;
}

void PosizioniArmaturaVerticale(double L, TArmaturaVerticalePareteCA& a)
{
    a.Posizioni.clear();
    a.BarreBordo = a.BarreCentro = 0;
    a.PassoEffBordo = a.PassoEffCentro = 0;
    if (a.Uniforme) {
        FilaBarreProgettoParete(a.Bordo, L - a.Bordo, a.PassoBordo, a.Posizioni, a.BarreBordo);
        if (a.Posizioni.size() > 1)
            a.PassoEffBordo = (a.Posizioni.back() - a.Posizioni.front()) / static_cast<double>(a.Posizioni.size() - 1);
        return;
    }
    // End bands: from the end bar to the band's inner edge; the web's bars
    // split the gap between the two bands' last bars.
    const double interno = std::max(a.lc - a.Fi / 20.0, a.Bordo);
    std::vector<double> sx;
    FilaBarreProgettoParete(a.Bordo, interno, a.PassoBordo, sx, a.BarreBordo);
    const double g0 = sx.back(), g1 = L - g0;
    const int intervalli = g1 > g0 && a.PassoCentro > 0
                               ? std::max(1, static_cast<int>(std::ceil((g1 - g0) / a.PassoCentro - 1e-9)))
                               : 1;
    a.BarreCentro = intervalli - 1;
    if (sx.size() > 1)
        a.PassoEffBordo = (sx.back() - sx.front()) / static_cast<double>(sx.size() - 1);
    a.PassoEffCentro = (g1 - g0) / intervalli;
    a.Posizioni = sx;
    for (int k = 1; k < intervalli; ++k)
        a.Posizioni.push_back(g0 + (g1 - g0) * k / intervalli);
    for (auto it = sx.rbegin(); it != sx.rend(); ++it)
        a.Posizioni.push_back(L - *it);
}

// --- Service ---------------------------------------------------------------

TTensioniPareteCA TensioniSezioneFessurataParete(double L, double t, const std::vector<double>& posizioni, int fi,
                                                double n, double N, double M)
{
    return TensioniSezioneFessurataParete(L, t, posizioni, std::vector<int>(posizioni.size(), fi), n, N, M);
}

TTensioniPareteCA TensioniSezioneFessurataParete(double L, double t, const std::vector<double>& posizioni,
                                                const std::vector<int>& diametri, double n, double N, double M)
{
    TTensioniPareteCA r;
    r.N = N;
    r.M = std::fabs(M);
    const double Mabs = std::fabs(M);
    if (!(L > 0) || !(t > 0) || !std::isfinite(N) || !std::isfinite(M) || diametri.size() != posizioni.size())
        return r;
    // Both bars of each row.
    std::vector<double> aree(posizioni.size());
    for (std::size_t i = 0; i < aree.size(); ++i)
        aree[i] = 2 * AreaBarraProgettoParete(diametri[i]);
    // The layout is symmetric: the compressed end at y = 0 whatever the
    // moment's sign. Per unit curvature-slope k the section carries
    // SN(x) = t ∫(x - y) dy + n Σ As (x - yi) and SM(x) about mid-length.
    auto integrali = [&](double x, double& SN, double& SM) {
        const double yc = std::clamp(x, 0.0, L);
        // ∫0^yc (x - y) dy and ∫0^yc (x - y)(L/2 - y) dy
        SN = t * (x * yc - yc * yc / 2);
        SM = t * (x * L / 2 * yc - (x + L / 2) * yc * yc / 2 + yc * yc * yc / 3);
        for (std::size_t i = 0; i < posizioni.size(); ++i) {
            const double yi = posizioni[i];
            SN += n * aree[i] * (x - yi);
            SM += n * aree[i] * (x - yi) * (L / 2 - yi);
        }
    };
    auto g = [&](double x) {
        double SN, SM;
        integrali(x, SN, SM);
        return Mabs * SN - N * SM;
    };
    auto k_di = [&](double x) {
        double SN, SM;
        integrali(x, SN, SM);
        if (std::fabs(N) >= std::fabs(Mabs) / L * 1e-9 && std::fabs(SN) > 0)
            return N / SN;
        return std::fabs(SM) > 0 ? Mabs / SM : 0.0;
    };
    if (Mabs == 0 && N == 0) {
        r.Valida = true;
        return r;
    }
    // A section compressed over its whole length is not cracked: the linear
    // stresses of the homogenised section, N/Ai + (M - N (L/2 - yG)) (yG - y)/Ii,
    // M about mid-length. The scan below would look for a neutral axis that
    // lies far outside the section (at infinity under a centred load) and
    // miss it.
    if (N > 0) {
        double Ai = t * L, Sy = t * L * L / 2;
        for (std::size_t i = 0; i < posizioni.size(); ++i) {
            Ai += n * aree[i];
            Sy += n * aree[i] * posizioni[i];
        }
        const double yG = Sy / Ai;
        double Ii = t * L * L * L / 12 + t * L * (L / 2 - yG) * (L / 2 - yG);
        for (std::size_t i = 0; i < posizioni.size(); ++i)
            Ii += n * aree[i] * (posizioni[i] - yG) * (posizioni[i] - yG);
        const double a = N / Ai, b = (Mabs - N * (L / 2 - yG)) / Ii;
        const double s0 = a + b * yG, sL = a - b * (L - yG);
        if (s0 >= 0 && sL >= 0) {
            r.SigmaC = std::max(s0, sL);
            r.SigmaS = 0;
            // No neutral axis under a centred load (b nothing but rounding).
            r.x = b * L > 1e-12 * a ? yG + a / b : std::numeric_limits<double>::infinity();
            r.Valida = true;
            return r;
        }
    }
    // The root with a positive slope: scan, then bisect.
    const int passi = 4000;
    const double x0 = -20 * L, x1 = 40 * L;
    double xa = x0, ga = g(xa);
    bool trovata = false;
    for (int i = 1; i <= passi && !trovata; ++i) {
        const double xb = x0 + (x1 - x0) * i / passi;
        const double gb = g(xb);
        if ((ga <= 0 && gb >= 0) || (ga >= 0 && gb <= 0)) {
            double a = xa, b = xb, fa = ga;
            for (int it = 0; it < 200; ++it) {
                const double m = 0.5 * (a + b), fm = g(m);
                if ((fa <= 0 && fm <= 0) || (fa >= 0 && fm >= 0)) {
                    a = m;
                    fa = fm;
                } else
                    b = m;
            }
            const double x = 0.5 * (a + b);
            if (k_di(x) > 0) {
                r.x = x;
                trovata = true;
            }
        }
        xa = xb;
        ga = gb;
    }
    if (!trovata)
        return r;
    const double k = k_di(r.x);
    r.SigmaC = r.x > 0 ? k * r.x : 0.0;
    double ss = 0;
    for (double yi : posizioni)
        ss = std::max(ss, n * k * (yi - r.x));
    r.SigmaS = ss;
    r.Valida = true;
    return r;
}

TTensioniPareteCA TensioniDueMomentiParete(const TDatiPareteCA& x, double n, double N, double M, double Mf)
{
    TTensioniPareteCA r;
    r.N = N;
    r.M = std::fabs(M);
    if (!(x.L > 0) || !(x.t > 0) || x.PosizioniVerticali.empty() || x.FiVerticali == 0 || !std::isfinite(N) ||
        !std::isfinite(M) || !std::isfinite(Mf))
        return r;
    const auto sez = SezioneBandePareteCA(x, false);
    TVettSArm dim;
    DimensioniSezionePerForma('R', dim, 0, static_cast<float>(x.t), static_cast<float>(x.L), 0, 0, 0, 0, 0, 0, 0,
                              static_cast<float>(x.Copriferro));
    TListeFerriServizio liste;
    PreparaListeFerriServizio('R', dim, sez, liste);
    // The limits only rate the stresses, which are what is wanted here.
    TEsitoTensioni e;
    VerificaTensioniEsercizioSezioneMm(liste, n, 1e9, 1e9, std::fabs(M), std::fabs(Mf), N, e);
    if (e.Esito != quarnet::EsitoSezioneOk || !std::isfinite(e.SigmaC) || !std::isfinite(e.SigmaS))
        return r;
    r.SigmaC = e.SigmaC;
    r.SigmaS = e.SigmaS;
    r.Valida = true;
    return r;
}

TFessurePareteCA AperturaFessureParete(double L, double t, const std::vector<double>& posizioni, int fi, double c,
                                       double Es, double Ecm, double fctm, const TTensioniPareteCA& s)
{
    return AperturaFessureParete(L, t, posizioni, std::vector<int>(posizioni.size(), fi), c, Es, Ecm, fctm, s);
}

TFessurePareteCA AperturaFessureParete(double L, double t, const std::vector<double>& posizioni,
                                       const std::vector<int>& diametri, double c, double Es, double Ecm, double fctm,
                                       const TTensioniPareteCA& s)
{
    TFessurePareteCA f;
    if (!s.Valida || !(s.SigmaS > 0) || posizioni.empty() || !(Es > 0) || !(Ecm > 0) ||
        diametri.size() != posizioni.size())
        return f;
    double yMax = 0;
    for (double y : posizioni)
        yMax = std::max(yMax, y);
    const double x = std::max(s.x, 0.0);
    const double hc = std::min({2.5 * (L - yMax), (L - x) / 3.0, L / 2.0});
    if (!(hc > 0))
        return f;
    // The bars inside the effective area, and their equivalent diameter
    // Σφ²/Σφ (EN 1992-1-1 (7.12)) where they differ.
    double As = 0, somma2 = 0, somma1 = 0;
    for (std::size_t i = 0; i < posizioni.size(); ++i)
        if (posizioni[i] >= L - hc - 1e-9) {
            As += 2 * AreaBarraProgettoParete(diametri[i]);
            somma2 += 2.0 * diametri[i] * diametri[i];
            somma1 += 2.0 * diametri[i];
        }
    f.Rho = As / (hc * t);
    if (!(f.Rho > 0) || !(somma1 > 0))
        return f;
    const double fiEq = somma2 / somma1;
    const double k1 = 0.8, k2 = s.x > 0 ? 0.5 : 1.0, kt = 0.4;
    f.sr = 3.4 * c + 0.425 * k1 * k2 * (fiEq / 10.0) / f.Rho;
    const double ae = Es / Ecm;
    f.DeltaEps = std::max((s.SigmaS - kt * fctm / f.Rho * (1 + ae * f.Rho)) / Es, 0.6 * s.SigmaS / Es);
    f.wk = f.sr * f.DeltaEps * 10.0;
    return f;
}

// --- Storey design -----------------------------------------------------------

bool CodiciPezzoPareteSoddisfatti(const std::array<uint8_t, 35>& c)
{
    for (std::size_t k = 0; k <= ByteProgParete::Sld; ++k)
        if (c[k] != 0)
            return false;
    return c[ByteProgParete::QuantitaVertNorma] == 0 && c[ByteProgParete::QuantitaVertNecessNorma] == 0 &&
           c[ByteProgParete::QuantitaOrizNorma] == 0;
}

bool TProgettoPianoPareteCA::Verificata() const
{
    if (!CodiciPezzoPareteSoddisfatti(Codici))
        return false;
    for (const auto& s : Slu)
        if (!s.Verificata())
            return false;
    return true;
}

namespace {

// Codes of the storey (beside those of the section checks).
constexpr uint8_t CodTensioniProgParete = CodPareteCATensioni, CodFessureProgParete = CodPareteCAFessure,
                  CodSldProgParete = CodPareteCASld;

struct TStatoProgettoParete {
    const TDatiPareteCA& d;
    const TDatiProgettoPianoPareteCA& p;
    TProgettoPianoPareteCA& r;

    TDatiPareteCA Dati(const TArmaturaVerticalePareteCA& a) const
    {
        TDatiPareteCA x = d;
        if (p.LimitiUtente.Presenti) {
            x.FiOrizzMinUtente = p.LimitiUtente.FiOrizzMin;
            x.FiOrizzMaxUtente = p.LimitiUtente.FiOrizzMax;
            x.PassoOrizzMinUtente = p.LimitiUtente.PassoOrizzMin;
            x.PassoOrizzMaxUtente = p.LimitiUtente.PassoOrizzMax;
        }
        x.FiVerticali = static_cast<uint8_t>(a.Fi);
        x.PassoVerticali = a.PassoEffBordo;
        x.PosizioniVerticali = a.Posizioni;
        return x;
    }

    bool Minimo(const TArmaturaVerticalePareteCA& a) const
    {
        if (a.Uniforme)
            return a.AreaBordo() >= (r.ZonaCritica ? r.AreaMinBordo : r.AreaMinCentro) - 1e-9;
        return a.AreaBordo() >= r.AreaMinBordo - 1e-9 && a.AreaCentro() >= r.AreaMinCentro - 1e-9;
    }

    // Every check the vertical bars answer for: bending at the ultimate
    // and damage states, the sliding shear along the sections where the
    // shear check asks it (the vertical bars are its dowels and clamp its
    // friction, NTC 2018 §7.4.4.5.2.2), the service stresses and cracks.
    bool Controlli(const TArmaturaVerticalePareteCA& a, bool conservaRisultati)
    {
        TDatiPareteCA x = Dati(a);
        x.VerificaTaglio = false;
        TDatiPareteCA xv = Dati(a);
        bool ok = true;
        for (const auto& s : p.Slu) {
            const auto rs = VerificaSezionePezzoPareteCA(x, s);
            ok = ok && rs.CodFlessione == 0 && rs.CodDati == 0;
            if (ok && xv.VerificaTaglio) {
                const auto rv = VerificaSezionePezzoPareteCA(xv, s);
                ok = !(rv.Vdd > 0) || rv.Vdd + rv.Vid + rv.Vfd >= std::fabs(rv.VEd);
            }
        }
        TDatiPareteCA xs = x;
        xs.Classe = NazionaleProgettoParete(d.Normativa) ? 'N' : 'L';
        xs.StatoLimiteDanno = true;
        for (const auto& s : p.Sld) {
            const auto rs = VerificaSezionePezzoPareteCA(xs, s);
            ok = ok && rs.CodFlessione == 0 && rs.CodDati == 0;
        }
        std::array<TEsercizioPareteCA, 3> sle{};
        for (std::size_t k = 0; k < 3; ++k) {
            const bool tens = p.SigmaCLim[k] > 0 || p.SigmaSLim[k] > 0;
            const bool fess = p.WkLim[k] > 0;
            if ((!tens && !fess) || p.Sle[k].empty())
                continue;
            auto& e = sle[k];
            e.Eseguita = true;
            e.SigmaCLim = p.SigmaCLim[k];
            e.SigmaSLim = p.SigmaSLim[k];
            e.WkLim = p.WkLim[k];
            const double c = d.Copriferro + r.FiOrizz / 10.0;
            TDatiPareteCA xb = Dati(a);
            if (xb.FiOrizzontali == 0)
                xb.FiOrizzontali = static_cast<uint8_t>(r.FiOrizz);
            bool primo = true;
            for (const auto& s : p.Sle[k]) {
                auto t = TensioniSezioneFessurataParete(d.L, d.t, a.Posizioni, a.Fi, p.n, s.N, s.M);
                const auto f = AperturaFessureParete(d.L, d.t, a.Posizioni, a.Fi, c, d.Es, p.Ecm, p.fctm, t);
                // A moment across the wall adds its stresses to the in-plane
                // ones: the stresses are those of the section bent both
                // ways (the crack width stays the in-plane one's).
                if (t.Valida && std::fabs(s.MFuoriPiano) > 0) {
                    const auto b = TensioniDueMomentiParete(xb, p.n, s.N, s.M, s.MFuoriPiano);
                    t.Valida = b.Valida;
                    t.SigmaC = std::max(t.SigmaC, b.SigmaC);
                    t.SigmaS = std::max(t.SigmaS, b.SigmaS);
                }
                double ct = 100000;
                if (!t.Valida)
                    ct = 0;
                else {
                    if (p.SigmaCLim[k] > 0)
                        ct = std::min(ct, RapportoProgettoParete(p.SigmaCLim[k], t.SigmaC));
                    if (p.SigmaSLim[k] > 0)
                        ct = std::min(ct, RapportoProgettoParete(p.SigmaSLim[k], t.SigmaS));
                }
                const double cf = fess ? (t.Valida ? RapportoProgettoParete(p.WkLim[k], f.wk) : 0.0) : 100000.0;
                // The governing combination: the least factor of the check
                // asked (stresses first).
                const double gov = tens ? ct : cf, govE = tens ? e.CoeffTensioni : e.CoeffFessure;
                if (primo || gov < govE) {
                    e.T = t;
                    e.F = f;
                    e.MFuoriPiano = s.MFuoriPiano;
                }
                e.CoeffTensioni = primo ? ct : std::min(e.CoeffTensioni, ct);
                e.CoeffFessure = primo ? cf : std::min(e.CoeffFessure, cf);
                primo = false;
            }
            if (!tens)
                e.CoeffTensioni = 100000;
            ok = ok && e.CoeffTensioni >= 1 && e.CoeffFessure >= 1;
        }
        if (conservaRisultati)
            r.Sle = sle;
        return ok;
    }
};

} // namespace

TProgettoPianoPareteCA ProgettaVerificaPianoPareteCA(const TDatiPareteCA& d, const TDatiProgettoPianoPareteCA& p)
{
    TProgettoPianoPareteCA r;
    TStatoProgettoParete st{d, p, r};
    const bool valida = d.L > 0 && d.t > 0 && d.fcd > 0 && d.fck > 0 && d.fyd > 0 && d.Es > 0 && std::isfinite(d.L) &&
                        std::isfinite(d.t);
    if (!valida) {
        for (const auto& s : p.Slu)
            r.Slu.push_back(VerificaSezionePezzoPareteCA(d, s));
        if (r.Slu.empty())
            r.Slu.push_back(VerificaSezionePezzoPareteCA(d, TSollSezionePareteCA{}));
        return r;
    }
    const vantor::TNormativa norma = d.Normativa;
    r.ZonaCritica = p.ZonaCritica && p.Sismica && !p.GrandeDebolmenteArmata;
    auto& a = r.Vert;
    a.Uniforme = !r.ZonaCritica || p.Uniforme;
    LunghezzeZoneParete(norma, a.Uniforme, d.t, d.L, a.lc, a.lm);
    // A pier too short for two end zones and a web: two end zones meeting
    // at mid-length.
    if (!a.Uniforme && a.lm < 0) {
        a.lc = d.L / 2;
        a.lm = 0;
    }
    // The confined ends of a critical storey by the norm, whatever the
    // layout of its bars.
    if (r.ZonaCritica)
        r.LunghezzaConfinata = std::min(LunghezzaConfinataProgAp(norma, d.L, d.t), d.L / 2);
    const char classe = p.Sismica ? d.Classe : (NazionaleProgettoParete(norma) ? 'N' : 'L');
    r.Rho = PercentualiArmaturaVerticaleParete(p.IgnoraPrescrizioni, norma, p.Sismica, p.GrandeDebolmenteArmata,
                                               classe);
    const double lcA = a.Uniforme ? d.L : a.lc, lmA = a.Uniforme ? d.L : a.lm;
    r.AreaMinBordo = r.Rho.MinConf * d.t * lcA;
    r.AreaMaxBordo = r.Rho.MaxConf * d.t * lcA;
    r.AreaMinCentro = r.Rho.MinNonConf * d.t * lmA;
    r.AreaMaxCentro = r.Rho.MaxNonConf * d.t * lmA;

    // Provisional horizontal bars: the end bars stand inside them.
    r.FiOrizz = FiOrizzontaliProvvisoriePareteCA;
    const double sMaxNorma = InterasseMaxArmVerticale(norma, p.Sismica, p.IgnoraPrescrizioni, p.PassoMaxV, d.t);
    double sMax = std::min(sMaxNorma, p.PassoMaxV);
    if (p.PassoMaxUniforme > 0)
        sMax = std::max(std::min(sMax, p.PassoMaxUniforme), std::min(p.PassoMinV, sMax));
    const double sMin = std::min(p.PassoMinV, sMax);
    const int fiMin = std::max({p.FiMinV, p.FiMinUniforme, 6}),
              fiMax = std::max({p.FiMaxV, p.FiMaxUniforme, fiMin});
    auto prepara = [&](int fi, double sE, double sC) {
        a.Fi = fi;
        a.PassoBordo = sE;
        a.PassoCentro = sC;
        a.Bordo = AffondamentoVerticaliPareteCA(d.Copriferro, r.FiOrizz, fi);
        PosizioniArmaturaVerticale(d.L, a);
    };
    // Diameter at the least spacing, then the largest spacing at it.
    int fi = fiMin;
    for (;;) {
        prepara(fi, sMin, sMin);
        if (st.Minimo(a) && st.Controlli(a, false))
            break;
        if (fi + 2 > fiMax)
            break;
        fi += 2;
    }
    double sE = sMax, sC = sMax;
    for (;;) {
        prepara(fi, sE, sC);
        const bool minimo = st.Minimo(a);
        if (minimo && st.Controlli(a, false))
            break;
        if (!a.Uniforme && minimo == false && a.AreaCentro() >= r.AreaMinCentro - 1e-9 && sE - 1 >= sMin)
            sE -= 1;
        else if (sE - 1 >= sMin) {
            sE -= 1;
            if (a.Uniforme)
                sC = sE;
        } else if (!a.Uniforme && sC - 1 >= sMin)
            sC -= 1;
        else
            break;
    }
    r.MinimoRispettato = st.Minimo(a);
    r.RhoBordo = a.AreaBordo() / (d.t * (a.Uniforme ? d.L : a.lc));
    r.RhoCentro = a.Uniforme || !(a.lm > 0) ? 0.0 : a.AreaCentro() / (d.t * a.lm);

    // Horizontal bars: one layout for the storey, that of the section
    // asking the most; in the confined zones at most 8 vertical diameters
    // and 10 cm apart (NTC 2018 §7.4.6.2.4).
    TDatiPareteCA x = st.Dati(a);
    double richiesta = -1;
    for (const auto& s : p.Slu) {
        const auto rs = VerificaSezionePezzoPareteCA(x, s);
        const double q = rs.PassoOrizzontali > 0 ? rs.FiOrizzontali * rs.FiOrizzontali / rs.PassoOrizzontali : 0;
        if (q > richiesta) {
            richiesta = q;
            r.FiOrizz = rs.FiOrizzontali;
            r.PassoOrizz = rs.PassoOrizzontali;
        }
    }
    if (r.FiOrizz == 0) {
        r.FiOrizz = 8;
        r.PassoOrizz = 25;
    }
    // In a critical storey they hoop the confined ends, also where the user
    // asked for uniform vertical bars (the ends are confined all the same):
    // at most 8 vertical diameters and 10 cm, and closer where the class
    // asks it (NTC 2018 §7.4.6.2.4 with §7.4.6.2.2, CD"A": b0/3, 12.5 cm and
    // 6 vertical diameters).
    if (!a.Uniforme || r.ZonaCritica) {
        const double passoConf = InterassiArmaturaOrizzontaleParete(true, norma, p.IgnoraPrescrizioni, classe, d.t,
                                                                    true, true, a.Fi, 30.0, 0.0)
                                     .Max;
        r.PassoOrizz = std::min({r.PassoOrizz, 8 * a.Fi / 10.0, 10.0, passoConf});
    }
    // A high-ductility wall's critical storey: its confined boundary
    // elements hooped as a high-ductility column's critical region (EN
    // 1998-1 5.5.3.4.5 with 5.5.3.2.2(12): spacing min(b0/3, 12.5 cm,
    // 6 φv), b0 to the hoops' centreline, diameter at least 0.4 φv
    // √(fydV/fydH); NTC 2018 §7.4.6.2.4 with §7.4.6.2.2 for CD"A"), the
    // rule the piers of walls with openings take.
    const bool confinataAlta = r.ZonaCritica && !p.IgnoraPrescrizioni && ConfinamentoAltaDuttilitaParete(norma, classe);
    TLegatureAperture confinata;
    if (confinataAlta) {
        confinata = LegatureMaschioAperture(norma, classe, true, true, d.L, d.t, d.Copriferro,
                                            static_cast<uint8_t>(std::clamp(a.Fi, 0, 255)), a.PassoBordo,
                                            static_cast<uint8_t>(std::clamp(r.FiOrizz, 0, 255)), r.PassoOrizz, d.fyd,
                                            d.fyd);
        r.PassoOrizz = std::min(r.PassoOrizz, confinata.PassoZonaConfinata);
    }
    // The horizontal bars over the storey reach their least ratio (NTC 2018
    // §7.4.6.2.4 and §4.1.6.1.4: 0.2 %; EN 1992-1-1 9.6.3(1): a quarter of
    // the vertical bars' and 0.1 %): closer bars at the diameter the shear
    // asked down to the least spacing the user allows, then larger
    // diameters, never looser than the shear's spacing.
    const double hPiano = p.AltezzaPiano > 0 ? p.AltezzaPiano : d.hs;
    const double rhoV = d.t > 0 && d.L > 0 ? a.Area() / (d.t * d.L) : 0.0;
    const auto quantita = [&](int fi, double passo) {
        return VerificaQuantitaArmOrizz(p.IgnoraPrescrizioni, norma, p.Sismica, rhoV, hPiano, d.Copriferro, d.t, fi,
                                        passo);
    };
    TCampoDiametri fiOrizNorma = DiametriArmaturaOrizzontaleParete(p.Sismica, a.Fi, d.Classe, norma, d.t, d.fyd, d.fyd);
    if (confinataAlta) {
        fiOrizNorma.Min = std::max<int>(fiOrizNorma.Min, confinata.Diametro);
        fiOrizNorma.Max = std::max(fiOrizNorma.Max, fiOrizNorma.Min);
    }
    // Class A: the horizontal bars hoop the vertical ones (NTC 2018
    // §7.4.6.2.2: at least 0.4 of the largest vertical diameter).
    // Given horizontal bars stay as they are (code 120 below when short).
    const bool orizzontaliDate = d.FiOrizzontali > 0 && d.PassoOrizzontali > 0;
    if (!orizzontaliDate)
        r.FiOrizz = std::max(r.FiOrizz, fiOrizNorma.Min);
    if (!orizzontaliDate && !quantita(r.FiOrizz, r.PassoOrizz)) {
        const double passoTaglio = r.PassoOrizz;
        bool trovata = false;
        auto cerca = [&](int fiA, double sMinimo) {
            for (int fi = r.FiOrizz; fi <= fiA && !trovata; fi += 2)
                for (double s = passoTaglio;
                     s >= std::min(passoTaglio, std::max(sMinimo, InterasseMinimoBarre(fi))) - 1e-9; s -= 1)
                    if (quantita(fi, s)) {
                        r.FiOrizz = fi;
                        r.PassoOrizz = s;
                        trovata = true;
                        break;
                    }
        };
        // Within the user's largest diameter and least spacing first (never
        // closer than 10 cm), where set.
        const auto& u = p.LimitiUtente;
        if (u.Presenti && (u.FiOrizzMax > 0 || u.PassoOrizzMin > 0) &&
            (u.FiOrizzMax == 0 || u.FiOrizzMax >= r.FiOrizz))
            cerca(u.FiOrizzMax > 0 ? std::min<int>(u.FiOrizzMax, std::max(fiOrizNorma.Max, r.FiOrizz))
                                   : std::max(fiOrizNorma.Max, r.FiOrizz),
                  std::max({p.PassoMinV, 10.0, u.PassoOrizzMin}));
        if (!trovata)
            cerca(std::max(fiOrizNorma.Max, r.FiOrizz), p.PassoMinV);
    }
    // The end bars stand inside the horizontal bars laid.
    prepara(a.Fi, a.PassoBordo, a.PassoCentro);
    x = st.Dati(a);
    x.FiOrizzontali = static_cast<uint8_t>(r.FiOrizz);
    x.PassoOrizzontali = r.PassoOrizz;
    for (const auto& s : p.Slu)
        r.Slu.push_back(VerificaSezionePezzoPareteCA(x, s));
    TDatiPareteCA xs = x;
    xs.Classe = NazionaleProgettoParete(norma) ? 'N' : 'L';
    xs.StatoLimiteDanno = true;
    for (const auto& s : p.Sld)
        r.Sld.push_back(VerificaSezionePezzoPareteCA(xs, s));
    const bool servizio = st.Controlli(a, true);
    (void)servizio;

    // Outcome bytes of the storey.
    auto& c = r.Codici;
    for (const auto& s : r.Slu) {
        if (s.CodSforzoNormale && !c[ByteProgParete::SforzoNormale])
            c[ByteProgParete::SforzoNormale] = s.CodSforzoNormale;
        if (s.CodFlessione && !c[ByteProgParete::Flessione])
            c[ByteProgParete::Flessione] = s.CodFlessione;
        if (s.CodTaglio && !c[ByteProgParete::Taglio])
            c[ByteProgParete::Taglio] = s.CodTaglio;
        if (s.CodSpessore && !c[ByteProgParete::Spessore])
            c[ByteProgParete::Spessore] = s.CodSpessore;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        if (r.Sle[k].Eseguita && r.Sle[k].CoeffTensioni < 1)
            c[ByteProgParete::Tens + k] = CodTensioniProgParete;
        if (r.Sle[k].Eseguita && r.Sle[k].CoeffFessure < 1)
            c[ByteProgParete::Fess + k] = CodFessureProgParete;
    }
    for (const auto& s : r.Sld) {
        if ((s.CodFlessione || s.CodDati) && !c[ByteProgParete::Sld])
            c[ByteProgParete::Sld] = CodSldProgParete;
        if (s.CodTaglio && !c[ByteProgParete::TaglioSld])
            c[ByteProgParete::TaglioSld] = s.CodTaglio;
    }
    // Ties: 9 per m² in a seismic zone (NTC 2018 §7.4.6.2.4), 6 mm at least.
    const bool nazionale = NazionaleProgettoParete(norma);
    r.LegatureMq = nazionale && p.Sismica ? 9 : NumeroLegatureParete(norma);
    r.FiLegature = confinataAlta ? std::max<int>(6, confinata.Diametro) : 6;
    r.BarreNonLegate =
        NumeroBarreNonLegate(r.LegatureMq, a.Uniforme ? a.PassoEffBordo : a.PassoEffCentro, r.PassoOrizz);
    // The confined ends of a critical storey hold every other vertical bar,
    // the free one within 15 cm of a held one (NTC 2018 §7.4.6.2.4): one
    // bar left between two tied ones where the end rows stand at most 15 cm
    // apart, none beyond. Eurocode: the ties per m² over the end rows.
    if (r.ZonaCritica)
        r.BarreNonLegateConf =
            BarreNonLegateParete(nazionale, a.PassoEffBordo, r.LegatureMq, a.PassoEffBordo, r.PassoOrizz);
    if (r.LegatureMq < (nazionale && p.Sismica ? 9 : NumeroLegatureParete(norma)))
        c[ByteProgParete::NumLegature] = 80;
    if (r.FiLegature < 6)
        c[ByteProgParete::FiLegature] = 70;
    // Detailing comparisons: the user's limits, then the norm's.
    if (!p.IgnoraPrescrizioni) {
        if (a.Fi < p.FiMinV)
            c[ByteProgParete::FiVertUtente] = 123;
        else if (a.Fi > p.FiMaxV)
            c[ByteProgParete::FiVertUtente] = 124;
        // The spacings of the bars laid.
        const double sv = std::min(a.PassoEffBordo, a.Uniforme ? a.PassoEffBordo : a.PassoEffCentro);
        const double svMax = std::max(a.PassoEffBordo, a.Uniforme ? a.PassoEffBordo : a.PassoEffCentro);
        if (sv < p.PassoMinV - 1e-9)
            c[ByteProgParete::PassoVertUtente] = 127;
        else if (svMax > p.PassoMaxV + 1e-9)
            c[ByteProgParete::PassoVertUtente] = 128;
        const int fiNormaMax = DiametroMaxVerticaleParete(norma, p.Sismica, d.t);
        if (a.Fi < 6)
            c[ByteProgParete::FiVertNorma] = 111;
        else if (a.Fi > fiNormaMax)
            c[ByteProgParete::FiVertNorma] = 112;
        if (sv < InterasseMinimoBarreParete(a.Fi) - 1e-9)
            c[ByteProgParete::PassoVertNorma] = 115;
        else if (svMax > sMaxNorma + 1e-9)
            c[ByteProgParete::PassoVertNorma] = 116;
        if (r.FiOrizz < fiOrizNorma.Min)
            c[ByteProgParete::FiOrizNorma] = 113;
        else if (r.FiOrizz > fiOrizNorma.Max)
            c[ByteProgParete::FiOrizNorma] = 114;
        const double shMax = nazionale && p.Sismica ? 30.0 : (norma == vantor::TNormativa::Eurocodici ? 40.0 : 50.0);
        if (r.PassoOrizz < InterasseMinimoBarreParete(r.FiOrizz) - 1e-9)
            c[ByteProgParete::PassoOrizNorma] = 117;
        else if (r.PassoOrizz > shMax + 1e-9)
            c[ByteProgParete::PassoOrizNorma] = 118;
        if (!quantita(r.FiOrizz, r.PassoOrizz))
            c[ByteProgParete::QuantitaOrizNorma] = 120;
        // The vertical bars laid within the norm's ratios, zone by zone: a
        // layout the user's limits keep below the least (the confined ends'
        // 1 % out of reach of the largest diameter allowed, NTC 2018
        // §7.4.6.2.4; 0.2 % elsewhere, EN 1992-1-1 9.6.2(1): the case
        // `MinimoRispettato` records), or one grown past the largest, is
        // reported and fails the piece.
        const uint8_t qBordo = a.Uniforme && !r.ZonaCritica
                                   ? ConfrontoQuantitaVerticaleParete(a.AreaBordo(), r.AreaMinCentro, r.AreaMaxCentro)
                                   : ConfrontoQuantitaVerticaleParete(a.AreaBordo(), r.AreaMinBordo, r.AreaMaxBordo);
        const uint8_t qCentro =
            a.Uniforme ? 0 : ConfrontoQuantitaVerticaleParete(a.AreaCentro(), r.AreaMinCentro, r.AreaMaxCentro);
        for (uint8_t q : {qBordo, qCentro}) {
            if (q == CodQuantitaVerticaleInferiore)
                c[ByteProgParete::QuantitaVertNorma] = q;
            else if (q == CodQuantitaVerticaleSuperiore)
                c[ByteProgParete::QuantitaVertNecessNorma] = q;
        }
        // The horizontal bars the design laid against the user's limits
        // (the vertical ones are compared above; given bars are not).
        if (!orizzontaliDate) {
            const auto u = ConfrontaLimitiArmatureElemento(
                false, p.LimitiUtente, 0, 0, static_cast<uint8_t>(std::clamp(r.FiOrizz, 0, 255)), r.PassoOrizz);
            c[ByteProgParete::FiOrizUtente] = u[2];
            c[ByteProgParete::PassoOrizUtente] = u[3];
        }
    }
    // D.M. 2008 edge-thickening bars at the ends of the rows laid.
    if (p.InfittimentoBordi) {
        TDatiInfittimentoBordiParete b;
        b.Normativa = norma;
        b.Richiesto = true;
        b.Sismica = p.Sismica;
        b.ZonaCritica = p.ZonaCritica;
        b.IgnoraPrescrizioni = p.IgnoraPrescrizioni;
        b.Classe = classe;
        b.t = d.t;
        b.L = d.L;
        b.FiVerticali = a.Fi;
        b.PosizioniVerticali = a.Posizioni;
        b.AltezzaBordi = p.AltezzaBordi;
        b.FiMinOrizzUtente = p.FiMinOrizzUtente;
        b.PassoMinOrizzUtente = p.PassoMinOrizzUtente;
        b.PassoMaxOrizzUtente = p.PassoMaxOrizzUtente;
        r.Bordi = ProgettaInfittimentoBordi(b);
    }
    return r;
}

namespace {
// The storey of the pile whose span of heights holds z (the first one when
// z lies on the line between two storeys, and when it lies outside the pile).
std::size_t PianoAllaQuota(const std::vector<double>& altezze, double z)
{
    double b = 0;
    for (std::size_t i = 0; i < altezze.size(); ++i) {
        if (b <= z && z <= b + altezze[i])
            return i;
        b += altezze[i];
    }
    return 0;
}
} // namespace

TDatiLivelloParete DatiLivelloPareteAllaQuota(const std::vector<double>& altezze,
                                              const std::vector<TProgettoPianoPareteCA>& piani, double z)
{
    TDatiLivelloParete r;
    if (altezze.empty() || altezze.size() > 256)
        return r;
    const std::size_t k = PianoAllaQuota(altezze, z);
    if (k >= piani.size())
        return r;
    const auto& p = piani[k];
    const auto& a = p.Vert;
    r.Trovato = true;
    r.Piano = static_cast<int>(k);
    const double sv = a.Uniforme ? a.PassoEffBordo : a.PassoEffCentro;
    if (sv > 0 && a.Fi > 0) {
        r.BarreV = 2 * 100.0 / sv;
        r.AreaV = r.BarreV * AreaBarraProgettoParete(a.Fi);
        r.FiV = a.Fi;
    }
    if (p.PassoOrizz > 0 && p.FiOrizz > 0) {
        r.BarreO = 2 * 100.0 / p.PassoOrizz;
        r.AreaO = r.BarreO * AreaBarraProgettoParete(p.FiOrizz);
        r.FiO = p.FiOrizz;
    }
    r.LegatureMq = p.LegatureMq;
    if (!a.Uniforme) {
        r.BarreBordo = 2 * a.BarreBordo;
        r.FiBordo = a.Fi;
        r.AreaBordo = a.AreaBordo();
    }
    if (p.Bordi.Presente()) {
        r.FiInfittimento = p.Bordi.Diametro;
        r.PassoInfittimento = p.Bordi.Interasse;
        r.BracciInfittimento = r.BracciInfittimentoBis = 2;
    }
    if (!p.Slu.empty()) {
        r.M = p.Slu[0].MEd / 10000.0;
        r.V = p.Slu[0].VEd / 100.0;
        r.N = p.Slu[0].NEd / 100.0;
    }
    return r;
}

int BarrePilastrinoParete(const TArmaturaVerticalePareteCA& a) { return a.Uniforme ? 0 : 2 * a.BarreBordo; }

void ScriviDatiSiercElementoParete(checkdata::TDatiOut_Elem& e, int numBarre, int fi,
                                   const checkdata::TDatiSoll_BaseElem& s)
{
    using E = checkdata::TDatiOut_Elem;
    const bool barre = numBarre > 0 && fi > 0;
    e.Set<uint8_t>(E::D_SIERC_ArmPilastrino_NumBarre, static_cast<uint8_t>(barre ? std::clamp(numBarre, 0, 255) : 0));
    e.Set<uint8_t>(E::D_SIERC_ArmPilastrino_Fi_Min_V, static_cast<uint8_t>(barre ? std::clamp(fi, 0, 255) : 0));
    // A force that is not a number is kept as none.
    auto finito = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    checkdata::TDatiSoll_BaseElem f = s;
    for (float* v : {&f.M_Flex_BaseElem, &f.Nsd_BaseElem, &f.Vsd_BaseElem, &f.NSd_Max, &f.MSd_Max, &f.Altezza_Crit})
        *v = finito(*v);
    e.ScriviSollBaseElem(f);
}

namespace {

// Rows 1 to 7 of a storey's element: the web's vertical bars and the
// horizontal ones per metre of wall, the ties per m², with the critical
// flag and the confined end's length of the record's kind. False without
// designed vertical bars.
bool ArmatureElementoParete(const checkdata::TDatiOut_Elem& e, TDatiLivelloParete& r)
{
    namespace M = PezzoMaschioAperture;
    namespace B = BandeMaschioAperture;
    auto righe = [](double passo) { return passo > 0 ? 2 * 100.0 / passo : 0.0; };
    double sv = 0, so = 0;
    int fiv = 0, fio = 0;
    if (e.Get<uint8_t>(M::Base + M::Marca) == M::MarcaMaschio) {
        // A pier: its web's bars where its ends are banded, else its own.
        if (e.Get<uint8_t>(B::BaseNuovo + B::RigheBordo) > 0) {
            fiv = e.Get<uint8_t>(B::BaseNuovo + B::FiCentro);
            sv = e.Get<float>(B::BaseNuovo + B::PassoCentro);
        } else {
            fiv = e.Get<uint8_t>(PezzoPareteCA::Fi);
            sv = e.Get<float>(PezzoPareteCA::Passo);
        }
        fio = e.Get<uint8_t>(M::Base + M::FiOrizz);
        so = e.Get<float>(M::Base + M::PassoOrizz);
        r.LegatureMq = e.Get<uint8_t>(M::Base + M::LegatureMq);
        r.LunghezzaConfinata = e.Get<float>(M::Base + M::LungConfinata);
        r.ZonaCritica = e.Get<uint8_t>(PezzoPareteCA::Critica) != 0;
    } else {
        const auto av = e.Get<checkdata::TDatiArm>(ElemPareteCA::ArmV);
        const auto ao = e.Get<checkdata::TDatiArm>(ElemPareteCA::ArmOr);
        const auto lg = e.Get<checkdata::TDatiArmLegature>(ElemPareteCA::LegatureElem);
        const bool uniforme = av.DiamProg_BlocInt == 0;
        fiv = uniforme ? av.DiametroProgetto : av.DiamProg_BlocInt;
        sv = uniforme ? av.Interax : av.Interax_BlocInt;
        fio = ao.DiametroProgetto;
        so = ao.Interax;
        r.LegatureMq = uniforme ? lg.NumLeg_X_mq_NotConf : lg.NumLegature_X_mq;
        r.LunghezzaConfinata = e.Get<float>(ElemPareteCA::LungConfinataElem);
        r.ZonaCritica = e.Get<uint8_t>(ElemPareteCA::ZonaConfElem) != 0;
    }
    if (!std::isfinite(r.LunghezzaConfinata) || r.LunghezzaConfinata < 0)
        r.LunghezzaConfinata = 0;
    if (!(sv > 0) || fiv <= 0)
        return false;
    r.FiV = fiv;
    r.BarreV = righe(sv);
    r.AreaV = r.BarreV * AreaBarraProgettoParete(fiv);
    if (so > 0 && fio > 0) {
        r.FiO = fio;
        r.BarreO = righe(so);
        r.AreaO = r.BarreO * AreaBarraProgettoParete(fio);
    }
    return true;
}

// Rows 8 to 14: the end column the element keeps and the edge-thickening
// bars of its kind.
void ArmatureBordoElementoParete(const checkdata::TDatiOut_Elem& e, TDatiLivelloParete& r)
{
    using E = checkdata::TDatiOut_Elem;
    r.BarreBordo = e.Get<uint8_t>(E::D_SIERC_ArmPilastrino_NumBarre);
    if (r.BarreBordo > 0) {
        r.FiBordo = e.Get<uint8_t>(E::D_SIERC_ArmPilastrino_Fi_Min_V);
        r.AreaBordo = e.D_SIERC_ArmPilastrino_AreaTot_V();
    }
    namespace M = PezzoMaschioAperture;
    const auto bordi = e.Get<uint8_t>(M::Base + M::Marca) == M::MarcaMaschio
                           ? BordiMaschioDaRecord(e.data(), true)
                           : LeggiBloccoInfittimentoBordi(e.data() + ElemPareteBordi::Blocco);
    if (bordi.Presente()) {
        r.FiInfittimento = bordi.Diametro;
        r.PassoInfittimento = bordi.Interasse;
        r.BracciInfittimento = r.BracciInfittimentoBis = 2;
    }
}

} // namespace

TDatiLivelloParete DatiLivelloElementoParete(const checkdata::TDatiOut_Elem& e)
{
    TDatiLivelloParete r;
    if (!ArmatureElementoParete(e, r))
        return r;
    r.Trovato = true;
    ArmatureBordoElementoParete(e, r);
    const auto s = e.SollBaseElem();
    r.M = s.M_Flex_BaseElem / 10000.0;
    r.V = s.Vsd_BaseElem / 100.0;
    r.N = s.Nsd_BaseElem / 100.0;
    r.AltezzaCritica = s.Altezza_Crit;
    return r;
}

TDatiLivelloParete DatiLivelloPareteAllaQuota(const std::vector<double>& altezze,
                                              const std::vector<const checkdata::TDatiOut_Elem*>& elementi, double z)
{
    TDatiLivelloParete r;
    if (altezze.empty() || altezze.size() > 256)
        return r;
    const std::size_t k = PianoAllaQuota(altezze, z);
    if (k >= elementi.size() || elementi[k] == nullptr)
        return r;
    r = DatiLivelloElementoParete(*elementi[k]);
    r.Piano = r.Trovato ? static_cast<int>(k) : -1;
    return r;
}

std::string TestoCodiceProgettoParete(uint8_t codice) { return TestoCodicePareteCA(codice); }

void ScriviProgettoElementoPareteCA(const TProgettoPianoPareteCA& p, std::size_t k, uint8_t* e)
{
    using namespace ElemPareteCA;
    checkdata::TDatiArm ao{}, av{};
    ao.DiametroProgetto = static_cast<uint8_t>(p.FiOrizz);
    ao.Interax = static_cast<float>(p.PassoOrizz);
    av.DiametroProgetto = static_cast<uint8_t>(p.Vert.Fi);
    av.DiamProg_BlocInt = static_cast<uint8_t>(p.Vert.Uniforme ? 0 : p.Vert.Fi);
    av.Interax = static_cast<float>(p.Vert.PassoEffBordo);
    av.Interax_BlocInt = static_cast<float>(p.Vert.Uniforme ? 0.0 : p.Vert.PassoEffCentro);
    std::memcpy(e + ArmOr, &ao, sizeof ao);
    std::memcpy(e + ArmV, &av, sizeof av);
    // The edge bars belong to the storey: kept with its base section.
    const TInfittimentoBordiPareteCA bordi = k == 0 ? p.Bordi : TInfittimentoBordiPareteCA{};
    ScriviInfittimentoBordiPareteCA(bordi, e);
    // The ties, on every section of the storey: rows as far apart as the
    // horizontal bars, the untied bars of the web (or of the uniform
    // layout) and, in a critical storey, of the confined ends, whose ties
    // follow the edge stirrups' spacing where both ends have them.
    auto octet = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    checkdata::TDatiArmLegature lg{};
    lg.NumLegature_X_mq = octet(p.LegatureMq);
    lg.Diametro = octet(p.FiLegature);
    lg.Interax_Vert_NOTNOTConf = static_cast<float>(p.PassoOrizz);
    lg.NumBarreNonLegate_Z_NOTConf = octet(p.BarreNonLegate);
    lg.NumLeg_X_mq_NotConf = lg.NumLegature_X_mq;
    if (p.ZonaCritica) {
        const bool staffe = bordi.PresenzaSx && bordi.PresenzaDx && bordi.Interasse > 0;
        lg.Interax_Vert_ZonaConf = static_cast<float>(staffe ? bordi.Interasse : p.PassoOrizz);
        lg.NumBarreNonLegate_ZonaConf = octet(p.BarreNonLegateConf);
        lg.NumLeg_X_mq_Zona_Conf = lg.NumLegature_X_mq;
    }
    std::memcpy(e + LegatureElem, &lg, sizeof lg);
    e[ZonaConfElem] = p.ZonaCritica ? 1 : 0;
    SingleProgettoParete(e, LungConfinataElem, p.ZonaCritica ? p.LunghezzaConfinata : 0.0);
    const std::size_t te[3] = {TE_R, TE_F, TE_QP}, fe[3] = {Fess_R, Fess_F, Fess_QP};
    uint8_t* eff = e + Effettuate;
    eff[EffFlex] = k < p.Slu.size() ? 1 : 0;
    eff[EffTaglio] = k < p.Slu.size() && p.Slu[k].VEd > 0 ? 1 : 0;
    eff[EffSforzo] = eff[EffFlex];
    eff[EffSpessore] = eff[EffFlex];
    eff[EffSld] = k < p.Sld.size() ? 1 : 0;
    eff[EffTaglioSld] = eff[EffSld];
    for (std::size_t c = 0; c < 3; ++c) {
        const auto& s = p.Sle[c];
        std::memset(e + te[c], 0, 40);
        std::memset(e + fe[c], 0, 28);
        // The service result governs the storey: it is kept with its first
        // section only, not repeated on every section.
        eff[EffTens + c] = k == 0 && s.Eseguita && (s.SigmaCLim > 0 || s.SigmaSLim > 0) ? 1 : 0;
        eff[EffFess + c] = k == 0 && s.Eseguita && s.WkLim > 0 ? 1 : 0;
        if (!s.Eseguita || k != 0)
            continue;
        // The block's N keeps the solver's sign: compression negative.
        uint8_t* t = e + te[c];
        SingleProgettoParete(t, 0, -s.T.N);
        SingleProgettoParete(t, 4, s.T.M);
        SingleProgettoParete(t, 8, s.MFuoriPiano);
        SingleProgettoParete(t, 12, s.SigmaSLim);
        SingleProgettoParete(t, 16, s.SigmaCLim);
        SingleProgettoParete(t, 20, s.T.SigmaS);
        SingleProgettoParete(t, 24, s.T.SigmaC);
        SingleProgettoParete(t, 28, s.CoeffTensioni);
        t[36] = s.CoeffTensioni >= 1 ? 1 : 0;
        uint8_t* f = e + fe[c];
        SingleProgettoParete(f, 0, -s.T.N);
        SingleProgettoParete(f, 4, s.T.M);
        SingleProgettoParete(f, 8, s.MFuoriPiano);
        SingleProgettoParete(f, 12, s.WkLim);
        SingleProgettoParete(f, 16, s.F.wk);
        SingleProgettoParete(f, 20, s.CoeffFessure);
    }
    // The storey's detailing, tie and damage-state codes (the section codes
    // keep their own bytes).
    uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    for (std::size_t b : {ByteProgParete::Sld, ByteProgParete::TaglioSld, ByteProgParete::FiVertUtente,
                          ByteProgParete::FiVertNorma, ByteProgParete::PassoVertUtente, ByteProgParete::PassoVertNorma,
                          ByteProgParete::QuantitaVertNorma, ByteProgParete::QuantitaVertNecessNorma,
                          ByteProgParete::FiOrizUtente, ByteProgParete::FiOrizNorma, ByteProgParete::PassoOrizUtente,
                          ByteProgParete::PassoOrizNorma, ByteProgParete::QuantitaOrizNorma, ByteProgParete::FiLegature,
                          ByteProgParete::NumLegature})
        cod[b] = p.Codici[b];
}

} // namespace checks
