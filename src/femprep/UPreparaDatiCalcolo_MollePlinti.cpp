/*
 * Turns a plinth type, its concrete and a soil column into six stiffnesses by solving a small
 * spring-and-beam model. CalcolaMollePlintoModelloFEM drives it: CostruisciModelloPlinto samples
 * the soil into a depth profile and builds either four springs or a chain of beams per pile, with
 * the heads tied to master node 1. ImpostaAzioneUnitariaPlinto then frees one component of that
 * master before each of six runs, and a stiffness is the applied action divided by the
 * displacement it causes. The six runs share one TSefInput, so its restraints must be set again
 * before each run. Its lists are used from index 1.
 */
#include "femprep/UPreparaDatiCalcolo_MollePlinti.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "femprep/UModuloReazioneTerreno.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace femprep {

namespace {

constexpr int NumCondizioni = 6;
// The load put on the master and the numerator of the final division must be the same number, so
// both come from here. A displacement of 0.002 gives 100 / 0.002 = 50000.
constexpr double AzioneUnitaria = 100.0;
constexpr double EAcciaio = 2100000.0; // daN/cm²

bool Plinto(const TDatiPlintoFEM& p) { return p.Tipo == 11 || p.Tipo == 12; }

// The sign of kz picks the vertical support: negative fixes the node, positive becomes a spring,
// zero leaves the node free. With kz = -1 the restraint is 1 and the spring 0, so the marker does
// not reach the solver as a negative stiffness. The returned index is also the new node count,
// because nodes are numbered from 1.
int AggiungiNodoModelloPlinto(corlin::TSefInput& s, double x, double y, double z, double kx, double ky, double kz,
                              int master, bool torsione)
{
    corlin::TSefNodo n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    n.Vincoli[2] = kz < 0 ? 1 : 0;
    n.Vincoli[5] = torsione ? 1 : 0;
    n.Molle[0] = kx;
    n.Molle[1] = ky;
    n.Molle[2] = kz > 0 ? kz : 0.0;
    n.Master = master;
    corlin::SetLengthZero(n.Forze, s);
    corlin::SetLengthZero(n.Momenti, s);
    corlin::SetLengthZero(n.Spostamenti, s);
    s.Nodi.push_back(std::move(n));
    return s.NumNodi = static_cast<int32_t>(s.Nodi.size()) - 1;
}

int AggiungiAstaPalo(corlin::TSefInput& s, int i, int j, int sezione, double I, double qi, double qj, bool limiti)
{
    corlin::TSefAsta a;
    a.Tipo = 2;
    a.NodoI = i;
    a.NodoJ = j;
    a.Sezione = sezione;
    a.J1 = a.J2 = I;
    a.VincInt.V.fill(corlin::VincInternoMax);
    corlin::SetLengthZero(a.CarichiGlobali, s);
    corlin::SetLengthZero(a.CarichiLocali, s);
    // With limiti set, the member carries a load in global X running from qi to qj, the same in
    // each condition. The main model passes false, so there its piles only add stiffness.
    if (limiti)
        for (int c = 1; c <= NumCondizioni && c < static_cast<int>(a.CarichiGlobali.size()); ++c) {
            a.CarichiGlobali[static_cast<std::size_t>(c)].Xi = qi;
            a.CarichiGlobali[static_cast<std::size_t>(c)].Xf = qj;
        }
    s.Aste.push_back(std::move(a));
    return s.NumAste = static_cast<int32_t>(s.Aste.size()) - 1;
}

// The pile under head node h: its discretisation, a section and a beam per
// interval; returns the nodes from the head down.
std::vector<int> GeneraPalo(corlin::TSefInput& s, int h, const std::vector<TNodoPalo>& nodi, int sezione, double I,
                            bool limiti, bool torsione, double valorePunta)
{
    auto& nh = s.Nodi[static_cast<std::size_t>(h)];
    // The head springs are assigned, not added to. Whatever the head held before is lost, so a
    // caller must add further springs after this call.
    nh.Molle[0] = nh.Molle[1] = nodi[0].KLat;
    nh.Molle[2] = nodi[0].KVert > 0 ? nodi[0].KVert : 0.0;
    // The coordinates are copied because the loop appends to s.Nodi, which may reallocate and
    // leave nh dangling. Do not use nh past this point.
    const double x = nh.X, y = nh.Y, z = nh.Z;
    std::vector<int> r{h};
    for (std::size_t i = 1; i < nodi.size(); ++i) {
        const bool punta = i + 1 == nodi.size();
        // A negative valorePunta means a fixed tip. It replaces the tip's computed vertical spring
        // by the -1 that AggiungiNodoModelloPlinto turns into a restraint; the other nodes keep
        // their own KVert.
        const double kz = punta && valorePunta < 0 ? -1.0 : nodi[i].KVert;
        const int n = AggiungiNodoModelloPlinto(s, x, y, z - nodi[i].Prof, nodi[i].KLat, nodi[i].KLat, kz, 0,
                                                punta && torsione);
        AggiungiAstaPalo(s, r.back(), n, sezione, I, nodi[i - 1].Limite, nodi[i].Limite, limiti);
        r.push_back(n);
    }
    return r;
}

corlin::TSefInput InputVuoto(int masters, uint8_t secondoByte)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, masters);
    s.Normativa = vantor::TNormativa::Norm4;
    s.Azioni.resize(NumCondizioni + 1);
    for (int c = 1; c <= NumCondizioni; ++c) {
        s.Azioni[static_cast<std::size_t>(c)].Tipo = 9;
        s.Azioni[static_cast<std::size_t>(c)].Flag = secondoByte;
    }
    s.TipiVerifica = {0, 0};
    return s;
}

