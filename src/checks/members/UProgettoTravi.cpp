// Design of the longitudinal bars of reinforced-concrete beams.
#include "checks/members/UProgettoTravi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "checkdata/sections/UCopriferro.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/members/UVerificaCampataCA.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using checkdata::TCARICHIELEMENTO;
using checkdata::TCarichiSEZIONE;
using checkdata::TListaCarichiSezione;
using quarnet::TMaterialiSLU;
using quarnet::TSezioneNew;

namespace {

// An area within this of its minimum meets it (cm²): the minima are often
// whole bars, computed apart from the areas they are compared with.
constexpr double TolleranzaAreaTrave = 0.001;
// A design that has not ended after this many layouts gives up: counts are
// bounded, so only a fault could get here.
constexpr int MaxPassateTrave = 100000;

// Adds k bars to a byte-wide count. The sum is taken in int, so a total past 255 is caught before
// the cast could wrap it, and v keeps its old value when the error is thrown.
void PiuContoProgettoTrave(uint8_t& v, int k)
{
    const int n = v + k;
    if (n > 255)
        throw vantor::ERangeError("numero di barre della trave oltre 255");
    v = static_cast<uint8_t>(n);
}

// Bar counting loops of the layer routine: a count past a byte is a fault.
void ControllaContoStratoTrave(int n)
{
    // The counting loops call this on each incremented count, so a loop whose spacing never falls
    // to its bound, for instance with a spacing of zero, stops at 256 with an error instead of
    // running on.
    if (n > 255)
        throw vantor::ERangeError("numero di barre dello strato oltre 255");
}

bool NormaNtcProgettoTrave(vantor::TNormativa norma) { return norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018; }

// Dissipative detailing of D.M. 2008 and NTC 2018 (7.4.6.2.1).
bool DettagliNtcProgettoTrave(vantor::TNormativa norma, bool dissipativa, char classe)
{
    // The ductility class counts under DM2018 alone, where 'N' switches the detailing off. Under
    // DM2008 the dissipative flag decides by itself.
    return (norma == vantor::TNormativa::DM2008 && dissipativa) || (norma == vantor::TNormativa::DM2018 && dissipativa && classe != 'N');
}

float TaglioMaxProgettoTrave(const TListaCarichiSezione& l)
{
    // Starts from zero, so an empty load list gives zero shear.
    float v = 0;
    for (const auto& q : l)
        v = std::max(v, std::fabs(q.V1));
    return v;
}

} // namespace

// ---------------------------------------------------------------------------
// Bar counts.

double AreaBarreTrave(int n, int diam) { return n * std::numbers::pi * (diam / 20.0) * (diam / 20.0); }

// Steel of the bottom face in cm²: corner bars, main bars and second register, each with its own
// diameter. AreaBarreTrave turns the diameter in mm into a radius in cm by dividing by 20.
double AreaFacciaInferiore(const TContiFerriTrave& c, const TDiametriTrave& d)
{
    return AreaBarreTrave(c.SpigoliInf, d.Spigoli) + AreaBarreTrave(c.MainInf, d.Main) +
           AreaBarreTrave(c.SecInf, d.Secondo);
}

double AreaFacciaSuperiore(const TContiFerriTrave& c, const TDiametriTrave& d)
{
    return AreaBarreTrave(c.SpigoliSup, d.Spigoli) + AreaBarreTrave(c.MainSup, d.Main) +
           AreaBarreTrave(c.SecSup, d.Secondo);
}

// Greatest and least number of bars of one layer. With facciaIntera the counts cover the whole
// layer; without it they are the bars added between the h bars already standing at the tie legs. f
// is the distance of the outer bar axes from the side faces and c the share of the greatest count
// that the least one must reach. With sopprimi both counts are zero.
void CalcolaNumeroFerriStrato(uint8_t diam, bool dieciCm, bool facciaIntera, bool sopprimi, float passo, float c,
                              uint8_t h, float B, float f, uint8_t& massimo, uint8_t& minimo)
{
    massimo = minimo = 0;
    if (sopprimi)
        return;
    const float smin = InterferroMinimo(diam);
    // The asked spacing is never taken below the least one. The loops on s2 therefore stop no
    // later than those on smin, and the spacing rule cannot ask for more bars than the layer
    // holds.
    const float s2 = std::max(smin, passo);
    const float L = B - 2 * f;
    int mx = 0, mn = 0;
    if (facciaIntera) {
        if (dieciCm) {
            // One bar for each full 10 cm of the gross width, plus one: B = 30 gives 4. The bar
            // diameter and the edge distance play no part here.
            mx = static_cast<int>(B / 10) + 1;
            mn = 1;
        } else {
            // The loop ends at the first mx for which L / mx is no longer above smin, so the mx -
            // 1 bays are still wider than smin. With L = 22 and smin = 4 it passes 11, 7.3, 5.5
            // and 4.4 and stops at 6 bars, that is 5 bays of 4.4 cm. Two bars are given however
            // narrow the face is.
            mx = 2;
            while (L / mx > smin)
                ControllaContoStratoTrave(++mx);
            mn = 2;
        }
        // Lifts the least count to the share c of the greatest: c = 0.2 and mx = 11 ask for 2.2,
        // so 3 bars.
        while (mn < c * mx)
            ControllaContoStratoTrave(++mn);
        if (!dieciCm && passo > 0) {
            int k = 2;
            while (L / k > s2)
                ControllaContoStratoTrave(++k);
            mn = std::max(mn, k);
        }
    } else {
        // With fewer than two corner bars there is no bay, and the division by h - 1 below would
        // fail.
        if (h < 2)
            throw vantor::ERangeError("barre d'angolo della faccia meno di due");
        const float baia = L / (h - 1);
        int n = 0;
        // n bars split a bay into n + 1 parts, so the test on n + 2 asks whether one more bar
        // still fits. A bay of 22 cm with smin = 4 takes 4 bars at 4.4 cm, since a fifth would
        // leave 3.67 cm.
        while (baia / (n + 2) > smin)
            ControllaContoStratoTrave(++n);
        mx = n * (h - 1);
        // The h leg bars belong to the layer and count on both sides of the comparison. With h =
        // 2, mx = 4 and c = 0.5 the layer needs 3 bars, so one is added to the two at the legs.
        while (mn + h < c * (mx + h))
            ControllaContoStratoTrave(++mn);
        if (passo > 0) {
            int k = 0;
            while (baia / (k + 2) > s2)
                ControllaContoStratoTrave(++k);
            // The count k is per bay, and each of the h - 1 bays gets the same number.
            mn = std::max(mn, k * (h - 1));
        }
    }
    // The counts are tested again before the casts because mx may come from a product over the
    // bays or from the 10 cm rule, neither of which passes through a checked loop.
    ControllaContoStratoTrave(mx);
    ControllaContoStratoTrave(mn);
    massimo = static_cast<uint8_t>(mx);
    minimo = static_cast<uint8_t>(mn);
}

