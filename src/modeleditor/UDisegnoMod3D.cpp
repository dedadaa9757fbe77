/*
 * Builds the editor's 3D scene from the structural model and the editor state, plus the load
 * readout shown over it. Panel3D1Paint serves two passes: the visible one, with labels, symbols
 * and highlights, and the pick one, where only the kinds the current command accepts are drawn.
 * Items carry a code packing element number and kind; the code under the cursor comes back through
 * the state and decides what is highlighted and described. Painting therefore also writes to the
 * state: the info text and the fixed line found. Symbols carry code 0 and refer to their element
 * separately, which lets FiltraPianoTelaio thin out a finished scene by storey and frame. Lengths
 * are in cm.
 */
#include "modeleditor/UDisegnoMod3D.h"

#include "modeleditor/Panel3d_disegnasimboli.h"
#include "modeleditor/UServiziMod3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <set>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace modeleditor {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace nubrel;
using corlin::TPunto3;
using corlin::DisegnaFacciaDoppia;
using corlin::DisegnaLinea;
using corlin::DisegnaSfera;
using enum TTipoElemMod3d;
using enum TBottoneMod3D;

namespace {

TPunto3 P3(float x, float y, float z) { return {x, y, z}; }
TPunto3 P3(const vantor::TPoint3DS& p) { return {p.X, p.Y, p.Z}; }

// Whether the element is in the editor's selection. Number and kind must both match, since numbers
// repeat from one kind to another.
bool elementoSelezionato(const TStatoMod3D& s, TTipoElemMod3d tipo, int id)
{
    // The selection list is 1-based: slot 0 is not read, and NumSel() is the last index in use.
    for (int i = 1; i <= s.NumSel(); ++i)
        if (s.selElem[static_cast<std::size_t>(i)].idGlob == id && s.selElem[static_cast<std::size_t>(i)].tipo == tipo)
            return true;
    return false;
}

// Colour of a member or a 2-D element by the material of its section.
uint32_t ColoreMateriale(int mater, bool evidenziato)
{
    // The highlight replaces the material colour altogether, so a highlighted member no longer
    // shows its material. Colours are written alpha first.
    if (evidenziato)
        return 0xFFFF00FF;
    switch (mater) {
    case 2: return 0xFF1F5FBF;  // steel
    case 3: return 0xFF8B5A2B;  // timber
    case 4: return 0xFFB22222;  // masonry
    default: return 0xFF404040; // concrete
    }
}

// The width (local y) and depth (local z) of the box a section fits in, cm:
// rectangles, angles and I shapes by their width and height, tees by the
// wider of web and flange, circles by their diameter; 0 for other shapes.
std::pair<double, double> IngombroSezione(const vantor2::TSezione& z)
{
    switch (FormaTipologia(z.Forma)) {
    case TFormaTipologia::Rettangolare:
    case TFormaTipologia::aL:
    case TFormaTipologia::DoppioT: return {z.D[1], z.D[2]};
    // For example, a tee with a 30 web, an 80 flange and a depth of 50 fits a box of 80 by 50.
    case TFormaTipologia::aT: return {std::max(z.D[1], z.D[3]), z.D[2]};
    case TFormaTipologia::Circolare: return {z.D[1], z.D[1]};
    // SolidoAsta takes the zero size as "no solid" and leaves such a member as its axis line.
    default: return {0, 0};
    }
}

// The outline of a tee, an angle or an I shape in its local y, z about its
// centroid, where the calculation's axis runs (its section properties are
// taken about it): a tee's web hangs below the axis by more than half the
// depth, an angle's corner lies off the axis both ways. Empty for the
// other shapes, whose centroid is the centre of their box.
std::vector<std::array<double, 2>> ContornoSezione(const vantor2::TSezione& z)
{
    const auto f = FormaTipologia(z.Forma);
    if (f != TFormaTipologia::aT && f != TFormaTipologia::aL && f != TFormaTipologia::DoppioT)
        return {};
    // Only the first ring of the section is used; fewer than three vertices enclose no area and
    // give no outline.
    const auto anelli = vantor2::VerticiSezione(z);
    if (anelli.empty() || anelli.front().size() < 3)
        return {};
    const auto& v = anelli.front();
    // The centroid of the outline's area (the shoelace sums).
    double a2 = 0, sy = 0, sz = 0;
    // The modulo closes the ring by joining the last vertex to the first. The casts to double come
    // before the products, so the differences between large products keep their digits.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& p = v[i];
        const auto& q = v[(i + 1) % v.size()];
        const double c = static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
        a2 += c;
        sy += (static_cast<double>(p.X) + q.X) * c;
        sz += (static_cast<double>(p.Y) + q.Y) * c;
    }
    // A degenerate outline has no centroid to divide by. Written as a negated test, it turns away
    // a NaN area too.
    if (!(std::abs(a2) > 0))
        return {};
    // a2 is twice the signed area, so the usual 6A divisor becomes 3 * a2. A 30 by 50 rectangle
    // with a corner at the origin gives a2 = 3000, sy = 135000, sz = 225000, hence a centroid at
    // 15, 25. The sign cancels, so the ring may run either way round.
    const double yg = sy / (3 * a2), zg = sz / (3 * a2);
    std::vector<std::array<double, 2>> r;
    for (const auto& p : v)
        r.push_back({p.X - yg, p.Y - zg});
    return r;
}

// "Visione solida": the member as its section swept along its axis from A
// to B (its end offsets added): tees, angles and I shapes by their
// outline about its centroid, round sections as the panel's cylinder, the
// other shapes as the box they fit in; a column-like member
// stands vertical over its lower end. The section lies on the local axes
// the calculation gives the member (AssiLocaliAsta: its rotation, its
// type's angle, a column's quarter turn), the axes its local loads are
// drawn on, so that the picture shows the section as it is computed.
void SolidoAsta(corlin::TScenaPanel3D& sc, const TInputMovra& m, const TAstaMovra& a, int32_t codice, TPunto3 A, TPunto3 B,
                uint32_t colore, bool ev, int piano, int telaio)
{
    // Section numbers start at 1; a member whose number is outside the table gets no solid.
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
        return;
    const auto& sez = m.EditorTipologie.Tipologia(a.Sezione);
    const auto [b, h] = IngombroSezione(sez);
    if (!(b > 0 && h > 0))
        return;
    // The offsets go in before the ends are put in order below, while A is still the member's
    // initial end and B its final one.
    A[2] += a.DeltaZIni;
    B[2] += a.DeltaZFin;
    // Once the lower end is in A, the upper one takes its plan position, so a column whose ends
    // are out of plumb is still drawn upright.
    if (!AstaOrizzontale(a.TipoAsta)) {
        if (B[2] < A[2])
            std::swap(A, B);
        B[0] = A[0];
        B[1] = A[1];
    }
    auto contorno = ContornoSezione(sez);
    if (FormaTipologia(sez.Forma) == TFormaTipologia::Circolare)
        // A round section on the facets of the panel's cylinder.
        for (int k = 0; k < corlin::LatiCilindro; ++k) {
            const double t = 2 * std::numbers::pi * k / corlin::LatiCilindro;
            contorno.push_back({b / 2 * std::cos(t), b / 2 * std::sin(t)});
        }
    if (contorno.empty())
        contorno = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
    // The axes are taken from the ends as moved above. None come back when the offsets leave the
    // member without length, and there is then nothing to sweep.
    const auto assi = AssiLocaliAsta(m, a, A, B);
    if (!assi)
        return;
    // Swept from the end the local x leaves (a column's head), so that y,
    // z and the sweep stay right-handed and the faces face outwards.
    if (!AstaOrizzontale(a.TipoAsta))
        std::swap(A, B);
    // The contour's first coordinate runs along local y and its second along local z, so these two
    // axes must be passed in this order.
    for (auto& f : corlin::FacceAstaEx(contorno, A, B, (*assi)[1], (*assi)[2]))
        DisegnaFacciaDoppia(sc, codice, std::move(f), colore, ev, piano, telaio);
}

} // namespace

