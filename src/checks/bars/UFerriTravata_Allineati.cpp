// Bars of a beam line that describe one bar twice, or continue each other
// in line: folded or joined into one.
#include <algorithm>
#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using checkdata::TPuntoFerro;

constexpr double ftaPi = 3.14159265358979323846;

// The tolerance is a square box, not a circle: each axis may differ by up to 1 inclusive, so
// points offset by (1, 1) still match although they are about 1.41 apart.
bool ftaCoincidono(const TPuntoFerro& a, const TPuntoFerro& b)
{
    return std::fabs(a.x - b.x) <= 1.0f && std::fabs(a.y - b.y) <= 1.0f;
}

float ftaDist(const TPuntoFerro& a, const TPuntoFerro& b)
{
    // Widening to double before subtracting keeps the small difference between two large float
    // coordinates from being rounded early.
    return static_cast<float>(std::hypot(double(a.x) - b.x, double(a.y) - b.y));
}

float ftaLung(const TPunti& p)
{
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l;
}

// Slope in radians from atan, not a heading: a sloping segment gives the same value whichever end
// comes first. Only vertical segments keep their sense, as +90 or -90 degrees, and two coincident
// points count as vertical upwards.
double ftaAngolo(const TPuntoFerro& a, const TPuntoFerro& b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    if (dx == 0) // a vertical end has the slope of a right angle
        return dy >= 0 ? ftaPi / 2 : -ftaPi / 2;
    return std::atan(dy / dx);
}

// The last segment of f and the first of e in line (0, 180 or 360 degrees).
bool ftaInLinea(const TPunti& f, const TPunti& e, double tolGradi)
{
    // Both polylines need at least two points, which callers check first. Half turns must count as
    // in line because atan jumps near the vertical: slopes of 89.9 and -89.9 degrees are almost
    // the same line, yet d is -179.8, which passes against -180 with a tolerance of 1.
    const double d = (ftaAngolo(e[0], e[1]) - ftaAngolo(f[f.size() - 2], f.back())) * 180.0 / ftaPi;
    for (double v : {0.0, 180.0, 360.0, -180.0, -360.0})
        if (std::fabs(d - v) <= tolGradi)
            return true;
    return false;
}

// Appends e to the end of f, so e must start where f ends; callers test this beforehand. The count
// of f is left alone because the two bars are one after the other, not side by side. Bar e stays
// in the set as an empty entry with count 0, so indices held by the calling loops remain valid
// until CompattaFerriOtt runs. f and e must differ, since a vector can't insert a range of itself.
void ftaUnisci(TFerriOtt& F, std::size_t f, std::size_t e)
{
    TPunti& pf = F.Coordinate[f];
    TPunti& pe = F.Coordinate[e];
    // The first point of e is skipped because it repeats the last point of f. The joint itself
    // stays as an inner vertex of the merged polyline.
    pf.insert(pf.end(), pe.begin() + 1, pe.end());
    F.nFerriPos[e] = 0;
    pe.clear();
}

// Compares shape code and then the first n dimensions of two spans. An index beyond the tables, a
// zero code or a shape not listed in the switch gives false, so bars are not joined across such a
// support.
bool ftaStessaSezione(const TSezioniTravata& S, std::size_t a, std::size_t b)
{
    if (a >= S.Forme.size() || b >= S.Forme.size() || a >= S.Dimensioni.size() || b >= S.Dimensioni.size())
        return false;
    const char16_t fa = S.Forme[a], fb = S.Forme[b];
    if (fa == 0 || fb == 0 || fa != fb)
        return false;
    std::size_t n = 0;
    // Zero means exact equality, which holds for the rectangular, aT and Fondazione shapes. A
    // difference of 0.8 therefore separates two rectangles but is accepted between two DoppioT or
    // aCroce sections.
    float tol = 0;
    switch (FormaSezione(fa)) {
    case TFormaSezione::Rettangolare:
        n = 2;
        break;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione:
        n = 5;
        break;
    case TFormaSezione::DoppioT:
        n = 8, tol = 1.0f;
        break;
    case TFormaSezione::aCroce:
        n = 7, tol = 1.0f;
        break;
    default:
        return false;
    }
    const auto& da = S.Dimensioni[a];
    const auto& db = S.Dimensioni[b];
    for (std::size_t k = 0; k < n; ++k) {
        // A dimension absent from a short list reads as 0, so a list with trailing zeros equals
        // one that leaves them out.
        const float va = k < da.size() ? da[k] : 0.0f, vb = k < db.size() ? db[k] : 0.0f;
        if (std::fabs(va - vb) > tol)
            return false;
    }
    return true;
}

} // namespace

