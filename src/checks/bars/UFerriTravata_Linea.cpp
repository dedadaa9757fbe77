// Bars of a whole beam line: straight spans laid span by span, inclined
// spans member by member with their bars joined over the kinks, bent-up
// bars, and everything moved into the coordinates of the line.
#include <algorithm>
#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/vantor/Matematica.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using checkdata::TPuntoFerro;

constexpr double ftlPi = 3.14159265358979323846;

// Reading past the end of a row gives 0, so short or empty rows count as stations without bars and
// callers need no size check.
int32_t ftlVal(const std::vector<int32_t>& r, std::size_t j) { return j < r.size() ? r[j] : 0; }
// Takes the largest count over stations a to b, both ends included. The search starts from 0, so
// an empty row gives 0 rather than an error, and the same goes for stations beyond the end of the
// row.
int32_t ftlMax(const std::vector<int32_t>& r, std::size_t a, std::size_t b)
{
    int32_t m = 0;
    for (std::size_t j = a; j <= b; ++j)
        m = std::max(m, ftlVal(r, j));
    return m;
}

// The angle is compared as it stands, without reducing it to one turn, so a caller that accepts
// equivalent directions has to test 0, 180 and 360 one by one.
bool ftlVicinoGradi(double rad, double gradi) { return std::fabs(rad * 180.0 / ftlPi - gradi) <= 0.001; }

float ftlLunghezza(const TPunti& p)
{
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l;
}

// Slope in radians between -pi/2 and pi/2. It comes from the ratio dy/dx, so swapping the two
// points of an inclined segment gives the same slope: (0,0) to (1,1) and (1,1) to (0,0) both give
// 0.785. The vertical case is split off first because it would divide by zero.
double ftlPendenza(const TPuntoFerro& a, const TPuntoFerro& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    if (dx == 0)
        return dy >= 0 ? ftlPi / 2 : -ftlPi / 2;
    return std::atan(dy / dx);
}

// Returns a copy, not a reference, so a temporary vector may be passed in, as is done when the
// last station of a span is read. The default stands in for entries the input does not have.
template <class V> auto ftlAt(const V& v, std::size_t i, typename V::value_type dflt)
{
    return i < v.size() ? v[i] : dflt;
}

// Evened-out station rows never claim more bars than the members carry:
// the rows are what the span check takes as given bars.
void ftlLimita(TMatI& evened, const TMatI& posati)
{
    for (std::size_t m = 0; m < evened.size() && m < posati.size(); ++m)
        for (std::size_t j = 0; j < evened[m].size() && j < posati[m].size(); ++j)
            evened[m][j] = std::min(evened[m][j], posati[m][j]);
}

} // namespace

// Critical lengths start as a copy of the section heights. They grow by half only for type 3
// together with ductility class 1: a height of 0.5 gives 0.75 there and stays 0.5 in the other
// combinations. The caller passes type 3 under the Eurocode rules and 5 otherwise.
void CopiaLunghezzeFerri(uint8_t Duttilita, uint8_t Tipo, const TVettS& Origine, TVettS& Copia)
{
    Copia = Origine;
    if (Tipo == 3 && Duttilita == 1)
        for (float& v : Copia)
            v *= 1.5f;
}

// Turns the counts at the stations of a whole span into counts at the stations of its members. Row
// 0 of each input is the source. Each member station is located among the span stations by its
// abscissa and takes the larger count of the two that enclose it, so the change of station never
// loses a required bar. Output rows are nine wide, and stations after nDiv stay 0.
void DistribuisciValoriCampate(int32_t nCampate, int32_t nDiv, const TMatI& ValoriA, const TMatI& ValoriB,
                               const TVettS& Inclinazioni, const TVettS& Lunghezze, TMatI& CampateA,
                               TMatI& CampateB)
{
    const int32_t n = std::max(0, nCampate);
    // Rows hold stations 0 to 8, so more than eight divisions would write past their end, and
    // fewer than one would leave no interval to search.
    const int32_t div = std::clamp(nDiv, 1, 8);
    const std::vector<int32_t> vuota;
    const std::vector<int32_t>& A = ValoriA.empty() ? vuota : ValoriA[0];
    const std::vector<int32_t>& B = ValoriB.empty() ? vuota : ValoriB[0];
    CampateA.assign(n, std::vector<int32_t>(9, 0));
    CampateB.assign(n, std::vector<int32_t>(9, 0));
    // With a single member the two sets of stations coincide, so counts are copied one to one. The
    // interval search would instead raise a station to the count of its neighbour.
    if (n == 1) {
        for (int32_t j = 0; j <= div; ++j) {
            CampateA[0][j] = ftlVal(A, j);
            CampateB[0][j] = ftlVal(B, j);
        }
        return;
    }
    TVettS S;
    TMatS X;
    CalcolaAscisseSuddivisione(n, div, Lunghezze, Inclinazioni, S, X);
    const float tol = 0.001f;
    for (int32_t c = 0; c < n; ++c)
        for (int32_t j = 0; j <= div; ++j) {
            const float x = X[c][j];
            // The first interval that fits wins. A station lying exactly on S[2] is therefore
            // found with k = 1 and takes the larger of counts 1 and 2, not of 2 and 3. The
            // tolerance keeps rounding from leaving the first and last stations outside every
            // interval, where their count would remain 0.
            for (int32_t k = 0; k < div; ++k)
                if (S[k] - tol <= x && x <= S[k + 1] + tol) {
                    CampateA[c][j] = std::max(ftlVal(A, k), ftlVal(A, k + 1));
                    CampateB[c][j] = std::max(ftlVal(B, k), ftlVal(B, k + 1));
                    break;
                }
        }
}

// Counts the bottom bars that can be bent up towards the supports. The number is limited by what
// the top needs at both ends beyond midspan, and by what the bottom has at midspan beyond its
// ends. With 4 top bars at the ends and 2 at midspan, and 5 bottom bars at midspan and 3 at the
// ends, both limits give 2.
void NumeroFerriSagomati(const TMatI& Inferiori, const TMatI& Superiori, int32_t& Numero)
{
    Numero = 0;
    if (Inferiori.size() != 1 && Superiori.size() != 1)
        return;
    if (Inferiori.empty() || Superiori.empty())
        return;
    const auto& I = Inferiori[0];
    const auto& S = Superiori[0];
    const int32_t a = ftlVal(S, 0), b = ftlVal(S, 8);
    const int32_t g = ftlMax(I, 3, 5), c = ftlMax(I, 0, 2), d = ftlMax(I, 6, 8), l = ftlMax(S, 3, 5);
    // The top must need more bars at both ends than in the middle, otherwise nothing is bent. The
    // smaller end sets the number because one bent bar serves the two ends together.
    const int32_t m = (l < a && l < b) ? std::min(a, b) - l : 0;
    Numero = std::min(m, g);
    // A bottom count at either end that reaches the midspan count leaves no bar free to rise. Past
    // this test the subtraction is at least 1.
    if (c >= g || d >= g)
        Numero = 0;
    else
        Numero = std::min(Numero, g - std::max(c, d));
    Numero = std::max(0, Numero);
}

