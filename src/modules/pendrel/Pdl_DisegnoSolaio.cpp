/*
 * Draws the sheet of a floor as DXF entities in millimetres: a magnified cross-section, a plan
 * and, for concrete floors with added bars, a longitudinal section with a bar schedule.
 * DisegnaDxfSolaioCA and DisegnaDxfSolaioComposto each clear the working document, create the
 * layers and then stack the parts downwards by lowering a running y, so a change in one height
 * moves what follows. IncorniciaEConsegnaFoglio closes both by moving the entities into a frame
 * and handing them to the caller. The two Salva functions run a builder on a document of their own
 * and pass the result to the paged writer at 1:50.
 */
#include "modules/pendrel/Pdl_DisegnoSolaio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_FerriSolaio.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Impaginato.h"

namespace pendrel {

namespace {

// The magnification of the cross-sections: 1:20 on a sheet at 1:50.
constexpr float IngrandimentoSezioni = 2.5f;

// The nine codes run row by row, three columns to a row, the same order BoxDxF_VD uses for its
// anchor: 2 gives CU, 6 gives RC, 8 gives CD. A code out of range becomes 7 here, while BoxDxF_VD
// falls back to 1.
std::string Allineamento(int codice)
{
    static const char* const a[] = {"LU", "CU", "RU", "LC", "CC", "RC", "LD", "CD", "RD"};
    if (codice < 1 || codice > 9) codice = 7;
    return a[codice - 1];
}

// A value that would round to zero is replaced by a plain 0.0, otherwise a small negative one
// would print with its sign. With no decimals the threshold is 0.5, so -0.3 prints as 0 and not as
// -0; with two decimals it is 0.005.
std::string floatS(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", std::max(0, decimali), std::abs(v) < 0.5 * std::pow(10.0, -decimali) ? 0.0 : v);
    return b;
}


// The circle of a bar in section, never smaller than a visible dot.
void Tondino(kestra::TDXFReaderD_vd& doc, float x, float y, float diametro, const std::string& layer)
{
    // The position is already in sheet coordinates and only the diameter is magnified: a bar of 8
    // gets a radius of 8 * 2.5 / 2 = 10, one of 2 would get 2.5 and is raised to 3.
    doc.AddCerchio(x, y, std::max(3.0f, diametro * IngrandimentoSezioni / 2), layer);
}

// The base mesh of a section between xL and xR: the transverse bar along
// the top at the top cover, the longitudinal bars crossing it as the checks
// count them (NumeroFerriDistribuiti over the drawn width, about its
// middle). No mesh without a spacing.
void ReteSezione(kestra::TDXFReaderD_vd& doc, float xL, float xR, float yTop, const TArmaturaBaseSezione& a)
{
    if (a.PassoLong <= 0) return;
    const float k = IngrandimentoSezioni;
    // The transverse bar lies right under the longitudinal ones. With a cover of 20 and both
    // diameters 8, the longitudinal axes are 24 mm below the top and the transverse axis 32 mm, so
    // the bars touch at 28; on the sheet these depths are multiplied by 2.5.
    const float yT = yTop - k * (static_cast<float>(a.CopriferroSup) + a.DiamLong + a.DiamTrasv / 2.0f);
    doc.AddLinea(xL + k * a.CopriferroSup, yT, xR - k * a.CopriferroSup, yT, LayerArmTrasvPdl);
    const float yL = yTop - k * (static_cast<float>(a.CopriferroSup) + a.DiamLong / 2.0f);
    // The width is divided by the magnification again because the bar count and positions are
    // worked out in real millimetres; each position is magnified only when its circle is placed.
    const double W = (xR - xL) / k, passo = a.PassoLong;
    const int n = NumeroFerriDistribuiti(W, passo);
    for (int j = 0; j < n; ++j)
        Tondino(doc, xL + k * static_cast<float>(AscissaFerroDistribuito(W, passo, n, j)), yL,
                static_cast<float>(a.DiamLong), LayerArmLongPdl);
}

// The strip width wins when it is given. Without it the section is as wide as its modules, counted
// as at least one, so that a missing count does not give a section of no width.
float LarghezzaSezione(const TGRUFO_Solaio& s, float modulo)
{
    const float W = s.LarghezzaStriscia();
    return W > 0 ? W : std::max<float>(1, s.NumModuli()) * modulo;
}

// The label under a section: its width and the heights of its layers.
void DidascaliaSezione(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, float W, float h1, float h2, float h3)
{
    // The three heights come in the caller's order from the bottom up: rib, sheet and topping for
    // D01_DxF_LamieraGrecata, panel, blocks and topping for D05_DxF_Predalle. The total is rounded
    // from the real sum and not from the printed parts: 55, 0.8 and 60 print as 55 + 1 + 60 = 116.
    const std::string t = "B = " + floatS(W, 0) + " mm   H = " + floatS(h1, 0) + " + " + floatS(h2, 0) + " + " +
                          floatS(h3, 0) + " = " + floatS(h1 + h2 + h3, 0) + " mm";
    TestoDxF_VD(doc, P.X, P.Y - 60, t, 2, hTesto, 0, LayerQuotePdl);
}

// Where the lightening blocks of a module stand across it (relative to the
// module's start): one centred on every lattice gap, halved at the module's
// edges, never wider than four fifths of the gap.
std::vector<std::pair<float, float>> BlocchiModulo(float m, int tralicci, float b)
{
    std::vector<std::pair<float, float>> r;
    const int n = std::max(1, tralicci);
    const float passo = m / static_cast<float>(n);
    // Worked example: a module of 1200 with 3 lattices has gaps of 400, so a block width of 380 is
    // cut to 320. The blocks then run 0-160, 240-560, 640-960 and 1040-1200. The lattices that
    // D05_DxF_Predalle draws at 200, 600 and 1000 fall in the spaces between them.
    b = std::min(b, 0.8f * passo);
    // Written as negated comparisons so that a width that is not a number is turned away too. A
    // width of 0 gives no blocks, which is how a fully solid end is drawn in DxFPredalle_Plane_VD.
    if (!(b > 0) || !(m > 0)) return r;
    for (int t = 0; t <= n; ++t) {
        const float c = static_cast<float>(t) * passo;
        const float a = std::max(0.0f, c - b / 2), z = std::min(m, c + b / 2);
        // Slivers of half a millimetre or less are dropped.
        if (z - a > 0.5f) r.emplace_back(a, z);
    }
    return r;
}

// For type 2 the stored module width is just the top flange, and the repeating module is built
// from two webs, the trough bottom and that flange: 2 * 25 + 65 + 60 = 175. For the other types
// the stored width is taken as the whole module.
float ModuloSezione(const TGRUFO_Solaio& s)
{
    if (s.TipoSolaioGrufo() == 2)
        return 2 * s.LarghezzaAlleggerimento() + s.LarghezzaModulo2() + s.LarghezzaModulo();
    return s.LarghezzaModulo();
}

} // namespace

// ---------------------------------------------------------------- primitives

void GestLayer_Pendrel_VD(kestra::TDXFReaderD_vd& doc)
{
    // The last four names are written out here and again as literals in the drawing functions
    // below, so a renamed layer has to change in both places. Both sheet builders create the
    // layers right after clearing the document, before the first entity is drawn.
    struct L {
        const char* nome;
        int colore, peso;
    };
    static const L layer[] = {{LayerQuotePdl, 7, 18},    {LayerAssiPdl, 1, 13},    {LayerAppoggiPdl, 8, 25},
                              {LayerSolaioPdl, 7, 35},   {LayerPredallePdl, 3, 35}, {LayerLamieraPdl, 5, 35},
                              {LayerArmLongPdl, 1, 35},  {LayerArmTrasvPdl, 6, 25}, {"Travi_Legno", 30, 35},
                              {"Profilato", 5, 35},      {"Tavolato", 42, 25},      {"CONNETTORI", 2, 25}};
    for (const auto& l : layer) doc.AddLayer(l.nome, l.colore, 2, l.peso);
}

// The rotation changes sign on its way to AddTesto. The codes are those of Allineamento: the
// sheets use 2 for titles hanging under their point, 8 for labels standing on it, and 4 and 6 for
// text that starts or ends there.
void TestoDxF_VD(kestra::TDXFReaderD_vd& doc, float x, float y, const std::string& testo, int codice, float altezza,
                 float rotazione, const std::string& layer, const std::string&)
{
    doc.AddTesto(x, y, testo, Allineamento(codice), altezza, -rotazione, layer);
}

// The line type matters only on the axis layer, where 0 selects the AddLineaT form. On the other
// layers 0 and 1 give the same plain line.
void LineaDxF_VD(kestra::TDXFReaderD_vd& doc, float x1, float y1, float x2, float y2, const std::string& layer,
                 int tipo, const std::string&)
{
    if (tipo == 0 && layer == LayerAssiPdl)
        doc.AddLineaT(x1, y1, x2, y2, layer, 0.0f, -1, 10.0f);
    else
        doc.AddLinea(x1, y1, x2, y2, layer);
}

// Puts the arguments in the order AddPoly expects: the point count comes from the vector, the
// closed flag becomes 1 or 0 and the line width moves to the end.
void PolilineaDxF_VD(kestra::TDXFReaderD_vd& doc, bool chiusa, const std::vector<TPointS>& punti,
                     const std::string& layer, float larghezza, int hatch, float scalaHatch, float, int stileLinea,
                     float scalaTipo, const std::string&)
{
    doc.AddPoly(static_cast<int>(punti.size()), punti, chiusa ? 1 : 0, layer, hatch, -3.0f, -1, stileLinea, scalaTipo,
                scalaHatch, larghezza);
}

// The code tells which point of the box p is: 1 the top left corner, 4 the middle of the left
// side, 7 the bottom left corner, 8 the middle of the bottom. With code 8, p at (0, 0) and sides
// 100 and 200, col is 1 and riga is 2, so the box runs from -50 to 50 across and from 0 to 200
// upwards.
void BoxDxF_VD(kestra::TDXFReaderD_vd& doc, int codice, TPointS p, float dx, float dy, const std::string& layer,
               int hatch, float scalaHatch, const std::string&)
{
    if (codice < 1 || codice > 9) codice = 1;
    const int col = (codice - 1) % 3, riga = (codice - 1) / 3;
    const float x0 = p.X - dx * static_cast<float>(col) / 2;
    const float y1 = p.Y + dy * static_cast<float>(riga) / 2; // top edge
    const std::vector<TPointS> q{{x0, y1}, {x0 + dx, y1}, {x0 + dx, y1 - dy}, {x0, y1 - dy}};
    doc.AddPoly(4, q, 1, layer, hatch, -3.0f, -1, 2, 1.0f, scalaHatch);
}

void DxF_VincoloAppoggio_VD(kestra::TDXFReaderD_vd& doc, TPointS p, float dim, const std::string& layer,
                            const std::string&)
{
    const float h = 0.8f * dim;
    const std::vector<TPointS> t{p, {p.X - dim / 2, p.Y - h}, {p.X + dim / 2, p.Y - h}};
    doc.AddPoly(3, t, 1, layer);
    doc.AddLinea(p.X - 0.7f * dim, p.Y - h - 0.1f * dim, p.X + 0.7f * dim, p.Y - h - 0.1f * dim, layer);
}

void DxF_VincoloIncastro_VD(kestra::TDXFReaderD_vd& doc, TPointS p, float dim, const std::string& layer,
                            const std::string&)
{
    // A wall under the point with its hatch strokes.
    doc.AddLinea(p.X - dim / 2, p.Y, p.X + dim / 2, p.Y, layer);
    // Five strokes start at the ends and quarter points of the wall line and lean down to the
    // left; for a size of 200 they are 50 apart, each running 40 sideways and 50 down.
    for (int i = 0; i <= 4; ++i) {
        const float x = p.X - dim / 2 + dim * static_cast<float>(i) / 4;
        doc.AddLinea(x, p.Y, x - dim / 5, p.Y - dim / 4, layer);
    }
}

void DxF_VincoloPuntello_VD(kestra::TDXFReaderD_vd& doc, TPointS p, float dim, const std::string& layer,
                            const std::string&)
{
    // A prop: its post and its foot.
    doc.AddLinea(p.X, p.Y, p.X, p.Y - dim, layer);
    // A head plate and a foot plate, each half as wide as the post is tall.
    doc.AddLinea(p.X - dim / 4, p.Y, p.X + dim / 4, p.Y, layer);
    doc.AddLinea(p.X - dim / 4, p.Y - dim, p.X + dim / 4, p.Y - dim, layer);
}

// Draws the ribbed sheet, the concrete over it, the top mesh and the caption, with P at the middle
// of the section's bottom. The sheet's outline is built first because the underside of the
// concrete is that same outline raised by the sheet's thickness. The composite sheet calls it for
// types 5 and 6 with a bar spacing of 0, which leaves the mesh out.
void D01_DxF_LamieraGrecata(kestra::TDXFReaderD_vd& doc, float hTesto, const std::string& layer, TPointS P,
                            const TGRUFO_Solaio& s, const TArmaturaBaseSezione& a, const std::string&)
{
    const float k = IngrandimentoSezioni;
    const float H1 = s.AltezzaNervatura(), H0 = s.SpessoreLamiera(), H2 = s.SpessoreSoletta();
    const float B1 = s.LarghezzaAlleggerimento(), B2 = s.LarghezzaModulo2();
    const float m = ModuloSezione(s);
    const float W = LarghezzaSezione(s, m);
    const float xL = P.X - k * W / 2, xR = P.X + k * W / 2;
    // The sheet's profile, module by module from the left edge: half the
    // top flange, web, trough bottom, web, half the top flange.
    std::vector<TPointS> profilo;
    const float f = std::max(0.0f, m - 2 * B1 - B2);
    // A module of zero width would never advance the loop, and a tiny one would produce a huge
    // outline. From 200 modules on the loop is skipped and the flat line below stands in for the
    // profile.
    if (m > 0 && W / m < 200) {
        // The half millimetre keeps a rounding remainder from starting one more module when the
        // width is an exact multiple of it.
        for (float x0 = 0; x0 < W - 0.5f; x0 += m) {
            // With webs of 25, a trough of 65 and a top flange of 60 the module is 175 and the
            // corners fall at 0, 30, 55, 120, 145 and 175. The sheet is at full height at the
            // first two and last two and at the bottom between 55 and 120.
            const float xs[] = {x0, x0 + f / 2, x0 + f / 2 + B1, x0 + f / 2 + B1 + B2, x0 + f / 2 + 2 * B1 + B2, x0 + m};
            const float ys[] = {H1, H1, 0, 0, H1, H1};
            for (int i = 0; i < 6; ++i) {
                // Corners beyond the section's width are pulled back to its edge, so the last
                // module is cut off there instead of sticking out.
                const float x = std::min(xs[i], W);
                const TPointS q{xL + k * x, P.Y + k * ys[i]};
                // The end of a module and the start of the next are the same point; it is kept
                // once.
                if (profilo.empty() || !(profilo.back() == q)) profilo.push_back(q);
            }
        }
    }
    // The concrete outline below reads the first and last points of the profile, so there must be
    // at least two: a flat line from edge to edge.
    if (profilo.size() < 2) profilo = {{xL, P.Y}, {xR, P.Y}};
    doc.AddPoly(static_cast<int>(profilo.size()), profilo, 0, LayerLamieraPdl, 0, -3.0f, -1, 2, 1.0f, 10.0,
                std::max(1.0f, k * H0));
    // The concrete over the sheet, up to the topping's top.
    std::vector<TPointS> cls;
    // The underside runs from left to right, then the two top corners are added from right to
    // left, so the closed outline does not cross itself. The top lies at rib plus sheet plus
    // topping, the same height the caption adds up.
    for (const auto& q : profilo) cls.push_back({q.X, q.Y + k * H0});
    const float yTop = P.Y + k * (H1 + H0 + H2);
    cls.push_back({cls.back().X, yTop});
    cls.push_back({cls.front().X, yTop});
    doc.AddPoly(static_cast<int>(cls.size()), cls, 1, layer);
    ReteSezione(doc, xL, xR, yTop, a);
    DidascaliaSezione(doc, P, hTesto, W, H1, H0, H2);
}

// Draws a cross-section of lattice panels: outline, panels, blocks, lattices, panel bars, top mesh
// and caption, with P at the middle of the bottom. Here the sheet thickness field holds the
// panel's height and the rib height that of the blocks. DisegnaDxfSolaioCA calls it again for each
// enlarged end with a copy of the floor whose block width has been changed.
void D05_DxF_Predalle(kestra::TDXFReaderD_vd& doc, const std::string& layer, TPointS P, float hTesto,
                      const TGRUFO_Solaio& s, const TArmaturaBaseSezione& a, const std::string&)
{
    const float k = IngrandimentoSezioni;
    const float Hp = s.SpessoreLamiera(), Ha = s.AltezzaNervatura(), Hs = s.SpessoreSoletta();
    const float Htot = Hp + Ha + Hs;
    const int nm = std::max<int>(1, s.NumModuli());
    float m = s.LarghezzaModulo();
    const float W0 = s.LarghezzaStriscia();
    // Without a module width the strip is shared out among its modules, and without a strip either
    // a module counts 1000 mm. After this step m is above zero, which the loop over the panels and
    // its division need.
    if (!(m > 0)) m = W0 > 0 ? W0 / static_cast<float>(nm) : 1000.0f;
    const float W = W0 > 0 ? W0 : static_cast<float>(nm) * m;
    const float xL = P.X - k * W / 2, xR = P.X + k * W / 2;
    const float yTop = P.Y + k * Htot;
    // The whole section's outline.
    const std::vector<TPointS> esterno{{xL, P.Y}, {xR, P.Y}, {xR, yTop}, {xL, yTop}};
    doc.AddPoly(4, esterno, 1, LayerSolaioPdl);
    const int tralicci = std::max(1, s.NumTralicci());
    const float passo = m / static_cast<float>(tralicci);
    const float cInf = std::max(5.0f, s.CopriferroBarreLastra());
    // The panels are laid from the left edge and the last is cut at the strip's width. The second
    // condition stops after 200 panels when the module is very small for the strip.
    for (float x0 = 0; x0 < W - 0.5f && x0 / m < 200; x0 += m) {
        const float x1 = std::min(W, x0 + m);
        // The panel.
        const std::vector<TPointS> pannello{{xL + k * x0, P.Y}, {xL + k * x1, P.Y}, {xL + k * x1, P.Y + k * Hp},
                                            {xL + k * x0, P.Y + k * Hp}};
        doc.AddPoly(4, pannello, 1, layer);
        // The lightening blocks on it.
        for (const auto& [b0, b1] : BlocchiModulo(x1 - x0, tralicci, s.LarghezzaAlleggerimento())) {
            const std::vector<TPointS> b{{xL + k * (x0 + b0), P.Y + k * Hp}, {xL + k * (x0 + b1), P.Y + k * Hp},
                                         {xL + k * (x0 + b1), P.Y + k * (Hp + Ha)},
                                         {xL + k * (x0 + b0), P.Y + k * (Hp + Ha)}};
            doc.AddPoly(4, b, 1, layer);
        }
        // The lattices: two bottom chords in the panel, the top chord, the webs.
        for (int t = 0; t < tralicci; ++t) {
            const float xc = xL + k * (x0 + (static_cast<float>(t) + 0.5f) * passo);
            // In a panel cut by the strip's edge, the lattices whose centre lies past the cut are
            // left out.
            if (xc > xL + k * x1) break;
            // The bottom chord sits on the cover but stays at least 5 mm below the top of the
            // panel. With a panel of 50, a cover of 20 and a chord of 8 its axis is at 24.
            const float yi = P.Y + k * std::min(Hp - 5, cInf + s.DiamCorrInf() / 2.0f);
            // The top chord comes right under the longitudinal bars of the mesh, and at least 10
            // mm above the panel. In a floor of 200 with a cover of 20, a mesh bar of 8 and a
            // chord of 8 its axis is at 200 - 20 - 8 - 4 = 168.
            const float ys = P.Y + k * std::max(Hp + 10, Htot - a.CopriferroSup - a.DiamLong - s.DiamCorrSup() / 2.0f);
            const float dx = k * 40;
            doc.AddLinea(xc - dx, yi, xc, ys, layer);
            doc.AddLinea(xc + dx, yi, xc, ys, layer);
            const int ni = std::max(1, s.NumCorrInf());
            for (int j = 0; j < ni && j < 4; ++j) {
                // Spreads the bottom chords evenly between the feet of the two webs: two stand at
                // -dx and +dx, three at -dx, 0 and +dx. A single chord goes in the middle and is
                // handled apart because the formula would divide by zero. No more than four are
                // drawn.
                const float d = ni == 1 ? 0.0f : (static_cast<float>(j) - (ni - 1) / 2.0f) * 2 * dx / static_cast<float>(ni - 1);
                Tondino(doc, xc + d, yi, static_cast<float>(s.DiamCorrInf()), layer);
            }
            // Further top chords stand to the right of the first at 12 mm centres, three at most.
            for (int j = 0; j < std::max(1, s.NumCorrSup()) && j < 3; ++j)
                Tondino(doc, xc + k * 12.0f * static_cast<float>(j), ys, static_cast<float>(s.DiamCorrSup()), layer);
        }
        // The panel's own bars.
        const int nb = s.NumBarreLastra();
        // Each bar takes the middle of an equal share of the panel: four bars in 1200 mm stand at
        // 150, 450, 750 and 1050. Their axes never rise above half the panel's height. A count of
        // 0 skips the loop, so the division by it is not reached, and drawing stops at 60 bars.
        for (int j = 0; j < nb && j < 60; ++j) {
            const float x = x0 + (x1 - x0) * (static_cast<float>(j) + 0.5f) / static_cast<float>(nb);
            Tondino(doc, xL + k * x, P.Y + k * std::min(Hp / 2, cInf), static_cast<float>(s.DiamBarreLastra()), layer);
        }
    }
    ReteSezione(doc, xL, xR, yTop, a);
    DidascaliaSezione(doc, P, hTesto, W, Hp, Ha, Hs);
}

// Draws one panel in plan. The starting point is the middle of its left end, not a corner, so
// DisegnaPiantaSolaioCA passes the centre line of each module.
void DxFPredalle_Plane_VD(kestra::TDXFReaderD_vd& doc, const TPannelloPianta& p, TPointS inizio, const std::string&)
{
    const float L = p.Lunghezza, m = p.LarghezzaModulo;
    if (!(L > 0) || !(m > 0)) return;
    const float x0 = inizio.X, yb = inizio.Y - m / 2;
    const std::vector<TPointS> contorno{{x0, yb}, {x0 + L, yb}, {x0 + L, yb + m}, {x0, yb + m}};
    doc.AddPoly(4, contorno, 1, LayerPredallePdl);
    // The blocks stop short of each end by its cutting depth; over that
    // depth they are narrowed to the end's lightening width (none when 0).
    const float dI = std::clamp(p.ProfInizio, 0.0f, L / 2), dF = std::clamp(p.ProfFine, 0.0f, L / 2);
    // Draws the blocks of one stretch of the panel, with the width valid there. Both cutting
    // depths were limited to half the length, so the stretches may meet but cannot overlap, and
    // one shorter than 1 mm is left out. For a panel of 5000 cut by 500 at the start, the full
    // blocks run from 500 to 5000 and the narrowed ones from 0 to 500.
    const auto striscia = [&](float xa, float xb, float b) {
        if (xb - xa < 1) return;
        for (const auto& [b0, b1] : BlocchiModulo(m, p.Tralicci, b)) {
            const std::vector<TPointS> q{{xa, yb + b0}, {xb, yb + b0}, {xb, yb + b1}, {xa, yb + b1}};
            doc.AddPoly(4, q, 1, LayerPredallePdl);
        }
    };
    striscia(x0 + dI, x0 + L - dF, p.LarghezzaAlleggerimento);
    if (dI > 0) striscia(x0, x0 + dI, p.AlleggInizio);
    if (dF > 0) striscia(x0 + L - dF, x0 + L, p.AlleggFine);
}

// Draws a sheet area in plan: the outline, then the lines of its troughs. The outline's points are
// relative to rif. The trough lines span the box around the outline, which suits the rectangles
// that both plans pass.
void D08_DxF_LamGrec_PlanGen(kestra::TDXFReaderD_vd& doc, const std::string& layer, TPointS rif,
                             const std::vector<TPointS>& contorno, const TGRUFO_Solaio& s, const std::string&)
{
    if (contorno.size() < 3) return;
    std::vector<TPointS> c;
    float xa = contorno[0].X, xb = xa, ya = contorno[0].Y, yb = ya;
    for (const auto& q : contorno) {
        c.push_back({rif.X + q.X, rif.Y + q.Y});
        xa = std::min(xa, q.X), xb = std::max(xb, q.X), ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
    }
    doc.AddPoly(static_cast<int>(c.size()), c, 1, layer);
    // Each trough's bottom edges along the span.
    const float m = ModuloSezione(s);
    const float B1 = s.LarghezzaAlleggerimento(), B2 = s.LarghezzaModulo2();
    const float f = std::max(0.0f, m - 2 * B1 - B2);
    // Above 200 modules, or without a module width, the outline alone is drawn.
    if (!(m > 0) || (yb - ya) / m > 200) return;
    for (float y0 = ya; y0 < yb - 0.5f; y0 += m)
        for (const float d : {f / 2 + B1, f / 2 + B1 + B2}) {
            // Uses the same corners as the cross-section: with a flange of 60, webs of 25 and a
            // trough of 65 the two lines lie 55 and 120 from the start of each module. A line at
            // or beyond the far edge is skipped, as can happen in a last module that is cut short.
            const float y = y0 + d;
            if (y >= yb) continue;
            doc.AddLinea(rif.X + xa, rif.Y + y, rif.X + xb, rif.Y + y, LayerLamieraPdl);
        }
}

void D11_DxF_Traco(kestra::TDXFReaderD_vd& doc, const std::vector<TDxf_Traco>& nodi, float spessore,
                   const std::string& layer, const std::string&)
{
    // Each end is extended along the line to its neighbour, so two nodes are the least that gives
    // a direction.
    if (nodi.size() < 2) return;
    // The slab from the outer face of the first support to that of the
    // last, its ends on the first and last members' lines.
    const auto estremo = [&](const TDxf_Traco& n, const TDxf_Traco& vicino, float sporgenza) {
        // Moves the end node outwards by the overhang, measured horizontally, keeping the slope of
        // the end member. From (0, 0) with a neighbour at (4000, 400) and an overhang of 150, t is
        // -0.0375 and the end falls at (-150, -15). A vertical member has no horizontal run to
        // divide by and keeps its node.
        const float dx = vicino.Punto.X - n.Punto.X, dy = vicino.Punto.Y - n.Punto.Y;
        const float t = std::abs(dx) > 1e-3f ? -sporgenza / std::abs(dx) : 0.0f;
        return TPointS{n.Punto.X + t * dx, n.Punto.Y + t * dy};
    };
    std::vector<TPointS> sotto;
    sotto.push_back(estremo(nodi.front(), nodi[1], nodi.front().LarghezzaSx / 2));
    for (const auto& n : nodi) sotto.push_back(n.Punto);
    sotto.push_back(estremo(nodi.back(), nodi[nodi.size() - 2], nodi.back().LarghezzaDx / 2));
    std::vector<TPointS> contorno = sotto;
    // The top edge is the bottom edge walked backwards and raised, which closes the outline
    // without a crossing. The thickness is added vertically, also on sloping members, and the
    // nodes therefore lie on the underside of the slab.
    for (auto it = sotto.rbegin(); it != sotto.rend(); ++it) contorno.push_back({it->X, it->Y + spessore});
    doc.AddPoly(static_cast<int>(contorno.size()), contorno, 1, layer);
    for (const auto& n : nodi) {
        // A support is drawn only when it has both a height and a width. DisegnaDxfSolaioCA leaves
        // the two unset for supports up to 10 mm wide.
        if (!(n.AltezzaAppoggio > 0) || !(n.LarghezzaSx + n.LarghezzaDx > 0)) continue;
        const float x0 = n.Punto.X - n.LarghezzaSx / 2, x1 = n.Punto.X + n.LarghezzaDx / 2;
        const std::vector<TPointS> b{{x0, n.Punto.Y}, {x1, n.Punto.Y}, {x1, n.Punto.Y - n.AltezzaAppoggio},
                                     {x0, n.Punto.Y - n.AltezzaAppoggio}};
        doc.AddPoly(4, b, 1, layer);
    }
}

// Dimensions each pair of neighbouring points, so the caller must pass them in order along the
// chain. The offset changes sign for AddEntQuota. Pairs less than 1 mm apart get no dimension: the
// two faces of a support of no width coincide and would otherwise print a 0.
void D20_DxF_QuoteParzProgr(kestra::TDXFReaderD_vd& doc, const std::vector<TPointS>& punti, float offset,
                            float hTesto, const std::string& layer, const std::string&)
{
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        const auto& a = punti[i];
        const auto& b = punti[i + 1];
        const float l = std::hypot(b.X - a.X, b.Y - a.Y);
        if (l < 1) continue;
        doc.AddEntQuota(a.X, a.Y, b.X, b.Y, -offset, hTesto, layer, floatS(l, 0));
    }
}

