/*
 * Checks and designs the reinforcement of the piers of walls with openings, in centimetres for
 * lengths, millimetres for bar diameters and cm² for steel areas. Analysis forces pass first
 * through moment and shear envelopes along the height, which are written back to the pier's force
 * rows or shared among the piers. Vertical bars are then chosen, uniform or in denser end bands
 * checked in bending, and horizontal and inclined bars grow step by step until the shear check
 * passes. Ties and confinement follow from the chosen bars. Most searches start from the lightest
 * layout and stop at the first that passes, so the order of trials decides the result.
 */
#include "checks/walls/UPareteApertureProgetto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UDuttilitaSezioni.h"
#include "checks/walls/UProgettoPareti.h"

namespace checks {

namespace {

// Takes the diameter in mm and gives cm²: dividing by 20 turns it into a radius in cm. A 10 mm bar
// gives 3.1416 x 0.5 x 0.5 = 0.785 cm².
double AreaBarraProgAp(int fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

bool DissipativaProgAp(char classe) { return classe == 'A' || classe == 'B' || classe == 'H' || classe == 'M'; }

// Bar diameters go by even millimetres, so 9 becomes 10 while 10 stays.
int PariSuperioreProgAp(int v) { return v % 2 == 0 ? v : v + 1; }

} // namespace

// Each confined end of a pier by the model's rules: max(0.20 lw, 1.5 bw)
// under the Italian ones (NTC 2018 §7.4.6.2.4), at least max(0.15 lw,
// 1.5 bw) under Eurocode 8 (EN 1998-1 5.4.3.4.2(6); its neutral-axis term
// xu (1 - εcu2/εcu2,c) waits for the ties, which are laid after the bars).
double LunghezzaConfinataProgAp(vantor::TNormativa norma, double lw, double bw)
{
    return norma == vantor::TNormativa::Eurocodici ? LunghezzaConfinataEc8(0, 0, 0, lw, bw)
                                                   : LunghezzaConfinataNtc(lw, bw);
}

// The limit is strict: a wall exactly twice as high as it is long counts as squat. A length of
// zero or less is never slender, which also avoids the division.
bool PareteSnella(double H, double L) { return L > 0 && H / L > 2; }

// Gives the factor by which the analysis shear is multiplied, chosen by standard, ductility class
// and slenderness. A pier that is not seismic gets 1. The overstrength r = MRd/MEd drives the
// slender and squat formulas, both capped at q, while the other branches use a fixed 1.5 or the
// mean of q and 1.
double FattoreAmplificazioneTaglio(const TDatiAmplificazioneAperture& d)
{
    if (!(d.ZonaSismica && d.PareteSismica))
        return 1.0;
    // An unusable q counts as 1, which brings the capped formulas and (q + 1) / 2 down to 1; the
    // fixed 1.5 of the ductile branches does not depend on it.
    const double q = std::isfinite(d.q) && d.q >= 1 ? d.q : 1.0;
    // MRd/MEd: without a design moment the overstrength has no bound and
    // the cap q holds (r infinite).
    const bool rNoto = std::isfinite(d.MRd) && std::isfinite(d.MEd) && std::fabs(d.MEd) > 0;
    const double r = rNoto ? std::fabs(d.MRd) / std::fabs(d.MEd) : 1e30;
    const double se = std::isfinite(d.RapportoSe) && d.RapportoSe > 0 ? d.RapportoSe : 0.0;
    // With q = 3, r = 1.5 and se = 1: a = 1.2 / 3 x 1.5 = 0.6, the root of 0.36 + 0.1 is 0.678,
    // and 3 x 0.678 = 2.03 lies between the floor 1.5 and the cap 3. When q is below 1.5 the cap
    // wins over the floor.
    auto snella = [&] {
        const double a = 1.2 / q * r;
        const double es = std::max(1.5, q * std::sqrt(a * a + 0.1 * se * se));
        return std::min(q, es);
    };
    // With q = 3 and r = 1.5 a squat pier takes 1.2 x 1.5 = 1.8; from r = 2.5 upwards it stays at
    // q.
    auto tozza = [&] { return std::min(q, 1.2 * r); };
    double e = 1.0;
    if (d.Normativa == vantor::TNormativa::DM2008 || d.Normativa == vantor::TNormativa::DM2018) {
        // Class N under the 2018 rules must be tested before the formwork blocks, otherwise a
        // non-dissipative block wall would be amplified too.
        if (d.Normativa == vantor::TNormativa::DM2018 && d.Classe == 'N')
            e = 1.0;
        else if (d.BloccoCassero)
            e = (q + 1) / 2;
        else if (d.Normativa == vantor::TNormativa::DM2008 && d.Classe == 'B')
            e = d.Duttile ? 1.5 : (q + 1) / 2;
        else
            e = d.Snella ? snella() : tozza();
    } else if (d.Classe == 'M') {
        // This branch serves every standard other than the two Italian ones; a class that is
        // neither M nor H leaves the factor at 1.
        e = d.Duttile ? 1.5 : (q + 1) / 2;
    } else if (d.Classe == 'H') {
        e = d.Snella ? snella() : tozza();
    }
    // A pier whose resistance falls short of its moment would get ε below
    // 1: the analysis shear is never reduced.
    return std::isfinite(e) ? std::max(1.0, e) : q;
}

// Tells whether the bending moments must be enveloped along the height. The 2008 rules ask for it
// whatever the class or slenderness, the Eurocode for classes M and H, and the 2018 rules just for
// slender walls outside class N.
bool InviluppoMomentiRichiestoAperture(vantor::TNormativa normativa, char classe, bool zonaSismica, bool pareteSismica,
                                       bool snella)
{
    if (!(zonaSismica && pareteSismica))
        return false;
    return normativa == vantor::TNormativa::DM2008 || (normativa == vantor::TNormativa::Eurocodici && (classe == 'M' || classe == 'H')) ||
           (normativa == vantor::TNormativa::DM2018 && classe != 'N' && snella);
}

// Holds the base moments up to hcr, then runs a straight line to the top section's moments at H,
// and widens each section to that line. With hcr = 4, H = 12, a base moment of 800 and a top one
// of 100, a section at z = 8 gets 800 - 700 x 0.5 = 450. The sections must run from base to top,
// since the first and last are read as the ends.
void InviluppoMomentiZonaCriticaAperture(std::vector<TSezioneInviluppoParete>& sezioni, double hcr, double H)
{
    if (sezioni.empty() || !std::isfinite(hcr) || !std::isfinite(H))
        return;
    const auto& b = sezioni.front();
    const auto& t = sezioni.back();
    // The end values are copied before the loop because b and t refer to sections that the loop
    // itself rewrites.
    const double base[3] = {std::fabs(b.M), std::min(0.0, b.MMin), std::max(0.0, b.MMax)};
    const double cima[3] = {std::fabs(t.M), t.MMin, t.MMax};
    const double tratto = H - hcr;
    for (auto& s : sezioni) {
        double v[3] = {base[0], base[1], base[2]};
        // Above hcr (a wall no higher than its critical height has none).
        if (s.z > hcr && tratto > 0) {
            // The fraction stops at 1, so a section above H keeps the top values instead of
            // running on past them.
            const double f = std::min(1.0, (s.z - hcr) / tratto);
            for (int i = 0; i < 3; ++i)
                v[i] = base[i] - (base[i] - cima[i]) * f;
        }
        // A section's own values are never reduced: the line replaces them just where it is the
        // larger, on each sign separately.
        s.M = std::max(std::fabs(s.M), v[0]);
        s.MMin = std::min(s.MMin, v[1]);
        s.MMax = std::max(s.MMax, v[2]);
    }
}

// Tells whether the shear must be enveloped. The Eurocode (classes M and H) and the 2008 rules
// (class B) ask for it in dual systems, while the 2018 rules ignore the dual system flag and look
// at slenderness and class.
bool InviluppoTaglioRichiestoAperture(vantor::TNormativa normativa, char classe, bool zonaSismica, bool pareteSismica,
                                      bool sistemiDoppi, bool snella)
{
    if (!(zonaSismica && pareteSismica))
        return false;
    return (normativa == vantor::TNormativa::Eurocodici && (classe == 'M' || classe == 'H') && sistemiDoppi) ||
           (normativa == vantor::TNormativa::DM2008 && classe == 'B' && sistemiDoppi) || (normativa == vantor::TNormativa::DM2018 && classe != 'N' && snella);
}

namespace {

// V(H/3) of the shear envelope: the larger of Vb/2 and the value
// interpolated between the last section below H/3 (the base when none)
// and the first above it. False when no section lies above H/3.
bool TaglioTerzoAperture(const std::vector<TSezioneInviluppoParete>& sezioni, double H, double& Vterzo)
{
    // Both callers make sure there is at least one section before the front one is read, and that
    // H is positive. Sections must rise in z, since the last one met below H/3 and the first one
    // met above it are kept.
    const double terzo = H / 3;
    const double Vb = std::fabs(sezioni.front().V);
    double zb = 0, Vb3 = Vb, za = 0, Va3 = 0;
    bool sopra = false;
    for (const auto& s : sezioni) {
        if (s.z < terzo) {
            zb = s.z;
            Vb3 = std::fabs(s.V);
        } else if (s.z > terzo && !sopra) {
            za = s.z;
            Va3 = std::fabs(s.V);
            sopra = true;
        }
    }
    if (!sopra)
        return false;
    // With H = 9, Vb = 300, 240 at z = 2 and 180 at z = 4, the value at 3 is 180 + 60 x 1 / 2 =
    // 210, above Vb/2 = 150. The divisor cannot be zero because za lies above H/3 and zb below it.
    Vterzo = std::max(Vb / 2, Va3 + (Vb3 - Va3) * (za - terzo) / (za - zb));
    return true;
}

// The envelope's straight line above H/3, from V(H/3) to Vb/2 at the top,
// over a section's own shear.
double TaglioSopraTerzoAperture(double Vb, double Vterzo, double H, const TSezioneInviluppoParete& s)
{
    // Up to H/3 the shear comes back as it was, sign included; above it the result is a magnitude.
    if (!(s.z > H / 3))
        return s.V;
    // With H = 9, Vb = 300 and V(H/3) = 210, a section at z = 6 gets 150 + 60 x 3 / 6 = 180. Above
    // the top the line stays at Vb/2.
    const double v = Vb / 2 + (Vterzo - Vb / 2) * std::max(0.0, H - s.z) / (2 * H / 3);
    return std::max(std::fabs(s.V), v);
}

} // namespace

// Applies the dual-system shear envelope in place. Both V(H/3) and the base shear are taken before
// the loop, so rewriting the sections cannot alter the line being applied. Without a section above
// H/3 nothing changes.
void InviluppoTaglioSistemiDoppi(std::vector<TSezioneInviluppoParete>& sezioni, double H)
{
    if (sezioni.empty() || !std::isfinite(H) || !(H > 0))
        return;
    double Vterzo = 0;
    if (!TaglioTerzoAperture(sezioni, H, Vterzo))
        return;
    const double Vb = std::fabs(sezioni.front().V);
    for (auto& s : sezioni)
        s.V = TaglioSopraTerzoAperture(Vb, Vterzo, H, s);
}

// Condenses a table of force rows into one section at height z: the largest shear and moment in
// absolute value, and the moment's extremes by sign. Row 0 is skipped, column 1 is the shear and
// column 5 the moment; rows shorter than six columns are passed over.
bool SezioneInviluppoRighe(const std::vector<std::vector<double>>& righe, double z, TSezioneInviluppoParete& s)
{
    s = {};
    s.z = z;
    for (std::size_t r = 1; r < righe.size(); ++r) {
        const auto& v = righe[r];
        if (v.size() < 6)
            continue;
        // A false return leaves s with what the earlier rows gave, so the caller has to look at
        // the result before using it.
        if (!std::isfinite(v[1]) || !std::isfinite(v[5]))
            return false;
        s.M = std::max(s.M, std::fabs(v[5]));
        s.MMin = std::min(s.MMin, v[5]);
        s.MMax = std::max(s.MMax, v[5]);
        s.V = std::max(s.V, std::fabs(v[1]));
    }
    return true;
}

// Computes the pile's height, critical height and slenderness, decides from them which envelopes
// apply, and applies those to its own copy of the sections. On unusable heights, length or
// sections it returns early with the sections as they came and both envelopes unapplied.
TRisultatoInviluppiPila InviluppiPilaParete(const TDatiInviluppiPila& d, const std::vector<double>& altezze,
                                            std::vector<TSezioneInviluppoParete> sezioni)
{
    TRisultatoInviluppiPila r;
    r.Sezioni = std::move(sezioni);
    for (double h : altezze) {
        // Stopping here leaves in H the sum of the storeys before the bad one, not the height of
        // the pile.
        if (!std::isfinite(h) || !(h > 0))
            return r;
        r.H += h;
    }
    if (altezze.empty() || r.Sezioni.empty() || !std::isfinite(d.lw) || !(d.lw > 0))
        return r;
    // The critical height and the slenderness must come before the two decisions below, which
    // depend on the slenderness, and before the moment envelope, which needs hcr and H.
    r.hcr = AltezzaCriticaParete(altezze, d.lw);
    r.Snella = PareteSnella(r.H, d.lw);
    r.Momenti = InviluppoMomentiRichiestoAperture(d.Normativa, d.Classe, d.ZonaSismica, d.PareteSismica, r.Snella);
    r.Taglio = InviluppoTaglioRichiestoAperture(d.Normativa, d.Classe, d.ZonaSismica, d.PareteSismica,
                                                d.SistemiDoppi, r.Snella);
    if (r.Momenti)
        InviluppoMomentiZonaCriticaAperture(r.Sezioni, r.hcr, r.H);
    if (r.Taglio)
        InviluppoTaglioSistemiDoppi(r.Sezioni, r.H);
    return r;
}

// The way back from SezioneInviluppoRighe: raises the rows so that they reach the enveloped
// section. Each row's shear is lifted to s.V with its own sign, while the moment extremes go to
// the rows that already hold the smallest and the largest moment, leaving the other rows' moments
// alone.
void ApplicaInviluppoRighe(std::vector<std::vector<double>>& righe, const TSezioneInviluppoParete& s)
{
    // Index 0 can stand for no row found yet because row 0 never takes part.
    std::size_t rMin = 0, rMax = 0, n = 0;
    for (std::size_t r = 1; r < righe.size(); ++r) {
        auto& v = righe[r];
        if (v.size() < 6)
            continue;
        ++n;
        if (rMin == 0 || v[5] < righe[rMin][5])
            rMin = r;
        if (rMax == 0 || v[5] > righe[rMax][5])
            rMax = r;
        if (std::fabs(v[1]) < s.V)
            v[1] = v[1] < 0 ? -s.V : s.V;
    }
    if (n == 0)
        return;
    // A single row cannot carry both extremes, so it takes the one on its own side: a moment of
    // -50 with extremes -80 and 60 becomes -80.
    if (n == 1) {
        double& M = righe[rMin][5];
        M = M < 0 ? std::min(M, s.MMin) : std::max(M, s.MMax);
        return;
    }
    // Rows of one moment: the last one takes the largest.
    if (rMax == rMin)
        for (std::size_t r = righe.size(); r-- > 1;)
            if (righe[r].size() >= 6 && r != rMin) {
                rMax = r;
                break;
            }
    righe[rMin][5] = std::min(righe[rMin][5], s.MMin);
    righe[rMax][5] = std::max(righe[rMax][5], s.MMax);
}

// Gives analysis and enveloped forces at chosen heights within one storey of the pile. The
// analysis values are interpolated between the storey's base and top sections, and the envelopes
// are then those of the whole pile rather than of the storey alone.
TInviluppoQuoteParete InviluppiPilaAlleQuote(const TDatiInviluppiPila& d, const std::vector<double>& altezze,
                                             const std::vector<TSezioneInviluppoParete>& sezioni, std::size_t piano,
                                             const std::vector<double>& quote)
{
    TInviluppoQuoteParete r;
    r.Pila = InviluppiPilaParete(d, altezze, sezioni);
    // Each storey owns two consecutive sections, base then top, so storey 1 reads sections 2 and
    // 3. A storey outside the list yields zero-fraction points without interpolation and no
    // envelope.
    const bool dentro = 2 * piano + 1 < sezioni.size();
    for (double z : quote) {
        TSezioneInviluppoParete s;
        s.z = z;
        if (dentro) {
            const auto& b = sezioni[2 * piano];
            const auto& t = sezioni[2 * piano + 1];
            const double h = t.z - b.z;
            // A height outside the storey takes the values of the nearer end, and a storey without
            // height takes those of its base.
            const double f = h > 0 && std::isfinite(z) ? std::clamp((z - b.z) / h, 0.0, 1.0) : 0.0;
            s.MMin = b.MMin + (t.MMin - b.MMin) * f;
            s.MMax = b.MMax + (t.MMax - b.MMax) * f;
            // M is interpolated from magnitudes, then kept at least as large as either signed
            // extreme, so the three figures agree with one another.
            s.M = std::max({std::fabs(s.MMin), std::fabs(s.MMax),
                            std::fabs(b.M) + (std::fabs(t.M) - std::fabs(b.M)) * f});
            s.V = std::fabs(b.V) + (std::fabs(t.V) - std::fabs(b.V)) * f;
        }
        r.Analisi.push_back(s);
    }
    r.Inviluppo = r.Analisi;
    if (!dentro || quote.empty())
        return r;
    // The moment envelope reads only the pile's base and top sections and
    // the heights: the points between them take it as the pile's own.
    if (r.Pila.Momenti) {
        // The chosen points are placed between the pile's true base and top because the moment
        // envelope takes its line from the first and last entries. Passing the points alone would
        // anchor the line to the storey.
        std::vector<TSezioneInviluppoParete> tutte{sezioni.front()};
        tutte.insert(tutte.end(), r.Analisi.begin(), r.Analisi.end());
        tutte.push_back(sezioni.back());
        InviluppoMomentiZonaCriticaAperture(tutte, r.Pila.hcr, r.Pila.H);
        // Drops the two borrowed end sections again, which brings the points back to the order of
        // the requested heights.
        std::copy(tutte.begin() + 1, tutte.end() - 1, r.Inviluppo.begin());
    }
    // The shear envelope's V(H/3) is the pile's, from its own sections.
    double Vterzo = 0;
    // V(H/3) comes from the untouched input sections, not from r.Pila, whose sections already
    // carry the envelope.
    if (r.Pila.Taglio && TaglioTerzoAperture(sezioni, r.Pila.H, Vterzo)) {
        const double Vb = std::fabs(sezioni.front().V);
        for (auto& s : r.Inviluppo)
            s.V = TaglioSopraTerzoAperture(Vb, Vterzo, r.Pila.H, s);
    }
    return r;
}

// Shares among the piers of a wall what the envelope adds to the whole wall's forces. Moment
// increases go by the cube of the length, shear increases by each pier's part of the analysis
// shear. Piers 100 and 200 cm long take 1/9 and 8/9 of the moment increase. All lists hold two
// sections per pier, base at even and top at odd indices.
void RipartisciInviluppoMaschi(const std::vector<double>& L, const std::vector<TSezioneInviluppoParete>& parete,
                               const std::vector<TSezioneInviluppoParete>& inviluppo,
                               std::vector<TSezioneInviluppoParete>& maschi)
{
    const std::size_t n = L.size();
    if (n == 0 || parete.size() != 2 * n || inviluppo.size() != 2 * n || maschi.size() != 2 * n)
        return;
    // Lengths are checked in full before any pier is touched, so a bad one leaves all the piers
    // unchanged.
    double L3 = 0, Ltot = 0;
    for (double l : L) {
        if (!std::isfinite(l) || !(l > 0))
            return;
        L3 += l * l * l;
        Ltot += l;
    }
    // The piers' analysis shear at each end, for the shear's shares.
    double V[2] = {0, 0};
    for (std::size_t k = 0; k < 2 * n; ++k)
        if (std::isfinite(maschi[k].V))
            V[k % 2] += std::fabs(maschi[k].V);
    for (std::size_t k = 0; k < 2 * n; ++k) {
        const double l = L[k / 2];
        const auto& a = parete[k];
        const auto& e = inviluppo[k];
        auto& m = maschi[k];
        // Just increases are passed on: where the envelope lies inside the analysis values, the
        // difference is cut to zero and the pier is not relieved.
        const double dMin = std::min(0.0, e.MMin - a.MMin), dMax = std::max(0.0, e.MMax - a.MMax);
        const double dV = std::max(0.0, std::fabs(e.V) - std::fabs(a.V));
        if (!std::isfinite(dMin) || !std::isfinite(dMax) || !std::isfinite(dV))
            continue;
        const double sM = l * l * l / L3;
        // The totals were summed before this loop, so overwriting m.V does not disturb the shares
        // of later piers. Where an end has no analysis shear at all, the length decides instead.
        const double sV = V[k % 2] > 0 ? std::fabs(m.V) / V[k % 2] : l / Ltot;
        m.MMin = std::min(0.0, m.MMin) + sM * dMin;
        m.MMax = std::max(0.0, m.MMax) + sM * dMax;
        m.M = std::max({std::fabs(m.M), -m.MMin, m.MMax});
        m.V = std::fabs(m.V) + sV * dV;
    }
}

// Finds the horizontal offset x from which a diagonal reaches w at height h while the strip of
// horizontal width x measures Lb square to the diagonal, that is x times the sine of the slope
// equals Lb. With Lb = 16, h = 40 and w = 50: k = 6.25, the root is 155, and x = (50 - 155) / (1 -
// 6.25) = 20; the run is 30, the sine 0.8, and 20 x 0.8 = 16.
double PosizioneBarraInclinata(double Lb, double h, double w)
{
    if (!(Lb > 0) || !(h > 0) || !(w > 0))
        return 0.0;
    const double k = h * h / (Lb * Lb);
    const double rad = (w * w + h * h) * k - h * h;
    // When Lb equals h the squared term vanishes, and a negative radicand means no such diagonal
    // fits; both give an offset of 0.
    if (std::fabs(1 - k) < 1e-12 || rad < 0)
        return 0.0;
    const double x = (w - std::sqrt(rad)) / (1 - k);
    return std::isfinite(x) && x >= 0 && x < w ? x : 0.0;
}

// Slope from the horizontal in degrees: a rise of 40 over a run of 30 gives 53.1. Without a usable
// run or rise the bar counts as vertical.
double InclinazioneBarra(double x, double h, double w)
{
    const double run = w - x;
    if (!(run > 0) || !(h > 0))
        return 90.0;
    return std::atan(h / run) * 180.0 / std::numbers::pi;
}

double TArmaturaInclinataAperture::Area() const
{
    return NumBarreFascio * AreaBarraProgAp(FiBarreFascio) * 4.0;
}

// The order of the list is the priority: web crushing first, then steel, sliding and the general
// code. A section failing in several ways reports the first of these.
uint8_t CodiceTaglioAperture(const TRisultatoTaglioParete& r)
{
    for (uint8_t c : {r.CodiceAnima, r.CodiceAcciaio, r.CodiceScorrimento, r.CodiceGenerale})
        if (c != 0)
            return c;
    return 0;
}

namespace {

// Places the inclined bars inside the pier's rectangle, inset on each side by the cover and a
// horizontal bar. The bundle's diameter must be set beforehand, since it reduces the width m
// passed on as Lb, and the offset must be found before the angle that depends on it.
void GeometriaInclinateProgAp(const TDatiTaglioMaschioAperture& d, uint8_t fiH, uint8_t fiV,
                              TArmaturaInclinataAperture& a)
{
    const double c = d.Parete.Copriferro;
    const double m = d.Parete.t - 2 * c - 2 * fiH / 10.0 - 2 * fiV / 10.0 - a.FiBarreFascio / 10.0;
    const double h = d.ZTesta - d.ZBase - 2 * c - 2 * fiH / 10.0;
    const double w = d.A - d.Da - 2 * c - 2 * fiH / 10.0;
    a.Bx = PosizioneBarraInclinata(m, h, w);
    a.Angolo = InclinazioneBarra(a.Bx, h, w);
    a.XI = fiH / 10.0 + d.Da + c;
    a.YI = fiH / 10.0 + c + d.ZBase;
    a.XF = d.A - c - fiH / 10.0;
    a.YF = d.ZTesta - c - fiH / 10.0;
}

} // namespace

// Designs the shear reinforcement of a pier by trial: checks both end sections, sees which
// resistance is short, enlarges the matching bars and checks again. It ends when both pass, when
// nothing can grow any more, or after 400 steps; the last layout tried is returned in each case,
// so the caller must read the codes.
TRisultatoTaglioMaschioAperture ProgettaTaglioMaschioAperture(const TDatiTaglioMaschioAperture& d,
                                                              const std::array<TSezioneTaglioAperture, 2>& sez)
{
    TRisultatoTaglioMaschioAperture r;
    const TDatiPareteCA& p = d.Parete;
    // Bad data: a code on both sections, no figure computed.
    const bool geometria = std::isfinite(p.L) && p.L > 0 && std::isfinite(p.t) && p.t > 0;
    const bool materiali = std::isfinite(p.fcd) && p.fcd > 0 && std::isfinite(p.fck) && p.fck > 0 &&
                           std::isfinite(p.fyd) && p.fyd > 0;
    bool forze = std::isfinite(d.Eps);
    for (const auto& s : sez)
        for (double v : {s.Soll.N1, s.Soll.N2, s.Soll.M, s.Soll.V, s.AreaVerticali, s.AsseNeutro})
            forze = forze && std::isfinite(v);
    if (!geometria || !materiali || !forze) {
        const uint8_t c = !geometria ? CodPareteCAGeometriaNulla : !materiali ? CodPareteCAMaterialeNullo
                                                                              : CodMaschioApSollecitazioni;
        r.Codici = {c, c};
        return r;
    }
    const bool ec = p.Normativa == vantor::TNormativa::Eurocodici;
    const uint8_t fiV = p.FiVerticali > 0 ? p.FiVerticali : 10;
    r.FiOrizzontali = std::max(d.FiOrizzMin, p.FiOrizzontali);
    // The starting spacing is the pier's own, kept within the largest allowed; without one it
    // starts from the largest, the lightest layout.
    r.PassoOrizzontali = p.PassoOrizzontali > 0 ? std::min(p.PassoOrizzontali, d.PassoOrizzMax) : d.PassoOrizzMax;
    // Checks both sections with the bars held in r at that moment, so it must run again after
    // every change of layout.
    auto valuta = [&] {
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& s = sez[k].Soll;
            TDatiTaglioParete td;
            // The checks know fewer classes than the wall data: under the Eurocode any class other
            // than H or M is treated as L, under the Italian rules any class other than A as B.
            td.Classe = ec ? (p.Classe == 'H' || p.Classe == 'M' ? p.Classe : 'L') : (p.Classe == 'A' ? 'A' : 'B');
            td.ZonaSismica = DissipativaProgAp(p.Classe);
            td.Duttile = p.Classe == 'H';
            td.ZonaCritica = s.z < p.Altezza_Critica;
            td.SezioneBase = s.z <= 0;
            td.V = std::fabs(s.V);
            td.Eps = d.Eps;
            td.M = std::fabs(s.M);
            td.N = std::min(s.N1, s.N2);
            td.lw = p.L;
            td.bw = p.t;
            // Effective depth: the length less the cover and the two
            // layers of bars at the end.
            td.d = std::max(p.L - p.Copriferro - r.FiOrizzontali / 10.0 - fiV / 10.0, 0.5 * p.L);
            td.fck = p.fck;
            td.fcd = p.fcd;
            td.fydV = p.fyd;
            td.fydH = p.FydOrizzontali();
            td.Ash = 2 * AreaBarraProgAp(r.FiOrizzontali);
            td.sh = r.PassoOrizzontali;
            td.AsV = sez[k].AreaVerticali;
            td.AslTesa = 0.5 * sez[k].AreaVerticali;
            td.Xi = p.L > 0 ? std::clamp(std::fabs(sez[k].AsseNeutro) / p.L, 0.0, 1.0) : 0.0;
            td.CotMin = p.CotMin;
            td.CotMax = p.CotMax;
            // Inclined bars count once both their number and diameter are set, so the first check
            // runs without them and the 45 degrees serves merely as a filler.
            const bool incl = r.Inclinate.NumBarreFascio > 0 && r.Inclinate.FiBarreFascio > 0;
            td.InclinatePresenti = incl;
            td.VerificaInclinate = incl;
            td.AsInclinate = incl ? r.Inclinate.Area() : 0.0;
            td.AngoloInclinate = incl ? r.Inclinate.Angolo : 45.0;
            TRisultatoTaglioParete rt;
            if (ec)
                VerificaTaglioPareteEc8(td, rt);
            else
                VerificaTaglioPareteNtc(td, rt);
            r.Sezioni[k] = rt;
            r.Codici[k] = CodiceTaglioAperture(rt);
        }
    };
    // The loop below reads the sections and codes of the previous check, hence this one before it
    // starts.
    valuta();
    const uint8_t fiMaxI = std::max(d.FiInclinateMin, d.FiInclinateMax);
    for (int passo = 0; passo < 400 && !r.Verificata(); ++passo) {
        bool cresciuto = false;
        bool staffeCorte = false, scorre = false;
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& s = r.Sezioni[k];
            const double v = std::fabs(s.VEd);
            staffeCorte = staffeCorte || s.CodiceAcciaio != 0 || v > s.VRds;
            // Sliding or the inclined bars' share short: only inclined
            // bars help (more horizontal bars do not).
            const double vsl = SommaResistenzeScorrimento(s.Vdd, s.Vid, s.Vfd);
            scorre = scorre || (r.Codici[k] != 0 && ((vsl > 0 && v > vsl) || s.CodiceGenerale == CodTaglioBarreInclinate));
        }
        if (staffeCorte) {
            // Spacing is tightened 1 cm at a time first; when it reaches its least value the
            // diameter grows by 2 mm and the spacing opens up again. With limits of 10 to 30 cm
            // and 8 to 12 mm, 8 mm runs from 30 down to 10, then 10 mm starts again at 30.
            if (r.PassoOrizzontali - 1 >= d.PassoOrizzMin - 1e-9) {
                r.PassoOrizzontali -= 1;
                cresciuto = true;
            } else if (r.FiOrizzontali + 2 <= d.FiOrizzMax) {
                r.FiOrizzontali = static_cast<uint8_t>(r.FiOrizzontali + 2);
                r.PassoOrizzontali = d.PassoOrizzMax;
                cresciuto = true;
            }
        }
        // Inclined bars enter with the least diameter the first time sliding is short, then grow
        // by 2 mm per step.
        if (scorre && d.ArmaturaInclinata && d.ZTesta > d.ZBase) {
            r.Inclinate.NumBarreFascio = 2;
            if (r.Inclinate.FiBarreFascio < d.FiInclinateMin) {
                r.Inclinate.FiBarreFascio = d.FiInclinateMin;
                cresciuto = true;
            } else if (r.Inclinate.FiBarreFascio + 2 <= fiMaxI) {
                r.Inclinate.FiBarreFascio = static_cast<uint8_t>(r.Inclinate.FiBarreFascio + 2);
                cresciuto = true;
            }
            // Recomputed even when the inclined bars did not grow, because the horizontal diameter
            // may have changed in this same step and it sets their inset.
            GeometriaInclinateProgAp(d, r.FiOrizzontali, fiV, r.Inclinate);
        }
        if (!cresciuto)
            break;
        ++r.Passi;
        valuta();
    }
    return r;
}

