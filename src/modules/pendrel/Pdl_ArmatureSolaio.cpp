/*
 * Builds the section of a floor strip, a deck sheet with its slab or a lattice panel floor, and
 * designs or checks its bars at each verification point. The Progetta and Verifica functions at
 * the end walk the points through PerSezioni, collect the actions in a TDatiSezione and hand them
 * to per-section functions, which build a section, run it through the section engine and record
 * the bending result. Design leaves its bars packed in ArmProgCamp, where the check reads them, so
 * they must be there first. Records are in mm, sections in cm; moments change sign on entry,
 * making hogging positive.
 */
#include "modules/pendrel/Pdl_ArmatureSolaio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "checkdata/sections/USolaiSezioni.h"
#include "checkdata/sections/UTaglioSenzaArmature.h"
#include "modules/pendrel/Pdl_TaglioLamiera.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace {

constexpr double Pi = std::numbers::pi;
// Start value for the searches of a lowest safety factor, far above the cap of 100 put on reported
// factors.
constexpr double Grande = 1e18;

double AreaCm2(double phi) { return Pi * (phi / 20) * (phi / 20); }
double AreaMm2(double phi) { return Pi * (phi / 2) * (phi / 2); }

// Bar counts grow by one bar per rib (or module) of the strip.
int Passo(const TGRUFO_Solaio& s) { return std::max(1, static_cast<int>(s.NumModuli())); }

// The record keeps a section's bar counts in one byte each: a design stops
// at the largest multiple of the step the byte holds, and a section that
// needs more fails its check (a count the record cut would stand for bars
// the strip does not get).
void LimitaAlRecord(int passo, int& nMaxSup, int& nMaxInf)
{
    // With a step of 6 the largest count is 255 / 6 × 6 = 252, still a whole number of bars per
    // rib; 255 itself would leave the ribs unequal.
    const int massimo = 255 / passo * passo;
    nMaxSup = std::min(nMaxSup, massimo);
    nMaxInf = std::min(nMaxInf, massimo);
}

// Largest absolute shear among the combinations, 0 for an empty list. The slots of an action
// entry, as they are read here, are axial force 0, shear 1, moment 2 with sagging positive, and
// second moment 3.
double VmaxAzioni(const Tpdl_ArrayCarSollSez& a)
{
    double v = 0;
    for (const auto& e : a)
        v = std::max(v, std::abs(static_cast<double>(e[1])));
    return v;
}

void Contorno(TSezioneSolaio& r, const std::vector<vantor::TPointD>& p, uint8_t tipo)
{
    // Vertices arrive in cm and are kept as float. The type says whether the polygon is concrete
    // or a hole; the outlines below add the solid first and then its holes.
    quarnet::TPoligonoSezione q;
    q.TipoPoligono = tipo;
    for (const auto& v : p)
        q.Vertici.push_back({static_cast<float>(v.X), static_cast<float>(v.Y)});
    r.Sez.Poligoni.push_back(std::move(q));
}

// Neutral entry of a bending result: nothing to check.
quarnet::Tpdl_RisVer_Flex_ValRes_Camp FlexNeutro()
{
    quarnet::Tpdl_RisVer_Flex_ValRes_Camp f;
    f.Mrd = 100;
    f.CoefSic = 100;
    return f;
}

// Gives a resistance the sign of its demand, so that the two read alike in the results: 500
// against −300 becomes −500, and a zero demand leaves it positive.
float ConSegno(float v, float segno) { return segno < 0 ? -std::abs(v) : std::abs(v); }

} // namespace

void TSezioneSolaio::Ferro(double x, double y, double diam, double diamEq, uint8_t tipo)
{
    quarnet::TFerroSezione f;
    f.X = static_cast<float>(x);
    f.Y = static_cast<float>(y);
    f.DiamNom = static_cast<uint8_t>(std::clamp(std::nearbyint(diam), 0.0, 255.0));
    f.Diam = static_cast<float>(diamEq);
    Sez.Ferri.push_back(f);
    Tipi.push_back(tipo);
}

// Depth from the slab's top to the top of a bar of φ when the thicker of the two bars has the
// cover. The undersides then line up: with a 20 mm cover, φ 16 starts at 20 and φ 8 at 28, both
// ending at 36.
double ScostamentoFerroSup(double phi, double phiAltro, double copriferroSup)
{
    return std::max(phi, phiAltro) + copriferroSup - phi;
}

TGeometriaNervatura GeometriaNervaturaPerTipo(const TGRUFO_Solaio& s)
{
    TGeometriaNervatura g;
    if (s.TipoSolaioGrufo() == 1)
        GeometriaNervaturaLamieraTipo1(s, g);
    else
        GeometriaNervaturaLamiera(s, g);
    return g;
}

namespace {

// Height in cm of the slab's top above the sheet's underside, which is the zero of the section's
// vertical axis.
double TestaLamiera(const TGRUFO_Solaio& s) { return (s.AltezzaNervatura() + s.SpessoreSoletta()) / 10; }

} // namespace

int NumeroFerriDistribuiti(double larghezza, double passo)
{
    // Written as negated comparisons so that a NaN width or spacing also gives no bars, like a
    // strip narrower than one spacing. The 1e6 cap below keeps the conversion to int within range.
    if (!(passo > 0) || !std::isfinite(passo) || !std::isfinite(larghezza) || !(larghezza >= passo))
        return 0;
    // A strip drawn from whole millimetres at a whole spacing: the tolerance
    // keeps W = n·s at n bars whatever the rounding of the quotient.
    return static_cast<int>(std::min(std::floor(larghezza / passo + 1e-9), 1e6));
}

double AscissaFerroDistribuito(double larghezza, double passo, int n, int j)
{
    // Centres the row on the strip: for 1000 mm at 200 mm, five bars stand at 100, 300, 500, 700
    // and 900, and any left-over width is split between the two edges.
    return larghezza / 2 + (j - (n - 1) / 2.0) * passo;
}

// The base bars of the slab's top. phiSup adds no bar here; it only lowers these bars when the
// added ones are thicker, through ScostamentoFerroSup.
void AggiungiFerriSupDistribuitiLamiera(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                        double phiSup)
{
    const double passoSup = dg.PassoArmBaseLong(), phiD = dg.DiamArmBaseLong(), W = s.LarghezzaStriscia();
    const int n = NumeroFerriDistribuiti(W, passoSup);
    const double y = TestaLamiera(s) - ScostamentoFerroSup(phiD, phiSup, dg.CopriferroSup()) / 10 - phiD / 20;
    for (int k = 0; k < n; ++k)
        r.Ferro(AscissaFerroDistribuito(W, passoSup, n, k) / 10, y, phiD, phiD, FerroSupDistribuito);
}

void AggiungiFerriSupAggiuntiviLamiera(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                       double phiSup, int nSup)
{
    const double passoSup = dg.PassoArmBaseLong(), phiD = dg.DiamArmBaseLong(), W = s.LarghezzaStriscia();
    // Whole millimetres divide the strip into an integer number of spacings. The test on sp guards
    // the division below: a spacing under 1 mm truncates to 0. With W at least one spacing, J is
    // at least 1.
    const long long Wt = static_cast<long long>(std::trunc(W)), sp = static_cast<long long>(passoSup);
    if (!(nSup >= 1 && passoSup > 0 && sp > 0 && W >= passoSup))
        return;
    // The strip in intervals of one spacing, the bars shared among them.
    const long long J = Wt / sp, rem = Wt % sp;
    const double y = TestaLamiera(s) - ScostamentoFerroSup(phiSup, phiD, dg.CopriferroSup()) / 10 - phiSup / 20;
    for (long long k = 0; k < J; ++k) {
        // Seven bars in five intervals go 2, 2, 1, 1, 1: the first nSup % J intervals take the
        // extra one.
        const long long m = nSup / J + (k < nSup % J ? 1 : 0);
        // The bars of an interval divide it into m + 1 equal parts, so none falls on its ends: two
        // bars in 200 mm stand at 66.7 and 133.3. rem / 20 is half the left-over width, in cm, and
        // centres the intervals.
        for (long long i = 1; i <= m; ++i)
            r.Ferro(rem / 20.0 + k * passoSup / 10 + i * (passoSup / 10) / (m + 1), y, phiSup, phiSup,
                    FerroSupProgetto);
    }
}

void AggiungiFerriInfNervatureLamiera(TSezioneSolaio& r, const TGeometriaNervatura& g, const TGRUFO_Solaio& s,
                                      const TPDL_DatiGen& dg, double phiInf, int nInf)
{
    const int N = s.NumModuli();
    if (!(nInf > 0 && N > 0))
        return;
    const double P = g.Passo, cInf = dg.CopriferroInf();
    // Room in cm at the height of the bars, where the sloping webs have already widened the rib.
    const double w = LarghezzaUtileNervatura(g, phiInf, cInf, cInf);
    const double y = (phiInf / 2 + cInf) / 10;
    for (int i = 0; i < N; ++i) {
        const int m = nInf / N + (i < nInf % N ? 1 : 0);
        const double c = i * P / 10 + P / 20;
        // A lone bar stands at the middle of the rib; the spread below divides by m − 1 and needs
        // two bars at least.
        if (m == 1)
            r.Ferro(c, y, phiInf, phiInf, FerroInfProgetto);
        else
            for (int k = 0; k < m; ++k)
                r.Ferro(c - w / 2 + k * w / (m - 1), y, phiInf, phiInf, FerroInfProgetto);
    }
}

// Replaces the flat bottom of one rib's sheet by bars of the same total area, since the section
// holds its steel as bars. With t 1 and a width of 100.5 mm each bar has 100 / 5 = 20 mm², a
// diameter of 5.05 mm.
void AggiungiFondoLamiera(TSezioneSolaio& r, const TGeometriaNervatura& g, int i)
{
    const double t = g.SpessoreLamiera;
    // Five bars per rib.
    const double Af = t * (g.LargInf - t / 2) / 5;
    const double df = std::sqrt(4 * Af / Pi);
    // A fifth of the flat width, turned from mm into cm by the 50; the first bar stands half a
    // step in, so the row is centred on the rib.
    const double f = (g.LargInf - t) / 50;
    const double x0 = i * g.Passo / 10 + (g.LargTraNervature / 2 + g.ProiezioneAnima + t / 2) / 10 + f / 2;
    for (int k = 0; k < 5; ++k)
        r.Ferro(x0 + k * f, t / 20, df, df, FerroFondoLamiera);
}

