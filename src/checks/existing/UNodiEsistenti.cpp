/*
 * Checks the panel of a reinforced-concrete joint by turning beam end moments into bar forces,
 * resolving them along x and y, and comparing the net shear of each direction with the strength of
 * concrete, stirrups, steel plates or FRP. The single-joint checks can also search the column
 * shear at which a direction fails, by calling themselves on a copy of the input with the search
 * switched off. The analysis check sits on top: for each combination and sway sense it prepares
 * moments and column shears, runs the stress or plate check under the least and greatest axial
 * force, and keeps the lowest ratios. The section helpers are separate and feed rectangular
 * sections to the bending engine. Results travel in returned structures or reference arguments,
 * with no state kept between calls.
 */
#include "checks/existing/UNodiEsistenti.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

namespace MNodi = vantor::Matematica;

// The search of the failing column shear runs in steps of 100 daN; beyond
// this bound (100 000 kN) no joint of a building is left standing, and a
// joint that still passes has lost a demand term: stop there.
constexpr double PassoCapacitaNodo = 100.0;
// With steps of 100 a search makes at most 100 001 trials per direction. When it stops here, the
// stored capacity is the first value past the bound, 10 000 100, so read it together with
// CapacitaLimitata.
constexpr double LimiteCapacitaNodo = 1.0e7;

// Ratios are rounded before they are compared with 1, so the stored figure and the pass flag
// agree: 0.996 becomes 1.00 and passes, 0.994 becomes 0.99 and fails.
double Arrotonda2Nodi(double v) { return std::round(v * 100) / 100; }

double RadNodi(double gradi) { return gradi * std::numbers::pi / 180; }

// Even-odd test: a ray from the point towards greater x flips the flag at each edge it crosses, so
// an odd number of crossings means inside.
bool DentroPiantaNodi(const vantor::TVetPointD& p, double x, double y)
{
    bool dentro = false;
    const std::size_t n = p.size();
    // j trails i by one vertex and starts at the last, which closes the outline. For an empty
    // outline n - 1 wraps round, but the loop body never runs.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        // True only for an edge whose ends lie on different sides of y, so the two Y values differ
        // and the division below cannot be by zero.
        if ((p[i].Y > y) != (p[j].Y > y)) {
            const double xc = p[j].X + (y - p[j].Y) * (p[i].X - p[j].X) / (p[i].Y - p[j].Y);
            if (x < xc)
                dentro = !dentro;
        }
    }
    return dentro;
}

// Sums of the beam forces along x and y with the further forces.
void SommeForzeNodo(const std::vector<TTraveNodo>& travi, const std::vector<double>& F,
                    const std::vector<TForzaNodo>& altre, double& X, double& Y, double& X0, double& Y0)
{
    X = Y = 0;
    for (std::size_t i = 0; i < travi.size(); ++i) {
        X += F[i] * std::cos(RadNodi(travi[i].Alfa));
        Y += F[i] * std::sin(RadNodi(travi[i].Alfa));
    }
    // The sums are copied before the further forces enter: X0 and Y0 are reported as the raw bar
    // force, while X and Y drive the shear.
    X0 = X;
    Y0 = Y;
    for (const auto& f : altre) {
        X += f.F * std::cos(RadNodi(f.Alfa));
        Y += f.F * std::sin(RadNodi(f.Alfa));
    }
}