namespace {

// One growth step with main bars alone: at most one bar on each asked face, then one bar to
// restore the balance x between the faces. Returns false when nothing changed, which the design
// loop takes as the end of its search.
bool IncrementaUnDiametroFacceTrave(bool inf, bool sup, TContiFerriTrave& c, const TDiametriTrave& d,
                                    uint8_t maxInf, uint8_t maxSup, float x)
{
    const TContiFerriTrave prima = c;
    if (inf && sup) {
        // When both faces are asked, each grows within its own limit and a full face passes
        // nothing to the other. When one face is asked and is full, the other one grows in its
        // place.
        if (c.MainInf < maxInf)
            PiuContoProgettoTrave(c.MainInf, 1);
        if (c.MainSup < maxSup)
            PiuContoProgettoTrave(c.MainSup, 1);
    } else if (inf) {
        if (c.MainInf < maxInf)
            PiuContoProgettoTrave(c.MainInf, 1);
        else if (c.MainSup < maxSup)
            PiuContoProgettoTrave(c.MainSup, 1);
    } else {
        // This branch also serves a call with neither flag set, which therefore grows the top face
        // first.
        if (c.MainSup < maxSup)
            PiuContoProgettoTrave(c.MainSup, 1);
        else if (c.MainInf < maxInf)
            PiuContoProgettoTrave(c.MainInf, 1);
    }
    // Face balance on the corner and main bars, not bounded by the layer:
    // the compressed steel of the code rules has to be there.
    const double aSup = AreaBarreTrave(c.SpigoliSup, d.Spigoli) + AreaBarreTrave(c.MainSup, d.Main);
    const double aInf = AreaBarreTrave(c.SpigoliInf, d.Spigoli) + AreaBarreTrave(c.MainInf, d.Main);
    // Both areas were taken before either addition, so for x up to 1 at most one of the two tests
    // can add a bar. With x = 0.5, 12 cm² below and 5 cm² above, the top is under 6 cm² and gains
    // one main bar. A larger gap closes over several calls.
    if (aSup < x * aInf)
        PiuContoProgettoTrave(c.MainSup, 1);
    if (aInf < x * aSup)
        PiuContoProgettoTrave(c.MainInf, 1);
    return !(c == prima);
}

// Growth step with the second register. It has the same face choice as the one-diameter step, but
// the balance compares whole face areas and grows through the same bounded lambdas, so it cannot
// exceed the main layer's limit.
bool IncrementaDueDiametriFacceTrave(bool inf, bool sup, TContiFerriTrave& c, const TDiametriTrave& d,
                                     uint8_t maxInf, uint8_t maxSup, uint8_t maxSec, float x)
{
    const TContiFerriTrave prima = c;
    // The second register is opened once the main layer of the face is full, and it grows by two
    // bars at a time, which the layout places on legs at opposite sides of the section.
    auto cresciInf = [&]() {
        if (c.MainInf < maxInf) {
            PiuContoProgettoTrave(c.MainInf, 1);
            return true;
        }
        if (c.SecInf < maxSec) {
            PiuContoProgettoTrave(c.SecInf, 2);
            return true;
        }
        return false;
    };
    auto cresciSup = [&]() {
        if (c.MainSup < maxSup) {
            PiuContoProgettoTrave(c.MainSup, 1);
            return true;
        }
        if (c.SecSup < maxSec) {
            PiuContoProgettoTrave(c.SecSup, 2);
            return true;
        }
        return false;
    };
    if (inf && sup) {
        cresciInf();
        cresciSup();
    } else if (inf) {
        if (!cresciInf())
            cresciSup();
    } else {
        if (!cresciSup())
            cresciInf();
    }
    // The areas are read after the growth above, so a bar just added already counts in the
    // balance.
    const double aSup = AreaFacciaSuperiore(c, d), aInf = AreaFacciaInferiore(c, d);
    if (aSup < x * aInf)
        cresciSup();
    if (aInf < x * aSup)
        cresciInf();
    return !(c == prima);
}

} // namespace

bool IncrementaFerriTraveUnDiametro(bool inf, bool sup, TContiFerriTrave& c, const TDiametriTrave& d,
                                    uint8_t maxMain, float x)
{
    return IncrementaUnDiametroFacceTrave(inf, sup, c, d, maxMain, maxMain, x);
}

bool IncrementaFerriTraveDueDiametri(bool inf, bool sup, TContiFerriTrave& c, const TDiametriTrave& d,
                                     uint8_t maxMain, uint8_t maxSec, float x)
{
    return IncrementaDueDiametriFacceTrave(inf, sup, c, d, maxMain, maxMain, maxSec, x);
}

bool IncrementaFerriTrave(bool secondoRegistro, bool inf, bool sup, TContiFerriTrave& c, const TDiametriTrave& d,
                          uint8_t maxMain, uint8_t maxSec, float x)
{
    return IncrementaFerriTraveFacce(secondoRegistro, inf, sup, c, d, maxMain, maxMain, maxSec, x);
}

// Picks the growth step for the layout in use, with separate main bar limits for the two faces, as
// a flange lets one face hold more. The other public variants give both faces the same limit.
bool IncrementaFerriTraveFacce(bool secondoRegistro, bool inf, bool sup, TContiFerriTrave& c, const TDiametriTrave& d,
                               uint8_t maxInf, uint8_t maxSup, uint8_t maxSec, float x)
{
    if (!secondoRegistro) {
        // Counts left over from an earlier layout are dropped before the step takes its snapshot,
        // so clearing them does not count as growth in the returned value.
        c.SecInf = c.SecSup = 0;
        return IncrementaUnDiametroFacceTrave(inf, sup, c, d, maxInf, maxSup, x);
    }
    return IncrementaDueDiametriFacceTrave(inf, sup, c, d, maxInf, maxSup, maxSec, x);
}