// Extra lateral springs of a pile: the soil's modulus at each node times
// that node's deflection as a cantilever under the lateral limit pressure.
std::vector<double> CalcolaMolleCorrettivePalo(const std::vector<TNodoPalo>& nodi, const TVetDatiWinklerProf& prof,
                                               const TDatiPlintoFEM& p, const vantor2::TMaterCls& cls,
                                               const vantor2::TColStrato& colonna, double valorePunta)
{
    corlin::TSefInput s = InputVuoto(0, 0);
    const int h = AggiungiNodoModelloPlinto(s, 0, 0, 0, 0, 0, 0, 0, false);
    // The head is clamped in all six components, which makes the pile a cantilever hanging from
    // it.
    s.Nodi[static_cast<std::size_t>(h)].Vincoli = {1, 1, 1, 1, 1, 1};
    const int sez = AggiungiSezionePalo(s, p, cls);
    const double I = s.Sezioni[static_cast<std::size_t>(sez)].Geo[2];
    const auto palo = GeneraPalo(s, h, nodi, sez, I, true, false, valorePunta);
    // Clearing the springs that GeneraPalo set leaves bending of the pile alone to resist the
    // lateral load. A tip fixed vertically stays fixed, since that is a restraint and not a
    // spring.
    for (int i = 1; i <= s.NumNodi; ++i)
        s.Nodi[static_cast<std::size_t>(i)].Molle.fill(0.0);
    const corlin::TSefRisultatoCalcolazione r = corlin::Calcolazione(s);
    if (r.Esito.Codice != 0 || r.Spostamenti.size() < 2)
        throw vantor::EMovra("Calcolo del palo ausiliario non riuscito: " + r.Esito.Dettaglio);
    std::vector<double> extra(palo.size(), 0.0);
    // Interval k of the profile has its midpoint at pile node k + 1, as DiscretizzaPalo lays them
    // out, so the head and the tip keep an extra spring of zero. Three profile points give four
    // nodes, of which 1 and 2 are filled. Reading condition 1 is enough because all six carry the
    // same load.
    for (std::size_t k = 0; k + 1 < prof.size() && k + 1 < palo.size(); ++k) {
        const double z = (double(prof[k].Prof) + prof[k + 1].Prof) / 2.0;
        extra[k + 1] = ModuloElasticoStratoAQuota(colonna, z) * vantor::At(r.Spostamenti[1], palo[k + 1])[0];
    }
    return extra;
}