void DirezioneTensioniNodo(const TNodoEsistenteIn& in, double V, int bracci, double Ash, double nu, bool staffe,
                           TNodoDirezione& d)
{
    d.V = V;
    if (staffe) {
        // With no legs or no stirrup area the stress is set to 0, which the ratio below reads as
        // no demand, not as a failure.
        const double u = bracci > 0 && Ash > 0 ? (1 - 0.8 * nu) * std::abs(V) / (bracci * Ash) : 0.0;
        d.SigmaT = d.SigmaC = u;
        d.RapportoT = d.RapportoC = u != 0 ? in.fyw / u : RapportoNodoSenzaDomanda;
    } else {
        // Half the axial stress is the centre of the stress circle and r its radius. With N 90
        // 000, Ag 900 and V 108 000: a is 50, V/Ag 120, r 130, so the tension is 80 and the
        // compression 180 daN/cm².
        const double a = in.N / (2 * in.Ag);
        const double r = std::sqrt(a * a + (V / in.Ag) * (V / in.Ag));
        d.SigmaT = std::abs(a - r);
        d.SigmaC = std::abs(a + r);
        // The tensile limit takes the root in MPa: fc / 10 converts from daN/cm² and the last
        // factor 10 converts back. For fc 250 the limit is 15 daN/cm², and a stress of 80 gives
        // 0.1875, stored as 0.19.
        d.RapportoT = MNodi::confrS(d.SigmaT, 0, 6) != 0 ? 0.3 * std::sqrt(in.fc / 10) * 10 / d.SigmaT
                                                          : RapportoNodoSenzaDomanda;
        d.RapportoC = MNodi::confrS(d.SigmaC, 0, 6) != 0 ? 0.5 * in.fc / d.SigmaC : RapportoNodoSenzaDomanda;
    }
    d.RapportoT = Arrotonda2Nodi(d.RapportoT);
    d.RapportoC = Arrotonda2Nodi(d.RapportoC);
    d.FallitaT = MNodi::confrS(d.RapportoT, 1, 2) < 0;
    d.FallitaC = MNodi::confrS(d.RapportoC, 1, 2) < 0;
    d.Rapporto = std::min(d.RapportoT, d.RapportoC);
}

// A trial shear keeps the sense of the given column shear; a given shear of zero counts as
// positive.
double SegnoTaglioNodo(double Vc, double T) { return Vc < 0 ? -T : T; }

} // namespace

// The result has one entry per beam in the same order, because SommeForzeNodo pairs forces and
// beams by index.
std::vector<double> ForzeArmatureTraviDaMomenti(const std::vector<TTraveNodo>& travi, bool master)
{
    std::vector<double> F(travi.size(), 0.0);
    for (std::size_t i = 0; i < travi.size(); ++i) {
        const TTraveNodo& t = travi[i];
        // A beam without a positive depth (a NaN included) keeps a force of 0 instead of dividing
        // by it.
        if (!(t.d > 0))
            continue;
        const double d = t.M < 0 && t.dNeg > 0 ? t.dNeg : t.d;
        double f = master ? t.M / d : t.M / (0.9 * d);
        // The moment's sign picks the bar layer that caps the force. With M -900 000, d 50 and no
        // dNeg the force is -20 000; 4 cm² at 3 910 yield at 15 640, so -15 640 is kept.
        if (f < 0)
            f = MNodi::MinAbsSgn(f, -t.AsNeg * t.fy);
        else if (f > 0)
            f = MNodi::MinAbsSgn(f, t.AsPos * t.fy);
        F[i] = f;
    }
    return F;
}

bool NodoEsternoDaDirezioni(const std::vector<double>& direzioni, const vantor::TPointD& nodo,
                            const vantor::TVetPointD& pianta)
{
    if (direzioni.size() == 1)
        return true;
    if (direzioni.size() == 2) {
        // The smaller of the two angles between the beams is what counts: 10° and 350° differ by
        // 340, hence by 20, and the joint is exterior; 0° and 180° give 180 and it is not. The
        // directions must lie within one turn of each other.
        const double g = std::abs(direzioni[0] - direzioni[1]);
        return MNodi::confrS(std::min(g, 360 - g), 135, 1) <= 0;
    }
    // Must precede the code below, which reads the first and last element of the sorted list.
    if (direzioni.empty())
        return false;
    std::vector<double> a = direzioni;
    // Sorting makes successive entries neighbouring beams, so that their differences are the gaps
    // between them.
    std::sort(a.begin(), a.end());
    // Probes a point 50 plan units from the joint along the given direction. An outline of fewer
    // than three points encloses nothing, so each gap then counts as facing outwards.
    auto fuori = [&](double beta) {
        if (pianta.size() < 3)
            return true;
        return !DentroPiantaNodi(pianta, nodo.X + 50 * std::cos(RadNodi(beta)), nodo.Y + 50 * std::sin(RadNodi(beta)));
    };
    bool esterno = false;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const double gap = a[i] - a[i - 1];
        if (fuori(a[i - 1] + gap / 2)) {
            if (MNodi::confrS(gap, 180, 1) >= 0)
                return false;
            esterno = true;
        }
    }
    const double gap = std::abs(a.back() - a.front());
    if (fuori(a.front() + (a.back() - a.front()) / 2))
        esterno = MNodi::confrS(gap, 180, 1) < 0;
    return esterno;
}