// The length is computed from the bar's graph and rounded to whole millimetres. MarcaBarraPdl and
// the schedule both take it from here, so they print the same figure.
int Barra_Luce(const quarnet::TVS_BarraGraph& b)
{
    return static_cast<int>(std::lround(GraficoBarraDaImmagine(b).Lunghezza()));
}

// Builds a mark such as 4ø12 L=3250 from the number, diameter and length of the bar.
std::string MarcaBarraPdl(const quarnet::TVS_BarraGraph& b)
{
    const auto g = GraficoBarraDaImmagine(b);
    return std::to_string(g.Numero) + "ø" + std::to_string(g.Diametro) + " L=" + std::to_string(Barra_Luce(b));
}

// Writes the figures of one bar in the schedule: the length of its straight stretches and, to its
// left, the mark with the total length. The points are those of the bar as already placed on the
// sheet, and lineeNodi holds the x of the vertical node lines that the text should avoid.
void DxFB_QuotaBarra_VD(kestra::TDXFReaderD_vd& doc, int lunghezza, float hTesto, const std::vector<TPointS>& punti,
                        const quarnet::TVS_BarraGraph& b, const std::string& layer,
                        const std::vector<float>& lineeNodi, const std::string&)
{
    if (punti.empty()) return;
    float xa = punti[0].X, ya = punti[0].Y, yb = ya;
    for (const auto& p : punti) xa = std::min(xa, p.X), ya = std::min(ya, p.Y), yb = std::max(yb, p.Y);
    // The straight stretches of the bar as it is cut and bent: a graph's
    // vertex where its line only passes a node does not bend it.
    std::vector<TPointS> tratti{punti[0]};
    for (std::size_t i = 1; i < punti.size(); ++i) {
        if (tratti.size() >= 2) {
            const auto& a = tratti[tratti.size() - 2];
            const auto& b = tratti.back();
            const auto& c = punti[i];
            const double ux = b.X - a.X, uy = b.Y - a.Y, vx = c.X - b.X, vy = c.Y - b.Y;
            const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
            // Two stretches are joined when they run the same way. The cross product over the two
            // lengths is the sine of the angle between them, so the limit of 1e-4 allows about 0.1
            // mm in a metre. The dot product must be positive, or a bar folded straight back on
            // itself would be joined too. Points at 0, 2000 and 5000 on a line become one stretch
            // of 5000.
            if (lu > 0 && lv > 0 && std::abs(ux * vy - uy * vx) < 1e-4 * lu * lv && ux * vx + uy * vy > 0) {
                tratti.back() = c;
                continue;
            }
        }
        tratti.push_back(punti[i]);
    }
    // A stretch's length over it when it can carry the figure clear of the
    // next one's.
    for (std::size_t i = 0; i + 1 < tratti.size(); ++i) {
        const auto& p = tratti[i];
        const auto& q = tratti[i + 1];
        const float l = std::hypot(q.X - p.X, q.Y - p.Y);
        // Short and steep stretches stay without a figure: with a text of 115 a stretch needs 920
        // mm, and it may rise by no more than a fifth of its length.
        if (l < 8 * hTesto || std::abs(q.Y - p.Y) > 0.2f * l) continue;
        // Over the middle, or the nearest place along it that no node's
        // line crosses (a U-bar's middle stands on its node).
        const std::string t = floatS(l, 0);
        double alto = 0, largo = 0;
        doc.GetIngombroTesto(t, hTesto, 0, alto, largo);
        // Half the width of the text plus half its height as clearance; a node line closer than
        // this to the centre of the text would touch it.
        const float meta = static_cast<float>(largo) / 2 + 0.5f * hTesto;
        float x = (p.X + q.X) / 2;
        // The middle is tried first, then places further away on either side. If a node line
        // crosses all five, x keeps the middle set above.
        for (const float f : {0.5f, 0.35f, 0.65f, 0.25f, 0.75f}) {
            const float c = p.X + f * (q.X - p.X);
            if (std::none_of(lineeNodi.begin(), lineeNodi.end(), [&](float xn) { return std::abs(xn - c) < meta; })) {
                x = c;
                break;
            }
        }
        TestoDxF_VD(doc, x, std::max(p.Y, q.Y) + 0.3f * hTesto, t, 8, hTesto, 0, layer);
    }
    const auto g = GraficoBarraDaImmagine(b);
    // The mark ends one and a half text heights to the left of the bar's leftmost point, at half
    // its height, so it does not cover the bar.
    TestoDxF_VD(doc, xa - 1.5f * hTesto, (ya + yb) / 2,
                std::to_string(g.Numero) + "ø" + std::to_string(g.Diametro) + " L=" + std::to_string(lunghezza), 6,
                1.1f * hTesto, 0, layer);
}

