// The sheets of the caps on three to six piles. Each is a plan with its
// bars and, below and right of it, the shapes of the bars and the tables of
// the frame; no section of the cap is drawn. The piles stand where the check
// put them; the bars follow the cap's geometry (margin, pile radius and the
// radius of the pile layout).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/fondazioni/Plinti_Dxf.h"
#include "drawings/fondazioni/UGeometriaFoglio.h"
#include "platform/vantor/Errori.h"

namespace drawings::fondazioni {

// Named, not anonymous: the unit is built together with the frame's.
namespace pali {

const std::string QUOTE = "QUOTE", BORDI = "PLINTO_BORDI", PILASTRO = "PLINTO_PILASTRO", FERRI = "PLINTO_FERRI",
                  SUPP = "PLINTO_FERRI_SUPP", CERCH = "PLINTO_FERRI_CERCH", TAGLIO = "PLINTO_FERRI_TAGLIO",
                  PALO = "PLINTO_PALO", RETE = "PLINTO_RETE_ELETTRO", BICCHIERE = "PLINTO_BICCHIERE";

long long Arr(double v) { return std::llrint(v); }
float F(double v) { return static_cast<float>(v); }

// The shaped shear bars of a low cap, drawn one below the other, step at
// least this far down: a bar's label stands 2.2 text heights off its
// inclined leg, and at a step of the cap's depth (50) it lay on the next
// bar's inclined leg and its length.
double PassoSagomati(double H) { return std::max(H, 100.0); }
using geometria::P;
using geometria::Somma;
using geometria::Dist;
using geometria::Trasla;

// Where the ray from `p` at `gradi` meets the polygon's sides (in order):
// the last side met at a point that differs from p in both co-ordinates.
TPointS RaggioPoligono(const TPointS& p, double gradi, const TArrayDyn& z)
{
    const double a = gradi * std::numbers::pi / 180.0, L = 1000.0;
    const double x1 = p.X, y1 = p.Y, dx1 = L * std::cos(a), dy1 = L * std::sin(a);
    TPointS r = p;
    for (std::size_t k = 0; k < z.size(); ++k) {
        const TPointS& s0 = z[k];
        const TPointS& s1 = z[(k + 1) % z.size()];
        const double dx2 = double(s1.X) - s0.X, dy2 = double(s1.Y) - s0.Y;
        const double den = dx1 * dy2 - dy1 * dx2;
        if (std::fabs(den) < 1e-12) continue;
        const double t = ((s0.X - x1) * dy2 - (s0.Y - y1) * dx2) / den;
        const double u = ((s0.X - x1) * dy1 - (s0.Y - y1) * dx1) / den;
        if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9) continue;
        const TPointS q = P(x1 + t * dx1, y1 + t * dy1);
        if (std::fabs(q.X - p.X) > 1e-4 && std::fabs(q.Y - p.Y) > 1e-4) r = q;
    }
    return r;
}

// A convex counter-clockwise outline with every side moved inwards by `d`,
// vertex i staying vertex i.
TArrayDyn Rientra(const TArrayDyn& h, double d)
{
    const std::size_t n = h.size();
    TArrayDyn o(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TPointS &a = h[(i + n - 1) % n], &b = h[i], &c = h[(i + 1) % n];
        // The inward normals of the sides a-b and b-c, and the crossing of the moved sides.
        const double l1 = Dist(a, b), l2 = Dist(b, c);
        const double n1x = -(double(b.Y) - a.Y) / l1, n1y = (double(b.X) - a.X) / l1;
        const double n2x = -(double(c.Y) - b.Y) / l2, n2y = (double(c.X) - b.X) / l2;
        const double bx = n1x + n2x, by = n1y + n2y, k = d / (1 + n1x * n2x + n1y * n2y);
        o[i] = P(b.X + k * bx, b.Y + k * by);
    }
    return o;
}

// The crossings of the segment a-b with the closed outline, side by side
// (side i from vertex i to i + 1, the closing side last).
TArrayDyn Incroci(const TPointS& a, const TPointS& b, const TArrayDyn& z)
{
    TArrayDyn r;
    const double dx1 = double(b.X) - a.X, dy1 = double(b.Y) - a.Y;
    for (std::size_t k = 0; k < z.size(); ++k) {
        const TPointS &s0 = z[k], &s1 = z[(k + 1) % z.size()];
        const double dx2 = double(s1.X) - s0.X, dy2 = double(s1.Y) - s0.Y, den = dx1 * dy2 - dy1 * dx2;
        if (std::fabs(den) < 1e-12) continue;
        const double t = ((s0.X - a.X) * dy2 - (s0.Y - a.Y) * dx2) / den;
        const double u = ((s0.X - a.X) * dy1 - (s0.Y - a.Y) * dx1) / den;
        if (t < -1e-9 || t > 1 + 1e-9 || u < -1e-9 || u > 1 + 1e-9) continue;
        const TPointS q = P(a.X + t * dx1, a.Y + t * dy1);
        // A crossing at a vertex is met by both its sides: once is enough.
        if (!r.empty() && Dist(r.back(), q) < 1e-3) continue;
        if (r.size() >= 2 && Dist(r.front(), q) < 1e-3) continue;
        r.push_back(q);
    }
    return r;
}

// A pile at the plinth's centre (within its radius) is the central one.
bool PaloCentrale(const TPointS& p, double Rp) { return std::hypot(double(p.X), double(p.Y)) < Rp; }

void QuattroPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio, float PassoStaffeMin)
{
    auto& w = f.W();
    const double R = d.Ax_R, Rp = d.Ay_Rp, Ra = d.Bx_Ra, H = d.Hc, c = d.Cop;
    const double r2 = std::sqrt(2.0), k45 = std::cos(std::numbers::pi / 4);
    const double e = R + Rp, L = r2 * Ra + 2 * e, A40 = 4.0 * d.FiDirX, h = H - 2 * c;
    const bool bic = d.Bicchiere != 0;
    TOArrayDatiLegenda righe, RigheLegendaBicchiere;
    auto Q = [&](double x1, double y1, double x2, double y2, double off) {
        f.QuotaAllineataPlinto(0, 1, QUOTE, F(x1), F(y1), F(x2), F(y2), F(off), 10, 10, 2.5f, "", -1);
    };
    auto Linea = [&](const TPointS& a, const TPointS& b, const std::string& layer, int colore = -1) {
        w.EspLinea(a.X, a.Y, b.X, b.Y, 1, 1, layer, colore);
    };
    // 1-3. Outline, texts, overall dimensions.
    w.EspPoly(4, TArrayDyn{P(0, 0), P(L, 0), P(L, L), P(0, L)}, 1, BORDI, 0, 0, 0, -1);
    w.EspTesto(0, F(L + 50), "PIANTA", "LD", 10, 10, 0, QUOTE, 6);
    f.ScriviTitolo(d, centrale ? "QUADRATO A QUATTRO PALI + UNO CENTRALE" : "QUADRATO A QUATTRO PALI", 0, F(L + 100));
    Q(0, 0, L, 0, 20);
    Q(0, 0, 0, L, -20);
    // 4. The hoop bars A at the rounded cover.
    const double cr = double(Arr(c));
    const TArrayDyn cerch = {P(cr, cr), P(L - cr, cr), P(L - cr, L - cr), P(cr, L - cr)};
    w.EspPoly(4, cerch, 1, CERCH, 0, 1, 1, -1);
    f.DisegnaRichiamoPosizione("Pos A", QUOTE, cerch[2].X, cerch[2].Y, cerch[2].X + 40, cerch[2].Y + 40);
    // 5. The piles the check verified, the central one in colour 5.
    for (int k = 0; k < d.NumPali; ++k) {
        const TPointS& p = d.Pali[static_cast<std::size_t>(k)];
        w.EspCerchio(F(L / 2 + p.X), F(L / 2 + p.Y), F(Rp), PALO, PaloCentrale(p, Rp) ? 5 : -1);
    }
    // 6. Column or socket.
    const double xc = L / 2 + d.EccentricitaPilastroX, yc = L / 2 + d.EccentricitaPilastroY;
    if (!bic) {
        w.EspBox(F(xc - d.DimPilX / 2), F(yc - d.DimPilY / 2), F(xc + d.DimPilX / 2), F(yc + d.DimPilY / 2), 1, 1,
                 PILASTRO, -1);
        f.RipreseInPianta(F(xc), F(yc), d.DimPilX, d.DimPilY, F(c), P(0, L));
    } else {
        const double X = d.Ax_R_Aus, Y = d.Ay_Rp_Aus, S = d.S;
        w.EspBox(F(xc - X / 2), F(yc - Y / 2), F(xc + X / 2), F(yc + Y / 2), 0, 0, BICCHIERE, -1);
        w.EspBox(F(xc - X / 2 + S), F(yc - Y / 2 + S), F(xc + X / 2 - S), F(yc + Y / 2 - S), 0, 0, BICCHIERE, -1);
    }
    // 7. The pile-tie bands F over each side's two piles: forty diameters
    // past the pile centres, to the piles' outer edges when the pile is
    // wider than that, to the cover when there is no room.
    const int nF = d.NFerriNonCalc;
    double x0 = e - c < A40 ? c : (Rp > A40 ? R : e - A40);
    const double lenF = L - 2 * x0;
    if (nF > 0) {
        const double y0 = L - e - Rp, s = 2 * Rp / (nF + 1);
        for (int i = 1; i <= nF; ++i) {
            const double y = y0 + i * s;
            Linea(P(x0, y), P(L - x0, y), SUPP, 140);
            Linea(P(x0, L - y), P(L - x0, L - y), SUPP, 140);
            Linea(P(y, x0), P(y, L - x0), SUPP, 140);
            Linea(P(L - y, x0), P(L - y, L - x0), SUPP, 140);
        }
        f.DisegnaRichiamoPosizione("Pos F", QUOTE, F(y0 + nF * s), F(L / 2), F(L + 40), F(L / 2 + 40));
    }
    // 8. The ties I across the struts from the corner piles' outer edges to
    // the column (or to the central pile).
    double rho = bic ? std::hypot(double(d.Ax_R_Aus), double(d.Ay_Rp_Aus)) / 2 : std::hypot(d.DimPilX, d.DimPilY) / 2;
    if (centrale) rho = std::max(rho, Rp);
    const int nI = PassoStaffeMin > 0 ? static_cast<int>(std::ceil((Ra + Rp - rho) / PassoStaffeMin)) : 0;
    {
        TPointS M1 = P(e, L - e + r2 * Rp), M2 = P(e - r2 * Rp, L - e);
        for (int k = 0; k < nI; ++k) {
            Linea(M1, M2, TAGLIO);
            Linea(P(L - M1.X, M1.Y), P(L - M2.X, M2.Y), TAGLIO);
            Linea(P(L - M1.X, L - M1.Y), P(L - M2.X, L - M2.Y), TAGLIO);
            Linea(P(M1.X, L - M1.Y), P(M2.X, L - M2.Y), TAGLIO);
            const double t = PassoStaffeMin / r2;
            M1 = Somma(M1, t, -t);
            M2 = Somma(M2, t, -t);
        }
    }
    // 9. The diagonal bars C and D: n parallel bars per diagonal spread over
    // the pile's diameter, from cover to cover, or from the pile's outer
    // edge when the pile is wide and the corner deep enough.
    const int n = d.NStafX + d.NDirX;
    const TPointS P1 = P(e - Rp * k45, L - e - Rp * k45);
    // The ray from P1 towards the corner meets the cover line x = c.
    const TPointS J = P(c, P1.Y + (P1.X - c));
    TPointS s1 = J;
    if (r2 * (e - c) >= A40 && Rp > A40 && Dist(P1, J) >= Rp) s1 = Somma(P1, -Rp * k45, Rp * k45);
    auto Inizio = [&](int i) {
        const double t = n > 1 ? (i - 1) * (2 * Rp / (n - 1)) : Rp;
        return Somma(s1, t * k45, t * k45);
    };
    double lenC = Dist(Inizio(1), P(Inizio(1).Y, Inizio(1).X));
    for (int i = 1; i <= n; ++i) {
        const TPointS si = Inizio(i), ei = P(si.Y, si.X);
        Linea(si, ei, FERRI);
        Linea(P(si.X, L - si.Y), P(ei.X, L - ei.Y), FERRI);
        lenC = Dist(si, ei);
    }
    // 10. Their mark below the plan.
    const int nE = d.NFtagX;
    {
        const TPointS a = P(e + Ra / (2 * r2), e + Ra / (2 * r2)), b = P(e + 1.5 * Ra / r2, e + Ra / (2 * r2));
        f.DisegnaFrecciaRichiamo(QUOTE, a.X, a.Y, a.X, -40);
        f.DisegnaFrecciaRichiamo(QUOTE, b.X, b.Y, b.X, -40);
        w.EspLinea(a.X, -40, b.X, -40, 0, 0, QUOTE, -1);
        w.EspTesto(F(L / 2), -40, nE > 0 ? "POS C - POS D - POS E" : "POS C - POS D", "CU", 10, 10, 0, QUOTE, -1);
    }
    // 11. The shapes of C, D and F below the plan.
    auto Sagoma = [&](const TArrayDyn& p, float k, int q, double diam, const std::string& layer) {
        f.Sagoma(p, k, q, F(diam), layer);
    };
    const TArrayDyn sc = {P(0, -120), P(0, -100), P(lenC, -100), P(lenC, -120)};
    Sagoma(sc, 2, d.NStafX, d.FiDirX, FERRI);
    w.EspTesto(F(lenC + 10), -100, "POS C", "LC", 10, 10, 0, QUOTE, -1);
    f.AggiungiRigaLegenda(righe, "POS C : Ferri flessione sup.", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sc)),
                          2 * d.NStafX);
    const TArrayDyn sd = {P(0, -130), P(0, -150), P(lenC, -150), P(lenC, -130)};
    Sagoma(sd, 2, n, d.FiDirX, FERRI);
    w.EspTesto(F(lenC + 10), -150, "POS D", "LC", 10, 10, 0, QUOTE, -1);
    f.AggiungiRigaLegenda(righe, "POS D : Ferri flessione inf.", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sd)), 2 * n);
    if (nF > 0) {
        const TArrayDyn sf = {P(0, -180), P(0, -200), P(lenF, -200), P(lenF, -180)};
        Sagoma(sf, 2, nF, d.FiDirX, SUPP);
        w.EspTesto(F(lenF + 10), -200, "POS F", "LC", 10, 10, 0, QUOTE, -1);
        f.AggiungiRigaLegenda(righe, "POS F : Ferri colleg. pali", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sf)),
                              4 * nF);
    }
    // 12. The shaped shear bars E, in the vertical section along a diagonal:
    // up at 45 degrees from under the column's near edge to the cover line.
    if (nE > 0) {
        const double dcol = bic ? r2 * std::min(d.Ax_R_Aus, d.Ay_Rp_Aus) : r2 * std::min(d.DimPilX, d.DimPilY);
        const TArrayDyn z = {P(c, c), P(lenC, c), P(lenC, H - c), P(c, H - c)};
        const TPointS Sb = P(lenC / 2 - dcol / 2, c), Sd = P(lenC / 2 + dcol / 2, c), Q3 = z[3];
        const TPointS T = RaggioPoligono(Sb, 135, z);
        const double dT = Dist(T, Q3);
        const bool sopra = std::fabs(T.Y - Q3.Y) < 0.1;
        auto M = [&](const TPointS& p) { return P(lenC - p.X, p.Y); };
        TArrayDyn forma;
        float k = 3;
        std::string marca = "POS E", riga = "Pos E : Ferri taglio (sag.)";
        if (dT > 20) {
            const TPointS p0 = sopra ? Somma(T, -20, 0) : Somma(T, 0, 20);
            forma = {p0, T, Sb, Sd, M(T), M(p0)};
            if (sopra) {
                k = 2;
                marca = "POS E1";
                riga = "POS E1 : Ferri taglio (sag.)";
            }
        } else {
            const double r = 20 - dT;
            const TPointS Z = sopra ? Somma(Q3, 0, -r) : Somma(Q3, r, 0);
            forma = {Z, Q3, T, Sb, Sd, M(T), M(Q3), M(Z)};
        }
        forma = Trasla(forma, 0, -(250 + H));
        Sagoma(forma, k, nE, d.FiTagX, FERRI);
        w.EspTesto(forma.back().X + 10, forma.back().Y, marca, "LC", 10, 10, 0, QUOTE, -1);
        f.AggiungiRigaLegenda(righe, riga, F(d.FiTagX), F(LunghezzaPolilineaPlinto(forma)), 2 * nE);
        // A low cap: further bars, each bent h further out, while they clear
        // the corner pile.
        if (sopra && dT > 20) {
            TPointS Pb = forma[2];
            double g = Pb.X - R - 2 * Rp;
            for (int m = 1; g > h && m < d.NumTipoSagomati;) {
                TArrayDyn u = {P(Pb.X - 2 * h - 20, Pb.Y + h), P(Pb.X - 2 * h, Pb.Y + h), P(Pb.X - h, Pb.Y)};
                u.push_back(M(u[2]));
                u.push_back(M(u[1]));
                u.push_back(M(u[0]));
                Pb = u[2];
                g = u[2].X - R - 2 * Rp;
                if (u[0].X > c) {
                    u = Trasla(u, 0, -m * PassoSagomati(H));
                    Sagoma(u, 2, nE, d.FiTagX, FERRI);
                    f.AggiungiRigaLegenda(righe, "POS E : Ferri taglio (sag.)" + std::to_string(m), F(d.FiTagX),
                                          F(LunghezzaPolilineaPlinto(u)), 2 * nE);
                    ++m;
                }
            }
        }
    }
    // 13. The hoop bars B1 and B2 along the pile edges and the column's
    // faces, or the welded mesh.
    int nm = 0;
    if (!d.PresenzaRete) {
        const double cx = bic ? double(d.CopBic) : c;
        const double mx = bic ? double(d.Ax_R_Aus) : double(d.DimPilX), my = bic ? double(d.Ay_Rp_Aus) : double(d.DimPilY);
        const double xs[6] = {R, R + 2 * Rp, L / 2 - mx / 2 + cx, L / 2 + mx / 2 - cx, L - R, L - R - 2 * Rp};
        for (double x : xs) Linea(P(x, c), P(x, L - c), CERCH);
        for (double x : xs) f.DisegnaFrecciaRichiamo(QUOTE, F(x), F(L - c), F(x), F(L + 40));
        w.EspLinea(F(R), F(L + 40), F(L - R), F(L + 40), 0, 0, QUOTE, -1);
        w.EspTesto(F(L / 2), F(L + 40), "POS B1-B2", "CD", 10, 10, 0, QUOTE, 6);
        const double ys[6] = {R, R + 2 * Rp, L / 2 - my / 2 + cx, L / 2 + my / 2 - cx, L - R - 2 * Rp, L - R};
        for (double y : ys) Linea(P(c, y), P(L - c, y), CERCH);
    } else {
        nm = static_cast<int>(std::trunc((L - 2 * c) / d.Maglia));
        const double xm = ((L - 2 * c) - (nm - 1) * d.Maglia) / 2 + c;
        for (int j = 0; j < nm; ++j) {
            const double x = xm + j * d.Maglia, y = x - c;
            Linea(P(x, c), P(x, L - c), RETE, 3);
            Linea(P(c, y), P(L - c, y), RETE, 3);
            if (j == Arr(nm / 2.0))
                f.DisegnaRichiamoPosizione("Rete elettr.", QUOTE, F(L - c - 10), F(y), F(L + 40), F(y + 40));
        }
    }
    // 14. The shapes right of the plan: ties I, hoops A, then B2 and B1 or
    // the mesh clips G.
    {
        const TPointS K = P(L + 100, c);
        const TArrayDyn si = {K, P(K.X + 2 * Rp, c), P(K.X + 2 * Rp, H - c), P(K.X, H - c), P(K.X, 2 * c),
                              P(K.X + 2 * Rp - c, 2 * c)};
        Sagoma(si, 3, 4 * nI, 8, TAGLIO);
        w.EspTesto(F(K.X + 2 * Rp), F(H - c + 20), "POS I", "LD", 10, 10, 0, QUOTE, 6);
        f.AggiungiRigaLegenda(righe, "Pos I : Staffe", 8, F(LunghezzaPolilineaPlinto(si)), 4 * nI);
    }
    const TArrayDyn ha = SagomaStaffoneA(P(L + 300, 10 - c), F(L), F(L), F(c), 10);
    Sagoma(ha, 3, 2, d.DiamStaffe, CERCH);
    w.EspTesto(ha[2].X, ha[2].Y + 20, "POS A", "LD", 10, 10, 0, QUOTE, 6);
    const TArrayDyn hb = SagomaStaffoneB(P(L + 320, -c), F(L), F(L), F(c), 10);
    Sagoma(hb, 2, 2, d.DiamStaffe, CERCH);
    f.AggiungiRigaLegenda(righe, "Pos A : Ferri cerchianti", F(Arr(d.DiamStaffe)), F(LunghezzaPolilineaPlinto(hb)), 4);
    const TPointS O = P(2 * L + 420, 10 - c);
    TPointS origine;
    if (!d.PresenzaRete) {
        const double a = L - 2 * c;
        const TArrayDyn b2 = {P(O.X + 20, O.Y + h), P(O.X, O.Y + h), O, P(O.X + a, O.Y), P(O.X + a, O.Y + h),
                              P(O.X + a - 20, O.Y + h)};
        Sagoma(b2, 3, 12, d.DiamStaffe, CERCH);
        w.EspTesto(O.X, F(O.Y + h + 20), "POS B2", "LD", 10, 10, 0, QUOTE, 6);
        f.AggiungiRigaLegenda(righe, "Pos B2 : Ferri cerchianti", F(Arr(d.DiamStaffe)), F(LunghezzaPolilineaPlinto(b2)),
                              12);
        const TPointS O1 = P(O.X, O.Y + h + 100);
        const TArrayDyn b1 = {Somma(O1, 0, -20), O1, Somma(O1, a, 0), Somma(O1, a, -20)};
        Sagoma(b1, 2, 12, d.DiamStaffe, CERCH);
        w.EspTesto(O1.X, O1.Y + 20, "POS B1", "LD", 10, 10, 0, QUOTE, 6);
        f.AggiungiRigaLegenda(righe, "Pos B1 : Ferri cerchianti", F(Arr(d.DiamStaffe)), F(LunghezzaPolilineaPlinto(b1)),
                              12);
        origine = P(O.X + L + 100, 200);
    } else {
        const TArrayDyn g = {P(O.X, 0), P(O.X + 40, 0), P(O.X + 40, h), P(O.X, h)};
        w.EspQuotaF(g, 4, 3, 1, F(4 * nm), F(d.DiamRete), 0, 0, 10, RETE, 0, 0, 1, 0, 3);
        // The mark right of the clip's label (2.2 text heights beside its
        // long leg).
        w.EspTesto(O.X + 80, F(h / 2), "POS G", "LC", 10, 10, 0, QUOTE, 6);
        f.AggiungiRigaLegenda(righe, "Pos G : Mollettoni colleg. reti", F(d.DiamRete), F(LunghezzaPolilineaPlinto(g)),
                              4 * nm);
        origine = P(O.X + 100, 200);
    }
    // 15. The socket block.
    if (d.Bicchiere == 1) {
        const auto b = DisegnaBloccoBicchiere(f, d, P(origine.X + 120, 0), RigheLegendaBicchiere, 1);
        origine = P(b.xFine + 50, L);
    }
    // 16. Tables.
    f.TabellaMateriali(origine, d, TipoAcciaio);
    if (d.PresenzaRete) f.TabellaRete(origine, d);
    f.DistintaFerriPlinto(origine, righe);
    if (d.Bicchiere == 1) f.DistintaFerriBicchiere(origine, RigheLegendaBicchiere);
}