TNodoEsistenteOut VerificaTensioniPrincipaliNodo(const TNodoEsistenteIn& in)
{
    TNodoEsistenteOut o;
    o.MenoN = -in.N;
    const std::vector<double> F = ForzeArmatureTraviDaMomenti(in.Travi, in.Master);
    double X = 0, Y = 0;
    SommeForzeNodo(in.Travi, F, in.ForzeAggiuntive, X, Y, o.X.Forza, o.Y.Forza);
    double hMax = 0;
    for (const auto& t : in.Travi)
        hMax = std::max(hMax, t.Altezza);
    // The diameter is in mm and the area in cm², hence 400 in place of 4.
    const double areaBarra = std::numbers::pi * in.DiamStaffe * in.DiamStaffe / 400;
    // Counts the stirrup layers over the deepest beam: 50 cm at a spacing of 10 gives 5 + 1
    // layers, and with one 8 mm leg of 0.503 cm² about 3.02 cm² per leg line. The legs are
    // multiplied in later.
    const double Ash = in.Passo != 0 ? (std::trunc(hMax / in.Passo) + 1) * areaBarra : 0.0;
    // The normalised axial force stays within 0 and 1: a column in tension gives 0, and so does a
    // missing area or strength.
    const double nu = in.Ag > 0 && in.fc > 0 ? std::min(std::abs(std::max(0.0, in.N / (in.Ag * in.fc))), 1.0) : 0.0;
    // The stirrup method needs a spacing; without one the check falls back to the principal
    // stresses, and Metodo tells which was used.
    const bool staffe = in.MetodoStaffe && in.Passo != 0;
    o.Metodo = staffe ? 1 : 0;
    const double forzaX = o.X.Forza, forzaY = o.Y.Forza;
    // Magnitudes are subtracted, so the signs of beam force and column shear do not matter here. V
    // turns negative once the column shear exceeds the beam force; the stresses depend on its
    // square or magnitude, so the demand then grows again.
    DirezioneTensioniNodo(in, std::abs(X) - std::abs(in.Vcx) + in.VcConcordeX, in.BracciX, Ash, nu, staffe, o.X);
    DirezioneTensioniNodo(in, std::abs(Y) - std::abs(in.Vcy) + in.VcConcordeY, in.BracciY, Ash, nu, staffe, o.Y);
    o.X.Forza = forzaX;
    o.Y.Forza = forzaY;
    if (!in.CercaCapacita)
        return o;
    // The column shear at which the joint first fails, one direction at a time.
    for (int dir = 0; dir < 2; ++dir) {
        TNodoEsistenteIn prova = in;
        // Without this each trial would start a search of its own and the recursion would not end.
        prova.CercaCapacita = false;
        double T = 0;
        for (;;) {
            if (dir == 0) {
                prova.Vcx = SegnoTaglioNodo(in.Vcx, T);
                // The other direction's shear does not enter the result read below, so it is
                // simply zeroed.
                prova.Vcy = 0;
            } else {
                prova.Vcx = 0;
                prova.Vcy = SegnoTaglioNodo(in.Vcy, T);
            }
            const TNodoEsistenteOut r = VerificaTensioniPrincipaliNodo(prova);
            const TNodoDirezione& d = dir == 0 ? r.X : r.Y;
            // The first failing trial ends the search, so the capacity is a multiple of 100. A
            // joint that fails even at T = 0 gets a capacity of 0.
            if (d.FallitaT || d.FallitaC)
                break;
            T += PassoCapacitaNodo;
            if (T > LimiteCapacitaNodo) {
                o.CapacitaLimitata = true;
                break;
            }
        }
        (dir == 0 ? o.X : o.Y).Capacita = T == 0 ? 0.0 : T;
    }
    return o;
}

double TaglioColonnaMinimoNodo(double s, const std::vector<double>& termini)
{
    // Every choice of senses; past a few terms (a combination holds a
    // handful of seismic conditions) the bound |s| − Σ t, which never
    // credits more.
    constexpr std::size_t MaxTermini = 16;
    // Trying each sign pattern costs 2^n sums, 65 536 at 16 terms, so longer lists use the bound.
    // It may be lower than the exact least but not higher.
    if (termini.size() > MaxTermini) {
        double somma = 0;
        for (double t : termini)
            somma += std::abs(t);
        return std::max(0.0, std::abs(s) - somma);
    }
    if (termini.empty())
        return std::abs(s);
    double minimo = std::numeric_limits<double>::infinity();
    const std::size_t casi = std::size_t{1} << termini.size();
    // Bit i of k picks the sign of term i. For s = 10 and terms 4 and 7 the sums are -1, 7, 13 and
    // 21, so the least magnitude is 1; the bound above would give 0.
    for (std::size_t k = 0; k < casi; ++k) {
        double v = s;
        for (std::size_t i = 0; i < termini.size(); ++i)
            v += ((k >> i) & 1) != 0 ? std::abs(termini[i]) : -std::abs(termini[i]);
        minimo = std::min(minimo, std::abs(v));
    }
    return minimo;
}

