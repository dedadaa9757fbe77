// The floor slabs on the plan: every span panel of the storey's
// continuous-slab strips. A satisfied strip gets its fill (joists at the
// floor type's spacing, block rows between them stopped at the check's
// solid bands, longer semi-solid bands on alternate rows) and, on request,
// the direction symbol; a strip whose check is not satisfied is drawn as
// its outline with the outcome, so that the engineer sees which panels have
// no designed bars.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace drawings::carpenterie {

namespace {

constexpr double PiGrecoSolai = 3.14159265358979323846;

// Point-in-polygon by ray crossing, a point within `tol` of a side inside;
// `xy(i)` gives vertex i as a pair.
template <class TVertice>
bool DentroPoligono(std::size_t n, TVertice xy, double x, double y, double tol)
{
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto [xi, yi] = xy(i);
        const auto [xj, yj] = xy(j);
        const double lx = xj - xi, ly = yj - yi, l2 = lx * lx + ly * ly;
        if (l2 > 0) {
            const double t = std::clamp(((x - xi) * lx + (y - yi) * ly) / l2, 0.0, 1.0);
            if (std::hypot(xi + t * lx - x, yi + t * ly - y) <= tol)
                return true;
        }
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

bool DentroPannelloSolaio(const TVetPointS& p, double x, double y, double tol = 0.01)
{
    return DentroPoligono(p.size(), [&](std::size_t i) { return std::pair<double, double>(p[i].X, p[i].Y); }, x, y, tol);
}

// Where the line v = costante of the panel's own frame (u along the joists)
// meets the outline given in that frame: the least and greatest u.
bool EstremiRigaSolaio(const std::vector<std::array<double, 2>>& q, double v, double& u0, double& u1)
{
    u0 = 1e30, u1 = -1e30;
    const std::size_t n = q.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = q[i];
        const auto& b = q[(i + 1) % n];
        if ((a[1] - v) * (b[1] - v) > 0 || a[1] == b[1])
            continue;
        const double u = a[0] + (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]);
        u0 = std::min(u0, u), u1 = std::max(u1, u);
    }
    return u1 > u0;
}

TPointS Baricentro(const TVetPointS& contorno)
{
    double area = 0, xg = 0, yg = 0;
    vantor::TPointArrayS p;
    for (std::size_t k = 0; k < contorno.size(); ++k)
        p[static_cast<long long>(k)] = contorno[k];
    vantor::Libreriag::GeomAree(static_cast<int>(contorno.size()), p, area, xg, yg);
    return {static_cast<float>(xg), static_cast<float>(yg)};
}

// The centres of the transverse ribs over a joist span W whose middle is
// at `meta` (along the joists): one rib a 5 m, k = trunc(W / 500), at the
// spacing W / (k + 1) and symmetric about the middle (a rib on it when k is
// odd).
std::vector<double> CentriNervature(double meta, double W)
{
    std::vector<double> c;
    const int k = W > 0 ? static_cast<int>(std::trunc(W / 500.0)) : 0;
    if (k <= 0)
        return c;
    const double PassoNervature = W / (k + 1);
    for (int j = 1; j <= k; ++j)
        c.push_back(meta + (j - (k + 1) / 2.0) * PassoNervature);
    return c;
}

const char* TestoEsitoStriscia(uint8_t esito)
{
    switch (esito) {
    case checkdata::EV_KO:
        return "verifica non soddisfatta";
    case checkdata::EV_OKNOGRAF:
        return "verificata, armature non disegnabili";
    default:
        return "non verificata";
    }
}

// Point-in-polygon in the panel's frame, a point within `tol` of a side
// inside.
bool DentroTelaio(const std::vector<std::array<double, 2>>& p, double x, double y, double tol = 0.01)
{
    return DentroPoligono(p.size(), [&](std::size_t i) { return std::pair<double, double>(p[i][0], p[i][1]); }, x, y, tol);
}

// The hollow blocks of one panel, one by one, in the panel's frame (u along
// the joists from P1, v across them to the left). Rows are scanned outwards
// from the joist axis on both sides: the row between the lines v = s d and
// s (d + G), then a joist K wide. In Modo 2 a row spans the panel's
// oriented bounding rectangle and its blocks are laid from its middle out
// to the bands; in Modo 0 and 1 a row is cut by the outline and its blocks
// are laid from its first end. A block is kept only when its four corners
// are inside the outline.
// The joist axes of a panel given in the joists' frame (u along them, v
// across from the line through the panel's first base point): one at every
// multiple of `passo` across that lies at least `margine` inside the
// outline, cut to it; their ends into `punti`, each axis a pair of indices.
void Set_TS(const std::vector<std::array<double, 2>>& q, double passo, double margine,
            std::vector<std::array<double, 2>>& punti, std::vector<std::array<std::size_t, 2>>& coppie)
{
    punti.clear(), coppie.clear();
    if (q.size() < 3 || !(passo > 0))
        return;
    double vmin = 1e30, vmax = -1e30;
    for (const auto& p : q)
        vmin = std::min(vmin, p[1]), vmax = std::max(vmax, p[1]);
    const double j0 = std::ceil((vmin + margine) / passo - 1e-9), j1 = std::floor((vmax - margine) / passo + 1e-9);
    if (j1 - j0 > 100000)
        throw vantor::ERangeError("travetti del solaio: " + std::to_string(static_cast<long long>(j1 - j0 + 1)));
    for (double j = j0; j <= j1; ++j) {
        const double v = j * passo;
        // The axis cut to the outline: the pairs of its crossings.
        std::vector<double> u;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const auto& pa = q[i];
            const auto& pb = q[(i + 1) % q.size()];
            if (pa[1] == pb[1] || v < std::min(pa[1], pb[1]) || v > std::max(pa[1], pb[1]))
                continue;
            u.push_back(pa[0] + (pb[0] - pa[0]) * (v - pa[1]) / (pb[1] - pa[1]));
        }
        std::sort(u.begin(), u.end());
        u.erase(std::unique(u.begin(), u.end(), [](double x, double y) { return std::abs(x - y) < 1e-7; }), u.end());
        for (std::size_t k = 0; k + 1 < u.size(); k += 2) {
            if (u[k + 1] - u[k] < 0.01)
                continue;
            punti.push_back({u[k], v});
            punti.push_back({u[k + 1], v});
            coppie.push_back({punti.size() - 2, punti.size() - 1});
        }
    }
}

class TPosaPignatte {
public:
    using P2 = std::array<double, 2>;
    using TBlocco = std::array<P2, 4>;

