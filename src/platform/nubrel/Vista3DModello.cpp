// The axonometric picture of the model. Every element becomes a list of
// flat faces (or of lines for members outside the solid view), projected,
// fitted into the picture, sorted far to near and filled with a shade of its
// colour that follows the face's orientation to a fixed light.
#include "platform/nubrel/Vista3DModello.h"

#include "platform/nubrel/Carichi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace nubrel {

namespace {

constexpr double Cos30 = 0.86602540378443865;
constexpr double Sin30 = 0.5;

// Colours 0x00BBGGRR.
constexpr vantor::TColor Rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }

enum class TGenere { Pilastro, Trave, Parete, Plinto, Solaio, Balcone, Platea, Tamponamento };

struct TFaccia {
    std::vector<TPunto3D> Punti; // two points: a line
    vantor::TColor Colore = 0;
};

vantor::TColor ColoreMateriale(int tipoMateriale)
{
    switch (tipoMateriale) {
    case 0: return Rgb(176, 176, 168); // concrete
    case 2: return Rgb(70, 110, 190);  // steel
    case 3: return Rgb(190, 140, 80);  // timber
    case 4: return Rgb(190, 90, 60);   // masonry
    default: return Rgb(150, 150, 150);
    }
}

vantor::TColor ColoreGenere(TGenere g)
{
    switch (g) {
    case TGenere::Pilastro: return Rgb(200, 60, 60);
    case TGenere::Trave: return Rgb(60, 110, 200);
    case TGenere::Parete: return Rgb(220, 170, 60);
    case TGenere::Plinto: return Rgb(120, 120, 120);
    case TGenere::Solaio: return Rgb(110, 190, 110);
    case TGenere::Balcone: return Rgb(80, 190, 190);
    case TGenere::Platea: return Rgb(150, 110, 80);
    case TGenere::Tamponamento: return Rgb(230, 215, 180);
    }
    return 0;
}

const std::array<vantor::TColor, 12> Tavolozza = {
    Rgb(230, 25, 75),  Rgb(60, 180, 75),  Rgb(0, 130, 200),  Rgb(245, 130, 48), Rgb(145, 30, 180), Rgb(70, 200, 200),
    Rgb(240, 50, 230), Rgb(160, 200, 40), Rgb(250, 190, 190), Rgb(0, 128, 128), Rgb(170, 110, 40), Rgb(128, 128, 0)};

vantor::TColor Scurisci(vantor::TColor c, double k)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    auto f = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
    return Rgb(f(r), f(g), f(b));
}

class TRaccolta {
public:
    TRaccolta(const TInputMovra& m, const TOpzioniVista3D& o) : m_(m), o_(o) {}

    void Aggiungi(std::vector<TPunto3D> punti, TGenere g, int tipoMateriale, int piano, int filo1, int filo2)
    {
        facce_.push_back({std::move(punti), Colore(g, tipoMateriale, piano, filo1, filo2)});
    }
    // A vertical box on a plan polygon between two levels.
    void Prisma(const std::vector<TPunto3D>& base, const TPunto3D& asse, TGenere g, int mat, int piano, int f1, int f2)
    {
        std::vector<TPunto3D> cima;
        for (const auto& p : base)
            cima.push_back({p.X + asse.X, p.Y + asse.Y, p.Z + asse.Z});
        Aggiungi(base, g, mat, piano, f1, f2);
        Aggiungi(cima, g, mat, piano, f1, f2);
        for (std::size_t i = 0; i < base.size(); ++i) {
            const std::size_t j = (i + 1) % base.size();
            Aggiungi({base[i], base[j], cima[j], cima[i]}, g, mat, piano, f1, f2);
        }
    }
    std::vector<TFaccia>& Facce() { return facce_; }

private:
    vantor::TColor Colore(TGenere g, int mat, int piano, int f1, int f2) const
    {
        switch (o_.ColoriPer) {
        case 1: return ColoreGenere(g);
        case 2: return ColorePiano(piano);
        case 3: {
            const auto& t = m_.Telai.Dati();
            for (std::size_t i = 0; i < t.size(); ++i) {
                const auto& fili = t[i];
                const bool a = std::find(fili.begin(), fili.end(), f1) != fili.end();
                const bool b = f2 == 0 || std::find(fili.begin(), fili.end(), f2) != fili.end();
                if (a && b)
                    return Tavolozza[i % Tavolozza.size()];
            }
            return Rgb(200, 200, 200);
        }
        default: return ColoreMateriale(mat);
        }
    }
    const TInputMovra& m_;
    const TOpzioniVista3D& o_;
    std::vector<TFaccia> facce_;
};

