#include "modules/ovrum/UOvrumImmagini.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazione_Disegno.h"

namespace ovrum {

namespace fs = std::filesystem;

namespace {

// Colours 0x00BBGGRR.
constexpr vantor::TColor Rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr double Pi = 3.14159265358979323846;

// Plan position of a member's end: its storey's node, or the fixed line for
// the nodes that stand on the lines.
bool PuntoPianta(const nubrel::TInputMovra& m, int piano, int nodo, double& x, double& y)
{
    if (piano < 0 || nodo < 1)
        return false;
    if (piano <= m.GestioneNodi.numPiani() && nodo <= m.GestioneNodi.numElementi(piano)) {
        const auto n = m.GestioneNodi.getNodo(piano, nodo);
        x = n.X;
        y = n.Y;
        return true;
    }
    if (nodo <= m.FiliFissi.numFili()) {
        const auto f = m.FiliFissi.getFilo(nodo);
        x = f.X;
        y = f.Y;
        return true;
    }
    return false;
}

// World (cm, y up) to pixels: one scale over the model's plan, centred.
struct TAdattamento {
    double scala = 1, ox = 0, oy = 0;
    vantor::TPointD operator()(double x, double y) const { return {ox + scala * x, oy - scala * y}; }
};

} // namespace

TConteggioPianta DisegnaPiantaPiano(const nubrel::TInputMovra& m, int piano, vantor::IRasterizzatore& r,
                                    int larghezza, int altezza)
{
    if (larghezza < 1 || altezza < 1 || larghezza > 20000 || altezza > 20000)
        throw vantor::EMovra("Dimensioni dell'immagine non valide");
    r.Inizia(larghezza, altezza, vantor::clWhite);
    TConteggioPianta c;
    // The extent of the whole model, so that every storey's plan lies at
    // the same place and scale.
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    auto estendi = [&](double x, double y) {
        xmin = std::min(xmin, x); xmax = std::max(xmax, x);
        ymin = std::min(ymin, y); ymax = std::max(ymax, y);
    };
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        const auto l = m.FiliFissi.getFilo(f);
        estendi(l.X, l.Y);
    }
    for (int s = 0; s <= m.Muri.numPiani(); ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto& w = m.Muri.Elem(s, n);
            estendi(w.X1, w.Y1);
            estendi(w.X2, w.Y2);
        }
    if (xmin > xmax)
        return c;
    // The plinths whole, wherever they stand.
    const auto& plinti = m.Plinti.Dati();
    auto tipoPlinto = [&](const nubrel::TPlinto& pl, double& b, double& l) {
        b = 150, l = 150; // a type the editor does not hold still shows
        if (pl.Tipo <= m.EditorTipologiePlinti.numTipi()) {
            const auto& t = m.EditorTipologiePlinti.getTipo(pl.Tipo);
            if (t.B > 0) b = t.B;
            if (t.L > 0) l = t.L;
        }
    };
    for (const auto& piani : plinti)
        for (std::size_t i = 0; i < piani.size(); ++i) {
            const auto& pl = piani[i];
            if (pl.Tipo <= 0 || static_cast<int>(i) + 1 > m.FiliFissi.numFili())
                continue;
            double b, l;
            tipoPlinto(pl, b, l);
            const auto f = m.FiliFissi.getFilo(static_cast<int>(i) + 1);
            const double raggio = std::hypot(b, l) / 2 + std::hypot(pl.EccX, pl.EccY);
            estendi(f.X - raggio, f.Y - raggio);
            estendi(f.X + raggio, f.Y + raggio);
        }
    // Room for a column's half width beyond the lines.
    const double bordo = 80;
    xmin -= bordo; xmax += bordo; ymin -= bordo; ymax += bordo;
    const double margine = 10;
    const double lu = std::max(1.0, larghezza - 2 * margine), lv = std::max(1.0, altezza - 2 * margine);
    TAdattamento a;
    a.scala = std::min(lu / (xmax - xmin), lv / (ymax - ymin));
    a.ox = larghezza / 2.0 - a.scala * (xmin + xmax) / 2;
    a.oy = altezza / 2.0 + a.scala * (ymin + ymax) / 2;

    const vantor::TColor grigio = Rgb(150, 150, 150), scuro = Rgb(40, 40, 40), blu = Rgb(40, 80, 200),
                         terra = Rgb(150, 110, 80), chiaro = Rgb(235, 225, 210);
    // A rectangle b × h turned by `gradi` about (x, y), offset by (ex, ey)
    // in its own axes.
    auto rettangolo = [&](double x, double y, double b, double h, double gradi, double ex, double ey) {
        const double t = gradi * Pi / 180, ct = std::cos(t), st = std::sin(t);
        std::vector<vantor::TPointD> q;
        for (const auto& [u, v] : std::array<std::pair<double, double>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            const double px = u * b / 2 + ex, py = v * h / 2 + ey;
            q.push_back(a(x + px * ct - py * st, y + px * st + py * ct));
        }
        return q;
    };

