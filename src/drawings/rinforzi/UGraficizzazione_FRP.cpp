/*
 * Draws the strengthening sheets of beams and columns, in FRP or steel, into a
 * TDisegnoConsolidamento. For a beam, the model entry point checks the member, decodes its record,
 * builds the elevation and passes both to the layout routine, which measures the views with a null
 * record before drawing them one under the other. For a column, one routine reads the record and
 * draws elevation, section and tables in a single pass. Extents grow as items are added and later
 * items are placed by them, so reordering steps moves things on the sheet. A refused member comes
 * back with Errore set and no drawing.
 */
#include "drawings/rinforzi/UGraficizzazione_FRP.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::rinforzi {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace checkdata;

// Named, not anonymous: the section view's own helpers live in the same
// library and the two files may be compiled as one unit.
namespace frp_trave {

TPointS Sposta(TPointS p, float dx, float dy) { return {p.X + dx, p.Y + dy}; }
TPointS Medio(TPointS a, TPointS b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
float Lunghezza(const TSegmentoFRP& s) { return std::hypot(s.B.X - s.A.X, s.B.Y - s.A.Y); }
// Both values are rounded to hundredths first, so 89.996 equals 90 while 89.99 does not. This
// absorbs the float noise in angles, lengths and coordinates that an exact comparison would trip
// over.
bool Uguale2(double a, double b) { return std::round(a * 100) == std::round(b * 100); }

// Formats a length for a dimension text, without decimals. A value such as -0.3 prints as "-0",
// which is turned into "0".
std::string Intero(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    std::string s = b;
    if (s == "-0") s = "0";
    return s;
}

// The segment moved parallel by d, to its left for positive d.
TSegmentoFRP Parallelo(const TSegmentoFRP& s, double d)
{
    TSegmentoFRP r;
    vantor::Matematica::EqDist(s.A, s.B, d, r.A, r.B);
    return r;
}

// The point at distance d from p along the segment's direction.
TPointS Lungo(const TSegmentoFRP& s, TPointS p, double d)
{
    // p need not lie on the segment and d is not limited to its length: a negative d goes back
    // towards A, a large one runs past B, and callers use both to prolong faces. A segment without
    // length has no direction, so p comes back unchanged instead of being divided by zero.
    const double l = Lunghezza(s);
    if (!(l > 0)) return p;
    return {static_cast<float>(p.X + d * (s.B.X - s.A.X) / l), static_cast<float>(p.Y + d * (s.B.Y - s.A.Y) / l)};
}

// The segment's line between the verticals x = 0 and x = L.
TSegmentoFRP SuVerticali(const TSegmentoFRP& s, float L)
{
    // Moving a sloping line sideways also shifts its ends along x, so the result of Parallelo has
    // to be brought back to the beam's two end verticals. A vertical segment is given slope 0 and
    // becomes the horizontal line through A.
    const double dx = s.B.X - s.A.X;
    const double k = dx != 0 ? (s.B.Y - s.A.Y) / dx : 0;
    auto y = [&](double x) { return static_cast<float>(s.A.Y + (x - s.A.X) * k); };
    return {{0, y(0)}, {L, y(L)}};
}

// Where the line through p and q meets the line of s (p when parallel).
TPointS SuRetta(TPointS p, TPointS q, const TSegmentoFRP& s)
{
    const double d1x = q.X - p.X, d1y = q.Y - p.Y, d2x = s.B.X - s.A.X, d2y = s.B.Y - s.A.Y;
    // den is the cross product of the two directions. It vanishes for parallel lines and also when
    // p and q coincide, and p is then kept. t is not limited to 0..1, so the meeting point may lie
    // beyond q or before p.
    const double den = d1x * d2y - d1y * d2x;
    if (std::fabs(den) < 1e-12) return p;
    const double t = ((s.A.X - p.X) * d2y - (s.A.Y - p.Y) * d2x) / den;
    return {static_cast<float>(p.X + t * d1x), static_cast<float>(p.Y + t * d1y)};
}

// Distance of p from the line of s.
double DistanzaRetta(TPointS p, const TSegmentoFRP& s)
{
    // The cross product over the length gives an unsigned distance, so callers choose the side
    // themselves through the sign they pass to Parallelo. A segment without length counts as the
    // point A.
    const double l = Lunghezza(s);
    if (!(l > 0)) return std::hypot(p.X - s.A.X, p.Y - s.A.Y);
    return std::fabs((s.B.X - s.A.X) * (s.A.Y - p.Y) - (s.A.X - p.X) * (s.B.Y - s.A.Y)) / l;
}

// Adds the layer on its first use, so Livelli holds it once and keeps the order of first
// registration. An item's layer must be registered here as well as named in the item.
void Livello(TDisegnoConsolidamento& c, TGestDatLayer l)
{
    if (std::find(c.Livelli.begin(), c.Livelli.end(), l) == c.Livelli.end()) c.Livelli.push_back(l);
}

// Shifts points from a view's local coordinates to the sheet by (dx, dy) and registers the layer
// before adding an item. The record is held by reference: the const methods still write to it, and
// it must outlive the pen.
struct TPenna {
    TDisegnoConsolidamento& c;
    float dx = 0, dy = 0;
    TPointS P(TPointS p) const { return {p.X + dx, p.Y + dy}; }
    void Linea(const TSegmentoFRP& s, TGestDatLayer l, TTipoLineaConsolidamento tipo = LineaContinua) const
    {
        Livello(c, l);
        c.Linee.push_back({P(s.A), P(s.B), tipo, l});
    }
    void Poli(const std::vector<TPointS>& q, TGestDatLayer l, int riempimento = 4) const
    {
        Livello(c, l);
        std::vector<TPointS> v;
        v.reserve(q.size() + 1);
        for (const auto& p : q) v.push_back(P(p));
        c.Polilinee.push_back({std::move(v), true, riempimento, l});
    }
    void Testo(TPointS p, const std::string& t, const std::string& all, float h, TGestDatLayer l,
               float rot = 0) const
    {
        Livello(c, l);
        c.Testi.push_back({P(p), t, all, h, rot, l});
    }
    void Quota(const TSegmentoFRP& s, const std::string& t) const
    {
        Livello(c, GDL_LIV_QUOTE);
        c.Quote.push_back({P(s.A), P(s.B), t});
    }
};

void Allarga(TIngombroFRP& ing, const TSegmentoFRP& s)
{
    ing.Allarga(s.A);
    ing.Allarga(s.B);
}

// The strips of a zone laid from end to end between two sides: each side
// shortened by half a strip at both ends and divided into as many points
// as strips, strip i half a width either side of the segment joining point
// i of the two sides.
std::vector<std::vector<TPointS>> StrisceTraDueLati(const TZonaTrasvFRP& z, const TSegmentoFRP& a,
                                                    const TSegmentoFRP& b)
{
    std::vector<std::vector<TPointS>> out;
    const int n = z.NumStrisce;
    if (n < 1) return out;
    if (n > 1001) vantor::LanciaRangeError(n, 1, 1001);
    const float w = z.Larghezza;
    // Pulling the ends in by half a strip makes the outer strips finish flush with the zone. On a
    // side of 100 with three strips 10 wide, the centres fall at 5, 50 and 95 and the strips cover
    // 0-10, 45-55 and 90-100. The count is not compared with the length, so too many strips
    // overlap.
    const TSegmentoFRP ac{Lungo(a, a.A, w / 2), Lungo(a, a.B, -w / 2)}, bc{Lungo(b, b.A, w / 2), Lungo(b, b.B, -w / 2)};
    for (int i = 0; i < n; ++i) {
        // A single strip sits at the middle of the zone; the special case also avoids dividing by
        // n - 1 = 0.
        const float t = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
        const TPointS ai{ac.A.X + t * (ac.B.X - ac.A.X), ac.A.Y + t * (ac.B.Y - ac.A.Y)};
        const TPointS bi{bc.A.X + t * (bc.B.X - bc.A.X), bc.A.Y + t * (bc.B.Y - bc.A.Y)};
        const TSegmentoFRP meno = Parallelo({ai, bi}, -w / 2), piu = Parallelo({ai, bi}, w / 2);
        // The corner order matters to DisegnaVistaTraveFRP, which picks corners by index: 0 and 3
        // lie on side a, 1 and 2 on side b, and 0 and 1 are to the right when going from a to b.
        out.push_back({meno.A, meno.B, piu.B, piu.A});
    }
    return out;
}

// The fibre's four-line legend, or the steel's name for steel plates.
void LegendaTraveFRP(TDisegnoConsolidamento& c, const TTraveFRP& t, float y, float x)
{
    if (!t.Acciaio) {
        // The legend and table routines take y before x, the reverse of the order used in points.
        ScriviLegendaMateriale(c, t.Materiale, 10, y, x);
        return;
    }
    Livello(c, GDL_LIV_TESTI);
    c.Testi.push_back({{x, y}, "Materiale: " + t.NomeAcciaio, "LC", 10, 0, GDL_LIV_TESTI});
}

} // namespace frp_trave

using namespace frp_trave;

// Decodes a beam's record. The same offsets hold other things in a column's record, where
// DisegnaRinforziFRPPilastri reads a whole transverse zone at 252 and the longitudinal strips from
// 374, so the element type must be checked before calling this.
TDatiFrpTrave DatiFrpTrave(const nubrel::TRecordFrp& r)
{
    TDatiFrpTrave d;
    d.Strisce = r.Fasciato() != 0;
    d.Materiale = r.Materiale();
    d.Fasciatura = r.Disposizione();
    d.FTI = ZonaTrasvRecordFRP(r, 8);
    d.FTF = ZonaTrasvRecordFRP(r, 130);
    // Two depths are stored and the larger one counts; a larger depth gives shorter U legs, since
    // it is measured down from the top face.
    d.ProfonditaU = std::max(r.Byte.Get<float>(252), r.Byte.Get<float>(256));
    d.LarghezzaSup = r.Byte.Get<float>(260);
    d.LarghezzaInf = r.Byte.Get<float>(694);
    for (int k = 0; k < 3; ++k) {
        for (const auto& [base, zona] : {std::pair<std::size_t, TZonaLongFRP*>{264, &d.Sup[k]}, {698, &d.Inf[k]}}) {
            // Zones are 110 bytes apart: for k = 2 the top one starts at 484 and the bottom one at
            // 918. Inside a zone the fields are packed (flag at 0, float at 1, byte at 5, float at
            // 6), so the floats are unaligned and are read through Get instead of a struct laid
            // over the bytes.
            const std::size_t o = base + 110 * static_cast<std::size_t>(k);
            zona->Presente = r.Byte.Get<uint8_t>(o) != 0;
            zona->Estensione = r.Byte.Get<float>(o + 1);
            zona->Strati = r.Byte.Get<uint8_t>(o + 5);
            zona->Spessore = r.Byte.Get<float>(o + 6);
        }
    }
    d.AncoraggioI = r.Byte.Get<float>(1254);
    d.AncoraggioJ = r.Byte.Get<float>(1258);
    return d;
}

// One present zone on either face is enough. The sheet's layout draws view B on this answer, and
// view C on the transverse counterpart below.
bool PresentiFibreLongitudinali(const TDatiFrpTrave& d)
{
    for (int k = 0; k < 3; ++k)
        if (d.Sup[k].Presente || d.Inf[k].Presente) return true;
    return false;
}

bool PresentiFibreTrasversali(const TDatiFrpTrave& d) { return d.FTI.Presente || d.FTF.Presente; }

// Builds the elevation in local coordinates, with the top face starting at (0, 0) and L measured
// horizontally. Depths are taken at right angles to the beam, then the lines are run to the end
// verticals. With L = 400, dz = 300 and H = 40, the top face is 500 long and the bottom face goes
// from (0, -50) to (400, 250): the vertical gap is 50, not 40.
TProspettoTraveFRP ProspettoTraveFRP(const TSezioneTipoFRP& s, float L, float dz)
{
    TProspettoTraveFRP e;
    e.Forma = static_cast<char>(s.Forma);
    const auto& D = s.D;
    // The last sum serves the remaining shapes together, so it relies on the dimensions a shape
    // does not have being zero.
    e.H = FormaTipologia(s.Forma) == TFormaTipologia::Fondazione  ? D[6] + D[7]
          : FormaTipologia(s.Forma) == TFormaTipologia::Circolare ? D[1]
                                                                  : D[6] + D[7] + D[8];
    e.L = L;
    e.T = {{0, 0}, {L, dz}};
    e.B = SuVerticali(Parallelo(e.T, -e.H), L);
    if (FormaTipologia(s.Forma) == TFormaTipologia::aT || FormaTipologia(s.Forma) == TFormaTipologia::DoppioT) {
        e.AlaSup = true;
        e.AlaS = SuVerticali(Parallelo(e.T, -D[6]), L);
    }
    if (FormaTipologia(s.Forma) == TFormaTipologia::Fondazione) {
        e.AlaInf = true;
        e.AlaI = SuVerticali(Parallelo(e.B, D[6]), L);
    } else if (FormaTipologia(s.Forma) == TFormaTipologia::DoppioT) {
        e.AlaInf = true;
        e.AlaI = SuVerticali(Parallelo(e.B, D[8]), L);
    }
    return e;
}

// Zone 1 starts at the face's first end, zone 2 is centred and the remaining one finishes at the
// second end. On a face 500 long at 30 %, via is 350 and the zones cover 0-150, 175-325 and
// 350-500. The sheet is shown 1 thick outside the face, whatever its real thickness.
std::vector<TPointS> PoligonoFasciaLongitudinale(const TSegmentoFRP& f, int zona, bool sopra, float percentuale)
{
    const float L = Lunghezza(f), via = (1 - percentuale / 100) * L;
    TSegmentoFRP s = f;
    if (zona == 1) s.B = Lungo(f, f.B, -via);
    else if (zona == 2) s = {Lungo(f, f.A, via / 2), Lungo(f, f.B, -via / 2)};
    else s.A = Lungo(f, f.A, via);
    const TSegmentoFRP fuori = Parallelo(s, sopra ? 1 : -1);
    // Corners 0 and 1 lie on the beam's face and 3 and 2 are their outer counterparts. The
    // dimension lines, letters and cut marks rely on this order.
    return {s.A, s.B, fuori.B, fuori.A};
}

// Finds two opposite sides of the wrapped area, a and b, and the length R that the zone's
// percentage refers to, then cuts the sides down to the zone and fills them with strips or one
// sheet. An absent zone or a wrap kind outside 1 to 4 gives no polygon.
std::vector<std::vector<TPointS>> FasceTrasversaliTrave(const TProspettoTraveFRP& e, bool FTI,
                                                        const TZonaTrasvFRP& zona, bool strisce, int fasciatura,
                                                        float profonditaU)
{
    std::vector<std::vector<TPointS>> out;
    if (!zona.Presente || fasciatura < 1 || fasciatura > 4) return out;
    TSegmentoFRP a, b;   // q0q1 and q2q3
    float R = 0;
    const char f = e.Forma;
    switch (fasciatura) {
    case 1: {
        // The second side is a parallel of the bottom face, not the top face itself, so its ends
        // lie square to the beam and the strips of a sloping beam come out perpendicular to it.
        // Where there are flanges, the ends slide along those perpendiculars until they meet the
        // web's edge.
        a = e.B;
        b = Parallelo(e.B, DistanzaRetta(e.T.A, e.B));
        R = Lunghezza(e.B);
        if ((FormaTipologia(f) == TFormaTipologia::Fondazione || FormaTipologia(f) == TFormaTipologia::DoppioT) &&
            e.AlaInf)
            a = {SuRetta(a.A, b.A, e.AlaI), SuRetta(a.B, b.B, e.AlaI)};
        if ((FormaTipologia(f) == TFormaTipologia::aT || FormaTipologia(f) == TFormaTipologia::DoppioT) && e.AlaSup)
            b = {SuRetta(b.A, a.A, e.AlaS), SuRetta(b.B, a.B, e.AlaS)};
        break;
    }
    case 2: {
        // The legs run the full depth, or down to the top of the footing for a foundation beam.
        // The top side is then raised by 1 so that the sheet shows above the face.
        a = e.T;
        b = Parallelo(e.T, -DistanzaRetta(e.B.A, e.T));
        R = Lunghezza(e.T);
        if (FormaTipologia(f) == TFormaTipologia::Fondazione && e.AlaInf)
            b = {SuRetta(b.A, a.A, e.AlaI), SuRetta(b.B, a.B, e.AlaI)};
        a = Parallelo(a, 1);
        break;
    }
    case 3: {
        // With a depth H of 50 and profonditaU of 10, the legs end 40 above the bottom face. On a
        // T section they end at the underside of the flange instead. The bottom side is lowered by
        // 1 to show the sheet under the face.
        a = e.B;
        // The legs stop at the U-leg depth below the top face.
        b = Parallelo(e.B, DistanzaRetta(e.T.A, e.B) - profonditaU);
        R = Lunghezza(e.B);
        if (FormaTipologia(f) == TFormaTipologia::aT && e.AlaSup)
            b = {SuRetta(b.A, a.A, e.AlaS), SuRetta(b.B, a.B, e.AlaS)};
        a = Parallelo(a, -1);
        break;
    }
    default: {
        a = e.T;
        b = e.B;
        // The length the two faces share measured along the beam.
        const double ang = std::atan2(e.T.B.Y - e.T.A.Y, e.T.B.X - e.T.A.X), c = std::cos(-ang), s = std::sin(-ang);
        auto x = [&](TPointS p) { return p.X * c - p.Y * s; };
        // Both faces end on the same verticals, so on a sloping beam they are offset along the
        // axis. With L = 400, dz = 300 and H = 40, the top face spans 0 to 500 along the axis and
        // the bottom one -30 to 470, which leaves R = 470. On a level beam R is simply L.
        R = static_cast<float>(std::min(x(a.B), x(b.B)) - std::max(x(a.A), x(b.A)));
        a = Parallelo(a, 1);
        b = Parallelo(b, -1);
        break;
    }
    }
    // The zone: FTI from end I, FTF from end J.
    const float via = R - R * zona.Estensione / 100;
    // via is the part of R left uncovered: at 30 % of 500 it is 350. FTI keeps the start of the
    // sides and gives up their far end, FTF the reverse. Both sides are shortened by the same
    // amount so that the strips between them keep their direction.
    if (FTI) {
        a.B = Lungo(a, a.B, -via);
        b.B = Lungo(b, b.B, -via);
    } else {
        a.A = Lungo(a, a.A, via);
        b.A = Lungo(b, b.A, via);
    }
    if (!strisce) {
        out.push_back({a.A, b.A, b.B, a.B});
        return out;
    }
    return StrisceTraDueLati(zona, a, b);
}

TVistaTraveFRP DisegnaVistaTraveFRP(TDisegnoConsolidamento* c, const TTraveFRP& t, const TDatiFrpTrave& d,
                                    const TSceltaVistaFRP& v, float dx, float dy)
{
    // Measuring draws into a record nobody reads.
    TDisegnoConsolidamento scarto;
    // With a null record the same drawing steps run on the scratch one, so measuring and drawing
    // give the same extent. The section and table routines receive the null pointer instead, which
    // is their own way of measuring only.
    TDisegnoConsolidamento& dis = c ? *c : scarto;
    const TPenna p{dis, dx, dy};
    TVistaTraveFRP out;
    auto& ing = out.Ingombro;
    const auto& e = t.Prospetto;
    const float H = e.H;

    // Elevation with the stubs of the columns (or the faces prolonged where none).
    std::vector<TSegmentoFRP> linee{e.T, e.B};
    if (e.AlaSup) linee.push_back(e.AlaS);
    if (e.AlaInf) linee.push_back(e.AlaI);
    auto monco = [&](TPointS q, bool pilastro, float verso, const TSegmentoFRP& faccia, float dir) {
        return pilastro ? TSegmentoFRP{q, {q.X, q.Y + verso * H}} : TSegmentoFRP{q, Lungo(faccia, q, dir * H)};
    };
    linee.push_back(monco(e.B.A, t.PilastroI, -1, e.B, -1));
    linee.push_back(monco(e.B.B, t.PilastroJ, -1, e.B, 1));
    linee.push_back(monco(e.T.A, t.PilastroSopraI, 1, e.T, -1));
    linee.push_back(monco(e.T.B, t.PilastroSopraJ, 1, e.T, 1));
    for (const auto& s : linee) {
        Allarga(ing, s);
        p.Linea(s, GDL_LIV_CONTORNI);
    }
    // The grid-line axes through the ends.
    const TSegmentoFRP asseI{{e.B.A.X, e.B.A.Y - H}, {e.B.A.X, e.B.A.Y + 2 * H}};
    const TSegmentoFRP asseJ{{e.B.B.X, e.B.B.Y - H}, {e.B.B.X, e.B.B.Y + 2 * H}};
    for (const auto& [asse, filo] : {std::pair{asseI, &t.FiloI}, std::pair{asseJ, &t.FiloJ}}) {
        p.Linea(asse, GDL_LIV_ASSI, LineaNascosta);
        p.Testo(asse.B, *filo, "CL", 15, GDL_liv_FiliFissi);
        Allarga(ing, asse);
    }
    const float yAlto = std::max(asseI.B.Y, asseJ.B.Y);
    if (v.DettaglioLong)
        p.Testo({asseI.A.X + 20, yAlto}, "Particolare fibre longitudinali", "LD", 10, GDL_LIV_TITOLI);
    if (v.DettaglioTrasv)
        p.Testo({asseI.A.X + 20, yAlto}, "Particolare fibre trasversali", "LD", 10, GDL_LIV_TITOLI);

    // Cross-sections beside the elevation, their base line at the bottom face's end J.
    TParametriSezioneFRP ps;
    ps.ProfonditaU = d.ProfonditaU;
    // The section routine works in sheet coordinates, so dx and dy are added here, while the
    // extent ing stays local to the view.
    ps.Y = dy + e.B.B.Y;
    // The plain section takes precedence: it has no wrap and no label, and its extent widens the
    // view's. The wrapped section is drawn in the same place but leaves the extent as it is.
    if (v.SezioneSemplice || v.Trasversali) {
        ps.X = dx + ing.Max.X + H;
        if (!v.SezioneSemplice) {
            ps.Fasciatura = d.Fasciatura;
            ps.Etichetta = -2;
        }
        const auto s = DisegnaSezioneRinforzata(c ? &dis : nullptr, t.Sezione, ps);
        ++out.Sezioni;
        if (v.SezioneSemplice && !s.Vuoto()) {
            // The returned extent is relative to the section's origin. Adding ps.X and subtracting
            // dx brings it into the view's local coordinates.
            ing.Allarga({s.Min.X + ps.X - dx, s.Min.Y + ps.Y - dy});
            ing.Allarga({s.Max.X + ps.X - dx, s.Max.Y + ps.Y - dy});
        }
    } else if (v.Longitudinali) {
        const float x0 = dx + ing.Max.X + 20;
        float w = -1;
        for (int k = 0; k < 3; ++k) {
            if (!d.Sup[k].Presente && !d.Inf[k].Presente) continue;
            TParametriSezioneFRP z = ps;
            z.StrisciaSup = d.Sup[k].Presente;
            z.StrisciaInf = d.Inf[k].Presente;
            z.LarghezzaSup = d.LarghezzaSup;
            z.LarghezzaInf = d.LarghezzaInf;
            z.Longitudinali = true;
            // The count of sections drawn so far becomes the label, from 0 for "Sezione 1". The
            // cut marks further down skip the same zones, so "Sez2" marks the place of "Sezione
            // 2".
            z.Etichetta = out.Sezioni;
            // The section's width is known after the first one has been drawn, so that one goes to
            // x0. Later ones take a slot by zone: with w = 60 and zones 1 and 3 present, the
            // second section starts 240 beyond x0 and the slot of zone 2 stays free.
            z.X = w < 0 ? x0 : x0 + 2.0f * static_cast<float>(k) * w;
            const auto s = DisegnaSezioneRinforzata(c ? &dis : nullptr, t.Sezione, z);
            ++out.Sezioni;
            if (!s.Vuoto()) w = s.Max.X - s.Min.X;
        }
    }

    // The longitudinal sheets, lettered, dimensioned, tabled and cut.
    std::vector<std::vector<TPointS>> sopra(3), sotto(3);
    if (v.Longitudinali) {
        std::vector<TPointS> etichette;
        // Top zones come first, then bottom ones. Rows and letters are added in the same pass, so
        // letter i belongs to row i; changing one order without the other would mislabel the
        // table.
        for (const bool su : {true, false}) {
            const auto& faccia = su ? e.T : e.B;
            const float L = Lunghezza(faccia);
            for (int k = 0; k < 3; ++k) {
                const auto& z = su ? d.Sup[k] : d.Inf[k];
                if (!z.Presente) continue;
                auto q = PoligonoFasciaLongitudinale(faccia, k + 1, su, z.Estensione);
                (su ? sopra : sotto)[static_cast<std::size_t>(k)] = q;
                // The end anchorages belong to the outer zones, so the middle zone takes 0 and
                // counts as not anchored. The threshold of 3 is tested on hundredths: 2.996 passes
                // and 2.99 does not.
                const float anc = k == 0 ? d.AncoraggioI : k == 2 ? d.AncoraggioJ : 0.0f;
                out.Righe.push_back({su ? d.LarghezzaSup : d.LarghezzaInf, L * z.Estensione / 100, z.Strati,
                                     z.Spessore, std::round(anc * 100) >= 300});
                // The strip's letter a quarter along it: its length's figure
                // stands at its middle.
                const TPointS m = Medio(q[3], Medio(q[2], q[3]));
                // The shift of 7 points into the beam, down from the top sheet and up from the
                // bottom one, away from the dimensions placed outside.
                etichette.push_back({m.X, m.Y + (su ? -7.0f : 7.0f)});
                p.Poli(q, GDL_LIV_RinforzoFRP_Long);
                if (!v.DettaglioLong) continue;
                const float lato = su ? 1.0f : -1.0f;
                const TSegmentoFRP bordo{q[3], q[2]};
                if (k != 1) {
                    const auto s = Parallelo(bordo, lato * 5);
                    p.Quota(s, Intero(Lunghezza(s)));
                } else {
                    // The middle zone's dimension stands 25 out, not 5, clear of those of the
                    // outer zones, which its sheet may overlap.
                    const auto s = Parallelo(bordo, lato * 25);
                    p.Quota(s, Intero(Lunghezza(s)));
                    const float Lp = L * z.Estensione / 100;
                    // Dimensions the gap from the start of the face to the middle sheet. On a face
                    // of 500 with a 150 sheet it goes back 175 from the sheet's start, so it
                    // measures 175. A sheet as long as the face leaves no gap and no dimension.
                    const TSegmentoFRP inizio{Lungo(s, s.A, -(L - Lp) / 2), Lungo(s, s.B, -Lp)};
                    if (!Uguale2(Lunghezza(inizio), 0)) p.Quota(inizio, Intero(Lunghezza(inizio)));
                }
            }
        }
        if (v.DettaglioLong) {
            for (std::size_t i = 0; i < etichette.size(); ++i)
                p.Testo(etichette[i], LetteraSezione(i), "CC", 10, GDL_LIV_RinforzoFRP_Long);
            const auto tab =
                DisegnaTabellaFibreLongitudinali(c ? &dis : nullptr, 10, false, out.Righe, dy + ing.Min.Y - 10,
                                                 dx + ing.Min.X);
            // Taken before the table widens the extent, so that the legend starts level with the
            // top of the table; computed afterwards, it would drop below it.
            const float yLeg = dy + ing.Min.Y - 10;
            if (!tab.Vuoto()) {
                ing.Allarga({tab.Min.X - dx, tab.Min.Y - dy});
                ing.Allarga({tab.Max.X - dx, tab.Max.Y - dy});
                if (c) LegendaTraveFRP(dis, t, yLeg, tab.Max.X + 20);
            }
            // The cut marks of the zone sections, numbered over the zones that have one.
            int n = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                const auto& qs = sopra[k];
                const auto& qi = sotto[k];
                if (qs.empty() && qi.empty()) continue;
                TSegmentoFRP taglio;
                // With sheets on both faces, the cut stands halfway between the start of the top
                // sheet and the end of the bottom one. For sheets covering 0-150 above and 0-100
                // below, both ends of the cut fall at 50. With one sheet it passes through that
                // sheet's middle.
                if (!qs.empty() && !qi.empty()) {
                    const TPointS suB = Parallelo({qi[1], qi[0]}, -H).A;
                    const TPointS giuS = Parallelo({qs[0], qs[1]}, -H).A;
                    taglio = {Medio(qs[0], suB), Medio(giuS, qi[1])};
                } else if (!qs.empty()) {
                    const TSegmentoFRP lato{qs[0], qs[1]};
                    taglio = {Medio(qs[0], qs[1]), Medio(Parallelo(lato, -H).A, Parallelo(lato, -H).B)};
                } else {
                    const TSegmentoFRP lato{qi[0], qi[1]};
                    taglio = {Medio(qi[0], qi[1]), Medio(Parallelo(lato, H).A, Parallelo(lato, H).B)};
                }
                // Both ends are extended by 3 so that the mark sticks out of the sheets, which are
                // drawn 1 thick.
                taglio = {Lungo(taglio, taglio.A, -3), Lungo(taglio, taglio.B, 3)};
                p.Linea(taglio, GDL_LIV_SEZIONI, LineaTratteggiata);
                // The cut starts at the bottom when the zone has a bottom sheet alone. Ordering
                // its ends by height keeps the text turned the same way in the three cases.
                const TPointS& alto = taglio.A.Y >= taglio.B.Y ? taglio.A : taglio.B;
                const TPointS& basso = taglio.A.Y >= taglio.B.Y ? taglio.B : taglio.A;
                const float rot =
                    static_cast<float>(vantor::Matematica::RotazRad(alto, basso) - std::numbers::pi);
                p.Testo(Medio(taglio.A, taglio.B), "Sez" + std::to_string(++n), "CU", 6, GDL_LIV_SEZIONI, rot);
            }
            out.TracceSezione = n;
        }
    }

