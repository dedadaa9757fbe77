// The enlarged details of one formwork block of a block-formwork wall: a
// plan section, two vertical sections and the frame around them, with the
// bars as they cross the block.
#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/walls/UPareteCassero.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::pareti {

namespace {

// Bars reach this far past the block's faces, cm at scale 1.
constexpr float Sporgenza = 7.5f;
// Distance of the bars from the cavity's faces, cm.
constexpr float Distacco = 1.5f;

// Turns a block's own measures in cm into drawing coordinates: the origin is moved and the scale S
// applied to both axes. With X0 = 100 and S = 2, u = 7.5 lands at 115.
struct TOrigine {
    float X0, Y0, S;
    vantor::TPointS operator()(float u, float v) const { return {X0 + S * u, Y0 + S * v}; }
};

// Empties the outlines and the bar dots only; the two bar line lists are cleared by
// ParticolariBloccoCassero.
void SvuotaParticolare(TDatiGraf_Sez& s)
{
    s.SezioneG.clear();
    s.SezionePil.clear();
    s.Sez_PartDurisol.clear();
    s.VettArm.clear();
}

// A closed rectangle through its corners in the order given; none when it
// has no area (a block without a rib, or without an inner deduction).
void Rettangolo(TVettPol& out, const TOrigine& o, float u1, float v1, float u2, float v2)
{
    if (!(std::fabs(u2 - u1) > 1e-4f && std::fabs(v2 - v1) > 1e-4f))
        return;
    // The first corner is repeated at the end to close the outline.
    out.push_back({o(u1, v1), o(u1, v2), o(u2, v2), o(u2, v1), o(u1, v1)});
}

void Linea(TVettPol& out, const TOrigine& o, float u1, float v1, float u2, float v2)
{
    out.push_back({o(u1, v1), o(u2, v2)});
}

TArm Barra(const TOrigine& o, float u, float v, int fi, int id)
{
    TArm a;
    const auto p = o(u, v);
    a.p = {p.X, p.Y};
    // The diameter stays in mm but follows the drawing's scale, rounded to a whole number: 10 at
    // scale 2.5 becomes 25.
    a.d = static_cast<int32_t>(std::lround(fi * o.S));
    a.id = id;
    return a;
}

// In this plan u runs across T and v along L. Vertical bars are cut and appear as dots, horizontal
// ones as lines that pass beyond the block on both sides. The rectangles that have no area for a
// given block are dropped by Rettangolo, so no cases are needed here.
void ParticolareSezioneOrizzontaleBlocco(const TDimensioniBloccoPSCA& b, int FiV, int FiOr, TDatiGraf_Sez& s,
                              const TOrigine& o)
{
    const float T = b.T, L = b.L, G = b.G, D = b.D, I = b.I, e = b.e();
    // c0 is the middle of the stretch from e + G to L - e, and c starts a width D centred on it.
    // With L = 30 and G = 6, c0 is 18.
    const float c = (L + G - D) / 2, c0 = (L + G) / 2;
    const float fv = FiV / 10.0f, fo = FiOr / 10.0f;
    s.Layer_VettArmInSez = checkdata::GDL_LIV_PAR_VERT_IMP;
    s.Vett_Pol_1_Arm.LayerC = checkdata::GDL_LIV_PAR_ORIZ_IMP;
    auto& P = s.SezioneG;
    Rettangolo(P, o, 0, 0, T, L);
    Rettangolo(P, o, e, e + G, e + I, L - e);
    Rettangolo(P, o, 2 * e + I, e + G, T - e, L - e);
    Rettangolo(P, o, e, e, e + I, e + G);
    Rettangolo(P, o, 2 * e + I, e, T - e, L - e);
    Rettangolo(P, o, 0, c, e, c + D);
    Rettangolo(P, o, T / 2 - e / 2, c, T / 2 + e / 2, c + D);
    Rettangolo(P, o, T - e, c, T, c + D);
    const float u1 = e + I / 2, u2 = 2 * e + 1.5f * I;
    auto& lin = s.Vett_Pol_1_Arm.VPol;
    if (b.Tipo == 1) {
        s.VettArm.push_back(Barra(o, u1, c0, FiV, 1));
        s.VettArm.push_back(Barra(o, u2, c0, FiV, 0));
        // The horizontal bar touches the vertical ones: the offset is the sum of the two radii,
        // 1.0 cm for 12 and 8 mm.
        const float v = c0 - fv / 2 - fo / 2;
        Linea(lin, o, -Sporgenza, v, T + Sporgenza, v);
    } else {
        // With two layers the horizontal bars lie nearest the faces, Distacco away, and the
        // vertical ones touch them from inside. That is why a whole horizontal diameter is added
        // here and only half of one for the lines below.
        const float vA = e + G + Distacco + fo + fv / 2, vB = L - e - Distacco - fo - fv / 2;
        s.VettArm.push_back(Barra(o, u1, vA, FiV, 1));
        s.VettArm.push_back(Barra(o, u2, vA, FiV, 0));
        s.VettArm.push_back(Barra(o, u1, vB, FiV, 1));
        s.VettArm.push_back(Barra(o, u2, vB, FiV, 0));
        for (const float v : {e + G + Distacco + fo / 2, L - e - Distacco - fo / 2})
            Linea(lin, o, -Sporgenza, v, T + Sporgenza, v);
    }
}

void ParticolareSezioneVerticaleLongBlocco(const TDimensioniBloccoPSCA& b, int FiV, int FiOr, TDatiGraf_Sez& s,
                                const TOrigine& o)
{
    const float L = b.L, H = b.H, G = b.G, D = b.D, F = b.F, e = b.e();
    // This section counts from the opposite side to the plan, with G at the far end, so the middle
    // is (L - G) / 2. With L = 30 and G = 6 it is 12, which is the plan's 18 measured from the
    // other face.
    const float m1 = (L - G - D) / 2, m2 = (L - G + D) / 2, mc = (L - G) / 2;
    const float fv = FiV / 10.0f, fo = FiOr / 10.0f;
    // The layers trade places with those of the plan, because here the horizontal bars are cut and
    // the vertical ones are seen lengthwise.
    s.Layer_VettArmInSez = checkdata::GDL_LIV_PAR_ORIZ_IMP;
    s.Vett_Pol_1_Arm.LayerC = checkdata::GDL_LIV_PAR_VERT_IMP;
    // The outline has a notch D wide and F deep in the middle of both the top and the bottom. If
    // either measure is zero the notches would shrink to stray lines, so a plain rectangle is
    // drawn.
    if (D > 0 && F > 0)
        s.SezioneG.push_back({o(0, 0), o(0, H), o(m1, H), o(m1, H - F), o(m2, H - F), o(m2, H), o(L, H), o(L, 0),
                              o(m2, 0), o(m2, F), o(m1, F), o(m1, 0), o(0, 0)});
    else
        Rettangolo(s.SezioneG, o, 0, 0, L, H);
    auto& lin = s.Vett_Pol_1_Arm.VPol;
    if (b.Tipo == 1) {
        // The offset is added where the plan subtracts it, since the direction is reversed; the
        // horizontal bar stays on the same side of the vertical one in both views.
        const float u = mc + fv / 2 + fo / 2;
        s.VettArm.push_back(Barra(o, u, 0, FiOr, 1));
        s.VettArm.push_back(Barra(o, u, H, FiOr, 1));
        // The vertical bar is drawn only at the two ends, F deep into the block and Sporgenza
        // beyond it, with the middle left open. With H = 25 and F = 8 the pieces run from -7.5 to
        // 8 and from 17 to 32.5.
        Linea(lin, o, mc, -Sporgenza, mc, F);
        Linea(lin, o, mc, H - F, mc, H + Sporgenza);
    } else {
        // The vertical diameter here, as the bars' place across the block.
        const float a = e + Distacco + fo / 2, z = L - e - G - Distacco - fo / 2;
        s.VettArm.push_back(Barra(o, a, 0, FiV, 1));
        s.VettArm.push_back(Barra(o, a, H, FiV, 0));
        s.VettArm.push_back(Barra(o, z, 0, FiV, 1));
        s.VettArm.push_back(Barra(o, z, H, FiV, 0));
        // One horizontal diameter further in than the horizontal layer, on each side, matching the
        // plan's vB and vA counted from the other face.
        const float u1 = e + Distacco + fo + fv / 2, u2 = L - e - G - Distacco - fo - fv / 2;
        for (const float u : {u1, u2}) {
            Linea(lin, o, u, -Sporgenza, u, F);
            Linea(lin, o, u, H - F, u, H + Sporgenza);
        }
    }
}

// Front view, T wide and H high. No bar is cut here, so diameters are not needed: both directions
// appear as short lines that stop at the block's edge.
void ParticolareSezioneVerticaleFrontBlocco(const TDimensioniBloccoPSCA& b, TDatiGraf_Sez& s, const TOrigine& o)
{
    const float T = b.T, H = b.H, I = b.I, e = b.e();
    s.Vett_Pol_1_Arm.LayerC = checkdata::GDL_LIV_PAR_VERT_IMP;
    s.Vett_Pol_2_Arm.LayerC = checkdata::GDL_LIV_PAR_ORIZ_IMP;
    Rettangolo(s.SezioneG, o, 0, 0, T, H);
    // The same two positions across T as the vertical bars of the plan, so the views line up.
    for (const float u : {e + I / 2, 2 * e + 1.5f * I}) {
        Linea(s.Vett_Pol_1_Arm.VPol, o, u, 0, u, -Sporgenza);
        Linea(s.Vett_Pol_1_Arm.VPol, o, u, H, u, H + Sporgenza);
    }
    auto& g = s.Vett_Pol_2_Arm.VPol;
    Linea(g, o, -Sporgenza, 0, 0, 0);
    Linea(g, o, -Sporgenza, H, 0, H);
    Linea(g, o, T, 0, T + Sporgenza, 0);
    Linea(g, o, T, H, T + Sporgenza, H);
}

// Only the outlines are measured, not the bars that pass beyond them, and the fixed margins leave
// room around them whatever the scale. Outlines spanning 0 to 115 by 0 to 200 get a frame from -60
// to 145 and from -50 to 270.
void CorniceParticolariBlocco(TGraficizzPSCA& g)
{
    constexpr float Grande = std::numeric_limits<float>::max();
    float x0 = Grande, y0 = Grande, x1 = -Grande, y1 = -Grande;
    for (const auto* s : {&g.ParticolareSez_Or_Blocco, &g.ParticolareSez_V_VL_Blocco, &g.ParticolareSez_V_VFr_Blocco})
        for (const auto& pol : s->SezioneG)
            for (const auto& p : pol) {
                x0 = std::min(x0, p.X);
                x1 = std::max(x1, p.X);
                y0 = std::min(y0, p.Y);
                y1 = std::max(y1, p.Y);
            }
    // No outline was met, so the extremes still hold their starting values and there is nothing to
    // frame.
    if (x0 > x1)
        return;
    g.Bordatura_PartSez.SezioneG.push_back(
        {{x0 - 60, y0 - 50}, {x0 - 60, y1 + 70}, {x1 + 30, y1 + 70}, {x1 + 30, y0 - 50}, {x0 - 60, y0 - 50}});
}

} // namespace

