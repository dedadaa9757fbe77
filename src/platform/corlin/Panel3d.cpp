#include "platform/corlin/Panel3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace corlin {

void DisegnaLinea(TScenaPanel3D& sc, int32_t codice, TPunto3 a, TPunto3 b, uint32_t colore, float spessore, bool ev,
                  int piano, int telaio)
{
    sc.Oggetti.push_back({TFormaOggettoPanel3D::Linea, codice, {a, b}, colore, spessore, ev, piano, telaio});
}

void DisegnaSfera(TScenaPanel3D& sc, int32_t codice, TPunto3 c, uint32_t colore, float raggio, bool ev, int piano,
                  int telaio)
{
    sc.Oggetti.push_back({TFormaOggettoPanel3D::Sfera, codice, {c}, colore, raggio, ev, piano, telaio});
}

void DisegnaAnello(TScenaPanel3D& sc, int32_t codice, TPunto3 c, double raggio, int lati, uint32_t colore,
                   float spessore, bool ev, int piano, int telaio)
{
    if (!(raggio > 0) || !std::isfinite(raggio) || lati < 3)
        return;
    for (int i = 0; i < lati; ++i) {
        const double a0 = 2 * std::numbers::pi * i / lati, a1 = 2 * std::numbers::pi * (i + 1) / lati;
        DisegnaLinea(sc, codice, {c[0] + raggio * std::cos(a0), c[1] + raggio * std::sin(a0), c[2]},
                     {c[0] + raggio * std::cos(a1), c[1] + raggio * std::sin(a1), c[2]}, colore, spessore, ev, piano,
                     telaio);
    }
}

float PuntoSfera(float raggio, bool evidenziata)
{
    return std::min(raggio / 2 + 2, 40.0f) + (evidenziata ? 3.0f : 0.0f);
}

void DisegnaFacciaDoppia(TScenaPanel3D& sc, int32_t codice, std::vector<TPunto3> p, uint32_t colore, bool ev, int piano,
                         int telaio)
{
    if (p.size() >= 3)
        sc.Oggetti.push_back({TFormaOggettoPanel3D::Faccia, codice, std::move(p), colore, 1, ev, piano, telaio});
}

void DisegnaAsta(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B, double b, double h,
                 double rotazione, uint32_t colore, bool ev, int piano, int telaio)
{
    if (!(b > 0 && h > 0))
        return;
    DisegnaAstaEx(sc, codice, A, B, {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}}, rotazione,
                  colore, ev, piano, telaio);
}

void DisegnaAstaEx(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B,
                   const std::vector<std::array<double, 2>>& anello, double rotazione, uint32_t colore, bool ev,
                   int piano, int telaio)
{
    TPunto3 yr, zr;
    if (anello.size() < 3 || !AssiSezioneAsta(A, B, rotazione, yr, zr))
        return;
    for (auto& f : FacceAstaEx(anello, A, B, yr, zr))
        DisegnaFacciaDoppia(sc, codice, std::move(f), colore, ev, piano, telaio);
}

