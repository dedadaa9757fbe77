/*
 * Decides which checks the preferences and the design code call for, supplies their limits, and
 * does small calculations for settlements, stirrups, ellipses and member forces. The functions
 * keep no state between calls; what accumulates, such as the settlement extremes, lives in the
 * caller's record. DistribuisciStaffeZone lays the stirrups, and PassiStaffePosate measures the
 * spacings of such a layout. The interpolation functions build on one another, from a plain line
 * up to whole force vectors.
 */
#include "checkdata/preparation/UFunzioniVerifiche.h"

#include <algorithm>
#include <cmath>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
// Value and wording are set together, so the printed reason matches the limit applied. The text
// points to string literals and needs no release.
struct TLimite {
    float valore;
    const char* testo;
};
const char* const TestoDrp =
    "tamponamenti progettati in modo da non subire danni a seguito di spostamenti di interpiano drp";

// ValoreLimiteSL is read differently by each code: 1 selects the user's Drp under DM2008 but
// 0.0075 under DM2018. Under the remaining codes the result is false and l stays as it was.
bool Limite(vantor::TNormativa norma, const TPreferenzeVerifiche& p, TLimite& l)
{
    const auto& s = p.Sld;
    if (norma == vantor::TNormativa::Norm1) {
        l = s.ValoreLimiteTA == 1 ? TLimite{0.004f, "elementi non strutturali che non interferiscono con la deformazione"}
                                  : TLimite{0.002f, "elementi non strutturali in materiale fragile"};
        return true;
    }
    if (norma == vantor::TNormativa::DM2008) {
        switch (s.ValoreLimiteSL) {
        case 1: l = {s.Drp, TestoDrp}; break;
        case 2: l = {0.003f, "struttura portante in muratura ordinaria"}; break;
        case 3: l = {0.004f, "struttura portante in muratura armata"}; break;
        default: l = {0.005f, "tamponamenti collegati rigidamente"}; break;
        }
        return true;
    }
    if (norma == vantor::TNormativa::DM2018) {
        switch (s.ValoreLimiteSL) {
        case 0: l = {0.005f, "tamponamenti collegati rigidamente (Tamponature fragili)"}; break;
        case 1: l = {0.0075f, "tamponamenti collegati rigidamente (Tamponature duttili)"}; break;
        case 2: l = {s.Drp, TestoDrp}; break;
        case 3: l = {0.002f, "struttura portante in muratura ordinaria"}; break;
        case 4: l = {0.003f, "struttura portante in muratura armata"}; break;
        default: l = {0.005f, "tamponamenti collegati rigidamente"}; break;
        }
        return true;
    }
    return false;
}

template <class C>
const C& Comb(const C& r, const C& f, const C& q, int comb)
{
    return comb == 0 ? r : comb == 1 ? f : q;
}
} // namespace

// A result of 0 means that the code sets no limit here, not that no displacement is allowed.
float LimiteSpostamentoInterpiano(vantor::TNormativa norma, const TPreferenzeVerifiche& p)
{
    TLimite l{};
    return Limite(norma, p, l) ? l.valore : 0.0f;
}

// Without a limit the text is left untouched, so the caller should pass it in already cleared.
void DescrizioneLimiteSpostamentoInterpiano(vantor::TNormativa norma, const TPreferenzeVerifiche& p, std::string& testo)
{
    TLimite l{};
    if (Limite(norma, p, l))
        testo = l.testo;
}

// Types 0, 1, 4 and 9 can be checked under any code, the second group under three codes, and type
// 3 or a number above 13 under none.
bool TipoSolaioVerificabile(int t, vantor::TNormativa norma)
{
    if (t == 0 || t == 1 || t == 4 || t == 9)
        return true;
    if (t == 2 || (t >= 5 && t <= 8) || (t >= 10 && t <= 13))
        return norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    return false;
}