// The name follows the words SOLAIO IN in the title of both sheets. A type without a name of its
// own, such as 10, is shown by its number.
std::string NomeTipoSolaioPdl(int tipo)
{
    switch (tipo) {
    case 1:
    case 2: return "LAMIERA GRECATA COLLABORANTE";
    case 3: return "PREDALLE";
    case 4: return "PREDALLE DOPPIO";
    case 5:
    case 6: return "LAMIERA GRECATA NON COLLABORANTE";
    case 7: return "PROFILI AFFIANCATI A SECCO";
    case 8: return "TRAVI IN LEGNO E TAVOLATO";
    case 9: return "PUTRELLE E TAVELLONI";
    case 11:
    case 12: return "LEGNO E CALCESTRUZZO COLLABORANTE";
    default: return "TIPO " + std::to_string(tipo);
    }
}

// Both strengths are rounded to whole numbers: 25 and 30 give C25/30.
std::string NomeClasseCls(float fck, float rck)
{
    return "C" + floatS(fck, 0) + "/" + floatS(rck, 0);
}

// The letter comes from the ratio of tensile to yield strength, compared with 1.15 less a small
// tolerance so that a ratio of exactly 1.15 is not lost to float rounding. 540 over 450 is 1.2 and
// gives B450C, 550 over 500 is 1.1 and gives B500B, and a 450 below the limit gives B450A. Other
// yield strengths are printed as a value.
std::string NomeClasseBarre(float fyk, float ftk)
{
    const long f = std::lround(fyk);
    if (f == 450 || f == 500) {
        const bool duttile = fyk > 0 && ftk / fyk >= 1.15f - 1e-4f;
        return "B" + std::to_string(f) + (duttile ? "C" : f == 450 ? "A" : "B");
    }
    return "fyk " + floatS(fyk, 0) + " N/mm²";
}

// Known yield strengths become a grade, the second group with the suffix GD: 355 gives S355 and
// 280 gives S280GD. Any other is printed as a value, so 300 reads fyk 300 N/mm².
std::string NomeClasseAcciaio(float fyk)
{
    const long f = std::lround(fyk);
    switch (f) {
    case 235:
    case 275:
    case 355:
    case 420:
    case 460: return "S" + std::to_string(f);
    case 250:
    case 280:
    case 320:
    case 350: return "S" + std::to_string(f) + "GD";
    default: return "fyk " + floatS(fyk, 0) + " N/mm²";
    }
}

// ---------------------------------------------------------------- the sheet

void DisegnaArmatureAggiuntive(TPointS Riferimento, kestra::TDXFReaderD_vd& Doc,
                               std::vector<quarnet::TVS_BarraGraph> Barre, const std::string& NomeBlocco)
{
    // Draws the bars at their real place in the longitudinal section. Their points are in the
    // strip's own frame, so the reference must be the same shift that was applied to the nodes.
    for (const auto& b : Barre) {
        const auto g = GraficoBarraDaImmagine(b); // more than 51 points: an error
        std::vector<TPointS> p;
        for (const auto& q : g.Punti) p.push_back({q.x + Riferimento.X, q.y + Riferimento.Y});
        PolilineaDxF_VD(Doc, false, p, LayerArmLongPdl, 0, 0, 10, 0, 2, 1, NomeBlocco);
    }
}

