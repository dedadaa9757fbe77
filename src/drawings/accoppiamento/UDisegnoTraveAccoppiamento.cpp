#include "drawings/accoppiamento/UDisegnoTraveAccoppiamento.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "drawings/testi/UTestoPassoFerri.h"
#include "checks/bars/UFerriTravata.h"
#include "platform/vantor/Formato.h"


namespace drawings::accoppiamento {

using namespace checkdata;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGradi = kPi / 180.0f;

TPointS Piu(TPointS a, TPointS b) { return {a.X + b.X, a.Y + b.Y}; }
TPointS Meno(TPointS a, TPointS b) { return {a.X - b.X, a.Y - b.Y}; }
TPointS Per(TPointS a, float k) { return {a.X * k, a.Y * k}; }

// Whole numbers rounded to the nearest, halves to the even one (the
// default rounding mode).
std::string Intero(double v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); }

TArrayPoints Spostata(const TArrayPoints& p, float dx, float dy)
{
    TArrayPoints r = p;
    for (auto& q : r) q.X += dx, q.Y += dy;
    return r;
}

struct TScatola {
    float xmin = std::numeric_limits<float>::max(), xmax = -std::numeric_limits<float>::max();
    float ymin = std::numeric_limits<float>::max(), ymax = -std::numeric_limits<float>::max();
    bool Vuota() const { return xmin > xmax; }
    void Aggiungi(const TArrayPoints& p)
    {
        for (const auto& q : p) {
            xmin = std::min(xmin, q.X), xmax = std::max(xmax, q.X);
            ymin = std::min(ymin, q.Y), ymax = std::max(ymax, q.Y);
        }
    }
};

T_Quotatura Testo(TPointS pos, const std::string& allin, const std::string& t, uint8_t h, TGestDatLayer l,
                  float rot = 0)
{
    T_Quotatura q;
    q.Pos_Testo = pos, q.Pos_Str = allin, q.Testo = t, q.DimTesto = h, q.LayerC = l, q.Rotaz = rot;
    return q;
}

// The axis distance of the outer row of bars from a face.
float DistanzaAsse(const TInpDisegnoTraveAcc& in, uint8_t phi) { return in.DiamStaffePelle / 10.0f + in.c + phi / 20.0f; }

uint8_t DiamLongMax(const TInpDisegnoTraveAcc& in) { return std::max(in.DiamSup, in.DiamInf); }

bool HaDiagonali(const TInpDisegnoTraveAcc& in) { return in.DiamDiag > 0 && in.BarreLarghezza > 0; }

// ---- Elevation -----------------------------------------------------------

void GeneraContornoProspetto(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    auto& e = g.ContornoProsp;
    e.LayerC = GDL_LIV_CONTORNI;
    e.VPol.clear();
    e.VPol.push_back({{0, -30}, {0, 0}, {in.L, 0}, {in.L, -30}});
    if (in.UltimoPiano)
        e.VPol.push_back({{0, in.H}, {in.L, in.H}});
    else
        e.VPol.push_back({{0, in.H + 10}, {0, in.H}, {in.L, in.H}, {in.L, in.H + 10}});
}

// One end of a top or bottom bar: straight into the wall when it is long
// enough, else through it to its far face and turned into a leg. A wall
// not longer than the bar's axis distance (a length the check record does
// not know is 0) has no far face to turn at: a leg there would stand inside
// the beam, the bar unanchored; the bar is drawn straight and the caller
// notes the wall to be checked.
float GambaEstremo(float Ab, float db, float Lw, float R, bool& dritto)
{
    dritto = Lw >= Ab + db || Lw <= db;
    if (dritto) return 0;
    const float m = Ab - (Lw - db);
    return m > R - 10 ? R : 10.0f;
}

void GeneraArmaturaLongitudinale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    const float Ainf = AncoraggioTraveAcc(in, in.DiamInf), Asup = AncoraggioTraveAcc(in, in.DiamSup);
    const float dinf = DistanzaAsse(in, in.DiamInf), dsup = DistanzaAsse(in, in.DiamSup);
    const float R = in.H - dsup - dinf;
    g.ArmLong_Inf.LayerC = GDL_LIV_TRA_DIRITTII_IMP;
    g.ArmLong_Sup.LayerC = GDL_LIV_TRA_DIRITTIS_IMP;
    g.ArmLong_Inf.VPol.clear();
    g.ArmLong_Sup.VPol.clear();
    TArrayPoints inf, sup;
    bool drI = false, drS = false;
    // Left ends.
    const float gI = GambaEstremo(Ainf, dinf, in.Lsx, R, drI);
    if (drI) inf.push_back({-Ainf, dinf});
    else inf.insert(inf.end(), {{dinf - in.Lsx, dinf + gI}, {dinf - in.Lsx, dinf}});
    const float gS = GambaEstremo(Asup, dsup, in.Lsx, R, drS);
    const float xl = inf.front().X;
    if (drS) sup.push_back({-Asup, in.H - dsup});
    else sup.insert(sup.end(), {{xl, in.H - dsup - gS}, {xl, in.H - dsup}});
    // Right ends.
    const float gI2 = GambaEstremo(Ainf, dinf, in.Ldx, R, drI);
    if (drI) inf.push_back({in.L + Ainf, dinf});
    else inf.insert(inf.end(), {{in.L + in.Ldx - dinf, dinf}, {in.L + in.Ldx - dinf, dinf + gI2}});
    const float gS2 = GambaEstremo(Asup, dsup, in.Ldx, R, drS);
    const float xr = inf.back().X;
    if (drS) sup.push_back({in.L + Asup, in.H - dsup});
    else sup.insert(sup.end(), {{xr, in.H - dsup}, {xr, in.H - dsup - gS2}});
    g.ArmLong_Inf.VPol.push_back(inf);
    g.ArmLong_Sup.VPol.push_back(sup);
    const float d = std::max(dinf, dsup);
    for (const auto& [Lw, lato] : {std::pair{in.Lsx, "sinistra"}, std::pair{in.Ldx, "destra"}})
        if (Lw <= d)
            g.Avvisi.push_back("Trave di accoppiamento " + std::to_string(in.Ni) + "-" + std::to_string(in.Nf) +
                               ": lunghezza della parete " + lato + " non nota, ancoraggio rettilineo di " +
                               Intero(std::max(Ainf, Asup)) + " cm nella parete da verificare");
}

