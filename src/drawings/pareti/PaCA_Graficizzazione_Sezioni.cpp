// The vertical bar runs of a panel, the horizontal and the vertical
// section and the grid-line marks of the wall drawing data.
#include <algorithm>
#include <cmath>
#include <limits>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "platform/vantor2/Materiali.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace drawings::pareti {

namespace {

// Flag and length change together, so a run without an upper bend has length 0.
// SpezzaBarreVerticali relies on this: it adds both bend lengths to the run without looking at the
// flags.
void PiegaSup(TB_VertLong& r, bool si, float beta)
{
    r.PiegSup = si;
    r.L_PiegSup = si ? beta : 0;
}
void PiegaInf(TB_VertLong& r, bool si, float beta)
{
    r.PiegInf = si;
    r.L_PiegInf = si ? beta : 0;
}

// The piece count of a run of length D between two bends (Lmax, E): the
// least count from 2 up whose pieces, laps included, stay within Lmax.
int NumeroPezzi(float D, float piega, float Lmax, float E)
{
    // With two pieces each one is an end piece: its share q, one lap E and at most one bend. From
    // three on, the middle pieces carry E at both ends. With D 3000, bend 20, E 60 and Lmax 1200,
    // two pieces need 1580 and fail; three need max(1120, 1080) and fit. The count stops at 255
    // because the piece number is stored in a uint8_t.
    for (int c = 2; c <= 255; ++c) {
        const float q = D / static_cast<float>(c);
        const bool ok = c == 2 ? Lmax >= piega + E + q : Lmax >= std::max(q + 2 * E, piega + E + q);
        if (ok)
            return c;
    }
    // Reached when no count fits, for instance when 2 * E alone exceeds Lmax, since adding pieces
    // shortens q but not the laps.
    throw vantor::EMovra("Barre verticali della parete: lunghezza massima delle barre insufficiente per le "
                         "sovrapposizioni di " + std::to_string(static_cast<int>(std::lround(E))) + " cm");
}

} // namespace

// --- Vertical runs -----------------------------------------------------------

void SpezzaBarreVerticali(TVett_BVL& tratti, float Lmax, float E, float zonaCritica)
{
    // A limit of 500 or less, or one not longer than E, leaves the runs uncut instead of raising
    // the error of NumeroPezzi.
    if (Lmax <= 500 || Lmax <= E || tratti.empty())
        return;
    // The result is gathered apart and assigned at the end, so an exception from NumeroPezzi or
    // from the range check leaves the caller's runs as they were.
    TVett_BVL r;
    for (const auto& t : tratti) {
        const float D = t.Z_F - t.Z_In;
        // The bends count towards the bar's length. A run that fits passes unchanged, its B_LivInt
        // included.
        if (Lmax >= D + t.L_PiegInf + t.L_PiegSup) {
            r.push_back(t);
            continue;
        }
        // The longer of the two bends stands for both ends, so the count holds whichever end piece
        // carries it.
        const int c = NumeroPezzi(D, std::max(t.L_PiegSup, t.L_PiegInf), Lmax, E);
        const float primo = t.Z_In + D / c + E; // top of the lowest piece, its lap below it
        // Taken when the first lap of an even split, from primo - 2 * E to primo, would start
        // below the critical height, and the longer lowest piece with its lower bend still fits
        // Lmax. For a run 0 to 2000 with E 60, Lmax 1200 and critical height 1000, the lap would
        // start at 940, so the pieces become 0 to 1120 and 1000 to 2000. If the longer piece does
        // not fit, the even split below is used.
        if (t.Z_In < zonaCritica && primo - 2 * E < zonaCritica && zonaCritica < t.Z_F &&
            zonaCritica + 2 * E - t.Z_In + t.L_PiegInf <= Lmax) {
            // The lowest piece runs through the critical height and laps
            // above it; the rest is split on its own.
            TB_VertLong basso = t, resto = t;
            basso.B_LivInt = 1;
            basso.Z_F = zonaCritica + 2 * E;
            basso.PiegSup = false, basso.L_PiegSup = 0;
            // The rest starts at the critical height while the lowest piece ends 2 * E above it,
            // the same overlap as between the pieces of an even split.
            resto.Z_In = zonaCritica;
            resto.PiegInf = false, resto.L_PiegInf = 0;
            TVett_BVL sopra{resto};
            // The rest may still be too long, so it goes through the same splitting. Critical
            // height 0 keeps a rest that starts above 0 out of this branch, so the recursion ends.
            SpezzaBarreVerticali(sopra, Lmax, E, 0);
            // Checked before the cast below, which would otherwise wrap the piece number.
            if (sopra.size() + 1 > 255)
                vantor::LanciaRangeError(static_cast<long long>(sopra.size()) + 1, 1, 255);
            r.push_back(basso);
            for (std::size_t q = 0; q < sopra.size(); ++q) {
                // The recursion numbers its pieces from 1, or leaves an uncut run's number as it
                // was; they are renumbered from 2 because the lowest piece is 1.
                sopra[q].B_LivInt = static_cast<uint8_t>(q + 2);
                r.push_back(sopra[q]);
            }
            continue;
        }
        // Each piece reaches E past its share at an inner joint, so neighbours overlap by 2 * E. A
        // run 0 to 3000 in three pieces with E 60 gives 0 to 1060, 940 to 2060 and 1940 to 3000.
        // Only the first piece keeps the lower bend and only the last the upper one.
        for (int q = 1; q <= c; ++q) {
            TB_VertLong p = t;
            p.B_LivInt = static_cast<uint8_t>(q);
            if (q == 1) {
                p.Z_F = t.Z_In + D / c + E;
                p.PiegSup = false, p.L_PiegSup = 0;
            } else if (q == c) {
                p.Z_In = t.Z_F - D / c - E;
                p.PiegInf = false, p.L_PiegInf = 0;
            } else {
                p.Z_In = t.Z_In + D * static_cast<float>(q - 1) / c - E;
                p.Z_F = t.Z_In + D * static_cast<float>(q) / c + E;
                p.PiegSup = p.PiegInf = false, p.L_PiegSup = p.L_PiegInf = 0;
            }
            r.push_back(p);
        }
    }
    tratti = r;
}

// Borrows the vertical splitting by copying each run into a vertical record and back. Both copies
// fill the records by position, so changing the field order in either type would silently swap
// ends or bends.
void SpezzaBarreOrizzontali(TVett_BOL& tratti, float Lmax, float E)
{
    TVett_BVL v;
    for (const auto& t : tratti)
        v.push_back({t.B_LivInt, t.X_In, t.X_F, t.Ind_Liv, t.L_Pieg_Dx, t.L_Pieg_Sx, t.Pieg_DX, t.Pieg_Sx});
    // No critical height is given, so the one in the function's declaration applies.
    SpezzaBarreVerticali(v, Lmax, E);
    tratti.clear();
    for (const auto& t : v)
        tratti.push_back({t.B_LivInt, t.Z_In, t.Z_F, t.Ind_Liv, t.L_PiegInf, t.L_PiegSup, t.PiegInf, t.PiegSup});
}

// The joined list is built in a local copy, so out may be the same vector as a or b. The runs of a
// come first, then those of b, with no sorting or merging.
void UnisciTrattiVerticali(const TVett_BVL& a, const TVett_BVL& b, TVett_BVL& out)
{
    TVett_BVL r = a;
    r.insert(r.end(), b.begin(), b.end());
    out = r;
}

namespace {
// A length of the panel's bars by the materials' rule, never below the
// preferences' count of diameters; the count alone where the materials
// cannot give one.
template <class Regola>
float LunghezzaDaiMaterialiPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi, Regola regola)
{
    // The diameter is in mm and the result in cm: 16 mm at a factor of 40 gives 64 cm.
    const float diametri = fi * static_cast<float>(checkdata::FattoreAncoraggio(in.Geom)) / 10;
    const auto& m = vantor::At(in.DIP, j).Mat;
    // The rule takes the diameter as a uint8_t, so a value outside 1 to 255 must not reach the
    // cast below; it gets the count of diameters instead.
    if (!m.M_Cls || !m.M_Arm_V || fi <= 0 || fi > 255)
        return diametri;
    const auto& a = m.Aderenza;
    // The bond values replace the panel's own materials only when both fck and the divisor GammaS
    // are positive. Concrete and steel switch together, so the two sources are not mixed.
    const bool letta = a.fck > 0 && a.GammaS > 0;
    const float fck = (letta ? a.fck : m.M_Cls->fck) / 10,
                fyd = (letta ? a.fyk / a.GammaS : m.M_Arm_V->fyd()) / 10; // N/mm²
    // Written as a negated comparison so that a NaN strength also falls back to the count of
    // diameters.
    if (!(fck > 0) || !(fyd > 0))
        return diametri;
    // The rule's length is brought from mm to cm before it is compared with the count of
    // diameters.
    return std::max(diametri, regola(static_cast<uint8_t>(fi), fyd, fck) / 10);
}
} // namespace

