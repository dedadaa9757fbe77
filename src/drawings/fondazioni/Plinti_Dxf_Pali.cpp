// The sheets of the caps on three to six piles. Each is a plan with its
// bars and, below and right of it, the shapes of the bars and the tables of
// the frame; no section of the cap is drawn. The piles stand where the check
// put them; the bars follow the cap's geometry (margin, pile radius and the
// radius of the pile layout).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/fondazioni/Plinti_Dxf.h"

namespace drawings::fondazioni {

// Named, not anonymous: the unit is built together with the frame's.
namespace pali {

const std::string QUOTE = "QUOTE", BORDI = "PLINTO_BORDI", PILASTRO = "PLINTO_PILASTRO", FERRI = "PLINTO_FERRI",
                  SUPP = "PLINTO_FERRI_SUPP", CERCH = "PLINTO_FERRI_CERCH", TAGLIO = "PLINTO_FERRI_TAGLIO",
                  PALO = "PLINTO_PALO", RETE = "PLINTO_RETE_ELETTRO", BICCHIERE = "PLINTO_BICCHIERE";

long long Arr(double v) { return std::llrint(v); }
float F(double v) { return static_cast<float>(v); }
TPointS P(double x, double y) { return {F(x), F(y)}; }
TPointS Somma(const TPointS& a, double dx, double dy) { return P(a.X + dx, a.Y + dy); }
double Dist(const TPointS& a, const TPointS& b) { return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y); }

TArrayDyn Trasla(TArrayDyn p, double dx, double dy)
{
    for (auto& q : p) q = Somma(q, dx, dy);
    return p;
}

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
                    u = Trasla(u, 0, -m * H);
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
        w.EspTesto(O.X + 50, F(h / 2), "POS G", "LC", 10, 10, 0, QUOTE, 6);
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

} // namespace pali

void DisegnaPlintoQuattroPali(TFoglioPlinto& f, const DatiDisegnoPlinto& d, bool centrale, int TipoAcciaio,
                              float PassoStaffeMin)
{
    pali::QuattroPali(f, d, centrale, TipoAcciaio, PassoStaffeMin);
}

} // namespace drawings::fondazioni
