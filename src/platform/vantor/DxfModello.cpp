/*
 * Keeps a drawing's tables, blocks and entities in memory and works out the room they take.
 * Entries are added through methods that keep the first one of a name, and names are compared
 * after Maiuscolo, so case makes no second entry. Estensione gathers covering points for each
 * entity, resolves inserts through TrovaBlocco and then takes the minimum and maximum. Where a
 * dimension's figure stands comes from LatiFigureQuote, whose result runs parallel to the entity
 * list it was given, so the two must be indexed together.
 */
#include "platform/vantor/DxfModello.h"

#include "platform/vantor/Codifica.h"
#include "platform/vantor/DxfScrittura.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace vantor {


DxfDisegno::DxfDisegno() { Svuota(); }

// The base entries come back after the clearing, so layer "0", the three line types and the
// STANDARD text style are there from construction on. Limits, unit, dimension sizes and flags are
// not touched.
void DxfDisegno::Svuota()
{
    layer.clear();
    tipiLinea.clear();
    stiliTesto.clear();
    stiliQuota.clear();
    entita.clear();
    blocchi.clear();
    AggiungiLayer("0", 7);
    // The line types the drawings use: plain, axis and hidden edge.
    AggiungiTipoLinea({"CONTINUOUS", "Solid line", {}});
    AggiungiTipoLinea({"DASH", "Asse __ . __ . __", {1.0, -0.25, 0.0, -0.25}});
    AggiungiTipoLinea({"HIDDEN", "Nascosta __ __ __", {0.5, -0.25}});
    AggiungiStileTesto("STANDARD");
}

// The reference points into the layer vector: it holds only until another layer is added or the
// drawing is emptied. For a name already present, the colour, type and weight of the call are
// dropped.
DxfLayer& DxfDisegno::AggiungiLayer(const std::string& nome, int colore, const std::string& tipo, int spessore)
{
    if (auto l = TrovaLayer(nome)) return *l;
    DxfLayer l;
    l.nome = nome;
    // A layer needs a colour of its own: 0 (by block) and 256 (by layer) become 7 like every value
    // outside 1..255.
    l.colore = colore < 1 || colore > 255 ? 7 : colore;
    l.tipoLinea = tipo.empty() ? "CONTINUOUS" : tipo;
    l.spessore = spessore;
    layer.push_back(l);
    return layer.back();
}

DxfLayer* DxfDisegno::TrovaLayer(const std::string& nome)
{
    auto n = Maiuscolo(nome);
    for (auto& l : layer)
        if (Maiuscolo(l.nome) == n) return &l;
    return nullptr;
}

const DxfLayer* DxfDisegno::TrovaLayer(const std::string& nome) const
{
    // The search only reads, so const is lifted for the call and comes back on the result.
    return const_cast<DxfDisegno*>(this)->TrovaLayer(nome);
}

DxfBlocco* DxfDisegno::TrovaBlocco(const std::string& nome)
{
    auto n = Maiuscolo(nome);
    for (auto& b : blocchi)
        if (Maiuscolo(b.nome) == n) return &b;
    return nullptr;
}

const DxfBlocco* DxfDisegno::TrovaBlocco(const std::string& nome) const
{
    return const_cast<DxfDisegno*>(this)->TrovaBlocco(nome);
}

void DxfDisegno::AggiungiTipoLinea(const DxfTipoLinea& t)
{
    for (auto& x : tipiLinea)
        if (Maiuscolo(x.nome) == Maiuscolo(t.nome)) return;
    tipiLinea.push_back(t);
}

void DxfDisegno::AggiungiStileTesto(const std::string& nome)
{
    for (auto& x : stiliTesto)
        if (Maiuscolo(x) == Maiuscolo(nome)) return;
    stiliTesto.push_back(nome);
}

void DxfDisegno::AggiungiStileQuota(const DxfStileQuota& s)
{
    for (auto& x : stiliQuota)
        if (Maiuscolo(x.nome) == Maiuscolo(s.nome)) return;
    // Declared before the dimension style that names it, so the text style is in the table too; a
    // name already there adds nothing.
    AggiungiStileTesto(s.stileTesto.empty() ? "STANDARD" : s.stileTesto);
    stiliQuota.push_back(s);
}

