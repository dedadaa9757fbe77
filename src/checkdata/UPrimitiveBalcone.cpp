#include "checkdata/UPrimitiveBalcone.h"

#include <algorithm>
#include <cmath>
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

} // namespace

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

} // namespace checkdata
