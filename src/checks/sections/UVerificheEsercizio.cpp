/*
 * Checks reinforced-concrete sections and members in service: stresses, crack widths and
 * deflections. The stress check converts mm and N to the cm and daN of PREXV0F and back, while the
 * crack and deflection checks work in the caller's units. A crack check solves the section
 * uncracked and then cracked, gathers the tensioned bars, finds the concrete area working with
 * them and hands all this to the design code's width rule. The deflection check solves the section
 * segment by segment and integrates the curvatures along the member. Return codes say whether the
 * calculation could be done; pass or fail comes back separately, in Verificato or in the family's
 * Esito, and has meaning only after a successful return.
 */
#include "checks/sections/UVerificheEsercizio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace checks {

using namespace quarnet;

namespace {

// Outline without points repeated within tol of their predecessor (and of the first).
vantor::TVetPointD SenzaPuntiRipetuti(const vantor::TVetPointD& P, double tol)
{
    // Distance is measured from the last point kept, not from the last point read, so a run of
    // tiny steps is thinned out instead of being dropped whole once it has moved more than tol.
    vantor::TVetPointD r;
    for (const auto& p : P)
        if (r.empty() || std::hypot(p.X - r.back().X, p.Y - r.back().Y) > tol)
            r.push_back(p);
    // The outline closes on itself implicitly, so a last point lying on the first would make a
    // zero-length edge. The size test keeps at least one point when the whole outline is smaller
    // than tol.
    while (r.size() > 1 && std::hypot(r.front().X - r.back().X, r.front().Y - r.back().Y) <= tol)
        r.pop_back();
    return r;
}

// Shoelace sum over the closed outline. The absolute value makes the direction of travel
// irrelevant, and an empty outline gives 0 because the loop, and with it the modulo by the size,
// is not entered. A 300 × 500 rectangle sums to 300000 and returns 150000.
double AreaPoligono(const vantor::TVetPointD& P)
{
    double a = 0;
    for (std::size_t i = 0; i < P.size(); ++i) {
        const auto& p = P[i];
        const auto& q = P[(i + 1) % P.size()];
        a += p.X * q.Y - q.X * p.Y;
    }
    return std::fabs(a) / 2;
}

// Widens float values to double and fixes the length at n: surplus values are dropped and missing
// ones become 0, so the result can be indexed alongside n bars.
std::vector<double> ComeDouble(const TVettS& v, std::size_t n)
{
    std::vector<double> r(n, 0.0);
    for (std::size_t i = 0; i < n && i < v.size(); ++i)
        r[i] = v[i];
    return r;
}

// The section's own outline ("F" is built turned, so bars stay in its frame).
vantor::TVetPointD Contorno(char Forma, const TVettS& Dimensioni)
{
    return SenzaPuntiRipetuti(CalcolaVerticiSezione(Forma, Dimensioni), 2.0);
}

int Solleciti(const std::vector<vantor::TVetPointD>& contorni, int NumFerri,
              const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri, double N, double Mx,
              double My, double n, bool fessurata, TRisultatoPrex& r)
{
    // Both arrays must cover the NumFerri bars before the iterators below are formed. The failure
    // code is stored in r as well as returned, so either can be read.
    if (NumFerri < 0 || static_cast<std::size_t>(NumFerri) > PuntiFerri.size() ||
        static_cast<std::size_t>(NumFerri) > AreeFerri.size())
        return r.Esito = EsitoSezioneOltreLimiti;
    vantor::TVetPointD ferri(PuntiFerri.begin(), PuntiFerri.begin() + NumFerri);
    return SezioneServizio(contorni, ferri, ComeDouble(AreeFerri, NumFerri), n, N, Mx, My, fessurata, r);
}

// Widely spaced bars: a tensioned bar farther than passoLimite from its
// nearest tensioned neighbour (a lone bar counts as widely spaced).
bool BarreDistanziate(const vantor::TVetPointD& tesi, double passoLimite)
{
    // Quadratic search for the worst nearest-neighbour distance. A lone bar finds no neighbour and
    // keeps 1e300, which exceeds any practical limit; with no bars the final test returns false.
    // Bars at 0, 100 and 400 have nearest distances 100, 100 and 300, so a limit of 250 makes them
    // widely spaced.
    double maxVicino = 0.0;
    for (std::size_t i = 0; i < tesi.size(); ++i) {
        double vicino = 1e300;
        for (std::size_t j = 0; j < tesi.size(); ++j)
            if (i != j)
                vicino = std::min(vicino, std::hypot(tesi[i].X - tesi[j].X, tesi[i].Y - tesi[j].Y));
        maxVicino = std::max(maxVicino, vicino);
    }
    return !tesi.empty() && maxVicino > passoLimite;
}

// The safety factor is the smaller of the two limit/stress ratios, signs ignored. Stresses up to
// 0.01 count as zero and give 100000 instead of a division by almost nothing. Concrete at 8
// against 12 and steel at 200 against 360 give 1.5 and 1.8, hence a factor of 1.5 and a pass.
void EsitoTensioni(double SigmaC, double SigmaS, double LimiteCls, double LimiteAcciaio,
                   double& CoeffSicurezza, uint8_t& Verificato)
{
    const double rc = std::fabs(SigmaC) <= 0.01 ? 100000.0 : std::fabs(LimiteCls / SigmaC);
    const double rs = std::fabs(SigmaS) <= 0.01 ? 100000.0 : std::fabs(LimiteAcciaio / SigmaS);
    CoeffSicurezza = std::min(rc, rs);
    Verificato = (std::fabs(LimiteCls) >= std::fabs(SigmaC) && std::fabs(LimiteAcciaio) >= std::fabs(SigmaS)) ? 1 : 0;
}

} // namespace

// Stresses of the cracked section through PREXV0F. Input is in mm, N and N·mm and the results are
// in N/mm², so every scale factor below belongs to one of these conversions and must change
// together with its counterpart.
int TensioniSezioneFessurata(const std::vector<vantor::TVetPointD>& Contorni, int NumFerri,
                             double N, double Mx, double My, const vantor::TVetPointD& PuntiFerri,
                             const TVettS& DiamFerri, const TVettS& AreeFerri, double n,
                             double& SigmaC, double& SigmaS)
{
    // Cleared first, so that each error return below leaves both stresses at 0 and not at values
    // from an earlier call.
    SigmaC = SigmaS = 0.0;
    // The package works in cm, daN and daN·m and answers daN/cm².
    std::vector<vantor::TVetPointD> cm;
    for (const auto& c : Contorni) {
        // Near-duplicate points are removed before scaling because the tolerance of 2 is in mm;
        // after the division it would mean 2 cm and could erase real corners.
        auto p = SenzaPuntiRipetuti(c, 2.0);
        for (auto& q : p)
            q = {q.X / 10.0, q.Y / 10.0};
        cm.push_back(std::move(p));
    }
    if (NumFerri < 0 || static_cast<std::size_t>(NumFerri) > PuntiFerri.size() ||
        static_cast<std::size_t>(NumFerri) > AreeFerri.size())
        return EsitoSezioneOltreLimiti;
    vantor::TVetPointD ferri;
    std::vector<double> aree, diam;
    for (int i = 0; i < NumFerri; ++i) {
        ferri.push_back({PuntiFerri[i].X / 10.0, PuntiFerri[i].Y / 10.0});
        aree.push_back(AreeFerri[i] / 100.0);
        // Diameters may be fewer than the bars: a missing one becomes 0, whereas missing points or
        // areas were refused above.
        diam.push_back(i < static_cast<int>(DiamFerri.size()) ? DiamFerri[i] : 0.0);
    }
    TRisultatoPrex r;
    // N becomes daN with /10, and N·mm becomes daN·m with /10000: a moment of 100 kN·m arrives as
    // 1e8 and is passed as 10000.
    const int e = PREXV0F(cm, ferri, diam, aree, n, N / 10.0, Mx / 10000.0, My / 10000.0, 0, 0.5, r);
    if (e != EsitoSezioneOk)
        return e;
    // 1 N/mm² is 10 daN/cm², hence the division on the way back.
    SigmaC = r.SigmaC / 10.0;
    SigmaS = r.SigmaS / 10.0;
    return EsitoSezioneOk;
}