// Supplies the lap rule to the shared template; the drawing uses the result as E, the length by
// which a bar runs past a level.
float LunghezzaSovrapposizionePannello(const checkdata::TInputPSCA& in, std::size_t j, int fi)
{
    return LunghezzaDaiMaterialiPannello(in, j, fi, [](uint8_t d, float fyd, float fck) {
        return static_cast<float>(checks::CalcolaLunghezzaSovrapposizione(d, fyd, fck));
    });
}

// The counterpart of the lap length with the anchorage rule. It is also the lower bound of the
// diagonal and longitudinal anchorages below.
float LunghezzaAncoraggioPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi)
{
    return LunghezzaDaiMaterialiPannello(in, j, fi, [](uint8_t d, float fyd, float fck) {
        return static_cast<float>(checks::CalcolaLunghezzaAncoraggio(d, fyd, fck));
    });
}

namespace {
// The anchorage materials of panel j's bars; false where it has none.
bool MaterialiAncoraggioPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi,
                                 checks::TMaterialiAncoraggio& mat)
{
    // Tested first, so the panel index is in range before it is used. On a false return mat is
    // left untouched and the callers keep their simple length.
    if (j >= in.DIP.size() || fi <= 0)
        return false;
    const auto& m = in.DIP[j].Mat;
    if (!m.M_Cls || !m.M_Arm_V)
        return false;
    // The panel's bond record comes first when it is filled. The list is positional: steel
    // strength and factor, then concrete tensile strength and factor, then the code.
    if (const auto& a = m.Aderenza; a.fck > 0) {
        mat = {a.fyk, a.GammaS, a.fctk, a.GammaC, a.Norma};
        return true;
    }
    // Without a bond record the material data are read, with the partial factors 1.15 for steel
    // and 1.5 for concrete where a material has none. Norma is not listed and stays at its
    // default.
    mat = {m.M_Arm_V->fyk, m.M_Arm_V->GammaS > 0 ? m.M_Arm_V->GammaS : 1.15f, m.M_Cls->fctk005,
           m.M_Cls->GammaMc > 0 ? m.M_Cls->GammaMc : 1.5f};
    return true;
}
} // namespace

float LunghezzaAncoraggioDiagonaliPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi,
                                           bool buonaAderenza)
{
    // The simple anchorage is the floor of the result and also the answer when the materials are
    // missing, so the diagonals never get less than the ordinary bars.
    const float semplice = LunghezzaAncoraggioPannello(in, j, fi);
    checks::TMaterialiAncoraggio mat;
    if (!MaterialiAncoraggioPannello(in, j, fi, mat))
        return semplice;
    // The rule works in mm, hence the division by 10 before the comparison in cm.
    return std::max(semplice, checks::AncoraggioDiagonaleAccoppiamento(static_cast<float>(fi), mat, buonaAderenza) / 10);
}

float LunghezzaAncoraggioLongitudinaliPannello(const checkdata::TInputPSCA& in, std::size_t j, int fi,
                                               bool buonaAderenza)
{
    // Built like the diagonal anchorage, with the general anchorage rule in place of the one for
    // coupling diagonals.
    const float semplice = LunghezzaAncoraggioPannello(in, j, fi);
    checks::TMaterialiAncoraggio mat;
    if (!MaterialiAncoraggioPannello(in, j, fi, mat))
        return semplice;
    return std::max(semplice, checks::LunghezzaAncoraggio(static_cast<float>(fi), mat, buonaAderenza) / 10);
}

// Bars start from the foundation or the element below, and the starter bars are separate from the
// wall bars. The remaining preferences, the maximum bar length among them, keep their defaults.
// The first two choices match those of OpzioniDisegnoPareteTavole, which steers the generation of
// the data.
TPrefGraficizzazione PrefGraficizzazioneTavole()
{
    TPrefGraficizzazione p;
    p.Arm_DaFondaz = p.Arm_DaElemInf = p.Arm_SpezzaRichiamoFond = true;
    return p;
}

checkdata::TOpzioniDisegnoParete OpzioniDisegnoPareteTavole()
{
    checkdata::TOpzioniDisegnoParete o;
    o.FerriDaFondazione = o.FerriDaElementoSotto = true;
    return o;
}

namespace {

// The part of polygon `p` between the vertical lines x = a and x = b
// (Sutherland-Hodgman on each line in turn).
vantor::TVetPointS TagliaPoligonoTraAscisse(const vantor::TVetPointS& p, double a, double b)
{
    // Keeps the side of x = x0 chosen by sopra, walking the edges from the previous vertex pr to
    // c, with the first edge closing the ring. A crossing is added before c, which preserves the
    // order of the outline. Keeping x >= 4 of the rectangle (0,0), (10,0), (10,5), (0,5) gives
    // (4,0), (10,0), (10,5), (4,5).
    auto taglia = [](const vantor::TVetPointS& in, double x0, bool sopra) {
        vantor::TVetPointS out;
        const std::size_t n = in.size();
        // The tolerance of 1e-4 keeps vertices lying on the cutting line despite float rounding.
        auto dentro = [&](const vantor::TPointS& q) { return sopra ? q.X >= x0 - 1e-4 : q.X <= x0 + 1e-4; };
        for (std::size_t i = 0; i < n; ++i) {
            const auto& c = in[i];
            const auto& pr = in[(i + n - 1) % n];
            const bool dc = dentro(c), dp = dentro(pr);
            // An edge that is practically vertical has no usable crossing, and the division below
            // would blow up.
            if (dc != dp && std::fabs(c.X - pr.X) > 1e-9) {
                const double t = (x0 - pr.X) / (c.X - pr.X);
                out.push_back({static_cast<float>(x0), static_cast<float>(pr.Y + t * (c.Y - pr.Y))});
            }
            if (dc)
                out.push_back(c);
        }
        return out;
    };
    // Fewer than three points enclose no area and are returned uncut. A polygon wholly outside the
    // strip comes back empty.
    if (p.size() < 3)
        return p;
    return taglia(taglia(p, a, true), b, false);
}

void SpostaPoligono(vantor::TVetPointS& p, double dx)
{
    for (auto& q : p)
        q.X = static_cast<float>(q.X - dx);
}

} // namespace

void AderenzaPannelloDaModello(const nubrel::TInputMovra& m, checkdata::TMatPareteSismica& mat)
{
    // Cleared before the checks, so a panel with unusable materials is left with no bond record
    // and the length functions fall back to its own materials. Values from an earlier call cannot
    // survive.
    mat.Aderenza = {};
    // Material numbers count from 1, so 0 means none here.
    if (mat.NumCls < 1 || mat.NumCls > vantor2::NumMaterialiPerTipo || mat.NumArmV < 1 ||
        mat.NumArmV > vantor2::NumMaterialiPerTipo)
        return;
    const auto a = checks::MaterialiAderenzaCA(m, mat.NumCls, mat.NumArmV);
    if (!(a.fck > 0) || !(a.fyk > 0))
        return;
    mat.Aderenza = {a.fck, a.fctk, a.GammaC, a.fyk, a.GammaS, a.Norma};
}