TDimensioniBloccoPSCA DimensioniBloccoPSCA(const vantor2::TBloccoCassero& b)
{
    // The block record keeps the module along the wall as L and the width
    // across it as T; the details name them the other way round.
    TDimensioniBloccoPSCA d;
    // The record is in mm and the details in cm, so each length is divided by 10: an L of 500
    // becomes a T of 50.
    d.T = b.L / 10.0f;
    d.L = b.T / 10.0f;
    d.H = b.S / 10.0f;
    d.G = b.I / 10.0f;
    d.D = b.D / 10.0f;
    d.F = b.F / 10.0f;
    d.I = b.IsoLung / 10.0f;
    // 1 gives a single layer of bars in the middle and 2 gives one near each side.
    d.Tipo = b.Barre;
    return d;
}

void ParticolariBloccoCassero(const TDimensioniBloccoPSCA* blocco, int FiV, int FiOr, float S, TGraficizzPSCA& g,
                              float X, float Y)
{
    // Every list emptied, for any wall: a record used for a block wall
    // before must not keep its block's bars for the next wall.
    for (auto* s : {&g.ParticolareSez_Or_Blocco, &g.ParticolareSez_V_VL_Blocco, &g.ParticolareSez_V_VFr_Blocco,
                    &g.Bordatura_PartSez}) {
        SvuotaParticolare(*s);
        s->Vett_Pol_1_Arm.VPol.clear();
        s->Vett_Pol_2_Arm.VPol.clear();
    }
    // A null block is the normal case of a wall without blocks: the details stay empty and no
    // frame is drawn.
    if (!blocco)
        return;
    const auto& b = *blocco;
    // The plan sits at X, Y and the two vertical sections share a row above it, spaced by the
    // scaled block size. With S = 2, T = 50 and H = 25 the row is 250 higher and the lengthwise
    // section 250 to the right.
    ParticolareSezioneOrizzontaleBlocco(b, FiV, FiOr, g.ParticolareSez_Or_Blocco, {X, Y, S});
    ParticolareSezioneVerticaleLongBlocco(b, FiV, FiOr, g.ParticolareSez_V_VL_Blocco, {X + 2.5f * S * b.T, Y + 5 * S * b.H, S});
    ParticolareSezioneVerticaleFrontBlocco(b, g.ParticolareSez_V_VFr_Blocco, {X, Y + 5 * S * b.H, S});
    // Has to come last, as it measures the outlines that the three calls above have just drawn.
    CorniceParticolariBlocco(g);
}

void ParticolariBloccoCasseroPSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                  TGraficizzPSCA& g, float X, float Y)
{
    const auto& a = vantor::At(dop, 0).ArmProg;
    TDimensioniBloccoPSCA b;
    // The pointer is tested before it is used. A block that is not defined only leaves the details
    // empty here, whereas BloccoCasseroPSCA throws for one that is missing or not valid.
    const bool cassero = in.DGen.B_DURISOL && in.DGen.Dt_DURISOL && in.DGen.Dt_DURISOL->Cassero.Definito();
    if (cassero)
        b = DimensioniBloccoPSCA(in.DGen.Dt_DURISOL->Cassero);
    // Called even without a block, so that the details of a previous wall are cleared. The bar
    // diameters are those of the first panel.
    ParticolariBloccoCassero(cassero ? &b : nullptr, a.ArmV.DiametroProgetto, a.ArmOr.DiametroProgetto,
                             g.FactAmpl_PartSez, g, X, Y);
}

// Gives the bars' places across the wall with the same rules as the plan detail. With G = 6, e = 4
// and L = 30 the core runs from 10 to 26; for 12 mm vertical and 8 mm horizontal bars, two layers
// put the verticals at 12.9 and 23.1 and the horizontals at 11.9 and 24.1.
TStratiCassero StratiCasseroPSCA(const TDimensioniBloccoPSCA& b, float fiV, float fiO)
{
    TStratiCassero s;
    const float e = b.e();
    // The core across the wall runs from the inner deduction past the first
    // shell to the far shell.
    const float nucleo0 = b.G + e, nucleo1 = b.L - e;
    s.DueStrati = b.Tipo == 2;
    if (s.DueStrati) {
        s.VertVicino = nucleo0 + Distacco + fiO / 10 + fiV / 20;
        s.VertLontano = nucleo1 - Distacco - fiO / 10 - fiV / 20;
        s.OrizVicino = nucleo0 + Distacco + fiO / 20;
        s.OrizLontano = nucleo1 - Distacco - fiO / 20;
    } else {
        // A single layer fills both the near and far fields with the same value, so callers can
        // read either. In the example above the vertical bars are at 18 and the horizontal ones at
        // 17.
        s.VertVicino = s.VertLontano = (nucleo0 + nucleo1) / 2;
        s.OrizVicino = s.OrizLontano = s.VertVicino - fiV / 20 - fiO / 20;
    }
    return s;
}

