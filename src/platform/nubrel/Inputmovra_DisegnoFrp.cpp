// The strengthening of the model as it stands on the structure, in 3D: the
// FRP strips and sheets, steel straps, plates and corner angles of every
// strengthened member and joint, and the FRP strips of masonry walls, as
// faces a little off the concrete or masonry they are bonded to. The views
// of the model and of the check results draw them as they are, in the
// colour of their kind.
//
// Where the record says how many strips a zone holds and not where, they
// are laid at the spacing the shear check takes (the zone's length over
// their number, CNR-DT 200 R1/2013 §4.3.3: p_f), the first half a spacing
// from the zone's end; a strip wider than its spacing is drawn as wide as
// the spacing (the record then says the zone is one sheet).
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

using P3Frp = vantor::TPoint3DD;
using IntervalliFrp3D = std::vector<std::pair<double, double>>;

// A zone has at most this many strips drawn (a damaged count draws no
// more than a dense layout would).
constexpr int MaxStrisceZonaFrp3D = 1000;

struct TLettoreFrp3D {
    const TRecordFrp& r;
    uint8_t B(std::size_t o) const { return r.Byte.Get<uint8_t>(o); }
    // An unreadable length reads as none.
    double F(std::size_t o) const
    {
        const double x = r.Byte.Get<float>(o);
        return std::isfinite(x) ? x : 0.0;
    }
    int32_t I(std::size_t o) const { return r.Byte.Get<int32_t>(o); }
};

// A zone of transverse strips or straps: present, extent (% of the member's
// length), number of strips, strip width (cm); the same block in the FRP,
// steel-jacket and strap records.
struct TZonaFrp3D {
    bool Presente = false;
    double Estensione = 0;
    int Numero = 0;
    double Larghezza = 0;
};
TZonaFrp3D ZonaDaRecordFrp3D(const TLettoreFrp3D& l, std::size_t z)
{
    return {l.B(z) != 0, l.F(z + 1), l.I(z + 5), l.F(z + 9)};
}

// The length of a zone of extent `perc` % of `L`, 0 when none.
double LunghezzaZonaFrp3D(double perc, double L)
{
    if (!(perc > 0) || !(L > 0))
        return 0;
    return L * std::min(perc, 100.0) / 100;
}

// The stretches along a member of length L (from its start) that a zone's
// strips cover: separate strips at their spacing, or one sheet over the
// zone; from the member's end when `dallaFine`.
IntervalliFrp3D StrisceZonaFrp3D(const TZonaFrp3D& z, double L, bool dallaFine, bool separate)
{
    IntervalliFrp3D r;
    const double lz = z.Presente ? LunghezzaZonaFrp3D(z.Estensione, L) : 0;
    if (!(lz > 0))
        return r;
    if (!separate) {
        r.push_back({0, lz});
    } else {
        if (z.Numero < 1 || !(z.Larghezza > 0))
            return r;
        const int n = std::min(z.Numero, MaxStrisceZonaFrp3D);
        const double p = lz / n, w = std::min(z.Larghezza, p);
        for (int i = 0; i < n; ++i) {
            const double c = (i + 0.5) * p;
            r.push_back({c - w / 2, c + w / 2});
        }
    }
    if (dallaFine)
        for (auto& [a, b] : r)
            std::tie(a, b) = std::pair{L - b, L - a};
    return r;
}

// A point of the model's node: nodes 1 to the fixed-line count sit on the
// lines at their storey's level.
bool PuntoNodoFrp3D(const TInputMovra& m, int piano, int nodo, P3Frp& p)
{
    if (piano < 0 || piano > MaxPiani || nodo < 1)
        return false;
    if (nodo <= m.GestioneNodi.numElementi(piano)) {
        const auto n = m.GestioneNodi.getNodo(piano, nodo);
        p = {n.X, n.Y, n.Z};
        return std::isfinite(p.X + p.Y + p.Z);
    }
    if (nodo <= m.FiliFissi.numFili()) {
        const auto f = m.FiliFissi.getFilo(nodo);
        p = {f.X, f.Y, m.DatiGenModello.getQuotaPiano(piano)};
        return std::isfinite(p.X + p.Y + p.Z);
    }
    return false;
}

