// The bars of a beam line in drawing coordinates: the span groups joined
// over the supports where they meet and fit a stock bar, then moved into
// one bar set.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

using checkdata::TPuntoFerro;

// An index past the end reads as 0, so a section with fewer dimensions than its shape uses gives a
// partial sum instead of a read outside the vector.
float ftkDim(const std::vector<float>& d, std::size_t i) { return i < d.size() ? d[i] : 0.0f; }

// Angles match within 0.001 with no wrapping, so 360 has to be tested beside 0, and -90 does not
// match 270.
bool ftkAngolo(int32_t r, float v) { return std::fabs(static_cast<float>(r) - v) <= 0.001f; }

} // namespace

// Tells whether the top and bottom bars may run on from span Prima into span Seconda. Both flags
// start false, and the two heights are written only once the axis, material and array checks have
// passed. On an earlier return they keep the caller's values, which is how prova recognises a
// refusal: it presets them to -1e30 and 1e30.
void ValutaFusioneFerriAppoggio(int32_t Prima, int32_t Seconda, const TSezioniTravata& Sezioni,
                                const std::vector<TPunti>& Assi, const std::vector<int32_t>& RotazioniSezioni,
                                const TVettS& /*CoordAssePil*/, const TPunti& /*Ferro*/, int32_t Lato,
                                float& AltezzaPrima, float& AltezzaSeconda, bool& ProseguiSup, bool& ProseguiInf)
{
    ProseguiSup = ProseguiInf = false;
    const std::size_t a = static_cast<std::size_t>(Prima), b = static_cast<std::size_t>(Seconda);
    // Span a needs its end point and span b only its start point, hence the different size checks.
    if (Prima < 0 || Seconda < 0 || a >= Assi.size() || b >= Assi.size() || Assi[a].size() < 2 || Assi[b].empty())
        return;
    // The end of one axis and the start of the next may differ by up to 50 along x and along y,
    // each taken alone: a gap of (40, 45) still counts as meeting.
    if (std::fabs(Assi[b][0].x - Assi[a][1].x) > 50 || std::fabs(Assi[b][0].y - Assi[a][1].y) > 50)
        return;
    // A span with no material entry counts as 'C', so it can still join a neighbour marked 'C'.
    auto materiale = [&](std::size_t i) { return i < Sezioni.Materiali.size() ? Sezioni.Materiali[i] : u'C'; };
    if (materiale(a) != materiale(b))
        return;
    if (a >= Sezioni.Forme.size() || b >= Sezioni.Forme.size() || a >= Sezioni.Dimensioni.size() ||
        b >= Sezioni.Dimensioni.size())
        return;
    // Lato picks which dimensions add up: 1 takes 0, 1 and 2 of a T or double T, 2 takes 0, 3 and
    // 4 of a double T. Any other case, such as the -1 passed by prova, gives dimension 0 alone.
    auto altezza = [&](std::size_t i) {
        const auto& d = Sezioni.Dimensioni[i];
        const TFormaSezione f = FormaSezione(Sezioni.Forme[i]);
        if (Lato == 1 && (f == TFormaSezione::aT || f == TFormaSezione::DoppioT))
            return ftkDim(d, 0) + ftkDim(d, 1) + ftkDim(d, 2);
        if (Lato == 2 && f == TFormaSezione::DoppioT)
            return ftkDim(d, 0) + ftkDim(d, 3) + ftkDim(d, 4);
        return ftkDim(d, 0);
    };
    AltezzaPrima = altezza(a);
    AltezzaSeconda = altezza(b);
    const char16_t fa = Sezioni.Forme[a], fb = Sezioni.Forme[b];
    // Two rectangles run on at both faces whatever their depths; a caller that cares about a step
    // must compare the heights itself.
    if (FormaSezione(fa) == TFormaSezione::Rettangolare && FormaSezione(fb) == TFormaSezione::Rettangolare) {
        ProseguiSup = ProseguiInf = true;
        return;
    }
    auto nota = [](char16_t lettera) {
        const TFormaSezione f = FormaSezione(lettera);
        return f == TFormaSezione::Rettangolare || f == TFormaSezione::aT || f == TFormaSezione::DoppioT ||
               f == TFormaSezione::aCroce;
    };
    if (!nota(fa) || !nota(fb))
        return;
    // Every section hangs from the top face of the line: top bars line up
    // when the covers agree, bottom bars when the depths of their layer do.
    float ha = 0, ca = 0, hb = 0, cb = 0;
    const int32_t ra = a < RotazioniSezioni.size() ? RotazioniSezioni[a] : 0;
    const int32_t rb = b < RotazioniSezioni.size() ? RotazioniSezioni[b] : 0;
    AltezzaCopriferroSezione(fa, ra, Sezioni.Dimensioni[a], ha, ca);
    AltezzaCopriferroSezione(fb, rb, Sezioni.Dimensioni[b], hb, cb);
    // Both depths start at 0, so a section that gets no positive depth refuses both faces here.
    if (ha <= 0 || hb <= 0)
        return;
    ProseguiSup = std::fabs(ca - cb) <= 10;
    // The bottom layer lies at depth less cover. With depths 500 and 505 and covers of 40, the
    // layers lie at 460 and 465 and the bars run on; with depths 500 and 600 the difference is 100
    // and they stop.
    ProseguiInf = std::fabs((ha - ca) - (hb - cb)) <= 10;
}