// Tells whether the steel of a section meets the minimum areas and the ratio rules between the
// faces. The minima are tested before the ratios. A negative M calls for the tension minimum of
// the bottom face, a positive one for that of the top face, and M = 0 for neither.
bool VerificaPercentualiArmaturaTrave(const TRegoleRapportiTrave& r, float rhoSup, float rhoInf, float minInf,
                                      float minSup, float minTrazInf, float minTrazSup, float areaSup,
                                      float areaInf, float M, float posateSup, float posateInf)
{
    // A face without laid bars is refused outright, so the design starts growing from an empty
    // layout even when every minimum is zero.
    if (posateSup <= 0 || posateInf <= 0)
        return false;
    // The tolerance favours the layout: an area short of its minimum by less than 0.001 cm² still
    // meets it.
    const auto corta = [](float area, float minimo) { return area + TolleranzaAreaTrave < minimo; };
    if ((M < 0 && corta(areaInf, minTrazInf)) || (M > 0 && corta(areaSup, minTrazSup)))
        return false;
    if (corta(areaInf, minInf) || corta(areaSup, minSup))
        return false;
    // The ratio rules compare the richer face with the poorer one, whichever side is in tension,
    // so they hold for both signs of the moment.
    const float rMax = std::max(rhoSup, rhoInf), rMin = std::min(rhoSup, rhoInf);
    if (r.Norma == vantor::TNormativa::Eurocodici && r.ZonaCritica) {
        // EN 1998-1 5.4.3.1.2(4), (5.11).
        if (!(r.Classe == 'M' || r.Classe == 'H'))
            return false;
        const float epsSyd = r.fyd / r.Es;
        // The richer face may exceed the poorer by a fixed ratio. With MuPhi = 5, a yield strain
        // of 0.002 and fcd/fyd = 0.04 the margin is 0.0018 / 0.01 × 0.04 = 0.0072.
        if (rMax > rMin + 0.0018f / (r.MuPhi * epsSyd) * (r.fcd / r.fyd))
            return false;
    }
    // NTC 2018 7.4.6.2.1 (7.4.25)-(7.4.26): ρ < ρcomp + 3.5/fyk; ρcomp >= ρ/4,
    // >= ρ/2 in critical zones.
    const bool ntcAttiva = (r.Norma == vantor::TNormativa::DM2008) || (r.Norma == vantor::TNormativa::DM2018 && r.Classe != 'N');
    if (ntcAttiva && r.Dissipativa) {
        // With fyk = 450 MPa the ratios must differ by less than 0.0078; a difference equal to the
        // bound is refused.
        if (!(rMax < rMin + 3.5f / r.fykMPa))
            return false;
        if (rMin < 0.25f * rMax)
            return false;
    }
    // A critical zone on a beam not marked dissipative is refused whatever its steel, so callers
    // must set ZonaCritica together with Dissipativa. SezioneInZonaCriticaTrave respects this, as
    // it returns 0 for such beams under these codes.
    if (ntcAttiva && r.ZonaCritica)
        if (!r.Dissipativa || rMin < 0.5f * rMax)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Ultimate resistance.

uint8_t VerificaPressoflessioneSezione(vantor::TNormativa norma, char classe, bool uniassiale, const TSezioneNew& sez,
                                       bool flangiata, char forma, const TMaterialiSLU& m, double M2, double M1,
                                       double N, TEsitoPressoflessioneTrave& r, bool campoElastico)
{
    r = {};
    // Non-dissipative beams and foundations kept elastic are held within
    // the first-yield state.
    const bool elastico = campoElastico || (FormaTipologia(forma) == TFormaTipologia::Fondazione && !flangiata) ||
                          (NormaNtcProgettoTrave(norma) && classe == 'N');
    // Even with uniassiale set, a transverse moment of 1 daN·cm or more sends the section to the
    // biaxial check, so a real M2 is not dropped.
    if (uniassiale && std::fabs(M2) < 1) {
        quarnet::TRisultatoFlessione rf;
        r.Verificata = VerificaSezionePressoflessioneRetta(elastico, sez, N, M1, m, rf);
        r.Coeff = rf.CoeffSicurezza;
        r.MRd = rf.MRd;
        r.MRd2 = rf.MRd2;
        r.Esito = rf.Esito;
    } else {
        // In the biaxial branch MRd and MRd2 hold the resisting components about x and y. MRd
        // keeps the sign that the design later compares with M1.
        quarnet::TRisultatoDeviata rd;
        r.Verificata = VerificaSezionePressoflessioneDeviata(elastico, sez, N, M1, M2, m, rd);
        r.Coeff = rd.CoeffSic;
        r.MRd = rd.MRx;
        r.MRd2 = rd.MRy;
        r.Esito = rd.Esito;
    }
    return r.Verificata;
}

// Resisting moments for the two signs of bending about x under the axial force N. The trial
// moments of ±10000 serve to set the direction of bending; whether they pass is ignored and the
// resisting moment is read. The flanged flag is passed as true, so the shape alone does not force
// the elastic limit here.
void MomentiResistentiSezione(vantor::TNormativa norma, char classe, bool uniassiale, const TSezioneNew& sez, char forma,
                              const TMaterialiSLU& m, double N, float& positivo, float& negativo, bool campoElastico)
{
    TEsitoPressoflessioneTrave rp, rn;
    VerificaPressoflessioneSezione(norma, classe, uniassiale, sez, true, forma, m, 0, 10000, N, rp, campoElastico);
    VerificaPressoflessioneSezione(norma, classe, uniassiale, sez, true, forma, m, 0, -10000, N, rn, campoElastico);
    positivo = static_cast<float>(rp.MRd);
    negativo = static_cast<float>(rn.MRd);
}

void MomentiResistentiEstremiTrave(vantor::TNormativa norma, char classe, const TSezioneNew& primo, const TSezioneNew& ultimo,
                                   const TMaterialiSLU& m, bool sovraresistenza, TMomentiResistentiTrave& r)
{
    const float k = sovraresistenza ? 1.3f : 1.0f;
    auto estremo = [&](const TSezioneNew& s, float& pos, float& neg) {
        if (s.Ferri.empty()) {
            // An end section without bars gets the nominal value 10 in both directions and skips
            // the overstrength factor. This avoids running the section check with no steel.
            pos = neg = 10;
            return;
        }
        // The end moments are taken under zero axial force, then multiplied by 1.3 when
        // overstrength is asked.
        MomentiResistentiSezione(norma, classe, true, s, 'R', m, 0, pos, neg);
        pos *= k;
        neg *= k;
    };
    estremo(primo, r.PosInizio, r.NegInizio);
    estremo(ultimo, r.PosFine, r.NegFine);
}

// At a support the bottom steel must carry a pull equal to the shear V: 6 cm² at 3900 daN/cm² hold
// up to 23400 daN.
bool VerificaTrazioneArmaturaAppoggio(float V, float fyd, float As) { return V <= fyd * As; }

// ---------------------------------------------------------------------------
// Flanged sections.

bool SezioneTraveConAla(const TGeometriaSezioneTrave& g)
{
    // The flange functions below all ask this one, so they agree on which sections count as
    // flanged. The flange must be wider than the web and thinner than the whole height.
    const TFormaCLS& f = g.Forma;
    // A lattice beam's section is its web.
    return FormaTipologia(f.Forma) == TFormaTipologia::Rettangolare && !g.TraliccioPrem && g.BAla > f.B && g.HAla > 0 && g.HAla < f.H;
}

// Bars that one layer of the web can hold, the two corner ones included, and never fewer than two.
int FerriStratoAnimaTrave(float bw, float a, int diam)
{
    const float L = bw - 2 * a, smin = InterferroMinimo(diam);
    if (!(L > 0) || !(smin > 0))
        return 2;
    // The 1e-4 absorbs rounding when the bays fit exactly: a quotient of 3.99999 still gives 4
    // bays and 5 bars.
    return std::max(2, static_cast<int>(std::floor(L / smin + 1e-4f)) + 1);
}

namespace {

// The overhangs' spans for bars, from the web's outer bar to the effective
// width less the same edge distance, on the +x side and on the -x side (cm):
// the overhangs themselves.
void SbalziFerriAlaTrave(float bw, float bAla, bool unilatera, float& dx, float& sx)
{
    // A one-sided flange has its whole overhang on the +x side. With a 30 cm web and an 80 cm
    // flange that is 50 and 0 cm, against 25 and 25 cm for a centred one.
    dx = sx = 0;
    if (!(bAla > bw))
        return;
    if (unilatera) {
        dx = std::max(0.0f, bAla - bw);
    } else {
        dx = sx = std::max(0.0f, (bAla - bw) / 2);
    }
}

} // namespace

int FerriStratoAlaTrave(float bw, float bAla, bool unilatera, float a, int diam)
{
    float dx = 0, sx = 0;
    SbalziFerriAlaTrave(bw, bAla, unilatera, dx, sx);
    const float smin = InterferroMinimo(diam);
    if (!(smin > 0))
        return 0;
    // There is no extra bar as in the web count, because each span starts at the web's outer bar,
    // which is already counted there. A 25 cm overhang with 4 cm spacing takes 6 bars.
    auto quanti = [&](float l) { return std::max(0, static_cast<int>(std::floor(l / smin + 1e-4f))); };
    return quanti(dx) + quanti(sx);
}

std::vector<float> AscisseFerriAlaTrave(float bw, float bAla, bool unilatera, float a, int n)
{
    std::vector<float> x;
    float dx = 0, sx = 0;
    SbalziFerriAlaTrave(bw, bAla, unilatera, dx, sx);
    if (n <= 0 || !(dx > 0))
        return x;
    // With a centred flange and an odd count the spare bar goes to the +x side.
    const int nDx = unilatera ? n : (n + 1) / 2, nSx = n - nDx;
    const float xw = bw / 2 - a;
    for (int j = 1; j <= nDx; ++j)
        x.push_back(xw + dx * static_cast<float>(j) / static_cast<float>(nDx));
    for (int j = 1; j <= nSx; ++j)
        x.push_back(-(xw + sx * static_cast<float>(j) / static_cast<float>(nSx)));
    return x;
}

// The bar has to lie wholly in the flange thickness, so its radius is added to the axis distance.
// A 16 mm bar with its axis at 4.6 cm needs 5.4 cm of flange.
bool FerroEntroAlaTrave(float hAla, float a, int diam) { return a + diam / 20.0f <= hAla + 1e-4f; }

// Main bar limits of the two faces. They are equal except on a flanged section whose flange is
// thick enough for the bar; there the flanged face also gets the bars its overhangs hold, capped
// at 255. DisponiArmaturaSezioneTrave tests the same thickness before placing bars in the flange.
void LimitiFerriFacceTrave(const TGeometriaSezioneTrave& g, const TDiametriTrave& d, uint8_t maxMain,
                           uint8_t& maxInf, uint8_t& maxSup)
{
    maxInf = maxSup = maxMain;
    if (!SezioneTraveConAla(g))
        return;
    const float aMain = static_cast<float>(checkdata::AsseBarraDaFaccia(g.Copriferro, g.DiamStaffe, d.Main));
    const float aSp = static_cast<float>(checkdata::AsseBarraDaFaccia(g.Copriferro, g.DiamStaffe, d.Spigoli));
    if (!FerroEntroAlaTrave(g.HAla, aMain, d.Main))
        return;
    const int piu = FerriStratoAlaTrave(g.Forma.B, g.BAla, g.AlaUnilatera, aSp, d.Main);
    uint8_t& m = g.AlaInferiore ? maxInf : maxSup;
    m = static_cast<uint8_t>(std::min(255, maxMain + piu));
}

float AreaCalcestruzzoTrave(const TGeometriaSezioneTrave& g)
{
    const TFormaCLS& f = g.Forma;
    const float web = f.B * f.H;
    // Only the overhangs are added, because the part of the flange above the web is already in
    // B·H. A 30×50 web with an 80×10 flange gives 1500 + 500 = 2000 cm².
    return SezioneTraveConAla(g) ? web + (g.BAla - f.B) * g.HAla : web;
}

float LarghezzaZonaTesaTrave(const TGeometriaSezioneTrave& g, bool superiore)
{
    if (!SezioneTraveConAla(g))
        return g.Forma.B;
    // The span check's own rule, so that the design lays what it asks.
    TDatiCampataCA c;
    c.B = g.Forma.B;
    c.H = g.Forma.H;
    c.BAla = g.BAla;
    c.HAla = g.HAla;
    c.AlaInferiore = g.AlaInferiore;
    c.AlaUnilatera = g.AlaUnilatera;
    return LarghezzaZonaTesaCampataCA(c, superiore);
}

// Replaces the rectangular outline with the flanged one and moves outline and bars so that the
// origin falls on the concrete centroid. It must run after the bars are placed, since they are set
// out from the middle of the web and have to move with the outline.
void ApplicaAlaSezioneTrave(const TGeometriaSezioneTrave& g, TSezioneNew& sez)
{
    if (!SezioneTraveConAla(g))
        return;
    const TFormaCLS& f = g.Forma;
    const float b = f.B / 2, h = f.H / 2;
    // The flange on the top face (mirrored for the bottom one), on both
    // sides of the web or on the +x side only.
    const float xs = g.AlaUnilatera ? -b : -g.BAla / 2, xd = g.AlaUnilatera ? -b + g.BAla : g.BAla / 2;
    const float yf = h - g.HAla;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-b, -h}, {b, -h}, {b, yf}, {xd, yf}, {xd, h}, {xs, h}, {xs, yf}, {-b, yf}};
    if (g.AlaInferiore) {
        for (auto& v : p.Vertici)
            v.Y = -v.Y;
        // Mirroring in y turns the direction of travel round the polygon, and reversing the
        // vertices restores the order used for a top flange.
        std::reverse(p.Vertici.begin(), p.Vertici.end());
    }
    const double aW = double(f.B) * f.H, aF = double(g.BAla - f.B) * g.HAla;
    const double yF = (h - g.HAla / 2.0) * (g.AlaInferiore ? -1 : 1);
    // The web's own centroid is at zero, so the overhangs alone move the centre. For a 30×50 web
    // and an 80×10 top flange, 500 cm² at 20 cm over 2000 cm² gives yc = 5 cm.
    const float yc = static_cast<float>(aF * yF / (aW + aF));
    for (auto& v : p.Vertici)
        v.Y -= yc;
    for (auto& fe : sez.Ferri)
        fe.Y -= yc;
    sez.Poligoni.clear();
    sez.Poligoni.push_back(p);
}