// ver selects stresses (0), deformability (1) or cracking (2), and comb the rare (0), frequent (1)
// or quasi-permanent (2) combination. Values out of range, or a tipoPGA other than 0, give false
// before any preference is read, which also keeps the index into plinti valid.
bool VerificaAttivaDaPreferenze(const TPreferenzeVerifiche& p, int kind, int comb, int ver, int tipoPGA,
                                const std::array<std::array<bool, 2>, 3>& plinti)
{
    if (tipoPGA != 0 || kind < 0 || kind > 10 || comb < 0 || comb > 2 || ver < 0 || ver > 2)
        return false;
    const auto& s = p.Sle;
    // fess says whether the kind has a cracking check at all; where it is false, ver 2 gives false
    // whatever the preference holds.
    auto trave = [&](const TPreferenzeVerificheSleTrave& f, bool fess) {
        const auto& c = Comb(f.Rara, f.Freq, f.Perm, comb);
        return ver == 0 ? bool(c.TensioniEse) : ver == 1 ? bool(c.Deformabilita) : fess && bool(c.Fessurazione);
    };
    // These kinds have no deformability check, so ver 1 gives false.
    auto pilas = [&](const TPreferenzeVerificheSlePilas& f) {
        const auto& c = Comb(f.Rara, f.Freq, f.Perm, comb);
        return ver == 0 ? bool(c.TensioniEse) : ver == 2 && bool(c.Fessurazione);
    };
    switch (kind) {
    case 0: return trave(s.TraveCA, true);
    case 1: return trave(s.TraveLe, true);
    case 7: return trave(s.PlateeCA, true);
    case 8: return trave(s.Stc, true);
    case 2: return trave(s.TraveME, false);
    case 3: return pilas(s.PilasCA);
    case 6: return pilas(s.PareteCA);
    // Kind 4 consults no preference: its stress check in the rare combination is always on. Kind 5
    // has the same restriction but also needs its own flag.
    case 4: return ver == 0 && comb == 0;
    case 5: return ver == 0 && comb == 0 && bool(s.PilasME.Rara.TensioniEse);
    // The second index of plinti is 0 for stresses and 1 for cracking.
    case 9: return ver == 1 ? false : plinti[static_cast<std::size_t>(comb)][ver == 0 ? 0 : 1];
    case 10: {
        if (ver != 1)
            return false;
        // The serviceability flags of this kind are kept among the ultimate preferences, not in
        // p.Sle.
        const auto& t = p.Slu.TraveSer;
        return comb == 0 ? bool(t.Sle_r_esegui) : comb == 1 ? bool(t.Sle_f_esegui) : bool(t.Sle_p_esegui);
    }
    default: return false;
    }
}

bool VerificheSpostamentiRichieste(const TPreferenzeVerifiche& p, int zona)
{
    // The zone conditions just the first two flags; the R, F and Q checks are requested in zone 0
    // as well.
    return (zona > 0 && (p.Sld.EseguiVerifica || p.Varie.Esegui_Martellamento)) || p.Sld.EseguiVerificaR ||
           p.Sld.EseguiVerificaF || p.Sld.EseguiVerificaQ;
}

bool GerarchiaResistenzeAttiva(const TPreferenzeVerifiche& p, vantor::TNormativa norma, int tipoPGA, bool e1, bool e2, bool e3)
{
    return (norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) &&
           (p.Varie.Gerarchia_Resistenze_Progetta || p.Varie.Gerarchia_Resistenze_Verifica) && !e1 && !e2 && !e3 &&
           tipoPGA == 0;
}

float FattoreNormativaPortanza(vantor::TNormativa norma) { return norma == vantor::TNormativa::Norm0 ? 2.0f : norma == vantor::TNormativa::Norm1 ? 3.0f : 1.0f; }

// ---------------------------------------------------------------------------
namespace {
// Comparison of reals at 4 decimals.
int ConfrS4(double a, double b)
{
    // Each number is rounded before the comparison, so 0.12344 and 0.12336 both become 1234 and
    // count as equal.
    const double d = std::round(a * 1e4) - std::round(b * 1e4);
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}
} // namespace