void AggiungiAnimeLamiera(TSezioneSolaio& r, const TGeometriaNervatura& g, int N, int i)
{
    const double t = g.SpessoreLamiera, h = g.AltezzaLamiera, pa = g.ProiezioneAnima, P = g.Passo;
    if (!(N > 0 && h - 2 * t > 0))
        return;
    // A bar per 5 mm of height on each web. The bars stand on the web's
    // face against the concrete, where the section engine finds them inside
    // the concrete.
    const double Aw = 5 * t / N;
    const double dw = std::sqrt(4 * Aw / Pi);
    for (double e = t / 10; e < (h - 2 * t) / 10;) {
        e += 0.5;
        // Horizontal shift of the web at height e. The rib widens upwards, so the left bar moves
        // left and the right one right: with a height of 55 mm and a projection of 15, at 2.2 cm
        // the shift is 0.6 cm.
        const double rr = h > 0 ? e * pa / h : 0;
        r.Ferro(i * P / 10 + (g.LargTraNervature / 2 + pa) / 10 - rr, e, dw, dw, FerroAnimaLamiera);
        r.Ferro(i * P / 10 + (g.LargTraNervature / 2 + g.LargSup - pa) / 10 + rr, e, dw, dw, FerroAnimaLamiera);
    }
}

void AggiungiLamieraCollaborante(TSezioneSolaio& r, const TGeometriaNervatura& g, const TGRUFO_Solaio& s)
{
    // A sheet flagged as not collaborating adds no steel to the section, though its shape still
    // gives the concrete its outline.
    if (s.LamieraNonCollaborante() != 0)
        return;
    const int N = s.NumModuli();
    for (int i = 0; i < N; ++i) {
        AggiungiFondoLamiera(r, g, i);
        AggiungiAnimeLamiera(r, g, N, i);
    }
}

// Mp above 1 means hogging: the slab's top bars count and the sheet does not. At or below 1 the
// sheet joins the bottom bars. The rib bars are added in both cases, so a caller that wants the
// hogging section without them passes nInf 0, as ProgettaSezioneLamiera does.
TSezioneSolaio CostruisciSezioneLamiera(const TGeometriaNervatura& g, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                        double phiSup, int nSup, double phiInf, int nInf, bool lontanaEstremi,
                                        double Mp)
{
    TSezioneSolaio r;
    Contorno(r, PoligonoStrisciaLamiera(g, s.NumModuli()), quarnet::PoligonoPieno);
    if (Mp > 1) {
        // Near the strip's ends the base bars are left out, and hogging relies on the added ones
        // alone.
        if (lontanaEstremi)
            AggiungiFerriSupDistribuitiLamiera(r, s, dg, phiSup);
        AggiungiFerriSupAggiuntiviLamiera(r, s, dg, phiSup, nSup);
    }
    AggiungiFerriInfNervatureLamiera(r, g, s, dg, phiInf, nInf);
    if (Mp <= 1)
        AggiungiLamieraCollaborante(r, g, s);
    return r;
}

namespace {

struct TModuloPredalle {
    double hr = 0; // outer half-rib width (mm)
    std::vector<std::array<double, 2>> Blocchi; // from the module's left edge (mm)
};

// A type 4 module has two blocks with a rib of width B2 between them, the other types one block in
// the middle. With I1 1200, B1 400 and B2 160, hr is 120 and the blocks run from 120 to 520 and
// from 680 to 1080. Without blocks the list stays empty, and hr in the single-block case becomes
// half the module.
TModuloPredalle ModuloPredalle(const TGRUFO_Solaio& s)
{
    TModuloPredalle m;
    const double I1 = s.LarghezzaModulo(), B1 = s.LarghezzaAlleggerimento(), B2 = s.LarghezzaModulo2();
    if (s.TipoSolaioGrufo() == 4) {
        m.hr = (I1 - 2 * B1 - B2) / 2;
        if (B1 > 0) {
            m.Blocchi.push_back({m.hr, m.hr + B1});
            m.Blocchi.push_back({m.hr + B1 + B2, m.hr + 2 * B1 + B2});
        }
    } else {
        m.hr = (I1 - B1) / 2;
        if (B1 > 0)
            m.Blocchi.push_back({m.hr, m.hr + B1});
    }
    return m;
}

// Bars of one zone of a module: one at its middle, or from c + φ/20 past its
// left edge at the step given.
void FerriZona(TSezioneSolaio& r, int n, double sx, double mezzo, double primo, double passo, double y, double phi)
{
    if (n <= 0)
        return;
    if (n == 1) {
        r.Ferro(mezzo, y, phi, phi, FerroInfProgetto);
        return;
    }
    for (int k = 0; k < n; ++k)
        r.Ferro(sx + primo + k * passo, y, phi, phi, FerroInfProgetto);
}

} // namespace

// Decides both the outline and whether the panel's bars are added. ContornoSezionePredalle and
// AggiungiFerriPannello have to agree on it, or bars could stand where the outline has cut the
// panel away.
bool PannelloArmato(const TGRUFO_Solaio& s) { return s.NumBarreLastra() >= 1 && s.DiamBarreLastra() >= 1; }

void ContornoPredalleConVuoti(TSezioneSolaio& r, const TGRUFO_Solaio& s)
{
    const int N = s.NumModuli();
    const double I1 = s.LarghezzaModulo(), H0 = s.SpessoreLamiera(), H1 = s.AltezzaNervatura(),
                 H = H0 + H1 + s.SpessoreSoletta(), L = N * I1 / 10;
    Contorno(r, {{0, 0}, {0, H / 10}, {L, H / 10}, {L, 0}}, quarnet::PoligonoPieno);
    if (!(s.LarghezzaAlleggerimento() > 0 && H1 > 0))
        return;
    const auto mod = ModuloPredalle(s);
    // Each block becomes a hole between panel and topping. Five type 4 modules need 1 + 10
    // polygons, so the count grows with the modules; SezioneCalcolo tests it against the engine's
    // limit.
    for (int i = 0; i < N; ++i)
        for (const auto& b : mod.Blocchi) {
            const double xa = (i * I1 + b[0]) / 10, xb = (i * I1 + b[1]) / 10;
            Contorno(r, {{xa, H0 / 10}, {xa, (H0 + H1) / 10}, {xb, (H0 + H1) / 10}, {xb, H0 / 10}},
                     quarnet::PoligonoForo);
        }
}

// Cuts each block, with the panel below it, as a notch open at the bottom, all in one polygon:
// four corners plus four points a block, 44 for five type 4 modules.
void ContornoPredallePettine(TSezioneSolaio& r, const TGRUFO_Solaio& s)
{
    const int N = s.NumModuli();
    const double I1 = s.LarghezzaModulo(), H0 = s.SpessoreLamiera(), H1 = s.AltezzaNervatura(),
                 H = H0 + H1 + s.SpessoreSoletta(), L = N * I1 / 10;
    std::vector<vantor::TPointD> p{{0, 0}, {0, H / 10}, {L, H / 10}, {L, 0}};
    if (s.LarghezzaAlleggerimento() > 0 && H1 > 0) {
        const auto mod = ModuloPredalle(s);
        // The outline so far ends at the bottom right corner, so modules and blocks are walked
        // from right to left; in the other order its edges would cross.
        for (int i = N - 1; i >= 0; --i)
            for (auto b = mod.Blocchi.rbegin(); b != mod.Blocchi.rend(); ++b) {
                const double xa = (i * I1 + (*b)[0]) / 10, xb = (i * I1 + (*b)[1]) / 10;
                p.push_back({xb, 0});
                p.push_back({xb, (H0 + H1) / 10});
                p.push_back({xa, (H0 + H1) / 10});
                p.push_back({xa, 0});
            }
    }
    // The outline holds every module: a strip wider than the section engine
    // takes is checked on fewer modules (SezioneCalcoloPredalle).
    Contorno(r, p, quarnet::PoligonoPieno);
}

void ContornoSezionePredalle(TSezioneSolaio& r, const TGRUFO_Solaio& s)
{
    // A panel without bars does not count: the blocks and the panel under
    // them are notches of the outline.
    if (PannelloArmato(s))
        ContornoPredalleConVuoti(r, s);
    else
        ContornoPredallePettine(r, s);
}

namespace {

double TotalePredalle(const TGRUFO_Solaio& s) { return s.SpessoreLamiera() + s.AltezzaNervatura() + s.SpessoreSoletta(); }

} // namespace

void AggiungiFerriSupDistribuiti(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiSup)
{
    const double passoSup = dg.PassoArmBaseLong(), phiD = dg.DiamArmBaseLong(), W = s.LarghezzaStriscia();
    const int n = NumeroFerriDistribuiti(W, passoSup);
    const double t = ScostamentoFerroSup(phiSup, phiD, dg.CopriferroSup());
    const double y = TotalePredalle(s) / 10 - t / 10 - phiD / 20;
    for (int j = 0; j < n; ++j)
        r.Ferro(AscissaFerroDistribuito(W, passoSup, n, j) / 10, y, phiD, phiD, FerroSupDistribuito);
}

// Each bar stands at the middle of its own share of the width: four bars on 1000 mm at 12.5, 37.5,
// 62.5 and 87.5 cm. With nSup 0 the loop does not run, so nothing is divided by zero.
void AggiungiFerriSupAggiuntivi(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiSup,
                                int nSup)
{
    const double t = ScostamentoFerroSup(phiSup, dg.DiamArmBaseLong(), dg.CopriferroSup());
    const double y = TotalePredalle(s) / 10 - t / 10 - phiSup / 20, W = s.LarghezzaStriscia();
    // Spread evenly over the strip.
    for (int j = 0; j < nSup; ++j)
        r.Ferro((j + 0.5) * W / (10.0 * nSup), y, phiSup, phiSup, FerroSupProgetto);
}

namespace {

// Seven bars in three modules give 3, 2, 2; the sum over the modules is nInf.
int BarreModulo(int nInf, int N, int i) { return nInf / N + (i < nInf % N ? 1 : 0); }

} // namespace