bool AssiSezioneAsta(const TPunto3& A, const TPunto3& B, double rotazione, TPunto3& yr, TPunto3& zr)
{
    const double l = std::hypot(B[0] - A[0], B[1] - A[1], B[2] - A[2]);
    if (!(l > 0) || !std::isfinite(l))
        return false;
    const TPunto3 x{(B[0] - A[0]) / l, (B[1] - A[1]) / l, (B[2] - A[2]) / l};
    const TPunto3 r = std::abs(x[2]) > 0.999 ? TPunto3{0, 1, 0} : TPunto3{0, 0, 1};
    const double d = r[0] * x[0] + r[1] * x[1] + r[2] * x[2];
    TPunto3 z{r[0] - d * x[0], r[1] - d * x[1], r[2] - d * x[2]};
    const double lz = std::hypot(z[0], z[1], z[2]);
    z = {z[0] / lz, z[1] / lz, z[2] / lz};
    TPunto3 y{z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    const double t = (std::isfinite(rotazione) ? rotazione : 0.0) * std::numbers::pi / 180.0, c = std::cos(t),
                 sn = std::sin(t);
    yr = {c * y[0] + sn * z[0], c * y[1] + sn * z[1], c * y[2] + sn * z[2]};
    zr = {-sn * y[0] + c * z[0], -sn * y[1] + c * z[1], -sn * y[2] + c * z[2]};
    return true;
}

std::vector<std::vector<TPunto3>> FacceCubo(const TPunto3& sotto, const TPunto3& sopra, double larghezza,
                                            double profondita, double angolo)
{
    TPunto3 y, z;
    if (!(larghezza > 0 && profondita > 0) || !AssiSezioneAsta(sotto, sopra, angolo, y, z))
        return {};
    const double b = larghezza / 2, h = profondita / 2;
    return FacceAstaEx({{-b, -h}, {b, -h}, {b, h}, {-b, h}}, sotto, sopra, y, z);
}

std::vector<std::vector<TPunto3>> FacceAstaEx(const std::vector<std::array<double, 2>>& anello, const TPunto3& a,
                                              const TPunto3& b, const TPunto3& s, const TPunto3& t)
{
    std::vector<std::vector<TPunto3>> facce;
    const std::size_t n = anello.size();
    if (n < 3)
        return facce;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = anello[i];
        const auto& q = anello[(i + 1) % n];
        area += p[0] * q[1] - q[0] * p[1];
    }
    std::vector<std::array<double, 2>> r(anello);
    if (area < 0)
        std::reverse(r.begin(), r.end());
    std::vector<TPunto3> ca, cb;
    for (const auto& q : r) {
        TPunto3 pa, pb;
        for (std::size_t k = 0; k < 3; ++k) {
            const double o = q[0] * s[k] + q[1] * t[k];
            pa[k] = a[k] + o;
            pb[k] = b[k] + o;
        }
        ca.push_back(pa);
        cb.push_back(pb);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        facce.push_back({ca[i], ca[j], cb[j], cb[i]});
    }
    facce.push_back(cb);
    facce.emplace_back(ca.rbegin(), ca.rend());
    return facce;
}

void DisegnaCilindro(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B, double raggio,
                     uint32_t colore, bool ev, int piano, int telaio)
{
    for (auto& f : FacceCilindro(A, B, raggio, LatiCilindro))
        DisegnaFacciaDoppia(sc, codice, std::move(f), colore, ev, piano, telaio);
}

std::vector<std::vector<TPunto3>> FacceCilindro(const TPunto3& A, const TPunto3& B, double raggio, int lati)
{
    TPunto3 y, z;
    if (!(raggio > 0) || !std::isfinite(raggio) || lati < 3 || !AssiSezioneAsta(A, B, 0, y, z))
        return {};
    std::vector<std::array<double, 2>> anello;
    for (int k = 0; k < lati; ++k) {
        const double a = 2 * std::numbers::pi * k / lati;
        anello.push_back({raggio * std::cos(a), raggio * std::sin(a)});
    }
    return FacceAstaEx(anello, A, B, y, z);
}

void DisegnaCubo(TScenaPanel3D& sc, int32_t codice, const TPunto3& sotto, const TPunto3& sopra, double larghezza,
                 double profondita, double angolo, uint32_t colore, bool ev, int piano, int telaio)
{
    // On a vertical axis the member's local y is global x and its local z
    // global y.
    for (auto& f : FacceCubo(sotto, sopra, larghezza, profondita, angolo))
        DisegnaFacciaDoppia(sc, codice, std::move(f), colore, ev, piano, telaio);
}