P3Frp PiuFrp3D(const P3Frp& a, const P3Frp& b, double k = 1) { return {a.X + k * b.X, a.Y + k * b.Y, a.Z + k * b.Z}; }

// A member as the drawing places it: from its start A along the unit axis
// E for L, its section across on the axes S (width b) and T (depth h). A
// column runs from its top down (its head zone first) and its section is
// centred on its axis; a beam runs from its end I and its section hangs
// below its axis, its top at the nodes. The axes are those the check
// viewer sweeps the section along.
struct TTelaioAstaFrp3D {
    P3Frp A, E, S, T;
    double L = 0, b = 0, h = 0, vMin = 0, vMax = 0;
    bool Colonna = false, Circolare = false;
    P3Frp Punto(double x, double u, double v) const
    {
        return {A.X + E.X * x + S.X * u + T.X * v, A.Y + E.Y * x + S.Y * u + T.Y * v,
                A.Z + E.Z * x + S.Z * u + T.Z * v};
    }
};

bool DimensioniSezioneFrp3D(const TInputMovra& m, int sezione, double& b, double& h, bool& circolare)
{
    const auto& tip = m.EditorTipologie;
    if (sezione < 1 || sezione > tip.numTipologie())
        return false;
    const auto& st = tip.Tipologia(sezione);
    const auto anelli = vantor2::VerticiSezione(st);
    if (anelli.empty() || anelli.front().size() < 3)
        return false;
    double x0 = anelli.front()[0].X, x1 = x0, y0 = anelli.front()[0].Y, y1 = y0;
    for (const auto& q : anelli.front()) {
        x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
        y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
    }
    b = x1 - x0, h = y1 - y0;
    circolare = FormaTipologia(st.Forma) == TFormaTipologia::Circolare;
    return b > 0 && h > 0 && std::isfinite(b + h);
}

bool TelaioAstaFrp3D(const TInputMovra& m, int piano, int num, TTelaioAstaFrp3D& t)
{
    const auto& a = m.GestioneAste.Elem(piano, num).Asta;
    P3Frp p1, p2;
    if (a.Nascosta != 0 || !PuntoNodoFrp3D(m, a.Piano1, a.Filo1, p1) || !PuntoNodoFrp3D(m, a.Piano2, a.Filo2, p2))
        return false;
    p1.Z += a.DeltaZIni;
    p2.Z += a.DeltaZFin;
    if (!DimensioniSezioneFrp3D(m, a.Sezione, t.b, t.h, t.Circolare))
        return false;
    t.Colonna = !AstaOrizzontale(a.TipoAsta);
    double ang1 = 0, ang2 = 0;
    m.GestioneAste.getAngAsta(piano, num, ang1, ang2);
    const double ang = t.Colonna ? ang2 : ang1;
    const double r = (std::isfinite(ang) ? ang : 0.0) * 3.14159265358979323846 / 180;
    const double ca = std::cos(r), sa = std::sin(r);
    if (t.Colonna && p1.Z < p2.Z)
        std::swap(p1, p2);
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y, dz = p2.Z - p1.Z;
    t.L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(t.L > 1e-6) || !std::isfinite(t.L))
        return false;
    t.A = p1;
    t.E = {dx / t.L, dy / t.L, dz / t.L};
    if (t.Colonna) {
        t.S = {ca, sa, 0};
        t.T = {-sa, ca, 0};
        t.vMin = -t.h / 2, t.vMax = t.h / 2;
        return true;
    }
    // Across a beam: the horizontal normal to its axis and the vertical in
    // the section's plane, turned about the axis by its angle.
    P3Frp s0{-t.E.Y, t.E.X, 0};
    const double ns = std::hypot(s0.X, s0.Y);
    s0 = ns > 1e-9 ? P3Frp{s0.X / ns, s0.Y / ns, 0} : P3Frp{1, 0, 0};
    const P3Frp t0{t.E.Y * s0.Z - t.E.Z * s0.Y, t.E.Z * s0.X - t.E.X * s0.Z, t.E.X * s0.Y - t.E.Y * s0.X};
    t.S = PiuFrp3D({ca * s0.X, ca * s0.Y, ca * s0.Z}, t0, sa);
    t.T = PiuFrp3D({ca * t0.X, ca * t0.Y, ca * t0.Z}, s0, -sa);
    t.vMin = -t.h, t.vMax = 0;
    return true;
}