    TPosaPignatte(std::vector<P2> q, double u0e, double u1e, double C, double D, double J, double G, double K,
                  double R, double E, double F, uint8_t Modo)
        : q_(std::move(q)), u0e_(u0e), u1e_(u1e), C_(C), D_(D), J_(J), G_(G), K_(K), R_(R), E_(E), F_(F),
          Modo_(Modo)
    {
        for (const auto& p : q_)
            umin_ = std::min(umin_, p[0]), umax_ = std::max(umax_, p[0]), vmin_ = std::min(vmin_, p[1]),
            vmax_ = std::max(vmax_, p[1]);
        H_ = vmax_ - vmin_;
        RettangoloOrientato = {umin_, umax_, vmin_, vmax_};
        // One transverse rib a 5 m of joist span between the solid bands.
        const double W = umax_ - umin_ - C_ - D_;
        k_ = W > 0 ? static_cast<int>(std::trunc(W / 500.0)) : 0;
        Passo_ = k_ > 0 ? W / (k_ + 1) : std::numeric_limits<float>::max();
        // From here on the semi-solid bands are their width beyond the
        // solid ones.
        if (E_ > 0)
            E_ -= C_;
        if (F_ > 0)
            F_ -= D_;
    }

    std::vector<TBlocco> Posa()
    {
        blocchi_.clear();
        ScansionaFilePignatte(+1, false);
        if (Modo_ != 2)
            Modo_ = Modo_ == 0 ? 1 : 0;
        ScansionaFilePignatte(-1, true);
        return blocchi_;
    }
    int NumeroNervature() const { return k_; }

private:
    // The points where the scan line v meets the rectangle (Modo 2) or the
    // outline, along the extended axis, sorted from its start.
    std::vector<double> IntersecaRiga(double v) const
    {
        std::vector<double> r;
        if (Modo_ == 2) {
            const auto& [ra, rb, rc, rd] = RettangoloOrientato;
            if (v >= rc - 1e-9 && v <= rd + 1e-9 && std::max(ra, u0e_) <= std::min(rb, u1e_))
                r = {std::max(ra, u0e_), std::min(rb, u1e_)};
            return r;
        }
        const std::size_t n = q_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = q_[i];
            const auto& b = q_[(i + 1) % n];
            if (a[1] == b[1] || v < std::min(a[1], b[1]) || v > std::max(a[1], b[1]))
                continue;
            const double u = a[0] + (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]);
            if (u >= u0e_ && u <= u1e_)
                r.push_back(u);
        }
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end(), [](double x, double y) { return std::abs(x - y) < 1e-7; }),
                r.end());
        return r;
    }

    void ScansionaFilePignatte(int s, bool alterna)
    {
        alterna_ = alterna;
        double d = K_ / 2;
        bool ultima = false;
        int vuote = 0;
        while (H_ > d) {
            v1_ = s * d;
            L1_ = IntersecaRiga(v1_);
            if (L1_.empty())
                return;
            d += G_;
            L2_ = IntersecaRiga(s * d);
            if (L2_.empty()) {
                // The last row, narrower: its second line as far out as the
                // line still meets the panel.
                d -= G_ / 2;
                L2_ = IntersecaRiga(s * d);
                if (L2_.size() >= 2) {
                    do {
                        d += 1;
                        L2_ = IntersecaRiga(s * d);
                    } while (L2_.size() > 1);
                    d -= 1;
                    L2_ = IntersecaRiga(s * d);
                    ultima = true;
                }
            }
            if (L2_.empty())
                return;
            v2_ = s * d;
            riga_ = false;
            for (std::size_t i = 0; i + 1 < L2_.size() && i + 1 < L1_.size(); ++i)
                PosaPignatteTratto(i, s);
            if (riga_)
                alterna_ = !alterna_;
            d += K_;
            // A row without a block: the next one starts a unit further.
            if (!riga_ && H_ > d)
                d = d - G_ - K_ + 1;
            vuote = riga_ ? 0 : vuote + 1;
            if (ultima || vuote >= 1000)
                return;
        }
    }

    void PosaPignatteTratto(std::size_t i, int s)
    {
        if (J_ > std::round(std::abs(L2_[i + 1] - L2_[i])))
            return;
        if (Modo_ == 2) {
            const double m1 = (L1_[i] + L1_[i + 1]) / 2, m2 = (L2_[i] + L2_[i + 1]) / 2;
            const double meta = (L1_[i + 1] - L1_[i]) / 2;
            // Towards P2 the band D (and F), towards P1 C (and E).
            PosaPignatteDalCentro(m1, m2, meta, +1, F_, D_);
            PosaPignatteDalCentro(m1, m2, meta, -1, E_, C_);
            (void)s;
        } else {
            PosaPignatteDaEstremo(L1_[i], L2_[i], L1_[i + 1] - L1_[i]);
        }
    }

    // The blocks of one half of a row, from the middle (u1 on the first
    // line, u2 on the second) in the direction t.
    void PosaPignatteDalCentro(double u1, double u2, double meta, int t, double extra, double banda)
    {
        double limite = meta - banda;
        const bool alt = alterna_ && extra > 0 && extra < limite;
        if (alt)
            limite -= extra;
        double sp = 0, pos = J_, conta = 0;
        if (k_ % 2 == 1) {
            // A rib on the middle.
            pos += R_ / 2, sp += R_ / 2;
            conta = pos;
        } else {
            conta = Passo_ / 2 + J_;
        }
        while (pos < limite) {
            DisegnaPignattaInterna(u1 + t * sp, u2 + t * sp, u1 + t * (sp + J_), u2 + t * (sp + J_));
            pos += J_, sp += J_;
            if (k_ >= 2) {
                conta += J_;
                if (conta >= Passo_)
                    sp += R_, conta = 0, pos += R_;
            }
        }
        double resto = limite - (pos - J_);
        if (resto >= J_ / 2 - 0.5) {
            if (alt)
                resto = J_;
            DisegnaPignattaInterna(u1 + t * sp, u2 + t * sp, u1 + t * (sp + resto), u2 + t * (sp + resto));
        }
    }

    // The blocks of a row segment from its first end (u1 on the first line,
    // u2 on the second), `lungo` long on the first line: from the solid
    // band C at that end (the support's, P1's), on alternate rows from the
    // semi-solid one, up to D (or F) before the other end.
    void PosaPignatteDaEstremo(double u1, double u2, double lungo)
    {
        const double limite = lungo - D_ - F_;
        const bool alt = alterna_ && E_ > 0 && E_ < limite;
        double sp = 0, pos = J_;
        if (C_ > 0)
            pos += C_, sp += C_;
        if (alt)
            pos += E_, sp += E_;
        while (pos < limite) {
            DisegnaPignattaInterna(u1 + sp, u2 + sp, u1 + sp + J_, u2 + sp + J_);
            pos += J_, sp += J_;
        }
        const double resto = limite - (pos - J_);
        if (resto >= J_ / 2 - 0.5)
            DisegnaPignattaInterna(u1 + sp, u2 + sp, u1 + sp + resto, u2 + sp + resto);
    }

    // One block between the edge (a1 on the first line, a2 on the second)
    // and the next (b1, b2), when wholly inside the outline.
    void DisegnaPignattaInterna(double a1, double a2, double b1, double b2)
    {
        const TBlocco b{P2{a1, v1_}, P2{a2, v2_}, P2{b2, v2_}, P2{b1, v1_}};
        for (const auto& c : b)
            if (!DentroTelaio(q_, c[0], c[1], 0.001))
                return;
        blocchi_.push_back(b);
        riga_ = true;
    }

    std::vector<P2> q_;
    double u0e_, u1e_, C_, D_, J_, G_, K_, R_, E_, F_;
    uint8_t Modo_;
    double umin_ = 1e30, umax_ = -1e30, vmin_ = 1e30, vmax_ = -1e30, H_ = 0;
    // The outline's bounding rectangle in the frame of the joists: u from,
    // u to, v from, v to.
    std::array<double, 4> RettangoloOrientato{};
    int k_ = 0;
    double Passo_ = 0;
    std::vector<double> L1_, L2_;
    double v1_ = 0, v2_ = 0;
    bool alterna_ = false, riga_ = false;
    std::vector<TBlocco> blocchi_;
};

} // namespace