void GeneraDatiPareteTavole(const nubrel::TInputMovra& m, const checkdata::TParete& p, checkdata::TInputPSCA& in)
{
    // Fills the record with the drawing options of the tables. The bond values and the shift of
    // the abscissae that follow work on this result, so the call has to come first.
    checkdata::GeneraDatiPareteSismica(m, checkdata::PreferenzeVerifiche(), p, 0, nullptr, nullptr, in, false, 40,
                                       OpzioniDisegnoPareteTavole());
    // The anchorages and laps on the bond the checks read.
    for (auto& e : in.DIP)
        AderenzaPannelloDaModello(m, e.Mat);
    // The distance by which the generated abscissae exceed those measured from the wall's start.
    // With 30, an opening at 130 moves to 100. With zero or less nothing is moved or clipped.
    const double inizio = checks::InizioPareteDaFilo(p);
    if (!(inizio > 0))
        return;
    for (auto& e : in.DIP) {
        for (auto& f : e.Geo.GeomForo)
            f.P_S.X = static_cast<float>(f.P_S.X - inizio);
        // Moved first and clipped after, because the limits 0 and Base are measured from the
        // wall's start.
        SpostaPoligono(e.Geo.Profilo_Sup, inizio);
        if (in.Geom.Base > 0)
            e.Geo.Profilo_Sup = TagliaPoligonoTraAscisse(e.Geo.Profilo_Sup, 0, in.Geom.Base);
    }
    // Grid lines and neighbouring outlines take the same shift as the openings; leaving one list
    // out would draw it displaced against the wall.
    for (auto& x : in.Vet_AscisseFF)
        x = static_cast<float>(x - inizio);
    auto& g = in.Geom;
    for (auto* lista : {&g.Pol_ElemTraviSup, &g.Pol_ElemTraviInf, &g.Pol_ElemParSup, &g.Pol_ElemParInf,
                        &g.Pol_Elem_Pil_SX, &g.Pol_Elem_Pil_DX, &g.Pol_Elem_CA_Pareti_SX, &g.Pol_Elem_CA_Pareti_DX})
        for (auto& pol : *lista)
            SpostaPoligono(pol, inizio);
}

namespace {

// A bar end anchored in the foundation: its lower bend grows until its
// length below the foundation's top `cima` reaches the anchorage.
void AncoraNellaFondazione(TB_VertLong& t, float cima, float ancoraggio)
{
    // The length already inside is the straight part below the top plus the lower bend. With the
    // top at 0, the bar end at -45 and a bend of 20 it is 65; an anchorage of 80 lengthens the
    // bend to 35. A bar that is long enough is left alone, and nothing is ever shortened.
    const float dentro = cima - t.Z_In + (t.PiegInf ? t.L_PiegInf : 0.0f);
    if (ancoraggio > dentro + 0.05f) {
        t.L_PiegInf = (t.PiegInf ? t.L_PiegInf : 0.0f) + ancoraggio - dentro;
        t.PiegInf = true;
    }
}

} // namespace

// Lays the bars of panel p along one vertical line. Lv holds the levels from the bottom up, so the
// panel lies between Lv[p] and Lv[p + 1]; F is empty or holds the bottom and top of the
// foundation; O holds the bottom and top of each opening on the line. The upper end is set first,
// then the openings, the foot, the foundation and the wall above. The split to Lmax comes last,
// once the ends and bends are final.
void CalcolaTrattiVerticali(const TVettS& Lv, const TVettS& F, const TVettS& Sp, TVett_BVL& avvio, TVett_BVL& tratti,
                            float altoSup, float bassoSup, float Lmax, bool spezzaAvvio, bool daFond, float beta,
                            float E, float G, const std::vector<std::pair<float, float>>& O, int p, const TVettS& s2,
                            const TVettS& s1, const TVettByte& d2, const TVettByte& d1, float zonaCritica,
                            float ancoraggio)
{
    avvio.clear();
    tratti.clear();
    const auto up = static_cast<std::size_t>(p);
    if (p < 0 || Lv.size() < up + 1)
        return;
    const float B = Lv[up];
    const bool haSopra = up + 1 < Lv.size();
    const float T = haSopra ? Lv[up + 1] : B;
    // Without obstacles the bar runs E past the top level to lap with the bars of the next panel.
    float Z = T + E;
    const float W = Lv.back();
    TVett_BVL L;
    TB_VertLong r;
    r.Z_In = B;
    r.Ind_Liv = p + 1;
    bool gradino = false;
    // Sp[k] is the thickness above level k. If it differs from this panel's by more than 0.5, the
    // bar cannot go straight on and stops bent, G below that level. With levels 0, 300 and 600, E
    // 60, G 3 and thicknesses 30 and 25, the first panel's bar ends at 297 instead of 360.
    for (std::size_t k = up + 1; k < Sp.size() && k < Lv.size(); ++k)
        if (Lv[k] < Z && std::fabs(vantor::At(Sp, p) - Sp[k]) > 0.5f) {
            Z = Lv[k] - G;
            gradino = true;
        }
    // The bar would leave the top of the wall, so it stops G below it with a bend. With a top at
    // 600, G 3 and E 60, the last panel's bar ends at 597.
    if (Z > W - G) {
        r.Z_F = W - G;
        PiegaSup(r, true, beta);
    } else {
        r.Z_F = Z;
        PiegaSup(r, gradino, beta);
    }
    bool resta = true, spostato = false;
    // A run lying wholly inside one opening is dropped. L then stays empty, which is why the later
    // steps test for it.
    for (const auto& [b, t] : O)
        if (r.Z_In >= b && t >= r.Z_F)
            resta = false;
    if (resta) {
        L.push_back(r);
        for (const auto& [b, t] : O)
            if (L[0].Z_In >= b && L[0].Z_In - t < E) {
                L[0].Z_In = t + G;
                PiegaInf(L[0], true, beta);
                spostato = true;
            }
        // Works on the topmost piece, so the openings must come from the bottom up. R refers into
        // L and must not be used after the push_back below, which can move the elements.
        for (const auto& [b, t] : O) {
            TB_VertLong& R = L.back();
            // The foot lies inside the opening, so the piece restarts above it if it reaches that
            // far. Nothing remains below to be cut.
            if (R.Z_In > b && t > R.Z_In) {
                if (R.Z_F > t) {
                    R.Z_In = t + G;
                    PiegaInf(R, true, beta);
                }
                continue;
            }
            if (B < b && haSopra && Lv[up + 1] > b) {
                // An opening from 100 to 220 in a panel 0 to 300, with the run up to 360 and G 3,
                // leaves 0 to 97 and 223 to 360. An opening that reaches or passes the panel's top
                // leaves only the lower piece.
                if (Lv[up + 1] > t) {
                    // Cut around the opening: the piece above takes the
                    // run's upper end with its bend.
                    TB_VertLong N;
                    N.Z_In = t + G;
                    N.Z_F = R.Z_F;
                    N.Ind_Liv = p + 1;
                    PiegaSup(N, R.PiegSup, R.L_PiegSup);
                    PiegaInf(N, true, beta);
                    R.Z_F = b - G;
                    PiegaSup(R, true, beta);
                    L.push_back(N);
                } else {
                    R.Z_F = b - G;
                    PiegaSup(R, true, beta);
                }
            }
        }
        // Openings that begin above this panel can still cross its lap. With the top level at 300
        // and a lap up to 360, an opening starting at 330 stops the bar at 327 with a bend.
        for (const auto& [b, t] : O)
            if (b > T && L.back().Z_F > b - G) {
                L.back().Z_F = b - G;
                PiegaSup(L.back(), true, beta);
            }
    }
    if (p > 0 && !L.empty()) {
        TB_VertLong& f = L[0];
        const float spP = vantor::At(Sp, p), spQ = vantor::At(Sp, p - 1);
        // The panel is thinner than the one below, whose bars stop bent under the level. This bar
        // therefore goes down by E to lap with them, from 300 to 240 with E 60. If the panel below
        // is no taller than E, it goes to that panel's foot, G above the level, and is bent.
        if (spP < spQ && std::fabs(f.Z_In - B) < 4 && !spostato) {
            if (E >= Lv[up] - Lv[up - 1]) {
                f.Z_In = Lv[up - 1] + G;
                PiegaInf(f, true, beta);
            } else {
                f.Z_In = f.Z_In - E;
                // Panels equal in diameters, spacings and thickness continue the same bars. A
                // piece shorter than E starting at the level lies within the lap coming up from
                // below, so it is dropped.
                PiegaInf(f, false, beta);
            }
        } else if (vantor::At(d1, p) == vantor::At(d1, p - 1) && vantor::At(d2, p) == vantor::At(d2, p - 1) &&
                   vantor::At(s1, p) == vantor::At(s1, p - 1) && vantor::At(s2, p) == vantor::At(s2, p - 1) &&
                   spP == spQ && E > f.Z_F - f.Z_In && std::fabs(f.Z_In - B) < 0.01f) {
            L.erase(L.begin());
        }
    }
    // Only a foot still at the base is tied to the foundation; one moved above an opening by the
    // steps before is not.
    if (p == 0 && !L.empty() && std::fabs(L[0].Z_In - B) < 0.01f && daFond && F.size() >= 2) {
        TB_VertLong& f = L[0];
        // The starter is a bar of its own with Ind_Liv 0, from G above the foundation's bottom to
        // E above its top. With F -50 and 0, G 3 and E 60, it runs from -47 to 60. It goes into
        // avvio, so the final split does not touch it.
        if (spezzaAvvio) {
            TB_VertLong S;
            S.Ind_Liv = 0;
            S.Z_In = F[0] + G;
            PiegaInf(S, true, beta);
            // The wall piece is no longer than the lap, so the starter takes its whole height. Its
            // upper end and bend are copied before f is cleared; f shrinks to zero length and the
            // filter at the end drops it.
            if (E >= f.Z_F - f.Z_In) {
                S.Z_F = f.Z_F;
                PiegaSup(S, true, f.L_PiegSup);
                PiegaInf(f, false, beta);
                PiegaSup(f, false, beta);
                f.Z_F = f.Z_In;
            } else
                S.Z_F = F[1] + E;
            AncoraNellaFondazione(S, F[1], ancoraggio);
            avvio.push_back(S);
        } else {
            // Without a separate starter the wall bar itself goes down into the foundation, and
            // the later split counts that extra length.
            f.Z_In = F[0] + G;
            PiegaInf(f, true, beta);
            AncoraNellaFondazione(f, F[1], ancoraggio);
        }
    }
    // The bar had stopped just under the head, but a wall continues above it. It goes up straight
    // by E, from 597 to 660 with the head at 600 and E 60, or bent under that wall's top when the
    // wall is no taller than E.
    if (bassoSup < altoSup && !L.empty() && std::fabs(bassoSup - G - L.back().Z_F) < 1) {
        if (E >= altoSup - bassoSup) {
            L.back().Z_F = altoSup - G;
            PiegaSup(L.back(), true, beta);
        } else {
            L.back().Z_F = bassoSup + E;
            PiegaSup(L.back(), false, beta);
        }
    }
    // Removes the pieces that the steps above reduced to zero or negative length.
    for (const auto& t : L)
        if (t.Ind_Liv == p + 1 && t.Z_F > t.Z_In)
            tratti.push_back(t);
    SpezzaBarreVerticali(tratti, Lmax, E, zonaCritica);
}

