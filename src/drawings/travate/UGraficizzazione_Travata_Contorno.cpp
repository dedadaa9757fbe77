// The outline of a beam-line elevation: title, support labels and level
// marks, the concrete faces with their flanges, the columns, walls and
// orthogonal members at the supports with their break lines, the axes; and
// the completion of the drawing data they need (column faces, flange lines,
// column bar lines, the top bar line cut at the axes).
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Matematica.h"

namespace drawings {

namespace M = vantor::Matematica;
using namespace checkdata;

namespace {

// The layer's name as the drawing preferences give it now.
std::string Liv(TGestDatLayer l) { return NomeLivelloDisegno(l); }

// Crossing of the infinite lines through a and b; the code of the platform
// (4 parallel, 5 the same line: P untouched).
int Incrocio(const retta& a, const retta& b, TPointS& P)
{
    int codice = 0;
    // The crossing goes through local copies because callers pass an end of one of the two lines
    // as P (l.s together with l): nothing is stored until both lines have been read. On codes 4
    // and 5 P keeps what it held on entry, so callers load their fallback point into it first.
    float X = P.X, Y = P.Y;
    M::Inters(a.s.X, a.s.Y, a.D.X, a.D.Y, b.s.X, b.s.Y, b.D.X, b.D.Y, X, Y, codice, 2);
    if (codice != 4 && codice != 5)
        P = {X, Y};
    return codice;
}

void Linea(const TControlloDxf& c, const TPointS& a, const TPointS& b, const std::string& liv)
{
    ScriviLineaDxf(c, a.X, a.Y, b.X, b.Y, liv);
}

void Linea(const TControlloDxf& c, const retta& r, const std::string& liv) { Linea(c, r.s, r.D, liv); }

// In a column face s is the lower end and D the upper one. The trimming below relies on it: lower
// faces have their D moved to the beam, upper faces start from their s on it.
retta Verticale(float x, float y0, float y1) { return {{x, y0}, {x, y1}}; }

bool SuParete(const TDatiTravata& t, int piece)
{
    // Pieces and spans are numbered apart: several pieces can share one span, so the span is
    // reached through CampataTratto.
    return CampataTravata(t, t.CampataTratto[piece]).ParInf.Num > 0;
}

} // namespace

bool AppoggioMuraturaSottoCalcestruzzoSopra(const TDatiTravata& t, int i)
{
    return t.NatPilIn[i] == NP_PilM && t.NatPilSu[i] == NP_PilCa;
}

// No pair accepted here is NP_PilM under NP_PilCa, which belongs to the function above, so at most
// one of the two holds for a support. AncheCalcestruzzo adds the cases where concrete is the only
// material: below and above, below alone, or above alone.
bool AppoggioSuPilastri(const TDatiTravata& t, int i, bool AncheCalcestruzzo)
{
    const uint8_t in = t.NatPilIn[i], su = t.NatPilSu[i];
    if (in == NP_PilM && (su == NP_PilM || su == NP_None))
        return true;
    if (in == NP_PilCa && su == NP_PilM)
        return true;
    if (AncheCalcestruzzo &&
        ((in == NP_PilCa && (su == NP_PilCa || su == NP_None)) || (in == NP_None && su == NP_PilCa)))
        return true;
    return false;
}

void QuotaBaseProspettoTravata(const TDatiTravata& t, float& Y)
{
    // The soffits are straight, so their ends are enough to find the lowest point: ends at 300 and
    // 260 give a base of 210. With no pieces the starting value stays in place and Y is no usable
    // level.
    Y = 1e30f;
    for (int i = 1; i <= t.NumTratti; ++i)
        Y = std::min({Y, t.LineaIntradosso[i].s.Y, t.LineaIntradosso[i].D.Y});
    Y -= 50;
}

void ScriviTitoloTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                         const nubrel::TInputMovra& Modello, int IndiceTravata, float Y)
{
    const auto& T = t.TravataCorrente;
    // A line with a positive NumTel is titled by that number; otherwise its zero-based index is
    // shown from 1, so index 0 reads "Travata 1".
    std::string titolo = T.NumTel > 0 ? "Telaio " + std::to_string(T.NumTel)
                                      : "Travata " + std::to_string(IndiceTravata + 1);
    // The value -99 is no index for a floor's name, so such a line takes the name of floor 0.
    const int piano = T.Piano == -99 ? 0 : T.Piano;
    titolo += " " + Modello.DatiGenModello.getNomePiano(piano);
    ScriviTestoDxf(ctx, c, 0, Y, titolo, "LD", 15, 0, Liv(GDL_LIV_TITOLI), true);
}

void ScriviNumeriQuoteAppoggiTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c, float Y)
{
    const bool filo = ctx.Pref->UsaFiloFissoAsteAggiunte;
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        const float x = t.PuntoAppoggio[i].X;
        int numero = t.NodoAppoggio[i];
        // With the preference on, the column's number replaces the node's, but only when the
        // support has one; a zero or negative entry keeps the node number.
        if (filo && t.PilastroAppoggio[i] > 0 && t.PilastroAppoggio[i] != numero)
            numero = t.PilastroAppoggio[i];
        ScriviTestoDxf(ctx, c, x, Y, std::to_string(numero), "CC", 15, 0, Liv(GDL_liv_FiliFissi), true);
        if (t.QuotaAppoggio[i] != 0)
            ScriviTestoDxf(ctx, c, x, Y - 15, "Q=" + std::to_string(ArrotondaPari(t.QuotaAppoggio[i])), "CC", 10, 0,
                           Liv(GDL_LIV_QUOTE), true);
    }
}

// Works in three passes: plain vertical faces around each axis, then each soffit end and the face
// beside it brought to a common point, then the outer faces at the beam's ends. It moves the ends
// of LineaIntradosso as well as the faces. The upper faces, the flange lines and the column bar
// lines are derived from these results, so it has to run before them.
void CalcolaFaccePilastriInferiori(TDatiTravata& t, float Ybase)
{
    const int n = t.NumTratti;
    for (int i = 1; i <= n + 1; ++i) {
        const float w = PrimaLarghezzaAppoggioTravata(t, i), x = t.PuntoAppoggio[i].X;
        t.FacciaPilInfSx[i] = Verticale(x - w / 2, Ybase, Ybase + 50);
        t.FacciaPilInfDx[i] = Verticale(x + w / 2, Ybase, Ybase + 50);
    }
    // Two pieces meet without a support between them: their soffits meet.
    auto giunto = [&](int a, int b) {
        const int j = b; // the support between pieces a and b
        // Soffits are joined directly only with no support width, no wall under either piece and
        // the same ht. When the depth changes, each soffit is instead cut at the zero-width face
        // on the axis, and the two ends stay at their own levels to form a step.
        return PrimaLarghezzaAppoggioTravata(t, j) == 0 && a >= 1 && b <= n && !SuParete(t, a) && !SuParete(t, b) &&
               CampataTravata(t, t.CampataTratto[a]).ht == CampataTravata(t, t.CampataTratto[b]).ht;
    };
    for (int h = 1; h <= n; ++h) {
        // End of piece h, at support h + 1.
        {
            retta& in = t.LineaIntradosso[h];
            TPointS P = in.D;
            int codice = 0;
            if (h < n && giunto(h, h + 1)) {
                if (Incrocio(in, t.LineaIntradosso[h + 1], P) == 4)
                    P = {(in.D.X + t.LineaIntradosso[h + 1].s.X) / 2, (in.D.Y + t.LineaIntradosso[h + 1].s.Y) / 2};
            } else {
                codice = Incrocio(in, t.FacciaPilInfSx[h + 1], P);
                // Code 5 means the soffit runs along the face line itself, so there is no single
                // crossing; the end then goes halfway in X towards the next piece and keeps its
                // level.
                if (codice == 5 && h < n)
                    P = {(in.D.X + t.LineaIntradosso[h + 1].s.X) / 2, in.D.Y};
            }
            in.D = P;
            // The face's lower end follows P in X too, otherwise a joint that falls off the axis
            // would leave the face slanted.
            auto& f = t.FacciaPilInfSx[h + 1];
            f.s.X = P.X;
            f.D = P;
            // The far face of the last support has no piece beyond it to set its height, so it
            // takes the level of this one. The first support's outer face gets the same treatment
            // below.
            if (h == n)
                t.FacciaPilInfDx[n + 1].D.Y = P.Y;
        }
        // Start of piece h, at support h.
        {
            retta& in = t.LineaIntradosso[h];
            TPointS P = in.s;
            if (h > 1 && giunto(h - 1, h)) {
                if (Incrocio(in, t.LineaIntradosso[h - 1], P) == 4)
                    P = {(in.s.X + t.LineaIntradosso[h - 1].D.X) / 2, (in.s.Y + t.LineaIntradosso[h - 1].D.Y) / 2};
            } else {
                const int codice = Incrocio(in, t.FacciaPilInfDx[h], P);
                if (codice == 5 && h > 1)
                    P = {(in.s.X + t.LineaIntradosso[h - 1].D.X) / 2, in.s.Y};
            }
            in.s = P;
            auto& f = t.FacciaPilInfDx[h];
            f.s.X = P.X;
            f.D = P;
            if (h == 1)
                t.FacciaPilInfSx[1].D.Y = P.Y;
        }
    }
    // Beam ends over their whole height.
    if (n >= 1) {
        // Where a column stands at the beam's end, its outer face also closes the beam, so it is
        // redrawn up to the top face instead of the soffit. This must follow the loop, which
        // leaves that face at soffit level. Crossing members with a width stay at the soffit, and
        // so does NP_PilM under NP_PilCa unless Dimpin is zero.
        auto estremo = [&](int i, int piece, bool sinistra) {
            const uint8_t nat = t.NatPilIn[i];
            if (!(AppoggioSuPilastri(t, i, true) || t.Dimpin[i] == 0 || nat == NP_PilCaSu || nat == NP_PilMSu))
                return;
            const float w = PrimaLarghezzaAppoggioTravata(t, i), x = t.PuntoAppoggio[i].X;
            retta f = Verticale(sinistra ? x - w / 2 : x + w / 2, Ybase, Ybase + 50);
            TPointS P = f.D;
            Incrocio(f, t.LineaEstradosso[piece], P);
            f.D = P;
            (sinistra ? t.FacciaPilInfSx[i] : t.FacciaPilInfDx[i]) = f;
        };
        estremo(1, 1, true);
        estremo(n + 1, n, false);
    }
}

