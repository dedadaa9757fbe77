#include "drawings/editor/UBinariTravata.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace drawings {

namespace M = vantor::Matematica;
namespace L = vantor::Libreriag;
using vantor::TPointS;
using vantor::TVetPointS;

void AggiungiPuntoBinario(const TPointS& p, TVetPointS& v) { v.push_back(p); }

namespace {

struct TSeg {
    TPointS a, b;
};

// The point of the line through s at abscissa x (a vertical line keeps its
// first point's level).
TPointS PuntoAX(const TSeg& s, double x)
{
    const double dx = s.b.X - s.a.X;
    if (std::fabs(dx) < 1e-9)
        return {static_cast<float>(x), s.a.Y};
    return {static_cast<float>(x), static_cast<float>(s.a.Y + (s.b.Y - s.a.Y) * (x - s.a.X) / dx)};
}

// The infinite lines through the two segments meet (not parallel, not one).
bool SiIncontrano(const TSeg& u, const TSeg& v, TPointS& P)
{
    int cod = 5;
    float X = 0, Y = 0;
    M::IntersSeg(u.a.X, u.a.Y, u.b.X, u.b.Y, v.a.X, v.a.Y, v.b.X, v.b.Y, X, Y, cod, 2, 2);
    if (cod < 0 || cod > 3)
        return false;
    P = {X, Y};
    return true;
}

double Angolo(const TSeg& s) { return L::Calc_Angolo(s.a.X, s.a.Y, s.b.X, s.b.Y); }

// The span record of piece i (empty for a wall span or a short list).
uint8_t MaterTratto(const TDatiTravata& t, int i)
{
    const int s = t.CampataTratto[i];
    if (s >= 1 && static_cast<std::size_t>(s) <= t.Campate.size())
        return t.Campate[static_cast<std::size_t>(s - 1)].Mater;
    return 0;
}

int TipoTraTratto(const TDatiTravata& t, int i) { return CampataTravata(t, t.CampataTratto[i]).TipoTra; }

TSeg DaSinistra(const retta& r)
{
    if (r.D.X >= r.s.X)
        return {r.s, r.D};
    return {r.D, r.s};
}

float Coperto(const std::vector<float>& v, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.f;
}

} // namespace