    // The transverse strips of the end zones.
    if (v.Trasversali) {
        for (const bool fti : {true, false}) {
            const auto& z = fti ? d.FTI : d.FTF;
            const auto q = FasceTrasversaliTrave(e, fti, z, d.Strisce, d.Fasciatura, d.ProfonditaU);
            for (const auto& s : q) p.Poli(s, GDL_LIV_RinforzoFRP_Taglio);
            if (q.empty() || !v.DettaglioTrasv) continue;
            // The first and last strip bound the zone; with a continuous sheet both names refer to
            // the same polygon.
            const auto& a = q.front();
            const auto& b = q.back();
            TSegmentoFRP s;
            TPointS et;
            // Side a is the bottom face for wraps 1 and 3 and the top face for 2 and 4, which
            // changes the corners that form the lower edge. In both branches s joins the zone's
            // ends along the lower edge, for the dimension, and et is the middle of the upper
            // edge, for the name.
            if (!(std::round(a[0].Y * 100) > std::round(a[1].Y * 100))) {
                s = {a[3], b[0]};
                et = Medio(b[1], a[2]);
            } else {
                s = {a[1], b[2]};
                et = Medio(b[3], a[0]);
            }
            s = Parallelo(s, -5);
            (fti ? out.ZonaFTI : out.ZonaFTF) = Lunghezza(s);
            p.Quota(s, Intero(Lunghezza(s)));
            p.Testo(et, fti ? "FTI" : "FTF", "CD", 10, GDL_LIV_RinforzoFRP_Taglio);
        }
        if (v.DettaglioTrasv) {
            const float y = dy + ing.Min.Y - 10;
            // FTF goes first here although the loop above starts with FTI. Lengths and zones must
            // keep the same order as each other, and the lengths exist once that loop has run.
            const auto tab = DisegnaTabellaFibreTrasversali(c ? &dis : nullptr, 10, false, false, !d.Strisce,
                                                           out.ZonaFTF, out.ZonaFTI, d.FTF, d.FTI, y, dx + ing.Min.X);
            if (!tab.Vuoto()) {
                ing.Allarga({tab.Min.X - dx, tab.Min.Y - dy});
                ing.Allarga({tab.Max.X - dx, tab.Max.Y - dy});
                if (c) LegendaTraveFRP(dis, t, y, tab.Max.X + 20);
            }
        }
    }
    // In the measuring calls dx and dy are zero, so this is how far the view reaches to the left
    // of and below its origin. The sheet's layout takes its distances from those calls.
    out.Out = {std::fabs(dx - ing.Min.X), std::fabs(dy - ing.Min.Y)};
    return out;
}