// Counts further bent bars out of the bottom surplus at midspan that Sagomati has not used. Bottom
// counts of 2 at the ends and 6 at midspan, a uniform top count of 3 and no earlier bent bars
// leave a surplus of 4, which the top limit then cuts to 6 - 3 = 3.
void NumeroFerriSagomatiAggiuntivi(int32_t Sagomati, const TMatI& Inferiori, const TMatI& Superiori,
                                   int32_t& Numero)
{
    Numero = 0;
    if (Inferiori.size() != 1 && Superiori.size() != 1)
        return;
    if (Inferiori.empty() || Superiori.empty())
        return;
    const auto& I = Inferiori[0];
    const auto& S = Superiori[0];
    const int32_t b = ftlMax(I, 0, 2), c = ftlMax(I, 6, 8), d = ftlMax(I, 3, 5);
    const int32_t f = ftlMax(I, 0, 8), e = ftlMax(S, 0, 8);
    Numero = d - std::max(b, c) - Sagomati;
    if (Numero < 1) {
        Numero = 0;
        return;
    }
    // The peak e already includes stations 0 and 8, so f - e is never larger than the other two
    // differences. It can be negative when the top carries more than the bottom, hence the final
    // floor at 0.
    Numero = std::min({Numero, f - ftlVal(S, 0), f - ftlVal(S, 8), f - e});
    Numero = std::max(0, Numero);
}

// Gives the bent bars their shape and takes them out of the groups they replace. The counts in
// FerriSagomati and FerriSagomatiAggiuntivi must be set beforehand, and the stub and straight bars
// must already have their final coordinates, because the bent shapes start from their points. A
// bar that cannot be built gets count 0 and no points, so count and geometry stay in step.
void CostruisciFerriSagomati(int32_t nCampate, int32_t Divisore, const TVettS& Altezze, float Copriferro,
                             const TVettS& Luci, TMatI& ConteggiA, TMatI& ConteggiB, TFerroCampata& F,
                             int32_t AsteUltimaCampata)
{
    const int32_t div = std::max(1, Divisore);
    // Builds six points: a level run of l, a drop of h at 45 degrees, the bottom run, a rise of h
    // and the last run. From (0,0) to (8,0) with l = 1 and h = 0.4 the inner points are (1,0),
    // (1.4,-0.4), (6.6,-0.4) and (7,0). The rise returns to the height of a, so the last run is
    // level when both ends share one y.
    auto piega = [](const TPuntoFerro& a, const TPuntoFerro& fine, float l, float h) {
        const TPuntoFerro p1{a.x + l, a.y};
        const TPuntoFerro p2{p1.x + h, p1.y - h};
        const TPuntoFerro p3{fine.x - l - h, p2.y};
        const TPuntoFerro p4{p3.x + h, p3.y + h};
        return TPunti{a, p1, p2, p3, p4, fine};
    };
    for (int32_t i = 0; i < nCampate; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (s >= F.FerriSagomati.nFerriCampata.size() || s >= F.FerriDirittiInferiori.nFerriCampata.size())
            continue;
        const float L = ftlAt(Luci, s, 0.0f);
        const float l = L / div;
        // h is the vertical distance between the top and bottom bar lines, which is also the
        // horizontal length of a 45 degree slope. For L = 8 and div = 8, l is 1 and the test below
        // accepts h up to 2, since 1 + 2 = 3 = 3L/8. A section height of 0 cannot pass the h > 0
        // test.
        const float h = ftlAt(Altezze, s, 0.0f) - 2.0f * Copriferro;
        // Station counts follow the bars only for the span they describe,
        // and only where one member spans the stations.
        const bool contiUltima = i == nCampate - 1;
        const bool unaAsta = AsteUltimaCampata <= 1;
        auto togliInf = [&](int32_t g) {
            if (!contiUltima || ConteggiA.empty())
                return;
            if (unaAsta) {
                // The middle stations 3 to 5 keep their count because the bent bar still runs
                // along the bottom there. It has left the bottom only towards the two ends.
                for (int j : {0, 1, 2, 6, 7, 8})
                    if (static_cast<std::size_t>(j) < ConteggiA[0].size())
                        ConteggiA[0][j] = std::max(0, ConteggiA[0][j] - g);
            } else {
                for (auto& r : ConteggiA)
                    for (auto& v : r)
                        v = std::max(0, v - g);
            }
        };
        // Adds bars at the first or last station alone, and is called where a bent bar brings top
        // steel to an end without replacing a stub.
        auto aggiungiSup = [&](int32_t g, bool inizio) {
            if (!contiUltima || ConteggiB.empty() || !unaAsta || ConteggiB[0].empty())
                return;
            (inizio ? ConteggiB[0].front() : ConteggiB[0].back()) += g;
        };
        // A bent bar needs a bottom run between its two slopes that reaches
        // the middle zone of the span; a deeper or shorter span gets none.
        const bool stanno = h > 0 && l + h <= 3.0f * L / 8.0f;
        int32_t g = F.FerriSagomati.nFerriCampata[s];
        if (g > 0 && stanno) {
            // Finds the top stub that the bent bar replaces at one end. The first of the three
            // groups that still has bars gives the point and loses g bars. With no stub there, the
            // point comes from the straight top bars and the result is false, which tells the
            // caller that nothing was replaced.
            auto estremo = [&](std::initializer_list<TFerriDiritti*> gruppi, bool inizio, TPuntoFerro& p) {
                for (TFerriDiritti* gr : gruppi) {
                    if (s >= gr->nFerriCampata.size() || gr->nFerriCampata[s] < 1 || gr->Coordinate[s].empty())
                        continue;
                    // The point is read before the count goes down, because a group that runs out
                    // of bars has its coordinates cleared just below.
                    p = gr->Coordinate[s].front();
                    gr->nFerriCampata[s] = std::max(0, gr->nFerriCampata[s] - g);
                    if (gr->nFerriCampata[s] <= 0)
                        gr->Coordinate[s].clear();
                    return true;
                }
                const TPunti& dir = F.FerriDirittiSuperiori.Coordinate[s];
                if (!dir.empty())
                    p = inizio ? dir.front() : dir.back();
                return false;
            };
            TPuntoFerro a, b;
            // Both searches always run, since each also takes bars away at its own end. Joining
            // them in one short-circuit condition would skip the second reduction.
            const bool sx = estremo({&F.FerriMonconiSupSx1, &F.FerriMonconiSupSx2, &F.FerriMonconiSupSx3}, true, a);
            const bool dx = estremo({&F.FerriMonconiSupDx1, &F.FerriMonconiSupDx2, &F.FerriMonconiSupDx3}, false, b);
            // Without a stub at either end there is nothing for a bent bar to replace. No group
            // has been reduced at this point, so dropping the bent bars needs no restoring.
            if (!sx && !dx) {
                F.FerriSagomati.nFerriCampata[s] = 0;
                F.FerriSagomati.Coordinate[s].clear();
            } else {
                F.FerriSagomati.Coordinate[s] = piega(a, b, l, h);
                int32_t& nInf = F.FerriDirittiInferiori.nFerriCampata[s];
                if (nInf >= g) {
                    // The bent bars are former straight bottom bars, so the same steel must not be
                    // counted twice. Once none are left the line is cleared, and this also keeps
                    // the additional bars below from starting on it.
                    nInf -= g;
                    if (nInf < 1)
                        F.FerriDirittiInferiori.Coordinate[s].clear();
                }
                togliInf(g);
                // Where a stub was replaced the top count stays as it was. At the other end the
                // bent bar is new top steel, so that station gains g.
                if (sx && !dx)
                    aggiungiSup(g, false);
                else if (dx && !sx)
                    aggiungiSup(g, true);
            }
        } else if (g > 0) {
            F.FerriSagomati.nFerriCampata[s] = 0;
            F.FerriSagomati.Coordinate[s].clear();
        }
        // Further bent bars taken from the bottom bars alone: kept in their
        // own group so that they do not take the place of the bars above.
        if (s < F.FerriSagomatiAggiuntivi.nFerriCampata.size()) {
            const int32_t m = F.FerriSagomatiAggiuntivi.nFerriCampata[s];
            // Taken as a copy after the first group has had its share, so it shows what is really
            // left. Clearing the straight bars further down does not affect it.
            const TPunti inf = F.FerriDirittiInferiori.Coordinate[s];
            if (m >= 1 && stanno && inf.size() >= 2 && F.FerriDirittiInferiori.nFerriCampata[s] >= m) {
                // The bottom bar's own ends are lifted by h, so that after the drop in the bent
                // shape the middle run falls back on the line of the bottom bars.
                const TPuntoFerro a{inf.front().x, inf.front().y + h}, b{inf.back().x, inf.back().y + h};
                F.FerriSagomatiAggiuntivi.Coordinate[s] = piega(a, b, l, h);
                int32_t& nInf = F.FerriDirittiInferiori.nFerriCampata[s];
                nInf -= m;
                if (nInf < 1)
                    F.FerriDirittiInferiori.Coordinate[s].clear();
                togliInf(m);
                // These bars replace no stub, so they count as new top steel at both ends of the
                // span.
                aggiungiSup(m, true);
                aggiungiSup(m, false);
            } else if (m >= 1) {
                F.FerriSagomatiAggiuntivi.nFerriCampata[s] = 0;
                F.FerriSagomatiAggiuntivi.Coordinate[s].clear();
            }
        }
    }
}