void CalcolaBinariFerriTravata(const TDatiTravata& t, const std::vector<float>& c, const std::vector<float>& q,
                               TVettBinari& binari, TVetPointS& Ing, int& UltimoPuntoInf)
{
    binari.clear();
    const int n = t.NumTratti;
    if (n < 1) {
        Ing.clear();
        return;
    }
    auto X = [&](int i) { return static_cast<double>(t.PuntoAppoggio[i].X); };
    auto W1 = [&](int i) { return static_cast<double>(t.Dimpin[i]); };
    auto W2 = [&](int i) { return static_cast<double>(t.Dimpsu[i]); };
    auto w = [&](int i) { return W2(i) > 0 && W1(i) == 0 ? W2(i) : W1(i); };
    auto E = [&](int i) { return static_cast<double>(SporgenzaTraveOrtogonale(t, i)); };
    auto C = [&](int i) { return static_cast<double>(Coperto(c, i)); };
    auto Q = [&](int i) { return static_cast<double>(Coperto(q, i)); };
    auto Dentro = [&](int j, double x) {
        return W1(j) == 0 || (x >= X(j) - W1(j) / 2 + Q(j) - 1e-4 && x <= X(j) + W1(j) / 2 - Q(j) + 1e-4);
    };
    binari.assign(static_cast<std::size_t>(2 * n), {});
    std::vector<TSeg> bin(static_cast<std::size_t>(2 * n));

    // A track at distance d inside the face, between the piece's supports;
    // a steel or timber piece keeps one lane about its mid-height, short of
    // the column faces by the cover.
    auto traccia = [&](int i, TSeg e, double d, double spostaMateriale, uint8_t mater) {
        TSeg p;
        M::EqDist(e.a, e.b, d, p.a, p.b);
        TSeg r{PuntoAX(p, X(i)), PuntoAX(p, X(i + 1))};
        if (mater != 0) {
            L::prolungaSegmento(r.a.X, r.a.Y, r.b.X, r.b.Y, -(w(i) / 2 - Q(i)), -(w(i + 1) / 2 - Q(i + 1)));
            r.a.Y += static_cast<float>(spostaMateriale);
            r.b.Y += static_cast<float>(spostaMateriale);
        }
        return r;
    };

    // Bottom tracks.
    for (int i = 1; i <= n; ++i) {
        TSeg e = DaSinistra(t.LineaIntradosso[i]);
        const float H = t.AltezzeTratto[i][0];
        if (CampataTravata(t, t.CampataTratto[i]).ParInf.Num >= 1) {
            // Resting on a wall: the bottom face is the top face lowered by
            // the section height.
            const TSeg es = DaSinistra(t.LineaEstradosso[i]);
            e.a = PuntoAX(es, e.a.X);
            e.a.Y -= H;
            e.b = PuntoAX(es, e.b.X);
            e.b.Y -= H;
        }
        const uint8_t mat = MaterTratto(t, i);
        bin[static_cast<std::size_t>(i - 1)] = traccia(i, e, +C(i), H / 2.0 - C(i) - 1, mat);
        binari[static_cast<std::size_t>(i - 1)].tipo = TBin_inferiore;
        binari[static_cast<std::size_t>(i - 1)].Mater = mat;
    }
    // An end with nothing below but a column above (a foundation beam's)
    // runs on to that column's outer face: its bars reach it less the
    // cover, and so do the end tracks.
    auto estremo = [&](TSeg& b, bool inizio) {
        const int k = inizio ? 1 : n + 1;
        if (W1(k) == 0 && W2(k) == 0)
            (inizio ? b.a : b.b) = PuntoAX(b, inizio ? X(1) + C(1) : X(n + 1) - C(n));
        else if (W1(k) == 0)
            (inizio ? b.a : b.b) = PuntoAX(b, inizio ? X(1) - W2(1) / 2 + Q(1) : X(n + 1) + W2(n + 1) / 2 - Q(n + 1));
    };
    estremo(bin[0], true);
    estremo(bin[static_cast<std::size_t>(n - 1)], false);
    for (int j = 2; j <= n; ++j) {
        TSeg& u = bin[static_cast<std::size_t>(j - 2)];
        TSeg& v = bin[static_cast<std::size_t>(j - 1)];
        TPointS P;
        if (SiIncontrano(u, v, P) && Dentro(j, P.X))
            u.b = v.a = P;
    }

    // The bottom line of the outline.
    std::vector<TSeg> S(bin.begin(), bin.begin() + n);
    {
        TSeg& s0 = S.front();
        s0.a = PuntoAX(s0, w(1) != 0 ? X(1) - w(1) / 2 + Q(1) : X(1) + C(1));
        if (E(1) > 0)
            s0.a.X -= static_cast<float>(E(1));
        TSeg& sn = S.back();
        sn.b = PuntoAX(sn, w(n + 1) != 0 ? X(n + 1) + w(n + 1) / 2 - Q(n + 1) : X(n + 1) - C(n));
        if (E(n + 1) > 0)
            sn.b.X += static_cast<float>(E(n + 1));
    }
    for (std::size_t j = 0; j < S.size(); ++j) {
        if (j >= 1) {
            const int k = static_cast<int>(j) + 1; // the support between S[j-1] and S[j]
            TPointS P;
            if (SiIncontrano(S[j - 1], S[j], P) && Dentro(k, P.X)) {
                S[j - 1].b = S[j].a = P;
            } else {
                // A step on one vertical: the face of the column on the
                // side of the lower track, at the cover.
                const double xv =
                    S[j - 1].b.Y > S[j].a.Y ? X(k) - W1(k) / 2 + Q(k) : X(k) + W1(k) / 2 - Q(k);
                S[j - 1].b = PuntoAX(S[j - 1], xv);
                S[j].a = PuntoAX(S[j], xv);
            }
        }
        if (j + 1 < S.size() && S[j + 1].a.X > S[j].b.X && S[j + 1].b.Y > S[j].b.Y &&
            M::confrS(Angolo(S[j]), 0, 1) == 0)
            S[j].b.X = S[j + 1].a.X;
    }

    // Top tracks.
    for (int j = n; j >= 1; --j) {
        const TSeg e = DaSinistra(t.LineaEstradosso[j]);
        const float H = t.AltezzeTratto[j][0];
        const uint8_t mat = MaterTratto(t, j);
        bin[static_cast<std::size_t>(n + j - 1)] = traccia(j, e, -C(j), -(H / 2.0 - C(j) - 1), mat);
        binari[static_cast<std::size_t>(n + j - 1)].tipo = TBin_superiore;
        binari[static_cast<std::size_t>(n + j - 1)].Mater = mat;
    }
    estremo(bin[static_cast<std::size_t>(n)], true);
    estremo(bin[static_cast<std::size_t>(2 * n - 1)], false);
    for (int l = 2; l <= n; ++l) {
        TSeg& u = bin[static_cast<std::size_t>(n + l - 2)];
        TSeg& v = bin[static_cast<std::size_t>(n + l - 1)];
        TPointS P;
        if (SiIncontrano(u, v, P))
            u.b = v.a = P;
    }

    // The top line of the outline, right to left.
    std::vector<TSeg> T;
    for (int l = n; l >= 1; --l) {
        const TSeg& b = bin[static_cast<std::size_t>(n + l - 1)];
        T.push_back({b.b, b.a});
    }
    {
        TSeg& t0 = T.front();
        t0.a = PuntoAX(t0, X(n + 1) + w(n + 1) / 2 - Q(n + 1));
        if (E(n + 1) > 0)
            t0.a.X += static_cast<float>(E(n + 1));
        TSeg& tl = T.back();
        tl.b = PuntoAX(tl, X(1) - w(1) / 2 + Q(1));
        if (E(1) > 0)
            tl.b.X -= static_cast<float>(E(1));
    }
    for (std::size_t m = 1; m < T.size(); ++m) {
        TPointS P;
        TSeg& u = T[m - 1];
        TSeg& v = T[m];
        const bool incontro = SiIncontrano(u, v, P);
        if (incontro && !L::puntiUguali(P, u.a, 2) && !L::puntiUguali(P, u.b, 2) && !L::puntiUguali(P, v.a, 2) &&
            !L::puntiUguali(P, v.b, 2)) {
            u.b = v.a = P;
        } else if (u.b.X > v.a.X) {
            if (u.b.Y > v.a.Y)
                u.b = PuntoAX(u, v.a.X);
            else
                v.a = PuntoAX(v, u.b.X);
        }
    }

    for (int i = 0; i < 2 * n; ++i) {
        const TSeg& s = bin[static_cast<std::size_t>(i)];
        binari[static_cast<std::size_t>(i)].coo = {s.a, s.b};
    }

    // The outline: the bottom line, then the top line back.
    TVetPointS w0;
    for (const auto& s : S) {
        AggiungiPuntoBinario(s.a, w0);
        AggiungiPuntoBinario(s.b, w0);
    }
    for (const auto& s : T) {
        AggiungiPuntoBinario(s.a, w0);
        AggiungiPuntoBinario(s.b, w0);
    }
    const TPointS P = S.back().b;
    for (std::size_t k = 2 * S.size(); k + 1 < w0.size(); ++k)
        if (w0[k + 1].X > w0[k].X && M::confrS(w0[k + 1].Y, w0[k].Y, 1) == 0)
            std::swap(w0[k], w0[k + 1]);
    M::EliminaPuntiRipetuti(w0, 0.01);
    for (std::size_t k = w0.size(); k-- > 0;)
        if (L::puntiUguali(w0[k], P, 2)) {
            UltimoPuntoInf = static_cast<int>(k);
            break;
        }
    Ing = std::move(w0);
}

