// The bars of a beam line laid along its developed top face, then bent onto
// its sloping members; and the bars of one face that do not fit side by
// side in the web moved into further layers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

using checkdata::TPuntoFerro;

// Slopes closer than this (radians, about 0.001 degrees) are one slope.
constexpr double fpTolPendenza = 1.7e-5;
// Kinks up to this turn (radians, 5 degrees) bend the bars on either side.
constexpr double fpPiegaInterna = 5.0 * 3.14159265358979323846 / 180.0;

struct TAstaPg {
    double S0 = 0, L = 0, A = 0;   // start along the top face, length, slope
    double Kx = 0, Ky = 0;         // start point of the top face
    double ux = 1, uy = 0, nx = 0, ny = 1;
    double H = 0, Cop = 0;         // height of its span, the line's cover
};

std::vector<TAstaPg> fpAste(const TLineaFerri& l)
{
    std::vector<TAstaPg> r;
    double x = 0, y = 0;
    for (const auto& c : l.Campate) {
        const double tot = double(c.Xf) - double(c.Xi);
        std::vector<float> L = c.LungAste, A = c.InclAste;
        if (L.empty() || L.size() != A.size()) {
            L = {static_cast<float>(tot)};
            A = {0.0f};
        }
        double somma = 0;
        for (float v : L)
            somma += std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
        const double k = somma > 0 ? tot / somma : 1.0;
        double s = c.Xi;
        for (std::size_t m = 0; m < L.size(); ++m) {
            const double len = (std::isfinite(L[m]) ? std::max(0.0f, L[m]) : 0.0f) * k;
            const double a = std::isfinite(A[m]) ? double(A[m]) : 0.0;
            if (!(len > 0))
                continue;
            TAstaPg t;
            t.S0 = s, t.L = len, t.A = a, t.Kx = x, t.Ky = y;
            t.ux = std::cos(a), t.uy = std::sin(a), t.nx = -std::sin(a), t.ny = std::cos(a);
            t.H = c.Altezza, t.Cop = l.Copriferro;
            r.push_back(t);
            x += len * t.ux;
            y += len * t.uy;
            s += len;
        }
    }
    return r;
}

std::size_t fpAsta(const std::vector<TAstaPg>& a, double s)
{
    std::size_t m = 0;
    while (m + 1 < a.size() && s >= a[m + 1].S0)
        ++m;
    return m;
}

TPuntoFerro fpPunto(const TAstaPg& a, double s, double y)
{
    const double t = s - a.S0;
    return {static_cast<float>(a.Kx + t * a.ux + y * a.nx), static_cast<float>(a.Ky + t * a.uy + y * a.ny)};
}

struct TVet {
    double x = 0, y = 0;
};
TVet operator+(TVet a, TVet b) { return {a.x + b.x, a.y + b.y}; }
TVet operator-(TVet a, TVet b) { return {a.x - b.x, a.y - b.y}; }
TVet operator*(double k, TVet a) { return {k * a.x, k * a.y}; }
double fpScal(TVet a, TVet b) { return a.x * b.x + a.y * b.y; }
TPuntoFerro fpPf(TVet v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
TVet fpU(const TAstaPg& a) { return {a.ux, a.uy}; }
TVet fpN(const TAstaPg& a) { return {a.nx, a.ny}; }
TVet fpK(const TAstaPg& a) { return {a.Kx, a.Ky}; }

// The crossing of the two bar lines at depth y at kink k (between members
// k - 1 and k).
TVet fpPuntoGinocchio(const std::vector<TAstaPg>& a, std::size_t k, double y)
{
    const double d = a[k].A - a[k - 1].A;
    return fpK(a[k]) + (y / (1 + std::cos(d))) * (fpN(a[k - 1]) + fpN(a[k]));
}

bool fpParete(uint8_t t)
{
    return t == checkdata::TF_FerroDiPareteAnima_Inf || t == checkdata::TF_FerroDiPareteAnima_Sup;
}

} // namespace

