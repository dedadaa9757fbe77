// Design and check of the longitudinal bars of reinforced-concrete columns.
#include "checks/members/UProgettoPilastri.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checkdata/sections/UCopriferro.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/members/UProgettoTravi.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/sections/UVerificheEsercizio.h"
#include "checks/sections/UVerificheSlu.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using checkdata::TCARICHIELEMENTO;
using checkdata::TCarichiSEZIONE;
using quarnet::TMaterialiSLU;
using quarnet::TSezioneNew;

namespace {

// Starting value of the governing factors: they are replaced on a strict less-than, so even the
// 10000 given to a negligible combination takes the place of this one and the element gets
// written.
constexpr float MassimoPil = std::numeric_limits<float>::max();
// A design that has not ended after this many layouts gives up: the bars
// and diameters are bounded, so only a fault could get here.
constexpr int MaxTentativiPil = 20000;

// Tees (either way up), double tees and crosses: bars round a polygon.
bool FormaPoligonalePil(char f)
{
    // The switch of forms used throughout: what passes here is designed round a polygon with one
    // diameter and checked by the biaxial routine. An L section also arrives here, because
    // FormaColonnaDaTipologia turns it into form 'F'.
    const auto k = FormaTipologia(f);
    return k == TFormaTipologia::aT || k == TFormaTipologia::Fondazione || k == TFormaTipologia::DoppioT ||
           k == TFormaTipologia::aCroce;
}

// Set-up values shared by the design and the checks of one column.
struct TContestoPil {
    // Tail counts of each section's list of m combinations: b added ones, then d empty ones at the
    // very end; e is how many of the tail the ultimate check leaves out, either d or b + d. With m
    // = 12, b = 4, d = 2 the designed ones are 0 to 5, the added ones 6 to 9 and the empty ones 10
    // and 11.
    int b = 0, d = 0, e = 0;
    int n = 0;                 // check sections
    bool elastico = false;     // first-yield section routines
    bool elasticoCirc = false; // circles: first-yield routine
    bool dueDirezioni = false;
    // Share of the resistance passed to the two-direction routine. The circular and biaxial
    // branches of VerificaCombinazionePil do not read it, so a change here moves results just for
    // rectangles checked direction by direction.
    float fattore = 1;
    bool quadrato = false;
    TMaterialiSLU mSlu, mSld;
    float Ac = 0, AsMin = 0, AsMax = 0;
    // Both start from 0 and not from the first combination, so a column whose axial forces are all
    // negative leaves them at 0. Nmax looks at every section and feeds the steel limits and the
    // normalised axial force; NmaxPiede looks at the foot alone and is the axial force of the
    // instability check.
    float Nmax = 0, NmaxPiede = 0;
    float NminPiede = 0, NminTesta = 0, NmaxTesta = 0;
    // End moments picked from the envelopes. Here the "head" side gathers all sections above the
    // foot, unlike EstremiMx and EstremiMy, which take the last section alone.
    float Ma1 = 0, Mb1 = 0, Ma2 = 0, Mb2 = 0;
    // The same moments end by end (foot a, head b): Mx and My.
    TInviluppoEstremiInst EstremiMx, EstremiMy;
    TVettSArm dim;
    // Cover and distance of the bar axis from the face, in cm. They follow the bar diameter, so
    // whoever changes the diameter has to refresh both before the next section is built or the
    // torsion steel is computed.
    float copri = 0, z = 0;
    float passoMax = 0;
    // dmin and dmax bound the range that the spacing rules use to tell thin bars from thick ones;
    // dmaxR is the limit at which the diameter stops growing. The two upper bounds are kept apart
    // because dmaxR comes from the extension option and may differ from dmax.
    int dmin = 0, dmax = 0, dmaxR = 0;
    uint8_t legs1 = 0, legs2 = 0;
    // Least intermediate bars on a face of each group. The design starts from these counts and
    // returns to them whenever all the bars restart at a larger diameter.
    int min1 = 0, min2 = 0;
    bool servizio = false;
    // Forces at most this large (daN, daN·cm) are negligible: no section
    // routine runs and the combination passes with factor csNullo.
    float sogliaNulla = 1;
    // When this is not 10000 it is also written as the field number of the negligible combination,
    // so changing it alters two results and not one.
    float csNullo = 10000;
    // Torsion: the largest |T| of the designed combinations (daN·cm) and
    // the longitudinal steel it asks at the current bar axis (cm²).
    float Tmax = 0;
    TTorsionePilastro torsione;
};

// The torsion steel at the current bar axis c.z.
void TorsionePil(const TInputProgettoPilastro& in, TContestoPil& c)
{
    // The thickness of the torsion tube depends on the bar axis c.z, so the design loops call this
    // again for each layout: a thicker bar moves the axis and can change the longitudinal steel
    // asked.
    c.torsione = ProgettaStaffeTorsioneTraliccioVariabile(in.Norma, in.Forma, in.Classe, c.z, c.Tmax,
                                                          static_cast<float>(c.mSlu.fcd),
                                                          static_cast<float>(c.mSlu.fyd), in.CotTetaMin,
                                                          in.CotTetaMax);
}

// The section whose bars carry bending: each bar keeps the share of its
// area that torsion leaves (all of it without torsion, none when torsion
// asks more than the bars give).
TSezioneNew SezioneFlessionePil(const TSezioneNew& s, float Asl)
{
    // Written as a negated comparison so that a value that is not a number also leaves the section
    // as it is.
    if (!(Asl > 0))
        return s;
    // The reduction works on a copy; the caller keeps the real bars, whose full area is what the
    // minimum and maximum steel are compared with.
    TSezioneNew r = s;
    const double As = AreaTotaleBarre(s);
    // Area goes with the square of the diameter, hence the root. With As = 20 and Asl = 5 the
    // factor is 0.866, so a 20 mm bar counts as 17.3 mm and keeps 75% of its area. With Asl equal
    // to As or larger the factor is 0 and the bars carry no bending.
    const double k = As > Asl ? std::sqrt((As - Asl) / As) : 0.0;
    for (auto& f : r.Ferri)
        f.Diam = static_cast<float>(f.DiamNom * k);
    return r;
}

// Number of combinations of a section, with its range checked. The loops that call it may then
// index the table directly; a section beyond the table or more than 255 combinations throws
// instead of being cut short.
int NumCombinazioniPil(const TCARICHIELEMENTO& t, int s)
{
    if (s >= static_cast<int>(t.size()))
        throw vantor::ERangeError("sezione della tabella dei carichi");
    const int m = static_cast<int>(t[s].size());
    if (m > 255)
        throw vantor::ERangeError("combinazioni oltre 255");
    return m;
}

// Checked access to a load. The SLD and service tables are read with the section and combination
// indices of the ultimate table, so they must be at least as long for each combination swept; a
// shorter table ends in an exception here and not in a read past its end.
const TCarichiSEZIONE& CaricoPil(const TCARICHIELEMENTO& t, int s, int c)
{
    if (s >= static_cast<int>(t.size()) || c >= static_cast<int>(t[s].size()))
        throw vantor::ERangeError("combinazione della tabella dei carichi");
    return t[s][c];
}

// Cover in cm: the given one, or the one worked out from durability, which comes in mm and is
// divided by 10. In the second case it depends on the bar diameter, so the callers ask for it
// again at every change of diameter.
float CopriferroPil(const TInputProgettoPilastro& in, uint8_t diam)
{
    if (!in.CopriferroDaDurabilita)
        return in.Copriferro;
    return CalcolaDistanzaBarreDalBordo(in.DiamStaffe, in.DiamStaffe, in.DiamStaffe, in.DiamStaffe, in.DiamStaffe,
                                        diam, in.Durabilita, in.Durabilita.Selettore2, true) /
           10.0f;
}

// True when at least one stress or crack check is wanted; the bar lists of the service routines
// are prepared just in that case.
bool ServizioRichiestoPil(const TInputProgettoPilastro& in)
{
    return in.TensRare || in.TensFrequenti || in.TensQuasiPerm || in.FessRare || in.FessFrequenti ||
           in.FessQuasiPerm;
}

// Orders the tables the checks will read, telling the sorting routine how many combinations form
// the tail. It changes the input, so the public entry points take theirs by value, and d has to be
// counted before this call, on the tables as given. The quasi-permanent table may stay unsorted
// when it serves creep alone, since InstabilitaPil takes just maxima from it.
void OrdinaTabellePil(TInputProgettoPilastro& in, int b, int d)
{
    // The routine takes a byte: a larger tail is held at 255 instead of wrapping round to a small
    // number.
    const auto k = static_cast<uint8_t>(std::clamp(b + d, 0, 255));
    OrdinaCarichiSezioniPilastro(in.Slu, k);
    if (in.TensRare || in.FessRare)
        OrdinaCarichiSezioniPilastro(in.Rare, k);
    if (in.TensFrequenti || in.FessFrequenti)
        OrdinaCarichiSezioniPilastro(in.Frequenti, k);
    if (in.TensQuasiPerm || in.FessQuasiPerm)
        OrdinaCarichiSezioniPilastro(in.QuasiPermanenti, k);
    if (in.VerSld)
        OrdinaCarichiSezioniPilastro(in.Sld, k);
}

// Limits, envelopes and materials of a column (no table is changed).
void CalcolaContestoPil(const TInputProgettoPilastro& in, int b, int d, int e, TContestoPil& c,
                        TRisultatoProgettoPilastro& r)
{
    c.b = b;
    c.d = d;
    c.e = e;
    c.n = static_cast<int>(in.Slu.size());
    // At least one section is needed because the foot and the head are read without further tests;
    // a column with a single section uses it as both.
    if (c.n < 1 || c.n > 255)
        throw vantor::ERangeError("sezioni di verifica del pilastro");
    const vantor::TNormativa norma = in.Norma;
    const bool ntc = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    // True for the norms other than the Eurocodes and the two NTC ones, and for NTC columns of
    // class 'N'. Circles follow the narrower rule of the next line: first yield for NTC class 'N'
    // alone, so an older norm gets the first-yield routine for a rectangle but not for a circle.
    c.elastico = !(norma == vantor::TNormativa::Eurocodici || (ntc && in.Classe != 'N'));
    c.elasticoCirc = ntc && in.Classe == 'N';
    c.dueDirezioni = in.DueDirezioni && FormaTipologia(in.Forma.Forma) == TFormaTipologia::Rettangolare;
    // A reduction of 30 per cent gives 0.7. In Eurocode classes 'M' and 'H' that is the ceiling:
    // 40 per cent stays at 0.6 while 20 per cent, 0.8, comes down to 0.7. For seismic DM2008
    // columns and for DM2018 ones 0.7 is imposed whatever the percentage given.
    c.fattore = (100.0f - in.PercRiduzione) / 100.0f;
    if (norma == vantor::TNormativa::Eurocodici && (in.Classe == 'M' || in.Classe == 'H'))
        c.fattore = std::min(c.fattore, 0.7f);
    else if ((norma == vantor::TNormativa::DM2008 && in.DettagliSismici) || norma == vantor::TNormativa::DM2018)
        c.fattore = 0.7f;
    c.quadrato = FormaTipologia(in.Forma.Forma) == TFormaTipologia::Rettangolare && in.Forma.B - in.Forma.H < 0.1f;
    c.mSlu = in.Mat.Slu;
    // The SLD materials start as a copy of the ultimate ones and change just the two design
    // strengths; strain limits and the rest of the law stay common to both.
    c.mSld = in.Mat.Slu;
    c.mSld.fcd = in.Mat.fcdSld;
    c.mSld.fyd = in.Mat.fydSld;
    c.servizio = ServizioRichiestoPil(in);

    // Spacing and diameters (NTC 2018 4.1.6.1.2 and 7.4.6.2.2: 30 and 25 cm).
    c.passoMax = in.PassoMaxBarre;
    c.dmin = in.DiamMin;
    c.dmax = in.DiamMax;
    // Without minimum detailing the user's spacing and diameters stand untouched. Otherwise each
    // rule can merely tighten them: a given spacing of 20 cm stays 20 where the limit is 25, and
    // one of 30 becomes 25.
    if (!in.SenzaMinimi) {
        if (norma == vantor::TNormativa::Norm2)
            c.passoMax = std::min(c.passoMax, 30.0f);
        if ((norma == vantor::TNormativa::Norm1 && in.OpzioneNorma) || ntc || in.Classe != 'N')
            c.passoMax = std::min(c.passoMax, 25.0f);
        if (norma == vantor::TNormativa::Eurocodici)
            c.dmin = std::max(c.dmin, 8);
        if (ntc)
            c.dmin = std::max(c.dmin, 12);
        // Raising the least diameter may overtake the largest one given: with 10 mm as the maximum
        // and 12 mm as the NTC minimum, both become 12, so the range is never upside down.
        c.dmax = std::max(c.dmax, c.dmin);
    }
    c.dmaxR = DiametroMassimoBarrePilastro(in.TipoForma, in.EstensioneDiametro, c.dmax);

    // Envelope over the designed combinations.
    const int m = NumCombinazioniPil(in.Slu, 0);
    // The added and the empty combinations are at the tail, so what is left at the front is what
    // the envelopes are taken from. The number comes from the foot section and is capped below by
    // the length of each other section's list.
    const int mProg = m - b - d;
    if (mProg < 1)
        throw vantor::ERangeError("nessuna combinazione di progetto");
    // The moment envelopes start from the first combination and not from zero; otherwise moments
    // all of one sign would gain a false zero as their smallest or largest value.
    float mxPmax = CaricoPil(in.Slu, 0, 0).M1, mxPmin = mxPmax, myPmax = CaricoPil(in.Slu, 0, 0).M2, myPmin = myPmax;
    const auto& primaTesta = CaricoPil(in.Slu, c.n - 1, 0);
    float mxTmax = primaTesta.M1, mxTmin = mxTmax, myTmax = primaTesta.M2, myTmin = myTmax;
    c.Nmax = 0;
    c.NmaxPiede = 0;
    c.NminPiede = CaricoPil(in.Slu, 0, 0).N;
    c.NminTesta = primaTesta.N;
    c.NmaxTesta = primaTesta.N;
    for (int s = 0; s < c.n; ++s)
        for (int k = 0; k < std::min(mProg, NumCombinazioniPil(in.Slu, s)); ++k) {
            const auto& q = in.Slu[s][k];
            c.Nmax = std::max(c.Nmax, q.N);
            // A torque that is infinite or not a number is left out here, so that one such value
            // cannot spoil the largest torque of the column.
            if (std::isfinite(q.T))
                c.Tmax = std::max(c.Tmax, std::fabs(q.T));
            if (s == 0) {
                c.NmaxPiede = std::max(c.NmaxPiede, q.N);
                c.NminPiede = std::min(c.NminPiede, q.N);
                mxPmax = std::max(mxPmax, q.M1);
                mxPmin = std::min(mxPmin, q.M1);
                myPmax = std::max(myPmax, q.M2);
                myPmin = std::min(myPmin, q.M2);
            } else {
                mxTmax = std::max(mxTmax, q.M1);
                mxTmin = std::min(mxTmin, q.M1);
                myTmax = std::max(myTmax, q.M2);
                myTmin = std::min(myTmin, q.M2);
            }
            // Not an alternative to the foot branch: in a column with a single section that
            // section has index 0 and n - 1 at once, and its axial forces go into both ranges.
            if (s == c.n - 1) {
                c.NminTesta = std::min(c.NminTesta, q.N);
                c.NmaxTesta = std::max(c.NmaxTesta, q.N);
            }
        }
    // Rare combinations raise Nmax alone, and so the steel limits and the normalised axial force.
    // The end ranges and the foot's axial force for instability keep to the ultimate combinations.
    if (in.StatiLimite && norma != vantor::TNormativa::Eurocodici && in.TensRare)
        for (const auto& l : in.Rare)
            for (const auto& q : l)
                c.Nmax = std::max(c.Nmax, q.N);
    ScegliMomentiEstremi(norma != vantor::TNormativa::Norm0, c.Ma1, c.Mb1, mxPmax, mxPmin, mxTmax, mxTmin);
    ScegliMomentiEstremi(norma != vantor::TNormativa::Norm0, c.Ma2, c.Mb2, myPmax, myPmin, myTmax, myTmin);
    // The nominal curvature's ends are the foot and the head sections alone
    // (the moment of a column without loads along it runs straight between).
    c.EstremiMx = {mxPmax, mxPmin, primaTesta.M1, primaTesta.M1};
    c.EstremiMy = {myPmax, myPmin, primaTesta.M2, primaTesta.M2};
    // Second pass over the head section by itself, since the pass above mixed it with the
    // intermediate ones. The foot values needed no second pass: that envelope was already the
    // foot's own.
    for (int k = 0; k < std::min(mProg, NumCombinazioniPil(in.Slu, c.n - 1)); ++k) {
        const auto& q = in.Slu[c.n - 1][k];
        c.EstremiMx.MaxB = std::max(c.EstremiMx.MaxB, q.M1);
        c.EstremiMx.MinB = std::min(c.EstremiMx.MinB, q.M1);
        c.EstremiMy.MaxB = std::max(c.EstremiMy.MaxB, q.M2);
        c.EstremiMy.MinB = std::min(c.EstremiMy.MinB, q.M2);
    }

    const TFormaCLS& f = in.Forma;
    c.Ac = FormaTipologia(f.Forma) == TFormaTipologia::Circolare ? static_cast<float>(std::numbers::pi * f.Raggio * f.Raggio)
                          : AreaSezioneCalcestruzzo(f, false);
    // Has to come after the loops above: the limits of the steel area depend on the final Nmax,
    // the rare combinations included.
    CalcolaArmaturaMinimaMassimaPilastro(in.SenzaMinimi, in.DettagliSismici, norma, in.Classe, c.Ac,
                                         static_cast<float>(c.mSlu.fyd), c.Nmax, c.AsMax, c.AsMin);
    uint8_t codice = 0, applicato = 0;
    VerificaSforzoNormaleNormalizzato(norma, in.Classe, in.DettagliSismici, c.Ac, c.Nmax,
                                      static_cast<float>(c.mSlu.fcd), r.SforzoNormale, codice, applicato);
    r.Codici[SlotPilastro::SforzoNormale] = codice;
    r.Codici[SlotPilastro::SforzoNormaleApplicato] = applicato;
    uint8_t codDim = 0;
    VerificaDimensioniPilastro(norma, in.Classe, in.OpzioneNorma, in.OpzioneNorma, in.DettagliSismici, f, codDim);
    r.Codici[SlotPilastro::Dimensioni] = codDim;
    // The limits are handed to the result because later steps read them from there: the re-checks
    // compare bar spacing with r.PassoMax and, for circles, the area with r.AsMin and r.AsMax.
    r.AsMin = c.AsMin;
    r.AsMax = c.AsMax;
    r.PassoMax = c.passoMax;
    r.DiamMin = c.dmin;
    r.DiamMaxRaggiungibile = c.dmaxR;
}

// Clears the codes of an earlier run and notes which checks are asked for. Slots 19 and 66 survive
// the clearing; in a new design they are zero anyway, since the result has just been reset, while
// a re-check keeps the values it came with.
void InizializzaCodiciPil(const TInputProgettoPilastro& in, TRisultatoProgettoPilastro& r)
{
    const uint8_t s19 = r.Codici[19], s66 = r.Codici[66];
    r.Codici.fill(0);
    r.Codici[19] = s19;
    r.Codici[66] = s66;
    r.Codici[SlotPilastro::Controllata] = 1;
    r.Codici[SlotPilastro::RichiestaInstabilita] = in.RichiestaInstabilita ? 1 : 0;
    r.Codici[SlotPilastro::RichiestaTensioni] = in.TensRare || in.TensFrequenti || in.TensQuasiPerm ? 1 : 0;
    r.Codici[SlotPilastro::RichiestaFessure] = in.FessRare || in.FessFrequenti || in.FessQuasiPerm ? 1 : 0;
    r.Codici[SlotPilastro::RichiestaSld] = in.VerSld ? 1 : 0;
}

// Instability of a section with its bars.
bool InstabilitaPil(const TInputProgettoPilastro& in, const TContestoPil& c, const TSezioneNew& sez, uint8_t& es1,
                    uint8_t& es2, TOutDatiVerInst& out)
{
    // Not asked for counts as passed: both directions return 1 and the output block is left as the
    // caller set it.
    if (!in.RichiestaInstabilita) {
        es1 = es2 = 1;
        return true;
    }
    TInputInstabilita ii;
    ii.Norma = in.Norma;
    ii.StatiLimite = in.StatiLimite;
    ii.Pilastro.Tratti = in.Tratti;
    ii.Pilastro.Forma = in.Forma;
    ii.Estremi = in.Estremi;
    // A rectangle takes B times H directly, other forms the concrete area already computed; tees,
    // double tees and crosses then replace both areas with those of web and flange.
    const float area = FormaTipologia(in.Forma.Forma) == TFormaTipologia::Rettangolare ? in.Forma.B * in.Forma.H : c.Ac;
    ii.A1 = ii.A2 = area;
    // A tee, double tee or cross buckles about each axis with the inertia
    // of its web or of its flange alone: each with its own area.
    // The second-order moment of each direction is checked on the whole
    // section with all its bars (one entry per direction, three for a
    // double tee whose second direction may be either flange's).
    if (FormaPoligonalePil(in.Forma.Forma)) {
        AreeAnimaEAlaSezione(in.Forma, ii.A1, ii.A2);
        ii.Sezioni = {sez, sez, sez};
    }
    ii.Ma1 = c.Ma1;
    ii.Mb1 = c.Mb1;
    ii.Ma2 = c.Ma2;
    ii.Mb2 = c.Mb2;
    // Largest axial force of the foot, not Nmax: that one may come from another section or from
    // the rare combinations.
    ii.N = c.NmaxPiede;
    ii.Controventato = in.Controventato;
    ii.l = LunghezzaTotaleTratti(in.Tratti);
    ii.Sezione = sez;
    ii.x = c.z;
    ii.Ec = static_cast<float>(in.Mat.Ec);
    ii.Materiali = c.mSlu;
    // The nominal curvature pairs the ends of each direction itself.
    ii.InviluppoEstremi = true;
    ii.Inviluppo1 = c.EstremiMx;
    ii.Inviluppo2 = c.EstremiMy;
    ii.fck = in.Mat.Cls.fck;
    // Creep's share of the quasi-permanent moments, when that combination
    // is at hand: its largest end moments and axial force.
    if (!in.QuasiPermanenti.empty())
        for (const auto* l : {&in.QuasiPermanenti.front(), &in.QuasiPermanenti.back()})
            for (const auto& q : *l) {
                if (std::fabs(q.N) <= c.sogliaNulla && std::fabs(q.M1) <= c.sogliaNulla &&
                    std::fabs(q.M2) <= c.sogliaNulla)
                    continue; // an empty combination
                // Set just when a combination above the threshold is found, so a table made of
                // empty rows counts as no table. Foot and head are read independently and reduced
                // to maxima; with a single section the same row is read twice, with no effect on
                // the result.
                ii.QuasiPermanenti = true;
                ii.Mqp1 = std::max(ii.Mqp1, std::fabs(q.M1));
                ii.Mqp2 = std::max(ii.Mqp2, std::fabs(q.M2));
                ii.Nqp = std::max(ii.Nqp, q.N);
            }
    return VerificaInstabilitaPilastro(ii, es2, es1, out);
}

// Results of the ultimate (or SLD) check of one combination.
struct TUltimoPil {
    // The initial values describe a combination that passes with a factor of 10000. Combinations
    // the ultimate check skips keep them, and so do not stop a layout.
    bool ok = true;
    float CS = 10000, CSx = 10000, CSy = 10000;
    float NRd = 0, MRx = 0, MRy = 0;
    uint8_t Campo = 0;
    float EpsC = 0, EpsS = 0;
    // Two-direction mode: per direction.
    float NRdX = 0, NRdY = 0;
    uint8_t CampoX = 0, CampoY = 0;
    float EpsCX = 0, EpsSX = 0, EpsCY = 0, EpsSY = 0;
    // True once a section routine has run. The increase rules and the resisting moments of the
    // ends look at it first, because for a negligible combination the resistances are plain zeros
    // and would look like a section too weak.
    bool calcolata = false;
};

// Checks one combination by one of three ways: a circle in the plane of the resultant moment, a
// rectangle direction by direction when asked, all the rest in biaxial bending. The result has one
// layout for all three, so the callers read CS, CSx and CSy without asking which way was taken.
void VerificaCombinazionePil(const TContestoPil& c, char forma, const TSezioneNew& sez, const TMaterialiSLU& m,
                             float N, float Mx, float My, float fattore, TUltimoPil& u)
{
    u = {};
    // All three forces have to be negligible. A combination with a small axial force but a real
    // moment goes on to the section routine.
    if (std::fabs(N) <= c.sogliaNulla && std::fabs(Mx) <= c.sogliaNulla && std::fabs(My) <= c.sogliaNulla) {
        u.CS = u.CSx = u.CSy = c.csNullo;
        // The re-check of circles passes 90 here, so a negligible combination shows 90 both as
        // factor and as field number; the upper bound of 255 keeps the value within the byte.
        if (c.csNullo != 10000)
            u.Campo = u.CampoX = u.CampoY = static_cast<uint8_t>(std::min(c.csNullo, 255.0f));
        return;
    }
    u.calcolata = true;
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        // A circle resists alike in every direction, so the two moments are joined into one and
        // the resistance is split again in the same proportion. With Mx = 300, My = 400 the
        // resultant is 500; a resistance of 1000 becomes MRx = 600 and MRy = 800.
        const double M = std::hypot(Mx, My);
        quarnet::TRisultatoFlessione rf;
        u.ok = VerificaSezionePressoflessioneRetta(c.elasticoCirc, sez, N, M, m, rf) != 0;
        // Avoids a division by zero under pure axial force. There the resisting moment has no
        // direction to be split along, and the next line sets it to 0.
        const double Mp = std::max(1.0, M);
        const double MR = M > c.sogliaNulla ? std::fabs(rf.MRd) : 0.0;
        u.CS = u.CSx = u.CSy = static_cast<float>(rf.CoeffSicurezza);
        u.NRd = static_cast<float>(rf.NRd);
        u.MRx = static_cast<float>(MR * Mx / Mp);
        u.MRy = static_cast<float>(MR * My / Mp);
        u.Campo = rf.Campo;
        u.EpsC = static_cast<float>(rf.EpsC);
        u.EpsS = static_cast<float>(rf.EpsS);
        return;
    }
    if (c.dueDirezioni) {
        TRisultatoDueDirezioni rd;
        VerSez_Rett_2FlexComp(c.elastico, N, Mx, My, m, sez, fattore, rd);
        // Both directions must have been solved, and the joint verdict must be positive too: a
        // section routine that did not finish counts as a failure whatever its factor says.
        u.ok = rd.X.Esito == quarnet::EsitoSezioneOk && rd.Y.Esito == quarnet::EsitoSezioneOk && rd.Verificata;
        u.CSx = static_cast<float>(rd.X.CoeffSicurezza);
        u.CSy = static_cast<float>(rd.Y.CoeffSicurezza);
        // In this mode the axial force, field and strains are filled direction by direction; NRd,
        // Campo, EpsC and EpsS stay at their zeros and GovernaPil does not read them.
        u.CS = std::min(u.CSx, u.CSy);
        u.MRx = static_cast<float>(rd.X.MRd);
        u.MRy = static_cast<float>(-rd.Y.MRd);
        u.NRdX = static_cast<float>(rd.X.NRd);
        u.NRdY = static_cast<float>(rd.Y.NRd);
        u.CampoX = rd.X.Campo;
        u.CampoY = rd.Y.Campo;
        u.EpsCX = static_cast<float>(rd.X.EpsC);
        u.EpsSX = static_cast<float>(rd.X.EpsS);
        u.EpsCY = static_cast<float>(rd.Y.EpsC);
        u.EpsSY = static_cast<float>(rd.Y.EpsS);
        return;
    }
    quarnet::TRisultatoDeviata rv;
    u.ok = VerificaSezionePressoflessioneDeviata(c.elastico, sez, N, Mx, My, m, rv) != 0;
    u.CS = u.CSx = u.CSy = static_cast<float>(rv.CoeffSic);
    u.NRd = static_cast<float>(rv.NRd);
    u.MRx = static_cast<float>(rv.MRx);
    u.MRy = static_cast<float>(rv.MRy);
    u.Campo = rv.Campo;
    u.EpsC = static_cast<float>(rv.EpsC);
    u.EpsS = static_cast<float>(rv.EpsS);
}