void AggiungiFerriInfPredalle(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiInf,
                              int nInf)
{
    const int N = s.NumModuli();
    const double I1 = s.LarghezzaModulo(), cInf = dg.CopriferroInf(), hr = ModuloPredalle(s).hr;
    // These floors keep the panel's thickness in SpessoreLamiera, and the rib bars lie on the
    // panel: the height is panel, cover and half a diameter.
    const double y = (phiInf / 2 + cInf + s.SpessoreLamiera()) / 10, c = (phiInf / 2 + cInf) / 10;
    for (int i = 0; i < N && nInf > 0; ++i) {
        const int n = BarreModulo(nInf, N, i);
        const double x0 = i * I1 / 10, x1 = (i + 1) * I1 / 10;
        // The module's two half-ribs share its bars, the left one taking the odd bar: five go 3
        // and 2. The right half-rib forms a full rib with the left one of the next module.
        const int sx = n / 2 + n % 2, dx = n / 2;
        // The bars of a half-rib run from c + φ/2 inside its outer edge to as
        // much inside its inner one, evenly: a third bar stays in the rib.
        auto passo = [&](int m) { return (hr / 10 - 2 * c - phiInf / 10) / std::max(1, m - 1); };
        FerriZona(r, sx, x0, x0 + hr / 20, c + phiInf / 20, passo(sx), y, phiInf);
        FerriZona(r, dx, x1 - hr / 10, x1 - hr / 20, c + phiInf / 20, passo(dx), y, phiInf);
    }
}

void AggiungiFerriInfPredalleDoppia(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiInf,
                                    int nInf)
{
    const int N = s.NumModuli();
    const double I1 = s.LarghezzaModulo(), B2 = s.LarghezzaModulo2(), cInf = dg.CopriferroInf(),
                 hr = ModuloPredalle(s).hr;
    const double y = (phiInf / 2 + cInf + s.SpessoreLamiera()) / 10, c = (phiInf / 2 + cInf) / 10;
    // MaxFerriPredalle gives A, the bars the central rib holds, and p, those of one half-rib; the
    // arguments must keep that order, with the outer total between them.
    int p = 0, A = 0, nSupM = 0, nEst = 0;
    MaxFerriPredalle(s, dg, phiInf, nSupM, A, nEst, p);
    for (int i = 0; i < N && nInf > 0; ++i) {
        const int n = BarreModulo(nInf, N, i);
        const double x0 = i * I1 / 10, x1 = (i + 1) * I1 / 10;
        // Bars of the left half-rib, the central rib and the right half-rib; in each branch below
        // they add up to n.
        int m = 0, o = 0, t = 0;
        // At least one kind of rib holds no bar: the half-ribs take the lot if they hold any,
        // otherwise the central rib does.
        if (p * A < 1) {
            if (p >= 1) {
                m = n / 2 + n % 2;
                t = n / 2;
            } else {
                o = n;
            }
        } else if (std::min(p, A) <= n / 3) {
            // Equal thirds, then the remainder where there is room. With 8 bars, p 3 and A 2, the
            // thirds of 2 become 3, 2, 3; with p 2 and A 4 they become 2, 4, 2.
            m = t = o = n / 3;
            if (n % 3 == 1) {
                (o < A ? o : m) += 1;
            } else if (n % 3 == 2) {
                if (m < p) {
                    ++m;
                    ++t;
                } else {
                    o += 2;
                }
            }
        } else {
            // The central rib holds what it can of the module's bars.
            o = std::min(A, n);
            // Eight bars with A 4 leave four, two a side; an odd one goes to the left.
            m = (n - o) / 2 + (n - o) % 2;
            t = (n - o) / 2;
        }
        FerriZona(r, m, x0, x0 + hr / 20, c + phiInf / 20, (hr / 10 - 2 * c) / std::max(1, m - 1), y, phiInf);
        // The central rib sits in the middle of the module, so its left edge is (I1 − B2) / 2 from
        // the module's own, in cm by the 20.
        FerriZona(r, o, x0 + (I1 - B2) / 20, x0 + I1 / 20, c + phiInf / 20, (B2 / 10 - 2 * c) / std::max(1, o - 1), y,
                  phiInf);
        FerriZona(r, t, x1 - hr / 10, x1 - hr / 20, c + phiInf / 20, (hr / 10 - 2 * c) / std::max(1, t - 1), y,
                  phiInf);
    }
}

void AggiungiFerriInfNervature(TSezioneSolaio& r, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiInf,
                               int nInf)
{
    if (s.TipoSolaioGrufo() == 4)
        AggiungiFerriInfPredalleDoppia(r, s, dg, phiInf, nInf);
    else
        AggiungiFerriInfPredalle(r, s, dg, phiInf, nInf);
}

void AggiungiCorrentiTraliccio(TSezioneSolaio& r, const TGRUFO_Solaio& s)
{
    const int tipo = s.TipoSolaioGrufo(), N = s.NumModuli();
    if (!(s.NumTralicci() > 0 && ((tipo == 3 && s.DiamCorrSup() > 0) || (tipo == 4 && s.DiamCorrInf() > 0))))
        return;
    const double I1 = s.LarghezzaModulo(), hr = ModuloPredalle(s).hr;
    const double yc = s.SpessoreLamiera() / 10 - s.AffondamentoTraliccio() / 10 + s.AltezzaTraliccio() / 10 -
                      s.DiamCorrInf() / 20.0;
    const double d = s.DiamCorrSup();
    for (int i = 0; i < N; ++i) {
        // One position at the middle of each half-rib, and for type 4 one more in the central rib,
        // whose middle is the module's own.
        std::vector<double> xs{i * I1 / 10 + hr / 20, (i + 1) * I1 / 10 - hr / 20};
        if (tipo == 4)
            xs.push_back((i + 1) * I1 / 10 - I1 / 20);
        for (double x : xs) {
            if (s.NumTralicci() == 1) {
                r.Ferro(x, yc, d, d, FerroCorrenteTraliccio);
            } else {
                // Two chords side by side touch, one diameter between their centres: for d 8 they
                // stand 0.4 cm to each side of x.
                r.Ferro(x - d / 20, yc, d, d, FerroCorrenteTraliccio);
                r.Ferro(x + d / 20, yc, d, d, FerroCorrenteTraliccio);
            }
        }
    }
}

void AggiungiFerriPannello(TSezioneSolaio& r, const TGRUFO_Solaio& s)
{
    if (!PannelloArmato(s))
        return;
    const int N = s.NumModuli(), n = s.NumBarreLastra();
    const double I1 = s.LarghezzaModulo(), d = s.DiamBarreLastra(), h = I1 / 10 / (n + 1);
    const double yl = d / 20 + s.CopriferroBarreLastra() / 10;
    for (int i = 0; i < N; ++i) {
        if (n == 1)
            r.Ferro(i * I1 / 10 + h, yl, d, d, FerroLastra);
        else
            for (int j = 0; j < n; ++j)
                r.Ferro(i * I1 / 10 + h / 2 + j * h, yl, d, d, FerroLastra);
    }
}

TSezioneSolaio CostruisciSezionePredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, bool sbalzo, double Mp,
                                         double phiInf, int nInf, double phiSup, int nSup, bool lontanaEstremi)
{
    TSezioneSolaio r;
    ContornoSezionePredalle(r, s);
    // In hogging the rib bars, chords and panel bars are on the compressed side and are not
    // counted, so the section returns with its top bars alone. A cantilever also goes without the
    // base bars, whatever lontanaEstremi says.
    if (Mp > 1) {
        if (!sbalzo && lontanaEstremi)
            AggiungiFerriSupDistribuiti(r, s, dg, phiSup);
        AggiungiFerriSupAggiuntivi(r, s, dg, phiSup, nSup);
        return r;
    }
    // Sagging: the rib bars on the panel, the lattice chords, the panel bars.
    AggiungiFerriInfNervature(r, s, dg, phiInf, nInf);
    AggiungiCorrentiTraliccio(r, s);
    AggiungiFerriPannello(r, s);
    return r;
}

