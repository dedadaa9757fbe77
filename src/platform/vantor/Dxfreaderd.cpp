/*
 * Builds, edits, searches, scales and draws a DXF drawing held in memory in `d_`. The Add calls
 * fill a `DxfEntita` and hand it to `Aggiungi`, which settles layer and colour and returns a
 * position counted from 1; the editing and search calls use the same numbers, which shift when an
 * entity is removed. Blocks have to exist before they can be inserted or filled. `ReadDXF` and
 * `WriteDXF` exchange the whole drawing with a file and turn failures into a false result and a
 * message in `errore_`. Drawing to an image walks the entities recursively, carrying an affine
 * transformation and the colour inherited from the enclosing block.
 */
#include "platform/vantor/Dxfreaderd.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Errori.h"

namespace vantor {

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr double kGradi = 180.0 / std::numbers::pi;

// Brings an angle into 0 <= a < 360, so -90 becomes 270 and 720 becomes 0.
double Normalizza(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360.0;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 when 360 is added, which would
    // break the upper bound.
    if (a >= 360.0) a -= 360.0;
    return a;
}

// Distance from `p` to the nearest point of the segment, not of the endless line through it: `t`
// is the projection's position from `a` (0) to `b` (1), clamped to that range. For the segment
// (0,0)-(10,0) and the point (13,4), `t` is cut from 1.3 to 1 and the result is 5.
double DistanzaSegmento(TPointD p, TPointD a, TPointD b)
{
    double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    // When both ends coincide the squared length is 0; `t` stays 0 and the result is the distance
    // to `a`, without a division by zero.
    double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

// An empty filter, "*" and "(*)" accept every layer. Otherwise the name must match exactly, with
// or without round brackets: "(MURI)" and "MURI" both select the layer MURI.
bool LayerCorrisponde(const std::string& filtro, const std::string& layer)
{
    if (filtro.empty() || filtro == "(*)" || filtro == "*") return true;
    if (filtro.size() > 2 && filtro.front() == '(' && filtro.back() == ')')
        return filtro.substr(1, filtro.size() - 2) == layer;
    return filtro == layer;
}

// Colours are written blue, green, red from the high byte down, so index 1, red, is 0x0000FF.
// Index 7 gives black because the image's background is white. Numbers outside 0 to 9, negative
// ones included, share one dark grey.
TColor ColoreAci(int aci)
{
    static constexpr TColor base[8] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x000000};
    if (aci >= 0 && aci <= 7) return base[aci];
    if (aci == 8) return 0x808080;
    if (aci == 9) return 0xC0C0C0;
    return 0x404040;
}

} // namespace

// Turns a hatch code into the pattern name used by `RigheMotivo`. Code 0 gives an empty name, and
// unlisted codes fall back to "ANSI31", the same fallback `RigheMotivo` has for unknown names.
std::string MotivoTratteggio(int codice)
{
    switch (codice) {
    case 0: return {};
    case 1: return "SOLID";
    case 2: return "ANSI31";    // an existing section cut: plain 45 degree lines
    case 3: return "ANSI37";
    case 22: return "BRICK";    // masonry
    case 23: return "ANSI32";   // steel and the other materials of columns
    case 28: return "SACNCR";   // concrete
    case 35: return "SACNCR";   // the concrete of a raft's detail
    case 42: return "AR-PARQ1"; // timber
    default: return "ANSI31";
    }
}

// Callers give text angles clockwise while entities store them counter-clockwise: 90 becomes 270,
// and 0 gives 360, which is brought back to 0.
double RotazioneDaOraria(double gradiOrari) { return Normalizza(360.0 - gradiOrari); }

TDXFReaderD::TDXFReaderD() = default;

void TDXFReaderD::NewDrawing()
{
    d_.Svuota();
}

void TDXFReaderD::AddLayer(const std::string& nome, int colore, const std::string& tipoLinea, float spessoreMm)
{
    // Line weights are stored as whole hundredths of a millimetre, so 0.25 mm becomes 25. Zero or
    // a negative thickness becomes -3, the DXF value for the default weight.
    int centesimi = spessoreMm > 0 ? static_cast<int>(std::lround(spessoreMm * 100.0)) : -3;
    d_.AggiungiLayer(nome, colore, tipoLinea, centesimi);
}