// With terms 50 and 15 the least seismic magnitude is 35. A static part of 30 leaves a relief of
// 5; a static part of 60 gives -25, a shear that loads the joint.
double TaglioColonnaCombinazioneNodoNuovo(double statico, const std::vector<double>& termini)
{
    // The least seismic magnitude over the terms' senses, then the gravity
    // part against it: below zero the net shear of the weaker sense acts
    // with the bar forces and is added, not dropped.
    return TaglioColonnaMinimoNodo(0.0, termini) - std::fabs(statico);
}

TNodoAnalisiOut VerificaNodoEsistenteAnalisi(const TNodoAnalisiIn& in)
{
    TNodoAnalisiOut o;
    // The column shear in the sense of the sway that yields the beams, as
    // the new joints take it: where the gravity part outweighs the seismic
    // one the net shear of the weaker sense acts with the bar forces and
    // relieves nothing.
    auto piccolo = [](const TValoreCombNodo& v, const std::vector<double>& termini) {
        // An empty list is replaced by the seismic part as one term; passed on empty, it would
        // make the seismic shear count as 0.
        return TaglioColonnaCombinazioneNodoNuovo(
            v.Statico, termini.empty() ? std::vector<double>{std::abs(v.Sismico)} : termini);
    };
    // Keeps the result if it is the first or strictly lower than the one held, so on a tie the
    // earlier combination stays. Combination 0 marks an empty slot, which is why combinations must
    // be numbered from 1. The return value tells the caller whether to store the matching plate
    // ratios too.
    auto tieni = [](TNodoAnalisiEstremo& e, double rapporto, bool fallita, int comb, const TNodoDirezione& d,
                    double N, double sigma) {
        if (e.Combinazione != 0 && !(rapporto < e.Rapporto))
            return false;
        e.Rapporto = rapporto;
        e.Fallita = fallita;
        e.Combinazione = comb;
        e.V = d.V;
        e.Forza = d.Forza;
        e.N = N;
        e.Sigma = sigma;
        return true;
    };
    // Plates without a shear modulus or a steel strength are left out, and the joint is checked as
    // an unjacketed one.
    const bool piastre = in.Piastre.Presenti && in.Gc > 0 && in.Piastre.fp > 0;
    o.Piastre = piastre;
    for (const auto& c : in.Combinazioni) {
        // Moments are read by beam index below, so a list of another length would pair them
        // wrongly or be read past its end.
        if (c.M.size() != in.Travi.size())
            throw std::invalid_argument("momenti delle travi al nodo incompleti");
        // The stirrup fields keep their defaults, so this input always leads to the principal
        // stress check.
        TNodoEsistenteIn e;
        e.Ag = in.Ag;
        e.fc = in.fc;
        const double vcx = piccolo(c.Vcx, c.TerminiVcx), vcy = piccolo(c.Vcy, c.TerminiVcy);
        e.Travi.resize(in.Travi.size());
        // Sway senses of X (bit 0) and Y (bit 1): in sense 0 side A takes
        // its most hogging moment and side B its most sagging.
        for (int sensi = 0; sensi < 4; ++sensi) {
            // The most the beams of this sense can put into the columns:
            // each at yield in the bending the sway gives it (side A hogging
            // in sense 0, side B sagging), its bars' force at yield over the
            // lever of that face, whatever the analysis' moments.
            double mrx = 0, mry = 0;
            for (std::size_t i = 0; i < in.Travi.size(); ++i) {
                const auto& t = in.Travi[i];
                // Each direction reads its own bit, so the four values of sensi cover both senses
                // of X with both senses of Y.
                const bool senso = ((sensi >> (t.Direzione == 0 ? 0 : 1)) & 1) != 0;
                const bool negativo = t.LatoA != senso;
                e.Travi[i] = t.Trave;
                // With a static moment of -20 and a seismic one of 50, the hogging case takes -70
                // and the sagging case 30.
                e.Travi[i].M = negativo ? c.M[i].Min() : c.M[i].Max();
                const auto& b = t.Trave;
                if (b.d > 0) {
                    const double z = 0.9 * (negativo && b.dNeg > 0 ? b.dNeg : b.d);
                    // The sign follows the bending, so opposite sides add up: side A at 180°
                    // hogging and side B at 0° sagging both give a positive x component in sense
                    // 0.
                    const double mr = negativo ? -b.AsNeg * b.fy * z : b.AsPos * b.fy * z;
                    mrx += mr * std::cos(RadNodi(b.Alfa));
                    mry += mr * std::sin(RadNodi(b.Alfa));
                }
            }
            e.Vcx = vcx;
            e.Vcy = vcy;
            if (in.AltezzaColonne > 0) {
                // The cap lowers a relieving shear only. A negative value, which loads the joint,
                // passes through min unchanged, and beams without yield moment along x leave no
                // relief at all.
                e.Vcx = std::min(e.Vcx, std::abs(mrx) / in.AltezzaColonne);
                e.Vcy = std::min(e.Vcy, std::abs(mry) / in.AltezzaColonne);
            }
            // A column shear that acts with the bar forces adds to the
            // joint's shear.
            e.VcConcordeX = std::max(0.0, -e.Vcx);
            e.VcConcordeY = std::max(0.0, -e.Vcy);
            // Clamped after the adverse part has been taken from the signed value; the other order
            // would lose it. A shear of -25 becomes an adverse 25 and a relief of 0, so at most
            // one of the two is nonzero.
            e.Vcx = std::max(0.0, e.Vcx);
            e.Vcy = std::max(0.0, e.Vcy);
            if (piastre) {
                // The plates take their share of the panel's shear; the
                // plates failing in shear and bending fail the joint.
                TNodoPiastreIn pi;
                pi.Tipo = 1;
                pi.Gc = in.Gc;
                pi.Aj = in.Ag;
                pi.fc = in.fc;
                pi.Vcx = e.Vcx;
                pi.Vcy = e.Vcy;
                pi.VcConcordeX = e.VcConcordeX;
                pi.VcConcordeY = e.VcConcordeY;
                pi.Piastre = in.Piastre;
                // Beam width and depth reduction are passed as 0, and the stirrup terms of the
                // plate input stay at their zero defaults.
                for (const auto& t : e.Travi)
                    pi.Travi.push_back({t, 0.0, 0.0});
                // Recasts a plate result in the form tieni expects. Each call fills just the
                // tension or the compression half; the other keeps its defaults and must not be
                // read.
                const auto direzione = [](const TNodoPiastreDirezione& d, bool trazione) {
                    TNodoDirezione r;
                    r.Forza = d.Forza;
                    r.V = d.V;
                    // Once the plates have given out in both shear and bending, the direction's
                    // overall ratio replaces the concrete's own one.
                    const double rapporto = d.CodicePiastre == EsitoNodoPiastreCedute
                                                ? d.Rapporto
                                                : (trazione ? d.RapportoA : d.RapportoB);
                    const bool fallita = (trazione ? d.EsitoA : d.EsitoB) != EsitoNodoPiastreOk;
                    (trazione ? r.RapportoT : r.RapportoC) = rapporto;
                    (trazione ? r.FallitaT : r.FallitaC) = fallita;
                    (trazione ? r.SigmaT : r.SigmaC) = trazione ? d.A : d.B;
                    return r;
                };
                pi.N = c.N.Min();
                const TNodoPiastreOut ptr = VerificaTaglioNodoCompressioneDiagonale(pi);
                pi.N = c.N.Max();
                const TNodoPiastreOut pco = VerificaTaglioNodoCompressioneDiagonale(pi);
                const TNodoDirezione xt = direzione(ptr.X, true), yt = direzione(ptr.Y, true);
                const TNodoDirezione xc = direzione(pco.X, false), yc = direzione(pco.Y, false);
                const auto piastreDi = [](TNodoAnalisiEstremo& e, const TNodoPiastreDirezione& d) {
                    e.PiastreV = d.RapportoTaglioPiastre;
                    e.PiastreM = d.RapportoFlessionePiastre;
                };
                // The plate ratios are copied only when the result was kept, so that they belong
                // to the same combination as the governing ratio.
                if (tieni(o.X.Trazione, xt.RapportoT, xt.FallitaT, c.Numero, xt, c.N.Min(), xt.SigmaT))
                    piastreDi(o.X.Trazione, ptr.X);
                if (tieni(o.Y.Trazione, yt.RapportoT, yt.FallitaT, c.Numero, yt, c.N.Min(), yt.SigmaT))
                    piastreDi(o.Y.Trazione, ptr.Y);
                if (tieni(o.X.Compressione, xc.RapportoC, xc.FallitaC, c.Numero, xc, c.N.Max(), xc.SigmaC))
                    piastreDi(o.X.Compressione, pco.X);
                if (tieni(o.Y.Compressione, yc.RapportoC, yc.FallitaC, c.Numero, yc, c.N.Max(), yc.SigmaC))
                    piastreDi(o.Y.Compressione, pco.Y);
                continue;
            }
            // For a given shear, less compression raises the principal tension and more
            // compression raises the principal compression. With V/Ag at 120, a half axial stress
            // of 0 gives 120 and 120, one of 50 gives 80 and 180. Hence two runs, with one half
            // read from each.
            e.N = c.N.Min();
            const TNodoEsistenteOut tr = VerificaTensioniPrincipaliNodo(e);
            e.N = c.N.Max();
            const TNodoEsistenteOut co = VerificaTensioniPrincipaliNodo(e);
            tieni(o.X.Trazione, tr.X.RapportoT, tr.X.FallitaT, c.Numero, tr.X, c.N.Min(), tr.X.SigmaT);
            tieni(o.Y.Trazione, tr.Y.RapportoT, tr.Y.FallitaT, c.Numero, tr.Y, c.N.Min(), tr.Y.SigmaT);
            tieni(o.X.Compressione, co.X.RapportoC, co.X.FallitaC, c.Numero, co.X, c.N.Max(), co.X.SigmaC);
            tieni(o.Y.Compressione, co.Y.RapportoC, co.Y.FallitaC, c.Numero, co.Y, c.N.Max(), co.Y.SigmaC);
        }
    }
    return o;
}

