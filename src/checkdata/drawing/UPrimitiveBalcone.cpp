#include "checkdata/drawing/UPrimitiveBalcone.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/vantor/Dxfreaderd.h"

namespace checkdata {

namespace {

float FPb(double v) { return static_cast<float>(v); }

// The angle of a line from the horizontal, 0 to 90 degrees whichever way it runs.
double PendenzaPb(vantor::TPointD a, vantor::TPointD b)
{
    const double dx = std::fabs(b.X - a.X), dy = std::fabs(b.Y - a.Y);
    return dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx);
}

// The ordinate of the line through a and b at abscissa x (a's ordinate for
// a vertical line).
double OrdinataPb(vantor::TPointD a, vantor::TPointD b, double x)
{
    if (std::fabs(b.X - a.X) < 1e-9)
        return a.Y;
    return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
}

// The point of the line through a and b at abscissa x (a itself for a
// vertical line).
vantor::TPointD SuVerticalePb(vantor::TPointD a, vantor::TPointD b, double x) { return {x, OrdinataPb(a, b, x)}; }

} // namespace

double LarghezzaTravettoBalcone(const nubrel::TTipoSolaio& t)
{
    switch (t.Solaio.Tipo) {
    case 0:
    case 1: return t.Solaio.LarghezzaTravetto;
    case 4: return t.Tralicci.Btral;
    case 12: return t.Travetti.BTrav;
    default: return -1;
    }
}

TGeometriaSolettaBalcone GeometriaSolettaBalcone(const TSolettaBalcone& s, const nubrel::TTipoSolaio& t)
{
    TGeometriaSolettaBalcone g;
    const double lung = std::hypot(s.B.X - s.A.X, s.B.Y - s.A.Y);
    // Square to the top line, downwards for a line running to the right.
    const double ux = lung > 0 ? (s.B.X - s.A.X) / lung : 1.0, uy = lung > 0 ? (s.B.Y - s.A.Y) / lung : 0.0;
    const vantor::TPointD giu{uy, -ux};
    const vantor::TPointD ia{s.A.X + s.SpessoreA * giu.X, s.A.Y + s.SpessoreA * giu.Y};
    const vantor::TPointD ib{s.B.X + s.SpessoreB * giu.X, s.B.Y + s.SpessoreB * giu.Y};
    // Over a support the slab runs to its outer face; below, it stops at
    // the inner one, where the beam begins.
    g.SupA = s.AppoggioA ? SuVerticalePb(s.A, s.B, s.A.X - s.LarghezzaA / 2) : s.A;
    g.SupB = s.AppoggioB ? SuVerticalePb(s.A, s.B, s.B.X + s.LarghezzaB / 2) : s.B;
    g.InfA = s.AppoggioA ? SuVerticalePb(ia, ib, s.A.X + s.LarghezzaA / 2) : ia;
    g.InfB = s.AppoggioB ? SuVerticalePb(ia, ib, s.B.X - s.LarghezzaB / 2) : ib;
    g.FacciaA = s.AppoggioA, g.FacciaB = s.AppoggioB;
    if (s.AppoggioA)
        g.FacciaAInf = SuVerticalePb(ia, ib, s.A.X - s.LarghezzaA / 2);
    if (s.AppoggioB)
        g.FacciaBInf = SuVerticalePb(ia, ib, s.B.X + s.LarghezzaB / 2);
    g.LarghezzaTravetto = LarghezzaTravettoBalcone(t);
    g.Luce = lung - s.LarghezzaA / 2 - s.LarghezzaB / 2 - s.RientroA - s.RientroB;
    const int n = g.Luce > 0 ? static_cast<int>(std::trunc(g.Luce / 500)) : 0;
    g.Intervalli = n + 1;
    g.Passo = n >= 1 ? g.Luce / (n + 1) : std::numeric_limits<float>::max();
    return g;
}

double AltezzaAppoggioBalcone(const TAppoggioBalcone& a)
{
    const double alfa = std::max(PendenzaPb(a.SupA, a.SupB), PendenzaPb(a.InfA, a.InfB));
    double t = a.Spessore / std::cos(alfa);
    if (a.Larghezza > 0)
        t += std::fabs(std::sin(alfa)) * a.Larghezza / 2;
    return a.TraviReali ? std::max(a.AltezzaTrave, t) : t + 20;
}

std::vector<vantor::TPointD> PuntiSegnoInterruzione(vantor::TPointD A, vantor::TPointD B)
{
    const double ym = (A.Y + B.Y) / 2;
    const double g = std::fabs(A.X - B.X) / 5, e = std::min(20.0, g);
    return {{A.X - g, A.Y}, {A.X + g, ym}, {A.X + 2 * g, ym + e}, {A.X + 3 * g, ym - e}, {A.X + 4 * g, ym},
            {B.X + g, B.Y}};
}

TPrimitiveBalcone::TPrimitiveBalcone(vantor::TDXFReaderD& d, double scala, std::string layerContorni,
                                     std::string layerQuote)
    : d_(d), scala_(scala), contorni_(std::move(layerContorni)), quote_(std::move(layerQuote))
{
}