// The four ratios are the web's least and largest, then the boundary zones' least and largest. The
// flag trascura drops the 0.2 % minimum to zero and also switches off the seismic boundary values.
TRapportiVerticaliAperture RapportiVerticaliAperture(vantor::TNormativa normativa, char classe, bool sismica, bool trascura)
{
    TRapportiVerticaliAperture r;
    const double minimo = trascura ? 0.0 : 0.002;
    if (normativa == vantor::TNormativa::Eurocodici) {
        // EN 1998-1 5.4.3.4.2(8) (DCM, and DCH by 5.5.3.4.5): the boundary
        // elements of a seismic wall at least 0.5 %; elsewhere EN 1992-1-1
        // 9.6.2(1).
        const bool bordo = sismica && !trascura && (classe == 'M' || classe == 'H');
        r = {minimo, 0.04, bordo ? 0.005 : minimo, 0.04};
    } else if (normativa == vantor::TNormativa::DM2008) {
        if (trascura || !sismica)
            r = {minimo, 0.5, minimo, 0.5};
        else
            r = {0.002, 0.04, 0.01, 0.04};
    } else {
        // Outside the confined zones the web keeps 0.2 %, as under the
        // 2008 rules (NTC 2018 §7.4.6.2.4: "un'armatura minima orizzontale
        // e verticale pari allo 0,2%"; EN 1998-1 5.4.3.4.2(11) with
        // EN 1992-1-1 9.6.2): 0.5 % is the Eurocode's least ratio of the
        // boundary elements (EN 1998-1 5.4.3.4.2(8)), below the 1 % the
        // confined zones take here.
        if (trascura || !sismica || classe == 'N')
            r = {minimo, 0.5, minimo, 0.5};
        else
            r = {0.002, 0.04, 0.01, 0.04};
    }
    return r;
}