// Reads from the outlines what lies on the vertical line at x: foundation height, wall above,
// levels and openings. CalcolaTrattiVerticali then does the layout from these plain lists.
void TrattiBarreVerticaliPannello(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref, int p,
                                  TVett_BVL& avvio, TVett_BVL& tratti, bool daFond, const checks::TDatiForo& fori,
                                  const TDProvv_GrafPSCA& P, float beta, float E, float G, float mx, float x,
                                  float ancoraggio)
{
    float hF = 0, bassoSup = 0, altoSup = 0;
    if (p == 0) {
        float a = 0, b = 0;
        QuoteElementoSuVerticale(P.PolTraviBase, a, b, x);
        const float hB = b - a;
        QuoteElementoSuVerticale(P.PolParCA_Base, a, b, x);
        // The deeper of the beam and the wall below governs where both lie on the line.
        hF = std::max(hB, b - a);
        QuoteElementoSuVerticale(P.PolParCA_Testa, bassoSup, altoSup, x);
        // A raft or a plate under the wall has no outline in the wall's
        // plane: its thickness.
        const float hFond = in.Geom.H_Fond;
        if (!(hF > 0) && in.Geom.PresFond_Base && hFond > 0 && hFond < 1e6f)
            hF = hFond;
    }
    TVettS Lv;
    // The first outline gives its bottom and top, the following ones only their top, because
    // neighbouring panels share a level. Panels 0 to 300 and 300 to 600 give 0, 300, 600.
    for (std::size_t i = 0; i < P.Pol_PuntiLiv.size(); ++i) {
        const auto y = TagliVerticali(P.Pol_PuntiLiv[i], x);
        if (y.size() < 2)
            continue;
        if (i == 0)
            Lv.push_back(y.front());
        Lv.push_back(y.back());
    }
    // The wall of the storey above, another record, standing on the top
    // panel where no outline of it is at hand: the bars lap into it.
    const float hSopra = in.Geom.H_PareteTesta;
    if (!(altoSup > bassoSup) && in.Geom.B_PresPareteTesta && !Lv.empty() && hSopra > 0 && hSopra < 1e6f &&
        static_cast<std::size_t>(p) + 1 == P.Pol_PuntiLiv.size()) {
        bassoSup = Lv.back();
        altoSup = Lv.back() + hSopra;
    }
    // F stays empty unless there is a height below the wall and a preference asks for bars from
    // that kind of support. An empty F switches off the foundation step of CalcolaTrattiVerticali.
    TVettS F;
    if (hF > 0 && !Lv.empty() &&
        ((pref.Arm_DaFondaz && in.Geom.PresFond_Base) ||
         (pref.Arm_DaElemInf && (P.BPresenzaTraveBase || P.BPresenzaPareteBase))))
        F = {Lv[0] - hF, Lv[0]};
    TVettI ind;
    for (std::size_t k = 0; k < fori.GeomForo.size(); ++k) {
        const auto& f = fori.GeomForo[k];
        // The opening is widened by mx on both sides, so a bar too near its edge counts as
        // interrupted. An opening at 100, 80 wide, with mx 4 stops the bars from 96 to 184.
        if (f.X - mx <= x && x <= f.X + f.L_B + mx)
            ind.push_back(static_cast<int32_t>(k));
    }
    // The sorting takes the last index, which is -1 when no opening lies on the line. The layout
    // needs this order.
    OrdinaForiPerQuota(fori, static_cast<int>(ind.size()) - 1, ind);
    std::vector<std::pair<float, float>> O;
    for (const int32_t k : ind) {
        const auto& f = fori.GeomForo[static_cast<std::size_t>(k)];
        O.push_back({static_cast<float>(f.Y), static_cast<float>(f.Y + f.L_H)});
    }
    CalcolaTrattiVerticali(Lv, F, P.VettSpessElem, avvio, tratti, altoSup, bassoSup, pref.Lung_MaxBarre,
                           pref.Arm_SpezzaRichiamoFond, daFond, beta, E, G, O, p, P.Vett_interax_2,
                           P.Vett_interax_1, P.Vett_Fi_2, P.Vett_Fi_1, P.H_ZonaCritica, ancoraggio);
}

// --- Horizontal section ------------------------------------------------------