// Lays out the sheet: title, view A, then B if there are longitudinal sheets and C if there are
// transverse zones. The views are measured first because the title needs the top of A, and B and C
// need their own heights before they can be placed.
TFoglioFrpTrave DisegnaRinforziFRPTravi(const TTraveFRP& t, const TDatiFrpTrave& d, const std::string& titolo)
{
    TFoglioFrpTrave f;
    f.Titolo = titolo;
    // Registering the layers up front fixes their order and lists them even when the sheet puts
    // nothing on them.
    for (const auto l : {GDL_LIV_TITOLI, GDL_LIV_CONTORNI, GDL_liv_FiliFissi, GDL_LIV_ASSI, GDL_LIV_QUOTE,
                         GDL_LIV_SEZIONI, GDL_LIV_TESTI, GDL_LIV_RinforzoFRP_Taglio, GDL_LIV_RinforzoFRP_Long})
        Livello(f.Disegno, l);
    const TSceltaVistaFRP vA{true, true, false, false, true};
    const TSceltaVistaFRP vB{true, false, true, false, false};
    const TSceltaVistaFRP vC{false, true, false, true, false};
    const auto mA = DisegnaVistaTraveFRP(nullptr, t, d, vA, 0, 0);
    f.ConB = PresentiFibreLongitudinali(d);
    f.ConC = PresentiFibreTrasversali(d);
    TVistaTraveFRP mB, mC;
    if (f.ConB) mB = DisegnaVistaTraveFRP(nullptr, t, d, vB, 0, 0);
    if (f.ConC) mC = DisegnaVistaTraveFRP(nullptr, t, d, vC, 0, 0);
    // An empty extent still holds its starting limits of plus and minus 3.4e38, whose difference
    // overflows a float, so it counts as height 0.
    auto altezza = [](const TVistaTraveFRP& v) { return v.Ingombro.Vuoto() ? 0.0f : v.Ingombro.Max.Y - v.Ingombro.Min.Y; };
    auto maxY = [](const TVistaTraveFRP& v) { return v.Ingombro.Vuoto() ? 0.0f : v.Ingombro.Max.Y; };
    Livello(f.Disegno, GDL_LIV_TITOLI);
    f.Disegno.Testi.push_back({{0, maxY(mA) + 10}, titolo, "LD", 15, 0, GDL_LIV_TITOLI});
    f.A = DisegnaVistaTraveFRP(&f.Disegno, t, d, vA, 0, 0);
    // Leaves 100 between the bottom of A and the top of B. If A reaches down to -90 and B spans
    // -150 to 60 around its origin, sB is 210 + 90 - 150 + 100 = 250: the top of B lands at -190,
    // which is 100 under A.
    const float sB = altezza(mB) + mA.Out.Y - mB.Out.Y + 100;
    if (f.ConB) {
        f.yB = -sB;
        f.B = DisegnaVistaTraveFRP(&f.Disegno, t, d, vB, 0, -sB);
    }
    const float sC = sB + mB.Out.Y + altezza(mC) - mC.Out.Y + 100;
    if (f.ConC) {
        f.yC = -sC;
        f.C = DisegnaVistaTraveFRP(&f.Disegno, t, d, vC, 0, -sC);
    }
    return f;
}