// Largest vertical bar in mm for a wall t cm thick: a tenth of the thickness in a seismic wall,
// rounded down to an even value. A 25 cm wall allows 25 mm, hence 24. The cut to 255 before the
// cast and the final clamp keep the value within a byte.
uint8_t DiametroMassimoVerticaliAperture(bool sismica, double t)
{
    if (!sismica)
        return 30;
    if (!std::isfinite(t) || t <= 0)
        return 6;
    int v = static_cast<int>(std::floor(std::min(t, 255.0)));
    if (v % 2 != 0)
        --v;
    return static_cast<uint8_t>(std::clamp(v, 6, 254));
}

// In centimetres: at least 10, the diameter plus 2, and twice the diameter. The 10 cm governs for
// bars up to 50 mm.
double PassoMinimoVerticaliAperture(uint8_t fi) { return std::max({10.0, fi / 10.0 + 2, 2 * fi / 10.0}); }

// Looks for the smallest diameter, from fi upwards, whose rows give the required ratio without
// falling under the least spacing. Larger bars need fewer rows and so stand further apart. For
// 0.25 % of 200 x 30 cm, 15 cm² are needed: 12 mm rows of 2.26 cm² make 7 rows.
bool ScegliVerticaliAperture(double rhoMin, double L, double t, double copriferro, uint8_t fiOrizz, uint8_t fiMax,
                             uint8_t& fi, double& passo, double passoMinUtente, double passoMax)
{
    const double minUtente = std::isfinite(passoMinUtente) ? std::max(passoMinUtente, 0.0) : 0.0;
    if (!(L > 0) || !(t > 0) || !std::isfinite(rhoMin))
        return false;
    const double richiesta = std::max(rhoMin, 0.0) * L * t;
    for (int f = std::max<int>(fi, 6); f <= std::max<int>(fiMax, 6); f += 2) {
        // The end rows inside the horizontal bars that close round them: the
        // least spacing is compared where the rows are laid.
        const double utile = L - 2 * AffondamentoVerticaliPareteCA(copriferro, fiOrizz, f);
        if (!(utile > 0))
            break;
        int righe = std::max(2, static_cast<int>(std::ceil(richiesta / (2 * AreaBarraProgAp(f)) - 1e-9)));
        // A larger bar laid in fewer rows keeps them within the largest
        // spacing all the same (NTC 2018 §7.4.6.2.4).
        if (std::isfinite(passoMax) && passoMax > 0)
            righe = std::max(righe, static_cast<int>(std::ceil(utile / passoMax - 1e-9)) + 1);
        const double s = utile / (righe - 1);
        // Written before the test on purpose of the search order: after a false return fi and
        // passo hold the last diameter tried, not the caller's values.
        fi = static_cast<uint8_t>(f);
        passo = s;
        if (s >= std::max(PassoMinimoVerticaliAperture(static_cast<uint8_t>(f)), minUtente) - 1e-9)
            return true;
    }
    return false;
}