bool LineaInclinata(const TLineaFerri& linea)
{
    for (const auto& a : fpAste(linea))
        if (std::fabs(a.A) > fpTolPendenza)
            return true;
    return false;
}

void PuntoFacciaLinea(const TLineaFerri& linea, float s, TPuntoFerro& punto, TPuntoFerro& direzione,
                      TPuntoFerro& normale)
{
    const auto a = fpAste(linea);
    if (a.empty()) {
        punto = {s, 0}, direzione = {1, 0}, normale = {0, 1};
        return;
    }
    const auto& m = a[fpAsta(a, s)];
    punto = fpPunto(m, s, 0);
    direzione = {static_cast<float>(m.ux), static_cast<float>(m.uy)};
    normale = {static_cast<float>(m.nx), static_cast<float>(m.ny)};
}

float PiegaFerriSulleAste(const TLineaFerri& linea, TFerriOtt& lavoro)
{
    if (!LineaInclinata(linea))
        return 0;
    const auto aste = fpAste(linea);
    std::vector<std::size_t> ginocchi;
    for (std::size_t k = 1; k < aste.size(); ++k)
        if (std::fabs(aste[k].A - aste[k - 1].A) > fpTolPendenza)
            ginocchi.push_back(k);
    const double cop = linea.Copriferro;
    TFerriOtt out;
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        const auto& p = lavoro.Coordinate[e];
        const uint8_t tipo = lavoro.TipoFerro[e];
        const bool parete = fpParete(tipo);
        double anc = std::max(lavoro.AncoraggioIniziale[e], lavoro.AncoraggioFinale[e]);
        // A bar that keeps no anchorage (the web side bars): the code's
        // length at its depth in the spans it runs in.
        if (!(anc > 0) && !p.empty())
            for (std::size_t v = 0; v < linea.Campate.size(); ++v)
                anc = std::max<double>(
                    anc, LunghezzaAncoraggioLinea(linea, v, lavoro.fi[e],
                                                  AncoraggioBarraLinea(linea, v, lavoro.fi[e], -p.front().y, 0, false)));
        if (!(anc > 0))
            anc = (linea.NumDiametri > 0 ? linea.NumDiametri : 40) * double(lavoro.fi[e]);
        struct TPezzo {
            TPunti Punti;
            double Proprio = 0; // length of its own run, along the developed face
            int Segmenti = 0;
            bool TagliatoIni = false, TagliatoFin = false, Piegato = false;
        };
        std::vector<TPezzo> pezzi(1);
        auto mappa = [&](double s, double y) {
            // Past the line's ends a point lies in the end column, whose
            // faces are vertical: at its distance along the developed face
            // from the end axis, horizontally, its depth taken vertically
            // (on the end member's bar line all the same). Turned with the
            // sloping end member, an end leg left the column.
            const TAstaPg& prima = aste.front();
            const TAstaPg& ultima = aste.back();
            const double fine = ultima.S0 + ultima.L;
            if (s > fine + 0.5 || s < prima.S0 - 0.5) {
                const bool dopo = s > fine;
                const TAstaPg& a = dopo ? ultima : prima;
                const double s0 = dopo ? fine : a.S0;
                const double x0 = dopo ? a.Kx + a.L * a.ux : a.Kx, y0 = dopo ? a.Ky + a.L * a.uy : a.Ky;
                return TPuntoFerro{static_cast<float>(x0 + (s - s0)),
                                   static_cast<float>(y0 + (s - s0) * std::tan(a.A) + y / std::cos(a.A))};
            }
            for (std::size_t k : ginocchi)
                if (std::fabs(s - aste[k].S0) <= 0.5)
                    return fpPf(fpPuntoGinocchio(aste, k, y));
            return fpPunto(aste[fpAsta(aste, s)], s, y);
        };
        if (!p.empty())
            pezzi[0].Punti.push_back(mappa(p[0].x, p[0].y));
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const double s0 = p[i].x, y0 = p[i].y, s1 = p[i + 1].x, y1 = p[i + 1].y;
            const bool avanti = s1 >= s0;
            std::vector<std::size_t> attraversati;
            for (std::size_t k : ginocchi) {
                const double sk = aste[k].S0;
                if (sk > std::min(s0, s1) + 0.5 && sk < std::max(s0, s1) - 0.5)
                    attraversati.push_back(k);
            }
            if (!avanti)
                std::reverse(attraversati.begin(), attraversati.end());
            double sp = s0, yp = y0;
            for (std::size_t k : attraversati) {
                const double sk = aste[k].S0;
                const double yk = y0 + (sk - s0) / (s1 - s0) * (y1 - y0);
                pezzi.back().Proprio += std::hypot(sk - sp, yk - yp);
                sp = sk, yp = yk;
                const double delta = aste[k].A - aste[k - 1].A;
                const double H = std::max(aste[k].H, aste[k - 1].H);
                const bool sopra = yk > -H / 2;
                // Below a few degrees the bar is bent on the inner side too:
                // its deviation force, 2 sin(delta/2) of its force (below 9 %
                // at 5 degrees), is what the stirrups at the kink carry.
                const bool interno = !parete && std::fabs(delta) > fpPiegaInterna &&
                                     ((sopra && delta > 0) || (!sopra && delta < 0));
                const TVet X = fpPuntoGinocchio(aste, k, yk);
                if (!interno) {
                    pezzi.back().Punti.push_back(fpPf(X));
                    pezzi.back().Piegato = true;
                    continue;
                }
                // The member the bar comes from and the one it goes on into.
                const TAstaPg& da = avanti ? aste[k - 1] : aste[k];
                const TAstaPg& a = avanti ? aste[k] : aste[k - 1];
                const double yOpp = sopra ? -(a.H - cop) : -cop;
                const double yOppDa = sopra ? -(da.H - cop) : -cop;
                const TVet K = fpK(aste[k]);
                // One piece run straight on from its line past the kink: an
                // anchorage length past the other line, turned along the
                // opposite bar line of the other member if it gets there first.
                auto prolunga = [&](TVet inizio, TVet dir, const TAstaPg& altra, double yo, TVet lungoOpposta) {
                    TPunti r;
                    // On the inner side the two lines cross before the kink.
                    const double t = std::max(1.0, fpScal(X - inizio, dir) + anc);
                    const double den = fpScal(dir, fpN(altra));
                    double tOpp = std::numeric_limits<double>::infinity();
                    if (std::fabs(den) > 1e-9) {
                        const double v = (yo - fpScal(inizio - K, fpN(altra))) / den;
                        if (v > 0)
                            tOpp = v;
                    }
                    if (tOpp < t) {
                        const TVet q = inizio + tOpp * dir;
                        r.push_back(fpPf(q));
                        r.push_back(fpPf(q + (t - tOpp) * lungoOpposta));
                    } else
                        r.push_back(fpPf(inizio + t * dir));
                    return r;
                };
                const TVet E = K + yk * fpN(da);
                const TVet dirA = avanti ? fpU(da) : -1.0 * fpU(da);
                const TVet dirOppA = avanti ? fpU(a) : -1.0 * fpU(a);
                for (const auto& q : prolunga(E, dirA, a, yOpp, dirOppA))
                    pezzi.back().Punti.push_back(q);
                pezzi.back().TagliatoFin = true;
                ++pezzi.back().Segmenti;
                const TVet F = K + yk * fpN(a);
                const TVet dirB = avanti ? -1.0 * fpU(a) : fpU(a);
                const TVet dirOppB = avanti ? -1.0 * fpU(da) : fpU(da);
                TPunti testa = prolunga(F, dirB, da, yOppDa, dirOppB);
                std::reverse(testa.begin(), testa.end());
                TPezzo b;
                b.Punti = std::move(testa);
                b.TagliatoIni = true;
                pezzi.push_back(std::move(b));
            }
            pezzi.back().Proprio += std::hypot(s1 - sp, y1 - yp);
            ++pezzi.back().Segmenti;
            pezzi.back().Punti.push_back(mappa(s1, y1));
        }
        // A piece beyond a cut that was only the anchorage of the other piece
        // is left out: the other one runs on straight in its place.
        bool lungo = false;
        for (const auto& z : pezzi)
            lungo = lungo || z.Proprio > anc + 1;
        for (std::size_t j = 0; j < pezzi.size(); ++j) {
            const auto& z = pezzi[j];
            const bool estremo = z.TagliatoIni != z.TagliatoFin;
            if (pezzi.size() > 1 && lungo && estremo && z.Segmenti <= 1 && !z.Piegato && z.Proprio <= anc + 1)
                continue;
            out.Aggiungi(lavoro.nFerriPos[e], lavoro.fi[e], z.Punti, tipo);
            out.AncoraggioIniziale.back() = lavoro.AncoraggioIniziale[e];
            out.AncoraggioFinale.back() = lavoro.AncoraggioFinale[e];
            out.AncoraggioAggiuntoIniziale.back() = lavoro.AncoraggioAggiuntoIniziale[e];
            out.AncoraggioAggiuntoFinale.back() = lavoro.AncoraggioAggiuntoFinale[e];
            out.PiegaturaMonconeIniziale.back() = j == 0 && lavoro.PiegaturaMonconeIniziale[e];
            out.PiegaturaMonconeFinale.back() = j + 1 == pezzi.size() && lavoro.PiegaturaMonconeFinale[e];
            out.Reggistaffe.back() = e < lavoro.Reggistaffe.size() && lavoro.Reggistaffe[e];
        }
    }
    EliminaPuntiAllineatiFerri(out);
    // A bar over many slight kinks (a curved member cut into segments) keeps
    // the bends that matter: bends that move it off the chord of its
    // neighbours by less than the 10 mm a bar may lie off its place on site
    // (EN 13670 §10.6) are straightened, the slightest first, while the bar
    // has more points than a bar record holds.
    for (auto& c : out.Coordinate)
        while (c.size() > static_cast<std::size_t>(checkdata::TFerroTravata::MaxVertici)) {
            std::size_t migliore = 0;
            double scarto = std::numeric_limits<double>::infinity();
            for (std::size_t k = 1; k + 1 < c.size(); ++k) {
                const TVet a{c[k - 1].x, c[k - 1].y}, b{c[k + 1].x, c[k + 1].y}, q{c[k].x, c[k].y};
                const TVet d = b - a;
                const double l = std::hypot(d.x, d.y);
                const double dist = l > 0 ? std::fabs(d.x * (q.y - a.y) - d.y * (q.x - a.x)) / l
                                          : std::hypot(q.x - a.x, q.y - a.y);
                if (dist < scarto)
                    scarto = dist, migliore = k;
            }
            if (!(scarto < 10.0))
                break;
            c.erase(c.begin() + static_cast<std::ptrdiff_t>(migliore));
        }
    lavoro = std::move(out);
    float eccesso = 0;
    for (const auto& c : lavoro.Coordinate) {
        float l = 0;
        LunghezzaPolilinea(c, l);
        eccesso = std::max(eccesso, l - (linea.LunghezzaMax > 0 ? linea.LunghezzaMax : 11400.0f));
    }
    return eccesso > 0.5f ? eccesso : 0.0f;
}

