#pragma once
// The steel and timber member checkers of the check run (columns and beam
// spans), and the check of a masonry column under vertical load.
//
// A steel or timber element is checked as one chain of finite-element
// members: its sections carry the forces of every load condition of the
// solver, and the model's own combination tables of the storey combine
// them (ultimate, and the serviceability kinds the element asks for). The
// member check objects make the checks (section class, resistance,
// buckling, lateral-torsional buckling, deflection for steel; kmod, kh,
// kc, kcrit and deflection for timber); their input and output stay in the
// limit-state block of the element's record, so that viewers and reports can
// show them without running the check again.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/vantor/Strutture.h"

namespace corlin {
class TDatiCalcoloSEF;
}

namespace checks {

class TGiornaleVerifiche;

// The check kinds handed to the set-up of a steel or timber chain: first the
// limit state; then 1 (damage-limitation strength) under the 2008 and 2018
// codes when the preferences ask it (a steel column only for use class III
// or IV); then 2, 3, 4 (characteristic, frequent, quasi-permanent) as the
// element's serviceability flags ask (a span also for its deflection flags).
struct TOpzioniTipiVerificaAsta {
    bool Colonna = false;
    bool Acciaio = false;
    uint8_t StatoLimite = 0;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t ClasseUso = 2;
    bool SldResistenza = false;
    bool Valutazione = false;   // PGA assessment: no further kinds
};
std::vector<int> TipiVerificaAsta(const TOpzioniTipiVerificaAsta& o, const checkdata::TCampataColonnaVerSle& sle);

// The seismic load conditions of the solver act both ways: a combination
// with seismic terms enters the check once for every choice of the signs of
// its equivalent static ones (G + E and G - E, and so on for each), in the
// order of the table. A response-curve condition (`modali`, entry a for
// base action a: its forces are the magnitudes of the modal combination)
// has no sign to choose: its terms are the combination's box S ± |E|, and
// each sign choice of the others enters once per corner of that box (the
// two senses S + |E| and S - |E|, then the other six of
// checkdata::AltriAngoliScatola: N, My, Mz each at either end), so that
// the least compression also meets both moments at their largest. More than
// the check's 300 combinations is an Italian error, never a silent cut.
void CombinazioniSismicheConSegni(const std::vector<checkdata::TAzioneBase>& azioni,
                                  std::vector<checkdata::TCombinazioneAsta>& comb,
                                  const std::vector<bool>& modali = {});

// The deflection of a beam span in each load condition of the solver
// (cm x 100, one per force column): the vertical displacement of the span's
// stations relative to the chord of its two ends, at the station where the
// conditions without seismic terms together deflect it most. (The
// displacement of the members' end nodes alone would only show how far the
// supports moved.)
std::array<float, checkdata::MaxColonneForze> FrecceRelativeCampata(corlin::TDatiCalcoloSEF& calc,
                                                                    const checkdata::TElemsAsteVerif& el,
                                                                    const std::vector<checkdata::TAzioneBase>& azioni);

// A seismic assessment's step raises the seismic action by its multiplier:
// the seismic terms of every combination of a steel or timber chain are
// multiplied by `fattore` (the sign corners and the modal box scale with
// them, as the linear response does).
void ScalaCombinazioniSismicheAsta(const std::vector<checkdata::TAzioneBase>& azioni,
                                   std::vector<checkdata::TCombinazioneAsta>& comb, double fattore);
// The first step of an assessment checks the members on the seismic
// combinations alone when the limit state has any (as the concrete members
// are): the others are dropped. Nothing changes without seismic ones.
void SoloCombinazioniSismicheAsta(const std::vector<checkdata::TAzioneBase>& azioni,
                                  std::vector<checkdata::TCombinazioneAsta>& comb);

// A member checked at multiplier λ: held or not, and its governing ratio
// (the largest of section resistance and stability, demand over capacity).
struct TEsitoMoltiplicatoreAsta {
    bool Superata = false;
    double Rapporto = 0;
};
// The capacity multiplier of a member that fails at the step multiplier
// `lamda` (`aLamda` its outcome there): steps of `passo` are taken down
// (checked by `esito`) until one holds, never below 0; between the held
// multiplier and the next, failed one, the ratio is taken linear in the
// multiplier and the capacity is where it reaches 1. In a linear analysis
// each combination's demand is linear in λ and the check's ratios are
// convex in it (magnitudes of sums, the 1/(1 - N/Ncr) amplification), so
// the chord meets 1 no later than the ratio does: the safe side. A failure
// the ratio does not show (a class 4 section, the slenderness limit) gives
// the held multiplier; 0 when the member fails at λ = 0 itself.
double MoltiplicatoreCapacitaAsta(double lamda, double passo, const TEsitoMoltiplicatoreAsta& aLamda,
                                  const std::function<TEsitoMoltiplicatoreAsta(double)>& esito);

// The kinds of a failed steel or timber member at a step of the assessment,
// as bits of the capacity record's six values: 1 bending with axial force
// (section resistance in bending and axial force, stability, class 4,
// slenderness), 2 shear. A failure that names neither counts as bending,
// so that none is lost. 0 for a member that held.
uint8_t TipiFallimentoAcciaio(const quarnet::TPontar_Output& o);
uint8_t TipiFallimentoLegno(const quarnet::TQORVA_Result_Verifiche& o);

// The structural steel or timber of an existing building in a seismic
// assessment (NTC 2018 §8.5.4, Circolare 2019 C8.5.4 and C8.7: the
// strengths of the knowledge level reached are the tests' means over the
// confidence factor FC, over the partial factor too in the brittle
// mechanisms). With the tests' mean strength stored (fm > 0):
// - steel: fy = fym/FC with γM0 = 1 (yielding of the section in bending,
//   axial force and shear is its ductile mechanism); instability is not,
//   and keeps the code's γM1, which the member check applies on its own;
//   fu not below that fy;
// - timber: every strength of its profile times fm/(FC·fm,k) (the tests'
//   bending strength over FC against the profile's, which keeps the
//   profile's proportions), and in every mechanism (bending, tension,
//   shear and buckling break without ductility; compression along the
//   grain keeps it too, no rule lowering it at the seismic combinations)
//   the factor a new member of it takes under the chosen
//   code, never below that code's table (NTC 2018 Tab. 4.4.III 1.45
//   glued-laminated, 1.50 solid; EN 1995-1-1 Tab. 2.3 1.25 and 1.30 under
//   the Eurocodes, whose check reads no factor of the record): one rule
//   under every code.
// With fm = 0 the strengths entered are already fm/FC: they stay, with the
// same factor as above. A new design, or a material not from tests, is taken as entered.
checkdata::TECSteel AcciaioCarpenteriaValutazione(const nubrel::TInputMovra& m, int n);
checkdata::TMaterialeLegnoVerifica LegnoValutazione(const nubrel::TInputMovra& m, int n);

// What the windows and the report show of the material of a steel or
// timber member of section type `tipologia`: nothing (`Esistente` false)
// unless the model is under assessment and the material is from tests;
// else FC, the tests' mean fm (daN/cm², 0 when not stored), the strength
// its ductile mechanisms take (fy of the steel, fm of the timber, daN/cm²)
// with its partial factor, and the brittle mechanisms' factor (the steel's
// γM1 of the code, the timber's γM of shear and instability).
struct TMaterialeEsistenteAsta {
    bool Esistente = false, Acciaio = false;
    std::string Nome;
    double FC = 1, fm = 0, fDuttile = 0, GammaDuttile = 1, GammaFragile = 1;
};
TMaterialeEsistenteAsta MaterialeEsistenteAsta(const nubrel::TInputMovra& m, int tipologia);
// The report's line of it: "" for a member not of an existing material.
std::string DescrizioneMaterialeEsistenteAsta(const TMaterialeEsistenteAsta& e);

// Titles of the member checks as the report shows them.
std::string TitoloColonnaAcciaio(int filo, const std::string& piano);
std::string TitoloColonnaLegno(int nodoTesta, const std::string& piano);
std::string TitoloCampataAcciaio(int ni, int nf, const std::string& piano);
std::string TitoloCampataLegno(int ni, int nf, const std::string& piano);

// The checkers as the registry calls them (limit states only; an element
// that cannot be checked raises an Italian error naming the cause).
bool VerificaColonnaAcciaioModello(checkdata::TColonna& c, TRisorseVerifica& r);
bool VerificaColonnaLegnoModello(checkdata::TColonna& c, TRisorseVerifica& r);
bool VerificaCampataAcciaioModello(checkdata::TCampata& c, TRisorseVerifica& r);
bool VerificaCampataLegnoModello(checkdata::TCampata& c, TRisorseVerifica& r);

void RegistraVerificatoriAcciaioLegno(TRegistroVerificatori& reg);

// The capacity-design outputs of the checked steel beams (elevation spans)
// whose ends meet the head or the foot node of column `c`, from the span
// records of the run.
std::vector<checkdata::TGerarchiaTraveAcciaio> TraviAcciaioNodiColonna(const checkdata::TColonna& c);

// Outcome code of a timber check for the log, from the ratios the check
// stored: 0 satisfied, 26 bending with axial force, 5 shear, 8 buckling of
// a column, 10 lateral-torsional buckling of a beam, 25 deflection or a
// check that could not run (no section or material).
int32_t CodiceEsitoLegno(const quarnet::TQORVA_Result_Verifiche& o, bool colonna);
// Text of a timber outcome code: two lines, "Calcolazione sospesa!" and the
// failed check; "" for an unknown code.
std::string TestoEsitoMembraturaLegno(int codice);
// The failures of the steel and timber blocks of an element, one log line
// each (the steel check's message, the timber code's text).
void VisualizzaErroriAcciaioLegno(uint8_t materiale, const checkdata::TCampata_MatAcciaioCarp& acciaio,
                                  const checkdata::TCampata_MatLegno& legno, TGiornaleVerifiche& g);

// ---------------------------------------------------------------------------
// Masonry column under vertical load: NRd = Φ fd A, Φ from the slenderness
// λ = h0 / t and the eccentricity ratio m = 6 e / t (the Italian code's
// table for masonry members, linear interpolation, no extrapolation).

// Φ of the table; an Italian error beyond the table (λ over 20, m over 2, or
// the blank cells of the slender members with large eccentricity).
double FattorePhiMuratura(double lambda, double m);

// Units: cm, daN, daN/cm².
struct TDatiPilastroMuratura {
    double B = 0, T = 0;        // sides; T the thickness in the plane of the eccentricity (the smaller)
    double H0 = 0;              // effective height
    double fk = 0;              // characteristic compressive strength
    double GammaM = 0;          // partial factor of the masonry
    double NEd = 0;             // axial load, compression positive
    double Es = 0;              // eccentricity of the loads at the ends
    double Ev = 0;              // eccentricity at mid-height from lateral loads
};
struct TEsitoPilastroMuratura {
    double Lambda = 0, Ea = 0, E1 = 0, E2 = 0, M1 = 0, M2 = 0, Phi1 = 0, Phi2 = 0;
    double fd = 0, NRd = 0, Rapporto = 0;
    bool Superata = false;
};
// The ends (e1 = |es| + ea, ea = h0 / 200) and mid-height (e2 = e1 / 2 +
// |ev|); each eccentricity at most 0.33 t. Bad data or a member beyond the
// table raises an Italian error.
TEsitoPilastroMuratura VerificaPilastroMuratura(const TDatiPilastroMuratura& d);

// A masonry column of the model under its ultimate load cases at the head
// and foot sections (N compression positive, daN; M1, M2 daN·cm). Each case
// is checked in both planes of the section, the side of that plane as the
// thickness (λ = h0 / t), each plane with its own end moment: M1 bends the
// plane of the side h (as the concrete columns take it), M2 the plane of the
// side b. A case with no load is skipped; a tension or a moment with no
// axial force raises an Italian error, as does a member beyond the table.
struct TCasoColonnaMuratura {
    double N = 0, M1 = 0, M2 = 0;
};
struct TRisultatoColonnaMuratura {
    TEsitoPilastroMuratura Peggiore; // the case and plane of the highest ratio
    double NEd = 0, Es = 0, T = 0;   // its axial force, end eccentricity and thickness
    int Casi = 0;                    // load cases checked
    bool Superata = false;
};
TRisultatoColonnaMuratura VerificaColonnaMuratura(double b, double h, double h0, double fk, double gammaM,
                                                  const std::vector<TCasoColonnaMuratura>& casi);

// The check run's masonry column: the section and masonry of its section
// type, h0 the column's height (an isolated member, ρ = 1), the load cases of
// its head and foot. Sets `Mat_Mur.Eseguita` and the outcome; an error
// leaves the column failed with its reason.
bool VerificaColonnaMuraturaModello(checkdata::TColonna& c, TRisorseVerifica& r);

} // namespace checks
