// Bars of a beam line joined over its supports once every span has its
// pieces: two entries that meet on a support become one bar where the
// joined bar with an anchorage at each end fits a stock bar.
#include <algorithm>
#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"

namespace checks {

namespace {

using checkdata::TPuntoFerro;
using checkdata::TTipoFerro;

// Factor for the degree conversions further down. ftgAngolo returns radians, so a caller that
// compares in degrees multiplies by 180 / ftgPi.
constexpr double ftgPi = 3.14159265358979323846;

// These kind tests accept the top or the bottom variant alike. The face has to be matched
// separately, as UnisciFerriAppoggio does.
bool ftgMonconeDx(uint8_t t) { return t == checkdata::TF_MonconeSupDx || t == checkdata::TF_MonconeInfDx; }
bool ftgMonconeSx(uint8_t t) { return t == checkdata::TF_MonconeSupSx || t == checkdata::TF_MonconeInfSx; }
bool ftgDiritto(uint8_t t) { return t == checkdata::TF_DirittoSup || t == checkdata::TF_DirittoInf; }

// Returns the slope of the line through a and b in radians, from -pi/2 to pi/2, not the direction
// of travel: (0,0) to (100,100) and the reverse both give pi/4. A stub stored from the support
// leftwards can therefore be compared directly with a bar that runs to the right.
double ftgAngolo(const TPuntoFerro& a, const TPuntoFerro& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    // A vertical segment would divide by zero. Here the order of the points does count, because
    // the sign follows dy, and two coincident points give +pi/2.
    if (dx == 0)
        return dy >= 0 ? ftgPi / 2 : -ftgPi / 2;
    return std::atan(dy / dx);
}

// Developed length along all the segments of the polyline, so a bent bar counts with its full
// length and not with its span in x.
float ftgLunghezza(const TPunti& p)
{
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l;
}

// Reads a per-span value, with d standing in when the vector is shorter than the number of spans.
// Callers can therefore leave optional vectors empty.
float ftgVal(const TVettS& v, std::size_t i, float d) { return i < v.size() ? v[i] : d; }

// The anchorage in span k of a bar of kind `tipo`: the bond of its face and
// depth in the span's section.
float ftgAncoraggio(const TDatiGiunzioni& g, std::size_t k, float fi, uint8_t tipo)
{
    // Receives an output of CalcolaLunghezzaAncoraggio that is not used here.
    float rid = 0;
    const float h = ftgVal(g.DatiFusione.AltezzaSez, k, 0);
    // The cover needs both the shape and the dimensions of span k. If either is missing it counts
    // as 0 instead of reading past the end.
    const float c = k < g.Sezioni.Dimensioni.size() && k < g.Sezioni.Forme.size()
                        ? CopriferroSezione(g.Sezioni.Forme[k], g.Sezioni.Dimensioni[k])
                        : 0.0f;
    // Strengths and base length missing for span k are passed as 0, while the partial factors fall
    // back on 1.5 for concrete and 1.15 for steel.
    return CalcolaLunghezzaAncoraggio(g.AncoraggioDaMateriali, g.Uncino, 0, g.ModoAncoraggio, 0, g.MultiploDiametro,
                                      ftgVal(g.fyk, k, 0), ftgVal(g.fck, k, 0), ftgVal(g.fctk, k, 0),
                                      ftgVal(g.GammaC, k, 1.5f), ftgVal(g.GammaS, k, 1.15f), fi, 0,
                                      ftgVal(g.LunghezzaBase, k, 0), rid, AncoraggioTipoFerro(tipo, h, c - fi / 2, fi));
}

// The support between spans s-1 and s lets bars run on.
bool ftgAppoggioValido(const TDatiGiunzioni& g, int32_t s)
{
    float ha = 0, hb = 0;
    bool sup = false, inf = false;
    // No bar points and side -1 are passed: the support is judged as a whole, not for one bar.
    // FondiFerriDirittiAppoggi makes the same call with a bar and its side.
    ValutaFusioneFerriAppoggio(s - 1, s, g.Sezioni, g.Assi, g.RotazioniSezioni, g.DatiFusione.CoordAssePil, {}, -1,
                               ha, hb, sup, inf);
    // The two depths must agree within 1, and at least one face, top or bottom, must let bars
    // through. Which face that was is not passed on to the caller.
    return std::fabs(ha - hb) <= 1.0f && (sup || inf);
}

// Returns true when the joined bar fits the stock length. Both anchorages use the diameter and
// kind of entry e, the first with the data of span s-1 and the second with those of span s. The
// limit is strict: with a stock length of 1200, 50 + 600 + 500 + 50 = 1200 is refused.
bool ftgSuperaLunghezza(const TDatiGiunzioni& g, int32_t s, std::size_t e, std::size_t f, const TFerriOtt& F)
{
    const float A1 = ftgAncoraggio(g, static_cast<std::size_t>(s - 1), F.fi[e], F.TipoFerro[e]);
    const float A2 = ftgAncoraggio(g, static_cast<std::size_t>(s), F.fi[e], F.TipoFerro[e]);
    return g.LunghezzaMassima > A1 + ftgLunghezza(F.Coordinate[e]) + ftgLunghezza(F.Coordinate[f]) + A2;
}

// An entry without a flag counts as not flagged, so Reggistaffe may be shorter than the set. Joins
// compare the flags of both entries, which keeps flagged bars from merging with the others.
bool ftgReggi(const TFerriOtt& F, std::size_t i) { return i < F.Reggistaffe.size() && F.Reggistaffe[i]; }

// Calls UnisciFerriAppoggio with the materials of the span to the left of support s. It tests
// nothing itself: position, slope, diameter and length must have been checked by the caller.
void ftgUnisci(const TDatiGiunzioni& g, int32_t s, std::size_t e, std::size_t f, TFerriOtt& F)
{
    const std::size_t k = static_cast<std::size_t>(s - 1);
    UnisciFerriAppoggio(static_cast<int32_t>(e), static_cast<int32_t>(f), g.MultiploDiametro, ftgVal(g.fyk, k, 0),
                        ftgVal(g.fck, k, 0), ftgVal(g.fctk, k, 0), ftgVal(g.GammaC, k, 1.5f),
                        ftgVal(g.GammaS, k, 1.15f), ftgVal(g.LunghezzaBase, k, 0), g.AncoraggioDaMateriali, g.Uncino,
                        g.ModoAncoraggio, F);
}

// Support s stands between spans s-1 and s, so index 0 is the start of the first span and the
// joining loops begin at 1.
float ftgAsse(const TDatiGiunzioni& g, int32_t s) { return ftgVal(g.DatiFusione.CoordAssePil, s, 0); }
float ftgBase(const TDatiGiunzioni& g, int32_t s) { return ftgVal(g.DatiFusione.BaseSez, s, 0); }

// Compares x and y separately, each with a tolerance of 1 inclusive. Points (0,0) and (1,1)
// therefore match although they lie about 1.41 apart.
bool ftgVicini(const TPuntoFerro& a, const TPuntoFerro& b)
{
    return std::fabs(a.x - b.x) <= 1.0f && std::fabs(a.y - b.y) <= 1.0f;
}

} // namespace

// Joins entry Secondo onto entry Primo, changing F in place. Primo must be the bar on the left of
// the support. The joined bar takes the smaller of the two counts and stays in slot Primo, and
// slot Secondo holds what is left over. An unsuitable pair returns without touching F. Slots are
// emptied but not removed, so callers can keep looping by index.
void UnisciFerriAppoggio(int32_t Primo, int32_t Secondo, int32_t MultiploDiametro, float fyk, float fck, float fctk,
                         float GammaC, float GammaS, float LunghezzaBase, uint8_t AncoraggioDaMateriali,
                         uint8_t Uncino, uint8_t ModoAncoraggio, TFerriOtt& F)
{
    const std::size_t n = F.nFerriPos.size();
    if (Primo < 0 || Secondo < 0 || Primo == Secondo)
        return;
    const std::size_t e = static_cast<std::size_t>(Primo), f = static_cast<std::size_t>(Secondo);
    // Two points are the minimum, because the code below reads q[1] and the last segment of the
    // first bar.
    if (e >= n || f >= n || F.Coordinate[e].size() < 2 || F.Coordinate[f].size() < 2)
        return;
    const uint8_t t1 = F.TipoFerro[e], t2 = F.TipoFerro[f];
    // The face comes from the first bar alone. A first bar of another kind, such as a left stub,
    // gets the bottom kinds here, but it fails both tests below and nothing is joined.
    const bool sup = t1 == checkdata::TF_DirittoSup || t1 == checkdata::TF_MonconeSupDx;
    const uint8_t dritto = sup ? checkdata::TF_DirittoSup : checkdata::TF_DirittoInf;
    const uint8_t sx = sup ? checkdata::TF_MonconeSupSx : checkdata::TF_MonconeInfSx;
    // Accepted pairs on one face are straight with straight, straight with left stub, right stub
    // with straight and right stub with left stub. Swapping the two entries, or mixing top with
    // bottom, makes both flags false.
    const bool continua = ftgDiritto(t1) && (t2 == t1 || t2 == sx);
    const bool inverte = ftgMonconeDx(t1) && (t2 == dritto || t2 == sx);
    if (!continua && !inverte)
        return;
    // The anchorage vectors may be shorter than the set. They are brought to n entries before
    // being indexed, with 0 for the missing ones.
    F.AncoraggioIniziale.resize(n, 0);
    F.AncoraggioFinale.resize(n, 0);
    F.AncoraggioAggiuntoIniziale.resize(n, 0);
    F.AncoraggioAggiuntoFinale.resize(n, 0);
    const int32_t N1 = F.nFerriPos[e], N2 = F.nFerriPos[f];
    // Points and anchorages of the first bar are copied before slot e is rewritten. If bars are
    // left over from that entry, restoNelSecondo needs them as they were.
    const TPunti primo = F.Coordinate[e];
    const float ancI = F.AncoraggioIniziale[e], ancF = F.AncoraggioFinale[e];
    const float aggI = F.AncoraggioAggiuntoIniziale[e], aggF = F.AncoraggioAggiuntoFinale[e];
    const TPunti q = F.Coordinate[f];
    float rid = 0;
    // One length A serves both ends. It uses the first bar's diameter and kind, with depth and
    // section cover passed as 0.
    const float A = CalcolaLunghezzaAncoraggio(AncoraggioDaMateriali, Uncino, 0, ModoAncoraggio, 0, MultiploDiametro,
                                               fyk, fck, fctk, GammaC, GammaS, F.fi[e], 0, LunghezzaBase, rid,
                                               AncoraggioTipoFerro(t1, 0, 0, F.fi[e]));
    // Takes the right end of the joined bar to x + A, using a vertical line at that abscissa as
    // target. The copy must be made before the points move, because RegistraAncoraggiAllungamento
    // is given the set before and after the change.
    auto portaFine = [&]() {
        TFerriOtt copia;
        CopiaFerriOtt(F, copia);
        TPunti& p = F.Coordinate[e];
        const std::size_t u = p.size() - 1;
        const float x = p[u].x + A;
        PortaEstremoSuRetta(p[u - 1].x, p[u - 1].y, p[u].x, x, -100000, x, 100000, p[u].y);
        RegistraAncoraggiAllungamento(0, Primo, copia, F);
    };
    // Mirror of portaFine for the left end: the target lies A to the left of the first point. It
    // relies on the points running from left to right, so the reversal branch calls it after
    // InvertiPolilinea.
    auto portaInizio = [&]() {
        TFerriOtt copia;
        CopiaFerriOtt(F, copia);
        TPunti& p = F.Coordinate[e];
        const float x = p[0].x - A;
        PortaEstremoSuRetta(p[0].x, p[0].y, p[1].x, x, -100000, x, 100000, p[1].y);
        RegistraAncoraggiAllungamento(0, Primo, copia, F);
    };
    // The rest of the larger first entry goes into the second slot: with its
    // points go its kind and its anchorages, which describe those points.
    auto restoNelSecondo = [&](uint8_t tipo) {
        F.Coordinate[f] = primo;
        F.nFerriPos[f] = N1 - N2;
        F.TipoFerro[f] = tipo;
        F.AncoraggioIniziale[f] = ancI;
        F.AncoraggioFinale[f] = ancF;
        F.AncoraggioAggiuntoIniziale[f] = aggI;
        F.AncoraggioAggiuntoFinale[f] = aggF;
    };
    if (continua) {
        TPunti& p = F.Coordinate[e];
        // The two bars share the support point, so the second one's first point replaces the end
        // of the first and the rest follows. Two bars of two points give one of three.
        p.back() = q[0];
        p.insert(p.end(), q.begin() + 1, q.end());
        // A left stub stops inside the next span, so the joined bar needs its anchorage at that
        // end. A straight bar keeps the end it has.
        if (t2 == sx)
            portaFine();
        // With 5 bars against 3, slot e holds 3 joined bars and slot f holds the 2 left over with
        // the first bar's old points. With 3 against 5, slot e keeps 3 and slot f keeps its own
        // points with count 2.
        if (N1 > N2) {
            F.nFerriPos[e] = N2;
            restoNelSecondo(t1);
        } else if (N1 < N2) {
            F.nFerriPos[f] = N2 - N1;
        } else {
            // With equal counts nothing is left over. The slot stays with count 0 and no points,
            // which the loops skip until the set is compacted.
            F.nFerriPos[f] = 0;
            F.Coordinate[f].clear();
        }
        return;
    }
    // Reversal: the right stub runs from its far end to the support.
    TPunti& p = F.Coordinate[e];
    // A right stub is stored starting at the support. Once reversed it ends there, and the second
    // bar can be appended in left-to-right order.
    InvertiPolilinea(p, static_cast<int32_t>(p.size()) - 1);
    // With a left stub the support point stays as a vertex; with a straight bar it is replaced.
    // For example, a stub with x 400, 250 and a straight bar with x 400, 800 become 250, 800, and
    // with A = 50 the start is then sent to 200.
    if (t2 == sx)
        p.push_back(q[1]);
    else
        p.back() = q[1];
    // The joined bar now ends where the second one ended, so it takes that final anchorage. This
    // has to come before restoNelSecondo, which overwrites slot f.
    F.AncoraggioFinale[e] = F.AncoraggioFinale[f];
    p.insert(p.end(), q.begin() + 2, q.end());
    portaInizio();
    if (t2 == sx)
        portaFine();
    if (N1 > N2) {
        F.nFerriPos[e] = N2;
        // The joined bar takes the kind of the second entry, while the bars left over keep the
        // first one's kind together with its points.
        F.TipoFerro[e] = t2;
        restoNelSecondo(t1);
    } else if (N1 < N2) {
        F.TipoFerro[e] = t2;
        F.nFerriPos[f] = N2 - N1;
    } else {
        F.nFerriPos[f] = 0;
        F.Coordinate[f].clear();
        F.TipoFerro[e] = t2;
    }
}

// Joins entries of kind T1 with entries of kind T2 over every inner support. Tolleranza is in
// radians here, because the angles are compared without conversion. T1 must be the kind of the bar
// on the left.
void UnisciFerriPerTipoAppoggi(const TDatiGiunzioni& g, double Tolleranza, uint8_t T1, uint8_t T2, TFerriOtt& F)
{
    const int32_t nc = g.nCampate;
    // All or nothing: a single support that bars cannot cross stops the joining for the whole
    // line, whereas ftgUnisciDueSegmenti and UnisciFerriSuperioriColmo skip just that support.
    for (int32_t s = 1; s < nc; ++s)
        if (!ftgAppoggioValido(g, s))
            return;
    // True when exactly one of the two kinds is the top straight bar, so two equal straight kinds
    // are turned away. A partner from the other face still passes here, but UnisciFerriAppoggio
    // refuses it.
    const bool unoSup = (T1 == checkdata::TF_DirittoSup) != (T2 == checkdata::TF_DirittoSup);
    const bool unoInf = (T1 == checkdata::TF_DirittoInf) != (T2 == checkdata::TF_DirittoInf);
    const bool monSup = (T1 == checkdata::TF_MonconeSupSx && T2 == checkdata::TF_MonconeSupDx) ||
                        (T1 == checkdata::TF_MonconeSupDx && T2 == checkdata::TF_MonconeSupSx);
    const bool monInf = (T1 == checkdata::TF_MonconeInfSx && T2 == checkdata::TF_MonconeInfDx) ||
                        (T1 == checkdata::TF_MonconeInfDx && T2 == checkdata::TF_MonconeInfSx);
    if (!unoSup && !unoInf && !monSup && !monInf)
        return;
    auto escluso = [&](int32_t k) {
        return static_cast<std::size_t>(k) < g.CampateEscluse.size() && g.CampateEscluse[k];
    };
    for (int32_t s = 1; s < nc; ++s)
        for (std::size_t e = 0; e < F.nFerriPos.size(); ++e)
            for (std::size_t f = 0; f < F.nFerriPos.size(); ++f) {
                // Counts, kinds and points are read again for each pair because ftgUnisci changes
                // them in place. An entry emptied by an earlier join drops out through its zero
                // count.
                if (e == f || F.TipoFerro[e] != T1 || F.TipoFerro[f] != T2 || F.nFerriPos[e] == 0 ||
                    F.nFerriPos[f] == 0 || ftgReggi(F, e) != ftgReggi(F, f) || F.fi[e] != F.fi[f])
                    continue;
                const TPunti& pe = F.Coordinate[e];
                const TPunti& pf = F.Coordinate[f];
                if (pe.size() < 2 || pf.size() < 2)
                    continue;
                const bool dx = ftgMonconeDx(T1);
                // The slope is taken on the segment that touches the support: the first one for a
                // right stub, the last one for a straight bar.
                const double ae = dx ? ftgAngolo(pe[0], pe[1]) : ftgAngolo(pe[pe.size() - 2], pe.back());
                if (std::fabs(ae - ftgAngolo(pf[0], pf[1])) > Tolleranza)
                    continue;
                const TPuntoFerro& fine = dx ? pe.front() : pe.back();
                // The meeting point may lie up to 10 from the support axis, while the two ends
                // must match within 1.
                if (!ftgVicini(fine, pf.front()) || std::fabs(fine.x - ftgAsse(g, s)) > 10.0f)
                    continue;
                if (escluso(s - 1) || escluso(s) || std::fabs(ftgBase(g, s - 1) - ftgBase(g, s)) > 1.0f)
                    continue;
                if (!ftgSuperaLunghezza(g, s, e, f, F))
                    continue;
                ftgUnisci(g, s, e, f, F);
            }
}

namespace {

// Shared loop for the two wrappers below. The left bar is i and the right one is j: straight then
// left stub when monconiSx is set, right stub then straight otherwise.
void ftgUnisciDueSegmenti(const TDatiGiunzioni& g, TFerriOtt& F, bool monconiSx)
{
    for (int32_t s = 1; s < g.nCampate; ++s) {
        if (!ftgAppoggioValido(g, s))
            continue;
        for (std::size_t i = 0; i < F.nFerriPos.size(); ++i)
            for (std::size_t j = 0; j < F.nFerriPos.size(); ++j) {
                // Both must be single segments. A straight bar joined with a left stub has three
                // points, so it is not extended again by this function.
                if (i == j || F.nFerriPos[i] == 0 || F.nFerriPos[j] == 0 || ftgReggi(F, i) != ftgReggi(F, j) ||
                    F.Coordinate[i].size() != 2 || F.Coordinate[j].size() != 2 || F.fi[i] != F.fi[j])
                    continue;
                const uint8_t ti = F.TipoFerro[i], tj = F.TipoFerro[j];
                const bool coppia =
                    monconiSx ? ((ti == checkdata::TF_DirittoSup && tj == checkdata::TF_MonconeSupSx) ||
                                 (ti == checkdata::TF_DirittoInf && tj == checkdata::TF_MonconeInfSx))
                              : ((ti == checkdata::TF_MonconeSupDx && tj == checkdata::TF_DirittoSup) ||
                                 (ti == checkdata::TF_MonconeInfDx && tj == checkdata::TF_DirittoInf));
                if (!coppia)
                    continue;
                const TPunti& pi = F.Coordinate[i];
                const TPunti& pj = F.Coordinate[j];
                const double di = ftgAngolo(pi[0], pi[1]) * 180 / ftgPi, dj = ftgAngolo(pj[0], pj[1]) * 180 / ftgPi;
                // The slopes may differ by up to 0.5 degrees, which still counts as one straight
                // run.
                if (std::fabs(di - dj) > 0.5)
                    continue;
                const TPuntoFerro& fine = monconiSx ? pi[1] : pi[0];
                if (!ftgVicini(fine, pj[0]) || std::fabs(fine.x - ftgAsse(g, s)) > 1.0f)
                    continue;
                if (std::fabs(ftgBase(g, s - 1) - ftgBase(g, s)) > 1.0f || !ftgSuperaLunghezza(g, s, i, j, F))
                    continue;
                ftgUnisci(g, s, i, j, F);
            }
    }
}

} // namespace

void UnisciDirittiMonconiSx(const TDatiGiunzioni& g, TFerriOtt& F) { ftgUnisciDueSegmenti(g, F, true); }
void UnisciMonconiDxDiritti(const TDatiGiunzioni& g, TFerriOtt& F) { ftgUnisciDueSegmenti(g, F, false); }

// Joins top bars that meet at a ridge over a support, first straight with straight, then right
// stub with left stub. Unlike the other joins through UnisciFerriAppoggio, it requires equal
// counts, so no bars are left over.
void UnisciFerriSuperioriColmo(const TDatiGiunzioni& g, TFerriOtt& F)
{
    for (int passata = 0; passata < 2; ++passata) {
        const uint8_t tJ = passata == 0 ? checkdata::TF_DirittoSup : checkdata::TF_MonconeSupDx;
        const uint8_t tI = passata == 0 ? checkdata::TF_DirittoSup : checkdata::TF_MonconeSupSx;
        for (int32_t s = 1; s < g.nCampate; ++s) {
            if (!ftgAppoggioValido(g, s))
                continue;
            for (std::size_t J = 0; J < F.nFerriPos.size(); ++J)
                for (std::size_t i = 0; i < F.nFerriPos.size(); ++i) {
                    if (J == i || F.TipoFerro[J] != tJ || F.TipoFerro[i] != tI || ftgReggi(F, J) != ftgReggi(F, i) ||
                        F.nFerriPos[J] == 0 || F.nFerriPos[i] == 0 || F.nFerriPos[J] != F.nFerriPos[i] ||
                        F.fi[J] != F.fi[i])
                        continue;
                    const TPunti& pJ = F.Coordinate[J];
                    const TPunti& pI = F.Coordinate[i];
                    if (pJ.size() < 2 || pI.size() < 2)
                        continue;
                    // Change of slope in degrees from the left bar to the right one. A left bar
                    // rising at 10 and a right one falling at 10 give -20 and are joined. Aligned
                    // bars give 0 and a valley gives a positive value, and both are left alone.
                    const double d =
                        (ftgAngolo(pI[0], pI[1]) - ftgAngolo(pJ[pJ.size() - 2], pJ.back())) * 180 / ftgPi;
                    if (!(d < -0.001))
                        continue;
                    // A straight bar reaches the support with its last point, a right stub with
                    // its first.
                    const TPuntoFerro& fine = passata == 0 ? pJ.back() : pJ.front();
                    if (std::fabs(fine.x - ftgAsse(g, s)) > 1.0f || std::fabs(fine.x - pI[0].x) > 1.0f)
                        continue;
                    if (!ftgSuperaLunghezza(g, s, J, i, F))
                        continue;
                    ftgUnisci(g, s, J, i, F);
                }
        }
    }
}

// Joins straight bars of equal count into one entry across each support where axes, slope, shape
// and width carry on. Tolleranza is in degrees here. Supports are taken from left to right, so a
// bar lengthened at support 1 can take the next bar at support 2 while the whole still fits the
// stock length.
void FondiFerriDirittiAppoggi(const TDatiGiunzioni& g, double Tolleranza, TFerriOtt& F)
{
    const int32_t nc = g.nCampate;
    if (nc < 2)
        return;
    const TDatiFusioneFerri& D = g.DatiFusione;
    for (int32_t k = 1; k < nc; ++k) {
        const std::size_t a = static_cast<std::size_t>(k - 1), b = static_cast<std::size_t>(k);
        if ((a < g.CampateEscluse.size() && g.CampateEscluse[a]) || (b < g.CampateEscluse.size() && g.CampateEscluse[b]))
            continue;
        if (b >= g.Assi.size() || g.Assi[a].size() < 2 || g.Assi[b].empty())
            continue;
        // The axis of one span must end within 50 of the start of the next, in x and in y.
        if (std::fabs(g.Assi[b][0].x - g.Assi[a][1].x) > 50 || std::fabs(g.Assi[b][0].y - g.Assi[a][1].y) > 50)
            continue;
        if (std::fabs((ftgVal(D.InclFinCamp, a, 0) - ftgVal(D.InclInizCamp, b, 0)) * 180 / ftgPi) > Tolleranza)
            continue;
        if (a >= g.Sezioni.Forme.size() || b >= g.Sezioni.Forme.size() || g.Sezioni.Forme[a] != g.Sezioni.Forme[b])
            continue;
        if (std::fabs(ftgBase(g, k - 1) - ftgBase(g, k)) > 1.0f)
            continue;
        if (F.nFerriPos.size() < 2)
            continue;
        const float xk = ftgAsse(g, k);
        // Every entry may take the bar that starts where it ends, the last
        // one of the set included.
        for (std::size_t H = 0; H < F.nFerriPos.size(); ++H)
            for (std::size_t J = 0; J < F.nFerriPos.size(); ++J) {
                if (J == H || F.nFerriPos[H] == 0 || F.nFerriPos[H] != F.nFerriPos[J] ||
                    ftgReggi(F, H) != ftgReggi(F, J) || F.fi[H] != F.fi[J] || F.TipoFerro[H] != F.TipoFerro[J] ||
                    !ftgDiritto(F.TipoFerro[H]))
                    continue;
                // Both entries have the same straight kind by now, so anything but the top kind is
                // the bottom one. The side also selects which of fs and fi decides.
                const int32_t lato = F.TipoFerro[J] == checkdata::TF_DirittoSup ? 1 : 2;
                float ha = 0, hb = 0;
                bool fs = false, fi = false;
                ValutaFusioneFerriAppoggio(k - 1, k, g.Sezioni, g.Assi, g.RotazioniSezioni, D.CoordAssePil,
                                           F.Coordinate[J], lato, ha, hb, fs, fi);
                if (!(lato == 1 ? fs : fi))
                    continue;
                TPunti& pH = F.Coordinate[H];
                TPunti& pJ = F.Coordinate[J];
                if (pH.size() < 2 || pJ.size() < 2)
                    continue;
                // Besides sharing the support point, the bars must lie on opposite sides of it, so
                // two bars that both run to the same side are not chained.
                if (!ftgVicini(pJ.front(), pH.back()) || std::fabs(pH.back().x - xk) > 1.0f ||
                    !(pH.front().x < xk) || !(pJ.back().x > xk) || std::fabs(ha - hb) > 1.0f)
                    continue;
                const float la = ftgAncoraggio(g, a, F.fi[H], F.TipoFerro[H]),
                            lb = ftgAncoraggio(g, b, F.fi[H], F.TipoFerro[H]);
                // The length includes whatever was joined at earlier supports. Equality is
                // accepted here, unlike in ftgSuperaLunghezza.
                if (!(g.LunghezzaMassima >= la + lb + ftgLunghezza(pH) + ftgLunghezza(pJ)))
                    continue;
                // The first point of pJ is left out because it coincides with the last of pH. J is
                // emptied, not erased, to keep the loop indices valid.
                pH.insert(pH.end(), pJ.begin() + 1, pJ.end());
                F.nFerriPos[J] = 0;
                pJ.clear();
            }
    }
}

void EseguiGiunzioniPerTipo(const TDatiGiunzioni& g, TFerriOtt& F) { FondiFerriCoppieTipi(g, F); }

// Adds up entries with the same diameter, kind, flag and points, so that later steps comparing
// counts see the true number. The surviving entry keeps its own points and anchorages. Returns
// false with F unchanged when a sum passes 255, as with 200 + 60.
bool FondiFerriCoincidenti(TFerriOtt& F)
{
    const std::size_t n = F.nFerriPos.size();
    // Folded counts are checked first: a count beyond what an entry can hold
    // leaves the set as it was.
    std::vector<int32_t> conti = F.nFerriPos;
    std::vector<std::size_t> in(n);
    for (std::size_t i = 0; i < n; ++i)
        in[i] = i;
    // Points match within 1 in each coordinate, always against entry i, whose points do not move.
    // Bars at y 0, 0.8 and 1.6 therefore give two groups: the second folds into the first, and the
    // third stays apart.
    auto coincidenti = [&](std::size_t i, std::size_t j) {
        if (F.fi[i] != F.fi[j] || F.TipoFerro[i] != F.TipoFerro[j] ||
            F.Coordinate[i].size() != F.Coordinate[j].size() || ftgReggi(F, i) != ftgReggi(F, j))
            return false;
        for (std::size_t p = 0; p < F.Coordinate[i].size(); ++p)
            if (std::fabs(F.Coordinate[i][p].x - F.Coordinate[j][p].x) > 1.0f ||
                std::fabs(F.Coordinate[i][p].y - F.Coordinate[j][p].y) > 1.0f)
                return false;
        return true;
    };
    std::vector<bool> vuoto(n, false);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j)
                continue;
            // An emptied entry has no points left; it matches only another
            // emptied one and that fold changes nothing.
            if (vuoto[i] || vuoto[j] || !coincidenti(i, j))
                continue;
            conti[i] += conti[j];
            conti[j] = 0;
            // The mark keeps an absorbed entry from being counted twice or from absorbing others.
            vuoto[j] = true;
            if (conti[i] > 255)
                return false;
        }
    // The set is written from here on, when no sum can fail any more.
    for (std::size_t j = 0; j < n; ++j) {
        F.nFerriPos[j] = conti[j];
        if (vuoto[j])
            F.Coordinate[j].clear();
    }
    CompattaFerriOtt(F);
    return true;
}

