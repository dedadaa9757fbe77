// Small steps of the beam-line bar layout: the extremes and the distinct
// diameters of a section's bars, the per-segment value vectors, the web side
// bars carried through the columns, polylines cleaned of aligned points, and
// the join passes by pairs of bar kinds under the names the driver runs.
#include <algorithm>
#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"

namespace checks {

namespace {

using checkdata::TPuntoFerro;

// Used for turning radians into degrees in the comparisons below, and for half pi as the direction
// of vertical segments.
constexpr double ftpPi = 3.14159265358979323846;

// Crossing of the line through a-b with the vertical line x = xv; false for
// a vertical a-b (it never meets another vertical).
bool ftpSuVerticale(const TPuntoFerro& a, const TPuntoFerro& b, float xv, TPuntoFerro& p)
{
    // Worked in double, since the difference of two close floats is divided by below.
    const double dx = double(b.x) - a.x;
    if (std::fabs(dx) < 1e-9)
        return false;
    // t is not held to 0..1, so the line is carried on beyond both points. With a = (0, 0), b =
    // (100, 20) and xv = -15, t is -0.15 and p becomes (-15, -3). Callers rely on this to lengthen
    // a bar past its own end.
    const double t = (double(xv) - a.x) / dx;
    p.x = xv;
    p.y = static_cast<float>(a.y + t * (double(b.y) - a.y));
    return true;
}

bool ftpParete(uint8_t t)
{
    return t == checkdata::TF_FerroDiPareteAnima_Inf || t == checkdata::TF_FerroDiPareteAnima_Sup;
}

} // namespace

void CoordMinMaxFerri(const std::vector<TPuntoFerro>& Posizioni, float& XMin, float& XMax, float& YMin,
                      float& YMax)
{
    // An empty list leaves all four results at zero. Otherwise they are seeded again from the
    // first point, so these zeros cannot enter the extremes: bars lying between x = 5 and x = 9
    // give XMin = 5, not 0.
    XMin = XMax = YMin = YMax = 0;
    if (Posizioni.empty())
        return;
    XMin = XMax = Posizioni[0].x;
    YMin = YMax = Posizioni[0].y;
    for (const TPuntoFerro& p : Posizioni) {
        XMin = std::min(XMin, p.x);
        XMax = std::max(XMax, p.x);
        YMin = std::min(YMin, p.y);
        YMax = std::max(YMax, p.y);
    }
}

// Both outputs are rebuilt from scratch: Diversi comes back in ascending order, and DiamMin and
// DiamMax are its ends, or zero for an empty input.
void DeterminaDiametriDiversi(const std::vector<float>& Diametri, std::vector<float>& Diversi, float& DiamMin,
                              float& DiamMax)
{
    Diversi.clear();
    DiamMin = DiamMax = 0;
    for (float d : Diametri) {
        // Each diameter is compared with the values already kept, so the first one met stands for
        // its group and the input order matters. 12.0, 12.08, 12.15 gives 12.0 and 12.15, while
        // 12.08, 12.0, 12.15 gives 12.08 alone. Sorting has to wait until the end for the same
        // reason: done earlier, it would change which value is kept.
        if (std::none_of(Diversi.begin(), Diversi.end(), [d](float e) { return std::fabs(e - d) <= 0.1f; }))
            Diversi.push_back(d);
    }
    std::sort(Diversi.begin(), Diversi.end());
    if (!Diversi.empty()) {
        DiamMin = Diversi.front();
        DiamMax = Diversi.back();
    }
}

// Forwards to CalcolaLineeTravata. The two support widths are accepted for the caller's sake but
// have no effect on the lines.
void CalcolaPoligonaliCampata(char16_t Forma, int32_t nSegmenti, int32_t Rotazione, float /*LargAppoggioIniz*/,
                              float /*LargAppoggioFin*/, const TVettS& Inclinazioni, const TVettS& Lunghezze,
                              const std::vector<float>& Dimensioni, TLineeTravata& Linee)
{
    CalcolaLineeTravata(Forma, nSegmenti, Rotazione, Inclinazioni, Lunghezze, Dimensioni, Linee);
}

void RiempiVettoriSegmenti(int N, TVettS& A1, TVettS& A2, TVettS& A3, TVettS& A4, TVettS& A5, TVettS& A6, float V1,
                           float V2, float V3, float V4, float V5, float V6)
{
    // The argument order differs between the two signatures: here the vectors come before the
    // values, in the call the values come first. V1 still pairs with A1, and so on up to V6 with
    // A6.
    RiempiVettoriCampata(N, V1, V2, V3, V4, V5, V6, A1, A2, A3, A4, A5, A6);
}

// Works in place on each polyline, independently of the others. The first and last points survive
// in every case, and polylines of three points or fewer are left as they are.
void EliminaPuntiAllineatiFerri(TFerriOtt& Ferri)
{
    for (TPunti& p : Ferri.Coordinate) {
        const std::size_t n = p.size();
        if (n <= 3)
            continue;
        // Directions modulo half a turn: a segment that runs back along the
        // line of the previous one keeps its direction.
        std::vector<double> dir(n - 1);
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const double dx = double(p[k + 1].x) - p[k].x, dy = double(p[k + 1].y) - p[k].y;
            // A segment with a horizontal run of up to 1.0 counts as vertical, whichever way it
            // goes. This also keeps a zero dx out of the division.
            dir[k] = std::fabs(dx) <= 1.0 ? ftpPi / 2 : std::atan(dy / dx);
        }
        // The angles are held in radians but compared in degrees, with a tolerance of 0.001.
        auto stessa = [&](std::size_t a, std::size_t b) {
            return std::fabs((dir[a] - dir[b]) * 180.0 / ftpPi) <= 0.001;
        };
        // Counts the runs of equal direction, so that a wholly straight polyline can be told apart
        // before any point is dropped.
        std::size_t tratti = 1;
        for (std::size_t k = 0; k + 2 < n; ++k)
            if (!stessa(k, k + 1))
                ++tratti;
        if (tratti == 1) {
            // One straight line: its first two points and its last.
            p = {p[0], p[1], p[n - 1]};
            continue;
        }
        TPunti q;
        q.reserve(n);
        q.push_back(p[0]);
        // An inner point is kept where the direction changes between the segments on its two
        // sides. (0, 0), (50, 0), (100, 0), (100, 40) has directions 0, 0 and 90 degrees, so (50,
        // 0) goes and (100, 0) stays as the corner.
        for (std::size_t k = 0; k + 2 < n; ++k)
            if (!stessa(k, k + 1))
                q.push_back(p[k + 1]);
        q.push_back(p[n - 1]);
        p = std::move(q);
    }
}

