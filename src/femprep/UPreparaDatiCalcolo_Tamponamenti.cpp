// Loads that infill panels pass to the members and walls framing them.
#include <algorithm>
#include <cmath>
#include <utility>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_Vento.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::TPoint3DD;
using vantor::Matematica::confrS;

namespace {

TPoint3DD Meno3(const TPoint3DD& a, const TPoint3DD& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TPoint3DD Per3(const TPoint3DD& a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
double Scalare3(const TPoint3DD& a, const TPoint3DD& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TPoint3DD Vettoriale3(const TPoint3DD& a, const TPoint3DD& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Modulo3(const TPoint3DD& a) { return std::sqrt(Scalare3(a, a)); }
TPoint3DD Versore3(const TPoint3DD& a)
{
    const double l = Modulo3(a);
    return l > 0 ? Per3(a, 1.0 / l) : TPoint3DD{};
}
TPoint3DD P3D(const vantor::TPoint3DS& p) { return {p.X, p.Y, p.Z}; }

// The infill wall of a load element stands between the level of its storey
// and that of the storey above.
bool QuoteMuroTamp(const nubrel::TInputMovra& m, int piano, double& z0, double& z1)
{
    const int numPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (piano < 0 || piano + 1 > numPiani)
        return false;
    z0 = m.DatiGenModello.getQuotaPiano(piano);
    z1 = m.DatiGenModello.getQuotaPiano(piano + 1);
    return z1 > z0;
}

bool HaTamponamento(const nubrel::TInputMovra& m, int numCarico, int piano)
{
    if (numCarico < 1 || numCarico > m.Carichi.numElementi(piano))
        return false;
    const nubrel::TCarico c = m.Carichi.getCarico(numCarico, piano);
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    return c.TipoTamponamento >= 1 && c.TipoTamponamento <= static_cast<int>(tipi.size());
}

// One piece of the beam that carries a side of a panel: the stretch of the
// panel's line it covers, from 0 at the first fixed line to 1 at the second,
// and whether it runs that way.
struct TPezzoLatoTamp {
    double da = 0, a = 0;
    int num = 0;
    bool concorde = true;
};

// The pieces of the beam line of storey s between two fixed lines, along the
// line from f1: a beam the editor split carries the panel's side on all its
// pieces, each the stretch it covers. Empty when the storey has no beam there.
std::vector<TPezzoLatoTamp> PezziTraveTamp(const nubrel::TInputMovra& m, int f1, int f2, int s)
{
    std::vector<TPezzoLatoTamp> r;
    if (s < 0 || s > nubrel::MaxPiani)
        return r;
    const int t = m.Travi.getNumTraveFF(f1, f2, s);
    if (t <= 0)
        return r;
    const std::vector<int> pezzi = m.AsteDellaTrave(s, t);
    if (pezzi.size() == 1) {
        r.push_back({0.0, 1.0, pezzi[0], m.GestioneAste.getAsta1(s, pezzi[0]).Filo1 == f1});
        return r;
    }
    const auto A = m.FiliFissi.getFilo(f1), B = m.FiliFissi.getFilo(f2);
    const double dx = double(B.X) - A.X, dy = double(B.Y) - A.Y, l2 = dx * dx + dy * dy;
    if (!(l2 > 0))
        return r;
    const auto posizione = [&](int piano, int nodo) {
        const nubrel::TNodo N = m.GestioneNodi.getNodo(piano, nodo);
        return std::clamp(((double(N.X) - A.X) * dx + (double(N.Y) - A.Y) * dy) / l2, 0.0, 1.0);
    };
    for (int n : pezzi) {
        const nubrel::TAstaMovra x = m.GestioneAste.getAsta1(s, n);
        const double u1 = posizione(x.Piano1, x.Filo1), u2 = posizione(x.Piano2, x.Filo2);
        r.push_back({std::min(u1, u2), std::max(u1, u2), n, u1 <= u2});
    }
    std::sort(r.begin(), r.end(), [](const TPezzoLatoTamp& x, const TPezzoLatoTamp& y) { return x.da < y.da; });
    return r;
}

} // namespace

bool getPoligonoMuroTamp3D(const nubrel::TInputMovra& m, int numCarico, int piano, TContornoMuroTamp& contorno)
{
    contorno = {};
    double z0 = 0, z1 = 0;
    if (!HaTamponamento(m, numCarico, piano) || !QuoteMuroTamp(m, piano, z0, z1))
        return false;
    const nubrel::TCarico c = m.Carichi.getCarico(numCarico, piano);
    const auto A = m.FiliFissi.getFilo(c.Filo1), B = m.FiliFissi.getFilo(c.Filo2);
    const auto f0 = static_cast<float>(z0), fz = static_cast<float>(z1);
    // The point at u (0 at the first fixed line, 1 at the second) of the
    // base or of the top.
    const auto punto = [&](double u, float z) {
        return vantor::TPoint3DS{static_cast<float>(A.X + u * (double(B.X) - A.X)),
                                 static_cast<float>(A.Y + u * (double(B.Y) - A.Y)), z};
    };
    // Every side starts at the vertex added with it; a side without its
    // element carries nothing.
    const auto lato = [&](const vantor::TPoint3DS& inizio, bool presente, const TInfoContornoMuroTamp& info) {
        contorno.vertici.push_back(inizio);
        contorno.presente.push_back(presente);
        contorno.info.push_back(info);
    };
    const auto asta = [](int num, int s, bool concorde) { return TInfoContornoMuroTamp{s, num, 2, 0.0f, 0.0f, concorde}; };
    const auto muro = [](int num, int s, uint8_t tipoLato, bool concorde) {
        return TInfoContornoMuroTamp{s, -num, tipoLato, 0.0f, 0.0f, concorde};
    };
    // A side along the line carried by the pieces of a beam: one side per
    // piece, and one carrying nothing over a gap between pieces. `salendo`:
    // the side runs from the first fixed line to the second.
    const double lunghezza = std::hypot(double(B.X) - A.X, double(B.Y) - A.Y);
    const double tolleranza = lunghezza > 0 ? 0.5 / lunghezza : 0.0;
    const auto latiTrave = [&](std::vector<TPezzoLatoTamp> pezzi, int s, float z, bool salendo) {
        if (!salendo) {
            for (auto& p : pezzi) {
                p = {1.0 - p.a, 1.0 - p.da, p.num, !p.concorde};
            }
            std::reverse(pezzi.begin(), pezzi.end());
        }
        const auto u = [&](double t) { return salendo ? t : 1.0 - t; };
        double fin = 0.0;
        for (const auto& p : pezzi) {
            if (p.da > fin + tolleranza)
                lato(punto(u(fin), z), false, {});
            lato(punto(u(std::max(fin, p.da)), z), true, asta(p.num, s, p.concorde));
            fin = std::max(fin, p.a);
        }
        if (fin < 1.0 - tolleranza)
            lato(punto(u(fin), z), false, {});
    };
    const int sopra = piano + 1;
    // Sides 1 (up the second fixed line) and 3 (down the first): the column
    // of the storey above, else the end edge of a wall of that storey.
    auto verticale = [&](int filo, bool salendo) -> std::pair<bool, TInfoContornoMuroTamp> {
        if (const int p = m.GestioneAste.getPosAsta(filo, sopra); p > 0) {
            const auto a = m.GestioneAste.getAsta1(sopra, p);
            const bool dalBasso = a.Piano1 == piano;
            return {true, asta(p, sopra, dalBasso == salendo)};
        }
        for (int w = 1; w <= m.Muri.numElementi(sopra); ++w) {
            const nubrel::TMur mu = m.Muri.getMuro(w, sopra);
            if (mu.Filo1 == filo || mu.Filo2 == filo)
                // Wall edges run from the base up.
                return {true, muro(w, sopra, mu.Filo1 == filo ? 0 : 1, salendo)};
        }
        return {false, {}};
    };
    // The base from the first fixed line to the second: the beam the wall
    // stands on, else the top edge of a wall below.
    if (auto pezzi = PezziTraveTamp(m, c.Filo1, c.Filo2, piano); !pezzi.empty())
        latiTrave(std::move(pezzi), piano, f0, true);
    else if (const int w = piano >= 1 ? m.Muri.getNumMuroFF(c.Filo1, c.Filo2, piano) : 0; w > 0)
        lato(punto(0, f0), true, muro(w, piano, 2, m.Muri.getMuro(w, piano).Filo1 == c.Filo1));
    else
        lato(punto(0, f0), false, {});
    {
        const auto [presente, info] = verticale(c.Filo2, true);
        lato(punto(1, f0), presente, info);
    }
    // The top from the second fixed line back to the first: the beam of the
    // storey above, else the bottom edge of a wall above.
    if (auto pezzi = PezziTraveTamp(m, c.Filo1, c.Filo2, sopra); !pezzi.empty())
        latiTrave(std::move(pezzi), sopra, fz, false);
    else if (const int w = sopra + 1 <= nubrel::MaxPiani ? m.Muri.getNumMuroFF(c.Filo1, c.Filo2, sopra + 1) : 0; w > 0)
        lato(punto(1, fz), true, muro(w, sopra + 1, 3, m.Muri.getMuro(w, sopra + 1).Filo1 == c.Filo2));
    else
        lato(punto(1, fz), false, {});
    {
        const auto [presente, info] = verticale(c.Filo1, false);
        lato(punto(0, fz), presente, info);
    }
    return true;
}

bool getPoligonoMuroTamp2D(const nubrel::TInputMovra& m, int numCarico, int piano, TInfoPoligono2D& info)
{
    info = {};
    TContornoMuroTamp c;
    if (!getPoligonoMuroTamp3D(m, numCarico, piano, c))
        return false;
    const TPoint3DD o = P3D(c.vertici[0]);
    const TPoint3DD x = Versore3(Meno3(P3D(c.vertici[1]), o));
    const TPoint3DD y{0, 0, 1};
    info.Origine = o;
    info.Assi = {x, y, Vettoriale3(x, y)};
    for (const auto& v : c.vertici) {
        const TPoint3DD d = Meno3(P3D(v), o);
        info.Poligono.push_back({static_cast<float>(Scalare3(d, x)), static_cast<float>(Scalare3(d, y))});
    }
    return true;
}

std::vector<nubrel::TCarDist> getTampCarDist(const nubrel::TInputMovra& m, int numCarico, int piano)
{
    std::vector<nubrel::TCarDist> r(nubrel::MaxAzioniUtente);
    if (!HaTamponamento(m, numCarico, piano))
        return r;
    const nubrel::TCarico c = m.Carichi.getCarico(numCarico, piano);
    for (int a = 1; a <= nubrel::MaxAzioniUtente; ++a)
        r[static_cast<std::size_t>(a - 1)] = c.CarUtente[a];
    return r;
}

double getPesoMuroTamp(const nubrel::TInputMovra& m, int numTrave, int piano)
{
    const nubrel::TTrave t = m.Travi.getTrave(numTrave, piano);
    const int n = t.Carico >= 1 ? t.Carico : m.Carichi.getNumCaricoFF(t.Filo1, t.Filo2, piano);
    double z0 = 0, z1 = 0;
    if (!HaTamponamento(m, n, piano) || !QuoteMuroTamp(m, piano, z0, z1))
        return 0.0;
    const nubrel::TCarico c = m.Carichi.getCarico(n, piano);
    const auto& tipo =
        m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento[static_cast<std::size_t>(c.TipoTamponamento - 1)];
    const double pieni = c.RapportoPieni > 0 && c.RapportoPieni <= 1 ? c.RapportoPieni : 1.0;
    return tipo.Peso * (z1 - z0) / 100.0 * pieni;
}

// ---------------------------------------------------------------------------
// Pressure on a panel shared among its supported sides.

namespace {

// Integrals of 1, x, y, x², xy, y² over a simple polygon (positive whatever
// its orientation).
std::array<double, 6> MomentiPoligono(const std::vector<std::pair<double, double>>& p)
{
    std::array<double, 6> r{};
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto [x0, y0] = p[i];
        const auto [x1, y1] = p[(i + 1) % n];
        const double c = x0 * y1 - x1 * y0;
        r[0] += c / 2.0;
        r[1] += (x0 + x1) * c / 6.0;
        r[2] += (y0 + y1) * c / 6.0;
        r[3] += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12.0;
        r[4] += (x0 * y1 + 2.0 * x0 * y0 + 2.0 * x1 * y1 + x1 * y0) * c / 24.0;
        r[5] += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12.0;
    }
    if (r[0] < 0)
        for (double& v : r)
            v = -v;
    return r;
}

bool RisolviSistema3(std::array<std::array<double, 3>, 3> A, std::array<double, 3> b, std::array<double, 3>& x)
{
    for (int k = 0; k < 3; ++k) {
        int piv = k;
        for (int i = k + 1; i < 3; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[piv][k]))
                piv = i;
        if (!(std::fabs(A[piv][k]) > 1e-12 * (std::fabs(A[0][0]) + 1.0)))
            return false;
        std::swap(A[k], A[piv]);
        std::swap(b[k], b[piv]);
        for (int i = k + 1; i < 3; ++i) {
            const double f = A[i][k] / A[k][k];
            for (int j = k; j < 3; ++j)
                A[i][j] -= f * A[k][j];
            b[i] -= f * b[k];
        }
    }
    for (int i = 2; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < 3; ++j)
            s -= A[i][j] * x[j];
        x[i] = s / A[i][i];
    }
    return true;
}

} // namespace

void CarichiLatiPannelloRigido(const std::vector<float>& pressioni, const vantor::TVetPoint3DS& contorno,
                               const std::vector<bool>& latiAppoggiati, TMatCaricoLato& risultato)
{
    risultato.clear();
    if (latiAppoggiati.empty())
        return;
    const std::size_t n = contorno.size();
    if (latiAppoggiati.size() != n)
        throw vantor::ERangeError("lati del pannello e contorno di numero diverso");
    risultato.assign(pressioni.size(), TVetCaricoLato(n));
    if (n < 3)
        return;
    // Plane of the outline: Newell normal, x along the first side.
    TPoint3DD normale{};
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint3DD a = P3D(contorno[i]), b = P3D(contorno[(i + 1) % n]);
        normale.X += (a.Y - b.Y) * (a.Z + b.Z);
        normale.Y += (a.Z - b.Z) * (a.X + b.X);
        normale.Z += (a.X - b.X) * (a.Y + b.Y);
    }
    normale = Versore3(normale);
    const TPoint3DD o = P3D(contorno[0]);
    const TPoint3DD ex = Versore3(Meno3(P3D(contorno[1]), o));
    const TPoint3DD ey = Vettoriale3(normale, ex);
    std::vector<std::pair<double, double>> p(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint3DD d = Meno3(P3D(contorno[i]), o);
        p[i] = {Scalare3(d, ex), Scalare3(d, ey)};
    }
    const auto pannello = MomentiPoligono(p);
    // Centre the coordinates on the panel for a well-conditioned system.
    const double xc = pannello[0] > 0 ? pannello[1] / pannello[0] : 0.0;
    const double yc = pannello[0] > 0 ? pannello[2] / pannello[0] : 0.0;
    for (auto& [x, y] : p) {
        x -= xc;
        y -= yc;
    }
    double area2 = 0;
    for (std::size_t i = 0; i < n; ++i)
        area2 += p[i].first * p[(i + 1) % n].second - p[(i + 1) % n].first * p[i].second;
    const double verso = area2 >= 0 ? 1.0 : -1.0;