// Rows of skin bars: a pitch of 10, the group centred in the height; a
// code's mesh: the rows evenly between the top and the bottom bars' axes,
// as many as keep them no farther apart than its spacing, those two levels
// left out (the bars themselves stand there).
TVettS RigheFerriDiPelle(const TInpDisegnoTraveAcc& in)
{
    TVettS r;
    if (in.DiamPelle == 0) return r;
    if (in.PassoPelle > 0) {
        const float lo = DistanzaAsse(in, in.DiamInf), hi = in.H - DistanzaAsse(in, in.DiamSup);
        if (!(hi > lo)) return r;
        const int n = static_cast<int>(std::ceil((hi - lo) / in.PassoPelle - 1e-6f)) + 1;
        for (int k = 1; k + 1 < n; ++k) r.push_back(lo + (hi - lo) * k / (n - 1));
        return r;
    }
    const float a = DistanzaAsse(in, in.DiamPelle);
    const float libero = in.H - 2 * a;
    if (libero <= 0) return r;
    int n = static_cast<int>(std::floor(libero / 10.0f));
    while (n > 0 && 10.0f * n >= libero) --n; // the largest n with 10 n < H - 2a
    for (int i = 0; i < n; ++i) r.push_back(a + (libero - 10.0f * (n - 1)) / 2 + 10.0f * i);
    return r;
}

void GeneraFerriDiPelle(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    g.ArmLong_Pelle.LayerC = GDL_LIV_TRA_FERPAR_ESP;
    g.ArmLong_Pelle.VPol.clear();
    const float e = in.EstensionePelle;
    for (float y : RigheFerriDiPelle(in)) g.ArmLong_Pelle.VPol.push_back({{-e, y}, {in.L + e, y}});
}

// The mesh's transverse bars: evenly from 5 inside one wall face to 5
// inside the other no farther apart than its spacing, across the depth
// within the cover.
void GeneraRetePelleTrasversale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    auto& e = g.ArmTrasv_Rete;
    e.LayerC = GDL_LIV_TRA_FERPAR_ESP;
    e.VPol.clear();
    const float a = 5, b = in.L - 5;
    if (in.DiamTrasvPelle == 0 || !(in.PassoPelle > 0) || !(b > a) || !(in.H > 2 * in.c)) return;
    const int n = static_cast<int>(std::ceil((b - a) / in.PassoPelle - 1e-6f)) + 1;
    for (int k = 0; k < n; ++k) {
        const float x = a + (b - a) * k / (n - 1);
        e.VPol.push_back({{x, in.c}, {x, in.H - in.c}});
    }
}

void GeneraStaffeDiPelle(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    auto& e = g.ArmTrasv_Pelle;
    e.LayerC = GDL_LIV_STAFFE;
    e.VPol.clear();
    if (in.PassoStaffePelle <= 0) return;
    const float y0 = in.DiamStaffePelle / 20.0f + in.c, y1 = in.H - y0;
    for (float d = in.PassoStaffePelle / 2; e.VPol.empty() || d <= in.L / 2; d += in.PassoStaffePelle) {
        e.VPol.push_back({{in.L / 2 - d, y0}, {in.L / 2 - d, y1}});
        e.VPol.push_back({{in.L / 2 + d, y0}, {in.L / 2 + d, y1}});
    }
}

void GeneraQuotaStaffeDiPelle(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    g.LineaQuotaArTrasPelle.LayerC = GDL_LIV_SEZIONI;
    g.LineaQuotaArTrasPelle.VPol = {{{0, -20}, {in.L, -20}}};
    auto& q = g.QuotatureGen.Quotatura;
    // The spacing as the check designs it (a third of the cage's depth, six
    // diagonal diameters...): rounded to the whole cm it could read wider
    // than designed ("Ø8/11" for 10.8), and the site lays what it reads.
    q.push_back(Testo({in.L / 2 - 5, -10}, "UC",
                      "Ø" + std::to_string(in.DiamStaffePelle) + "/" +
                          TestoPassoFerri(in.PassoStaffePelle),
                      5, GDL_LIV_STAFFEQ));
    q.push_back(Testo({in.L / 2, -30}, "BC", Intero(in.L), 5, GDL_LIV_STAFFEQ));
}

// The point of a line at abscissa x (the line not vertical).
float QuotaRettaIn(const TSegmento& s, float x)
{
    return s[0].Y + (s[1].Y - s[0].Y) * (x - s[0].X) / (s[1].X - s[0].X);
}

// Whether the four edge bars stay inside the concrete over the clear span.
bool FasciNellaSezione(const TInpDisegnoTraveAcc& in, const TVettPol& barre)
{
    const float rb = in.DiamDiag / 20.0f;
    if (in.LarghezzaFascio > in.B - 2 * rb || in.LarghezzaFascio < 0) return false;
    for (std::size_t i = 0; i < barre.size(); ++i) {
        const TSegmento s{barre[i][0], barre[i][1]};
        if (!(s[1].X > s[0].X)) return false;
        // The rising bars rise and the falling ones fall.
        const bool sale = i < 2;
        if (sale != (s[1].Y > s[0].Y)) return false;
        for (float x : {0.0f, in.L}) {
            const float y = QuotaRettaIn(s, x);
            if (!(y - rb >= 0 && y + rb <= in.H)) return false;
        }
    }
    return true;
}