// End of a member: the node of its storey (nodes 1..fixed lines sit on the
// lines); false for a reference the model does not hold.
bool PuntoNodo(const TInputMovra& m, int piano, int nodo, TPunto3D& p)
{
    if (piano < 0 || piano > MaxPiani || nodo < 1)
        return false;
    if (nodo <= m.GestioneNodi.numElementi(piano)) {
        const auto n = m.GestioneNodi.getNodo(piano, nodo);
        p = {n.X, n.Y, n.Z};
        return true;
    }
    if (nodo <= m.FiliFissi.numFili()) {
        const auto f = m.FiliFissi.getFilo(nodo);
        p = {f.X, f.Y, m.DatiGenModello.getQuotaPiano(piano)};
        return true;
    }
    return false;
}

TPunto3D Differenza(const TPunto3D& a, const TPunto3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TPunto3D Vettoriale(const TPunto3D& a, const TPunto3D& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Norma(const TPunto3D& a) { return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z); }

void RaccogliAste(const TInputMovra& m, bool solida, TRaccolta& r, int& conta)
{
    const auto& aste = m.GestioneAste;
    for (int s = 0; s <= std::max(aste.numPiani(), -1); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            TPunto3D p1, p2;
            if (!PuntoNodo(m, a.Piano1, a.Filo1, p1) || !PuntoNodo(m, a.Piano2, a.Filo2, p2))
                continue;
            p1.Z += a.DeltaZIni;
            p2.Z += a.DeltaZFin;
            const bool verticale = !AstaOrizzontale(a.TipoAsta);
            const TGenere g = verticale ? TGenere::Pilastro : TGenere::Trave;
            int mat = 0;
            std::vector<vantor::TPointS> anello;
            if (a.Sezione > 0 && a.Sezione <= m.EditorTipologie.numTipologie()) {
                const auto& sez = m.EditorTipologie.Tipologia(a.Sezione);
                mat = sez.TipoMateriale;
                if (solida) {
                    const auto anelli = vantor2::VerticiSezione(sez);
                    if (!anelli.empty())
                        anello = anelli.front();
                }
            }
            const int f1 = a.Filo1 <= m.FiliFissi.numFili() ? a.Filo1 : 0;
            const int f2 = a.Filo2 <= m.FiliFissi.numFili() ? a.Filo2 : 0;
            ++conta;
            const TPunto3D d = Differenza(p2, p1);
            const double l = Norma(d);
            if (anello.size() < 3 || !(l > 0)) {
                r.Aggiungi({p1, p2}, g, mat, a.Piano2, f1, f2);
                continue;
            }
            // Section axes: for a column x and y of the plan turned by the
            // member's rotation; for a beam the horizontal normal and the
            // vertical (the section's height stands up).
            TPunto3D ex, ey;
            if (verticale) {
                const double t = a.Rotazione * 3.14159265358979323846 / 180;
                ex = {std::cos(t), std::sin(t), 0};
                ey = {-std::sin(t), std::cos(t), 0};
            } else {
                const TPunto3D z{0, 0, 1};
                ex = Vettoriale(z, d);
                const double ne = Norma(ex);
                if (!(ne > 1e-9 * l))
                    ex = {1, 0, 0};
                else
                    ex = {ex.X / ne, ex.Y / ne, ex.Z / ne};
                ey = Vettoriale(d, ex);
                const double ny = Norma(ey);
                ey = {ey.X / ny, ey.Y / ny, ey.Z / ny};
            }
            double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
            for (const auto& q : anello) {
                xmin = std::min<double>(xmin, q.X); xmax = std::max<double>(xmax, q.X);
                ymin = std::min<double>(ymin, q.Y); ymax = std::max<double>(ymax, q.Y);
            }
            const double cx = (xmin + xmax) / 2, cy = verticale ? (ymin + ymax) / 2 : ymax; // beams hang below the storey
            std::vector<TPunto3D> base;
            for (const auto& q : anello) {
                const double u = q.X - cx, v = q.Y - cy;
                base.push_back({p1.X + u * ex.X + v * ey.X, p1.Y + u * ex.Y + v * ey.Y, p1.Z + u * ex.Z + v * ey.Z});
            }
            r.Prisma(base, d, g, mat, a.Piano2, f1, f2);
        }
}

// A wall or panel of plan ends a, b from its base up by h; a box of the
// thickness in the solid view.
void Lastra(TRaccolta& r, bool solida, TPunto3D a, TPunto3D b, double h, double spessore, TGenere g, int mat, int piano,
            int f1, int f2)
{
    if (!solida || !(spessore > 0)) {
        r.Aggiungi({a, b, {b.X, b.Y, b.Z + h}, {a.X, a.Y, a.Z + h}}, g, mat, piano, f1, f2);
        return;
    }
    const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
    if (!(l > 0))
        return;
    const double nx = -dy / l * spessore / 2, ny = dx / l * spessore / 2;
    r.Prisma({{a.X + nx, a.Y + ny, a.Z}, {b.X + nx, b.Y + ny, b.Z}, {b.X - nx, b.Y - ny, b.Z}, {a.X - nx, a.Y - ny, a.Z}},
             {0, 0, h}, g, mat, piano, f1, f2);
}

void RaccogliMuri(const TInputMovra& m, const TOpzioniVista3D& o, TRaccolta& r, TConteggioVista3D& c)
{
    const auto& muri = m.Muri;
    for (int s = 0; s <= muri.numPiani(); ++s)
        for (int n = 1; n <= muri.numElementi(s); ++n) {
            const auto& w = muri.Elem(s, n);
            const bool tamp = w.Tamponamento != 0;
            if (tamp ? o.EscludiTamponamenti : o.EscludiPareti)
                continue;
            ++(tamp ? c.Tamponamenti : c.Pareti);
            Lastra(r, o.Solida, {w.X1, w.Y1, w.Z1}, {w.X2, w.Y2, w.Z2}, w.Altezza, w.Spessore,
                   tamp ? TGenere::Tamponamento : TGenere::Parete, w.TipoMateriale, s, w.Filo1, w.Filo2);
        }
}

void RaccogliSolai(const TInputMovra& m, const TSolai& solai, bool platee, const TOpzioniVista3D& o, TRaccolta& r,
                   int& conta)
{
    const TGenere g = platee ? TGenere::Platea : TGenere::Solaio;
    for (int s = 0; s <= solai.numPiani(); ++s)
        for (int n = 1; n <= solai.numElementi(s); ++n) {
            const auto& sol = solai.Elem(s, n);
            if (sol.NumVertici < 3 || sol.NumVertici > TSol::MaxVertici)
                continue;
            std::vector<TPunto3D> p;
            bool valido = true;
            const double z = m.DatiGenModello.getQuotaPiano(s) - sol.AbbassamentoZ;
            for (int i = 1; i <= sol.NumVertici && valido; ++i) {
                const int f = sol.Vertici[i];
                valido = f >= 1 && f <= m.FiliFissi.numFili();
                if (valido) {
                    const auto filo = m.FiliFissi.getFilo(f);
                    p.push_back({filo.X, filo.Y, z});
                }
            }
            if (!valido)
                continue;
            ++conta;
            const int f1 = sol.Vertici[1], f2 = sol.Vertici[2];
            if (o.Solida && sol.Spessore > 0)
                r.Prisma(p, {0, 0, -static_cast<double>(sol.Spessore)}, g, sol.TipoMateriale, s, f1, f2);
            else
                r.Aggiungi(p, g, sol.TipoMateriale, s, f1, f2);
        }
}

void RaccogliPlinti(const TInputMovra& m, TRaccolta& r, int& conta)
{
    const auto& dati = m.Plinti.Dati();
    for (std::size_t s = 0; s < dati.size(); ++s)
        for (std::size_t i = 0; i < dati[s].size(); ++i) {
            const auto& pl = dati[s][i];
            const int filo = static_cast<int>(i) + 1;
            if (pl.Tipo <= 0 || filo > m.FiliFissi.numFili())
                continue;
            double b = 150, l = 150, h = 60; // a type the editor does not hold still shows
            if (pl.Tipo <= m.EditorTipologiePlinti.numTipi()) {
                const auto& t = m.EditorTipologiePlinti.getTipo(pl.Tipo);
                if (t.B > 0) b = t.B;
                if (t.L > 0) l = t.L;
                if (t.H > 0) h = t.H;
            }
            const auto f = m.FiliFissi.getFilo(filo);
            // Under the line's node, where the solver has it (a line's foot
            // may stand off the storey level).
            TPunto3D nodo;
            const double z = PuntoNodo(m, static_cast<int>(s), filo, nodo)
                                 ? nodo.Z
                                 : m.DatiGenModello.getQuotaPiano(static_cast<int>(s));
            const double a = pl.Rotazione * 3.14159265358979323846 / 180, ca = std::cos(a), sa = std::sin(a);
            std::vector<TPunto3D> base;
            for (const auto& [u, v] : std::array<std::pair<double, double>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
                const double x = u * b / 2 + pl.EccX, y = v * l / 2 + pl.EccY;
                base.push_back({f.X + x * ca - y * sa, f.Y + x * sa + y * ca, z - h});
            }
            ++conta;
            r.Prisma(base, {0, 0, h}, TGenere::Plinto, 0, static_cast<int>(s), filo, 0);
        }
}

// Balconies (load elements of kind 3) stand out of the storey's edge by their
// overhang; infill panels of load elements fill the storey below.
void RaccogliCarichi(const TInputMovra& m, const TOpzioniVista3D& o, TRaccolta& r, TConteggioVista3D& c)
{
    const auto& car = m.Carichi;
    for (int s = 0; s <= car.numPiani(); ++s)
        for (int n = 1; n <= car.numElementi(s); ++n) {
            const auto& k = car.Elem(s, n);
            if (k.Filo1 < 1 || k.Filo2 < 1 || k.Filo1 > m.FiliFissi.numFili() || k.Filo2 > m.FiliFissi.numFili())
                continue;
            const auto a = m.FiliFissi.getFilo(k.Filo1), b = m.FiliFissi.getFilo(k.Filo2);
            const double z = m.DatiGenModello.getQuotaPiano(s);
            const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
            if (!(l > 0))
                continue;
            if (k.Tipo == 3 && !o.EscludiBalconi) {
                // The "Dx" side lies to the left of the way from line 1 to
                // line 2, as the floor panels and the check strips take it.
                for (const auto* lato : {&k.LatoDx, &k.LatoSx}) {
                    if (lato->Sporto1 <= 0 && lato->Sporto2 <= 0)
                        continue;
                    ++c.Balconi;
                    std::vector<TPunto3D> p;
                    for (const auto& v : ContornoSbalzoCarico(a, b, *lato, lato == &k.LatoDx))
                        p.push_back({v.X, v.Y, z});
                    if (o.Solida)
                        r.Prisma(p, {0, 0, -20}, TGenere::Balcone, 0, s, k.Filo1, k.Filo2);
                    else
                        r.Aggiungi(p, TGenere::Balcone, 0, s, k.Filo1, k.Filo2);
                }
            }
            if (k.TipoTamponamento > 0 && s >= 1 && !o.EscludiTamponamenti) {
                ++c.Tamponamenti;
                const double z0 = m.DatiGenModello.getQuotaPiano(s - 1);
                Lastra(r, o.Solida, {a.X, a.Y, z0}, {b.X, b.Y, z0}, z - z0, 0, TGenere::Tamponamento, 4, s, k.Filo1,
                       k.Filo2);
            }
        }
}

} // namespace

