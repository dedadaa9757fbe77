// Plinth geometry: pile positions, the cap outline and the contact
// footprint, the own weight, and the cantilever actions of direct footings.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

namespace checks {

namespace {

constexpr double PlGeoPi = std::numbers::pi;

// Nearest whole centimetre, halves to even.
double PlGeoNint(double x) { return std::nearbyint(x); }

// Piles on the circle and the start of the layout by type.
struct TSchemaPali {
    int totale = 0, sulCerchio = 0;
    bool centrale = false;
    double passo = 0, inizio = 0;
};

TSchemaPali PlGeoSchema(int tipo, double phi)
{
    switch (tipo) {
    case 1:
    case 13: return {1, 0, true, 0, 0};
    case 2: return {2, 2, false, PlGeoPi, 1.5 * PlGeoPi + phi};
    case 3: return {3, 3, false, 2 * PlGeoPi / 3, 1.5 * PlGeoPi + phi};
    case 4: return {4, 3, true, 2 * PlGeoPi / 3, 1.5 * PlGeoPi + phi};
    case 5: return {4, 4, false, PlGeoPi / 2, 1.25 * PlGeoPi + phi};
    case 6: return {5, 4, true, PlGeoPi / 2, 1.25 * PlGeoPi + phi};
    case 7: return {5, 5, false, 2 * PlGeoPi / 5, 1.5 * PlGeoPi + phi};
    case 8: return {6, 5, true, 2 * PlGeoPi / 5, 1.5 * PlGeoPi + phi};
    case 9: return {6, 6, false, PlGeoPi / 3, 4 * PlGeoPi / 3 + phi};
    case 10: return {7, 6, true, PlGeoPi / 3, 4 * PlGeoPi / 3 + phi};
    default: return {};
    }
}

TPuntoXY PlGeoRuota(double x, double y, double phi)
{
    return {PlGeoNint(x * std::cos(phi) + y * std::sin(phi)), PlGeoNint(y * std::cos(phi) - x * std::sin(phi))};
}

double PlGeoAreaContorno(const std::vector<TPuntoXY>& p)
{
    double a = 0;
    const std::size_t n = p.size() - 1;
    for (std::size_t j = 1; j <= n; ++j) {
        const TPuntoXY& q = p[j == 1 ? n : j - 1];
        a += (p[j].x * q.y - q.x * p[j].y) / 2;
    }
    return std::fabs(a);
}

// The pile centres of a layout, the centre pile first, unrounded: the
// check rounds them to the centimetre, the sheets and tables take them as
// they are, so both lay every pile in the same place and order.
std::vector<TPuntoXY> PlGeoPaliSchema(const TSchemaPali& s, double Ra)
{
    std::vector<TPuntoXY> p;
    if (s.centrale)
        p.push_back({0, 0});
    for (int i = 0; i < s.sulCerchio; ++i) {
        const double a = s.inizio + i * s.passo;
        p.push_back({Ra * std::cos(a), -(Ra * std::sin(a))});
    }
    return p;
}

} // namespace

void CalcolaPosizioniPaliPlinto(int tipo, std::vector<TPuntoPalo>& punti, double r, int ang)
{
    if (tipo < 1 || tipo > 10)
        return;
    if (punti.size() < 8)
        punti.resize(8);
    const auto p = PlGeoPaliSchema(PlGeoSchema(tipo, ang * PlGeoPi / 180), r);
    // The sines and cosines of multiples of π leave a trace instead of 0,
    // which the tables would print as "-0".
    const auto netto = [](double v) { return static_cast<float>(std::fabs(v) < 1e-6 ? 0.0 : v); };
    for (std::size_t i = 0; i < p.size(); ++i)
        punti[i + 1] = {netto(p[i].x), netto(p[i].y)};
}

uint8_t ControllaPaliPlinto(int tipo, double Rp, double R, double Ra, std::string& messaggio)
{
    messaggio.clear();
    const TSchemaPali s = PlGeoSchema(tipo, 0);
    auto errore = [&](const std::string& m) {
        messaggio = "Aumentare le dimensioni del plinto: " + m;
        return CodicePlinto::AumentareDimensioni;
    };
    if (s.totale == 0)
        return 0;
    if (!(Rp > 0))
        return errore("il diametro dei pali deve essere positivo");
    if (!(R >= 0))
        return errore("i pali escono dal plinto (distanza dal bordo negativa)");
    if (s.sulCerchio == 0)
        return 0;
    if (!(Ra > 0))
        return errore("il raggio della circonferenza dei pali deve essere positivo");
    // Adjacent piles on the circle are 2·Ra·sin(π/m) apart; a centre pile is
    // Ra from each of them.
    const double interasse = 2 * Ra * std::sin(PlGeoPi / s.sulCerchio);
    if (interasse < 2 * Rp || (s.centrale && Ra < 2 * Rp))
        return errore("i pali si sovrappongono");
    return 0;
}

void GeometriaImprontaPlinto(const TDatiGeometriaPlinto& d, TGeometriaPlinto& g)
{
    g = TGeometriaPlinto{};
    const double phi = d.ang * PlGeoPi / 180;
    g.vertici.assign(1, TPuntoXY{});
    g.anelli.assign(1, TAnelloImpronta{});
    if (d.tipo == 11 || d.tipo == 12) {
        const double b = d.Bx / 2, c = d.By / 2;
        const double v[8][2] = {{-b, c}, {0, c}, {b, c}, {b, 0}, {b, -c}, {0, -c}, {-b, -c}, {-b, 0}};
        for (const auto& p : v)
            g.vertici.push_back(PlGeoRuota(p[0], p[1], phi));
        g.vertici.push_back(g.vertici[1]);
        g.anelli.push_back({1, 8});
        g.numVertici = 8;
        g.numPali = 1;
    } else {
        const TSchemaPali s = PlGeoSchema(d.tipo, phi);
        if (s.totale == 0)
            return;
        g.numPali = s.totale;
        g.pali.assign(static_cast<std::size_t>(s.totale) + 1, TPuntoXY{});
        const auto centri = PlGeoPaliSchema(s, d.Ra);
        for (std::size_t k = 0; k < centri.size(); ++k)
            g.pali[k + 1] = {PlGeoNint(centri[k].x), PlGeoNint(centri[k].y)};
        // Cap outline.
        g.contorno.assign(1, TPuntoXY{});
        if (d.tipo == 1 || d.tipo == 13 || d.tipo == 2) {
            const double h = PlGeoNint(d.Rp + d.R);
            const double kk = d.tipo == 2 ? PlGeoNint(d.R + d.Rp + d.Ra) : h;
            for (const auto& p : {TPuntoXY{-h, -kk}, TPuntoXY{-h, kk}, TPuntoXY{h, kk}, TPuntoXY{h, -kk}})
                g.contorno.push_back(PlGeoRuota(p.x, p.y, phi));
        } else {
            const double B = d.Ra + (d.Rp + d.R) / std::cos(PlGeoPi / s.sulCerchio);
            for (int i = 0; i < s.sulCerchio; ++i) {
                const double a = s.inizio + i * s.passo;
                g.contorno.push_back({PlGeoNint(B * std::cos(a)), -PlGeoNint(B * std::sin(a))});
            }
        }
        if (d.tipo != 13)
            g.W0 = d.H * PlGeoAreaContorno(g.contorno) * 0.0025;
        auto distanza = [&](int a, int b) {
            return std::hypot(g.contorno[static_cast<std::size_t>(a)].x - g.contorno[static_cast<std::size_t>(b)].x,
                              g.contorno[static_cast<std::size_t>(a)].y - g.contorno[static_cast<std::size_t>(b)].y);
        };
        if (d.tipo == 2)
            g.lunghezzaCaratteristica = (d.Rp + d.R) * 2;
        else if (d.tipo == 3 || d.tipo == 4)
            g.lunghezzaCaratteristica = distanza(3, 2) / 2;
        else if (d.tipo == 5 || d.tipo == 6)
            g.lunghezzaCaratteristica = distanza(1, 2) / 2;
        else if (d.tipo >= 7 && d.tipo <= 10)
            g.lunghezzaCaratteristica = distanza(1, 3) / 2;
        // One 12-sided ring per pile.
        for (int i = 1; i <= g.numPali; ++i) {
            const TPuntoXY c = g.pali[static_cast<std::size_t>(i)];
            for (int j = 0; j < 12; ++j) {
                const double a = 30.0 * j * PlGeoPi / 180;
                g.vertici.push_back({c.x + PlGeoNint(std::cos(a) * d.Rp), c.y - PlGeoNint(std::sin(a) * d.Rp)});
            }
            g.anelli.push_back({12 * (i - 1) + 1, 12 * i});
        }
        g.numVertici = 12 * g.numPali;
    }
    // Area and centroid of the footprint.
    double A = 0, Sx = 0, Sy = 0;
    for (std::size_t r = 1; r < g.anelli.size(); ++r) {
        const int a = g.anelli[r].primo, b = g.anelli[r].ultimo;
        for (int j = a; j <= b; ++j) {
            const TPuntoXY& p = g.vertici[static_cast<std::size_t>(j)];
            const TPuntoXY& q = g.vertici[static_cast<std::size_t>(j == a ? b : j - 1)];
            const double t = (p.x * q.y - q.x * p.y) / 2;
            A += t;
            Sy += (q.y + p.y) * t / 3;
            Sx += (q.x + p.x) * t / 3;
        }
    }
    g.A = A;
    if (A != 0) {
        g.yG = Sy / A;
        g.xG = Sx / A;
    }
    if (d.tipo == 12)
        g.W0 = d.H * std::fabs(A) * 0.0025;
    else if (d.tipo == 11) {
        const double Ab = std::fabs(A), At = d.areaSommita;
        g.W0 = ((std::sqrt(Ab * At) + At + Ab) * d.Ht / 3 + d.Hc * Ab) * 0.0025;
    }
    g.W = d.pesoProprio ? g.W0 : 0;
}

// ---------------------------------------------------------------- cantilevers

void RisultanteTrapezio(double L, double qe, double qf, double& R, double& Mf)
{
    auto segno = [](double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; };
    if (segno(qf) == segno(qe)) {
        R = qf * L + (qe - qf) / 2 * L;
        Mf = L * (qf * L) / 2 + ((qe - qf) / 2 * L) * (2 * L / 3);
    } else {
        const double f = L - qf / ((qf - qe) / L);
        R = qe / 2 * f;
        Mf = (L - f / 3) * R;
    }
}

void MomentiMensolaPlintoDiretto(const TCoorxy& punti, std::vector<std::vector<double>>& pressioni, double eccY,
                                 double eccX, int n, double l1, double l2, double By, double Bx,
                                 std::vector<double>& centro, TMensolaPlinto& prima, TMensolaPlinto& seconda)
{
    for (int i = 1; i <= n; ++i) {
        for (double& p : vantor::At(pressioni, i))
            p = std::nearbyint(p * 1000) / 1000;
        double& c = vantor::At(centro, i);
        c = -std::nearbyint(c * 1000) / 1000;
    }
    auto governante = [&](int k) {
        int ig = 0;
        double pm = 0;
        for (int i = 1; i <= n; ++i) {
            const double p = vantor::At(vantor::At(pressioni, i), k);
            if (p > pm) {
                pm = p;
                ig = i;
            }
        }
        return ig;
    };
    auto lato = [&](int k, double W, double l) {
        TMensolaPlinto m;
        const int i = governante(k);
        const TPuntoXY& p0 = vantor::At(punti, 0);
        const TPuntoXY& pk = vantor::At(punti, k);
        const double dx = std::fabs(eccX) + (p0.x - pk.x), dy = std::fabs(eccY) + (p0.y - pk.y);
        const double L = std::sqrt(dx * dx + dy * dy);
        const double qc = i > 0 ? W * vantor::At(centro, i) : 0.0;
        const double qe = i > 0 ? W * vantor::At(vantor::At(pressioni, i), k) : 0.0;
        m.qFaccia = L > 0 ? qc + (qe - qc) / L * l : qe;
        m.qBordo = qe;
        m.lunghezza = L - l;
        RisultanteTrapezio(m.lunghezza, qe, m.qFaccia, m.taglio, m.momento);
        return m;
    };
    auto coppia = [&](int a, int b, double W, double l) {
        const TMensolaPlinto ma = lato(a, W, l), mb = lato(b, W, l);
        return ma.momento > mb.momento ? ma : mb;
    };
    prima = coppia(2, 6, Bx, l1);
    seconda = coppia(4, 8, By, l2);
}

} // namespace checks