void GeneraLembiSistemaDiagonale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    auto& e = g.Arm_Long_SiArDia_Lembi;
    e.LayerC = GDL_LIV_TAcc_SiArDia_Long_IMP;
    e.VPol.clear();
    if (!HaDiagonali(in)) return;
    const std::string nome = "Trave di accoppiamento " + std::to_string(in.Ni) + "-" + std::to_string(in.Nf) + ": ";
    const float sa = in.SenoAlfa;
    if (!(sa > 0 && sa < 1)) {
        g.Avvisi.push_back(nome + "trave troppo corta o troppo bassa per i fasci diagonali (inclinazione non "
                                  "valida), armatura diagonale non disegnata");
        return;
    }
    // The bundles lie where the check designed them: its cage axis, by the
    // symmetry of its geometry, runs through the middle of the beam at the
    // inclination it stored (on the top storey it lengthened the beam by the
    // laps before fitting the axis: the stored inclination already holds
    // that), and its edge rows lie half the cage depth either side. Only the
    // bars' ends are the drawing's: each runs past the point square off the
    // beam's corner (moved out by the anchorage on the top storey, where the
    // bars end there) by the anchorage left, and never less than the
    // anchorage past the wall face. Each end's anchorage is that of the
    // bond where its bundle meets the wall's face, taken at the bundle's
    // upper row there (the nearer the top of the cast, the poorer): the
    // upper ends mostly in poor bond. Every bar of the two bundles then has
    // one length, the one the schedule lists.
    const double sd = sa, cd = std::sqrt(1 - sd * sd);
    const double L = in.L, H = in.H, w2 = in.DistanzaLembi / 2.0;
    const double xc = L / 2, yc = H / 2;
    auto ancoraggio = [&](double y) {
        return static_cast<double>(
            AncoraggioDiagonaleTraveAcc(in, in.DiamDiag, BuonaAderenzaDiagonale(in, static_cast<float>(y))));
    };
    // The rising bundle's upper row at the two faces (the falling one's by
    // symmetry).
    const double tg = sd / cd, ySopra = yc + w2 / cd;
    const double Abasso = ancoraggio(ySopra - xc * tg), Aalto = ancoraggio(ySopra + xc * tg);
    // P0: a point of the bar, (ux, uy) its direction (left to right), ky
    // and qy the heights of the corners it joins (moved out along the beam
    // by the end's anchorage on the top storey), As and Ad the anchorages
    // of its left and right ends.
    auto barra = [&](double px, double py, double ux, double uy, double ky, double qy) {
        const double As = uy > 0 ? Abasso : Aalto, Ad = uy > 0 ? Aalto : Abasso;
        const double hs = in.UltimoPiano ? As : 0.0, hd = in.UltimoPiano ? Ad : 0.0;
        const double kx = -hs, qx = L + hd;
        const double ts = (kx - px) * ux + (ky - py) * uy - (As - hs), td = (qx - px) * ux + (qy - py) * uy + (Ad - hd);
        const double t0 = -px / ux - As, t1 = (L - px) / ux + Ad;
        const double a = std::min(ts, t0), z = std::max(td, t1);
        return TArrayPoints{{static_cast<float>(px + a * ux), static_cast<float>(py + a * uy)},
                            {static_cast<float>(px + z * ux), static_cast<float>(py + z * uy)}};
    };
    TVettPol b;
    // Rising bundle: direction (cos, sin), upper row on the side of (-sin, cos).
    b.push_back(barra(xc - w2 * sd, yc + w2 * cd, cd, sd, 0, H));
    b.push_back(barra(xc + w2 * sd, yc - w2 * cd, cd, sd, 0, H));
    // Falling bundle: direction (cos, -sin), upper row on the side of (sin, cos).
    b.push_back(barra(xc + w2 * sd, yc + w2 * cd, cd, -sd, H, 0));
    b.push_back(barra(xc - w2 * sd, yc - w2 * cd, cd, -sd, H, 0));
    // Never a bar outside the concrete: a beam whose bundles leave its
    // section gets no diagonal system and a note instead.
    if (!FasciNellaSezione(in, b)) {
        g.Avvisi.push_back(nome + "trave troppo corta o troppo bassa per i fasci diagonali (gli assi escono "
                                  "dalla sezione), armatura diagonale non disegnata");
        return;
    }
    e.VPol = std::move(b);
}

void GeneraFerriParalleliSistemaDiagonale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    auto& e = g.Arm_Long_SiArDia_Par;
    e.LayerC = GDL_LIV_TAcc_SiArDia_Long_IMP;
    e.VPol.clear();
    const auto& l = g.Arm_Long_SiArDia_Lembi.VPol;
    if (in.BarreIntermedie == 0 || l.size() < 4) return;
    const int np = in.BarreIntermedie;
    for (int f = 0; f < 2; ++f) {
        const auto& a = l[2 * f];
        const auto& b2 = l[2 * f + 1];
        const TPointS D = Per(Meno(a[0], b2[0]), 1.0f / (np + 1));
        for (int j = 1; j <= np; ++j) e.VPol.push_back({Meno(a[0], Per(D, j)), Meno(a[1], Per(D, j))});
    }
}

void GeneraArmatureProspetto(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    GeneraArmaturaLongitudinale(in, g);
    GeneraFerriDiPelle(in, g);
    GeneraStaffeDiPelle(in, g);
    GeneraRetePelleTrasversale(in, g);
    GeneraLembiSistemaDiagonale(in, g);
    GeneraFerriParalleliSistemaDiagonale(in, g);
    GeneraStaffeSistemaDiagonale(in, g);
}

// ---- Ties of the diagonal system -------------------------------------------

TSegmento Seg(const TArrayPoints& p) { return {p[0], p[1]}; }

void AggiungiStaffa(TVettPol& v, const TPointS& P, const TSegmento& target, const TSegmento& cammino, float r)
{
    const TPointS Q = IntersezioneRette(RettaPerpendicolare(P, cammino), target);
    const TSegmento s = AllungaSegmento({P, Q}, r);
    v.push_back({s[0], s[1]});
}

// One half-bundle: a tie at the overlap vertex, then one every st along the
// walking bar while it stays in the beam: the ties hold the bundle between
// the walls (EN 1998-1 5.5.3.5(3)); in a wall the bars are only anchored,
// and ties there would run through the wall's own reinforcement.
void CamminaFascio(TVettPol& v, const TSegmento& cammino, const TSegmento& target, const TSegmento& partner,
                   float r, float st, bool giu, bool versoSinistra, float L)
{
    TPointS P = IntersezioneRette(cammino, partner);
    const float fine = versoSinistra ? std::max(cammino[0].X, 0.0f) : std::min(cammino[1].X, L);
    AggiungiStaffa(v, P, target, cammino, r);
    if (!(st > 0)) return; // no walk without a spacing: only the vertex tie
    for (int guardia = 0; guardia < 100000; ++guardia) {
        TPointS p1, p2;
        if (IntersezioneRettaCerchio(P, st, cammino, p1, p2) != 0) return;
        TPointS n;
        if (p1.Y == p2.Y) n = p2;
        else if (giu) n = p1.Y < p2.Y ? p1 : p2;
        else n = p1.Y > p2.Y ? p1 : p2;
        if (versoSinistra ? n.X <= fine : n.X >= fine) return;
        P = n;
        AggiungiStaffa(v, P, target, cammino, r);
    }
}

// The four edge bars with what their ties need; steep: bar 1 rises at
// least as much as it runs.
struct TFasci {
    TSegmento b1, b2, b3, b4;
    float r, st, L;
    bool ripido;
};

