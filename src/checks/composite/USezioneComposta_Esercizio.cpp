// Service road of the composite section: plane sections, steel and bars
// elastic, the concrete elastic in compression with the modulus Ea/n and of
// no account in tension (NTC 2018 §4.3.4.2.2, EN 1994-1-1 7.2.1 with
// 5.4.2.2 for the cracked section).
#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/composite/USezioneComposta.h"
#include "checks/composite/USezioneComposta_Figure.h"

namespace checks {

using sezcomp::TMateriale;
using sezcomp::TMomenti;
using sezcomp::TSezioneFigure;

namespace {

// The homogenised section (steel units) with the concrete beyond c only.
TMomenti Omogenea(const TSezioneFigure& f, double c, double n, double rs, bool conCls = true)
{
    TMomenti h = f.Tutto(TMateriale::Acciaio);
    const TMomenti b = f.Tutto(TMateriale::Barre);
    h.A += rs * b.A, h.S += rs * b.S, h.I += rs * b.I;
    if (conCls) {
        const TMomenti k = f.Oltre(TMateriale::Cls, c);
        h.A += k.A / n, h.S += k.S / n, h.I += k.I / n;
    }
    return h;
}

// The plane σ = k·y − q (steel units, compression positive) that carries N
// and M on the section h: N = k·S − q·A, M = k·I − q·S.
void Piano(const TMomenti& h, double N, double M, double& k, double& q)
{
    const double det = h.A * h.I - h.S * h.S;
    k = (h.A * M - h.S * N) / det;
    q = (h.S * M - h.I * N) / det;
}

} // namespace

TTensioniSezComp CalcolaTensioniSezComp(const TSezCompDati& d, bool asseX, double N, double M, double n)
{
    TTensioniSezComp t;
    // A negative moment: the section turned over, the faces swapped at the end.
    const bool capovolta = M < 0;
    const auto f = sezcomp::FigureSezComp(d, asseX, capovolta);
    M = std::fabs(M);
    const double rs = d.Es / d.Ea;
    double cmin = 0, cmax = 0, amin = 0, amax = 0, bmin = 0, bmax = 0;
    f.Estremi(TMateriale::Cls, cmin, cmax);
    f.Estremi(TMateriale::Acciaio, amin, amax);
    const bool barre = f.Presente(TMateriale::Barre);
    if (barre)
        f.Estremi(TMateriale::Barre, bmin, bmax);
    double k = 0, q = 0, asse = -std::numeric_limits<double>::infinity();
    const double ytop = std::max(cmax, amax);
    // Whole section first: kept while its concrete stays compressed.
    Piano(Omogenea(f, -std::numeric_limits<double>::infinity(), n, rs), N, M, k, q);
    t.Xn0 = k != 0 ? ytop - q / k : std::numeric_limits<double>::infinity();
    if (k * cmin - q < 0) {
        t.Parzializzata = true;
        // The steel and bars alone, when they leave no concrete compressed.
        Piano(Omogenea(f, 0, n, rs, false), N, M, k, q);
        if (k * cmax - q <= 0) {
            asse = cmax;
        } else {
            // The neutral axis c with σ = k·(y − c): M·(S − c·A) = N·(I − c·S)
            // on the section whose concrete lies beyond c, k = M/(I − c·S) > 0.
            const auto g = [&](double c) {
                const TMomenti h = Omogenea(f, c, n, rs);
                return M * (h.S - c * h.A) - N * (h.I - c * h.S);
            };
            const auto kk = [&](double c) {
                const TMomenti h = Omogenea(f, c, n, rs);
                return M / (h.I - c * h.S);
            };
            constexpr int Passi = 2000;
            double lo = cmin, glo = g(lo);
            bool trovato = false;
            for (int i = 1; i <= Passi && !trovato; ++i) {
                const double hi = cmin + (cmax - cmin) * i / Passi, ghi = g(hi);
                if ((glo <= 0) != (ghi <= 0) && kk(0.5 * (lo + hi)) > 0) {
                    double a = lo, b = hi, ga = glo;
                    for (int j = 0; j < 100; ++j) {
                        const double m = 0.5 * (a + b), gm = g(m);
                        if ((gm <= 0) == (ga <= 0))
                            a = m, ga = gm;
                        else
                            b = m;
                    }
                    asse = 0.5 * (a + b);
                    trovato = true;
                }
                lo = hi, glo = ghi;
            }
            if (!trovato) {
                t.Codice = SC_AsseNeutroFuori;
                return t;
            }
            k = kk(asse);
            q = k * asse;
        }
    }
    const auto sigma = [&](double y) { return -(k * y - q); };   // steel units, compression negative
    const auto cls = [&](double y) { return y > asse || !t.Parzializzata ? sigma(y) / n : 0.0; };
    double sup = cls(cmax), inf = cls(cmin);
    double asup = sigma(amax), ainf = sigma(amin);
    double fsup = barre ? rs * sigma(bmax) : 0.0, finf = barre ? rs * sigma(bmin) : 0.0;
    const bool profilo = d.Tipo != TTipoSezComp::TuboCircolare && d.Tipo != TTipoSezComp::TuboRettangolare;
    const double yp = asseX ? d.h / 2 : d.b / 2;
    double psup = profilo ? sigma(yp) : 0.0, pinf = profilo ? sigma(-yp) : 0.0;
    t.Xn = t.Parzializzata ? ytop - asse : t.Xn0;
    if (capovolta) {
        std::swap(sup, inf), std::swap(asup, ainf), std::swap(fsup, finf), std::swap(psup, pinf);
    }
    t.SigmaProfSup = psup, t.SigmaProfInf = pinf;
    t.SigmaClsSup = sup, t.SigmaClsInf = inf;
    t.SigmaAccSup = asup, t.SigmaAccInf = ainf;
    t.SigmaFerriSup = fsup, t.SigmaFerriInf = finf;
    t.AsseNeutro = t.Parzializzata ? (capovolta ? -asse : asse) : 0.0;
    return t;
}

TSezCompEsercizio CalcolaTensioniSezComp(const TSezCompDati& d, double N, double Mx, double My, double n)
{
    TSezCompEsercizio e;
    const auto c = CalcolaCaratteristicheSezComp(d);
    CalcolaRigidezzaEfficace(d, c, e.EIx, e.EIy);
    const auto x = CalcolaTensioniSezComp(d, true, N, Mx, n);
    e.SigmaCls_x = x.SigmaClsSup, e.SigmaClsInf_x = x.SigmaClsInf;
    e.SigmaAccSup_x = x.SigmaAccSup, e.SigmaAccInf_x = x.SigmaAccInf;
    e.SigmaFerriSup_x = x.SigmaFerriSup, e.SigmaFerriInf_x = x.SigmaFerriInf;
    e.SigmaProfSup_x = x.SigmaProfSup, e.SigmaProfInf_x = x.SigmaProfInf;
    e.Xn_x = x.Xn, e.Xn0_x = x.Xn0;
    e.StatoSez_x = x.Parzializzata ? 2 : 1;
    e.Codice = x.Codice;
    if (d.Tipo == TTipoSezComp::TuboCircolare)
        return e;
    const auto y = CalcolaTensioniSezComp(d, false, N, My, n);
    e.SigmaCls_y = y.SigmaClsSup, e.SigmaClsInf_y = y.SigmaClsInf;
    e.SigmaAccSup_y = y.SigmaAccSup, e.SigmaAccInf_y = y.SigmaAccInf;
    e.SigmaFerriSup_y = y.SigmaFerriSup, e.SigmaFerriInf_y = y.SigmaFerriInf;
    e.SigmaProfSup_y = y.SigmaProfSup, e.SigmaProfInf_y = y.SigmaProfInf;
    e.Xn_y = y.Xn, e.Xn0_y = y.Xn0;
    e.StatoSez_y = y.Parzializzata ? 2 : 1;
    if (e.Codice == SC_Verificata)
        e.Codice = y.Codice;
    return e;
}

} // namespace checks