// ---------------------------------------------------------------------------
// Bar layout.

void ContiTraliccioPrem(TContiFerriTrave& c)
{
    // A lattice beam has main bars alone. The main counts are kept, so a caller may set them
    // before or after this.
    c.SpigoliSup = c.SpigoliInf = 0;
    c.SecSup = c.SecInf = 0;
}

// Lays one layer of main bars on each face of a rectangular section, evenly from edge to edge, and
// returns the steel of the bottom face alone. It discards the bars and outline already in sez.
double DisponiArm_TraveAssoPreM(const TGeometriaSezioneTrave& g, const TDiametriTrave& d, const TContiFerriTrave& c,
                                TSezioneNew& sez)
{
    const TFormaCLS& f = g.Forma;
    sez.Ferri.clear();
    sez.Poligoni.clear();
    if (FormaTipologia(f.Forma) != TFormaTipologia::Rettangolare || !quarnet::DisponiVerticiSezioneGen('R', f.B, f.H, 0, 0, 0, 0, 0, 0, 0, 0, sez))
        throw vantor::ESituazioneNonPrevista("progetto delle armature della trave tralicciata: solo sezioni "
                                             "rettangolari");
    if (static_cast<int>(c.MainSup) + c.MainInf > quarnet::MaxFerriSezione)
        throw vantor::ERangeError("barre della sezione oltre 1501");
    const float a = static_cast<float>(checkdata::AsseBarraDaFaccia(g.Copriferro, g.DiamStaffe, d.Main));
    const float xSx = -f.B / 2 + a, xDx = f.B / 2 - a;
    auto faccia = [&](int segno, int n) {
        const float y = segno * (f.H / 2 - a);
        for (int i = 0; i < n; ++i) {
            // A single bar goes to the middle of the face, which also avoids dividing by n - 1 =
            // 0.
            const float x = n == 1 ? 0.0f : xSx + (xDx - xSx) * static_cast<float>(i) / static_cast<float>(n - 1);
            sez.Ferri.push_back({x, y, d.Main, static_cast<float>(d.Main)});
        }
    };
    faccia(+1, c.MainSup);
    faccia(-1, c.MainInf);
    return AreaBarreTrave(c.MainInf, d.Main);
}