// Collects the pieces of one carrier.
class TRaccoltaFrp3D {
public:
    TRaccoltaFrp3D(TDisegnoFrp3D& out, bool solida, uint8_t tipo, TRifFrp3D rif)
        : out_(out), solida_(solida), tipo_(tipo), rif_(rif)
    {
    }
    // A face turned anticlockwise seen from outside: away from `interno`,
    // a point of the concrete or masonry it covers.
    void Quad(const P3Frp& a, const P3Frp& b, const P3Frp& c, const P3Frp& d, TParteFrp3D parte, const P3Frp& interno)
    {
        const P3Frp u{b.X - a.X, b.Y - a.Y, b.Z - a.Z}, v{d.X - a.X, d.Y - a.Y, d.Z - a.Z};
        const P3Frp n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
        const P3Frp fuori{(a.X + b.X + c.X + d.X) / 4 - interno.X, (a.Y + b.Y + c.Y + d.Y) / 4 - interno.Y,
                          (a.Z + b.Z + c.Z + d.Z) / 4 - interno.Z};
        if (n.X * fuori.X + n.Y * fuori.Y + n.Z * fuori.Z < 0) {
            Aggiungi(a, d, c, b, parte);
            return;
        }
        Aggiungi(a, b, c, d, parte);
    }
    void Aggiungi(const P3Frp& a, const P3Frp& b, const P3Frp& c, const P3Frp& d, TParteFrp3D parte)
    {
        if (solida_) {
            out_.Quadrilateri.push_back({{a, b, c, d}, tipo_, parte, rif_});
            return;
        }
        const P3Frp p[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            out_.Segmenti.push_back({p[i], p[(i + 1) % 4], tipo_, parte, rif_});
    }
    // A band along a member from x0 to x1 over the section polyline
    // `sezione` (u, v), one face per side; `chiusa`: the last point back to
    // the first as well.
    void Fascia(const TTelaioAstaFrp3D& t, double x0, double x1, const std::vector<std::pair<double, double>>& sezione,
                bool chiusa, TParteFrp3D parte)
    {
        x0 = std::clamp(x0, 0.0, t.L), x1 = std::clamp(x1, 0.0, t.L);
        if (!(x1 - x0 > 1e-6) || sezione.size() < 2)
            return;
        const std::size_t n = sezione.size(), lati = chiusa ? n : n - 1;
        for (std::size_t k = 0; k < lati; ++k) {
            const auto& [u0, v0] = sezione[k];
            const auto& [u1, v1] = sezione[(k + 1) % n];
            Quad(t.Punto(x0, u0, v0), t.Punto(x0, u1, v1), t.Punto(x1, u1, v1), t.Punto(x1, u0, v0), parte,
                 t.Punto((x0 + x1) / 2, 0, (t.vMin + t.vMax) / 2));
        }
    }

private:
    TDisegnoFrp3D& out_;
    bool solida_;
    uint8_t tipo_;
    TRifFrp3D rif_;
};

using SezioneFrp3D = std::vector<std::pair<double, double>>;

// The ring around a section, g outside its faces (a circle as 24 sides).
SezioneFrp3D AnelloFrp3D(const TTelaioAstaFrp3D& t, double g)
{
    if (t.Circolare) {
        SezioneFrp3D r;
        const double rr = t.b / 2 + g, vc = (t.vMin + t.vMax) / 2;
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * 3.14159265358979323846 / 24;
            r.push_back({rr * std::cos(a), vc + rr * std::sin(a)});
        }
        return r;
    }
    const double u = t.b / 2 + g;
    return {{-u, t.vMin - g}, {u, t.vMin - g}, {u, t.vMax + g}, {-u, t.vMax + g}};
}

