#include "modules/xelpa/Xelpa_DiagrammaTensioni.h"

#include <cmath>
#include <cstdio>

#include "modules/xelpa/Xelpa_Calcolo.h"
#include "modules/xelpa/Xelpa_utils.h"

namespace xelpa {

bool InvertiMatrice3(const TMatrice3& a, TMatrice3& inv)
{
    const double det = a[1][1] * (a[2][2] * a[3][3] - a[2][3] * a[3][2]) -
                       a[1][2] * (a[2][1] * a[3][3] - a[2][3] * a[3][1]) +
                       a[1][3] * (a[2][1] * a[3][2] - a[2][2] * a[3][1]);
    if (!(std::fabs(det) > 1e-300) || !std::isfinite(det))
        return false;
    TMatrice3 r{};
    // The transposed cofactors over the determinant.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            const int r1 = j % 3 + 1, r2 = (j + 1) % 3 + 1, c1 = i % 3 + 1, c2 = (i + 1) % 3 + 1;
            r[i][j] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / det;
        }
    inv = r;
    return true;
}

TVettore3 ProdottoMatriceVettore(const TMatrice3& a, const TVettore3& v)
{
    TVettore3 r{};
    for (int i = 1; i <= 3; ++i)
        r[i] = a[i][1] * v[1] + a[i][2] * v[2] + a[i][3] * v[3];
    return r;
}

bool InterpolaParabola(vantor::TPointS P1, vantor::TPointS P2, vantor::TPointS P3, const std::vector<double>& ascisse,
                       std::vector<double>& valori)
{
    valori.clear();
    TMatrice3 m{};
    const vantor::TPointS p[3] = {P1, P2, P3};
    for (int i = 1; i <= 3; ++i) {
        const double x = p[i - 1].X;
        m[i][1] = x * x, m[i][2] = x, m[i][3] = 1;
    }
    TMatrice3 inv{};
    if (!InvertiMatrice3(m, inv))
        return false;
    const auto abc = ProdottoMatriceVettore(inv, {0, P1.Y, P2.Y, P3.Y});
    for (double x : ascisse)
        valori.push_back(abc[1] * x * x + abc[2] * x + abc[3]);
    return true;
}

std::vector<std::string> VociComponentiDiagramma(TTipoTensioniDiagramma tipo)
{
    if (tipo == TD_Flessionali)
        return {"SigmaX", "SigmaY", "TauXZ", "TauYZ"};
    return {"SigmaX", "SigmaY", "TauXY"};
}

TComponentiTensioniInterne ComponenteSelezionata(TTipoTensioniDiagramma tipo, int posizione)
{
    if (tipo == TD_Membranali && posizione >= 0 && posizione <= 2)
        return static_cast<TComponentiTensioniInterne>(posizione);
    if (tipo == TD_Flessionali) {
        static constexpr TComponentiTensioniInterne f[] = {CTI_SigmaX, CTI_SigmaY, CTI_TauXZ, CTI_TauYZ};
        if (posizione >= 0 && posizione <= 3)
            return f[posizione];
    }
    return CTI_SigmaX;
}

std::string DidascaliaComponente(TComponentiTensioniInterne c)
{
    switch (c) {
    case CTI_SigmaY: return "Sigma,y";
    case CTI_TauXY: return "Tau,xy";
    case CTI_TauXZ: return "Tau,xz";
    case CTI_TauYZ: return "Tau,yz";
    default: return "Sigma,x";
    }
}