TVetPointS TCarpenteria::ContornoPannelloSolaio(int numSolaio) const
{
    const auto& sol = InputMovra.SolaiMaglie;
    if (numSolaio < 1 || numSolaio > sol.numElementi(PianoCorrente))
        return {};
    TVetPointS p;
    for (const auto& v : sol.getPoligono3D(numSolaio, PianoCorrente))
        if (p.empty() || std::hypot(v.X - p.back().X, v.Y - p.back().Y) > 0.01)
            p.push_back({v.X, v.Y});
    if (p.size() > 1 && std::hypot(p.front().X - p.back().X, p.front().Y - p.back().Y) <= 0.01)
        p.pop_back();
    return p.size() >= 3 ? p : TVetPointS{};
}

void TCarpenteria::DisegnaSimboloSolaio(const TVetPointS& contorno, double d)
{
    DisegnaSimboloDirezione(Baricentro(contorno), d, Livello(checkdata::GDL_liv_Sol_Sim));
}

void TCarpenteria::DisegnaSimboloDirezione(const TPointS& C, double d, const std::string& livello)
{
    const double a = d * PiGrecoSolai / 180, b = (d + 30) * PiGrecoSolai / 180, L = 100;
    const TPointS P1{static_cast<float>(C.X + L / 2 * std::cos(a)), static_cast<float>(C.Y + L / 2 * std::sin(a))};
    const TPointS P2{static_cast<float>(C.X - L / 2 * std::cos(a)), static_cast<float>(C.Y - L / 2 * std::sin(a))};
    const TPointS P3{static_cast<float>(P1.X - L / 4 * std::cos(b)), static_cast<float>(P1.Y - L / 4 * std::sin(b))};
    const TPointS P4{static_cast<float>(P2.X + L / 4 * std::cos(b)), static_cast<float>(P2.Y + L / 4 * std::sin(b))};
    const TPointS s[4] = {P3, P1, P2, P4};
    ScriviPolilinea({}, 4, s, 0, livello, 0, 2, 100.0);
}

void TCarpenteria::DisegnaAsseSolaio(const TPointS& A, const TPointS& B, double d, const std::string& etichetta)
{
    const std::string liv = Livello(checkdata::GDL_liv_Trv);
    DXFReader1.AddLineaT(A.X, A.Y, B.X, B.Y, liv);
    if (!etichetta.empty())
        ScriviTesto({}, etichetta, (A.X + B.X) / 2, (A.Y + B.Y) / 2, "CD", 12, static_cast<float>(-d), liv);
}

void TCarpenteria::DisegnaMarcaQuotaSolaio(const TVetPointS& contorno, double d, const std::string& testo)
{
    if (testo.empty())
        return;
    const TPointS C = Baricentro(contorno);
    const double a = d * PiGrecoSolai / 180, r = 100.0 / 2 + 14;
    const float qx = static_cast<float>(C.X + r * std::cos(a)), qy = static_cast<float>(C.Y + r * std::sin(a));
    const std::string liv = Livello(checkdata::GDL_LIV_QUOTE);
    ScriviCerchio({}, liv, qx, qy, 4);
    ScriviLinea({}, liv, qx - 2.8f, qy - 2.8f, qx + 2.8f, qy + 2.8f);
    ScriviLinea({}, liv, qx - 2.8f, qy + 2.8f, qx + 2.8f, qy - 2.8f);
    ScriviLinea({}, liv, qx, qy, qx + 50, qy);
    ScriviTesto({}, testo, qx + 5, qy, "LD", 10, 0, liv, "STANDARD2");
}

void TCarpenteria::DisegnaPignatte(const TVetPointS& contorno, const TPointS& P1, const TPointS& P2, double d,
                                   double C, double D, double J, double G, double K, double R, double E, double F,
                                   uint8_t Modo)
{
    if (!(J > 0)) {
        DisegnaRighePignatte(contorno, P1, d, G + K, K, R > 0 ? R : K, C, D, E, F, Modo == 2);
        return;
    }
    if (contorno.size() < 3 || contorno.size() > 1000 || !(G > 0) || K < 0)
        return;
    const double a = d * PiGrecoSolai / 180, cu = std::cos(a), su = std::sin(a);
    std::vector<std::array<double, 2>> q;
    for (const auto& p : contorno) {
        const double x = p.X - P1.X, y = p.Y - P1.Y;
        q.push_back({x * cu + y * su, -x * su + y * cu});
    }
    // The joist axis extended by 500 at both ends bounds the scan lines.
    const double l = (P2.X - P1.X) * cu + (P2.Y - P1.Y) * su;
    TPosaPignatte posa(std::move(q), std::min(0.0, l) - 500, std::max(0.0, l) + 500, C, D, J, G, K,
                       R > 0 ? R : K, E, F, Modo);
    const std::string liv = Livello(checkdata::GDL_liv_Pig);
    for (const auto& b : posa.Posa()) {
        TPointS w[4];
        for (int i = 0; i < 4; ++i)
            w[i] = {static_cast<float>(P1.X + b[static_cast<std::size_t>(i)][0] * cu -
                                       b[static_cast<std::size_t>(i)][1] * su),
                    static_cast<float>(P1.Y + b[static_cast<std::size_t>(i)][0] * su +
                                       b[static_cast<std::size_t>(i)][1] * cu)};
        ScriviPolilinea({}, 4, w, 1, liv, 0, 2, 100.0);
    }
}