// Turns a nominal spacing into whole rows, rounding the gaps up so that the laid spacing never
// noticeably exceeds the nominal one. For L = 200, inset = 5 and 30 cm: 190 / 30 gives 7 gaps, 8
// rows and a laid spacing of 27.1.
TRigheVerticaliAperture RigheVerticaliAperture(double L, double inset, double passo)
{
    TRigheVerticaliAperture r;
    const double utile = L - 2 * inset;
    if (!(passo > 0) || !std::isfinite(passo) || !(utile > 0) || !std::isfinite(utile))
        return r;
    // A spacing a rounding off the whole count keeps that count.
    const double spazi = std::ceil(utile / passo - 1e-6);
    // The clamp comes before the cast, so a tiny spacing cannot overflow the integer, and at least
    // one gap means at least two rows.
    r.Righe = static_cast<int>(std::clamp(spazi, 1.0, 100000.0)) + 1;
    r.PassoPosato = utile / (r.Righe - 1);
    // Slightly widened, so that dividing L less one inset by it falls just under the number of
    // gaps and rounding up still yields that number.
    r.PassoMotore = (L - inset) / (r.Righe - 1) * (1 + 1e-5);
    return r;
}

// Steel of one end band, not of both: each row has two bars and DisponiBandeAperture lays
// RigheBordo rows at each end.
double TBandeVerticaliAperture::AreaBordo() const { return 2.0 * RigheBordo * AreaBarraProgAp(FiBordo); }
double TBandeVerticaliAperture::AreaCentro() const { return 2.0 * RigheCentro * AreaBarraProgAp(FiCentro); }