// Draws the plan from bottom left to top right, with DX and DY as the margins around it. X0 is the
// axis of the first node and Y0 the lower edge of the floor; the axis stubs reach DY beyond both
// edges. The two sizes returned include the margins and stay 0 when there are fewer than two
// nodes.
void DisegnaPiantaSolaioCA(kestra::TDXFReaderD_vd& Doc, TPointS Origine, const Tpdl_class& Modello,
                           const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche, float DX, float DY,
                           float& Lunghezza, float& LarghezzaPianta, bool ConRete, const std::string& NomeBlocco)
{
    Lunghezza = LarghezzaPianta = 0;
    const int n = Modello.NumNodi();
    if (n < 2) return;
    const TGRUFO_Solaio s = Modello.solaio();
    const auto dg = Modello.DatiGen();
    const auto nodo = [&](int i) { return Modello.getNodo(i); };
    const auto w = [&](int i) { return static_cast<float>(nodo(i).LarghezzaAppoggio); };
    const float X0 = Origine.X + DX + w(0) / 2, Y0 = Origine.Y + DY, E = DY;
    const int tipo = s.TipoSolaioGrufo();
    float m = s.LarghezzaModulo();
    // The module depends on the type: for 2 and 6 it is built from two webs, trough and flange,
    // for 7 it is the size of the profile. DisegnaDxfSolaioCA repeats this choice to reserve room
    // for the plan, so the two must agree.
    if (tipo == 2 || tipo == 6) m = 2 * s.LarghezzaAlleggerimento() + s.LarghezzaModulo2() + s.LarghezzaModulo();
    if (tipo == 7) m = s.MisuraProfilo();
    const float Wp = static_cast<float>(s.NumModuli()) * m;
    const float xL = nodo(n - 1).x, x0 = nodo(0).x;
    // The length runs between the outer faces of the end supports, hence half a support added at
    // each end.
    const float Lp = xL - x0 + w(0) / 2 + w(n - 1) / 2;

    for (int i = 0; i < n; ++i) {
        const float X = X0 + nodo(i).x - x0;
        LineaDxF_VD(Doc, X, Y0, X, Y0 - E, LayerAssiPdl, 0, NomeBlocco);
        LineaDxF_VD(Doc, X, Y0 + Wp, X, Y0 + Wp + E, LayerAssiPdl, 0, NomeBlocco);
        TestoDxF_VD(Doc, X, Y0 - E, std::to_string(i + 1), 2, 140, 0, LayerAssiPdl, NomeBlocco);
        TestoDxF_VD(Doc, X, Y0 + Wp + E, std::to_string(i + 1), 8, 140, 0, LayerAssiPdl, NomeBlocco);
        // Supports narrower than about 50 mm are shown by their axis alone, without the two face
        // lines.
        if (w(i) > 49)
            for (const float Xa : {X - w(i) / 2, X + w(i) / 2}) {
                LineaDxF_VD(Doc, Xa, Y0, Xa, Y0 - E, LayerAppoggiPdl, 0, NomeBlocco);
                LineaDxF_VD(Doc, Xa, Y0 + Wp, Xa, Y0 + Wp + E, LayerAppoggiPdl, 0, NomeBlocco);
            }
    }
    // The loop below reads the enlarged ends of each span through FasciaPiena, so results with
    // fewer entries than spans are refused here with the two counts in the message.
    if ((tipo == 3 || tipo == 4) && UscitaVerifiche.ListaL.size() < static_cast<std::size_t>(n - 1))
        throw vantor::EMovra("Dati di verifica del solaio incompleti: sezioni maggiorate per " +
                             std::to_string(UscitaVerifiche.ListaL.size()) + " campate su " + std::to_string(n - 1) +
                             ".");
    for (int sp = 1; sp < n; ++sp) {
        const int a = sp - 1, b = sp;
        // A panel rests 30 mm on a wide support and starts at the axis of a narrow one. On a
        // support of 300 the face is 150 from the axis, so the panel starts at 120.
        const float B = w(a) > 59 ? X0 + nodo(a).x - x0 + w(a) / 2 - 30 : X0 + nodo(a).x - x0;
        const float C = w(b) > 59 ? X0 + nodo(b).x - x0 - w(b) / 2 + 30 : X0 + nodo(b).x - x0;
        // The mark of the section plane is drawn once, in the middle of the first span, with its
        // two arrow ends beyond the edges of the plan.
        if (sp == 1) {
            const float M = (B + C) / 2;
            const std::vector<TPointS> segno{{M + 80, Y0 + Wp + E + 30}, {M + 120, Y0 + Wp + E}, {M, Y0 + Wp + E},
                                             {M, Y0 - E},                {M + 120, Y0 - E},      {M + 80, Y0 - E - 30}};
            PolilineaDxF_VD(Doc, false, segno, LayerQuotePdl, 0, 0, 10, 0, 2, 1, NomeBlocco);
        }
        if (tipo == 3 || tipo == 4) {
            const auto fascia = FasciaPiena(UscitaVerifiche, static_cast<std::size_t>(a));
            const float d1 = fascia.LungInizio, d2 = fascia.LungFine;
            TPannelloPianta p;
            p.Lunghezza = C - B;
            p.LarghezzaModulo = s.LarghezzaModulo();
            p.LarghezzaAlleggerimento = s.LarghezzaAlleggerimento();
            p.Tralicci = s.NumTralicci();
            // The cut at the end is given from the face of the support. Where the panel also rests
            // 30 mm on that support, these are added so that the cut still ends at the same place
            // in the span: 500 becomes 530. A depth up to 1 counts as no cut.
            p.ProfInizio = d1 > 1 ? (w(a) < 61 ? d1 : d1 + 30) : 0.0f;
            p.ProfFine = d2 > 1 ? (w(b) < 61 ? d2 : d2 + 30) : 0.0f;
            p.AlleggInizio = fascia.LargInizio;
            p.AlleggFine = fascia.LargFine;
            for (int k = 1; k <= s.NumModuli(); ++k)
                DxFPredalle_Plane_VD(Doc, p, {B, Y0 + m / 2 + static_cast<float>(k - 1) * m}, NomeBlocco);
        } else if (tipo == 1 || tipo == 2) {
            // The corners are given relative to X0 and Y0, since D08_DxF_LamGrec_PlanGen adds the
            // reference point itself.
            const std::vector<TPointS> c{{B - X0, Wp}, {B - X0, 0}, {C - X0, 0}, {C - X0, Wp}};
            D08_DxF_LamGrec_PlanGen(Doc, LayerSolaioPdl, {X0, Y0}, c, s, NomeBlocco);
        }
    }
    if (ConRete && Wp > 0 && Lp > 0) {
        // A spacing below 1 is raised to 1; with a spacing of 0 the loop over the transverse bars
        // would never end.
        const float pl = static_cast<float>(std::max(1, dg.PassoArmBaseLong()));
        const float pt = static_cast<float>(std::max(1, dg.PassoArmBaseTrasv()));
        const float xa = X0 - w(0) / 2 + 30, xb = X0 - w(0) / 2 + Lp - 30;
        // The longitudinal bars as the checks count them over the plan's width.
        const int nl = NumeroFerriDistribuiti(Wp, pl);
        for (int j = 0; j < nl; ++j) {
            const float y = Y0 + static_cast<float>(AscissaFerroDistribuito(Wp, pl, nl, j));
            LineaDxF_VD(Doc, xa, y, xb, y, LayerArmLongPdl, 1, NomeBlocco);
        }
        const float xc = X0 - w(0) / 2 + Lp / 2;
        LineaDxF_VD(Doc, xc, Y0 - 30, xc, Y0 + Wp + 30, LayerArmTrasvPdl, 1, NomeBlocco);
        // The transverse bars are set out in pairs from the one at mid-length, so the layout is
        // symmetric. For a length of 1000 and a spacing of 200 the pairs lie 200 and 400 from the
        // middle; the next at 600 would pass the end.
        for (int k = 1; static_cast<float>(k) * pt < Lp / 2; ++k)
            for (const float x : {xc - static_cast<float>(k) * pt, xc + static_cast<float>(k) * pt})
                LineaDxF_VD(Doc, x, Y0 - 30, x, Y0 + Wp + 30, LayerArmTrasvPdl, 1, NomeBlocco);
    }
    Lunghezza = Lp + 2 * DX;
    LarghezzaPianta = Wp + 2 * DY;
}

namespace {

// Framing: everything moved 200 inside the frame's top-left corner, the
// texts counted by the box their justification gives them. Then into the
// caller's document: the sheet at its scale about the origin, in the
// caller's block when named (the caller inserts the block where its drawing
// wants it), else in its model space. A sheet with nothing drawn keeps its
// size at zero.
void IncorniciaEConsegnaFoglio(kestra::TDXFReaderD_vd& Doc, kestra::TDXFReaderD_vd& T, kestra::TDXFReaderD_vd* DocTmp,
                               TPointS O, const std::string& NomeBlocco, float Scala, float& Larghezza, float& Altezza)
{
    auto& dis = T.Disegno();
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The extent is measured before the frame exists, so the frame does not count in its own size.
    if (!dis.Estensione(xmin, ymin, xmax, ymax, true)) return;
    // Takes the left edge of the drawing to 200 right of O and its top to 200 below it. With O at
    // (0, 0) and a left edge at -100 the shift is 300. The 400 added to each size below are these
    // margins on both sides.
    const double dx = O.X + 200 - xmin, dy = O.Y - 200 - ymax;
    for (int i = 1; i <= T.Base().Count(); ++i) T.Base().ModifyEntity(i, 0, 0, 0, 1, 1, dx, dy);
    Larghezza = static_cast<float>(xmax - xmin + 400);
    Altezza = static_cast<float>(ymax - ymin + 400);
    // O is the frame's top left corner, as code 1 says, so the sheet extends right and down from
    // it.
    BoxDxF_VD(T, 1, O, Larghezza, Altezza, LayerQuotePdl, 0, 10, NomeBlocco);
    if (DocTmp) {
        // Scaling comes last, after the frame, so all entities shrink or grow together. The sizes
        // returned to the caller are those before scaling. This step belongs to the path with a
        // separate working document; without one the drawing stays at full size.
        if (Scala > 0 && Scala != 1)
            for (int i = 1; i <= T.Base().Count(); ++i) T.Base().ModifyEntity(i, 0, 0, 0, Scala, Scala, 0, 0);
        T.CopiaInBlocco(Doc, NomeBlocco);
    } else if (!NomeBlocco.empty()) {
        // The loop takes entity 1 each time and relies on AddEntBlocco removing it from the model
        // space: the next one then becomes the first, and the loop ends when none is left.
        Doc.CreaBlocco(NomeBlocco, 0, 0, "0");
        while (Doc.Base().Count() > 0) Doc.AddEntBlocco(NomeBlocco, 1);
    }
}

} // namespace