void LegatureAQuota(int p, const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop, bool monoStrato,
                    TVettPol& out, const TDProvv_GrafPSCA& P, float z, float k, float y0, float x0)
{
    const auto& geo = vantor::At(in.DIP, p).Geo;
    const auto& a = vantor::At(dop, p).ArmProg;
    const bool conf = vantor::At(dop, p).Bool_Zona_Conf;
    const float Sp = geo.Spess, cop = in.Geom.Coprif;
    const float fiO = a.ArmOr.DiametroProgetto, fiV = a.ArmV.DiametroProgetto, fiL = a.DatiArmLegature.Diametro;
    const float SvS = a.DatiArmTrasvAggBordiParete.SviluppoOrizzontale;
    const float SvD = a.DatiArmTrasvAggBordiParete.SviluppoOrizzontale_B_DX;
    const int Nc = a.DatiArmLegature.NumBarreNonLegate_ZonaConf, Nn = a.DatiArmLegature.NumBarreNonLegate_Z_NOTConf;
    TGeomSez gs;
    GeometriaSezioneAQuota(ForiPannello(in, static_cast<std::size_t>(p)), true, gs, Sp, P.Base_P, z);
    std::vector<vantor::TVetPointS> pol;
    std::vector<TBarraSezione> barre;
    SezioneArmaturePSCA(in, a, gs, monoStrato, cop, Sp, pol, barre);
    // Diameters are in mm and the other lengths in cm, hence / 10 for a diameter and / 20 for a
    // radius.
    const float gL = std::max(fiL / 10, fiO / 10) + cop - fiL / 20;
    const float r0 = fiL / 20 + fiV / 20;
    const float Pp = std::max(fiL / 10, fiO / 10) + cop + fiL / 20;
    const float yA = y0 + Pp, yB = y0 + Sp - Pp;
    // With the two ends of the tie closer than two of its diameters there is no room for one, so
    // none is drawn.
    if (!(std::fabs(yB - yA) > 2 * fiL / 10))
        return;
    int c = 0, n = 0;
    const float L = P.Base_P;
    // The confined ends of a critical storey hold every other vertical bar
    // (NTC 2018 §7.4.6.2.4): over the edge stirrups' reach where the storey
    // has them, and at least over the ends the design confined.
    const float lc =
        conf ? static_cast<float>(checks::LunghezzaConfinataRegistrataParete(a.LunghezzaConfinata, Sp, L)) : 0.0f;
    const float zonaSx = std::max(SvS + gL, lc), zonaDx = std::max(SvD + gL, lc);
    // The bars come in pairs, one for each layer. Taking the odd entries visits each position
    // once, because a tie spans both layers; a diameter of 0 marks a position without a bar.
    for (std::size_t i = 1; i < barre.size(); i += 2) {
        if (barre[i].d == 0)
            continue;
        const float x = barre[i].x;
        // Outside the two end lengths the bar is ordinary, and on a storey without confinement the
        // ends are ordinary too. With L 400 and both ends 50, a bar at 30 follows conf and one at
        // 200 is never confined.
        const bool zona = (zonaSx < x && x < L - zonaDx) ? false : conf;
        bool angolo = false;
        // The bars in the corners of the edge stirrups are already held. They get no tie and do
        // not advance the count of free bars.
        for (const float q : {gL + r0, SvS + gL - r0, L - SvD - gL + r0, L - gL - r0})
            angolo = angolo || std::fabs(x - q) <= 0.5f;
        if (angolo)
            continue;
        bool lega = false;
        // c and n count the free bars since the last tie in the two kinds of zone. With Nc 1 the
        // sequence is free, tied, free, tied. Entering one zone clears the other's count, so free
        // bars do not carry over from one side to the other.
        if (zona) {
            n = 0;
            if (c < Nc)
                ++c;
            else
                lega = true;
        } else {
            c = 0;
            if (n < Nn)
                ++n;
            else
                lega = true;
        }
        if (!lega)
            continue;
        TArrayPoints t;
        LegaturaSezione(static_cast<int>(fiV), static_cast<int>(fiL), t, fiL * k / 10, yB, yA, x0 + x);
        if (!t.empty())
            out.push_back(t);
        // The count restarts at a tied bar even when the tie's outline came back empty.
        c = n = 0;
    }
}