// The governing elements of one check section.
struct TGovernoPil {
    // Smallest factors met so far in one section: cs for the single-element mode, csx and csy when
    // the directions are separate. The check makes a new one for each section, so that each gets
    // its own governing combination.
    float cs = MassimoPil, csx = MassimoPil, csy = MassimoPil;
};

// Fills an element of the results except its combination number, which GovernaPil writes because
// its place depends on the mode. All values go in as floats, the field number too, and readers
// must take them back as such.
void ScriviElementoPil(checkdata::TMomResELEMENTO& el, float N, float Mx, float My, float R4, float MRx, float MRy,
                       float cs, uint8_t campo, float ascissa, float As, float e13, float e14)
{
    el.Set<float>(MomRes::N, N);
    el.Set<float>(MomRes::Mx, Mx);
    el.Set<float>(MomRes::My, My);
    el.Set<float>(MomRes::NRd, R4);
    el.Set<float>(MomRes::MRx, MRx);
    el.Set<float>(MomRes::MRy, MRy);
    el.Set<float>(MomRes::CoeffSic, cs);
    el.Set<float>(MomRes::Campo, static_cast<float>(campo));
    el.Set<float>(MomRes::Ascissa, ascissa);
    el.Set<float>(MomRes::AreaFerri, As);
    el.Set<float>(40, 0.0f);
    el.Set<float>(44, 0.0f);
    el.Set<float>(MomRes::EpsC, e13);
    el.Set<float>(MomRes::EpsS, e14);
}