namespace {

// The unit normal of a flat outline (Newell's rule), or nothing for one of
// no area.
std::optional<TPunto3> NormalePiana(const std::vector<TPunto3>& p)
{
    TPunto3 n{0, 0, 0};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        n[0] += (a[1] - b[1]) * (a[2] + b[2]);
        n[1] += (a[2] - b[2]) * (a[0] + b[0]);
        n[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double l = std::hypot(n[0], n[1], n[2]);
    if (!(l > 1e-12) || !std::isfinite(l))
        return std::nullopt;
    return TPunto3{n[0] / l, n[1] / l, n[2] / l};
}

TPunto3 Sposta(const TPunto3& p, const TPunto3& d, double f)
{
    return {p[0] + d[0] * f, p[1] + d[1] * f, p[2] + d[2] * f};
}

std::vector<TPunto3> Sposta(const std::vector<TPunto3>& p, const TPunto3& d, double f)
{
    std::vector<TPunto3> r;
    for (const auto& q : p)
        r.push_back(Sposta(q, d, f));
    return r;
}

// A slab of an outline with openings between the outline moved by d × f0
// and by d × f1; flat when f0 = f1.
void Lastra(TScenaPanel3D& sc, int32_t codice, const std::vector<TPunto3>& contorno, const std::vector<TBuco>& buchi,
            const TPunto3& d, double f0, double f1, uint32_t colore, bool ev, int piano, int telaio, TElemTipo tipo,
            TMaterial materiale)
{
    const std::size_t primo = sc.Oggetti.size();
    std::vector<const TBuco*> validi;
    for (const auto& b : buchi)
        if (b.P.size() >= 3)
            validi.push_back(&b);
    // The face moved by d × f.
    auto faccia = [&](double f) {
        std::vector<TBuco> mossi;
        for (const TBuco* b : validi)
            mossi.push_back({Sposta(b->P, d, f)});
        return FacciaForata(Sposta(contorno, d, f), mossi);
    };
    DisegnaFacciaDoppia(sc, codice, faccia(f0), colore, ev, piano, telaio);
    if (f1 != f0) {
        DisegnaFacciaDoppia(sc, codice, faccia(f1), colore, ev, piano, telaio);
        auto fianchi = [&](const std::vector<TPunto3>& anello) {
            for (std::size_t i = 0; i < anello.size(); ++i) {
                const auto& p = anello[i];
                const auto& q = anello[(i + 1) % anello.size()];
                DisegnaFacciaDoppia(sc, codice, {Sposta(p, d, f0), Sposta(q, d, f0), Sposta(q, d, f1), Sposta(p, d, f1)},
                                    colore, ev, piano, telaio);
            }
        };
        fianchi(contorno);
        for (const TBuco* b : validi)
            fianchi(b->P);
    }
    for (std::size_t i = primo; i < sc.Oggetti.size(); ++i) {
        sc.Oggetti[i].Tipo = tipo;
        sc.Oggetti[i].Materiale = materiale;
    }
}

} // namespace

std::vector<TPunto3> FacciaForata(const std::vector<TPunto3>& contorno, const std::vector<TBuco>& buchi)
{
    std::vector<TPunto3> r(contorno);
    if (contorno.empty())
        return r;
    for (const auto& b : buchi) {
        if (b.P.size() < 3)
            continue;
        r.push_back(contorno.front());
        r.push_back(b.P.front());
        r.insert(r.end(), b.P.rbegin(), b.P.rend());
    }
    return r;
}

void DisegnaParete(TScenaPanel3D& sc, int32_t codice, double spessore, std::vector<TPunto3> contorno,
                   const std::vector<TBuco>& buchi, uint32_t colore, bool ev, int piano, int telaio, TElemTipo tipo,
                   TMaterial materiale)
{
    if (contorno.size() < 3)
        return;
    const auto n = NormalePiana(contorno);
    const double t = n && spessore > 0 && std::isfinite(spessore) ? spessore / 2 : 0;
    Lastra(sc, codice, contorno, buchi, n.value_or(TPunto3{0, 0, 0}), -t, t, colore, ev, piano, telaio, tipo,
           materiale);
}

void DisegnaPlatea(TScenaPanel3D& sc, int32_t codice, double spessore, std::vector<TPunto3> contorno,
                   const std::vector<TBuco>& buchi, uint32_t colore, bool ev, int piano, TElemTipo tipo,
                   TMaterial materiale)
{
    if (contorno.size() < 3)
        return;
    const double t = spessore > 0 && std::isfinite(spessore) ? spessore : 0;
    const bool forata = std::any_of(buchi.begin(), buchi.end(), [](const TBuco& b) { return b.P.size() >= 3; });
    if (t > 0 && !forata) {
        for (auto& f : FaccePlatea(t, contorno)) {
            DisegnaFacciaDoppia(sc, codice, std::move(f), colore, ev, piano, 0);
            sc.Oggetti.back().Tipo = tipo;
            sc.Oggetti.back().Materiale = materiale;
            sc.Oggetti.back().Trasparente = tipo == TElemTipo::Solaio || tipo == TElemTipo::Platea;
        }
        return;
    }
    const std::size_t da = sc.Oggetti.size();
    Lastra(sc, codice, contorno, buchi, {0, 0, 1}, 0, t, colore, ev, piano, 0, tipo, materiale);
    for (std::size_t i = da; i < sc.Oggetti.size(); ++i)
        sc.Oggetti[i].Trasparente = tipo == TElemTipo::Solaio || tipo == TElemTipo::Platea;
}

std::vector<std::vector<TPunto3>> FaccePlatea(double spessore, const std::vector<TPunto3>& contorno)
{
    if (contorno.size() < 3 || !(spessore > 0) || !std::isfinite(spessore))
        return {};
    const TPunto3 su{0, 0, 1};
    double area = 0;
    for (std::size_t i = 0; i < contorno.size(); ++i) {
        const auto& p = contorno[i];
        const auto& q = contorno[(i + 1) % contorno.size()];
        area += p[0] * q[1] - q[0] * p[1];
    }
    // Counter-clockwise in plan the top and the sides face out as they
    // run and the underside the other way; clockwise the reverse.
    const bool antiorario = area > 0;
    auto verso = [](std::vector<TPunto3> f, bool inverti) {
        if (inverti)
            std::reverse(f.begin(), f.end());
        return f;
    };
    std::vector<std::vector<TPunto3>> facce;
    std::vector<TPunto3> sotto, sopra;
    for (const auto& p : contorno) {
        sotto.push_back(Sposta(p, su, 0));
        sopra.push_back(Sposta(p, su, spessore));
    }
    facce.push_back(verso(sotto, antiorario));
    facce.push_back(verso(sopra, !antiorario));
    for (std::size_t i = 0; i < contorno.size(); ++i) {
        const std::size_t j = (i + 1) % contorno.size();
        facce.push_back(verso({sotto[i], sotto[j], sopra[j], sopra[i]}, !antiorario));
    }
    return facce;
}

namespace {

bool FacciaTrasparente(const TOggettoPanel3D& o) { return o.Forma == TFormaOggettoPanel3D::Faccia && o.Trasparente; }

} // namespace

TTabelleProprietaPanel3D GeneraTabelleProprieta(const TXPropDefaultPanel3D& xprop)
{
    static const char* const tipi[NumElemTipo] = {"Altri elementi", "Nodi",   "Travi",  "Pilastri", "Controventi",
                                                  "Pareti",         "Platee", "Solai",  "Plinti",   "Simboli"};
    static const char* const materiali[NumMaterial] = {"Senza materiale", "Calcestruzzo", "Acciaio",
                                                       "Legno",           "Muratura",     "Altri materiali"};
    TTabelleProprietaPanel3D t;
    auto voce = [&](int tabella, int i, const char* nome) {
        TVoceProprietaPanel3D v{nome, true, false};
        if (tabella == 0)
            v.Trasparente = i == static_cast<int>(TElemTipo::Solaio) || i == static_cast<int>(TElemTipo::Platea);
        if (xprop)
            xprop(tabella, i, v.Visibile, v.Trasparente);
        return v;
    };
    for (int i = 0; i < NumElemTipo; ++i)
        t.Tipi.push_back(voce(0, i, tipi[i]));
    for (int i = 0; i < NumMaterial; ++i)
        t.Materiali.push_back(voce(1, i, materiali[i]));
    return t;
}

void ApplicaTabelleProprieta(TScenaPanel3D& s, const TTabelleProprietaPanel3D& t)
{
    auto voce = [](const std::vector<TVoceProprietaPanel3D>& tab, auto e) -> const TVoceProprietaPanel3D* {
        const auto i = static_cast<std::size_t>(e);
        return i < tab.size() ? &tab[i] : nullptr;
    };
    std::vector<int32_t> tolti;
    std::erase_if(s.Oggetti, [&](const TOggettoPanel3D& o) {
        const auto* a = voce(t.Tipi, o.Tipo);
        const auto* b = o.Materiale == TMaterial::Nessuno ? nullptr : voce(t.Materiali, o.Materiale);
        const bool via = (a && !a->Visibile) || (b && !b->Visibile);
        if (via && o.Codice > 0)
            tolti.push_back(o.Codice);
        return via;
    });
    // A label goes with its element, and so does a symbol drawn for it.
    std::sort(tolti.begin(), tolti.end());
    auto tolto = [&](int32_t c) { return c > 0 && std::binary_search(tolti.begin(), tolti.end(), c); };
    std::erase_if(s.Oggetti, [&](const TOggettoPanel3D& o) { return o.Codice == 0 && tolto(o.Riferimento); });
    std::erase_if(s.Testi, [&](const TTestoPlot& x) { return tolto(x.Riferimento); });
    for (auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Faccia) {
            const auto* a = voce(t.Tipi, o.Tipo);
            const auto* b = o.Materiale == TMaterial::Nessuno ? nullptr : voce(t.Materiali, o.Materiale);
            o.Trasparente = (a && a->Trasparente) || (b && b->Trasparente);
        }
}

TScenaPlot ScenaPlot(const TScenaPanel3D& s)
{
    TScenaPlot r;
    r.Minimo = s.Minimo;
    r.Massimo = s.Massimo;
    r.Testi = s.Testi;
    for (const auto& o : s.Oggetti) {
        switch (o.Forma) {
        case TFormaOggettoPanel3D::Linea: r.Segmenti.push_back({o.P[0], o.P[1], o.Colore, o.Spessore}); break;
        case TFormaOggettoPanel3D::Sfera:
            // A node: a dot, larger when highlighted or scaled up.
            r.Segmenti.push_back({o.P[0], o.P[0], o.Colore, PuntoSfera(o.Spessore, o.Evidenziato)});
            break;
        case TFormaOggettoPanel3D::Faccia: {
            TPunto3 centro{0, 0, 0};
            for (const auto& q : o.P)
                for (std::size_t k = 0; k < 3; ++k)
                    centro[k] += q[k] / static_cast<double>(o.P.size());
            const bool trasparente = FacciaTrasparente(o);
            r.Poligoni.push_back(
                {o.P, (o.Colore & 0x00FFFFFF) | ((trasparente ? AlfaSolaio : AlfaFacce) << 24), true, centro, trasparente});
            r.Poligoni.push_back({o.P, 0xFF606060, false, centro, trasparente});
            break;
        }
        }
    }
    return r;
}

std::vector<int32_t> BufferSelezione(const TScenaPanel3D& s, const TCameraPlot& c, int w, int h)
{
    std::vector<int32_t> buf(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), 0);
    // The camera's points for every corner, set up once for the buffer.
    const TProiettorePlot proietta(c, s.Minimo, s.Massimo, w, h);
    auto metti = [&](int x, int y, int32_t codice) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            buf[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = codice;
    };
    auto disco = [&](double cx, double cy, double r, int32_t codice) {
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
            for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                    metti(x, y, codice);
    };
    // Faces from the farthest.
    std::vector<std::pair<double, const TOggettoPanel3D*>> facce;
    for (const auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Faccia && o.Codice > 0) {
            TPunto3 centro{0, 0, 0};
            for (const auto& q : o.P)
                for (std::size_t k = 0; k < 3; ++k)
                    centro[k] += q[k] / static_cast<double>(o.P.size());
            facce.emplace_back(c.Profondita(centro), &o);
        }
    std::stable_sort(facce.begin(), facce.end(), [](const auto& a, const auto& b) {
        const bool ta = FacciaTrasparente(*a.second), tb = FacciaTrasparente(*b.second);
        return ta != tb ? ta : a.first < b.first;
    });
    for (const auto& [d, o] : facce) {
        std::vector<std::array<double, 2>> q;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const auto& p : o->P) {
            q.push_back(proietta(p));
            x0 = std::min(x0, q.back()[0]); x1 = std::max(x1, q.back()[0]);
            y0 = std::min(y0, q.back()[1]); y1 = std::max(y1, q.back()[1]);
        }
        for (int y = std::max(0, static_cast<int>(std::floor(y0))); y <= std::min(h - 1, static_cast<int>(std::ceil(y1))); ++y)
            for (int x = std::max(0, static_cast<int>(std::floor(x0))); x <= std::min(w - 1, static_cast<int>(std::ceil(x1))); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                bool dentro = false;
                for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++)
                    if ((q[i][1] > py) != (q[j][1] > py) &&
                        px < (q[j][0] - q[i][0]) * (py - q[i][1]) / (q[j][1] - q[i][1]) + q[i][0])
                        dentro = !dentro;
                if (dentro)
                    metti(x, y, o->Codice);
            }
    }
    // Lines 5 pixels wide, then the nodes on top.
    for (const auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Linea && o.Codice > 0) {
            const auto a = proietta(o.P[0]), b = proietta(o.P[1]);
            const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
            const int passi = std::max(1, static_cast<int>(std::ceil(l * 2)));
            for (int i = 0; i <= passi; ++i) {
                const double t = static_cast<double>(i) / passi;
                disco(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 2.5, o.Codice);
            }
        }
    for (const auto& o : s.Oggetti)
        if (o.Forma == TFormaOggettoPanel3D::Sfera && o.Codice > 0) {
            const auto p = proietta(o.P[0]);
            TPunto3 q = o.P[0];
            q[0] += o.Spessore;
            const auto p2 = proietta(q);
            disco(p[0], p[1], std::max(5.0, std::hypot(p2[0] - p[0], p2[1] - p[1])), o.Codice);
        }
    return buf;
}

} // namespace corlin