// Lays the rows of the two end bands and the web, symmetric about the middle. With L = 200, lc =
// 40, cover 3, 8 mm horizontals and four rows of 16 mm, the band runs from 4.6 to 39.2 at 11.5 cm;
// five web rows then split the remaining 121.6 cm into six gaps of 20.3.
bool DisponiBandeAperture(double L, double lc, double copriferro, uint8_t fiOrizz, uint8_t fiBordo, int righeBordo,
                          uint8_t fiCentro, int righeCentro, TBandeVerticaliAperture& b)
{
    // Cleared before the checks, so a false return never leaves an earlier layout in b.
    b = TBandeVerticaliAperture{};
    if (!(L > 0) || !(lc > 0) || !std::isfinite(copriferro) || fiBordo == 0 || righeBordo < 2 || righeCentro < 0 ||
        (righeCentro > 0 && fiCentro == 0) || !(2 * lc < L))
        return false;
    const double primo = copriferro + fiOrizz / 10.0 + fiBordo / 20.0;
    const double ultimo = lc - fiBordo / 20.0;
    if (!(ultimo > primo))
        return false;
    b.lc = lc;
    b.lm = L - 2 * lc;
    b.FiBordo = fiBordo;
    b.FiCentro = righeCentro > 0 ? fiCentro : 0;
    b.RigheBordo = righeBordo;
    b.RigheCentro = righeCentro;
    b.InizioBordo = primo;
    b.PassoBordo = (ultimo - primo) / (righeBordo - 1);
    const double luce = L - 2 * ultimo;
    b.PassoCentro = luce / (righeCentro + 1);
    for (int j = 0; j < righeBordo; ++j) {
        b.Posizioni.push_back(primo + b.PassoBordo * j);
        b.Diametri.push_back(fiBordo);
    }
    for (int j = 1; j <= righeCentro; ++j) {
        b.Posizioni.push_back(ultimo + b.PassoCentro * j);
        b.Diametri.push_back(fiCentro);
    }
    // The far band is the mirror of the first, walked from its inner row outwards to keep the
    // positions in rising order.
    for (int j = righeBordo - 1; j >= 0; --j) {
        b.Posizioni.push_back(L - (primo + b.PassoBordo * j));
        b.Diametri.push_back(fiBordo);
    }
    return true;
}

