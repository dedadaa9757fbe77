// The sheets of the direct footings: the pyramidal plinth (heel, frustum and
// top face) and the block, each drawn in sections X-X and Y-Y, in the plans
// of the lower and of the upper bars, with the hoop ring, the bar shapes and
// the tables of the frame. The block is the pyramidal sheet read with no
// frustum; where the two differ in layout the flag `massiccio` says so.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/sections/UCopriferro.h"
#include "drawings/fondazioni/Plinti_Dxf.h"
#include "drawings/fondazioni/UGeometriaFoglio.h"

namespace drawings::fondazioni {

// Named, not anonymous: the unit is built together with the frame's.
namespace diretti {

constexpr double kPi = std::numbers::pi;
const std::string QUOTE = "QUOTE", BORDI = "PLINTO_BORDI", FERRI = "PLINTO_FERRI", CERCH = "PLINTO_FERRI_CERCH",
                  BICCHIERE = "PLINTO_BICCHIERE";

long long Arr(double v) { return std::llrint(v); }
float F(double v) { return static_cast<float>(v); }
using geometria::P;
using geometria::Somma;
using geometria::Dist;
using geometria::Trasla;
double Direzione(const TPointS& a, const TPointS& b) { return std::atan2(double(b.Y) - a.Y, double(b.X) - a.X); }
TPointS Polar(const TPointS& p, double ang, double l) { return P(p.X + l * std::cos(ang), p.Y + l * std::sin(ang)); }
TPointS Frazione(const TPointS& a, const TPointS& b, double t) { return P(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)); }

// The last side of the bar `U` (in point order) that the ray from `q` at
// `ang` of length `l` crosses: the crossing and the side's direction.
struct TIncrocio {
    bool trovato = false;
    TPointS I{};
    double theta = 0;
};
TIncrocio UltimoIncrocio(const TPointS& q, double ang, double l, const TArrayDyn& U)
{
    TIncrocio r;
    const TPointS q2 = Polar(q, ang, l);
    for (std::size_t i = 0; i + 1 < U.size(); ++i) {
        const double x1 = q.X, y1 = q.Y, dx1 = double(q2.X) - x1, dy1 = double(q2.Y) - y1;
        const double dx2 = double(U[i + 1].X) - U[i].X, dy2 = double(U[i + 1].Y) - U[i].Y;
        const double den = dx1 * dy2 - dy1 * dx2;
        if (std::fabs(den) < 1e-12) continue;
        const double t = ((U[i].X - x1) * dy2 - (U[i].Y - y1) * dx2) / den;
        const double u = ((U[i].X - x1) * dy1 - (U[i].Y - y1) * dx1) / den;
        if (t < 1e-9 || t > 1 || u < -1e-9 || u > 1 + 1e-9) continue;
        r.trovato = true;
        r.I = P(x1 + t * dx1, y1 + t * dy1);
        r.theta = Direzione(U[i], U[i + 1]);
    }
    if (!r.trovato) r.I = q;
    return r;
}

// The bent-up bar of a section of the pyramidal footing (section-local
// co-ordinates): its bottom run with its axis `c` over the bottom face, it
// rises at 45° from the column's edges to the upper bar and returns 10
// along it; an eccentric column gets a bottom run that covers the column
// both centred and shifted.
TArrayDyn PiegatoPiramidale(const TArrayDyn& U, double B, double x0, double Wb, double e, double c)
{
    const TPointS Q = P(e < 0 ? x0 - std::fabs(e) : x0, c);
    const TIncrocio a = UltimoIncrocio(Q, 3 * kPi / 4, 100000, U);
    const TPointS F1 = Polar(a.I, a.theta, 2), F0 = Polar(F1, Direzione(a.I, Q), 10);
    TArrayDyn p = {F0, F1, a.I, Q};
    if (e == 0) {
        p.push_back(P(x0 + Wb, c));
        for (const TPointS& m : {a.I, F1, F0}) p.push_back(P(B - m.X, m.Y));
        return p;
    }
    const TPointS F4 = P(e < -0.01 ? Q.X + Wb + std::fabs(e) : Q.X + Wb + e, c);
    const TIncrocio b = UltimoIncrocio(F4, kPi / 4, 100000, U);
    const TPointS F6 = Polar(b.I, b.theta + kPi, 2);
    p.push_back(F4);
    p.push_back(b.I);
    p.push_back(F6);
    p.push_back(Polar(F6, kPi - b.theta, 10));
    return p;
}

// The end of a bent-up bar of the block past its crossing I with the upper
// bar: 20 along the bar towards the corner K, turning the corner when
// nearer than 20. Returns the points from the end towards I (I excluded).
TArrayDyn FineMassiccio(const TPointS& I, const TPointS& K, bool sinistra, double hMax)
{
    const double delta = Dist(I, K);
    const bool sulTop = std::fabs(I.Y - K.Y) < 0.1;
    if (delta > 20) {
        if (sulTop) return {Somma(I, sinistra ? -20 : 20, 0)};
        return {Somma(I, 0, 20)};
    }
    const double h = std::min(20 - delta, hMax);
    if (sulTop) return {Somma(K, 0, -h), K};
    return {Somma(K, sinistra ? h : -h, 0), K};
}

TArrayDyn PiegatoMassiccio(const TArrayDyn& U, double B, double Wc, double e, double c, double Hc)
{
    const double hMax = U[1].Y - U[0].Y;
    if (e == 0) {
        const TPointS Q = P((B - Wc) / 2, c);
        const TIncrocio a = UltimoIncrocio(Q, 3 * kPi / 4, 100000, U);
        TArrayDyn p = FineMassiccio(a.I, U[1], true, hMax);
        p.push_back(a.I);
        TArrayDyn sx = p;
        p.push_back(Q);
        p.push_back(P(Q.X + Wc, c));
        for (auto it = sx.rbegin(); it != sx.rend(); ++it) p.push_back(P(B - it->X, it->Y));
        return p;
    }
    const TPointS Q = e > 0 ? P((B - Wc) / 2 + e, c) : P((B - Wc) / 2 - std::fabs(std::trunc(e)), c);
    const TIncrocio a = UltimoIncrocio(Q, 3 * kPi / 4, e > 0 ? 10000 : 100000, U);
    TArrayDyn sx = FineMassiccio(a.I, U[1], true, hMax);
    if (sx.size() == 1) sx.push_back(a.I);
    TArrayDyn p = {sx[0], sx[1], a.I, Q, P(Q.X + Wc, c)};
    const TIncrocio b = UltimoIncrocio(p[4], kPi / 4, 100000, U);
    const TArrayDyn dx = FineMassiccio(b.I, U[2], false, hMax);
    p.push_back(b.I);
    if (dx.size() == 2) {
        p.push_back(dx[1]);
        p.push_back(dx[0]);
    } else {
        p.push_back(dx[0]);
        p.push_back(dx[0]);
    }
    // Short rising legs: the bar starts 20 above the upper bar's lower corner.
    if (e < 0 && Dist(p[2], p[3]) < Hc) {
        p[0] = Somma(U[0], 0, 20);
        p[1] = p[2] = p[3] = U[0];
    }
    if (Dist(p[4], p[5]) < Hc) {
        p[5] = p[6] = U[3];
        p[7] = Somma(U[3], 0, 20);
        if (e > 0) p[4] = U[3];
    }
    return p;
}

void DisegnaDiretto(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int TipoAcciaio, bool massiccio)
{
    auto& w = f.W();
    const bool bic = d.Bicchiere != 0;
    const double c = d.Cop, Hc = d.Hc, Ht = massiccio ? 0.0 : double(d.Ht_Hb), H = Hc + Ht;
    const double W = bic ? double(d.Ht_Hb_Aus) : 0.0, Bx = d.Bx_Ra, By = d.By;
    const double Ax = massiccio ? 0.0 : double(d.Ax_R), Ay = massiccio ? 0.0 : double(d.Ay_Rp);
    const double ex = d.EccentricitaPilastroX, ey = d.EccentricitaPilastroY;
    // A record without its lean-concrete pad is drawn without it.
    const bool pad = d.Hs > 0 && d.Cx > 0 && d.Cy > 0;
    const double gx = pad ? (d.Cx - Bx) / 2 : 0.0, gy = pad ? (d.Cy - By) / 2 : 0.0, Hs = pad ? double(d.Hs) : 0.0;
    const double Cx = pad ? double(d.Cx) : Bx, Cy = pad ? double(d.Cy) : By;
    const double xY = std::max(Bx, Cx) + 100 + std::max(By, Cy) / 2;
    const double bq = massiccio ? 5.0 : 10.0;
    const double r = d.DiamStaffe / 20.0;
    const double rhoX = d.FiDirX / 20.0, rhoY = d.FiDirY / 20.0;
    // The bottom mesh where the check takes its depths: the cover is to
    // the bars' surface, the lower layer (the bars across X, along Y) on
    // it with its axis half a bar up, the upper layer (along X) on the
    // lower one.
    const double zE = AsseStratoInferiorePlinto(F(c), d.FiDirX, 0),
                 zD = AsseStratoInferiorePlinto(F(c), d.FiDirX, d.FiDirY);
    // The hoop ring (Pos A) inside the bars' legs it holds, as the one-pile
    // cap's ring inside its vertical stirrups: the legs' surface on the
    // cover, the ring's axis a leg and half a hoop in, eX inside the faces
    // x = 0 and Bx (the legs of the bars along X, Ø FiDirY), eY inside
    // y = 0 and By (those along Y, Ø FiDirX). Drawn at the cover it ran
    // through the legs' axes.
    const double eX = checkdata::AsseBarraDaFaccia(F(c), static_cast<float>(d.FiDirY), d.DiamStaffe),
                 eY = checkdata::AsseBarraDaFaccia(F(c), static_cast<float>(d.FiDirX), d.DiamStaffe);
    auto Anello = [&](bool primo, const TPointS& o) {
        const TPointS q = P(double(o.X) + eX - eY, o.Y);
        const float l1 = F(Bx - 2 * (eX - eY));
        return primo ? SagomaStaffoneA(q, l1, F(By), F(eY), 10) : SagomaStaffoneB(q, l1, F(By), F(eY), 10);
    };
    TOArrayDatiLegenda righe, RigheLegendaBicchiere;
    // Dimensions of no length carry nothing and are left out.
    auto Q = [&](double x1, double y1, double x2, double y2, double off, double a, double b, double cc) {
        if (std::hypot(x2 - x1, y2 - y1) < 0.01) return;
        f.QuotaAllineataPlinto(0, 0, QUOTE, F(x1), F(y1), F(x2), F(y2), F(off), F(a), F(b), F(cc), "", -1);
    };
    auto Titolo = [&](double x, double y, const std::string& t) { w.EspTesto(F(x), F(y), t, "LD", 10, 10, 0, QUOTE, 6); };
    auto Poly = [&](const TArrayDyn& p, int chiusa, const std::string& layer, float wl, int col = -1) {
        w.EspPoly(static_cast<int>(p.size()), p, chiusa, layer, 0, wl, wl, col);
    };

    // The ring's levels, one set for both sections (the ring is one in
    // plan, both its halves at each level): the lowest on the bottom
    // mesh's upper layer, the hoop's axis half a hoop over it; the highest
    // with the hoop against the underside of the lower of the two
    // sections' upper bars where they bend from their legs into the top;
    // between them at the hoops' spacing at most, each level once.
    std::vector<double> livelli;
    {
        const double basso = zD + d.FiDirY / 20.0 + r;
        double alto = 1e30;
        for (int lato = 0; lato < 2; ++lato) {
            const bool inX = lato == 0;
            const int fiSez = inX ? d.FiDirY : d.FiDirX;
            const TArrayDyn u = SagomaFerroSuperiorePlinto(P(0, 0), F(inX ? Bx : By), F(inX ? Ax : Ay), F(Hc), F(Ht),
                                                           F(c), fiSez, F(inX ? zD : zE));
            alto = std::min(alto, double(u[1].Y) - fiSez / 20.0 - r);
        }
        const double h = alto - basso;
        const int n = !(h > 0) ? 0 : d.DistStaffe > 0 ? static_cast<int>(std::trunc(h / d.DistStaffe)) + 1 : 1;
        for (int k = 0; k <= n; ++k) livelli.push_back(n > 0 ? alto - k * h / n : std::max(alto, basso));
    }
    const int nCerchiY = static_cast<int>(livelli.size()) - 1;

    // ------------------------------------------------ sections X-X and Y-Y
    TArrayDyn piegati[2];
    double QyPiegato = xY + (By - d.Ay_Rp_Aus) / 2.0;
    for (int lato = 0; lato < 2; ++lato) {
        const bool inX = lato == 0;
        const double ox = inX ? 0.0 : xY;
        const double B = inX ? Bx : By, A = inX ? Ax : Ay, Pc = inX ? d.DimPilX : d.DimPilY;
        const double As = inX ? d.Ax_R_Aus : d.Ay_Rp_Aus, e = inX ? ex : ey, g = inX ? gx : gy;
        const int FiVer = inX ? d.FiVerX : d.FiVerY;
        const double s = massiccio ? 0.0 : (B - A) / 2;
        const double Wc = bic ? As : double(Arr(Pc)), xc = (B - Wc) / 2 + e;
        const double larg = bic ? As : Pc, xL = (B - larg) / 2 + e, xR = xL + larg;
        Titolo(ox, H + W + 80, inX ? "SEZIONE X-X" : "SEZIONE Y-Y");
        // The dimension chain above the section.
        if (!massiccio) {
            const double y30 = H + W + 30, y40 = H + W + 40;
            Q(ox, y30, ox + s, y30, -10, 7, 10, 3);
            Q(ox + s, y40, ox + xc, y40, -10, 7, 10, 0);
            Q(ox + xc, y30, ox + xc + Wc, y30, -10, 7, 10, 3);
            Q(ox + xc + Wc, y40, ox + B - s, y40, -10, 7, 10, 0);
            Q(ox + B - s, y30, ox + B, y30, -10, 7, 10, 0);
        } else {
            const double y40 = Hc + W + 40;
            Q(ox, y40, ox + xc, y40, -10, 7, 5, 3);
            Q(ox + xc, y40, ox + xc + Wc, y40, -10, 7, 5, 3);
            Q(ox + xc + Wc, y40, ox + B, y40, -10, 7, 5, 0);
        }
        // The outline: the column stub 30 above the top, or the socket's walls.
        const double S = d.S;
        TArrayDyn o;
        if (!massiccio)
            o = {P(xL, H), P(s, H), P(0, Hc), P(0, 0), P(B, 0), P(B, Hc), P(B - s, H), P(xR, H)};
        else
            o = {P(xL, Hc), P(0, Hc), P(0, 0), P(B, 0), P(B, Hc), P(xR, Hc)};
        if (bic) {
            o.insert(o.begin(), P(xL, H + W));
            for (const TPointS& q : {P(xR, H + W), P(xR - S, H + W), P(xR - S, H), P(xL + S, H), P(xL + S, H + W)})
                o.push_back(q);
        } else {
            o.insert(o.begin(), P(xL, H + 30));
            o.push_back(P(xR, H + 30));
        }
        Poly(Trasla(o, ox, 0), bic ? 1 : 0, BORDI, (!inX && !bic && !massiccio) ? 1.0f : 0.0f);
        // The column's starter bars, or the socket's U-shaped bar.
        if (!bic && !f.Riprese().empty()) {
            // The column line's starters: down by their anchorage, with the
            // foot on the bottom mesh where the depth is short; cut with the
            // column stub (their whole shape is in the schedule).
            const TRipresaPlinto& q = f.Riprese().front();
            const double yb = H - q.Dentro, gp = q.Piede, a = f.AsseRipresa(F(c));
            TArrayDyn sx = {P(xL + a, H + 30), P(xL + a, yb)}, dx = {P(xR - a, H + 30), P(xR - a, yb)};
            if (gp > 0) {
                sx.push_back(P(xL + a + gp, yb));
                dx.push_back(P(xR - a - gp, yb));
            }
            Poly(Trasla(sx, ox, 0), 0, FERRI, 1);
            Poly(Trasla(dx, ox, 0), 0, FERRI, 1);
            // Right of a block's heights chain, as the other call-outs, and
            // over its figure (at Hc / 2 the leader ran through it).
            const bool catena = massiccio && inX;
            f.DisegnaRichiamoPosizione("Riprese pilastro", QUOTE, F(ox + xR - a), F(H - q.Dentro / 2),
                                       F(ox + B + g + (catena ? 32 : 10)), F(catena ? 0.75 * Hc : Hc / 2));
        } else if (!bic) {
            Poly(Trasla({P(xL + c, H + 30), P(xL + c, c), P(xL + c + 3, c), P(xL + c + 3, c + 5)}, ox, 0), 0, FERRI, 1);
            Poly(Trasla({P(xR - c, H + 30), P(xR - c, c), P(xR - c - 3, c), P(xR - c - 3, c + 5)}, ox, 0), 0, FERRI, 1);
        } else {
            const double cb = d.CopBic, top = H + W - cb;
            // 40 diameters of anchorage (4 x the diameter in mm, in cm).
            const double La = std::min(4.0 * FiVer + c + W - cb, H + W - cb - c);
            const double yi = top + 10.0 * (d.Ecc - 1) - d.Ecc * La;
            Poly(Trasla({P(xL + S - cb, yi), P(xL + S - cb, top), P(xL + cb, top), P(xL + cb, c), P(xR - cb, c),
                         P(xR - cb, top), P(xR - S + cb, top), P(xR - S + cb, yi)},
                        ox, 0),
                 0, massiccio ? BORDI : FERRI, 1);
        }
        // The lower and the upper bar.
        // Section X-X holds the bars along X (the lower Pos D of the
        // bottom mesh's upper layer, the upper Pos B of the top mesh's
        // inner layer, both Ø FiDirY), Y-Y those along Y (Ø FiDirX, the
        // outer layers).
        const int fiSez = inX ? d.FiDirY : d.FiDirX;
        const double zSez = inX ? zD : zE;
        const TArrayDyn D = SagomaFerroInferiorePlinto(P(ox, 0), 10, F(B), F(A), F(Hc), F(Ht), F(c), F(zSez), fiSez);
        const TArrayDyn Ul = SagomaFerroSuperiorePlinto(P(0, 0), F(B), F(A), F(Hc), F(Ht), F(c), fiSez, F(zSez));
        const TArrayDyn U = Trasla(Ul, ox, 0);
        // A section whose upper set has no bars shows no upper bar (the
        // hoops still stand on its line).
        const bool superiori = (inX ? d.NStafY : d.NStafX) > 0;
        Poly(D, 0, FERRI, 1);
        if (superiori) Poly(U, 0, FERRI, 1);
        // The call-outs right of the heights' chain of a block (16 off
        // the side, its figures to 28; at 10 the chain's "80" lay on them).
        const double xT = ox + B + g + (massiccio && inX ? 32 : 10), quota = inX ? 0.25 : 1.0 / 3.0;
        f.DisegnaRichiamoPosizione(inX ? "Pos D" : "Pos E", QUOTE, F(D[3].X - 10), D[3].Y, F(xT), F(-Hs / 2));
        const TPointS pu = massiccio ? Frazione(U[2], U[1], quota) : Frazione(U[3], U[4], quota);
        if (superiori) f.DisegnaRichiamoPosizione(inX ? "Pos B" : "Pos C", QUOTE, pu.X, pu.Y, F(xT), F(H + 30));
        // The hoops' cross-sections on the ring's levels, against the legs
        // of the upper bar: across, the ring's axis where the plan lays it.
        const std::size_t m = U.size();
        const TPointS u1 = U[1], uR = U[m - 2];
        const double dx = (inX ? eX : eY) - checkdata::AsseBarraDaFaccia(F(c), 0, static_cast<float>(fiSez));
        for (double y : livelli) {
            w.EspCerchio(F(u1.X + dx), F(y), F(r), CERCH, -1);
            w.EspCerchio(F(uR.X - dx), F(y), F(r), CERCH, -1);
        }
        // The lean-concrete pad.
        if (pad) {
            w.EspBox(F(ox - g), F(-Hs), F(ox + B + g), 0, 0, 0, BORDI, -1);
            Q(ox - g, -Hs, ox + B + g, -Hs, 10, inX ? 7 : 8, bq, 3);
        }
        // The heights 16 off the pad's side (at 10 their figures lay on it).
        if (inX) {
            if (!massiccio) {
                Q(-g, -Hs, -g, 0, -16, 7, 10, 3);
                Q(-g, 0, -g, Hc, -16, 7, 10, 3);
                Q(-g, Hc, -g, H, -16, 7, 10, 3);
            } else {
                Q(B + g, -Hs, B + g, 0, 16, 7, 5, 3);
                Q(B + g, 0, B + g, Hc, 16, 7, 5, 3);
            }
        }
        // The bent-up shear bars.
        const int nF = inX ? d.NFtagX : d.NFtagY;
        if (nF >= 1) {
            // Their bottom run in the layer of the bottom mesh's bars of
            // their direction, at its depth.
            TArrayDyn b = massiccio ? PiegatoMassiccio(Ul, B, Wc, e, zSez, Hc)
                                    : PiegatoPiramidale(Ul, B, (B - (bic ? As : Pc)) / 2, bic ? As : Pc, e, zSez);
            b = Trasla(b, ox, 0);
            Poly(b, 0, FERRI, 1);
            const std::size_t z = b.size();
            const TPointS pf = massiccio ? Frazione(b[z - 2], b[z - 1], 0.25) : Frazione(b[6], b[7], 0.25);
            f.DisegnaRichiamoPosizione(inX ? "Pos F" : "Pos G", QUOTE, pf.X, pf.Y, F(xT), F(H));
            piegati[lato] = b;
            if (!inX && e < 0) QyPiegato -= std::fabs(e);
        }
    }

    // ------------------------------------------------ the socket
    if (bic) {
        // Its sections take the plinth's whole height as their depth.
        DatiDisegnoPlinto db = d;
        db.Hc = F(H);
        DisegnaBloccoBicchiere(f, db, P(QyPiegato + Cy + 100, 0), RigheLegendaBicchiere, 1);
    }

    // ------------------------------------------------ the plans
    // Side by side over the sections, the sheet lying (on one row a plan
    // over the other, the sections and the shapes made a drawing as tall
    // as it was wide, A0 at 1:25 for a 300 x 300 block): the upper bars'
    // plan from x = 0 (the starters' mark left of it), the lower bars'
    // from xI, the tables from xT; their bottom yP clear of the sections'
    // titles and of the section marks under the lower plan.
    const double yP = H + W + gy + 170, yI = yP, yS = yP;
    const double xI = Bx + 2 * gx + 200, xT = xI + Bx + gx + 180;
    auto Pianta = [&](bool inferiore, double x0, double y0) {
        w.EspPoly(4, SagomaRettangoloPlinto(P(x0, y0), F(Bx), F(By)), 1, BORDI, 0, 0, 0, massiccio && inferiore ? 1 : -1);
        if (pad) w.EspBox(F(x0 - gx), F(y0 - gy), F(x0 + Bx + gx), F(y0 - gy + Cy), 0, 0, BORDI, -1);
        if (!massiccio) {
            const double x1 = x0 + (Bx - Ax) / 2, y1 = y0 + (By - Ay) / 2;
            w.EspPoly(4, SagomaRettangoloPlinto(P(x1, y1), F(Ax), F(Ay)), 1, BORDI, 0, 0, 0, -1);
            w.EspLinea(F(x1), F(y1), F(x0), F(y0), 0, 0, BORDI, -1);
            w.EspLinea(F(x1 + Ax), F(y1), F(x0 + Bx), F(y0), 0, 0, BORDI, -1);
            w.EspLinea(F(x1 + Ax), F(y1 + Ay), F(x0 + Bx), F(y0 + By), 0, 0, BORDI, -1);
            w.EspLinea(F(x1), F(y1 + Ay), F(x0), F(y0 + By), 0, 0, BORDI, -1);
        }
        // The column (at its eccentricities from the plinth's centre) or the socket.
        const double xc = x0 + Bx / 2 + ex, yc = y0 + By / 2 + ey;
        if (bic) {
            const std::string& lb = inferiore && !massiccio ? BICCHIERE : BORDI;
            const int col = lb == BORDI ? 7 : -1;
            const double X = d.Ax_R_Aus, Y = d.Ay_Rp_Aus, S = d.S;
            w.EspBox(F(xc - X / 2), F(yc - Y / 2), F(xc + X / 2), F(yc + Y / 2), 0, 0, lb, col);
            w.EspBox(F(xc - X / 2 + S), F(yc - Y / 2 + S), F(xc + X / 2 - S), F(yc + Y / 2 - S), 0, 0, lb, col);
        } else {
            const double x1 = xc - d.DimPilX / 2.0, y1 = yc - d.DimPilY / 2.0;
            const int col = massiccio && inferiore ? 9 : -1;
            w.EspPoly(4, SagomaRettangoloPlinto(P(x1, y1), d.DimPilX, d.DimPilY), 1, BORDI, 0, 0, 0, col);
            // The starters in the plan of the upper bars, which they cross.
            if (!inferiore)
                f.RipreseInPianta(F(xc), F(yc), d.DimPilX, d.DimPilY, F(c), P(x0 - gx, y0 - gy + Cy));
        }
        const TArrayDyn ha = Anello(true, P(x0, y0));
        Poly(ha, 0, CERCH, 1);
        f.DisegnaRichiamoPosizione("Pos A", QUOTE, ha[3].X, ha[3].Y, F(x0 + Bx + gx + 10), F(y0 + By + gy + 10));
    };
    // A set of straight bars in plan with their dimension chain, their
    // cross-sections in the other section, their arrows and mark.
    struct TSerie {
        bool lungoX;
        int n;
        double inizio, passo; // bar i at inizio + i·passo (y for bars along X, x for bars along Y, from x0)
        double x0, y0;        // the plan's origin
        double bordo0, bordo1;
        std::string marca;
        double xCerchio0, yCerchio, rho;
    };
    auto Serie = [&](const TSerie& sr) {
        std::vector<double> pos;
        for (int i = 1; i <= sr.n; ++i) pos.push_back(sr.inizio + i * sr.passo);
        std::vector<double> catena = {sr.bordo0};
        catena.insert(catena.end(), pos.begin(), pos.end());
        catena.push_back(sr.bordo1);
        TArrayDyn code;
        for (std::size_t k = 0; k < pos.size(); ++k) {
            const double q = pos[k];
            if (sr.lungoX) {
                Poly(SagomaFerroDirittoXPlinto(P(sr.x0, q), F(Bx), F(c)), 0, FERRI, 1);
                const TPointS coda = P(sr.x0 + Bx - c + gx + 10, q);
                f.DisegnaFrecciaRichiamo(QUOTE, F(sr.x0 + Bx - c), F(q), coda.X, coda.Y);
                code.push_back(coda);
                w.EspCerchio(F(sr.xCerchio0 + q - sr.y0), F(sr.yCerchio), F(sr.rho), FERRI, -1);
            } else {
                Poly(SagomaFerroDirittoYPlinto(P(sr.x0 + q, sr.y0), F(By), F(c)), 0, FERRI, 1);
                const TPointS coda = P(sr.x0 + q, sr.y0 + By - c + gy + 10);
                f.DisegnaFrecciaRichiamo(QUOTE, F(sr.x0 + q), F(sr.y0 + By - c), coda.X, coda.Y);
                code.push_back(coda);
                w.EspCerchio(F(q), F(sr.yCerchio), F(sr.rho), FERRI, -1);
            }
        }
        // The chain 16 off the pad's edge (the base's without a pad): at
        // 10 its figures, over the dimension line, lay on that edge.
        for (std::size_t k = 1; k < catena.size(); ++k) {
            if (sr.lungoX)
                Q(sr.x0 - gx, catena[k - 1], sr.x0 - gx, catena[k], -16, 7, bq, 3);
            else
                Q(sr.x0 + catena[k - 1], sr.y0 - gy, sr.x0 + catena[k], sr.y0 - gy, 16, 7, bq, 3);
        }
        if (code.size() >= 2) {
            w.EspLinea(code.front().X, code.front().Y, code.back().X, code.back().Y, 0, 0, QUOTE, -1);
            // The mark beside the tails' line: right of an upright one,
            // centred on it; above a level one, clear of it (centred on it,
            // the line ran along its letters' foot).
            if (sr.lungoX) {
                const TPointS t = Somma(code[1], 5, 0);
                w.EspTesto(t.X, t.Y, sr.marca, "LC", 10, 10, 0, QUOTE, -1);
            } else {
                const TPointS t = Somma(code[1], 0, 5);
                w.EspTesto(t.X, t.Y, sr.marca, "LD", 10, 10, 0, QUOTE, -1);
            }
        }
    };
    const double s = massiccio ? 0.0 : (Bx - Ax) / 2;
    // The plan of the lower bars.
    Titolo(xI, yI + By + gy + (massiccio ? 40 : 60), "ARMATURA TESA (INF.)");
    Pianta(true, xI, yI);
    {
        // The section lines break across the chains' figures (they ran
        // through the middle one): the left chain's stand in the 12 left of
        // its line, 16 off the pad, the lower chain's in the 12 over its.
        const double yM = yI + By / 2 + ey, xa = xI - gx - 40, xb = xI + Bx + gx + 40;
        const double xc0 = xI - gx - 16 - 12, xc1 = xI - gx - 16;
        w.EspLinea(F(xa), F(yM), F(xc0), F(yM), 0, 0, QUOTE, -1);
        w.EspLinea(F(xc1), F(yM), F(xb), F(yM), 0, 0, QUOTE, -1);
        for (double x : {xa, xb}) {
            w.EspLinea(F(x), F(yM), F(x), F(yM + 40), 0, 0, QUOTE, -1);
            w.EspTesto(F(x), F(yM + 40), "X", "CD", 10, 10, 0, QUOTE, -1);
        }
        const double xM = xI + Bx / 2 + ex, ya = yI + By + gy + 40, yb = yI - gy - 40;
        const double yc0 = yI - gy - 16, yc1 = yI - gy - 16 + 12;
        w.EspLinea(F(xM), F(ya), F(xM), F(yc1), 0, 0, QUOTE, -1);
        w.EspLinea(F(xM), F(yc0), F(xM), F(yb), 0, 0, QUOTE, -1);
        for (double y : {ya, yb}) {
            w.EspLinea(F(xM), F(y), F(xM + 40), F(y), 0, 0, QUOTE, -1);
            w.EspTesto(F(xM + 40), F(y), "Y", "DC", 10, 10, 0, QUOTE, -1);
        }
    }
    const int nD = d.NStafY + d.NDirY, nE = d.NStafX + d.NDirX;
    Serie({true, nD, yI, By / (nD + 1), xI, yI, yI, yI + By, "Pos D", xY, zD, rhoY});
    Serie({false, nE, 0, Bx / (nE + 1), xI, yI, 0, Bx, "Pos E", 0, zE, rhoX});
    Poly(Anello(false, P(xI, yI)), 0, CERCH, 1);
    // The hoop ring's row (its shapes are drawn with the tables).
    const int nh = nCerchiY + 1;
    f.AggiungiRigaLegenda(righe, "Pos A : Ferri cerchianti", F(std::trunc(d.DiamStaffe)),
                          F(LunghezzaPolilineaPlinto(Anello(false, P(0, 0)))), 2 * nCerchiY + 2);
    // The plan of the upper bars, with the sheet's title.
    Titolo(0, yS + By + gy + 60, "ARMATURA COMPRESSA (SUP.)");
    f.ScriviTitolo(d, massiccio ? "MASSICCIO" : "PIRAMIDALE", 0, F(yS + By + gy + 100));
    Pianta(false, 0, yS);
    const double lB = massiccio ? By : Ay, lC = massiccio ? Bx : Ax;
    // The top mesh as the bottom one, mirrored: the bars along Y (Pos C)
    // outermost under the top face, those along X (Pos B) under them.
    Serie({true, d.NStafY, yS + (By - lB) / 2, lB / (d.NStafY + 1), 0, yS, yS, yS + By, "Pos B", xY, H - zD, rhoY});
    Serie({false, d.NStafX, s, lC / (d.NStafX + 1), 0, yS, 0, Bx, "Pos C", 0, H - zE, rhoX});

    // ------------------------------------------------ the bar shapes
    Titolo(0, -1.5 * H, "DISTINTA FERRI");
    auto Forma = [&](const TArrayDyn& p, float k, int n, int diam, const std::string& marca, std::size_t iTesto,
                     const std::string& riga) {
        // A set of no bars has no shape and no row.
        if (n <= 0) return;
        f.Sagoma(p, k, n, F(diam), FERRI);
        w.EspTesto(p[iTesto].X + 10, p[iTesto].Y, marca, "LC", 10, 10, 0, QUOTE, -1);
        f.AggiungiRigaLegenda(righe, riga, F(diam), F(LunghezzaPolilineaPlinto(p)), n);
    };
    const TArrayDyn sX = SagomaFerroSuperiorePlinto(P(0, -3 * H), F(Bx), F(Ax), F(Hc), F(Ht), F(c), d.FiDirY, F(zD));
    const TArrayDyn sY = SagomaFerroSuperiorePlinto(P(xY, -3 * H), F(By), F(Ay), F(Hc), F(Ht), F(c), d.FiDirX, F(zE));
    // Without upper bars (a block) their row of shapes is left out: the
    // lower bars' shapes rise into its place, the bent-up ones with them
    // (the sheet kept an empty row H tall).
    const double salto = d.NStafY > 0 || d.NStafX > 0 ? 0.0 : H;
    const TArrayDyn iX =
        SagomaFerroInferiorePlinto(P(0, -4 * H + salto), 10, F(Bx), F(Ax), F(Hc), F(Ht), F(c), F(zD), d.FiDirY);
    const TArrayDyn iY =
        SagomaFerroInferiorePlinto(P(xY, -4 * H + salto), 10, F(By), F(Ay), F(Hc), F(Ht), F(c), F(zE), d.FiDirX);
    Forma(sX, 3, d.NStafY, d.FiDirY, "Pos B", sX.size() - 1, "Pos B : Ferri flessione sup. x");
    Forma(sY, 3, d.NStafX, d.FiDirX, "Pos C", sY.size() - 2, "Pos C : Ferri flessione sup. y");
    Forma(iX, 3, nD, d.FiDirY, "Pos D", iX.size() - 2, "Pos D : Ferri flessione inf. x");
    Forma(iY, 3, nE, d.FiDirX, "Pos E", iY.size() - 2, "Pos E : Ferri flessione inf. y");
    // The bent-up bars 6 H under the base: at 5 H their top legs met the
    // lower bars' run and its length.
    if (!piegati[0].empty())
        Forma(Trasla(piegati[0], 0, -6 * H + salto), 4, d.NFtagX, d.FiTagX, "Pos F", piegati[0].size() - 1,
              "Pos F : Ferri taglio x (sag.)");
    if (!piegati[1].empty())
        Forma(Trasla(piegati[1], 0, -6 * H + salto), 4, d.NFtagY, d.FiTagY, "Pos G", piegati[1].size() - 1,
              "Pos G : Ferri taglio y (sag.)");

    // ------------------------------------------------ tables and the hoop ring
    // The ring's two halves drawn out: with a socket (no starters right of
    // the schedule) between the lower plan and the tables; else right of
    // section Y-Y (after its marks), under the tables where they reach
    // down to it. The title clear of the figure the hoop's top side
    // carries; the second half 30 right of the first (at 15 the figures of
    // their two hooks' legs fell one on the other).
    const double larghezzaAnello = std::max(Bx, Cx) + 160;
    TPointS OrigineTabelle = P(bic ? xT + larghezzaAnello : xT, yP + By);
    f.TabellaMateriali(OrigineTabelle, d, TipoAcciaio);
    f.DistintaFerriPlinto(OrigineTabelle, righe);
    if (bic) f.DistintaFerriBicchiere(OrigineTabelle, RigheLegendaBicchiere);
    double xA = xT, yA = yP;
    if (!bic) {
        // Under the tables and the starters' shapes right of them (their
        // bars from the tables' top down, their label beside).
        double fondo = OrigineTabelle.Y;
        for (const auto& q : f.Riprese()) fondo = std::min(fondo, yP + By - (q.Dentro + q.Sopra));
        xA = xY + std::max(By, Cy) + gy + 200;
        const double cima = xA + larghezzaAnello > xT ? std::min(H + W + 90, fondo - 30) : H + W + 90;
        yA = cima - Cy - 30;
    }
    Titolo(xA, yA + Cy + 20, "ARMATURA CERCHIANTE");
    f.Sagoma(Anello(true, P(xA, yA)), 3.0f, nh, d.DiamStaffe, CERCH);
    const TArrayDyn hB = Anello(false, P(xA + 30, massiccio ? yA - 5 : yA));
    f.Sagoma(hB, 2.0f, nh, d.DiamStaffe, CERCH);
    w.EspTesto(hB[2].X + 5, hB[2].Y, "Pos A", "LD", 10, 10, 0, QUOTE, 6);
}

// Where a vertical leg whose axis lies `aLato` inside a side face meets
// the line `aFalda` inside the frustum's slope (or inside the heel's top
// face, a flat slope): its level, the slope rising at `alfa` from the
// heel's edge at Hc.
double QuotaSottoFalda(double Hc, double alfa, double aLato, double aFalda)
{
    return Hc + (aLato * std::sin(alfa) - aFalda) / std::cos(alfa);
}

TArrayDyn Inferiore(const TPointS& o, int L, float B, float A, float Hc, float Ht, float c, float z, int fi)
{
    // The legs with their axis half a bar inside the side faces, so that
    // the bar's surface is at the cover; they stop at cover distance under
    // the slope (or the heel's top), their hooks turned inwards there.
    const double alfa = std::atan2(double(Ht), (double(B) - A) / 2);
    const double a = checkdata::AsseBarraDaFaccia(c, 0, static_cast<float>(fi));
    const double y = QuotaSottoFalda(Hc, alfa, a, c);
    TArrayDyn p = {P(a + L, y), P(a, y), P(a, z), P(B - a, z), P(B - a, y), P(B - a - L, y)};
    TraslaPuntiPlinto(o, p);
    return p;
}

TArrayDyn Superiore(const TPointS& o, float B, float A, float Hc, float Ht, float c, int fi, float z)
{
    // The legs down the sides with their axis half a bar inside the faces,
    // their ends at the cover over the bottom; the run `z` under the top
    // face and the slope, the depth of its layer in the upper mesh.
    const double alfa = std::atan2(double(Ht), (double(B) - A) / 2);
    const double a = checkdata::AsseBarraDaFaccia(c, 0, static_cast<float>(fi));
    const double y = QuotaSottoFalda(Hc, alfa, a, z);
    const double H = double(Hc) + Ht;
    TArrayDyn p;
    if (A > 0.1) {
        // The run under the top face meets the line z under the slope.
        const double xs = (z + (double(Ht) - z) * std::cos(alfa)) / std::sin(alfa);
        p = {P(a, c), P(a, y), P(xs, H - z), P(B - xs, H - z), P(B - a, y), P(B - a, c)};
    } else
        p = {P(a, c), P(a, y), P(B - a, y), P(B - a, c)};
    TraslaPuntiPlinto(o, p);
    return p;
}

} // namespace diretti