const vantor2::TMaterCls& Calcestruzzo(const vantor2::TEditorMaterialiDialog& materiali, int n)
{
    if (n < 1 || n > 10)
        vantor::LanciaRangeError(n, 1, 10);
    return materiali.Cls(n);
}

} // namespace

std::vector<std::array<double, 3>> PosizioniTestePali(const TDatiPlintoFEM& p)
{
    std::vector<std::array<double, 3>> r;
    const double z = -p.H;
    auto cerchio = [&](std::initializer_list<double> gradi) {
        for (double g : gradi)
            r.push_back({p.s * std::cos(g * M_PI / 180.0), p.s * std::sin(g * M_PI / 180.0), z});
    };
    switch (p.Tipo) {
    case 1: r.push_back({0, 0, z}); break;
    case 2: r.push_back({p.s, 0, z}); r.push_back({-p.s, 0, z}); break;
    case 3: case 4: cerchio({90, 330, 210}); break;
    case 5: case 6: cerchio({45, 135, 225, 315}); break;
    case 7: case 8: cerchio({18, 90, 162, 234, 306}); break;
    case 9: case 10: cerchio({0, 60, 120, 180, 240, 300}); break;
    case 11: case 12: {
        // The distance is a quarter of the footing's diagonal. For B = L = 200 it is 70.7, which
        // puts the four springs at x and y of plus or minus 50, the centres of the four quarters.
        const double d = std::sqrt(p.B * p.B + p.L * p.L) / 4.0;
        for (double g : {45.0, 135.0, 225.0, 315.0})
            r.push_back({d * std::cos(g * M_PI / 180.0), d * std::sin(g * M_PI / 180.0), z});
        break;
    }
    // With no cap above it, the single pile starts at level 0 instead of -H.
    case 13: r.push_back({0, 0, 0}); break;
    default: break;
    }
    // These types have one more pile at the centre of the circle. The even types 2 and 12 are left
    // out because their positions are already complete.
    if (p.Tipo == 4 || p.Tipo == 6 || p.Tipo == 8 || p.Tipo == 10)
        r.push_back({0, 0, z});
    return r;
}

// Flag 0 gives the width of the face that pushes on the soil along x, flag 1 the one along y. Two
// piles with D = 60, c = 20 and s = 90 lie on the x axis, so the results are 100 and 280. Type 13
// has no cap and gets 0, which also makes its embedment stiffness zero.
double DimensionePlintoInPianta(const TDatiPlintoFEM& p, int flag)
{
    const double D = p.D, c = p.c, s = p.s;
    switch (p.Tipo) {
    case 1: return D + 2 * c;
    case 2: return flag == 0 ? D + 2 * c : D + 2 * c + 2 * s;
    case 3: case 4: return flag == 0 ? 1.5 * (D / 2 + s + c) : 2 * std::sin(M_PI / 3) * (D / 2 + s + c);
    case 5: case 6: return 2 * (s * std::sin(M_PI / 4) + D / 2 + c);
    case 7: case 8: case 9: case 10: return 2 * s + D + c;
    case 11: case 12: return flag == 0 ? p.L : p.B;
    default: return 0;
    }
}

double LarghezzaPalo(const TDatiPlintoFEM& p)
{
    switch (p.FormaPalo) {
    case 0: return p.D;
    case 1: return p.D + 2 * p.t2;
    case 2: return 1.5 * p.D;
    default: return p.D;
    }
}