void StaffeFascioAscendenteSinistra(const TFasci& f, TVettPol& v)
{
    CamminaFascio(v, f.ripido ? f.b2 : f.b1, f.ripido ? f.b1 : f.b2, f.b4, f.r, f.st, true, true, f.L);
}
void StaffeFascioAscendenteDestra(const TFasci& f, TVettPol& v)
{
    CamminaFascio(v, f.ripido ? f.b1 : f.b2, f.ripido ? f.b2 : f.b1, f.b3, f.r, f.st, false, false, f.L);
}
void StaffeFascioDiscendenteDestra(const TFasci& f, TVettPol& v)
{
    CamminaFascio(v, f.ripido ? f.b4 : f.b3, f.ripido ? f.b3 : f.b4, f.b2, f.r, f.st, true, false, f.L);
}
void StaffeFascioDiscendenteSinistra(const TFasci& f, TVettPol& v)
{
    CamminaFascio(v, f.ripido ? f.b3 : f.b4, f.ripido ? f.b4 : f.b3, f.b1, f.r, f.st, false, true, f.L);
}

} // namespace

// ---- Geometry ----------------------------------------------------------------

float DistanzaPunti(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

float LunghezzaSpezzata(const TArrayPoints& pol)
{
    float l = 0;
    for (std::size_t i = 1; i < pol.size(); ++i) l += DistanzaPunti(pol[i - 1].X, pol[i - 1].Y, pol[i].X, pol[i].Y);
    return l;
}

TPointS IntersezioneRette(const TSegmento& s1, const TSegmento& s2)
{
    const bool v1 = s1[0].X == s1[1].X, v2 = s2[0].X == s2[1].X;
    if (v1 && v2) return {0, 0};
    if (v1) {
        const float m2 = (s2[1].Y - s2[0].Y) / (s2[1].X - s2[0].X);
        return {s1[0].X, s2[0].Y + m2 * (s1[0].X - s2[0].X)};
    }
    const float m1 = (s1[1].Y - s1[0].Y) / (s1[1].X - s1[0].X);
    if (v2) return {s2[0].X, s1[0].Y + m1 * (s2[0].X - s1[0].X)};
    const float m2 = (s2[1].Y - s2[0].Y) / (s2[1].X - s2[0].X);
    if (m1 == m2) return {0, 0};
    const float x = (s2[0].Y - s1[0].Y + m1 * s1[0].X - m2 * s2[0].X) / (m1 - m2);
    return {x, s1[0].Y + m1 * (x - s1[0].X)};
}

TSegmento RettaPerpendicolare(const TPointS& P, const TSegmento& s)
{
    if (s[0].Y == s[1].Y) return {TPointS{P.X, -50}, TPointS{P.X, 50}};
    if (s[0].X == s[1].X) return {TPointS{-50, P.Y}, TPointS{50, P.Y}};
    const float m = (s[1].Y - s[0].Y) / (s[1].X - s[0].X);
    const float mp = -1 / m;
    return {TPointS{-50, P.Y + mp * (-50 - P.X)}, TPointS{50, P.Y + mp * (50 - P.X)}};
}

int IntersezioneRettaCerchio(const TPointS& c, float r, const TSegmento& s, TPointS& p1, TPointS& p2)
{
    if (std::fabs(s[1].X - s[0].X) <= 1) {
        const float dx = s[0].X - c.X;
        const float disc = r * r - dx * dx;
        if (disc < 0) return 2;
        const float q = std::sqrt(disc);
        p1 = {s[0].X, c.Y - q}, p2 = {s[0].X, c.Y + q};
        return disc == 0 ? 1 : 0;
    }
    const double m = (double(s[1].Y) - s[0].Y) / (double(s[1].X) - s[0].X), q = s[0].Y - m * s[0].X;
    const double A = 1 + m * m, Bc = 2 * (m * (q - c.Y) - c.X),
                 C = double(c.X) * c.X + (q - c.Y) * (q - c.Y) - double(r) * r;
    const double disc = Bc * Bc - 4 * A * C;
    if (disc < 0) return 2;
    const double sq = std::sqrt(disc);
    const double xa = (-Bc - sq) / (2 * A), xb = (-Bc + sq) / (2 * A);
    p1 = {static_cast<float>(xa), static_cast<float>(m * xa + q)};
    p2 = {static_cast<float>(xb), static_cast<float>(m * xb + q)};
    return disc == 0 ? 1 : 0;
}

TSegmento AllungaSegmento(const TSegmento& s, float d)
{
    if (std::fabs(s[1].X - s[0].X) <= 0.001f) {
        TSegmento r = s;
        const bool primoSotto = s[0].Y <= s[1].Y;
        r[0].Y += primoSotto ? -d : d;
        r[1].Y += primoSotto ? d : -d;
        return r;
    }
    const float l = DistanzaPunti(s[0].X, s[0].Y, s[1].X, s[1].Y);
    const TPointS u{(s[1].X - s[0].X) / l, (s[1].Y - s[0].Y) / l};
    return {Meno(s[0], Per(u, d)), Piu(s[1], Per(u, d))};
}

void EqDist(float x1, float y1, float x2, float y2, float d, float& X1, float& Y1, float& X2, float& Y2)
{
    const float l = DistanzaPunti(x1, y1, x2, y2);
    const float nx = l > 0 ? -(y2 - y1) / l : 0, ny = l > 0 ? (x2 - x1) / l : 0;
    X1 = x1 + d * nx, Y1 = y1 + d * ny, X2 = x2 + d * nx, Y2 = y2 + d * ny;
}

TArrayPoints PuntiArco(int count, const TPointS& c, float r, float a0, float a1)
{
    TArrayPoints p;
    for (int i = 0; i < count; ++i) {
        const float a = count > 1 ? a0 + (a1 - a0) * i / (count - 1) : a0;
        p.push_back(PuntoPolare(c, a, r));
    }
    return p;
}

TPointS PuntoPolare(const TPointS& p, float angolo, float distanza)
{
    return {p.X + distanza * std::cos(angolo), p.Y + distanza * std::sin(angolo)};
}

void OrdinaVettS(TVettS& v) { std::sort(v.begin(), v.end()); }

// ---- Anchorage -----------------------------------------------------------------

float AncoraggioTraveAcc(const TInpDisegnoTraveAcc& in, float phi)
{
    const auto& a = in.Aderenza;
    const bool aderenza = a.fck > 0 && a.fyk > 0 && a.GammaS > 0;
    const float fck = aderenza ? a.fck / 10 : in.Cls.fck / 10;                       // MPa
    const float fyd = aderenza ? a.fyk / a.GammaS / 10 : in.AcciaioLong.fyk / 1.15f / 10; // MPa
    // fctk,0.05 = 0.7 fctm of the concrete's fck (NTC 2018 (11.2.3a, b)).
    const float fctm = fck <= 50 ? 0.3f * std::pow(fck, 2.0f / 3.0f) : 2.12f * std::log(1 + (fck + 8) / 10);
    const checks::TMaterialiAncoraggio m{10 * fyd, 1.0f, fck > 0 ? 10 * 0.7f * fctm : 0.0f, 1.5f, a.Norma};
    // The beam lines' basic length of a bar in good bond; no bond strength
    // (no concrete strength) leaves no length to form: the 40 diameters
    // that also stand for a length below 100 mm.
    float lb = checks::LunghezzaAncoraggioBase(phi, m, true);
    if (lb < 100)
        lb = 40 * phi;
    return 1.5f * lb / 10;
}

float AncoraggioDiagonaleTraveAcc(const TInpDisegnoTraveAcc& in, float phi, bool buonaAderenza)
{
    const auto& a = in.Aderenza;
    const checks::TMaterialiAncoraggio m =
        a.fck > 0 && a.fyk > 0 ? checks::TMaterialiAncoraggio{a.fyk, a.GammaS, a.fctk, a.GammaC, a.Norma}
                  : checks::TMaterialiAncoraggio{in.AcciaioLong.fyk,
                                                 in.AcciaioLong.GammaS > 0 ? in.AcciaioLong.GammaS : 1.15f,
                                                 in.Cls.fctk005, in.Cls.GammaMc > 0 ? in.Cls.GammaMc : 1.5f, a.Norma};
    return std::max(AncoraggioTraveAcc(in, phi), checks::AncoraggioDiagonaleAccoppiamento(phi, m, buonaAderenza) / 10);
}

bool BuonaAderenzaDiagonale(const TInpDisegnoTraveAcc& in, float y)
{
    return checks::BuonaAderenza(10 * in.H, 10 * (in.H - y));
}

// ---- Elevation entry and ties ------------------------------------------------------

void GeneraProspettoTraveAccoppiamento(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    GeneraContornoProspetto(in, g);
    GeneraArmatureProspetto(in, g);
    GeneraQuotaStaffeDiPelle(in, g);
}

namespace {

// From the top vertex of the overlap (bar 1 x bar 3) to its bottom vertex
// (bar 2 x bar 4): by the bundles' symmetry the vertical through the crossing.
void StaffaCentraleSistemaDiagonale(const TSegmento& b1, const TSegmento& b2, const TSegmento& b3,
                                    const TSegmento& b4, float r, TVettPol& v)
{
    const TSegmento s = AllungaSegmento({IntersezioneRette(b1, b3), IntersezioneRette(b2, b4)}, r);
    v.push_back({s[0], s[1]});
}

} // namespace

void GeneraStaffeSistemaDiagonale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    auto& e = g.Staffe_AL_X;
    e.LayerC = GDL_LIV_TAcc_SiArDia_Trasv_Imp;
    const auto& l = g.Arm_Long_SiArDia_Lembi.VPol;
    if (l.size() < 4) return;
    e.VPol.clear();
    // The tie's axis lies a bar radius and a tie radius off the bar's axis.
    const float r = in.DiamDiag / 20.0f + in.DiamStaffeDiag / 20.0f;
    const float st = in.PassoStaffeDiag;
    const TSegmento b1 = Seg(l[0]), b2 = Seg(l[1]), b3 = Seg(l[2]), b4 = Seg(l[3]);
    StaffaCentraleSistemaDiagonale(b1, b2, b3, b4, r, e.VPol);
    const TFasci f{b1, b2, b3, b4, r, st, in.L,
                   std::fabs(b1[1].Y - b1[0].Y) >= std::fabs(b1[1].X - b1[0].X)};
    // Rising bundle, left half then right half; falling bundle, right then left.
    StaffeFascioAscendenteSinistra(f, e.VPol);
    StaffeFascioAscendenteDestra(f, e.VPol);
    StaffeFascioDiscendenteDestra(f, e.VPol);
    StaffeFascioDiscendenteSinistra(f, e.VPol);
}