// Last step shared by the Add calls. An empty layer name becomes "0", and a layer the drawing does
// not know is created, so an added entity has its layer in the table. The result is the new
// entity's position counted from 1, which equals the count after the insertion.
int TDXFReaderD::Aggiungi(DxfEntita e, const std::string& layer, int colore, float)
{
    e.layer = layer.empty() ? "0" : layer;
    if (!d_.TrovaLayer(e.layer)) d_.AggiungiLayer(e.layer);
    // Colours outside 0 to 256 mean "take the layer's colour"; callers without a colour of their
    // own pass -1 for this.
    e.colore = colore < 0 || colore > 256 ? kColoreDaLayer : colore;
    d_.entita.push_back(std::move(e));
    return static_cast<int>(d_.entita.size());
}

int TDXFReaderD::AddLinea(float x1, float y1, float x2, float y2, const std::string& layer, float, float peso,
                          int colore)
{
    DxfEntita e;
    e.tipo = DxfTipo::Linea;
    e.punti = {{x1, y1}, {x2, y2}};
    return Aggiungi(std::move(e), layer, colore, peso);
}

int TDXFReaderD::AddLineaT(float x1, float y1, float x2, float y2, const std::string& layer, float, float peso,
                           int scala)
{
    DxfEntita e;
    e.tipo = DxfTipo::Linea;
    e.punti = {{x1, y1}, {x2, y2}};
    e.tipoLinea = "DASH";
    // A linetype scale of zero or less falls back to 1.
    e.scalaTipoLinea = scala > 0 ? scala : 1.0;
    return Aggiungi(std::move(e), layer, -1, peso);
}

int TDXFReaderD::AddLineaP(float x1, float y1, float x2, float y2, const std::string& layer, float, float peso,
                           int scala)
{
    DxfEntita e;
    e.tipo = DxfTipo::Linea;
    e.punti = {{x1, y1}, {x2, y2}};
    e.tipoLinea = "HIDDEN";
    e.scalaTipoLinea = scala > 0 ? scala : 1.0;
    return Aggiungi(std::move(e), layer, -1, peso);
}

int TDXFReaderD::AddBox(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza,
                        float peso, int colore)
{
    DxfEntita e;
    e.tipo = DxfTipo::Polilinea;
    // The corners go round the rectangle, so the outline does not cross itself; the fourth side
    // comes from the closed flag and not from a repeated first corner.
    e.punti = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    e.chiusa = true;
    e.larghezzaIniziale = e.larghezzaFinale = std::max(0.0f, larghezza);
    return Aggiungi(std::move(e), layer, colore, peso);
}

int TDXFReaderD::AddCerchio(float x, float y, float raggio, const std::string& layer, float, float peso, int colore)
{
    DxfEntita e;
    e.tipo = DxfTipo::Cerchio;
    e.punti = {{x, y}};
    e.raggio = std::abs(raggio);
    return Aggiungi(std::move(e), layer, colore, peso);
}

int TDXFReaderD::AddArco(float x, float y, float raggio, float a1, float a2, const std::string& layer, float,
                         float peso, int colore)
{
    DxfEntita e;
    e.tipo = DxfTipo::Arco;
    e.punti = {{x, y}};
    e.raggio = std::abs(raggio);
    // Both ends are normalised separately, so an arc from 350 to 370 is stored as 350 to 10: the
    // end angle may be smaller than the start angle when the arc passes through 0.
    e.angolo1 = Normalizza(a1);
    e.angolo2 = Normalizza(a2);
    return Aggiungi(std::move(e), layer, colore, peso);
}

int TDXFReaderD::AddPunto(float x, float y, const std::string& layer, float, float peso, int colore)
{
    DxfEntita e;
    e.tipo = DxfTipo::Punto;
    e.punti = {{x, y}};
    return Aggiungi(std::move(e), layer, colore, peso);
}

// Adds the outline and, when `hatch` is not 0 and there are at least three points, a second entity
// with the filling right after it. The number returned is the outline's; the hatch, if there is
// one, has the next number.
int TDXFReaderD::AddPoly(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, int hatch,
                         float larghezza, float peso, int colore, double scalaHatch)
{
    // Checked before anything is added, so a wrong count leaves the drawing as it was.
    if (n < 0 || static_cast<std::size_t>(n) > punti.size()) throw ERangeError("punti della polilinea");
    DxfEntita e;
    e.tipo = DxfTipo::Polilinea;
    for (int i = 0; i < n; ++i) e.punti.push_back({punti[i].X, punti[i].Y});
    e.chiusa = chiusa != 0;
    e.larghezzaIniziale = e.larghezzaFinale = std::max(0.0f, larghezza);
    // `e` is passed as a copy and not moved, because its points are used again for the hatch
    // below.
    int indice = Aggiungi(e, layer, colore, peso);
    if (hatch != 0 && n >= 3) {
        DxfEntita t;
        t.tipo = DxfTipo::Tratteggio;
        t.punti = e.punti;
        t.chiusa = true;
        t.motivo = MotivoTratteggio(hatch);
        // The scale arrives as a percentage: 50 gives 0.5, and zero or less gives 1.
        t.scalaMotivo = scalaHatch > 0 ? scalaHatch / 100.0 : 1.0;
        Aggiungi(std::move(t), layer, colore, peso);
    }
    return indice;
}