void TagliaFerriDiParetePilastri(int32_t nCampate, const TDatiFusioneFerri& D, const TVettS& Larghezze,
                                 TFerriOtt& Ferri, float Copriferro)
{
    // The bound is inclusive because nCampate spans have nCampate + 1 columns. The loop ends early
    // when fewer axes are given.
    for (int32_t i = 0; i <= nCampate; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (s >= D.CoordAssePil.size())
            break;
        const float X = D.CoordAssePil[s];
        const float w = s < Larghezze.size() ? Larghezze[s] : 0.0f;
        // With the axis at 500, a width of 40 and a cover of 3, the limits are 483 and 517. A bar
        // starting at 500 and running right then starts at 483, and one arriving from the left
        // ends at 517. A missing width counts as zero.
        const float xSx = X - w / 2 + Copriferro, xDx = X + w / 2 - Copriferro;
        for (std::size_t j = 0; j < Ferri.Conta(); ++j) {
            if (!ftpParete(Ferri.TipoFerro[j]))
                continue;
            TPunti& p = Ferri.Coordinate[j];
            if (p.size() < 2)
                continue;
            // An end on the axis runs through the column to its far face,
            // less the cover, along the line of its end segment.
            TPuntoFerro q;
            // The test on the far end makes sure the bar leaves the column to the right; a bar
            // lying on the other side of the axis keeps its start. When the end segment is
            // vertical there is no crossing and the point stays put.
            if (std::fabs(p.front().x - X) <= 1.0f && p.back().x > X && ftpSuVerticale(p[0], p[1], xSx, q))
                p.front() = q;
            const std::size_t n = p.size();
            // Evaluated after the start may have moved. On a two-point bar p[n - 2] is that moved
            // start, which still lies on the same line, so the crossing is unaffected.
            if (std::fabs(p.back().x - X) <= 1.0f && p[n - 2].x < X && ftpSuVerticale(p[n - 2], p[n - 1], xDx, q))
                p.back() = q;
        }
    }
}