// ---- Cross-sections ------------------------------------------------------------------

namespace {

void GeneraContornoSezione(const TInpDisegnoTraveAcc& in, TSezTrasv& s, float X0, float Y0)
{
    s.Sez_Cls = {{{X0, Y0}, {X0, Y0 + in.H}, {X0 + in.B, Y0 + in.H}, {X0 + in.B, Y0}, {X0, Y0}}};
    s.Quote.push_back({"", X0, Y0, X0 + in.B, Y0, in.B});
    s.Quote.push_back({"", X0 + in.B, Y0, X0 + in.B, Y0 + in.H, in.H});
}

// n bars spread across the width between x0 + e and x0 + B - e (a single
// bar in the middle).
void RigaBarre(std::vector<TArmV>& v, int n, uint8_t d, float X0, float B, float e, float y)
{
    for (int i = 0; i < n; ++i) {
        const float x = n > 1 ? X0 + e + i * (B - 2 * e) / (n - 1) : X0 + B / 2;
        v.push_back({{x, y}, d});
    }
}

void GeneraFerriLongitudinaliSezione(const TInpDisegnoTraveAcc& in, TSezTrasv& s, float X0, float Y0)
{
    const float gi = DistanzaAsse(in, in.DiamInf), ls = DistanzaAsse(in, in.DiamSup);
    RigaBarre(s.VettArmInSez, in.NumInf, in.DiamInf, X0, in.B, gi, Y0 + gi);
    RigaBarre(s.VettArmInSez, in.NumSup, in.DiamSup, X0, in.B, ls, Y0 + in.H - ls);
}

void GeneraFerriDiPelleSezione(const TInpDisegnoTraveAcc& in, TSezTrasv& s, float X0, float Y0)
{
    const float a = DistanzaAsse(in, in.DiamPelle);
    for (float y : RigheFerriDiPelle(in)) {
        s.VettArmInSez.push_back({{X0 + a, Y0 + y}, in.DiamPelle});
        s.VettArmInSez.push_back({{X0 + in.B - a, Y0 + y}, in.DiamPelle});
    }
}

// A closed stirrup's axis with two 135-degree hooks wound around the
// bottom-left bar (centre, bend radius rb, leg), through the three other
// corners: 25 points.
// The two leg ends of a closed stirrup's hooks wound around a bar: the arcs
// leave the bar at `angolo` and at the opposite side, and each leg runs
// tangent to its arc, into the section.
std::array<TPointS, 2> GeneraGanci(const TPointS& centro, float raggio, float leg, float angolo)
{
    const float verso = angolo - kPi / 2;
    return {PuntoPolare(PuntoPolare(centro, angolo, raggio), verso, leg),
            PuntoPolare(PuntoPolare(centro, angolo + kPi, raggio), verso, leg)};
}
std::array<TPointS, 2> GeneraGanci135(const TPointS& centro, float raggio, float leg)
{
    return GeneraGanci(centro, raggio, leg, 2.3561945f);
}

TArrayPoints StaffaChiusa(const TPointS& centro, float rb, float leg, const TPointS& c1, const TPointS& c2,
                          const TPointS& c3)
{
    const TArrayPoints a1 = PuntiArco(10, centro, rb, 135 * kGradi, 270 * kGradi);
    const TArrayPoints a2 = PuntiArco(10, centro, rb, 180 * kGradi, 315 * kGradi);
    const auto ganci = GeneraGanci135(centro, rb, leg);
    TArrayPoints p;
    p.push_back(ganci[0]);
    p.insert(p.end(), a1.begin(), a1.end());
    p.insert(p.end(), {c1, c2, c3});
    p.insert(p.end(), a2.begin(), a2.end());
    p.push_back(ganci[1]);
    return p;
}

void GeneraStaffaSezione(const TInpDisegnoTraveAcc& in, TSezTrasv& s, float X0, float Y0)
{
    const float m = in.DiamStaffePelle / 20.0f + in.c;
    const float f = DiamLongMax(in) / 20.0f + in.DiamStaffePelle / 10.0f + in.c;
    const float rb = DiamLongMax(in) / 20.0f + in.DiamStaffePelle / 20.0f;
    s.Staffe = {StaffaChiusa({X0 + f, Y0 + f}, rb, in.DiamStaffePelle, {X0 + in.B - m, Y0 + m},
                             {X0 + in.B - m, Y0 + in.H - m}, {X0 + m, Y0 + in.H - m})};
}

float ScostamentoFascio(const TInpDisegnoTraveAcc& in) { return (in.B - in.LarghezzaFascio) / 2; }

float QuotaInK(const TArrayPoints& b, float k)
{
    return IntersezioneRette({b[0], b[1]}, {TPointS{k, -1000}, TPointS{k, 1000}}).Y;
}

void GeneraLembiInSezione(const TInpDisegnoTraveAcc& in, const TGraficizzTAcc& g, TSezTrasv& s, float k, float X0,
                          float Y0, TVettS& quote)
{
    quote.clear();
    for (const auto& b : g.Arm_Long_SiArDia_Lembi.VPol) {
        const float yc = QuotaInK(b, k);
        quote.push_back(yc);
        RigaBarre(s.VettArmInSez, in.BarreLarghezza, in.DiamDiag, X0, in.B, ScostamentoFascio(in), Y0 + yc);
    }
}

void GeneraFerriParalleliInSezione(const TInpDisegnoTraveAcc& in, const TGraficizzTAcc& g, TSezTrasv& s, float k,
                                   float X0, float Y0)
{
    for (const auto& b : g.Arm_Long_SiArDia_Par.VPol)
        RigaBarre(s.VettArmInSez, in.BarreLarghezza, in.DiamDiag, X0, in.B, ScostamentoFascio(in), Y0 + QuotaInK(b, k));
}

void GeneraStaffeDiagonaliInSezione(const TInpDisegnoTraveAcc& in, TSezTrasv& s, TVettS quote, float X0, float Y0)
{
    s.Staffe_AL_X.clear();
    if (quote.size() < 4) return;
    OrdinaVettS(quote);
    const float rt = in.DiamStaffeDiag / 20.0f + in.DiamDiag / 20.0f, e0 = ScostamentoFascio(in);
    for (int f = 0; f < 2; ++f) {
        const float ylo = Y0 + quote[2 * f], yhi = Y0 + quote[2 * f + 1];
        s.Staffe_AL_X.push_back(StaffaChiusa({X0 + e0, ylo}, rt, in.DiamStaffeDiag,
                                             {X0 + in.B - e0 + rt, ylo - rt}, {X0 + in.B - e0 + rt, yhi + rt},
                                             {X0 + e0 - rt, yhi + rt}));
    }
}

} // namespace