int TDXFReaderD::AddPolyW(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, float w0,
                          float w1)
{
    int i = AddPoly(n, punti, chiusa, layer, 0);
    // The reference is taken after `AddPoly` has finished growing the vector, since growth can
    // move the entities. Subtracting 1 turns the returned number into a vector index.
    auto& e = d_.entita[static_cast<std::size_t>(i - 1)];
    e.larghezzaIniziale = std::max(0.0f, w0);
    e.larghezzaFinale = std::max(0.0f, w1);
    return i;
}

int TDXFReaderD::AddTesto(float x, float y, const std::string& testo, const std::string& allineamento, float altezza,
                          float larghezza, float angoloOrario, const std::string& layer, float, float peso, int colore,
                          const std::string& stile)
{
    DxfEntita e;
    e.tipo = DxfTipo::Testo;
    e.punti = {{x, y}};
    e.testo = testo;
    e.altezza = altezza > 0 ? altezza : 1.0;
    // The width factor is the ratio of character width to height: width 2 with height 2.5 gives
    // 0.8. If either is missing the factor is 1.
    e.fattoreLarghezza = altezza > 0 && larghezza > 0 ? larghezza / altezza : 1.0;
    e.rotazione = RotazioneDaOraria(angoloOrario);
    AllineamentoDaCodice(allineamento, e.allineaH, e.allineaV);
    e.stile = stile.empty() ? "STANDARD" : stile;
    d_.AggiungiStileTesto(e.stile);
    return Aggiungi(std::move(e), layer, colore, peso);
}

// Works out the dimension line's position, the measured length and the text's position, and stores
// four points in a fixed order: dimension line, text, first and second measured point. An empty
// text is replaced by the measured length, and a text height or arrow size of zero or less by the
// drawing's settings.
int TDXFReaderD::AddEntQuota(int tipo, float x1, float y1, float x2, float y2, float, float, float distanza,
                             float altezzaTesto, float freccia, float, int, int, int, const std::string& layer,
                             const std::string& testo, float, float peso, int colore)
{
    DxfEntita e;
    e.tipo = DxfTipo::Quota;
    e.distanza = distanza;
    TPointD p1{x1, y1}, p2{x2, y2};
    double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    TPointD linea;
    if (tipo == 1 || tipo == 2) {
        // Horizontal (1) or vertical (2) dimension: the offset is along y or x.
        e.tipoQuota = 0;
        e.rotazione = tipo == 1 ? 0.0 : 90.0;
        e.misura = tipo == 1 ? std::abs(dx) : std::abs(dy);
        // A horizontal dimension lies `distanza` above the higher point, a vertical one `distanza`
        // left of the leftmost. For (0,0) and (100,20) with distance 10, the horizontal one passes
        // through (0,30) and measures 100, the vertical one passes through (-10,0) and measures
        // 20.
        linea = tipo == 1 ? TPointD{x1, std::max(y1, y2) + distanza} : TPointD{std::min(x1, x2) - distanza, y1};
    } else {
        e.tipoQuota = 1;
        e.misura = l;
        // Unit normal to the left of the direction from the first point to the second: for
        // (0,0)-(100,0) and distance 10 the line starts at (0,10). Coinciding points have no
        // direction, so the normal is taken as (0,1).
        double nx = l > 0 ? -dy / l : 0, ny = l > 0 ? dx / l : 1;
        linea = {x1 + nx * distanza, y1 + ny * distanza};
    }
    e.testo = testo.empty() ? TestoMisura(e.misura) : testo;
    e.altezza = altezzaTesto > 0 ? altezzaTesto : d_.dimTxt;
    e.freccia = freccia > 0 ? freccia : d_.dimAsz;
    // Text point: middle of the dimension line.
    auto geo = GeometriaQuota([&] {
        DxfEntita q = e;
        q.punti = {linea, linea, p1, p2};
        return q;
    }(), false, false);
    TPointD testoPunto = linea;
    for (const auto& g : geo)
        if (g.tipo == DxfTipo::Testo) testoPunto = g.punti[0];
    e.punti = {linea, testoPunto, p1, p2};
    return Aggiungi(std::move(e), layer, colore, peso);
}