void FondiFerriCoppiaTipi(const TDatiGiunzioni& g, double Tolleranza, uint8_t TipoPrimo, uint8_t TipoSecondo,
                          TFerriOtt& Ferri)
{
    UnisciFerriPerTipoAppoggi(g, Tolleranza, TipoPrimo, TipoSecondo, Ferri);
}

// Runs the join pass once per pair of kinds, in the order of the table: straight with straight,
// straight with start stub, end stub with straight, then stub with stub. Later pairs work on what
// the earlier ones left, so reordering the table can change the result.
void FondiFerriCoppieTipi(const TDatiGiunzioni& g, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::pair<uint8_t, uint8_t> coppie[] = {
        {TF_DirittoSup, TF_DirittoSup},     {TF_DirittoInf, TF_DirittoInf},   {TF_DirittoSup, TF_MonconeSupSx},
        {TF_DirittoInf, TF_MonconeInfSx},   {TF_MonconeSupDx, TF_DirittoSup}, {TF_MonconeInfDx, TF_DirittoInf},
        {TF_MonconeSupDx, TF_MonconeSupSx}, {TF_MonconeInfDx, TF_MonconeInfSx}};
    for (const auto& [a, b] : coppie) {
        // Marks the bottom pairs that involve a stub. The pair of two straight bottom bars is not
        // among them, so it is run even when UnisciFerriInferiori is off.
        const bool inferiore = (a == TF_DirittoInf && b == TF_MonconeInfSx) || a == TF_MonconeInfDx;
        if (inferiore && !g.UnisciFerriInferiori)
            continue;
        FondiFerriCoppiaTipi(g, 0.001, a, b, Ferri);
        CompattaFerriOtt(Ferri);
    }
}

void FondiFerriCoppieTipiBis(const TDatiGiunzioni& g, TFerriOtt& Ferri) { FondiFerriCoppieTipi(g, Ferri); }

void UnisciFerriDirittiAppoggi(const TDatiGiunzioni& g, double Tolleranza, TFerriOtt& Ferri)
{
    FondiFerriDirittiAppoggi(g, Tolleranza, Ferri);
}