namespace {

// What the sub-steps of the horizontal section share: panel 0's values.
struct TSezOr {
    // The sub-steps unpack this struct with structured bindings, which go by position. A member
    // added or moved here must be added or moved in each of those lists and in the initialiser in
    // CalcolaSezioneOrizzontalePSCA; swapping two floats would still compile.
    const checkdata::TInputPSCA& in;
    const std::vector<TDatiOutPannello>& dop;
    bool monoStrato;
    TDatiGraf_Sez& s;
    const TDProvv_GrafPSCA& P;
    const checks::TDatiForo& fori;
    float k, y0, x0;
    const checkdata::TGeoPareteSismicaLivello& geo;
    const TArmProg& a;
    float S0, cop, fiO, fiV, fiT, fiL;
    bool durisol;
};

// The bars cut at the base and the concrete, as the wall-section layout lays them.
void SezioneArmatureCalcolo(TSezOr& c)
{
    auto& [in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, S0, cop, fiO, fiV, fiT, fiL, durisol] = c;
    s.Layer_VettArmInSez = checkdata::GDL_LIV_PAR_VERT_IMP;
    TGeomSez gs;
    GeometriaSezioneAQuota(fori, true, gs, S0, P.Base_P, vantor::At(P.Inp_Graf_El, 0).QuotaSez_Glob);
    std::vector<vantor::TVetPointS> pol, pezzi;
    std::vector<TBarraSezione> barre;
    SezioneArmaturePSCA(in, a, gs, monoStrato, cop, S0, pol, barre, &pezzi);
    for (const auto& q : pezzi) {
        TArrayPoints t;
        for (const auto& v : q)
            t.push_back({x0 + v.X, y0 + v.Y});
        s.Sez_PartDurisol.push_back(t);
    }
    // Odd entries are layer 1 and even ones layer 2, except that a single-layer wall puts them all
    // in layer 1. Entries with diameter 0 are not drawn.
    for (std::size_t i = 0; i < barre.size(); ++i)
        if (barre[i].d != 0)
            s.VettArm.push_back({{x0 + barre[i].x, y0 + barre[i].y}, barre[i].d, (i % 2 == 1 || monoStrato) ? 1 : 2});
    for (const auto& q : pol) {
        TArrayPoints t;
        for (const auto& v : q)
            t.push_back({x0 + v.X, y0 + v.Y});
        // The first point is repeated to close the outline, so an outline needs at least one
        // point.
        t.push_back(t.front());
        s.SezioneG.push_back(t);
    }
}

// The end columns cut by the section.
void PilastriSezione(TSezOr& c)
{
    auto& [in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, S0, cop, fiO, fiV, fiT, fiL, durisol] = c;
    // The columns are drawn outwards from the wall's ends, the left one towards smaller x, with
    // the thickness of the wall.
    if (geo.BPil_CA_Sx)
        s.SezionePil.push_back({{x0, y0}, {x0 - geo.Lung_PilSx, y0}, {x0 - geo.Lung_PilSx, y0 + S0}, {x0, y0 + S0}});
    if (geo.BPil_CA_Dx)
        s.SezionePil.push_back({{x0 + P.Base_P, y0},
                                {x0 + P.Base_P + geo.Lung_Pil_Dx, y0},
                                {x0 + P.Base_P + geo.Lung_Pil_Dx, y0 + S0},
                                {x0 + P.Base_P, y0 + S0}});
}

// The horizontal bars along their length, hooked or run into a column.
void ArmatureOrizzontaliSezione(TSezOr& c)
{
    auto& [in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, S0, cop, fiO, fiV, fiT, fiL, durisol] = c;
    s.Vett_Pol_1_Arm.LayerC = checkdata::GDL_LIV_PAR_ORIZ_IMP;
    const float La = fiO * static_cast<float>(checkdata::FattoreAncoraggio(in.Geom)) / 10;
    // Distance from the face to the centre of the horizontal bars, leaving room for the edge
    // stirrup when it is the thicker. With fiT 8, fiO 10 and cover 3 it is 1 + 3 - 0.5 = 3.5.
    const float g = std::max(fiT / 10, fiO / 10) + cop - fiO / 20;
    TVettS R;
    // R receives start and end abscissae in pairs, so openings at this height split the bars into
    // several stretches.
    TrattiArmaturaOrizzontaleAQuota(fori, P, R, 5, g, g);
    // The width where the band is cut at height 5; -1 when it is not cut there, and the bar then
    // keeps its hook at the wall's end.
    auto larghezzaBanda = [&](const vantor::TVetPointS& banda) {
        const auto x = TagliOrizzontali(banda, 5);
        return x.size() >= 2 ? x.back() - x.front() : -1.0f;
    };
    const std::size_t nt = R.size() / 2;
    for (std::size_t j = 0; j < nt; ++j) {
        const float sI = R[2 * j], tF = R[2 * j + 1];
        float rs = 0, rt = 0;
        bool gs0 = true, gt = true;
        // Only the first stretch, and only if it reaches the wall's end, can enter the left
        // column. It goes in by La or by the column's width, and is hooked only where the width
        // falls short: with La 40, a column of 30 gives 30 and a hook, one of 50 gives 40 and
        // none.
        if (j == 0 && sI <= g + 4 && geo.BPil_CA_Sx && !P.Pol_Pti_Pil_SX.empty()) {
            const float w = larghezzaBanda(P.Pol_Pti_Pil_SX);
            if (w >= 0) {
                rs = std::min(La, w);
                gs0 = w < La;
            }
        }
        // The mirror case for the last stretch. With a single stretch both cases can apply to the
        // same bar.
        if (j + 1 == nt && tF >= P.Base_P - g - 4 && geo.BPil_CA_Dx && !P.Pol_Pti_Pil_DX.empty()) {
            const float w = larghezzaBanda(P.Pol_Pti_Pil_DX);
            if (w >= 0) {
                rt = std::min(La, w);
                gt = w < La;
            }
        }
        const float xs = x0 + sI - rs, xe = x0 + tF + rt;
        // A block-formwork wall has its bars in the block's core.
        const auto* blocco = BloccoCasseroPSCA(in);
        const TStratiCassero sc = blocco ? StratiCasseroPSCA(DimensioniBloccoPSCA(*blocco), fiV, fiO) : TStratiCassero{};
        if (monoStrato) {
            const float Y1 = blocco ? sc.OrizVicino : S0 / 2 - fiV / 20 - fiO / 20;
            s.Vett_Pol_1_Arm.VPol.push_back({{xs, y0 + Y1}, {xe, y0 + Y1}});
            continue;
        }
        // Each face's bar is a U whose legs reach the opposite layer, so the two overlap at a
        // hooked end. Where there is no hook the leg's point is left out and the bar ends
        // straight.
        const float Y1 = blocco ? sc.OrizVicino : g, Y2 = blocco ? sc.OrizLontano : S0 - g;
        TArrayPoints lontana, vicina;
        if (gs0)
            lontana.push_back({xs, y0 + Y1});
        lontana.push_back({xs, y0 + Y2});
        lontana.push_back({xe, y0 + Y2});
        if (gt)
            lontana.push_back({xe, y0 + Y1});
        if (gs0)
            vicina.push_back({xs, y0 + Y2});
        vicina.push_back({xs, y0 + Y1});
        vicina.push_back({xe, y0 + Y1});
        if (gt)
            vicina.push_back({xe, y0 + Y2});
        s.Vett_Pol_1_Arm.VPol.push_back(lontana);
        s.Vett_Pol_1_Arm.VPol.push_back(vicina);
    }
}

// The closed stirrups of the edge zones.
void StaffeBordiSezione(TSezOr& c)
{
    auto& [in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, S0, cop, fiO, fiV, fiT, fiL, durisol] = c;
    s.Vett_Pol_InfBordi.LayerC = checkdata::GDL_LIV_PAR_ORIZINF_IMP;
    const auto& bd = a.DatiArmTrasvAggBordiParete;
    const float gL = std::max(fiL / 10, fiO / 10) + cop - fiL / 20;
    const float zV = fiV / 10 + cop;
    std::vector<const checks::TDatiGeomForo*> contano;
    const auto fori0 = ForiPannello(in, 0);
    // Only openings that reach the wall's base, widened by zV, interfere with stirrups cut at that
    // height.
    for (const auto& f : fori0.GeomForo)
        if (f.Y - zV <= 0 && 0 <= f.Y + f.L_H + zV)
            contano.push_back(&f);
    if (bd.Byte_Presenza_SX == 1) {
        float fine = bd.SviluppoOrizzontale + gL;
        // An opening that starts inside the edge zone pulls the stirrup's end back to gL before
        // it. With a reach of 60 and gL 3.5 the end is 63.5; an opening at 50 brings it to 46.5,
        // which leaves a width of 43.
        for (const auto* f : contano)
            if (f->X < fine)
                fine = std::min(static_cast<float>(f->X) - gL, fine);
        const float w = fine - gL;
        // A stirrup no wider than the wall is thick is not drawn. This also drops the zero or
        // negative widths left by an opening close to the edge.
        if (w > S0) {
            TArrayPoints t;
            StaffaBordoSezione(dop[0], in, t, true, P, k, w, y0, x0);
            s.Vett_Pol_InfBordi.VPol.push_back(t);
        }
    }
    if (bd.Byte_Presenza_DX == 1) {
        // The right edge mirrored: the start moves right, past the far side of the openings.
        float inizio = P.Base_P - bd.SviluppoOrizzontale_B_DX - gL;
        for (const auto* f : contano)
            if (f->X + f->L_B > inizio)
                inizio = std::max(static_cast<float>(f->X + f->L_B) + gL, inizio);
        const float w = P.Base_P - gL - inizio;
        if (w > S0) {
            TArrayPoints t;
            StaffaBordoSezione(dop[0], in, t, false, P, k, w, y0, x0);
            s.Vett_Pol_InfBordi.VPol.push_back(t);
        }
    }
}

// The inclined bars cut at the base.
void ArmatureInclinateSezione(TSezOr& c)
{
    auto& [in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, S0, cop, fiO, fiV, fiT, fiL, durisol] = c;
    const auto& ai = a.ArmIncl;
    if (ai.NumBarreFascio != 0 && ai.FiBarreFascio != 0) {
        const float fiI = ai.FiBarreFascio;
        // The design's own cover has priority; the general one stands in when it is zero.
        const float cp = a.Coprif_Prog > 0 ? a.Coprif_Prog : cop;
        const float t1 = fiO / 10 + cp + fiV / 10 + 2 + fiI / 20, t2 = S0 - t1;
        // Two parallel lines, offset by Bx, for each of the two crossing diagonals. The last two
        // rows are the first two with the Y values exchanged.
        const float L4[4][4] = {{ai.X_M_I, ai.Y_M_I, ai.X_M_F - ai.Bx, ai.Y_M_F},
                                {ai.X_M_I + ai.Bx, ai.Y_M_I, ai.X_M_F, ai.Y_M_F},
                                {ai.X_M_I, ai.Y_M_F, ai.X_M_F - ai.Bx, ai.Y_M_I},
                                {ai.X_M_I + ai.Bx, ai.Y_M_F, ai.X_M_F, ai.Y_M_I}};
        for (const auto& l : L4) {
            float X = 0, Y = 0;
            int cod = 0;
            // The second segment lies on y = 0 and is far longer than a wall, so X is where the
            // bar crosses the base. Results coded 4 or 5 draw nothing; otherwise the bar is drawn
            // at both depths, t1 and t2.
            vantor::Matematica::IntersSeg(l[0], l[1], l[2], l[3], -10000.0f, 0.0f, 100000.0f, 0.0f, X, Y, cod, 2, 2);
            if (cod == 4 || cod == 5)
                continue;
            s.Vett_Arm_Incl.push_back({{x0 + X, y0 + t1}, static_cast<int32_t>(fiI), 0});
            s.Vett_Arm_Incl.push_back({{x0 + X, y0 + t2}, static_cast<int32_t>(fiI), 0});
        }
    }
}

// The ties between the two layers of an ordinary wall.
void LegatureSezione(TSezOr& c)
{
    auto& [in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, S0, cop, fiO, fiV, fiT, fiL, durisol] = c;
    s.Legature_Sez.VPol.clear();
    // Ties need two layers to join, and a wall with the durisol flag gets none here.
    if (P.B_ArmDoppioStrato && !durisol) {
        s.Legature_Sez.LayerC = checkdata::GDL_LIV_PAR_LEGATURE;
        LegatureAQuota(0, in, dop, monoStrato, s.Legature_Sez.VPol, P, P.Inp_Graf_El[0].QuotaLoc_Sez, k, y0, x0);
    }
}

} // namespace

// Draws the section cut at the base, using the geometry and the design of panel 0. The lists are
// emptied first because the steps only append. The struct holds references to the arguments and
// lives no longer than this call.
void CalcolaSezioneOrizzontalePSCA(const checkdata::TInputPSCA& in, const std::vector<TDatiOutPannello>& dop,
                                   bool monoStrato, TDatiGraf_Sez& s, const TDProvv_GrafPSCA& P,
                                   const checks::TDatiForo& fori, float k, float y0, float x0)
{
    s.SezioneG.clear();
    s.SezionePil.clear();
    s.Sez_PartDurisol.clear();
    s.VettArm.clear();
    for (TGrafElem* e : {&s.Vett_Pol_1_Arm, &s.Vett_Pol_2_Arm, &s.Vett_Pol_InfBordi, &s.Legature_Sez})
        e->VPol.clear();
    const auto& geo = vantor::At(in.DIP, 0).Geo;
    const auto& a = vantor::At(dop, 0).ArmProg;
    TSezOr c{in, dop, monoStrato, s, P, fori, k, y0, x0, geo, a, geo.Spess, in.Geom.Coprif,
             static_cast<float>(a.ArmOr.DiametroProgetto), static_cast<float>(a.ArmV.DiametroProgetto),
             static_cast<float>(a.DatiArmTrasvAggBordiParete.Diametro), static_cast<float>(a.DatiArmLegature.Diametro),
             in.DGen.B_DURISOL};
    SezioneArmatureCalcolo(c);
    PilastriSezione(c);
    ArmatureOrizzontaliSezione(c);
    StaffeBordiSezione(c);
    ArmatureInclinateSezione(c);
    LegatureSezione(c);
}