// Folds end stubs that describe the same bar into one entry holding the sum of their counts. False
// means a sum went past 255; F is then neither changed nor compacted. In the other cases F is
// compacted, even when nothing was folded.
bool FondiFerriCampateContigue(int32_t nCampate, const TDatiFusioneFerri& D, const TSezioniTravata& Sezioni,
                               TFerriOtt& F)
{
    // One pair of neighbouring spans with equal shape and base width within 1 is enough to start
    // the search, which then runs over the bars of the whole set, not just over those of that
    // pair.
    bool apre = false;
    for (int32_t s = 0; s + 1 < nCampate; ++s) {
        const std::size_t a = static_cast<std::size_t>(s), b = a + 1;
        if (a < Sezioni.Forme.size() && b < Sezioni.Forme.size() && Sezioni.Forme[a] == Sezioni.Forme[b] &&
            a < D.BaseSez.size() && b < D.BaseSez.size() && std::fabs(D.BaseSez[a] - D.BaseSez[b]) <= 1.0f)
            apre = true;
    }
    if (apre) {
        // Worked on a copy: a count beyond 255 leaves the set as it was.
        TFerriOtt w = F;
        const std::size_t n = w.nFerriPos.size();
        // Left and right stubs are interchangeable within the top group and within the bottom
        // group, but a top stub never folds with a bottom one.
        auto sup = [](uint8_t t) { return t == checkdata::TF_MonconeSupSx || t == checkdata::TF_MonconeSupDx; };
        auto inf = [](uint8_t t) { return t == checkdata::TF_MonconeInfSx || t == checkdata::TF_MonconeInfDx; };
        // Ordered pairs are visited, so two bars meet twice. Once folded, the count of one is 0
        // and the later visit skips it, which prevents adding it again.
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t i = 0; i < n; ++i) {
                if (i == j || w.TipoFerro[j] == checkdata::TF_Mollettone || w.TipoFerro[i] == checkdata::TF_Mollettone)
                    continue;
                const TPunti& pj = w.Coordinate[j];
                const TPunti& pi = w.Coordinate[i];
                if (pj.size() != pi.size() || pj.empty() || w.fi[j] != w.fi[i] || w.nFerriPos[j] == 0 ||
                    w.nFerriPos[i] == 0)
                    continue;
                if (!((sup(w.TipoFerro[j]) && sup(w.TipoFerro[i])) || (inf(w.TipoFerro[j]) && inf(w.TipoFerro[i]))))
                    continue;
                // Bars may be drawn in opposite directions, so whichever ends coincide, d measures
                // the gap between the other two ends. The missing case, end of j on start of i, is
                // caught when the loops reach the same pair with the roles exchanged.
                float d = 0;
                if (ftaCoincidono(pj.front(), pi.front()))
                    d = ftaDist(pj.back(), pi.back());
                else if (ftaCoincidono(pj.front(), pi.back()))
                    d = ftaDist(pj.back(), pi.front());
                else if (ftaCoincidono(pj.back(), pi.back()))
                    d = ftaDist(pj.front(), pi.front());
                else
                    continue;
                const float lj = ftaLung(pj), li = ftaLung(pi);
                // Written as negated comparisons, so a NaN distance or length also rejects the
                // pair.
                if (!(d < 500.0f) || !(std::fabs(lj - li) < 500.0f))
                    continue;
                // The longer bar survives, and j does when the lengths are equal. With lengths
                // 1200 and 1500 sharing one end and 300 apart at the other, counts 2 and 3 become
                // a single 1500 bar with count 5.
                const std::size_t resta = li > lj ? i : j, via = resta == j ? i : j;
                // Summed in 32 bits before being stored: 200 + 100 gives 300 and is caught here
                // instead of wrapping in the byte count.
                const int32_t somma = w.nFerriPos[resta] + w.nFerriPos[via];
                if (somma > 255)
                    return false;
                w.nFerriPos[resta] = somma;
                w.nFerriPos[via] = 0;
                w.Coordinate[via].clear();
            }
        F = std::move(w);
    }
    CompattaFerriOtt(F);
    return true;
}