void ImpostaRettangoloSezione(quarnet::TSezioneNew& s, bool scambia, double a, double b)
{
    const float w = static_cast<float>(scambia ? b : a), hh = static_cast<float>(scambia ? a : b);
    quarnet::TPoligonoSezione p;
    p.Vertici = {{0, 0}, {0, hh}, {w, hh}, {w, 0}};
    // Replaces whatever polygons the section had, so a section can be reused from one call to the
    // next.
    s.Poligoni.assign(1, p);
}

int ImpostaStratiArmaturaSezione(quarnet::TSezioneNew& s, double b, double h, double c, double Abasso,
                                 double Aalto)
{
    s.Ferri.clear();
    for (const auto& [A, y] : {std::pair{Abasso, c}, std::pair{Aalto, h - c}}) {
        // Written as a negation so that a NaN area is skipped as well.
        if (!(A > 0.001))
            continue;
        quarnet::TFerroSezione f;
        f.X = static_cast<float>(b / 2);
        f.Y = static_cast<float>(y);
        // One bar stands for the whole layer: 4.52 cm² gives 23.99 mm, with a nominal diameter of
        // 24.
        f.Diam = static_cast<float>(2 * std::sqrt(A / std::numbers::pi) * 10);
        // The nominal diameter is a byte, hence the clamp: a layer of 600 cm² keeps about 276 mm
        // in Diam but 255 here.
        f.DiamNom = static_cast<uint8_t>(std::clamp(std::lround(f.Diam), 1L, 255L));
        s.Ferri.push_back(f);
    }
    return static_cast<int>(s.Ferri.size());
}