namespace {

// The section engine takes a limited number of polygons, of vertices in a polygon and of bars.
// SezioneCalcolo asks this before it accepts the whole strip and again as the test of its search.
bool NeiLimitiDelMotore(const quarnet::TSezioneNew& sez)
{
    if (sez.NumPoligoni() > quarnet::MaxPoligoniSezione || sez.NumFerri() > quarnet::MaxFerriSezione)
        return false;
    return std::all_of(sez.Poligoni.begin(), sez.Poligoni.end(),
                       [](const auto& p) { return p.NumVertici() <= quarnet::MaxVerticiPoligono; });
}

// Bars of one kind at one height: under bending about the strip's
// horizontal axis their total area is all that counts.
using TStrato = std::pair<uint8_t, float>;

// Sums squared diameters and not areas: only ratios are taken from them, in which π / 4 cancels.
// The key uses the exact float height, which works because the bars of a layer get their height
// from one and the same expression.
std::map<TStrato, double> AreeStrati(const TSezioneSolaio& s)
{
    std::map<TStrato, double> a;
    for (std::size_t k = 0; k < s.Tipi.size(); ++k) {
        const auto& f = s.Sez.Ferri[k];
        a[{s.Tipi[k], f.Y}] += static_cast<double>(f.Diam) * f.Diam;
    }
    return a;
}

// The top bars and the designed bottom ones are laid over the strip's
// width; the sheet, the chords and the panel bars go with its modules.
bool StratoDellaStriscia(uint8_t tipo)
{
    return tipo == FerroSupDistribuito || tipo == FerroSupProgetto || tipo == FerroInfProgetto;
}

// Each layer of the section of n modules given the area of the strip's
// same layer times the share of the strip those modules are: qStriscia of
// its width, qModuli of its modules. A layer the narrow section lacks (a
// strip narrower than the bars' spacing, fewer bars than modules) gets one
// bar where the strip's first bar stands, moved into the modules kept.
void RiportaStrati(TSezioneSolaio& ridotta, const TSezioneSolaio& piena, double qStriscia, double qModuli,
                   double larghezza)
{
    const auto bersaglio = AreeStrati(piena), attuale = AreeStrati(ridotta);
    TSezioneSolaio r;
    r.Sez.Poligoni = ridotta.Sez.Poligoni;
    r.Sez.VerificataDeformazioni = ridotta.Sez.VerificataDeformazioni;
    for (std::size_t k = 0; k < ridotta.Tipi.size(); ++k) {
        auto f = ridotta.Sez.Ferri[k];
        const TStrato chiave{ridotta.Tipi[k], f.Y};
        const auto b = bersaglio.find(chiave);
        if (b == bersaglio.end())
            continue;
        const double q = StratoDellaStriscia(chiave.first) ? qStriscia : qModuli;
        // The square root turns an area ratio into a diameter ratio. A strip layer of 1000 with a
        // share of 0.5 wants 500; if the narrow section has 400, each diameter grows by √1.25 =
        // 1.118. Positions do not change.
        f.Diam = static_cast<float>(f.Diam * std::sqrt(b->second * q / attuale.at(chiave)));
        r.Sez.Ferri.push_back(f);
        r.Tipi.push_back(chiave.first);
    }
    for (const auto& [chiave, area] : bersaglio) {
        // Second pass, for the layers the narrow section lacks. The loop above only rescales bars
        // already there, so without this pass their resistance would be lost.
        if (attuale.count(chiave) != 0 || !(area > 0))
            continue;
        for (std::size_t k = 0; k < piena.Tipi.size(); ++k) {
            const auto& f = piena.Sez.Ferri[k];
            if (piena.Tipi[k] != chiave.first || f.Y != chiave.second)
                continue;
            const double q = StratoDellaStriscia(chiave.first) ? qStriscia : qModuli;
            auto g = f;
            // The modulo brings the bar inside the narrow width: x 130 cm in a section of 100 cm
            // becomes 30. The one bar takes the whole share of the layer's area, hence √(area ×
            // q).
            g.X = static_cast<float>(std::fmod(static_cast<double>(f.X), larghezza));
            g.Diam = static_cast<float>(std::sqrt(area * q));
            r.Sez.Ferri.push_back(g);
            r.Tipi.push_back(chiave.first);
            break;
        }
    }
    ridotta = std::move(r);
}

// The strip's section, or, where the section engine does not hold it (too
// many vertices, polygons or bars) or the strip is not as wide as the
// modules its record counts, the section of as many modules as the engine
// holds and the strip has, each bar layer in proportion: under bending
// about the horizontal axis the strip's resistances are those of its
// modules times the strip's width over theirs, the same resistance per
// metre whatever the width. Under a second moment the narrower section is
// on the safe side (its lever arms are shorter).
template <class F>
TSezioneStriscia SezioneCalcolo(const TGRUFO_Solaio& s, double modulo, int nSup, int nInf, F&& costruisci)
{
    TSezioneStriscia r;
    // The full strip is built first, because its layers are also the target RiportaStrati works
    // towards when a narrower section is needed.
    r.Sezione = costruisci(s, nSup, nInf);
    const int N = s.NumModuli();
    const double W = s.LarghezzaStriscia();
    if (N < 1 || !(modulo > 0) || !(W > 0) || !std::isfinite(W))
        return r;
    // Half a millimetre of tolerance absorbs the rounding of the widths: three modules of 600
    // match a strip of 1800.3 and not one of 1850.
    const bool intera = std::abs(W - N * modulo) <= 0.5;
    if (intera && NeiLimitiDelMotore(r.Sezione.Sez))
        return r;
    // The whole modules the strip holds (one at least), whatever the
    // record counts: the record's count sets the modules' own bars.
    const int nStriscia = static_cast<int>(std::clamp(std::floor(W / modulo + 1e-6), 1.0, 255.0));
    // Builds the section of n modules on a copy of the record, with the bar counts cut in
    // proportion and rounded: 12 bars at q 0.4 give 5 instead of 4.8. RiportaStrati removes that
    // rounding error afterwards.
    auto ridotta = [&](int n) {
        auto sn = s;
        sn.NumModuli(static_cast<uint8_t>(n));
        sn.LarghezzaStriscia(static_cast<float>(n * modulo));
        const double q = n * modulo / W;
        auto c = costruisci(sn, static_cast<int>(std::lround(nSup * q)), static_cast<int>(std::lround(nInf * q)));
        return c;
    };
    // The most modules the engine holds: the sizes grow with the modules.
    int lo = 0, hi = nStriscia;
    // Binary search for the largest count that fits. lo fits or is 0, counts above hi do not fit,
    // and rounding m up makes the loop end. From 7 with a true limit of 4 it tries 4, 6 and 5 and
    // stops at 4.
    while (lo < hi) {
        const int m = (lo + hi + 1) / 2;
        if (NeiLimitiDelMotore(ridotta(m).Sez))
            lo = m;
        else
            hi = m - 1;
    }
    // Not even one module fits, so there is no section whose resistance could stand for the
    // strip's.
    if (lo < 1)
        throw vantor::EMovra("Sezione del solaio oltre i limiti di calcolo anche per un solo modulo (" +
                             std::to_string(quarnet::MaxPoligoniSezione) + " poligoni di " +
                             std::to_string(quarnet::MaxVerticiPoligono) + " vertici, " +
                             std::to_string(quarnet::MaxFerriSezione) + " ferri): verificare i dati del solaio.");
    auto sezione = ridotta(lo);
    // Layers laid over the strip scale with the width kept, those of the modules with the modules
    // kept over the record's count N. The last argument is the narrow width in cm, the unit of the
    // bars' positions.
    RiportaStrati(sezione, r.Sezione, lo * modulo / W, static_cast<double>(lo) / N, lo * modulo / 10);
    r.Sezione = std::move(sezione);
    // VerificaStrisciaSLU scales by this factor: 5 modules of 600 kept from a strip of 6000 give
    // 2.
    r.Scala = W / (lo * modulo);
    return r;
}

} // namespace

TSezioneStriscia SezioneCalcoloLamiera(const TGeometriaNervatura& g, const TGRUFO_Solaio& s, const TPDL_DatiGen& dg,
                                       double phiSup, int nSup, double phiInf, int nInf, bool lontanaEstremi,
                                       double Mp)
{
    // The builder must use the narrowed record and counts sn, ns and ni; with the outer s, nSup or
    // nInf the trials of the search would not shrink. The geometry g describes one rib and serves
    // any number of them.
    return SezioneCalcolo(s, g.Passo, nSup, nInf, [&](const TGRUFO_Solaio& sn, int ns, int ni) {
        return CostruisciSezioneLamiera(g, sn, dg, phiSup, ns, phiInf, ni, lontanaEstremi, Mp);
    });
}

TSezioneStriscia SezioneCalcoloPredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, bool sbalzo, double Mp,
                                        double phiInf, int nInf, double phiSup, int nSup, bool lontanaEstremi)
{
    return SezioneCalcolo(s, s.LarghezzaModulo(), nSup, nInf, [&](const TGRUFO_Solaio& sn, int ns, int ni) {
        return CostruisciSezionePredalle(sn, dg, sbalzo, Mp, phiInf, ni, phiSup, ns, lontanaEstremi);
    });
}

TEsitoSezioneSLU VerificaStrisciaSLU(const TSezioneStriscia& c, double Np, double Mp, double M2, double epsC2,
                                     double epsCu, double fcd10, double fyd10)
{
    const double k = c.Scala;
    // Null actions are judged on the strip's own.
    if (k == 1 || (std::abs(Np) <= 10 && std::abs(Mp) <= 10 && std::abs(M2) <= 1))
        return VerificaSezioneSLU(c.Sezione.Sez, Np, Mp, M2, epsC2, epsCu, fcd10, fyd10);
    // The narrow section gets the actions divided by the factor its resistances are then
    // multiplied by. With k 2, a moment of 100000 is checked as 50000; a resistance of 60000
    // becomes 120000, and the safety factor needs no change, being a ratio.
    auto e = VerificaSezioneSLU(c.Sezione.Sez, Np / k, Mp / k, M2 / k, epsC2, epsCu, fcd10, fyd10);
    e.NRd = static_cast<float>(e.NRd * k);
    e.MRd = static_cast<float>(e.MRd * k);
    e.M2Rd = static_cast<float>(e.M2Rd * k);
    return e;
}

TEsitoSezioneSLU VerificaSezioneSLU(const quarnet::TSezTrasvNew& sez, double Np, double Mp, double M2, double epsC2,
                                    double epsCu, double fcd10, double fyd10)
{
    TEsitoSezioneSLU e;
    // No steel means no resistance: the factor 0 makes the design functions add bars.
    if (sez.NumFerri() <= 0) {
        e.Ok = false;
        e.Sicurezza = 0;
        return e;
    }
    // Actions too small to matter skip the engine; the 100 is a nominal MRd and not a computed
    // resistance.
    if (std::abs(Np) <= 10 && std::abs(Mp) <= 10 && std::abs(M2) <= 1) {
        e.MRd = 100;
        return e;
    }
    // Without a second moment the uniaxial calculation is enough; otherwise the biaxial one
    // further down runs, which also gives M2Rd.
    if (std::abs(M2) < 1) {
        quarnet::TRisultatoFlessione r;
        quarnet::VerSez_FlexCompRetta_B(Np, Mp, epsC2, epsCu, 2100000, 0.01, fcd10, fyd10, 1.0, sez, 1.0, false, r);
        // A calculation the engine could not complete counts as a failed section with factor 0,
        // here and in the biaxial branch.
        if (r.Esito != quarnet::EsitoSezioneOk) {
            e.Ok = false;
            e.Sicurezza = 0;
            return e;
        }
        e.Sicurezza = static_cast<float>(r.CoeffSicurezza);
        e.NRd = static_cast<float>(r.NRd);
        e.MRd = static_cast<float>(r.MRd);
        // Here the verdict is the engine's own, while the biaxial branch derives it from the
        // factor being at least 1.
        e.Ok = r.Verificata;
        return e;
    }
    // Strengths arrive multiplied by ten, from N/mm² to daN/cm², to agree with sections in cm and
    // forces in daN.
    quarnet::TMaterialiSLU m;
    m.fcd = fcd10;
    m.eps_c2 = epsC2;
    m.eps_cu = epsCu;
    m.fyd = fyd10;
    m.Es = 2060000;
    m.eps_ud = 0.01;
    quarnet::TRisultatoDeviata r;
    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(Np, Mp, M2, m, sez, r);
    if (r.Esito != quarnet::EsitoSezioneOk) {
        e.Ok = false;
        e.Sicurezza = 0;
        return e;
    }
    e.Sicurezza = static_cast<float>(r.CoeffSic);
    e.MRd = static_cast<float>(r.MRx);
    e.M2Rd = static_cast<float>(r.MRy);
    e.NRd = static_cast<float>(r.NRd);
    e.Ok = e.Sicurezza >= 1;
    return e;
}

// Factor on fcd for thin cast slabs, which the design and check functions apply before they call
// the engine: 40 mm gives 0.8, exactly 50 gives 1.
double FattoreSolettaSottile(const TGRUFO_Solaio& s)
{
    // Types without a case below keep 50 and so the factor 1.
    double h = 50;
    switch (s.TipoSolaioGrufo()) {
    case 1:
    case 2: h = s.SpessoreSoletta(); break;
    case 3:
    case 4:
        // With blocks the thickness judged is the panel's alone; without them panel and rib height
        // are one solid and count together.
        h = s.LarghezzaAlleggerimento() > 0 ? s.SpessoreLamiera() : s.SpessoreLamiera() + s.AltezzaNervatura();
        break;
    // A topping cast on a timber floor is a slab as thin as its own
    // thickness (NTC 2018 4.1.2.1.1.1: cast slabs under 50 mm).
    case 11: h = s.DatiLegnoCls.SpessSoletta(); break;
    default: break;
    }
    return h < 50 ? 0.8 : 1.0;
}