void TCarpenteria::DisegnaRighePignatte(const TVetPointS& contorno, const TPointS& A, double d, double interasse,
                                        double travetto, double nervatura, double C, double D, double E, double F,
                                        bool nervature)
{
    if (!(interasse > 0) || contorno.size() < 3)
        return;
    const std::string liv = Livello(checkdata::GDL_liv_Pig);
    // The panel's own frame: u along the joists from A, v across them.
    const double a = d * PiGrecoSolai / 180, cu = std::cos(a), su = std::sin(a);
    std::vector<std::array<double, 2>> q;
    double vmin = 1e30, vmax = -1e30, umin = 1e30, umax = -1e30;
    for (const auto& p : contorno) {
        const double x = p.X - A.X, y = p.Y - A.Y;
        q.push_back({x * cu + y * su, -x * su + y * cu});
        vmin = std::min(vmin, q.back()[1]), vmax = std::max(vmax, q.back()[1]);
        umin = std::min(umin, q.back()[0]), umax = std::max(umax, q.back()[0]);
    }
    // The transverse ribs over the span between the solid bands.
    const std::vector<double> nervo =
        nervature ? CentriNervature((umin + umax) / 2, umax - umin - C - D) : std::vector<double>{};
    const double Rn = nervatura;
    auto punto = [&](double u, double v) {
        return TPointS{static_cast<float>(A.X + u * cu - v * su), static_cast<float>(A.Y + u * su + v * cu)};
    };
    // A line just inside the outline where a joist lies on its edge.
    auto estremi = [&](double v, double& u0, double& u1) {
        return EstremiRigaSolaio(q, std::clamp(v, vmin + 0.01, vmax - 0.01), u0, u1);
    };
    const double H = vmax - vmin;
    const int n = static_cast<int>(std::floor(H / interasse + 1e-6)) + 1;
    // Beyond the solid band, the semi-solid one (both from the support).
    const double Ea = std::max(C, E), Fa = std::max(D, F);
    for (int k = 0; k < n; ++k) {
        const double v = vmin + k * interasse;
        double u0 = 0, u1 = 0;
        if (!estremi(v, u0, u1) || u1 - C - D <= u0)
            continue;
        const TPointS t[2] = {punto(u0 + C, v), punto(u1 - D, v)};
        ScriviPolilinea({}, 2, t, 0, liv, 0, 2, 100.0);
        if (k + 1 >= n)
            continue;
        // The block row up to the next joist.
        const double va = v + travetto / 2, vb = v + interasse - travetto / 2;
        if (vb <= va || vb > vmax + 0.01)
            continue;
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        if (!estremi(va, a0, a1) || !estremi(vb, b0, b1))
            continue;
        const bool alterna = k % 2 == 1;
        const double r0 = std::max(a0, b0) + (alterna ? Ea : C), r1 = std::min(a1, b1) - (alterna ? Fa : D);
        if (r1 <= r0)
            continue;
        // The row in pieces between the ribs; a piece shorter than a
        // centimetre is no block.
        double da = r0;
        for (std::size_t j = 0; j <= nervo.size(); ++j) {
            const double s0 = da, s1 = j < nervo.size() ? std::min(r1, nervo[j] - Rn / 2) : r1;
            if (j < nervo.size())
                da = std::max(da, nervo[j] + Rn / 2);
            if (s1 - s0 < 1)
                continue;
            const TPointS r[4] = {punto(s0, va), punto(s1, va), punto(s1, vb), punto(s0, vb)};
            bool dentro = true;
            for (const auto& c : r)
                dentro = dentro && DentroPannelloSolaio(contorno, c.X, c.Y);
            if (dentro)
                ScriviPolilinea({}, 4, r, 1, liv, 0, 2, 100.0);
        }
    }
}

namespace {

// The rows of blocks of a cast block floor (kind 0), each one strip: the
// panel's frame has u along the joists from the axis's first point A and v
// across them. Rows of the fixed module (11 cm joists at 60, rows 49)
// are scanned outwards from the joist axis on both sides, each clipped to
// the outline, its ends cut at the bands, and crossed by the edges of the
// transverse ribs.
class TPosaFascePignatte {
public:
    struct TRisultato {
        std::vector<vantor::TpoligonoS> Strisce;
        std::vector<std::array<TPointS, 2>> Nervature;
    };

    TPosaFascePignatte(const TVetPointS& contorno, const TPointS& A, double d, double C, double D, double E,
                       double F, double R, double X)
        : A_(A), d_(d), C_(C), D_(D), E_(E), F_(F), R_(R > 0 ? R : Travetto), X_(X)
    {
        const double a = d * PiGrecoSolai / 180;
        cu_ = std::cos(a), su_ = std::sin(a);
        for (const auto& p : contorno) {
            double u = 0, v = 0;
            Telaio(p, u, v);
            umin_ = std::min(umin_, u), umax_ = std::max(umax_, u), vmin_ = std::min(vmin_, v),
            vmax_ = std::max(vmax_, v);
            sagoma_.P[sagoma_.N++] = p;
        }
        // The transverse ribs over the panel's whole length along the
        // joists: their two edges across each strip.
        nervo_ = CentriNervature((umin_ + umax_) / 2, umax_ - umin_);
    }

    TRisultato Posa()
    {
        ris_ = {};
        ScansionaFascePignatte(+1);
        ScansionaFascePignatte(-1);
        return ris_;
    }

    // The fixed module of the cast block floor.
    static constexpr double Travetto = 11, Riga = 60 - 11;

private:
    TPointS Mondo(double u, double v) const
    {
        return {static_cast<float>(A_.X + u * cu_ - v * su_), static_cast<float>(A_.Y + u * su_ + v * cu_)};
    }
    void Telaio(const TPointS& p, double& u, double& v) const
    {
        const double x = p.X - A_.X, y = p.Y - A_.Y;
        u = x * cu_ + y * su_, v = -x * su_ + y * cu_;
    }

    // One side of the axis (s = +1 to the left of it): a joist on the axis,
    // then row and joist in turn until the panel ends. Alternate rows start
    // with the first row on the left side, the second on the right.
    void ScansionaFascePignatte(int s)
    {
        const double esteso = s > 0 ? vmax_ : -vmin_;
        bool alterna = s > 0;
        for (double t = Travetto / 2; t < esteso - 0.01; t += Riga + Travetto, alterna = !alterna) {
            const double va = s * t, vb = s * (t + Riga);
            DisegnaFasciaPignatte(std::min(va, vb), std::max(va, vb), alterna);
        }
    }

    static vantor::TpoligonoS Poligono(const TVetPointS& p)
    {
        vantor::TpoligonoS r;
        for (const auto& q : p)
            r.P[r.N++] = q;
        return r;
    }