// The four corner angles of a rectangular section, legs w, g outside.
void AngolariFrp3D(TRaccoltaFrp3D& rc, const TTelaioAstaFrp3D& t, double x0, double x1, double w, double g)
{
    if (t.Circolare || !(w > 0))
        return;
    w = std::min({w, t.b / 2, t.h / 2});
    const double u = t.b / 2 + g;
    for (const double su : {-1.0, 1.0})
        for (const double sv : {-1.0, 1.0}) {
            const double v = sv > 0 ? t.vMax + g : t.vMin - g;
            rc.Fascia(t, x0, x1, {{su * u, v - sv * (w + g)}, {su * u, v}, {su * (u - w - g), v}}, false,
                      TParteFrp3D::Angolare);
        }
}

// A member strengthened with FRP (class 0), a steel jacket (class 1) or
// steel straps (class 2).
void DisegnaAstaFrp3D(const TRecordFrp& r, const TTelaioAstaFrp3D& t, TRaccoltaFrp3D& rc)
{
    const TLettoreFrp3D l{r};
    const double g = ScostamentoFrp3D, gl = ScostamentoFrp3D / 2;
    const SezioneFrp3D anello = AnelloFrp3D(t, g);
    auto zone = [&](std::size_t zi, std::size_t zf, std::size_t zu, bool unico, bool separate,
                    const SezioneFrp3D& sez, bool chiusa) {
        if (unico) {
            for (const auto& [a, b] : StrisceZonaFrp3D(ZonaDaRecordFrp3D(l, zu), t.L, false, separate))
                rc.Fascia(t, a, b, sez, chiusa, TParteFrp3D::Trasversale);
            return;
        }
        for (const auto& [a, b] : StrisceZonaFrp3D(ZonaDaRecordFrp3D(l, zi), t.L, false, separate))
            rc.Fascia(t, a, b, sez, chiusa, TParteFrp3D::Trasversale);
        for (const auto& [a, b] : StrisceZonaFrp3D(ZonaDaRecordFrp3D(l, zf), t.L, true, separate))
            rc.Fascia(t, a, b, sez, chiusa, TParteFrp3D::Trasversale);
    };
    const bool separate = r.Fasciato() != 0;
    switch (r.Classe()) {
    case 0: {
        if (t.Colonna) {
            // Head zone, foot zone or the whole height: closed wraps; the
            // longitudinal strips at the corners over the whole height.
            zone(8, 130, 252, r.Disposizione() != 0, separate, anello, true);
            if (l.B(374) != 0)
                AngolariFrp3D(rc, t, 0, t.L, l.F(383), gl);
            return;
        }
        // Beam: the shear strips of the two end zones by the wrap kind
        // (1 the sides, 2 U over the top, 3 U under the bottom with its legs
        // stopping the U depth below the top, 4 full wrap); then the
        // flexural sheets of the top and bottom faces (start, middle, end).
        const double u = t.b / 2 + g;
        SezioneFrp3D sez;
        bool chiusa = false;
        switch (t.Circolare ? 4 : r.Disposizione()) {
        case 1:
            zone(8, 130, 252, false, separate, {{-u, t.vMax}, {-u, t.vMin}}, false);
            sez = {{u, t.vMin}, {u, t.vMax}};
            break;
        case 2: sez = {{-u, t.vMin}, {-u, t.vMax + g}, {u, t.vMax + g}, {u, t.vMin}}; break;
        case 3: {
            const double ud = std::clamp(std::max(l.F(252), l.F(256)), 0.0, t.h);
            sez = {{-u, t.vMax - ud}, {-u, t.vMin - g}, {u, t.vMin - g}, {u, t.vMax - ud}};
            break;
        }
        case 4:
            sez = anello;
            chiusa = true;
            break;
        default: break;
        }
        if (!sez.empty())
            zone(8, 130, 252, false, separate, sez, chiusa);
        for (const auto& [larghezza, base, sopra] : {std::tuple{260u, 264u, true}, std::tuple{694u, 698u, false}}) {
            double w = l.F(larghezza);
            w = w > 0 ? std::min(w, t.b) : t.b;
            const double v = sopra ? t.vMax + gl : t.vMin - gl;
            for (int k = 0; k < 3; ++k) {
                const std::size_t o = base + 110u * static_cast<std::size_t>(k);
                const double lz = l.B(o) != 0 ? LunghezzaZonaFrp3D(l.F(o + 1), t.L) : 0;
                if (!(lz > 0))
                    continue;
                const double x0 = k == 0 ? 0 : (k == 1 ? (t.L - lz) / 2 : t.L - lz);
                rc.Fascia(t, x0, x0 + lz, sopra ? SezioneFrp3D{{w / 2, v}, {-w / 2, v}} : SezioneFrp3D{{-w / 2, v}, {w / 2, v}},
                          false, TParteFrp3D::Longitudinale);
            }
        }
        return;
    }
    case 1: {
        // Steel jacket: straps (or a plate over the zone) around the
        // section and the four corner angles along the whole member (5 cm
        // legs when the record gives none).
        zone(8, 130, 252, r.Disposizione() != 0, separate, anello, true);
        const double lato = l.F(383);
        AngolariFrp3D(rc, t, 0, t.L, lato > 0 ? lato : 5.0, gl);
        return;
    }
    case 2: {
        // Steel straps: always separate straps round the section; a
        // column's corner pieces along each zone, a beam's plates on its top
        // and soffit along each zone.
        const bool unico = t.Colonna ? l.B(7) != 0 : l.B(12) != 0;
        const std::size_t zi = t.Colonna ? 8 : 17, zf = t.Colonna ? 247 : 365, zu = t.Colonna ? 486 : 713;
        zone(zi, zf, zu, unico, true, anello, true);
        auto accessori = [&](std::size_t z, bool dallaFine) {
            const TZonaFrp3D zn = ZonaDaRecordFrp3D(l, z);
            const double lz = zn.Presente ? LunghezzaZonaFrp3D(zn.Estensione, t.L) : 0;
            if (!(lz > 0))
                return;
            const double x0 = dallaFine ? t.L - lz : 0, x1 = x0 + lz;
            if (t.Colonna) {
                AngolariFrp3D(rc, t, x0, x1, l.F(z + 27), gl);
                return;
            }
            for (const auto& [pres, larg, sopra] : {std::tuple{z + 36, z + 28, true}, std::tuple{z + 144, z + 136, false}}) {
                if (l.B(pres) == 0)
                    continue;
                double w = l.F(larg);
                w = w > 0 ? std::min(w, t.b) : t.b;
                const double v = sopra ? t.vMax + gl : t.vMin - gl;
                rc.Fascia(t, x0, x1, sopra ? SezioneFrp3D{{w / 2, v}, {-w / 2, v}} : SezioneFrp3D{{-w / 2, v}, {w / 2, v}},
                          false, TParteFrp3D::Longitudinale);
            }
        };
        if (unico) {
            accessori(zu, false);
        } else {
            accessori(zi, false);
            accessori(zf, true);
        }
        return;
    }
    default: return;
    }
}