// Derives the upper faces from the lower ones, so CalcolaFaccePilastriInferiori must have run. It
// also trims LineaEstradosso: the piece on the left ends at the left face and the piece on the
// right starts at the right face, which leaves the top line open across the column.
void CalcolaFaccePilastriSuperiori(TDatiTravata& t, float Ybase)
{
    const int n = t.NumTratti;
    for (int i = 1; i <= n + 1; ++i) {
        const float w = PrimaLarghezzaAppoggioTravata(t, i), W2 = t.Dimpsu[i];
        const float d = (w - W2) / 2;
        // A code outside the three (a record that names no alignment) is
        // the centred column of a model that puts every column's centroid
        // on its fixed line: read as it stands it moved the column above a
        // foundation beam's inner support, which has no column below, by
        // its whole width off the grid line.
        const int a = t.FilFis[i] >= 1 && t.FilFis[i] <= 3 ? t.FilFis[i] : 2;
        retta sx = t.FacciaPilInfSx[i], dx = t.FacciaPilInfDx[i];
        // The alignment code decides how the difference in width is shared. With 50 below and 30
        // above, d is 10: code 1 moves the faces by 0 and -20 (flush left), code 2 by +10 and -10
        // (centred), code 3 by +20 and 0 (flush right). A wider upper column makes d negative and
        // the same sums move the faces outwards.
        sx.s.X += (a - 1) * d;
        sx.D.X += (a - 1) * d;
        dx.s.X += (a - 3) * d;
        dx.D.X += (a - 3) * d;
        // Without a column above, both faces fall on one X, so that the top lines cut against them
        // run on: to the outer face at the beam's ends, to the axis at an inner support.
        if (W2 == 0) {
            const float x = i == 1 ? t.FacciaPilInfSx[i].s.X : i == n + 1 ? t.FacciaPilInfDx[i].s.X : t.PuntoAppoggio[i].X;
            sx.s.X = sx.D.X = dx.s.X = dx.D.X = x;
        }
        t.FacciaPilSupSx[i] = sx;
        t.FacciaPilSupDx[i] = dx;
        // Each face up from the top face of the piece on its side.
        auto taglia = [&](retta& f, int piece, bool fine, int altro) {
            if (piece < 1 || piece > n)
                return;
            TPointS P = f.s;
            // The crossing fails with code 4 only when the top face is parallel to the column
            // face; the neighbouring piece's top line then gives the point, if there is a
            // neighbour.
            if (Incrocio(f, t.LineaEstradosso[piece], P) == 4 && altro >= 1 && altro <= n)
                Incrocio(t.LineaEstradosso[piece], t.LineaEstradosso[altro], P);
            (fine ? t.LineaEstradosso[piece].D : t.LineaEstradosso[piece].s) = P;
            f = Verticale(P.X, P.Y, P.Y + 50);
        };
        if (i > 1)
            taglia(t.FacciaPilSupSx[i], i - 1, true, i);
        if (i <= n)
            taglia(t.FacciaPilSupDx[i], i, false, i - 1);
        // On the outer side of an end support there is no piece for taglia to cut against, so this
        // face is traced from the lower outer one and stopped at the top of the end piece.
        if (n >= 1 && i == 1) {
            retta f = Verticale(t.FacciaPilInfSx[1].s.X + (a - 1) * d, Ybase, Ybase + 50);
            TPointS P = f.D;
            Incrocio(f, t.LineaEstradosso[1], P);
            t.FacciaPilSupSx[1] = Verticale(P.X, P.Y, P.Y + 50);
        }
        if (n >= 1 && i == n + 1) {
            retta f = Verticale(t.FacciaPilInfDx[n + 1].s.X + (a - 3) * d, Ybase, Ybase + 50);
            TPointS P = f.D;
            Incrocio(f, t.LineaEstradosso[n], P);
            t.FacciaPilSupDx[n + 1] = Verticale(P.X, P.Y, P.Y + 50);
        }
    }
    if (n >= 1) {
        // For this pair the concrete column is drawn through the beam's depth: its outer face
        // starts at the top of the lower face rather than at the beam's top.
        if (AppoggioMuraturaSottoCalcestruzzoSopra(t, 1))
            t.FacciaPilSupSx[1].s.Y = t.FacciaPilInfSx[1].D.Y;
        if (AppoggioMuraturaSottoCalcestruzzoSopra(t, n + 1))
            t.FacciaPilSupDx[n + 1].s.Y = t.FacciaPilInfDx[n + 1].D.Y;
    }
}