// Tells whether a member gets a beam sheet. Section and strengthening numbers start at 1 and are
// checked before the lookups that use them. The drawing routine also checks the material number,
// so a member accepted here can still come back with Errore.
bool TraveConRinforzoFRP(const nubrel::TInputMovra& m, int piano, int numero)
{
    const auto a = m.GestioneAste.getAsta1(piano, numero);
    if (a.TipoAsta != nubrel::TTipoAsta::Trave && a.TipoAsta != nubrel::TTipoAsta::Asta3D) return false;
    if (m.GestioneAste.eTravatura(piano, numero)) return false;
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) return false;
    if (m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale != 0) return false;
    if (a.IdFrp < 1 || a.IdFrp > m.GestioneFrp.Conta()) return false;
    const auto r = m.GestioneFrp.GetFrp(a.IdFrp);
    const int tipo = r.TipoElemento();
    return (r.Classe() == 0 || r.Classe() == 1) && tipo >= 3 && tipo <= 5;
}

// Takes the member by its global number, from 1. Each check guards the lookup or decoding after it
// and returns before anything is drawn; the element type in particular must be known before
// DatiFrpTrave reads the record as a beam's.
TFoglioFrpTrave DisegnaRinforziFRPTravi(const nubrel::TInputMovra& m, int asta)
{
    TFoglioFrpTrave f;
    const std::string nome = "Asta " + std::to_string(asta);
    if (asta < 1 || asta > m.GestioneAste.getNumElemsGlob()) {
        f.Errore = nome + ": l'asta non esiste nel modello.";
        return f;
    }
    const auto a = m.GestioneAste.getAstaGlob(asta);
    if (a.IdFrp < 1 || a.IdFrp > m.GestioneFrp.Conta()) {
        f.Errore = nome + ": l'asta non ha un rinforzo FRP.";
        return f;
    }
    const auto r = m.GestioneFrp.GetFrp(a.IdFrp);
    if (r.TipoElemento() < 3 || r.TipoElemento() > 5) {
        f.Errore = nome + ": il rinforzo " + std::to_string(a.IdFrp) + " non e' di una trave.";
        return f;
    }
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) {
        f.Errore = nome + ": l'asta ha un rinforzo ma nessuna tipologia di sezione; il foglio del rinforzo non si "
                          "disegna.";
        return f;
    }
    const TDatiFrpTrave d = DatiFrpTrave(r);
    if (d.Materiale < 1 || d.Materiale > vantor2::NumMaterialiPerTipo) {
        f.Errore = nome + ": il materiale fibroso " + std::to_string(d.Materiale) + " del rinforzo non e' tra 1 e 10.";
        return f;
    }
    TTraveFRP t;
    t.Sezione = SezioneTipoFRP(m.EditorTipologie.Tipologia(a.Sezione));
    const auto ni = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), nj = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    // L is the length in plan, as ProspettoTraveFRP expects, with the height difference passed
    // separately. Passing the true length would stretch a sloping beam.
    const float L = std::hypot(nj.X - ni.X, nj.Y - ni.Y);
    t.Prospetto = ProspettoTraveFRP(t.Sezione, L, nj.Z - ni.Z);
    t.FiloI = std::to_string(a.Filo1);
    t.FiloJ = std::to_string(a.Filo2);
    // The columns below the beam's ends, and above them below the top storey.
    const bool suFili = a.TipoAsta == nubrel::TTipoAsta::Trave;
    auto pilastro = [&](int filo, int piano) {
        return suFili && filo >= 1 && piano >= 0 && piano <= nubrel::MaxPiani &&
               m.Pilastri.getPilastro(filo, piano).Sezione != 0;
    };
    const int ultimo = m.numPianiUsati();
    // The column stored at a storey is the one drawn below the beam, so the stubs above are looked
    // up one storey higher.
    t.PilastroI = pilastro(a.Filo1, a.Piano1);
    t.PilastroJ = pilastro(a.Filo2, a.Piano2);
    t.PilastroSopraI = a.Piano1 < ultimo && pilastro(a.Filo1, a.Piano1 + 1);
    t.PilastroSopraJ = a.Piano1 < ultimo && pilastro(a.Filo2, a.Piano2 + 1);
    // The class decides which table the material number refers to: the structural steels, of which
    // the name alone is used, or the fibres, whose whole entry feeds the legend.
    t.Acciaio = r.Classe() != 0;
    if (t.Acciaio)
        t.NomeAcciaio = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, d.Materiale).Nome;
    else
        t.Materiale = m.EditorMateriali.Frp(d.Materiale);
    const std::string titolo =
        " " + m.DatiGenModello.getNomePiano(a.Piano1) + " Trave " + std::to_string(a.IndiceVerifica);
    return DisegnaRinforziFRPTravi(t, d, titolo);
}