// Appends Secondo to the bars in Ferri and runs the joins in a fixed order on a working copy.
// Ferri is replaced only at the end, so a failure leaves it as it came in, with the reason in
// Errore.
bool EseguiPassiGenerazioneFerri(const TDatiGiunzioni& g, const TFerriOtt& Secondo, TFerriOtt& Ferri,
                                 std::string& Errore)
{
    Errore.clear();
    TFerriOtt lavoro;
    CopiaFerriOtt(Ferri, lavoro);
    lavoro.Reggistaffe = Ferri.Reggistaffe;
    // There must be one flag for each existing entry before the appends, or the flags written
    // through back() would land on the wrong bars.
    lavoro.Reggistaffe.resize(lavoro.nFerriPos.size(), false);
    for (std::size_t e = 0; e < Secondo.nFerriPos.size(); ++e) {
        lavoro.Aggiungi(Secondo.nFerriPos[e], Secondo.fi[e], Secondo.Coordinate[e], Secondo.TipoFerro[e]);
        lavoro.Reggistaffe.back() = ftgReggi(Secondo, e);
        auto v = [e](const std::vector<float>& a) { return e < a.size() ? a[e] : 0.0f; };
        // Aggiungi is given no anchorages, so they are written afterwards on the new last entry,
        // with 0 where Secondo has none.
        lavoro.AncoraggioIniziale.back() = v(Secondo.AncoraggioIniziale);
        lavoro.AncoraggioFinale.back() = v(Secondo.AncoraggioFinale);
        lavoro.AncoraggioAggiuntoIniziale.back() = v(Secondo.AncoraggioAggiuntoIniziale);
        lavoro.AncoraggioAggiuntoFinale.back() = v(Secondo.AncoraggioAggiuntoFinale);
    }
    // Folding comes first because some joins ask for equal counts: entries of 2 and 1 on one side
    // of a ridge would not match a 3 on the other until they are summed.
    if (!FondiFerriCoincidenti(lavoro)) {
        Errore = "Troppe barre uguali sovrapposte nella travata (oltre 255 in un gruppo): armature non unite.";
        return false;
    }
    FondiFerriCoppieTipiBis(g, lavoro);
    CompattaFerriOtt(lavoro);
    FondiFerriCoppieTipi(g, lavoro);
    CompattaFerriOtt(lavoro);
    UnisciFerriDirittiAppoggi(g, 0.001, lavoro);
    CompattaFerriOtt(lavoro);
    UnisciDirittiMonconiSx(g, lavoro);
    CompattaFerriOtt(lavoro);
    UnisciMonconiDxDiritti(g, lavoro);
    CompattaFerriOtt(lavoro);
    UnisciFerriSuperioriColmo(g, lavoro);
    CompattaFerriOtt(lavoro);
    // The second run works on the compacted result of the first.
    UnisciFerriSuperioriColmo(g, lavoro);
    CompattaFerriOtt(lavoro);
    Ferri = std::move(lavoro);
    return true;
}

} // namespace checks