// Joins flange and web wall bars that meet on the axis of an inner support, provided the two spans
// have the same section and the joined bar with its anchorages stays below the maximum length.
// Emptied entries are left behind, so the caller has to compact F afterwards.
void UnisciFerriAlaAppoggi(const TDatiAllineati& d, TFerriOtt& F)
{
    if (d.nCampate < 2)
        return;
    auto val = [](const TVettS& v, std::size_t i, float x) { return i < v.size() ? v[i] : x; };
    // Anchorage length with the materials of span k; a span lacking its own safety factors gets
    // 1.5 for GammaC and 1.15 for GammaS. The value returned through rid is not used.
    auto ancoraggio = [&](std::size_t k, float fi, uint8_t tipo) {
        float rid = 0;
        return CalcolaLunghezzaAncoraggio(d.AncoraggioDaMateriali, d.Uncino, 0, d.ModoAncoraggio, 0,
                                          d.MultiploDiametro, val(d.fyk, k, 0), val(d.fck, k, 0), val(d.fctk, k, 0),
                                          val(d.GammaC, k, 1.5f), val(d.GammaS, k, 1.15f), fi, 0,
                                          val(d.LunghezzaBase, k, 0), rid, AncoraggioTipoFerro(tipo, 0, 0, fi));
    };
    auto tipoGiusto = [](uint8_t t) {
        return t == checkdata::TF_DirittoAlaSup || t == checkdata::TF_DirittoAlaInf ||
               t == checkdata::TF_FerroDiPareteAnima_Inf || t == checkdata::TF_FerroDiPareteAnima_Sup;
    };
    for (int32_t s = 0; s + 1 < d.nCampate; ++s) {
        const std::size_t a = static_cast<std::size_t>(s), b = a + 1;
        if (!ftaStessaSezione(d.Sezioni, a, b))
            continue;
        // The axis of span a must end where that of span b starts, within 50 in both directions; a
        // larger step or offset at the support keeps the bars separate.
        if (b >= d.Assi.size() || d.Assi[a].size() < 2 || d.Assi[b].empty() ||
            std::fabs(d.Assi[a][1].x - d.Assi[b][0].x) > 50 || std::fabs(d.Assi[a][1].y - d.Assi[b][0].y) > 50)
            continue;
        const float xa = val(d.DatiFusione.CoordAssePil, b, 0);
        // Supports are taken in order, so joins can chain: a bar extended over the first inner
        // support now ends at the next one, and can be extended again there while the length limit
        // allows it.
        for (std::size_t f = 0; f < F.nFerriPos.size(); ++f)
            for (std::size_t e = 0; e < F.nFerriPos.size(); ++e) {
                if (f == e)
                    continue;
                const TPunti& pf = F.Coordinate[f];
                const TPunti& pe = F.Coordinate[e];
                if (pf.size() < 2 || pe.size() < 2)
                    continue;
                // Exact float equality is intended: GeneraFerriAlaTravata copies the same support
                // coordinate into the ends of both bars. Any rounding applied to those ends in
                // between would stop the joins.
                const bool sulAsse = (pf.back().x == xa && pe.front().x == xa) ||
                                     (pe.back().x == xa && pf.front().x == xa);
                if (!sulAsse || F.TipoFerro[f] != F.TipoFerro[e] || !tipoGiusto(F.TipoFerro[f]))
                    continue;
                if (F.nFerriPos[f] == 0 || F.nFerriPos[f] != F.nFerriPos[e] || F.fi[f] != F.fi[e])
                    continue;
                if (!ftaInLinea(pf, pe, 1.0))
                    continue;
                // Requires e to follow f. A pair given the other way round fails here and is
                // joined when the loops swap the two indices.
                if (std::fabs(pe.front().x - pf.back().x) > 0.1f || std::fabs(pe.front().y - pf.back().y) > 1.0f)
                    continue;
                // The final bar still needs an anchorage at each far end, one computed for each
                // span. For instance 6000 + 5000 with two anchorages of 400 makes 11800, which
                // fits a limit of 12000; a total equal to the limit doesn't.
                if (!(ftaLung(pf) + ftaLung(pe) + ancoraggio(a, F.fi[f], F.TipoFerro[f]) + ancoraggio(b, F.fi[f], F.TipoFerro[f]) <
                      d.LunghezzaMassima))
                    continue;
                ftaUnisci(F, f, e);
            }
    }
}