    // The row between v0 and v1: the row's rectangle (200 beyond the panel
    // at both ends) clipped to the outline, each piece cut at its two ends.
    void DisegnaFasciaPignatte(double v0, double v1, bool alterna)
    {
        namespace cp = vantor::Ucombinapoligoni;
        const vantor::TVetPoligonoS riga{Poligono(
            {Mondo(umin_ - 200, v0), Mondo(umax_ + 200, v0), Mondo(umax_ + 200, v1), Mondo(umin_ - 200, v1)})};
        vantor::TVetPoligonoS pezzi;
        std::vector<cp::TVetEtichette> et;
        try {
            if (cp::CombinaPoligoni(riga, {sagoma_}, cp::OpIntersezione, pezzi, et, 1) != 0)
                return;
        } catch (const vantor::EMovra&) {
            // A row the clipping fails on has no piece.
            return;
        }
        for (const auto& pezzo : pezzi) {
            // The piece's corners at its two ends: on its two long sides
            // (the extreme v of the piece), the least and the greatest u.
            double pv0 = 1e30, pv1 = -1e30;
            for (int k = 0; k < pezzo.N; ++k) {
                double u = 0, v = 0;
                Telaio(pezzo.P[k], u, v);
                pv0 = std::min(pv0, v), pv1 = std::max(pv1, v);
            }
            TPointS a0{}, a1{}, c0{}, c1{};
            double ua0 = 1e30, ua1 = 1e30, uc0 = -1e30, uc1 = -1e30;
            for (int k = 0; k < pezzo.N; ++k) {
                double u = 0, v = 0;
                Telaio(pezzo.P[k], u, v);
                if (std::abs(v - pv0) < 0.01) {
                    if (u < ua0)
                        ua0 = u, a0 = pezzo.P[k];
                    if (u > uc0)
                        uc0 = u, c0 = pezzo.P[k];
                }
                if (std::abs(v - pv1) < 0.01) {
                    if (u < ua1)
                        ua1 = u, a1 = pezzo.P[k];
                    if (u > uc1)
                        uc1 = u, c1 = pezzo.P[k];
                }
            }
            // The semi-solid bands: on alternate rows; with the ribs widened
            // in them, on every row.
            const bool semipiena = alterna || X_ > 0;
            const double b1 = semipiena ? std::max(C_, E_) : C_, b2 = semipiena ? std::max(D_, F_) : D_;
            vantor::TVetPoligonoS striscia{pezzo};
            const double wp1 = std::hypot(a1.X - a0.X, a1.Y - a0.Y), wp2 = std::hypot(c1.X - c0.X, c1.Y - c0.Y);
            for (const auto& banda : {PoligonoTaglioFascia(a0, a1, C_, b1, wp1, X_, d_),
                                      PoligonoTaglioFascia(c0, c1, D_, b2, wp2, X_, d_)}) {
                if (striscia.empty())
                    break;
                if (banda.size() < 3)
                    continue;
                vantor::TVetPoligonoS resto;
                std::vector<cp::TVetEtichette> e2;
                try {
                    if (cp::CombinaPoligoni({striscia[0]}, {Poligono(banda)}, cp::OpDifferenza, resto, e2, 1) != 0)
                        resto.clear();
                } catch (const vantor::EMovra&) {
                    // The strip as far as it was cut.
                    break;
                }
                striscia = resto;
            }
            if (striscia.empty() || striscia[0].N < 3)
                continue;
            ris_.Strisce.push_back(striscia[0]);
            DisegnaNervatureFascia(striscia[0]);
        }
    }

    // The two edges of every transverse rib across the strip `f`.
    void DisegnaNervatureFascia(const vantor::TpoligonoS& f)
    {
        for (const double c : nervo_)
            for (const double u : {c - R_ / 2, c + R_ / 2}) {
                double v0 = 1e30, v1 = -1e30;
                for (int k = 0; k < f.N; ++k) {
                    double ua = 0, va = 0, ub = 0, vb = 0;
                    Telaio(f.P[k], ua, va), Telaio(f.P[(k + 1) % f.N], ub, vb);
                    if ((ua - u) * (ub - u) > 0 || ua == ub)
                        continue;
                    const double v = va + (vb - va) * (u - ua) / (ub - ua);
                    v0 = std::min(v0, v), v1 = std::max(v1, v);
                }
                if (v1 - v0 > 0.01)
                    ris_.Nervature.push_back({Mondo(u, v0), Mondo(u, v1)});
            }
    }

    TPointS A_;
    double d_, C_, D_, E_, F_, R_, X_;
    double cu_ = 1, su_ = 0;
    double umin_ = 1e30, umax_ = -1e30, vmin_ = 1e30, vmax_ = -1e30;
    vantor::TpoligonoS sagoma_;
    std::vector<double> nervo_;
    TRisultato ris_;
};

} // namespace

TVetPointS PoligonoTaglioFascia(const TPointS& L, const TPointS& M, double a, double b, double Wp, double X, double d)
{
    const double lx = M.X - L.X, ly = M.Y - L.Y, l = std::hypot(lx, ly);
    if (!(l > 0))
        return {};
    const double ang = d * PiGrecoSolai / 180;
    // u along the joists, e from L to M, n the normal of L-M on u's side.
    const double ux = std::cos(ang), uy = std::sin(ang), ex = lx / l, ey = ly / l;
    double nx = -ey, ny = ex;
    if (nx * ux + ny * uy < 0)
        nx = -nx, ny = -ny;
    auto P = [](double x, double y) { return TPointS{static_cast<float>(x), static_cast<float>(y)}; };
    // The band overhangs the strip's sides by 1, so that no sliver of the
    // strip is left along them.
    const double Lx = L.X - ex, Ly = L.Y - ey, Mx = M.X + ex, My = M.Y + ey;
    const double un = ux * nx + uy * ny;
    if (X > 0 && Wp > X && std::abs(a - b) > 1e-6 && un > 1e-6) {
        // Within X/2 of each long side the band reaches b, in the middle
        // only a (measured square to L-M).
        const double h = X / 2, t = a / un;
        const double sx = L.X + ex * h, sy = L.Y + ey * h, rx = M.X - ex * h, ry = M.Y - ey * h;
        return {P(Lx + b * ux, Ly + b * uy),   P(Lx - b * ux, Ly - b * uy),   P(sx - b * ux, sy - b * uy),
                P(sx - t * ux, sy - t * uy),   P(rx - t * ux, ry - t * uy),   P(rx - b * ux, ry - b * uy),
                P(Mx - b * ux, My - b * uy),   P(Mx + b * ux, My + b * uy),   P(rx + b * ux, ry + b * uy),
                P(rx + t * ux, ry + t * uy),   P(sx + t * ux, sy + t * uy),   P(sx + b * ux, sy + b * uy)};
    }
    return {P(Lx + b * ux, Ly + b * uy), P(Lx - b * ux, Ly - b * uy), P(Mx - b * ux, My - b * uy),
            P(Mx + b * ux, My + b * uy)};
}