// Writes the governing element(s) of a combination; true when it governs.
void GovernaPil(const TContestoPil& c, const TUltimoPil& u, float N, float Mx, float My, float ascissa, float As,
                int32_t comb, std::vector<checkdata::TMomResELEMENTO>& els, TGovernoPil& g)
{
    if (!c.dueDirezioni) {
        // Strictly less: among combinations with the same factor the first met stays, so the order
        // of the loads table decides ties.
        if (u.CS < g.cs) {
            g.cs = u.CS;
            auto& el = els.at(0);
            ScriviElementoPil(el, N, Mx, My, u.NRd, u.MRx, u.MRy, u.CS, u.Campo, ascissa, As, u.EpsC, u.EpsS);
            el.Set<float>(MomRes::Combinazione, static_cast<float>(comb));
            el.Set<float>(60, 0.0f);
        }
        return;
    }
    // The two directions are governed apart, often by different combinations: X goes to element 0
    // with My at zero, Y to element 1 with Mx at zero. The caller must therefore have made two
    // elements per section; at() throws when the second is not there.
    if (u.CSx < g.csx) {
        g.csx = u.CSx;
        auto& el = els.at(0);
        ScriviElementoPil(el, N, Mx, 0, u.NRdX, u.MRx, 0, u.CSx, u.CampoX, ascissa, As, u.EpsCX, u.EpsSX);
        el.Set<float>(MomRes::Combinazione, static_cast<float>(comb));
    }
    if (u.CSy < g.csy) {
        g.csy = u.CSy;
        auto& el = els.at(1);
        // Element 1 keeps what it held as MRx and as combination: they are read before the write
        // and put back, and the combination that governs Y is stored at offset 60 instead.
        const float mrxPrima = el.Get<float>(MomRes::MRx);
        const float combPrima = el.Get<float>(MomRes::Combinazione);
        ScriviElementoPil(el, N, 0, My, u.NRdY, mrxPrima, u.MRy, u.CSy, u.CampoY, ascissa, As, u.EpsCY, u.EpsSY);
        el.Set<float>(MomRes::Combinazione, combPrima);
        el.Set<float>(60, static_cast<float>(comb));
    }
}

// A value that is not a number means "nothing yet", so the first moment becomes both the largest
// and the smallest. Starting from zero would give a wrong least value: with 120 and 150 the pair
// must be 150 and 120, not 150 and 0.
void EstremoPil(float& massimo, float& minimo, float v)
{
    if (std::isnan(massimo) || v > massimo)
        massimo = v;
    if (std::isnan(minimo) || v < minimo)
        minimo = v;
}

// The service checks of one combination, all of them (chain false) or
// stopping at the first failure (chain true). Governing elements are
// written when sezione >= 0.
struct TGovernoServizioPil {
    // Indexed by the three service combinations in the order rare, frequent, quasi-permanent, the
    // same order as all the arrays of ServizioPil and as the tables of results.
    std::array<float, 3> tens{MassimoPil, MassimoPil, MassimoPil};
    std::array<float, 3> fess{MassimoPil, MassimoPil, MassimoPil};
};

bool ServizioPil(const TInputProgettoPilastro& in, const TListeFerriServizio& liste, int s, int k, bool catena,
                 TRisultatoProgettoPilastro* r, TGovernoServizioPil* g)
{
    // These parallel arrays share one index t. The codes also count on it, being a base number
    // plus t, so the order cannot change in one of them alone.
    const std::array<const TCARICHIELEMENTO*, 3> tab = {&in.Rare, &in.Frequenti, &in.QuasiPermanenti};
    const std::array<bool, 3> tens = {in.TensRare, in.TensFrequenti, in.TensQuasiPerm};
    const std::array<bool, 3> fess = {in.FessRare, in.FessFrequenti, in.FessQuasiPerm};
    const std::array<int, 3> slotT = {SlotPilastro::TensRare, SlotPilastro::TensFrequenti,
                                      SlotPilastro::TensQuasiPerm};
    const std::array<int, 3> slotF = {SlotPilastro::FessRare, SlotPilastro::FessFrequenti,
                                      SlotPilastro::FessQuasiPerm};
    bool tutto = true;
    for (int t = 0; t < 3; ++t) {
        if (!tens[t])
            continue;
        // Read just when this check is asked for: the tables of checks not requested may be empty,
        // and reaching into them would throw.
        const auto& q = CaricoPil(*tab[t], s, k);
        TEsitoTensioni et;
        const bool ok = VerificaTensioniEsercizioSezioneMm(liste, in.nOmog, in.LimiteAcciaio[t], in.LimiteCls[t],
                                                           q.M1, q.M2, q.N, et);
        if (r && !ok)
            r->Codici[slotT[t]] = static_cast<uint8_t>(32 + t);
        // The smallest ratio governs. During the design r and g are null and nothing is recorded;
        // in the check the rows for this section must already exist, since at(s) throws otherwise.
        if (r && g && et.Rapporto < g->tens[t]) {
            g->tens[t] = static_cast<float>(et.Rapporto);
            auto& el = r->Tensioni[t].at(s);
            el = {q.N, q.M1, q.M2, in.LimiteAcciaio[t], in.LimiteCls[t], static_cast<float>(et.SigmaS),
                  static_cast<float>(et.SigmaC), static_cast<float>(et.Rapporto), q.Ordinale, 0};
        }
        tutto = tutto && ok;
        // In the design one failure is enough to discard the layout and the crack check, the rest
        // of the work, is spared. In the check all are run, so that each leaves its own code and
        // its governing values.
        if (catena && !tutto)
            return false;
    }
    for (int t = 0; t < 3; ++t) {
        if (!fess[t])
            continue;
        const auto& q = CaricoPil(*tab[t], s, k);
        // The factors turn daN into N and daN·cm into N·mm, as in the call below. The combination
        // is skipped when the axial force is within 1 daN and the moments within 0.1 daN·cm, a
        // much lower bound for the moments than that of the ultimate check.
        if (std::fabs(q.N * 10) <= 10 && std::fabs(q.M1 * 100) <= 10 && std::fabs(q.M2 * 100) <= 10)
            continue;
        double w = 0;
        float coeff = 0;
        uint8_t ok = 0;
        // The crack routine's moments compress the fibres of larger y (x).
        const int esito = VerificaFessurazioneSezione(
            liste.Dimensioni, liste.Diametri, in.Norma, 0, in.TipoFessura, liste.Forma, 0, in.K3, in.K12,
            in.DiamStaffe, in.Mat.Slu.Es * 0.1, 0, q.N * 10.0, -q.M1 * 100.0, -q.M2 * 100.0, in.LimiteApertura[t],
            in.Mat.Cls, static_cast<int>(liste.Punti.size()), liste.Punti, liste.Aree, w, coeff, ok);
        // A crack routine that did not finish is a failure even if its flag says otherwise.
        const bool passa = esito == quarnet::EsitoSezioneOk && ok != 0;
        if (r && !passa)
            r->Codici[slotF[t]] = static_cast<uint8_t>(CodiceVerifica::FessureRare + t);
        if (r && g && coeff < g->fess[t]) {
            g->fess[t] = coeff;
            r->Fessure[t].at(s) = {q.N, q.M1, q.M2, in.LimiteApertura[t], static_cast<float>(w), coeff, q.Ordinale};
        }
        tutto = tutto && passa;
        if (catena && !tutto)
            return false;
    }
    return tutto;
}

float AreaSezionePil(const TSezioneNew& s) { return AreaTotaleBarre(s); }