// Returns the unit local axes x, y, z of a member between A and B, or nothing when the ends
// coincide. The solid view, the axis symbol and the local loads all take them from here, so a
// change moves the three together. A and B are copies, so the swap inside does not reach the
// caller.
std::optional<std::array<TPunto3, 3>> AssiLocaliAsta(const TInputMovra& m, const TAstaMovra& a, TPunto3 A, TPunto3 B)
{
    // The local x of a column-like member runs from its head down to its foot, whichever end was
    // entered first.
    if (!AstaOrizzontale(a.TipoAsta) && B[2] > A[2])
        std::swap(A, B);
    const double l = std::hypot(B[0] - A[0], B[1] - A[1], B[2] - A[2]);
    if (!(l > 0))
        return std::nullopt;
    // Cross product p x q, used for both transverse axes to keep the triad right-handed.
    auto vett = [](const TPunto3& p, const TPunto3& q) {
        return TPunto3{p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
    };
    const TPunto3 x{(B[0] - A[0]) / l, (B[1] - A[1]) / l, (B[2] - A[2]) / l};
    // The y of a vertical member: the cross product with global Z vanishes there and could not be
    // normalised, so global Y is taken instead.
    TPunto3 y{0, 1, 0};
    // For any other direction y is global Z x x, which is horizontal. A beam along global X gets y
    // = (0, 1, 0) and z = (0, 0, 1).
    if (std::abs(x[2]) <= 1.0 - 1e-9) {
        y = vett({0, 0, 1}, x);
        const double ly = std::hypot(y[0], y[1], y[2]);
        y = {y[0] / ly, y[1] / ly, y[2] / ly};
    }
    const TPunto3 z = vett(x, y);
    // The rotation turns y and z about x and adds up the member's own angle, a quarter turn for
    // columns and the section type's angle. A column with no other rotation starts from x = (0, 0,
    // -1), y = (0, 1, 0), z = (1, 0, 0) and ends with y on global X and z on global -Y.
    double gradi = a.Rotazione + (AstaOrizzontale(a.TipoAsta) ? 0.0 : 90.0);
    if (a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie())
        gradi += m.EditorTipologie.Tipologia(a.Sezione).Angolo;
    const double t = gradi * std::numbers::pi / 180.0, c = std::cos(t), sn = std::sin(t);
    return std::array<TPunto3, 3>{x, TPunto3{c * y[0] + sn * z[0], c * y[1] + sn * z[1], c * y[2] + sn * z[2]},
                                  TPunto3{-sn * y[0] + c * z[0], -sn * y[1] + c * z[1], -sn * y[2] + c * z[2]}};
}

namespace {

// A label of the element of pick code `codice`, on its storey and frame,
// so that the storey and frame filters keep it with its element.
void Testo(corlin::TScenaPanel3D& sc, TPunto3 p, std::string t, int32_t codice, int piano, int telaio)
{
    // The shift of 10 along each axis keeps the text off the exact point it labels.
    sc.Testi.push_back({{p[0] + 10, p[1] + 10, p[2] + 10}, std::move(t), codice, piano, telaio});
}

// The symbols drawn from item `da` on (restraints, springs, loads, local
// axes: items that cannot be picked) belong to the element of pick code
// `codice`: its storey and frame, for the filters.
void MarcaSimboli(corlin::TScenaPanel3D& sc, std::size_t da, int32_t codice, int piano, int telaio)
{
    // The caller must note the size of Oggetti before drawing the symbols and pass it as `da`; a
    // later index would leave some without an owner.
    for (std::size_t i = da; i < sc.Oggetti.size(); ++i) {
        auto& o = sc.Oggetti[i];
        // Items that already have a pick code are elements in their own right and keep their
        // storey, frame and kind.
        if (o.Codice != 0)
            continue;
        o.Riferimento = codice;
        o.Piano = piano;
        o.Telaio = telaio;
        o.Tipo = corlin::TElemTipo::Simbolo;
    }
}

// The panel's element kind and material of the items drawn from item `da`
// on, for its property tables.
void MarcaTipo(corlin::TScenaPanel3D& sc, std::size_t da, corlin::TElemTipo tipo, corlin::TMaterial materiale)
{
    // The counterpart of MarcaSimboli: here only items with a pick code are touched, so symbols in
    // the same range stay as they are.
    for (std::size_t i = da; i < sc.Oggetti.size(); ++i)
        if (sc.Oggetti[i].Codice != 0) {
            sc.Oggetti[i].Tipo = tipo;
            sc.Oggetti[i].Materiale = materiale;
        }
}

corlin::TMaterial MaterialePanel3D(int mater)
{
    // The section's material kind, as ColoreMateriale reads it.
    switch (mater) {
    case 0: return corlin::TMaterial::Calcestruzzo;
    case 1: case 2: return corlin::TMaterial::Acciaio;
    case 3: return corlin::TMaterial::Legno;
    case 4: return corlin::TMaterial::Muratura;
    default: return corlin::TMaterial::Altro;
    }
}

// The nodes that members or walls stand on, as pairs of storey and number on that storey. Slabs
// and loads do not count: a node touched by nothing else is missing from the set.
std::set<std::pair<int, int>> NodiUsati(const TInputMovra& m)
{
    std::set<std::pair<int, int>> r;
    const auto& ga = m.GestioneAste;
    for (int s = 0; s <= ga.numPiani(); ++s)
        for (int n = 1; n <= ga.numElementi(s); ++n) {
            const auto& a = ga.Elem(s, n).Asta;
            r.insert({a.Piano1, a.Filo1});
            r.insert({a.Piano2, a.Filo2});
        }
    const auto& gm = m.Muri;
    for (int s = 0; s <= gm.numPiani(); ++s)
        for (int n = 1; n <= gm.numElementi(s); ++n) {
            const auto& w = gm.Elem(s, n);
            for (int q : {s, s - 1})
                if (q >= 0) {
                    r.insert({q, w.Filo1});
                    r.insert({q, w.Filo2});
                }
        }
    return r;
}

// The pick code of an element; decodificaIdRef takes it apart again into number and kind.
int Codice(int numero, TTipoElemMod3d t) { return codificaIdRef(numero, t); }

} // namespace

// Whether a kind is drawn in the pass under way. The two hide buttons come first and hold for both
// passes, so what is hidden cannot be picked either.
bool tipoDisegnabile(const TStatoMod3D& s, TTipoElemMod3d tipo, bool passoSelezione)
{
    if (s.Giu(TB_NascondiMuri) && (tipo == EM_Muro || tipo == EM_Tamponamento))
        return false;
    if (s.Giu(TB_NascondiSolaiPlatee) && (tipo == EM_Platea || ElemSolaiBalconi.Contiene(tipo)))
        return false;
    if (!passoSelezione)
        return true;
    // In the pick pass a kind must be among those the command looks for. While a node is waiting
    // for its second click no ordinary element passes, which leaves the targets that Panel3D1Paint
    // draws for that node.
    return s.Cerca.Contiene(tipo) && s.inputNodiFase2 == 0;
}

// The text shown for the element under the cursor. Members, walls, floor panels, balconies and
// infills are named by their two end nodes, such as "Asta 3-7"; rafts and slab meshes by their
// number on the storey; a kind not listed gives an empty text.
std::string DescrizioneElemento(const TInputMovra& m, TTipoElemMod3d tipo, int id)
{
    int n1 = 0, n2 = 0;
    auto estremi = [&](const char* nome) {
        idGlobNodiEstremi(m, tipo, id, n1, n2);
        return std::string(nome) + std::to_string(n1) + "-" + std::to_string(n2);
    };
    char b[160];
    int piano = 0, num = 0;
    switch (tipo) {
    case EM_Nodo: {
        TNodo n;
        m.GestioneNodi.getNodoGlob(id, piano, num, n);
        std::snprintf(b, sizeof b, "Nodo %d (X:%.*f, Y:%.*f, Z:%.*f)", id, 1, static_cast<double>(n.X), 1,
                      static_cast<double>(n.Y), 1, static_cast<double>(n.Z));
        return b;
    }
    case EM_Asta: return estremi("Asta ");
    case EM_NodoMaster: return "Nodo master " + std::to_string(id);
    case EM_NodoPianoReale: return "Nodo piano reale " + std::to_string(id);
    case EM_Muro: return estremi("Muro ");
    case EM_Platea:
        m.SolaiPlatee.getMagliaGlob(id, piano, num);
        return "Platea " + std::to_string(num) + " del piano " + std::to_string(piano);
    case EM_SolaioMaglia:
        m.SolaiMaglie.getMagliaGlob(id, piano, num);
        return "Maglia di solaio " + std::to_string(num) + " del piano " + std::to_string(piano);
    case EM_SolaioPannelloDx: case EM_SolaioPannelloSx: return estremi("Solaio ");
    case EM_BalconeDx: case EM_BalconeSx: return estremi("Balcone ");
    case EM_Tamponamento: return estremi("Muro tamponamento ");
    default: return "";
    }
}

// Tests whether the element is the one under the cursor and, when it is, also writes its
// description to s.Info. It counts only if the command accepts the kind, so hovering over anything
// else neither highlights nor describes it.
bool elementoSottoCursore(const TInputMovra& m, TStatoMod3D& s, TTipoElemMod3d tipo, int id)
{
    int32_t num = 0;
    TTipoElemMod3d t = EM_None;
    decodificaIdRef(s.CodiceSottoCursore, num, t);
    const bool r = num == id && t == tipo && s.Cerca.Contiene(tipo);
    if (r)
        s.Info = DescrizioneElemento(m, tipo, id);
    return r;
}

// Draws the whole scene for one pass; `passo` is true for the pick pass. Masters and real floors
// have to come before the nodes, because hovering over one of them also highlights the nodes that
// belong to it.
corlin::TScenaPanel3D Panel3D1Paint(const TInputMovra& m, TStatoMod3D& s, bool passo)
{
    corlin::TScenaPanel3D sc;
    // The box covers the whole model whatever the buttons hide, so the framing does not jump when
    // a kind is switched off.
    Panel3D1Ingombro(m, s, sc.Minimo, sc.Massimo);
    // Labels and symbols only in a still visible pass.
    const bool etichette = !passo && !s.FlagDisInMovimento;
    // With nothing under the cursor no element would overwrite the old description, so it is
    // emptied here. The pick pass leaves it alone.
    if (!passo && s.CodiceSottoCursore <= 0)
        s.Info.clear();
    const double scala = s.fattoreScala;
    // The cursor test runs first and on its own: behind a selection test in the same `||` it would
    // be skipped for selected elements, and s.Info would not be refreshed for them.
    auto evidenziato = [&](TTipoElemMod3d t, int id) {
        const bool sotto = elementoSottoCursore(m, s, t, id);
        return sotto || elementoSelezionato(s, t, id);
    };
    // -1 stands for none under the cursor. Masters are numbered from 1 and real floors from 0,
    // hence the different tests further down, > 0 and >= 0.
    int masterSotto = -1, pianoRealeSotto = -1;
    const auto& pc = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.PuntoControllo;
    const bool telai = m.TipoInput != TTipoInputMovra::Muratura;

    // A pending node on a member (pick pass only): the next click lands on
    // the member's axis, or on the vertical plane through its neighbours.
    if (passo && s.inputNodiFase2 > 0 && s.NumSel() >= 1 && s.selElem[1].tipo == EM_Nodo) {
        const auto& sel = s.selElem[1];
        const auto n = m.GestioneNodi.getNodo(sel.piano, sel.num);
        bool suAsse = false;
        vantor::TPoint3DS va, vb;
        // vincoloNodoSuAsse reports whether the node is bound to the axis and fills va and vb. On
        // the axis, the members meeting at the node are drawn with their own pick codes, so the
        // click tells which one was hit.
        if (n.Tipo == 1 && vincoloNodoSuAsse(m, sel.piano, sel.num, s.SpezzaSoloSuAsse, suAsse, va, vb) && suAsse) {
            for (const auto& pn : m.getAsteNodo(sel.piano, sel.num)) {
                vantor::TPoint3DS pa, pb;
                EstremiAsta(m, pn.Piano, pn.Num, pa, pb);
                const auto par = getParametriAsta(m, s.ParametriAste, pn.Piano, pn.Num);
                DisegnaLinea(sc, Codice(m.GestioneAste.getIdGlobale(pn.Piano, pn.Num), EM_Asta), P3(pa), P3(pb),
                      ColoreMateriale(par.mater, false), 2.0f, false, pn.Piano, par.telaio);
            }
        } else if (n.Tipo == 1 && (va.X != vb.X || va.Y != vb.Y)) {
            // The test above guarantees va and vb differ in plan, so l is not zero. The segment is
            // stretched by 32000 at both ends: from (0, 0) to (300, 400), l is 500, the stretch is
            // (19200, 25600), and the plane runs from (-19200, -25600) to (19500, 26000).
            const double dx = vb.X - va.X, dy = vb.Y - va.Y, l = std::hypot(dx, dy);
            const double ux = dx / l * 32000, uy = dy / l * 32000;
            const TPunto3 a{va.X - ux, va.Y - uy, 0}, b{vb.X + ux, vb.Y + uy, 0};
            DisegnaFacciaDoppia(sc, Codice(1, EM_PianoNodoAsta),
                   {{a[0], a[1], -32000}, {b[0], b[1], -32000}, {b[0], b[1], 32000}, {a[0], a[1], 32000}}, 0xFFFFFFFF,
                   false, sel.piano, 0);
        }
    }

    // Master nodes.
    if (s.Giu(TB_Master) && tipoDisegnabile(s, EM_NodoMaster, passo))
        for (std::size_t i = 1; i < s.nodiMaster.size(); ++i) {
            // Slot 0 of the list is skipped, as masters count from 1; entries not present leave
            // gaps in the numbering but keep the other numbers unchanged.
            const auto& x = s.nodiMaster[i];
            if (!x.presente)
                continue;
            const bool ev = elementoSottoCursore(m, s, EM_NodoMaster, static_cast<int>(i));
            if (ev)
                masterSotto = static_cast<int>(i);
            // Size and highlight answer to the cursor alone here; the selection is not consulted
            // for masters.
            DisegnaSfera(sc, Codice(static_cast<int>(i), EM_NodoMaster), P3(x.x, x.y, x.z), ColoreMaster,
                  static_cast<float>((ev ? 16 : 8) * scala), ev, x.piano, 0);
            if (etichette)
                Testo(sc, P3(x.x, x.y, x.z), "M" + std::to_string(i), Codice(static_cast<int>(i), EM_NodoMaster), x.piano, 0);
        }
    // Control point and real floors.
    const bool puntoControllo = s.Giu(TB_PuntoControllo) && tipoDisegnabile(s, EM_NodoPianoReale, passo);
    const bool pianiReali = s.Giu(TB_PianiReali) && tipoDisegnabile(s, EM_NodoPianoReale, passo);
    if (puntoControllo || pianiReali)
        for (std::size_t i = 0; i < s.PianiReali.size(); ++i) {
            const auto& x = s.PianiReali[i];
            if (!x.presente)
                continue;
            const bool ev = elementoSottoCursore(m, s, EM_NodoPianoReale, static_cast<int>(i));
            if (ev)
                pianoRealeSotto = static_cast<int>(i);
            // With both buttons down the real-floor colour is the base one, and the control
            // point's storey is still recoloured below.
            uint32_t c = pianiReali ? ColorePianiReali : ColoreMaster;
            float r = static_cast<float>((ev ? 16 : 8) * scala);
            const int tipoPc = static_cast<int>(pc.Tipo);
            // Control point types 1 and 2 mark the real floors of the chosen storey. Type 2 also
            // marks the storey's nodes and type 3 a single node; both are handled in the node
            // loop.
            if (puntoControllo && (tipoPc == 1 || tipoPc == 2) && x.piano == pc.Piano) {
                c = ColorePuntoControllo;
                r = static_cast<float>(16 * scala);
            }
            DisegnaSfera(sc, Codice(static_cast<int>(i), EM_NodoPianoReale), P3(x.x, x.y, x.z), c, r, ev, x.piano, 0);
            // The plain "P" appears only in a masonry model with the real-floor button up;
            // otherwise floor 0 reads "PR0".
            if (etichette)
                Testo(sc, P3(x.x, x.y, x.z), (pianiReali || telai ? "PR" : "P") + std::to_string(i),
                      Codice(static_cast<int>(i), EM_NodoPianoReale), x.piano, 0);
        }

    // Nodes.
    if (tipoDisegnabile(s, EM_Nodo, passo)) {
        // Cleared before the node loop, which sets it again if a node of type 0 is under the
        // cursor. A pass that does not draw nodes leaves the previous value.
        s.filoTrovatoVis3D = 0;
        // Built once ahead of the loop, and only when the button asks for it, since it walks all
        // members and walls.
        const auto usati = s.Giu(TB_Nascondi_NonUsati) ? NodiUsati(m) : std::set<std::pair<int, int>>{};
        // Inside this block the table hides the bool of the same name declared above.
        const auto pianiReali = s.Giu(TB_PianiReali) ? PianiRealiNodi(m) : std::vector<std::vector<int>>{};
        // Answers -1 for each node when the table was not built, which the tests below read as "no
        // real floor".
        auto pianoReale = [&](int piano, int num) {
            return pianiReali.empty() ? -1 : pianiReali[static_cast<std::size_t>(piano)][static_cast<std::size_t>(num)];
        };
        const auto& gn = m.GestioneNodi;
        for (int a = 1; a <= gn.getNumElemsGlob(); ++a) {
            int piano = 0, num = 0;
            TNodo n;
            gn.getNodoGlob(a, piano, num, n);
            // For a node of type 0 the frame field holds its number on the storey, that is its
            // fixed line, not a frame. FiltraPianoTelaio relies on this when it looks the value up
            // among the lines of a frame. Other nodes carry 0.
            const int telaio = n.Tipo == 0 ? num : 0;
            const bool sotto = elementoSottoCursore(m, s, EM_Nodo, a);
            if (sotto && n.Tipo == 0)
                s.filoTrovatoVis3D = num;
            // Besides cursor and selection, a node lights up with its hovered master or real
            // floor, with the fixed line found in the plan view, or as the source of a property
            // copy in progress. The > 0 and >= 0 guards keep "none" from matching nodes that have
            // no master or floor.
            bool ev = sotto || elementoSelezionato(s, EM_Nodo, a) ||
                      (s.Giu(TB_Master) && masterSotto > 0 && n.NumMaster == masterSotto) ||
                      (s.Giu(TB_PianiReali) && pianoRealeSotto >= 0 && pianoReale(piano, num) == pianoRealeSotto) ||
                      (n.Tipo == 0 && s.filoTrovatoScPianta > 0 && num == s.filoTrovatoScPianta) ||
                      (s.Giu(TB_Nodi) && s.CopiaProprietaFase2 && s.infoElemSorg.tipo == EM_Nodo && s.infoElemSorg.idGlob == a);
            // livello is the storey the node's items are filed under; it starts as the node's own
            // and is handed to the call to be set. When the call returns false the node is left
            // out along with its symbols.
            int livello = piano;
            if (!primoPianoVisibileNodo(m, piano, num, nullptr, livello))
                continue;
            const TPunto3 p = P3(n.X, n.Y, n.Z);
            // This governs the sphere, and with it the picking, in both passes: with the nodes
            // switched off they cannot be clicked. The symbols further down do not depend on it.
            if (s.Giu(TB_Visualizza_Nodi) && (!s.Giu(TB_Nascondi_NonUsati) || usati.count({piano, num}))) {
                float r = static_cast<float>((ev ? 16 : 8) * scala);
                uint32_t c = ev ? 0xFFFF00FF : 0xFF000000;
                const int tipoPc = static_cast<int>(pc.Tipo);
                // The highlight wins: a node under the cursor or selected keeps magenta even when
                // it belongs to the control point.
                if (!ev && s.Giu(TB_PuntoControllo) &&
                    ((tipoPc == 3 && pc.Piano == piano && pc.Nodo == num) || (tipoPc == 2 && pc.Piano == piano))) {
                    r = static_cast<float>(16 * scala);
                    c = ColorePuntoControllo;
                }
                DisegnaSfera(sc, Codice(a, EM_Nodo), p, c, r, ev, livello, telaio);
                // Marks the sphere just added, so it must directly follow the draw.
                sc.Oggetti.back().Tipo = corlin::TElemTipo::Nodo;
                if (etichette && !s.Giu(TB_Visualizza_NoNum)) {
                    // One number is chosen: the local one, else the SEF index if the node has one,
                    // else the global number. Master and real floor are appended, so node 12 with
                    // master 2 on floor 0 reads "12(M2)(PR0)".
                    std::string t;
                    if (s.Giu(TB_Visualizza_NumLocale))
                        t = std::to_string(num);
                    else if (s.Giu(TB_Visualizza_NumSEF) && n.IndiceSef[0] > 0)
                        t = (n.TipoIndiceSef[0] == static_cast<uint8_t>(TTipoIndiceSef::Master) ? "M" : "") +
                            std::to_string(n.IndiceSef[0]);
                    else
                        t = std::to_string(a);
                    if (s.Giu(TB_Master) && n.NumMaster > 0)
                        t += "(M" + std::to_string(n.NumMaster) + ")";
                    const int r2 = pianoReale(piano, num);
                    // The upper bound is needed because the node table and the list in the state
                    // are filled separately and may differ in length.
                    if (s.Giu(TB_PianiReali) && r2 >= 0 && r2 < static_cast<int>(s.PianiReali.size()))
                        t += "(PR" + std::to_string(r2) + ")";
                    Testo(sc, p, t, Codice(a, EM_Nodo), livello, telaio);
                }
            }
            if (etichette) {
                // Remembers where this node's symbols begin, for the MarcaSimboli call that closes
                // the block.
                const std::size_t simboli = sc.Oggetti.size();
                if (s.Giu(TB_VincEst))
                    DisegnaVincoloEsternoNodo(sc, p, n.Vincoli, scala);
                // Springs are stored from 1 to 3, while the drawing takes the axis from 0 to 2.
                if (s.Giu(TB_Molle))
                    for (int k = 1; k <= 3; ++k)
                        if (n.Molle[k] != 0)
                            DisegnaMolle(sc, p, k - 1, scala);
                if (s.Giu(TB_MasseNodali) && n.Massa != 0)
                    DisegnaMasseNodali(sc, p, scala, piano, telaio);
                // The condition chosen for the display, else the frame's.
                const int azF = s.NumAzioneNodi >= 1 ? s.NumAzioneNodi : s.FrameCarichi.CondizioneForze;
                const int azC = s.NumAzioneNodi >= 1 ? s.NumAzioneNodi : s.FrameCarichi.CondizioneCoppie;
                // A condition outside 1..MaxAzioniUtente, such as 0 for none chosen, would index
                // past the node's loads, so nothing is drawn.
                if (s.Giu(TB_CarichiCon) && azF >= 1 && azF <= MaxAzioniUtente) {
                    const auto& f = n.Forze[azF];
                    DisegnaCaricoConcentrato(sc, p, {f[1], f[2], f[3]}, scala);
                }
                if (s.Giu(TB_Coppie) && azC >= 1 && azC <= MaxAzioniUtente) {
                    const auto& c = n.Momenti[azC];
                    DisegnaCoppiaConcentrata(sc, p, {c[1], c[2], c[3]}, scala);
                }
                // Filed under livello like the sphere, so a storey filter keeps or drops the node
                // and its symbols together.
                MarcaSimboli(sc, simboli, Codice(a, EM_Nodo), livello, telaio);
            }
        }
    }

    // Members.
    if (tipoDisegnabile(s, EM_Asta, passo)) {
        const auto& ga = m.GestioneAste;
        for (int id = 1; id <= ga.getNumElemsGlob(); ++id) {
            int piano = 0, num = 0;
            TAstaMovra a;
            ga.getAstaGlob(id, piano, num, a);
            // A hidden member is neither drawn nor pickable in either pass.
            if (a.Nascosta != 0)
                continue;
            // Some kinds accept only part of the members: purlins take horizontal ones, steel
            // jackets the others, and nodes in this masonry case horizontal ones. The rest remain
            // visible but do not answer to the cursor.
            if (passo) {
                const bool trave = AstaOrizzontale(a.TipoAsta);
                if (s.Giu(TB_Arcarecci) && !trave)
                    continue;
                if (s.Giu(TB_Acciaio) && trave)
                    continue;
                if (s.Giu(TB_Nodi) && m.muratureNoDurisol() && !trave)
                    continue;
            }
            vantor::TPoint3DS pa, pb;
            EstremiAsta(m, piano, num, pa, pb);
            // A column-like member whose ends are level has no height, so it is passed over.
            if (!AstaOrizzontale(a.TipoAsta) && vantor::Matematica::confrS(pa.Z, pb.Z, 1) == 0)
                continue;
            const auto par = getParametriAsta(m, s.ParametriAste, piano, num);
            const bool ev = evidenziato(EM_Asta, id) ||
                            (s.Giu(TB_Aste) && s.CopiaProprietaFase2 && s.infoElemSorg.tipo == EM_Asta && s.infoElemSorg.idGlob == id);
            TPunto3 A = P3(pa), B = P3(pb);
            if (passo) {
                // A click near a node picks the node.
                const TPunto3 d{(B[0] - A[0]) / 10, (B[1] - A[1]) / 10, (B[2] - A[2]) / 10};
                A = {A[0] + d[0], A[1] + d[1], A[2] + d[2]};
                B = {B[0] - d[0], B[1] - d[1], B[2] - d[2]};
            }
            // Taken before the line and the solid, so that both receive the member's kind and
            // material.
            const std::size_t daAsta = sc.Oggetti.size();
            DisegnaLinea(sc, Codice(id, EM_Asta), A, B, ColoreMateriale(par.mater, ev), ev ? 4.0f : 2.0f, ev, piano, par.telaio);
            if (s.Giu(TB_Visione_Solida))
                SolidoAsta(sc, m, a, Codice(id, EM_Asta), A, B, ColoreMateriale(par.mater, ev), ev, piano, par.telaio);
            // Whatever is neither beam nor column is given to the panel as a brace.
            MarcaTipo(sc, daAsta,
                      a.TipoAsta == TTipoAsta::Trave      ? corlin::TElemTipo::Trave
                      : a.TipoAsta == TTipoAsta::Pilastro ? corlin::TElemTipo::Pilastro
                                                          : corlin::TElemTipo::Controvento,
                      MaterialePanel3D(par.mater));
            const std::size_t simboli = sc.Oggetti.size();
            // Local axes of the highlighted member, those its local loads act in.
            if (etichette && ev && s.Giu(TB_SRLocale))
                if (const auto assi = AssiLocaliAsta(m, a, P3(pa), P3(pb)))
                    DisegnaAssiRifLoc(sc, P3(pa), *assi, 75 * scala);
            // Each end has its own releases; the bool tells the drawing which end the symbol
            // belongs to, true being the initial one.
            if (etichette && s.Giu(TB_VincInt)) {
                if (a.SvincoliIni != 0)
                    DisegnaVincoliInterni(sc, P3(pa), P3(pb), true, scala, piano, par.telaio);
                if (a.SvincoliFin != 0)
                    DisegnaVincoliInterni(sc, P3(pa), P3(pb), false, scala, piano, par.telaio);
            }
            if (etichette && s.Giu(TB_CarichiRipAste)) {
                // ni and nf receive the load at the initial and final end, so a varying load is
                // drawn with its two values. pp is not drawn here; the readout lists it.
                TCarDist ni, nf;
                float pp = 0;
                getCaricoRipartitoAstaAzCor(m, id, s.TipoAzioneAste, s.NumAzioneAste, ni, nf, pp);
                // Every component the load frame enters: global X, Y, Z and
                // local x, y, z.
                DisegnaCaricoRipartitoAsta(sc, P3(pa), P3(pb), ni.QxGlob, nf.QxGlob, scala, {1, 0, 0});
                DisegnaCaricoRipartitoAsta(sc, P3(pa), P3(pb), ni.QyGlob, nf.QyGlob, scala, {0, 1, 0});
                DisegnaCaricoRipartitoAsta(sc, P3(pa), P3(pb), ni.QzGlob, nf.QzGlob, scala, {0, 0, 1});
                // Without axes, for a member of no length, the local components are skipped and
                // the global ones remain.
                if (const auto assi = AssiLocaliAsta(m, a, P3(pa), P3(pb))) {
                    DisegnaCaricoRipartitoAsta(sc, P3(pa), P3(pb), ni.QxLoc, nf.QxLoc, scala, (*assi)[0]);
                    DisegnaCaricoRipartitoAsta(sc, P3(pa), P3(pb), ni.QyLoc, nf.QyLoc, scala, (*assi)[1]);
                    DisegnaCaricoRipartitoAsta(sc, P3(pa), P3(pb), ni.QzLoc, nf.QzLoc, scala, (*assi)[2]);
                }
            }
            MarcaSimboli(sc, simboli, Codice(id, EM_Asta), piano, par.telaio);
        }
    }

    // Walls.
    if (tipoDisegnabile(s, EM_Muro, passo)) {
        const auto& gm = m.Muri;
        // Walls start at storey 1, since each one rises from the storey below.
        for (int piano = 1; piano <= gm.numPiani(); ++piano)
            for (int num = 1; num <= gm.numElementi(piano); ++num) {
                if (gm.Elem(piano, num).Filo1 <= 0)
                    continue;
                const int id = gm.getIdGlobale(piano, num);
                const bool ev = evidenziato(EM_Muro, id);
                std::vector<TPunto3> p;
                for (const auto& q : gm.getPoligono3D(num, piano))
                    p.push_back(P3(q));
                if (etichette && !p.empty()) {
                    const std::size_t simboli = sc.Oggetti.size();
                    const auto& w = gm.Elem(piano, num);
                    // The first two points of the polygon are the foot of the wall and the
                    // restraint sits midway between them. The load below uses points 3 and 2, the
                    // top edge, so this order of the points must hold.
                    const TPunto3 base{(p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2, (p[0][2] + p[1][2]) / 2};
                    if (s.Giu(TB_VincEst))
                        DisegnaVincoloEsternoNodo(sc, base, w.Vincoli, scala);
                    if (s.Giu(TB_CarichiRipPiastre) && s.NumAzionePiastre >= 1 && s.NumAzionePiastre <= MaxAzioniUtente) {
                        // Its vertical load along the top of the wall.
                        const auto& c = w.CarUtente[s.NumAzionePiastre];
                        DisegnaCaricoRipartitoAsta(sc, p[3], p[2], c.QzGlob, c.QzGlob, scala);
                    }
                    MarcaSimboli(sc, simboli, Codice(id, EM_Muro), piano, 0);
                }
                // Its thickness in the solid view, across the wall's plane.
                const auto& w = gm.Elem(piano, num);
                // The polygon is moved away here, so restraints and loads, which read it, have to
                // come first. Thickness 0 asks for the flat face.
                corlin::DisegnaParete(sc, Codice(id, EM_Muro), s.Giu(TB_Visione_Solida) ? w.Spessore : 0, std::move(p),
                                      {}, ev ? 0xFFFF80FF : 0xFFD2B48C, ev, piano, 0, corlin::TElemTipo::Parete,
                                      w.TipoMateriale == 4 ? corlin::TMaterial::Muratura
                                                           : corlin::TMaterial::Calcestruzzo);
            }
    }
    // Rafts and slab meshes.
    auto piastre = [&](const TSolai& coll, TTipoElemMod3d tipo, uint32_t colore) {
        // One routine draws both collections. The test is made once, ahead of the loops, since the
        // kind is the same throughout.
        if (!tipoDisegnabile(s, tipo, passo))
            return;
        for (int piano = 0; piano <= coll.numPiani(); ++piano)
            for (int num = 1; num <= coll.numElementi(piano); ++num) {
                const int id = coll.getIdGlobale(piano, num);
                const bool ev = evidenziato(tipo, id);
                std::vector<TPunto3> p;
                for (const auto& q : PoligonoPiastra3D(m, coll, num, piano))
                    p.push_back(P3(q));
                if (etichette && !p.empty() && s.Giu(TB_CarichiRipPiastre) && s.NumAzionePiastre >= 1 &&
                    s.NumAzionePiastre <= MaxAzioniUtente) {
                    // The vertical load for the chosen condition; a negative value points the
                    // arrow down.
                    const double q = coll.Elem(piano, num).CarUtente[s.NumAzionePiastre].QzGlob;
                    TPunto3 c{0, 0, 0};
                    // The arrow starts from the mean of the vertices, taken before the outline is
                    // lowered for the solid view.
                    for (const auto& v : p)
                        for (std::size_t k = 0; k < 3; ++k)
                            c[k] += v[k] / static_cast<double>(p.size());
                    const std::size_t simboli = sc.Oggetti.size();
                    // The length is a fifth of the load and stops at 200: a load of 500 gives 100,
                    // and from 1000 upwards it no longer grows. The scale factor comes after the
                    // cap.
                    if (q != 0)
                        DisegnaFreccia(sc, c, {0, 0, q > 0 ? 1.0 : -1.0}, std::min(std::abs(q) * 0.2, 200.0) * scala,
                                       0xFF0000C0);
                    MarcaSimboli(sc, simboli, Codice(id, tipo), piano, 0);
                }
                // In the solid view the plate's thickness, centred on the
                // plane of its nodes as the calculation takes it.
                const double t = s.Giu(TB_Visione_Solida) ? coll.Elem(piano, num).Spessore : 0.0;
                // Lowering the outline by half the thickness leaves the plate centred on its
                // nodes: a 30 cm plate at 300 has its outline at 285.
                if (t > 0)
                    for (auto& v : p)
                        v[2] -= t / 2;
                corlin::DisegnaPlatea(sc, Codice(id, tipo), t, std::move(p), {}, ev ? 0xFFFF80FF : colore, ev, piano,
                                      tipo == EM_Platea ? corlin::TElemTipo::Platea : corlin::TElemTipo::Solaio);
            }
    };
    piastre(m.SolaiPlatee, EM_Platea, 0xFFA0A0A0);
    piastre(m.SolaiMaglie, EM_SolaioMaglia, 0xFFB0D0E8);

    // Load elements: the floor panels without a slab mesh, the balconies and
    // the infills between two fixed lines. A floor panel or a balcony is a
    // slab to the panel: see-through over the members under it.
    auto Impalcato = [](corlin::TOggettoPanel3D& o) {
        o.Tipo = corlin::TElemTipo::Solaio;
        o.Trasparente = true;
    };
    const auto& gc = m.Carichi;
    for (int piano = 0; piano <= gc.numPiani(); ++piano)
        for (int num = 1; num <= gc.numElementi(piano); ++num) {
            const auto& c = gc.Elem(piano, num);
            // An element needs both fixed lines within the table, as their coordinates are read
            // next. Unused entries drop out here as well.
            if (c.Filo1 < 1 || c.Filo2 < 1 || c.Filo1 > m.FiliFissi.numFili() || c.Filo2 > m.FiliFissi.numFili())
                continue;
            const int id = gc.getIdGlobale(piano, num);
            const auto f1 = m.FiliFissi.getFilo(c.Filo1), f2 = m.FiliFissi.getFilo(c.Filo2);
            const auto nd = NormaleLatoDx(f2.X - f1.X, f2.Y - f1.Y);
            // These elements lie flat at the storey's nominal level, whatever the height of the
            // nodes around them.
            const float z = static_cast<float>(m.DatiGenModello.getQuotaPiano(piano));
            // A strip beside the line from f1 to f2, pushed sideways along the normal to the
            // right-hand side; verso is 1 for the right and -1 for the left.
            auto striscia = [&](double larghezza, double verso, TTipoElemMod3d tipo, uint32_t colore) {
                // A side with no span has no strip. The negated test also rejects NaN.
                if (!(larghezza > 0) || !tipoDisegnabile(s, tipo, passo))
                    return;
                const double ox = nd.nx * larghezza * verso, oy = nd.ny * larghezza * verso;
                const bool ev = evidenziato(tipo, id);
                DisegnaFacciaDoppia(sc, Codice(id, tipo),
                       {P3(f1.X, f1.Y, z), P3(f2.X, f2.Y, z), P3(static_cast<float>(f2.X + ox), static_cast<float>(f2.Y + oy), z),
                        P3(static_cast<float>(f1.X + ox), static_cast<float>(f1.Y + oy), z)},
                       ev ? 0xFFFF80FF : colore, ev, piano, 0);
                // Acts on the last item added, so it must come straight after the face.
                Impalcato(sc.Oggetti.back());
            };
            if (c.Tipo == 5) {
                // Side 0 is the right and side 1 the left. Where a slab mesh covers the side,
                // `piastre` has already drawn it and a strip would overlap it. The strip is half
                // the span wide: a right span of 400 gives 200.
                if (m.SolaiMaglie.getNumMagliaFF(c.Filo1, c.Filo2, piano, 0) == 0)
                    striscia(c.LuceDx / 2, 1, EM_SolaioPannelloDx, 0xFFC8E0C8);
                if (m.SolaiMaglie.getNumMagliaFF(c.Filo1, c.Filo2, piano, 1) == 0)
                    striscia(c.LuceSx / 2, -1, EM_SolaioPannelloSx, 0xFFC8E0C8);
            }
            // A balcony on its own outline: the two extents, at the first and
            // at the second fixed line, as every drawing and bill lays it.
            for (const bool dx : {true, false}) {
                const auto& lato = dx ? c.LatoDx : c.LatoSx;
                const TTipoElemMod3d tipo = dx ? EM_BalconeDx : EM_BalconeSx;
                // One extent above zero is enough, so a balcony that tapers to nothing at one end
                // is still drawn.
                if (!(std::max(lato.Sporto1, lato.Sporto2) > 0) || !tipoDisegnabile(s, tipo, passo))
                    continue;
                std::vector<TPunto3> p;
                for (const auto& v : nubrel::ContornoSbalzoCarico(f1, f2, lato, dx))
                    p.push_back(P3(static_cast<float>(v.X), static_cast<float>(v.Y), z));
                const bool ev = evidenziato(tipo, id);
                DisegnaFacciaDoppia(sc, Codice(id, tipo), std::move(p), ev ? 0xFFFF80FF : 0xFFE0D0A0, ev, piano, 0);
                Impalcato(sc.Oggetti.back());
            }
            // An infill rises from the storey below to its own, so storey 0 cannot have one.
            if (c.TipoTamponamento > 0 && piano >= 1 && tipoDisegnabile(s, EM_Tamponamento, passo)) {
                const float z0 = static_cast<float>(m.DatiGenModello.getQuotaPiano(piano - 1));
                const bool ev = evidenziato(EM_Tamponamento, id);
                DisegnaFacciaDoppia(sc, Codice(id, EM_Tamponamento),
                       {P3(f1.X, f1.Y, z0), P3(f2.X, f2.Y, z0), P3(f2.X, f2.Y, z), P3(f1.X, f1.Y, z)},
                       ev ? 0xFFFF80FF : 0xFFE8C8B0, ev, piano, 0);
            }
        }
    // Strengthening of the kinds down (FRP, steel jackets, CAM straps,
    // masonry FRP), as the model lays its strips out.
    if (etichette) {
        // The position in this array is the strengthening kind passed to GestioneFrp_Disegna3D, so
        // the order must not change.
        const TBottoneMod3D rinforzi[4] = {TB_FrpCls, TB_Acciaio, TB_CAM, TB_FrpMur};
        for (int t = 0; t < 4; ++t) {
            if (!s.Giu(rinforzi[t]))
                continue;
            TDisegnoFrp3D d;
            m.GestioneFrp_Disegna3D(t, s.Giu(TB_Visione_Solida), d);
            // Each piece goes with the member, joint or wall it is bonded
            // to, through the storey and frame filters and the tables.
            auto portatore = [&](const TRifFrp3D& r) {
                // Works on the last item only, so it has to be called right after each single
                // draw. That draw must use code 0, or MarcaSimboli would pass the item over.
                const std::size_t da = sc.Oggetti.size() - 1;
                int32_t codice = 0;
                int telaio = 0;
                if (r.Portatore == TPortatoreFrp3D::Asta) {
                    codice = Codice(m.GestioneAste.getIdGlobale(r.Piano, r.Numero), EM_Asta);
                    telaio = getParametriAsta(m, s.ParametriAste, r.Piano, r.Numero).telaio;
                } else if (r.Portatore == TPortatoreFrp3D::Nodo) {
                    codice = Codice(m.GestioneNodi.getIdGlobale(r.Piano, r.Numero), EM_Nodo);
                    // The same convention as for nodes: the frame field of a type 0 node holds its
                    // fixed line.
                    telaio = m.GestioneNodi.getNodo(r.Piano, r.Numero).Tipo == 0 ? r.Numero : 0;
                } else {
                    codice = Codice(m.Muri.getIdGlobale(r.Piano, r.Numero), EM_Muro);
                }
                MarcaSimboli(sc, da, codice, r.Piano, telaio);
                // Must follow MarcaSimboli, which has just set the kind to Simbolo.
                sc.Oggetti.back().Tipo = corlin::TElemTipo::Nessuno;
            };
            for (const auto& q : d.Quadrilateri) {
                DisegnaFacciaDoppia(sc, 0, {{q.P[0].X, q.P[0].Y, q.P[0].Z}, {q.P[1].X, q.P[1].Y, q.P[1].Z},
                               {q.P[2].X, q.P[2].Y, q.P[2].Z}, {q.P[3].X, q.P[3].Y, q.P[3].Z}},
                       0xFF202020, false, 0, 0);
                portatore(q.Rif);
            }
            for (const auto& g : d.Segmenti) {
                DisegnaLinea(sc, 0, {g.A.X, g.A.Y, g.A.Z}, {g.B.X, g.B.Y, g.B.Z}, 0xFF202020, 1.5f, false, 0, 0);
                portatore(g.Rif);
            }
        }
    }
    // Load from the area between two members: each member clicked joined to
    // the next by the area that loads them.
    if (!passo && s.Giu(TB_CaricoDaArea))
        for (std::size_t i = 1; i < s.VettIdRef_CaricoDaArea.size(); ++i) {
            // Members are taken in pairs in the order they were clicked, so three members give two
            // areas and a single one gives none.
            int32_t n1 = 0, n2 = 0;
            TTipoElemMod3d t1 = EM_None, t2 = EM_None;
            decodificaIdRef(s.VettIdRef_CaricoDaArea[i - 1], n1, t1);
            decodificaIdRef(s.VettIdRef_CaricoDaArea[i], n2, t2);
            if (t1 != EM_Asta || t2 != EM_Asta)
                continue;
            const auto a = m.GestioneAste.getPianoNum(n1), b = m.GestioneAste.getPianoNum(n2);
            vantor::TPoint3DS a1, a2, b1, b2;
            EstremiAsta(m, a.Piano, a.Num, a1, a2);
            EstremiAsta(m, b.Piano, b.Num, b1, b2);
            // The corners go round the outline: along the first member, then back along the
            // second. Code 0 with no owner means the area cannot be picked and stays in view under
            // a frame filter.
            DisegnaFacciaDoppia(sc, 0, {P3(a1), P3(a2), P3(b2), P3(b1)}, 0xFFFFD700, false, a.Piano, 0);
        }
    // The filter recolours what the visible pass drew of the elements: the
    // chosen in its highlight colour, the others in the normal one; the
    // hovered and selected keep their highlight, the symbols their colours.
    if (!passo && s.Giu(TB_Filtro)) {
        for (auto& o : sc.Oggetti) {
            if (o.Codice <= 0 || o.Evidenziato)
                continue;
            int32_t id = 0;
            TTipoElemMod3d t = EM_None;
            decodificaIdRef(o.Codice, id, t);
            // Only the first colour returned is used; an empty list leaves the element as it was
            // drawn.
            const auto colori = coloreFiltro(getTipoVisualizzazioneFiltro(m, s.InfoFiltro, true, t, id));
            if (!colori.empty())
                o.Colore = colori.front();
        }
    }
    return sc;
}

// Widens the box mn..mx to take in p. NaN marks a side not set yet; it has to be tested
// explicitly, because comparisons with NaN are false and the first point would not enter.
void aggiornaIngombro(const TPunto3& p, TPunto3& mn, TPunto3& mx)
{
    for (std::size_t k = 0; k < 3; ++k) {
        if (std::isnan(mn[k]) || p[k] < mn[k])
            mn[k] = p[k];
        if (std::isnan(mx[k]) || p[k] > mx[k])
            mx[k] = p[k];
    }
}

// Adds a square of half side b around P, lowered by a. Only the lower corners are needed, because
// the caller adds P itself, which is the top.
void aggiornaIngombroSezione(const TPunto3& P, double a, double b, TPunto3& mn, TPunto3& mx)
{
    aggiornaIngombro({P[0] - b, P[1] - b, P[2] - a}, mn, mx);
    aggiornaIngombro({P[0] + b, P[1] - b, P[2] - a}, mn, mx);
    aggiornaIngombro({P[0] + b, P[1] + b, P[2] - a}, mn, mx);
    aggiornaIngombro({P[0] - b, P[1] + b, P[2] - a}, mn, mx);
}

// Computes the box around nodes, members and walls. Slabs and load elements are not counted.
void Panel3D1Ingombro(const TInputMovra& m, const TStatoMod3D& s, TPunto3& mn, TPunto3& mx)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    mn = {nan, nan, nan};
    mx = {nan, nan, nan};
    const auto& gn = m.GestioneNodi;
    for (int p = 0; p <= gn.numPiani(); ++p)
        for (int n = 1; n <= gn.numElementi(p); ++n) {
            const auto& x = gn.Elem(p, n);
            aggiornaIngombro(P3(x.X, x.Y, x.Z), mn, mx);
        }
    const auto& ga = m.GestioneAste;
    for (int p = 0; p <= ga.numPiani(); ++p)
        for (int n = 1; n <= ga.numElementi(p); ++n) {
            const auto& a = ga.Elem(p, n).Asta;
            vantor::TPoint3DS pa, pb;
            EstremiAsta(m, p, n, pa, pb);
            aggiornaIngombro(P3(pa), mn, mx);
            aggiornaIngombro(P3(pb), mn, mx);
            if (AstaOrizzontale(a.TipoAsta) && a.Sezione >= 1 && a.Sezione <= m.EditorTipologie.numTipologie()) {
                const auto& t = m.EditorTipologie.Tipologia(a.Sezione);
                // The larger dimension is used in both plan directions, so the member's direction
                // does not matter. A 30 by 50 section adds 25 on each side of the axis and 50
                // below it.
                const double b = std::max(t.D[1], t.D[2]) / 2;
                aggiornaIngombroSezione(P3(pa), t.D[2], b, mn, mx);
                aggiornaIngombroSezione(P3(pb), t.D[2], b, mn, mx);
            }
        }
    const auto& gm = m.Muri;
    for (int p = 0; p <= gm.numPiani(); ++p)
        for (int n = 1; n <= gm.numElementi(p); ++n) {
            const auto& w = gm.Elem(p, n);
            // As in NodiUsati, a wall reaches from its storey to the one below, and storey 0 has
            // no lower one.
            for (int q : {p, p - 1}) {
                if (q < 0)
                    continue;
                for (int f : {w.Filo1, w.Filo2})
                    if (f >= 1 && f <= gn.numElementi(q)) {
                        const auto& x = gn.Elem(q, f);
                        aggiornaIngombro(P3(x.X, x.Y, x.Z), mn, mx);
                    }
            }
        }
    // An empty model frames a box of one metre.
    for (std::size_t k = 0; k < 3; ++k)
        if (std::isnan(mn[k])) {
            // Testing the minimum is enough, as the first point sets both bounds. With the maximum
            // at 100 the view has a size even for an empty model.
            mn[k] = 0;
            mx[k] = 100;
        }
    (void)s;
}

// A readout row with the values at the two ends, rounded to whole numbers in columns seven wide:
// -250.4 appears as -250.
std::string rigaHudDueValori(const std::string& testo, double v1, double v2)
{
    // snprintf cuts a text too long for the buffer instead of writing past it.
    char b[96];
    std::snprintf(b, sizeof b, "%s     %7.0f   %7.0f", testo.c_str(), v1, v2);
    return b;
}

std::string rigaHudUnValore(const std::string& testo, double v)
{
    char b[96];
    std::snprintf(b, sizeof b, "%s     %7.0f", testo.c_str(), v);
    return b;
}

// Prepares the load readout for the element under the cursor. It changes nothing in the state, and
// it returns the panel at its defaults when no load button is down or the element is neither a
// member nor a two-dimensional one.
THudMod3D Panel3D1PaintHUD(const TInputMovra& m, const TStatoMod3D& s)
{
    THudMod3D h;
    int32_t id = 0;
    TTipoElemMod3d t = EM_None;
    decodificaIdRef(s.CodiceSottoCursore, id, t);
    if (id <= 0 || !(s.Giu(TB_CarichiRipAste) || s.Giu(TB_CarichiRipPiastre)))
        return h;
    if (t == EM_Asta) {
        TCarDist ni, nf;
        float pp = 0;
        // The same call with the same condition as the drawing in Panel3D1Paint, so the figures
        // match the arrows.
        getCaricoRipartitoAstaAzCor(m, id, s.TipoAzioneAste, s.NumAzioneAste, ni, nf, pp);
        h.Visibile = true;
        h.Larghezza = 210;
        h.Altezza = 180;
        h.Righe = {"GLOB. Iniziali    Finali", rigaHudDueValori("Qx", ni.QxGlob, nf.QxGlob),
                   rigaHudDueValori("Qy", ni.QyGlob, nf.QyGlob), rigaHudDueValori("Qz", ni.QzGlob, nf.QzGlob)};
        // The row appears only for a value above zero at the tolerance given. It is negated, to
        // read downwards like a negative Qz, and is the same at both ends.
        if (vantor::Matematica::confrS(pp, 0, 2) > 0)
            h.Righe.push_back(rigaHudDueValori("Pp", -pp, -pp));
        h.Righe.push_back("");
        h.Righe.push_back("LOC.  Iniziali    Finali");
        h.Righe.push_back(rigaHudDueValori("Qx", ni.QxLoc, nf.QxLoc));
        h.Righe.push_back(rigaHudDueValori("Qy", ni.QyLoc, nf.QyLoc));
        h.Righe.push_back(rigaHudDueValori("Qz", ni.QzLoc, nf.QzLoc));
        h.Righe.push_back(rigaHudDueValori("Qt", ni.Qt, nf.Qt));
    } else if (ElemBidimensionali.Contiene(t)) {
        TCarDist c;
        getCaricoRipartitoPiastraAzCor(m, id, t, s.NumAzionePiastre, c);
        h.Visibile = true;
        h.Larghezza = 130;
        h.Altezza = 150;
        h.Righe = {"Globali", rigaHudUnValore("Qx", c.QxGlob), rigaHudUnValore("Qy", c.QyGlob),
                   rigaHudUnValore("Qz", c.QzGlob), "", "Locali", rigaHudUnValore("Qx", c.QxLoc),
                   rigaHudUnValore("Qy", c.QyLoc), rigaHudUnValore("Qz", c.QzLoc)};
    }
    return h;
}

// Thins a finished scene down to one storey, one frame or both. It relies on the storey, frame and
// owner codes written while painting.
void FiltraPianoTelaio(const TInputMovra& m, corlin::TScenaPanel3D& s, int pianoSolo, int telaioSolo)
{
    // Storey 0 is a real storey, so only a negative value switches this filter off. Texts with a
    // negative storey belong to none and are kept.
    if (pianoSolo >= 0) {
        std::erase_if(s.Oggetti, [&](const corlin::TOggettoPanel3D& o) { return o.Piano != pianoSolo; });
        std::erase_if(s.Testi, [&](const corlin::TTestoPlot& t) { return t.Piano >= 0 && t.Piano != pianoSolo; });
    }
    // Frames are numbered from 1; 0 or less means no frame filter.
    if (telaioSolo <= 0)
        return;
    const auto fili = m.Telai.getFili(telaioSolo);
    auto nelTelaio = [&](int32_t codice, int telaio) {
        // An item with neither a code nor an owner cannot be tied to a frame, so it stays.
        if (codice == 0)
            return true;
        int32_t n = 0;
        TTipoElemMod3d t = EM_None;
        decodificaIdRef(codice, n, t);
        if (t == EM_Asta)
            return telaio == telaioSolo;
        // For nodes the value is a fixed line, kept when the frame runs through that line. A node
        // carrying 0 goes out with the filter unless 0 is among the lines.
        if (t == EM_Nodo)
            return std::find(fili.begin(), fili.end(), telaio) != fili.end();
        // Walls, slabs, masters and the other kinds belong to no single frame and are left out.
        return false;
    };
    // A symbol has code 0 and is judged by its owner, so a restraint or load goes when its node or
    // member goes.
    std::erase_if(s.Oggetti, [&](const corlin::TOggettoPanel3D& o) {
        return !nelTelaio(o.Codice != 0 ? o.Codice : o.Riferimento, o.Telaio);
    });
    std::erase_if(s.Testi, [&](const corlin::TTestoPlot& t) { return !nelTelaio(t.Riferimento, t.Telaio); });
}

} // namespace modeleditor