// The shaped shear bars of a side of a cap on three or five or six piles,
// in the section along the side's bars (length Lb, depth H): up at 45
// degrees from under the column's edge to the hoop line; on a low cap the
// further bars outside the first (`ulteriore` lower still). Drawn as bar
// shapes from `o`; each shape is a schedule row of `volte` x NFtagX bars.
void SagomatiLato(TFoglioPlinto& f, const DatiDisegnoPlinto& d, TOArrayDatiLegenda& righe, double Lb,
                  const TPointS& o, int volte, double ulteriore = 0)
{
    auto& w = f.W();
    const double c = d.Cop, H = d.Hc, Hp = H - 2 * c, R = d.Ax_R, Rp = d.Ay_Rp, r2 = std::sqrt(2.0);
    const int nE = d.NFtagX;
    const double e = d.Bicchiere != 0 ? r2 * std::min(d.Ax_R_Aus, d.Ay_Rp_Aus) : r2 * std::min(d.DimPilX, d.DimPilY);
    const TArrayDyn z = {P(c, c), P(Lb - c, c), P(Lb - c, H - c), P(c, H - c)};
    const TPointS PL = P(Lb / 2 - e / 2, c), PR = P(Lb / 2 + e / 2, c), z3 = z[3];
    auto M = [&](const TPointS& p) { return P(Lb - p.X, p.Y); };
    const TPointS G = RaggioPoligono(PL, 135, z);
    const double gE = Dist(G, z3);
    const bool sulSinistro = std::fabs(G.Y - z3.Y) >= 0.1;
    auto Disegna = [&](TArrayDyn p, double giu, float k) {
        p = Trasla(p, o.X, o.Y - giu);
        f.Sagoma(p, k, nE, F(d.FiTagX), FERRI);
        return p;
    };
    const std::string riga = "POS E : Ferri taglio (sag.)";
    if (sulSinistro || gE <= 20) {
        TArrayDyn p;
        if (gE <= 20) {
            const TPointS p0 = sulSinistro ? Somma(z3, 20 - gE, 0) : Somma(z3, 0, -(20 - gE));
            p = {p0, z3, G, PL, PR, M(G), M(z3), M(p0)};
        } else {
            const TPointS p0 = Somma(G, 0, 20);
            p = {p0, G, PL, PR, M(G), M(p0)};
        }
        p = Disegna(p, 250 + H, 3);
        w.EspTesto(p[p.size() - 2].X + 10, p.back().Y, "POS E", "LC", 10, 10, 0, QUOTE, -1);
        f.AggiungiRigaLegenda(righe, riga, F(d.FiTagX), F(LunghezzaPolilineaPlinto(p)), volte * nE);
        return;
    }
    const TPointS p0 = Somma(G, -20, 0);
    const TArrayDyn p = Disegna({p0, G, PL, PR, M(G), M(p0)}, 250 + H, 2);
    w.EspTesto(p.back().X + 10, p.back().Y, "POS E", "LC", 10, 10, 0, QUOTE, 8);
    f.AggiungiRigaLegenda(righe, riga, F(d.FiTagX), F(LunghezzaPolilineaPlinto(p)), volte * nE);
    // The further bars: every bar drawn is billed, each its own row.
    TPointS K = PL;
    for (int j = 1; j < d.NumTipoSagomati && K.X - R - 2 * Rp > Hp;) {
        TArrayDyn u = {P(K.X - 2 * Hp - 20, K.Y + Hp), P(K.X - 2 * Hp, K.Y + Hp), P(K.X - Hp, K.Y)};
        u.push_back(M(u[2]));
        u.push_back(M(u[1]));
        u.push_back(M(u[0]));
        K = u[2];
        if (!(u[0].X > c)) continue;
        u = Disegna(u, 250 + H + ulteriore + PassoSagomati(H) * j, 2);
        f.AggiungiRigaLegenda(righe, riga + std::to_string(j), F(d.FiTagX), F(LunghezzaPolilineaPlinto(u)),
                              volte * nE);
        ++j;
    }
}