TCorsaSviluppataFerro CorsaSviluppataFerro(const TLineaFerri& l, const checkdata::TFerroTravata& f)
{
    TCorsaSviluppataFerro migliore;
    const auto aste = fpAste(l);
    const int nv = std::min<int>(f.Nv, checkdata::TFerroTravata::MaxVertici);
    if (aste.empty() || nv < 2)
        return migliore;
    const std::size_t na = aste.size();
    // Member m starts at a kink of the line: the kink's section bounds it.
    auto ginocchio = [&](std::size_t m) {
        return m > 0 && m < na && std::fabs(aste[m].A - aste[m - 1].A) > fpTolPendenza;
    };
    // A segment runs along a member when it lies within 2.5 degrees of it
    // at one depth (10 mm: a bar straightened over slight kinks keeps
    // within that of its place); legs and stub legs do not.
    const double senoMax = std::sin(2.5 * 3.14159265358979323846 / 180.0);
    struct TSegmento {
        int Asta = -1;
        double Y = 0;
        double S0 = 0, S1 = 0;           // along the face, at its two vertices (clamped)
        double Oltre0 = 0, Oltre1 = 0;   // its length past the clamp at each vertex
    };
    std::vector<TSegmento> seg(static_cast<std::size_t>(nv));
    for (int k = 1; k < nv; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
        const TVet d{double(b.x) - a.x, double(b.y) - a.y};
        const double len = std::hypot(d.x, d.y);
        if (!(len > 0))
            continue;
        double sovrapposto = 0;
        for (std::size_t m = 0; m < na; ++m) {
            const auto& w = aste[m];
            if (std::fabs(d.x * w.uy - d.y * w.ux) / len > senoMax)
                continue;
            const TVet pa = TVet{a.x, a.y} - fpK(w), pb = TVet{b.x, b.y} - fpK(w);
            const double ta = fpScal(pa, fpU(w)), tb = fpScal(pb, fpU(w));
            const double ya = fpScal(pa, fpN(w)), yb = fpScal(pb, fpN(w));
            const double ym = (ya + yb) / 2;
            if (std::fabs(ya - yb) > 10.0 || ym > 1.0 || ym < -(w.H + 1.0))
                continue;
            // Its share of the member's stretch; the line's end members run on.
            const double lo = m == 0 ? -1e30 : -w.H, hi = m + 1 == na ? 1e30 : w.L + w.H;
            const double o = std::min(std::max(ta, tb), hi) - std::max(std::min(ta, tb), lo);
            if (!(o > sovrapposto))
                continue;
            sovrapposto = o;
            auto& z = seg[static_cast<std::size_t>(k)];
            z.Asta = static_cast<int>(m);
            z.Y = ym;
            // Past a kink the bar stands in the kink's section: what it runs
            // on beyond is no run of its own along this member.
            const double tMin = ginocchio(m) ? 0.0 : -1e30, tMax = ginocchio(m + 1) ? w.L : 1e30;
            const double ca = std::clamp(ta, tMin, tMax), cb = std::clamp(tb, tMin, tMax);
            z.S0 = w.S0 + ca, z.S1 = w.S0 + cb;
            z.Oltre0 = std::fabs(ta - ca), z.Oltre1 = std::fabs(tb - cb);
        }
    }
    for (int k = 1; k < nv;) {
        const auto& primo = seg[static_cast<std::size_t>(k)];
        if (primo.Asta < 0 || std::fabs(primo.S1 - primo.S0) <= 0) {
            ++k;
            continue;
        }
        const double verso = primo.S1 - primo.S0;
        double sA = primo.S0, sB = primo.S1, oltreB = primo.Oltre1;
        int j = k + 1;
        while (j < nv) {
            const auto& z = seg[static_cast<std::size_t>(j)];
            const auto& prec = seg[static_cast<std::size_t>(j - 1)];
            if (z.Asta < 0 || std::abs(z.Asta - prec.Asta) > 1 || std::fabs(z.Y - primo.Y) > 10.0 ||
                (z.S1 - z.S0) * verso <= 0)
                break;
            // A bar bent over a kink runs on from one member's frame into
            // the next one's: the run spans both.
            sB = z.S1;
            oltreB = z.Oltre1;
            ++j;
        }
        if (std::fabs(sB - sA) > std::fabs(migliore.SA - migliore.SDa) || !migliore.Valida) {
            migliore.Valida = true;
            migliore.Da = k, migliore.A = j;
            migliore.SDa = static_cast<float>(sA), migliore.SA = static_cast<float>(sB);
            migliore.Y = static_cast<float>(primo.Y);
            migliore.OltreDa = static_cast<float>(primo.Oltre0);
            migliore.OltreA = static_cast<float>(oltreB);
        }
        k = j;
    }
    return migliore;
}