// Column counterpart of TraveConRinforzoFRP, with its own element types 1, 2 and 6 and one more
// class accepted. Here too the range checks come before the lookups.
bool PilastroConRinforzoFRP(const nubrel::TInputMovra& m, int piano, int numero)
{
    const auto a = m.GestioneAste.getAsta1(piano, numero);
    if (a.TipoAsta != nubrel::TTipoAsta::Pilastro && a.TipoAsta != nubrel::TTipoAsta::Asta3DVerticale) return false;
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) return false;
    if (m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale != 0) return false;
    if (a.IdFrp < 1 || a.IdFrp > m.GestioneFrp.Conta()) return false;
    const auto r = m.GestioneFrp.GetFrp(a.IdFrp);
    const int tipo = r.TipoElemento();
    return r.Classe() <= 2 && (tipo == 1 || tipo == 2 || tipo == 6);
}

// Both sides must run the same way, foot to head, or the polygon would cross itself. Whether the
// zone is present is left to the caller: a continuous sheet is returned without looking at z.
std::vector<std::vector<TPointS>> FasceTrasversaliZonaPilastro(const TZonaTrasvFRP& z, bool strisce,
                                                               const TSegmentoFRP& sx, const TSegmentoFRP& dx)
{
    std::vector<std::vector<TPointS>> out;
    if (!strisce) {
        out.push_back({sx.A, sx.B, dx.B, dx.A});
        return out;
    }
    return StrisceTraDueLati(z, sx, dx);
}