// Builds the outline and bars of a section from the counts. Another shape returns false with the
// section's bars already cleared, while fewer than two corner bars on a face throws, because the
// leg positions divide by legs - 1.
bool DisponiArmaturaSezioneTrave(const TGeometriaSezioneTrave& g, const TDiametriTrave& d, const TContiFerriTrave& c,
                                 TSezioneNew& sez)
{
    const TFormaCLS& f = g.Forma;
    sez.Ferri.clear();
    sez.Poligoni.clear();
    if (FormaTipologia(f.Forma) != TFormaTipologia::Rettangolare || !quarnet::DisponiVerticiSezioneGen('R', f.B, f.H, 0, 0, 0, 0, 0, 0, 0, 0, sez))
        return false;
    if (g.TraliccioPrem) {
        DisponiArm_TraveAssoPreM(g, d, c, sez);
        return true;
    }
    if (c.SpigoliSup < 2 || c.SpigoliInf < 2)
        throw vantor::ERangeError("barre d'angolo della trave meno di due");
    const float staffa = g.DiamStaffe / 10.0f;
    // Corner and main bars rest on the same tie, so their axes differ when their diameters do. An
    // 8 mm tie, 3 cm of cover and a 16 mm bar put the axis at 0.8 + 3 + 0.8 = 4.6 cm.
    const float aSp = staffa + g.Copriferro + d.Spigoli / 20.0f;
    const float aMain = staffa + g.Copriferro + d.Main / 20.0f;
    const float xSx = -f.B / 2 + aSp, xDx = f.B / 2 - aSp;
    auto aggiungi = [&](float x, float y, uint8_t diam) {
        if (static_cast<int>(sez.Ferri.size()) >= quarnet::MaxFerriSezione)
            throw vantor::ERangeError("barre della sezione oltre 1501");
        sez.Ferri.push_back({x, y, diam, static_cast<float>(diam)});
    };
    auto faccia = [&](int segno, uint8_t legs, uint8_t main, uint8_t sec) {
        const float ySp = segno * (f.H / 2 - aSp);
        const float yMain = segno * (f.H / 2 - aMain);
        std::vector<float> xLeg(legs);
        for (int i = 0; i < legs; ++i)
            xLeg[i] = xSx + (xDx - xSx) * i / (legs - 1);
        for (float x : xLeg)
            aggiungi(x, ySp, d.Spigoli);
        // Main bars spread over the gaps between the legs, the extra ones
        // of an uneven share going to the outer gaps first; on the flanged
        // face those beyond what the web holds go out into the flange.
        const bool facciaAla = SezioneTraveConAla(g) && (segno < 0) == g.AlaInferiore &&
                               FerroEntroAlaTrave(g.HAla, aMain, d.Main);
        if (facciaAla) {
            // The legs already take part of the web's layer, so what is left is the number of main
            // bars the web may still hold. Anything beyond that goes into the overhangs.
            const int inAnima = std::max(0, FerriStratoAnimaTrave(f.B, aSp, d.Main) - legs);
            if (main > inAnima) {
                for (float x : AscisseFerriAlaTrave(f.B, g.BAla, g.AlaUnilatera, aSp, main - inAnima))
                    aggiungi(x, yMain, d.Main);
                // main is the lambda's own copy, so the counts passed by the caller stay as they
                // are.
                main = static_cast<uint8_t>(inAnima);
            }
        }
        const int baie = legs - 1;
        for (int b = 0; b < baie; ++b) {
            // Gives each bay its rank for the bars left over by an even share. Five main bars in
            // three bays put one in each, and the two spare ones go to ranks 0 and 1, the first
            // and last bay, giving 2, 1, 2.
            const int ordine = b % 2 == 0 ? b / 2 : baie - 1 - b / 2;
            const int k = main / baie + (ordine < main % baie ? 1 : 0);
            for (int j = 1; j <= k; ++j)
                aggiungi(xLeg[b] + (xLeg[b + 1] - xLeg[b]) * j / (k + 1), yMain, d.Main);
        }
        // Second register: a layer one least spacing inside, under the legs
        // from the outside in.
        const float ySec = ySp - segno * InterferroMinimo(std::max(d.Spigoli, d.Secondo));
        for (int i = 0; i < sec; ++i) {
            // Bars are taken in pairs from both ends: with four legs the order is 0, 3, 1, 2. The
            // remainder keeps the index inside the legs when there are more bars than legs.
            const int coppia = i / 2;
            const int leg = i % 2 == 0 ? coppia % legs : legs - 1 - coppia % legs;
            aggiungi(xLeg[leg], ySec, d.Secondo);
        }
    };
    faccia(+1, c.SpigoliSup, c.MainSup, c.SecSup);
    faccia(-1, c.SpigoliInf, c.MainInf, c.SecInf);
    ApplicaAlaSezioneTrave(g, sez);
    return true;
}

// ---------------------------------------------------------------------------
// Design of one check section.

namespace {

TRegoleRapportiTrave RegoleDaDatiTrave(const TDatiSezioneTrave& in)
{
    TRegoleRapportiTrave r;
    r.Norma = in.Norma;
    r.Classe = in.Classe;
    r.ZonaCritica = in.ZonaCritica;
    // The material record holds fyk in daN/cm² and the ratio rule wants MPa: 4500 becomes 450.
    r.fykMPa = in.Mat.fyk / 10.0f;
    r.Dissipativa = in.Dissipativa;
    r.fcd = static_cast<float>(in.Mat.Slu.fcd);
    r.Es = static_cast<float>(in.Mat.Slu.Es);
    r.fyd = static_cast<float>(in.Mat.Slu.fyd);
    r.MuPhi = in.MuPhi;
    return r;
}

float DistanzaAsseSpigoliTrave(const TDatiSezioneTrave& in)
{
    return static_cast<float>(checkdata::AsseBarraDaFaccia(in.Geo.Copriferro, in.Geo.DiamStaffe, in.Diametri.Spigoli));
}

float DistanzaAsseMainTrave(const TDatiSezioneTrave& in)
{
    return static_cast<float>(checkdata::AsseBarraDaFaccia(in.Geo.Copriferro, in.Geo.DiamStaffe, in.Diametri.Main));
}

// Short areas are reported in whole cm²; the checks themselves use the unrounded values.
float AreaArrotondataTrave(double a) { return static_cast<float>(std::round(a)); }

} // namespace