    // Strips one unit wide outside every supported side of non-zero length.
    std::vector<std::array<std::pair<double, double>, 4>> strisce(n);
    std::vector<bool> appoggiato(latiAppoggiati);
    std::array<std::array<double, 3>, 3> K{};
    for (std::size_t s = 0; s < n; ++s) {
        const auto a = p[s], b = p[(s + 1) % n];
        const double dx = b.first - a.first, dy = b.second - a.second;
        const double l = std::hypot(dx, dy);
        if (!appoggiato[s] || confrS(l, 0.0, 0) == 0) {
            appoggiato[s] = false;
            continue;
        }
        const double nx = verso * dy / l, ny = -verso * dx / l; // outward unit normal
        strisce[s] = {a, b, std::pair{b.first + nx, b.second + ny}, std::pair{a.first + nx, a.second + ny}};
        const auto mm = MomentiPoligono({strisce[s].begin(), strisce[s].end()});
        const double v[3][3] = {{mm[0], mm[1], mm[2]}, {mm[1], mm[3], mm[4]}, {mm[2], mm[4], mm[5]}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                K[i][j] += v[i][j];
    }
    // The rigid panel settles on the unit strips: w = c0 + c1 x + c2 y with
    // the strip reactions balancing a unit pressure on the panel.
    std::array<double, 3> c{};
    const std::array<double, 3> carico{pannello[0], 0.0, 0.0};
    if (!RisolviSistema3(K, carico, c))
        return;
    auto w = [&](const std::pair<double, double>& q) { return c[0] + c[1] * q.first + c[2] * q.second; };
    for (std::size_t s = 0; s < n; ++s) {
        if (!appoggiato[s])
            continue;
        const auto& st = strisce[s];
        const double ini = (w(st[0]) + w(st[3])) / 2.0;
        const double fin = (w(st[1]) + w(st[2])) / 2.0;
        for (std::size_t i = 0; i < pressioni.size(); ++i)
            risultato[i][s] = {static_cast<float>(ini * pressioni[i]), static_cast<float>(fin * pressioni[i])};
    }
}

void CarichiLatiPannelloVento(const std::vector<float>& pressioni, const vantor::TVetPoint3DS& contorno,
                              const std::vector<bool>& latiAppoggiati, TMatCaricoLato& risultato)
{
    risultato.clear();
    if (latiAppoggiati.empty())
        return;
    if (latiAppoggiati.size() != contorno.size())
        throw vantor::ERangeError("lati del pannello e contorno di numero diverso");
    TVetCaricoLato unitari;
    try {
        CarichiLatiPannelloUnitari(contorno, latiAppoggiati, unitari, 1.0);
    } catch (const vantor::ERangeError&) {
        throw;
    } catch (const vantor::EMovra&) {
        // An outline the mesher cannot take: the rigid panel, which the
        // stiff plate of the model approaches, gives the same shares.
        CarichiLatiPannelloRigido(pressioni, contorno, latiAppoggiati, risultato);
        return;
    }
    risultato.assign(pressioni.size(), TVetCaricoLato(contorno.size()));
    for (std::size_t i = 0; i < pressioni.size(); ++i)
        for (std::size_t k = 0; k < unitari.size() && k < contorno.size(); ++k)
            risultato[i][k] = {unitari[k].Ini * pressioni[i], unitari[k].Fin * pressioni[i]};
}

// ---------------------------------------------------------------------------
// Side loads onto the element's length.

void ConvertiPannello(double aIni, double bIni, double aFin, double bFin, double q1, double q2, double L, double segno,
                      double& qIni, double& qFin)
{
    qIni = qFin = 0.0;
    (void)bIni;
    (void)aFin;
    if (!(L > 0))
        return;
    const double a = aIni, b = bFin;
    const double Ls = L - a - b;
    // Resultant and moment about the element's start of the side load.
    const double F = (q1 + q2) / 2.0 * Ls;
    const double M = q1 * Ls * (a + Ls / 2.0) + (q2 - q1) * Ls / 2.0 * (a + 2.0 * Ls / 3.0);
    const double s = segno < 0 ? -1.0 : 1.0;
    qFin = s * (6.0 * M / (L * L) - 2.0 * F / L);
    qIni = s * (2.0 * F / L) - qFin;
}

void ConvertiCaricoLato(double& qIni, double& qFin, double a, double b, double L, double q1, double q2)
{
    qIni = qFin = 0.0;
    if (confrS(q1, 0.0, 1) == 0 && confrS(q2, 0.0, 1) == 0)
        return;
    if (confrS(q1, 0.0, 1) != 0 && confrS(q2, 0.0, 1) != 0 && (q1 > 0) != (q2 > 0)) {
        ConvertiCaricoLatoCambioSegno(qIni, qFin, a, b, L, q1, q2);
        return;
    }
    // The sign comes from the start unless the start is nil within the
    // tolerance: then a side load that is only negative at its end would
    // otherwise turn positive.
    const double dominante = confrS(q1, 0.0, 1) == 0 ? q2 : q1;
    const double segno = dominante < 0 ? -1.0 : 1.0;
    ConvertiPannello(a, b, a, b, std::fabs(q1), std::fabs(q2), L, segno, qIni, qFin);
}

// ---------------------------------------------------------------------------

void CalcolaCarichiDaTamponamenti(const nubrel::TInputMovra& m, TMatCaricoDaTamp& caricoAste,
                                  TMatCaricoDaTamp& caricoMuri)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int numPiani = std::clamp<int>(d.NumPiani, 0, nubrel::MaxPiani);
    const int numAzioni = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    caricoAste.assign(static_cast<std::size_t>(numPiani) + 1, {});
    caricoMuri.assign(static_cast<std::size_t>(numPiani) + 1, {});
    for (int s = 0; s <= numPiani; ++s) {
        caricoAste[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(m.GestioneAste.numElementi(s)) + 1, {});
        caricoMuri[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(m.Muri.numElementi(s)) + 1, {});
    }
    for (int s = 0; s <= numPiani; ++s)
        for (int n = 1; n <= m.Carichi.numElementi(s); ++n) {
            TContornoMuroTamp contorno;
            if (!getPoligonoMuroTamp3D(m, n, s, contorno))
                continue;
            TInfoPoligono2D piano2D;
            getPoligonoMuroTamp2D(m, n, s, piano2D);
            const auto carichi = getTampCarDist(m, n, s);
            const std::size_t numLati = contorno.vertici.size();
            TMatCaricoLato unitari;
            bool unitariPronti = false;
            for (int a = 1; a <= numAzioni; ++a) {
                const nubrel::TCarDist& q = carichi[static_cast<std::size_t>(a - 1)];
                const auto& ax = piano2D.Assi;
                const TPoint3DD g{ax[0].X * q.QxLoc + ax[1].X * q.QyLoc + ax[2].X * q.QzLoc + q.QxGlob,
                                  ax[0].Y * q.QxLoc + ax[1].Y * q.QyLoc + ax[2].Y * q.QzLoc + q.QyGlob,
                                  ax[0].Z * q.QxLoc + ax[1].Z * q.QyLoc + ax[2].Z * q.QzLoc + q.QzGlob};
                // daN/m² to daN/cm²
                const std::vector<float> pressioni{static_cast<float>(g.X * 0.0001), static_cast<float>(g.Y * 0.0001),
                                                   static_cast<float>(g.Z * 0.0001)};
                if (pressioni[0] == 0 && pressioni[1] == 0 && pressioni[2] == 0)
                    continue;
                // The panel's plate model is solved once, for a unit
                // pressure, and scaled for every action and component.
                if (!unitariPronti) {
                    CarichiLatiPannelloVento({1.0f}, contorno.vertici, contorno.presente, unitari);
                    unitariPronti = true;
                }
                if (unitari.size() != 1)
                    continue;
                TMatCaricoLato lati(3, TVetCaricoLato(unitari[0].size()));
                for (std::size_t i = 0; i < 3; ++i)
                    for (std::size_t k = 0; k < unitari[0].size(); ++k)
                        lati[i][k] = {unitari[0][k].Ini * pressioni[i], unitari[0][k].Fin * pressioni[i]};
                for (std::size_t k = 0; k < numLati; ++k) {
                    if (!contorno.presente[k])
                        continue;
                    const TInfoContornoMuroTamp& info = contorno.info[k];
                    const double L = Modulo3(Meno3(P3D(contorno.vertici[(k + 1) % numLati]), P3D(contorno.vertici[k]))) +
                                     info.A + info.B;
                    std::array<std::array<float, 2>, 3> coppie{};
                    for (std::size_t i = 0; i < 3; ++i) {
                        double qi = lati[i][k].Ini, qf = lati[i][k].Fin;
                        if (!info.Concorde)
                            std::swap(qi, qf);
                        double ri = 0, rf = 0;
                        ConvertiCaricoLato(ri, rf, info.A, info.B, L, qi, qf);
                        coppie[i] = {static_cast<float>(ri), static_cast<float>(rf)};
                    }
                    if (info.Piano < 0 || info.Piano > numPiani)
                        vantor::LanciaRangeError(info.Piano, 0, numPiani);
                    if (info.Elemento > 0) {
                        auto& v = caricoAste[static_cast<std::size_t>(info.Piano)];
                        SommaCaricoDaTamp(a, 2, vantor::At(v, info.Elemento), coppie[0], coppie[1], coppie[2]);
                    } else {
                        auto& v = caricoMuri[static_cast<std::size_t>(info.Piano)];
                        SommaCaricoDaTamp(a, info.TipoLato, vantor::At(v, -info.Elemento), coppie[0], coppie[1],
                                          coppie[2]);
                    }
                }
            }
        }
}

void CarichiDaTamponamenti(const nubrel::TInputMovra& m, TMatCaricoDaTamp& caricoAste, TMatCaricoDaTamp& caricoMuri)
{
    CalcolaCarichiDaTamponamenti(m, caricoAste, caricoMuri);
}

} // namespace femprep