// Room in cm between the centres of the outermost bars. It starts from the bottom width, adds what
// the webs widen up to the bar's centre (fuori) and takes off cover and half diameter, measured
// square to the web and so divided by its cosine (dentro). With vertical webs, a width of 100, φ
// 12 and 20 mm covers it is 100 − 2 × 26 = 48 mm, returned as 4.8.
double LarghezzaUtileNervatura(const TGeometriaNervatura& g, double phi, double cLat, double cInf)
{
    const double h = g.AltezzaLamiera, gg = (g.LargSup - g.LargInf) / 2;
    const double cosT = h / std::hypot(gg, h);
    const double fuori = h > 0 ? gg * (phi / 2 + cInf) / h : 0;
    const double dentro = cosT > 0 ? (phi / 2 + cLat) / cosT : 0;
    return (g.LargInf + 2 * (fuori - dentro)) / 10;
}

namespace {

int ContaFerri(double w, double e, double s, bool primoSempre)
{
    // Lengths in cm. With w 10, e 1.2 and s 3.2 the remainders are 5.6, 2.4 and −0.8, so the count
    // is three. The loop ends because the callers' step is at least 2 cm.
    int n = primoSempre || w > e ? 1 : 0;
    if (n == 0)
        return 0;
    while (w - e - n * s > 0)
        ++n;
    return n;
}

} // namespace

void MaxFerriLamiera(const TGeometriaNervatura& g, double phi, double copriferroSup, double copriferroLat,
                     double copriferroInf, int& nSupModulo, int& nInfNervatura)
{
    // Centre spacing in cm, the larger of φ plus 20 mm and twice φ: for φ 16 the first governs
    // with 3.6, for φ 25 the second with 5.0.
    const double e = phi / 10, s = std::max(e + 2, 2 * phi / 10);
    // The rib may hold no bar at all, unlike the top, where the last argument of ContaFerri grants
    // one whatever the width.
    nInfNervatura = ContaFerri(LarghezzaUtileNervatura(g, phi, copriferroLat, copriferroInf), e, s, false);
    double w = 0;
    // When the slab can wrap a top bar with cover above and below, the bars may spread over the
    // full rib pitch; otherwise the width is that between the webs, their slope prolonged to the
    // slab's top. φ 12 with 20 mm covers needs a slab thicker than 52 mm.
    if (g.SpessoreSoletta / 10 > e + 2 * copriferroSup / 10)
        w = (g.LargTraNervature + g.LargSup) / 10;
    else
        w = LarghezzaUtileNervatura(g, phi, copriferroLat, g.AltezzaLamiera + g.SpessoreSoletta - phi / 2);
    nSupModulo = ContaFerri(w, e, s, true);
}

namespace {

// Tension steel needed for shear, in mm², separately for bottom and top. The sign of each
// combination's moment picks the side and the depth, but the shear used is the largest of the
// section, not the combination's own; the × 10 turns daN into N. A shear of 1 or less asks for
// nothing.
void AreaTesaPerTaglio(const TMaterialiVerifica& m, const Tpdl_ArrayCarSollSez& azioni, bool ntc, double& areaSup,
                       double& areaInf, double dInf, double dSup, double bw)
{
    areaSup = areaInf = 0;
    const double V = VmaxAzioni(azioni);
    if (V <= 1)
        return;
    for (const auto& a : azioni) {
        const bool sotto = -a[2] <= 1;
        const double d = sotto ? dInf : dSup;
        const double A = ntc ? checkdata::AreaTesaPerVrd(m.Leggero, m.Eta1, d, bw, 1.5, m.fck, V * 10)
                             : checkdata::AreaTesaPerVrd015(m.Leggero, m.Eta1, d, bw, 1.5, m.fck, V * 10);
        (sotto ? areaInf : areaSup) = std::max(sotto ? areaInf : areaSup, A);
    }
}

} // namespace

void ArmaturaTesaPerTaglio(const TMaterialiVerifica& m, const Tpdl_ArrayCarSollSez& azioni, double& areaSup,
                           double& areaInf, double dInf, double dSup, double bw)
{
    AreaTesaPerTaglio(m, azioni, true, areaSup, areaInf, dInf, dSup, bw);
}

// Shares its signature with ArmaturaTesaPerTaglio, so that the design functions can pick one of
// the two by the code in force and call it in the same expression.
void ArmaturaTesaPerTaglioAltreNorme(const TMaterialiVerifica& m, const Tpdl_ArrayCarSollSez& azioni,
                                     double& areaSup, double& areaInf, double dInf, double dSup, double bw)
{
    AreaTesaPerTaglio(m, azioni, false, areaSup, areaInf, dInf, dSup, bw);
}

// Depths in mm from the compressed face to the bars, the thicker of base and designed bar setting
// the half diameter. For sagging the panel's thickness is left out, because the rib bars lie on
// it. With a panel of 50, a rib of 160, a topping of 50, covers of 20 and φ 12 as the thicker bar,
// dHog is 260 − 26 = 234 and dSag 210 − 26 = 184.
void AltezzeUtiliPredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phiSup, double phiInf, double& dSag,
                          double& dHog)
{
    const double phiD = dg.DiamArmBaseLong();
    dHog = s.SpessoreLamiera() + s.AltezzaNervatura() + s.SpessoreSoletta() -
           (std::max(phiD, phiSup) / 2 + dg.CopriferroSup());
    dSag = s.AltezzaNervatura() + s.SpessoreSoletta() - (std::max(phiD, phiInf) / 2 + dg.CopriferroInf());
}

// Rib width of the whole strip, the web width of the shear formula. A type 4 module loses two
// blocks, the others one: 1200 mm with two blocks of 400 leaves 400, and a strip of 2400 has 800.
double LarghezzaNervaturePredalle(const TGRUFO_Solaio& s, double larghezzaBlocco)
{
    const double W = s.LarghezzaStriscia(), I1 = s.LarghezzaModulo();
    if (!(I1 > 0))
        return 0;
    return s.TipoSolaioGrufo() == 4 ? (I1 - 2 * larghezzaBlocco) * W / I1 : W / I1 * (I1 - larghezzaBlocco);
}

namespace {

// Bars of φ a zone z wide (cm) holds inside the bottom cover cI (cm), the
// clear spacing at least max(φ + 20 mm, 2 φ).
int FerriInZona(double z, double phi, double cI)
{
    // For z 12, φ 12 and cover 2 the net width is 12 − 4 − 1.2 = 6.8, and steps of 3.2 leave 3.6,
    // 0.4 and −2.8: three bars.
    const double e = phi / 10, l = std::max(e + 2, 2 * phi / 10);
    int n = z > e + 2 * cI ? 1 : 0;
    if (n == 0)
        return 0;
    while (z - 2 * cI - e - n * l > 0)
        ++n;
    return n;
}

// Top bars of a module: those of a half-rib without blocks; with blocks
// the whole module's count when the topping holds a bar with its cover,
// else those of its two half-ribs.
int FerriSupModulo(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int nSemi)
{
    const double e = phi / 10, cS = dg.CopriferroSup() / 10.0, cI = dg.CopriferroInf() / 10.0;
    if (!(s.LarghezzaAlleggerimento() > 0))
        return nSemi;
    if (s.SpessoreSoletta() / 10 >= e + std::min(cS + cI, 2 * cS))
        return std::max(1, FerriInZona(s.LarghezzaModulo() / 10, phi, cI));
    return 2 * nSemi;
}

} // namespace

void MaxFerriPredalleSingola(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int& nSupModulo,
                             int& nInterna, int& nEsternaModulo, int& nSemiNervatura)
{
    const double cI = dg.CopriferroInf() / 10.0, I1 = s.LarghezzaModulo(), B1 = s.LarghezzaAlleggerimento();
    // With blocks the zone is a half-rib, (1200 − 960) / 2 = 120 mm or 12 cm; without them the
    // whole module is one zone, so its count is not doubled below.
    nSemiNervatura = FerriInZona(B1 > 0 ? (I1 - B1) / 20 : I1 / 10, phi, cI);
    nEsternaModulo = B1 > 0 ? 2 * nSemiNervatura : nSemiNervatura;
    nInterna = 0;
    nSupModulo = FerriSupModulo(s, dg, phi, nSemiNervatura);
}

void MaxFerriPredalleDoppia(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int& nSupModulo,
                            int& nInterna, int& nEsternaModulo, int& nSemiNervatura)
{
    const double cI = dg.CopriferroInf() / 10.0, I1 = s.LarghezzaModulo(), B1 = s.LarghezzaAlleggerimento(),
                 B2 = s.LarghezzaModulo2();
    nSemiNervatura = FerriInZona(B1 > 0 ? (I1 - 2 * B1 - B2) / 20 : I1 / 10, phi, cI);
    nEsternaModulo = B1 > 0 ? 2 * nSemiNervatura : nSemiNervatura;
    // The central rib is counted apart from the half-ribs, and ProgettaArmaturePredalle adds the
    // two for the module's bottom limit. Without blocks the single zone already covers it.
    nInterna = B1 > 0 ? FerriInZona(B2 / 10, phi, cI) : 0;
    nSupModulo = FerriSupModulo(s, dg, phi, nSemiNervatura);
}

// nInterna comes before nEsternaModulo in the list; all four results are plain int references, so
// a swap would compile unnoticed.
void MaxFerriPredalle(const TGRUFO_Solaio& s, const TPDL_DatiGen& dg, double phi, int& nSupModulo, int& nInterna,
                      int& nEsternaModulo, int& nSemiNervatura)
{
    if (s.TipoSolaioGrufo() == 4)
        MaxFerriPredalleDoppia(s, dg, phi, nSupModulo, nInterna, nEsternaModulo, nSemiNervatura);
    else
        MaxFerriPredalleSingola(s, dg, phi, nSupModulo, nInterna, nEsternaModulo, nSemiNervatura);
}