namespace {

// Slope angle of the first segment, between -90 and 90 degrees. Swapping the two points of a
// sloping segment leaves it unchanged, which lets a stub drawn leftwards from a support be
// compared with one drawn rightwards. Needs at least two points, which callers check first.
double ftpTheta(const TPunti& p)
{
    const double dx = double(p[1].x) - p[0].x, dy = double(p[1].y) - p[0].y;
    if (dx == 0)
        return dy >= 0 ? ftpPi / 2 : -ftpPi / 2;
    return std::atan(dy / dx);
}

bool ftpNullo(double delta) { return std::fabs(delta * 180.0 / ftpPi) <= 0.001; }

float ftpPrimoTratto(const TPunti& p)
{
    return p.size() < 2 ? 0.0f : static_cast<float>(std::hypot(double(p[1].x) - p[0].x, double(p[1].y) - p[0].y));
}

float ftpLunghezza(const TPunti& p)
{
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l;
}

// Entry `e` appended again with `n` bars and its own polyline: the part of
// a stub group the join leaves apart.
void ftpAccoda(TFerriOtt& F, std::size_t e, int32_t n, const TPunti& punti)
{
    F.Aggiungi(n, F.fi[e], punti, F.TipoFerro[e]);
    // Done after the append, so that back() is the new entry's flag. An entry without a stored
    // flag counts as false.
    F.Reggistaffe.back() = e < F.Reggistaffe.size() && F.Reggistaffe[e];
}

// The ends of a bar joined over a kink carried on along their segments by
// an anchorage length, each recorded as its anchorage.
void ftpAncoraEstremi(TFerriOtt& F, std::size_t e, float la, float yRif)
{
    TPunti& p = F.Coordinate[e];
    if (p.size() < 2)
        return;
    // A copy of the state before the move, which RegistraAncoraggiAllungamento receives together
    // with the changed bars. It is taken again before the second end is moved, so each call sees
    // the change of one end.
    TFerriOtt prima;
    CopiaFerriOtt(F, prima);
    float x0 = p[0].x - la;
    PortaEstremoSuRetta(p[0].x, p[0].y, p[1].x, x0, yRif - 100000, x0, yRif + 100000, p[1].y);
    RegistraAncoraggiAllungamento(0, static_cast<int32_t>(e), prima, F);
    CopiaFerriOtt(F, prima);
    const std::size_t n = p.size();
    const float x1 = p[n - 1].x + la;
    PortaEstremoSuRetta(p[n - 2].x, p[n - 2].y, p[n - 1].x, x1, yRif - 100000, x1, yRif + 100000, p[n - 1].y);
    RegistraAncoraggiAllungamento(0, static_cast<int32_t>(e), prima, F);
}

} // namespace