// Reads each span's section into width, depth and cover, then runs the joining steps in order over
// the groups in F. Each join adds an entry to Ferri and takes its bars out of F, so a later step
// sees only what earlier ones left. The remainder is transferred at the end. The call changes F,
// D.BaseSez and, for foundation spans, the sections in d.
void CalcolaCoordinateFerriTravata(TDatiCoordinateFerri& d, float& CopriferroMassimo, TDatiFusioneFerri& D,
                                   TFerroCampata& F, TFerriOtt& Ferri)
{
    const int32_t n = std::max(0, d.nCampate);
    const std::size_t nu = static_cast<std::size_t>(n);
    auto val = [](const TVettS& v, std::size_t i, float dflt) { return i < v.size() ? v[i] : dflt; };

    // 1. Base lengths.
    TVettS base;
    CopiaLunghezzeFerri(d.Duttilita, d.ModoAncoraggio == 1 ? 3 : 5, D.AltezzaSez, base);
    // 2.-3. Widths, heights and covers.
    if (D.BaseSez.size() < nu)
        D.BaseSez.resize(nu, 0.0f);
    // H and C have one entry per span. A shape or angle not handled below leaves them at 0 and
    // leaves BaseSez as it came in.
    std::vector<float> H(nu, 0.0f), C(nu, 0.0f);
    for (std::size_t s = 0; s < nu; ++s) {
        if (s >= d.Sezioni.Forme.size() || s >= d.Sezioni.Dimensioni.size())
            continue;
        const TFormaSezione f = FormaSezione(d.Sezioni.Forme[s]);
        const auto& dim = d.Sezioni.Dimensioni[s];
        const int32_t r = s < d.RotazioniSezioni.size() ? d.RotazioniSezioni[s] : 0;
        const bool dritta = ftkAngolo(r, 0) || ftkAngolo(r, 180) || ftkAngolo(r, 360);
        const bool ruotata = ftkAngolo(r, 90) || ftkAngolo(r, 270);
        if (f == TFormaSezione::Rettangolare && dritta) {
            D.BaseSez[s] = ftkDim(dim, 0), H[s] = ftkDim(dim, 1), C[s] = ftkDim(dim, 2);
        } else if (f == TFormaSezione::Rettangolare && ruotata) {
            // On its side, a rectangle swaps width and depth: dimensions 300, 500, 40 give width
            // 500, depth 300 and the same cover of 40.
            D.BaseSez[s] = ftkDim(dim, 1), H[s] = ftkDim(dim, 0), C[s] = ftkDim(dim, 2);
        } else if (f == TFormaSezione::aT && dritta) {
            D.BaseSez[s] = ftkDim(dim, 0), H[s] = ftkDim(dim, 3) + ftkDim(dim, 4), C[s] = ftkDim(dim, 5);
        } else if (f == TFormaSezione::DoppioT && dritta) {
            D.BaseSez[s] = ftkDim(dim, 0), H[s] = ftkDim(dim, 5) + ftkDim(dim, 6) + ftkDim(dim, 7);
            C[s] = ftkDim(dim, 8);
        } else if (f == TFormaSezione::aCroce && dritta) {
            D.BaseSez[s] = ftkDim(dim, 0), H[s] = ftkDim(dim, 3) + ftkDim(dim, 4) + ftkDim(dim, 5);
            C[s] = ftkDim(dim, 6);
        }
    }
    // With no spans there is no largest element to dereference, so the cover is 0.
    CopriferroMassimo = nu > 0 ? *std::max_element(C.begin(), C.end()) : 0.0f;

    // 4. A new set.
    Ferri = TFerriOtt{};

    // The anchorage of a bar of kind `tipo` in span s: the bond of its face
    // and depth in the span's section.
    auto La = [&](std::size_t s, float fi, uint8_t tipo) {
        float rid = 0;
        return CalcolaLunghezzaAncoraggio(d.AncoraggioDaMateriali, d.Uncino, 0, d.ModoAncoraggio, 0, d.MultiploDiametro,
                                          val(d.fyk, s, 0), val(d.fck, s, 0), val(d.fctk, s, 0), val(d.GammaC, s, 1.5f),
                                          val(d.GammaS, s, 1.15f), fi, 0, val(base, s, 0), rid,
                                          AncoraggioTipoFerro(tipo, s < nu ? H[s] : 0.0f, s < nu ? C[s] - fi / 2 : 0.0f, fi));
    };
    // Ferri stores diameters in one byte, so the value is rounded to the nearest integer and held
    // within 0 to 255.
    auto Dround = [&](std::size_t s) {
        return static_cast<uint8_t>(std::clamp<long>(std::lrint(val(d.Diametri, s, 0)), 0, 255));
    };
    auto lung = [](const TPunti& p) {
        float l = 0;
        LunghezzaPolilinea(p, l);
        return l;
    };

    enum class ftkAnc { Nessuno, Inizio, Fine, Entrambi };
    enum class ftkFi { Prima, Maggiore };
    enum class ftkReggi { DiA, DiB, No };
    // One joining rule: A gives the bar in span j and B the one in span j+1. The four flags switch
    // on the optional tests in prova; fi, reggi and anc choose the diameter, the source of the
    // Reggistaffe flag and the ends to lengthen.
    struct TPasso {
        int passo;
        TFerriDiritti* A;
        TFerriDiritti* B;
        bool escluse, diametri, inferiori, altezze;
        uint8_t tipo;
        ftkFi fi;
        ftkReggi reggi;
        ftkAnc anc;
    };
    // Polyline of the joined bar from A at span j and B at span j+1.
    auto polilinea = [](int passo, const TPunti& a, const TPunti& b) {
        TPunti p;
        switch (passo) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
            // In steps 5 and 7, A is a right stub, whose points run from the support into its
            // span, so its far end is a[1] and not a[0].
            p = {passo == 5 || passo == 7 ? a[1] : a[0], b[1]};
            break;
        case 2:
            p = {a[0], a[1], a[2], a[3], a[4], b[1]};
            break;
        case 3:
            p = {a[1], b[1], b[2], b[3], b[4], b[5]};
            break;
        default: // 8, 9
            // Two stubs meeting keep the support point a[0] between their far ends, so this
            // polyline has three points.
            p = {a[1], a[0], b[1]};
            break;
        }
        return p;
    };
    // Tries one rule at the support between spans j and j+1. Nothing is modified until all tests
    // have passed, so a refused join leaves both groups ready for the next step.
    auto prova = [&](const TPasso& ps, std::size_t j) {
        TFerriDiritti& A = *ps.A;
        TFerriDiritti& B = *ps.B;
        const std::size_t k = j + 1;
        if (j >= A.nFerriCampata.size() || k >= B.nFerriCampata.size())
            return;
        const int32_t a = A.nFerriCampata[j], b = B.nFerriCampata[k];
        // A count of 0 also means that an earlier join used up the bars of that span.
        if (a < 1 || b < 1)
            return;
        // 6b-c: the spans meet at the support, of one material.
        float ha = -1e30f, hb = 1e30f;
        bool fs = false, fin = false;
        ValutaFusioneFerriAppoggio(static_cast<int32_t>(j), static_cast<int32_t>(k), d.Sezioni, d.Assi,
                                   d.RotazioniSezioni, D.CoordAssePil, {}, -1, ha, hb, fs, fin);
        // Catches a refusal by the call above, where the presets are still 2e30 apart, as well as
        // first dimensions that differ by more than 1.
        if (std::fabs(ha - hb) > 1)
            return;
        if (j >= d.Assi.size() || k >= d.Assi.size() || d.Assi[j].size() < 2 || d.Assi[k].empty())
            return;
        if (std::fabs(d.Assi[j][1].x - d.Assi[k][0].x) > 50 || std::fabs(d.Assi[j][1].y - d.Assi[k][0].y) > 50)
            return;
        // 6d-f.
        if (ps.escluse && ((j < d.CampateEscluse.size() && d.CampateEscluse[j]) ||
                           (k < d.CampateEscluse.size() && d.CampateEscluse[k])))
            return;
        // Exact comparison, before any rounding: 16 and 16.2 do not join, although both would be
        // stored as 16.
        if (ps.diametri && val(d.Diametri, j, 0) != val(d.Diametri, k, 0))
            return;
        if (ps.inferiori && !d.UnisciFerriInferiori)
            return;
        if (ps.altezze && std::fabs(H[j] - H[k]) > 1)
            return;
        if (j >= d.Sezioni.Forme.size() || k >= d.Sezioni.Forme.size() || d.Sezioni.Forme[j] != d.Sezioni.Forme[k])
            return;
        if (std::fabs(D.BaseSez[j] - D.BaseSez[k]) > 1)
            return;
        const TPunti& pa = A.Coordinate[j];
        const TPunti& pb = B.Coordinate[k];
        // A bent-up bar has six points, every other bar two.
        if (pa.size() < (ps.passo == 2 ? 5u : 2u) || pb.size() < (ps.passo == 3 ? 6u : 2u))
            return;
        // 6g.
        const float L = d.LunghezzaMassima;
        // The anchorage uses the unrounded diameter of span j; up to step 7 it is counted twice,
        // once for each end.
        const float la = La(j, val(d.Diametri, j, 0), ps.tipo);
        if (ps.passo == 1) {
            // Step 1 measures whole spans instead of polylines, and the limit itself is refused.
            // With anchorages of 600 and spans of 5000 and 5500 the sum is 11700, which fits a
            // maximum of 12000.
            const float somma = 2 * la + val(D.LungCampata, j, 0) + val(D.LungCampata, k, 0);
            if (!(somma < L))
                return;
        } else if (ps.passo <= 7) {
            if (!(2 * la + lung(pa) + lung(pb) <= L))
                return;
        } else if (!(la + lung(pa) + lung(pb) + La(k, val(d.Diametri, k, 0), ps.tipo) <= L))
            return;

        // 7. The joined entry.
        const uint8_t fi = ps.fi == ftkFi::Prima ? Dround(j) : std::max(Dround(j), Dround(k));
        const bool reggi = ps.reggi == ftkReggi::DiA   ? (j < A.Reggistaffe.size() && A.Reggistaffe[j])
                           : ps.reggi == ftkReggi::DiB ? (k < B.Reggistaffe.size() && B.Reggistaffe[k])
                                                       : false;
        // The joined entry takes the smaller count. With 5 bars in A and 3 in B, 3 are joined, B
        // is emptied and A keeps 2. The points are copied here, before the code below clears the
        // source polylines.
        Ferri.Aggiungi(std::min(a, b), fi, polilinea(ps.passo, pa, pb), ps.tipo);
        Ferri.Reggistaffe.back() = reggi;
        const int32_t riga = static_cast<int32_t>(Ferri.nFerriPos.size()) - 1;
        // 8. Counts: the group with more bars keeps the rest with its polyline.
        if (a <= b) {
            A.Coordinate[j].clear();
            A.nFerriCampata[j] = 0;
        }
        if (b <= a) {
            B.Coordinate[k].clear();
            B.nFerriCampata[k] = 0;
        }
        if (a < b)
            B.nFerriCampata[k] = b - a;
        if (b < a)
            A.nFerriCampata[j] = a - b;
        // 9. Anchorage of the stub ends joined.
        if (ps.anc != ftkAnc::Nessuno) {
            TFerriOtt copia;
            // The copy must be taken before the ends move, because RegistraAncoraggiAllungamento
            // receives the set both before and after the lengthening.
            CopiaFerriOtt(Ferri, copia);
            TPunti& p = Ferri.Coordinate.back();
            // Ends move along x only, the first point backwards and the last one forwards, by the
            // anchorage of the span in which that end lies.
            if (ps.anc == ftkAnc::Inizio || ps.anc == ftkAnc::Entrambi)
                p.front().x -= La(j, fi, ps.tipo);
            if (ps.anc == ftkAnc::Fine || ps.anc == ftkAnc::Entrambi)
                p.back().x += La(k, fi, ps.tipo);
            RegistraAncoraggiAllungamento(0, riga, copia, Ferri);
        }
    };

    // These arrays hold pointers into F, so the counts reduced by a join are the ones the
    // transfers read at the end.
    const std::array<TFerriDiritti*, 3> supSx{&F.FerriMonconiSupSx1, &F.FerriMonconiSupSx2, &F.FerriMonconiSupSx3};
    const std::array<TFerriDiritti*, 3> supDx{&F.FerriMonconiSupDx1, &F.FerriMonconiSupDx2, &F.FerriMonconiSupDx3};
    const std::array<TFerriDiritti*, 3> infSx{&F.FerriMonconiInfSx1, &F.FerriMonconiInfSx2, &F.FerriMonconiInfSx3};
    const std::array<TFerriDiritti*, 3> infDx{&F.FerriMonconiInfDx1, &F.FerriMonconiInfDx2, &F.FerriMonconiInfDx3};
    using checkdata::TF_DirittoInf;
    using checkdata::TF_DirittoSup;
    using checkdata::TF_MonconeInfSx;
    using checkdata::TF_MonconeSupSx;
    using checkdata::TF_Sagomato;
    // With no spans, nu - 1 would wrap round to a huge unsigned value and the loops would run far
    // out of range.
    const std::size_t appoggi = nu >= 1 ? nu - 1 : 0;
    // Step 1.
    for (std::size_t j = 0; j < appoggi; ++j) {
        // Supports go from left to right and counts shrink on the way. With 2, 3 and 1 bars in
        // three spans, the first support joins 2 and leaves 1 in the middle span, which the next
        // support joins to the third.
        prova({1, &F.FerriDirittiSuperiori, &F.FerriDirittiSuperiori, true, true, false, false, TF_DirittoSup,
               ftkFi::Prima, ftkReggi::DiB, ftkAnc::Nessuno},
              j);
        // Bottom bars also need equal depths, since they lie at the lower face.
        // UnisciFerriInferiori is not consulted here, only in steps 6, 7 and 9.
        prova({1, &F.FerriDirittiInferiori, &F.FerriDirittiInferiori, true, true, false, true, TF_DirittoInf,
               ftkFi::Prima, ftkReggi::DiB, ftkAnc::Nessuno},
              j);
    }
    // Steps 2 to 7: at each support the stub groups 1, 2, 3.
    auto passoStub = [&](int passo, bool stubInB, TFerriDiritti* fisso, const std::array<TFerriDiritti*, 3>& stub,
                         bool inferiori, bool altezze, uint8_t tipo, ftkReggi reggi, ftkAnc anc) {
        // At one support the three stub groups are tried in turn against the same fixed bars, so
        // group 2 can take the bars that group 1 left over.
        for (std::size_t j = 0; j < appoggi; ++j)
            for (TFerriDiritti* g : stub)
                prova({passo, stubInB ? fisso : g, stubInB ? g : fisso, false, true, inferiori, altezze, tipo,
                       ftkFi::Prima, reggi, anc},
                      j);
    };
    // Bent bars come before straight ones, so they have first choice of the top stubs. The end
    // lengthened is the one in the stub's span.
    passoStub(2, true, &F.FerriSagomati, supSx, false, false, TF_Sagomato, ftkReggi::No, ftkAnc::Fine);
    passoStub(3, false, &F.FerriSagomati, supDx, false, false, TF_Sagomato, ftkReggi::No, ftkAnc::Inizio);
    passoStub(4, true, &F.FerriDirittiSuperiori, supSx, false, false, TF_DirittoSup, ftkReggi::DiA, ftkAnc::Fine);
    passoStub(5, false, &F.FerriDirittiSuperiori, supDx, false, false, TF_DirittoSup, ftkReggi::DiB, ftkAnc::Inizio);
    passoStub(6, true, &F.FerriDirittiInferiori, infSx, true, true, TF_DirittoInf, ftkReggi::DiA, ftkAnc::Fine);
    passoStub(7, false, &F.FerriDirittiInferiori, infDx, true, true, TF_DirittoInf, ftkReggi::DiB, ftkAnc::Inizio);
    // Steps 8 and 9: three passes each.
    auto passoCoppie = [&](int passo, const std::array<TFerriDiritti*, 3>& dx, const std::array<TFerriDiritti*, 3>& sx,
                           bool inferiori, uint8_t tipo) {
        // The group of right stubs is the outer loop: group 1 is tried at all supports, against
        // the three left groups, before group 2 starts.
        for (TFerriDiritti* a : dx)
            for (std::size_t j = 0; j < appoggi; ++j)
                for (TFerriDiritti* b : sx)
                    prova({passo, a, b, false, false, inferiori, inferiori, tipo, ftkFi::Maggiore, ftkReggi::No,
                           ftkAnc::Entrambi},
                          j);
    };
    // A joined pair is recorded with the left stub type, although it covers both sides of the
    // support.
    passoCoppie(8, supDx, supSx, false, TF_MonconeSupSx);
    passoCoppie(9, infDx, infSx, true, TF_MonconeInfSx);

    // 11. What is left, group by group.
    TrasferisciFerriDiritti(n, TF_DirittoSup, F.FerriDirittiSuperiori, Ferri);
    TrasferisciFerriDiritti(n, TF_DirittoInf, F.FerriDirittiInferiori, Ferri);
    TrasferisciFerriDiritti(n, TF_Sagomato, F.FerriSagomati, Ferri);
    // Bent bars taken from the bottom bars alone are bars too: they go into
    // the set with the others rather than being lost with their group.
    TrasferisciFerriDiritti(n, TF_Sagomato, F.FerriSagomatiAggiuntivi, Ferri);
    for (TFerriDiritti* g : supSx)
        TrasferisciFerriDiritti(n, TF_MonconeSupSx, *g, Ferri);
    for (TFerriDiritti* g : supDx)
        TrasferisciFerriDiritti(n, checkdata::TF_MonconeSupDx, *g, Ferri);
    for (TFerriDiritti* g : infSx)
        TrasferisciFerriDiritti(n, TF_MonconeInfSx, *g, Ferri);
    for (TFerriDiritti* g : infDx)
        TrasferisciFerriDiritti(n, checkdata::TF_MonconeInfDx, *g, Ferri);

    // 12. Foundation spans get their own section back.
    for (std::size_t s = 0; s < nu; ++s)
        if (s < D.TipoFondazione.size() && D.TipoFondazione[s] && s < d.Sezioni.Dimensioni.size() &&
            s < d.Sezioni.Forme.size()) {
            // Comes after the joins because the depths and the shape test read d.Sezioni as it was
            // passed in. The shape becomes 'F' even where DimInt has no entry for the span.
            if (s < D.DimInt.size())
                d.Sezioni.Dimensioni[s] = D.DimInt[s];
            d.Sezioni.Forme[s] = u'F';
            if (s < d.RotazioniSezioni.size() && s < D.AngoloRotSezVettInt.size())
                d.RotazioniSezioni[s] = D.AngoloRotSezVettInt[s];
        }
    // 13. Every anchorage array as long as the set.
    const std::size_t nf = Ferri.nFerriPos.size();
    // Added entries get 0, so the four arrays can be indexed by the same row as nFerriPos.
    Ferri.AncoraggioIniziale.resize(nf, 0);
    Ferri.AncoraggioFinale.resize(nf, 0);
    Ferri.AncoraggioAggiuntoIniziale.resize(nf, 0);
    Ferri.AncoraggioAggiuntoFinale.resize(nf, 0);
}

} // namespace checks