// Number of web rows that covers the area and keeps the gaps within the largest spacing, or -1
// when they would be too close; 0 is a valid answer. Over 121.6 cm, 7.2 cm² with 10 mm bars needs
// 5 rows and a 30 cm limit needs 4, so 5 rows stand 20.3 cm apart.
int RigheCentroBandeAperture(double luce, double area, uint8_t fi, double passoMin, double passoMax)
{
    if (!(luce > 0) || fi == 0 || !std::isfinite(area) || !(passoMax > 0))
        return -1;
    const double barra = 2 * AreaBarraProgAp(fi);
    int n = std::max(0, static_cast<int>(std::ceil(std::max(area, 0.0) / barra - 1e-9)));
    n = std::max(n, static_cast<int>(std::ceil(luce / passoMax - 1e-9)) - 1);
    if (luce / (n + 1) < passoMin - 1e-9)
        return -1;
    return n;
}

bool FlessioneBandeSoddisfatta(const TRisultatoSezionePareteCA& r)
{
    return r.CodDati == 0 && r.CodFlessione == 0 && r.CoeffFlessione >= SogliaFlessioneBandeAperture;
}

void DatiBandeAperture(const TBandeVerticaliAperture& b, TDatiPareteCA& d)
{
    d.FiVerticali = b.FiBordo;
    d.PassoVerticali = b.PassoBordo;
    d.PosizioniVerticali = b.Posizioni;
    d.DiametriVerticali = b.Diametri;
}

// Searches the end-band layout by rising diameter, then by rising number of rows, and returns the
// first that passes bending at both sections. A default result with Trovata not set by the search
// means that no layout passed or the data were unusable, including a pier too short for two
// confined ends.
TProgettoBandeAperture ProgettaBandeMaschioAperture(const TDatiPareteCA& d,
                                                    const std::array<TSollSezionePareteCA, 2>& soll, double rhoBordo,
                                                    double rhoMaxBordo, double rhoCentro, bool dueDiametri,
                                                    uint8_t fiMaxNorma)
{
    TProgettoBandeAperture r;
    if (!(d.L > 0) || !(d.t > 0) || !std::isfinite(rhoBordo) || !std::isfinite(rhoCentro))
        return r;
    const double lc = LunghezzaConfinataProgAp(d.Normativa, d.L, d.t);
    if (!(2 * lc < d.L))
        return r;
    constexpr uint8_t fiOrizz = 8; // provisional: the shear design lays them after
    const double passoMax = std::min(30.0, d.PassoVertMax > 0 ? d.PassoVertMax : 30.0);
    const double passoMinUtente = std::isfinite(d.PassoVertMin) ? std::max(d.PassoVertMin, 0.0) : 0.0;
    const int fiMin = std::max<int>(d.FiVertMin, 6);
    const int fiMax = std::min<int>(d.FiVertMax, std::max<int>(fiMaxNorma, 6));
    const double lm = d.L - 2 * lc;
    for (int fb = fiMin; fb <= fiMax; fb += 2) {
        const uint8_t fiB = static_cast<uint8_t>(fb);
        const double primo = d.Copriferro + fiOrizz / 10.0 + fb / 20.0;
        const double ultimo = lc - fb / 20.0;
        const double utile = ultimo - primo;
        if (!(utile > 0))
            continue;
        const double passoMin = std::max(PassoMinimoVerticaliAperture(fiB), passoMinUtente);
        const double barra = 2 * AreaBarraProgAp(fiB);
        // The rows start from what the least ratio and the largest spacing need and stop at what
        // the least spacing and the largest ratio allow. With 1 % of 30 x 40 cm and 16 mm bars,
        // the area asks for 3 rows, and a usable 34.6 cm at 10 cm holds 4, so 3 and then 4 are
        // tried.
        int n0 = std::max(2, static_cast<int>(std::ceil(rhoBordo * d.t * lc / barra - 1e-9)));
        n0 = std::max(n0, static_cast<int>(std::ceil(utile / passoMax - 1e-9)) + 1);
        int n1 = static_cast<int>(std::floor(utile / passoMin + 1e-9)) + 1;
        if (rhoMaxBordo > 0)
            n1 = std::min(n1, static_cast<int>(std::floor(rhoMaxBordo * d.t * lc / barra + 1e-9)));
        if (n0 > n1)
            continue;
        // The web: the least diameter that holds its ratio, or the ends'.
        const double luce = d.L - 2 * ultimo;
        int fiC = 0, righeC = -1;
        // With a single diameter this loop runs once, at the ends' diameter; with two it climbs
        // from the least one and never exceeds the ends'.
        for (int fc = dueDiametri ? fiMin : fb; fc <= fb && righeC < 0; fc += 2) {
            const double pMin = std::max(PassoMinimoVerticaliAperture(static_cast<uint8_t>(std::max(fc, fb))),
                                         passoMinUtente);
            righeC = RigheCentroBandeAperture(luce, rhoCentro * d.t * lm, static_cast<uint8_t>(fc), pMin, passoMax);
            fiC = fc;
        }
        if (righeC < 0)
            continue;
        for (int n = n0; n <= n1; ++n) {
            TBandeVerticaliAperture b;
            if (!DisponiBandeAperture(d.L, lc, d.Copriferro, fiOrizz, fiB, n, static_cast<uint8_t>(fiC), righeC, b))
                break;
            TDatiPareteCA dd = d;
            DatiBandeAperture(b, dd);
            // Bending alone is checked here because the horizontal bars are not designed yet.
            dd.VerificaTaglio = false;
            std::array<TRisultatoSezionePareteCA, 2> rs;
            bool ok = true;
            for (std::size_t k = 0; k < 2 && ok; ++k) {
                rs[k] = VerificaSezionePezzoPareteCA(dd, soll[k]);
                ok = FlessioneBandeSoddisfatta(rs[k]);
            }
            if (ok) {
                r.Trovata = true;
                r.Bande = b;
                r.Sezioni = rs;
                return r;
            }
        }
    }
    return r;
}

// Sets the ties of a pier: number per m², diameter, spacing in and outside the confined zone, and
// how many bars may stay untied between two tied ones.
TLegatureAperture LegatureMaschioAperture(vantor::TNormativa normativa, char classe, bool sismica, bool critica, double L,
                                          double t, double copriferro, uint8_t fiV, double passoV, uint8_t fiH,
                                          double passoH, double fydV, double fydH)
{
    TLegatureAperture g;
    // Nine ties per m² in a seismic wall and, under D.M. 2008, in every
    // wall (NTC 2008 §7.4.6.2.4, as the walls without openings take it);
    // six elsewhere. The design lays at least the code's number.
    g.NumeroMinimoAlMq = normativa == vantor::TNormativa::DM2008 ? 9 : 6;
    g.NumeroAlMq = static_cast<uint8_t>(std::max<int>(sismica ? 9 : 6, g.NumeroMinimoAlMq));
    int fi = 6;
    // In the highest classes the diameter follows the vertical bars and the ratio of the steels.
    // With equal steels and 24 mm bars, 0.4 x 24 = 9.6 is cut to 9 and then raised to the even 10.
    if ((classe == 'A' || (classe == 'H' && normativa == vantor::TNormativa::Eurocodici)) && sismica && fydH > 0 &&
        fydV > 0)
        fi = std::max(PariSuperioreProgAp(static_cast<int>(std::floor(0.4 * fiV * std::sqrt(fydV / fydH)))), 6);
    g.Diametro = static_cast<uint8_t>(std::min(fi, 255));
    g.PassoZonaNonConfinata = passoH;
    g.PassoZonaConfinata = passoH;
    if (sismica && critica && normativa != vantor::TNormativa::Eurocodici) {
        double s = std::min(30.0, passoH > 0 ? passoH : 30.0);
        // With 16 mm bars, eight diameters make 12.8 cm, so the 10 cm limit governs unless the
        // horizontal spacing is already closer.
        if (normativa == vantor::TNormativa::DM2008)
            s = std::min({s, 8 * fiV / 10.0, 10.0});
        else if (classe == 'A')
            s = std::min({s, t / 3, 12.5, 6 * fiV / 10.0});
        else
            s = std::min({s, t / 2, 17.5, 8 * fiV / 10.0});
        g.PassoZonaConfinata = s;
    } else if (sismica && critica && (classe == 'M' || classe == 'H')) {
        // Width of the confined core between the tie axes: 30 cm with 3 cm of cover and 6 mm ties
        // gives 23.4. Class M then allows half of it, 11.7, and class H a third, 7.8, before the
        // other limits.
        const double b0 = t - 2 * copriferro - g.Diametro / 10.0;
        double s = std::min(30.0, passoH > 0 ? passoH : 30.0);
        if (b0 > 0)
            s = std::min(s, classe == 'H' ? b0 / 3 : b0 / 2);
        s = classe == 'H' ? std::min({s, 12.5, 6 * fiV / 10.0}) : std::min({s, 17.5, 8 * fiV / 10.0});
        g.PassoZonaConfinata = s;
    }
    // Held to half the pier's length, so the confined zones of the two ends cannot overlap.
    if (sismica && critica)
        g.LunghezzaConfinata = std::min(LunghezzaConfinataProgAp(normativa, L, t), 0.5 * L);
    // Bars left between two tied ones: the crossings per m² over the ties.
    const int k = (passoH > 0 ? static_cast<int>(std::floor(100 / passoH)) : 0) *
                  (passoV > 0 ? static_cast<int>(std::floor(100 / passoV)) : 0);
    // Integer division throughout: 20 cm by 25 cm gives 5 x 4 = 20 crossings per m², and with nine
    // ties 20 / 9 - 1 leaves one bar untied between tied ones.
    g.BarreNonLegate = k > g.NumeroAlMq ? k / g.NumeroAlMq - 1 : 0;
    g.CodNumero = g.NumeroAlMq < g.NumeroMinimoAlMq ? CodLegatureNumero : 0;
    g.CodDiametro = g.Diametro < 6 ? CodLegatureDiametro : 0;
    return g;
}