void GeneraSezioneL(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float x0)
{
    auto& s = g.SezTrasv_L;
    s.LayerC = GDL_LIV_SEZIONI;
    s.Quote.clear();
    s.VettArmInSez.clear();
    GeneraContornoSezione(in, s, x0, 0);
    GeneraFerriLongitudinaliSezione(in, s, x0, 0);
    GeneraStaffaSezione(in, s, x0, 0);
}

void GeneraSezioneA(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float k, float dx, float y0)
{
    auto& s = g.Sez_Trasv_A;
    s.LayerC = GDL_LIV_SEZIONI;
    s.Quote.clear();
    s.VettArmInSez.clear();
    const float X0 = k + dx, Y0 = y0;
    GeneraContornoSezione(in, s, X0, Y0);
    GeneraFerriLongitudinaliSezione(in, s, X0, Y0);
    GeneraFerriDiPelleSezione(in, s, X0, Y0);
    GeneraStaffaSezione(in, s, X0, Y0);
    TVettS quote;
    GeneraLembiInSezione(in, g, s, k, X0, Y0, quote);
    GeneraFerriParalleliInSezione(in, g, s, k, X0, Y0);
    GeneraStaffeDiagonaliInSezione(in, s, quote, X0, Y0);
}

// ---- Schedules, detail, assembly ----------------------------------------------------------

std::string TestoBarraTraveAcc(int n, int phi, float lung)
{
    return std::to_string(n) + "Ø" + std::to_string(phi) + "  L = " + Intero(lung);
}