// Needs the faces and the trimmed top and soffit lines, since the flange lines are copies of those
// moved vertically and then adjusted at their ends.
void CalcolaLineeAliTravata(TDatiTravata& t)
{
    const int n = t.NumTratti;
    for (int i = 1; i <= n; ++i) {
        float a = 0;
        AngoloSegmento(t.LineaEstradosso[i].s, t.LineaEstradosso[i].D, a);
        const float c = std::cos(a);
        // The thickness is measured square to the beam, the shift is vertical, hence the division
        // by the cosine: a 20 flange on a slope with cosine 0.8 moves by 25. Both flanges use the
        // top face's slope.
        const float ds = c != 0 ? t.SpessoreAlaSup[i] / c : 0, di = c != 0 ? t.SpessoreAlaInf[i] / c : 0;
        retta s = t.LineaEstradosso[i], f = t.LineaIntradosso[i];
        s.s.Y -= ds;
        s.D.Y -= ds;
        f.s.Y += di;
        f.D.Y += di;
        t.LineaAlaSup[i] = s;
        t.LineaAlaInf[i] = f;
    }
    if (n < 1)
        return;
    Incrocio(t.LineaAlaSup[1], t.FacciaPilInfSx[1], t.LineaAlaSup[1].s);
    Incrocio(t.LineaAlaInf[1], t.FacciaPilInfSx[1], t.LineaAlaInf[1].s);
    Incrocio(t.LineaAlaSup[n], t.FacciaPilInfDx[n + 1], t.LineaAlaSup[n].D);
    Incrocio(t.LineaAlaInf[n], t.FacciaPilInfDx[n + 1], t.LineaAlaInf[n].D);
    for (int i = 2; i <= n; ++i) {
        // Spans of different TipoTra have different sections, so their flange lines keep their own
        // ends at the support instead of being joined.
        if (CampataTravata(t, t.CampataTratto[i - 1]).TipoTra != CampataTravata(t, t.CampataTratto[i]).TipoTra)
            continue;
        for (auto* l : {&t.LineaAlaSup, &t.LineaAlaInf}) {
            TPointS P = (*l)[i].s;
            // Code 5 passes on purpose as well: P still holds the right piece's start, and the
            // left piece is brought to it. Only parallel lines at different levels stay apart.
            if (Incrocio((*l)[i - 1], (*l)[i], P) != 4) {
                (*l)[i - 1].D = P;
                (*l)[i].s = P;
            }
        }
    }
}

void DisegnaContornoTrattoTravata(const TDatiTravata& t, const TControlloDxf& c, int i, uint8_t Mater)
{
    const std::string L = Liv(GDL_LIV_CONTORNI);
    const int n = t.NumTratti;
    const retta& es = t.LineaEstradosso[i];
    const retta& in = t.LineaIntradosso[i];
    const bool acciaio = Mater == MatAcciaio || Mater == MatLegno;
    retta testaIni{}, testaFin{};
    // Steel and timber pieces stop between the supports' inner faces and get a closing line at
    // each end; those two lines also bound the flanges further down.
    if (acciaio) {
        TPointS a = es.s, b = in.s, e = es.D, f = in.D;
        Incrocio(es, t.FacciaPilInfDx[i], a);
        Incrocio(in, t.FacciaPilInfDx[i], b);
        Incrocio(es, t.FacciaPilInfSx[i + 1], e);
        Incrocio(in, t.FacciaPilInfSx[i + 1], f);
        testaIni = {a, b};
        testaFin = {e, f};
        Linea(c, testaIni, L);
        Linea(c, testaFin, L);
    }
    Linea(c, es, L);
    // The line is taken by value, so the stored flange lines are not altered by drawing. In
    // concrete they are lengthened at both ends by the orthogonal beam's projection at that
    // support.
    auto ala = [&](retta l) {
        if (acciaio) {
            Incrocio(l, testaIni, l.s);
            Incrocio(l, testaFin, l.D);
        } else {
            l.s.X -= SporgenzaTraveOrtogonale(t, i);
            l.D.X += SporgenzaTraveOrtogonale(t, i + 1);
        }
        Linea(c, l, L);
    };
    if (t.SpessoreAlaSup[i] > 0)
        ala(t.LineaAlaSup[i]);
    Linea(c, in, L);
    if (t.SpessoreAlaInf[i] > 0)
        ala(t.LineaAlaInf[i]);
    // Closes the step between a piece on a wall and one that is not, where no support width hides
    // it. Only the piece on the wall draws it, so the joint is not drawn twice.
    if (SuParete(t, i)) {
        if (i > 1 && !SuParete(t, i - 1) && PrimaLarghezzaAppoggioTravata(t, i) == 0)
            Linea(c, in.s, t.LineaIntradosso[i - 1].D, L);
        if (i < n && !SuParete(t, i + 1) && PrimaLarghezzaAppoggioTravata(t, i + 1) == 0)
            Linea(c, in.D, t.LineaIntradosso[i + 1].s, L);
    }
}