int TDXFReaderD::CreaBlocco(const std::string& nome, float xBase, float yBase, const std::string& layer)
{
    // Names beginning with an asterisk are kept for generated blocks, such as the "*Dn" ones that
    // belong to dimensions.
    if (nome.empty() || nome[0] == '*') throw EMovra("Nome di blocco non valido: \"" + nome + "\"");
    // Creating a block that already exists changes its base point and layer and keeps its
    // entities.
    if (auto b = d_.TrovaBlocco(nome)) {
        b->base = {xBase, yBase};
        b->layer = layer.empty() ? "0" : layer;
    } else {
        d_.blocchi.push_back({nome, {xBase, yBase}, layer.empty() ? "0" : layer, {}});
    }
    return static_cast<int>(d_.blocchi.size());
}

// Moves an entity out of the drawing into a block, with its coordinates unchanged. Later entities
// drop by one, so a caller moving several should go from the highest number down.
void TDXFReaderD::AddEntBlocco(const std::string& blocco, int indice)
{
    auto b = d_.TrovaBlocco(blocco);
    if (!b) throw EMovra("Blocco inesistente: \"" + blocco + "\"");
    DxfEntita& e = Entity(indice);
    // Both checks come before the move, so a refused call leaves the entity in the drawing.
    if (e.tipo == DxfTipo::Inserto && e.blocco == blocco) throw EMovra("Un blocco non può contenere se stesso");
    b->entita.push_back(std::move(e));
    d_.entita.erase(d_.entita.begin() + (indice - 1));
}

int TDXFReaderD::AddBlocco(const std::string& nome, float x, float y, float sx, float sy, float rot,
                           const std::string& layer)
{
    if (!d_.TrovaBlocco(nome)) throw EMovra("Blocco inesistente: \"" + nome + "\"");
    DxfEntita e;
    e.tipo = DxfTipo::Inserto;
    e.blocco = nome;
    e.punti = {{x, y}};
    // A zero scale would flatten the block to nothing and is read as 1; negative scales are kept
    // and mirror it.
    e.scalaX = sx == 0 ? 1.0 : sx;
    e.scalaY = sy == 0 ? 1.0 : sy;
    e.rotazione = rot;
    return Aggiungi(std::move(e), layer, -1, -3);
}

TDXFReaderD::TImpostazioniQuote TDXFReaderD::HeaderDim() const
{
    return {d_.dimAsz, d_.dimTxt, d_.dimSe1, d_.dimSe2};
}

void TDXFReaderD::FillHeaderDim(const TImpostazioniQuote& q)
{
    // Written as negated comparisons so that NaN, which fails any comparison, is refused too.
    // Nothing is assigned until both values pass.
    if (!(q.freccia >= 0) || !(q.altezzaTesto > 0)) throw EMovra("Impostazioni di quota non valide");
    d_.dimAsz = q.freccia;
    d_.dimTxt = q.altezzaTesto;
    d_.dimSe1 = q.sopprimiEstensione1;
    d_.dimSe2 = q.sopprimiEstensione2;
}

void TDXFReaderD::AddBlockEntity(const std::string& blocco, const DxfEntita& entita)
{
    auto b = d_.TrovaBlocco(blocco);
    if (!b) throw EMovra("Blocco inesistente: \"" + blocco + "\"");
    if (entita.tipo == DxfTipo::Inserto && entita.blocco == blocco) throw EMovra("Un blocco non può contenere se stesso");
    b->entita.push_back(entita);
}

// Positions count from 1. The reference points into the block vector, so adding or removing a
// block can invalidate it.
DxfBlocco& TDXFReaderD::GetItem(int indice)
{
    if (indice < 1 || indice > CountBlocchi()) throw ERangeError("blocco " + std::to_string(indice));
    return d_.blocchi[static_cast<std::size_t>(indice - 1)];
}

DxfBlocco* TDXFReaderD::GetItemS(const std::string& nome) { return d_.TrovaBlocco(nome); }