namespace {

void EtichettaSingola(TDatiGraf_Distinta_Arm& d)
{
    const auto& p = d.pol;
    d.Quotatura.push_back(Testo({(p[0].X + p[1].X) / 2 - 20, p[0].Y - 10}, "BC",
                                TestoBarraTraveAcc(d.NumBarre, d.FiBarre, d.LungPol), 5, GDL_LIV_FERRIQ));
}

void EtichettaTripla(TDatiGraf_Distinta_Arm& d)
{
    TScatola b;
    b.Aggiungi(d.pol);
    const float xm = (b.xmin + b.xmax) / 2;
    d.Quotatura.push_back(Testo({xm - 20, b.ymin - 10}, "BC", TestoBarraTraveAcc(d.NumBarre, d.FiBarre, d.LungPol),
                                5, GDL_LIV_SEZIONI));
    d.Quotatura.push_back(Testo({xm, b.ymax + 10}, "UC", Intero(b.xmax - b.xmin), 5, GDL_LIV_SEZIONI));
    d.Quotatura.push_back(
        Testo({b.xmax + 10, (b.ymin + b.ymax) / 2}, "CR", Intero(b.ymax - b.ymin), 5, GDL_LIV_SEZIONI));
}

// A straight bar of the elevation drawn apart, the centre of its box at (xc, yc).
void DistintaDiritta(TDatiGraf_Distinta_Arm& d, TGestDatLayer l, const TVettPol& fonte, float xc, float yc, int n,
                     int phi)
{
    d.LayerC = l;
    if (fonte.empty()) return;
    TScatola b;
    b.Aggiungi(fonte.front());
    d.pol = Spostata(fonte.front(), xc - (b.xmin + b.xmax) / 2, yc - (b.ymin + b.ymax) / 2);
    d.NumBarre = n, d.FiBarre = phi;
    d.LungPol = LunghezzaSpezzata(d.pol);
    EtichettaSingola(d);
}

void GeneraDistintaFerriDiagonali(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float dist)
{
    auto& d = g.Distinta_AL_SiArDia;
    d.LayerC = GDL_LIV_TAcc_SiArDia_Long_IMP;
    const auto& p = g.Arm_Long_SiArDia_Particol.VPol;
    if (p.size() < 2) return;
    TPointS a, b;
    EqDist(p[1][0].X, p[1][0].Y, p[1][1].X, p[1][1].Y, dist, a.X, a.Y, b.X, b.Y);
    d.pol = {a, b};
    d.NumBarre = 2 * (2 * in.BarreLarghezza + 2 * in.BarreIntermedie);
    d.FiBarre = in.DiamDiag;
    d.LungPol = LunghezzaSpezzata(d.pol);
    // The label along the bar, so that it reads with the bar it names.
    const float alfa = std::asin(std::clamp(in.SenoAlfa, -1.0f, 1.0f));
    d.Quotatura.push_back(Testo({(a.X + b.X) / 2 - 10, (a.Y + b.Y) / 2 - 20}, "BC",
                                TestoBarraTraveAcc(d.NumBarre, d.FiBarre, d.LungPol), 5, GDL_LIV_FERRIQ, alfa));
}

void DistintaStaffa(TDatiGraf_Distinta_Arm& d, const TVettPol& fonte, float dx, float dy, int n, int phi)
{
    d.LayerC = GDL_LIV_SEZIONI;
    if (fonte.empty()) return;
    d.pol = Spostata(fonte.front(), dx, dy);
    d.NumBarre = n, d.FiBarre = phi;
    d.LungPol = LunghezzaSpezzata(d.pol);
    EtichettaTripla(d);
}

void GeneraDistintaFerriSuperiori(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float xc, float yc)
{
    DistintaDiritta(g.Distinta_AL_ESTR, GDL_LIV_TRA_DIRITTIS_ESP, g.ArmLong_Sup.VPol, xc, yc, in.NumSup, in.DiamSup);
}
void GeneraDistintaFerriDiPelle(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float xc, float yc)
{
    DistintaDiritta(g.Distinta_AL_Pelle, GDL_LIV_TRA_FERPAR_ESP, g.ArmLong_Pelle.VPol, xc, yc,
                    2 * static_cast<int>(g.ArmLong_Pelle.VPol.size()), in.DiamPelle);
}
// Laid flat beside the longitudinal mesh's: both faces.
void GeneraDistintaRetePelleTrasversale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float xc, float yc)
{
    auto& d = g.Distinta_ATrasv_Rete;
    d = {};
    d.LayerC = GDL_LIV_TRA_FERPAR_ESP;
    const auto& v = g.ArmTrasv_Rete.VPol;
    if (v.empty()) return;
    const float l = LunghezzaSpezzata(v.front());
    const TVettPol piatta = {{{0, 0}, {l, 0}}};
    DistintaDiritta(d, GDL_LIV_TRA_FERPAR_ESP, piatta, xc + l / 2, yc, 2 * static_cast<int>(v.size()),
                    in.DiamTrasvPelle);
}
void GeneraDistintaFerriInferiori(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float xc, float yc)
{
    DistintaDiritta(g.Distinta_AL_Intr, GDL_LIV_TRA_DIRITTII_ESP, g.ArmLong_Inf.VPol, xc, yc, in.NumInf, in.DiamInf);
}
void GeneraDistintaStaffeDiPelle(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float dx, float dy)
{
    DistintaStaffa(g.Distinta_ATrasv_Pelle, g.SezTrasv_L.Staffe, dx, dy, static_cast<int>(g.ArmTrasv_Pelle.VPol.size()),
                   in.DiamStaffePelle);
}
// Its count: every tie of the elevation, the central one included.
void GeneraDistintaStaffeDiagonali(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float dx, float dy)
{
    DistintaStaffa(g.Distinta_ATrasv_SiArDia, g.Sez_Trasv_A.Staffe_AL_X, dx, dy,
                   static_cast<int>(g.Staffe_AL_X.VPol.size()), in.DiamStaffeDiag);
}

void AggiungiLineeRiferimentoTraveAccoppiamento(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float k)
{
    g.Tratteggi.LayerC = GDL_LIV_ASSI;
    g.Tratteggi.VPol.push_back({{k, -10}, {k, in.H + 10}});
    g.Tratteggi.VPol.push_back({{0, in.H + 40}, {0, 2 * in.H + 40}});
    g.Tratteggi.VPol.push_back({{in.L, in.H + 40}, {in.L, 2 * in.H + 40}});
}

void GeneraParticolariSistemaDiagonale(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float dx, float dy)
{
    auto& b = g.Arm_Long_SiArDia_Particol;
    b.LayerC = GDL_LIV_TAcc_SiArDia_Long_ESP;
    b.VPol.clear();
    const auto& l = g.Arm_Long_SiArDia_Lembi.VPol;
    if (l.size() < 4) return;
    b.VPol.push_back(Spostata(l[0], dx, dy));
    b.VPol.push_back(Spostata(l[1], dx, dy));
    const auto& par = g.Arm_Long_SiArDia_Par.VPol;
    for (int j = 0; j < in.BarreIntermedie && j < static_cast<int>(par.size()); ++j) b.VPol.push_back(Spostata(par[j], dx, dy));
    const auto& st = g.Staffe_AL_X.VPol;
    if (st.empty()) return;
    auto& t = g.Arm_Trasv_SiArDia_Particol;
    t.LayerC = GDL_LIV_TAcc_SiArDia_Trasv_ESP;
    t.VPol.clear();
    // The rising bundle's ties: after the central one, the first half.
    const std::size_t ultimo = st.size() / 2 + 1;
    for (std::size_t i = 2; i <= ultimo && i <= st.size(); ++i) t.VPol.push_back(Spostata(st[i - 1], dx, dy));
}