void TCarpenteria::DisegnaFascePignatte(const TVetPointS& contorno, const TPointS& A, double d, double C, double D,
                                        double E, double F, double R, double X)
{
    if (contorno.size() < 3 || contorno.size() > 1000)
        return;
    const std::string liv = Livello(checkdata::GDL_liv_Pig);
    TPosaFascePignatte posa(contorno, A, d, C, D, E, F, R, X);
    const auto r = posa.Posa();
    // The strips, then the rib edges across them.
    for (const auto& s : r.Strisce)
        ScriviPolilinea({}, s.N, std::span<const TPointS>(&s.P[0], static_cast<std::size_t>(s.N)), 1, liv, 0, 2,
                        100.0);
    for (const auto& l : r.Nervature)
        ScriviLinea({}, liv, l[0].X, l[0].Y, l[1].X, l[1].Y);
}

bool SolaioSenzaPignatte(uint8_t genere)
{
    return genere == 2 || (genere >= 5 && genere <= 8) || genere == 10 || genere == 11 || genere == 13;
}

void TCarpenteria::DisegnaOrdituraSolaio(const nubrel::TTipoSolaio* tipo, uint8_t genere,
                                         const TVetPointS& contorno, const TPointS& A, const TPointS& B, double d,
                                         const std::string& etichetta, const std::string& quota, bool asse,
                                         bool simbolo, const std::string& livelloSimbolo,
                                         const std::string& livelloTravetti)
{
    if (simbolo)
        DisegnaSimboloDirezione(Baricentro(contorno), d, livelloSimbolo);
    DisegnaMarcaQuotaSolaio(contorno, d, quota);
    if (genere == 10 || genere == 13) {
        // The joist section in mm, as the section's label gives it.
        const long w = tipo ? std::lround(tipo->Solaio.LarghezzaTravetto * 10.0) : 0;
        const long h = tipo ? std::lround(tipo->Disegno.AltezzaTravettoLegno * 10.0) : 0;
        const double passo = tipo ? std::round(tipo->Solaio.PassoTravetti()) : 0;
        if (w <= 0 || h <= 0 || !(passo > 0) || w > 100000 || h > 100000) {
            const TPointS g = Baricentro(contorno);
            ScriviTesto({}, etichetta + ": " + TestoTravettiLegnoNonDisegnati, g.X, g.Y - 20, "CC", 8, 0,
                        livelloSimbolo);
        } else {
            DisegnaTravettiLegno(contorno, A, d, passo, static_cast<int>(w), static_cast<int>(h), livelloTravetti);
        }
    }
    if (asse)
        DisegnaAsseSolaio(A, B, d, etichetta);
}

int TCarpenteria::DisegnaTravettiLegno(const TVetPointS& contorno, const TPointS& P1, double d, double passo, int w,
                                       int h, const std::string& livello)
{
    if (contorno.size() < 3 || !(passo > 0) || w <= 0)
        return 0;
    const double a = d * PiGrecoSolai / 180, cu = std::cos(a), su = std::sin(a);
    std::vector<std::array<double, 2>> q;
    for (const auto& p : contorno) {
        const double x = p.X - P1.X, y = p.Y - P1.Y;
        q.push_back({x * cu + y * su, -x * su + y * cu});
    }
    auto mondo = [&](double u, double v) {
        return TPointS{static_cast<float>(P1.X + u * cu - v * su), static_cast<float>(P1.Y + u * su + v * cu)};
    };
    const double mezzo = w / 20.0;
    std::vector<std::array<double, 2>> punti;
    std::vector<std::array<std::size_t, 2>> coppie;
    Set_TS(q, passo, std::round(mezzo), punti, coppie);
    const std::string sezione = "L" + std::to_string(w / 10) + "x" + std::to_string(h / 10);
    for (const auto& [i0, i1] : coppie) {
        const auto& a0 = punti[i0];
        const auto& a1 = punti[i1];
        for (const double o : {-mezzo, mezzo}) {
            const TPointS e0 = mondo(a0[0], a0[1] + o), e1 = mondo(a1[0], a1[1] + o);
            DXFReader1.AddLinea(e0.X, e0.Y, e1.X, e1.Y, livello, 0.0f, -1, 2, 1.0f);
        }
        const TPointS m = mondo((a0[0] + a1[0]) / 2, (a0[1] + a1[1]) / 2 + mezzo);
        DXFReader1.AddTesto(m.X, m.Y, sezione, "CD", 12, static_cast<float>(d), livello);
        // The strip's axis runs along a joist where the pitch falls on it:
        // its name at the axis's middle would sit on the section; the
        // section slides along its joist, as a member's label does.
        const TPointS q0 = mondo(a0[0], a0[1]), q1 = mondo(a1[0], a1[1]);
        EtichetteAste.push_back({sezione, livello, {m.X, m.Y}, q0.X, q0.Y, q1.X, q1.Y, 12});
    }
    return static_cast<int>(coppie.size());
}

namespace {

// The stretch (t0, t1) of the segment P + t (Q - P), 0 <= t <= 1, inside
// the convex polygon `k` (either turn); false where it stays outside.
bool TrattoDentroConvesso(const TVetPointS& k, const vantor::TPointD& P, const vantor::TPointD& Q, double& t0,
                          double& t1)
{
    t0 = 0, t1 = 1;
    double area = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const auto& a = k[i];
        const auto& b = k[(i + 1) % k.size()];
        area += double(a.X) * b.Y - double(b.X) * a.Y;
    }
    const double verso = area >= 0 ? 1 : -1;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const auto& a = k[i];
        const auto& b = k[(i + 1) % k.size()];
        // Inside: to the left of each edge of a counter-clockwise polygon.
        const double ex = double(b.X) - a.X, ey = double(b.Y) - a.Y;
        const double f0 = verso * (ex * (P.Y - a.Y) - ey * (P.X - a.X));
        const double df = verso * (ex * (Q.Y - P.Y) - ey * (Q.X - P.X));
        if (std::abs(df) < 1e-12) {
            if (f0 <= 0)
                return false;
            continue;
        }
        const double t = -f0 / df;
        if (df > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t1 - t0 <= 1e-9)
            return false;
    }
    return true;
}

} // namespace