// Removes the block and its inserts, both in the drawing and inside other blocks, so no insert is
// left naming it. Entity numbers can shift. An unknown name does nothing.
void TDXFReaderD::RemoveBlocco(const std::string& nome)
{
    auto b = d_.TrovaBlocco(nome);
    if (!b) return;
    // `b` points into the vector erased from on the next line, so the name is copied first.
    const std::string n = b->nome;
    d_.blocchi.erase(d_.blocchi.begin() + (b - d_.blocchi.data()));
    std::erase_if(d_.entita, [&](const DxfEntita& e) { return e.tipo == DxfTipo::Inserto && e.blocco == n; });
    for (auto& altro : d_.blocchi)
        std::erase_if(altro.entita, [&](const DxfEntita& e) { return e.tipo == DxfTipo::Inserto && e.blocco == n; });
}

// Numbers of the entities that lie wholly inside the rectangle, its border included. The two
// corners may be given in either order.
std::vector<int> TDXFReaderD::GetEntityBox(double x1, double y1, double x2, double y2) const
{
    const double xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    std::vector<int> r;
    for (int i = 0; i < Count(); ++i) {
        std::vector<TPointD> p;
        PuntiIngombro(d_.entita[static_cast<std::size_t>(i)], p);
        // `all_of` is true for an empty list, so an entity without points would otherwise count as
        // inside.
        if (p.empty()) continue;
        bool dentro = std::all_of(p.begin(), p.end(),
                                  [&](TPointD q) { return q.X >= xa && q.X <= xb && q.Y >= ya && q.Y <= yb; });
        if (dentro) r.push_back(i + 1);
    }
    return r;
}

DxfEntita& TDXFReaderD::Entity(int indice)
{
    if (indice < 1 || indice > Count()) throw ERangeError("entità " + std::to_string(indice));
    return d_.entita[static_cast<std::size_t>(indice - 1)];
}

// Finds the entity nearest to a point among the layers the filter accepts, and returns its number,
// or 0 if none lies within the tolerance.
int TDXFReaderD::GetEntity(double x, double y, double tolleranza, const std::string& filtro) const
{
    int migliore = 0;
    // Starting from the tolerance lets one comparison serve both as the limit and as the search
    // for the minimum.
    double dMin = tolleranza;
    TPointD p{x, y};
    for (int i = 0; i < Count(); ++i) {
        const auto& e = d_.entita[static_cast<std::size_t>(i)];
        if (!LayerCorrisponde(filtro, e.layer)) continue;
        double dist = 1e300;
        if ((e.tipo == DxfTipo::Cerchio || e.tipo == DxfTipo::Arco) && !e.punti.empty()) {
            // Distance to the curve, not to the centre: with radius 5, points 3 and 7 from the
            // centre are both 2 away.
            dist = std::abs(std::hypot(x - e.punti[0].X, y - e.punti[0].Y) - e.raggio);
        } else if (e.punti.size() == 1 || e.tipo == DxfTipo::Testo) {
            dist = std::hypot(x - e.punti[0].X, y - e.punti[0].Y);
        } else {
            for (std::size_t k = 0; k + 1 < e.punti.size(); ++k)
                dist = std::min(dist, DistanzaSegmento(p, e.punti[k], e.punti[k + 1]));
            if (e.chiusa && e.punti.size() > 2) dist = std::min(dist, DistanzaSegmento(p, e.punti.back(), e.punti[0]));
        }
        // With equal distances the later entity wins, the one drawn on top.
        if (dist <= dMin) {
            dMin = dist;
            migliore = i + 1;
        }
    }
    return migliore;
}

void TDXFReaderD::ClearEntity(int indice)
{
    // Called for its range check, which throws before the erase can run on a wrong number.
    Entity(indice);
    d_.entita.erase(d_.entita.begin() + (indice - 1));
}

int TDXFReaderD::duplicaEntita(int indice)
{
    DxfEntita copia = Entity(indice);
    d_.entita.push_back(std::move(copia));
    return Count();
}

// Scales about (cx, cy), then turns counter-clockwise about the same point, then shifts. With
// centre (0,0), scale 2, angle 90 and shift (5,0), the point (10,0) goes to (20,0), (0,20) and
// finally (5,20).
void TDXFReaderD::ModifyEntity(int indice, double cx, double cy, double angolo, double sx, double sy, double dx,
                               double dy)
{
    DxfEntita& e = Entity(indice);
    const double a = angolo / kGradi, c = std::cos(a), s = std::sin(a);
    TrasformaVertici(e, [&](TPointD p) {
        double x = (p.X - cx) * sx, y = (p.Y - cy) * sy;
        return TPointD{cx + x * c - y * s + dx, cy + x * s + y * c + dy};
    });
    // A radius or text height holds one number, so unequal scales are replaced by their geometric
    // mean: 2 and 8 give 4. The absolute value keeps the size positive when one axis is mirrored.
    const double scala = std::sqrt(std::abs(sx * sy));
    e.raggio *= scala;
    e.altezza *= scala;
    if (e.tipo == DxfTipo::Arco) {
        e.angolo1 = Normalizza(e.angolo1 + angolo);
        e.angolo2 = Normalizza(e.angolo2 + angolo);
    } else if (e.tipo == DxfTipo::Testo || e.tipo == DxfTipo::Inserto) {
        e.rotazione = Normalizza(e.rotazione + angolo);
    }
    if (e.tipo == DxfTipo::Inserto) {
        e.scalaX *= sx;
        e.scalaY *= sy;
    }
}