// Compares the confinement supplied by a given hoop diameter and spacing, Alfa times OmegaWd, with
// what the curvature ductility demands of the zone.
TRisultatoDuttilitaAperture VerificaDettagliDuttilitaAperture(const TDatiDuttilitaAperture& d, uint8_t fiW,
                                                              double passo)
{
    TRisultatoDuttilitaAperture r;
    r.FiStaffe = fiW;
    r.Passo = passo;
    // The failing code is set first, so each early return on unusable data reads as not verified.
    r.Codice = CodDuttilita;
    bool buoni = d.L > 0 && d.t > 0 && d.LunghezzaConfinata > 0 && d.fcd > 0 && d.fydV > 0 && d.fydW > 0 &&
                 d.Es > 0 && d.q0 >= 1 && d.TC > 0 && d.T1 > 0 && passo > 0 && fiW > 0 && d.FiVerticali > 0 &&
                 d.PassoVerticali > 0;
    for (double v : {d.NEd, d.MRd, d.MEd, d.AreaVerticali, d.Copriferro})
        buoni = buoni && std::isfinite(v);
    if (!buoni)
        return r;
    const double aw = AreaBarraProgAp(fiW);
    r.b0 = d.t - 2 * d.Copriferro - fiW / 10.0;
    r.h0 = d.LunghezzaConfinata - d.Copriferro - fiW / 20.0;
    if (!(r.b0 > 0) || !(r.h0 > 0))
        return r;
    // Rows of the zone: the first inside the hoop that closes round it.
    const double primo = AffondamentoVerticaliPareteCA(d.Copriferro, fiW, d.FiVerticali);
    const int nz = d.LunghezzaConfinata > primo
                       ? 1 + static_cast<int>(std::floor((d.LunghezzaConfinata - primo) / d.PassoVerticali + 1e-9))
                       : 1;
    // Sum of the squared distances between tied bars round the core: two sides across the
    // thickness and the gaps between rows on both faces. With b0 = 23.4, h0 = 36.7 and four rows
    // at 11.5, it is 1889 and alfaN comes to 0.63.
    const double sommaB2 = 2 * r.b0 * r.b0 + 2.0 * (nz - 1) * d.PassoVerticali * d.PassoVerticali;
    const double alfaN = 1 - sommaB2 / (6 * r.b0 * r.h0);
    const double alfaS = (1 - passo / (2 * r.b0)) * (1 - passo / (2 * r.h0));
    // Each factor is cut to zero on its own, otherwise two negative ones would multiply into a
    // positive effectiveness.
    r.Alfa = std::max(0.0, alfaN) * std::max(0.0, alfaS);
    // Steel of one layer: the hoop's perimeter plus a cross tie on every row between the first and
    // the last.
    const double volStaffe = aw * (2 * r.b0 + 2 * r.h0 + std::max(0, nz - 2) * r.b0);
    r.OmegaWd = volStaffe / (r.b0 * r.h0 * passo) * d.fydW / d.fcd;
    // The demand of the wall's critical section: q0 scaled by MEd/MRd
    // (EN 1998-1 5.4.3.4.2(2)), the same the curvature check reads.
    r.MuPhi = DomandaDuttilitaCurvaturaParete(d.q0, d.MEd, d.MRd, d.TC, d.T1);
    // Compression is positive here; a pier in tension counts as having no axial load.
    r.NuD = std::max(0.0, d.NEd) / (d.L * d.t * d.fcd);
    r.OmegaV = d.AreaVerticali / (d.L * d.t) * d.fydV / d.fcd;
    r.EpsSyd = d.fydW / d.Es;
    r.AlfaOmega = r.Alfa * r.OmegaWd;
    r.Richiesto = 30 * r.MuPhi * (r.NuD + r.OmegaV) * r.EpsSyd * d.t / r.b0 - 0.035;
    r.Verificata = std::isfinite(r.AlfaOmega) && std::isfinite(r.Richiesto) && r.AlfaOmega >= r.Richiesto &&
                   !(r.OmegaWd < d.OmegaWdMin);
    r.Codice = r.Verificata ? 0 : CodDuttilita;
    return r;
}

// Tries hoops from the smallest diameter up to 12 mm, each from the starting spacing down in steps
// of 0.5 cm, and keeps the first that verifies. From 10 to 5 cm that is 11 spacings per diameter.
// If none passes, the figures of the last trial are returned with the failing code.
TRisultatoDuttilitaAperture DettagliDuttilitaMaschioAperture(const TDatiDuttilitaAperture& d)
{
    TRisultatoDuttilitaAperture r;
    r.Codice = CodDuttilita;
    const double s0 = std::isfinite(d.PassoIniziale) && d.PassoIniziale > 0 ? d.PassoIniziale : 10.0;
    // A layout spacing already below 5 cm (b0/3 or 6 φv of a thin or
    // lightly barred zone) is tried as it is: the rule is never skipped.
    const double sMin = std::min(5.0, s0);
    for (int fi = std::max<int>(d.FiStaffeIniziale, 6); fi <= 12; fi += 2)
        for (double s = s0; s >= sMin - 1e-9; s -= 0.5) {
            r = VerificaDettagliDuttilitaAperture(d, static_cast<uint8_t>(fi), s);
            if (r.Verificata)
                return r;
        }
    return r;
}

// The four codes are, in order, vertical diameter, vertical spacing, horizontal diameter and
// horizontal spacing; 0 means within limits or not compared. Block walls skip both spacings, and a
// bar or spacing of zero is not judged.
std::array<uint8_t, 4> ConfrontaLimitiArmatureElemento(bool blocchi, const TLimitiUtenteAperture& lim, uint8_t fiVert,
                                                       double passoVert, uint8_t fiOrizz, double passoOrizz)
{
    std::array<uint8_t, 4> c{};
    if (!lim.Presenti)
        return c;
    // A value below its least limit takes the first code, above its largest
    // the second; a limit of 0 is not set. Spacings are compared with a
    // tolerance (they come from sums of floats), diameters exactly.
    auto confronta = [](double v, double min, double max, double tol, uint8_t sotto, uint8_t sopra) -> uint8_t {
        if (min > 0 && v < min - tol)
            return sotto;
        if (max > 0 && v > max + tol)
            return sopra;
        return 0;
    };
    constexpr double tol = 1e-9;
    if (fiVert > 0)
        c[0] = confronta(fiVert, lim.FiVertMin, lim.FiVertMax, 0, 123, 124);
    if (!blocchi && passoVert > 0)
        c[1] = confronta(passoVert, lim.PassoVertMin, lim.PassoVertMax, tol, 127, 128);
    if (fiOrizz > 0)
        c[2] = confronta(fiOrizz, lim.FiOrizzMin, lim.FiOrizzMax, 0, 125, 126);
    if (!blocchi && passoOrizz > 0)
        c[3] = confronta(passoOrizz, lim.PassoOrizzMin, lim.PassoOrizzMax, tol, 129, 130);
    return c;
}