// Profile points become n + 1 nodes: the head, the midpoint of each interval and the tip. Points
// at 0, 100 and 200 give nodes at 0, 50, 150 and 200. A midpoint's spring is contact width times
// interval length times the mean modulus of the two ends, while Limite stays per unit length
// because it is later applied as a distributed load.
std::vector<TNodoPalo> DiscretizzaPalo(const TVetDatiWinklerProf& prof, const TDatiPlintoFEM& p, double valorePunta)
{
    const double t = (p.t1 + p.t2) / 2.0;
    // The contact width is half the pile's perimeter, 94.2 for a plain pile with D = 60. The tube
    // thickness is in mm, hence the division by 10.
    const double w = p.FormaPalo == 0 ? M_PI * p.D / 2 : p.FormaPalo == 1 ? M_PI * (p.D + 2 * t / 10) / 2
                   : p.FormaPalo == 2 ? M_PI * 1.5 * p.D / 2 : 0.0;
    const std::size_t n = prof.size();
    std::vector<TNodoPalo> r(n + 1);
    // This must come before the first read of prof[0] and r[1], as the end nodes are derived from
    // at least one interval.
    if (n < 2)
        throw vantor::ERangeError("profilo del palo con meno di due punti");
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const auto& a = prof[k];
        const auto& b = prof[k + 1];
        const double dz = double(b.Prof) - a.Prof;
        auto& nd = r[k + 1];
        nd.Prof = (double(a.Prof) + b.Prof) / 2.0;
        nd.KLat = w * dz * (double(a.Ko) + b.Ko) / 2;
        nd.KVert = w * dz * (double(a.Kv) + b.Kv) / 2;
        nd.Limite = w * (double(a.SigH) + b.SigH) / 2;
    }
    // The two ends have no interval of their own, so they take half the spring of the nearest
    // midpoint and the limit load of the first and last profile points.
    r[0].Prof = 0;
    r[0].KLat = r[1].KLat / 2;
    r[0].KVert = r[1].KVert / 2;
    r[0].Limite = w * prof[0].SigH;
    auto& punta = r[n];
    punta.Prof = prof[n - 1].Prof;
    punta.KLat = r[n - 1].KLat / 2;
    punta.Limite = w * prof[n - 1].SigH;
    punta.KVert = r[n - 1].KVert / 2;
    // The tip bears on the soil over the pile's own section, with the
    // modulus of the deepest point.
    if (valorePunta >= 0) {
        // A tip modulus of 5 under a pile 60 wide adds 5 * 2827 = 14137 to the vertical spring.
        // CostruisciModelloPlinto fills the profile with Kv = 0, so in its models this is the only
        // vertical spring along a pile that is not fixed at the tip.
        const double d = LarghezzaPalo(p);
        punta.KVert += valorePunta * M_PI * d * d / 4;
    }
    return r;
}

int AggiungiSezionePalo(corlin::TSefInput& s, const TDatiPlintoFEM& p, const vantor2::TMaterCls& cls)
{
    corlin::TSefSezione sz;
    // A Poisson's ratio outside the open range 0 to 0.5 is replaced by 0.2. It matters only for
    // the shear modulus of a plain concrete pile.
    const double nu = cls.Poisson > 0 && cls.Poisson < 0.5 ? cls.Poisson : 0.2;
    double A = 0, E = 0, G = 0, J = 0, I = 0;
    if (p.FormaPalo == 1) {
        // Steel tube of outer diameter D and wall t (mm) filled with grout:
        // properties homogenised to the tube's steel.
        const double t = (p.t1 + p.t2) / 20.0; // cm
        // The inner radius stops at zero, so a wall thicker than the radius gives a solid steel
        // bar instead of a negative radius.
        const double re = p.D / 2, ri = std::max(0.0, re - t);
        const double As = M_PI * (re * re - ri * ri), Ac = M_PI * ri * ri;
        const double Is = M_PI * (std::pow(re, 4) - std::pow(ri, 4)) / 4, Ic = M_PI * std::pow(ri, 4) / 4;
        // Grout counts in proportion to its modulus: with Ec = 300000 the ratio is 0.143, so 100
        // cm² of grout add 14.3 cm² of steel. A modulus of zero leaves the bare tube.
        const double n = cls.Ec > 0 ? cls.Ec / EAcciaio : 0.0;
        E = EAcciaio;
        A = As + n * Ac;
        I = Is + n * Ic;
        G = E / 2.6;
        J = 2 * I;
    } else {
        const double r = (p.FormaPalo == 2 ? 1.5 * p.D : p.D) / 2;
        E = p.FormaPalo == 2 ? 500.0 : double(cls.Ec);
        G = p.FormaPalo == 2 ? 500.0 / 2.7 : E / (2 * (1 + nu));
        A = M_PI * r * r;
        J = M_PI * std::pow(r, 4) / 2;
        I = M_PI * std::pow(r, 4) / 4;
    }
    sz.E = E;
    sz.G = G;
    // The order matters, because the callers read the bending inertia back from Geo[2] to set it
    // on the pile's beams.
    sz.Geo = {A, A, I, I, J, 0, 0};
    s.Sezioni.push_back(sz);
    return s.NumSezioni = static_cast<int32_t>(s.Sezioni.size()) - 1;
}