// The joint panel of a node: the column below it (its section and axes),
// from the node down by the deepest beam framing in; false without a
// column or a beam.
bool TelaioNodoFrp3D(const TInputMovra& m, int piano, int nodo, TTelaioAstaFrp3D& t)
{
    const auto& aste = m.GestioneAste;
    P3Frp p;
    if (!PuntoNodoFrp3D(m, piano, nodo, p))
        return false;
    bool colonna = false;
    double hTrave = 0;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            const bool in1 = a.Piano1 == piano && a.Filo1 == nodo, in2 = a.Piano2 == piano && a.Filo2 == nodo;
            if (!in1 && !in2)
                continue;
            TTelaioAstaFrp3D ta;
            if (!TelaioAstaFrp3D(m, s, n, ta))
                continue;
            if (ta.Colonna) {
                // The column below: its top (the frame's start) at the node.
                if (!colonna && std::abs(ta.A.Z - p.Z) < 1.0) {
                    t = ta;
                    colonna = true;
                }
            } else {
                hTrave = std::max(hTrave, ta.h);
            }
        }
    if (!colonna || !(hTrave > 0))
        return false;
    // The panel: from the node down by the beam's depth along the column.
    t.A = p;
    t.L = std::min(hTrave, std::max(t.L, 0.0));
    return t.L > 0;
}