void IntersecaBinariAppoggiTravata(const TDatiTravata& t, TVettBinari& binari)
{
    TVettBinari R = binari;
    for (auto& b : R)
        L::ordinaPunti(b.coo, 0, 0);
    binari.clear();

    // Merging.
    long long m = -1;
    for (std::size_t i = 0; i < R.size(); ++i) {
        bool continua = false;
        TPointS giunto;
        if (i + 1 < R.size() && R[i].tipo == R[i + 1].tipo && R[i].Mater == R[i + 1].Mater && R[i].coo.size() >= 2 &&
            R[i + 1].coo.size() >= 2) {
            const TPointS fine = R[i].coo.back();
            const TPointS inizio = R[i + 1].coo.front();
            if (L::puntiUguali(fine, inizio, 2)) {
                continua = true;
                giunto = fine;
            } else {
                const TSeg a{R[i].coo[R[i].coo.size() - 2], R[i].coo.back()};
                const TSeg b{R[i + 1].coo[0], R[i + 1].coo[1]};
                const double ta = std::tan(Angolo({R[i].coo[0], R[i].coo[1]}));
                const double tb = std::tan(Angolo(b));
                if (M::confrS(ta, 0, 1) >= 0 && M::confrS(tb, 0, 1) <= 0) {
                    // A rising or level track followed by a falling or
                    // level one: merged where the two really cross.
                    int cod = 5;
                    float x = 0, y = 0;
                    M::IntersSeg(a.a.X, a.a.Y, a.b.X, a.b.Y, b.a.X, b.a.Y, b.b.X, b.b.Y, x, y, cod, 2, 2);
                    if (cod == 3) {
                        continua = true;
                        giunto = {x, y};
                    }
                }
            }
        }
        if (continua) {
            if (static_cast<long long>(i) == m) {
                auto& ult = binari.back().coo;
                ult.back() = giunto;
                ult.push_back(R[i + 1].coo.back());
            } else {
                TBinario b;
                b.tipo = R[i].tipo;
                b.Mater = R[i].Mater;
                b.coo = {R[i].coo.front(), giunto, R[i + 1].coo.back()};
                binari.push_back(std::move(b));
            }
            m = static_cast<long long>(i) + 1;
        } else if (static_cast<long long>(i) != m) {
            binari.push_back(R[i]);
        }
    }

    // The bands of the pieces that are supports: from the axis of one
    // support to that of the next.
    const int n = t.NumTratti;
    auto asse = [&](int i) {
        float x = t.PuntoAppoggio[i].X;
        AscissaAsseAppoggioTravata(t, i, x);
        return x;
    };
    std::vector<int> appoggi;
    for (int j = 1; j <= n; ++j)
        if (TipoTraTratto(t, j) == 0)
            appoggi.push_back(j);
    if (appoggi.empty())
        return;
    auto banda = [&](int j, float& a, float& b) {
        a = asse(j);
        b = asse(j + 1);
        if (a > b)
            std::swap(a, b);
    };
    std::vector<std::size_t> tagliati;
    for (std::size_t k = 0; k < binari.size(); ++k) {
        auto& coo = binari[k].coo;
        TVetPointS s;
        for (std::size_t u = 0; u + 1 < coo.size(); ++u) {
            const TSeg g{coo[u], coo[u + 1]};
            const float lo = std::min(g.a.X, g.b.X), hi = std::max(g.a.X, g.b.X);
            for (int j : appoggi) {
                float a = 0, b = 0;
                banda(j, a, b);
                for (float x : {a, b})
                    if (x >= lo - 1e-4f && x <= hi + 1e-4f && hi > lo)
                        s.push_back(PuntoAX(g, x));
            }
        }
        if (s.empty())
            continue;
        coo.insert(coo.end(), s.begin(), s.end());
        std::stable_sort(coo.begin(), coo.end(), [](const TPointS& p, const TPointS& q) { return p.X < q.X; });
        M::EliminaPuntiRipetuti(coo, 0.1);
        tagliati.push_back(k);
    }

    // Cutting: the stretches along a support piece go.
    std::vector<TBinario> parti;
    for (std::size_t k : tagliati) {
        const auto& tr = binari[k];
        TBinario cur;
        cur.tipo = tr.tipo;
        cur.Mater = tr.Mater;
        auto chiudi = [&] {
            if (!cur.coo.empty()) {
                parti.push_back(cur);
                cur.coo.clear();
            }
        };
        for (std::size_t u = 0; u + 1 < tr.coo.size(); ++u) {
            const TPointS& a = tr.coo[u];
            const TPointS& b = tr.coo[u + 1];
            const float mx = (a.X + b.X) / 2;
            const int j = CampataAllAscissaTravata(t, mx);
            bool lungoAppoggio = false;
            for (int p : appoggi) {
                float lo = 0, hi = 0;
                banda(p, lo, hi);
                if (mx > lo && mx < hi && (j < 1 || TipoTraTratto(t, j) == 0))
                    lungoAppoggio = true;
            }
            if (lungoAppoggio) {
                chiudi();
            } else {
                cur.coo.push_back(a);
                cur.coo.push_back(b);
            }
        }
        chiudi();
    }
    for (auto& p : parti)
        M::EliminaPuntiRipetuti(p.coo, 0.1);
    TVettBinari tenuti;
    for (std::size_t k = 0; k < binari.size(); ++k)
        if (std::find(tagliati.begin(), tagliati.end(), k) == tagliati.end())
            tenuti.push_back(std::move(binari[k]));
    for (auto& p : parti)
        if (p.coo.size() >= 2)
            tenuti.push_back(std::move(p));
    binari = std::move(tenuti);
}

void BinariTravata(const TDatiTravata& t, TVettBinari& binari, TVetPointS& Ing, int& UltimoPuntoInf)
{
    const int n = t.NumTratti;
    // The lanes at the depth the line laid its bars at.
    const float cop = AsseFerriLinea(t);
    const std::vector<float> c(static_cast<std::size_t>(std::max(0, n) + 1), cop);
    const std::vector<float> q(static_cast<std::size_t>(std::max(0, n) + 2), cop);
    CalcolaBinariFerriTravata(t, c, q, binari, Ing, UltimoPuntoInf);
    IntersecaBinariAppoggiTravata(t, binari);
}

} // namespace drawings