// Walks down the layers, summing thicknesses until the bottom reaches z. Both depths are compared
// after rounding to hundredths, so a depth on a boundary belongs to the upper layer: with layers
// of 200 and 300, z = 200 takes the first and z = 200.01 the second. Below the column the deepest
// layer goes on.
double ModuloElasticoStratoAQuota(const vantor2::TColStrato& c, double z)
{
    const int n = std::clamp<int>(c.NumStrati, 0, vantor2::TColStrato::MaxStrati);
    if (n < 1)
        vantor::LanciaRangeError(0, 1, vantor2::TColStrato::MaxStrati);
    double fondo = 0;
    for (int i = 1; i <= n; ++i) {
        fondo += c.Strati[i].Val[vantor2::TStrato::Spessore];
        if (std::round(fondo * 100) >= std::round(z * 100))
            return c.Strati[i].Val[vantor2::TStrato::ModuloElastico];
    }
    return c.Strati[n].Val[vantor2::TStrato::ModuloElastico];
}

void CostruisciModelloPlinto(const TOpzioniMollePlinto& o, corlin::TSefInput& s, double& Sx, double& Sy,
                             const vantor2::TEditorMaterialiDialog& materiali, const TDatiPlintoFEM& p,
                             const vantor2::TColStrato& colonna)
{
    const vantor2::TMaterCls& cls = Calcestruzzo(materiali, p.NumMatCls);
    if (colonna.NumStrati < 1)
        vantor::LanciaRangeError(0, 1, vantor2::TColStrato::MaxStrati);
    if (o.MetodoCalcolo < 0 || o.MetodoCalcolo > 1)
        vantor::LanciaRangeError(o.MetodoCalcolo, 0, 1);
    if (p.Tipo < 1 || p.Tipo > 13)
        vantor::LanciaRangeError(p.Tipo, 1, 13);
    const int metodo = o.MetodoCalcolo + 1;

    // Winkler profile.
    TVetDatiWinklerProf prof;
    if (Plinto(p)) {
        double sig = 0, ko = 0;
        CalcolaModuloReazioneTerreno(colonna, metodo, o.KH_TerrVariab, sig, ko, p.H + p.h2, std::max(p.B, p.L), cls.Ec);
        prof.push_back({static_cast<float>(p.H + p.h2), static_cast<float>(ko / 2), 0, static_cast<float>(sig)});
    } else {
        // Written as negated comparisons so that NaN is refused as well as zero and negative
        // values.
        if (!(o.PassoMesh > 0) || !(p.Lp > 0))
            throw vantor::ERangeError("lunghezza del palo o passo della mesh non validi");
        const double w0 = LarghezzaPalo(p);
        // A pile shorter than one and a half steps still gets its two ends.
        const int n = std::clamp(static_cast<int>(std::nearbyint(p.Lp / o.PassoMesh)), 2, 10000);
        // The points run from the head to exactly Lp, so the real step can differ from PassoMesh:
        // Lp = 1000 and a step of 25 give 40 points, 25.64 apart. The soil is asked at p.H + z,
        // its depth from the ground, while the profile stores z from the head.
        for (int i = 0; i < n; ++i) {
            const double z = i * p.Lp / (n - 1);
            double sig = 0, ko = 0;
            CalcolaModuloReazioneTerreno(colonna, metodo, o.KH_TerrVariab, sig, ko, p.H + z, w0, cls.Ec);
            prof.push_back({static_cast<float>(z), static_cast<float>(ko), 0, static_cast<float>(sig)});
        }
    }
    // One number carries two meanings: -1 asks for a fixed tip, and zero or more is the modulus
    // under the tip.
    const double valorePunta = o.VincoloFissoFondo ? -1.0 : double(prof.back().Ko);

    s = InputVuoto(1, 1);
    auto& m = s.Master[1];
    m.Tipo = 2;
    m.Flag = 1;
    corlin::SetLengthZero(m.Forze, s);
    corlin::SetLengthZero(m.Momenti, s);
    corlin::SetLengthZero(m.Spostamenti, s);
    // Condition k loads component k alone, so each later run can read its answer from the
    // condition with its own number.
    m.Forze[1].X = m.Forze[2].Y = m.Forze[3].Z = AzioneUnitaria;
    m.Momenti[4].X = m.Momenti[5].Y = m.Momenti[6].Z = AzioneUnitaria;
    s.NumMaster = 1;

    const auto pos = PosizioniTestePali(p);
    // A footing has no piles: each of the four nodes takes a quarter of the base, so B = 200, L =
    // 300 and Ko = 2 give 30000 vertically per node.
    if (Plinto(p)) {
        const double Ko = prof[0].Ko;
        const double a = p.Tipo == 12 ? p.H : p.H + p.h2;
        Sx = p.L * Ko * a / 4;
        Sy = p.B * Ko * a / 4;
        for (const auto& q : pos)
            AggiungiNodoModelloPlinto(s, q[0], q[1], q[2], Sx, Sy, p.B * p.L * Ko / 4, 1, false);
        return;
    }
    Sx = DimensionePlintoInPianta(p, 0) * prof[0].Ko * p.H;
    Sy = DimensionePlintoInPianta(p, 1) * prof[0].Ko * p.H;
    std::vector<int> teste;
    for (const auto& q : pos)
        teste.push_back(AggiungiNodoModelloPlinto(s, q[0], q[1], q[2], 0, 0, 0, 1, false));
    const auto nodi = DiscretizzaPalo(prof, p, valorePunta);
    // A single pile lies on the vertical axis, where its lateral springs have no lever arm against
    // twisting. Holding the tip's rotation lets the pile's torsional stiffness resist it; without
    // that the sixth run would have nothing to work against.
    const bool torsione = p.Tipo == 1 || p.Tipo == 13;
    for (int h : teste) {
        const auto extra = CalcolaMolleCorrettivePalo(nodi, prof, p, cls, colonna, valorePunta);
        const int sez = AggiungiSezionePalo(s, p, cls);
        const double I = s.Sezioni[static_cast<std::size_t>(sez)].Geo[2];
        const auto palo = GeneraPalo(s, h, nodi, sez, I, false, torsione, valorePunta);
        // The extra springs follow the same head-to-tip order as the node list, so one index
        // serves both.
        for (std::size_t i = 0; i < palo.size() && i < extra.size(); ++i) {
            auto& nd = s.Nodi[static_cast<std::size_t>(palo[i])];
            nd.Molle[0] += extra[i];
            nd.Molle[1] += extra[i];
        }
    }
    // This has to follow GeneraPalo, which overwrites the lateral springs of the heads.
    for (int h : teste) {
        s.Nodi[static_cast<std::size_t>(h)].Molle[0] += Sx / 2;
        s.Nodi[static_cast<std::size_t>(h)].Molle[1] += Sy / 2;
    }
}