// Called once per point; keeps the points of largest and smallest total and refreshes the verdict
// from the current pair. Values are stored negated, hence the absolute values in the comparisons.
// A tie replaces the stored point with the newer one. Minore.Tot must start at least as large in
// size as the first total, because a start at 0 would keep out every positive one.
void AggiornaValoreMassimo(uint8_t codice, TCedimentoSL& c, float x, float y, float z, float p1, float p2,
                           uint8_t millesimi)
{
    const float t = p1 + p2;
    if (ConfrS4(t, std::abs(c.Maggiore.Tot)) >= 0)
        c.Maggiore = {x, y, z, -p1, -p2, -t};
    if (ConfrS4(t, std::abs(c.Minore.Tot)) <= 0)
        c.Minore = {x, y, z, -p1, -p2, -t};
    c.DistCM = static_cast<float>(std::hypot(c.Minore.x - c.Maggiore.x, c.Minore.y - c.Maggiore.y));
    // The limit is millesimi thousandths of the distance: 500 apart with 2 allows 1.0. A
    // difference of 0.8 gives a coefficient of 1.25 and code 0, while 1.25 gives 0.8 and stores
    // codice.
    c.LimiteCM = c.DistCM / 1000.0f * millesimi;
    c.DiffCM = std::abs(c.Minore.Tot - c.Maggiore.Tot);
    // Equal totals, as when one point holds both extremes, would divide by zero; 10000 stands for
    // ample margin.
    c.CoeffSic = c.DiffCM == 0 ? 10000.0f : c.LimiteCM / c.DiffCM;
    c.Code = c.CoeffSic < 1 ? codice : 0;
    c.Eseguito = 1;
}

// lungo selects the long-term rules and otherwise the short-term ones apply, which also need bt.
// veto overrides everything.
bool VerificaPortanzaRichiesta(int appr, bool lungo, vantor::TNormativa norma, bool veto, bool solo2, bool bt, uint8_t byte1279)
{
    if (veto)
        return false;
    const bool danOk = byte1279 == 0 || byte1279 == 2;
    if (lungo) {
        if (appr == 4)
            return true;
        switch (norma) {
        case vantor::TNormativa::Norm2: return true;
        case vantor::TNormativa::DM2008:
        case vantor::TNormativa::DM2018: return !solo2;
        case vantor::TNormativa::Eurocodici: return danOk;
        default: return false;
        }
    }
    // Tested before appr here, so Norm1 excludes the short-term check even with appr 4, whereas in
    // the long term appr 4 is enough under any code.
    if (norma == vantor::TNormativa::Norm1)
        return false;
    if (appr == 4)
        return bt;
    switch (norma) {
    case vantor::TNormativa::Norm2: return bt;
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018: return bt && !solo2;
    case vantor::TNormativa::Eurocodici: return danOk && bt;
    default: return false;
    }
}

// sl 0, 8 and 1 select the Slv, Slc and Sld limits, appr 4 the A1 set and any other value the A2
// set. An unknown sl returns 0.
float LimitePressioneTerreno(const TPreferenzeVerifiche& p, int sl, int appr, bool lt)
{
    const auto& v = p.Varie;
    const bool a1 = appr == 4;
    switch (sl) {
    case 0: return a1 ? (lt ? v.qlimd_Slv_lt_A1 : v.qlimd_Slv_bt_A1) : (lt ? v.qlimd_Slv_lt_A2 : v.qlimd_Slv_bt_A2);
    case 8: return a1 ? (lt ? v.qlimd_Slc_lt_A1 : v.qlimd_Slc_bt_A1) : (lt ? v.qlimd_Slc_lt_A2 : v.qlimd_Slc_bt_A2);
    case 1: return a1 ? (lt ? v.qlimd_Sld_lt_A1 : v.qlimd_Sld_bt_A1) : (lt ? v.qlimd_Sld_lt_A2 : v.qlimd_Sld_bt_A2);
    default: return 0;
    }
}

// ---------------------------------------------------------------------------
TTensioniAmmissibiliCA TensioniAmmissibiliCA(double Rck, double fyk)
{
    TTensioniAmmissibiliCA t;
    // Rck 250 gives 60 + 100/4 = 85, 4 + 100/75 = 5.33 and 14 + 100/35 = 16.86. Without a positive
    // Rck the three concrete values keep their defaults.
    if (Rck > 0) {
        t.sigmaCls = 60 + (Rck - 150) / 4.0;
        t.tauC0 = 4 + (Rck - 150) / 75.0;
        t.tauC1 = 14 + (Rck - 150) / 35.0;
    }
    // The thresholds run downwards and the first one reached decides: fyk 3800 misses 4300 and
    // takes 2150. An fyk of 0 or less gives 0.
    t.sigmaAcc = fyk >= 4300 ? 2550 : fyk >= 3750 ? 2150 : fyk >= 3150 ? 1550 : fyk > 0 ? 1150 : 0;
    return t;
}

// A strength between two thresholds takes the lower step: 3000 gives 1900.
double TensioneAmmissibileAcciaioCarpenteria(double fyk)
{
    return fyk >= 3550 ? 2400 : fyk >= 2750 ? 1900 : fyk > 0 ? 1600 : 0;
}

