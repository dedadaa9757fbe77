#include "checks/results/UDominioRinforzoFRP.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UCampiDeformazione.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/existing/URotazioniCordaRinforzate.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

bool FrpConDeformazioneIniziale(const TRinforzoFrpDominioCA& r)
{
    return std::isfinite(r.M0) && r.M0 != 0 && std::isfinite(r.Ec) && r.Ec > 0 && !r.Frp.empty();
}

// One half of the curve: the sweep of the neutral axis for a moment of
// sign `segno`, M turned to daN·m.
std::vector<TPuntoDominioCA> MetaDominioFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                              const TRinforzoFrpDominioCA& r, double segno)
{
    quarnet::TArrayP punti;
    // The moment at bonding strains the substrate on its own half only
    // (the routine counts it where M0 and the half agree in sign); without
    // the concrete's modulus there is no service section to find ε0 on.
    const bool iniziale = FrpConDeformazioneIniziale(r);
    const int esito = DominioResistenzaSezioneCA(iniziale, true, r.Frp, iniziale ? r.M0 : 0.0, 0.0, segno, m.fcd,
                                                 m.eps_c2, m.eps_cu, 1.0, iniziale ? r.Ec : 0.0, m.fyd, m.eps_ud, m.k,
                                                 m.Es, r.ffd, r.EpsFd, 1.0, false, sez, punti);
    if (esito != quarnet::EsitoSezioneOk)
        throw vantor::EMovra(std::string("Dominio della sezione rinforzata con FRP non disponibile: ") +
                             quarnet::TestoEsitoSezione(esito));
    std::vector<TPuntoDominioCA> v;
    v.reserve(punti.size());
    for (const auto& p : punti)
        v.push_back({p.N, p.M / 100.0, p.Campo});
    return v;
}

// M of a half at N, linear between its points in order of N; none outside.
std::optional<std::pair<double, uint8_t>> MomentoMetaFrpCA(const std::vector<TPuntoDominioCA>& v, double N)
{
    if (v.empty() || N < v.front().X || N > v.back().X)
        return std::nullopt;
    const auto it = std::lower_bound(v.begin(), v.end(), N,
                                     [](const TPuntoDominioCA& p, double n) { return p.X < n; });
    if (it == v.begin())
        return std::pair{it->Y, it->Campo};
    const auto& a = *(it - 1);
    const auto& b = *it;
    const double t = b.X > a.X ? (N - a.X) / (b.X - a.X) : 1.0;
    return std::pair{a.Y + t * (b.Y - a.Y), t < 0.5 ? a.Campo : b.Campo};
}

// The strengthened half: where the strip debonds before the section gives
// what it gives bare (a debonding strain below the bars' yield), the bare
// section still carries its own resistance, as the check takes the larger
// of the two ratios; so the outer of the two halves at every N.
std::vector<TPuntoDominioCA> InviluppoMetaFrpCA(std::vector<TPuntoDominioCA> frp, std::vector<TPuntoDominioCA> nudo,
                                                double segno)
{
    const auto perN = [](const TPuntoDominioCA& a, const TPuntoDominioCA& b) { return a.X < b.X; };
    std::stable_sort(frp.begin(), frp.end(), perN);
    std::stable_sort(nudo.begin(), nudo.end(), perN);
    std::vector<double> ns;
    for (const auto* h : {&frp, &nudo})
        for (const auto& p : *h)
            ns.push_back(p.X);
    std::sort(ns.begin(), ns.end());
    ns.erase(std::unique(ns.begin(), ns.end()), ns.end());
    std::vector<TPuntoDominioCA> out;
    out.reserve(ns.size());
    for (double N : ns) {
        const auto a = MomentoMetaFrpCA(frp, N), b = MomentoMetaFrpCA(nudo, N);
        if (a && (!b || segno * a->first >= segno * b->first))
            out.push_back({N, a->first, a->second});
        else if (b)
            out.push_back({N, b->first, b->second});
    }
    return out;
}