namespace {

vantor::TPointS Pt(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

std::string UnDecimale(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

} // namespace

TDiagrammaTensioni DiagrammaTensioni(const TXelpa_Laminato& lam, const TSforziGeneralizzati& sg,
                                     TTipoTensioniDiagramma tipo, TComponentiTensioniInterne c)
{
    TDiagrammaTensioni d;
    if (tipo == TD_Flessionali)
        TXelpa_Calcolo::CalcolaTensioniFlessione(lam, sg, d.Tensioni);
    else
        TXelpa_Calcolo::CalcolaTensioniSforzoNormale(lam, sg, d.Tensioni);
    const double t = TXelpa_Calcolo::CalcolaSpessoreSezione(lam);
    d.t = t;
    d.q = 1.05 * t;
    d.Min = Pt(-0.55 * t, -0.55 * t);
    d.Max = Pt(1.6 * t, 0.55 * t);
    d.Piano = (c == CTI_SigmaY || c == CTI_TauYZ) ? P_YZ : P_XZ;

    // The section, the upper layer first.
    double z0 = t / 2;
    for (const auto& l : lam.lamine) {
        TStratoDiagramma s;
        s.zSup = z0;
        s.zInf = z0 - l.spessore;
        const bool lungoX = std::fabs(std::fmod(l.orditura, 180.0)) < 45.0;
        s.FibreNelPiano = d.Piano == P_XZ ? lungoX : !lungoX;
        d.Strati.push_back(s);
        z0 = s.zInf;
    }
    // The middle plane.
    d.Linee.push_back({Pt(-0.55 * t, 0), Pt(1.6 * t, 0), 1, true});

    const double m = MassimoAssolutoTensione(d.Tensioni, c);
    d.Massimo = m;
    const double q = d.q;
    if (std::fabs(m) >= 1e-8) {
        const double s = (t / 2) / m;
        d.Scala = s;
        const bool parabola = c == CTI_TauXZ || c == CTI_TauYZ;
        z0 = t / 2;
        for (std::size_t i = 0; i < lam.lamine.size() && i < d.Tensioni.size(); ++i) {
            const double h = lam.lamine[i].spessore, z1 = z0 - h;
            const double top = d.Tensioni[i][PS_Top][c], mid = d.Tensioni[i][PS_Mid][c],
                         bot = d.Tensioni[i][PS_Bottom][c];
            std::vector<vantor::TPointS> p{Pt(q, z0), Pt(q + s * top, z0)};
            if (parabola && h > 0) {
                std::vector<double> prof, val;
                for (int k = 0; k <= 49; ++k)
                    prof.push_back(k * h / 49.0);
                if (InterpolaParabola(Pt(0, s * top), Pt(h / 2, s * mid), Pt(h, s * bot), prof, val))
                    for (std::size_t k = 0; k < val.size(); ++k)
                        p.push_back(Pt(q + val[k], z0 - prof[k]));
            }
            p.push_back(Pt(q + s * bot, z1));
            p.push_back(Pt(q, z1));
            d.Poligoni.push_back(std::move(p));
            z0 = z1;
        }
    }
    // The stress axis and its caption.
    d.Freccia = Pt(0.55 * t, -0.5 * t);
    d.LunghezzaFreccia = 1.05 * t;
    d.PuntaFreccia = 0.025 * t;
    d.Testi.push_back({Pt(1.5 * t, -0.55 * t), DidascaliaComponente(c) + " [N/mmq]", 0.025 * t, "RT", false});
    // Five ticks each side of the zero axis, with their values.
    for (int lato : {-1, 1})
        for (int k = 1; k <= 5; ++k) {
            const double x = q + lato * k * (t / 2) / 5;
            d.Linee.push_back({Pt(x, -t / 2 - 0.01 * t), Pt(x, -t / 2 + 0.01 * t), 2, false});
            d.Testi.push_back(
                {Pt(x, -t / 2 - 0.02 * t), (lato < 0 ? "-" : "") + UnDecimale(k * m / 5), 0.023 * t, "CT", false});
        }
    d.Linee.push_back({Pt(q, -0.55 * t), Pt(q, 0.55 * t), 3, false});
    d.Testi.push_back({Pt(q, t / 2 + 0.05 * t + 0.027 * t), "Diagramma Tensioni", 0.054 * t, "CC", true});
    return d;
}

} // namespace xelpa