// One byte each, from the lowest: top count, top φ, bottom count, bottom φ. Four φ 12 above and
// six φ 16 below give hexadecimal 10060C04. Values beyond 255 are clamped, which is why
// LimitaAlRecord bounds the counts beforehand. The shifts are unsigned because a bottom φ above
// 127 reaches the sign bit.
int32_t ImpaccaArmProg(int nSup, int phiSup, int nInf, int phiInf)
{
    auto b = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return static_cast<int32_t>(b(nSup) | b(phiSup) << 8 | b(nInf) << 16 | b(phiInf) << 24);
}

void SpacchettaArmProg(int32_t a, int& nSup, int& phiSup, int& nInf, int& phiInf)
{
    // Unsigned again, so that the shifts bring in zeros for a negative value. A record of 0
    // unpacks to no bars.
    const auto u = static_cast<uint32_t>(a);
    nSup = static_cast<int>(u & 0xFF);
    phiSup = static_cast<int>(u >> 8 & 0xFF);
    nInf = static_cast<int>(u >> 16 & 0xFF);
    phiInf = static_cast<int>(u >> 24 & 0xFF);
}

namespace {

double DSup(const TGeometriaNervatura& g, const TPDL_DatiGen& dg, double phi)
{
    return g.AltezzaLamiera + g.SpessoreSoletta - dg.CopriferroSup() - phi / 2;
}
double DInf(const TGeometriaNervatura& g, const TPDL_DatiGen& dg, double phi)
{
    return g.AltezzaLamiera + g.SpessoreSoletta - dg.CopriferroInf() - phi / 2 - g.SpessoreLamiera;
}
bool NormaNtc(const Tpdl_DatiInput_ProgTCont& in) { return in.DatiGen.Normativa() == 5 || in.DatiGen.Normativa() == 6; }

} // namespace

// Cracks are checked at supports and only under hogging. Elsewhere both entries stay neutral, with
// factor 100; VerificaArmatureLamiera takes a Valore of 0 as not checked and keeps the entry out
// of the summary.
TFessureSezione VerificaFessureLamiera(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m,
                                       const TGeometriaNervatura& g, const TDatiSezione& d, int nDist, double phiSup,
                                       int nSup)
{
    TFessureSezione r;
    for (auto* e : {&r.Freq, &r.QP}) {
        *e = {};
        e->Presente = d.Appoggio ? 1 : 0;
        e->CoefSic = 100;
    }
    if (!d.Appoggio)
        return r;
    const auto& s = in.Solaio;
    const auto& dg = in.DatiGen;
    const auto lim = checkdata::LimitiAperturaFessureAmbiente(0);
    checkdata::TGeometriaSezioneSolaio t;
    // The ribs are merged into one T section given by half-widths in cm: a 1000 mm strip with five
    // ribs of 60 gets 50 for the flange and 15 for the web.
    t.SemiModulo = s.LarghezzaStriscia() / 20;
    t.SemiNervSx = t.SemiNervDx = s.NumModuli() * g.LargInf / 20.0;
    t.Ala = g.SpessoreSoletta / 10;
    t.Nervatura = g.AltezzaLamiera / 10;
    t.Copriferro = dg.CopriferroSup() / 10.0;
    const double phiD = dg.DiamArmBaseLong(), cSup = dg.CopriferroSup();
    // Each bar is given by the depth of its centre below the top in cm, its area in cm² and its
    // diameter in mm. Base and added bars are listed apart because their diameters, and so their
    // depths, can differ.
    std::vector<checkdata::TBarraSolaio> barre;
    for (int k = 0; k < nDist; ++k)
        barre.push_back({(ScostamentoFerroSup(phiD, phiSup, cSup) + phiD / 2) / 10, AreaCm2(phiD), phiD});
    for (int k = 0; k < nSup; ++k)
        barre.push_back({(ScostamentoFerroSup(phiSup, phiD, cSup) + phiSup / 2) / 10, AreaCm2(phiSup), phiSup});
    struct Famiglia {
        const Tpdl_ArrayCarSollSez* azioni;
        float wlim;
        quarnet::Tpdl_RisVer_Fessuraz_Elem* e;
    };
    for (const auto& f : {Famiglia{d.Frequente, dg.WlimFrequente() > 0 ? dg.WlimFrequente() : static_cast<float>(lim[0]), &r.Freq},
                          Famiglia{d.QuasiPerm, dg.WlimQuasiPermanente() > 0 ? dg.WlimQuasiPermanente() : static_cast<float>(lim[1]), &r.QP}}) {
        // Largest hogging moment as a positive number. Sagging moments leave it at 0, and so does
        // a null list.
        double mNeg = 0;
        if (f.azioni != nullptr)
            for (const auto& a : *f.azioni)
                mNeg = std::max(mNeg, -static_cast<double>(a[2]));
        if (!(mNeg > 0))
            continue;
        const auto w = checkdata::AperturaFessureSezioneSolaio(t, barre, -mNeg, m.fctm * 10, m.Ecm * 10, 2100000, 0.4);
        f.e->Valore = static_cast<float>(-mNeg);
        f.e->Limite = f.wlim;
        f.e->Calcolato = static_cast<float>(w.wk);
        // Limit over computed width, 0.3 over 0.2 giving 1.5, with 100 as the cap and as the value
        // when no crack opens.
        f.e->CoefSic = w.wk > 0 ? static_cast<float>(std::min(100.0, f.wlim / w.wk)) : 100.0f;
    }
    return r;
}

// Finds bar counts for one diameter in three stages: bottom bars as a tie for the support's shear,
// both layers for the shear formula, then bending combination by combination, with cracks at
// supports. Counts only grow, by one step at a time, up to the limits passed in. A section that
// cannot be satisfied is still returned, and the caller judges it by flex, fess and the error
// code.
uint8_t ProgettaSezioneLamiera(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m,
                               const TGeometriaNervatura& g, const TDatiSezione& d, double phi, int nMaxSup,
                               int nMaxInf, double dInf, double dSup, int nDist,
                               quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex, int32_t& armProg, TFessureSezione& fess)
{
    const auto& s = in.Solaio;
    const auto& dg = in.DatiGen;
    const auto& azioni = *d.Slu;
    const int st = Passo(s);
    LimitaAlRecord(st, nMaxSup, nMaxInf);
    const double fac = FattoreSolettaSottile(s), fyd10 = m.fyd * 10, fcd10 = fac * m.fcd * 10;
    const double AInf = AreaCm2(phi), ASup = AreaCm2(phi);
    uint8_t errore = 0;
    // Without base bars the top starts from one bar per rib; with them the added bars may stay at
    // 0.
    int nInf = 0, nSup = nDist == 0 ? st : 0;
    if (d.Appoggio) {
        // The bottom bars carry the support's shear as a tie.
        const double V = VmaxAzioni(azioni);
        // With φ 12 and fyd 391 N/mm² a bar carries 1.13 × 3910, about 4420 daN, so a shear of
        // 5000 needs two, taken up to a whole step.
        while (V > nInf * AInf * fyd10 && nInf < nMaxInf)
            nInf += st;
        // Code 9 marks a tie that falls short even with the most bars; the remaining stages still
        // run.
        if (V > nInf * AInf * fyd10)
            errore = 9;
    }
    double aSup = 0, aInf = 0;
    // Web width of the strip for the shear formula: the ribs in the strip times their bottom
    // width.
    const double bw = g.Passo > 0 ? s.LarghezzaStriscia() / g.Passo * g.LargInf : 0;
    (NormaNtc(in) ? ArmaturaTesaPerTaglio : ArmaturaTesaPerTaglioAltreNorme)(m, azioni, aSup, aInf, dInf, dSup, bw);
    aSup /= 100;
    aInf /= 100;
    while (aInf > nInf * AInf && nInf < nMaxInf)
        nInf += st;
    // The base bars already serve the top, so the added ones cover just the shortfall: 6 cm² asked
    // with 4 in place leaves 2.
    const double aDist = nDist * AreaCm2(dg.DiamArmBaseLong());
    while (aSup - aDist > nSup * ASup && nSup < nMaxSup)
        nSup += st;
    double K = Grande;
    bool controllata = false;
    quarnet::Tpdl_RisVer_Flex_ValRes_Camp best = FlexNeutro();
    // k moves on when the combination passes or when no bar can be added; otherwise the same
    // combination is tried again with more bars. Each retry raises a count that has a limit, so
    // the loop ends.
    for (std::size_t k = 0; k < azioni.size();) {
        const auto& a = azioni[k];
        // The solver's axial force is tension positive, the section check's
        // compression positive: a pull must lower the resistance.
        const double Np = d.Inclinata ? -a[0] : 0.0, Mp = -a[2], M2 = a[3];
        // Hogging builds the section without rib bars, sagging without added top bars: bars on the
        // compressed side are not relied on.
        const auto sez = Mp > 1 ? SezioneCalcoloLamiera(g, s, dg, phi, nSup, phi, 0, d.LontanaEstremi, Mp)
                                : SezioneCalcoloLamiera(g, s, dg, phi, 0, phi, nInf, d.LontanaEstremi, Mp);
        const auto e = VerificaStrisciaSLU(sez, Np, Mp, M2, m.EpsC2, m.EpsCu, fcd10, fyd10);
        if (std::abs(Mp) > 1 || std::abs(M2) > 1)
            controllata = true;
        if ((std::abs(Mp) > 0 || std::abs(M2) > 0) && e.Sicurezza < K) {
            K = e.Sicurezza;
            best.Nsd = 0;
            // Stored with the solver's sign, hogging negative, and the resistance follows it.
            best.Msd = static_cast<float>(-Mp);
            best.Nrd = 0;
            best.Mrd = ConSegno(e.MRd, best.Msd);
        }
        if (e.Ok) {
            // At a support the top bars also keep the cracks within their
            // limits.
            if (d.Appoggio && nSup < nMaxSup && !VerificaFessureLamiera(in, m, g, d, nDist, phi, nSup).Ok()) {
                // Bending is satisfied here, so these bars are due to the cracks alone; the
                // combination then runs again with the new count.
                nSup += st;
                K = Grande;
                continue;
            }
            ++k;
            continue;
        }
        if (Mp > 0 && nSup < nMaxSup)
            nSup += st;
        else if (Mp < 0 && nInf < nMaxInf)
            nInf += st;
        else {
            // No bar left to add on the side in tension, or no main moment to choose a side by.
            ++k;
            continue;
        }
        K = Grande;
    }
    // Without a real moment in the combinations the neutral entry replaces whatever the loop
    // stored.
    if (controllata) {
        best.CoefSic = static_cast<float>(std::min(100.0, K));
        flex = best;
    } else {
        flex = FlexNeutro();
    }
    armProg = ImpaccaArmProg(nSup, nSup > 0 ? static_cast<int>(phi) : 0, nInf, nInf > 0 ? static_cast<int>(phi) : 0);
    // Computed again with the final count, because the results inside the loop were used just for
    // their verdict.
    fess = VerificaFessureLamiera(in, m, g, d, nDist, phi, nSup);
    return errore;
}