// Two hoop bars of a pair of marks across a corner (or along a median) of
// the triangular cap: the bar bent down at both ends, then the bar bent up
// (flat) or the U of the cap's depth between the covers; 3 of each. The
// shapes stand further apart than their labels reach (a flat bar's label
// stands 2.2 text heights off its run): a shape's top 60 under the run
// above it, the next pair's run 80 under the last one's (30 and 50 put a
// label on the next shape's legs or label).
void DisegnaCoppiaFerriCerchianti(TFoglioPlinto& f, const DatiDisegnoPlinto& d, TOArrayDatiLegenda& righe, TPointS& Pt,
                           const std::string& Pos1, const std::string& Pos2, double Len, bool Piatto)
{
    auto& w = f.W();
    const float diam = F(Arr(d.DiamStaffe));
    const double h = d.Hc - 2 * d.Cop;
    const TArrayDyn a = {Somma(Pt, 0, -20), Pt, Somma(Pt, Len, 0), Somma(Pt, Len, -20)};
    f.Sagoma(a, 2, 3, d.DiamStaffe, CERCH);
    w.EspTesto(F(Pt.X + Len + 20), Pt.Y, Pos1, "LC", 10, 10, 0, QUOTE, -1);
    f.AggiungiRigaLegenda(righe, Pos1 + " : Ferri cerchianti", diam, F(LunghezzaPolilineaPlinto(a)), 3);
    TArrayDyn b;
    constexpr double kParCoppie = 80;
    if (Piatto) {
        Pt = Somma(Pt, 0, -kParCoppie);
        b = {Somma(Pt, 0, 20), Pt, Somma(Pt, Len, 0), Somma(Pt, Len, 20)};
        f.Sagoma(b, 2, 3, d.DiamStaffe, CERCH);
    } else {
        Pt = Somma(Pt, 0, -(h + kParCoppie - 20));
        b = {Somma(Pt, 20, h), Somma(Pt, 0, h), Pt, Somma(Pt, Len, 0), Somma(Pt, Len, h), Somma(Pt, Len - 20, h)};
        f.Sagoma(b, 3, 3, d.DiamStaffe, CERCH);
    }
    w.EspTesto(F(Pt.X + Len + 20), Pt.Y, Pos2, "LC", 10, 10, 0, QUOTE, -1);
    f.AggiungiRigaLegenda(righe, Pos2 + " : Ferri cerchianti", diam, F(LunghezzaPolilineaPlinto(b)), 3);
    Pt = Somma(Pt, 0, -kParCoppie);
}