// Joins web wall bars lying end to end under a single set of materials; other kinds are left
// untouched, and any Abilita other than 1 disables the whole step. Joined bars leave empty entries
// that the caller must compact.
void UnisciFerriAllineati(uint8_t MultiploDiametro, uint8_t Abilita, uint8_t AncoraggioDaMateriali,
                          float LunghezzaMassima, float fyk, float fck, float fctk, float GammaC, float GammaS,
                          float LunghezzaBase, uint8_t Uncino, uint8_t ModoAncoraggio, TFerriOtt& F)
{
    if (Abilita != 1)
        return;
    for (std::size_t f = 0; f < F.nFerriPos.size(); ++f)
        for (std::size_t e = 0; e < F.nFerriPos.size(); ++e) {
            if (f == e)
                continue;
            const TPunti& pf = F.Coordinate[f];
            const TPunti& pe = F.Coordinate[e];
            if (pf.size() < 2 || pe.size() < 2)
                continue;
            if (F.nFerriPos[f] == 0 || F.nFerriPos[f] != F.nFerriPos[e] || F.fi[f] != F.fi[e])
                continue;
            const uint8_t t = F.TipoFerro[f];
            if (t != F.TipoFerro[e] ||
                (t != checkdata::TF_FerroDiPareteAnima_Sup && t != checkdata::TF_FerroDiPareteAnima_Inf))
                continue;
            // Far stricter on slope than the join over supports, 0.001 degrees against 1, so a
            // real kink between two segments keeps its pieces apart.
            if (!ftaInLinea(pf, pe, 0.001) || !ftaCoincidono(pe.front(), pf.back()))
                continue;
            float rid = 0;
            const float A = CalcolaLunghezzaAncoraggio(AncoraggioDaMateriali, Uncino, 0, ModoAncoraggio, 0,
                                                       MultiploDiametro, fyk, fck, fctk, GammaC, GammaS, F.fi[f], 0,
                                                       LunghezzaBase, rid, AncoraggioTipoFerro(t, 0, 0, F.fi[f]));
            // One anchorage length is counted twice, as both ends share the same materials and
            // diameter.
            if (!(ftaLung(pf) + ftaLung(pe) + 2 * A < LunghezzaMassima))
                continue;
            ftaUnisci(F, f, e);
        }
}

} // namespace checks