void TCarpenteria::TogliRiempimentoDallePareti(std::size_t primo)
{
    auto& ent = DXFReader1.Disegno().entita;
    if (ImprontePareti.empty() || primo >= ent.size())
        return;
    const std::string livelli[2] = {Livello(checkdata::GDL_liv_Pig), Livello(checkdata::GDL_liv_Sol_Tra_Leg)};
    std::vector<vantor::DxfEntita> tenute(ent.begin(), ent.begin() + static_cast<std::ptrdiff_t>(primo));
    for (std::size_t i = primo; i < ent.size(); ++i) {
        const auto& e = ent[i];
        const bool riempimento = e.layer == livelli[0] || e.layer == livelli[1];
        const bool linea = (e.tipo == vantor::DxfTipo::Linea || (e.tipo == vantor::DxfTipo::Polilinea && !e.chiusa)) &&
                           e.punti.size() == 2;
        const bool blocco = e.tipo == vantor::DxfTipo::Polilinea && e.chiusa && e.punti.size() >= 3;
        if (!riempimento || !(linea || blocco)) {
            tenute.push_back(e);
            continue;
        }
        if (linea) {
            // The stretches over the walls taken out, the rest kept.
            std::vector<std::pair<double, double>> via;
            for (const auto& k : ImprontePareti) {
                double t0 = 0, t1 = 0;
                if (k.size() >= 3 && TrattoDentroConvesso(k, e.punti[0], e.punti[1], t0, t1))
                    via.push_back({t0, t1});
            }
            std::sort(via.begin(), via.end());
            double t = 0;
            auto pezzo = [&](double a, double b) {
                if (b - a <= 1e-6)
                    return;
                auto q = e;
                const auto &P = e.punti[0], &Q = e.punti[1];
                q.punti = {{P.X + a * (Q.X - P.X), P.Y + a * (Q.Y - P.Y)}, {P.X + b * (Q.X - P.X), P.Y + b * (Q.Y - P.Y)}};
                tenute.push_back(std::move(q));
            };
            for (const auto& [a, b] : via) {
                pezzo(t, a);
                t = std::max(t, b);
            }
            pezzo(t, 1);
            continue;
        }
        // A block: what of it lies off the walls it meets.
        vantor::TpoligonoS p;
        TVetPointS v;
        for (const auto& q : e.punti) {
            v.push_back({static_cast<float>(q.X), static_cast<float>(q.Y)});
            p.P[static_cast<long long>(p.N++)] = v.back();
        }
        vantor::TVetPoligonoS togliere;
        for (const auto& k : ImprontePareti) {
            if (k.size() < 3)
                continue;
            bool incontra = false;
            for (std::size_t j = 0; j < e.punti.size() && !incontra; ++j) {
                double t0 = 0, t1 = 0;
                incontra = TrattoDentroConvesso(k, e.punti[j], e.punti[(j + 1) % e.punti.size()], t0, t1);
            }
            // A wall wholly inside the block meets none of its edges.
            incontra = incontra || DentroPannelloSolaio(v, k[0].X, k[0].Y);
            if (!incontra)
                continue;
            vantor::TpoligonoS w;
            for (const auto& q : k)
                w.P[static_cast<long long>(w.N++)] = q;
            togliere.push_back(w);
        }
        if (togliere.empty()) {
            tenute.push_back(e);
            continue;
        }
        vantor::TVetPoligonoS resto;
        if (vantor::Ucombinapoligoni::CombinaPoligoniNew(p, togliere, resto) != 0)
            continue; // the block lies wholly on walls
        bool foro = false;
        for (const auto& r : resto) {
            double area = 0;
            for (int k = 0; k < r.N; ++k) {
                const auto& a = r.P[k];
                const auto& b = r.P[(k + 1) % r.N];
                area += double(a.X) * b.Y - double(b.X) * a.Y;
            }
            foro = foro || area <= 0;
        }
        if (foro)
            continue; // a wall inside the block: the block goes
        for (const auto& r : resto) {
            if (r.N < 3)
                continue;
            auto q = e;
            q.punti.clear();
            for (int k = 0; k < r.N; ++k)
                q.punti.push_back({r.P[k].X, r.P[k].Y});
            tenute.push_back(std::move(q));
        }
    }
    ent = std::move(tenute);
}