int VerificaTensioniEsercizioSezioneComposta(
    char Forma, int NumFerri, const vantor::TVetPointD& PuntiFerri, double N, double Mx, double My,
    const TVettS& Dimensioni, const TVettS& DiamFerri, const TVettS& AreeFerri, double n,
    double LimiteCls, double LimiteAcciaio, const std::vector<vantor::TVetPointD>& ParteAggiuntive,
    double& SigmaC, double& SigmaS, double& CoeffSicurezza, uint8_t& Verificato)
{
    // Outputs start as a failed check, so a caller that reads them after an error code finds
    // factor 0 and Verificato 0.
    SigmaC = SigmaS = CoeffSicurezza = 0.0;
    Verificato = 0;
    // Each further piece is a contour of its own: joined into one point list
    // they would be closed by edges across the section.
    std::vector<vantor::TVetPointD> contorni{CalcolaVerticiSezione(Forma, Dimensioni)};
    for (const auto& p : ParteAggiuntive)
        contorni.push_back(p);
    const int e = TensioniSezioneFessurata(contorni, NumFerri, N, Mx, My, PuntiFerri, DiamFerri,
                                           AreeFerri, n, SigmaC, SigmaS);
    if (e != EsitoSezioneOk)
        return e;
    EsitoTensioni(SigmaC, SigmaS, LimiteCls, LimiteAcciaio, CoeffSicurezza, Verificato);
    return EsitoSezioneOk;
}

int VerificaTensioniEsercizioSezione(char Forma, int NumFerri, const vantor::TVetPointD& PuntiFerri,
                                     double N, double Mx, double My, const TVettS& Dimensioni,
                                     const TVettS& DiamFerri, const TVettS& AreeFerri, double n,
                                     double LimiteCls, double LimiteAcciaio, double& SigmaC,
                                     double& SigmaS, double& CoeffSicurezza, uint8_t& Verificato)
{
    // A plain section is a composite one without further pieces, which keeps the two checks on the
    // same calculation.
    return VerificaTensioniEsercizioSezioneComposta(Forma, NumFerri, PuntiFerri, N, Mx, My, Dimensioni,
                                                    DiamFerri, AreeFerri, n, LimiteCls, LimiteAcciaio,
                                                    {}, SigmaC, SigmaS, CoeffSicurezza, Verificato);
}

// Gives two points that fix the line through P at angle Ang. The cutting functions use them as an
// endless line, so 1000 is no limit on the size of the section.
void EstremiRettaDirezione(const vantor::TPointD& P, double Ang, vantor::TPointD& A, vantor::TPointD& B)
{
    vantor::Matematica::Polar(P.X, P.Y, Ang, -1000.0, A.X, A.Y);
    vantor::Matematica::Polar(P.X, P.Y, Ang, 1000.0, B.X, B.Y);
}

// Angle of the neutral axis and size of the resultant for a biaxial moment. The axis lies a
// quarter turn from the direction of the vector (M1, M2). For M1 = 3 and M2 = -4 the direction is
// 2π - 0.927 = 5.356; adding π/2 gives 6.927, brought back to 0.644, with a resultant of 5.
void DirezioneFlessione(double M1, double M2, double& AngoloAsse, double& MomentoRisultante)
{
    double dir;
    // Components within 1e-5 of zero are handled apart, since the ratio M2/M1 below would
    // otherwise blow up or lose its quadrant.
    if (std::fabs(M1) <= 1e-5)
        dir = M2 > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    else if (std::fabs(M2) <= 1e-5)
        dir = M1 > 0 ? 0.0 : std::numbers::pi;
    else {
        // The arctangent of the absolute ratio gives the first-quadrant angle; the branches after
        // it mirror it into the quadrant of the actual signs.
        dir = std::atan(std::fabs(M2 / M1));
        if (M1 < 0 && M2 > 0)
            dir = std::numbers::pi - dir;
        else if (M1 < 0 && M2 < 0)
            dir = std::numbers::pi + dir;
        else if (M1 > 0 && M2 < 0)
            dir = 2 * std::numbers::pi - dir;
    }
    MomentoRisultante = std::hypot(M1, M2);
    AngoloAsse = dir + std::numbers::pi / 2;
    if (AngoloAsse > 2 * std::numbers::pi)
        AngoloAsse -= 2 * std::numbers::pi;
}

// Moves the origin to (x0, y0) and turns the axes by a, in place. When a is the direction of the
// neutral axis, local Y becomes the signed distance from it, positive to the left of that
// direction, which is what the inertia and stress sums rely on. With a = π/2 and the origin at 0,
// the point (0, 5) becomes (5, 0).
void PuntiInRiferimentoLocale(vantor::TVetPointD& P, double x0, double y0, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    for (auto& p : P)
        p = {(p.X - x0) * c + (p.Y - y0) * s, -(p.X - x0) * s + (p.Y - y0) * c};
}

// Exact inverse of PuntiInRiferimentoLocale when called with the same origin and angle: it turns
// first and then shifts.
void PuntiInRiferimentoGlobale(vantor::TVetPointD& P, double x0, double y0, double a)
{
    const double c = std::cos(a), s = std::sin(a);
    for (auto& p : P)
        p = {p.X * c - p.Y * s + x0, p.X * s + p.Y * c + y0};
}

namespace {

// Runs the service solver on one outline and copies its answer into a fresh state. The sign
// convention matters to everything downstream: a negative bar stress is tension, and FerriTesi
// lists those bars in their original order.
int StatoSezione(uint8_t Modo, const vantor::TVetPointD& contorno, const vantor::TVetPointD& PuntiFerri,
                 const TVettS& AreeFerri, double N, double M1, double M2, double n, TStatoSezione& s)
{
    // The reset discards all earlier content. The outline is stored before solving, so it is
    // available even when the solver fails.
    s = {};
    s.Contorno = contorno;
    TRisultatoPrex r;
    const int e = Solleciti({contorno}, static_cast<int>(PuntiFerri.size()), PuntiFerri, AreeFerri, N,
                            M1, M2, n, Modo == ModoFessurata, r);
    if (e != EsitoSezioneOk)
        return s.Esito = e;
    s.Asse1 = r.Asse1;
    s.Asse2 = r.Asse2;
    s.ConAsseNeutro = r.ConAsseNeutro;
    s.SigmaFerri = r.SigmaFerri;
    s.SigmaCtMax = r.SigmaCt;
    s.SigmaCMax = r.SigmaC;
    s.SigmaSMax = r.SigmaS;
    s.DistTesa = r.DistTesa;
    s.DistCompressa = r.DistCompressa;
    s.Inerzia = r.Inerzia;
    s.ParteTesa = r.ParteTesa;
    for (std::size_t i = 0; i < PuntiFerri.size(); ++i)
        if (s.SigmaFerri[i] < 0)
            s.FerriTesi.push_back(PuntiFerri[i]);
    return EsitoSezioneOk;
}

} // namespace

// Solves a section given by its shape letter. An outline with fewer than three distinct points
// encloses nothing and is refused before the solver sees it.
int SezioneFessurataPoligoni(uint8_t Modo, const TVettS& Dimensioni, char Forma,
                             const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri, double N,
                             double M1, double M2, double n, TStatoSezione& s)
{
    const auto c = Contorno(Forma, Dimensioni);
    if (c.size() < 3) {
        s = {};
        return s.Esito = EsitoSezioneSenzaArea;
    }
    return StatoSezione(Modo, c, PuntiFerri, AreeFerri, N, M1, M2, n, s);
}