void ImpostaAzioneUnitariaPlinto(int k, int master, corlin::TSefInput& s, double Sx2, double Sy2)
{
    auto& m = vantor::At(s.Master, master);
    for (int j = 1; j <= 6; ++j)
        m.Vincoli[static_cast<std::size_t>(j - 1)] = j == k ? 0 : 1;
    // The spring stays on the master in later runs, but there the component is held and cannot
    // move, so it takes no part.
    if (k == 1)
        m.Molle[0] = Sx2;
    if (k == 2)
        m.Molle[1] = Sy2;
}

namespace {

// Removes the result files however the call ends.
struct FileTemporanei {
    std::vector<std::string> nomi;
    ~FileTemporanei()
    {
        // The error_code overload keeps a failed removal from throwing inside the destructor,
        // which may be running while another exception unwinds.
        for (const auto& n : nomi) {
            std::error_code e;
            std::filesystem::remove(n, e);
        }
    }
};

} // namespace

void CalcolaMollePlintoModelloFEM(const std::string& cartella, const TOpzioniMollePlinto& o, std::array<double, 6>& K,
                                  const vantor2::TEditorMaterialiDialog& materiali, const TDatiPlintoFEM& p,
                                  const vantor2::TColStrato& colonna, const TVisualizzaMollePlinto& VisPlot)
{
    if (p.Tipo == 0)
        return;
    corlin::TSefInput s;
    double Sx = 0, Sy = 0;
    CostruisciModelloPlinto(o, s, Sx, Sy, materiali, p, colonna);

    static const char* const prefissi[6] = {"Kx_", "Ky_", "Kz_", "Kfx_", "Kfy_", "Kfz_"};
    static const char* const azioni[6] = {"Az.Kx", "Az.Ky", "Az.Kz", "Az.Kfx", "Az.Kfy", "Az.Kfz"};
    static const char* const didascalie[6] = {"Calcolo Kx", "Calcolo Ky", "Calcolo Kz",
                                              "Calcolo Kfx", "Calcolo Kfy", "Calcolo Kfz"};
    corlin::TPlot3DDatiGr plot;
    corlin::initZeroDatiPlot(s.NumAste, s.NumPiastre, plot);
    for (auto& a : plot.Aste)
        a.V[0] = 1;
    for (const char* a : azioni)
        corlin::addAzione(a, true, plot);

    // Declared before calcoli so that it is destroyed after it: the files go once the calculation
    // objects using them are gone.
    FileTemporanei file;
    std::array<corlin::TDatiCalcoloSEF, 6> calcoli;
    for (int k = 0; k < 6; ++k) {
        // The name is listed before the run starts, so a file left by a failing run is removed
        // too.
        file.nomi.push_back((std::filesystem::path(cartella) / (std::string(prefissi[k]) + "MollePlinti.sef")).string());
        calcoli[static_cast<std::size_t>(k)].setNomeFileCalcolo(file.nomi.back());
    }
    for (int k = 1; k <= 6; ++k) {
        ImpostaAzioneUnitariaPlinto(k, 1, s, Sx / 2, Sy / 2);
        auto& c = calcoli[static_cast<std::size_t>(k - 1)];
        if (!c.AvviaSalvaCalcolo(s, nullptr, plot, nullptr, false, nullptr, nullptr))
            throw vantor::EMovra("Calcolo delle molle del plinto non riuscito (" + std::string(azioni[k - 1]) +
                                 "): " + c.GetInfoUscita().Dettaglio);
    }
    std::array<double, 6> r{};
    for (int k = 1; k <= 6; ++k) {
        const corlin::TSefVal6 u = calcoli[static_cast<std::size_t>(k - 1)].GetCinNodoMaster(1, k, 0);
        const double v = u[static_cast<std::size_t>(k - 1)];
        // The negated comparison catches zero and NaN, the second test infinity. Either would
        // otherwise give a meaningless stiffness.
        if (!(std::fabs(v) > 0) || !std::isfinite(v))
            throw vantor::EMovra(std::string("Rigidezza del plinto non finita per ") + azioni[k - 1] +
                                 ": il modello non si deforma in quella direzione");
        r[static_cast<std::size_t>(k - 1)] = AzioneUnitaria / v;
    }
    if (Plinto(p)) {
        r[3] /= 2;
        r[4] /= 2;
    }
    // The view runs while the files still exist and before K is written, so an exception from it
    // leaves the caller's stiffnesses unchanged.
    if (VisPlot)
        VisPlot(file.nomi, {std::begin(didascalie), std::end(didascalie)});
    K = r;
}

} // namespace femprep