// Height 2, factor 1 and a text of size 10 give a width of 2 · 0.8 · 10 = 16. With allineaH 4 the
// box runs from -8 to 8 and from -1 to 1, then turns about the insertion point. An entity without
// points adds nothing.
void PuntiTestoGiustificato(const DxfEntita& e, std::vector<TPointD>& p)
{
    if (e.punti.empty()) return;
    const double l = e.altezza * e.fattoreLarghezza * 0.8 * static_cast<double>(e.testo.size());
    const double h = e.altezza;
    const double dx = e.allineaH == 1 || e.allineaH == 4 ? -l / 2 : e.allineaH == 2 ? -l : 0.0;
    const double dy = e.allineaH == 4 || e.allineaV == 2 ? -h / 2 : e.allineaV == 3 ? -h : 0.0;
    const double a = e.rotazione * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    for (double u : {dx, dx + l})
        for (double v : {dy, dy + h})
            p.push_back({e.punti[0].X + u * c - v * s, e.punti[0].Y + u * s + v * c});
}

namespace {

// As `PuntiIngombro`, a dimension's figure laid outside on the side given.
void PuntiIngombroLato(const DxfEntita& e, LatoFiguraQuota lato, std::vector<TPointD>& p)
{
    switch (e.tipo) {
    case DxfTipo::Cerchio:
    case DxfTipo::Arco:
        if (!e.punti.empty()) {
            auto c = e.punti[0];
            p.push_back({c.X - e.raggio, c.Y - e.raggio});
            p.push_back({c.X + e.raggio, c.Y + e.raggio});
        }
        break;
    case DxfTipo::Testo:
        if (!e.punti.empty()) {
            auto c = e.punti[0];
            double l = e.altezza * e.fattoreLarghezza * 0.8 * static_cast<double>(e.testo.size());
            double a = e.rotazione * std::numbers::pi / 180.0;
            p.push_back(c);
            p.push_back({c.X + l * std::cos(a), c.Y + l * std::sin(a)});
            p.push_back({c.X - e.altezza * std::sin(a), c.Y + e.altezza * std::cos(a)});
        }
        break;
    case DxfTipo::Quota:
        // Index 1 is the text point and is left out; for a figure that fits, Estensione adds the
        // box round it only when asked for justified texts.
        for (std::size_t i = 0; i < e.punti.size(); ++i)
            if (i != 1) p.push_back(e.punti[i]);
        // A figure laid outside its extension lines stands beyond the
        // measured points: the drawing's room must hold it.
        if (FiguraQuotaFuori(e))
            for (const auto& g : GeometriaQuota(e, false, false, lato))
                if (g.tipo == DxfTipo::Testo) PuntiTestoGiustificato(g, p);
        break;
    default: p.insert(p.end(), e.punti.begin(), e.punti.end()); break;
    }
}

} // namespace

// One entity alone shows no neighbours, so an outside figure is taken to stand past the second
// point.
void PuntiIngombro(const DxfEntita& e, std::vector<TPointD>& p) { PuntiIngombroLato(e, LatoFiguraQuota::Dopo, p); }