// Twin of a combination in a square section: the moments swapped.
bool EsisteCombinazioneSimmetrica(bool quadrato, const checkdata::TListaCarichiSezione& l, int p)
{
    if (!quadrato)
        return false;
    const auto& a = l.at(p);
    for (int j = 0; j < static_cast<int>(l.size()); ++j) {
        if (j == p)
            continue;
        const auto& q = l[j];
        if (std::fabs(q.N - a.N) <= 1 && std::fabs(q.M1) - std::fabs(a.M2) <= 1 &&
            std::fabs(q.M2) - std::fabs(a.M1) <= 1)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Tees, double tees and crosses: the bars run round the polygon of the bar
// axes (the outline moved inwards by z), one at every corner, convex or
// re-entrant, and one at every bend of an arm's tie on a face; on the runs
// between them parallel to x (side group 1) and to y (side group 2) the
// intermediate bars of the longest run of the group, the shorter runs with
// as many as keep their bays within the same bound.

vantor::TVetPointS AssiBarrePoligonoPil(const TFormaCLS& f, float z)
{
    // Outline of the concrete first, then its inward offset by z. Both failures throw, which suits
    // a re-check of given bars; the design asks DiametroEntroPoligonoPil beforehand, which makes
    // the same two steps and just answers no.
    TSezioneNew s;
    if (!quarnet::DisponiVerticiSezioneGen(f.Forma, f.B, f.H, f.Raggio, f.SbSupSx, f.SbSupDx, f.SbInfSx, f.SbInfDx,
                                           f.HSup, f.HMed, f.HInf, s))
        throw vantor::EMovra("Sezione del pilastro senza contorno: dimensioni non valide");
    vantor::TVetPointS a;
    if (!quarnet::PoligonoAssiBarrePil(s, z, a))
        throw vantor::EMovra("Sezione del pilastro con un'anima o un'ala non più spessa del doppio della distanza "
                             "dei ferri dal bordo: armatura non disponibile");
    return a;
}

// The least intermediate bars on the longest run lMax of a group so that
// no bay exceeds passoMax (cm).
int MinimoLatoPoligonoPil(float lMax, float passoMax)
{
    // For a run of 70 cm and a greatest spacing of 25 the bays are 70, 35 and 23.3 cm with 0, 1
    // and 2 bars, so the answer is 2. The bound of 255 also ends the loop when the spacing given
    // is zero or negative and no number of bars would do.
    int n = 0;
    // The same margin as the re-check of the spacing: a run of exactly the
    // greatest spacing, short of float rounding, needs no bar.
    while (lMax / static_cast<float>(n + 1) > passoMax + 1e-3f)
        if (++n > 255)
            throw vantor::ERangeError("numero di barre oltre 255");
    return n;
}

// The widest and the narrowest bay of the edges of one group (1 along x, 2
// along y) with n bars on its longest run; the narrowest counts only the
// runs that carry intermediate bars (1e30 when none does).
void BaiePoligonoPil(const vantor::TVetPointS& assi, int gruppo, int n, float& massima, float& minima)
{
    // Longest run of each group: n is the count on that one, and the bars of each shorter run are
    // derived from its length against it.
    float l1 = 0, l2 = 0;
    quarnet::LatiMassimiAssiBarrePil(assi, l1, l2);
    massima = 0;
    minima = 1e30f;
    for (const auto& [a, b] : quarnet::TrattiAssiBarrePil(assi)) {
        // Edges are sorted by direction with a small tolerance on Y: equal heights mean along x,
        // anything else goes to group 2.
        const bool orizzontale = std::fabs(a.Y - b.Y) <= 1e-4f;
        if (orizzontale != (gruppo == 1))
            continue;
        const float l = orizzontale ? std::fabs(b.X - a.X) : std::fabs(b.Y - a.Y);
        const int k = quarnet::BarreLatoAssiPil(l, orizzontale ? l1 : l2, n);
        // k bars make k + 1 bays: a run of 60 cm with 2 bars has bays of 20 cm.
        const float baia = l / static_cast<float>(k + 1);
        massima = std::max(massima, baia);
        // A run without intermediate bars goes from corner to corner: no bar was put there that
        // could be too close to another, so it must not limit the group.
        if (k > 0)
            minima = std::min(minima, baia);
    }
}

// True when group `gruppo` can hold n bars on its longest run with the
// least clear spacing of the diameter (doubled in the lower half of the
// range, as for the faces of a rectangle); the narrowest bay in `baia`.
bool PassoPoligonoPil(const vantor::TVetPointS& assi, int gruppo, int n, int diam, int dmin, int dmax, float& baia)
{
    float massima = 0;
    BaiePoligonoPil(assi, gruppo, n, massima, baia);
    const float smin = InterferroMinimo(diam);
    // With a range of 12 to 20 mm the middle is 16: bars of 12 or 14 mm need twice the least
    // distance, bars of 16 mm or more just once. Thin bars therefore reach their greatest number
    // sooner, and the design passes on to a larger diameter.
    const float richiesto = diam >= (dmin + dmax) / 2.0f ? smin : 2.0f * smin;
    return baia >= richiesto;
}

// ---------------------------------------------------------------------------
// Rectangles.

struct TStatoRettPil {
    // Where the search stands: diameters in mm and bars per face. base is the diameter from which
    // all bars restart, and comp goes with it through the routines that raise the diameters. The
    // polygonal design uses the same state with all its diameters kept equal.
    uint8_t diamSp = 0, diamFaccia = 0, diam1 = 0, diam2 = 0, base = 0, comp = 0;
    int num1 = 0, num2 = 0;
};

// Turns the state of the search into a reinforcement. The inner tie legs come from the context,
// because they are fixed before the search and do not vary with the layout.
TArmaturaPilastro ArmaturaDaStatoPil(const TStatoRettPil& st, const TContestoPil& c)
{
    TArmaturaPilastro a;
    a.DiamSpigoli = st.diamSp;
    a.NumLato1 = st.num1;
    a.DiamLato1 = st.diam1;
    a.NumLato2 = st.num2;
    a.DiamLato2 = st.diam2;
    a.BracciIntermedi1 = c.legs1;
    a.BracciIntermedi2 = c.legs2;
    return a;
}

// What the failing combination of a layout tells the increase rules.
struct TFallimentoPil {
    // All true at first, and reset for each combination: after a failed sweep it describes the
    // very combination that stopped it, with its moments and resistances, which is what the
    // increase rules need to choose a face.
    bool okU = true, okMin = true, okSld = true, okInst = true, okServ = true;
    uint8_t inst1 = 1, inst2 = 1;
    float Mx = 0, My = 0;
    TUltimoPil u, us;
    float MxS = 0, MyS = 0;
    bool gemella = false;
};

// Sweeps every combination of every section with one layout; stops at the
// first failure. True when all pass.
bool VerificaLayoutPil(const TInputProgettoPilastro& in, const TContestoPil& c, const TSezioneNew& sezBarre,
                       float As, TFallimentoPil& f, TRisultatoProgettoPilastro& r)
{
    const float Asl = c.torsione.AreaLongitudinale;
    // Bending and service checks see the bars less the torsion share, while the minimum area below
    // is compared with As, the area of the whole bars.
    const TSezioneNew sez = SezioneFlessionePil(sezBarre, Asl);
    TListeFerriServizio liste;
    if (c.servizio)
        PreparaListeFerriServizio(in.Forma.Forma, c.dim, sez, liste);
    // Instability rests on the envelopes of the context and not on the single combination, so one
    // run per layout is enough; i1 and i2 carry its outcome into all the following combinations.
    bool instabilitaFatta = false;
    uint8_t i1 = 1, i2 = 1;
    for (int s = 0; s < c.n; ++s) {
        const int m = NumCombinazioniPil(in.Slu, s);
        for (int k = 0; k < m; ++k) {
            f = {};
            f.inst1 = i1;
            f.inst2 = i2;
            const auto& q = in.Slu[s][k];
            f.Mx = q.M1;
            f.My = q.M2;
            bool gemU = EsisteCombinazioneSimmetrica(c.quadrato, in.Slu[s], k);
            // Too little steel for the minimum or for torsion: no section routine is worth
            // running. okMin tells the increase rules that the failure has no direction, so both
            // faces ask for bars.
            if (c.AsMin > As || Asl > As) {
                f.okU = false;
                f.okMin = false;
            } else if (k <= m - 1 - c.e) {
                // The added and empty combinations at the tail are checked with the full
                // resistance, the designed ones with the reduced one. With m = 12, b = 4 and d =
                // 2, index 5 still takes c.fattore and index 6 takes 1.
                const float fatt = k > m - 1 - (c.b + c.d) ? 1.0f : c.fattore;
                VerificaCombinazionePil(c, in.Forma.Forma, sez, c.mSlu, q.N, q.M1, q.M2, fatt, f.u);
                f.okU = f.u.ok;
            }
            if (in.VerSld) {
                const auto& qs = CaricoPil(in.Sld, s, k);
                f.MxS = qs.M1;
                f.MyS = qs.M2;
                VerificaCombinazionePil(c, in.Forma.Forma, sez, c.mSld, qs.N, qs.M1, qs.M2, c.fattore, f.us);
                f.okSld = f.us.ok;
                gemU = gemU || (!f.okSld && EsisteCombinazioneSimmetrica(c.quadrato, in.Sld[s], k));
            }
            // Waits for the first combination that passes the section checks: a layout that
            // already failed there is discarded without running the instability routine.
            if (f.okU && f.okSld && !instabilitaFatta) {
                TOutDatiVerInst o;
                InstabilitaPil(in, c, sez, i1, i2, o);
                instabilitaFatta = true;
                f.inst1 = i1;
                f.inst2 = i2;
            }
            f.okInst = f.inst1 && f.inst2;
            if (f.okU && f.okSld && c.servizio) {
                // With an unstable column the service checks are not run and count as failed; the
                // increase rules then ask for bars in both directions, not just in the unstable
                // one.
                f.okServ = f.okInst && ServizioPil(in, liste, s, k, true, nullptr, nullptr);
                if (!f.okServ)
                    gemU = gemU || EsisteCombinazioneSimmetrica(c.quadrato, in.Rare.empty() ? in.Slu[s] : in.Rare[s], k);
            }
            f.gemella = gemU && !(f.okU && f.okSld && f.okServ);
            if (!(f.okU && f.okMin && f.okSld && f.okInst && f.okServ))
                return false;
        }
    }
    (void)r;
    return true;
}

// The increase rules after a failure; false when nothing can grow.
bool AumentaArmaturaPil(const TInputProgettoPilastro& in, TContestoPil& c, const TFallimentoPil& f,
                        TStatoRettPil& st)
{
    // Grows the layout by one step, in order of preference: one more bar on the face that needs
    // it, then larger diameters of the bar groups, last a restart of all bars from the next base
    // diameter with the least counts. Each call leaves a state different from the one that failed,
    // or returns false.
    const bool biax = !c.dueDirezioni;
    const float lato1 = DimensioneSezionePerDirezione(in.Forma, 1), lato2 = DimensioneSezionePerDirezione(in.Forma, 2);
    // Says whether one direction needs steel. In biaxial mode it does when its moment exceeds its
    // resisting moment, and both do when the common factor is below 1.15; in two-direction mode
    // each looks at its own factor. Failures without a direction of their own, such as minimum
    // area, service or a twin combination, make both ask.
    auto bisogno = [&](float M, float MR, float CSdir, float MS, float MRS, float CSSdir, uint8_t inst) {
        if (in.StatiLimite && biax && f.u.calcolata && std::fabs(M) > std::fabs(MR))
            return true;
        if (biax && f.u.calcolata && f.u.CS < 1.15f)
            return true;
        if (!biax && f.u.calcolata && CSdir < 1)
            return true;
        if (in.VerSld && f.us.calcolata) {
            if (biax && (std::fabs(MS) > std::fabs(MRS) || f.us.CS < 1.15f))
                return true;
            if (!biax && CSSdir < 1)
                return true;
        }
        return !f.okMin || !inst || !f.okServ || f.gemella;
    };
    int cand1 = st.num1, cand2 = st.num2;
    bool puo1 = true, puo2 = true;
    float passo1 = 0, passo2 = 0;
    const bool serve1 = bisogno(f.Mx, f.u.MRx, f.u.CSx, f.MxS, f.us.MRx, f.us.CSx, f.inst1);
    if (serve1) {
        // Tried with one bar more than now: the face grows just if that count still respects the
        // distance between bars. passo1 keeps the distance found, used below to choose between the
        // faces.
        puo1 = VerificaPassoBarrePilastro(st.diam1, c.dmin, c.dmax, passo1, 0, st.num1 + 1, c.z, lato1);
        if (puo1)
            cand1 = st.num1 + 1;
    }
    // Face 2 is also tried when face 1 needs a bar but has no room for it; further down the
    // reverse holds, and face 1 is tried again when face 2 is full, even if it was not asked.
    const bool serve2 = bisogno(f.My, f.u.MRy, f.u.CSy, f.MyS, f.us.MRy, f.us.CSy, f.inst2) || (serve1 && !puo1);
    if (serve2) {
        puo2 = VerificaPassoBarrePilastro(st.diam2, c.dmin, c.dmax, passo2, 0, st.num2 + 1, c.z, lato2);
        if (puo2)
            cand2 = st.num2 + 1;
    }
    if (!puo2) {
        puo1 = VerificaPassoBarrePilastro(st.diam1, c.dmin, c.dmax, passo1, 0, st.num1 + 1, c.z, lato1);
        if (puo1)
            cand1 = st.num1 + 1;
    }
    // One increase only: the face whose bars stay farther apart takes it.
    if (cand1 > st.num1 && cand2 > st.num2 && passo1 != passo2) {
        // With equal distances neither is dropped and both faces grow in the same step.
        if (passo1 < passo2)
            cand1 = st.num1;
        else
            cand2 = st.num2;
    }
    if (cand1 > st.num1 || cand2 > st.num2) {
        st.num1 = cand1;
        st.num2 = cand2;
        return true;
    }
    // From here no face took a bar. The old state is kept to compare with, because the routine's
    // answer is trusted just if some diameter really changed; otherwise the search could repeat
    // the same layout up to the limit of attempts.
    const TStatoRettPil prima = st;
    int n3 = 0;
    const bool alzato = AumentaDiametroGruppiBarre(puo1, puo2, true, st.num1, st.num2, n3, st.diamSp, st.diam1,
                                                   st.diam2, st.diamFaccia, f.gemella, c.min1, c.min2, 0, st.comp);
    const bool cambiato = st.diamSp != prima.diamSp || st.diam1 != prima.diam1 || st.diam2 != prima.diam2 ||
                          st.diamFaccia != prima.diamFaccia;
    if (!(alzato && cambiato)) {
        // The last resort: when the base diameter cannot grow either, false ends the design with
        // the bars reached so far.
        if (!IncrementaDiametriBarre(static_cast<uint8_t>(std::min(c.dmaxR, 255)), st.base, st.comp))
            return false;
        // All bars share the new base and the counts go back to the least, since fewer thick bars
        // may be enough where many thin ones were not.
        st.diamSp = st.diamFaccia = st.diam1 = st.diam2 = st.base;
        st.num1 = c.min1;
        st.num2 = c.min2;
    }
    // The corner bar may have changed, so cover and axis distance are brought up to date before
    // the next section is built. A step that just adds a bar returns earlier: there they do not
    // change.
    c.copri = CopriferroPil(in, st.diamSp);
    c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(c.copri, in.DiamStaffe, st.diamSp));
    return true;
}

void ProgettaRettangolarePil(const TInputProgettoPilastro& in, TContestoPil& c, TRisultatoProgettoPilastro& r)
{
    const TFormaCLS& f = in.Forma;
    TStatoRettPil st;
    st.base = static_cast<uint8_t>(c.dmin);
    // The companion diameter is 4 mm above the base when the range allows it: 12 and 16 for a
    // range of 12 to 20, but 12 and 12 for one of 12 to 14.
    st.comp = static_cast<uint8_t>(c.dmax >= c.dmin + 4 ? c.dmin + 4 : c.dmin);
    st.diamSp = st.diamFaccia = st.diam1 = st.diam2 = st.base;
    // Cover, axis and dimensions are needed before the tie legs and the least counts: the free
    // length between the corner bars is the face less twice c.z.
    c.copri = CopriferroPil(in, st.diamSp);
    c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(c.copri, in.DiamStaffe, st.diamSp));
    DimensioniSezioneDaForma(f, c.dim, c.copri);
    // Tie legs across each direction (the restrained bars at most the given
    // distance apart) and the least intermediate bars the spacing asks.
    TVettS dimMm = c.dim;
    const int bracci1 = CalcolaPassoMassimoStaffe(in.Norma, dimMm, 0, 'R', 10.0f * in.DistMaxBarreTrattenute);
    dimMm = c.dim;
    const int bracci2 = CalcolaPassoMassimoStaffe(in.Norma, dimMm, 90, 'R', 10.0f * in.DistMaxBarreTrattenute);
    // The count includes the two outer legs, which hold the corner bars. With 4 legs 2 are inner,
    // and each of them asks for an intermediate bar on the face; fewer than 2 legs give 0.
    c.legs1 = static_cast<uint8_t>(std::clamp(bracci1 - 2, 0, 255));
    c.legs2 = static_cast<uint8_t>(std::clamp(bracci2 - 2, 0, 255));
    // The bars of a face are laid evenly between its corners, so the spacing
    // rules see the whole face as one bay; every inner tie leg holds a bar.
    int n3 = 0;
    NumeroBarrePerLatoDaPasso(f, 0, 0, 0, n3, c.min2, c.min1, c.passoMax, c.z);
    c.min1 = std::max<int>(c.min1, c.legs1);
    c.min2 = std::max<int>(c.min2, c.legs2);
    if (in.Norma == vantor::TNormativa::Eurocodici && (in.Classe == 'M' || in.Classe == 'H')) {
        // EN 1998-1 5.4.3.2.2(11): at least one intermediate bar on each side.
        if (c.legs1 == 0)
            c.min1 = std::max(c.min1, 1);
        if (c.legs2 == 0)
            c.min2 = std::max(c.min2, 1);
    }
    st.num1 = c.min1;
    st.num2 = c.min2;

    TSezioneNew sez;
    bool riuscito = false;
    // Each turn builds the section of the current state, updates the torsion steel for its bar
    // axis, sweeps the combinations and, on failure, lets the increase rules change the state.
    // Leaving by any other way than a passed sweep keeps riuscito false.
    for (r.Tentativi = 1; r.Tentativi <= MaxTentativiPil; ++r.Tentativi) {
        // Growth may go past the diameter the user gave, up to dmaxR; that is reported and does
        // not stop the design. The code is written again at each attempt, so it speaks of the last
        // diameters tried.
        r.Codici[SlotPilastro::DiametroMassimo] = in.DiamMax < std::max(st.diamSp, st.diamFaccia) ? CodiceVerifica::DiametroMassimo : CodiceVerifica::Ok;
        const TArmaturaPilastro a = ArmaturaDaStatoPil(st, c);
        sez = SezionePilastroDaArmatura(in, a, c.copri);
        const float As = AreaSezionePil(sez);
        TorsionePil(in, c);
        TFallimentoPil fall;
        if (VerificaLayoutPil(in, c, sez, As, fall, r)) {
            riuscito = true;
            break;
        }
        if (!AumentaArmaturaPil(in, c, fall, st))
            break;
    }
    const TArmaturaPilastro a = ArmaturaDaStatoPil(st, c);
    // The design gives one layout for foot, middle and head; a re-check may later find three
    // different ones in the same places.
    r.Armature = {a, a, a};
    // The section is built again from the final state and cover, so it matches the reinforcement
    // returned also when the loop ended without success.
    r.Sezione = SezionePilastroDaArmatura(in, a, c.copri);
    r.Copriferro = c.copri;
    r.DistanzaAsse = c.z;
    r.Progettato = riuscito;
}