// Repeats the design's checks with the bars fixed: they come from armProg, where top and bottom
// may have different diameters, and none is added. A support's tie that is too weak is reported by
// code 9.
uint8_t VerificaSezioneLamiera(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m,
                               const TGeometriaNervatura& g, const TDatiSezione& d, int32_t armProg, int nDist,
                               quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex, TFessureSezione& fess,
                               TVoceRiepilogo& riep)
{
    const auto& s = in.Solaio;
    const auto& dg = in.DatiGen;
    int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
    SpacchettaArmProg(armProg, nSup, phiSup, nInf, phiInf);
    const double fac = FattoreSolettaSottile(s), fyd10 = m.fyd * 10, fcd10 = fac * m.fcd * 10;
    uint8_t errore = 0;
    if (d.Appoggio && VmaxAzioni(*d.Slu) > nInf * AreaCm2(phiInf) * fyd10)
        errore = 9;
    flex = FlexNeutro();
    float bestFs = FLT_MAX;
    bool controllata = false;
    for (const auto& a : *d.Slu) {
        // The solver's axial force is tension positive, the section check's
        // compression positive: a pull must lower the resistance.
        const double Np = d.Inclinata ? -a[0] : 0.0, Mp = -a[2], M2 = a[3];
        const auto sez = Mp > 1 ? SezioneCalcoloLamiera(g, s, dg, phiSup, nSup, phiInf, 0, d.LontanaEstremi, Mp)
                                : SezioneCalcoloLamiera(g, s, dg, phiSup, 0, phiInf, nInf, d.LontanaEstremi, Mp);
        const auto e = VerificaStrisciaSLU(sez, Np, Mp, M2, m.EpsC2, m.EpsCu, fcd10, fyd10);
        // Combinations without a real moment stay out of the summary, which collects factors of
        // actual checks.
        if (std::abs(Mp) > 1 || std::abs(M2) > 1) {
            controllata = true;
            riep.Aggiungi(std::min(100.0f, e.Sicurezza));
        }
        // The demand and resistance stored together belong to the main moment with the lowest
        // factor.
        if (std::abs(Mp) > 1 && e.Sicurezza < bestFs) {
            bestFs = e.Sicurezza;
            flex.Nsd = 0;
            flex.Msd = a[2];
            flex.Nrd = 0;
            flex.Mrd = ConSegno(e.MRd, a[2]);
        }
    }
    flex.CoefSic = controllata && bestFs < FLT_MAX ? std::min(100.0f, bestFs) : 100.0f;
    if (!controllata)
        flex = FlexNeutro();
    fess = VerificaFessureLamiera(in, m, g, d, nDist, phiSup, nSup);
    return errore;
}

// Works in the stages of ProgettaSezioneLamiera, with differences that matter: there is no crack
// check, the axial force counts on each member and not just on sloping ones, the top may start
// from no bars, and each added step restarts the combinations from the first.
uint8_t ProgettaSezionePredalle(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m, const TDatiSezione& d,
                                double phi, int nMaxSup, int nMaxInf, quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex,
                                int32_t& armProg)
{
    const auto& s = in.Solaio;
    const auto& dg = in.DatiGen;
    const auto& azioni = *d.Slu;
    const int st = Passo(s);
    LimitaAlRecord(st, nMaxSup, nMaxInf);
    const double fac = FattoreSolettaSottile(s), fyd10 = m.fyd * 10, fcd10 = fac * m.fcd * 10;
    const double bw = LarghezzaNervaturePredalle(s, s.LarghezzaAlleggerimento());
    double dSag = 0, dHog = 0;
    AltezzeUtiliPredalle(s, dg, phi, phi, dSag, dHog);
    // Area of the base bars in cm², counted only far from the strip's ends; the shear formula's
    // top steel is reduced by it below.
    const double aDist = d.LontanaEstremi ? NumeroFerriDistribuiti(s.LarghezzaStriscia(), dg.PassoArmBaseLong()) *
                                                AreaCm2(dg.DiamArmBaseLong())
                                          : 0;
    flex = {};
    flex.CoefSic = 100;
    double best = Grande;
    uint8_t errore = 0;
    const double A = AreaCm2(phi);
    int nInf = 0, nSup = 0;
    if (d.Appoggio) {
        const double V = VmaxAzioni(azioni);
        while (V > nInf * A * fyd10 && nInf < nMaxInf)
            nInf += st;
        if (V > nInf * A * fyd10)
            errore = 9;
    }
    double aSup = 0, aInf = 0;
    (NormaNtc(in) ? ArmaturaTesaPerTaglio : ArmaturaTesaPerTaglioAltreNorme)(m, azioni, aSup, aInf, dSag, dHog, bw);
    aSup /= 100;
    aInf /= 100;
    while (aInf > nInf * A && nInf < nMaxInf)
        nInf += st;
    while (aSup - aDist > nSup * A && nSup < nMaxSup)
        nSup += st;
    for (std::size_t k = 0; k < azioni.size();) {
        const auto& a = azioni[k];
        const double Np = -a[0], Mp = -a[2], M2 = a[3];
        if (std::abs(Mp) <= 1 && std::abs(M2) <= 1) {
            ++k;
            continue;
        }
        // Both counts go in whatever the moment's sign; CostruisciSezionePredalle picks the layers
        // by Mp.
        const auto sez = SezioneCalcoloPredalle(s, dg, d.Sbalzo, Mp, phi, nInf, phi, nSup, d.LontanaEstremi);
        const auto e = VerificaStrisciaSLU(sez, Np, Mp, M2, m.EpsC2, m.EpsCu, fcd10, fyd10);
        if (e.Sicurezza < best) {
            best = e.Sicurezza;
            flex.Nsd = a[0];
            flex.Msd = a[2];
            // NRd and MRd come in the section check's signs, compression and hogging positive, and
            // are turned back to the solver's.
            flex.Nrd = -e.NRd;
            flex.Mrd = -e.MRd;
            flex.CoefSic = e.Sicurezza;
        }
        if (e.Ok) {
            ++k;
            continue;
        }
        // Hogging takes top bars, the other cases bottom ones. When the layer concerned is at its
        // limit the combination is passed over, and its low factor stays in the search for the
        // minimum.
        if (Mp > 1 && nSup < nMaxSup) {
            nSup += st;
        } else if (Mp > 1 || nInf >= nMaxInf) {
            ++k;
            continue;
        } else {
            nInf += st;
        }
        // New bars change the sections of the combinations already passed, so the minimum and the
        // index start over. The counts only grow up to their limits, which bounds the restarts.
        best = Grande;
        k = 0;
    }
    // Here φ is recorded for both layers even when a count is 0, unlike the sheet's design.
    armProg = ImpaccaArmProg(nSup, static_cast<int>(phi), nInf, static_cast<int>(phi));
    return errore;
}

// Checks the bars recorded in armProg without adding any. The summary riep gets the factor of each
// combination with a real moment, main or second, while flex keeps the lowest one among the main
// moments; a section without a main moment keeps the 100 set at the start.
uint8_t VerificaSezionePredalle(const Tpdl_DatiInput_ProgTCont& in, const TMaterialiVerifica& m, const TDatiSezione& d,
                                int32_t armProg, quarnet::Tpdl_RisVer_Flex_ValRes_Camp& flex, TVoceRiepilogo& riep)
{
    const auto& s = in.Solaio;
    const auto& dg = in.DatiGen;
    int nSup = 0, phiSup = 0, nInf = 0, phiInf = 0;
    SpacchettaArmProg(armProg, nSup, phiSup, nInf, phiInf);
    const double fac = FattoreSolettaSottile(s), fyd10 = m.fyd * 10, fcd10 = fac * m.fcd * 10;
    flex = {};
    flex.CoefSic = 100;
    double best = Grande;
    uint8_t errore = 0;
    if (d.Appoggio && VmaxAzioni(*d.Slu) > nInf * AreaCm2(phiInf) * fyd10)
        errore = 9;
    for (const auto& a : *d.Slu) {
        const double Np = -a[0], Mp = -a[2], M2 = a[3];
        const auto sez = SezioneCalcoloPredalle(s, dg, d.Sbalzo, Mp, phiInf, nInf, phiSup, nSup, d.LontanaEstremi);
        const auto e = VerificaStrisciaSLU(sez, Np, Mp, M2, m.EpsC2, m.EpsCu, fcd10, fyd10);
        if (std::abs(Mp) > 1 || std::abs(M2) > 1)
            riep.Aggiungi(std::min(100.0f, e.Sicurezza));
        if (std::abs(Mp) > 1 && e.Sicurezza < best) {
            best = e.Sicurezza;
            flex.Nsd = a[0];
            flex.Msd = a[2];
            flex.Nrd = -e.NRd;
            flex.Mrd = -e.MRd;
            flex.CoefSic = std::min(100.0f, e.Sicurezza);
        }
    }
    return errore;
}