namespace checks {

// Turns the bar counts needed at the check sections into bars for the whole line: it fills the
// generation data, lays the bars, then joins them. Ferri is cleared at the start and stays empty
// if the input or the generation fails. If the final joining fails, the function returns false but
// Ferri still holds the laid bars, not joined.
bool FerriTravataPerStazioni(const TLineaFerri& linea, TFerriOtt& Ferri, std::string& Errore)
{
    Errore.clear();
    Ferri = TFerriOtt{};
    const std::size_t n = linea.Campate.size();
    if (n == 0) {
        Errore = "Travata senza campate: armature non generate.";
        return false;
    }
    TDatiFerriTravata d;
    d.NumCampate = static_cast<int32_t>(n);
    // Without a number of diameters the bond rule of the materials holds.
    const bool perDiametri = linea.NumDiametri > 0;
    // The target field has 8 bits: without the clamp 300 would wrap to 44. Zero or a negative
    // number gives 0 and turns on the materials' rule.
    d.NumDiamAncoraggio = static_cast<uint8_t>(std::clamp(linea.NumDiametri, 0, 255));
    d.RegoleEurocodice = !perDiametri;
    d.LunghezzaMassima = linea.LunghezzaMax;
    d.SenzaFerriSagomati = true;
    // n spans have n + 1 supports. Widths not supplied stay 0, which puts the face of the support
    // on its axis.
    d.LargAppoggi.assign(n + 1, 0);
    for (std::size_t k = 0; k <= n && k < linea.Appoggi.size(); ++k)
        d.LargAppoggi[k] = linea.Appoggi[k];
    for (std::size_t i = 0; i < n; ++i) {
        const TCampataLinea& c = linea.Campate[i];
        const float L = c.Xf - c.Xi;
        // Written as negated comparisons so that a NaN is refused as well. The depth must exceed
        // twice the cover, or no room is left between top and bottom bars.
        if (!(L > 0) || !(c.Altezza > 2 * linea.Copriferro)) {
            Errore = "Campata " + std::to_string(i + 1) + " della travata senza luce o altezza: armature non generate.";
            return false;
        }
        d.NumAsteCampate.push_back(1);
        d.AngoliSezione.push_back(0);
        d.FykCampate.push_back(c.Mat.fyk);
        // Spans without a steel strength do not set the code. Among the others the last one
        // decides for the whole line.
        if (c.Mat.fyk > 0)
            d.Norma = c.Mat.Norma;
        d.FckCampate.push_back(0);
        d.FctkCampate.push_back(c.Mat.fctk);
        d.GammaCCampate.push_back(c.Mat.GammaC);
        d.GammaSCampate.push_back(c.Mat.GammaS);
        // There is one diameter for each span, so the larger of top and bottom is used for both
        // faces.
        d.DiamFerriCampate.push_back(std::max(c.DiamSup, c.DiamInf));
        d.CampatePrefabbricate.push_back(false);
        d.Sezioni.Dimensioni.push_back({0, c.Altezza, linea.Copriferro});
        d.Sezioni.Forme.push_back(u'R');
        d.Sezioni.Materiali.push_back(u'C');
        // The stations are numbered 0 to 8, so the last one of the span's single member is 8.
        d.UltimaSezioneAste.push_back({8});
        d.InclAste.push_back({0.0f});
        d.LungAste.push_back({L});
        // Station j takes the largest need of the sections between its two
        // neighbour stations: every section is served by the stations round it.
        // The stations stand as the span's layout lays its stubs, every
        // eighth of the clear span from the supports' faces, where the check
        // sections stand too; the end stations take the sections between the
        // face and the axis of their support as well (a support the check
        // takes without width).
        const float fi = c.Xi + d.LargAppoggi[i] / 2, ff = c.Xf - d.LargAppoggi[i + 1] / 2;
        // Supports wider than the span would give a negative step; it is held at 0 and the
        // stations fall together.
        const float passo = std::max(ff - fi, 0.0f) / 8;
        std::vector<int32_t> sup(9, 0), inf(9, 0);
        for (int j = 0; j <= 8; ++j) {
            // With Xi = 0, Xf = 500 and supports 40 wide, fi = 20 and passo = 57.5. Station 3
            // stands at 192.5 and covers 135 to 250, station 4 stands at 250 and covers 192.5 to
            // 307.5. A section at 200 feeds both, and not station 2, which ends at 192.5.
            const float a = j <= 1 ? c.Xi : fi + (j - 1) * passo, b = j >= 7 ? c.Xf : fi + (j + 1) * passo;
            for (const TSezioneLinea& s : c.Sezioni)
                if (s.X >= a - 0.5f && s.X <= b + 0.5f) {
                    sup[j] = std::max(sup[j], std::clamp(s.Sup, 0, 255));
                    inf[j] = std::max(inf[j], std::clamp(s.Inf, 0, 255));
                }
        }
        d.NumFerriSupSezioni.push_back({sup});
        d.NumFerriInfSezioni.push_back({inf});
    }
    TFerroCampata F;
    TDatiFusioneFerri D;
    TFerriOtt inclinati;
    TMatI ri, rs;
    if (!GeneraFerriTravata(d, F, D, inclinati, ri, rs, Errore))
        return false;
    TDatiCoordinateFerri c;
    c.nCampate = d.NumCampate;
    c.MultiploDiametro = d.NumDiamAncoraggio;
    c.LunghezzaMassima = d.LunghezzaMassima;
    c.ModoAncoraggio = d.RegoleEurocodice ? 1 : 0;
    c.UnisciFerriInferiori = !linea.InfInterrottiAgliAppoggi;
    // The same flag is set for every span: when bottom bars stop at the supports, the joins that
    // test CampateEscluse skip all of them.
    c.CampateEscluse.assign(n, linea.InfInterrottiAgliAppoggi);
    c.Diametri = d.DiamFerriCampate;
    c.fyk = d.FykCampate, c.fck = d.FckCampate, c.fctk = d.FctkCampate;
    c.GammaC = d.GammaCCampate, c.GammaS = d.GammaSCampate;
    c.RotazioniSezioni = d.AngoliSezione;
    c.Sezioni = d.Sezioni;
    // The axes are laid level at y = 0 from support axis to support axis, so each span starts
    // exactly where the previous one ends.
    for (std::size_t i = 0; i < n; ++i)
        c.Assi.push_back({{D.CoordAssePil[i], 0}, {D.CoordAssePil[i + 1], 0}});
    float copriferro = 0;
    CalcolaCoordinateFerriTravata(c, copriferro, D, F, Ferri);
    // The joining data repeat those used to lay the bars. A value changed in one set and not in
    // the other would have the joins judged on a different beam.
    TDatiGiunzioni g;
    g.nCampate = d.NumCampate;
    g.MultiploDiametro = d.NumDiamAncoraggio;
    g.LunghezzaMassima = d.LunghezzaMassima;
    g.ModoAncoraggio = c.ModoAncoraggio;
    g.UnisciFerriInferiori = c.UnisciFerriInferiori;
    g.CampateEscluse = c.CampateEscluse;
    g.Sezioni = c.Sezioni;
    g.Assi = c.Assi;
    g.RotazioniSezioni = c.RotazioniSezioni;
    g.fyk = c.fyk, g.fck = c.fck, g.fctk = c.fctk, g.GammaC = c.GammaC, g.GammaS = c.GammaS;
    CopiaLunghezzeFerri(2, 5, D.AltezzaSez, g.LunghezzaBase);
    // Copied after CalcolaCoordinateFerriTravata, which is also given D, so that the joins read
    // the same support axes, widths and depths.
    g.DatiFusione = D;
    // The inclined bars from GeneraFerriTravata enter the set here, before the folding and the
    // joins.
    return EseguiPassiGenerazioneFerri(g, inclinati, Ferri, Errore);
}

} // namespace checks