// The sweep lays one point per millimetre of neutral axis: thin them where
// they crowd, keeping the ends and the first point of every field.
std::vector<TPuntoDominioCA> DiradaDominioFrpCA(const std::vector<TPuntoDominioCA>& v, double scalaN, double scalaM,
                                                int punti)
{
    if (v.size() <= 2)
        return v;
    const double passo = 1.0 / std::max(punti, 10);
    std::vector<TPuntoDominioCA> out{v.front()};
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        const auto& u = out.back();
        const double d = std::hypot((v[i].X - u.X) / scalaN, (v[i].Y - u.Y) / scalaM);
        if (d >= passo || v[i].Campo != v[i - 1].Campo)
            out.push_back(v[i]);
    }
    out.push_back(v.back());
    return out;
}

// The section as fibres about its concrete centroid for the biaxial
// slice: concrete cells, bars, strips with the strain their face had at
// bonding.
struct TFibraFetteFrpCA {
    double X = 0, Y = 0, A = 0, Eps0 = 0;
};
struct TSezioneFetteFrpCA {
    std::vector<TFibraFetteFrpCA> Cls, Barre, Frp;
    std::vector<std::pair<double, double>> Vertici; // concrete outline, about the centroid
};

bool DentroPoligonoFetteFrpCA(const quarnet::TPoligonoSezione& p, double x, double y)
{
    bool dentro = false;
    const std::size_t n = p.Vertici.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p.Vertici[i].X, yi = p.Vertici[i].Y, xj = p.Vertici[j].X, yj = p.Vertici[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

TSezioneFetteFrpCA FibreFetteFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                   const TRinforzoFrpDominioCA& r)
{
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (const auto& p : sez.Poligoni)
        for (const auto& v : p.Vertici)
            xMin = std::min<double>(xMin, v.X), xMax = std::max<double>(xMax, v.X),
            yMin = std::min<double>(yMin, v.Y), yMax = std::max<double>(yMax, v.Y);
    if (!(xMin < xMax) || !(yMin < yMax))
        throw vantor::EMovra("Sezione senza contorno: dominio Mx-My della sezione rinforzata non disponibile");
    // 160 cells on the longer side: the resultants within a few tenths of
    // a per cent of the exact integral.
    const double lato = std::max(xMax - xMin, yMax - yMin) / 160.0;
    const int nx = std::max(1, static_cast<int>(std::ceil((xMax - xMin) / lato)));
    const int ny = std::max(1, static_cast<int>(std::ceil((yMax - yMin) / lato)));
    const double dx = (xMax - xMin) / nx, dy = (yMax - yMin) / ny;
    TSezioneFetteFrpCA f;
    double A = 0, Sx = 0, Sy = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const double x = xMin + (i + 0.5) * dx, y = yMin + (j + 0.5) * dy;
            bool dentro = false;
            for (const auto& p : sez.Poligoni)
                dentro = dentro || DentroPoligonoFetteFrpCA(p, x, y);
            if (!dentro)
                continue;
            f.Cls.push_back({x, y, dx * dy, 0});
            A += dx * dy, Sx += dx * dy * x, Sy += dx * dy * y;
        }
    if (!(A > 0))
        throw vantor::EMovra("Sezione senza calcestruzzo: dominio Mx-My della sezione rinforzata non disponibile");
    const double xG = Sx / A, yG = Sy / A;
    for (auto& c : f.Cls)
        c.X -= xG, c.Y -= yG;
    for (const auto& p : sez.Poligoni)
        for (const auto& v : p.Vertici)
            f.Vertici.push_back({v.X - xG, v.Y - yG});
    for (const auto& b : sez.Ferri) {
        const double d = b.Diam / 20.0;
        f.Barre.push_back({b.X - xG, b.Y - yG, std::numbers::pi * d * d, 0});
    }
    // The bonding moment stretches the face of positive y when positive
    // (the curve's sign): its strips start at ε0, the others at nothing.
    const double eps0 = r.M0 != 0 ? DeformazioneInizialeRinforzoFrpCA(sez, m, r, r.M0 > 0 ? 1.0 : -1.0) : 0.0;
    for (const auto& q : r.Frp) {
        const double y = q.Y - yG;
        const bool tesa = (r.M0 > 0 && y > 0) || (r.M0 < 0 && y < 0);
        f.Frp.push_back({q.X - xG, y, q.Area, tesa ? eps0 : 0.0});
    }
    return f;
}