void TPrimitiveBalcone::NelBlocco(const std::string& blocco, int indice)
{
    if (blocco.empty() || indice <= 0)
        return;
    if (!d_.GetItemS(blocco))
        d_.CreaBlocco(blocco, 0, 0, "0");
    d_.AddEntBlocco(blocco, indice);
}

void TPrimitiveBalcone::Testo(const std::string& blocco, const std::string& testo, const std::string& allineamento,
                              const TPostoTestoBalcone& p)
{
    if (testo.empty())
        return;
    // The writer takes clockwise angles: 360 − the angle.
    NelBlocco(blocco, d_.AddTesto(FPb(p.X), FPb(p.Y), testo, allineamento, FPb(p.Altezza * scala_), 0,
                                  FPb(360 - p.Angolo), p.Layer, 0, -3, -1, p.Stile));
}

void TPrimitiveBalcone::Quota(const std::string& blocco, TPostoQuotaBalcone q, const std::string& layer)
{
    q.Distanza *= scala_;
    const double spostamento = q.Tipo == 2 ? -q.Distanza / 2 : 0;
    // A vertical dimension drawn upwards keeps its line on the same side as
    // one drawn downwards.
    if (q.P1.X == q.P2.X && q.P2.Y > q.P1.Y)
        q.Distanza = -q.Distanza;
    if (q.Testo.empty())
        q.Testo = std::to_string(static_cast<long long>(std::lround(std::hypot(q.P2.X - q.P1.X, q.P2.Y - q.P1.Y))));
    const double xt = (q.P1.X + q.P2.X) / 2, yt = (q.P1.Y + q.P2.Y) / 2 + spostamento;
    NelBlocco(blocco, d_.AddEntQuota(0, FPb(q.P1.X), FPb(q.P1.Y), FPb(q.P2.X), FPb(q.P2.Y), FPb(xt), FPb(yt),
                                     FPb(q.Distanza), FPb(8 * scala_), FPb(3 * scala_), 0, 0, 0, 0, layer, q.Testo));
}

void TPrimitiveBalcone::Linea(const std::string& blocco, const std::string& layer, vantor::TPointD a,
                              vantor::TPointD b)
{
    NelBlocco(blocco, d_.AddLinea(FPb(a.X), FPb(a.Y), FPb(b.X), FPb(b.Y), layer));
}

void TPrimitiveBalcone::LineaT(const std::string& blocco, const std::string& layer, vantor::TPointD a,
                               vantor::TPointD b)
{
    NelBlocco(blocco, d_.AddLineaT(FPb(a.X), FPb(a.Y), FPb(b.X), FPb(b.Y), layer));
}

void TPrimitiveBalcone::LineaP(const std::string& blocco, const std::string& layer, vantor::TPointD a,
                               vantor::TPointD b)
{
    NelBlocco(blocco, d_.AddLineaP(FPb(a.X), FPb(a.Y), FPb(b.X), FPb(b.Y), layer));
}

void TPrimitiveBalcone::Poli(const std::string& blocco, const std::vector<vantor::TPointD>& punti,
                             const std::string& layer, int hatch, bool chiusa)
{
    if (punti.size() < 2)
        return;
    std::vector<vantor::TPointS> p;
    p.reserve(punti.size());
    for (const auto& q : punti)
        p.push_back({FPb(q.X), FPb(q.Y)});
    NelBlocco(blocco, d_.AddPoly(static_cast<int>(p.size()), p, chiusa ? 1 : 0, layer, hatch));
}

void TPrimitiveBalcone::ContornoNumerato(const std::string& blocco, const std::vector<vantor::TPointD>& punti,
                                         const TNumerazioneBalcone& n, const std::string& layer)
{
    Poli(blocco, punti, layer);
    if (punti.empty())
        return;
    const vantor::TPointD o = punti[0];
    auto etichetta = [&](const std::string& t, vantor::TPointD scarto, double angolo) {
        TPostoTestoBalcone p;
        p.Stile = "STANDARD2", p.Layer = n.LayerTesti, p.Altezza = 10, p.Angolo = angolo;
        p.X = o.X + scarto.X, p.Y = o.Y + scarto.Y;
        Testo(blocco, t, "CC", p);
    };
    for (std::size_t i = 0; i < punti.size() && i < n.Valori.size(); ++i)
        if (n.Valori[i] > 0)
            etichetta(std::to_string(n.Valori[i]), i < n.Scarti.size() ? n.Scarti[i] : vantor::TPointD{},
                      i < n.Angoli.size() ? n.Angoli[i] : 0.0);
    etichetta(n.TestoFinale, n.ScartoFinale, n.AngoloFinale);
}

void TPrimitiveBalcone::SegnoInterruzione(const std::string& blocco, vantor::TPointD A, vantor::TPointD B)
{
    Poli(blocco, PuntiSegnoInterruzione(A, B), contorni_);
}