// Joins straight bars that follow one another by appending bar L to the end of bar K. An absorbed
// bar keeps its place in the list with count 0 and no points, so indices stay valid during the
// loops and the caller compacts afterwards. The sweep over the pairs is repeated once per segment,
// so that chains can go on growing, and each repetition reads the material values of its own
// segment.
void UnisciFerriDirittiSegmenti(int32_t nSegmenti, int32_t MultiploDiametro, uint8_t AncoraggioDaMateriali,
                                float LunghezzaMassima, uint8_t Uncino, uint8_t ModoAncoraggio, const TVettS& fyk,
                                const TVettS& fck, const TVettS& fctk, const TVettS& GammaC, const TVettS& GammaS,
                                const TVettS& LunghezzaBase, TFerriOtt& Ferri)
{
    const std::size_t n = Ferri.nFerriPos.size();
    auto passata = [&](uint8_t tipo, int32_t da, bool sopra) {
        for (int32_t sp = da; sp < nSegmenti; ++sp) {
            const std::size_t s = static_cast<std::size_t>(sp);
            for (std::size_t K = 0; K < n; ++K)
                for (std::size_t L = 0; L < n; ++L) {
                    if (K == L || Ferri.TipoFerro[K] != tipo || Ferri.TipoFerro[L] != tipo)
                        continue;
                    // Bars join only as whole groups of equal count and diameter. Three bars
                    // meeting two are left apart even if their ends touch. A count of 0 also shuts
                    // out bars absorbed earlier.
                    if (Ferri.nFerriPos[K] <= 0 || Ferri.nFerriPos[K] != Ferri.nFerriPos[L] ||
                        Ferri.fi[K] != Ferri.fi[L])
                        continue;
                    TPunti& pk = Ferri.Coordinate[K];
                    TPunti& pl = Ferri.Coordinate[L];
                    if (pk.size() < 2 || pl.size() < 2)
                        continue;
                    // d is the change of slope from K to L. Top bars may follow a bend where the
                    // slope falls and bottom bars one where it rises: from 0.2 to -0.1, d is -0.3,
                    // so the top bars join and the bottom bars do not. In the refused case a
                    // tension bar would pull towards the nearby face and push off its cover.
                    const double d = ftlPendenza(pl[0], pl[1]) - ftlPendenza(pk[pk.size() - 2], pk.back());
                    const bool piatto = ftlVicinoGradi(d, 0) || ftlVicinoGradi(d, 180) || ftlVicinoGradi(d, -180) ||
                                        ftlVicinoGradi(d, 360);
                    if (!(piatto || (sopra ? d < 0 : d > 0)))
                        continue;
                    // Only x is compared, because at a kink the two ends can differ in height even
                    // though they lie on the same vertical.
                    if (std::fabs(pl[0].x - pk.back().x) > 0.1f)
                        continue;
                    float rid = 0;
                    const float la = CalcolaLunghezzaAncoraggio(
                        AncoraggioDaMateriali, Uncino, 0, ModoAncoraggio, 0, MultiploDiametro, ftlAt(fyk, s, 0.0f),
                        ftlAt(fck, s, 0.0f), ftlAt(fctk, s, 0.0f), ftlAt(GammaC, s, 1.5f), ftlAt(GammaS, s, 1.15f),
                        Ferri.fi[K], 0, ftlAt(LunghezzaBase, s, 0.0f), rid,
                        AncoraggioTipoFerro(tipo, 0, 0, Ferri.fi[K]));
                    // An anchorage length at each end is set aside, since anchorages are added
                    // after the joining. With a maximum of 12 and la = 0.5, bars of 6 and 4.5 need
                    // 11.5 and join, while 6 and 5 need exactly 12 and do not.
                    if (!(LunghezzaMassima > 2 * la + ftlLunghezza(pk) + ftlLunghezza(pl)))
                        continue;
                    // At a bend the corner is the crossing of the two bar
                    // lines (the two ends lie on one vertical, each at the
                    // cover of its own face).
                    if (!piatto) {
                        const TPuntoFerro& a1 = pk[pk.size() - 2];
                        const TPuntoFerro a2 = pk.back();
                        float X = a2.x, Y = a2.y;
                        int codice = 0;
                        // X and Y start at the end of K, and the corner is moved only when the
                        // returned code is neither 4 nor 5. Otherwise K keeps its own end point.
                        vantor::Matematica::IntersSeg(a1.x, a1.y, a2.x, a2.y, pl[0].x, pl[0].y, pl[1].x, pl[1].y, X,
                                                      Y, codice, 4, 6);
                        if (codice != 4 && codice != 5)
                            pk.back() = {X, Y};
                    }
                    // The first point of L is left out because the last point of K already stands
                    // for it. Copying it as well would put two points at the joint.
                    pk.insert(pk.end(), pl.begin() + 1, pl.end());
                    Ferri.nFerriPos[L] = 0;
                    pl.clear();
                }
        }
    };
    passata(checkdata::TF_DirittoSup, 0, true);
    // The bottom pass starts from index 1, so it makes one sweep fewer than the top pass and makes
    // none for a single segment.
    passata(checkdata::TF_DirittoInf, 1, false);
}