TArrayDyn SagomaRettangoloPlinto(const TPointS& o, float larghezza, float altezza)
{
    TArrayDyn p = {diretti::P(0, 0), diretti::P(larghezza, 0), diretti::P(larghezza, altezza), diretti::P(0, altezza)};
    TraslaPuntiPlinto(o, p);
    return p;
}

TArrayDyn SagomaFerroDirittoXPlinto(const TPointS& o, float lunghezza, float c)
{
    TArrayDyn p = {diretti::P(c, 0), diretti::P(lunghezza - c, 0)};
    TraslaPuntiPlinto(o, p);
    return p;
}

TArrayDyn SagomaFerroDirittoYPlinto(const TPointS& o, float lunghezza, float c)
{
    TArrayDyn p = {diretti::P(0, c), diretti::P(0, lunghezza - c)};
    TraslaPuntiPlinto(o, p);
    return p;
}

TArrayDyn SagomaFerroInferiorePlinto(const TPointS& o, int L, float B, float A, float Hc, float Ht, float c, float z,
                                     int fi)
{
    return diretti::Inferiore(o, L, B, A, Hc, Ht, c, z, fi);
}

double AsseStratoInferiorePlinto(float c, int fiInferiore, int fiProprio)
{
    // As the checks' depth: a layer on a layer stands as a bar on its stirrup.
    return fiProprio > 0 ? checkdata::AsseBarraDaFaccia(c, static_cast<float>(fiInferiore), static_cast<float>(fiProprio))
                         : checkdata::AsseBarraDaFaccia(c, 0, static_cast<float>(fiInferiore));
}

TArrayDyn SagomaFerroSuperiorePlinto(const TPointS& o, float B, float A, float Hc, float Ht, float c, int fi, float z)
{
    return diretti::Superiore(o, B, A, Hc, Ht, c, fi, z);
}

void DisegnaPlintoPiramidale(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int TipoAcciaio)
{
    diretti::DisegnaDiretto(f, d, TipoAcciaio, false);
}

void DisegnaPlintoMassiccio(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int TipoAcciaio)
{
    diretti::DisegnaDiretto(f, d, TipoAcciaio, true);
}

} // namespace drawings::fondazioni