double TProiezioneAssonometrica::U(const TPunto3D& p) { return (p.X - p.Y) * Cos30; }
double TProiezioneAssonometrica::V(const TPunto3D& p) { return p.Z + (p.X + p.Y) * Sin30; }
double TProiezioneAssonometrica::Vicinanza(const TPunto3D& p) { return p.Z - p.X - p.Y; }

vantor::TColor ColorePiano(int piano) { return Tavolozza[static_cast<std::size_t>(std::abs(piano)) % Tavolozza.size()]; }

TConteggioVista3D DisegnaVista3D(const TInputMovra& m, vantor::IRasterizzatore& r, int larghezza, int altezza,
                                 const TOpzioniVista3D& o)
{
    if (larghezza < 1 || altezza < 1 || larghezza > 20000 || altezza > 20000)
        throw vantor::EMovra("Dimensioni dell'immagine non valide");
    TConteggioVista3D c;
    TRaccolta racc(m, o);
    if (!o.EscludiAste)
        RaccogliAste(m, o.Solida, racc, c.Aste);
    RaccogliMuri(m, o, racc, c);
    if (!o.EscludiSolai)
        RaccogliSolai(m, m.SolaiMaglie, false, o, racc, c.Solai);
    if (!o.EscludiPlatee)
        RaccogliSolai(m, m.SolaiPlatee, true, o, racc, c.Platee);
    if (!o.EscludiPlinti)
        RaccogliPlinti(m, racc, c.Plinti);
    RaccogliCarichi(m, o, racc, c);

    r.Inizia(larghezza, altezza, vantor::clWhite);
    auto& facce = racc.Facce();
    double umin = 1e300, umax = -1e300, vmin = 1e300, vmax = -1e300;
    for (const auto& f : facce)
        for (const auto& p : f.Punti) {
            const double u = TProiezioneAssonometrica::U(p), v = TProiezioneAssonometrica::V(p);
            umin = std::min(umin, u); umax = std::max(umax, u);
            vmin = std::min(vmin, v); vmax = std::max(vmax, v);
        }
    if (facce.empty())
        return c;
    const double lu = std::max(1.0, larghezza - 2.0 * o.Margine), lv = std::max(1.0, altezza - 2.0 * o.Margine);
    const double du = umax - umin, dv = vmax - vmin;
    c.Scala = std::min(du > 0 ? lu / du : std::numeric_limits<double>::infinity(),
                       dv > 0 ? lv / dv : std::numeric_limits<double>::infinity());
    if (!std::isfinite(c.Scala))
        c.Scala = 1;
    c.Ox = larghezza / 2.0 - c.Scala * (umin + umax) / 2;
    c.Oy = altezza / 2.0 + c.Scala * (vmin + vmax) / 2;

    // Far faces first; a face's depth is that of its centre.
    auto centro = [](const TFaccia& f) {
        double t = 0;
        for (const auto& p : f.Punti)
            t += TProiezioneAssonometrica::Vicinanza(p);
        return t / static_cast<double>(f.Punti.size());
    };
    std::vector<std::pair<double, std::size_t>> ordine;
    ordine.reserve(facce.size());
    for (std::size_t i = 0; i < facce.size(); ++i)
        ordine.emplace_back(centro(facce[i]), i);
    std::stable_sort(ordine.begin(), ordine.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // The light comes from the viewer's left and above.
    const TPunto3D luce{-0.40, -0.75, 0.90};
    const double nl = Norma(luce);
    for (const auto& [t, i] : ordine) {
        const auto& f = facce[i];
        std::vector<vantor::TPointD> q;
        for (const auto& p : f.Punti)
            q.push_back({c.Ox + c.Scala * TProiezioneAssonometrica::U(p), c.Oy - c.Scala * TProiezioneAssonometrica::V(p)});
        if (f.Punti.size() == 2) {
            r.Penna(Scurisci(f.Colore, 0.8), 1.5);
            r.Linea(q[0].X, q[0].Y, q[1].X, q[1].Y);
            ++c.Linee;
            continue;
        }
        // Newell's normal of the face.
        TPunto3D n{};
        for (std::size_t a = 0; a < f.Punti.size(); ++a) {
            const auto& p = f.Punti[a];
            const auto& s = f.Punti[(a + 1) % f.Punti.size()];
            n.X += (p.Y - s.Y) * (p.Z + s.Z);
            n.Y += (p.Z - s.Z) * (p.X + s.X);
            n.Z += (p.X - s.X) * (p.Y + s.Y);
        }
        const double nn = Norma(n);
        const double coseno = nn > 0 ? std::abs(n.X * luce.X + n.Y * luce.Y + n.Z * luce.Z) / (nn * nl) : 0.5;
        r.Riempi(q, Scurisci(f.Colore, 0.55 + 0.45 * coseno));
        r.Penna(Scurisci(f.Colore, 0.45), 1);
        r.Polilinea(q, true);
        ++c.Poligoni;
    }
    return c;
}

} // namespace nubrel

namespace nubrel {

void TInputMovra::salvaBMP3D(const std::filesystem::path& file, bool, bool visioneSolida, bool, int larghezza,
                             int altezza, int coloriPer, bool escludiAste, bool escludiPareti, bool escludiPlinti,
                             bool escludiSolai, bool escludiBalconi, bool escludiPlatee, bool escludiTamponamenti, bool,
                             bool, vantor::IRasterizzatore& disegno) const
{
    TOpzioniVista3D o;
    o.Solida = visioneSolida;
    o.ColoriPer = coloriPer >= 0 && coloriPer <= 3 ? coloriPer : 0;
    o.EscludiAste = escludiAste;
    o.EscludiPareti = escludiPareti;
    o.EscludiPlinti = escludiPlinti;
    o.EscludiSolai = escludiSolai;
    o.EscludiBalconi = escludiBalconi;
    o.EscludiPlatee = escludiPlatee;
    o.EscludiTamponamenti = escludiTamponamenti;
    DisegnaVista3D(*this, disegno, larghezza, altezza, o);
    disegno.Termina().SalvaBmp(file);
}

} // namespace nubrel