// The user's limits are taken as a set: if they are absent, zero at the top or inverted, the
// defaults in d stay. Each least value is settled before its largest, which is then raised to it
// if need be, so the ranges cannot cross.
void LimitiOrizzontaliTaglioAperture(const TLimitiUtenteAperture& lim, TDatiTaglioMaschioAperture& d)
{
    if (!lim.Presenti || lim.FiOrizzMax == 0 || lim.FiOrizzMin > lim.FiOrizzMax || !(lim.PassoOrizzMax > 0) ||
        lim.PassoOrizzMin > lim.PassoOrizzMax)
        return;
    d.FiOrizzMin = std::max<uint8_t>(lim.FiOrizzMin, 6);
    d.FiOrizzMax = std::max(lim.FiOrizzMax, d.FiOrizzMin);
    d.PassoOrizzMin = std::max(lim.PassoOrizzMin, 1.0);
    d.PassoOrizzMax = std::max(lim.PassoOrizzMax, d.PassoOrizzMin);
}

void LimitiVerticaliAperture(const TLimitiUtenteAperture& lim, uint8_t fiMaxNorma, TDatiPareteCA& d)
{
    if (!lim.Presenti || lim.FiVertMax == 0 || lim.FiVertMin > lim.FiVertMax || !(lim.PassoVertMax > 0) ||
        lim.PassoVertMin > lim.PassoVertMax)
        return;
    d.FiVertMin = std::max<uint8_t>(lim.FiVertMin, 6);
    // The code's largest diameter caps the user's, but not below the least one just set, which
    // keeps the range from inverting.
    d.FiVertMax = std::max(std::min(lim.FiVertMax, std::max<uint8_t>(fiMaxNorma, 6)), d.FiVertMin);
    d.PassoVertMax = std::min(lim.PassoVertMax, 30.0);
    d.PassoVertMin = std::clamp(lim.PassoVertMin, 0.0, d.PassoVertMax);
}

// Narrows the vertical limits to agree with other elements, without widening the spacing range or
// lowering the least diameter. With a range of 12 to 20 mm and a code limit of 16, a request for
// 18 is held to 16.
void LimitiUniformiAperture(uint8_t fiMin, double passoMax, uint8_t fiMaxNorma, TDatiPareteCA& d)
{
    if (fiMin > 0) {
        // Never below FiVertMin, since std::clamp needs its lower bound not to exceed the upper
        // one.
        const uint8_t alto = std::max(d.FiVertMin, std::min(d.FiVertMax, std::max<uint8_t>(fiMaxNorma, 6)));
        d.FiVertMin = std::clamp(fiMin, d.FiVertMin, alto);
        d.FiVertMax = std::max(d.FiVertMax, d.FiVertMin);
    }
    if (passoMax > 0 && std::isfinite(passoMax))
        d.PassoVertMax = std::max(std::min(d.PassoVertMax, passoMax), d.PassoVertMin);
}

// Derives the bounds that make panels uniform. Each panel must have at least the largest diameter
// found among the later panels of equal thickness: 12, 16 and 14 give 16, 14 and 0. The spacing
// bound is one for all, the closest in use whatever the thickness.
TVincoliUniformiPannelli VincoliUniformiPannelliApert(const std::vector<TVerticaliPannelloApert>& pannelli,
                                                      bool diametri, bool interassi)
{
    TVincoliUniformiPannelli u;
    u.FiMin.assign(pannelli.size(), 0);
    auto conta = [](const TVerticaliPannelloApert& p) { return !p.Cassero && p.Fi > 0 && p.Passo > 0; };
    if (diametri)
        for (std::size_t i = 0; i < pannelli.size(); ++i) {
            if (!conta(pannelli[i]))
                continue;
            uint8_t f = 0;
            for (std::size_t k = i + 1; k < pannelli.size(); ++k)
                if (conta(pannelli[k]) && std::fabs(pannelli[k].Spessore - pannelli[i].Spessore) < 1e-6)
                    f = std::max(f, pannelli[k].Fi);
            u.FiMin[i] = f;
        }
    if (interassi)
        for (const auto& p : pannelli)
            if (conta(p) && (u.PassoMax <= 0 || p.Passo < u.PassoMax))
                u.PassoMax = p.Passo;
    return u;
}

// Gathers the bars of an element's piers. From 12 mm at 20 cm and 16 mm at 25 cm it keeps the
// largest diameter 16 and closest spacing 20 as what others must match, and the smallest 12 and
// widest 25 to tell whether some pier falls short.
void AggiungiVerticaliElemento(TStatoVerticaliElemento& st, uint8_t codDati, uint8_t fi, double passo)
{
    if (codDati != 0 || fi == 0 || !(passo > 0))
        return;
    auto& v = st.Dati;
    v.Fi = std::max(v.Fi, fi);
    v.Passo = v.Passo > 0 ? std::min(v.Passo, passo) : passo;
    st.FiMinimo = st.FiMinimo > 0 ? std::min(st.FiMinimo, fi) : fi;
    st.PassoLargo = std::max(st.PassoLargo, passo);
}

// Repeats read, bound and redesign until no element is outside its bounds, because a redesign may
// end with larger bars and so raise the floor for the elements before it. The returned flags mark
// the elements redesigned at least once; the count of rounds is limited to eight.
std::vector<bool> UniformaArmatureElementi(std::size_t n, bool diametri, bool interassi,
                                           const std::function<TStatoVerticaliElemento(std::size_t)>& stato,
                                           const std::function<void(std::size_t, uint8_t, double)>& riprogetta)
{
    std::vector<bool> rifatti(n, false);
    if (n < 2 || (!diametri && !interassi))
        return rifatti;
    // The bounds each element was last designed within.
    std::vector<uint8_t> fiUsato(n, 0);
    std::vector<double> passoUsato(n, 0.0);
    double passoParete = 0;
    for (int giro = 0; giro < 8; ++giro) {
        std::vector<TStatoVerticaliElemento> st(n);
        std::vector<TVerticaliPannelloApert> v(n);
        for (std::size_t k = 0; k < n; ++k) {
            st[k] = stato(k);
            v[k] = st[k].Dati;
        }
        const TVincoliUniformiPannelli u = VincoliUniformiPannelliApert(v, diametri, interassi);
        // The common spacing is fixed in the first round, so an element that comes out closer
        // after a redesign does not pull the others after it.
        if (giro == 0)
            passoParete = u.PassoMax;
        bool rifatto = false;
        for (std::size_t k = 0; k < n; ++k) {
            if (v[k].Cassero || v[k].Fi == 0)
                continue;
            // Bounds only tighten: a floor never falls, a largest spacing
            // never rises.
            const uint8_t f = std::max(fiUsato[k], u.FiMin[k]);
            const double sp = passoParete;
            // Judged on the weakest pier of the element, its smallest diameter and widest spacing,
            // so one pier out of bounds is enough.
            const bool fuori = (f > 0 && st[k].FiMinimo < f) || (sp > 0 && st[k].PassoLargo > sp * (1 + 1e-6));
            // An element already designed with these same bounds is left alone even if it still
            // falls short, since asking again would change nothing in the request.
            if (!fuori || (f == fiUsato[k] && sp == passoUsato[k]))
                continue;
            fiUsato[k] = f;
            passoUsato[k] = sp;
            riprogetta(k, f, sp);
            rifatti[k] = true;
            rifatto = true;
        }
        if (!rifatto)
            break;
    }
    return rifatti;
}

} // namespace checks