void DisegnaAppoggioTravata(const TDatiTravata& t, const TControlloDxf& c, int i)
{
    const std::string Ly = Liv(GDL_LIV_CONTORNI);
    const int n = t.NumTratti;
    // L and R are where the lower faces meet the beam, LA and RA where the upper faces leave it;
    // all the joint lines below run between these four points.
    const TPointS L = t.FacciaPilInfSx[i].D, R = t.FacciaPilInfDx[i].D;
    const TPointS LA = t.FacciaPilSupSx[i].s, RA = t.FacciaPilSupDx[i].s;
    const float W1 = t.Dimpin[i], W2 = t.Dimpsu[i], w = PrimaLarghezzaAppoggioTravata(t, i);
    const uint8_t nat = t.NatPilIn[i];
    // Closes the beam's end between soffit and top where no column face does it already, that is
    // with no support width or with a crossing member.
    auto fineTrave = [&] {
        if (!(w == 0 || nat == NP_TraOrt || nat == NP_ParOrt))
            return;
        if (i == 1)
            Linea(c, L, {L.X, LA.Y}, Ly);
        if (i == n + 1)
            Linea(c, {R.X, L.Y}, {R.X, LA.Y}, Ly);
    };
    // Decides which column runs through the beam's depth. NP_PilM under NP_PilCa: the upper faces
    // go down to the soffit. The pairs of AppoggioSuPilastri without concrete alone: the lower
    // faces go up to the top. Concrete on concrete gets neither, so the joint stays open. A
    // horizontal line is added only where the two widths differ. The outer side of an end support
    // is skipped because its face already covers that height.
    auto giunti = [&] {
        if (AppoggioMuraturaSottoCalcestruzzoSopra(t, i)) {
            if (i > 1)
                Linea(c, LA, {LA.X, L.Y}, Ly);
            if (i <= n)
                Linea(c, RA, {RA.X, R.Y}, Ly);
            if (W1 != W2 && W2 != 0)
                Linea(c, R, L, Ly);
        }
        if (AppoggioSuPilastri(t, i, false)) {
            if (i > 1)
                Linea(c, L, {t.FacciaPilInfSx[i].s.X, LA.Y}, Ly);
            if (i <= n)
                Linea(c, R, {t.FacciaPilInfDx[i].s.X, RA.Y}, Ly);
            if (W1 != W2 && W2 != 0)
                Linea(c, RA, LA, Ly);
        }
    };
    if (W1 == 0 || nat == NP_TraOrt || nat == NP_ParOrt) {
        if (w > 0) {
            // The crossing member's underside lies at the lower of the two soffits, and the higher
            // side gets a vertical down to it: with L at 260 and R at 240 the underside is at 240
            // and the left side runs from 260 to 240.
            const float m = std::min(L.Y, R.Y);
            Linea(c, {L.X, m}, {t.FacciaPilInfDx[i].s.X, m}, Ly);
            if (L.Y > R.Y)
                Linea(c, {L.X, L.Y}, {L.X, R.Y}, Ly);
            else if (R.Y > L.Y)
                Linea(c, {R.X, R.Y}, {R.X, L.Y}, Ly);
        }
        if (i == 1)
            Linea(c, L, {L.X, R.Y}, Ly);
        else if (i == n + 1)
            Linea(c, {R.X, L.Y}, R, Ly);
        else if (t.TravataCorrente.Piano == 0 &&
                 CampataTravata(t, t.CampataTratto[i - 1]).ht != CampataTravata(t, t.CampataTratto[i]).ht)
            Linea(c, {R.X, L.Y}, R, Ly);
        fineTrave();
        return;
    }
    if (nat == NP_PilCaSu || nat == NP_PilMSu) {
        const float v = SporgenzaTraveOrtogonale(t, i);
        if (L.Y == R.Y) {
            Linea(c, L, R, Ly);
        } else if (R.Y > L.Y) {
            // The deeper side's soffit is carried v past the support before it steps up. With L.Y
            // 200, R.Y 230, R.X 330 and v 15 it runs at 200 to X 345, rises to 230 and returns to
            // the upper column's face. The other branch mirrors this on the left.
            if (v > 0) {
                Linea(c, {R.X + v, L.Y}, {L.X, L.Y}, Ly);
                Linea(c, {R.X + v, L.Y}, {R.X + v, R.Y}, Ly);
                Linea(c, {R.X + v, R.Y}, {std::max(LA.X, RA.X), R.Y}, Ly);
            } else {
                Linea(c, {L.X, L.Y}, {R.X, L.Y}, Ly);
                Linea(c, {R.X, L.Y}, R, Ly);
            }
        } else {
            if (v > 0) {
                Linea(c, {L.X - v, R.Y}, {R.X, R.Y}, Ly);
                Linea(c, {L.X - v, R.Y}, {L.X - v, L.Y}, Ly);
                Linea(c, {L.X - v, L.Y}, {std::min(LA.X, RA.X), L.Y}, Ly);
            } else {
                Linea(c, {L.X, R.Y}, R, Ly);
                Linea(c, L, {L.X, R.Y}, Ly);
            }
        }
        giunti();
        fineTrave();
        return;
    }
    const float v = SporgenzaTraveOrtogonale(t, i);
    // At a beam end with a projecting orthogonal beam the outer face is replaced by a path around
    // the projection. With the face's top at 300, h 50 and v 20 it goes up to 250, out by 20, up
    // to 300 and back to the face.
    if (i == 1 && v > 0 && n >= 1) {
        const retta& f = t.FacciaPilInfSx[1];
        const float xf = f.s.X, y1 = std::min(f.s.Y, f.D.Y), y2 = std::max(f.s.Y, f.D.Y);
        const float h = t.AltezzeTratto[1][0];
        Linea(c, {xf, y1}, {xf, y2 - h}, Ly);
        Linea(c, {xf, y2 - h}, {xf - v, y2 - h}, Ly);
        Linea(c, {xf - v, y2 - h}, {xf - v, y2}, Ly);
        Linea(c, {xf - v, y2}, {xf, y2}, Ly);
        Linea(c, t.FacciaPilInfDx[1], Ly);
    } else if (i == n + 1 && v > 0 && n >= 1) {
        const retta& f = t.FacciaPilInfDx[i];
        const float xf = f.s.X, y1 = std::min(f.s.Y, f.D.Y), y2 = std::max(f.s.Y, f.D.Y);
        const float h = t.AltezzeTratto[n][0];
        Linea(c, t.FacciaPilInfSx[i], Ly);
        Linea(c, {xf, y1}, {xf, y2 - h}, Ly);
        Linea(c, {xf, y2 - h}, {xf + v, y2 - h}, Ly);
        Linea(c, {xf + v, y2 - h}, {xf + v, y2}, Ly);
        Linea(c, {xf + v, y2}, {xf, y2}, Ly);
    } else {
        Linea(c, t.FacciaPilInfSx[i], Ly);
        Linea(c, t.FacciaPilInfDx[i], Ly);
    }
    giunti();
    fineTrave();
}