struct TPianoFetteFrpCA {
    double N = 0, Mx = 0, My = 0;
    uint8_t Campo = 0;
};

// The ultimate plane with the neutral axis `x` deep below the most
// compressed fibre along `dir` (compressed side), its resultants; false
// when nothing bounds the plane (no tensile part, nothing compressed).
bool PianoFetteFrpCA(const TSezioneFetteFrpCA& f, const quarnet::TMaterialiSLU& m, const TRinforzoFrpDominioCA& r,
                     double cx, double cy, double x, TPianoFetteFrpCA& out)
{
    double vMax = -1e300, vMin = 1e300;
    for (const auto& [X, Y] : f.Vertici) {
        const double v = X * cx + Y * cy;
        vMax = std::max(vMax, v), vMin = std::min(vMin, v);
    }
    const double h = vMax - vMin;
    const auto z = [&](double X, double Y) { return vMax - (X * cx + Y * cy); };
    const double xC = h * (m.eps_cu - m.eps_c2) / m.eps_cu;
    double k = 1e300;
    uint8_t campo = 2;
    if (x > 0 && m.eps_cu / x < k)
        k = m.eps_cu / x, campo = 4;
    if (x > h && x > xC && m.eps_c2 / (x - xC) < k)
        k = m.eps_c2 / (x - xC), campo = 6;
    for (const auto& b : f.Barre) {
        const double zb = z(b.X, b.Y);
        if (zb > x && m.eps_ud / (zb - x) < k)
            k = m.eps_ud / (zb - x), campo = x < 0 ? 1 : 2;
    }
    for (const auto& q : f.Frp) {
        const double zq = z(q.X, q.Y);
        if (zq > x && (r.EpsFd + q.Eps0) / (zq - x) < k)
            k = (r.EpsFd + q.Eps0) / (zq - x), campo = x < 0 ? 1 : 2;
    }
    if (!(k < 1e299))
        return false;
    const double nEsp = m.n > 0 ? m.n : quarnet::EsponenteParabolaCLS(m.eps_c2);
    const double eyd = m.fyd / m.Es;
    out = {};
    out.Campo = campo;
    double Sx = 0, Sy = 0;
    for (const auto& c : f.Cls) {
        const double e = k * (x - z(c.X, c.Y));
        if (!(e > 0))
            continue;
        const double s = e < m.eps_c2 ? m.fcd * (1 - std::pow(1 - e / m.eps_c2, nEsp)) : m.fcd;
        out.N += s * c.A, Sx += s * c.A * c.Y, Sy += s * c.A * c.X;
    }
    for (const auto& b : f.Barre) {
        const double e = k * (x - z(b.X, b.Y)), a = std::fabs(e);
        double s = a <= eyd ? m.Es * a : m.fyd * (1 + (m.k - 1) * (a - eyd) / (m.eps_ud - eyd));
        s = e < 0 ? -s : s;
        out.N += s * b.A, Sx += s * b.A * b.Y, Sy += s * b.A * b.X;
    }
    // A strip carries its stretch beyond the one at bonding, never compression.
    const double Ef = r.ffd / r.EpsFd;
    for (const auto& q : f.Frp) {
        const double ef = -k * (x - z(q.X, q.Y)) - q.Eps0;
        if (!(ef > 0))
            continue;
        const double s = -Ef * std::min(ef, r.EpsFd);
        out.N += s * q.A, Sx += s * q.A * q.Y, Sy += s * q.A * q.X;
    }
    // The section engine's signs: a positive moment compresses the fibres
    // of negative ordinate.
    out.Mx = -Sx, out.My = -Sy;
    return true;
}

} // namespace