void CostruisciSezioneRettangolare(quarnet::TSezioneNew& s, double b, double h, double c, double Abasso,
                                   double Aalto)
{
    ImpostaRettangoloSezione(s, false, b, h);
    ImpostaStratiArmaturaSezione(s, b, h, c, Abasso, Aalto);
}

double MomentoResistenteSezioneRettangolare(double b, double h, double c, double Abasso, double Aalto, double fc,
                                            double fs, double c1, double c2)
{
    // Missing sizes or strengths never reach the engine. The caller sees 0, the same value as when
    // the engine finds no solution or a moment that is not finite.
    if (!(b > 0) || !(h > 0) || !(fc > 0) || !(fs > 0))
        return 0;
    quarnet::TSezioneNew s;
    CostruisciSezioneRettangolare(s, b, h, c, Abasso, Aalto);
    quarnet::TRisultatoFlessione r;
    quarnet::VerSez_FlexCompRetta_B(c1, c2, 0.002, 0.0035, 2.1e6, 0.01, 0.85 * fc, fs, 1.0, s, 1.0, false, r);
    return r.Esito == quarnet::EsitoSezioneOk && std::isfinite(r.MRd) ? r.MRd : 0.0;
}

std::vector<double> CalcolaMomentiResistentiNodo(const std::vector<double>& b, const std::vector<double>& d,
                                                 const std::vector<double>& copriferro,
                                                 const std::vector<double>& AsBasso,
                                                 const std::vector<double>& AsAlto, const std::vector<double>& fs,
                                                 double fc)
{
    std::vector<double> MR(b.size(), 0.0);
    // The length of b sets the number of members; shorter lists read as 0 past their end. A member
    // without a steel strength thus gets a moment of 0.
    const auto v = [](const std::vector<double>& x, std::size_t i) { return i < x.size() ? x[i] : 0.0; };
    for (std::size_t i = 0; i < b.size(); ++i)
        MR[i] = MomentoResistenteSezioneRettangolare(b[i], v(d, i) + v(copriferro, i), v(copriferro, i),
                                                     v(AsBasso, i), v(AsAlto, i), fc, v(fs, i), 0, -100);
    return MR;
}

