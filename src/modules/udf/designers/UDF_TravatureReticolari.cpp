// The lattice girders' designer: the plane truss solved by the stiffness
// method (two displacements a node, each member EA / L along its axis),
// the restrained displacements taken out, the rest by a Cholesky
// factorisation whose vanishing pivot tells a mechanism; then each
// member's force and its checks. The side file holds one text block per
// girder, its own header with the layout's version and an end line, so
// that a block is read only when whole.
#include "modules/udf/designers/UDF_TravatureReticolari.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/vantor/Rtfdoc.h"

namespace udf::progettisti {

namespace {

// In the unit of the coordinates, millimetres in the report. AggiungiNodo merges points up to this
// distance and Geometria refuses bars no longer than it, so two nodes kept apart by the first can
// be joined by a bar that passes the second.
constexpr double kTolleranzaNodo = 0.1;
constexpr const char* kIntestazione = "MOVRA TRAVATURA RETICOLARE";
constexpr const char* kFine = "FINE TRAVATURA";
// Written in each block's header. LeggiBlocco takes versions from 1 up to this one, so a change of
// the fields in Blocco needs a higher number here and a reader that still knows the old layout.
constexpr int kVersione = 1;

// Reduction factor for buckling, from the slenderness Lcr / i divided by lambda1. With E = 210000,
// fy = 235, Lcr = 2000, i = 20 and alfa = 0.34, lambda1 is 93.9, lam 1.065, phi 1.214 and the
// result about 0.557. Zero i, fy or E would divide by zero: Geometria has refused them before.
double Chi(double Lcr, double i, double fy, double E, double alfa)
{
    const double lambda1 = 3.14159265358979323846 * std::sqrt(E / fy);
    const double lam = Lcr / i / lambda1;
    // The curve meets this plateau without a step: at lam = 0.2 phi is 0.52, the root 0.48, and 1
    // / (0.52 + 0.48) = 1.
    if (lam <= 0.2)
        return 1;
    // With alfa not negative and lam above 0.2, phi is at least (1 + lam²) / 2, hence at least
    // lam, and the root below stays real.
    const double phi = 0.5 * (1 + alfa * (lam - 0.2) + lam * lam);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lam * lam)));
}