namespace checks {

namespace {

// Upper flange bars of an inclined span: one piece a segment at `prof`
// below its top, pieces in line joined, then anchored across the kinks as
// the bars of a beam as deep as the flange (`rett`: width, flange
// thickness, cover), appended to `nuovi` as upper flange bars.
void ftaAlaInclinata(const TDatiAllineati& A, std::size_t s, int32_t rot, const TVettS& incl, const TVettS& lung,
                     const std::vector<float>& rett, float x0, float y0, float prof, int32_t num, uint8_t fi,
                     TFerriOtt& nuovi)
{
    const int32_t n = static_cast<int32_t>(incl.size());
    TLineeTravata g;
    CalcolaPoligonaliCampata(u'R', n, rot, 0, 0, incl, lung, rett, g);
    // The polylines are computed from a local origin. All three are moved together, because the
    // bar pieces and the anchorage step below have to work in the same coordinates.
    for (TPunti* l : {&g.Asse, &g.LineaFerri1, &g.LineaFerri2})
        for (auto& q : *l) {
            q.x += x0;
            q.y += y0;
        }
    if (g.Asse.size() < static_cast<std::size_t>(n) + 1)
        return;
    TFerriOtt pezzi;
    for (int32_t k = 0; k < n; ++k) {
        const TPuntoFerro a = g.Asse[static_cast<std::size_t>(k)], b = g.Asse[static_cast<std::size_t>(k + 1)];
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, l = std::hypot(dx, dy);
        // Zero-length and vertical segments give no piece: the slope dy / dx used below would be
        // undefined.
        if (l <= 0 || std::fabs(dx) < 1e-6)
            continue;
        // The parallel `prof` below the segment, cut by the verticals of its ends.
        const double nx = dy / l * (dx > 0 ? 1 : -1), ny = -dx / l * (dx > 0 ? 1 : -1);
        // The normal (nx, ny) points downwards whichever way the segment runs. With dx 4, dy 3 and
        // prof 10 it is (0.6, -0.8), the shifted point lies at (+6, -8) from a and m is 0.75, so
        // the line crosses the vertical of a 12.5 below it: prof is measured square to the slope,
        // not vertically.
        const double px = a.x + prof * nx, py = a.y + prof * ny, m = dy / dx;
        const TPunti p{{a.x, static_cast<float>(py + (a.x - px) * m)}, {b.x, static_cast<float>(py + (b.x - px) * m)}};
        // The wall bar kind is temporary. UnisciFerriAllineati accepts only the two wall kinds, so
        // any other label would leave the pieces unjoined; they are relabelled before anchoring
        // and again when added to nuovi.
        pezzi.Aggiungi(num, fi, p, checkdata::TF_FerroDiPareteAnima_Inf);
    }
    auto v = [&](const TVettS& x, float dflt) { return s < x.size() ? x[s] : dflt; };
    UnisciFerriAllineati(A.MultiploDiametro, 1, A.AncoraggioDaMateriali, A.LunghezzaMassima, v(A.fyk, 0), v(A.fck, 0),
                         v(A.fctk, 0), v(A.GammaC, 1.5f), v(A.GammaS, 1.15f), v(A.LunghezzaBase, 0), A.Uncino,
                         A.ModoAncoraggio, pezzi);
    // Drops the entries emptied by the join before the copy is taken, so that no empty polyline
    // reaches the anchorage step.
    CompattaFerriOtt(pezzi);
    for (auto& t : pezzi.TipoFerro)
        t = checkdata::TF_DirittoInf;
    TFerriOtt prima;
    // Keeps the bars as they were before anchoring. The loop below passes both sets with the same
    // index e, so nothing may reorder or remove entries of pezzi in between.
    CopiaFerriOtt(pezzi, prima);
    TVettS vfyk, vfck, vfctk, vgc, vgs, vlcr;
    RiempiVettoriSegmenti(n, vfyk, vfck, vfctk, vgc, vgs, vlcr, v(A.fyk, 0), v(A.fck, 0), v(A.fctk, 0),
                          v(A.GammaC, 1.5f), v(A.GammaS, 1.15f), v(A.LunghezzaBase, 0));
    CalcolaAncoraggiFerriTravata(n, A.MultiploDiametro, A.AncoraggioDaMateriali, A.Uncino, A.ModoAncoraggio, vfyk,
                                 vfck, vfctk, vgc, vgs, vlcr, g.LineaFerri1, g.LineaFerri2, g.Asse, pezzi);
    for (std::size_t e = 0; e < pezzi.Conta(); ++e) {
        RegistraAncoraggiAllungamento(0, static_cast<int32_t>(e), prima, pezzi);
        nuovi.Aggiungi(pezzi.nFerriPos[e], pezzi.fi[e], pezzi.Coordinate[e], checkdata::TF_DirittoAlaSup);
        // Aggiungi takes no anchorage data, so the four values are written to the entry just added
        // through back(); another bar added in between would receive them instead.
        nuovi.AncoraggioIniziale.back() = pezzi.AncoraggioIniziale[e];
        nuovi.AncoraggioFinale.back() = pezzi.AncoraggioFinale[e];
        nuovi.AncoraggioAggiuntoIniziale.back() = pezzi.AncoraggioAggiuntoIniziale[e];
        nuovi.AncoraggioAggiuntoFinale.back() = pezzi.AncoraggioAggiuntoFinale[e];
    }
}

} // namespace

// Builds the flange bars span by span into a separate set, appends them to Ferri, then joins them
// over the supports and compacts. False is returned only by the range check, with Errore filled
// and Ferri untouched; spans that yield no bars are skipped without an error.
bool GeneraFerriAlaTravata(const TDatiFerriAla& d, const TDatiAllineati& A, TFerriOtt& Ferri, std::string& Errore)
{
    Errore.clear();
    const std::size_t n = static_cast<std::size_t>(std::max(0, d.nCampate));
    const TDatiFusioneFerri& D = A.DatiFusione;
    auto val = [](const auto& v, std::size_t i, auto x) { return i < v.size() ? v[i] : x; };
    // Checked before anything is added: the counts and diameters are bytes.
    for (std::size_t s = 0; s < n; ++s) {
        const float fi = val(d.Diametri, s, 0.0f);
        const int32_t ns = val(d.NumSup, s, 0), ni = val(d.NumInf, s, 0);
        // The diameter is tested after rounding to the nearest integer, as it is later stored:
        // 255.4 passes as 255, while 255.6 becomes 256 and is refused.
        if (fi < 0 || std::lrint(fi) > 255 || ns < 0 || ns > 255 || ni < 0 || ni > 255) {
            Errore = "Barre delle ali della campata " + std::to_string(s + 1) + " fuori campo: armature non generate.";
            return false;
        }
    }
    TFerriOtt nuovi;
    for (std::size_t s = 0; s < n; ++s) {
        if (s >= A.Sezioni.Forme.size() || s >= A.Sezioni.Dimensioni.size())
            continue;
        const TFormaSezione f = FormaSezione(A.Sezioni.Forme[s]);
        const auto& v = A.Sezioni.Dimensioni[s];
        auto dm = [&](std::size_t k) { return k < v.size() ? v[k] : 0.0f; };
        const int32_t r = val(d.RotazioniSezioni, s, 0);
        // The T, double T and cross layouts below apply only to an unrotated section, given as 0
        // or 360. Fondazione is laid out whatever the rotation.
        const bool dritta = std::abs(r) == 0 || r == 360;
        const float c = d.Copriferro;
        const float H = val(D.AltezzaSez, s, 0.0f), ala = val(D.Ala, s, 0.0f);
        const int32_t Ns = val(d.NumSup, s, 0), Ni = val(d.NumInf, s, 0);
        // Depth below the extrados of each flange bar line, with its kind and count.
        struct TLinea {
            float prof;
            uint8_t tipo;
            int32_t num;
        };
        std::vector<TLinea> linee;
        // Here the flange is at the bottom, so its top face is H - ala below the extrados. With H
        // 600, ala 200 and c 30 the bars lie at depth 430.
        if (f == TFormaSezione::Fondazione && Ni > 0)
            linee.push_back({c + (H - ala), checkdata::TF_DirittoAlaInf, Ni});
        else if (f == TFormaSezione::aT && dritta && Ns > 0)
            linee.push_back({ala - c, checkdata::TF_DirittoAlaSup, Ns});
        else if (f == TFormaSezione::DoppioT && dritta) {
            if (Ni > 0)
                linee.push_back({c + dm(5) + dm(6), checkdata::TF_DirittoAlaInf, Ni});
            if (Ns > 0)
                linee.push_back({(dm(5) > 0 ? dm(5) : dm(7)) - c, checkdata::TF_DirittoAlaSup, Ns});
        } else if (f == TFormaSezione::aCroce && dritta) {
            // Both depths start from dm(3). With dm(3) 200, dm(4) 150 and c 30, the Ni bars lie at
            // 320 and the Ns bars at 230.
            if (Ni > 0)
                linee.push_back({dm(4) - c + dm(3), checkdata::TF_DirittoAlaSup, Ni});
            if (Ns > 0)
                linee.push_back({c + dm(3), checkdata::TF_DirittoAlaInf, Ns});
        }
        if (linee.empty())
            continue;
        const TVettS incl = s < d.InclSegmenti.size() ? d.InclSegmenti[s] : TVettS{0.0f};
        // A span whose top changes slope: the upper flange's bars are laid
        // segment by segment and anchored across the kinks like the bars of
        // a beam as deep as the flange.
        bool inclinata = false;
        for (float a : incl) {
            // Brings the angle from radians into the range 0 to 360 degrees; adding 360 between
            // the two remainders turns -10 into 350. Multiples of 180 count as level, and a span
            // with a single segment never sets the flag, however steep it is.
            const double g = std::fmod(std::fmod(double(a) * 180.0 / 3.14159265358979323846, 360.0) + 360.0, 360.0);
            if (incl.size() > 1 && std::fabs(g) > 0.001 && std::fabs(g - 180) > 0.001 && std::fabs(g - 360) > 0.001)
                inclinata = true;
        }
        // No rotation test is needed: for these two shapes linee is filled only when the section
        // is unrotated.
        if (inclinata && (f == TFormaSezione::aT || f == TFormaSezione::DoppioT) && Ns > 0) {
            const TVettS lungI = s < d.LungSegmenti.size() ? d.LungSegmenti[s] : TVettS{};
            // Without one length for each slope the span falls through to the ordinary layout,
            // with its upper flange line still in the list.
            if (lungI.size() == incl.size()) {
                const float x0 = val(D.CoordAssePil, s, 0.0f), y0 = val(D.EstradossoTrave, s, 0.0f);
                const uint8_t fi = static_cast<uint8_t>(std::lrint(val(d.Diametri, s, 0.0f)));
                const float prof = f == TFormaSezione::aT ? ala - c : dm(5) - c;
                ftaAlaInclinata(A, s, r, incl, lungI, {dm(0), f == TFormaSezione::aT ? dm(3) : dm(5), c}, x0, y0, prof, Ns, fi,
                                nuovi);
                // The lower flange of a double tee keeps the straight layout below.
                linee.erase(std::remove_if(linee.begin(), linee.end(),
                                           [](const TLinea& l) { return l.tipo == checkdata::TF_DirittoAlaSup; }),
                            linee.end());
                if (linee.empty())
                    continue;
            }
        }
        TVettS lung = s < d.LungSegmenti.size() ? d.LungSegmenti[s] : TVettS{};
        // With no segment lengths given, the span is one segment from its support axis to the
        // next.
        if (lung.empty())
            lung = {val(D.CoordAssePil, s + 1, 0.0f) - val(D.CoordAssePil, s, 0.0f)};
        const float x0 = val(D.CoordAssePil, s, 0.0f), y0 = val(D.EstradossoTrave, s, 0.0f);
        const uint8_t fi = static_cast<uint8_t>(std::lrint(val(d.Diametri, s, 0.0f)));
        for (const TLinea& l : linee) {
            // The bar line at that depth inside the extrados, cut by the
            // verticals of the supports, following the segments' bends.
            TLineeTravata g;
            // The depth is passed as the cover of a zero-width section one unit deeper than it, so
            // the wanted line comes back as LineaFerri1.
            CalcolaLineeTravata(u'R', static_cast<int32_t>(lung.size()), 0, incl, lung, {0, l.prof + 1, l.prof}, g);
            TPunti p = g.LineaFerri1;
            for (auto& q : p) {
                q.x += x0;
                q.y += y0;
            }
            if (p.size() < 2)
                continue;
            // The ends lie on the support axes: exactly, so that the pieces
            // of two spans meet there.
            p.front().x = x0;
            // The next span starts from this same stored value, which the exact comparison in
            // UnisciFerriAlaAppoggi depends on. If the closing support has no coordinate, the
            // computed end is kept.
            if (s + 1 < D.CoordAssePil.size())
                p.back().x = D.CoordAssePil[s + 1];
            nuovi.Aggiungi(l.num, fi, std::move(p), l.tipo);
        }
    }
    for (std::size_t e = 0; e < nuovi.Conta(); ++e) {
        Ferri.Aggiungi(nuovi.nFerriPos[e], nuovi.fi[e], nuovi.Coordinate[e], nuovi.TipoFerro[e]);
        Ferri.AncoraggioIniziale.back() = nuovi.AncoraggioIniziale[e];
        Ferri.AncoraggioFinale.back() = nuovi.AncoraggioFinale[e];
        Ferri.AncoraggioAggiuntoIniziale.back() = nuovi.AncoraggioAggiuntoIniziale[e];
        Ferri.AncoraggioAggiuntoFinale.back() = nuovi.AncoraggioAggiuntoFinale[e];
    }
    // Runs over the whole of Ferri, so flange and web wall bars that were already there can be
    // joined too. Compaction must follow, to remove the entries this leaves empty.
    UnisciFerriAlaAppoggi(A, Ferri);
    CompattaFerriOtt(Ferri);
    return true;
}

} // namespace checks