// Adds bars until every combination passes. Each turn grows the layout if the last one failed,
// then tests ratios, bending and support tension for one combination. The main and second-register
// counts passed in conti are the starting point, so a layout found for one section can be carried
// into the next. When no bar can be added the loop ends with e.Progettata false, leaving the last
// layout in conti and sez.
void ProgettaArmaturaSezioneTrave(const TDatiSezioneTrave& in, const TListaCarichiSezione& carichi,
                                  TContiFerriTrave& conti, TSezioneNew& sez, TEsitoSezioneTrave& e)
{
    e = {};
    const TFormaCLS& f = in.Geo.Forma;
    if (FormaTipologia(f.Forma) != TFormaTipologia::Rettangolare || f.B <= 0 || f.H <= 0)
        throw vantor::ESituazioneNonPrevista("progetto delle armature della trave: solo sezioni rettangolari");
    // Both faces' steel ratios refer to the web rectangle; the overhangs of a flange do not enter
    // them.
    const float Ac = f.B * f.H;
    const bool prem = in.Geo.TraliccioPrem;
    uint8_t maxMain = 0, minMain = 0;
    if (prem) {
        // A lattice beam: one layer across the whole face, nothing else.
        ContiTraliccioPrem(conti);
        CalcolaNumeroFerriStrato(in.Diametri.Main, in.DieciCm, true, in.Accoppiamento, 0, in.FattoreBilancio, 2, f.B,
                                 DistanzaAsseMainTrave(in), maxMain, minMain);
    } else {
        conti.SpigoliSup = conti.SpigoliInf = std::max<uint8_t>(in.Geo.Bracci, 2);
        CalcolaNumeroFerriStrato(in.Diametri.Main, in.DieciCm, false, in.Accoppiamento, 0, in.FattoreBilancio,
                                 conti.SpigoliSup, f.B, DistanzaAsseSpigoliTrave(in), maxMain, minMain);
    }
    // The second register hangs under the tie legs, so its limit is one bar per leg.
    const uint8_t maxSec = prem ? 0 : conti.SpigoliSup;
    uint8_t maxInf = maxMain, maxSup = maxMain;
    if (!prem)
        LimitiFerriFacceTrave(in.Geo, in.Diametri, maxMain, maxInf, maxSup);
    const bool secondoRegistro = in.SecondoRegistro && !prem;
    const int n = static_cast<int>(carichi.size());
    float maxV = in.Estremo ? TaglioMaxProgettoTrave(carichi) : 0;
    bool senzaM2 = true;
    // A transverse moment of 10 daN·cm or more in any combination makes the design start again
    // from the first combination after each growth.
    for (const auto& q : carichi)
        if (std::fabs(q.M2) >= 10)
            senzaM2 = false;
    const TRegoleRapportiTrave regole = RegoleDaDatiTrave(in);
    const float fyd = static_cast<float>(in.Mat.Slu.fyd);

    int k = 0;
    bool cresci = false, flagInf = false, flagSup = false;
    // The starting layout is built before the empty-list exit, so a section without loads still
    // returns its outline and bars.
    DisponiArmaturaSezioneTrave(in.Geo, in.Diametri, conti, sez);
    if (n == 0) {
        e.Progettata = true;
        return;
    }
    for (;;) {
        if (++e.Passate > MaxPassateTrave)
            throw vantor::ERangeError("progetto della sezione della trave senza fine");
        if (cresci) {
            if (!IncrementaFerriTraveFacce(secondoRegistro, flagInf, flagSup, conti, in.Diametri, maxInf, maxSup,
                                           maxSec, in.FattoreBilancio))
                break;
            // The flags are cleared after each growth, so that the next failure alone decides
            // which face grows.
            flagInf = flagSup = false;
            cresci = false;
            DisponiArmaturaSezioneTrave(in.Geo, in.Diametri, conti, sez);
        }
        const TCarichiSEZIONE& q = carichi[k];
        const float aInf = static_cast<float>(AreaFacciaInferiore(conti, in.Diametri));
        const float aSup = static_cast<float>(AreaFacciaSuperiore(conti, in.Diametri));
        const bool rapportiOk = VerificaPercentualiArmaturaTrave(regole, aSup / Ac, aInf / Ac, in.MinInf, in.MinSup,
                                                                 in.MinTrazInf, in.MinTrazSup, aSup, aInf, q.M1,
                                                                 aSup, aInf);
        // Minimum areas of step "ratios refused" and of a failed bending check.
        auto minimiCorti = [&]() {
            // Marks every face short of a minimum for growth and records its code and its area. It
            // returns false when no minimum is the cause, and the caller then has to pick the face
            // by another rule.
            bool corto = false;
            if (aInf + TolleranzaAreaTrave < in.MinInf || (q.M1 < 0 && aInf + TolleranzaAreaTrave < in.MinTrazInf)) {
                flagInf = true;
                e.CodiceInf = CodiceVerifica::MinimoIntradosso;
                e.AreaCortaInf = AreaArrotondataTrave(aInf);
                corto = true;
            }
            if (aSup + TolleranzaAreaTrave < in.MinSup || (q.M1 > 0 && aSup + TolleranzaAreaTrave < in.MinTrazSup)) {
                flagSup = true;
                e.CodiceSup = CodiceVerifica::MinimoEstradosso;
                e.AreaCortaSup = AreaArrotondataTrave(aSup);
                corto = true;
            }
            return corto;
        };
        if (!rapportiOk) {
            if (aInf <= 0 || aSup <= 0) {
                flagInf = aInf <= 0;
                flagSup = aSup <= 0;
            } else if (!minimiCorti()) {
                // A ratio rule: the face with the smaller ratio grows.
                if (aSup <= aInf)
                    flagSup = true;
                else
                    flagInf = true;
            }
            cresci = true;
        } else {
            // Once the ratios pass, codes left by earlier refusals are cleared, so a finished
            // design carries no minimum-steel code.
            e.CodiceInf = e.CodiceSup = 0;
            bool ultimoOk = true, appoggioOk = true;
            TEsitoPressoflessioneTrave r;
            // When both moments are below the threshold the bending check is skipped, and the
            // combination counts as passed for bending.
            if (std::fabs(q.M1) >= in.SogliaMomento || std::fabs(q.M2) >= in.SogliaMomento) {
                ++e.ControlliSezione;
                ultimoOk = VerificaPressoflessioneSezione(in.Norma, in.Classe, in.Uniassiale, sez, in.Flangiata, f.Forma,
                                                          in.Mat.Slu, q.M2, q.M1, q.N, r, in.CampoElastico) != 0;
            }
            // The support check uses the greatest shear of the whole list with the bottom steel,
            // and runs once bending has passed.
            if (ultimoOk && in.Estremo && FormaTipologia(f.Forma) != TFormaTipologia::Fondazione)
                appoggioOk = VerificaTrazioneArmaturaAppoggio(maxV, fyd, aInf);
            if (ultimoOk && appoggioOk) {
                // The index moves on when a combination passes with the current bars, and the
                // section is done when the last one passes.
                if (++k >= n) {
                    e.Progettata = true;
                    break;
                }
                continue;
            }
            cresci = true;
            if (!appoggioOk) {
                flagInf = true;
            } else if (!minimiCorti()) {
                // A positive moment pulls the top face, so that face grows. If the resisting
                // moment came out with the opposite sign to M1, the choice is turned round.
                bool sup = q.M1 > 0;
                if (r.MRd * q.M1 < 0)
                    sup = !sup;
                (sup ? flagSup : flagInf) = true;
            }
        }
        // In plain uniaxial design the combinations already passed are not checked again after
        // bars are added, and the search goes on from the one that failed. In the other cases a
        // new layout is tested from the first combination.
        if (!(in.Uniassiale && senzaM2))
            k = 0;
    }
}

// ---------------------------------------------------------------------------
// Governing sections.

void PreparaCarichiSezioniTrave(const std::vector<TCARICHIELEMENTO>& carichi, std::vector<TListaCarichiSezione>& ridotti,
                                float& maxT, float& maxV2, float& maxV1)
{
    // Reduces the beam to the sections that govern. The first and last lists are the beam's two
    // ends, and between them stand the sections with the least and greatest M1 and, when
    // transverse moments count, those with the least and greatest M2. The shear and torsion maxima
    // cover every section.
    maxT = maxV2 = maxV1 = 0;
    ridotti.clear();
    if (carichi.empty() || carichi.front().empty() || carichi.back().empty())
        throw vantor::ERangeError("carichi della trave senza sezioni");
    const TListaCarichiSezione& primo = carichi.front().front();
    const TListaCarichiSezione& ultimo = carichi.back().back();
    bool secondari = false;
    for (const auto* l : {&primo, &ultimo})
        for (const auto& q : *l)
            if (q.M2 > 10)
                secondari = true;
    const int len = secondari ? 6 : 4;
    ridotti.assign(len, {});
    ridotti[0] = primo;
    ridotti[len - 1] = ultimo;
    // The extremes start from zero, so a beam without negative M1 leaves slot 1 empty, and one
    // without positive M1 leaves slot 2 empty. The section design accepts an empty list as done.
    float mMin = 0, mMax = 0, m2Min = 0, m2Max = 0;
    for (const auto& el : carichi)
        for (const auto& l : el)
            for (const auto& q : l) {
                maxT = std::max(maxT, std::fabs(q.T));
                maxV2 = std::max(maxV2, std::fabs(q.V2));
                maxV1 = std::max(maxV1, std::fabs(q.V1));
                if (q.M1 < mMin) {
                    mMin = q.M1;
                    // The whole list of the section is copied, not just the extreme combination,
                    // so the section is later checked under all its loads. A later section with an
                    // equal moment does not replace it.
                    ridotti[1] = l;
                }
                if (q.M1 > mMax) {
                    mMax = q.M1;
                    ridotti[2] = l;
                }
                if (secondari) {
                    if (q.M2 < m2Min) {
                        m2Min = q.M2;
                        ridotti[3] = l;
                    }
                    if (q.M2 > m2Max) {
                        m2Max = q.M2;
                        ridotti[4] = l;
                    }
                }
            }
}