void DisegnaPilastroSuperioreAppoggio(TDatiTravata& t, const TControlloDxf& c, int i)
{
    const float W1 = t.Dimpin[i], W2 = t.Dimpsu[i];
    if (W2 == 0)
        return;
    const std::string Ly = Liv(GDL_LIV_CONTORNI);
    auto& sx = t.FacciaPilSupSx[i];
    auto& dx = t.FacciaPilSupDx[i];
    const float top = std::max(sx.D.Y, dx.D.Y);
    // On a sloped beam the two faces start, and so end, at different levels; both are raised to
    // the higher top. The change is kept in t because the break line and the upper column's
    // dimension read these ends, so this has to run before them.
    sx.D.Y = dx.D.Y = top;
    Linea(c, sx, Ly);
    Linea(c, dx, Ly);
    // At a beam end the ledge left by a wider lower support is closed from the foot of the upper
    // face to the top of the lower one. With NP_TraOrt the lower face stops at the soffit, so the
    // upper face's level is used instead.
    if (W1 > W2) {
        if (i == 1) {
            const retta& f = t.FacciaPilInfSx[1];
            const TPointS fine = t.NatPilIn[1] == NP_TraOrt ? TPointS{f.s.X, sx.s.Y} : f.D;
            Linea(c, sx.s, fine, Ly);
        }
        if (i == t.NumTratti + 1) {
            const retta& f = t.FacciaPilInfDx[i];
            const TPointS fine = t.NatPilIn[i] == NP_TraOrt ? TPointS{f.s.X, dx.s.Y} : f.D;
            Linea(c, dx.s, fine, Ly);
        }
    }
}

void DisegnaInterruzioniPilastri(const TDatiTravata& t, const TControlloDxf& c)
{
    const std::string Ly = Liv(GDL_LIV_CONTORNI);
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        if (t.Dimpsu[i] != 0)
            TracciaLineaInterruzioneDxf(c, t.FacciaPilSupSx[i].D, t.FacciaPilSupDx[i].D, Ly);
        const uint8_t nat = t.NatPilIn[i];
        // The kinds left out have no column going on below the beam, so there is nothing to cut
        // there.
        if (t.Dimpin[i] != 0 && nat != NP_TraOrt && nat != NP_PilCaSu && nat != NP_PilMSu)
            TracciaLineaInterruzioneDxf(c, t.FacciaPilInfSx[i].s, t.FacciaPilInfDx[i].s, Ly);
    }
}