bool DxfDisegno::Estensione(double& xmin, double& ymin, double& xmax, double& ymax, bool testiGiustificati) const
{
    const auto punti = [testiGiustificati](const DxfEntita& e, LatoFiguraQuota lato, std::vector<TPointD>& p) {
        if (testiGiustificati && e.tipo == DxfTipo::Testo) {
            // With the letters' descenders (a third of the height), below a
            // baseline or above a text set on its bottom line.
            PuntiTestoGiustificato(e, p);
            // The shift follows the text's own up direction: with height 3 the copies move by (0,
            // -1) and (0, 1) at 0 degrees, by (1, 0) and (-1, 0) at 90.
            for (double d : {-e.altezza / 3, e.altezza / 3}) {
                if (e.punti.empty()) break;
                DxfEntita t = e;
                const double a = e.rotazione * std::numbers::pi / 180.0;
                t.punti[0] = {e.punti[0].X - d * std::sin(a), e.punti[0].Y + d * std::cos(a)};
                PuntiTestoGiustificato(t, p);
            }
        } else if (testiGiustificati && e.tipo == DxfTipo::Quota && e.punti.size() > 1) {
            // The figure too, centred on its point, as tall as its text.
            PuntiIngombroLato(e, lato, p);
            if (FiguraQuotaFuori(e)) return; // its figure's room is in the dimension's
            DxfEntita t;
            t.tipo = DxfTipo::Testo;
            t.punti = {e.punti[1]};
            t.testo = e.testo.empty() ? std::string("000") : e.testo;
            t.altezza = e.altezza;
            t.rotazione = e.rotazione;
            t.allineaH = 4;
            PuntiTestoGiustificato(t, p);
        } else {
            PuntiIngombroLato(e, lato, p);
        }
    };
    std::vector<TPointD> p;
    const auto lati = LatiFigureQuote(entita);
    for (std::size_t i = 0; i < entita.size(); ++i) {
        const auto& e = entita[i];
        // Block points are taken from the block's base, scaled, turned and moved, in that order.
        // With base (1, 0), scale 2, rotation 90 and insertion at (10, 10), the point (3, 0)
        // becomes (4, 0) and lands on (10, 14). An insert inside the block counts by its insertion
        // point alone, and so does one whose block is not found.
        if (e.tipo == DxfTipo::Inserto) {
            if (auto b = TrovaBlocco(e.blocco); b && !e.punti.empty()) {
                std::vector<TPointD> q;
                const auto latiBlocco = LatiFigureQuote(b->entita);
                for (std::size_t k = 0; k < b->entita.size(); ++k) punti(b->entita[k], latiBlocco[k], q);
                double a = e.rotazione * std::numbers::pi / 180.0;
                for (auto v : q) {
                    double x = (v.X - b->base.X) * e.scalaX, y = (v.Y - b->base.Y) * e.scalaY;
                    p.push_back({e.punti[0].X + x * std::cos(a) - y * std::sin(a),
                                 e.punti[0].Y + x * std::sin(a) + y * std::cos(a)});
                }
                continue;
            }
        }
        punti(e, lati[i], p);
    }
    // With nothing to cover, the four outputs keep what the caller put in them; the 2000 writer's
    // view relies on this for its starting values.
    if (p.empty()) return false;
    xmin = xmax = p[0].X;
    ymin = ymax = p[0].Y;
    for (auto v : p) {
        xmin = std::min(xmin, v.X);
        xmax = std::max(xmax, v.X);
        ymin = std::min(ymin, v.Y);
        ymax = std::max(ymax, v.Y);
    }
    return true;
}

// "DC" has its letters swapped to C, D and gives h 1, v 1; "LU" gives h 0, v 3. Letters that are
// not known fall back to 0.
void AllineamentoDaCodice(const std::string& codice, int& h, int& v)
{
    std::string c = Maiuscolo(codice);
    h = 0;
    v = 0;
    if (c.empty()) return;
    if (c.size() == 1) {
        if (c == "C") { h = 1; v = 2; }
        else if (c == "R") h = 2;
        return;
    }
    char a = c[0], b = c[1];
    if ((a == 'D' || a == 'U') && (b == 'L' || b == 'C' || b == 'R' || b == 'M')) std::swap(a, b);
    h = a == 'C' ? 1 : a == 'R' ? 2 : a == 'M' ? 4 : 0;
    v = b == 'D' ? 1 : b == 'C' ? 2 : b == 'U' ? 3 : 0;
    if (h == 4) v = 0; // "middle" carries its own vertical placement
}

// Baseline and middle share the letter C, so "LC" stands for v 0 and v 2 alike and reads back as v
// 2. A value outside the known ones gives '-'.
std::string CodiceDaAllineamento(int h, int v)
{
    std::string r;
    r += h == 0 ? 'L' : h == 1 ? 'C' : h == 2 ? 'R' : h == 4 ? 'M' : '-';
    r += (v == 0 || v == 2) ? 'C' : v == 1 ? 'D' : v == 3 ? 'U' : '-';
    return r;
}

// Names come in order of first appearance, model space before blocks, each once; both writers
// declare them in the APPID table.
std::vector<std::string> DxfDisegno::AppDatiEstesi() const
{
    std::vector<std::string> app;
    const auto aggiungi = [&](const DxfEntita& e) {
        if (!e.appDatiEstesi.empty() && e.appDatiEstesi != "ACAD" &&
            std::find(app.begin(), app.end(), e.appDatiEstesi) == app.end())
            app.push_back(e.appDatiEstesi);
    };
    for (const auto& e : entita)
        aggiungi(e);
    for (const auto& b : blocchi)
        for (const auto& e : b.entita)
            aggiungi(e);
    return app;
}

} // namespace vantor