void DisegnaNodoFrp3D(const TRecordFrp& r, const TTelaioAstaFrp3D& t, TRaccoltaFrp3D& rc)
{
    const TLettoreFrp3D l{r};
    const double g = ScostamentoFrp3D;
    const auto anello = AnelloFrp3D(t, g);
    if (r.Classe() == 0) {
        // FRP sheets over the panel's faces.
        rc.Fascia(t, 0, t.L, AnelloFrp3D(t, g / 2), true, TParteFrp3D::Piastra);
        return;
    }
    if (r.Classe() != 2 || r.TipoElemento() != 7)
        return;
    // Steel straps round the panel at equal spacing, and its plates.
    const int n = std::min<int>(std::max<int>(l.B(26), l.B(27)), MaxStrisceZonaFrp3D);
    const double w = l.F(8);
    if (n >= 1 && w > 0) {
        const double p = t.L / n, ww = std::min(w, p);
        for (int i = 0; i < n; ++i) {
            const double c = (i + 0.5) * p;
            rc.Fascia(t, c - ww / 2, c + ww / 2, anello, true, TParteFrp3D::Trasversale);
        }
    }
    if (l.B(25) != 0 && !t.Circolare) {
        const double gl = g / 2;
        const double wx = std::min(l.F(28) > 0 ? l.F(28) : t.h, t.h), wy = std::min(l.F(32) > 0 ? l.F(32) : t.b, t.b);
        const double u = t.b / 2 + gl, vc = (t.vMin + t.vMax) / 2, v = t.h / 2 + gl;
        for (const double su : {-1.0, 1.0}) {
            rc.Fascia(t, 0, t.L, {{su * u, vc - su * wx / 2}, {su * u, vc + su * wx / 2}}, false, TParteFrp3D::Piastra);
            rc.Fascia(t, 0, t.L, {{su * wy / 2, vc + su * v}, {-su * wy / 2, vc + su * v}}, false, TParteFrp3D::Piastra);
        }
    }
}