namespace {

retta Sposta(retta r, float dx)
{
    r.s.X += dx;
    r.D.X += dx;
    return r;
}

} // namespace

void CalcolaLineeFerriPilastriInferiori(TDatiTravata& t, float Copriferro)
{
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        // The cover goes inwards from each face. With no width both faces lie on the axis and
        // moving inwards would swap them, so the sign turns: at X 300 with cover 4 the lines fall
        // at 296 and 304. With a width of 50 they fall at 279 and 321.
        const float sign = PrimaLarghezzaAppoggioTravata(t, i) > 0 ? 1.0f : -1.0f;
        t.FerriPilInfSx[i] = Sposta(t.FacciaPilInfSx[i], sign * Copriferro);
        t.FerriPilInfDx[i] = Sposta(t.FacciaPilInfDx[i], -sign * Copriferro);
    }
}

void CalcolaLineeFerriPilastriSuperiori(TDatiTravata& t, float Copriferro)
{
    for (int i = 1; i <= t.NumTratti + 1; ++i) {
        // The sign follows the upper column's own width, which can be zero when the lower one is
        // not, and the reverse.
        const float sign = t.Dimpsu[i] > 0 ? 1.0f : -1.0f;
        t.FerriPilSupSx[i] = Sposta(t.FacciaPilSupSx[i], sign * Copriferro);
        t.FerriPilSupDx[i] = Sposta(t.FacciaPilSupDx[i], -sign * Copriferro);
    }
}

void TagliaLineaFerriSupAgliAssi(TDatiTravata& t)
{
    for (int i = 1; i <= t.NumTratti; ++i) {
        retta& l = t.LineaFerriSup[i];
        const TPointS a = t.PuntoAppoggio[i], b = t.PuntoAppoggio[i + 1];
        // The 100 only gives the axis a vertical direction, since the crossing is between infinite
        // lines; a bar line can be shortened or lengthened by it.
        Incrocio(l, {b, {b.X, b.Y + 100}}, l.D);
        Incrocio(l, {a, {a.X, a.Y + 100}}, l.s);
    }
}

void ProlungaFerriPilastriAllaLineaFerriSup(TDatiTravata& t)
{
    const int n = t.NumTratti;
    if (n < 1)
        return;
    for (int i = 1; i <= n + 1; ++i) {
        // Each side uses the top bar line of the piece it faces, and the end supports use the only
        // one they have. With three pieces, support 2 takes pieces 1 and 2, support 1 takes piece
        // 1 twice and support 4 piece 3 twice.
        const int a = i == 1 ? 1 : i - 1, b = i == n + 1 ? n : i;
        Incrocio(t.FerriPilInfSx[i], t.LineaFerriSup[a], t.FerriPilInfSx[i].D);
        Incrocio(t.FerriPilInfDx[i], t.LineaFerriSup[b], t.FerriPilInfDx[i].D);
    }
}

float FineAssiSopraNotaTravata(const TContestoDisegno& ctx, float Yfondo)
{
    // The note's first line is centred on Yfondo - 20 (ScriviNotaTravata):
    // the axes stop half a text height above its top.
    float h = 10;
    // The scaling acts on h itself, so the gap grows with the text as it will be drawn. Unscaled,
    // the note's top is at Yfondo - 15 and the axes stop at Yfondo - 10.
    ScalaAltezzaTesto(ctx, h);
    return Yfondo - 20 + h;
}