// ---------------------------------------------------------------------------
// Tees, double tees and crosses: one diameter for every bar; after a
// failure the group the failing moment asks (side group 1 for Mx, 2 for My)
// takes one more bar on its longest run where the spacing allows it, the
// group with the wider bays first when both ask; when neither can, the
// diameter grows by 2 mm and the counts restart from the least ones.

void MinimiPoligonoPil(const TInputProgettoPilastro& in, TContestoPil& c)
{
    // The lengths of the runs depend on the bar axis, so c.z must already belong to the current
    // diameter. This is why the polygonal design recomputes the least counts at each change of
    // diameter, which the rectangular one does not do.
    const auto assi = AssiBarrePoligonoPil(in.Forma, c.z);
    float l1 = 0, l2 = 0;
    quarnet::LatiMassimiAssiBarrePil(assi, l1, l2);
    c.min1 = MinimoLatoPoligonoPil(l1, c.passoMax);
    c.min2 = MinimoLatoPoligonoPil(l2, c.passoMax);
    if (in.Norma == vantor::TNormativa::Eurocodici && (in.Classe == 'M' || in.Classe == 'H')) {
        // EN 1998-1 5.4.3.2.2(11): at least one intermediate bar on each side.
        c.min1 = std::max(c.min1, 1);
        c.min2 = std::max(c.min2, 1);
    }
}

// Whether bars of diameter `diam` (mm) fit the shape: the outline moved
// inwards by their axis distance still encloses a polygon.
bool DiametroEntroPoligonoPil(const TInputProgettoPilastro& in, uint8_t diam)
{
    // Bar axis from the face in cm: a tie of 8 mm, a cover of 3 cm and a bar of 16 mm give 0.8 + 3
    // + 0.8 = 4.6. The cover is that of the diameter on trial, which may be larger than the
    // present one.
    const TFormaCLS& f = in.Forma;
    TSezioneNew s;
    if (!quarnet::DisponiVerticiSezioneGen(f.Forma, f.B, f.H, f.Raggio, f.SbSupSx, f.SbSupDx, f.SbInfSx, f.SbInfDx,
                                           f.HSup, f.HMed, f.HInf, s))
        return false;
    vantor::TVetPointS assi;
    return quarnet::PoligonoAssiBarrePil(s, in.DiamStaffe / 10.0f + CopriferroPil(in, diam) + diam / 20.0f, assi);
}

void ProgettaPoligonalePil(const TInputProgettoPilastro& in, TContestoPil& c, TRisultatoProgettoPilastro& r)
{
    TStatoRettPil st;
    st.base = static_cast<uint8_t>(c.dmin);
    st.comp = st.base;
    // Puts all bars at the base diameter and refreshes what follows from it. The order matters:
    // the cover gives the axis, the axis the polygon, the polygon the least counts.
    auto diametro = [&] {
        st.diamSp = st.diamFaccia = st.diam1 = st.diam2 = st.base;
        c.copri = CopriferroPil(in, st.diamSp);
        c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(c.copri, in.DiamStaffe, st.diamSp));
        MinimiPoligonoPil(in, c);
        st.num1 = c.min1;
        st.num2 = c.min2;
    };
    diametro();
    DimensioniSezioneDaForma(in.Forma, c.dim, c.copri);
    // No inner tie legs are counted for these forms: the reinforcement carries zero in both
    // directions.
    c.legs1 = c.legs2 = 0;
    TSezioneNew sez;
    bool riuscito = false;
    for (r.Tentativi = 1; r.Tentativi <= MaxTentativiPil; ++r.Tentativi) {
        r.Codici[SlotPilastro::DiametroMassimo] = in.DiamMax < st.diamSp ? CodiceVerifica::DiametroMassimo : CodiceVerifica::Ok;
        const TArmaturaPilastro a = ArmaturaDaStatoPil(st, c);
        sez = SezionePilastroDaArmatura(in, a, c.copri);
        const float As = AreaSezionePil(sez);
        TorsionePil(in, c);
        TFallimentoPil f;
        if (VerificaLayoutPil(in, c, sez, As, f, r)) {
            riuscito = true;
            break;
        }
        // The same test as for the biaxial rectangle, without the rule on twin combinations. When
        // neither direction answers yes, the lines below treat both as asked.
        auto bisogno = [&](float M, float MR, float MS, float MRS, uint8_t inst) {
            if (in.StatiLimite && f.u.calcolata && std::fabs(M) > std::fabs(MR))
                return true;
            if (f.u.calcolata && f.u.CS < 1.15f)
                return true;
            if (in.VerSld && f.us.calcolata && (std::fabs(MS) > std::fabs(MRS) || f.us.CS < 1.15f))
                return true;
            return !f.okMin || !inst || !f.okServ;
        };
        const auto assi = AssiBarrePoligonoPil(in.Forma, c.z);
        const bool serve1 = bisogno(f.Mx, f.u.MRx, f.MxS, f.us.MRx, f.inst1);
        const bool serve2 = bisogno(f.My, f.u.MRy, f.MyS, f.us.MRy, f.inst2);
        float baia1 = 0, baia2 = 0;
        // Both groups are tried with one more bar, asked or not, because a group that was not
        // asked may have to take it in place of the other.
        bool puo1 = PassoPoligonoPil(assi, 1, st.num1 + 1, st.diam1, c.dmin, c.dmax, baia1);
        bool puo2 = PassoPoligonoPil(assi, 2, st.num2 + 1, st.diam2, c.dmin, c.dmax, baia2);
        // A group that is not asked for takes the bar when the asked one cannot.
        // Neither group asked (a failure that no moment explains): both may take it.
        const bool chiesto1 = serve1 || !serve2, chiesto2 = serve2 || !serve1;
        bool add1 = puo1 && (chiesto1 || !puo2);
        bool add2 = puo2 && (chiesto2 || !puo1);
        // One group grows at a time, the one with the wider bays left after the new bar; with
        // equal bays both grow.
        if (add1 && add2 && baia1 != baia2) {
            if (baia1 < baia2)
                add1 = false;
            else
                add2 = false;
        }
        if (add1 || add2) {
            st.num1 += add1 ? 1 : 0;
            st.num2 += add2 ? 1 : 0;
            // The diameter is the same, so cover, axis and least counts still hold and the next
            // attempt can start at once.
            continue;
        }
        // Kept because base is raised before it is known whether the new bars fit. Going back to
        // it is enough: cover and axis in the context still belong to the old diameter, since
        // diametro() has not run yet.
        const TStatoRettPil prima = st;
        if (!IncrementaDiametriBarre(static_cast<uint8_t>(std::min(c.dmaxR, 255)), st.base, st.comp))
            break;
        // Thicker bars sit farther from the faces: where their axes no longer
        // fit a web or a flange the design ends with the last bars that do,
        // and their failed checks.
        if (!DiametroEntroPoligonoPil(in, st.base)) {
            st = prima;
            break;
        }
        diametro();
    }
    const TArmaturaPilastro a = ArmaturaDaStatoPil(st, c);
    r.Armature = {a, a, a};
    r.Sezione = SezionePilastroDaArmatura(in, a, c.copri);
    r.Copriferro = c.copri;
    r.DistanzaAsse = c.z;
    r.Progettato = riuscito;
}

// ---------------------------------------------------------------------------
// Circles.

void ProgettaCircolarePil(const TInputProgettoPilastro& in, TContestoPil& c, TRisultatoProgettoPilastro& r)
{
    const float raggio = in.Forma.Raggio;
    // Least number of bars round a circle: 4 for the Eurocodes, 6 for the others. The re-check of
    // circular columns uses the same two numbers, and they have to stay equal or a designed column
    // could be rejected.
    const uint8_t iniziale = in.Norma == vantor::TNormativa::Eurocodici ? 4 : 6;
    uint8_t diam = static_cast<uint8_t>(c.dmin);
    uint8_t numero = iniziale;
    c.copri = CopriferroPil(in, diam);
    c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(c.copri, in.DiamStaffe, diam));
    DimensioniSezioneDaForma(in.Forma, c.dim, c.copri);
    // Raises the count to what the greatest spacing asks and never lowers it, so the least number
    // of bars is kept also in small circles where the spacing alone would accept fewer.
    auto numeroPerPasso = [&] {
        const int np = NumeroBarreCircolariPerPasso(diam, in.DiamStaffe, c.copri, raggio, c.passoMax);
        numero = static_cast<uint8_t>(std::max<int>(numero, np));
    };
    numeroPerPasso();
    bool riuscito = false;
    TSezioneNew sez;
    for (r.Tentativi = 1; r.Tentativi <= MaxTentativiPil; ++r.Tentativi) {
        TArmaturaPilastro a;
        a.NumCirc = numero;
        a.DiamCirc = diam;
        sez = SezionePilastroDaArmatura(in, a, c.copri);
        const float As = AreaSezionePil(sez);
        // Noted without stopping the search. In the full design the final check clears this slot
        // and judges the area again on the bars chosen.
        if (As > c.AsMax)
            r.Codici[SlotPilastro::AreaMassima] = CodiceVerifica::ArmaturaMassima;
        TorsionePil(in, c);
        // Area against the minimum and the torsion steel first: the sweep of the combinations is
        // run for layouts that have at least that much.
        bool ok = As >= std::max(c.AsMin, c.torsione.AreaLongitudinale);
        if (ok) {
            TFallimentoPil f;
            ok = VerificaLayoutPil(in, c, sez, As, f, r);
        }
        if (ok) {
            riuscito = true;
            break;
        }
        uint8_t cambiato = 0;
        // Changes the count or the diameter in place and reports through cambiato when it was the
        // diameter; in that case cover, axis and the count for the spacing have to follow.
        if (!IncrementaBarreCircolari(c.dmin, static_cast<uint8_t>(std::min(c.dmaxR, 255)), iniziale, false, cambiato,
                                      diam, numero, c.z, raggio))
            break;
        if (cambiato) {
            c.copri = CopriferroPil(in, diam);
            c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(c.copri, in.DiamStaffe, diam));
            // A larger bar restarts at the count the spacing asks, not below it.
            numeroPerPasso();
        }
    }
    TArmaturaPilastro a;
    a.NumCirc = numero;
    a.DiamCirc = diam;
    r.Armature = {a, a, a};
    r.Sezione = SezionePilastroDaArmatura(in, a, c.copri);
    r.Copriferro = c.copri;
    r.DistanzaAsse = c.z;
    r.Progettato = riuscito;
}

} // namespace

// ---------------------------------------------------------------------------

void CentraSezionePilastro(quarnet::TSezioneNew& s)
{
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (const auto& p : s.Poligoni)
        for (const auto& v : p.Vertici)
            xMin = std::min(xMin, v.X), xMax = std::max(xMax, v.X), yMin = std::min(yMin, v.Y), yMax = std::max(yMax, v.Y);
    // The starting limits are inverted, so they are still so when no vertex was found. The
    // exception comes before any coordinate is touched.
    if (xMin > xMax)
        throw vantor::EMovra("Sezione della colonna senza contorno");
    const float xc = (xMin + xMax) / 2, yc = (yMin + yMax) / 2;
    for (auto& p : s.Poligoni)
        for (auto& v : p.Vertici)
            v.X -= xc, v.Y -= yc;
    // The bars take the same shift as the outline; moving one without the other would change the
    // cover of every bar.
    for (auto& f : s.Ferri)
        f.X -= xc, f.Y -= yc;
}