// Tells whether these diameters can work at all: it lays the fullest layout the section holds and
// checks all sections with it, without growing anything. A shortage of minimum steel sets the
// face's code; later failures return false with both codes at zero.
bool VerificaFattibilitaSezioneTrave(const TDatiSezioneTrave& in, const std::vector<TListaCarichiSezione>& carichi,
                                     bool estremoInizio, bool estremoFine, TEsitoFattibilitaTrave& e)
{
    e = {};
    const TFormaCLS& f = in.Geo.Forma;
    if (FormaTipologia(f.Forma) != TFormaTipologia::Rettangolare || f.B <= 0 || f.H <= 0)
        throw vantor::ESituazioneNonPrevista("progetto delle armature della trave: solo sezioni rettangolari");
    if (carichi.empty())
        throw vantor::ERangeError("carichi della trave senza sezioni");
    TContiFerriTrave c;
    uint8_t n = 0, nMin = 0;
    if (in.Geo.TraliccioPrem) {
        ContiTraliccioPrem(c);
        CalcolaNumeroFerriStrato(in.Diametri.Main, in.DieciCm, true, in.Accoppiamento, 0, 0.2f, 2, f.B,
                                 DistanzaAsseMainTrave(in), n, nMin);
    } else {
        c.SpigoliSup = c.SpigoliInf = std::max<uint8_t>(in.Geo.Bracci, 2);
        CalcolaNumeroFerriStrato(in.Diametri.Main, in.DieciCm, false, in.Accoppiamento, 0, 0.2f, c.SpigoliSup, f.B,
                                 DistanzaAsseSpigoliTrave(in), n, nMin);
    }
    c.MainSup = c.MainInf = n;
    if (!in.Geo.TraliccioPrem)
        LimitiFerriFacceTrave(in.Geo, in.Diametri, n, c.MainInf, c.MainSup);
    if (in.SecondoRegistro && !in.Geo.TraliccioPrem)
        c.SecSup = c.SecInf = c.SpigoliSup;
    // This is the count for the web alone, without the bars a flange adds to one face.
    e.NumMain = n;
    TSezioneNew sez;
    DisponiArmaturaSezioneTrave(in.Geo, in.Diametri, c, sez);
    const double aInf = AreaFacciaInferiore(c, in.Diametri), aSup = AreaFacciaSuperiore(c, in.Diametri);
    e.AreaInf = static_cast<float>(aInf);
    e.AreaSup = static_cast<float>(aSup);
    if (in.MinInf > aInf + TolleranzaAreaTrave)
        e.CodiceInf = CodiceVerifica::MinimoIntradosso;
    if (in.MinSup > aSup + TolleranzaAreaTrave)
        e.CodiceSup = CodiceVerifica::MinimoEstradosso;
    if (e.CodiceInf || e.CodiceSup)
        return false;
    const float fyd = static_cast<float>(in.Mat.Slu.fyd);
    const int ns = static_cast<int>(carichi.size());
    for (int s = 0; s < ns; ++s) {
        // The support check applies to the first and last section, each only when its end is
        // flagged, and is left out for foundations.
        const bool appoggio = ((s == 0 && estremoInizio) || (s == ns - 1 && estremoFine)) && FormaTipologia(f.Forma) != TFormaTipologia::Fondazione;
        for (const auto& q : carichi[s]) {
            if ((q.M1 > 0 && aSup + TolleranzaAreaTrave < in.MinTrazSup) ||
                (q.M1 < 0 && aInf + TolleranzaAreaTrave < in.MinTrazInf))
                return false;
            if (std::fabs(q.M1) >= in.SogliaMomento || std::fabs(q.M2) >= in.SogliaMomento) {
                TEsitoPressoflessioneTrave r;
                ++e.ControlliSezione;
                if (!VerificaPressoflessioneSezione(in.Norma, in.Classe, in.Uniassiale, sez, in.Flangiata, f.Forma,
                                                    in.Mat.Slu, q.M2, q.M1, q.N, r, in.CampoElastico))
                    return false;
            }
            if (appoggio && !VerificaTrazioneArmaturaAppoggio(std::fabs(q.V1), fyd, static_cast<float>(aInf)))
                return false;
        }
    }
    e.Fattibile = true;
    return true;
}

// Looks for the smallest corner diameter that makes the beam feasible, and for main bars of the
// same size or 4 mm thinner. The outputs are always filled, even when no tried pair was feasible,
// so the caller cannot read feasibility from them. prove counts the full feasibility checks made.
void CercaDiametroMinimoBarreTrave(const TDatiSezioneTrave& in, const std::vector<TListaCarichiSezione>& carichi,
                                   bool estremoInizio, bool estremoFine, uint8_t dmin, uint8_t dm, uint8_t D,
                                   uint8_t& diamSpigoli, uint8_t& diamMain, int& prove)
{
    prove = 0;
    auto fattibile = [&](int spigoli, int main) {
        TDatiSezioneTrave t = in;
        // The second register takes the corner diameter, so the search has two unknowns instead of
        // three.
        t.Diametri = {static_cast<uint8_t>(main), static_cast<uint8_t>(spigoli), static_cast<uint8_t>(spigoli)};
        TEsitoFattibilitaTrave e;
        ++prove;
        return VerificaFattibilitaSezioneTrave(t, carichi, estremoInizio, estremoFine, e);
    };
    auto esito = [&](int c, int m) {
        diamSpigoli = static_cast<uint8_t>(c);
        diamMain = static_cast<uint8_t>(m);
    };
    if (fattibile(dmin, dm)) {
        esito(dmin, dm);
        return;
    }
    // Even midpoint: halves to even, then up to the next even diameter.
    auto medio = [](int lo, int hi) {
        // For 12 and 18 the mean is 15, which becomes 16; for 12 and 25 the mean of 18.5 rounds to
        // 18.
        int c = static_cast<int>(std::nearbyint((lo + hi) / 2.0));
        return c % 2 ? c + 1 : c;
    };
    int low = dmin, high = D;
    if (high <= low) {
        esito(dmin, dmin);
        return;
    }
    // With up to two legs the search halves the range, which relies on a larger diameter staying
    // feasible once a smaller one is. With more legs it goes up by 2 mm from dmin.
    if (in.Geo.Bracci <= 2) {
        int c = medio(low, high);
        for (int giro = 0; giro < 64; ++giro) {
            bool primo = false;
            // Main bars 4 mm thinner are tried before equal ones, but never below dmin.
            if (c - 4 >= dmin)
                primo = fattibile(c, c - 4);
            const bool ok = primo || fattibile(c, c);
            if (ok) {
                high = c;
                // The search narrows while an even size remains between the failed low and the
                // feasible c. From 12 to 24 with every trial passing it tries 18, 16 and 14, then
                // stops at 14.
                if (low < c - 2) {
                    c = medio(low, high);
                    continue;
                }
                esito(c, primo ? c - 4 : c);
                return;
            }
            low = c;
            if (low + 2 < high) {
                c = medio(low, high);
                continue;
            }
            // Nothing is left between low and high, so high is taken. Thinner main bars are tested
            // once more, since the earlier trial at this size may not have covered them.
            c = high;
            esito(c, c - 4 >= dmin && fattibile(c, c - 4) ? c - 4 : c);
            return;
        }
        esito(high, high);
        return;
    }
    int c = dmin;
    for (;;) {
        c += 2;
        if (fattibile(c, c)) {
            esito(c, c - 4 >= dmin && fattibile(c, c - 4) ? c - 4 : c);
            return;
        }
        // The next step would pass D, so the last size tried is returned although it failed.
        if (D < c + 2) {
            esito(c, c);
            return;
        }
    }
}

// Finds how many bars must run through for their area to reach a quarter of the total, with the N1
// bars always running. Note the parameter order: phi3 comes before phi2, yet phi2 belongs to the
// N2 bars and phi3 to the N3 bars.
void CalcolaBarreContinueQuartoArmatura2(int N1, uint8_t phi1, int N2, uint8_t phi3, int N3, uint8_t phi2, int& K2,
                                         int& K3)
{
    const double A1 = AreaBarreTrave(N1, phi1);
    const double T = A1 + AreaBarreTrave(N2, phi2) + AreaBarreTrave(N3, phi3);
    K2 = K3 = 0;
    double A = A1;
    // N2 bars are added one by one, and N3 bars in pairs once the N2 are used up. With 2 of 14 mm
    // and 4 of 20 mm the total is 15.65 cm² and the quarter 3.91; the 3.08 cm² of the first group
    // fall short, so one 20 mm bar is added.
    while (A < 0.25 * T) {
        if (K2 < N2)
            ++K2;
        else if (K3 < N3)
            K3 += 2;
        else
            break;
        A = A1 + AreaBarreTrave(K2, phi2) + AreaBarreTrave(K3, phi3);
    }
}