bool FerroServeSezione(const TLineaFerri& l, const checkdata::TFerroTravata& f, float s)
{
    using checkdata::TFerroTravata;
    // A bar serves a section where its run crosses the section's line
    // across the beam: a segment within 30 degrees of the member there
    // (legs, stub legs and pieces run on across a sharp kink do not count).
    // At a kink the section is the bisecting one, where the bars bent on
    // the outer side turn.
    TVet q{s, 0}, u{1, 0};
    double tolleranza = 30.0;
    if (LineaInclinata(l)) {
        const auto a = fpAste(l);
        bool ginocchio = false;
        for (std::size_t k = 1; k < a.size() && !ginocchio; ++k)
            if (std::fabs(a[k].A - a[k - 1].A) > fpTolPendenza && std::fabs(a[k].S0 - s) < 1.0) {
                ginocchio = true;
                q = fpK(a[k]);
                const TVet b = fpU(a[k - 1]) + fpU(a[k]);
                const double nb = std::hypot(b.x, b.y);
                if (nb > 1e-9)
                    u = (1 / nb) * b;
                tolleranza += std::fabs(a[k].A - a[k - 1].A) / 2 * 180 / 3.14159265358979323846;
            }
        if (!ginocchio) {
            TPuntoFerro p, d, n;
            PuntoFacciaLinea(l, s, p, d, n);
            q = {p.x, p.y}, u = {d.x, d.y};
        }
    }
    const double coseno = std::cos(std::min(tolleranza, 89.0) * 3.14159265358979323846 / 180.0);
    for (int k = 1; k < f.Nv && k < TFerroTravata::MaxVertici; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
        const TVet d{double(b.x) - a.x, double(b.y) - a.y};
        const double len = std::hypot(d.x, d.y);
        if (!(len > 0) || std::fabs(fpScal(d, u)) / len < coseno - 1e-9)
            continue;
        const double pa = fpScal(TVet{a.x, a.y} - q, u), pb = fpScal(TVet{b.x, b.y} - q, u);
        if (std::min(pa, pb) <= 0.5 && std::max(pa, pb) >= -0.5)
            return true;
    }
    return false;
}