vantor::TVetPointD TagliaPoligonoRetta(const vantor::TVetPointD& P, const vantor::TPointD& A,
                                       const vantor::TPointD& B)
{
    // Left of A->B: (B - A) x (q - A) > 0.
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    // The cross product expands to a constant plus a multiple of x plus a multiple of y: -(dx·Ay -
    // dy·Ax), -dy and dx. With A at the origin and B at (1, 0) they are 0, 0 and 1, which keeps
    // the points with y > 0.
    return TagliaSemipiano(P, -(dx * A.Y - dy * A.X), -dy, dx, 1.0);
}

// Same line and same coefficients as TagliaPoligonoRetta with the sign reversed, so the two
// results together make up the whole outline. Swapping A and B swaps their roles.
vantor::TVetPointD TagliaPoligonoRettaOpposto(const vantor::TVetPointD& P, const vantor::TPointD& A,
                                              const vantor::TPointD& B)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    return TagliaSemipiano(P, -(dx * A.Y - dy * A.X), -dy, dx, -1.0);
}

vantor::TVetPoligonoS UnisciPartiPoligono(const vantor::TVetPointD& Pezzo)
{
    // A cut by a straight line of a simple outline is one piece here: the
    // clipping keeps it as one ring (zero-width bridges add no area).
    vantor::TVetPoligonoS r;
    // Fewer than three points is what a cut that misses the outline may leave; the answer is then
    // an empty list, not a degenerate polygon.
    if (Pezzo.size() < 3)
        return r;
    vantor::TpoligonoS p;
    p.N = static_cast<int32_t>(Pezzo.size());
    for (std::size_t i = 0; i < Pezzo.size(); ++i)
        p.P[static_cast<int>(i)] = vantor::PointS(static_cast<float>(Pezzo[i].X), static_cast<float>(Pezzo[i].Y));
    r.push_back(p);
    return r;
}

// Adds up area times centroid distance from the line, and tracks the farthest vertex. Both are
// unsigned, so a piece must lie wholly on one side: across the line its two halves would not
// cancel. A 300 × 200 piece resting on the line gives 60000 × 100 = 6,000,000 and a farthest
// distance of 200.
void AreaMomentoStaticoRetta(const std::vector<vantor::TVetPointD>& Poligoni, const vantor::TPointD& A,
                             const vantor::TPointD& B, double& MomentoStatico, double& DistanzaMax)
{
    MomentoStatico = DistanzaMax = 0.0;
    for (const auto& P : Poligoni) {
        if (P.size() < 3)
            continue;
        double area, xg, yg;
        vantor::Libreriag::GeomAreeD(P, area, xg, yg);
        MomentoStatico += std::fabs(area) * vantor::Matematica::DistPuntoRetta(A.X, A.Y, B.X, B.Y, xg, yg);
        for (const auto& q : P)
            DistanzaMax = std::max(DistanzaMax, vantor::Matematica::DistPuntoRetta(A.X, A.Y, B.X, B.Y, q.X, q.Y));
    }
}

std::vector<vantor::TVetPointD> CopiaMatricePunti(const std::vector<vantor::TVetPointD>& M) { return M; }

// Finds where a neutral axis of known direction balances the first moments: compressed concrete,
// minus Fattore times the tensioned concrete when uncracked, plus the bars at n times their area.
// The axis is moved along its normal from the concrete centroid, t being the signed shift. The
// function returns false for an outline without area or for too few bar areas.
bool PosizioneAsseNeutroPoligoni(uint8_t Modo, const vantor::TVetPointD& Contorno,
                                 const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri, double n,
                                 double AngAsse, double Fattore, vantor::TPointD& PuntoAsse)
{
    if (Contorno.size() < 3 || AreeFerri.size() < PuntiFerri.size())
        return false;
    double area, xg, yg;
    vantor::Libreriag::GeomAreeD(Contorno, area, xg, yg);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto& p : Contorno) {
        x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    // The diagonal of the bounding box plus a margin: from the centroid, a shift of R either way
    // puts the axis outside the section, so the interval -R to R covers each position that crosses
    // it.
    const double R = std::hypot(x1 - x0, y1 - y0) + 100.0;
    const double ux = -std::sin(AngAsse), uy = std::cos(AngAsse); // towards the compressed side
    auto residuo = [&](double t) {
        vantor::TPointD A{xg + t * ux, yg + t * uy}, B;
        EstremiRettaDirezione(A, AngAsse, A, B);
        double Sc, Dc, St = 0.0, Dt;
        AreaMomentoStaticoRetta({TagliaPoligonoRetta(Contorno, A, B)}, A, B, Sc, Dc);
        if (Modo == ModoNonFessurata)
            AreaMomentoStaticoRetta({TagliaPoligonoRettaOpposto(Contorno, A, B)}, A, B, St, Dt);
        // Example: 300 × 500 section, n = 15, 1000 mm² of bars 200 below the centroid, cracked. At
        // t = 0 the concrete gives 300 × 250 × 125 = 9,375,000 and the bars -3,000,000. The
        // positive residual says the axis must move towards compression; it balances near t = 82,
        // a compressed depth of about 168.
        double r = Sc - Fattore * St;
        // Bar distances are signed, positive on the compressed side. A can be any point of the
        // axis, because sliding along it does not change the projection on the normal.
        for (std::size_t i = 0; i < PuntiFerri.size(); ++i)
            r += n * AreeFerri[i] * ((PuntiFerri[i].X - A.X) * ux + (PuntiFerri[i].Y - A.Y) * uy);
        return r;
    };
    double lo = -R, hi = R;
    const double r0 = residuo(0.0);
    // Convergence is judged relative to the starting residual. The floor of 1000 avoids a division
    // by zero when the first axis is already balanced; the loop then stops at once with t = 0.
    const double rif = std::max(std::fabs(r0), 1000.0);
    double t = 0.0, r = r0, rPrec = r0 * 2 + 1;
    // The residual falls as the axis moves towards the compressed side.
    for (int it = 0; it < 200; ++it) {
        // The second condition ends the search when halving no longer changes the residual, where
        // the relative tolerance alone might not be met.
        if (std::fabs(r / rif) <= 0.001 || r == rPrec)
            break;
        (r > 0 ? lo : hi) = t;
        t = 0.5 * (lo + hi);
        rPrec = r;
        r = residuo(t);
    }
    PuntoAsse = {xg + t * ux, yg + t * uy};
    return true;
}