// Translates the dimensions of a typology into the form used by the column checks, where every
// shape is a web B with overhangs on either side and heights by layers. Overhangs and layer
// heights not named in a case are left at the values of a new TFormaCLS.
TFormaCLS FormaColonnaDaTipologia(const vantor2::TSezione& s)
{
    TFormaCLS f;
    const float d1 = s.D[1], d2 = s.D[2], d3 = s.D[3], d4 = s.D[4];
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Rettangolare:
        f.Forma = 'R', f.B = d1, f.H = d2;
        break;
    case TFormaTipologia::Circolare:
        // The negated comparison also stops a diameter that is not a number.
        if (!(d1 > 0))
            throw vantor::EMovra("Colonna circolare senza diametro positivo: verifica non eseguita");
        f.Forma = 'C', f.Raggio = d1 / 2;
        break;
    // With D1 = 30, D2 = 60, D3 = 80, D4 = 15 the web is 30 wide, each overhang 25, the flange 15
    // high and the web below it 45.
    case TFormaTipologia::aT:
        // D1 the web, D2 the height, D3 the flange (centred), D4 its thickness.
        f.Forma = 'T', f.B = d1, f.SbSupSx = f.SbSupDx = (d3 - d1) / 2, f.HSup = d4, f.HMed = d2 - d4;
        break;
    // With D1 = 60, D2 = 80, D3 = 20, D4 = 15 the web is 20 wide, the four overhangs 20 each, both
    // flanges 15 high and the web between them 50.
    case TFormaTipologia::DoppioT:
        // D1 the flanges, D2 the height, D3 the web, D4 each flange's thickness.
        f.Forma = 'I', f.B = d3, f.SbSupSx = f.SbSupDx = f.SbInfSx = f.SbInfDx = (d1 - d3) / 2;
        f.HSup = f.HInf = d4, f.HMed = d2 - 2 * d4;
        break;
    // Becomes the tee with its flange at the bottom, with no overhang on the left. For this form
    // the fields with "Sup" describe the flange even though it lies below: D1 = 50 and D3 = 20
    // give an overhang of 30 on the right.
    case TFormaTipologia::aL:
        // The vertical leg (D3 thick, D2 high) is the web, the horizontal
        // leg (D1 long, D4 thick) the flange at the bottom, to the right.
        f.Forma = 'F', f.B = d3, f.SbSupSx = 0, f.SbSupDx = d1 - d3, f.HSup = d4, f.HMed = d2 - d4;
        break;
    // Here left overhang and right overhang come from D3 and D2, in this order, while for the
    // cross below the left one is D2. The heights are taken from H and not from D.
    case TFormaTipologia::Fondazione:
        f.Forma = 'F', f.B = d1, f.SbSupSx = d3, f.SbSupDx = d2, f.HSup = s.H[1], f.HMed = s.H[2];
        break;
    case TFormaTipologia::aCroce:
        f.Forma = '+', f.B = d1, f.SbSupSx = d2, f.SbSupDx = d3, f.HSup = s.H[1], f.HMed = s.H[2], f.HInf = s.H[3];
        break;
    default:
        throw vantor::EMovra("Verifica delle colonne in cemento armato non disponibile per la forma della sezione \"" +
                             s.Nome + "\"");
    }
    // Overhangs of zero are accepted, the L having one, while web and main layers must be
    // positive. The sum is tested for finiteness because one infinite term is enough to make it
    // infinite. The circle has had its own test above.
    const bool ok = FormaTipologia(f.Forma) == TFormaTipologia::Circolare ||
                    (f.B > 0 && std::isfinite(f.B) &&
                     (FormaTipologia(f.Forma) == TFormaTipologia::Rettangolare ? f.H > 0
                                     : f.SbSupSx >= 0 && f.SbSupDx >= 0 && f.SbInfSx >= 0 && f.SbInfDx >= 0 &&
                                           f.HSup > 0 && f.HMed > 0 && f.HInf >= 0 &&
                                           std::isfinite(f.SbSupSx + f.SbSupDx + f.HSup + f.HMed + f.HInf)));
    if (!ok)
        throw vantor::EMovra("Dimensioni della sezione \"" + s.Nome + "\" non valide per la verifica della colonna");
    return f;
}

// Reads the bars back from a record of the column. For a circle one group holds them all; for the
// other forms corners and faces have separate fields. The inner tie legs are not filled from here.
TArmaturaPilastro ArmaturaDaRecordCA(const TArmInSezTrasv& s, char forma)
{
    TArmaturaPilastro a;
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        a.NumCirc = s.NumFerriA1;
        a.DiamCirc = s.DiamA1;
        return a;
    }
    a.DiamSpigoli = s.DiamA1;
    a.NumLato1 = s.NumFerriContInf;
    a.DiamLato1 = s.DiamCont;
    // Halved because NumLato2 is the count of one face: 4 side bars in the record are 2 on each
    // side.
    a.NumLato2 = s.NumFerriCD / 2;
    a.DiamLato2 = s.DiamLaterali;
    return a;
}

// Builds outline and bars of a section from a reinforcement, with one routine per family of forms.
// Design and re-check both pass through here, so the same bars and cover give the same section in
// either.
TSezioneNew SezionePilastroDaArmatura(const TInputProgettoPilastro& in, const TArmaturaPilastro& a, float copriferro)
{
    TSezioneNew s;
    const TFormaCLS& f = in.Forma;
    quarnet::DisponiVerticiSezioneGen(f.Forma, f.B, f.H, f.Raggio, f.SbSupSx, f.SbSupDx, f.SbInfSx, f.SbInfDx, f.HSup,
                                      f.HMed, f.HInf, s);
    if (FormaTipologia(f.Forma) == TFormaTipologia::Circolare) {
        const float z = static_cast<float>(checkdata::AsseBarraDaFaccia(copriferro, in.DiamStaffe, a.DiamCirc));
        quarnet::DisponiArmPilCirc(a.DiamCirc, a.DiamCirc, 2 * f.Raggio, z, a.NumCirc, s);
    } else if (FormaPoligonalePil(f.Forma)) {
        // Without an outline there is nothing to offset for the bars, so the polygonal branch
        // stops before asking for them.
        if (s.Poligoni.empty())
            throw vantor::EMovra("Sezione del pilastro senza contorno: dimensioni non valide");
        const float z = static_cast<float>(checkdata::AsseBarraDaFaccia(copriferro, in.DiamStaffe, a.DiamSpigoli));
        if (quarnet::DisponiArmPilPoligonale(z, a.DiamSpigoli, a.NumLato1, a.DiamLato1, a.NumLato2, a.DiamLato2, s) <
            0)
            throw vantor::EMovra("Sezione del pilastro con un'anima o un'ala non più spessa del doppio della "
                                 "distanza dei ferri dal bordo: armatura non disponibile");
    } else {
        // The distance of the corner bars is used for the whole layout: the intermediate bars lie
        // on the same lines even when their diameter is different.
        const float z = static_cast<float>(checkdata::AsseBarraDaFaccia(copriferro, in.DiamStaffe, a.DiamSpigoli));
        quarnet::DisponiArmPilRett(f.B, f.H, z, a.DiamSpigoli, a.NumLato1, a.DiamLato1, a.NumLato2, a.DiamLato2, s);
    }
    return s;
}

namespace {

// The check of given bars; forces up to `sogliaNulla` are negligible and
// pass with factor `csNullo`.
void VerificaArmaturaPilastroSoglia(const TInputProgettoPilastro& in, const std::array<TSezioneNew, 3>& sezioni,
                                    int b, int d, int e, float sogliaNulla, float csNullo,
                                    TRisultatoProgettoPilastro& r)
{
    // Wants r.Armature already filled, since the middle position gives the reference diameter. The
    // context is computed anew and writes its limits into r, where the callers find them for the
    // detailing rules.
    TContestoPil c;
    CalcolaContestoPil(in, b, d, e, c, r);
    c.sogliaNulla = sogliaNulla;
    c.csNullo = csNullo;
    // The cover found by the design or by the re-check has precedence; the given one serves when
    // the result has none yet.
    c.copri = r.Copriferro > 0 ? r.Copriferro : in.Copriferro;
    DimensioniSezioneDaForma(in.Forma, c.dim, c.copri);
    const uint8_t diamRif = FormaTipologia(in.Forma.Forma) == TFormaTipologia::Circolare ? r.Armature[1].DiamCirc : r.Armature[1].DiamSpigoli;
    c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(c.copri, in.DiamStaffe, diamRif));
    TorsionePil(in, c);
    const float Asl = c.torsione.AreaLongitudinale;
    r.AreaTorsione = Asl;
    r.CotTetaTorsione = c.torsione.CotTeta;
    // The part of the torsion steel the middle section's bars can really give: with 12 cm² asked
    // and 10 available it is 10, and the shortfall shows in the torsion code set section by
    // section below.
    r.AreaTorsioneAssorbita = std::min(Asl, AreaSezionePil(sezioni[1]));
    // A strut that crushes under the torsion alone: no bar mends it.
    r.Codici[SlotPilastro::Torsione] = c.torsione.Bielle ? 0 : CodiceTorsioneNonVerificata;
    const uint8_t codFallito = in.StatiLimite ? 30 : 29;
    // Clears what this check is about to judge, so that codes left by a previous attempt do not
    // outlive it. The codes below are set on failure and not cleared on success, hence this step
    // must come first.
    for (int s : {SlotPilastro::Ultimo, SlotPilastro::Instabilita, SlotPilastro::TensRare,
                  SlotPilastro::TensFrequenti, SlotPilastro::TensQuasiPerm, SlotPilastro::FessRare,
                  SlotPilastro::FessFrequenti, SlotPilastro::FessQuasiPerm, SlotPilastro::AreaMinima,
                  SlotPilastro::AreaMassima})
        r.Codici[s] = 0;

    // Instability on the middle section.
    uint8_t i1 = 1, i2 = 1;
    r.Instabilita = {};
    if (in.RichiestaInstabilita && !InstabilitaPil(in, c, SezioneFlessionePil(sezioni[1], Asl), i1, i2, r.Instabilita))
        r.Codici[SlotPilastro::Instabilita] = CodiceVerifica::Instabilita;

    // Separate directions need two elements per section. The tables are sized here for all
    // sections, because GovernaPil and ServizioPil write into them with checked access and do not
    // add rows.
    const int nel = c.dueDirezioni ? 2 : 1;
    r.Slu.assign(c.n, std::vector<checkdata::TMomResELEMENTO>(nel));
    r.Sld.assign(in.VerSld ? c.n : 0, std::vector<checkdata::TMomResELEMENTO>(nel));
    const std::array<bool, 3> tens = {in.TensRare, in.TensFrequenti, in.TensQuasiPerm};
    const std::array<bool, 3> fess = {in.FessRare, in.FessFrequenti, in.FessQuasiPerm};
    for (int t = 0; t < 3; ++t) {
        r.Tensioni[t].assign(tens[t] ? c.n : 0, {});
        r.Fessure[t].assign(fess[t] ? c.n : 0, {});
    }
    TMomRes_EstremiPil& em = r.MomentiEstremi;
    em = {};
    for (int s = 0; s < c.n; ++s) {
        // Three sets of bars spread over n sections: the first takes the foot's, the last the
        // head's, all between them the middle ones. A column with a single section uses the
        // foot's.
        const TSezioneNew& sezBarre = s == 0 ? sezioni[0] : (s == c.n - 1 ? sezioni[2] : sezioni[1]);
        const float ascissa = in.Tratti.empty() ? 0.0f : AscissaPuntoVerifica(1, s + 1, in.Tratti);
        const float As = AreaSezionePil(sezBarre);
        // The torsion steel comes first; the bars left carry bending.
        if (Asl > As)
            r.Codici[SlotPilastro::Torsione] = CodiceVerifica::TorsioneSpigoli;
        const TSezioneNew sez = SezioneFlessionePil(sezBarre, Asl);
        // Minimum and maximum are compared with the whole bars, before the torsion share is taken
        // away.
        if (c.AsMax < As)
            r.Codici[SlotPilastro::AreaMassima] = CodiceVerifica::ArmaturaMassima;
        if (c.AsMin > As)
            r.Codici[SlotPilastro::AreaMinima] = CodiceVerifica::AreaInferioreMinimi;
        TListeFerriServizio liste;
        if (c.servizio)
            PreparaListeFerriServizio(in.Forma.Forma, c.dim, sez, liste);
        // New for each section: each one keeps its own governing combination for every kind of
        // check.
        TGovernoPil gU, gS;
        TGovernoServizioPil gServ;
        const int m = NumCombinazioniPil(in.Slu, s);
        for (int k = 0; k < m; ++k) {
            const auto& q = in.Slu[s][k];
            const float fatt = k > m - 1 - (c.b + c.d) ? 1.0f : c.fattore;
            TUltimoPil u;
            VerificaCombinazionePil(c, in.Forma.Forma, sez, c.mSlu, q.N, q.M1, q.M2, fatt, u);
            // The section is computed for the tail too, but those combinations neither fail the
            // check nor govern it. When e covers the added ones as well, their resisting moments
            // are still needed a few lines below, which is why the computation comes before this
            // test.
            if (k <= m - 1 - c.e) {
                if (!u.ok)
                    r.Codici[SlotPilastro::Ultimo] = codFallito;
                GovernaPil(c, u, q.N, q.M1, q.M2, ascissa, As, q.Ordinale, r.Slu[s], gU);
            }
            // Just the added combinations, without the empty ones: with m = 12, b = 4 and d = 2
            // these are 6 to 9. Their resisting moments give the largest and smallest ones of the
            // two ends.
            if (k >= m - c.b - c.d && k <= m - c.d - 1 && u.calcolata) {
                if (s == 0) {
                    EstremoPil(em.PiedeMaxX, em.PiedeMinX, u.MRx);
                    EstremoPil(em.PiedeMaxY, em.PiedeMinY, FormaTipologia(in.Forma.Forma) == TFormaTipologia::Circolare ? std::fabs(u.MRx) : u.MRy);
                }
                if (s == c.n - 1) {
                    EstremoPil(em.TestaMaxX, em.TestaMinX, u.MRx);
                    EstremoPil(em.TestaMaxY, em.TestaMinY, FormaTipologia(in.Forma.Forma) == TFormaTipologia::Circolare ? std::fabs(u.MRx) : u.MRy);
                }
            }
            // The SLD table is read with the indices of the ultimate one and always at the reduced
            // factor, also for the added combinations.
            if (in.VerSld) {
                const auto& qs = CaricoPil(in.Sld, s, k);
                TUltimoPil us;
                VerificaCombinazionePil(c, in.Forma.Forma, sez, c.mSld, qs.N, qs.M1, qs.M2, c.fattore, us);
                if (!us.ok)
                    r.Codici[SlotPilastro::Sld] = CodiceVerifica::ResistenzaSLD;
                GovernaPil(c, us, qs.N, qs.M1, qs.M2, ascissa, As, qs.Ordinale, r.Sld[s], gS);
            }
            // No stop at the first failure here, so that each service check leaves its own code
            // and governing row.
            if (c.servizio)
                ServizioPil(in, liste, s, k, false, &r, &gServ);
        }
    }
    // Has to wait for all sections: without added combinations, or with negligible ones alone, the
    // loops have set none of the end moments.
    CompletaValoriMancanti(em);
}

} // namespace