// --- Vertical section --------------------------------------------------------

namespace {

struct TSezVe {
    // Unpacked by position in the steps below, so the order of these members has to match their
    // binding lists and the initialiser in CalcolaSezioneVerticalePSCA.
    const checkdata::TInputPSCA& in;
    const TPrefGraficizzazione& pref;
    const std::vector<TDatiOutPannello>& dop;
    bool monoStrato, daFond, uniforme;
    TGraficizzPSCA& g;
    TDProvv_GrafPSCA& P;
    TDatiGraf_Sez& s;
    float y0, x0, S0, cop, xc;
    std::size_t n;
};

// The concrete along the cut: solid stretches, stepped where an upper panel is thinner.
void ContornoSezioneVerticale(TSezVe& c)
{
    auto& [in, pref, dop, monoStrato, daFond, uniforme, g, P, s, y0, x0, S0, cop, xc, n] = c;
    std::vector<float> h;
    if (!g.ContornoProsp.empty()) {
        h = TagliVerticali(g.ContornoProsp[0], xc);
        for (std::size_t k = 1; k < g.ContornoProsp.size(); ++k)
            if (k < g.VetBolForiContornoProsp.size() && g.VetBolForiContornoProsp[k]) {
                const auto y = TagliVerticali(g.ContornoProsp[k], xc);
                if (y.size() >= 2)
                    h.insert(h.end(), y.begin(), y.end());
            }
    }
    // Once sorted, the crossings of the outer outline and of the openings alternate between
    // entering and leaving concrete. An outline 0 to 600 with an opening 100 to 220 gives 0, 100,
    // 220, 600, so the solid stretches are 0 to 100 and 220 to 600.
    std::sort(h.begin(), h.end());
    for (std::size_t k = 0; k + 1 < h.size(); k += 2)
        s.SezioneG.push_back({{x0, y0 + h[k]}, {x0, y0 + h[k + 1]}, {x0 + S0, y0 + h[k + 1]},
                              {x0 + S0, y0 + h[k]}, {x0, y0 + h[k]}});
    if (!uniforme) {
        std::vector<float> liv;
        std::vector<std::size_t> pannello;
        for (std::size_t i = 0; i < P.Pol_PuntiLiv.size(); ++i) {
            const auto y = TagliVerticali(P.Pol_PuntiLiv[i], xc);
            if (y.size() < 2)
                continue;
            if (i == 0) {
                liv.push_back(y.front());
                pannello.push_back(0);
            }
            liv.push_back(y.back());
            pannello.push_back(i + 1);
        }
        for (auto& r : s.SezioneG) {
            float ymin = r[0].Y, ymax = r[0].Y;
            for (const auto& q : r) {
                ymin = std::min(ymin, q.Y);
                ymax = std::max(ymax, q.Y);
            }
            for (std::size_t i = 1; i + 1 < liv.size(); ++i) {
                // Level i is the base of panel i.
                const std::size_t pi = i;
                if (pi >= n)
                    continue;
                const float li = y0 + liv[i];
                const float Si = in.DIP[pi].Geo.Spess, Sq = in.DIP[pi - 1].Geo.Spess, Ri = in.DIP[pi].Geo.Rientro_Sez;
                // A step is made only where the level lies in this stretch of concrete and the
                // panel above is thinner than the one below.
                if (!(ymin <= li && li <= ymax && Sq > Si))
                    continue;
                // Setbacks of the left and right faces from the base panel's faces, Ri moving the
                // upper panel off centre. With S0 30 and Si 20, Ri 0 gives 5 and 5, while Ri 5
                // gives 0 and 10, leaving the left face flush.
                const float Hi = S0 / 2 - Si / 2 - Ri, Qi = S0 / 2 - Si / 2 + Ri;
                TArrayPoints nuovo;
                for (std::size_t v = 0; v < r.size(); ++v) {
                    if (v > 0) {
                        const auto& a = r[v - 1];
                        const auto& b = r[v];
                        // A face that rises through the level is the left one, a face that
                        // descends is the right one. Two points at the level make the horizontal
                        // part of the step; a setback of 0 needs none.
                        if (Hi != 0 && a.Y < li && b.Y > li) {
                            nuovo.push_back({x0, li});
                            nuovo.push_back({x0 + Hi, li});
                        }
                        if (Qi != 0 && a.Y > li && b.Y < li) {
                            nuovo.push_back({x0 + S0 - Qi, li});
                            nuovo.push_back({x0 + S0, li});
                        }
                    }
                    nuovo.push_back(r[v]);
                }
                r = nuovo;
                // The inserted points move only the level itself; the corners above still have the
                // old width. This pass carries the left setback upwards, and the backward one does
                // the same on the right face. With S0 30 and setbacks of 5, the top corners move
                // from 0 and 30 to 5 and 25.
                for (std::size_t v = 1; v < r.size(); ++v)
                    if (r[v].Y > r[v - 1].Y && r[v].X < r[v - 1].X)
                        r[v].X = r[v - 1].X;
                for (std::size_t v = r.size() >= 2 ? r.size() - 2 : 0; v >= 1 && v + 1 < r.size(); --v)
                    if (r[v + 1].Y < r[v].Y && r[v].X > r[v + 1].X)
                        r[v].X = r[v + 1].X;
            }
        }
    }
}

// The vertical bars with their bends and laps.
void ArmatureVerticaliSezioneVerticale(TSezVe& c)
{
    auto& [in, pref, dop, monoStrato, daFond, uniforme, g, P, s, y0, x0, S0, cop, xc, n] = c;
    s.Vett_Pol_1_Arm.LayerC = checkdata::GDL_LIV_PAR_VERT_IMP;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = dop[i].ArmProg;
        const float Si = in.DIP[i].Geo.Spess, Ri = in.DIP[i].Geo.Rientro_Sez;
        const float fiV = a.ArmV.DiametroProgetto, fiO = a.ArmOr.DiametroProgetto;
        // Lap, cover and bar position are worked out for each panel, since diameters and thickness
        // can change from one to the next.
        const float E = LunghezzaSovrapposizionePannello(in, i, static_cast<int>(fiV));
        const float G = fiV / 20 + cop;
        const float mx = fiO / 10 + cop + fiV / 20;
        const auto* blocco = BloccoCasseroPSCA(in);
        const TStratiCassero sc = blocco ? StratiCasseroPSCA(DimensioniBloccoPSCA(*blocco), fiV, fiO) : TStratiCassero{};
        // The bend is as long as the distance between the centres of the two layers, so it ends on
        // the opposite bar. With Si 30, cover 3, fiO 10 and fiV 16 it is 30 - 6 - 2 - 1.6 = 20.4.
        // A single layer has no bends.
        const float beta = monoStrato ? 0.0f : blocco ? sc.DistanzaVert() : Si - 2 * cop - 2 * fiO / 10 - 2 * fiV / 20;
        TVett_BVL avvio, tratti, tutti;
        TrattiBarreVerticaliPannello(in, pref, static_cast<int>(i), avvio, tratti, daFond, g.DFori_Uniti, P, beta, E,
                                     G, mx, xc, LunghezzaAncoraggioPannello(in, i, static_cast<int>(fiV)));
        UnisciTrattiVerticali(tratti, avvio, tutti);
        for (const auto& t : tutti) {
            if (monoStrato) {
                const float u = blocco ? sc.VertVicino : S0 / 2;
                s.Vett_Pol_1_Arm.VPol.push_back({{x0 + u, y0 + t.Z_In}, {x0 + u, y0 + t.Z_F}});
                continue;
            }
            const float u1 = blocco ? sc.VertVicino : S0 / 2 - Si / 2 - Ri + cop + fiO / 10 + fiV / 20;
            const float u2 = blocco ? sc.VertLontano : S0 / 2 + Si / 2 - Ri - cop - fiO / 10 - fiV / 20;
            // The left bar bends to the right and the right one to the left. A missing bend has
            // length 0, so its end point coincides with the corner and the shape stays a
            // four-point line.
            s.Vett_Pol_1_Arm.VPol.push_back({{x0 + u1 + t.L_PiegInf, y0 + t.Z_In},
                                             {x0 + u1, y0 + t.Z_In},
                                             {x0 + u1, y0 + t.Z_F},
                                             {x0 + u1 + t.L_PiegSup, y0 + t.Z_F}});
            s.Vett_Pol_1_Arm.VPol.push_back({{x0 + u2 - t.L_PiegInf, y0 + t.Z_In},
                                             {x0 + u2, y0 + t.Z_In},
                                             {x0 + u2, y0 + t.Z_F},
                                             {x0 + u2 - t.L_PiegSup, y0 + t.Z_F}});
        }
    }
}