// Builds the whole sheet of a concrete floor from the top down. With a working document given, the
// drawing is made there and then copied into the caller's; without one the caller's document is
// itself cleared and drawn on. Fewer than two nodes leave the layers alone in the working document
// and both sizes at 0.
void DisegnaDxfSolaioCA(kestra::TDXFReaderD_vd& Doc, const Tpdl_class& Modello,
                        const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche, TPointS O, float& Larghezza,
                        float& Altezza, const std::string& NomeBlocco, float Scala, kestra::TDXFReaderD_vd* DocTmp)
{
    Larghezza = Altezza = 0;
    kestra::TDXFReaderD_vd& T = DocTmp ? *DocTmp : Doc;
    T.Clear();
    GestLayer_Pendrel_VD(T);
    const TGRUFO_Solaio s = Modello.solaio();
    const float Htot = s.AltezzaNervatura() + s.SpessoreLamiera() + s.SpessoreSoletta();
    const int n = Modello.NumNodi();
    if (n < 2) return;
    const auto dg = Modello.DatiGen();
    const int tipo = s.TipoSolaioGrufo();
    std::vector<TPDL_Nodo> nodi;
    for (int i = 0; i < n; ++i) nodi.push_back(Modello.getNodo(i));
    const auto w = [&](int i) { return static_cast<float>(nodi[static_cast<std::size_t>(i)].LarghezzaAppoggio); };
    const float W = s.LarghezzaStriscia();
    const float Lp = w(n - 1) / 2 + w(0) / 2 + nodi.back().x - nodi.front().x;
    // The common centre of titles and cross-sections. It lies half of the wider part from O:
    // either the magnified section or the plan at full size.
    const float Xc = O.X + std::max(IngrandimentoSezioni * W / 2, Lp / 2);
    const std::string& nb = NomeBlocco;

    TestoDxF_VD(T, Xc, O.Y + 225, "SOLAIO IN " + NomeTipoSolaioPdl(tipo), 8, 195, 0, LayerQuotePdl, nb);
    std::string sigla = dg.SiglaSolaio();
    // Trims the spaces at both ends. A name of spaces alone is emptied by the first step, and the
    // second then has nothing left to remove, so no line is written for it.
    sigla.erase(0, sigla.find_first_not_of(' '));
    sigla.erase(sigla.find_last_not_of(' ') + 1);
    if (!sigla.empty()) TestoDxF_VD(T, Xc, O.Y, "- " + sigla + " -", 2, 150, 0, LayerQuotePdl, nb);
    TestoDxF_VD(T, Xc, O.Y - 450, "SEZIONE TRASVERSALE TIPO (con Armat. Base)", 2, 150, 0, LayerQuotePdl, nb);
    TestoDxF_VD(T, Xc, O.Y - 675, "(Scala 1:20)", 2, 140, 0, LayerQuotePdl, nb);
    // The section is drawn upwards from y, so its height must be subtracted first. It takes 2.5
    // times the floor's thickness and the factor of 3.75 leaves half as much again for clearance:
    // 750 for a floor of 200 that is drawn 500 high.
    float y = O.Y - 675 - 355 - 3.75f * Htot;
    TArmaturaBaseSezione arm;
    arm.DiamLong = dg.DiamArmBaseLong();
    arm.DiamTrasv = dg.DiamArmBaseTrasv();
    arm.PassoLong = dg.PassoArmBaseLong();
    arm.PassoTrasv = dg.PassoArmBaseTrasv();
    arm.CopriferroInf = dg.CopriferroInf();
    arm.CopriferroSup = dg.CopriferroSup();
    if (tipo == 1 || tipo == 2) {
        D01_DxF_LamieraGrecata(T, 115, LayerLamieraPdl, {Xc, y}, s, arm, nb);
    } else {
        D05_DxF_Predalle(T, LayerPredallePdl, {Xc, y}, 115, s, arm, nb);
        // Each span needs its own entry for the enlarged sections, so results that are too short
        // stop the drawing with an error before the loop reads them.
        if (UscitaVerifiche.ListaL.size() < static_cast<std::size_t>(n - 1))
            throw vantor::EMovra("Dati di verifica del solaio incompleti: sezioni maggiorate per " +
                                 std::to_string(UscitaVerifiche.ListaL.size()) + " campate su " +
                                 std::to_string(n - 1) + ".");
        // The block width is changed on a copy for each enlarged section; the plan and the list of
        // materials go on reading the floor itself.
        TGRUFO_Solaio copia = s;
        for (int m = 1; m < n; ++m) {
            const auto f = FasciaPiena(UscitaVerifiche, static_cast<std::size_t>(m - 1));
            // The ends of member m: nodes are printed from 1 but indexed from 0. Member 2 runs
            // between nodes 2 and 3, whose supports are read at indexes 1 and 2.
            const struct {
                float d, l;
                int estremo, nodo;
            } estremi[] = {{f.LungInizio, f.LargInizio, m, m - 1}, {f.LungFine, f.LargFine, m + 1, m}};
            for (const auto& e : estremi) {
                // An enlargement of 10 mm or less gets no section of its own.
                if (!(e.d > 10)) continue;
                copia.LarghezzaAlleggerimento(e.l);
                y -= 635;
                TestoDxF_VD(T, Xc, y,
                            "SEZIONE MAGGIORATA ASTA " + std::to_string(m) + "-" + std::to_string(m + 1) +
                                " (ESTREMO " + std::to_string(e.estremo) + ")",
                            8, 140, 0, LayerQuotePdl, nb);
                y -= 215;
                // On a support wider than 60 the printed depth includes the 30 mm by which the
                // panel rests on it, so a stretch of 500 is labelled 530, in step with the cut
                // shown in the plan.
                const float prof = w(e.nodo) <= 60 ? e.d : e.d + 30;
                TestoDxF_VD(T, Xc, y,
                            "Larghezza alleggerimento " + floatS(e.l, 0) + " mm - Profondità di taglio " +
                                floatS(prof, 0) + " mm.",
                            8, 140, 0, LayerQuotePdl, nb);
                // Together with the two steps above, each enlarged section takes 990 plus 3.75
                // times the thickness, 1740 for a floor of 200. The plan then starts below the
                // last one, however many there are.
                y -= 140 + 3.75f * Htot;
                D05_DxF_Predalle(T, LayerPredallePdl, {Xc, y}, 115, copia, arm, nb);
            }
        }
    }

    // The plan extract.
    y -= 900;
    TestoDxF_VD(T, Xc, y, "STRALCIO PIANTA SOLAIO", 8, 150, 0, LayerQuotePdl, nb);
    y -= 225;
    TestoDxF_VD(T, Xc, y, "(Scala 1:50)", 8, 140, 0, LayerQuotePdl, nb);
    // The same module choice as in DisegnaPiantaSolaioCA, needed here before the plan is drawn
    // because its height fixes where it starts.
    float mPianta = s.LarghezzaModulo();
    if (tipo == 2 || tipo == 6) mPianta = 2 * s.LarghezzaAlleggerimento() + s.LarghezzaModulo2() + s.LarghezzaModulo();
    if (tipo == 7) mPianta = s.MisuraProfilo();
    // Room for the plan as wide as it is drawn, whatever the strip width says.
    const float Wpianta = std::max(W, static_cast<float>(s.NumModuli()) * mPianta);
    // The plan is drawn upwards from Q with margins of 200 and 430. The 200 taken off here puts
    // the outer face of the first support back at O.X. Upwards, the floor's width and two times
    // 430 bring the ends of the axes to 215 below y, leaving room for the node numbers under the
    // title.
    const TPointS Q{O.X - 200, y - 1075 - Wpianta};
    float lp = 0, wp = 0;
    DisegnaPiantaSolaioCA(T, Q, Modello, UscitaVerifiche, 200, 430, lp, wp, true, nb);

    const auto barre = UscitaVerifiche.Barre;
    // The longitudinal section, the list of materials and the schedule are drawn together or not
    // at all: without added bars the sheet ends with the plan.
    if (!barre.empty()) {
        const float y1 = Q.Y - 900;
        TestoDxF_VD(T, Xc, y1, "SEZIONE LONG. (con Armat. Aggiunta)", 2, 150, 0, LayerQuotePdl, nb);
        TestoDxF_VD(T, Xc, y1 - 225, "(Scala 1:50)", 2, 140, 0, LayerQuotePdl, nb);
        float zmax = nodi[0].y, zmin = nodi[0].y;
        for (const auto& q : nodi) zmax = std::max(zmax, q.y), zmin = std::min(zmin, q.y);
        // The node points; the bar graphs are in the strip's own frame, so
        // they are moved by the shift that takes a node there.
        const float dxNodi = O.X + 200 + w(0) / 2 - nodi[0].x;
        // The height at which a node with y equal to 0 is drawn. Below the title it leaves room
        // for the difference in level between the nodes and for twice the floor's thickness, since
        // the slab stands above the node line.
        const float dyNodi = y1 - 440 - (zmax - zmin) - 2 * Htot;
        std::vector<TPointS> pn;
        std::vector<TDxf_Traco> traco;
        float ymin = 0;
        for (int i = 0; i < n; ++i) {
            const auto& q = nodi[static_cast<std::size_t>(i)];
            pn.push_back({q.x + dxNodi, dyNodi + q.y});
            // The lowest node sets where the list of materials and the vertical node lines begin.
            ymin = i == 0 ? pn.back().Y : std::min(ymin, pn.back().Y);
            TDxf_Traco t;
            t.Punto = pn.back();
            if (std::abs(w(i)) > 10) t.LarghezzaSx = t.LarghezzaDx = w(i), t.AltezzaAppoggio = 100;
            traco.push_back(t);
        }
        D11_DxF_Traco(T, traco, Htot, LayerSolaioPdl, nb);
        PolilineaDxF_VD(T, false, pn, LayerAssiPdl, 3, 0, 10, 0, 2, 1, nb);
        for (int i = 0; i < n; ++i) {
            // The symbols hang 30 below the node line. Nodes that are free or held only vertically
            // fall to the default case and get none.
            const TPointS p{pn[static_cast<std::size_t>(i)].X, pn[static_cast<std::size_t>(i)].Y - 30};
            switch (nodi[static_cast<std::size_t>(i)].Vincolo) {
            case Tpdl_VincE::VE_Cerniera: DxF_VincoloAppoggio_VD(T, p, 200, LayerAssiPdl, nb); break;
            case Tpdl_VincE::VE_Incastro: DxF_VincoloIncastro_VD(T, p, 200, LayerAssiPdl, nb); break;
            case Tpdl_VincE::VE_Puntello: DxF_VincoloPuntello_VD(T, p, 400, LayerAssiPdl, nb); break;
            default: break;
            }
        }
        // Materials and base mesh, beside the section's right end.
        {
            const float xm = pn.back().X + 700;
            float ym = ymin;
            // Moves down before writing, so each line states its own distance from the one above
            // it: 305 after the heading, 190 between the others.
            const auto riga = [&](const std::string& t, float passo) {
                ym -= passo;
                TestoDxF_VD(T, xm, ym, t, 1, 115, 0, LayerQuotePdl, nb);
            };
            TestoDxF_VD(T, xm, ym, "MATERIALI UTILIZZATI ED ARMATURA DI BASE :", 1, 115, 0, LayerQuotePdl, nb);
            riga("Calcestruzzo classe " + NomeClasseCls(Modello.MatCLS().fck(), Modello.MatCLS().Rck()), 305);
            riga("Armatura classe " + NomeClasseBarre(Modello.MatBarra().fyk(), Modello.MatBarra().ftk()), 190);
            if (tipo == 1 || tipo == 2) riga("Acciaio lamiera classe " + NomeClasseAcciaio(Modello.MatSteel().fyk()), 190);
            if (tipo == 3 || tipo == 4) {
                riga("Armatura lastra " + std::to_string(s.NumBarreLastra()) + " ø " + std::to_string(s.DiamBarreLastra()), 190);
                riga("Armatura long. sup. traliccio " + std::to_string(s.NumCorrSup()) + " ø " +
                         std::to_string(s.DiamCorrSup()),
                     190);
                // The chords of one lattice times the number of lattices: two chords in three
                // lattices print as 6.
                riga("Armatura long. inf. traliccio " + std::to_string(s.NumCorrInf() * s.NumTralicci()) + " ø " +
                         std::to_string(s.DiamCorrInf()),
                     190);
                riga("Armatura di parete traliccio " + std::to_string(s.NumTralicci()) + " ø " +
                         std::to_string(s.DiamParete()),
                     190);
            }
            // The spacing is stored in millimetres and printed in centimetres: a bar of 8 every
            // 200 reads ø8/20.
            riga("Armatura di base Long. ø" + std::to_string(dg.DiamArmBaseLong()) + "/" +
                     std::to_string(dg.PassoArmBaseLong() / 10),
                 190);
            riga("Armatura di base Trasv.  ø" + std::to_string(dg.DiamArmBaseTrasv()) + "/" +
                     std::to_string(dg.PassoArmBaseTrasv() / 10),
                 190);
        }
        // Uses the same shift as the nodes, which places each bar inside the slab drawn above.
        DisegnaArmatureAggiuntive({dxNodi, dyNodi}, T, barre, nb);
        // The schedule: every bar again in a row of its own under its place,
        // the rows 500 apart, farther when a bar is taller than the room
        // between them leaves for its figures.
        const TPointS S{dxNodi, dyNodi - (zmax - zmin) - 200};
        float alta = 0;
        std::vector<TGraficoBarra> grafici;
        for (const auto& b : barre) {
            grafici.push_back(GraficoBarraDaImmagine(b));
            // The starting values are reversed on purpose, so that the first point replaces both.
            // A bar without points leaves z below a and does not count.
            float a = 1e30f, z = -1e30f;
            for (const auto& q : grafici.back().Punti) a = std::min(a, q.y), z = std::max(z, q.y);
            if (z >= a) alta = std::max(alta, z - a);
        }
        // Bars up to 170 tall keep the rows 500 apart; one of 300 moves them to 630. The tallest
        // bar sets the distance for all rows.
        const float passoRighe = std::max(500.0f, alta + 330);
        std::vector<float> xNodi;
        for (const auto& p : pn) xNodi.push_back(p.X);
        for (std::size_t k = 0; k < barre.size(); ++k) {
            std::vector<TPointS> p;
            // The bar keeps its x from the section, so it stands under its real place, and only
            // its height changes from row to row.
            const float dy = S.Y - passoRighe * static_cast<float>(k + 1);
            for (const auto& q : grafici[k].Punti) p.push_back({q.x + S.X, q.y + dy});
            PolilineaDxF_VD(T, false, p, LayerArmLongPdl, 3, 0, 10, 0, 2, 1, nb);
            DxFB_QuotaBarra_VD(T, Barra_Luce(barre[k]), 115, p, barre[k], LayerQuotePdl, xNodi, nb);
        }
        // One row further down than the last bar, where the chain of spans closes the schedule.
        const float yd = S.Y - passoRighe * static_cast<float>(barre.size() + 1);
        std::vector<TPointS> quote;
        for (const auto& p : pn) {
            // These vertical lines run from the section through all rows of the schedule, which is
            // why the bar figures receive xNodi and look for a place between them.
            LineaDxF_VD(T, p.X, ymin, p.X, yd, LayerQuotePdl, 0, nb);
            quote.push_back({p.X, yd});
        }
        D20_DxF_QuoteParzProgr(T, quote, 250, 125, LayerQuotePdl, nb);
    }

    IncorniciaEConsegnaFoglio(Doc, T, DocTmp, O, NomeBlocco, Scala, Larghezza, Altezza);
}

// Draws the sheet into a document of its own, without a block or a second document, and writes it
// through the paged writer. Returns the files written and throws when there is nothing to draw or
// the writing fails.
std::vector<std::filesystem::path> SalvaFoglioSolaioCA(const Tpdl_class& Modello,
                                                       const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche,
                                                       const std::string& nome)
{
    kestra::TDXFReaderD_vd doc;
    float L = 0, H = 0;
    DisegnaDxfSolaioCA(doc, Modello, UscitaVerifiche, {0, 0}, L, H, "", 0, nullptr);
    // The builder reports a floor that it could not draw by leaving the length at 0, not by an
    // error, so it is turned into one here.
    if (!(L > 0))
        throw vantor::EMovra("Solaio con meno di due nodi: nessun foglio da disegnare.");
    vantor::TImpaginato imp;
    imp.Apri(nome, 1, 50, 0, 2000, true);
    // The smallest of the house's papers (ISO A4 up) that holds the sheet
    // at its scale, upright for a sheet taller than wide: the paged writer
    // tries the defined paper, then it turned, then each larger ISO size.
    const bool alto = H > L;
    imp.DefinisciFoglio(alto ? 210 : 297, alto ? 297 : 210, 10, 10, 10, 10);
    imp.CopiaDisegno(doc.Disegno(), 1.0);
    imp.Chiudi();
    // The error text is read after Chiudi, so that a failure while closing is reported as well.
    if (!imp.ErroreScrittura().empty()) throw vantor::EMovra(imp.ErroreScrittura());
    return imp.FileScritti();
}