// The ordinary check: forces within 1 daN or daN·cm are negligible and give a factor of 10000.
// Circular columns that are re-checked go straight to the routine above with other values.
void VerificaArmaturaPilastroCA(const TInputProgettoPilastro& in, const std::array<TSezioneNew, 3>& sezioni, int b,
                                int d, int e, TRisultatoProgettoPilastro& r)
{
    VerificaArmaturaPilastroSoglia(in, sezioni, b, d, e, 1.0f, 10000.0f, r);
}

TTorsionePilastro ProgettaStaffeTorsioneTraliccioVariabile(vantor::TNormativa norma, const TFormaCLS& f, char classe, float a,
                                                           float T, float fcd, float fyd, float cotMin,
                                                           float cotMax)
{
    TTorsionePilastro r;
    // Stops here because a value that is not a number would pass the next comparison and reach the
    // strut formulas.
    if (!std::isfinite(T))
        throw vantor::EMovra("Momento torcente del pilastro non numerico: verifica a torsione non eseguita");
    // No torsion to speak of: the result is returned as constructed, before the strengths are even
    // looked at.
    if (std::fabs(T) <= 1.0f)
        return r;
    if (!(fcd > 0) || !(fyd > 0))
        throw vantor::EMovra("Resistenze non valide per la torsione del pilastro");
    const bool ntc = norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018;
    // In class 'A' the struts are held at 45 degrees, whatever bounds were given.
    if (ntc && classe == 'A')
        cotMin = cotMax = 1.0f;
    if (norma == vantor::TNormativa::DM2018)
        cotMin = std::max(cotMin, 1.0f);
    // Keeps the interval valid after the lower bound was raised: bounds of 0.4 and 0.8 under
    // DM2018 become 1 and 1.
    cotMax = std::max(cotMax, cotMin);
    const auto copia = [&r](const TTorsioneTraveCA& t) {
        r.CotTeta = t.CotTeta;
        r.AreaLongitudinale = t.AreaLongitudinale;
        r.A = t.A;
        r.um = t.um;
        r.t = t.t;
        r.Bielle = t.Bielle;
        return r;
    };
    // A rectangle goes to the beam routine as it is, with no shear beside the torque.
    if (FormaTipologia(f.Forma) == TFormaTipologia::Rettangolare)
        return copia(ArmaturaTorsioneTraveCA(f.B, f.H, a, T, 0.0f, fcd, fyd, cotMin, cotMax));
    if (FormaPoligonalePil(f.Forma)) {
        // EN 1992-1-1 6.3.1(3): the shape split into rectangles, each a
        // thin-walled tube taking the share of T of its uncracked stiffness;
        // the longitudinal steel of all of them, the steepest strut.
        std::vector<std::array<float, 2>> rett;
        const float Wt = f.SbSupSx + f.B + f.SbSupDx;
        // The rectangles cover the shape without overlapping. A tee with flange 80 by 15 and web
        // 30 by 45 gives just those two; a cross gives its web at full height and the two arms.
        switch (FormaTipologia(f.Forma)) {
        case TFormaTipologia::aT:
        case TFormaTipologia::Fondazione: rett = {{Wt, f.HSup}, {f.B, f.HMed}}; break;
        case TFormaTipologia::DoppioT: rett = {{Wt, f.HSup}, {f.B, f.HMed}, {f.SbInfSx + f.B + f.SbInfDx, f.HInf}}; break;
        default: rett = {{f.B, f.HSup + f.HMed + f.HInf}, {f.SbSupSx, f.HMed}, {f.SbSupDx, f.HMed}}; break;
        }
        // Torsional constant of a solid rectangle, long side p and short side q. A square of 30 cm
        // gives 810000 times 0.1408, about 114075. Being cubic in the short side, it sends most of
        // the torque to the stockiest part.
        auto rigidezza = [](float b, float h) {
            const double p = std::max(b, h), q = std::min(b, h);
            return p * q * q * q * (1.0 / 3.0 - 0.21 * q / p * (1.0 - std::pow(q / p, 4) / 12.0));
        };
        // A part too thin to hold a tube inside its bars (an overhang no
        // wider than twice the bars' distance from the edge) takes no share.
        std::erase_if(rett, [a](const std::array<float, 2>& q) {
            // Tube thickness: area over perimeter, but not less than twice the bar distance. With
            // a = 4 a part of 10 by 20 has t = 8 and stays, since 10 exceeds 8; one of 8 by 20
            // also has t = 8 and is dropped.
            const double t = q[0] > 0 && q[1] > 0 ? std::max(double(q[0]) * q[1] / (2.0 * (q[0] + q[1])), 2.0 * a) : 0;
            return !(q[0] > 0 && q[1] > 0) || !(std::min(q[0], q[1]) > t);
        });
        double J = 0;
        for (const auto& q : rett)
            J += rigidezza(q[0], q[1]);
        if (!(J > 0))
            throw vantor::EMovra("Sezione del pilastro troppo sottile per la verifica a torsione");
        // Starts from the upper bound because the loop keeps the smallest value found.
        r.CotTeta = cotMax;
        for (const auto& q : rett) {
            // The shares add up to the whole torque, because J is the sum over the same rectangles
            // that are left after the thin ones were removed; filtering after this sum would lose
            // part of T.
            const float Ti = static_cast<float>(T * rigidezza(q[0], q[1]) / J);
            const auto t = ArmaturaTorsioneTraveCA(q[0], q[1], a, Ti, 0.0f, fcd, fyd, cotMin, cotMax);
            r.AreaLongitudinale += t.AreaLongitudinale;
            r.CotTeta = std::min(r.CotTeta, t.CotTeta);
            r.A += t.A;
            r.um += t.um;
            r.t = std::max(r.t, t.t);
            // One rectangle with crushed struts is enough to fail the whole section, even though
            // the steel of the others is still added up.
            r.Bielle = r.Bielle && t.Bielle;
        }
        return r;
    }
    if (FormaTipologia(f.Forma) != TFormaTipologia::Circolare || !(f.Raggio > 0))
        throw vantor::EMovra("Torsione dei pilastri non disponibile per questa forma della sezione");
    // The circle's tube: Ac/u = R/2, the mid-line radius R - t/2.
    const double R = f.Raggio;
    // For R = 30 and a = 5 the thickness is the larger of 15 and 10, so 15, and the mid-line
    // radius 22.5. The radius reaches zero, and the test below throws, when the bar distance is as
    // large as the radius.
    const double t = std::max(R / 2.0, 2.0 * a);
    const double rm = R - t / 2.0;
    if (!(rm > 0))
        throw vantor::EMovra("Sezione del pilastro troppo piccola per la verifica a torsione");
    const double A = std::numbers::pi * rm * rm, um = 2.0 * std::numbers::pi * rm;
    // Scale of the strut resistance, with 0.5 as the reduction of the concrete strength. The ratio
    // |T| / T0 must not exceed c/(1 + c²): at 0.4 the flattest strut allowed is c = 2, since 2/5
    // is 0.4, and above 0.5 no angle is enough.
    const double T0 = 2.0 * A * t * 0.5 * fcd;
    // TRcd = T0 c/(1 + c²) >= |T|: the flattest c within the bounds.
    return copia(TraliccioTorsioneCA(A, um, t, std::fabs(T) / T0, T, fyd, cotMin, cotMax));
}

// Design of a circle with the tail counts given by the caller. It neither sorts the tables nor
// prepares the codes: ProgettaArmaturaPilastroCA does both before calling it, and anyone who calls
// it directly has to do the same.
void ProgettaArmaturaPilastroCircolareCA(const TInputProgettoPilastro& in, int b, int d, int e,
                                         TRisultatoProgettoPilastro& r)
{
    if (FormaTipologia(in.Forma.Forma) != TFormaTipologia::Circolare || !(in.Forma.Raggio > 0))
        throw vantor::EMovra("Pilastro circolare senza raggio positivo: progetto delle armature non eseguito");
    TContestoPil c;
    CalcolaContestoPil(in, b, d, e, c, r);
    ProgettaCircolarePil(in, c, r);
}

// Full design: prepare codes and tables, search the bars by form, then check them again
// completely. The input is a copy because its tables get sorted; the caller's stay in their own
// order. Everything in r from before is lost.
void ProgettaArmaturaPilastroCA(TInputProgettoPilastro in, TRisultatoProgettoPilastro& r)
{
    r = {};
    const int b = in.NumAggiunti;
    // Counted on the tables as given, before the sorting that needs this very number.
    const int d = ContaCombinazioniNulleFinali(in.Slu);
    // Whether the added combinations are left out of the ultimate check together with the empty
    // ones: with b = 4 and d = 2, e is 6 when they are, 2 when they are not.
    const int e = in.GruppoAggiunto ? b + d : d;
    InizializzaCodiciPil(in, r);
    OrdinaTabellePil(in, b, d);
    if (FormaTipologia(in.Forma.Forma) == TFormaTipologia::Circolare) {
        ProgettaArmaturaPilastroCircolareCA(in, b, d, e, r);
    } else if (FormaTipologia(in.Forma.Forma) == TFormaTipologia::Rettangolare) {
        TContestoPil c;
        CalcolaContestoPil(in, b, d, e, c, r);
        ProgettaRettangolarePil(in, c, r);
    } else if (FormaPoligonalePil(in.Forma.Forma)) {
        TContestoPil c;
        CalcolaContestoPil(in, b, d, e, c, r);
        ProgettaPoligonalePil(in, c, r);
    } else {
        throw vantor::ERangeError("forma del pilastro non progettabile");
    }
    r.AreaLongitudinale = AreaSezionePil(r.Sezione);
    const bool progettato = r.Progettato;
    // The search stops at the first failure and records no governing values, so the chosen section
    // is checked once more in full, also when the design did not succeed: the codes then tell what
    // is failing.
    VerificaArmaturaPilastroCA(in, {r.Sezione, r.Sezione, r.Sezione}, b, d, e, r);
    // Struts crushed by the torque cannot be mended with bars, so the sweep does not see them; the
    // torsion code of the final check can still turn a successful search into a failed design.
    r.Progettato = progettato && r.Codici[SlotPilastro::Torsione] == CodiceVerifica::Ok;
}

// State of an instability check that has not been run: all figures cleared and both directions
// passed, in line with InstabilitaPil, which also counts a check not asked for as passed.
void AzzeraEsitoVerificaInstabilita(TOutDatiVerInst& o)
{
    o = {};
    o.Dir1.Esito = o.Dir2.Esito = 1;
}

// Smallest diameter really present. A face group without bars is ignored, since its diameter may
// hold any value, zero included, and would wrongly look like a bar too thin.
void DiametroMinimoBarrePilastro(char forma, const TArmaturaPilastro& a, uint8_t& diam)
{
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        diam = a.DiamCirc;
        return;
    }
    diam = a.DiamSpigoli;
    if (a.NumLato1 > 0)
        diam = std::min(diam, a.DiamLato1);
    if (a.NumLato2 > 0)
        diam = std::min(diam, a.DiamLato2);
}

// Checks again the bars already in r.Armature without designing anything. The results of the
// previous check are emptied first, so that a check no longer asked for leaves no old rows behind;
// reinforcement stays as it came.
void RicalcolaVerifichePilastroCA(TInputProgettoPilastro in, TRisultatoProgettoPilastro& r)
{
    const int b = in.NumAggiunti;
    const int d = ContaCombinazioniNulleFinali(in.Slu);
    const int e = in.GruppoAggiunto ? b + d : d;
    for (auto& t : r.Tensioni)
        t.clear();
    for (auto& f : r.Fessure)
        f.clear();
    r.Slu.clear();
    r.Sld.clear();
    AzzeraEsitoVerificaInstabilita(r.Instabilita);
    r.MomentiEstremi = {};
    InizializzaCodiciPil(in, r);
    OrdinaTabellePil(in, b, d);
    if (FormaTipologia(in.Forma.Forma) == TFormaTipologia::Circolare)
        RicalcolaVerifichePilastroCircolareCA(in, e, d, r);
    else
        RicalcolaVerificheSezioniPilastro(in, e, d, r);
}