// True when the limits come from the entities. A drawing without an extent gives its stored limits
// and false, so the four values are set in both cases.
bool TDXFReaderD::FindLimits(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    if (d_.Estensione(xmin, ymin, xmax, ymax)) return true;
    xmin = d_.limiteMin.X;
    ymin = d_.limiteMin.Y;
    xmax = d_.limiteMax.X;
    ymax = d_.limiteMax.Y;
    return false;
}

void TDXFReaderD::SetLimits(double xmin, double ymin, double xmax, double ymax)
{
    // Sorts the corners, so the minimum never exceeds the maximum whichever way they are given.
    d_.limiteMin = {std::min(xmin, xmax), std::min(ymin, ymax)};
    d_.limiteMax = {std::max(xmin, xmax), std::max(ymin, ymax)};
}

void TDXFReaderD::ZoomExtents()
{
    // The view is kept as xmin, ymin, xmax, ymax. With nothing to measure it falls back to the
    // drawing limits through `FindLimits`.
    FindLimits(vista_[0], vista_[1], vista_[2], vista_[3]);
}

void TDXFReaderD::ZoomLimits()
{
    vista_[0] = d_.limiteMin.X;
    vista_[1] = d_.limiteMin.Y;
    vista_[2] = d_.limiteMax.X;
    vista_[3] = d_.limiteMax.Y;
}

void TDXFReaderD::FinestraVista(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    xmin = vista_[0];
    ymin = vista_[1];
    xmax = vista_[2];
    ymax = vista_[3];
}

// Changes the unit of the whole drawing, for example 10 from cm to mm. Lengths are multiplied;
// angles and dimension texts stay as they are, so a figure already written keeps its wording.
void TDXFReaderD::ScalaDisegno(double f)
{
    // The negated test also refuses NaN, and infinity is excluded separately, because one bad
    // factor would spoil every coordinate.
    if (!(f > 0) || !std::isfinite(f)) throw EMovra("Fattore di scala non valido");
    auto scala = [&](DxfEntita& e) {
        TrasformaVertici(e, [f](TPointD p) { return TPointD{p.X * f, p.Y * f}; });
        e.raggio *= f;
        e.altezza *= f;
        e.distanza *= f;
        e.freccia *= f;
        e.larghezzaIniziale *= f;
        e.larghezzaFinale *= f;
        if (e.tipo == DxfTipo::Quota) e.misura *= f;
        // A pattern keeps its look on the scaled outline only if it scales
        // with it: left alone, a cm plan exported in mm came out ten times
        // denser, and in R12, where the pattern is written line by line,
        // four columns took 290 000 dashes.
        if (e.tipo == DxfTipo::Tratteggio && e.motivo != "SOLID" && e.scalaMotivo > 0) e.scalaMotivo *= f;
    };
    for (auto& e : d_.entita) scala(e);
    // Block contents are scaled together with their base points. The inserts' own scale factors
    // are therefore left alone; multiplying them as well would enlarge the blocks twice.
    for (auto& b : d_.blocchi) {
        b.base = {b.base.X * f, b.base.Y * f};
        for (auto& e : b.entita) scala(e);
    }
}

bool TDXFReaderD::ReadDXF(const std::string& file, bool, int, int)
{
    try {
        // The file is read into a separate drawing first, so a failure that throws leaves the
        // current one in place.
        DxfDisegno letto = CaricaDxf(file, OnLeggiAvanzamento);
        d_ = std::move(letto);
        errore_.clear();
        return true;
    } catch (const EMovra& e) {
        errore_ = e.Messaggio();
        return false;
    }
}

bool TDXFReaderD::WriteDXF(const std::string& file, bool, int, int versioneCad)
{
    try {
        SalvaDxf(d_, file, OnScriviAvanzamento, versioneCad);
        errore_.clear();
        return true;
    } catch (const EMovra& e) {
        errore_ = e.Messaggio();
        return false;
    } catch (const std::exception& e) {
        errore_ = std::string("Impossibile scrivere il file DXF: ") + e.what();
        return false;
    }
}