// Each pass first joins adjacent top stubs end to start (A), then stubs sharing their start point
// (B and C). There is one pass per inner joint, but the pass number serves just to pick the
// reference height from Asse; every pass scans all the bars.
void UnisciMonconiGinocchiaInclinata(int32_t M, float LunghezzaMassima, float la, const TPunti& Asse,
                                     TFerriOtt& Ferri)
{
    using namespace checkdata;
    if (M < 2)
        return;
    // Tighter across (0.1) than in height (1.0).
    auto vicini = [](const TPuntoFerro& a, const TPuntoFerro& b) {
        return std::fabs(a.x - b.x) <= 0.1f && std::fabs(a.y - b.y) <= 1.0f;
    };
    for (int32_t passo = 0; passo + 1 < M; ++passo) {
        const float yRif = static_cast<std::size_t>(passo + 1) < Asse.size() ? Asse[passo + 1].y : 0.0f;
        // A: a top end stub directly followed by the next member's top start
        // stub, where the top face turns down or runs on.
        for (std::size_t k = 0; k + 1 < Ferri.Conta(); ++k) {
            const std::size_t j = k + 1;
            TPunti& dx = Ferri.Coordinate[k];
            const TPunti& sx = Ferri.Coordinate[j];
            if (Ferri.TipoFerro[k] != TF_MonconeSupDx || Ferri.TipoFerro[j] != TF_MonconeSupSx ||
                Ferri.nFerriPos[k] <= 0 || Ferri.nFerriPos[j] <= 0 || dx.size() < 2 || sx.size() < 2)
                continue;
            const double delta = ftpTheta(sx) - ftpTheta(dx);
            // The joined bar is measured with an anchorage at both ends and must stay strictly
            // below the limit: with la = 40 and segments of 200 and 150, LunghezzaMassima must
            // exceed 430.
            if (!(delta < 0 || ftpNullo(delta)) || !vicini(dx[1], sx[0]) ||
                !(LunghezzaMassima > 2 * la + ftpPrimoTratto(dx) + ftpPrimoTratto(sx)))
                continue;
            // As many bars as the smaller group holds are joined; the rest of
            // the larger stays a stub of its own kind.
            const int32_t a = Ferri.nFerriPos[k], b = Ferri.nFerriPos[j];
            // Copied before dx is overwritten, because bars left over from this group must keep
            // the unjoined shape.
            const TPunti dxPrima = dx;
            dx = {dx[0], dx[1], sx[1]};
            // With 5 and 3 bars, entry k becomes 3 joined bars, entry j is emptied and 2 bars are
            // appended with the old shape of k. With 3 and 5, entry k holds 3 joined bars and
            // entry j keeps 2. Equal counts empty j and append nothing.
            Ferri.nFerriPos[k] = std::min(a, b);
            if (b > a)
                Ferri.nFerriPos[j] = b - a;
            else {
                Ferri.nFerriPos[j] = 0;
                Ferri.Coordinate[j].clear();
                if (a > b)
                    ftpAccoda(Ferri, k, a - b, dxPrima);
            }
        }
        CompattaFerriOtt(Ferri);
        // B (bottom stubs, the face turning up or running on) and C (top
        // stubs, the face turning down or running on): two stubs starting at
        // one point of the kink become one bar, anchored at both ends.
        for (int giro = 0; giro < 2; ++giro) {
            const uint8_t tDx = giro == 0 ? TF_MonconeInfDx : TF_MonconeSupDx;
            const uint8_t tSx = giro == 0 ? TF_MonconeInfSx : TF_MonconeSupSx;
            for (std::size_t j = 0; j < Ferri.Conta(); ++j)
                for (std::size_t k = j + 1; k < Ferri.Conta(); ++k) {
                    std::size_t iDx = j, iSx = k;
                    // The two stubs may be stored in either order, so the indices are swapped to
                    // make iDx the end stub and iSx the start stub.
                    if (Ferri.TipoFerro[j] == tSx && Ferri.TipoFerro[k] == tDx)
                        std::swap(iDx, iSx);
                    if (Ferri.TipoFerro[iDx] != tDx || Ferri.TipoFerro[iSx] != tSx)
                        continue;
                    TPunti& dx = Ferri.Coordinate[iDx];
                    const TPunti& sx = Ferri.Coordinate[iSx];
                    // Unlike step A, no group is split here: the counts must be equal, and so must
                    // the diameters. The test for a positive count also skips stubs already used
                    // up by an earlier join in this scan.
                    if (Ferri.fi[iDx] != Ferri.fi[iSx] || Ferri.nFerriPos[iDx] <= 0 ||
                        Ferri.nFerriPos[iDx] != Ferri.nFerriPos[iSx] || dx.size() < 2 || sx.size() < 2)
                        continue;
                    const double delta = ftpTheta(sx) - ftpTheta(dx);
                    const bool verso = giro == 0 ? delta > 0 : delta < 0;
                    if (!(verso || ftpNullo(delta)) || !vicini(dx[0], sx[0]) ||
                        !(LunghezzaMassima > 2 * la + ftpLunghezza(dx) + ftpLunghezza(sx)))
                        continue;
                    // Both stubs start at the kink, so the first is turned round to run towards
                    // it. (100, 0), (40, 10) and (100, 0), (160, 10) become (40, 10), (100, 0),
                    // (160, 10), which is the left-to-right order ftpAncoraEstremi needs.
                    std::reverse(dx.begin(), dx.end());
                    dx.push_back(sx[1]);
                    Ferri.nFerriPos[iSx] = 0;
                    Ferri.Coordinate[iSx].clear();
                    ftpAncoraEstremi(Ferri, iDx, la, yRif);
                }
            CompattaFerriOtt(Ferri);
        }
    }
}