// Here e comes before d, while the design and check routines take b, d, e: all are plain integers,
// so a swapped call compiles and shifts the combinations left out.
void RicalcolaVerificheSezioniPilastro(const TInputProgettoPilastro& in, int e, int d, TRisultatoProgettoPilastro& r)
{
    if (FormaTipologia(in.Forma.Forma) != TFormaTipologia::Rettangolare && !FormaPoligonalePil(in.Forma.Forma))
        throw vantor::ERangeError("forma del pilastro non verificabile");
    const bool poligono = FormaTipologia(in.Forma.Forma) != TFormaTipologia::Rettangolare;
    const int b = in.NumAggiunti;
    // One cover for the whole column, from the corner bar of the foot, even when middle and head
    // have other diameters.
    r.Copriferro = CopriferroPil(in, r.Armature[0].DiamSpigoli);
    std::array<TSezioneNew, 3> sezioni;
    for (int i = 0; i < 3; ++i)
        sezioni[i] = SezionePilastroDaArmatura(in, r.Armature[i], r.Copriferro);
    r.Sezione = sezioni[1];
    r.AreaLongitudinale = AreaSezionePil(r.Sezione);
    // Comes before the detailing rules because it also writes r.PassoMax, which they compare with.
    VerificaArmaturaPilastroCA(in, sezioni, b, d, e, r);
    if (in.SenzaMinimi)
        return;
    // Detailing rules that the design meets by construction, for the
    // positions the check sections use (foot, middle when there are more
    // than two sections, head).
    const int n = static_cast<int>(in.Slu.size());
    const bool sismicaEc = in.Norma == vantor::TNormativa::Eurocodici && (in.Classe == 'M' || in.Classe == 'H');
    for (int i = 0; i < 3; ++i) {
        // With one or two sections no check uses the middle bars, so they must not cause a failure
        // either.
        if (i == 1 && n <= 2)
            continue;
        const auto& a = r.Armature[i];
        uint8_t dmin = 0;
        // 'R' stands here for any form that is not a circle: polygons keep corner and face bars in
        // the same fields.
        DiametroMinimoBarrePilastro('R', a, dmin);
        // Limits of 8 mm for the Eurocodes and 12 mm for NTC; under DM2018 columns of class 'N'
        // are let off.
        const bool piccolo = (in.Norma == vantor::TNormativa::Eurocodici && dmin < 8) ||
                             (in.Norma == vantor::TNormativa::DM2008 && dmin < 12) ||
                             (in.Norma == vantor::TNormativa::DM2018 && in.Classe != 'N' && dmin < 12);
        if (piccolo)
            r.Codici[SlotPilastro::AreaMinima] = CodiceVerifica::AreaInferioreMinimi;
        // EN 1998-1 5.4.3.2.2(11): at least one intermediate bar along each
        // side of a dissipative column.
        if (sismicaEc && (a.NumLato1 == 0 || a.NumLato2 == 0))
            r.Codici[SlotPilastro::BarreTraReggistaffe] = CodiceVerifica::BarreTraReggistaffe;
        // Too few bars for the greatest spacing the design keeps (NTC 2018
        // 4.1.6.1.2 and 7.4.6.2.2): bars evenly between the corner bars.
        const float z = static_cast<float>(checkdata::AsseBarraDaFaccia(r.Copriferro, in.DiamStaffe, a.DiamSpigoli));
        // Widest bay of each direction, between bar axes. A side of 40 cm with the axes 4 cm from
        // the faces and one intermediate bar has two bays of 16 cm.
        float passo1 = 0, passo2 = 0;
        if (poligono) {
            // Every edge of the polygon of the bar axes, each with its bars.
            const auto assi = AssiBarrePoligonoPil(in.Forma, z);
            float minima = 0;
            BaiePoligonoPil(assi, 1, a.NumLato1, passo1, minima);
            BaiePoligonoPil(assi, 2, a.NumLato2, passo2, minima);
        } else {
            passo1 = (in.Forma.B - 2 * z) / static_cast<float>(a.NumLato1 + 1);
            passo2 = (in.Forma.H - 2 * z) / static_cast<float>(a.NumLato2 + 1);
        }
        // The small margin is the same that MinimoLatoPoligonoPil allows, so a layout designed
        // exactly at the greatest spacing is not rejected for float rounding.
        if (std::max(passo1, passo2) > r.PassoMax + 1e-3f)
            r.Codici[SlotPilastro::NumeroBarre] = CodiceVerifica::NumeroBarre;
    }
}

// The circular counterpart, again with e before d. It writes the foot's diameter into all three
// positions of r.Armature, so the caller finds them changed when they differed.
void RicalcolaVerifichePilastroCircolareCA(const TInputProgettoPilastro& in, int e, int d,
                                           TRisultatoProgettoPilastro& r)
{
    if (FormaTipologia(in.Forma.Forma) != TFormaTipologia::Circolare || !(in.Forma.Raggio > 0))
        throw vantor::EMovra("Pilastro circolare senza raggio positivo: verifica non eseguita");
    const int b = in.NumAggiunti;
    // One diameter for the whole column, the foot's; a count per position.
    const uint8_t diam = r.Armature[0].DiamCirc;
    r.Copriferro = CopriferroPil(in, diam);
    std::array<TSezioneNew, 3> sezioni;
    for (int i = 0; i < 3; ++i) {
        auto a = r.Armature[i];
        a.DiamCirc = diam;
        r.Armature[i].DiamCirc = diam;
        sezioni[i] = SezionePilastroDaArmatura(in, a, r.Copriferro);
    }
    r.Sezione = sezioni[1];
    r.AreaLongitudinale = AreaSezionePil(r.Sezione);
    // Forces up to 90 daN and daN·cm are negligible here.
    VerificaArmaturaPilastroSoglia(in, sezioni, b, d, e, 90.0f, 90.0f, r);
    if (in.SenzaMinimi)
        return;
    const bool ntc = in.Norma == vantor::TNormativa::DM2008 || in.Norma == vantor::TNormativa::DM2018;
    // Must agree with the starting count of the circular design.
    const int iniziale = in.Norma == vantor::TNormativa::Eurocodici ? 4 : 6;
    const int n = static_cast<int>(in.Slu.size());
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && n <= 2)
            continue;
        const auto& a = r.Armature[i];
        const float As = AreaSezionePil(sezioni[i]);
        // The count below the least, or the bars farther apart than the
        // greatest spacing along the circle of their axes.
        const double raggioBarre = in.Forma.Raggio - (in.DiamStaffe / 10.0 + r.Copriferro + diam / 20.0);
        // Straight distance between neighbouring bar axes: 8 bars on a radius of 20 cm are 40
        // times the sine of 22.5 degrees apart, about 15.3 cm. With no bars a huge value stands
        // in, so the spacing rule fails instead of dividing by zero.
        const double passo = a.NumCirc > 0 ? 2.0 * raggioBarre * std::sin(std::numbers::pi / a.NumCirc) : 1e30;
        if (a.NumCirc < iniziale || passo > r.PassoMax + 1e-3)
            r.Codici[SlotPilastro::NumeroBarre] = CodiceVerifica::NumeroBarre;
        // Areas are compared position by position with the limits the check has just left in r.
        if (r.AsMin > As)
            r.Codici[SlotPilastro::AreaMinima] = CodiceVerifica::AreaInferioreMinimi;
        if (r.AsMax < As)
            r.Codici[SlotPilastro::AreaMassima] = CodiceVerifica::AreaSuperioreMassimi;
    }
    if (diam < (in.Norma == vantor::TNormativa::Eurocodici ? 8 : (ntc ? 12 : 0)))
        r.Codici[SlotPilastro::AreaMinima] = CodiceVerifica::AreaInferioreMinimi;
}

// Runs the instability check alone on bars already known, forcing the request on. It needs
// r.Sezione and the middle reinforcement filled. Of the result it changes just the instability
// block and its two codes; the section is taken with its whole bars.
bool VerificaInstabilitaArmaturaPilastroCA(TInputProgettoPilastro in, TRisultatoProgettoPilastro& r)
{
    in.RichiestaInstabilita = true;
    const int b = in.NumAggiunti;
    const int d = ContaCombinazioniNulleFinali(in.Slu);
    const int e = in.GruppoAggiunto ? b + d : d;
    OrdinaTabellePil(in, b, d);
    TContestoPil c;
    TRisultatoProgettoPilastro contesto = r; // the context's limits stay out of r
    CalcolaContestoPil(in, b, d, e, c, contesto);
    const float copri = r.Copriferro > 0 ? r.Copriferro : in.Copriferro;
    const uint8_t diamRif = FormaTipologia(in.Forma.Forma) == TFormaTipologia::Circolare ? r.Armature[1].DiamCirc : r.Armature[1].DiamSpigoli;
    c.z = static_cast<float>(checkdata::AsseBarraDaFaccia(copri, in.DiamStaffe, diamRif));
    uint8_t i1 = 1, i2 = 1;
    // Cleared first, so that nothing of an earlier check is left in fields this one does not
    // write.
    r.Instabilita = {};
    const bool ok = InstabilitaPil(in, c, r.Sezione, i1, i2, r.Instabilita);
    r.Codici[SlotPilastro::RichiestaInstabilita] = 1;
    r.Codici[SlotPilastro::Instabilita] = ok ? 0 : 31;
    return ok;
}

// Resisting moments of the two ends without load combinations: each end is solved at its least and
// its greatest axial force, in the four directions of the axes, and the larger resistance of each
// sign is kept.
void CalcolaMomentiResistentiPilastro(const TSezioneNew& sez, const TMaterialiSLU& m, float NminPiede,
                                      float NminTesta, float NmaxPiede, float NmaxTesta, TMomRes_EstremiPil& r)
{
    auto quattro = [&](float N, std::array<float, 4>& v) {
        // The trial moments of 100 set the direction and the sign. The first two entries are read
        // as resistance about x, the last two about y.
        const std::array<std::array<float, 2>, 4> dir = {{{100, 0}, {-100, 0}, {0, 100}, {0, -100}}};
        for (int i = 0; i < 4; ++i) {
            quarnet::TRisultatoDeviata rv;
            quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(N, dir[i][0], dir[i][1], m, sez, rv);
            v[i] = static_cast<float>(i < 2 ? rv.MRx : rv.MRy);
        }
    };
    auto estremo = [&](float N1, float N2, float& pX, float& nX, float& pY, float& nY) {
        std::array<float, 4> a{}, bb{};
        quattro(N1, a);
        // With equal axial forces the second solution would repeat the first and is skipped.
        if (N2 != N1) {
            quattro(N2, bb);
            // Largest for the positive sign, smallest for the negative: 120 and 150 give 150,
            // while -110 and -140 give -140, in both cases the stronger one.
            a[0] = std::max(a[0], bb[0]);
            a[1] = std::min(a[1], bb[1]);
            a[2] = std::max(a[2], bb[2]);
            a[3] = std::min(a[3], bb[3]);
        }
        pX = a[0];
        nX = a[1];
        pY = a[2];
        nY = a[3];
    };
    estremo(NminPiede, NmaxPiede, r.PiedeMaxX, r.PiedeMinX, r.PiedeMaxY, r.PiedeMinY);
    estremo(NminTesta, NmaxTesta, r.TestaMaxX, r.TestaMinX, r.TestaMaxY, r.TestaMinY);
}

// Uniaxial resisting moments of a section without axial force, for the two signs of the moment.
// The negative one keeps the sign the section routine gives it.
void MomentiResistentiSezionePilastro(bool elastico, uint8_t sovraresistenza, const TSezioneNew& sez,
                                      const TMaterialiSLU& m, float& positivo, float& negativo)
{
    // A section without bars is not computed and returns 10 for both, positive in sign also for
    // the negative moment; a caller that counts on the sign has to allow for this.
    if (sez.Ferri.empty()) {
        positivo = negativo = 10;
        return;
    }
    // Works on a copy with all bars at their nominal diameter, so a section already reduced for
    // torsion counts here with its full steel.
    TSezioneNew lavoro = sez;
    for (auto& f : lavoro.Ferri)
        f.Diam = f.DiamNom;
    // Overstrength raises both moments by 30 per cent when the parameter is exactly 1; any other
    // value leaves them as computed.
    const float k = sovraresistenza == 1 ? 1.3f : 1.0f;
    quarnet::TRisultatoFlessione rp, rn;
    VerificaSezionePressoflessioneRetta(elastico, lavoro, 0, 10000, m, rp);
    VerificaSezionePressoflessioneRetta(elastico, lavoro, 0, -10000, m, rn);
    positivo = static_cast<float>(rp.MRd) * k;
    negativo = static_cast<float>(rn.MRd) * k;
}

void VerificaDuttilitaPilastroCA(const TInputProgettoPilastro& in, const TRisultatoProgettoPilastro& r,
                                 const TDomandaDuttilitaPilastro& domanda, float fck, float gammaC, float N1, float N2,
                                 float s2, TDatiVer_DuttilitaPil& out)
{
    // Starts as carried out and passed; the code is zeroed because it decides the outcome on the
    // last line.
    out.Codice = 0;
    out.Eseguita = 1;
    out.Esito = 1;
    // Two copies of the same materials: ult receives the confined concrete below, sn keeps the
    // plain one. The section routine gets both.
    TMaterialiSLU ult = in.Mat.Slu, sn = in.Mat.Slu;
    float ec2c, ecu2c, fisso, fcdc;
    CalcolaParametriCalcestruzzoConfinato(s2, gammaC, fck, static_cast<float>(in.Mat.Slu.eps_cu),
                                          static_cast<float>(in.Mat.Slu.eps_c2), ec2c, ecu2c, fisso, fcdc);
    // The confined law keeps the parabola of the plain concrete's class.
    ult.n = quarnet::EsponenteParabolaCLS(in.Mat.Slu.eps_c2);
    // Strain limits and strength of the confined concrete replace the plain ones together. The
    // exponent set above is read from the input's materials and not from ult, so it does not
    // follow the enlarged strain.
    ult.eps_c2 = ec2c;
    ult.eps_cu = ecu2c;
    ult.fcd = fcdc;
    const auto& a = r.Armature[2]; // the head position
    auto sez = SezionePilastroDaArmatura(in, a, r.Copriferro > 0 ? r.Copriferro : in.Copriferro);
    VerificaDuttilitaSezionePilastro(sez, domanda, ult, sn, N1, N2, out);
    // The outcome is derived again from the code, so the two cannot disagree, whatever the section
    // routine wrote into Esito.
    out.Esito = out.Codice == CodiceVerifica::Ok ? 1 : 0;
}

} // namespace checks