std::vector<TPuntoDominioCA> DominioMxMyRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                                      const TRinforzoFrpDominioCA& r, double N, int nPunti)
{
    if (!r.Frp.empty() && (!(r.ffd > 0) || !(r.EpsFd > 0) || !std::isfinite(r.ffd + r.EpsFd)))
        throw vantor::EMovra("Rinforzo FRP senza area, resistenza o deformazione di progetto: dominio non disponibile");
    if (!std::isfinite(N) || !(m.fcd > 0) || !(m.fyd > 0) || !(m.Es > 0) || !(m.eps_ud > m.fyd / m.Es) ||
        !(m.eps_cu >= m.eps_c2) || !(m.eps_c2 > 0))
        throw vantor::EMovra("Materiali non validi: dominio Mx-My della sezione rinforzata non disponibile");
    const TSezioneFetteFrpCA f = FibreFetteFrpCA(sez, m, r);
    double ext = 0;
    for (const auto& [X, Y] : f.Vertici)
        ext = std::max(ext, std::hypot(X, Y));
    nPunti = std::max(nPunti, 8);
    std::vector<TPuntoDominioCA> out;
    for (int i = 0; i < nPunti; ++i) {
        // The compressed side turns round the section.
        const double a = 2.0 * std::numbers::pi * i / nPunti;
        const double cx = std::cos(a), cy = std::sin(a);
        // N grows with the depth of the neutral axis: from almost all in
        // tension to almost all compressed.
        double lo = -40.0 * ext, hi = 200.0 * ext;
        TPianoFetteFrpCA pl, ph, pm;
        if (!PianoFetteFrpCA(f, m, r, cx, cy, lo, pl) || !PianoFetteFrpCA(f, m, r, cx, cy, hi, ph) || N < pl.N ||
            N > ph.N)
            throw vantor::EMovra("Sforzo normale fuori dalla resistenza della sezione rinforzata: dominio Mx-My non "
                                 "disponibile");
        for (int it = 0; it < 200 && hi - lo > 1e-7 * ext; ++it) {
            const double x = 0.5 * (lo + hi);
            if (!PianoFetteFrpCA(f, m, r, cx, cy, x, pm))
                break;
            (pm.N < N ? lo : hi) = x;
        }
        PianoFetteFrpCA(f, m, r, cx, cy, 0.5 * (lo + hi), pm);
        out.push_back({pm.Mx / 100.0, pm.My / 100.0, pm.Campo});
    }
    std::sort(out.begin(), out.end(), [](const TPuntoDominioCA& a, const TPuntoDominioCA& b) {
        return std::atan2(a.Y, a.X) < std::atan2(b.Y, b.X);
    });
    return out;
}

std::vector<TPuntoDominioCA> InviluppoPolareDominioCA(const std::vector<TPuntoDominioCA>& frp,
                                                      const std::vector<TPuntoDominioCA>& nudo)
{
    if (nudo.size() < 3)
        return frp;
    // The bare curve's radius along direction a: where the ray from the
    // origin crosses one of its sides (the farthest crossing).
    const auto raggio = [&](double a) {
        const double ux = std::cos(a), uy = std::sin(a);
        double best = 0;
        for (std::size_t i = 0; i < nudo.size(); ++i) {
            const auto& p = nudo[i];
            const auto& q = nudo[(i + 1) % nudo.size()];
            const double ex = q.X - p.X, ey = q.Y - p.Y;
            const double den = ux * ey - uy * ex;
            if (std::fabs(den) < 1e-12)
                continue;
            const double t = (p.X * ey - p.Y * ex) / den;       // along the ray
            const double s = (p.X * uy - p.Y * ux) / den;       // along the side
            if (t > 0 && s >= -1e-9 && s <= 1 + 1e-9)
                best = std::max(best, t);
        }
        return best;
    };
    std::vector<TPuntoDominioCA> out;
    out.reserve(frp.size());
    for (const auto& p : frp) {
        const double r = std::hypot(p.X, p.Y);
        if (!(r > 0)) {
            out.push_back(p);
            continue;
        }
        const double a = std::atan2(p.Y, p.X), rn = raggio(a);
        if (rn > r)
            out.push_back({rn * std::cos(a), rn * std::sin(a), p.Campo});
        else
            out.push_back(p);
    }
    return out;
}