// The pieces counted by nCampate may be members as well as spans: an inclined span passes its
// member count here, with material vectors of the same length.
void FondiFerriDirittiConsecutivi(int32_t nCampate, int32_t MultiploDiametro, uint8_t AncoraggioDaMateriali,
                                  float LunghezzaMassima, uint8_t Uncino, uint8_t ModoAncoraggio, const TVettS& fyk,
                                  const TVettS& fck, const TVettS& fctk, const TVettS& GammaC, const TVettS& GammaS,
                                  const TVettS& LunghezzaBase, TFerriOtt& Ferri)
{
    UnisciFerriDirittiSegmenti(nCampate, MultiploDiametro, AncoraggioDaMateriali, LunghezzaMassima, Uncino,
                               ModoAncoraggio, fyk, fck, fctk, GammaC, GammaS, LunghezzaBase, Ferri);
}

void CalcolaAscisseStazioni(int32_t nSegmenti, int32_t nDiv, const TVettS& Lunghezze, const TVettS& Inclinazioni,
                            TVettS& AscisseCampata, TMatS& AscisseSegmenti)
{
    CalcolaAscisseSuddivisione(nSegmenti, nDiv, Lunghezze, Inclinazioni, AscisseCampata, AscisseSegmenti);
}

// The top rows travel as set A and the bottom rows as set B, both in and out. Swapping one pair
// alone would exchange top and bottom counts.
void RipartisciStazioniSegmenti(int32_t nSegmenti, int32_t nDiv, const TMatI& Sup, const TMatI& Inf,
                                const TVettS& Inclinazioni, const TVettS& Lunghezze, TMatI& SupSegmenti,
                                TMatI& InfSegmenti)
{
    DistribuisciValoriCampate(nSegmenti, nDiv, Sup, Inf, Inclinazioni, Lunghezze, SupSegmenti, InfSegmenti);
}

namespace {

// Working groups of one inclined span, indexed by member and not by span. S and B are the straight
// top and bottom bars. SS and SD are the top stubs at the left and right, BS and BD the bottom
// ones.
struct TStratoInclinato {
    TFerriDiritti S, B, SS, SD, BS, BD;
};

} // namespace