void TCarpenteria::DisegnaSolaiSolette()
{
    const auto& tipi = InputMovra.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    const std::string livSim = Livello(checkdata::GDL_liv_Sol_Sim);
    if (!StrisceSolaiLette) {
        // No strip checks in the project: the floors of the storey are
        // still part of the formwork, drawn from the model's slabs as
        // outlines with the reason; the user is told why they are empty.
        int n = 0;
        for (int k = 1; k <= InputMovra.SolaiMaglie.numElementi(PianoCorrente); ++k) {
            const TVetPointS contorno = ContornoPannelloSolaio(k);
            if (contorno.empty())
                continue;
            ++n;
            ScriviPolilinea({}, static_cast<int>(contorno.size()), contorno, 1, livSim, 0, 2, 100.0);
            const TPointS g = Baricentro(contorno);
            // Two short lines, so that the note stays inside a panel.
            ScriviTesto({}, "Solaio " + std::to_string(k), g.X, g.Y + 8, "CC", 12, 0, livSim);
            ScriviTesto({}, TestoSolaiSenzaVerifiche, g.X, g.Y - 8, "CC", 10, 0, livSim);
        }
        if (n > 0)
            Avvisi.push_back("Mancano le verifiche dei solai (file \".SolaiTC\"): " + std::to_string(n) +
                             (n == 1 ? " solaio del piano è disegnato" : " solai del piano sono disegnati") +
                             " come contorno, senza riempimenti né schemi di armatura.");
        return;
    }
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    for (int t = 0; t <= NumTraCon; ++t) {
        const auto& s = TrCont[static_cast<std::size_t>(t)];
        const int n = s.numAppoggi;
        if (n > checkdata::TSolaiTraveContinua::MaxAste)
            throw vantor::ERangeError("appoggi della striscia STC" + std::to_string(s.NumSchema));
        if (n < 1)
            continue;
        const TPointS A1{s.appoggi[1].X, s.appoggi[1].Y}, An{s.appoggi[n].X, s.appoggi[n].Y};
        // The cantilevers: the side of their support's load away from the
        // span (with one support, each takes a side of its own).
        TVetPointS sbalzo[3];
        if (n > 1) {
            const TPointS A2{s.appoggi[2].X, s.appoggi[2].Y}, Ap{s.appoggi[n - 1].X, s.appoggi[n - 1].Y};
            if (s.sbalzi[1].Esiste)
                sbalzo[1] = PoligonoSbalzoCarico(s.appoggi[1].NumElemento, A2);
            if (s.sbalzi[2].Esiste)
                sbalzo[2] = PoligonoSbalzoCarico(s.appoggi[n].NumElemento, Ap);
        } else {
            int lato = 2;
            for (int k : {2, 1})
                if (s.sbalzi[k].Esiste)
                    for (; lato <= 3 && sbalzo[k].empty(); ++lato)
                        sbalzo[k] = PoligonoLatoCarico(s.appoggi[1].NumElemento, lato);
        }
        // The cantilever's free end: the middle of its outer edge.
        auto punta = [](const TVetPointS& p) {
            return TPointS{(p[2].X + p[3].X) / 2, (p[2].Y + p[3].Y) / 2};
        };
        double d = 0;
        if (n > 1)
            d = 360.0 - vantor::Matematica::Rotaz(A1, TPointS{s.appoggi[2].X, s.appoggi[2].Y});
        else if (!sbalzo[2].empty())
            d = 360.0 - vantor::Matematica::Rotaz(A1, punta(sbalzo[2]));
        else if (!sbalzo[1].empty())
            d = 360.0 - vantor::Matematica::Rotaz(punta(sbalzo[1]), A1);
        else
            continue;
        const std::string etichetta = "STC" + std::to_string(s.NumSchema);
        const bool ok = s.EsitoVerifica == checkdata::EV_OK;
        const nubrel::TTipoSolaio* tipoSol =
            s.NumMaterSolaio >= 1 && s.NumMaterSolaio <= tipi.size() ? &tipi[s.NumMaterSolaio - 1u] : nullptr;
        const nubrel::TSolaio* tipo = tipoSol ? &tipoSol->Solaio : nullptr;
        if (ok)
            s.get_Risultati_Stc(*blocco);
        const int primo = s.sbalzi[1].Esiste ? 1 : 0;
        // One panel: its outline, its joist axis A-B, the span number (0 a
        // cantilever) and its check entry.
        auto pannello = [&](const TVetPointS& contorno, const TPointS& A, const TPointS& B, int campata, int voce) {
            if (contorno.empty())
                return;
            // A wall standing inside the panel (a core's) is no floor.
            struct TTogli {
                TCarpenteria& c;
                std::size_t primo;
                ~TTogli() { c.TogliRiempimentoDallePareti(primo); }
            } togli{*this, DXFReader1.Disegno().entita.size()};
            if (!ok) {
                ScriviPolilinea({}, static_cast<int>(contorno.size()), contorno, 1, livSim, 0, 2, 100.0);
                const TPointS g = Baricentro(contorno);
                ScriviTesto({}, etichetta + ": " + TestoEsitoStriscia(s.EsitoVerifica), g.X, g.Y, "CC", 12, 0,
                            livSim);
                return;
            }
            const uint8_t genere = tipo ? tipo->Tipo : 0;
            const bool simbolo = genere == 3 || CarpentOpz.Opz.Sol_Simbolo;
            if (simbolo)
                DisegnaSimboloSolaio(contorno, d);
            if (voce > checkdata::NumDatiVerSolaio)
                throw vantor::ERangeError("voce di verifica " + std::to_string(voce) + " della striscia " + etichetta);
            checkdata::TDatiVerSolaio dati;
            std::memcpy(dati.data(),
                        blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(voce - 1),
                        checkdata::TDatiVerSolaio::Dimensione);
            const auto e = checkdata::LeggiVoceVerSolaio(dati);
            const bool asse = !CarpentOpz.Opz.Sol_Soloferri;
            // Joist-and-block floors: the type's joist spacing and width;
            // the cast block floor of kind 0 its rows of its fixed module.
            if (tipo && (genere == 1 || genere == 4 || genere == 12 || genere == 0)) {
                if (CarpentOpz.Opz.Sol_Pig && genere == 0)
                    DisegnaFascePignatte(contorno, A, d, e.dfp_Sx, e.dfp_Dx, e.dfsp_Sx, e.dfsp_Dx,
                                         tipoSol->Disegno.LarghezzaNervTrasversale,
                                         tipoSol->Disegno.AllargamentoFasceSemipiene);
                else if (CarpentOpz.Opz.Sol_Pig)
                    DisegnaPignatte(contorno, A, B, d, e.dfp_Sx, e.dfp_Dx, tipoSol->Disegno.LunghezzaPignatta,
                                    tipo->Interasse - tipo->LarghezzaTravetto, tipo->LarghezzaTravetto,
                                    tipoSol->Disegno.LarghezzaNervTrasversale, e.dfsp_Sx, e.dfsp_Dx, 2);
                if (asse)
                    DisegnaAsseSolaio(A, B, d, etichetta);
            } else if (SolaioSenzaPignatte(genere)) {
                std::string quota;
                if (campata > 0) {
                    // The mean of the span's two supports' levels when they differ.
                    const double q1 = s.appoggi[campata].Z, q2 = s.appoggi[campata + 1].Z;
                    quota = q1 != q2 ? "Qm=" + std::to_string(std::lround((q1 + q2) / 2))
                                     : "Q=" + std::to_string(std::lround(q1));
                }
                DisegnaOrdituraSolaio(tipoSol, genere, contorno, A, B, d, etichetta, quota, asse, !simbolo, livSim,
                                      Livello(checkdata::GDL_liv_Sol_Tra_Leg));
            }
        };
        if (!sbalzo[1].empty())
            pannello(sbalzo[1], punta(sbalzo[1]), A1, 0, 1);
        for (int i = 1; i < n; ++i)
            pannello(ContornoPannelloSolaio(s.appoggi[i].Filo), {s.appoggi[i].X, s.appoggi[i].Y},
                     {s.appoggi[i + 1].X, s.appoggi[i + 1].Y}, i, i + primo);
        if (!sbalzo[2].empty())
            pannello(sbalzo[2], An, punta(sbalzo[2]), 0, n + primo);
    }
    // A slab of the storey that no strip of the floor checks spans has no
    // designed bars: its outline and the reason, and the user told.
    std::vector<bool> coperto(static_cast<std::size_t>(InputMovra.SolaiMaglie.numElementi(PianoCorrente) + 1), false);
    for (int t = 0; t <= NumTraCon; ++t) {
        const auto& s = TrCont[static_cast<std::size_t>(t)];
        for (int i = 1; i < std::min(s.numAppoggi, checkdata::TSolaiTraveContinua::MaxAste + 1); ++i)
            if (s.appoggi[i].Filo >= 1 && static_cast<std::size_t>(s.appoggi[i].Filo) < coperto.size())
                coperto[static_cast<std::size_t>(s.appoggi[i].Filo)] = true;
    }
    int scoperti = 0;
    for (std::size_t k = 1; k < coperto.size(); ++k) {
        if (coperto[k])
            continue;
        const TVetPointS contorno = ContornoPannelloSolaio(static_cast<int>(k));
        if (contorno.empty())
            continue;
        ++scoperti;
        ScriviPolilinea({}, static_cast<int>(contorno.size()), contorno, 1, livSim, 0, 2, 100.0);
        const TPointS g = Baricentro(contorno);
        ScriviTesto({}, "Solaio " + std::to_string(k), g.X, g.Y + 8, "CC", 12, 0, livSim);
        ScriviTesto({}, TestoSolaioSenzaStriscia, g.X, g.Y - 8, "CC", 10, 0, livSim);
    }
    if (scoperti > 0)
        Avvisi.push_back(std::to_string(scoperti) +
                         (scoperti == 1 ? " solaio del piano non è compreso" : " solai del piano non sono compresi") +
                         " in alcuna striscia delle verifiche dei solai: " +
                         (scoperti == 1 ? "è disegnato" : "sono disegnati") +
                         " come contorno, senza riempimenti né schemi di armatura.");
}

} // namespace drawings::carpenterie