void TSpostaFerro::Aggiungi(int32_t ferro, float traslazione)
{
    nFerro.push_back(ferro);
    Traslazione.push_back(traslazione);
    Eliminato.push_back(false);
    nFerriSpost = static_cast<int32_t>(nFerro.size());
}

TSpostaFerro SpostaFerriSovrappostiTravata(const TLineaFerri& linea, TFerriOtt& lavoro)
{
    using namespace checkdata;
    TSpostaFerro r;
    const std::size_t nc = linea.Campate.size();
    if (nc == 0)
        return r;
    auto faccia = [](uint8_t t) {
        if (t == TF_DirittoSup || t == TF_MonconeSupSx || t == TF_MonconeSupDx)
            return 1;
        if (t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx)
            return 2;
        return 0;
    };
    // The run of each bar: its longest level segment.
    struct TCorsa {
        std::size_t E = 0;
        int Faccia = 0;
        double X0 = 0, X1 = 0, Y = 0, Anc = 0;
        int32_t N = 0;
        uint8_t Fi = 0;
        int Strato = 0;
    };
    std::vector<TCorsa> corse;
    auto corsa = [&](std::size_t e) {
        TCorsa c;
        c.E = e;
        c.Faccia = faccia(lavoro.TipoFerro[e]);
        c.N = lavoro.nFerriPos[e];
        c.Fi = lavoro.fi[e];
        c.Anc = std::max(lavoro.AncoraggioIniziale[e], lavoro.AncoraggioFinale[e]);
        const auto& p = lavoro.Coordinate[e];
        double migliore = -1;
        for (std::size_t k = 0; k + 1 < p.size(); ++k)
            if (std::fabs(p[k].y - p[k + 1].y) < 0.5f && std::fabs(p[k + 1].x - p[k].x) > migliore) {
                migliore = std::fabs(p[k + 1].x - p[k].x);
                c.X0 = std::min(p[k].x, p[k + 1].x);
                c.X1 = std::max(p[k].x, p[k + 1].x);
                c.Y = p[k].y;
            }
        if (migliore <= 0)
            c.Faccia = 0;
        return c;
    };
    for (std::size_t e = 0; e < lavoro.Conta(); ++e) {
        TCorsa c = corsa(e);
        if (c.Faccia != 0 && c.N > 0 && c.Fi > 0)
            corse.push_back(c);
    }
    const double cop = linea.Copriferro;
    auto interferro = [&](double fi) {
        return std::max({fi, 20.0, linea.DiametroMaxInerte > 0 ? double(linea.DiametroMaxInerte) + 5 : 0.0});
    };
    auto campata = [&](double x) {
        std::size_t v = 0;
        while (v + 1 < nc && x > linea.Campate[v].Xf)
            ++v;
        return v;
    };
    // Two pieces of one bar lapped end to end lie in contact: one place.
    auto sovrapposti = [](const TCorsa& a, const TCorsa& b) {
        const double l = std::min(a.X1, b.X1) - std::max(a.X0, b.X0);
        return a.Faccia == b.Faccia && a.Fi == b.Fi && a.N == b.N && std::fabs(a.Y - b.Y) < 0.5 && l > 0 &&
               l <= std::max(double(SovrapposizioneMaxSuAncoraggio) * std::max(a.Anc, b.Anc), 200.0) + 2 &&
               (a.X0 < b.X0) != (a.X1 > b.X1);
    };
    // Run k with the runs lapped to it, and to those, in its layer.
    auto catena = [&](std::size_t k) {
        std::vector<std::size_t> c{k};
        for (std::size_t i = 0; i < c.size(); ++i)
            for (std::size_t j = 0; j < corse.size(); ++j)
                if (std::find(c.begin(), c.end(), j) == c.end() && corse[j].Strato == corse[c[i]].Strato &&
                    sovrapposti(corse[c[i]], corse[j]))
                    c.push_back(j);
        return c;
    };
    constexpr int MaxStrati = 3;
    for (int giro = 0;; ++giro) {
        if (giro > 10000)
            throw vantor::EMovra("Disposizione in strati delle barre della travata non risolta");
        std::vector<double> xs;
        for (const auto& c : corse) {
            xs.push_back(c.X0);
            xs.push_back(c.X1);
        }
        std::sort(xs.begin(), xs.end());
        bool mosso = false;
        for (std::size_t i = 0; i + 1 < xs.size() && !mosso; ++i) {
            if (xs[i + 1] - xs[i] <= 1.0)
                continue;
            const double xm = (xs[i] + xs[i + 1]) / 2;
            const auto& cl = linea.Campate[campata(xm)];
            if (!(cl.Larghezza > 0))
                continue;
            for (int f = 1; f <= 2 && !mosso; ++f)
                for (int strato = 0; strato < MaxStrati && !mosso; ++strato) {
                    std::vector<std::size_t> qui;
                    for (std::size_t k = 0; k < corse.size(); ++k)
                        if (corse[k].Faccia == f && corse[k].Strato == strato && corse[k].X0 < xm && corse[k].X1 > xm)
                            qui.push_back(k);
                    if (qui.empty())
                        break;
                    int32_t n = 0;
                    double fiMax = 0;
                    for (std::size_t a = 0; a < qui.size(); ++a) {
                        bool giunto = false;
                        for (std::size_t b = 0; b < a && !giunto; ++b)
                            giunto = sovrapposti(corse[qui[a]], corse[qui[b]]);
                        if (!giunto)
                            n += corse[qui[a]].N;
                        fiMax = std::max(fiMax, double(corse[qui[a]].Fi));
                    }
                    const double luce = cl.Larghezza - 2 * cop;
                    const int32_t posti =
                        luce > 0 ? static_cast<int32_t>(std::floor(luce / (fiMax + interferro(fiMax)) + 1e-9)) + 1 : 1;
                    if (n <= posti)
                        continue;
                    if (strato + 1 >= MaxStrati)
                        throw vantor::EMovra("Le barre della faccia " + std::string(f == 1 ? "superiore" : "inferiore") +
                                             " della campata " + std::to_string(campata(xm) + 1) +
                                             " non stanno in " + std::to_string(MaxStrati) +
                                             " strati nella larghezza di " +
                                             std::to_string(static_cast<int>(cl.Larghezza)) + " mm");
                    // The pieces of one bar lapped end to end go together:
                    // a lap's two pieces lie side by side in one layer.
                    if (qui.size() == 1) {
                        // One group wider than the web: the bars that do not
                        // fit become a group of the next layer, in every
                        // piece of its run.
                        const int32_t resto = corse[qui[0]].N - posti;
                        for (std::size_t k : catena(qui[0])) {
                            const std::size_t e = corse[k].E;
                            lavoro.nFerriPos[e] = posti;
                            corse[k].N = posti;
                            TCorsa d = corse[k];
                            d.E = lavoro.Separa(e, resto);
                            d.N = resto;
                            d.Strato = strato + 1;
                            corse.push_back(d);
                        }
                    } else {
                        // The shortest run goes to the next layer (the later
                        // bar on a tie): the long bars keep the outer layer.
                        std::size_t scelto = qui[0];
                        for (std::size_t k : qui) {
                            const double lk = corse[k].X1 - corse[k].X0, ls = corse[scelto].X1 - corse[scelto].X0;
                            if (lk < ls - 0.5 || (std::fabs(lk - ls) <= 0.5 && corse[k].E > corse[scelto].E))
                                scelto = k;
                        }
                        for (std::size_t k : catena(scelto))
                            ++corse[k].Strato;
                    }
                    mosso = true;
                }
        }
        if (!mosso)
            break;
    }
    // Each layer one bar and one clear spacing inside the one before, the
    // face's largest bar taken for all.
    double fiFaccia[3] = {0, 0, 0};
    for (const auto& c : corse)
        fiFaccia[c.Faccia] = std::max(fiFaccia[c.Faccia], double(c.Fi));
    for (const auto& c : corse)
        if (c.Strato > 0) {
            const double passo = fiFaccia[c.Faccia] + interferro(fiFaccia[c.Faccia]);
            r.Aggiungi(static_cast<int32_t>(c.E), static_cast<float>(c.Strato * passo));
        }
    for (int32_t k = 0; k < r.nFerriSpost; ++k) {
        const std::size_t e = static_cast<std::size_t>(r.nFerro[static_cast<std::size_t>(k)]);
        const bool sup = faccia(lavoro.TipoFerro[e]) == 1;
        const float t = r.Traslazione[static_cast<std::size_t>(k)];
        for (auto& q : lavoro.Coordinate[e]) {
            q.y += sup ? -t : t;
            // A leg never passes the bar line of the other face.
            const float h = linea.Campate[campata(q.x)].Altezza;
            q.y = std::clamp(q.y, static_cast<float>(-(h - cop)), static_cast<float>(-cop));
        }
        r.Eliminato[static_cast<std::size_t>(k)] = true;
    }
    return r;
}

} // namespace checks