// Lays the bars of one span that has inclined members. Its groups in FerroCampata are left empty,
// and the finished bars go to FerriInclinati, already in line coordinates. NumInf and NumSup are
// overwritten, so when spans are processed in turn they describe the last one. The number of
// members is taken from the size of lung, which must not exceed those of incl and of the requested
// rows.
void GeneraFerriCampataInclinata(const TDatiFerriTravata& d, int32_t i, char16_t forma, int32_t rot,
                                 const std::vector<float>& dim, const TVettS& incl, const TVettS& lung, float wi,
                                 float wf, int32_t q, float lcr, TPuntoFerro OrigineCampata,
                                 TFerroCampata& FerroCampata, float& LungCampata, TMatI& NumInf, TMatI& NumSup,
                                 TFerriOtt& FerriInclinati)
{
    const TPuntoFerro origine = OrigineCampata;
    const std::size_t s = static_cast<std::size_t>(i);
    const int32_t M = static_cast<int32_t>(lung.size());
    const float fyk = ftlAt(d.FykCampate, s, 0.0f), fck = ftlAt(d.FckCampate, s, 0.0f);
    const float fctk = ftlAt(d.FctkCampate, s, 0.0f), gc = ftlAt(d.GammaCCampate, s, 1.5f);
    const float gs = ftlAt(d.GammaSCampate, s, 1.15f), fi = ftlAt(d.DiamFerriCampate, s, 0.0f);
    // The section's height and cover to the bar axis: the bond of its top bars.
    float hSez = 0, cSez = 0;
    AltezzaCopriferroSezione(forma, rot, dim, hSez, cSez);
    // 1. Lines of the span in line coordinates.
    TLineeTravata linee;
    CalcolaLineeTravata(forma, M, rot, incl, lung, dim, linee);
    // The span lines are shifted before a bar is laid on them, so everything derived later is in
    // line coordinates. The final move in GeneraFerriTravata therefore leaves FerriInclinati
    // alone.
    for (TPunti* l : {&linee.Asse, &linee.FacciaOpposta, &linee.LineaFerri1, &linee.LineaFerri2,
                      &linee.VerticaleIniziale, &linee.VerticaleFinale, &linee.TrattiFerri1, &linee.TrattiFerri2})
        for (TPuntoFerro& p : *l) {
            p.x += origine.x;
            p.y += origine.y;
        }
    // 2.-3. Member by member.
    NumInf.assign(M, std::vector<int32_t>(9, 0));
    NumSup.assign(M, std::vector<int32_t>(9, 0));
    TStratoInclinato g;
    for (int32_t m = 0; m < M; ++m) {
        LungCampata = lung[m];
        const std::vector<int32_t> vuota;
        const auto& ri = s < d.NumFerriInfSezioni.size() && static_cast<std::size_t>(m) < d.NumFerriInfSezioni[s].size()
                             ? d.NumFerriInfSezioni[s][m]
                             : vuota;
        const auto& rs = s < d.NumFerriSupSezioni.size() && static_cast<std::size_t>(m) < d.NumFerriSupSezioni[s].size()
                             ? d.NumFerriSupSezioni[s][m]
                             : vuota;
        TDatiDisponiFerri dd;
        // Each member is laid as if it were a beam of one span, while Indice sends its result to
        // position m of the shared groups.
        dd.nCampate = 1;
        dd.Indice = m;
        dd.MultiploDiametro = d.NumDiamAncoraggio;
        dd.AppoggioIniziale = wi;
        dd.AppoggioFinale = wf;
        dd.AncoraggioDaMateriali = d.AncoraggioDaMateriali;
        dd.Uncino = d.Uncino;
        dd.Reggistaffe = d.FerriReggistaffe;
        dd.ModoAncoraggio = d.RegoleEurocodice ? 1 : 0;
        dd.nDiv = q;
        dd.LunghezzaCampata = lung[m];
        dd.Diametro = fi;
        dd.fyk = fyk, dd.fck = fck, dd.fctk = fctk, dd.GammaC = gc, dd.GammaS = gs, dd.Norma = d.Norma;
        const auto& t1 = linee.TrattiFerri1;
        const auto& t2 = linee.TrattiFerri2;
        // The bar stretches come in pairs, start at 2m and end at 2m + 1, so member 1 uses points
        // 2 and 3.
        dd.x1s = t1[2 * m].x, dd.y1s = t1[2 * m].y, dd.x2s = t1[2 * m + 1].x, dd.y2s = t1[2 * m + 1].y;
        dd.x1i = t2[2 * m].x, dd.y1i = t2[2 * m].y, dd.x2i = t2[2 * m + 1].x, dd.y2i = t2[2 * m + 1].y;
        dd.Inclinazione = incl[m];
        dd.LunghezzaBase = lcr;
        dd.Altezza = hSez;
        dd.Copriferro = cSez;
        dd.RichiestiInf = {ri};
        dd.RichiestiSup = {rs};
        for (int32_t j = 0; j < 9; ++j) {
            NumInf[m][j] = ftlVal(ri, j);
            NumSup[m][j] = ftlVal(rs, j);
        }
        DisponiFerriDirittiMonconi(dd, g.S, g.B, g.SS, g.SD, g.BS, g.BD);
        // Stubs at a kink become straight bars of the member.
        if (m > 0) {
            // The first member keeps its left stubs and the last member its right ones, because
            // those ends rest on supports. An inner member with S = 2, SS = 1 and SD = 3 ends with
            // 6 straight bars. The stub counts are then zeroed, or the station counts would
            // include them twice.
            g.S.nFerriCampata[m] += g.SS.nFerriCampata[m];
            g.B.nFerriCampata[m] += g.BS.nFerriCampata[m];
            g.SS.nFerriCampata[m] = g.BS.nFerriCampata[m] = 0;
        }
        if (m < M - 1) {
            g.S.nFerriCampata[m] += g.SD.nFerriCampata[m];
            g.B.nFerriCampata[m] += g.BD.nFerriCampata[m];
            g.SD.nFerriCampata[m] = g.BD.nFerriCampata[m] = 0;
        }
    }
    // The span's entries must exist and be empty, since the later steps of the line go through
    // these groups for every span. With no counts or points here, they neither merge nor move
    // anything for an inclined span.
    for (TFerriDiritti* gr : FerroCampata.Gruppi()) {
        gr->Dimensiona(i);
        gr->nFerriCampata[s] = 0;
        gr->Coordinate[s].clear();
        gr->fi[s] = M >= 2 ? static_cast<uint8_t>(std::clamp<long>(std::lround(fi), 0, 255)) : 0;
    }
    // 4. Inner members carry the largest straight counts of the inner ones.
    if (M > 2) {
        // Equal counts matter because the joining step links only bars of the same count. Without
        // them an inner member with 3 bars would stay cut off from a neighbour with 4.
        int32_t tmax = 0, bmax = 0;
        for (int32_t m = 1; m < M - 1; ++m) {
            tmax = std::max(tmax, g.S.nFerriCampata[m]);
            bmax = std::max(bmax, g.B.nFerriCampata[m]);
        }
        for (int32_t m = 1; m < M - 1; ++m) {
            g.S.nFerriCampata[m] = tmax;
            g.B.nFerriCampata[m] = bmax;
        }
        // Raises the straight bars of an end member to the inner count and takes the same number
        // from its stubs. With n = 2, stub = 3 and mx = 4 the result is 4 and 1, so the total at
        // the support stays 5. With only 1 stub it becomes 4 and 0, and the total rises from 3 to
        // 4.
        auto alza = [](int32_t& n, int32_t& stub, int32_t mx) {
            if (n < mx) {
                const int32_t dd = mx - n;
                n += dd;
                stub = std::max(0, stub - dd);
            }
        };
        alza(g.S.nFerriCampata[0], g.SS.nFerriCampata[0], tmax);
        alza(g.B.nFerriCampata[0], g.BS.nFerriCampata[0], bmax);
        alza(g.S.nFerriCampata[M - 1], g.SD.nFerriCampata[M - 1], tmax);
        alza(g.B.nFerriCampata[M - 1], g.BD.nFerriCampata[M - 1], bmax);
    }
    // 5.-6. Station counts.
    for (int32_t m = 0; m < M; ++m) {
        const int32_t S = g.S.nFerriCampata[m], B = g.B.nFerriCampata[m];
        // Stubs count at the two outermost stations of their end, and the straight bars at all
        // nine. S = 2, SS = 1 and SD = 3 give 3, 3, 2, 2, 2, 2, 2, 5, 5.
        NumSup[m] = {S + g.SS.nFerriCampata[m], S + g.SS.nFerriCampata[m], S, S, S, S, S,
                     S + g.SD.nFerriCampata[m], S + g.SD.nFerriCampata[m]};
        NumInf[m] = {B + g.BS.nFerriCampata[m], B + g.BS.nFerriCampata[m], B, B, B, B, B,
                     B + g.BD.nFerriCampata[m], B + g.BD.nFerriCampata[m]};
    }
    if (M >= 2) {
        for (TMatI* mat : {&NumInf, &NumSup}) {
            // Keeps the counts as laid before they are evened out. The closing cap uses it to undo
            // any increase: a station laid with 3 and evened to 4 goes back to 3.
            const TMatI posati = *mat;
            int32_t F = 0;
            for (const auto& r : *mat)
                F = std::max(F, ftlMax(r, 2, 6));
            for (int32_t j = 2; j <= q && q > 1; ++j)
                (*mat)[0][j] = F;
            for (int32_t m = 1; m < M - 1; ++m)
                for (int32_t j = 0; j <= q; ++j)
                    (*mat)[m][j] = F;
            for (int32_t j = 0; j <= q - 2 && q >= 2; ++j)
                (*mat)[M - 1][j] = F;
            for (int j : {0, 1})
                (*mat)[0][j] = std::max((*mat)[0][j], (*mat)[0][2]);
            for (int j : {7, 8})
                (*mat)[M - 1][j] = std::max((*mat)[M - 1][j], (*mat)[M - 1][6]);
            ftlLimita(*mat, posati);
        }
    }
    // 8. Into the working list.
    TFerriOtt lavoro;
    TrasferisciFerriDiritti(M, checkdata::TF_DirittoSup, g.S, lavoro);
    TrasferisciFerriDiritti(M, checkdata::TF_DirittoInf, g.B, lavoro);
    TrasferisciFerriDiritti(M, checkdata::TF_MonconeSupSx, g.SS, lavoro);
    TrasferisciFerriDiritti(M, checkdata::TF_MonconeSupDx, g.SD, lavoro);
    TrasferisciFerriDiritti(M, checkdata::TF_MonconeInfSx, g.BS, lavoro);
    TrasferisciFerriDiritti(M, checkdata::TF_MonconeInfDx, g.BD, lavoro);
    // 9. Consecutive straight bars joined over the kinks.
    TVettS vfyk, vfck, vfctk, vgc, vgs, vlcr;
    // The joining and anchorage steps expect one value per segment, so the span's single values
    // are spread over its M members.
    RiempiVettoriCampata(M, fyk, fck, fctk, gc, gs, lcr, vfyk, vfck, vfctk, vgc, vgs, vlcr);
    FondiFerriDirittiConsecutivi(M, d.NumDiamAncoraggio, d.AncoraggioDaMateriali, d.LunghezzaMassima, d.Uncino,
                                 d.RegoleEurocodice ? 1 : 0, vfyk, vfck, vfctk, vgc, vgs, vlcr, lavoro);
    CompattaFerriOtt(lavoro);
    float rid = 0;
    // One anchorage length, that of a straight top bar, serves for joining the stubs. cSez reaches
    // to the bar axis, so half a diameter is taken off to get the cover over the bar.
    const float la =
        CalcolaLunghezzaAncoraggio(d.AncoraggioDaMateriali, d.Uncino, 0, d.RegoleEurocodice ? 1 : 0, 0,
                                   d.NumDiamAncoraggio, fyk, fck, fctk, gc, gs, fi, 0, lcr, rid,
                                   AncoraggioTipoFerro(checkdata::TF_DirittoSup, hSez, cSez - fi / 2, fi), d.Norma);
    // 10. Stubs meeting at a kink joined where the face lets them follow it.
    UnisciMonconiGinocchiaInclinata(M, d.LunghezzaMassima, la, linee.Asse, lavoro);
    // 11. Anchorages of the bars that stop at a kink: carried across it by
    // an anchorage length, straight on into the section on the inner side
    // of the bend (a tension bar following a re-entrant face would push
    // its cover off), along the face on the outer side.
    TFerriOtt prima;
    // The snapshot has to fall between the joining and the anchorage calculation. Compared with
    // the final list, it lets the next loop record how far each bar was lengthened.
    CopiaFerriOtt(lavoro, prima);
    RiempiVettoriCampata(M, fyk, fck, fctk, gc, gs, lcr, vfyk, vfck, vfctk, vgc, vgs, vlcr);
    CalcolaAncoraggiFerriTravata(M, d.NumDiamAncoraggio, d.AncoraggioDaMateriali, d.Uncino, d.RegoleEurocodice ? 1 : 0,
                                 vfyk, vfck, vfctk, vgc, vgs, vlcr, linee.LineaFerri1, linee.LineaFerri2, linee.Asse,
                                 lavoro);
    for (std::size_t e = 0; e < lavoro.Conta(); ++e)
        RegistraAncoraggiAllungamento(0, static_cast<int32_t>(e), prima, lavoro);
    // 12. Appended to the line's inclined bars.
    for (std::size_t e = 0; e < lavoro.nFerriPos.size(); ++e) {
        FerriInclinati.Aggiungi(lavoro.nFerriPos[e], lavoro.fi[e], lavoro.Coordinate[e], lavoro.TipoFerro[e]);
        // Aggiungi has just appended the bar, so back() on each parallel list is the entry of that
        // same bar. These assignments must stay directly after it.
        FerriInclinati.Reggistaffe.back() = e < lavoro.Reggistaffe.size() && lavoro.Reggistaffe[e];
        FerriInclinati.AncoraggioIniziale.back() = lavoro.AncoraggioIniziale[e];
        FerriInclinati.AncoraggioFinale.back() = lavoro.AncoraggioFinale[e];
        FerriInclinati.AncoraggioAggiuntoIniziale.back() = lavoro.AncoraggioAggiuntoIniziale[e];
        FerriInclinati.AncoraggioAggiuntoFinale.back() = lavoro.AncoraggioAggiuntoFinale[e];
    }
}