std::string Numero(double v)
{
    char b[40];
    // Seventeen significant digits bring a double back to the same value when it is read again.
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// Header with version, the two counts, one line a node, one line a bar, end line. LeggiBlocco
// reads the fields in this same order, so the two must change together.
std::string Blocco(const TModelloReticolare& m)
{
    std::string s = std::string(kIntestazione) + " " + std::to_string(kVersione) + "\n";
    s += std::to_string(m.Nodi.size()) + " " + std::to_string(m.Aste.size()) + "\n";
    for (const auto& n : m.Nodi)
        s += Numero(n.x) + " " + Numero(n.y) + " " + (n.VincoloX ? "1" : "0") + " " + (n.VincoloY ? "1" : "0") + " " +
             Numero(n.Fx) + " " + Numero(n.Fy) + " " + std::to_string(n.NodoUdf) + "\n";
    for (const auto& a : m.Aste)
        s += std::to_string(a.Ni) + " " + std::to_string(a.Nf) + " " + Numero(a.A) + " " + Numero(a.i) + " " +
             Numero(a.Alfa) + " " + Numero(a.fy) + " " + Numero(a.E) + " " + std::to_string(a.Tipo) + "\n";
    return s + kFine + "\n";
}

// The block starting at pos of the file's text: its model and length;
// false with the reason when it is not whole or not ours.
bool LeggiBlocco(const std::string& testo, int64_t pos, TModelloReticolare& m, size_t& lunghezza,
                 std::string& errore)
{
    // Set first, so that the plain returns of false below carry this reason; success clears it at
    // the end.
    errore = "Dati della travatura reticolare danneggiati o incompleti";
    if (pos < 0 || static_cast<size_t>(pos) >= testo.size()) {
        errore = "Dati della travatura reticolare non presenti nel file";
        return false;
    }
    // The leading newline makes the end text count only as a line of its own. The first one after
    // pos closes this block, whatever girders follow it.
    const size_t fine = testo.find(std::string("\n") + kFine + "\n", static_cast<size_t>(pos));
    if (fine == std::string::npos)
        return false;
    // The cut keeps the newline of the last data line and leaves out the end line, so only the
    // header and numbers are parsed.
    std::istringstream in(testo.substr(static_cast<size_t>(pos), fine + 1 - static_cast<size_t>(pos)));
    std::string riga;
    // The header must begin exactly at pos: a position falling inside a block is refused here.
    if (!std::getline(in, riga) || riga.rfind(kIntestazione, 0) != 0)
        return false;
    int versione = 0;
    if (std::sscanf(riga.c_str() + std::char_traits<char>::length(kIntestazione), "%d", &versione) != 1 ||
        versione < 1)
        return false;
    if (versione > kVersione) {
        errore = "Dati della travatura reticolare scritti da una versione più recente del programma";
        return false;
    }
    long nn = -1, na = -1;
    // The bounds come before the resizes below, so a damaged count cannot ask for a huge
    // allocation.
    if (!(in >> nn >> na) || nn < 0 || na < 0 || nn > 100000 || na > 100000)
        return false;
    TModelloReticolare r;
    r.Nodi.resize(static_cast<size_t>(nn));
    r.Aste.resize(static_cast<size_t>(na));
    for (auto& n : r.Nodi) {
        int vx = 0, vy = 0;
        if (!(in >> n.x >> n.y >> vx >> vy >> n.Fx >> n.Fy >> n.NodoUdf) || (vx != 0 && vx != 1) ||
            (vy != 0 && vy != 1))
            return false;
        n.VincoloX = vx == 1, n.VincoloY = vy == 1;
    }
    // Node indices count from 0 and must fall among the nodes just read. Section and steel are not
    // judged here: Geometria does that when the girder is checked.
    for (auto& a : r.Aste)
        if (!(in >> a.Ni >> a.Nf >> a.A >> a.i >> a.Alfa >> a.fy >> a.E >> a.Tipo) || a.Ni < 0 || a.Nf < 0 ||
            a.Ni >= nn || a.Nf >= nn)
            return false;
    // Anything left over means that the counts do not match the lines.
    std::string resto;
    if (in >> resto)
        return false;
    // The caller's model is touched only now, so a failed read leaves it as it was.
    m = std::move(r);
    // Bytes from pos through the newline of the end line: with pos = 100 and fine = 500 it is 500
    // + 1 + 14 + 1 - 100 = 416.
    lunghezza = fine + 1 + std::char_traits<char>::length(kFine) + 1 - static_cast<size_t>(pos);
    errore.clear();
    return true;
}

bool LeggiTesto(const std::filesystem::path& file, std::string& testo)
{
    // Binary, so that positions in the text are byte positions in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    testo.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

} // namespace

// Returns the first node within the tolerance, whose coordinates stay unchanged, or else appends a
// new one. After (0, 0), the point (0.05, 0.05) is 0.07 away and gives node 0 again. Nodes are
// appended at the end, so indices already handed out keep their meaning.
int TModelloReticolare::AggiungiNodo(double x, double y)
{
    for (size_t k = 0; k < Nodi.size(); ++k)
        if (std::hypot(Nodi[k].x - x, Nodi[k].y - y) <= kTolleranzaNodo)
            return static_cast<int>(k);
    Nodi.push_back({x, y});
    return static_cast<int>(Nodi.size()) - 1;
}

// Gives the new bar's index, or -1 when the ends coincide, are not existing nodes or are already
// joined. Only the ends are filled in here; section and steel must be valid before the girder is
// checked.
int TModelloReticolare::AggiungiAsta(int ni, int nf)
{
    const int n = static_cast<int>(Nodi.size());
    if (ni == nf || ni < 0 || nf < 0 || ni >= n || nf >= n)
        return -1;
    // Direction does not matter: a bar 5-2 repeats a bar 2-5.
    for (const auto& a : Aste)
        if ((a.Ni == ni && a.Nf == nf) || (a.Ni == nf && a.Nf == ni))
            return -1;
    TAstaReticolare a;
    a.Ni = ni, a.Nf = nf;
    Aste.push_back(a);
    return static_cast<int>(Aste.size()) - 1;
}

namespace {

// The bars' lengths and directions: false for a bar off the nodes, of no
// length or with a section or steel not positive.
bool Geometria(const TModelloReticolare& m, std::vector<double>& L, std::vector<double>& cx, std::vector<double>& cy)
{
    const size_t nn = m.Nodi.size();
    if (nn < 2 || m.Aste.empty())
        return false;
    L.resize(m.Aste.size()), cx.resize(m.Aste.size()), cy.resize(m.Aste.size());
    for (size_t k = 0; k < m.Aste.size(); ++k) {
        const auto& a = m.Aste[k];
        // Written as the negation of what is wanted, so that a NaN, which fails each comparison,
        // is refused too.
        if (a.Ni < 0 || a.Nf < 0 || static_cast<size_t>(a.Ni) >= nn || static_cast<size_t>(a.Nf) >= nn ||
            !(a.A > 0 && a.i > 0 && a.fy > 0 && a.E > 0 && a.Alfa >= 0))
            return false;
        const double dx = m.Nodi[a.Nf].x - m.Nodi[a.Ni].x, dy = m.Nodi[a.Nf].y - m.Nodi[a.Ni].y;
        L[k] = std::hypot(dx, dy);
        if (!(L[k] > kTolleranzaNodo))
            return false;
        // Unit vector from Ni to Nf; the sign of the forces in VerificaReticolare rests on this
        // direction.
        cx[k] = dx / L[k], cy[k] = dy / L[k];
    }
    return true;
}

// A bar's resistances on its length, and its checks under the pull Nt
// (none when not positive) and the push Nc (none when not negative).
TAstaRisolta Resistenze(const TAstaReticolare& a, double L)
{
    TAstaRisolta b;
    b.L = L;
    b.NtRd = a.A * a.fy / GammaM0();
    // The whole length between the nodes is taken as buckling length, with the one radius i.
    b.Chi = Chi(L, a.i, a.fy, a.E, a.Alfa);
    b.NbRd = b.Chi * a.A * a.fy / GammaM1();
    return b;
}
void Verifiche(size_t k, const TAstaRisolta& b, double Nt, double Nc, TReticolare& r)
{
    const std::string nome = "Asta " + std::to_string(k + 1);
    // A bar without force still gets a tension check at zero, so that it appears among the checks.
    // A bar both pulled and pushed gets two.
    if (Nt > 0 || (Nt == 0 && Nc == 0))
        r.Verifiche.push_back({nome + ": trazione", Nt, b.NtRd, true});
    if (Nc < 0)
        r.Verifiche.push_back({nome + ": compressione con instabilità", -Nc, b.NbRd, true});
}

TReticolare Rifiutata(int codice, std::string testo)
{
    TReticolare r;
    r.Progettato = false;
    r.Errore = codice;
    r.Messaggio = std::move(testo);
    return r;
}

} // namespace

// Checks the bars on forces already known, one pair a bar in the order of Aste. Nothing is solved:
// loads and restraints are not used, and displacements and reactions are not filled in. Progettato
// tells that the calculation was done; whether the bars hold is in the checks.
TReticolare VerificaAsteReticolare(const TModelloReticolare& m, const std::vector<double>& Nmax,
                                   const std::vector<double>& Nmin)
{
    std::vector<double> L, cx, cy;
    if (!Geometria(m, L, cx, cy) || Nmax.size() != m.Aste.size() || Nmin.size() != m.Aste.size())
        return Rifiutata(ERR_DatiNonValidi, TestoErrore(ERR_DatiNonValidi));
    TReticolare r;
    r.Progettato = true;
    for (size_t k = 0; k < m.Aste.size(); ++k) {
        if (!(std::isfinite(Nmax[k]) && std::isfinite(Nmin[k])))
            return Rifiutata(ERR_DatiNonValidi, TestoErrore(ERR_DatiNonValidi));
        auto b = Resistenze(m.Aste[k], L[k]);
        // The two values may come in either order.
        const double hi = std::max(Nmax[k], Nmin[k]), lo = std::min(Nmax[k], Nmin[k]);
        // The force reported is the larger in size, the pull on a tie. With 50 and -80 it is -80,
        // and both are checked; with -10 and -30 it is -30, and the pull is clamped to 0, leaving
        // the compression check alone.
        b.N = std::abs(lo) > std::abs(hi) ? lo : hi;
        Verifiche(k, b, std::max(0.0, hi), std::min(0.0, lo), r);
        r.Aste.push_back(b);
    }
    return r;
}

// Node j owns displacements 2j along x and 2j + 1 along y. The matrix is stored full, so memory
// grows with the square of the nodes and the factorisation's time with the cube of the free
// displacements.
TReticolare VerificaReticolare(const TModelloReticolare& m)
{
    TReticolare r;
    const auto rifiuta = [&](int codice, std::string testo) { return Rifiutata(codice, std::move(testo)); };
    const size_t nn = m.Nodi.size();
    std::vector<double> L, cx, cy;
    if (!Geometria(m, L, cx, cy))
        return rifiuta(ERR_DatiNonValidi, TestoErrore(ERR_DatiNonValidi));
    const size_t n = 2 * nn;
    std::vector<double> K(n * n, 0.0), F(n, 0.0);
    for (size_t k = 0; k < m.Aste.size(); ++k) {
        const auto& a = m.Aste[k];
        const double s = a.E * a.A / L[k];
        const size_t g[4] = {2 * size_t(a.Ni), 2 * size_t(a.Ni) + 1, 2 * size_t(a.Nf), 2 * size_t(a.Nf) + 1};
        // Product of these with the end displacements is the bar's lengthening; the stiffness is s
        // times their outer product. A horizontal bar thus adds s on the two x diagonals, -s
        // between them, and nothing along y.
        const double c[4] = {-cx[k], -cy[k], cx[k], cy[k]};
        for (int p = 0; p < 4; ++p)
            for (int q = 0; q < 4; ++q)
                K[g[p] * n + g[q]] += s * c[p] * c[q];
    }
    // Maps the reduced system's rows to the full numbering. With all displacements restrained it
    // is empty, the loops below do nothing and the loads pass straight to the supports.
    std::vector<size_t> liberi;
    for (size_t j = 0; j < nn; ++j) {
        F[2 * j] = m.Nodi[j].Fx, F[2 * j + 1] = m.Nodi[j].Fy;
        if (!m.Nodi[j].VincoloX)
            liberi.push_back(2 * j);
        if (!m.Nodi[j].VincoloY)
            liberi.push_back(2 * j + 1);
    }
    // Cholesky of the free part: a pivot vanishing against the largest
    // stiffness is a displacement nothing resists.
    const size_t f = liberi.size();
    // A copy, since K is needed whole afterwards for the reactions.
    std::vector<double> C(f * f);
    double scala = 0;
    for (size_t p = 0; p < f; ++p)
        for (size_t q = 0; q < f; ++q) {
            C[p * f + q] = K[liberi[p] * n + liberi[q]];
            scala = std::max(scala, std::abs(C[p * f + q]));
        }
    for (size_t j = 0; j < f; ++j) {
        double d = C[j * f + j];
        for (size_t k = 0; k < j; ++k)
            d -= C[j * f + k] * C[j * f + k];
        // Relative to scala, so the test does not depend on the units. A node between two aligned
        // horizontal bars, free along y, has a zero pivot there and stops here; a NaN does too.
        if (!(d > 1e-9 * scala))
            return rifiuta(ERR_TravaturaLabile, TestoTravaturaLabile);
        d = std::sqrt(d);
        C[j * f + j] = d;
        for (size_t i = j + 1; i < f; ++i) {
            double v = C[i * f + j];
            for (size_t k = 0; k < j; ++k)
                v -= C[i * f + k] * C[j * f + k];
            // Only the lower triangle becomes the factor; the upper still holds stiffnesses and
            // must not be read as its transpose.
            C[i * f + j] = v / d;
        }
    }
    // Forward substitution gives y, then the backward one gives the displacements. u starts at
    // zero, and the restrained entries keep that value.
    std::vector<double> y(f), u(n, 0.0);
    for (size_t i = 0; i < f; ++i) {
        double v = F[liberi[i]];
        for (size_t k = 0; k < i; ++k)
            v -= C[i * f + k] * y[k];
        y[i] = v / C[i * f + i];
    }
    for (size_t i = f; i-- > 0;) {
        double v = y[i];
        // The transpose's entry (i, k) is read from the lower triangle at (k, i).
        for (size_t k = i + 1; k < f; ++k)
            v -= C[k * f + i] * u[liberi[k]];
        u[liberi[i]] = v / C[i * f + i];
    }
    r.Ux.resize(nn), r.Uy.resize(nn), r.Rx.assign(nn, 0), r.Ry.assign(nn, 0);
    for (size_t j = 0; j < nn; ++j) {
        r.Ux[j] = u[2 * j], r.Uy[j] = u[2 * j + 1];
        // Reaction as the full matrix's row times u, less the load on the node itself: where the
        // bars bring nothing, a load of -10 on a restrained direction gives a reaction of +10.
        double ku[2] = {0, 0};
        for (int c = 0; c < 2; ++c)
            for (size_t q = 0; q < n; ++q)
                ku[c] += K[(2 * j + c) * n + q] * u[q];
        if (m.Nodi[j].VincoloX)
            r.Rx[j] = ku[0] - F[2 * j];
        if (m.Nodi[j].VincoloY)
            r.Ry[j] = ku[1] - F[2 * j + 1];
    }
    r.Progettato = true;
    for (size_t k = 0; k < m.Aste.size(); ++k) {
        const auto& a = m.Aste[k];
        auto b = Resistenze(a, L[k]);
        // Stiffness times lengthening, positive in tension: with E = 210000, A = 1000 and L =
        // 2000, a lengthening of 0.1 gives 105000 × 0.1 = 10500 N.
        b.N = a.E * a.A / L[k] * (cx[k] * (u[2 * a.Nf] - u[2 * a.Ni]) + cy[k] * (u[2 * a.Nf + 1] - u[2 * a.Ni + 1]));
        Verifiche(k, b, b.N >= 0 ? b.N : 0, b.N < 0 ? b.N : 0, r);
        r.Aste.push_back(b);
    }
    return r;
}

namespace {

std::string Cifra(double v, int dec = 2)
{
    // No "-0,00" of a round-off below the last digit.
    if (std::abs(v) < 0.5 * std::pow(10.0, -dec))
        v = 0;
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", dec, v);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// The writer reads the tables' arrays at each row: they live as long as
// the program.
constexpr std::array<int32_t, 8> LarghezzeAste{700, 1100, 1100, 1300, 1300, 900, 1300, 1100};
// One entry a column, in the order of the headings and of the cells below; a new column must be
// added to all of them.
constexpr std::array<int32_t, 8> AllineamentiAste{1, 1, 2, 2, 2, 2, 2, 2};
constexpr std::array<bool, 8> GrassettoAste{};

struct TChiudiRelazione {
    ~TChiudiRelazione() { vantor::Rtf_CloseDoc(false, false, nullptr, true); }
};

} // namespace

// False only when the document does not open: a girder that fails its checks is still reported,
// and gives true. r must be the result computed on m.
bool RelazioneTravaturaReticolare(const std::filesystem::path& file, const TModelloReticolare& m,
                                  const TReticolare& r)
{
    using namespace vantor;
    if (!Rtf_OpenDoc(file.string(), "", "", 1.5f, 1.0f, 2.5f, 2.0f, true, false, 0, 0, 0, 1, std::string(13, ' '),
                     false, false))
        return false;
    // Made only once the document is open; its destructor then closes it on each way out,
    // exceptions included.
    TChiudiRelazione chiudi;
    StampaAlign = 2;
    StampaCharSize = 14;
    StampaGenCr3(Rtf_B1 + std::string("Travatura reticolare") + Rtf_B0);
    StampaCharSize = 11;
    StampaAlign = 0;
    StampaGenCr3("");
    StampaGenCr3(std::to_string(m.Nodi.size()) + " nodi, " + std::to_string(m.Aste.size()) +
                 " aste incernierate ai nodi; acciaio: resistenza a trazione A fy / γM0, a compressione "
                 "χ A fy / γM1 sulla lunghezza tra i nodi (γM0 = " + Cifra(GammaM0()) + ", γM1 = " + Cifra(GammaM1()) +
                 ")");
    // A refused girder has no bars in its result: the table is skipped and the reason comes out
    // below.
    if (r.Progettato && r.Aste.size() == m.Aste.size()) {
        StampaGenCr3("");
        Rtf_ApriTabella(true, 1, 8, LarghezzeAste, AllineamentiAste, GrassettoAste);
        const std::array<std::string, 8> testa{"Asta", "Nodi", "L [mm]", "N [kN]", "Nt,Rd [kN]", "χ",
                                               "Nb,Rd [kN]", "Rapporto"};
        Rtf_RigaTabella(testa, true);
        for (size_t k = 0; k < m.Aste.size(); ++k) {
            const auto& a = m.Aste[k];
            const auto& b = r.Aste[k];
            // Bars and nodes are shown counting from 1, as in the names of the checks, while the
            // model counts from 0. Forces are divided by 1000 for kN.
            const std::array<std::string, 8> c{std::to_string(k + 1),
                                               std::to_string(a.Ni + 1) + "-" + std::to_string(a.Nf + 1),
                                               Cifra(b.L, 0),
                                               Cifra(b.N / 1e3),
                                               Cifra(b.NtRd / 1e3),
                                               Cifra(b.Chi, 3),
                                               Cifra(b.NbRd / 1e3),
                                               Cifra(b.Rapporto(), 3)};
            Rtf_RigaTabella(c, false);
        }
        Rtf_ChiudiTabella();
    }
    StampaGenCr3("");
    if (r.Verificato()) {
        StampaGenCr3(Rtf_B1 + std::string("TRAVATURA VERIFICATA") + Rtf_B0);
    } else {
        // The refusal's message, if there is one, then the names of the failed checks, parted by
        // semicolons.
        std::string perche = r.Messaggio;
        for (const auto& v : r.Verifiche)
            if (!v.Soddisfatta())
                perche += (perche.empty() ? "" : "; ") + v.Nome;
        StampaGenCr3(Rtf_B1 + "TRAVATURA NON VERIFICATA" + (perche.empty() ? "" : ": " + perche) + Rtf_B0);
    }
    return true;
}

// The suffix is added after the whole name, its extension included: "lavoro.tmp" gives
// "lavoro.tmp.TravatureReticolari".
std::filesystem::path FileTravatureReticolari(const std::filesystem::path& nomeFileTmp)
{
    auto p = nomeFileTmp;
    p += ".TravatureReticolari";
    return p;
}

// Returns an empty string on success, otherwise the reason. A negative pos asks for a new block;
// on success pos becomes the place where the block now stands, to be kept for
// LeggiTravaturaReticolare, and on failure it is unchanged.
std::string SalvaTravaturaReticolare(const std::filesystem::path& file, const TModelloReticolare& m, int64_t& pos)
{
    std::string testo;
    std::error_code ec;
    // A file that exists but cannot be read stops the saving: going on with empty text would wipe
    // out the other girders.
    if (std::filesystem::exists(file, ec) && !LeggiTesto(file, testo))
        return "Impossibile leggere il file delle travature reticolari " + file.string();
    const std::string b = Blocco(m);
    int64_t dove = static_cast<int64_t>(testo.size());
    TModelloReticolare vecchio;
    size_t lunghezza = 0;
    std::string err;
    // Overwritten in place only at equal length, since a shift would spoil the positions kept for
    // the blocks after it. If a load goes from 10 to 100 the block grows by a byte and goes to the
    // end of the file; the old one remains where it was.
    if (pos >= 0 && LeggiBlocco(testo, pos, vecchio, lunghezza, err) && lunghezza == b.size()) {
        dove = pos;
        testo.replace(static_cast<size_t>(pos), lunghezza, b);
    } else
        testo += b;
    // The new text goes to a file beside the old one and takes its place only when complete, so a
    // failed write leaves the old girders intact.
    auto tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(testo.data(), static_cast<std::streamsize>(testo.size()));
        // Closed before the test, because errors in flushing the last bytes show only then, and
        // before the rename.
        out.close();
        if (!out) {
            std::filesystem::remove(tmp, ec);
            return "Impossibile scrivere il file delle travature reticolari " + file.string();
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return "Impossibile scrivere il file delle travature reticolari " + file.string();
    }
    // Moved only after the rename, when the file really holds the block there.
    pos = dove;
    return {};
}

// On failure m keeps its contents and errore tells why; on success errore is emptied. pos is the
// one given back by SalvaTravaturaReticolare.
bool LeggiTravaturaReticolare(const std::filesystem::path& file, int64_t pos, TModelloReticolare& m,
                              std::string& errore)
{
    std::string testo;
    if (!LeggiTesto(file, testo)) {
        errore = "File delle travature reticolari non trovato: " + file.string();
        return false;
    }
    size_t lunghezza = 0;
    return LeggiBlocco(testo, pos, m, lunghezza, errore);
}

} // namespace udf::progettisti