std::vector<TPuntoDominioCA> DominioNMRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                                    const TRinforzoFrpDominioCA& r, int puntiLato)
{
    if (r.Frp.empty() || !(r.ffd > 0) || !(r.EpsFd > 0) || !std::isfinite(r.ffd + r.EpsFd))
        throw vantor::EMovra("Rinforzo FRP senza area, resistenza o deformazione di progetto: dominio non disponibile");
    // Positive M: the section turned half round, its top strips stretched.
    TRinforzoFrpDominioCA nudo;
    nudo.Frp.clear();
    const auto pos = InviluppoMetaFrpCA(MetaDominioFrpCA(sez, m, r, 1.0), MetaDominioFrpCA(sez, m, nudo, 1.0), 1.0);
    const auto neg = InviluppoMetaFrpCA(MetaDominioFrpCA(sez, m, r, -1.0), MetaDominioFrpCA(sez, m, nudo, -1.0), -1.0);
    double nMin = 0, nMax = 0, mMax = 0;
    for (const auto* h : {&pos, &neg})
        for (const auto& p : *h) {
            nMin = std::min(nMin, p.X), nMax = std::max(nMax, p.X);
            mMax = std::max(mMax, std::fabs(p.Y));
        }
    const double sN = std::max(nMax - nMin, 1.0), sM = std::max(mMax, 1.0);
    const auto a = DiradaDominioFrpCA(pos, sN, sM, puntiLato);
    const auto b = DiradaDominioFrpCA(neg, sN, sM, puntiLato);
    std::vector<TPuntoDominioCA> curva(a.begin(), a.end());
    curva.insert(curva.end(), b.rbegin(), b.rend());
    return curva;
}

double DeformazioneInizialeRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                         const TRinforzoFrpDominioCA& r, double segno)
{
    if (!FrpConDeformazioneIniziale(r) || !(r.M0 * segno > 0))
        return 0.0;
    // The working section as the strain-field routines turn it for that half.
    quarnet::TSezioneLavoro L;
    quarnet::CaricaSezioneLavoro(sez, r.Frp, true, L);
    PreparaSezioneRuotata(L, segno > 0 ? std::numbers::pi : 0.0);
    const TIngombriSezione ing = CalcolaIngombriSezione(L);
    return DeformazioneInizialeFrp(sez, ing, r.M0, segno, m.Es, r.Ec);
}

std::optional<TRinforzoFrpDominioCA> StrisceFrpSezioneTrave(const checkdata::TRinforzoAsta& r, double P, double b,
                                                            double h, double luce, const checkdata::TMaterialeFRP& frp,
                                                            const checkdata::TCalcestruzzoFRP& cls,
                                                            const quarnet::TSezioneNew& sez)
{
    TRinforzoEstremoCorda e;
    if (!RinforzoEstremoTraveFrp(r, P, b, h, luce, frp, cls, e))
        return std::nullopt;
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (const auto& p : sez.Poligoni)
        for (const auto& v : p.Vertici)
            xMin = std::min(xMin, v.X), xMax = std::max(xMax, v.X), yMin = std::min(yMin, v.Y),
            yMax = std::max(yMax, v.Y);
    if (!(xMin < xMax) || !(yMin < yMax))
        return std::nullopt;
    // The record lays its strips on the faces of a b x h rectangle about
    // its centre: on the section's own faces, whatever its centre.
    TRinforzoFrpDominioCA out;
    for (const auto& p : e.Frp)
        out.Frp.push_back({(xMin + xMax) / 2, p.Y < 0 ? yMin : yMax, p.Area});
    out.ffd = e.ffd;
    out.EpsFd = e.EpsFd;
    return out;
}