// The horizontal bars end-on, where the cut is in concrete.
void ArmatureOrizzontaliSezioneVerticale(TSezVe& c)
{
    auto& [in, pref, dop, monoStrato, daFond, uniforme, g, P, s, y0, x0, S0, cop, xc, n] = c;
    s.Layer_VettArmInSez = checkdata::GDL_LIV_PAR_ORIZ_IMP;
    std::vector<TVettS> quote;
    QuoteArmatureOrizzontaliPannelli(dop, P, quote);
    const float fiV0 = dop[0].ArmProg.ArmV.DiametroProgetto, fiO0 = dop[0].ArmProg.ArmOr.DiametroProgetto;
    // Stops at the shorter of the two lists, so a panel for which no heights were returned draws
    // no bars.
    for (std::size_t i = 0; i < n && i < quote.size(); ++i) {
        const float Si = in.DIP[i].Geo.Spess, Ri = in.DIP[i].Geo.Rientro_Sez;
        const int fiOi = dop[i].ArmProg.ArmOr.DiametroProgetto;
        float u1 = 0, x2 = 0;
        bool secondo = false;
        const auto* blocco = BloccoCasseroPSCA(in);
        if (blocco) {
            // Beside the vertical bars in the core: one bar, or one a face.
            const auto sc = StratiCasseroPSCA(DimensioniBloccoPSCA(*blocco), fiV0, static_cast<float>(fiOi));
            u1 = monoStrato ? sc.VertVicino + fiV0 / 20 + fiOi / 20.0f : sc.OrizVicino;
            x2 = x0 + sc.OrizLontano;
            secondo = !monoStrato;
        } else if (monoStrato)
            u1 = fiV0 / 20 + S0 / 2 + fiO0 / 20;
        else {
            // Centre of the bar from the face of this panel, not of the base panel: the setback of
            // a thinner panel is included, with Ri entering with opposite signs on the two faces.
            u1 = fiOi / 20.0f + cop + S0 / 2 - Si / 2 - Ri;
            const float u2 = fiOi / 20.0f + cop + S0 / 2 - Si / 2 + Ri;
            x2 = x0 + S0 - u2;
            secondo = true;
        }
        for (const float q : quote[i]) {
            // Heights that fall in an opening are skipped. The test reads SezioneG, so the
            // concrete outline must be ready before this step.
            if (!QuotaInternaSezione(s.SezioneG, y0 + q))
                continue;
            s.VettArm.push_back({{x0 + u1, y0 + q}, fiOi, 1});
            if (secondo)
                s.VettArm.push_back({{x2, y0 + q}, fiOi, 2});
        }
    }
}

// The edge stirrups cut.
void StaffeBordiSezioneVerticale(TSezVe& c)
{
    auto& [in, pref, dop, monoStrato, daFond, uniforme, g, P, s, y0, x0, S0, cop, xc, n] = c;
    const auto& bd = dop[0].ArmProg.DatiArmTrasvAggBordiParete;
    const float fiO0 = dop[0].ArmProg.ArmOr.DiametroProgetto;
    // Without stirrups at either edge there is nothing to cut. Panel 0 decides for the whole
    // height.
    if (bd.Byte_Presenza_SX != 1 && bd.Byte_Presenza_DX != 1)
        return;
    s.Vett_Pol_InfBordi.LayerC = checkdata::GDL_LIV_PAR_ORIZINF_IMP;
    // Inset of the stirrup's centre line from both faces, outside the vertical bars and level with
    // the outer side of the horizontal ones.
    const float v = fiO0 / 10 + cop - bd.Diametro / 20.0f;
    TVettS qs;
    QuoteStaffeBordi(dop, qs);
    for (const float q : qs)
        if (QuotaInternaSezione(s.SezioneG, y0 + q))
            s.Vett_Pol_InfBordi.VPol.push_back({{x0 + v, y0 + q}, {x0 + S0 - v, y0 + q}});
}

} // namespace

// Cuts the wall at one abscissa and draws concrete and bars there. At least one panel is required,
// since the first is read without a check, and dop must hold one entry for each panel.
void CalcolaSezioneVerticalePSCA(const checkdata::TInputPSCA& in, const TPrefGraficizzazione& pref,
                                 const std::vector<TDatiOutPannello>& dop, bool monoStrato, bool daFond,
                                 TGraficizzPSCA& g, TDProvv_GrafPSCA& P, float y0, float x0)
{
    auto& s = g.Sez_Tras_Vert_PSCA;
    s.SezioneG.clear();
    s.SezionePil.clear();
    s.Sez_PartDurisol.clear();
    s.VettArm.clear();
    for (TGrafElem* e : {&s.Vett_Pol_1_Arm, &s.Vett_Pol_2_Arm, &s.Vett_Pol_InfBordi, &s.Legature_Sez})
        e->VPol.clear();
    const std::size_t n = in.DIP.size();
    // Keeps panel indices within 0 to 255.
    if (n > 256)
        vantor::LanciaRangeError(static_cast<long long>(n) - 1, 0, 255);
    const float S0 = in.DIP[0].Geo.Spess, cop = in.Geom.Coprif;
    bool uniforme = true;
    // Differences of up to 1 in thickness count as uniform, and the outline is then drawn without
    // steps.
    for (const auto& e : in.DIP)
        uniforme = uniforme && std::fabs(e.Geo.Spess - S0) <= 1;
    const auto& bd0 = vantor::At(dop, 0).ArmProg.DatiArmTrasvAggBordiParete;
    float ratio = 0;
    // The cut goes towards an edge that has stirrups, the right one when both have them. Otherwise
    // a rectangular wall is cut near the right end and any other shape at mid-length. With a base
    // of 400 the abscissa is 340 for the right edge, 60 for the left and 200 for the middle.
    if (bd0.Byte_Presenza_SX == 1 || bd0.Byte_Presenza_DX == 1)
        ratio = bd0.Byte_Presenza_DX == 1 ? 0.85f : 0.15f;
    else
        ratio = in.DIP[0].Geo.BPolRettangolare ? 0.85f : 0.5f;
    // Stored in P so that the position of the cut stays available after this call.
    P.X_Pos_SezTrasv = P.Base_P * ratio;
    const float xc = P.X_Pos_SezTrasv;

    TSezVe c{in, pref, dop, monoStrato, daFond, uniforme, g, P, s, y0, x0, S0, cop, xc, n};
    // The concrete comes first because the horizontal bars and the stirrups are tested against its
    // outline.
    ContornoSezioneVerticale(c);
    ArmatureVerticaliSezioneVerticale(c);
    ArmatureOrizzontaliSezioneVerticale(c);
    StaffeBordiSezioneVerticale(c);
}

// --- Grid-line marks ---------------------------------------------------------

void CalcolaMarcheFiliFissiPSCA(const checkdata::TInputPSCA& in, const TDProvv_GrafPSCA& P, TGraficizzPSCA& g,
                                float y0, float x0)
{
    g.MarcaFF.LayerC = checkdata::GDL_LIV_ASSI;
    g.MarcaFF.VPol.clear();
    // Keeps the index of a mark within 0 to 255, as is done for the panels.
    if (in.Vet_AscisseFF.size() > 256)
        vantor::LanciaRangeError(static_cast<long long>(in.Vet_AscisseFF.size()) - 1, 0, 255);
    // Each mark is a short vertical line across the top of the elevation, from 25 below its
    // highest point to 40 above. The abscissae have to be measured from the wall's start, like the
    // rest of the drawing.
    for (const float a : in.Vet_AscisseFF)
        g.MarcaFF.VPol.push_back({{x0 + a, y0 + P.Y_Max_Prosp - 25}, {x0 + a, y0 + P.Y_Max_Prosp + 40}});
}

} // namespace drawings::pareti