// ---------------------------------------------------------------- the composite and dry floors' sheet

namespace {

// "Legno massiccio per travetti classe C24": the timber's kind, its use
// and its grade.
std::string NomeLegnoPdl(const WdT_MatWood& w, const std::string& uso)
{
    // Trimming first means that a name made of spaces counts as empty and the words for the grade
    // are left out. Type 0 is solid timber; any other value is named as glued laminated.
    std::string nome = w.Nome();
    nome.erase(0, nome.find_first_not_of(' '));
    nome.erase(nome.find_last_not_of(' ') + 1);
    return std::string(w.TipoLegno() == 0 ? "Legno massiccio " : "Legno lamellare incollato ") + uso +
           (nome.empty() ? "" : " classe " + nome);
}

} // namespace

// A horizontal arrow with a head at each end, centred on c. The tips lie at semi from the centre
// and each head is twice as long as it is wide, pointing outwards by the sign s.
void DxF_Orditura(kestra::TDXFReaderD_vd& doc, TPointS c, float semi, float dim, const std::string&)
{
    doc.AddLinea(c.X - semi, c.Y, c.X + semi, c.Y, LayerQuotePdl);
    for (const float s : {-1.0f, 1.0f}) {
        const float xp = c.X + s * semi, xb = xp - s * 2 * dim;
        const std::vector<TPointS> f{{xp, c.Y}, {xb, c.Y + dim / 2}, {xb, c.Y - dim / 2}};
        doc.AddPoly(3, f, 1, LayerQuotePdl);
    }
}

// Brings the different timber floors to one set of real measures, so that the section and the
// height reserved for it on the sheet agree. Type 12 keeps its joist in the rib and block fields,
// the others in the profile fields. The topping comes from three different places: for 12 the slab
// thickness, for 11 the timber and concrete data, for 8 the rib height; the remaining types have
// none.
TSezioneLegnoDisegno SezioneLegnoDisegno(const TGRUFO_Solaio& s)
{
    TSezioneLegnoDisegno r;
    const int tipo = s.TipoSolaioGrufo();
    r.Tavolato = s.SpessoreLamiera();
    r.Passo = s.Interasse();
    if (tipo == 12) {
        r.AltezzaTrave = s.AltezzaNervatura();
        r.LarghezzaTrave = s.LarghezzaAlleggerimento();
        // Type 12 prefers its module width as joist spacing and falls back on the general spacing
        // when that is not set.
        r.Passo = s.LarghezzaModulo() > 0 ? s.LarghezzaModulo() : s.Interasse();
        r.Getto = s.SpessoreSoletta();
    } else {
        r.AltezzaTrave = s.MisuraProfilo();
        r.LarghezzaTrave = s.LarghezzaTravetto();
        r.Getto = tipo == 11 ? s.DatiLegnoCls.SpessSoletta() : tipo == 8 ? s.AltezzaNervatura() : 0.0f;
    }
    r.Travi = std::max(1, static_cast<int>(s.NumModuli()));
    return r;
}

// Draws the cross-section of the timber floors 8, 11 and 12 from the bottom up: joists, planking,
// topping, then the connectors of the type. P is the middle of the joists' underside.
void D21_DxF_SEZSolaioInLegno(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                              int copriferroSup, const std::string& nb)
{
    const float k = IngrandimentoSezioni;
    const int tipo = s.TipoSolaioGrufo();
    const auto d = SezioneLegnoDisegno(s);
    const float W = static_cast<float>(d.Travi) * d.Passo;
    const float xL = P.X - k * W / 2, xR = P.X + k * W / 2;
    // The three levels are the top of the joists, of the planking and of the topping. With 200, 25
    // and 50 mm they lie 500, 562.5 and 687.5 above P.
    const float yT = P.Y + k * d.AltezzaTrave, yP = yT + k * d.Tavolato, yG = yP + k * d.Getto;
    for (int i = 0; i < d.Travi; ++i) {
        // Each joist stands in the middle of its own spacing, so half a spacing is left at both
        // edges of the section.
        const float xc = xL + k * (d.Passo / 2 + static_cast<float>(i) * d.Passo);
        BoxDxF_VD(doc, 8, {xc, P.Y}, k * d.LarghezzaTrave, k * d.AltezzaTrave, "Travi_Legno", 0, 10, nb);
    }
    if (d.Tavolato > 0) BoxDxF_VD(doc, 7, {xL, P.Y + k * d.AltezzaTrave}, xR - xL, k * d.Tavolato, "Tavolato", 0, 10, nb);
    if (d.Getto > 0) BoxDxF_VD(doc, 7, {xL, yP}, xR - xL, k * d.Getto, LayerSolaioPdl, 0, 10, nb);
    // The third term is printed only when there is a topping: 200 + 25 + 50 = 275 mm, or 200 + 25
    // = 225 mm without it.
    std::string somma = "H = " + floatS(d.AltezzaTrave, 0) + " + " + floatS(d.Tavolato, 0);
    float htot = d.AltezzaTrave + d.Tavolato;
    if (d.Getto > 0) somma += " + " + floatS(d.Getto, 0), htot += d.Getto;
    TestoDxF_VD(doc, xR + 150, (P.Y + yG) / 2, somma + " = " + floatS(htot, 0) + " mm", 4, hTesto, 0, LayerQuotePdl,
                nb);
    if (tipo == 11 && d.Getto > 0) {
        // The mesh at its cover over the topping's bottom face; a stud on
        // each joist, from its top through the planking into the topping.
        const auto& b = s.DatiLegnoCls;
        const float phi = b.FerriDia();
        const float yb = yP + k * (static_cast<float>(copriferroSup) + phi / 2);
        // The mesh is given as bars per metre: 5 bars mean a spacing of 200. A count of 0 becomes
        // a spacing of 0 and leaves the mesh out.
        const float passo = b.FerriNumMetro() > 0 ? 1000.0f / b.FerriNumMetro() : 0.0f;
        if (passo > 0 && phi > 0) {
            doc.AddLinea(xL + k * 20, yb + k * phi, xR - k * 20, yb + k * phi, LayerArmTrasvPdl);
            // The bars are counted by whole spacings, at least one, and centred on the section.
            // For a width of 2000 and a spacing of 200 there are 10, from 900 real millimetres
            // left of the middle to 900 right.
            const int n = std::max(1, static_cast<int>(W / passo));
            const float x0 = P.X - k * passo * static_cast<float>(n - 1) / 2;
            for (int i = 0; i < n; ++i) Tondino(doc, x0 + k * passo * static_cast<float>(i), yb, phi, LayerArmLongPdl);
        }
        // The stud stops at least 10 mm below the top of the topping, whatever length is given:
        // with 25 of planking and 50 of topping it reaches 65 at most. A height that ends up at
        // zero or less draws no stud.
        const float hs = std::min(static_cast<float>(b.AltezzaConnettori()), d.Tavolato + d.Getto - 10);
        const float r = k * static_cast<float>(b.DiamConnettori()) / 2;
        for (int i = 0; i < d.Travi && hs > 0; ++i) {
            const float xc = xL + k * (d.Passo / 2 + static_cast<float>(i) * d.Passo);
            doc.AddLinea(xc, yT, xc, yT + k * hs, "CONNETTORI");
            // The head of the stud, twice as wide as its shank.
            doc.AddLinea(xc - 2 * r, yT + k * hs, xc + 2 * r, yT + k * hs, "CONNETTORI");
        }
        TestoDxF_VD(doc, P.X, yG + 60,
                    "Getto collaborante sp. " + floatS(d.Getto, 0) + " mm - rete " +
                        std::to_string(b.FerriNumMetro()) + " ø" + std::to_string(b.FerriDia()) + " al metro",
                    8, hTesto, 0, LayerQuotePdl, nb);
    }
    if (tipo == 12 && d.Getto > 0) {
        // For type 12 the first measure is how far the connector reaches into the topping, kept 10
        // mm below its top, and the second how deep it goes into the joist. The line runs from one
        // to the other through the planking and is held at the joist's underside if the depth is
        // greater than the joist.
        const float hs = std::min(static_cast<float>(s.DatiConnettori1()), d.Getto - 10);
        for (int i = 0; i < d.Travi && hs > 0; ++i) {
            const float xc = xL + k * (d.Passo / 2 + static_cast<float>(i) * d.Passo);
            const float yi = yT - k * static_cast<float>(std::max<int16_t>(0, s.DatiConnettori2()));
            doc.AddLinea(xc, std::max(P.Y, yi), xc, yP + k * hs, "CONNETTORI");
        }
    }
}

// The section for type 11; the type stored in the floor selects the mesh and the studs in the
// shared function.
void D21b_DxF_SEZSolaioInLegno_Consolid(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto,
                                        const TGRUFO_Solaio& s, int copriferroSup, const std::string& blocco)
{
    D21_DxF_SEZSolaioInLegno(doc, P, hTesto, s, copriferroSup, blocco);
}

// The section for type 12. The cover is passed as 0 because the shared function reads it only for
// type 11.
void D21c_DxF_SEZSolaioInLegnoCLS(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                                  const std::string& blocco)
{
    D21_DxF_SEZSolaioInLegno(doc, P, hTesto, s, 0, blocco);
}

// Returns the profile's name without outer spaces. A name of spaces alone gives an empty text,
// which the sections read as no profile assigned.
std::string NomeProfiloPdl(const TGRUFO_Solaio& s)
{
    std::string n = s.NomeProfilo();
    const auto a = n.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return n.substr(a, n.find_last_not_of(' ') - a + 1);
}

namespace {

// Looks the profile up by name and tells whether usable measures were found. A name the lookup
// refuses raises EMovra, which becomes a plain false here so that the sheet is still drawn with a
// label in place of the section; other exceptions pass through. The measures in p may be read only
// after true.
bool ProfiloCatalogo(const TGRUFO_Solaio& s, quarnet::TProfiloOmbrikIn& p)
{
    const std::string nome = NomeProfiloPdl(s);
    if (nome.empty())
        return false;
    try {
        p = quarnet::ConvertiProfInOmbrikIn(nome);
        return p.h > 0 && p.b > 0;
    } catch (const vantor::EMovra&) {
        return false;
    }
}

// An I outline of height h, flange width b, flange and web thicknesses,
// its bottom centred on (xc, y0), already magnified.
std::vector<TPointS> ContornoI(float xc, float y0, float h, float b, float tf, float tw)
{
    // Twelve corners, anticlockwise from the bottom left. The first is not repeated, as the
    // callers draw the outline closed.
    return {{xc - b / 2, y0},           {xc + b / 2, y0},           {xc + b / 2, y0 + tf},
            {xc + tw / 2, y0 + tf},     {xc + tw / 2, y0 + h - tf}, {xc + b / 2, y0 + h - tf},
            {xc + b / 2, y0 + h},       {xc - b / 2, y0 + h},       {xc - b / 2, y0 + h - tf},
            {xc - tw / 2, y0 + h - tf}, {xc - tw / 2, y0 + tf},     {xc - b / 2, y0 + tf}};
}

} // namespace

// Returns 0 when the profile is not found; the sheet then reserves no height for a section that
// will be a line of text.
float AltezzaProfiloCatalogoPdl(const TGRUFO_Solaio& s)
{
    quarnet::TProfiloOmbrikIn p;
    return ProfiloCatalogo(s, p) ? static_cast<float>(p.h) : 0.0f;
}

// Draws profiles placed side by side, with their outline taken from the catalogue. An unknown
// profile gives a label that tells a missing name from one that is not in the catalogue.
void D23_DxF_ProfAccoppiati(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                            const std::string& nb)
{
    const float k = IngrandimentoSezioni;
    const int n = std::max(1, static_cast<int>(s.NumModuli()));
    const std::string nome = NomeProfiloPdl(s);
    quarnet::TProfiloOmbrikIn p;
    if (!ProfiloCatalogo(s, p)) {
        TestoDxF_VD(doc, P.X, P.Y, nome.empty() ? std::string("Profilo non assegnato") : nome + " (non in archivio)", 2,
                    hTesto, 0, LayerQuotePdl, nb);
        return;
    }
    const float h = static_cast<float>(p.h), b = static_cast<float>(p.b), tf = static_cast<float>(p.tf),
                tw = static_cast<float>(p.tw);
    // Without a spacing of their own the profiles stand flange against flange.
    const float passo = s.MisuraProfilo() > 0 ? s.MisuraProfilo() : b;
    const float xL = P.X - k * passo * static_cast<float>(n) / 2;
    for (int i = 0; i < n; ++i) {
        const float xc = xL + k * (passo / 2 + static_cast<float>(i) * passo);
        const auto c = ContornoI(xc, P.Y, k * h, k * b, k * tf, k * tw);
        doc.AddPoly(static_cast<int>(c.size()), c, 1, "Profilato");
    }
    TestoDxF_VD(doc, P.X + k * passo * static_cast<float>(n) / 2 + 150, P.Y + k * h / 2, nome, 4, hTesto, 0,
                LayerQuotePdl, nb);
}