TBitmap TDXFReaderD::Bitmap(int larghezza, int altezza, IRasterizzatore& r) const
{
    // The drawing pass starts the image through `Inizia`, so it has to run before `Termina` hands
    // over the result.
    RasterizzaDisegno(d_, r, larghezza, altezza);
    return r.Termina();
}

namespace {

// Affine map from drawing to image coordinates; the default values leave points unchanged.
struct Trasformazione {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + b y + tx, y' = c x + d y + ty
    TPointD operator()(TPointD p) const { return {a * p.X + b * p.Y + tx, c * p.X + d * p.Y + ty}; }
    // Joins two maps into one that applies this one first and `o` second. Order matters: doubling
    // and then shifting by 5 takes 1 to 7, the other way round to 12.
    Trasformazione poi(const Trasformazione& o) const // o after this
    {
        return {o.a * a + o.b * c, o.a * b + o.b * d, o.c * a + o.d * c, o.c * b + o.d * d,
                o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
    }
    // Square root of the area factor: one size for radii, text heights and widths even when the
    // axes are scaled differently.
    double scala() const { return std::sqrt(std::abs(a * d - b * c)); }
    // Angle of the turned x axis. A mirroring map has a negative determinant and the sign is
    // flipped: the page map turns y downward, so a block turned by 30 gives -30 from `atan2` and
    // 30 here, counter-clockwise as seen.
    double angolo() const { return (a * d - b * c < 0 ? -1.0 : 1.0) * std::atan2(c, a) * kGradi; }
};

// Draws entity lists recursively on the rasterizer. It keeps references, so the drawing and the
// rasterizer must outlive it.
class Pittore {
public:
    Pittore(const DxfDisegno& d, IRasterizzatore& r) : d_(d), r_(r) {}

    void Disegna(const std::vector<DxfEntita>& entita, const Trasformazione& t, int profondita, TColor coloreBlocco)
    {
        // A block that inserts itself would never end: stop at a fixed depth.
        if (profondita > 16) return;
        // Worked out on the whole list at once, because the place of one dimension's figure
        // depends on its neighbours; `lati[i]` belongs to `entita[i]`.
        const auto lati = LatiFigureQuote(entita);
        for (std::size_t i = 0; i < entita.size(); ++i) Una(entita[i], t, profondita, coloreBlocco, lati[i]);
    }

private:
    const DxfDisegno& d_;
    IRasterizzatore& r_;

    // An entity takes the colour handed down by its insert, its own, or its layer's, in that order
    // of tests. A layer not in the table counts as colour 7.
    TColor Colore(const DxfEntita& e, TColor coloreBlocco) const
    {
        if (e.colore == kColoreDaBlocco) return coloreBlocco;
        if (e.colore != kColoreDaLayer) return ColoreAci(e.colore);
        auto l = d_.TrovaLayer(e.layer);
        return ColoreAci(l ? l->colore : 7);
    }