void TrePali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio)
{
    auto& w = f.W();
    const double R = d.Ax_R, Rp = d.Ay_Rp, Ra = d.Bx_Ra, H = d.Hc, c = d.Cop;
    const double s3 = std::sqrt(3.0) / 2, c30 = s3, s30 = 0.5, c60 = 0.5, s60 = s3;
    const double a = R + Rp, A = std::sqrt(3.0) * a, s = 2 * Ra * c30, T = 2 * A + s, Ht = T * s60, g = a / c30;
    const bool bic = d.Bicchiere != 0;
    TOArrayDatiLegenda righe, RigheLegendaBicchiere;
    const TArrayDyn hx = {P(g, 0), P(T - g, 0), P(T - g * c60, g * s60), P(T / 2 + g * s30, Ht - g * c30),
                          P(T / 2 - g * s30, Ht - g * c30), P(g * c60, g * s60)};
    const TArrayDyn o = Rientra(hx, double(Arr(c)));
    const TPointS P1 = P(A, a), P2 = P(A + s, a), P3 = P(T / 2, Ht - 2 * a), C = P(T / 2, Ht / 3);
    const TPointS u = P(c60, s60), nn = P(c30, -s30);
    auto Linea = [&](const TPointS& p, const TPointS& q, const std::string& layer, int colore = -1, float wl = 1) {
        w.EspLinea(p.X, p.Y, q.X, q.Y, wl, wl, layer, colore);
    };
    auto Corda = [&](const TPointS& p, const TPointS& q, const std::string& layer, int colore, float wl) {
        const TArrayDyn x = Incroci(p, q, o);
        if (x.size() >= 2) Linea(x[0], x[1], layer, colore, wl);
        return x;
    };
    // 1-2. Outline, hoop, texts.
    w.EspPoly(6, hx, 1, BORDI, 0, 0, 0, -1);
    w.EspPoly(6, o, 1, CERCH, 0, 0, 0, -1);
    // The hoop's mark at the top side's left end: at its right end it
    // stood where the mark of the median bars B7-B8 stands.
    f.DisegnaRichiamoPosizione("POS A", QUOTE, o[4].X + 20, o[4].Y, o[4].X - 20, o[4].Y + 40);
    w.EspTesto(0, hx[3].Y + 10, "PIANTA", "LD", 10, 10, 0, QUOTE, 6);
    f.ScriviTitolo(d, centrale ? "TRIANGOLARE SU QUATTRO PALI" : "TRIANGOLARE SU TRE PALI", 0, hx[3].Y + 100);
    // 3. The piles the check verified, the central one in colour 90.
    for (int k = 0; k < d.NumPali; ++k) {
        const TPointS& p = d.Pali[static_cast<std::size_t>(k)];
        w.EspCerchio(C.X + p.X, C.Y + p.Y, F(Rp), PALO, PaloCentrale(p, Rp) ? 90 : -1);
    }
    // 4. Column or socket at the centroid.
    const double xc = C.X + d.EccentricitaPilastroX, yc = C.Y + d.EccentricitaPilastroY;
    if (bic) {
        const double X = d.Ax_R_Aus, Y = d.Ay_Rp_Aus, S = d.S;
        w.EspBox(F(xc - X / 2), F(yc - Y / 2), F(xc + X / 2), F(yc + Y / 2), 0, 0, BORDI, -1);
        w.EspBox(F(xc - X / 2 + S), F(yc - Y / 2 + S), F(xc + X / 2 - S), F(yc + Y / 2 - S), 0, 0, BORDI, -1);
    } else {
        w.EspBox(F(xc - d.DimPilX / 2), F(yc - d.DimPilY / 2), F(xc + d.DimPilX / 2), F(yc + d.DimPilY / 2), 0, 0,
                 PILASTRO, -1);
        f.RipreseInPianta(F(xc), F(yc), d.DimPilX, d.DimPilY, F(c), P(hx[5].X, hx[3].Y));
    }
    // 5-6. The welded mesh, or the hoop bars across the corners and along
    // the medians.
    int nm = 0;
    double l12 = 0, l34 = 0, l56 = 0, l78 = 0;
    if (d.PresenzaRete) {
        const double M = d.Maglia;
        nm = static_cast<int>(std::trunc((T - g) / M));
        const double m = ((T - g) - (nm - 1) * M) / 2;
        for (int k = 1; k <= nm; ++k) {
            const double x = hx[5].X + m + (k - 1) * M;
            const TArrayDyn q = Corda(P(x, 0), P(x, 100000), RETE, 3, 0);
            if (k == nm - 2 && q.size() >= 2)
                f.DisegnaRichiamoPosizione("Pos F", QUOTE, q[1].X, q[1].Y - 20, q[1].X + 40, q[1].Y + 20);
        }
        for (double y = c + M, prima = c; prima < hx[3].Y; prima = y, y += M)
            Corda(P(hx[0].X - 100000, y), P(hx[0].X + 100000, y), RETE, 3, 0);
    } else {
        const TArrayDyn q = Incroci(P(0, 0), P(10000 * c30, 10000 * s30), o);
        if (q.size() >= 2) {
            const TPointS Q0 = q[0], Q1 = q[1], Q0m = P(T - Q0.X, Q0.Y), B = P(T / 2, c);
            Linea(Q0, Q0m, CERCH);
            Linea(Q0m, B, CERCH);
            Linea(Q0, B, CERCH);
            l56 = std::fabs(T - 2 * Q0.X);
            f.DisegnaRichiamoPosizione("POS B5-B6", QUOTE, Q0.X - 20 * u.X, Q0.Y - 20 * u.Y, Q0.X + 40, Q0.Y + 40);
            Linea(B, P(T / 2, o[3].Y), CERCH);
            Linea(Q0, Q1, CERCH);
            Linea(Q0m, P(T - Q1.X, Q1.Y), CERCH);
            l78 = o[3].Y - c;
            f.DisegnaRichiamoPosizione("POS B7-B8", QUOTE, F(T / 2), o[3].Y - 10, F(T / 2 + 40), o[3].Y + 40);
        }
        for (int j = 0; j < 2; ++j) {
            const double fj = j == 0 ? a + R : a + R + Rp;
            const TArrayDyn x = Incroci(P(fj / std::tan(std::numbers::pi / 3), fj), P(fj / s60, 0), o);
            if (x.size() < 2) continue;
            Linea(x[0], x[1], CERCH);
            Linea(P(T - x[0].X, x[0].Y), P(T - x[1].X, x[1].Y), CERCH);
            (j == 0 ? l12 : l34) = Dist(x[0], x[1]);
            f.DisegnaRichiamoPosizione(j == 0 ? "POS B1-B2" : "POS B3-B4", QUOTE, F(T - x[1].X - 20 * c60),
                                       F(x[1].Y - 20 * s60), F(T - x[1].X + 40), x[1].Y + 40);
        }
        for (double dd : {R, R + Rp})
            Corda(P(hx[4].X - dd * std::tan(std::numbers::pi / 6), hx[4].Y - dd),
                  P(hx[3].X + dd * std::tan(std::numbers::pi / 6), hx[3].Y - dd), CERCH, -1, 1);
    }
    // 7. The connecting bars of the central pile, towards each corner pile.
    const int nH = d.NFerriNonCalc;
    double Lh = 0;
    if (centrale && nH > 0) {
        const double sp = nH > 1 ? 2 * Rp / (nH - 1) : 0, primo = nH > 1 ? 0 : Rp;
        const TPointS V0 = P(C.X - Rp, C.Y - Rp);
        TPointS V1 = P(C.X - Rp, P3.Y + Rp);
        const TArrayDyn x = Incroci(V0, V1, o);
        if (!x.empty()) V1 = x[0];
        Lh = Dist(V0, V1);
        for (int k = 0; k < nH; ++k) Linea(Somma(V0, primo + k * sp, 0), Somma(V1, primo + k * sp, 0), SUPP, 140);
        const TPointS W0 = Somma(C, Rp * (s30 + c30), Rp * (s30 - c30)), W1 = Somma(W0, -Lh * c30, -Lh * s30);
        auto Sp = [&](const TPointS& p) { return P(2 * C.X - p.X, p.Y); };
        for (int k = 1; k <= nH; ++k) {
            const double t = primo + (k - 1) * sp;
            Linea(Somma(W0, -t * c60, t * s60), Somma(W1, -t * c60, t * s60), SUPP, 140);
            Linea(Somma(Sp(W0), t * c60, t * s60), Somma(Sp(W1), t * c60, t * s60), SUPP, 140);
        }
        const TPointS m1 = Sp(W1);
        f.DisegnaRichiamoPosizione("POS H", QUOTE, m1.X, m1.Y, m1.X + 40, m1.Y + 40);
    }
    // 8. The flexure bars along the three sides over their two piles.
    const int nb = d.NStafX + d.NDirX;
    const double gb = nb > 1 ? 2 * Rp / (nb - 1) : 0, primo = nb > 1 ? 0 : Rp;
    const TPointS aO = Somma(P1, Rp * nn.X, Rp * nn.Y);
    const TArrayDyn x3 = Incroci(aO, Somma(aO, -10000 * u.X, -10000 * u.Y), o);
    if (x3.empty())
        throw vantor::EMovra("Plinto n. " + std::to_string(d.NumeroRecord) +
                             ": i ferri dei lati non incontrano le staffe, foglio non disegnato.");
    TPointS a3 = x3[0];
    double eb = Dist(aO, a3), Lb;
    const double A40 = 4.0 * d.FiDirX;
    if (R + Rp - c >= A40) {
        // Wide piles end the bars at their outer edge, when the hoop is farther.
        if (Rp > A40 && eb >= Rp) {
            a3 = Somma(aO, -Rp * u.X, -Rp * u.Y);
            eb = Rp;
        }
        Lb = s + 2 * eb;
    } else {
        const TArrayDyn y = Incroci(a3, Somma(a3, 10000 * u.X, 10000 * u.Y), o);
        TPointS fine = y.empty() ? a3 : y[0];
        if (y.size() >= 2 && std::fabs(y[0].X - a3.X) < 1) fine = y[1];
        Lb = Dist(a3, fine);
    }
    for (int k = 1; k <= nb; ++k) {
        const double t = primo + (k - 1) * gb;
        const TPointS Sk = Somma(a3, -t * nn.X, -t * nn.Y), Ek = Somma(Sk, Lb * u.X, Lb * u.Y);
        Linea(Sk, Ek, FERRI);
        Linea(P(T - Sk.X, Sk.Y), P(T - Ek.X, Ek.Y), FERRI);
        Linea(P(P1.X - eb, R + t), P(P2.X + eb, R + t), FERRI);
        if (k == nb - 1 || (nb == 1 && k == 1))
            f.DisegnaRichiamoPosizione(d.NFtagX > 0 ? "POS C - POS D - POS E" : "POS C - POS D", QUOTE, Sk.X, Sk.Y,
                                       Sk.X - 20, -20);
    }
    // 9-11. The shapes of C, D and H below the plan.
    auto Marca = [&](const TArrayDyn& p, const std::string& t) {
        w.EspTesto(p[2].X + 20, p[1].Y, t, "LU", 10, 10, 0, QUOTE, 6);
    };
    const TArrayDyn sc = {P(g, -120), P(g, -100), P(g + Lb, -100), P(g + Lb, -120)};
    f.Sagoma(sc, 2, d.NStafX, F(d.FiDirX), FERRI);
    Marca(sc, "POS C");
    f.AggiungiRigaLegenda(righe, "POS C : Ferri flessione sup.", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sc)),
                          3 * d.NStafX);
    const TArrayDyn sd = {P(g, -130), P(g, -150), P(g + Lb, -150), P(g + Lb, -130)};
    f.Sagoma(sd, 2, nb, F(d.FiDirX), FERRI);
    Marca(sd, "POS D");
    f.AggiungiRigaLegenda(righe, "POS D : Ferri flessione inf.", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sd)), 3 * nb);
    if (centrale && nH > 0) {
        const TArrayDyn sh = {P(g, -190), P(g, -200), P(g + Lh, -200), P(g + Lh, -190)};
        f.Sagoma(sh, 2, nH, F(d.FiDirX), SUPP);
        Marca(sh, "POS H");
        f.AggiungiRigaLegenda(righe, "POS H : Ferri colleg. pali", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sh)), 3 * nH);
    }
    // 12. The shaped shear bars along each side.
    if (d.NFtagX >= 1) SagomatiLato(f, d, righe, Lb, P(g, 0), 3);
    // 13. The hoop bars A in three pieces, each round a corner and along a
    // side, at the cover as drawn in plan.
    {
        const TPointS ud = P(c60, -s60);
        auto V = [&](double vx, double vy, const TPointS& p) { return P(vx + p.X, vy + p.Y); };
        const double vx = T + 100;
        const TArrayDyn a1 = {V(vx, 0, Somma(o[5], 20 * u.X, 20 * u.Y)), V(vx, 0, o[5]), V(vx, 0, o[0]), V(vx, 0, o[1]),
                              V(vx, 0, Somma(o[1], 20 * u.X, 20 * u.Y))};
        f.Sagoma(a1, 3, 2, d.DiamStaffe, CERCH);
        const TArrayDyn a2 = {V(vx, 20, Somma(o[1], -20, 0)), V(vx, 20, o[1]), V(vx, 20, o[2]), V(vx, 20, o[3]),
                              V(vx, 20, Somma(o[3], -20, 0))};
        f.Sagoma(a2, 3, 2, d.DiamStaffe, CERCH);
        const double vx3 = T + 80;
        const TArrayDyn a3s = {V(vx3, 0, Somma(o[5], 20 * ud.X, 20 * ud.Y)), V(vx3, 0, o[5]), V(vx3, 0, o[4]),
                               V(vx3, 0, o[3]), V(vx3, 0, Somma(o[3], 20 * ud.X, 20 * ud.Y))};
        f.Sagoma(a3s, 2, 2, d.DiamStaffe, CERCH);
        w.EspTesto(F(vx3 + hx[4].X), hx[4].Y + 20, "POS A", "LU", 10, 10, 0, QUOTE, -1);
        f.AggiungiRigaLegenda(righe, "POS A : Ferri cerchianti", F(Arr(d.DiamStaffe)), F(LunghezzaPolilineaPlinto(a3s)),
                              6);
    }
    // 14. The mesh clips, or the pairs of hoop bars.
    TPointS Vt;
    if (d.PresenzaRete) {
        const double h = H - 2 * c;
        Vt = P(2 * T + 180, hx[3].Y / 2);
        const TArrayDyn gp = {Vt, Somma(Vt, 40, 0), Somma(Vt, 40, h), Somma(Vt, 0, h)};
        w.EspQuotaF(gp, 4, 3, 1, F(4 * nm), F(d.DiamRete), 0, 0, 10, RETE, 0, 0, 1, 0, 3);
        // The mark right of the clip's label (2.2 text heights beside its
        // long leg).
        w.EspTesto(Vt.X + 80, F(Vt.Y + h / 2), "POS G", "LC", 10, 10, 0, QUOTE, 6);
        f.AggiungiRigaLegenda(righe, "POS G : Mollettoni coll. reti", F(d.DiamRete), F(LunghezzaPolilineaPlinto(gp)),
                              4 * nm);
        Vt.X += 140;
    } else {
        Vt = P(2 * T + 180, hx[3].Y);
        TPointS Pt = Vt;
        DisegnaCoppiaFerriCerchianti(f, d, righe, Pt, "POS B1", "POS B2", l12, false);
        DisegnaCoppiaFerriCerchianti(f, d, righe, Pt, "POS B3", "POS B4", l34, false);
        DisegnaCoppiaFerriCerchianti(f, d, righe, Pt, "POS B5", "POS B6", l56, true);
        DisegnaCoppiaFerriCerchianti(f, d, righe, Pt, "POS B7", "POS B8", l78, false);
        // Clear of the longest of the pairs' shapes.
        Vt.X += F(std::max({l12, l34, l56, l78}) + 100);
    }
    // 15. The socket block.
    if (d.Bicchiere == 1) {
        const auto b = DisegnaBloccoBicchiere(f, d, P(Vt.X + 120, 0), RigheLegendaBicchiere, 1);
        Vt.X = b.xFine + 50;
    }
    // 16. Tables.
    TPointS ot = P(Vt.X, hx[3].Y);
    f.TabellaMateriali(ot, d, TipoAcciaio);
    if (d.PresenzaRete) f.TabellaRete(ot, d);
    f.DistintaFerriPlinto(ot, righe);
    if (d.Bicchiere == 1) f.DistintaFerriBicchiere(ot, RigheLegendaBicchiere);
}