void D22_DxF_SolaioPutrelle(kestra::TDXFReaderD_vd& doc, TPointS P, float hTesto, const TGRUFO_Solaio& s,
                            const std::string& nb)
{
    const float k = IngrandimentoSezioni;
    const float h = s.MisuraProfilo(), tf = std::max(1.0f, s.SpessoreAlaProfilo()), I = s.Interasse();
    // The outline is built from the measures of the floor, not from the catalogue. Without a
    // flange width half the height is used, and the web is half as thick as the flange but at
    // least 1: a height of 160 and a flange thickness of 10 give 80 and 5.
    const float b = s.LarghezzaTravetto() > 0 ? s.LarghezzaTravetto() : h / 2, tw = std::max(1.0f, tf / 2);
    const int n = std::max(1, static_cast<int>(s.NumModuli()));
    if (!(h > 0) || !(I > 0)) {
        // No outline to draw: the label still says which profile, or none.
        TestoDxF_VD(doc, P.X, P.Y, NomeProfiloPdl(s).empty() ? std::string("Profilo non assegnato") : NomeProfiloPdl(s),
                    2, hTesto, 0, LayerQuotePdl, nb);
        return;
    }
    const float xL = P.X - k * I * static_cast<float>(n) / 2;
    for (int i = 0; i < n; ++i) {
        const float xc = xL + k * (I / 2 + static_cast<float>(i) * I);
        const auto profilo = ContornoI(xc, P.Y, k * h, k * b, k * tf, k * tw);
        doc.AddPoly(static_cast<int>(profilo.size()), profilo, 1, "Profilato");
        // The hollow tile resting on the lower flanges up to the next profile.
        if (i + 1 < n && s.SpessoreLamiera() > 0)
            BoxDxF_VD(doc, 7, {xc + k * tw / 2, P.Y + k * tf}, k * (I - tw), k * s.SpessoreLamiera(), LayerSolaioPdl,
                      0, 10, nb);
    }
    TestoDxF_VD(doc, P.X + k * I * static_cast<float>(n) / 2 + 150, P.Y + k * h / 2,
                NomeProfiloPdl(s).empty() ? "Profilo non assegnato (H " + floatS(h, 0) + " mm)" : NomeProfiloPdl(s), 4,
                hTesto, 0,
                LayerQuotePdl, nb);
}

// Draws the plan of the composite and dry floors: node axes and support faces, the planking, then
// the sheets or joists of each span with their connectors, and last the dimension chains. X0 is
// the axis of the first node and Y0 the lower edge of the floor. The order matters where joists
// and connectors lie over the planking.
void DisegnaPiantaSolaioComposto(kestra::TDXFReaderD_vd& Doc, TPointS Origine, const Tpdl_class& Modello, float DX,
                                 float DY, const std::string& nb)
{
    const int n = Modello.NumNodi();
    if (n < 2) return;
    const TGRUFO_Solaio s = Modello.solaio();
    const int tipo = s.TipoSolaioGrufo();
    const float E = DY, t = DY / 2, I = s.Interasse();
    std::vector<TPDL_Nodo> nodi;
    for (int i = 0; i < n; ++i) nodi.push_back(Modello.getNodo(i));
    const auto x = [&](int i) { return nodi[static_cast<std::size_t>(i)].x - nodi[0].x; };
    const auto w = [&](int i) { return static_cast<float>(nodi[static_cast<std::size_t>(i)].LarghezzaAppoggio); };
    const auto vinc = [&](int i) { return nodi[static_cast<std::size_t>(i)].Vincolo != Tpdl_VincE::VE_Libero; };
    const int N = std::max(1, static_cast<int>(s.NumModuli()));
    // Floors made of joists or profiles are as wide as their number times the spacing; the others,
    // or a floor without a spacing, take the strip width. DisegnaDxfSolaioComposto uses the same
    // rule to reserve the height.
    const float W = (tipo >= 7 && tipo <= 12 && I > 0) ? static_cast<float>(N) * I : s.LarghezzaStriscia();
    const float X0 = Origine.X + DX + w(0) / 2, Y0 = Origine.Y + DY;
    const float Lt = x(n - 1) + w(0) / 2 + w(n - 1) / 2;

    for (int i = 0; i < n; ++i) {
        const float X = X0 + x(i);
        LineaDxF_VD(Doc, X, Y0, X, Y0 - E, LayerAssiPdl, 0, nb);
        LineaDxF_VD(Doc, X, Y0 + W, X, Y0 + W + E, LayerAssiPdl, 0, nb);
        TestoDxF_VD(Doc, X, Y0 - E, std::to_string(i + 1), 2, 140, 0, LayerQuotePdl, nb);
        TestoDxF_VD(Doc, X, Y0 + W + E, std::to_string(i + 1), 8, 140, 0, LayerQuotePdl, nb);
        if (w(i) > 49)
            for (const float Xa : {X - w(i) / 2, X + w(i) / 2}) {
                LineaDxF_VD(Doc, Xa, Y0, Xa, Y0 - E, LayerAppoggiPdl, 0, nb);
                LineaDxF_VD(Doc, Xa, Y0 + W, Xa, Y0 + W + E, LayerAppoggiPdl, 0, nb);
            }
    }
    {
        // Places the section mark one third along the first span, clear of the arrows at mid-span.
        const float M = X0 + (x(0) + x(1)) / 3;
        const std::vector<TPointS> segno{{M + 80, Y0 + W + t + 30}, {M + 120, Y0 + W + t}, {M, Y0 + W + t},
                                         {M, Y0 - t},               {M + 120, Y0 - t},     {M + 80, Y0 - t - 30}};
        PolilineaDxF_VD(Doc, false, segno, LayerQuotePdl, 0, 0, 10, 0, 2, 1, nb);
    }
    // Planking under the joists' plan (drawn first, the joists over it).
    if (tipo == 8 || tipo == 11)
        BoxDxF_VD(Doc, 7, {X0 - w(0) / 2, Y0}, Lt, W, "Tavolato", 0, 10, nb);
    else if (tipo == 9)
        BoxDxF_VD(Doc, 7, {X0 - w(0) / 2, Y0}, Lt, W, LayerSolaioPdl, 0, 10, nb);
    else if (tipo == 12) {
        // The planking of type 12 lies between the joists and overlaps each by 20 mm. With a
        // spacing of 600 and joists of 200 a strip is 440 wide. The drawn length stops 100 short
        // of the first and last axes.
        const float B = I - s.LarghezzaAlleggerimento() + 40, L = x(n - 1) - 200;
        for (int i = 1; i <= N + 1 && L > 0; ++i) {
            const float yi = Y0 + W - static_cast<float>(i - 1) * I;
            // The first strip hangs from the top edge and the last stands on the bottom edge, both
            // at half width; those between are centred on the line midway between two joists. For
            // three joists this makes four strips.
            const int cod = i == 1 ? 1 : i == N + 1 ? 7 : 4;
            BoxDxF_VD(Doc, cod, {X0 + 100, yi}, L, (i == 1 || i == N + 1) ? B / 2 : B, "Tavolato", 0, 10, nb);
        }
    }
    // Spans between restrained nodes (the first and last node close them).
    std::vector<int> capi{0};
    // An inner node that is free does not interrupt the joists. With four nodes and the second one
    // free the list holds 0, 2 and 3, hence two spans.
    for (int i = 1; i < n - 1; ++i)
        if (vinc(i)) capi.push_back(i);
    capi.push_back(n - 1);
    for (std::size_t c = 0; c + 1 < capi.size(); ++c) {
        const int i0 = capi[c], i1 = capi[c + 1];
        // The inner entries of the list are restrained, so a span can only be free at the first or
        // last node; such a span is a cantilever.
        const bool libera = !vinc(i0) || !vinc(i1);
        // The joists rest 60 mm on the support, or up to its axis when half the support is less.
        // On a support of 300 they start 90 from the axis, on one of 80 right at it.
        const float a = X0 + x(i0) + w(i0) / 2 - std::min(w(i0) / 2, 60.0f);
        const float b = X0 + x(i1) - w(i1) / 2 + std::min(w(i1) / 2, 60.0f);
        if (b - a < 1) continue;
        if (tipo == 5 || tipo == 6) {
            const std::vector<TPointS> q{{a - X0, 0}, {b - X0, 0}, {b - X0, W}, {a - X0, W}};
            D08_DxF_LamGrec_PlanGen(Doc, LayerSolaioPdl, {X0, Y0}, q, s, nb);
            continue;
        }
        // Past the sheets, only the types from 7 to 12 other than 10 have joists to draw.
        if (tipo < 7 || tipo > 12 || tipo == 10) continue;
        for (int k = 1; k <= N; ++k) {
            float yk = Y0 + I / 2 + static_cast<float>(k - 1) * I, larg = s.LarghezzaTravetto();
            std::string layer = "Travi_Legno";
            if (tipo == 12) larg = s.LarghezzaAlleggerimento();
            if (tipo == 9) layer = "Profilato", larg = s.LarghezzaTravetto();
            if (tipo == 7) {
                layer = "Profilato";
                larg = s.MisuraProfilo();
                // Type 7 has its profiles side by side, so they advance by their own size instead
                // of the joist spacing.
                yk = Y0 + s.MisuraProfilo() / 2 + static_cast<float>(k - 1) * s.MisuraProfilo();
            }
            BoxDxF_VD(Doc, 4, {a, yk}, b - a, larg, layer, 0, 10, nb);
            if (tipo == 11) {
                const auto& bl = s.DatiLegnoCls;
                // The connector spacing of type 11 is kept in centimetres; the list of materials
                // makes the same conversion.
                const float sp = bl.PassoConnettori() * 10;
                if (sp > 0 && bl.DiamConnettori() > 0) {
                    const int cc = std::max(static_cast<int>((b - a) / sp), 1);
                    // Centres the row and shares the remainder between its two ends. In 4100 mm
                    // with a spacing of 250 there are 16 connectors, and (4100 - 15 * 250) / 2
                    // leaves 175 at each end.
                    const float f = ((b - a) - static_cast<float>(cc - 1) * sp) / 2;
                    for (int j = 1; j <= cc; ++j)
                        Doc.AddCerchio(a + f + static_cast<float>(j - 1) * sp, yk, bl.DiamConnettori() / 2.0f,
                                       "CONNETTORI");
                    // The label is written once per span, on the last joist, and only where the
                    // span is long enough for it. Its leader starts at the second connector, which
                    // is why more than one is needed.
                    if (k == N && b - a > 1500 && cc > 1) {
                        const float xl = a + f + sp, yl = yk + I / 2 + t + 185;
                        Doc.AddLinea(xl, yk, xl, yl, LayerQuotePdl);
                        TestoDxF_VD(Doc, xl + 30, yl,
                                    "Conn. ø" + std::to_string(bl.DiamConnettori()) + "/" + floatS(sp, 0) + "mm", 7,
                                    115, 0, LayerQuotePdl, nb);
                    }
                }
            }
            if (tipo == 12 && s.InterasseConnLong() > 0 && s.DiamConnettori() > 0) {
                const float sp = s.InterasseConnLong();
                const int cc = static_cast<int>((b - a) / sp);
                const float f = ((b - a) - static_cast<float>(cc - 1) * sp) / 2;
                const int file = std::max<int>(1, s.NumFileConnettori());
                // In a cantilever the limit is the whole length, so no connector is left out
                // there; between two supports the close spacing holds for the first third.
                const float limite = libera ? b - a : (b - a) / 3;
                for (int r = 1; r <= file; ++r) {
                    // Several rows are centred on the joist: with two rows 60 apart they lie 30 on
                    // either side of its axis.
                    const float yr = yk - static_cast<float>(file - 1) * s.InterasseConnTrasv() / 2 +
                                     static_cast<float>(r - 1) * s.InterasseConnTrasv();
                    for (int j = 1; j <= cc; ++j) {
                        const float xj = a + f + static_cast<float>(j - 1) * sp, dd = xj - a;
                        // Outside the end thirds only the odd connectors are drawn, which doubles
                        // the spacing. In a span of 6000 at 200 the first is at 100; those at 1900
                        // and 2100 are drawn and the one at 2300 is not, so the middle runs at
                        // 400. The list of materials states the same two spacings.
                        if (dd <= limite || dd >= 2 * (b - a) / 3 || j % 2 == 1)
                            Doc.AddCerchio(xj, yr, s.DiamConnettori() / 2.0f, "CONNETTORI");
                    }
                }
            }
            // With several joists the arrows lie midway between neighbours, one fewer than the
            // joists; a single joist carries the arrow on its own axis.
            if (N == 1)
                DxF_Orditura(Doc, {(a + b) / 2, yk}, I / 2, I / 15, nb);
            else if (k < N)
                DxF_Orditura(Doc, {(a + b) / 2, Y0 + static_cast<float>(k) * I}, I / 2, I / 15, nb);
        }
    }
    // Dimension chains: support faces above, node axes below, the modules
    // at the left; type 12 also the connector zones below.
    std::vector<TPointS> sopra;
    const float ySopra = Y0 + W + E + 300;
    // A narrow first support also gets a point on its axis.
    if (w(0) < 50) sopra.push_back({X0, ySopra});
    for (int i = 0; i < n; ++i)
        if (i == 0 || i == n - 1 || vinc(i)) {
            sopra.push_back({X0 + x(i) - w(i) / 2, ySopra});
            sopra.push_back({X0 + x(i) + w(i) / 2, ySopra});
        }
    // The chain measures from each point to the next, so the points must run from left to right;
    // the axis point added first lies between the two faces of its support.
    std::sort(sopra.begin(), sopra.end(), [](const TPointS& p, const TPointS& q) { return p.X < q.X; });
    D20_DxF_QuoteParzProgr(Doc, sopra, -300, 100, LayerQuotePdl, nb);
    std::vector<TPointS> sotto;
    for (int i = 0; i < n; ++i) sotto.push_back({X0 + x(i), Y0 - E - 225});
    D20_DxF_QuoteParzProgr(Doc, sotto, 500, 100, LayerQuotePdl, nb);
    if (tipo == 12) {
        std::vector<TPointS> zone;
        const float yz = Y0 - E - 225;
        for (std::size_t c = 0; c + 1 < capi.size(); ++c) {
            const int i0 = capi[c], i1 = capi[c + 1];
            const float a = X0 + x(i0) + w(i0) / 2, b = X0 + x(i1) - w(i1) / 2;
            // A cantilever is a single zone with the close spacing; a span between supports is
            // split in thirds, the same limits used to place the connectors. These points share
            // their height with the node axes, and the smaller offset below keeps the two chains
            // apart.
            if (!vinc(i0) || !vinc(i1)) {
                zone.push_back({a, yz});
                zone.push_back({b, yz});
            } else {
                for (const float p : {a, a + (b - a) / 3, a + 2 * (b - a) / 3, b}) zone.push_back({p, yz});
            }
        }
        D20_DxF_QuoteParzProgr(Doc, zone, 200, 100, LayerQuotePdl, nb);
    }
    if (I > 0 && N > 1) {
        std::vector<TPointS> moduli;
        // The points are the joist axes, so N joists give N - 1 dimensions of one spacing each.
        for (int k = 0; k < N; ++k) moduli.push_back({X0 - w(0) / 2 - 100, Y0 + I / 2 + static_cast<float>(k) * I});
        D20_DxF_QuoteParzProgr(Doc, moduli, -300, 100, LayerQuotePdl, nb);
    }
}