// Closed-form service state of a rectangle in bending: locate the axis, take the second moment
// about it, then apply M·y/I. Unlike the general solver, it takes the axis direction from the
// moments alone and does not search for it.
int SezioneFessurataRettangolare(uint8_t Modo, const TVettS& Dimensioni,
                                 const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri,
                                 double N, double M1, double M2, double n, TStatoSezione& s)
{
    (void)N; // the rectangle is solved for its bending; the axial force is the caller's correction
    s = {};
    const auto c = Contorno('R', Dimensioni);
    if (c.size() < 3)
        return s.Esito = EsitoSezioneSenzaArea;
    if (AreeFerri.size() < PuntiFerri.size())
        return s.Esito = EsitoSezioneOltreLimiti;
    s.Contorno = c;
    const double M = std::hypot(M1, M2);
    // Without a moment there is no axis direction. The state keeps its outline and otherwise stays
    // as reset, and the call counts as successful.
    if (!(M > 0))
        return EsitoSezioneOk;
    // Compressed side towards (M2, M1), on the left of the axis direction.
    const double ang = std::atan2(-M2, M1);
    vantor::TPointD P;
    if (!PosizioneAsseNeutroPoligoni(Modo, c, PuntiFerri, AreeFerri, n, ang, 1.0, P))
        return s.Esito = EsitoSezioneEquilibrioNonTrovato;
    EstremiRettaDirezione(P, ang, s.Asse1, s.Asse2);
    s.ConAsseNeutro = true;
    // Second moment about the axis: the compressed concrete (all the concrete
    // when uncracked) and the transformed bars.
    auto locale = [&](vantor::TVetPointD Q) {
        PuntiInRiferimentoLocale(Q, P.X, P.Y, ang);
        return Q;
    };
    const auto Cc = Modo == ModoNonFessurata ? c : TagliaPoligonoRetta(c, s.Asse1, s.Asse2);
    const auto L = locale(Cc);
    double I = 0.0;
    // Polygon formula for the second moment about local X, that is, about the neutral axis. The
    // division by 12 and the absolute value come after the loop, so the outline may run either way
    // round.
    for (std::size_t i = 0; i < L.size(); ++i) {
        const auto& a = L[i];
        const auto& b = L[(i + 1) % L.size()];
        const double cr = a.X * b.Y - b.X * a.Y;
        I += (a.Y * a.Y + a.Y * b.Y + b.Y * b.Y) * cr;
    }
    I = std::fabs(I / 12.0);
    const auto fl = locale(PuntiFerri);
    for (std::size_t i = 0; i < fl.size(); ++i)
        I += n * AreeFerri[i] * fl[i].Y * fl[i].Y;
    // A zero inertia would be the divisor of each stress below, so it is reported as an unbalanced
    // section.
    if (!(I > 0))
        return s.Esito = EsitoSezioneEquilibrioNonTrovato;
    s.Inerzia = I;
    for (const auto& q : locale(c)) {
        s.DistCompressa = std::max(s.DistCompressa, q.Y);
        s.DistTesa = std::max(s.DistTesa, -q.Y);
    }
    s.SigmaCMax = M * s.DistCompressa / I;
    if (Modo == ModoNonFessurata)
        s.SigmaCtMax = M * s.DistTesa / I;
    s.SigmaFerri.resize(fl.size());
    for (std::size_t i = 0; i < fl.size(); ++i) {
        // Keeps the general solver's convention, negative for tension, since FerriTesi selects
        // bars by this sign. SigmaSMax instead holds the largest tension as a positive number.
        s.SigmaFerri[i] = n * M * fl[i].Y / I;
        s.SigmaSMax = std::max(s.SigmaSMax, -s.SigmaFerri[i]);
        if (s.SigmaFerri[i] < 0)
            s.FerriTesi.push_back(PuntiFerri[i]);
    }
    // The tensioned side is needed even when cracked: AreaFascia measures from it how far the
    // tension edge lies from the bars.
    const auto T = TagliaPoligonoRettaOpposto(c, s.Asse1, s.Asse2);
    if (T.size() >= 3)
        s.ParteTesa.push_back(T);
    return EsitoSezioneOk;
}

// Diameter of the equivalent uniform bars, Σφ²/Σφ, so the larger bars weigh more than in a plain
// mean. Two bars of 16 and two of 20 give 1312/72 = 18.2. An empty list, or diameters that are all
// zero, gives 0.
double DiametroEquivalente(const TVettS& Diametri)
{
    double s1 = 0, s2 = 0;
    for (float d : Diametri) {
        s1 += d;
        s2 += double(d) * d;
    }
    return s1 > 0 ? s2 / s1 : 0.0;
}