// The caps on a regular pentagon (N = 5) or hexagon (N = 6) of piles.
void PoligonoPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, int N, bool centrale, int TipoAcciaio)
{
    auto& w = f.W();
    const bool cinque = N == 5;
    const double gr = std::numbers::pi / 180;
    const double R = d.Ax_R, Rp = d.Ay_Rp, Ra = d.Bx_Ra, c = d.Cop, Hc = d.Hc, h = Hc - 2 * c;
    const double beta = (cinque ? 54 : 60) * gr, theta = (cinque ? 36 : 60) * gr;
    const double dd = R + Rp, L = 2 * (Ra * std::cos(beta) + dd / std::tan(beta));
    const bool bic = d.Bicchiere != 0;
    TOArrayDatiLegenda righe, RigheLegendaBicchiere;
    TArrayDyn Pv;
    if (cinque)
        Pv = {P(0, 0), P(L, 0), P(L + L * std::sin(18 * gr), L * std::cos(18 * gr)),
              P(L / 2, L * std::cos(18 * gr) + L * std::sin(36 * gr)), P(-L * std::sin(18 * gr), L * std::cos(18 * gr))};
    else
        Pv = {P(0, 0), P(L, 0), P(L + L * std::sin(30 * gr), L * std::cos(30 * gr)), P(L, 2 * L * std::cos(30 * gr)),
              P(0, 2 * L * std::cos(30 * gr)), P(-L * std::sin(30 * gr), L * std::cos(30 * gr))};
    const double T = Pv[3].Y;
    const TPointS O = P(L / 2, (L / 2) / std::tan((cinque ? 36 : 30) * gr));
    // The corner pile centres the bars follow, and the hoop line.
    const TArrayDyn Cp = Rientra(Pv, double(Arr(dd))), Hh = Rientra(Pv, double(Arr(c)));
    const double A40 = 4.0 * d.FiDirX;
    const int B = cinque ? 5 : 3;
    const TPointS u = P(std::cos(theta), std::sin(theta)), v = P(std::sin(theta), -std::cos(theta));
    auto Linea = [&](const TPointS& p, const TPointS& q, const std::string& layer, int colore = -1) {
        w.EspLinea(p.X, p.Y, q.X, q.Y, 1, 1, layer, colore);
    };
    // 1-5. Outline, piles, hoop, texts, column or socket.
    w.EspPoly(N, Pv, 1, BORDI, 0, 0, 0, -1);
    for (int k = 0; k < d.NumPali; ++k) {
        const TPointS& p = d.Pali[static_cast<std::size_t>(k)];
        w.EspCerchio(O.X + p.X, O.Y + p.Y, F(Rp), PALO, -1);
    }
    w.EspPoly(N, Hh, 1, CERCH, 0, 1, 1, -1);
    if (cinque)
        f.DisegnaRichiamoPosizione("Pos A", QUOTE, F(Hh[3].X + 20 * std::sin(54 * gr)),
                                   F(Hh[3].Y - 20 * std::cos(54 * gr)), Pv[3].X + 50, Hh[3].Y + 20);
    else
        f.DisegnaRichiamoPosizione("Pos A", QUOTE, Hh[3].X, Hh[3].Y, Hh[3].X + 40, Hh[3].Y + 40);
    w.EspTesto(0, F(T + 10), "PIANTA", "LD", 10, 10, 0, QUOTE, 6);
    f.ScriviTitolo(d, std::string(cinque ? "A CINQUE PALI" : "A SEI PALI") + (centrale ? " + UNO CENTRALE" : ""), 0,
                   F(T + 100));
    {
        const double xc = O.X + d.EccentricitaPilastroX, yc = O.Y + d.EccentricitaPilastroY;
        if (!bic) {
            w.EspBox(F(xc - d.DimPilX / 2), F(yc - d.DimPilY / 2), F(xc + d.DimPilX / 2), F(yc + d.DimPilY / 2), 1, 1,
                     cinque ? BORDI : PILASTRO, -1);
            f.RipreseInPianta(F(xc), F(yc), d.DimPilX, d.DimPilY, d.Cop, P(Pv[N - 1].X, T));
        } else {
            const double X = d.Ax_R_Aus, Y = d.Ay_Rp_Aus, S = d.S;
            const std::string& l = cinque ? BORDI : BICCHIERE;
            w.EspBox(F(xc - X / 2), F(yc - Y / 2), F(xc + X / 2), F(yc + Y / 2), 0, 0, l, -1);
            w.EspBox(F(xc - X / 2 + S), F(yc - Y / 2 + S), F(xc + X / 2 - S), F(yc + Y / 2 - S), 0, 0, l, -1);
        }
    }
    // 6. The bands of bending bars across the cap over two piles each:
    // forty diameters past the piles' tangent points, or to the hoop line
    // when that is nearer (the nearer side of the pile on the pentagon).
    const int n = d.NStafX + d.NDirX;
    const TPointS A1 = Somma(Cp[0], Rp * v.X, Rp * v.Y);
    auto Dietro = [&](const TPointS& a) {
        const TArrayDyn x = Incroci(a, Somma(a, -10000 * u.X, -10000 * u.Y), Hh);
        return x.empty() ? a : x[0];
    };
    TPointS X1 = Dietro(A1);
    double ext = Dist(A1, X1);
    if (cinque) {
        const TPointS A2 = Somma(Cp[0], -Rp * v.X, -Rp * v.Y), X2 = Dietro(A2);
        const double ext2 = Dist(A2, X2);
        if (ext > ext2) {
            ext = ext2;
            X1 = Somma(X2, 2 * Rp * v.X, 2 * Rp * v.Y);
        }
    }
    if (ext > A40) {
        ext = A40;
        X1 = Somma(A1, -A40 * u.X, -A40 * u.Y);
    }
    const TPointS& CF = Cp[cinque ? 2u : 3u];
    const TPointS E1 = Somma(CF, Rp * v.X + ext * u.X, Rp * v.Y + ext * u.Y);
    const double lenB = Dist(X1, E1);
    const TPointS spost = cinque ? P(Cp[4].X - Cp[0].X, Cp[4].Y - Cp[0].Y) : P(Cp[5].X - Cp[0].X, Cp[5].Y - Cp[0].Y);
    for (int i = 1; i <= n; ++i) {
        const double t = n > 1 ? (i - 1) * (2 * Rp / (n - 1)) : Rp;
        const TPointS Si = Somma(X1, -t * v.X, -t * v.Y), Ei = Somma(Si, lenB * u.X, lenB * u.Y);
        auto Specchio = [&](const TPointS& p) { return P(L - p.X, p.Y); };
        Linea(Si, Ei, FERRI);
        Linea(Specchio(Si), Specchio(Ei), FERRI);
        if (cinque) {
            TArrayDyn r = {Si, Ei};
            RuotaPuntiPlinto(Cp[0], r, 36);
            Linea(r[0], r[1], FERRI);
            Linea(Specchio(r[0]), Specchio(r[1]), FERRI);
        }
        TArrayDyn r = {Si, Ei};
        RuotaPuntiPlinto(Cp[0], r, cinque ? -36.0f : -60.0f);
        Linea(Somma(r[0], spost.X, spost.Y), Somma(r[1], spost.X, spost.Y), FERRI);
        if (i == 2)
            f.DisegnaRichiamoPosizione(d.NFtagX > 0 ? "POS C - POS D - POS E" : "POS C - POS D", QUOTE, Si.X, Si.Y,
                                       Si.X + 20, -40);
    }
    // 7. The shaped shear bars of a band.
    if (d.NFtagX >= 1) SagomatiLato(f, d, righe, lenB, P(0, 0), B, cinque ? 0.0 : 250.0);
    // 8. The bending bars' shapes.
    const TArrayDyn sc = {P(0, -120), P(0, -100), P(lenB, -100), P(lenB, -120)};
    f.Sagoma(sc, 2, d.NStafX, F(d.FiDirX), FERRI);
    w.EspTesto(F(lenB + 10), -100, "POS C", "LC", 10, 10, 0, QUOTE, cinque ? -1 : 6);
    f.AggiungiRigaLegenda(righe, "Pos C : Ferri flessione sup.", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sc)),
                          B * d.NStafX);
    const TArrayDyn sd = {P(0, -130), P(0, -150), P(lenB, -150), P(lenB, -130)};
    f.Sagoma(sd, 2, n, F(d.FiDirX), FERRI);
    w.EspTesto(F(lenB + 10), -150, "POS D", "LC", 10, 10, 0, QUOTE, -1);
    f.AggiungiRigaLegenda(righe, "Pos D : Ferri flessione inf.", F(d.FiDirX), F(LunghezzaPolilineaPlinto(sd)), B * n);
    // 9. The hoop A in two halves lapping 20 each side of the split points.
    TPointS oA = cinque ? P(Hh[2].X + 100, 0) : P(Hh[2].X + 100 + std::fabs(Hh[5].X), 0);
    const double xA = oA.X;
    {
        auto Q = [&](const TPointS& p) { return Somma(p, oA.X, oA.Y); };
        const double mb = Hh[0].X + std::fabs(Hh[1].X - Hh[0].X) / 2, mt = Hh[4].X + std::fabs(Hh[3].X - Hh[4].X) / 2;
        TArrayDyn h1, h2;
        if (cinque)
            h1 = {Q(Somma(Hh[3], 20 * std::sin(54 * gr), -20 * std::cos(54 * gr))), Q(Hh[3]), Q(Hh[4]), Q(Hh[0]),
                  P(oA.X + mb + 20, oA.Y + Hh[0].Y)};
        else
            h1 = {P(oA.X + mt + 20, oA.Y + Hh[3].Y), Q(Hh[4]), Q(Hh[5]), Q(Hh[0]), P(oA.X + mb + 20, oA.Y + Hh[0].Y)};
        f.Sagoma(h1, 2, 2, d.DiamStaffe, CERCH);
        oA.Y += 20;
        if (cinque)
            h2 = {P(oA.X + mb - 20, oA.Y + Hh[0].Y), Q(Hh[1]), Q(Hh[2]), Q(Hh[3]),
                  Q(Somma(Hh[3], -20 * std::sin(54 * gr), -20 * std::cos(54 * gr)))};
        else
            h2 = {P(oA.X + mb - 20, oA.Y + Hh[0].Y), Q(Hh[1]), Q(Hh[2]), Q(Hh[3]), P(oA.X + mt - 20, oA.Y + Hh[3].Y)};
        f.Sagoma(h2, 3, 2, d.DiamStaffe, CERCH);
        const TPointS M = cinque ? h1.back() : h1.front(), Z = cinque ? h2.front() : h2.back();
        f.QuotaAllineataPlinto(0, 0, QUOTE, Z.X, Z.Y, M.X, Z.Y, -20, 20, 10, 2.5f, "", -1);
        w.EspLineaT(Z.X, M.Y - 10, Z.X, Z.Y + 30, 1, QUOTE, 0, 0, cinque ? 0 : -1);
        w.EspLineaT(M.X, M.Y - 10, M.X, Z.Y + 30, 1, QUOTE, 0, 0, cinque ? 0 : -1);
        w.EspTesto(h2[2].X, h2[2].Y + 20, "POS A", "LU", 10, 10, 0, QUOTE, -1);
        f.AggiungiRigaLegenda(righe, "Pos A : Ferri cerchianti", F(Arr(d.DiamStaffe)), F(LunghezzaPolilineaPlinto(h2)), 4);
    }
    // Right of the hoop's shape when neither mesh nor socket follows.
    TPointS o = P(xA + (Pv[2].X - Pv[cinque ? 4u : 5u].X) + 100, T);
    // 10. The welded mesh.
    if (d.PresenzaRete) {
        const double xmin = Pv[cinque ? 4u : 5u].X, xmax = Pv[2].X, W = xmax - xmin, M = d.Maglia;
        const int nm = static_cast<int>(std::trunc(W / M));
        const double off = (W - (nm - 1) * M) / 2;
        for (int k = 1; k <= nm; ++k) {
            const double x = xmin + off + (k - 1) * M;
            const TArrayDyn q = Incroci(P(x, -1), P(x, 100000), Hh);
            if (q.size() < 2) continue;
            Linea(q[0], q[1], RETE, 3);
            if (k == nm - 2) {
                const TPointS& cs = q[0].Y > q[1].Y ? q[0] : q[1];
                f.DisegnaRichiamoPosizione("Rete Elettr.", QUOTE, cs.X, cs.Y - 20, cs.X + 40,
                                           cinque ? 240.0f : cs.Y + 40);
            }
        }
        for (double y = c + M, prima = c; prima < T; prima = y, y += M) {
            const TArrayDyn q = Incroci(P(Pv[0].X - 100000, y), P(Pv[0].X + 100000, y), Hh);
            if (q.size() >= 2) Linea(q[0], q[1], RETE, 3);
        }
        const TPointS og = cinque ? P((Pv[2].X + 100) * 2, 0) : P((Pv[2].X + 100) * 2 + 100, Pv[2].Y);
        const TArrayDyn g = {og, Somma(og, 40, 0), Somma(og, 40, h), Somma(og, 0, h)};
        w.EspQuotaF(g, 4, 3, 1, F(4 * nm), F(d.DiamRete), 0, 0, 10, RETE, 0, 0, 1, 0, 30);
        // The mark right of the clip's label (2.2 text heights beside its
        // long leg).
        w.EspTesto(g[1].X + 40, (g[1].Y + g[2].Y) / 2, "POS G", "LC", 10, 10, 0, QUOTE, 6);
        f.AggiungiRigaLegenda(righe, "Pos G : Mollettoni colleg. reti", F(d.DiamRete), F(LunghezzaPolilineaPlinto(g)),
                              4 * nm);
        o = P(og.X + 150, T);
    }
    // 11. The socket block.
    if (d.Bicchiere == 1) {
        const auto b = DisegnaBloccoBicchiere(f, d, P(o.X + 120, 0), RigheLegendaBicchiere, 1);
        o = cinque ? P(b.xFine + 50, d.Ht_Hb_Aus + Hc) : P(b.xFine + 100, T);
    }
    // 12. Tables.
    f.TabellaMateriali(o, d, TipoAcciaio);
    if (d.PresenzaRete) f.TabellaRete(o, d);
    f.DistintaFerriPlinto(o, righe);
    if (d.Bicchiere == 1) f.DistintaFerriBicchiere(o, RigheLegendaBicchiere);
}

} // namespace pali

void DisegnaPlintoCinquePali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio)
{
    pali::PoligonoPali(f, d, 5, centrale, TipoAcciaio);
}
void DisegnaPlintoSeiPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio)
{
    pali::PoligonoPali(f, d, 6, centrale, TipoAcciaio);
}

void DisegnaPlintoTrePali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio)
{
    pali::TrePali(f, d, centrale, TipoAcciaio);
}

void DisegnaPlintoQuattroPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio,
                              float PassoStaffeMin)
{
    pali::QuattroPali(f, d, centrale, TipoAcciaio, PassoStaffeMin);
}

} // namespace drawings::fondazioni