namespace {

struct TSegFtp {
    TPuntoFerro a, b;
};

// Crossing of the lines through two segments; the end of the first where
// they are parallel.
TPuntoFerro ftpIncrocio(const TSegFtp& p, const TSegFtp& q)
{
    const double x1 = p.a.x, y1 = p.a.y, x2 = p.b.x, y2 = p.b.y;
    const double x3 = q.a.x, y3 = q.a.y, x4 = q.b.x, y4 = q.b.y;
    const double den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (std::fabs(den) < 1e-12)
        return p.b;
    const double t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den;
    return {static_cast<float>(x1 + t * (x2 - x1)), static_cast<float>(y1 + t * (y2 - y1))};
}

// The height of the segment is of no weight to ftpIncrocio, which uses the whole line through it.
TSegFtp ftpVerticale(float x, float y = 0) { return {{x, y - 100000}, {x, y + 100000}}; }

bool ftpSu(const TPuntoFerro& p, const TPuntoFerro& q) { return std::fabs(p.x - q.x) <= 1.0f && std::fabs(p.y - q.y) <= 1.0f; }

double ftpGradi(const TSegFtp& s)
{
    const double dx = double(s.b.x) - s.a.x, dy = double(s.b.y) - s.a.y;
    return (dx == 0 ? (dy >= 0 ? ftpPi / 2 : -ftpPi / 2) : std::atan(dy / dx)) * 180.0 / ftpPi;
}

} // namespace