namespace {

// Width by the rule of the code from the bar stress, the effective ratio and
// the bar data. hMenoX is the depth of the tension zone, for widely spaced
// bars. Returns false for a code without a rule.
bool AperturaPerNorma(const TDatiFessurazione& dati, double SigmaS, double SigmaSr, double rho,
                      double fiEq, double fiMedio, double copriferro, double Ec, double fctm,
                      double hMenoX, bool distanziati, double& w)
{
    const double Es = dati.Es;
    // EC2 7.3.4 and Circolare 2019 C4.1.2.2.4 alike: wk = sr,max·(εsm - εcm)
    // (7.8), with the clear cover c of the longitudinal bars in sr,max
    // (7.11), αe = Es/Ecm, kt = 0.4 and the floor 0.6·σs/Es (7.9). sr,max is
    // already the largest spacing: the width is not multiplied by 1.7 (that
    // factor took a mean width to a design one with the older mean spacing).
    // Bars farther apart than 5·(c + φ/2) crack at sr,max = 1.3·(h - x) (7.14).
    auto codice = [&](double k3, double kfi) {
        // The given cover reaches the stirrup, so the stirrup's diameter is added to obtain the
        // clear cover of the longitudinal bars.
        const double c = copriferro + dati.DiamStaffa;
        const double alfa_e = Es / Ec;
        // Example with σs = 250, fctm = 2.6, αe = 6.45 and ρ = 0.04: the concrete between cracks
        // relieves 32.7, leaving 217.3/200000 = 0.00109, above the floor of 0.00075. With c = 38,
        // φ = 18 and factors 3.4 and 0.17, the spacing is 129 + 76.5 = 206 and the width 0.22.
        // Callers must make sure that ρ is not zero.
        const double eps = std::max((SigmaS - 0.4 * fctm * (1 + alfa_e * rho) / rho) / Es, 0.6 * SigmaS / Es);
        const double sr_max = distanziati ? 1.3 * hMenoX : k3 * c + kfi * fiEq / rho;
        w = eps * sr_max;
    };
    switch (dati.Normativa) {
    case vantor::TNormativa::Eurocodici:
        // With K3 = 3.4 and K12 = 0.425 this equals the Italian branch, since 0.4 × 0.425 = 0.17;
        // other values of the two parameters separate them.
        codice(dati.K3, 0.4 * dati.K12);
        return true;
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018:
        codice(3.4, 0.17);
        return true;
    case vantor::TNormativa::Norm0:
    case vantor::TNormativa::Norm1:
    case vantor::TNormativa::Norm2: {
        double b1, k2;
        if (dati.TipoFessura <= 1)
            b1 = 0.5, k2 = 1.6;
        else
            b1 = 1.0, k2 = 0.8;
        // Tension stiffening fades as the bar stress grows past its value at cracking: with b1 = 1
        // and a ratio of 0.5 the strain is reduced to 0.875 of σs/Es. A zero stress is caught here
        // because it would divide by zero.
        const double rap = SigmaS != 0 ? SigmaSr / SigmaS : 0.0;
        const double eps = SigmaS / Es * (1.0 - b1 * 0.5 * rap * rap);
        const double s = 50.0 + 0.25 * k2 * 0.5 * fiMedio / rho;
        w = 1.7 * eps * s;
        return true;
    }
    default:
        // The width is left untouched; both crack functions take this as a finished calculation
        // with width 0.
        return false;
    }
}

// Depth h of the outline across the neutral axis (across the bars' line
// when there is no axis) and the depth h - x of its tension zone (h when
// the whole section is in tension).
void ProfonditaSezione(const TStatoSezione& s, double angFerri, double& h, double& hMenoX)
{
    // Starts from the bars' direction and replaces it with the neutral axis when there is one of
    // non-zero length. The depth is then the spread of the outline's projections on the normal.
    double ux = std::cos(angFerri), uy = std::sin(angFerri);
    const double lx = s.Asse2.X - s.Asse1.X, ly = s.Asse2.Y - s.Asse1.Y;
    const bool asse = s.ConAsseNeutro && std::hypot(lx, ly) > 0;
    if (asse)
        ux = lx / std::hypot(lx, ly), uy = ly / std::hypot(lx, ly);
    double lo = 1e300, hi = -1e300;
    for (const auto& p : s.Contorno) {
        const double t = -uy * p.X + ux * p.Y;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    h = s.Contorno.empty() ? 0.0 : hi - lo;
    hMenoX = asse && s.DistCompressa > 0 ? std::min(s.DistTesa, h) : h;
}

// Deepest band of the effective tension area, EC2 Fig. 7.1: hc,ef is also
// no more than (h - x)/3 when part of the section is compressed, and h/2.
double FondoMassimo(const TStatoSezione& s, double h, double hMenoX)
{
    // With h = 500 and a tension zone of 332, the limits are 250 and 110.7, so the band stops at
    // 110.7. Without a compressed part only h/2 applies.
    double fondo = h / 2.0;
    if (s.ConAsseNeutro && s.DistCompressa > 0)
        fondo = std::min(fondo, hMenoX / 3.0);
    return fondo;
}

// Area of the outline within the band from the tension edge to 2.5·e inside
// (no deeper than fondoMax), parallel to the direction ang through the
// tensioned bars' centroid.
double AreaFascia(const TStatoSezione& s, const vantor::TVetPointD& contorno, double xc, double yc,
                  double ang, double profondita, bool profonditaData, double fondoMax)
{
    const double ux = std::cos(ang), uy = std::sin(ang);
    // Normal of the line, pointing to the tension edge: away from the
    // neutral axis.
    double nx = -uy, ny = ux;
    // Any point of the neutral axis tells which side it is on, so the middle of its two end points
    // is enough. If the normal points towards it, it is reversed.
    const double mx = 0.5 * (s.Asse1.X + s.Asse2.X), my = 0.5 * (s.Asse1.Y + s.Asse2.Y);
    if ((mx - xc) * nx + (my - yc) * ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    // Distance from the bars' centroid to the tension edge, taken from the tensioned part of the
    // section. With e = 50 the band would be 125 deep; a maximum of 110.7 overrides it, and over a
    // width of 300 the area is 33200.
    double e = 0.0;
    for (const auto& c : s.ParteTesa)
        for (const auto& p : c)
            e = std::max(e, (p.X - xc) * nx + (p.Y - yc) * ny);
    const double fondo = std::min(profonditaData ? profondita : 2.5 * e, fondoMax);
    // {q: e - fondo <= (q - c)·n <= e}
    const double a0 = -(xc * nx + yc * ny);
    // Two parallel cuts leave the band: the first drops what lies beyond the tension edge, the
    // second what is deeper than fondo.
    auto P = TagliaSemipiano(contorno, e - a0, -nx, -ny, 1.0);
    P = TagliaSemipiano(P, a0 - (e - fondo), nx, ny, 1.0);
    return AreaPoligono(P);
}

// Area of the squares of side 2.5·a' round each tensioned bar, joined and
// cut by the outline.
double AreaQuadrati(const TStatoSezione& s, const vantor::TVetPointD& contorno,
                    const std::vector<double>& semilati)
{
    using namespace vantor;
    // The squares pair FerriTesi[i] with semilati[i]. This holds because both lists are filled in
    // bar order under the same test, a negative stress; changing the test in one place alone would
    // mismatch them.
    TVetPoligonoS quadrati;
    for (std::size_t i = 0; i < s.FerriTesi.size(); ++i) {
        TpoligonoS q;
        const double h = semilati[i];
        const auto& p = s.FerriTesi[i];
        q.N = 4;
        q.P[0] = PointS(p.X - h, p.Y - h);
        q.P[1] = PointS(p.X + h, p.Y - h);
        q.P[2] = PointS(p.X + h, p.Y + h);
        q.P[3] = PointS(p.X - h, p.Y + h);
        quadrati.push_back(q);
    }
    TpoligonoS sez;
    sez.N = static_cast<int>(contorno.size());
    for (std::size_t i = 0; i < contorno.size(); ++i)
        sez.P[static_cast<int>(i)] = PointS(contorno[i].X, contorno[i].Y);
    TVetPoligonoS ris;
    std::vector<Ucombinapoligoni::TVetEtichette> et;
    // A failed intersection becomes area 0, which the caller treats as no effective area and
    // therefore no width.
    if (Ucombinapoligoni::CombinaPoligoni(TVetPoligonoS{sez}, quadrati, Ucombinapoligoni::OpIntersezione,
                                          ris, et) != 0)
        return 0.0;
    double a = 0.0;
    for (const auto& p : ris) {
        TVetPointD v;
        for (int i = 0; i < p.N; ++i)
            v.push_back({p.P[i].X, p.P[i].Y});
        // Holes of the result come with the opposite orientation.
        double sa = 0;
        // The signed areas are summed before the absolute value is taken, so holes subtract.
        // Taking the absolute value ring by ring would add them instead.
        for (std::size_t i = 0; i < v.size(); ++i)
            sa += v[i].X * v[(i + 1) % v.size()].Y - v[(i + 1) % v.size()].X * v[i].Y;
        a += sa / 2;
    }
    return std::fabs(a);
}

// Tensioned bars as a group: total area, centroid, direction of spread, and the diameter and
// half-square of each bar in matching order. The other values may be used only when ok is true.
struct TTesi {
    double As = 0, xc = 0, yc = 0, ang = 0;
    TVettS diam;
    std::vector<double> semilati;
    bool ok = false;
};

// Collects the bars in tension from a solved state, in two passes because the second moments need
// the centroid from the first. SigmaFerri must hold one value for each point.
TTesi FerriTesi(const TStatoSezione& s, const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri,
                const TVettS& DiamFerri, double copriferro, double DiamStaffa)
{
    TTesi t;
    double Sxx = 0, Syy = 0, Sxy = 0;
    for (std::size_t i = 0; i < PuntiFerri.size(); ++i)
        if (s.SigmaFerri[i] < 0) {
            const double a = AreeFerri[i];
            t.As += a;
            t.xc += a * PuntiFerri[i].X;
            t.yc += a * PuntiFerri[i].Y;
            const float fi = i < DiamFerri.size() ? DiamFerri[i] : 0.0f;
            t.diam.push_back(fi);
            // Half of the side 2.5·a', where a' runs from the surface to the bar's axis. Cover 30,
            // stirrup 8 and bar 16 give a' = 46 and a half side of 57.5.
            t.semilati.push_back(1.25 * (copriferro + DiamStaffa + fi / 2.0));
        }
    // No tensioned steel: leaving here with ok false avoids dividing by a zero area for the
    // centroid.
    if (!(t.As > 0))
        return t;
    t.xc /= t.As;
    t.yc /= t.As;
    for (std::size_t i = 0; i < PuntiFerri.size(); ++i)
        if (s.SigmaFerri[i] < 0) {
            const double a = AreeFerri[i], dx = PuntiFerri[i].X - t.xc, dy = PuntiFerri[i].Y - t.yc;
            Sxx += a * dx * dx;
            Syy += a * dy * dy;
            Sxy += a * dx * dy;
        }
    // Direction along which the tensioned bars spread; the neutral axis when
    // they do not (one bar, or bars spread alike every way).
    if (std::fabs(Sxx - Syy) + std::fabs(Sxy) > 1e-9 * (Sxx + Syy) && Sxx + Syy > 1e-12)
        t.ang = 0.5 * std::atan2(2 * Sxy, Sxx - Syy);
    else
        t.ang = std::atan2(s.Asse2.Y - s.Asse1.Y, s.Asse2.X - s.Asse1.X);
    t.ok = true;
    return t;
}

} // namespace

// Crack width of a section of any supported shape. Inputs that cannot be computed return an error
// code; an unloaded, uncracked or steel-compressed section is a valid result with w = 0.
int AperturaFessureSezione(const TVettS& Dimensioni, const TVettS& DiamFerri, char Forma,
                           const TDatiFessurazione& dati, double NEd, double M1, double M2,
                           const vantor2::TMaterCls& Mat, const vantor::TVetPointD& PuntiFerri,
                           const TVettS& AreeFerri, double& w)
{
    w = 0.0;
    if (std::fabs(NEd) <= 1 && std::fabs(M1) <= 1 && std::fabs(M2) <= 1)
        return EsitoSezioneOk;
    // The material comes in daN/cm² and the rest of the calculation is in N/mm².
    const double Ec = Mat.Ec / 10.0, fctm = Mat.fctm / 10.0;
    if (!(Ec > 0) || !(fctm > 0) || !(dati.Es > 0))
        return EsitoSezioneMaterialeNonValido;
    if (AreeFerri.size() < PuntiFerri.size())
        return EsitoSezioneOltreLimiti;
    const double n = dati.Es / Ec;
    // The concrete cover travels as the last entry of Dimensioni, whatever the shape.
    const double cop = Dimensioni.empty() ? 0.0 : Dimensioni.back();
    TStatoSezione s1, s2;
    int e = SezioneFessurataPoligoni(ModoNonFessurata, Dimensioni, Forma, PuntiFerri, AreeFerri, NEd, M1,
                                     M2, n, s1);
    if (e != EsitoSezioneOk)
        return e;
    // Cracks are assumed once the uncracked tensile stress reaches fctm/1.2, for example 2.17 for
    // fctm = 2.6. Below it the cracked solution is not computed.
    if (s1.SigmaCtMax < fctm / 1.2)
        return EsitoSezioneOk;
    e = SezioneFessurataPoligoni(ModoFessurata, Dimensioni, Forma, PuntiFerri, AreeFerri, NEd, M1, M2,
                                 n, s2);
    if (e != EsitoSezioneOk)
        return e;
    const TTesi t = FerriTesi(s2, PuntiFerri, AreeFerri, DiamFerri, cop, dati.DiamStaffa);
    if (!t.ok)
        return EsitoSezioneOk;
    const auto contorno = s2.Contorno;
    const double fiEq = DiametroEquivalente(t.diam);
    s2.FerriDistanziati = BarreDistanziate(s2.FerriTesi, 5.0 * (cop + dati.DiamStaffa + fiEq / 2.0));
    double h, hMenoX;
    ProfonditaSezione(s2, t.ang, h, hMenoX);
    // Widely spaced bars each work with their own square of concrete; close ones share one
    // continuous band along the tension edge. FerriDistanziati must be set before this choice, and
    // it also selects the spacing formula later.
    const double Aeff = s2.FerriDistanziati
                            ? AreaQuadrati(s2, contorno, t.semilati)
                            : AreaFascia(s2, contorno, t.xc, t.yc, t.ang, 0.0, false, FondoMassimo(s2, h, hMenoX));
    if (!(Aeff > 0))
        return EsitoSezioneOk;
    const double rho = t.As / Aeff;
    double fiMedio = 0;
    for (float d : t.diam)
        fiMedio += d;
    // The list cannot be empty here: t.ok requires a positive steel area, so at least one bar was
    // recorded.
    fiMedio /= t.diam.size();
    // Bar stress at cracking (older rules): the cracked state is linear in a
    // proportional load, scaled to the load that brings the uncracked
    // section to fctm.
    const double SigmaSr = s1.SigmaCtMax > 0 ? s2.SigmaSMax * fctm / s1.SigmaCtMax : 0.0;
    double ww = 0;
    if (AperturaPerNorma(dati, s2.SigmaSMax, SigmaSr, rho, fiEq, fiMedio, cop, Ec, fctm, hMenoX,
                         s2.FerriDistanziati, ww))
        w = ww;
    return EsitoSezioneOk;
}

// Wraps AperturaFessureSezione with a limit. Aux, Angolo and Valore have no effect on the result.
int VerificaFessurazioneSezione(const TVettS& Dimensioni, const TVettS& DiamFerri, vantor::TNormativa Normativa,
                                uint8_t Aux, uint8_t TipoFessura, char Forma, int Angolo, double K3,
                                double K12, double DiamStaffa, double Es, double Valore, double NEd,
                                double M1, double M2, double wLim, const vantor2::TMaterCls& Mat,
                                int NumFerri, const vantor::TVetPointD& PuntiFerri,
                                const TVettS& AreeFerri, double& w, float& CoeffSicurezza,
                                uint8_t& Verificato)
{
    (void)Aux;
    (void)Angolo;
    (void)Valore;
    CoeffSicurezza = 0;
    Verificato = 0;
    if (NumFerri < 0 || static_cast<std::size_t>(NumFerri) > PuntiFerri.size())
        return EsitoSezioneOltreLimiti;
    TDatiFessurazione dati;
    dati.Normativa = Normativa;
    dati.TipoFessura = TipoFessura;
    dati.K3 = K3;
    dati.K12 = K12;
    dati.DiamStaffa = DiamStaffa;
    dati.Es = Es;
    dati.wLim = wLim;
    // The points are cut to the first NumFerri and set the number of bars from here on; areas and
    // diameters are read by the same index, so they may be longer.
    const vantor::TVetPointD punti(PuntiFerri.begin(), PuntiFerri.begin() + NumFerri);
    const int e = AperturaFessureSezione(Dimensioni, DiamFerri, Forma, dati, NEd, M1, M2, Mat, punti,
                                         AreeFerri, w);
    if (e != EsitoSezioneOk)
        return e;
    // Widths up to 0.001 give the conventional 100000 instead of a huge ratio. A width of 0.2
    // against a limit of 0.3 gives 1.5 and a pass.
    CoeffSicurezza = std::fabs(w) <= 0.001 ? 100000.0f : static_cast<float>(std::fabs(wLim / w));
    Verificato = std::fabs(wLim) < std::fabs(w) ? 0 : 1;
    return EsitoSezioneOk;
}

// Crack width of a rectangle solved for its moments, with the axial force added at the end as a
// separate correction. Dimensioni must start with the width and height and end with the cover.
int AperturaFessureSezioneRettangolare(const TVettS& Dimensioni, const TVettS& DiamFerri,
                                       const TDatiFessurazione& dati, double NEd, double M1,
                                       double M2, const vantor2::TMaterCls& Mat,
                                       const vantor::TVetPointD& PuntiFerri, const TVettS& AreeFerri,
                                       bool SoloMomento, double& w)
{
    w = 0.0;
    if (std::fabs(NEd) <= 1 && std::fabs(M1) <= 1 && std::fabs(M2) <= 1)
        return EsitoSezioneOk;
    if (Dimensioni.size() < 3)
        return EsitoSezioneSenzaArea;
    const double Ec = Mat.Ec / 10.0, fctm = Mat.fctm / 10.0, fct3 = Mat.fctk005 / 10.0;
    if (!(Ec > 0) || !(fctm > 0) || !(dati.Es > 0))
        return EsitoSezioneMaterialeNonValido;
    if (AreeFerri.size() < PuntiFerri.size())
        return EsitoSezioneOltreLimiti;
    const double B = Dimensioni[0], H = Dimensioni[1], cop = Dimensioni.back();
    const double N = SoloMomento ? 0.0 : NEd;
    // Cracking moments of the gross rectangle with the third tensile value.
    const double Mcr1 = fct3 * B * H * H / 6.0, Mcr2 = fct3 * H * B * B / 6.0;
    // The section counts as uncracked only when both moments, each on its own, stay within their
    // limits. For 300 × 500 and a tensile value of 1.8, the first limit is 1.8 × 300 × 500²/6 =
    // 22.5e6.
    if (std::fabs(M1) <= Mcr1 && std::fabs(M2) <= Mcr2)
        return EsitoSezioneOk;
    const double n = dati.Es / Ec;
    TStatoSezione s1, s2;
    int e = SezioneFessurataRettangolare(ModoNonFessurata, Dimensioni, PuntiFerri, AreeFerri, N, M1, M2,
                                         n, s1);
    if (e == 0)
        e = SezioneFessurataRettangolare(ModoFessurata, Dimensioni, PuntiFerri, AreeFerri, N, M1, M2, n, s2);
    if (e != EsitoSezioneOk)
        return e;
    const TTesi t = FerriTesi(s2, PuntiFerri, AreeFerri, DiamFerri, cop, dati.DiamStaffa);
    if (!t.ok)
        return EsitoSezioneOk;
    double fiMedio = 0;
    for (float d : t.diam)
        fiMedio += d;
    fiMedio /= t.diam.size();
    // Band depth from the smallest clear distance of a tensioned bar from an edge.
    double dMin = 1e300;
    // Distances to the four sides assume the rectangle has a corner at the origin and extends to B
    // and H. Bars whose surface is within 0.1 of a side are passed over for that side, so that it
    // does not set the band depth to almost nothing.
    for (const auto& p : s2.FerriTesi)
        for (double dd : {p.X, B - p.X, p.Y, H - p.Y})
            if (dd - fiMedio / 2.0 > 0.1)
                dMin = std::min(dMin, dd - fiMedio / 2.0);
    // A bar of 16 with its axis 50 from the edge has 42 clear, so the depth is 2.5 × (8 + 42) =
    // 125. AreaFascia still limits it with FondoMassimo.
    const double fondo = 2.5 * (fiMedio / 2.0 + (dMin < 1e300 ? dMin : 0.0));
    double h, hMenoX;
    ProfonditaSezione(s2, t.ang, h, hMenoX);
    const double Aeff = AreaFascia(s2, s2.Contorno, t.xc, t.yc, t.ang, fondo, true, FondoMassimo(s2, h, hMenoX));
    if (!(Aeff > 0))
        return EsitoSezioneOk;
    const double rho = t.As / Aeff;
    const double fiEq = DiametroEquivalente(t.diam);
    s2.FerriDistanziati = BarreDistanziate(s2.FerriTesi, 5.0 * (cop + dati.DiamStaffa + fiEq / 2.0));
    const double SigmaSr = s1.SigmaCtMax > 0 ? s2.SigmaSMax * fctm / s1.SigmaCtMax : 0.0;
    double ww = 0;
    if (!AperturaPerNorma(dati, s2.SigmaSMax, SigmaSr, rho, fiEq, fiMedio, cop, Ec, fctm, hMenoX,
                          s2.FerriDistanziati, ww))
        return EsitoSezioneOk;
    if ((dati.Normativa == vantor::TNormativa::DM2008 || dati.Normativa == vantor::TNormativa::DM2018) && !SoloMomento && NEd != 0.0) {
        // Correction for the axial force: its own strain over the spacing,
        // on the same terms as the width (clear cover, αe = Es/Ecm, no 1.7).
        const double Es = dati.Es;
        // The whole axial force is put on the tensioned bars. With 50000 over 1000 mm² the stress
        // is 50; less the 32.7 relieved by the concrete in the earlier example, 17.3/200000
        // remains as strain. Unlike the bending strain, this one has a floor of 0, so a small
        // force changes nothing.
        const double sigN = std::fabs(NEd) / t.As;
        const double alfa_e = Es / Ec;
        const double eps = std::max(0.0, (sigN - 0.4 * fctm * (1 + alfa_e * rho) / rho) / Es);
        const double c = cop + dati.DiamStaffa;
        const double s = dati.K3 * c + 0.8 * dati.K12 * fiEq / rho;
        const double dw = eps * s;
        // A force of zero or more closes the crack, which cannot become narrower than 0; a
        // negative one widens it.
        ww = NEd >= 0 ? std::max(0.0, ww - dw) : ww + dw;
    }
    w = ww;
    return EsitoSezioneOk;
}

// Same pass rule and same limits on the factor as VerificaFessurazioneSezione, applied to the
// rectangle's own width calculation. SoloMomento switches off the axial correction.
int VerificaFessurazioneSezioneRettangolare(const TVettS& Dimensioni, const TVettS& DiamFerri,
                                            vantor::TNormativa Normativa, uint8_t TipoFessura, double K3,
                                            double K12, double DiamStaffa, double Es, double NEd,
                                            double M1, double M2, double wLim,
                                            const vantor2::TMaterCls& Mat, int NumFerri,
                                            const vantor::TVetPointD& PuntiFerri,
                                            const TVettS& AreeFerri, bool SoloMomento, double& w,
                                            float& CoeffSicurezza, uint8_t& Verificato)
{
    CoeffSicurezza = 0;
    Verificato = 0;
    if (NumFerri < 0 || static_cast<std::size_t>(NumFerri) > PuntiFerri.size())
        return EsitoSezioneOltreLimiti;
    TDatiFessurazione dati;
    dati.Normativa = Normativa;
    dati.TipoFessura = TipoFessura;
    dati.K3 = K3;
    dati.K12 = K12;
    dati.DiamStaffa = DiamStaffa;
    dati.Es = Es;
    dati.wLim = wLim;
    const vantor::TVetPointD punti(PuntiFerri.begin(), PuntiFerri.begin() + NumFerri);
    const int e = AperturaFessureSezioneRettangolare(Dimensioni, DiamFerri, dati, NEd, M1, M2, Mat, punti,
                                                     AreeFerri, SoloMomento, w);
    if (e != EsitoSezioneOk)
        return e;
    CoeffSicurezza = std::fabs(w) <= 0.001 ? 100000.0f : static_cast<float>(std::fabs(wLim / w));
    Verificato = std::fabs(wLim) < std::fabs(w) ? 0 : 1;
    return EsitoSezioneOk;
}

// Turns section bars into service bars: the coordinates are scaled by 10, the diameter is not, and
// the area follows from the diameter, so a bar of 16 gets 201. Order is preserved.
TFerri FerriSezioneServizio(const quarnet::TSezioneNew& Sezione)
{
    TFerri r;
    r.reserve(Sezione.Ferri.size());
    for (const auto& f : Sezione.Ferri)
        r.push_back({f.X * 10.0f, f.Y * 10.0f, static_cast<float>(f.DiamNom),
                     static_cast<float>(std::numbers::pi * f.DiamNom * f.DiamNom / 4.0)});
    return r;
}

// Rebuilds both lists from scratch, so calling it again replaces the bars. Points and areas stay
// aligned by index, as the section solvers require.
void TCampataFreccia::AssegnaFerri(const TFerri& Ferri)
{
    PuntiFerri.clear();
    AreeFerri.clear();
    for (const auto& f : Ferri) {
        PuntiFerri.push_back({f.x, f.y});
        AreeFerri.push_back(f.a);
    }
}

// Deflections of a member made of consecutive spans. Each span is split into NumConci equal
// segments with constant curvature, interpolated between the uncracked and cracked states; the
// curvatures are then integrated from the member's left end.
int FrecciaElemento(const std::vector<TCampataFreccia>& Campate,
                    const std::vector<TAscissa>& Diagramma, const TDatiFreccia& dati,
                    double& FrecciaMax, double& FrecciaMin)
{
    FrecciaMax = FrecciaMin = 0.0;
    if (!(dati.Ec > 0) || !(dati.n > 0) || !(dati.kt != 0))
        return EsitoSezioneMaterialeNonValido;
    // Weight of tension stiffening in the cracked share z. A value of 0, reached for TipoFessura
    // above 3 outside the Italian codes, makes each segment past its cracking moment fully
    // cracked.
    double beta;
    if (dati.Normativa == vantor::TNormativa::DM2008 || dati.Normativa == vantor::TNormativa::DM2018)
        beta = 0.5;
    else
        beta = 0.5 * (dati.TipoFessura <= 1 ? 0.5 : (dati.TipoFessura <= 3 ? 1.0 : 0.0));
    std::vector<double> xk, chi, delta;
    double L = 0.0;
    for (std::size_t i = 0; i < Campate.size(); ++i) {
        const auto& c = Campate[i];
        // NumConci segments need NumConci + 1 diagram values, because each segment averages its
        // two ends. More values than that are accepted and ignored.
        if (c.NumConci < 1 || !(c.Luce > 0) || i >= Diagramma.size() ||
            Diagramma[i].size() < static_cast<std::size_t>(c.NumConci) + 1)
            return EsitoSezioneOltreLimiti;
        const double dl = c.Luce / c.NumConci;
        for (int j = 0; j < c.NumConci; ++j) {
            double media = 0.5 * (Diagramma[i][j] + Diagramma[i][j + 1]);
            // A vanishing mean is replaced by a small moment of the same sign, so that the section
            // is solved under some bending; the curvature it adds is negligible.
            if (std::fabs(media) <= 1e-5)
                media = media < 0 ? -100.0 : 100.0;
            double M1 = 0, M2 = 0;
            switch (c.Angolo) {
            case 180: M1 = media; break;
            case 270: M2 = media; break;
            case 90: M2 = -media; break;
            default: M1 = -media; break; // 0 and 360: the section upside down
            }
            TStatoSezione s1;
            int e = SezioneFessurataPoligoni(ModoNonFessurata, c.Dimensioni, c.Forma, c.PuntiFerri,
                                             c.AreeFerri, 0.0, M1, M2, dati.n, s1);
            if (e != EsitoSezioneOk)
                return e;
            const double I1 = s1.Inerzia;
            if (!(I1 > 0) || !(s1.DistTesa > 0))
                return EsitoSezioneEquilibrioNonTrovato;
            // Moment at which the tension edge reaches ft/kt. With ft = 2.6, kt = 1, I = 3.125e9
            // and an edge distance of 250 it is 32.5e6.
            const double Mcr = dati.ft * I1 / (dati.kt * s1.DistTesa);
            // The curvature follows the member's moment; the angle only turns
            // the section (so a section at 90° or 270° bends as well).
            const double chi1 = media / (dati.Ec * I1);
            double z = 0.0, chi2 = 0.0;
            if (std::fabs(Mcr) < std::fabs(media)) {
                // Cracked share of the segment. At twice the cracking moment with beta = 0.5 it is
                // 1 - 0.5 × 0.25 = 0.875. A segment below the cracking moment keeps z = 0, and so
                // its uncracked curvature, without a second solve.
                z = 1.0 - beta * (Mcr / media) * (Mcr / media);
                TStatoSezione s2;
                e = SezioneFessurataPoligoni(ModoFessurata, c.Dimensioni, c.Forma, c.PuntiFerri,
                                             c.AreeFerri, 0.0, M1, M2, dati.n, s2);
                if (e != EsitoSezioneOk)
                    return e;
                if (!(s2.Inerzia > 0))
                    return EsitoSezioneEquilibrioNonTrovato;
                chi2 = media / (dati.Ec * s2.Inerzia);
            }
            // Position of the segment's middle from the start of the whole member, L being the sum
            // of the spans already passed.
            xk.push_back(L + (j + 0.5) * dl);
            chi.push_back((1 - z) * chi1 + z * chi2);
            delta.push_back(dl);
        }
        L += c.Luce;
    }
    if (xk.empty())
        return EsitoSezioneOltreLimiti;
    // Rotation at the left end that brings the deflection back to zero at x = L; the member is
    // therefore held at its two ends, and span boundaries in between add no support. For L = 4,
    // two segments and unit curvature it is (0.75 + 0.25) × 2 = 2.
    double theta0 = 0.0;
    for (std::size_t k = 0; k < xk.size(); ++k)
        theta0 += (L - xk[k]) / L * chi[k] * delta[k];
    bool primo = true;
    for (std::size_t p = 0; p < xk.size(); ++p) {
        const double x = xk[p];
        double v = theta0 * x;
        // Curvatures to the left of x bend the line back from the initial tangent. In the same
        // example v is 2 × 1 = 2 at x = 1, and 2 × 3 - 2 × 1 × 2 = 2 at x = 3, symmetric as
        // expected.
        for (std::size_t k = 0; k < p; ++k)
            v -= (x - xk[k]) * chi[k] * delta[k];
        // The first position is taken unconditionally, so a member that deflects entirely to one
        // side reports its true extremes and not the initial 0.
        if (primo || v > FrecciaMax)
            FrecciaMax = v;
        if (primo || v < FrecciaMin)
            FrecciaMin = v;
        primo = false;
    }
    return EsitoSezioneOk;
}

// Runs each moment diagram of a family and keeps the smallest limit/deflection ratio. A
// calculation error stops the loop and is returned, while exceeding the limit is recorded in
// fam.Esito with a normal return code.
int VerificaFrecciaCombinazioni(const std::vector<TCampataFreccia>& Campate, const TDatiFreccia& dati,
                                TFamigliaFreccia& fam)
{
    fam.Esito = 0;
    fam.CoeffSicurezza = 100000.0;
    fam.FrecciaMax = fam.FrecciaMin = 0.0;
    for (const auto& diag : fam.Diagrammi) {
        double fMax, fMin;
        const int e = FrecciaElemento(Campate, diag, dati, fMax, fMin);
        if (e != EsitoSezioneOk)
            return e;
        // Only downward deflections govern.
        if (fMax < 1e-4)
            fMax = 1e-4;
        if (fMin < 1e-4)
            fMin = 1e-4;
        // The values were raised to at least 1e-4, so neither division meets a zero, and an upward
        // deflection yields a ratio too large to govern. A limit of 20 and a deflection of 8 give
        // 2.5.
        const double r1 = std::fabs(fam.Limite / fMax), r2 = std::fabs(fam.Limite / fMin);
        if (r1 <= fam.CoeffSicurezza || r2 <= fam.CoeffSicurezza) {
            if (r1 <= r2) {
                fam.CoeffSicurezza = r1;
                fam.FrecciaMax = fMax;
            } else {
                fam.CoeffSicurezza = r2;
                fam.FrecciaMin = fMin;
            }
        }
    }
    if (fam.CoeffSicurezza < 1.0)
        fam.Esito = EsitoFrecciaOltreLimite;
    return EsitoSezioneOk;
}

// Checks the three families in order. An inactive one is reset to a harmless result, factor 100000
// and no deflection. The first error ends the loop, so the return code must be examined before the
// families are read.
int VerificaEsercizioLungoElemento(const std::vector<TCampataFreccia>& Campate,
                                   const TDatiFreccia& dati, TFamigliaFreccia Famiglie[3])
{
    for (int f = 0; f < 3; ++f) {
        Famiglie[f].Esito = 0;
        Famiglie[f].CoeffSicurezza = 100000.0;
        Famiglie[f].FrecciaMax = Famiglie[f].FrecciaMin = 0.0;
        if (!Famiglie[f].Attiva)
            continue;
        const int e = VerificaFrecciaCombinazioni(Campate, dati, Famiglie[f]);
        if (e != EsitoSezioneOk)
            return e;
    }
    return EsitoSezioneOk;
}

// Looks up the admissible crack width from three indices counted from 1. Any index out of range
// leaves Limite as it was, so the caller must give it a starting value. Combination 1, environment
// 2 and reinforcement 2 give 0.3. Used as wLim, an entry of 0 lets a crack check pass only with w
// = 0.
void LimiteAperturaFessure(int Combinazione, int Ambiente, int Armatura, float& Limite)
{
    static constexpr float tab[2][3][2] = {{{0.3f, 0.4f}, {0.2f, 0.3f}, {0.2f, 0.2f}},
                                           {{0.2f, 0.3f}, {0.0f, 0.2f}, {0.0f, 0.2f}}};
    if (Combinazione < 1 || Combinazione > 2 || Ambiente < 1 || Ambiente > 3 || Armatura < 1 || Armatura > 2)
        return;
    Limite = tab[Combinazione - 1][Ambiente - 1][Armatura - 1];
}

// Coeff1 is fixed. Coeff2 is 1.5 for the first combination and rises with the environment for the
// second: 2.7, 2.85 and 3.0. An environment outside 1 to 3 falls back to 1.5.
void CoefficientiCalcoloFessure(int Combinazione, int Ambiente, float& Coeff1, float& Coeff2)
{
    Coeff1 = 1.25f;
    double f = 1.0;
    if (Combinazione == 2) {
        if (Ambiente == 1)
            f = 1.8;
        else if (Ambiente == 2)
            f = 1.9;
        else if (Ambiente == 3)
            f = 2.0;
    }
    Coeff2 = static_cast<float>(1.5 * f);
}

} // namespace checks