// Null means that the wall is not made of blocks; a block wall without a usable block throws
// instead. The pointer leads into the input's own data, so it must not outlive it.
const vantor2::TBloccoCassero* BloccoCasseroPSCA(const checkdata::TInputPSCA& in)
{
    if (!in.DGen.B_DURISOL)
        return nullptr;
    if (!in.DGen.Dt_DURISOL)
        throw vantor::EMovra("Parete in blocchi cassero senza tipologia del blocco");
    const auto& b = in.DGen.Dt_DURISOL->Cassero;
    // The geometry is worked out only to check the block and is then dropped; callers that need it
    // compute it again.
    checks::TGeometriaBloccoCassero g;
    std::string perche;
    if (checks::GeometriaBloccoCassero(b, g, &perche) != 0)
        throw vantor::EMovra("Blocco cassero della parete non valido: " + perche);
    return &b;
}

// Counterpart of VerificaSezioneParetePezzi for block walls, with the same polygons but with bars
// placed by the block's geometry. When pezzi is given it also receives the outlines of the cores.
void VerificaSezioneMuraturaArmata(const TArmProg& arm, const TGeomSez& g, const vantor2::TBloccoCassero& blocco,
                                   float spess, std::vector<vantor::TVetPointS>& poligoni,
                                   std::vector<TBarraSezione>& barre, std::vector<vantor::TVetPointS>* pezzi)
{
    poligoni.clear();
    barre.clear();
    if (pezzi)
        pezzi->clear();
    const float x0 = g.Trasla_SX, x1 = g.Base_Par - g.Trasla_DX;
    poligoni.push_back({{x0, 0}, {x1, 0}, {x1, spess}, {x0, spess}});
    std::vector<checks::TTrattoCassero> fori;
    for (const auto& f : g.DFori) {
        if (poligoni.size() >= 22)
            vantor::LanciaRangeError(22, 0, 21);
        poligoni.push_back({{f.X, 0}, {f.X + f.LForo, 0}, {f.X + f.LForo, spess}, {f.X, spess}});
        // The same openings are kept as spans along the wall too, the form in which the core and
        // bar functions take them.
        fori.push_back({f.X, f.X + f.LForo});
    }
    checks::TGeometriaBloccoCassero geo;
    std::string perche;
    if (checks::GeometriaBloccoCassero(blocco, geo, &perche) != 0)
        throw vantor::EMovra("Blocco cassero della parete non valido: " + perche);
    const int fiV = arm.ArmV.DiametroProgetto, fiO = arm.ArmOr.DiametroProgetto;
    if (!(x1 > x0))
        return;
    // The block pattern runs over the whole wall, as the wall check lays it.
    const auto nuclei = checks::NucleiSezioneCassero(geo, g.Base_Par, x0, x1, fori);
    if (pezzi)
        for (const auto& n : nuclei) {
            const float a = static_cast<float>(n.first), b = static_cast<float>(n.second);
            const float y0 = static_cast<float>(geo.XNucleo), y1 = static_cast<float>(geo.XNucleo + geo.LarghezzaNucleo);
            // These outlines repeat their first corner to close, while the ones in poligoni have
            // just four corners.
            pezzi->push_back({{a, y0}, {b, y0}, {b, y1}, {a, y1}, {a, y0}});
        }
    // Tested only after the cores are stored, so a wall without vertical bars still returns them.
    if (fiV == 0)
        return;
    // Diameters are passed as single bytes, so they must lie between 0 and 255.
    const auto along = checks::PosizioniBarreCassero(geo, g.Base_Par, x0, x1, static_cast<uint8_t>(fiV),
                                                     static_cast<uint8_t>(fiO), fori);
    const auto across = checks::PosizioniTrasversaliCassero(geo, static_cast<uint8_t>(fiV), static_cast<uint8_t>(fiO));
    // Each place along the wall is combined with each place across it: 10 along and 2 across make
    // 20 bars.
    for (const double x : along)
        for (const double y : across) {
            if (barre.size() + 1 > 1501)
                vantor::LanciaRangeError(1501, 0, 1500);
            barre.push_back({static_cast<float>(x), static_cast<float>(y), fiV});
        }
}

void SezioneArmaturePSCA(const checkdata::TInputPSCA& in, const TArmProg& arm, const TGeomSez& g, bool monoStrato,
                         float cop, float spess, std::vector<vantor::TVetPointS>& poligoni,
                         std::vector<TBarraSezione>& barre, std::vector<vantor::TVetPointS>* pezzi)
{
    // For a block wall monoStrato and cop are not used, since the block decides the layers and
    // their distance from the faces.
    if (const auto* b = BloccoCasseroPSCA(in)) {
        VerificaSezioneMuraturaArmata(arm, g, *b, spess, poligoni, barre, pezzi);
        return;
    }
    // The concrete branch makes no core outlines, so those left from an earlier call must be
    // removed here.
    if (pezzi)
        pezzi->clear();
    VerificaSezioneParetePezzi(arm, g, monoStrato, cop, spess, poligoni, barre);
}

} // namespace drawings::pareti