// Draws a column's sheet from its global number. The elevation is straightened, with its foot at y
// = 0 and its left face at x = 0, whatever the column's position or slope; section and tables
// follow to its right. As for beams, the checks return before the drawing is touched.
TFoglioFrpPilastro DisegnaRinforziFRPPilastri(const nubrel::TInputMovra& m, int asta)
{
    TFoglioFrpPilastro f;
    const std::string nome = "Asta " + std::to_string(asta);
    if (asta < 1 || asta > m.GestioneAste.getNumElemsGlob()) {
        f.Errore = nome + ": l'asta non esiste nel modello.";
        return f;
    }
    int pianoAsta = 0, numAsta = 0;
    nubrel::TAstaMovra a;
    m.GestioneAste.getAstaGlob(asta, pianoAsta, numAsta, a);
    if (a.IdFrp < 1 || a.IdFrp > m.GestioneFrp.Conta()) {
        f.Errore = nome + ": l'asta non ha un rinforzo FRP o in acciaio.";
        return f;
    }
    const auto r = m.GestioneFrp.GetFrp(a.IdFrp);
    const int tipo = r.TipoElemento();
    if (tipo != 1 && tipo != 2 && tipo != 6) {
        f.Errore = nome + ": il rinforzo " + std::to_string(a.IdFrp) + " non e' di un pilastro.";
        return f;
    }
    if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie()) {
        f.Errore = nome + ": l'asta ha un rinforzo ma nessuna tipologia di sezione; il foglio del rinforzo non si "
                          "disegna.";
        return f;
    }
    const int nMat = r.Materiale();
    if (nMat < 1 || nMat > vantor2::NumMaterialiPerTipo) {
        f.Errore = nome + ": il materiale " + std::to_string(nMat) + " del rinforzo non e' tra 1 e 10.";
        return f;
    }
    const bool acciaio = r.Classe() != 0;
    // The arrangement selects between one wrap over the whole height and separate head and foot
    // zones. The three zones are read anyway, and this flag decides which of them are drawn and
    // tabled.
    const bool strisce = r.Fasciato() != 0, intera = r.Disposizione() != 0;
    const TZonaTrasvFRP testa = ZonaTrasvRecordFRP(r, 8), piede = ZonaTrasvRecordFRP(r, 130),
                        tutta = ZonaTrasvRecordFRP(r, 252);
    const bool lungo = r.Byte.Get<uint8_t>(374) != 0;
    const float larghezzaLong = r.Byte.Get<float>(383), spessoreLong = r.Byte.Get<float>(388);
    const int stratiLong = r.Byte.Get<uint8_t>(387);
    // Thickness shown for the wraps, in cm: a steel one takes its real value, so 8 mm becomes 0.8,
    // while a fibre sheet is shown 1 thick to be visible.
    const float t = acciaio ? spessoreLong / 10 : 1.0f;
    const TGestDatLayer livTaglio = acciaio ? GDL_LIV_RinforzoAcc_Taglio : GDL_LIV_RinforzoFRP_Taglio;
    const TGestDatLayer livLong = acciaio && spessoreLong != 0 ? GDL_LIV_RinforzoAcc_Long : GDL_LIV_RinforzoFRP_Long;
    const TSezioneTipoFRP sez = SezioneTipoFRP(m.EditorTipologie.Tipologia(a.Sezione));

    auto& c = f.Disegno;
    for (const auto l : {GDL_LIV_TITOLI, GDL_LIV_CONTORNI, GDL_liv_FiliFissi, GDL_LIV_ASSI, GDL_LIV_QUOTE,
                         GDL_LIV_SEZIONI, GDL_LIV_TESTI, GDL_LIV_RinforzoFRP_Taglio, GDL_LIV_RinforzoFRP_Long,
                         GDL_LIV_RinforzoAcc_Taglio, GDL_LIV_RinforzoAcc_Long})
        Livello(c, l);
    const TPenna p{c, 0, 0};

    // The column from its foot to its head, whatever the order of its ends.
    const auto n1 = m.GestioneNodi.getNodo(a.Piano1, a.Filo1), n2 = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
    // The comparison is strict, so with both ends at the same height the second one is taken as
    // the head.
    const bool primoInAlto = n1.Z > n2.Z;
    const int filoT = primoInAlto ? a.Filo1 : a.Filo2, pianoT = primoInAlto ? a.Piano1 : a.Piano2;
    const int filoP = primoInAlto ? a.Filo2 : a.Filo1, pianoP = primoInAlto ? a.Piano2 : a.Piano1;
    const auto& nodoT = primoInAlto ? n1 : n2;
    // The length is taken in space, so an inclined column is shown at its true length.
    f.Lc = std::sqrt((n2.X - n1.X) * (n2.X - n1.X) + (n2.Y - n1.Y) * (n2.Y - n1.Y) + (n2.Z - n1.Z) * (n2.Z - n1.Z));
    const bool suFili = a.TipoAsta == nubrel::TTipoAsta::Pilastro;
    // The grid line the column stands on (none for a column on nodes lying on a member).
    const int filo = nodoT.Tipo == 1 ? 0 : filoT;
    float angolo = 0;
    if (suFili && filo >= 1 && filo <= m.FiliFissi.numFili()) angolo = m.FiliFissi.getFilo(filo).Angolo;
    // A column turned by 90 or 270 degrees shows its other side: a 30 x 50 rectangle is drawn 50
    // wide instead of 30.
    f.W = sez.D[1]; // a circle's D1 is its diameter, as a rectangle's width
    if (Uguale2(angolo, 90) || Uguale2(angolo, 270)) f.W = sez.D[6];
    const float W = f.W;

    // The beams framing in at the head and at the foot, left and right of the column in plan.
    const float xc = nodoT.X;
    // Finds the deepest beam on either side of the column at a storey. Both results are cleared
    // first, so a storey outside the model gives 0, which the code below reads as no beam on that
    // side.
    auto travi = [&](int piano, int numero, float& sinistra, float& destra) {
        sinistra = destra = 0;
        if (piano < 0 || piano > m.GestioneAste.numPiani()) return;
        for (int i = 1; i <= m.GestioneAste.numElementi(piano); ++i) {
            const auto b = m.GestioneAste.getAsta1(piano, i);
            if (b.TipoAsta != nubrel::TTipoAsta::Trave && b.TipoAsta != nubrel::TTipoAsta::Asta3D) continue;
            if (m.GestioneAste.eTravatura(piano, i)) continue;
            // A beam may meet the column with either end; the opposite end tells which side it
            // lies on. Storey and number must both match, since the same grid line recurs at other
            // storeys.
            int lontano = 0, pianoLontano = 0;
            if (b.Filo1 == numero && b.Piano1 == piano) lontano = b.Filo2, pianoLontano = b.Piano2;
            else if (b.Filo2 == numero && b.Piano2 == piano) lontano = b.Filo1, pianoLontano = b.Piano1;
            else continue;
            if (b.Sezione < 1 || b.Sezione > m.EditorTipologie.numTipologie()) continue;
            // Just the depth H is used, and it does not depend on the length, so 1 and 0 stand in
            // for the real length and slope.
            const float h = ProspettoTraveFRP(SezioneTipoFRP(m.EditorTipologie.Tipologia(b.Sezione)), 1, 0).H;
            const float xl = m.GestioneNodi.getNodo(pianoLontano, lontano).X;
            // A beam whose far end has the same x as the column runs along the line of sight and
            // counts for neither side.
            if (Uguale2(xl, xc)) continue;
            (xl < xc ? sinistra : destra) = std::max(xl < xc ? sinistra : destra, h);
        }
    };
    travi(pianoT, filoT, f.SinistraTesta, f.DestraTesta);
    travi(pianoP, filoP, f.SinistraPiede, f.DestraPiede);
    // Each face stops under the beams on its side. With Lc = 300 and beams 50 deep on the left and
    // 60 on the right, the faces end at 250 and 240.
    TSegmentoFRP F1{{0, 0}, {0, f.Lc - f.SinistraTesta}}, F2{{W, 0}, {W, f.Lc - f.DestraTesta}};
    std::vector<TSegmentoFRP> linee;
    if (f.SinistraTesta != 0) linee.push_back({F1.B, {F1.B.X - f.SinistraTesta, F1.B.Y}});
    if (f.DestraTesta != 0) linee.push_back({F2.B, {F2.B.X + f.DestraTesta, F2.B.Y}});
    // A beam at the foot is shown by a line leading outwards, as long as its depth. If the beam is
    // on the other side alone, this face is prolonged downwards by that beam's depth instead.
    if (f.SinistraPiede != 0) linee.push_back({F1.A, {F1.A.X - f.SinistraPiede, F1.A.Y}});
    else if (f.DestraPiede != 0) linee.push_back({F1.A, {F1.A.X, F1.A.Y - f.DestraPiede}});
    if (f.DestraPiede != 0) linee.push_back({F2.A, {F2.A.X + f.DestraPiede, F2.A.Y}});
    else if (f.SinistraPiede != 0) linee.push_back({F2.A, {F2.A.X, F2.A.Y - f.SinistraPiede}});
    linee.push_back(F1);
    linee.push_back(F2);
    for (const auto& s : linee) {
        p.Linea(s, GDL_LIV_CONTORNI);
        Allarga(f.Ingombro, s);
    }
    p.Quota({{-15, F1.A.Y}, {-15, F1.B.Y}}, Intero(Lunghezza(F1)));
    p.Quota({{W + 15, F2.A.Y}, {W + 15, F2.B.Y}}, Intero(Lunghezza(F2)));
    auto& ing = f.Ingombro;
    p.Linea({{W / 2, ing.Min.Y}, {W / 2, ing.Max.Y}}, GDL_LIV_ASSI, LineaNascosta);
    p.Testo({W / 2, ing.Max.Y}, std::to_string(filoT), "CL", 15, GDL_LIV_ASSI);

    // Over the height the two faces share.
    const float y0 = std::max(F1.A.Y, F2.A.Y), y1 = std::min(F1.B.Y, F2.B.Y);
    // Longitudinal strips sit at the corners, which a circular section lacks. With W = 30, a width
    // of 8 and tl = 1, they cover -1 to 8 and 22 to 31.
    if (lungo && FormaTipologia(sez.Forma) != TFormaTipologia::Circolare) {
        const float tl = acciaio && spessoreLong != 0 ? spessoreLong / 10 : 1.0f;
        p.Poli({{-tl, y0}, {larghezzaLong, y0}, {larghezzaLong, y1}, {-tl, y1}}, livLong);
        p.Poli({{W - larghezzaLong, y0}, {W + tl, y0}, {W + tl, y1}, {W - larghezzaLong, y1}}, livLong);
    }
    const TSegmentoFRP sx{{-t, y0}, {-t, y1}}, dx{{W + t, y0}, {W + t, y1}};
    // Cuts the column down to one end zone, then dimensions and draws it. The length it returns is
    // kept in f.Testa or f.Piede for the transverse table. Over a shared height of 240, a 25 %
    // zone covers 180-240 at the head and 0-60 at the foot.
    auto zona = [&](const TZonaTrasvFRP& z, bool inTesta) {
        TSegmentoFRP s = sx, d = dx;
        const float k = z.Estensione / 100;
        if (inTesta) {
            s.A.Y = s.B.Y - k * (s.B.Y - s.A.Y);
            d.A.Y = d.B.Y - k * (d.B.Y - d.A.Y);
        } else {
            s.B.Y = s.A.Y + k * (s.B.Y - s.A.Y);
            d.B.Y = d.A.Y + k * (d.B.Y - d.A.Y);
        }
        const float lz = Lunghezza(d);
        p.Quota({{d.A.X + 31, d.A.Y}, {d.B.X + 31, d.B.Y}}, Intero(lz));
        for (const auto& q : FasceTrasversaliZonaPilastro(z, strisce, s, d)) {
            p.Poli(q, livTaglio);
            ++f.Strisce;
        }
        return lz;
    };
    if (intera) {
        // The whole-height wrap gets no dimension of its own; the column's dimensions already
        // stand beside it.
        if (tutta.Presente)
            for (const auto& q : FasceTrasversaliZonaPilastro(tutta, strisce, sx, dx)) {
                p.Poli(q, livTaglio);
                ++f.Strisce;
            }
    } else {
        if (testa.Presente) f.Testa = zona(testa, true);
        if (piede.Presente) f.Piede = zona(piede, false);
    }

    // The section, its legend and the two tables beside the elevation.
    const bool trasv = intera ? tutta.Presente : (testa.Presente || piede.Presente);
    TParametriSezioneFRP ps;
    ps.X = ing.Max.X + 100;
    ps.Y = (ing.Min.Y + ing.Max.Y) / 2;
    ps.Angolari = lungo;
    ps.Acciaio = acciaio;
    ps.SpessoreAcciaio = spessoreLong;
    ps.LatoAngolare = larghezzaLong;
    // Saved before the section widens the extent, because the legend is placed from the
    // elevation's edge plus the section's width. Using the widened extent would count the section
    // twice.
    const float xMaxElev = ing.Max.X;
    TIngombroFRP es;
    if (trasv) {
        ps.Fasciatura = FasciaChiusa;
        ps.Scostamento = true;
        ps.Etichetta = -2;
        es = DisegnaSezioneRinforzata(&c, sez, ps);
        if (!es.Vuoto()) {
            // The section's extent is relative to its origin, while the elevation is already in
            // sheet coordinates, so the origin is added before merging them.
            ing.Allarga({es.Min.X + ps.X, es.Min.Y + ps.Y});
            ing.Allarga({es.Max.X + ps.X, es.Max.Y + ps.Y});
        }
        const float xl = xMaxElev + 150 + (es.Vuoto() ? 0 : es.Max.X - es.Min.X), yl = ps.Y + 30;
        if (!acciaio) {
            ScriviLegendaMateriale(c, m.EditorMateriali.Frp(nMat), 10, yl, xl);
        } else {
            p.Testo({xl, yl},
                    "Materiale: " + m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nMat).Nome,
                    "LC", 10, GDL_LIV_TESTI);
        }
    } else {
        es = DisegnaSezioneRinforzata(&c, sez, ps);
    }
    const float yTab = es.Vuoto() ? 0 : es.Min.Y;
    const float Lmin = std::min(Lunghezza(F1), Lunghezza(F2));
    TIngombroFRP tl;
    if (lungo && FormaTipologia(sez.Forma) != TFormaTipologia::Circolare) {
        bool anc = false;
        // Steel counts as not anchored. For fibre, the whole-height wrap decides by its own
        // anchorage and the separate zones by either one; the threshold is again 3, tested on
        // hundredths.
        if (!acciaio)
            anc = intera ? std::round(tutta.Ancoraggio * 100) >= 300
                         : std::round(testa.Ancoraggio * 100) >= 300 || std::round(piede.Ancoraggio * 100) >= 300;
        f.Righe.push_back({larghezzaLong, Lmin, stratiLong, spessoreLong, anc});
        tl = DisegnaTabellaFibreLongitudinali(&c, 10, true, f.Righe, yTab, ing.Max.X + 100);
    }
    // The transverse table goes 40 below the longitudinal one, aligned with its left edge, or
    // takes its place when there is none.
    const float xT = tl.Vuoto() ? ing.Max.X + 100 : tl.Min.X, yT = tl.Vuoto() ? yTab : tl.Min.Y - 40;
    if (intera) {
        if (tutta.Presente)
            DisegnaTabellaFibreTrasversali(&c, 10, true, false, !strisce, Lmin, 0, tutta, TZonaTrasvFRP{}, yT, xT);
    } else if (testa.Presente || piede.Presente) {
        // The foot goes first in the table. The lengths must follow the same order as the zones,
        // and both were filled by zona above.
        DisegnaTabellaFibreTrasversali(&c, 10, false, true, !strisce, f.Piede, f.Testa, piede, testa, yT, xT);
    }
    const std::string pianoNome = m.DatiGenModello.getNomePiano(pianoAsta);
    f.Titolo = suFili ? pianoNome + " Pilastro " + std::to_string(filoT)
                      : pianoNome + " Pilastro Nodi " + std::to_string(filoT) + "-" + std::to_string(filoP);
    // Written last because the section may have raised the top of the extent; the title goes 30
    // above the highest item counted in it.
    p.Testo({ing.Min.X, ing.Max.Y + 30}, f.Titolo, "LD", 15, GDL_LIV_TITOLI);
    return f;
}

} // namespace drawings::rinforzi