// The texts are string literals, so the caller must not free them; an unknown code gives an empty
// text, not a null pointer. VerificaRinforzoFRPNodo itself sets codes 0, 1, 4 and 5.
const char* DescrizioneEsitoRinforzoNodoFRP(uint8_t codice)
{
    switch (codice) {
    case 0: return "Verifica superata.";
    case 1: return "Verifica delle fibre nel nodo non superata (Meccanismo M2).";
    case 2: return "Verifica delle fibre diagonali non superata(Meccanismo M1).";
    case 3: return "Verifica delle fibre nel nodo e diagonali non superata(Meccanismo M1+M2).";
    case 4: return "Lunghezza di ancoraggio per delaminazione nulla.";
    case 5: return "Lunghezza di ancoraggio per delaminazione insufficiente.";
    case 6: return "Verifica a taglio non superata. Sezione del calcestruzzo insufficiente.";
    case 7: return "Verifica a taglio non superata. Rinforzi insufficienti.";
    case 8: return "Verifica non superata.";
    default: return "";
    }
}

TNodoFRPOut VerificaRinforzoFRPNodo(const TNodoFRPIn& in)
{
    TNodoFRPOut o;
    o.Nu = in.A > 0 && in.fc > 0 ? std::min(std::abs(std::max(0.0, in.N / (in.A * in.fc))), 1.0) : 0.0;
    double X = 0, Y = 0;
    for (const auto& t : in.Travi) {
        // An open joint counts the lower layer alone, an enclosed one both layers.
        const double As = in.Aperto ? t.AsInf : t.AsInf + t.AsSup;
        // Axial compression lowers the bar force: at Nu 0.25 the factor is 0.8 × 1.2 = 0.96 of
        // yield, at Nu 0 it is 1.2.
        const double T = (1 - 0.8 * o.Nu) * 1.2 * As * t.fy;
        X += T * std::cos(RadNodi(t.Alfa));
        Y += T * std::sin(RadNodi(t.Alfa));
    }
    double hx = 0, hy = 0;
    // The flag decides, not the list: with it off, listed forces are ignored.
    if (in.ConForzeAggiuntive)
        for (const auto& f : in.ForzeAggiuntive) {
            hx += f.F * std::cos(RadNodi(f.Alfa));
            hy += f.F * std::sin(RadNodi(f.Alfa));
        }
    X += MNodi::MaxAbsSgn(hx + in.TerminaleX, hx / 2);
    Y += MNodi::MaxAbsSgn(hy + in.TerminaleY, hy / 2);
    // The fibres of the joint at the stress of a 4 ‰ strain, at most the
    // design strength; the diagonal strips by their component.
    double R = 0;
    // Thickness and width go from mm to cm and MPa to daN/cm²; 4 × Ef in GPa is the stress in MPa
    // at the strain limit. Two layers of 0.2 × 300 mm with Ef 230 and ffd 1000 work at 920 MPa and
    // give 11 040 daN.
    for (const auto& s : in.Strati)
        R += s.Numero * (s.Spessore / 10) * (s.Larghezza / 10) * 10 * std::min(4 * s.Ef, s.ffd);
    double diag = 0;
    // The strips use their design strength directly, without the strain limit applied to the
    // sheets.
    if (in.Diagonali)
        diag = std::cos(RadNodi(in.AngoloDiagonali)) * (in.LarghezzaDiagonali / 10) * (in.SpessoreDiagonali / 10) *
               in.StratiDiagonali * 10 * in.ffdDiagonali;
    o.X.Domanda = X;
    o.Y.Domanda = Y;
    o.X.Resistenza = R + diag;
    o.Y.Resistenza = R + diag;
    for (TNodoFRPDirezione* d : {&o.X, &o.Y}) {
        // No demand means no division: the direction passes with the conventional ratio.
        if (MNodi::confrS(d->Domanda, 0, 2) == 0) {
            d->Rapporto = RapportoNodoSenzaDomanda;
            d->Fallita = false;
        } else {
            d->Rapporto = Arrotonda2Nodi(std::abs(d->Resistenza / d->Domanda));
            d->Fallita = MNodi::confrS(d->Rapporto, 1, 2) < 0;
        }
    }
    // Anchorage: the first layer decides.
    if (!in.Strati.empty()) {
        const TStratoFRPNodo& s = in.Strati.front();
        // Effective bond length in mm, with Ef brought from GPa to MPa: Ef 230, two layers of 0.2
        // mm and fctm 2.3 give √20 000, about 141 mm.
        const double le = in.fctm > 0 ? std::sqrt(s.Ef * 1000 * s.Spessore * s.Numero / (2 * in.fctm)) : 0.0;
        o.le = le;
        o.RapportoAncoraggio = MNodi::confrS(s.la, 0, 2) == 0 ? 0.0 : (le > 0 ? s.la / le : RapportoNodoSenzaDomanda);
    } else {
        o.RapportoAncoraggio = RapportoNodoSenzaDomanda;
    }
    // Anchorage overrides strength: both directions lose the ratio and code found above but keep
    // demand and resistance, and the capacity search is skipped.
    if (MNodi::confrS(o.RapportoAncoraggio, 0, 2) == 0) {
        o.X.Rapporto = o.Y.Rapporto = 0;
        o.X.Codice = o.Y.Codice = EsitoNodoFRPSenzaAncoraggio;
        o.X.Fallita = o.Y.Fallita = true;
        return o;
    }
    // This ratio is compared unrounded, so 0.999 fails here although a strength ratio of 0.999
    // would round to 1 and pass.
    if (o.RapportoAncoraggio < 1) {
        o.X.Rapporto = o.Y.Rapporto = o.RapportoAncoraggio;
        o.X.Codice = o.Y.Codice = EsitoNodoFRPAncoraggioCorto;
        o.X.Fallita = o.Y.Fallita = true;
        return o;
    }
    o.X.Codice = o.X.Fallita ? EsitoNodoFRPKo : EsitoNodoFRPOk;
    o.Y.Codice = o.Y.Fallita ? EsitoNodoFRPKo : EsitoNodoFRPOk;
    if (!in.CercaCapacita)
        return o;
    // Anchorage does not depend on the column terms and has passed by now, so a trial can fail on
    // strength alone. Each direction starts from a fresh copy, with the other term as given.
    for (int dir = 0; dir < 2; ++dir) {
        TNodoFRPIn prova = in;
        prova.CercaCapacita = false;
        double T = 0;
        for (;;) {
            if (dir == 0)
                prova.TerminaleX = SegnoTaglioNodo(in.TerminaleX, T);
            else
                prova.TerminaleY = SegnoTaglioNodo(in.TerminaleY, T);
            const TNodoFRPOut r = VerificaRinforzoFRPNodo(prova);
            if ((dir == 0 ? r.X : r.Y).Codice != EsitoNodoFRPOk)
                break;
            T += PassoCapacitaNodo;
            if (T > LimiteCapacitaNodo) {
                o.CapacitaLimitata = true;
                break;
            }
        }
        (dir == 0 ? o.X : o.Y).Capacita = T;
    }
    return o;
}

} // namespace checks