std::optional<TRinforzoFrpDominioCA> RinforzoFrpCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                          int k, const quarnet::TSezioneNew& sez)
{
    if (k < 0 || k > 2)
        return std::nullopt;
    // FRP on concrete (class 0), sheets or strips along a beam (kinds 3, 4),
    // on the span's first member, with its material's design modulus.
    const auto rec = RecordFrpCampataModello(m, c, 1);
    if (!rec)
        return std::nullopt;
    const auto& fm = m.EditorMateriali.Frp(rec->Record.Materiale());
    const auto& tipo = m.EditorTipologie.Tipologia(c.Tipologia);
    const double b = tipo.D[1], h = tipo.D[2];
    const auto mat = MaterialiSezioneCA(m, c.Tipologia, c.Piano, false);
    if (!(b > 0) || !(h > 0) || !(c.Luce > 0) || !(mat.fck > 0))
        return std::nullopt;
    const checkdata::TMaterialeFRP frp = MaterialeFrpModello(fm);
    const checkdata::TCalcestruzzoFRP cls = CalcestruzzoFrpValutazione(m, tipo.NumMateriale, mat.fck);
    const checkdata::TRinforzoAsta& ra = rec->Rinforzo;
    // The ends anchor the strips (end debonding); the middle entry lies
    // where the check put it.
    double P = k == 0 ? 0.0 : 100.0;
    if (k == 1) {
        const auto pf = c.Mat_CA.PreFle(0);
        const float x = pf.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 + MomRes::Ascissa);
        P = std::isfinite(x) && x > 0 ? std::clamp(100.0 * x / c.Luce, 0.0, 100.0) : 50.0;
    }
    auto out = StrisceFrpSezioneTrave(ra, P, b, h, c.Luce, frp, cls, sez);
    if (!out)
        return out;
    out->Nome = fm.Nome.empty() ? std::string("FRP") : "FRP " + fm.Nome;
    // The moment at bonding: the section's quasi-permanent service moment
    // (the loads in place when the strips are laid), when the run checked
    // the service stresses; the record's M has the curve's sign.
    const auto qp = c.Mat_CA.SleB().Comb(2);
    if (qp.Bool(checkdata::TCampataSLErfq::Tens_Eseguita)) {
        const float m0 = qp.Get<float>(checkdata::TCampataSLErfq::Tensioni + 40 * static_cast<std::size_t>(k) + 4);
        if (std::isfinite(m0) && m0 != 0 && mat.Ec > 0) {
            out->M0 = m0;
            out->Ec = mat.Ec;
            out->OrigineM0 = "combinazione quasi permanente";
        }
    }
    return out;
}

std::optional<TSezioneVerificataCA> SezioneColonnaCAConfinata(const checkdata::TColonna& c, int k,
                                                              const TSezioneVerificataCA& base, std::string* nome,
                                                              int blocco)
{
    if (k < 0 || k > 2 || blocco < 0 || blocco > 2)
        return std::nullopt;
    const auto pf = c.Mat_CA.PreFle(static_cast<uint8_t>(blocco));
    const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    // The strengthened entries: 64 strengthened, 68 the added bars' area
    // (cm²), 72 confined, 76 fccd (MPa), 80 εccu.
    const float rinforzata = pf.Get<float>(o + 64), aggiunta = pf.Get<float>(o + 68),
                confinata = pf.Get<float>(o + 72), fccd = pf.Get<float>(o + 76), eccu = pf.Get<float>(o + 80);
    if (rinforzata != 1.0f || confinata != 1.0f || !(std::fabs(aggiunta) <= 1e-6f))
        return std::nullopt;
    if (!std::isfinite(fccd) || !std::isfinite(eccu) || !(fccd * 10 > base.Materiali.fcd * (1 + 1e-6)) ||
        !(eccu >= base.Materiali.eps_cu) || eccu > 0.1f)
        return std::nullopt;
    TSezioneVerificataCA out = base;
    out.Materiali = MaterialiConfinati(base.Materiali, fccd * 10.0, eccu * 1000.0);
    if (nome)
        *nome = "calcestruzzo confinato, fccd = " + FormatoNumeroRisultato("%.2f", fccd) + " MPa, εccu = " +
                FormatoNumeroRisultato("%.2f", eccu * 1000.0) + " ‰";
    return out;
}

} // namespace checks