double TPrimitiveBalcone::TraveAppoggio(const std::string& blocco, const TAppoggioBalcone& a)
{
    const double h = AltezzaAppoggioBalcone(a);
    const double xs = a.P.X - a.Larghezza / 2, xd = a.P.X + a.Larghezza / 2, yf = a.P.Y - h;
    // The faces start on the slab's bottom line, where they leave the slab.
    for (const double x : {xs, xd})
        Linea(blocco, contorni_, {x, OrdinataPb(a.InfA, a.InfB, x)}, {x, yf});
    if (a.IndiceTrave <= 0)
        SegnoInterruzione(blocco, {xs, yf}, {xd, yf});
    else
        Linea(blocco, contorni_, {xs, yf}, {xd, yf});
    // Measured from right to left: the offset, to the left of the way it
    // runs, puts the dimension line under the beam.
    TPostoQuotaBalcone q;
    q.Distanza = 10;
    q.P1 = {xd, yf - 5}, q.P2 = {xs, yf - 5};
    Quota(blocco, q, quote_);
    return h;
}

TGeometriaSolettaBalcone TPrimitiveBalcone::SezioneSoletta(const std::string& blocco, const TSolettaBalcone& s,
                                                           const nubrel::TTipoSolaio& tipo)
{
    const TGeometriaSolettaBalcone g = GeometriaSolettaBalcone(s, tipo);
    Linea(blocco, contorni_, g.SupA, g.SupB);
    Linea(blocco, contorni_, g.InfA, g.InfB);
    if (g.FacciaA)
        Linea(blocco, contorni_, g.SupA, g.FacciaAInf);
    if (g.FacciaB)
        Linea(blocco, contorni_, g.SupB, g.FacciaBInf);
    else
        Linea(blocco, contorni_, g.SupB, g.InfB); // the free tip
    if (g.LarghezzaTravetto < 0 || !(g.Luce > 0))
        return g;
    const double lung = std::hypot(s.B.X - s.A.X, s.B.Y - s.A.Y);
    const double ux = (s.B.X - s.A.X) / lung, uy = (s.B.Y - s.A.Y) / lung;
    const vantor::TPointD su{-uy, ux};
    // At a distance along the top line from A: the point of the top line,
    // and the one of the bottom line square below it.
    auto sopra = [&](double d) { return vantor::TPointD{s.A.X + d * ux, s.A.Y + d * uy}; };
    auto spessore = [&](double d) { return s.SpessoreA + (s.SpessoreB - s.SpessoreA) * d / lung; };
    auto sotto = [&](double d, double alzo = 0) {
        const double t = spessore(d) - alzo;
        return vantor::TPointD{s.A.X + d * ux - t * su.X, s.A.Y + d * uy - t * su.Y};
    };
    auto quota = [&](vantor::TPointD p1, vantor::TPointD p2) {
        TPostoQuotaBalcone q;
        q.Distanza = 15;
        q.P1 = p1, q.P2 = p2;
        Quota(blocco, q, quote_);
    };
    const double inizio = s.LarghezzaA / 2 + s.RientroA, fine = lung - s.LarghezzaB / 2 - s.RientroB;
    // The allowances, on the top line (to the left of the way they run:
    // above the slab).
    if (s.RientroA > 0)
        quota(sopra(s.LarghezzaA / 2), sopra(inizio));
    if (s.RientroB > 0)
        quota(sopra(fine), sopra(lung - s.LarghezzaB / 2));
    const int tipo_ = tipo.Solaio.Tipo;
    if (tipo_ != 1 && tipo_ != 4 && tipo_ != 12)
        return g;
    for (int k = 0; k < g.Intervalli; ++k) {
        const double d0 = inizio + k * std::min(g.Passo, g.Luce);
        const double d1 = std::min(fine, d0 + g.Passo);
        if (!(d1 > d0))
            break;
        const double h = std::min<double>(g.LarghezzaTravetto, std::min(spessore(d0), spessore(d1)));
        if (!(h > 0))
            break;
        if (tipo_ == 4) {
            Linea(blocco, contorni_, sotto(d0, h), sotto(d1, h));
            Linea(blocco, contorni_, sotto(d0), sotto(d0, h));
            Linea(blocco, contorni_, sotto(d1), sotto(d1, h));
            // 45° across the band, one every depth × √2 along it.
            for (double d = d0; d + h <= d1 + 1e-9; d += h * std::sqrt(2.0))
                Linea(blocco, contorni_, sotto(d), sotto(d + h, h));
        } else {
            Poli(blocco, {sotto(d0), sotto(d1), sotto(d1, h), sotto(d0, h)}, contorni_, 22, true);
        }
        if (d1 - d0 < g.Passo - 1e-6) {
            // The last piece, shorter than a joist's step: closed at its
            // quarters and dimensioned under the slab.
            for (int q = 1; q <= 4; ++q) {
                const double d = d0 + (d1 - d0) * q / 4;
                Linea(blocco, contorni_, sotto(d), sotto(d, h));
            }
            quota(sotto(d1), sotto(d0));
        }
    }
    return g;
}

} // namespace checkdata