// Lays the bars of all the spans and returns false with a message in Errore if the input does not
// hold together. In that case the bar outputs are left as they were. Foundation sections in d are
// rewritten in place, so a caller that still needs their original shape has to keep a copy. The
// two station matrices are refilled by every span and come out describing the last one.
bool GeneraFerriTravata(TDatiFerriTravata& d, TFerroCampata& FerroCampata, TDatiFusioneFerri& D,
                        TFerriOtt& FerriInclinati, TMatI& NumFerriInfAste, TMatI& NumFerriSupAste,
                        std::string& Errore)
{
    Errore.clear();
    const int32_t n = d.NumCampate;
    const std::size_t nu = static_cast<std::size_t>(std::max(0, n));
    // Inconsistent input is refused before anything is written.
    auto corto = [nu](std::size_t v) { return v < nu; };
    if (n < 1)
        Errore = "Travata senza campate: armature non generate.";
    else if (corto(d.NumAsteCampate.size()) || corto(d.AngoliSezione.size()) || d.LargAppoggi.size() < nu + 1 ||
             corto(d.FykCampate.size()) || corto(d.FckCampate.size()) || corto(d.FctkCampate.size()) ||
             corto(d.GammaCCampate.size()) || corto(d.GammaSCampate.size()) || corto(d.DiamFerriCampate.size()) ||
             corto(d.Sezioni.Dimensioni.size()) || corto(d.Sezioni.Forme.size()) || corto(d.InclAste.size()) ||
             corto(d.LungAste.size()) || corto(d.NumFerriInfSezioni.size()) || corto(d.NumFerriSupSezioni.size()))
        Errore = "Dati della travata incompleti: armature non generate.";
    else
        for (std::size_t i = 0; i < nu && Errore.empty(); ++i) {
            // A negative member count is raised to 0 before the conversion, so M < 1 refuses it
            // instead of seeing a huge unsigned number. The later steps read the first and last
            // member without testing, and rely on this check.
            const std::size_t M = static_cast<std::size_t>(std::max(0, d.NumAsteCampate[i]));
            if (M < 1 || d.InclAste[i].size() < M || d.LungAste[i].size() < M || d.NumFerriInfSezioni[i].size() < M ||
                d.NumFerriSupSezioni[i].size() < M || M > 255)
                Errore = "Aste della campata " + std::to_string(i + 1) + " incomplete: armature non generate.";
            else if (ftlAt(d.DiamFerriCampate, i, 0.0f) < 0 || ftlAt(d.DiamFerriCampate, i, 0.0f) > 255)
                Errore = "Diametro delle barre della campata " + std::to_string(i + 1) + " non valido.";
            else {
                // Requested counts outside 0 to 255 are refused for every member in use. Rows of
                // any length pass, since a missing station is read as 0.
                for (std::size_t m = 0; m < M; ++m)
                    for (const auto& r : {d.NumFerriInfSezioni[i][m], d.NumFerriSupSezioni[i][m]})
                        for (int32_t v : r)
                            if (v < 0 || v > 255)
                                Errore = "Numero di barre richiesto fuori campo nella campata " +
                                         std::to_string(i + 1) + ".";
            }
        }
    if (!Errore.empty())
        return false;

    // 1. Preparation.
    TMatS incl = d.InclAste;
    NormalizzaAngoli(incl);
    TVettS larg = d.LargAppoggi;
    // Indices before the first span and after the last give false, so each support can ask about
    // the spans on both its sides without a special case at the ends of the line.
    auto parete = [&](int32_t i) { return i >= 0 && i < n && ftlAt(d.CampateParete, i, 0) == 1; };
    // A zero support width beside a wall span becomes 1. The change is made on a local copy, so
    // the caller's widths are kept.
    for (int32_t k = 0; k <= n; ++k)
        if (larg[k] == 0.0f && (parete(k - 1) || parete(k)))
            larg[k] = 1.0f;
    FerroCampata = TFerroCampata{};
    D = TDatiFusioneFerri{};
    // Span data have nu entries and support data nu + 1, because a line of three spans has four
    // supports.
    D.LungCampata.assign(nu, 0);
    D.InclInizCamp.assign(nu, 0);
    D.InclFinCamp.assign(nu, 0);
    D.EstradossoTrave.assign(nu + 1, 0);
    D.CoordAssePil.assign(nu + 1, 0);
    D.AltezzaSez.assign(nu, 0);
    D.Ala.assign(nu, 0);
    D.DimInt.assign(nu, {});
    D.InclCampate.assign(nu, false);
    D.TipoFondazione.assign(nu, false);
    // Stored before the sections are rewritten, so it keeps the angles as given, without the half
    // turn that foundations may receive below.
    D.AngoloRotSezVettInt = d.AngoliSezione;
    FerriInclinati = TFerriOtt{};

    // 2. Sections.
    float copriferro = 0;
    for (std::size_t i = 0; i < nu; ++i) {
        auto& Dm = d.Sezioni.Dimensioni[i];
        char16_t& forma = d.Sezioni.Forme[i];
        // Reads through the reference to the span's dimensions, so after a foundation has been
        // rewritten the same helper returns the new values. Missing dimensions read as 0.
        auto V = [&](std::size_t k) { return k < Dm.size() ? Dm[k] : 0.0f; };
        if (FormaSezione(forma) == TFormaSezione::Fondazione) {
            D.TipoFondazione[i] = true;
            D.DimInt[i] = Dm;
            if (std::fabs(V(1)) > 0.1f || std::fabs(V(2)) > 0.1f) {
                forma = u'T';
                d.AngoliSezione[i] += 180;
            } else {
                forma = u'R';
                // Height and cover must be read before the resize, which cuts off entries 3 to 5.
                // Dimensions 1.0, 0, 0, 0.3, 0.5, 0.04 become 1.0, 0.8, 0.04, the order the
                // rectangular case reads.
                const float h = V(3) + V(4), c = V(5);
                Dm.resize(3, 0.0f);
                Dm[1] = h;
                Dm[2] = c;
            }
        }
        // Read after the possible half turn, so the height is worked out for the position the
        // section finally has.
        const int32_t r = d.AngoliSezione[i];
        auto vale = [r](float v) { return std::fabs(static_cast<float>(r) - v) <= 0.001f; };
        const bool dritta = vale(0) || vale(180) || vale(360);
        const bool ruotata = vale(90) || vale(270);
        float h = 0;
        switch (FormaSezione(forma)) {
        case TFormaSezione::Rettangolare:
            h = dritta ? V(1) : ruotata ? V(0) : 0;
            copriferro = V(2);
            break;
        case TFormaSezione::aT:
            if (dritta) {
                h = V(3) + V(4);
                D.Ala[i] = V(3);
            } else
                h = V(0) + V(1) + V(2);
            copriferro = V(5);
            break;
        case TFormaSezione::DoppioT:
            h = dritta ? V(5) + V(6) + V(7) : std::max(V(0) + V(1) + V(2), V(0) + V(3) + V(4));
            copriferro = V(8);
            break;
        case TFormaSezione::aCroce:
            h = dritta ? V(3) + V(4) + V(5) : V(0) + V(1) + V(2);
            copriferro = V(6);
            break;
        case TFormaSezione::Circolare:
            // h stays 0 for a round section. The critical length is then 0 too, and with a cover
            // of zero or more no bent bar passes the height test.
            copriferro = V(1);
            break;
        default:
            break;
        }
        D.AltezzaSez[i] = h;
        const std::size_t M = static_cast<std::size_t>(d.NumAsteCampate[i]);
        D.InclInizCamp[i] = incl[i][0];
        D.InclFinCamp[i] = incl[i][M - 1];
    }
    // 3. Support coordinates.
    std::vector<TPuntoFerro> origini(nu + 1);
    for (std::size_t i = 0; i < nu; ++i) {
        double dx = 0, dy = 0;
        const std::size_t M = static_cast<std::size_t>(d.NumAsteCampate[i]);
        for (std::size_t m = 0; m < M; ++m) {
            // The absolute cosine makes every member advance along the line, whichever way its
            // angle is given, while the sine keeps its sign to tell rising from falling. A member
            // of length 5 with cosine 0.8 and sine 0.6 moves the next support by 4 and 3.
            dx += std::fabs(std::cos(double(incl[i][m]))) * d.LungAste[i][m];
            dy += std::sin(double(incl[i][m])) * d.LungAste[i][m];
        }
        D.CoordAssePil[i + 1] = static_cast<float>(D.CoordAssePil[i] + dx);
        D.EstradossoTrave[i + 1] = static_cast<float>(D.EstradossoTrave[i] + dy);
        origini[i + 1] = {D.CoordAssePil[i + 1], D.EstradossoTrave[i + 1]};
    }
    // 4. Critical lengths.
    TVettS lcr;
    CopiaLunghezzeFerri(static_cast<uint8_t>(d.ClasseDuttilita), d.RegoleEurocodice ? 3 : 5, D.AltezzaSez, lcr);

    // 5.-10. Span by span.
    int32_t qUltima = 8;
    for (std::size_t i = 0; i < nu; ++i) {
        const int32_t M = d.NumAsteCampate[i];
        // A span without its own last station gets 8, and the limits keep q usable both as a
        // divisor and as an index into rows of nine.
        const int32_t q = std::clamp(ftlAt(d.UltimaSezioneAste.size() > i ? d.UltimaSezioneAste[i] : std::vector<int32_t>{},
                                           0, 8),
                                     1, 8);
        qUltima = q;
        bool inclinata = false;
        for (int32_t m = 0; m < M; ++m) {
            // Angles of 0, 180 and 360 degrees count as level. A single member outside them sends
            // the whole span down the inclined path.
            const double g = incl[i][m] * 180.0 / ftlPi;
            if (std::fabs(g) > 0.001 && std::fabs(g - 180) > 0.001 && std::fabs(g - 360) > 0.001)
                inclinata = true;
        }
        D.InclDiv = inclinata;
        const float wi = larg[i], wf = larg[i + 1];
        if (inclinata) {
            D.InclCampate[i] = true;
            // Lengths are cut to the first M because the callee takes the number of members from
            // the vector's size, and the input row may be longer.
            GeneraFerriCampataInclinata(d, static_cast<int32_t>(i), d.Sezioni.Forme[i], d.AngoliSezione[i],
                                d.Sezioni.Dimensioni[i], incl[i], TVettS(d.LungAste[i].begin(), d.LungAste[i].begin() + M),
                                wi, wf, q, lcr[i], origini[i], FerroCampata, D.LungCampata[i], NumFerriInfAste,
                                NumFerriSupAste, FerriInclinati);
            continue;
        }
        float L = 0;
        for (int32_t m = 0; m < M; ++m)
            L += d.LungAste[i][m];
        D.LungCampata[i] = L;
        TDatiFerriCampata c;
        c.FormaSezione = d.Sezioni.Forme[i];
        c.NumAste = M;
        c.AngoloSezione = d.AngoliSezione[i];
        c.IndiceCampata = static_cast<int32_t>(i);
        c.NumDiamAncoraggio = d.NumDiamAncoraggio;
        c.LargAppoggioIniz = wi;
        c.LargAppoggioFin = wf;
        c.CampataPrefabbricata = ftlAt(d.CampatePrefabbricate, i, false);
        c.RegoleEurocodice = d.RegoleEurocodice;
        c.ClasseDuttilita = d.ClasseDuttilita;
        c.DimSezione = d.Sezioni.Dimensioni[i];
        c.UltimaSezione = q;
        c.LuceCampata = L;
        // Stations divide the clear span between the support faces. With L = 6, supports of 0.4
        // and q = 8 the step is (6 - 0.4) / 8 = 0.7.
        c.PassoNetto = (L - (wi / 2 + wf / 2)) / q;
        c.DiamFerri = d.DiamFerriCampate[i];
        c.fyk = d.FykCampate[i], c.fck = d.FckCampate[i], c.fctk = d.FctkCampate[i];
        c.GammaC = d.GammaCCampate[i], c.GammaS = d.GammaSCampate[i];
        c.Norma = d.Norma;
        c.FerriReggistaffe = d.FerriReggistaffe;
        c.AncoraggioDaMateriali = d.AncoraggioDaMateriali;
        c.LungAste.assign(d.LungAste[i].begin(), d.LungAste[i].begin() + M);
        c.InclAste.assign(incl[i].begin(), incl[i].begin() + M);
        c.NumFerriInfSezioni = d.NumFerriInfSezioni[i];
        c.NumFerriSupSezioni = d.NumFerriSupSezioni[i];
        TMatCoordinateFerri scarto;
        TMatI inf, sup;
        // The bars of this span are written in its own coordinates, starting from its left
        // support. They are moved into the line only after all the spans are done.
        GeneraFerriCampata(c, scarto, FerroCampata, inf, sup);
        // 8. Over the members.
        TMatI posSup, posInf;
        DistribuisciValoriCampate(M, q, sup, inf, c.InclAste, c.LungAste, NumFerriSupAste, NumFerriInfAste);
        if (M >= 2) {
            for (TMatI* mat : {&NumFerriInfAste, &NumFerriSupAste}) {
                // Evening works here on stations 3 to 5, against 2 to 6 for inclined spans. The
                // copy of the counts before evening is the ceiling applied at the end.
                const TMatI posati = *mat;
                int32_t F = 0;
                for (const auto& r : *mat)
                    F = std::max(F, ftlMax(r, 3, 5));
                if (q > 2)
                    for (int32_t j = 3; j <= q; ++j)
                        (*mat)[0][j] = F;
                for (int32_t m = 1; m < M - 1; ++m)
                    for (int32_t j = 0; j <= q; ++j)
                        (*mat)[m][j] = F;
                if (q >= 3)
                    for (int32_t j = 0; j <= q - 3; ++j)
                        (*mat)[M - 1][j] = F;
                for (int j : {0, 1, 2})
                    (*mat)[0][j] = std::max((*mat)[0][j], (*mat)[0][3]);
                for (int j : {6, 7, 8})
                    (*mat)[M - 1][j] = std::max((*mat)[M - 1][j], (*mat)[M - 1][5]);
                ftlLimita(*mat, posati);
            }
        }
        // 9. Bent-up bar counts.
        if (!d.SenzaFerriSagomati && !D.TipoFondazione[i]) {
            int32_t ns = 0, na = 0;
            // Bent bars are counted only from requests made of a single row. A request with
            // several member rows is passed on as empty, which gives 0.
            NumeroFerriSagomati(c.NumFerriInfSezioni.size() == 1 ? c.NumFerriInfSezioni : TMatI{},
                                c.NumFerriSupSezioni.size() == 1 ? c.NumFerriSupSezioni : TMatI{}, ns);
            NumeroFerriSagomatiAggiuntivi(ns, c.NumFerriInfSezioni.size() == 1 ? c.NumFerriInfSezioni : TMatI{},
                                          c.NumFerriSupSezioni.size() == 1 ? c.NumFerriSupSezioni : TMatI{}, na);
            // Only the counts are set here. The shapes have to wait until the stubs are gathered
            // and all the bars stand in line coordinates.
            FerroCampata.FerriSagomati.nFerriCampata[i] = ns;
            FerroCampata.FerriSagomatiAggiuntivi.nFerriCampata[i] = na;
        }
    }

    // 11. Stub groups of one corner gathered into the longer one.
    const auto gruppi = FerroCampata.Gruppi();
    for (std::size_t i = 0; i < nu; ++i)
        for (int angolo = 0; angolo < 4; ++angolo) {
            // Each corner owns three consecutive stub groups starting from index 4, so corner 2
            // uses groups 10, 11 and 12. The order returned by Gruppi() must keep to this.
            TFerriDiritti* g1 = gruppi[4 + angolo * 3];
            TFerriDiritti* g2 = gruppi[5 + angolo * 3];
            TFerriDiritti* g3 = gruppi[6 + angolo * 3];
            auto ha = [i](const TFerriDiritti* g) {
                return i < g->nFerriCampata.size() && g->nFerriCampata[i] > 0 && g->fi[i] != 0;
            };
            // The count moves to the longer group, whose geometry then stands for both. The
            // shorter one loses its points, so it is not drawn on for bent bars later.
            auto unisci = [i](TFerriDiritti* lungo, TFerriDiritti* corto) {
                lungo->nFerriCampata[i] += corto->nFerriCampata[i];
                corto->nFerriCampata[i] = 0;
                corto->Coordinate[i].clear();
            };
            // The third group takes the second before the second may take the first. With one bar
            // in each, the result is 1, 0 and 2, because the emptied second group no longer
            // qualifies. Groups 1 and 3 alone are never merged directly.
            if (ha(g3) && ha(g2))
                unisci(g3, g2);
            if (ha(g2) && ha(g1))
                unisci(g2, g1);
        }
    // 12. Into the coordinates of the line.
    for (TFerriDiritti* g : gruppi)
        for (std::size_t i = 0; i < g->Coordinate.size() && i < nu; ++i)
            for (TPuntoFerro& p : g->Coordinate[i]) {
                // A point at x = 0.2 in a span whose left support lies at x = 6 moves to 6.2. This
                // must happen exactly once, and before the bent bars, which take their ends from
                // these points.
                p.x += origini[i].x;
                p.y += origini[i].y;
            }
    // 13. Bent-up bars.
    if (!d.SenzaFerriSagomati) {
        // The station matrices hold the last span at this stage, so its number of members decides
        // how their counts follow the bent bars.
        const int32_t Mult = d.NumAsteCampate[nu - 1];
        CostruisciFerriSagomati(n, qUltima, D.AltezzaSez, copriferro, D.LungCampata, NumFerriInfAste, NumFerriSupAste,
                                FerroCampata, Mult);
    }
    return true;
}

} // namespace checks

namespace checks {

void ContaFerriSagomati(const TMatI& Inferiori, const TMatI& Superiori, int32_t& Numero)
{
    NumeroFerriSagomati(Inferiori, Superiori, Numero);
}

// Sagomati should be the number found by ContaFerriSagomati for the same rows, otherwise bars
// already bent would be counted again as surplus.
void ContaFerriSagomatiAggiuntivi(int32_t Sagomati, const TMatI& Inferiori, const TMatI& Superiori, int32_t& Numero)
{
    NumeroFerriSagomatiAggiuntivi(Sagomati, Inferiori, Superiori, Numero);
}

// Leaves the number of members of the last span to the default value of the parameter. Counts and
// coordinates in FerroCampata must be ready, and both they and the station matrices are changed.
void GeneraGeometriaFerriSagomati(int32_t nCampate, int32_t Divisore, const TVettS& Altezze, float Copriferro,
                                  const TVettS& Luci, TMatI& StazioniInf, TMatI& StazioniSup,
                                  TFerroCampata& FerroCampata)
{
    CostruisciFerriSagomati(nCampate, Divisore, Altezze, Copriferro, Luci, StazioniInf, StazioniSup, FerroCampata);
}

} // namespace checks