// ---------------------------------------------------------------------------
std::vector<std::vector<float>> DistribuisciStaffeZone(const std::vector<float>& passi, std::vector<float>& fineZone,
                                                       float lunghezza, float offsetFine)
{
    const std::size_t nz = passi.size();
    if (nz == 0 || fineZone.size() < nz)
        vantor::LanciaRangeError(static_cast<long long>(fineZone.size()), static_cast<long long>(nz), static_cast<long long>(nz));
    // Last position a stirrup may take. It also replaces the caller's end of the last zone, so
    // fineZone is changed on return.
    const float E = lunghezza - 10 * offsetFine;
    fineZone[nz - 1] = E;
    std::vector<std::vector<float>> pos(nz);
    float ultima = 0;
    for (std::size_t f = 0; f < nz; ++f) {
        // fineZone holds end positions, so a zone starts where the one before it ends.
        const float inizio = f == 0 ? 0.0f : fineZone[f - 1];
        const float L = fineZone[f] - inizio;
        const float s = passi[f];
        if (!(s > 0) || !(L > 0))
            continue; // no defined positions
        const bool estremo = f == 0 || f + 1 == nz;
        // Spacing for k stirrups: an end zone has one gap fewer than stirrups, a middle zone as
        // many gaps as stirrups. With no gap the result is infinite and the zone is skipped below.
        auto passo = [&](long long k) -> double {
            const long long div = estremo ? k - 1 : k;
            return div > 0 ? static_cast<double>(L) / div : std::numeric_limits<double>::infinity();
        };
        // The fewest gaps that keep the laid spacing at or under the
        // designed one: the count nearest the design drew 112.5 cm at 11 as
        // 10 gaps of 11.25. An exact fit (400 at 20) keeps its 20 gaps
        // whatever the single-precision lengths add (0.01 mm or 1e-6 L).
        const double tolleranza = std::max(1e-6 * static_cast<double>(L), 1e-2);
        // For L = 100 at 15 this is 99.99/15 = 6.67, rounded up to 7 gaps of 14.29: 8 stirrups in
        // an end zone, 7 in a middle one.
        const double gap = std::ceil((static_cast<double>(L) - tolleranza) / s);
        // (An endless zone counts past the bound below and is refused.)
        const long long n = gap < 1e6 ? std::max(1LL, static_cast<long long>(gap)) : 1000000;
        // An end zone carries a stirrup at both ends, a middle one only at
        // its far end (its near one closes the zone before).
        const long long k = estremo ? n + 1 : n;
        const double t = passo(k);
        if (!std::isfinite(t))
            continue;
        auto& r = pos[f];
        if (k > 100000)
            vantor::LanciaRangeError(k, 0, 100000);
        // Only the first zone begins with a stirrup at 0; a later one starts a step after the last
        // stirrup laid, even if empty zones lie between.
        for (long long i = 0; i < k; ++i) {
            float v;
            if (i == 0)
                v = f == 0 ? 0.0f : static_cast<float>(ultima + t);
            else
                v = std::min(static_cast<float>(r.back() + t), E);
            r.push_back(v);
        }
        // Two last stirrups on the same whole number are one stirrup, as with the repeated 375
        // above. The later value is kept, so the layout still ends at the cap.
        if (r.size() > 1 && std::round(r[r.size() - 1]) == std::round(r[r.size() - 2])) {
            r[r.size() - 2] = r.back();
            r.pop_back();
        }
        if (!r.empty())
            ultima = r.back();
    }
    return pos;
}

// Gives the widest gap of each zone, counting the one from the last stirrup of the nearest earlier
// zone that has any. Positions 0, 10, 20 and then 35, 50 give 10 and 15. An empty zone gives 0 and
// does not move the reference.
std::vector<float> PassiStaffePosate(const std::vector<std::vector<float>>& pos)
{
    std::vector<float> passi(pos.size(), 0.0f);
    bool prima = false;
    float ultima = 0;
    for (std::size_t f = 0; f < pos.size(); ++f) {
        float massimo = 0;
        for (std::size_t i = 0; i < pos[f].size(); ++i) {
            if (i > 0)
                massimo = std::max(massimo, pos[f][i] - pos[f][i - 1]);
            else if (prima)
                massimo = std::max(massimo, pos[f][i] - ultima);
        }
        passi[f] = massimo;
        if (!pos[f].empty()) {
            prima = true;
            ultima = pos[f].back();
        }
    }
    return passi;
}