namespace {

// Calls f for the verification points member by member and stops at the first false. The design
// functions return false to drop a diameter at once; the check functions return true throughout.
template <class F>
void PerSezioni(const Tpdl_DatiInput_ProgTCont& in, F&& f)
{
    for (int i = 0; i < static_cast<int>(in.NumAste); ++i)
        for (int j = 0; j < NumPuntiVerifica; ++j)
            if (!f(i, j))
                return;
}

void InizializzaRisultatiFessurazione(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);

// The bending results and designed bars of every section cleared, and the
// crack results set neutral when the floor has crack checks.
void InizializzaRisultatiArmature(const Tpdl_DatiInput_ProgTCont& in, bool conFessurazione,
                                  quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const std::size_t n = in.NumAste;
    // assign replaces the old contents, so bars of an earlier design do not survive; a packed
    // value of 0 means no bars.
    out.ArmProgCamp.assign(n, quarnet::Tpdl_ArmProgCamp(NumPuntiVerifica, 0));
    out.Flessione.assign(n, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(NumPuntiVerifica));
    if (conFessurazione)
        InizializzaRisultatiFessurazione(in, out);
}

// VerificaArmatureLamiera also calls this alone when the crack table does not match the members,
// and the designed bars are untouched then. The factor 100 keeps a point that is never checked
// neutral.
void InizializzaRisultatiFessurazione(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    quarnet::Tpdl_RisVer_Fessuraz_Elem neutro;
    neutro.CoefSic = 100;
    const std::size_t n = in.NumAste;
    for (auto* v : {&out.Pioli, &out.FessFreq, &out.FessQPerm})
        v->assign(n, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(NumPuntiVerifica, neutro));
}

// The load entries are pointers into provv, so the result must not outlive it. Member i runs from
// node i to node i + 1, so there must be one node more than the members; CampataInSbalzo gets the
// member's number counted from 1, hence i + 1.
TDatiSezione DatiSezione(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv, int i, int j)
{
    TDatiSezione d;
    const auto& e = vantor::At(provv.Dati_P_TCont, static_cast<std::size_t>(i));
    d.Slu = &e.Soll_SLU_Mod[static_cast<std::size_t>(j)];
    d.Frequente = &e.Soll_SLEserc_Mod_FF[static_cast<std::size_t>(j)];
    d.QuasiPerm = &e.Soll_SLEserc_Mod_QP[static_cast<std::size_t>(j)];
    d.Appoggio = EstremoAppoggiato(in, i, j);
    d.LontanaEstremi = SezioneLontanaDagliEstremi(i, j, in);
    d.Sbalzo = CampataInSbalzo(i + 1, in) == 1;
    const auto& ni = vantor::At(in.Nodi, static_cast<std::size_t>(i));
    const auto& nj = vantor::At(in.Nodi, static_cast<std::size_t>(i) + 1);
    d.Inclinata = AstaInclinata(ni.x, ni.y, nj.x, nj.y);
    return d;
}

// The list returned is never empty: without diameters to try, the base bars' own is used. The
// design functions count on that when they take the last entry.
std::vector<uint8_t> Diametri(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri)
{
    if (!diametri.empty())
        return diametri;
    return {static_cast<uint8_t>(std::clamp(in.DatiGen.DiamArmBaseLong(), 0, 255))};
}

int DistribuitiSup(const Tpdl_DatiInput_ProgTCont& in)
{
    return NumeroFerriDistribuiti(in.Solaio.LarghezzaStriscia(), in.DatiGen.PassoArmBaseLong());
}

} // namespace

// Tries the diameters in the order given and returns the first with which the whole floor passes
// bending, cracks and the support's tie. A failed point ends the try at once, except with the last
// diameter, which goes through all the points so that the results are complete even if it fails.
uint8_t ProgettaArmatureLamiera(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri,
                                const TDatiInput_PROVV_TCont& provv, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const auto g = GeometriaNervaturaPerTipo(in.Solaio);
    const auto m = MaterialiVerifica(in);
    InizializzaRisultatiArmature(in, true, out);
    const int nDist = DistribuitiSup(in);
    const auto lista = Diametri(in, diametri);
    const int N = std::max(1, static_cast<int>(in.Solaio.NumModuli()));
    for (std::size_t k = 0; k < lista.size(); ++k) {
        const double phi = lista[k];
        const bool ultimo = k + 1 == lista.size();
        // Depths and room for bars depend on φ, so they are worked out anew for each diameter.
        const double dInf = DInf(g, in.DatiGen, phi), dSup = DSup(g, in.DatiGen, phi);
        int nSupM = 0, nInfR = 0;
        MaxFerriLamiera(g, phi, in.DatiGen.CopriferroSup(), in.DatiGen.CopriferroInf(), in.DatiGen.CopriferroInf(),
                        nSupM, nInfR);
        // Codes left by the diameter just dropped must not count against the next one.
        out.Codici[EsitoResistenza] = out.Codici[CodiceErrore] = out.Codici[EsitoFessurazione] = 0;
        bool riprova = false;
        PerSezioni(in, [&](int i, int j) {
            const auto d = DatiSezione(in, provv, i, j);
            const auto ii = static_cast<std::size_t>(i), jj = static_cast<std::size_t>(j);
            auto& flex = out.Flessione[ii][jj];
            auto& arm = out.ArmProgCamp[ii][jj];
            TFessureSezione fess;
            // MaxFerriLamiera counts per module, so its limits are multiplied by N. A cantilever
            // is designed without base bars.
            const uint8_t err = ProgettaSezioneLamiera(in, m, g, d, phi, nSupM * N, nInfR * N, dInf, dSup,
                                                       CampataInSbalzo(i + 1, in) == 1 ? 0 : nDist, flex, arm, fess);
            out.FessFreq[ii][jj] = fess.Freq;
            out.FessQPerm[ii][jj] = fess.QP;
            if (flex.CoefSic < 1)
                out.Codici[EsitoResistenza] = 6;
            if (!fess.Ok())
                out.Codici[EsitoFessurazione] = 12;
            if (err != 0)
                out.Codici[CodiceErrore] = err;
            // The error code in out also covers the earlier points of this try, not just the
            // present one.
            const bool passa = flex.CoefSic >= 1 && fess.Ok() && out.Codici[CodiceErrore] == 0;
            if ((passa && err == 0) || ultimo)
                return true;
            riprova = true;
            return false;
        });
        // No point asked for another try: either all of them passed or this was the last diameter.
        if (!riprova)
            return static_cast<uint8_t>(phi);
    }
    return lista.back();
}

// Checks the bars in ArmProgCamp, which must hold an entry for each point, and fills bending,
// cracks and the three summaries. Outcome codes are set on failure and not cleared here, so a code
// set earlier remains.
void VerificaArmatureLamiera(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                             quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riepQP,
                             TVoceRiepilogo& riepFreq, TVoceRiepilogo& riepResist)
{
    if (out.FessFreq.size() != in.NumAste)
        InizializzaRisultatiFessurazione(in, out);
    const auto g = GeometriaNervaturaPerTipo(in.Solaio);
    const auto m = MaterialiVerifica(in);
    const int nDist = DistribuitiSup(in);
    PerSezioni(in, [&](int i, int j) {
        const auto d = DatiSezione(in, provv, i, j);
        auto& flex = vantor::At(vantor::At(out.Flessione, static_cast<std::size_t>(i)), static_cast<std::size_t>(j));
        const auto ii = static_cast<std::size_t>(i), jj = static_cast<std::size_t>(j);
        const int32_t arm = out.ArmProgCamp[ii][jj];
        TFessureSezione fess;
        // The same rule as in the design: a cantilever counts no base bars for its cracks.
        const uint8_t err = VerificaSezioneLamiera(in, m, g, d, arm, CampataInSbalzo(i + 1, in) == 1 ? 0 : nDist,
                                                   flex, fess, riepResist);
        out.FessFreq[ii][jj] = fess.Freq;
        out.FessQPerm[ii][jj] = fess.QP;
        // A support without a hogging moment in a combination checked no
        // crack there: its entry's cap is no factor of the floor, and a
        // floor with none checks no crack at all.
        if (d.Appoggio)
            for (const auto& [f, r] : {std::pair{&fess.Freq, &riepFreq}, std::pair{&fess.QP, &riepQP}})
                if (f->Valore != 0) {
                    r->Applicabile = true;
                    r->Aggiungi(f->CoefSic);
                }
        if (flex.CoefSic < 1)
            out.Codici[EsitoResistenza] = 6;
        if (!fess.Ok())
            out.Codici[EsitoFessurazione] = 12;
        if (err != 0)
            out.Codici[CodiceErrore] = err;
        return true;
    });
}

// Searches the diameters as the sheet's design does, but without cracks, so bending and the
// support's tie decide whether one passes. It also sizes the shear table and sets its widths,
// without computing any shear result.
uint8_t ProgettaArmaturePredalle(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri,
                                 const TDatiInput_PROVV_TCont& provv, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    const auto m = MaterialiVerifica(in);
    InizializzaRisultatiArmature(in, false, out);
    const std::size_t n = in.NumAste;
    out.Taglio.assign(n, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(NumPuntiVerifica));
    for (auto& r : out.Taglio)
        for (auto& t : r)
            ImpostaLarghezzeTaglio(t, in.Solaio.LarghezzaAlleggerimento(), 0);
    const auto lista = Diametri(in, diametri);
    const int N = std::max(1, static_cast<int>(in.Solaio.NumModuli()));
    for (std::size_t k = 0; k < lista.size(); ++k) {
        const double phi = lista[k];
        const bool ultimo = k + 1 == lista.size();
        int nSupM = 0, nInt = 0, nEst = 0, nSemi = 0;
        MaxFerriPredalle(in.Solaio, in.DatiGen, phi, nSupM, nInt, nEst, nSemi);
        out.Codici[EsitoResistenza] = out.Codici[CodiceErrore] = 0;
        bool riprova = false;
        PerSezioni(in, [&](int i, int j) {
            const auto d = DatiSezione(in, provv, i, j);
            auto& flex = out.Flessione[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            auto& arm = out.ArmProgCamp[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // The bottom limit adds the two half-ribs and the central rib, all per module; for
            // single-block floors the latter is 0.
            const uint8_t err = ProgettaSezionePredalle(in, m, d, phi, nSupM * N, (nEst + nInt) * N, flex, arm);
            if (err != 0)
                out.Codici[CodiceErrore] = err;
            if (flex.CoefSic < 1)
                out.Codici[EsitoResistenza] = 6;
            const bool passa = out.Codici[CodiceErrore] == 0 && flex.CoefSic >= 1;
            if (passa || ultimo)
                return true;
            // Leaves PerSezioni and goes on to the next diameter, whose results overwrite the
            // points already stored.
            riprova = true;
            return false;
        });
        if (!riprova)
            return static_cast<uint8_t>(phi);
    }
    return lista.back();
}

// Needs Flessione and ArmProgCamp sized for the members beforehand, as
// InizializzaRisultatiArmature does, since it sizes nothing itself. Bending factors end up in each
// point's flex and in the summary.
void VerificaArmaturePredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                              quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riepResist)
{
    const auto m = MaterialiVerifica(in);
    PerSezioni(in, [&](int i, int j) {
        const auto d = DatiSezione(in, provv, i, j);
        auto& flex = vantor::At(vantor::At(out.Flessione, static_cast<std::size_t>(i)), static_cast<std::size_t>(j));
        const int32_t arm = out.ArmProgCamp[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        const uint8_t err = VerificaSezionePredalle(in, m, d, arm, flex, riepResist);
        if (err != 0)
            out.Codici[CodiceErrore] = err;
        return true;
    });
}

} // namespace pendrel