    void Una(const DxfEntita& e, const Trasformazione& t, int prof, TColor coloreBlocco,
             LatoFiguraQuota lato = LatoFiguraQuota::Dopo)
    {
        const TColor col = Colore(e, coloreBlocco);
        r_.Penna(col, 1.0);
        std::vector<TPointD> p;
        for (auto q : e.punti) p.push_back(t(q));
        switch (e.tipo) {
        case DxfTipo::Linea:
            if (p.size() >= 2) r_.Linea(p[0].X, p[0].Y, p[1].X, p[1].Y);
            break;
        case DxfTipo::Polilinea:
            // Drawn with one pen as wide as the larger of the two widths, scaled to the image and
            // at least 1 pixel so that thin lines stay visible.
            r_.Penna(col, std::max(1.0, std::max(e.larghezzaIniziale, e.larghezzaFinale) * t.scala()));
            r_.Polilinea(p, e.chiusa);
            break;
        case DxfTipo::Cerchio:
            if (!p.empty()) r_.Arco(p[0].X, p[0].Y, e.raggio * t.scala(), 0, 360);
            break;
        case DxfTipo::Arco:
            if (!p.empty()) r_.Arco(p[0].X, p[0].Y, e.raggio * t.scala(), e.angolo1 + t.angolo(), e.angolo2 + t.angolo());
            break;
        case DxfTipo::Punto:
            // A point is drawn as a line of zero length.
            if (!p.empty()) r_.Linea(p[0].X, p[0].Y, p[0].X, p[0].Y);
            break;
        case DxfTipo::Testo:
            if (!p.empty()) {
                // A centred, right-aligned, middle or top text starts where
                // its justification puts its baseline, as a CAD program
                // shows it, not at its insertion point.
                std::vector<TPointD> box;
                PuntiTestoGiustificato(e, box);
                const TPointD q = box.empty() ? p[0] : t(box[0]);
                r_.Testo(q.X, q.Y, e.testo, e.altezza * t.scala(), e.rotazione + t.angolo(), col);
            }
            break;
        // The parts are laid out in drawing units and go through the same map; the dimension's
        // colour is passed on for those that take it from their block.
        case DxfTipo::Quota: Disegna(GeometriaQuota(e, d_.dimSe1, d_.dimSe2, lato), t, prof + 1, col); break;
        case DxfTipo::Inserto: {
            const DxfBlocco* b = d_.TrovaBlocco(e.blocco);
            if (!b || e.punti.empty()) break;
            double a = e.rotazione / kGradi;
            Trasformazione loc{std::cos(a) * e.scalaX, -std::sin(a) * e.scalaY, std::sin(a) * e.scalaX,
                               std::cos(a) * e.scalaY, 0, 0};
            // The shift is chosen so that the base point lands on the insertion point. With base
            // (10,0), scale 2, no rotation and insertion at (50,50), `tx` is 50 - 20 = 30, and 2 *
            // 10 + 30 gives 50 again.
            loc.tx = e.punti[0].X - (loc.a * b->base.X + loc.b * b->base.Y);
            loc.ty = e.punti[0].Y - (loc.c * b->base.X + loc.d * b->base.Y);
            // The block's own map comes first and the outer one second, so nested inserts add up.
            // `col` becomes the block colour for the contents.
            Disegna(b->entita, loc.poi(t), prof + 1, col);
            break;
        }
        case DxfTipo::Tratteggio:
            if (e.isole.empty()) {
                if (e.motivo == "SOLID") r_.Riempi(p, col);
                else r_.Polilinea(p, true);
                break;
            }
            // With islands: a solid fill by the pieces that leave them
            // empty, a pattern by its outline and theirs.
            if (e.motivo == "SOLID") {
                // The pieces come from the untransformed hatch, so they are drawn with the same
                // map `t`.
                for (const auto& pezzo : EsplodiTratteggio(e)) Una(pezzo, t, prof, coloreBlocco);
                break;
            }
            r_.Polilinea(p, true);
            for (const auto& anello : e.isole) {
                std::vector<TPointD> q;
                for (auto v : anello) q.push_back(t(v));
                r_.Polilinea(q, true);
            }
            break;
        case DxfTipo::Altro:
            if (e.nomeTipo == "SOLID" && p.size() >= 3) {
                // SOLID corners run 1, 2, 4, 3.
                std::vector<TPointD> q{p[0], p[1]};
                if (p.size() >= 4) q.push_back(p[3]);
                q.push_back(p[2]);
                r_.Riempi(q, col);
            }
            break;
        }
    }
};

} // namespace

// Fits the whole drawing into the image, centred, with equal scale on both axes and a margin of 4
// pixels. The image is started before the extent is tested, so an empty drawing gives a plain
// white picture.
void RasterizzaDisegno(const DxfDisegno& d, IRasterizzatore& r, int larghezza, int altezza)
{
    if (larghezza < 1 || altezza < 1) throw ERangeError("dimensioni dell'immagine");
    r.Inizia(larghezza, altezza, clWhite);
    double x0, y0, x1, y1;
    if (!d.Estensione(x0, y0, x1, y1)) return;
    const double margine = 4.0;
    // A single horizontal or vertical line has no height or width; the small minimum avoids
    // dividing by zero and lets the other side decide the scale.
    double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
    double s = std::min((larghezza - 2 * margine) / w, (altezza - 2 * margine) / h);
    // An image 8 pixels wide or less leaves no room inside the margins, which makes the scale zero
    // or negative; 1 is used instead.
    if (!(s > 0)) s = 1;
    double ox = (larghezza - w * s) / 2, oy = (altezza - h * s) / 2;
    // y turns downward; angles stay counter-clockwise as seen.
    Trasformazione t{s, 0, 0, -s, ox - x0 * s, altezza - oy + y0 * s};
    Pittore(d, r).Disegna(d.entita, t, 0, clBlack);
}

} // namespace vantor