namespace {

// What a support axis must not cross: the boxes of the texts drawn so far
// (the bar labels and piece lengths in the lanes, the zone texts, the
// dimensions' figures), each grown by a quarter of its height. In a sheet
// run a text is at least 1.8 mm high on paper at the beam lines' scale (the
// paging raises the smaller ones about their insertion point), so its box
// is measured at that height.
std::vector<std::array<double, 4>> ScatoleTestiTravata(const TContestoDisegno& ctx, const TControlloDxf& c)
{
    std::vector<std::array<double, 4>> r;
    const vantor::DxfDisegno* d = c.Vd() ? &c.Vd()->Disegno() : c.Gr() ? &c.Gr()->Disegno() : nullptr;
    if (!d)
        return r;
    // 1.8 mm is 0.18 cm on paper, multiplied by the scale: at 1:50 a text is measured at no less
    // than 9. Outside a sheet run the texts keep their own height.
    const double hMin = ctx.GenerazioneTavoleInCorso ? 0.18 * std::max(1, ctx.Pref->Telai_Scala) : 0.0;
    std::vector<vantor::TPointD> p;
    std::vector<vantor::DxfEntita> testi;
    // The result is indexed like the drawing's entities, so it is computed once on the whole list
    // and read with the same i.
    const auto lati = vantor::LatiFigureQuote(d->entita);
    for (std::size_t i = 0; i < d->entita.size(); ++i) {
        const auto& e = d->entita[i];
        if (e.tipo == vantor::DxfTipo::Testo)
            testi.push_back(e);
        else if (e.tipo == vantor::DxfTipo::Quota && e.punti.size() >= 4)
            // A dimension's figure (a column's width under the beam, where
            // the axis runs through its middle).
            for (auto& g : vantor::GeometriaQuota(e, false, false, lati[i]))
                if (g.tipo == vantor::DxfTipo::Testo)
                    testi.push_back(std::move(g));
    }
    for (const auto& e : testi) {
        if (e.testo.empty())
            continue;
        vantor::DxfEntita k = e;
        k.altezza = std::max(k.altezza, hMin);
        p.clear();
        vantor::PuntiTestoGiustificato(k, p);
        if (p.empty())
            continue;
        // Each box is held as left, bottom, right, top with sides parallel to the axes; around a
        // rotated text it is therefore larger than the text.
        std::array<double, 4> b{p[0].X, p[0].Y, p[0].X, p[0].Y};
        for (const auto& q : p) {
            b[0] = std::min(b[0], q.X);
            b[1] = std::min(b[1], q.Y);
            b[2] = std::max(b[2], q.X);
            b[3] = std::max(b[3], q.Y);
        }
        const double m = 0.25 * k.altezza;
        r.push_back({b[0] - m, b[1] - m, b[2] + m, b[3] + m});
    }
    return r;
}

} // namespace

// Here y0 is the upper end and y1 the lower, and each returned pair is top then bottom. An axis
// whose y0 is not above y1 gives no pieces.
std::vector<std::pair<float, float>> TrattiAsseTravata(float x, float y0, float y1,
                                                       const std::vector<std::array<double, 4>>& testi)
{
    // From the top down, each text across the axis cuts it.
    std::vector<std::pair<double, double>> tagli;
    for (const auto& b : testi)
        if (b[0] < x && x < b[2] && b[1] < y0 && y1 < b[3])
            tagli.push_back({b[3], b[1]});
    std::sort(tagli.begin(), tagli.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<float, float>> r;
    double alto = y0;
    for (const auto& [sopra, sotto] : tagli) {
        if (sopra < alto)
            r.push_back({static_cast<float>(alto), static_cast<float>(std::max<double>(sopra, y1))});
        // The minimum keeps a box nested in an earlier one from moving the cursor back up. From
        // 300 to 100 with texts at 250-230 and 240-220, the pieces are 300-250 and 220-100: the
        // second text starts above 230 and adds none between them.
        alto = std::min(alto, sotto);
        if (alto <= y1)
            break;
    }
    if (alto > y1)
        r.push_back({static_cast<float>(alto), y1});
    // A piece shorter than a dash of the axis's pattern reads as a dot.
    std::erase_if(r, [](const auto& t) { return t.first - t.second < 5; });
    return r;
}

// To be called once the texts and dimensions are in the drawing, because only those already there
// cut the axes, and after the column bar lines have been computed and extended, because they give
// its X and its upper end.
void DisegnaAssiAppoggiTravata(const TDatiTravata& t, const TContestoDisegno& ctx, const TControlloDxf& c,
                               float Yfondo, float Yfine)
{
    const int n = t.NumTratti;
    const std::string Ly = Liv(GDL_LIV_ASSI);
    const auto testi = ScatoleTestiTravata(ctx, c);
    for (int i = 1; i <= n + 1; ++i) {
        if ((i == 1 || i == n + 1) && PrimaLarghezzaAppoggioTravata(t, i) == 0)
            continue;
        // With a column below, the axis runs midway between its two bar lines, which follow the
        // faces even where these have moved off the support point.
        const float x = t.Dimpin[i] > 0 ? (t.FerriPilInfSx[i].s.X + t.FerriPilInfDx[i].s.X) / 2 : t.PuntoAppoggio[i].X;
        const float y0 = t.FerriPilInfDx[i].D.Y - 20;
        // A support with the same span on both sides only divides it into pieces, and its axis
        // gets the other line type.
        const bool interno = i > 1 && i <= n && t.CampataTratto[i - 1] == t.CampataTratto[i];
        // The higher of the two limits wins, so a Yfine further down never takes an axis more than
        // 20 below Yfondo.
        for (const auto& [a, b] : TrattiAsseTravata(x, y0, std::max(Yfine, Yfondo - 20), testi)) {
            if (interno)
                ScriviLineaPDxf(c, x, a, x, b, Ly);
            else
                ScriviLineaTDxf(c, x, a, x, b, 0, Ly);
        }
    }
}

} // namespace drawings