    // Rafts of the storey first, under everything else.
    if (piano <= m.SolaiPlatee.numPiani())
        for (int n = 1; n <= m.SolaiPlatee.numElementi(piano); ++n) {
            const auto& p = m.SolaiPlatee.Elem(piano, n);
            if (p.NumVertici < 3 || p.NumVertici > nubrel::TSol::MaxVertici)
                continue;
            std::vector<vantor::TPointD> q;
            for (int i = 1; i <= p.NumVertici; ++i) {
                const int f = p.Vertici[i];
                if (f < 1 || f > m.FiliFissi.numFili())
                    break;
                const auto l = m.FiliFissi.getFilo(f);
                q.push_back(a(l.X, l.Y));
            }
            if (static_cast<int>(q.size()) != p.NumVertici)
                continue;
            r.Riempi(q, chiaro);
            r.Penna(terra, 1);
            r.Polilinea(q, true);
            ++c.Platee;
        }
    // Plinths at the storey's lines.
    if (piano >= 0 && static_cast<std::size_t>(piano) < plinti.size())
        for (std::size_t i = 0; i < plinti[static_cast<std::size_t>(piano)].size(); ++i) {
            const auto& pl = plinti[static_cast<std::size_t>(piano)][i];
            const int filo = static_cast<int>(i) + 1;
            if (pl.Tipo <= 0 || filo > m.FiliFissi.numFili())
                continue;
            double b, l;
            tipoPlinto(pl, b, l);
            const auto f = m.FiliFissi.getFilo(filo);
            r.Penna(terra, 1.5);
            r.Polilinea(rettangolo(f.X, f.Y, b, l, pl.Rotazione, pl.EccX, pl.EccY), true);
            ++c.Plinti;
        }
    // Walls as bands of their thickness: those of the storey (standing
    // below its level) filled, those standing on it outlined.
    for (const int s : {piano + 1, piano}) {
        if (s < 0 || s > m.Muri.numPiani())
            continue;
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto& w = m.Muri.Elem(s, n);
            const double dx = w.X2 - w.X1, dy = w.Y2 - w.Y1, l = std::hypot(dx, dy);
            if (!(l > 0))
                continue;
            const double sp = std::max<double>(w.Spessore, 1);
            const double nx = -dy / l * sp / 2, ny = dx / l * sp / 2;
            const std::vector<vantor::TPointD> q = {a(w.X1 + nx, w.Y1 + ny), a(w.X2 + nx, w.Y2 + ny),
                                                    a(w.X2 - nx, w.Y2 - ny), a(w.X1 - nx, w.Y1 - ny)};
            if (s == piano)
                r.Riempi(q, grigio);
            r.Penna(scuro, 1);
            r.Polilinea(q, true);
            ++(s == piano ? c.Pareti : c.ParetiSopra);
        }
    }
    // Beams, then the columns over them.
    const auto& aste = m.GestioneAste;
    std::vector<std::pair<nubrel::TAstaMovra, bool>> pilastri;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& as = aste.Elem(s, n).Asta;
            if (nubrel::AstaOrizzontale(as.TipoAsta)) {
                if (as.Piano1 != piano && as.Piano2 != piano)
                    continue;
                double x1, y1, x2, y2;
                if (!PuntoPianta(m, as.Piano1, as.Filo1, x1, y1) || !PuntoPianta(m, as.Piano2, as.Filo2, x2, y2))
                    continue;
                const auto p1 = a(x1, y1), p2 = a(x2, y2);
                r.Penna(blu, 2);
                r.Linea(p1.X, p1.Y, p2.X, p2.Y);
                ++c.Travi;
            } else if (std::max(as.Piano1, as.Piano2) == piano || std::min(as.Piano1, as.Piano2) == piano) {
                pilastri.push_back({as, std::max(as.Piano1, as.Piano2) == piano});
            }
        }
    for (const auto& [as, arriva] : pilastri) {
        const int pianoNodo = arriva ? std::max(as.Piano1, as.Piano2) : std::min(as.Piano1, as.Piano2);
        const int nodo = as.Piano1 == pianoNodo ? as.Filo1 : as.Filo2;
        double x, y;
        if (!PuntoPianta(m, pianoNodo, nodo, x, y))
            continue;
        double b = 30, h = 30;
        if (as.Sezione > 0 && as.Sezione <= m.EditorTipologie.numTipologie()) {
            const auto anelli = vantor2::VerticiSezione(m.EditorTipologie.Tipologia(as.Sezione));
            if (!anelli.empty() && !anelli.front().empty()) {
                double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
                for (const auto& p : anelli.front()) {
                    u0 = std::min<double>(u0, p.X); u1 = std::max<double>(u1, p.X);
                    v0 = std::min<double>(v0, p.Y); v1 = std::max<double>(v1, p.Y);
                }
                if (u1 > u0 && v1 > v0) {
                    b = u1 - u0;
                    h = v1 - v0;
                }
            }
        }
        const auto q = rettangolo(x, y, b, h, as.Rotazione, 0, 0);
        if (arriva)
            r.Riempi(q, scuro);
        r.Penna(scuro, 1);
        r.Polilinea(q, true);
        ++c.Pilastri;
    }
    return c;
}

TConteggioPianta salvaBMP2D(const nubrel::TInputMovra& m, const fs::path& file, int piano, int larghezza, int altezza)
{
    report::TDisegnoSoftware d;
    const auto c = DisegnaPiantaPiano(m, piano, d, larghezza, altezza);
    d.Termina().SalvaBmp(file);
    return c;
}

void ImmagineStruttMovra3D(const nubrel::TInputMovra& m, const fs::path& file, int dimX, int dimY)
{
    report::TDisegnoSoftware d;
    m.salvaBMP3D(file, true, true, true, dimX, dimY, 0, false, false, false, false, false, false, false, true, false, d);
}

} // namespace ovrum