// A masonry wall's FRP (its record, class 0): byte 4 separate strips or
// one sheet; byte 7 the faces (1 the face on the left of the way from the
// wall's first end to its second, 2 the other, else both); the zone at 8
// the vertical strips along the length (extent % of the length from the
// wall's start), the zone at 130 the horizontal strips up the height
// (extent % of the height from the base). Strips stop at the openings and
// under a sloping top.
class TParetFrp3D {
public:
    TParetFrp3D(const TMur& w) : w_(w)
    {
        dx_ = static_cast<double>(w.X2) - w.X1, dy_ = static_cast<double>(w.Y2) - w.Y1;
        L_ = std::hypot(dx_, dy_);
        hIni_ = static_cast<double>(w.Altezza) + w.DeltaZIni, hFin_ = static_cast<double>(w.Altezza) + w.DeltaZFin;
        const auto n = NormaleLatoDx(dx_, dy_);
        nx_ = n.nx, ny_ = n.ny;
        const int nf = std::clamp<int>(w.NumFori, 0, TMur::MaxFori);
        for (int i = 1; i <= nf; ++i) {
            const auto& f = w.Fori[i];
            if (f.B > 0 && f.H > 0 && std::isfinite(f.X + f.Z + f.B + f.H))
                fori_.push_back({f.X, f.Z, static_cast<double>(f.X) + f.B, static_cast<double>(f.Z) + f.H});
        }
    }
    bool Valida() const { return L_ > 1e-6 && std::isfinite(L_ + hIni_ + hFin_) && std::max(hIni_, hFin_) > 0; }
    double L() const { return L_; }
    double Altezza() const { return std::max(hIni_, hFin_); }
    double Cima(double u) const { return hIni_ + (hFin_ - hIni_) * u / L_; }
    P3Frp Punto(double u, double v, double o) const
    {
        const double t = u / L_;
        return {w_.X1 + t * dx_ + nx_ * o, w_.Y1 + t * dy_ + ny_ * o, w_.Z1 + t * (w_.Z2 - w_.Z1) + v};
    }
    // The parts of the vertical band [u0, u1] free of openings, under the top.
    std::vector<std::pair<double, double>> LiberiVerticale(double u0, double u1) const
    {
        std::vector<std::pair<double, double>> tagli;
        for (const auto& f : fori_)
            if (f[0] < u1 - 1e-9 && f[2] > u0 + 1e-9)
                tagli.push_back({f[1], f[3]});
        return Sottrai({0, std::min(Cima(u0), Cima(u1))}, tagli);
    }
    // The parts of the horizontal band [v0, v1] free of openings, under the top.
    std::vector<std::pair<double, double>> LiberiOrizzontale(double v0, double v1) const
    {
        std::pair<double, double> utile{0, L_};
        // Where the top is below the band's upper edge the band stops.
        if (hIni_ < v1 && hFin_ < v1)
            return {};
        if (hIni_ < v1)
            utile.first = (v1 - hIni_) / (hFin_ - hIni_) * L_;
        else if (hFin_ < v1)
            utile.second = (v1 - hIni_) / (hFin_ - hIni_) * L_;
        std::vector<std::pair<double, double>> tagli;
        for (const auto& f : fori_)
            if (f[1] < v1 - 1e-9 && f[3] > v0 + 1e-9)
                tagli.push_back({f[0], f[2]});
        return Sottrai(utile, tagli);
    }
    // The openings' edges inside (a, b) along the length (lungo) or the height.
    std::vector<double> Bordi(double a, double b, bool lungo) const
    {
        std::vector<double> r{a, b};
        for (const auto& f : fori_)
            for (const double x : lungo ? std::array<double, 2>{f[0], f[2]} : std::array<double, 2>{f[1], f[3]})
                if (x > a && x < b)
                    r.push_back(x);
        std::sort(r.begin(), r.end());
        return r;
    }

private:
    static std::vector<std::pair<double, double>> Sottrai(std::pair<double, double> base,
                                                          std::vector<std::pair<double, double>> tagli)
    {
        std::sort(tagli.begin(), tagli.end());
        std::vector<std::pair<double, double>> r;
        double da = base.first;
        for (const auto& [a, b] : tagli) {
            if (a > da + 1e-6)
                r.push_back({da, std::min(a, base.second)});
            da = std::max(da, b);
            if (da >= base.second)
                break;
        }
        if (base.second > da + 1e-6)
            r.push_back({da, base.second});
        r.erase(std::remove_if(r.begin(), r.end(), [](const auto& q) { return !(q.second - q.first > 1e-6); }), r.end());
        return r;
    }

    const TMur& w_;
    double dx_ = 0, dy_ = 0, L_ = 0, hIni_ = 0, hFin_ = 0, nx_ = 0, ny_ = 0;
    std::vector<std::array<double, 4>> fori_;
};