void CalcolaBarreContinueQuartoArmatura(int N1, uint8_t phi1, int N2, uint8_t phi3, int N3, uint8_t phi2, int minimo,
                                        int& K2, int& K3)
{
    CalcolaBarreContinueQuartoArmatura2(N1, phi1, N2, phi3, N3, phi2, K2, K3);
    K2 = std::max(K2, minimo);
}

// ---------------------------------------------------------------------------
// Detailing rules and critical zones.

float CalcolaDuttilitaCurvatura(bool per15, float q0, float T1, float TC)
{
    // T1 must be positive. With q0 = 3 the result is 5 from TC upwards, and 9 when T1 is half of
    // TC. The two formulas meet at T1 = TC, so there is no jump.
    const float mu = TC > T1 ? 1 + 2 * (q0 - 1) * TC / T1 : 2 * q0 - 1;
    return per15 ? 1.5f * mu : mu;
}

uint8_t SezioneInZonaCriticaNTC(char classe, bool zonaDoppia, float x, float L, float h)
{
    // The doubled zone is 2h for every class and replaces the 1.5h of class 'A'. With h = 50, L =
    // 500 and class 'A' the zones reach 75 cm from each end, their limits included.
    const float lz = zonaDoppia ? 2 * h : (classe == 'A' ? 1.5f * h : h);
    return x <= lz || x >= L - lz ? 1 : 0;
}

uint8_t SezioneInZonaCriticaTrave(vantor::TNormativa norma, char classe, bool dissipativa, float L, float x, float h,
                                  int elemento, int sezione, int numElementi, bool doppiaInizio, bool doppiaFine)
{
    (void)elemento;
    (void)sezione;
    (void)numElementi;
    // Under Eurocodici the class alone decides: the dissipative flag and the doubled ends are not
    // read. Classes other than 'M' and 'H' have no critical zone, which agrees with
    // VerificaPercentualiArmaturaTrave refusing them inside one.
    if (norma == vantor::TNormativa::Eurocodici) {
        // EN 1998-1 5.4.3.1.2(1) DCM, 5.5.3.1.3(1) DCH.
        if (classe == 'M')
            return x <= h || x >= L - h ? 1 : 0;
        if (classe == 'H')
            return x <= 1.5f * h || x >= L - 1.5f * h ? 1 : 0;
        return 0;
    }
    if (dissipativa && (norma == vantor::TNormativa::DM2008 || (norma == vantor::TNormativa::DM2018 && classe != 'N'))) {
        // The doubled zone of an end (a beam carrying a column) belongs to
        // the half of the span at that end.
        const bool doppia = x <= L / 2 ? doppiaInizio : doppiaFine;
        return SezioneInZonaCriticaNTC(classe, doppia, x, L, h);
    }
    return 0;
}

bool SezioneFuoriZonaCritica(int i, int n, float L, float d)
{
    // One section gives no spacing to place it along the beam, so it is never reported as outside
    // the zone.
    if (n < 2)
        return false;
    const float x = i * (L / (n - 1));
    // The distance is measured from the nearer end. With 5 sections over 400 cm and d = 100,
    // sections 1, 2 and 3 are outside, as a section exactly d away counts as outside.
    return i <= n / 2 ? d <= x : d <= L - x;
}

// Reports the detailing rules of given bars through one code per face. The codes are not cleared
// here, so the caller must set them beforehand, and a later rule overwrites an earlier one: a
// shortage of area hides a diameter that is too small.
void VerificaRegoleDettaglioTraveCA(const TListaCarichiSezione& carichi, const TDatiRegoleDettaglioTrave& d,
                                    uint8_t& codiceSup, uint8_t& codiceInf)
{
    if (d.SenzaDettagli)
        return;
    const bool dettNtc = DettagliNtcProgettoTrave(d.Norma, d.Dissipativa, d.Classe);
    // NTC 2018 7.4.6.2.1: at least two bars of 14 mm top and bottom along
    // the whole beam; EN 1998-1 5.5.3.1.3(5) likewise for DCH.
    const int diamMin = (d.Norma == vantor::TNormativa::Eurocodici && d.Classe == 'H') || dettNtc ? 14 : 8;
    if (d.DiamSup < diamMin)
        codiceSup = CodiceVerifica::DiametroEstradosso;
    if (d.DiamInf < diamMin)
        codiceInf = CodiceVerifica::DiametroIntradosso;
    const float tol = static_cast<float>(TolleranzaAreaTrave);
    if (d.MinSup > d.AreaSup + tol)
        codiceSup = CodiceVerifica::MinimiEstradosso;
    if (d.MinInf > d.AreaInf + tol)
        codiceInf = CodiceVerifica::MinimiIntradosso;
    bool positivo = false, negativo = false;
    for (const auto& q : carichi) {
        positivo = positivo || q.M1 > 0;
        negativo = negativo || q.M1 < 0;
    }
    // The tension minimum of a face is asked as soon as one combination bends the section so as to
    // pull that face.
    if (positivo && d.MinTrazSup > d.AreaSup + tol)
        codiceSup = CodiceVerifica::MinimiEstradosso;
    if (negativo && d.MinTrazInf > d.AreaInf + tol)
        codiceInf = CodiceVerifica::MinimiIntradosso;
    // Without a concrete area the ratios cannot be formed, so the checks end after diameters and
    // areas.
    if (d.AreaCls <= 0)
        return;
    const float rb = d.AreaInf / d.AreaCls, rt = d.AreaSup / d.AreaCls;
    const float rMin = std::min(rb, rt), rMax = std::max(rb, rt);
    if (d.Norma == vantor::TNormativa::Eurocodici && (d.Classe == 'M' || d.Classe == 'H') && d.ZonaCritica) {
        const float G = 0.0018f / (d.MuPhi * d.epsSyd) * d.fcd / d.fyd;
        if (!(rMin + G >= rMax)) {
            // The code goes to the face with less steel, since that is the one to be increased:
            // too much steel below marks the top.
            if (rb > rt + G)
                codiceSup = CodiceVerifica::MinimiEstradosso;
            if (rt > rb + G)
                codiceInf = CodiceVerifica::MinimiIntradosso;
        }
    }
    if (dettNtc) {
        const float K = 3.5f / d.fykMPa;
        if (!(rMin + K > rMax)) {
            // The rule wants a difference strictly below K, so a difference equal to K already
            // marks the poorer face.
            if (rb >= rt + K)
                codiceSup = CodiceVerifica::MinimiEstradosso;
            if (rt >= rb + K)
                codiceInf = CodiceVerifica::MinimiIntradosso;
        }
        if (!(rMin >= 0.25f * rMax)) {
            if (rt < 0.25f * rb)
                codiceSup = CodiceVerifica::MinimiEstradosso;
            if (rb < 0.25f * rt)
                codiceInf = CodiceVerifica::MinimiIntradosso;
        }
        // Inside a critical zone the quarter becomes a half. With 0.010 below and 0.004 above, the
        // top passes the 0.0025 of the quarter rule but not the 0.005 asked here, and gets the
        // code.
        if (d.ZonaCritica && !(rMin >= 0.5f * rMax)) {
            if (rt < 0.5f * rb)
                codiceSup = CodiceVerifica::MinimiEstradosso;
            if (rb < 0.5f * rt)
                codiceInf = CodiceVerifica::MinimiIntradosso;
        }
    }
}

} // namespace checks