void GeneraRiquadroParticolari(TGraficizzTAcc& g, TScatola& b)
{
    for (const auto& p : g.Arm_Long_SiArDia_Particol.VPol) b.Aggiungi(p);
    b.Aggiungi(g.Distinta_ATrasv_SiArDia.pol);
    b.Aggiungi(g.Distinta_AL_SiArDia.pol);
    g.Riquadro_Particol.LayerC = GDL_LIV_CONTORNI;
    g.Riquadro_Particol.VPol.clear();
    if (b.Vuota() || g.Arm_Long_SiArDia_Particol.VPol.empty()) return;
    g.Riquadro_Particol.VPol.push_back({{b.xmin - 20, b.ymin - 20},
                                        {b.xmin - 20, b.ymax + 60},
                                        {b.xmax + 20, b.ymax + 60},
                                        {b.xmax + 20, b.ymin - 20},
                                        {b.xmin - 20, b.ymin - 20}});
}

std::string NomeGrado(const vantor2::TMaterAcciaioArmature& a)
{
    return vantor2::DescrTipoAcciaioArmatureNTC[static_cast<std::size_t>(vantor2::GradoAcciaioArmatureNTC(a))];
}

void GeneraTestiTraveAccoppiamento(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g, float a, float b,
                                   const TScatola& riquadro)
{
    auto& q = g.QuotatureGen.Quotatura;
    const float H = in.H, L = in.L;
    const std::string ni = std::to_string(in.Ni), nf = std::to_string(in.Nf);
    q.push_back(Testo({0, 2 * H + 100}, "UC", "Trave " + ni + "- " + nf + " " + in.NomePiano, 10, GDL_LIV_TITOLI));
    q.push_back(Testo({0, 2 * H + 80}, "UC", ni, 10, GDL_liv_FiliFissi));
    q.push_back(Testo({L, 2 * H + 80}, "UC", nf, 10, GDL_liv_FiliFissi));
    q.push_back(Testo({0, 2 * H + 60}, "UC", "Q =" + Intero(in.Zi), 8, GDL_LIV_QUOTE));
    q.push_back(Testo({L, 2 * H + 60}, "UC", "Q =" + Intero(in.Zi), 8, GDL_LIV_QUOTE));
    q.push_back(Testo({L + a, b + 90}, "CR", "Campata " + ni + "- " + nf, 8, GDL_LIV_SEZIONI));
    q.push_back(Testo({L + a, b + 70}, "CR", "Cls = " + in.Cls.TipoDaNorm(vantor::TNormativa::DM2008), 8,
                      GDL_LIV_SEZIONI));
    const std::string gl = NomeGrado(in.AcciaioLong), gt = NomeGrado(in.AcciaioTrasv);
    if (gl != gt) {
        q.push_back(Testo({L + a, b + 50}, "CR", "Acciaio Armatura Longitudinale = " + gl, 8, GDL_LIV_SEZIONI));
        q.push_back(Testo({L + a, b + 30}, "CR", "Acciaio Armatura Trasversale = " + gt, 8, GDL_LIV_SEZIONI));
    } else {
        q.push_back(Testo({L + a, b + 50}, "CR", "Acciaio = " + gl, 8, GDL_LIV_SEZIONI));
    }
    if (!g.Riquadro_Particol.VPol.empty())
        q.push_back(Testo({riquadro.xmin + 10, riquadro.ymax + 30}, "UL", "Particolari Sistema di Armatura Diagonale",
                          8, GDL_LIV_SEZIONI));
}

} // namespace

void DisegnaTraveAccoppiamento(const TInpDisegnoTraveAcc& in, TGraficizzTAcc& g)
{
    g.Tratteggi.VPol.clear();
    g.QuotatureGen.Quotatura.clear();
    g.Avvisi.clear();
    GeneraProspettoTraveAccoppiamento(in, g);
    // How far the bars run past a wall face.
    float Ov = 0;
    if (!g.ArmLong_Inf.VPol.empty()) {
        const auto& p = g.ArmLong_Inf.VPol.front();
        Ov = std::max(Ov, (std::fabs(p.back().X - p.front().X) - in.L) / 2);
    }
    if (!g.Arm_Long_SiArDia_Lembi.VPol.empty()) {
        const auto& p = g.Arm_Long_SiArDia_Lembi.VPol.front();
        Ov = std::max(Ov, (std::fabs(p.back().X - p.front().X) - in.L) / 2);
    }
    GeneraSezioneL(in, g, in.L + Ov + 100);
    const float k = in.UltimoPiano ? 0.8888889f * in.L : 0.75f * in.L;
    AggiungiLineeRiferimentoTraveAccoppiamento(in, g, k);
    GeneraSezioneA(in, g, k, -in.B / 2, in.H + 30);
    // The detail under the schedules: lowered where long anchorages would
    // lift its frame (60 above its bars) over the bottom bars' schedule and
    // label (at -180 and 10 below it).
    float dyDet = -4 * in.H - 40;
    {
        float ymax = -std::numeric_limits<float>::max();
        const auto& l = g.Arm_Long_SiArDia_Lembi.VPol;
        for (std::size_t i = 0; i < l.size() && i < 2; ++i)
            for (const auto& p : l[i]) ymax = std::max(ymax, p.Y);
        const float cima = ymax + dyDet + 60, limite = -180 - 10 - 5 - 10;
        if (!l.empty() && cima > limite) dyDet -= cima - limite;
    }
    GeneraParticolariSistemaDiagonale(in, g, 0, dyDet);
    GeneraDistintaFerriSuperiori(in, g, in.L / 2, -100);
    GeneraDistintaFerriDiPelle(in, g, in.L / 2, -140);
    GeneraDistintaRetePelleTrasversale(in, g, in.L + in.EstensionePelle + 40, -140);
    GeneraDistintaFerriInferiori(in, g, in.L / 2, -180);
    GeneraDistintaFerriDiagonali(in, g, -in.B);
    GeneraDistintaStaffeDiPelle(in, g, 2 * in.B, 0);
    GeneraDistintaStaffeDiagonali(in, g, in.L - k + Ov + 60 + 2 * in.B, dyDet - 40);
    TScatola riquadro;
    GeneraRiquadroParticolari(g, riquadro);
    GeneraTestiTraveAccoppiamento(in, g, Ov + 120, in.H, riquadro);
}

} // namespace drawings::accoppiamento