// Builds the sheet of the composite and dry floors: title, cross-section by type, plan and list of
// materials. It handles the working document, the frame and the case of fewer than two nodes in
// the same way as DisegnaDxfSolaioCA. No results of the checks are needed, as it draws from the
// model alone.
void DisegnaDxfSolaioComposto(kestra::TDXFReaderD_vd& Doc, const Tpdl_class& Modello, TPointS O, float& Larghezza,
                              float& Altezza, const std::string& NomeBlocco, float Scala, kestra::TDXFReaderD_vd* DocTmp)
{
    Larghezza = Altezza = 0;
    kestra::TDXFReaderD_vd& T = DocTmp ? *DocTmp : Doc;
    T.Clear();
    GestLayer_Pendrel_VD(T);
    const int n = Modello.NumNodi();
    if (n < 2) return;
    const TGRUFO_Solaio s = Modello.solaio();
    const auto dg = Modello.DatiGen();
    const int tipo = s.TipoSolaioGrufo();
    const std::string& nb = NomeBlocco;
    const float w0 = static_cast<float>(Modello.getNodo(0).LarghezzaAppoggio);
    const float wL = static_cast<float>(Modello.getNodo(n - 1).LarghezzaAppoggio);
    const float Lt = Modello.getNodo(n - 1).x - Modello.getNodo(0).x + w0 / 2 + wL / 2;
    const auto d = SezioneLegnoDisegno(s);
    const bool legno = tipo == 8 || tipo == 11 || tipo == 12;
    const float Wsez = legno ? static_cast<float>(d.Travi) * d.Passo : s.LarghezzaStriscia();
    const float Xc = O.X + std::max(IngrandimentoSezioni * Wsez / 2, Lt / 2);
    // The height to reserve for the section must come from the same measures the section is drawn
    // with, and these differ by type: the timber layers, the profile size for 9, the catalogue for
    // 7 and the sheet's layers for the rest.
    const float Ht = legno      ? d.AltezzaTrave + d.Tavolato + d.Getto
                     : tipo == 9 ? s.MisuraProfilo()
                     : tipo == 7 ? AltezzaProfiloCatalogoPdl(s)
                                 : s.AltezzaNervatura() + s.SpessoreLamiera() + s.SpessoreSoletta();

    TestoDxF_VD(T, Xc, O.Y + 200, "SOLAIO IN " + NomeTipoSolaioPdl(tipo), 8, 195, 0, LayerQuotePdl, nb);
    TestoDxF_VD(T, Xc, O.Y + 25, "Sezione trasversale tipo", 2, 150, 0, LayerQuotePdl, nb);
    TestoDxF_VD(T, Xc, O.Y - 200, "(Scala 1:20)", 2, 140, 0, LayerQuotePdl, nb);
    // The section is drawn upwards from y at 2.5 times its size, so the factor of 4.5 leaves twice
    // the floor's height free above it.
    float y = O.Y - 415 - 4.5f * Ht;
    if (tipo == 8) {
        D21_DxF_SEZSolaioInLegno(T, {Xc, y}, 115, s, dg.CopriferroSup(), nb);
    } else if (tipo == 11) {
        D21b_DxF_SEZSolaioInLegno_Consolid(T, {Xc, y}, 115, s, dg.CopriferroSup(), nb);
    } else if (tipo == 12) {
        D21c_DxF_SEZSolaioInLegnoCLS(T, {Xc, y}, 115, s, nb);
    } else if (tipo == 9) {
        D22_DxF_SolaioPutrelle(T, {Xc, y}, 115, s, nb);
    } else if (tipo == 7) {
        D23_DxF_ProfAccoppiati(T, {Xc, y}, 115, s, nb);
    } else if (tipo == 5 || tipo == 6) {
        TArmaturaBaseSezione arm;
        // A spacing of 0 makes ReteSezione return at once: these floors show no mesh.
        arm.PassoLong = 0;
        D01_DxF_LamieraGrecata(T, 115, LayerLamieraPdl, {Xc, y}, s, arm, nb);
        y -= 355;
        // For type 5 the stated height is the rib alone, for type 6 the sheet's thickness is added
        // to it.
        const float h = tipo == 5 ? s.AltezzaNervatura() : s.AltezzaNervatura() + s.SpessoreLamiera();
        TestoDxF_VD(T, Xc, y, "LAMIERA GRECATA H " + floatS(h, 2) + " mm - Sp. " + floatS(s.SpessoreLamiera(), 2) + " mm",
                    8, 140, 0, LayerQuotePdl, nb);
    }
    y -= 1050;
    TestoDxF_VD(T, Xc, y, "STRALCIO PIANTA SOLAIO", 8, 150, 0, LayerQuotePdl, nb);
    y -= 225;
    TestoDxF_VD(T, Xc, y, "(Scala 1:50)", 8, 140, 0, LayerQuotePdl, nb);
    const float Wp = (tipo >= 7 && tipo <= 12 && s.Interasse() > 0)
                         ? static_cast<float>(std::max(1, static_cast<int>(s.NumModuli()))) * s.Interasse()
                         : s.LarghezzaStriscia();
    // The large gap leaves room above the plan for the node numbers and the upper dimension chain,
    // which lie outside the 430 margin of the plan itself.
    const TPointS Q{O.X - 200, y - 2215 - Wp};
    DisegnaPiantaSolaioComposto(T, Q, Modello, 200, 430, nb);

    float ym = Q.Y - 1100;
    TestoDxF_VD(T, Q.X, ym, "MATERIALI UTILIZZATI:", 1, 115, 0, LayerQuotePdl, nb);
    // Moves down before writing, so the heading keeps its line and each entry starts 305 below the
    // last.
    const auto riga = [&](const std::string& testo) {
        ym -= 305;
        TestoDxF_VD(T, Q.X, ym, testo, 1, 115, 0, LayerQuotePdl, nb);
    };
    if (legno) {
        riga(NomeLegnoPdl(Modello.MatLegno(), "per travetti"));
        riga(NomeLegnoPdl(Modello.MatTavolato(), "per tavolato"));
    }
    if (tipo == 8) riga("peso max per il getto " + floatS(s.PesoGettoCompletamento(), 2) + " daN/mc");
    if (tipo == 11 || tipo == 12) {
        riga("Calcestruzzo Classe " + NomeClasseCls(Modello.MatCLS().fck(), Modello.MatCLS().Rck()));
        riga("Armatura Metallica " + NomeClasseBarre(Modello.MatBarra().fyk(), Modello.MatBarra().ftk()));
    }
    if (tipo == 11) {
        const auto& b = s.DatiLegnoCls;
        riga("Connettori a piolo ø" + std::to_string(b.DiamConnettori()) + " h " + std::to_string(b.AltezzaConnettori()) +
             " mm, passo " + floatS(b.PassoConnettori() * 10, 0) + " mm");
    }
    if (tipo == 12) {
        riga("Acciaio Connettori " + NomeClasseAcciaio(Modello.MatSteel().fyk()));
        riga("DISPOSIZIONE DEI CONNETTORI PER SINGOLA CAMPATA");
        if (s.NumFileConnettori() > 1) riga("Interasse trasversale: " + floatS(s.InterasseConnTrasv(), 2) + " mm");
        riga("Interasse logitudinale di estremità e per sbalzi: " + floatS(s.InterasseConnLong(), 2) + " mm");
        // Twice the end spacing, because the plan draws every second connector in the middle
        // third; a change to one must be made in the other.
        riga("Interasse logitudinale di mezzeria: " + floatS(2.0 * s.InterasseConnLong(), 2) + " mm");
        riga("Armatura Aggiuntiva Long.: ø" + floatS(dg.DiamArmBaseLong(), 2) + " /" + floatS(dg.PassoArmBaseLong(), 2) +
             " mm");
        riga("Armatura Aggiuntiva Trasv.: ø" + floatS(dg.DiamArmBaseTrasv(), 2) + " /" +
             floatS(dg.PassoArmBaseTrasv(), 2) + " mm");
    }
    if (tipo == 9) {
        riga("acciaio profilato " + NomeClasseAcciaio(Modello.MatSteel().fyk()));
        riga("peso max per il laterizio " + floatS(s.PesoLaterizio(), 2) + " daN/mq");
        riga("peso max per il riempimento " + floatS(s.PesoGettoCompletamento(), 2) + " daN/mc");
    }
    if (tipo == 5 || tipo == 6 || tipo == 7) riga("acciaio profilato " + NomeClasseAcciaio(Modello.MatSteel().fyk()));

    IncorniciaEConsegnaFoglio(Doc, T, DocTmp, O, NomeBlocco, Scala, Larghezza, Altezza);
}

// The counterpart of SalvaFoglioSolaioCA for these floors, with the same paper choice: upright
// when the sheet is taller than wide, starting from A4. It too throws on an empty sheet or a
// failed write.
std::vector<std::filesystem::path> SalvaFoglioSolaioComposto(const Tpdl_class& Modello, const std::string& nome)
{
    kestra::TDXFReaderD_vd doc;
    float L = 0, H = 0;
    DisegnaDxfSolaioComposto(doc, Modello, {0, 0}, L, H, "", 0, nullptr);
    if (!(L > 0))
        throw vantor::EMovra("Solaio con meno di due nodi: nessun foglio da disegnare.");
    vantor::TImpaginato imp;
    imp.Apri(nome, 1, 50, 0, 2000, true);
    const bool alto = H > L;
    imp.DefinisciFoglio(alto ? 210 : 297, alto ? 297 : 210, 10, 10, 10, 10);
    imp.CopiaDisegno(doc.Disegno(), 1.0);
    imp.Chiudi();
    if (!imp.ErroreScrittura().empty()) throw vantor::EMovra(imp.ErroreScrittura());
    return imp.FileScritti();
}

} // namespace pendrel
