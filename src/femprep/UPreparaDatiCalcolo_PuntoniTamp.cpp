#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Controlli.h"

namespace femprep {

namespace {
// Two reals alike at two decimals.
bool Uguali2(double a, double b) { return std::round(a * 100) == std::round(b * 100); }
bool Minore2(double a, double b) { return std::round(a * 100) < std::round(b * 100); }
} // namespace

double CoefficienteRiduzioneAperture(double x)
{
    const double a = 1 - x;
    return 0.6 * a * a - 1.6 * a + 1;
}

void LarghezzaPuntoneEquivalente(const corlin::TSefNodo& a, const corlin::TSefNodo& b, double Em, double t, double Ec,
                                 double Ic, double& w, double& theta)
{
    const double d = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    const double hd = std::fabs(a.Z - b.Z);
    w = theta = 0;
    if (Uguali2(hd, 0) || !(d > 0) || !(Ec * Ic > 0))
        return;
    theta = std::asin(std::min(1.0, hd / d));
    const double lambda = std::pow(Em * t * std::sin(2 * theta) / (4 * Ec * Ic * hd), 0.25);
    w = lambda > 0 ? 0.175 * std::pow(lambda * hd, -0.4) * d : 0.0;
}

double DriftUltimoPerRapportoLH(double r, double d2, double d1, double d05)
{
    if (!Minore2(0.5, r))
        return d05;
    if (!Minore2(1.0, r))
        return d05 + (d1 - d05) * (r - 0.5) / 0.5;
    if (!Minore2(2.0, r))
        return d1 + (d2 - d1) * (r - 1.0);
    return d2;
}

double ResistenzaTelaio(double A1, double f1, double A2, double f2)
{
    return 0.9 * 1.25 * 0.5 * 0.5 * (A1 * f1 + A2 * f2);
}

TDiagResTamp DiagrammaResistenzaPuntone(double theta, double d, double w, double t, double R1, double Em, double fk,
                                        double v, double L, double h, double Vfre)
{
    TDiagResTamp r;
    const double Rs = L * t * v * R1 / std::cos(theta);
    const double Rc = w * R1 * t * fk / 2;
    r.Res = std::min(Rs, Rc);
    const double k = Em * w * R1 * t / d;
    r.d1 = k > 0 ? r.Res / k : 0.0;
    const double beta = Rs > 0 ? Vfre / Rs : 0.0;
    if (Minore2(beta, 0.3)) {
        r.du = r.d1;
    } else {
        const double rr = h > 0 ? L / h : 0.0;
        double D = 0;
        if (Minore2(beta, 0.7))
            D = DriftUltimoPerRapportoLH(rr, 0.3, 0.4, 0.5);
        else if (Minore2(beta, 1.3))
            D = DriftUltimoPerRapportoLH(rr, 0.6, 0.8, 1.0);
        else
            D = DriftUltimoPerRapportoLH(rr, 0.9, 1.2, 1.5);
        r.du = h * D / 100;
    }
    if (!Minore2(r.d1, r.du))
        r.du = r.d1;
    return r;
}

void RuotaMomentiInerzia(double Ix, double Iy, double Ixy, double alfa, double& Iu, double& Iv, double& Iuv)
{
    const double m = (Ix + Iy) / 2, q = (Ix - Iy) / 2;
    Iu = m + q * std::cos(2 * alfa) - Ixy * std::sin(2 * alfa);
    Iv = m - q * std::cos(2 * alfa) + Ixy * std::sin(2 * alfa);
    Iuv = q * std::sin(2 * alfa) + Ixy * std::cos(2 * alfa);
}

int AggiungiPuntone(corlin::TSefInput& s, corlin::TPlot3DDatiGr& plot, int i, int j, double Em, double Gm, double R1,
                    double t, double w, int& sezione)
{
    const auto& ni = vantor::At(s.Nodi, i);
    const auto& nj = vantor::At(s.Nodi, j);
    corlin::TSefSezione sz;
    sz.E = Em;
    sz.G = Gm;
    const double b = R1 * w;
    sz.Geo = {b * t, 0, b * b * b * t / 12, b * t * t * t / 12, b * b * t / 3, 0, 0};
    s.Sezioni.push_back(sz);
    sezione = s.NumSezioni = static_cast<int32_t>(s.Sezioni.size()) - 1;

    corlin::TSefAsta a;
    a.Tipo = 1;
    a.NodoI = i;
    a.NodoJ = j;
    a.Sezione = sezione;
    a.Suddivisioni = 1;
    a.J1 = t * w * w * w / 12;
    a.J2 = w * t * t * t / 12;
    // Pinned at both ends: axial, shears and torsion held, bending free.
    a.VincInt.V = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    a.VincIntFattori = true;
    corlin::SetLengthZero(a.CarichiGlobali, s);
    corlin::SetLengthZero(a.CarichiLocali, s);
    s.Aste.push_back(std::move(a));
    const int k = s.NumAste = static_cast<int32_t>(s.Aste.size()) - 1;
    if (plot.Aste.size() < static_cast<std::size_t>(k) + 1)
        plot.Aste.resize(static_cast<std::size_t>(k) + 1);
    auto& pl = plot.Aste[static_cast<std::size_t>(k)];
    pl.V[0] = std::max(ni.Piano, nj.Piano);
    pl.V[1] = 0;
    pl.V[2] = 1;
    return k;
}

} // namespace femprep