// Visits each bar at every inner support and reshapes the ends that lie on the support axis. The
// slopes of the top line on the two sides choose between running on, valley and ridge. Nothing is
// done with fewer than two spans or when a line has fewer than nCampate + 1 points.
void CalcolaAncoraggiFerriTravata(int32_t nCampate, uint8_t MultiploDiametro, uint8_t AncoraggioDaMateriali,
                                  uint8_t Uncino, uint8_t ModoAncoraggio, const TVettS& fyk, const TVettS& fck,
                                  const TVettS& fctk, const TVettS& GammaC, const TVettS& GammaS,
                                  const TVettS& LunghezzaBase, const TPunti& LineaSup, const TPunti& LineaInf,
                                  const TPunti& PuntiAppoggi, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t n = static_cast<std::size_t>(std::max(0, nCampate));
    if (n < 2 || LineaSup.size() < n + 1 || LineaInf.size() < n + 1 || PuntiAppoggi.size() < n + 1)
        return;
    // Short vectors are tolerated: a missing entry takes the given default, 1.5 and 1.15 for the
    // two partial factors and 0 for the rest.
    auto val = [](const TVettS& v, std::size_t i, float d) { return i < v.size() ? v[i] : d; };
    auto ancoraggio = [&](std::size_t campata, float fi, uint8_t tipo) {
        float rid = 0;
        return CalcolaLunghezzaAncoraggio(AncoraggioDaMateriali, Uncino, 0, ModoAncoraggio, 0, MultiploDiametro,
                                          val(fyk, campata, 0), val(fck, campata, 0), val(fctk, campata, 0),
                                          val(GammaC, campata, 1.5f), val(GammaS, campata, 1.15f), fi, 0,
                                          val(LunghezzaBase, campata, 0), rid, AncoraggioTipoFerro(tipo, 0, 0, fi));
    };
    auto X = ftpIncrocio;
    for (std::size_t i = 0; i < Ferri.Conta(); ++i) {
        for (std::size_t s = 1; s < n; ++s) {
            TPunti& p = Ferri.Coordinate[i];
            if (p.size() < 2)
                break;
            const uint8_t tipo = Ferri.TipoFerro[i];
            const TSegFtp TL{LineaSup[s - 1], LineaSup[s]}, TR{LineaSup[s], LineaSup[s + 1]};
            const TSegFtp BL{LineaInf[s - 1], LineaInf[s]}, BR{LineaInf[s], LineaInf[s + 1]};
            const float xs = PuntiAppoggi[s].x, ys = PuntiAppoggi[s].y;
            // The support's own lines take the span before; a far end in
            // the span after takes that span.
            const float Lb = ancoraggio(s - 1, Ferri.fi[i], tipo), La = ancoraggio(s, Ferri.fi[i], tipo);
            // Three vertical lines: the support axis and one anchorage to either side of it. With
            // xs = 100 and Lb = 60 they stand at 100, 160 and 40.
            const TSegFtp A = ftpVerticale(xs, ys), Ap = ftpVerticale(xs + Lb, ys), Am = ftpVerticale(xs - Lb, ys);
            // F and E look up the current first and last point at each use, so they stay right
            // after points have been added at either end.
            auto F = [&]() -> TPuntoFerro& { return p.front(); };
            auto E = [&]() -> TPuntoFerro& { return p.back(); };
            auto aggiungi = [&](TPuntoFerro q) { p.push_back(q); };
            auto anteponi = [&](TPuntoFerro q) { p.insert(p.begin(), q); };
            auto dentro = [](float x, const TPunti& l, std::size_t s2) { return x > l[s2].x && x < l[s2 + 1].x; };
            const double aL = ftpGradi(TL), aR = ftpGradi(TR);
            if (std::fabs(aL - aR) <= 1.0) {
                // Same slope: straight bars overlap across the support by an
                // anchorage on each side; stubs grow at both ends.
                const bool sopra = tipo == TF_DirittoSup || tipo == TF_MonconeSupDx || tipo == TF_MonconeSupSx;
                const TSegFtp& R = sopra ? TR : BR;
                const TPuntoFerro Q = X(R, A);
                if (tipo == TF_DirittoSup || tipo == TF_DirittoInf || tipo == TF_DirittoAlaSup) {
                    if (ftpSu(E(), Q) && F().x < Q.x)
                        E() = X(R, Ap);
                    if (ftpSu(F(), Q) && Q.x < E().x)
                        F() = X(R, Am);
                } else if (tipo == TF_MonconeSupDx || tipo == TF_MonconeInfDx || tipo == TF_MonconeSupSx ||
                           tipo == TF_MonconeInfSx) {
                    const bool dx = tipo == TF_MonconeSupDx || tipo == TF_MonconeInfDx;
                    // Stubs start at the support, so F is the end on the axis and E the far one.
                    // An end stub has its far end to the left, a start stub to the right.
                    if (ftpSu(F(), Q) && (dx ? E().x < Q.x : Q.x < E().x)) {
                        F() = X(R, dx ? Ap : Am);
                        // Copied after the support end has moved, so the difference passed on to
                        // the recording is the growth of the far end alone.
                        TFerriOtt prima;
                        CopiaFerriOtt(Ferri, prima);
                        const std::size_t m = p.size();
                        const float xv = dx ? E().x - Lb : E().x + La;
                        PortaEstremoSuRetta(p[m - 2].x, p[m - 2].y, p[m - 1].x, xv, -100000, xv, 100000, p[m - 1].y);
                        RegistraAncoraggiAllungamento(0, static_cast<int32_t>(i), prima, Ferri);
                    }
                }
                continue;
            }
            if (aL < aR) {
                // Valley: the top bars run straight on into the section (up
                // to the other span's bottom bar line), the bottom bars bend
                // with the bottom face.
                TPuntoFerro Q = X(TL, A), Q1 = X(TL, Ap), Q2 = X(TL, BR);
                // Take TL falling by 0.5 to (100, 0), BR rising by 0.5 from (100, -40), and Lb =
                // 60. The lines cross at (140, -20), short of 160, so the bar turns there and
                // follows BR to (160, -10). With Lb = 30 the anchorage ends first and the single
                // point (130, -15) is added.
                if (ftpSu(E(), Q) && F().x < Q.x) {
                    if (Q2.x < Q1.x) {
                        aggiungi(Q2);
                        aggiungi(X(Ap, BR));
                    } else
                        aggiungi(Q1);
                }
                if (ftpSu(F(), Q) && E().x < Q.x) {
                    if (Q2.x < Q1.x) {
                        // Points put in front go in reverse order: the turning point first, then
                        // the anchorage end, which thus becomes the new start of the bar.
                        anteponi(Q2);
                        anteponi(X(Ap, BR));
                    } else
                        anteponi(Q1);
                    E() = X(ftpVerticale(E().x - Lb), TL);
                }
                Q = X(TR, A);
                // Mirror image for bars leaving the support to the right. They run back into the
                // span before, so the anchorage limit is Am and the turning point is taken if it
                // lies to the right of that limit.
                if (ftpSu(F(), Q) && Q.x < E().x) {
                    Q1 = X(TR, Am);
                    Q2 = X(BL, TR);
                    if (Q2.x > Q1.x) {
                        anteponi(Q2);
                        anteponi(X(Am, BL));
                    } else
                        anteponi(Q1);
                    if (tipo == TF_MonconeSupSx && dentro(E().x, LineaSup, s))
                        E() = X(ftpVerticale(E().x + La), TR);
                }
                Q = X(BL, A);
                if (ftpSu(E(), Q) && F().x < Q.x) {
                    // The end on the support axis is first moved to the corner where the two
                    // bottom lines meet, then the bar goes on along the next span's line. Without
                    // the move the bend would sit on the axis even where the corner does not.
                    E() = X(BL, BR);
                    aggiungi(X(Ap, BR));
                }
                if (ftpSu(F(), Q) && E().x < Q.x) {
                    F() = X(BL, BR);
                    anteponi(X(Ap, BR));
                    E() = X(ftpVerticale(E().x - Lb), BL);
                }
                Q = X(BR, A);
                if (ftpSu(F(), Q) && Q.x < E().x) {
                    F() = X(BR, BL);
                    anteponi(X(Am, BL));
                    // The far end of a start stub grows by the anchorage of the span after,
                    // provided it lies strictly within that span.
                    if (dentro(E().x, LineaInf, s) && tipo == TF_MonconeInfSx)
                        E() = X(ftpVerticale(E().x + La), BR);
                }
                continue;
            }
            // Ridge: the top bars bend with the top face, the bottom bars run
            // straight on into the section (up to the other span's top bar
            // line).
            TPuntoFerro Q = X(TL, A);
            // The three bar positions are handled in turn: a bar arriving from the left, a stub
            // starting here and running left, and further down one running right. The side test on
            // the other end keeps them apart.
            if (ftpSu(E(), Q) && F().x < Q.x) {
                E() = X(TL, TR);
                aggiungi(X(Ap, TR));
            }
            if (ftpSu(F(), Q) && E().x < Q.x) {
                F() = X(TL, TR);
                anteponi(X(Ap, TR));
                E() = X(ftpVerticale(E().x - Lb), TL);
            }
            Q = X(BL, A);
            TPuntoFerro Q1 = X(BL, Ap), Q2 = X(BL, TR);
            if (ftpSu(E(), Q) && F().x < Q.x) {
                // Same choice as for top bars in a valley, turned over: with BL rising by 0.5 to
                // (100, 0), TR falling by 0.5 from (100, 40) and Lb = 60, the bar turns at (140,
                // 20) and ends at (160, 10).
                if (Q2.x < Q1.x) {
                    aggiungi(Q2);
                    aggiungi(X(Ap, TR));
                } else
                    aggiungi(Q1);
            }
            if (ftpSu(F(), Q) && E().x < Q.x) {
                if (Q2.x < Q1.x) {
                    anteponi(Q2);
                    anteponi(X(Ap, TR));
                } else
                    anteponi(Q1);
                E() = X(ftpVerticale(E().x - Lb), BL);
            }
            Q = X(TR, A);
            if (ftpSu(F(), Q) && Q.x < E().x) {
                F() = X(TR, TL);
                anteponi(X(Am, TL));
                if (dentro(E().x, LineaSup, s))
                    E() = X(ftpVerticale(E().x + La), TR);
            }
            Q = X(BR, A);
            if (ftpSu(F(), Q) && Q.x < E().x) {
                F() = X(BR, BL);
                // Q1 and Q2 are reused here for the opposite direction: the anchorage limit is now
                // to the left of the support and the line met is the top one of the span before.
                Q1 = X(BR, Am);
                Q2 = X(BR, TL);
                if (Q2.x > Q1.x) {
                    anteponi(Q2);
                    anteponi(X(Am, TL));
                } else
                    anteponi(Q1);
                if (dentro(E().x, LineaInf, s))
                    E() = X(ftpVerticale(E().x + La), BR);
            }
        }
    }
}

} // namespace checks