void DisegnaMuroFrp3D(const TRecordFrp& r, const TMur& w, TRaccoltaFrp3D& rc)
{
    const TParetFrp3D p(w);
    if (r.Classe() != 0 || !p.Valida() || !(w.Spessore >= 0) || !std::isfinite(w.Spessore))
        return;
    const TLettoreFrp3D l{r};
    const bool separate = r.Fasciato() != 0;
    std::vector<double> facce;
    if (r.Disposizione() != 2)
        facce.push_back(1);
    if (r.Disposizione() != 1)
        facce.push_back(-1);
    // The vertical strips, then the horizontal ones a little further out
    // (they cross).
    const double g = ScostamentoFrp3D;
    auto bande = [&](const IntervalliFrp3D& strisce, bool lungo) {
        IntervalliFrp3D pezzi;
        for (const auto& [a, b] : strisce) {
            if (separate) {
                pezzi.push_back({a, b});
                continue;
            }
            // One sheet: cut at the openings' edges, so that each piece
            // either clears an opening or crosses it whole.
            const auto bordi = p.Bordi(a, b, lungo);
            for (std::size_t k = 0; k + 1 < bordi.size(); ++k)
                pezzi.push_back({bordi[k], bordi[k + 1]});
        }
        return pezzi;
    };
    const auto verticali = bande(StrisceZonaFrp3D(ZonaDaRecordFrp3D(l, 8), p.L(), false, separate), true);
    const auto orizzontali = bande(StrisceZonaFrp3D(ZonaDaRecordFrp3D(l, 130), p.Altezza(), false, separate), false);
    for (const double lato : facce) {
        const double o = lato * (static_cast<double>(w.Spessore) / 2 + g), o2 = lato * (static_cast<double>(w.Spessore) / 2 + 1.5 * g);
        for (const auto& [u0, u1] : verticali)
            for (const auto& [v0, v1] : p.LiberiVerticale(u0, u1))
                rc.Quad(p.Punto(u0, v0, o), p.Punto(u1, v0, o), p.Punto(u1, v1, o), p.Punto(u0, v1, o), TParteFrp3D::Muro,
                        p.Punto((u0 + u1) / 2, (v0 + v1) / 2, 0));
        for (const auto& [v0, v1] : orizzontali)
            for (const auto& [u0, u1] : p.LiberiOrizzontale(v0, v1))
                rc.Quad(p.Punto(u0, v0, o2), p.Punto(u1, v0, o2), p.Punto(u1, v1, o2), p.Punto(u0, v1, o2), TParteFrp3D::Muro,
                        p.Punto((u0 + u1) / 2, (v0 + v1) / 2, 0));
    }
}

} // namespace

void TInputMovra::GestioneFrp_Disegna3D(int tipo, bool solida, TDisegnoFrp3D& out) const
{
    if (tipo < FrpCls3D || tipo > FrpMuratura3D)
        return;
    const auto t8 = static_cast<uint8_t>(tipo);
    // The record a carrier names, when it is of the kind drawn.
    auto record = [&](int32_t id, bool muro, TRecordFrp& r) {
        if (id < 1 || id > GestioneFrp.Conta())
            return false;
        r = GestioneFrp.GetFrp(id);
        const int classe = r.Classe();
        if (muro)
            return tipo == FrpMuratura3D && classe == 0;
        return tipo != FrpMuratura3D && classe == tipo;
    };
    TRecordFrp r;
    if (tipo == FrpMuratura3D) {
        for (int s = 0; s <= Muri.numPiani(); ++s)
            for (int n = 1; n <= Muri.numElementi(s); ++n) {
                const auto& w = Muri.Elem(s, n);
                if (w.TipoMateriale != 4 || w.Tamponamento != 0 || !record(w.IdFrp, true, r))
                    continue;
                TRaccoltaFrp3D rc(out, solida, t8, {TPortatoreFrp3D::Muro, s, n});
                DisegnaMuroFrp3D(r, w, rc);
            }
        return;
    }
    for (int s = 0; s <= GestioneAste.numPiani(); ++s)
        for (int n = 1; n <= GestioneAste.numElementi(s); ++n) {
            if (!record(GestioneAste.Elem(s, n).Asta.IdFrp, false, r))
                continue;
            TTelaioAstaFrp3D t;
            if (!TelaioAstaFrp3D(*this, s, n, t))
                continue;
            TRaccoltaFrp3D rc(out, solida, t8, {TPortatoreFrp3D::Asta, s, n});
            DisegnaAstaFrp3D(r, t, rc);
        }
    if (tipo == Acciaio3D)
        return;
    for (int s = 0; s <= GestioneNodi.numPiani(); ++s)
        for (int n = 1; n <= GestioneNodi.numElementi(s); ++n) {
            if (!record(GestioneNodi.getNodo(s, n).IdFrp, false, r))
                continue;
            TTelaioAstaFrp3D t;
            if (!TelaioNodoFrp3D(*this, s, n, t))
                continue;
            TRaccoltaFrp3D rc(out, solida, t8, {TPortatoreFrp3D::Nodo, s, n});
            DisegnaNodoFrp3D(r, t, rc);
        }
}

} // namespace nubrel