// ---------------------------------------------------------------------------
double RaggioEllisse(double x1, double y1, double x2, double y2, double ax, double ay)
{
    // Just the direction from point 1 to point 2 matters, not their distance. A vertical direction
    // has no finite slope and meets the ellipse at ay; coincident points also end here.
    const double dx = x2 - x1;
    if (dx == 0)
        return ay;
    const double g = (y2 - y1) / dx;
    // r is the x coordinate where the line through the centre with slope g meets the ellipse. For
    // semi-axes 3 and 4 and slope 1 it is 2.4, which gives a radius of 3.39.
    const double r = 1.0 / std::sqrt(1.0 / (ax * ax) + g * g / (ay * ay));
    return std::sqrt(r * r + (g * r) * (g * r));
}

double RaggioEllisseAngolo(double gradi, double ax, double ay)
{
    const double a = gradi * M_PI / 180.0;
    // The factor 100 cancels out in the slope, so it does not affect the radius.
    return RaggioEllisse(0, 0, 100 * std::cos(a), 100 * std::sin(a), ax, ay);
}

// Gives a at x = 0 and b at x = L. Both branches describe the same line, each starting from the
// value smaller in size: a = 10, b = 4, L = 200, x = 50 gives 4 + 6 * 150/200 = 8.5. L must not be
// 0.
void InterpolaLineare(double& r, float L, float x, double a, double b)
{
    if (std::abs(b) <= std::abs(a))
        r = b + (a - b) * (L - x) / L;
    else
        r = a + (b - a) * x / L;
}

// The interval is one of N equal parts of T, so x runs from the start of that part, not of the
// whole length: T = 600 and N = 10 give 60. N must not be 0.
void InterpolaSuPasso(int N, double& r, float T, float x, double a, double b) { InterpolaLineare(r, T / N, x, a, b); }

// flag names the governing end, a when true and b when false. If the interpolated value has
// another sign, the governing end's value replaces it, and zero counts as a sign of its own. With
// a = 5, b = -3, a part of 10 and x = 8 the line gives -1.4: flag true returns 5, flag false keeps
// -1.4.
void InterpolaConservaSegno(bool flag, int N, double& r, float T, double x, double a, double b)
{
    InterpolaSuPasso(N, r, T, static_cast<float>(x), a, b);
    auto segno = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    if (flag && segno(r) != segno(a))
        r = a;
    else if (!flag && segno(r) != segno(b))
        r = b;
}

namespace {
void InterpolaPosizioni(std::initializer_list<int> pos, bool flag, int N, const TSollAsta& A, float t, float l, float T,
                        float x, const TSollAsta& B, TSollAsta& r)
{
    // Components not listed in pos keep the governing end's values. r must not be the vector that
    // flag leaves out, since this assignment would overwrite it before it is read.
    r = flag ? A : B;
    for (int p : pos) {
        const auto i = static_cast<std::size_t>(p);
        // When l does not exceed t there is no interpolation, and the listed components take the
        // value of the other end.
        if (l > t)
            InterpolaConservaSegno(flag, N, r[i], T, x, A[i], B[i]);
        else
            r[i] = flag ? B[i] : A[i];
    }
}
} // namespace

// Like the three functions below, it resets the whole of r first, so successive calls on one r
// keep just the last component interpolated; combining them needs a separate result for each.
void InterpolaSforzoNormale(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x,
                            const TSollAsta& B, TSollAsta& r)
{
    InterpolaPosizioni({PosN}, flag, N, A, t, l, T, x, B, r);
}
void InterpolaMomenti(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x, const TSollAsta& B,
                      TSollAsta& r)
{
    InterpolaPosizioni({PosMa, PosMb}, flag, N, A, t, l, T, x, B, r);
}
void InterpolaTagli(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x, const TSollAsta& B,
                    TSollAsta& r)
{
    InterpolaPosizioni({PosVa, PosVb}, flag, N, A, t, l, T, x, B, r);
}
void InterpolaTorsione(bool flag, int N, const TSollAsta& A, float t, float l, float T, float x, const TSollAsta& B,
                       TSollAsta& r)
{
    InterpolaPosizioni({PosT}, flag, N, A, t, l, T, x, B, r);
}

} // namespace checkdata
